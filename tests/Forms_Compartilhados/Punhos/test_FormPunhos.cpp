// The wrist form: its interlocks as a table of clicks and the states they leave, the reset against
// the values the exam lists, and the centimetre and millimetre switch of the cyst sizes (the
// median-nerve areas keep theirs). The side choice and the panels are checked with every paired
// joint's in ../Moldura/test_ExamesPorLado.cpp.

#include "Comum/Configuracoes.h"
#include "KitDeExame.h"
#include "Punhos/Form_Punhos.h"

#include <QCoreApplication>

// Drives the wrist form through the exam kit, setting controls by name and reading back their
// state. The reset is checked twice: against values written out here, which catches a wrong
// default, and against a snapshot of the new form, which catches a control the list does not name.
// Names ending in D and E are the right and left sides, and both must obey the same rules.
// Snapshots have to go through fotografarAssentado, or panel positions not yet settled would show
// up as differences.
class FormPunhosTeste : public KitDeExame<TFormPunhos>
{
protected:
    // The columns stack their panels with layouts, which settle on a shown form once the events
    // are processed: a snapshot takes the panels where they stand on screen.
    Fotografia fotografarAssentado()
    {
        // Has to come before the events are processed, since showing the form is what queues the
        // layout work.
        form->show();
        QCoreApplication::processEvents();
        return fotografar();
    }
};

// Each expected state is a control, its tick and whether it is enabled, with -1 for what the case
// does not look at. So {"chbPunhoCistoDorsalComunicacaoArticularD", 1, 0} means still ticked but
// disabled: unticking the cyst locks its details without clearing them. Several cases also check
// that the other cyst or the other side stays disabled.
TEST_F(FormPunhosTeste, Interlocks)
{
    // clang-format off
    const std::vector<CasoDeInterlock> casos = {
        {"de início só as caixas dos cistos e do nervo",
         {},
         {{"chbPunhoCistoDorsalD", 0, 1}, {"nudPunhoCistoDorsal1D", -1, 0}, {"cbbPunhoCistoDorsalLocalD", -1, 0},
          {"chbPunhoCistoDorsalComunicacaoArticularD", 0, 0}, {"chbPunhoCistoVentralE", 0, 1}, {"nudPunhoCistoVentral3E", -1, 0},
          {"chbNervoMedianoCitarEspessuraD", 0, 1}, {"nudNervoMedianoEspessuraD", -1, 0}, {"lblNervoMedianoEspessuraD", -1, 0}}},
        {"cisto dorsal habilita seus oito controles",
         {{"chbPunhoCistoDorsalD", "1"}},
         {{"nudPunhoCistoDorsal1D", -1, 1}, {"nudPunhoCistoDorsal2D", -1, 1}, {"nudPunhoCistoDorsal3D", -1, 1},
          {"lblUnidadeCistoDorsalD", -1, 1}, {"lblPunhoCistoDorsalSituadoD", -1, 1}, {"cbbPunhoCistoDorsalLocalD", -1, 1},
          {"lblPunhoCistoDorsalCompartimentosD", -1, 1}, {"chbPunhoCistoDorsalComunicacaoArticularD", 0, 1},
          {"nudPunhoCistoVentral1D", -1, 0}, {"chbPunhoCistoVentralComunicacaoArticularD", -1, 0}, {"nudPunhoCistoDorsal1E", -1, 0}}},
        {"desmarcado de novo: tudo desabilitado, a marca da comunicação fica",
         {{"chbPunhoCistoDorsalD", "1"}, {"chbPunhoCistoDorsalComunicacaoArticularD", "1"}, {"chbPunhoCistoDorsalD", "0"}},
         {{"nudPunhoCistoDorsal1D", -1, 0}, {"lblUnidadeCistoDorsalD", -1, 0}, {"lblPunhoCistoDorsalSituadoD", -1, 0},
          {"cbbPunhoCistoDorsalLocalD", -1, 0}, {"lblPunhoCistoDorsalCompartimentosD", -1, 0},
          {"chbPunhoCistoDorsalComunicacaoArticularD", 1, 0}}},
        {"cisto volar",
         {{"chbPunhoCistoVentralD", "1"}},
         {{"nudPunhoCistoVentral1D", -1, 1}, {"nudPunhoCistoVentral2D", -1, 1}, {"nudPunhoCistoVentral3D", -1, 1},
          {"lblUnidadeCistoVentralD", -1, 1}, {"chbPunhoCistoVentralComunicacaoArticularD", 0, 1}, {"cbbPunhoCistoDorsalLocalD", -1, 0}}},
        {"área citada com o nervo normal",
         {{"chbNervoMedianoCitarEspessuraD", "1"}},
         {{"nudNervoMedianoEspessuraD", -1, 1}, {"lblNervoMedianoEspessuraD", -1, 1}, {"rbNervoMedianoNormalD", 1, -1}}},
        {"área citada com o nervo espessado, depois não citada",
         {{"rbNervoMedianoEspessadoD", "1"}, {"chbNervoMedianoCitarEspessuraD", "1"}, {"chbNervoMedianoCitarEspessuraD", "0"}},
         {{"nudNervoMedianoEspessuraD", -1, 0}, {"lblNervoMedianoEspessuraD", -1, 0}}},
        {"o lado esquerdo tem as mesmas regras",
         {{"chbPunhoCistoDorsalE", "1"}, {"chbPunhoCistoVentralE", "1"}, {"chbNervoMedianoCitarEspessuraE", "1"}},
         {{"cbbPunhoCistoDorsalLocalE", -1, 1}, {"lblPunhoCistoDorsalSituadoE", -1, 1}, {"nudPunhoCistoVentral2E", -1, 1},
          {"nudNervoMedianoEspessuraE", -1, 1}, {"cbbPunhoCistoDorsalLocalD", -1, 0}, {"nudNervoMedianoEspessuraD", -1, 0}}},
    };
    // clang-format on
    verificarInterlocks(casos);
}

