#pragma once
// The update window: a small always-on-top window created at start-up and kept for the whole run,
// shown while the physician's own update check runs (menu "&Verificar atualizações" and the
// status-bar button) and while the central configuration refresh writes its steps into Label1. On
// request it fetches the newer installer with its checksum file for the update service, showing
// the transfer in a progress bar; it never starts the installer.

#include <QWidget>

#include <functional>

class AnimacaoGlobo;
class QLabel;
class QProgressBar;

class TForm_Janela_de_Atualizacoes : public QWidget
{
    Q_OBJECT

public:
    explicit TForm_Janela_de_Atualizacoes(QWidget *parent = nullptr);

    QLabel *lblInfo;
    QLabel *Label1;
    AnimacaoGlobo *Animate1;
    QProgressBar *pbDownload;

    // Shows the window (not modally), runs the manual check, then hides the window in every case.
    void Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
    void Atualiza_Aplicativo_Manualmente();

    // The running program's version (tests replace it).
    std::function<QString()> versaoDoPrograma;

protected:
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

private:
    void mostrarPasso(const QString &texto);
    void pausar(int ms);
};

// The window of the run (null before start-up created it).
extern TForm_Janela_de_Atualizacoes *Form_Janela_de_Atualizacoes;
// Creates the window of the run, hidden, once; it goes with the application.
void Cria_Janela_de_Atualizacoes();
