// The shoulder form: its interlocks as a table of clicks and the states they leave, the reset
// against the values the exam lists (which differ from the freshly built form in the calcification
// lists), the panels, and the centimetre and millimetre switch. The side choice is checked with
// every paired joint's in ../Moldura/test_ExamesPorLado.cpp.

#include "Comum/Configuracoes.h"
#include "KitDeExame.h"
#include "Ombros/Form_Ombros.h"

// Binds the exam kit to the shoulder form; form, controle and ajustar come from the base, with the
// form already built when a test body starts.
class FormOmbrosTeste : public KitDeExame<TFormOmbros>
{
};

// A row holds its name, the clicks in order, and the states they leave as control, ticked,
// enabled, where 1 is yes, 0 is no and -1 means not checked. So
// {"chbSupraCitarMedidaCalcificacaoD", 1, 0} is a box still ticked but disabled. Order counts: the
// calcification size opens only after tendinopathy, then the intrasubstantial item, then its box.
// Going back to normal disables these controls but keeps the tick, so tendinopathy chosen again
// finds it as it was. The biceps thickening box differs: normal clears it, while a longitudinal
// tear only disables it.
TEST_F(FormOmbrosTeste, Interlocks)
{
    // clang-format off
    const std::vector<CasoDeInterlock> casos = {
        {"manguito normal",
         {{"chbTendaoSupraEspinhalNormalD", "1"}},
         {{"cbTendinopatiaSupraCalcificacoesD", -1, 0}, {"chbSupraCitarMedidaCalcificacaoD", 0, 0}, {"nudSupraMedidaCalcificacaoD", -1, 0},
          {"nudSupra1D", -1, 0}, {"lblSupraX1D", -1, 0}, {"nudSupra3D", -1, 0}, {"lblUnidadeSupraRoturaParcialD", -1, 0},
          {"cbSupraEspinhalRoturaParcialDTipo", -1, 0}, {"nudSupra5D", -1, 0}, {"lblUnidadeSupraIntervaloD", -1, 0},
          {"chbSupraRetracaoD", 1, 0}, {"chbSupraRetracaoMedidaD", 1, 0}, {"nudSupraRetracaoMedidaD", -1, 0},
          {"chbTendaoSupraEspinhalPeqCalcifD", 0, 1}}},
        {"tendinopatia: a lista de calcificações, sem medida enquanto não for intrasubstancial",
         {{"chbSupraEspinhalTendinopatiaD", "1"}},
         {{"cbTendinopatiaSupraCalcificacoesD", -1, 1}, {"chbSupraCitarMedidaCalcificacaoD", 0, 0}, {"nudSupra1D", -1, 0},
          {"nudSupra5D", -1, 0}, {"chbSupraRetracaoD", -1, 0}}},
        {"calcificação intrasubstancial medida",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSupraCitarMedidaCalcificacaoD", "1"}},
         {{"chbSupraCitarMedidaCalcificacaoD", 1, 1}, {"nudSupraMedidaCalcificacaoD", -1, 1}, {"lblUnidadeSupraCalcificacaoD", -1, 1}}},
        {"de volta ao normal: tudo desabilitado, a marca fica",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSupraCitarMedidaCalcificacaoD", "1"}, {"chbTendaoSupraEspinhalNormalD", "1"}},
         {{"cbTendinopatiaSupraCalcificacoesD", -1, 0}, {"chbSupraCitarMedidaCalcificacaoD", 1, 0}, {"nudSupraMedidaCalcificacaoD", -1, 0}}},
        {"e de novo tendinopatia: como estava",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSupraCitarMedidaCalcificacaoD", "1"}, {"chbTendaoSupraEspinhalNormalD", "1"}, {"chbSupraEspinhalTendinopatiaD", "1"}},
         {{"cbTendinopatiaSupraCalcificacoesD", -1, 1}, {"chbSupraCitarMedidaCalcificacaoD", 1, 1}, {"nudSupraMedidaCalcificacaoD", -1, 1}}},
        {"rotura parcial",
         {{"chbInfraEspinhalRoturaParcialD", "1"}},
         {{"nudInfra1D", -1, 1}, {"lblInfraX1D", -1, 1}, {"nudInfra2D", -1, 1}, {"lblInfraX2D", -1, 1}, {"nudInfra3D", -1, 1},
          {"lblUnidadeInfraRoturaParcialD", -1, 1}, {"cbInfraEspinhalRoturaParcialDTipo", -1, 1}, {"cbTendinopatiaInfraCalcificacoesD", -1, 0},
          {"nudInfra5D", -1, 0}, {"chbInfraRetracaoD", -1, 0}}},
        {"rotura completa com retração medida",
         {{"chbSubescapularRoturaCompletaD", "1"}},
         {{"nudSub5D", -1, 1}, {"lblUnidadeSubIntervaloD", -1, 1}, {"chbSubRetracaoD", 1, 1}, {"chbSubRetracaoMedidaD", 1, 1},
          {"nudSubRetracaoMedidaD", -1, 1}, {"lblUnidadeSubRetracaoD", -1, 1}, {"nudSub1D", -1, 0}, {"cbTendinopatiaSubCalcificacoesD", -1, 0}}},
        {"sem retração: nem \"de\" nem a medida",
         {{"chbSubescapularRoturaCompletaD", "1"}, {"chbSubRetracaoD", "0"}},
         {{"chbSubRetracaoMedidaD", 1, 0}, {"nudSubRetracaoMedidaD", -1, 0}, {"lblUnidadeSubRetracaoD", -1, 0}}},
        {"retração sem \"de\"",
         {{"chbSubescapularRoturaCompletaD", "1"}, {"chbSubRetracaoMedidaD", "0"}},
         {{"chbSubRetracaoMedidaD", 0, 1}, {"nudSubRetracaoMedidaD", -1, 0}}},
        {"bíceps normal desmarca o espessamento sinovial",
         {{"chbCabecaBicepsTendinopatiaD", "1"}, {"chbCabecaBicepsEspessamentoSinovialD", "1"}, {"chbTendaoCabecaBicepsNormalD", "1"}},
         {{"chbCabecaBicepsEspessamentoSinovialD", 0, 0}, {"nudBic1D", -1, 0}, {"nudBic5D", -1, 0}, {"chbBicRetracaoD", 0, 0},
          {"cbCabecaBicepsLuxacaoDTipo", -1, 0}}},
        {"bíceps com tendinopatia",
         {{"chbCabecaBicepsTendinopatiaD", "1"}},
         {{"chbCabecaBicepsEspessamentoSinovialD", 0, 1}, {"nudBic1D", -1, 0}, {"cbCabecaBicepsLuxacaoDTipo", -1, 0}}},
        {"rotura longitudinal não desmarca o espessamento",
         {{"chbCabecaBicepsTendinopatiaD", "1"}, {"chbCabecaBicepsEspessamentoSinovialD", "1"}, {"chbCabecaBicepsRoturaLongitudinalD", "1"}},
         {{"chbCabecaBicepsEspessamentoSinovialD", 1, 0}, {"nudBic1D", -1, 0}, {"nudBic5D", -1, 0}, {"chbBicRetracaoD", -1, 0}}},
        {"bíceps com rotura parcial",
         {{"chbCabecaBicepsRoturaParcialD", "1"}},
         {{"nudBic1D", -1, 1}, {"lblBicX1D", -1, 1}, {"nudBic3D", -1, 1}, {"lblUnidadeBicRoturaParcialD", -1, 1}, {"nudBic5D", -1, 0},
          {"chbCabecaBicepsEspessamentoSinovialD", -1, 0}}},
        {"bíceps com rotura completa: retração desmarcada",
         {{"chbCabecaBicepsRoturaCompletaD", "1"}},
         {{"nudBic5D", -1, 1}, {"lblUnidadeBicIntervaloD", -1, 1}, {"chbBicRetracaoD", 0, 1}, {"chbBicRetracaoMedidaD", 1, 0},
          {"nudBicRetracaoMedidaD", -1, 0}, {"nudBic1D", -1, 0}}},
        {"bíceps com rotura completa e retração",
         {{"chbCabecaBicepsRoturaCompletaD", "1"}, {"chbBicRetracaoD", "1"}},
         {{"chbBicRetracaoMedidaD", 1, 1}, {"nudBicRetracaoMedidaD", -1, 1}}},
        {"luxação",
         {{"chbCabecaBicepsLuxacaoD", "1"}},
         {{"cbCabecaBicepsLuxacaoDTipo", -1, 1}, {"nudBic1D", -1, 0}, {"nudBic5D", -1, 0}, {"chbCabecaBicepsEspessamentoSinovialD", -1, 0}}},
        {"líquido na bolsa",
         {{"chbBolsaSubacromialComLiquidoD", "1"}},
         {{"cbBolsaSubacromialLiquidoQuantidadeD", -1, 1}, {"chbBolsaSubacromialComEspessamentoSinovialD", -1, 1}}},
        {"bolsa sem líquido de novo",
         {{"chbBolsaSubacromialComLiquidoD", "1"}, {"chbBolsaSubacromialSemLiquidoD", "1"}},
         {{"cbBolsaSubacromialLiquidoQuantidadeD", -1, 0}, {"chbBolsaSubacromialComEspessamentoSinovialD", -1, 0}}},
        {"osteófitos acromioclaviculares",
         {{"chbArtAcromioclavicularOsteofitoseD", "1"}},
         {{"chbArtAcromioclavicularOsteofitoseDComEspessamentoCapsulosinovial", -1, 1}}},
        {"articulação normal de novo",
         {{"chbArtAcromioclavicularOsteofitoseD", "1"}, {"chbArtAcromioclavicularNormalD", "1"}},
         {{"chbArtAcromioclavicularOsteofitoseDComEspessamentoCapsulosinovial", -1, 0}}},
        {"o lado esquerdo tem as mesmas regras",
         {{"chbInfraEspinhalTendinopatiaE", "1"}, {"cbTendinopatiaInfraCalcificacoesE", "calcificação intrasubstancial"},
          {"chbInfraCitarMedidaCalcificacaoE", "1"}, {"chbCabecaBicepsLuxacaoE", "1"}, {"chbBolsaSubacromialComLiquidoE", "1"}},
         {{"nudInfraMedidaCalcificacaoE", -1, 1}, {"cbCabecaBicepsLuxacaoETipo", -1, 1}, {"cbBolsaSubacromialLiquidoQuantidadeE", -1, 1},
          {"nudInfraMedidaCalcificacaoD", -1, 0}, {"cbCabecaBicepsLuxacaoDTipo", -1, 0}}},
    };
    // clang-format on
    verificarInterlocks(casos);
}

