#pragma once
// Inside of the RTF reader: the state kept per group, the paragraph being gathered, where the text
// goes (document, header, footer) and the reading itself with its control-word handlers. Only
// RtfReader's own sources include this file.

#include "LimitesDeLeitura.h"
#include "ModeloDePagina.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfTokenizer.h"
#include "SecoesDoDocumento.h"
#include "TrechosLidos.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <memory>
#include <vector>

namespace RtfLeituraInterna {

using Token = RtfTokenizer::Token;
using TipoToken = RtfTokenizer::Tipo;

// Forma: a drawing shape, of which only its picture, size and side are read; PropriedadeDaForma
// and ValorDaForma: the name ("\sn") and the value ("\sv") of one of its properties. Listas and Sobreposicoes: the list
// table and the list override table. Instrucao: a field's instruction. NumeracaoAntiga: the
// paragraph numbering of old writers ("\pn"). TextoDeNumeracao: a list level's text, the text
// before or after an old numbering, or a paragraph's label as text ("\listtext"). Equacao: an
// equation ("\mmath"), left out but for the picture of it ("\mmathPict"). ClasseDoObjeto: the kind
// of an embedded object ("\objclass"). MarcacaoHtml: the markup of a document written from HTML
// ("\htmltag"), which is no text but tells what the text around it is.
enum class Destino {
    Texto,
    Fontes,
    Cores,
    Imagem,
    Ignorar,
    Forma,
    PropriedadeDaForma,
    ValorDaForma,
    Listas,
    Sobreposicoes,
    Instrucao,
    NumeracaoAntiga,
    TextoDeNumeracao,
    Marcador,
    Equacao,
    ClasseDoObjeto,
    MarcacaoHtml
};
// Celula ends a cell of a table of the body ("\cell"); CelulaAninhada a cell of a table inside a
// cell ("\nestcell").
enum class Terminador { Paragrafo, Celula, CelulaAninhada, Fim };

// Most cells a row may have; further cells join the last one.
inline constexpr int kMaxColunas = LimitesDeLeitura::kColunasDeTabela;
// Deepest table in a table cell ("\itap", as deep as the DOCX reader reads): the paragraphs of a
// deeper one join the cells of the deepest.
inline constexpr int kMaxNiveisDeTabela = LimitesDeLeitura::kNiveisDeTabela;

inline double px(int twips)
{
    return ModeloDePagina::twipsParaPixels(twips);
}

struct PropsParagrafo {
    Qt::Alignment alinhamento = Qt::AlignLeft;
    int esquerda = 0;
    // Whether the paragraph gives its left indent ("\li"): a list item that does not is at its
    // level's.
    bool temEsquerda = false;
    int direita = 0;
    int primeiraLinha = 0;
    int antes = 0;
    int depois = 0;
    int sl = 0;
    bool slmult = false;
    bool naTabela = false;
    // How deep in tables the paragraph lies ("\itap": 1 a cell of a table of the body, 2 a cell of
    // a table inside it); 0 where it does not say.
    int nivelDaTabela = 0;
    bool quebraAntes = false;
    // Widow and orphan control ("\widctlpar", "\nowidctlpar"; "\widowctrl" for the paragraphs
    // that say nothing).
    bool controleDeViuvas = false;
    // The heading level ("\outlinelevel" counts from 0; here 1 to 9, 0 for body text).
    int nivelDeTitulo = 0;
    // List: the override number ("\ls") and level ("\ilvl"); or an old-style numbering.
    int lista = 0;
    int nivel = 0;
    int numeracaoAntiga = 0;
    // The text before and after an old-style number ("\pntxtb", "\pntxta").
    QString antesDoNumero, depoisDoNumero;
    // The side of the column a frame holding the paragraph is placed at ("\posxr", "\posxc").
    Qt::Alignment quadro = Qt::AlignLeft;
    // A bottom border ("\brdrb"): an empty paragraph with one alone is a horizontal line.
    bool bordaInferior = false;
    int corDaBorda = 0;
    // The borders of the four sides (top, left, bottom, right: FormatosExtras::LadoDaBorda) with
    // their colour numbers, the distance of text to border ("\brsp"), and the shading ("\cbpat").
    struct BordaLida {
        int estilo = 0;
        int largura = 0;
        int cor = 0;
        bool operator==(const BordaLida &) const = default;
    };
    BordaLida bordas[4];
    int espacoDaBorda = 0;
    int fundo = 0;
    // Tab stops ("\tx"), in twips, with their kinds; a kind's leader (FormatosExtras::guias) is
    // in its upper bits.
    QList<QPair<int, int>> tabulacoes;
    bool operator==(const PropsParagrafo &) const = default;
};

struct Estado {
    Destino destino = Destino::Texto;
    QTextCharFormat car;
    PropsParagrafo par;
    bool oculto = false;
    // Text deleted with changes tracked ("\deleted"): left out, as if the change were accepted.
    bool excluido = false;
    int uc = 1;
    // Code page of the current font's characters: 1252, another Windows code page (East Asian
    // ones of one or two bytes a character among them), or kSimbolo for a font of symbols.
    int paginaDeCodigo = 1252;
    // The instruction of the field being read ("PAGE", "HYPERLINK \"...\"").
    QString campo;
    bool inicioDeGrupo = false;
    bool asterisco = false;
    // In a document written from HTML, RTF that the HTML had not ("\htmlrtf" to "\htmlrtf0"):
    // shown as it is, where the text both share is read as the HTML it is.
    bool soRtf = false;
};

// Where the HTML that a document written from HTML carries stands, read a character at a time
// across its markup and the text both share: in text, after a "<" (a tag or a "<" of the text, by
// the character after it), in a tag (its name, quoted values), in a comment, or in a character
// reference ("&amp;").
struct HtmlLido {
    enum class Onde { Texto, Menor, Marca, Comentario, Referencia } onde = Onde::Texto;
    QString nome;
    bool fechamento = false;
    bool nomeCompleto = false;
    char16_t aspas = 0;
    bool depoisDeIgual = false;
    int tracos = 0;
    QString referencia;
    // An element whose content is no text (a style sheet, a script, the title), until its end tag.
    QString semTexto;
};

inline constexpr int kSimbolo = 2;

struct Borda {
    bool estilo = false;
    // The kind of line (FormatosExtras::EstiloDeBorda).
    int tipo = 0;
    int largura = 0;
    int cor = 0;
    int efetiva() const { return estilo ? (largura > 0 ? largura : 15) : 0; }
};

enum Lado { Esquerda, Cima, Direita, Baixo };

// A cell or row padding of one side, in twips, as given; its unit ("\clpadf*", "\trpaddf*"): 3 is
// twips, 0 says the value is to be ignored, -1 none was given.
struct Margem {
    int valor = -1;
    int unidade = -1;
    int efetiva() const { return valor >= 0 && (unidade == 3 || unidade == -1) ? valor : -1; }
};

// How a cell takes part in a merge: the first cell of one ("\clmgf", "\clvmgf") or a cell joined
// to the cell before it in its row or above it in its column ("\clmrg", "\clvmrg").
enum class Mescla { Nenhuma, Primeira, Unida };

struct DefCelula {
    int cellx = 0;
    Borda bordas[4];
    Mescla horizontal = Mescla::Nenhuma;
    Mescla vertical = Mescla::Nenhuma;
    // Shading ("\clcbpat"); invalid for none.
    QColor fundo;
    Margem margens[4];
};

struct DefLinha {
    int gap = 0;
    bool temGap = false;
    int recuo = 0;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    // A row repeated at the top of each page the table goes on to ("\trhdr").
    bool repetida = false;
    // A row of a table the program's reports write ("{\*\velmoratabela}", our own group).
    bool doPrograma = false;
    Borda bordas[4];
    Margem margens[4];
    QList<DefCelula> celulas;
    DefCelula emDefinicao;
};

// One piece of the paragraph being read.
using Trecho = TrechoLido;

struct TabelaLida;

// A paragraph of a table cell, kept until the table is placed; or a table inside the cell, in its
// place among the cell's paragraphs.
struct ParagrafoLido {
    QTextBlockFormat bloco;
    QTextCharFormat caracteres;
    QList<Trecho> trechos;
    std::shared_ptr<TabelaLida> tabela;
    // A list item: its list's words and the label read as text ("\listtext"), to place it in its
    // list when the table is placed.
    struct Item {
        PropsParagrafo props;
        QString rotulo;
    };
    std::shared_ptr<const Item> item;
};

struct CelulaLida {
    QList<ParagrafoLido> paragrafos;
    DefCelula definicao;
};

struct LinhaLida {
    QList<CelulaLida> celulas;
    DefLinha definicao;
};

// A table being read: its rows are gathered and the table placed once, when it ends.
struct TabelaLida {
    QList<LinhaLida> linhas;
};

// Where the text goes: the document being read, or the header or footer being captured.
struct Saida {
    std::unique_ptr<QTextDocument> documentoProprio;
    QTextDocument *documento = nullptr;
    QTextCursor cursor;
    qsizetype profundidade = 0;
    // Which block: header (0 to 3) or footer (4 to 7) of every page, right pages, left pages or
    // the first page, as in RtfReader::Leitura::hCabecalho.
    int bloco = 0;

