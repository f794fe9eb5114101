// The editor's commands: character and paragraph formatting, tables, symbols, pictures, page
// breaks and horizontal lines, and the default style.

#include "EditorDeLaudos.h"

#include "Dialogos.h"
#include "EspacamentoDeLinhas.h"
#include "GradeDaTabela.h"
#include "LinhaHorizontal.h"
#include "RtfComum.h"
#include "TextoOculto.h"
#include "WPRichText.h"

#include <QAction>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace {

const double kTamanhos[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// One indent level: 720 twips.
constexpr double kNivelDeRecuo = 48.0;
// Grey of the horizontal line: Windows colour value 8421504.
const QColor kCinzaDaLinha(128, 128, 128);

} // namespace

// ---------------------------------------------------------------------------------------------
// Default style.

void TEditorDeLaudos::Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(TWPRichText *Editor)
{
    QFont::insertSubstitution(kFontePadrao, QStringLiteral("Carlito"));
    QFont fonte(kFontePadrao);
    fonte.setPointSizeF(kTamanhoPadrao);
    Editor->document()->setDefaultFont(fonte);
    // Text in the default font is now of another size: its lines are spaced anew.
    EspacamentoDeLinhas::ajustar(Editor->document());
    Editor->setCurrentCharFormat(QTextCharFormat());
}

// ---------------------------------------------------------------------------------------------
// Characters.

void TEditorDeLaudos::mesclarFormato(const QTextCharFormat &formato)
{
    // A selection gets the format; without one, the word at the caret does, as word processors do.
    QTextCursor c = WPRichText1->textCursor();
    // Each command that changes the text is one edit: one undo step, its paragraphs' spacing laid
    // out within it.
    const EspacamentoDeLinhas::Edicao edicao(c);
    if (!c.hasSelection()) {
        QTextCursor palavra = c;
        palavra.select(QTextCursor::WordUnderCursor);
        const bool dentroDaPalavra = palavra.hasSelection() && palavra.selectionStart() < c.position() && palavra.selectionEnd() > c.position();
        if (dentroDaPalavra)
            palavra.mergeCharFormat(formato);
    } else {
        c.mergeCharFormat(formato);
    }
    WPRichText1->mergeCurrentCharFormat(formato);
    refletirFormato();
}

namespace {

// Whether what a toggling command acts on already has what `tem` tells: every character of the
// selection the physician sees (a selection is made bold unless all of it is, whichever end the
// caret is at; hidden text and pictures aside), the cells of a selection of a table's cells being
// what is selected; in a selection of paragraph ends only, every end's mark; with no selection, the
// format at the caret.
bool jaTem(const TWPRichText *texto, const std::function<bool(const QTextCharFormat &)> &tem)
{
    const QTextCursor c = texto->textCursor();
    if (!c.hasSelection())
        return tem(texto->currentCharFormat());
    // The stretches of text the command changes: the selection's, or each selected cell's.
    QList<std::pair<int, int>> trechos;
    if (QTextTable *tabela = c.currentTable(); tabela && c.hasComplexSelection()) {
        int linha = 0, linhas = 0, coluna = 0, colunas = 0;
        c.selectedTableCells(&linha, &linhas, &coluna, &colunas);
        for (int r = linha; r < linha + linhas; ++r)
            for (int k = coluna; k < coluna + colunas; ++k)
                if (const QTextTableCell celula = tabela->cellAt(r, k); celula.row() == r && celula.column() == k)
                    trechos.append({celula.firstPosition(), celula.lastPosition()});
    } else {
        trechos.append({c.selectionStart(), c.selectionEnd()});
    }
    bool algum = false, marcas = true;
    for (const auto &[de, ate] : trechos)
        for (QTextBlock b = texto->document()->findBlock(de); b.isValid() && b.position() < ate; b = b.next()) {
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.position() + f.length() <= de || f.position() >= ate || TextoOculto::ehOculto(f.charFormat()) || f.charFormat().isImageFormat())
                    continue;
                if (!tem(f.charFormat()))
                    return false;
                algum = true;
            }
            // The paragraph's end, when the selection takes it: its mark is the next paragraph's.
            if (const int fim = b.position() + b.length() - 1; fim >= de && fim < ate && b.next().isValid())
                marcas = marcas && tem(b.next().charFormat());
        }
    return algum || marcas;
}

} // namespace

