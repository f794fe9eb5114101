#include "RtfWriter.h"

#include "EspacamentoDeLinhas.h"
#include "FormatosExtras.h"
#include "GravacaoSegura.h"
#include "LinhaHorizontal.h"
#include "PaginasDoDocumento.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "SecoesDoDocumento.h"
#include "TextoArquivo.h"
#include "TextoOculto.h"
#include "PercursoDoQuadro.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <QHash>
#include <QSet>

#include <memory>
#include <utility>
#include <vector>

namespace {

int twips(double pixels)
{
    return ModeloDePagina::pixelsParaTwips(pixels);
}

QString familia(const QTextCharFormat &f)
{
    const QStringList familias = f.fontFamilies().toStringList();
    if (!familias.isEmpty() && !familias.front().isEmpty())
        return familias.front();
    return f.stringProperty(QTextFormat::FontFamily);
}

// One writing pass: the tables of fonts and colours are gathered first, then the text written.
class Escrita
{
public:
    Escrita(const QTextDocument *principal, int larguraUtil)
        : m_larguraUtil(larguraUtil)
    {
        m_fontePadrao = principal->defaultFont().family();
        if (m_fontePadrao.isEmpty())
            m_fontePadrao = QStringLiteral("Calibri");
        m_tamanhoPadrao = principal->defaultFont().pointSizeF();
        if (m_tamanhoPadrao <= 0)
            m_tamanhoPadrao = 12;
        m_fontes << m_fontePadrao;
        const double tab = principal->defaultTextOption().tabStopDistance();
        m_tabulacao = tab > 0 ? twips(tab) : 720;
    }

    void recolher(const QTextDocument *doc);
    // The last paragraph of the body written without its mark ("\\par"), and not at all when it
    // is empty: a piece of a document.
    void semMarcaNoUltimoParagrafo() { m_ultimoSemMarca = true; }
    QByteArray cabecalho() const;
    QByteArray corpo(const QTextDocument *doc);
    // The body written at the end of `destino`, without a copy of it.
    void escreverCorpoEm(QByteArray &destino, const QTextDocument *doc);
    // The document's page: the body written next has its sections of pages of their own.
    void usarPaginaDoDocumento(const ModeloDePagina &pagina) { m_paginaDoDocumento = pagina; }

private:
    void escreverCorpo(const QTextDocument *doc, qsizetype inicio);
    void recolherFormato(const QTextCharFormat &f);
    int indiceDaFonte(const QTextCharFormat &f) const;
    int indiceDaCor(const QColor &c) const;
    void recolherTabelas(const QTextFrame *frame);
    void escreverFrame(const QTextFrame *frame);
    // A section of a page of its own: the section before it ends where it begins, and its own
    // ends where it ends.
    void escreverSecao(const QTextFrame *secao);
    // A table `nivel` deep (1 for a table of the body, 2 for one inside its cell...) in a column
    // of `larguraUtil` twips.
    void escreverTabela(const QTextTable *tabela, int nivel, int larguraUtil);
    // The definition of row `r`: its gap, padding, borders, and each cell's edge, merge, borders,
    // shading and padding. `margemComum`: the padding every cell of the table has all round, where
    // they share one (-1 where not).
    QByteArray definicaoDaLinha(const QTextTable *tabela, int r, const QList<int> &larguras, int margemComum);
    void escreverCelula(const QTextTableCell &celula, int nivel, int largura);
    // The paragraphs and the tables inside a cell, in order; the blocks of other frames as paragraphs.
    void juntarPartes(QTextFrame::iterator inicio, int ultima, QList<std::pair<QTextBlock, const QTextTable *>> &partes);
    // `nivel`: 0 for a paragraph of the body, else how deep in tables its cell lies.
    void escreverParagrafo(const QTextBlock &bloco, int nivel, const char *marca);
    void escreverPropsParagrafo(const QTextBlock &bloco);
    void escreverListas(QByteArray &r) const;
    void escreverTrechoDeCampo(const QTextCharFormat &f, QStringView texto);
    void escreverPropsCaractere(const QTextCharFormat &f);
    // The block's own character format, by its index.
    void escreverPropsCaractere(const QTextBlock &bloco);
    void escreverImagem(const QTextImageFormat &f);
    void escreverTrecho(const QTextCharFormat &f, QStringView texto);

    const QTextDocument *m_doc = nullptr;
    int m_larguraUtil;
    QString m_fontePadrao;
    double m_tamanhoPadrao;
    QStringList m_fontes;
    QList<QColor> m_cores;
    // The lists gathered, as values (the list table is written from them), and the number of each
    // list by its address, which holds while the documents being written live.
    QList<QTextListFormat> m_listas;
    QHash<const QTextList *, int> m_numerosDasListas;
    int m_tabulacao = 720;
    QByteArray m_saida;
    bool m_quebraPendente = false;
    // The document's page, for the sections of the body with pages of their own (a body written
    // without its page takes their text alone); whether the document being written has such
    // sections, whether the body wrote anything yet and whether the document's page begins a
    // section at the next thing of the body (after a section's end).
    std::optional<ModeloDePagina> m_paginaDoDocumento;
    bool m_comSecoes = false;
    bool m_corpoComecou = false;
    bool m_secaoDoDocumentoPendente = false;
    // The next thing written begins a section (a section's first, or the first after one): the
    // section's break begins its page, and a break of a paragraph there is none of its own (the
    // readers take it away), so none is written.
    bool m_inicioDeSecao = false;
    bool m_semQuebraAntes = false;
    bool m_ultimoSemMarca = false;

    // Paragraphs mostly share a few formats: the control words of each format of the document
    // being written are made once, by the format's index.
    struct PropsDoBloco {
        QByteArray alinhamento, recuo, direitaETabulacoes, espacamento, nivelDeTitulo;
        // The borders and shading; a horizontal line's paragraph writes its own border instead.
        QByteArray bordasEFundo;
        bool quebraAntes = false, quebraDepois = false;
        // Widow and orphan control ("\widctlpar"; RTF's paragraphs have none unless they say so).
        QByteArray viuvas;
        // All of the above in their order, for the paragraph of no list and no horizontal line.
        QByteArray inteiro;
    };
    const PropsDoBloco &propsDoBloco(const QTextBlock &bloco);
    QHash<int, PropsDoBloco> m_propsDosBlocos;
    // The RTF of an empty paragraph by its formats (block and characters), whether it is in a
    // table and its mark; and whether a page break follows it.
    struct ParagrafoVazio {
        QByteArray rtf;
        bool quebraDepois = false;
    };
    QHash<QPair<quint64, quintptr>, ParagrafoVazio> m_paragrafosVazios;
    QHash<int, QByteArray> m_propsDosCaracteres;
    // The last run of text written: where it ends in the output and its control words. A run
    // right after it with the same control words goes into it: formats that differ only in what
    // RTF does not keep are one run, as they are when the file is read again.
    qsizetype m_fimDoTrecho = -1;
    QByteArray m_propsDoTrecho;
    // Character formats already gathered into the tables, by document.
    QSet<int> m_recolhidos;
    QSet<int> m_blocosRecolhidos;
    // The empty paragraphs before a table that opens a cell, by position: they are not written.
    QSet<int> m_antesDeTabelaNaCelula;
    void recolherCor(const QColor &c);
    void recolherBloco(const QTextBlockFormat &f);

