// The obstetric form: the layouts of the three subtypes and the organ presets, the unit switch, the
// ages, weight and ratios as the physician types, the field checks that guard them (blank, zero,
// untouched) and the values a reset gives.

#include "Comum/Configuracoes.h"
#include "IniFile.h"
#include "KitDeExame.h"
#include "Obstetrico/Form_Obstetrico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>

// Drives one obstetric form through its named controls and reads back what it shows: label texts,
// field texts, ticks, visibility and colours. A test body starts with a form already made, and
// criarFormulario() makes another one with the default measures wherever a case must not inherit
// the edits of the case before. Settings reach the form in a fixed order: they are written first,
// then either a new form is created or aplicado is cleared and FormPaint() called. Expected texts
// are in the form's own notation, with a decimal comma and a dot for thousands, so "1.403,0" is
// one thousand four hundred and three.
class FormObstetricoTeste : public KitDeExame<TFormObstetrico>
{
protected:
    QString texto(const char *nome) { return controle<QLabel>(nome)->text(); }
    QString campo(const char *nome) { return controle<TCampoNumerico>(nome)->Text(); }
    // isVisibleTo asks whether the control would show once the form does, so the layout can be
    // checked without opening a window.
    bool visivel(const char *nome) { return controle(nome)->isVisibleTo(form.get()); }
    // Read through QAbstractButton, so the same helper serves check boxes and radio buttons.
    bool marcada(const char *nome) { return controle<QAbstractButton>(nome)->isChecked(); }
    bool habilitado(const char *nome) { return controle(nome)->isEnabled(); }
    // The index follows Subtipos(): 0 is the first trimester, 1 the second and third, 2 the
    // morphological. Qt signals a change only when the index differs, so asking for the subtype
    // already selected runs no layout and no preset.
    void subtipo(int i) { controle<QComboBox>("cbUsObstetricoSubtipo")->setCurrentIndex(i); }
    // Switches the unit on the living form: the setting is stored, aplicado is cleared and the
    // paint handler takes the setting in. The form is not rebuilt, so pointers to its controls
    // taken before the call stay good after it.
    void definirUnidade(const char *unidade)
    {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        aplicado = false;
        form->FormPaint();
    }
    // Writes keys of the obstetric section only; the form on screen does not change by this call.
    // The caller follows it with a repaint or a new form. Values are taken as UTF-8, keys as
    // Latin-1.
    void escreverSecao(const QList<std::pair<const char *, const char *>> &valores)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesUSObstetrico"), QLatin1String(chave), QString::fromUtf8(valor));
    }
    // Empties a field as the physician does before typing a new number.
    void esvaziar(const char *nome) { controle<TCampoNumerico>(nome)->findChild<QLineEdit *>()->setText(QString()); }
    // The colour is the verdict on a ratio: blue within the normal range, red outside it.
    QColor cor(const char *rotulo) { return controle<QLabel>(rotulo)->palette().color(QPalette::WindowText); }
};

