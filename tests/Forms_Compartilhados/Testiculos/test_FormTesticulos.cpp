// The scrotal form through the exam test kit: the interlocks of each panel as tables of actions and
// expected states, run on each side while the other side keeps its reset state; the calibre boxes
// that always agree; the normal box's guard; the reset against the reset values and against a
// freshly built form; the unit switch; the columns and panels.

#include "Comum/Configuracoes.h"
#include "KitDeExame.h"
#include "Testiculos/Form_Testiculos.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// One interlock case with "#" for the side's letter in every name.
struct CasoDoLado {
    // Goes into the trace with the side appended, so a failure reads as "criptorquidia habilita a
    // posição e desmarca o normal (esquerdo)".
    const char *nome;
    // Control and value pairs, applied from first to last on one form, so a later action meets
    // what the earlier ones left. "1" ticks a box or picks a radio button, "0" unticks, and the
    // same control may appear twice in one case.
    std::vector<std::pair<const char *, const char *>> acoes;
    // A checked value other than -1 is allowed just for check boxes and radio buttons, since the
    // check casts the widget to QAbstractButton. Lists, labels and number fields must carry -1
    // there and be tested through the enabled value alone.
    std::vector<std::tuple<const char *, int, int>> esperado; // control, checked, enabled (-1: not checked)
};

// Every control a case may touch, whose state on the other side must stay as the reset left it.
// clang-format off
const char *const kControlesDoLado[] = {
    "rbTest#LiqNormal", "rbTest#Hidrocele", "cbTest#HidroceleGrau", "cbAspectoHidrocele#", "chbTest#Normal", "chbTest#Doppler",
    "cbTipoDeVascularizacaoTestcular#", "chbTest#Heterogeneo", "chbTest#Microlitiase", "chbTest#Criptorquidia", "cbTest#CriptorquidiaLocal",
    "chbTest#Nodulo", "cbTest#NoduloEstrutura", "nudTest#Nodulo1", "chbTest#DopplerNodulo", "nudTest#DopplerNoduloRI",
    "rbTest#SemVaricocele", "chbTest#CitarAusenciaRefluxo", "nudTest#CitarCalibreVeias", "rbTest#EpididimoNormal",
    "chbEpididimite#ComHiperfluxo", "nudCistoEpididimo#1",
};
// clang-format on

} // namespace

// Adds to the exam kit a runner for two-sided tables. Each case is written once with "#" in its
// control names and turned into real names per side, so a rule that holds on one side and fails on
// the other shows up with the side in its trace.
class FormTesticulosTeste : public KitDeExame<TFormTesticulos>
{
protected:
    // Turns a table name into the real one, for instance "chbTest#Normal" into "chbTestDNormal" or
    // "chbTestENormal". The bytes are returned by value, so a pointer from constData() is good
    // just while the array lives: within the same expression, or as long as a named copy exists.
    static QByteArray N(const char *nome, Lado lado) { return nomeDoLado(nome, lado).toUtf8(); }

