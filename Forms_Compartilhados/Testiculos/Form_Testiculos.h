#pragma once
// The exam form of the scrotal exam: two columns, the patient's right hemiscrotum on the left and
// the left one on the right, each with the panels "Líquido" (hydrocele), "Testículo" (sizes,
// texture, microlithiasis, cryptorchidism, intratesticular Doppler and a nodule with its Doppler),
// "Plexo pampiniforme" (varicocele) and "Epidídimo". Every control exists once per side, named
// with D or E and bound in its row to the side's ControlesDoLado; controls and interlocks are
// tables, one set per side; the two "calibre máximo de" boxes always agree. The report is written
// by Form_Testiculos_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/Lado.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TGeradorDeLaudo;

class TFormTesticulos : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormTesticulos(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigTesticulosClick();

    // The controls of one hemiscrotum that the report and the interlocks read, bound in the rows.
    struct ControlesDoLado {
        // Líquido
        QRadioButton *liquidoNormal, *hidrocele;
        QComboBox *hidroceleGrau, *hidroceleAspecto;
        // Testículo
        TCampoNumerico *medida1, *medida2, *medida3;
        QLabel *unidadeDasMedidas;
        QComboBox *dimensoes;
        QCheckBox *normal, *doppler;
        QComboBox *vascularizacao;
        QCheckBox *heterogeneo, *microlitiase, *criptorquidia;
        QComboBox *criptorquidiaLocal;
        QCheckBox *nodulo;
        QComboBox *noduloEstrutura, *noduloEcogenicidade, *noduloContornos, *noduloLocal;
        QLabel *noduloMede, *noduloX1, *noduloX2, *unidadeDoNodulo;
        TCampoNumerico *nodulo1, *nodulo2, *nodulo3;
        QCheckBox *dopplerNodulo, *citarIndiceDoNodulo;
        QComboBox *predominioNoNodulo;
        TCampoNumerico *indiceDoNodulo;
        // Plexo pampiniforme
        QRadioButton *semVaricocele, *veiasEctasiadas, *veiasComRefluxo;
        QCheckBox *ausenciaDeRefluxo, *citarCalibre;
        TCampoNumerico *calibre;
        QLabel *unidadeDoCalibre;
        // Epidídimo
        QRadioButton *epididimoNormal, *epididimoHeterogeneo, *epididimite, *cisto;
        QCheckBox *hiperfluxo;
        TCampoNumerico *cisto1, *cisto2;
        QLabel *cistoX, *unidadeDoCisto;
    };
    const ControlesDoLado &controles(Lado lado) const { return m_lados[lado == Lado::Direito ? 0 : 1]; }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    void construirLado(Lado lado);
    void adicionarRegras(Lado lado);

    std::array<ControlesDoLado, 2> m_lados{};
};
