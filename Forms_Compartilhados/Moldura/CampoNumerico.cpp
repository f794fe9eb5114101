#include "CampoNumerico.h"

#include "ControlesDeFormulario.h"
#include "FormatoLocal.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <cmath>
#include <utility>

namespace {

// The spin box's own range: wide enough for any number the reader takes (15 digits).
constexpr double kFaixaDoControle = 1e13;
// A refused paste is quoted in the tooltip up to this many characters.
constexpr qsizetype kCitacaoMaxima = 40;

using NumeroDigitado::Estado;

} // namespace

TCampoNumerico::TCampoNumerico(QWidget *parent, const QString &nome)
    : QDoubleSpinBox(parent)
{
    if (!nome.isEmpty())
        setObjectName(nome);
    QDoubleSpinBox::setRange(-kFaixaDoControle, kFaixaDoControle);
    setDecimals(kFormatoInicial.casas);
    atualizarFormato();
    setSingleStep(0.1);
    setValue(0.0);
    setKeyboardTracking(true);
    setAccelerated(false);
    // A text that is no number keeps the value it had; the text itself stays (textFromValue).
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double valor) {
        valorMudou(valor);
        if (m_trocaDeCor)
            pintarDePreto();
        atualizarLimites();
        // The spin box puts a value's text in the edit with the edit's signals blocked.
        lembrarOTexto();
        Q_EMIT textoAlterado();
    });
    // textEdited (the physician's edits only) comes just before textChanged, whose handlers end
    // with textoMudou: the measure announced until then is the one the edit started from.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_medidaAntesDaEdicao = m_medidaAvisada; });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &texto) { textoMudou(texto); });
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this] { insercaoRecusada(); });
    connect(lineEdit(), &QLineEdit::selectionChanged, this, [this] { lembrarOTexto(); });
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, [this] { lembrarOTexto(); });
    lembrarOTexto();
    m_medidaAvisada = medida();
    Instala_Selecao_de_Campo_Zerado(this);
}

void TCampoNumerico::definirSelecaoDeZerado(bool ativa)
{
    if (ativa == m_selecaoDeZerado)
        return;
    m_selecaoDeZerado = ativa;
    if (ativa)
        Instala_Selecao_de_Campo_Zerado(this);
    else
        Remove_Selecao_de_Campo_Zerado(this);
}

// The limits as given; the field compares and shows them with its decimals (a maximum of 0,25 is
// 0,3 in a one-decimal field and 0,25 again when the field takes two).
double TCampoNumerico::comAsCasas(double valor) const
{
    return QString::number(valor, 'f', decimals()).toDouble();
}

void TCampoNumerico::atualizarFormato()
{
    // A length's limits in the unit it shows.
    const double escala = ehComprimento() && !m_limitesNaUnidade ? m_milimetrosPorUnidade : 1.0;
    double minimo = comAsCasas(m_minimo / escala);
    if (m_soAcimaDeZero)
        minimo = std::max(minimo, std::pow(10.0, -decimals()));
    m_formato = {decimals(), comAsCasas(minimo), comAsCasas(std::max(minimo, m_maximo / escala))};
    m_leituraDoTexto.reset();
    m_larguraDosLimites.reset();
}

void TCampoNumerico::aposMudarOFormato()
{
    atualizarFormato();
    updateGeometry();
    ajustarLargura();
    atualizarLimites();
}

void TCampoNumerico::definirSoAcimaDeZero(bool soAcima)
{
    if (soAcima == m_soAcimaDeZero)
        return;
    m_soAcimaDeZero = soAcima;
    aposMudarOFormato();
}

void TCampoNumerico::definirUnidadeDeComprimento(const QString &unidade)
{
    // The reset and the unit switch tell every field the form's unit: the limits change only with it.
    if (ehComprimento() && unidade == m_unidade)
        return;
    m_unidade = unidade;
    m_milimetrosPorUnidade = unidade == QLatin1String("cm") ? 10.0 : 1.0;
    aposMudarOFormato();
}

