// The penis form through the exam test kit: the plaque and Doppler-chain interlocks as a table of
// actions and expected states; the velocity-table boxes from the settings' negative choices (at
// creation and reset, never at paint); the reset against a freshly built form and against the
// values the exam describes (the dose: 25 when created, 20 after a reset); the unit switch of the
// plaque sizes and calibres; the checked-in inventory.

#include "KitDeExame.h"
#include "Penis/ConfigPenis_Secao.h"
#include "Penis/Form_Penis.h"

#include <QLabel>

namespace {

// clang-format off
const char *const kPlaca[] = {"cbbPenisAlbugineaPlacaCalcificacao", "nudPenisAlbugineaPlacaCalcificada1", "lblPlacaX",
                              "nudPenisAlbugineaPlacaCalcificada2", "lblUnidadePlaca", "cbbPenisAlbugineaPlacaCalcificadaFace",
                              "cbbPenisAlbugineaPlacaCalcificadaTerco", "lblDesvio", "cbbPenisAlbugineaPlacaCalcificadaDesvio"};
// clang-format on

} // namespace

// Adds two helpers to the exam kit, which holds the form and finds its controls by name: a reader
// of field texts and one full check of the reset state, shared by the reset test and the unit
// test.
class FormPenisTeste : public KitDeExame<TFormPenis>
{
protected:
    // Returns the text as shown, so the checks also cover the decimal comma and the number of
    // decimals: "6,0" and "6" would differ.
    QString texto(const char *campo) { return controle<TCampoNumerico>(campo)->Text(); }

