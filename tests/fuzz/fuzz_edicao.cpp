// libFuzzer target of a physician's edits in the report editor: a report of sections of other
// paper, justified paragraphs, tables, tables in cells, lists and other fonts, made from the
// input's first bytes and either opened or inserted into the empty editor as a report handed off
// is, then the rest of the input as a sequence of real mouse and key events on the editor's view
// (clicks, double and triple clicks, drags at any point, a click or Shift and a click at a place of
// the text, the pointer moved, Shift and the arrows, typing, Tab, Enter, an input method's letter
// alone or after its accent was shown composing, Copy, a paste of text, of RTF or of what was
// copied, at a place of every kind, Delete, Backspace, Cut, a drag of the selection and a drop,
// undo and redo), up to a few
// hundred of them. Any sequence must leave the editor alive, with no sanitizer report; and it is
// held to the undo history a physician expects (HistoricoEsperado of the editor's tests): each
// Ctrl+Z gives back exactly the document as it was before its step (a run of typed letters, of
// Backspace or of Delete one step), each redo as it was after it, within the sequence and when
// Ctrl+Z is pressed until nothing is left (the opened document at the end; the inserted report on
// the way, the empty editor at the end) and redo until nothing is left; an act that edits nothing
// changes nothing; and no edit, undo or redo leaves a paragraph laid out for a text it no longer
// has; only an edit adds to the undo history, and painting every page at the end (of one run in
// eight) changes nothing of the document (HistoricoDoEditor.h); a paste of what the sequence copied
// or cut, and a copy dragged and dropped, is exactly the selection put in at the caret
// (ColagemEsperada.h); a selection dragged within the editor, the view scrolled to the place of the
// drop, lands where a click there puts the caret, as Cut (Copy) and a paste there make it, the view
// staying put (arrastarParaAVista of LaudosComSecoes.h); its last act pastes a table of the report
// into a cell, and the document it leaves, saved, reopened in another editor and saved again, gives
// the same RTF (RetratoDoDocumento.h). A sequence that breaks that aborts with what differed and its
// acts.
//
// An input whose first byte is 0xF0 or more is read with the wider set of acts (a click at a place
// of the text, Copy, a paste of what was copied, the accent composing, the selection dragged and
// dropped elsewhere, onto itself or out of the editor, text dropped from another program, reports
// of up to four items a part); any other, with the first set, in which the seeds found before it
// are written. From 0xF2 to 0xFE the wider set takes the table menu's commands too (rows and
// columns put in and removed, cells merged), at a cell of the report's tables, which then may repeat
// their first rows on each page or have merged cells. 0xEE (opened) and 0xEF (handed off) read it
// with the wider set of acts on a report with lists (opened from its RTF or from the DOCX the
// program writes of it), among which letters of list items are copied or cut and pasted in items
// and elsewhere (the paste held to ColagemEsperada) and the bullet and numbering commands run.
//
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON \
//         -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
//   cmake --build build-fuzz --target fuzz_edicao
//   ASAN_OPTIONS=detect_leaks=0 build-fuzz/tests/fuzz/fuzz_edicao -max_len=1024 -len_control=0 -timeout=600 \
//         corpus tests/fuzz/sementes_edicao
//
// The test command runs it once over each of its seeds and over a fixed set of long sessions
// (tools/velmora.sh fuzz-edicao).

#include "Dialogos.h"
#include "DocxWriter.h"
#include "EspacamentoDeLinhas.h"
#include "GradeDaTabela.h"
#include "ColagemEsperada.h"
#include "HistoricoDoEditor.h"
#include "HistoricoEsperado.h"
#include "LaudosComSecoes.h"
#include "LimitesDeLeitura.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "RetratoDoDocumento.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QTextList>
#include <QTextTable>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The input read a byte at a time; past its end, zeros.
class Bytes
{
public:
    Bytes(const uint8_t *dados, size_t tamanho)
        : m_dados(dados)
        , m_tamanho(tamanho)
    {
    }
    bool fim() const { return m_lido >= m_tamanho; }
    int proximo() { return fim() ? 0 : m_dados[m_lido++]; }
    int ate(int n) { return proximo() % n; }

private:
    const uint8_t *m_dados;
    size_t m_tamanho;
    size_t m_lido = 0;
};

// Two to four parts, one of them at least a section of other paper, of up to three items (four with
// the wider set of acts).
QStringList laudo(Bytes &b, bool amplo, bool tabelas)
{
    static const char kItens[] = "PJETNULFHM";
    QStringList partes;
    const int n = 2 + b.ate(3);
    for (int i = 0; i < n; ++i) {
        const int papel = i == 0 && n == 2 ? 1 + b.ate(2) : b.ate(3);
        QString parte = papel == 1 ? QStringLiteral("S:") : papel == 2 ? QStringLiteral("C:") : QString();
        // A byte from 240 on a picture in a line or in a cell ("I", "G"), which no seed written
        // before them has there.
        for (int j = 1 + b.ate(amplo ? 4 : 3); j > 0; --j) {
            const int item = b.proximo();
            parte += QLatin1Char(item < 240 ? kItens[item % (tabelas ? 10 : 8)] : "IG"[item % 2]);
        }
        partes.append(parte);
    }
    return partes;
}

