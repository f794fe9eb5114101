// Save, reopen and save again writes the same RTF, for edited documents too. Generated reports
// (LaudosComSecoes.h: sections of other paper, tables, tables in cells, tables of one cell, lists,
// other fonts) opened in the editor are edited by random acts through the editor's own keys and
// commands, with the caret in cells as often as in paragraphs: a word typed, a cell emptied (its
// text selected and deleted), Enter, Backspace and Delete at a cell's start, character formats
// (bold, italic, colour, size) over the caret's word, over selections that take paragraph ends and
// tables, and over cells selected whole; Enter, Backspace and Delete at a paragraph's start or end
// (beside a section's edge too), an alignment over the caret's paragraph or a selection (empty
// paragraphs among them), a table copied (whole, with text around it, or some of its cells) or RTF
// with a table from elsewhere pasted into a cell or over a selection that reaches into one, and the
// table menu's commands and Tab in a table's last cell; in sequences of their own, tables put in
// cells by "Inserir tabela" and what another report's session copied pasted into cells. After each
// act the document is saved, the
// saved file opened in another editor and saved from there: both saves must be the same bytes. Each
// test prints how many sequences changed the RTF on reopening, by the kind of the act that did, and
// the first few with their seeds. VELMORA_DESLOCAMENTO_DAS_SEMENTES, added to every seed, runs other
// sequences over the same reports. The cases and sequences that found a fault are held to the same,
// each to what it means besides.

#include "AmbienteDeTeste.h"
#include "JanelaModal.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "FormatosExtras.h"
#include "Formatos/DocxWriter.h"
#include "LaudosComSecoes.h"
#include "Formatos/LibreOfficeDeTeste.h"
#include "Formatos/RtfReader.h"
#include "LimitesDeLeitura.h"
#include "ModeloDePagina.h"
#include "RetratoDoDocumento.h"
#include "RtfComum.h"
#include "SecoesDoDocumento.h"

#include <QAction>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

namespace {

constexpr int kSequenciasPorLaudo = 3;
constexpr int kAtosPorSequencia = 40;

uint32_t deslocamentoDasSementes()
{
    return uint32_t(qEnvironmentVariableIntValue("VELMORA_DESLOCAMENTO_DAS_SEMENTES"));
}

// The acts, each a kind the count tells apart.
enum class Ato {
    Caret, // the caret put at a paragraph or a cell
    Palavra, // a word typed at the caret
    CelulaEsvaziada, // a cell's text selected whole and deleted
    InicioDaCelula, // Enter, Backspace or Delete at a cell's start, and a word
    FormatoNaPalavra, // a character format at the caret (its word, or what typing takes)
    FormatoNaSelecao, // ... over a selection of some characters or paragraphs
    FormatoNaTabela, // ... over a selection from before a table to after it
    FormatoNasCelulas, // ... over cells selected whole
    Paragrafo, // Enter, Backspace or Delete at a paragraph's start or end, or over a selection
    Alinhamento, // an alignment over the caret's paragraph or a selection
    ColagemNaCelula, // a table copied, or RTF with a table from elsewhere, pasted into a cell or over a selection into one
    ComandoDeTabela, // a command of the table menu at a cell or over cells, or Tab in a table's last cell
};
constexpr int kAtos = 12;
const char *const kNomesDosAtos[kAtos] = {"caret posto",          "palavra digitada",          "célula esvaziada",
                                          "início de célula",     "formato na palavra",        "formato numa seleção",
                                          "formato sobre tabela", "formato sobre células",     "Enter ou apagar num parágrafo",
                                          "alinhamento",          "tabela colada numa célula", "comando de tabela"};

struct Contagem {
    int sequencias = 0;
    int atos = 0;
    int porAto[kAtos] = {};
    QStringList relatos;

    int total() const
    {
        int n = 0;
        for (const int k : porAto)
            n += k;
        return n;
    }
    // A save that changed on reopening after an act of kind `ato`: counted, and the first three told.
    void anotar(Ato ato, const QString &relato)
    {
        ++porAto[int(ato)];
        if (relatos.size() < 3)
            relatos.append(relato);
    }
    // "; <kind> <count>" for every kind of act.
    QString porTipoDeAto() const
    {
        QString r;
        for (int i = 0; i < kAtos; ++i)
            r += QStringLiteral("; %1 %2").arg(QString::fromUtf8(kNomesDosAtos[i])).arg(porAto[i]);
        return r;
    }
};

class Sessao
{
public:
    Sessao(TEditorDeLaudos &editor, uint32_t semente)
        : m_editor(editor)
        , w(*editor.WPRichText1)
        , m_sorteio(semente)
    {
    }

    // One random act, told in `passos`; which kind it was.
    Ato agir()
    {
        switch (m_sorteio.ate(kAtos)) {
        case 8:
            noParagrafo();
            return Ato::Paragrafo;
        case 9:
            if (m_sorteio.chance(60))
                porCaret(inicioOuFim());
            else
                selecionarDaqui(inicioOuFim());
            comando(kAlinhamentos[m_sorteio.ate(4)]);
            return Ato::Alinhamento;
        case 10:
            if (!colarNaCelula())
                return agir();
            return Ato::ColagemNaCelula;
        case 11:
            if (!comandoDeTabela())
                return agir();
            return Ato::ComandoDeTabela;
        case 0:
            porCaret(posicao(m_sorteio.chance(60)));
            return Ato::Caret;
        case 1:
            digitar(palavra());
            return Ato::Palavra;
        case 2: {
            const QTextTableCell celula = celulaQualquer();
            if (!celula.isValid())
                return agir();
            selecionar(celula.firstPosition(), celula.lastPosition());
            tecla(m_sorteio.chance(50) ? Qt::Key_Delete : Qt::Key_Backspace);
            if (m_sorteio.chance(40))
                digitar(palavra());
            return Ato::CelulaEsvaziada;
        }
        case 3: {
            const QTextTableCell celula = celulaQualquer();
            if (!celula.isValid())
                return agir();
            porCaret(celula.firstPosition());
            static const Qt::Key kTeclas[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete};
            tecla(kTeclas[m_sorteio.ate(3)]);
            if (m_sorteio.chance(60))
                digitar(palavra());
            return Ato::InicioDaCelula;
        }
        case 4:
            porCaret(posicao(m_sorteio.chance(60)));
            formatar();
            return Ato::FormatoNaPalavra;
        case 5: {
            const int de = posicao(m_sorteio.chance(50));
            selecionar(de, qMin(de + 1 + m_sorteio.ate(120), w.document()->characterCount() - 1));
            formatar();
            return Ato::FormatoNaSelecao;
        }
        case 6: {
            QTextTable *tabela = tabelaQualquer();
            if (!tabela)
                return agir();
            selecionar(qMax(0, tabela->firstPosition() - 1 - m_sorteio.ate(20)),
                       qMin(tabela->lastPosition() + 1 + m_sorteio.ate(20), w.document()->characterCount() - 1));
            formatar();
            return Ato::FormatoNaTabela;
        }
        case 7: {
            QTextTable *tabela = tabelaQualquer();
            if (!tabela)
                return agir();
            const QTextTableCell primeira = tabela->cellAt(m_sorteio.ate(tabela->rows()), m_sorteio.ate(tabela->columns()));
            const QTextTableCell ultima = tabela->cellAt(m_sorteio.ate(tabela->rows()), m_sorteio.ate(tabela->columns()));
            selecionar(primeira.firstPosition(), ultima.lastPosition());
            formatar();
            return Ato::FormatoNasCelulas;
        }
        }
        return agir();
    }

    QStringList passos;
    // What `outra`, another report's session, copies after some acts of its own (a table put in
    // a cell among them now and then; then a table with text around it, or some cells), offered as
    // another session of the program offers it (its own format naming no copy of this process:
    // read from its RTF), pasted into a cell here or over a selection into one. False where the
    // other report has no table left.
    bool colarDoQueOutraSessaoCopiou(Sessao &outra)
    {
        for (int i = m_sorteio.ate(3); i > 0; --i)
            if (!m_sorteio.chance(30) || !outra.inserirTabelaNaCelula())
                outra.agir();
        if (!outra.copiarTabela() || tabelas().isEmpty())
            return false;
        const QMimeData *copiado = QGuiApplication::clipboard()->mimeData();
        auto *dados = new QMimeData;
        for (const QString &formato : copiado->formats())
            dados->setData(formato, formato == TWPRichText::kFormatoDoTrecho ? QByteArray("de outra sessao") : copiado->data(formato));
        QGuiApplication::clipboard()->setMimeData(dados);
        passos.append(QStringLiteral("colado o que a outra sessão copiou depois de %1").arg(outra.passos.join(QStringLiteral(", "))));
        outra.passos.clear();
        colarEmCelula();
        return true;
    }
    // "Inserir tabela" (its window answered with 1 to 3 rows and 1 to 4 columns) at a place in a
    // cell, of a table that holds tables more often than not, and a word typed in its first cell.
    // False where the document has no table.
    bool inserirTabelaNaCelula()
    {
        const QList<QTextTable *> todas = tabelas();
        QList<QTextTable *> comTabelas;
        for (QTextTable *t : todas)
            for (QTextTable *u : todas)
                if (u != t && u->firstPosition() > t->firstPosition() && u->lastPosition() < t->lastPosition() && !comTabelas.contains(t))
                    comTabelas.append(t);
        const QList<QTextTable *> &de = !comTabelas.isEmpty() && m_sorteio.chance(70) ? comTabelas : todas;
        if (de.isEmpty())
            return false;
        QTextTable *t = de[m_sorteio.ate(int(de.size()))];
        const QTextTableCell celula = t->cellAt(m_sorteio.ate(t->rows()), m_sorteio.ate(t->columns()));
        porCaret(celula.firstPosition() + m_sorteio.ate(celula.lastPosition() - celula.firstPosition() + 1));
        const int linhas = 1 + m_sorteio.ate(3), colunas = 1 + m_sorteio.ate(4);
        passos.append(QStringLiteral("tabela de %1 x %2 inserida").arg(linhas).arg(colunas));
        {
            const auto espera = quandoAbrirJanela([linhas, colunas](QDialog *janela) {
                janela->findChild<QSpinBox *>(QStringLiteral("edtLinhas"))->setValue(linhas);
                janela->findChild<QSpinBox *>(QStringLiteral("edtColunas"))->setValue(colunas);
                janela->accept();
            });
            m_editor.acao(QStringLiteral("WPAInsertTable1"))->trigger();
        }
        QApplication::processEvents();
        digitar(palavra());
        return true;
    }

