// The hand form: its interlocks as a table of clicks and the states they leave, the reset against
// the values the exam lists, the pulley and bone choices that follow the "sempre citar" settings at
// creation and reset only, the unit switch and the untouched colour that only the cyst fields lose
// when edited. The side choice and the panels are checked with every paired joint's in
// ../Moldura/test_ExamesPorLado.cpp.

#include "Comum/Configuracoes.h"
#include "KitDeExame.h"
#include "Maos/ConfigMaos_Secao.h"
#include "Maos/Form_Maos.h"

#include <QCoreApplication>

#include <deque>

class FormMaosTeste : public KitDeExame<TFormMaos>
{
protected:
    // The columns stack their panels with layouts, which settle on a shown form once the events
    // are processed: a snapshot takes the panels where they stand on screen.
    Fotografia fotografarAssentado()
    {
        form->show();
        QCoreApplication::processEvents();
        return fotografar();
    }
    // The controls of a kind whose names pass a filter.
    template <typename T> QList<T *> todos(const std::function<bool(const QString &)> &filtro = {}) const
    {
        // findChildren searches the whole tree, so controls nested inside panels are found as
        // well. Nameless children are skipped, which leaves out the inner widgets that Qt gives
        // its own controls. An empty std::function tests as false, so the default argument accepts
        // every named control.
        QList<T *> r;
        for (T *c : form->template findChildren<T *>())
            if (!c->objectName().isEmpty() && (!filtro || filtro(c->objectName())))
                r.append(c);
        return r;
    }
};

namespace {

// The 23 pulley boxes of the right hand and its five finger labels.
std::vector<EstadoEsperado> poliasDireitas(int marcado, int habilitado)
{
    // Names that live as long as the cases that point at them.
    static const std::deque<std::string> nomes = [] {
        // Filled once, on the first call, and never changed afterwards, so the c_str pointers
        // taken below stay valid. It holds 28 names: 3 pulleys for finger I, 5 for each of the
        // other four (23 in all), and one label per finger.
        std::deque<std::string> n;
        for (const char *d : {"I", "II", "III", "IV", "V"}) {
            for (int p = 1; p <= (std::string(d) == "I" ? 3 : 5); ++p)
                n.push_back("chbDescontinuidadePolia" + std::string(d) + "A" + std::to_string(p) + "D");
            n.push_back("lblPolias" + std::string(d) + "D");
        }
        return n;
    }();
    // In an expected state, -1 leaves that property unchecked. Labels have no tick, so the names
    // starting with "lbl" (rfind at position 0 is a prefix test) take -1 whatever marcado is,
    // while boxes and labels share the same enabled state.
    std::vector<EstadoEsperado> r;
    for (const std::string &n : nomes)
        r.push_back({n.c_str(), n.rfind("lbl", 0) == 0 ? -1 : marcado, habilitado});
    return r;
}

} // namespace

