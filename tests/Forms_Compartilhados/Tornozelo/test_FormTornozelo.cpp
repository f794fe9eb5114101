// The ankle and foot form through the exam test kit: the interlocks of each panel as tables of
// actions and expected states, on both sides and independently; the Kager message; the reset
// against the reset values and against a freshly built form; the unit switch; the side choice
// and the panels' reset states.

#include "Comum/Configuracoes.h"
#include "KitDeExame.h"
#include "Moldura/LadosDoFormulario.h"
#include "Tornozelo/Form_Tornozelo.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// Handed over by one case alone, the one that marks the normal fat pad after the bursitis; the
// reverse order passes no message. The accents are in a plain literal, so the text travels as the
// bytes of the source file.
const char *const kMensagemKager = "Você assinalou sinais de bursite retrocalcaniana. A gordura de Kager não pode estar normal.";

} // namespace

// Works in two steps: SetUp records which controls are enabled before a test acts, and
// verificarNosDoisLados expands a table written with "#" into one case per side, taking from that
// record what the untouched side must still show. A row thus checks both that a panel reacts and
// that its twin does not.
class FormTornozeloTeste : public KitDeExame<TFormTornozelo>
{
protected:
    // The same case on the right side and on the left: names carry "#" for the side's letter; the
    // other side keeps its reset state.
    void verificarNosDoisLados(const char *nome, const std::vector<std::pair<const char *, const char *>> &acoes,
                               const std::vector<std::tuple<const char *, int, int>> &esperado, const std::vector<const char *> &mensagens = {})
    {
        // Each side is built and checked as a case of its own, so a table of 1 action and 3 rows
        // gives two runs, each with 1 action and 6 expected states: 3 for the side under test and
        // 3 for the other.
        for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
            const Lado outro = lado == Lado::Direito ? Lado::Esquerdo : Lado::Direito;
            // Owns the text behind the pointers that nomeNoLado returns. nomeDoLado gives a
            // temporary, so its UTF-8 bytes must be kept somewhere until the check has run; that
            // is why this vector is declared before the case and lives until the end of the loop
            // body.
            std::vector<QByteArray> guardados;
            const auto nomeNoLado = [&](const char *n, Lado l) {
                guardados.push_back(nomeDoLado(n, l).toUtf8());
                return guardados.back().constData();
            };
            // Room for all the names at once, so that the stored arrays do not move while pointers
            // into them are in use. An action needs one name and an expected row at most three: 1
            // action and 3 rows need up to 10, and 4 * (1 + 3) + 4 gives 20.
            guardados.reserve(4 * (acoes.size() + esperado.size()) + 4);
            CasoDeInterlock caso{nome, {}, {}, mensagens};
            // The actions go to the side under test alone. Their order is kept and matters: many
            // tables first select one radio and then another to check what the second one undoes.
            for (const auto &[controle, valor] : acoes)
                caso.acoes.push_back({nomeNoLado(controle, lado), valor});
            // A row is the control, its mark and its enabled state, with 1 for yes and 0 for no.
            // The mark column holds -1 for combo boxes and number fields, which have no mark, and
            // for the other side's controls.
            for (const auto &[controle, marcado, habilitado] : esperado) {
                // The twin row added below takes its enabled state from the record made in SetUp,
                // except for the enthesophyte field, whose expected state is written out as 1.
                // That comparison goes through string_view so that it compares the characters and
                // not two pointers.
                caso.esperado.push_back({nomeNoLado(controle, lado), marcado, habilitado});
                // The other side's control stays as the reset left it.
                // clang-format off
                caso.esperado.push_back({nomeNoLado(controle, outro), -1, controle == std::string_view("nudTornozeloCalcaneoEntesofito#")
                                                                               ? 1
                                                                               : estadoInicial(nomeNoLado(controle, outro))});
                // clang-format on
            }
            // The case name is the same for both sides, so this trace is what tells in a failure
            // message which side was being checked.
            SCOPED_TRACE(lado == Lado::Direito ? "direito" : "esquerdo");
            // Must stay inside the loop: the names in the case point into guardados, which is
            // destroyed at the end of each pass.
            verificarInterlocks({caso});
        }
    }
    // Gives 1 or 0 as recorded, or -1 for a name that SetUp did not find in the form.
    int estadoInicial(const char *nome) { return m_inicial.value(QString::fromUtf8(nome), -1); }
    void SetUp() override
    {
        // The base class goes first, and the record is made before the test body performs any
        // action. Taken later, it would hold the effects of the test itself instead of the
        // starting state.
        KitDeExame::SetUp();
        // The search goes through all levels of children. Widgets without a name are skipped,
        // since they would share one empty key. isEnabled also counts the parents, so a control
        // inside a disabled container is recorded as 0.
        for (QWidget *w : form->findChildren<QWidget *>())
            if (!w->objectName().isEmpty())
                m_inicial.insert(w->objectName(), w->isEnabled() ? 1 : 0);
    }
    // Object name to enabled state, 1 or 0. Filled in SetUp and then just read; GoogleTest builds
    // a new fixture for each test, so nothing is carried from one test to the next.
    QHash<QString, int> m_inicial;
};

