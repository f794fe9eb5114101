/*
 * Drives reports from their RTF string through the hand-off into the editor and the clipboard, and
 * checks what each ends up holding. The fixture gives a test a freshly created main form and known
 * settings; the form's report object is filled first, then Copia_rtf_string_para_o_Clipboard
 * delivers it under an exam code. Letterhead and closing texts are read from files the test writes
 * beforehand, and the settings are globals, so both have to be in place before the hand-off. Hooks
 * on the form stand in for the keyboard and the clipboard where a test needs to steer them.
 */
#include "AmbienteDeTeste.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Comum/TabelaRTF.h"
#include "Editor/WPRichText.h"
#include "Excecoes.h"
#include "JanelaModal.h"
#include "Janelas/form_AvisoLegal.h"
#include "Localizar.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_HTML.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "PassosDoDesfazer.h"
#include "Principal/SDIMAIN.h"
#include "TextoOculto.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Arranges the click on the agreement button for the moment the notice opens; the caller holds the
// returned object while the form starts up.
EsperaDeJanela responderAvisoLegal()
{
    return quandoAbrirJanela<TFormAvisoLegal>([](TFormAvisoLegal *aviso) { aviso->btnConcordo->click(); });
}

// clang-format off
const char *const kMeses[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                              "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
// clang-format on

QString hojePorExtenso()
{
    // The day is padded to two digits and the month, counted from 1 by QDate, is shifted to index
    // the table from 0: 5 March 2024 gives kMeses[2] and "05 de março de 2024".
    const QDate d = QDate::currentDate();
    return QStringLiteral("%1 de %2 de %3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(kMeses[d.month() - 1])).arg(d.year());
}

QString hoje()
{
    // Capital MM is the month in Qt's format, mm would be minutes; 5 March 2024 gives
    // "05/03/2024".
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Owns the form under test and brings settings, keyboard state and clipboard to a known start. A
// test changes settings in its own body, after SetUp, because SetUp loads the INI values over
// whatever was there.
class EntregaDoLaudoTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        // Set before the form is built, so that whatever looks up the runtime directory from here
        // on gets a path under the test's temporary directory and not the user's session.
        qputenv("XDG_RUNTIME_DIR", (m_temp.path() + QStringLiteral("/run")).toUtf8());
        // The settings are globals shared by the whole process, so they are reset here and again
        // in TearDown.
        Configuracoes::reiniciar();
        m_principal = std::make_unique<TFormPrincipal>(QStringList{QStringLiteral("Velmora_US")});
        // Named so that it lives through FormCreate; an unnamed result would be destroyed at the
        // end of its own statement, before the notice could open.
        const auto aviso = responderAvisoLegal();
        m_principal->FormCreate();
        p = m_principal.get();
        // The settings the hand-off reads, as a fresh installation has them.
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        // These come after the INI has been read, or the read would replace them. They are strings
        // compared by exact text, not booleans: further down, "True" does not count as "true".
        InserirCabecalhosNosLaudos = QStringLiteral("false");
        VelmoraEmModoParalelo = QStringLiteral("true");
        CopiarEmHTML = QStringLiteral("false");
        UsarRTFLineAoInvesDePar = QStringLiteral("false");
        PreVizualizarLaudo = QStringLiteral("true");
        // Reports no key held, so the real keyboard cannot bring up the raw RTF window in the
        // middle of a test; the Ctrl+Shift test puts in its own answer.
        p->teclasModificadoras = [] { return Qt::KeyboardModifiers(); };
        // A marker text: finding it later means the clipboard was left alone, finding nothing
        // means it was emptied.
        QGuiApplication::clipboard()->setText(QStringLiteral("anterior"));
    }
    void TearDown() override
    {
        // The form goes first, while the settings and the base fixture's environment still stand.
        // From here p no longer points to a live object.
        m_principal.reset();
        Configuracoes::reiniciar();
        AmbienteDeTeste::TearDown();
    }

    // Reads the file afresh at each call, so it includes what the latest hand-off wrote.
    QString log() const { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); }

    // A short report built by the generators' steps: "Exame normal." and the hidden tag.
    void gerarLaudo(const QString &corpo = QStringLiteral("Exame normal."))
    {
        // The first step starts the string over, which is why a second call gives a report without
        // the first one's text. The steps leave the outer RTF group open and the last line closes
        // it. The body is inserted as raw RTF, so a caller may pass commands such as "\par" or
        // "\'e1" in it.
        TRelatorioRTF &r = p->Relatorio;
        r.Insere_Parametros_Iniciais_do_Texto();
        r.Insere_Parametros_Iniciais_do_Texto_do_Laudo();
        r.RTF_String += QStringLiteral("\\qj\\cf2 ") + corpo;
        r.Insere_Tags_no_Texto(QStringLiteral(" #normal"));
        r.RTF_String += QLatin1Char('}');
    }

    QString visivel() const { return p->WPRichText1->textoVisivel(); }
    // The clipboard keeps ownership of this object and may replace it on the next change, so it is
    // fetched again after a hand-off instead of being kept.
    const QMimeData *clipboard() const { return QGuiApplication::clipboard()->mimeData(); }

    std::unique_ptr<TFormPrincipal> m_principal;
    // A plain alias of m_principal that owns nothing; set in SetUp once FormCreate has returned.
    TFormPrincipal *p = nullptr;
};

