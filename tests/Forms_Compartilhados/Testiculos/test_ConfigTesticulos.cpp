// The scrotal settings: the section "ConfiguracoesTesticulos" (its fifteen keys and defaults as one
// table, the normal conclusion held in its own global, the reader's checks and the separator) and
// its window (every key shown and stored, the title rule where the Doppler title is stored always,
// the include box that enables both titles, the reset, a failed write, and the save from the menu
// that makes the form read its section again).

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Principal/SDIMAIN.h"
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
#include <QTimer>

class ConfigTesticulosTeste : public AmbienteDeFormularios
{
protected:
    const TSecaoDeConfiguracoes &secao() const { return Secao_ConfiguracoesTesticulos(); }
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
    void gravarNoIni(const QList<std::pair<QString, QString>> &valores)
    {
        TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            arquivo.WriteString(QStringLiteral("ConfiguracoesTesticulos"), chave, valor);
        ASSERT_TRUE(arquivo.UpdateFile());
    }
    QLineEdit *edicao(QWidget *j, const char *nome) { return em<QLineEdit>(j, nome); }
};

TEST_F(ConfigTesticulosTeste, SecaoComAsQuinzeChavesEPadroes)
{
    // In the order the window writes them.
    const QList<std::pair<const char *, const char *>> esperada = {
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
    };
    QList<std::pair<QString, QString>> obtida;
    for (const ItemDeConfiguracao &i : secao().itens())
        obtida.append({i.chaveTexto(), i.padraoTexto()});
    QList<std::pair<QString, QString>> lista;
    for (const auto &[chave, padrao] : esperada)
        lista.append({QLatin1String(chave), QString::fromUtf8(padrao)});
    EXPECT_EQ(obtida, lista);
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
    gravarNoIni({{"SaltarLinhasTesticulos", "TRUE"}, {"Ordem_dos_Paragrafos_USTesticulos", trocada}, {"ConclusaoPreferidaNormal", "Normal."},
                 {"FraseDemaisAchadosNormaisTesticulos", ""}});
    TFormTesticulos form;
    // Capitals count as not "true": single line breaks.
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USTesticulos, trocada);
    EXPECT_EQ(ConclusaoPreferidaNormalTesticulos, QStringLiteral("Normal."));
    EXPECT_EQ(FraseDemaisAchadosNormaisTesticulos, QString());
    // An order without "medidas", or with a name too many, gives the default order.
    for (const QString &ruim : {QStringLiteral("hidrocele*criptorquidia*testículo_D*testículo_E*varicocele*epidídimos"), trocada + QStringLiteral("*pênis")}) {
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
    EXPECT_EQ(dialogos->textos().first(), QStringLiteral("Gravar as alterações efetuadas?"));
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

TEST_F(ConfigTesticulosTeste, ReinicioFalhaDeGravacaoEAplicacaoNoFormulario)
{
    IncluirTituloUSTesticulos = QStringLiteral("false");
    CitarVolumeTesticular = QStringLiteral("false");
    ConclusaoPreferidaVaricocele = QStringLiteral("outra");
    TFormConfigTesticulos janela;
    janela.FormShow();
    em<QPushButton>(&janela, "btResetarConfiguracoesTesticulos")->click();
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    EXPECT_TRUE(em<QCheckBox>(&janela, "cbIncluirTituloUSTesticulos")->isChecked());
    EXPECT_TRUE(em<QCheckBox>(&janela, "chbCitarVolumeTesticular")->isChecked());
    EXPECT_FALSE(em<QCheckBox>(&janela, "chbCitarEspermatocele")->isChecked());
    EXPECT_EQ(edicao(&janela, "edtConclusaoPreferidaVaricocele")->text(), QStringLiteral("Sinais de varicocele"));
    // Nothing stored until a save; "Não" on closing keeps the former values.
    dialogos->responder(ID_NAO);
    EXPECT_TRUE(janela.FormCloseQuery());
    EXPECT_EQ(ConclusaoPreferidaVaricocele, QStringLiteral("outra"));

    // A folder where the settings file should be: the save says so, the window keeps its edits
    // and the settings keep their values.
    ASSERT_TRUE(QDir(pasta()).mkdir(QStringLiteral("Velmora_US.ini")));
    TFormConfigTesticulos falha;
    falha.show();
    edicao(&falha, "edtConclusaoPreferidaHidrocele")->setText(QStringLiteral("Hidrocele não gravada"));
    dialogos->limpar();
    dialogos->responder(ID_SIM);
    EXPECT_FALSE(falha.btGravarConfiguracoesClick());
    ASSERT_EQ(dialogos->textos().size(), 2);
    EXPECT_TRUE(dialogos->textos().at(1).startsWith(QStringLiteral("Não foi possível gravar as configurações: ")));
    EXPECT_TRUE(falha.isVisible());
    EXPECT_EQ(edicao(&falha, "edtConclusaoPreferidaHidrocele")->text(), QStringLiteral("Hidrocele não gravada"));
    EXPECT_EQ(ConclusaoPreferidaHidrocele, QStringLiteral("Hidrocele"));
    dialogos->responder(ID_NAO);
    falha.close();
    ASSERT_TRUE(QDir(pasta()).rmdir(QStringLiteral("Velmora_US.ini")));

    // Saved from the menu's opener: the flag is cleared and the form reads its section again.
    TFormPrincipal principal({QStringLiteral("Velmora_US")});
    principal.Configuracoes_US_Testiculos_ja_foram_aplicadas = true;
    dialogos->limpar();
    dialogos->responder(ID_SIM);
    QTimer::singleShot(0, [this] {
        ASSERT_NE(FormConfigTesticulos, nullptr);
        em<QRadioButton>(FormConfigTesticulos, "rbConfigGeraisNaoSaltarLinhas")->setChecked(true);
        em<QPushButton>(FormConfigTesticulos, "btGravarConfiguracoesTesticulos")->click();
    });
    TFormTesticulos::ConfigTesticulosClick();
    EXPECT_EQ(FormConfigTesticulos, nullptr);
    EXPECT_FALSE(principal.Configuracoes_US_Testiculos_ja_foram_aplicadas);
    EXPECT_TRUE(ini().contains(QStringLiteral("SaltarLinhasTesticulos=false\r\n")));
    TFormTesticulos form;
    bool aplicado = false;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    EXPECT_TRUE(aplicado);
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
}
