// The lower-limb venous Doppler form: its interlocks as a table, the side choice that clears the
// findings, the thrombosis-only mode and the panels, the reset against the reset values (and the
// controls the reset leaves alone), the unit switch, the word form and calibre sites the settings
// give, and the inventory of the freshly built form.

#include "DopplerVenosoMMII/ConfigDopplerVenosoMMII_Secao.h"
#include "DopplerVenosoMMII/Form_DopplerVenosoMMII.h"
#include "KitDeExame.h"
#include "Moldura/CampoNumerico.h"

// Fixture for the examination form. The short readers fetch a control by name and return its text,
// choice or state, so the tests can be written as tables of names and expected values. Tests that
// change a setting go through the same path: store the value, clear the aplicado flag and call
// FormPaint, after which the controls are read again.
class FormDopplerVenosoTeste : public KitDeExame<TFormDopplerVenosoMMII>
{
protected:
    // Returns the text as displayed, so expected decimals are written with a comma, such as "0,5".
    QString texto(const char *nome) { return controle<TCampoNumerico>(nome)->Text(); }
    QString lista(const char *nome) { return controle<QComboBox>(nome)->currentText(); }
    // Works for check boxes and radio buttons alike, since both derive from QAbstractButton.
    bool marcada(const char *nome) { return controle<QAbstractButton>(nome)->isChecked(); }
    TCategoryPanel *painel(const char *nome) { return controle<TCategoryPanel>(nome); }
    // Changes one setting and makes the form take it up. The order matters: the global is set, the
    // section is written to the file, and only then is the form painted with the flag cleared. It
    // returns void because ASSERT_TRUE needs that; a failed write leaves this helper early, but
    // the calling test goes on.
    void aplicar(QString &global, const QString &valor)
    {
        global = valor;
        ASSERT_TRUE(Secao_ConfiguracoesDopplerVenoso().gravar());
        // The form already exists when this runs, so the flag is cleared to have FormPaint apply
        // the settings again.
        aplicado = false;
        form->FormPaint();
    }
};

