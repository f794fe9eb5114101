/*
 * Shows an RTF reference sheet that everyone may read and only administrators may edit. The
 * constructor builds the window and loads the file through FormCreate, and FormShow then applies
 * the user's rights. Edits raise the global flag Referencia_Rapida_Alterada, which
 * perguntarESalvar consults both for the save button and on closing. Closing passes through done,
 * which keeps the window open when a wanted save fails. A file that could not be read whole is
 * remembered in m_arquivoIlegivel and moved aside before a new one takes its place.
 */
#include "Form_RefRapida.h"

#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/JanelaModal.h"
#include "Editor/WPRichText.h"
#include "EntradasPorCaminho.h"
#include "GravacaoSegura.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "RtfReader.h"
#include "TextoArquivo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCharFormat>
#include <QToolBar>
#include <QVBoxLayout>

// True while the sheet holds edits not yet written. It is global and so outlives the window, which
// is why FormCreate clears it on each opening.
bool Referencia_Rapida_Alterada = false;
TFormRefRapida *FormRefRapida = nullptr;

namespace {

// Formatting commands of the sheet's tool bar.
void montarBarra(QToolBar *barra, TWPRichText *editor)
{
    // The format starts empty and carries only the property that mudar sets, so merging it leaves
    // the other properties of the selection alone: making a word bold keeps its italics and size.
    const auto formato = [editor](const std::function<void(QTextCharFormat &)> &mudar) {
        QTextCharFormat f;
        mudar(f);
        editor->mergeCurrentCharFormat(f);
    };
    const auto acao = [barra](const char *nome, const QString &texto, const QString &dica) {
        QAction *a = barra->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        a->setToolTip(dica);
        return a;
    };
    QAction *negrito = acao("acNegrito", QStringLiteral("N"), QStringLiteral("Negrito"));
    negrito->setCheckable(true);
    // The triggered signal comes from a user's action and not from setChecked, so the updating of
    // the buttons further down does not format the text again.
    QObject::connect(negrito, &QAction::triggered, editor,
                     [formato](bool ligado) { formato([ligado](QTextCharFormat &f) { f.setFontWeight(ligado ? QFont::Bold : QFont::Normal); }); });
    QAction *italico = acao("acItalico", QStringLiteral("I"), QStringLiteral("Itálico"));
    italico->setCheckable(true);
    QObject::connect(italico, &QAction::triggered, editor,
                     [formato](bool ligado) { formato([ligado](QTextCharFormat &f) { f.setFontItalic(ligado); }); });
    QAction *sublinhado = acao("acSublinhado", QStringLiteral("S"), QStringLiteral("Sublinhado"));
    sublinhado->setCheckable(true);
    QObject::connect(sublinhado, &QAction::triggered, editor,
                     [formato](bool ligado) { formato([ligado](QTextCharFormat &f) { f.setFontUnderline(ligado); }); });
    // Keeps the three buttons in step with the text at the cursor. Weights above bold also count
    // as bold.
    QObject::connect(editor, &QTextEdit::currentCharFormatChanged, barra, [=](const QTextCharFormat &f) {
        negrito->setChecked(f.fontWeight() >= QFont::Bold);
        italico->setChecked(f.fontItalic());
        sublinhado->setChecked(f.fontUnderline());
    });
    barra->addSeparator();
    const std::pair<const char *, std::pair<QString, Qt::Alignment>> alinhamentos[] = {
        {"acEsquerda", {QStringLiteral("Alinhar à esquerda"), Qt::AlignLeft}},
        {"acCentro", {QStringLiteral("Centralizar"), Qt::AlignHCenter}},
        {"acDireita", {QStringLiteral("Alinhar à direita"), Qt::AlignRight}},
        {"acJustificar", {QStringLiteral("Justificar"), Qt::AlignJustify}},
    };
    // Runs parallel to the table above and is read with the counter i, so both must keep the same
    // order and length.
    const QString rotulos[] = {QStringLiteral("≡←"), QStringLiteral("≡"), QStringLiteral("→≡"), QStringLiteral("☰")};
    int i = 0;
    for (const auto &[nome, dados] : alinhamentos) {
        // Copied to an ordinary variable because a lambda can't capture a structured binding
        // before C++20.
        const Qt::Alignment alinhamento = dados.second;
        QObject::connect(acao(nome, rotulos[i++], dados.first), &QAction::triggered, editor,
                         [editor, alinhamento] { editor->setAlignment(alinhamento); });
    }
    barra->addSeparator();
    QObject::connect(acao("acAumentarFonte", QStringLiteral("A+"), QStringLiteral("Aumentar a fonte")), &QAction::triggered, editor,
                     [editor, formato] {
                         const double tamanho = editor->currentCharFormat().fontPointSize();
                         // fontPointSize gives 0 when the text has no size of its own; 11, the
                         // sheet's default size, then stands in, so the first click gives 12.
                         formato([tamanho](QTextCharFormat &f) { f.setFontPointSize((tamanho > 0 ? tamanho : 11) + 1); });
                     });
    QObject::connect(acao("acDiminuirFonte", QStringLiteral("A-"), QStringLiteral("Diminuir a fonte")), &QAction::triggered, editor,
                     [editor, formato] {
                         const double tamanho = editor->currentCharFormat().fontPointSize();
                         // The size never goes below 6 points: 11 becomes 10, while 6.5 would
                         // become 5.5 and is held at 6.
                         formato([tamanho](QTextCharFormat &f) { f.setFontPointSize(qMax(6.0, (tamanho > 0 ? tamanho : 11) - 1)); });
                     });
}

} // namespace

