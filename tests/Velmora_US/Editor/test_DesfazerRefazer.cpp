// Undo and redo over the space of a physician's edits. Generated reports (sections of other paper,
// justified and empty paragraphs, tables, tables of one cell, lists, other fonts) and the exam
// reports as the main window hands them off, with no letterhead, the clinic's and one that holds
// the day's date, are edited by random sequences of keys, clicks and commands through the editor's
// own handling (typing, accented letters as a keyboard gives them: by a key, from an input method,
// composed after a dead key; Enter, Delete, Backspace, Tab, typing over a selection, Cut, a paste
// of text, of RTF and of what the sequence copied or cut (held to the selection put in at the
// caret, ColagemEsperada.h, at every kind of place), the caret put in cells, bold, italic, underline,
// alignment, the table menu's commands at a cell (rows, columns, merged cells, borders), a Ctrl+Z or a
// Ctrl+Y now and then; in reports with lists, letters of list items copied or cut and pasted in
// items and elsewhere, and the bullet and numbering commands; in sequences of their own, the
// selection dragged to a point of the view scrolled anywhere, held to where a click there puts the
// caret). Each act is followed by the model of the history a physician expects
// (HistoricoEsperado.h): the document after each step (RetratoDoDocumento.h, its saved RTF and page
// among it), a run of typed letters, of Backspace or of Delete one step. Every Ctrl+Z, of the
// sequence and then until there is nothing left to undo, must give back exactly the document before
// its step (the opened document at the end; for a report handed off, the report on the way and the
// empty editor at the end), and every "Refazer" the document after it; an act that edits nothing
// must change nothing; no edit, undo or redo may leave a paragraph's lines laid out for a text it
// no longer has; "Desfazer" and "Refazer" are offered exactly when there is something to undo or
// redo. Each test prints how many sequences had a Ctrl+Z that changed nothing, took two steps as
// one, stopped in the middle of one or lost text, a table, a section or a format, could not be
// redone, changed the document without an edit, left such lines or offered a command wrongly, and
// each failing sequence by its seed. Only an edit may add to the history, and painting every page at
// the end of a sequence must change nothing of the document (HistoricoDoEditor.h). VELMORA_DESLOCAMENTO_DAS_SEMENTES, added to every seed, runs
// other sequences over the same reports.

#include "AmbienteDoPrincipal.h"
#include "ColagemEsperada.h"
#include "EsperaDeTeste.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "Exames/TabelaDeExames.h"
#include "Formatos/DocxWriter.h"
#include "Formatos/RtfReader.h"
#include "HistoricoDoEditor.h"
#include "HistoricoEsperado.h"
#include "LaudosComSecoes.h"
#include "Moldura/FormularioDeExame.h"
#include "Principal/AbaDeExame.h"
#include "RetratoDoDocumento.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>

namespace {

// What went wrong in a sequence, the first thing that did.
enum class Falha {
    Presa, // a Ctrl+Z changed nothing while there was something to undo
    PresaNoFundo, // ... once the opened document (or the empty editor) was back
    Juntou, // a Ctrl+Z (or a Ctrl+Y) took two steps as one: it went past the state before its step
    Dividiu, // a Ctrl+Z stopped in the middle of a step: another one took the rest of it
    PerdeuTexto, // a Ctrl+Z gave a state no step left, and none after it gave the state before: the text differs
    PerdeuTabela, // ... the tables and their cells
    PerdeuSecao, // ... the sections
    PerdeuFormato, // ... only the formats, the document's frame or the saved RTF
    NaoRefez, // a Ctrl+Y did not give the state after its step, or what was left to redo differs
    SemEdicao, // an act that edits nothing (a click, a key that moves the caret) changed the document
    ForaDeEdicao, // a step came into the history with no edit under way (the view, the page, a command)
    Pintura, // painting every page, zoomed and resized, changed the document
    Grade, // a change left a table's grid unsound (a place no cell or two cells cover, a span past it, more rows repeated than rows)
    Colagem, // a paste of what the sequence copied or cut is not the selection put in at the caret (ColagemEsperada.h)
    Reaberta, // saved, reopened in another editor and saved again, the edited document gave another RTF
    Arrasto, // a drop did not land where a click at its point puts the caret, or moved the view (arrastarParaAVista)
};

// What went wrong in the sequences of a run, counted by sequence.
struct Contagem {
    int sequencias = 0;
    QMap<Falha, int> falhas;
    int linhasVelhas = 0; // an edit, an undo or a redo left a paragraph laid out for text it no longer has
    int comandosErrados = 0; // "Desfazer" or "Refazer" offered with nothing to undo or redo, or not offered with something
    QStringList relatos; // the first few failures told whole

    int total() const
    {
        int n = linhasVelhas + comandosErrados;
        for (const int f : falhas)
            n += f;
        return n;
    }
    void imprimir(const std::string &nome) const
    {
        std::printf("[desfazer e refazer] %s: %d sequências; Ctrl+Z que nada mudou %d (no fundo %d), que juntou dois passos %d, que dividiu "
                    "um %d; perdem texto %d, tabela %d, seção %d, formato %d; não refeitas %d; documento mudado sem edição %d; "
                    "passo fora de uma edição %d; pintura que mudou o documento %d; grade de tabela defeituosa %d; colagem "
                    "diferente da seleção copiada %d; soltura fora do lugar %d; linhas de outro texto %d; Desfazer ou Refazer "
                    "oferecidos sem razão %d\n",
                    nome.c_str(), sequencias, falhas.value(Falha::Presa), falhas.value(Falha::PresaNoFundo), falhas.value(Falha::Juntou),
                    falhas.value(Falha::Dividiu), falhas.value(Falha::PerdeuTexto), falhas.value(Falha::PerdeuTabela),
                    falhas.value(Falha::PerdeuSecao), falhas.value(Falha::PerdeuFormato), falhas.value(Falha::NaoRefez),
                    falhas.value(Falha::SemEdicao), falhas.value(Falha::ForaDeEdicao), falhas.value(Falha::Pintura), falhas.value(Falha::Grade),
                    falhas.value(Falha::Colagem), falhas.value(Falha::Arrasto), linhasVelhas, comandosErrados);
        std::printf("[desfazer e refazer] %s: gravado, reaberto e gravado de novo com outro RTF %d\n", nome.c_str(), falhas.value(Falha::Reaberta));
        std::fflush(stdout);
    }
};

// Added to every sequence's seed (VELMORA_DESLOCAMENTO_DAS_SEMENTES, 0 when unset), so that other
// sequences than the usual ones can be run over the same reports.
uint32_t deslocamentoDasSementes()
{
    return uint32_t(qEnvironmentVariableIntValue("VELMORA_DESLOCAMENTO_DAS_SEMENTES"));
}

// The exam reports' letterhead: a header, and a table and a line above each report.
const char kTimbre[] = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}}"
                       "{\\header\\pard\\qc\\f0\\fs18 Cl\\'ednica de Ultrassonografia Exemplo - (11) 5555-0100\\par}"
                       "\\trowd\\cellx4500\\cellx9000\\pard\\intbl\\f0\\fs22\\b Cl\\'ednica Exemplo\\b0\\cell"
                       "\\pard\\intbl\\qr\\f0\\fs18 Rua das Flores, 100\\cell\\row"
                       "\\pard\\qc\\f0\\fs18 Dr. Jos\\'e9 da Silva - CRM 12345\\par}";

// RTF from elsewhere, as a paste brings it: a justified paragraph in another font with a word in
// bold, and a paragraph with a table.
const QString kRtfsColados[] = {
    QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\qj\\f0\\fs20 Texto {\\b colado} de outro laudo.\\par"
                   "\\pard\\f0\\fs20 Segunda linha colada\\par}"),
    laudoComSecoes({QStringLiteral("PT")}),
};

