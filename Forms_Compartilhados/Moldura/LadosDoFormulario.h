#pragma once
// The side choice of the exams of paired joints: the "Lado examinado" band with its three radio
// buttons across the top of a two-column form, and under it one column per side, each headed by
// a one-line group whose single panel only shows the side's caption, followed by the group that
// holds the side's findings. One function builds a side's findings and runs once per side, so the
// two columns hold the same panels in the same order, named with the side's letter.
//
// Choosing a side shows its heading and findings and hides the other's; the hidden side keeps
// its values and is simply not reported. Every reset selects "BILATERAL".

#include "Lado.h"
#include "ParteDoFormulario.h"

class QRadioButton;

struct DescricaoDosLados {
    QString grupoDoLado = QStringLiteral("CategoryPanelGroupLado"); // the band's group
    QString painelDoLado = QStringLiteral("CategoryPanel2"); // "Lado examinado", never folded
    QString radioDireito, radioEsquerdo, radioBilateral; // "rbUSPunhoDireito"...
    QString grupoDireito, grupoEsquerdo; // the sides' findings groups
    QString tituloDireito, tituloEsquerdo; // "PUNHO DIREITO:", "PUNHO ESQUERDO:"
    // The heading groups: the right side's caption stands in "...TituloE" and the left side's in
    // "...TituloD" in every form that has them.
    QString grupoDoTituloDireito = QStringLiteral("CategoryPanelGroupTituloE");
    QString grupoDoTituloEsquerdo = QStringLiteral("CategoryPanelGroupTituloD");
    // Builds one side's panels inside its findings group (names end with letraDoLado(lado)).
    std::function<void(TCategoryPanelGroup &grupo, Lado lado)> construirLado;
    // Optional: builds what stands on the band left of the side choice (the hip's exam type), as a
    // child of the band it is given.
    std::function<QWidget *(QWidget *faixa)> antesDoLado;
    // Optional: builds what stands on the band right of the side choice, as wide as it (the
    // Dopplers' "Parede arterial" and "Metodologia"), after both sides are built.
    std::function<QWidget *(QWidget *faixa)> depoisDoLado;
    // Choosing a side runs the form's reset, which keeps the side chosen: every finding of both
    // sides and the comparison go back to their reset values (the inguinal regions).
    bool trocaDeLadoReinicia = false;
};

class TLadosDoFormulario : public TParteDoFormulario
{
    Q_OBJECT

public:
    // The form must be laid out in two columns (GradeDoFormulario::DuasColunas).
    TLadosDoFormulario(TFormularioDeExame &form, const DescricaoDosLados &descricao);

    QRadioButton *rbDireito = nullptr;
    QRadioButton *rbEsquerdo = nullptr;
    QRadioButton *rbBilateral = nullptr;

    // The blocks a report writes: the right one with "DIREITO" or "BILATERAL", the left one with
    // "ESQUERDO" or "BILATERAL".
    bool direito() const;
    bool esquerdo() const;
    TCategoryPanelGroup *grupo(Lado lado) const { return lado == Lado::Direito ? m_grupoDireito : m_grupoEsquerdo; }
    TCategoryPanelGroup *titulo(Lado lado) const { return lado == Lado::Direito ? m_tituloDireito : m_tituloEsquerdo; }

    void reiniciar() override;

private:
    void mostrarLados();
    void ladoEscolhido(QRadioButton *radio);

    TCategoryPanelGroup *m_grupoDireito = nullptr;
    TCategoryPanelGroup *m_grupoEsquerdo = nullptr;
    TCategoryPanelGroup *m_tituloDireito = nullptr;
    TCategoryPanelGroup *m_tituloEsquerdo = nullptr;
    bool m_trocaDeLadoReinicia = false;
    // The side a reset run by a side change keeps (null: the reset selects "BILATERAL").
    QRadioButton *m_ladoMantido = nullptr;
};