    QList<Trecho> pendente;
    // Empty paragraphs read but not yet placed, all of one format.
    int vazios = 0;
    QTextBlockFormat formatoDosVazios;
    QTextCharFormat caracteresDosVazios;
    bool novoBloco = false;
    bool formatarBloco = true;
    bool quebraDePagina = false;
    // The pending break is a section's ("\\sect"): a table that begins the section takes it,
    // since the section's page begins there.
    bool quebraDeSecao = false;
    // A note of the document (a footnote, or an endnote: "\ftnalt"): its text goes after the
    // body. Its mark, once numbered, and where the body's mark of it lies (the trecho of the
    // body's pending paragraph, and where in its text), to be numbered again when the note turns
    // out to be an endnote.
    bool nota = false;
    bool notaDeFim = false;
    QString marca;
    struct MarcaNoCorpo {
        Saida *saida = nullptr;
        qsizetype trecho = -1, inicio = 0;
        QString texto;
    } marcaNoCorpo;
    // The size of the document of notes when the note began: an endnote must be told so before
    // any of its text is read.
    int tamanhoNoInicio = 0;
    // The lists of this output by override number and level: the one that goes on, and all read
    // under the key in their order (a list may go on after another of its key started over).
    QHash<QPair<int, int>, QTextList *> listas;
    QHash<QPair<int, int>, QList<QTextList *>> todasAsListas;

