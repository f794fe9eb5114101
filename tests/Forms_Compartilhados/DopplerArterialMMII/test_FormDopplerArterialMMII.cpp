// The lower-limb arterial Doppler form: its interlocks as a table (one finding per artery and leg,
// the site lists that open their sizes, the pseudoaneurysm-only boxes that follow each other), the
// side choice that clears every finding, the fibular boxes the settings hide, the panels and the
// reset against the reset values, the unit switch, and the inventory of the freshly built form.

#include "DopplerArterialMMII/ConfigDopplerArterialMMII_Secao.h"
#include "DopplerArterialMMII/Form_DopplerArterialMMII.h"
#include "KitDeExame.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/LadosDoFormulario.h"

// The tests share one fixture that looks controls up by object name, drives them with the kit's
// ajustar and reads back text, marks, enabled state and visibility. Settings reach the form along
// a second path: a value is stored, aplicado is cleared and FormPaint is called directly. Sides
// are told apart by the D or E in the control names, D for the right leg and E for the left, with
// one heading as an exception. Expected sizes are compared as displayed text, so they depend on
// the unit in force.
class FormDopplerArterialTeste : public KitDeExame<TFormDopplerArterialMMII>
{
protected:
    // Returns the field as displayed, so expected values carry the decimal comma in centimetres
    // ("2,0") and none in millimetres ("20").
    QString texto(const char *nome) { return controle<TCampoNumerico>(nome)->Text(); }
    QString lista(const char *nome) { return controle<QComboBox>(nome)->currentText(); }
    // Looking up QAbstractButton lets the same helper serve check boxes and radio buttons.
    bool marcada(const char *nome) { return controle<QAbstractButton>(nome)->isChecked(); }
    TCategoryPanel *painel(const char *nome) { return controle<TCategoryPanel>(nome); }
    // Changes one setting and makes the open form take it up. The global is passed by reference
    // because gravar writes the section from the globals. A failed ASSERT here leaves only this
    // helper: the form is then not repainted, while the global keeps its new value and the calling
    // test goes on.
    void aplicar(QString &global, const QString &valor)
    {
        // Must come before gravar, which would otherwise write the old value to the settings file.
        global = valor;
        ASSERT_TRUE(Secao_ConfiguracoesDopplerArterial().gravar());
        // Cleared before each direct FormPaint call in these tests, so that the handler applies
        // the settings again instead of treating them as already applied.
        aplicado = false;
        form->FormPaint();
    }
};

