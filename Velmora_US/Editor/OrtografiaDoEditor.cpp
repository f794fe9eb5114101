/*
 * Underlines misspelt words in the report editor and offers corrections for them. Edits, caret
 * moves, scrolling, zoom, resizing and changes in the checker all lead to agendar, whose timer
 * runs verificarAgora once for the lot. That checks the paragraphs near the screen, stores the
 * result in each paragraph's ErrosDoBloco and lets mostrarSublinhados turn the results into extra
 * selections. The context menu reads the same stored results. A stored check counts only while the
 * paragraph's revision and m_geracao are still those it was made with.
 */
#include "OrtografiaDoEditor.h"

#include "Comum/JanelaModal.h"
#include "Dialogos.h"
#include "Editor/Ortografia/ConfiguracoesDeOrtografia.h"
#include "Editor/Ortografia/DicionarioCustomizado.h"
#include "EditorDeLaudos.h"
#include "Ostrak_RotinasGerais.h"
#include "VerificacaoOrtografica.h"
#include "WPRichText.h"
#include "EspacamentoDeLinhas.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextDocument>

namespace {

// Marks the editor's extra selections that are this unit's underlines.
constexpr int kSublinhadoOrtografico = QTextFormat::UserProperty + 0x4f52;
constexpr int kMaximoDeSugestoesNoMenu = 8;
// Beyond the screen, checked too, in screen pixels: at least this much, and at least one screen.
constexpr int kMargemDaTela = 400;
// How far past the checked part a word crossing its edge is looked for: a run of characters
// without a blank longer than this is no word.
constexpr int kFolgaDePalavra = 256;

// What a paragraph held at its last check: its misspelt words between two of its positions.
class ErrosDoBloco : public QTextBlockUserData
{
public:
    // The positions kept here count from the start of the paragraph, so edits in other paragraphs
    // leave them right.
    int revisao = -1;
    int geracao = -1;
    int inicio = 0, fim = -1; // the part of the paragraph asked for
    bool adiado = false; // the word at the caret was being typed: check again when it moves
    QList<TrechoDeTexto> erros;
};

ErrosDoBloco *errosDe(const QTextBlock &bloco)
{
    // Null for a paragraph not checked yet. The cast is unchecked, so no other class may be set as
    // user data on this document's blocks.
    return static_cast<ErrosDoBloco *>(bloco.userData());
}

bool ehBranco(QChar c)
{
    return c.isSpace();
}

} // namespace

