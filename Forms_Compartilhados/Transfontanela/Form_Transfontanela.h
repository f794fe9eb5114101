#pragma once
// The exam form of the transfontanellar (neonatal cranial) exam: the normal findings to cite, and
// the four grades of peri- and intraventricular haemorrhage, each with its sites (subependymal areas
// and cysts, blood inside the ventricles, ventricular dilatation, intraparenchymal haemorrhage).
// Grades III and IV can be described only once grade II is. Built from control tables and interlock
// rules; its report is written by Form_Transfontanela_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"

#include <memory>

class TGeradorDeLaudo;

class TFormTransfontanela : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormTransfontanela(QWidget *parent = nullptr);
    ~TFormTransfontanela() override;

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigTransfontanelaClick();

    // The controls the report reads, bound when the form is built (Form_Transfontanela_Laudo.cpp).
    struct ControlesDoLaudo;

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    void construirPaineis();
    void adicionarRegras();

    std::unique_ptr<ControlesDoLaudo> m_laudo;
};
