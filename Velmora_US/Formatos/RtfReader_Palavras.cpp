// The control words the reader acts on and their handlers.

#include "RtfLeitura.h"

#include "FormatosExtras.h"
#include "RtfComum.h"

#include <algorithm>

using namespace RtfLeituraInterna;

// ---------------------------------------------------------------------------------------------
// Handler table: exactly the control words we act on, matched without regard to letter case.

const std::vector<RtfReader::Leitura::Entrada> &RtfReader::Leitura::tabela()
{
    using L = Leitura;
    static const std::vector<Entrada> t = [] {
        std::vector<Entrada> v = {
            // destinations
            {u"fonttbl", &L::hDestino, int(Destino::Fontes), true},
            {u"colortbl", &L::hDestino, int(Destino::Cores), true},
            {u"pict", &L::hDestino, int(Destino::Imagem), true},
            {u"header", &L::hCabecalho, 0, true},
            {u"headerr", &L::hCabecalho, 1, true},
            {u"headerl", &L::hCabecalho, 2, true},
            {u"headerf", &L::hCabecalho, 3, true},
            {u"footer", &L::hCabecalho, 7, true},
            {u"footerr", &L::hCabecalho, 8, true},
            {u"footerl", &L::hCabecalho, 9, true},
            {u"footerf", &L::hCabecalho, 10, true},
            // our own groups, for the ranges that need the page count
            {u"velmoraheaderlast", &L::hCabecalho, 4, true},
            {u"velmoraheaderbutfirstlast", &L::hCabecalho, 5, true},
            {u"velmoraheaderbutlast", &L::hCabecalho, 6, true},
            {u"velmorafooterlast", &L::hCabecalho, 11, true},
            {u"velmorafooterbutfirstlast", &L::hCabecalho, 12, true},
            {u"velmorafooterbutlast", &L::hCabecalho, 13, true},
            {u"titlepg", &L::hFaixaDePaginas, 0, false},
            {u"facingp", &L::hFaixaDePaginas, 1, false},
            {u"stylesheet", &L::hIgnorarGrupo, 0, true},
            {u"info", &L::hIgnorarGrupo, 0, true},
            {u"listtable", &L::hDestino, int(Destino::Listas), true},
            {u"listoverridetable", &L::hDestino, int(Destino::Sobreposicoes), true},
            {u"listtext", &L::hTextoDeNumeracao, 1, true},
            {u"pntext", &L::hTextoDeNumeracao, 1, true},
            {u"leveltext", &L::hTextoDeNumeracao, 0, true},
            {u"levelnumbers", &L::hIgnorarGrupo, 0, true},
            {u"pntxta", &L::hTextoDeNumeracao, 2, true},
            {u"pntxtb", &L::hTextoDeNumeracao, 3, true},
            {u"pn", &L::hDestino, int(Destino::NumeracaoAntiga), true},
            {u"fldinst", &L::hDestino, int(Destino::Instrucao), true},
            {u"fldrslt", &L::hFldrslt, 0, true},
            {u"shppict", &L::hNada, 0, true},
            {u"shprslt", &L::hIgnorarGrupo, 0, true},
            {u"shptxt", &L::hNaoMantido, OmissoesDaLeitura::CaixasDeTexto, true},
            {u"do", &L::hNaoMantido, OmissoesDaLeitura::Desenhos, true},
            {u"revtbl", &L::hIgnorarGrupo, 0, true},
            {u"rsidtbl", &L::hIgnorarGrupo, 0, true},
            {u"filetbl", &L::hIgnorarGrupo, 0, true},
            {u"generator", &L::hIgnorarGrupo, 0, true},
            {u"footnote", &L::hNota, 0, true},
            {u"chftn", &L::hMarcaDeNota, 0, false},
            {u"ftnalt", &L::hNotaDeFim, 0, false},
            {u"ftnnar", &L::hNumeracaoDasNotas, 0, false},
            {u"ftnnalc", &L::hNumeracaoDasNotas, 1, false},
            {u"ftnnauc", &L::hNumeracaoDasNotas, 2, false},
            {u"ftnnrlc", &L::hNumeracaoDasNotas, 3, false},
            {u"ftnnruc", &L::hNumeracaoDasNotas, 4, false},
            {u"ftnnchi", &L::hNumeracaoDasNotas, 5, false},
            {u"ftnstart", &L::hNumeracaoDasNotas, 9, false},
            {u"sftnnar", &L::hNumeracaoDasNotas, 0, false},
            {u"sftnnalc", &L::hNumeracaoDasNotas, 1, false},
            {u"sftnnauc", &L::hNumeracaoDasNotas, 2, false},
            {u"sftnnrlc", &L::hNumeracaoDasNotas, 3, false},
            {u"sftnnruc", &L::hNumeracaoDasNotas, 4, false},
            {u"sftnnchi", &L::hNumeracaoDasNotas, 5, false},
            {u"sftnstart", &L::hNumeracaoDasNotas, 9, false},
            {u"aftnnar", &L::hNumeracaoDasNotas, 10, false},
            {u"aftnnalc", &L::hNumeracaoDasNotas, 11, false},
            {u"aftnnauc", &L::hNumeracaoDasNotas, 12, false},
            {u"aftnnrlc", &L::hNumeracaoDasNotas, 13, false},
            {u"aftnnruc", &L::hNumeracaoDasNotas, 14, false},
            {u"aftnnchi", &L::hNumeracaoDasNotas, 15, false},
            {u"aftnstart", &L::hNumeracaoDasNotas, 19, false},
            {u"saftnnar", &L::hNumeracaoDasNotas, 10, false},
            {u"saftnnalc", &L::hNumeracaoDasNotas, 11, false},
            {u"saftnnauc", &L::hNumeracaoDasNotas, 12, false},
            {u"saftnnrlc", &L::hNumeracaoDasNotas, 13, false},
            {u"saftnnruc", &L::hNumeracaoDasNotas, 14, false},
            {u"saftnnchi", &L::hNumeracaoDasNotas, 15, false},
            {u"saftnstart", &L::hNumeracaoDasNotas, 19, false},
            {u"annotation", &L::hNaoMantido, OmissoesDaLeitura::Comentarios, true},
            {u"atnid", &L::hIgnorarGrupo, 0, true},
            {u"atnauthor", &L::hIgnorarGrupo, 0, true},
            {u"xe", &L::hIgnorarGrupo, 0, true},
            {u"tc", &L::hIgnorarGrupo, 0, true},
            {u"txe", &L::hIgnorarGrupo, 0, true},
            {u"template", &L::hIgnorarGrupo, 0, true},
            {u"objdata", &L::hNaoMantido, OmissoesDaLeitura::ObjetosIncorporados, true},
            {u"objclass", &L::hIgnorarGrupo, 0, true},
            {u"nonshppict", &L::hIgnorarGrupo, 0, true},
            {u"private", &L::hIgnorarGrupo, 0, true},
            {u"themedata", &L::hIgnorarGrupo, 0, true},
            {u"colorschememapping", &L::hIgnorarGrupo, 0, true},
            {u"latentstyles", &L::hIgnorarGrupo, 0, true},
            {u"datastore", &L::hIgnorarGrupo, 0, true},
            {u"shpinst", &L::hDestino, int(Destino::Forma), true},
            {u"bkmkstart", &L::hMarcador, 1, true},
            {u"bkmkend", &L::hMarcador, 0, true},
            {u"sn", &L::hPropriedadeDaForma, 0, true},
            {u"sv", &L::hPropriedadeDaForma, 1, true},
            {u"shpleft", &L::hForma, 0, false},
            {u"shptop", &L::hForma, 1, false},
            {u"shpright", &L::hForma, 2, false},
            {u"shpbottom", &L::hForma, 3, false},
            {u"shpwr", &L::hForma, 4, false},
            {u"pgdsctbl", &L::hIgnorarGrupo, 0, true},
            // document
            {u"deff", &L::hDeff, 0, false},
            {u"fcharset", &L::hCharset, 0, false},
            {u"ansicpg", &L::hAnsicpg, 0, false},
            {u"deftab", &L::hDeftab, 0, false},
            {u"uc", &L::hUc, 0, false},
            {u"u", &L::hU, 0, false},
            {u"red", &L::hCorComponente, 0, false},
            {u"green", &L::hCorComponente, 1, false},
            {u"blue", &L::hCorComponente, 2, false},
            // special characters
            {u"tab", &L::hCaractere, u'\t', false},
            {u"line", &L::hCaractere, 0x2028, false},
            {u"emdash", &L::hCaractere, 0x2014, false},
            {u"endash", &L::hCaractere, 0x2013, false},
            {u"lquote", &L::hCaractere, 0x2018, false},
            {u"rquote", &L::hCaractere, 0x2019, false},
            {u"ldblquote", &L::hCaractere, 0x201C, false},
            {u"rdblquote", &L::hCaractere, 0x201D, false},
            {u"bullet", &L::hCaractere, 0x2022, false},
            {u"emspace", &L::hCaractere, 0x2003, false},
            {u"enspace", &L::hCaractere, 0x2002, false},
            {u"qmspace", &L::hCaractere, 0x2005, false},
            {u"zwj", &L::hCaractere, 0x200D, false},
            {u"zwnj", &L::hCaractere, 0x200C, false},
            {u"ltrmark", &L::hCaractere, 0x200E, false},
            {u"rtlmark", &L::hCaractere, 0x200F, false},
            // paragraphs
            {u"par", &L::hPar, 0, false},
            {u"sect", &L::hSect, 0, false},
            {u"sectd", &L::hSectd, 0, false},
            {u"sbknone", &L::hSbk, 0, false},
            {u"sbkpage", &L::hSbk, 1, false},
            {u"sbkodd", &L::hSbk, 1, false},
            {u"sbkeven", &L::hSbk, 1, false},
            {u"sbkcol", &L::hSbk, 0, false},
            {u"tx", &L::hTx, 0, false},
            {u"tqr", &L::hTipoDeTab, 1, false},
            {u"tqc", &L::hTipoDeTab, 2, false},
            {u"tqdec", &L::hTipoDeTab, 3, false},
            {u"ls", &L::hLista, 0, false},
            {u"ilvl", &L::hLista, 1, false},
            {u"list", &L::hDefinicaoDeLista, 0, false},
            {u"listlevel", &L::hDefinicaoDeLista, 1, false},
            {u"levelnfc", &L::hDefinicaoDeLista, 2, false},
            {u"levelnfcn", &L::hDefinicaoDeLista, 2, false},
            {u"listid", &L::hDefinicaoDeLista, 3, false},
            {u"levelstartat", &L::hDefinicaoDeLista, 4, false},
            {u"pnlvlblt", &L::hNumeracaoAntiga, 1, false},
            {u"pnlvlbody", &L::hNumeracaoAntiga, 2, false},
            {u"pndec", &L::hNumeracaoAntiga, 2, false},
            {u"pnlcltr", &L::hNumeracaoAntiga, 3, false},
            {u"pnucltr", &L::hNumeracaoAntiga, 4, false},
            {u"pnlcrm", &L::hNumeracaoAntiga, 5, false},
            {u"pnucrm", &L::hNumeracaoAntiga, 6, false},
            {u"brdrb", &L::hBordaParagrafo, FormatosExtras::Baixo, false},
            {u"brdrt", &L::hBordaParagrafo, FormatosExtras::Cima, false},
            {u"brdrl", &L::hBordaParagrafo, FormatosExtras::Esquerda, false},
            {u"brdrr", &L::hBordaParagrafo, FormatosExtras::Direita, false},
            {u"brdrbtw", &L::hBordaParagrafo, -1, false},
            {u"brdrbar", &L::hBordaParagrafo, -1, false},
            {u"box", &L::hBordaParagrafo, 4, false},
            {u"brdrcf", &L::hBordaCor, 0, false},
            {u"brsp", &L::hBordaEspaco, 0, false},
            {u"cbpat", &L::hFundoDoParagrafo, 0, false},
            {u"tldot", &L::hGuiaDeTab, u'.', false},
            {u"tlhyph", &L::hGuiaDeTab, u'-', false},
            {u"tlul", &L::hGuiaDeTab, u'_', false},
            {u"tlth", &L::hGuiaDeTab, u'=', false},
            {u"tleq", &L::hGuiaDeTab, u'=', false},
            {u"tlmdot", &L::hGuiaDeTab, u'm', false},
            {u"page", &L::hPage, 0, false},
            {u"cell", &L::hCell, 0, false},
            {u"row", &L::hRow, 0, false},
            {u"pard", &L::hPard, 0, false},
            {u"plain", &L::hPlain, 0, false},
            {u"ql", &L::hAlinhamento, int(Qt::AlignLeft), false},
            {u"qc", &L::hAlinhamento, int(Qt::AlignHCenter), false},
            {u"qr", &L::hAlinhamento, int(Qt::AlignRight), false},
            {u"qj", &L::hAlinhamento, int(Qt::AlignJustify), false},
            {u"posxr", &L::hQuadro, int(Qt::AlignRight), false},
            {u"posxc", &L::hQuadro, int(Qt::AlignHCenter), false},
            {u"li", &L::hRecuo, 0, false},
            {u"ri", &L::hRecuo, 1, false},
            {u"fi", &L::hRecuo, 2, false},
            {u"sb", &L::hRecuo, 3, false},
            {u"sa", &L::hRecuo, 4, false},
            {u"sl", &L::hSl, 0, false},
            {u"slmult", &L::hSlmult, 0, false},
            {u"intbl", &L::hIntbl, 0, false},
            {u"pagebb", &L::hPagebb, 0, false},
            {u"outlinelevel", &L::hOutlinelevel, 0, false},
            // characters
            {u"f", &L::hFonte, 0, false},
            {u"fs", &L::hTamanho, 0, false},
            {u"b", &L::hNegrito, 0, false},
            {u"i", &L::hItalico, 0, false},
            {u"ul", &L::hSublinhado, 0, false},
            {u"uld", &L::hSublinhado, 0, false},
            {u"uldb", &L::hSublinhado, 2, false},
            {u"scaps", &L::hCaixa, int(QFont::SmallCaps), false},
            {u"caps", &L::hCaixa, int(QFont::AllUppercase), false},
            {u"expnd", &L::hEspacamento, 0, false},
            {u"expndtw", &L::hEspacamento, 1, false},
            {u"uldash", &L::hSublinhado, 0, false},
            {u"ulth", &L::hSublinhado, 0, false},
            {u"ulw", &L::hSublinhado, 0, false},
            {u"ulwave", &L::hSublinhado, 0, false},
            {u"ulnone", &L::hSublinhado, 1, false},
            {u"strike", &L::hRiscado, 0, false},
            {u"striked", &L::hRiscado, 0, false},
            {u"super", &L::hVertical, int(QTextCharFormat::AlignSuperScript), false},
            {u"sub", &L::hVertical, int(QTextCharFormat::AlignSubScript), false},
            {u"nosupersub", &L::hVertical, int(QTextCharFormat::AlignNormal), false},
            {u"v", &L::hOculto, 0, false},
            {u"deleted", &L::hExcluido, 0, false},
            {u"cf", &L::hCorDoTexto, 0, false},
            {u"cb", &L::hCorDeFundo, 0, false},
            {u"highlight", &L::hCorDeFundo, 0, false},
            {u"chcbpat", &L::hCorDeFundo, 0, false},
            // tables
            {u"trowd", &L::hTrowd, 0, false},
            {u"cellx", &L::hCellx, 0, false},
            {u"trgaph", &L::hTrgaph, 0, false},
            {u"trleft", &L::hTrleft, 0, false},
            {u"trql", &L::hTrq, int(Qt::AlignLeft), false},
            {u"trqc", &L::hTrq, int(Qt::AlignHCenter), false},
            {u"trqr", &L::hTrq, int(Qt::AlignRight), false},
            {u"trhdr", &L::hTrhdr, 0, false},
            {u"clbrdrl", &L::hBordaCelula, Esquerda, false},
            {u"clbrdrt", &L::hBordaCelula, Cima, false},
            {u"clbrdrr", &L::hBordaCelula, Direita, false},
            {u"clbrdrb", &L::hBordaCelula, Baixo, false},
            {u"clmgf", &L::hMesclaCelula, 0, false},
            {u"clmrg", &L::hMesclaCelula, 1, false},
            {u"clvmgf", &L::hMesclaCelula, 2, false},
            {u"clvmrg", &L::hMesclaCelula, 3, false},
            {u"clcbpat", &L::hFundoCelula, 0, false},
            // Word reads a cell's "\clpadl" as its top padding and "\clpadt" as its left one, and
            // every writer follows it.
            {u"clpadl", &L::hMargem, Cima, false},
            {u"clpadt", &L::hMargem, Esquerda, false},
            {u"clpadr", &L::hMargem, Direita, false},
            {u"clpadb", &L::hMargem, Baixo, false},
            {u"clpadfl", &L::hMargem, 4 + Cima, false},
            {u"clpadft", &L::hMargem, 4 + Esquerda, false},
            {u"clpadfr", &L::hMargem, 4 + Direita, false},
            {u"clpadfb", &L::hMargem, 4 + Baixo, false},
            {u"trpaddl", &L::hMargem, 8 + Esquerda, false},
            {u"trpaddt", &L::hMargem, 8 + Cima, false},
            {u"trpaddr", &L::hMargem, 8 + Direita, false},
            {u"trpaddb", &L::hMargem, 8 + Baixo, false},
            {u"trpaddfl", &L::hMargem, 12 + Esquerda, false},
            {u"trpaddft", &L::hMargem, 12 + Cima, false},
            {u"trpaddfr", &L::hMargem, 12 + Direita, false},
            {u"trpaddfb", &L::hMargem, 12 + Baixo, false},
            {u"trbrdrl", &L::hBordaLinha, Esquerda, false},
            {u"trbrdrt", &L::hBordaLinha, Cima, false},
            {u"trbrdrr", &L::hBordaLinha, Direita, false},
            {u"trbrdrb", &L::hBordaLinha, Baixo, false},
            {u"brdrs", &L::hBordaEstilo, int(FormatosExtras::EstiloDeBorda::Simples), false},
            {u"brdrth", &L::hBordaEstilo, int(FormatosExtras::EstiloDeBorda::Grossa), false},
            {u"brdrdb", &L::hBordaEstilo, int(FormatosExtras::EstiloDeBorda::Dupla), false},
            {u"brdrdot", &L::hBordaEstilo, int(FormatosExtras::EstiloDeBorda::Pontilhada), false},
            {u"brdrdash", &L::hBordaEstilo, int(FormatosExtras::EstiloDeBorda::Tracejada), false},
            {u"brdrhair", &L::hBordaEstilo, int(FormatosExtras::EstiloDeBorda::Simples), false},
            {u"brdrsh", &L::hBordaEstilo, int(FormatosExtras::EstiloDeBorda::Simples), false},
            {u"brdrnone", &L::hBordaEstilo, 0, false},
            {u"brdrnil", &L::hBordaEstilo, 0, false},
            {u"brdrw", &L::hBordaLargura, 0, false},
            {u"tblstart", &L::hMarcaDeTabela, 0, false},
            {u"tblend", &L::hMarcaDeTabela, 0, false},
            // page
            {u"paperw", &L::hPagina, 0, false},
            {u"paperh", &L::hPagina, 0, false},
            {u"margl", &L::hPagina, 0, false},
            {u"margr", &L::hPagina, 0, false},
            {u"margt", &L::hPagina, 0, false},
            {u"margb", &L::hPagina, 0, false},
            {u"pgwsxn", &L::hPagina, 0, false},
            {u"pghsxn", &L::hPagina, 0, false},
            {u"marglsxn", &L::hPagina, 0, false},
            {u"margrsxn", &L::hPagina, 0, false},
            {u"margtsxn", &L::hPagina, 0, false},
            {u"margbsxn", &L::hPagina, 0, false},
            {u"headery", &L::hPagina, 0, false},
            {u"footery", &L::hPagina, 0, false},
            {u"landscape", &L::hPagina, 0, false},
            {u"lndscpsxn", &L::hPagina, 0, false},
            // pictures
            {u"pngblip", &L::hImagemTipo, 1, false},
            {u"jpegblip", &L::hImagemTipo, 2, false},
            {u"wmetafile", &L::hImagemTipo, 0, false},
            {u"emfblip", &L::hImagemTipo, 0, false},
            {u"macpict", &L::hImagemTipo, 0, false},
            {u"pmmetafile", &L::hImagemTipo, 0, false},
            {u"dibitmap", &L::hImagemTipo, 0, false},
            {u"wbitmap", &L::hImagemTipo, 0, false},
            {u"picw", &L::hImagemMedida, 0, false},
            {u"pich", &L::hImagemMedida, 1, false},
            {u"picwgoal", &L::hImagemMedida, 2, false},
            {u"pichgoal", &L::hImagemMedida, 3, false},
            {u"picscalex", &L::hImagemMedida, 4, false},
            {u"picscaley", &L::hImagemMedida, 5, false},
        };
        std::sort(v.begin(), v.end(), [](const Entrada &a, const Entrada &b) { return a.nome < b.nome; });
        return v;
    }();
    return t;
}

