/*
 * Builds a dialog around one growth chart and lets the user copy or print it, and also places a
 * chart picture in a text document. The constructor creates the axes and the reference series with
 * no points. Showing the window fills them, and code that takes a picture without showing it has
 * to call Povoa_grafico_com_dados first, or the lines are absent. Reference lines and the
 * patient's point are found by their position in the chart's series list, so the order in which
 * they are added is part of the contract. Each change of points refits the vertical axis.
 */
#include "JanelaDeCurva.h"

#include "EspacamentoDeLinhas.h"
#include "Excecoes.h"
#include "Intervalos.h"
#include "Ostrak_RotinasGerais.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QThread>
#include <QUrl>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>

// The printer is passed by reference, so the choices made in the modal dialog are already in it
// when the caller starts painting.
std::function<bool(QPrinter &, QWidget *)> TJanelaDeCurvaDeCrescimento::dialogoDeImpressao = [](QPrinter &impressora, QWidget *pai) {
    QPrintDialog dialogo(&impressora, pai);
    return dialogo.exec() == QDialog::Accepted;
};

// Success is judged by reading the clipboard back, because setImage returns nothing. A null
// picture therefore counts as a failure too.
std::function<bool(const QImage &)> TJanelaDeCurvaDeCrescimento::copiarParaAreaDeTransferencia = [](const QImage &figura) {
    QClipboard *area = QGuiApplication::clipboard();
    if (!area)
        return false;
    area->setImage(figura);
    return !area->image().isNull();
};

namespace {

// Client area of the window and size of the chart, in pixels at 96 dots per inch.
constexpr int kLarguraDaJanela = 704;
// The chart takes 609 of these 678 pixels, leaving 69 for the margins, the source text and the
// buttons. Across, 704 - 685 leaves 19, enough for the layout's two margins of 9.
constexpr int kAlturaDaJanela = 678;
constexpr int kLarguraDoGrafico = 685;
constexpr int kAlturaDoGrafico = 609;

} // namespace

