// The thyroid and neck form through the exam test kit: every interlock of the findings, the
// thyroidectomies, the lymph nodes and the salivary glands as tables of actions and expected
// states; the reset against a freshly built form; the panels of each subtype in their order; the
// unit switch and the index fields; the nodule description lists the settings fill.

#include "KitDeExame.h"
#include "Moldura/ControlesDoExame.h"
#include "Tireoide/ConfigTireoide_Secao.h"
#include "Tireoide/FormImagemSitiosNodais.h"
#include "Tireoide/Form_Tireoide.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

// Both helpers work through the kit's form. Settings live in globals, so a test changes one by
// plain assignment; the open form sees the new value when it is painted again, reset or rebuilt,
// and the tests below tell those three cases apart.
class FormTireoideTeste : public KitDeExame<TFormTireoide>
{
protected:
    // The items come back in list order, so a comparison with a QStringList checks content, count
    // and order at once. The name has to belong to a combo box, because the control is looked up
    // as one.
    QStringList itensDe(const char *lista) { return itens(controle<QComboBox>(lista)); }
    // Saves thyroid settings as the settings window does and lets the form apply them on its paint.
    void salvarConfiguracoes(const std::function<void()> &mudar)
    {
        // The globals have to change before the save: gravar() gets no values passed and is called
        // on a temporary section object, so what it writes is what the globals hold at that
        // moment.
        mudar();
        // A failed ASSERT leaves this helper alone, not the test that called it: the paint is
        // skipped and the caller goes on with the old settings, so its later expectations fail as
        // well. The macro also needs the helper to return void.
        ASSERT_TRUE(Secao_ConfiguracoesTireoide().gravar());
        // Lowered before the paint so that FormPaint takes the settings over once more. A test
        // that calls FormPaint by itself lowers it first in the same way.
        aplicado = false;
        // Called directly instead of waiting for a paint event, so the settings are applied before
        // the next statement and the form need not be on screen.
        form->FormPaint();
    }
};

// The whole form is compared as a picture, a map from control name to a line of text with its
// state. A control added to the form and missed by the reset shows up as a difference here without
// a new line in this test, provided that mexerEmTudo changes it.
TEST_F(FormTireoideTeste, ReinicioIgualAoFormularioRecemCriado)
{
    // Taken before anything is touched: this is the reference for both resets, so no action may be
    // moved above it.
    const Fotografia nova = fotografar();
    // Two nearly empty pictures would be equal and the test would pass without comparing anything.
    // The lower bound guards against that; it is not an exact count and need not follow each new
    // control.
    ASSERT_GT(nova.size(), 400);
    // The reset leaves the vascularity of multiple nodules where the physician put it, and
    // restores everything else.
    const auto esperada = [&nova](const QString &vascularizacao, int indice) {
        // Works on a copy, so nova stays the untouched reference for the second round. The copy
        // differs from it in one entry, the list the reset leaves alone.
        Fotografia f = nova;
        const QString linha = f.value(QStringLiteral("cbTirMultiplosNodsSolidosVasc"));
        // Cuts the entry at " indice=" and writes a new ending: " indice=2 texto=periférica e
        // central" becomes " indice=4 texto=texto digitado". The two arg calls bind to the literal
        // alone, before the +, so a percent sign in the kept part is not taken for a marker. Index
        // and text are given apart because typing in an editable combo box leaves its current
        // index as it was.
        f.insert(QStringLiteral("cbTirMultiplosNodsSolidosVasc"),
                 linha.left(linha.indexOf(QStringLiteral(" indice="))) + QStringLiteral(" indice=%1 texto=%2").arg(indice).arg(vascularizacao));
        return f;
    };
    // Checks the ending the lambda above relies on. Were " indice=" absent, indexOf would give -1,
    // left(-1) would return the whole line, and the new ending would be added behind the old one.
    ASSERT_TRUE(nova.value(QStringLiteral("cbTirMultiplosNodsSolidosVasc")).endsWith(QStringLiteral(" indice=2 texto=periférica e central")));
    mexerEmTudo();
    // Without a difference at this point the comparison after the reset would prove nothing, hence
    // an ASSERT that stops the test.
    ASSERT_FALSE(diferencas(nova, fotografar()).isEmpty()) << "mexerEmTudo não mudou nada";
    form->btnReiniciar->click();
    // Compared with an empty list instead of asking isEmpty(), so that a failure carries the
    // differing entries and not just a false.
    EXPECT_EQ(diferencas(esperada(QStringLiteral("texto digitado"), 4), fotografar()), QStringList());
    // And again from the reset state, under another subtype and a hemithyroidectomy.
    mexerEmTudo();
    // clang-format off
    ajustar({{"cbUSCervicalSubtipoDeExame", "US Cervical"}, {"chbHemitireoidectomia", "1"}, {"cbHemitireoidectomiaLado", "esquerda"},
             {"chbTirMultiplosNodsSolidosVasc", "1"}, {"cbTirMultiplosNodsSolidosVasc", "exclusivamente periférica"}});
    // clang-format on
    form->btnReiniciar->click();
    // Index 4 again, this time with the item's own text in place of a typed one. The subtype, the
    // hemithyroidectomy and its side, set just before, must all be back at their first state,
    // since the expected picture differs from the new form in the vascularity list alone.
    EXPECT_EQ(diferencas(esperada(QStringLiteral("exclusivamente periférica"), 4), fotografar()), QStringList());
}

// Follows two settings that decide how an exam starts. They pass through three moments: a paint,
// which must leave the controls as they are, a reset, and the building of a new form, which both
// take them over.
TEST_F(FormTireoideTeste, ReinicioSegueAsConfiguracoesAtuais)
{
    // The state under the default settings. Both controls have to start on the other value, or the
    // change after the reset would not be visible.
    EXPECT_TRUE(controle<QRadioButton>("rbSublinguaisNaoCitar")->isChecked());
    EXPECT_FALSE(controle<QCheckBox>("chbPAAF_ReferirSoNodulos")->isChecked());
    salvarConfiguracoes([] {
        SempreCitarGlandulasSublinguais = QStringLiteral("true");
        Se_PAAF_Referir_so_os_nodulos = QStringLiteral("true");
    });
    // Painting applies neither: they are the starting state of the next exam.
    EXPECT_TRUE(controle<QRadioButton>("rbSublinguaisNaoCitar")->isChecked());
    // No paint comes between the check above and this click, so the change seen next is the work
    // of the reset.
    form->btnReiniciar->click();
    EXPECT_TRUE(controle<QRadioButton>("rbSublinguaisNormais")->isChecked());
    EXPECT_TRUE(controle<QCheckBox>("chbPAAF_ReferirSoNodulos")->isChecked());
    // Ticked and disabled at once: the setting gives the tick, while the enabled state follows the
    // puncture box, which the reset leaves off. Code that reads this box cannot take a tick to
    // mean that a puncture was chosen.
    EXPECT_FALSE(controle<QCheckBox>("chbPAAF_ReferirSoNodulos")->isEnabled());
    // A value other than exactly "true" gives "não citar"; a new form reads the settings itself.
    Secao_ConfiguracoesTireoide().ler();
    SempreCitarGlandulasSublinguais = QStringLiteral("True");
    // The value has to reach the file, because the form built next reads the settings from there
    // and would replace a value that was merely assigned.
    ASSERT_TRUE(Secao_ConfiguracoesTireoide().gravar());
    criarFormulario();
    EXPECT_TRUE(controle<QRadioButton>("rbSublinguaisNaoCitar")->isChecked());
    // Still ticked, since "true" was saved for this setting earlier in the test and the reading
    // above brought it back before the second save. The one changed value must not disturb the
    // other.
    EXPECT_TRUE(controle<QCheckBox>("chbPAAF_ReferirSoNodulos")->isChecked());
}