// A physician's random edits on an editor, each told in `passos` and followed by the model of the
// undo history the physician expects (HistoricoEsperado): each key, click or command is an act of
// its own, and the document is taken after each (retratar). A Ctrl+Z or Ctrl+Y of the sequence that
// does not give back the state the model holds ends the sequence with its failure told.
class Sessao
{
public:
    // `modelo` holds the history the document began with; the sequence never undoes past step
    // `fundo` of it.
    Sessao(TEditorDeLaudos &editor, uint32_t semente, HistoricoEsperado<Retrato> modelo, int fundo = 0)
        : modelo(std::move(modelo))
        , m_editor(editor)
        , w(*editor.WPRichText1)
        , m_sorteio(semente)
        , m_fundo(fundo)
        , m_guarda(w, [this](const QString &como) { falhar(como.contains(u"grade de uma tabela") ? Falha::Grade : Falha::ForaDeEdicao, como); })
    {
    }

    void editar()
    {
        if (falha)
            return;
        switch (m_sorteio.ate(21)) {
        case 0:
        case 1:
        case 2:
            clicar(posicao());
            break;
        case 3: { // the caret moved by the keys
            static const Qt::Key kSetas[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
            const Qt::Key seta = kSetas[m_sorteio.ate(6)];
            const Qt::KeyboardModifiers m = m_sorteio.chance(20) ? Qt::ControlModifier : Qt::NoModifier;
            for (int i = 1 + m_sorteio.ate(3); i > 0; --i)
                tecla(seta, m);
            break;
        }
        case 4:
        case 5:
        case 6:
            digitar(palavra());
            break;
        case 7:
        case 8:
            tecla(Qt::Key_Return);
            if (m_sorteio.chance(50))
                digitar(palavra());
            break;
        case 9:
            tecla(Qt::Key_Delete);
            break;
        case 10:
            tecla(Qt::Key_Backspace);
            break;
        case 11:
            tecla(Qt::Key_Tab);
            break;
        case 12:
            selecionar();
            digitar(palavra());
            break;
        case 13:
            selecionar();
            m_colagem.copiado(w);
            tecla(Qt::Key_X, Qt::ControlModifier);
            break;
        case 14:
            colar();
            break;
        case 15:
            if (m_sorteio.chance(60))
                selecionar();
            comando(m_sorteio.chance(40) ? "WPABold1" : m_sorteio.chance(50) ? "WPAItalic1" : "WPAUnderline1");
            break;
        case 16:
            alinhar();
            break;
        case 17: // a blank line taken: Enter on it, and a letter
            if (const int vazio = paragrafoVazio(); vazio >= 0) {
                clicar(vazio);
                tecla(Qt::Key_Return);
                if (m_sorteio.chance(70))
                    digitar(QStringLiteral("Obs"));
            }
            break;
        case 19:
            comandoDeTabela();
            break;
        case 18:
            // Ctrl+Z now and then, never past what the sequence did itself.
            if (modelo.podeDesfazer(m_fundo))
                desfazer();
            break;
        default:
            if (modelo.podeRefazer())
                refazer();
            break;
        }
    }

    // Ctrl+Z (the "Refazer" command), held to the model: true when it gave back the state before
    // (after) its step. One that did not is the sequence's failure; one that stopped on a state no
    // step left is told apart by the next Ctrl+Z's: the state before the step (it stopped in the
    // middle of it) or not (something was lost).
    bool desfazer()
    {
        if (falha)
            return false;
        passos.append(QStringLiteral("Ctrl+Z"));
        const int antes = modelo.ponto();
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        conferirLinhas();
        Retrato agora = retratar(w);
        const Volta volta = modelo.desfeito(agora);
        if (volta == Volta::Certa)
            return true;
        const Retrato &esperado = modelo.estado(antes - 1);
        const QString desfez = QStringLiteral("o Ctrl+Z do passo %1 de %2 (%3)").arg(antes).arg(modelo.passos()).arg(modelo.atosDoPasso(antes));
        if (volta == Volta::Parada) {
            falhar(Falha::Presa, desfez + QStringLiteral(" nada mudou"));
        } else if (volta == Volta::Juntou) {
            falhar(Falha::Juntou, desfez + QStringLiteral(" desfez também o passo anterior"));
        } else {
            const QString fora = diferenca(agora, esperado);
            for (int i = 0; i < 4 && w.document()->isUndoAvailable() && !(agora == esperado); ++i) {
                QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
                QApplication::processEvents();
                agora = retratar(w);
            }
            if (agora == esperado)
                falhar(Falha::Dividiu, desfez + QStringLiteral(" parou no meio do passo, ") + fora);
            else
                falhar(fora.startsWith(u"texto")         ? Falha::PerdeuTexto
                           : fora.startsWith(u"tabelas") ? Falha::PerdeuTabela
                           : fora.startsWith(u"seções")  ? Falha::PerdeuSecao
                                                         : Falha::PerdeuFormato,
                       desfez + QStringLiteral(" não deu o estado de antes dele, difere no ") + fora);
        }
        return false;
    }
    bool refazer()
    {
        if (falha)
            return false;
        passos.append(QStringLiteral("Refazer"));
        const int antes = modelo.ponto();
        m_editor.acao(QStringLiteral("WPARedo1"))->trigger();
        QApplication::processEvents();
        conferirLinhas();
        const Retrato agora = retratar(w);
        const Volta volta = modelo.refeito(agora);
        if (volta == Volta::Certa)
            return true;
        falhar(volta == Volta::Juntou ? Falha::Juntou : Falha::NaoRefez,
               QStringLiteral("o Refazer do passo %1 de %2 (%3) ").arg(antes + 1).arg(modelo.passos()).arg(modelo.atosDoPasso(antes + 1))
                   + (volta == Volta::Parada       ? QStringLiteral("nada mudou")
                          : volta == Volta::Juntou ? QStringLiteral("refez também o passo seguinte")
                                                   : QStringLiteral("difere no ") + diferenca(agora, modelo.estado(antes + 1))));
        return false;
    }

    HistoricoEsperado<Retrato> modelo;
    QStringList passos;
    // The first thing that went wrong, told.
    std::optional<std::pair<Falha, QString>> falha;
    void falhar(Falha f, const QString &como)
    {
        if (!falha)
            falha.emplace(f, QStringLiteral("depois de %1 passos, ").arg(passos.size()) + como);
    }

    // The first paragraph an edit, an undo or a redo left laid out for another text, and after
    // how many steps.
    QString linhasVelhas;

    // The first time "Desfazer" or "Refazer" was offered with nothing to undo or redo, or not
    // offered with something.
    QString comandosErrados;

    void conferirLinhas()
    {
        if (linhasVelhas.isEmpty())
            if (const QString achado = linhasDeOutroTexto(w.document()); !achado.isEmpty())
                linhasVelhas = QStringLiteral("depois de %1 passos, ").arg(passos.size()) + achado;
        const bool desfazer = m_editor.acao(QStringLiteral("WPAUndo1"))->isEnabled(),
                   refazer = m_editor.acao(QStringLiteral("WPARedo1"))->isEnabled();
        if (comandosErrados.isEmpty() && (desfazer != w.document()->isUndoAvailable() || refazer != w.document()->isRedoAvailable()))
            comandosErrados = QStringLiteral("depois de %1 passos, Desfazer %2 e Refazer %3 com %4 a desfazer e %5 a refazer")
                                  .arg(passos.size())
                                  .arg(desfazer ? "habilitado" : "desabilitado", refazer ? "habilitado" : "desabilitado")
                                  .arg(w.document()->availableUndoSteps())
                                  .arg(w.document()->availableRedoSteps());
    }

    // A paragraph or a cell with a place on a page (a third of the time one in a table, where there
    // is one), and a position in it.
    int posicao()
    {
        QList<QTextBlock> blocos, emTabelas;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            if (b.layout() && b.layout()->lineCount() > 0 && !SecoesDoDocumento::paragrafoSemLugar(b)) {
                blocos.append(b);
                if (QTextCursor(b).currentTable())
                    emTabelas.append(b);
            }
        const QList<QTextBlock> &de = !emTabelas.isEmpty() && m_sorteio.chance(33) ? emTabelas : blocos;
        if (de.isEmpty())
            return 0;
        const QTextBlock b = de[m_sorteio.ate(int(de.size()))];
        return b.position() + m_sorteio.ate(b.length());
    }
    int paragrafoVazio()
    {
        QList<int> vazios;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            if (b.length() == 1 && b.layout() && b.layout()->lineCount() > 0 && !SecoesDoDocumento::paragrafoSemLugar(b))
                vazios.append(b.position());
        return vazios.isEmpty() ? -1 : vazios[m_sorteio.ate(int(vazios.size()))];
    }
    // A click before `posicao` (with Shift, to it from the caret).
    void clicar(int posicao, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        passos.append(QStringLiteral("%1clique em %2").arg(m == Qt::ShiftModifier ? QStringLiteral("Shift e ") : QString()).arg(posicao));
        const QPoint ponto = pontoDaPosicao(w, posicao);
        ato(Ato::Nenhum, passos.last(), [&] {
            for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent e(tipo, ponto, w.viewport()->mapToGlobal(ponto), Qt::LeftButton,
                              tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, m);
                QApplication::sendEvent(w.viewport(), &e);
            }
        });
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        passos.append(QKeySequence(QKeyCombination(m, k)).toString());
        ato(atoDaTecla(k, m), passos.last(), [&] { QTest::keyClick(&w, k, m); });
    }
    // Typed letter by letter. A letter outside ASCII comes as a keyboard sends it: "ç" by its own
    // key (text with no key code of Qt's), an accented one from a dead key, which some set-ups
    // send as such a key, others as an input method's letter, committed alone or after the
    // accent was shown composing.
    void digitar(const QString &texto)
    {
        QString comoVeio;
        for (const QChar c : texto) {
            if (c.unicode() < 128) {
                ato(Ato::Letra, QStringLiteral("«%1»").arg(c), [&] { QTest::keyClick(&w, char(c.unicode())); });
                continue;
            }
            const int modo = c == u'ç' ? 0 : m_sorteio.ate(3);
            const QString como = QStringLiteral("%1 %2").arg(c).arg(modo == 0 ? "tecla" : modo == 1 ? "método de entrada" : "composto");
            comoVeio += u' ' + como;
            ato(Ato::Letra, QStringLiteral("«%1»").arg(como), [&] {
                if (modo == 0) {
                    QTest::sendKeyEvent(QTest::Click, &w, Qt::Key_unknown, QString(c), Qt::NoModifier);
                    return;
                }
                if (modo == 2) {
                    QInputMethodEvent acento(QString(acentoDe(c)), {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 1, 1)});
                    QApplication::sendEvent(&w, &acento);
                }
                QInputMethodEvent letra;
                letra.setCommitString(QString(c));
                QApplication::sendEvent(&w, &letra);
            });
        }
        passos.append(QStringLiteral("digitar \"%1\"").arg(texto) + comoVeio);
    }

    // A command of the editor, by its name.
    void comando(const char *nome)
    {
        passos.append(QString::fromLatin1(nome));
        ato(Ato::Outro, passos.last(), [&] { m_editor.acao(QLatin1String(nome))->trigger(); });
    }

    // A table of the report copied, whole with some text around it or some of its cells, and
    // pasted into a cell (of another table or of itself), held to the selection put in there.
    void colarTabelaNumaCelula()
    {
        QList<QTextTable *> tabelas;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            if (QTextTable *t = QTextCursor(b).currentTable(); t && b.layout() && b.layout()->lineCount() > 0 && !tabelas.contains(t))
                tabelas.append(t);
        if (tabelas.isEmpty() || falha)
            return;
        QTextTable *t = tabelas[m_sorteio.ate(int(tabelas.size()))];
        if (m_sorteio.chance(50)) {
            clicar(qMax(0, t->firstPosition() - 1 - m_sorteio.ate(8)));
            clicar(qMin(t->lastPosition() + 1 + m_sorteio.ate(8), w.document()->characterCount() - 1), Qt::ShiftModifier);
        } else {
            clicar(t->cellAt(m_sorteio.ate(t->rows()), m_sorteio.ate(t->columns())).firstPosition());
            clicar(t->cellAt(m_sorteio.ate(t->rows()), m_sorteio.ate(t->columns())).lastPosition(), Qt::ShiftModifier);
        }
        m_colagem.copiado(w);
        tecla(Qt::Key_C, Qt::ControlModifier);
        const int lugar = lugarDaColagem(w.document(), LugarDaColagem::Celula, [this](int n) { return m_sorteio.ate(n); });
        if (lugar < 0)
            return;
        clicar(lugar);
        if (!falha)
            m_colagem.antes(w);
        tecla(Qt::Key_V, Qt::ControlModifier);
        if (const QString diferenca = m_colagem.depois(w); !diferenca.isEmpty())
            falhar(Falha::Colagem, QStringLiteral("o Ctrl+V da tabela copiada numa célula não é a seleção posta no lugar: ") + diferenca);
    }

    // In a report with lists: letters of a list item (on into the paragraph after it, now and
    // then), or whole items with their paragraph's ends, selected by a click and Shift and a click,
    // copied or cut and pasted in a list item, right after one or at a place of every kind (held to
    // the selection put in at the caret and numbered as a word processor numbers it,
    // ColagemEsperada); or the bullet, numbering or indent commands over the paragraphs the clicks
    // took, each held to save, reopen and save again.
    void colarNumaLista()
    {
        if (falha)
            return;
        const auto sorteio = [this](int n) { return m_sorteio.ate(n); };
        if (m_sorteio.chance(25)) {
            // A list command over the caret's paragraph or some paragraphs (indented ones among
            // them, now and then): saved, reopened and saved again, the report is the same file
            // and shows each paragraph where it stood.
            clicar(posicao());
            if (m_sorteio.chance(40))
                clicar(posicao(), Qt::ShiftModifier);
            static const char *const kComandos[] = {"WPABullets1", "WPANumbering1", "WPAIndentInc1", "WPAIndentDec1"};
            comando(kComandos[m_sorteio.ate(4)]);
            if (const QString reaberta = mudaAoReabrir(w); !reaberta.isEmpty())
                falhar(Falha::Reaberta, passos.last() + QStringLiteral(" gravado, reaberto e gravado de novo: ") + reaberta);
            return;
        }
        // Letters of an item (on into the paragraph after it, now and then), or whole items with
        // their paragraph's ends.
        const auto [de, ate] =
            m_sorteio.chance(35) ? itensInteiros(w.document(), sorteio) : letrasDeUmItem(w.document(), m_sorteio.chance(30), sorteio);
        if (de < 0)
            return;
        clicar(de);
        clicar(ate, Qt::ShiftModifier);
        m_colagem.copiado(w);
        tecla(m_sorteio.chance(30) ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        const int lugar = m_sorteio.chance(60) ? lugarNaLista(w.document(), LugarNaLista(m_sorteio.ate(kLugaresNaLista)), sorteio)
                                               : lugarDaColagem(w.document(), LugarDaColagem(m_sorteio.ate(kLugaresDaColagem)), sorteio);
        clicar(lugar >= 0 ? lugar : posicao());
        if (!falha)
            m_colagem.antes(w);
        colagensNasListas += m_colagem.esperando();
        tecla(Qt::Key_V, Qt::ControlModifier);
        if (const QString diferenca = m_colagem.depois(w); !diferenca.isEmpty())
            falhar(Falha::Colagem, QStringLiteral("o Ctrl+V do que se copiou de um item de lista não é a seleção posta no lugar: ") + diferenca);
    }
    // The pastes of what was copied from list items held to the model.
    int colagensNasListas = 0;

    // A selection the keys make dragged to a point of the view scrolled anywhere from the
    // document's start to its end, moved or copied with Ctrl (arrastarParaAVista): the drop lands
    // where a click there puts the caret, as Ctrl+X (Ctrl+C), that click and Ctrl+V make it, in one
    // step; onto the selection itself, nothing changes.
    void arrastarNaVista()
    {
        if (falha)
            return;
        selecionar();
        const QTextCursor c = w.textCursor();
        int letra = c.selectionStart();
        while (letra < c.selectionEnd() && !w.document()->characterAt(letra).isLetterOrNumber())
            ++letra;
        if (letra >= c.selectionEnd() || w.selecaoPropria().first >= 0)
            return;
        const int rolagem = m_sorteio.ate(w.verticalScrollBar()->maximum() + 1);
        const QPoint ponto(25 + m_sorteio.ate(w.viewport()->width() - 50), 25 + m_sorteio.ate(w.viewport()->height() - 50));
        const bool copiar = m_sorteio.chance(40);
        passos.append(QStringLiteral("seleção arrastada de %1%2 para %3,%4 da vista rolada até %5")
                          .arg(letra)
                          .arg(copiar ? QStringLiteral(" com Ctrl") : QString())
                          .arg(ponto.x())
                          .arg(ponto.y())
                          .arg(rolagem));
        ato(Ato::Outro, passos.last(), [&] {
            if (const QString errado = arrastarParaAVista(w, letra, rolagem, ponto, copiar, [this] { m_colagem.copiado(w); }); !errado.isEmpty())
                falhar(Falha::Arrasto, errado);
        });
    }

private:
    // One act: the model told what it is before it and what the document is after it.
    template <class F> void ato(Ato tipo, const QString &descricao, F &&fazer)
    {
        if (falha)
            return;
        modelo.antes(w, tipo, descricao);
        fazer();
        QApplication::processEvents();
        conferirLinhas();
        if (modelo.depois(w, retratar(w)) != HistoricoEsperado<Retrato>::Passo::Nenhum && tipo == Ato::Nenhum)
            falhar(Falha::SemEdicao, descricao + QStringLiteral(" mudou o documento"));
    }
    // What a key is to the undo history: Tab types a tab outside a table (and over the editor's own
    // selection), and walks the cells in one; Ctrl+V pastes (where the clipboard holds anything),
    // Ctrl+X edits, Ctrl and any other key only move or copy.
    Ato atoDaTecla(Qt::Key k, Qt::KeyboardModifiers m) const
    {
        if (m & Qt::ControlModifier)
            return k == Qt::Key_V ? (haOQueColar() ? Ato::Colagem : Ato::Nenhum) : k == Qt::Key_X ? Ato::Outro : Ato::Nenhum;
        switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return m & Qt::ShiftModifier ? Ato::Outro : Ato::Enter;
        case Qt::Key_Backspace:
            return Ato::Atras;
        case Qt::Key_Delete:
            return Ato::Adiante;
        case Qt::Key_Tab:
            return w.selecaoPropria().first >= 0 || !w.textCursor().currentTable() ? Ato::Letra : Ato::Outro;
        default:
            return Ato::Nenhum;
        }
    }
    // The dead key's accent of an accented letter.
    static QChar acentoDe(QChar letra)
    {
        const QString decomposta = QString(letra).normalized(QString::NormalizationForm_D);
        switch (decomposta.size() > 1 ? decomposta[1].unicode() : 0) {
        case 0x0303:
            return u'~';
        case 0x0302:
            return u'^';
        case 0x0300:
            return u'`';
        default:
            return u'\u00B4';
        }
    }
    QString palavra()
    {
        static const char *const kPalavras[] = {"fígado", "normal ", "mede 3,2 cm", "Obs", "x", "sem alterações. ", "Ecotextura"};
        return QString::fromUtf8(kPalavras[m_sorteio.ate(7)]);
    }
    // Shift and a click somewhere, or Shift and the arrows (by character, by word, by line).
    void selecionar()
    {
        if (m_sorteio.chance(40)) {
            clicar(posicao(), Qt::ShiftModifier);
            return;
        }
        static const Qt::Key kSetas[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const Qt::Key seta = kSetas[m_sorteio.ate(4)];
        const Qt::KeyboardModifiers m = m_sorteio.chance(30) ? Qt::ShiftModifier | Qt::ControlModifier : Qt::ShiftModifier;
        for (int i = 1 + m_sorteio.ate(8); i > 0; --i)
            tecla(seta, m);
    }
    // Ctrl+V of text, of RTF from elsewhere, or of what Ctrl+C (Ctrl+X) took from the document
    // itself, at a place of every kind (in a line, a paragraph's start or end, a cell, before or
    // after a table), over a selection now and then. What the sequence copied or cut must come in
    // as its selection put in at the caret (ColagemEsperada).
    void colar()
    {
        const int tipo = m_sorteio.ate(4);
        if (tipo == 3) {
            selecionar();
            m_colagem.copiado(w);
            tecla(m_sorteio.chance(30) ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
            const int lugar =
                lugarDaColagem(w.document(), LugarDaColagem(m_sorteio.ate(kLugaresDaColagem)), [this](int n) { return m_sorteio.ate(n); });
            clicar(lugar >= 0 ? lugar : posicao());
            if (m_sorteio.chance(15))
                selecionar();
        } else {
            m_colagem.esquecer();
            auto *dados = new QMimeData;
            if (tipo == 0) {
                dados->setText(QStringLiteral("colado\ncom duas linhas"));
                passos.append(QStringLiteral("texto na área de transferência"));
            } else {
                dados->setData(QStringLiteral("text/rtf"), kRtfsColados[tipo - 1].toLatin1());
                passos.append(QStringLiteral("RTF %1 na área de transferência").arg(tipo));
            }
            QGuiApplication::clipboard()->setMimeData(dados);
            if (m_sorteio.chance(30))
                selecionar();
        }
        if (!falha)
            m_colagem.antes(w);
        tecla(Qt::Key_V, Qt::ControlModifier);
        if (const QString diferenca = m_colagem.depois(w); !diferenca.isEmpty())
            falhar(Falha::Colagem, QStringLiteral("o Ctrl+V do que a sequência copiou não é a seleção posta no lugar: ") + diferenca);
    }
    // A command of the table menu at a cell of a table (the caret put there first where it is in
    // none), over the cells Shift and the arrows take now and then: rows and columns put in and
    // removed, cells merged, their borders.
    void comandoDeTabela()
    {
        if (!w.textCursor().currentTable()) {
            QList<QTextBlock> celulas;
            for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
                if (b.layout() && b.layout()->lineCount() > 0 && QTextCursor(b).currentTable())
                    celulas.append(b);
            if (celulas.isEmpty())
                return;
            const QTextBlock b = celulas[m_sorteio.ate(int(celulas.size()))];
            clicar(b.position() + m_sorteio.ate(b.length()));
        }
        if (m_sorteio.chance(40)) {
            static const Qt::Key kSetas[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            for (int i = 1 + m_sorteio.ate(3); i > 0; --i)
                tecla(kSetas[m_sorteio.ate(4)], Qt::ShiftModifier);
        }
        static const char *const kComandos[] = {"WPAInsRowAbove1", "WPAInsRowBelow1", "WPAInsColLeft1",  "WPAInsColRight1",
                                                "WPADelRow1",      "WPADelCol1",      "WPACellBorders1", "WPACombineCells1"};
        const char *nome = kComandos[m_sorteio.ate(8)];
        // Merging asks for cells selected.
        if (!w.textCursor().currentTable() || (std::string_view(nome) == "WPACombineCells1" && !w.textCursor().hasComplexSelection()))
            return;
        comando(nome);
    }
    // An alignment the caret's paragraph does not have (one it has would change nothing): the
    // paragraph the command aligns, the one after the caret where no page shows the caret's own.
    void alinhar()
    {
        static const std::pair<const char *, Qt::Alignment> kAlinhamentos[] = {
            {"WPALeft1", Qt::AlignLeft}, {"WPACenter1", Qt::AlignHCenter}, {"WPARight1", Qt::AlignRight}, {"WPAJustify1", Qt::AlignJustify}};
        const auto &[nome, alinhamento] = kAlinhamentos[m_sorteio.ate(4)];
        if (w.cursorDosParagrafos().blockFormat().alignment() & Qt::AlignHorizontal_Mask & alinhamento)
            return;
        comando(nome);
    }

    TEditorDeLaudos &m_editor;
    TWPRichText &w;
    Sorteio m_sorteio;
    // The step of the model the sequence began on (a report's insertion below it), which a Ctrl+Z
    // of the sequence never goes past.
    int m_fundo;
    // Only an edit adds to the history, while the sequence lasts.
    const SoEdicoesNoHistorico m_guarda;
    // What the last Ctrl+C or Ctrl+X took, for the pastes of it.
    ColagemEsperada m_colagem;
};

// After the sequence's edits: Ctrl+Z until there is nothing left to undo, each giving back exactly
// the state before its step (the opened document at the end, or, for a report handed off, the
// report on the way and the empty editor at the end); then "Refazer" until there is nothing left to
// redo, each giving back the state after its step (the edited document, and on past it what the
// sequence's own Ctrl+Z left to redo). The sequence's first failure, if any, is counted.
void verificarSequencia(Sessao &sessao, TWPRichText &w, const std::string &nome, Contagem &contagem)
{
    ++contagem.sequencias;
    // The sequence's last act: a table copied and pasted into a cell.
    sessao.colarTabelaNumaCelula();
    const QStringList edicoes = sessao.passos;
    while (sessao.modelo.podeDesfazer() && sessao.desfazer()) { }
    if (!sessao.falha && w.document()->isUndoAvailable()) {
        // The model is back where the history began; the editor has more to undo.
        const Retrato fundo = retratar(w);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        const QString mudou = diferenca(retratar(w), fundo);
        sessao.falhar(mudou.isEmpty() ? Falha::PresaNoFundo : Falha::PerdeuTexto,
                      QStringLiteral("ainda havia o que desfazer no começo da história: ")
                          + (mudou.isEmpty() ? QStringLiteral("o Ctrl+Z nada mudou") : QStringLiteral("o Ctrl+Z mudou o ") + mudou));
    }
    while (sessao.modelo.podeRefazer() && sessao.refazer()) { }
    if (!sessao.falha && w.document()->isRedoAvailable())
        sessao.falhar(Falha::NaoRefez, QStringLiteral("ainda havia o que refazer depois de tudo refeito"));
    if (const QString pintura = pinturaMudaODocumento(w); !pintura.isEmpty())
        sessao.falhar(Falha::Pintura, pintura);
    // The edited document, saved, reopened and saved again: the same RTF (RetratoDoDocumento.h).
    if (const QString reaberta = mudaAoReabrir(w); !reaberta.isEmpty())
        sessao.falhar(Falha::Reaberta, QStringLiteral("gravado, reaberto e gravado de novo: ") + reaberta);
    QStringList achados;
    if (sessao.falha) {
        ++contagem.falhas[sessao.falha->first];
        achados.append(sessao.falha->second);
    }
    if (!sessao.linhasVelhas.isEmpty()) {
        ++contagem.linhasVelhas;
        achados.append(QStringLiteral("linhas de outro texto ") + sessao.linhasVelhas);
    }
    if (!sessao.comandosErrados.isEmpty()) {
        ++contagem.comandosErrados;
        achados.append(sessao.comandosErrados);
    }
    if (!achados.isEmpty()) {
        // Every failing sequence on a line of its own, to be found again by its seed.
        std::printf("[desfazer e refazer] falhou: %s: %s\n", nome.c_str(), achados.join(QStringLiteral("; ")).left(400).toUtf8().constData());
        std::fflush(stdout);
    }
    if (!achados.isEmpty() && contagem.relatos.size() < 5)
        contagem.relatos.append(QString::fromStdString(nome) + QStringLiteral(": ") + achados.join(QStringLiteral("; "))
                                + QStringLiteral("\n  passos: ") + edicoes.join(QStringLiteral(", ")));
}

void relatar(const Contagem &contagem, const std::string &nome)
{
    contagem.imprimir(nome);
    EXPECT_EQ(contagem.total(), 0) << contagem.relatos.join(u'\n').toStdString();
}

constexpr int kPassosPorSequencia = 30;

constexpr int kSequenciasPorLaudoGerado = 5;

class DesfazerEmLaudoGerado : public AmbienteDeTeste, public ::testing::WithParamInterface<int>
{
};

} // namespace

// A generated report opened in the editor alone, edited by several sequences, each from the
// opened report.
TEST_P(DesfazerEmLaudoGerado, DesfazerTudoDevolveOAbertoERefazerTudoOEditado)
{
    const QStringList partes = laudoGerado(uint32_t(GetParam()));
    const QString rtf = laudoComSecoes(partes);
    const std::string nome = "laudo gerado " + partes.join(u' ').toStdString();
    Contagem contagem;
    for (int k = 0; k < kSequenciasPorLaudoGerado; ++k) {
        TEditorDeLaudos editor;
        editor.resize(1400, 900);
        editor.show();
        TWPRichText &w = *editor.WPRichText1;
        ASSERT_TRUE(w.carregarRtf(rtf)) << nome;
        ASSERT_FALSE(SecoesDoDocumento::secoes(w.document()).isEmpty()) << nome;
        w.setFocus();
        QApplication::processEvents();
        const uint32_t semente = uint32_t(GetParam() * 100 + k) + deslocamentoDasSementes();
        Sessao sessao(editor, semente, HistoricoEsperado<Retrato>(retratar(w)));
        for (int i = 0; i < kPassosPorSequencia; ++i)
            sessao.editar();
        verificarSequencia(sessao, w, nome + " semente " + std::to_string(semente), contagem);
    }
    relatar(contagem, nome);
}

INSTANTIATE_TEST_SUITE_P(Laudos, DesfazerEmLaudoGerado, ::testing::Range(0, kLaudosGerados));

namespace {

constexpr int kSequenciasComArrastos = 2;

class ArrastosEmLaudoGerado : public AmbienteDeTeste, public ::testing::WithParamInterface<int>
{
};

} // namespace

// A generated report edited by sequences in which, one act in four, the selection is dragged to a
// point of the view scrolled anywhere (Sessao::arrastarNaVista), among the acts of the other
// sequences: each drop lands where a click at its point puts the caret, as Cut (Copy) and a paste
// there make it, and the history holds each drag as one step.
TEST_P(ArrastosEmLaudoGerado, SoltaOndeFoiSoltaEDesfazEmUmPasso)
{
    const QStringList partes = laudoGerado(uint32_t(GetParam()));
    const QString rtf = laudoComSecoes(partes);
    const std::string nome = "laudo gerado " + partes.join(u' ').toStdString() + " com arrastos";
    Contagem contagem;
    for (int k = 0; k < kSequenciasComArrastos; ++k) {
        TEditorDeLaudos editor;
        editor.resize(1400, 900);
        editor.show();
        TWPRichText &w = *editor.WPRichText1;
        ASSERT_TRUE(w.carregarRtf(rtf)) << nome;
        w.setFocus();
        QApplication::processEvents();
        const uint32_t semente = uint32_t(GetParam() * 100 + 50 + k) + deslocamentoDasSementes();
        Sessao sessao(editor, semente, HistoricoEsperado<Retrato>(retratar(w)));
        Sorteio arrastos(semente + 7);
        for (int i = 0; i < kPassosPorSequencia; ++i) {
            if (arrastos.chance(25))
                sessao.arrastarNaVista();
            else
                sessao.editar();
        }
        verificarSequencia(sessao, w, nome + " semente " + std::to_string(semente), contagem);
    }
    relatar(contagem, nome);
}

INSTANTIATE_TEST_SUITE_P(Laudos, ArrastosEmLaudoGerado, ::testing::Range(0, kLaudosGerados));

namespace {

int inicioDe(TWPRichText &w, const char *texto)
{
    return w.document()->find(QLatin1String(texto)).selectionStart();
}

// The faults met once, each as the physician met it.
struct Caso {
    const char *nome;
    QStringList partes;
    std::function<void(Sessao &, TWPRichText &)> editar;
    // The report's RTF where it is not made of `partes`.
    const char *rtf = nullptr;
};

const Caso kCasos[] = {
    {"paragrafo apagado, Enter e uma palavra numa linha em branco",
     {"PEP", "S:JP", "P"},
     [](Sessao &s, TWPRichText &w) {
         s.clicar(inicioDe(w, "Paragrafo 1"));
         s.tecla(Qt::Key_Down, Qt::ShiftModifier);
         s.tecla(Qt::Key_Delete);
         s.clicar(s.paragrafoVazio());
         s.tecla(Qt::Key_Return);
         s.digitar(QStringLiteral("Obs"));
     }},
    {"Enter repetido num paragrafo vazio",
     {"PEJ", "S:P", "P"},
     [](Sessao &s, TWPRichText &) {
         s.clicar(s.paragrafoVazio());
         for (int i = 0; i < 3; ++i)
             s.tecla(Qt::Key_Return);
         s.digitar(QStringLiteral("x"));
     }},
    {"Tab sobre o laudo todo e Ctrl+Z",
     {"P", "L", "S:JJJ", "EUJ"},
     [](Sessao &s, TWPRichText &w) {
         s.tecla(Qt::Key_Return);
         s.clicar(0, Qt::ShiftModifier);
         EXPECT_EQ(w.textCursor().selectionEnd() - w.textCursor().selectionStart(), w.document()->characterCount() - 1);
         s.tecla(Qt::Key_Tab);
     }},
    // Bold took the format before the caret, not the selection's: over a word all in bold, selected
    // from its end, it set bold again, changing nothing but leaving a step that Ctrl+Z undid with
    // nothing seen.
    {"negrito sobre uma palavra em negrito selecionada do fim para o comeco",
     {"PF", "S:P"},
     [](Sessao &s, TWPRichText &w) {
         s.clicar(inicioDe(w, "maior") + 5);
         for (int i = 0; i < 5; ++i)
             s.tecla(Qt::Key_Left, Qt::ShiftModifier);
         s.comando("WPABold1");
         QTextCursor c(w.document());
         c.setPosition(inicioDe(w, "maior") + 1);
         EXPECT_LT(c.charFormat().fontWeight(), QFont::DemiBold) << "a palavra continuou em negrito";
     }},
    // ... and over a paragraph's end alone, in bold where the text before it is not.
    {"negrito sobre o fim de um paragrafo de marca em negrito",
     {},
     [](Sessao &s, TWPRichText &w) {
         const int segundo = inicioDe(w, "Conclusao");
         s.clicar(segundo);
         s.tecla(Qt::Key_Left, Qt::ShiftModifier);
         s.comando("WPABold1");
         EXPECT_LT(w.document()->findBlock(segundo).charFormat().fontWeight(), QFont::DemiBold) << "a marca continuou em negrito";
     },
     "{\\rtf1\\ansi\\pard Achado normal\\par\\pard Conclusao{\\b\\par}}"},
    // ... and over cells of a table selected from one to the one below, in bold, beside cells that
    // are not: the cells the command changes are the selected ones, not the text between them.
    {"negrito sobre celulas em negrito selecionadas de cima para baixo",
     {},
     [](Sessao &s, TWPRichText &w) {
         s.clicar(inicioDe(w, "Achado") + 2);
         s.tecla(Qt::Key_Down, Qt::ShiftModifier);
         ASSERT_TRUE(w.textCursor().hasComplexSelection());
         s.comando("WPABold1");
         for (const char *palavra : {"Achado", "Medida"}) {
             QTextCursor c(w.document());
             c.setPosition(inicioDe(w, palavra) + 1);
             EXPECT_LT(c.charFormat().fontWeight(), QFont::DemiBold) << palavra << " continuou em negrito";
         }
     },
     "{\\rtf1\\ansi\\trowd\\cellx2000\\cellx4000\\pard\\intbl{\\b Achado}\\cell\\pard\\intbl normal\\cell\\row"
     "\\trowd\\cellx2000\\cellx4000\\pard\\intbl{\\b Medida}\\cell\\pard\\intbl 3 cm\\cell\\row\\pard\\par}"},
    {"recorte desde o inicio por linhas de uma tabela, Enter duas vezes e uma palavra",
     {"TUF", "S:TJ", "PPTP"},
     [](Sessao &s, TWPRichText &) {
         s.clicar(0);
         for (int i = 0; i < 2; ++i)
             s.tecla(Qt::Key_Down, Qt::ShiftModifier);
         s.tecla(Qt::Key_X, Qt::ControlModifier);
         s.tecla(Qt::Key_Return);
         s.tecla(Qt::Key_Return);
         s.digitar(QStringLiteral("normal"));
     }},
    {"colagem, recorte e Delete entre uma tabela e a secao deitada, Ctrl+Z duas vezes",
     {"TUF", "S:TJ", "PPTP"},
     [](Sessao &s, TWPRichText &) {
         for (int i = 0; i < 6; ++i)
             s.tecla(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
         s.tecla(Qt::Key_C, Qt::ControlModifier);
         s.clicar(3);
         s.tecla(Qt::Key_V, Qt::ControlModifier);
         s.clicar(107, Qt::ShiftModifier);
         s.tecla(Qt::Key_X, Qt::ControlModifier);
         auto *dados = new QMimeData;
         dados->setData(QStringLiteral("text/rtf"), kRtfsColados[0].toLatin1());
         QGuiApplication::clipboard()->setMimeData(dados);
         s.tecla(Qt::Key_V, Qt::ControlModifier);
         s.clicar(126, Qt::ShiftModifier);
         s.tecla(Qt::Key_Delete);
         s.desfazer();
         s.desfazer();
     }},
    {"RTF com tabela colado duas vezes na segunda linha da tabela com Tab entre elas e recorte ate a secao deitada",
     {"TUF", "S:TJ", "PPTP"},
     [](Sessao &s, TWPRichText &w) {
         s.clicar(inicioDe(w, "Celula 3") + 7);
         s.tecla(Qt::Key_Down, Qt::ShiftModifier);
         for (int i = 0; i < 2; ++i) {
             if (i > 0)
                 s.tecla(Qt::Key_Tab);
             auto *dados = new QMimeData;
             dados->setData(QStringLiteral("text/rtf"), kRtfsColados[1].toLatin1());
             QGuiApplication::clipboard()->setMimeData(dados);
             s.tecla(Qt::Key_V, Qt::ControlModifier);
         }
         s.clicar(SecoesDoDocumento::secoes(w.document()).value(0)->firstPosition() + 20, Qt::ShiftModifier);
         s.tecla(Qt::Key_X, Qt::ControlModifier);
     }},
};

class DesfazerRefazer : public AmbienteDeTeste
{
};

// A known case on its report, then held to the checks of the random sequences.
void executar(const Caso &caso, Contagem &contagem)
{
    TEditorDeLaudos editor;
    editor.resize(1400, 900);
    editor.show();
    TWPRichText &w = *editor.WPRichText1;
    ASSERT_TRUE(w.carregarRtf(caso.rtf ? QString::fromLatin1(caso.rtf) : laudoComSecoes(caso.partes))) << caso.nome;
    w.setFocus();
    QApplication::processEvents();
    Sessao sessao(editor, 0, HistoricoEsperado<Retrato>(retratar(w)));
    caso.editar(sessao, w);
    verificarSequencia(sessao, w, caso.nome, contagem);
}

} // namespace

// The faults met once, each under the same checks as the random sequences.
TEST_F(DesfazerRefazer, CasosConhecidos)
{
    Contagem contagem;
    for (const Caso &caso : kCasos)
        executar(caso, contagem);
    relatar(contagem, "casos conhecidos");
}

// Run in a child process by the test below: the known case VELMORA_AUXILIAR_CASO names (its index).
TEST_F(DesfazerRefazer, ProcessoAuxiliarDeUmCaso)
{
    const QString indice = qEnvironmentVariable("VELMORA_AUXILIAR_CASO");
    if (indice.isEmpty())
        GTEST_SKIP() << "só roda como processo auxiliar";
    // A case that runs away (a writer's walk that never ends) ends here, not on the machine's memory.
    const rlimit limite{rlim_t(2) << 30, rlim_t(2) << 30};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limite), 0);
    Contagem contagem;
    executar(kCasos[indice.toInt()], contagem);
    std::printf("feito\n");
}