// A point of the view: anywhere on it, the view first scrolled anywhere.
QPoint ponto(TWPRichText &w, Bytes &b)
{
    QScrollBar *v = w.verticalScrollBar();
    if (b.ate(2))
        v->setValue(v->maximum() * b.ate(256) / 255);
    return QPoint(w.viewport()->width() * b.ate(256) / 255, w.viewport()->height() * b.ate(256) / 255);
}

// A press and a release of the left button at `p`.
void clicar(TWPRichText &w, const QPoint &p, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::mousePress(w.viewport(), Qt::LeftButton, m, p);
    QTest::mouseRelease(w.viewport(), Qt::LeftButton, m, p);
}

// RTF from elsewhere, as a paste brings it: a justified paragraph in another font with a word in
// bold, and paragraphs with a table.
const char kRtfColado[] = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\qj\\f0\\fs20 Texto {\\b colado} de outro laudo.\\par"
                          "\\pard\\f0\\fs20 Segunda linha colada\\par}";

// The document as it is saved (its page, header and footer too) and the format of its own frame
// (its margins), which the sequence is held to.
struct Estado {
    QByteArray rtf;
    QString raiz;
    bool operator==(const Estado &) const = default;
};

Estado estadoDe(const TWPRichText &w)
{
    return {w.rtfCompleto(), descrever(w.document()->rootFrame()->frameFormat())};
}

QString diferenca(const Estado &obtido, const Estado &esperado)
{
    if (obtido.raiz != esperado.raiz)
        return QStringLiteral("quadro do documento ") + ondeDifere(obtido.raiz, esperado.raiz);
    return QStringLiteral("RTF ") + ondeDifere(QString::fromLatin1(obtido.rtf), QString::fromLatin1(esperado.rtf));
}

// What the sequence is held to: the model of the undo history over the document as the physician
// sees and saves it, and the acts done so far, told when it fails.
struct Sequencia {
    TWPRichText &w;
    HistoricoEsperado<Estado> modelo;
    // The step a Ctrl+Z of the sequence's own never goes past (the report's insertion below it).
    int fundo = 0;
    QStringList atos;
    QStringList partes;
    bool entregue = false;
    // What the last Ctrl+C or Ctrl+X took, for the pastes of it.
    ColagemEsperada colagem;