// Each case is a name, the clicks in order, and the states expected after the last one as name,
// ticked, enabled. Cases must not lean on each other: the last one expects every pulley box
// unticked although the case before it leaves IIA4 ticked. The left hand's flexor synovial boxes
// end in "Eb" and its extensor ones in "E", so a name built from the hand letter alone misses the
// flexors.
TEST_F(FormMaosTeste, Interlocks)
{
    // clang-format off
    std::vector<CasoDeInterlock> casos = {
        {"espessamento sinovial e tendíneo depois do sinovial, no mesmo dedo",
         {{"chbFlexorIIDedoEspessamentoSinovialD", "1"}, {"chbExtensorIIDedoEspessamentoSinovialD", "1"},
          {"chbFlexorIIDedoEspessamentoSinovialETendineoD", "1"}},
         {{"chbFlexorIIDedoEspessamentoSinovialD", 0}, {"chbFlexorIIDedoEspessamentoSinovialETendineoD", 1},
          {"chbExtensorIIDedoEspessamentoSinovialD", 1}, {"chbExtensorIIDedoEspessamentoSinovialETendineoD", 0}}},
        {"e o sinovial de novo",
         {{"chbExtensorVDedoEspessamentoSinovialETendineoE", "1"}, {"chbExtensorVDedoEspessamentoSinovialE", "1"},
          {"chbFlexorVDedoEspessamentoSinovialETendineoEb", "1"}, {"chbFlexorIVDedoEspessamentoSinovialEb", "1"}},
         {{"chbExtensorVDedoEspessamentoSinovialETendineoE", 0}, {"chbExtensorVDedoEspessamentoSinovialE", 1},
          {"chbFlexorVDedoEspessamentoSinovialETendineoEb", 1}, {"chbFlexorIVDedoEspessamentoSinovialEb", 1}}},
        {"rotura: o intervalo e sua unidade",
         {{"chbRoturaFlexorIIID", "1"}, {"chbRoturaExtensorIE", "1"}},
         {{"nudRoturaFlexorIIID", -1, 1}, {"lblUnidadeRoturaFlexorIIID", -1, 1}, {"nudRoturaFlexorIID", -1, 0},
          {"nudRoturaExtensorIE", -1, 1}, {"lblUnidadeRoturaExtensorIE", -1, 1}, {"nudRoturaExtensorID", -1, 0}}},
        {"rotura desmarcada",
         {{"chbRoturaFlexorIIID", "1"}, {"chbRoturaFlexorIIID", "0"}},
         {{"nudRoturaFlexorIIID", -1, 0}, {"lblUnidadeRoturaFlexorIIID", -1, 0}}},
        {"líquido peritendíneo não mexe em nada", {{"chbLiqPeritendineoFlexorIVD", "1"}}, {{"chbLiqPeritendineoFlexorIVD", 1, 1}}},
        {"cistos: cada linha com sua caixa",
         {{"chbCisto2D", "1"}},
         {{"cbCisto2dedoD", -1, 1}, {"cbCisto2LocalD", -1, 1}, {"nudCisto2medida1D", -1, 1}, {"nudCisto2medida2D", -1, 1}, {"lblCisto2NivelD", -1, 1},
          {"lblCisto2MedindoD", -1, 1}, {"lblCisto2XD", -1, 1}, {"lblUnidadeCisto2D", -1, 1}, {"cbCisto1dedoD", -1, 0}, {"nudCisto1medida1D", -1, 0},
          {"lblUnidadeCisto1D", -1, 0}}},
        {"artefatos excluem um ao outro; o dedo só com o que transfixa",
         {{"chbArtefatoCirurgico2D", "1"}},
         {{"cbArtefatoCirurgico2D", -1, 1}, {"chbArtefatoCirurgico1D", 0}}},
        {"o primeiro artefato desmarca o segundo e desabilita o dedo",
         {{"chbArtefatoCirurgico2D", "1"}, {"chbArtefatoCirurgico1D", "1"}},
         {{"chbArtefatoCirurgico2D", 0}, {"cbArtefatoCirurgico2D", -1, 0}, {"chbArtefatoCirurgico1D", 1}}},
        {"e o segundo desmarca o primeiro",
         {{"chbArtefatoCirurgico1E", "1"}, {"chbArtefatoCirurgico2E", "1"}},
         {{"chbArtefatoCirurgico1E", 0}, {"cbArtefatoCirurgico2E", -1, 1}}},
        {"coleção",
         {{"chbColecaoE", "1"}},
         {{"cbColecaoFaceE", -1, 1}, {"cbColecaoConteudoE", -1, 1}, {"nudColecao1E", -1, 1}, {"nudColecao3E", -1, 1}, {"lblColecaoNaFaceE", -1, 1},
          {"lblColecaoDaMaoE", -1, 1}, {"lblColecaoMedindoE", -1, 1}, {"lblColecaoX1E", -1, 1}, {"lblColecaoX2E", -1, 1},
          {"lblUnidadeColecaoE", -1, 1}, {"cbColecaoFaceD", -1, 0}}},
        {"corpo estranho",
         {{"chbCED", "1"}},
         {{"chbCEProfundidadeD", -1, 1}, {"chbCEFaceD", -1, 1}, {"chbCELocalD", -1, 1}, {"nudCED", -1, 1}, {"lblCEDaFaceD", -1, 1},
          {"lblCEMedindoD", -1, 1}, {"lblUnidadeCED", -1, 1}}},
        {"osteófitos: os locais com suas marcas",
         {{"rbOsteofitosD", "1"}, {"chbOsteofitosMedIID", "1"}, {"chbOsteofitosMetacarpoVD", "1"}},
         {{"chbOsteofitosProxID", 0, 1}, {"chbOsteofitosDistID", 0, 1}, {"chbOsteofitosMedIID", 1, 1}, {"chbOsteofitosMetacarpoVD", 1, 1},
          {"lblOsteofitosIIID", -1, 1}, {"lblOsteofitosMetacarpoD", -1, 1}, {"chbOsteofitosMedIIE", 0, 0}}},
        {"ossos não citados: locais desabilitados, marcas ficam",
         {{"rbOsteofitosD", "1"}, {"chbOsteofitosMedIID", "1"}, {"rbOssosNaoCitarD", "1"}},
         {{"chbOsteofitosMedIID", 1, 0}, {"lblOsteofitosIID", -1, 0}, {"chbOsteofitosMetacarpoID", 0, 0}}},
        {"osteófitos de novo: as marcas à vista",
         {{"rbOsteofitosD", "1"}, {"chbOsteofitosMedIID", "1"}, {"rbOssosNaoCitarD", "1"}, {"rbOsteofitosD", "1"}},
         {{"chbOsteofitosMedIID", 1, 1}}},
        {"derrame articular",
         {{"rbDerrameE", "1"}, {"chbDerramedistIE", "1"}},
         {{"chbDerrameProxIE", 0, 1}, {"chbDerramedistIE", 1, 1}, {"chbDerrameMedVE", 0, 1}, {"chbDerrameMetacarpoIIIE", 0, 1},
          {"lblDerrameVE", -1, 1}, {"lblDerrameMetacarpoE", -1, 1}, {"chbDerrameProxID", 0, 0}}},
        {"ausência de derrame",
         {{"rbDerrameE", "1"}, {"chbDerramedistIE", "1"}, {"rbDerrameAusenteE", "1"}},
         {{"chbDerramedistIE", 1, 0}, {"lblDerrameIE", -1, 0}}},
    };
    // clang-format on
    // Pulleys: the boxes and finger labels only with "descontinuidade", their ticks kept.
    CasoDeInterlock descontinuidade{"polias com descontinuidade", {{"rbPoliasDescontinuidadeD", "1"}}, poliasDireitas(0, 1)};
    // Ticks one pulley before switching to "não citar", to show that the switch disables the box
    // and leaves its tick: IIA4 must end as ticked 1, enabled 0.
    CasoDeInterlock naoCitar{"polias não citadas, marcas ficam",
                             {{"rbPoliasDescontinuidadeD", "1"}, {"chbDescontinuidadePoliaIIA4D", "1"}, {"rbPoliasNaoCitarD", "1"}},
                             {{"chbDescontinuidadePoliaIIA4D", 1, 0}}};
    // The ticks are left out with -1 because they differ here: IIA4 is ticked and the other 22
    // boxes are not. IIA4's own tick is already asked for in the case above, so the joined list
    // holds 1 + 28 states.
    const std::vector<EstadoEsperado> desabilitadas = poliasDireitas(-1, 0);
    naoCitar.esperado.insert(naoCitar.esperado.end(), desabilitadas.begin(), desabilitadas.end());
    casos.push_back(descontinuidade);
    casos.push_back(naoCitar);
    // No pulley was ticked in this case, so the full list can ask for both unticked and disabled,
    // which the previous case could not.
    casos.push_back({"aspecto normal também desabilita", {{"rbPoliasDescontinuidadeD", "1"}, {"rbPoliasAspectoNormalD", "1"}}, poliasDireitas(0, 0)});
    verificarInterlocks(casos);
}

