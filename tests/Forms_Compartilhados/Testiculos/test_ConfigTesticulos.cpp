// The scrotal settings: the section "ConfiguracoesTesticulos" (its keys and defaults as one
// table, the normal conclusion held in its own global, the reader's checks and the separator) and
// its window (every key shown and stored, the title rule where the Doppler title is stored always,
// the include box that enables both titles, the reset's values). A failed write, the reset's save
// and the save that makes the form read its section again: ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Testiculos/ConfigTesticulos.h"
#include "Testiculos/Form_Testiculos.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

class ConfigTesticulosTeste : public AmbienteDaSecao<Secao_ConfiguracoesTesticulos>
{
};

TEST_F(ConfigTesticulosTeste, ChavesEPadroesNaOrdemDeGravacao)
{
    // In the order the window writes them.
    conferirChavesEPadroes({
        {"ConclusaoPreferidaDopplerNormal", "Exame sem anormalidades detectáveis pelo método."},
        {"TituloUSTesticulosComDoppler", "Ultrassonografia de Bolsa Testicular com Doppler"},
        {"TituloUSTesticulos", "Ultrassonografia de Bolsa Testicular"},
        {"IncluirTituloUSTesticulos", "true"},
        {"CitarVolumeTesticular", "true"},
        {"CitarEspermatocele", "false"},
        {"SaltarLinhasTesticulos", "true"},
        {"ConclusaoPreferidaNormal", "Exame sem anormalidades detectáveis pelo método."},
        {"CitarDopplerTesticularEmOrtostase", "false"},
        {"FraseDemaisAchadosNormaisTesticulos", "Restante do exame sem anormalidades detectáveis pelo método."},
        {"ConclusaoPreferidaMicrolitiase", "Sinais de microlitíase testicular"},
        {"ConclusaoPreferidaNoduloTesticular", "Imagem nodular no testículo"},
        {"ConclusaoPreferidaHidrocele", "Hidrocele"},
        {"ConclusaoPreferidaVaricocele", "Sinais de varicocele"},
        {"Ordem_dos_Paragrafos_USTesticulos", "hidrocele*criptorquidia*testículo_D*testículo_E*medidas*varicocele*epidídimos"},
    });
    EXPECT_EQ(secao().secao(), QStringLiteral("ConfiguracoesTesticulos"));
    EXPECT_EQ(secao().item(QStringLiteral("ConclusaoPreferidaNormal"))->global, &ConclusaoPreferidaNormalTesticulos);
    // No file: every default, the blank line between paragraphs, no file created.
    TFormTesticulos form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(TFormTesticulos::Paragrafos_do_Laudo().size(), 7);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigTesticulosTeste, LeituraDaSecao)
{
    const QString trocada = QStringLiteral("epidídimos*hidrocele*criptorquidia*testículo_D*testículo_E*medidas*varicocele");
    // clang-format off
    gravarNoIni({{"SaltarLinhasTesticulos", "TRUE"}, {"Ordem_dos_Paragrafos_USTesticulos", trocada}, {"ConclusaoPreferidaNormal", "Normal."},
                 {"FraseDemaisAchadosNormaisTesticulos", ""}});
    // clang-format on
    TFormTesticulos form;
    // Capitals count as not "true": single line breaks.
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USTesticulos, trocada);
    EXPECT_EQ(ConclusaoPreferidaNormalTesticulos, QStringLiteral("Normal."));
    EXPECT_EQ(FraseDemaisAchadosNormaisTesticulos, QString());
    // An order without "medidas", or with a name too many, gives the default order.
    for (const QString &ruim :
         {QStringLiteral("hidrocele*criptorquidia*testículo_D*testículo_E*varicocele*epidídimos"), trocada + QStringLiteral("*pênis")}) {
        gravarNoIni({{"Ordem_dos_Paragrafos_USTesticulos", ruim}});
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USTesticulos, Ordem_Padrao_dos_Paragrafos_USTesticulos());
    }
}