TEST_F(EntregaDoLaudoTeste, CabecalhoLaudoEncerramentoEOcultosNoEditorENaMemoria)
{
    InserirCabecalhosNosLaudos = QStringLiteral("true");
    // The variables are written in both cases because they are matched without regard to case. The
    // short name is also the beginning of the long one: filling it first inside
    // %DATA_AUTOMATICA_POR_EXTENSO would leave "_POR_EXTENSO" behind the date, which the full
    // comparison below would catch.
    gravarArquivo(QStringLiteral("VELMORA.PRE"),
                  "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\header\\pard Cabe\\'e7alho %data_automatica\\par}"
                  "\\pard Cl\\'ednica Exemplo, %DATA_AUTOMATICA_POR_EXTENSO}");
    // The closing text is found by exam code: the "ABDOM" passed to the hand-off selects
    // ABDOM.PLD.
    gravarArquivo(QStringLiteral("ABDOM.PLD"), "{\\rtf1\\ansi\\pard Texto final em %data_automatica}");
    gerarLaudo();
    // Values the hand-off must replace, so the state checks further down cannot pass on what was
    // there before.
    p->Ultimo_Tipo_de_Exame = QStringLiteral("OUTRO");
    p->Arquivo_Aberto_no_Editor = QStringLiteral("/tmp/aberto.rtf");

    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));

    // Letterhead, a paragraph started twice, the report, the closing text; the dates filled in.
    EXPECT_EQ(visivel(), QStringLiteral("Clínica Exemplo, ") + hojePorExtenso() + QStringLiteral("\n\nExame normal.\nTexto final em ") + hoje());
    // The tag is in the document, invisible, and kept for saving.
    EXPECT_FALSE(p->WPRichText1->toPlainText().contains(QStringLiteral("#normal")));
    // The space before the tag belongs to the hidden text, so it does not show as a stray blank at
    // the end of the report.
    EXPECT_EQ(TextoOculto::textosOcultos(p->WPRichText1->document()), QStringList{QStringLiteral(" #normal")});
    EXPECT_TRUE(p->WPRichText1->rtfCompleto().contains("#normal"));
    // The letterhead's header came along, with its date.
    EXPECT_TRUE(p->WPRichText1->pagina().cabecalho.contains(QStringLiteral("%1").arg(hoje()))) << p->WPRichText1->pagina().cabecalho.toStdString();
    // The default page.
    EXPECT_EQ(p->WPRichText1->pagina().largura, 11906);
    EXPECT_EQ(p->WPRichText1->pagina().altura, 16838);
    // Page measures are in twips, 1440 to the inch or about 566.93 to the centimetre: 3 cm is
    // 1700.8, rounded to 1701, 2.5 cm is 1417 and 1.25 cm is 709.
    EXPECT_EQ(p->WPRichText1->pagina().margemEsquerda, 1701);
    EXPECT_EQ(p->WPRichText1->pagina().margemSuperior, 1417);
    EXPECT_EQ(p->WPRichText1->pagina().distanciaCabecalho, 709);

    // The clipboard holds the document as RTF, tag included, and its visible text.
    ASSERT_NE(clipboard(), nullptr);
    EXPECT_TRUE(clipboard()->hasFormat(QStringLiteral("text/rtf")));
    // The two formats differ on purpose: RTF keeps the tag so that it survives a paste, while the
    // plain text is just what the reader sees.
    EXPECT_TRUE(clipboard()->data(QStringLiteral("text/rtf")).contains("#normal"));
    EXPECT_TRUE(clipboard()->data(QStringLiteral("text/rtf")).contains("Texto final em"));
    EXPECT_EQ(clipboard()->text(), visivel());

    // Editor state.
    EXPECT_EQ(p->WPRichText1->textCursor().position(), 0);
    EXPECT_FALSE(p->WPRichText1->textCursor().hasSelection());
    EXPECT_EQ(p->Ultimo_Tipo_de_Exame, QStringLiteral("ABDOM"));
    EXPECT_FALSE(p->Salvar_Age_Como_Salvar_Como);
    // The delivered report is a new document, so the path of the file opened earlier must not stay
    // attached to it.
    EXPECT_TRUE(p->Arquivo_Aberto_no_Editor.isEmpty());
    EXPECT_TRUE(p->laudoFoiCopiado());

    // A second hand-off replaces the document whole.
    InserirCabecalhosNosLaudos = QStringLiteral("false");
    // With the letterhead switched off, the page header left by the first hand-off has to go too;
    // replacing the body text alone would keep it.
    gerarLaudo(QStringLiteral("Outro laudo."));
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
    EXPECT_EQ(visivel(), QStringLiteral("Outro laudo.\nTexto final em ") + hoje());
    EXPECT_TRUE(p->WPRichText1->pagina().cabecalho.isEmpty());
}