// A row holds a title, the actions in the order they are done, and the expected states as name,
// checked, enabled. A -1, or a number left out, means that part is not looked at:
// {"chbTirNodSolido2Vasc", 1, 0} asks for a box still ticked but disabled. Order matters where
// boxes exclude each other: in the first row each tick removes the one before, so the last one
// stays. Switching a nodule off disables its details without unticking them, and the vascularity
// list needs both the nodule and its own box.
TEST_F(FormTireoideTeste, InterlocksDosAchadosDaTireoide)
{
    // clang-format off
    verificarInterlocks({
        {"textura: tireoidite desmarca a normal, a difusa e a tireoidectomia total",
         {{"chbTireoideTireopatiaDifusa", "1"}, {"chbTireoideAusente", "1"}, {"chbTireoideTireoidite", "1"}},
         {{"chbTireoideComEcotexturaNormal", 0}, {"chbTireoideTireopatiaDifusa", 0}, {"chbTireoideAusente", 0}, {"chbTireoideTireoidite", 1}}},
        {"textura: normal desmarca a difusa, a tireoidectomia total e a tireoidite",
         {{"chbTireoideTireopatiaDifusa", "1"}, {"chbTireoideAusente", "1"}, {"chbTireoideTireoidite", "1"}, {"chbTireoideComEcotexturaNormal", "1"}},
         {{"chbTireoideTireopatiaDifusa", 0}, {"chbTireoideAusente", 0}, {"chbTireoideTireoidite", 0}, {"chbTireoideComEcotexturaNormal", 1}}},
        {"textura: difusa desmarca tireoidite e tireoidectomia total",
         {{"chbTireoideAusente", "1"}, {"chbTireoideTireoidite", "1"}, {"chbTireoideTireopatiaDifusa", "1"}},
         {{"chbTireoideTireoidite", 0}, {"chbTireoideAusente", 0}, {"nudTirLoboDir1", -1, 1}}},
        {"istmo filiforme desabilita as medidas do istmo",
         {{"chbTireoideIstmoFiliforme", "1"}},
         {{"nudTirIstmo1", -1, 0}, {"nudTirIstmo2", -1, 0}, {"nudTirIstmo3", -1, 0}, {"Label62", -1, 0}, {"Label63", -1, 0}, {"Label64", -1, 0},
          {"nudTirLoboDir1", -1, 1}}},
        {"istmo filiforme desmarcado devolve as medidas",
         {{"chbTireoideIstmoFiliforme", "1"}, {"chbTireoideIstmoFiliforme", "0"}},
         {{"nudTirIstmo1", -1, 1}, {"nudTirIstmo3", -1, 1}, {"Label64", -1, 1}}},
        {"cisto único desmarca os esparsos e a tireoidectomia",
         {{"chbTireoideAusente", "1"}, {"chbTireoideCistosColoides", "1"}, {"chbTireoideCistoColoideUnico", "1"}},
         {{"chbTireoideCistosColoides", 0}, {"chbTireoideAusente", 0}, {"nudTireoideCistosColoides", -1, 0},
          {"cbTireoideCistosColoidesLado", -1, 0}, {"nudTireoideCistoColoideUnico", -1, 1}, {"cbTireoideCistoColoideUnico", -1, 1}}},
        {"cistos esparsos desmarcam o cisto único e a tireoidectomia",
         {{"chbTireoideAusente", "1"}, {"chbTireoideCistoColoideUnico", "1"}, {"chbTireoideCistosColoides", "1"}},
         {{"chbTireoideCistoColoideUnico", 0}, {"chbTireoideAusente", 0}, {"nudTireoideCistoColoideUnico", -1, 0},
          {"nudTireoideCistosColoides", -1, 1}, {"cbTireoideCistosColoidesLado", -1, 1}}},
        {"nódulo 3 desliga os múltiplos",
         {{"chbTireoideMultiplosNodulosAtivar", "1"}, {"chbTireoideNodulo3Ativar", "1"}},
         {{"chbTireoideMultiplosNodulosAtivar", 0}, {"gbTireoideMultiplosNodulos", -1, 0}, {"cbTirNodsSolidosNatureza", -1, 0},
          {"Label85", -1, 0}, {"gbTireoideNodulo3", -1, 1}, {"cbTirNodSolidoNatureza3", -1, 1}, {"nudTirNod3c", -1, 1}, {"Label77", -1, 1},
          {"Label383", -1, 1}, {"cbUSTireoideTomimoriNodulo3", -1, 1}, {"chbSugerirPAAFNod3", -1, 1}, {"cbTirNodSolido3Vasc", -1, 0},
          {"nudTirNodSolido3IR", -1, 0}}},
        {"múltiplos desligam os seis nódulos",
         {{"chbTireoideNodulo1Ativar", "1"}, {"chbTireoideNodulo6Ativar", "1"}, {"chbTireoideMultiplosNodulosAtivar", "1"}},
         {{"chbTireoideNodulo1Ativar", 0}, {"chbTireoideNodulo6Ativar", 0}, {"gbTireoideNodulo1", -1, 0}, {"cbUSTireoideTIRADSNodulo6", -1, 0},
          {"gbTireoideMultiplosNodulos", -1, 1}, {"nudTirMultiplosNodsc", -1, 1}, {"Label84", -1, 1}, {"chbTirMultiplosNodsSolidosVasc", -1, 1},
          {"cbTirMultiplosNodsSolidosVasc", -1, 0}}},
        {"vascularização do nódulo 2 só com a caixa",
         {{"chbTireoideNodulo2Ativar", "1"}},
         {{"chbTirNodSolido2Vasc", -1, 1}, {"cbTirNodSolido2Vasc", -1, 0}}},
        {"caixa de vascularização habilita a lista",
         {{"chbTireoideNodulo2Ativar", "1"}, {"chbTirNodSolido2Vasc", "1"}, {"chbTirNodSolido2IR", "1"}},
         {{"cbTirNodSolido2Vasc", -1, 1}, {"nudTirNodSolido2IR", -1, 1}}},
        {"nódulo desligado desabilita lista e índice mesmo com as caixas",
         {{"chbTireoideNodulo2Ativar", "1"}, {"chbTirNodSolido2Vasc", "1"}, {"chbTirNodSolido2IR", "1"}, {"chbTireoideNodulo2Ativar", "0"}},
         {{"chbTirNodSolido2Vasc", 1, 0}, {"cbTirNodSolido2Vasc", -1, 0}, {"nudTirNodSolido2IR", -1, 0}}},
        {"múltiplos com vascularização e índice",
         {{"chbTireoideMultiplosNodulosAtivar", "1"}, {"chbTirMultiplosNodsSolidosVasc", "1"}, {"chbTirMultiplosNodsSolidosIR", "1"}},
         {{"cbTirMultiplosNodsSolidosVasc", -1, 1}, {"nudTirMultiplosNodsSolidosIR", -1, 1}}},
        {"Doppler do parênquima habilita escolhas e artérias",
         {{"chbTireoideDopplerDescreverFluxoParenquima", "1"}},
         {{"rbTireoideDopplerHipofluxo", -1, 1}, {"chbTireoideDopplerIncluirArterias", 1, 1}, {"Label509", -1, 1}, {"nudVelSistArtTirInfE", -1, 1},
          {"Label510", -1, 1}, {"chbCitarIRArtTirSupD", -1, 1}, {"nudIRArtTirSupD", -1, 1}}},
        {"Doppler desmarcado de novo desabilita tudo",
         {{"chbTireoideDopplerDescreverFluxoParenquima", "1"}, {"rbTireoideDopplerHiperfluxo", "1"}, {"chbTireoideDopplerDescreverFluxoParenquima", "0"}},
         {{"rbTireoideDopplerHiperfluxo", 1, 0}, {"rbTireoideDopplerVascNormal", 0, 0}, {"chbTireoideDopplerIncluirArterias", -1, 0},
          {"nudIRArtTirInfE", -1, 0}, {"Label503", -1, 0}}},
        {"PAAF habilita referir só os nódulos",
         {{"chbPuncaoAspirativa", "1"}},
         {{"chbPAAF_ReferirSoNodulos", -1, 1}}},
        {"sem PAAF, referir só os nódulos desabilitado",
         {{"chbPuncaoAspirativa", "1"}, {"chbPuncaoAspirativa", "0"}},
         {{"chbPAAF_ReferirSoNodulos", -1, 0}}},
    });
    // clang-format on
}

