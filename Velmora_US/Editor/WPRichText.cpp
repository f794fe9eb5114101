#include "WPRichText.h"

#include "Dialogos.h"
#include "EntradasPorCaminho.h"
#include "TextoArquivo.h"

#include "DocxReader.h"
#include "EspacamentoDeLinhas.h"
#include "GradeDaTabela.h"
#include "FormatosExtras.h"
#include "FragmentoDaSelecao.h"
#include "LimitesDeLeitura.h"
#include "LinhaHorizontal.h"
#include "RecursosDoDocumento.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "SecoesDoDocumento.h"
#include "TextoOculto.h"

#include <QDrag>
#include <QFile>
#include <QHash>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>

const QString TWPRichText::kFormatoDoTrecho = QStringLiteral("application/x-velmora-trecho");

namespace {

const QString kFormatoRtf = QStringLiteral("text/rtf");

// The RTF a reader brought for the page: when it has header blocks they replace the document's
// header blocks, with their ranges of pages; the same for footers.
void tomarCabecalhoERodape(const RtfReader &leitor, ModeloDePagina &pagina)
{
    const ModeloDePagina &lida = leitor.pagina();
    for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
        const bool trouxe = std::any_of(std::begin(ModeloDePagina::kFaixas), std::end(ModeloDePagina::kFaixas),
                                        [&](FaixaDePaginas f) { return !lida.bloco(parte, f).isEmpty(); });
        if (!trouxe)
            continue;
        for (const FaixaDePaginas f : ModeloDePagina::kFaixas)
            pagina.bloco(parte, f) = lida.bloco(parte, f);
    }
}

// `semMarcaNoFim`: a copy, whose last paragraph holds no mark of the selection's (RtfWriter::semMarcaNoFim).
void escreverEm(QMimeData *dados, const QTextDocument *documento, bool semMarcaNoFim = false)
{
    RtfWriter escritor;
    escritor.semMarcaNoFim(semMarcaNoFim);
    dados->setData(kFormatoRtf, escritor.escrever(documento));
    dados->setText(TextoOculto::textoVisivel(documento));
}

// The place a position of `documento` lies in: its frame, and its cell where the frame is a table.
std::pair<const QTextFrame *, int> lugarDe(const QTextDocument *documento, int posicao)
{
    const QTextFrame *quadro = documento->frameAt(posicao);
    const auto *tabela = qobject_cast<const QTextTable *>(quadro);
    if (!tabela)
        return {quadro, -1};
    const QTextTableCell celula = tabela->cellAt(posicao);
    return {quadro, celula.row() * tabela->columns() + celula.column()};
}

// The paragraphs from the one holding `de` to the one holding `ate` that lie where `de` does (those
// of the cells of a table between them aside).
QList<QTextBlock> paragrafosDoLugar(const QTextDocument *documento, int de, int ate)
{
    QList<QTextBlock> r;
    const auto lugar = lugarDe(documento, de);
    for (QTextBlock b = documento->findBlock(de); b.isValid() && b.position() <= ate; b = b.next())
        if (lugarDe(documento, b.position()) == lugar)
            r.append(b);
    return r;
}

QMimeData *dadosDe(const QTextDocument *documento)
{
    auto *dados = new QMimeData;
    escreverEm(dados, documento);
    return dados;
}

// The names of the pictures in `documento`, each once.
QStringList nomesDasImagens(const QTextDocument *documento)
{
    QStringList nomes;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        for (auto i = b.begin(); !i.atEnd(); ++i)
            if (const QTextCharFormat f = i.fragment().charFormat(); f.isImageFormat() && !nomes.contains(f.toImageFormat().name()))
                nomes.append(f.toImageFormat().name());
    return nomes;
}

// A resource the document holds itself (not one its editor would be asked to load).
QVariant recursoProprio(const QTextDocument *documento, int tipo, const QUrl &nome)
{
    const QVariant r = documento->resource(tipo, nome);
    if (r.userType() == QMetaType::QByteArray && r.toByteArray().isEmpty())
        return {};
    return r;
}

// What the editor copied, cut or dragged: RTF and text for other programs (the pictures' data in
// the RTF), and for the editor the selection itself as the text document gives it, with the data
// of its pictures and the font its text without a font of its own is shown in. Each carries, in
// the editor's own format (kFormatoDoTrecho), a token of its own, random, known to this process
// alone while it lives: data that carries it is this copy, whether it is the object itself or
// another that relays its formats (as a clipboard or a drag may hand it on), and data of another
// kind, of another process (another session of the program) or of a copy gone never is.
class TrechoDoEditor : public QMimeData
{
public:
    TrechoDoEditor()
    {
        const std::lock_guard trava(vivosTrava());
        do {
            quint64 bits[2];
            QRandomGenerator::system()->fillRange(bits);
            m_ficha = QByteArray(reinterpret_cast<const char *>(bits), sizeof(bits)).toHex();
        } while (vivos().contains(m_ficha));
        vivos().insert(m_ficha, this);
    }
    ~TrechoDoEditor() override
    {
        const std::lock_guard trava(vivosTrava());
        vivos().remove(m_ficha);
    }
    TrechoDoEditor(const TrechoDoEditor &) = delete;
    TrechoDoEditor &operator=(const TrechoDoEditor &) = delete;

    // The copy `dados` carries (the token in its data of the editor's format names it), or none.
    static const TrechoDoEditor *de(const QMimeData *dados)
    {
        if (!dados->hasFormat(TWPRichText::kFormatoDoTrecho))
            return nullptr;
        const QByteArray ficha = dados->data(TWPRichText::kFormatoDoTrecho);
        const std::lock_guard trava(vivosTrava());
        return vivos().value(ficha);
    }