    // Runs each case on the right side, then on the left; the other side stays as reset.
    void verificarNosDoisLados(const std::vector<CasoDoLado> &casos)
    {
        // Every case runs twice from a fresh reset, so cases don't depend on their order in the
        // table and a new one can be added anywhere.
        for (const CasoDoLado &c : casos) {
            for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
                // Tags each failure below with case and side; without it a failed expectation
                // would name just the control, which several cases share.
                SCOPED_TRACE(std::string(c.nome) + (lado == Lado::Direito ? " (direito)" : " (esquerdo)"));
                const Lado outro = lado == Lado::Direito ? Lado::Esquerdo : Lado::Direito;
                // The order matters: reset first, then empty the message list, then take the
                // snapshot. Messages raised by the reset are thus not blamed on the case, and the
                // baseline holds the reset state instead of the previous case's leftovers.
                form->btnReiniciar->click();
                dialogos->limpar();
                const Fotografia antes = fotografar();
                for (const auto &[controle, valor] : c.acoes) {
                    // Kept in a named variable because the Ajuste on the next line is built from a
                    // raw pointer into these bytes.
                    const QByteArray nome = N(controle, lado);
                    ajustar(Ajuste{nome.constData(), valor});
                }
                for (const auto &[nome, marcado, habilitado] : c.esperado) {
                    QWidget *w = controle(N(nome, lado).constData());
                    // A missing control, such as a mistyped name in a table, ends this helper at
                    // once, so the remaining cases don't run. Going on would dereference a null
                    // pointer just below.
                    ASSERT_NE(w, nullptr) << nome;
                    // The cast gives null for anything that isn't a button, so this branch must
                    // stay closed for lists, labels and number fields; the -1 in their rows does
                    // that.
                    if (marcado >= 0) {
                        EXPECT_EQ(qobject_cast<QAbstractButton *>(w)->isChecked(), marcado == 1) << nome;
                    }
                    // isEnabled() is also false when a parent widget is disabled, so a 0 here is
                    // met by a greyed control as well as by a greyed container around it.
                    if (habilitado >= 0) {
                        EXPECT_EQ(w->isEnabled(), habilitado == 1) << nome;
                    }
                }
                const Fotografia depois = fotografar();
                // Compares the untouched side with its own state after the reset. The box
                // "chbTest#CitarCalibreVeias" is absent from the list on purpose of the rule that
                // both calibre boxes agree: ticking one changes the other side, so listing it
                // would make a case that ticks it fail here.
                for (const char *n : kControlesDoLado) {
                    const QString outroNome = QString::fromUtf8(N(n, outro));
                    EXPECT_EQ(depois.value(outroNome), antes.value(outroNome)) << outroNome.toStdString();
                }
                // Interlocks work silently: a case that makes the form show a message fails even
                // when all its states are right.
                EXPECT_TRUE(dialogos->textos().isEmpty());
            }
        }
    }
};

// The reset leaves the normal box ticked, so a finding's effect on it shows without preparation.
// Findings and normal exclude each other, heterogeneous excludes microlithiasis and nodule, and
// those two may stand together. In the microlithiasis case the nodule is ticked twice, because
// ticking heterogeneous in between cleared it. Unticking a nodule does not bring normal back
// (expected 0), and its Doppler box keeps its tick while greyed (expected 1, 0). Intratesticular
// flow is no finding: normal stays ticked beside it.
TEST_F(FormTesticulosTeste, InterlocksDoTesticulo)
{
    // clang-format off
    verificarNosDoisLados({
        {"normal desmarca os achados",
         {{"chbTest#Heterogeneo", "1"}, {"chbTest#Criptorquidia", "1"}, {"chbTest#Normal", "1"}},
         {{"chbTest#Normal", 1, 1}, {"chbTest#Heterogeneo", 0, -1}, {"chbTest#Criptorquidia", 0, -1}, {"cbTest#CriptorquidiaLocal", -1, 0}}},
        {"normal desmarca microlitíase e nódulo",
         {{"chbTest#Microlitiase", "1"}, {"chbTest#Nodulo", "1"}, {"chbTest#Normal", "1"}},
         {{"chbTest#Microlitiase", 0, -1}, {"chbTest#Nodulo", 0, -1}, {"cbTest#NoduloEstrutura", -1, 0}}},
        {"heterogêneo desmarca normal, microlitíase e nódulo",
         {{"chbTest#Microlitiase", "1"}, {"chbTest#Nodulo", "1"}, {"chbTest#Heterogeneo", "1"}},
         {{"chbTest#Normal", 0, -1}, {"chbTest#Microlitiase", 0, -1}, {"chbTest#Nodulo", 0, -1}, {"nudTest#Nodulo1", -1, 0}}},
        {"microlitíase desmarca heterogêneo e normal, o nódulo fica",
         {{"chbTest#Nodulo", "1"}, {"chbTest#Heterogeneo", "1"}, {"chbTest#Nodulo", "1"}, {"chbTest#Microlitiase", "1"}},
         {{"chbTest#Normal", 0, -1}, {"chbTest#Heterogeneo", 0, -1}, {"chbTest#Nodulo", 1, -1}, {"chbTest#Microlitiase", 1, -1}}},
        {"nódulo deixa a microlitíase e habilita seus detalhes",
         {{"chbTest#Microlitiase", "1"}, {"chbTest#Nodulo", "1"}},
         {{"chbTest#Microlitiase", 1, -1}, {"chbTest#Normal", 0, -1}, {"cbTest#NoduloEstrutura", -1, 1}, {"cbTest#NoduloEcogenicidade", -1, 1},
          {"cbTest#NoduloContornos", -1, 1}, {"cbTest#NoduloLocal", -1, 1}, {"nudTest#Nodulo1", -1, 1}, {"nudTest#Nodulo2", -1, 1},
          {"nudTest#Nodulo3", -1, 1}, {"lblTest#NoduloMede", -1, 1}, {"lblTest#NoduloX1", -1, 1}, {"lblTest#NoduloX2", -1, 1},
          {"chbTest#DopplerNodulo", 0, 1}, {"cbTest#DopplerNoduloPredominio", -1, 1}, {"chbTest#DopplerNoduloRI", 0, 1},
          {"nudTest#DopplerNoduloRI", -1, 1}}},
        {"nódulo desmarcado acinzenta os detalhes e mantém a vascularização marcada",
         {{"chbTest#Nodulo", "1"}, {"chbTest#DopplerNodulo", "1"}, {"chbTest#Nodulo", "0"}},
         {{"chbTest#DopplerNodulo", 1, 0}, {"cbTest#DopplerNoduloPredominio", -1, 0}, {"nudTest#DopplerNoduloRI", -1, 0},
          {"lblTest#NoduloMede", -1, 0}, {"chbTest#Normal", 0, -1}}},
        {"criptorquidia habilita a posição e desmarca o normal",
         {{"chbTest#Criptorquidia", "1"}},
         {{"cbTest#CriptorquidiaLocal", -1, 1}, {"chbTest#Normal", 0, -1}}},
        {"fluxo intratesticular habilita a vascularização",
         {{"chbTest#Doppler", "1"}},
         {{"cbTipoDeVascularizacaoTestcular#", -1, 1}, {"chbTest#Normal", 1, -1}}},
        {"fluxo intratesticular desmarcado a desabilita",
         {{"chbTest#Doppler", "1"}, {"chbTest#Doppler", "0"}},
         {{"cbTipoDeVascularizacaoTestcular#", -1, 0}}},
    });
    // clang-format on
}

