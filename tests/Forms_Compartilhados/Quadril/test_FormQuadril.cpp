// The hip form: the exam type shows its own columns (the infant one always bilateral), the side
// choice, the interlocks of effusion and bursae as tables, the NORMAL bursa box, the panels, and the
// reset against the reset values, field by field, and against a freshly built form; its inventory.

#include "KitDeExame.h"
#include "Moldura/LadosDoFormulario.h"
#include "Quadril/Form_Quadril.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

// Drives the hip form through its controls and checks what the user would see: columns shown,
// buttons enabled, panels folded, values after a reset. Controls are looked up by object name, so
// renaming one in the form breaks the lookups here. Changes go in through ajustar() or a direct
// click on a form button, and the state is then read back from the widgets. Most names end in the
// side, D or E, while some infant ones put the side before "Infantil", which is why the loops
// build them in more than one way.
class FormQuadrilTeste : public KitDeExame<TFormQuadril>
{
protected:
    // isVisibleTo() asks whether the control would show if the form did, counting hidden parents
    // in between. isVisible() would be false for all controls while the form itself is not on
    // screen.
    bool visivel(const char *nome) { return controle(nome)->isVisibleTo(form.get()); }
    TCategoryPanel *painel(const char *nome) { return controle<TCategoryPanel>(nome); }
};

TEST_F(FormQuadrilTeste, FormularioRecemCriadoComoFoiConferido)
{
    // No control is touched and no reset is run first, so the inventory describes the form as
    // constructed. That state is not the one a reset gives: the angle fields, for one, start black
    // and turn red on reset.
    compararInventario(QStringLiteral("FormQuadril.txt"));
}

TEST_F(FormQuadrilTeste, TipoDeExameMostraAsColunasDoExame)
{
    auto *tipo = controle<QComboBox>("cbUsQuadrilSubtipo");
    // The whole list is compared, so both the wording and the order of the items count. Other
    // tests choose the exam by this exact text.
    EXPECT_EQ(itens(tipo), (QStringList{QStringLiteral("Quadril de Adulto"), QStringLiteral("Quadril Infantil")}));
    // A fixed list keeps the text to one of the two items, so no third exam type can be typed in.
    EXPECT_FALSE(tipo->isEditable());
    EXPECT_EQ(tipo->currentText(), QStringLiteral("Quadril de Adulto"));
    EXPECT_TRUE(visivel("apgQuadrilAdultoDir"));
    EXPECT_TRUE(visivel("apgQuadrilAdultoEsq"));
    EXPECT_FALSE(visivel("apgQuadrilInfantilDir"));
    EXPECT_FALSE(visivel("apgQuadrilInfantilEsq"));

    // "DIREITO", then the infant exam: BILATERAL forced, both headings, the infant columns only.
    ajustar({{"rbUSQuadrilDireito", "1"}});
    // The names of headings and columns run opposite ways: with the right side chosen, the heading
    // ending in D is hidden together with the column ending in Esq. The left choice further down
    // mirrors this with the heading ending in E and the column ending in Dir.
    EXPECT_FALSE(visivel("CategoryPanelGroupTituloD"));
    EXPECT_FALSE(visivel("apgQuadrilAdultoEsq"));
    ajustar({{"cbUsQuadrilSubtipo", "Quadril Infantil"}});
    // The right side was chosen just before, so BILATERAL can only be checked here because the
    // change of exam moved the choice.
    EXPECT_TRUE(controle<QRadioButton>("rbUSQuadrilBilateral")->isChecked());
    // With both side buttons disabled the user cannot leave BILATERAL while the infant exam is
    // chosen.
    EXPECT_FALSE(controle("rbUSQuadrilDireito")->isEnabled());
    EXPECT_FALSE(controle("rbUSQuadrilEsquerdo")->isEnabled());
    for (const char *n : {"CategoryPanelGroupTituloE", "CategoryPanelGroupTituloD", "apgQuadrilInfantilDir", "apgQuadrilInfantilEsq"})
        EXPECT_TRUE(visivel(n)) << n;
    EXPECT_FALSE(visivel("apgQuadrilAdultoDir"));
    EXPECT_FALSE(visivel("apgQuadrilAdultoEsq"));

    // Back to the adult exam: the side buttons again, BILATERAL kept, both adult columns; what was
    // set in the hidden infant columns is still there.
    ajustar({{"rbGraf_IIcE", "1"}, {"cbUsQuadrilSubtipo", "Quadril de Adulto"}});
    EXPECT_TRUE(controle("rbUSQuadrilDireito")->isEnabled());
    EXPECT_TRUE(controle<QRadioButton>("rbUSQuadrilBilateral")->isChecked());
    EXPECT_TRUE(visivel("apgQuadrilAdultoDir"));
    EXPECT_TRUE(visivel("apgQuadrilAdultoEsq"));
    // Showing the adult columns again must also hide the infant ones, or both exams would be on
    // screen together.
    EXPECT_FALSE(visivel("apgQuadrilInfantilEsq"));
    EXPECT_TRUE(controle<QRadioButton>("rbGraf_IIcE")->isChecked());

    // The side choice acts on the adult columns and the headings only.
    ajustar({{"rbUSQuadrilEsquerdo", "1"}});
    EXPECT_FALSE(visivel("apgQuadrilAdultoDir"));
    EXPECT_FALSE(visivel("CategoryPanelGroupTituloE"));
    EXPECT_TRUE(visivel("apgQuadrilAdultoEsq"));
    // Left is now the chosen side, yet the infant left column stays hidden: its visibility follows
    // the exam type, not the side.
    EXPECT_FALSE(visivel("apgQuadrilInfantilEsq"));
}

