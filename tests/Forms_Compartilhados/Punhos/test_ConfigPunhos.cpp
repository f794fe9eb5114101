// The wrist settings: the section "ConfiguracoesPunhos" (thirteen keys, their defaults and write
// order, the order check and the separator) and its window (show rules, the inverted "não citar
// valores normais" and "NÃO CONCLUIR O EXAME" with the five conclusions it turns off, the title
// stored only while included, the median-nerve track bar and its "valor:", the reset and the save
// through the settings menu).

#include "AmbienteDeFormularios.h"
#include "Comum/Comandos.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Principal/SDIMAIN.h"
#include "Punhos/ConfigPunhos.h"
#include "Punhos/Form_Punhos.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

namespace {

const char *const kConclusoes[] = {
    "edtConclusaoPreferidaExameNormal", "edtConfigFraseDemaisAchadosNormais", "edtConclusaoPreferidaCistoDorsalPunho",
    "edtConclusaoPreferidaCistoVentralPunho", "edtConclusaoPreferidaTunelDoCarpo",
};

} // namespace

class ConfigPunhosTeste : public AmbienteDeFormularios
{
protected:
    const TSecaoDeConfiguracoes &secao() const { return Secao_ConfiguracoesPunhos(); }
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
    void gravarNoIni(const QList<std::pair<QString, QString>> &valores)
    {
        TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            arquivo.WriteString(QStringLiteral("ConfiguracoesPunhos"), chave, valor);
        ASSERT_TRUE(arquivo.UpdateFile());
    }
    bool conclusoesHabilitadas(QWidget *j, bool habilitadas)
    {
        for (const char *n : kConclusoes)
            if (em<QLineEdit>(j, n)->isEnabled() != habilitadas)
                return false;
        return true;
    }
    // Saves the window answering "Sim".
    void gravar(TFormConfigPunhos &janela)
    {
        dialogos->limpar();
        dialogos->responder(Dialogos::mrYes);
        janela.Configuracoes_foram_alteradas = true;
        ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    }
};

TEST_F(ConfigPunhosTeste, SecaoComTrezeChavesNaOrdemDeGravacao)
{
    const std::vector<std::pair<const char *, const char *>> esperado = {
        {"TituloUSPunhos", "Ultrassonografia do Punho"},
        {"IncluirTituloUSPunhos", "true"},
        {"ConclusaoPreferidaPunhoNormal", "Exame sem anormalidades detectáveis pelo método."},
        {"ExpressaoPreferidaTendinopatia_Punho", "Tendinopatia"},
        {"SaltarLinhasPunho", "true"},
        {"FraseDemaisAchadosNormaisPunhos", "Restante do exame sem anormalidades detectáveis pelo método."},
        {"ConclusaoPreferidaCistoDorsalPunho", "Cisto na face dorsal do punho."},
        {"ConclusaoPreferidaCistoVentralPunho", "Cisto na face volar do punho."},
        {"ConclusaoPreferidaTunelDoCarpo", "Sinais compatíveis com síndrome do túnel do carpo."},
        {"Ordem_dos_Paragrafos_USPunhos", "tendões_flexores*tendões_extensores*cistos*nervo_mediano*retináculo_dos_flexores"},
        {"AreaMaxNervoMediano", "10"},
        {"CitarValoresNormaisNervoMediano", "true"},
        {"USPunho_Concluir", "true"},
    };
    ASSERT_EQ(secao().itens().size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(secao().itens()[i].chaveTexto(), QLatin1String(esperado[i].first));
        EXPECT_EQ(secao().itens()[i].padraoTexto(), QString::fromUtf8(esperado[i].second)) << esperado[i].first;
    }
    // No file: every default, a blank line between paragraphs, and no file made.
    TFormPunhos form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(USPunho_Concluir, QStringLiteral("true"));
    EXPECT_EQ(AreaMaxNervoMediano, QStringLiteral("10"));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigPunhosTeste, LeituraDaSecao)
{
    const QString trocada = QStringLiteral("cistos*nervo_mediano*retináculo_dos_flexores*tendões_flexores*tendões_extensores");
    gravarNoIni({{"SaltarLinhasPunho", "True"}, {"Ordem_dos_Paragrafos_USPunhos", trocada}, {"AreaMaxNervoMediano", "12,5"},
                 {"USPunho_Concluir", ""}});
    TFormPunhos form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USPunhos, trocada);
    // The area is cited as stored, whatever it holds.
    EXPECT_EQ(AreaMaxNervoMediano, QStringLiteral("12,5"));
    EXPECT_EQ(USPunho_Concluir, QString());
    for (const QString &ruim : {QStringLiteral("tendões_flexores*tendões_extensores*cistos*nervo_mediano"), trocada + QStringLiteral("*sexto"),
                                QStringLiteral("tendoes_flexores*tendões_extensores*cistos*nervo_mediano*retináculo_dos_flexores")}) {
        gravarNoIni({{"Ordem_dos_Paragrafos_USPunhos", ruim}});
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USPunhos, Ordem_Padrao_dos_Paragrafos_USPunhos());
    }
}