    std::unique_ptr<TabelaLida> tabela;
    // The row being read is past the limit of rows: its cells are dropped.
    bool descartandoLinha = false;
    // Whether a paragraph break was pending when the table began (a table left out whole gives it back).
    bool novoBlocoAntesDaTabela = false;
    int coluna = 0;
    bool primeiroNaCelula = true;
    bool linhaFechada = false;
    // The tables inside the cell being read, the outermost first (the second level of "\itap",
    // then the third...): each is gathered with its column, whether its row was closed or is being
    // dropped past the limit of rows, until a paragraph of a shallower level comes, and then kept
    // in its cell. The rows they were given so far count with the table's own against the limit.
    struct TabelaAninhada {
        std::shared_ptr<TabelaLida> tabela = std::make_shared<TabelaLida>();
        int coluna = 0;
        bool linhaFechada = false;
        bool descartandoLinha = false;
    };
    QList<TabelaAninhada> aninhadas;
    qint64 linhasAninhadas = 0;
};

// A level of a list of the list table: its numbering ("\levelnfc"), its text ("\leveltext":
// its length, then the text with the level numbers as bytes 0 to 8) and its start.
struct NivelDeLista {
    int nfc = 0;
    QString texto;
    // The number of its first item ("\levelstartat").
    int inicio = 1;
    // Its items' left indent ("\li"), where it gives one.
    std::optional<int> esquerda;
};

struct Imagem {
    QByteArray tipo;
    QByteArray hexa;
    QByteArray binario;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, escalaX = 100, escalaY = 100;
};

inline bool caractereAceito(char16_t u)
{
    if (u < 0x20)
        return u == u'\t';
    // Object and frame marks of the document model, paragraph separators and BOMs are no text.
    return u != 0xFFFC && u != 0xFDD0 && u != 0xFDD1 && u != 0x2029 && u != 0xFEFF && u != 0x7F;
}

} // namespace RtfLeituraInterna