// Total and partial removal exclude each other, and both decide which lobe fields, isthmus fields
// and places can be used. The side names the lobe that was removed, so "direita" leaves the left
// fields enabled. With the thin isthmus ticked the two ways back differ: unticking the total
// enables nudTirIstmo2, unticking the partial leaves it disabled and enables nudTirIstmo1. The
// second half checks the lists of places, which the table of states cannot express.
TEST_F(FormTireoideTeste, InterlocksDasTireoidectomias)
{
    // Called without a side it gives the full list; called with the removed side it gives the
    // places that remain.
    const QStringList todos = TFormTireoide::Locais_de_Nodulos();
    const auto itensDasListas = [this](const QStringList &esperados) {
        // Both cyst lists and the first and last nodule stand for the whole set; nodules 2 and 3
        // are looked at separately below.
        for (const char *l :
             {"cbTireoideCistosColoidesLado", "cbTireoideCistoColoideUnico", "cbNoduloSolido1Localizacao", "cbNoduloSolido6Localizacao"}) {
            EXPECT_EQ(itensDe(l), esperados) << l;
            // A refilled list goes to its first item, whatever was chosen before.
            EXPECT_EQ(controle<QComboBox>(l)->currentText(), esperados.first()) << l;
        }
    };
    // Pins the length of the full list. The other checks compare the form with this same function,
    // so they would not notice an item lost there.
    EXPECT_EQ(todos.size(), 9);
    // clang-format off
    verificarInterlocks({
        {"hemitireoidectomia direita: só o lobo esquerdo",
         {{"chbHemitireoidectomia", "1"}},
         {{"cbHemitireoidectomiaLado", -1, 1}, {"nudTirLoboDir1", -1, 0}, {"nudTirLoboDir3", -1, 0}, {"Label54", -1, 0}, {"nudTirLoboEsq3", -1, 1},
          {"Label60", -1, 1}, {"nudTirIstmo1", -1, 0}, {"Label62", -1, 0}, {"chbTireoideIstmoFiliforme", -1, 0}}},
        {"lado trocado para esquerda troca o lobo habilitado",
         {{"chbHemitireoidectomia", "1"}, {"cbHemitireoidectomiaLado", "esquerda"}},
         {{"nudTirLoboDir1", -1, 1}, {"Label56", -1, 1}, {"nudTirLoboEsq1", -1, 0}, {"Label59", -1, 0}, {"nudTirIstmo2", -1, 0}}},
        {"tireoidectomia total depois da parcial",
         {{"chbHemitireoidectomia", "1"}, {"chbTireoideNodulo2Ativar", "1"}, {"chbTireoideCistosColoides", "1"},
          {"chbTireoideDopplerDescreverFluxoParenquima", "1"}, {"chbTireoideAusente", "1"}},
         {{"chbHemitireoidectomia", 0}, {"chbTireoideComEcotexturaNormal", 0}, {"chbTireoideNodulo2Ativar", 0}, {"chbTireoideCistosColoides", 0},
          {"chbTireoideDopplerDescreverFluxoParenquima", 0}, {"gbTireoideNodulo2", -1, 0}, {"nudTirLoboDir1", -1, 0}, {"nudTirLoboEsq2", -1, 0},
          {"nudTirIstmo3", -1, 0}, {"Label53", -1, 0}, {"Label64", -1, 0}, {"chbTireoideIstmoFiliforme", -1, 0}, {"cbHemitireoidectomiaLado", -1, 0}}},
        {"parcial depois da total: só o lobo que resta",
         {{"chbTireoideAusente", "1"}, {"chbHemitireoidectomia", "1"}},
         {{"chbTireoideAusente", 0}, {"nudTirLoboEsq1", -1, 1}, {"nudTirLoboDir1", -1, 0}, {"nudTirIstmo1", -1, 0}}},
        {"total desmarcada com o istmo filiforme habilita tudo",
         {{"chbTireoideIstmoFiliforme", "1"}, {"chbTireoideAusente", "1"}, {"chbTireoideAusente", "0"}},
         {{"nudTirIstmo2", -1, 1}, {"Label63", -1, 1}, {"chbTireoideIstmoFiliforme", 1, 1}, {"nudTirLoboDir2", -1, 1},
          {"chbTireoideComEcotexturaNormal", 0}}},
        {"parcial desmarcada com o istmo filiforme só habilita o primeiro campo",
         {{"chbTireoideIstmoFiliforme", "1"}, {"chbHemitireoidectomia", "1"}, {"chbHemitireoidectomia", "0"}},
         {{"nudTirIstmo1", -1, 1}, {"nudTirIstmo2", -1, 0}, {"Label64", -1, 0}, {"chbTireoideIstmoFiliforme", -1, 1}, {"nudTirLoboDir1", -1, 1}}},
    });
    // clang-format on
    // The location lists of each case.
    form->btnReiniciar->click();
    // "istmo" is chosen first on purpose of the check that follows: it also exists in the shorter
    // list, yet the choice must move to "terço superior do lobo esquerdo", the first item.
    ajustar({{"cbNoduloSolido1Localizacao", "istmo"}, {"chbHemitireoidectomia", "1"}});
    itensDasListas(TFormTireoide::Locais_de_Nodulos(QStringLiteral("direita")));
    // Written out word for word, because the comparison above takes its expected list from the
    // function the test is checking. Removing the right side leaves the three thirds of the left
    // lobe, the isthmus and its left part: five places.
    EXPECT_EQ(itensDe("cbNoduloSolido3Localizacao"),
              (QStringList{"terço superior do lobo esquerdo", "terço médio do lobo esquerdo", "terço inferior do lobo esquerdo", "istmo",
                           "istmo à esquerda"}));
    // The box stays ticked and just the side changes, so the refill has to hang on the side list
    // too, not on the tick alone.
    ajustar({{"cbHemitireoidectomiaLado", "esquerda"}});
    itensDasListas(TFormTireoide::Locais_de_Nodulos(QStringLiteral("esquerda")));
    EXPECT_EQ(controle<QComboBox>("cbNoduloSolido2Localizacao")->currentText(), QStringLiteral("terço superior do lobo direito"));
    // Ticking the total unticks the partial, and with it goes the shortening: the lists hold all
    // nine places again, although their use is another matter.
    ajustar({{"chbTireoideAusente", "1"}});
    itensDasListas(todos);
}