// ---------------------------------------------------------------------------------------------
// Handlers.

void RtfReader::Leitura::hDestino(const Token &, int destino)
{
    if (destino == int(Destino::Forma) && estado().destino != Destino::Forma) {
        m_formaComConteudo = false;
        m_forma = Forma();
        m_profundidadeDaForma = int(m_estados.size());
    }
    if (destino == int(Destino::Imagem) && estado().destino == Destino::ValorDaForma
        && m_forma.propriedade != QLatin1String("pib")) {
        // The shape's fill, or a picture of its line: the same picture again, or none of the text.
        estado().destino = Destino::Ignorar;
        return;
    }
    if (destino == int(Destino::Imagem))
        m_formaComConteudo = true;
    if (destino == int(Destino::Imagem) && estado().excluido) {
        m_omissoes.anotar(OmissoesDaLeitura::Revisoes);
        estado().destino = Destino::Ignorar;
        return;
    }
    estado().destino = Destino(destino);
    if (destino == int(Destino::Cores)) {
        m_cores.clear();
        m_vermelho = m_verde = m_azul = -1;
    } else if (destino == int(Destino::Imagem)) {
        m_imagem = Imagem();
    } else if (destino == int(Destino::Fontes)) {
        m_nomeFonte.clear();
    } else if (destino == int(Destino::Instrucao)) {
        m_instrucao.clear();
    } else if (destino == int(Destino::NumeracaoAntiga)) {
        m_numeracaoAntiga = 0;
        m_antesDoNumero.clear();
        m_depoisDoNumero.clear();
    }
}