// A hand-off, with its letterhead, its closing text and the date variables they hold, is one undo
// step over the editor's history: the variables are filled where they stand, the document never
// rebuilt. A word typed, the report, a word typed in it, a second report over the edited one;
// Ctrl+Z act by act down to the start, Ctrl+Y back up.
TEST_F(EntregaDoLaudoTeste, EntregaEhUmPassoSobreAHistoria)
{
    // Each case pairs a letterhead with a closing text. The last one puts the date variable twice
    // in one text, once inside a bold group and once in mixed case, so filling it has to work
    // across formatting and more than once.
    const struct {
        const char *nome;
        const char *timbre; // none when null
        const char *encerramento;
        QString esperado;
    } casos[] = {
        {"sem timbre", nullptr, "{\\rtf1\\ansi\\pard Texto final.}", QStringLiteral("Exame normal.\nTexto final.")},
        {"com timbre", "{\\rtf1\\ansi\\pard Cl\\'ednica Exemplo\\par}", "{\\rtf1\\ansi\\pard Texto final.}",
         QStringLiteral("Clínica Exemplo\n\nExame normal.\nTexto final.")},
        {"%data_automatica_por_extenso no timbre", "{\\rtf1\\ansi\\pard Cl\\'ednica Exemplo, %DATA_AUTOMATICA_POR_EXTENSO\\par}",
         "{\\rtf1\\ansi\\pard Texto final.}",
         QStringLiteral("Clínica Exemplo, ") + hojePorExtenso() + QStringLiteral("\n\nExame normal.\nTexto final.")},
        {"%data_automatica no encerramento", nullptr, "{\\rtf1\\ansi\\pard Texto final em {\\b %data_automatica}, %Data_Automatica.}",
         QStringLiteral("Exame normal.\nTexto final em ") + hoje() + QStringLiteral(", ") + hoje() + u'.'},
    };
    TWPRichText *w = p->WPRichText1;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The setting alone switches the letterhead off: the file written by an earlier case is
        // still on disk when the last case runs without one.
        InserirCabecalhosNosLaudos = caso.timbre ? QStringLiteral("true") : QStringLiteral("false");
        if (caso.timbre)
            gravarArquivo(QStringLiteral("VELMORA.PRE"), caso.timbre);
        gravarArquivo(QStringLiteral("ABDOM.PLD"), caso.encerramento);
        // Cleared before the recorder is created, so that each case's history begins at an empty
        // editor.
        w->limpar();
        PassosDoDesfazer passos(w);
        QTest::keyClicks(w, QStringLiteral("Nota "));
        // Marks the end of one act; the states marked this way are what undo and redo are compared
        // with later.
        passos.depoisDe(QStringLiteral("Nota"));
        gerarLaudo();
        p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
        EXPECT_EQ(visivel(), caso.esperado);
        passos.depoisDe(QStringLiteral("primeiro laudo"));
        // A hand-off leaves the cursor at position 0, so this word lands in front of the delivered
        // text and the second hand-off has an edited document to replace.
        QTest::keyClicks(w, QStringLiteral("Revisado "));
        passos.depoisDe(QStringLiteral("Revisado"));
        gerarLaudo(QStringLiteral("Outro laudo."));
        p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
        // replace() changes the string it is called on, so it works on a copy and the case's own
        // text stays as it was.
        EXPECT_EQ(visivel(), QString(caso.esperado).replace(QStringLiteral("Exame normal."), QStringLiteral("Outro laudo.")));
        passos.depoisDe(QStringLiteral("segundo laudo"));
        QStringList falhas;
        const QList<int> teclas = passos.desfazerERefazer(&falhas);
        // Four acts were marked: the first word, the first report, the second word and the second
        // report. The list is four elements of value 1, one key press per act; a hand-off that
        // split into two undo steps would put a 2 in its place.
        EXPECT_EQ(teclas, QList<int>(4, 1)) << falhas.join(u'\n').toStdString();
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
    }
}

// The hand-off lays the document out once, at its end: the editor comes out with the paper's
// size, every page counted, the bars over all of them and the page count announced.
TEST_F(EntregaDoLaudoTeste, LaudoLongoSaiPaginadoComoOPapel)
{
    // A short report goes in first, so the long one replaces an existing document and its page
    // count has to change.
    gerarLaudo();
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
    TWPRichText *editor = p->WPRichText1;
    int totalAnunciado = 0;
    // Connected after the short report, so what it keeps is the last total announced for the long
    // one.
    QObject::connect(editor, &TWPRichText::paginasMudaram, editor, [&](int, int total) { totalAnunciado = total; });

    QString corpo;
    // Enough paragraphs to run over several pages; the check for at least 3 pages below keeps the
    // page comparisons from passing trivially on a single page.
    for (int i = 1; i <= 150; ++i)
        corpo += QStringLiteral("Par\\'e1grafo %1 do laudo longo.\\par ").arg(i);
    gerarLaudo(corpo);
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));

    QTextDocument *doc = editor->document();
    EXPECT_EQ(doc->pageSize(), editor->pagina().tamanhoDaFolha());
    // Counted here from the document and the page model, apart from the editor's own figure, so
    // that the two can be compared.
    const int paginas = PaginasDoDocumento(doc, editor->pagina()).total();
    EXPECT_GE(paginas, 3);
    EXPECT_EQ(editor->numeroDePaginas(), paginas);
    EXPECT_EQ(totalAnunciado, paginas);
    // The bar reaches the last page: its range covers all but one screen of the pages.
    EXPECT_GT(editor->verticalScrollBar()->maximum(), int((paginas - 1) * editor->pagina().tamanhoEmPixels().height() * editor->zoom()));
    // The last paragraph is looked for because a layout cut short would lose the end of the text
    // first.
    EXPECT_TRUE(visivel().contains(QStringLiteral("Parágrafo 150 do laudo longo.")));
}

TEST_F(EntregaDoLaudoTeste, EncerramentosDoObstetricoEParagrafoFinal)
{
    gravarArquivo(QStringLiteral("OBSTE.PLD"), "{\\rtf1\\ansi\\pard Encerramento obst\\'e9trico}");
    // The observation text, inserted ahead of the obstetric closing text when the flag is set.
    gravarArquivo(QStringLiteral("obstn.pld"), "{\\rtf1\\ansi\\pard Observa\\'e7\\'e3o TN}");
    gerarLaudo();

    // The report is generated once and delivered several times. The closing texts go into the
    // editor and not into the report string; otherwise each delivery here would still show those
    // of the one before.
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("OBSTE"));
    EXPECT_EQ(visivel(), QStringLiteral("Exame normal.\nEncerramento obstétrico"));

    p->Exame_eh_de_TN_com_Observacao_no_final = true;
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("OBSTE"));
    EXPECT_EQ(visivel(), QStringLiteral("Exame normal.\nObservação TN\nEncerramento obstétrico"));

    // The nuchal-translucency text belongs to the obstetric exam only; a missing closing text still
    // leaves the paragraph started for it.
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("TIREO"));
    EXPECT_EQ(visivel(), QStringLiteral("Exame normal.\n"));

    // The obstetric form sets the flag through the report output seam.
    TSaidaDoLaudo::atual().Exame_eh_de_TN_com_Observacao_no_final(false);
    // Sending false and then true makes the flag change both times, so neither check can pass on a
    // value it already had.
    EXPECT_FALSE(p->Exame_eh_de_TN_com_Observacao_no_final);
    TSaidaDoLaudo::atual().Exame_eh_de_TN_com_Observacao_no_final(true);
    EXPECT_TRUE(p->Exame_eh_de_TN_com_Observacao_no_final);

    // A code that is no plain name never reaches the file system.
    gravarArquivo(QStringLiteral("x.PLD"), "{\\rtf1\\ansi\\pard Fora}");
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("../Ostrak/x"));
    // The hand-off carries on as with a missing closing text: the report is delivered, and the
    // paragraph started for the closing text leaves the trailing line break.
    EXPECT_EQ(visivel(), QStringLiteral("Exame normal.\n"));
    EXPECT_TRUE(log().contains(QStringLiteral("Erro: código de exame inválido para o texto de encerramento: \"../Ostrak/x\"")));
}

