#include "OrtografiaDoEditor.h"

#include "Comum/JanelaModal.h"
#include "Dialogos.h"
#include "Editor/Ortografia/ConfiguracoesDeOrtografia.h"
#include "Editor/Ortografia/DicionarioCustomizado.h"
#include "EditorDeLaudos.h"
#include "Ostrak_RotinasGerais.h"
#include "VerificacaoOrtografica.h"
#include "WPRichText.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextDocument>

namespace {

// Marks the editor's extra selections that are this unit's underlines.
constexpr int kSublinhadoOrtografico = QTextFormat::UserProperty + 0x4f52;
constexpr int kMaximoDeSugestoesNoMenu = 8;

// What a paragraph held at its last check.
class ErrosDoBloco : public QTextBlockUserData
{
public:
    int revisao = -1;
    bool adiado = false;   // the word at the caret was being typed: check again when it moves
    QList<TrechoDeTexto> erros;
};

ErrosDoBloco *errosDe(const QTextBlock &bloco)
{
    return static_cast<ErrosDoBloco *>(bloco.userData());
}

} // namespace

TOrtografiaDoEditor::TOrtografiaDoEditor(TEditorDeLaudos *editor, TCorretorOrtografico *corretor, QObject *parent)
    : QObject(parent), m_editor(editor), m_texto(editor->WPRichText1), m_corretor(corretor)
{
    MenuOrtografia = new QMenu(QStringLiteral("&Ortografia"), editor);
    MenuOrtografia->setObjectName(QStringLiteral("MenuOrtografia"));
    ActionVerificarOrtografiaComAddict4 = new QAction(QStringLiteral("&Verificar ortografia"), editor);
    ActionVerificarOrtografiaComAddict4->setObjectName(QStringLiteral("ActionVerificarOrtografiaComAddict4"));
    ActionVerificarOrtografiaComAddict4->setShortcut(QKeySequence(Qt::Key_F7));
    ActionVerificarOrtografiaComAddict4->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ActionConfiguracoesDeOrtografiaAddict4 = new QAction(QStringLiteral("&Configurações de ortografia"), editor);
    ActionConfiguracoesDeOrtografiaAddict4->setObjectName(QStringLiteral("ActionConfiguracoesDeOrtografiaAddict4"));
    for (QAction *a : {ActionVerificarOrtografiaComAddict4, ActionConfiguracoesDeOrtografiaAddict4}) {
        editor->addAction(a);
        MenuOrtografia->addAction(a);
    }
    connect(ActionVerificarOrtografiaComAddict4, &QAction::triggered, this,
            [this] { Executa_Protegido([this] { ActionVerificarOrtografiaComAddict4Execute(); }); });
    connect(ActionConfiguracoesDeOrtografiaAddict4, &QAction::triggered, this,
            [this] { Executa_Protegido([this] { ActionConfiguracoesDeOrtografiaAddict4Execute(); }); });
    editor->inserirMenu(int(editor->MenuDoEditor->actions().size()), MenuOrtografia);

    m_verificacao.setSingleShot(true);
    m_verificacao.setInterval(0);
    connect(&m_verificacao, &QTimer::timeout, this, [this] { Executa_Protegido([this] { verificarAgora(); }); });
    connect(m_texto->document(), &QTextDocument::contentsChange, this, &TOrtografiaDoEditor::aoMudarConteudo);
    connect(m_texto, &QTextEdit::cursorPositionChanged, this, &TOrtografiaDoEditor::aoMoverCursor);
    connect(m_corretor, &TCorretorOrtografico::mudou, this, &TOrtografiaDoEditor::verificarTudo);
    connect(m_corretor, &TCorretorOrtografico::dicionarioCarregado, this, &TOrtografiaDoEditor::atualizarAcoes);
    m_texto->viewport()->installEventFilter(this);
    atualizarAcoes();
    verificarTudo();
}

void TOrtografiaDoEditor::atualizarAcoes()
{
    const bool semDicionario = m_corretor->estado() == TCorretorOrtografico::Estado::Indisponivel;
    ActionVerificarOrtografiaComAddict4->setEnabled(!semDicionario);
    ActionVerificarOrtografiaComAddict4->setToolTip(semDicionario ? m_corretor->motivoDaIndisponibilidade() : QString());
}

// ---------------------------------------------------------------------------------------------
// Checking as one types.

void TOrtografiaDoEditor::aoMudarConteudo(int posicao, int removidos, int inseridos)
{
    // A letter typed at the caret: the word is still being written.
    const bool letra = removidos == 0 && inseridos == 1 && TCorretorOrtografico::caractereDePalavra(m_texto->document()->characterAt(posicao));
    m_posicaoDigitada = letra ? posicao + 1 : -1;
    agendar();
}

