#pragma once
// The exam form of the carotid and vertebral Doppler exam, embedded in its tab of the main window:
// two mirrored columns (right side on the left, left side on the right) of five panels each
// (common carotid, internal carotid, bulb, external carotid, vertebral artery) with the plaques of
// each segment, the intima-media thickness, the course of the internal carotids, the peak systolic
// and end-diastolic velocities and the vertebral flow direction. Built from control tables and
// interlock rules; its report, with the velocity table, is written by Form_Carotidas_Laudo.cpp.
//
// The form has no unit switch (velocities in cm/s, thicknesses as fixed texts in millimetres), and
// paints every velocity field and the two thickness lists red at every application of its settings.

#include "Moldura/FormularioDeExame.h"

#include <array>

class QCheckBox;
class QComboBox;
class TGeradorDeLaudo;

class TFormCarotidas : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormCarotidas(QWidget *parent = nullptr);

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfigCarotidasClick();
    // "Assinalar sinais incipientes de ateromatose": minimal plaques in the common and internal
    // carotids and the bulbs of both sides, no plaques in the external carotids.
    void btnCarotidasAteromatoseIncipienteClick();
    // Change handler of the sixteen velocity fields: some velocity was informed; the field black.
    void AlgumaVelocidadeFoiInformada(QObject *Sender);

    // Some velocity changed since the last reset (the table policy "auto").
    bool Velocidade_Foi_Informada = false;

    // One side's controls, as the report reads them.
    struct Segmento {
        QCheckBox *semPlacas, *placasMinimas, *placa; // placasMinimas: null in the external carotid
        QComboBox *tipo, *local, *espessura, *superficie; // espessura, superficie: null in the external carotid
        QString palavras; // " da carótida comum direita"
    };
    struct Vasos {
        TCampoNumerico *sistComum, *diastComum, *sistInterna, *diastInterna, *sistExterna, *diastExterna, *sistVertebral, *diastVertebral;
        QCheckBox *tortuosa, *citarEspessura;
        QComboBox *espessura, *fluxoVertebral;
    };
    // Segments in the order the plaque lists walk them: right and left common carotid, bulb,
    // internal carotid, external carotid.
    std::array<Segmento, 8> segmentos;
    Vasos direito, esquerdo;

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;
    void aplicarConfiguracoesDeAparencia() override;
    void reiniciarFormulario() override;
    void aposReiniciar() override;

private:
    // What a column leaves for the rules: the rules of its four plaque segments (common carotid,
    // internal carotid, bulb, external carotid) and the names of its thickness box and list.
    struct RegrasDoLado {
        std::array<QList<RegraDeInterlock>, 4> placas;
        QString citarEspessura, espessura;
    };
    RegrasDoLado construirColuna(Lado lado);
    void adicionarRegras(const RegrasDoLado &direita, const RegrasDoLado &esquerda);
};
