// Undo and redo over the space of a physician's edits. Generated reports (sections of other paper,
// justified and empty paragraphs, tables, tables of one cell, lists, other fonts) and the exam
// reports as the main window hands them off, with a letterhead and without, are edited by random
// sequences of keys, clicks and commands through the editor's own handling (typing, Enter, Delete,
// Backspace, Tab, typing over a selection, Cut, a paste of text and of RTF, the caret put in cells,
// bold, italic, underline, alignment, a Ctrl+Z or a Ctrl+Y now and then). Then Ctrl+Z until there
// is nothing left to undo gives back the document as it was opened (for a report handed off, the
// report on the way and the empty editor at the end), each Ctrl+Z changing the document; and
// "Refazer" as many times as Ctrl+Z was pressed gives back the edited one (what a Ctrl+Z of the
// sequence's own left to redo still there behind it); no edit, undo or redo leaves a paragraph's
// lines laid out for a text it no longer has; "Desfazer" and "Refazer" are offered exactly when
// there is something to undo or redo; only an edit adds to the history, and painting every page
// at the end of a sequence changes nothing (HistoricoDoEditor.h). Each test prints how many
// sequences stuck, lost text, a table or a section, lost a format, could not be redone, left such
// lines or offered a command wrongly.

#include "AmbienteDoPrincipal.h"
#include "EsperaDeTeste.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "Exames/TabelaDeExames.h"
#include "HistoricoDoEditor.h"
#include "LaudosComSecoes.h"
#include "Moldura/FormularioDeExame.h"
#include "Principal/AbaDeExame.h"
#include "RtfWriter.h"
#include "SecoesDoDocumento.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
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

namespace {

// A format's properties as text (the index of the object it belongs to aside, which an undo may
// give back under another number).
QString descrever(const QTextFormat &formato)
{
    QString texto;
    QDebug d(&texto);
    d.nospace().noquote();
    const QMap<int, QVariant> propriedades = formato.properties();
    for (auto it = propriedades.cbegin(); it != propriedades.cend(); ++it)
        if (it.key() != QTextFormat::ObjectIndex)
            d << Qt::hex << it.key() << Qt::dec << '=' << it.value() << ' ';
    return texto;
}

QString textoEntre(QTextDocument *doc, int de, int ate)
{
    QTextCursor c(doc);
    c.setPosition(de);
    c.setPosition(ate, QTextCursor::KeepAnchor);
    return c.selectedText();
}

void juntarTabelas(QTextFrame *quadro, QStringList &tabelas)
{
    for (QTextFrame *filho : quadro->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(filho)) {
            QString s = QStringLiteral("%1x%2:").arg(t->rows()).arg(t->columns());
            for (int r = 0; r < t->rows(); ++r)
                for (int k = 0; k < t->columns(); ++k)
                    if (const QTextTableCell celula = t->cellAt(r, k); celula.row() == r && celula.column() == k)
                        s += QStringLiteral(" [") + textoEntre(t->document(), celula.firstPosition(), celula.lastPosition()) + u']';
            tabelas.append(s);
        }
        juntarTabelas(filho, tabelas);
    }
}

// What the physician sees and saves of a document.
struct Retrato {
    QString texto; // the visible text
    QStringList tabelas; // each table's size and its cells' texts, nested ones too
    QStringList secoes; // each section's page and the text it begins with
    QStringList formatos; // each paragraph's format, its mark's, its list's and its runs of characters
    QByteArray corpo; // the body as RTF
    QByteArray rtf; // the whole document as saved: page, header and footer too
    bool operator==(const Retrato &) const = default;
};