// The expected figures follow from the drawn measures: 60/80 gives the index 75,00, 225/198 gives
// 1,14, 44/198 gives 22,22, 44/60 gives 73,33 and 44/225 gives 19,56. The six ages add up to
// 146,5, a mean of 24,42 weeks, and 0,42 of a week rounds to 3 days. Change a default measure and
// its ages, its ratios and perhaps the weight change here with it.
TEST_F(FormObstetricoTeste, CriadoNoSegundoTrimestreComIdadesPesoERazoesDasMedidasPadrao)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("TFormObstetrico"));
    EXPECT_EQ(controle<QComboBox>("cbUsObstetricoSubtipo")->currentText(), QStringLiteral("US Obstétrico 2º e 3º trimestres"));
    // clang-format off
    EXPECT_EQ(TFormObstetrico::Subtipos(), (QStringList{"US Obstétrico 1º trimestre", "US Obstétrico 2º e 3º trimestres",
                                                        "US Obstétrico Morfológico 2º e 3º trimestres"}));
    // clang-format on
    // Millimetres: the measures as drawn and the ages, ratios and weight they give.
    // clang-format off
    const std::pair<const char *, const char *> campos[] = {{"nudObstDBP", "60"}, {"nudObstDOF", "80"}, {"nudObstCC", "225"},
                                                            {"nudObstCA", "198"}, {"nudObstFemur", "44"}, {"nudObstUmero", "41"},
                                                            {"nudUSObst1TrimCCN", "10,0"}, {"nudUSObst1TrimSG1", "10,0"}};
    // clang-format on
    for (const auto &[nome, valor] : campos)
        EXPECT_EQ(campo(nome), QLatin1String(valor)) << nome;
    // clang-format off
    const std::pair<const char *, const char *> rotulos[] = {
        {"lblIGDBP", "24,5"}, {"lblIGDOF", "24,4"}, {"lblIGCC", "24,4"}, {"lblIGCA", "24,5"}, {"lblIGFL", "24,5"}, {"lblIGUmero", "24,2"},
        {"lblUSObstIGCCN", "7,1"}, {"lblDMSG", "10,0"}, {"lblObstIGDMSG", "6,0"}, {"lblIC", "75,00"}, {"lblRelacaoCCCA", "1,14"},
        {"lblRelacaoCFCA", "22,22"}, {"lblRelacaoCFDBP", "73,33"}, {"lblRelacaoCFCC", "19,56"},
        {"lblIG_Corrigida", "I.G. corrigida:"}, {"lblIG_pela_DUM", "I.G. pela D.U.M.: 17 sem"},
    };
    // clang-format on
    for (const auto &[nome, valor] : rotulos)
        EXPECT_EQ(texto(nome), QString::fromUtf8(valor)) << nome;
    // The Shepard weight in grams for a DBP of 60 mm and a CA of 198 mm. The same measures give
    // 722,1 when Hadlock is configured.
    EXPECT_EQ(campo("nudObstPeso"), QStringLiteral("697,0"));
    EXPECT_EQ(controle<QLabel>("lblIC")->toolTip(), QStringLiteral("normal de 70 a 86"));
    // Blue because 75 lies within the 70 to 86 that the tooltip announces.
    EXPECT_EQ(cor("lblIC"), QColor(0, 0, 255));
    // The age by biometry averages the six shown ages.
    EXPECT_EQ(TFormObstetrico::ConverteIdadeGestacionalEmString(form->CalculaIdadeGestacionalPelaBiometria()), QStringLiteral("24 semanas e 3 dias"));
    // 119 days are exactly 17 weeks, which is why the label above shows weeks and no days.
    EXPECT_EQ(controle<QDateEdit>("dtpDUMObstetrico")->date(), QDate::currentDate().addDays(-119));
    EXPECT_EQ(controle<QDateEdit>("dtpExameAnterior")->date(), QDate::currentDate().addDays(-30));
}

// Walks the form through the three subtypes and checks three things at each stop: which groups
// show, which organ boxes the preset ticks and which boxes the change clears.
TEST_F(FormObstetricoTeste, LayoutsDosTresSubtiposEOrgaosCitados)
{
    const QStringList primeiro = {"gbObst1TrimViaDeAvaliacao", "gbObst1TrimUtero", "gbObst1TrimAnexos", "gbObst1TrimSacoGestacional",
                                  "gbObst1TrimEmbriao"};
    // clang-format off
    const QStringList tardios = {"gbPosicaoApresentacao", "gbMorfologiaFetal", "gbVitalidadeFetal", "gbCordao", "gbBiometriaFetal",
                                 "gbIndicesObstetricos", "gbPesoFetal", "gbPlacenta", "gbLiquidoAmniotico"};
    // clang-format on
    const QStringList sempre = {"gbDUM", "gbDopplerObstetrico", "gbObstConclusao"};
    // clang-format off
    const QStringList orgaos = {"chbObstColunaNormal", "chbObstCranioNormal", "chbObstCerebroNormal", "chbObstFaceNormal", "chbObstToraxNormal",
                                "chbObstPulmaoNormal", "chbObstCoracaoNormal", "chbObstVasosDaBaseNormais", "chbObstEstomagoNormal",
                                "chbObstFigadoNormal", "chbObstVesiculaBiliarNormal", "chbObstAlcasNormais", "chbObstRimNormal",
                                "chbObstBexigaNormal", "chbObstParedeAbdominalNormal", "chbObstGenitaliaExternaNormal", "chbObstMembrosNormal",
                                "chbObstFalangeDoQuintoDedoNormal"};
    // The form is created in subtype 1, so the order 2, 0, 1 makes each step a real change of
    // index. marcados is the complete list of ticks expected among orgaos: a box left out of it
    // must be unticked.
    const struct {
        int subtipo;
        bool doPrimeiro, opcionais, ducto;
        QStringList marcados;
    } casos[] = {
        {2, false, true, false, {"chbObstColunaNormal", "chbObstCranioNormal", "chbObstCerebroNormal", "chbObstFaceNormal", "chbObstToraxNormal",
                                 "chbObstPulmaoNormal", "chbObstCoracaoNormal", "chbObstEstomagoNormal", "chbObstFigadoNormal", "chbObstRimNormal",
                                 "chbObstBexigaNormal", "chbObstParedeAbdominalNormal", "chbObstGenitaliaExternaNormal", "chbObstMembrosNormal"}},
        {0, true, false, true, {}},
        {1, false, false, false, {"chbObstColunaNormal", "chbObstCoracaoNormal"}},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.subtipo);
        // Both boxes are ticked just before the change, otherwise finding them unticked afterwards
        // would prove nothing.
        ajustar({{"chbConcluirDesenvolvimentoNormal", "1"}, {"chbUteroNoduloUnico", "1"}});
        subtipo(c.subtipo);
        for (const QString &p : primeiro)
            EXPECT_EQ(visivel(p.toUtf8().constData()), c.doPrimeiro) << p.toStdString();
        // The late groups are the exact opposite of the first-trimester ones, so a single flag
        // describes both sets.
        for (const QString &p : tardios)
            EXPECT_EQ(visivel(p.toUtf8().constData()), !c.doPrimeiro) << p.toStdString();
        for (const QString &p : sempre)
            EXPECT_TRUE(visivel(p.toUtf8().constData())) << p.toStdString();
        // The optional biometry shows in the morphological subtype alone, and the venous duct box
        // is ticked in the first trimester alone.
        EXPECT_EQ(visivel("gbBiometriaOpcional"), c.opcionais);
        EXPECT_EQ(marcada("chbDuctoVenoso"), c.ducto);
        // Every change of subtype unticks the conclusion boxes and the uterine nodule.
        EXPECT_FALSE(marcada("chbConcluirDesenvolvimentoNormal"));
        EXPECT_FALSE(marcada("chbUteroNoduloUnico"));
        // The first-trimester row has no organ list to compare: these boxes belong to the late
        // subtypes. Comparing for equality catches a missing tick as well as one too many.
        if (!c.doPrimeiro) {
            for (const QString &o : orgaos) {
                EXPECT_EQ(marcada(o.toUtf8().constData()), c.marcados.contains(o)) << o.toStdString();
            }
        }
    }
    // Back from subtype 1, the first trimester receives its own preset, which cites the sac and
    // the yolk vesicle but not the limbs.
    subtipo(0);
    EXPECT_TRUE(marcada("chbUSObst1TrimCitar_o_SG"));
    EXPECT_TRUE(marcada("chbUSObst1TrimVesiculaVitelina"));
    EXPECT_FALSE(marcada("chbUSObst1TrimCitarMembrosNormais"));
}