// In the three-part expectations the first number is the checked state, with -1 where the row
// makes no claim about it, and the second is the enabled state; the two-part ones give the checked
// state alone. The settings of a row act in order: effusion present, synovitis ticked, effusion
// absent leaves the synovitis box ticked but disabled (1, 0). Rows need a fresh normal state each:
// the last expects "sem líquido" ticked on the right without setting it, though the row before
// ends with it unticked.
TEST_F(FormQuadrilTeste, DerrameEBolsas)
{
    // clang-format off
    verificarInterlocks({
        {"presente habilita volume e sinovite do seu painel",
         {{"rbQuadrilDerrameArticularPresenteD", "1"}},
         {{"cbQuadrilDerrameArticularPresenteVolumeD", -1, 1}, {"chbQuadrilEspessamentoSinovialD", -1, 1},
          {"cbQuadrilDerrameArticularPresenteVolumeE", -1, 0}, {"cbQuadrilDerrameArticularPresenteVolumeDInfantil", -1, 0}}},
        {"ausente desabilita e guarda os valores",
         {{"rbQuadrilDerrameArticularPresenteE", "1"}, {"chbQuadrilEspessamentoSinovialE", "1"}, {"rbQuadrilDerrameArticularAusenteE", "1"}},
         {{"cbQuadrilDerrameArticularPresenteVolumeE", -1, 0}, {"chbQuadrilEspessamentoSinovialE", 1, 0}}},
        {"infantil, lado esquerdo",
         {{"cbUsQuadrilSubtipo", "Quadril Infantil"}, {"rbQuadrilDerrameArticularPresenteEInfantil", "1"}},
         {{"cbQuadrilDerrameArticularPresenteVolumeEInfantil", -1, 1}, {"chbQuadrilEspessamentoSinovialEInfantil", -1, 1},
          {"chbQuadrilEspessamentoSinovialDInfantil", -1, 0}}},
        {"líquido numa bolsa desmarca sem líquido do seu lado",
         {{"chbQuadrilBolsaTrocantericaComLiquidoD", "1"}},
         {{"chbQuadrilBolsasSemLiquidoD", 0}, {"chbQuadrilBolsasSemLiquidoE", 1}}},
        {"cada bolsa do lado esquerdo",
         {{"chbQuadrilBolsaIliopsoasComLiquidoE", "1"}, {"chbQuadrilBolsaSubgluteaMinimaComLiquidoE", "1"}},
         {{"chbQuadrilBolsasSemLiquidoE", 0}, {"chbQuadrilBolsaIliopsoasComLiquidoE", 1}}},
        {"sem líquido desmarca as quatro",
         {{"chbQuadrilBolsaTrocantericaComLiquidoD", "1"}, {"chbQuadrilBolsaSubgluteaMediaComLiquidoD", "1"},
          {"chbQuadrilBolsaSubgluteaMinimaComLiquidoD", "1"}, {"chbQuadrilBolsaIliopsoasComLiquidoD", "1"}, {"chbQuadrilBolsasSemLiquidoD", "1"}},
         {{"chbQuadrilBolsasSemLiquidoD", 1}, {"chbQuadrilBolsaTrocantericaComLiquidoD", 0}, {"chbQuadrilBolsaSubgluteaMediaComLiquidoD", 0},
          {"chbQuadrilBolsaSubgluteaMinimaComLiquidoD", 0}, {"chbQuadrilBolsaIliopsoasComLiquidoD", 0}}},
        {"desmarcar a única bolsa não marca sem líquido de novo",
         {{"chbQuadrilBolsaSubgluteaMediaComLiquidoD", "1"}, {"chbQuadrilBolsaSubgluteaMediaComLiquidoD", "0"}},
         {{"chbQuadrilBolsasSemLiquidoD", 0}, {"chbQuadrilBolsaSubgluteaMediaComLiquidoD", 0}}},
        {"tendões, calcificações e fáscia não mexem em nada",
         {{"rbQuadrilGluteoMedioTendinopatiaD", "1"}, {"chbQuadrilGluteoMinimoPeqCalcificacaoD", "1"}, {"rbQuadrilFasciaLataEspessadaD", "1"}},
         {{"chbQuadrilBolsasSemLiquidoD", 1}, {"rbQuadrilDerrameArticularAusenteD", 1}, {"chbQuadrilGluteoMedioPeqCalcificacaoD", 0}}},
    });
    // clang-format on
}

