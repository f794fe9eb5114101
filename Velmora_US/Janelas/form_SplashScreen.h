#pragma once
// The splash screen: it fades in while the main window builds its tabs, shows the version and the
// start-up progress, and fades out at the end. Shown again from the menu, it is the About window.

#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;

class TFormSplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit TFormSplashScreen(QWidget *parent = nullptr);

    void FadeIn();
    void FadeOut();
    // Hides the window: fades it out, then runs the end-of-splash tasks of the main window.
    void FormHide();
    // What hiding runs afterwards (the main window's end-of-splash tasks).
    void definirAoEsconder(std::function<void()> f) { m_aoEsconder = std::move(f); }
    // The About window: the news link is shown and the window fades in.
    void exibirComoSobre();

    QLabel *imgFundo;
    QLabel *lblTitulo;
    QLabel *lblVersao;
    QLabel *lblModalidade;
    QLabel *lblInformacoesDeRegistro;
    QLabel *lblAvisoLegal;
    QLabel *lblListaDeNovidades;
    QProgressBar *ProgressBar1;
    QLabel *lblCliqueParaFechar;
    QLabel *lblNotaDoFabricante;

    // Opacity steps of the last fade (for the About window's tests).
    const QList<int> &passosDoUltimoEsmaecimento() const { return m_passos; }

signals:
    void novidadesSolicitadas();

protected:
    void mousePressEvent(QMouseEvent *evento) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void FormClick();
    void esmaecer(int de, int ate, int passo, int intervaloMs);

    std::function<void()> m_aoEsconder;
    QList<int> m_passos;
};

extern TFormSplashScreen *FormSplashScreen;