    QTextDocumentFragment fragmento;
    QFont fonte;
    // The formats of the paragraphs whose ends the selection holds (a mark, or the edge of a table
    // after them), in the frame or cell where it begins (not those of the cells of a table it
    // holds; of the editor's own selection, those of its pieces of text, a piece's last paragraph
    // where another piece follows it), in their order: each goes with its end. None for a selection
    // of cells (`porMarcas` false): those paragraphs keep the formats the text document gives them.
    bool porMarcas = false;
    struct Marca {
        QTextBlockFormat formato;
        QTextCharFormat letras;
        std::optional<QTextListFormat> lista;
        // Where it lies in what a paste puts in, from its start.
        int fim = -1;
    };
    QList<Marca> marcas;
    static Marca marcaDe(const QTextBlock &b)
    {
        QTextBlockFormat formato = b.blockFormat();
        formato.clearProperty(QTextFormat::ObjectIndex);
        return {formato, b.charFormat(), b.textList() ? std::optional(b.textList()->format()) : std::nullopt};
    }
    // The paragraphs of the body of `documento` (none of a table's cells or another frame).
    static QList<QTextBlock> doCorpo(const QTextDocument *documento)
    {
        QList<QTextBlock> r;
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
            if (documento->frameAt(b.position()) == documento->rootFrame())
                r.append(b);
        return r;
    }
    // Each mark with the paragraph it ends in `documento`, the fragment put in alone (its last
    // paragraph, ended by no mark of the selection's, none's): counted back from the last, so that
    // a paragraph the text document puts before them (one before a table the fragment begins with)
    // goes with none. The marks no paragraph ends (none, as the fragment holds the selection's
    // paragraphs) are left out.
    static void acharAsMarcas(QList<Marca> &marcas, const QTextDocument *documento)
    {
        const QList<QTextBlock> paragrafos = doCorpo(documento);
        const qsizetype n = std::min(marcas.size(), std::max<qsizetype>(0, paragrafos.size() - 1));
        marcas.remove(0, marcas.size() - n);
        for (qsizetype i = 0; i < n; ++i) {
            const QTextBlock &b = paragrafos[paragrafos.size() - 1 - n + i];
            marcas[i].fim = b.position() + b.length() - 1;
        }
    }
    // The paragraph a paste goes in: its formats and list as they were before.
    struct Paragrafo {
        QTextBlockFormat formato;
        QTextCharFormat marca;
        QPointer<QTextList> lista;
        std::optional<QTextListFormat> formatoDaLista;
    };
    static Paragrafo paragrafoDe(const QTextBlock &b)
    {
        QTextList *lista = b.textList();
        return {b.blockFormat(), b.charFormat(), lista, lista ? std::optional(lista->format()) : std::nullopt};
    }
    // Gives each of the paragraphs `postos`, those the marks end in their order and then the last
    // (ended by the mark that was there), the formats and list of its mark, and the last those of
    // `ultimo` (its own where none is given).
    static void darAsMarcas(const QList<QTextBlock> &postos, const QList<Marca> &marcas, const std::optional<Paragrafo> &ultimo)
    {
        const qsizetype n = marcas.size();
        // The last first: the list it keeps is still there then (the paragraphs before it, taken
        // out of it, may have been all the list had, and it would have gone).
        for (qsizetype k = ultimo ? 0 : 1; k <= n; ++k) {
            const qsizetype i = k == 0 ? n : k - 1;
            QTextCursor c(postos[i]);
            if (i == n) {
                if (c.blockFormat() != ultimo->formato)
                    c.setBlockFormat(ultimo->formato);
                if (c.block().charFormat() != ultimo->marca)
                    FormatosExtras::definirMarcaDoParagrafo(c, ultimo->marca);
                // In the list it was in. Where that list had no other paragraph and the paste took
                // it out (at the document's start the text document gives the first paragraph the
                // formats of the fragment's first), the list went: in one of its kind.
                QTextList *agora = c.currentList();
                if (ultimo->lista) {
                    if (agora != ultimo->lista) {
                        if (agora)
                            agora->remove(c.block());
                        ultimo->lista->add(c.block());
                    }
                } else if (agora && (!ultimo->formatoDaLista || agora->format() != *ultimo->formatoDaLista)) {
                    agora->remove(c.block());
                    agora = nullptr;
                }
                if (!ultimo->lista && !agora && ultimo->formatoDaLista)
                    c.createList(*ultimo->formatoDaLista);
                continue;
            }
            const Marca &marca = marcas[i];
            QTextBlockFormat f = marca.formato;
            const auto daEspecie = [&marca](const QTextList *lista) {
                return lista && marca.lista && FormatosExtras::mesmaEspecieDeLista(lista->format(), *marca.lista);
            };
            // The first paragraph, the caret's, stays in the list it is in where that is of the
            // kind its mark's was (taken out, the list it was the last of would go, with the
            // paragraph after it); each of the others goes on in the list of the one before it,
            // where that is of the kind: the items pasted together stay one list. Else an item is
            // in a list of its own (which the document's list beside it may take in, as the paste
            // ends: continuarListasVizinhas).
            QTextList *esta = c.currentList();
            QTextList *anterior = i > 0 ? postos[i - 1].textList() : nullptr;
            QTextList *destino = i == 0 ? (daEspecie(esta) ? esta : nullptr) : (daEspecie(anterior) ? anterior : nullptr);
            if (destino)
                f.setObjectIndex(destino->objectIndex());
            if (c.blockFormat() != f)
                c.setBlockFormat(f);
            if (c.block().charFormat() != marca.letras)
                FormatosExtras::definirMarcaDoParagrafo(c, marca.letras);
            if (QTextList *agora = c.currentList(); agora && agora != destino)
                agora->remove(c.block());
            if (destino)
                FormatosExtras::incluirNaLista(destino, c.block());
            else if (marca.lista)
                c.createList(*marca.lista);
        }
    }
    // After a paste, the lists it made (those whose items all lie among the pasted paragraphs,
    // from `primeiro` to the one before `seguinte`, the caret's paragraph) go on in the list of the
    // document's paragraph right before their first item, or else right after their last, in the
    // same frame or cell, where it is of the same kind and level: as a word processor numbers an
    // item pasted next to its list ("4." after "3.", not "1."), a cut and a drag as a copy.
    static void continuarListasVizinhas(const QTextBlock &primeiro, const QTextBlock &seguinte)
    {
        if (!primeiro.isValid() || !seguinte.isValid() || primeiro.position() >= seguinte.position())
            return;
        const int de = primeiro.position(), ate = seguinte.position();
        const auto colado = [de, ate](const QTextBlock &b) { return b.position() >= de && b.position() < ate; };
        const auto noMesmoLugar = [](const QTextBlock &a, const QTextBlock &b) {
            const QTextCursor ca(a), cb(b);
            if (ca.currentFrame() != cb.currentFrame())
                return false;
            const QTextTable *tabela = ca.currentTable();
            return !tabela || tabela->cellAt(a.position()) == tabela->cellAt(b.position());
        };
        QList<QPointer<QTextList>> feitas;
        for (QTextBlock b = primeiro; b.isValid() && b.position() < ate; b = b.next()) {
            QTextList *lista = b.textList();
            if (!lista || feitas.contains(lista))
                continue;
            bool dela = true;
            for (int i = 0; i < lista->count() && dela; ++i)
                dela = colado(lista->item(i));
            if (dela)
                feitas.append(lista);
        }
        for (const QPointer<QTextList> &feita : std::as_const(feitas)) {
            if (!feita || feita->count() == 0)
                continue;
            const QTextBlock inicio = feita->item(0), fim = feita->item(feita->count() - 1);
            QTextList *vizinha = nullptr;
            for (const auto &[vizinho, item] : {std::pair(inicio.previous(), inicio), std::pair(fim.next(), fim)}) {
                if (vizinha || !vizinho.isValid() || colado(vizinho) || !vizinho.textList() || !noMesmoLugar(vizinho, item))
                    continue;
                if (FormatosExtras::mesmaEspecieDeLista(vizinho.textList()->format(), feita->format()))
                    vizinha = vizinho.textList();
            }
            if (!vizinha)
                continue;
            QList<QTextBlock> itens;
            for (int i = 0; i < feita->count(); ++i)
                itens.append(feita->item(i));
            for (const QTextBlock &item : std::as_const(itens))
                FormatosExtras::incluirNaLista(vizinha, item);
        }
    }
    struct Imagem {
        QVariant imagem, original;
    };
    QHash<QString, Imagem> imagens;
    // Its token, which it carries in the editor's own format.
    const QByteArray &ficha() const { return m_ficha; }