// The counts guard the loops of the other tests, which would pass silently over a control that had
// lost its name or its type. They go by type and not by prefix, since the foreign body's three
// combo boxes are named with "chb".
TEST_F(FormMaosTeste, QuantosControlesCadaMaoTem)
{
    // 102 finding boxes for each hand, plus chbCitarDataExameAnterior, which belongs to neither
    // hand.
    EXPECT_EQ(todos<QCheckBox>().size(), 205);
    // Nine for each hand, three each for pulleys, bones and effusion, make 18. The other seven
    // belong to the exam as a whole, among them the three side choices.
    EXPECT_EQ(todos<QRadioButton>().size(), 25);
    EXPECT_EQ(todos<QComboBox>().size(), 20);
    // 18 for each hand: ten rupture gaps, four cyst diameters, three collection measures and one
    // foreign body length.
    EXPECT_EQ(todos<TCampoNumerico>().size(), 36);
    // 14 for each hand, fewer than the 18 fields because a row with several measures shares one
    // unit label: ten ruptures, two cysts, one collection and one foreign body.
    EXPECT_EQ(todos<QLabel>([](const QString &n) { return n.startsWith(QLatin1String("lblUnidade")); }).size(), 28);
    EXPECT_EQ(todos<TCategoryPanel>([](const QString &n) { return n.startsWith(QLatin1String("gb")); }).size(), 24);
}