void TCampoNumerico::definirComprimento(const Comprimento &c)
{
    m_unidade = c.unidade;
    m_milimetrosPorUnidade = c.unidade == QLatin1String("cm") ? 10.0 : 1.0;
    m_minimo = c.minimo;
    m_maximo = std::max(c.minimo, c.maximo);
    m_soAcimaDeZero = c.soAcimaDeZero;
    m_zeroEhAchado = c.zeroEhAchado;
    m_limitesNaUnidade = c.limitesNaUnidade;
    aposMudarOFormato();
}

void TCampoNumerico::definirPares(const QList<TCampoNumerico *> &pares)
{
    for (TCampoNumerico *p : pares) {
        if (p == this)
            continue;
        m_pares.append(p);
        // A peer's length changes whether a zero here is the finding.
        connect(p, &TCampoNumerico::medidaMudou, this, [this] { atualizarLimites(); });
    }
    atualizarLimites();
}

bool TCampoNumerico::zeroEntreMedidas() const
{
    if (m_pares.isEmpty())
        return false;
    const std::optional<double> propria = leitura().medida();
    if (!propria || *propria != 0.0)
        return false;
    for (const QPointer<TCampoNumerico> &p : m_pares)
        if (p) {
            const std::optional<double> m = p->leitura().medida();
            if (m && *m > 0.0)
                return true;
        }
    return false;
}

std::optional<double> TCampoNumerico::medida() const
{
    if (zeroEntreMedidas())
        return std::nullopt;
    return leitura().medida();
}

void TCampoNumerico::definirDecimal(int casas, double passo)
{
    // The unit switch and the reset give a field the decimals it may already have.
    if (casas == decimals() && passo == singleStep())
        return;
    setDecimals(casas);
    lembrarOTexto(); // rewritten with the new decimals, the edit's signals blocked
    setSingleStep(passo);
    aposMudarOFormato();
}

void TCampoNumerico::definirInteiro()
{
    definirDecimal(0, 1.0);
}

void TCampoNumerico::definirLimites(double minimo, double maximo)
{
    maximo = std::max(minimo, maximo);
    if (minimo == m_minimo && maximo == m_maximo)
        return;
    m_minimo = minimo;
    m_maximo = maximo;
    aposMudarOFormato();
}

void TCampoNumerico::definirLarguraDesenhada(int largura)
{
    m_larguraDesenhada = largura;
    ajustarLargura();
}

void TCampoNumerico::definirAlgarismos(int algarismos)
{
    m_algarismos = algarismos;
    ajustarLargura();
}

void TCampoNumerico::ajustarLargura()
{
    if (m_larguraDesenhada <= 0)
        return;
    // The widest number of its digits within the limits: of three, 999 in a whole field, 99,9
    // with one decimal, 9,99 with two; -9,99 where the limits go below zero.
    const int casas = decimals();
    const double teto = std::pow(10.0, std::max(1, m_algarismos - casas)) - std::pow(10.0, -casas);
    QStringList textos = {formatado(std::min(limiteMaximo(), teto))};
    if (limiteMinimo() < 0.0)
        textos.append(formatado(std::max(limiteMinimo(), -teto)));
    int texto = 0;
    for (const QString &t : textos)
        texto = std::max(texto, fontMetrics().horizontalAdvance(t));
    // The edit's text area: the text, its cursor and the edit's margin of 2 pixels on each side.
    QStyleOptionSpinBox opcao;
    initStyleOption(&opcao);
    const int necessaria = style()->sizeFromContents(QStyle::CT_SpinBox, &opcao, QSize(texto + 1 + 4, fontMetrics().height()), this).width();
    setFixedWidth(std::max(m_larguraDesenhada, necessaria));
}

void TCampoNumerico::changeEvent(QEvent *evento)
{
    QDoubleSpinBox::changeEvent(evento);
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) {
        m_larguraDosLimites.reset();
        ajustarLargura();
    }
}

void TCampoNumerico::definirFontes(const QList<TCampoNumerico *> &fontes)
{
    m_fontes.clear();
    for (TCampoNumerico *f : fontes)
        m_fontes.append(f);
}

