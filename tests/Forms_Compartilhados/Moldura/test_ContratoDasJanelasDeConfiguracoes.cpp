// The settings-window contract (ContratoDaJanelaDeConfiguracoes.h) for every exam of the tab table:
// one instance per row, so an exam added to the table is checked without a line here; and what
// "NÃO CONCLUIR O EXAME" turns off, for every exam whose window has that box.

#include "ContratoDaJanelaDeConfiguracoes.h"
#include "Joelho/ConfigJoelhos_Secao.h"
#include "Moldura/EditorDoTextoPosLaudo.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QMap>
#include <QScrollArea>
#include <QTextEdit>

TEST_P(ContratoDaJanelaDeConfiguracoes, AbrirEFecharSemMudarNaoPerguntaNemGrava)
{
    QString classe;
    naJanela([&](TJanelaDeConfiguracoesDeExame *janela) {
        classe = janela->objectName();
        EXPECT_FALSE(janela->Configuracoes_foram_alteradas);
        janela->close();
        EXPECT_FALSE(janela->isVisible());
    });
    EXPECT_TRUE(classe.startsWith(QStringLiteral("TFormConfig"))) << classe.toStdString();
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    EXPECT_TRUE(aplicadas);
}

TEST_P(ContratoDaJanelaDeConfiguracoes, GravacaoQueFalhaDizEMantemAJanelaEAsEdicoes)

{
    naJanela([&](TJanelaDeConfiguracoesDeExame *janela) {
        const ItemDeConfiguracao *i = chaveDeTexto(janela);
        ASSERT_NE(i, nullptr) << "no text key to edit";
        const QString emMemoria = *i->global;
        const QString texto = QStringLiteral("Texto que não se grava");
        campoDe(janela, *i)->setText(texto);
        // A link in its place: nothing is written through it.
        ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/Velmora_US.ini"), caminho(QStringLiteral("Velmora_US.ini"))));
        dialogos->responder(Dialogos::mrYes);
        EXPECT_FALSE(janela->btGravarConfiguracoesClick());
        EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Não foi possível gravar as configurações: ")))
            << dialogos->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(janela->isVisible());
        EXPECT_TRUE(janela->Configuracoes_foram_alteradas);
        EXPECT_EQ(campoDe(janela, *i)->text(), texto);
        EXPECT_EQ(*i->global, emMemoria) << i->chave;
    });
    EXPECT_TRUE(aplicadas);
    EXPECT_EQ(principal.gravadas, QStringList());
}

TEST_P(ContratoDaJanelaDeConfiguracoes, ResetarMostraOsPadroesEGravaSoComSim)
{
    // A stored value other than the default in the text key the window shows.
    const ItemDeConfiguracao *escolhida = nullptr;
    naJanela([&](TJanelaDeConfiguracoesDeExame *janela) { escolhida = chaveDeTexto(janela); });
    ASSERT_NE(escolhida, nullptr) << "no text key to edit";
    const QString guardado = QStringLiteral("Valor guardado");
    *escolhida->global = guardado;
    const QString reset = escolhida->vinculo.reset ? QString::fromUtf8(escolhida->vinculo.reset) : escolhida->padraoTexto();

    for (const int resposta : {Dialogos::mrNo, Dialogos::mrYes}) {
        SCOPED_TRACE(resposta == Dialogos::mrYes ? "Sim" : "Não");
        naJanela([&](TJanelaDeConfiguracoesDeExame *janela) {
            EXPECT_EQ(campoDe(janela, *escolhida)->text(), guardado);
            janela->btResetarConfiguracoesClick();
            EXPECT_TRUE(janela->Configuracoes_foram_alteradas);
            EXPECT_EQ(campoDe(janela, *escolhida)->text(), reset);
            EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini")))) << "the reset wrote";
            EXPECT_EQ(*escolhida->global, guardado);
            dialogos->limpar();
            dialogos->responder(resposta);
            EXPECT_TRUE(janela->FormCloseQuery());
            ASSERT_EQ(dialogos->perguntas().size(), 1);
            EXPECT_EQ(dialogos->perguntas()[0].texto, QStringLiteral("Gravar as alterações efetuadas?"));
            EXPECT_EQ(dialogos->perguntas()[0].titulo, QStringLiteral("Confirmação"));
            EXPECT_EQ(dialogos->perguntas()[0].padrao, Dialogos::mrNo);
        });
        if (resposta == Dialogos::mrNo) {
            EXPECT_EQ(*escolhida->global, guardado);
            EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
            EXPECT_TRUE(aplicadas);
        } else {
            EXPECT_EQ(*escolhida->global, reset);
            EXPECT_EQ(noArquivo(*escolhida), reset);
            EXPECT_FALSE(aplicadas);
        }
    }
}