    // Something with a table in it copied with Ctrl+C: a table whole with some text around it, or
    // some of its cells. False where the document has no table.
    bool copiarTabela()
    {
        if (tabelas().isEmpty())
            return false;
        if (m_sorteio.chance(50))
            copiarTabelaInteira();
        else
            copiarCelulas();
        return true;
    }

private:
    // A paragraph or a cell with a place on a page, and a position in it.
    int posicao(bool emCelula)
    {
        QList<QTextBlock> blocos, emTabelas;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next()) {
            if (!b.layout() || b.layout()->lineCount() == 0)
                continue;
            blocos.append(b);
            if (QTextCursor(b).currentTable())
                emTabelas.append(b);
        }
        const QList<QTextBlock> &de = emCelula && !emTabelas.isEmpty() ? emTabelas : blocos;
        if (de.isEmpty())
            return 0;
        const QTextBlock b = de[m_sorteio.ate(int(de.size()))];
        return b.position() + m_sorteio.ate(b.length());
    }
    QList<QTextTable *> tabelas() const
    {
        QList<QTextTable *> r;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            if (QTextTable *t = QTextCursor(b).currentTable(); t && !r.contains(t))
                r.append(t);
        return r;
    }
    QTextTable *tabelaQualquer()
    {
        const QList<QTextTable *> todas = tabelas();
        return todas.isEmpty() ? nullptr : todas[m_sorteio.ate(int(todas.size()))];
    }
    QTextTableCell celulaQualquer()
    {
        QTextTable *t = tabelaQualquer();
        return t ? t->cellAt(m_sorteio.ate(t->rows()), m_sorteio.ate(t->columns())) : QTextTableCell();
    }
    QString palavra()
    {
        static const char *const kPalavras[] = {"fígado", "normal ", "mede 3,2 cm", "Obs", "x"};
        return QString::fromUtf8(kPalavras[m_sorteio.ate(5)]);
    }

    // The start or the end of a paragraph or a cell with a place on a page (beside a section's
    // or a table's edge as often as anywhere).
    int inicioOuFim()
    {
        const int p = posicao(m_sorteio.chance(40));
        const QTextBlock b = w.document()->findBlock(p);
        return m_sorteio.chance(50) ? b.position() : b.position() + b.length() - 1;
    }
    // Enter (and a word now and then), Backspace or Delete at a paragraph's start or end, or over
    // the selection Shift and the arrows make from there.
    void noParagrafo()
    {
        static const Qt::Key kTeclas[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete};
        const Qt::Key k = kTeclas[m_sorteio.ate(3)];
        if (k != Qt::Key_Return && m_sorteio.chance(30))
            selecionarDaqui(inicioOuFim());
        else
            porCaret(inicioOuFim());
        tecla(k);
        if (k == Qt::Key_Return && m_sorteio.chance(40))
            digitar(palavra());
    }
    // Shift and an arrow, a few times, from `posicao`.
    void selecionarDaqui(int posicao)
    {
        porCaret(posicao);
        static const Qt::Key kSetas[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up};
        const Qt::Key seta = kSetas[m_sorteio.ate(4)];
        for (int i = 1 + m_sorteio.ate(4); i > 0; --i)
            tecla(seta, Qt::ShiftModifier);
    }
    // Ctrl+C of a table whole with some text around it, and of some cells of a table.
    void copiarTabelaInteira()
    {
        QTextTable *t = tabelaQualquer();
        selecionar(qMax(0, t->firstPosition() - 1 - m_sorteio.ate(12)),
                   qMin(t->lastPosition() + 1 + m_sorteio.ate(12), w.document()->characterCount() - 1));
        tecla(Qt::Key_C, Qt::ControlModifier);
    }
    void copiarCelulas()
    {
        QTextTable *t = tabelaQualquer();
        const QTextTableCell de = t->cellAt(m_sorteio.ate(t->rows()), m_sorteio.ate(t->columns()));
        const QTextTableCell ate = t->cellAt(m_sorteio.ate(t->rows()), m_sorteio.ate(t->columns()));
        selecionar(de.firstPosition(), ate.lastPosition());
        tecla(Qt::Key_C, Qt::ControlModifier);
    }
    // Something with a table in it copied (a table whole with some text around it, some of its
    // cells, or RTF with a table or with a table in a cell from another program) and pasted with
    // Ctrl+V at a place in a cell, or over a selection from a paragraph or a cell into a cell.
    bool colarNaCelula()
    {
        if (tabelas().isEmpty())
            return false;
        switch (m_sorteio.ate(3)) {
        case 0:
            copiarTabelaInteira();
            break;
        case 1:
            copiarCelulas();
            break;
        default: {
            auto *dados = new QMimeData;
            const bool aninhada = m_sorteio.chance(50);
            dados->setData(QStringLiteral("text/rtf"), laudoComSecoes({aninhada ? QStringLiteral("NP") : QStringLiteral("PT")}).toLatin1());
            QGuiApplication::clipboard()->setMimeData(dados);
            passos.append(aninhada ? QStringLiteral("RTF com tabela numa célula na área de transferência")
                                   : QStringLiteral("RTF com tabela na área de transferência"));
            break;
        }
        }
        colarEmCelula();
        return true;
    }
    // Ctrl+V at a place in a cell of any table, or over a selection from a little before the cell
    // into it.
    void colarEmCelula()
    {
        const QTextTableCell destino = celulaQualquer();
        if (!destino.isValid())
            return;
        const int dentro = destino.firstPosition() + m_sorteio.ate(destino.lastPosition() - destino.firstPosition() + 1);
        if (m_sorteio.chance(60)) {
            porCaret(dentro);
        } else {
            // From a little before the cell (the paragraph before its table, or the cell before
            // it) into it.
            QTextTable *t = QTextCursor(w.document()->findBlock(destino.firstPosition())).currentTable();
            const int antes = m_sorteio.chance(50) && t ? qMax(0, t->firstPosition() - 1 - m_sorteio.ate(10))
                                                        : qMax(0, destino.firstPosition() - 1 - m_sorteio.ate(10));
            selecionar(antes, dentro);
        }
        tecla(Qt::Key_V, Qt::ControlModifier);
    }
    // A command of the table menu (rows and columns put in and removed, cells merged) at a cell, or
    // over the cells Shift and the arrows take from it; or Tab in a table's last cell.
    bool comandoDeTabela()
    {
        QTextTable *t = tabelaQualquer();
        if (!t)
            return false;
        if (m_sorteio.chance(15)) {
            porCaret(t->cellAt(t->rows() - 1, t->columns() - 1).lastPosition());
            tecla(Qt::Key_Tab);
            return true;
        }
        porCaret(celulaQualquer().firstPosition());
        if (m_sorteio.chance(40)) {
            static const Qt::Key kSetas[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up};
            for (int i = 1 + m_sorteio.ate(3); i > 0; --i)
                tecla(kSetas[m_sorteio.ate(4)], Qt::ShiftModifier);
        }
        static const char *const kComandos[] = {"WPAInsRowAbove1", "WPAInsRowBelow1", "WPAInsColLeft1",  "WPAInsColRight1",
                                                "WPADelRow1",      "WPADelCol1",      "WPACombineCells1"};
        const char *nome = kComandos[m_sorteio.ate(7)];
        // Merging asks for cells selected.
        if (!w.textCursor().currentTable() || (std::string_view(nome) == "WPACombineCells1" && !w.textCursor().hasComplexSelection()))
            return true;
        comando(nome);
        return true;
    }
    void comando(const char *nome)
    {
        passos.append(QString::fromLatin1(nome));
        m_editor.acao(QLatin1String(nome))->trigger();
        QApplication::processEvents();
    }
    static constexpr const char *kAlinhamentos[] = {"WPALeft1", "WPACenter1", "WPARight1", "WPAJustify1"};

