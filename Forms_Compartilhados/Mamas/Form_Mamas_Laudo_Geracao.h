#pragma once
// One generation of the breast report: the working state that lives for one click on "Gerar Laudo"
// (lesion counts, the side summaries of cysts and nodules) and the steps that write the paragraphs
// and the conclusion. Form_Mamas_Laudo.cpp holds the frame, the other findings and the conclusion;
// Form_Mamas_Laudo_Lesoes.cpp the lesion locations, the cysts and the solid nodules.

#include "Form_Mamas_Laudo.h"

#include "Moldura/EstadoDaComparacao.h"

#include <QString>

class TGeradorDeLaudo;

class TGeracaoDoLaudoDeMamas
{
public:
    TGeracaoDoLaudoDeMamas(TGeradorDeLaudo &g, const TFormMamas::ControlesDoLaudo &c, const EstadoDaComparacao &comparacao);

    // The whole report; false when it stopped (male breast not confirmed, an empty measure).
    bool gerar();

    // Paragraph names of the breast order.
    static const QString kMotivo, kTituloDoCorpo, kInicial, kPele, kSubstituicao, kCistos, kNodulos, kImplantes, kRetroareolares, kAxilas;
    static const QString kPerguntaDeMamaMasculina;

private:
    QString frase(const QString &chave) const;
    // A sentence straight into the report text, after the paragraph separator.
    void texto(const QString &s);
    void contar();
    bool mamaFeminina() const;

    void achados();
    void motivoDoExame();
    void fraseInicialECirurgias();
    void cistos();
    void nodulos();
    void implantes();
    void retroareolares();
    void ginecomastia();

    void comparacao(bool antesDaConclusao);
    void conclusoes();
    void fimDaConclusao();

    // The location text of a lesion from its location and side lists, escaped for RTF.
    QString local(const QComboBox *lista, const QComboBox *lado) const;
    // A cyst's sizes: the first, and " x " with the second while its field is shown.
    QString medidasDoCisto(TCampoNumerico *medida1, TCampoNumerico *medida2);
    // A nodule's three diameters: " 1,2 x 0,8 x 0,6 cm."
    QString medidasDoNodulo(const TFormMamas::ControlesDoLaudo::Nodulo &n);
    // What follows a nodule's measures: distances, acoustic effect and the pseudo-nodule remarks.
    QString complementosDoNodulo(const TFormMamas::ControlesDoLaudo::Nodulo &n);
    void noduloUnico(const TFormMamas::ControlesDoLaudo::Nodulo &n);
    void variosNodulos();

    TGeradorDeLaudo &g;
    const TFormMamas::ControlesDoLaudo &c;
    EstadoDaComparacao m_comparacao;
    int m_numeroDeNodulos = 0;
    int m_cistosMarcados = 0;
    int m_cistosSimples = 0;
    int m_cistosEspessos = 0;
    QString m_ladosDosCistos;
    QString m_ladosDosNodulos;
};