void TOrtografiaDoEditor::aoMoverCursor()
{
    if (m_posicaoDigitada >= 0 && m_texto->textCursor().position() != m_posicaoDigitada) {
        m_posicaoDigitada = -1;
        agendar();
    }
}

void TOrtografiaDoEditor::verificarTudo()
{
    m_verificarTudo = true;
    agendar();
}

void TOrtografiaDoEditor::agendar()
{
    if (!m_verificacao.isActive())
        m_verificacao.start();
}

void TOrtografiaDoEditor::verificarAgora()
{
    m_verificacao.stop();
    QTextDocument *doc = m_texto->document();
    if (!m_corretor->disponivel() || !m_corretor->opcoes().verificarAoDigitar) {
        // Nothing is underlined; everything is checked again once checking is back.
        if (m_desligada)
            return;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            b.setUserData(nullptr);
        m_verificarTudo = true;
        m_desligada = true;
        mostrarSublinhados();
        return;
    }
    m_desligada = false;
    const QTextCursor cursor = m_texto->textCursor();
    const int digitada = (m_posicaoDigitada >= 0 && m_posicaoDigitada == cursor.position() && !cursor.hasSelection())
                             ? m_posicaoDigitada : -1;
    bool mudou = false;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        ErrosDoBloco *d = errosDe(b);
        if (d && !m_verificarTudo && !d->adiado && d->revisao == b.revision())
            continue;
        QList<TrechoDeTexto> erros = m_corretor->palavrasErradas(b.text());
        bool adiado = false;
        if (digitada >= 0 && b.contains(digitada)) {
            const int fim = digitada - b.position();
            adiado = erros.removeIf([fim](const TrechoDeTexto &t) { return t.fim() == fim; }) > 0;
        }
        if (!d) {
            d = new ErrosDoBloco;
            b.setUserData(d);
        }
        mudou = mudou || d->erros != erros;
        d->erros = erros;
        d->revisao = b.revision();
        d->adiado = adiado;
    }
    m_verificarTudo = false;
    if (mudou)
        mostrarSublinhados();
}

void TOrtografiaDoEditor::mostrarSublinhados()
{
    QTextCharFormat sublinhado;
    sublinhado.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    sublinhado.setUnderlineColor(Qt::red);
    sublinhado.setProperty(kSublinhadoOrtografico, true);

    QList<QTextEdit::ExtraSelection> selecoes;
    for (const QTextEdit::ExtraSelection &s : m_texto->extraSelections())
        if (!s.format.hasProperty(kSublinhadoOrtografico))
            selecoes.append(s);
    QTextDocument *doc = m_texto->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const ErrosDoBloco *d = errosDe(b);
        if (!d)
            continue;
        for (const TrechoDeTexto &t : d->erros) {
            QTextCursor c(doc);
            c.setPosition(b.position() + t.inicio);
            c.setPosition(b.position() + t.fim(), QTextCursor::KeepAnchor);
            selecoes.append({c, sublinhado});
        }
    }
    m_texto->setExtraSelections(selecoes);
}

QList<TrechoDeTexto> TOrtografiaDoEditor::palavrasSublinhadas() const
{
    QList<TrechoDeTexto> r;
    for (const QTextEdit::ExtraSelection &s : m_texto->extraSelections())
        if (s.format.hasProperty(kSublinhadoOrtografico) && s.cursor.hasSelection())
            r.append({s.cursor.selectionStart(), s.cursor.selectionEnd() - s.cursor.selectionStart()});
    std::sort(r.begin(), r.end(), [](const TrechoDeTexto &a, const TrechoDeTexto &b) { return a.inicio < b.inicio; });
    return r;
}

// ---------------------------------------------------------------------------------------------
// The context menu.

bool TOrtografiaDoEditor::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() != QEvent::ContextMenu || alvo != m_texto->viewport())
        return QObject::eventFilter(alvo, evento);
    auto *e = static_cast<QContextMenuEvent *>(evento);
    QMenu *menu = menuDeContexto(m_texto->cursorNaPosicao(e->pos()).position(), m_texto);
    if (!menu)
        return false;   // the editor's own menu
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    return true;
}