TEST_F(FormQuadrilTeste, SemLiquidoMarcadoNaoSeDesmarcaComOClique)
{
    auto *semLiquido = controle<QCheckBox>("chbQuadrilBolsasSemLiquidoE");
    // Earlier messages are dropped, so the list compared below holds only what this click brought
    // up.
    dialogos->limpar();
    // A check box reacts only over its indicator and text, not over its whole width. Five pixels
    // from the left edge at half height falls on the indicator, where the centre of a wide control
    // might hit nothing.
    QTest::mouseClick(semLiquido, Qt::LeftButton, {}, QPoint(5, semLiquido->height() / 2));
    // The click on a ticked NORMAL box must leave it ticked as well as bring up the message; the
    // box gives way only when a finding is marked.
    EXPECT_TRUE(semLiquido->isChecked());
    // clang-format off
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Não é necessário desmarcar as opções NORMAIS. O próprio Velmora fará isso quando você "
                                                             "marcar algo patológico.")});
    // clang-format on
}

TEST_F(FormQuadrilTeste, PaineisFixosEEstadoDoReset)
{
    // "Tipo de exame", "Lado examinado" and the comparison never fold.
    for (const char *n : {"CategoryPanel1", "CategoryPanel2", "groupboxComparacao"}) {
        // Collapse() is called on the panel itself, so the refusal is the panel's own and does not
        // depend on which button asked for it.
        painel(n)->Collapse();
        EXPECT_FALSE(painel(n)->Collapsed()) << n;
    }
    // Everything is opened first and then closed, so the folded state checked next comes from the
    // close button and not from how the form started.
    form->btnExpandirTodosPaineis->click();
    form->btnFecharTodosPaineis->click();
    EXPECT_TRUE(painel("CategoryPanelTipoDeQuadrilE")->Collapsed());
    // The close button goes over the fixed panels too and must leave them open.
    EXPECT_FALSE(painel("CategoryPanel1")->Collapsed());
    // The reset starts from folded panels, so those listed as open below,
    // CategoryPanelTipoDeQuadrilE among them, were reopened by it.
    form->btnReiniciar->click();
    for (const char *lado : {"D", "E"}) {
        // The joined name is a temporary that lives until the end of the full expression. Its
        // c_str() may be passed straight to painel() but must not be kept in a variable.
        for (const char *recolhido : {"CategoryPanelBolsas", "CategoryPanelFasciaLata"})
            EXPECT_TRUE(painel((std::string(recolhido) + lado).c_str())->Collapsed()) << recolhido << lado;
        for (const char *aberto : {"CategoryPanelDerrameArticular", "CategoryPanelGluteoMedio", "CategoryPanelGluteoMinimo",
                                   "CategoryPanelCabecaFemoralInfantil", "CategoryPanelAcetabuloInfantil", "CategoryPanelPromontorioInfantil",
                                   "CategoryPanelAngulosDeGraf", "CategoryPanelAvaliacaoDinamicaInfantil", "CategoryPanelTipoDeQuadril"})
            EXPECT_FALSE(painel((std::string(aberto) + lado).c_str())->Collapsed()) << aberto << lado;
        // This name has the side in the middle, CategoryPanelDerrameArticularDInfantil, so it
        // cannot join the list above, where the side comes last.
        EXPECT_FALSE(painel((std::string("CategoryPanelDerrameArticular") + lado + "Infantil").c_str())->Collapsed());
    }
}