void TEditorDeLaudos::alternarNegrito()
{
    QTextCharFormat f;
    f.setFontWeight(jaTem(WPRichText1, [](const QTextCharFormat &g) { return g.fontWeight() >= QFont::DemiBold; }) ? QFont::Normal : QFont::Bold);
    mesclarFormato(f);
}

void TEditorDeLaudos::alternarItalico()
{
    QTextCharFormat f;
    f.setFontItalic(!jaTem(WPRichText1, [](const QTextCharFormat &g) { return g.fontItalic(); }));
    mesclarFormato(f);
}

void TEditorDeLaudos::alternarSublinhado()
{
    QTextCharFormat f;
    f.setFontUnderline(!jaTem(WPRichText1, [](const QTextCharFormat &g) { return g.fontUnderline(); }));
    mesclarFormato(f);
}

void TEditorDeLaudos::alternarSobrescrito()
{
    QTextCharFormat f;
    const bool ligado = jaTem(WPRichText1, [](const QTextCharFormat &g) { return g.verticalAlignment() == QTextCharFormat::AlignSuperScript; });
    f.setVerticalAlignment(ligado ? QTextCharFormat::AlignNormal : QTextCharFormat::AlignSuperScript);
    mesclarFormato(f);
}

void TEditorDeLaudos::definirFonte(const QString &familia)
{
    if (m_refletindo || familia.trimmed().isEmpty())
        return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{familia.trimmed()});
    mesclarFormato(f);
    WPRichText1->setFocus();
}