// Each row has a description, the steps in the order they are made, and the expected controls. In
// an expected entry the first number is the ticked state and the second the enabled state, with -1
// where the ticked state is not compared. So {"chbTrmboflebiteSafenaMagnaD", 0, 0} means unticked
// and disabled, and {"Label1", -1, 1} means enabled only. Step order counts: in the first row
// thrombophlebitis is ticked and unticked before reflux, since while ticked it disables the reflux
// box.
TEST_F(FormDopplerVenosoTeste, Interlocks)
{
    // clang-format off
    verificarInterlocks({
        {"refluxo da magna: extensão tradicional habilitada, tromboflebite desmarcada e desabilitada",
         {{"chbTrmboflebiteSafenaMagnaD", "1"}, {"chbTrmboflebiteSafenaMagnaD", "0"}, {"chbRefluxoSafMagnaD", "1"}},
         {{"Label1", -1, 1}, {"Label190", -1, 1}, {"cbRefluxoSafMagnaOrigemTradicionalD", 1, 1}, {"cbRefluxoSafMagnaOrigemD", -1, 1},
          {"cbRefluxoSafMagnaOrigemCmD", 0, 1}, {"nudRefluxoSafMagnaOrigemCmD", -1, 0}, {"Label2", -1, 0}, {"cbRefluxoSafMagnaOrigemAcimaAbaixoD", -1, 0},
          {"cbRefluxoSafMagnaOrigemReferenciaD", -1, 0}, {"cbRefluxoSafMagnaTerminoD", -1, 1}, {"chbTrmboflebiteSafenaMagnaD", 0, 0}}},
        {"sem refluxo: toda a extensão desabilitada, tromboflebite habilitada",
         {{"chbRefluxoSafMagnaE", "1"}, {"chbRefluxoSafMagnaE", "0"}},
         {{"Label4", -1, 0}, {"Label6", -1, 0}, {"cbRefluxoSafMagnaOrigemTradicionalE", 1, 0}, {"cbRefluxoSafMagnaOrigemE", -1, 0},
          {"cbRefluxoSafMagnaTerminoCmE", -1, 0}, {"cbRefluxoSafMagnaTerminoE", -1, 0}, {"chbTrmboflebiteSafenaMagnaE", -1, 1}}},
        {"caixa de centímetros: a tradicional desmarcada, distância e referências habilitadas",
         {{"chbRefluxoSafMagnaD", "1"}, {"cbRefluxoSafMagnaTerminoCmD", "1"}},
         {{"cbRefluxoSafMagnaTerminoTradicionalD", 0, 1}, {"cbRefluxoSafMagnaTerminoD", -1, 0}, {"nudRefluxoSafMagnaTerminoCmD", -1, 1},
          {"Label3", -1, 1}, {"cbRefluxoSafMagnaTerminoAcimaAbaixoD", -1, 1}, {"cbRefluxoSafMagnaTerminoReferenciaD", -1, 1},
          {"cbRefluxoSafMagnaOrigemTradicionalD", 1, 1}}},
        {"clicar a caixa marcada de um par a deixa marcada",
         {{"chbRefluxoSafMagnaD", "1"}, {"cbRefluxoSafMagnaOrigemCmD", "1"}, {"cbRefluxoSafMagnaOrigemCmD", "0"},
          {"cbRefluxoSafMagnaTerminoTradicionalD", "0"}},
         {{"cbRefluxoSafMagnaOrigemCmD", 1, 1}, {"cbRefluxoSafMagnaOrigemTradicionalD", 0, 1}, {"cbRefluxoSafMagnaTerminoTradicionalD", 1, 1},
          {"cbRefluxoSafMagnaTerminoCmD", 0, 1}}},
        {"safena magna ausente: refluxo, calibres e tromboflebite desmarcados e desabilitados",
         {{"chbRefluxoSafMagnaD", "1"}, {"chbSafMagnaDAusente", "1"}},
         {{"chbRefluxoSafMagnaD", 0, 0}, {"chbIncluirCalibresSafMagnaDb", 0, 0}, {"chbTrmboflebiteSafenaMagnaD", 0, 0},
          {"nudCalibreSafMagnaD1b", -1, 0}, {"Label192b", -1, 0}, {"Label386b", -1, 0}, {"cbRefluxoSafMagnaOrigemD", -1, 0}}},
        {"calibres de novo: \"ausente\" desmarcada, os três habilitados",
         {{"chbSafMagnaEAusente", "1"}, {"chbIncluirCalibresSafMagnaE", "1"}},
         {{"chbSafMagnaEAusente", 0, 1}, {"chbIncluirCalibresSafMagnaE", 1, 1}, {"chbRefluxoSafMagnaE", 0, 1},
          {"chbTrmboflebiteSafenaMagnaE", 0, 1}, {"nudCalibreSafMagnaE4", -1, 1}, {"Label387", -1, 1}}},
        {"tromboflebite da magna com refluxo marcado: o refluxo sai e fica desabilitado",
         {{"chbRefluxoSafMagnaD", "1"}, {"chbTrmboflebiteSafenaMagnaD", "1"}},
         {{"chbRefluxoSafMagnaD", 0, 0}, {"chbTrmboflebiteSafenaMagnaD", 1, 1}}},
        {"tromboflebite da magna desmarcada: refluxo habilitado de novo",
         {{"chbTrmboflebiteSafenaMagnaD", "1"}, {"chbTrmboflebiteSafenaMagnaD", "0"}},
         {{"chbRefluxoSafMagnaD", 0, 1}}},
        {"refluxo e tromboflebite da parva se excluem",
         {{"chbRefluxoSafParvaE", "1"}},
         {{"chbTrmboflebiteSafenaParvaE", 0, 0}}},
        {"tromboflebite da parva",
         {{"chbTrmboflebiteSafenaParvaD", "1"}},
         {{"chbRefluxoSafParvaD", 0, 0}}},
        {"calibres da magna desmarcados",
         {{"chbIncluirCalibresSafMagnaDb", "0"}},
         {{"nudCalibreSafMagnaD1b", -1, 0}, {"nudCalibreSafMagnaD4b", -1, 0}, {"Label193b", -1, 0}, {"Label194b", -1, 0}, {"chbSafMagnaDAusente", 0, 1}}},
        {"calibre da parva",
         {{"chbIncluirCalibresSafParvaE", "1"}},
         {{"nudCalibreSafParvaE", -1, 1}, {"Label502", -1, 1}, {"nudCalibreSafParvaD", -1, 0}, {"Label499", -1, 0}}},
        {"perfurante citada: a linha se habilita, o calibre só depois de citado",
         {{"cbPerf2DFace", "face medial"}},
         {{"cbPerf2DLocal", -1, 1}, {"Label201", -1, 1}, {"nudPerf2DDist", -1, 1}, {"Label202", -1, 1}, {"nudPerf2DRef", -1, 1},
          {"chbCitarCalibrePerf2D", 0, 1}, {"cbCitarCalibrePerf2D", -1, 0}, {"Label485", -1, 0}, {"cbPerf1DLocal", -1, 0}}},
        {"calibre citado",
         {{"cbPerf3EFace", "face anterior"}, {"chbCitarCalibrePerf3E", "1"}},
         {{"cbCitarCalibrePerf3E", -1, 1}, {"Label495", -1, 1}}},
        {"face de volta a \"não citar\": linha e calibre desabilitados",
         {{"cbPerf1EFace", "face medial"}, {"chbCitarCalibrePerf1E", "1"}, {"cbPerf1EFace", "não citar"}},
         {{"cbPerf1ELocal", -1, 0}, {"Label213", -1, 0}, {"chbCitarCalibrePerf1E", 1, 0}, {"cbCitarCalibrePerf1E", -1, 0}, {"Label493", -1, 0}}},
    });
    // clang-format on
}