    [[noreturn]] void falhar(const QString &o_que, const Estado &obtido, const Estado &esperado) const
    {
        std::fprintf(stderr, "fuzz_edicao: %s (partes %s, %s)\n  difere no %s\n", qPrintable(o_que), qPrintable(partes.join(u' ')),
                     entregue ? "entregue" : "aberto", qPrintable(diferenca(obtido, esperado)));
        std::fprintf(stderr, "fuzz_edicao: atos: %s\n", qPrintable(atos.join(QStringLiteral("; "))));
        std::abort();
    }
    // No paragraph left laid out for a text it no longer has (a justified line of it would be read
    // past its end).
    void conferirLinhas() const
    {
        if (const QString achado = linhasDeOutroTexto(w.document()); !achado.isEmpty()) {
            std::fprintf(stderr, "fuzz_edicao: linhas de outro texto: %s\n", qPrintable(achado));
            falhar(QStringLiteral("linhas de outro texto"), Estado(), Estado());
        }
    }
    // One act of the physician's, `fazer`, told as `descricao`, held to the model.
    template <class F> void ato(Ato tipo, const QString &descricao, F &&fazer)
    {
        atos.append(descricao);
        modelo.antes(w, tipo, descricao);
        const Estado antes = modelo.estado(modelo.ponto());
        fazer();
        conferirLinhas();
        const Estado agora = estadoDe(w);
        if (modelo.depois(w, agora) != HistoricoEsperado<Estado>::Passo::Nenhum && tipo == Ato::Nenhum)
            falhar(descricao + QStringLiteral(" mudou o documento sem editar"), agora, antes);
    }
    // Ctrl+Z (a redo), held to the model: the document as it was before (after) the step.
    void desfazer(const char *como)
    {
        atos.append(QString::fromLatin1(como));
        const int de = modelo.ponto();
        if (!modelo.podeDesfazer()) {
            // Nothing left to undo: the document stays as it is.
            const Estado antes = modelo.estado(de);
            QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
            conferirLinhas();
            if (const Estado agora = estadoDe(w); !(agora == antes))
                falhar(QStringLiteral("um Ctrl+Z desfez o que não havia"), agora, antes);
            return;
        }
        if (qstrcmp(como, "desfazer") == 0)
            w.undo();
        else
            QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        conferirLinhas();
        const Estado agora = estadoDe(w);
        if (const Volta volta = modelo.desfeito(agora); volta != Volta::Certa)
            falhar(QStringLiteral("o Ctrl+Z do passo %1 (%2) %3")
                       .arg(de)
                       .arg(modelo.atosDoPasso(de),
                            volta == Volta::Parada       ? QStringLiteral("nada mudou")
                                : volta == Volta::Juntou ? QStringLiteral("desfez também o passo anterior")
                                                         : QStringLiteral("não deu o documento de antes dele")),
                   agora, modelo.estado(de - 1));
    }
    void refazer(const char *como)
    {
        atos.append(QString::fromLatin1(como));
        const int de = modelo.ponto();
        const bool ha = modelo.podeRefazer();
        if (qstrcmp(como, "refazer") == 0)
            w.redo();
        else
            QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
        conferirLinhas();
        const Estado agora = estadoDe(w);
        if (!ha) {
            if (!(agora == modelo.estado(de)))
                falhar(QStringLiteral("um refazer refez o que não havia"), agora, modelo.estado(de));
            return;
        }
        if (const Volta volta = modelo.refeito(agora); volta != Volta::Certa)
            falhar(QStringLiteral("o refazer do passo %1 (%2) %3")
                       .arg(de + 1)
                       .arg(modelo.atosDoPasso(de + 1),
                            volta == Volta::Parada       ? QStringLiteral("nada mudou")
                                : volta == Volta::Juntou ? QStringLiteral("refez também o passo seguinte")
                                                         : QStringLiteral("não deu o documento de depois dele")),
                   agora, modelo.estado(de + 1));
    }

    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Tab types a tab outside a table (and over the editor's own selection), and walks the
        // cells in one.
        const Ato tipo = (m & Qt::ControlModifier) ? (k == Qt::Key_V       ? (haOQueColar() ? Ato::Colagem : Ato::Nenhum)
                                                          : k == Qt::Key_X ? Ato::Outro
                                                                           : Ato::Nenhum)
            : k == Qt::Key_Return                  ? Ato::Enter
            : k == Qt::Key_Backspace               ? Ato::Atras
            : k == Qt::Key_Delete                  ? Ato::Adiante
            : k == Qt::Key_Tab                     ? (w.selecaoPropria().first >= 0 || !w.textCursor().currentTable() ? Ato::Letra : Ato::Outro)
            : ((k >= Qt::Key_A && k <= Qt::Key_Z) || k == Qt::Key_Space) && !(m & ~Qt::ShiftModifier) ? Ato::Letra
                                                                                                      : Ato::Nenhum;
        if ((m & Qt::ControlModifier) && (k == Qt::Key_C || k == Qt::Key_X))
            colagem.copiado(w);
        ato(tipo, QKeySequence(QKeyCombination(m, k)).toString(), [&] { QTest::keyClick(&w, k, m); });
    }
    // What the sequence copied, cut or dragged, pasted or dropped, is the selection put in at the
    // caret (ColagemEsperada).
    void conferirColagem(ColagemEsperada &esperada, const QString &o_que)
    {
        if (const QString diferenca = esperada.depois(w); !diferenca.isEmpty()) {
            std::fprintf(stderr, "fuzz_edicao: %s não é a seleção posta no lugar: %s\n", qPrintable(o_que), qPrintable(diferenca));
            falhar(o_que + QStringLiteral(" diferente da seleção"), Estado(), Estado());
        }
    }
    // An input method's "é": committed alone, or after its accent was shown composing (a dead key).
    void letraDoMetodoDeEntrada(bool composta)
    {
        ato(Ato::Letra, composta ? QStringLiteral("´ e é") : QStringLiteral("é"), [&] {
            if (composta) {
                QInputMethodEvent acento(QStringLiteral("\u00B4"), {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 1, 1)});
                QApplication::sendEvent(&w, &acento);
            }
            QInputMethodEvent e;
            e.setCommitString(QStringLiteral("é"));
            QApplication::sendEvent(&w, &e);
        });
    }
    void colar(int tipo)
    {
        static const char *const kTipos[] = {"texto", "RTF de parágrafos", "RTF de um laudo", "o que foi copiado"};
        if (tipo < 3) {
            auto *dados = new QMimeData;
            if (tipo == 0)
                dados->setText(QStringLiteral("colado\ncom duas linhas"));
            else
                dados->setData(QStringLiteral("text/rtf"), tipo == 1 ? QByteArray(kRtfColado) : laudoComSecoes({QStringLiteral("PT")}).toLatin1());
            QGuiApplication::clipboard()->setMimeData(dados);
            colagem.esquecer();
        }
        colagem.antes(w);
        // What was copied may be nothing (a Ctrl+C with nothing selected): a Ctrl+V of nothing is no edit.
        ato(haOQueColar() ? Ato::Colagem : Ato::Nenhum, QStringLiteral("Ctrl+V de ") + QLatin1String(kTipos[tipo]),
            [&] { QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier); });
        conferirColagem(colagem, QStringLiteral("o Ctrl+V"));
    }
};