void TEditorDeLaudos::definirTamanho(double pontos)
{
    if (m_refletindo || pontos <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(pontos);
    mesclarFormato(f);
    WPRichText1->setFocus();
}

namespace {

double tamanhoAtual(const TWPRichText *e)
{
    const double t = e->currentCharFormat().fontPointSize();
    return t > 0 ? t : e->document()->defaultFont().pointSizeF();
}

} // namespace

void TEditorDeLaudos::aumentarTamanho()
{
    const double atual = tamanhoAtual(WPRichText1);
    for (double t : kTamanhos)
        if (t > atual + 0.01) {
            definirTamanho(t);
            return;
        }
}

void TEditorDeLaudos::diminuirTamanho()
{
    const double atual = tamanhoAtual(WPRichText1);
    for (auto it = std::rbegin(kTamanhos); it != std::rend(kTamanhos); ++it)
        if (*it < atual - 0.01) {
            definirTamanho(*it);
            return;
        }
}

void TEditorDeLaudos::definirCorDoTexto(const QColor &cor)
{
    QTextCharFormat f;
    f.setForeground(cor);
    mesclarFormato(f);
}

// ---------------------------------------------------------------------------------------------
// Paragraphs.

void TEditorDeLaudos::alinhar(Qt::Alignment alinhamento)
{
    QTextBlockFormat f;
    f.setAlignment(alinhamento);
    QTextCursor c = WPRichText1->cursorDosParagrafos();
    // Paragraphs that all have it already: no edit.
    bool muda = false;
    for (QTextBlock b = c.document()->findBlock(c.selectionStart()); !muda && b.isValid() && b.position() <= c.selectionEnd(); b = b.next())
        muda = (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) != (alinhamento & Qt::AlignHorizontal_Mask);
    if (muda) {
        const EspacamentoDeLinhas::Edicao edicao(c);
        c.mergeBlockFormat(f);
    }
    refletirFormato();
}

void TEditorDeLaudos::aumentarRecuo()
{
    mudarRecuo(+1);
}

void TEditorDeLaudos::diminuirRecuo()
{
    mudarRecuo(-1);
}

void TEditorDeLaudos::mudarRecuo(int niveis)
{
    QTextCursor c = WPRichText1->cursorDosParagrafos();
    const EspacamentoDeLinhas::Edicao edicao(c);
    // A list moves a level (never out of its first); other paragraphs move their left margin.
    if (QTextList *lista = c.currentList()) {
        QTextListFormat f = lista->format();
        const int nivel = f.indent() + niveis;
        if (nivel >= 1) {
            f.setIndent(nivel);
            lista->setFormat(f);
        }
        return;
    }
    const int fim = c.selectionEnd();
    QTextCursor b(WPRichText1->document());
    b.setPosition(c.selectionStart());
    for (;;) {
        // A margin already at nothing (or less, from a file) is not taken further left; one that
        // does not change is not set again (the document would record an undo step of nothing).
        QTextBlockFormat f = b.blockFormat();
        const double antes = f.leftMargin();
        const double depois = niveis < 0 ? qMax(qMin(antes, 0.0), antes + niveis * kNivelDeRecuo) : antes + niveis * kNivelDeRecuo;
        if (depois != antes) {
            f.setLeftMargin(depois);
            b.setBlockFormat(f);
        }
        if (b.block().position() + b.block().length() > fim || !b.movePosition(QTextCursor::NextBlock))
            break;
    }
}

void TEditorDeLaudos::alternarMarcadores()
{
    WPRichText1->alternarLista(QTextListFormat::ListDisc);
    refletirFormato();
}

void TEditorDeLaudos::alternarNumeracao()
{
    WPRichText1->alternarLista(QTextListFormat::ListDecimal);
    refletirFormato();
}

// ---------------------------------------------------------------------------------------------
// Tables.

QTextTable *TEditorDeLaudos::tabelaNoCursor() const
{
    return WPRichText1->textCursor().currentTable();
}

bool TEditorDeLaudos::tabelaCabeNoCursor() const
{
    int niveis = 0;
    for (const QTextFrame *quadro = WPRichText1->textCursor().currentFrame(); quadro; quadro = quadro->parentFrame())
        niveis += qobject_cast<const QTextTable *>(quadro) ? 1 : 0;
    if (niveis < LimitesDeLeitura::kNiveisDeTabela)
        return true;
    Dialogos::Informacao(QStringLiteral("Nenhuma tabela foi inserida: as tabelas ficariam umas dentro das outras em mais de %1 níveis, "
                                        "mais do que um laudo guarda.")
                             .arg(LimitesDeLeitura::kNiveisDeTabela));
    return false;
}

namespace {

void bordasNaCelula(QTextTableCell celula, bool ligar)
{
    QTextTableCellFormat f = celula.format().toTableCellFormat();
    const double largura = ligar ? 1.0 : 0.0;
    const auto estilo = ligar ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None;
    f.setLeftBorder(largura);
    f.setTopBorder(largura);
    f.setRightBorder(largura);
    f.setBottomBorder(largura);
    f.setLeftBorderStyle(estilo);
    f.setTopBorderStyle(estilo);
    f.setRightBorderStyle(estilo);
    f.setBottomBorderStyle(estilo);
    f.setBorderBrush(QBrush(Qt::black));
    celula.setFormat(f);
}

bool celulaTemBordas(const QTextTableCell &celula)
{
    const QTextTableCellFormat f = celula.format().toTableCellFormat();
    auto tem = [](double l, QTextFrameFormat::BorderStyle e) { return l > 0 && e != QTextFrameFormat::BorderStyle_None; };
    return tem(f.leftBorder(), f.leftBorderStyle()) || tem(f.topBorder(), f.topBorderStyle()) || tem(f.rightBorder(), f.rightBorderStyle())
        || tem(f.bottomBorder(), f.bottomBorderStyle());
}

// The cells the commands act on: the selected ones, or the caret's.
struct Celulas {
    int linha = 0, linhas = 1, coluna = 0, colunas = 1;
};

Celulas celulasDoCursor(QTextTable *t, const QTextCursor &cursor)
{
    Celulas c;
    if (cursor.hasComplexSelection()) {
        cursor.selectedTableCells(&c.linha, &c.linhas, &c.coluna, &c.colunas);
    } else {
        const QTextTableCell celula = t->cellAt(cursor);
        c.linha = celula.row();
        c.coluna = celula.column();
    }
    return c;
}

} // namespace

bool TEditorDeLaudos::inserirTabela(int linhas, int colunas)
{
    if (linhas < 1 || colunas < 1 || linhas > kMaxLinhas || colunas > kMaxColunas) {
        Dialogos::Informacao(QStringLiteral("Uma tabela pode ter de 1 a %1 linhas e de 1 a %2 colunas.").arg(kMaxLinhas).arg(kMaxColunas));
        return false;
    }
    if (!tabelaCabeNoCursor())
        return false;
    QTextTableFormat tf;
    tf.setCellSpacing(0);
    tf.setCellPadding(4);
    tf.setBorder(0);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tf.setBorderCollapse(true);
    // The columns share the text's width evenly.
    QList<QTextLength> larguras;
    for (int i = 0; i < colunas; ++i)
        larguras << QTextLength(QTextLength::PercentageLength, 100.0 / colunas);
    tf.setColumnWidthConstraints(larguras);
    QTextCursor c = WPRichText1->textCursor();
    QTextTable *t = nullptr;
    {
        const EspacamentoDeLinhas::Edicao edicao(c);
        t = c.insertTable(linhas, colunas, tf);
        for (int r = 0; r < linhas; ++r)
            for (int k = 0; k < colunas; ++k)
                bordasNaCelula(t->cellAt(r, k), true);
    }
    WPRichText1->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    return true;
}

void TEditorDeLaudos::inserirLinha(bool abaixo)
{
    QTextTable *t = tabelaNoCursor();
    if (!t)
        return;
    QTextCursor edicao = WPRichText1->textCursor();
    const QTextTableCell c = t->cellAt(edicao);
    const int nova = abaixo ? c.row() + c.rowSpan() : c.row();
    const EspacamentoDeLinhas::Edicao passo(edicao);
    // The row put in is like the caret's.
    GradeDaTabela::inserirLinhas(t, nova, 1, abaixo ? nova - 1 : nova);
    WPRichText1->ajustarTabelaNaEdicao(t);
}

void TEditorDeLaudos::inserirColuna(bool aDireita)
{
    QTextTable *t = tabelaNoCursor();
    if (!t || t->columns() >= kMaxColunas)
        return;
    QTextCursor edicao = WPRichText1->textCursor();
    const QTextTableCell c = t->cellAt(edicao);
    const int coluna = aDireita ? c.column() + c.columnSpan() : c.column();
    // Columns that share the width evenly keep doing so.
    QTextTableFormat tf = t->format();
    const QList<QTextLength> antes = tf.columnWidthConstraints();
    const EspacamentoDeLinhas::Edicao passo(edicao);
    // The column put in is like the caret's.
    GradeDaTabela::inserirColunas(t, coluna, 1, aDireita ? coluna - 1 : coluna);
    if (!antes.isEmpty() && antes.front().type() == QTextLength::PercentageLength) {
        QList<QTextLength> larguras;
        for (int i = 0; i < t->columns(); ++i)
            larguras << QTextLength(QTextLength::PercentageLength, 100.0 / t->columns());
        tf = t->format();
        tf.setColumnWidthConstraints(larguras);
        t->setFormat(tf);
    }
    WPRichText1->ajustarTabelaNaEdicao(t);
}

void TEditorDeLaudos::excluirLinhas()
{
    QTextTable *t = tabelaNoCursor();
    if (!t)
        return;
    const Celulas c = celulasDoCursor(t, WPRichText1->textCursor());
    const bool tabelaInteira = c.linha == 0 && c.linhas >= t->rows();
    {
        const EspacamentoDeLinhas::Edicao edicao(WPRichText1->textCursor());
        GradeDaTabela::removerLinhas(t, c.linha, c.linhas);
    }
    if (!tabelaInteira)
        WPRichText1->setTextCursor(t->cellAt(qMin(c.linha, t->rows() - 1), c.coluna).firstCursorPosition());
}

void TEditorDeLaudos::excluirColunas()
{
    QTextTable *t = tabelaNoCursor();
    if (!t)
        return;
    const Celulas c = celulasDoCursor(t, WPRichText1->textCursor());
    if (c.coluna == 0 && c.colunas >= t->columns()) {
        const EspacamentoDeLinhas::Edicao edicao(WPRichText1->textCursor());
        GradeDaTabela::removerColunas(t, 0, c.colunas);
        return;
    }
    {
        const EspacamentoDeLinhas::Edicao edicao(WPRichText1->textCursor());
        QTextTableFormat tf = t->format();
        const QList<QTextLength> antes = tf.columnWidthConstraints();
        GradeDaTabela::removerColunas(t, c.coluna, c.colunas);
        if (!antes.isEmpty()) {
            QList<QTextLength> larguras = antes;
            larguras.remove(c.coluna, qMin<qsizetype>(c.colunas, larguras.size() - c.coluna));
            if (larguras.front().type() == QTextLength::PercentageLength)
                for (QTextLength &l : larguras)
                    l = QTextLength(QTextLength::PercentageLength, 100.0 / t->columns());
            tf = t->format();
            tf.setColumnWidthConstraints(larguras);
            t->setFormat(tf);
        }
    }
    WPRichText1->setTextCursor(t->cellAt(c.linha, qMin(c.coluna, t->columns() - 1)).firstCursorPosition());
}

void TEditorDeLaudos::mesclarCelulas()
{
    QTextTable *t = tabelaNoCursor();
    const QTextCursor cursor = WPRichText1->textCursor();
    if (!t || !cursor.hasComplexSelection()) {
        Dialogos::Informacao(QStringLiteral("Selecione as células que deseja mesclar."));
        return;
    }
    const EspacamentoDeLinhas::Edicao edicao(cursor);
    GradeDaTabela::mesclarCelulas(t, cursor);
}

void TEditorDeLaudos::alternarBordas()
{
    QTextTable *t = tabelaNoCursor();
    if (!t)
        return;
    QTextCursor edicao = WPRichText1->textCursor();
    const Celulas c = celulasDoCursor(t, edicao);
    const bool ligar = !celulaTemBordas(t->cellAt(c.linha, c.coluna));
    const EspacamentoDeLinhas::Edicao passo(edicao);
    for (int r = c.linha; r < c.linha + c.linhas; ++r)
        for (int k = c.coluna; k < c.coluna + c.colunas; ++k)
            bordasNaCelula(t->cellAt(r, k), ligar);
}

// ---------------------------------------------------------------------------------------------
// Insert.

const QList<QChar> &TEditorDeLaudos::simbolos()
{
    static const QList<QChar> s = {QChar(0x00B5), QChar(0x00B2), QChar(0x00B3), QChar(0x00B1), QChar(0x00B0),
                                   QChar(0x2265), QChar(0x2264), QChar(0x00D7), QChar(0x00BD)};
    return s;
}

void TEditorDeLaudos::inserirSimbolo(QChar simbolo)
{
    QTextCursor c = WPRichText1->textCursor();
    {
        const EspacamentoDeLinhas::Edicao edicao(c);
        c.insertText(QString(simbolo));
    }
    WPRichText1->setFocus();
}

bool TEditorDeLaudos::inserirImagem(const QString &arquivo)
{
    QImageReader leitor(arquivo);
    leitor.setAutoTransform(true);
    const QByteArray formato = leitor.format();
    const QSize tamanho = leitor.size();
    if ((formato != "png" && formato != "jpeg") || !tamanho.isValid() || tamanho.isEmpty()) {
        Dialogos::Informacao(QStringLiteral("Não foi possível ler a imagem \"%1\".\r\nUse uma imagem PNG ou JPEG.").arg(arquivo));
        return false;
    }
    if (qint64(tamanho.width()) * tamanho.height() > kMaxPixelsDeImagem) {
        Dialogos::Informacao(QStringLiteral("A imagem \"%1\" é grande demais (%2 x %3 pixels).\r\n"
                                            "Reduza-a para no máximo %4 milhões de pixels e tente de novo.")
                                 .arg(arquivo)
                                 .arg(tamanho.width())
                                 .arg(tamanho.height())
                                 .arg(kMaxPixelsDeImagem / 1'000'000));
        return false;
    }
    // Shown no wider than the text; kept at twice that many pixels at most, enough for print.
    const double larguraDoTexto = ModeloDePagina::twipsParaPixels(WPRichText1->pagina().larguraUtil());
    QSizeF exibido = tamanho;
    if (exibido.width() > larguraDoTexto)
        exibido = exibido * (larguraDoTexto / exibido.width());
    const QSize guardado = tamanho.width() > 2 * exibido.width() ? QSizeF(2 * exibido.width(), 2 * exibido.height()).toSize() : tamanho;
    if (guardado != tamanho)
        leitor.setScaledSize(guardado);
    const QImage imagem = leitor.read();
    if (imagem.isNull()) {
        Dialogos::Informacao(QStringLiteral("Não foi possível ler a imagem \"%1\".\r\n%2").arg(arquivo, leitor.errorString()));
        return false;
    }
    QByteArray dados;
    if (guardado == tamanho) {
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly))
            dados = f.readAll();
    }
    if (RtfComum::tipoDaImagem(dados).isEmpty()) {
        QBuffer buf(&dados);
        buf.open(QIODevice::WriteOnly);
        imagem.save(&buf, formato == "jpeg" ? "JPEG" : "PNG", formato == "jpeg" ? 90 : -1);
    }
    const QString nome = QStringLiteral("imagem-") + QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Sha1).toHex().left(20));
    WPRichText1->document()->addResource(QTextDocument::ImageResource, QUrl(nome), dados);
    QTextImageFormat f;
    f.setName(nome);
    f.setWidth(exibido.width());
    f.setHeight(exibido.height());
    QTextCursor c = WPRichText1->textCursor();
    {
        const EspacamentoDeLinhas::Edicao edicao(c);
        c.insertImage(f);
    }
    WPRichText1->setFocus();
    return true;
}