// A configured list holds fragments separated by "*", and a fragment ticks the organ it is part
// of: "fig" ticks the liver box, "glo" the eyeballs and "cer" the brain. The list replaces the
// default preset rather than adding to it, so the spine and the heart, ticked by default in
// subtype 1, must end unticked.
TEST_F(FormObstetricoTeste, ListaDeOrgaosDasConfiguracoesPorSubstring)
{
    escreverSecao({{"Orgaos_a_Citar_No_US_Obst_3_Trim_Convencional", "fig*"}, {"Orgaos_a_Citar_No_US_Obst_1_Trim", "glo*cer*"}});
    aplicado = false;
    form->FormPaint();
    // The detour through 0 is needed: the form already stands at 1, and the preset is applied when
    // the subtype changes.
    subtipo(0);
    subtipo(1);
    EXPECT_TRUE(marcada("chbObstFigadoNormal"));
    EXPECT_FALSE(marcada("chbObstColunaNormal"));
    EXPECT_FALSE(marcada("chbObstCoracaoNormal"));
    subtipo(0);
    EXPECT_TRUE(marcada("chbUSObst1TrimCitarGlobosOcularesNormais"));
    EXPECT_TRUE(marcada("chbUSObst1TrimCitarCerebroNormal"));
    // The sac box is ticked by the default list, so finding it unticked shows that the configured
    // one took its place.
    EXPECT_FALSE(marcada("chbUSObst1TrimCitar_o_SG"));
}