TEST_F(FormOmbrosTeste, ReinicioDaOsValoresDaListaDoExame)
{
    mexerEmTudo();
    // The left side is chosen last, so that the bilateral choice found after the reset must come
    // from the reset.
    ajustar({{"rbUSOmbroEsquerdo", "1"}});
    form->btnReiniciar->click();
    EXPECT_TRUE(controle<QRadioButton>("rbUSOmbroBilateral")->isChecked());
    for (const char *l : {"D", "E"}) {
        SCOPED_TRACE(l);
        const QString L = QLatin1String(l);
        // Appends the side letter, so it serves only the names that end in D or E; where the
        // letter sits in the middle, the full name is built at the call. QAbstractButton covers
        // radio buttons and check boxes alike. The temporary bytes live until the whole expression
        // ends, so the pointer stays valid during the lookup.
        const auto marcado = [&](const QString &nome) { return controle<QAbstractButton>((nome + L).toUtf8().constData())->isChecked(); };
        const auto texto = [&](const QString &nome) { return controle<QComboBox>(nome.toUtf8().constData())->currentText(); };
        // The first eight are the normal choices, the other seven the retraction boxes.
        // chbBicRetracaoMedida is ticked although the biceps retraction itself is not, so ticking
        // that retraction later opens its measurement at once.
        for (const char *radio :
             {"chbTendaoSupraEspinhalNormal", "chbTendaoInfraEspinhalNormal", "chbTendaoSubescapularNormal", "chbTendaoCabecaBicepsNormal",
              "chbVentreSupraEspinhalNormal", "chbVentreInfraEspinhalNormal", "chbBolsaSubacromialSemLiquido", "chbArtAcromioclavicularNormal",
              "chbSupraRetracao", "chbInfraRetracao", "chbSubRetracao", "chbSupraRetracaoMedida", "chbInfraRetracaoMedida", "chbSubRetracaoMedida",
              "chbBicRetracaoMedida"})
            EXPECT_TRUE(marcado(QLatin1String(radio))) << radio;
        // chbBicRetracao belongs here and not above: after a reset the three cuff tendons start
        // with retraction ticked, the biceps without it.
        for (const char *caixa : {"chbBicRetracao", "chbCabecaBicepsLiquido", "chbTendaoSupraEspinhalPeqCalcif", "chbTendaoInfraEspinhalPeqCalcif",
                                  "chbTendaoSubPeqCalcif", "chbBolsaSubacromialComEspessamentoSinovial", "chbSupraCitarMedidaCalcificacao",
                                  "chbInfraCitarMedidaCalcificacao", "chbSubCitarMedidaCalcificacao", "chbCabecaBicepsEspessamentoSinovial"})
            EXPECT_FALSE(marcado(QLatin1String(caixa))) << caixa;
        EXPECT_FALSE(
            controle<QCheckBox>(("chbArtAcromioclavicularOsteofitose" + L + "ComEspessamentoCapsulosinovial").toUtf8().constData())->isChecked());
        // The calcification lists use the short tendon names and the tear types below the long
        // ones, hence two loops. "sem calcificações" is a choice of its own, not the first item of
        // the list, which is "não citar calcificações".
        for (const char *s : {"Supra", "Infra", "Sub"})
            EXPECT_EQ(texto(QStringLiteral("cbTendinopatia") + QLatin1String(s) + "Calcificacoes" + L), QStringLiteral("sem calcificações"));
        for (const char *s : {"SupraEspinhal", "InfraEspinhal", "Subescapular"})
            EXPECT_EQ(texto(QStringLiteral("cb") + QLatin1String(s) + "RoturaParcial" + L + "Tipo"), QStringLiteral("não citar tipo"));
        EXPECT_EQ(texto("cbCabecaBicepsLuxacao" + L + "Tipo"), QStringLiteral("medial"));
        EXPECT_EQ(texto("cbBolsaSubacromialLiquidoQuantidade" + L), QStringLiteral("não citar volume"));
    }
    // Every measurement holds the reset factor (millimetres: 10), red until edited.
    const QList<TCampoNumerico *> campos = form->findChildren<TCampoNumerico *>();
    // The exact count keeps the loop below from passing on an empty or short list. It fits six
    // fields for each of the three cuff tendons and five for the biceps, which has no
    // calcification size: 23 on a side, 46 on both. A new field changes the number.
    EXPECT_EQ(campos.size(), 46);
    for (TCampoNumerico *c : campos) {
        EXPECT_EQ(c->Text(), QStringLiteral("10")) << c->objectName().toStdString();
        EXPECT_TRUE(c->intocado()) << c->objectName().toStdString();
    }
    // The tendon panels open, the bellies, bursa and joint folded, on both sides.
    for (const char *p : {"gb1D", "gb3D", "gb5D", "gb6D", "gb1E", "gb3E", "gb5E", "gb6E"})
        EXPECT_FALSE(controle<TCategoryPanel>(p)->Collapsed()) << p;
    for (const char *p : {"gb2D", "gb4D", "gb7D", "gb8D", "gb2E", "gb4E", "gb7E", "gb8E"})
        EXPECT_TRUE(controle<TCategoryPanel>(p)->Collapsed()) << p;
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    // isHidden asks about the group's own state. isVisible would also be false while a parent is
    // not shown, and would then prove nothing about the comparison.
    EXPECT_TRUE(form->gbComparacao->isHidden());
}