// Choosing a side clears the findings of both limbs, including the limb that stays on screen.
// Findings are therefore set on the left and on the right before the right limb is chosen.
TEST_F(FormDopplerVenosoTeste, LadoExaminadoLimpaOsAchados)
{
    auto *colunaE = controle("AdvPanelGroupE");
    // The object names run opposite to the side they title: CategoryPanelGroupTituloE carries the
    // right limb's heading, as its text further down confirms, and CategoryPanelGroupTituloD is
    // the one hidden with the left column. The variables are named after the limb, not after the
    // object.
    auto *tituloE = controle("CategoryPanelGroupTituloD");
    auto *tituloD = controle("CategoryPanelGroupTituloE");
    // clang-format off
    ajustar({{"chbTromboPopliteaE", "1"}, {"cbPerf1EFace", "face medial"}, {"chbTromboFemComumD", "1"}, {"chbDopplerVenosoDecubitoOrtostase", "1"},
             {"chbDopplerVenosoAvaliarSomenteTVP", "1"}, {"rbAlterado", "1"}});
    // clang-format on
    form->edtDescricaoAlteracoes->setPlainText(QStringLiteral("piora"));
    // The previous step left left-sided, right-sided and method choices ticked, so one click here
    // has to clear all three kinds.
    ajustar({{"rbDopplerVenosoMID", "1"}});
    EXPECT_FALSE(marcada("chbTromboPopliteaE"));
    EXPECT_FALSE(marcada("chbTromboFemComumD"));
    EXPECT_FALSE(marcada("chbDopplerVenosoDecubitoOrtostase"));
    EXPECT_EQ(lista("cbPerf1EFace"), QStringLiteral("não citar"));
    // Clearing the face has to run its interlock as well: with "não citar" chosen again, the rest
    // of the perforator's row is disabled.
    EXPECT_FALSE(controle("cbPerf1ELocal")->isEnabled());
    // isVisibleTo tells whether the control would be visible if the form were, so the check does
    // not need the form on screen.
    EXPECT_FALSE(colunaE->isVisibleTo(form.get()));
    EXPECT_FALSE(tituloE->isVisibleTo(form.get()));
    EXPECT_TRUE(tituloD->isVisibleTo(form.get()));
    EXPECT_EQ(controle<QAbstractButton>("CategoryPanelGroupTituloE_Painel_Cabecalho")->text(), QStringLiteral("MEMBRO INFERIOR DIREITO:"));
    // The comparison's choices go back too; the side and the thrombosis-only mode stay.
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    EXPECT_TRUE(form->edtDescricaoAlteracoes->toPlainText().isEmpty());
    EXPECT_TRUE(marcada("rbDopplerVenosoMID"));
    EXPECT_TRUE(marcada("chbDopplerVenosoAvaliarSomenteTVP"));
    // Going back to both limbs has to show the left column again; hiding it is not permanent.
    ajustar({{"rbDopplerVenosoMMII", "1"}});
    EXPECT_TRUE(colunaE->isVisibleTo(form.get()));
}