TEST_F(FormObstetricoTeste, IdadesERazoesEnquantoOMedicoDigita)
{
    // A case is a set of edits over the default measures and the one label they should move. An
    // invalid QColor means that the label's colour is not checked.
    struct Caso {
        std::vector<Ajuste> ajustes;
        const char *rotulo;
        const char *valor;
        QColor cor;
    };
    const QColor azul(0, 0, 255), vermelho(255, 0, 0);
    // The first two cases sit on both sides of the limit of 86: 70/80 gives 87,50 and red, while
    // 86/100 gives exactly 86,00 and is still blue. 40/220 gives 18,18, too low and red. The three
    // sac diameters average 12 mm, which reads as 6,2 weeks.
    const Caso casos[] = {
        {{{"nudObstDBP", "70"}}, "lblIC", "87,50", vermelho},
        {{{"nudObstDBP", "86"}, {"nudObstDOF", "100"}}, "lblIC", "86,00", azul},
        {{{"nudObstFemur", "40"}, {"nudObstCA", "220"}}, "lblRelacaoCFCA", "18,18", vermelho},
        {{{"nudObstDBP", "75"}}, "lblIGDBP", "30,1", QColor()},
        {{{"nudObstCA", "249"}}, "lblIGCA", "29,1", QColor()},
        {{{"nudObstUmero", "51"}}, "lblIGUmero", "29,3", QColor()},
        {{{"nudUSObst1TrimSG1", "10"}, {"nudUSObst1TrimSG2", "12"}, {"nudUSObst1TrimSG3", "14"}}, "lblObstIGDMSG", "6,2", QColor()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotulo);
        // Each case needs the defaults again: with the DOF of 100 left by the second case, a later
        // DBP would be divided by the wrong number.
        criarFormulario();
        ajustar(c.ajustes);
        EXPECT_EQ(texto(c.rotulo), QString::fromLatin1(c.valor));
        if (c.cor.isValid()) {
            EXPECT_EQ(cor(c.rotulo), c.cor);
        }
    }
    // An edited measure turns black; the weight follows DBP and CA.
    criarFormulario();
    controle<TCampoNumerico>("nudObstDBP")->setText(QStringLiteral("75"));
    // The untouched mark belongs to each field: editing DBP must leave CA marked, or the report
    // could pass over a measure nobody took.
    EXPECT_FALSE(controle<TCampoNumerico>("nudObstDBP")->intocado());
    EXPECT_TRUE(controle<TCampoNumerico>("nudObstCA")->intocado());
    controle<TCampoNumerico>("nudObstCA")->setText(QStringLiteral("249"));
    // The Shepard weight for 75 and 249 mm; both edits have to be in before it reads so.
    EXPECT_EQ(campo("nudObstPeso"), QStringLiteral("1.403,0"));
}

// The formula is a setting, so it is written before the form that will use it is created. The
// default measures then give 722,1 instead of 697,0.
TEST_F(FormObstetricoTeste, PesoPorHadlockQuandoConfigurado)
{
    escreverSecao({{"FormulaPreferidaPesoFetal", "hadlock"}});
    criarFormulario();
    EXPECT_EQ(campo("nudObstPeso"), QStringLiteral("722,1"));
    // Under Hadlock the femur enters the weight too, so it is edited here together with CA; under
    // Shepard a change of femur leaves the weight alone.
    ajustar({{"nudObstCA", "249"}, {"nudObstFemur", "55"}});
    EXPECT_EQ(campo("nudObstPeso"), QStringLiteral("1.371,5"));
}

// A blank or zero in a checked field holds back the calculations of the whole form, not just its
// own. The test edits a second, valid field during the wait and then verifies that its figures
// catch up once the first field has a number.
TEST_F(FormObstetricoTeste, CampoVazioOuZeradoSuspendeOsCalculosQueVoltamDepois)
{
    esvaziar("nudObstDBP");
    EXPECT_TRUE(form->Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico());
    controle<TCampoNumerico>("nudObstCC")->setText(QStringLiteral("275"));
    // Nothing changes while a field is blank, not even the colour of the edited one.
    EXPECT_EQ(texto("lblIGCC"), QStringLiteral("24,4"));
    // 275/198 would be 1,39; the old ratio stays because DBP, which has no part in it, is blank.
    EXPECT_EQ(texto("lblRelacaoCCCA"), QStringLiteral("1,14"));
    // The field still counts as untouched although its text changed, since the handler that would
    // mark it stops at the blank DBP.
    EXPECT_TRUE(controle<TCampoNumerico>("nudObstCC")->intocado());
    // The blank field gets a number: every derived value follows the fields, none stays stale.
    controle<TCampoNumerico>("nudObstDBP")->setText(QStringLiteral("65"));
    // The edit that ends the wait was made in DBP, yet the age of CC follows its 275: leaving the
    // wait recomputes every figure, not just those of the field edited last.
    EXPECT_EQ(texto("lblIGCC"), QStringLiteral("29,7"));
    EXPECT_EQ(texto("lblRelacaoCCCA"), QStringLiteral("1,39"));

    // A zero however written blocks them the same way.
    for (const char *zero : {"0", "00"}) {
        SCOPED_TRACE(zero);
        criarFormulario();
        controle<TCampoNumerico>("nudObstDOF")->setText(QLatin1String(zero));
        // "0" and "00" both count, so the check goes by the number and not by the text.
        EXPECT_TRUE(form->Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico());
        controle<TCampoNumerico>("nudObstDBP")->setText(QStringLiteral("70"));
        // The index of the zero itself shows no number: not the one of the DOF it replaced.
        EXPECT_EQ(texto("lblIC"), QStringLiteral("N/A"));
        controle<TCampoNumerico>("nudObstDOF")->setText(QStringLiteral("80"));
        // 70/80, with the DBP that was typed while the zero stood.
        EXPECT_EQ(texto("lblIC"), QStringLiteral("87,50"));
        EXPECT_FALSE(form->Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico());
    }
    criarFormulario();
    // Nuchal translucency is one of the checked fields, and its zero is found even written with a
    // decimal.
    controle<TCampoNumerico>("nudUSObst1TrimTranslucencia")->setText(QStringLiteral("0,0"));
    EXPECT_TRUE(form->Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico());
    // Fields outside the 41 stop nothing.
    criarFormulario();
    esvaziar("nudIPArtUmbilicais");
    esvaziar("nudObstPlacentaEspessura");
    EXPECT_FALSE(form->Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico());
    // Fixes the size of the checked list: adding a field to it or taking one out means changing
    // this count, and deciding whether a blank there should stop the form's calculations.
    EXPECT_EQ(TFormObstetrico::CamposChecados().size(), 41);
}

