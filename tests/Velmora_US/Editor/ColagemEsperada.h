#pragma once
// What a paste or a drop of what the editor copied, cut or dragged must give, held to a model that
// owes nothing to the editor's clipboard or to the project's writers and readers: the text
// document's own fragment of the selection (QTextCursor::selection(), taken at the copy, the cut or
// the drag) put in by QTextCursor::insertFragment where the paste goes, in a copy of the document as
// it was before it. The two documents are compared as the physician sees them: every paragraph's
// text (each picture, and whether the document has its data), alignment and indents, every
// character's font family, size, weight, slant and colour as shown, and the tables with their rows
// and columns.
//
//     ColagemEsperada esperada;
//     esperada.copiado(w);              // at Ctrl+C, Ctrl+X (before it) or a drag
//     esperada.antes(w);                // before Ctrl+V (or the drop, `destino` given)
//     QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
//     const QString diferenca = esperada.depois(w);   // empty: as the model
//
// The kinds of place a paste goes to (LugarDaColagem) are picked by lugarDaColagem.

#include "Editor/WPRichText.h"
#include "Formatos/CopiaDeDocumento.h"
#include "Formatos/GradeDaTabela.h"
#include "Formatos/LimitesDeLeitura.h"

#include <QColor>
#include <QMap>
#include <QFont>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QImage>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class ColagemEsperada
{
public:
    // Ctrl+C, Ctrl+X (before it) or a drag of the selection: what a paste of it must put in. The
    // editor's own selection (across a section's edge, rows with the text beside them) is no
    // selection of the text document, and has no model here.
    void copiado(const TWPRichText &w)
    {
        const QTextCursor c = w.textCursor();
        m_fragmento.reset();
        m_marcas.clear();
        if (w.selecaoPropria().first >= 0 || !c.hasSelection())
            return;
        // A selection of cells takes the merged cells it cuts through whole, as the editor's copy does.
        m_fragmento = GradeDaTabela::celulasInteiras(c).selection();
        // Only for a selection of paragraphs of one frame or cell (no table, no cells).
        const QList<QTextBlock> doLugar = paragrafosDoLugar(w.document(), c.selectionStart(), c.selectionEnd());
        m_porMarcas = !c.hasComplexSelection()
            && doLugar.size()
                == w.document()->findBlock(c.selectionEnd()).blockNumber() - w.document()->findBlock(c.selectionStart()).blockNumber() + 1;
        for (const QTextBlock &b : doLugar)
            if (b.position() + b.length() - 1 < c.selectionEnd())
                m_marcas.append(formatoDoParagrafo(b));
    }
    // What another program put on the clipboard: no model.
    void esquecer() { m_fragmento.reset(); }
    bool temModelo() const { return m_fragmento.has_value(); }

    // Before the paste (the caret's selection replaced), or the drop at `destino`: the document as
    // the model makes it.
    void antes(const TWPRichText &w, int destino = -1)
    {
        m_esperado.reset();
        m_formatos.clear();
        if (!m_fragmento || w.selecaoPropria().first >= 0)
            return;
        m_esperado = copiaDoDocumento(w.document());
        for (const QString &nome : nomesDasImagens(w.document()))
            m_esperado->addResource(QTextDocument::ImageResource, QUrl(nome), w.document()->resource(QTextDocument::ImageResource, QUrl(nome)));
        // A copy that does not show the document as it is (the first paragraph an item of a list
        // inside a section's frame loses its list) is no model.
        if (!diferenca(w.document(), m_esperado.get()).isEmpty()) {
            m_esperado.reset();
            return;
        }
        QTextCursor c(m_esperado.get());
        if (destino >= 0) {
            c.setPosition(destino);
        } else {
            c.setPosition(w.textCursor().anchor());
            c.setPosition(w.textCursor().position(), QTextCursor::KeepAnchor);
        }
        // The editor takes no paste that would put a table in more tables than a report keeps: it
        // changes nothing.
        if (niveisEm(m_esperado.get(), c.selectionStart()) + niveisDoFragmento(*m_fragmento) > LimitesDeLeitura::kNiveisDeTabela)
            return;
        c.removeSelectedText();
        const int inicio = c.position();
        const QString aqui = formatoDoParagrafo(c.block());
        c.insertFragment(*m_fragmento);
        // The text document gives each paragraph the formats of the one after its mark; a
        // physician expects those of the paragraph the mark ended where it was copied, and the
        // last paragraph, ended by the mark that was here, to keep its own.
        const QList<QTextBlock> postos = paragrafosDoLugar(m_esperado.get(), inicio, c.position());
        if (m_porMarcas && postos.size() == m_marcas.size() + 1)
            for (qsizetype i = 0; i < postos.size(); ++i)
                m_formatos.insert(postos[i].blockNumber(), i < m_marcas.size() ? m_marcas[i] : aqui);
    }
    bool esperando() const { return m_esperado != nullptr; }

    // After it: where the document differs from the model, told; empty where it does not (or where
    // there was no model).
    QString depois(const TWPRichText &w)
    {
        if (!m_esperado)
            return {};
        const std::unique_ptr<QTextDocument> esperado = std::move(m_esperado);
        return diferenca(w.document(), esperado.get(), m_formatos);
    }

    // The first place where `documento` differs from `esperado` as the physician sees them; the
    // paragraphs numbered in `formatos` of the formats told there.
    static QString diferenca(const QTextDocument *documento, const QTextDocument *esperado, const QMap<int, QString> &formatos = {})
    {
        const QList<QTextBlock> blocos = paragrafos(documento), outros = paragrafos(esperado);
        if (tabelas(documento) != tabelas(esperado))
            return QStringLiteral("tabelas %1 em vez de %2").arg(tabelas(documento).join(u' '), tabelas(esperado).join(u' '));
        for (qsizetype i = 0; i < std::max(blocos.size(), outros.size()); ++i) {
            if (i >= blocos.size() || i >= outros.size())
                return QStringLiteral("%1 parágrafos em vez de %2; o primeiro a mais: «%3»")
                    .arg(blocos.size())
                    .arg(outros.size())
                    .arg(i < blocos.size() ? blocos[i].text() : outros[i].text());
            const QTextBlock b = blocos[i], o = outros[i];
            const QString onde = QStringLiteral("parágrafo %1 «%2»").arg(i).arg(b.text().left(60));
            if (b.text() != o.text())
                return onde + QStringLiteral(" em vez de «%1»").arg(o.text().left(60));
            if (const QString p = formatoDoParagrafo(b), q = formatos.value(int(i), formatoDoParagrafo(o)); p != q)
                return onde + QStringLiteral(": parágrafo %1 em vez de %2").arg(p, q);
            for (int k = 0; k < b.length() - 1; ++k) {
                const QString l = letra(documento, b.position() + k), m = letra(esperado, o.position() + k);
                if (l != m)
                    return onde + QStringLiteral(", caractere %1: %2 em vez de %3").arg(k).arg(l, m);
            }
        }
        return {};
    }

    static QStringList nomesDasImagens(const QTextDocument *documento)
    {
        QStringList nomes;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
            for (auto i = b.begin(); !i.atEnd(); ++i)
                if (i.fragment().charFormat().isImageFormat())
                    nomes.append(i.fragment().charFormat().toImageFormat().name());
        return nomes;
    }

private:
    // How many tables lie one inside another at `posicao` of `documento`, and at most in `fragmento`.
    static int niveisEm(const QTextDocument *documento, int posicao)
    {
        int n = 0;
        for (const QTextFrame *q = documento->frameAt(posicao); q; q = q->parentFrame())
            n += qobject_cast<const QTextTable *>(q) != nullptr;
        return n;
    }
    static int niveisDoFragmento(const QTextDocumentFragment &fragmento)
    {
        QTextDocument documento;
        QTextCursor(&documento).insertFragment(fragmento);
        int niveis = 0;
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
            niveis = qMax(niveis, niveisEm(&documento, b.position()));
        return niveis;
    }
    // Whether paragraph `b` lies in the frame `onde` lies in, and in the same cell where that
    // frame is a table.
    static bool noMesmoLugar(const QTextBlock &b, const QTextCursor &onde)
    {
        const QTextCursor aqui(b);
        if (aqui.currentFrame() != onde.currentFrame())
            return false;
        const auto *tabela = qobject_cast<const QTextTable *>(onde.currentFrame());
        return !tabela || tabela->cellAt(aqui) == tabela->cellAt(onde);
    }
    // The paragraphs from the one holding `de` to the one holding `ate` that lie where `de` does
    // (not those of a table's cells between them).
    static QList<QTextBlock> paragrafosDoLugar(const QTextDocument *documento, int de, int ate)
    {
        QTextCursor onde(const_cast<QTextDocument *>(documento));
        onde.setPosition(de);
        const QTextBlock ultimo = documento->findBlock(ate);
        QList<QTextBlock> r;
        for (QTextBlock b = onde.block(); b.isValid(); b = b.next()) {
            if (noMesmoLugar(b, onde))
                r.append(b);
            if (b == ultimo)
                break;
        }
        return r;
    }
    static QList<QTextBlock> paragrafos(const QTextDocument *documento)
    {
        QList<QTextBlock> r;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
            r.append(b);
        return r;
    }
    static QStringList tabelas(const QTextDocument *documento)
    {
        QStringList r;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
            if (const QTextTable *t = QTextCursor(b).currentTable(); t && t->cellAt(b.position()).firstPosition() == b.position()
                && t->cellAt(b.position()).row() == 0 && t->cellAt(b.position()).column() == 0)
                r.append(QStringLiteral("%1x%2").arg(t->rows()).arg(t->columns()));
        return r;
    }
    static QString formatoDoParagrafo(const QTextBlock &b)
    {
        const QTextBlockFormat f = b.blockFormat();
        return QStringLiteral("alinhado %1, recuos %2 %3 %4, lista %5")
            .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
            .arg(f.leftMargin())
            .arg(f.rightMargin())
            .arg(f.textIndent())
            .arg(b.textList() ? b.textList()->format().style() : 0);
    }
    // A character as shown: a picture by its name and whether its data is there; text by its font
    // and colour, those it has not of its own the document's.
    static QString letra(const QTextDocument *documento, int posicao)
    {
        QTextCursor c(const_cast<QTextDocument *>(documento));
        c.setPosition(posicao + 1);
        const QTextCharFormat f = c.charFormat();
        if (f.isImageFormat()) {
            const QString nome = f.toImageFormat().name();
            const QVariant dados = const_cast<QTextDocument *>(documento)->resource(QTextDocument::ImageResource, QUrl(nome));
            const bool tem = dados.userType() == QMetaType::QImage ? !dados.value<QImage>().isNull() : !dados.toByteArray().isEmpty();
            return QStringLiteral("imagem %1%2").arg(nome, tem ? QString() : QStringLiteral(" sem dados"));
        }
        const QFont fonte = f.font().resolve(documento->defaultFont());
        const QColor cor = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
        return QStringLiteral("%1 %2 pt%3%4 %5")
            .arg(fonte.family())
            .arg(fonte.pointSizeF())
            .arg(fonte.bold() ? QStringLiteral(" negrito") : QString(), fonte.italic() ? QStringLiteral(" itálico") : QString(), cor.name());
    }

    std::optional<QTextDocumentFragment> m_fragmento;
    // The formats of the paragraphs whose marks the selection held, in the frame or cell where it
    // began.
    QStringList m_marcas;
    bool m_porMarcas = false;
    std::unique_ptr<QTextDocument> m_esperado;
    // The formats the model's paragraphs (by number) are expected to have after the paste.
    QMap<int, QString> m_formatos;
};