// One reading of one RTF text into a cursor's document: a stack of states pushed and popped per
// group, a table that maps each control word to a handler, and the paragraph being gathered.
class RtfReader::Leitura
{
    using Token = RtfLeituraInterna::Token;
    using Estado = RtfLeituraInterna::Estado;
    using Saida = RtfLeituraInterna::Saida;
    using Terminador = RtfLeituraInterna::Terminador;
    using PropsParagrafo = RtfLeituraInterna::PropsParagrafo;
    using Imagem = RtfLeituraInterna::Imagem;
    using DefLinha = RtfLeituraInterna::DefLinha;
    using Borda = RtfLeituraInterna::Borda;
    using DefCelula = RtfLeituraInterna::DefCelula;
    using Trecho = RtfLeituraInterna::Trecho;
    using ParagrafoLido = RtfLeituraInterna::ParagrafoLido;
    using CelulaLida = RtfLeituraInterna::CelulaLida;
    using LinhaLida = RtfLeituraInterna::LinhaLida;
    using TabelaLida = RtfLeituraInterna::TabelaLida;
    using NivelDeLista = RtfLeituraInterna::NivelDeLista;

public:
    Leitura(QStringView texto, const QTextCursor &cursor, bool formatarPrimeiro, ModeloDePagina &pagina, bool &temPagina,
            OmissoesDaLeitura &omissoes);
    void executar();
    QString erro() const;
    QTextCursor cursorFinal() const { return m_saidas.front()->cursor; }
    // The text ended with a paragraph break that was not placed (a document's last paragraph
    // needs none).
    bool terminaComQuebraDeParagrafo() const { return m_saidas.front()->novoBloco; }
    // The default tab stop ("\deftab") in twips; -1 when the RTF named none.
    int tabulacaoPadrao() const { return m_tabPadrao; }
    // The name of the default font ("\deff") of the font table; empty when the table has none.
    QString fontePadrao() const { return m_fontes.value(m_deff); }
    // The sections before the last with where each ends, when sections named pages of their own.
    QList<SecoesDoDocumento::SecaoLida> secoes() const;

private:
    using Manipulador = void (Leitura::*)(const Token &, int);
    struct Entrada {
        QStringView nome;
        Manipulador fn;
        int arg;
        bool destino = false; // the word opens a destination group
    };
    static const std::vector<Entrada> &tabela();
    // The entry of a control word (in lower case); null for a word we do not act on.
    static const Entrada *entrada(QStringView nome);

    Estado &estado() { return m_estados.back(); }
    Saida &saida() { return *m_saidas.back(); }
    void anotarErro(const QString &texto);

    void abrirGrupo();
    void fecharGrupo();
    void palavra(const Token &t, bool inicio);
    void simbolo(const Token &t, bool inicio);
    void texto(QStringView s, bool descartarCerquilha);
    void caractere(QChar c);
    void acrescentar(QStringView s);
    // Text of the body: as it is, or, in a document written from HTML, as the HTML it is where it
    // is no RTF of the RTF's own (Estado::soRtf).
    void textoDoCorpo(QStringView s);
    // The HTML of such a document, `marcacao` that of its markup groups (their tags only tell what
    // the text between them is) or the text it shares with the RTF (its tags and character
    // references are no text; an end of a block ends a paragraph, a "<br>" a line).
    void lerHtml(QStringView s, bool marcacao);
    void fimDaMarcaHtml(bool marcacao, QString &visivel);
    void finalizar();