// The unit changes how a measure is written, not what it means: 6,0 cm must give the age, ratio
// and weight of 60 mm. Decimals, step and limits have to move together with the text.
TEST_F(FormObstetricoTeste, CentimetrosDaoAsMesmasIdades)
{
    definirUnidade("cm");
    // clang-format off
    const std::pair<const char *, const char *> campos[] = {{"nudObstDBP", "6,0"}, {"nudObstCC", "22,5"}, {"nudObstCA", "19,8"},
                                                            {"nudUSObst1TrimCCN", "1,00"}, {"nudObsPregaNucal", "0,30"}};
    // clang-format on
    for (const auto &[nome, valor] : campos)
        EXPECT_EQ(campo(nome), QLatin1String(valor)) << nome;
    EXPECT_EQ(texto("lblIGDBP"), QStringLiteral("24,5"));
    EXPECT_EQ(texto("lblIGCC"), QStringLiteral("24,4"));
    EXPECT_EQ(texto("lblIGFL"), QStringLiteral("24,5"));
    EXPECT_EQ(texto("lblUSObstIGCCN"), QStringLiteral("7,1"));
    EXPECT_EQ(campo("nudObstPeso"), QStringLiteral("697,0"));
    auto *ccn = controle<TCampoNumerico>("nudUSObst1TrimCCN");
    // CCN keeps one decimal more than DBP in either unit: 0,01 cm is the same tenth of a
    // millimetre as 0,1 mm, so the switch loses no precision.
    EXPECT_EQ(ccn->decimals(), 2);
    EXPECT_DOUBLE_EQ(ccn->singleStep(), 0.01);
    EXPECT_DOUBLE_EQ(ccn->limiteMaximo(), 10.0);
    auto *dbp = controle<TCampoNumerico>("nudObstDBP");
    EXPECT_EQ(dbp->decimals(), 1);
    EXPECT_DOUBLE_EQ(dbp->limiteMaximo(), 13.0);
    EXPECT_EQ(texto("Label221"), QStringLiteral("cm"));
    // The comma belongs to the caption and has to survive the change of unit.
    EXPECT_EQ(texto("Label37"), QStringLiteral("cm,"));
    EXPECT_EQ(texto("Label256"), QStringLiteral("mm")); // the mean sac diameter stays in millimetres
    ajustar({{"nudUSObst1TrimSG1", "1,0"}, {"nudUSObst1TrimSG2", "1,2"}, {"nudUSObst1TrimSG3", "1,4"}});
    // The fields hold 1,0, 1,2 and 1,4 cm, a mean of 1,2 cm, shown as 12,0 because this label
    // stays in millimetres.
    EXPECT_EQ(texto("lblDMSG"), QStringLiteral("12,0"));
    EXPECT_EQ(texto("lblObstIGDMSG"), QStringLiteral("6,2"));

    definirUnidade("mm");
    EXPECT_EQ(ccn->decimals(), 1);
    EXPECT_DOUBLE_EQ(ccn->limiteMaximo(), 100.0);
    EXPECT_EQ(dbp->decimals(), 0);
    EXPECT_DOUBLE_EQ(dbp->limiteMaximo(), 130.0);
    EXPECT_DOUBLE_EQ(controle<TCampoNumerico>("nudObstCC")->limiteMaximo(), 442.0);
    EXPECT_EQ(campo("nudObstCC"), QStringLiteral("225"));
    // After going to centimetres and back the field still counts as untouched: switching the unit
    // is not an edit by the physician.
    EXPECT_TRUE(controle<TCampoNumerico>("nudObstCC")->intocado());
}

