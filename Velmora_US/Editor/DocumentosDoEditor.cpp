#include "DocumentosDoEditor.h"

#include "EntradasPorCaminho.h"
#include "Comum/AberturaExterna.h"
#include "Comum/Configuracoes.h"
#include "Dialogos.h"
#include "DireitosDoGrupo.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "EditorDeLaudos.h"
#include "Excecoes.h"
#include "Form_ConfigurarPagina.h"
#include "Form_IdentificacaoDoLaudo.h"
#include "FormatoLocal.h"
#include "ImpressaoDePaginas.h"
#include "LeituraDeLaudos.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "PastaAberta.h"
#include "PastasUsadas.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "SecoesDoDocumento.h"
#include "TextoArquivo.h"
#include "TextoOculto.h"
#include "WPRichText.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace {

const QString kConfirmacao = QStringLiteral("Confirmação");
const QString kCancelada = QStringLiteral("Gravação cancelada pelo usuário.");
const QString kTituloDoSalvar = QStringLiteral("Escolha um local para salvar o arquivo:");
const QString kSubstituir = QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?");

// Folders of saved reports hold patient data: the user and the user's group only. Every level is
// made from the one above it held open and given its rights through its own descriptor.
bool criarPasta(const QString &pasta, QString *erro)
{
    return TextoArquivo::criarPastas(pasta, erro, TextoArquivo::AcessoDoGrupo::Laudos);
}

} // namespace

TDocumentosDoEditor::TDocumentosDoEditor(TEditorDeLaudos *editor, Estado estado, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_texto(editor->WPRichText1)
    , m_estado(estado)
{
    MenuArquivo = new QMenu(QStringLiteral("&Arquivo"), editor);
    MenuArquivo->setObjectName(QStringLiteral("MenuArquivo"));
    // clang-format off
    const struct {
        const char *nome;
        const char *texto;
        QKeySequence tecla;
        void (TDocumentosDoEditor::*metodo)();
    } comandos[] = {
        {.nome = "ActionNovo", .texto = "&Novo", .tecla = QKeySequence(Qt::CTRL | Qt::Key_N), .metodo = &TDocumentosDoEditor::ActionNovoExecute},
        {.nome = "ActionAbrir", .texto = "&Abrir", .tecla = QKeySequence(Qt::CTRL | Qt::Key_O), .metodo = &TDocumentosDoEditor::ActionAbrirExecute},
        {.nome = "ActionSalvar", .texto = "&Salvar", .tecla = QKeySequence(Qt::CTRL | Qt::Key_S),
         .metodo = &TDocumentosDoEditor::ActionSalvarExecute},
        {.nome = "WPASaveAs1", .texto = "Sa&lvar como", .tecla = QKeySequence(), .metodo = &TDocumentosDoEditor::WPASaveAs1Execute},
        {.nome = "ExportarPDF", .texto = "&Exportar PDF", .tecla = QKeySequence(), .metodo = &TDocumentosDoEditor::ExportarPDFExecute},
        {.nome = "WPAPageSetup", .texto = "&Configurar página", .tecla = QKeySequence(), .metodo = &TDocumentosDoEditor::WPAPageSetupExecute},
        {.nome = "WPAPrint", .texto = "&Imprimir", .tecla = QKeySequence(Qt::CTRL | Qt::Key_P), .metodo = &TDocumentosDoEditor::WPAPrintExecute},
    };
    // clang-format on
    for (const auto &c : comandos) {
        auto *a = new QAction(QString::fromUtf8(c.texto), editor);
        a->setObjectName(QLatin1String(c.nome));
        a->setShortcut(c.tecla);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        editor->addAction(a);
        MenuArquivo->addAction(a);
        const auto metodo = c.metodo;
        connect(a, &QAction::triggered, this, [this, metodo] {
            try {
                (this->*metodo)();
            } catch (const std::exception &e) {
                Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
            }
        });
    }
    editor->inserirMenu(0, MenuArquivo);
    connect(m_texto->document(), &QTextDocument::contentsChanged, this, [this] { WPRichText1Change(); });
    connect(m_texto, &QTextEdit::cursorPositionChanged, this, [this] { formatoNoCursor(); });
}

// Typing goes on in the format of the text at the caret. At the start of a paragraph Qt would
// take the paragraph mark's format, which a report's text leaves at the editor's default: there
// the paragraph's first character gives it, and in an empty paragraph without a format of its own
// the end of the paragraph before.
void TDocumentosDoEditor::formatoNoCursor()
{
    const QTextCursor c = m_texto->textCursor();
    if (c.hasSelection() || !c.atBlockStart())
        return;
    QTextBlock bloco = c.block();
    if (bloco.length() <= 1) {
        if (bloco.charFormat().hasProperty(QTextFormat::FontPointSize) || !bloco.previous().isValid())
            return;
        bloco = bloco.previous();
    }
    // The first (or, before an empty paragraph, the last) character that is text: a picture or a
    // hidden run lends no format.
    const bool doFim = bloco != c.block();
    QTextCharFormat formato;
    bool achou = false;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.isImageFormat() || f.objectType() != QTextFormat::NoObject || TextoOculto::ehOculto(f))
            continue;
        formato = f;
        achou = true;
        if (!doFim)
            break;
    }
    if (!achou || formato == c.charFormat())
        return;
    formato.clearProperty(QTextFormat::AnchorHref);
    formato.setAnchor(false);
    m_texto->setCurrentCharFormat(formato);
}