TEST_P(ContratoDaJanelaDeConfiguracoes, GravarLimpaOIndicadorDoExameEOFormularioLeDeNovo)
{
    ASSERT_TRUE(aplicadas);
    const ItemDeConfiguracao *escolhida = nullptr;
    const QString texto = QStringLiteral("Texto gravado pela janela");
    naJanela([&](TJanelaDeConfiguracoesDeExame *janela) {
        escolhida = chaveDeTexto(janela);
        ASSERT_NE(escolhida, nullptr) << "no text key to edit";
        campoDe(janela, *escolhida)->setText(texto);
        janela->RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo do exame"));
        dialogos->responder(Dialogos::mrYes);
        EXPECT_TRUE(janela->btGravarConfiguracoesClick());
        EXPECT_FALSE(janela->isVisible());
        // One question before the save, with "Não" as its default.
        ASSERT_EQ(dialogos->perguntas().size(), 1) << dialogos->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialogos->perguntas().at(0).texto, QStringLiteral("Gravar as alterações efetuadas?"));
        EXPECT_EQ(dialogos->perguntas().at(0).padrao, ID_NAO);
    });
    ASSERT_NE(escolhida, nullptr);
    // Every key stands in the file, in the order of the section's table, and the closing text is
    // an RTF file of its own.
    const QString arquivo = QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini")));
    qsizetype anterior = arquivo.indexOf(QLatin1Char('[') + secao().secao() + QLatin1Char(']'));
    ASSERT_GE(anterior, 0);
    for (const ItemDeConfiguracao &i : secao().itens()) {
        const qsizetype aqui = arquivo.indexOf(QStringLiteral("\n") + i.chaveTexto() + QLatin1Char('='), anterior);
        EXPECT_GT(aqui, anterior) << "missing or out of order: " << i.chave;
        anterior = std::max(anterior, aqui);
    }

    const QStringList textos = QDir(pasta()).entryList({QStringLiteral("*.PLD")});
    ASSERT_FALSE(textos.isEmpty());
    for (const QString &t : textos)
        EXPECT_TRUE(lerArquivo(t).startsWith("{\\rtf1")) << t.toStdString();
    EXPECT_EQ(principal.gravadas, QStringList{form()->objectName()});
    EXPECT_FALSE(aplicadas);
    EXPECT_EQ(noArquivo(*escolhida), texto);

    // The next paint reads the section again: what the file holds now, not what memory holds.
    const QString outro = QStringLiteral("Texto mudado no arquivo");
    TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
    ini.WriteString(secao().secao(), escolhida->chaveTexto(), outro);
    ini.WriteString(secao().secao(), secao().chaveSaltarLinhas(), QStringLiteral("false"));
    ASSERT_TRUE(ini.UpdateFile());

    form()->FormPaint();
    EXPECT_TRUE(aplicadas);
    EXPECT_EQ(*escolhida->global, outro);
    // The separator as a form built now takes it from the file.
    const std::unique_ptr<TFormularioDeExame> novo(exame().criar(nullptr));
    EXPECT_EQ(form()->Separador_de_Paragrafos(), novo->Separador_de_Paragrafos());

    // Applied, the form does not read again.
    *escolhida->global = texto;
    form()->FormPaint();
    EXPECT_EQ(*escolhida->global, texto);
}

// The closing texts the configuration set carries for the exam, as its row of the tab table gives
// them, are the ones its window edits: all of them, or none where the text stays on the machine.
TEST_P(ContratoDaJanelaDeConfiguracoes, OsFechamentosDoConjuntoSaoOsQueAJanelaEdita)
{
    QStringList editados;
    naJanela([&](TJanelaDeConfiguracoesDeExame *janela) {
        editados.append(janela->EditorPosLaudo->descricao().codigoDoExame);
        for (const TEditorDoTextoPosLaudo *outro : janela->OutrosEditoresPosLaudo)
            editados.append(outro->descricao().codigoDoExame);
        janela->close();
    });
    ASSERT_FALSE(editados.isEmpty());
    QStringList doConjunto;
    for (const FechamentoNoConjunto &f : exame().fechamentosNoConjunto)
        doConjunto.append(QLatin1String(f.codigo));
    if (doConjunto.isEmpty())
        return;
    editados.sort();
    doConjunto.sort();
    EXPECT_EQ(doConjunto.join(QLatin1Char(' ')).toStdString(), editados.join(QLatin1Char(' ')).toStdString());
}