TJanelaDeCurvaDeCrescimento::TJanelaDeCurvaDeCrescimento(CurvaDeCrescimento curva, QWidget *parent)
    : QDialog(parent)
    , m_curva(curva)
{
    const DescricaoDaCurva &d = CurvasDeCrescimento::descricao(curva);
    setObjectName(d.nomeDaJanela);
    setWindowTitle(d.tituloDaJanela);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    // Drawn at 96 dots per inch: another screen scales the window by its own over 96.
    const double escala = screen() ? std::max(1.0, screen()->logicalDotsPerInch() / 96.0) : 1.0;
    // The scale never falls below 1, so a low-density screen keeps the base size. At 120 dots per
    // inch it is 1.25 and the window becomes 880 x 847, the fraction being dropped.
    setFixedSize(int(kLarguraDaJanela * escala), int(kAlturaDaJanela * escala));

    // Created without a parent: the chart view built further down takes ownership of it, and the
    // chart in turn owns the axes and series added to it.
    m_grafico = new QChart;
    m_grafico->setTitle(d.tituloDoGrafico);
    QFont fonteDoTitulo = m_grafico->titleFont();
    fonteDoTitulo.setBold(true);
    fonteDoTitulo.setPointSize(11);
    m_grafico->setTitleFont(fonteDoTitulo);
    m_grafico->setTitleBrush(Qt::black);
    // Object bounding mode makes 0 to 1 span the whole background, so the gradient runs from top
    // to bottom at whatever size the chart has.
    QLinearGradient fundo(0, 0, 0, 1);
    fundo.setCoordinateMode(QGradient::ObjectBoundingMode);
    fundo.setColorAt(0.0, QColor(255, 255, 255));
    fundo.setColorAt(1.0, QColor(214, 226, 240));
    m_grafico->setBackgroundBrush(fundo);
    m_grafico->legend()->setAlignment(Qt::AlignRight);

    auto *eixoX = new QValueAxis;
    eixoX->setTitleText(QStringLiteral("IG em semanas"));
    eixoX->setRange(d.igMinima, d.igMaxima);
    // One tick every two weeks, both ends included: a range of 14 to 40 gives 26 / 2 + 1 = 14
    // ticks.
    eixoX->setTickCount(int(d.igMaxima - d.igMinima) / 2 + 1);
    eixoX->setLabelFormat(QStringLiteral("%.0f"));
    auto *eixoY = new QValueAxis;
    eixoY->setTitleText(d.tituloDoEixoY);
    eixoY->setLabelFormat(QStringLiteral("%.0f"));
    for (QValueAxis *eixo : {eixoX, eixoY}) {
        QPen linha = eixo->linePen();
        linha.setWidth(3);
        linha.setColor(Qt::black);
        eixo->setLinePen(linha);
    }
    // The axes have to belong to the chart before a series can be attached to them, hence their
    // place ahead of the loop over the references.
    m_grafico->addAxis(eixoX, Qt::AlignBottom);
    m_grafico->addAxis(eixoY, Qt::AlignLeft);

    // Name and colour are set here, the points later. Series i must stay reference i, because
    // Povoa_grafico_com_dados pairs the two lists by index.
    for (const SerieDeReferencia &r : CurvasDeCrescimento::referencias(curva)) {
        auto *linha = new QLineSeries;
        linha->setName(r.nome);
        QPen caneta(r.cor);
        caneta.setWidth(2);
        linha->setPen(caneta);
        m_grafico->addSeries(linha);
        linha->attachAxis(eixoX);
        linha->attachAxis(eixoY);
    }
    auto *ponto = new QScatterSeries;
    ponto->setName(d.nomeDoPonto);
    ponto->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    ponto->setMarkerSize(9);
    ponto->setColor(Qt::black);
    ponto->setBorderColor(Qt::black);
    m_grafico->addSeries(ponto);
    ponto->attachAxis(eixoX);
    ponto->attachAxis(eixoY);
    // The legend has a marker for the point only once its series is in the chart, so hiding it
    // comes after addSeries.
    for (QLegendMarker *m : m_grafico->legend()->markers(ponto))
        m->setVisible(false);

    Chart1 = new QChartView(m_grafico, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setFixedSize(int(kLarguraDoGrafico * escala), int(kAlturaDoGrafico * escala));
    Label1 = new QLabel(d.fonte, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont pequena = Label1->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    Label1->setFont(pequena);
    btnCopiarGrafico = new QPushButton(QStringLiteral("Copiar"), this);
    btnCopiarGrafico->setObjectName(QStringLiteral("btnCopiarGrafico"));
    btnCopiarGrafico->setToolTip(QStringLiteral("Copia o gráfico para a memória. O usuário pode então colar o gráfico dentro de outro software."));
    btnImprimirGrafico = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimirGrafico->setObjectName(QStringLiteral("btnImprimirGrafico"));
    btnImprimirGrafico->setToolTip(QStringLiteral("Imprime o gráfico."));

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(9, 6, 9, 6);
    coluna->addWidget(Chart1, 0, Qt::AlignHCenter);
    auto *base = new QHBoxLayout;
    base->addWidget(Label1, 1);
    base->addWidget(btnCopiarGrafico);
    base->addWidget(btnImprimirGrafico);
    coluna->addLayout(base);

    // The click handler can throw EVelmora, and an exception must not travel through Qt's signal
    // delivery, so the call goes through Executa_Protegido.
    connect(btnCopiarGrafico, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnCopiarGraficoClick(); }); });
    connect(btnImprimirGrafico, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnImprimirGraficoClick(); }); });
}

void TJanelaDeCurvaDeCrescimento::acrescentarAoTitulo(const QString &texto)
{
    m_grafico->setTitle(m_grafico->title() + texto);
}

QString TJanelaDeCurvaDeCrescimento::titulo() const
{
    return m_grafico->title();
}

// Points accumulate: a second call draws another point beside the first. The unchecked cast relies
// on indiceDoPonto giving the position of the scatter series, which the constructor adds after the
// reference lines.
void TJanelaDeCurvaDeCrescimento::adicionarPontoDoPaciente(double semanas, double valor)
{
    static_cast<QScatterSeries *>(m_grafico->series().at(CurvasDeCrescimento::indiceDoPonto(m_curva)))->append(semanas, valor);
    ajustarEixoVertical();
}

// Replaces the points of each line instead of appending, so it can run any number of times without
// duplicates. The patient's series is left alone, and a point added earlier survives.
void TJanelaDeCurvaDeCrescimento::Povoa_grafico_com_dados()
{
    const QList<SerieDeReferencia> referencias = CurvasDeCrescimento::referencias(m_curva);
    for (qsizetype i = 0; i < referencias.size(); ++i)
        static_cast<QLineSeries *>(m_grafico->series().at(i))->replace(referencias.at(i).pontos);
    ajustarEixoVertical();
}

void TJanelaDeCurvaDeCrescimento::ajustarEixoVertical()
{
    // From 0 to a round value above the highest point drawn (the patient's included).
    double maior = 0.0;
    for (QAbstractSeries *s : m_grafico->series())
        for (const QPointF &p : static_cast<QXYSeries *>(s)->points())
            maior = std::max(maior, p.y());
    // With nothing drawn, or only zeros, the logarithm below would have no finite value. Using 1
    // gives an axis from 0 to 1.5.
    if (maior <= 0.0)
        maior = 1.0;
    // The step is half the power of ten at or below the maximum. For 37 it is 10 / 2 = 5; 37 with
    // its 5% margin is 38.85, rounded up to 40, and 40 / 5 + 1 gives 9 ticks. The tick count is
    // capped at 11.
    const double passo = std::pow(10.0, std::floor(std::log10(maior))) / 2.0;
    auto *eixoY = static_cast<QValueAxis *>(m_grafico->axes(Qt::Vertical).first());
    eixoY->setRange(0.0, std::ceil(maior * 1.05 / passo) * passo);
    eixoY->setTickCount(std::min(11, int(std::round(eixoY->max() / passo)) + 1));
}