// Each known case in a child process of its own, so that one that kills the editor is counted and
// the others still run, and one that runs away ends its child on a limit of memory. (A paste of
// RTF into the empty merged cell a cut left took the cell's span: the table's grid kept a place
// that no cell covered, and the second Ctrl+Z after a cut and a Delete across the table and the
// landscape section had the layout walk that place's cell past the document's end; a cut after two
// pastes of RTF with a table into the first table's cells had the RTF writer's walk of such a cell
// append until the memory was gone.)
TEST_F(DesfazerRefazer, CasosConhecidosNaoDerrubamOEditor)
{
    int derrubaram = 0;
    for (qsizetype i = 0; i < qsizetype(std::size(kCasos)); ++i) {
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VELMORA_AUXILIAR_CASO"), QString::number(i));
        filho.setProcessEnvironment(ambiente);
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DesfazerRefazer.ProcessoAuxiliarDeUmCaso")});
        ASSERT_TRUE(terminou(filho)) << kCasos[i].nome;
        const bool caiu = filho.exitStatus() != QProcess::NormalExit;
        derrubaram += caiu;
        EXPECT_FALSE(caiu) << "derrubou o editor: " << kCasos[i].nome;
        EXPECT_TRUE(caiu || filho.readAllStandardOutput().contains("feito\n")) << kCasos[i].nome;
    }
    std::printf("%d casos conhecidos, %d derrubaram o editor\n", int(std::size(kCasos)), derrubaram);
}