    void porCaret(int posicao)
    {
        passos.append(QStringLiteral("caret em %1").arg(posicao));
        QTextCursor c = w.textCursor();
        c.setPosition(posicao);
        w.setTextCursor(c);
    }
    void selecionar(int de, int ate)
    {
        passos.append(QStringLiteral("seleção de %1 a %2").arg(de).arg(ate));
        QTextCursor c = w.textCursor();
        c.setPosition(de);
        c.setPosition(ate, QTextCursor::KeepAnchor);
        w.setTextCursor(c);
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        passos.append(QKeySequence(QKeyCombination(m, k)).toString());
        QTest::keyClick(&w, k, m);
        QApplication::processEvents();
    }
    void digitar(const QString &texto)
    {
        passos.append(QStringLiteral("digitar \"%1\"").arg(texto));
        for (const QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, &w, c.unicode() < 128 && c.isLetter() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        QApplication::processEvents();
    }
    // A character format by the editor's command of that name.
    void formatar()
    {
        static const char *const kComandos[] = {"WPABold1", "WPAItalic1", "CorAzul", "CorVermelha", "WPAIncFontSize1", "WPADecFontSize1"};
        const char *nome = kComandos[m_sorteio.ate(6)];
        passos.append(QString::fromLatin1(nome));
        m_editor.acao(QLatin1String(nome))->trigger();
        QApplication::processEvents();
    }

    TEditorDeLaudos &m_editor;
    TWPRichText &w;
    Sorteio m_sorteio;
};

class GravarEReabrir : public AmbienteDeTeste, public ::testing::WithParamInterface<int>
{
};

} // namespace

// A generated report opened and edited by a few sequences: after every act, save, reopen, save
// gives the same RTF.
TEST_P(GravarEReabrir, LaudoEditadoGravaOMesmoRtfDepoisDeReaberto)
{
    const QStringList partes = laudoGerado(uint32_t(GetParam()));
    const QString rtf = laudoComSecoes(partes);
    const std::string nome = "laudo gerado " + partes.join(u' ').toStdString();
    Contagem contagem;
    for (int k = 0; k < kSequenciasPorLaudo; ++k) {
        TEditorDeLaudos editor;
        editor.resize(1400, 900);
        editor.show();
        TWPRichText &w = *editor.WPRichText1;
        ASSERT_TRUE(w.carregarRtf(rtf)) << nome;
        w.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(mudaAoReabrir(w), QString()) << nome << ": o laudo como aberto";
        const uint32_t semente = uint32_t(GetParam() * 100 + k) + deslocamentoDasSementes();
        // Each sequence its own: nothing left on the clipboard by the one before.
        QGuiApplication::clipboard()->clear();
        Sessao sessao(editor, semente);
        ++contagem.sequencias;
        for (int i = 0; i < kAtosPorSequencia; ++i) {
            const Ato ato = sessao.agir();
            ++contagem.atos;
            const QString diferenca = mudaAoReabrir(w);
            if (diferenca.isEmpty())
                continue;
            contagem.anotar(ato,
                            QStringLiteral("semente %1, depois de %2: %3").arg(semente).arg(sessao.passos.join(QStringLiteral(", ")), diferenca));
            break;
        }
    }
    std::printf("[gravar e reabrir] %s: %d sequências, %d atos; RTF mudado ao reabrir %d%s\n", nome.c_str(), contagem.sequencias, contagem.atos,
                contagem.total(), contagem.porTipoDeAto().toUtf8().constData());
    std::fflush(stdout);
    EXPECT_EQ(contagem.total(), 0) << nome << "\n" << contagem.relatos.join(u'\n').toStdString();
}

namespace {

// One sequence of TabelasDeTabelasNasCelulasGravamOMesmoRtf: the `k`th on generated report `laudo`,
// its acts drawn from `semente`, each held to save, reopen and save; counted in `contagem`.
void sequenciaComTabelasNasCelulas(int laudo, int k, uint32_t semente, Contagem &contagem, int &colagens, int &inseridas)
{
    const QStringList partes = laudoGerado(uint32_t(laudo));
    const QString rtf = laudoComSecoes(partes);
    const std::string nome = "laudo gerado " + partes.join(u' ').toStdString();
    // The other report: the next one after this with a table in a cell.
    uint32_t outro = uint32_t(laudo + 1 + k) % kLaudosGerados;
    while (!laudoGerado(outro).join(QString()).contains(u'N'))
        outro = (outro + 1) % kLaudosGerados;
    TEditorDeLaudos editor, fonte;
    for (TEditorDeLaudos *e : {&editor, &fonte}) {
        e->resize(1400, 900);
        e->show();
    }
    TWPRichText &w = *editor.WPRichText1;
    ASSERT_TRUE(w.carregarRtf(rtf)) << nome;
    ASSERT_TRUE(fonte.WPRichText1->carregarRtf(laudoComSecoes(laudoGerado(outro))));
    w.setFocus();
    QApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    Sessao sessao(editor, semente), outra(fonte, semente * 7919u);
    ++contagem.sequencias;
    for (int i = 0; i < kAtosPorSequencia; ++i) {
        Ato ato = Ato::ColagemNaCelula;
        if (i % 4 == 1 && sessao.inserirTabelaNaCelula()) {
            ato = Ato::ComandoDeTabela;
            ++inseridas;
        } else if (i % 4 == 3 && sessao.colarDoQueOutraSessaoCopiou(outra)) {
            ++colagens;
        } else {
            ato = sessao.agir();
        }
        ++contagem.atos;
        const QString diferenca = mudaAoReabrir(w);
        if (diferenca.isEmpty())
            continue;
        contagem.anotar(ato,
                        QStringLiteral("semente %1, laudo de origem %2, depois de %3: %4")
                            .arg(semente)
                            .arg(outro)
                            .arg(sessao.passos.join(QStringLiteral(", ")), diferenca));
        break;
    }
}

} // namespace

// The same with tables in cells: one act in four "Inserir tabela" at a place in a cell (of a
// table that holds tables more often than not), and one in four a paste into a cell of what another
// report's session copied (a table with text around it, or some of its cells; of a report with
// tables in its cells, where tables are put in cells too), as another session of the program
// offers it. The fitting of the editor and the reader's must agree.
TEST_P(GravarEReabrir, TabelasDeTabelasNasCelulasGravamOMesmoRtf)
{
    const QStringList partes = laudoGerado(uint32_t(GetParam()));
    const std::string nome = "laudo gerado " + partes.join(u' ').toStdString();
    Contagem contagem;
    int colagens = 0, inseridas = 0;
    for (int k = 0; k < kSequenciasPorLaudo; ++k)
        sequenciaComTabelasNasCelulas(GetParam(), k, uint32_t(GetParam() * 100 + k) + deslocamentoDasSementes(), contagem, colagens, inseridas);
    std::printf("[gravar e reabrir] %s, com tabelas nas células: %d sequências, %d atos, %d tabelas inseridas, %d colagens do que outra "
                "sessão copiou; RTF mudado ao reabrir %d%s\n",
                nome.c_str(), contagem.sequencias, contagem.atos, inseridas, colagens, contagem.total(),
                contagem.porTipoDeAto().toUtf8().constData());
    std::fflush(stdout);
    EXPECT_EQ(contagem.total(), 0) << nome << "\n" << contagem.relatos.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Laudos, GravarEReabrir, ::testing::Range(0, kLaudosGerados));

namespace {

// The editor of a known case, and its acts as the physician makes them.
class Mesa
{
public:
    explicit Mesa(const QString &rtf)
    {
        editor.resize(1400, 900);
        editor.show();
        w.carregarRtf(rtf);
        w.setFocus();
        QApplication::processEvents();
        QGuiApplication::clipboard()->clear();
    }
    TEditorDeLaudos editor;
    TWPRichText &w = *editor.WPRichText1;
    QStringList falhas;

