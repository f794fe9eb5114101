// The control words the reader acts on, and the handlers of the words of characters, paragraphs,
// table rows and cells, fields, bookmarks and borders (the words of fonts, lists, pictures, notes
// and pages are read in the files of those).

#include "RtfLeitura.h"

#include "FormatosExtras.h"
#include "RtfComum.h"

#include <algorithm>
#include <utility>

using namespace RtfLeituraInterna;

// ---------------------------------------------------------------------------------------------
// Handler table: exactly the control words we act on, matched without regard to letter case.

const std::vector<RtfReader::Leitura::Entrada> &RtfReader::Leitura::tabela()
{
    using L = Leitura;
    static const std::vector<Entrada> t = [] {
        std::vector<Entrada> v = {
            // destinations
            {.nome = u"fonttbl", .fn = &L::hDestino, .arg = int(Destino::Fontes), .destino = true},
            {.nome = u"colortbl", .fn = &L::hDestino, .arg = int(Destino::Cores), .destino = true},
            {.nome = u"pict", .fn = &L::hDestino, .arg = int(Destino::Imagem), .destino = true},
            {.nome = u"header", .fn = &L::hCabecalho, .arg = 0, .destino = true},
            {.nome = u"headerr", .fn = &L::hCabecalho, .arg = 1, .destino = true},
            {.nome = u"headerl", .fn = &L::hCabecalho, .arg = 2, .destino = true},
            {.nome = u"headerf", .fn = &L::hCabecalho, .arg = 3, .destino = true},
            {.nome = u"footer", .fn = &L::hCabecalho, .arg = 7, .destino = true},
            {.nome = u"footerr", .fn = &L::hCabecalho, .arg = 8, .destino = true},
            {.nome = u"footerl", .fn = &L::hCabecalho, .arg = 9, .destino = true},
            {.nome = u"footerf", .fn = &L::hCabecalho, .arg = 10, .destino = true},
            // our own groups, for the ranges that need the page count
            {.nome = u"velmoraheaderlast", .fn = &L::hCabecalho, .arg = 4, .destino = true},
            {.nome = u"velmoraheaderbutfirstlast", .fn = &L::hCabecalho, .arg = 5, .destino = true},
            {.nome = u"velmoraheaderbutlast", .fn = &L::hCabecalho, .arg = 6, .destino = true},
            {.nome = u"velmorafooterlast", .fn = &L::hCabecalho, .arg = 11, .destino = true},
            {.nome = u"velmorafooterbutfirstlast", .fn = &L::hCabecalho, .arg = 12, .destino = true},
            {.nome = u"velmorafooterbutlast", .fn = &L::hCabecalho, .arg = 13, .destino = true},
            {.nome = u"titlepg", .fn = &L::hFaixaDePaginas, .arg = 0},
            {.nome = u"facingp", .fn = &L::hFaixaDePaginas, .arg = 1},
            {.nome = u"stylesheet", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"info", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"listtable", .fn = &L::hDestino, .arg = int(Destino::Listas), .destino = true},
            {.nome = u"listoverridetable", .fn = &L::hDestino, .arg = int(Destino::Sobreposicoes), .destino = true},
            {.nome = u"listtext", .fn = &L::hTextoDeNumeracao, .arg = 1, .destino = true},
            {.nome = u"pntext", .fn = &L::hTextoDeNumeracao, .arg = 1, .destino = true},
            {.nome = u"leveltext", .fn = &L::hTextoDeNumeracao, .arg = 0, .destino = true},
            {.nome = u"levelnumbers", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"pntxta", .fn = &L::hTextoDeNumeracao, .arg = 2, .destino = true},
            {.nome = u"pntxtb", .fn = &L::hTextoDeNumeracao, .arg = 3, .destino = true},
            {.nome = u"pn", .fn = &L::hDestino, .arg = int(Destino::NumeracaoAntiga), .destino = true},
            {.nome = u"fldinst", .fn = &L::hDestino, .arg = int(Destino::Instrucao), .destino = true},
            {.nome = u"fldrslt", .fn = &L::hFldrslt, .arg = 0, .destino = true},
            {.nome = u"shppict", .fn = &L::hNada, .arg = 0, .destino = true},
            {.nome = u"shprslt", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"shptxt", .fn = &L::hNaoMantido, .arg = OmissoesDaLeitura::CaixasDeTexto, .destino = true},
            {.nome = u"do", .fn = &L::hNaoMantido, .arg = OmissoesDaLeitura::Desenhos, .destino = true},
            {.nome = u"revtbl", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"rsidtbl", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"filetbl", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"generator", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"footnote", .fn = &L::hNota, .arg = 0, .destino = true},
            {.nome = u"chftn", .fn = &L::hMarcaDeNota, .arg = 0},
            {.nome = u"ftnalt", .fn = &L::hNotaDeFim, .arg = 0},
            {.nome = u"ftnnar", .fn = &L::hNumeracaoDasNotas, .arg = 0},
            {.nome = u"ftnnalc", .fn = &L::hNumeracaoDasNotas, .arg = 1},
            {.nome = u"ftnnauc", .fn = &L::hNumeracaoDasNotas, .arg = 2},
            {.nome = u"ftnnrlc", .fn = &L::hNumeracaoDasNotas, .arg = 3},
            {.nome = u"ftnnruc", .fn = &L::hNumeracaoDasNotas, .arg = 4},
            {.nome = u"ftnnchi", .fn = &L::hNumeracaoDasNotas, .arg = 5},
            {.nome = u"ftnstart", .fn = &L::hNumeracaoDasNotas, .arg = 9},
            {.nome = u"sftnnar", .fn = &L::hNumeracaoDasNotas, .arg = 0},
            {.nome = u"sftnnalc", .fn = &L::hNumeracaoDasNotas, .arg = 1},
            {.nome = u"sftnnauc", .fn = &L::hNumeracaoDasNotas, .arg = 2},
            {.nome = u"sftnnrlc", .fn = &L::hNumeracaoDasNotas, .arg = 3},
            {.nome = u"sftnnruc", .fn = &L::hNumeracaoDasNotas, .arg = 4},
            {.nome = u"sftnnchi", .fn = &L::hNumeracaoDasNotas, .arg = 5},
            {.nome = u"sftnstart", .fn = &L::hNumeracaoDasNotas, .arg = 9},
            {.nome = u"aftnnar", .fn = &L::hNumeracaoDasNotas, .arg = 10},
            {.nome = u"aftnnalc", .fn = &L::hNumeracaoDasNotas, .arg = 11},
            {.nome = u"aftnnauc", .fn = &L::hNumeracaoDasNotas, .arg = 12},
            {.nome = u"aftnnrlc", .fn = &L::hNumeracaoDasNotas, .arg = 13},
            {.nome = u"aftnnruc", .fn = &L::hNumeracaoDasNotas, .arg = 14},
            {.nome = u"aftnnchi", .fn = &L::hNumeracaoDasNotas, .arg = 15},
            {.nome = u"aftnstart", .fn = &L::hNumeracaoDasNotas, .arg = 19},
            {.nome = u"saftnnar", .fn = &L::hNumeracaoDasNotas, .arg = 10},
            {.nome = u"saftnnalc", .fn = &L::hNumeracaoDasNotas, .arg = 11},
            {.nome = u"saftnnauc", .fn = &L::hNumeracaoDasNotas, .arg = 12},
            {.nome = u"saftnnrlc", .fn = &L::hNumeracaoDasNotas, .arg = 13},
            {.nome = u"saftnnruc", .fn = &L::hNumeracaoDasNotas, .arg = 14},
            {.nome = u"saftnnchi", .fn = &L::hNumeracaoDasNotas, .arg = 15},
            {.nome = u"saftnstart", .fn = &L::hNumeracaoDasNotas, .arg = 19},
            {.nome = u"annotation", .fn = &L::hNaoMantido, .arg = OmissoesDaLeitura::Comentarios, .destino = true},
            {.nome = u"velmoratabela", .fn = &L::hTabelaDoPrograma, .arg = 0, .destino = true},
            {.nome = u"atnid", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"atnauthor", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"xe", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"tc", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"txe", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"template", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            // a document written from HTML: its markup, and the RTF its HTML had not
            {.nome = u"fromhtml", .fn = &L::hDeHtml, .arg = 0},
            {.nome = u"htmlrtf", .fn = &L::hSoRtf, .arg = 0},
            {.nome = u"htmltag", .fn = &L::hMarcacaoHtml, .arg = 0, .destino = true},
            {.nome = u"object", .fn = &L::hObjeto, .arg = 0, .destino = true},
            {.nome = u"objdata", .fn = &L::hDadosDoObjeto, .arg = 0, .destino = true},
            {.nome = u"objclass", .fn = &L::hDestino, .arg = int(Destino::ClasseDoObjeto), .destino = true},
            // equations, and the picture of one that a writer puts in it for readers of no equations
            {.nome = u"mmath", .fn = &L::hEquacao, .arg = 0, .destino = true},
            {.nome = u"momath", .fn = &L::hEquacao, .arg = 0, .destino = true},
            {.nome = u"momathpara", .fn = &L::hEquacao, .arg = 0, .destino = true},
            {.nome = u"mmathpict", .fn = &L::hImagemDaEquacao, .arg = 0, .destino = true},
            {.nome = u"mmathpr", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"nonshppict", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"private", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"themedata", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"colorschememapping", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"latentstyles", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"datastore", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"shpinst", .fn = &L::hDestino, .arg = int(Destino::Forma), .destino = true},
            {.nome = u"bkmkstart", .fn = &L::hMarcador, .arg = 1, .destino = true},
            {.nome = u"bkmkend", .fn = &L::hMarcador, .arg = 0, .destino = true},
            {.nome = u"sn", .fn = &L::hPropriedadeDaForma, .arg = 0, .destino = true},
            {.nome = u"sv", .fn = &L::hPropriedadeDaForma, .arg = 1, .destino = true},
            {.nome = u"shpleft", .fn = &L::hForma, .arg = 0},
            {.nome = u"shptop", .fn = &L::hForma, .arg = 1},
            {.nome = u"shpright", .fn = &L::hForma, .arg = 2},
            {.nome = u"shpbottom", .fn = &L::hForma, .arg = 3},
            {.nome = u"shpwr", .fn = &L::hForma, .arg = 4},
            {.nome = u"pgdsctbl", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            // document
            {.nome = u"deff", .fn = &L::hDeff, .arg = 0},
            {.nome = u"fcharset", .fn = &L::hCharset, .arg = 0},
            {.nome = u"ansicpg", .fn = &L::hAnsicpg, .arg = 0},
            {.nome = u"deftab", .fn = &L::hDeftab, .arg = 0},
            {.nome = u"uc", .fn = &L::hUc, .arg = 0},
            {.nome = u"u", .fn = &L::hU, .arg = 0},
            {.nome = u"red", .fn = &L::hCorComponente, .arg = 0},
            {.nome = u"green", .fn = &L::hCorComponente, .arg = 1},
            {.nome = u"blue", .fn = &L::hCorComponente, .arg = 2},
            // special characters
            {.nome = u"tab", .fn = &L::hCaractere, .arg = u'\t'},
            {.nome = u"line", .fn = &L::hCaractere, .arg = 0x2028},
            {.nome = u"emdash", .fn = &L::hCaractere, .arg = 0x2014},
            {.nome = u"endash", .fn = &L::hCaractere, .arg = 0x2013},
            {.nome = u"lquote", .fn = &L::hCaractere, .arg = 0x2018},
            {.nome = u"rquote", .fn = &L::hCaractere, .arg = 0x2019},
            {.nome = u"ldblquote", .fn = &L::hCaractere, .arg = 0x201C},
            {.nome = u"rdblquote", .fn = &L::hCaractere, .arg = 0x201D},
            {.nome = u"bullet", .fn = &L::hCaractere, .arg = 0x2022},
            {.nome = u"emspace", .fn = &L::hCaractere, .arg = 0x2003},
            {.nome = u"enspace", .fn = &L::hCaractere, .arg = 0x2002},
            {.nome = u"qmspace", .fn = &L::hCaractere, .arg = 0x2005},
            {.nome = u"zwj", .fn = &L::hCaractere, .arg = 0x200D},
            {.nome = u"zwnj", .fn = &L::hCaractere, .arg = 0x200C},
            {.nome = u"ltrmark", .fn = &L::hCaractere, .arg = 0x200E},
            {.nome = u"rtlmark", .fn = &L::hCaractere, .arg = 0x200F},
            // paragraphs
            {.nome = u"par", .fn = &L::hPar, .arg = 0},
            {.nome = u"sect", .fn = &L::hSect, .arg = 0},
            {.nome = u"sectd", .fn = &L::hSectd, .arg = 0},
            {.nome = u"sbknone", .fn = &L::hSbk, .arg = 0},
            {.nome = u"sbkpage", .fn = &L::hSbk, .arg = 1},
            {.nome = u"sbkodd", .fn = &L::hSbk, .arg = 1},
            {.nome = u"sbkeven", .fn = &L::hSbk, .arg = 1},
            {.nome = u"sbkcol", .fn = &L::hSbk, .arg = 0},
            {.nome = u"cols", .fn = &L::hColunas, .arg = 0},
            {.nome = u"tx", .fn = &L::hTx, .arg = 0},
            {.nome = u"tqr", .fn = &L::hTipoDeTab, .arg = 1},
            {.nome = u"tqc", .fn = &L::hTipoDeTab, .arg = 2},
            {.nome = u"tqdec", .fn = &L::hTipoDeTab, .arg = 3},
            {.nome = u"ls", .fn = &L::hLista, .arg = 0},
            {.nome = u"ilvl", .fn = &L::hLista, .arg = 1},
            {.nome = u"list", .fn = &L::hDefinicaoDeLista, .arg = 0},
            {.nome = u"listlevel", .fn = &L::hDefinicaoDeLista, .arg = 1},
            {.nome = u"levelnfc", .fn = &L::hDefinicaoDeLista, .arg = 2},
            {.nome = u"levelnfcn", .fn = &L::hDefinicaoDeLista, .arg = 2},
            {.nome = u"listid", .fn = &L::hDefinicaoDeLista, .arg = 3},
            {.nome = u"levelstartat", .fn = &L::hDefinicaoDeLista, .arg = 4},
            {.nome = u"pnlvlblt", .fn = &L::hNumeracaoAntiga, .arg = 1},
            {.nome = u"pnlvlbody", .fn = &L::hNumeracaoAntiga, .arg = 2},
            {.nome = u"pndec", .fn = &L::hNumeracaoAntiga, .arg = 2},
            {.nome = u"pnlcltr", .fn = &L::hNumeracaoAntiga, .arg = 3},
            {.nome = u"pnucltr", .fn = &L::hNumeracaoAntiga, .arg = 4},
            {.nome = u"pnlcrm", .fn = &L::hNumeracaoAntiga, .arg = 5},
            {.nome = u"pnucrm", .fn = &L::hNumeracaoAntiga, .arg = 6},
            {.nome = u"brdrb", .fn = &L::hBordaParagrafo, .arg = FormatosExtras::Baixo},
            {.nome = u"brdrt", .fn = &L::hBordaParagrafo, .arg = FormatosExtras::Cima},
            {.nome = u"brdrl", .fn = &L::hBordaParagrafo, .arg = FormatosExtras::Esquerda},
            {.nome = u"brdrr", .fn = &L::hBordaParagrafo, .arg = FormatosExtras::Direita},
            {.nome = u"brdrbtw", .fn = &L::hBordaParagrafo, .arg = -1},
            {.nome = u"brdrbar", .fn = &L::hBordaParagrafo, .arg = -1},
            {.nome = u"box", .fn = &L::hBordaParagrafo, .arg = 4},
            {.nome = u"brdrcf", .fn = &L::hBordaCor, .arg = 0},
            {.nome = u"brsp", .fn = &L::hBordaEspaco, .arg = 0},
            {.nome = u"cbpat", .fn = &L::hFundoDoParagrafo, .arg = 0},
            {.nome = u"tldot", .fn = &L::hGuiaDeTab, .arg = u'.'},
            {.nome = u"tlhyph", .fn = &L::hGuiaDeTab, .arg = u'-'},
            {.nome = u"tlul", .fn = &L::hGuiaDeTab, .arg = u'_'},
            {.nome = u"tlth", .fn = &L::hGuiaDeTab, .arg = u'='},
            {.nome = u"tleq", .fn = &L::hGuiaDeTab, .arg = u'='},
            {.nome = u"tlmdot", .fn = &L::hGuiaDeTab, .arg = u'm'},
            {.nome = u"page", .fn = &L::hPage, .arg = 0},
            {.nome = u"cell", .fn = &L::hCell, .arg = int(Terminador::Celula)},
            {.nome = u"row", .fn = &L::hRow, .arg = 0},
            // tables inside table cells: their cells, rows and rows' definitions, and the text
            // for readers that know no such tables
            {.nome = u"nestcell", .fn = &L::hCell, .arg = int(Terminador::CelulaAninhada)},
            {.nome = u"nestrow", .fn = &L::hNestrow, .arg = 0},
            {.nome = u"nesttableprops", .fn = &L::hPropsAninhadas, .arg = 0, .destino = true},
            {.nome = u"nonesttables", .fn = &L::hIgnorarGrupo, .arg = 0, .destino = true},
            {.nome = u"itap", .fn = &L::hItap, .arg = 0},
            {.nome = u"pard", .fn = &L::hPard, .arg = 0},
            {.nome = u"plain", .fn = &L::hPlain, .arg = 0},
            {.nome = u"ql", .fn = &L::hAlinhamento, .arg = int(Qt::AlignLeft)},
            {.nome = u"qc", .fn = &L::hAlinhamento, .arg = int(Qt::AlignHCenter)},
            {.nome = u"qr", .fn = &L::hAlinhamento, .arg = int(Qt::AlignRight)},
            {.nome = u"qj", .fn = &L::hAlinhamento, .arg = int(Qt::AlignJustify)},
            {.nome = u"posxr", .fn = &L::hQuadro, .arg = int(Qt::AlignRight)},
            {.nome = u"posxc", .fn = &L::hQuadro, .arg = int(Qt::AlignHCenter)},
            {.nome = u"li", .fn = &L::hRecuo, .arg = 0},
            {.nome = u"ri", .fn = &L::hRecuo, .arg = 1},
            {.nome = u"fi", .fn = &L::hRecuo, .arg = 2},
            {.nome = u"sb", .fn = &L::hRecuo, .arg = 3},
            {.nome = u"sa", .fn = &L::hRecuo, .arg = 4},
            {.nome = u"sl", .fn = &L::hSl, .arg = 0},
            {.nome = u"slmult", .fn = &L::hSlmult, .arg = 0},
            {.nome = u"intbl", .fn = &L::hIntbl, .arg = 0},
            {.nome = u"pagebb", .fn = &L::hPagebb, .arg = 0},
            {.nome = u"widctlpar", .fn = &L::hViuvas, .arg = 1},
            {.nome = u"nowidctlpar", .fn = &L::hViuvas, .arg = 0},
            {.nome = u"widowctrl", .fn = &L::hControleDeViuvas, .arg = 0},
            {.nome = u"outlinelevel", .fn = &L::hOutlinelevel, .arg = 0},
            // characters
            {.nome = u"f", .fn = &L::hFonte, .arg = 0},
            {.nome = u"fs", .fn = &L::hTamanho, .arg = 0},
            {.nome = u"b", .fn = &L::hNegrito, .arg = 0},
            {.nome = u"i", .fn = &L::hItalico, .arg = 0},
            {.nome = u"ul", .fn = &L::hSublinhado, .arg = 0},
            {.nome = u"uld", .fn = &L::hSublinhado, .arg = 0},
            {.nome = u"uldb", .fn = &L::hSublinhado, .arg = 2},
            {.nome = u"scaps", .fn = &L::hCaixa, .arg = int(QFont::SmallCaps)},
            {.nome = u"caps", .fn = &L::hCaixa, .arg = int(QFont::AllUppercase)},
            {.nome = u"expnd", .fn = &L::hEspacamento, .arg = 0},
            {.nome = u"expndtw", .fn = &L::hEspacamento, .arg = 1},
            {.nome = u"uldash", .fn = &L::hSublinhado, .arg = 0},
            {.nome = u"ulth", .fn = &L::hSublinhado, .arg = 0},
            {.nome = u"ulw", .fn = &L::hSublinhado, .arg = 0},
            {.nome = u"ulwave", .fn = &L::hSublinhado, .arg = 0},
            {.nome = u"ulnone", .fn = &L::hSublinhado, .arg = 1},
            {.nome = u"strike", .fn = &L::hRiscado, .arg = 0},
            {.nome = u"striked", .fn = &L::hRiscado, .arg = 0},
            {.nome = u"super", .fn = &L::hVertical, .arg = int(QTextCharFormat::AlignSuperScript)},
            {.nome = u"sub", .fn = &L::hVertical, .arg = int(QTextCharFormat::AlignSubScript)},
            {.nome = u"nosupersub", .fn = &L::hVertical, .arg = int(QTextCharFormat::AlignNormal)},
            {.nome = u"v", .fn = &L::hOculto, .arg = 0},
            {.nome = u"deleted", .fn = &L::hExcluido, .arg = 0},
            {.nome = u"cf", .fn = &L::hCorDoTexto, .arg = 0},
            {.nome = u"cb", .fn = &L::hCorDeFundo, .arg = 0},
            {.nome = u"highlight", .fn = &L::hCorDeFundo, .arg = 0},
            {.nome = u"chcbpat", .fn = &L::hCorDeFundo, .arg = 0},
            // tables
            {.nome = u"trowd", .fn = &L::hTrowd, .arg = 0},
            {.nome = u"cellx", .fn = &L::hCellx, .arg = 0},
            {.nome = u"trgaph", .fn = &L::hTrgaph, .arg = 0},
            {.nome = u"trleft", .fn = &L::hTrleft, .arg = 0},
            {.nome = u"trql", .fn = &L::hTrq, .arg = int(Qt::AlignLeft)},
            {.nome = u"trqc", .fn = &L::hTrq, .arg = int(Qt::AlignHCenter)},
            {.nome = u"trqr", .fn = &L::hTrq, .arg = int(Qt::AlignRight)},
            {.nome = u"trhdr", .fn = &L::hTrhdr, .arg = 0},
            {.nome = u"clbrdrl", .fn = &L::hBordaCelula, .arg = Esquerda},
            {.nome = u"clbrdrt", .fn = &L::hBordaCelula, .arg = Cima},
            {.nome = u"clbrdrr", .fn = &L::hBordaCelula, .arg = Direita},
            {.nome = u"clbrdrb", .fn = &L::hBordaCelula, .arg = Baixo},
            {.nome = u"clmgf", .fn = &L::hMesclaCelula, .arg = 0},
            {.nome = u"clmrg", .fn = &L::hMesclaCelula, .arg = 1},
            {.nome = u"clvmgf", .fn = &L::hMesclaCelula, .arg = 2},
            {.nome = u"clvmrg", .fn = &L::hMesclaCelula, .arg = 3},
            {.nome = u"clcbpat", .fn = &L::hFundoCelula, .arg = 0},
            // Word reads a cell's "\clpadl" as its top padding and "\clpadt" as its left one, and
            // every writer follows it.
            {.nome = u"clpadl", .fn = &L::hMargem, .arg = Cima},
            {.nome = u"clpadt", .fn = &L::hMargem, .arg = Esquerda},
            {.nome = u"clpadr", .fn = &L::hMargem, .arg = Direita},
            {.nome = u"clpadb", .fn = &L::hMargem, .arg = Baixo},
            {.nome = u"clpadfl", .fn = &L::hMargem, .arg = 4 + Cima},
            {.nome = u"clpadft", .fn = &L::hMargem, .arg = 4 + Esquerda},
            {.nome = u"clpadfr", .fn = &L::hMargem, .arg = 4 + Direita},
            {.nome = u"clpadfb", .fn = &L::hMargem, .arg = 4 + Baixo},
            {.nome = u"trpaddl", .fn = &L::hMargem, .arg = 8 + Esquerda},
            {.nome = u"trpaddt", .fn = &L::hMargem, .arg = 8 + Cima},
            {.nome = u"trpaddr", .fn = &L::hMargem, .arg = 8 + Direita},
            {.nome = u"trpaddb", .fn = &L::hMargem, .arg = 8 + Baixo},
            {.nome = u"trpaddfl", .fn = &L::hMargem, .arg = 12 + Esquerda},
            {.nome = u"trpaddft", .fn = &L::hMargem, .arg = 12 + Cima},
            {.nome = u"trpaddfr", .fn = &L::hMargem, .arg = 12 + Direita},
            {.nome = u"trpaddfb", .fn = &L::hMargem, .arg = 12 + Baixo},
            {.nome = u"trbrdrl", .fn = &L::hBordaLinha, .arg = Esquerda},
            {.nome = u"trbrdrt", .fn = &L::hBordaLinha, .arg = Cima},
            {.nome = u"trbrdrr", .fn = &L::hBordaLinha, .arg = Direita},
            {.nome = u"trbrdrb", .fn = &L::hBordaLinha, .arg = Baixo},
            {.nome = u"brdrs", .fn = &L::hBordaEstilo, .arg = int(FormatosExtras::EstiloDeBorda::Simples)},
            {.nome = u"brdrth", .fn = &L::hBordaEstilo, .arg = int(FormatosExtras::EstiloDeBorda::Grossa)},
            {.nome = u"brdrdb", .fn = &L::hBordaEstilo, .arg = int(FormatosExtras::EstiloDeBorda::Dupla)},
            {.nome = u"brdrdot", .fn = &L::hBordaEstilo, .arg = int(FormatosExtras::EstiloDeBorda::Pontilhada)},
            {.nome = u"brdrdash", .fn = &L::hBordaEstilo, .arg = int(FormatosExtras::EstiloDeBorda::Tracejada)},
            {.nome = u"brdrhair", .fn = &L::hBordaEstilo, .arg = int(FormatosExtras::EstiloDeBorda::Simples)},
            {.nome = u"brdrsh", .fn = &L::hBordaEstilo, .arg = int(FormatosExtras::EstiloDeBorda::Simples)},
            {.nome = u"brdrnone", .fn = &L::hBordaEstilo, .arg = 0},
            {.nome = u"brdrnil", .fn = &L::hBordaEstilo, .arg = 0},
            {.nome = u"brdrw", .fn = &L::hBordaLargura, .arg = 0},
            {.nome = u"tblstart", .fn = &L::hMarcaDeTabela, .arg = 0},
            {.nome = u"tblend", .fn = &L::hMarcaDeTabela, .arg = 0},
            // page
            {.nome = u"paperw", .fn = &L::hPagina, .arg = 0},
            {.nome = u"paperh", .fn = &L::hPagina, .arg = 0},
            {.nome = u"margl", .fn = &L::hPagina, .arg = 0},
            {.nome = u"margr", .fn = &L::hPagina, .arg = 0},
            {.nome = u"margt", .fn = &L::hPagina, .arg = 0},
            {.nome = u"margb", .fn = &L::hPagina, .arg = 0},
            {.nome = u"pgwsxn", .fn = &L::hPagina, .arg = 0},
            {.nome = u"pghsxn", .fn = &L::hPagina, .arg = 0},
            {.nome = u"marglsxn", .fn = &L::hPagina, .arg = 0},
            {.nome = u"margrsxn", .fn = &L::hPagina, .arg = 0},
            {.nome = u"margtsxn", .fn = &L::hPagina, .arg = 0},
            {.nome = u"margbsxn", .fn = &L::hPagina, .arg = 0},
            {.nome = u"headery", .fn = &L::hPagina, .arg = 0},
            {.nome = u"footery", .fn = &L::hPagina, .arg = 0},
            {.nome = u"landscape", .fn = &L::hPagina, .arg = 0},
            {.nome = u"lndscpsxn", .fn = &L::hPagina, .arg = 0},
            // pictures
            {.nome = u"pngblip", .fn = &L::hImagemTipo, .arg = 1},
            {.nome = u"jpegblip", .fn = &L::hImagemTipo, .arg = 2},
            {.nome = u"wmetafile", .fn = &L::hImagemTipo, .arg = 0},
            {.nome = u"emfblip", .fn = &L::hImagemTipo, .arg = 0},
            {.nome = u"macpict", .fn = &L::hImagemTipo, .arg = 0},
            {.nome = u"pmmetafile", .fn = &L::hImagemTipo, .arg = 0},
            {.nome = u"dibitmap", .fn = &L::hImagemTipo, .arg = 0},
            {.nome = u"wbitmap", .fn = &L::hImagemTipo, .arg = 0},
            {.nome = u"picw", .fn = &L::hImagemMedida, .arg = 0},
            {.nome = u"pich", .fn = &L::hImagemMedida, .arg = 1},
            {.nome = u"picwgoal", .fn = &L::hImagemMedida, .arg = 2},
            {.nome = u"pichgoal", .fn = &L::hImagemMedida, .arg = 3},
            {.nome = u"picscalex", .fn = &L::hImagemMedida, .arg = 4},
            {.nome = u"picscaley", .fn = &L::hImagemMedida, .arg = 5},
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
    if (destino == int(Destino::Imagem) && estado().destino == Destino::ValorDaForma && m_forma.propriedade != QLatin1String("pib")) {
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
    } else if (destino == int(Destino::ClasseDoObjeto)) {
        m_classeDoObjeto.clear();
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

void RtfReader::Leitura::hEquacao(const Token &, int)
{
    // An equation is left out, and named to the physician; what it holds (its runs of text, the
    // parts of its parts) is no text of the document. Only the picture of it, where the writer put
    // one in, is read.
    m_omissoes.anotar(OmissoesDaLeitura::Equacoes);
    estado().destino = estado().destino == Destino::Texto ? Destino::Equacao : Destino::Ignorar;
}

void RtfReader::Leitura::hImagemDaEquacao(const Token &, int)
{
    if (estado().destino == Destino::Equacao)
        estado().destino = Destino::Texto;
}

void RtfReader::Leitura::hObjeto(const Token &, int)
{
    m_classeDoObjeto.clear();
}

void RtfReader::Leitura::hDadosDoObjeto(const Token &t, int)
{
    // An equation editor's object is an equation; any other, an object the editor cannot keep.
    // Either way the picture of its result ("\result") stays.
    const bool equacao = m_classeDoObjeto.trimmed().startsWith(QLatin1String("Equation"), Qt::CaseInsensitive);
    hNaoMantido(t, equacao ? OmissoesDaLeitura::Equacoes : OmissoesDaLeitura::ObjetosIncorporados);
}

void RtfReader::Leitura::hTamanho(const Token &t, int)
{
    if (t.temValor && t.valor > 0)
        estado().car.setFontPointSize(qMin(t.valor, 3276) / 2.0);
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
    saida().quebraDeSecao = false;
}

void RtfReader::Leitura::hCell(const Token &, int terminador)
{
    if (estado().destino == Destino::Texto)
        emitirParagrafo(Terminador(terminador));
}

void RtfReader::Leitura::hRow(const Token &, int)
{
    if (estado().destino != Destino::Texto)
        return;
    Saida &o = saida();
    // Blanks between the last cell mark and the row mark are no cell of their own.
    const bool soBrancos =
        std::all_of(o.pendente.cbegin(), o.pendente.cend(), [](const Trecho &t) { return t.tipo == Trecho::Texto && t.texto.trimmed().isEmpty(); });
    if (soBrancos)
        o.pendente.clear();
    else
        emitirNaTabela(Terminador::Celula);
    if (o.tabela) {
        fecharAninhadas(o, 1);
        o.linhaFechada = true;
        o.coluna = 0;
        o.primeiroNaCelula = true;
    }
}

void RtfReader::Leitura::hPropsAninhadas(const Token &, int)
{
    m_linhaDeFora = m_linha;
    m_temLinhaDeFora = true;
}

void RtfReader::Leitura::hNestrow(const Token &, int)
{
    // The row of a table inside a cell ends; its definition was read just before, in
    // "{\*\nesttableprops \trowd ... \nestrow}", and the body's row has its own back.
    const DefLinha definicao = m_linha;
    if (std::exchange(m_temLinhaDeFora, false)) {
        m_linha = m_linhaDeFora;
        m_bordaAtual = nullptr;
    }
    if (estado().destino != Destino::Texto)
        return;
    Saida &o = saida();
    // A row mark where no table inside a cell was begun, nor a paragraph says it is in one, is left alone.
    if (o.aninhadas.isEmpty() && estado().par.nivelDaTabela < 2)
        return;
    const bool soBrancos =
        std::all_of(o.pendente.cbegin(), o.pendente.cend(), [](const Trecho &t) { return t.tipo == Trecho::Texto && t.texto.trimmed().isEmpty(); });
    if (soBrancos)
        o.pendente.clear();
    else
        emitirNaTabela(Terminador::CelulaAninhada);
    if (o.aninhadas.isEmpty())
        return;
    const int nivel = qMin(nivelNaTabela(Terminador::CelulaAninhada), int(o.aninhadas.size()) + 1);
    fecharAninhadas(o, nivel);
    Saida::TabelaAninhada &a = o.aninhadas[nivel - 2];
    if (!a.linhaFechada && !a.descartandoLinha && !a.tabela->linhas.isEmpty()) {
        LinhaLida &linha = a.tabela->linhas.back();
        linha.definicao = definicao;
        for (qsizetype i = 0; i < linha.celulas.size() && i < definicao.celulas.size(); ++i)
            linha.celulas[i].definicao = definicao.celulas[i];
    }
    a.linhaFechada = true;
    a.coluna = 0;
}

void RtfReader::Leitura::hPard(const Token &, int)
{
    if (m_bordaAtual == &m_bordaDoParagrafo)
        m_bordaAtual = nullptr;
    estado().par = PropsParagrafo();
    estado().par.controleDeViuvas = m_controleDeViuvas;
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
    // A level of a list in the list table: its items' indent.
    if (qual == 0 && estado().destino == Destino::Listas && !m_listaEmDefinicao.isEmpty())
        m_listaEmDefinicao.back().esquerda = v;
    switch (qual) {
    case 0:
        p.esquerda = v;
        p.temEsquerda = true;
        break;
    case 1:
        p.direita = v;
        break;
    case 2:
        p.primeiraLinha = v;
        break;
    case 3:
        p.antes = qMax(v, 0);
        break;
    default:
        p.depois = qMax(v, 0);
        break;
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

void RtfReader::Leitura::hItap(const Token &t, int)
{
    estado().par.nivelDaTabela = t.temValor ? qBound(0, t.valor, kMaxNiveisDeTabela) : 1;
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

void RtfReader::Leitura::hTabelaDoPrograma(const Token &, int)
{
    m_linha.doPrograma = true;
    estado().destino = Destino::Ignorar;
}

void RtfReader::Leitura::hCellx(const Token &t, int)
{
    m_linha.emDefinicao.cellx = t.temValor ? qBound(-31680, t.valor, RtfComum::kBordaMaxima) : 0;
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

// ---------------------------------------------------------------------------------------------
// Tabs, fields and paragraph borders.

void RtfReader::Leitura::hNada(const Token &, int)
{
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
    // clang-format off
    const PropsParagrafo::BordaLida lida{m_bordaDoParagrafo.estilo ? m_bordaDoParagrafo.tipo : 0,
                                         m_bordaDoParagrafo.largura, m_bordaDoParagrafo.cor};
    // clang-format on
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
