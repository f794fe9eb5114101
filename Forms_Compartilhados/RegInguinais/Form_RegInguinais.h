#pragma once
// The exam form of the inguinal regions: the side examined (right, left or both; changing it clears
// the form), and for each side shown a hernia (absent, or an inguinal hernia of unspecified type,
// an indirect or a direct inguinal hernia, or a Spiegel hernia, with its content and optional sac
// and neck measures) and enlarged lymph nodes (not cited, absent, one node with three diameters, or
// several with the largest two, with echogenicity and contour). Built from control tables and
// interlock rules; its report is written by Form_RegInguinais_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"

#include <array>
#include <memory>

class TGeradorDeLaudo;
class TLadosDoFormulario;

class TFormRegInguinais : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormRegInguinais(QWidget *parent = nullptr);
    ~TFormRegInguinais() override;

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigRegInguinaisClick();

    TLadosDoFormulario *lados() const { return m_lados; }

    // The controls the report reads, bound when the form is built (Form_RegInguinais_Laudo.h).
    struct ControlesDoLaudo;

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    // One side's panels, binding the report's controls of that side, and its rules (kept for
    // adicionarRegras(), right side first).
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    void adicionarRegras();
    void prepararLaudo();

    TLadosDoFormulario *m_lados = nullptr;
    std::unique_ptr<ControlesDoLaudo> m_laudo;
    std::array<QList<RegraDeInterlock>, 2> m_regras;
};