    // The reset values the exam describes, in the unit applied.
    void verificarValoresDoReinicio()
    {
        // Taken from the setting at each call, so one check serves both units. The lengths are the
        // same in either: a plaque of "5" mm is "0,5" cm, and a calibre of "0,5" mm is "0,05" cm.
        // Velocities, accelerations, indices and the dose do not depend on it.
        const bool cm = UnidadeAUsarNosFormularios == QLatin1String("cm");
        for (const char *c :
             {"chbPenisCitarPeleNormal", "chbPenisCitarCorpoEsponjosoNormal", "chbPenisCitarCorposCavernososNormais", "chbPenisCitarUretraNormal",
              "rbPenisCalcificacoesArteraisAusentes", "rbPenisAlbugineaNormal", "chbPenisDopplerCitarErecao"})
            EXPECT_TRUE(controle<QAbstractButton>(c)->isChecked()) << c;
        EXPECT_FALSE(controle<QAbstractButton>("chbPenisIncluirDoppler")->isChecked());
        // A reset leaves the tunica marked as normal, which disables the nine plaque controls; the
        // lists and sizes among them must still hold their reset values, checked further down.
        for (const char *c : kPlaca)
            EXPECT_FALSE(controle(c)->isEnabled()) << c;
        // With Doppler unticked the whole chain below it is closed. chbPenisDopplerCitarErecao is
        // in this list and in the first one: disabled, but still ticked.
        for (const char *c : {"nudPenisDopplerDose", "chbPenisDopplerCitarErecao", "cbbPenisDopplerErecao", "chbExibirTabelaDeVelocidades",
                              "nudPenisDopplerVelSistPreD", "cbbPenisDopplerCalibrePosE", "nudPenisDopplerRIE", "GroupBox79", "Label59"})
            EXPECT_FALSE(controle(c)->isEnabled()) << c;
        // clang-format off
        const std::pair<const char *, const char *> listas[] = {
            {"cbbPenisDopplerErecao", "máxima"}, {"cbbPenisAlbugineaPlacaCalcificacao", "calcificada"},
            {"cbbPenisAlbugineaPlacaCalcificadaFace", "anterior"}, {"cbbPenisAlbugineaPlacaCalcificadaTerco", "no terço médio do pênis"},
            {"cbbPenisAlbugineaPlacaCalcificadaDesvio", "ausente"}};
        // clang-format on
        for (const auto &[l, t] : listas)
            EXPECT_EQ(controle<QComboBox>(l)->currentText(), QString::fromUtf8(t)) << l;
        // clang-format off
        const std::pair<const char *, QString> campos[] = {
            {"nudPenisAlbugineaPlacaCalcificada1", cm ? "0,5" : "5"}, {"nudPenisAlbugineaPlacaCalcificada2", cm ? "0,5" : "5"},
            {"cbbPenisDopplerCalibrePreD", cm ? "0,05" : "0,5"}, {"cbbPenisDopplerCalibrePreE", cm ? "0,05" : "0,5"},
            {"cbbPenisDopplerCalibrePosD", cm ? "0,09" : "0,9"}, {"cbbPenisDopplerCalibrePosE", cm ? "0,09" : "0,9"},
            {"nudPenisDopplerVelSistPreD", "20"}, {"nudPenisDopplerVelSistPreE", "20"}, {"nudPenisDopplerVelSistPosD", "40"},
            {"nudPenisDopplerVelSistPosE", "40"}, {"nudPenisDopplerVelDiastPosD", "20"}, {"nudPenisDopplerVelDiastPosE", "20"},
            {"cbbPenisDopplerAceleracaoD", "6,0"}, {"cbbPenisDopplerAceleracaoE", "6,0"}, {"nudPenisDopplerRID", "0,65"},
            {"nudPenisDopplerRIE", "0,65"}, {"nudPenisDopplerDose", "20"}};
        // clang-format on
        for (const auto &[c, t] : campos) {
            EXPECT_EQ(texto(c), t) << c;
            // The right text is not enough: the field must also count as untouched, the state the
            // form shows in red.
            EXPECT_TRUE(controle<TCampoNumerico>(c)->intocado()) << c;
        }
        for (const char *u : {"lblUnidadePlaca", "lblUnidadeCalibrePreD", "lblUnidadeCalibrePosE"})
            EXPECT_EQ(controle<QLabel>(u)->text(), UnidadeAUsarNosFormularios) << u;
        EXPECT_TRUE(form->rbNaoComparar->isChecked());
        EXPECT_FALSE(form->gbComparacao->isVisible());
        // Relative to the day of the run, 180 days back, so no fixed date can stand here.
        EXPECT_EQ(form->dtpExameAnterior->date(), QDate::currentDate().addDays(-180));
        for (const char *p : {"CategoryPanel1", "CategoryPanel2", "CategoryPanel3", "CategoryPanel4"})
            EXPECT_FALSE(controle<TCategoryPanel>(p)->Collapsed()) << p;
    }
};