QMenu *TOrtografiaDoEditor::menuDeContexto(int posicao, QWidget *pai)
{
    verificarAgora();
    const QTextBlock bloco = m_texto->document()->findBlock(posicao);
    const ErrosDoBloco *d = errosDe(bloco);
    if (!d)
        return nullptr;
    const int noBloco = posicao - bloco.position();
    const auto erro = std::find_if(d->erros.begin(), d->erros.end(),
                                   [noBloco](const TrechoDeTexto &t) { return t.inicio <= noBloco && noBloco <= t.fim(); });
    if (erro == d->erros.end())
        return nullptr;
    const int inicio = bloco.position() + erro->inicio, fim = bloco.position() + erro->fim();
    const QString palavra = bloco.text().mid(erro->inicio, erro->tamanho);

    auto *menu = new QMenu(pai);
    menu->setObjectName(QStringLiteral("MenuDeOrtografia"));
    const QPointer<TOrtografiaDoEditor> eu(this);
    const auto acao = [&](const QString &texto, const char *nome, std::function<void()> f) {
        QAction *a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, [eu, f] {
            if (eu)
                Executa_Protegido(f);
        });
        return a;
    };

    const QStringList sugestoes = m_corretor->sugestoes(palavra, kMaximoDeSugestoesNoMenu);
    for (const QString &s : sugestoes) {
        QAction *a = acao(s, "ActionSugestaoOrtografica", [this, inicio, fim, palavra, s] { substituir(inicio, fim, palavra, s); });
        QFont negrito = a->font();
        negrito.setBold(true);
        a->setFont(negrito);
    }
    if (sugestoes.isEmpty())
        acao(QStringLiteral("(sem sugestões)"), "ActionSemSugestoes", {})->setEnabled(false);
    menu->addSeparator();
    acao(QStringLiteral("Ignorar"), "ActionIgnorarPalavra", [this, palavra] { m_corretor->ignorarSempre(palavra); });
    acao(QStringLiteral("Adicionar ao dicionário"), "ActionAdicionarAoDicionario", [this, palavra] {
        QString motivo;
        if (!m_corretor->adicionarAoDicionario(palavra, &motivo))
            Dialogos::Erro(QStringLiteral("Não foi possível adicionar a palavra ao dicionário: ") + motivo);
    });
    // The editor's own editing commands, as its menu names them.
    menu->addSeparator();
    for (const char *nome : {"WPAUndo1", "WPARedo1", "", "WPACut1", "WPACopy1", "WPAPaste1"}) {
        if (!*nome)
            menu->addSeparator();
        else if (QAction *a = m_editor->acao(QLatin1String(nome)))
            menu->addAction(a);
    }
    return menu;
}

// Replaces the word between inicio and fim, when it is still there, keeping its formatting.
void TOrtografiaDoEditor::substituir(int inicio, int fim, const QString &palavra, const QString &nova)
{
    QTextCursor c(m_texto->document());
    c.setPosition(inicio);
    c.setPosition(fim, QTextCursor::KeepAnchor);
    if (c.selectedText() != palavra)
        return;
    QTextCursor formato(m_texto->document());
    formato.setPosition(inicio + 1);
    c.insertText(nova, formato.charFormat());
    m_corretor->aprenderCorrecao(palavra, nova);
}

// ---------------------------------------------------------------------------------------------
// Commands.

void TOrtografiaDoEditor::ActionVerificarOrtografiaComAddict4Execute()
{
    if (m_corretor->estado() == TCorretorOrtografico::Estado::Carregando) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_corretor->aguardarDicionario();
        QApplication::restoreOverrideCursor();
    }
    if (!m_corretor->disponivel()) {
        Dialogos::Aviso(m_corretor->motivoDaIndisponibilidade());
        return;
    }
    // A document without a misspelt word gets only the closing message.
    TVerificacaoDoDocumento previa(m_texto->document(), m_corretor);
    const bool haErros = !previa.proxima().isNull();
    if (!haErros || Exibe_Janela_Modal<TFormVerificacaoOrtografica>(FormVerificacaoOrtografica, [this](TFormVerificacaoOrtografica &janela) {
            janela.verificar(m_texto, m_corretor);
        }) == QDialog::Accepted)
        Dialogos::Informacao(TFormVerificacaoOrtografica::kFimDaVerificacao);
    m_texto->setFocus();
}

void TOrtografiaDoEditor::ActionConfiguracoesDeOrtografiaAddict4Execute()
{
    Exibe_Janela_Modal<TFormConfiguracoesDeOrtografia>(FormConfiguracoesDeOrtografia, [this](TFormConfiguracoesDeOrtografia &janela) {
        janela.definirCorretor(m_corretor);
    });
    m_texto->setFocus();
}

// ---------------------------------------------------------------------------------------------

TOrtografiaDoEditor *Inicializa_a_nova_correcao_ortografica_Addict4(TEditorDeLaudos *editor)
{
    DicionarioCustomizado::Copia_Listas_da_Pasta_do_Programa();
    auto *corretor = new TCorretorOrtografico(editor);
    TCorretorOrtografico::definirAtual(corretor);
    return new TOrtografiaDoEditor(editor, corretor, editor);
}