    int inicioDe(const char *texto) { return w.document()->find(QString::fromUtf8(texto)).selectionStart(); }
    int fimDe(const char *texto) { return w.document()->find(QString::fromUtf8(texto)).selectionEnd(); }
    void caret(int posicao)
    {
        QTextCursor c = w.textCursor();
        c.setPosition(posicao);
        w.setTextCursor(c);
    }
    void selecionar(int de, int ate)
    {
        QTextCursor c = w.textCursor();
        c.setPosition(de);
        c.setPosition(ate, QTextCursor::KeepAnchor);
        w.setTextCursor(c);
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int vezes = 1)
    {
        for (int i = 0; i < vezes; ++i)
            QTest::keyClick(&w, k, m);
        QApplication::processEvents();
    }
    void digitar(const char *texto)
    {
        QTest::keyClicks(&w, QString::fromUtf8(texto));
        QApplication::processEvents();
    }
    void comando(const char *nome)
    {
        editor.acao(QLatin1String(nome))->trigger();
        QApplication::processEvents();
    }
    void conferir(bool certo, const QString &oQue)
    {
        if (!certo)
            falhas.append(oQue);
    }
    // Every table inside a cell within the cell's text as the editor lays it out: no wider than
    // the cell's columns (less its padding).
    void tabelasNasCelulasCabem()
    {
        QList<QTextTable *> tabelas;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            if (QTextTable *t = QTextCursor(b).currentTable(); t && !tabelas.contains(t))
                tabelas.append(t);
        for (QTextTable *interna : std::as_const(tabelas)) {
            const QTextFrame *acima = interna->parentFrame();
            while (acima && !qobject_cast<const QTextTable *>(acima))
                acima = acima->parentFrame();
            const auto *externa = qobject_cast<const QTextTable *>(acima);
            if (!externa)
                continue;
            const QTextTableCell celula = externa->cellAt(interna->firstPosition());
            double texto = -externa->format().cellPadding() * 2, largura = 0;
            for (int c = celula.column(); c < celula.column() + celula.columnSpan(); ++c)
                texto += externa->format().columnWidthConstraints().value(c).rawValue();
            for (const QTextLength &l : interna->format().columnWidthConstraints())
                largura += l.type() == QTextLength::FixedLength ? l.rawValue() : 0;
            conferir(interna->format().columnWidthConstraints().size() == interna->columns() && largura <= texto + 0.5,
                     QStringLiteral("a tabela em %1 tem %2 px numa célula de %3 px").arg(interna->firstPosition()).arg(largura).arg(texto));
        }
    }
    // The alignment of the paragraph at `posicao` is `alinhamento`.
    void alinhado(int posicao, Qt::Alignment alinhamento, const char *oQue)
    {
        const Qt::Alignment a = w.document()->findBlock(posicao).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        conferir(a == alinhamento, QStringLiteral("%1 alinhado %2 em vez de %3").arg(QString::fromUtf8(oQue)).arg(int(a)).arg(int(alinhamento)));
    }
};

// A case met once: the report (RTF) and what is done to it, besides its own checks; after it,
// save, reopen and save again must write the same RTF.
struct Caso {
    const char *nome;
    QString rtf;
    std::function<void(Mesa &)> fazer;
};

// A numbered list item, as laudoComSecoes writes one.
const char kItemVazio[] = "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720\\par";

QString rtfDe(const QString &corpo)
{
    return QStringLiteral("{\\rtf1\\ansi\\paperw11906\\paperh16838\\margl1134\\margr1134 ") + corpo + u'}';
}

std::vector<Caso> casosConhecidos()
{
    const QString tabelas = laudoComSecoes({QStringLiteral("PT"), QStringLiteral("S:PM"), QStringLiteral("NP")});
    return {
        // (a) A table pasted into a cell narrower than it, or over a selection reaching into one,
        // was saved as wide as it was copied and narrowed only when the file was read.
        {"tabela inteira colada numa célula mais estreita", tabelas,
         [](Mesa &m) {
             m.selecionar(m.inicioDe("Paragrafo 6"), m.fimDe("Celula 18 medida") + 1);
             m.tecla(Qt::Key_C, Qt::ControlModifier);
             m.caret(m.inicioDe("Celula 3 medida") + 3);
             m.tecla(Qt::Key_V, Qt::ControlModifier);
             m.tabelasNasCelulasCabem();
         }},
        {"células de uma tabela coladas numa célula", tabelas,
         [](Mesa &m) {
             m.selecionar(m.inicioDe("Celula 13 medida") + 2, m.inicioDe("Celula 17 medida") + 2);
             m.tecla(Qt::Key_C, Qt::ControlModifier);
             m.caret(m.inicioDe("Celula 2 medida"));
             m.tecla(Qt::Key_V, Qt::ControlModifier);
             m.tabelasNasCelulasCabem();
         }},
        {"tabela com tabela numa célula colada na célula da tabela de dentro", tabelas,
         [](Mesa &m) {
             m.selecionar(m.inicioDe("Celula 19 externa") - 1, m.fimDe("Celula 24 medida") + 1);
             m.tecla(Qt::Key_C, Qt::ControlModifier);
             m.caret(m.inicioDe("Interna 20"));
             m.tecla(Qt::Key_V, Qt::ControlModifier);
             m.tabelasNasCelulasCabem();
         }},
        {"tabela colada sobre uma seleção do parágrafo de antes até uma célula", tabelas,
         [](Mesa &m) {
             m.selecionar(m.inicioDe("Paragrafo 6"), m.fimDe("Celula 9 medida") + 1);
             m.tecla(Qt::Key_C, Qt::ControlModifier);
             m.selecionar(m.inicioDe("Paragrafo 1") + 4, m.inicioDe("Celula 4 medida") + 3);
             m.tecla(Qt::Key_V, Qt::ControlModifier);
             m.tabelasNasCelulasCabem();
         }},
        {"RTF de outro programa com tabela numa célula colado numa célula", tabelas,
         [](Mesa &m) {
             auto *dados = new QMimeData;
             dados->setData(QStringLiteral("text/rtf"), laudoComSecoes({QStringLiteral("NP")}).toLatin1());
             QGuiApplication::clipboard()->setMimeData(dados);
             m.caret(m.inicioDe("Celula 8 medida"));
             m.tecla(Qt::Key_V, Qt::ControlModifier);
             m.tabelasNasCelulasCabem();
         }},
        // ... and a column put in, or a word longer than its column typed in a cell that holds a
        // table, which the file read fits to the page's text and to the word.
        {"coluna posta numa tabela da largura do texto", tabelas,
         [](Mesa &m) {
             m.caret(m.inicioDe("Celula 2 medida"));
             m.comando("WPAInsColRight1");
         }},
        {"palavra mais longa que a coluna digitada na célula que tem uma tabela", tabelas,
         [](Mesa &m) {
             m.caret(m.inicioDe("Celula 19 externa"));
             m.digitar("Pneumoultramicroscopicossilicovulcanoconiotico ");
         }},
        // A section of the report copied with the text after it and pasted into a cell: a section's
        // frame in a cell, of its page's width, whose tables no fitting reached.
        {"seção colada numa célula", tabelas,
         [](Mesa &m) {
             m.selecionar(0, m.fimDe("Paragrafo 6") + 2);
             m.tecla(Qt::Key_C, Qt::ControlModifier);
             m.caret(m.inicioDe("Celula 24 medida"));
             m.tecla(Qt::Key_V, Qt::ControlModifier);
             for (QTextFrame *q : m.w.document()->rootFrame()->childFrames())
                 for (QTextFrame *dentro : q->childFrames())
                     m.conferir(!SecoesDoDocumento::ehSecao(dentro), QStringLiteral("uma seção ficou dentro de outro quadro"));
             m.tabelasNasCelulasCabem();
         }},
        // (b) An empty paragraph typed right before a section break.
        {"laudo gerado 5: abc e Enter no seu início", laudoComSecoes(laudoGerado(5)),
         [](Mesa &m) {
             m.caret(0);
             m.digitar("abc");
             m.tecla(Qt::Key_Return);
             m.conferir(m.w.document()->findBlock(0).next().length() == 1, QStringLiteral("o Enter não deixou um parágrafo vazio"));
         }},
        // (c) Empty paragraphs before a section break and in cells read with another alignment,
        // or with another mark.
        {"parágrafos vazios alinhados antes das quebras de seção",
         rtfDe(QStringLiteral("\\sectd\\pard P0\\par\\pard\\qr\\par\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 \\pard\\qc P1\\par"
                              "\\pard\\qj\\par\\sect\\sectd\\pgwsxn11906\\pghsxn16838 \\pard P2\\par")),
         [](Mesa &m) {
             m.alinhado(m.fimDe("P0") + 1, Qt::AlignRight, "o vazio antes da seção deitada");
             m.alinhado(m.fimDe("P1") + 1, Qt::AlignJustify, "o vazio no fim da seção deitada");
         }},
        {"células vazias alinhadas ao lado de células mescladas",
         rtfDe(QStringLiteral("\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\cellx3000\\cellx4000\\pard\\intbl\\qc\\cell\\pard\\intbl\\cell"
                              "\\pard\\intbl A\\cell\\pard\\intbl\\qr\\cell\\row"
                              "\\trowd\\cellx1000\\cellx2000\\clvmrg\\cellx3000\\cellx4000\\pard\\intbl B\\par\\pard\\intbl\\qj\\cell"
                              "\\pard\\intbl\\qr\\cell\\pard\\intbl\\cell\\pard\\intbl C\\cell\\row\\pard\\par")),
         [](Mesa &m) {
             QTextTable *t = QTextCursor(m.w.document()->findBlock(m.inicioDe("A"))).currentTable();
             m.alinhado(t->cellAt(0, 0).firstPosition(), Qt::AlignHCenter, "a célula vazia mesclada");
             m.alinhado(t->cellAt(0, 3).firstPosition(), Qt::AlignRight, "a célula vazia antes da mesclada abaixo");
             m.alinhado(t->cellAt(1, 0).lastPosition(), Qt::AlignJustify, "o vazio no fim da célula");
             m.alinhado(t->cellAt(1, 1).firstPosition(), Qt::AlignRight, "a célula vazia do meio");
         }},
        {"seção de um só parágrafo vazio em itálico",
         QStringLiteral("{\\rtf1\\ansi\\paperw16838\\paperh11906 \\sectd\\pgwsxn15840\\pghsxn12240\\lndscpsxn \\pard\\i\\fs28\\par"
                        "\\sect\\sectd\\pgwsxn11906\\pghsxn16838 \\pard P1\\par\\sect\\sectd\\pgwsxn16838\\pghsxn11906 \\pard P2\\par}"),
         [](Mesa &m) {
             const QTextFrame *secao = SecoesDoDocumento::secoes(m.w.document()).value(0);
             m.conferir(secao && m.w.document()->findBlock(secao->firstPosition()).charFormat().fontItalic(),
                        QStringLiteral("o parágrafo da seção perdeu o itálico"));
         }},
        // An empty item of a list before the table the document begins with, which the writers
        // left out while it numbered the items after it.
        {"item de lista vazio antes da primeira tabela",
         rtfDe(QString::fromLatin1(kItemVazio)
               + QStringLiteral("\\trowd\\cellx4000\\pard\\intbl A\\cell\\row"
                                "\\pard{\\pntext 2.\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}"
                                "\\fi-360\\li720 Segundo\\par")),
         nullptr},
        // Two sections of the same page one after the other, each on its own pages.
        {"duas seções seguidas da mesma página",
         rtfDe(QStringLiteral("\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 \\pard P1\\par\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 "
                              "\\trowd\\cellx4000\\pard\\intbl A\\cell\\row\\pard P2\\par\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 "
                              "\\pard P3\\par\\sect\\sectd\\pgwsxn11906\\pghsxn16838 \\pard P4\\par")),
         [](Mesa &m) { m.conferir(SecoesDoDocumento::secoes(m.w.document()).size() == 3, QStringLiteral("as seções da mesma página se juntaram")); }},
        // The empty paragraph before a table that opens a cell is not written (a reader makes it
        // again): a colour of its own mark (left by pastes into the cell, as a session showed) went
        // into the file's colour table before the colours written, numbered otherwise when the file
        // was read again.
        {"cor na marca do parágrafo vazio antes da tabela que abre uma célula",
         rtfDe(QStringLiteral("\\trowd\\cellx4000\\pard\\intbl\\itap2 a\\nestcell{\\*\\nesttableprops\\trowd\\cellx2000\\nestrow}"
                              "{\\nonesttables\\par}\\pard\\intbl\\itap1 Dentro\\cell\\row\\pard Fim\\par")),
         [](Mesa &m) {
             const QTextTableCell celula = QTextCursor(m.w.document()->findBlock(m.inicioDe("Dentro"))).currentTable()->cellAt(0, 0);
             m.conferir(RtfComum::paragrafoAntesDaTabelaNaCelula(celula), QStringLiteral("a tabela não abre a célula"));
             QTextCharFormat vermelho;
             vermelho.setForeground(QColor(192, 0, 0));
             QTextCursor(m.w.document()->findBlock(celula.firstPosition())).mergeBlockCharFormat(vermelho);
             m.selecionar(m.inicioDe("Fim"), m.fimDe("Fim"));
             m.comando("CorAzul");
         }},
        // A table whose one cell has room of its own all round, other than the table's, loses the
        // column of the others: every cell left has that room (read, it was the table's, and the
        // table was written with another gap).
        {"coluna excluída deixa só células de margem própria",
         rtfDe(QStringLiteral("\\trowd\\trgaph10\\clpadfl3\\clpadl48\\clpadft3\\clpadt48\\clpadfr3\\clpadr48\\clpadfb3\\clpadb48"
                              "\\cellx3000\\cellx6000\\pard\\intbl Um\\cell\\pard\\intbl Dois\\cell\\row\\pard Fim\\par")),
         [](Mesa &m) {
             m.caret(m.inicioDe("Dois"));
             m.comando("WPADelCol1");
             const QTextTable *t = QTextCursor(m.w.document()->findBlock(m.inicioDe("Um"))).currentTable();
             m.conferir(t && t->columns() == 1, QStringLiteral("a coluna não foi excluída"));
         }},
        // A table of another program pasted into the body with columns of a small share of the
        // page's width: written a few twips wide, their edges were read as one (a share under 31
        // twips) or widened to the least column the editor leaves (one of 31 to 44).
        {"tabela de HTML com colunas de 0,2% e 0,4% da largura colada no corpo", rtfDe(QStringLiteral("\\pard Um\\par\\pard Fim\\par")),
         [](Mesa &m) {
             auto *dados = new QMimeData;
             dados->setHtml(QStringLiteral("<table border=1 width=100%><tr><td width=\"0.2%\">x</td><td>Meio</td>"
                                           "<td width=\"0.4%\">z</td></tr></table>"));
             QGuiApplication::clipboard()->setMimeData(dados);
             m.caret(m.fimDe("Um"));
             m.tecla(Qt::Key_V, Qt::ControlModifier);
             const QTextTable *t = QTextCursor(m.w.document()->findBlock(m.inicioDe("Meio"))).currentTable();
             m.conferir(t && t->columns() == 3, QStringLiteral("a tabela não foi colada com as suas três colunas"));
         }},
        // A word in a cell beside a table in it, wider than its column, made bold in part: its
        // column widens to the whole word (its letters in two formats), which stays on one line.
        {"palavra em dois formatos numa célula com tabela",
         rtfDe(QStringLiteral("\\trowd\\trgaph0\\cellx1200\\cellx4200\\pard\\intbl\\itap2 a\\nestcell\\pard\\intbl\\itap2 b\\nestcell"
                              "{\\*\\nesttableprops\\trowd\\trgaph0\\cellx600\\cellx1200\\nestrow}{\\nonesttables\\par}"
                              "\\pard\\intbl\\itap1 esplenomegalia\\cell\\pard\\intbl\\itap1 Dois\\cell\\row\\pard Fim\\par")),
         [](Mesa &m) {
             m.selecionar(m.fimDe("megalia") - 7, m.fimDe("megalia"));
             m.comando("WPABold1");
             const QTextBlock palavra = m.w.document()->findBlock(m.inicioDe("esplenomegalia"));
             m.conferir(palavra.layout() && palavra.layout()->lineCount() == 1,
                        QStringLiteral("a palavra tomou %1 linhas").arg(palavra.layout() ? palavra.layout()->lineCount() : 0));
             m.tabelasNasCelulasCabem();
         }},
    };
}

class GravarEReabrirCasos : public AmbienteDeTeste
{
};

// Sequences that found a fault, by generated report and seed (seeds moved from 0 to 7777; and by
// 40961 and 77003: a column put in a table two levels deep, narrowed to its cell, left its column
// room the column beside it needed, which only a second fitting, the reader's, gave it; and by
// 86243: a colour of a paragraph not written numbered first in the file's colour table).
constexpr std::pair<int, uint32_t> kSessoesConhecidas[] = {{1, 101},  {3, 300},  {12, 1201}, {14, 1402}, {17, 1701}, {19, 1901},  {21, 2100},
                                                           {9, 1900}, {8, 2802}, {18, 7802}, {6, 8379},  {8, 41761}, {23, 79304}, {13, 87543}};

// The sequences of tables in cells that found a fault: report, its sequence, seed.
constexpr std::tuple<int, int, uint32_t> kSessoesComTabelasNasCelulasConhecidas[] = {{2, 0, 977}, {5, 0, 1277}};

} // namespace