// The Doppler boxes form a chain: chbPenisIncluirDoppler opens the table box, the table box opens
// the velocities and the calibre and index boxes, and each of those two opens its own fields.
// Closing a link disables what hangs below it but keeps the marks, so reopening it restores the
// fields by their boxes. Each case starts afresh: the one that ticks Doppler again expects the
// calibres disabled, although the case before it had ticked them.
TEST_F(FormPenisTeste, InterlocksDaPlacaEDaCadeiaDoDoppler)
{
    // In an expected state the second value is the mark and the third is whether the control is
    // enabled, 1 for yes and 0 for no. A mark of -1 is not checked, as for labels and number
    // fields, which have none.
    std::vector<EstadoEsperado> placaHabilitada, placaDesabilitada;
    // Both lists come from the same array, so a control added to it is checked in both directions.
    for (const char *c : kPlaca) {
        placaHabilitada.push_back({c, -1, 1});
        placaDesabilitada.push_back({c, -1, 0});
    }
    // clang-format off
    verificarInterlocks({
        {"placa medindo habilita os nove controles da placa", {{"rbPenisAlbugineaPlacaCalcificada", "1"}}, placaHabilitada},
        {"normal de novo os desabilita", {{"rbPenisAlbugineaPlacaCalcificada", "1"}, {"rbPenisAlbugineaNormal", "1"}}, placaDesabilitada},
        // Default settings: the table, calibres and index unmarked.
        {"Incluir Doppler habilita dose, resposta, nota e a caixa da tabela",
         {{"chbPenisIncluirDoppler", "1"}},
         {{"lblDoseDeFarmaco", -1, 1}, {"nudPenisDopplerDose", -1, 1}, {"lblUnidadeDose", -1, 1}, {"chbPenisDopplerCitarErecao", 1, 1},
          {"cbbPenisDopplerErecao", -1, 1}, {"GroupBox79", -1, 1}, {"Label59", -1, 1}, {"chbExibirTabelaDeVelocidades", 0, 1},
          {"nudPenisDopplerVelSistPreD", -1, 0}, {"chbCitarCalibres", 0, 0}, {"chbCitarIR", 0, 0}}},
        {"a tabela habilita velocidades e aceleração, não calibres nem I.R.",
         {{"chbPenisIncluirDoppler", "1"}, {"chbExibirTabelaDeVelocidades", "1"}},
         {{"lblArteriaCavernosaDir", -1, 1}, {"lblArteriaCavernosaEsq", -1, 1}, {"lblVelSistPreD", -1, 1}, {"nudPenisDopplerVelSistPreD", -1, 1},
          {"lblUnidadeVelSistPreE", -1, 1}, {"nudPenisDopplerVelSistPosE", -1, 1}, {"nudPenisDopplerVelDiastPosD", -1, 1},
          {"cbbPenisDopplerAceleracaoE", -1, 1}, {"lblUnidadeAceleracaoD", -1, 1}, {"chbCitarCalibres", 0, 1}, {"chbCitarIR", 0, 1},
          {"cbbPenisDopplerCalibrePreD", -1, 0}, {"lblCalibrePosE", -1, 0}, {"nudPenisDopplerRID", -1, 0}, {"lblRIE", -1, 0}}},
        {"calibres e I.R. marcados habilitam seus campos",
         {{"chbPenisIncluirDoppler", "1"}, {"chbExibirTabelaDeVelocidades", "1"}, {"chbCitarCalibres", "1"}, {"chbCitarIR", "1"}},
         {{"cbbPenisDopplerCalibrePreD", -1, 1}, {"cbbPenisDopplerCalibrePosE", -1, 1}, {"lblCalibrePreD", -1, 1},
          {"lblUnidadeCalibrePosE", -1, 1}, {"nudPenisDopplerRID", -1, 1}, {"nudPenisDopplerRIE", -1, 1}, {"lblRID", -1, 1}}},
        {"desmarcar Incluir Doppler desabilita a cadeia e guarda as marcas",
         {{"chbPenisIncluirDoppler", "1"}, {"chbExibirTabelaDeVelocidades", "1"}, {"chbCitarCalibres", "1"}, {"chbCitarIR", "1"},
          {"chbPenisIncluirDoppler", "0"}},
         {{"nudPenisDopplerDose", -1, 0}, {"chbPenisDopplerCitarErecao", 1, 0}, {"cbbPenisDopplerErecao", -1, 0},
          {"chbExibirTabelaDeVelocidades", 1, 0}, {"chbCitarCalibres", 1, 0}, {"chbCitarIR", 1, 0}, {"nudPenisDopplerVelSistPreD", -1, 0},
          {"cbbPenisDopplerCalibrePreE", -1, 0}, {"nudPenisDopplerRID", -1, 0}, {"GroupBox79", -1, 0}}},
        {"marcar de novo devolve cada campo pelo estado das caixas",
         {{"chbPenisIncluirDoppler", "1"}, {"chbExibirTabelaDeVelocidades", "1"}, {"chbCitarIR", "1"}, {"chbPenisIncluirDoppler", "0"},
          {"chbPenisIncluirDoppler", "1"}},
         {{"nudPenisDopplerVelSistPreD", -1, 1}, {"nudPenisDopplerRIE", -1, 1}, {"cbbPenisDopplerCalibrePreD", -1, 0}}},
        {"sem citar a resposta, a lista fica desabilitada",
         {{"chbPenisIncluirDoppler", "1"}, {"chbPenisDopplerCitarErecao", "0"}},
         {{"cbbPenisDopplerErecao", -1, 0}, {"nudPenisDopplerDose", -1, 1}}},
        {"desmarcar a tabela desabilita calibres já marcados",
         {{"chbPenisIncluirDoppler", "1"}, {"chbExibirTabelaDeVelocidades", "1"}, {"chbCitarCalibres", "1"},
          {"chbExibirTabelaDeVelocidades", "0"}},
         {{"chbCitarCalibres", 1, 0}, {"cbbPenisDopplerCalibrePreD", -1, 0}, {"nudPenisDopplerVelSistPreD", -1, 0}}},
    });
    // clang-format on
}

