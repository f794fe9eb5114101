/*
 * Checks how the abdomen form applies the measurement unit and tells default values from edited
 * ones. A form is created and painted with a cleared applied flag, which makes the paint take up
 * the settings and raise the flag through the pointer it was given. The tests then read the
 * numeric fields for text, decimals, step, colour and untouched state. Clearing the flag and
 * painting again stands for a settings save. Settings have to be in place before the paint that is
 * meant to apply them.
 */
#include "Abdome/Form_Abdome.h"
#include "AmbienteDeFormularios.h"
#include "Localizar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class UnidadeTeste : public AmbienteDeFormularios
{
protected:
    // The form goes first, so that it is destroyed while the environment set up by the base class
    // still exists.
    void TearDown() override
    {
        form.reset();
        AmbienteDeFormularios::TearDown();
    }
    // Builds the form and brings it to the state after its first paint. The flag has to be false
    // and its address handed over before FormPaint, since a paint that finds the flag set leaves
    // the fields alone.
    void criar()
    {
        form = std::make_unique<TFormAbdome>();
        aplicado = false;
        form->definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        form->FormPaint();
    }
    TCampoNumerico *campo(const char *nome) { return findByName<TCampoNumerico>(form.get(), QLatin1String(nome)); }
    // The applied flag cleared by a settings save, then the next paint.
    void salvarEPintar()
    {
        aplicado = false;
        form->FormPaint();
    }

    // Shared with the form by address. It is declared before form, so it outlives it when the
    // members are destroyed.
    bool aplicado = false;
    std::unique_ptr<TFormAbdome> form;
};

TEST_F(UnidadeTeste, TrocaDeUnidadeDefineTipoPassoRotulosEValoresPadrao)
{
    // One combination of unit and submillimetre option with the expected defaults, written with a
    // decimal comma. The kidney's 100 mm reads "10,0" in cm. The option adds one decimal to the
    // endometrium alone: "4" becomes "4,0" in mm and "0,4" becomes "0,40" in cm. Its step is one
    // unit of the last decimal, so two decimals give 0.01.
    struct Caso {
        const char *unidade;
        const char *submilimetrico;
        const char *rim, *lobo, *endometrio, *aneurisma;
        int casasRim, casasEndometrio;
        double passoEndometrio;
    };
    const Caso casos[] = {
        {"mm", "false", "100", "160", "4", "31", 0, 0, 1.0},
        {"cm", "false", "10,0", "16,0", "0,4", "3,1", 1, 1, 0.1},
        {"mm", "true", "100", "160", "4,0", "31", 0, 1, 0.1},
        {"cm", "true", "10,0", "16,0", "0,40", "3,1", 1, 2, 0.01},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + " " + c.submilimetrico);
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(c.unidade)}});
        // The file repeats the unit given to definirGerais, so the reading below finds the same
        // unit beside the abdomen option.
        gravarArquivo(QStringLiteral("Velmora_US.ini"),
                      "[ConfiguracoesGerais]\r\nUnidadeAUsarNosFormularios=" + QByteArray(c.unidade)
                          + "\r\n[ConfiguracoesAbdome]\r\nEndometrioUsarMedidasSubmilimetricas=" + c.submilimetrico + "\r\n");
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        criar();
        EXPECT_EQ(form->Unidade_Aplicada_nos_Controles(), QLatin1String(c.unidade));
        EXPECT_EQ(campo("nudComprimentoRimDireito")->Text(), QLatin1String(c.rim));
        EXPECT_EQ(campo("nudComprimentoRimDireito")->decimals(), c.casasRim);
        EXPECT_EQ(campo("nudDimensoesLoboDireito")->Text(), QLatin1String(c.lobo));
        EXPECT_EQ(campo("nudUteroEndometrio")->Text(), QLatin1String(c.endometrio));
        EXPECT_EQ(campo("nudUteroEndometrio")->decimals(), c.casasEndometrio);
        EXPECT_DOUBLE_EQ(campo("nudUteroEndometrio")->singleStep(), c.passoEndometrio);
        EXPECT_EQ(campo("nudAneurismaAorticoCalibre")->Text(), QLatin1String(c.aneurisma));
        // casasRim doubles as the unit test here: it is 0 in the mm cases and 1 in the cm ones.
        EXPECT_EQ(campo("nudResiduoMedida1")->Text(), c.casasRim ? QStringLiteral("0,0") : QStringLiteral("0"));
        // The splenic-vein velocity is a whole number of cm/s in both units.
        EXPECT_EQ(campo("nudVelVeiaEsplenica")->Text(), QStringLiteral("18"));
        EXPECT_EQ(campo("nudVelVeiaEsplenica")->decimals(), 0);
        EXPECT_EQ(findByName<QLabel>(form.get(), QStringLiteral("Label104"))->text(), QLatin1String(c.unidade) + QStringLiteral(" de extensão"));
        EXPECT_EQ(findByName<QLabel>(form.get(), QStringLiteral("Label643"))->text(), QLatin1String(c.unidade) + QStringLiteral(", situada no"));
        // Defaults filled in by the form must not count as edits, whichever unit is in use.
        for (TCampoNumerico *n : form->findChildren<TCampoNumerico *>())
            EXPECT_TRUE(n->intocado()) << n->objectName().toStdString();
        // Without this, the assignment in criar() would build the next form before destroying this
        // one, and the old form would still be alive while the settings change.
        form.reset();
    }
    // 128 unit-bearing fields besides the velocities, indices, volumes and percentages without unit.
    // clang-format off
    const QStringList semUnidade = {
        QStringLiteral("nudDopplerAortaVPS"), QStringLiteral("nudVelVeiaPorta"), QStringLiteral("nudVPSARenalDir"), QStringLiteral("nudVPSARenalEsq"),
        QStringLiteral("nudAcelSegmentarSupD"), QStringLiteral("nudAcelSegmentarMedD"), QStringLiteral("nudAcelSegmentarInfD"),
        QStringLiteral("nudAcelSegmentarSupE"), QStringLiteral("nudAcelSegmentarMedE"), QStringLiteral("nudAcelSegmentarInfE"),
        QStringLiteral("nudVolResiduo"), QStringLiteral("nudVolPreMiccional"), QStringLiteral("nudArtUterinaDirIR"), QStringLiteral("nudArtUterinaEsqIR"),
        QStringLiteral("nudArtOvarianaDirIR"), QStringLiteral("nudArtOvarianaEsqIR"), QStringLiteral("nudIPArtUterinaD"), QStringLiteral("nudIPArtUterinaE"),
        QStringLiteral("nudArtOvarianaDirIP"), QStringLiteral("nudArtOvarianaEsqIP"), QStringLiteral("nudIRCisto1Dir"), QStringLiteral("nudIRCisto2Dir"),
        QStringLiteral("nudIRCisto1Esq"), QStringLiteral("nudIRCisto2Esq"), QStringLiteral("nudPlacaRetosigmoidePorcentagemAcometida"),
        QStringLiteral("nudPlacaRetosigmoidePorcentagemAcometida2"), QStringLiteral("nudPlacaRetosigmoidePorcentagemAcometida3")};
    // clang-format on
    int comUnidade = 0;
    // A separate form that is never painted, so the count does not depend on the settings left by
    // the loop.
    const TFormAbdome novo;
    for (TCampoNumerico *n : novo.findChildren<TCampoNumerico *>())
        comUnidade += semUnidade.contains(n->objectName()) ? 0 : 1;
    // A new numeric field counts as unit-bearing unless its name is added to semUnidade, so adding
    // one means changing either the list or this number.
    EXPECT_EQ(comUnidade, 128);
}

