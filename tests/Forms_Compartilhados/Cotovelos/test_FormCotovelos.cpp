// The elbow form through the exam test kit: the interlocks of each elbow as tables of actions and
// expected states (each side acting only on its own controls), the reset against the values the
// form must hold and against a freshly built form, the unit switch, and the checked-in inventory
// of the freshly built form. The side choice and the panels are checked with every paired joint's
// in ../Moldura/test_ExamesPorLado.cpp.

#include "Cotovelos/Form_Cotovelos.h"
#include "KitDeExame.h"
#include "Moldura/LadosDoFormulario.h"

#include <QScrollArea>
#include <list>
#include <QScrollBar>

namespace {

using C = Configuracoes::Chave;

// clang-format off
const char *const kMedidas[] = {"nudTendaoExtensoresTendinopatiaComRoturaParcial1", "nudTendaoExtensoresTendinopatiaComRoturaParcial2",
                                "nudTendaoExtensoresTendinopatiaComRoturaParcial3", "nudTendaoFlexoresTendinopatiaComRoturaParcial1",
                                "nudTendaoFlexoresTendinopatiaComRoturaParcial2",   "nudTendaoFlexoresTendinopatiaComRoturaParcial3",
                                "nudBicepsMedidaCalcificacao",                      "nudTendaoBicepsTendinopatiaComRoturaParcial1",
                                "nudTendaoBicepsTendinopatiaComRoturaParcial2",     "nudTendaoBicepsTendinopatiaComRoturaParcial3",
                                "nudTendaoBicepsTendinopatiaComRoturaCompleta",     "nudTendaoTricepsEntesofito"};
// clang-format on
const char *const kRotulosDeUnidade[] = {"lblUnidadeExtensores", "lblUnidadeFlexores", "lblUnidadeBicepsCalcificacao",
                                         "lblUnidadeBicepsRoturaParcial", "lblUnidadeTriceps"};
// These base names carry no side letter; nome() adds it. Together with the next table they split
// the panels in two: the reset test expects these open and the others collapsed on both sides, so
// a panel whose starting state changes has to move from one table to the other.
const char *const kPaineisAbertos[] = {"cpTendaoExtensores", "cpTendaoFlexores", "cpTendaoBiceps"};
const char *const kPaineisFechados[] = {"cpTendaoTriceps", "cpLiquidoPeritendineo", "cpNervoUlnar", "cpBolsaOlecraniana", "cpDerrameArticular"};

} // namespace

// The fixture adds name helpers to the kit so that a table is written once and run for both
// elbows. They turn a base name or a "%" name into the name of one side's control and keep the
// text alive while the cases point to it.
class FormCotovelosTeste : public KitDeExame<TFormCotovelos>
{
protected:
    // The name of a side's control as a C string that lives as long as the test.
    const char *nome(const char *base, Lado lado)
    {
        // toUtf8() yields a temporary, and a pointer into it would dangle at the end of the
        // statement. Storing the bytes in m_nomes first gives the returned pointer an owner that
        // lasts as long as the fixture.
        m_nomes.push_back(TFormCotovelos::nomeDoLado(QLatin1String(base), lado).toUtf8());
        return m_nomes.back().constData();
    }
    // One case per side: "%" in the names stands for the side's letter.
    std::vector<CasoDeInterlock> porLado(const char *titulo, std::vector<Ajuste> acoes, std::vector<EstadoEsperado> esperado)
    {
        std::vector<CasoDeInterlock> casos;
        for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
            // The side's letter goes into the title so that a failing row tells which elbow it ran
            // on. The title is kept in m_nomes too, because the case below receives only a pointer
            // to it.
            m_nomes.push_back(QByteArray(titulo) + " (" + letraDoLado(lado).toLatin1() + ")");
            CasoDeInterlock c{m_nomes.back().constData(), {}, {}};
            // Only control names go through trocar(); the value of an action is passed on as
            // written, so a "%" there would not be replaced.
            for (const Ajuste &a : acoes)
                c.acoes.push_back({trocar(a.controle, lado), a.valor});
            for (const EstadoEsperado &e : esperado)
                c.esperado.push_back({trocar(e.controle, lado), e.marcado, e.habilitado});
            casos.push_back(std::move(c));
        }
        return casos;
    }
    const char *trocar(const char *controle, Lado lado)
    {
        QString n = QString::fromUtf8(controle);
        // Only a "%" at the very end marks a sided name. A name without it comes back unchanged,
        // so a control that belongs to the whole form can stand in the same table. For the left
        // elbow "rbTendaoBicepsNormal%" loses its last character and becomes
        // "rbTendaoBicepsNormalE".
        if (!n.endsWith(QLatin1Char('%')))
            return controle;
        n.chop(1);
        return nome(n.toUtf8().constData(), lado);
    }

    // A list does not move its elements when it grows, and nothing here removes or alters one, so
    // every pointer handed out by nome() and porLado() stays valid until the test ends.
    std::list<QByteArray> m_nomes;
};

