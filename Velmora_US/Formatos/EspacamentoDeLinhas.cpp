#include "EspacamentoDeLinhas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace EspacamentoDeLinhas {

namespace {

// A font's line: as word processors take it, and as the document lays it out (ascent, descent and
// leading, rounded up to a whole pixel).
struct Medidas {
    double natural = 0;
    double doDocumento = 0;
};

Medidas medidas(const QFont &fonte)
{
    thread_local QHash<QString, Medidas> conhecidas;
    const QString chave = fonte.key();
    if (const auto it = conhecidas.constFind(chave); it != conhecidas.cend())
        return *it;
    const QFontMetricsF m(fonte);
    Medidas r;
    r.doDocumento = std::ceil(m.ascent() + m.descent() + qMax(0.0, m.leading()));
    // The font as drawn is at a whole pixel size, hinted; word processors take its exact height:
    // it is measured 64 times larger.
    QFont grande = fonte;
    if (fonte.pointSizeF() > 0)
        grande.setPointSizeF(fonte.pointSizeF() * 64);
    else
        grande.setPixelSize(qMax(1, fonte.pixelSize()) * 64);
    const QFontMetricsF g(grande);
    r.natural = (g.ascent() + g.descent()) / 64.0;
    if (r.natural <= 0)
        r.natural = m.ascent() + m.descent();
    if (conhecidas.size() > 512)
        conhecidas.clear();
    conhecidas.insert(chave, r);
    return r;
}

bool temAjuste(const QTextFormat &formato)
{
    return formato.hasProperty(kPropriedadeTipo);
}

} // namespace

Espacamento espacamento(const QTextBlockFormat &formato)
{
    if (temAjuste(formato)) {
        const int tipo = formato.property(kPropriedadeTipo).toInt();
        if (tipo < 0)
            return {};
        return {tipo, formato.doubleProperty(kPropriedadeValor)};
    }
    if (!formato.hasProperty(QTextFormat::LineHeightType))
        return {};
    return {formato.lineHeightType(), formato.lineHeight()};
}

QTextBlockFormat semAjuste(QTextBlockFormat formato)
{
    if (!temAjuste(formato))
        return formato;
    const int tipo = formato.property(kPropriedadeTipo).toInt();
    if (tipo < 0) {
        formato.clearProperty(QTextFormat::LineHeight);
        formato.clearProperty(QTextFormat::LineHeightType);
    } else {
        formato.setLineHeight(formato.doubleProperty(kPropriedadeValor), tipo);
    }
    formato.clearProperty(kPropriedadeTipo);
    formato.clearProperty(kPropriedadeValor);
    return formato;
}

double alturaDaLinha(const QFont &fonte)
{
    return medidas(fonte).natural;
}

QTextBlockFormat ajustado(const QTextBlockFormat &formato, const QFont &fonte)
{
    const Espacamento e = espacamento(formato);
    // Exact heights are laid out as they are.
    if (e.tipo == QTextBlockFormat::FixedHeight || e.tipo == QTextBlockFormat::LineDistanceHeight)
        return semAjuste(formato);
    const Medidas m = medidas(fonte);
    double altura = m.natural;
    if (e.tipo == QTextBlockFormat::ProportionalHeight && e.valor > 0)
        altura *= e.valor / 100.0;
    else if (e.tipo == QTextBlockFormat::MinimumHeight)
        altura = qMax(altura, e.valor);
    // In the layout's own unit (1/64 pixel): equal paragraphs get equal formats.
    const double distancia = std::round((altura - m.doDocumento) * 64.0) / 64.0;
    int tipoProprio = -1;
    if (temAjuste(formato))
        tipoProprio = formato.property(kPropriedadeTipo).toInt();
    else if (formato.hasProperty(QTextFormat::LineHeightType))
        tipoProprio = formato.lineHeightType();
    if (temAjuste(formato) && formato.lineHeightType() == QTextBlockFormat::LineDistanceHeight && formato.lineHeight() == distancia)
        return formato;
    QTextBlockFormat r = formato;
    r.setLineHeight(distancia, QTextBlockFormat::LineDistanceHeight);
    r.setProperty(kPropriedadeTipo, tipoProprio);
    r.setProperty(kPropriedadeValor, e.valor);
    return r;
}