// Writes the reset values out by hand, so a default that is wrong both in the new form and after
// the reset still fails here.
TEST_F(FormPunhosTeste, ReinicioDaOsValoresDaListaDoExame)
{
    // Disturbs the form first; on an untouched form the checks below could pass without the reset
    // doing anything.
    mexerEmTudo();
    // Gives the side and the right cyst's location known values other than the expected
    // "Bilateral" and "III e IV".
    ajustar({{"rbUSPunhoEsquerdo", "1"}, {"cbbPunhoCistoDorsalLocalD", "entre o III e o V"}});
    form->btnReiniciar->click();
    EXPECT_TRUE(controle<QRadioButton>("rbUSPunhoBilateral")->isChecked());
    for (const char *l : {"D", "E"}) {
        SCOPED_TRACE(l);
        const QString L = QLatin1String(l);
        // QAbstractButton covers check boxes and radio buttons alike. The temporary UTF-8 text
        // lives until the full expression ends, so its pointer is valid during the call but must
        // not be kept.
        const auto botao = [&](const char *nome) { return controle<QAbstractButton>((QLatin1String(nome) + L).toUtf8().constData()); };
        for (const char *caixa :
             {"chbFlexorLongoPolegarTendinopatia", "chbFlexorRadialCarpoTendinopatia", "chbFlexoresSuperficiaisDosDedosTendinopatia",
              "chbFlexoresProfundosDosDedosTendinopatia", "chbFlexorPalmarLongoTendinopatia", "chb_I_tendinopatia", "chb_II_tendinopatia",
              "chb_III_tendinopatia", "chb_IV_tendinopatia", "chb_V_tendinopatia", "chb_VI_tendinopatia", "chbPunhoCistoDorsal",
              "chbPunhoCistoVentral", "chbNervoMedianoCitarEspessura", "chbPunhoCistoDorsalComunicacaoArticular",
              "chbPunhoCistoVentralComunicacaoArticular"})
            EXPECT_FALSE(botao(caixa)->isChecked()) << caixa;
        EXPECT_TRUE(botao("rbNervoMedianoNormal")->isChecked());
        EXPECT_TRUE(botao("rbRetinaculoFlexoresNaoCitar")->isChecked());
        EXPECT_EQ(controle<QComboBox>(("cbbPunhoCistoDorsalLocal" + L).toUtf8().constData())->currentText(), QStringLiteral("III e IV"));
        EXPECT_EQ(controle<TCampoNumerico>(("nudNervoMedianoEspessura" + L).toUtf8().constData())->Text(), QStringLiteral("9"));
        // With the citation and cyst boxes unticked, the fields they govern must be disabled again
        // as well as hold their defaults.
        EXPECT_FALSE(controle(("nudNervoMedianoEspessura" + L).toUtf8().constData())->isEnabled());
        EXPECT_FALSE(controle(("cbbPunhoCistoDorsalLocal" + L).toUtf8().constData())->isEnabled());
    }
    // The cyst sizes hold the reset factor (millimetres: 10); every field is red until edited.
    const QList<TCampoNumerico *> campos = form->findChildren<TCampoNumerico *>();
    // Seven fields a side: three sizes for the dorsal cyst, three for the volar one and one nerve
    // area. The count also keeps the loop below from passing on an empty list.
    EXPECT_EQ(campos.size(), 14);
    for (TCampoNumerico *c : campos) {
        // The prefix takes in both kinds of cyst and leaves out the two nerve areas, which hold 9
        // and not 10.
        if (c->objectName().startsWith(QLatin1String("nudPunhoCisto"))) {
            EXPECT_EQ(c->Text(), QStringLiteral("10")) << c->objectName().toStdString();
        }
        // Checked apart from the text, because a field can show its default and still count as
        // edited.
        EXPECT_TRUE(c->intocado()) << c->objectName().toStdString();
    }
    // Every findings panel open.
    for (const char *p : {"gbFlexoresD", "gbExtensoresD", "gbNervoMedianoD", "gbRetinaculoD", "gbCistosD", "gbFlexoresE", "gbExtensoresE",
                          "gbNervoMedianoE", "gbRetinaculoE", "gbCistosE"})
        EXPECT_FALSE(controle<TCategoryPanel>(p)->Collapsed()) << p;
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    // isHidden asks about the box itself; isVisible would also be false just because the form is
    // not on screen.
    EXPECT_TRUE(form->gbComparacao->isHidden());
    EXPECT_TRUE(form->edtDescricaoAlteracoes->toPlainText().isEmpty());
}