// These panels are driven by radio buttons, which exclude each other by themselves; what is tested
// is which details each choice enables. A greyed detail keeps its tick: the reflux-absence box
// ends at 1, 0 after the Doppler choice, and the hypervascularity box does the same after the
// heterogeneous one.
TEST_F(FormTesticulosTeste, InterlocksDoLiquidoPlexoEEpididimo)
{
    // The cases for a choice that the reset already selects, such as "rbTest#LiqNormal", pick
    // another one first. Picking the selected button again would change nothing, and the details
    // would be grey from the reset and not from the choice under test.
    verificarNosDoisLados({
        {"hidrocele habilita grau e aspecto", {{"rbTest#Hidrocele", "1"}}, {{"cbTest#HidroceleGrau", -1, 1}, {"cbAspectoHidrocele#", -1, 1}}},
        {"líquido normal os desabilita",
         {{"rbTest#Hidrocele", "1"}, {"rbTest#LiqNormal", "1"}},
         {{"cbTest#HidroceleGrau", -1, 0}, {"cbAspectoHidrocele#", -1, 0}}},
        {"plexo normal oferece a ausência de refluxo",
         {{"rbTest#VaricoceleModoB", "1"}, {"rbTest#SemVaricocele", "1"}},
         {{"chbTest#CitarAusenciaRefluxo", -1, 1}, {"chbTest#CitarCalibreVeias", -1, 0}, {"nudTest#CitarCalibreVeias", -1, 0}}},
        {"veias ectasiadas oferecem a ausência de refluxo e o calibre",
         {{"rbTest#VaricoceleModoB", "1"}},
         {{"chbTest#CitarAusenciaRefluxo", -1, 1}, {"chbTest#CitarCalibreVeias", -1, 1}, {"nudTest#CitarCalibreVeias", -1, 1}}},
        {"refluxo ao Doppler oferece só o calibre e não limpa a ausência",
         {{"chbTest#CitarAusenciaRefluxo", "1"}, {"rbTest#VaricoceleDoppler", "1"}},
         {{"chbTest#CitarAusenciaRefluxo", 1, 0}, {"chbTest#CitarCalibreVeias", -1, 1}, {"nudTest#CitarCalibreVeias", -1, 1}}},
        {"cisto habilita as medidas e desabilita a hipervascularização",
         {{"rbEpididimite#", "1"}, {"rbTest#EpididimoCisto", "1"}},
         {{"nudCistoEpididimo#1", -1, 1}, {"nudCistoEpididimo#2", -1, 1}, {"lblCistoEpididimo#X", -1, 1}, {"chbEpididimite#ComHiperfluxo", -1, 0}}},
        {"epididimite habilita a hipervascularização",
         {{"rbTest#EpididimoCisto", "1"}, {"rbEpididimite#", "1"}},
         {{"nudCistoEpididimo#1", -1, 0}, {"lblCistoEpididimo#X", -1, 0}, {"chbEpididimite#ComHiperfluxo", 0, 1}}},
        {"heterogêneo desabilita cisto e hipervascularização sem desmarcar",
         {{"rbEpididimite#", "1"}, {"chbEpididimite#ComHiperfluxo", "1"}, {"rbTest#EpididimoHeterogeneo", "1"}},
         {{"nudCistoEpididimo#2", -1, 0}, {"chbEpididimite#ComHiperfluxo", 1, 0}}},
        {"normal desabilita cisto e hipervascularização",
         {{"rbTest#EpididimoCisto", "1"}, {"rbTest#EpididimoNormal", "1"}},
         {{"nudCistoEpididimo#1", -1, 0}, {"chbEpididimite#ComHiperfluxo", -1, 0}}},
    });
}