TEST_F(ConfigPunhosTeste, JanelaMostraComoGuardadoEGravaNaOrdem)
{
    const struct {
        const char *valor;        // USPunho_Concluir, CitarValoresNormaisNervoMediano
        bool invertidaMarcada;    // "NÃO CONCLUIR O EXAME", "não citar valores normais"
        const char *expressao;
        const char *radio;
        const char *gravada;
    } casos[] = {
        {"true", false, "Tendinopatia", "rbTendinopatia", "Tendinopatia"},
        {"", true, "Tendinite", "rbTendinite", "Tendinite"},
        {"TRUE", true, "tendinopatia", "rbTendinite", "Tendinite"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.expressao);
        USPunho_Concluir = CitarValoresNormaisNervoMediano = QString::fromUtf8(c.valor);
        ExpressaoPreferidaTendinopatia_Punho = QString::fromUtf8(c.expressao);
        TFormConfigPunhos janela;
        janela.FormShow();
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
        EXPECT_EQ(em<QCheckBox>(&janela, "chb_Nao_Concluir")->isChecked(), c.invertidaMarcada);
        EXPECT_EQ(em<QCheckBox>(&janela, "chbNaoCitarValoresNormaisNervoMediano")->isChecked(), c.invertidaMarcada);
        EXPECT_TRUE(conclusoesHabilitadas(&janela, !c.invertidaMarcada));
        EXPECT_TRUE(em<QRadioButton>(&janela, c.radio)->isChecked());
        gravar(janela);
        EXPECT_EQ(ExpressaoPreferidaTendinopatia_Punho, QString::fromUtf8(c.gravada));
        const QString ligada = c.invertidaMarcada ? QStringLiteral("false") : QStringLiteral("true");
        EXPECT_EQ(USPunho_Concluir, ligada);
        EXPECT_EQ(CitarValoresNormaisNervoMediano, ligada);
        ASSERT_EQ(dialogos->perguntas().size(), 1);
        EXPECT_EQ(dialogos->perguntas()[0].texto, QStringLiteral("Gravar as alterações efetuadas?"));
        EXPECT_EQ(dialogos->perguntas()[0].titulo, QStringLiteral("Confirmação"));
        EXPECT_EQ(dialogos->perguntas()[0].padrao, Dialogos::mrNo);
    }
    // The thirteen keys in the order the window writes them.
    const QString texto = ini();
    qsizetype anterior = texto.indexOf(QStringLiteral("[ConfiguracoesPunhos]"));
    ASSERT_GE(anterior, 0);
    for (const ItemDeConfiguracao &i : secao().itens()) {
        const qsizetype aqui = texto.indexOf(i.chaveTexto() + QLatin1Char('='));
        EXPECT_GT(aqui, anterior) << i.chave;
        anterior = aqui;
    }
    // Ticking "NÃO CONCLUIR O EXAME" turns the five conclusions off, whose texts are still saved.
    TFormConfigPunhos janela;
    janela.FormShow();
    em<QCheckBox>(&janela, "chb_Nao_Concluir")->setChecked(false);
    EXPECT_TRUE(conclusoesHabilitadas(&janela, true));
    em<QLineEdit>(&janela, "edtConclusaoPreferidaTunelDoCarpo")->setText(QStringLiteral("Túnel do carpo."));
    em<QCheckBox>(&janela, "chb_Nao_Concluir")->setChecked(true);
    EXPECT_TRUE(conclusoesHabilitadas(&janela, false));
    gravar(janela);
    EXPECT_EQ(ConclusaoPreferidaTunelDoCarpo, QStringLiteral("Túnel do carpo."));
    EXPECT_EQ(USPunho_Concluir, QStringLiteral("false"));
}

