#include "FragmentoDaSelecao.h"
#include "GradeDaTabela.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace {

// Whether the character at `posicao` of `documento` is a letter of a paragraph: not a paragraph's
// mark, nor the character a frame (a table, a cell) begins or ends with.
bool letra(const QTextDocument *documento, int posicao)
{
    const char16_t c = documento->characterAt(posicao).unicode();
    return c != QChar::ParagraphSeparator && c != 0xFDD0 && c != 0xFDD1;
}

} // namespace

QTextDocumentFragment fragmentoDaSelecao(const QTextCursor &selecao)
{
    const QTextDocumentFragment fragmento = selecao.selection();
    const QTextDocument *documento = selecao.document();
    if (!documento || !selecao.hasSelection())
        return fragmento;
    if (selecao.hasComplexSelection()) {
        const QTextTable *tabela = selecao.currentTable();
        int linha = 0, linhas = 0, coluna = 0, colunas = 0;
        selecao.selectedTableCells(&linha, &linhas, &coluna, &colunas);
        const int repetidas = std::clamp(tabela->format().headerRowCount() - linha, 0, linhas);
        if (repetidas == tabela->format().headerRowCount())
            return fragmento;
        QTextDocument copia;
        QTextCursor(&copia).insertFragment(fragmento);
        for (QTextFrame *quadro : copia.rootFrame()->childFrames())
            if (auto *copiada = qobject_cast<QTextTable *>(quadro)) {
                QTextTableFormat f = copiada->format();
                f.setHeaderRowCount(repetidas);
                copiada->setFormat(f);
            }
        return QTextDocumentFragment(&copia);
    }
    const int inicio = selecao.selectionStart();
    if (!documento->findBlock(inicio).textList() || !letra(documento, inicio))
        return fragmento;
    QTextDocument copia;
    QTextCursor(&copia).insertFragment(fragmento);
    const QTextBlock primeiro = copia.firstBlock(), segundo = primeiro.next();
    // The paragraph of no list before the item's letters (the fragment's first paragraph, empty):
    // the letters go into it, which keeps its formats.
    QTextBlockFormat formato = primeiro.blockFormat();
    const QTextCharFormat marca = primeiro.charFormat();
    QTextCursor c(primeiro);
    if (primeiro.length() == 1 && !primeiro.textList() && segundo.isValid() && segundo.textList()) {
        // (Its mark may carry the format of the cell the letters lie in, which deleteChar refuses.)
        c.setPosition(segundo.position(), QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    formato.clearProperty(QTextFormat::ObjectIndex);
    if (c.blockFormat() != formato)
        c.setBlockFormat(formato);
    if (c.block().charFormat() != marca)
        c.setBlockCharFormat(marca);
    return QTextDocumentFragment(&copia);
}

QTextDocumentFragment fragmentoDasLinhas(const QTextTable *tabela, int linha, int linhas)
{
    // The table whole, as the text document copies a selection that holds it, and the other rows
    // taken out as the editor takes rows out.
    QTextCursor toda(tabela->document());
    toda.setPosition(tabela->firstPosition() - 1);
    toda.setPosition(tabela->lastPosition() + 1, QTextCursor::KeepAnchor);
    QTextDocument copia;
    QTextCursor(&copia).insertFragment(toda.selection());
    QTextTable *copiada = nullptr;
    for (QTextFrame *quadro : copia.rootFrame()->childFrames())
        if ((copiada = qobject_cast<QTextTable *>(quadro)))
            break;
    if (!copiada)
        return QTextDocumentFragment(&copia);
    const int repetidas = std::clamp(tabela->format().headerRowCount() - linha, 0, linhas);
    GradeDaTabela::removerLinhas(copiada, linha + linhas, copiada->rows() - linha - linhas);
    GradeDaTabela::removerLinhas(copiada, 0, linha);
    QTextTableFormat f = copiada->format();
    f.setHeaderRowCount(repetidas);
    f.clearColumnWidthConstraints();
    copiada->setFormat(f);
    return QTextDocumentFragment(&copia);
}