TEST_F(FormTornozeloTeste, InterlocksDosTendoes)
{
    // With no actions, a case checks the state in which the form starts.
    const std::vector<std::pair<const char *, const char *>> nada;
    // A tendon panel: each radio enables its own details only; a mark left in the
    // physiological box stays while it is disabled.
    verificarNosDoisLados("aspecto normal", nada,
                          {{"chbTornozeloTibialAnteriorLiqFisiologico#", 0, 1},
                           {"cbTornozeloTibialAnteriorLiquido#", -1, 0},
                           {"nudTornozeloTibialAnteriorLesaoParcial#1", -1, 0},
                           {"nudTornozeloTibialAnteriorLesaoParcial#3", -1, 0}});
    // The box is ticked before the radio is chosen, because afterwards it is disabled. The
    // expected 1, 0 says that the mark is kept although the box no longer answers.
    verificarNosDoisLados("tendinopatia sem rotura",
                          {{"chbTornozeloExtensorLongoDedosLiqFisiologico#", "1"}, {"rbTornozeloExtensorLongoDedosTendinopatia#", "1"}},
                          {{"chbTornozeloExtensorLongoDedosLiqFisiologico#", 1, 0},
                           {"cbTornozeloExtensorLongoDedosLiquido#", -1, 1},
                           {"nudTornozeloExtensorLongoDedosLesaoParcial#2", -1, 0}});
    // clang-format off
    verificarNosDoisLados("lesão parcial", {{"rbTornozeloFlexorLongoDedosLesaoParcial#", "1"}},
                          {{"chbTornozeloFlexorLongoDedosLiqFisiologico#", -1, 0}, {"cbTornozeloFlexorLongoDedosLiquido#", -1, 0},
                           {"nudTornozeloFlexorLongoDedosLesaoParcial#1", -1, 1}, {"nudTornozeloFlexorLongoDedosLesaoParcial#2", -1, 1},
                           {"nudTornozeloFlexorLongoDedosLesaoParcial#3", -1, 1}});
    // clang-format on
    verificarNosDoisLados(
        "de volta ao aspecto normal, a caixa marcada conta de novo",
        {{"chbTornozeloFibularlongoLiqFisiologico#", "1"}, {"rbTornozeloFibularLongoLesaoParcial#", "1"}, {"rbTornozeloFibularLongoNormal#", "1"}},
        {{"chbTornozeloFibularlongoLiqFisiologico#", 1, 1}, {"nudTornozeloFibularLongoLesaoParcial#1", -1, 0}});
    // The fibular curto's longitudinal tear enables its three boxes and nothing else of the panel;
    // any other radio disables them and keeps their marks.
    verificarNosDoisLados("lesão longitudinal",
                          {{"rbTornozeloFibularCurtoLesaoLongitudinal#", "1"}, {"chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmC#", "1"}},
                          {{"chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmC#", 1, 1},
                           {"chbTornozeloFibularCurtoLesaoLongitudinalComInsinuacaoDoFibularLongo#", 0, 1},
                           {"chbTornozeloFibularLongoLesaoLongitudinalComLiquidoPeritendineo#", 0, 1},
                           {"chbTornozeloFibularCurtoLiqFisiologico#", -1, 0},
                           {"cbTornozeloFibularCurtoLiquido#", -1, 0},
                           {"nudTornozeloFibularCurtoLesaoParcial#1", -1, 0}});
    // Each radio is tried from the longitudinal tear with one box ticked, so the disabling is a
    // real change. The ticked box must end as 1, 0 and the one never ticked as 0, 0. The radio's
    // name also serves as the case name, where its "#" is left as it is.
    for (const char *outro : {"rbTornozeloFibularCurtoNormal#", "rbTornozeloFibularCurtoTendinopatia#", "rbTornozeloFibularCurtoLesaoParcial#"})
        verificarNosDoisLados(outro,
                              {{"rbTornozeloFibularCurtoLesaoLongitudinal#", "1"},
                               {"chbTornozeloFibularLongoLesaoLongitudinalComLiquidoPeritendineo#", "1"},
                               {outro, "1"}},
                              {{"chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmC#", 0, 0},
                               {"chbTornozeloFibularLongoLesaoLongitudinalComLiquidoPeritendineo#", 1, 0}});
    // The calcaneal tendon: partial and complete tears; the enthesophyte field is always enabled.
    verificarNosDoisLados("calcâneo normal", nada,
                          {{"nudTornozeloCalcaneoLesaoParcial#1", -1, 0},
                           {"nudTornozeloCalcaneoLesaoCompleta#1", -1, 0},
                           {"nudTornozeloCalcaneoEntesofito#", -1, 1},
                           {"rbTornozeloCalcaneoEntesofito#", 0, 1}});
    // One field of each group is enough to tell the two tears apart: the partial tear must open
    // its own measurements and leave those of the complete tear closed.
    verificarNosDoisLados("calcâneo lesão parcial", {{"rbTornozeloCalcaneoLesaoParcial#", "1"}},
                          {{"nudTornozeloCalcaneoLesaoParcial#3", -1, 1}, {"nudTornozeloCalcaneoLesaoCompleta#2", -1, 0}});
    // clang-format off
    verificarNosDoisLados("calcâneo lesão completa", {{"rbTornozeloCalcaneoLesaoCompleta#", "1"}},
                          {{"nudTornozeloCalcaneoLesaoParcial#1", -1, 0}, {"nudTornozeloCalcaneoLesaoCompleta#1", -1, 1},
                           {"nudTornozeloCalcaneoLesaoCompleta#2", -1, 1}, {"nudTornozeloCalcaneoEntesofito#", -1, 1}});
    // clang-format on
    verificarNosDoisLados("calcâneo tendinopatia depois da lesão completa",
                          {{"rbTornozeloCalcaneoLesaoCompleta#", "1"}, {"rbTornozeloCalcaneoTendinopatia#", "1"}},
                          {{"nudTornozeloCalcaneoLesaoCompleta#1", -1, 0}, {"nudTornozeloCalcaneoLesaoParcial#2", -1, 0}});
    verificarNosDoisLados("osso navicular acessório", {{"chbTornozeloTibialPosteriorOssoNavicularAcessorio#", "1"}},
                          {{"cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#", -1, 1}});
    // Ticks and then clears the box. Since the type list is disabled from the start, clearing
    // alone would pass even if the box had no effect on it.
    verificarNosDoisLados("osso navicular acessório desmarcado",
                          {{"chbTornozeloTibialPosteriorOssoNavicularAcessorio#", "1"}, {"chbTornozeloTibialPosteriorOssoNavicularAcessorio#", "0"}},
                          {{"cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#", -1, 0}});
}