TOrtografiaDoEditor::TOrtografiaDoEditor(TEditorDeLaudos *editor, TCorretorOrtografico *corretor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_texto(editor->WPRichText1)
    , m_corretor(corretor)
{
    MenuOrtografia = new QMenu(QStringLiteral("&Ortografia"), editor);
    MenuOrtografia->setObjectName(QStringLiteral("MenuOrtografia"));
    ActionVerificarOrtografiaComAddict4 = new QAction(QStringLiteral("&Verificar ortografia"), editor);
    ActionVerificarOrtografiaComAddict4->setObjectName(QStringLiteral("ActionVerificarOrtografiaComAddict4"));
    ActionVerificarOrtografiaComAddict4->setShortcut(QKeySequence(Qt::Key_F7));
    // This context makes F7 work while the focus is in the editor or a child of it, which needs
    // the action added to the editor itself as well as to the menu.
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
    // With no interval the timer fires when control is back in the event loop, so the several
    // signals of one edit cost one check, made after the edit is complete.
    m_verificacao.setInterval(0);
    connect(&m_verificacao, &QTimer::timeout, this, [this] { Executa_Protegido([this] { verificarAgora(); }); });
    connect(m_texto->document(), &QTextDocument::contentsChange, this, &TOrtografiaDoEditor::aoMudarConteudo);
    connect(m_texto, &QTextEdit::cursorPositionChanged, this, &TOrtografiaDoEditor::aoMoverCursor);
    // New words or options can change the verdict on any paragraph, so this goes to verificarTudo,
    // while scrolling and zoom only need agendar.
    connect(m_corretor, &TCorretorOrtografico::mudou, this, &TOrtografiaDoEditor::verificarTudo);
    connect(m_corretor, &TCorretorOrtografico::dicionarioCarregado, this, &TOrtografiaDoEditor::atualizarAcoes);
    // What comes on screen is checked as it comes.
    connect(m_texto->verticalScrollBar(), &QScrollBar::valueChanged, this, &TOrtografiaDoEditor::agendar);
    connect(m_texto->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TOrtografiaDoEditor::agendar);
    connect(m_texto, &TWPRichText::zoomMudou, this, &TOrtografiaDoEditor::agendar);
    // The filter sits on the viewport, which is where resizes and context-menu requests of the
    // text area arrive.
    m_texto->viewport()->installEventFilter(this);
    // The signals above tell only of later changes, so the present state is taken up here.
    atualizarAcoes();
    verificarTudo();
}

void TOrtografiaDoEditor::atualizarAcoes()
{
    // While the dictionary is still loading the command stays enabled, since it waits for the
    // loading itself.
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
    // A letter inserted at position 10 leaves the caret at 11, and 11 is kept. A deletion, a
    // longer insertion or a character that is no part of a word gives -1, so the word before it is
    // no longer spared.
    m_posicaoDigitada = letra ? posicao + 1 : -1;
    agendar();
}

void TOrtografiaDoEditor::aoMoverCursor()
{
    // The caret move caused by the typing itself ends at m_posicaoDigitada and is ignored; a move
    // to elsewhere means the word was left and must now be judged.
    if (m_posicaoDigitada >= 0 && m_texto->textCursor().position() != m_posicaoDigitada) {
        m_posicaoDigitada = -1;
        agendar();
    }
}

void TOrtografiaDoEditor::verificarTudo()
{
    // Raising the number makes every stored check old without visiting the paragraphs; those off
    // screen are found old when they come into view.
    ++m_geracao;
    agendar();
}

void TOrtografiaDoEditor::agendar()
{
    // A pending check is not restarted, so a stream of edits cannot keep putting it off.
    if (!m_verificacao.isActive())
        m_verificacao.start();
}

TrechoDeTexto TOrtografiaDoEditor::trechoVerificado() const
{
    QWidget *tela = m_texto->viewport();
    // A viewport 900 pixels high is checked from -900 to 1800; one of 300 pixels from -400 to 700,
    // the minimum margin being larger there.
    const int margem = qMax(kMargemDaTela, tela->height());
    QAbstractTextDocumentLayout *leiaute = m_texto->document()->documentLayout();
    // The fuzzy hit takes the nearest position for a point beside the text; a miss, reported as
    // -1, becomes the start of the document.
    const auto posicao = [&](const QPointF &ponto) { return qMax(0, leiaute->hitTest(m_texto->paraDocumento(ponto), Qt::FuzzyHit)); };
    int inicio = posicao(QPointF(0, -margem));
    int fim = posicao(QPointF(tela->width(), tela->height() + margem));
    // Keeps the size returned below from being negative.
    if (fim < inicio)
        std::swap(inicio, fim);
    // The lines at both edges whole.
    const QTextBlock primeiro = m_texto->document()->findBlock(inicio);
    // A paragraph without laid-out lines keeps the position hit as its edge.
    if (const QTextLayout *l = primeiro.layout(); l && l->lineCount() > 0) {
        const QTextLine linha = l->lineForTextPosition(inicio - primeiro.position());
        if (linha.isValid())
            inicio = primeiro.position() + linha.textStart();
    }
    const QTextBlock ultimo = m_texto->document()->findBlock(fim);
    if (const QTextLayout *l = ultimo.layout(); l && l->lineCount() > 0) {
        const QTextLine linha = l->lineForTextPosition(fim - ultimo.position());
        // In a paragraph at 1000, a line starting at 160 with 80 characters moves the end to 1240.
        if (linha.isValid())
            fim = ultimo.position() + linha.textStart() + linha.textLength();
    }
    return {inicio, fim - inicio};
}

QList<TrechoDeTexto> TOrtografiaDoEditor::errosEntre(const QTextBlock &bloco, int inicio, int fim)
{
    // The text from a blank before inicio to a blank after fim, so that no word (nor address) is
    // cut; only a run without blanks longer than kFolgaDePalavra may be, and it is left out.
    const int tamanho = bloco.length() - 1;
    // The paragraph's length counts its separator, which tamanho leaves out. For 1000..1080 in a
    // paragraph of 5000 characters the text taken is 744..1336; near the paragraph's ends it stops
    // there.
    const int de = qMax(0, inicio - kFolgaDePalavra), ate = qMin(tamanho, fim + kFolgaDePalavra);
    QTextCursor c(m_texto->document());
    c.setPosition(bloco.position() + de);
    c.setPosition(bloco.position() + ate, QTextCursor::KeepAnchor);
    QString texto = c.selectedText();
    // The bounds below use z - 1, which needs at least one character.
    if (texto.isEmpty())
        return {};
    // Positions found in texto are later turned back into positions in the paragraph, so this call
    // must leave the length of texto as it is.
    TVerificacaoDoDocumento::apagarTextoElevado(bloco, de, texto);
    qsizetype a = 0, z = texto.size();
    // When the text starts at the paragraph's start, no word can be cut there and a stays 0.
    // Otherwise a goes back from inicio to the nearest blank.
    if (de > 0) {
        a = qBound(qsizetype(0), qsizetype(inicio - de), z - 1);
        while (a > 0 && !ehBranco(texto[a]))
            --a;
        // No blank was found, so the run may have begun before the text taken: a goes forward to
        // the next blank and the run is not judged by a fragment.
        if (!ehBranco(texto[a]))
            while (a < z && !ehBranco(texto[a]))
                ++a;
    }
    // The same at the other end: b looks for a blank after fim and, finding none, goes back to the
    // last one before it.
    if (ate < tamanho) {
        qsizetype b = qBound(a, qsizetype(fim - de), z - 1);
        while (b < z - 1 && !ehBranco(texto[b]))
            ++b;
        if (!ehBranco(texto[b]))
            while (b > a && !ehBranco(texto[b]))
                --b;
        z = b;
    }
    QList<TrechoDeTexto> erros = m_corretor->palavrasErradas(QStringView(texto).mid(a, z - a));
    // The checker counts from the part it was given. With de 744 and a 250, a word it reports at
    // 10 stands at 1004 in the paragraph.
    for (TrechoDeTexto &t : erros)
        t.inicio += de + int(a);
    return erros;
}

void TOrtografiaDoEditor::verificarAgora()
{
    // A direct call, such as the one from menuDeContexto, does the work of the pending check, so
    // that one is dropped.
    m_verificacao.stop();
    QTextDocument *doc = m_texto->document();
    if (!m_corretor->disponivel() || !m_corretor->opcoes().verificarAoDigitar) {
        // Nothing is underlined; everything is checked again once checking is back.
        if (m_desligada)
            return;
        // The number is raised only on the way into the off state; m_desligada stops later calls
        // from repeating it.
        ++m_geracao;
        m_desligada = true;
        // m_desligada must be set by now: it makes mostrarSublinhados gather no words and so take
        // away the underlines, whatever the range.
        mostrarSublinhados({0, 0});
        return;
    }
    m_desligada = false;
    const QTextCursor cursor = m_texto->textCursor();
    // The word is spared only while the caret still stands right after the typed letter and
    // nothing is selected.
    const int digitada = (m_posicaoDigitada >= 0 && m_posicaoDigitada == cursor.position() && !cursor.hasSelection()) ? m_posicaoDigitada : -1;
    const TrechoDeTexto trecho = trechoVerificado();
    for (QTextBlock b = doc->findBlock(trecho.inicio); b.isValid() && b.position() <= trecho.fim(); b = b.next()) {
        // The range is cut to the paragraph: 1000..1400 over a paragraph at 900 with length 301
        // gives 100..300.
        const int inicio = qMax(0, trecho.inicio - b.position());
        const int fim = qMin(b.length() - 1, trecho.fim() - b.position());
        ErrosDoBloco *d = errosDe(b);
        // A stored check serves when it covers the part asked for: one of 0..300 answers for
        // 100..250 but not for 250..400. A new check replaces the old one; the two are not joined.
        if (d && !d->adiado && d->revisao == b.revision() && d->geracao == m_geracao && d->inicio <= inicio && fim <= d->fim)
            continue;
        QList<TrechoDeTexto> erros = errosEntre(b, inicio, fim);
        bool adiado = false;
        if (digitada >= 0 && b.contains(digitada)) {
            const int fimDaPalavra = digitada - b.position();
            // In a paragraph at 900 with the caret at 911, an error ending at 11 is dropped.
            // adiado is set only when one was dropped, and it forces a new check later although
            // the paragraph's revision has not changed.
            adiado = erros.removeIf([fimDaPalavra](const TrechoDeTexto &t) { return t.fim() == fimDaPalavra; }) > 0;
        }
        if (!d) {
            d = new ErrosDoBloco;
            // From here on the block owns the object and deletes it.
            b.setUserData(d);
        }
        d->erros = erros;
        d->revisao = b.revision();
        d->geracao = m_geracao;
        d->inicio = inicio;
        d->fim = fim;
        d->adiado = adiado;
    }
    mostrarSublinhados(trecho);
}

// The underlines of the paragraphs of `trecho`, checked just now; the extra selections are set
// again only when they changed.
void TOrtografiaDoEditor::mostrarSublinhados(const TrechoDeTexto &trecho)
{
    QList<TrechoDeTexto> sublinhadas;
    QTextDocument *doc = m_texto->document();
    // While checking is off, the stored errors stay on the paragraphs but are not shown.
    if (!m_desligada) {
        for (QTextBlock b = doc->findBlock(trecho.inicio); b.isValid() && b.position() <= trecho.fim(); b = b.next())
            if (const ErrosDoBloco *d = errosDe(b))
                for (const TrechoDeTexto &t : d->erros)
                    sublinhadas.append({b.position() + t.inicio, t.tamanho});
    }
    // The underlines shown follow the document's edits as cursors do: compared with where they
    // stand now.
    QList<TrechoDeTexto> atuais;
    const QList<QTextEdit::ExtraSelection> extras = m_texto->extraSelections();
    for (const QTextEdit::ExtraSelection &s : extras)
        if (s.format.hasProperty(kSublinhadoOrtografico))
            atuais.append({s.cursor.selectionStart(), s.cursor.selectionEnd() - s.cursor.selectionStart()});
    // Both lists run in document order, so a plain comparison is enough; equal lists spare the
    // editor a needless update.
    if (atuais == sublinhadas)
        return;

    QTextCharFormat sublinhado;
    sublinhado.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    sublinhado.setUnderlineColor(Qt::red);
    sublinhado.setProperty(kSublinhadoOrtografico, true);
    QList<QTextEdit::ExtraSelection> selecoes;
    // setExtraSelections replaces the whole list, so the selections that are not spelling
    // underlines have to be handed back with it.
    for (const QTextEdit::ExtraSelection &s : extras)
        if (!s.format.hasProperty(kSublinhadoOrtografico))
            selecoes.append(s);
    for (const TrechoDeTexto &t : std::as_const(sublinhadas)) {
        QTextCursor c(doc);
        c.setPosition(t.inicio);
        c.setPosition(t.fim(), QTextCursor::KeepAnchor);
        selecoes.append({c, sublinhado});
    }
    m_texto->setExtraSelections(selecoes);
}

QList<TrechoDeTexto> TOrtografiaDoEditor::palavrasSublinhadas() const
{
    QList<TrechoDeTexto> r;
    // An underline whose word has been deleted stays as an empty selection until the next check,
    // and is left out here.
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
    // The resize is only noted; it still goes on to the viewport through the return below.
    if (evento->type() == QEvent::Resize && alvo == m_texto->viewport())
        agendar();
    if (evento->type() != QEvent::ContextMenu || alvo != m_texto->viewport())
        return QObject::eventFilter(alvo, evento);
    auto *e = static_cast<QContextMenuEvent *>(evento);
    QMenu *menu = menuDeContexto(m_texto->cursorNaPosicao(e->pos()).position(), m_texto);
    if (!menu)
        return false; // the editor's own menu
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    return true;
}

QMenu *TOrtografiaDoEditor::menuDeContexto(int posicao, QWidget *pai)
{
    // Brings the stored errors and m_desligada up to date before both are used below.
    verificarAgora();
    if (m_desligada)
        return nullptr;
    const QTextBlock bloco = m_texto->document()->findBlock(posicao);
    const int noBloco = posicao - bloco.position();
    // A position off screen was not checked with the rest: its words are checked now.
    const ErrosDoBloco *d = errosDe(bloco);
    const QList<TrechoDeTexto> erros = d && d->revisao == bloco.revision() && d->geracao == m_geracao && d->inicio <= noBloco && noBloco <= d->fim
        ? d->erros
        : errosEntre(bloco, noBloco, noBloco);
    // The end counts as part of the word: one at 5 with 4 characters is found from 5 to 9, so a
    // click just behind its last letter works.
    const auto erro =
        std::find_if(erros.begin(), erros.end(), [noBloco](const TrechoDeTexto &t) { return t.inicio <= noBloco && noBloco <= t.fim(); });
    if (erro == erros.end())
        return nullptr;
    // The menu's actions run later and keep these document positions by value; substituir tests
    // them against the word before it changes anything.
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
    // This entry has no function behind it, so it must stay disabled.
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
    // An empty name stands for a separator, and a name the editor has no action for is passed
    // over. The actions remain the editor's: deleting the menu does not delete them.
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
    // The text may have changed since the menu was built; if another text now stands there,
    // nothing is replaced and nothing is learnt.
    if (c.selectedText() != palavra)
        return;
    QTextCursor formato(m_texto->document());
    // A cursor's format is that of the character before it, so one step past inicio gives the
    // format of the word's first letter, and not of what precedes the word.
    formato.setPosition(inicio + 1);
    {
        // The inner block ends edicao as soon as the new text is in, before the correction is
        // learnt.
        const EspacamentoDeLinhas::Edicao edicao(c);
        c.insertText(nova, formato.charFormat());
    }
    m_corretor->aprenderCorrecao(palavra, nova);
}

// ---------------------------------------------------------------------------------------------
// Commands.

void TOrtografiaDoEditor::ActionVerificarOrtografiaComAddict4Execute()
{
    // The command needs the dictionary now, so it waits here with the wait cursor until the
    // loading is over.
    if (m_corretor->estado() == TCorretorOrtografico::Estado::Carregando) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_corretor->aguardarDicionario();
        QApplication::restoreOverrideCursor();
    }
    // Tested after the wait, because loading may also end without a usable dictionary.
    if (!m_corretor->disponivel()) {
        Dialogos::Aviso(m_corretor->motivoDaIndisponibilidade());
        return;
    }
    // A document without a misspelt word gets only the closing message.
    TVerificacaoDoDocumento previa(m_texto->document(), m_corretor);
    const bool haErros = !previa.proxima().isNull();
    // The dialog opens only when there is an error to show. The closing message follows either no
    // error at all or a dialog that ended as accepted; any other ending gives no message.
    if (!haErros
        || Exibe_Janela_Modal<TFormVerificacaoOrtografica>(FormVerificacaoOrtografica,
                                                           [this](TFormVerificacaoOrtografica &janela) { janela.verificar(m_texto, m_corretor); })
            == QDialog::Accepted)
        Dialogos::Informacao(TFormVerificacaoOrtografica::kFimDaVerificacao);
    m_texto->setFocus();
}

void TOrtografiaDoEditor::ActionConfiguracoesDeOrtografiaAddict4Execute()
{
    Exibe_Janela_Modal<TFormConfiguracoesDeOrtografia>(FormConfiguracoesDeOrtografia,
                                                       [this](TFormConfiguracoesDeOrtografia &janela) { janela.definirCorretor(m_corretor); });
    m_texto->setFocus();
}

// ---------------------------------------------------------------------------------------------

TOrtografiaDoEditor *Inicializa_a_nova_correcao_ortografica_Addict4(TEditorDeLaudos *editor)
{
    // This has to come before the checker is created: the checker reads its lists from the
    // configuration folder, and this copying does not announce the files it adds.
    DicionarioCustomizado::Copia_Listas_da_Pasta_do_Programa();
    auto *corretor = new TCorretorOrtografico(editor);
    TCorretorOrtografico::definirAtual(corretor);
    // The checker and this object are both children of the editor and are deleted with it.
    return new TOrtografiaDoEditor(editor, corretor, editor);
}