    // The pictures named `nomes` as `origem` holds them.
    static void levarImagens(const QTextDocument *origem, const QStringList &nomes, QHash<QString, Imagem> &imagens)
    {
        for (const QString &nome : nomes) {
            Imagem i{recursoProprio(origem, QTextDocument::ImageResource, QUrl(nome)),
                     recursoProprio(origem, QTextDocument::UserResource, RtfComum::enderecoDoOriginal(nome))};
            if (i.imagem.isValid())
                imagens.insert(nome, i);
        }
    }
    // Puts them in `destino` where it has none under the same name (a picture's name is made from
    // its data).
    void porImagensEm(QTextDocument *destino) const
    {
        for (auto i = imagens.cbegin(); i != imagens.cend(); ++i) {
            if (recursoProprio(destino, QTextDocument::ImageResource, QUrl(i.key())).isValid())
                continue;
            destino->addResource(QTextDocument::ImageResource, QUrl(i.key()), i->imagem);
            if (i->original.isValid())
                destino->addResource(QTextDocument::UserResource, RtfComum::enderecoDoOriginal(i.key()), i->original);
        }
    }

private:
    QByteArray m_ficha;
    // The copies alive, by their tokens (never destroyed: a copy the clipboard holds may go after
    // the program's statics).
    static QHash<QByteArray, const TrechoDoEditor *> &vivos()
    {
        static auto *v = new QHash<QByteArray, const TrechoDoEditor *>;
        return *v;
    }
    static std::mutex &vivosTrava()
    {
        static auto *m = new std::mutex;
        return *m;
    }
};

// Whether the paragraph at `cursor` begins right where a frame (a table) that a paste from `inicio`
// put in ends: the paste ended with it, and left the rest of the paragraph it went in there. (Told
// by the frame's end mark: within the edit the frames put in are not yet told apart.)
bool depoisDeTabelaPosta(const QTextCursor &cursor, int inicio)
{
    const int paragrafo = cursor.block().position();
    return paragrafo > inicio && cursor.document()->characterAt(paragrafo - 1) == QChar(0xFDD1);
}

} // namespace

TWPRichText::TWPRichText(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    setUndoRedoEnabled(true);
    arrastar = [this](QMimeData *dados, Qt::DropActions acoes) {
        // Qt deletes the drag once it is over.
        auto *arrasto = new QDrag(viewport());
        arrasto->setMimeData(dados);
        return arrasto->exec(acoes, acoes & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
    };
    assumirControleDaVisao();
    m_desenho.definirPagina(m_pagina);
    // Every edit leaves the document as the file it is saved to is read: the tables fitted to
    // their room, so that what the editor shows is what the file says (typing, a format or a row
    // put in changes what a table needs as much as a paste does), and no hidden paragraph in a list.
    EspacamentoDeLinhas::Edicao::aoTerminarCadaEdicao(document(), [this] { comoNoArquivo(); });
    EspacamentoDeLinhas::Edicao::depoisDeCadaEdicao(document(), [this] { aoTerminarEdicao(); });
    prepararDocumento();
    margensSemHistoria();
    ajustarLarguraAoPapel();
    // The editor's own selection goes when the caret or the text changes otherwise.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!m_mudandoSelecao)
            soltarSelecaoPropria();
    });
    // A change that moved the history's point from where the last step added left it is an undo
    // or a redo, by whatever command, key or menu.
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] { m_pontoDoHistorico = document()->availableUndoSteps(); });
    connect(document(), &QTextDocument::contentsChange, this, [this](int de, int tirados, int postos) {
        if (!m_mudandoSelecao)
            soltarSelecaoPropria();
        const int ponto = document()->availableUndoSteps();
        const bool desfeitoOuRefeito = document()->isUndoRedoEnabled() && ponto != m_pontoDoHistorico;
        m_pontoDoHistorico = ponto;
        refazerLinhasDoSeguinte(de + postos, desfeitoOuRefeito || tirados < 0 ? 2 : 0);
    });
    // Once the layout has taken the change in (before the caret is set anew), any paragraph still
    // laid out for another text is laid out again. A document emptied and filled anew with undo
    // off (by a reader, or a text set whole) opens on the editor's page; and once a change of the
    // page is over (the edit or the undo that made it), the view follows it.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        refazerLinhasDeOutroTexto();
        if (document()->rootFrame() != m_raiz && !document()->isUndoRedoEnabled())
            margensSemHistoria();
        mostrarPagina();
    });
}

void TWPRichText::mudarPagina(const ModeloDePagina &nova)
{
    if (nova == m_pagina)
        return;
    QTextDocument *doc = document();
    if (!doc->isUndoRedoEnabled()) {
        tomarPagina(nova);
        return;
    }
    if (!EspacamentoDeLinhas::Edicao::aberta(doc)) {
        const EspacamentoDeLinhas::Edicao propria(textCursor());
        mudarPagina(nova);
        return;
    }
    // The margins go into the edit's step as the document's own change, the page beside them.
    const ModeloDePagina antes = m_pagina;
    tomarPagina(nova);
    doc->appendUndoItem(new EspacamentoDeLinhas::PassoForaDoTexto([editor = QPointer<TWPRichText>(this), antes, nova](bool depois) {
        if (editor)
            editor->tomarPagina(depois ? nova : antes);
    }));
}

void TWPRichText::tomarPagina(const ModeloDePagina &pagina)
{
    ModeloDePagina blocosNovos = m_pagina;
    blocosNovos.copiarBlocos(pagina);
    m_blocosAAvisar = m_blocosAAvisar || !(blocosNovos == m_pagina);
    m_pagina = pagina;
    m_desenho.definirPagina(m_pagina);
    m_pagina.aplicarMargensAoDocumento(document());
    // The view is laid out anew only once the change is over (contentsChanged), never in the
    // middle of an edit or an undo.
    m_paginaAMostrar = true;
}

void TWPRichText::mostrarPagina()
{
    if (!std::exchange(m_paginaAMostrar, false))
        return;
    ajustarLarguraAoPapel();
    if (std::exchange(m_blocosAAvisar, false))
        emit blocosMudaram();
}

void TWPRichText::margensSemHistoria()
{
    QTextDocument *doc = document();
    const bool desfazer = doc->isUndoRedoEnabled();
    const bool modificado = doc->isModified();
    if (desfazer)
        doc->setUndoRedoEnabled(false);
    m_pagina.aplicarMargensAoDocumento(doc);
    if (desfazer)
        doc->setUndoRedoEnabled(true);
    if (doc->isModified() != modificado)
        doc->setModified(modificado);
    m_raiz = doc->rootFrame();
}

