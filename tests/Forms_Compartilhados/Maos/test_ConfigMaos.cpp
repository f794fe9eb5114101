// The hand settings: the section "ConfiguracoesMaos" (fourteen keys, their defaults and write
// order, the order check and the separator) and its window (show rules, the inverted "NÃO
// CONCLUIR O EXAME" with the six conclusions it turns off, the finger word stored without its
// accent, the title stored only while included, the reset, a failed write, and the save through
// both settings menu items).

#include "AmbienteDeFormularios.h"
#include "Comum/Comandos.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Maos/ConfigMaos.h"
#include "Maos/Form_Maos.h"
#include "Principal/SDIMAIN.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace {

const char *const kConclusoes[] = {
    "edtConclusaoPreferidaExameNormal", "edtConfigFraseDemaisAchadosNormais", "edtConclusaoPreferidaOsteofitose",
    "edtConclusaoPreferidaDerrameArticular", "edtConclusaoPreferidaAlteracoesPosCirurgicas", "edtConclusaoPreferidaAlteracoesCorpoEstranho",
};

} // namespace

class ConfigMaosTeste : public AmbienteDeFormularios
{
protected:
    const TSecaoDeConfiguracoes &secao() const { return Secao_ConfiguracoesMaos(); }
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
    void gravarNoIni(const QList<std::pair<QString, QString>> &valores)
    {
        TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            arquivo.WriteString(QStringLiteral("ConfiguracoesMaos"), chave, valor);
        ASSERT_TRUE(arquivo.UpdateFile());
    }
    bool conclusoesHabilitadas(QWidget *j, bool habilitadas)
    {
        for (const char *n : kConclusoes)
            if (em<QLineEdit>(j, n)->isEnabled() != habilitadas)
                return false;
        return true;
    }
};

TEST_F(ConfigMaosTeste, SecaoComQuatorzeChavesNaOrdemDeGravacao)
{
    const std::vector<std::pair<const char *, const char *>> esperado = {
        {"ConclusaoPreferidaCorpoEstranho", "Imagem compatível com corpo estranho na face %1 %2."},
        {"ConclusaoPreferidaAlteracoesPosCirurgicas", "Alterações pós cirúrgicas."},
        {"ConclusaoPreferidaDerrameArticular", "Derrame articular."},
        {"TituloUSMaos", "Ultrassonografia da Mão"},
        {"IncluirTituloUSMaos", "true"},
        {"ConclusaoPreferidaMaoNormal", "Exame sem anormalidades detectáveis pelo método."},
        {"SaltarLinhasMao", "true"},
        {"FraseDemaisAchadosNormaisMaos", "Restante do exame sem anormalidades detectáveis pelo método."},
        {"ConclusaoPreferidaOsteofitose", "Sinais de osteofitose."},
        {"Ordem_dos_Paragrafos_USMaos",
         "tendões_flexores*tendões_extensores*polias*cistos*ossos*derrame_articular*coleção*alterações_pós_cirúrgicas*corpo_estranho"},
        {"USMao_Concluir", "true"},
        {"ExpressaoPreferidaDedos", "dedos"},
        {"SempreCitarPolias", "true"},
        {"SempreCitarOssos", "true"},
    };
    ASSERT_EQ(secao().itens().size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(secao().itens()[i].chaveTexto(), QLatin1String(esperado[i].first));
        EXPECT_EQ(secao().itens()[i].padraoTexto(), QString::fromUtf8(esperado[i].second)) << esperado[i].first;
    }
    EXPECT_EQ(TFormMaos::Paragrafos_do_Laudo().size(), 9);
    // No file: every default, a blank line between paragraphs, and no file made.
    TFormMaos form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(USMao_Concluir, QStringLiteral("true"));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigMaosTeste, LeituraDaSecao)
{
    const QString trocada =
        QStringLiteral("corpo_estranho*tendões_flexores*tendões_extensores*polias*cistos*ossos*derrame_articular*coleção*alterações_pós_cirúrgicas");
    gravarNoIni({{"SaltarLinhasMao", "True"}, {"Ordem_dos_Paragrafos_USMaos", trocada}, {"ExpressaoPreferidaDedos", "quirodactilos"}});
    TFormMaos form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USMaos, trocada);
    EXPECT_EQ(ExpressaoPreferidaDedos, QStringLiteral("quirodactilos"));
    for (const QString &ruim : {QStringLiteral("tendões_flexores*tendões_extensores"), trocada + QStringLiteral("*décimo")}) {
        gravarNoIni({{"Ordem_dos_Paragrafos_USMaos", ruim}});
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USMaos, Ordem_Padrao_dos_Paragrafos_USMaos());
    }
}