TFormRefRapida::TFormRefRapida(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormRefRapida"));
    setWindowTitle(QStringLiteral("Velmora - Arquivo de Referências Rápidas"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(900, 640);
    auto *coluna = new QVBoxLayout(this);
    Label1 = new QLabel(
        QStringLiteral(
            "Use esta janela para criar e armazenar referências para uso diário, como tabelas de valores normais e "
            "fórmulas. \n(NOTA: somente administradores do sistema (root ou membros dos grupos sudo ou wheel) podem alterar estas referências)"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    coluna->addWidget(Label1);
    btnSalvarAlteracoes = new QPushButton(QStringLiteral("Salvar alterações"), this);
    btnSalvarAlteracoes->setObjectName(QStringLiteral("btnSalvarAlteracoes"));
    coluna->addWidget(btnSalvarAlteracoes, 0, Qt::AlignLeft);
    WPToolbar1 = new QToolBar(this);
    WPToolbar1->setObjectName(QStringLiteral("WPToolbar1"));
    coluna->addWidget(WPToolbar1);
    WPRichText1 = new TWPRichText(this);
    WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
    coluna->addWidget(WPRichText1, 1);
    montarBarra(WPToolbar1, WPRichText1);
    connect(btnSalvarAlteracoes, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnSalvarAlteracoesClick(); }); });
    FormCreate();
    // Connected only after FormCreate has loaded the file, so that loading does not count as an
    // edit.
    connect(WPRichText1->document(), &QTextDocument::contentsChanged, this, &TFormRefRapida::WPRichText1Change);
}

QString TFormRefRapida::arquivo()
{
    // The name is joined on without a separator, so the folder's path must end in one.
    return Descobre_Pasta_de_Configuracoes() + QStringLiteral("REFRAP.RTF");
}

void TFormRefRapida::Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText()
{
    QFont fonte(QStringLiteral("Calibri"));
    fonte.setPointSize(11);
    WPRichText1->document()->setDefaultFont(fonte);
    // An empty format removes any font set at the cursor, so new text takes the document's default
    // font.
    WPRichText1->setCurrentCharFormat(QTextCharFormat());
}

void TFormRefRapida::FormCreate()
{
    Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText();
    const QString caminho = TextoArquivo::resolverSemCaixa(arquivo());
    m_arquivoIlegivel.clear();
    WPRichText1->limpar();
    QByteArray bytes;
    QString erro;
    // The order of the tests decides what counts as damage. A file that does not exist gives an
    // empty sheet without a warning, and so does one that holds only white space. A failed read,
    // or content that the RTF loader refuses, enters the block with the cause in erro.
    if (TextoArquivo::existe(caminho)
        && (!TextoArquivo::lerBytes(caminho, &bytes, &erro)
            || (!bytes.trimmed().isEmpty() && !WPRichText1->carregarRtf(RtfReader::decodificar(bytes), &erro)))) {
        // The sheet shows what could be read, and the file stays as it is until an administrator
        // saves over it.
        m_arquivoIlegivel = caminho;
        Alimenta_Log(QStringLiteral("Erro: referências rápidas danificadas (%1): %2").arg(caminho, erro));
        Dialogos::Aviso(QStringLiteral("O arquivo de referências rápidas \"%1\" está danificado e não pôde ser lido por inteiro (%2).\r\n\r\n"
                                       "Se as referências forem salvas, o arquivo danificado será guardado ao lado, com a "
                                       "terminação \".danificado\", antes de ser substituído.")
                            .arg(caminho, erro));
    }
    // Whatever an earlier opening left unsaved, the sheet now shows the file.
    Referencia_Rapida_Alterada = false;
    WPRichText1->document()->setModified(false);
}

void TFormRefRapida::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored; only a showing by the program applies the rights.
    if (!evento->spontaneous())
        FormShow();
}

