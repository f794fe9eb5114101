#pragma once
// The page setup window: paper (A4, Letter, Ofício or a size of one's own), orientation, the four
// margins and the header and footer distances, in centimetres with a decimal comma. It edits a
// page model; the report editor and the settings windows that keep a page both use it.

#include "ModeloDePagina.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

class TFormConfigurarPagina : public QDialog
{
    Q_OBJECT

public:
    explicit TFormConfigurarPagina(const ModeloDePagina &pagina, QWidget *parent = nullptr);

    QComboBox *cbPapel;
    QDoubleSpinBox *edtLargura;
    QDoubleSpinBox *edtAltura;
    QRadioButton *rbRetrato;
    QRadioButton *rbPaisagem;
    QDoubleSpinBox *edtMargemEsquerda;
    QDoubleSpinBox *edtMargemDireita;
    QDoubleSpinBox *edtMargemSuperior;
    QDoubleSpinBox *edtMargemInferior;
    QDoubleSpinBox *edtCabecalho;
    QDoubleSpinBox *edtRodape;

    // The page as the window's fields say (header and footer texts kept).
    ModeloDePagina pagina() const;

    // Shows the window modally on `pagina`: true, with `pagina` changed, on OK.
    static bool editar(ModeloDePagina &pagina, QWidget *parent);

    struct Papel {
        const char *nome;
        double larguraCm;
        double alturaCm;
    };
    static const QList<Papel> &papeis();

private:
    void escolherPapel(int indice);
    void seguirMedidas();

    ModeloDePagina m_original;
    bool m_ajustando = false;
};
