#pragma once
// The exam form of the penile exam: the normal structures the report names, the arterial
// calcifications, the tunica albuginea (normal, or a plaque with its size, site and deviation) and,
// when the exam includes a pharmacological Doppler study, the injected dose, the erectile response
// and an optional table of the cavernous arteries' velocities, acceleration, resistive indices and
// calibres. The table's three boxes start from the settings, which store the negative choice.
// Built from control tables and interlock rules; its report is written by Form_Penis_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"

#include <memory>

struct GrupoDeControles;
class TGeradorDeLaudo;

class TFormPenis : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormPenis(QWidget *parent = nullptr);
    ~TFormPenis() override;

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigPenisClick();

    // The controls the report reads, filled by the rows that build them (Form_Penis_Laudo.h).
    struct ControlesDoLaudo;

protected:
    void aoCriar() override;
    void ajustarExcecoesDeUnidade(const QString &unidade) override;
    void reiniciarFormulario() override;
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    // The panels, with the Doppler panel's velocity table (built before, for its rules).
    void construirPaineis(const GrupoDeControles &tabela);
    void adicionarRegras(const GrupoDeControles &tabela);
    // The velocity table's boxes from the settings' negative choices (creation and reset only).
    void marcarCaixasDaTabelaPelasConfiguracoes();

    std::unique_ptr<ControlesDoLaudo> m_laudo;
};