// Several measures may be untouched at once but the check returns one name, so the cases pin down
// which one wins. In the late subtypes the femur comes before the heart rate, the heart rate
// before the fetal weight, and the weight before the placental thickness.
TEST_F(FormObstetricoTeste, MedidaNaoTocadaCitadaPelaUltimaRegra)
{
    // pretos lists the fields treated as edited; the others keep the mark of an untouched field.
    struct Caso {
        int subtipo;
        std::vector<Ajuste> ajustes;
        std::vector<const char *> pretos;
        const char *nome;
    };
    // clang-format off
    const std::vector<const char *> tardiosTocados = {"nudObstBPM", "nudObstDBP", "nudObstDOF", "nudObstCC", "nudObstCA", "nudObstUmero",
                                                      "nudObstPeso", "nudObstPlacentaEspessura"};
    // The third case unticks the femur and leaves its field untouched: a measure that is not cited
    // is not named, so the answer falls to the weight.
    const Caso casos[] = {
        {1, {}, {}, "Fêmur"},
        {1, {}, {"nudObstFemur", "nudObstUmero", "nudObstCA", "nudObstCC", "nudObstDOF", "nudObstDBP"}, "BCF"},
        {1, {{"chbObstCitarFemur", "0"}}, {"nudObstUmero", "nudObstCA", "nudObstCC", "nudObstDOF", "nudObstDBP", "nudObstBPM"}, "Peso fetal"},
        {1, {}, tardiosTocados, "Fêmur"},
        {1, {}, {"nudObstBPM", "nudObstDBP", "nudObstDOF", "nudObstCC", "nudObstCA", "nudObstUmero", "nudObstFemur", "nudObstPeso"},
         "Espessura placentária"},
        {0, {}, {}, "CCN"},
        {0, {}, {"nudUSObst1TrimCCN", "nudUSObst1TrimBPM", "nudUSObst1TrimSG1"}, "Útero"},
        {0, {}, {"nudUSObst1TrimCCN", "nudUSObst1TrimBPM", "nudUSObst1TrimUtero2"}, "DMSG"},
        {0, {}, {"nudUSObst1TrimCCN", "nudUSObst1TrimBPM", "nudUSObst1TrimUtero2", "nudUSObst1TrimSG3"}, ""},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new form puts the untouched mark back on the fields that the previous case painted
        // black.
        criarFormulario();
        subtipo(c.subtipo);
        ajustar(c.ajustes);
        for (const char *p : c.pretos)
            controle<TCampoNumerico>(p)->pintarDePreto();
        EXPECT_EQ(form->Checa_Se_Ha_Campo_Biometrico_em_Vermelho_Obstetrico(), QString::fromUtf8(c.nome));
    }
}

TEST_F(FormObstetricoTeste, IdadePelaDUMComRelogioFixoEDataFutura)
{
    // The clock is fixed before a date goes in, so that the labels are worked out against 1 May
    // 2026 and not against the day the test runs.
    form->definirRelogio([] { return QDateTime(QDate(2026, 5, 1), QTime(10, 0)); });
    ajustar({{"dtpDUMObstetrico", "03/04/2026"}});
    // From 3 April to 1 May there are 28 days; a whole number of weeks shows no days.
    EXPECT_EQ(texto("lblIG_pela_DUM"), QStringLiteral("I.G. pela D.U.M.: 4 sem"));
    ajustar({{"dtpDUMObstetrico", "01/01/2026"}});
    // From 1 January to 1 May there are 120 days, 17 weeks and 1 day.
    EXPECT_EQ(texto("lblIG_pela_DUM"), QStringLiteral("I.G. pela D.U.M.: 17 sem 1 d"));
    // 280 days, or 40 weeks, after the last period.
    EXPECT_EQ(TFormObstetrico::DataProvavelDoParto(QDate(2026, 1, 1)), QDate(2026, 10, 8));
    // A date ahead of today shows no age at all.
    ajustar({{"dtpDUMObstetrico", "02/05/2026"}});
    EXPECT_EQ(texto("lblIG_pela_DUM"), QStringLiteral("I.G. pela D.U.M.:"));
    // A future date yields -1, which callers must tell apart from an age; the label does so by
    // showing its bare caption.
    EXPECT_EQ(form->CalculaIdadeGestacionalPelaDUM(), -1.0f);
    // Corrected by a previous exam of 1 March at 10 weeks and 2 days: 19 weeks on 1 May.
    ajustar({{"dtpDataExameAnteriorParaIGCorrigida", "01/03/2026"}, {"nudIGCorrigidaSemanas", "10"}, {"nudIGCorrigidaDias", "2"}});
    // 61 days passed since the exam, and 10 weeks and 2 days are 72 more: 133 days, exactly 19
    // weeks.
    EXPECT_EQ(texto("lblIG_Corrigida"), QStringLiteral("I.G. corrigida: 19 sem"));
    // The corrected start is the exam's date less those 72 days, which crosses into the previous
    // year.
    EXPECT_EQ(form->InicioPelaIGCorrigida().date(), QDate(2025, 12, 19));
}