// Two exclusions and two levels of switches. An isolated node and multiple nodes turn each other
// off; the salivary glands have one main box, then one choice per gland that enables its own
// details. A choice in one gland leaves the others alone, as the parotid row shows by keeping
// cbSubmandibularesAumentadasLado enabled. Solid and mixed exclude each other but may both be off,
// so code that reads them has to allow for neither.
TEST_F(FormTireoideTeste, InterlocksDosLinfonodosEGlandulas)
{
    // clang-format off
    verificarInterlocks({
        {"linfonodo isolado habilita os seus controles",
         {{"chbTireoideLinfonodoIsoladoAtivar", "1"}},
         {{"Label392", -1, 1}, {"nudTirLinfonodoIsolado3", -1, 1}, {"cbTirLinfonodoIsoladoLado", -1, 1}, {"Label393", -1, 1},
          {"cbTirLinfonodoIsoladoCalcificacoes", -1, 1}, {"chbTirLinfonodoIsoladoVasc", -1, 1}, {"cbTirLinfonodoIsoladoFluxo", -1, 0},
          {"edtTirLinfonodoIsoladoIR", -1, 0}, {"btnMostraSitiosNodaisCervicais", -1, 1}}},
        {"múltiplos linfonodos desligam o isolado",
         {{"chbTireoideLinfonodoIsoladoAtivar", "1"}, {"chbTireoideMultiplosLinfonodosAtivar", "1"}},
         {{"chbTireoideLinfonodoIsoladoAtivar", 0}, {"nudTirLinfonodoIsolado1", -1, 0}, {"Label394", -1, 1}, {"cbTirMultiplosLinfonodosLocalE", -1, 1},
          {"nudTirMultiplosLinfonodos2b", -1, 1}, {"Label399", -1, 1}, {"cbTirMultiplosLinfonodosFluxo", -1, 0}}},
        {"isolado de novo desliga os múltiplos",
         {{"chbTireoideMultiplosLinfonodosAtivar", "1"}, {"chbTirMultiplosLinfonodosVasc", "1"}, {"chbTireoideLinfonodoIsoladoAtivar", "1"}},
         {{"chbTireoideMultiplosLinfonodosAtivar", 0}, {"cbTirMultiplosLinfonodosFluxo", -1, 0}, {"Label397", -1, 0}}},
        {"vascularização e índice do linfonodo isolado",
         {{"chbTireoideLinfonodoIsoladoAtivar", "1"}, {"chbTirLinfonodoIsoladoVasc", "1"}, {"chbTirLinfonodoIsoladoIR", "1"}},
         {{"cbTirLinfonodoIsoladoFluxo", -1, 1}, {"edtTirLinfonodoIsoladoIR", -1, 1}}},
        {"glândulas de tireoide: desligadas",
         {},
         {{"chbGlandulasSalivaresAtivar", 0}, {"GroupBox122", -1, 0}, {"rbParotidasNodulo", -1, 0}, {"rbSublinguaisNaoCitar", 1, 0}}},
        {"glândulas ligadas: grupos e opções",
         {{"chbGlandulasSalivaresAtivar", "1"}},
         {{"GroupBox122", -1, 1}, {"GroupBox123", -1, 1}, {"gbSublinguais", -1, 1}, {"rbParotidasLinfonodosIntraglandulares", -1, 1},
          {"rbSublinguaisEctasiaDuctal", -1, 1}, {"cbParotidasAumentadasLado", -1, 0}, {"nudParotidasNodulo1", -1, 0}}},
        {"nódulo da parótida habilita os seus detalhes e nada de outras glândulas",
         {{"chbGlandulasSalivaresAtivar", "1"}, {"rbParotidasEctasiaDuctal", "1"}, {"rbSubmandibularesAumentadas", "1"}, {"rbParotidasNodulo", "1"}},
         {{"nudParotidasNodulo3", -1, 1}, {"Label623", -1, 1}, {"chbParotidasNoduloMisto", -1, 1}, {"cbParotidasNoduloLado", -1, 1},
          {"cbParotidasNoduloCalcificacoes", -1, 1}, {"chbParotidasNoduloCitarVascularizacao", -1, 1}, {"cbParotidasNoduloTipoVascularizacao", -1, 0},
          {"nudParotidasNoduloIR", -1, 0}, {"nudParotidasEctasiaDuctalCalibre", -1, 0}, {"Label632", -1, 0},
          {"nudParotidasLinfonodosIntraglandulares", -1, 0}, {"cbSubmandibularesAumentadasLado", -1, 1}}},
        {"ectasia da sublingual com cálculo",
         {{"chbGlandulasSalivaresAtivar", "1"}, {"rbSublinguaisEctasiaDuctal", "1"}},
         {{"nudSublinguaisEctasiaDuctalCalibre", -1, 1}, {"Label12", -1, 1}, {"chbSublinguaisEctasiaDuctalCalculo", -1, 1}, {"Label13", -1, 1},
          {"Label19", -1, 1}, {"cbSublinguaisEctasiaDuctalLado", -1, 1}, {"nudSublinguaisNodulo1", -1, 0}}},
        {"vascularização e índice do nódulo da submandibular",
         {{"chbGlandulasSalivaresAtivar", "1"}, {"rbSubmandibularesNodulo", "1"}, {"chbSubmandibularesNoduloCitarVascularizacao", "1"},
          {"chbSubmandibularesNoduloCitarIR", "1"}},
         {{"cbSubmandibularesNoduloTipoVascularizacao", -1, 1}, {"nudSubmandibularesNoduloIR", -1, 1}}},
        {"normais desabilita os detalhes do nódulo, lista e índice incluídos",
         {{"chbGlandulasSalivaresAtivar", "1"}, {"rbSubmandibularesNodulo", "1"}, {"chbSubmandibularesNoduloCitarVascularizacao", "1"},
          {"rbSubmandibularesNormais", "1"}},
         {{"cbSubmandibularesNoduloTipoVascularizacao", -1, 0}, {"nudSubmandibularesNodulo2", -1, 0}, {"Label631", -1, 0}}},
        {"misto desmarca sólido; desmarcar misto deixa os dois desmarcados",
         {{"chbSubmandibularesNoduloMisto", "1"}, {"chbSubmandibularesNoduloMisto", "0"}},
         {{"chbSubmandibularesNoduloSolido", 0}, {"chbSubmandibularesNoduloMisto", 0}}},
        {"sólido desmarca misto",
         {{"chbParotidasNoduloMisto", "1"}, {"chbParotidasNoduloSolido", "1"}},
         {{"chbParotidasNoduloMisto", 0}, {"chbParotidasNoduloSolido", 1}}},
        {"glândulas desligadas guardam o estado dos detalhes",
         {{"chbGlandulasSalivaresAtivar", "1"}, {"rbParotidasNodulo", "1"}, {"chbGlandulasSalivaresAtivar", "0"}},
         {{"GroupBox122", -1, 0}, {"rbParotidasNodulo", 1, 0}}},
    });
    // clang-format on
    // The details keep their own switch: turning the glands on again makes them usable at once.
    form->btnReiniciar->click();
    ajustar({{"chbGlandulasSalivaresAtivar", "1"}, {"rbParotidasNodulo", "1"}, {"chbGlandulasSalivaresAtivar", "0"}});
    ajustar({{"chbGlandulasSalivaresAtivar", "1"}});
    // In Qt a widget counts as enabled when its ancestors are enabled too, so this covers the
    // field's own switch as well as the groups around it. The nodule choice was not clicked again
    // after the glands came back.
    EXPECT_TRUE(controle("nudParotidasNodulo1")->isEnabled());
    EXPECT_EQ(corDoTitulo(controle("GroupBox123")), QColor(128, 0, 0));
    ajustar({{"chbGlandulasSalivaresAtivar", "0"}});
    // Any colour other than the dark red of an active group is accepted here, so the shade of a
    // disabled title can change without touching this line.
    EXPECT_NE(corDoTitulo(controle("GroupBox123")), QColor(128, 0, 0));
    // Only the sublinguals offer "não citar"; only the parotids intraglandular nodes.
    EXPECT_FALSE(form->temControle(QStringLiteral("rbSubmandibularesNaoCitar")));
    EXPECT_FALSE(form->temControle(QStringLiteral("rbSublinguaisLinfonodosIntraglandulares")));
}