void RtfReader::Leitura::hIgnorarGrupo(const Token &, int)
{
    estado().destino = Destino::Ignorar;
}

void RtfReader::Leitura::hNaoMantido(const Token &, int tipo)
{
    // Content the editor has no place for: left out, and named to the physician.
    m_omissoes.anotar(OmissoesDaLeitura::Tipo(tipo));
    if (tipo == OmissoesDaLeitura::CaixasDeTexto)
        m_formaComConteudo = true;
    estado().destino = Destino::Ignorar;
}

void RtfReader::Leitura::hCabecalho(const Token &, int bloco)
{
    // The first group of each block counts; a header inside a header is no block.
    bool &capturou = m_capturou[bloco];
    if (capturou || estado().destino != Destino::Texto || m_saidas.size() > 1) {
        estado().destino = Destino::Ignorar;
        return;
    }
    capturou = true;
    auto s = std::make_unique<Saida>();
    s->documentoProprio = std::make_unique<QTextDocument>();
    s->documento = s->documentoProprio.get();
    QTextOption opcao = s->documento->defaultTextOption();
    opcao.setTabStopDistance(px(720));
    s->documento->setDefaultTextOption(opcao);
    s->cursor = QTextCursor(s->documento);
    s->profundidade = qsizetype(m_estados.size()) - 1;
    s->bloco = bloco;
    m_saidas.push_back(std::move(s));
    estado().par = PropsParagrafo();
    estado().oculto = false;
}

