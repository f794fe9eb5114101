// The transfontanellar form through the exam test kit: the interlocks of the normal findings and
// the four haemorrhage grades as a table of actions and expected states; the reset against a
// freshly built form and against the values the exam describes; the unit switch of the cyst size;
// the checked-in inventory.

#include "KitDeExame.h"
#include "Transfontanela/Form_Transfontanela.h"

#include <QLabel>

// Exercises the exam form's controls without generating a report: ticks and typed values go in
// through the kit, and the resulting ticks, enabled states and texts are read back. The fixture
// adds one helper holding the expected reset state, which is used on a new form, after a reset,
// and again after the unit has changed. The unit setting is shared state that reaches the controls
// only when the form is painted, so a test that changes it must clear the applied flag and paint
// before checking anything.
class FormTransfontanelaTeste : public KitDeExame<TFormTransfontanela>
{
protected:
    // The reset values, control by control: {name, checked, enabled}.
    void verificarValoresDoReinicio()
    {
        // clang-format off
        const std::vector<EstadoEsperado> esperado = {
            {"chbCitarParenquimaNormal", 1, 1}, {"chbCitarVentriculosNormais", 1, 1}, {"chbCitarFossaPosteriorNormal", 1, 1},
            {"chbCitarLinhaMediaCentrada", 1, 1}, {"chbCitarAusenciaDeMassasOuColecoes", 1, 1},
            {"chbAreasPeriventriculares", 0, 1}, {"cbAreasPeriventricularesEcogenicidade", -1, 0}, {"AdvGroupBox2", -1, 0},
            {"AdvGroupBox3", -1, 0}, {"chbAreasPeriventricularesVDCornoAnterior", 0, 0}, {"chbAreasPeriventricularesVECornoPosterior", 0, 0},
            {"chbCistosPeriventriculares", 0, 1}, {"nudCistosPeriventricularesTamanhoMaximo", -1, 0}, {"AdvGroupBox4", -1, 0},
            {"AdvGroupBox5", -1, 0}, {"chbCistosPeriventricularesVDCorpo", 0, 0}, {"chbCistosPeriventricularesVECorpo", 0, 0},
            {"chbSangueIntraventricular", 0, 1}, {"chbSangueIntraventricularVLD", 0, 0}, {"chbSangueIntraventricularIVV", 0, 0},
            {"chbDilatacaoVentricular", 0, 0}, {"chbDilatacaoVentricularVLE", 0, 0}, {"chbDilatacaoVentricularIIIV", 0, 0},
            {"chbHemorragiaIntraparenquimatosa", 0, 0}, {"chbHemorragiaIntraparenquimatosaAspecto", -1, 0}, {"Label3", -1, 0},
            {"cbHemorragiaIntraparenquimatosaFrontalD", 0, 0}, {"cbHemorragiaIntraparenquimatosaOccipitalE", 0, 0},
        };
        // clang-format on
        for (const EstadoEsperado &e : esperado) {
            // Adds the control's name to failures inside the loop, which would otherwise all point
            // at the same lines.
            SCOPED_TRACE(e.controle);
            QWidget *w = controle(e.controle);
            // Guards the dereferences below. It leaves only this helper, so the calling test
            // carries on after a missing control.
            ASSERT_NE(w, nullptr);
            // A value of -1 marks a control with no tick to compare, such as a combo box, group
            // box or label. The cast to QAbstractButton would give null for those, so the test
            // must come before it.
            if (e.marcado >= 0) {
                EXPECT_EQ(qobject_cast<QAbstractButton *>(w)->isChecked(), e.marcado == 1);
            }
            // Unlike the tick, the enabled state has no skip value here: a row must say 1 or 0,
            // and anything but 1 expects a disabled control. Qt also reports a child as disabled
            // when its parent is, so this is the effective state.
            EXPECT_EQ(w->isEnabled(), e.habilitado == 1);
        }
        EXPECT_EQ(controle<QComboBox>("cbAreasPeriventricularesEcogenicidade")->currentText(), QStringLiteral("hiperecogênica(s)"));
        EXPECT_EQ(controle<QComboBox>("chbHemorragiaIntraparenquimatosaAspecto")->currentText(), QStringLiteral("hiperecogênico"));
        // The same default size written in the unit in use: 0,5 cm is 5 mm. This lets the helper
        // serve both units.
        EXPECT_EQ(controle<TCampoNumerico>("nudCistosPeriventricularesTamanhoMaximo")->Text(),
                  UnidadeAUsarNosFormularios == QLatin1String("cm") ? QStringLiteral("0,5") : QStringLiteral("5"));
        // The default put in by the form must not count as a value typed by the user.
        EXPECT_TRUE(controle<TCampoNumerico>("nudCistosPeriventricularesTamanhoMaximo")->intocado());
        EXPECT_EQ(controle<QLabel>("Label2")->text(), UnidadeAUsarNosFormularios + QStringLiteral(" junto a(o):"));
        EXPECT_TRUE(form->rbNaoComparar->isChecked());
        EXPECT_FALSE(form->gbComparacao->isVisible());
        // Counted from the day of the run, so no fixed date has to be maintained here.
        EXPECT_EQ(form->dtpExameAnterior->date(), QDate::currentDate().addDays(-180));
        for (const char *p : {"CategoryPanel1", "CategoryPanel2"})
            EXPECT_FALSE(controle<TCategoryPanel>(p)->Collapsed()) << p;
    }
};