// The cases met once, each on its report: after what it does, save, reopen and save again write
// the same RTF, and what the case checks holds.
TEST_F(GravarEReabrirCasos, CasosConhecidosGravamOMesmoRtfDepoisDeReabertos)
{
    int falharam = 0;
    const std::vector<Caso> casos = casosConhecidos();
    for (const Caso &caso : casos) {
        Mesa m(caso.rtf);
        if (caso.fazer)
            caso.fazer(m);
        if (const QString d = mudaAoReabrir(m.w); !d.isEmpty())
            m.falhas.append(d);
        falharam += !m.falhas.isEmpty();
        EXPECT_TRUE(m.falhas.isEmpty()) << caso.nome << ": " << m.falhas.join(QStringLiteral("; ")).toStdString();
    }
    std::printf("[gravar e reabrir] %d casos conhecidos, %d falharam\n", int(casos.size()), falharam);
}

// The sequences that found a fault, each held to save, reopen and save after every act.
TEST_F(GravarEReabrirCasos, SessoesQueAcharamFalhasGravamOMesmoRtf)
{
    int falharam = 0;
    for (const auto &[laudo, semente] : kSessoesConhecidas) {
        Mesa m(laudoComSecoes(laudoGerado(uint32_t(laudo))));
        Sessao sessao(m.editor, semente);
        for (int i = 0; i < kAtosPorSequencia; ++i) {
            sessao.agir();
            if (const QString d = mudaAoReabrir(m.w); !d.isEmpty()) {
                ++falharam;
                ADD_FAILURE() << "laudo " << laudo << ", semente " << semente << ", depois de "
                              << sessao.passos.join(QStringLiteral(", ")).toStdString() << ": " << d.toStdString();
                break;
            }
        }
    }
    std::printf("[gravar e reabrir] %d sessões conhecidas, %d falharam\n", int(std::size(kSessoesConhecidas)), falharam);
}