void RtfReader::Leitura::hFaixaDePaginas(const Token &t, int lados)
{
    const bool ligado = !t.temValor || t.valor != 0;
    (lados ? m_paresEImparesDiferentes : m_primeiraPaginaDiferente) = ligado;
}

void RtfReader::Leitura::hDeff(const Token &t, int)
{
    if (t.temValor)
        m_deff = t.valor;
}

void RtfReader::Leitura::hFonte(const Token &t, int)
{
    if (!t.temValor)
        return;
    Estado &e = estado();
    if (e.destino == Destino::Fontes) {
        if (!m_nomeFonte.trimmed().isEmpty())
            guardarFonte();
        m_fonteEmDefinicao = t.valor;
        m_charsetEmDefinicao = -1;
        m_nomeFonte.clear();
        return;
    }
    e.paginaDeCodigo = m_paginasDasFontes.value(t.valor, m_paginaPadrao);
    // A font of symbols is read as the characters it draws, in the font around it.
    if (e.paginaDeCodigo == kSimbolo)
        return;
    const auto it = m_fontes.constFind(t.valor);
    if (it != m_fontes.constEnd())
        e.car.setFontFamilies(QStringList{*it});
}

void RtfReader::Leitura::hTamanho(const Token &t, int)
{
    if (t.temValor && t.valor > 0)
        estado().car.setFontPointSize(qMin(t.valor, 3276) / 2.0);
}

void RtfReader::Leitura::hCorComponente(const Token &t, int componente)
{
    if (estado().destino != Destino::Cores)
        return;
    const int v = t.temValor ? qBound(0, t.valor, 255) : 0;
    (componente == 0 ? m_vermelho : componente == 1 ? m_verde : m_azul) = v;
}

void RtfReader::Leitura::hUc(const Token &t, int)
{
    if (t.temValor)
        estado().uc = qBound(0, t.valor, 16);
}

void RtfReader::Leitura::hU(const Token &t, int)
{
    if (!t.temValor)
        return;
    int v = t.valor;
    if (v < 0 && v >= -32768)
        v += 65536;
    // In a font of symbols a code below 256 is the font's own byte, as LibreOffice writes it
    // ("\u179" for the Symbol font's greater-or-equal sign); Word gives it from U+F020.
    if (v >= 0x20 && v <= 0xFF && estado().paginaDeCodigo == kSimbolo)
        v += 0xF000;
    caractere(v >= 0 && v <= 0xFFFF ? QChar(char16_t(v)) : QChar(QChar::ReplacementCharacter));
    m_pular = estado().uc;
}

void RtfReader::Leitura::hCaractere(const Token &, int codigo)
{
    caractere(QChar(char16_t(codigo)));
}

void RtfReader::Leitura::hPar(const Token &, int)
{
    if (estado().destino != Destino::Texto)
        return;
    // A deleted paragraph mark joins its paragraph to the next, as accepting the change does.
    if (estado().excluido) {
        m_omissoes.anotar(OmissoesDaLeitura::Revisoes);
        return;
    }
    emitirParagrafo(Terminador::Paragrafo);
}

void RtfReader::Leitura::hPage(const Token &, int)
{
    if (estado().destino != Destino::Texto)
        return;
    Saida &o = saida();
    if (!o.pendente.isEmpty() || !o.novoBloco)
        emitirParagrafo(Terminador::Paragrafo);
    saida().quebraDePagina = true;
}

void RtfReader::Leitura::hCell(const Token &, int)
{
    if (estado().destino == Destino::Texto)
        emitirParagrafo(Terminador::Celula);
}