TEST_F(UnidadeTeste, EditarPintaDePretoSoOCampoEditado)
{
    criar();
    // The kidney lengths are editable once their measures are included.
    findByName<QCheckBox>(form.get(), QStringLiteral("chbAbdomeIncluirMedidasRins"))->setChecked(true);
    TCampoNumerico *rim = campo("nudComprimentoRimDireito");
    rim->setFocus();
    // With the default text selected, the typed digits replace "100" instead of being added to it.
    rim->selectAll();
    QTest::keyClicks(rim, QStringLiteral("112"));
    EXPECT_EQ(rim->Text(), QStringLiteral("112"));
    EXPECT_FALSE(rim->intocado());
    EXPECT_TRUE(campo("nudComprimentoRimEsquerdo")->intocado());
    EXPECT_EQ(campo("nudComprimentoRimEsquerdo")->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(rim->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
    // A disabled field keeps the greyed text of the style, whatever its marking.
    EXPECT_EQ(rim->palette().color(QPalette::Disabled, QPalette::Text), QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    // Backspace on a zeroed field selects its text.
    TCampoNumerico *residuo = campo("nudResiduoMedida1");
    QTest::keyClick(residuo, Qt::Key_End);
    QTest::keyClick(residuo, Qt::Key_Backspace);
    residuo->setText(QStringLiteral("0"));
    // The text was put back to "0" after the full key click, so this lone release meets a zeroed
    // field whatever the Backspace had left there. The selection shows that the release is what
    // triggers it.
    QTest::keyRelease(residuo, Qt::Key_Backspace);
    EXPECT_EQ(residuo->findChild<QLineEdit *>()->selectedText(), QStringLiteral("0"));
    // The restart button brings back both the default text and the untouched state.
    form->btnReiniciar->click();
    EXPECT_EQ(rim->Text(), QStringLiteral("100"));
    EXPECT_TRUE(rim->intocado());
}

TEST_F(UnidadeTeste, SalvarConfiguracoesSemMudarAUnidadeNaoApagaMedidas)
{
    criar();
    EXPECT_TRUE(aplicado);
    TCampoNumerico *lobo = campo("nudDimensoesLoboDireito");
    // Text set from code counts as an edit too, as the intocado() check below shows; 171 differs
    // from the default of 160, so a reset would be noticed.
    lobo->setText(QStringLiteral("171"));
    form->cbUsAbdomeSubtipo->setCurrentIndex(5);
    // A second paint with the flag set changes nothing.
    form->FormPaint();
    // Here the flag is cleared but the unit is the same, so the paint applies the settings and
    // must still keep the typed measure.
    salvarEPintar();
    EXPECT_TRUE(aplicado);
    EXPECT_EQ(lobo->Text(), QStringLiteral("171"));
    EXPECT_FALSE(lobo->intocado());
    EXPECT_EQ(form->cbUsAbdomeSubtipo->currentIndex(), 5);

    // A real change of unit resets every length to its default in the new unit.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    salvarEPintar();
    // The typed 171 is dropped, not converted to "17,1": the field shows the 160 mm default as
    // "16,0" and is untouched again. The chosen subtype is no length and stays.
    EXPECT_EQ(lobo->Text(), QStringLiteral("16,0"));
    EXPECT_TRUE(lobo->intocado());
    EXPECT_EQ(form->cbUsAbdomeSubtipo->currentIndex(), 5);
}
