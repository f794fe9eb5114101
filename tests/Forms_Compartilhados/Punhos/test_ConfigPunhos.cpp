// The wrist settings: the section "ConfiguracoesPunhos" (its keys, their defaults and write
// order, the order check and the separator) and its window (show rules, the inverted "não citar
// valores normais" and "NÃO CONCLUIR O EXAME" with the conclusions it turns off, the title
// stored only while included, the median-nerve track bar and its "valor:", the reset's values). A
// failed write, the reset's save and the save that clears the applied flag:
// ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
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

class ConfigPunhosTeste : public AmbienteDaSecao<Secao_ConfiguracoesPunhos>
{
protected:
    // Saves the window answering "Sim".
    void gravar(TFormConfigPunhos &janela) { gravarComSim(janela); }
};

TEST_F(ConfigPunhosTeste, ChavesEPadroesNaOrdemDeGravacao)
{
    conferirChavesEPadroes({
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
    });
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
    // clang-format off
    gravarNoIni({{"SaltarLinhasPunho", "True"}, {"Ordem_dos_Paragrafos_USPunhos", trocada}, {"AreaMaxNervoMediano", "12,5"},
                 {"USPunho_Concluir", ""}});
    // clang-format on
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
    // clang-format off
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
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.expressao);
        USPunho_Concluir = CitarValoresNormaisNervoMediano = QString::fromUtf8(c.valor);
        ExpressaoPreferidaTendinopatia_Punho = QString::fromUtf8(c.expressao);
        TFormConfigPunhos janela;
        mostraNaoConcluir(janela, c.invertidaMarcada);
        EXPECT_EQ(em<QCheckBox>(&janela, "chbNaoCitarValoresNormaisNervoMediano")->isChecked(), c.invertidaMarcada);
        EXPECT_TRUE(em<QRadioButton>(&janela, c.radio)->isChecked());
        gravarComSim(janela);
        EXPECT_EQ(ExpressaoPreferidaTendinopatia_Punho, QString::fromUtf8(c.gravada));
        const QString ligada = c.invertidaMarcada ? QStringLiteral("false") : QStringLiteral("true");
        EXPECT_EQ(USPunho_Concluir, ligada);
        EXPECT_EQ(CitarValoresNormaisNervoMediano, ligada);
    }
    // Ticking "NÃO CONCLUIR O EXAME" turns the conclusions off, whose texts are still saved.
    TFormConfigPunhos janela;
    naoConcluirDesligaAsConclusoes(janela, "edtConclusaoPreferidaTunelDoCarpo", QStringLiteral("Túnel do carpo."));
    gravarComSim(janela);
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
        gravarComSim(janela);
        EXPECT_EQ(AreaMaxNervoMediano, QString::fromUtf8(c.gravado));
    }
    // Moving the bar shows the position in "valor:" and marks the window changed.
    TFormConfigPunhos janela;
    janela.FormShow();
    em<QSlider>(&janela, "trbAreaMaxNervoMediano")->setValue(25);
    EXPECT_EQ(em<QLineEdit>(&janela, "edtAreaMaxNervoMediano")->text(), QStringLiteral("25"));
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    gravarComSim(janela);
    EXPECT_TRUE(ini().contains(QStringLiteral("AreaMaxNervoMediano=25\r\n")));
}

TEST_F(ConfigPunhosTeste, TituloSoGuardadoQuandoIncluidoEReinicio)
{
    TituloUSPunhos = QStringLiteral("Punho guardado");
    TFormConfigPunhos janela;
    tituloDesmarcadoNaoSeGrava(janela, "cbIncluirTitulo", "edtTitulo");
    EXPECT_EQ(TituloUSPunhos, QStringLiteral("Punho guardado"));
    EXPECT_EQ(IncluirTituloUSPunhos, QStringLiteral("false"));

    // The reset shows the defaults (what it writes, and only on "Sim": ContratoDaJanelaDeConfiguracoes.h).
    USPunho_Concluir = CitarValoresNormaisNervoMediano = QStringLiteral("false");
    SaltarLinhasPunho = QStringLiteral("false");
    ExpressaoPreferidaTendinopatia_Punho = QStringLiteral("Tendinite");
    AreaMaxNervoMediano = QStringLiteral("20");
    ConclusaoPreferidaPunhoNormal = QStringLiteral("Normal.");
    TFormConfigPunhos outra;
    resetMostra(outra, "btResetarConfiguracoes", {"cbIncluirTitulo", "rbTendinopatia", "rbConfigGeraisSaltarLinhas"},
                {"chb_Nao_Concluir", "chbNaoCitarValoresNormaisNervoMediano"},
                {{"edtTitulo", "Ultrassonografia do Punho"},
                 {"edtAreaMaxNervoMediano", "10"},
                 {"edtConclusaoPreferidaExameNormal", "Exame sem anormalidades detectáveis pelo método."}});
    EXPECT_TRUE(conclusoesHabilitadas(outra, true));
    EXPECT_EQ(em<QSlider>(&outra, "trbAreaMaxNervoMediano")->value(), 10);
    EXPECT_TRUE(outra.RichEdit1->toPlainText().isEmpty());
    EXPECT_EQ(AreaMaxNervoMediano, QStringLiteral("20"));
}

TEST_F(ConfigPunhosTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigPunhos janela;
    inventario::comparar(secao(), janela, QStringLiteral("ConfigPunhos.txt"));
    EXPECT_EQ(em<QPushButton>(&janela, "btResetarConfiguracoes")->text(), QStringLiteral("Resetar configurações"));
    EXPECT_EQ(em<QPushButton>(&janela, "btGravarConfiguracoes")->text(), QStringLiteral("Gravar e fechar"));
}