// Grey (128, 128, 128) stands for a nodule switched off and dark red (128, 0, 0) for one switched
// on.
TEST_F(FormTireoideTeste, CorDoTituloTIRADSSegueONodulo)
{
    EXPECT_EQ(corDoTitulo(controle("AdvGroupBox9")), QColor(128, 128, 128));
    ajustar({{"chbTireoideNodulo2Ativar", "1"}});
    EXPECT_EQ(corDoTitulo(controle("AdvGroupBox9")), QColor(128, 0, 0));
    // The neighbouring box stays grey: ticking nodule 2 recolours its own title and not this one.
    EXPECT_EQ(corDoTitulo(controle("AdvGroupBox8")), QColor(128, 128, 128));
    EXPECT_EQ(controle<QGroupBox>("AdvGroupBox13")->title(), QStringLiteral("TIRADS"));
}

TEST_F(FormTireoideTeste, CaixaNormalEListasSemTecladoEListasQueAlargam)
{
    // The keyboard part needs a shown window, since focus and key handling depend on it.
    form->show();
    auto *normal = controle<QCheckBox>("chbTireoideComEcotexturaNormal");
    // A real mouse click instead of setChecked, because the text counted below belongs to the
    // user's click. The box must end ticked and leave one recorded text.
    QTest::mouseClick(normal, Qt::LeftButton);
    EXPECT_TRUE(normal->isChecked());
    EXPECT_EQ(dialogos->textos().size(), 1);
    // Pick-only lists take no key.
    ajustar({{"chbTireoideNodulo1Ativar", "1"}, {"chbHemitireoidectomia", "1"}, {"chbGlandulasSalivaresAtivar", "1"}});
    for (const char *nome : {"cbNoduloSolido1Localizacao", "cbHemitireoidectomiaLado", "cbTirLinfonodoIsoladoLado", "cbParotidasAumentadasLado",
                             "cbSublinguaisNoduloLado", "cbTireoideCistoColoideUnico"}) {
        auto *l = controle<QComboBox>(nome);
        const QString antes = l->currentText();
        // Some of these lists are still disabled at this point; cbParotidasAumentadasLado, for
        // one, waits for its own radio button. A disabled list ignores keys anyway, so without
        // this line the check would pass for the wrong reason.
        l->setEnabled(true);
        l->setFocus();
        // A plain QComboBox that is not editable jumps to the item matching the typed letters, and
        // Down moves to the next one. An unchanged text after both shows that the keys were
        // dropped.
        QTest::keyClicks(l, QStringLiteral("istmo"));
        QTest::keyClick(l, Qt::Key_Down);
        EXPECT_EQ(l->currentText(), antes) << nome;
        EXPECT_FALSE(l->isEditable()) << nome;
    }
    // The counterpart: these three accept free text, so whatever reads them must expect words that
    // are not among their items.
    for (const char *nome : {"cbTirNodSolido1a", "cbTirNodSolidoNatureza1", "cbTirLinfonodoIsoladoLocal"})
        EXPECT_TRUE(controle<QComboBox>(nome)->isEditable()) << nome;
    // Calcification lists widen to 300 while open and close to 157 (nodules) or 155 (the others).
    for (const auto &[nome, fechada] : std::initializer_list<std::pair<const char *, int>>{
             {"cbTirNodSolido1Calcificacoes", 157}, {"cbTirLinfonodoIsoladoCalcificacoes", 155}, {"cbSublinguaisNoduloCalcificacoes", 155}}) {
        auto *l = controle<QComboBox>(nome);
        l->setEnabled(true);
        l->showPopup();
        // The width measured is that of the combo box itself, not of its drop-down: a nodule list
        // goes from 157 to 300 and, once closed, has to return to exactly 157.
        EXPECT_EQ(l->width(), 300) << nome;
        l->hidePopup();
        EXPECT_EQ(l->width(), fechada) << nome;
    }
}