// In the expected states the second column is the check mark and the third whether the control is
// enabled. -1 in the mark column is used for number fields, lists and labels, which have no mark
// to compare. Each case spells out all the clicks it needs, and later cases expect marks set by
// earlier ones to be clear, so no row may lean on the one before it.
TEST_F(FormCotovelosTeste, InterlocksDeCadaCotovelo)
{
    std::vector<CasoDeInterlock> casos;
    const auto mais = [&](std::vector<CasoDeInterlock> c) { casos.insert(casos.end(), c.begin(), c.end()); };
    // clang-format off
    mais(porLado("como desenhado", {},
                 {{"nudTendaoExtensoresTendinopatiaComRoturaParcial1%", -1, 0}, {"nudTendaoFlexoresTendinopatiaComRoturaParcial3%", -1, 0},
                  {"cbTendaoBicepsTendinopatiaSemRotura%", -1, 0}, {"chbBicepsCitarMedidaCalcificacao%", 0, 0},
                  {"nudBicepsMedidaCalcificacao%", -1, 0}, {"lblUnidadeBicepsCalcificacao%", -1, 0},
                  {"nudTendaoBicepsTendinopatiaComRoturaParcial2%", -1, 0}, {"nudTendaoBicepsTendinopatiaComRoturaCompleta%", -1, 0},
                  {"chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao%", 0, 0}, {"lblBicepsIntervalo%", -1, 0},
                  {"nudTendaoTricepsEntesofito%", -1, 0}, {"lblUnidadeExtensores%", -1, 1}}));
    // clang-format on
    mais(porLado("extensores: rotura parcial habilita as três medidas", {{"rbTendaoExtensoresTendinopatiaComRoturaParcial%", "1"}},
                 {{"nudTendaoExtensoresTendinopatiaComRoturaParcial1%", -1, 1},
                  {"nudTendaoExtensoresTendinopatiaComRoturaParcial2%", -1, 1},
                  {"nudTendaoExtensoresTendinopatiaComRoturaParcial3%", -1, 1},
                  {"nudTendaoFlexoresTendinopatiaComRoturaParcial1%", -1, 0}}));
    // The partial rupture is chosen first on purpose. The measures are disabled as drawn, so a
    // single click on tendinopathy would meet these expectations without showing that anything was
    // switched off.
    mais(porLado("extensores: tendinopatia desabilita de novo",
                 {{"rbTendaoExtensoresTendinopatiaComRoturaParcial%", "1"}, {"rbTendaoExtensoresTendinopatiaSemRotura%", "1"}},
                 {{"nudTendaoExtensoresTendinopatiaComRoturaParcial1%", -1, 0}, {"nudTendaoExtensoresTendinopatiaComRoturaParcial3%", -1, 0}}));
    mais(porLado("flexores: rotura parcial e depois aspecto normal", {{"rbTendaoFlexoresTendinopatiaComRoturaParcial%", "1"}},
                 {{"nudTendaoFlexoresTendinopatiaComRoturaParcial2%", -1, 1}, {"nudTendaoExtensoresTendinopatiaComRoturaParcial2%", -1, 0}}));
    mais(porLado("flexores: aspecto normal desabilita", {{"rbTendaoFlexoresTendinopatiaComRoturaParcial%", "1"}, {"rbTendaoFlexoresNormal%", "1"}},
                 {{"nudTendaoFlexoresTendinopatiaComRoturaParcial2%", -1, 0}}));
    // The biceps controls form a chain: the radio button opens the list, the list's text opens the
    // calcification check box, and its mark opens the measure with its unit label. This row stops
    // at the first link, so all the later ones must stay disabled.
    mais(porLado("bíceps: tendinopatia habilita só a lista", {{"rbTendaoBicepsTendinopatiaSemRotura%", "1"}},
                 {{"cbTendaoBicepsTendinopatiaSemRotura%", -1, 1},
                  {"chbBicepsCitarMedidaCalcificacao%", 0, 0},
                  {"nudBicepsMedidaCalcificacao%", -1, 0},
                  {"nudTendaoBicepsTendinopatiaComRoturaParcial1%", -1, 0},
                  {"nudTendaoBicepsTendinopatiaComRoturaCompleta%", -1, 0},
                  {"lblBicepsIntervalo%", -1, 0}}));
    mais(porLado("bíceps: calcificações intrasubstanciais habilitam medindo, medindo a medida e sua unidade",
                 {{"rbTendaoBicepsTendinopatiaSemRotura%", "1"},
                  {"cbTendaoBicepsTendinopatiaSemRotura%", "calcificações intrasubstanciais"},
                  {"chbBicepsCitarMedidaCalcificacao%", "1"}},
                 {{"chbBicepsCitarMedidaCalcificacao%", 1, 1}, {"nudBicepsMedidaCalcificacao%", -1, 1}, {"lblUnidadeBicepsCalcificacao%", -1, 1}}));
    // The last action breaks the middle link. The check box keeps its mark but is disabled, and
    // the measure closes although the mark is still there: it must follow both the mark and the
    // state of the check box, not the mark alone.
    mais(porLado("bíceps: lista de volta a não citar deixa medindo marcado, mas desabilitado",
                 {{"rbTendaoBicepsTendinopatiaSemRotura%", "1"},
                  {"cbTendaoBicepsTendinopatiaSemRotura%", "calcificações intrasubstanciais"},
                  {"chbBicepsCitarMedidaCalcificacao%", "1"},
                  {"cbTendaoBicepsTendinopatiaSemRotura%", "não citar calcificações"}},
                 {{"chbBicepsCitarMedidaCalcificacao%", 1, 0}, {"nudBicepsMedidaCalcificacao%", -1, 0}, {"lblUnidadeBicepsCalcificacao%", -1, 0}}));
    // The typed text is the calcification entry without its final letter. It shows that a
    // beginning of the entry is not enough to open the check box.
    mais(porLado("bíceps: outro texto digitado não habilita medindo",
                 {{"rbTendaoBicepsTendinopatiaSemRotura%", "1"}, {"cbTendaoBicepsTendinopatiaSemRotura%", "calcificações intrasubstanciai"}},
                 {{"chbBicepsCitarMedidaCalcificacao%", 0, 0}}));
    // The list still reads calcifications and the box is still marked when the rupture is chosen,
    // so closing the list has to carry down the whole chain while the three rupture measures open.
    mais(porLado("bíceps: rotura parcial fecha a lista, e com ela medindo",
                 {{"rbTendaoBicepsTendinopatiaSemRotura%", "1"},
                  {"cbTendaoBicepsTendinopatiaSemRotura%", "calcificações intrasubstanciais"},
                  {"chbBicepsCitarMedidaCalcificacao%", "1"},
                  {"rbTendaoBicepsTendinopatiaComRoturaParcial%", "1"}},
                 {{"nudTendaoBicepsTendinopatiaComRoturaParcial1%", -1, 1},
                  {"nudTendaoBicepsTendinopatiaComRoturaParcial3%", -1, 1},
                  {"cbTendaoBicepsTendinopatiaSemRotura%", -1, 0},
                  {"chbBicepsCitarMedidaCalcificacao%", 1, 0},
                  {"nudBicepsMedidaCalcificacao%", -1, 0},
                  {"nudTendaoBicepsTendinopatiaComRoturaCompleta%", -1, 0},
                  {"lblBicepsIntervalo%", -1, 0}}));
    mais(porLado("bíceps: rotura completa habilita intervalo, retração e rótulo",
                 {{"rbTendaoBicepsTendinopatiaComRoturaParcial%", "1"}, {"rbTendaoBicepsTendinopatiaComRoturaCompleta%", "1"}},
                 {{"nudTendaoBicepsTendinopatiaComRoturaCompleta%", -1, 1},
                  {"chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao%", 0, 1},
                  {"lblBicepsIntervalo%", -1, 1},
                  {"nudTendaoBicepsTendinopatiaComRoturaParcial1%", -1, 0},
                  {"cbTendaoBicepsTendinopatiaSemRotura%", -1, 0}}));
    // Disabling must not clear: the retraction box ends marked and disabled. Whoever reads this
    // mark elsewhere has to look at the radio button as well.
    mais(porLado("bíceps: aspecto normal desabilita tudo e guarda a marca da retração",
                 {{"rbTendaoBicepsTendinopatiaComRoturaCompleta%", "1"},
                  {"chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao%", "1"},
                  {"rbTendaoBicepsNormal%", "1"}},
                 {{"nudTendaoBicepsTendinopatiaComRoturaCompleta%", -1, 0},
                  {"chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao%", 1, 0},
                  {"lblBicepsIntervalo%", -1, 0}}));
    mais(porLado("tríceps: entesófito habilita a medida", {{"rbTendaoTricepsEntesofito%", "1"}},
                 {{"nudTendaoTricepsEntesofito%", -1, 1}, {"lblUnidadeTriceps%", -1, 1}}));
    mais(porLado("tríceps: aspecto normal desabilita", {{"rbTendaoTricepsEntesofito%", "1"}, {"rbTendaoTricepsNormal%", "1"}},
                 {{"nudTendaoTricepsEntesofito%", -1, 0}}));
    // The two boxes exclude each other and the later click wins. Both remain enabled, so the user
    // can change over directly; the next row checks the opposite order.
    mais(porLado("luxação desmarca a subluxação", {{"chbNervoUlnarSubluxacao%", "1"}, {"chbNervoUlnarLuxacao%", "1"}},
                 {{"chbNervoUlnarSubluxacao%", 0, 1}, {"chbNervoUlnarLuxacao%", 1, 1}}));
    mais(porLado("subluxação desmarca a luxação", {{"chbNervoUlnarLuxacao%", "1"}, {"chbNervoUlnarSubluxacao%", "1"}},
                 {{"chbNervoUlnarSubluxacao%", 1, 1}, {"chbNervoUlnarLuxacao%", 0, 1}}));
    // Unlike radio buttons, the pair may be empty. Clearing one must leave the other clear, which
    // would fail if the exclusion simply inverted the other box.
    mais(porLado("desmarcar uma não muda a outra", {{"chbNervoUlnarLuxacao%", "1"}, {"chbNervoUlnarLuxacao%", "0"}},
                 {{"chbNervoUlnarSubluxacao%", 0, 1}, {"chbNervoUlnarLuxacao%", 0, 1}}));
    // Each side acts on its own controls only.
    // clang-format off
    casos.push_back({"rotura completa à esquerda e depois normal: o rótulo direito fica como está",
                     {{"rbTendaoBicepsTendinopatiaComRoturaCompletaD", "1"}, {"rbTendaoBicepsTendinopatiaComRoturaCompletaE", "1"},
                      {"rbTendaoBicepsNormalE", "1"}, {"chbNervoUlnarSubluxacaoD", "1"}, {"chbNervoUlnarLuxacaoE", "1"}},
                     {{"lblBicepsIntervaloE", -1, 0}, {"lblBicepsIntervaloD", -1, 1}, {"nudTendaoBicepsTendinopatiaComRoturaCompletaD", -1, 1},
                      {"chbNervoUlnarSubluxacaoD", 1, 1}, {"chbNervoUlnarLuxacaoE", 1, 1}}});
    // clang-format on
    verificarInterlocks(casos);
}

