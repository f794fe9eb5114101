// The inguinal-regions form through the exam test kit: the side choice (which columns show, and the
// reset it runs on both sides and the comparison), the hernia and lymph-node interlocks as a table
// of actions and expected states, the reset against a freshly built form and against the values
// the exam describes, the unit switch of the sixteen measures, "Fecha todos os painéis" keeping the
// scroll position, and the checked-in inventory.

#include "KitDeExame.h"
#include "RegInguinais/Form_RegInguinais.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// clang-format off
const char *const kCampos[] = {"nudSacoHerniarioD1", "nudSacoHerniarioD2", "nudColoDaHerniaD", "nudSacoHerniarioE1", "nudSacoHerniarioE2",
                               "nudColoDaHerniaE", "nudLinfonodomegaliaInguinalUnicaD1", "nudLinfonodomegaliaInguinalUnicaD2",
                               "nudLinfonodomegaliaInguinalUnicaD3", "nudLinfonodomegaliaInguinalVariasD1", "nudLinfonodomegaliaInguinalVariasD2",
                               "nudLinfonodomegaliaInguinalUnicaE1", "nudLinfonodomegaliaInguinalUnicaE2", "nudLinfonodomegaliaInguinalUnicaE3",
                               "nudLinfonodomegaliaInguinalVariasE1", "nudLinfonodomegaliaInguinalVariasE2"};
// clang-format on
const char *const kRotulosDeUnidade[] = {"Label599", "Label602", "Label611", "Label612", "Label604", "Label607", "Label615", "Label617"};

} // namespace

// The tests drive the form by control name through the inherited kit, and a side is just the
// letter D or E in that name. The helpers here hold what several tests share: visibility, and the
// full set of reset values, which is checked after a reset, on a new form and after a change of
// unit.
class FormRegInguinaisTeste : public KitDeExame<TFormRegInguinais>
{
protected:
    // isVisibleTo() tells whether the control would show if the form did. Plain isVisible() is
    // false for every child of a form that is not on the screen, which would make the column
    // checks meaningless.
    bool visivel(const char *nome) { return controle(nome)->isVisibleTo(form.get()); }

    // The reset values the exam describes, on both sides.
    void verificarValoresDoReinicio()
    {
        // The reset value is one centimetre in the current unit: "1,0", with a decimal comma, for
        // cm and "10" otherwise.
        const QString f = UnidadeAUsarNosFormularios == QLatin1String("cm") ? QStringLiteral("1,0") : QStringLiteral("10");
        for (const char *l : {"D", "E"}) {
            // Adds the side letter, so "rbHerniaAusente" becomes "rbHerniaAusenteD". The result is
            // a temporary: its constData() is good only until the end of the full expression, so
            // it must be used there and not kept in a pointer.
            const auto n = [l](const char *nome) { return QByteArray(nome) + l; };
            // The content and "citar medidas" are ticked even though the next list expects them
            // disabled. They are the choices that take effect as soon as a hernia type is picked.
            for (const char *c : {"rbHerniaAusente", "rbHerniaConteudoAdiposo", "chbCitarMedidasHernia", "rbRegInguinalLinfonodomegaliasNaoCitar"})
                EXPECT_TRUE(controle<QAbstractButton>(n(c).constData())->isChecked()) << n(c).constData();
            // With the hernia absent and the lymph nodes not mentioned, everything that depends on
            // those two choices is disabled.
            for (const char *c : {"rbHerniaConteudoAdiposo", "rbHerniaConteudoAlcas", "chbCitarMedidasHernia", "nudSacoHerniario", "nudColoDaHernia",
                                  "lblSacoHerniario", "cbRegInguinalLinfonodomegaliaEcogenicidade", "cbRegInguinalLinfonodomegaliaContorno",
                                  "lblUnicaX1", "lblVariasX"}) {
                // The saccular measures carry a number after the side letter, so
                // "nudSacoHerniario" needs the extra "1" to give "nudSacoHerniarioD1";
                // "lblUnicaX1" already has its number before the letter. The QByteArray makes ==
                // compare the text and not two pointers.
                const QByteArray nome = QByteArray(c) + l + (QByteArray(c) == "nudSacoHerniario" ? "1" : "");
                EXPECT_FALSE(controle(nome.constData())->isEnabled()) << nome.constData();
            }
            EXPECT_EQ(controle<QComboBox>(n("cbRegInguinalLinfonodomegaliaEcogenicidade").constData())->currentText(),
                      QStringLiteral("hipoecogênico"));
            EXPECT_EQ(controle<QComboBox>(n("cbRegInguinalLinfonodomegaliaContorno").constData())->currentText(),
                      QStringLiteral("contornos regulares"));
        }
        // A typed "10" looks the same as the reset value, so the untouched mark is checked besides
        // the text.
        for (const char *c : kCampos) {
            EXPECT_EQ(controle<TCampoNumerico>(c)->Text(), f) << c;
            EXPECT_TRUE(controle<TCampoNumerico>(c)->intocado()) << c;
        }
        for (const char *u : kRotulosDeUnidade)
            EXPECT_EQ(controle<QLabel>(u)->text(), UnidadeAUsarNosFormularios) << u;
        EXPECT_TRUE(controle<QAbstractButton>("rbBilateral")->isChecked());
        EXPECT_TRUE(form->rbNaoComparar->isChecked());
        EXPECT_FALSE(form->gbComparacao->isVisible());
        EXPECT_EQ(form->dtpExameAnterior->date(), QDate::currentDate().addDays(-180));
        for (const char *p : {"CategoryPanelHerniaD", "CategoryPanelLinfonodomegaliaD", "CategoryPanelHerniaE", "CategoryPanelLinfonodomegaliaE"})
            EXPECT_FALSE(controle<TCategoryPanel>(p)->Collapsed()) << p;
    }
};