TEST_F(FormTireoideTeste, PaineisDeCadaSubtipoEmOrdem)
{
    // Returns the names of the shown panels from top to bottom, so one list comparison checks both
    // which panels are there and their order.
    const auto visiveis = [this] {
        QList<std::pair<int, QString>> v;
        // isHidden() reports whether the panel itself was hidden, independent of its parents. y()
        // is relative to the parent, so the positions can be compared as long as the three panels
        // share one.
        for (const TCategoryPanel *p : {form->gbTireoide, form->gbLinfonodomegalias, form->gbGlandulasSalivares})
            if (!p->isHidden())
                v.append({p->y(), p->objectName()});
        // Pairs compare by their first member, so the position decides and the name would count
        // only for two panels at the same height.
        std::sort(v.begin(), v.end());
        QStringList r;
        for (const auto &[y, nome] : v)
            r.append(nome);
        return r;
    };
    form->show();
    EXPECT_EQ(form->cbUSCervicalSubtipoDeExame->currentText(), QStringLiteral("US de Tireoide"));
    EXPECT_EQ(itensDe("cbUSCervicalSubtipoDeExame"), (QStringList{"US Cervical", "US de Glândulas Salivares", "US de Tireoide"}));
    // Panels are listed from top to bottom; the flag says whether the subtype switches the glands
    // on. The rows start away from the initial "US de Tireoide" and alternate on, off, on, so each
    // step has to change the gland box.
    const struct {
        const char *subtipo;
        QStringList paineis;
        bool glandulas;
    } casos[] = {
        {"US de Glândulas Salivares", {"gbLinfonodomegalias", "gbGlandulasSalivares"}, true},
        {"US de Tireoide", {"gbLinfonodomegalias", "gbTireoide"}, false},
        {"US Cervical", {"gbLinfonodomegalias", "gbGlandulasSalivares", "gbTireoide"}, true},
    };
    for (const auto &c : casos) {
        ajustar({{"cbUSCervicalSubtipoDeExame", c.subtipo}});
        // Lets the pending layout work run; before it, y() could still give the positions of the
        // previous subtype.
        QApplication::processEvents();
        EXPECT_EQ(visiveis(), c.paineis) << c.subtipo;
        EXPECT_EQ(controle<QCheckBox>("chbGlandulasSalivaresAtivar")->isChecked(), c.glandulas) << c.subtipo;
        // The subtype ticks the gland box, and the tick in turn has to enable the groups. Checking
        // both shows that the interlock ran and not just the tick.
        EXPECT_EQ(controle("GroupBox122")->isEnabled(), c.glandulas) << c.subtipo;
    }
    // The scroll range follows the shown panels.
    ajustar({{"cbUSCervicalSubtipoDeExame", "US de Glândulas Salivares"}});
    // Measured with the lymph nodes and the glands shown. "US Cervical" adds the thyroid panel to
    // these two, so the difference between the heights is the room that panel takes.
    const int semTireoide = form->painelDeFundo()->height();
    ajustar({{"cbUSCervicalSubtipoDeExame", "US Cervical"}});
    // The growth must come to the expanded height of the panel, with a slack of under 5 pixels.
    EXPECT_GT(form->painelDeFundo()->height(), semTireoide + form->gbTireoide->alturaExpandida() - 5);
    // The panel buttons fold and unfold the three panels; the subtype panel never folds.
    form->btnFecharTodosPaineis->click();
    EXPECT_TRUE(form->gbTireoide->Collapsed() && form->gbLinfonodomegalias->Collapsed() && form->gbGlandulasSalivares->Collapsed());
    findByName<TCategoryPanel>(form.get(), QStringLiteral("CategoryPanel2"))->Collapse();
    EXPECT_FALSE(findByName<TCategoryPanel>(form.get(), QStringLiteral("CategoryPanel2"))->Collapsed());
    form->btnExpandirTodosPaineis->click();
    EXPECT_FALSE(form->gbTireoide->Collapsed());
    form->btnFecharTodosPaineis->click();
    form->btnReiniciar->click();
    // The panels were folded just before, so the reset must unfold them. It also returns to the
    // thyroid subtype, which is why the gland box, on under "US Cervical", is off in the next
    // check.
    EXPECT_FALSE(form->gbGlandulasSalivares->Collapsed());
    EXPECT_FALSE(controle<QCheckBox>("chbGlandulasSalivaresAtivar")->isChecked());
}