const Qt::Key kSetas[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};

// A click, a double or a triple click, each with a drag or not.
void cliques(Sequencia &s, Bytes &b)
{
    TWPRichText &w = s.w;
    QWidget *v = w.viewport();
    const QPoint p = ponto(w, b);
    const int vezes = 1 + b.ate(3);
    QList<QPoint> arrasto;
    for (int i = b.ate(3); i > 0; --i)
        arrasto.append(ponto(w, b));
    s.ato(Ato::Nenhum, QStringLiteral("%1 clique(s) em %2,%3 e %4 movimentos").arg(vezes).arg(p.x()).arg(p.y()).arg(arrasto.size()), [&] {
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, p);
        if (vezes >= 2) {
            QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, p);
            duploClique(w, p);
        }
        if (vezes == 3) {
            QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, p);
        }
        QPoint ate = p;
        for (const QPoint &q : arrasto)
            moverOMouse(w, ate = q);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, ate);
    });
}

// One edit of the first set of acts (the seeds found before the wider one are written in it); an
// undo never goes back past the steps the document began with.
void editar(Sequencia &s, Bytes &b)
{
    TWPRichText &w = s.w;
    switch (b.ate(18)) {
    case 0:
        cliques(s, b);
        break;
    case 1: { // Shift and a click
        const QPoint p = ponto(w, b);
        s.ato(Ato::Nenhum, QStringLiteral("Shift e clique em %1,%2").arg(p.x()).arg(p.y()), [&] { clicar(w, p, Qt::ShiftModifier); });
        break;
    }
    case 2: { // the pointer moved with no button
        const QPoint p = ponto(w, b);
        s.ato(Ato::Nenhum, QStringLiteral("ponteiro em %1,%2").arg(p.x()).arg(p.y()), [&] { moverOMouse(w, p, Qt::NoButton); });
        break;
    }
    case 3:
    case 4: { // Shift and an arrow, or an arrow alone
        const Qt::Key k = kSetas[b.ate(6)];
        s.tecla(k, b.ate(2) ? Qt::ShiftModifier : Qt::ShiftModifier | Qt::ControlModifier);
        break;
    }
    case 5:
        s.tecla(kSetas[b.ate(6)]);
        break;
    case 6:
        s.tecla(Qt::Key(Qt::Key_A + b.ate(26)));
        break;
    case 7: { // Tab, Enter, Delete, Backspace or Cut
        static const QKeyCombination kTeclas[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Delete, Qt::Key_Backspace, Qt::ControlModifier | Qt::Key_X};
        const QKeyCombination t = kTeclas[b.ate(5)];
        s.tecla(t.key(), t.keyboardModifiers());
        break;
    }
    case 8:
    case 9:
        s.letraDoMetodoDeEntrada(false);
        break;
    case 10:
    case 11: // a paste of plain text or of RTF with a table
        s.colar(b.ate(2) ? 2 : 0);
        break;
    case 12:
    case 13:
        s.tecla(Qt::Key_Delete);
        break;
    case 14:
        if (s.modelo.podeDesfazer(s.fundo))
            s.desfazer("desfazer");
        break;
    case 15:
        s.refazer("refazer");
        break;
    case 16: { // Shift and several arrows in a row
        const int vezes = 1 + b.ate(20), k = b.ate(6);
        for (int i = vezes; i > 0; --i)
            s.tecla(kSetas[k], Qt::ShiftModifier);
        break;
    }
    default:
        s.tecla(Qt::Key_A, Qt::ControlModifier);
        break;
    }
}

// A place of the text, from two bytes: a position of the document (a click before it brings the
// caret there, wherever the view stands).
int lugar(TWPRichText &w, Bytes &b)
{
    const int alto = b.proximo();
    return ((alto << 8) | b.proximo()) % qMax(1, w.document()->characterCount() - 1);
}