// At the size the window opens with, every group box stands whole inside the scroll box's view:
// the view scrolls only up and down, so a box cut at the right would hide its right border and
// what stands there.
TEST_P(ContratoDaJanelaDeConfiguracoes, CadaGrupoInteiroNoTamanhoComQueAbre)
{
    naJanela([&](TJanelaDeConfiguracoesDeExame *janela) {
        QWidget *vista = janela->ScrollBox1->viewport();
        const QList<QGroupBox *> grupos = janela->ScrollBox1->widget()->findChildren<QGroupBox *>();
        ASSERT_FALSE(grupos.isEmpty());
        for (QGroupBox *g : grupos) {
            if (!g->isVisibleTo(janela))
                continue;
            const QRect naVista(g->mapTo(vista, QPoint(0, 0)), g->size());
            EXPECT_TRUE(naVista.left() >= 0 && naVista.right() < vista->width())
                << g->title().toStdString() << ": " << naVista.left() << " a " << naVista.right() << ", a vista tem " << vista->width() << " (janela "
                << janela->width() << ")";
        }
        janela->close();
    });
}

INSTANTIATE_TEST_SUITE_P(ExamesDaTabela, ContratoDaJanelaDeConfiguracoes, ::testing::Range(0, int(Tabela_de_Exames().size())), nomeDoExame);

// The windows with "NÃO CONCLUIR O EXAME": each conclusion of its "Conclusão preferida para" group
// follows the box by its row (.habilitadaSoCom), unless it is one of those the box has always left
// editable, named here; and ticking the box changes the enabled state of the controls of the rows
// that follow it, and of no other.
class ContratoDoNaoConcluir : public ContratoDaJanelaDeConfiguracoes
{
};

namespace {

const QString *const kConclusoesQueONaoConcluirDeixa[] = {
    &Conclusao_Preferida_Bursite_da_Pata_de_Ganso,
    &Conclusao_Preferida_Tendinopatia_da_Pata_de_Ganso,
};

std::vector<int> examesComNaoConcluir()
{
    std::vector<int> exames;
    for (int i = 0; i < int(Tabela_de_Exames().size()); ++i)
        if (linhaDoNaoConcluir(Tabela_de_Exames().at(i).secao()))
            exames.push_back(i);
    return exames;
}

// The enabled state of every named control of a window.
QMap<QString, bool> habilitados(QWidget *janela)
{
    QMap<QString, bool> r;
    for (QWidget *w : janela->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            r.insert(w->objectName(), w->isEnabled());
    return r;
}

} // namespace

TEST_P(ContratoDoNaoConcluir, CadaConclusaoSegueACaixaOuEstaNaListaDasQueEleDeixa)
{
    naJanela([&](TJanelaDeConfiguracoesDeExame *janela) {
        const ItemDeConfiguracao *caixa = linhaDoNaoConcluir(secao());
        ASSERT_NE(caixa, nullptr);
        QStringList seguem;
        for (QWidget *c : controlesQueSeguem(secao(), *janela, caixa->global))
            seguem.append(c->objectName());
        ASSERT_FALSE(seguem.isEmpty()) << "no row follows the box";
        QStringList deixadas;
        for (const QString *global : kConclusoesQueONaoConcluirDeixa)
            if (secao().item(global))
                for (QWidget *c : janela->controlesDaLinha(global))
                    deixadas.append(c->objectName());

        QWidget *grupo = janela->grupo(QStringLiteral("Conclusoes"));
        ASSERT_NE(grupo, nullptr);
        QStringList conclusoes;
        for (QLineEdit *e : grupo->findChildren<QLineEdit *>()) {
            conclusoes.append(e->objectName());
            EXPECT_NE(seguem.contains(e->objectName()), deixadas.contains(e->objectName()))
                << e->objectName().toStdString()
                << (seguem.contains(e->objectName()) ? ": follows the box and is named as left editable"
                                                     : ": neither follows the box nor is named as left editable");
        }
        for (const QString &d : std::as_const(deixadas))
            EXPECT_TRUE(conclusoes.contains(d)) << d.toStdString() << " is named as left editable but is no conclusion of the window";

        // Ticked, then unticked: only the controls that follow it change, and all come back.
        const QMap<QString, bool> antes = habilitados(janela);
        auto *naoConcluir = janela->controle<QAbstractButton>(caixa->global);
        ASSERT_FALSE(naoConcluir->isChecked());
        naoConcluir->click();
        const QMap<QString, bool> marcada = habilitados(janela);
        QStringList mudaram;
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            if (marcada.value(it.key()) != it.value())
                mudaram.append(it.key());
        QStringList esperadas = seguem;
        esperadas.sort();
        EXPECT_EQ(mudaram, esperadas);
        for (const QString &n : std::as_const(seguem))
            EXPECT_FALSE(marcada.value(n)) << n.toStdString();
        naoConcluir->click();
        EXPECT_EQ(habilitados(janela), antes);
    });
}

INSTANTIATE_TEST_SUITE_P(ExamesDaTabela, ContratoDoNaoConcluir, ::testing::ValuesIn(examesComNaoConcluir()), nomeDoExame);