    // Finding a block's own character format searches the document's fragments; gathering looks
    // it up once per block, by the block's fragment, for the writing to use again.
    QHash<const QTextDocument *, std::vector<int>> m_caracteresDosBlocos;
    const std::vector<int> *m_caracteresDoCorpo = nullptr;
    int indiceDeCaractere(const QTextBlock &bloco) const;
    // The list of a block follows from its format.
    QHash<int, const QTextList *> m_listasDosFormatos;
    const QTextList *listaDe(const QTextBlock &bloco);
    // The bookmarks open at this point of the text: a bookmark starts where its name first
    // appears among the text's anchor names and ends where it is gone.
    QStringList m_marcadoresAbertos;
    QSet<QString> m_pontosEscritos;
    void acompanharMarcadores(const QStringList &nomes);
};

void Escrita::recolherCor(const QColor &c)
{
    if (c.isValid() && !m_cores.contains(c))
        m_cores << c;
}

void Escrita::recolherBloco(const QTextBlockFormat &f)
{
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        recolherCor(f.background().color());
    const FormatosExtras::Bordas bordas = FormatosExtras::bordas(f);
    for (const FormatosExtras::Borda &b : bordas.lados)
        if (b.ativa())
            recolherCor(b.cor);
}

void Escrita::recolherFormato(const QTextCharFormat &f)
{
    const QString fam = familia(f);
    if (!fam.isEmpty() && !m_fontes.contains(fam))
        m_fontes << fam;
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
        const QColor c = f.foreground().color();
        if (!m_cores.contains(c))
            m_cores << c;
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
        const QColor c = f.background().color();
        if (!m_cores.contains(c))
            m_cores << c;
    }
}

void Escrita::recolherTabelas(const QTextFrame *frame)
{
    for (QTextFrame *filho : frame->childFrames()) {
        if (const auto *tabela = qobject_cast<const QTextTable *>(filho)) {
            // Only a table with tables in its cells can have a cell a table opens.
            const bool comTabelasDentro = !tabela->childFrames().isEmpty();
            for (int r = 0; r < tabela->rows(); ++r) {
                for (int c = 0; c < tabela->columns(); ++c) {
                    const QTextTableCell cel = tabela->cellAt(r, c);
                    const QTextCharFormat f = cel.format();
                    // A merged cell is seen once, at its first place in the grid.
                    const bool primeiraVez = cel.row() == r && cel.column() == c;
                    if (comTabelasDentro && primeiraVez && RtfComum::paragrafoAntesDaTabelaNaCelula(cel))
                        m_antesDeTabelaNaCelula.insert(cel.firstPosition());
                    if (primeiraVez && f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush
                        && !m_cores.contains(f.background().color()))
                        m_cores << f.background().color();
                    for (int lado = 0; lado < 4; ++lado)
                        if (const RtfComum::BordaDaCelula b = RtfComum::bordaDaCelula(f.toTableCellFormat(), lado);
                            b.largura > 0 && b.cor != Qt::black)
                            recolherCor(b.cor);
                }
            }
        }
        recolherTabelas(filho);
    }
}

void Escrita::recolher(const QTextDocument *doc)
{
    m_recolhidos.clear();
    m_antesDeTabelaNaCelula.clear();
    recolherTabelas(doc->rootFrame());
    m_blocosRecolhidos.clear();
    m_listasDosFormatos.clear();
    std::vector<int> &caracteres = m_caracteresDosBlocos[doc];
    caracteres.assign(size_t(doc->blockCount()) + 1, -1);
    // Blocks in a row mostly share their formats: a format like the last block's was gathered.
    int ultimoBloco = -1, ultimoCaractere = -1;
    // The paragraphs that are not written (the empty one before the document's first table or
    // before a table that opens a cell, those with no place between sections, an empty last one
    // written without its mark) put nothing in the tables: what they alone use would be numbered
    // before what is written, and the tables of the file read again would differ.
    const bool comSecoes = !SecoesDoDocumento::secoes(doc).isEmpty();
    const QTextBlock antesDaTabela = RtfComum::paragrafoAntesDaTabelaInicial(doc->begin()) ? doc->begin() : QTextBlock();
    const QTextBlock ultimoSemMarca = m_ultimoSemMarca && doc->lastBlock().length() <= 1 ? doc->lastBlock() : QTextBlock();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b == antesDaTabela || b == ultimoSemMarca
            || (b.length() <= 1 && !m_antesDeTabelaNaCelula.isEmpty() && m_antesDeTabelaNaCelula.contains(b.position()))
            || (comSecoes && b.length() <= 1 && SecoesDoDocumento::paragrafoSemLugar(b))) {
            ultimoBloco = ultimoCaractere = -1;
            continue;
        }
        const int indiceDoBloco = b.blockFormatIndex();
        const bool mesmoBloco = indiceDoBloco == ultimoBloco;
        if (!mesmoBloco && !m_blocosRecolhidos.contains(indiceDoBloco)) {
            m_blocosRecolhidos.insert(indiceDoBloco);
            recolherBloco(b.blockFormat());
        }
        ultimoBloco = indiceDoBloco;
        const int i = b.charFormatIndex();
        if (const size_t fragmento = size_t(b.fragmentIndex()); fragmento < caracteres.size())
            caracteres[fragmento] = i;
        else {
            caracteres.resize(fragmento * 2 + 1, -1);
            caracteres[fragmento] = i;
        }
        if (i != ultimoCaractere && !m_recolhidos.contains(i)) {
            m_recolhidos.insert(i);
            recolherFormato(b.charFormat());
        }
        ultimoCaractere = i;
        // A list follows from the block's format.
        if (!mesmoBloco)
            if (const QTextList *l = listaDe(b); l && !m_numerosDasListas.contains(l)) {
                m_listas << l->format();
                m_numerosDasListas.insert(l, int(m_listas.size()));
            }
        if (b.length() <= 1)
            continue; // an empty paragraph has no fragments
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            if (m_recolhidos.contains(fragmento.charFormatIndex()))
                continue;
            m_recolhidos.insert(fragmento.charFormatIndex());
            const QTextCharFormat f = fragmento.charFormat();
            recolherFormato(f);
            if (LinhaHorizontal::eh(f) && !m_cores.contains(LinhaHorizontal::cor(f)))
                m_cores << LinhaHorizontal::cor(f);
        }
    }
}