TEST_F(FormTesticulosTeste, CaixasDeCalibreSempreConcordam)
{
    // Both pointers are fetched once and used again after the reset, so the test relies on the
    // reset changing the controls in place and not rebuilding them.
    auto *direita = controle<QCheckBox>("chbTestDCitarCalibreVeias");
    auto *esquerda = controle<QCheckBox>("chbTestECitarCalibreVeias");
    // Right plexus dilated, left plexus normal: ticking the right box ticks the disabled left one.
    ajustar({{"rbTestDVaricoceleModoB", "1"}, {"chbTestDCitarCalibreVeias", "1"}});
    // Being ticked and being enabled are separate: the left box follows the right one although its
    // own plexus is still normal and keeps it greyed.
    EXPECT_TRUE(esquerda->isChecked());
    EXPECT_FALSE(esquerda->isEnabled());
    // And back, from the left side.
    ajustar({{"rbTestEVaricoceleDoppler", "1"}, {"chbTestECitarCalibreVeias", "0"}});
    // The left plexus had to be changed first, which enables the left box. Clearing it must then
    // clear the right one, which was ticked directly above.
    EXPECT_FALSE(direita->isChecked());
    // The right box was just seen unticked, so finding it ticked afterwards can come only from the
    // left one.
    ajustar({{"chbTestECitarCalibreVeias", "1"}});
    EXPECT_TRUE(direita->isChecked());
    // The reset unticks both.
    form->btnReiniciar->click();
    EXPECT_FALSE(direita->isChecked());
    EXPECT_FALSE(esquerda->isChecked());
}

TEST_F(FormTesticulosTeste, CaixaNormalMarcadaNaoDesmarcaPorClique)
{
    // The clicks below are mouse events aimed at the middle of each widget, so the form is shown
    // first to give the boxes their real place and size.
    form->show();
    for (const char *nome : {"chbTestDNormal", "chbTestENormal"}) {
        // Emptied per box, so the comparison with a one-element list proves that this click raised
        // the message exactly once.
        dialogos->limpar();
        auto *normal = controle<QCheckBox>(nome);
        // A real click is used because the rule concerns the user's click: the form itself must
        // still be able to untick the box when a finding is marked.
        QTest::mouseClick(normal, Qt::LeftButton);
        EXPECT_TRUE(normal->isChecked()) << nome;
        // clang-format off
        EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Não é necessário desmarcar as opções NORMAIS. O próprio Velmora fará isso quando "
                                                                 "você marcar algo patológico.")});
        // clang-format on
    }
    // An unticked normal box is ticked by a click, without a message; the other side is left alone.
    dialogos->limpar();
    // Ticking a finding is what unticks the normal box, which sets up the second half of the rule
    // without clicking normal itself.
    ajustar({{"chbTestDHeterogeneo", "1"}});
    QTest::mouseClick(controle<QCheckBox>("chbTestDNormal"), Qt::LeftButton);
    EXPECT_TRUE(controle<QCheckBox>("chbTestDNormal")->isChecked());
    // Ticking normal by mouse must clear the findings just as the interlock tables expect.
    EXPECT_FALSE(controle<QCheckBox>("chbTestDHeterogeneo")->isChecked());
    EXPECT_TRUE(dialogos->textos().isEmpty());
}