// The letterhead is switched on but its file is not written: the failure is logged and the report
// still arrives.
TEST_F(EntregaDoLaudoTeste, CabecalhoAusenteRegistraESegue)
{
    InserirCabecalhosNosLaudos = QStringLiteral("true");
    gerarLaudo();
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
    // No line breaks come before the report. The empty paragraph that separates a letterhead from
    // the text appears only when there is a letterhead to separate.
    EXPECT_EQ(visivel(), QStringLiteral("Exame normal.\n"));
    // Only the start of the message is compared; the reason given after the file name is left
    // open.
    EXPECT_TRUE(log().contains(QStringLiteral("Erro: VELMORA.PRE: "))) << log().toStdString();
    EXPECT_EQ(p->Ultimo_Tipo_de_Exame, QStringLiteral("ABDOM"));
}

TEST_F(EntregaDoLaudoTeste, ModosDaAreaDeTransferencia)
{
    // One report serves all the cases, since the clipboard settings are read anew at each
    // hand-off.
    gerarLaudo(QStringLiteral("Fígado normal."));
    struct Caso {
        const char *paralelo, *html, *codificacao;
        const char *texto; // text/plain expected; null: the clipboard stays empty or untouched
        const char *htmlContem; // part of text/html; null: no HTML
    };
    // Two rows fix the exact matching. "False" is not "false", so the copy still takes place;
    // "unicode" names no known encoding, so nothing is put on the clipboard, yet the previous
    // content is gone because clearing comes first.
    const Caso casos[] = {
        {"true", "false", "Unicode", "Fígado normal.\n", nullptr},
        {"False", "false", "Unicode", "Fígado normal.\n", nullptr},
        {"true", "true", "Unicode", "Fígado normal.\n", "F&iacute;gado normal."},
        {"true", "true", "Ansi", "Fígado normal.\n", "Fígado normal."},
        {"true", "true", "Unicode literal", "F&iacute;gado normal.", nullptr},
        {"true", "true", "Ansi literal", "Fígado normal.", nullptr},
        {"true", "true", "unicode", nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.paralelo) + " " + c.html + " " + c.codificacao);
        // The marker is put back for each case, so an emptied clipboard is the work of this
        // hand-off and not of the previous one.
        QGuiApplication::clipboard()->setText(QStringLiteral("anterior"));
        VelmoraEmModoParalelo = QString::fromUtf8(c.paralelo);
        CopiarEmHTML = QString::fromUtf8(c.html);
        CodificacaoHTML = QString::fromUtf8(c.codificacao);
        p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
        const QMimeData *m = clipboard();
        if (!c.texto) {
            // The message after << is built only when the check fails, and it can fail only with a
            // non-null m, so reading m there is valid.
            EXPECT_TRUE(!m || m->formats().isEmpty()) << m->formats().join(u',').toStdString();
            continue;
        }
        ASSERT_NE(m, nullptr);
        // Wrapped in QByteArray so that == compares the characters; between two const char
        // pointers it would compare addresses. In this mode the HTML source itself travels as
        // plain text, with accented letters turned into entities: "í" becomes "&iacute;".
        if (QByteArray(c.codificacao) == "Unicode literal") {
            EXPECT_EQ(m->text(), Converte_HTML_ASCII_para_HTML_UNICODE(p->WPRichText1->htmlVisivel()));
            EXPECT_TRUE(m->text().contains(QString::fromUtf8(c.texto))) << m->text().toStdString();
        } else if (QByteArray(c.codificacao) == "Ansi literal") {
            // The same HTML source without the entity conversion, so the accents stay as
            // characters.
            EXPECT_EQ(m->text(), p->WPRichText1->htmlVisivel());
            EXPECT_TRUE(m->text().contains(QString::fromUtf8(c.texto))) << m->text().toStdString();
        } else {
            EXPECT_EQ(m->text(), QString::fromUtf8(c.texto));
        }
        // The hidden tag is never exported as visible text or HTML.
        EXPECT_FALSE(m->text().contains(QStringLiteral("#normal")));
        EXPECT_FALSE(m->html().contains(QStringLiteral("#normal")));
        // RTF is offered only while copying as HTML is off. The two are alternatives: an HTML mode
        // puts no RTF beside its text.
        EXPECT_EQ(m->hasFormat(QStringLiteral("text/rtf")), QByteArray(c.html) == "false");
        // The literal modes carry the source as text/plain and must not offer text/html as well,
        // hence the null entries in the table.
        EXPECT_EQ(m->hasHtml(), c.htmlContem != nullptr);
        if (c.htmlContem) {
            EXPECT_TRUE(m->html().contains(QString::fromUtf8(c.htmlContem))) << m->html().toStdString();
        }
    }

    // Clipboard mode off, or plug-in mode: the clipboard is neither cleared nor written.
    for (bool plugin : {false, true}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("anterior"));
        // In the plug-in round the clipboard mode is on, so it is Modo_Plugin alone that has to
        // hold the copy back.
        VelmoraEmModoParalelo = plugin ? QStringLiteral("true") : QStringLiteral("false");
        CopiarEmHTML = QStringLiteral("false");
        p->Modo_Plugin = plugin;
        p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
        EXPECT_EQ(clipboard()->text(), QStringLiteral("anterior"));
        // The editor is filled in both rounds; these modes affect the clipboard and not the
        // delivery.
        EXPECT_EQ(visivel(), QStringLiteral("Fígado normal.\n"));
    }
}