TCampoNumerico *TCampoNumerico::fonteSemMedida() const
{
    for (const QPointer<TCampoNumerico> &f : m_fontes)
        if (f && !f->medida())
            return f.data();
    // A figure worked out only from numbers typed: a source that still holds its default value is
    // one to type.
    for (const QPointer<TCampoNumerico> &f : m_fontes)
        if (f && f->m_figura == this && f->intocado())
            return f.data();
    return nullptr;
}

void TCampoNumerico::definirFigura(TCampoNumerico *figura, const QString &nomeDaFigura, int ordem)
{
    m_figura = figura;
    m_nomeDaFigura = nomeDaFigura;
    m_ordemNaFigura = ordem;
    mostrarMarca();
}

QString TCampoNumerico::avisoDoValorPadrao() const
{
    if (!m_figura || !m_vermelho || !medida())
        return {};
    const QString nome = !m_nomeNaMensagem.isEmpty() ? m_nomeNaMensagem : QStringLiteral("%1 (%2ª medida)").arg(m_nomeDaFigura).arg(m_ordemNaFigura);
    const QString valor = m_unidade.isEmpty() ? Text() : Text() + QLatin1Char(' ') + m_unidade;
    const QString ouAFigura = m_figura->isReadOnly() ? QString() : QStringLiteral(" (ou digite diretamente o valor de \"%1\")").arg(m_nomeDaFigura);
    return QStringLiteral("Em \"%1\" ainda está o valor padrão, %2 (em vermelho), que não foi digitado; \"%3\" só é calculado a partir "
                          "de medidas digitadas. Digite essa medida%4 e gere o laudo novamente.")
        .arg(nome, valor, m_nomeDaFigura, ouAFigura);
}

QString TCampoNumerico::Text() const
{
    return lineEdit()->text();
}

NumeroDigitado::Leitura TCampoNumerico::leitura() const
{
    // The form's checks read every field at each change of any; a text is read once, until it or
    // the field's format changes.
    const QString texto = lineEdit()->text();
    if (!m_leituraDoTexto || texto != m_textoLido) {
        m_leituraDoTexto = ler(texto);
        m_textoLido = texto;
    }
    return *m_leituraDoTexto;
}

void TCampoNumerico::setText(const QString &texto)
{
    m_colagemRecusada.reset();
    const NumeroDigitado::Leitura l = ler(texto);
    // A number shows with the field's decimals ("3" in a one-decimal field shows "3,0"), with
    // thousands points when it was given so ("1.379,4"), also past the limits (framed in red); a
    // text that is no number is shown as given while the value stays zero.
    if (l.valor) {
        m_textoMantido.reset();
        m_comMilhares = l.milhares;
        setValue(*l.valor);
    } else {
        // The value first, then the text that stands in its place.
        m_textoMantido.reset();
        setValue(0.0);
        m_textoMantido = texto.trimmed();
    }
    mostrarOValor();
    atualizarLimites();
}

void TCampoNumerico::concluirEdicao()
{
    const QString t = lineEdit()->text();
    const NumeroDigitado::Leitura l = ler(t);
    if (!l.valida()) {
        // Not a measure of this field: the text stays as typed, for the report to name the field;
        // a number past the limits is the value too, so the field and its value agree.
        m_textoMantido = t;
        if (l.valor && !qFuzzyCompare(1.0 + *l.valor, 1.0 + value()))
            setValue(*l.valor);
        return;
    }
    m_textoMantido.reset();
    m_comMilhares = l.milhares;
    setValue(*l.valor);
    mostrarOValor();
}

