// The soft-tissue and thorax form through the exam test kit: the interlocks of the area, the
// thorax sides, the normal findings and the findings as a table of actions and expected states;
// the refusal of the absence of masses and the side boxes' messages on a mouse press; the reset
// against a freshly built form and against the values the exam describes; the unit switch of the
// 19 fields; the checked-in inventory.

#include "KitDeExame.h"
#include "PartesMoles/Form_PartesMoles.h"

#include "FormatoLocal.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// clang-format off
const QStringList kCampos = {"nudCistoSebaceo1", "nudCistoSebaceo2", "nudCistoSebaceo3", "nudHerniaUmbilicalMedida1", "nudHerniaUmbilicalMedida2",
                             "nudHerniaUmbilicalMedidaDoColo", "nudDiastaseDoMusculoRetoDistancia", "nudNodulo1a", "nudNodulo1b", "nudNodulo1c",
                             "nudNodulo2a", "nudNodulo2b", "nudNodulo2c", "nudNodulo3a", "nudNodulo3b", "nudNodulo3c", "nudColecao1",
                             "nudColecao2", "nudColecao3"};
// clang-format on

// The default of a field in centimetres.
double padraoCm(const QString &campo)
{
    // The prefix covers the three collection fields, so they need no entries of their own; a field
    // matched by neither condition falls through to 1.0. On a form in millimetres these values
    // appear as 20, 35 and 10.
    if (campo.startsWith(QLatin1String("nudColecao")))
        return 2.0;
    if (campo == QLatin1String("nudDiastaseDoMusculoRetoDistancia"))
        return 3.5;
    return 1.0;
}

} // namespace