// Each row holds a description, the steps in order, and the expected controls as name, checked
// state and, where given, enabled state. A -1 leaves the checked state out, as for number fields
// and labels. Step order matters: marking stenosis and then occlusion of the left popliteal leaves
// only the occlusion, while the right popliteal stenosis stays at 1.
TEST_F(FormDopplerArterialTeste, Interlocks)
{
    // clang-format off
    verificarInterlocks({
        {"estenose e depois oclusão da mesma artéria: só a oclusão fica",
         {{"chbDopplerArterialEstenoseComumD", "1"}, {"chbDopplerArterialOclusaoComumD", "1"}},
         {{"chbDopplerArterialOclusaoComumD", 1}, {"chbDopplerArterialEstenoseComumD", 0}, {"chbDopplerArterialPosEstenoseComumD", 0}}},
        {"pós-estenótico tira estenose e oclusão da mesma artéria",
         {{"chbDopplerArterialEstenoseFibularE", "1"}, {"chbDopplerArterialPosEstenoseFibularE", "1"}},
         {{"chbDopplerArterialPosEstenoseFibularE", 1}, {"chbDopplerArterialEstenoseFibularE", 0}, {"chbDopplerArterialOclusaoFibularE", 0}}},
        {"a mesma artéria do outro lado e outras artérias ficam",
         {{"chbDopplerArterialEstenosePopliteaD", "1"}, {"chbDopplerArterialEstenosePopliteaE", "1"}, {"chbDopplerArterialOclusaoTibAntD", "1"},
          {"chbDopplerArterialOclusaoPopliteaE", "1"}},
         {{"chbDopplerArterialEstenosePopliteaD", 1}, {"chbDopplerArterialOclusaoTibAntD", 1}, {"chbDopplerArterialEstenosePopliteaE", 0},
          {"chbDopplerArterialOclusaoPopliteaE", 1}}},
        {"desmarcar não mexe nas outras",
         {{"chbDopplerArterialEstenoseSupD", "1"}, {"chbDopplerArterialEstenoseSupD", "0"}},
         {{"chbDopplerArterialEstenoseSupD", 0}, {"chbDopplerArterialPosEstenoseSupD", 0}, {"chbDopplerArterialOclusaoSupD", 0}}},
        {"local do aneurisma: trombo, medidas e rótulos habilitados",
         {{"cbDopplerArtAneurismaD", "poplítea"}},
         {{"chbAneurismaTromboD", 0, 1}, {"nudAneurismaD1", -1, 1}, {"nudAneurismaD2", -1, 1}, {"lblAneurismaD1", -1, 1}, {"lblAneurismaD2", -1, 1},
          {"lblUnidadeAneurismaD", -1, 1}, {"chbAneurismaTromboE", 0, 0}, {"nudAneurismaE1", -1, 0}}},
        {"local digitado também abre as medidas",
         {{"cbDopplerArtAneurismaE", "ilíaca comum"}},
         {{"chbAneurismaTromboE", -1, 1}, {"nudAneurismaE2", -1, 1}}},
        {"\"não citar\" de novo: tudo desabilitado, o trombo marcado fica",
         {{"cbDopplerArtAneurismaD", "poplítea"}, {"chbAneurismaTromboD", "1"}, {"cbDopplerArtAneurismaD", "não citar"}},
         {{"chbAneurismaTromboD", 1, 0}, {"nudAneurismaD1", -1, 0}, {"lblUnidadeAneurismaD", -1, 0}}},
        {"local do pseudoaneurisma: as três medidas e os cinco rótulos",
         {{"cbDopplerArtPseudoAneurismaE", "femoral comum"}},
         {{"nudPseudoAneurismaE1", -1, 1}, {"nudPseudoAneurismaE2", -1, 1}, {"nudPseudoAneurismaEColo", -1, 1}, {"lblPseudoAneurismaE1", -1, 1},
          {"lblPseudoAneurismaE2", -1, 1}, {"lblUnidadePseudoAneurismaE", -1, 1}, {"lblUnidadePseudoAneurismaEColo", -1, 1},
          {"lblPseudoAneurismaEColo", -1, 1}, {"nudPseudoAneurismaDColo", -1, 0}, {"chbCitarSoPseudoAneurismaE", 0, 1}}},
        {"só pseudoaneurisma à direita marca a esquerda",
         {{"chbCitarSoPseudoAneurismaD", "1"}},
         {{"chbCitarSoPseudoAneurismaD", 1}, {"chbCitarSoPseudoAneurismaE", 1}}},
        {"desmarcada à esquerda, desmarca a direita",
         {{"chbCitarSoPseudoAneurismaD", "1"}, {"chbCitarSoPseudoAneurismaE", "0"}},
         {{"chbCitarSoPseudoAneurismaD", 0}, {"chbCitarSoPseudoAneurismaE", 0}}},
    });
    // clang-format on
}

