#pragma once
// The exam form of the scrotal exam: two columns, the patient's right hemiscrotum on the left and
// the left one on the right, each with the panels "Líquido" (hydrocele), "Testículo" (sizes,
// texture, microlithiasis, cryptorchidism, intratesticular Doppler and a nodule with its Doppler),
// "Plexo pampiniforme" (varicocele) and "Epidídimo". Every control exists once per side, named
// with D or E; controls and interlocks are tables, one set per side; the two "calibre máximo de"
// boxes always agree. The report is written by Form_Testiculos_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/Lado.h"

class TGeradorDeLaudo;

class TFormTesticulos : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormTesticulos(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();
    // A control's name for a side: "#" stands for the side's letter ("rbTest#Hidrocele").
    static QString nomeDoLado(const char *nome, Lado lado);

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigTesticulosClick();

    // A control of a side by its name with "#" for the side's letter.
    template <typename T>
    T *doLado(const char *nome, Lado lado) const
    {
        return controle<T>(nomeDoLado(nome, lado));
    }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    void construirLado(Lado lado);
    void adicionarRegras(Lado lado);
};