// Disturbs the form, resets it and compares what comes back with the reset's own list of values,
// two of them changed in the settings beforehand.
TEST_F(FormObstetricoTeste, ReinicioDaOsValoresDaListaDeReinicio)
{
    escreverSecao({{"SempreCitarCC", "false"}, {"CitarDUMNosLaudosObstetricos", "false"}});
    aplicado = false;
    form->FormPaint();
    // A settings change reaches the boxes only at the next reset.
    EXPECT_TRUE(marcada("chbObstCitarCC"));
    mexerEmTudo();
    // The single-pregnancy reset (with GEMELAR ticked the twin reset runs; its tests are its own).
    ajustar({{"chbGemelar", "0"}});
    // Subtype and measures are moved off their defaults once more, so that each value checked
    // below has something to be restored from.
    subtipo(2);
    ajustar({{"nudObstDBP", "75"}, {"nudUSObst1TrimBPM", "170"}, {"nudObstPeso", "2000"}, {"cbObstPlacentaGrau", "III"}});
    form->btnReiniciarClick();
    // These two boxes follow the settings written at the start and not the state the form was
    // created with, where CC was cited.
    EXPECT_FALSE(marcada("chbObstCitarCC"));
    EXPECT_FALSE(marcada("chbCitarDUM"));
    EXPECT_EQ(controle<QComboBox>("cbUsObstetricoSubtipo")->currentText(), QStringLiteral("US Obstétrico 2º e 3º trimestres"));
    // clang-format off
    const std::pair<const char *, const char *> campos[] = {
        {"nudObstDBP", "60"}, {"nudObstDOF", "80"}, {"nudObstCC", "225"}, {"nudObstCA", "198"}, {"nudObstBPM", "135"},
        // The reset's own values: 155 where the form is drawn with 145; the weight from the reset measures.
        {"nudUSObst1TrimBPM", "155"}, {"nudObstPeso", "697,0"}, {"nudUSObst1TrimTranslucencia", "1,0"}, {"nudUSObst1TrimCCN", "10,0"},
        {"nudIPArtUterinaD", "1,50"}, {"nudRIArtCerebrMedia", "0,65"}, {"nudIGCorrigidaSemanas", "5"}, {"nudIGCorrigidaDias", "0"},
        {"nudUSObst1TrimRiscoParaTrissomiaPelaTN", "1000"}, {"nudObstILA", "30,0"},
    };
    // clang-format on
    for (const auto &[nome, valor] : campos) {
        EXPECT_EQ(campo(nome), QLatin1String(valor)) << nome;
        // The reset also gives back the untouched mark; without it the report would take default
        // measures for ones the physician entered.
        EXPECT_TRUE(controle<TCampoNumerico>(nome)->intocado()) << nome;
    }
    // clang-format off
    const std::pair<const char *, const char *> listas[] = {
        {"cbObstSituacao", "longitudinal"}, {"cbObstApresentacao", "cefálica"}, {"cbObstDorso", "à esquerda"}, {"cbObstTipoDeCircular", "não citar"},
        {"cbObstPlacentaInsercao", "corporal posterior"}, {"cbObstPlacentaGrau", "II"}, {"cbSDArtUterinaD", "2,3"}, {"cbSDArtUmbilicais", "2,9"},
        {"cbSDArtCerebrMedia", "3,5"}, {"cbGenitaliaSexo", "MASC"}, {"cbObst1OssoNasal", "não citar"}, {"cbUSObst1TrimCistoLuteo", "não citar"},
    };
    // clang-format on
    for (const auto &[nome, valor] : listas)
        EXPECT_EQ(controle<QComboBox>(nome)->currentText(), QString::fromUtf8(valor)) << nome;
    // CC is no longer cited: its ratios read "N/A", unticked.
    EXPECT_EQ(texto("lblRelacaoCCCA"), QStringLiteral("N/A"));
    EXPECT_FALSE(marcada("chbObstCitarRelacaoCCCA"));
    for (const char *c : {"chbObstIncluirDBPNaIG", "chbObstCitarIC", "chbObstCitarRelacaoCFCA", "chbObstCitarPeso", "chbObstMovimentacaoAtiva",
                          "chbUSObst1TrimColoFechado", "chbUSObst1TrimSGSemDescolamento", "chbUSObst1TrimVesiculaVitelina", "chbArtUterinaD",
                          "chbArtUmbilicaisNormais", "chbDuctoVenosoTracadoNormal", "chbUSObst1TrimCitarObservacaoDeTranslucencia",
                          "chbUSObst1TrimCitarMedidasUtero", "chbUSObst1TrimCitarVolumeCorpoLuteo", "rbObstDUMDesconhecida", "rbNaoComparar"})
        EXPECT_TRUE(marcada(c)) << c;
    for (const char *c : {"chbObstCitarRelacaoCFDBP", "chbObstCitarRelacaoCFCC", "chbGenitaliaCitarSexo", "chbObstDegluticaoPresente",
                          "chbIncluirDopplerObstetrico", "chbInserirGraficoNoLaudo", "chbCitarIPArtUterinaD", "chbObstCitarUlna",
                          "chbConcluirDesenvolvimentoNormal", "chbUSObst1TrimCitarRiscoParaTrissomia", "chbCorrigirIGPorExameAnterior",
                          "rbSGGestacaoGemelarMonocorMonoamnio", "chbUSObst1TrimAbortamentoIncompleto"})
        EXPECT_FALSE(marcada(c)) << c;
    // With the correction box unticked the label goes back to its bare caption.
    EXPECT_EQ(texto("lblIG_Corrigida"), QStringLiteral("I.G. corrigida:"));
    EXPECT_EQ(texto("Label37"), QStringLiteral("mm,"));
    EXPECT_FALSE(visivel("gbComparacao"));
}

