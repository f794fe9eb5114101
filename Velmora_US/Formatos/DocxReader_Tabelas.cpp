// Tables: their properties, rows and cells, the borders and padding each cell shows once the
// table's and its style's are laid under its own, and the placing of a table in a document.

#include "DocxLeitura.h"
#include "FormatosExtras.h"

#include <QTextDocument>
#include <QTextTable>

namespace DocxLeituraInterna {

void lerBordas(QXmlStreamReader &x, BordaLida *destino, int n)
{
    while (x.readNextStartElement()) {
        const QStringView lado = x.qualifiedName();
        const QStringView v = x.attributes().value(QLatin1String("w:val"));
        const int i = lado == u"w:top"                ? 0
            : lado == u"w:left" || lado == u"w:start" ? 1
            : lado == u"w:bottom"                     ? 2
            : lado == u"w:right" || lado == u"w:end"  ? 3
            : lado == u"w:insideH"                    ? 4
            : lado == u"w:insideV"                    ? 5
                                                      : -1;
        if (i >= 0 && i < n && !v.isEmpty()) {
            BordaLida &b = destino[i];
            b.estado = v == u"nil" || v == u"none" ? 0 : 1;
            bool ok = false;
            const int oitavos = x.attributes().value(QLatin1String("w:sz")).toInt(&ok);
            b.oitavos = ok && oitavos > 0 ? qBound(2, oitavos, 96) : 0;
            const QStringView cor = x.attributes().value(QLatin1String("w:color"));
            b.cor = cor != u"auto" ? QColor(u'#' + cor.toString()) : QColor();
        }
        x.skipCurrentElement();
    }
}

void lerMargens(QXmlStreamReader &x, int destino[4])
{
    while (x.readNextStartElement()) {
        const QStringView lado = x.qualifiedName();
        const auto a = x.attributes();
        const int i = lado == u"w:top"                ? 0
            : lado == u"w:left" || lado == u"w:start" ? 1
            : lado == u"w:bottom"                     ? 2
            : lado == u"w:right" || lado == u"w:end"  ? 3
                                                      : -1;
        const QStringView tipo = a.value(QLatin1String("w:type"));
        bool ok = false;
        const int v = a.value(QLatin1String("w:w")).toInt(&ok);
        if (i >= 0 && tipo == u"nil")
            destino[i] = 0;
        else if (i >= 0 && ok && (tipo.isEmpty() || tipo == u"dxa"))
            destino[i] = qBound(0, v, 1440);
        x.skipCurrentElement();
    }
}

void LeitorDeParte::tabela(Tabela &t, int profundidade)
{
    while (m_x.readNextStartElement()) {
        const QStringView n = m_x.qualifiedName();
        if (n == u"w:tblPr") {
            while (m_x.readNextStartElement()) {
                const auto a = m_x.attributes();
                if (m_x.qualifiedName() == u"w:jc") {
                    const QStringView v = a.value(QLatin1String("w:val"));
                    t.alinhamento = v == u"center" ? Qt::AlignHCenter : v == u"right" || v == u"end" ? Qt::AlignRight : Qt::AlignLeft;
                } else if (m_x.qualifiedName() == u"w:tblInd") {
                    t.recuo = qBound(-31680, inteiro(a, "w:w"), 31680);
                } else if (m_x.qualifiedName() == u"w:tblStyle") {
                    t.estilo = a.value(QLatin1String("w:val")).toString();
                } else if (m_x.qualifiedName() == u"w:tblLook") {
                    bool ok = false;
                    const int bits = a.value(QLatin1String("w:val")).toInt(&ok, 16);
                    t.primeiraLinha = a.hasAttribute(QLatin1String("w:firstRow")) ? ligadoEm(a, "w:firstRow") : ok && (bits & 0x0020);
                } else if (m_x.qualifiedName() == u"w:tblBorders") {
                    lerBordas(m_x, t.bordas, 6);
                    continue;
                } else if (m_x.qualifiedName() == u"w:tblCellMar") {
                    lerMargens(m_x, t.margens);
                    continue;
                }
                m_x.skipCurrentElement();
            }
        } else if (n == u"w:tblGrid") {
            while (m_x.readNextStartElement()) {
                if (m_x.qualifiedName() == u"w:gridCol" && t.grade.size() < LimitesDeLeitura::kColunasDeTabela)
                    t.grade.append(qBound(0, inteiro(m_x.attributes(), "w:w"), 31680));
                m_x.skipCurrentElement();
            }
        } else if (n == u"w:tr") {
            if (m_limites && m_linhas >= LimitesDeLeitura::kLinhasDeTabela) {
                // Past the limit of rows, a row is counted as left out and skipped unread.
                ++m_limites->linhasDeTabela;
                m_x.skipCurrentElement();
                continue;
            }
            ++m_linhas;
            QList<Celula> linha;
            bool repetida = false;
            while (m_x.readNextStartElement()) {
                if (m_x.qualifiedName() == u"w:tc" && linha.size() < LimitesDeLeitura::kColunasDeTabela) {
                    linha.append(celula(profundidade));
                } else if (m_x.qualifiedName() == u"w:trPr") {
                    while (m_x.readNextStartElement()) {
                        if (m_x.qualifiedName() == u"w:tblHeader")
                            repetida = ligado(m_x.attributes());
                        m_x.skipCurrentElement();
                    }
                } else {
                    m_x.skipCurrentElement();
                }
            }
            if (repetida && t.repetidas == t.linhas.size())
                ++t.repetidas;
            t.linhas.append(std::move(linha));
        } else {
            m_x.skipCurrentElement();
        }
    }
    resolverBordas(t);
    resolverMargens(t);
}

void LeitorDeParte::resolverMargens(Tabela &t) const
{
    const Estilos::EstiloDeTabela estilo = m_estilos ? m_estilos->estiloDeTabela(t.estilo) : Estilos::EstiloDeTabela();
    for (int lado = 0; lado < 4; ++lado)
        if (t.margens[lado] < 0)
            t.margens[lado] = estilo.margens[lado] >= 0 ? estilo.margens[lado] : lado % 2 == 1 ? 108 : 0;
}

void LeitorDeParte::resolverBordas(Tabela &t) const
{
    const Estilos::EstiloDeTabela estilo = m_estilos ? m_estilos->estiloDeTabela(t.estilo) : Estilos::EstiloDeTabela();
    BordaLida daTabela[6];
    for (int i = 0; i < 6; ++i)
        daTabela[i] = t.bordas[i].estado >= 0 ? t.bordas[i] : estilo.bordas[i];
    int colunas = 0;
    for (const QList<Celula> &l : std::as_const(t.linhas)) {
        int n = 0;
        for (const Celula &c : l)
            n += c.colunas;
        colunas = qMax(colunas, n);
    }
    colunas = qMax(colunas, int(t.grade.size()));
    for (qsizetype r = 0; r < t.linhas.size(); ++r) {
        int coluna = 0;
        for (Celula &c : t.linhas[r]) {
            const bool borda[4] = {r == 0, coluna == 0, r == t.linhas.size() - 1, coluna + c.colunas >= colunas};
            for (int lado = 0; lado < 4; ++lado) {
                BordaLida v = c.proprias[lado];
                if (v.estado < 0 && r == 0 && t.primeiraLinha)
                    v = estilo.primeiraLinha[lado];
                if (v.estado < 0)
                    v = daTabela[borda[lado] ? lado : lado % 2 == 0 ? 4 : 5];
                c.bordas[lado] = v;
            }
            coluna += c.colunas;
        }
    }
}

Celula LeitorDeParte::celula(int profundidade)
{
    Celula c;
    while (m_x.readNextStartElement()) {
        const QStringView n = m_x.qualifiedName();
        if (n == u"w:tcPr") {
            while (m_x.readNextStartElement()) {
                const auto a = m_x.attributes();
                const QStringView m = m_x.qualifiedName();
                if (m == u"w:gridSpan") {
                    c.colunas = qBound(1, inteiro(a, "w:val", 1), LimitesDeLeitura::kColunasDeTabela);
                } else if (m == u"w:vMerge") {
                    c.mescla = a.value(QLatin1String("w:val")) == u"restart" ? 1 : 2;
                } else if (m == u"w:shd") {
                    const QStringView fill = a.value(QLatin1String("w:fill"));
                    const QColor cor(u'#' + fill.toString());
                    if (fill != u"auto" && cor.isValid())
                        c.fundo = cor;
                } else if (m == u"w:tcMar") {
                    lerMargens(m_x, c.margens);
                    continue;
                } else if (m == u"w:tcBorders") {
                    lerBordas(m_x, c.proprias, 4);
                    continue;
                }
                m_x.skipCurrentElement();
            }
        } else if (n == u"w:p") {
            if (cabeParagrafo())
                paragrafo(c.itens, profundidade);
        } else if (n == u"w:tbl") {
            // A table inside a cell stays a table, in its place among the cell's paragraphs.
            if (profundidade >= DocxReader::kMaxTabelasAninhadas) {
                nota(QStringLiteral("tabelas aninhadas fundo demais"));
                m_x.skipCurrentElement();
                continue;
            }
            Item item;
            item.tabela = std::make_shared<Tabela>();
            tabela(*item.tabela, profundidade + 1);
            c.itens.append(std::move(item));
        } else {
            m_x.skipCurrentElement();
        }
    }
    return c;
}

void Montagem::tabela(const Tabela &t)
{
    if (t.linhas.isEmpty())
        return;
    m_primeiro = false;
    const QTextTable *tabela = colocarTabela(m_cursor, t);
    m_cursor = tabela->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_aposTabela = true;
}

QTextTable *Montagem::colocarTabela(QTextCursor &cursor, const Tabela &t)
{
    int colunas = 0;
    for (const QList<Celula> &l : t.linhas) {
        int n = 0;
        for (const Celula &c : l)
            n += c.colunas;
        colunas = qMax(colunas, n);
    }
    colunas = qBound(1, qMax(colunas, int(t.grade.size())), LimitesDeLeitura::kColunasDeTabela);
    const int linhas = int(t.linhas.size());
    const QTextTableFormat tf = formatoDaTabela(t, colunas);
    QTextTable *tabela = cursor.insertTable(linhas, colunas, tf);
    struct Mescla {
        int linha, coluna, colunas, linhas;
    };
    QList<Mescla> mesclas;
    QList<int> inicioVertical(colunas, -1);
    for (int r = 0; r < linhas; ++r) {
        int coluna = 0;
        for (const Celula &c : t.linhas[r]) {
            if (coluna >= colunas)
                break;
            const int span = qMin(c.colunas, colunas - coluna);
            if (c.mescla == 2 && inicioVertical[coluna] >= 0) {
                // The cell continues the one above, when as wide: it grows, and this one stays empty.
                Mescla *acima = nullptr;
                for (Mescla &m : mesclas)
                    if (m.coluna == coluna && m.linha == inicioVertical[coluna])
                        acima = &m;
                if (acima && acima->colunas == span) {
                    acima->linhas = r - acima->linha + 1;
                    coluna += span;
                    continue;
                }
            }
            QTextTableCell celula = tabela->cellAt(r, coluna);
            conteudoDaCelula(celula, c);
            formatarCelula(celula, c, t);
            for (int k = coluna; k < coluna + span; ++k)
                inicioVertical[k] = -1;
            inicioVertical[coluna] = c.mescla == 1 ? r : -1;
            if (span > 1 || c.mescla == 1)
                mesclas.append({r, coluna, span, 1});
            coluna += span;
        }
    }
    for (const Mescla &m : std::as_const(mesclas))
        if (m.colunas > 1 || m.linhas > 1)
            tabela->mergeCells(m.linha, m.coluna, m.linhas, m.colunas);
    return tabela;
}

QTextTableFormat Montagem::formatoDaTabela(const Tabela &t, int colunas)
{
    QTextTableFormat tf;
    tf.setCellSpacing(0);
    // The table's padding is its cells' at the left; a cell whose other sides differ says so.
    tf.setCellPadding(px(t.margens[1]));
    tf.setBorder(0);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tf.setBorderCollapse(true);
    tf.setAlignment(t.alinhamento);
    tf.setProperty(RtfComum::kPropriedadeRecuoDaTabela, t.recuo);
    if (t.repetidas > 0)
        tf.setHeaderRowCount(t.repetidas);
    QList<QTextLength> larguras;
    for (int i = 0; i < colunas; ++i)
        larguras << (i < t.grade.size() && t.grade[i] > 0 ? QTextLength(QTextLength::FixedLength, px(t.grade[i]))
                                                          : QTextLength(QTextLength::VariableLength, 0));
    tf.setColumnWidthConstraints(larguras);
    return tf;
}

void Montagem::conteudoDaCelula(const QTextTableCell &celula, const Celula &c)
{
    QTextCursor cc = celula.firstCursorPosition();
    // The cursor's block takes the next paragraph: the cell's first, and the one a table inside
    // the cell leaves after it.
    bool blocoLivre = true;
    for (const Item &item : c.itens) {
        if (item.tabela) {
            if (item.tabela->linhas.isEmpty())
                continue;
            cc = colocarTabela(cc, *item.tabela)->lastCursorPosition();
            cc.movePosition(QTextCursor::NextBlock);
            blocoLivre = true;
            continue;
        }
        const Paragrafo &p = item.paragrafo;
        const Numeracao *numeracao = numeracaoDaLista(p);
        const QTextBlockFormat bloco = paraOLayout(cc.document(), formatoDoItem(p, numeracao), p);
        if (!blocoLivre) {
            cc.insertBlock(bloco, p.caracteres);
        } else {
            cc.setBlockFormat(bloco);
            FormatosExtras::definirMarcaDoParagrafo(cc, p.caracteres);
        }
        blocoLivre = false;
        inserirTrechos(cc, p.trechos);
        if (numeracao)
            colocarNaLista(cc, *numeracao, p);
    }
}

void Montagem::formatarCelula(QTextTableCell &celula, const Celula &c, const Tabela &t)
{
    int margens[4];
    bool margemPropria = false;
    for (int lado = 0; lado < 4; ++lado) {
        margens[lado] = c.margens[lado] >= 0 ? c.margens[lado] : t.margens[lado];
        margemPropria = margemPropria || margens[lado] != t.margens[1];
    }
    if (c.fundo.isValid() || margemPropria) {
        QTextTableCellFormat f = celula.format().toTableCellFormat();
        if (c.fundo.isValid())
            f.setBackground(c.fundo);
        if (margemPropria) {
            auto margem = [&](int lado) { return px(margens[lado]); };
            f.setTopPadding(margem(0));
            f.setLeftPadding(margem(1));
            f.setBottomPadding(margem(2));
            f.setRightPadding(margem(3));
        }
        celula.setFormat(f);
    }
    if (c.bordas[0].estado > 0 || c.bordas[1].estado > 0 || c.bordas[2].estado > 0 || c.bordas[3].estado > 0) {
        // Each line as wide as it says (eighths of a point, 6 a pixel; a pixel where it
        // does not say) and of its colour (black for "auto").
        RtfComum::BordaDaCelula lados[4];
        for (int lado = 0; lado < 4; ++lado) {
            const BordaLida &b = c.bordas[lado];
            if (b.estado > 0)
                lados[lado] = {b.oitavos > 0 ? b.oitavos / 6.0 : 1.0, b.cor.isValid() ? b.cor : QColor(Qt::black)};
        }
        QTextTableCellFormat f = celula.format().toTableCellFormat();
        RtfComum::definirBordasDaCelula(f, lados);
        celula.setFormat(f);
    }
}

} // namespace DocxLeituraInterna