void RtfReader::Leitura::hRow(const Token &, int)
{
    if (estado().destino != Destino::Texto)
        return;
    Saida &o = saida();
    // Blanks between the last cell mark and the row mark are no cell of their own.
    const bool soBrancos = std::all_of(o.pendente.cbegin(), o.pendente.cend(), [](const Trecho &t) {
        return t.tipo == Trecho::Texto && t.texto.trimmed().isEmpty();
    });
    if (soBrancos)
        o.pendente.clear();
    else
        emitirNaTabela(Terminador::Celula);
    if (o.tabela) {
        o.linhaFechada = true;
        o.coluna = 0;
        o.primeiroNaCelula = true;
    }
}

void RtfReader::Leitura::hPard(const Token &, int)
{
    if (m_bordaAtual == &m_bordaDoParagrafo)
        m_bordaAtual = nullptr;
    estado().par = PropsParagrafo();
}

void RtfReader::Leitura::hPlain(const Token &, int)
{
    // "\plain" resets the characters, not the field or link they are the result of.
    const QTextCharFormat antes = estado().car;
    estado().car = m_basePlain;
    if (antes.hasProperty(RtfComum::kPropriedadeCampo))
        estado().car.setProperty(RtfComum::kPropriedadeCampo, antes.property(RtfComum::kPropriedadeCampo));
    if (antes.isAnchor()) {
        estado().car.setAnchor(true);
        estado().car.setAnchorHref(antes.anchorHref());
    }
    estado().oculto = false;
    estado().excluido = false;
}

void RtfReader::Leitura::hAlinhamento(const Token &, int alinhamento)
{
    estado().par.alinhamento = Qt::Alignment(alinhamento);
}

void RtfReader::Leitura::hQuadro(const Token &, int lado)
{
    estado().par.quadro = Qt::Alignment(lado);
}

void RtfReader::Leitura::hRecuo(const Token &t, int qual)
{
    const int v = t.temValor ? qBound(-31680, t.valor, 31680) : 0;
    PropsParagrafo &p = estado().par;
    switch (qual) {
    case 0: p.esquerda = v; break;
    case 1: p.direita = v; break;
    case 2: p.primeiraLinha = v; break;
    case 3: p.antes = qMax(v, 0); break;
    default: p.depois = qMax(v, 0); break;
    }
}

void RtfReader::Leitura::hSl(const Token &t, int)
{
    estado().par.sl = t.temValor ? qBound(-31680, t.valor, 31680) : 0;
}

void RtfReader::Leitura::hSlmult(const Token &t, int)
{
    estado().par.slmult = !t.temValor || t.valor != 0;
}

void RtfReader::Leitura::hIntbl(const Token &, int)
{
    estado().par.naTabela = true;
}

void RtfReader::Leitura::hPagebb(const Token &t, int)
{
    estado().par.quebraAntes = !t.temValor || t.valor != 0;
}

void RtfReader::Leitura::hOutlinelevel(const Token &t, int)
{
    // Levels 0 to 8 are headings; 9 (or anything else) is body text.
    estado().par.nivelDeTitulo = t.temValor && t.valor >= 0 && t.valor <= 8 ? int(t.valor) + 1 : 0;
}

void RtfReader::Leitura::hNegrito(const Token &t, int)
{
    estado().car.setFontWeight(!t.temValor || t.valor != 0 ? QFont::Bold : QFont::Normal);
}

void RtfReader::Leitura::hItalico(const Token &t, int)
{
    estado().car.setFontItalic(!t.temValor || t.valor != 0);
}

void RtfReader::Leitura::hSublinhado(const Token &t, int tipo)
{
    // tipo: 0 a single (or any other) underline, 1 "\ulnone", 2 a double one.
    QTextCharFormat &f = estado().car;
    const bool ligado = tipo != 1 && (!t.temValor || t.valor != 0);
    f.setFontUnderline(ligado);
    if (ligado && tipo == 2)
        f.setProperty(FormatosExtras::kPropriedadeSublinhadoDuplo, true);
    else
        f.clearProperty(FormatosExtras::kPropriedadeSublinhadoDuplo);
}

void RtfReader::Leitura::hCaixa(const Token &t, int capitalizacao)
{
    QTextCharFormat &f = estado().car;
    if (!t.temValor || t.valor != 0)
        f.setFontCapitalization(QFont::Capitalization(capitalizacao));
    else if (f.fontCapitalization() == QFont::Capitalization(capitalizacao))
        f.clearProperty(QTextFormat::FontCapitalization);
}

void RtfReader::Leitura::hEspacamento(const Token &t, int emTwips)
{
    // "\expnd" in quarter points, "\expndtw" in twips; the model keeps points.
    QTextCharFormat &f = estado().car;
    const int v = t.temValor ? qBound(-31680, t.valor, 31680) : 0;
    if (v == 0) {
        f.clearProperty(QTextFormat::FontLetterSpacing);
        f.clearProperty(QTextFormat::FontLetterSpacingType);
        return;
    }
    f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    f.setFontLetterSpacing(emTwips ? v / 20.0 : v / 4.0);
}

void RtfReader::Leitura::hRiscado(const Token &t, int)
{
    estado().car.setFontStrikeOut(!t.temValor || t.valor != 0);
}

void RtfReader::Leitura::hVertical(const Token &, int alinhamento)
{
    estado().car.setVerticalAlignment(QTextCharFormat::VerticalAlignment(alinhamento));
}

void RtfReader::Leitura::hOculto(const Token &t, int)
{
    estado().oculto = !t.temValor || t.valor != 0;
}

void RtfReader::Leitura::hExcluido(const Token &t, int)
{
    estado().excluido = !t.temValor || t.valor != 0;
}

void RtfReader::Leitura::hCorDoTexto(const Token &t, int)
{
    if (!t.temValor || t.valor < 0 || t.valor >= m_cores.size())
        return;
    const QColor &c = m_cores[t.valor];
    if (c.isValid())
        estado().car.setForeground(c);
    else
        estado().car.clearForeground();
}

void RtfReader::Leitura::hCorDeFundo(const Token &t, int)
{
    if (!t.temValor || t.valor < 0 || t.valor >= m_cores.size())
        return;
    const QColor &c = m_cores[t.valor];
    if (c.isValid() && t.valor != 0)
        estado().car.setBackground(c);
    else
        estado().car.clearBackground();
}

void RtfReader::Leitura::hTrowd(const Token &, int)
{
    m_linha = DefLinha();
    m_bordaAtual = nullptr;
}

void RtfReader::Leitura::hCellx(const Token &t, int)
{
    m_linha.emDefinicao.cellx = t.temValor ? qBound(-31680, t.valor, 31680 * 4) : 0;
    if (m_linha.celulas.size() < kMaxColunas)
        m_linha.celulas.append(m_linha.emDefinicao);
    m_linha.emDefinicao = DefCelula();
    m_bordaAtual = nullptr;
}

void RtfReader::Leitura::hTrgaph(const Token &t, int)
{
    m_linha.gap = t.temValor ? qBound(0, t.valor, 1440) : 0;
    m_linha.temGap = true;
}