// Adds to the kit two helpers: a check of the state a reset must leave, which adapts to the unit
// in use, and a real mouse click on a named control.
class FormPartesMolesTeste : public KitDeExame<TFormPartesMoles>
{
protected:
    // Each row gives a control, its checked state and whether it is enabled, with -1 where no
    // checked state is compared. On the effusion sides "rbDerrameAusenteD" is already chosen but
    // disabled, because no area has been picked yet, while the surrounding cbHemitoraxDir and
    // gbHemitoraxEsq stay enabled and can still receive a click.
    void verificarValoresDoReinicio()
    {
        // clang-format off
        const std::vector<EstadoEsperado> esperado = {
            {"chbCitarAreaExaminada", 1, 1}, {"rbCitarAreaExaminadaLocal", 1, 1}, {"rbCitarAreaExaminadaLocalOutro", 0, 1},
            {"cbCitarAreaExaminadaLocal", -1, 1}, {"edtCitarAreaExaminadaLocalOutro", -1, 0},
            {"chbCitarPeleeSubcutaneoNormais", 1, 1}, {"chbCitarPlanosMuscularesNormais", 1, 1}, {"chbCitarAusenciaDeMassasOuColecoes", 1, 1},
            {"chbCitarAusenciaDeHerniacoes", 0, 1}, {"chbCitarAusenciaDeDiastaseDoRetoAbdominal", 0, 1},
            {"rbNaoCitarDerrameD", 0, 0}, {"rbDerrameAusenteD", 1, 0}, {"rbDerramePresenteD", 0, 0}, {"cbDerrameVolumeD", -1, 0},
            {"Label17", -1, 0}, {"Label19", -1, 0}, {"rbDerrameAusenteE", 1, 0}, {"cbMobilidadeFrenicaE", -1, 0}, {"Label20", -1, 0},
            {"cbHemitoraxDir", -1, 1}, {"gbHemitoraxEsq", -1, 1},
            {"chbCistoSebaceo", 0, 1}, {"nudCistoSebaceo2", -1, 0}, {"Label10", -1, 0},
            {"chbHerniaUmbilical", 0, 1}, {"nudHerniaUmbilicalMedidaDoColo", -1, 0}, {"Label15", -1, 0},
            {"chbDiastaseDoMusculoReto", 0, 1}, {"cbDiastaseDoMusculoRetoLocal", -1, 0}, {"chbDiastaseDoMusculoRetoCitarDistancia", 0, 0},
            {"nudDiastaseDoMusculoRetoDistancia", -1, 0}, {"Label2", -1, 0},
            {"chbNodulos", 0, 1}, {"cbNodulosEcogenicidade", -1, 0}, {"cbNodulosContornos", -1, 0}, {"chbNodulo1", 0, 0}, {"chbNodulo3", 0, 0},
            {"nudNodulo2b", -1, 0}, {"Label629", -1, 0},
            {"chbColecao", 0, 1}, {"nudColecao3", -1, 0}, {"cbColecaoConteudo", -1, 0}, {"Label13", -1, 0},
        };
        // clang-format on
        for (const EstadoEsperado &e : esperado) {
            SCOPED_TRACE(e.controle);
            QWidget *w = controle(e.controle);
            // A missing control ends this helper at once, since the lines below dereference the
            // pointer; ASSERT returns from the helper, not from the test that called it.
            ASSERT_NE(w, nullptr);
            // Lists, edits and labels carry -1 and must not reach the cast: they are no
            // QAbstractButton, so qobject_cast would give null.
            if (e.marcado >= 0) {
                EXPECT_EQ(qobject_cast<QAbstractButton *>(w)->isChecked(), e.marcado == 1);
            }
            EXPECT_EQ(w->isEnabled(), e.habilitado == 1);
        }
        // clang-format off
        const std::vector<std::pair<const char *, const char *>> textos = {
            {"cbCitarAreaExaminadaLocal", ""}, {"cbDiastaseDoMusculoRetoLocal", "epigástrio"}, {"cbNodulosContornos", "contornos regulares"},
            {"cbNodulosEcogenicidade", "isoecogênico(s) em relação ao tecido adiposo (lipoma(s))"},
            {"cbColecaoConteudo", "líquido anecogênico com finos debris"}, {"cbDerrameVolumeD", "laminar"}, {"cbDerrameSeptosE", "sem septos visíveis"},
            {"cbDerramePulmaoD", "não citar"}, {"cbMobilidadeFrenicaE", "não citar"}};
        // clang-format on
        for (const auto &[lista, texto] : textos)
            EXPECT_EQ(controle<QComboBox>(lista)->currentText(), QString::fromUtf8(texto)) << lista;
        EXPECT_EQ(controle<QComboBox>("cbCitarAreaExaminadaLocal")->currentIndex(), -1);
        EXPECT_EQ(controle<QLineEdit>("edtCitarAreaExaminadaLocalOutro")->text(), QString());
        // padraoCm works in centimetres; the factor turns its values into the unit of the form.
        // For the diastasis distance, 3.5 becomes "35" with the whole-number format in
        // millimetres, and stays 3.5 with one decimal in centimetres.
        const double fator = UnidadeAUsarNosFormularios == QLatin1String("cm") ? 1.0 : 10.0;
        for (const QString &n : kCampos) {
            auto *c = controle<TCampoNumerico>(n.toUtf8().constData());
            EXPECT_EQ(c->Text(), FormatFloat(fator == 1.0 ? QStringLiteral("0.0") : QStringLiteral("0"), padraoCm(n) * fator)) << n.toStdString();
            // The text alone does not tell whether the reset cleared the edited mark, so that is
            // checked separately.
            EXPECT_TRUE(c->intocado()) << n.toStdString();
        }
        EXPECT_TRUE(form->rbNaoComparar->isChecked());
        EXPECT_EQ(form->dtpExameAnterior->date(), QDate::currentDate().addDays(-180));
        for (int p = 1; p <= 8; ++p)
            EXPECT_FALSE(controle<TCategoryPanel>(QStringLiteral("CategoryPanel%1").arg(p).toUtf8().constData())->Collapsed()) << p;
    }
    // Sends a real press and release, because the messages under test hang on the mouse press,
    // which click() or setChecked() would not produce. The form is left visible afterwards.
    void clicar(const char *nome)
    {
        form->show();
        QWidget *w = controle(nome);
        // Four pixels from the left edge, at mid height. A QCheckBox reacts only over its
        // indicator and label, so the centre of a wide one could miss.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    }
};

// Each case lists actions in order and then the states they must leave: control, checked, enabled.
// The order matters because exclusive findings go by the last one ticked: ticking chbColecao and
// then the absence of masses leaves the collection off, with nudColecao1 disabled. Disabling is
// not unticking: with the skin set to normal, chbNodulos goes off but chbNodulo1 stays ticked and
// disabled, so turning the finding on again brings the earlier choice back. Choosing "do tórax"
// frees the radio buttons of both sides, yet cbDerrameVolumeD waits until effusion is marked
// present there.
TEST_F(FormPartesMolesTeste, InterlocksDaAreaEDosAchados)
{
    // clang-format off
    verificarInterlocks({
        {"tórax habilita os dois lados e desmarca três normais",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}},
         {{"rbNaoCitarDerrameD", -1, 1}, {"rbDerramePresenteD", -1, 1}, {"rbDerrameAusenteE", 1, 1}, {"chbCitarPeleeSubcutaneoNormais", 0},
          {"chbCitarPlanosMuscularesNormais", 0}, {"chbCitarAusenciaDeMassasOuColecoes", 0}, {"cbDerrameVolumeD", -1, 0}}},
        {"hemitórax esquerdo habilita só o esquerdo",
         {{"cbCitarAreaExaminadaLocal", "do hemitórax esquerdo"}},
         {{"rbDerramePresenteD", -1, 0}, {"rbDerramePresenteE", -1, 1}, {"rbNaoCitarDerrameE", -1, 1}}},
        {"derrame presente habilita as listas do lado e desmarca a ausência de massas",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"chbCitarAusenciaDeMassasOuColecoes", "1"}, {"rbDerramePresenteE", "1"}},
         {{"chbCitarAusenciaDeMassasOuColecoes", 0}, {"cbDerrameVolumeE", -1, 1}, {"cbDerrameSeptosE", -1, 1}, {"cbDerramePulmaoE", -1, 1},
          {"cbMobilidadeFrenicaE", -1, 1}, {"Label18", -1, 1}, {"Label20", -1, 1}, {"cbDerrameVolumeD", -1, 0}}},
        {"outra área limpa a lista e desabilita os lados; as listas ficam como estão",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"rbDerramePresenteD", "1"}, {"rbCitarAreaExaminadaLocalOutro", "1"}},
         {{"cbCitarAreaExaminadaLocal", -1, 0}, {"edtCitarAreaExaminadaLocalOutro", -1, 1}, {"rbDerramePresenteD", 1, 0},
          {"rbNaoCitarDerrameE", -1, 0}, {"cbDerrameVolumeD", -1, 1}, {"Label17", -1, 1}}},
        {"desmarcar Citar com tórax desabilita tudo e desmarca os normais de novo",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"chbCitarPeleeSubcutaneoNormais", "1"}, {"chbCitarAreaExaminada", "0"}},
         {{"rbCitarAreaExaminadaLocal", 1, 0}, {"rbCitarAreaExaminadaLocalOutro", -1, 0}, {"cbCitarAreaExaminadaLocal", -1, 0},
          {"rbDerramePresenteD", -1, 0}, {"rbDerramePresenteE", -1, 0}, {"chbCitarPeleeSubcutaneoNormais", 0}}},
        {"pele normal desmarca cisto e nódulos; os nódulos 1 a 3 ficam marcados e desabilitados",
         {{"chbCistoSebaceo", "1"}, {"chbNodulos", "1"}, {"chbNodulo1", "1"}, {"chbNodulo3", "1"}, {"chbCitarPeleeSubcutaneoNormais", "1"}},
         {{"chbCistoSebaceo", 0}, {"chbNodulos", 0}, {"chbNodulo1", 1, 0}, {"chbNodulo3", 1, 0}, {"nudNodulo1a", -1, 0},
          {"nudCistoSebaceo1", -1, 0}, {"Label8", -1, 0}}},
        {"nódulos desmarcam massas e pele; as caixas voltam como estavam",
         {{"chbNodulos", "1"}, {"chbNodulo2", "1"}, {"chbNodulos", "0"}, {"chbNodulos", "1"}},
         {{"chbCitarAusenciaDeMassasOuColecoes", 0}, {"chbCitarPeleeSubcutaneoNormais", 0}, {"chbNodulo2", 1, 1}, {"nudNodulo2c", -1, 1},
          {"Label4", -1, 1}, {"nudNodulo1a", -1, 0}, {"cbNodulosEcogenicidade", -1, 1}}},
        {"coleção e ausência de massas se excluem",
         {{"chbColecao", "1"}},
         {{"chbCitarAusenciaDeMassasOuColecoes", 0}, {"nudColecao2", -1, 1}, {"Label13", -1, 1}, {"cbColecaoConteudo", -1, 1}}},
        {"ausência de massas desmarca a coleção",
         {{"chbColecao", "1"}, {"chbCitarAusenciaDeMassasOuColecoes", "1"}},
         {{"chbColecao", 0}, {"nudColecao1", -1, 0}}},
        {"cisto sebáceo desmarca a pele normal",
         {{"chbCistoSebaceo", "1"}},
         {{"chbCitarPeleeSubcutaneoNormais", 0}, {"nudCistoSebaceo3", -1, 1}, {"Label9", -1, 1}, {"Label10", -1, 1}}},
        {"hérnia e ausência de herniações se excluem",
         {{"chbCitarAusenciaDeHerniacoes", "1"}, {"chbHerniaUmbilical", "1"}},
         {{"chbCitarAusenciaDeHerniacoes", 0}, {"nudHerniaUmbilicalMedida2", -1, 1}, {"Label14", -1, 1}, {"Label15", -1, 1}, {"Label16", -1, 1}}},
        {"ausência de herniações desmarca a hérnia",
         {{"chbHerniaUmbilical", "1"}, {"chbCitarAusenciaDeHerniacoes", "1"}},
         {{"chbHerniaUmbilical", 0}, {"nudHerniaUmbilicalMedida1", -1, 0}}},
        {"diástase: distância só marcada e habilitada",
         {{"chbDiastaseDoMusculoReto", "1"}, {"chbDiastaseDoMusculoRetoCitarDistancia", "1"}},
         {{"cbDiastaseDoMusculoRetoLocal", -1, 1}, {"nudDiastaseDoMusculoRetoDistancia", -1, 1}, {"Label2", -1, 1}}},
        {"ausência de diástase desmarca a diástase e desabilita a distância",
         {{"chbDiastaseDoMusculoReto", "1"}, {"chbDiastaseDoMusculoRetoCitarDistancia", "1"}, {"chbCitarAusenciaDeDiastaseDoRetoAbdominal", "1"}},
         {{"chbDiastaseDoMusculoReto", 0}, {"chbDiastaseDoMusculoRetoCitarDistancia", 1, 0}, {"nudDiastaseDoMusculoRetoDistancia", -1, 0}}},
    });
    // clang-format on
}