void TFormRefRapida::FormShow()
{
    // For other users the text can still be read, but editing, formatting and saving are all
    // turned off together.
    const bool administrador = AcessoAsConfiguracoes::identidade().administrador;
    WPRichText1->setReadOnly(!administrador);
    WPToolbar1->setEnabled(administrador);
    btnSalvarAlteracoes->setEnabled(administrador);
}

void TFormRefRapida::WPRichText1Change()
{
    // contentsChanged is emitted for formatting as well as for text, so making a word bold also
    // leads to the question about saving.
    Referencia_Rapida_Alterada = true;
}

bool TFormRefRapida::salvar()
{
    QString erro;
    // The unreadable sheet this window opened in place of is kept beside the new one.
    if (!m_arquivoIlegivel.isEmpty() && TextoArquivo::existe(m_arquivoIlegivel)) {
        // The move must succeed before anything is written. An empty result means the damaged file
        // is still in its place, and the save stops there so as not to overwrite the only copy.
        const QString destino = TextoArquivo::moverParaOLado(m_arquivoIlegivel);
        if (destino.isEmpty()) {
            erro = QStringLiteral("o arquivo danificado %1 não pôde ser guardado ao lado; ele não foi substituído").arg(m_arquivoIlegivel);
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
            Dialogos::Erro(QStringLiteral("Não foi possível salvar as referências rápidas: ") + erro);
            return false;
        }
        Alimenta_Log(QStringLiteral("Referências rápidas danificadas (%1) guardadas como %2").arg(m_arquivoIlegivel, destino));
    }
    // Cleared before the write: if that fails and the user tries again, the damaged file has
    // already been dealt with and must not be moved a second time.
    m_arquivoIlegivel.clear();
    if (!TextoArquivo::gravarBytes(arquivo(), WPRichText1->rtfCompleto(), &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Dialogos::Erro(QStringLiteral("Não foi possível salvar as referências rápidas: ") + erro);
        return false;
    }
    return true;
}

bool TFormRefRapida::perguntarESalvar()
{
    // The result says whether the window may close. It is true when there is nothing to save, when
    // the user has no right to save, when the answer is not ID_SIM and when the save worked; only
    // a failed save gives false.
    if (!Referencia_Rapida_Alterada || !AcessoAsConfiguracoes::identidade().administrador)
        return true;
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Deseja salvar as alterações efetuadas?"), QStringLiteral("Confirmação"), BotaoPadrao::Sim)
        != ID_SIM)
        return true;
    if (!salvar())
        return false;
    // Reached only after a successful write. A refused or failed save leaves the flag set, so the
    // question comes again at the next click or on closing.
    Referencia_Rapida_Alterada = false;
    return true;
}

void TFormRefRapida::btnSalvarAlteracoesClick()
{
    // The result is not needed here, since the button leaves the window open either way.
    perguntarESalvar();
}

bool TFormRefRapida::FormClose()
{
    // A save that failed keeps the window open with the text, so the edits can be saved again.
    return perguntarESalvar();
}

void TFormRefRapida::done(int resultado)
{
    // accept, reject and the title bar's close button all end in done. FormClose may show message
    // boxes that run their own event loop, and a second request arriving meanwhile is dropped here
    // instead of asking twice.
    if (m_fechando)
        return;
    m_fechando = true;
    bool fechar = true;
    Executa_Protegido([this, &fechar] { fechar = FormClose(); });
    m_fechando = false;
    // Without the call to QDialog::done the modal loop goes on, and the window stays with its
    // text.
    if (fechar)
        QDialog::done(resultado);
}

void Exibe_Referencias_Rapidas()
{
    // The hourglass while the sheet is read, the normal cursor once it shows, also after a failure.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors form a stack, and one was pushed above. The flag makes sure that one is
    // popped just once, as a second pop could remove a cursor set by a caller.
    bool restaurado = false;
    const auto restaurar = [&restaurado] {
        if (!restaurado)
            QApplication::restoreOverrideCursor();
        restaurado = true;
    };
    try {
        // The constructor reads the file before the preparation callback runs, so the cursor
        // changes back after loading and just before exec.
        Exibe_Janela_Modal<TFormRefRapida>(FormRefRapida, [&](TFormRefRapida &) { restaurar(); });
    } catch (...) {
        // Needed when the constructor throws, because the callback has not run by then.
        restaurar();
        throw;
    }
    restaurar();
}