// A drag and its drop: the text document's selection dragged from a letter of it to a place of the
// text, moved or copied with Ctrl, or moved out into another program; with no such selection, text
// or RTF another program drops at a place of the text.
void arrastarOuSoltar(Sequencia &s, Bytes &b)
{
    TWPRichText &w = s.w;
    const int como = b.ate(3), para = lugar(w, b);
    const QTextCursor c = w.textCursor();
    int letra = c.selectionStart();
    while (letra < c.selectionEnd() && !w.document()->characterAt(letra).isLetterOrNumber())
        ++letra;
    if (letra < c.selectionEnd() && w.selecaoPropria().first < 0) {
        const QString descricao = como == 2 ? QStringLiteral("seleção arrastada de %1 para fora do editor").arg(letra)
                                            : QStringLiteral("seleção arrastada de %1, %2 %3")
                                                  .arg(letra)
                                                  .arg(como ? QStringLiteral("copiada para") : QStringLiteral("movida para"))
                                                  .arg(para);
        if (como == 2) {
            s.ato(Ato::Outro, descricao, [&] {
                arrastarDe(w, letra,
                           [](const QMimeData *, Qt::DropActions acoes) { return acoes & Qt::MoveAction ? Qt::MoveAction : Qt::IgnoreAction; });
            });
            return;
        }
        // Dropped at the place in a view scrolled so that it stands at a height the place itself
        // gives (no byte more is read: the seeds written before keep their acts), away from the
        // view's edges: it lands where a click there puts the caret, as Cut (Copy) and a paste there
        // make it (arrastarParaAVista); a copy is the selection put in there.
        QScrollBar *barra = w.verticalScrollBar();
        const QPointF naTela = w.paraTela(pontoNaFolha(w, para)) + QPointF(0, barra->value());
        const int altura = w.viewport()->height(), largura = w.viewport()->width();
        const int rolagem = qBound(0, int(naTela.y()) - (30 + para * 37 % qMax(1, altura - 60)), barra->maximum());
        const QPoint p(qBound(25, int(naTela.x()) + w.horizontalScrollBar()->value(), largura - 25),
                       qBound(25, int(naTela.y()) - rolagem, altura - 25));
        ColagemEsperada copia;
        if (como == 1)
            copia.copiado(w);
        s.ato(Ato::Outro, descricao + QStringLiteral(" (%1,%2 da vista rolada até %3)").arg(p.x()).arg(p.y()).arg(rolagem), [&] {
            const QString errado = arrastarParaAVista(
                w, letra, rolagem, p, como == 1, [&] { s.colagem.copiado(w); },
                [&](int destino) {
                    // Onto the selection itself the drop is refused: nothing to hold it to.
                    if (como == 1 && (destino < w.textCursor().selectionStart() || destino > w.textCursor().selectionEnd()))
                        copia.antes(w, destino);
                });
            if (!errado.isEmpty()) {
                std::fprintf(stderr, "fuzz_edicao: %s\n", qPrintable(errado));
                s.falhar(QStringLiteral("a seleção arrastada não caiu onde foi solta"), Estado(), Estado());
            }
        });
        if (como == 1)
            s.conferirColagem(copia, QStringLiteral("a seleção arrastada com Ctrl"));
        return;
    }
    QMimeData dados;
    if (como == 0)
        dados.setText(QStringLiteral("solto\ncom duas linhas"));
    else
        dados.setData(QStringLiteral("text/rtf"), como == 1 ? QByteArray(kRtfColado) : laudoComSecoes({QStringLiteral("PT")}).toLatin1());
    s.ato(Ato::Outro, QStringLiteral("%1 solto de fora em %2").arg(como == 0 ? QStringLiteral("texto") : QStringLiteral("RTF")).arg(para),
          [&] { soltarEm(w, pontoDaPosicao(w, para), &dados, Qt::CopyAction | Qt::MoveAction, Qt::CopyAction); });
}

// A command of the table menu, made as the editor's menu makes it (one edit, the rows and columns
// removed and the rows put in through GradeDaTabela), at the caret's cell or over the cells
// selected; the caret put in a cell first where it is in no table.
void comandoDeTabela(Sequencia &s, Bytes &b)
{
    TWPRichText &w = s.w;
    if (!w.textCursor().currentTable()) {
        QList<QTextBlock> celulas;
        for (QTextBlock bloco = w.document()->begin(); bloco.isValid(); bloco = bloco.next())
            if (bloco.layout() && bloco.layout()->lineCount() > 0 && QTextCursor(bloco).currentTable())
                celulas.append(bloco);
        if (celulas.isEmpty())
            return;
        const QTextBlock bloco = celulas[b.ate(int(celulas.size()))];
        const int posicao = bloco.position() + b.ate(bloco.length());
        const QPoint p = pontoDaPosicao(w, posicao);
        s.ato(Ato::Nenhum, QStringLiteral("clique na célula em %1").arg(posicao), [&] { clicar(w, p); });
    }
    static const char *const kComandos[] = {"Inserir linha acima",      "Inserir linha abaixo", "Inserir coluna à esquerda",
                                            "Inserir coluna à direita", "Excluir linhas",       "Excluir colunas",
                                            "Mesclar células"};
    const int qual = b.ate(7);
    QTextCursor cursor = w.textCursor();
    QTextTable *t = cursor.currentTable();
    // (No column past the most a table has, as the editor's command puts in none.)
    if (!t || (qual == 6 && !cursor.hasComplexSelection()) || ((qual == 2 || qual == 3) && t->columns() >= LimitesDeLeitura::kColunasDeTabela))
        return;
    s.ato(Ato::Outro, QString::fromUtf8(kComandos[qual]), [&] {
        int linha = 0, linhas = 1, coluna = 0, colunas = 1;
        const QTextTableCell celula = t->cellAt(cursor);
        if (cursor.hasComplexSelection()) {
            cursor.selectedTableCells(&linha, &linhas, &coluna, &colunas);
        } else {
            linha = celula.row();
            coluna = celula.column();
        }
        const EspacamentoDeLinhas::Edicao edicao(cursor);
        switch (qual) {
        case 0:
        case 1:
            GradeDaTabela::inserirLinhas(t, qual == 1 ? celula.row() + celula.rowSpan() : celula.row(), 1);
            break;
        case 2:
        case 3:
            GradeDaTabela::inserirColunas(t, qual == 3 ? celula.column() + celula.columnSpan() : celula.column(), 1);
            break;
        case 4:
            GradeDaTabela::removerLinhas(t, linha, linhas);
            break;
        case 5:
            GradeDaTabela::removerColunas(t, coluna, colunas);
            break;
        default:
            GradeDaTabela::mesclarCelulas(t, cursor);
            break;
        }
    });
}