// Checks the reset in two ways: value by value against the listed defaults, then as a whole
// against a form just created. The second catches a property that the list does not name.
TEST_F(FormMaosTeste, ReinicioDaOsValoresDaListaDoExame)
{
    mexerEmTudo();
    // Puts the side on a known value other than "bilateral", so that finding "bilateral" after the
    // reset proves the reset set it.
    ajustar({{"rbUSMaoEsquerda", "1"}});
    form->btnReiniciar->click();
    EXPECT_TRUE(controle<QRadioButton>("rbUSMaoBilateral")->isChecked());
    // Every finding box of both hands unticked.
    const QList<QCheckBox *> caixas = todos<QCheckBox>([](const QString &n) { return n != QLatin1String("chbCitarDataExameAnterior"); });
    // The 205 boxes less the one filtered out. The count also keeps the loop below from passing on
    // an empty list.
    EXPECT_EQ(caixas.size(), 204);
    for (QCheckBox *c : caixas)
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    for (const char *l : {"D", "E"}) {
        SCOPED_TRACE(l);
        const QString L = QLatin1String(l);
        // Joins the control's name and the hand letter, as in "rbOssosNormais" + "D". The
        // temporary UTF-8 array lives until the end of the full expression, so the pointer is good
        // for the lookup but must not be kept beyond it.
        const auto marcado = [&](const char *nome) { return controle<QRadioButton>((QLatin1String(nome) + L).toUtf8().constData())->isChecked(); };
        const auto texto = [&](const char *nome) { return controle<QComboBox>((QLatin1String(nome) + L).toUtf8().constData())->currentText(); };
        // The settings' defaults: pulleys and bones cited as normal; effusion not cited.
        EXPECT_TRUE(marcado("rbPoliasAspectoNormal"));
        EXPECT_TRUE(marcado("rbOssosNormais"));
        EXPECT_TRUE(marcado("rbDerrameNaoCitar"));
        for (const char *cb : {"cbCisto1dedo", "cbCisto2dedo", "cbArtefatoCirurgico2"})
            EXPECT_EQ(texto(cb), QStringLiteral("I")) << cb;
        for (const char *cb : {"cbCisto1Local", "cbCisto2Local"})
            EXPECT_EQ(texto(cb), QStringLiteral("da falange distal")) << cb;
        EXPECT_EQ(texto("cbColecaoFace"), QStringLiteral("dorsal"));
        EXPECT_EQ(texto("cbColecaoConteudo"), QStringLiteral("anecogênica"));
        EXPECT_EQ(texto("chbCEProfundidade"), QStringLiteral("no subcutâneo"));
        EXPECT_EQ(texto("chbCEFace"), QStringLiteral("dorsal"));
        EXPECT_EQ(texto("chbCELocal"), QStringLiteral("da mão"));
    }
    // Every combo box disabled with its box unticked.
    for (QComboBox *c : todos<QComboBox>())
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // Every measurement holds the reset factor (millimetres: 10), red and disabled.
    for (TCampoNumerico *c : todos<TCampoNumerico>()) {
        // The same length whichever unit is in use: 10 mm here, "1,0" after the change to
        // centimetres below.
        EXPECT_EQ(c->Text(), QStringLiteral("10")) << c->objectName().toStdString();
        EXPECT_TRUE(c->intocado()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    // All 24 finding panels folded.
    for (TCategoryPanel *p : todos<TCategoryPanel>([](const QString &n) { return n.startsWith(QLatin1String("gb")); }))
        EXPECT_TRUE(p->Collapsed()) << p->objectName().toStdString();
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    // isHidden reads the panel's own flag, so the check holds whether or not the form is on
    // screen. A test with isVisible would prove nothing on a form not shown, where no child is
    // visible.
    EXPECT_TRUE(form->gbComparacao->isHidden());

    // The reset gives what a new form shows, round after round.
    const Fotografia reiniciada = fotografarAssentado();
    // Replaces the form, so the snapshot of the reset one has to be taken before this line. The
    // second round then disturbs the new form and resets it, to find anything that a reset leaves
    // behind.
    criarFormulario();
    EXPECT_EQ(diferencas(fotografarAssentado(), reiniciada), QStringList());
    mexerEmTudo();
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(reiniciada, fotografarAssentado()), QStringList());
}

TEST_F(FormMaosTeste, PoliasEOssosSeguemAsConfiguracoesSoNaCriacaoENoReinicio)
{
    const auto marcado = [this](const char *nome) { return controle<QRadioButton>(nome)->isChecked(); };
    // The two settings get opposite values, so a form that read one in place of the other would
    // fail.
    SempreCitarPolias = QStringLiteral("false");
    SempreCitarOssos = QStringLiteral("true");
    // Creating a form loads the section from the INI file into these same variables. Without this
    // save the values just assigned would be replaced by the stored ones or by the defaults.
    Secao_ConfiguracoesMaos().gravar();
    criarFormulario();
    for (const char *n : {"rbPoliasNaoCitarD", "rbPoliasNaoCitarE", "rbOssosNormaisD", "rbOssosNormaisE"})
        EXPECT_TRUE(marcado(n)) << n;

    // A new setting reaches the form only at its next reset, not when applied on paint.
    SempreCitarPolias = QStringLiteral("true");
    // Only the exact text "true" counts as yes, so "TRUE" acts as a no and the bones must end as
    // "não citar" after the reset.
    SempreCitarOssos = QStringLiteral("TRUE");
    Secao_ConfiguracoesMaos().gravar();
    // A choice that matches neither the old setting nor the new one, so a paint that set the
    // pulleys again would show on the left hand, and one that followed the new setting would show
    // on the right.
    ajustar({{"rbPoliasDescontinuidadeE", "1"}});
    // With the flag still set, the paint would have no settings to apply and the three checks
    // after it would pass without testing anything.
    aplicado = false;
    form->FormPaint();
    EXPECT_TRUE(marcado("rbPoliasNaoCitarD"));
    EXPECT_TRUE(marcado("rbPoliasDescontinuidadeE"));
    EXPECT_TRUE(marcado("rbOssosNormaisD"));
    form->btnReiniciar->click();
    for (const char *n : {"rbPoliasAspectoNormalD", "rbPoliasAspectoNormalE", "rbOssosNaoCitarD", "rbOssosNaoCitarE"})
        EXPECT_TRUE(marcado(n)) << n;
    // The locations follow the choice set from code.
    EXPECT_FALSE(controle("chbDescontinuidadePoliaIA1E")->isEnabled());
    // The reset changes the radio buttons without a click from the user, yet the boxes must
    // follow. The left pulleys were enabled by the choice made above, so their box shows a real
    // change.
    EXPECT_FALSE(controle("chbOsteofitosProxID")->isEnabled());
}

TEST_F(FormMaosTeste, TrocaDeUnidadeECorDosCampos)
{
    // Millimetres at the first paint: whole numbers, "mm" labels.
    auto *rotura = controle<TCampoNumerico>("nudRoturaFlexorIID");
    // Both pointers stay in use to the end of the test: the unit is switched on the same controls,
    // and the form is never created again.
    auto *cisto = controle<TCampoNumerico>("nudCisto1medida2E");
    EXPECT_TRUE(rotura->ehInteiro());
    for (QLabel *l : todos<QLabel>([](const QString &n) { return n.startsWith(QLatin1String("lblUnidade")); }))
        EXPECT_EQ(l->text(), QStringLiteral("mm")) << l->objectName().toStdString();

    // Only the cyst diameters turn black when edited: the others keep the untouched red.
    ajustar({{"chbRoturaFlexorIID", "1"}, {"chbCisto1E", "1"}});
    // The same text goes into one field of each kind. setText also works on the collection and
    // foreign body fields, whose boxes are unticked and which are therefore disabled.
    for (TCampoNumerico *c : {rotura, cisto, controle<TCampoNumerico>("nudColecao2D"), controle<TCampoNumerico>("nudCEE")})
        c->setText(QStringLiteral("25"));
    EXPECT_FALSE(cisto->intocado());
    EXPECT_TRUE(rotura->intocado());
    EXPECT_TRUE(controle<TCampoNumerico>("nudColecao2D")->intocado());
    EXPECT_TRUE(controle<TCampoNumerico>("nudCEE")->intocado());
    // Counts over all 36 fields. "3" differs from both the reset's "10" and the "25" typed above,
    // so every field really changes its text.
    int pretos = 0;
    for (TCampoNumerico *c : todos<TCampoNumerico>()) {
        c->setText(QStringLiteral("3"));
        pretos += c->intocado() ? 0 : 1;
    }
    // Two hands, two cyst rows each, two diameters per row: 2 x 2 x 2 = 8.
    EXPECT_EQ(pretos, 8);

    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    aplicado = false;
    form->FormPaint();
    for (TCampoNumerico *c : todos<TCampoNumerico>()) {
        EXPECT_FALSE(c->ehInteiro()) << c->objectName().toStdString();
        // The switch does not convert what was typed. Each field held 3 mm and comes back as the
        // reset value of 1,0 cm, not as 0,3. The eight cyst fields also return to the untouched
        // colour.
        EXPECT_EQ(c->Text(), QStringLiteral("1,0")) << c->objectName().toStdString();
        EXPECT_TRUE(c->intocado()) << c->objectName().toStdString();
    }
    EXPECT_EQ(controle<QLabel>("lblUnidadeCisto2D")->text(), QStringLiteral("cm"));
    EXPECT_EQ(controle<QLabel>("lblUnidadeRoturaExtensorVE")->text(), QStringLiteral("cm"));

    // The same unit again changes nothing.
    ajustar({{"nudRoturaFlexorIID", "2,5"}});
    // The paint has to apply the settings once more for this to test anything. A reset of the
    // fields would show "1,0" in place of the typed "2,5".
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(rotura->Text(), QStringLiteral("2,5"));
}

TEST_F(FormMaosTeste, FormularioRecemCriadoComoFoiConferido)
{
    // The stored list describes a form as created, so nothing may be clicked or reset before the
    // comparison.
    compararInventario(QStringLiteral("FormMaos.txt"));
}