TEST_F(ConfigMaosTeste, JanelaMostraComoGuardadoEGravaNaOrdem)
{
    const struct {
        const char *concluir;
        bool naoConcluir;
        const char *dedos;
        const char *radio;
        const char *gravada;
        const char *polias;
    } casos[] = {
        {"true", false, "dedos", "rbDedos", "dedos", "true"},
        {"", true, "quirodactilos", "rbQuirodactilos", "quirodactilos", "false"},
        // A stored word with its accent shows "quirodáctilos" and is saved without it.
        {"TRUE", true, "quirodáctilos", "rbQuirodactilos", "quirodactilos", "True"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dedos);
        USMao_Concluir = QString::fromUtf8(c.concluir);
        ExpressaoPreferidaDedos = QString::fromUtf8(c.dedos);
        SempreCitarPolias = QString::fromUtf8(c.polias);
        TFormConfigMaos janela;
        janela.FormShow();
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
        EXPECT_EQ(em<QCheckBox>(&janela, "chb_Nao_Concluir")->isChecked(), c.naoConcluir);
        EXPECT_TRUE(conclusoesHabilitadas(&janela, !c.naoConcluir));
        EXPECT_TRUE(em<QRadioButton>(&janela, c.radio)->isChecked());
        EXPECT_EQ(em<QCheckBox>(&janela, "chbSempreCitarPolias")->isChecked(), QLatin1String(c.polias) == QLatin1String("true"));
        EXPECT_TRUE(em<QCheckBox>(&janela, "chbSempreCitarOssos")->isChecked());
        dialogos->limpar();
        dialogos->responder(Dialogos::mrYes);
        janela.Configuracoes_foram_alteradas = true;
        ASSERT_TRUE(janela.btGravarConfiguracoesClick());
        EXPECT_EQ(ExpressaoPreferidaDedos, QString::fromUtf8(c.gravada));
        EXPECT_EQ(USMao_Concluir, c.naoConcluir ? QStringLiteral("false") : QStringLiteral("true"));
        ASSERT_EQ(dialogos->perguntas().size(), 1);
        EXPECT_EQ(dialogos->perguntas()[0].texto, QStringLiteral("Gravar as alterações efetuadas?"));
        EXPECT_EQ(dialogos->perguntas()[0].titulo, QStringLiteral("Confirmação"));
        EXPECT_EQ(dialogos->perguntas()[0].padrao, Dialogos::mrNo);
    }
    // The fourteen keys in the order the window writes them.
    const QString texto = ini();
    qsizetype anterior = texto.indexOf(QStringLiteral("[ConfiguracoesMaos]"));
    ASSERT_GE(anterior, 0);
    for (const ItemDeConfiguracao &i : secao().itens()) {
        const qsizetype aqui = texto.indexOf(i.chaveTexto() + QLatin1Char('='));
        EXPECT_GT(aqui, anterior) << i.chave;
        anterior = aqui;
    }
    // Ticking "NÃO CONCLUIR O EXAME" turns the six conclusions off, whose texts are still saved.
    TFormConfigMaos janela;
    janela.FormShow();
    em<QCheckBox>(&janela, "chb_Nao_Concluir")->setChecked(false);
    EXPECT_TRUE(conclusoesHabilitadas(&janela, true));
    em<QLineEdit>(&janela, "edtConclusaoPreferidaOsteofitose")->setText(QStringLiteral("Osteófitos."));
    em<QCheckBox>(&janela, "chb_Nao_Concluir")->setChecked(true);
    EXPECT_TRUE(conclusoesHabilitadas(&janela, false));
    em<QCheckBox>(&janela, "chbSempreCitarOssos")->setChecked(false);
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(ConclusaoPreferidaOsteofitose, QStringLiteral("Osteófitos."));
    EXPECT_EQ(USMao_Concluir, QStringLiteral("false"));
    EXPECT_EQ(SempreCitarOssos, QStringLiteral("false"));
}

