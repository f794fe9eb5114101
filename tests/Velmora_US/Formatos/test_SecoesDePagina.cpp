// Sections of another page than the document's (a landscape section of a portrait report): each
// keeps its paper, orientation and margins in the page model of its pages, on the page view's
// pages, in print and PDF, and in the RTF and DOCX the editor writes, as LibreOffice lays them
// out; a table wider than its page's text is fitted to it, and nothing printed runs off the paper.

#include "DocumentoLido.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"
#include "PaginasDoDocumento.h"
#include "SecoesDoDocumento.h"

#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

constexpr int kMarca = QTextFormat::UserProperty + 500;

// The body as text: each paragraph's text ("-" for an empty one), a table as "T(cells)", a section
// with a page of its own in brackets.
QString descrever(const QTextFrame *quadro)
{
    QStringList partes;
    for (auto it = quadro->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame *filho = it.currentFrame()) {
            if (const auto *t = qobject_cast<const QTextTable *>(filho)) {
                QStringList celulas;
                for (int i = 0; i < t->rows() * t->columns(); ++i) {
                    const QTextTableCell c = t->cellAt(i / t->columns(), i % t->columns());
                    celulas << QTextCursor(t->document()).document()->findBlock(c.firstPosition()).text();
                }
                partes << QStringLiteral("T(%1)").arg(celulas.join(u','));
            } else {
                partes << (SecoesDoDocumento::ehSecao(filho) ? u'[' + descrever(filho) + u']' : u'{' + descrever(filho) + u'}');
            }
        } else {
            partes << (it.currentBlock().text().isEmpty() ? QStringLiteral("-") : it.currentBlock().text());
        }
    }
    return partes.join(u' ');
}

// A body from a description: words are paragraphs (each marked with its text in its format),
// "T" a table of two cells "x" and "y".
void montar(QTextDocument *doc, const QStringList &itens)
{
    QTextCursor c(doc);
    bool primeiro = true;
    for (const QString &item : itens) {
        if (item == u"T") {
            QTextTable *t = c.insertTable(1, 2);
            t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("x"));
            t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("y"));
            c = t->lastCursorPosition();
            c.movePosition(QTextCursor::NextBlock);
            primeiro = true;   // the paragraph after a table is there already
            continue;
        }
        QTextBlockFormat f;
        f.setProperty(kMarca, item);
        if (primeiro)
            c.setBlockFormat(f);
        else
            c.insertBlock(f);
        c.insertText(item);
        primeiro = false;
    }
}

ModeloDePagina paisagem()
{
    ModeloDePagina p;
    p.largura = 16838;
    p.altura = 11906;
    p.paisagem = true;
    p.margemEsquerda = p.margemDireita = 1134;
    return p;
}

} // namespace

// A reader's sections, put in frames: those on another page than the document's, each from the
// thing after the section before it to its own last thing; no paragraph is added or lost, and each
// keeps its formats.
TEST(SecoesDePagina, SecoesDeOutraPaginaFicamEmQuadrosSemParagrafosAMaisNemAMenos)
{
    const struct {
        const char *nome;
        QStringList itens;
        QList<std::pair<int, bool>> secoes;  // the index of each section's last thing; in landscape
        QString esperado;
    } casos[] = {
        {"no meio", {"A", "B", "C", "D"}, {{0, false}, {2, true}}, "A [B C] D"},
        {"no início", {"A", "B", "C"}, {{1, true}}, "- [A B] C"},
        {"duas seguidas", {"A", "B", "C", "D"}, {{0, true}, {1, false}, {2, true}}, "- [A] B [C] D"},
        {"acaba numa tabela", {"A", "B", "T", "C"}, {{0, false}, {2, true}}, "A [B T(x,y) -] C"},
        {"começa numa tabela", {"A", "T", "C", "D"}, {{0, false}, {2, true}}, "A [- T(x,y) C] D"},
        {"na mesma página do documento", {"A", "B", "C"}, {{0, false}, {1, false}}, "A B C"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTextDocument doc;
        montar(&doc, caso.itens);
        // The things of the body by index, where each section ends.
        QList<int> posicoes;
        for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
            posicoes << (it.currentFrame() ? it.currentFrame()->firstPosition() : it.currentBlock().position());
        QList<SecoesDoDocumento::SecaoLida> secoes;
        for (const auto &[ultimo, deitada] : caso.secoes)
            secoes.append({posicoes.at(ultimo), deitada ? paisagem() : ModeloDePagina()});
        SecoesDoDocumento::colocar(&doc, secoes, ModeloDePagina());
        EXPECT_EQ(descrever(doc.rootFrame()), caso.esperado);
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (!b.blockFormat().hasProperty(kMarca) && b.text().isEmpty())
                continue;
            EXPECT_TRUE(b.text() == u"x" || b.text() == u"y" || b.blockFormat().stringProperty(kMarca) == b.text())
                << b.text().toStdString() << " com o formato de " << b.blockFormat().stringProperty(kMarca).toStdString();
        }
        for (const QTextFrame *s : SecoesDoDocumento::secoes(&doc)) {
            EXPECT_TRUE(SecoesDoDocumento::mesmaPagina(SecoesDoDocumento::pagina(s), paisagem()));
            EXPECT_EQ(s->frameFormat().width().rawValue(), ModeloDePagina::twipsParaPixels(paisagem().larguraUtil()));
        }
    }
}