// The kinds of place a paste goes to.
enum class LugarDaColagem { MeioDaLinha, InicioDoParagrafo, FimDoParagrafo, Celula, AntesDeTabela, DepoisDeTabela };
constexpr int kLugaresDaColagem = 6;

// A position of `documento` of the kind `lugar`, picked by `sorteio` (n → 0..n-1): -1 where the
// document has none (no table). Before a table is the end of the paragraph right before it, after
// it the start of the paragraph right after it.
inline int lugarDaColagem(const QTextDocument *documento, LugarDaColagem lugar, const std::function<int(int)> &sorteio)
{
    QList<int> lugares;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        const QTextTable *tabela = QTextCursor(b).currentTable();
        const int fim = b.position() + b.length() - 1;
        switch (lugar) {
        case LugarDaColagem::MeioDaLinha:
            if (!tabela && b.length() > 2)
                lugares.append(b.position() + 1 + sorteio(b.length() - 2));
            break;
        case LugarDaColagem::InicioDoParagrafo:
            if (!tabela)
                lugares.append(b.position());
            break;
        case LugarDaColagem::FimDoParagrafo:
            if (!tabela)
                lugares.append(fim);
            break;
        case LugarDaColagem::Celula:
            if (tabela)
                lugares.append(b.position() + sorteio(b.length()));
            break;
        case LugarDaColagem::AntesDeTabela:
            if (const QTextBlock d = b.next(); d.isValid() && !tabela && QTextCursor(d).currentTable())
                lugares.append(fim);
            break;
        case LugarDaColagem::DepoisDeTabela:
            if (const QTextBlock a = b.previous(); a.isValid() && !tabela && QTextCursor(a).currentTable())
                lugares.append(b.position());
            break;
        }
    }
    return lugares.isEmpty() ? -1 : lugares[sorteio(int(lugares.size()))];
}