TEST_F(FormTesticulosTeste, ReinicioDaOsValoresDeReinicio)
{
    // A fixed size set before showing gives the snapshots the same layout to be compared in,
    // whatever size the form would take by default.
    form->resize(979, 617);
    form->show();
    // Pending events are handled before each reading, so that work Qt has queued, such as layout
    // and painting, is finished in both snapshots and can't appear as a difference.
    const auto fotografarMostrado = [this] {
        QApplication::processEvents();
        return fotografar();
    };
    // Taken before the reset button is ever pressed in this test, so the later comparison also
    // proves that a new form and a reset form start out alike.
    const Fotografia nova = fotografarMostrado();
    mexerEmTudo();
    // Adds changes to known controls on both sides, among them the linked calibre boxes, on top of
    // the general stirring.
    ajustar({{"chbTestDCitarCalibreVeias", "1"}, {"rbTestEVaricoceleDoppler", "1"}, {"chbTestENodulo", "1"}});
    // Without this check the comparison after the reset would pass even if nothing had been
    // changed, and would prove nothing.
    ASSERT_FALSE(diferencas(nova, fotografarMostrado()).isEmpty());
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografarMostrado()), QStringList());

    // The reset values, read one by one on both sides.
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        // The returned bytes are temporaries that live to the end of the full expression, so
        // constData() may be passed on directly in the calls below but must not be stored.
        const auto n = [lado](const char *nome) { return nomeDoLado(nome, lado).toUtf8(); };
        // QAbstractButton is the common base of radio buttons and check boxes, so one loop reads
        // both kinds.
        for (const char *marcado : {"rbTest#LiqNormal", "chbTest#Normal", "rbTest#SemVaricocele", "rbTest#EpididimoNormal"})
            EXPECT_TRUE(controle<QAbstractButton>(n(marcado).constData())->isChecked()) << marcado;
        for (const char *desmarcado : {"chbTest#Doppler", "chbTest#Heterogeneo", "chbTest#Microlitiase", "chbTest#Criptorquidia", "chbTest#Nodulo",
                                       "chbTest#CitarCalibreVeias", "chbTest#CitarAusenciaRefluxo", "chbEpididimite#ComHiperfluxo",
                                       "chbTest#DopplerNodulo", "chbTest#DopplerNoduloRI"})
            EXPECT_FALSE(controle<QAbstractButton>(n(desmarcado).constData())->isChecked()) << desmarcado;
        // The visible text is compared, not the index, so inserting an entry in a list doesn't
        // break this as long as the same text is selected. The literals hold accents and are
        // therefore read as UTF-8.
        const std::pair<const char *, const char *> listas[] = {
            {"cbTest#HidroceleGrau", "discreta"},
            {"cbAspectoHidrocele#", "de aspecto anecogênico"},
            {"cbTest#Dimensoes", "normais"},
            {"cbTipoDeVascularizacaoTestcular#", "normal"},
            {"cbTest#CriptorquidiaLocal", "no canal inguinal"},
            {"cbTest#NoduloEstrutura", "sólido"},
            {"cbTest#NoduloEcogenicidade", "hipoecogênico"},
            {"cbTest#NoduloContornos", "contornos regulares"},
            {"cbTest#NoduloLocal", "no terço superior"},
            {"cbTest#DopplerNoduloPredominio", "periférica e central"},
        };
        for (const auto &[lista, texto] : listas)
            EXPECT_EQ(controle<QComboBox>(n(lista).constData())->currentText(), QString::fromUtf8(texto)) << lista;
        // Millimetres: sizes 40, 25 and 20, nodule 10, calibre 4, cyst 10 and 4, index 0,65; all red.
        // clang-format off
        const std::pair<const char *, const char *> campos[] = {
            {"nudTest#1", "40"}, {"nudTest#2", "25"}, {"nudTest#3", "20"}, {"nudTest#Nodulo1", "10"}, {"nudTest#Nodulo2", "10"},
            {"nudTest#Nodulo3", "10"}, {"nudTest#CitarCalibreVeias", "4"}, {"nudCistoEpididimo#1", "10"}, {"nudCistoEpididimo#2", "4"},
            {"nudTest#DopplerNoduloRI", "0,65"},
        };
        // clang-format on
        for (const auto &[campo, texto] : campos) {
            auto *c = controle<TCampoNumerico>(n(campo).constData());
            EXPECT_EQ(c->Text(), QString::fromLatin1(texto)) << campo;
            // Checked apart from the text: the right digits alone would not show that the field's
            // untouched state was restored too.
            EXPECT_TRUE(c->intocado()) << campo;
        }
        // Enabled after the reset: the sizes and the reflux-absence box; the details are greyed.
        for (const char *habilitado : {"nudTest#1", "cbTest#Dimensoes", "chbTest#CitarAusenciaRefluxo", "chbTest#Doppler"})
            EXPECT_TRUE(controle(n(habilitado).constData())->isEnabled()) << habilitado;
        // The greyed details match the reset choices: no hydrocele, no cyst and a normal plexus
        // leave nothing to describe, so their fields are closed until the matching finding is
        // chosen.
        for (const char *desabilitado :
             {"cbTest#HidroceleGrau", "cbTipoDeVascularizacaoTestcular#", "cbTest#CriptorquidiaLocal", "nudTest#Nodulo1", "chbTest#DopplerNodulo",
              "chbTest#CitarCalibreVeias", "nudTest#CitarCalibreVeias", "chbEpididimite#ComHiperfluxo", "nudCistoEpididimo#1"})
            EXPECT_FALSE(controle(n(desabilitado).constData())->isEnabled()) << desabilitado;
        for (const char *painel : {"gbLiquido#", "gbTesticulo#", "gbPlexo#", "gbEpididimo#"})
            EXPECT_FALSE(controle<TCategoryPanel>(n(painel).constData())->Collapsed()) << painel;
    }
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    // Counted from the day the test runs, so no fixed date has to be maintained here.
    EXPECT_EQ(form->dtpExameAnterior->date(), QDate::currentDate().addDays(-180));
    EXPECT_EQ(form->ScrollBox->verticalScrollBar()->value(), 0);
    // The table above has ten fields per side, which makes 20 for both. A number field added to
    // the form breaks this count, a reminder to give it a reset value in that table.
    EXPECT_EQ(form->findChildren<TCampoNumerico *>().size(), 20);
}