// The sequences of tables in cells that found a fault (a table put in a cell with no room for its
// text, deep in other tables), each held to save, reopen and save after every act.
TEST_F(GravarEReabrirCasos, SessoesComTabelasNasCelulasQueAcharamFalhasGravamOMesmoRtf)
{
    Contagem contagem;
    int colagens = 0, inseridas = 0;
    for (const auto &[laudo, k, semente] : kSessoesComTabelasNasCelulasConhecidas)
        sequenciaComTabelasNasCelulas(laudo, k, semente, contagem, colagens, inseridas);
    std::printf("[gravar e reabrir] %d sessões conhecidas com tabelas nas células, %d falharam\n",
                int(std::size(kSessoesComTabelasNasCelulasConhecidas)), contagem.total());
    EXPECT_EQ(contagem.total(), 0) << contagem.relatos.join(u'\n').toStdString();
}

// A paste that would put a table inside more tables than a report keeps (a file holds no deeper
// ones: the reader joined them to the deepest) puts nothing in and tells the physician; one that
// keeps within them is made.
TEST_F(GravarEReabrirCasos, ColagemQueAninhariaTabelasDemaisNaoEFeita)
{
    Mesa m(laudoComSecoes({QStringLiteral("NP"), QStringLiteral("S:P")}));
    // The table with a table in a cell copied, and pasted into its inner table's cell again and
    // again: two levels deeper each time.
    m.selecionar(m.inicioDe("Celula 1 externa") - 1, m.fimDe("Celula 5 medida") + 1);
    m.tecla(Qt::Key_C, Qt::ControlModifier);
    // How many tables lie one inside another at `posicao`.
    const auto niveisEm = [&m](int posicao) {
        int n = 0;
        for (QTextFrame *q = m.w.document()->frameAt(posicao); q; q = q->parentFrame())
            n += qobject_cast<QTextTable *>(q) != nullptr;
        return n;
    };
    int colagens = 0;
    for (; colagens < 6; ++colagens) {
        const QString antes = m.w.document()->toPlainText();
        const int mensagens = int(dialogos->textos().size());
        // At the inner cell that lies deepest.
        int onde = 0, niveis = 0;
        for (QTextCursor c = m.w.document()->find(QStringLiteral("Interna 2")); !c.isNull(); c = m.w.document()->find(QStringLiteral("Interna 2"), c))
            if (niveisEm(c.selectionStart()) > niveis) {
                niveis = niveisEm(c.selectionStart());
                onde = c.selectionStart();
            }
        m.caret(onde);
        m.tecla(Qt::Key_V, Qt::ControlModifier);
        int maisFundo = 0;
        for (QTextBlock b = m.w.document()->begin(); b.isValid(); b = b.next())
            maisFundo = qMax(maisFundo, niveisEm(b.position()));
        EXPECT_LE(maisFundo, 8) << colagens;
        if (dialogos->textos().size() > mensagens) {
            EXPECT_EQ(m.w.document()->toPlainText(), antes) << "a colagem recusada mudou o documento";
            EXPECT_TRUE(dialogos->textos().constLast().contains(u"8 níveis")) << dialogos->textos().constLast().toStdString();
            break;
        }
        EXPECT_EQ(maisFundo, niveis + 2) << "a colagem que cabia não foi feita";
    }
    EXPECT_EQ(colagens, 3) << "as colagens que cabiam e a recusada";
    EXPECT_EQ(mudaAoReabrir(m.w), QString());
}

// "Inserir tabela" in the cell of a table eight deep (each put in by the command in the cell of the
// one before) puts none in, and says so before it asks for the size: a file holds no deeper tables
// (the reader joins them to the deepest), and the report would read back otherwise.
TEST_F(GravarEReabrirCasos, TabelaInseridaAlemDosNiveisNaoEFeita)
{
    Mesa m(rtfDe(QStringLiteral("\\pard Antes\\par\\pard Depois\\par")));
    m.caret(m.fimDe("Antes"));
    const auto niveis = [&m] {
        int n = 0;
        for (const QTextFrame *q = m.w.textCursor().currentFrame(); q; q = q->parentFrame())
            n += qobject_cast<const QTextTable *>(q) != nullptr;
        return n;
    };
    int janelas = 0;
    for (int i = 0; i <= LimitesDeLeitura::kNiveisDeTabela; ++i) {
        const QString antes = m.w.document()->toPlainText();
        const int mensagens = int(dialogos->textos().size()), nivel = niveis();
        {
            const auto espera = quandoAbrirJanela([&janelas](QDialog *janela) {
                ++janelas;
                janela->findChild<QSpinBox *>(QStringLiteral("edtLinhas"))->setValue(1);
                janela->findChild<QSpinBox *>(QStringLiteral("edtColunas"))->setValue(2);
                janela->accept();
            });
            m.comando("WPAInsertTable1");
        }
        if (nivel < LimitesDeLeitura::kNiveisDeTabela) {
            EXPECT_EQ(niveis(), nivel + 1) << "a tabela que cabia não foi inserida";
            m.digitar("Nivel");
            continue;
        }
        EXPECT_EQ(niveis(), nivel) << "uma tabela inserida além dos níveis";
        EXPECT_EQ(m.w.document()->toPlainText(), antes);
        ASSERT_EQ(int(dialogos->textos().size()), mensagens + 1) << "nenhum aviso";
        EXPECT_EQ(dialogos->textos().constLast(),
                  QStringLiteral("Nenhuma tabela foi inserida: as tabelas ficariam umas dentro das outras em "
                                 "mais de 8 níveis, mais do que um laudo guarda."));
    }
    EXPECT_EQ(janelas, LimitesDeLeitura::kNiveisDeTabela) << "a janela do tamanho abriu para a tabela que não cabia";
    EXPECT_EQ(mudaAoReabrir(m.w), QString());
}

// A table of the program's own report (a report handed off) is never fitted to its page; columns
// put in, each as wide as its neighbour, until it has as many as a table may, take it past the
// farthest cell edge a file keeps: it is narrowed to that edge, its columns in proportion, so that
// the file read again shows the table it shows, after each column.
TEST_F(GravarEReabrirCasos, TabelaDoLaudoDoProgramaComColunasPostasGravaOQueMostra)
{
    Mesa m{QString()};
    m.w.limpar();
    ASSERT_TRUE(m.w.inserirLaudoDoPrograma(laudoComSecoes({QStringLiteral("P"), QStringLiteral("C:GP")})));
    m.caret(m.inicioDe("ao lado"));
    QTextTable *tabela = m.w.textCursor().currentTable();
    ASSERT_TRUE(tabela);
    ASSERT_TRUE(tabela->format().boolProperty(FormatosExtras::kPropriedadeTabelaDoPrograma));
    int diferentes = 0;
    QString primeira;
    while (tabela->columns() < TEditorDeLaudos::kMaxColunas) {
        const int antes = tabela->columns();
        m.comando("WPAInsColRight1");
        ASSERT_EQ(tabela->columns(), antes + 1);
        if (const QString d = mudaAoReabrir(m.w); !d.isEmpty() && ++diferentes == 1)
            primeira = QStringLiteral("com %1 colunas: ").arg(tabela->columns()) + d;
    }
    EXPECT_EQ(diferentes, 0) << primeira.toStdString();
    const QTextTableFormat f = tabela->format();
    EXPECT_TRUE(f.boolProperty(FormatosExtras::kPropriedadeTabelaDoPrograma));
    int soma = 0, menor = INT_MAX, maior = 0;
    for (const QTextLength &l : f.columnWidthConstraints()) {
        const int w = ModeloDePagina::pixelsParaTwips(l.rawValue());
        soma += w;
        menor = qMin(menor, w);
        maior = qMax(maior, w);
    }
    EXPECT_LE(soma + f.intProperty(RtfComum::kPropriedadeRecuoDaTabela), RtfComum::kBordaMaxima);
    EXPECT_GT(soma, RtfComum::kBordaMaxima * 9 / 10) << "estreitada além da borda";
    EXPECT_LE(maior - menor, 1) << "as colunas, da mesma largura, estreitadas fora de proporção";
}