TEST_F(FormTornozeloTeste, InterlocksDosDemaisPaineis)
{
    const std::vector<std::pair<const char *, const char *>> nada;
    // The thickening control depends on the effusion: without fluid it is unmarked and disabled,
    // and the next case expects it to be enabled but still unmarked when fluid is present.
    verificarNosDoisLados("derrame ausente", nada,
                          {{"cbTornozeloDerrameArticularPresenteVolume#", -1, 0}, {"rbTornozeloEspessamentoSinovial#", 0, 0}});
    verificarNosDoisLados("derrame presente", {{"rbTornozeloDerrameArticularPresente#", "1"}},
                          {{"cbTornozeloDerrameArticularPresenteVolume#", -1, 1}, {"rbTornozeloEspessamentoSinovial#", 0, 1}});
    verificarNosDoisLados("rotura completa do fibulotalar", {{"rbTornozeloLesaoCompletaFibrotalarAnt#", "1"}},
                          {{"cbTornozeloLesaoCompletaFibrotalarAnt#", -1, 1}});
    // The complete tear comes first so that its list is enabled before the other radio has to
    // disable it. The normal option is already the starting choice, so selecting it alone would
    // change nothing.
    for (const char *r : {"rbTornozeloLigamentosNaoCitar#", "rbTornozeloLesaoParcialFibrotalarAnt#", "rbTornozeloLigamentosNormais#"})
        verificarNosDoisLados(r, {{"rbTornozeloLesaoCompletaFibrotalarAnt#", "1"}, {r, "1"}}, {{"cbTornozeloLesaoCompletaFibrotalarAnt#", -1, 0}});
    // clang-format off
    verificarNosDoisLados("cisto presente", {{"rbTornozeloCistoPresente#", "1"}},
                          {{"cbTornozeloCistoPresenteLocal#", -1, 1}, {"nudTornozeloCistoPresente#1", -1, 1}, {"nudTornozeloCistoPresente#2", -1, 1}});
    // clang-format on
    for (const char *r : {"rbTornozeloCistoNaoCitar#", "rbTornozeloCistoAusente#"})
        verificarNosDoisLados(r, {{"rbTornozeloCistoPresente#", "1"}, {r, "1"}},
                              {{"cbTornozeloCistoPresenteLocal#", -1, 0}, {"nudTornozeloCistoPresente#2", -1, 0}});
    // clang-format off
    verificarNosDoisLados("neuroma presente", {{"rbTornozeloNeuromaMortonPresente#", "1"}},
                          {{"cbTornozeloNeuromaMortonPresenteLocal#", -1, 1}, {"nudTornozeloNeuromaMortonPresente#1", -1, 1},
                           {"nudTornozeloNeuromaMortonPresente#3", -1, 1}});
    // clang-format on
    for (const char *r : {"rbTornozeloNeuromaMortonNaoCitar#", "rbTornozeloNeuromaMortonAusente#"})
        verificarNosDoisLados(r, {{"rbTornozeloNeuromaMortonPresente#", "1"}, {r, "1"}},
                              {{"cbTornozeloNeuromaMortonPresenteLocal#", -1, 0}, {"nudTornozeloNeuromaMortonPresente#2", -1, 0}});
    // The plantar fascia: fasciitis and fibromatosis each enable their own details only.
    const std::vector<std::tuple<const char *, int, int>> fibromatoseDesabilitada = {
        {"cbTornozeloFibromatoseLocal#", -1, 0}, {"nudTornozeloFibromatose1#", -1, 0}, {"nudTornozeloFibromatose3#", -1, 0}};
    // Starts from the rows that say the fibromatosis details are disabled and adds the fasciitis
    // field as enabled. The actions choose fibromatosis first, so those details were open and
    // fasciitis has to close them.
    auto fasceite = fibromatoseDesabilitada;
    fasceite.push_back({"nudTornozeloFasciaFasceite#1", -1, 1});
    verificarNosDoisLados("fasciíte", {{"rbTornozeloFibromatose#", "1"}, {"rbTornozeloFasciaFasceite#", "1"}}, fasceite);
    // clang-format off
    verificarNosDoisLados("fibromatose", {{"rbTornozeloFasciaFasceite#", "1"}, {"rbTornozeloFibromatose#", "1"}},
                          {{"nudTornozeloFasciaFasceite#1", -1, 0}, {"cbTornozeloFibromatoseLocal#", -1, 1}, {"nudTornozeloFibromatose1#", -1, 1},
                           {"nudTornozeloFibromatose2#", -1, 1}, {"nudTornozeloFibromatose3#", -1, 1}});
    // clang-format on
    for (const char *r : {"rbTornozeloFasciaPlantarNaoCitar#", "rbTornozeloFasciaPlantarNormal#"}) {
        // A new copy in each pass; the shared list is const, and the row added below does not pile
        // up from one radio to the next.
        auto esperado = fibromatoseDesabilitada;
        esperado.push_back({"nudTornozeloFasciaFasceite#1", -1, 0});
        verificarNosDoisLados(r, {{"rbTornozeloFibromatose#", "1"}, {r, "1"}}, esperado);
    }
    // The bursa turns Kager's fat pad to "não citar" silently; a normal fat pad beside fluid in the
    // bursa says why it cannot be and turns back.
    verificarNosDoisLados("bursite depois de Kager normal", {{"rbTornozeloGorduraKagerNormal#", "1"}, {"rbTornozeloBursiteRetrocalcaneana#", "1"}},
                          {{"rbTornozeloGorduraKagerNaoCitar#", 1, 1}, {"rbTornozeloGorduraKagerNormal#", 0, 1}});
    // The same two radios as the case above, in the opposite order. The final states are
    // identical, so the expected message is what distinguishes the two.
    verificarNosDoisLados("Kager normal com bursite", {{"rbTornozeloBursiteRetrocalcaneana#", "1"}, {"rbTornozeloGorduraKagerNormal#", "1"}},
                          {{"rbTornozeloGorduraKagerNaoCitar#", 1, 1}, {"rbTornozeloGorduraKagerNormal#", 0, 1}}, {kMensagemKager});
    // The counterpart without bursitis: the normal fat pad stays selected, which shows that it is
    // the bursitis, and not the radio itself, that turns the choice back.
    verificarNosDoisLados("Kager normal sem bursite", {{"rbTornozeloGorduraKagerNormal#", "1"}},
                          {{"rbTornozeloGorduraKagerNormal#", 1, 1}, {"rbTornozeloBursiteRetrocalcaneana#", 0, 1}});
}