// One edit of the wider set of acts. A drag and its drop takes the bytes past the last whole round
// of the others (242 on), which no seed written before it has there; with the table commands, the
// bytes from 200 on take those.
void editarAmplo(Sequencia &s, Bytes &b, bool tabelas)
{
    TWPRichText &w = s.w;
    const int qual = b.proximo();
    if (tabelas && qual >= 200) {
        comandoDeTabela(s, b);
        return;
    }
    if (qual >= 242) {
        arrastarOuSoltar(s, b);
        return;
    }
    switch (qual % 22) {
    case 0:
        cliques(s, b);
        break;
    case 1:
    case 2: { // a click, or Shift and a click, at a place of the text
        const Qt::KeyboardModifiers m = b.ate(2) ? Qt::ShiftModifier : Qt::NoModifier;
        const int posicao = lugar(w, b);
        const QPoint p = pontoDaPosicao(w, posicao);
        s.ato(Ato::Nenhum, QStringLiteral("%1clique em %2").arg(m ? QStringLiteral("Shift e ") : QString()).arg(posicao), [&] { clicar(w, p, m); });
        break;
    }
    case 3: {
        const QPoint p = ponto(w, b);
        s.ato(Ato::Nenhum, QStringLiteral("Shift e clique em %1,%2").arg(p.x()).arg(p.y()), [&] { clicar(w, p, Qt::ShiftModifier); });
        break;
    }
    case 4: { // Shift, or Ctrl and Shift, and arrows in a row
        const int vezes = 1 + b.ate(8), k = b.ate(6);
        const Qt::KeyboardModifiers m = b.ate(2) ? Qt::ShiftModifier : Qt::ShiftModifier | Qt::ControlModifier;
        for (int i = vezes; i > 0; --i)
            s.tecla(kSetas[k], m);
        break;
    }
    case 5:
        s.tecla(kSetas[b.ate(6)], b.ate(4) ? Qt::NoModifier : Qt::ControlModifier);
        break;
    case 6:
    case 7:
        s.tecla(Qt::Key(Qt::Key_A + b.ate(26)));
        break;
    case 8: { // a word and a blank
        static const char *const kPalavras[] = {"normal", "mede", "Obs", "figado"};
        for (const char *c = kPalavras[b.ate(4)]; *c; ++c)
            s.tecla(Qt::Key(Qt::Key_A + (*c | 0x20) - 'a'), *c < 'a' ? Qt::ShiftModifier : Qt::NoModifier);
        s.tecla(Qt::Key_Space);
        break;
    }
    case 9:
        s.tecla(Qt::Key_Tab);
        break;
    case 10:
        s.tecla(Qt::Key_Return);
        break;
    case 11:
        s.tecla(Qt::Key_Delete);
        break;
    case 12:
        s.tecla(Qt::Key_Backspace);
        break;
    case 13:
        s.tecla(Qt::Key_X, Qt::ControlModifier);
        break;
    case 14:
        s.tecla(Qt::Key_C, Qt::ControlModifier);
        break;
    case 15:
    case 16: {
        // What was copied goes at a place of every kind (in a line, a paragraph's start or end, a
        // cell, before or after a table), or where the caret is.
        const int tipo = b.ate(4);
        if (const int kind = tipo == 3 ? b.ate(kLugaresDaColagem + 1) : kLugaresDaColagem; kind < kLugaresDaColagem) {
            const int posicao = lugarDaColagem(w.document(), LugarDaColagem(kind), [&b](int n) { return b.ate(n); });
            if (posicao >= 0) {
                const QPoint p = pontoDaPosicao(w, posicao);
                s.ato(Ato::Nenhum, QStringLiteral("clique em %1 para colar").arg(posicao), [&] { clicar(w, p); });
            }
        }
        s.colar(tipo);
        break;
    }
    case 17:
        s.letraDoMetodoDeEntrada(b.ate(2));
        break;
    case 18:
        if (s.modelo.podeDesfazer(s.fundo))
            s.desfazer("Ctrl+Z");
        break;
    case 19:
        s.refazer("Ctrl+Y");
        break;
    case 20:
        s.tecla(Qt::Key_A, Qt::ControlModifier);
        break;
    default: { // the pointer moved with no button
        const QPoint p = ponto(w, b);
        s.ato(Ato::Nenhum, QStringLiteral("ponteiro em %1,%2").arg(p.x()).arg(p.y()), [&] { moverOMouse(w, p, Qt::NoButton); });
        break;
    }
    }
}