TWPRichText::Abertura::Abertura(TWPRichText *editor)
    : m_editor(editor)
    , m_desfazer(editor->document()->isUndoRedoEnabled())
{
    // Nothing before the state is left to undo (turning undo off drops the history), and nothing
    // set while it lasts goes into one.
    m_editor->document()->setUndoRedoEnabled(false);
}

TWPRichText::Abertura::~Abertura()
{
    m_editor->document()->setUndoRedoEnabled(m_desfazer);
    m_editor->m_pontoDoHistorico = 0;
    m_editor->mostrarPagina();
}

void TWPRichText::refazerLinhasDeOutroTexto()
{
    // A paragraph whose lines end short of its text or past it: a justified line of it would be
    // read past its end when the caret is set, drawn or moved. (An input method's text being
    // composed is laid out with the paragraph's: not counted.)
    // While the layout is put off nothing is laid out (a page without size): the walk is made
    // once, when the layout comes back, not once per step of the open or insertion (per table it
    // narrows).
    if (m_layoutsAdiados > 0) {
        m_linhasARever = true;
        return;
    }
    m_linhasARever = false;
    QTextDocument *doc = document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        ++m_paragrafosRevistos;
        const QTextLayout *l = b.layout();
        if (!l || l->lineCount() == 0 || !l->preeditAreaText().isEmpty())
            continue;
        const QTextLine ultima = l->lineAt(l->lineCount() - 1);
        if (ultima.textStart() + ultima.textLength() != b.length() - 1)
            doc->markContentsDirty(b.position(), b.length());
    }
}

void TWPRichText::refazerLinhasDoSeguinte(int fimDaMudanca, int seguintes)
{
    // The text document lays out again the paragraphs within a change, and the paragraph that
    // begins right where it ends only when the frame it lies in is counted as changed. An edit
    // step (or its undo or redo) that cuts a paragraph's text from its start and puts text in
    // before it (a paragraph's text joined to the one before a section's edge, its mark left as
    // the section's) ends its change there, and leaves that paragraph with lines laid out for the
    // text it had: a justified one is then read past its end when the caret is drawn or moved.
    // The change is widened to that paragraph (the layout, called after this signal, takes it in).
    // An undo or a redo that gives back paragraphs, tables or sections is told as a change that
    // may end a letter and a mark or two short of where it ends (its count of characters taken
    // may even be negative): the paragraph that holds its end and `seguintes` after it too.
    QTextBlock seguinte = document()->findBlock(fimDaMudanca);
    if (!seguinte.isValid() || (seguinte.position() != fimDaMudanca && seguintes == 0))
        return;
    QTextBlock ultimo = seguinte;
    for (int i = 0; i < seguintes && ultimo.next().isValid(); ++i)
        ultimo = ultimo.next();
    document()->markContentsDirty(seguinte.position(), ultimo.position() + ultimo.length() - seguinte.position());
}

void TWPRichText::prepararDocumento(Tabulacao tabulacao)
{
    TextoOculto::registrar(document());
    LinhaHorizontal::registrar(document());
    // An opened file keeps the tab stops its reader gave it (the file's own), and its lines are
    // spaced as word processors space them already; every edit keeps them so (Edicao).
    if (tabulacao == Tabulacao::DoArquivo)
        return;
    EspacamentoDeLinhas::ajustar(document());
    // Tabs every 720 twips (1.27 cm), as in RTF and every word processor; Qt's own are 80 pixels.
    // A document emptied within an edit (a report handed off over a file with tab stops of its
    // own) gets them within its step, whose Ctrl+Z gives the file's back; elsewhere (a new editor,
    // a document emptied with undo off) they are part of the state it begins with.
    const QTextOption antes = document()->defaultTextOption();
    if (antes.tabStopDistance() == ModeloDePagina::twipsParaPixels(720))
        return;
    QTextOption opcao = antes;
    opcao.setTabStopDistance(ModeloDePagina::twipsParaPixels(720));
    document()->setDefaultTextOption(opcao);
    if (document()->isUndoRedoEnabled() && EspacamentoDeLinhas::Edicao::aberta(document()))
        document()->appendUndoItem(
            new EspacamentoDeLinhas::PassoForaDoTexto([documento = QPointer<QTextDocument>(document()), antes, opcao](bool depois) {
                if (documento)
                    documento->setDefaultTextOption(depois ? opcao : antes);
            }));
}

void TWPRichText::ajustarLarguraAoPapel()
{
    // The document is laid out in pages of the paper, as it will be printed. QTextEdit gives its
    // document an endless sheet whenever it lays it out again: the paper is set right after.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    const int largura = qRound(m_pagina.tamanhoEmPixels().width());
    if (lineWrapColumnOrWidth() != largura)
        setLineWrapColumnOrWidth(largura);
    aplicarFolha();
    calcularZoom();
    ajustarBarras();
    viewport()->update();
}

void TWPRichText::definirMedidasDaPagina(const ModeloDePagina &pagina)
{
    ModeloDePagina medidas = pagina;
    medidas.copiarBlocos(m_pagina);
    if (medidas == m_pagina)
        return;
    {
        // The page and the tables a narrower page leaves wider than its text, narrowed, are one
        // step (the last thing typed is undone alone).
        std::optional<EspacamentoDeLinhas::Edicao> propria;
        if (document()->isUndoRedoEnabled() && !EspacamentoDeLinhas::Edicao::aberta(document()))
            propria.emplace(textCursor());
        mudarPagina(medidas);
        ajustarTabelasAoTexto();
    }
    if (!EspacamentoDeLinhas::Edicao::aberta(document()))
        mostrarPagina();
}

void TWPRichText::ajustarTabelasAoTexto()
{
    EspacamentoDeLinhas::Edicao::aoTerminar(textCursor(), [this] { comoNoArquivo(); });
}

void TWPRichText::ajustarTabelaNaEdicao(const QTextTable *tabela)
{
    if (!EspacamentoDeLinhas::Edicao::aberta(document())) {
        ajustarTabelasAoTexto();
        return;
    }
    // As the edit's end would: the tables fitted, then the paragraphs spaced.
    comoNoArquivo();
    EspacamentoDeLinhas::Edicao::ajustarNaEdicao(document(), tabela->firstPosition(), tabela->lastPosition());
}

void TWPRichText::comoNoArquivo()
{
    // A section pasted elsewhere than in the body is laid out as its text first: the tables in it
    // are fitted where they lie.
    SecoesDoDocumento::soSecoesDoCorpo(document());
    SecoesDoDocumento::soSecoesDeOutraPagina(document(), m_pagina);
    SecoesDoDocumento::ajustarTabelasLargas(document(), m_pagina);
    SecoesDoDocumento::semListasForaDasPaginas(document());
}

void TWPRichText::definirPagina(const ModeloDePagina &pagina)
{
    mudarPagina(pagina);
    if (!EspacamentoDeLinhas::Edicao::aberta(document()))
        mostrarPagina();
}

