#pragma once
// What a paste or a drop of what the editor copied, cut or dragged must give, held to a model that
// owes nothing to the editor's clipboard or to the project's writers and readers: the text
// document's own fragment of the selection (QTextCursor::selection(), taken at the copy, the cut or
// the drag) put in by QTextCursor::insertFragment where the paste goes, in a copy of the document as
// it was before it, with the data of the pictures the selection held then. (Of a selection that begins inside a list item's letters, which took no mark of
// the item, the fragment of the same selection in a copy of the document where that paragraph is in
// no list: the text document's own fragment puts a paragraph of the item's list before the letters.
// Of some rows of a table that repeats its first rows on each page, a copy that repeats those of
// them it took: the text document's repeats as many as the table did.) The two documents are
// compared as the physician sees them: every paragraph's text (each picture, and whether the
// document has its data), alignment, indents and list (none for an empty paragraph no page shows,
// before a section: every edit takes such a paragraph out of its list), every character's font
// family, size, weight, slant and colour as shown, and the tables with their rows and columns and
// the rows they repeat on each page.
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
#include "Formatos/FormatosExtras.h"
#include "Formatos/GradeDaTabela.h"
#include "Formatos/LimitesDeLeitura.h"
#include "Formatos/SecoesDoDocumento.h"

#include <QClipboard>
#include <QColor>
#include <QHash>
#include <QMap>
#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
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

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// Whether paragraphs `a` and `b` lie in one frame, and in one cell where that frame is a table.
inline bool noMesmoLugarQue(const QTextBlock &a, const QTextBlock &b)
{
    const QTextCursor ca(a), cb(b);
    if (ca.currentFrame() != cb.currentFrame())
        return false;
    const QTextTable *tabela = ca.currentTable();
    return !tabela || tabela->cellAt(a.position()) == tabela->cellAt(b.position());
}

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
        m_listasDasMarcas.clear();
        m_imagens.clear();
        if (w.selecaoPropria().first >= 0 || !c.hasSelection())
            return;
        // A selection of cells takes the merged cells it cuts through whole, as the editor's copy does.
        const QTextCursor inteiras = GradeDaTabela::celulasInteiras(c);
        m_fragmento = inteiras.selection();
        const QTextDocument *documento = w.document();
        // (A frame begins and ends with a character of its own: U+FDD0, U+FDD1.)
        const char16_t primeira = documento->characterAt(c.selectionStart()).unicode();
        if (!c.hasComplexSelection() && documento->findBlock(c.selectionStart()).textList() && primeira != QChar::ParagraphSeparator
            && primeira != 0xFDD0 && primeira != 0xFDD1) {
            // Begun inside a list item's text, the selection took no mark of the item, nor its list:
            // the text document's fragment of it puts a paragraph of the list before the letters
            // (so that they would go in as an item), which was not copied. The fragment is taken
            // from a copy of the document in which that paragraph is in no list.
            const std::unique_ptr<QTextDocument> copia = copiaFiel(documento);
            const QTextBlock item = copia->findBlock(c.selectionStart());
            if (QTextList *lista = item.textList())
                lista->remove(item);
            QTextCursor s(copia.get());
            s.setPosition(c.selectionStart());
            s.setPosition(c.selectionEnd(), QTextCursor::KeepAnchor);
            m_fragmento = s.selection();
        } else if (inteiras.hasComplexSelection()) {
            // Some rows of a table that repeats its first rows on each page: those of them it took
            // are repeated in the copy (the text document's copy repeats as many as the table did).
            int linha = 0, linhas = 0, coluna = 0, colunas = 0;
            inteiras.selectedTableCells(&linha, &linhas, &coluna, &colunas);
            const int repetidas = std::clamp(inteiras.currentTable()->format().headerRowCount() - linha, 0, linhas);
            QTextDocument copia;
            QTextCursor(&copia).insertFragment(*m_fragmento);
            for (QTextFrame *quadro : copia.rootFrame()->childFrames())
                if (auto *tabela = qobject_cast<QTextTable *>(quadro); tabela && tabela->format().headerRowCount() != repetidas) {
                    QTextTableFormat f = tabela->format();
                    f.setHeaderRowCount(repetidas);
                    tabela->setFormat(f);
                }
            m_fragmento = QTextDocumentFragment(&copia);
        }
        // The data of the pictures it holds, which the editor's copy carries (a cut takes them out
        // of the text; the text document's fragment holds only their names).
        QTextDocument doFragmento;
        QTextCursor(&doFragmento).insertFragment(*m_fragmento);
        for (const QString &nome : nomesDasImagens(&doFragmento))
            m_imagens.insert(nome, documento->resource(QTextDocument::ImageResource, QUrl(nome)));
        // The paragraphs of the frame or cell where it begins whose ends (a mark, or the edge of a
        // table after them) it holds; not for cells.
        const QList<QTextBlock> doLugar = paragrafosDoLugar(w.document(), c.selectionStart(), c.selectionEnd());
        m_porMarcas = !c.hasComplexSelection();
        for (const QTextBlock &b : doLugar)
            if (b.position() + b.length() - 1 < c.selectionEnd()) {
                m_marcas.append(formatoDoParagrafo(b));
                m_listasDasMarcas.append(b.textList() ? std::optional(b.textList()->format()) : std::nullopt);
            }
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
        m_rotulos.clear();
        if (!m_fragmento || w.selecaoPropria().first >= 0)
            return;
        m_esperado = copiaFiel(w.document());
        for (const QString &nome : nomesDasImagens(w.document()))
            m_esperado->addResource(QTextDocument::ImageResource, QUrl(nome), w.document()->resource(QTextDocument::ImageResource, QUrl(nome)));
        for (auto i = m_imagens.cbegin(); i != m_imagens.cend(); ++i)
            m_esperado->addResource(QTextDocument::ImageResource, QUrl(i.key()), i.value());
        // A copy that does not show the document as it is (the first paragraph an item of a list
        // inside a section's frame) is no model.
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
        if (c.hasComplexSelection()) {
            // Cells go as their copy takes them: the merged cells the selection cuts through whole.
            QTextCursor inteiras = GradeDaTabela::celulasInteiras(c);
            inteiras.removeSelectedText();
            c.clearSelection();
        }
        c.removeSelectedText();
        const int inicio = c.position();
        const QString aqui = formatoDoParagrafo(c.block());
        // The lists as they were, each by a number of its own, and the caret paragraph's.
        QHash<const QTextList *, int> listas;
        for (QTextBlock b = m_esperado->begin(); b.isValid(); b = b.next())
            if (const QTextList *l = b.textList(); l && !listas.contains(l))
                listas.insert(l, int(listas.size()));
        const QTextList *listaDoCaret = c.block().textList();
        const int caret = listaDoCaret ? listas.value(listaDoCaret) : -1;
        const std::optional<QTextListFormat> formatoDoCaret = listaDoCaret ? std::optional(listaDoCaret->format()) : std::nullopt;
        c.insertFragment(*m_fragmento);
        // The text document gives each paragraph the formats of the one after its mark; a
        // physician expects those of the paragraph the mark ended where it was copied, and the
        // last paragraph, ended by the mark that was here, to keep its own.
        // Counted back from the last: a paragraph the text document puts before them (the one
        // before a table the fragment begins with) keeps what it is given.
        // Cells (a table alone) keep the paragraph they went in its own formats after them too.
        const QList<QTextBlock> postos = paragrafosDoLugar(m_esperado.get(), inicio, c.position());
        if (!postos.isEmpty())
            m_formatos.insert(postos.last().blockNumber(), aqui);
        if (m_porMarcas)
            for (qsizetype j = 1; j <= m_marcas.size() && j < postos.size(); ++j)
                m_formatos.insert(postos[postos.size() - 1 - j].blockNumber(), m_marcas[m_marcas.size() - j]);
        numerar(listas, inicio, c.position(), postos, caret, formatoDoCaret);
    }
    bool esperando() const { return m_esperado != nullptr; }

    // After it: where the document differs from the model, told; empty where it does not (or where
    // there was no model).
    QString depois(const TWPRichText &w)
    {
        if (!m_esperado)
            return {};
        const std::unique_ptr<QTextDocument> esperado = std::move(m_esperado);
        return diferenca(w.document(), esperado.get(), m_formatos, m_rotulos);
    }

    // The first place where `documento` differs from `esperado` as the physician sees them; the
    // paragraphs numbered in `formatos` of the formats told there, and
    // the paragraphs numbered in `rotulos` in the list and with the label told there (each
    // paragraph's of `esperado` otherwise).
    static QString diferenca(const QTextDocument *documento, const QTextDocument *esperado, const QMap<int, QString> &formatos = {},
                             const QMap<int, QString> &rotulos = {})
    {
        const QStringList mostrados = listasEmQueEstao(documento), daCopia = listasEmQueEstao(esperado);
        const QList<QTextBlock> blocos = paragrafos(documento), outros = paragrafos(esperado);
        const bool comSecoes = !SecoesDoDocumento::secoes(documento).isEmpty();
        if (tabelas(documento) != tabelas(esperado))
            return QStringLiteral("tabelas %1 em vez de %2")
                .arg(tabelas(documento).join(QStringLiteral(", ")), tabelas(esperado).join(QStringLiteral(", ")));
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
            // An empty paragraph no page shows (before a section) is in no list after any edit: it
            // would number the items shown after it.
            const bool semLugar = comSecoes && b.length() <= 1 && SecoesDoDocumento::paragrafoSemLugar(b);
            QString p = formatoDoParagrafo(b), q = formatos.value(int(i), formatoDoParagrafo(o));
            if (semLugar) {
                p = p.section(QStringLiteral(", lista "), 0, 0);
                q = q.section(QStringLiteral(", lista "), 0, 0);
            }
            if (p != q)
                return onde + QStringLiteral(": parágrafo %1 em vez de %2").arg(p, q);
            if (const QString r = mostrados[i], e = rotulos.value(int(i), daCopia[i]); r != e)
                return onde + QStringLiteral(": na lista «%1» em vez de «%2»").arg(r, e);
            for (int k = 0; k < b.length() - 1; ++k) {
                const QString l = letra(documento, b.position() + k), m = letra(esperado, o.position() + k);
                if (l != m)
                    return onde + QStringLiteral(", caractere %1: %2 em vez de %3").arg(k).arg(l, m);
            }
        }
        return {};
    }

    // The label of list item `b` as the page shows it: the layout's own, or the one drawn in its
    // place (a list that starts at another number); a bullet's character; empty outside a list.
    static QString rotuloMostrado(const QTextBlock &b)
    {
        QTextList *lista = b.textList();
        if (!lista)
            return {};
        const QTextListFormat::Style estilo = lista->format().style();
        const bool marcador = estilo == QTextListFormat::ListDisc || estilo == QTextListFormat::ListCircle || estilo == QTextListFormat::ListSquare;
        return FormatosExtras::rotuloDesenhadoAParte(b) || marcador ? FormatosExtras::rotuloDoItem(b) : lista->itemText(b);
    }
    // Each paragraph of `documento` as the physician reads it in a list: a letter for the list it
    // is in (A the first list met, B the next...), its label as shown, and its text ("A4. baco").
    static QStringList listasComoSeVeem(const QTextDocument *documento)
    {
        QStringList r;
        QList<const QTextList *> listas;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
            const QTextList *lista = b.textList();
            if (!lista) {
                r.append(b.text());
                continue;
            }
            if (!listas.contains(lista))
                listas.append(lista);
            r.append(QChar(char16_t(u'A' + listas.indexOf(lista))) + rotuloMostrado(b) + u' ' + b.text());
        }
        return r;
    }

    // Whether lists of formats `a` and `b` are of one kind for a word processor: labels of one style
    // at one level, the same text around the numbers; the number each begins at aside.
    static bool mesmaEspecie(const QTextListFormat &a, const QTextListFormat &b)
    {
        return a.style() == b.style() && a.indent() == b.indent()
            && (marcador(a) || (a.numberPrefix() == b.numberPrefix() && sufixo(a) == sufixo(b)));
    }

    // Each paragraph's list as the physician tells it: the paragraph that begins the list it is in
    // ("§3": lists are told apart by where they begin) and its label as shown; empty outside a list.
    static QStringList listasEmQueEstao(const QTextDocument *documento)
    {
        QStringList r;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
            r.append(b.textList() ? QStringLiteral("§%1 %2").arg(b.textList()->item(0).blockNumber()).arg(rotuloMostrado(b)) : QString());
        return r;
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
    static bool marcador(const QTextListFormat &f)
    {
        return f.style() == QTextListFormat::ListDisc || f.style() == QTextListFormat::ListCircle || f.style() == QTextListFormat::ListSquare;
    }
    static QString sufixo(const QTextListFormat &f) { return f.hasProperty(QTextFormat::ListNumberSuffix) ? f.numberSuffix() : QStringLiteral("."); }
    // Item `n` (from 1) of a list of format `f` as a word processor labels it.
    static QString rotulo(const QTextListFormat &f, int n)
    {
        switch (f.style()) {
        case QTextListFormat::ListDisc:
            return QString(QChar(0x2022));
        case QTextListFormat::ListCircle:
            return QString(QChar(0x25E6));
        case QTextListFormat::ListSquare:
            return QString(QChar(0x25AA));
        default:
            break;
        }
        if (f.hasProperty(FormatosExtras::kPropriedadeInicioDaLista))
            n += f.intProperty(FormatosExtras::kPropriedadeInicioDaLista) - 1;
        QString numero;
        switch (f.style()) {
        case QTextListFormat::ListLowerAlpha:
        case QTextListFormat::ListUpperAlpha:
            for (int k = n; k > 0; k = (k - 1) / 26)
                numero.prepend(QChar(char16_t((f.style() == QTextListFormat::ListLowerAlpha ? u'a' : u'A') + (k - 1) % 26)));
            break;
        case QTextListFormat::ListLowerRoman:
        case QTextListFormat::ListUpperRoman: {
            static const std::pair<int, const char *> kRomanos[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                                    {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                                    {5, "v"},    {4, "iv"},   {1, "i"}};
            for (int k = n; k > 0;)
                for (const auto &[valor, letras] : kRomanos)
                    if (k >= valor) {
                        numero += QLatin1String(letras);
                        k -= valor;
                        break;
                    }
            if (f.style() == QTextListFormat::ListUpperRoman)
                numero = numero.toUpper();
            break;
        }
        default:
            numero = QString::number(n);
        }
        return f.numberPrefix() + numero + sufixo(f);
    }
    // The lists of the model after the paste, as a word processor numbers them, in `m_rotulos`:
    // each paragraph outside what was pasted in the list it was in (`listas`, by number), the
    // caret's last paragraph (the end of `postos`, those where the paste began) in the caret's; of
    // the pasted paragraphs ended by a mark the selection held, the first in the list it is in
    // where that is of its mark's kind (the caret's), each other in the list of the one before it
    // where of its kind, else each in a list of its own; and a list all of whose items were pasted
    // going on in the document's list of its kind on the paragraph right before its first item, or
    // else right after its last, in the same frame or cell. A paragraph no page shows is in none.
    void numerar(const QHash<const QTextList *, int> &listas, int de, int ate, const QList<QTextBlock> &postos, int caret,
                 const std::optional<QTextListFormat> &formatoDoCaret)
    {
        const QTextDocument *documento = m_esperado.get();
        const int inicioColado = documento->findBlock(de).position(), fimColado = documento->findBlock(ate).position();
        const auto colado = [&](const QTextBlock &b) { return b.position() >= inicioColado && b.position() < fimColado; };
        QHash<int, int> lista; // block number: list number
        QHash<int, QTextListFormat> formatos; // list number: format
        int proxima = int(listas.size());
        QHash<const QTextList *, int> novas;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
            const QTextList *l = b.textList();
            if (!l)
                continue;
            int n = listas.value(l, -1);
            if (n < 0) {
                // A list the paste made.
                if (!novas.contains(l))
                    novas.insert(l, proxima++);
                n = novas.value(l);
            }
            lista.insert(b.blockNumber(), n);
            formatos.insert(n, l->format());
        }
        // The last paragraph, ended by the mark that was here, stays in the caret paragraph's list
        // (after cells, too); the others go by their marks.
        if (!postos.isEmpty()) {
            const int ultimo = postos.last().blockNumber();
            lista.remove(ultimo);
            if (caret >= 0) {
                lista.insert(ultimo, caret);
                formatos.insert(caret, *formatoDoCaret);
            }
        }
        if (m_porMarcas && !postos.isEmpty()) {
            const qsizetype marcas = std::min(m_listasDasMarcas.size(), postos.size() - 1);
            for (qsizetype j = 0; j < marcas; ++j) {
                const QTextBlock b = postos[postos.size() - 1 - marcas + j];
                const std::optional<QTextListFormat> &daMarca = m_listasDasMarcas[m_listasDasMarcas.size() - marcas + j];
                const int agora = lista.value(b.blockNumber(), -1);
                lista.remove(b.blockNumber());
                if (!daMarca)
                    continue;
                int n = -1;
                if (j == 0) {
                    if (agora >= 0 && mesmaEspecie(formatos.value(agora), *daMarca))
                        n = agora;
                } else if (const int antes = lista.value(postos[postos.size() - 1 - marcas + j - 1].blockNumber(), -1);
                           antes >= 0 && mesmaEspecie(formatos.value(antes), *daMarca)) {
                    n = antes;
                }
                if (n < 0) {
                    n = proxima++;
                    formatos.insert(n, *daMarca);
                }
                lista.insert(b.blockNumber(), n);
            }
        }
        // The lists all of whose items were pasted, beside a list of the document of their kind.
        QList<int> feitas;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
            if (const int n = lista.value(b.blockNumber(), -1); n >= 0 && !feitas.contains(n))
                feitas.append(n);
        for (const int n : std::as_const(feitas)) {
            QList<QTextBlock> itens;
            for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
                if (lista.value(b.blockNumber(), -1) == n)
                    itens.append(b);
            if (itens.isEmpty() || !std::all_of(itens.cbegin(), itens.cend(), colado))
                continue;
            for (const auto &[vizinho, item] : {std::pair(itens.first().previous(), itens.first()), std::pair(itens.last().next(), itens.last())}) {
                const int dela = vizinho.isValid() ? lista.value(vizinho.blockNumber(), -1) : -1;
                if (dela < 0 || colado(vizinho) || !noMesmoLugarQue(vizinho, item) || !mesmaEspecie(formatos.value(dela), formatos.value(n)))
                    continue;
                for (const QTextBlock &i : std::as_const(itens))
                    lista.insert(i.blockNumber(), dela);
                break;
            }
        }
        // Numbered in order, an empty paragraph no page shows in no list.
        const bool comSecoes = !SecoesDoDocumento::secoes(documento).isEmpty();
        QHash<int, int> contados, primeiros;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
            const int n = lista.value(b.blockNumber(), -1);
            if (n < 0 || (comSecoes && b.length() <= 1 && SecoesDoDocumento::paragrafoSemLugar(b)))
                continue;
            if (!primeiros.contains(n))
                primeiros.insert(n, b.blockNumber());
            m_rotulos.insert(b.blockNumber(), QStringLiteral("§%1 %2").arg(primeiros.value(n)).arg(rotulo(formatos.value(n), ++contados[n])));
        }
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
            if (!m_rotulos.contains(b.blockNumber()))
                m_rotulos.insert(b.blockNumber(), QString());
    }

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
    // A copy of `documento` (copiaDoDocumento), its first paragraph in the list it is an item of
    // (the copy puts it in another list, or in none).
    static std::unique_ptr<QTextDocument> copiaFiel(const QTextDocument *documento)
    {
        std::unique_ptr<QTextDocument> copia = copiaDoDocumento(documento);
        const QTextBlock primeiro = documento->firstBlock(), seu = copia->firstBlock();
        const QTextList *lista = primeiro.textList();
        if (!lista || QTextCursor(primeiro).currentFrame() != documento->rootFrame())
            return copia;
        // The copy's list of the next item of the same list, where there is one.
        QTextList *daCopia = nullptr;
        for (QTextBlock b = primeiro.next(); b.isValid() && !daCopia; b = b.next())
            if (b.textList() == lista)
                daCopia = copia->findBlock(b.position()).textList();
        if (daCopia && seu.textList() == daCopia)
            return copia;
        QTextCursor c(seu);
        if (!daCopia) {
            c.createList(lista->format());
            return copia;
        }
        QTextBlockFormat f = primeiro.blockFormat();
        f.setObjectIndex(daCopia->objectIndex());
        c.setBlockFormat(f);
        return copia;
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
                r.append(QStringLiteral("%1x%2").arg(t->rows()).arg(t->columns())
                         + (t->format().headerRowCount() > 0 ? QStringLiteral(" (%1 repetidas)").arg(t->format().headerRowCount()) : QString()));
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
    // The data of the copied pictures, by name.
    QMap<QString, QVariant> m_imagens;
    // The formats of the paragraphs whose marks the selection held, in the frame or cell where it
    // began.
    QStringList m_marcas;
    // The lists of those paragraphs, by their formats.
    QList<std::optional<QTextListFormat>> m_listasDasMarcas;
    bool m_porMarcas = false;
    std::unique_ptr<QTextDocument> m_esperado;
    // The formats the model's paragraphs (by number) are expected to have after the paste.
    QMap<int, QString> m_formatos;
    // The list each of the model's paragraphs is expected in after the paste, and its label.
    QMap<int, QString> m_rotulos;
};