namespace {

// The numbering of a list style in RTF ("\levelnfc"): 23 bullet, 0 decimal, 4 and 3 lower and
// upper letters, 2 and 1 lower and upper roman numerals.
int nfcDoEstilo(QTextListFormat::Style estilo)
{
    switch (estilo) {
    case QTextListFormat::ListDecimal:
        return 0;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperRoman:
        return 1;
    default:
        return 23;
    }
}

// The level's text: what stands before and after its number ("a)", "(1)"), its length first and
// the level's number as the byte of the level, with the position of that byte.
QByteArray textoDoNivel(const QTextListFormat &formato, int nivel)
{
    const QString antes = formato.numberPrefix().left(20), depois = RtfComum::sufixoDaLista(formato).left(20);
    const QByteArray tamanho = QByteArray::number(antes.size() + 1 + depois.size(), 16).rightJustified(2, '0');
    const QByteArray posicao = QByteArray::number(antes.size() + 1, 16).rightJustified(2, '0');
    // A ";" would end the level's text early: it goes as its byte.
    auto escapar = [](const QString &t) { return RtfWriter::escapar(t).replace(";", "\\'3b"); };
    return "{\\leveltext\\'" + tamanho + escapar(antes) + "\\'0" + QByteArray::number(nivel) + escapar(depois) + ";}{\\levelnumbers\\'" + posicao
        + ";}";
}

} // namespace

void Escrita::escreverListas(QByteArray &r) const
{
    // Each list of the document is a list of nine levels, and the override that paragraphs name.
    if (m_listas.isEmpty())
        return;
    r += "{\\*\\listtable";
    for (qsizetype i = 0; i < m_listas.size(); ++i) {
        const QTextListFormat &formato = m_listas[i];
        const int nfc = nfcDoEstilo(formato.style());
        const QByteArray id = QByteArray::number(i + 1);
        // The list's own level starts where the list does.
        const int nivelDaLista = qBound(0, formato.indent() - 1, 8);
        const QByteArray inicio = QByteArray::number(FormatosExtras::inicioDaLista(formato));
        r += "{\\list\\listtemplateid" + id + "\\listhybrid";
        for (int nivel = 0; nivel < 9; ++nivel) {
            const QByteArray recuo = QByteArray::number(FormatosExtras::recuoDoNivel(nivel + 1));
            r += "{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelnfcn" + QByteArray::number(nfc)
                + "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat" + (nivel == nivelDaLista ? inicio : QByteArray("1"))
                + "\\levelspace0\\levelindent0";
            if (nfc == 23)
                r += "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}";
            else
                r += textoDoNivel(formato, nivel);
            r += "\\fi-360\\li" + recuo + "\\lin" + recuo + "}";
        }
        r += "\\listid" + id + "}";
    }
    r += "}{\\*\\listoverridetable";
    for (qsizetype i = 0; i < m_listas.size(); ++i) {
        const QByteArray id = QByteArray::number(i + 1);
        r += "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + id + "}";
    }
    r += "}\r\n";
}

int Escrita::indiceDaFonte(const QTextCharFormat &f) const
{
    const QString fam = familia(f);
    if (fam.isEmpty())
        return 0;
    return qMax(0, int(m_fontes.indexOf(fam)));
}

int Escrita::indiceDaCor(const QColor &c) const
{
    return int(m_cores.indexOf(c)) + 1;
}

QByteArray Escrita::cabecalho() const
{
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl";
    for (qsizetype i = 0; i < m_fontes.size(); ++i) {
        QString nome = m_fontes[i];
        nome.remove(u';');
        r += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + RtfWriter::escapar(nome) + ";}";
    }
    r += "}{\\colortbl ;";
    for (const QColor &c : m_cores)
        r += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" + QByteArray::number(c.blue()) + ';';
    r += "}";
    escreverListas(r);
    r += "\\deftab" + QByteArray::number(m_tabulacao) + "\\viewkind4\\uc1\r\n";
    return r;
}

int Escrita::indiceDeCaractere(const QTextBlock &bloco) const
{
    const size_t fragmento = size_t(bloco.fragmentIndex());
    if (m_caracteresDoCorpo && fragmento < m_caracteresDoCorpo->size() && (*m_caracteresDoCorpo)[fragmento] >= 0)
        return (*m_caracteresDoCorpo)[fragmento];
    return bloco.charFormatIndex();
}

const QTextList *Escrita::listaDe(const QTextBlock &bloco)
{
    const int indice = bloco.blockFormatIndex();
    if (const auto ja = m_listasDosFormatos.constFind(indice); ja != m_listasDosFormatos.constEnd())
        return *ja;
    return *m_listasDosFormatos.insert(indice, bloco.textList());
}

void Escrita::escreverCorpoEm(QByteArray &destino, const QTextDocument *doc)
{
    std::swap(destino, m_saida);
    const qsizetype inicio = m_saida.size();
    escreverCorpo(doc, inicio);
    std::swap(destino, m_saida);
}

QByteArray Escrita::corpo(const QTextDocument *doc)
{
    m_saida.clear();
    escreverCorpo(doc, 0);
    return std::exchange(m_saida, QByteArray());
}

void Escrita::escreverCorpo(const QTextDocument *doc, qsizetype inicio)
{
    m_doc = doc;
    m_listasDosFormatos.clear();
    const auto caracteres = m_caracteresDosBlocos.constFind(doc);
    m_caracteresDoCorpo = caracteres != m_caracteresDosBlocos.constEnd() ? &*caracteres : nullptr;
    // Room for the whole body at once: appending to a buffer that keeps growing costs a copy of
    // everything written so far at each growth, which a document of many short paragraphs feels.
    m_saida.reserve(inicio + doc->characterCount() + qsizetype(doc->blockCount()) * 48);
    m_quebraPendente = false;
    m_propsDosBlocos.clear();
    m_propsDosCaracteres.clear();
    m_paragrafosVazios.clear();
    m_marcadoresAbertos.clear();
    m_pontosEscritos.clear();
    m_corpoComecou = false;
    m_secaoDoDocumentoPendente = false;
    m_inicioDeSecao = false;
    m_semQuebraAntes = false;
    m_fimDoTrecho = -1;
    const QList<QTextFrame *> secoes = SecoesDoDocumento::secoes(doc);
    m_comSecoes = !secoes.isEmpty();
    // A body with sections of pages of their own begins with its first section's page.
    if (m_paginaDoDocumento) {
        if (m_comSecoes) {
            const bool abre = SecoesDoDocumento::paragrafoEntreSecoes(doc->firstBlock());
            const ModeloDePagina primeira = abre ? SecoesDoDocumento::pagina(secoes.front()) : *m_paginaDoDocumento;
            // "\sectd" sets every section word back to its default: the first page apart, which
            // belongs to the first section, is said again.
            m_saida += "\\sectd" + primeira.palavrasDaSecaoRtf().toLatin1()
                + (m_paginaDoDocumento->primeiraPaginaDiferente() ? QByteArray("\\titlepg") : QByteArray()) + "\r\n";
        } else {
            m_paginaDoDocumento.reset();
        }
    }
    escreverFrame(doc->rootFrame());
    m_paginaDoDocumento.reset();
    acompanharMarcadores({});
    m_caracteresDoCorpo = nullptr;
}