TEST_F(EntregaDoLaudoTeste, FalhaNaAreaDeTransferenciaNaoImpedeOEstadoDoEditor)
{
    int chamadas = 0;
    // Takes the place of the real clipboard. The function receives ownership of the data, so it
    // deletes it before it may throw, or the failing call would leak it. The first call succeeds
    // and the second fails.
    p->colocarNaAreaDeTransferencia = [&chamadas](QMimeData *dados) {
        delete dados;
        if (++chamadas == 2)
            throw EVelmora(QStringLiteral("área de transferência ocupada"));
    };
    gerarLaudo();
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
    // Exactly two calls: the hand-off does not try again after the failure.
    EXPECT_EQ(chamadas, 2);
    EXPECT_FALSE(p->laudoFoiCopiado());
    EXPECT_TRUE(log().contains(QStringLiteral("Erro: área de transferência ocupada")));
    // The exception must not escape the hand-off. The exam code, the cursor and the text come out
    // as after a successful one; the copied flag is what differs.
    EXPECT_EQ(p->Ultimo_Tipo_de_Exame, QStringLiteral("ABDOM"));
    EXPECT_FALSE(p->Salvar_Age_Como_Salvar_Como);
    EXPECT_EQ(p->WPRichText1->textCursor().position(), 0);
    EXPECT_EQ(visivel(), QStringLiteral("Exame normal.\n"));

    // The notice does not claim a copy that failed.
    p->Exibe_ou_Nao_Previsualizacao_do_Laudo();
    EXPECT_EQ(p->lblAvisoDoNovoEditor->text(),
              QStringLiteral(
                  "Não foi possível copiar o laudo para a memória.\n\rSelecione o texto acima e use a combinação de teclas CTRL e C para copiá-lo."));
}

TEST_F(EntregaDoLaudoTeste, LinhasEmVezDeParagrafosETabelasNumeradas)
{
    UsarRTFLineAoInvesDePar = QStringLiteral("true");
    // Holds one instance of each thing to be rewritten: a paragraph break, justified alignment,
    // and a table's start and end marks with "#" in place of a number.
    p->Relatorio.RTF_String = QStringLiteral("{\\rtf1\\ansi\\pard\\qj Um\\par Dois\\tblstart#\\tblend#}");
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
    // The report string itself is rewritten: \par becomes \line, \qj becomes \ql, and both marks
    // of the first table receive the number 1.
    EXPECT_EQ(p->Relatorio.RTF_String, QStringLiteral("{\\rtf1\\ansi\\pard\\ql Um\\line Dois\\tblstart1\\tblend1}"));
    // With a number the marks are RTF control words that a reader skips. A "#" would end the
    // control word and show up as text.
    EXPECT_EQ(visivel(), QStringLiteral("Um\nDois\n"));
}

TEST_F(EntregaDoLaudoTeste, JanelaDoRtfBrutoAoSegurarCtrlEShift)
{
    p->teclasModificadoras = [] { return Qt::ControlModifier | Qt::ShiftModifier; };
    gerarLaudo();
    QString mostrado;
    QSize tamanho;
    QRect memoGeometria;
    // Runs inside the hand-off call below, while the window is open. It therefore stores what it
    // sees in the locals above, and these are compared once the call has returned.
    const auto espera = quandoAbrirJanela([&](QDialog *janela) {
        auto *memo = findByName<QPlainTextEdit>(janela, QStringLiteral("MemoRTFBruto"));
        // A failed ASSERT returns from this handler only, not from the test, and needs a function
        // that returns void.
        ASSERT_NE(memo, nullptr);
        mostrado = memo->toPlainText();
        tamanho = janela->size();
        memoGeometria = memo->geometry();
        // Still untouched: the window comes before the editor is cleared.
        EXPECT_EQ(p->WPRichText1->textoVisivel(), QString());
        // The edited text has to be in place before the window closes, because the hand-off goes
        // on with the memo's content from then on.
        memo->setPlainText(QStringLiteral("{\\rtf1\\ansi\\pard Texto editado}"));
        janela->close();
    });
    p->WPRichText1->clear();
    // Saved beforehand, since the hand-off replaces the report string with the edited text.
    const QString esperado = p->Relatorio.RTF_String;
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
    EXPECT_EQ(mostrado, esperado);
    // The window is just large enough for the memo: 10 + 500 wide and 10 + 400 high, with a gap at
    // the left and the top only.
    EXPECT_EQ(tamanho, QSize(510, 410));
    EXPECT_EQ(memoGeometria, QRect(10, 10, 500, 400));
    EXPECT_EQ(p->Relatorio.RTF_String, QStringLiteral("{\\rtf1\\ansi\\pard Texto editado}"));
    EXPECT_EQ(visivel(), QStringLiteral("Texto editado\n"));
}