// Each expected control is followed by its ticked state and its enabled state: 1 is yes, 0 is no,
// -1 is not checked. {"rbHerniaConteudoAlcasD", 1, 0} is thus still ticked but disabled. The
// measures need both a hernia type and "citar medidas", in whichever order they are set; the
// content needs only the type. For lymph nodes, one and several each have their own fields, while
// the two lists serve both. Two rows also check that a choice on one side leaves the other side
// disabled.
TEST_F(FormRegInguinaisTeste, InterlocksDasHerniasEDosLinfonodos)
{
    // clang-format off
    verificarInterlocks({
        {"direta sem citar medidas: conteúdo e caixa, não as medidas; marcar a caixa habilita-as",
         {{"chbCitarMedidasHerniaD", "0"}, {"rbHerniaInguinalDiretaD", "1"}},
         {{"rbHerniaConteudoAdiposoD", 1, 1}, {"rbHerniaConteudoAlcasD", 0, 1}, {"chbCitarMedidasHerniaD", 0, 1}, {"nudSacoHerniarioD1", -1, 0},
          {"nudColoDaHerniaD", -1, 0}, {"Label599", -1, 0}, {"rbHerniaConteudoAdiposoE", -1, 0}}},
        {"com citar medidas, o tipo habilita as medidas do seu lado",
         {{"rbHerniaSpiegelE", "1"}},
         {{"nudSacoHerniarioE1", -1, 1}, {"nudSacoHerniarioE2", -1, 1}, {"lblSacoHerniarioXE", -1, 1}, {"Label604", -1, 1},
          {"lblColoDaHerniaE", -1, 1}, {"nudColoDaHerniaE", -1, 1}, {"Label607", -1, 1}, {"nudSacoHerniarioD1", -1, 0}}},
        {"marcar citar medidas depois do tipo",
         {{"chbCitarMedidasHerniaD", "0"}, {"rbHerniaInguinalIndiretaD", "1"}, {"chbCitarMedidasHerniaD", "1"}},
         {{"nudSacoHerniarioD2", -1, 1}, {"nudColoDaHerniaD", -1, 1}}},
        {"ausente depois de um tipo desabilita sem desmarcar",
         {{"rbHerniaInguinalNaoEspecificadaD", "1"}, {"rbHerniaConteudoAlcasD", "1"}, {"rbHerniaAusenteD", "1"}},
         {{"rbHerniaConteudoAlcasD", 1, 0}, {"chbCitarMedidasHerniaD", 1, 0}, {"nudSacoHerniarioD1", -1, 0}, {"lblSacoHerniarioD", -1, 0}}},
        {"única habilita três campos e as listas",
         {{"rbRegInguinalLinfonodomegaliasUnicaD", "1"}},
         {{"nudLinfonodomegaliaInguinalUnicaD1", -1, 1}, {"nudLinfonodomegaliaInguinalUnicaD3", -1, 1}, {"lblUnicaX2D", -1, 1}, {"Label611", -1, 1},
          {"cbRegInguinalLinfonodomegaliaEcogenicidadeD", -1, 1}, {"cbRegInguinalLinfonodomegaliaContornoD", -1, 1},
          {"nudLinfonodomegaliaInguinalVariasD1", -1, 0}, {"Label612", -1, 0}}},
        {"de única para várias",
         {{"rbRegInguinalLinfonodomegaliasUnicaE", "1"}, {"rbRegInguinalLinfonodomegaliasVariasE", "1"}},
         {{"nudLinfonodomegaliaInguinalUnicaE1", -1, 0}, {"Label615", -1, 0}, {"nudLinfonodomegaliaInguinalVariasE2", -1, 1}, {"lblVariasXE", -1, 1},
          {"Label617", -1, 1}, {"cbRegInguinalLinfonodomegaliaContornoE", -1, 1}}},
        {"ausente desabilita tudo dos linfonodos",
         {{"rbRegInguinalLinfonodomegaliasVariasD", "1"}, {"rbRegInguinalLinfonodomegaliasAusenciaD", "1"}},
         {{"nudLinfonodomegaliaInguinalVariasD1", -1, 0}, {"cbRegInguinalLinfonodomegaliaEcogenicidadeD", -1, 0}}},
    });
    // clang-format on
}