Retrato retratar(const TWPRichText &w)
{
    QTextDocument *doc = w.document();
    Retrato r;
    r.texto = w.textoVisivel();
    juntarTabelas(doc->rootFrame(), r.tabelas);
    for (const QTextFrame *secao : SecoesDoDocumento::secoes(doc))
        r.secoes.append(descrever(secao->frameFormat()) + u'|' + textoEntre(doc, secao->firstPosition(), secao->lastPosition()).left(60));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QString linha = descrever(b.blockFormat()) + QStringLiteral("| marca ") + descrever(b.charFormat());
        if (const QTextList *lista = b.textList())
            linha += QStringLiteral("| lista %1 ").arg(lista->itemNumber(b)) + descrever(lista->format());
        QString corrida;
        int tamanho = 0;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QString f = descrever(it.fragment().charFormat());
            if (tamanho > 0 && f != corrida) {
                linha += QStringLiteral("| %1:").arg(tamanho) + corrida;
                tamanho = 0;
            }
            corrida = f;
            tamanho += it.fragment().length();
        }
        if (tamanho > 0)
            linha += QStringLiteral("| %1:").arg(tamanho) + corrida;
        r.formatos.append(linha);
    }
    r.corpo = RtfWriter().escrever(doc);
    r.rtf = w.rtfCompleto();
    return r;
}

// Where two texts first differ, a little of each around it.
QString ondeDifere(const QString &a, const QString &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype de = qMax<qsizetype>(0, i - 40);
    return QStringLiteral("na posição %1: «%2» em vez de «%3»").arg(i).arg(a.mid(de, 100), b.mid(de, 100));
}

QString ondeDifere(const QStringList &a, const QStringList &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("%1 itens em vez de %2, o %3º ").arg(a.size()).arg(b.size()).arg(i + 1) + ondeDifere(a.value(i), b.value(i));
}

// The first thing in which `obtido` is not `esperado`, told; empty when they are the same.
QString diferenca(const Retrato &obtido, const Retrato &esperado)
{
    if (obtido.texto != esperado.texto)
        return QStringLiteral("texto ") + ondeDifere(obtido.texto, esperado.texto);
    if (obtido.tabelas != esperado.tabelas)
        return QStringLiteral("tabelas ") + ondeDifere(obtido.tabelas, esperado.tabelas);
    if (obtido.secoes != esperado.secoes)
        return QStringLiteral("seções ") + ondeDifere(obtido.secoes, esperado.secoes);
    if (obtido.formatos != esperado.formatos)
        return QStringLiteral("formatos ") + ondeDifere(obtido.formatos, esperado.formatos);
    if (obtido.corpo != esperado.corpo)
        return QStringLiteral("RTF do corpo ") + ondeDifere(QString::fromLatin1(obtido.corpo), QString::fromLatin1(esperado.corpo));
    if (obtido.rtf != esperado.rtf)
        return QStringLiteral("RTF ") + ondeDifere(QString::fromLatin1(obtido.rtf), QString::fromLatin1(esperado.rtf));
    return {};
}

// What went wrong in the sequences of a run, counted by sequence.
struct Contagem {
    int sequencias = 0;
    int presas = 0; // a Ctrl+Z changed nothing while there was something to undo
    int presasNoFundo = 0; // ... once the opened document (or the empty editor) was back
    int perdemTexto = 0; // undoing all did not give back the text (or the report on the way)
    int perdemTabela = 0; // ... the tables and their cells
    int perdemSecao = 0; // ... the sections
    int perdemFormato = 0; // ... only the formats or the saved RTF
    int naoRefazem = 0; // redoing all did not give back the edited document
    int linhasVelhas = 0; // an edit, an undo or a redo left a paragraph laid out for text it no longer has
    int comandosErrados = 0; // "Desfazer" or "Refazer" offered with nothing to undo or redo, or not offered with something
    QStringList relatos; // the first few failures told whole

    int falhas() const
    {
        return presas + presasNoFundo + perdemTexto + perdemTabela + perdemSecao + perdemFormato + naoRefazem + linhasVelhas + comandosErrados;
    }
    void imprimir(const std::string &nome) const
    {
        std::printf(
            "[desfazer e refazer] %s: %d sequências; presas %d (no fundo %d), perdem texto %d, tabela %d, seção %d, formato %d; não refeitas %d; "
            "linhas de outro texto %d; Desfazer ou Refazer oferecidos sem razão %d\n",
            nome.c_str(), sequencias, presas, presasNoFundo, perdemTexto, perdemTabela, perdemSecao, perdemFormato, naoRefazem, linhasVelhas,
            comandosErrados);
        std::fflush(stdout);
    }
};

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