// The refusal depends on three things at once: a mouse press, effusion marked as present, and its
// side enabled by the area. The steps take away first the mouse and then the area's coverage, and
// each time the box can be ticked.
TEST_F(FormPartesMolesTeste, RecusaEMensagensAoPressionar)
{
    // A press on the absence of masses while effusion is described is refused.
    ajustar({{"cbCitarAreaExaminadaLocal", "do tórax"}, {"rbDerramePresenteD", "1"}});
    auto *massas = controle<QCheckBox>("chbCitarAusenciaDeMassasOuColecoes");
    // The thorax area and the effusion have already unticked this box; if it were still on, a
    // click that went through would untick it and the next check would pass for the wrong reason.
    ASSERT_FALSE(massas->isChecked());
    dialogos->limpar();
    clicar("chbCitarAusenciaDeMassasOuColecoes");
    EXPECT_FALSE(massas->isChecked());
    EXPECT_EQ(dialogos->textos(),
              QStringList{QStringLiteral("Você não pode assinalar esta opção porque a opção \"Derrame pleural\" está selecionada")});
    // From the keyboard it is not refused.
    dialogos->limpar();
    massas->setFocus();
    QTest::keyClick(massas, Qt::Key_Space);
    EXPECT_TRUE(massas->isChecked());
    EXPECT_TRUE(dialogos->textos().isEmpty());
    // Without effusion (the side no longer enabled) a click ticks it.
    massas->setChecked(false);
    // Nothing here unticks the effusion radio; the new area merely disables its side, so the
    // refusal has to look at the enabled state as well.
    ajustar({{"cbCitarAreaExaminadaLocal", "do braço direito"}});
    clicar("chbCitarAusenciaDeMassasOuColecoes");
    EXPECT_TRUE(massas->isChecked());
    EXPECT_TRUE(dialogos->textos().isEmpty());

    // The side boxes speak only while the area does not cover their side.
    clicar("gbHemitoraxEsq");
    // Left is clicked before right, and the expected list keeps that order. The boxes themselves
    // are enabled even when their contents are not; a disabled widget would get no mouse press and
    // could not answer.
    clicar("cbHemitoraxDir");
    EXPECT_EQ(
        dialogos->textos(),
        (QStringList{
            QStringLiteral("Para usar esta seção escolha \"tórax\" ou \"hemitórax esquerdo\" na seção \"Área examinada\" no topo do formulário"),
            QStringLiteral("Para usar esta seção escolha \"tórax\" ou \"hemitórax direito\" na seção \"Área examinada\" no topo do formulário")}));
    dialogos->limpar();
    ajustar({{"cbCitarAreaExaminadaLocal", "do tórax"}});
    clicar("gbHemitoraxEsq");
    clicar("cbHemitoraxDir");
    EXPECT_TRUE(dialogos->textos().isEmpty());
    form->hide();
}