TEST_F(FormRegInguinaisTeste, EscolhaDoLadoMostraAsColunasELimpaOFormulario)
{
    // Findings go on both sides, and on the comparison, so that the reset has something to clear
    // in the column that will be hidden as well as in the one that stays.
    ajustar({{"rbHerniaInguinalDiretaD", "1"}, {"rbHerniaSpiegelE", "1"}, {"nudColoDaHerniaE", "7"}, {"rbInalterado", "1"}});
    form->btnComparacaoComExameAnterior->click();
    // Choosing a side does two things at once: it hides the other side's columns and runs the
    // reset on the whole form, the chosen side included.
    ajustar({{"rbEsquerdo", "1"}});
    EXPECT_FALSE(visivel("cpgTituloDir"));
    EXPECT_FALSE(visivel("cpgDir"));
    EXPECT_TRUE(visivel("cpgTituloEsq"));
    EXPECT_TRUE(visivel("cpgEsq"));
    // Every finding of both sides and the comparison are cleared; the side stays chosen.
    EXPECT_TRUE(controle<QAbstractButton>("rbEsquerdo")->isChecked());
    EXPECT_TRUE(controle<QAbstractButton>("rbHerniaAusenteD")->isChecked());
    EXPECT_TRUE(controle<QAbstractButton>("rbHerniaAusenteE")->isChecked());
    // The 7 typed above is back at 10, the reset value in millimetres.
    EXPECT_EQ(controle<TCampoNumerico>("nudColoDaHerniaE")->Text(), QStringLiteral("10"));
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    EXPECT_FALSE(form->gbComparacao->isVisible());
    // The left column stays where it was.
    EXPECT_GT(controle("cpgEsq")->mapTo(form.get(), QPoint()).x(), 400);
    // Goes from left to right directly, without passing through "BILATERAL", so one column has to
    // appear and the other vanish in a single step.
    ajustar({{"rbDireito", "1"}});
    EXPECT_TRUE(visivel("cpgDir"));
    EXPECT_FALSE(visivel("cpgEsq"));
    // "Começar novo laudo" brings both columns back.
    form->btnReiniciar->click();
    EXPECT_TRUE(controle<QAbstractButton>("rbBilateral")->isChecked());
    EXPECT_TRUE(visivel("cpgDir"));
    EXPECT_TRUE(visivel("cpgEsq"));
    // "BILATERAL" chosen again while chosen changes nothing.
    ajustar({{"rbHerniaSpiegelD", "1"}, {"rbBilateral", "1"}});
    // Had the choice run the reset again, the type would have gone back to absent and this button
    // would be unticked.
    EXPECT_TRUE(controle<QAbstractButton>("rbHerniaSpiegelD")->isChecked());
}