    void emitirParagrafo(Terminador t);
    void emitirNoCorpo(Terminador t);
    void emitirNaTabela(Terminador t);
    // How deep in tables the paragraph that ends with `t` lies: 1 for a cell of a table of the
    // body, up to kMaxNiveisDeTabela.
    int nivelNaTabela(Terminador t) const;
    // The cell a paragraph of `nivel` goes into: the tables and rows down to it begin where they
    // have not; null where a row on the way is being dropped past the limit of rows.
    RtfLeituraInterna::CelulaLida *celulaAberta(Saida &o, int nivel);
    // The tables inside the cell deeper than `nivel` end, each kept in its cell of the level above.
    void fecharAninhadas(Saida &o, int nivel);
    void descarregarVazios(Saida &o);
    void escreverBloco(Saida &o);
    QTextBlockFormat formatoDoBlocoAtual(const Saida &o) const;
    // The paragraph format with its line spacing laid out for the font of most of its text (its
    // own characters when it has none).
    QTextBlockFormat paraOLayout(const Saida &o, const QTextBlockFormat &bloco, const QList<Trecho> &trechos,
                                 const QTextCharFormat &caracteres) const;
    // Makes the block at `cursor` (in the body or in a table's cell of output `o`) an item of the
    // paragraph's list, by its words `p` and the label read as text `rotulo`.
    void colocarNaLista(Saida &o, QTextCursor &cursor, const PropsParagrafo &p, const QString &rotulo);
    // The level of the list table that paragraph `p` names, where the table has it.
    const NivelDeLista *nivelDaLista(const PropsParagrafo &p) const;
    // Whether paragraph `p` goes in a list: it names one (or an old-style numbering) whose level
    // shows a number or a bullet.
    bool entraNaLista(const PropsParagrafo &p) const;
    // The left indent of list item `p` of its own, beside its level's (twips).
    int recuoProprioNaLista(const PropsParagrafo &p) const;
    void colocarNotas();
    // A byte of the current font's code page as a character: a single-byte page's, or (deBytes)
    // an East Asian page's, whose first byte of two waits for the second (m_primeiroByte).
    QChar deByte(int byte) const;
    QString deBytes(int byte);
    QString deTextoDaFonte(QStringView s);
    void fecharTabela();
    // Places the table at the cursor, with the tables inside its cells; returns it.
    QTextTable *colocarTabela(QTextCursor &cursor, const TabelaLida &lida);
    static QTextTableFormat formatoDaTabela(const DefLinha &linha);
    void formatarCelula(QTextTableCell &celula, const DefCelula &definicao, const int margens[4], int margemDaTabela) const;
    QTextBlockFormat formatoDeBloco(const PropsParagrafo &p) const;
    void concluirSaida();
    void concluirImagem();
    void guardarFonte();
    void guardarCor();
    void definirFontePadrao(const QString &nome);