void TWPRichText::definirCabecalhoERodape(const QString &cabecalho, const QString &rodape)
{
    ModeloDePagina blocos = m_pagina;
    blocos.cabecalho = cabecalho;
    blocos.rodape = rodape;
    definirBlocos(blocos);
}

void TWPRichText::definirBlocos(const ModeloDePagina &blocos)
{
    ModeloDePagina nova = m_pagina;
    nova.copiarBlocos(blocos);
    mudarPagina(nova);
    if (!EspacamentoDeLinhas::Edicao::aberta(document()))
        mostrarPagina();
}

void TWPRichText::limpar()
{
    clear();
    // The emptied document has nothing to undo, and its page and spacing are no edit to undo:
    // they are set with undo off, which clears nothing now.
    const bool desfazer = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    ModeloDePagina semBlocos = m_pagina;
    semBlocos.limparBlocos();
    tomarPagina(semBlocos);
    prepararDocumento();
    margensSemHistoria();
    document()->setUndoRedoEnabled(desfazer);
    mostrarPagina();
}

void TWPRichText::tomarBlocosDe(const RtfReader &leitor)
{
    ModeloDePagina pagina = m_pagina;
    tomarCabecalhoERodape(leitor, pagina);
    mudarPagina(pagina);
}

void TWPRichText::esvaziar()
{
    QTextCursor c(document());
    {
        const EspacamentoDeLinhas::Edicao edicao(c);
        c.select(QTextCursor::Document);
        c.removeSelectedText();
        // The paragraph left is a new document's.
        c.setBlockFormat(QTextBlockFormat());
        c.setBlockCharFormat(QTextCharFormat());
    }
    setTextCursor(c);
    ModeloDePagina semBlocos = m_pagina;
    semBlocos.limparBlocos();
    if (!(semBlocos == m_pagina))
        definirBlocos(semBlocos);
    prepararDocumento();
}

bool TWPRichText::inserirRtf(const QString &rtf, QString *erro)
{
    // Read, its tables fitted, the document is laid out and cut into pages once.
    const LayoutAdiado semLayout(this);
    RtfReader leitor;
    QTextCursor cursor = textCursor();
    bool ok = false;
    {
        // Read and its tables fitted in one undo step.
        const EspacamentoDeLinhas::Edicao edicao(cursor);
        ok = leitor.inserir(rtf, cursor);
        ajustarTabelasAoTexto();
        tomarBlocosDe(leitor);
    }
    setTextCursor(cursor);
    if (!ok && erro)
        *erro = leitor.errorString();
    return ok;
}

bool TWPRichText::inserirLaudoDoPrograma(const QString &rtf, QString *erro)
{
    const LayoutAdiado semLayout(this);
    RtfReader leitor;
    QTextCursor cursor = textCursor();
    const int inicio = cursor.position();
    bool ok = false;
    {
        const EspacamentoDeLinhas::Edicao edicao(cursor);
        ok = leitor.inserir(rtf, cursor);
        // The tables it brought, marked within the insertion's edit step, before any fitting.
        const int fim = cursor.position();
        EspacamentoDeLinhas::Edicao::aoTerminar(cursor, [this, inicio, fim] {
            for (QTextFrame *quadro : document()->rootFrame()->childFrames()) {
                auto *tabela = qobject_cast<QTextTable *>(quadro);
                if (!tabela || tabela->firstPosition() < inicio || tabela->lastPosition() > fim)
                    continue;
                QTextTableFormat f = tabela->format();
                f.setProperty(FormatosExtras::kPropriedadeTabelaDoPrograma, true);
                tabela->setFormat(f);
            }
        });
        ajustarTabelasAoTexto();
        tomarBlocosDe(leitor);
    }
    setTextCursor(cursor);
    if (!ok && erro)
        *erro = leitor.errorString();
    return ok;
}

bool TWPRichText::inserirArquivo(const QString &caminho, QString *erro)
{
    QByteArray bytes;
    if (!TextoArquivo::lerBytes(caminho, &bytes, erro))
        return false;
    const LayoutAdiado semLayout(this);
    RtfReader leitor;
    QTextCursor cursor = textCursor();
    bool ok = false;
    {
        const EspacamentoDeLinhas::Edicao edicao(cursor);
        ok = leitor.inserir(bytes, cursor);
        ajustarTabelasAoTexto();
        tomarBlocosDe(leitor);
    }
    setTextCursor(cursor);
    if (!ok && erro)
        *erro = leitor.errorString();
    return ok;
}

bool TWPRichText::carregarRtf(const QString &rtf, QString *erro, OmissoesDaLeitura *omissoes)
{
    if (!RtfReader::canRead(rtf.left(64).toLatin1())) {
        if (erro)
            *erro = QStringLiteral("O texto não é RTF.");
        return false;
    }
    RtfReader leitor;
    bool ok = false;
    {
        // Read, its tables fitted each on its page and the page set, the document is laid out and
        // cut into pages once; what it opens as is no edit.
        const LayoutAdiado semLayout(this);
        ok = leitor.ler(rtf, document());
        const Abertura estado(this);
        ModeloDePagina pagina = leitor.temPagina() ? leitor.pagina() : m_pagina;
        pagina.copiarBlocos(leitor.pagina());
        prepararDocumento(Tabulacao::DoArquivo);
        definirPagina(pagina);
        // A text that names no page goes on the editor's: its tables within that page's text.
        if (!leitor.temPagina())
            ajustarTabelasAoTexto();
    }
    if (!ok && erro)
        *erro = leitor.errorString();
    if (omissoes)
        *omissoes = leitor.omissoes();
    return ok;
}

bool TWPRichText::carregarDocx(const QByteArray &pacote, QString *erro, QStringList *notas, OmissoesDaLeitura *omissoes)
{
    DocxReader leitor;
    {
        const LayoutAdiado semLayout(this);
        if (!leitor.ler(pacote, document())) {
            if (erro)
                *erro = leitor.errorString();
            return false;
        }
        const Abertura estado(this);
        prepararDocumento(Tabulacao::DoArquivo);
        definirPagina(leitor.pagina());
    }
    if (notas)
        *notas = leitor.notas();
    if (omissoes)
        *omissoes = leitor.omissoes();
    return true;
}

QByteArray TWPRichText::rtfCompleto() const
{
    RtfWriter escritor;
    return escritor.escrever(document(), m_pagina);
}

void TWPRichText::irParaOInicio()
{
    moveCursor(QTextCursor::Start);
}

void TWPRichText::irParaOFim()
{
    moveCursor(QTextCursor::End);
}

void TWPRichText::recolherSelecao()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

int TWPRichText::tamanhoDoDocumento() const
{
    return document()->characterCount() - 1;
}

TWPRichText::PassoUnico::PassoUnico(TWPRichText *editor)
    : m_edicao(std::make_unique<EspacamentoDeLinhas::Edicao>(editor->textCursor()))
{
}

