#pragma once
// The exam form of the upper-limb Doppler exam: the study's subtype (arterial, venous or both) and
// side, the haemodialysis fistula ("FAV") across the full width, and per limb the deep thrombi,
// superficial thrombophlebitis and vein calibres, the arterial findings (diffuse atheromatosis,
// stenoses, post-stenotic flow, no flow) and the thoracic-outlet manoeuvres. The subtype and the
// side decide which panels stand in the two columns; a hidden column keeps its half. Built from
// control tables and interlock rules; its report is written by Form_DopplerMMSS_Laudo.cpp.

#include "Moldura/FormularioDeExame.h"
#include "Moldura/TabelaDeControles.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TLadosDoFormulario;

class TFormDopplerMMSS : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormDopplerMMSS(QWidget *parent = nullptr);

    static const QStringList &Paragrafos_do_Laudo();
    static const QStringList &Subtipos();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    static void ConfigDopplerMMSSClick();

    // The findings back to their initial values; the side stays, and the subtype unless asked.
    void Reseta_Formulario(bool tambemOSubtipo);
    // Shows the panels of the subtype and side and enables the thoracic-outlet choices they allow.
    void Reposiciona_Formularios();

    bool arterial() const; // "Doppler arterial" or "Doppler arterial e venoso"
    bool venoso() const; // "Doppler venoso" or "Doppler arterial e venoso"

    using LadoDoExame = ::LadoDoExame;
    LadoDoExame ladoDoExame() const;
    // Removes the side words of a one-limb report.
    static QString Refinar_Laudo_DopplerMMSS(const QString &rtf, LadoDoExame lado);

    // The controls of one limb that the report reads.
    struct Membro {
        std::array<QCheckBox *, 5> trombo; // subclávia, axilar, braquiais, radiais, ulnares
        std::array<QCheckBox *, 3> tromboflebiteBasilica, tromboflebiteCefalica; // terço sup, méd, inf
        std::array<QCheckBox *, 6> citarCalibreBasilica, citarCalibreCefalica;
        std::array<TCampoNumerico *, 6> calibreBasilica, calibreCefalica;
        QCheckBox *ateromatoseDifusa;
        std::array<QCheckBox *, 5> estenose, posEstenose, oclusao; // subclávia, axilar, braquial, radial, ulnar
        std::array<QRadioButton *, 8> desfiladeiro; // in the order of the panel
        TCategoryPanelGroup *titulo, *tituloVenoso, *venoso, *tituloArterial, *arterialGrupo, *desfiladeiroGrupo;
    };
    Membro direito, esquerdo;
    const Membro &membro(Lado lado) const { return lado == Lado::Direito ? direito : esquerdo; }

    QComboBox *cbSubtipoDeExame;
    QRadioButton *rbDopplerMSD, *rbDopplerMSE, *rbDopplerMMSS;
    QCheckBox *chbFAVH, *chbCalibreFAV, *chbFluxoFAV, *chbVelocidadeNaFAV, *chbVelocidadeNaArteria, *chbVelocidadeNaVeia;
    QComboBox *cbTipoDeFAV, *cbLocalDaFAV, *cbLadoDaFAV;
    TCampoNumerico *nudCalibreFAV, *nudFluxoFAV, *nudVelocidadeNaFAV, *nudVelocidadeNaArteria, *nudVelocidadeNaVeia;
    TCategoryPanelGroup *cpgFAV;
    TCategoryPanel *cpFAV;

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void reiniciarFormulario() override;
    void reLayoutDosPaineis() override;
    void ajustarExcecoesDeUnidade(const QString &unidade) override;

private:
    QWidget *construirSubtipo(QWidget *faixa);
    void construirFAV();
    // One limb's groups, binding the members of its Membro, and its rules (kept for adicionarRegrasDoLado()).
    void construirLado(TCategoryPanelGroup &grupo, Lado lado);
    TCategoryPanelGroup *tituloFixo(const QString &nome, const QString &titulo, QWidget *pai);
    // The column's order and widths, once the frame has made the side's title.
    void arrumarColuna(Lado lado);
    void adicionarRegras();
    void adicionarRegrasDoLado(Lado lado);
    void chbFAVHClick();

    TLadosDoFormulario *m_lados = nullptr;
    std::array<QList<RegraDeInterlock>, 2> m_regras;
};