// The mode both disables and folds the superficial panels, while the deep ones open. The test
// follows it through switching on, "expand all", switching off and the reset, because the panels
// end up in different states after the last two.
TEST_F(FormDopplerVenosoTeste, PesquisaDeTVPDesligaOSistemaSuperficial)
{
    // clang-format off
    const char *superficiais[] = {"gbRefluxoSuperfD", "gbTromboflebiteSafenasE", "gbJuncaoSafenoPopliteaD", "gbCalibreMagnaDb", "gbCalibreMagnaE",
                                  "gbCalibreParvaE", "gbVaricosidadesInsuficientesD", "gbVeiasReticularesE", "gbPerfurantesD"};
    // clang-format on
    // As built: the deep panels, the thrombophlebitis and the small-saphenous calibre folded.
    for (const char *p : {"gbRefluxoProfundasD", "gbTromboProfundasE", "gbTromboflebiteSafenasD", "gbCalibreParvaE"})
        EXPECT_TRUE(painel(p)->Collapsed()) << p;
    // These panels start open, so finding them folded later is an effect of the mode.
    // gbTromboflebiteSafenasD and gbCalibreParvaE, checked just above, start folded.
    for (const char *p : {"gbRefluxoSuperfE", "gbJuncaoSafenoPopliteaD", "gbCalibreMagnaDb", "gbVaricosidadesInsuficientesE", "gbVeiasReticularesD",
                          "gbPerfurantesE"})
        EXPECT_FALSE(painel(p)->Collapsed()) << p;

    // The reflux box is ticked before the mode goes on, so that the test can tell whether
    // disabling a panel also loses what was entered in it.
    ajustar({{"chbRefluxoSafMagnaD", "1"}, {"chbDopplerVenosoAvaliarSomenteTVP", "1"}});
    for (const char *p : superficiais) {
        EXPECT_FALSE(painel(p)->isEnabled()) << p;
        EXPECT_TRUE(painel(p)->Collapsed()) << p;
    }
    // The deep panels were folded when the form was built, so the mode itself has to open them.
    for (const char *p : {"gbRefluxoProfundasD", "gbTromboProfundasD", "gbRefluxoProfundasE", "gbTromboProfundasE"})
        EXPECT_FALSE(painel(p)->Collapsed()) << p;
    // The values stay; "expand all" leaves the superficial panels folded.
    EXPECT_TRUE(marcada("chbRefluxoSafMagnaD"));
    // The button opens the panels that are in use but must skip the disabled ones; otherwise it
    // would undo the folding done by the mode.
    form->btnExpandirTodosPaineis->click();
    for (const char *p : superficiais)
        EXPECT_TRUE(painel(p)->Collapsed()) << p;
    EXPECT_FALSE(painel("gbRefluxoProfundasE")->Collapsed());

    ajustar({{"chbDopplerVenosoAvaliarSomenteTVP", "0"}});
    for (const char *p : superficiais) {
        EXPECT_TRUE(painel(p)->isEnabled()) << p;
        // Switching the mode off opens the superficial panels instead of restoring how they were:
        // gbCalibreParvaE was folded in the new form and is open here.
        EXPECT_FALSE(painel(p)->Collapsed()) << p;
    }
    // The deep panels go the other way and fold again, as in the new form.
    EXPECT_TRUE(painel("gbTromboProfundasD")->Collapsed());

    // The reset switches the mode off and gives the panels their reset states.
    ajustar({{"chbDopplerVenosoAvaliarSomenteTVP", "1"}});
    // The reset is made with the mode on. Unlike unticking the box, it gives each panel its own
    // state: superficial reflux open, but the small-saphenous calibre and the deep reflux folded.
    form->btnReiniciar->click();
    EXPECT_FALSE(marcada("chbDopplerVenosoAvaliarSomenteTVP"));
    EXPECT_TRUE(painel("gbRefluxoSuperfD")->isEnabled());
    EXPECT_FALSE(painel("gbRefluxoSuperfD")->Collapsed());
    EXPECT_TRUE(painel("gbCalibreParvaD")->Collapsed());
    EXPECT_TRUE(painel("gbRefluxoProfundasD")->Collapsed());
    // "Lado examinado" and "Metodologia" never fold.
    painel("CategoryPanel1")->Collapse();
    // Collapse is called directly on the panel, so the refusal to fold has to be in the panel's
    // own behaviour and not just in its heading.
    painel("CategoryPanel2")->Collapse();
    EXPECT_FALSE(painel("CategoryPanel1")->Collapsed());
    EXPECT_FALSE(painel("CategoryPanel2")->Collapsed());
}

