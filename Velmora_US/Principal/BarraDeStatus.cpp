/*
 * Paints a status bar of four panels by hand, hosts three buttons and a progress bar on it, and
 * turns mouse events into commands. retanguloDoPainel supplies the geometry both for painting and
 * for placing the hosted controls, so the two stay aligned. The text comes from the global
 * Texto_da_StatusBar; while it equals the update notice it is drawn in bold red and a click opens
 * the update.
 */
#include "BarraDeStatus.h"

#include "Comum/AvisoNaBarraDeStatus.h"
#include "Comum/ServicosDoPrincipal.h"
#include "EventosDoAplicativo.h"
#include "Ostrak_RotinasGerais.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QToolButton>

namespace {

const QColor kFundo(234, 234, 234);
constexpr int kAltura = 22;

// The small pictures of the three buttons: a question mark, an envelope, a round arrow.
QIcon desenharIcone(int qual)
{
    QPixmap imagem(32, 32);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    switch (qual) {
    case 0: {
        p.setBrush(QColor(30, 100, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        QFont f = p.font();
        f.setPixelSize(22);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 1:
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(255, 240, 180));
        p.drawRect(QRectF(3, 8, 26, 17));
        p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(16, 18), QPointF(29, 8)}));
        break;
    default: {
        p.setPen(QPen(QColor(20, 140, 60), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock:
        // this one starts at 60° and sweeps 280°, leaving a gap of 80° on the right. The arrowhead
        // below covers the starting end.
        p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 280 * 16);
        QPainterPath ponta;
        ponta.moveTo(19, 1);
        ponta.lineTo(28, 8);
        ponta.lineTo(18, 12);
        ponta.closeSubpath();
        p.fillPath(ponta, QColor(20, 140, 60));
        break;
    }
    }
    return QIcon(imagem);
}

} // namespace

TBarraDeStatus::TBarraDeStatus(QWidget *parent)
    : QStatusBar(parent)
    , m_paineis{{60, false, false}, {95, true, true}, {575, true, false}, {50, true, false}}
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    setFixedHeight(kAltura);
    // The system font, not the main window's.
    setFont(QApplication::font());
    // The callback may be called after the bar is gone; the QPointer is then null and nothing is
    // repainted.
    AvisoNaBarraDeStatus::definirAoMudar([barra = QPointer<TBarraDeStatus>(this)] {
        if (barra)
            barra->update();
    });
}

QRect TBarraDeStatus::retanguloDoPainel(int indice) const
{
    // Panel 3 starts at 60 + 95 + 575 = 730. Being the last, it takes the remaining width: 270 in
    // a bar 1000 wide, but never less than its own 50, even if that runs past the edge.
    int x = 0;
    for (int i = 0; i < indice; ++i)
        x += m_paineis[i].largura;
    const bool ultimo = indice == m_paineis.size() - 1;
    const int largura = ultimo ? qMax(m_paineis[indice].largura, width() - x) : m_paineis[indice].largura;
    return QRect(x, 1, largura, height() - 2);
}

void TBarraDeStatus::hospedar(QToolButton *a, QToolButton *b, QToolButton *c, QProgressBar *progresso)
{
    // All four pointers must be valid. setParent makes the bar their owner and hides them, hence
    // the show calls at the end, after they have been placed.
    m_progresso = progresso;
    m_progresso->setParent(this);
    m_botoes[0] = a;
    m_botoes[1] = b;
    m_botoes[2] = c;
    for (int i = 0; i < 3; ++i) {
        m_botoes[i]->setParent(this);
        m_botoes[i]->setText(QString());
        m_botoes[i]->setIcon(desenharIcone(i));
        m_botoes[i]->setIconSize(QSize(16, 16));
    }
    posicionarControles();
    for (QToolButton *botao : m_botoes)
        botao->show();
    m_progresso->show();
}

bool TBarraDeStatus::exibeAvisoDeAtualizacao()
{
    // Comparing the text itself, with no separate flag, keeps the painting and the click in
    // agreement whenever the text changes.
    return Texto_da_StatusBar == AvisoNaBarraDeStatus::textoDoAvisoDeAtualizacao();
}

void TBarraDeStatus::posicionarControles()
{
    // Three buttons of 20 pixels fill the 60 of panel 0. The null checks matter because
    // resizeEvent can call this before hospedar has run.
    const QRect r0 = retanguloDoPainel(0);
    for (int i = 0; i < 3; ++i)
        if (m_botoes[i])
            m_botoes[i]->setGeometry(r0.left() + 20 * i, r0.top(), 20, r0.height());
    if (m_progresso) {
        const QRect r3 = retanguloDoPainel(3);
        m_progresso->setGeometry(r3.left(), r3.top(), qMax(0, r3.width() - 15), r3.height());
    }
}