// Compares the whole form, control by control, with a new one, which also catches a control that
// the reset leaves out and the list in the previous test does not name.
TEST_F(FormObstetricoTeste, ReinicioIgualAoFormularioNovoForaOsValoresPropriosDoReinicio)
{
    const Fotografia nova = fotografar();
    mexerEmTudo();
    ajustar({{"chbGemelar", "0"}});
    form->btnReiniciarClick();
    Fotografia depois = fotografar();
    // The reset writes 155 beats where the form is drawn with 145.
    EXPECT_TRUE(depois.value(QStringLiteral("nudUSObst1TrimBPM")).contains(QStringLiteral("155")));
    // The heart rate is taken out of both photographs after its 155 was confirmed, so that the one
    // intended difference does not fail the comparison.
    depois.remove(QStringLiteral("nudUSObst1TrimBPM"));
    Fotografia esperada = nova;
    esperada.remove(QStringLiteral("nudUSObst1TrimBPM"));
    // diferencas gives the mismatches as a list, so a failure prints which controls were not
    // restored.
    EXPECT_EQ(diferencas(esperada, depois), QStringList());
}

// A plain TEST, since the function is static and needs no form. The three spellings keep their
// case in the replacement; "embriões" does not contain "embrião" and so passes unchanged.
TEST(TrocaEmbriaoPorFeto, TresGrafiasEOPluralIntacto)
{
    EXPECT_EQ(TFormObstetrico::Troca_Embriao_por_Feto(QStringLiteral("Embrião único. O embrião mede. EMBRIÃO: sim. embriões")),
              QStringLiteral("Feto único. O feto mede. FETO: sim. embriões"));
    EXPECT_EQ(TFormObstetrico::Troca_Embriao_por_Feto(QStringLiteral("Nada a trocar.")), QStringLiteral("Nada a trocar."));
}

// The fetal measures' table: the report and the untouched-field check each walk every row once, and
// each row's controls are the ones bound to it (the main six with their age and its box).
TEST_F(FormObstetricoTeste, TabelaDasMedidasFetaisLigaCadaLinhaAosSeusControles)
{
    namespace MF = MedidasFetais;
    // The two orders differ in sequence but must cover the same rows: a measure missing from one
    // would be dropped from the report or from the untouched-field check.
    for (const auto *ordem : {&MF::NaOrdemDoLaudo(), &MF::NaOrdemDoAviso()}) {
        QSet<int> vistas;
        for (const MF::Medida m : *ordem)
            vistas.insert(m);
        // A set holds a repeated measure once, so this size is reached only when no row is
        // missing.
        EXPECT_EQ(vistas.size(), MF::kQuantas);
    }
    for (int i = 0; i < MF::kQuantas; ++i) {
        // The cast relies on the measures being numbered from 0 without gaps up to kQuantas.
        const auto m = MF::Medida(i);
        const MF::Linha &l = MF::linha(m);
        const TFormObstetrico::ControlesDaMedida &c = form->medida(m);
        SCOPED_TRACE(l.campo);
        // An assertion and not an expectation, because the next lines dereference the pointer.
        ASSERT_NE(c.campo, nullptr);
        EXPECT_EQ(c.campo->objectName(), QLatin1String(l.campo));
        EXPECT_EQ(c.citar->objectName(), QLatin1String(l.caixa));
        // A measure is a main one exactly when its row has a function for the age; there is no
        // separate flag to keep in step.
        EXPECT_EQ(MF::principal(m), l.idade != nullptr);
        if (MF::principal(m)) {
            EXPECT_EQ(c.incluirNaIG->objectName(), QLatin1String(l.incluirNaIG));
            EXPECT_EQ(c.idade->objectName(), QLatin1String(l.rotuloDaIdade));
            // The report's table opens with the main six, in the table's order.
            EXPECT_EQ(MF::NaOrdemDoLaudo()[i], m);
        } else {
            // The other rows have no age and no box for it, so code that walks all the measures
            // must ask principal() before using these two pointers.
            EXPECT_EQ(c.incluirNaIG, nullptr);
            EXPECT_EQ(c.idade, nullptr);
        }
        // The curve's control is bound exactly when the row names one, so a null here is a valid
        // state and not a failed lookup.
        EXPECT_EQ(c.curva != nullptr, l.curva != nullptr);
    }
}