void Escrita::acompanharMarcadores(const QStringList &nomes)
{
    if (nomes.isEmpty() && m_marcadoresAbertos.isEmpty())
        return;
    for (qsizetype i = m_marcadoresAbertos.size() - 1; i >= 0; --i) {
        if (!nomes.contains(m_marcadoresAbertos[i])) {
            m_saida += "{\\*\\bkmkend " + RtfWriter::escapar(m_marcadoresAbertos[i]) + '}';
            m_marcadoresAbertos.removeAt(i);
        }
    }
    for (const QString &nome : nomes) {
        if (!nome.isEmpty() && !m_marcadoresAbertos.contains(nome)) {
            m_saida += "{\\*\\bkmkstart " + RtfWriter::escapar(nome) + '}';
            m_marcadoresAbertos.append(nome);
        }
    }
}

void Escrita::escreverFrame(const QTextFrame *frame)
{
    const bool doCorpo = frame == m_doc->rootFrame() && m_paginaDoDocumento;
    auto it = frame->begin();
    // Only a frame's first block can be the empty paragraph before the document's first table:
    // asked of every block, the question (a block's position is a search of the document) would
    // cost a long document more than writing its paragraphs.
    if (!it.atEnd() && !it.currentFrame() && RtfComum::paragrafoAntesDaTabelaInicial(it.currentBlock()))
        ++it;
    for (; PercursoDoQuadro::dentroDe(it, frame->lastPosition()); ++it) {
        QTextFrame *filho = it.currentFrame();
        // A piece of text without the page (a copy to paste) takes a section's text alone.
        if (doCorpo && SecoesDoDocumento::ehSecao(filho)) {
            escreverSecao(filho);
            continue;
        }
        if (!filho && m_comSecoes && SecoesDoDocumento::paragrafoSemLugar(it.currentBlock()))
            continue;
        if (std::exchange(m_inicioDeSecao, false)) {
            m_quebraPendente = false;
            m_semQuebraAntes = !filho;
        }
        if (doCorpo) {
            // The document's page begins again after a section of a page of its own.
            if (m_secaoDoDocumentoPendente)
                m_saida += "\\sect\\sectd" + m_paginaDoDocumento->palavrasDaSecaoRtf().toLatin1() + "\r\n";
            m_secaoDoDocumentoPendente = false;
            m_corpoComecou = true;
        }
        if (auto *tabela = qobject_cast<QTextTable *>(filho))
            escreverTabela(tabela, 1, m_larguraUtil);
        else if (filho)
            escreverFrame(filho);
        else if (const bool ultimo = m_ultimoSemMarca && it.currentBlock() == m_doc->lastBlock(); !ultimo || it.currentBlock().length() > 1)
            escreverParagrafo(it.currentBlock(), 0, ultimo ? "\r\n" : "\\par\r\n");
        m_semQuebraAntes = false;
    }
}

void Escrita::escreverSecao(const QTextFrame *secao)
{
    const QByteArray palavras = SecoesDoDocumento::pagina(secao).palavrasDaSecaoRtf().toLatin1();
    // A section that opens the body has its words where the body begins.
    if (m_corpoComecou)
        m_saida += "\\sect\\sectd" + palavras + "\r\n";
    m_corpoComecou = true;
    m_secaoDoDocumentoPendente = false;
    // Its tables and pictures are placed within its own page's text.
    const int larguraDoDocumento = std::exchange(m_larguraUtil, SecoesDoDocumento::pagina(secao).larguraUtil());
    m_inicioDeSecao = true;
    escreverFrame(secao);
    m_larguraUtil = larguraDoDocumento;
    m_secaoDoDocumentoPendente = true;
    m_inicioDeSecao = true;
}

// A table inside a cell is written as word processors write one: its paragraphs "\itap" tables
// deep, its cells ended by "\nestcell", each row's definition after its cells in
// "{\*\nesttableprops ... \nestrow}", then an empty paragraph that only readers which know no
// such tables read ("\nonesttables").
void Escrita::escreverTabela(const QTextTable *tabela, int nivel, int larguraUtil)
{
    const QTextTableFormat tf = tabela->format();
    const int colunas = tabela->columns();
    // Cell edges: fixed widths as they are, the rest share what is left of the column's width.
    const QList<int> larguras = RtfComum::largurasDasColunas(tf, colunas, larguraUtil);
    const QByteArray paragrafoVazio =
        nivel > 1 ? "\\pard\\intbl\\itap" + QByteArray::number(nivel) + "\\plain\\nestcell" : QByteArray("\\pard\\intbl\\plain\\cell");
    // Padding that every cell has all round is the table's as a reader takes it: it is written as
    // the rows' (a table whose cells all have one of their own other than the table's would be
    // read back with that one for the table's, and written otherwise).
    int margemComum = -2;
    for (int r = 0; r < tabela->rows() && margemComum != -1; ++r)
        for (int c = 0; c < colunas && margemComum != -1; ++c)
            if (const QTextTableCell cel = tabela->cellAt(r, c); cel.row() == r && cel.column() == c)
                for (const int m : RtfComum::margensDaCelula(tf, cel.format().toTableCellFormat()).lados)
                    margemComum = margemComum == -2 || margemComum == m ? m : -1;
    for (int r = 0; r < tabela->rows(); ++r) {
        const QByteArray definicao = definicaoDaLinha(tabela, r, larguras, qMax(-1, margemComum));
        if (nivel == 1)
            m_saida += definicao + "\r\n";
        for (int c = 0; c < colunas; ++c) {
            // A merged cell is written in full in its first cell; the cells joined to it are empty.
            const QTextTableCell cel = tabela->cellAt(r, c);
            if (cel.row() != r || cel.column() != c) {
                m_saida += paragrafoVazio;
                continue;
            }
            // A table inside the cell takes the cell's width between its padding.
            int largura = 0;
            for (int k = c; k < c + cel.columnSpan() && k < colunas; ++k)
                largura += larguras[k];
            const RtfComum::MargensDaCelula margens = RtfComum::margensDaCelula(tf, cel.format().toTableCellFormat());
            escreverCelula(cel, nivel, largura - margens.lados[FormatosExtras::Esquerda] - margens.lados[FormatosExtras::Direita]);
        }
        if (nivel == 1)
            m_saida += "\\row\r\n";
        else
            m_saida += "{\\*\\nesttableprops" + definicao + "\\nestrow}{\\nonesttables\\par}\r\n";
    }
}