TEST_F(EntregaDoLaudoTeste, BarraDeProgressoEPrevisualizacao)
{
    int maximo = 0;
    // The bar is back at 0 when the animation returns, so its peak has to be caught while it runs.
    QObject::connect(p->ProgressBar1, &QProgressBar::valueChanged, p->ProgressBar1, [&maximo](int v) { maximo = qMax(maximo, v); });
    p->Roda_Barra_de_Progressao();
    // isVisibleTo asks whether the bar would show if the form did, so the answer does not depend
    // on the form being on screen.
    EXPECT_TRUE(p->ProgressBar1->isVisibleTo(p));
    EXPECT_EQ(p->ProgressBar1->maximum(), 80);
    EXPECT_EQ(maximo, 80);
    EXPECT_EQ(p->ProgressBar1->value(), 0);

    // Starts from the first tab with the button showing, so that switching to the editor's tab and
    // hiding the button are both real changes.
    p->PageControl2->setCurrentIndex(0);
    p->btnGerarLaudoNovoEditor->show();
    p->Exibe_ou_Nao_Previsualizacao_do_Laudo();
    EXPECT_EQ(p->PageControl2->currentWidget(), p->tpEditorDeLaudosWPTools);
    EXPECT_TRUE(p->abaDestacada(p->PageControl2->currentIndex()));
    EXPECT_EQ(p->lblAvisoDoNovoEditor->text(),
              QStringLiteral("O laudo acima já foi copiado para a memória.\n\r"
                             "Para colá-lo dentro de outro programa use a combinação de teclas CTRL e V."));
    EXPECT_EQ(p->lblAvisoDoNovoEditor->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(p->btnGerarLaudoNovoEditor->isVisibleTo(p->tpEditorDeLaudosWPTools));
    EXPECT_EQ(p->btnGerarLaudoNovoEditor->text(), QStringLiteral("  Clique aqui para copiar para a memória as alterações que você fez no laudo"));

    // Without the clipboard mode there is no copy to announce, so the notice turns into a red
    // warning about unsaved changes.
    VelmoraEmModoParalelo = QStringLiteral("false");
    p->Exibe_ou_Nao_Previsualizacao_do_Laudo();
    EXPECT_EQ(p->lblAvisoDoNovoEditor->text(), QStringLiteral("\n\rO laudo acima possui modificações que ainda não foram salvas"));
    EXPECT_EQ(p->lblAvisoDoNovoEditor->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Plug-in mode: the tab changes, the notice and the button are left alone.
    p->Modo_Plugin = true;
    // Emptied and shown again first: an untouched label stays empty and an untouched button stays
    // visible.
    p->lblAvisoDoNovoEditor->clear();
    p->btnGerarLaudoNovoEditor->show();
    p->PageControl2->setCurrentIndex(0);
    p->Exibe_ou_Nao_Previsualizacao_do_Laudo();
    EXPECT_EQ(p->PageControl2->currentWidget(), p->tpEditorDeLaudosWPTools);
    EXPECT_TRUE(p->lblAvisoDoNovoEditor->text().isEmpty());
    EXPECT_TRUE(p->btnGerarLaudoNovoEditor->isVisibleTo(p->tpEditorDeLaudosWPTools));

    // Preview off ("True" is not "true"): nothing changes.
    PreVizualizarLaudo = QStringLiteral("True");
    p->PageControl2->setCurrentIndex(0);
    p->Exibe_ou_Nao_Previsualizacao_do_Laudo();
    EXPECT_EQ(p->PageControl2->currentIndex(), 0);
}

TEST_F(EntregaDoLaudoTeste, PaginaPadraoComValoresInvalidos)
{
    // A width that is no number and a height of zero are both refused, and the defaults of 21 and
    // 29.7 cm take over, giving 11906 and 16838 twips.
    Largura_de_Pagina_Padrao = QStringLiteral("largura");
    Altura_de_Pagina_Padrao = QStringLiteral("0");
    // Comma and point are both accepted as the decimal mark: "2,0" gives 1134 twips and "1.5"
    // gives 850.
    Margem_Esquerda_Padrao = QStringLiteral("2,0");
    Margem_Direita_Padrao = QStringLiteral("1.5");
    Margem_Superior_Padrao = QString();
    // Zero is valid for a margin though not for a paper size, so it stays 0; an empty or negative
    // value falls back to the default.
    Margem_Inferior_Padrao = QStringLiteral("0");
    Margem_de_Cabecalho_Padrao = QStringLiteral("1,25");
    Margem_de_Rodape_Padrao = QStringLiteral("-1");
    p->Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();
    const ModeloDePagina &pg = p->WPRichText1->pagina();
    EXPECT_EQ(pg.largura, 11906);
    EXPECT_EQ(pg.altura, 16838);
    EXPECT_EQ(pg.margemEsquerda, 1134);
    EXPECT_EQ(pg.margemDireita, 850);
    EXPECT_EQ(pg.margemSuperior, 1417);
    EXPECT_EQ(pg.margemInferior, 0);
    EXPECT_EQ(pg.distanciaCabecalho, 709);
    EXPECT_EQ(pg.distanciaRodape, 709);
    // The defaults are also written back into the settings, in centimetres with a decimal comma,
    // so later readers see the value in use and not the rejected one.
    EXPECT_EQ(Largura_de_Pagina_Padrao, QStringLiteral("21"));
    EXPECT_EQ(Altura_de_Pagina_Padrao, QStringLiteral("29,7"));
    EXPECT_EQ(Margem_Superior_Padrao, QStringLiteral("2,5"));
    EXPECT_EQ(Margem_de_Rodape_Padrao, QStringLiteral("1,25"));
}

// An exam generator's whole road: the report steps in their calling order, the hand-off, the
// progress animation and the preview.
TEST_F(EntregaDoLaudoTeste, GeradorCompletoAteOEditor)
{
    // Each setting here leaves its trace in the expected string: size 12 becomes \fs24, as RTF
    // counts in half points, spacing becomes \sl276, and the conclusion word comes out bold, in
    // capitals and with a colon.
    NomeDaFonte = NomeDaFonteTitulo = QStringLiteral("Calibri");
    CorDoTituloEmRGB = CorDoLaudoEmRGB = CorDaConclusaoEmRGB = QStringLiteral("0");
    TamanhoDaFonte = TamanhoDaFonteTitulo = QStringLiteral("12");
    EspacamentoEntreLinhas = QStringLiteral("276");
    ConclusaoPreferida = QStringLiteral("Conclusão");
    ConclusaoMaiusculas = ConclusaoDoisPontos = ConclusaoNegrito = Conclusao_dentro_de_Tabela = QStringLiteral("true");
    IniciarParagrafosComTab = QStringLiteral("false");
    AssinaturaIncluir = QStringLiteral("true");
    // "Dr. Zeca" sorts before "Dra. Ana": the list's second entry.
    MedicoSelecionadoIndex = QStringLiteral("1");
    FraseAssinatura = QStringLiteral("Médico responsável:");
    TerminologiaPreferidaEcogenicidade = QStringLiteral("anecóico");
    UnidadeAUsarParaVolumes = QStringLiteral("cm3");
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), "Dr. Zeca Melo\r\nDra. Ana Lima\r\n");
    gravarArquivo(QStringLiteral("ABDOM.PLD"), "{\\rtf1\\ansi\\pard Laudo conferido em %data_automatica.}");

    // A reference to the form's own report, so the changes the hand-off makes to the string can be
    // seen through it afterwards.
    TRelatorioRTF &r = p->Relatorio;
    Define_Formatacao_Local();
    r.Insere_Parametros_Iniciais_do_Texto();
    r.Insere_Parametros_Iniciais_do_Texto_do_Titulo();
    r.RTF_String += QStringLiteral("\\qc\\par\\b ULTRASSONOGRAFIA DE ABDOME\\b0\\par ");
    r.Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    r.RTF_String += QStringLiteral("\\qj\\cf2 ");
    r.Limpa_a_Array_RTF_String();
    // Filled out of order on purpose: entry 1 is written before entry 0, yet "Exame realizado."
    // comes first in the result because the entries are joined by index.
    r.array_rtf_string(1) += QStringLiteral("\\par Fígado com um imagem anecogênica de 1.411,5 mm.");
    r.array_rtf_string(0) += QStringLiteral("\\par Exame realizado.");
    r.Gera_RTF_String_a_partir_do_Array_RTF_STring();
    // The array keeps its entries after being joined; without this the findings would be repeated
    // in the table cell filled below.
    r.Limpa_a_Array_RTF_String();
    r.RTF_String += QStringLiteral("\\par\\tblstart#{\\trowd\\cellx2500\\cellx9000\\pard\\intbl ");
    r.Gera_Custom_Conclusao();
    r.RTF_String += QStringLiteral("\\cell ");
    r.array_rtf_string(0) += QStringLiteral("Sem alterações.");
    r.Gera_RTF_String_a_partir_do_Array_RTF_STring();
    r.RTF_String += QStringLiteral("\\cell\\row} ") + Finaliza_Tabela_em_RTF(EspacamentoEntreLinhas);
    r.Limpa_a_Array_RTF_String();
    r.Gera_Assinatura();
    r.Insere_Tags_no_Texto(QStringLiteral(" #normal"));
    r.RTF_String += QLatin1Char('}');
    // These passes rewrite the finished string, so they come after the last insertion and before
    // the hand-off. Together they turn "um imagem anecogênica" into "uma imagem anecóica": the
    // preferred term is set in the masculine and is made to agree with the noun.
    r.Ajusta_Terminologia_Ecogenicidade();
    r.Ajusta_Unidade_a_Usar_Para_Volumes();
    r.Ajusta_Tabulacao();
    r.Efetua_Outros_Ajustes_no_Texto();
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("ABDOM"));
    p->Roda_Barra_de_Progressao();
    p->Exibe_ou_Nao_Previsualizacao_do_Laudo();

    // Compared after the hand-off, which is why the table marks already carry the number 1. The
    // text from ABDOM.PLD is absent because it goes to the editor and not into this string.
    EXPECT_EQ(r.RTF_String,
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
                             "{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;"
                             "\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                             "\\pard\\f1\\fs24 \\qc\\par\\b ULTRASSONOGRAFIA DE ABDOME\\b0\\par "
                             "\\pard\\sl276\\f0\\fs24 \\qj\\cf2 "
                             "\\par Exame realizado.\\par Fígado com uma imagem anecóica de 1.411,5 mm."
                             "\\par\\tblstart1{\\trowd\\cellx2500\\cellx9000\\pard\\intbl \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                             "\\cell Sem alterações. \\cell\\row} \\tblend1\\pard\\sl276\\slmult0\\qj\\cf2 "
                             "\\par\\par\\qr\\par Médico responsável: \\b Dra. Ana Lima \\b0 \\par\\pard\\v #normal\\v0 }"));

    const QString texto = visivel();
    // clang-format off
    QStringList partes = {QStringLiteral("ULTRASSONOGRAFIA DE ABDOME"), QStringLiteral("Exame realizado."),
                          QStringLiteral("Fígado com uma imagem anecóica de 1.411,5 mm."), QStringLiteral("CONCLUSÃO:"),
                          QStringLiteral("Sem alterações."), QStringLiteral("Médico responsável: Dra. Ana Lima"),
                          QStringLiteral("Laudo conferido em ") + hoje() + QLatin1Char('.')};
    // clang-format on
    qsizetype onde = 0;
    // Each search starts where the previous part was found, so the parts must appear in this order
    // and not merely be present.
    for (const QString &parte : partes) {
        const qsizetype i = texto.indexOf(parte, onde);
        EXPECT_GE(i, onde) << parte.toStdString() << " em " << texto.toStdString();
        // A part that is missing gives -1; taking the larger value keeps the last good position
        // for the parts that follow.
        onde = qMax(onde, i);
    }
    EXPECT_TRUE(texto.endsWith(QStringLiteral("Laudo conferido em ") + hoje() + QLatin1Char('.')));
    // The table marks must have been consumed as control words, with nothing of them left in the
    // visible text.
    EXPECT_FALSE(texto.contains(QStringLiteral("tbl")));
    // The clean-up took the blank pair after "\v" down to the word's own delimiter.
    EXPECT_EQ(TextoOculto::textosOcultos(p->WPRichText1->document()), QStringList{QStringLiteral("#normal")});
    EXPECT_EQ(clipboard()->text(), texto);
    EXPECT_EQ(p->PageControl2->currentWidget(), p->tpEditorDeLaudosWPTools);
    // The whole road runs without putting a question to the user.
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
}