void TCampoNumerico::textoMudou(const QString &texto)
{
    // Whatever puts a text in the edit (a key, a paste, code): a measure of the field is shown
    // formatted from its value when the field is left; anything else is kept as it stands.
    const NumeroDigitado::Leitura l = ler(texto);
    if (l.valida()) {
        m_textoMantido.reset();
        m_comMilhares = l.milhares;
    } else {
        m_textoMantido = texto;
    }
    lembrarOTexto();
    m_colagemRecusada.reset();
    // The physician's edit makes the field's number the physician's, also where it is the reset
    // value typed again ("8,0" over "8,0"): black, and what is worked out from the field reads it
    // again as typed.
    const bool digitadoSobreOReinicio = m_medidaAntesDaEdicao && m_trocaDeCor && m_vermelho && l.valor;
    if (digitadoSobreOReinicio)
        pintarDePreto();
    const std::optional<double> avisada = m_medidaAvisada;
    atualizarLimites();
    if (digitadoSobreOReinicio && m_medidaAvisada && m_medidaAvisada == avisada)
        Q_EMIT medidaMudou();
    if (const std::optional<std::optional<double>> antes = std::exchange(m_medidaAntesDaEdicao, std::nullopt))
        avisarMedidaDigitada(*antes);
    Q_EMIT textoAlterado();
}

void TCampoNumerico::lembrarOTexto()
{
    const QLineEdit *edicao = lineEdit();
    m_textoAnterior = edicao->text();
    m_inicioDaSelecao = edicao->hasSelectedText() ? edicao->selectionStart() : edicao->cursorPosition();
    m_tamanhoDaSelecao = edicao->hasSelectedText() ? edicao->selectedText().size() : 0;
}

void TCampoNumerico::insercaoRecusada()
{
    if (m_insercaoInvalida.size() <= 1)
        return;
    // The edit still holds the refused text here, and puts back the one it had right after: the
    // field's measure is that one's, unchanged, so only the mark is shown.
    m_colagemRecusada = m_insercaoInvalida;
    mostrarMarca();
}

void TCampoNumerico::avisarMedida()
{
    const std::optional<double> m = medida();
    if (m == m_medidaAvisada)
        return;
    m_medidaAvisada = m;
    Q_EMIT medidaMudou();
}

void TCampoNumerico::avisarMedidaDigitada(const std::optional<double> &antes)
{
    if (medida() != antes)
        Q_EMIT medidaDigitada();
}

void TCampoNumerico::valorMudou(double valor)
{
    // A value set from code that is not the number the kept text stands for replaces that text.
    if (!m_textoMantido)
        return;
    const NumeroDigitado::Leitura l = ler(lineEdit()->text());
    if (l.valor && qFuzzyCompare(1.0 + *l.valor, 1.0 + valor))
        return;
    m_textoMantido.reset();
    mostrarOValor();
}

void TCampoNumerico::atualizarLimites()
{
    const bool fora = leitura().estado == Estado::ForaDosLimites || zeroEntreMedidas();
    if (fora != m_foraDosLimites) {
        m_foraDosLimites = fora;
        setProperty("foraDosLimites", fora);
    }
    mostrarMarca();
    // Whatever changed the text, the value, the decimals or the limits may have changed the measure.
    avisarMedida();
}

void TCampoNumerico::mostrarMarca()
{
    const bool fora = m_foraDosLimites;
    const bool marcado = fora || m_colagemRecusada;
    const QString aviso = marcado ? QString() : avisoDoValorPadrao();
    const bool dicaPropria = !marcado && aviso.isEmpty();
    if (!dicaPropria && m_comDicaPropria)
        m_dicaPropria = toolTip();
    m_dicaAdiada = false;
    if (m_colagemRecusada) {
        setToolTip(dicaDaMarca());
    } else if (fora) {
        // A field being built holds no value of its own yet (its first zero is past a length's
        // least limit until the form writes its default): the words wait until it is shown.
        if (isVisible())
            setToolTip(dicaDaMarca());
        else
            m_dicaAdiada = true;
    } else if (!aviso.isEmpty()) {
        if (toolTip() != aviso)
            setToolTip(aviso);
    } else if (!m_comDicaPropria) {
        setToolTip(m_dicaPropria);
    }
    m_comDicaPropria = dicaPropria;
    if (marcado != m_marcado) {
        m_marcado = marcado;
        update();
    }
}