void RtfReader::Leitura::hMesclaCelula(const Token &, int qual)
{
    Mescla &m = qual < 2 ? m_linha.emDefinicao.horizontal : m_linha.emDefinicao.vertical;
    m = qual % 2 == 0 ? Mescla::Primeira : Mescla::Unida;
}

void RtfReader::Leitura::hFundoCelula(const Token &t, int)
{
    if (t.temValor && t.valor > 0 && t.valor < m_cores.size())
        m_linha.emDefinicao.fundo = m_cores[t.valor];
}

void RtfReader::Leitura::hMargem(const Token &t, int qual)
{
    // qual: the side, plus 4 for the unit in place of the value, plus 8 for the row's in place of the cell's.
    Margem &m = (qual & 8 ? m_linha.margens : m_linha.emDefinicao.margens)[qual & 3];
    const int v = t.temValor ? t.valor : 0;
    if (qual & 4)
        m.unidade = v;
    else
        m.valor = qBound(0, v, 1440);
}

void RtfReader::Leitura::hTrleft(const Token &t, int)
{
    m_linha.recuo = t.temValor ? qBound(-31680, t.valor, 31680) : 0;
}

void RtfReader::Leitura::hTrq(const Token &, int alinhamento)
{
    m_linha.alinhamento = Qt::Alignment(alinhamento);
}

void RtfReader::Leitura::hTrhdr(const Token &t, int)
{
    m_linha.repetida = !t.temValor || t.valor != 0;
}

void RtfReader::Leitura::hBordaCelula(const Token &, int lado)
{
    m_bordaAtual = &m_linha.emDefinicao.bordas[lado];
    *m_bordaAtual = Borda();
}

void RtfReader::Leitura::hBordaLinha(const Token &, int lado)
{
    m_bordaAtual = &m_linha.bordas[lado];
    *m_bordaAtual = Borda();
}

void RtfReader::Leitura::hBordaEstilo(const Token &, int ligar)
{
    if (m_bordaAtual) {
        m_bordaAtual->estilo = ligar != 0;
        m_bordaAtual->tipo = ligar;
    }
    passarBordaAoParagrafo();
}

void RtfReader::Leitura::hBordaLargura(const Token &t, int)
{
    if (m_bordaAtual)
        m_bordaAtual->largura = t.temValor ? qBound(0, t.valor, 300) : 0;
    passarBordaAoParagrafo();
}

void RtfReader::Leitura::hMarcaDeTabela(const Token &t, int)
{
    // The report marks each table's start and end, "#" until the marks are numbered.
    if (!t.temValor)
        m_descartarCerquilha = true;
}

void RtfReader::Leitura::hPagina(const Token &t, int)
{
    if (m_pagina.aplicarPalavra(m_nomeAtual, t.temValor ? t.valor : 0))
        m_temPagina = true;
    if (m_nomeAtual == u"lndscpsxn")
        m_secaoEmPaisagem = true;
    else if (m_nomeAtual == u"pgwsxn")
        m_larguraDaSecao = t.temValor ? t.valor : 0;
    else if (m_nomeAtual == u"pghsxn")
        m_alturaDaSecao = t.temValor ? t.valor : 0;
    else
        return;
    m_temSecoes = true;
}

void RtfReader::Leitura::hSectd(const Token &, int)
{
    // The section's own page starts from the document's.
    m_secaoEmPaisagem = false;
    m_larguraDaSecao = m_alturaDaSecao = 0;
}

void RtfReader::Leitura::concluirOrientacaoDaSecao()
{
    m_orientacoesDasSecoes.append(m_secaoEmPaisagem
                                  || (m_larguraDaSecao > 0 && m_alturaDaSecao > 0 && m_larguraDaSecao > m_alturaDaSecao));
}

void RtfReader::Leitura::hImagemTipo(const Token &, int tipo)
{
    if (estado().destino != Destino::Imagem)
        return;
    m_imagem.tipo = tipo == 1 ? QByteArray("png") : tipo == 2 ? QByteArray("jpeg") : QByteArray();
}

void RtfReader::Leitura::hForma(const Token &t, int qual)
{
    if (m_profundidadeDaForma < 0 || !t.temValor)
        return;
    switch (qual) {
    case 0: m_forma.esquerda = t.valor; break;
    case 1: m_forma.topo = t.valor; break;
    case 2: m_forma.direita = t.valor; break;
    case 3: m_forma.base = t.valor; break;
    default: m_forma.contorno = t.valor; break;
    }
}

void RtfReader::Leitura::hPropriedadeDaForma(const Token &, int qual)
{
    if (estado().destino != Destino::Forma) {
        estado().destino = Destino::Ignorar;  // a property outside a shape (a picture's own)
        return;
    }
    if (qual == 0) {
        estado().destino = Destino::PropriedadeDaForma;
        m_forma.propriedade.clear();
    } else {
        estado().destino = Destino::ValorDaForma;
        m_forma.valor.clear();
    }
}

void RtfReader::Leitura::hMarcador(const Token &, int inicio)
{
    estado().destino = Destino::Marcador;
    m_nomeDoMarcador.clear();
    m_inicioDoMarcador = inicio != 0;
}

void RtfReader::Leitura::concluirMarcador()
{
    const QString nome = m_nomeDoMarcador.trimmed();
    m_nomeDoMarcador.clear();
    if (nome.isEmpty())
        return;
    if (!m_inicioDoMarcador) {
        // Ended before any text: a bookmark of a point, kept on the character that follows.
        if (m_marcadoresSemTexto.removeAll(nome) > 0 && m_marcadores.contains(nome) && !m_pontosPendentes.contains(nome)
            && m_pontosPendentes.size() < kMaxMarcadoresAbertos)
            m_pontosPendentes.append(nome);
        m_marcadores.removeAll(nome);
    } else if (!m_marcadores.contains(nome) && m_marcadores.size() < kMaxMarcadoresAbertos) {
        m_marcadores.append(nome);
        m_marcadoresSemTexto.append(nome);
    }
}

void RtfReader::Leitura::concluirPropriedadeDaForma()
{
    if (m_forma.propriedade == QLatin1String("posh"))
        m_forma.alinhamento = m_forma.valor.trimmed().toInt();
}

void RtfReader::Leitura::hImagemMedida(const Token &t, int qual)
{
    if (estado().destino != Destino::Imagem || !t.temValor)
        return;
    const int v = t.valor;
    switch (qual) {
    case 0: m_imagem.picw = v; break;
    case 1: m_imagem.pich = v; break;
    case 2: m_imagem.goalw = v; break;
    case 3: m_imagem.goalh = v; break;
    case 4: m_imagem.escalaX = v; break;
    default: m_imagem.escalaY = v; break;
    }
}


// ---------------------------------------------------------------------------------------------
// Code pages, sections, tabs, lists, fields and paragraph borders.

void RtfReader::Leitura::hNada(const Token &, int)
{
}

