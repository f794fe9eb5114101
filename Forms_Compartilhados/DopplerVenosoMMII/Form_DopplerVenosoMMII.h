#pragma once
// The exam form of the lower-limb venous Doppler exam: the side choice (right leg, left leg or
// both) that shows one or two mirrored columns of findings, the thrombosis-only mode that switches
// the superficial system off, and per leg the deep veins with reflux or thrombus, the superficial
// reflux with its extent (traditional sites or centimetres from a landmark), thrombophlebitis, the
// sapheno-popliteal junction, the saphenous calibres at the sites the settings choose, collaterals,
// reticular veins and three perforator rows. Built from control tables and interlock rules; its
// report is written by Form_DopplerVenosoMMII_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TLadosDoFormulario;

class TFormDopplerVenosoMMII : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormDopplerVenosoMMII(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigDopplerVenosoMMIIClick();
    // The findings back to their initial values; the side and the thrombosis-only mode stay.
    void Reseta_Formulario();
    // The thrombosis-only mode switches the superficial panels off and opens the deep ones.
    void chbDopplerVenosoAvaliarSomenteTVPClick();
    bool somenteTVP() const;

    // The exam's two wording passes over the whole report text (Form_DopplerVenosoMMII_Laudo.cpp).
    using LadoDoExame = ::LadoDoExame;
    static QString Aplica_Configuracoes_no_Laudo_Doppler_Venoso(const QString &rtf, const QString &usarVeiaFemoralSuperficial);
    static QString Refinar_Laudo_DopplerVenosoMMII(const QString &rtf, const QString &usarSafenasMagnasEParvas, LadoDoExame lado);

    // The controls of one leg that the report reads.
    struct Perfurante {
        QComboBox *face, *local, *referencia;
        TCampoNumerico *distancia, *calibre;
        QCheckBox *citarCalibre;
    };
    struct Membro {
        std::array<QCheckBox *, 7> refluxo; // femoral comum, superficial, profunda, poplítea, tibiais post., ant., fibulares
        std::array<QCheckBox *, 9> trombo; // the same, then gastrocnêmias and soleares
        QCheckBox *refluxoSafMagna, *origemTradicional, *origemCm, *terminoTradicional, *terminoCm, *safMagnaAusente;
        QCheckBox *refluxoSafParva, *tromboflebiteMagna, *tromboflebiteParva, *incluirCalibresMagna, *incluirCalibreParva;
        QComboBox *origem, *origemAcimaAbaixo, *origemReferencia, *termino, *terminoAcimaAbaixo, *terminoReferencia;
        QComboBox *parvaLocal, *juncao, *colateraisFace, *colateraisLocal, *reticularesFace, *reticularesLocal;
        TCampoNumerico *origemDistancia, *terminoDistancia, *calibreParva;
        std::array<TCampoNumerico *, 4> calibresMagna;
        std::array<QLabel *, 4> sitiosMagna, unidadesMagna;
        std::array<Perfurante, 3> perfurantes;
        std::array<TCategoryPanel *, 10> paineis; // in column order
    };
    Membro direito, esquerdo;
    const Membro &membro(Lado lado) const { return lado == Lado::Direito ? direito : esquerdo; }

    QRadioButton *rbDopplerVenosoMID, *rbDopplerVenosoMIE, *rbDopplerVenosoMMII;
    QCheckBox *chbDopplerVenosoDecubitoOrtostase, *chbDopplerVenosoAvaliarSomenteTVP;
    TLadosDoFormulario *lados() const { return m_lados; }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void aplicarConfiguracoesDeAparencia() override;
    void reiniciarFormulario() override;

private:
    QWidget *construirMetodologia(QWidget *faixa);
    // One leg's panels, binding the members of its Membro.
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    void adicionarRegras();
    void adicionarRegrasDoLado(Lado lado);
    void aplicarFormaDaCrossa();
    void aplicarSitiosDosCalibres();
    void habilitarSistemaSuperficial();

    TLadosDoFormulario *m_lados = nullptr;
    // The rules of each leg's perforator rows, made with the rows and registered with the leg's others.
    std::array<QList<RegraDeInterlock>, 2> m_regrasDasPerfurantes;
};
