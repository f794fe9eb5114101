#include "EspacamentoDeLinhas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <memory>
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

// One change of formats, kept out of the undo history and of the document's modified state: it
// joins the last undo step, or, where there is none, is made with undo off.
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

} // namespace

bool ajustar(QTextDocument *documento, int de, int ate)
{
    if (!documento)
        return false;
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
    std::unique_ptr<Mudanca> mudanca;
    int inicioDaCorrida = -1, fimDaCorrida = -1, indiceDaCorrida = -1;
    QTextBlockFormat formatoDaCorrida;
    const auto aplicarCorrida = [&] {
        if (inicioDaCorrida < 0)
            return;
        if (!mudanca)
            mudanca = std::make_unique<Mudanca>(documento);
        QTextCursor &c = mudanca->cursor();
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
        const bool seguida =
            inicioDaCorrida >= 0 && it->muda && indice == indiceDaCorrida && it->formato == formatoDaCorrida && bloco.position() == fimDaCorrida + 1;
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
    return mudanca != nullptr;
}

namespace {

class Vigia : public QObject
{
public:
    explicit Vigia(QTextDocument *documento)
        : QObject(documento)
        , m_documento(documento)
    {
        setObjectName(QStringLiteral("EspacamentoDeLinhas"));
        connect(documento, &QTextDocument::contentsChange, this, [this](int posicao, int, int acrescentados) {
            if (m_ajustando)
                return;
            const int fim = posicao + acrescentados;
            m_de = m_de < 0 ? posicao : qMin(m_de, posicao);
            m_ate = qMax(m_ate, fim);
        });
        connect(documento, &QTextDocument::contentsChanged, this, [this] {
            if (m_ajustando || m_de < 0)
                return;
            const int de = m_de, ate = m_ate;
            m_de = m_ate = -1;
            m_ajustando = true;
            ajustar(m_documento, de, ate);
            m_ajustando = false;
        });
    }

private:
    QTextDocument *m_documento;
    int m_de = -1;
    int m_ate = -1;
    bool m_ajustando = false;
};

} // namespace

void acompanhar(QTextDocument *documento)
{
    if (!documento || documento->findChild<QObject *>(QStringLiteral("EspacamentoDeLinhas"), Qt::FindDirectChildrenOnly))
        return;
    new Vigia(documento);
}

} // namespace EspacamentoDeLinhas