// The last act of every run: a table of the report (the first one), whole with a little text
// around it, copied and pasted into a cell of the last one, held to the selection put in there.
void colarTabelaNumaCelula(Sequencia &s)
{
    TWPRichText &w = s.w;
    QList<QTextTable *> tabelas;
    for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
        if (QTextTable *t = QTextCursor(b).currentTable(); t && b.layout() && b.layout()->lineCount() > 0 && !tabelas.contains(t))
            tabelas.append(t);
    if (tabelas.isEmpty())
        return;
    const int de = qMax(0, tabelas.front()->firstPosition() - 2), ate = qMin(tabelas.front()->lastPosition() + 2, w.document()->characterCount() - 1);
    const QTextTableCell celula = tabelas.back()->cellAt(tabelas.back()->rows() - 1, 0);
    const int onde = celula.firstPosition();
    s.ato(Ato::Nenhum, QStringLiteral("clique em %1").arg(de), [&] { clicar(w, pontoDaPosicao(w, de)); });
    s.ato(Ato::Nenhum, QStringLiteral("Shift e clique em %1").arg(ate), [&] { clicar(w, pontoDaPosicao(w, ate), Qt::ShiftModifier); });
    s.tecla(Qt::Key_C, Qt::ControlModifier);
    // The copy changed nothing: the cell is where it was.
    s.ato(Ato::Nenhum, QStringLiteral("clique na célula em %1").arg(onde), [&] { clicar(w, pontoDaPosicao(w, onde)); });
    s.colar(3);
}

// In a report with lists: letters of a list item (on into the paragraph after it, now and then),
// or whole items with their paragraph's ends, selected by a click and Shift and a click, copied or
// cut and pasted in a list item, right after one or at a place of every kind, the paste held to
// the selection put in at the caret and numbered as a word processor numbers it
// (ColagemEsperada); or the bullet or the numbering command over the caret's paragraphs, each
// followed by save, reopen and save.
void atoNaLista(Sequencia &s, Bytes &b)
{
    TWPRichText &w = s.w;
    const auto sorteio = [&b](int n) { return b.ate(n); };
    if (b.ate(5) == 0) {
        // Over the caret's paragraph, or from it to the end of a list item a Shift and a click
        // took; saved, reopened and saved again, the report is the same file and shows each
        // paragraph where it stood.
        if (const int ate = b.ate(3) == 0 ? lugarNaLista(w.document(), LugarNaLista::FimDoItem, sorteio) : -1; ate >= 0) {
            const QPoint q = pontoDaPosicao(w, ate);
            s.ato(Ato::Nenhum, QStringLiteral("Shift e clique em %1").arg(ate), [&] { clicar(w, q, Qt::ShiftModifier); });
        }
        const QTextListFormat::Style estilo = b.ate(2) ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal;
        s.ato(Ato::Outro, estilo == QTextListFormat::ListDisc ? QStringLiteral("Marcadores") : QStringLiteral("Numeração"),
              [&] { w.alternarLista(estilo); });
        if (const QString reaberto = mudaAoReabrir(w); !reaberto.isEmpty())
            s.falhar(s.atos.last() + QStringLiteral(" gravado, reaberto e gravado de novo: ") + reaberto, Estado(), Estado());
        return;
    }
    // Letters of an item (on into the paragraph after it, now and then), or whole items with their
    // paragraph's ends.
    const int qual = b.ate(6);
    const auto [de, ate] = qual >= 4 ? itensInteiros(w.document(), sorteio) : letrasDeUmItem(w.document(), qual == 0, sorteio);
    if (de < 0)
        return;
    const QPoint p = pontoDaPosicao(w, de);
    s.ato(Ato::Nenhum, QStringLiteral("clique em %1 num item de lista").arg(de), [&] { clicar(w, p); });
    const QPoint q = pontoDaPosicao(w, ate);
    s.ato(Ato::Nenhum, QStringLiteral("Shift e clique em %1").arg(ate), [&] { clicar(w, q, Qt::ShiftModifier); });
    s.tecla(b.ate(3) ? Qt::Key_C : Qt::Key_X, Qt::ControlModifier);
    const int para = b.ate(2) ? lugarNaLista(w.document(), LugarNaLista(b.ate(kLugaresNaLista)), sorteio)
                              : lugarDaColagem(w.document(), LugarDaColagem(b.ate(kLugaresDaColagem)), sorteio);
    if (para >= 0) {
        const QPoint r = pontoDaPosicao(w, para);
        s.ato(Ato::Nenhum, QStringLiteral("clique em %1 para colar").arg(para), [&] { clicar(w, r); });
    }
    s.colar(3);
}

