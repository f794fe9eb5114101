#pragma once
// The exam form of the soft-tissue and thorax exam: the area examined (one of 29 regions or a typed
// one), the normal findings to cite, pleural effusion on each side the area covers, a sebaceous
// cyst, an umbilical hernia, a diastasis of the rectus abdominis, up to three nodules in the
// subcutaneous fat and a collection. Built from control tables and interlock rules; its report is
// written by Form_PartesMoles_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"

#include <memory>

class TGeradorDeLaudo;

class TFormPartesMoles : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormPartesMoles(QWidget *parent = nullptr);
    ~TFormPartesMoles() override;

    // The 29 areas of the area list, in list order; the first three are the thorax areas.
    static const QStringList &Areas();
    static bool ehAreaDoTorax(const QString &area);
    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigPartesMolesClick();

    // The area change: which thorax sides may be described, and the normal boxes a thorax area
    // does not cite.
    void cbCitarAreaExaminadaLocalChange();
    // A press on the group box of a side that the area does not cover says how to use it.
    void cbHemitoraxDirClick();
    void gbHemitoraxEsqClick();
    // A press on "citar ausência de nódulos, massas ou coleções" while pleural effusion is
    // described is refused with a message; true when refused.
    bool chbCitarAusenciaDeMassasOuColecoesMouseDown();

    // The controls the report reads, bound when the form is built (Form_PartesMoles_Laudo.h).
    struct ControlesDoLaudo;
    // The rows and rules of each thorax side and nodule, made (Form_PartesMoles.cpp) before the panels are built.
    struct GruposRepetidos;

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    void construirPaineis(const GruposRepetidos &grupos);
    void adicionarRegras(const GruposRepetidos &grupos);

    std::unique_ptr<ControlesDoLaudo> m_laudo;
};