TEST_F(FormQuadrilTeste, ReinicioDaOsValoresDeReinicio)
{
    // Created: the angles black; every reset paints them red.
    EXPECT_FALSE(controle<TCampoNumerico>("nudAnguloAlfaQuadrilD")->intocado());
    mexerEmTudo();
    // Choosing the infant exam last gives the reset the most to undo: the exam type, the disabled
    // side buttons and the swapped columns, all checked below.
    ajustar({{"cbUsQuadrilSubtipo", "Quadril Infantil"}});
    form->btnReiniciar->click();
    EXPECT_EQ(controle<QComboBox>("cbUsQuadrilSubtipo")->currentText(), QStringLiteral("Quadril de Adulto"));
    EXPECT_TRUE(controle<QRadioButton>("rbUSQuadrilBilateral")->isChecked());
    EXPECT_TRUE(controle("rbUSQuadrilDireito")->isEnabled());
    EXPECT_TRUE(visivel("apgQuadrilAdultoDir"));
    EXPECT_TRUE(visivel("apgQuadrilAdultoEsq"));
    EXPECT_FALSE(visivel("apgQuadrilInfantilDir"));
    for (const QString &L : {QStringLiteral("D"), QStringLiteral("E")}) {
        // QAbstractButton is the common base of radio buttons and check boxes, so one helper reads
        // both kinds.
        const auto marcado = [&](const QString &nome) { return controle<QAbstractButton>(nome.toUtf8().constData())->isChecked(); };
        // One option of each group must be checked again after the reset, in the adult and infant
        // columns alike, whichever exam is showing.
        for (const QString &n : {QStringLiteral("rbQuadrilDerrameArticularAusente") + L, QStringLiteral("rbQuadrilGluteoMedioNormal") + L,
                                 QStringLiteral("rbQuadrilGluteoMinimoNormal") + L, QStringLiteral("chbQuadrilBolsasSemLiquido") + L,
                                 QStringLiteral("rbQuadrilFasciaLataNormal") + L, QStringLiteral("rbQuadrilDerrameArticularAusente") + L + "Infantil",
                                 QStringLiteral("rbCabecaFemoralNormalInfantil") + L, QStringLiteral("rbAcetabuloNormalInfantil") + L,
                                 QStringLiteral("rbPromontorioNormalInfantil") + L, QStringLiteral("rbAvaliacaoDinamicaNormalInfantil") + L,
                                 QStringLiteral("rbGraf_Ia") + L})
            EXPECT_TRUE(marcado(n)) << n.toStdString();
        // These boxes add a finding to the report when ticked, so after a reset they must all be
        // clear.
        for (const QString &n :
             {QStringLiteral("chbQuadrilEspessamentoSinovial") + L, QStringLiteral("chbQuadrilGluteoMedioPeqCalcificacao") + L,
              QStringLiteral("chbQuadrilGluteoMinimoPeqCalcificacao") + L, QStringLiteral("chbQuadrilBolsaTrocantericaComLiquido") + L,
              QStringLiteral("chbQuadrilEspessamentoSinovial") + L + "Infantil"})
            EXPECT_FALSE(marcado(n)) << n.toStdString();
        for (const QString &n : {QStringLiteral("cbQuadrilDerrameArticularPresenteVolume") + L,
                                 QStringLiteral("cbQuadrilDerrameArticularPresenteVolume") + L + "Infantil"}) {
            auto *volume = controle<QComboBox>(n.toUtf8().constData());
            // The volume goes back to "discreto" even though it is disabled while the effusion is
            // absent. It is the word the report writes when an effusion is marked and no volume is
            // chosen.
            EXPECT_EQ(volume->currentText(), QStringLiteral("discreto"));
            EXPECT_FALSE(volume->isEnabled());
        }
        auto *alfa = controle<TCampoNumerico>(("nudAnguloAlfaQuadril" + L).toUtf8().constData());
        auto *beta = controle<TCampoNumerico>(("nudAnguloBetaQuadril" + L).toUtf8().constData());
        // An infant report made without touching the angles carries these numbers, 60 and 55, in
        // its table.
        EXPECT_EQ(alfa->Text(), QStringLiteral("60"));
        EXPECT_EQ(beta->Text(), QStringLiteral("55"));
        // intocado() is true for a field nobody has changed since the reset, which shows red;
        // typing an angle makes it false.
        EXPECT_TRUE(alfa->intocado());
        EXPECT_TRUE(beta->intocado());
    }
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    EXPECT_TRUE(form->gbComparacao->isHidden());
}