// The settings say what to leave out and the boxes say what to include, so each value is inverted
// on its way to the form.
TEST_F(FormPenisTeste, CaixasDaTabelaVemDasConfiguracoesSoNaCriacaoENoReinicio)
{
    // Looks the controls up at each call, so it still works after criarFormulario() has replaced
    // the form. The order is table, calibres, index.
    const auto caixas = [this] {
        return std::vector<bool>{controle<QAbstractButton>("chbExibirTabelaDeVelocidades")->isChecked(),
                                 controle<QAbstractButton>("chbCitarCalibres")->isChecked(), controle<QAbstractButton>("chbCitarIR")->isChecked()};
    };
    // The three keys default to "true", which leaves their boxes unmarked.
    EXPECT_EQ(caixas(), (std::vector<bool>{false, false, false}));
    // Saved with the "NÃO" boxes unticked: the paint reads the settings but leaves the boxes.
    NaoExibirTabelaDopplerPeniano = QStringLiteral("false");
    NaoCitarCalibreArtCavernosas = QStringLiteral("False");
    // Stays at its default while the other two change, which shows that each box follows its own
    // key.
    NaoCitarIRArtCavernosas = QStringLiteral("true");
    // The values must be in the file before the paint, which reads the settings again and could
    // otherwise put the stored ones back in the globals.
    ASSERT_TRUE(Secao_ConfiguracoesPenis().gravar());
    // Cleared so that the direct FormPaint() call treats the settings as not yet applied; without
    // a fresh read, unchanged boxes would prove nothing.
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(caixas(), (std::vector<bool>{false, false, false}));
    // The next reset marks them: anything but exactly "true" marks the form's box.
    form->btnReiniciar->click();
    // "false" and "False" both mark their box, while "true" leaves the index box unmarked.
    EXPECT_EQ(caixas(), (std::vector<bool>{true, true, false}));
    // A new form takes them at creation, and the reset keeps them from the settings.
    criarFormulario();
    EXPECT_EQ(caixas(), (std::vector<bool>{true, true, false}));
    // One tick is enough: the table and calibre boxes were already marked at creation, so the
    // chain opens down to the calibres, while the unmarked index box keeps its fields disabled.
    ajustar({{"chbPenisIncluirDoppler", "1"}});
    EXPECT_TRUE(controle("cbbPenisDopplerCalibrePreD")->isEnabled());
    EXPECT_FALSE(controle("nudPenisDopplerRID")->isEnabled());
}

TEST_F(FormPenisTeste, ReinicioIgualAoFormularioRecemCriadoEAosValoresDoExame)
{
    // Created with a dose of 25; every other value is the reset's.
    EXPECT_EQ(texto("nudPenisDopplerDose"), QStringLiteral("25"));
    // Brings the dose to its reset state, red colour included, before the snapshot is taken, so
    // the comparison after the reset needs no exception.
    controle<TCampoNumerico>("nudPenisDopplerDose")->setText(QStringLiteral("20"));
    controle<TCampoNumerico>("nudPenisDopplerDose")->pintarDeVermelho();
    const Fotografia nova = fotografar();
    // An empty or very small snapshot would let the comparison below pass with almost nothing
    // compared.
    ASSERT_GT(nova.size(), 50);
    verificarValoresDoReinicio();
    mexerEmTudo();
    // Proves that mexerEmTudo() did disturb the form; otherwise a reset that did nothing would
    // pass.
    ASSERT_FALSE(diferencas(nova, fotografar()).isEmpty());
    form->btnReiniciar->click();
    // Comparing with an empty list, instead of asking whether the list is empty, prints the
    // differences when the check fails.
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
    // The snapshots only show that two states are equal; this checks the values themselves after a
    // real reset.
    verificarValoresDoReinicio();
}