QString TCampoNumerico::dicaDaMarca() const
{
    if (m_colagemRecusada) {
        QString citado = m_colagemRecusada->trimmed();
        if (citado.size() > kCitacaoMaxima)
            citado = citado.left(kCitacaoMaxima) + QChar(0x2026);
        return m_unidade.isEmpty()
            ? QStringLiteral("O texto colado \"%1\" não é um número; o campo manteve o que tinha.").arg(citado)
            : QStringLiteral("O texto colado \"%1\" não é uma medida em %2; o campo manteve o que tinha.").arg(citado, m_unidade);
    }
    if (zeroEntreMedidas())
        return QStringLiteral("Zero só vale como medida quando as medidas que o acompanham também são zero.");
    return QStringLiteral("Valor fora dos limites deste campo: de %1.").arg(NumeroDigitado::limitesPorExtenso(formato()));
}

void TCampoNumerico::showEvent(QShowEvent *evento)
{
    QDoubleSpinBox::showEvent(evento);
    if (m_dicaAdiada && m_marcado) {
        m_dicaAdiada = false;
        setToolTip(dicaDaMarca());
    }
}

void TCampoNumerico::mostrarOValor()
{
    // setValue only redraws when the value changed; a new spelling of the same value must show too.
    const QString mostrado = textFromValue(value());
    if (lineEdit()->text() != mostrado)
        lineEdit()->setText(mostrado);
}

QString TCampoNumerico::formatado(double valor) const
{
    // Exactly the field's decimals: "0,70" and "3,0" keep their zeros, as the reports copy them.
    const QString casas = decimals() > 0 ? QStringLiteral(".") + QString(decimals(), QLatin1Char('0')) : QString();
    return FormatFloat((m_comMilhares ? QStringLiteral("#,##0") : QStringLiteral("0")) + casas, valor);
}

QString TCampoNumerico::textFromValue(double valor) const
{
    if (m_textoMantido)
        return *m_textoMantido;
    return formatado(valor);
}

double TCampoNumerico::valueFromText(const QString &texto) const
{
    return ler(texto).valor.value_or(value());
}

QValidator::State TCampoNumerico::validate(QString &texto, int &pos) const
{
    m_insercaoInvalida.clear();
    switch (ler(texto).estado) {
    case Estado::Numero:
    case Estado::ForaDosLimites:
        return QValidator::Acceptable;
    case Estado::Vazio:
    case Estado::Incompleto:
        return QValidator::Intermediate;
    case Estado::Invalido:
        break;
    }
    // A number with the field's unit after it (pasted from a report or another program) is the
    // number; the edit takes the text given back here.
    if (const std::optional<QString> numero = NumeroDigitado::semAUnidade(texto, m_unidade); numero && ler(*numero).valor) {
        texto = *numero;
        pos = std::min(pos, int(texto.size()));
        return QValidator::Acceptable;
    }
    // What this change put into the text the edit held: more than one character at once is a
    // paste or a drop, which the edit undoes without a word (insercaoRecusada shows it). A paste
    // goes in place of the selection, or at the cursor; what the text kept around it tells a drop
    // elsewhere, taken as all that differs.
    const qsizetype antes = m_textoAnterior.size();
    const qsizetype depois = antes - m_inicioDaSelecao - m_tamanhoDaSelecao;
    const qsizetype posto = texto.size() - m_inicioDaSelecao - depois;
    if (depois >= 0 && posto > 0 && QStringView(texto).left(m_inicioDaSelecao) == QStringView(m_textoAnterior).left(m_inicioDaSelecao)
        && QStringView(texto).right(depois) == QStringView(m_textoAnterior).right(depois)) {
        m_insercaoInvalida = texto.mid(m_inicioDaSelecao, posto);
        return QValidator::Invalid;
    }
    qsizetype inicio = 0;
    while (inicio < texto.size() && inicio < m_textoAnterior.size() && texto.at(inicio) == m_textoAnterior.at(inicio))
        ++inicio;
    qsizetype fim = 0;
    while (fim < texto.size() - inicio && fim < m_textoAnterior.size() - inicio
           && texto.at(texto.size() - 1 - fim) == m_textoAnterior.at(m_textoAnterior.size() - 1 - fim))
        ++fim;
    m_insercaoInvalida = texto.mid(inicio, texto.size() - inicio - fim);
    return QValidator::Invalid;
}