TEST_F(FormQuadrilTeste, ReinicioIgualAoFormularioRecemCriado)
{
    // The reference picture is taken after a first reset and not from the new form, because the
    // two differ in the colour of the angle fields.
    form->btnReiniciar->click();
    const Fotografia nova = fotografar();
    mexerEmTudo();
    form->btnReiniciar->click();
    // An empty list means no control differs from the reference. On failure the list itself shows
    // which ones do.
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
    mexerEmTudo();
    // The second round ends on the infant exam for certain, so the reset also has to undo the
    // forced BILATERAL and the change of columns.
    ajustar({{"cbUsQuadrilSubtipo", "Quadril Infantil"}});
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
}

TEST_F(FormQuadrilTeste, AngulosInteirosDe0A180)
{
    // One field of each kind, taken from opposite sides, stands for the four.
    for (const char *n : {"nudAnguloAlfaQuadrilD", "nudAnguloBetaQuadrilE"}) {
        auto *c = controle<TCampoNumerico>(n);
        EXPECT_TRUE(c->ehInteiro()) << n;
        EXPECT_EQ(c->limiteMinimo(), 0.0);
        EXPECT_EQ(c->limiteMaximo(), 180.0);
    }
    // A typed angle turns its field black; nothing else follows from it.
    form->btnReiniciar->click();
    ajustar({{"nudAnguloAlfaQuadrilD", "30"}});
    EXPECT_FALSE(controle<TCampoNumerico>("nudAnguloAlfaQuadrilD")->intocado());
    // Only the typed field changes colour; the other angle of the same side stays red.
    EXPECT_TRUE(controle<TCampoNumerico>("nudAnguloBetaQuadrilD")->intocado());
    // An alpha of 30 falls under the "alfa < 43" hint of the last types, yet Ia stays chosen: the
    // type is the examiner's choice and is not worked out from the angles.
    EXPECT_TRUE(controle<QRadioButton>("rbGraf_IaD")->isChecked());
}