// A table of more columns than a report keeps (a web page's, whose HTML alone is offered, or
// another program's RTF, whose reader would join the cells past them to the last one) is not
// pasted, and the physician is told: saved, its cells past them would be lost, or not be where they
// were. One of as many columns is pasted whole, in the body and in a cell, and read again as it was.
TEST_F(GravarEReabrirCasos, ColagemDeTabelaComColunasDemaisNaoEFeita)
{
    const auto html = [](int colunas) {
        QString h = QStringLiteral("<table border=\"1\"><tr>");
        for (int c = 0; c < colunas; ++c)
            h += QStringLiteral("<td>c%1</td>").arg(c + 1);
        return h + QStringLiteral("</tr></table>");
    };
    const auto rtf = [](int colunas) {
        QString r = QStringLiteral("{\\rtf1\\ansi\\trowd");
        for (int c = 0; c < colunas; ++c)
            r += QStringLiteral("\\cellx%1").arg((c + 1) * 140);
        for (int c = 0; c < colunas; ++c)
            r += QStringLiteral("\\pard\\intbl c%1\\cell").arg(c + 1);
        return r + QStringLiteral("\\row\\pard\\par}");
    };
    for (const bool emRtf : {false, true})
        for (const bool naCelula : {false, true})
            for (const int colunas : {LimitesDeLeitura::kColunasDeTabela, LimitesDeLeitura::kColunasDeTabela + 1, 200}) {
                SCOPED_TRACE(std::to_string(colunas) + (emRtf ? " colunas em RTF" : " colunas em HTML")
                             + (naCelula ? ", numa célula" : ", no corpo"));
                Mesa m(laudoComSecoes({QStringLiteral("PTP")}));
                m.caret(naCelula ? m.inicioDe("Celula 1 medida") : m.fimDe("Paragrafo 1"));
                const QByteArray antes = m.w.rtfCompleto();
                const int mensagens = int(dialogos->textos().size());
                auto *dados = new QMimeData;
                if (emRtf)
                    dados->setData(QStringLiteral("text/rtf"), rtf(colunas).toLatin1());
                else
                    dados->setHtml(html(colunas));
                QGuiApplication::clipboard()->setMimeData(dados);
                m.tecla(Qt::Key_V, Qt::ControlModifier);
                const QTextCursor c1 = m.w.document()->find(QStringLiteral("c1"));
                const QTextTable *colada = c1.isNull() ? nullptr : QTextCursor(m.w.document()->findBlock(c1.selectionStart())).currentTable();
                if (colunas > LimitesDeLeitura::kColunasDeTabela) {
                    EXPECT_EQ(int(dialogos->textos().size()), mensagens + 1) << "nenhum aviso";
                    if (int(dialogos->textos().size()) > mensagens)
                        EXPECT_EQ(dialogos->textos().constLast(),
                                  QStringLiteral("Nada foi colado: uma tabela teria mais de 63 colunas, mais do que um laudo guarda."));
                    EXPECT_EQ(m.w.rtfCompleto().toStdString(), antes.toStdString()) << "a colagem recusada mudou o documento";
                    continue;
                }
                EXPECT_EQ(int(dialogos->textos().size()), mensagens);
                ASSERT_TRUE(colada);
                EXPECT_EQ(colada->columns(), colunas);
                EXPECT_FALSE(m.w.document()->find(QStringLiteral("c%1").arg(colunas)).isNull());
                EXPECT_EQ(mudaAoReabrir(m.w), QString());
            }
}