TEST_F(ConfigPunhosTeste, TrilhaDaAreaMaximaDoNervo)
{
    const struct {
        const char *guardado;
        int posicao;
        const char *gravado;
    } casos[] = {{"10", 10, "10"}, {"5", 5, "5"}, {"25", 25, "25"}, {"40", 25, "25"}, {"2", 5, "5"}, {"12,5", 10, "10"}, {"", 10, "10"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.guardado);
        AreaMaxNervoMediano = QString::fromUtf8(c.guardado);
        TFormConfigPunhos janela;
        janela.FormShow();
        auto *trilha = em<QSlider>(&janela, "trbAreaMaxNervoMediano");
        auto *valor = em<QLineEdit>(&janela, "edtAreaMaxNervoMediano");
        EXPECT_EQ(trilha->minimum(), 5);
        EXPECT_EQ(trilha->maximum(), 25);
        EXPECT_EQ(trilha->value(), c.posicao);
        EXPECT_EQ(valor->text(), QString::number(c.posicao));
        EXPECT_TRUE(valor->isReadOnly());
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
        gravar(janela);
        EXPECT_EQ(AreaMaxNervoMediano, QString::fromUtf8(c.gravado));
    }
    // Moving the bar shows the position in "valor:" and marks the window changed.
    TFormConfigPunhos janela;
    janela.FormShow();
    em<QSlider>(&janela, "trbAreaMaxNervoMediano")->setValue(25);
    EXPECT_EQ(em<QLineEdit>(&janela, "edtAreaMaxNervoMediano")->text(), QStringLiteral("25"));
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    gravar(janela);
    EXPECT_TRUE(ini().contains(QStringLiteral("AreaMaxNervoMediano=25\r\n")));
}