// Whether a Ctrl+V has anything to put in: the clipboard holds text, HTML, RTF or what an editor of
// the program took. With nothing there (nothing copied yet, or a Ctrl+C with nothing selected, or
// only an empty text) a Ctrl+V is no edit: over a selection too it changes nothing.
inline bool haOQueColar()
{
    const QMimeData *dados = QGuiApplication::clipboard()->mimeData();
    return dados
        && (dados->hasFormat(QStringLiteral("text/rtf")) || dados->hasHtml() || dados->hasFormat(TWPRichText::kFormatoDoTrecho)
            || !dados->text().isEmpty());
}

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

// The places of a list item a paste goes to, and the start of the paragraph after an item (right
// after the list, after its last item).
enum class LugarNaLista { InicioDoItem, MeioDoItem, FimDoItem, DepoisDoItem };
constexpr int kLugaresNaLista = 4;

// A position of `documento` of the kind `lugar` in one of its list items (in cells too), picked by
// `sorteio`: -1 where the document has no list (or no item with letters, for the middle).
inline int lugarNaLista(const QTextDocument *documento, LugarNaLista lugar, const std::function<int(int)> &sorteio)
{
    QList<int> lugares;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        if (!b.textList())
            continue;
        switch (lugar) {
        case LugarNaLista::InicioDoItem:
            lugares.append(b.position());
            break;
        case LugarNaLista::MeioDoItem:
            if (b.length() > 2)
                lugares.append(b.position() + 1 + sorteio(b.length() - 2));
            break;
        case LugarNaLista::FimDoItem:
            lugares.append(b.position() + b.length() - 1);
            break;
        case LugarNaLista::DepoisDoItem:
            if (b.next().isValid())
                lugares.append(b.next().position());
            break;
        }
    }
    return lugares.isEmpty() ? -1 : lugares[sorteio(int(lugares.size()))];
}