// A Ctrl+C with nothing selected copies nothing, and a Ctrl+V with nothing on the clipboard pastes
// nothing: over a selection of the text document it changes nothing and adds no step, so that the
// Ctrl+Z after it undoes the word typed before it and the Ctrl+Y the Backspace after it, each alone;
// over the editor's own selection (across a section's edge), with an empty object on the clipboard,
// it leaves the selection (it took it out, a step with nothing put in). (The random sequences took
// such a Ctrl+V for a step of its own: with the seeds moved by 11113 on generated report 4 and by
// 86243 on report 12, each report run alone, its Ctrl+Z or Ctrl+Y seemed to take two steps.)
TEST_F(DesfazerRefazer, ColarSemNadaCopiadoNaoEhUmPasso)
{
    const Caso caso{"Ctrl+V sem nada copiado sobre a selecao do texto e sobre a do editor", {"PJ", "S:JP", "P"}, [](Sessao &s, TWPRichText &w) {
                        QGuiApplication::clipboard()->clear();
                        s.clicar(inicioDe(w, "Paragrafo 1") + 9);
                        s.digitar(QStringLiteral("Obs"));
                        s.tecla(Qt::Key_C, Qt::ControlModifier);
                        s.clicar(inicioDe(w, "Paragrafo 3") + 12);
                        for (int i = 0; i < 8; ++i)
                            s.tecla(Qt::Key_Left, Qt::ShiftModifier);
                        s.tecla(Qt::Key_V, Qt::ControlModifier);
                        EXPECT_TRUE(w.textCursor().hasSelection());
                        s.tecla(Qt::Key_Backspace);
                        QGuiApplication::clipboard()->setMimeData(new QMimeData);
                        s.clicar(inicioDe(w, "Paragrafo 2") + 3);
                        for (int i = 0; i < 12 && w.selecaoPropria().first < 0; ++i)
                            s.tecla(Qt::Key_Down, Qt::ShiftModifier);
                        ASSERT_GE(w.selecaoPropria().first, 0);
                        s.tecla(Qt::Key_V, Qt::ControlModifier);
                        EXPECT_GE(w.selecaoPropria().first, 0);
                        s.digitar(QStringLiteral("x"));
                    }};
    Contagem contagem;
    executar(caso, contagem);
    relatar(contagem, caso.nome);
}