namespace {

// The index of the character format most of the block's text is in; its own when it is empty, and
// kSoObjetos when it holds objects alone (pictures, hidden tags, lines), which are no text.
constexpr int kSoObjetos = -2;

int formatoPrincipal(const QTextBlock &bloco)
{
    int melhorIndice = -1, melhorTamanho = 0;
    bool algum = false;
    std::vector<std::pair<int, int>> contagem;
    for (QTextBlock::iterator it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        if (!fragmento.isValid())
            continue;
        algum = true;
        const int indice = fragmento.charFormatIndex();
        int total = fragmento.length();
        bool achou = false;
        for (auto &[i, n] : contagem)
            if (i == indice) {
                total = n += fragmento.length();
                achou = true;
                break;
            }
        if (!achou) {
            const QTextCharFormat f = fragmento.charFormat();
            if (f.objectType() != QTextFormat::NoObject || f.isImageFormat())
                continue;
            contagem.emplace_back(indice, total);
        }
        if (total > melhorTamanho) {
            melhorTamanho = total;
            melhorIndice = indice;
        }
    }
    if (melhorIndice >= 0)
        return melhorIndice;
    return algum ? kSoObjetos : bloco.charFormatIndex();
}

// A change of formats of a document being set up, kept out of the undo history and of the
// document's modified state: with an empty history it is made with undo off (which clears nothing),
// else it goes with the last undo step.
class Mudanca
{
public:
    explicit Mudanca(QTextDocument *documento)
        : m_documento(documento)
        , m_cursor(documento)
        , m_modificado(documento->isModified())
    {
        m_semDesfazer = documento->isUndoRedoEnabled() && documento->availableUndoSteps() == 0 && documento->availableRedoSteps() == 0;
        if (m_semDesfazer)
            documento->setUndoRedoEnabled(false);
        if (documento->availableUndoSteps() > 0)
            m_cursor.joinPreviousEditBlock();
        else
            m_cursor.beginEditBlock();
    }
    ~Mudanca()
    {
        m_cursor.endEditBlock();
        if (m_semDesfazer)
            m_documento->setUndoRedoEnabled(true);
        if (m_documento->isModified() != m_modificado)
            m_documento->setModified(m_modificado);
    }
    QTextCursor &cursor() { return m_cursor; }

private:
    QTextDocument *m_documento;
    QTextCursor m_cursor;
    bool m_modificado;
    bool m_semDesfazer = false;
};

// Whether a paragraph lies where the one before it does: in its frame and, in a table, in its cell.
// A selection from the one to the other holds the two alone; across a frame's edge the text
// document widens it to the whole frame, across cells to every cell of their rows and columns.
bool noMesmoLugar(const QTextDocument *documento, const QTextBlock &anterior, const QTextBlock &bloco)
{
    QTextFrame *quadro = documento->frameAt(bloco.position());
    if (quadro != documento->frameAt(anterior.position()))
        return false;
    const auto *tabela = qobject_cast<QTextTable *>(quadro);
    return !tabela || tabela->cellAt(anterior.position()) == tabela->cellAt(bloco.position());
}

// Adjusts the blocks that touch `de` to `ate` through the cursor `cursor()` gives, asked for at the
// first block that changes.
template <typename Cursor> bool ajustarPor(QTextDocument *documento, int de, int ate, Cursor &&cursor)
{
    if (ate < 0 || ate >= documento->characterCount())
        ate = documento->characterCount() - 1;
    de = qBound(0, de, qMax(0, ate));
    QTextBlock bloco = documento->findBlock(de);
    const QTextBlock ultimo = documento->findBlock(ate);
    // Blocks mostly share a few formats: each pair of paragraph and character format is worked out
    // once, and a run of blocks of one format that get one new format is changed in one go.
    struct Novo {
        bool muda = false;
        QTextBlockFormat formato;
    };
    QHash<QPair<int, int>, Novo> conhecidos;
    bool mudou = false;
    int inicioDaCorrida = -1, fimDaCorrida = -1, indiceDaCorrida = -1;
    QTextBlockFormat formatoDaCorrida;
    const auto aplicarCorrida = [&] {
        if (inicioDaCorrida < 0)
            return;
        mudou = true;
        QTextCursor &c = cursor();
        c.setPosition(inicioDaCorrida);
        c.setPosition(fimDaCorrida, QTextCursor::KeepAnchor);
        c.setBlockFormat(formatoDaCorrida);
        inicioDaCorrida = -1;
    };
    const QList<QTextFormat> formatos = documento->allFormats();
    const QFont padrao = documento->defaultFont();
    for (; bloco.isValid(); bloco = bloco.next()) {
        const int indice = bloco.blockFormatIndex();
        const QPair<int, int> chave(indice, formatoPrincipal(bloco));
        auto it = conhecidos.find(chave);
        if (it == conhecidos.end()) {
            const QTextBlockFormat atual = bloco.blockFormat();
            // A line of objects alone is as tall as they are: no text, no spacing of text.
            const QTextBlockFormat novo =
                chave.second == kSoObjetos ? semAjuste(atual) : ajustado(atual, formatos.value(chave.second).toCharFormat().font().resolve(padrao));
            it = conhecidos.insert(chave, Novo{novo != atual, novo});
        }
        const bool seguida = inicioDaCorrida >= 0 && it->muda && indice == indiceDaCorrida && it->formato == formatoDaCorrida
            && bloco.position() == fimDaCorrida + 1 && noMesmoLugar(documento, bloco.previous(), bloco);
        if (!seguida)
            aplicarCorrida();
        if (it->muda) {
            if (inicioDaCorrida < 0) {
                inicioDaCorrida = bloco.position();
                indiceDaCorrida = indice;
                formatoDaCorrida = it->formato;
            }
            fimDaCorrida = bloco.position() + bloco.length() - 1;
        }
        if (bloco == ultimo)
            break;
    }
    aplicarCorrida();
    return mudou;
}

// The outermost edit open on each document (GUI thread only): an edit inside it is part of it.
QHash<const QTextDocument *, Edicao *> &edicoesAbertas()
{
    static QHash<const QTextDocument *, Edicao *> abertas;
    return abertas;
}

// What every edit of a document that changed it does as it ends (aoTerminarCadaEdicao).
QHash<const QTextDocument *, std::function<void()>> &passosDeCadaEdicao()
{
    static QHash<const QTextDocument *, std::function<void()>> passos;
    return passos;
}

// What every edit of a document does once it is over (depoisDeCadaEdicao).
QHash<const QTextDocument *, std::function<void()>> &passosDepoisDeCadaEdicao()
{
    static QHash<const QTextDocument *, std::function<void()>> passos;
    return passos;
}

// Keeps `passo` for `documento` in `passos` (none for an empty one) while the document lives.
void guardarPasso(QHash<const QTextDocument *, std::function<void()>> &passos, QTextDocument *documento, std::function<void()> passo)
{
    if (!passo) {
        passos.remove(documento);
        return;
    }
    if (!passos.contains(documento))
        QObject::connect(documento, &QObject::destroyed, [&passos, documento] { passos.remove(documento); });
    passos.insert(documento, std::move(passo));
}

// The outermost edits under way on each document, ending included (one may begin while another
// ends: a step done as it ends is an edit of its own).
QHash<const QTextDocument *, int> &edicoesEmCurso()
{
    static QHash<const QTextDocument *, int> emCurso;
    return emCurso;
}

} // namespace