// Findings are set on both legs, along with a typed site, a size and the comparison text, so that
// the side choice has something of each kind to clear.
TEST_F(FormDopplerArterialTeste, LadoExaminadoLimpaOsAchados)
{
    auto *colunaE = controle("AdvPanelGroupE");
    // This heading ends in D but is expected to vanish together with the E column, so its suffix
    // does not tell its side.
    auto *tituloE = controle("CategoryPanelGroupTituloD");
    // clang-format off
    ajustar({{"chbDopplerArterialPlacasDifusas", "1"}, {"chbDopplerArterialEstenoseComumE", "1"}, {"chbDopplerArterialOclusaoTibPostD", "1"},
             {"cbDopplerArtAneurismaD", "poplítea"}, {"chbAneurismaTromboD", "1"}, {"nudAneurismaD1", "44"},
             {"cbDopplerArtPseudoAneurismaE", "texto digitado"}, {"chbCitarSoPseudoAneurismaE", "1"}, {"rbAlterado", "1"}});
    // clang-format on
    form->edtDescricaoAlteracoes->setPlainText(QStringLiteral("piora"));
    // Choosing the right leg clears that leg's findings too, not just those of the side being
    // hidden; the marked right posterior tibial occlusion shows it.
    ajustar({{"rbDopplerArterialMID", "1"}});
    for (const char *c : {"chbDopplerArterialPlacasDifusas", "chbDopplerArterialEstenoseComumE", "chbDopplerArterialOclusaoTibPostD",
                          "chbAneurismaTromboD", "chbCitarSoPseudoAneurismaE", "chbCitarSoPseudoAneurismaD"})
        EXPECT_FALSE(marcada(c)) << c;
    EXPECT_EQ(lista("cbDopplerArtAneurismaD"), QStringLiteral("não citar"));
    // Text typed by hand is dropped in the same way as a site picked from the list.
    EXPECT_EQ(lista("cbDopplerArtPseudoAneurismaE"), QStringLiteral("não citar"));
    // The 44 entered above goes back to the starting 20, and the field is disabled again because
    // its site is back to "não citar".
    EXPECT_EQ(texto("nudAneurismaD1"), QStringLiteral("20"));
    EXPECT_FALSE(controle("nudAneurismaD1")->isEnabled());
    // isVisibleTo asks whether the panel would show if the form were shown, so the check does not
    // depend on the form being on screen.
    EXPECT_FALSE(colunaE->isVisibleTo(form.get()));
    EXPECT_FALSE(tituloE->isVisibleTo(form.get()));
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    EXPECT_TRUE(form->edtDescricaoAlteracoes->toPlainText().isEmpty());
    // The clearing must spare the side button that set it off, otherwise the choice would undo
    // itself.
    EXPECT_TRUE(marcada("rbDopplerArterialMID"));
    ajustar({{"rbDopplerArterialMIE", "1"}});
    EXPECT_TRUE(colunaE->isVisibleTo(form.get()));
    EXPECT_FALSE(controle("AdvPanelGroupD")->isVisibleTo(form.get()));
    ajustar({{"rbDopplerArterialMMII", "1"}});
    // Going back to both legs must restore the columns hidden by either single-leg choice.
    EXPECT_TRUE(colunaE->isVisibleTo(form.get()) && controle("AdvPanelGroupD")->isVisibleTo(form.get()));
}

// Hiding a box is not enough: a mark left on an invisible fibular box would be a finding the user
// could neither see nor remove.
TEST_F(FormDopplerArterialTeste, SemFibularAsCaixasSomemEPerdemOAchado)
{
    // One mark on each leg, in different kinds of finding, so that the unmarking below is a real
    // change.
    ajustar({{"chbDopplerArterialOclusaoFibularD", "1"}, {"chbDopplerArterialEstenoseFibularE", "1"}});
    aplicar(CitarArtFibular, QStringLiteral("false"));
    for (const char *c : {"chbDopplerArterialEstenoseFibularD", "chbDopplerArterialPosEstenoseFibularD", "chbDopplerArterialOclusaoFibularD",
                          "chbDopplerArterialEstenoseFibularE", "chbDopplerArterialPosEstenoseFibularE", "chbDopplerArterialOclusaoFibularE"}) {
        EXPECT_FALSE(marcada(c)) << c;
        EXPECT_FALSE(controle(c)->isVisibleTo(form.get())) << c;
    }
    // A reset keeps them hidden; the settings back on show them again.
    form->btnReiniciar->click();
    EXPECT_FALSE(controle("chbDopplerArterialOclusaoFibularD")->isVisibleTo(form.get()));
    // The anterior tibial box is the control case: the setting hides the fibular boxes and leaves
    // the other arteries alone.
    EXPECT_TRUE(controle("chbDopplerArterialOclusaoTibAntD")->isVisibleTo(form.get()));
    aplicar(CitarArtFibular, QStringLiteral("true"));
    EXPECT_TRUE(controle("chbDopplerArterialOclusaoFibularD")->isVisibleTo(form.get()));
}