TEST_F(EntregaDoLaudoTeste, CopiarEColarNoEditorMantemAsEtiquetasOcultas)
{
    TWPRichText editor;
    // One space after a control word only ends it and is not text. Of the two after \v the second
    // belongs to the hidden tag, and of the two after \v0 the second is the visible blank between
    // the words.
    ASSERT_TRUE(editor.inserirRtf(QStringLiteral("{\\rtf1\\ansi\\pard N\\'f3dulo\\v  #nodulo\\v0  s\\'f3lido.}")));
    EXPECT_EQ(editor.textoVisivel(), QStringLiteral("Nódulo sólido."));
    editor.selectAll();
    editor.copy();
    const QMimeData *m = clipboard();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), QStringLiteral("Nódulo sólido."));
    // Of the three formats, RTF alone carries the tag; plain text and HTML can end up in other
    // programs, where it would become visible.
    EXPECT_TRUE(m->data(QStringLiteral("text/rtf")).contains("#nodulo"));
    EXPECT_FALSE(m->html().contains(QStringLiteral("#nodulo")));
    // Moves off the selection left by selectAll, or the paste would replace the text instead of
    // adding to it.
    editor.irParaOFim();
    editor.paste();
    EXPECT_EQ(editor.textoVisivel(), QStringLiteral("Nódulo sólido.Nódulo sólido."));
    // Two tags show that the paste took the RTF: the other two formats do not contain the tag.
    EXPECT_EQ(TextoOculto::textosOcultos(editor.document()).size(), 2);
}