// Each row ticks its controls in the order given, then compares tick and enabled state, with -1
// for a tick that is not compared. Rows do not build on each other: the first ticks the areas, and
// the second still expects the areas' sites disabled. Order inside a row matters. With grades II,
// III and IV ticked, unticking II leaves III and IV at {1, 0}, and ticking II again gives {1, 1}.
// Ticking normal ventricles instead clears grade III to {0, 0} but leaves grade IV at {1, 0}.
TEST_F(FormTransfontanelaTeste, InterlocksDosAchados)
{
    // clang-format off
    verificarInterlocks({
        {"área(s) desmarca só ventrículos normais e habilita seus locais",
         {{"chbAreasPeriventriculares", "1"}},
         {{"chbCitarVentriculosNormais", 0}, {"chbCitarParenquimaNormal", 1}, {"chbCitarFossaPosteriorNormal", 1},
          {"chbCitarLinhaMediaCentrada", 1}, {"chbCitarAusenciaDeMassasOuColecoes", 1}, {"cbAreasPeriventricularesEcogenicidade", -1, 1},
          {"AdvGroupBox2", -1, 1}, {"AdvGroupBox3", -1, 1}, {"chbAreasPeriventricularesVECornoPosterior", -1, 1},
          {"chbCistosPeriventricularesVDCornoAnterior", -1, 0}}},
        {"cistos habilitam o tamanho e seus locais",
         {{"chbCistosPeriventriculares", "1"}},
         {{"chbCitarVentriculosNormais", 0}, {"nudCistosPeriventricularesTamanhoMaximo", -1, 1}, {"AdvGroupBox4", -1, 1},
          {"AdvGroupBox5", -1, 1}, {"chbCistosPeriventricularesVECorpo", -1, 1}, {"chbAreasPeriventricularesVDCorpo", -1, 0}}},
        {"grau II habilita grau III e IV",
         {{"chbSangueIntraventricular", "1"}},
         {{"chbCitarVentriculosNormais", 0}, {"chbSangueIntraventricularVLD", -1, 1}, {"chbSangueIntraventricularIVV", -1, 1},
          {"chbDilatacaoVentricular", 0, 1}, {"chbHemorragiaIntraparenquimatosa", 0, 1}, {"Label3", -1, 1},
          {"chbDilatacaoVentricularVLD", -1, 0}, {"cbHemorragiaIntraparenquimatosaFrontalD", -1, 0},
          {"chbHemorragiaIntraparenquimatosaAspecto", -1, 0}}},
        {"grau III e IV habilitam seus locais",
         {{"chbSangueIntraventricular", "1"}, {"chbDilatacaoVentricular", "1"}, {"chbHemorragiaIntraparenquimatosa", "1"}},
         {{"chbCitarParenquimaNormal", 0}, {"chbCitarVentriculosNormais", 0}, {"chbDilatacaoVentricularVLE", -1, 1},
          {"chbDilatacaoVentricularIVV", -1, 1}, {"cbHemorragiaIntraparenquimatosaOccipitalE", -1, 1},
          {"chbHemorragiaIntraparenquimatosaAspecto", -1, 1}}},
        {"desmarcar o grau II desabilita III e IV sem desmarcá-los",
         {{"chbSangueIntraventricular", "1"}, {"chbDilatacaoVentricular", "1"}, {"chbDilatacaoVentricularVLD", "1"},
          {"chbHemorragiaIntraparenquimatosa", "1"}, {"chbSangueIntraventricular", "0"}},
         {{"chbDilatacaoVentricular", 1, 0}, {"chbDilatacaoVentricularVLD", 1, 0}, {"chbHemorragiaIntraparenquimatosa", 1, 0},
          {"cbHemorragiaIntraparenquimatosaFrontalD", -1, 0}, {"chbHemorragiaIntraparenquimatosaAspecto", -1, 0}, {"Label3", -1, 0},
          {"chbSangueIntraventricularVLD", -1, 0}}},
        {"marcar o grau II de novo traz III e IV como estavam",
         {{"chbSangueIntraventricular", "1"}, {"chbDilatacaoVentricular", "1"}, {"chbHemorragiaIntraparenquimatosa", "1"},
          {"chbSangueIntraventricular", "0"}, {"chbSangueIntraventricular", "1"}},
         {{"chbDilatacaoVentricular", 1, 1}, {"chbDilatacaoVentricularVLD", -1, 1}, {"chbHemorragiaIntraparenquimatosa", 1, 1},
          {"cbHemorragiaIntraparenquimatosaTemporalD", -1, 1}}},
        {"ventrículos normais desmarca áreas, cistos e sangue e desabilita o grau IV sem desmarcá-lo",
         {{"chbAreasPeriventriculares", "1"}, {"chbCistosPeriventriculares", "1"}, {"chbSangueIntraventricular", "1"},
          {"chbHemorragiaIntraparenquimatosa", "1"}, {"chbCitarVentriculosNormais", "1"}},
         {{"chbCitarVentriculosNormais", 1}, {"chbAreasPeriventriculares", 0}, {"chbCistosPeriventriculares", 0},
          {"chbSangueIntraventricular", 0}, {"chbDilatacaoVentricular", 0, 0}, {"chbHemorragiaIntraparenquimatosa", 1, 0},
          {"AdvGroupBox2", -1, 0}, {"nudCistosPeriventricularesTamanhoMaximo", -1, 0}}},
        // The grade III box, disabled on the way by grade II, does not untick the box just ticked.
        {"ventrículos normais com dilatação descrita fica marcado",
         {{"chbSangueIntraventricular", "1"}, {"chbDilatacaoVentricular", "1"}, {"chbCitarVentriculosNormais", "1"}},
         {{"chbCitarVentriculosNormais", 1}, {"chbDilatacaoVentricular", 0, 0}, {"chbDilatacaoVentricularVLD", -1, 0}}},
        {"grau IV desmarca parênquima normal, e parênquima normal desmarca o grau IV",
         {{"chbSangueIntraventricular", "1"}, {"chbHemorragiaIntraparenquimatosa", "1"}, {"chbCitarParenquimaNormal", "1"}},
         {{"chbCitarParenquimaNormal", 1}, {"chbHemorragiaIntraparenquimatosa", 0, 1}, {"cbHemorragiaIntraparenquimatosaFrontalE", -1, 0}}},
        {"grau IV marcado desmarca parênquima normal",
         {{"chbSangueIntraventricular", "1"}, {"chbHemorragiaIntraparenquimatosa", "1"}},
         {{"chbCitarParenquimaNormal", 0}, {"chbCitarFossaPosteriorNormal", 1}}},
    });
    // clang-format on
}