TEST_F(FormOmbrosTeste, ReinicioSoDifereDoFormularioNovoNasListasDeCalcificacoes)
{
    // Taken before anything is touched, since this is the only record of the freshly built state.
    const Fotografia nova = fotografar();
    mexerEmTudo();
    form->btnReiniciar->click();
    const Fotografia reiniciada = fotografar();
    QStringList diferentes;
    // Walks the controls of the new form, so one missing after the reset counts as different. The
    // list comparison below also checks order, and the expected names stand in alphabetical order,
    // the order of this walk. A control that starts to differ from its reset value shows up here
    // by name.
    for (auto it = nova.cbegin(); it != nova.cend(); ++it)
        if (reiniciada.value(it.key()) != it.value())
            diferentes.append(it.key());
    // clang-format off
    EXPECT_EQ(diferentes, (QStringList{"cbTendinopatiaInfraCalcificacoesD", "cbTendinopatiaInfraCalcificacoesE", "cbTendinopatiaSubCalcificacoesD",
                                       "cbTendinopatiaSubCalcificacoesE", "cbTendinopatiaSupraCalcificacoesD", "cbTendinopatiaSupraCalcificacoesE"}));
    // clang-format on
    EXPECT_EQ(controle<QComboBox>("cbTendinopatiaSupraCalcificacoesD")->itemText(0), QStringLiteral("não citar calcificações"));
    // Shows which way the difference goes: the new form stands on the first item, while the reset
    // chooses "sem calcificações".
    EXPECT_TRUE(nova.value(QStringLiteral("cbTendinopatiaSupraCalcificacoesD")).endsWith(QStringLiteral("texto=não citar calcificações")));
    // A second round ends the same.
    mexerEmTudo();
    // Compared with the first reset and not with the new form, because the calcification lists
    // differ from the new form by design of the reset values.
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(reiniciada, fotografar()), QStringList());
}