TWPRichText::PassoUnico::~PassoUnico() = default;

void TWPRichText::novoParagrafo()
{
    QTextCursor cursor = textCursor();
    {
        const EspacamentoDeLinhas::Edicao edicao(cursor);
        cursor.insertBlock();
    }
    setTextCursor(cursor);
}

void TWPRichText::alternarLista(QTextListFormat::Style estilo)
{
    QTextCursor c = cursorDosParagrafos();
    const EspacamentoDeLinhas::Edicao edicao(c);
    QTextList *lista = c.currentList();
    if (lista && lista->format().style() == estilo) {
        const int fim = c.selectionEnd();
        QTextBlock b = c.document()->findBlock(c.selectionStart());
        while (b.isValid() && b.position() <= fim) {
            if (QTextList *l = b.textList())
                l->remove(b);
            QTextCursor bc(b);
            QTextBlockFormat f = bc.blockFormat();
            f.setIndent(0);
            // Out of a list, no label of its to draw.
            f.clearProperty(QTextFormat::ListStyle);
            bc.setBlockFormat(f);
            b = b.next();
        }
    } else if (lista) {
        QTextListFormat f = lista->format();
        f.setStyle(estilo);
        lista->setFormat(f);
        // A list made numbered from bullets numbers from the number it began at ("3)" for a list
        // read so), its labels drawn apart; one made bullets has them drawn by the layout.
        for (int i = 0; i < lista->count(); ++i)
            FormatosExtras::incluirNaLista(lista, lista->item(i));
    } else {
        QTextListFormat f;
        f.setStyle(estilo);
        f.setIndent(1);
        c.createList(f);
    }
}

void TWPRichText::reformatar()
{
    aplicarFolha();
    // Put off, the whole page is laid out anew when the layout comes back.
    if (m_layoutsAdiados > 0)
        return;
    document()->markContentsDirty(0, document()->characterCount());
    // A layout made again may move lines without a change of text or of size: cut the pages anew.
    m_paginas = PaginasDoDocumento();
    ajustarBarras();
}

void TWPRichText::aplicarFolha()
{
    // A page without size is never laid out (QTextDocumentLayout waits for one).
    const QSizeF folha = m_layoutsAdiados == 0 ? m_pagina.tamanhoDaFolha() : QSizeF(0, 0);
    if (document()->pageSize() != folha)
        document()->setPageSize(folha);
}

TWPRichText::LayoutAdiado::LayoutAdiado(TWPRichText *editor)
    : m_editor(editor)
{
    if (m_editor->m_layoutsAdiados++ == 0)
        m_editor->document()->setPageSize(QSizeF(0, 0));
}

TWPRichText::LayoutAdiado::~LayoutAdiado()
{
    if (--m_editor->m_layoutsAdiados > 0)
        return;
    // Giving the page its size back lays the whole document out, once; the paragraphs still laid
    // out for another text are laid out again before anything reads their lines.
    m_editor->aplicarFolha();
    if (m_editor->m_linhasARever)
        m_editor->refazerLinhasDeOutroTexto();
    m_editor->calcularZoom();
    m_editor->ajustarBarras();
    if (std::exchange(m_editor->m_visibilidadeAdiada, false))
        m_editor->ensureCursorVisible();
    m_editor->viewport()->update();
}

QString TWPRichText::textoVisivel() const
{
    return TextoOculto::textoVisivel(document());
}

QString TWPRichText::htmlVisivel() const
{
    return TextoOculto::htmlVisivel(document());
}

QMimeData *TWPRichText::dadosDoDocumento() const
{
    return dadosDe(document());
}

QMimeData *TWPRichText::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    QList<PecaDaSelecao> pecas = pecasDaSelecaoPropria();
    if (pecas.isEmpty() && cursor.hasSelection())
        pecas.append({cursor});
    if (pecas.isEmpty())
        return QTextEdit::createMimeDataFromSelection();
    auto *dados = new TrechoDoEditor;
    // The selection as a document of its own, hidden runs included, so a copy keeps the tags. The
    // pieces of the editor's own selection a paragraph apart where they are pieces of text (the
    // break at a section's edge between them) or tables, and a piece of text and the rows of a
    // table beside it as they lie in the document, the table right at the paragraph's end: a
    // table's rows holding one cell (its text the piece's cursor) as a table too. It shows its text
    // as the editor does (the text without a font of its own in the document's), and carries the
    // data of its pictures.
    QTextDocument trecho;
    trecho.setDefaultFont(document()->defaultFont());
    trecho.setDefaultTextOption(document()->defaultTextOption());
    QTextCursor destino(&trecho);
    QList<QTextDocumentFragment> fragmentos;
    for (qsizetype i = 0; i < pecas.size(); ++i) {
        const PecaDaSelecao &peca = pecas[i];
        const QTextCursor &c = peca.cursor;
        if (i > 0 && !peca.tabela == !pecas[i - 1].tabela)
            destino.insertBlock();
        if (!peca.tabela && !c.hasComplexSelection()) {
            // The paragraphs whose ends it holds, and its last where another piece follows it.
            for (const QTextBlock &b : paragrafosDoLugar(document(), c.selectionStart(), c.selectionEnd()))
                if (b.position() + b.length() - 1 < c.selectionEnd() || (i + 1 < pecas.size() && b.contains(c.selectionEnd())))
                    dados->marcas.append(TrechoDoEditor::marcaDe(b));
        }
        fragmentos.append(peca.tabela && !c.hasComplexSelection() ? fragmentoDasLinhas(peca.tabela, peca.linha, peca.linhas)
                                                                  : fragmentoDaSelecao(GradeDaTabela::celulasInteiras(c)));
        destino.insertFragment(fragmentos.last());
    }
    dados->porMarcas = !(pecas.size() == 1 && pecas.front().cursor.hasComplexSelection());
    if (dados->porMarcas) {
        // What other programs read has the paragraphs' formats too.
        QList<TrechoDoEditor::Marca> marcas = dados->marcas;
        TrechoDoEditor::acharAsMarcas(marcas, &trecho);
        QList<QTextBlock> postos;
        for (const TrechoDoEditor::Marca &m : std::as_const(marcas))
            postos.append(trecho.findBlock(m.fim));
        TrechoDoEditor::darAsMarcas(postos, marcas, std::nullopt);
    }
    // For the editor the selection itself: one piece as the text document gives it; the pieces of
    // the editor's own selection as they were joined above.
    dados->fragmento = GradeDaTabela::comAsLinhasQueTem(pecas.size() == 1 ? fragmentos.front() : QTextDocumentFragment(&trecho));
    if (dados->porMarcas) {
        QTextDocument posto;
        QTextCursor(&posto).insertFragment(dados->fragmento);
        TrechoDoEditor::acharAsMarcas(dados->marcas, &posto);
    }
    dados->fonte = document()->defaultFont();
    TrechoDoEditor::levarImagens(document(), nomesDasImagens(&trecho), dados->imagens);
    dados->porImagensEm(&trecho);
    // What other programs read ends inside a paragraph where the selection did, and after the last
    // mark (or table) it took where it ended there: the copy's last paragraph holds no mark of the
    // selection's.
    escreverEm(dados, &trecho, true);
    dados->setHtml(TextoOculto::htmlVisivel(&trecho));
    dados->setData(kFormatoDoTrecho, dados->ficha());
    return dados;
}