TEST_F(FormDopplerArterialTeste, ReinicioDaOsValoresDeReinicio)
{
    // Taken before anything is touched, so that the state after the reset can be compared with
    // that of a new form.
    const Fotografia nova = fotografar();
    mexerEmTudo();
    form->btnReiniciar->click();
    // An empty list means no difference. This alone would also pass if the new form and the reset
    // shared the same wrong value, hence the literal values checked below.
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());

    // The reset values, control by control.
    EXPECT_TRUE(marcada("rbDopplerArterialMMII"));
    EXPECT_FALSE(marcada("chbDopplerArterialPlacasDifusas"));
    for (const char *c : {"chbDopplerArterialEstenoseComumD", "chbDopplerArterialPosEstenoseTibAntE", "chbDopplerArterialOclusaoFibularD",
                          "chbAneurismaTromboD", "chbAneurismaTromboE", "chbCitarSoPseudoAneurismaD", "chbCitarSoPseudoAneurismaE"})
        EXPECT_FALSE(marcada(c)) << c;
    for (const char *l : {"cbDopplerArtAneurismaD", "cbDopplerArtAneurismaE", "cbDopplerArtPseudoAneurismaD", "cbDopplerArtPseudoAneurismaE"})
        EXPECT_EQ(lista(l), QStringLiteral("não citar")) << l;
    // The two site lists differ on purpose of this check: "poplítea" and "femoral profunda" appear
    // only for aneurysms, "ilíaca externa" only for pseudoaneurysms. Order counts as well.
    EXPECT_EQ(itens(controle<QComboBox>("cbDopplerArtAneurismaE")),
              (QStringList{"não citar", "poplítea", "femoral comum", "femoral superficial", "femoral profunda"}));
    EXPECT_EQ(itens(controle<QComboBox>("cbDopplerArtPseudoAneurismaD")),
              (QStringList{"não citar", "femoral comum", "femoral superficial", "ilíaca externa"}));
    // Millimetres, the default unit: 2 x 10, 3 x 10, 0.5 x 10, all untouched (red).
    // clang-format off
    const std::pair<const char *, const char *> numeros[] = {{"nudAneurismaD1", "20"}, {"nudAneurismaE2", "30"}, {"nudPseudoAneurismaD1", "20"},
                                                             {"nudPseudoAneurismaE2", "30"}, {"nudPseudoAneurismaDColo", "5"},
                                                             {"nudPseudoAneurismaEColo", "5"}};
    // clang-format on
    for (const auto &[nome, valor] : numeros) {
        EXPECT_EQ(texto(nome), QLatin1String(valor)) << nome;
        // The number alone is not enough: the field must also count as not yet touched by the
        // user, even though mexerEmTudo ran before.
        EXPECT_TRUE(controle<TCampoNumerico>(nome)->intocado()) << nome;
        // The sizes are closed because every site list is at "não citar".
        EXPECT_FALSE(controle(nome)->isEnabled()) << nome;
    }
    // The three finding panels open, aneurysm and pseudoaneurysm folded, on both sides.
    for (const char *p : {"gbEstenoseD", "gbPosEstenoseE", "gbOclusaoD"})
        EXPECT_FALSE(painel(p)->Collapsed()) << p;
    for (const char *p : {"gbAneurismaD", "gbAneurismaE", "gbPseudoaneurismaD", "gbPseudoaneurismaE"})
        EXPECT_TRUE(painel(p)->Collapsed()) << p;
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    // Computed from the current day, 180 days back, so the expected value moves with the day of
    // the run.
    EXPECT_EQ(form->dtpExameAnterior->date(), QDate::currentDate().addDays(-180));
    // isHidden reads the panel's own hidden flag, so it does not become true merely because the
    // form is not shown.
    EXPECT_TRUE(form->gbComparacao->isHidden());
    // Neither the side nor the wall panel folds.
    painel("CategoryPanel1")->Collapse();
    // The collapse is requested from code, so the panel itself has to refuse it.
    EXPECT_FALSE(painel("CategoryPanel1")->Collapsed());
}