TEST_F(ConfigPunhosTeste, TituloSoGuardadoQuandoIncluidoEReinicio)
{
    TituloUSPunhos = QStringLiteral("Punho guardado");
    TFormConfigPunhos janela;
    janela.FormShow();
    auto *incluir = em<QCheckBox>(&janela, "cbIncluirTitulo");
    auto *titulo = em<QLineEdit>(&janela, "edtTitulo");
    EXPECT_EQ(incluir->text(), QStringLiteral("Incluir título"));
    titulo->setText(QStringLiteral("mudado"));
    incluir->setChecked(false);
    EXPECT_FALSE(titulo->isEnabled());
    gravar(janela);
    EXPECT_EQ(TituloUSPunhos, QStringLiteral("Punho guardado"));
    EXPECT_EQ(IncluirTituloUSPunhos, QStringLiteral("false"));

    // The reset shows the defaults and writes nothing until a save.
    USPunho_Concluir = CitarValoresNormaisNervoMediano = QStringLiteral("false");
    SaltarLinhasPunho = QStringLiteral("false");
    ExpressaoPreferidaTendinopatia_Punho = QStringLiteral("Tendinite");
    AreaMaxNervoMediano = QStringLiteral("20");
    ConclusaoPreferidaPunhoNormal = QStringLiteral("Normal.");
    TFormConfigPunhos outra;
    outra.FormShow();
    const QString antes = ini();
    em<QPushButton>(&outra, "btResetarConfiguracoes")->click();
    EXPECT_TRUE(outra.Configuracoes_foram_alteradas);
    EXPECT_TRUE(em<QCheckBox>(&outra, "cbIncluirTitulo")->isChecked());
    EXPECT_EQ(em<QLineEdit>(&outra, "edtTitulo")->text(), QStringLiteral("Ultrassonografia do Punho"));
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbTendinopatia")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbConfigGeraisSaltarLinhas")->isChecked());
    EXPECT_FALSE(em<QCheckBox>(&outra, "chb_Nao_Concluir")->isChecked());
    EXPECT_FALSE(em<QCheckBox>(&outra, "chbNaoCitarValoresNormaisNervoMediano")->isChecked());
    EXPECT_TRUE(conclusoesHabilitadas(&outra, true));
    EXPECT_EQ(em<QSlider>(&outra, "trbAreaMaxNervoMediano")->value(), 10);
    EXPECT_EQ(em<QLineEdit>(&outra, "edtAreaMaxNervoMediano")->text(), QStringLiteral("10"));
    EXPECT_EQ(em<QLineEdit>(&outra, "edtConclusaoPreferidaExameNormal")->text(), QStringLiteral("Exame sem anormalidades detectáveis pelo método."));
    EXPECT_TRUE(outra.RichEdit1->toPlainText().isEmpty());
    EXPECT_EQ(ini(), antes);
    dialogos->responder(Dialogos::mrNo);
    EXPECT_TRUE(outra.FormCloseQuery());
    EXPECT_EQ(USPunho_Concluir, QStringLiteral("false"));
    EXPECT_EQ(AreaMaxNervoMediano, QStringLiteral("20"));
}

TEST_F(ConfigPunhosTeste, MenuDeConfiguracoesGravaELimpaOIndicador)
{
    TFormPrincipal principal({QStringLiteral("Velmora_US")});
    principal.Configuracoes_US_Punhos_ja_foram_aplicadas = true;
    dialogos->responder(Dialogos::mrYes);
    QTimer::singleShot(0, [this] {
        ASSERT_NE(FormConfigPunhos, nullptr);
        EXPECT_EQ(FormConfigPunhos->windowTitle(), QStringLiteral("Velmora - Configurações US do Punho"));
        em<QRadioButton>(FormConfigPunhos, "rbConfigGeraisNaoSaltarLinhas")->setChecked(true);
        FormConfigPunhos->RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo do punho"));
        em<QPushButton>(FormConfigPunhos, "btGravarConfiguracoes")->click();
    });
    TComandos::executar(QStringLiteral("ConfiguraesUSdoPunho1"));
    EXPECT_EQ(FormConfigPunhos, nullptr);
    EXPECT_FALSE(principal.Configuracoes_US_Punhos_ja_foram_aplicadas);
    EXPECT_TRUE(ini().contains(QStringLiteral("SaltarLinhasPunho=false\r\n")));
    EXPECT_TRUE(lerArquivo(QStringLiteral("PUNHO.PLD")).startsWith("{\\rtf1"));
    // The form applies the new spacing on its next paint.
    TFormPunhos form;
    bool aplicado = false;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
}

TEST_F(ConfigPunhosTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigPunhos janela;
    inventario::comparar(secao(), janela, QStringLiteral("ConfigPunhos.txt"));
    EXPECT_EQ(em<QPushButton>(&janela, "btResetarConfiguracoes")->text(), QStringLiteral("Resetar configurações"));
    EXPECT_EQ(em<QPushButton>(&janela, "btGravarConfiguracoes")->text(), QStringLiteral("Gravar e fechar"));
}

TEST_F(ConfigPunhosTeste, GravacaoQueFalhaDizEMantemAJanela)
{
    TFormConfigPunhos janela;
    gravacaoQueFalhaMantemAJanela(janela, "edtConclusaoPreferidaCistoDorsalPunho", QStringLiteral("Cisto dorsal."), ConclusaoPreferidaCistoDorsalPunho,
                                  QStringLiteral("Cisto na face dorsal do punho."));
}