    // Handlers of the control words.
    void hDestino(const Token &, int destino);
    void hIgnorarGrupo(const Token &, int);
    void hNaoMantido(const Token &, int tipo);
    void hDeHtml(const Token &, int);
    void hSoRtf(const Token &t, int);
    void hMarcacaoHtml(const Token &, int);
    void hEquacao(const Token &, int);
    void hImagemDaEquacao(const Token &, int);
    void hObjeto(const Token &, int);
    void hDadosDoObjeto(const Token &, int);
    void hCabecalho(const Token &, int bloco);
    void hFaixaDePaginas(const Token &t, int lados);
    void hDeff(const Token &t, int);
    void hFonte(const Token &t, int);
    void hTamanho(const Token &t, int);
    void hCorComponente(const Token &t, int componente);
    void hUc(const Token &t, int);
    void hU(const Token &t, int);
    void hCaractere(const Token &t, int codigo);
    void hPar(const Token &t, int);
    void hPage(const Token &t, int);
    void hCell(const Token &t, int);
    void hRow(const Token &t, int);
    void hItap(const Token &t, int);
    void hNestrow(const Token &t, int);
    void hPropsAninhadas(const Token &t, int);
    void hPard(const Token &t, int);
    void hPlain(const Token &t, int);
    void hAlinhamento(const Token &t, int alinhamento);
    void hQuadro(const Token &t, int lado);
    void hRecuo(const Token &t, int qual);
    void hSl(const Token &t, int);
    void hSlmult(const Token &t, int);
    void hIntbl(const Token &t, int);
    void hPagebb(const Token &t, int);
    void hOutlinelevel(const Token &t, int);
    void hNegrito(const Token &t, int);
    void hItalico(const Token &t, int);
    void hSublinhado(const Token &t, int desligar);
    void hRiscado(const Token &t, int);
    void hVertical(const Token &t, int alinhamento);
    void hExcluido(const Token &t, int);
    void hOculto(const Token &t, int);
    void hCorDoTexto(const Token &t, int);
    void hCorDeFundo(const Token &t, int);
    void hTrowd(const Token &t, int);
    void hTabelaDoPrograma(const Token &t, int);
    void hCellx(const Token &t, int);
    void hTrgaph(const Token &t, int);
    void hTrleft(const Token &t, int);
    void hTrq(const Token &t, int alinhamento);
    void hTrhdr(const Token &t, int);
    void hBordaCelula(const Token &t, int lado);
    void hMesclaCelula(const Token &t, int qual);
    void hFundoCelula(const Token &t, int);
    void hMargem(const Token &t, int qual);
    void hBordaLinha(const Token &t, int lado);
    void hBordaEstilo(const Token &t, int ligar);
    void hBordaLargura(const Token &t, int);
    void hMarcaDeTabela(const Token &t, int);
    void hPagina(const Token &t, int);
    void hImagemTipo(const Token &t, int tipo);
    void hImagemMedida(const Token &t, int qual);
    void hForma(const Token &t, int qual);
    void hPropriedadeDaForma(const Token &t, int qual);
    void hNada(const Token &t, int);
    void hCharset(const Token &t, int);
    void hAnsicpg(const Token &t, int);
    void hSect(const Token &t, int);
    void hSectd(const Token &t, int);
    void hSbk(const Token &t, int pagina);
    void hColunas(const Token &t, int);
    void hViuvas(const Token &t, int ligar);
    void hControleDeViuvas(const Token &t, int);
    void hDeftab(const Token &t, int);
    void hTx(const Token &t, int);
    void hTipoDeTab(const Token &t, int tipo);
    void hLista(const Token &t, int qual);
    void hDefinicaoDeLista(const Token &t, int qual);
    void hNumeracaoAntiga(const Token &t, int estilo);
    void hTextoDeNumeracao(const Token &t, int qual);
    void hNota(const Token &t, int);
    void hMarcaDeNota(const Token &t, int);
    void hNotaDeFim(const Token &t, int);
    void hNumeracaoDasNotas(const Token &t, int qual);
    void hFldrslt(const Token &t, int);
    void hBordaParagrafo(const Token &t, int);
    void hBordaCor(const Token &t, int);
    void hBordaEspaco(const Token &t, int);
    void hFundoDoParagrafo(const Token &t, int);
    void hGuiaDeTab(const Token &t, int guia);
    void hCaixa(const Token &t, int capitalizacao);
    void hEspacamento(const Token &t, int porPonto);
    void passarBordaAoParagrafo();

    RtfTokenizer m_tok;
    ModeloDePagina &m_pagina;
    bool &m_temPagina;
    // What the limits left out, the pictures read, and the body's paragraphs and table rows so far.
    OmissoesDaLeitura &m_omissoes;
    ImagensDaLeitura m_imagens;
    qint64 m_paragrafos = 0;
    qint64 m_linhas = 0;
    std::vector<Estado> m_estados;
    std::vector<std::unique_ptr<Saida>> m_saidas;
    QStringList m_erros;