// A selection that begins inside the letters of a list item, picked by `sorteio`: some of its
// letters, or (`adiante`) from one of them into the paragraph after it, where one follows in the
// same frame or cell. {-1, -1} where the document has no item with letters.
inline std::pair<int, int> letrasDeUmItem(const QTextDocument *documento, bool adiante, const std::function<int(int)> &sorteio)
{
    QList<QTextBlock> itens;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        if (b.textList() && b.length() > 1)
            itens.append(b);
    if (itens.isEmpty())
        return {-1, -1};
    const QTextBlock b = itens[sorteio(int(itens.size()))];
    const int de = b.position() + sorteio(b.length() - 1);
    const QTextBlock seguinte = b.next();
    if (adiante && seguinte.isValid() && documento->frameAt(seguinte.position()) == documento->frameAt(b.position())
        && QTextCursor(seguinte).currentTable() == nullptr && QTextCursor(b).currentTable() == nullptr)
        return {de, seguinte.position() + sorteio(seguinte.length())};
    return {de, de + 1 + sorteio(b.position() + b.length() - 1 - de)};
}

// Whole paragraphs from a list item with their marks, picked by `sorteio`: the item, the item and
// the paragraph after it, or the paragraph before it and the item (where those lie in the item's
// frame or cell), from the first one's start to the start of the paragraph after the last.
// {-1, -1} where no item has a paragraph of its frame or cell after it.
inline std::pair<int, int> itensInteiros(const QTextDocument *documento, const std::function<int(int)> &sorteio)
{
    QList<QTextBlock> itens;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        if (b.textList() && b.next().isValid() && noMesmoLugarQue(b, b.next()))
            itens.append(b);
    if (itens.isEmpty())
        return {-1, -1};
    const QTextBlock item = itens[sorteio(int(itens.size()))];
    QTextBlock de = item, ate = item.next();
    switch (sorteio(3)) {
    case 1:
        if (const QTextBlock depois = ate.next(); depois.isValid() && noMesmoLugarQue(item, depois))
            ate = depois;
        break;
    case 2:
        if (const QTextBlock antes = item.previous(); antes.isValid() && noMesmoLugarQue(antes, item))
            de = antes;
        break;
    default:
        break;
    }
    return {de.position(), ate.position()};
}