// The first snapshot must be taken before anything is touched, as it is the reference.
TEST_F(FormPunhosTeste, ReinicioVoltaAoFormularioNovo)
{
    // The wrist's reset values are those of the freshly built form.
    const Fotografia nova = fotografarAssentado();
    mexerEmTudo();
    form->btnReiniciar->click();
    // Compares lists of differences instead of a yes or no, so a failure prints which controls did
    // not return.
    EXPECT_EQ(diferencas(nova, fotografarAssentado()), QStringList());
}

// One cyst size and one nerve area are followed through the same steps to show that the unit
// reaches the first and not the second.
TEST_F(FormPunhosTeste, TrocaDeUnidadeSoNosCistos)
{
    // Millimetres at the first paint: whole numbers, "mm" labels, red.
    auto *cisto = controle<TCampoNumerico>("nudPunhoCistoVentral2E");
    auto *area = controle<TCampoNumerico>("nudNervoMedianoEspessuraD");
    EXPECT_TRUE(cisto->ehInteiro());
    EXPECT_EQ(cisto->Text(), QStringLiteral("10"));
    EXPECT_TRUE(cisto->intocado());
    EXPECT_EQ(controle<QLabel>("lblUnidadeCistoDorsalD")->text(), QStringLiteral("mm"));
    EXPECT_TRUE(area->ehInteiro());
    EXPECT_EQ(area->Text(), QStringLiteral("9"));
    // 33 is chosen to tell a reset from a conversion: converted to centimetres it would read 3,3.
    ajustar({{"nudPunhoCistoVentral2E", "33"}, {"nudNervoMedianoEspessuraD", "15"}});
    EXPECT_FALSE(cisto->intocado());

    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    aplicado = false;
    form->FormPaint();
    EXPECT_FALSE(cisto->ehInteiro());
    // The typed 33 is dropped for the centimetre default, and the field counts as untouched again.
    EXPECT_EQ(cisto->Text(), QStringLiteral("1,0"));
    EXPECT_TRUE(cisto->intocado());
    for (const char *rotulo : {"lblUnidadeCistoDorsalD", "lblUnidadeCistoDorsalE", "lblUnidadeCistoVentralD", "lblUnidadeCistoVentralE"})
        EXPECT_EQ(controle<QLabel>(rotulo)->text(), QStringLiteral("cm")) << rotulo;
    // The areas are square millimetres in both units and keep what was typed.
    EXPECT_TRUE(area->ehInteiro());
    EXPECT_EQ(area->Text(), QStringLiteral("15"));

    // The same unit again changes nothing.
    ajustar({{"nudPunhoCistoVentral2E", "2,5"}});
    // The flag is cleared here too, so the paint does apply the settings; the typed 2,5 survives
    // because the unit did not change. A reset on every application would bring back 1,0.
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(cisto->Text(), QStringLiteral("2,5"));
}

TEST_F(FormPunhosTeste, FormularioRecemCriadoComoFoiConferido)
{
    // Runs on the form as built, before any control is set, since a change would show up against
    // the stored list.
    compararInventario(QStringLiteral("FormPunhos.txt"));
}