// The acts a sequence goes to at most (a long input is cut there).
constexpr int kAtosMaximos = 300;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The shared folders find the configuration folder as the programs do.
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argcGuardado = *argc;
    // Never destroyed: at the process's end the application would go before what QTest's events
    // left behind in it.
    new QApplication(argcGuardado, *argv);
    // A box the editor shows (a paste it refuses) is answered as the physician closes it, never
    // by the handler for a process without a screen, which logs to the configuration folder and
    // ends the process where there is none.
    new Dialogos::FilaDeRespostas;
    // A press after a double click at its point is a triple click, however slow the run.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Bytes b(data, size);
    // An odd first byte: the report inserted into the empty editor, its insertion undoable, as a
    // report is handed off; an even one: opened. From 0xF0 on: the wider set of acts.
    const int primeiro = b.proximo();
    // 0xEE and 0xEF: the wider set of acts in a report with lists, with copies and pastes inside
    // their items and the bullet and numbering commands among the acts.
    const bool listas = primeiro == 0xEE || primeiro == 0xEF;
    const bool entregue = primeiro % 2, amplo = primeiro >= 0xF0 || listas, tabelas = primeiro >= 0xF2 && primeiro < 0xFF;
    QStringList partes = laudo(b, amplo, tabelas);
    if (listas && !partes.join(QString()).contains(u'L'))
        partes.first() += u'L';
    // Opened, a report with lists is read from its RTF or from the DOCX the program writes of it.
    const bool docx = listas && !entregue && b.ate(2);
    TWPRichText w;
    w.resize(1000, 700);
    w.show();
    std::optional<Sequencia> s;
    if (entregue) {
        w.limpar();
        s.emplace(Sequencia{w, HistoricoEsperado<Estado>(estadoDe(w))});
        w.inserirLaudoDoPrograma(laudoComSecoes(partes));
        w.moveCursor(QTextCursor::Start);
        s->modelo.acrescentar(estadoDe(w), QStringLiteral("laudo inserido"));
        s->fundo = 1;
    } else {
        w.carregarRtf(laudoComSecoes(partes));
        if (docx)
            w.carregarDocx(DocxWriter().escrever(w.document(), w.pagina()));
        w.document()->clearUndoRedoStacks();
        s.emplace(Sequencia{w, HistoricoEsperado<Estado>(estadoDe(w))});
    }
    s->partes = partes;
    s->entregue = entregue;
    // Only an edit adds to the history, from the report in place on.
    const SoEdicoesNoHistorico guarda(w, [&](const QString &o_que) {
        s->falhar(o_que.contains(u"grade de uma tabela") ? o_que : QStringLiteral("fora de uma edição: ") + o_que, Estado(), Estado());
    });
    w.setFocus();
    // Each run its own clicks: the last run's double click is no reason for a triple one.
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, QPointF(2, 2), w.viewport()->mapToGlobal(QPointF(2, 2)), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.viewport(), &e);
    }
    for (int i = 0; !b.fim() && i < kAtosMaximos; ++i) {
        if (listas && b.ate(3) == 0)
            atoNaLista(*s, b);
        else if (amplo)
            editarAmplo(*s, b, tabelas);
        else
            editar(*s, b);
    }
    colarTabelaNumaCelula(*s);
    // Saved, reopened in another editor and saved again: the same RTF.
    if (const QString reaberto = mudaAoReabrir(w); !reaberto.isEmpty())
        s->falhar(QStringLiteral("gravado, reaberto e gravado de novo, outro RTF: ") + reaberto, Estado(), Estado());

    // Every step undone by Ctrl+Z down to the opened document (the empty editor), each giving back
    // the document before it; nothing more to undo there; then every step redone.
    while (s->modelo.podeDesfazer())
        s->desfazer("Ctrl+Z");
    if (w.document()->isUndoAvailable())
        s->falhar(QStringLiteral("ainda havia o que desfazer no começo da história"), estadoDe(w), s->modelo.estado(0));
    while (s->modelo.podeRefazer())
        s->refazer("refazer");
    if (w.document()->isRedoAvailable())
        s->falhar(QStringLiteral("ainda havia o que refazer depois de tudo refeito"), estadoDe(w), s->modelo.estado(s->modelo.ponto()));
    // Painting every page, zoomed and resized, costs as much as the rest of a run: one run in eight
    // (the first one among them, so that an input run alone is held to it).
    static int execucoes = 0;
    if (execucoes++ % 8 == 0)
        if (const QString mudou = pinturaMudaODocumento(w); !mudou.isEmpty())
            s->falhar(QStringLiteral("pintar as páginas mudou o documento: ") + mudou, Estado(), Estado());
    return 0;
}