// Takes a snapshot of the new form, changes everything, resets, and compares. The controls that
// the reset leaves alone are taken out of both snapshots first; explicit values follow, because a
// comparison with the new form alone would miss a default that changed in both places.
TEST_F(FormDopplerVenosoTeste, ReinicioDaOsValoresDeReinicio)
{
    // Taken before anything is touched, so it stands for the state the reset should return to.
    const Fotografia nova = fotografar();
    mexerEmTudo();
    form->btnReiniciar->click();
    // Not const, because the exempt controls are removed from it further down.
    Fotografia depois = fotografar();
    // The origin lists and the centimetre boxes are not reset: a chosen centimetre mode leaves both
    // boxes of its pair ticked.
    // clang-format off
    const QStringList naoReiniciados = {"cbRefluxoSafMagnaOrigemD", "cbRefluxoSafMagnaOrigemE", "cbRefluxoSafMagnaOrigemCmD", "cbRefluxoSafMagnaOrigemCmE",
                                        "cbRefluxoSafMagnaTerminoCmD", "cbRefluxoSafMagnaTerminoCmE"};
    // clang-format on
    for (const QString &n : naoReiniciados)
        EXPECT_NE(depois.value(n), nova.value(n)) << n.toStdString();
    // The origin list accepts typed text, and the text put there by mexerEmTudo is still present
    // after the reset.
    EXPECT_EQ(lista("cbRefluxoSafMagnaOrigemD"), QStringLiteral("texto digitado"));
    // The reset ticks the traditional box without unticking the centimetre one, so the pair that
    // normally excludes itself ends with both ticked. Code that reads the pair after a reset can
    // meet this state.
    EXPECT_TRUE(marcada("cbRefluxoSafMagnaOrigemCmE") && marcada("cbRefluxoSafMagnaOrigemTradicionalE"));
    // A copy, so that the same keys can be removed from both sides; a key left in only one of them
    // could show up as a difference.
    Fotografia semOsMantidos = nova;
    for (const QString &n : naoReiniciados) {
        semOsMantidos.remove(n);
        depois.remove(n);
    }
    // An empty list of differences means that each control outside the exemptions has its initial
    // state again. Comparing with an empty list, rather than testing for emptiness, makes a
    // failure print the names concerned.
    EXPECT_EQ(diferencas(semOsMantidos, depois), QStringList());

    // The reset values, control by control.
    EXPECT_TRUE(marcada("rbDopplerVenosoMMII"));
    EXPECT_FALSE(marcada("chbDopplerVenosoAvaliarSomenteTVP"));
    EXPECT_FALSE(marcada("chbDopplerVenosoDecubitoOrtostase"));
    for (const char *c : {"chbRefluxoFemComumD", "chbTromboSolearesE", "chbTrmboflebiteSafenaParvaD", "chbRefluxoSafParvaE",
                          "chbIncluirCalibresSafParvaD", "chbCitarCalibrePerf2E", "chbSafMagnaDAusente", "chbSafMagnaEAusente"})
        EXPECT_FALSE(marcada(c)) << c;
    for (const char *c : {"chbIncluirCalibresSafMagnaDb", "chbIncluirCalibresSafMagnaE", "cbRefluxoSafMagnaOrigemTradicionalD",
                          "cbRefluxoSafMagnaTerminoTradicionalE"})
        EXPECT_TRUE(marcada(c)) << c;
    // clang-format off
    const std::pair<const char *, const char *> listas[] = {
        {"cbPerf1DFace", "não citar"}, {"cbVaricosidadesEFace", "não citar"}, {"gbVeiasReticularesDFace", "não citar"},
        {"cbJuncaoSafenoPopliteaE", "não citar"}, {"cbVaricosidadesDLocal", "da perna"}, {"gbVeiasReticularesElocal", "da perna"},
        {"nudPerf3ERef", "do solo"}, {"cbPerf2DLocal", "perna"}, {"cbRefluxoSafParvaELocal", "em toda sua extensão."},
        {"cbRefluxoSafMagnaTerminoD", "o terço distal da perna"}, {"cbRefluxoSafMagnaOrigemAcimaAbaixoE", "acima"},
        {"cbRefluxoSafMagnaOrigemReferenciaD", "da linha interarticular do joelho"}, {"cbRefluxoSafMagnaTerminoReferenciaE", "da linha interarticular do joelho"}};
    // clang-format on
    for (const auto &[nome, valor] : listas)
        EXPECT_EQ(lista(nome), QString::fromUtf8(valor)) << nome;
    EXPECT_EQ(controle<QComboBox>("cbJuncaoSafenoPopliteaD")->currentIndex(), 0);
    // clang-format off
    const std::pair<const char *, const char *> numeros[] = {
        {"nudCalibreSafMagnaD1b", "5"}, {"nudCalibreSafMagnaD2b", "4"}, {"nudCalibreSafMagnaE3", "3"}, {"nudCalibreSafMagnaE4", "3"},
        {"nudCalibreSafParvaD", "5"}, {"cbCitarCalibrePerf1E", "4"}, {"nudRefluxoSafMagnaOrigemCmD", "10"}, {"nudRefluxoSafMagnaTerminoCmE", "10"},
        {"nudPerf2DDist", "20"}};
    // clang-format on
    for (const auto &[nome, valor] : numeros) {
        EXPECT_EQ(texto(nome), QLatin1String(valor)) << nome;
        // The fields were changed before the reset, so this also shows that a value put back by
        // the reset counts as untouched and not as something the user entered.
        EXPECT_TRUE(controle<TCampoNumerico>(nome)->intocado()) << nome;
    }
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    // The date follows the day on which the test runs: on 30 June of a common year, 180 days back
    // gives 1 January.
    EXPECT_EQ(form->dtpExameAnterior->date(), QDate::currentDate().addDays(-180));
    // isHidden reports the panel's own hidden state, so it holds whether or not the form is on
    // screen.
    EXPECT_TRUE(form->gbComparacao->isHidden());
}