QAction *TDocumentosDoEditor::acao(const QString &nome) const
{
    return m_editor->findChild<QAction *>(nome);
}

void TDocumentosDoEditor::definirAvisos(QLabel *aviso, QPushButton *botao, std::function<bool()> modoPlugin, std::function<bool()> editorVisivel)
{
    m_aviso = aviso;
    m_botao = botao;
    m_modoPlugin = std::move(modoPlugin);
    m_editorVisivel = std::move(editorVisivel);
    m_texto->viewport()->installEventFilter(this);
}

bool TDocumentosDoEditor::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == m_texto->viewport() && evento->type() == QEvent::MouseButtonRelease)
        WPRichText1Click();
    return QObject::eventFilter(alvo, evento);
}

// ---------------------------------------------------------------------------------------------
// The notice under the editor.

void TDocumentosDoEditor::avisarSalvo()
{
    m_texto->document()->setModified(false);
    if (!m_aviso || (m_modoPlugin && m_modoPlugin()) || VelmoraEmModoParalelo != QLatin1String("false"))
        return;
    QPalette p = m_aviso->palette();
    p.setColor(QPalette::WindowText, QColor(128, 128, 128)); // Windows colour value 8421504
    m_aviso->setPalette(p);
    m_aviso->setText(QStringLiteral("\n\rO laudo acima foi salvo em disco"));
}

void TDocumentosDoEditor::WPRichText1Change()
{
    if (!m_aviso || !m_texto->document()->isModified() || (m_editorVisivel && !m_editorVisivel()))
        return;
    if (VelmoraEmModoParalelo != QLatin1String("false")) {
        if (m_botao && m_botao->isHidden())
            m_botao->show();
        return;
    }
    // In plug-in mode the button is the way to finish the report: it stays, and so does the notice.
    if (m_modoPlugin && m_modoPlugin())
        return;
    QPalette p = m_aviso->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_aviso->setPalette(p);
    m_aviso->setText(QStringLiteral("\n\rO laudo acima possui modificações que ainda não foram salvas"));
    if (m_botao)
        m_botao->hide();
}

void TDocumentosDoEditor::documentoSemAlteracoes()
{
    m_texto->document()->setModified(false);
    // In plug-in mode the button and the notice are the way to hand the report back: they stay.
    if (m_modoPlugin && m_modoPlugin())
        return;
    if (m_botao)
        m_botao->hide();
    // Whatever the notice said was about the document that is gone (its loading may already have
    // called it changed).
    if (m_aviso)
        m_aviso->clear();
}

void TDocumentosDoEditor::laudoCopiado()
{
    m_revisaoCopiada = m_texto->document()->revision();
}

