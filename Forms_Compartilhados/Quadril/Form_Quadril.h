#pragma once
// The exam form of the hip exam, adult and infant, on one tab. The combo "Tipo de exame" chooses
// the exam: the adult hip is examined side by side (DIREITO, ESQUERDO or BILATERAL) with effusion,
// the gluteus medius and minimus tendons, the four bursae and the fascia lata per side; the infant
// hip (dysplasia screening) is always bilateral, with effusion, femoral head, acetabulum,
// promontory, the Graf angles, dynamic assessment and the Graf type per side. Each exam has its
// own pair of columns under the side headings; switching hides the other pair without clearing it.
// There is no unit switch: the only numeric fields are the four angles. The report is written by
// Form_Quadril_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/Lado.h"
#include "Moldura/TabelaDeControles.h"

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TLadosDoFormulario;

class TFormQuadril : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormQuadril(QWidget *parent = nullptr);

    // The items of "Tipo de exame", the adult first.
    static const QStringList &Subtipos();
    // The Graf types, in the order of their buttons: "Ia" ... "IV".
    static const QStringList &Tipos_de_Graf();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // Shows the controls of the chosen exam: the adult columns, or the infant ones with
    // "BILATERAL" forced and the single-side buttons disabled.
    void cbUsQuadrilSubtipoChange();
    bool exameAdulto() const;
    TLadosDoFormulario &lados() const { return *m_lados; }

    QComboBox *cbUsQuadrilSubtipo = nullptr;
    TCategoryPanelGroup *apgQuadrilInfantilDir = nullptr;
    TCategoryPanelGroup *apgQuadrilInfantilEsq = nullptr;

    // The controls the report reads, per side.
    struct LadoAdulto {
        QRadioButton *derrameAusente, *derramePresente;
        QComboBox *volume;
        QCheckBox *sinovial;
        QRadioButton *medioNormal, *medioTendinopatia, *minimoNormal, *minimoTendinopatia;
        QCheckBox *medioCalcificacao, *minimoCalcificacao;
        QCheckBox *trocanterica, *subgluteaMedia, *subgluteaMinima, *iliopsoas;
        QRadioButton *fasciaEspessada;
    };
    struct LadoInfantil {
        QRadioButton *derrameAusente, *derramePresente;
        QComboBox *volume;
        QCheckBox *sinovial;
        QRadioButton *cabecaNormal, *subluxacao, *luxacao;
        QRadioButton *acetabuloNormal, *acetabuloRaso;
        QRadioButton *promontorioNormal, *promontorioArredondado;
        TCampoNumerico *alfa, *beta;
        QRadioButton *dinamicaNormal, *instabilidade;
        std::array<QRadioButton *, 9> graf;
    };
    const LadoAdulto &adulto(Lado lado) const { return m_adulto[lado == Lado::Direito ? 0 : 1]; }
    const LadoInfantil &infantil(Lado lado) const { return m_infantil[lado == Lado::Direito ? 0 : 1]; }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    QWidget *construirTipoDeExame(QWidget *faixa);
    void construirLadoAdulto(TCategoryPanelGroup &grupo, Lado lado);
    void construirLadoInfantil(TCategoryPanelGroup &grupo, Lado lado);
    // The joint effusion panel of one column (sufixo "D", "E", "DInfantil", "EInfantil"), binding the
    // members given, and its two rules.
    TabelaDeControles derrameArticular(const QString &sufixo, QRadioButton *&ausente, QRadioButton *&presente, QComboBox *&volume,
                                       QCheckBox *&sinovial, QList<RegraDeInterlock> &regras);
    void adicionarRegras();

    // Form_Quadril_Laudo.cpp
    bool laudoAdulto(TGeradorDeLaudo &g);
    bool laudoInfantil(TGeradorDeLaudo &g);
    void achadosAdulto(TGeradorDeLaudo &g, Lado lado) const;
    void conclusoesAdulto(TGeradorDeLaudo &g, Lado lado) const;
    void achadosInfantil(TGeradorDeLaudo &g) const;
    void tabelaDeAngulos(TGeradorDeLaudo &g) const;
    void conclusoesInfantil(TGeradorDeLaudo &g) const;
    QString tipoDeGraf(Lado lado) const;

    TLadosDoFormulario *m_lados = nullptr;
    std::array<LadoAdulto, 2> m_adulto{};
    std::array<LadoInfantil, 2> m_infantil{};
    // The rules each column's rows come with, registered once every column is built: the adult
    // effusions, the infant effusions, then the adult bursae, right side first in each.
    struct RegrasDoLado {
        QList<RegraDeInterlock> derrameAdulto, derrameInfantil, bolsas;
    };
    std::array<RegrasDoLado, 2> m_regras;
};