// Goes from the initial unit to centimetres, then to millimetres, then applies millimetres again.
// A change of unit loads the defaults for the new unit instead of converting what is in the
// fields, while applying the same unit leaves the fields alone.
TEST_F(FormDopplerVenosoTeste, TrocaDeUnidade)
{
    // The general setting has to be stored before the flag is cleared and the form painted, as the
    // paint is what brings the new unit into the controls.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    aplicado = false;
    form->FormPaint();
    // clang-format off
    const std::pair<const char *, const char *> emCm[] = {
        {"nudCalibreSafMagnaD1b", "0,5"}, {"nudCalibreSafMagnaE2", "0,4"}, {"nudCalibreSafMagnaD3b", "0,3"}, {"nudCalibreSafMagnaE4", "0,3"},
        {"nudCalibreSafParvaE", "0,5"}, {"cbCitarCalibrePerf3D", "0,4"}, {"nudRefluxoSafMagnaOrigemCmE", "10"}, {"nudPerf1DDist", "20"}};
    // clang-format on
    for (const auto &[nome, valor] : emCm) {
        // Calibres show a tenth of their millimetre default: 5 becomes "0,5", 4 becomes "0,4" and
        // 3 becomes "0,3". The distances "10" and "20" stay the same, as they are not calibres and
        // do not follow the unit setting.
        EXPECT_EQ(texto(nome), QLatin1String(valor)) << nome;
        // The new default was put in by the form, so the field still counts as untouched.
        EXPECT_TRUE(controle<TCampoNumerico>(nome)->intocado()) << nome;
    }
    // A calibre needs a decimal place in centimetres, so its field stops being an integer one; the
    // distance fields checked below remain integers.
    EXPECT_FALSE(controle<TCampoNumerico>("nudCalibreSafMagnaD1b")->ehInteiro());
    EXPECT_DOUBLE_EQ(controle<TCampoNumerico>("cbCitarCalibrePerf2E")->singleStep(), 0.1);
    EXPECT_TRUE(controle<TCampoNumerico>("nudPerf1DDist")->ehInteiro());
    // A perforator's calibre from 0.2 to 15 mm: in centimetres of one decimal, from 0,1 (above
    // zero) to 1,5.
    EXPECT_DOUBLE_EQ(controle<TCampoNumerico>("cbCitarCalibrePerf2E")->limiteMinimo(), 0.1);
    // The upper limit is a plain division, 15 / 10 = 1.5. The lower one would be 0.2 / 10 = 0.02,
    // which shows as 0,0 with one decimal, and so it becomes the smallest step above zero.
    EXPECT_DOUBLE_EQ(controle<TCampoNumerico>("cbCitarCalibrePerf2E")->limiteMaximo(), 1.5);
    EXPECT_TRUE(controle<TCampoNumerico>("nudRefluxoSafMagnaTerminoCmD")->ehInteiro());
    for (const char *u : {"Label191b", "Label386b", "Label206", "Label388", "Label499", "Label502", "Label484", "Label485", "Label487", "Label493",
                          "Label494", "Label495"})
        EXPECT_EQ(controle<QLabel>(u)->text(), QStringLiteral("cm")) << u;
    // This label belongs to the reflux distance, which reads "cm" under either unit, so it is
    // checked apart from the calibre labels above.
    EXPECT_EQ(controle<QLabel>("Label2")->text(), QStringLiteral("cm"));

    // Typed by the user as 0,7 cm, which would be 7 mm if converted. After the switch the field is
    // expected to show "5", the millimetre default, so the typed value is dropped.
    ajustar({{"nudCalibreSafMagnaD1b", "0,7"}});
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("mm")}});
    aplicado = false;
    form->FormPaint();
    // clang-format off
    const std::pair<const char *, const char *> emMm[] = {
        {"nudCalibreSafMagnaD1b", "5"}, {"nudCalibreSafMagnaE2", "4"}, {"nudCalibreSafMagnaD3b", "3"}, {"nudCalibreSafMagnaE4", "3"},
        {"nudCalibreSafParvaD", "5"}, {"cbCitarCalibrePerf1E", "4"}, {"nudRefluxoSafMagnaOrigemCmE", "10"}, {"nudPerf3EDist", "20"}};
    // clang-format on
    for (const auto &[nome, valor] : emMm)
        EXPECT_EQ(texto(nome), QLatin1String(valor)) << nome;
    EXPECT_TRUE(controle<TCampoNumerico>("nudCalibreSafMagnaD1b")->ehInteiro());
    // The field was edited before the switch and is untouched again after it, in keeping with its
    // value having been replaced by a default.
    EXPECT_TRUE(controle<TCampoNumerico>("nudCalibreSafMagnaD1b")->intocado());
    // This label is the site's caption, next to the unit label checked below it. Only the unit
    // label may change with the setting.
    EXPECT_EQ(controle<QLabel>("Label385b")->text(), QStringLiteral("perna distal"));
    EXPECT_EQ(controle<QLabel>("Label386b")->text(), QStringLiteral("mm"));
    // The same unit again changes nothing.
    ajustar({{"nudCalibreSafMagnaD1b", "7"}});
    // The flag is cleared once more so that the paint really applies the settings; without this
    // step, the 7 surviving would say nothing about a repeated unit.
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(texto("nudCalibreSafMagnaD1b"), QStringLiteral("7"));
}