bool ajustar(QTextDocument *documento, int de, int ate)
{
    if (!documento)
        return false;
    std::unique_ptr<Mudanca> mudanca;
    return ajustarPor(documento, de, ate, [&]() -> QTextCursor & {
        if (!mudanca)
            mudanca = std::make_unique<Mudanca>(documento);
        return mudanca->cursor();
    });
}

Edicao::Edicao(const QTextCursor &onde, bool continuar)
    : m_documento(onde.document())
{
    if (!m_documento || edicoesAbertas().contains(m_documento))
        return;
    edicoesAbertas().insert(m_documento, this);
    ++edicoesEmCurso()[m_documento];
    m_externa = true;
    m_cursor = onde;
    m_marca = m_documento->begin().charFormat();
    // What the edit changed is told once its step ends (the document tells no change within a
    // step); whether it is in the history, by the step being added or extended.
    m_mudanca = QObject::connect(m_documento, &QTextDocument::contentsChange, [this](int posicao, int, int acrescentados) {
        m_de = m_de < 0 ? posicao : qMin(m_de, posicao);
        m_ate = qMax(m_ate, posicao + acrescentados);
    });
    m_passo = QObject::connect(m_documento, &QTextDocument::undoCommandAdded, [this] { m_noHistorico = true; });
    if (continuar)
        m_cursor.joinPreviousEditBlock();
    else
        m_cursor.beginEditBlock();
}