QByteArray Escrita::definicaoDaLinha(const QTextTable *tabela, int r, const QList<int> &larguras, int margemComum)
{
    QTextTableFormat tf = tabela->format();
    if (margemComum >= 0)
        tf.setCellPadding(ModeloDePagina::twipsParaPixels(margemComum));
    const int colunas = tabela->columns();
    const int gap = twips(tf.cellPadding());
    const int recuo = RtfComum::recuoDaTabela(tf);
    const int bordaTabela = tf.borderStyle() != QTextFrameFormat::BorderStyle_None ? twips(tf.border()) : 0;
    const Qt::Alignment alinhamento = tf.alignment() & Qt::AlignHorizontal_Mask;

    // The room around the cells' text: at the sides the gap and the row's padding are the table's
    // padding; above and below, the row's padding is the first cell's.
    RtfComum::MargensDaCelula margensDaLinha = RtfComum::margensDaCelula(tf, QTextTableCellFormat());
    {
        const RtfComum::MargensDaCelula primeira = RtfComum::margensDaCelula(tf, tabela->cellAt(0, 0).format().toTableCellFormat());
        margensDaLinha.lados[FormatosExtras::Cima] = primeira.lados[FormatosExtras::Cima];
        margensDaLinha.lados[FormatosExtras::Baixo] = primeira.lados[FormatosExtras::Baixo];
    }
    const int repetidas = qMin(tf.headerRowCount(), tabela->rows());
    QByteArray d;
    d += "\\trowd\\trgaph" + QByteArray::number(gap) + "\\trleft" + QByteArray::number(recuo);
    if (tf.boolProperty(FormatosExtras::kPropriedadeTabelaDoPrograma))
        d += "{\\*\\velmoratabela}";
    if (r < repetidas)
        d += "\\trhdr";
    if (alinhamento == Qt::AlignHCenter || alinhamento == Qt::AlignCenter)
        d += "\\trqc";
    else if (alinhamento == Qt::AlignRight)
        d += "\\trqr";
    for (const auto &[lado, valor] : {std::pair{"l", gap}, std::pair{"t", margensDaLinha.lados[FormatosExtras::Cima]}, std::pair{"r", gap},
                                      std::pair{"b", margensDaLinha.lados[FormatosExtras::Baixo]}})
        d += QByteArray("\\trpaddf") + lado + "3\\trpadd" + lado + QByteArray::number(valor);
    if (bordaTabela > 0)
        for (const char *lado : {"l", "t", "r", "b"})
            d += QByteArray("\\trbrdr") + lado + "\\brdrs\\brdrw" + QByteArray::number(bordaTabela);

    // Every row has a cell per column, so that any reader keeps the columns in step; the cells
    // of a merge are marked as its first cell and the cells joined to it.
    int borda = recuo;
    for (int c = 0; c < colunas; ++c) {
        borda += larguras[c];
        const QTextTableCell cel = tabela->cellAt(r, c);
        const QTextTableCellFormat cf = cel.format().toTableCellFormat();
        if (cel.rowSpan() > 1)
            d += cel.row() == r ? "\\clvmgf" : "\\clvmrg";
        if (cel.columnSpan() > 1)
            d += cel.column() == c ? "\\clmgf" : "\\clmrg";
        // Each side's line with its width and, but for black (a reader's own default), its colour.
        const struct {
            const char *nome;
            int lado;
        } bordas[] = {
            {.nome = "\\clbrdrl", .lado = FormatosExtras::Esquerda},
            {.nome = "\\clbrdrt", .lado = FormatosExtras::Cima},
            {.nome = "\\clbrdrr", .lado = FormatosExtras::Direita},
            {.nome = "\\clbrdrb", .lado = FormatosExtras::Baixo},
        };
        for (const auto &[nome, lado] : bordas) {
            const RtfComum::BordaDaCelula b = RtfComum::bordaDaCelula(cf, lado);
            if (b.largura <= 0)
                continue;
            d += QByteArray(nome) + "\\brdrs\\brdrw" + QByteArray::number(twips(b.largura));
            if (b.cor != Qt::black)
                d += "\\brdrcf" + QByteArray::number(indiceDaCor(b.cor));
        }
        if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush)
            d += "\\clcbpat" + QByteArray::number(indiceDaCor(cf.background().color()));
        // A cell's own padding, all four sides where it differs from the row's on any; Word
        // reads "\clpadl" as the top one and "\clpadt" as the left one.
        const RtfComum::MargensDaCelula margens = RtfComum::margensDaCelula(tf, cf);
        if (margens != margensDaLinha)
            for (const auto &[lado, nome] : {std::pair{FormatosExtras::Cima, "l"}, std::pair{FormatosExtras::Esquerda, "t"},
                                             std::pair{FormatosExtras::Baixo, "b"}, std::pair{FormatosExtras::Direita, "r"}})
                d += QByteArray("\\clpadf") + nome + "3\\clpad" + nome + QByteArray::number(margens.lados[lado]);
        d += "\\cellx" + QByteArray::number(borda);
    }
    return d;
}

void Escrita::juntarPartes(QTextFrame::iterator inicio, int ultima, QList<std::pair<QTextBlock, const QTextTable *>> &partes)
{
    for (auto it = inicio; PercursoDoQuadro::dentroDe(it, ultima); ++it) {
        if (QTextFrame *filho = it.currentFrame()) {
            if (const auto *tabela = qobject_cast<const QTextTable *>(filho))
                partes.append({QTextBlock(), tabela});
            else
                juntarPartes(filho->begin(), filho->lastPosition(), partes);
        } else {
            partes.append({it.currentBlock(), nullptr});
        }
    }
}

void Escrita::escreverCelula(const QTextTableCell &celula, int nivel, int largura)
{
    QList<std::pair<QTextBlock, const QTextTable *>> partes;
    juntarPartes(celula.begin(), celula.lastPosition(), partes);
    if (RtfComum::paragrafoAntesDaTabelaNaCelula(celula))
        partes.removeFirst();
    const char *fim = nivel > 1 ? "\\nestcell" : "\\cell";
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (const QTextTable *tabela = partes[i].second)
            escreverTabela(tabela, nivel + 1, largura);
        else
            escreverParagrafo(partes[i].first, nivel, i + 1 < partes.size() ? "\\par\r\n" : fim);
    }
    // A cell ends with a paragraph: after a table that ends it, an empty one.
    if (partes.isEmpty() || partes.back().second)
        m_saida += QByteArray("\\pard\\intbl") + (nivel > 1 ? "\\itap" + QByteArray::number(nivel) : QByteArray()) + "\\plain" + fim;
}