void TEditorDeLaudos::pedirImagem()
{
    Dialogos::PedidoDeArquivo p;
    p.modo = Dialogos::PedidoDeArquivo::Modo::Abrir;
    p.titulo = QStringLiteral("Escolha a imagem que deseja inserir:");
    p.filtro = QStringLiteral("Imagens (*.png *.jpg *.jpeg);;Todos os arquivos (*)");
    if (const std::optional<QString> arquivo = Dialogos::escolherArquivo(p))
        inserirImagem(*arquivo);
}

void TEditorDeLaudos::WPAMovePagebreak1AfterExecute()
{
    // The paragraph is split at the caret and its second part begins a page (RTF's "\page").
    QTextCursor c = WPRichText1->textCursor();
    {
        const EspacamentoDeLinhas::Edicao edicao(c);
        c.removeSelectedText();
        c.insertBlock();
        QTextBlockFormat depois = c.blockFormat();
        depois.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.setBlockFormat(depois);
    }
    WPRichText1->setTextCursor(c);
}

void TEditorDeLaudos::ActionInserirLinhaHorizontalExecute()
{
    InsereLinhaHorizontal(WPRichText1);
}

void TEditorDeLaudos::InsereLinhaHorizontal(TWPRichText *Editor)
{
    QTextCursor c = Editor->textCursor();
    {
        const EspacamentoDeLinhas::Edicao edicao(c);
        c.clearSelection();
        c.movePosition(QTextCursor::EndOfBlock);
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        LinhaHorizontal::registrar(Editor->document());
        LinhaHorizontal::inserir(c, kCinzaDaLinha);
        c.setCharFormat(QTextCharFormat());
    }
    Editor->setTextCursor(c);
}