TEST_F(FormTesticulosTeste, TrocaDeUnidadeEColunas)
{
    using C = Configuracoes::Chave;
    // Millimetres: whole numbers; every unit label reads "mm".
    auto *tamanho = controle<TCampoNumerico>("nudTestE2");
    // Read again after the switch through the same pointer, which shows that the field itself
    // changes kind.
    EXPECT_TRUE(tamanho->ehInteiro());
    for (const char *rotulo : {"Label286", "Label278", "Label290", "Label282", "Label379", "Label380", "Label292", "Label294"})
        EXPECT_EQ(controle<QLabel>(rotulo)->text(), QStringLiteral("mm")) << rotulo;
    // Centimetres: one decimal, step 0.1, the reset values in centimetres, typed values lost.
    ajustar({{"nudTestD1", "52"}, {"nudTestDDopplerNoduloRI", "0,71"}});
    // The setting is changed first, then the flag is cleared, then the paint is called: the form
    // takes up the new unit in FormPaint(), not at the moment the setting changes.
    definirGerais({{C::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    aplicado = false;
    form->FormPaint();
    EXPECT_FALSE(tamanho->ehInteiro());
    EXPECT_EQ(tamanho->singleStep(), 0.1);
    // clang-format off
    const std::pair<const char *, const char *> cm[] = {
        {"nudTestD1", "4,0"}, {"nudTestE2", "2,5"}, {"nudTestD3", "2,0"}, {"nudTestENodulo1", "1,0"}, {"nudTestDCitarCalibreVeias", "0,4"},
        {"nudCistoEpididimoE1", "1,0"}, {"nudCistoEpididimoD2", "0,4"},
    };
    // clang-format on
    for (const auto &[campo, texto] : cm) {
        // Typed text is replaced, not converted: "nudTestD1" held 52 and now shows 4,0, the 40 mm
        // reset value in centimetres, where a conversion would have given 5,2. The 4 mm calibre
        // likewise becomes 0,4.
        EXPECT_EQ(controle<TCampoNumerico>(campo)->Text(), QString::fromLatin1(texto)) << campo;
        EXPECT_TRUE(controle<TCampoNumerico>(campo)->intocado()) << campo;
    }
    EXPECT_EQ(controle<QLabel>("Label380")->text(), QStringLiteral("cm"));
    // The resistivity field is no length: its kind and typed value stay.
    EXPECT_EQ(controle<TCampoNumerico>("nudTestDDopplerNoduloRI")->Text(), QStringLiteral("0,71"));
    // A paint without a unit change keeps what was typed; the reset writes centimetres.
    ajustar({{"nudTestD1", "4,4"}});
    // The same steps as before, this time with the unit left at centimetres, so the paint has no
    // reason to rewrite the fields.
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(controle<TCampoNumerico>("nudTestD1")->Text(), QStringLiteral("4,4"));
    form->btnReiniciar->click();
    EXPECT_EQ(controle<TCampoNumerico>("nudTestD1")->Text(), QStringLiteral("4,0"));
    // The unit switch spared the typed 0,71, but the reset does not: it returns this field to 0,65
    // like the others.
    EXPECT_EQ(controle<TCampoNumerico>("nudTestDDopplerNoduloRI")->Text(), QStringLiteral("0,65"));

    // The right hemiscrotum stands in the left column under its heading, the left one on the right.
    EXPECT_EQ(controle<TCategoryPanelGroup>("CategoryPanelGroupTituloE")->primeiroPainel()->Caption(),
              QStringLiteral("Hemibolsa Testicular DIREITA"));
    // The letter in the group names is the screen column, while in control names such as
    // "rbTestDHidrocele" it is the patient's side. The two therefore run opposite ways, and the
    // group ending in D heads the left hemiscrotum.
    EXPECT_EQ(controle<TCategoryPanelGroup>("CategoryPanelGroupTituloD")->primeiroPainel()->Caption(),
              QStringLiteral("Hemibolsa Testicular ESQUERDA"));
    // coluna() takes the patient's side, so it agrees with the letter in the control names and not
    // with the one in the group names.
    EXPECT_TRUE(form->coluna(Lado::Direito)->isAncestorOf(controle("rbTestDHidrocele")));
    EXPECT_TRUE(form->coluna(Lado::Esquerdo)->isAncestorOf(controle("rbTestEHidrocele")));
    // Just direct children are collected, in the order they were added to the group, and the list
    // comparison checks that order as well as the captions.
    QStringList paineis;
    for (TCategoryPanel *p : controle("CategoryPanelGroupE")->findChildren<TCategoryPanel *>(Qt::FindDirectChildrenOnly))
        paineis.append(p->Caption());
    EXPECT_EQ(
        paineis,
        (QStringList{QStringLiteral("Líquido"), QStringLiteral("Testículo"), QStringLiteral("Plexo pampiniforme"), QStringLiteral("Epidídimo")}));
    // Folding all folds the eight panels and scrolls up; the reset unfolds them.
    form->btnFecharTodosPaineis->click();
    // One panel from each side stands for the rest, enough to show that the button reaches both
    // columns.
    EXPECT_TRUE(controle<TCategoryPanel>("gbPlexoE")->Collapsed());
    EXPECT_TRUE(controle<TCategoryPanel>("gbLiquidoD")->Collapsed());
    form->btnReiniciar->click();
    EXPECT_FALSE(controle<TCategoryPanel>("gbPlexoE")->Collapsed());
    // The seven entries include the blank one that closes the list, which lets the position be
    // left empty.
    EXPECT_EQ(KitDeExame::itens(controle<QComboBox>("cbTestECriptorquidiaLocal")).size(), 7);
    EXPECT_EQ(KitDeExame::itens(controle<QComboBox>("cbTestECriptorquidiaLocal")).last(), QString());
    // Fixed lists accept just their own entries, while the nodule's location also takes free text.
    EXPECT_FALSE(controle<QComboBox>("cbTestDDimensoes")->isEditable());
    EXPECT_FALSE(controle<QComboBox>("cbTipoDeVascularizacaoTestcularE")->isEditable());
    EXPECT_TRUE(controle<QComboBox>("cbTestDNoduloLocal")->isEditable());
}