TEST_F(FormPenisTeste, TrocaDeUnidadeDasPlacasEDosCalibres)
{
    EXPECT_EQ(form->Unidade_Aplicada_nos_Controles(), QStringLiteral("mm"));
    // In mm the plaque sizes are whole numbers and the calibres have one decimal. In cm each needs
    // one decimal more, to show "0,5" and "0,05".
    EXPECT_TRUE(controle<TCampoNumerico>("nudPenisAlbugineaPlacaCalcificada1")->ehInteiro());
    EXPECT_EQ(controle<TCampoNumerico>("cbbPenisDopplerCalibrePreD")->decimals(), 1);
    // clang-format off
    ajustar({{"nudPenisAlbugineaPlacaCalcificada1", "12"}, {"cbbPenisDopplerCalibrePreD", "0,7"}, {"nudPenisDopplerVelSistPosD", "55"},
             {"nudPenisDopplerDose", "15"}});
    // clang-format on
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    aplicado = false;
    form->FormPaint();
    // Only the plaque sizes and calibres change: their reset values in red.
    EXPECT_EQ(texto("nudPenisAlbugineaPlacaCalcificada1"), QStringLiteral("0,5"));
    EXPECT_FALSE(controle<TCampoNumerico>("nudPenisAlbugineaPlacaCalcificada1")->ehInteiro());
    // The typed 0,7 mm is not converted to 0,07 cm but replaced by the reset value. The plaque
    // size goes the same way: 12 mm becomes "0,5", not "1,2".
    EXPECT_EQ(texto("cbbPenisDopplerCalibrePreD"), QStringLiteral("0,05"));
    EXPECT_EQ(controle<TCampoNumerico>("cbbPenisDopplerCalibrePreD")->decimals(), 2);
    // This calibre was not typed in, yet it switches as well, from "0,9" in mm to "0,09" in cm.
    EXPECT_EQ(texto("cbbPenisDopplerCalibrePosE"), QStringLiteral("0,09"));
    EXPECT_EQ(texto("nudPenisDopplerVelSistPosD"), QStringLiteral("55"));
    EXPECT_EQ(texto("nudPenisDopplerDose"), QStringLiteral("15"));
    // The velocity still counts as untouched after the switch, although 55 is not its reset value
    // of 40.
    EXPECT_TRUE(controle<TCampoNumerico>("nudPenisDopplerVelSistPosD")->intocado());
    EXPECT_EQ(controle<QLabel>("lblUnidadeCalibrePosD")->text(), QStringLiteral("cm"));
    // Disturbs and resets the form once more under cm, so the shared check runs with its cm
    // values.
    mexerEmTudo();
    form->btnReiniciar->click();
    verificarValoresDoReinicio();
    // The same unit again keeps a typed size.
    ajustar({{"nudPenisAlbugineaPlacaCalcificada2", "0,7"}});
    // Forces another paint with the unit unchanged. The typed 0,7 must survive it, where a
    // repeated switch would put back "0,5".
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(texto("nudPenisAlbugineaPlacaCalcificada2"), QStringLiteral("0,7"));
}

TEST_F(FormPenisTeste, FormularioRecemCriadoComoFoiConferido)
{
    // Needs the form just as it was created: an adjustment made before this call could show up as
    // a difference from the checked-in text.
    compararInventario(QStringLiteral("FormPenis.txt"));
}