TEST_F(FormTornozeloTeste, ReinicioDaOsValoresDeReinicio)
{
    // Taken before the form is touched, so it stands for a newly built form in the comparison
    // after the reset.
    const Fotografia nova = fotografar();
    mexerEmTudo();
    ajustar({{"rbUSTornozeloEsquerdo", "1"}, {"cbUsTornozeloSubtipo", "US do Pé"}, {"rbTornozeloFibularCurtoLesaoLongitudinalE", "1"}});
    // Guards the check that follows: if the changes had left no trace in the snapshot, the reset
    // would seem to work without doing anything. ASSERT stops the test here in that case.
    ASSERT_FALSE(diferencas(nova, fotografar()).isEmpty());
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
    // The reset values, read one by one.
    EXPECT_EQ(form->cbUsTornozeloSubtipo->currentText(), QStringLiteral("US do Tornozelo"));
    // The snapshot shows that the reset and a new form agree, not that their values are the
    // intended ones. From here on each value is compared with a literal, so an error common to
    // both would show.
    EXPECT_TRUE(controle<QRadioButton>("rbUSTornozeloBilateral")->isChecked());
    for (const char *l : {"D", "E"}) {
        // Puts the side letter wherever "#" stands, in the middle of a name or at its end. It
        // returns a byte array by value, so constData must be used within the same expression, as
        // the calls below do.
        const auto nome = [l](const char *n) { return QString::fromLatin1(n).replace(QLatin1Char('#'), QLatin1String(l)).toUtf8(); };
        for (const char *r :
             {"rbTornozeloDerrameArticularAusente#", "rbTornozeloTibialAnteriorNormal#", "rbTornozeloExtensorLongoHaluxNormal#",
              "rbTornozeloExtensorLongoDedosNormal#", "rbTornozeloTibialPosteriorNormal#", "rbTornozeloFlexorLongoHaluxNormal#",
              "rbTornozeloFlexorLongoDedosNormal#", "rbTornozeloFibularCurtoNormal#", "rbTornozeloFibularLongoNormal#", "rbTornozeloCalcaneoNormal#",
              "rbTornozeloLigamentosNormais#", "rbTornozeloFasciaPlantarNormal#", "rbTornozeloCistoAusente#", "rbTornozeloAusenciaDeBursite#",
              "rbTornozeloGorduraKagerNaoCitar#", "rbTornozeloNeuromaMortonNaoCitar#"})
            EXPECT_TRUE(controle<QRadioButton>(nome(r).constData())->isChecked()) << r << l;
        // Some of these names begin with "rb" although the controls are check boxes, so the type
        // asked for must be QCheckBox. The lower-case "l" in "Fibularlongo" belongs to the object
        // name, which Qt compares with case.
        for (const char *c :
             {"rbTornozeloEspessamentoSinovial#", "rbTornozeloCalcaneoEntesofito#", "chbTornozeloTibialPosteriorOssoNavicularAcessorio#",
              "chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmC#", "chbTornozeloFibularCurtoLesaoLongitudinalComInsinuacaoDoFibularLongo#",
              "chbTornozeloFibularLongoLesaoLongitudinalComLiquidoPeritendineo#", "chbTornozeloTibialAnteriorLiqFisiologico#",
              "chbTornozeloFibularlongoLiqFisiologico#", "chbTornozeloFlexorLongoDedosLiqFisiologico#"})
            EXPECT_FALSE(controle<QCheckBox>(nome(c).constData())->isChecked()) << c << l;
        EXPECT_FALSE(controle(nome("cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#").constData())->isEnabled());
        const std::pair<const char *, const char *> listas[] = {
            {"cbTornozeloDerrameArticularPresenteVolume#", "no recesso tibiotalar anterior"},
            {"cbTornozeloTibialAnteriorLiquido#", "com líquido peritendíneo"},
            {"cbTornozeloFibularLongoLiquido#", "com líquido peritendíneo"},
            {"cbTornozeloLesaoCompletaFibrotalarAnt#", "com líquido periligamentar"},
            {"cbTornozeloCistoPresenteLocal#", "face anterior do tornozelo"},
            {"cbTornozeloFibromatoseLocal#", "cavo plantar"},
            {"cbTornozeloNeuromaMortonPresenteLocal#", "I"},
            {"cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#", "tipo I"},
        };
        // The current text is read whether or not the list is enabled: the accessory navicular
        // type is disabled after the reset and still has to show "tipo I".
        for (const auto &[lista, texto] : listas)
            EXPECT_EQ(controle<QComboBox>(nome(lista).constData())->currentText(), QString::fromUtf8(texto)) << lista << l;
    }
    // Every measurement field reads "10" in red with the forms in millimetres; the enthesophyte
    // fields stay enabled.
    const QList<TCampoNumerico *> campos = form->findChildren<TCampoNumerico *>();
    // ASSERT and not EXPECT: with an empty list the loop below would check nothing and pass. The
    // count covers both sides, so adding or removing a measurement field means changing it here.
    ASSERT_EQ(campos.size(), 78);
    for (TCampoNumerico *c : campos) {
        EXPECT_EQ(c->Text(), QStringLiteral("10")) << c->objectName().toStdString();
        EXPECT_TRUE(c->intocado()) << c->objectName().toStdString();
        EXPECT_EQ(c->limiteMaximo(), 100.0);
        // Works in both directions: a field must be enabled if its name has this prefix and
        // disabled if it has not.
        EXPECT_EQ(c->isEnabled(), c->objectName().startsWith(QStringLiteral("nudTornozeloCalcaneoEntesofito"))) << c->objectName().toStdString();
    }
    // Panels: the effusion, the nine tendons and the bursa folded; the others unfolded.
    for (const char *l : {"D", "E"})
        for (int n = 1; n <= 16; ++n) {
            auto *p = controle<TCategoryPanel>(QStringLiteral("gb%1%2").arg(n).arg(QLatin1String(l)).toUtf8().constData());
            // The condition gives folded for panels 1 to 10 and 13, and unfolded for 11, 12, 14,
            // 15 and 16, on both sides.
            EXPECT_EQ(p->Collapsed(), n <= 10 || n == 13) << n << l;
        }
    EXPECT_EQ(form->ScrollBox->verticalScrollBar()->value(), 0);
}