// A section copied from a report whose body is of other paper and pasted into a report of the
// section's own paper, in the body, at its start and end, and in a cell, or a report whose page
// setup is made that of its section: a file holds no section of the document's page (the reader
// takes it for the document's text), and the section is laid out and saved as the text it holds,
// which reads back as it was; so does a section of other paper pasted.
TEST_F(GravarEReabrirCasos, SecaoDaPaginaDoDocumentoGravaComoOTextoQueTem)
{
    int casos = 0;
    for (const bool mesmoPapel : {true, false}) {
        // Its body deitado, the section standing (the same paper as the report it goes to), or
        // the other way round.
        Mesa origem(laudoComSecoes(mesmoPapel ? QStringList{QStringLiteral("P"), QStringLiteral("S:PP")}
                                              : QStringList{QStringLiteral("S:P"), QStringLiteral("PP")}));
        ASSERT_EQ(SecoesDoDocumento::secoes(origem.w.document()).size(), 1);
        for (const auto &[de, ate] : {std::pair{0, 30}, std::pair{0, 60}, std::pair{5, 50}}) {
            // (A table made clears the clipboard.)
            Mesa m(laudoComSecoes({QStringLiteral("PTP")}));
            origem.selecionar(de, ate);
            origem.tecla(Qt::Key_C, Qt::ControlModifier);
            for (const int onde : {m.fimDe("Paragrafo 1"), 0, m.inicioDe("Celula 2 medida"), m.w.document()->characterCount() - 1}) {
                SCOPED_TRACE(std::to_string(de) + " a " + std::to_string(ate) + (mesmoPapel ? " do mesmo papel" : " de outro papel") + ", colado em "
                             + std::to_string(onde));
                const QByteArray antes = m.w.rtfCompleto();
                m.caret(onde);
                m.tecla(Qt::Key_V, Qt::ControlModifier);
                ++casos;
                EXPECT_NE(m.w.rtfCompleto(), antes) << "nada colado";
                if (mesmoPapel)
                    EXPECT_EQ(SecoesDoDocumento::secoes(m.w.document()).size(), 0);
                EXPECT_EQ(mudaAoReabrir(m.w), QString());
                m.tecla(Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(m.w.rtfCompleto().toStdString(), antes.toStdString()) << "o Ctrl+Z da colagem";
            }
        }
    }
    // The page setup of a report standing with a section deitada made deitada.
    Mesa m(laudoComSecoes({QStringLiteral("P"), QStringLiteral("S:PP"), QStringLiteral("P")}));
    const QList<QTextFrame *> secoes = SecoesDoDocumento::secoes(m.w.document());
    ASSERT_EQ(secoes.size(), 1);
    ModeloDePagina deitada = m.w.pagina();
    const ModeloDePagina daSecao = SecoesDoDocumento::pagina(secoes.front());
    deitada.largura = daSecao.largura;
    deitada.altura = daSecao.altura;
    deitada.paisagem = daSecao.paisagem;
    m.w.definirMedidasDaPagina(deitada);
    EXPECT_EQ(SecoesDoDocumento::secoes(m.w.document()).size(), 0);
    EXPECT_EQ(mudaAoReabrir(m.w), QString());
    std::printf("[gravar e reabrir] %d colagens de seções\n", casos);
}

// A table whose rows give fewer cell edges than cells: the columns past them are laid out at the
// width they are written with, so the file read again shows the same table.
TEST_F(GravarEReabrirCasos, TabelaComMenosBordasQueCelulasMostraAsLargurasQueGrava)
{
    const QString rtf = rtfDe(QStringLiteral("\\pard Antes\\par\\trowd\\cellx2000\\pard\\intbl Um\\cell\\pard\\intbl Dois\\cell"
                                             "\\pard\\intbl Tres com mais texto\\cell\\row\\pard Depois\\par"));
    // Where the text of each cell begins on the view.
    const auto inicios = [](TWPRichText &w) {
        QList<int> r;
        for (const char *t : {"Um", "Dois", "Tres"}) {
            const QTextBlock b = w.document()->findBlock(w.document()->find(QLatin1String(t)).selectionStart());
            r.append(qRound(w.document()->documentLayout()->blockBoundingRect(b).left()));
        }
        return r;
    };
    Mesa m(rtf);
    const QList<int> aberto = inicios(m.w);
    Mesa relido(QString::fromLatin1(m.w.rtfCompleto()));
    EXPECT_EQ(inicios(relido.w), aberto);
    EXPECT_EQ(mudaAoReabrir(m.w), QString());
}

// A list that begins at 4 (numbers) or at c) (letters), as read from a word processor's document,
// left numbered or made bulleted with the bullet command: saved, reopened and saved again, in RTF
// and in DOCX, it gives the same file and shows the labels it showed.
TEST_F(GravarEReabrirCasos, ListaQueComecaAlemDoUmGravaOQueMostra)
{
    QFile arquivo(dado(QStringLiteral("docx/listas_inicio_libreoffice.docx")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray docx = arquivo.readAll();
    const auto rotulos = [](const TWPRichText &w) {
        QStringList r;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            r << FormatosExtras::rotuloDoItem(b) + u' ' + b.text();
        return r;
    };
    struct Caso {
        const char *item;
        bool marcadores;
        bool emDocx;
    };
    int falharam = 0;
    for (const Caso &caso : {Caso{"Quarto item.", false, false}, Caso{"Terceira letra.", false, false}, Caso{"Quarto item.", true, false},
                             Caso{"Terceira letra.", true, false}, Caso{"Quarto item.", true, true}, Caso{"Terceira letra.", true, true}}) {
        const std::string nome =
            std::string(caso.item) + (caso.marcadores ? " com marcadores" : " numerado") + (caso.emDocx ? " em DOCX" : " em RTF");
        Mesa m{QString()};
        ASSERT_TRUE(m.w.carregarDocx(docx));
        if (caso.marcadores) {
            m.caret(m.inicioDe(caso.item));
            m.editor.acao(QStringLiteral("WPABullets1"))->trigger();
        }
        const QStringList mostrados = rotulos(m.w);
        TWPRichText relido;
        QByteArray primeira, segunda;
        if (caso.emDocx) {
            primeira = DocxWriter().escrever(m.w.document(), m.w.pagina());
            ASSERT_TRUE(relido.carregarDocx(primeira)) << nome;
            segunda = DocxWriter().escrever(relido.document(), relido.pagina());
        } else {
            primeira = m.w.rtfCompleto();
            ASSERT_TRUE(relido.carregarRtf(QString::fromLatin1(primeira))) << nome;
            segunda = relido.rtfCompleto();
        }
        const bool falhou = segunda != primeira || rotulos(relido) != mostrados;
        falharam += falhou;
        EXPECT_EQ(rotulos(relido), mostrados) << nome;
        EXPECT_TRUE(segunda == primeira) << nome << ": a segunda gravação difere da primeira";
    }
    std::printf("[gravar e reabrir] listas que começam além do 1: %d de 6 casos falharam\n", falharam);
}

// Every DOCX of the tests opened in the editor, saved as RTF, the file opened again in another editor
// and saved from there: the same bytes. The document keeps the DOCX's own default font, and the
// reopened one the file's, whatever font either editor had before.
TEST_F(GravarEReabrirCasos, DocxAbertoGravaOMesmoRtfDepoisDeReaberto)
{
    const QDir pasta(dado(QStringLiteral("docx")));
    const QStringList nomes = pasta.entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(nomes.isEmpty());
    int falharam = 0;
    for (const QString &nome : nomes) {
        QFile arquivo(pasta.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        Mesa m{QString()};
        ASSERT_TRUE(m.w.carregarDocx(arquivo.readAll())) << nome.toStdString();
        const QString diferenca = mudaAoReabrir(m.w);
        falharam += !diferenca.isEmpty();
        EXPECT_EQ(diferenca, QString()) << nome.toStdString();
    }
    std::printf("[gravar e reabrir] DOCX abertos: %d de %d mudaram ao reabrir\n", falharam, int(nomes.size()));
}

namespace {

// Where the lines of each paragraph of `w` begin (a list item's after its label; the first line's
// indent aside), in pixels from the left edge of its frame's text.
QList<double> recuosMostrados(TWPRichText &w)
{
    QList<double> r;
    for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        r.append(l && l->lineCount() > 0 ? l->lineAt(0).x() - b.blockFormat().textIndent() : -1.0);
    }
    return r;
}

QString comoTexto(const QList<double> &recuos)
{
    QStringList r;
    for (const double x : recuos)
        r.append(QString::number(x, 'f', 1));
    return r.join(u' ');
}

} // namespace

// Paragraphs with indents of their own (none, 360, 1440 and 4860 twips, and 240 less than the list
// level's own), put in a list by the bullet or the numbering command, before or after "Aumentar
// recuo" (once or twice) or "Diminuir recuo", or taken out of it again: the page shows each item at
// its own indent and its level's; saved, in RTF and in DOCX, and opened again, each paragraph stands
// where it stood and the second save is the first. (The readers put a list item at its level's
// indent alone: the list made of paragraphs indented twice, shown at 136 px and written "\li2160",
// came back at 40 px.) Files whose items give an indent beside their level's ("\li1080", "\li360" and
// w:ind 1080 on a level of 720) show it and write it back so.
TEST_F(GravarEReabrirCasos, ListaDeParagrafosComRecuoGuardaOQueMostra)
{
    const char *const kSequencias[][3] = {
        {"WPABullets1"},
        {"WPANumbering1"},
        {"WPAIndentInc1", "WPABullets1"},
        {"WPAIndentInc1", "WPAIndentInc1", "WPANumbering1"},
        {"WPANumbering1", "WPAIndentInc1"},
        {"WPABullets1", "WPAIndentInc1", "WPAIndentDec1"},
        {"WPAIndentDec1", "WPANumbering1"},
        {"WPANumbering1", "WPABullets1"},
        {"WPAIndentInc1", "WPANumbering1", "WPANumbering1"},
    };
    int casos = 0, falharam = 0;
    // Some of the files saved, for LibreOffice, with the indents they show.
    QList<std::pair<QString, QByteArray>> salvos;
    QList<QList<double>> seusRecuos;
    const auto conferir = [&](Mesa &m, const std::string &nome) {
        const QList<double> mostrados = recuosMostrados(m.w);
        if (casos % 7 == 0)
            for (const bool docx : {false, true}) {
                salvos.append({QStringLiteral("caso%1.%2").arg(salvos.size()).arg(docx ? "docx" : "rtf"),
                               docx ? DocxWriter().escrever(m.w.document(), m.w.pagina()) : m.w.rtfCompleto()});
                seusRecuos.append(mostrados);
            }
        for (const bool docx : {false, true}) {
            ++casos;
            const QByteArray primeira = docx ? DocxWriter().escrever(m.w.document(), m.w.pagina()) : m.w.rtfCompleto();
            Mesa relida{QString()};
            ASSERT_TRUE(docx ? relida.w.carregarDocx(primeira) : relida.w.carregarRtf(QString::fromLatin1(primeira))) << nome;
            QApplication::processEvents();
            const QByteArray segunda = docx ? DocxWriter().escrever(relida.w.document(), relida.w.pagina()) : relida.w.rtfCompleto();
            const QList<double> reabertos = recuosMostrados(relida.w);
            const bool mesmos = reabertos.size() == mostrados.size()
                && std::equal(reabertos.cbegin(), reabertos.cend(), mostrados.cbegin(), [](double a, double b) { return std::abs(a - b) < 0.5; });
            falharam += !mesmos || segunda != primeira;
            EXPECT_TRUE(mesmos) << nome << (docx ? " em DOCX" : " em RTF") << ": mostrados " << comoTexto(mostrados).toStdString() << ", reabertos "
                                << comoTexto(reabertos).toStdString();
            EXPECT_TRUE(segunda == primeira) << nome << (docx ? " em DOCX" : " em RTF") << ": a segunda gravação difere da primeira";
        }
    };
    for (const int proprio : {0, 360, 1440, 4860, 240})
        for (const auto &sequencia : kSequencias) {
            std::string nome = "recuo de " + std::to_string(proprio);
            Mesa m(rtfDe(QStringLiteral("\\pard Antes\\par\\pard\\li%1 figado\\par\\pard\\li%1 baco\\par\\pard\\li%1 rins\\par\\pard Depois\\par")
                             .arg(proprio)));
            m.selecionar(m.inicioDe("figado"), m.fimDe("rins"));
            for (const char *comando : sequencia)
                if (comando) {
                    m.comando(comando);
                    nome += std::string(", ") + comando;
                }
            SCOPED_TRACE(nome);
            const QList<double> mostrados = recuosMostrados(m.w);
            const QTextBlock figado = m.w.document()->findBlock(m.inicioDe("figado"));
            // Shown at its own indent and its level's, as the formats say.
            const double esperado = figado.blockFormat().leftMargin()
                + (figado.blockFormat().indent() + (figado.textList() ? figado.textList()->format().indent() : 0)) * m.w.document()->indentWidth();
            EXPECT_NEAR(mostrados[figado.blockNumber()], esperado, 0.5);
            conferir(m, nome);
        }
    // Files whose items give an indent of their own beside their level's, more and less.
    const QString lista = QStringLiteral("{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}"
                                         "{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1"
                                         "\\listoverridecount0\\ls1}}");
    for (const int li : {1080, 360, 720}) {
        const std::string nome = "arquivo com \\li" + std::to_string(li) + " num nível de \\li720";
        SCOPED_TRACE(nome);
        Mesa m(rtfDe(lista
                     + QStringLiteral("\\pard Antes\\par\\pard\\ls1\\ilvl0\\fi-360\\li%1 figado\\par\\pard\\ls1\\ilvl0\\fi-360\\li%1 baco\\par"
                                      "\\pard Depois\\par")
                           .arg(li)));
        const QTextBlock figado = m.w.document()->findBlock(m.inicioDe("figado"));
        ASSERT_NE(figado.textList(), nullptr);
        EXPECT_NEAR(recuosMostrados(m.w)[figado.blockNumber()], m.w.document()->indentWidth() + ModeloDePagina::twipsParaPixels(li - 720), 0.5);
        EXPECT_TRUE(m.w.rtfCompleto().contains("\\ls1\\ilvl0\\li" + QByteArray::number(li) + "\\fi-360")) << m.w.rtfCompleto().toStdString();
        conferir(m, nome);
        // The same as DOCX: the paragraph's own w:ind beside its level's.
        Mesa d{QString()};
        ASSERT_TRUE(d.w.carregarDocx(DocxWriter().escrever(m.w.document(), m.w.pagina())));
        QApplication::processEvents();
        EXPECT_EQ(comoTexto(recuosMostrados(d.w)).toStdString(), comoTexto(recuosMostrados(m.w)).toStdString());
    }
    std::printf("[gravar e reabrir] listas de parágrafos com recuo próprio: %d de %d casos mudaram ao reabrir\n", falharam, casos);
    // LibreOffice reads each paragraph's indent as the file gives it: what it saves of the file,
    // opened in the editor, stands where the editor showed it.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QString mensagens;
    const QMap<QString, QString> doLibreOffice = convertidosPeloLibreOffice(pasta.path(), salvos, QStringLiteral("rtf"), &mensagens);
    for (qsizetype i = 0; i < salvos.size(); ++i) {
        SCOPED_TRACE(salvos[i].first.toStdString());
        QFile arquivo(doLibreOffice.value(salvos[i].first));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << mensagens.toStdString();
        Mesa m(RtfReader::decodificar(arquivo.readAll()));
        EXPECT_EQ(comoTexto(recuosMostrados(m.w)).toStdString(), comoTexto(seusRecuos[i]).toStdString());
    }
}