TEST_F(FormTransfontanelaTeste, ReinicioIgualAoFormularioRecemCriadoEAosValoresDoExame)
{
    // Must be taken before any control is touched, since it is the reference for the comparison
    // after the reset.
    const Fotografia nova = fotografar();
    // Two empty snapshots would compare equal, so the snapshot must first be shown to cover the
    // form.
    ASSERT_GT(nova.size(), 50);
    verificarValoresDoReinicio();
    mexerEmTudo();
    // Proves that the changes really show in a snapshot; without this, a reset button that did
    // nothing could pass.
    ASSERT_FALSE(diferencas(nova, fotografar()).isEmpty());
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
    // The snapshot shows that the reset equals a new form; this shows that both equal the
    // described values.
    verificarValoresDoReinicio();
}

TEST_F(FormTransfontanelaTeste, TrocaDeUnidadeDoTamanhoDoCisto)
{
    // Millimetres (the general default) at the first paint: a whole number, 5.
    auto *tamanho = controle<TCampoNumerico>("nudCistosPeriventricularesTamanhoMaximo");
    // The unit the controls were last set up for, which is kept apart from the general setting so
    // that a later paint can tell whether it changed.
    EXPECT_EQ(form->Unidade_Aplicada_nos_Controles(), QStringLiteral("mm"));
    EXPECT_EQ(tamanho->Text(), QStringLiteral("5"));
    EXPECT_TRUE(tamanho->ehInteiro());
    EXPECT_EQ(controle<QLabel>("Label2")->text(), QStringLiteral("mm junto a(o):"));
    // Centimetres: a decimal field with its default again, red; the typed size is lost.
    ajustar({{"chbCistosPeriventriculares", "1"}, {"nudCistosPeriventricularesTamanhoMaximo", "8"}});
    // Changes the setting only; the controls keep millimetres until the paint below.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // Clearing the flag makes the next paint apply the settings again, as a first paint does.
    aplicado = false;
    form->FormPaint();
    // The typed 8 mm is not converted to 0,8 but replaced by the default of the new unit.
    EXPECT_EQ(tamanho->Text(), QStringLiteral("0,5"));
    EXPECT_FALSE(tamanho->ehInteiro());
    EXPECT_TRUE(tamanho->intocado());
    EXPECT_EQ(controle<QLabel>("Label2")->text(), QStringLiteral("cm junto a(o):"));
    // Repeats the reset in centimetres, where the helper expects 0,5 instead of 5.
    mexerEmTudo();
    form->btnReiniciar->click();
    verificarValoresDoReinicio();
    // Painting again with the same unit keeps a typed size.
    tamanho->setText(QStringLiteral("0,7"));
    // The flag is cleared again so that the settings really are applied a second time. Only the
    // unchanged unit then protects the typed 0,7 from being replaced by the default.
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(tamanho->Text(), QStringLiteral("0,7"));
    EXPECT_FALSE(tamanho->intocado());
}

TEST_F(FormTransfontanelaTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormTransfontanela.txt"));
}