// A physician's random edits on an editor, each told in `passos`.
class Sessao
{
public:
    Sessao(TEditorDeLaudos &editor, uint32_t semente, int passosProtegidos)
        : m_editor(editor)
        , w(*editor.WPRichText1)
        , m_sorteio(semente)
        , m_protegidos(passosProtegidos)
        , m_guarda(w, [this](const QString &falha) {
            ADD_FAILURE() << falha.toStdString() << ", depois de " << passos.size() << " passos: " << passos.join(QStringLiteral(", ")).toStdString();
        })
    {
    }

    void editar()
    {
        switch (m_sorteio.ate(20)) {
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
        case 18:
            // Ctrl+Z now and then, never past what the sequence did itself.
            if (w.document()->availableUndoSteps() > m_protegidos)
                desfazer();
            break;
        default:
            if (w.document()->isRedoAvailable())
                refazer();
            break;
        }
        QApplication::processEvents();
        conferirLinhas();
    }

    void desfazer()
    {
        passos.append(QStringLiteral("Ctrl+Z"));
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        conferirLinhas();
    }
    void refazer()
    {
        passos.append(QStringLiteral("Refazer"));
        m_editor.acao(QStringLiteral("WPARedo1"))->trigger();
        QApplication::processEvents();
        conferirLinhas();
    }