void TBarraDeStatus::StatusBar1DrawPanel(QPainter &Canvas, int Panel, const QRect &Rect)
{
    Canvas.fillRect(Rect, kFundo);
    // Only panel 2 carries text; the others get just their background, with the hosted controls
    // lying over panels 0 and 3.
    if (Panel != 2)
        return;
    QFont fonte = font();
    if (exibeAvisoDeAtualizacao()) {
        Canvas.setPen(QColor(255, 0, 0));
        fonte.setBold(true);
    } else {
        Canvas.setPen(palette().color(QPalette::ButtonText));
        fonte.setBold(false);
    }
    Canvas.setFont(fonte);
    // The clip keeps a long text from running into panel 3, and restore lifts it again so that the
    // bevels and later panels are drawn in full.
    Canvas.save();
    Canvas.setClipRect(Rect);
    Canvas.drawText(Rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Texto_da_StatusBar);
    Canvas.restore();
}

void TBarraDeStatus::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Panels leave one pixel free above and below, so the whole bar is filled first.
    p.fillRect(rect(), kFundo);
    for (int i = 0; i < m_paineis.size(); ++i) {
        const QRect r = retanguloDoPainel(i);
        StatusBar1DrawPanel(p, i, r);
        if (m_paineis[i].bisel) {
            // Darker lines at the top and left with lighter ones at the bottom and right make the
            // panel look sunken.
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
    }
}

void TBarraDeStatus::resizeEvent(QResizeEvent *evento)
{
    QStatusBar::resizeEvent(evento);
    posicionarControles();
}

void TBarraDeStatus::mousePressEvent(QMouseEvent *evento)
{
    evento->accept();
}

void TBarraDeStatus::mouseReleaseEvent(QMouseEvent *evento)
{
    evento->accept();
    // The release that ends a double click is no second click.
    if (m_ignorarSoltura) {
        // Qt sends press, release, double click, release. The first release has already run
        // StatusBar1Click, so a double click performs one click as well; only the second release
        // is swallowed.
        m_ignorarSoltura = false;
        return;
    }
    // Letting go outside the bar counts as no click, so a press can still be abandoned.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        Executa_Protegido([this] { StatusBar1Click(); });
}

void TBarraDeStatus::mouseDoubleClickEvent(QMouseEvent *evento)
{
    evento->accept();
    m_ignorarSoltura = true;
    if (evento->button() == Qt::LeftButton)
        Executa_Protegido([this] { StatusBar1DblClick(); });
}

void TBarraDeStatus::StatusBar1Click()
{
    if (!exibeAvisoDeAtualizacao())
        return;
    // The program closes only when this call returns true; otherwise the user is told and goes on
    // working.
    if (AvisoNaBarraDeStatus::abrirAtualizacao(URL_Para_Download + AvisoNaBarraDeStatus::nomeDoInstalador())) {
        Dialogos::Informacao(QStringLiteral("O Velmora será encerrado para permitir que você faça a atualização."));
        Alimenta_Log(QStringLiteral("VELMORA SENDO ENCERRADO VOLUNTARIAMENTE"));
        QApplication::processEvents();
        // A study opened by the RIS ends through the main window's close question, which hands
        // the report back; otherwise the program simply ends.
        if (ServicosDoPrincipal::modoPlugin())
            ServicosDoPrincipal::Fecha_Janela_Principal();
        else
            ServicosDoPrincipal::Encerra_Laco_de_Mensagens();
    } else {
        Dialogos::Informacao(QStringLiteral("O download da atualização falhou."));
    }
}

void TBarraDeStatus::StatusBar1DblClick()
{
    // Shift with Tab shows the running time, Shift with Ctrl raises the test error. The two checks
    // are independent: with all three keys held, the running time comes first.
    const bool shift = TApplicationEvents::teclaPressionada(Qt::Key_Shift);
    if (shift && TApplicationEvents::teclaPressionada(Qt::Key_Tab))
        Exibe_Velmora_Uptime();
    if (shift && TApplicationEvents::teclaPressionada(Qt::Key_Control))
        Testa_EurekaLog();
}

void TBarraDeStatus::Exibe_Velmora_Uptime()
{
    Dialogos::ShowMessage(QStringLiteral("O Velmora está em execução há ") + FormatFloat(QStringLiteral("#,##0.0"), Program_Uptime_in_Seconds())
                          + QStringLiteral(" segundos"));
}

void TBarraDeStatus::Testa_EurekaLog()
{
    // Thrown inside the Executa_Protegido call made by mouseDoubleClickEvent.
    throw EVelmora(QStringLiteral("Erro para teste da ferramenta de relatório de falhas"));
}