TEST_F(FormQuadrilTeste, TrocaDeUnidadeNaoMexeNosAngulos)
{
    // No unit switch: a new unit in the general settings leaves typed angles as they are, black.
    form->btnReiniciar->click();
    ajustar({{"nudAnguloAlfaQuadrilD", "40"}});
    using C = Configuracoes::Chave;
    definirGerais({{C::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // The flag is cleared so that the check after FormPaint() shows the new settings were taken up
    // by that call.
    aplicado = false;
    // Called by hand so that the settings are applied at a known point instead of waiting for a
    // paint event.
    form->FormPaint();
    EXPECT_TRUE(aplicado);
    // An empty unit tells that the form has none applied to its controls, even with "cm" set in
    // the general settings.
    EXPECT_EQ(form->Unidade_Aplicada_nos_Controles(), QString());
    // A length of 40 mm would read 4 once turned into cm. The unchanged 40 shows that no
    // conversion reached the angle.
    EXPECT_EQ(controle<TCampoNumerico>("nudAnguloAlfaQuadrilD")->Text(), QStringLiteral("40"));
    EXPECT_FALSE(controle<TCampoNumerico>("nudAnguloAlfaQuadrilD")->intocado());
    EXPECT_TRUE(controle<TCampoNumerico>("nudAnguloBetaQuadrilD")->intocado());
}

TEST_F(FormQuadrilTeste, DicasDeGrafENotaAoLadoDosTipos)
{
    // Display only: the two hints beside each type button, in the order of the buttons, and the note.
    // clang-format off
    const QStringList dicas = {"alfa >= 60", "beta < 55", "alfa >= 60", "beta > 55", "alfa 50-59", "beta > 55", "alfa 50-59", "beta > 55",
                               "alfa 43-49", "beta 70-77", "alfa 43-49", "beta > 77", "alfa < 43",  "beta > 77", "alfa < 43",  "beta > 77",
                               "alfa < 43",  "beta > 77"};
    // clang-format on
    for (const char *lado : {"D", "E"}) {
        QWidget *tipos = painel((std::string("CategoryPanelTipoDeQuadril") + lado).c_str())->corpo();
        QStringList rotulos;
        // findChildren() goes down through nested widgets and returns them in child order, not by
        // screen position. The labels must therefore be created in the order of the list, alpha
        // then beta for each of the nine types, and any further label in the panel would break the
        // comparison.
        for (QLabel *l : tipos->findChildren<QLabel *>())
            rotulos.append(l->text());
        EXPECT_EQ(rotulos, dicas) << lado;
        auto *nota = tipos->findChild<QPlainTextEdit *>();
        // The assertion ends the test here, since the next lines use the pointer.
        ASSERT_NE(nota, nullptr);
        EXPECT_FALSE(nota->isEnabled());
        // Splitting at the line feeds checks where the note breaks its lines as well as its words.
        EXPECT_EQ(nota->toPlainText().split(QLatin1Char('\n')),
                  (QStringList{"É importante ressaltar que", "a classificação de Graf usa", "outros parâmetros além dos", "ângulos alfa e beta."}));
        QStringList angulos;
        for (QLabel *l : painel((std::string("CategoryPanelAngulosDeGraf") + lado).c_str())->corpo()->findChildren<QLabel *>())
            angulos.append(l->text());
        // The angle panel may hold just these two labels, so a unit label added beside a field
        // would fail here.
        EXPECT_EQ(angulos, (QStringList{"Alfa:", "Beta:"}));
    }
}