TEST_F(FormRegInguinaisTeste, ReinicioIgualAoFormularioRecemCriadoEAosValoresDoExame)
{
    // The reference must be taken before anything is touched, since every later comparison is made
    // against it.
    const Fotografia nova = fotografar();
    // Guards the comparison itself: two empty or nearly empty snapshots would agree whatever the
    // reset did.
    ASSERT_GT(nova.size(), 80);
    verificarValoresDoReinicio();
    mexerEmTudo();
    // Without a difference at this point, the equality after the reset would prove nothing.
    ASSERT_FALSE(diferencas(nova, fotografar()).isEmpty());
    form->btnReiniciar->click();
    // Comparing with an empty list, rather than asking isEmpty(), makes a failure print the
    // controls that differ.
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
    // Equality with a new form shows only that the two agree; this ties both to the values the
    // exam describes.
    verificarValoresDoReinicio();
    // A reset made while "citar medidas:" was unticked ticks it and leaves the measures disabled.
    ajustar({{"rbHerniaInguinalDiretaD", "1"}, {"chbCitarMedidasHerniaD", "0"}});
    form->btnReiniciar->click();
    EXPECT_TRUE(controle<QAbstractButton>("chbCitarMedidasHerniaD")->isChecked());
    EXPECT_FALSE(controle("nudSacoHerniarioD1")->isEnabled());
}

TEST_F(FormRegInguinaisTeste, TrocaDeUnidadeDasDezesseisMedidas)
{
    // The fields start out taking whole numbers, as suits millimetres.
    EXPECT_TRUE(controle<TCampoNumerico>("nudSacoHerniarioD1")->ehInteiro());
    // Puts a typed value in one field, which the change of unit must discard: 25 becomes "1,0",
    // not "2,5".
    ajustar({{"nudLinfonodomegaliaInguinalVariasE2", "25"}});
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // Clearing aplicado before calling FormPaint() by hand makes the form take up the settings
    // again.
    aplicado = false;
    form->FormPaint();
    verificarValoresDoReinicio();
    for (const char *c : kCampos)
        EXPECT_FALSE(controle<TCampoNumerico>(c)->ehInteiro()) << c;
    ajustar({{"nudColoDaHerniaD", "1,5"}});
    // The same pass, now with the unit unchanged: it must not reset the fields, so the typed "1,5"
    // survives.
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(controle<TCampoNumerico>("nudColoDaHerniaD")->Text(), QStringLiteral("1,5"));
}

TEST_F(FormRegInguinaisTeste, FecharTodosOsPaineisMantemARolagem)
{
    // The low height makes the content taller than the view, and showing the form lets the layout
    // run, so that the scroll bar has a range to move in.
    form->resize(979, 300);
    form->show();
    form->ScrollBox->verticalScrollBar()->setValue(40);
    // Read back because the bar limits the value to its range, so it may hold less than 40.
    const int antes = form->ScrollBox->verticalScrollBar()->value();
    form->btnFecharTodosPaineis->click();
    for (const char *p : {"CategoryPanelHerniaD", "CategoryPanelLinfonodomegaliaE"})
        EXPECT_TRUE(controle<TCategoryPanel>(p)->Collapsed()) << p;
    // Closing the panels shortens the content and can lower the maximum. With 40 before and a
    // maximum of 25 afterwards, the expected position is 25.
    EXPECT_EQ(form->ScrollBox->verticalScrollBar()->value(), std::min(antes, form->ScrollBox->verticalScrollBar()->maximum()));
    // The button has an exception: this panel stays open.
    EXPECT_FALSE(controle<TCategoryPanel>("CategoryPanel2")->Collapsed());
}

TEST_F(FormRegInguinaisTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormRegInguinais.txt"));
}