bool TDocumentosDoEditor::temAlteracoesNaoGuardadas() const
{
    const QTextDocument *documento = m_texto->document();
    return documento->isModified() && documento->revision() != m_revisaoCopiada && !m_texto->textoVisivel().trimmed().isEmpty();
}

bool TDocumentosDoEditor::podeFechar()
{
    if (!temAlteracoesNaoGuardadas())
        return true;
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Confirmacao;
    m.titulo = kConfirmacao;
    m.texto = QStringLiteral("O laudo do editor possui alterações que ainda não foram salvas.\r\n"
                             "Deseja salvá-lo antes de fechar o Velmora?");
    m.botoes = {{.resultado = ID_SIM, .rotulo = QStringLiteral("Sim")},
                {.resultado = ID_NAO, .rotulo = QStringLiteral("Não")},
                {.resultado = Dialogos::mrCancel, .rotulo = QStringLiteral("Cancelar")}};
    m.padrao = ID_SIM;
    m.escape = Dialogos::mrCancel;
    const int r = Dialogos::mostrar(m);
    if (r == ID_NAO)
        return true;
    if (r != ID_SIM)
        return false;
    ActionSalvarExecute();
    return !m_texto->document()->isModified();
}

void TDocumentosDoEditor::WPRichText1Click()
{
    if (m_botao && m_texto->document()->isModified() && (!m_editorVisivel || m_editorVisivel()) && VelmoraEmModoParalelo != QLatin1String("false")
        && m_botao->isHidden())
        m_botao->show();
}

// ---------------------------------------------------------------------------------------------
// Names and folders.