TEST_F(ConfigTesticulosTeste, JanelaMostraEGuardaCadaChave)
{
    TituloUSTesticulos = QStringLiteral("Bolsa guardada");
    TituloUSTesticulosComDoppler = QStringLiteral("Bolsa com Doppler guardada");
    IncluirTituloUSTesticulos = QStringLiteral("false");
    CitarVolumeTesticular = QStringLiteral("True");
    CitarEspermatocele = QStringLiteral("true");
    SaltarLinhasTesticulos = QStringLiteral("false");
    TFormConfigTesticulos janela;
    janela.FormShow();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações  US de Testículos"));
    EXPECT_EQ(em<QLabel>(&janela, "Label1")->text(), QStringLiteral("Configurações US de Testículos"));
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    // Both title boxes show their titles and are disabled while the title is excluded.
    EXPECT_EQ(edicao(&janela, "edtTituloUSTesticulos")->text(), QStringLiteral("Bolsa guardada"));
    EXPECT_EQ(edicao(&janela, "edtTituloUSTesticulosComDoppler")->text(), QStringLiteral("Bolsa com Doppler guardada"));
    EXPECT_FALSE(em<QCheckBox>(&janela, "cbIncluirTituloUSTesticulos")->isChecked());
    EXPECT_FALSE(edicao(&janela, "edtTituloUSTesticulos")->isEnabled());
    EXPECT_FALSE(edicao(&janela, "edtTituloUSTesticulosComDoppler")->isEnabled());
    // Switches: ticked only for exactly "true".
    EXPECT_FALSE(em<QCheckBox>(&janela, "chbCitarVolumeTesticular")->isChecked());
    EXPECT_TRUE(em<QCheckBox>(&janela, "chbCitarEspermatocele")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbConfigGeraisNaoSaltarLinhas")->isChecked());
    EXPECT_EQ(em<QCheckBox>(&janela, "chbCitarDopplerTesticularEmOrtostase")->text(), QStringLiteral("Doppler avaliado em ortostase"));

    // With the title excluded the plain title is not stored, the Doppler title is.
    edicao(&janela, "edtTituloUSTesticulos")->setText(QStringLiteral("não guardado"));
    edicao(&janela, "edtTituloUSTesticulosComDoppler")->setText(QStringLiteral("Doppler escrotal"));
    edicao(&janela, "edtConclusaoPreferidaNormal")->setText(QStringLiteral("Bolsa normal."));
    em<QCheckBox>(&janela, "chbCitarVolumeTesticular")->setChecked(true);
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    dialogos->responder(ID_SIM);
    janela.RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo da bolsa"));
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(TituloUSTesticulos, QStringLiteral("Bolsa guardada"));
    EXPECT_EQ(TituloUSTesticulosComDoppler, QStringLiteral("Doppler escrotal"));
    EXPECT_EQ(ConclusaoPreferidaNormalTesticulos, QStringLiteral("Bolsa normal."));
    EXPECT_EQ(CitarVolumeTesticular, QStringLiteral("true"));
    EXPECT_TRUE(lerArquivo(QStringLiteral("TESTI.PLD")).startsWith("{\\rtf1"));
    // Written key by key in the window's order.
    const QString texto = ini();
    qsizetype anterior = -1;
    for (const ItemDeConfiguracao &i : secao().itens()) {
        const qsizetype aqui = texto.indexOf(QStringLiteral("\n") + i.chaveTexto() + QLatin1Char('='));
        EXPECT_GT(aqui, anterior) << i.chave;
        anterior = aqui;
    }
    EXPECT_TRUE(texto.contains(QStringLiteral("ConclusaoPreferidaNormal=Bolsa normal.\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TituloUSTesticulos=Bolsa guardada\r\n")));

    // Ticking "Incluir título" enables both titles and stores the plain one as shown.
    TFormConfigTesticulos outra;
    outra.FormShow();
    em<QCheckBox>(&outra, "cbIncluirTituloUSTesticulos")->setChecked(true);
    EXPECT_TRUE(edicao(&outra, "edtTituloUSTesticulos")->isEnabled());
    EXPECT_TRUE(edicao(&outra, "edtTituloUSTesticulosComDoppler")->isEnabled());
    edicao(&outra, "edtTituloUSTesticulos")->setText(QStringLiteral("US escrotal"));
    dialogos->responder(ID_SIM);
    ASSERT_TRUE(outra.btGravarConfiguracoesClick());
    EXPECT_EQ(TituloUSTesticulos, QStringLiteral("US escrotal"));
    EXPECT_EQ(IncluirTituloUSTesticulos, QStringLiteral("true"));
}

// The reset's values (what it writes, and only on "Sim": ContratoDaJanelaDeConfiguracoes.h).
TEST_F(ConfigTesticulosTeste, ReinicioMostraOsPadroes)
{
    IncluirTituloUSTesticulos = QStringLiteral("false");
    CitarVolumeTesticular = QStringLiteral("false");
    ConclusaoPreferidaVaricocele = QStringLiteral("outra");
    TFormConfigTesticulos janela;
    // clang-format off
    resetMostra(janela, "btResetarConfiguracoesTesticulos", {"cbIncluirTituloUSTesticulos", "chbCitarVolumeTesticular"},
                {"chbCitarEspermatocele"}, {{"edtConclusaoPreferidaVaricocele", "Sinais de varicocele"}});
    // clang-format on
}
