// Tables: the rows and cells gathered as they are read, and the placing of a table, once it ends,
// with its columns, merges, borders, shading and padding.

#include "RtfLeitura.h"

#include "FormatosExtras.h"

#include <QTextTable>

#include <algorithm>
#include <utility>

using namespace RtfLeituraInterna;

void RtfReader::Leitura::emitirNaTabela(Terminador t)
{
    // A table is gathered row by row and placed in the document once it ends: a document table
    // rebuilds its grid at every change of its rows, so growing it row by row is quadratic.
    Saida &o = saida();
    descarregarVazios(o);
    const int nivel = nivelNaTabela(t);
    fecharAninhadas(o, nivel);
    CelulaLida *celula = celulaAberta(o, nivel);
    if (!celula) {
        o.pendente.clear();
        return;
    }
    const PropsParagrafo &props = estado().par;
    std::shared_ptr<const ParagrafoLido::Item> item;
    if (props.lista > 0 || props.numeracaoAntiga > 0)
        item = std::make_shared<const ParagrafoLido::Item>(ParagrafoLido::Item{props, m_rotuloDoParagrafo});
    // clang-format off
    celula->paragrafos.append(ParagrafoLido{paraOLayout(o, formatoDeBloco(props), o.pendente, estado().car), estado().car,
                                            std::move(o.pendente), {}, std::move(item)});
    // clang-format on
    o.pendente.clear();
    o.primeiroNaCelula = false;
    if (t != Terminador::Celula && t != Terminador::CelulaAninhada)
        return;
    if (nivel > 1) {
        // A cell of a table inside a cell takes its definition when its row ends ("\nestrow").
        ++o.aninhadas[nivel - 2].coluna;
        return;
    }
    if (o.coluna < m_linha.celulas.size())
        celula->definicao = m_linha.celulas[o.coluna];
    ++o.coluna;
    o.primeiroNaCelula = true;
}

int RtfReader::Leitura::nivelNaTabela(Terminador t) const
{
    // "\cell" ends a cell of the body's table, "\nestcell" one of a table inside a cell; a
    // paragraph's own level is "\itap", or 1 for "\intbl" alone.
    if (t == Terminador::Celula)
        return 1;
    const PropsParagrafo &p = m_estados.back().par;
    int nivel = p.nivelDaTabela > 0 ? p.nivelDaTabela : 1;
    if (t == Terminador::CelulaAninhada)
        nivel = qMax(nivel, 2);
    return qMin(nivel, kMaxNiveisDeTabela);
}

CelulaLida *RtfReader::Leitura::celulaAberta(Saida &o, int nivel)
{
    // Rows past the limit of the body's rows are counted and dropped.
    const bool cabeLinha =
        m_saidas.size() > 1 || m_linhas + (o.tabela ? o.tabela->linhas.size() : 0) + o.linhasAninhadas < LimitesDeLeitura::kLinhasDeTabela;
    if (!o.tabela || o.linhaFechada) {
        if (!o.tabela) {
            o.tabela = std::make_unique<TabelaLida>();
            // Right after a paragraph the table follows it directly, with no empty paragraph between.
            o.novoBlocoAntesDaTabela = o.novoBloco;
            o.novoBloco = false;
        }
        o.descartandoLinha = !cabeLinha;
        if (cabeLinha)
            o.tabela->linhas.append(LinhaLida{{}, m_linha});
        else
            ++m_omissoes.linhasDeTabela;
        o.coluna = 0;
        o.linhaFechada = false;
        o.primeiroNaCelula = true;
    }
    if (o.descartandoLinha)
        return nullptr;
    // Past the most cells a row may have, the cells join the last one.
    if (o.coluna >= kMaxColunas) {
        o.coluna = kMaxColunas - 1;
        o.primeiroNaCelula = false;
        ++m_omissoes.celulasJuntadas;
    }
    TabelaLida *tabela = o.tabela.get();
    int coluna = o.coluna;
    // Each level's cell holds the table of the level below it.
    for (int k = 2; k <= nivel; ++k) {
        // The cell of the level above is made here where it was not yet.
        LinhaLida &acima = tabela->linhas.back();
        while (acima.celulas.size() <= coluna)
            acima.celulas.append(CelulaLida());
        if (o.aninhadas.size() < k - 1)
            o.aninhadas.append(Saida::TabelaAninhada());
        Saida::TabelaAninhada &a = o.aninhadas[k - 2];
        if (a.tabela->linhas.isEmpty() || a.linhaFechada) {
            a.descartandoLinha = !cabeLinha;
            if (cabeLinha) {
                a.tabela->linhas.append(LinhaLida());
                ++o.linhasAninhadas;
            } else {
                ++m_omissoes.linhasDeTabela;
            }
            a.coluna = 0;
            a.linhaFechada = false;
        }
        if (a.descartandoLinha)
            return nullptr;
        if (a.coluna >= kMaxColunas) {
            a.coluna = kMaxColunas - 1;
            ++m_omissoes.celulasJuntadas;
        }
        tabela = a.tabela.get();
        coluna = a.coluna;
    }
    LinhaLida &linha = tabela->linhas.back();
    while (linha.celulas.size() <= coluna)
        linha.celulas.append(CelulaLida());
    return &linha.celulas[coluna];
}

