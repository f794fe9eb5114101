/*
 * Drives the general settings window through its own controls and checks what ends up in the
 * settings files, in the running program's settings and in the header of a report. A typical test
 * stores values with guardar, queues the answers for the message boxes in dialogos, runs a lambda
 * on the open window through abrir, and reads the files back with noArquivo. Answers have to be
 * queued before abrir, because the boxes come up while the window is still open. Globals such as
 * TamanhoDaFonte hold the settings in force, so comparing them with the files tells a saved change
 * from one that lives only in the window. The last test instead opens four windows by command and
 * measures their layout.
 */
#include "AmbienteDeConfiguracoes.h"
#include "Comum/RelatorioRTF.h"
#include "Configuracoes/ConfigGerais.h"
#include "JanelaModal.h"
#include "TemposDasDicas.h"

#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QScrollArea>

using C = Configuracoes::Chave;

class ConfigGeraisTeste : public AmbienteDeConfiguracoes
{
protected:
    // The colour picker is installed through a static call and would outlive the test that set it.
    // One test's picker captures a local list by reference, so it must be gone before another test
    // can open the window and call it.
    void TearDown() override
    {
        TFormConfigGerais::definirEscolhaDeCor({});
        AmbienteDeConfiguracoes::TearDown();
    }
    // Ties the base helper to this window's command and to its global pointer. The work on the
    // window belongs inside acao; the tests check files and globals after this returns.
    void abrir(std::function<void(TFormConfigGerais *)> acao)
    {
        AmbienteDeConfiguracoes::abrir<TFormConfigGerais>(QStringLiteral("Confgerais1"), FormConfigGerais, acao);
    }
    // Writes values into the files and reads them as at start.
    void guardar(const QList<std::pair<C, QString>> &valores)
    {
        // A failed ASSERT leaves only this helper, not the test that called it: the failure is
        // recorded, but the test runs on with whatever was in the files before.
        ASSERT_TRUE(Configuracoes::gravar(valores));
        // The reading has to follow the write, since it is what brings the stored values into the
        // globals that the window is filled from.
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        Configuracoes::RestauraConfiguracoesLocais(1002, 690);
    }
    // An installed font other than the default, so that a font choice can be seen.
    static QString outraFonte()
    {
        // Names with a bracket are skipped because Qt adds the foundry that way, as in "Family
        // [Foundry]", and such a name need not come back unchanged from a font box. With no
        // suitable font the result is empty, so callers assert on it before use.
        for (const QString &f : QFontDatabase::families())
            if (f != QStringLiteral("Calibri") && !f.contains(QLatin1Char('[')))
                return f;
        return {};
    }
    // Builds just the opening of a report from the globals in force at the time of the call. It
    // shows what a report made now would carry, with no window involved.
    static QString cabecalhoDoLaudo()
    {
        TRelatorioRTF r;
        r.Insere_Parametros_Iniciais_do_Texto();
        return r.RTF_String;
    }
};

// Every key the window writes: the 34 of "ConfiguracoesGerais" and the two local switches.
// clang-format off
const C kChavesDaJanela[] = {
    C::NomeDaFonte, C::EspacamentoEntreLinhas, C::TamanhoDaFonte, C::NomeDaFonteTitulo, C::TamanhoDaFonteTitulo,
    C::ConclusaoPreferida, C::ConclusaoMaiusculas, C::ConclusaoNegrito, C::TextoDaConclusaoEmNegrito,
    C::TextoDaConclusaoEmMaiusculas, C::ConclusaoDoisPontos, C::Conclusao_dentro_de_Tabela, C::TituloNegrito,
    C::TituloItalico, C::LaudoEmItalico, C::TituloCentralizado, C::TituloSublinhado, C::ConfigReiniciarFormulario,
    C::TituloMaiusculas, C::CorDoTituloEmRGB, C::CorDoLaudoEmRGB, C::CorDaConclusaoEmRGB,
    C::TerminologiaPreferidaEcogenicidade, C::IniciarParagrafosComTab, C::PreVizualizarLaudo,
    C::UnidadeAUsarNosFormularios, C::UnidadeAUsarParaVolumes, C::AtivarRodaDoMouseNosControlesNumericos,
    C::UsarRTFLineAoInvesDePar, C::Inserir_Tags_no_Laudo, C::CopiarEmHTML, C::CodificacaoHTML,
    C::VelmoraEmModoParalelo, C::TextoJustificado, C::LembrarTamanhoDaJanela, C::Imprimir_com_modo_alternativo,
};
// clang-format on