bool TWPRichText::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(kFormatoRtf) || QTextEdit::canInsertFromMimeData(source);
}

QVariant TWPRichText::loadResource(int type, const QUrl &name)
{
    return RecursosDoDocumento::somenteEmbutidoNoEditor(type, name);
}

void TWPRichText::insertFromMimeData(const QMimeData *source)
{
    // A paste of nothing it can put in (nothing copied, or only an empty text) is no edit: over a
    // selection, the editor's own too, it leaves it as it is. (Markdown alone is something, though
    // the text control does not count it.)
    if (!canInsertFromMimeData(source) && !source->hasFormat(QStringLiteral("text/markdown")))
        return;
    if (!colagemCabe(m_ancoraPropria >= 0 ? qMin(m_ancoraPropria, m_posicaoPropria) : textCursor().selectionStart(), source))
        return;
    // RTF comes in read whole, its tables fitted, and is laid out once.
    const bool rtf = source->hasFormat(kFormatoRtf);
    std::optional<LayoutAdiado> semLayout;
    if (rtf)
        semLayout.emplace(this);
    if (m_ancoraPropria >= 0 && !isReadOnly()) {
        // Over the editor's own selection: in its place, in one undo step, a pasted table no wider
        // than the page's text.
        apagarSelecaoPropria([this, source, rtf](QTextCursor &c) {
            colarNoCursor(c, source);
            if (rtf)
                ajustarTabelasAoTexto();
        });
    } else {
        QTextCursor cursor = textCursor();
        {
            const EspacamentoDeLinhas::Edicao edicao(cursor);
            colarNoCursor(cursor, source);
            if (rtf)
                ajustarTabelasAoTexto();
        }
        setTextCursor(cursor);
    }
    ensureCursorVisible();
}

void TWPRichText::colarNoCursor(QTextCursor &cursor, const QMimeData *source)
{
    // Over cells, in place of what their copy takes.
    esvaziarCelulas(cursor);
    cursor.removeSelectedText();
    // The pasted paragraphs, from the caret's to the one before the caret's after the paste: once
    // what came in is in place (the tables among the document's frames), their lists go on in the
    // document's lists beside them, whatever the paste brought.
    QTextCursor primeiro = cursor;
    primeiro.setKeepPositionOnInsert(true);
    const auto juntarListas = qScopeGuard([&primeiro, &cursor] {
        QTextCursor seguinte = cursor;
        seguinte.setKeepPositionOnInsert(true);
        EspacamentoDeLinhas::Edicao::aoTerminar(
            cursor, [primeiro, seguinte] { TrechoDoEditor::continuarListasVizinhas(primeiro.block(), seguinte.block()); });
    });
    // What an editor of this program copied, cut or dragged goes in as the selection it was, the
    // data itself or relayed; the same from another process of the program, or anything else, is
    // read from its RTF.
    // What was pasted ending with a table (some cells, rows), the rest of the paragraph it went in
    // after it keeps that paragraph's formats: the text document gives it those of the paragraph
    // after the table where it was copied, the reader those of the end of what it read.
    const auto tomarOParagrafo = [&cursor](int inicio, const TrechoDoEditor::Paragrafo &aqui) {
        if (depoisDeTabelaPosta(cursor, inicio))
            TrechoDoEditor::darAsMarcas({cursor.block()}, {}, aqui);
    };
    if (const TrechoDoEditor *trecho = TrechoDoEditor::de(source)) {
        trecho->porImagensEm(document());
        const int inicio = cursor.position();
        const TrechoDoEditor::Paragrafo aqui = TrechoDoEditor::paragrafoDe(cursor.block());
        inserirFragmento(cursor, trecho->fragmento);
        // Each paragraph mark the selection held brings its paragraph's formats and list to the
        // paragraph it ends here; the last paragraph, ended by the mark that was here, keeps its
        // own. (The text document gives each paragraph the formats of the one after its mark.)
        if (trecho->porMarcas) {
            // Found by where they end: within the edit, the frames the paste put in (tables) are
            // not yet told apart from the body.
            QList<QTextBlock> postos;
            for (const TrechoDoEditor::Marca &m : trecho->marcas)
                postos.append(document()->findBlock(inicio + m.fim));
            postos.append(cursor.block());
            TrechoDoEditor::darAsMarcas(postos, trecho->marcas, aqui);
        } else {
            tomarOParagrafo(inicio, aqui);
        }
        if (trecho->fonte == document()->defaultFont())
            return;
        // Text without a font of its own was shown in the font of the document it came from, and
        // keeps it in this one.
        QList<std::pair<QTextCursor, QTextCharFormat>> semFonte;
        for (QTextBlock b = document()->findBlock(inicio); b.isValid() && b.position() <= cursor.position(); b = b.next())
            for (auto i = b.begin(); !i.atEnd(); ++i) {
                const QTextFragment parte = i.fragment();
                const int de = std::max(parte.position(), inicio), ate = std::min(parte.position() + parte.length(), cursor.position());
                const QTextCharFormat f = parte.charFormat();
                if (de >= ate || f.isImageFormat())
                    continue;
                QTextCharFormat fonte;
                if (!f.hasProperty(QTextFormat::FontFamilies) && !f.hasProperty(QTextFormat::FontFamily))
                    fonte.setFontFamilies({trecho->fonte.family()});
                if (!f.hasProperty(QTextFormat::FontPointSize) && !f.hasProperty(QTextFormat::FontPixelSize))
                    fonte.setFontPointSize(trecho->fonte.pointSizeF());
                if (fonte.isEmpty())
                    continue;
                QTextCursor c(document());
                c.setPosition(de);
                c.setPosition(ate, QTextCursor::KeepAnchor);
                semFonte.append({c, fonte});
            }
        for (auto &[c, fonte] : semFonte)
            c.mergeCharFormat(fonte);
        return;
    }
    if (source->hasFormat(kFormatoRtf)) {
        RtfReader leitor;
        const int inicio = cursor.position();
        const TrechoDoEditor::Paragrafo aqui = TrechoDoEditor::paragrafoDe(cursor.block());
        leitor.inserir(source->data(kFormatoRtf), cursor);
        tomarOParagrafo(inicio, aqui);
        return;
    }
    if (const QTextDocumentFragment fragmento = fragmentoDeOutroPrograma(source); !fragmento.isEmpty()) {
        const int inicio = cursor.selectionStart();
        const TrechoDoEditor::Paragrafo aqui = TrechoDoEditor::paragrafoDe(cursor.document()->findBlock(inicio));
        inserirFragmento(cursor, fragmento);
        tomarOParagrafo(inicio, aqui);
    }
}