void RtfReader::Leitura::fecharAninhadas(Saida &o, int nivel)
{
    while (o.aninhadas.size() > qMax(0, nivel - 1)) {
        const Saida::TabelaAninhada a = o.aninhadas.takeLast();
        // The cell being read at the level above, which the table opened in.
        TabelaLida *acima = o.aninhadas.isEmpty() ? o.tabela.get() : o.aninhadas.back().tabela.get();
        if (a.tabela->linhas.isEmpty() || !acima || acima->linhas.isEmpty())
            continue;
        LinhaLida &linha = acima->linhas.back();
        const int coluna = o.aninhadas.isEmpty() ? o.coluna : o.aninhadas.back().coluna;
        while (linha.celulas.size() <= coluna)
            linha.celulas.append(CelulaLida());
        linha.celulas[coluna].paragrafos.append(ParagrafoLido{{}, {}, {}, a.tabela});
    }
}

QTextTableFormat RtfReader::Leitura::formatoDaTabela(const DefLinha &linha)
{
    QTextTableFormat tf;
    tf.setCellSpacing(0);
    // The room the cells keep at the sides of their text: the row's padding at the left, where it
    // gives one, else its gap. The room above and below is each cell's own (see fecharTabela).
    const int margem = linha.margens[Esquerda].efetiva();
    tf.setCellPadding(px(qBound(0, margem >= 0 && !linha.temGap ? margem : linha.gap, 1440)));
    tf.setBorderCollapse(true);
    int borda = 0;
    for (const Borda &b : linha.bordas)
        borda = qMax(borda, b.efetiva());
    tf.setBorder(px(borda));
    tf.setBorderStyle(borda > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    tf.setAlignment(linha.alinhamento);
    tf.setProperty(RtfComum::kPropriedadeRecuoDaTabela, linha.recuo);
    if (linha.doPrograma)
        tf.setProperty(FormatosExtras::kPropriedadeTabelaDoPrograma, true);
    return tf;
}

void RtfReader::Leitura::formatarCelula(QTextTableCell &celula, const DefCelula &d, const int margens[4], int margemDaTabela) const
{
    bool alguma = false;
    for (const Borda &b : d.bordas)
        alguma = alguma || b.efetiva() > 0;
    bool margemPropria = false;
    for (int lado = 0; lado < 4; ++lado)
        margemPropria = margemPropria || (margens[lado] >= 0 && margens[lado] != margemDaTabela);
    if (!alguma && !d.fundo.isValid() && !margemPropria)
        return;
    QTextTableCellFormat f = celula.format().toTableCellFormat();
    if (alguma) {
        // Each side with its width and its colour ("\brdrcf", black where none is named).
        auto lado = [&](const Borda &b) {
            RtfComum::BordaDaCelula r{px(b.efetiva())};
            if (b.cor > 0 && b.cor < m_cores.size() && m_cores[b.cor].isValid())
                r.cor = m_cores[b.cor];
            return r;
        };
        // clang-format off
        const RtfComum::BordaDaCelula lados[4] = {lado(d.bordas[Cima]), lado(d.bordas[Esquerda]), lado(d.bordas[Baixo]),
                                                  lado(d.bordas[Direita])};
        // clang-format on
        RtfComum::definirBordasDaCelula(f, lados);
    }
    if (d.fundo.isValid())
        f.setBackground(d.fundo);
    if (margemPropria) {
        auto margem = [&](int lado) { return px(margens[lado] >= 0 ? margens[lado] : margemDaTabela); };
        f.setLeftPadding(margem(Esquerda));
        f.setTopPadding(margem(Cima));
        f.setRightPadding(margem(Direita));
        f.setBottomPadding(margem(Baixo));
    }
    celula.setFormat(f);
}

namespace {

// A cell as placed in the table's grid: its columns, the rows it spans and the cells read that
// it holds (more than one where cells were merged).
struct CelulaPosta {
    int inicio = 0;
    int fim = 0;
    int linhas = 1;
    bool coberta = false;
    Mescla vertical = Mescla::Nenhuma;
    QList<const CelulaLida *> lidas;
};

// Whether a cell read holds text, pictures or a table (a merged cell's empty parts add nothing).
bool temConteudo(const CelulaLida &c)
{
    for (const ParagrafoLido &p : c.paragrafos)
        if (!p.trechos.isEmpty() || p.tabela)
            return true;
    return false;
}

} // namespace

void RtfReader::Leitura::fecharTabela()
{
    Saida &o = saida();
    if (!o.tabela)
        return;
    // Tables inside the last cell that no paragraph of the cell followed end with it.
    fecharAninhadas(o, 1);
    const std::unique_ptr<TabelaLida> lida = std::move(o.tabela);
    o.descartandoLinha = false;
    if (lida->linhas.isEmpty()) {
        // A table left out whole: what follows is a paragraph of its own, as it was before it.
        o.novoBloco = o.novoBlocoAntesDaTabela;
        return;
    }
    if (m_saidas.size() == 1)
        m_linhas += lida->linhas.size() + o.linhasAninhadas;
    o.linhasAninhadas = 0;
    const QTextTable *tabela = colocarTabela(o.cursor, *lida);
    // A table that begins a section begins its page: the section's break is not the next
    // paragraph's.
    if (std::exchange(o.quebraDeSecao, false))
        o.quebraDePagina = false;
    o.cursor = tabela->lastCursorPosition();
    o.cursor.movePosition(QTextCursor::NextBlock);
    o.novoBloco = false;
    o.formatarBloco = true;
}

QTextTable *RtfReader::Leitura::colocarTabela(QTextCursor &cursorDaTabela, const TabelaLida &lida)
{
    const DefLinha &primeira = lida.linhas.front().definicao;

    // The table's columns are the cell edges of all its rows: a cell as wide as two cells of
    // another row spans their two columns, and the columns stay in step.
    QList<int> bordas;
    for (const LinhaLida &l : std::as_const(lida.linhas))
        for (const DefCelula &d : l.definicao.celulas)
            bordas.append(d.cellx);
    std::sort(bordas.begin(), bordas.end());
    {
        qsizetype k = 0;
        for (qsizetype i = 0; i < bordas.size(); ++i)
            if (bordas[i] > primeira.recuo && (k == 0 || bordas[i] - bordas[k - 1] > RtfComum::kFolgaDaBorda))
                bordas[k++] = bordas[i];
        bordas.resize(qMin(k, qsizetype(kMaxColunas)));
    }
    auto colunaDaBorda = [&bordas](int cellx) {
        const auto it = std::lower_bound(bordas.cbegin(), bordas.cend(), cellx - RtfComum::kFolgaDaBorda);
        return it == bordas.cend() ? -1 : int(it - bordas.cbegin());
    };

    // Each row's cells placed on the columns; a cell joined to the one before it, or to the one
    // above it, adds its columns or rows and its text to that cell.
    QList<QList<CelulaPosta>> postas(lida.linhas.size());
    QHash<int, QPair<int, int>> abertas; // first column -> (row, index) of a cell spanning rows below it
    int colunas = qMax(1, int(bordas.size()));
    for (int r = 0; r < lida.linhas.size(); ++r) {
        const LinhaLida &l = lida.linhas[r];
        QList<CelulaPosta> &linha = postas[r];
        int proxima = 0;
        for (qsizetype i = 0; i < l.celulas.size(); ++i) {
            const CelulaLida &cel = l.celulas[i];
            const int inicio = qMin(proxima, kMaxColunas - 1);
            int fim = inicio;
            if (i < l.definicao.celulas.size()) {
                const int c = colunaDaBorda(l.definicao.celulas[i].cellx);
                if (c >= 0)
                    fim = qBound(inicio, c, kMaxColunas - 1);
            }
            proxima = fim + 1;
            colunas = qMax(colunas, fim + 1);
            if (inicio == fim && !linha.isEmpty() && linha.back().fim >= inicio) {
                // Past the most columns: the cell joins the last one.
                linha.back().lidas.append(&cel);
                ++m_omissoes.celulasJuntadas;
                continue;
            }
            if (cel.definicao.horizontal == Mescla::Unida && !linha.isEmpty()) {
                linha.back().fim = fim;
                linha.back().lidas.append(&cel);
                continue;
            }
            linha.append(CelulaPosta{inicio, fim, 1, false, cel.definicao.vertical, {&cel}});
        }
        QHash<int, QPair<int, int>> seguem;
        for (int k = 0; k < linha.size(); ++k) {
            CelulaPosta &p = linha[k];
            const auto it = abertas.constFind(p.inicio);
            if (p.vertical == Mescla::Unida && it != abertas.cend()) {
                CelulaPosta &acima = postas[it->first][it->second];
                if (acima.fim == p.fim) {
                    acima.linhas = r - it->first + 1;
                    acima.lidas.append(p.lidas);
                    p.coberta = true;
                    seguem.insert(p.inicio, *it);
                    continue;
                }
            }
            if (p.vertical == Mescla::Primeira)
                seguem.insert(p.inicio, {r, k});
        }
        abertas = std::move(seguem);
    }
    colunas = qBound(1, colunas, kMaxColunas);

    // The widths come from the column edges; a column past them shares what is left.
    QList<QTextLength> larguras;
    int anterior = primeira.recuo;
    for (int i = 0; i < colunas; ++i) {
        QTextLength l(QTextLength::VariableLength, 0);
        if (i < bordas.size()) {
            const int w = bordas[i] - anterior;
            anterior = bordas[i];
            if (w > 0 && w <= 31680)
                l = QTextLength(QTextLength::FixedLength, px(w));
        }
        larguras.append(l);
    }

    // Padding the cells of the table share all round becomes the table's.
    QTextTableFormat tf = formatoDaTabela(primeira);
    int margemComum = -2;
    for (const QList<CelulaPosta> &linha : std::as_const(postas)) {
        for (const CelulaPosta &p : linha) {
            const DefCelula &d = p.lidas.front()->definicao;
            for (const Margem &m : d.margens)
                margemComum = margemComum == -2 || margemComum == m.efetiva() ? m.efetiva() : -1;
        }
    }
    const int margemDaTabela = margemComum >= 0 ? margemComum : ModeloDePagina::pixelsParaTwips(tf.cellPadding());
    if (margemComum >= 0)
        tf.setCellPadding(px(margemComum));
    tf.setColumnWidthConstraints(larguras);
    // The rows at the table's top marked to repeat on each page it goes on to.
    int repetidas = 0;
    while (repetidas < lida.linhas.size() && lida.linhas[repetidas].definicao.repetida)
        ++repetidas;
    if (repetidas > 0)
        tf.setHeaderRowCount(repetidas);
    // The cells are made with the plain paragraph format, which most cells share: only the cells
    // that differ get theirs afterwards. Their marks have no characters' format of their own (the
    // text document makes every cell's with the cell's properties alone, whatever the cursor's
    // format): each cell's first paragraph gets the mark the file gives it. The cursor that places
    // the table goes on in the characters of its first cell.
    QTextCharFormat caracteresDasCelulas = cursorDaTabela.charFormat();
    for (const CelulaLida &c : std::as_const(lida.linhas.front().celulas)) {
        if (!c.paragrafos.isEmpty() && !c.paragrafos.front().tabela) {
            caracteresDasCelulas = c.paragrafos.front().caracteres;
            cursorDaTabela.setCharFormat(caracteresDasCelulas);
            break;
        }
    }
    const QTextBlockFormat blocoDasCelulas;
    QTextTable *tabela = cursorDaTabela.insertTable(int(lida.linhas.size()), colunas, tf);
    for (int r = 0; r < postas.size(); ++r) {
        const DefLinha &definicaoDaLinha = lida.linhas[r].definicao;
        for (const CelulaPosta &p : std::as_const(postas[r])) {
            if (p.coberta)
                continue;
            QTextTableCell celula = tabela->cellAt(r, p.inicio);
            QTextCursor cursor = celula.firstCursorPosition();
            // The paragraph that follows a table inside the cell goes into the block the table
            // leaves after it, which has the table's formats.
            bool primeiroParagrafo = true;
            bool aposTabela = false;
            for (qsizetype k = 0; k < p.lidas.size(); ++k) {
                const CelulaLida &cel = *p.lidas[k];
                if (k > 0 && !temConteudo(cel))
                    continue;
                for (const ParagrafoLido &par : cel.paragrafos) {
                    if (par.tabela) {
                        cursor = colocarTabela(cursor, *par.tabela)->lastCursorPosition();
                        cursor.movePosition(QTextCursor::NextBlock);
                        primeiroParagrafo = aposTabela = true;
                        continue;
                    }
                    if (!primeiroParagrafo) {
                        cursor.insertBlock(par.bloco, par.caracteres);
                    } else {
                        if (aposTabela || par.bloco != blocoDasCelulas)
                            cursor.setBlockFormat(par.bloco);
                        if (aposTabela || par.caracteres != QTextCharFormat())
                            FormatosExtras::definirMarcaDoParagrafo(cursor, par.caracteres);
                    }
                    primeiroParagrafo = aposTabela = false;
                    inserirTrechos(cursor, par.trechos);
                    if (par.item)
                        colocarNaLista(saida(), cursor, par.item->props, par.item->rotulo);
                }
            }
            const DefCelula &d = p.lidas.front()->definicao;
            int margens[4];
            for (int lado = 0; lado < 4; ++lado) {
                margens[lado] = d.margens[lado].efetiva();
                if (margens[lado] < 0 && margemComum < 0)
                    margens[lado] = definicaoDaLinha.margens[lado].efetiva();
            }
            // The gap is room at the sides of the text: above and below it there is only what the
            // row or the cell gives, none where neither does.
            for (const int lado : {Cima, Baixo})
                margens[lado] = qMax(0, margens[lado]);
            formatarCelula(celula, d, margens, margemDaTabela);
        }
    }
    // A merge takes out the marks of the cells it covers, each after the cell before it in the
    // text (in its row, or at the end of the row above): that cell, where it ends with an empty
    // paragraph, gets that paragraph's format from the covered cell's. Each cell's own is given
    // back.
    struct UltimoVazio {
        int linha, coluna;
        QTextBlockFormat bloco;
        QTextCharFormat marca;
    };
    QList<UltimoVazio> vazios;
    bool mescla = false;
    for (int r = 0; r < postas.size(); ++r)
        for (const CelulaPosta &p : std::as_const(postas[r]))
            mescla = mescla || (!p.coberta && (p.fim > p.inicio || p.linhas > 1));
    if (mescla)
        for (int r = 0; r < postas.size(); ++r)
            for (const CelulaPosta &p : std::as_const(postas[r]))
                if (const QTextBlock ultimo = tabela->cellAt(r, p.inicio).lastCursorPosition().block(); !p.coberta && ultimo.length() == 1)
                    vazios.append({r, p.inicio, ultimo.blockFormat(), ultimo.charFormat()});
    for (int r = 0; r < postas.size(); ++r)
        for (const CelulaPosta &p : std::as_const(postas[r]))
            if (!p.coberta && (p.fim > p.inicio || p.linhas > 1))
                tabela->mergeCells(r, p.inicio, p.linhas, p.fim - p.inicio + 1);
    for (const UltimoVazio &v : std::as_const(vazios)) {
        QTextCursor ultimo = tabela->cellAt(v.linha, v.coluna).lastCursorPosition();
        if (ultimo.blockFormat() != v.bloco)
            ultimo.setBlockFormat(v.bloco);
        if (ultimo.block().charFormat() != v.marca)
            FormatosExtras::definirMarcaDoParagrafo(ultimo, v.marca);
    }
    return tabela;
}