TEST_F(FormOmbrosTeste, TrocaDeUnidade)
{
    // Millimetres at the first paint: whole numbers, "mm" labels.
    auto *campo = controle<TCampoNumerico>("nudSupra5D");
    EXPECT_TRUE(campo->ehInteiro());
    EXPECT_EQ(controle<QLabel>("lblUnidadeSupraIntervaloD")->text(), QStringLiteral("mm de intervalo"));
    EXPECT_EQ(controle<QLabel>("lblUnidadeBicRetracaoE")->text(), QStringLiteral("mm"));
    // Prepares what the change of unit must undo: a typed 33, and a "de" unticked on each side.
    // The complete tear comes first because it opens the interval field and the supraspinatus
    // retraction controls; with "de" unticked, the retraction measurement is disabled until the
    // switch.
    ajustar({{"chbSupraEspinhalRoturaCompletaD", "1"}, {"chbSupraRetracaoMedidaD", "0"}, {"chbBicRetracaoMedidaE", "0"}, {"nudSupra5D", "33"}});

    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // FormPaint applies the settings only while this flag is false. It was set by the first paint,
    // so without clearing it the new unit would go unnoticed.
    aplicado = false;
    form->FormPaint();
    EXPECT_FALSE(campo->ehInteiro());
    // The 33 is not converted to 3,3: a new unit puts the reset value back, 1,0 cm being the same
    // length as the earlier 10 mm. The comma is the decimal separator the form shows.
    EXPECT_EQ(campo->Text(), QStringLiteral("1,0"));
    EXPECT_TRUE(campo->intocado());
    EXPECT_EQ(controle<QLabel>("lblUnidadeSupraIntervaloD")->text(), QStringLiteral("cm de intervalo"));
    EXPECT_EQ(controle<QLabel>("lblUnidadeSupraCalcificacaoE")->text(), QStringLiteral("cm"));
    // Every "de" is ticked again, whatever the unit.
    EXPECT_TRUE(controle<QCheckBox>("chbSupraRetracaoMedidaD")->isChecked());
    // This box is ticked although the biceps retraction is not, so it is ticked while still
    // disabled; the two states are independent.
    EXPECT_TRUE(controle<QCheckBox>("chbBicRetracaoMedidaE")->isChecked());
    // Ticking "de" again has to run the interlocks as well. The complete tear and its retraction
    // are still chosen, so the measurement that was closed above must be open now.
    EXPECT_TRUE(controle("nudSupraRetracaoMedidaD")->isEnabled());

    // The same unit again changes nothing.
    ajustar({{"nudSupra5D", "2,5"}});
    // Cleared again so that FormPaint really goes through the settings. With the flag left set,
    // 2,5 would survive without proving that an equal unit keeps typed values.
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(campo->Text(), QStringLiteral("2,5"));
}

TEST_F(FormOmbrosTeste, FormularioRecemCriadoComoFoiConferido)
{
    // No click comes before this, because the inventory describes the form as built and a reset
    // would already change the six calcification lists.
    compararInventario(QStringLiteral("FormOmbros.txt"));
}