// Goes from millimetres to centimetres and back, and tells three kinds of field apart: lengths,
// which change format and return to their default; velocities, which stay as they are; and
// indices, which keep the typed value.
TEST_F(FormTireoideTeste, TrocaDeUnidadeECamposDeIndice)
{
    // Compares the displayed text and not the number, so the decimal comma and the count of
    // decimals are checked too: "0,60" and "0,6" would be different.
    const auto texto = [this](const char *n) { return controle<TCampoNumerico>(n)->Text(); };
    const auto inteiro = [this](const char *n) { return controle<TCampoNumerico>(n)->ehInteiro(); };
    // Millimetres, the default.
    EXPECT_EQ(texto("nudTirLoboDir3"), QStringLiteral("40"));
    EXPECT_EQ(texto("nudTirLoboDir1"), QStringLiteral("12"));
    EXPECT_EQ(texto("nudTirIstmo1"), QStringLiteral("3"));
    EXPECT_EQ(texto("nudTirNod4b"), QStringLiteral("10"));
    EXPECT_EQ(texto("nudTirMultiplosNodsc"), QStringLiteral("10"));
    EXPECT_EQ(texto("nudTireoideCistoColoideUnico"), QStringLiteral("4"));
    EXPECT_EQ(texto("nudSublinguaisEctasiaDuctalCalculoTamanho"), QStringLiteral("4"));
    EXPECT_EQ(texto("nudVelSistArtTirSupD"), QStringLiteral("40"));
    EXPECT_EQ(texto("nudIRArtTirSupD"), QStringLiteral("0,65"));
    EXPECT_EQ(texto("nudParotidasNoduloIR"), QStringLiteral("0,60"));
    EXPECT_TRUE(inteiro("nudTirLoboDir3"));
    EXPECT_DOUBLE_EQ(controle<TCampoNumerico>("nudTirLoboDir3")->singleStep(), 1.0);
    EXPECT_DOUBLE_EQ(controle<TCampoNumerico>("nudTirLoboDir3")->limiteMaximo(), 100.0);
    EXPECT_DOUBLE_EQ(controle<TCampoNumerico>("nudIRArtTirSupD")->singleStep(), 0.01);
    // A sample of labels that hold the bare unit. The ones after it carry more words, so a unit
    // change must replace the unit and keep the rest: "mm no" becomes "cm no".
    for (const char *rotulo : {"Label54", "Label64", "Label70", "Label9", "Label391", "Label595", "Label13", "Label629"})
        EXPECT_EQ(controle<QLabel>(rotulo)->text(), QStringLiteral("mm")) << rotulo;
    EXPECT_EQ(controle<QLabel>("Label52")->text(), QStringLiteral("mm no"));
    EXPECT_EQ(controle<QLabel>("Label65")->text(), QStringLiteral("mm,"));
    EXPECT_EQ(controle<QLabel>("Label83")->text(), QStringLiteral("mm à direita e até"));
    EXPECT_EQ(controle<QLabel>("Label84")->text(), QStringLiteral("mm à esquerda"));
    EXPECT_EQ(controle<QLabel>("Label394")->text(), QStringLiteral("mm à direita"));
    EXPECT_EQ(controle<QLabel>("Label395")->text(), QStringLiteral("mm à esquerda"));

    // Centimetres: decimal lengths, the same velocities and indices; no value is converted.
    ajustar({{"nudTirNod2a", "23"}, {"nudTirNodSolido2IR", "0,72"}, {"edtTirLinfonodoIsoladoIR", "-1,5"}});
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(texto("nudTirLoboDir3"), QStringLiteral("4,0"));
    EXPECT_EQ(texto("nudTirIstmo1"), QStringLiteral("0,3"));
    // The 23 typed in millimetres is not turned into 2,3: the field shows 1,0, the default of 10
    // mm in the new unit. A measure typed before a unit change is therefore lost.
    EXPECT_EQ(texto("nudTirNod2a"), QStringLiteral("1,0"));
    EXPECT_EQ(texto("nudVelSistArtTirSupD"), QStringLiteral("40"));
    EXPECT_TRUE(inteiro("nudVelSistArtTirSupD"));
    EXPECT_FALSE(inteiro("nudTirLoboDir3"));
    EXPECT_DOUBLE_EQ(controle<TCampoNumerico>("nudTirLoboDir3")->singleStep(), 0.1);
    EXPECT_EQ(controle<QLabel>("Label52")->text(), QStringLiteral("cm no"));
    // The indices of the nodules and lymph nodes keep what was typed; every field is red again.
    EXPECT_EQ(texto("nudTirNodSolido2IR"), QStringLiteral("0,72"));
    // Typed as "-1,5" and shown with two decimals: the value is kept and its text is written again
    // in the field's own format.
    EXPECT_EQ(texto("edtTirLinfonodoIsoladoIR"), QStringLiteral("-1,50"));
    // The field counts as untouched although it still holds the typed 0,72. After a unit change
    // this mark says nothing about whether an index is at its default.
    EXPECT_TRUE(controle<TCampoNumerico>("nudTirNodSolido2IR")->intocado());
    EXPECT_TRUE(controle<TCampoNumerico>("nudTirNod2a")->intocado());

    // Back to millimetres: a measured nodule goes back to its default, red.
    ajustar({{"nudTirNod2a", "2,3"}});
    // Makes sure the mark was really cleared by the typing; otherwise the check after the way back
    // could not show that the unit change set it again.
    EXPECT_FALSE(controle<TCampoNumerico>("nudTirNod2a")->intocado());
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("mm")}});
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(texto("nudTirNod2a"), QStringLiteral("10"));
    EXPECT_TRUE(controle<TCampoNumerico>("nudTirNod2a")->intocado());
    // A repaint with the same unit changes nothing.
    ajustar({{"nudTirNod2a", "23"}});
    // The flag is lowered as in a real change of settings, so it is the equal unit, and not a
    // skipped application, that has to keep the typed 23.
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(texto("nudTirNod2a"), QStringLiteral("23"));

    // The indices take -4 to 4 in hundredths.
    auto *ir = controle<TCampoNumerico>("nudTirNodSolido1IR");
    EXPECT_DOUBLE_EQ(ir->limiteMinimo(), -4.0);
    EXPECT_DOUBLE_EQ(ir->limiteMaximo(), 4.0);
    EXPECT_DOUBLE_EQ(ir->singleStep(), 0.01);
    ir->setText(QStringLiteral("-3,99"));
    EXPECT_EQ(ir->Text(), QStringLiteral("-3,99"));
    // One step of 0,01 leads from -3,99 to the limit; the second step has to stay there, neither
    // passing -4 nor jumping to the other end.
    ir->stepDown();
    EXPECT_DOUBLE_EQ(ir->value(), -4.0);
    ir->stepDown();
    EXPECT_DOUBLE_EQ(ir->value(), -4.0);
    // The reset writes every default, the indices included.
    form->btnReiniciar->click();
    // The same index that survived the unit change at 0,72 goes back to 0,60 here: a reset clears
    // the typed indices, a change of unit does not.
    EXPECT_EQ(texto("nudTirNodSolido2IR"), QStringLiteral("0,60"));
    EXPECT_EQ(texto("nudTirNod2a"), QStringLiteral("10"));
}