// A table the report writes itself (the carotid velocities: its rows from 108 twips into the left
// margin to 8536, 32 twips past the text of the default page's 3 cm margins) is never narrowed: not
// when it is handed off, not when more text is put in the editor, not when the saved report is
// opened again; it is written with its own edges.
TEST_F(EntregaDoLaudoTeste, TabelaDoLaudoNuncaEhEstreitada)
{
    TRelatorioRTF &r = p->Relatorio;
    r.Insere_Parametros_Iniciais_do_Texto();
    r.Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    r.RTF_String += QStringLiteral("\\qj\\cf2 VELOCIDADES MENSURADAS (cm/s):")
        + TTabelaRTF({2773, 5654, 8536})
              .linha(QStringList{QString(), QStringLiteral("SÍSTOLE"), QStringLiteral("DIÁSTOLE")})
              .linha(QStringList{QStringLiteral("ACCD"), QStringLiteral("90"), QStringLiteral("15")})
              .rtf()
        + QLatin1Char('}');
    p->Copia_rtf_string_para_o_Clipboard(QStringLiteral("CARTD"));
    TWPRichText *editor = p->WPRichText1;
    // The edges below only mean something on this page: 11906 less two margins of 1701 leaves 8504
    // twips of text, and the table ends at 8536, 32 beyond it. Another margin would make the test
    // prove nothing, so it stops here.
    ASSERT_EQ(editor->pagina().margemEsquerda, 1701);
    // Pulls the left edge and the three cell edges of the first matching row out of the RTF as one
    // string. The dot does not match a line break, so the row's definition has to stand on one
    // line; when nothing matches, the fixed text makes the comparison fail legibly.
    const auto bordas = [](const QByteArray &rtf) {
        QStringList r;
        static const QRegularExpression cellx(QStringLiteral("\\\\trleft(-?\\d+).*?\\\\cellx(\\d+)\\\\cellx(\\d+)\\\\cellx(\\d+)"));
        const QRegularExpressionMatch m = cellx.match(QString::fromLatin1(rtf));
        return m.hasMatch() ? m.capturedTexts().mid(1).join(u' ') : QStringLiteral("sem tabela");
    };
    // The left edge is negative because the row begins 108 twips inside the left margin; the other
    // three are the edges given to TTabelaRTF, unchanged.
    const QString esperado = QStringLiteral("-108 2773 5654 8536");
    EXPECT_EQ(bordas(editor->rtfCompleto()), esperado);
    // More text put in after it.
    editor->irParaOFim();
    // Inserting more text is a separate way to disturb the table, so the edges are read again
    // after it.
    ASSERT_TRUE(editor->inserirRtf(QStringLiteral("{\\rtf1\\ansi Conclus\\'e3o.\\par}")));
    EXPECT_EQ(bordas(editor->rtfCompleto()), esperado);
    // The saved report opened again.
    const QByteArray salvo = editor->rtfCompleto();
    // Latin-1 maps each byte to one character, so the saved RTF reaches the loader unaltered.
    ASSERT_TRUE(editor->carregarRtf(QString::fromLatin1(salvo)));
    EXPECT_EQ(bordas(editor->rtfCompleto()), esperado);
}