const Escrita::PropsDoBloco &Escrita::propsDoBloco(const QTextBlock &bloco)
{
    const int indice = bloco.blockFormatIndex();
    if (const auto ja = m_propsDosBlocos.constFind(indice); ja != m_propsDosBlocos.constEnd())
        return *ja;
    const QTextBlockFormat f = bloco.blockFormat();
    PropsDoBloco p;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a == Qt::AlignHCenter || a == Qt::AlignCenter)
        p.alinhamento = "\\qc";
    else if (a == Qt::AlignRight)
        p.alinhamento = "\\qr";
    else if (a == Qt::AlignJustify)
        p.alinhamento = "\\qj";
    else
        p.alinhamento = "\\ql";
    const double esquerda = f.leftMargin() + f.indent() * m_doc->indentWidth();
    if (const int v = twips(esquerda))
        p.recuo += "\\li" + QByteArray::number(v);
    if (const int v = twips(f.textIndent()))
        p.recuo += "\\fi" + QByteArray::number(v);
    if (const int v = twips(f.rightMargin()))
        p.direitaETabulacoes += "\\ri" + QByteArray::number(v);
    const QString guias = FormatosExtras::guias(f);
    const QList<QTextOption::Tab> tabulacoes = FormatosExtras::tabulacoesDoArquivo(f, esquerda);
    for (qsizetype i = 0; i < tabulacoes.size(); ++i) {
        const QTextOption::Tab tab = tabulacoes[i];
        switch (i < guias.size() ? guias[i].unicode() : FormatosExtras::kSemGuia) {
        case u'.':
            p.direitaETabulacoes += "\\tldot";
            break;
        case u'-':
            p.direitaETabulacoes += "\\tlhyph";
            break;
        case u'_':
            p.direitaETabulacoes += "\\tlul";
            break;
        case u'=':
            p.direitaETabulacoes += "\\tlth";
            break;
        case u'm':
            p.direitaETabulacoes += "\\tlmdot";
            break;
        default:
            break;
        }
        if (tab.type == QTextOption::RightTab)
            p.direitaETabulacoes += "\\tqr";
        else if (tab.type == QTextOption::CenterTab)
            p.direitaETabulacoes += "\\tqc";
        else if (tab.type == QTextOption::DelimiterTab)
            p.direitaETabulacoes += "\\tqdec";
        p.direitaETabulacoes += "\\tx" + QByteArray::number(twips(tab.position));
    }
    if (const int v = twips(f.topMargin()))
        p.espacamento += "\\sb" + QByteArray::number(v);
    if (const int v = twips(f.bottomMargin()))
        p.espacamento += "\\sa" + QByteArray::number(v);
    // The paragraph's own spacing, not the distance its lines are laid out with.
    const EspacamentoDeLinhas::Espacamento espaco = EspacamentoDeLinhas::espacamento(f);
    switch (espaco.tipo) {
    case QTextBlockFormat::ProportionalHeight:
        if (espaco.valor > 0 && qRound(espaco.valor) != 100)
            p.espacamento += "\\sl" + QByteArray::number(qRound(espaco.valor * 2.4)) + "\\slmult1";
        break;
    case QTextBlockFormat::MinimumHeight:
        if (const int v = twips(espaco.valor); v > 0)
            p.espacamento += "\\sl" + QByteArray::number(v) + "\\slmult0";
        break;
    case QTextBlockFormat::FixedHeight:
        if (const int v = twips(espaco.valor); v > 0)
            p.espacamento += "\\sl-" + QByteArray::number(v) + "\\slmult0";
        break;
    default:
        break;
    }
    if (const int nivel = f.headingLevel(); nivel >= 1 && nivel <= 9)
        p.nivelDeTitulo = "\\outlinelevel" + QByteArray::number(nivel - 1);
    const FormatosExtras::Bordas bordas = FormatosExtras::bordas(f);
    static constexpr const char *kLados[4] = {"\\brdrt", "\\brdrl", "\\brdrb", "\\brdrr"};
    for (int lado = 0; lado < 4; ++lado) {
        const FormatosExtras::Borda &b = bordas.lados[lado];
        if (!b.ativa())
            continue;
        p.bordasEFundo += kLados[lado];
        switch (b.estilo) {
        case FormatosExtras::EstiloDeBorda::Dupla:
            p.bordasEFundo += "\\brdrdb";
            break;
        case FormatosExtras::EstiloDeBorda::Pontilhada:
            p.bordasEFundo += "\\brdrdot";
            break;
        case FormatosExtras::EstiloDeBorda::Tracejada:
            p.bordasEFundo += "\\brdrdash";
            break;
        case FormatosExtras::EstiloDeBorda::Grossa:
            p.bordasEFundo += "\\brdrth";
            break;
        default:
            p.bordasEFundo += "\\brdrs";
            break;
        }
        if (b.largura > 0)
            p.bordasEFundo += "\\brdrw" + QByteArray::number(b.largura);
        if (b.cor.isValid())
            p.bordasEFundo += "\\brdrcf" + QByteArray::number(indiceDaCor(b.cor));
        if (bordas.espaco > 0)
            p.bordasEFundo += "\\brsp" + QByteArray::number(bordas.espaco);
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        p.bordasEFundo += "\\cbpat" + QByteArray::number(indiceDaCor(f.background().color()));
    if (f.boolProperty(PaginasDoDocumento::kPropriedadeControleDeViuvas))
        p.viuvas = "\\widctlpar";
    p.quebraAntes = (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
    p.quebraDepois = (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) != 0;
    p.inteiro = p.alinhamento + p.recuo + p.direitaETabulacoes + p.bordasEFundo + p.espacamento + p.nivelDeTitulo + p.viuvas;
    return *m_propsDosBlocos.insert(indice, p);
}

void Escrita::escreverPropsParagrafo(const QTextBlock &bloco)
{
    const PropsDoBloco &p = propsDoBloco(bloco);
    // A horizontal line is the paragraph's bottom border.
    QByteArray linha;
    if (bloco.length() > 1) {
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            if (LinhaHorizontal::eh(cf)) {
                linha = "\\brdrb\\brdrs\\brdrw15\\brsp20\\brdrcf" + QByteArray::number(indiceDaCor(LinhaHorizontal::cor(cf)));
                break;
            }
        }
    }
    const QTextList *lista = listaDe(bloco);
    if (!lista && linha.isEmpty()) {
        m_saida += p.inteiro;
    } else {
        m_saida += p.alinhamento;
        if (lista) {
            // A list item: its list, level and the level's indent with its own beside it, the
            // label hanging before it.
            const int nivel = qBound(0, lista->format().indent() - 1, 8);
            const QTextBlockFormat f = bloco.blockFormat();
            m_saida += "\\ls" + QByteArray::number(m_numerosDasListas.value(lista)) + "\\ilvl" + QByteArray::number(nivel) + "\\li"
                + QByteArray::number(FormatosExtras::recuoDoNivel(nivel + 1) + twips(f.leftMargin() + f.indent() * m_doc->indentWidth()))
                + "\\fi-360";
        } else {
            m_saida += p.recuo;
        }
        m_saida += p.direitaETabulacoes;
        m_saida += linha.isEmpty() ? p.bordasEFundo : linha;
        m_saida += p.espacamento;
        m_saida += p.nivelDeTitulo;
        m_saida += p.viuvas;
    }
    if ((p.quebraAntes || m_quebraPendente) && !m_semQuebraAntes)
        m_saida += "\\pagebb";
    m_quebraPendente = p.quebraDepois;
}

void Escrita::escreverPropsCaractere(const QTextBlock &bloco)
{
    const int indice = indiceDeCaractere(bloco);
    auto ja = m_propsDosCaracteres.constFind(indice);
    if (ja == m_propsDosCaracteres.constEnd()) {
        const QByteArray antes = std::exchange(m_saida, QByteArray());
        escreverPropsCaractere(bloco.charFormat());
        ja = m_propsDosCaracteres.insert(indice, std::exchange(m_saida, antes));
    }
    m_saida += *ja;
}