namespace {

// The Windows code page of an RTF character set; 0 for sets of several bytes per character,
// which are read as Windows-1252.
int paginaDoCharset(int charset)
{
    switch (charset) {
    case 0: case 1: return 1252;
    case 2: return kSimbolo;
    case 161: return 1253;
    case 162: return 1254;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 163: return 1258;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

} // namespace

void RtfReader::Leitura::hCharset(const Token &t, int)
{
    if (estado().destino != Destino::Fontes || !t.temValor)
        return;
    const int pagina = paginaDoCharset(t.valor);
    m_paginasDasFontes.insert(m_fonteEmDefinicao, pagina > 0 ? pagina : m_paginaPadrao);
}

void RtfReader::Leitura::hAnsicpg(const Token &t, int)
{
    if (t.temValor && t.valor > 0 && t.valor < 65536) {
        m_paginaPadrao = t.valor;
        for (Estado &e : m_estados)
            e.paginaDeCodigo = t.valor;
    }
}

void RtfReader::Leitura::hSect(const Token &, int)
{
    // A new section starts on a new page unless its properties, which follow, say otherwise.
    if (estado().destino != Destino::Texto)
        return;
    // It ends the paragraph too, unless a "\par" just did.
    Saida &o = saida();
    if (!o.pendente.isEmpty() || !o.novoBloco)
        emitirParagrafo(Terminador::Paragrafo);
    m_secaoPendente = true;
    if (saida().documento == m_saidas.front()->documento)
        concluirOrientacaoDaSecao();
}

void RtfReader::Leitura::hSbk(const Token &, int pagina)
{
    if (!pagina)
        m_secaoPendente = false;
}

void RtfReader::Leitura::hDeftab(const Token &t, int)
{
    if (t.temValor && t.valor > 0 && t.valor <= 31680)
        m_tabPadrao = t.valor;
}

void RtfReader::Leitura::hTx(const Token &t, int)
{
    PropsParagrafo &p = estado().par;
    if (t.temValor && t.valor > 0 && t.valor <= 31680 && p.tabulacoes.size() < 64)
        p.tabulacoes.append({t.valor, m_tipoDeTab | (int(m_guiaDeTab) << 8)});
    m_tipoDeTab = 0;
    m_guiaDeTab = FormatosExtras::kSemGuia;
}

void RtfReader::Leitura::hTipoDeTab(const Token &, int tipo)
{
    m_tipoDeTab = tipo;
}

void RtfReader::Leitura::hLista(const Token &t, int qual)
{
    const int v = t.temValor ? t.valor : 0;
    if (estado().destino == Destino::Sobreposicoes) {
        if (qual == 0 && v > 0)
            m_sobreposicoes.insert(v, m_idDaLista);
        return;
    }
    if (qual == 0)
        estado().par.lista = qMax(0, v);
    else
        estado().par.nivel = qBound(0, v, 8);
}

void RtfReader::Leitura::hDefinicaoDeLista(const Token &t, int qual)
{
    const Destino d = estado().destino;
    if (d != Destino::Listas && d != Destino::Sobreposicoes)
        return;
    switch (qual) {
    case 0:  // \list
        m_listaEmDefinicao.clear();
        break;
    case 1:  // \listlevel
        if (m_listaEmDefinicao.size() < 9)
            m_listaEmDefinicao.append(NivelDeLista());
        break;
    case 2:  // \levelnfc
        if (!m_listaEmDefinicao.isEmpty() && t.temValor)
            m_listaEmDefinicao.back().nfc = t.valor;
        break;
    case 4:  // \levelstartat
        if (d == Destino::Listas && !m_listaEmDefinicao.isEmpty() && t.temValor)
            m_listaEmDefinicao.back().inicio = qBound(0, t.valor, 32767);
        break;
    default:  // \listid
        m_idDaLista = t.temValor ? t.valor : 0;
        if (d == Destino::Listas)
            m_listas.insert(m_idDaLista, m_listaEmDefinicao);
        break;
    }
}

void RtfReader::Leitura::hNumeracaoAntiga(const Token &, int estilo)
{
    if (estado().destino == Destino::NumeracaoAntiga)
        m_numeracaoAntiga = estilo;
}

void RtfReader::Leitura::hTextoDeNumeracao(const Token &, int qual)
{
    // 0: a level's text in the list table; 1: the label of a paragraph as text; 2 and 3: the text
    // after and before an old-style number.
    Estado &e = estado();
    const bool aceito = (qual == 0 && e.destino == Destino::Listas && !m_listaEmDefinicao.isEmpty())
                        || (qual == 1 && e.destino == Destino::Texto)
                        || (qual >= 2 && e.destino == Destino::NumeracaoAntiga);
    if (!aceito) {
        e.destino = Destino::Ignorar;
        return;
    }
    m_textoDeNumeracao = qual;
    if (QString *alvo = textoDeNumeracao())
        alvo->clear();
    e.destino = Destino::TextoDeNumeracao;
}

QString *RtfReader::Leitura::textoDeNumeracao()
{
    switch (m_textoDeNumeracao) {
    case 0: return m_listaEmDefinicao.isEmpty() ? nullptr : &m_listaEmDefinicao.back().texto;
    case 1: return &m_rotulo;
    case 2: return &m_depoisDoNumero;
    case 3: return &m_antesDoNumero;
    default: return nullptr;
    }
}

QTextDocument *RtfReader::Leitura::documentoDeNotas(std::unique_ptr<QTextDocument> &notas)
{
    if (!notas) {
        notas = std::make_unique<QTextDocument>();
        QTextOption opcao = notas->defaultTextOption();
        opcao.setTabStopDistance(px(720));
        notas->setDefaultTextOption(opcao);
    }
    return notas.get();
}

void RtfReader::Leitura::hNota(const Token &, int)
{
    // A note's text goes into the document of its kind's notes, placed after the body when the
    // reading ends; a note inside a header, a footer or another note is left out. A footnote until
    // "\ftnalt" says otherwise.
    if (estado().destino != Destino::Texto || m_saidas.size() > 1) {
        estado().destino = Destino::Ignorar;
        return;
    }
    auto s = std::make_unique<Saida>();
    s->documento = documentoDeNotas(m_notas);
    s->cursor = QTextCursor(s->documento);
    s->cursor.movePosition(QTextCursor::End);
    s->novoBloco = !s->documento->isEmpty();
    s->tamanhoNoInicio = s->documento->characterCount();
    s->profundidade = qsizetype(m_estados.size()) - 1;
    s->nota = true;
    // The body's mark just before the note is this note's.
    if (m_marcaPendente.saida == &saida()) {
        s->marcaNoCorpo = std::exchange(m_marcaPendente, {});
        s->marca = s->marcaNoCorpo.texto;
    }
    m_saidas.push_back(std::move(s));
    estado().par = PropsParagrafo();
    estado().oculto = false;
}

void RtfReader::Leitura::hNotaDeFim(const Token &, int)
{
    // "\ftnalt": the note is an endnote. Its text goes with the endnotes, and its mark in the
    // body, numbered as a footnote until now, takes the endnotes' next number.
    Saida &o = saida();
    if (!o.nota || o.notaDeFim || !o.pendente.isEmpty() || o.vazios > 0 || o.documento->characterCount() != o.tamanhoNoInicio)
        return;
    o.notaDeFim = true;
    o.documento = documentoDeNotas(m_notasDeFim);
    o.cursor = QTextCursor(o.documento);
    o.cursor.movePosition(QTextCursor::End);
    o.novoBloco = !o.documento->isEmpty();
    o.tamanhoNoInicio = o.documento->characterCount();
    Saida::MarcaNoCorpo &m = o.marcaNoCorpo;
    if (o.marca.isEmpty() || !m.saida)
        return;
    const QString marca = m_numeracaoDeFim.marca(++m_numeroDeFim);
    --m_numeroDeRodape;
    o.marca = marca;
    // The mark is still in the body's paragraph being read, which the note interrupts.
    if (m.trecho >= 0 && m.trecho < m.saida->pendente.size() && m.saida->pendente[m.trecho].texto.mid(m.inicio, m.texto.size()) == m.texto)
        m.saida->pendente[m.trecho].texto.replace(m.inicio, m.texto.size(), marca);
}

void RtfReader::Leitura::hMarcaDeNota(const Token &, int)
{
    // "\chftn": the note's mark, in the body (the next note's, a footnote's until the note says it
    // is an endnote) and in the note's own text.
    if (estado().destino != Destino::Texto)
        return;
    Saida &o = saida();
    if (!o.nota) {
        const QString marca = m_numeracaoDeRodape.marca(++m_numeroDeRodape);
        const qsizetype antes = o.pendente.size();
        const qsizetype tamanho = antes > 0 ? o.pendente.back().texto.size() : 0;
        acrescentar(marca);
        m_marcaPendente = {};
        // Where it went: the end of the last piece of text, which it joined or began.
        if (!o.pendente.isEmpty() && o.pendente.back().tipo == Trecho::Texto && o.pendente.back().texto.endsWith(marca)
            && (o.pendente.size() > antes || o.pendente.back().texto.size() == tamanho + marca.size()))
            m_marcaPendente = {&o, o.pendente.size() - 1, o.pendente.back().texto.size() - marca.size(), marca};
        return;
    }
    if (o.marca.isEmpty())
        o.marca = o.notaDeFim ? m_numeracaoDeFim.marca(++m_numeroDeFim) : m_numeracaoDeRodape.marca(++m_numeroDeRodape);
    acrescentar(o.marca);
}

void RtfReader::Leitura::hNumeracaoDasNotas(const Token &t, int qual)
{
    // Footnotes' numbering ("\ftnnar", "\sftnnar"...) and endnotes' ("\aftnnar", "\saftnnar"...):
    // the kind in the tens, the numbering in the units (0 arabic, 1 and 2 lower and upper letters,
    // 3 and 4 lower and upper roman, 5 Chicago's symbols, 9 the first number).
    RtfComum::NumeracaoDeNotas &n = qual / 10 == 0 ? m_numeracaoDeRodape : m_numeracaoDeFim;
    static const QTextListFormat::Style kEstilos[] = {QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
                                                      QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman,
                                                      QTextListFormat::ListUpperRoman, QTextListFormat::ListDecimal};
    const int numeracao = qual % 10;
    if (numeracao == 9) {
        if (t.temValor)
            n.inicio = qBound(0, t.valor, 32767);
        return;
    }
    n.estilo = kEstilos[numeracao];
    n.simbolos = numeracao == 5;
}

void RtfReader::Leitura::hFldrslt(const Token &, int)
{
    // The field's result is read as text; page numbers stay fields, links keep their address.
    Estado &e = estado();
    const QString instrucao = e.campo.trimmed();
    const QString palavra = instrucao.section(u' ', 0, 0).toUpper();
    if (palavra == u"SYMBOL" && !RtfComum::caractereDoCampoSymbol(instrucao).isEmpty()) {
        // The character came in with the instruction; the result would only repeat it.
        e.destino = Destino::Ignorar;
    } else if (palavra == u"PAGE" || palavra == u"NUMPAGES") {
        e.car.setProperty(RtfComum::kPropriedadeCampo, palavra);
    } else if (palavra == u"HYPERLINK") {
        QString endereco = instrucao.mid(9).trimmed();
        const qsizetype aspas = endereco.indexOf(u'"');
        // "\l" names a bookmark of the document itself: the link's address is "#" and its name.
        const bool interno = endereco.startsWith(QLatin1String("\\l"));
        if (aspas >= 0) {
            const qsizetype fim = endereco.indexOf(u'"', aspas + 1);
            endereco = endereco.mid(aspas + 1, fim > aspas ? fim - aspas - 1 : -1);
        } else {
            endereco = endereco.section(u' ', interno ? 1 : 0, interno ? 1 : 0);
        }
        if (interno && !endereco.isEmpty() && !endereco.startsWith(u'#'))
            endereco.prepend(u'#');
        if (!endereco.isEmpty()) {
            e.car.setAnchor(true);
            e.car.setAnchorHref(endereco);
        }
    }
}

void RtfReader::Leitura::hBordaParagrafo(const Token &, int lado)
{
    // The words that follow describe this side's line (or every side's, "\box"); the borders
    // between paragraphs and the bar beside them are dropped.
    static thread_local Borda descartada;
    if (lado < 0) {
        m_bordaAtual = &descartada;
        m_ladoDoParagrafo = -1;
        return;
    }
    m_bordaDoParagrafo = Borda();
    m_bordaAtual = &m_bordaDoParagrafo;
    m_ladoDoParagrafo = lado;
    passarBordaAoParagrafo();
}

void RtfReader::Leitura::passarBordaAoParagrafo()
{
    if (m_bordaAtual != &m_bordaDoParagrafo || m_ladoDoParagrafo < 0)
        return;
    PropsParagrafo &p = estado().par;
    const PropsParagrafo::BordaLida lida{m_bordaDoParagrafo.estilo ? m_bordaDoParagrafo.tipo : 0,
                                         m_bordaDoParagrafo.largura, m_bordaDoParagrafo.cor};
    for (int lado = 0; lado < 4; ++lado)
        if (m_ladoDoParagrafo == lado || m_ladoDoParagrafo == 4)
            p.bordas[lado] = lida;
    p.bordaInferior = p.bordas[FormatosExtras::Baixo].estilo != 0;
    p.corDaBorda = p.bordas[FormatosExtras::Baixo].cor;
}

void RtfReader::Leitura::hBordaCor(const Token &t, int)
{
    if (m_bordaAtual && t.temValor)
        m_bordaAtual->cor = t.valor;
    passarBordaAoParagrafo();
}

void RtfReader::Leitura::hBordaEspaco(const Token &t, int)
{
    if (m_bordaAtual == &m_bordaDoParagrafo && t.temValor)
        estado().par.espacoDaBorda = qBound(0, t.valor, 31680);
}

void RtfReader::Leitura::hFundoDoParagrafo(const Token &t, int)
{
    estado().par.fundo = t.temValor ? qMax(0, t.valor) : 0;
}

void RtfReader::Leitura::hGuiaDeTab(const Token &, int guia)
{
    m_guiaDeTab = char16_t(guia);
}