namespace {

constexpr int kSequenciasPorLaudoDeExame = 5;

// The letterheads a report is handed off with: none, the clinic's, and the clinic's with the day's
// date filled in by the hand-off.
enum class Timbre { Nenhum, DaClinica, ComData };
const char kTimbreComData[] = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}}"
                              "{\\header\\pard\\qc\\f0\\fs18 Cl\\'ednica de Ultrassonografia Exemplo - %data_automatica\\par}"
                              "\\pard\\qc\\f0\\fs18 Dr. Jos\\'e9 da Silva - CRM 12345 - exame de %data_automatica\\par}";

class DesfazerEmLaudoDeExame : public AmbienteDoPrincipal, public ::testing::WithParamInterface<int>
{
protected:
    // The exam's report handed off to the editor as the report button does, with a letterhead or
    // not, into an editor with nothing unsaved. A report's questions are answered "Não".
    void entregar(TFormPrincipal *p, TFormularioDeExame *form, Timbre timbre)
    {
        if (timbre != Timbre::Nenhum)
            gravarArquivo(QStringLiteral("VELMORA.PRE"), timbre == Timbre::ComData ? kTimbreComData : kTimbre);
        InserirCabecalhosNosLaudos = timbre != Timbre::Nenhum ? QStringLiteral("true") : QStringLiteral("false");
        p->Documentos->documentoSemAlteracoes();
        p->PageControl2->setCurrentWidget(p->abaDoExame(QLatin1String(Tabela_de_Exames().at(GetParam()).classe)));
        QApplication::processEvents();
        pedirLaudo(form);
        p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
        p->WPRichText1->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

// An exam's report as the main window hands it off, with each letterhead and without, edited by
// several sequences, each from a new hand-off into the empty editor: the hand-off is one step.
TEST_P(DesfazerEmLaudoDeExame, DesfazerTudoPassaPeloLaudoEEsvaziaORefazerTudoDevolveOEditado)
{
    const ExameDaAba &exame = Tabela_de_Exames().at(GetParam());
    TFormPrincipal *p = iniciar({QStringLiteral("-nosplash")});
    p->resize(1400, 900);
    p->show();
    p->PageControl2->setCurrentWidget(p->abaDoExame(QLatin1String(exame.classe)));
    QApplication::processEvents();
    TFormularioDeExame *form = p->formularioJaCriado(QLatin1String(exame.classe));
    ASSERT_NE(form, nullptr) << exame.classe;
    TWPRichText &w = *p->WPRichText1;
    Contagem contagem;
    for (const Timbre timbre : {Timbre::Nenhum, Timbre::DaClinica, Timbre::ComData}) {
        const std::string nome = std::string(exame.classe)
            + (timbre == Timbre::Nenhum          ? " sem timbre"
                   : timbre == Timbre::DaClinica ? " com timbre"
                                                 : " com timbre datado");
        for (int k = 0; k < kSequenciasPorLaudoDeExame; ++k) {
            p->Documentos->documentoSemAlteracoes();
            w.limpar();
            QApplication::processEvents();
            const Retrato vazio = retratar(w);
            entregar(p, form, timbre);
            ASSERT_FALSE(w.textoVisivel().trimmed().isEmpty()) << nome;
            const Retrato aberto = retratar(w);
            if (k == 0) {
                // The hand-off is one step: one Ctrl+Z gives back the empty editor, "Refazer" the
                // report.
                QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(diferenca(retratar(w), vazio), QString()) << nome << ": um Ctrl+Z depois da entrega";
                EXPECT_FALSE(w.document()->isUndoAvailable()) << nome;
                p->EditorDeLaudos1->acao(QStringLiteral("WPARedo1"))->trigger();
                EXPECT_EQ(diferenca(retratar(w), aberto), QString()) << nome << ": refeita a entrega";
                EXPECT_FALSE(w.document()->isRedoAvailable()) << nome;
            }
            HistoricoEsperado<Retrato> modelo(vazio);
            modelo.acrescentar(aberto, QStringLiteral("Gerar Laudo"));
            const uint32_t semente = uint32_t(GetParam() * 100 + int(timbre) * 10 + k) + deslocamentoDasSementes();
            Sessao sessao(*p->EditorDeLaudos1, semente, std::move(modelo), 1);
            for (int i = 0; i < kPassosPorSequencia; ++i)
                sessao.editar();
            verificarSequencia(sessao, w, nome + " semente " + std::to_string(semente), contagem);
        }
    }
    relatar(contagem, exame.classe);
}

INSTANTIATE_TEST_SUITE_P(Exames, DesfazerEmLaudoDeExame, ::testing::Range(0, int(Tabela_de_Exames().size())),
                         [](const ::testing::TestParamInfo<int> &info) { return std::string(Tabela_de_Exames().at(info.param).classe); });

namespace {

// The reports with lists the pastes inside list items go over: generated reports with numbered
// lists, read from RTF and from the DOCX the program writes of them, the word processors' files
// with lists of bullets and numbers (nested, in cells, started anew), and generated reports whose
// lists the bullet and numbering commands make in the sequence itself.
struct LaudoComListas {
    const char *nome;
    QStringList partes; // a generated report, or
    const char *arquivo = nullptr; // a file of tests/data
    bool comoDocx = false; // the generated report saved as DOCX by the program and opened
};
const LaudoComListas kLaudosComListas[] = {
    {"gerado com listas, RTF", {"PL", "S:LJ", "TLP"}},
    {"gerado com listas, DOCX", {"PL", "S:LJ", "TLP"}, nullptr, true},
    {"gerado com listas numa seção deitada, RTF", {"JLU", "C:PLL"}},
    {"gerado com listas numa seção deitada, DOCX", {"JLU", "C:PLL"}, nullptr, true},
    {"gerado sem listas (as do comando)", {"PPJ", "S:PEP"}},
    {"listas_libreoffice.rtf", {}, "rtf/listas_libreoffice.rtf"},
    {"listas_antigas.rtf", {}, "rtf/listas_antigas.rtf"},
    {"niveis_libreoffice.rtf", {}, "rtf/niveis_libreoffice.rtf"},
    {"listas_nas_celulas_libreoffice.rtf", {}, "rtf/listas_nas_celulas_libreoffice.rtf"},
    {"listas_inicio_libreoffice.docx", {}, "docx/listas_inicio_libreoffice.docx"},
    {"listas_continuadas_libreoffice.docx", {}, "docx/listas_continuadas_libreoffice.docx"},
    {"niveis_libreoffice.docx", {}, "docx/niveis_libreoffice.docx"},
    {"listas_nas_celulas_libreoffice.docx", {}, "docx/listas_nas_celulas_libreoffice.docx"},
};

class DesfazerEmLaudoComListas : public AmbienteDeTeste, public ::testing::WithParamInterface<int>
{
};

} // namespace

// A report with lists edited by several sequences, each from the opened report, in which copies and
// pastes of letters of list items and of whole items (and the bullet, numbering and indent
// commands) go among the other acts: each such paste is the selection put in at the caret, numbered
// as a word processor numbers it, each list command is followed by save, reopen and save, and the
// sequence is held to the undo model as the others are.
TEST_P(DesfazerEmLaudoComListas, ColagensNosItensComoASelecaoEDesfazerTudoDevolveOAberto)
{
    const LaudoComListas &laudo = kLaudosComListas[GetParam()];
    Contagem contagem;
    int colagens = 0;
    for (int k = 0; k < kSequenciasPorLaudoGerado; ++k) {
        TEditorDeLaudos editor;
        editor.resize(1400, 900);
        editor.show();
        TWPRichText &w = *editor.WPRichText1;
        if (laudo.arquivo) {
            QFile arquivo(dado(QLatin1String(laudo.arquivo)));
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << laudo.nome;
            const QByteArray bytes = arquivo.readAll();
            ASSERT_TRUE(QByteArray(laudo.arquivo).endsWith(".docx") ? w.carregarDocx(bytes) : w.carregarRtf(RtfReader::decodificar(bytes)))
                << laudo.nome;
        } else {
            ASSERT_TRUE(w.carregarRtf(laudoComSecoes(laudo.partes))) << laudo.nome;
            if (laudo.comoDocx)
                ASSERT_TRUE(w.carregarDocx(DocxWriter().escrever(w.document(), w.pagina()))) << laudo.nome;
        }
        w.document()->clearUndoRedoStacks();
        w.setFocus();
        QApplication::processEvents();
        const uint32_t semente = uint32_t(7000 + GetParam() * 100 + k) + deslocamentoDasSementes();
        Sorteio quais(semente);
        Sessao sessao(editor, semente, HistoricoEsperado<Retrato>(retratar(w)));
        for (int i = 0; i < kPassosPorSequencia; ++i) {
            if (quais.chance(40))
                sessao.colarNumaLista();
            else
                sessao.editar();
        }
        colagens += sessao.colagensNasListas;
        verificarSequencia(sessao, w, std::string(laudo.nome) + " semente " + std::to_string(semente), contagem);
    }
    std::printf("[desfazer e refazer] %s: %d colagens do que se copiou de itens de listas conferidas\n", laudo.nome, colagens);
    relatar(contagem, laudo.nome);
    EXPECT_GT(colagens, 0);
}

INSTANTIATE_TEST_SUITE_P(Listas, DesfazerEmLaudoComListas, ::testing::Range(0, int(std::size(kLaudosComListas))));