QTextDocumentFragment TWPRichText::fragmentoDeOutroPrograma(const QMimeData *source) const
{
    static const QString kFormatoQt = QStringLiteral("application/x-qrichtext");
    static const QString kFormatoMarkdown = QStringLiteral("text/markdown");
    // Markdown is what QTextEdit takes first when a source offers it first.
    const bool markdown = acceptRichText() && !source->formats().isEmpty() && source->formats().first() == kFormatoMarkdown;
    const bool html = acceptRichText() && (source->hasFormat(kFormatoQt) || source->hasHtml());
    if (!html && !markdown)
        return source->hasText() ? QTextDocumentFragment::fromPlainText(source->text()) : QTextDocumentFragment();
    QString texto;
    if (markdown)
        texto = QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source->data(kFormatoMarkdown))).toHtml();
    else if (source->hasFormat(kFormatoQt))
        texto = QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") + QString::fromUtf8(source->data(kFormatoQt));
    else
        texto = source->html();
    return RecursosDoDocumento::fragmentoDeHtml(texto, document());
}

namespace {

// The most tables that lie one inside another in `quadro`.
int niveisDeTabelas(const QTextFrame *quadro)
{
    int niveis = 0;
    for (const QTextFrame *filho : quadro->childFrames())
        niveis = qMax(niveis, niveisDeTabelas(filho) + (qobject_cast<const QTextTable *>(filho) ? 1 : 0));
    return niveis;
}

// The most columns of a table in `quadro`.
int colunasDeTabelas(const QTextFrame *quadro)
{
    int colunas = 0;
    for (const QTextFrame *filho : quadro->childFrames()) {
        if (const auto *tabela = qobject_cast<const QTextTable *>(filho))
            colunas = qMax(colunas, tabela->columns());
        colunas = qMax(colunas, colunasDeTabelas(filho));
    }
    return colunas;
}

} // namespace

bool TWPRichText::colagemCabe(int posicao, const QMimeData *source) const
{
    int aqui = 0;
    for (const QTextFrame *quadro = document()->frameAt(posicao); quadro; quadro = quadro->parentFrame())
        aqui += qobject_cast<const QTextTable *>(quadro) ? 1 : 0;
    // What this program copied holds no deeper or wider tables than a report keeps, nor does RTF
    // as the reader takes it but for the cells past the columns a report keeps, which it joins to
    // the last one of their row. Outside a table what this program copied fits, and so does RTF
    // with fewer cell words than a table of more columns has in a row: neither is read twice.
    const TrechoDoEditor *trecho = TrechoDoEditor::de(source);
    const bool rtf = !trecho && source->hasFormat(kFormatoRtf);
    const QByteArray bytes = rtf ? source->data(kFormatoRtf) : QByteArray();
    const bool rtfLargo = rtf && RtfReader::decodificar(bytes).count(u"\\cell", Qt::CaseInsensitive) > LimitesDeLeitura::kColunasDeTabela;
    if (aqui == 0 && (trecho || (rtf && !rtfLargo)))
        return true;
    QTextDocument rascunho;
    bool juntadas = false;
    if (trecho) {
        QTextCursor(&rascunho).insertFragment(trecho->fragmento);
    } else if (rtf) {
        RtfReader leitor;
        leitor.ler(bytes, &rascunho);
        juntadas = leitor.omissoes().celulasJuntadas > 0;
    } else {
        QTextCursor(&rascunho).insertFragment(fragmentoDeOutroPrograma(source));
    }
    // A table of more columns (an HTML page's, or RTF's whose further cells the reader joins to
    // the last one) would lose its cells past them, or their place, when saved.
    if (juntadas || colunasDeTabelas(rascunho.rootFrame()) > LimitesDeLeitura::kColunasDeTabela) {
        Dialogos::Informacao(QStringLiteral("Nada foi colado: uma tabela teria mais de %1 colunas, mais do que um laudo guarda.")
                                 .arg(LimitesDeLeitura::kColunasDeTabela));
        return false;
    }
    if (aqui + niveisDeTabelas(rascunho.rootFrame()) <= LimitesDeLeitura::kNiveisDeTabela)
        return true;
    Dialogos::Informacao(QStringLiteral("Nada foi colado: as tabelas ficariam umas dentro das outras em mais de %1 níveis, "
                                        "mais do que um laudo guarda.")
                             .arg(LimitesDeLeitura::kNiveisDeTabela));
    return false;
}

void TWPRichText::esvaziarCelulas(QTextCursor &c)
{
    if (!c.hasComplexSelection())
        return;
    QTextCursor inteiras = GradeDaTabela::celulasInteiras(c);
    inteiras.removeSelectedText();
    c.clearSelection();
}

void TWPRichText::removerSelecao(QTextCursor &c)
{
    if (c.hasComplexSelection()) {
        esvaziarCelulas(c);
        return;
    }
    const QTextDocument *doc = c.document();
    const int de = c.selectionStart(), ate = c.selectionEnd();
    const QTextBlock primeiro = doc->findBlock(de), seguinte = doc->findBlock(ate);
    auto celula = [doc](int posicao) {
        const QTextTable *tabela = qobject_cast<const QTextTable *>(doc->frameAt(posicao));
        return tabela ? tabela->cellAt(posicao) : QTextTableCell();
    };
    const bool inteiros = c.hasSelection() && !c.hasComplexSelection() && primeiro.isValid() && seguinte.isValid() && primeiro != seguinte
        && primeiro.position() == de && seguinte.position() == ate && doc->frameAt(de) == doc->frameAt(ate) && celula(de) == celula(ate);
    const QTextBlockFormat formato = seguinte.blockFormat();
    const QTextCharFormat marca = seguinte.charFormat();
    const QPointer<QTextList> lista = seguinte.textList();
    c.removeSelectedText();
    if (!inteiros)
        return;
    if (c.block().textList() != lista) {
        if (QTextList *outra = c.block().textList())
            outra->remove(c.block());
    }
    if (c.blockFormat() != formato)
        c.setBlockFormat(formato);
    if (lista && c.block().textList() != lista)
        lista->add(c.block());
    if (c.block().charFormat() != marca)
        FormatosExtras::definirMarcaDoParagrafo(c, marca);
}

void TWPRichText::inserirFragmento(QTextCursor &cursor, const QTextDocumentFragment &fragmento)
{
    // At the document's start the text document gives the first paragraph's mark the format of the
    // fragment's first paragraph, outside the undo history: an undo would give the text back with
    // the mark's font changed. The mark keeps its own (set there, no undo step either).
    if (cursor.selectionStart() != 0) {
        cursor.insertFragment(fragmento);
        return;
    }
    const QTextCharFormat marca = cursor.document()->begin().charFormat();
    cursor.insertFragment(fragmento);
    QTextCursor(cursor.document()).setBlockCharFormat(marca);
}