Edicao::~Edicao()
{
    if (!m_externa)
        return;
    const auto emCurso = qScopeGuard([documento = m_documento] {
        if (--edicoesEmCurso()[documento] > 0)
            return;
        edicoesEmCurso().remove(documento);
        if (const std::function<void()> depois = passosDepoisDeCadaEdicao().value(documento))
            depois();
    });
    edicoesAbertas().remove(m_documento);
    m_cursor.endEditBlock();
    const bool desfazer = m_documento->isUndoRedoEnabled();
    // The document's own step after every edit that changed it (not one whose change went into
    // no step: an undo or a redo made meanwhile).
    const std::function<void()> deCada = m_de >= 0 && (!desfazer || m_noHistorico) ? passosDeCadaEdicao().value(m_documento) : nullptr;
    if (!m_aoTerminar.empty() || deCada) {
        // Within the step the edit made; one of their own where it made none.
        QTextCursor passo(m_documento);
        if (desfazer && m_noHistorico)
            passo.joinPreviousEditBlock();
        else
            passo.beginEditBlock();
        for (const auto &f : std::exchange(m_aoTerminar, {}))
            f();
        if (deCada)
            deCada();
        passo.endEditBlock();
    }
    QObject::disconnect(m_mudanca);
    QObject::disconnect(m_passo);
    // Nothing changed, or nothing of it went into the history (an undo or redo made meanwhile).
    if (m_de < 0 || (desfazer && !m_noHistorico))
        return;
    // The paragraphs it touched laid out within its own step, which has just ended: the step is
    // extended, as the document's own editing extends a run of typing. With undo off there is no
    // step, and the document's modified state stays what the edit made it.
    const bool modificado = m_documento->isModified();
    QTextCursor ajuste(m_documento);
    bool aberto = false;
    ajustarPor(m_documento, m_de, m_ate, [&]() -> QTextCursor & {
        if (!std::exchange(aberto, true)) {
            if (desfazer)
                ajuste.joinPreviousEditBlock();
            else
                ajuste.beginEditBlock();
        }
        return ajuste;
    });
    if (aberto)
        ajuste.endEditBlock();
    if (m_documento->isModified() != modificado)
        m_documento->setModified(modificado);
    if (!desfazer)
        return;
    const QTextCharFormat marca = m_documento->begin().charFormat();
    if (marca != m_marca) {
        QTextCursor passo(m_documento);
        passo.joinPreviousEditBlock();
        // The mark of the document's first paragraph (its character format, which an empty first
        // paragraph types in and the saved file keeps) is changed by the text document outside its
        // undo history (a fragment or a report put in at the start gives it its own first format,
        // and setting it back is no step either): the edit carries it in its step.
        m_documento->appendUndoItem(new PassoForaDoTexto(
            [documento = m_documento, antes = m_marca, marca](bool depois) { QTextCursor(documento).setBlockCharFormat(depois ? marca : antes); }));
        passo.endEditBlock();
    }
}

void Edicao::aoTerminarCadaEdicao(QTextDocument *documento, std::function<void()> passo)
{
    guardarPasso(passosDeCadaEdicao(), documento, std::move(passo));
}

void Edicao::depoisDeCadaEdicao(QTextDocument *documento, std::function<void()> passo)
{
    guardarPasso(passosDepoisDeCadaEdicao(), documento, std::move(passo));
}

void Edicao::ajustarNaEdicao(QTextDocument *documento, int de, int ate)
{
    if (!edicoesAbertas().contains(documento))
        return;
    // Part of the edit's own step, which is open.
    QTextCursor cursor(documento);
    ajustarPor(documento, de, ate, [&cursor]() -> QTextCursor & { return cursor; });
}

bool Edicao::aberta(const QTextDocument *documento)
{
    return edicoesEmCurso().contains(documento);
}

void Edicao::aoTerminar(const QTextCursor &onde, std::function<void()> passo)
{
    if (Edicao *aberta = edicoesAbertas().value(onde.document())) {
        aberta->m_aoTerminar.push_back(std::move(passo));
        return;
    }
    const Edicao propria(onde);
    passo();
}

} // namespace EspacamentoDeLinhas