TEST_F(ConfigMaosTeste, TituloSoGuardadoQuandoIncluidoEReinicio)
{
    TituloUSMaos = QStringLiteral("Mão guardada");
    TFormConfigMaos janela;
    janela.FormShow();
    auto *incluir = em<QCheckBox>(&janela, "cbIncluirTitulo");
    auto *titulo = em<QLineEdit>(&janela, "edtTitulo");
    EXPECT_EQ(incluir->text(), QStringLiteral("Incluir título"));
    titulo->setText(QStringLiteral("mudado"));
    incluir->setChecked(false);
    EXPECT_FALSE(titulo->isEnabled());
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(TituloUSMaos, QStringLiteral("Mão guardada"));
    EXPECT_EQ(IncluirTituloUSMaos, QStringLiteral("false"));

    // The reset shows the defaults and writes nothing until a save.
    USMao_Concluir = QStringLiteral("false");
    SaltarLinhasMao = QStringLiteral("false");
    ExpressaoPreferidaDedos = QStringLiteral("quirodactilos");
    SempreCitarPolias = QStringLiteral("false");
    ConclusaoPreferidaCorpoEstranho = QStringLiteral("Corpo estranho.");
    TFormConfigMaos outra;
    outra.FormShow();
    const QString antes = ini();
    em<QPushButton>(&outra, "btResetarConfiguracoes")->click();
    EXPECT_TRUE(outra.Configuracoes_foram_alteradas);
    EXPECT_TRUE(em<QCheckBox>(&outra, "cbIncluirTitulo")->isChecked());
    EXPECT_EQ(em<QLineEdit>(&outra, "edtTitulo")->text(), QStringLiteral("Ultrassonografia da Mão"));
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbDedos")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbConfigGeraisSaltarLinhas")->isChecked());
    EXPECT_TRUE(em<QCheckBox>(&outra, "chbSempreCitarPolias")->isChecked());
    EXPECT_TRUE(em<QCheckBox>(&outra, "chbSempreCitarOssos")->isChecked());
    EXPECT_FALSE(em<QCheckBox>(&outra, "chb_Nao_Concluir")->isChecked());
    EXPECT_TRUE(conclusoesHabilitadas(&outra, true));
    EXPECT_EQ(em<QLineEdit>(&outra, "edtConclusaoPreferidaAlteracoesCorpoEstranho")->text(),
              QStringLiteral("Imagem compatível com corpo estranho na face %1 %2."));
    EXPECT_EQ(ini(), antes);
    dialogos->responder(Dialogos::mrNo);
    EXPECT_TRUE(outra.FormCloseQuery());
    EXPECT_EQ(USMao_Concluir, QStringLiteral("false"));
}

TEST_F(ConfigMaosTeste, OsDoisItensDoMenuAbremAJanelaQueGravaELimpaOIndicador)
{
    TFormPrincipal principal({QStringLiteral("Velmora_US")});
    for (const char *item : {"ConfiguraesUSdeMosDedos1", "ConfiguraesUSdaMo1"}) {
        SCOPED_TRACE(item);
        principal.Configuracoes_US_Maos_ja_foram_aplicadas = true;
        dialogos->responder(Dialogos::mrYes);
        QTimer::singleShot(0, [this] {
            ASSERT_NE(FormConfigMaos, nullptr);
            EXPECT_EQ(FormConfigMaos->windowTitle(), QStringLiteral("Velmora - Configurações US da Mão/Dedos"));
            em<QRadioButton>(FormConfigMaos, "rbConfigGeraisNaoSaltarLinhas")->setChecked(true);
            FormConfigMaos->RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo da mão"));
            em<QPushButton>(FormConfigMaos, "btGravarConfiguracoes")->click();
        });
        TComandos::executar(QLatin1String(item));
        EXPECT_EQ(FormConfigMaos, nullptr);
        EXPECT_FALSE(principal.Configuracoes_US_Maos_ja_foram_aplicadas);
        EXPECT_TRUE(ini().contains(QStringLiteral("SaltarLinhasMao=false\r\n")));
        EXPECT_TRUE(lerArquivo(QStringLiteral("MAOS.PLD")).startsWith("{\\rtf1"));
    }
}

TEST_F(ConfigMaosTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigMaos janela;
    inventario::comparar(secao(), janela, QStringLiteral("ConfigMaos.txt"));
}

TEST_F(ConfigMaosTeste, GravacaoQueFalhaDizEMantemAJanela)
{
    TFormConfigMaos janela;
    gravacaoQueFalhaMantemAJanela(janela, "edtConclusaoPreferidaDerrameArticular", QStringLiteral("Derrame."), ConclusaoPreferidaDerrameArticular,
                                  QStringLiteral("Derrame articular."));
}