// Two settings are followed through the lists and captions. The word form changes the items of the
// lists and also a choice already made from them; the site option changes the captions and shows
// the fourth calibre. The steps build on each other, so a later check may rely on what an earlier
// option left behind.
TEST_F(FormDopplerVenosoTeste, FormaDaCrossaESitiosDosCalibres)
{
    // As the default settings leave it: "crossa", three sites.
    EXPECT_EQ(lista("cbRefluxoSafMagnaOrigemD"), QStringLiteral("a crossa"));
    // The item and the current text are checked separately, since changing a list's item does not
    // by itself guarantee the text shown in its edit.
    EXPECT_EQ(controle<QComboBox>("cbRefluxoSafMagnaOrigemE")->itemText(0), QStringLiteral("a crossa"));
    EXPECT_EQ(controle<QComboBox>("cbRefluxoSafMagnaTerminoReferenciaD")->itemText(0), QStringLiteral("da crossa"));
    EXPECT_EQ(controle<QLabel>("Label192b")->text(), QStringLiteral("crossa"));
    // The leading spaces are part of the caption and of the comparison.
    EXPECT_EQ(controle<QLabel>("Label193b")->text(), QStringLiteral("   coxa distal"));
    EXPECT_EQ(controle<QLabel>("Label211")->text(), QStringLiteral("perna distal"));
    // With the default option 1 the fourth site is hidden on both limbs: field, caption and unit
    // label alike.
    for (const char *n : {"nudCalibreSafMagnaD4b", "Label385b", "Label386b", "nudCalibreSafMagnaE4", "Label387", "Label388"})
        EXPECT_FALSE(controle(n)->isVisibleTo(form.get())) << n;

    ajustar({{"cbRefluxoSafMagnaOrigemReferenciaE", ""}, {"cbRefluxoSafMagnaTerminoReferenciaD", "da crossa"}});
    // The list set to "da crossa" just above must follow to "da croça", while a list standing on
    // the knee line must keep its choice: only the word is replaced, not the selection.
    aplicar(ConfigVenosoCrossa, QStringLiteral("croça"));
    EXPECT_EQ(lista("cbRefluxoSafMagnaOrigemD"), QStringLiteral("a croça"));
    EXPECT_EQ(controle<QComboBox>("cbRefluxoSafMagnaOrigemD")->itemText(0), QStringLiteral("a croça"));
    EXPECT_EQ(lista("cbRefluxoSafMagnaOrigemReferenciaE"), QStringLiteral("da croça"));
    EXPECT_EQ(lista("cbRefluxoSafMagnaTerminoReferenciaD"), QStringLiteral("da croça"));
    // This choice does not contain the word, so it stays as it was.
    EXPECT_EQ(lista("cbRefluxoSafMagnaOrigemReferenciaD"), QStringLiteral("da linha interarticular do joelho"));
    EXPECT_EQ(controle<QComboBox>("cbRefluxoSafMagnaTerminoReferenciaE")->itemText(0), QStringLiteral("da croça"));
    EXPECT_EQ(controle<QLabel>("Label207")->text(), QStringLiteral("croça"));
    // The reset keeps the word form of the lists.
    form->btnReiniciar->click();
    // The reset gives the lists their initial choices, but must not bring the default spelling
    // "crossa" back while the setting says "croça".
    EXPECT_EQ(controle<QComboBox>("cbRefluxoSafMagnaOrigemReferenciaD")->itemText(0), QStringLiteral("da croça"));
    EXPECT_EQ(lista("cbRefluxoSafMagnaOrigemE"), QStringLiteral("a croça"));

    // Option 3 renames the sites and brings in the fourth one. The captions are checked on
    // different labels, some of the right limb and some of the left, because each limb has its own
    // set.
    aplicar(MedidasSafenaOpcao, QStringLiteral("3"));
    EXPECT_EQ(controle<QLabel>("Label198b")->text(), QStringLiteral("          joelho"));
    EXPECT_EQ(controle<QLabel>("Label208")->text(), QStringLiteral("coxa proximal"));
    EXPECT_EQ(controle<QLabel>("Label387")->text(), QStringLiteral("perna distal"));
    for (const char *n : {"nudCalibreSafMagnaD4b", "Label385b", "Label386b", "nudCalibreSafMagnaE4", "Label387", "Label388"})
        EXPECT_TRUE(controle(n)->isVisibleTo(form.get())) << n;
    aplicar(MedidasSafenaOpcao, QStringLiteral("2"));
    // Coming from option 3, the same label changes from "joelho" to "perna proximal", so the
    // captions are written again at each change and not only when the form is built.
    EXPECT_EQ(controle<QLabel>("Label198b")->text(), QStringLiteral("perna proximal"));
    EXPECT_EQ(controle<QLabel>("Label193b")->text(), QStringLiteral("   coxa distal"));
    // Any other value leaves the captions and the fourth site as they are.
    aplicar(MedidasSafenaOpcao, QStringLiteral("7"));
    // "perna proximal" is what option 2 left, so the value 7 neither falls back to option 1 nor
    // clears anything. The result of an unknown value therefore depends on the option applied
    // before it.
    EXPECT_EQ(controle<QLabel>("Label198b")->text(), QStringLiteral("perna proximal"));
    EXPECT_TRUE(controle("nudCalibreSafMagnaE4")->isVisibleTo(form.get()));
}

// Compares the new form, before any test step touches it, with the stored inventory. An intended
// change to a control or its default has to be made in that text file too.
TEST_F(FormDopplerVenosoTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormDopplerVenosoMMII.txt"));
}