// The snapshot is taken before anything is touched, so it stands for the freshly built form. The
// test first compares the reset form with it as a whole and then checks literal values, because a
// wrong default shared by the new and the reset form would pass the comparison.
TEST_F(FormCotovelosTeste, ReinicioDaOsValoresDoFormularioNovo)
{
    const Fotografia nova = fotografar();
    // The lower bound keeps an empty or badly cut snapshot from making the comparisons below pass
    // with nothing in them.
    ASSERT_GT(nova.size(), 170);
    mexerEmTudo();
    ajustar({{"rbUSCotoveloEsquerdo", "1"}});
    // This proves that the form really differs before the reset. Without it a disturbance that
    // changed nothing would let the reset test pass.
    ASSERT_FALSE(diferencas(nova, fotografar()).isEmpty());
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());

    // And those are the values the elbow form must start each exam with.
    EXPECT_TRUE(controle<QRadioButton>("rbUSCotoveloBilateral")->isChecked());
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        SCOPED_TRACE(letraDoLado(lado).toStdString());
        for (const char *r :
             {"rbTendaoExtensoresNormal", "rbTendaoFlexoresNormal", "rbTendaoBicepsNormal", "rbTendaoTricepsNormal",
              "rbCotoveloLiqPeritendineoAusente", "rbNervoUlnarNormal", "rbBolsaOlecranianaSemLiquido", "rbCotoveloDerrameArticularAusente"})
            EXPECT_TRUE(controle<QRadioButton>(nome(r, lado))->isChecked()) << r;
        for (const char *c :
             {"chbNervoUlnarSubluxacao", "chbNervoUlnarLuxacao", "chbTendaoExtensoresPeqCalcif", "chbTendaoFlexoresPeqCalcif",
              "chbTendaoBicepsPeqCalcif", "chbBicepsCitarMedidaCalcificacao", "chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracao"})
            EXPECT_FALSE(controle<QCheckBox>(nome(c, lado))->isChecked()) << c;
        EXPECT_EQ(controle<QComboBox>(nome("cbTendaoBicepsTendinopatiaSemRotura", lado))->currentText(), QStringLiteral("não citar calcificações"));
        for (const char *m : kMedidas) {
            // The text alone does not tell a default from a typed 10, so the untouched flag is
            // checked as well.
            auto *campo = controle<TCampoNumerico>(nome(m, lado));
            EXPECT_EQ(campo->Text(), QStringLiteral("10")) << m;
            EXPECT_TRUE(campo->intocado()) << m;
        }
        for (const char *p : kPaineisAbertos)
            EXPECT_FALSE(controle<TCategoryPanel>(nome(p, lado))->Collapsed()) << p;
        for (const char *p : kPaineisFechados)
            EXPECT_TRUE(controle<TCategoryPanel>(nome(p, lado))->Collapsed()) << p;
    }
    EXPECT_TRUE(controle<QRadioButton>("rbNaoComparar")->isChecked());
    EXPECT_FALSE(form->gbComparacao->isVisible());
    EXPECT_EQ(form->ScrollBox->verticalScrollBar()->value(), 0);
}

