// Save, reopen and save again writes the same RTF, for edited documents too. Generated reports
// (LaudosComSecoes.h: sections of other paper, tables, tables in cells, tables of one cell, lists,
// other fonts) opened in the editor are edited by random acts through the editor's own keys and
// commands, with the caret in cells as often as in paragraphs: a word typed, a cell emptied (its
// text selected and deleted), Enter, Backspace and Delete at a cell's start, character formats
// (bold, italic, colour, size) over the caret's word, over selections that take paragraph ends and
// tables, and over cells selected whole. After each act the document is saved, the saved file
// opened in another editor and saved from there: both saves must be the same bytes. Each test
// prints how many acts changed the RTF on reopening, by kind, and the first few with their seeds.
// VELMORA_DESLOCAMENTO_DAS_SEMENTES, added to every seed, runs other sequences over the same
// reports.

#include "AmbienteDeTeste.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "LaudosComSecoes.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int kSequenciasPorLaudo = 3;
constexpr int kAtosPorSequencia = 24;

uint32_t deslocamentoDasSementes()
{
    return uint32_t(qEnvironmentVariableIntValue("VELMORA_DESLOCAMENTO_DAS_SEMENTES"));
}

// Where two saves first differ, with some of each around it; empty where they are the same.
QString ondeDifere(const QByteArray &primeira, const QByteArray &segunda)
{
    if (primeira == segunda)
        return {};
    qsizetype i = 0;
    while (i < primeira.size() && i < segunda.size() && primeira[i] == segunda[i])
        ++i;
    const qsizetype de = qMax<qsizetype>(0, i - 60);
    return QStringLiteral("no byte %1: «%2» na primeira gravação, «%3» na segunda")
        .arg(i)
        .arg(QString::fromLatin1(primeira.mid(de, 140)), QString::fromLatin1(segunda.mid(de, 140)));
}

// The document saved, reopened in another of the program's editors and saved again: where the
// second save differs.
QString mudaAoReabrir(TWPRichText &w)
{
    const QByteArray primeira = w.rtfCompleto();
    TEditorDeLaudos outro;
    TWPRichText &relido = *outro.WPRichText1;
    QString erro;
    if (!relido.carregarRtf(QString::fromLatin1(primeira), &erro))
        return QStringLiteral("a primeira gravação não foi lida: ") + erro;
    return ondeDifere(primeira, relido.rtfCompleto());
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
};
constexpr int kAtos = 8;
const char *const kNomesDosAtos[kAtos] = {"caret posto",        "palavra digitada",     "célula esvaziada",     "início de célula",
                                          "formato na palavra", "formato numa seleção", "formato sobre tabela", "formato sobre células"};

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
        default: {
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
    }

    QStringList passos;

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
    void tecla(Qt::Key k)
    {
        passos.append(QKeySequence(k).toString());
        QTest::keyClick(&w, k);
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
        Sessao sessao(editor, semente);
        ++contagem.sequencias;
        for (int i = 0; i < kAtosPorSequencia; ++i) {
            const Ato ato = sessao.agir();
            ++contagem.atos;
            const QString diferenca = mudaAoReabrir(w);
            if (diferenca.isEmpty())
                continue;
            ++contagem.porAto[int(ato)];
            if (contagem.relatos.size() < 3)
                contagem.relatos.append(
                    QStringLiteral("semente %1, depois de %2: %3").arg(semente).arg(sessao.passos.join(QStringLiteral(", ")), diferenca));
            break;
        }
    }
    QString porAto;
    for (int i = 0; i < kAtos; ++i)
        porAto += QStringLiteral("; %1 %2").arg(QString::fromUtf8(kNomesDosAtos[i])).arg(contagem.porAto[i]);
    std::printf("[gravar e reabrir] %s: %d sequências, %d atos; RTF mudado ao reabrir %d%s\n", nome.c_str(), contagem.sequencias, contagem.atos,
                contagem.total(), porAto.toUtf8().constData());
    std::fflush(stdout);
    EXPECT_EQ(contagem.total(), 0) << nome << "\n" << contagem.relatos.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Laudos, GravarEReabrir, ::testing::Range(0, kLaudosGerados));