TEST_F(FormTornozeloTeste, TrocaDeUnidadeELadosEPaineisFixos)
{
    using C = Configuracoes::Chave;
    auto *campo = controle<TCampoNumerico>("nudTornozeloFibromatose2E");
    // From millimetres to centimetres: decimal fields reading "1", unit labels, red; a typed
    // measurement is lost.
    EXPECT_TRUE(campo->ehInteiro());
    ajustar({{"nudTornozeloCalcaneoEntesofitoD", "35"}});
    definirGerais({{C::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // aplicado is cleared before each of the three FormPaint calls in this test. FormPaint is
    // called directly, so the unit change does not wait for a paint event.
    aplicado = false;
    form->FormPaint();
    EXPECT_FALSE(campo->ehInteiro());
    EXPECT_EQ(campo->singleStep(), 0.1);
    // The 35 typed in millimetres is not converted to 3,5: the field goes back to its starting
    // value, 10 mm written as 1,0 cm, with a decimal comma.
    EXPECT_EQ(controle<TCampoNumerico>("nudTornozeloCalcaneoEntesofitoD")->Text(), QStringLiteral("1,0"));
    EXPECT_TRUE(controle<TCampoNumerico>("nudTornozeloCalcaneoEntesofitoD")->intocado());
    QStringList rotulos;
    // Accepting both prefixes lets a label with the wrong unit reach the comparison instead of
    // being left out. The list also fixes the order in which the labels are found in the panel.
    for (QLabel *r : controle("gb10D")->findChildren<QLabel *>())
        if (r->text().startsWith(QStringLiteral("cm")) || r->text().startsWith(QStringLiteral("pol")))
            rotulos.append(r->text());
    EXPECT_EQ(rotulos,
              (QStringList{QStringLiteral("cm"), QStringLiteral("cm da inserção com"), QStringLiteral("cm de intervalo"), QStringLiteral("cm")}));
    // A paint without a unit change keeps what was typed.
    ajustar({{"nudTornozeloCalcaneoEntesofitoD", "3,5"}});
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(controle<TCampoNumerico>("nudTornozeloCalcaneoEntesofitoD")->Text(), QStringLiteral("3,5"));
    // Another unit text keeps the kind, writes its text into the labels and resets to 10.
    definirGerais({{C::UnidadeAUsarNosFormularios, QStringLiteral("pol")}});
    aplicado = false;
    form->FormPaint();
    EXPECT_FALSE(campo->ehInteiro());
    // Centimetres start at 1,0, but this unit starts at 10,0: the field keeps its decimals while
    // the number returns to ten.
    EXPECT_EQ(campo->Text(), QStringLiteral("10,0"));
    int comPol = 0;
    for (QLabel *r : form->findChildren<QLabel *>())
        comPol += r->text().startsWith(QStringLiteral("pol"));
    // Counts the labels of the whole form, both sides together, as each comparison adds 0 or 1.
    EXPECT_EQ(comPol, 32);

    // The side choice shows the columns; the right side stands in the groups named "...E".
    const auto visiveis = [this] {
        // isVisibleTo tells whether a group would be seen if the form were shown, so the result
        // does not depend on the window being open. The names come out in the order of this list,
        // which the expected lists must follow.
        QStringList r;
        for (const char *g : {"CategoryPanelGroupTituloE", "CategoryPanelGroupE", "CategoryPanelGroupTituloD", "CategoryPanelGroupD"})
            if (controle(g)->isVisibleTo(form.get()))
                r.append(QLatin1String(g));
        return r;
    };
    ajustar({{"rbUSTornozeloDireito", "1"}});
    EXPECT_EQ(visiveis(), (QStringList{QStringLiteral("CategoryPanelGroupTituloE"), QStringLiteral("CategoryPanelGroupE")}));
    EXPECT_EQ(controle<TCategoryPanelGroup>("CategoryPanelGroupTituloE")->primeiroPainel()->Caption(), QStringLiteral("TORNOZELO/PÉ DIREITO:"));
    EXPECT_EQ(controle<TCategoryPanelGroup>("CategoryPanelGroupTituloD")->primeiroPainel()->Caption(), QStringLiteral("TORNOZELO/PÉ ESQUERDO:"));
    // The letters cross here: the controls and the panel of the right side end in D, while the
    // group that contains them ends in E. Code that looks for a group by the side's letter would
    // get the opposite column.
    EXPECT_TRUE(controle("gb5D")->isAncestorOf(controle("rbTornozeloTibialPosteriorNormalD")));
    EXPECT_TRUE(controle("CategoryPanelGroupE")->isAncestorOf(controle("gb5D")));
    ajustar({{"rbUSTornozeloEsquerdo", "1"}});
    EXPECT_EQ(visiveis(), (QStringList{QStringLiteral("CategoryPanelGroupTituloD"), QStringLiteral("CategoryPanelGroupD")}));
    form->btnReiniciar->click();
    // The reset goes back to the bilateral choice, so both columns and their titles are visible
    // again.
    EXPECT_EQ(visiveis().size(), 4);

    // The title and side panels never fold; folding all folds the findings and scrolls up.
    for (const char *fixo : {"CategoryPanel1", "CategoryPanel2"}) {
        // Asks for the fold directly on the panel, so the refusal is checked in the panel itself
        // and not just in the button that folds them all.
        controle<TCategoryPanel>(fixo)->Collapse();
        EXPECT_FALSE(controle<TCategoryPanel>(fixo)->Collapsed()) << fixo;
    }
    EXPECT_EQ(controle<TCategoryPanel>("CategoryPanel1")->Caption(), QStringLiteral("Título do exame"));
    EXPECT_EQ(controle<TCategoryPanel>("CategoryPanel2")->Caption(), QStringLiteral("Lado examinado"));
    form->btnExpandirTodosPaineis->click();
    // gb3E is folded after the reset, so finding it open proves that the button acted. In the same
    // way gb16D, open until then, proves the folding below.
    EXPECT_FALSE(controle<TCategoryPanel>("gb3E")->Collapsed());
    form->btnFecharTodosPaineis->click();
    EXPECT_TRUE(controle<TCategoryPanel>("gb16D")->Collapsed());
    EXPECT_FALSE(controle<TCategoryPanel>("CategoryPanel1")->Collapsed());
    EXPECT_EQ(QStringList(TFormTornozelo::Subtipos()),
              (QStringList{QStringLiteral("US do Tornozelo"), QStringLiteral("US do Tornozelo e Pé"), QStringLiteral("US do Pé")}));
    // With free typing off, the choice is limited to the entries of the list.
    EXPECT_FALSE(form->cbUsTornozeloSubtipo->isEditable());
}
