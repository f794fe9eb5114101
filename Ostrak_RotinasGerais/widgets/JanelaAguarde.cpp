/*
 * Builds the wait window in one of two variants and keeps its status line current while a blocking
 * transfer or search runs. The constructor does all the set-up: it lays out the controls, places
 * the window, shows it and lets it paint, so it is on screen before the work starts. After that,
 * new text comes in through tentativa. The download code gets a factory from instalar and owns
 * each window it makes through a unique_ptr, so freeing that pointer closes the window.
 */
#include "JanelaAguarde.h"

#include "AnimacaoGlobo.h"
#include "Ostrak_RotinasGerais.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

JanelaAguarde::JanelaAguarde(Downloads::Espera espera)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    const bool download = espera == Downloads::Espera::Download;
    setObjectName(download ? QStringLiteral("Janela_Aguarde_Faz_Download") : QStringLiteral("Janela_Aguarde_Arquivo_Remoto_Existe"));
    setWindowTitle(QStringLiteral("Velmora"));
    setFixedSize(284, 173);
    setCursor(Qt::WaitCursor);
    // Showing the window must not take the keyboard focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);

    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->setGeometry(8, 16, 262, 25);
    lblAguarde->setAlignment(Qt::AlignCenter);
    QFont grande(QStringLiteral("Arial"));
    grande.setPointSize(16);
    lblAguarde->setFont(grande);
    lblAguarde->setStyleSheet(QStringLiteral("color: blue;"));

    lblSituacao = new QLabel(download ? QStringLiteral("obtendo arquivo...") : QStringLiteral("efetuando busca..."), this);
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    // The download text gets 45 pixels so that a long attempt text can wrap; the search text gets
    // 25.
    lblSituacao->setGeometry(8, 63, 262, download ? 45 : 25);
    lblSituacao->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSituacao->setWordWrap(true);
    QFont pequena(QStringLiteral("Arial"));
    pequena.setPointSize(10);
    pequena.setBold(true);
    lblSituacao->setFont(pequena);
    lblSituacao->setStyleSheet(QStringLiteral("color: navy;"));

    Animate1 = new AnimacaoGlobo(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->move(112, 88);
    Animate1->tocar();

    // Under a debugger the attempt text also names the address and the engine: a smaller font and
    // a taller window make room for it.
    if (DepuradorPresente()) {
        QFont estreita(QStringLiteral("Arial Narrow"));
        estreita.setPointSize(7);
        estreita.setBold(true);
        lblSituacao->setFont(estreita);
        setFixedSize(284, 210);
        Animate1->move(112, 110);
    }

    // Placed only now because rect() must already have its final height, 173 or 210. Without a
    // screen the window stays at its default position.
    if (QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    show();
    // Lets the first painting happen now, since the caller may not return to the event loop soon.
    // User input stays queued, so a click cannot start something else in the middle of the call.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

JanelaAguarde::~JanelaAguarde() = default;

void JanelaAguarde::tentativa(const QString &texto)
{
    lblSituacao->setText(texto);
    // setText only schedules a repaint; this one draws at once, even while the thread is busy.
    lblSituacao->repaint();
}

void JanelaAguarde::instalar()
{
    Downloads::instalarJanelaDeEspera([](Downloads::Espera espera) { return std::make_unique<JanelaAguarde>(espera); });
}