void Escrita::escreverPropsCaractere(const QTextCharFormat &f)
{
    double tamanho = f.fontPointSize();
    if (tamanho <= 0)
        tamanho = m_tamanhoPadrao;
    m_saida += "\\f" + QByteArray::number(indiceDaFonte(f)) + "\\fs" + QByteArray::number(qRound(tamanho * 2));
    if (f.fontWeight() >= QFont::DemiBold)
        m_saida += "\\b";
    if (f.fontItalic())
        m_saida += "\\i";
    if (f.fontUnderline())
        m_saida += FormatosExtras::sublinhadoDuplo(f) ? "\\uldb" : "\\ul";
    if (f.fontCapitalization() == QFont::SmallCaps)
        m_saida += "\\scaps";
    else if (f.fontCapitalization() == QFont::AllUppercase)
        m_saida += "\\caps";
    if (f.hasProperty(QTextFormat::FontLetterSpacing) && f.fontLetterSpacingType() == QFont::AbsoluteSpacing) {
        // Old readers take the quarter points, newer ones the twips.
        const double pontos = f.fontLetterSpacing();
        if (const int tw = qRound(pontos * 20))
            m_saida += "\\expnd" + QByteArray::number(qRound(pontos * 4)) + "\\expndtw" + QByteArray::number(tw);
    }
    if (f.fontStrikeOut())
        m_saida += "\\strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        m_saida += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        m_saida += "\\sub";
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        m_saida += "\\cf" + QByteArray::number(indiceDaCor(f.foreground().color()));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        m_saida += "\\highlight" + QByteArray::number(indiceDaCor(f.background().color()));
}

void Escrita::escreverImagem(const QTextImageFormat &f)
{
    QByteArray tipo;
    const QByteArray dados = RtfComum::dadosDaImagem(m_doc, f.name(), &tipo);
    if (dados.isEmpty())
        return; // a picture whose data the document no longer has
    QBuffer buf;
    buf.setData(dados);
    buf.open(QIODevice::ReadOnly);
    const QSize pixels = QImageReader(&buf).size();
    const double w = f.width() > 0 ? f.width() : pixels.width();
    const double h = f.height() > 0 ? f.height() : pixels.height();
    // A floating picture is a picture shape at the side of the column, the text wrapped around it.
    const QTextFrameFormat::Position lado = RtfComum::ladoDaImagem(m_doc, f);
    // A centred anchored picture is a shape at the middle of the column, one anchored at the right
    // with the lines beside it free a shape at the right: the text above and below them.
    const bool centrada = lado == QTextFrameFormat::InFlow && f.boolProperty(FormatosExtras::kPropriedadeImagemCentrada);
    const bool aDireita = lado == QTextFrameFormat::InFlow && !centrada && f.boolProperty(FormatosExtras::kPropriedadeImagemADireita);
    const bool linhasLivres = centrada || aDireita;
    const bool flutua = lado == QTextFrameFormat::FloatLeft || lado == QTextFrameFormat::FloatRight || linhasLivres;
    const bool direita = lado == QTextFrameFormat::FloatRight || aDireita;
    // The shape's place is given both as its side ("posh") and as its distance from the column's
    // left edge, which is what LibreOffice reads.
    const int esquerda = direita ? qMax(0, m_larguraUtil - twips(w)) : centrada ? qMax(0, (m_larguraUtil - twips(w)) / 2) : 0;
    // The text wraps on both sides ("\shpwrk0") of a picture it runs beside only: with the lines
    // beside the picture free there is no side to name, and LibreOffice, given one, runs the text
    // beside the picture.
    if (flutua)
        m_saida += "{\\shp{\\*\\shpinst\\shpleft" + QByteArray::number(esquerda) + "\\shptop0\\shpright" + QByteArray::number(esquerda + twips(w))
            + "\\shpbottom" + QByteArray::number(twips(h)) + "\\shpfhdr0\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore"
            + QByteArray(linhasLivres ? "\\shpwr1" : "\\shpwr2\\shpwrk0")
            + "\\shpfblwtxt0\\shpz0"
              "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn posh}{\\sv "
            + QByteArray(centrada      ? "2"
                             : direita ? "3"
                                       : "1")
            + "}}{\\sp{\\sn posrelh}{\\sv 2}}{\\sp{\\sn posrelv}{\\sv 2}}{\\sp{\\sn pib}{\\sv ";
    m_saida += "{\\pict" + QByteArray(tipo == "png" ? "\\pngblip" : "\\jpegblip") + "\\picw" + QByteArray::number(pixels.width()) + "\\pich"
        + QByteArray::number(pixels.height()) + "\\picwgoal" + QByteArray::number(twips(w)) + "\\pichgoal" + QByteArray::number(twips(h)) + "\r\n";
    const QByteArray hexa = dados.toHex();
    for (qsizetype i = 0; i < hexa.size(); i += 128)
        m_saida += hexa.mid(i, 128) + "\r\n";
    m_saida += '}';
    if (flutua)
        m_saida += "}}}}";
}

void Escrita::escreverTrechoDeCampo(const QTextCharFormat &f, QStringView texto)
{
    // Page numbers stay fields; a link is a field that keeps its address.
    QByteArray instrucao;
    const QString campo = f.stringProperty(RtfComum::kPropriedadeCampo);
    if (!campo.isEmpty()) {
        instrucao = RtfWriter::escapar(campo) + ' ';
    } else {
        QString endereco = f.anchorHref();
        endereco.replace(u'"', QStringLiteral("%22"));
        instrucao = "HYPERLINK \"" + RtfWriter::escapar(endereco) + "\"";
    }
    m_saida += "{\\field{\\*\\fldinst " + instrucao + "}{\\fldrslt {\\plain";
    escreverPropsCaractere(f);
    m_saida += ' ' + RtfWriter::escapar(texto) + "}}}";
}

void Escrita::escreverTrecho(const QTextCharFormat &f, QStringView texto)
{
    if (f.hasProperty(RtfComum::kPropriedadeCampo) || (f.isAnchor() && !f.anchorHref().isEmpty())) {
        escreverTrechoDeCampo(f, texto);
        return;
    }
    const qsizetype antes = m_saida.size();
    escreverPropsCaractere(f);
    const QByteArray props = m_saida.mid(antes);
    m_saida.truncate(antes);
    if (m_fimDoTrecho == m_saida.size() && props == m_propsDoTrecho) {
        m_saida.chop(1); // the run's closing brace
    } else {
        m_saida += "{\\plain" + props + ' ';
        m_propsDoTrecho = props;
    }
    m_saida += RtfWriter::escapar(texto) + '}';
    m_fimDoTrecho = m_saida.size();
}