QString TDocumentosDoEditor::TentaDescobrirIdentificadorDoPaciente() const
{
    try {
        const QTextDocument *doc = m_texto->document();
        for (const char *rotulo : {"Nome do(a) paciente:", "Nome da paciente:", "Nome do paciente:", "Nome completo:", "Nome:", "Paciente:"}) {
            const QTextCursor achado = doc->find(QString::fromUtf8(rotulo), 0, QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
            if (achado.isNull())
                continue;
            // What follows the label on its line.
            const QTextBlock bloco = achado.block();
            QString resto = bloco.text().mid(achado.selectionEnd() - bloco.position());
            resto = resto.section(QChar::LineSeparator, 0, 0);
            resto.remove(QChar::ObjectReplacementCharacter);
            qsizetype inicio = 0, fim = resto.size();
            while (inicio < fim && (resto[inicio].isSpace() || resto[inicio].category() == QChar::Other_Control))
                ++inicio;
            while (fim > inicio && (resto[fim - 1].isSpace() || resto[fim - 1].category() == QChar::Other_Control))
                --fim;
            return resto.mid(inicio, fim - inicio).left(40);
        }
    } catch (...) {
    }
    return {};
}

std::optional<QString> TDocumentosDoEditor::pedirIdentificador(const QString &sugestao)
{
    return TFormIdentificacaoDoLaudo::perguntar(sugestao, m_editor);
}

std::optional<QString> TDocumentosDoEditor::nomeDoLaudo()
{
    const QString carimbo = relogio().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss"));
    const QString titulo = *m_estado.Ultimo_Tipo_de_Exame;
    QString nome;
    if (FormatoNomeDoArquivoDeLaudo == QLatin1String("data"))
        nome = carimbo;
    else if (FormatoNomeDoArquivoDeLaudo == QLatin1String("data_titulo"))
        nome = carimbo + u'_' + titulo;
    else if (FormatoNomeDoArquivoDeLaudo == QLatin1String("titulo_data"))
        nome = titulo + u'_' + carimbo;
    else
        nome = QStringLiteral("Laudo");
    if (SolicitarIdentificador == QLatin1String("sim_no_comeco") || SolicitarIdentificador == QLatin1String("sim_no_final")) {
        const std::optional<QString> id = pedirIdentificador(TentaDescobrirIdentificadorDoPaciente());
        if (!id)
            return std::nullopt;
        if (!id->isEmpty()) {
            const QString limpo = UpperCase_Compativel_com_Nome_de_Arquivo(*id, true);
            nome = SolicitarIdentificador == QLatin1String("sim_no_comeco") ? limpo + u'_' + nome : nome + u'_' + limpo;
        }
    }
    return nome;
}

QString TDocumentosDoEditor::pastaDoLaudo(const QString &pastaPadrao)
{
    const QDate hoje = relogio().date();
    QString pasta = pastaPadrao;
    if (OrganizacaoDePastas == QLatin1String("1"))
        pasta += QStringLiteral("/%1/Mes_%2").arg(hoje.year(), 4, 10, QLatin1Char('0')).arg(hoje.month(), 2, 10, QLatin1Char('0'));
    else if (OrganizacaoDePastas == QLatin1String("2"))
        pasta += QStringLiteral("/%1/Mes_%2/%3")
                     .arg(hoje.year(), 4, 10, QLatin1Char('0'))
                     .arg(hoje.month(), 2, 10, QLatin1Char('0'))
                     .arg(hoje.day(), 2, 10, QLatin1Char('0'));
    // Any other value keeps the default folder (never the root of the disk).
    if (pasta == pastaPadrao)
        return pasta;
    QString erro;
    if (!criarPasta(pasta, &erro)) {
        Dialogos::Informacao(QStringLiteral("Falha ao organizar pastas: ") + erro);
        return pastaPadrao;
    }
    return pasta;
}

bool TDocumentosDoEditor::confirmarSubstituicao(const QString &arquivo)
{
    if (!QFileInfo::exists(arquivo))
        return true;
    return Exibir_Mensagem_Popup_mbYesNo(kSubstituir, kConfirmacao, BotaoPadrao::Nao) == ID_SIM;
}

// ---------------------------------------------------------------------------------------------
// Files.

bool TDocumentosDoEditor::gravar(const QString &arquivo, const QString &formato, QString *erro)
{
    if (formato == QLatin1String("pdf"))
        return ExportaPDF(arquivo, erro);
    Alimenta_Log(QStringLiteral("Gravando o laudo em ") + arquivo);
    if (formato == QLatin1String("rtf")) {
        RtfWriter w;
        if (!w.gravar(arquivo, m_texto->document(), m_texto->pagina())) {
            *erro = w.errorString();
            return false;
        }
        return true;
    }
    DocxWriter w;
    if (!w.gravar(arquivo, m_texto->document(), m_texto->pagina())) {
        *erro = w.errorString();
        return false;
    }
    return true;
}

bool TDocumentosDoEditor::ExportaPDF(const QString &FileName, QString *erro)
{
    m_texto->reformatar();
    QString motivo;
    const bool ok = ImpressaoDePaginas::gravarPdf(m_texto->document(), m_texto->pagina(), FileName, &motivo);
    if (!ok && erro)
        *erro = motivo;
    return ok;
}

bool TDocumentosDoEditor::abrir(const QString &arquivo, QString *erro)
{
    QString aviso;
    if (!Le_Arquivo_de_Laudo(arquivo, m_texto, erro, &aviso))
        return false;
    if (!aviso.isEmpty())
        Dialogos::Informacao(aviso);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Commands.

void TDocumentosDoEditor::ActionSalvarExecute()
{
    if (*m_estado.Salvar_Age_Como_Salvar_Como) {
        WPASaveAs1Execute();
        return;
    }
    const QString padrao = PastaDefaultParaGravacaoDeLaudos;
    if (padrao.isEmpty()) {
        Dialogos::Informacao(QStringLiteral("Nenhuma pasta default foi definida pelo usuário para gravação dos laudos.\n\r"
                                            "Use o botão \"Salvar como\" para escolher uma pasta para gravar o laudo, ou defina "
                                            "uma pasta default nas configurações do Editor de Laudos."));
        return;
    }
    if (!QDir(padrao).exists()
        && Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("A pasta \"%1\" não existe.\r\nDeseja criá-la?").arg(padrao), kConfirmacao, BotaoPadrao::Nao)
            == ID_SIM) {
        if (!criarPasta(padrao, nullptr)) {
            Dialogos::Informacao(QStringLiteral("Não foi possível criar a pasta %1\n\r"
                                                "Use o botão \"Salvar como\" e escolha outra pasta para gravar o laudo.")
                                     .arg(padrao));
            return;
        }
    }
    const QString pasta = pastaDoLaudo(padrao);
    const std::optional<QString> nome = nomeDoLaudo();
    if (!nome) {
        Dialogos::Informacao(kCancelada);
        return;
    }
    const QString base = pasta + u'/' + *nome;
    const QString formato = FormatoDeArquivoDosLaudos;
    QList<std::pair<QString, QString>> arquivos; // file, format
    if (formato == QLatin1String("rtf"))
        arquivos = {{base + QStringLiteral(".RTF"), QStringLiteral("rtf")}};
    else if (formato == QLatin1String("pdf"))
        arquivos = {{base + QStringLiteral(".PDF"), QStringLiteral("pdf")}};
    else if (formato == QLatin1String("pdf_e_rtf"))
        arquivos = {{base + QStringLiteral(".RTF"), QStringLiteral("rtf")}, {base + QStringLiteral(".PDF"), QStringLiteral("pdf")}};
    else if (formato == QLatin1String("pdf_e_docx"))
        arquivos = {{base + QStringLiteral(".DOCX"), QStringLiteral("docx")}, {base + QStringLiteral(".PDF"), QStringLiteral("pdf")}};
    else
        arquivos = {{base + QStringLiteral(".DOCX"), QStringLiteral("docx")}};
    // A fixed name ("Laudo") would replace the last report every time: that is asked first.
    const bool nomeFixo = *nome == QLatin1String("Laudo") || nome->endsWith(QLatin1String("_Laudo")) || nome->startsWith(QLatin1String("Laudo_"));
    if (nomeFixo && !confirmarSubstituicao(arquivos.front().first))
        return;
    QString erro;
    for (const auto &[arquivo, tipo] : arquivos) {
        if (!gravar(arquivo, tipo, &erro)) {
            Dialogos::Informacao(QStringLiteral("Erro ao salvar o laudo: ") + erro);
            return;
        }
    }
    Dialogos::Informacao(QStringLiteral("Laudo salvo com sucesso na pasta ") + pasta);
    avisarSalvo();
    Cria_Copia_Backup_do_Laudo(base);
}

QString TDocumentosDoEditor::pastaInicialDosSeletores() const
{
    if (!PastaDefaultParaGravacaoDeLaudos.isEmpty() && QFileInfo(PastaDefaultParaGravacaoDeLaudos).isDir())
        return QFileInfo(PastaDefaultParaGravacaoDeLaudos).absoluteFilePath();
    if (!m_ultimaPasta.isEmpty() && QFileInfo(m_ultimaPasta).isDir())
        return m_ultimaPasta;
    return QDir::homePath();
}

std::optional<QString> TDocumentosDoEditor::escolherArquivo(Dialogos::PedidoDeArquivo p)
{
    // A proposed name with its own folder (the file that was opened) starts there.
    p.pastaInicial = QFileInfo(p.nomeSugerido).isAbsolute() ? QFileInfo(p.nomeSugerido).absolutePath() : pastaInicialDosSeletores();
    std::optional<QString> escolhido = Dialogos::escolherArquivo(p);
    if (escolhido)
        m_ultimaPasta = QFileInfo(*escolhido).absolutePath();
    return escolhido;
}

void TDocumentosDoEditor::WPASaveAs1Execute()
{
    salvarComo();
}

bool TDocumentosDoEditor::salvarComo()
{
    const bool emRtf = FormatoDeArquivoDosLaudos.contains(QLatin1String("rtf"));
    const QString filtroWord = QStringLiteral("Microsoft Word (*.DOCX)");
    const QString filtroRtf = QStringLiteral("Arquivo de texto RTF (*.RTF)");
    bool docx = !emRtf;
    QString proposto;
    if (*m_estado.Salvar_Age_Como_Salvar_Como) {
        proposto = *m_estado.Arquivo_Aberto_no_Editor;
        if (!proposto.isEmpty())
            docx = proposto.contains(QLatin1String(".DOCX")) || proposto.contains(QLatin1String(".docx"));
        // A plain text file that was opened is saved as a report, never over itself as RTF.
        const QString sufixo = QFileInfo(proposto).suffix().toLower();
        if (!proposto.isEmpty() && sufixo != QLatin1String("rtf") && sufixo != QLatin1String("docx"))
            proposto = (sufixo.isEmpty() ? proposto + QLatin1Char('.') : proposto.left(proposto.size() - sufixo.size())) + QStringLiteral("RTF");
    } else {
        const std::optional<QString> nome = nomeDoLaudo();
        if (!nome) {
            Dialogos::Informacao(kCancelada);
            return false;
        }
        proposto = *nome + (docx ? QStringLiteral(".DOCX") : QStringLiteral(".RTF"));
    }
    Dialogos::PedidoDeArquivo p;
    p.modo = Dialogos::PedidoDeArquivo::Modo::Salvar;
    p.titulo = kTituloDoSalvar;
    // The proposed kind first: it is the one the dialog starts with.
    p.filtro = docx ? filtroWord + QStringLiteral(";;") + filtroRtf : filtroRtf + QStringLiteral(";;") + filtroWord;
    p.nomeSugerido = proposto;
    p.confirmarSubstituicao = false; // the replacement question comes once, below, with the extension added
    const std::optional<QString> escolhido = escolherArquivo(p);
    if (!escolhido) {
        m_texto->setFocus();
        return false;
    }
    QString arquivo = *escolhido;
    // The kind follows the chosen name's extension; a name without one gets the proposed kind.
    if (arquivo.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        docx = false;
    else if (arquivo.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        docx = true;
    else if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += docx ? QStringLiteral(".DOCX") : QStringLiteral(".RTF");
    if (!confirmarSubstituicao(arquivo)) {
        m_texto->setFocus();
        return false;
    }
    QString erro;
    if (!gravar(arquivo, docx ? QStringLiteral("docx") : QStringLiteral("rtf"), &erro)) {
        Dialogos::Informacao(QStringLiteral("Erro ao salvar o laudo: ") + erro);
        m_texto->setFocus();
        return false;
    }
    Dialogos::Informacao(QStringLiteral("Arquivo gravado com sucesso."));
    avisarSalvo();
    Cria_Copia_Backup_do_Laudo(arquivo);
    m_texto->setFocus();
    return true;
}

void TDocumentosDoEditor::ActionAbrirExecute()
{
    Dialogos::PedidoDeArquivo p;
    p.modo = Dialogos::PedidoDeArquivo::Modo::Abrir;
    p.titulo = QStringLiteral("Escolha o arquivo que deseja abrir:");
    p.filtro = QStringLiteral("Formatos suportados (*.DOCX *.RTF *.docx *.rtf);;Microsoft Word (*.DOCX *.docx);;"
                              "Arquivo de texto RTF (*.RTF *.rtf);;Todos os arquivos (*.*)");
    const std::optional<QString> arquivo = escolherArquivo(p);
    if (!arquivo)
        return;
    QString erro;
    if (!abrir(*arquivo, &erro)) {
        Dialogos::Informacao(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(*arquivo, erro));
        return;
    }
    // The file as it is on disk: nothing in it is to be saved yet.
    documentoSemAlteracoes();
    *m_estado.Salvar_Age_Como_Salvar_Como = true;
    *m_estado.Arquivo_Aberto_no_Editor = *arquivo;
}

void TDocumentosDoEditor::ActionNovoExecute()
{
    // A report that was to be saved and was not (cancelled, refused, failed) stays in the editor.
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Salvar o texto atual?"), kConfirmacao, BotaoPadrao::Nao) == ID_SIM && !salvarComo())
        return;
    *m_estado.Salvar_Age_Como_Salvar_Como = true;
    m_estado.Arquivo_Aberto_no_Editor->clear();
    {
        // The new document opens on the default page, with nothing to undo.
        const TWPRichText::Abertura novo(m_texto);
        TEditorDeLaudos::Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(m_texto);
        m_texto->limpar();
        TEditorDeLaudos::Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(m_texto);
        m_texto->reformatar();
        Aplica_Configuracoes_de_Pagina_Padrao(m_texto);
    }
    documentoSemAlteracoes();
    m_texto->setFocus();
}

void TDocumentosDoEditor::ExportarPDFExecute()
{
    const std::optional<QString> nome = nomeDoLaudo();
    if (!nome) {
        Dialogos::Informacao(kCancelada);
        return;
    }
    Dialogos::PedidoDeArquivo p;
    p.modo = Dialogos::PedidoDeArquivo::Modo::Salvar;
    p.titulo = kTituloDoSalvar;
    p.filtro = QStringLiteral("Arquivo PDF (*.PDF)");
    p.nomeSugerido = *nome + QStringLiteral(".PDF");
    p.confirmarSubstituicao = false; // asked once, below
    std::optional<QString> arquivo = escolherArquivo(p);
    if (!arquivo) {
        m_texto->setFocus();
        return;
    }
    if (QFileInfo(*arquivo).suffix().isEmpty())
        *arquivo += QStringLiteral(".PDF");
    if (!confirmarSubstituicao(*arquivo)) {
        m_texto->setFocus();
        return;
    }
    QString erro;
    if (!ExportaPDF(*arquivo, &erro)) {
        Dialogos::Informacao(QStringLiteral("Erro ao salvar o laudo: ") + erro);
        m_texto->setFocus();
        return;
    }
    Dialogos::Informacao(QStringLiteral("Arquivo PDF criado com sucesso."));
    avisarSalvo();
    m_texto->setFocus();
}

void TDocumentosDoEditor::WPAPrintExecute()
{
    const QTextDocument *doc = m_texto->document();
    const ModeloDePagina pagina = m_texto->pagina();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageLayout(pagina.layoutDePagina());
    if (Imprimir_com_modo_alternativo == QLatin1String("true")) {
        // The alternative mode: a preview with its own print button.
        QPrintPreviewDialog previa(&impressora, m_editor);
        previa.setObjectName(QStringLiteral("FormPreviaDeImpressao"));
        connect(&previa, &QPrintPreviewDialog::paintRequested, this, [doc, pagina](QPrinter *p) { ImpressaoDePaginas::imprimir(doc, pagina, p); });
        previa.exec();
        return;
    }
    const int paginas = ImpressaoDePaginas::contarPaginas(doc, pagina);
    impressora.setPrintRange(QPrinter::AllPages);
    impressora.setFromTo(1, paginas);
    impressora.setCopyCount(1);
    bool confirmado = false;
    if (dialogoDeImpressao) {
        confirmado = dialogoDeImpressao(impressora, paginas);
    } else {
        QPrintDialog dialogo(&impressora, m_editor);
        dialogo.setMinMax(1, paginas);
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
        confirmado = dialogo.exec() == QDialog::Accepted;
    }
    if (!confirmado)
        return;
    int primeira = 1, ultima = paginas;
    if (impressora.printRange() == QPrinter::PageRange) {
        primeira = impressora.fromPage();
        ultima = impressora.toPage();
    }
    QString erro;
    if (!ImpressaoDePaginas::imprimir(doc, pagina, &impressora, primeira, ultima, &erro))
        Dialogos::Informacao(QStringLiteral("Erro ao imprimir o laudo: ") + erro);
}

void TDocumentosDoEditor::WPAPageSetupExecute()
{
    // The document's page: sections of pages of their own keep theirs, and the window says so.
    ModeloDePagina pagina = m_texto->pagina();
    if (!TFormConfigurarPagina::editarDoDocumento(pagina, m_editor, int(SecoesDoDocumento::secoes(m_texto->document()).size())))
        return;
    m_texto->definirMedidasDaPagina(pagina);
    auto cm = [](int twips) { return FormatFloat(QStringLiteral("#,##0.00"), ModeloDePagina::twipsParaCentimetros(twips)); };
    const ModeloDePagina &p = m_texto->pagina();
    const int largura = p.paisagem ? qMax(p.largura, p.altura) : p.largura;
    const int altura = p.paisagem ? qMin(p.largura, p.altura) : p.altura;
    using C = Configuracoes::Chave;
    // clang-format off
    const QList<std::pair<C, QString>> valores = {
        {C::Margem_Esquerda_Padrao, cm(p.margemEsquerda)},     {C::Margem_Direita_Padrao, cm(p.margemDireita)},
        {C::Margem_Inferior_Padrao, cm(p.margemInferior)},     {C::Margem_Superior_Padrao, cm(p.margemSuperior)},
        {C::Largura_de_Pagina_Padrao, cm(largura)},            {C::Altura_de_Pagina_Padrao, cm(altura)},
        {C::Margem_de_Cabecalho_Padrao, cm(p.distanciaCabecalho)}, {C::Margem_de_Rodape_Padrao, cm(p.distanciaRodape)},
    };
    // clang-format on
    // Saved as the report-editor settings save does: asked first, only these keys change.
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Gravar as alterações efetuadas?"), kConfirmacao, BotaoPadrao::Nao) != ID_SIM)
        return;
    QString erro;
    if (!Configuracoes::gravar(valores, &erro)) {
        Dialogos::Informacao(QStringLiteral("Não foi possível gravar as configurações: ") + erro);
        return;
    }
    Margem_Esquerda_Padrao = valores[0].second;
    Margem_Direita_Padrao = valores[1].second;
    Margem_Inferior_Padrao = valores[2].second;
    Margem_Superior_Padrao = valores[3].second;
    Largura_de_Pagina_Padrao = valores[4].second;
    Altura_de_Pagina_Padrao = valores[5].second;
    Margem_de_Cabecalho_Padrao = valores[6].second;
    Margem_de_Rodape_Padrao = valores[7].second;
}

void TDocumentosDoEditor::Exibircontedodapastadebackup3Click()
{
    const QString pasta = Descobre_Pasta_de_Configuracoes() + TextoArquivo::nomeDaPasta(TextoArquivo::Pasta::Backup);
    if (TextoArquivo::tipoDoDestinoDe(pasta) != TextoArquivo::TipoDeEntrada::Pasta) {
        Dialogos::Informacao(QStringLiteral("Não foi possível encontrar a pasta de backup automático."));
        return;
    }
    AberturaExterna::abrir(QUrl::fromLocalFile(pasta));
}

void TDocumentosDoEditor::Aplica_Configuracoes_de_Pagina_Padrao(TWPRichText *Editor)
{
    struct Medida {
        QString *global;
        const char *padrao;
    };
    // clang-format off
    Medida medidas[] = {
        {.global = &Largura_de_Pagina_Padrao, .padrao = "21"}, {.global = &Altura_de_Pagina_Padrao, .padrao = "29,7"},
        {.global = &Margem_Esquerda_Padrao, .padrao = "3,0"}, {.global = &Margem_Direita_Padrao, .padrao = "3,0"},
        {.global = &Margem_Superior_Padrao, .padrao = "2,5"}, {.global = &Margem_Inferior_Padrao, .padrao = "2,5"},
        {.global = &Margem_de_Cabecalho_Padrao, .padrao = "1,25"}, {.global = &Margem_de_Rodape_Padrao, .padrao = "1,25"},
    };
    // clang-format on
    int twips[8];
    for (int i = 0; i < 8; ++i) {
        // A page needs a size: a width or height of zero counts as not set.
        double cm = -1;
        if (StringRepresentaUmNumero(*medidas[i].global)) {
            try {
                cm = StrToFloat_Universal(*medidas[i].global);
            } catch (const EConvertError &) {
                cm = -1;
            }
        }
        if (cm < 0 || (i < 2 && cm <= 0)) {
            *medidas[i].global = QString::fromLatin1(medidas[i].padrao);
            cm = StrToFloat_Universal(*medidas[i].global);
        }
        twips[i] = ModeloDePagina::centimetrosParaTwips(cm);
    }
    ModeloDePagina pagina = Editor->pagina();
    pagina.largura = twips[0];
    pagina.altura = twips[1];
    pagina.paisagem = false;
    pagina.margemEsquerda = twips[2];
    pagina.margemDireita = twips[3];
    pagina.margemSuperior = twips[4];
    pagina.margemInferior = twips[5];
    pagina.distanciaCabecalho = twips[6];
    pagina.distanciaRodape = twips[7];
    Editor->definirMedidasDaPagina(pagina);
}