    QStringList passos;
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
        for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(tipo, ponto, w.viewport()->mapToGlobal(ponto), Qt::LeftButton,
                          tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, m);
            QApplication::sendEvent(w.viewport(), &e);
        }
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        passos.append(QKeySequence(QKeyCombination(m, k)).toString());
        QTest::keyClick(&w, k, m);
    }
    void digitar(const QString &texto)
    {
        passos.append(QStringLiteral("digitar \"%1\"").arg(texto));
        // Letters outside ASCII come as the keyboard sends them: text with no key of their own.
        for (const QChar c : texto)
            if (c.unicode() < 128)
                QTest::keyClick(&w, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, &w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

private:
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
    // Ctrl+V of text, of RTF from elsewhere, or of what Ctrl+C took from the document itself,
    // over a selection now and then.
    void colar()
    {
        const int tipo = m_sorteio.ate(4);
        if (tipo == 3) {
            selecionar();
            tecla(Qt::Key_C, Qt::ControlModifier);
            clicar(posicao());
        } else {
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
        tecla(Qt::Key_V, Qt::ControlModifier);
    }
    void comando(const char *nome)
    {
        passos.append(QString::fromLatin1(nome));
        m_editor.acao(QLatin1String(nome))->trigger();
    }
    // An alignment the caret's paragraph does not have (one it has would change nothing).
    void alinhar()
    {
        static const std::pair<const char *, Qt::Alignment> kAlinhamentos[] = {
            {"WPALeft1", Qt::AlignLeft}, {"WPACenter1", Qt::AlignHCenter}, {"WPARight1", Qt::AlignRight}, {"WPAJustify1", Qt::AlignJustify}};
        const auto &[nome, alinhamento] = kAlinhamentos[m_sorteio.ate(4)];
        if (w.textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask & alinhamento)
            return;
        comando(nome);
    }

    TEditorDeLaudos &m_editor;
    TWPRichText &w;
    Sorteio m_sorteio;
    // The undo steps the document had before the sequence (a report's insertion), which a Ctrl+Z
    // of the sequence leaves alone.
    int m_protegidos;
    const SoEdicoesNoHistorico m_guarda;
};

// Each sequence's steps, after `aberto` (the document the sequence began from) and, for a report
// handed off, `vazio` (the editor before it): every Ctrl+Z changes the document while there is
// something to undo; undoing all gives back `aberto` on the way and `vazio` (or `aberto`) at the
// end; "Refazer" as many times as Ctrl+Z gives back the edited document, with what the sequence
// left to redo still there.
void verificarSequencia(Sessao &sessao, TWPRichText &w, const Retrato &aberto, const std::optional<Retrato> &vazio, int passosMaximos,
                        const std::string &nome, Contagem &contagem)
{
    ++contagem.sequencias;
    const QStringList edicoes = sessao.passos;
    const Retrato editado = retratar(w);
    // What the sequence's own last Ctrl+Z left to redo stays there, behind the steps undone now
    // (counted as the document counts it, by its commands, not by steps).
    const int aRefazer = w.document()->availableRedoSteps();
    QStringList achados;
    bool presa = false, presaNoFundo = false, passouPeloAberto = !vazio.has_value() || editado == aberto;
    const Retrato &fundo = vazio ? *vazio : aberto;
    Retrato antes = editado;
    int desfeitos = 0;
    for (; w.document()->isUndoAvailable() && desfeitos < passosMaximos; ++desfeitos) {
        sessao.desfazer();
        const Retrato depois = retratar(w);
        if (depois == antes && !presa && !presaNoFundo) {
            // Stuck on the way, or with the document back where it began.
            (diferenca(depois, fundo).isEmpty() ? presaNoFundo : presa) = true;
            achados.append(QStringLiteral("o %1º Ctrl+Z nada mudou").arg(desfeitos + 1) + (presaNoFundo ? QStringLiteral(" (no fundo)") : QString()));
        }
        passouPeloAberto = passouPeloAberto || depois == aberto;
        antes = depois;
    }
    if (w.document()->isUndoAvailable()) {
        presa = presa || !presaNoFundo;
        achados.append(QStringLiteral("ainda havia o que desfazer depois de %1 Ctrl+Z").arg(desfeitos));
    }
    const Retrato desfeito = retratar(w);
    const QString naVolta = diferenca(desfeito, fundo);
    const auto perdeu = [&](const QString &o) { return naVolta.startsWith(o); };
    contagem.presas += presa;
    contagem.presasNoFundo += presaNoFundo;
    if (!naVolta.isEmpty() || !passouPeloAberto) {
        achados.append(!naVolta.isEmpty() ? QStringLiteral("tudo desfeito, difere no ") + naVolta
                                          : QStringLiteral("o laudo entregue não voltou no caminho"));
        if (perdeu(QStringLiteral("texto")) || naVolta.isEmpty())
            ++contagem.perdemTexto;
        else if (perdeu(QStringLiteral("tabelas")))
            ++contagem.perdemTabela;
        else if (perdeu(QStringLiteral("seções")))
            ++contagem.perdemSecao;
        else
            ++contagem.perdemFormato;
    }
    int refeitos = 0;
    while (w.document()->isRedoAvailable() && refeitos < desfeitos) {
        sessao.refazer();
        ++refeitos;
    }
    const QString naIda = diferenca(retratar(w), editado);
    if (!naIda.isEmpty() || refeitos != desfeitos || w.document()->availableRedoSteps() != aRefazer) {
        ++contagem.naoRefazem;
        achados.append(QStringLiteral("%1 Ctrl+Z e %2 refeitos, %3 ainda a refazer em vez de %4")
                           .arg(desfeitos)
                           .arg(refeitos)
                           .arg(w.document()->availableRedoSteps())
                           .arg(aRefazer)
                       + (naIda.isEmpty() ? QString() : QStringLiteral(", difere no ") + naIda));
    }
    if (!sessao.linhasVelhas.isEmpty()) {
        ++contagem.linhasVelhas;
        achados.append(QStringLiteral("linhas de outro texto ") + sessao.linhasVelhas);
    }
    if (!sessao.comandosErrados.isEmpty()) {
        ++contagem.comandosErrados;
        achados.append(sessao.comandosErrados);
    }
    EXPECT_EQ(pinturaMudaODocumento(w), QString()) << nome;
    if (!achados.isEmpty() && contagem.relatos.size() < 5)
        contagem.relatos.append(QString::fromStdString(nome) + QStringLiteral(": ") + achados.join(QStringLiteral("; "))
                                + QStringLiteral("\n  passos: ") + edicoes.join(QStringLiteral(", ")));
}

void relatar(const Contagem &contagem, const std::string &nome)
{
    contagem.imprimir(nome);
    EXPECT_EQ(contagem.falhas(), 0) << contagem.relatos.join(u'\n').toStdString();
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
        const Retrato aberto = retratar(w);
        Sessao sessao(editor, uint32_t(GetParam() * 100 + k), 0);
        for (int i = 0; i < kPassosPorSequencia; ++i)
            sessao.editar();
        verificarSequencia(sessao, w, aberto, std::nullopt, 4 * kPassosPorSequencia + 16, nome + " sequência " + std::to_string(k), contagem);
    }
    relatar(contagem, nome);
}

INSTANTIATE_TEST_SUITE_P(Laudos, DesfazerEmLaudoGerado, ::testing::Range(0, kLaudosGerados));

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
    ASSERT_TRUE(w.carregarRtf(laudoComSecoes(caso.partes))) << caso.nome;
    w.setFocus();
    QApplication::processEvents();
    const Retrato aberto = retratar(w);
    Sessao sessao(editor, 0, 0);
    caso.editar(sessao, w);
    QApplication::processEvents();
    verificarSequencia(sessao, w, aberto, std::nullopt, 64, caso.nome, contagem);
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

namespace {

constexpr int kSequenciasPorLaudoDeExame = 5;

class DesfazerEmLaudoDeExame : public AmbienteDoPrincipal, public ::testing::WithParamInterface<int>
{
protected:
    // The exam's report handed off to the editor as the report button does, with the letterhead
    // or not, into an editor with nothing unsaved. A report's questions are answered "Não".
    void entregar(TFormPrincipal *p, TFormularioDeExame *form, bool comTimbre)
    {
        InserirCabecalhosNosLaudos = comTimbre ? QStringLiteral("true") : QStringLiteral("false");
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

// An exam's report as the main window hands it off, with the letterhead and without, edited by
// several sequences, each from a new hand-off.
TEST_P(DesfazerEmLaudoDeExame, DesfazerTudoPassaPeloLaudoEEsvaziaORefazerTudoDevolveOEditado)
{
    const ExameDaAba &exame = Tabela_de_Exames().at(GetParam());
    gravarArquivo(QStringLiteral("VELMORA.PRE"), kTimbre);
    TFormPrincipal *p = iniciar({QStringLiteral("-nosplash")});
    p->resize(1400, 900);
    p->show();
    p->PageControl2->setCurrentWidget(p->abaDoExame(QLatin1String(exame.classe)));
    QApplication::processEvents();
    TFormularioDeExame *form = p->formularioJaCriado(QLatin1String(exame.classe));
    ASSERT_NE(form, nullptr) << exame.classe;
    TWPRichText &w = *p->WPRichText1;
    Contagem contagem;
    for (const bool comTimbre : {false, true}) {
        const std::string nome = std::string(exame.classe) + (comTimbre ? " com timbre" : " sem timbre");
        for (int k = 0; k < kSequenciasPorLaudoDeExame; ++k) {
            p->Documentos->documentoSemAlteracoes();
            w.limpar();
            const Retrato vazio = retratar(w);
            entregar(p, form, comTimbre);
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
            Sessao sessao(*p->EditorDeLaudos1, uint32_t(GetParam() * 100 + comTimbre * 10 + k), w.document()->availableUndoSteps());
            for (int i = 0; i < kPassosPorSequencia; ++i)
                sessao.editar();
            verificarSequencia(sessao, w, aberto, vazio, 4 * kPassosPorSequencia + 32, nome + " sequência " + std::to_string(k), contagem);
        }
    }
    relatar(contagem, exame.classe);
}

INSTANTIATE_TEST_SUITE_P(Exames, DesfazerEmLaudoDeExame, ::testing::Range(0, int(Tabela_de_Exames().size())),
                         [](const ::testing::TestParamInfo<int> &info) { return std::string(Tabela_de_Exames().at(info.param).classe); });