void Escrita::escreverParagrafo(const QTextBlock &bloco, int nivel, const char *marca)
{
    // An empty paragraph of no list, with no page break before it, is written as every other
    // empty paragraph of its formats: its RTF is made once.
    const bool vazio = bloco.length() <= 1 && !m_quebraPendente;
    QPair<quint64, quintptr> chaveDoVazio;
    if (vazio) {
        // clang-format off
        chaveDoVazio = {(quint64(quint32(bloco.blockFormatIndex())) << 32) | (quint64(quint32(indiceDeCaractere(bloco))) << 4)
                            | quint64(nivel & 0xF),
                        quintptr(marca)};
        // clang-format on
        if (const auto ja = m_paragrafosVazios.constFind(chaveDoVazio); ja != m_paragrafosVazios.constEnd()) {
            m_saida += ja->rtf;
            m_quebraPendente = ja->quebraDepois;
            return;
        }
    }
    const qsizetype inicio = m_saida.size();
    m_saida += nivel == 0 ? "\\pard" : nivel == 1 ? "\\pard\\intbl" : "\\pard\\intbl\\itap" + QByteArray::number(nivel);
    escreverPropsParagrafo(bloco);
    m_saida += "\\plain";
    escreverPropsCaractere(bloco);
    if (const QTextList *lista = listaDe(bloco)) {
        // The label as text too, for readers that know no lists.
        QString rotulo = FormatosExtras::rotuloDoItem(bloco);
        if (lista->format().style() == QTextListFormat::ListDisc || lista->format().style() == QTextListFormat::ListCircle
            || lista->format().style() == QTextListFormat::ListSquare)
            rotulo = QString(QChar(0x2022));
        m_saida += "{\\listtext\\pard\\plain";
        escreverPropsCaractere(bloco.charFormat());
        m_saida += ' ' + RtfWriter::escapar(rotulo) + "\\tab}";
    }
    if (bloco.length() <= 1) {
        m_saida += marca; // an empty paragraph has no fragments
        if (vazio && !listaDe(bloco) && !propsDoBloco(bloco).quebraAntes)
            m_paragrafosVazios.insert(chaveDoVazio, {m_saida.mid(inicio), m_quebraPendente});
        return;
    }
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QTextCharFormat f = frag.charFormat();
        const QString texto = frag.text();
        QStringList nomes = f.anchorNames();
        const QStringList pontos = RtfComum::marcadoresPontuais(f);
        for (const QString &nome : pontos)
            nomes.removeAll(nome);
        acompanharMarcadores(nomes);
        // A bookmark of a point is written once, before the first character that carries it.
        for (const QString &nome : pontos)
            if (!nome.isEmpty() && !m_pontosEscritos.contains(nome)) {
                m_pontosEscritos.insert(nome);
                m_saida += "{\\*\\bkmkstart " + RtfWriter::escapar(nome) + "}{\\*\\bkmkend " + RtfWriter::escapar(nome) + '}';
            }
        if (f.isImageFormat()) {
            for (int i = 0; i < texto.size(); ++i)
                escreverImagem(f.toImageFormat());
        } else if (LinhaHorizontal::eh(f)) {
            // written as the paragraph's border
        } else if (TextoOculto::ehOculto(f)) {
            // Text typed next to a hidden run may share its format: only the object marks are hidden.
            qsizetype inicio = 0;
            for (qsizetype i = 0; i <= texto.size(); ++i) {
                if (i < texto.size() && texto[i] != QChar::ObjectReplacementCharacter)
                    continue;
                if (i > inicio)
                    escreverTrecho(f, QStringView(texto).mid(inicio, i - inicio));
                if (i < texto.size())
                    m_saida += "{\\v " + RtfWriter::escapar(TextoOculto::texto(f)) + '}';
                inicio = i + 1;
            }
        } else {
            escreverTrecho(f, texto);
        }
    }
    m_saida += marca;
}

} // namespace

QByteArray RtfWriter::escapar(QStringView texto)
{
    QByteArray r;
    r.reserve(texto.size() + 8);
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F) {
            if (u == u'\\' || u == u'{' || u == u'}')
                r += '\\';
            r += char(u);
        } else if (u == u'\t') {
            r += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            r += "\\line ";
        } else if (u == QChar::Nbsp) {
            r += "\\~";
        } else if (u < 0x20 || u == 0x7F || u == QChar::ObjectReplacementCharacter || u == QChar::ParagraphSeparator) {
            // control characters and stray object marks are no text
        } else if (const int b = RtfComum::paraCp1252(c); b >= 0) {
            static const char kHexa[] = "0123456789abcdef";
            r += "\\'";
            r += kHexa[b >> 4];
            r += kHexa[b & 0xF];
        } else {
            r += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return r;
}

QByteArray RtfWriter::escrever(const QTextDocument *documento)
{
    return escreverTudo(documento, std::nullopt);
}

QByteArray RtfWriter::escrever(const QTextDocument *documento, const ModeloDePagina &pagina)
{
    return escreverTudo(documento, pagina);
}

QByteArray RtfWriter::escreverTudo(const QTextDocument *documento, const std::optional<ModeloDePagina> &pagina)
{
    m_erro.clear();
    const ModeloDePagina modelo = pagina.value_or(ModeloDePagina());
    Escrita e(documento, modelo.larguraUtil());
    if (m_semMarcaNoFim)
        e.semMarcaNoUltimoParagrafo();
    e.recolher(documento);

    // The header and footer blocks, each in the group of its pages ("\header", "\headerr",
    // "\headerl", "\headerf" and the footer's), as other word processors read them. The blocks
    // of the last page, of every page but the first and the last and of every page but the last
    // go in groups of our own marked to be skipped ("{\*\velmoraheaderlast ...}"): other word
    // processors show the standard blocks on those pages.
    struct Grupo {
        const char *palavra;
        std::unique_ptr<QTextDocument> documento;
    };
    std::vector<Grupo> grupos;
    if (pagina) {
        for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
            const bool c = parte == ParteDaPagina::Cabecalho;
            const ModeloDePagina::BlocosDoArquivo b = pagina->blocosParaArquivo(parte);
            const std::pair<const char *, const QString *> daParte[] = {
                {c ? "header" : "footer", &b.todas},
                {c ? "headerr" : "footerr", &b.direitas},
                {c ? "headerl" : "footerl", &b.esquerdas},
                {c ? "headerf" : "footerf", &b.primeira},
                {c ? "*\\velmoraheaderlast" : "*\\velmorafooterlast", &b.ultima},
                {c ? "*\\velmoraheaderbutfirstlast" : "*\\velmorafooterbutfirstlast", &b.menosPrimeiraEUltima},
                {c ? "*\\velmoraheaderbutlast" : "*\\velmorafooterbutlast", &b.menosUltima},
            };
            for (const auto &[palavra, rtf] : daParte) {
                if (rtf->isEmpty())
                    continue;
                grupos.push_back({palavra, ModeloDePagina::documentoDoBlocoParaArquivo(*rtf)});
                e.recolher(grupos.back().documento.get());
            }
        }
    }

    QByteArray r = e.cabecalho();
    if (pagina) {
        r += pagina->palavrasRtf().toLatin1() + "\r\n";
        for (const Grupo &g : grupos)
            r += "{\\" + QByteArray(g.palavra) + "\r\n" + e.corpo(g.documento.get()) + "}\r\n";
        e.usarPaginaDoDocumento(*pagina);
    }
    e.escreverCorpoEm(r, documento);
    r += '}';
    return r;
}

bool RtfWriter::gravar(const QString &caminho, const QTextDocument *documento, const ModeloDePagina &pagina)
{
    const QByteArray rtf = escrever(documento, pagina);
    QString erro;
    if (!TextoArquivo::gravarBytes(caminho, rtf, &erro)) {
        m_erro = erro;
        return false;
    }
    return true;
}

bool RtfWriter::gravar(QIODevice *dispositivo, const QTextDocument *documento, const ModeloDePagina &pagina)
{
    const QByteArray rtf = escrever(documento, pagina);
    if (!dispositivo || dispositivo->write(rtf) != rtf.size()) {
        m_erro = dispositivo ? dispositivo->errorString() : QStringLiteral("Sem destino para o RTF.");
        return false;
    }
    return true;
}