    QHash<int, QString> m_fontes;
    int m_deff = 0;
    int m_fonteEmDefinicao = 0;
    QString m_nomeFonte;
    QTextCharFormat m_basePlain;
    QList<QColor> m_cores;
    int m_vermelho = -1, m_verde = -1, m_azul = -1;
    Imagem m_imagem;
    DefLinha m_linha;
    // The definition of the body table's row, kept while a row of a table inside its cell is
    // defined ("{\*\nesttableprops \trowd ...}") and given back at that row's end ("\nestrow").
    DefLinha m_linhaDeFora;
    bool m_temLinhaDeFora = false;
    Borda *m_bordaAtual = nullptr;
    char16_t m_nomeMinusculo[RtfTokenizer::kMaxLetras + 1];
    QStringView m_nomeAtual;

    // Fonts' code pages, the list table (list id to the numbering style of each level) and the
    // overrides (override number to list id), the field instruction being read.
    QHash<int, int> m_paginasDasFontes;
    int m_paginaPadrao = 1252;
    // The first byte of a two-byte character of an East Asian code page, until its second comes
    // (as the next "\'hh" or letter of the text; anything else drops it); -1 for none.
    int m_primeiroByte = -1;
    int m_charsetEmDefinicao = -1;
    QHash<int, QList<NivelDeLista>> m_listas;
    QList<NivelDeLista> m_listaEmDefinicao;
    // Where the text of a TextoDeNumeracao group goes (as hTextoDeNumeracao numbers them, -1 for
    // nowhere; found again at each piece of text, since a damaged file may grow the lists in
    // between); the label of the paragraph being read ("1.", "a)"), which tells where a list
    // starts again.
    int m_textoDeNumeracao = -1;
    QString *textoDeNumeracao();
    QString m_rotulo;
    QString m_rotuloDoParagrafo;
    QString m_antesDoNumero, m_depoisDoNumero;
    // The footnotes and the endnotes read, each kind one after the other; how many of each were
    // numbered, and how each kind is numbered ("\ftnnar", "\aftnnrlc"...); the body's mark of the
    // note that follows it ("\chftn" before "\footnote"), numbered as the next footnote until the
    // note says it is an endnote.
    std::unique_ptr<QTextDocument> m_notas, m_notasDeFim;
    int m_numeroDeRodape = 0, m_numeroDeFim = 0;
    RtfComum::NumeracaoDeNotas m_numeracaoDeRodape = RtfComum::numeracaoDasNotasDeRodape();
    RtfComum::NumeracaoDeNotas m_numeracaoDeFim = RtfComum::numeracaoDasNotasDeFim();
    RtfLeituraInterna::Saida::MarcaNoCorpo m_marcaPendente;
    QTextDocument *documentoDeNotas(std::unique_ptr<QTextDocument> &notas);
    int m_idDaLista = 0;
    QHash<int, int> m_sobreposicoes;
    QString m_instrucao;
    // The kind of the embedded object being read ("Equation.3" for an equation editor's).
    QString m_classeDoObjeto;
    // The document was written from HTML ("\fromhtml") and carries it; where its HTML stands.
    bool m_deHtml = false;
    RtfLeituraInterna::HtmlLido m_html;
    int m_numeracaoAntiga = 0;
    bool m_secaoPendente = false;
    // The section being read begins a page (its break before it is no "\\sbknone").
    bool m_secaoComecaPagina = false;
    // The page of the section being read: the document's until the section's own words
    // ("\pgwsxn", "\lndscpsxn"...) say otherwise; whether any section said so; the sections read
    // before it, each with a place in its last paragraph (the text read after it only follows it),
    // as many as SecoesDoDocumento keeps.
    ModeloDePagina m_paginaDaSecao;
    bool m_secaoDeitada = false; // "\lndscpsxn"
    // A "\sectd" was read: the header's and footer's distances ("\headery", "\footery") that
    // follow are its section's.
    bool m_depoisDeSectd = false;
    ModeloDePagina paginaDaSecao() const;
    bool m_temSecoes = false;
    QList<SecoesDoDocumento::SecaoLida> m_secoes;
    void concluirSecao();
    // The document's page becomes its last section's.
    void concluirSecoes();
    // Widow and orphan control of the paragraphs that say nothing of it ("\widowctrl").
    bool m_controleDeViuvas = false;
    int m_tabPadrao = -1;
    int m_tipoDeTab = 0;
    char16_t m_guiaDeTab = u' ';
    Borda m_bordaDoParagrafo;
    // The side m_bordaDoParagrafo stands for (FormatosExtras::LadoDaBorda), 4 for all ("\box"),
    // -1 for a border that is dropped ("\brdrbtw", "\brdrbar").
    int m_ladoDoParagrafo = -1;
    // The drawing shape being read has a picture or a text box (one with neither is a drawing
    // the editor cannot keep).
    bool m_formaComConteudo = false;
    // The shape being read: its rectangle in twips ("\shpleft".."\shpbottom"), its wrapping
    // ("\shpwr"), its horizontal alignment ("posh": 1 left, 2 centre, 3 right) and the property
    // whose name or value is being read. Only the picture of the "pib" property is the shape's
    // own: "fillBlip" repeats it as the fill.
    struct Forma {
        int esquerda = 0, topo = 0, direita = 0, base = 0;
        int contorno = 0;
        int alinhamento = 0;
        QString propriedade, valor;
    } m_forma;
    int m_profundidadeDaForma = -1;
    // Whether a picture centred on the column or anchored at its right was met
    // (FormatosExtras::alinharImagensAncoradas).
    bool m_imagensAlinhadas = false;

public:
    bool imagensAlinhadas() const { return m_imagensAlinhadas; }

private:
    void concluirPropriedadeDaForma();
    // Bookmarks: the name being read ("{\*\bkmkstart name}", "{\*\bkmkend name}") and the
    // bookmarks open, which the text read meanwhile carries as its anchor names.
    static constexpr qsizetype kMaxMarcadoresAbertos = 16;
    QString m_nomeDoMarcador;
    bool m_inicioDoMarcador = false;
    QStringList m_marcadores;
    // Bookmarks open with no text read inside them yet, and bookmarks of a point (ended before
    // any text) waiting for the character they stand before.
    QStringList m_marcadoresSemTexto;
    QStringList m_pontosPendentes;
    void hMarcador(const Token &t, int inicio);
    void concluirMarcador();