void TJanelaDeCurvaDeCrescimento::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    Povoa_grafico_com_dados();
}

QImage TJanelaDeCurvaDeCrescimento::imagem() const
{
    // A window never shown (the report's insertion) has not laid its chart out yet: the view's size
    // reaches the chart, and the chart's layout, which it requests by posted events, runs first.
    QResizeEvent tamanho(Chart1->size(), QSize());
    // Sent directly so that the view handles it before the next line. The call after it delivers
    // all events posted to this thread, so unrelated pending handlers may run inside this method.
    QCoreApplication::sendEvent(Chart1, &tamanho);
    QCoreApplication::sendPostedEvents();
    return Chart1->grab().toImage();
}

void TJanelaDeCurvaDeCrescimento::btnCopiarGraficoClick()
{
    // Rendered once, so that the attempts all offer the same picture. The waits block the
    // interface thread, and the third failure goes straight to the exception.
    const QImage figura = imagem();
    for (int tentativa = 1; tentativa <= 3; ++tentativa) {
        if (copiarParaAreaDeTransferencia(figura))
            return;
        if (tentativa < 3)
            QThread::msleep(Intervalos::ms(100 * tentativa));
    }
    throw EVelmora(CurvasDeCrescimento::descricao(m_curva).falhaAoCopiar);
}

void TJanelaDeCurvaDeCrescimento::btnImprimirGraficoClick()
{
    QPrinter impressora(QPrinter::HighResolution);
    if (!dialogoDeImpressao(impressora, this))
        return;
    QPainter pintor;
    // A painter that did not begin has nothing to end, so this path only informs the user and
    // leaves.
    if (!pintor.begin(&impressora)) {
        Dialogos::Informacao(QStringLiteral("Erro ao imprimir o gráfico."));
        return;
    }
    // The chart keeps its proportions, as wide as the page allows.
    const QRect pagina = pintor.viewport();
    QSize tamanho = Chart1->size();
    tamanho.scale(pagina.size(), Qt::KeepAspectRatio);
    pintor.setViewport(pagina.x(), pagina.y(), tamanho.width(), tamanho.height());
    pintor.setWindow(Chart1->rect());
    Chart1->render(&pintor);
    pintor.end();
}

// The picture goes to the end of the document wherever the caret is. A larguraMaxima of zero or
// less means no limit on the width.
void Insere_Figura_em_Nova_Pagina(QTextEdit *editor, const QImage &figura, double larguraMaxima)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    figura.save(&buffer, "PNG");
    // The name comes from the PNG bytes, so inserting the same picture twice reuses one resource
    // name, while different pictures do not replace each other.
    const QString nome = QStringLiteral("imagem-") + QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Sha1).toHex().left(20));
    QTextDocument *documento = editor->document();
    documento->addResource(QTextDocument::ImageResource, QUrl(nome), png);
    // Only the displayed size shrinks, while the stored PNG keeps its pixels. A 685 x 609 picture
    // limited to 600 is shown at 600 by about 533; a narrower one is not enlarged.
    QSizeF exibido = figura.size();
    if (larguraMaxima > 0 && exibido.width() > larguraMaxima)
        exibido *= larguraMaxima / exibido.width();

    {
        // An edit of the document (its new paragraph laid out within the step), begun at the caret.
        const EspacamentoDeLinhas::Edicao edicao(editor->textCursor());
        // A cursor separate from the editor's, so finding the end does not move the user's caret
        // or selection.
        QTextCursor c(documento);
        c.movePosition(QTextCursor::End);
        // A paragraph of its own that begins a page (RTF's "\page"), holding the picture.
        QTextBlockFormat pagina;
        pagina.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // The empty character format keeps the new paragraph from inheriting the formatting of the
        // report's last text.
        c.insertBlock(pagina, QTextCharFormat());
        QTextImageFormat f;
        f.setName(nome);
        f.setWidth(exibido.width());
        f.setHeight(exibido.height());
        c.insertImage(f);
    }
    // Moved after the block above closes, so the edit has ended before the caret changes.
    QTextCursor inicio(documento);
    inicio.movePosition(QTextCursor::Start);
    editor->setTextCursor(inicio);
}
