#pragma once
// The page setup window: paper (A4, Letter, Ofício or a size of one's own), orientation, the four
// margins and the header and footer distances, in centimetres with a decimal comma. It edits a
// page model; the report editor and the settings windows that keep a page both use it. In a
// document with sections of pages of their own it edits the document's page (its last
// section's and every other on it), and says that those sections keep theirs.

#include "ModeloDePagina.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;

class TFormConfigurarPagina : public QDialog
{
    Q_OBJECT

public:
    // `secoesProprias`: how many sections of the document have pages of their own.
    explicit TFormConfigurarPagina(const ModeloDePagina &pagina, QWidget *parent = nullptr, int secoesProprias = 0);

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
    // Says that the sections of pages of their own keep them; hidden in a document without any.
    QLabel *lblSecoesProprias;

    // The page as the window's fields say (header and footer texts kept). A measure left as the
    // window showed it keeps the page's own value, and paper left as it was keeps its sides in
    // the page's own order: a window closed with OK and nothing changed gives the page it was
    // given.
    ModeloDePagina pagina() const;

    // Shows the window modally on `pagina`: true, with `pagina` changed, on OK.
    static bool editar(ModeloDePagina &pagina, QWidget *parent);
    // The same for a document's page, with `secoesProprias` sections of pages of their own.
    static bool editarDoDocumento(ModeloDePagina &pagina, QWidget *parent, int secoesProprias);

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
    // What each field showed when the window opened.
    QHash<const QDoubleSpinBox *, double> m_mostrados;
    bool m_ajustando = false;
};
