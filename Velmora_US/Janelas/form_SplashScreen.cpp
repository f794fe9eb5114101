/*
 * Fades a frameless window in and out by stepping its opacity in a loop that blocks the thread,
 * both at start-up and as the About window. Clicks arrive through mousePressEvent or, for the
 * labels, through eventFilter, and lead to FormClick, which closes the window only when the
 * progress bar stands at 100. Closing goes through FormHide: fade, hide, then the callback. The
 * news link emits a signal instead and leaves the window open.
 */
#include "form_SplashScreen.h"

#include "Ostrak_RotinasGerais.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QThread>
#include <cmath>

TFormSplashScreen *FormSplashScreen = nullptr;

namespace {

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, const QRect &lugar, const QString &estilo)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(lugar);
    l->setStyleSheet(estilo);
    // The labels must receive the mouse themselves, or eventFilter could not tell the news link
    // from the rest.
    l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return l;
}

} // namespace

TFormSplashScreen::TFormSplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormSplashScreen"));
    setFixedSize(512, 287);
    setStyleSheet(QStringLiteral("TFormSplashScreen { background: grey; border: 1px solid #404040; }"));

    imgFundo = new QLabel(this);
    imgFundo->setObjectName(QStringLiteral("imgFundo"));
    imgFundo->setGeometry(0, 0, 512, 287);
    imgFundo->setPixmap(QPixmap(QStringLiteral(":/FundoUS.png")));

    // clang-format off
    lblTitulo = rotulo(this, "lblTitulo", QString(), {24, 22, 470, 44},
                       QStringLiteral("color: #87CEEB; font: bold 26px 'DejaVu Sans';"));
    // clang-format on
    lblVersao = rotulo(this, "lblVersao", QString(), {28, 68, 300, 18}, QStringLiteral("color: white; font: 11px;"));
    lblModalidade = rotulo(this, "lblModalidade", QString(), {28, 90, 460, 20}, QStringLiteral("color: white; font: bold 13px;"));
    lblInformacoesDeRegistro = rotulo(this, "lblInformacoesDeRegistro", QString(), {28, 200, 460, 18}, QStringLiteral("color: white;"));
    lblAvisoLegal = rotulo(this, "lblAvisoLegal",
                           QStringLiteral("Este aplicativo auxilia a digitação de laudos  radiológicos; o conteúdo de cada laudo é de "
                                          "responsabilidade do  médico que o assina."),
                           {28, 118, 460, 40}, QStringLiteral("color: white; font: 11px;"));
    lblAvisoLegal->setWordWrap(true);
    lblListaDeNovidades = rotulo(this, "lblListaDeNovidades", QStringLiteral("O que há de novo nesta versão?"), {28, 165, 300, 18},
                                 QStringLiteral("color: #87CEEB; text-decoration: underline;"));
    lblListaDeNovidades->setCursor(Qt::PointingHandCursor);
    lblListaDeNovidades->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(28, 225, 456, 14);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid #1b3b5a; background: #0a2030; }"
                       "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #87CEEB, stop:1 navy); }"));
    lblCliqueParaFechar = rotulo(this, "lblCliqueParaFechar", QStringLiteral("Clique em qualquer ponto para fechar esta janela"), {28, 224, 456, 16},
                                 QStringLiteral("color: silver;"));
    // Order matters: the hint goes to the bottom first and the background then goes below it. The
    // other way round the picture would cover the hint. The progress bar stays above both and
    // covers nearly all of the hint while it is visible.
    lblCliqueParaFechar->lower();
    imgFundo->lower();
    lblNotaDoFabricante = rotulo(this, "lblNotaDoFabricante", QStringLiteral("© Velmora. Todos os direitos reservados."), {28, 262, 456, 14},
                                 QStringLiteral("color: silver; font: 9px;"));

    // The progress bar is not in the list: it ignores a press, which then passes up to
    // mousePressEvent.
    for (QLabel *l :
         {imgFundo, lblTitulo, lblVersao, lblModalidade, lblInformacoesDeRegistro, lblAvisoLegal, lblCliqueParaFechar, lblNotaDoFabricante})
        l->installEventFilter(this);
    lblListaDeNovidades->installEventFilter(this);
}

// The sign of passo chooses the end test, and both ends are included; passo must not be 0, or i
// would not move.
void TFormSplashScreen::esmaecer(int de, int ate, int passo, int intervaloMs)
{
    QElapsedTimer relogio;
    relogio.start();
    for (int i = de; passo > 0 ? i <= ate : i >= ate; i += passo) {
        // Maps steps 0 to 50 onto 0 to 255: 1 gives 5, 10 gives 51 and 50 gives 255.
        const int opacidade = int(std::lround(i * 5.1));
        m_passos.append(opacidade);
        setWindowOpacity(opacidade / 255.0);
        // Only the rest of the interval is slept: if it is 15 ms and setting the opacity took 4,
        // the sleep is 11. A step that took longer goes on at once.
        const int espera = Intervalos::ms(intervaloMs) - int(relogio.elapsed());
        if (espera > 0)
            QThread::msleep(static_cast<unsigned long>(espera));
        relogio.restart();
    }
}

void TFormSplashScreen::FadeIn()
{
    m_passos.clear();
    // Centred on the main window when there is one, otherwise on the screen.
    const QWidget *principal = QApplication::activeWindow();
    // move() takes the top-left corner, so the window's own centre is subtracted: an area of 1920
    // x 1040 at the origin has its centre at (959, 519), less (255, 143) gives (704, 376).
    if (principal && principal != this)
        move(principal->geometry().center() - rect().center());
    else if (screen())
        move(screen()->availableGeometry().center() - rect().center());
    show();
    setWindowOpacity(0);
    // Lets the window be drawn while still transparent, since the fade loop handles no events.
    QApplication::processEvents();
    esmaecer(1, 50, 1, 15);
}

void TFormSplashScreen::FadeOut()
{
    m_passos.clear();
    setWindowOpacity(155 / 255.0);
    QApplication::processEvents();
    // Ends on step 1, an opacity of 5, not 0; hide() in FormHide removes what is left.
    esmaecer(50, 1, -1, 5);
}

void TFormSplashScreen::FormHide()
{
    // Keeps a second call from fading a hidden window and running the callback again.
    if (!isVisible())
        return;
    FadeOut();
    hide();
    if (m_aoEsconder)
        m_aoEsconder();
}

// Leaves the progress bar alone, so a click closes this window only if start-up left the bar at
// 100.
void TFormSplashScreen::exibirComoSobre()
{
    lblListaDeNovidades->show();
    FadeIn();
}

void TFormSplashScreen::FormClick()
{
    // During start-up the window cannot be clicked away.
    if (ProgressBar1->value() == 100)
        FormHide();
}

void TFormSplashScreen::mousePressEvent(QMouseEvent *evento)
{
    FormClick();
    evento->accept();
}

bool TFormSplashScreen::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonPress) {
        if (alvo == lblListaDeNovidades)
            emit novidadesSolicitadas();
        else
            FormClick();
        // Stops the press here; passed on to the window, it would run FormClick as well, and the
        // news link would also close the window.
        return true;
    }
    return QWidget::eventFilter(alvo, evento);
}