TEST_F(FormCotovelosTeste, TrocaDeUnidade)
{
    struct Caso {
        const char *unidade;
        const char *valor;
        bool inteiro;
    };
    // The form starts with measures in whole millimetres, so taking centimetres first makes both
    // rows a real change of unit: first to decimals, then back.
    for (const Caso &c : {Caso{"cm", "1,0", false}, Caso{"mm", "10", true}}) {
        SCOPED_TRACE(c.unidade);
        // One measure is typed before the unit changes. The checks below expect it back at the
        // default and untouched like the rest: a change of unit discards typed values and does not
        // convert them.
        ajustar({{"nudTendaoTricepsEntesofitoE", "7"}});
        definirGerais({{C::UnidadeAUsarNosFormularios, QLatin1String(c.unidade)}});
        // Clearing the flag makes the next FormPaint() take up the settings again, so it has to
        // come after the new unit is set and before the paint.
        aplicado = false;
        form->FormPaint();
        EXPECT_EQ(form->Unidade_Aplicada_nos_Controles(), QLatin1String(c.unidade));
        for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
            for (const char *m : kMedidas) {
                auto *campo = controle<TCampoNumerico>(nome(m, lado));
                EXPECT_EQ(campo->Text(), QLatin1String(c.valor)) << m;
                EXPECT_TRUE(campo->intocado()) << m;
                EXPECT_EQ(campo->ehInteiro(), c.inteiro) << m;
                EXPECT_DOUBLE_EQ(campo->singleStep(), c.inteiro ? 1.0 : 0.1) << m;
            }
            for (const char *r : kRotulosDeUnidade)
                EXPECT_EQ(controle<QLabel>(nome(r, lado))->text(), QLatin1String(c.unidade)) << r;
            EXPECT_EQ(controle<QLabel>(nome("lblBicepsIntervalo", lado))->text(), QLatin1String(c.unidade) + QStringLiteral(" de intervalo"));
        }
        // Typing paints a measure black; the unit, unchanged, is not applied again.
        ajustar({{"nudTendaoTricepsEntesofitoE", "7"}});
        aplicado = false;
        form->FormPaint();
        // In centimetres the typed 7 is shown with one decimal, as 7,0. Had the unit been applied
        // a second time, the field would be back at 1,0 or 10 and marked untouched.
        EXPECT_EQ(controle<TCampoNumerico>("nudTendaoTricepsEntesofitoE")->Text(), c.inteiro ? QStringLiteral("7") : QStringLiteral("7,0"));
        EXPECT_FALSE(controle<TCampoNumerico>("nudTendaoTricepsEntesofitoE")->intocado());
    }
}

// The whole form is compared with a stored list, so a deliberate change to a control's starting
// state needs that list updated with it.
TEST_F(FormCotovelosTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormCotovelos.txt"));
}