void TCampoNumerico::fixup(QString &) const
{
    // Nothing is put in place of what was typed: a text that is not a number stays as it is.
}

QAbstractSpinBox::StepEnabled TCampoNumerico::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled passos = StepNone;
    if (value() < limiteMaximo())
        passos |= StepUpEnabled;
    if (value() > limiteMinimo())
        passos |= StepDownEnabled;
    return passos;
}

void TCampoNumerico::stepBy(int passos)
{
    // The arrows and the wheel stay within the limits; from a value past them they go to the
    // nearest limit first.
    const std::optional<double> antes = medida();
    const double minimo = limiteMinimo(), maximo = limiteMaximo();
    const double atual = value();
    double novo = atual + passos * singleStep();
    if (atual > maximo || atual < minimo)
        novo = std::clamp(atual, minimo, maximo);
    novo = std::clamp(novo, minimo, maximo);
    m_textoMantido.reset();
    setValue(novo);
    mostrarOValor();
    selectAll();
    avisarMedida();
    avisarMedidaDigitada(antes);
}

void TCampoNumerico::focusOutEvent(QFocusEvent *evento)
{
    concluirEdicao();
    QDoubleSpinBox::focusOutEvent(evento);
    lembrarOTexto();
}

void TCampoNumerico::paintEvent(QPaintEvent *evento)
{
    QDoubleSpinBox::paintEvent(evento);
    if (!m_marcado)
        return;
    QPainter p(this);
    p.setPen(QPen(QColor(0xE0, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

QSize TCampoNumerico::tamanho(const QSize &doTexto) const
{
    // As the spin box measures itself, from the field's own limits rather than its wide range.
    QStyleOptionSpinBox opcao;
    initStyleOption(&opcao);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opcao, QSize(larguraDosLimites() + 2, doTexto.height()), this);
}

int TCampoNumerico::larguraDosLimites() const
{
    // The layouts ask for the field's size many times while a form is built and shown.
    if (!m_larguraDosLimites || m_larguraComMilhares != m_comMilhares) {
        const QFontMetrics fm(fontMetrics());
        int largura = 0;
        for (const double limite : {limiteMinimo(), limiteMaximo()})
            largura = std::max(largura, fm.horizontalAdvance(formatado(limite).left(18) + QLatin1Char(' ')));
        m_larguraDosLimites = largura;
        m_larguraComMilhares = m_comMilhares;
    }
    return *m_larguraDosLimites;
}

QSize TCampoNumerico::sizeHint() const
{
    ensurePolished();
    return tamanho(lineEdit()->sizeHint());
}

QSize TCampoNumerico::minimumSizeHint() const
{
    ensurePolished();
    return tamanho(lineEdit()->minimumSizeHint());
}

void TCampoNumerico::pintarDeVermelho()
{
    aplicarCor(true);
}

void TCampoNumerico::pintarDePreto()
{
    aplicarCor(false);
}

void TCampoNumerico::aplicarCor(bool vermelho)
{
    if (m_vermelho == vermelho && property("corAplicada").toBool())
        return;
    m_vermelho = vermelho;
    setProperty("corAplicada", true);
    // A default value a figure waits for says so while it is red.
    if (m_figura)
        mostrarMarca();
    // Only the enabled groups: a disabled field keeps the style's greyed text.
    QPalette p = palette();
    const QColor cor = vermelho ? QColor(0xFF, 0, 0) : QColor(0, 0, 0);
    p.setColor(QPalette::Active, QPalette::Text, cor);
    p.setColor(QPalette::Inactive, QPalette::Text, cor);
    setPalette(p);
    // The text is drawn by the inner line edit, whose palette the spin box does not pass on.
    if (QLineEdit *edicao = lineEdit()) {
        QPalette pe = edicao->palette();
        pe.setColor(QPalette::Active, QPalette::Text, cor);
        pe.setColor(QPalette::Inactive, QPalette::Text, cor);
        edicao->setPalette(pe);
    }
}