// The setting decides how many isthmus fields are shown, and it acts on the next paint, without a
// reset.
TEST_F(FormTireoideTeste, IstmoComUmaOuTresMedidas)
{
    for (const char *n : {"nudTirIstmo2", "nudTirIstmo3", "Label62", "Label63"})
        EXPECT_FALSE(controle(n)->isHidden()) << n;
    salvarConfiguracoes([] { USTireoideIstmoMedidas = QStringLiteral("1"); });
    // With one measure the second and third fields go, together with two labels. isHidden() is
    // used because it answers for the control itself, even when the window is not on screen.
    for (const char *n : {"nudTirIstmo2", "nudTirIstmo3", "Label62", "Label63"})
        EXPECT_TRUE(controle(n)->isHidden()) << n;
    // This label holds the unit, so it has to remain beside the single field.
    EXPECT_FALSE(controle("Label64")->isHidden());
    // A value that is neither "1" nor the usual three: it is not treated as one measure, and the
    // third field is back.
    salvarConfiguracoes([] { USTireoideIstmoMedidas = QStringLiteral("2"); });
    EXPECT_FALSE(controle("nudTirIstmo3")->isHidden());
}

TEST_F(FormTireoideTeste, ListasDeDescricaoVemDasConfiguracoes)
{
    // The first paint replaced the lists as drawn.
    EXPECT_EQ(itensDe("cbTirNodSolido1Calcificacoes"),
              (QStringList{"não citar", "sem calcificações", "com calcificações puntiformes centrais", "com calcificações grosseiras",
                           "com calcificação periférica em \"casca de ovo\"", "com calcificação periférica incompleta"}));
    // One fixed item, "sólido", plus seven settings. Echogenicity follows the same pattern with
    // "hipoecogênico" plus eight, which gives the nine expected below.
    EXPECT_EQ(itensDe("cbTirNodSolidoNatureza6").size(), 8);
    EXPECT_EQ(itensDe("cbTirNodSolido3a").first(), QStringLiteral("hipoecogênico"));
    EXPECT_EQ(itensDe("cbTirNodSolido3a").size(), 9);
    EXPECT_EQ(itensDe("cbParotidasNoduloCalcificacoes"), itensDe("cbTirNodSolido1Calcificacoes"));
    EXPECT_EQ(itensDe("cbTirMultiplosLinfonodosCalcificacoes"), itensDe("cbTirNodSolido1Calcificacoes"));
    // The lists not filled by the settings.
    EXPECT_EQ(itensDe("cbTirNodsSolidosa").first(), QStringLiteral("hipoecogênicos"));
    EXPECT_EQ(itensDe("cbParotidasNoduloEcogenicidade").size(), 5);

    // A half-filled form keeps its choices when the settings are saved again (the mended fault).
    // clang-format off
    ajustar({{"chbTireoideNodulo1Ativar", "1"}, {"cbTirNodSolidoNatureza1", "misto"}, {"cbTirNodSolido1a", "isoecogênico"},
             {"cbTirNodSolido1Calcificacoes", "com calcificações grosseiras"}, {"cbTirNodSolido2a", "nódulo de ecogenicidade mista"}});
    // clang-format on
    salvarConfiguracoes([] {
        // Emptying a setting removes its item instead of leaving a blank line: composition drops
        // from eight items to seven and calcification from six to five.
        PadraoDeComposicao1.clear();
        PadraoDeComposicao3 = QStringLiteral("cístico");
        PadraoDeCalcificacao2.clear();
    });
    EXPECT_EQ(itensDe("cbTirNodSolidoNatureza1"),
              (QStringList{"sólido", "misto (sólido/cístico)", "cístico", "misto (predominantemente cístico)", "misto (predominantemente sólido)",
                           "misto (sólido com áreas císticas)", "misto (cístico com vegetação sólida)"}));
    // The chosen text is no longer in the list, so the choice falls back to the first item, the
    // fixed one that no setting can remove.
    EXPECT_EQ(controle<QComboBox>("cbTirNodSolidoNatureza1")->currentText(), QStringLiteral("sólido")) << "misto saiu da lista";
    EXPECT_EQ(controle<QComboBox>("cbTirNodSolido1a")->currentText(), QStringLiteral("isoecogênico"));
    // Kept by its text, not by its position: with the second calcification pattern gone, this item
    // moved from index 3 to index 2. Restoring the old index would select "com calcificação
    // periférica em \"casca de ovo\"".
    EXPECT_EQ(controle<QComboBox>("cbTirNodSolido1Calcificacoes")->currentText(), QStringLiteral("com calcificações grosseiras"));
    EXPECT_EQ(controle<QComboBox>("cbTirNodSolido2a")->currentText(), QStringLiteral("nódulo de ecogenicidade mista"));
    EXPECT_EQ(itensDe("cbTirNodSolido4Calcificacoes").size(), 5);
    // A family with every setting empty holds its fixed item alone.
    salvarConfiguracoes([] {
        // The function returns pointers to the globals themselves, so clear() empties the settings
        // and not copies of them.
        for (QString *p : Padroes_da_Familia(FamiliaDePadroes::Ecogenicidade))
            p->clear();
    });
    EXPECT_EQ(itensDe("cbTirNodSolido5a"), QStringList{"hipoecogênico"});
    // The reset brings every list to its fixed item and keeps the items.
    form->btnReiniciar->click();
    EXPECT_EQ(controle<QComboBox>("cbTirNodSolido1Calcificacoes")->currentText(), QStringLiteral("não citar"));
    // Still five, because the emptied calcification setting was never restored: the reset goes
    // back to the first item and does not bring default patterns back.
    EXPECT_EQ(itensDe("cbTirNodSolido1Calcificacoes").size(), 5);
}

TEST_F(FormTireoideTeste, ImagemDosSitiosNodais)
{
    // In test mode the button shows nothing.
    controle<QPushButton>("btnMostraSitiosNodaisCervicais")->click();
    // The global pointer stays null, so the click did not even create the window. The checks that
    // follow therefore build one of their own.
    EXPECT_EQ(FormSitiosNodais, nullptr);
    TFormSitiosNodais janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Sítios Nodais Cervicais"));
    EXPECT_EQ(janela.size(), QSize(445, 489));
    // The window was never shown, so the picture has to be in place as soon as the constructor
    // returns.
    ASSERT_FALSE(janela.Image1->pixmap().isNull());
    EXPECT_TRUE(janela.Label1->text().contains(QStringLiteral("IA a VII")));
}