// The unit is changed on an open form, first to centimetres, then back to millimetres, then to a
// unit with no conversion of its own. The order matters, since each stage starts from the unit
// left by the previous one.
TEST_F(FormDopplerArterialTeste, TrocaDeUnidade)
{
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    aplicado = false;
    form->FormPaint();
    // clang-format off
    const std::pair<const char *, const char *> emCm[] = {{"nudAneurismaD1", "2,0"}, {"nudAneurismaE2", "3,0"}, {"nudPseudoAneurismaDColo", "0,5"},
                                                          {"nudPseudoAneurismaE1", "2,0"}};
    // clang-format on
    for (const auto &[nome, valor] : emCm) {
        // The millimetre starting values divided by ten: 20 becomes "2,0", 30 becomes "3,0" and 5
        // becomes "0,5".
        EXPECT_EQ(texto(nome), QLatin1String(valor)) << nome;
        // Rewriting the value for the new unit must not count as an edit by the user.
        EXPECT_TRUE(controle<TCampoNumerico>(nome)->intocado()) << nome;
        EXPECT_FALSE(controle<TCampoNumerico>(nome)->ehInteiro()) << nome;
        // One step is 0.1 cm, that is 1 mm.
        EXPECT_DOUBLE_EQ(controle<TCampoNumerico>(nome)->singleStep(), 0.1) << nome;
        // Up to 100 mm, that is 10,0 cm.
        EXPECT_DOUBLE_EQ(controle<TCampoNumerico>(nome)->limiteMaximo(), 10.0) << nome;
    }
    for (const char *u : {"lblUnidadeAneurismaD", "lblUnidadeAneurismaE", "lblUnidadePseudoAneurismaD", "lblUnidadePseudoAneurismaDColo",
                          "lblUnidadePseudoAneurismaE", "lblUnidadePseudoAneurismaEColo"})
        EXPECT_EQ(controle<QLabel>(u)->text(), QStringLiteral("cm")) << u;

    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("mm")}});
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(texto("nudPseudoAneurismaEColo"), QStringLiteral("5"));
    // Coming back to millimetres must also restore the whole-number kind, not just the text.
    EXPECT_TRUE(controle<TCampoNumerico>("nudPseudoAneurismaEColo")->ehInteiro());
    EXPECT_EQ(controle<QLabel>("lblUnidadePseudoAneurismaEColo")->text(), QStringLiteral("mm"));
    // The same unit again changes nothing.
    ajustar({{"nudAneurismaD1", "7"}});
    aplicado = false;
    form->FormPaint();
    // A typed 7 survives a repaint with the unit unchanged, so applying the settings again does
    // not by itself overwrite what the user entered.
    EXPECT_EQ(texto("nudAneurismaD1"), QStringLiteral("7"));
    // Another unit: kind and step stay, the label shows it, the millimetre factor.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("pol")}});
    aplicado = false;
    form->FormPaint();
    // The 7 typed earlier is replaced by the starting 20 rather than converted: a change of unit
    // sets the sizes back to their starting values.
    EXPECT_EQ(texto("nudAneurismaD1"), QStringLiteral("20"));
    EXPECT_TRUE(controle<TCampoNumerico>("nudAneurismaD1")->ehInteiro());
    EXPECT_EQ(controle<QLabel>("lblUnidadeAneurismaD")->text(), QStringLiteral("pol"));
}

// Compares the untouched form with the stored inventory, so a deliberate change to its controls
// has to be carried into that text file as well.
TEST_F(FormDopplerArterialTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormDopplerArterialMMII.txt"));
}