TEST_F(ConfigGeraisTeste, AbrirEFecharSemMexerNaoPerguntaNemGrava)
{
    // Nothing was stored beforehand, so all that the window shows here comes from the built-in
    // defaults.
    abrir([](TFormConfigGerais *j) {
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Velmora - Configurações Gerais"));
        EXPECT_EQ(TemposDasDicas::espera(), 250);
        EXPECT_EQ(TemposDasDicas::exibicao(), 25000);
        EXPECT_EQ(j->btGravarConfiguracoesGerais->text(), QStringLiteral("Gravar e fechar"));
        EXPECT_FALSE(j->Configuracoes_foram_alteradas);
        EXPECT_TRUE(controle<QRadioButton>(j, "rbConfigGeraisAnecogenico")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rb12Titulo")->isChecked());
        EXPECT_EQ(j->cbEspacamentoEntreLinhas->currentText(), QStringLiteral("1,15 pt (padrão)"));
        // Both controls depend on another one: the encoding list on the HTML tags check box and
        // the free text on its radio button. Both of those start off.
        EXPECT_FALSE(j->cbCodificacaoHTML->isEnabled());
        EXPECT_FALSE(j->edtOutraExpressao->isEnabled());
        // The result tells whether the window really closed. With nothing edited it must close at
        // once, without a question.
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
    // Opening a window on defaults must not create either file; only a confirmed save may.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("local.cfg"))));
    EXPECT_EQ(piscadas, 0);
}

// Stored values other than the defaults: the window shows each one and a save without a change
// writes each one back, the local switches into "local.cfg".
TEST_F(ConfigGeraisTeste, CadaControleDevolveOValorDaSuaChave)
{
    const QString fonte = outraFonte();
    // With no second font installed, the window could show the default and still pass, so the test
    // stops here.
    ASSERT_FALSE(fonte.isEmpty());
    // clang-format off
    const QList<std::pair<C, QString>> valores = {
        {C::NomeDaFonte, fonte}, {C::EspacamentoEntreLinhas, QStringLiteral("480")}, {C::TamanhoDaFonte, QStringLiteral("9")},
        {C::NomeDaFonteTitulo, fonte}, {C::TamanhoDaFonteTitulo, QStringLiteral("16")},
        {C::ConclusaoPreferida, QStringLiteral("Impressão Diagnóstica")}, {C::ConclusaoMaiusculas, QStringLiteral("false")},
        {C::ConclusaoNegrito, QStringLiteral("false")}, {C::TextoDaConclusaoEmNegrito, QStringLiteral("true")},
        {C::TextoDaConclusaoEmMaiusculas, QStringLiteral("true")}, {C::ConclusaoDoisPontos, QStringLiteral("false")},
        {C::Conclusao_dentro_de_Tabela, QStringLiteral("true")}, {C::TituloNegrito, QStringLiteral("false")},
        {C::TituloItalico, QStringLiteral("true")}, {C::LaudoEmItalico, QStringLiteral("true")},
        {C::TituloCentralizado, QStringLiteral("false")}, {C::TituloSublinhado, QStringLiteral("true")},
        {C::ConfigReiniciarFormulario, QStringLiteral("semiauto")}, {C::TituloMaiusculas, QStringLiteral("false")},
        {C::CorDoTituloEmRGB, QStringLiteral("255")}, {C::CorDoLaudoEmRGB, QStringLiteral("65280")},
        {C::CorDaConclusaoEmRGB, QStringLiteral("16711680")}, {C::TerminologiaPreferidaEcogenicidade, QStringLiteral("anecoide")},
        {C::IniciarParagrafosComTab, QStringLiteral("true")}, {C::PreVizualizarLaudo, QStringLiteral("false")},
        {C::UnidadeAUsarNosFormularios, QStringLiteral("cm")}, {C::UnidadeAUsarParaVolumes, QStringLiteral("ml")},
        {C::AtivarRodaDoMouseNosControlesNumericos, QStringLiteral("true")}, {C::UsarRTFLineAoInvesDePar, QStringLiteral("true")},
        {C::Inserir_Tags_no_Laudo, QStringLiteral("true")}, {C::CopiarEmHTML, QStringLiteral("true")},
        {C::CodificacaoHTML, QStringLiteral("Ansi literal")}, {C::VelmoraEmModoParalelo, QStringLiteral("false")},
        {C::TextoJustificado, QStringLiteral("false")}, {C::LembrarTamanhoDaJanela, QStringLiteral("false")},
        {C::Imprimir_com_modo_alternativo, QStringLiteral("true")},
    };
    // clang-format on
    guardar(valores);
    // Answers the one question that the direct call to Gravar raises further down.
    dialogos->responder(Dialogos::mrYes);
    abrir([&](TFormConfigGerais *j) {
        EXPECT_EQ(j->JvFontComboBoxLaudo->currentText(), fonte);
        // Spacing is stored at 240 for one line, so 480 / 240 shows as 2,00 and the default 276 /
        // 240 as 1,15.
        EXPECT_EQ(j->cbEspacamentoEntreLinhas->currentText(), QStringLiteral("2,00 pt"));
        EXPECT_TRUE(controle<QRadioButton>(j, "rb9")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rb16Titulo")->isChecked());
        EXPECT_TRUE(j->rbImpressaoDiagnostica->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rbConfigGeraisReiniciarSemiAutomatico")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rbConfigGeraisAnecoideSemAcento")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rbUsarCmNoFormulario")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rbUsarMlNosVolumes")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rbVelmoraEmModoIndependente")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rbTextoAlinhadoAEsquerda")->isChecked());
        EXPECT_TRUE(j->cbCodificacaoHTML->isEnabled());
        EXPECT_EQ(j->cbCodificacaoHTML->currentText(), QStringLiteral("Ansi literal"));
        EXPECT_FALSE(controle<QCheckBox>(j, "chbLembrarTamanhoDaJanela")->isChecked());
        EXPECT_TRUE(controle<QCheckBox>(j, "chbImprimir_com_modo_alternativo")->isChecked());
        // A colour is stored as red + green * 256 + blue * 65536. The report colour 65280 is 255 *
        // 256, which is pure green.
        EXPECT_EQ(j->Shape2->palette().color(QPalette::Window), QColor(0, 255, 0));
        // Filling the controls from stored values must not count as an edit, even though these
        // values differ from the defaults; otherwise each opening would end in a question.
        EXPECT_FALSE(j->Configuracoes_foram_alteradas);
        // A save without any change still writes every key when confirmed.
        j->Gravar();
    });
    // Compares the exact stored text of each key. A control that showed the right choice but wrote
    // another spelling of it would fail here, and the key's name is printed to tell which one.
    for (const auto &[chave, valor] : valores)
        EXPECT_EQ(noArquivo(chave), valor) << Configuracoes::item(chave).nome;
    EXPECT_EQ(dialogos->perguntas().first().texto, QStringLiteral("Gravar as alterações efetuadas?"));
    EXPECT_EQ(dialogos->perguntas().first().titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(dialogos->perguntas().first().padrao, int(Dialogos::mrNo));
    // The main window re-read, cleared the exams' flags, showed itself again and kept one editor.
    EXPECT_EQ(indicadoresLimpos, 1);
    EXPECT_EQ(piscadas, 1);
    EXPECT_EQ(editoresOcultados, 1);
}

// Starts without a settings file on purpose. Keys already in a file keep their lines, so only a
// new file shows the order in which the window itself writes them.
TEST_F(ConfigGeraisTeste, MudarOsControlesGravaOsNovosValoresNaOrdemDoArquivo)
{
    dialogos->responder(Dialogos::mrYes);
    abrir([](TFormConfigGerais *j) {
        controle<QRadioButton>(j, "rb10")->setChecked(true);
        controle<QRadioButton>(j, "rbConfigGeraisAnecoico")->setChecked(true);
        controle<QCheckBox>(j, "chbTituloNegrito")->setChecked(false);
        controle<QCheckBox>(j, "chbLembrarTamanhoDaJanela")->setChecked(false);
        j->rbOutraExpressao->setChecked(true);
        EXPECT_TRUE(j->edtOutraExpressao->isEnabled());
        j->edtOutraExpressao->setText(QStringLiteral("Hipótese diagnóstica"));
        j->chbInserirTagsHTML->setChecked(true);
        EXPECT_TRUE(j->cbCodificacaoHTML->isEnabled());
        // Index 2 is the entry stored as "Unicode literal", which ties the order of the list to
        // the stored texts.
        j->cbCodificacaoHTML->setCurrentIndex(2);
        EXPECT_TRUE(j->Configuracoes_foram_alteradas);
        j->btGravarConfiguracoesGerais->click();
    });
    // The globals hold the new values because a successful save reads the settings again; the
    // window never assigns them while it is being edited.
    EXPECT_EQ(TamanhoDaFonte, QStringLiteral("10"));
    EXPECT_EQ(TerminologiaPreferidaEcogenicidade, QStringLiteral("anecóico"));
    EXPECT_EQ(TituloNegrito, QStringLiteral("false"));
    EXPECT_EQ(ConclusaoPreferida, QStringLiteral("Hipótese diagnóstica"));
    EXPECT_EQ(CodificacaoHTML, QStringLiteral("Unicode literal"));
    EXPECT_EQ(LembrarTamanhoDaJanela, QStringLiteral("false"));
    // This switch goes to "local.cfg", so it is checked apart and must not appear among the 34
    // keys counted below.
    EXPECT_EQ(noArquivo(C::LembrarTamanhoDaJanela), QStringLiteral("false"));
    // The section holds the 34 keys in the order the window has always written them.
    const QString texto = QString::fromUtf8(arquivoDeConfiguracoes());
    QStringList chaves;
    // Section headers start with a bracket and are dropped. Of the other lines only the part
    // before the first equals sign is kept, so a value holding one does no harm.
    for (const QString &linha : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (!linha.startsWith(QLatin1Char('[')))
            chaves.append(linha.section(QLatin1Char('='), 0, 0));
    // Has to be an ASSERT: the access to position 17 below would run past the end of a shorter
    // list.
    ASSERT_EQ(chaves.size(), 34);
    EXPECT_EQ(chaves.first(), QStringLiteral("NomeDaFonte"));
    EXPECT_EQ(chaves.at(17), QStringLiteral("ConfigReiniciarFormulario"));
    EXPECT_EQ(chaves.last(), QStringLiteral("TextoJustificado"));
}

TEST_F(ConfigGeraisTeste, NaoAoFecharNaoGravaNadaNemMudaAsConfiguracoes)
{
    // Stands in for the colour dialog, which would otherwise wait for a user. It gives the same
    // red whatever colour it is opened with.
    TFormConfigGerais::definirEscolhaDeCor([](const QColor &, QWidget *) { return QColor(200, 0, 0); });
    dialogos->responder(Dialogos::mrNo);
    abrir([](TFormConfigGerais *j) {
        controle<QCheckBox>(j, "chbTituloItalico")->setChecked(true);
        clicar(j, "btnEscolherCorDoTitulo");
        // Red is the lowest part of the stored number, so 200 + 0 * 256 + 0 * 65536 is simply 200.
        // The window already holds it here, before any save.
        EXPECT_EQ(j->corDoTitulo(), QStringLiteral("200"));
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    // Comparing the whole list also proves that no other box came up. It is an ASSERT because the
    // checks below make sense only if "No" was really given to this question.
    ASSERT_EQ(dialogos->textos(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    // Nothing of the working copy reached the running program: a report made now has the old colour.
    EXPECT_EQ(CorDoTituloEmRGB, QStringLiteral("0"));
    EXPECT_EQ(TituloItalico, QStringLiteral("false"));
    // The first colour after the empty entry is the title's. The text ends there, so the check
    // does not depend on the colours that follow.
    EXPECT_TRUE(cabecalhoDoLaudo().contains(QStringLiteral("{\\colortbl ;\\red0\\green0\\blue0;")));
    EXPECT_EQ(piscadas, 0);
}

TEST_F(ConfigGeraisTeste, CoresEFonteGravadasChegamAoLaudo)
{
    const QString fonte = outraFonte();
    ASSERT_FALSE(fonte.isEmpty());
    QList<QColor> iniciais;
    // One function serves the three colour buttons and tells them apart by the number of calls so
    // far: the title gets 10, 20, 30, the text is cancelled, and the conclusion gets 1, 2, 3.
    TFormConfigGerais::definirEscolhaDeCor([&](const QColor &inicial, QWidget *) -> std::optional<QColor> {
        // Added before the size is tested, so the first call sees a size of 1.
        iniciais.append(inicial);
        if (iniciais.size() == 2)
            return std::nullopt; // cancelled
        return iniciais.size() == 1 ? QColor(10, 20, 30) : QColor(1, 2, 3);
    });
    dialogos->responder(Dialogos::mrYes);
    abrir([&](TFormConfigGerais *j) {
        clicar(j, "btnEscolherCorDoTitulo");
        clicar(j, "btnEscolherCorDoTexto"); // cancelled: nothing changes
        EXPECT_EQ(j->corDoLaudo(), QStringLiteral("0"));
        clicar(j, "btnEscolherCorDaConclusao");
        EXPECT_EQ(j->Shape1->palette().color(QPalette::Window), QColor(10, 20, 30));
        j->JvFontComboBoxLaudo->setCurrentFont(QFont(fonte));
        j->btGravarConfiguracoesGerais->click();
    });
    // The picker opens with the colour it last returned in this window, black at first.
    EXPECT_EQ(iniciais, (QList<QColor>{Qt::black, QColor(10, 20, 30), QColor(10, 20, 30)}));
    // 10 + 5120 + 1966080 gives 1971210. Swapping red and blue would give another number, which is
    // why the three parts differ.
    EXPECT_EQ(noArquivo(C::CorDoTituloEmRGB), QString::number(10 + 20 * 256 + 30 * 65536));
    EXPECT_EQ(noArquivo(C::CorDaConclusaoEmRGB), QString::number(1 + 2 * 256 + 3 * 65536));
    const QString cabecalho = cabecalhoDoLaudo();
    // The empty entry before the first semicolon is RTF's automatic colour. After it come title,
    // text and conclusion in that order, and the text stays black because its choice was
    // cancelled.
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("{\\colortbl ;\\red10\\green20\\blue30;\\red0\\green0\\blue0;\\red1\\green2\\blue3;}")))
        << cabecalho.toStdString();
    // The semicolon closes the font's entry, so a longer name that merely begins with the chosen
    // one does not match.
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("\\fcharset0 ") + fonte + QLatin1Char(';'))) << cabecalho.toStdString();
}

// Stored values that no control offers must still give a usable window, and a save then writes
// what the window shows. The title colour -16777201 is -16777216 + 15: its three low bytes hold
// just 15, so it shows as red 15 with no green or blue.
TEST_F(ConfigGeraisTeste, ValoresForaDaListaEEntradasLivres)
{
    // clang-format off
    guardar({{C::EspacamentoEntreLinhas, QStringLiteral("240")}, {C::TamanhoDaFonte, QStringLiteral("13")},
             {C::TamanhoDaFonteTitulo, QStringLiteral("13")}, {C::NomeDaFonte, QStringLiteral("Fonte Que Nao Existe")},
             {C::NomeDaFonteTitulo, QStringLiteral("Times New Roman")},
             {C::ConclusaoPreferida, QStringLiteral("Parecer")}, {C::TerminologiaPreferidaEcogenicidade, QStringLiteral("outra")},
             {C::CodificacaoHTML, QStringLiteral("UTF-16")}, {C::CorDoLaudoEmRGB, QStringLiteral("azul")},
             {C::CorDoTituloEmRGB, QStringLiteral("-16777201")}});
    // clang-format on
    dialogos->responder(Dialogos::mrYes);
    abrir([](TFormConfigGerais *j) {
        EXPECT_EQ(j->cbEspacamentoEntreLinhas->currentText(), QStringLiteral("1,00 pt"));
        // There is no button for 13. Both sizes go to 14 and not back to the default 12.
        EXPECT_TRUE(controle<QRadioButton>(j, "rb14")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rb14Titulo")->isChecked());
        // The text font is not installed and falls back to the default. The title font below gets
        // other treatment, as the stored result at the end shows.
        EXPECT_EQ(j->JvFontComboBoxLaudo->currentText(), QStringLiteral("Calibri"));
        // An unknown conclusion is not an error: it is taken as the user's own expression and goes
        // to the free text field.
        EXPECT_TRUE(j->rbOutraExpressao->isChecked());
        EXPECT_TRUE(j->edtOutraExpressao->isEnabled());
        EXPECT_EQ(j->edtOutraExpressao->text(), QStringLiteral("Parecer"));
        EXPECT_TRUE(controle<QRadioButton>(j, "rbConfigGeraisAnecogenico")->isChecked());
        // "azul" is not a number, so the swatch shows black. Showing black does not make it the
        // value to save.
        EXPECT_EQ(j->Shape2->palette().color(QPalette::Window), QColor(Qt::black));
        // Limited to its red, green and blue bytes.
        EXPECT_EQ(j->Shape1->palette().color(QPalette::Window), QColor(15, 0, 0));
        j->cbEspacamentoEntreLinhas->setCurrentText(QStringLiteral("1,2 pt"));
        // The radio button for the free text stays checked, so the save stores an empty conclusion
        // instead of going back to a listed one.
        j->edtOutraExpressao->clear();
        j->btGravarConfiguracoesGerais->click();
    });
    // The typed 1,2 is not converted, which would give 1.2 * 240 = 288. The file gets the default
    // 276, that is 1.15 * 240.
    EXPECT_EQ(noArquivo(C::EspacamentoEntreLinhas), QStringLiteral("276"));
    // The save writes the button on show, so the stored 13 becomes 14 although nobody touched the
    // size.
    EXPECT_EQ(noArquivo(C::TamanhoDaFonte), QStringLiteral("14"));
    EXPECT_EQ(noArquivo(C::TamanhoDaFonteTitulo), QStringLiteral("14"));
    EXPECT_EQ(noArquivo(C::NomeDaFonte), QStringLiteral("Calibri"));
    // A Windows font this machine lacks is kept: the reports are read where it exists.
    EXPECT_EQ(noArquivo(C::NomeDaFonteTitulo), QStringLiteral("Times New Roman"));
    EXPECT_EQ(noArquivo(C::ConclusaoPreferida), QString());
    // The unknown word is replaced by the text of the button that the window fell back to.
    EXPECT_EQ(noArquivo(C::TerminologiaPreferidaEcogenicidade), QStringLiteral("anecogênico"));
    EXPECT_EQ(noArquivo(C::CodificacaoHTML), QStringLiteral("Unicode"));
    // An untouched colour keeps its stored text.
    EXPECT_EQ(noArquivo(C::CorDoLaudoEmRGB), QStringLiteral("azul"));
}

// The stored values touch both files, as two of the keys belong in "local.cfg". A reset that
// forgot the local switches would fail in the loop at the end.
TEST_F(ConfigGeraisTeste, ResetarEGravarEscreveOsPadroes)
{
    // clang-format off
    guardar({{C::TamanhoDaFonte, QStringLiteral("9")}, {C::CorDoLaudoEmRGB, QStringLiteral("255")},
             {C::ConclusaoPreferida, QStringLiteral("Parecer")}, {C::CopiarEmHTML, QStringLiteral("true")},
             {C::CodificacaoHTML, QStringLiteral("Ansi")}, {C::LembrarTamanhoDaJanela, QStringLiteral("false")},
             {C::Imprimir_com_modo_alternativo, QStringLiteral("true")}, {C::VelmoraEmModoParalelo, QStringLiteral("false")}});
    // clang-format on
    dialogos->responder(Dialogos::mrYes);
    abrir([](TFormConfigGerais *j) {
        j->btResetarConfiguracoesGerais->click();
        // A reset counts as an edit. Without the flag, closing would ask nothing and the defaults
        // would be lost.
        EXPECT_TRUE(j->Configuracoes_foram_alteradas);
        EXPECT_TRUE(j->edtOutraExpressao->text().isEmpty());
        // The reset unchecks the HTML tags box, and the list that depends on it must follow.
        EXPECT_FALSE(j->cbCodificacaoHTML->isEnabled());
        // Reset changes the window only.
        EXPECT_EQ(CorDoLaudoEmRGB, QStringLiteral("255"));
        EXPECT_TRUE(fecharPelaCaixa(j)); // the closing question saves
    });
    // Goes through all the window's keys, not only the eight changed above, so a control left out
    // of the reset shows up by name.
    for (C c : kChavesDaJanela)
        EXPECT_EQ(noArquivo(c), Configuracoes::padrao(c)) << Configuracoes::item(c).nome;
}

// The five answers pair up with the steps below: "Yes" and OK for the save button and its error,
// "Yes" and OK for the first attempt to close and its error, then "No" for the second attempt. An
// extra or missing box would shift all the later ones.
TEST_F(ConfigGeraisTeste, FalhaAoGravarMantemAJanelaAbertaComAsEdicoes)
{
    // A link where the settings file should be: nothing is written through it.
    ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/Velmora_US.ini"), caminho(QStringLiteral("Velmora_US.ini"))));
    // Queued answers serve every box in turn, the error boxes' OK included.
    for (int r : {Dialogos::mrYes, Dialogos::mrOk, Dialogos::mrYes, Dialogos::mrOk, Dialogos::mrNo})
        dialogos->responder(r);
    abrir([this](TFormConfigGerais *j) {
        controle<QRadioButton>(j, "rb11")->setChecked(true);
        j->btGravarConfiguracoesGerais->click();
        // Ends the lambda if the window has closed after all, since the lines below go on working
        // with it.
        ASSERT_TRUE(j->isVisible());
        EXPECT_TRUE(controle<QRadioButton>(j, "rb11")->isChecked());
        EXPECT_TRUE(j->Configuracoes_foram_alteradas);
        // The settings in force change only after a write that succeeded, so the default 12 must
        // still be there while the window shows 11.
        EXPECT_EQ(TamanhoDaFonte, QStringLiteral("12"));
        // Closing asks again; a failure keeps it open once more, and "Não" lets it go.
        EXPECT_FALSE(fecharPelaCaixa(j));
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    const QStringList textos = dialogos->textos();
    // Guards the access by position below, and prints all the texts to show which box was extra or
    // missing.
    ASSERT_EQ(textos.size(), 5) << textos.join(QStringLiteral(" // ")).toStdString();
    // Position 0 is the question and position 1 the first error box.
    EXPECT_TRUE(textos.at(1).startsWith(QStringLiteral("Não foi possível gravar as configurações:"))) << textos.at(1).toStdString();
    EXPECT_EQ(piscadas, 0);
    EXPECT_EQ(TamanhoDaFonte, QStringLiteral("12"));
    EXPECT_TRUE(log().contains(QStringLiteral("Erro: "))) << log().toStdString();
}

// A save covers two files, and a failure in the second must undo the first. Choosing 11 over the
// stored 12 makes a save left half done visible. The answers are "Yes" to the save, OK to its
// error and "No" on closing.
TEST_F(ConfigGeraisTeste, FalhaNoArquivoLocalDesfazOArquivoDeConfiguracoes)
{
    // The settings file can be written, "local.cfg" cannot: neither changes, nor does memory.
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesGerais]\r\nTamanhoDaFonte=12\r\n");
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    // Taken as raw bytes, so the comparison at the end also notices changed line ends or added
    // keys, not just another size.
    const QByteArray antes = lerArquivo(QStringLiteral("Velmora_US.ini"));
    ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/local.cfg"), caminho(QStringLiteral("local.cfg"))));
    for (int r : {Dialogos::mrYes, Dialogos::mrOk, Dialogos::mrNo})
        dialogos->responder(r);
    abrir([this](TFormConfigGerais *j) {
        controle<QRadioButton>(j, "rb11")->setChecked(true);
        j->btGravarConfiguracoesGerais->click();
        EXPECT_TRUE(j->isVisible());
        EXPECT_TRUE(controle<QRadioButton>(j, "rb11")->isChecked());
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    // Unlike at, value gives an empty text when the list is too short, so a missing error box
    // fails the check instead of stopping the run.
    EXPECT_TRUE(dialogos->textos().value(1).startsWith(QStringLiteral("Não foi possível gravar as configurações:")))
        << dialogos->textos().join(QStringLiteral(" // ")).toStdString();
    EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), antes);
    EXPECT_EQ(TamanhoDaFonte, QStringLiteral("12"));
    EXPECT_EQ(piscadas, 0);
}

// A settings file that could not be read is never written by "Não"; "Sim" keeps it aside, whole,
// and writes the window's settings in a new file.
TEST_F(ConfigGeraisTeste, ArquivoIlegivelSoEhSubstituidoPelaGravacaoConfirmada)
{
    // The literal macro takes the length from the array, so the bytes from the NUL onwards are
    // kept. The size 14 stands before them: a reader that used the part it understood would give
    // 14 instead of 12.
    const QByteArray ilegivel = QByteArrayLiteral("[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\n\0\x7f");
    gravarArquivo(QStringLiteral("Velmora_US.ini"), ilegivel);
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(TamanhoDaFonte, QStringLiteral("12")) << "the built-in size, not the unreadable file's";
    // Lists the folder anew at each call, since it is used both before and after the file is
    // replaced. The pattern leaves the middle of the name open.
    const auto guardados = [&] { return QDir(pasta()).entryList({QStringLiteral("Velmora_US.ini.*.danificado")}, QDir::Files); };
    // "No" has to come first: it must find the unreadable file still in place, while "Yes"
    // replaces it.
    for (const int resposta : {int(Dialogos::mrNo), int(Dialogos::mrYes)}) {
        SCOPED_TRACE(resposta);
        // Drops the texts of the round before, so that each round can expect exactly one question.
        dialogos->limpar();
        dialogos->responder(resposta);
        abrir([](TFormConfigGerais *j) {
            // After "No" the size in force is still 12, so choosing 10 is an edit again in the
            // second round and brings up the question.
            controle<QRadioButton>(j, "rb10")->setChecked(true);
            EXPECT_TRUE(fecharPelaCaixa(j));
        });
        EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
        if (resposta == Dialogos::mrNo) {
            EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), ilegivel);
            EXPECT_TRUE(guardados().isEmpty());
        }
    }
    EXPECT_EQ(noArquivo(C::TamanhoDaFonte), QStringLiteral("10"));
    // Exactly one copy, made by "Yes" alone. The ASSERT also protects the call to first below.
    ASSERT_EQ(guardados().size(), 1);
    EXPECT_EQ(lerArquivo(guardados().first()), ilegivel);
}

// At the size each program settings window opens with, every group box stands whole inside the
// scroll box's view: the view scrolls only up and down, so a box cut at the right would hide its
// right border and what stands there.
TEST_F(ConfigGeraisTeste, CadaGrupoInteiroNoTamanhoComQueAbre)
{
    for (const char *comando : {"Confgerais1", "ConfiguraesdeIntermet1", "ConfiguraesdoEditordetexto1", "ConfiguraesAvanadas1"}) {
        SCOPED_TRACE(comando);
        // Stays false if no window opens. Without it the test would pass with nothing measured.
        bool vista = false;
        // Registered before the command runs, because the window opens during that call and has to
        // be measured and closed while it is open.
        const auto espera = quandoAbrirJanela([&](QDialog *janela) {
            vista = true;
            auto *caixa = findByName<QScrollArea>(janela, QStringLiteral("ScrollBox1"));
            ASSERT_NE(caixa, nullptr);
            // The viewport is the part that can be seen, whereas the widget below holds the whole
            // content, which may be larger.
            QWidget *area = caixa->viewport();
            for (QGroupBox *g : caixa->widget()->findChildren<QGroupBox *>()) {
                // A hidden box cuts nothing off, and its position need not be up to date.
                if (!g->isVisibleTo(janela))
                    continue;
                // Puts the box in the view's coordinates. QRect's right is left + width - 1, so in
                // a view 500 wide a box at 10 with width 490 ends at 499 and passes, while one
                // pixel more fails.
                const QRect naVista(g->mapTo(area, QPoint(0, 0)), g->size());
                EXPECT_TRUE(naVista.left() >= 0 && naVista.right() < area->width())
                    << g->title().toStdString() << ": " << naVista.left() << " a " << naVista.right() << ", a vista tem " << area->width()
                    << " (janela " << janela->width() << ")";
            }
            EXPECT_TRUE(fecharPelaCaixa(janela));
        });
        EXPECT_TRUE(TComandos::executar(QLatin1String(comando)));
        EXPECT_TRUE(vista);
    }
}