TEST_F(FormPartesMolesTeste, ReinicioIgualAoFormularioRecemCriadoEAosValoresDoExame)
{
    const Fotografia nova = fotografar();
    // Guards against an empty or nearly empty snapshot, with which the comparisons below would
    // pass without checking much.
    ASSERT_GT(nova.size(), 100);
    // The fresh form is checked against the table first: otherwise the reset could match a
    // baseline that was itself wrong.
    verificarValoresDoReinicio();
    mexerEmTudo();
    // Proves that the changes really show in the snapshot; without this, a reset button that did
    // nothing could pass.
    ASSERT_FALSE(diferencas(nova, fotografar()).isEmpty());
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
    verificarValoresDoReinicio();
}

TEST_F(FormPartesMolesTeste, TrocaDeUnidadeDosDezenoveCampos)
{
    // Millimetres (the general default): whole numbers, ten times the centimetre defaults.
    EXPECT_EQ(controle<TCampoNumerico>("nudDiastaseDoMusculoRetoDistancia")->Text(), QStringLiteral("35"));
    EXPECT_EQ(controle<TCampoNumerico>("nudColecao2")->Text(), QStringLiteral("20"));
    EXPECT_EQ(controle<TCampoNumerico>("nudNodulo3c")->Text(), QStringLiteral("10"));
    // clang-format off
    const std::vector<std::pair<const char *, const char *>> rotulos = {{"Label2", "mm"}, {"Label629", "mm"}, {"Label4", "mm"}, {"Label7", "mm"},
                                                                        {"Label10", "mm"}, {"Label14", "mm"}, {"Label15", "mm, com colo de"},
                                                                        {"Label13", "mm, contendo"}};
    // clang-format on
    for (const auto &[rotulo, texto] : rotulos)
        EXPECT_EQ(controle<QLabel>(rotulo)->text(), QString::fromUtf8(texto)) << rotulo;
    // An edited value is put in before the switch to show that it is dropped, not converted: 33 mm
    // does not become 3.3 cm, the field goes back to its 2.0 cm default and counts as untouched.
    ajustar({{"chbColecao", "1"}, {"nudColecao1", "33"}});
    EXPECT_FALSE(controle<TCampoNumerico>("nudColecao1")->intocado());
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // The flag has to be cleared after the new unit is stored and before the paint, which is where
    // the form takes up changed settings.
    aplicado = false;
    form->FormPaint();
    for (const QString &n : kCampos) {
        auto *c = controle<TCampoNumerico>(n.toUtf8().constData());
        // Centimetre defaults such as 3.5 need decimals, so the field must leave whole-number
        // mode.
        EXPECT_FALSE(c->ehInteiro()) << n.toStdString();
        EXPECT_EQ(c->Text(), FormatFloat(QStringLiteral("0.0"), padraoCm(n))) << n.toStdString();
        EXPECT_TRUE(c->intocado()) << n.toStdString();
    }
    // These two labels carry words of the sentence after the unit, and the switch may change the
    // unit alone.
    EXPECT_EQ(controle<QLabel>("Label15")->text(), QStringLiteral("cm, com colo de"));
    EXPECT_EQ(controle<QLabel>("Label13")->text(), QStringLiteral("cm, contendo"));
    // Repeats the reset in centimetres, where the shared check works with a factor of 1.0 and
    // expects one decimal.
    mexerEmTudo();
    form->btnReiniciar->click();
    verificarValoresDoReinicio();
}

TEST_F(FormPartesMolesTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormPartesMoles.txt"));
}