    // The last paragraph laid out: its format, its text's format and the result.
    mutable QTextBlockFormat m_layoutDe;
    mutable QTextCharFormat m_layoutCaracteres;
    mutable QTextBlockFormat m_layoutPara;
    mutable const QTextDocument *m_layoutDocumento = nullptr;

    mutable PropsParagrafo m_ultimasProps;
    mutable QTextBlockFormat m_ultimoFormatoDeBloco;
    mutable bool m_temUltimoFormato = false;

    // Counts what was read that may change a paragraph (every token but a paragraph mark), and
    // its count when the last empty paragraph was queued: while it stays, the next empty
    // paragraph is one more of the same.
    quint64 m_mudancas = 0;
    quint64 m_mudancasNosVazios = ~quint64(0);

    qsizetype m_errosDoTokenizer = 0;
    int m_pular = 0;
    int m_excedentes = 0;
    bool m_fimDoDocumento = false;
    bool m_descartarCerquilha = false;
    // The header and footer blocks read ([0] headers, [1] footers) and the switches that say which
    // of them count ("\titlepg", "\facingp"). By part, seven blocks each: every page, right, left,
    // first (the standard groups), then the last page, every page but the first and the last,
    // every page but the last (our own groups).
    static constexpr int kBlocosPorParte = 7;
    bool m_capturou[2 * kBlocosPorParte] = {};
    ModeloDePagina::BlocosDoArquivo m_blocosLidos[2];
    bool m_primeiraPaginaDiferente = false;
    bool m_paresEImparesDiferentes = false;
};
