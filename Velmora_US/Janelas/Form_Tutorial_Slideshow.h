#pragma once
// The one-minute tutorial: twenty pictures of the program's own screens, paged with two arrows or
// a click on the picture. The picture reached is remembered for the rest of the run.

#include <QDialog>

class QLabel;
class QPushButton;

// The number of the tutorial picture last asked for (0 to 19); kept between openings.
extern int Slide_Atual_do_Tutorial;

class TFormTutorialSlideshow : public QDialog
{
    Q_OBJECT

public:
    explicit TFormTutorialSlideshow(QWidget *parent = nullptr);

    QLabel *Image1;
    QPushButton *btnRetroceder;
    QPushButton *btnAvancar;
    QPushButton *btnFecharTutorial;

    void Avanca_Imagem();
    void Retrocede_Imagem();
    void btnAvancarClick() { Avanca_Imagem(); }
    void btnRetrocederClick() { Retrocede_Imagem(); }
    void Image1Click() { Avanca_Imagem(); }
    void btnFecharTutorialClick();

    // The file shown now (empty while no picture could be read).
    QString imagemExibida() const { return m_imagem; }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void carregar(int numero);

    QString m_imagem;
};

extern TFormTutorialSlideshow *FormTutorialSlideshow;

// Opens the tutorial modally (the help menu and the basic settings wizard).
void Instancia_e_Exibe_Tutorial_Slideshow();
