// The upper-limb Doppler form: its interlocks as a table (artery findings, diffuse atheromatosis,
// calibre sites, the fistula), the thoracic-outlet choices each subtype allows, the side that
// clears the findings, the reset against the described values and the unit switch.

#include "DopplerMMSS/ConfigDopplerMMSS_Secao.h"
#include "DopplerMMSS/Form_DopplerMMSS.h"
#include "KitDeExame.h"
#include "Moldura/CampoNumerico.h"

// Sets controls of TFormDopplerMMSS by object name, then reads back what the form did to the
// others: marks, enabled state, visibility, text and position. Within one test the settings
// accumulate on the same form, so a later step starts from the state left by an earlier one and
// the order of the ajustar calls matters. Two ways back to a known state are exercised, the reset
// button and a new unit applied through FormPaint. The reset is checked twice, against named
// defaults and against a snapshot of an untouched form.
class FormDopplerMMSSTeste : public KitDeExame<TFormDopplerMMSS>
{
protected:
    // Compares the text as displayed, decimal comma included, so "3,0" checks the number of
    // decimals as well as the value.
    QString texto(const char *nome) { return controle<TCampoNumerico>(nome)->Text(); }
    QString lista(const char *nome) { return controle<QComboBox>(nome)->currentText(); }
    // QAbstractButton is the common base of check boxes and radio buttons, so one helper serves
    // both kinds.
    bool marcada(const char *nome) { return controle<QAbstractButton>(nome)->isChecked(); }
    // isVisibleTo tells whether the control would show if the form were shown, so the answer does
    // not depend on the window being on screen, as isVisible would.
    bool visivel(const char *nome) { return controle(nome)->isVisibleTo(form.get()); }
};

// A row holds a name, the settings in the order they are applied, and the expected mark and
// enabled state of each control. The mark is -1 where the row makes no claim about it. Mark and
// enabled state are independent: after the fistula is unticked chbFluxoFAV is expected as 1, 0,
// still marked but disabled. The radial row ticks the occlusion on both limbs first, so that the
// exclusion is seen to work per artery and per limb.
TEST_F(FormDopplerMMSSTeste, Interlocks)
{
    // clang-format off
    verificarInterlocks({
        {"estenose da radial direita depois da oclusão: só a estenose fica, a esquerda intocada",
         {{"chbDopplerArterialOclusaoRadialE", "1"}, {"chbDopplerArterialOclusaoRadialD", "1"}, {"chbDopplerArterialEstenoseRadialD", "1"}},
         {{"chbDopplerArterialEstenoseRadialD", 1}, {"chbDopplerArterialOclusaoRadialD", 0}, {"chbDopplerArterialPosEstenoseRadialD", 0},
          {"chbDopplerArterialOclusaoRadialE", 1}}},
        {"pós-estenótico desmarca estenose e oclusão da mesma artéria",
         {{"chbDopplerArterialEstenoseAxilarE", "1"}, {"chbDopplerArterialPosEstenoseAxilarE", "1"}},
         {{"chbDopplerArterialEstenoseAxilarE", 0}, {"chbDopplerArterialPosEstenoseAxilarE", 1}, {"chbDopplerArterialOclusaoAxilarE", 0}}},
        {"ateromatose difusa vale para os dois membros",
         {{"chbAteromatoseDifusaE", "1"}},
         {{"chbAteromatoseDifusaD", 1}, {"chbAteromatoseDifusaE", 1}}},
        {"desmarcar a ateromatose de um membro desmarca a do outro",
         {{"chbAteromatoseDifusaD", "1"}, {"chbAteromatoseDifusaE", "0"}},
         {{"chbAteromatoseDifusaD", 0}, {"chbAteromatoseDifusaE", 0}}},
        {"sítio de calibre habilita seu campo e sua unidade",
         {{"chbCitarCalibreCefalicaTercoMedAnteBracoD", "1"}},
         {{"nudCalibreCefalicaTercoMedAnteBracoD", -1, 1}, {"lblUnidadeCalibreCefalicaTercoMedAnteBracoD", -1, 1},
          {"nudCalibreCefalicaTercoSupBracoD", -1, 0}}},
        {"fístula bilateral: tipo, local, lado e as caixas habilitados; campos só das caixas marcadas",
         {{"chbFAVH", "1"}, {"chbFluxoFAV", "1"}},
         {{"cbTipoDeFAV", -1, 1}, {"cbLocalDaFAV", -1, 1}, {"cbLadoDaFAV", -1, 1}, {"chbCalibreFAV", 0, 1}, {"nudCalibreFAV", -1, 0},
          {"nudFluxoFAV", -1, 1}, {"lblUnidadeFluxoFAV", -1, 1}}},
        {"fístula desmarcada: as caixas guardam a marca, os campos ficam desabilitados",
         {{"chbFAVH", "1"}, {"chbFluxoFAV", "1"}, {"chbFAVH", "0"}},
         {{"chbFluxoFAV", 1, 0}, {"nudFluxoFAV", -1, 0}, {"cbTipoDeFAV", -1, 0}}},
        {"não houve modificações habilita a data e também a descrição",
         {{"rbInalterado", "1"}},
         {{"chbCitarDataExameAnterior", -1, 1}, {"dtpExameAnterior", -1, 1}, {"edtDescricaoAlteracoes", -1, 1}}},
        {"fístula num exame do lado direito: lado da FAV desabilitado",
         {{"rbDopplerMSD", "1"}, {"chbFAVH", "1"}},
         {{"cbTipoDeFAV", -1, 1}, {"cbLocalDaFAV", -1, 1}, {"cbLadoDaFAV", -1, 0}}},
    });
    // clang-format on
}

TEST_F(FormDopplerMMSSTeste, LegendaDaVelocidadeDaFistulaEOLadoDaFistula)
{
    // The fistula is ticked before its type is chosen, because the type combo is enabled only with
    // the fistula on.
    ajustar({{"chbFAVH", "1"}, {"cbTipoDeFAV", "com prótese em alça"}});
    EXPECT_EQ(controle<QCheckBox>("chbVelocidadeNaFAV")->text(), QStringLiteral("Veloc. na prótese:"));
    ajustar({{"cbTipoDeFAV", "autóloga"}});
    EXPECT_EQ(controle<QCheckBox>("chbVelocidadeNaFAV")->text(), QStringLiteral("Veloc. na anastomose:"));
    // No side is picked by hand: choosing the left-limb exam alone moves the combo to the left.
    ajustar({{"rbDopplerMSE", "1"}});
    EXPECT_EQ(lista("cbLadoDaFAV"), QStringLiteral("à esquerda"));
    // The fistula is set again after the side change, so the disabled combo can be put down to the
    // one-limb exam and not to an unticked fistula.
    ajustar({{"chbFAVH", "1"}});
    EXPECT_EQ(lista("cbLadoDaFAV"), QStringLiteral("à esquerda"));
    EXPECT_FALSE(controle("cbLadoDaFAV")->isEnabled());
}

TEST_F(FormDopplerMMSSTeste, PaineisPorSubtipoELado)
{
    // A new form: venous bilateral, both venous columns, no arterial panels.
    EXPECT_EQ(lista("cbSubtipoDeExame"), QStringLiteral("Doppler venoso"));
    EXPECT_TRUE(marcada("rbDopplerMMSS"));
    EXPECT_TRUE(visivel("cpgVenosoD") && visivel("cpgVenosoE") && visivel("cpgTituloVenosoD") && visivel("cpgDesfiladeiroE"));
    EXPECT_FALSE(visivel("cpgArterialD") || visivel("cpgArterialE") || visivel("cpgTituloArterialE"));
    // The flags say which thoracic-outlet choices are enabled: vein only, artery only, and artery
    // with vein. The combined subtype sets the three of them, so it adds the mixed choices without
    // taking away the single-vessel ones.
    struct Caso {
        const char *subtipo;
        bool venosa, arterial, mista;
    };
    // The combined subtype comes last on purpose for what follows: the form leaves the loop with
    // the venous choices enabled, and the next step selects one.
    for (const Caso &c : {Caso{"Doppler arterial", false, true, false}, Caso{"Doppler venoso", true, false, false},
                          Caso{"Doppler arterial e venoso", true, true, true}}) {
        SCOPED_TRACE(c.subtipo);
        ajustar({{"cbSubtipoDeExame", c.subtipo}});
        for (const char *lado : {"D", "E"}) {
            // Joins the root and the limb letter, so "rbSindDesfiladeiroAusente" with "D" gives
            // the control's name. The temporary QByteArray lives until the end of the full
            // expression, which keeps constData valid during the lookup.
            const auto habilitado = [&](const char *raiz) { return controle(QByteArray(raiz).append(lado).constData())->isEnabled(); };
            EXPECT_TRUE(habilitado("rbSindDesfiladeiroNaoCitar") && habilitado("rbSindDesfiladeiroAusente"));
            EXPECT_EQ(habilitado("rbSindDesfiladeiroVenSubclavia"), c.venosa);
            EXPECT_EQ(habilitado("rbSindDesfiladeiroVenSubclaviaAxilar"), c.venosa);
            EXPECT_EQ(habilitado("rbSindDesfiladeiroArtSubclavia"), c.arterial);
            EXPECT_EQ(habilitado("rbSindDesfiladeiroArtSubclaviaAxilar"), c.arterial);
        }
        // The mixed choices are written out in full because their names do not share one spelling:
        // this one has a capital B inside the word, and the text must match the control's own
        // name.
        EXPECT_EQ(controle("rbSindDesfiladeiroArtVenSuBclaviaD")->isEnabled(), c.mista);
        EXPECT_EQ(controle("rbSindDesfiladeiroArtVenSubclaviaAxilarE")->isEnabled(), c.mista);
        EXPECT_EQ(visivel("cpgArterialD"), c.arterial);
        EXPECT_EQ(visivel("cpgVenosoE"), c.venosa);
    }
    // A choice the new subtype disallows hands its place to "não citar" of its limb only.
    ajustar({{"rbSindDesfiladeiroVenSubclaviaE", "1"}, {"rbSindDesfiladeiroAusenteD", "1"}, {"cbSubtipoDeExame", "Doppler arterial"}});
    // The left limb held a venous choice when the subtype became arterial, so it falls back. The
    // right limb held "ausente", which stays enabled in the three subtypes, and is left alone.
    EXPECT_TRUE(marcada("rbSindDesfiladeiroNaoCitarE"));
    EXPECT_TRUE(marcada("rbSindDesfiladeiroAusenteD"));
    // "ESQUERDO" hides the right column; the left one keeps its half.
    const int x = controle("cpgArterialE")->mapTo(form.get(), QPoint()).x();
    // The position was read in form coordinates while both columns were showing, so the later
    // comparison reveals a column that slides or widens into the freed space.
    ajustar({{"rbDopplerMSE", "1"}});
    // The title panels answer the opposite letter from the finding panels: in a left-limb exam
    // cpgTituloE hides and cpgTituloD stays, while cpgArterialD hides and cpgArterialE stays.
    EXPECT_FALSE(visivel("cpgTituloE") || visivel("cpgArterialD") || visivel("cpgDesfiladeiroD"));
    EXPECT_TRUE(visivel("cpgTituloD") && visivel("cpgArterialE"));
    EXPECT_EQ(controle("cpgArterialE")->mapTo(form.get(), QPoint()).x(), x);
    EXPECT_EQ(lista("cbSubtipoDeExame"), QStringLiteral("Doppler arterial"));
}

TEST_F(FormDopplerMMSSTeste, LadoLimpaOsAchadosMasNaoOSubtipo)
{
    // clang-format off
    ajustar({{"cbSubtipoDeExame", "Doppler arterial e venoso"}, {"chbTromboAxilarD", "1"}, {"chbDopplerArterialEstenoseUlnarE", "1"},
             {"chbCitarCalibreBasilicaTercoSupBracoD", "1"}, {"rbSindDesfiladeiroAusenteD", "1"}});
    // clang-format on
    ajustar({{"rbDopplerMSE", "1"}});
    // The ulnar stenosis is on the left, the limb being kept, and is cleared as well: the change
    // of side wipes both limbs, not just the hidden one.
    EXPECT_FALSE(marcada("chbTromboAxilarD") || marcada("chbDopplerArterialEstenoseUlnarE") || marcada("chbCitarCalibreBasilicaTercoSupBracoD"));
    // A radio group has no empty state to return to, so clearing it means going back to "não
    // citar".
    EXPECT_TRUE(marcada("rbSindDesfiladeiroNaoCitarD"));
    EXPECT_EQ(lista("cbSubtipoDeExame"), QStringLiteral("Doppler arterial e venoso"));
}

TEST_F(FormDopplerMMSSTeste, ReinicioDaOsValoresDescritos)
{
    // clang-format off
    ajustar({{"cbSubtipoDeExame", "Doppler arterial"}, {"rbDopplerMSD", "1"}, {"chbFAVH", "1"}, {"chbVelocidadeNaFAV", "1"},
             {"cbTipoDeFAV", "com prótese"}, {"cbLocalDaFAV", "no braço"}, {"nudFluxoFAV", "800"}, {"nudCalibreCefalicaTercoInfBracoE", "1,1"},
             {"chbDopplerArterialOclusaoSubclaviaD", "1"}, {"rbSindDesfiladeiroArtSubclaviaD", "1"}});
    // clang-format on
    controle<TCategoryPanel>("CategoryPanel7")->Collapse();
    // click runs the connected slots before it returns, so the results can be read at once.
    form->btnReiniciar->click();
    EXPECT_EQ(lista("cbSubtipoDeExame"), QStringLiteral("Doppler venoso"));
    EXPECT_TRUE(marcada("rbDopplerMMSS"));
    EXPECT_FALSE(marcada("chbFAVH") || marcada("chbVelocidadeNaFAV") || marcada("chbDopplerArterialOclusaoSubclaviaD"));
    EXPECT_TRUE(marcada("rbSindDesfiladeiroNaoCitarD"));
    // The caption had followed the type "com prótese"; the reset has to bring it back together
    // with the combo.
    EXPECT_EQ(controle<QCheckBox>("chbVelocidadeNaFAV")->text(), QStringLiteral("Veloc. na anastomose:"));
    EXPECT_EQ(lista("cbTipoDeFAV"), QStringLiteral("autóloga"));
    EXPECT_EQ(lista("cbLocalDaFAV"), QStringLiteral("no punho"));
    EXPECT_EQ(lista("cbLadoDaFAV"), QStringLiteral("à direita"));
    // The flow had been changed to 800, while the three velocities below kept their starting
    // values, so edited and unedited fields are both covered.
    EXPECT_EQ(texto("nudFluxoFAV"), QStringLiteral("500"));
    EXPECT_EQ(texto("nudVelocidadeNaFAV"), QStringLiteral("100"));
    EXPECT_EQ(texto("nudVelocidadeNaArteria"), QStringLiteral("100"));
    EXPECT_EQ(texto("nudVelocidadeNaVeia"), QStringLiteral("50"));
    // The panel was folded just before the reset, which therefore also restores the folding.
    EXPECT_FALSE(controle<TCategoryPanel>("CategoryPanel7")->Collapsed());
    EXPECT_TRUE(visivel("cpgVenosoD") && visivel("cpgVenosoE"));
    EXPECT_FALSE(visivel("cpgArterialD"));
}

TEST_F(FormDopplerMMSSTeste, FistulaSemTrocaDeCor)
{
    form->btnReiniciar->click();
    // The fistula's fields stay red when edited; the vein calibres turn black.
    auto *fluxo = controle<TCampoNumerico>("nudFluxoFAV");
    auto *calibre = controle<TCampoNumerico>("nudCalibreBasilicaTercoSupBracoD");
    EXPECT_TRUE(fluxo->intocado());
    EXPECT_TRUE(calibre->intocado());
    fluxo->setText(QStringLiteral("700"));
    calibre->setText(QStringLiteral("4"));
    // The flow went from 500 to 700 and still counts as untouched, so intocado cannot be used to
    // learn whether a fistula field was edited.
    EXPECT_TRUE(fluxo->intocado());
    EXPECT_FALSE(calibre->intocado());
}

// The 25 calibres stay decimal in both units (one decimal in millimetres, two in centimetres) and
// take their defaults by the unit's factor; flow and velocities are never converted.
TEST_F(FormDopplerMMSSTeste, TrocaDeUnidadeDosCalibres)
{
    const char *calibres[] = {"nudCalibreFAV", "nudCalibreBasilicaTercoSupBracoD", "nudCalibreCefalicaTercoInfAnteBracoE"};
    // Checks one unit as a whole. The two default texts are passed in because the vein and fistula
    // calibres start from different values: 3,0 and 5,0 mm become 0,30 and 0,50 cm.
    const auto verificar = [&](const char *unidade, int casas, double passo, const char *veia, const char *fav) {
        SCOPED_TRACE(unidade);
        EXPECT_EQ(form->Unidade_Aplicada_nos_Controles(), QString::fromUtf8(unidade));
        for (const char *c : calibres) {
            auto *campo = controle<TCampoNumerico>(c);
            EXPECT_EQ(campo->decimals(), casas) << c;
            EXPECT_DOUBLE_EQ(campo->singleStep(), passo) << c;
            // Wrapping the name in QByteArray makes the comparison one of contents; two bare char
            // pointers would be compared by address.
            EXPECT_EQ(campo->Text(), QString::fromUtf8(QByteArray(c) == "nudCalibreFAV" ? fav : veia)) << c;
            EXPECT_TRUE(campo->intocado()) << c;
        }
        for (const char *u : {"lblUnidadeCalibreFAV", "lblUnidadeCalibreCefalicaTercoMedBracoD", "lblUnidadeCalibreBasilicaTercoInfAnteBracoE"})
            EXPECT_EQ(controle<QLabel>(u)->text(), QString::fromUtf8(unidade)) << u;
    };
    // The toolkit's fields show a value without trailing zeros.
    verificar("mm", 1, 0.1, "3,0", "5,0");
    // The edited calibre is one of those verificar looks at. After the switch it is expected at
    // 0,30 and untouched, so 4,5 mm is dropped for the default and not converted to 0,45 cm.
    ajustar({{"nudFluxoFAV", "700"}, {"nudVelocidadeNaVeia", "60"}, {"nudCalibreBasilicaTercoSupBracoD", "4,5"}});
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // The same form is kept and FormPaint is called by hand, with the flag lowered first, so that
    // the new unit meets values already typed.
    aplicado = false;
    form->FormPaint();
    verificar("cm", 2, 0.01, "0,30", "0,50");
    EXPECT_EQ(texto("nudFluxoFAV"), QStringLiteral("700"));
    EXPECT_EQ(texto("nudVelocidadeNaVeia"), QStringLiteral("60"));
    // Edited after the switch, a calibre keeps its two decimals; the reset brings the defaults back.
    ajustar({{"nudCalibreCefalicaTercoInfAnteBracoE", "1,25"}});
    EXPECT_EQ(texto("nudCalibreCefalicaTercoInfAnteBracoE"), QStringLiteral("1,25"));
    form->btnReiniciar->click();
    // The reset returns to the defaults of the unit in force, 0,30 cm, not to the millimetre texts
    // the form was built with.
    verificar("cm", 2, 0.01, "0,30", "0,50");
    EXPECT_EQ(texto("nudFluxoFAV"), QStringLiteral("500"));
    EXPECT_TRUE(controle<TCampoNumerico>("nudFluxoFAV")->intocado());
}

// "Começar novo laudo" after every control was changed gives the form as built.
TEST_F(FormDopplerMMSSTeste, ReinicioIgualAoFormularioNovo)
{
    // The snapshot has to come before mexerEmTudo, since it is the only record of the untouched
    // form.
    const Fotografia nova = fotografar();
    mexerEmTudo();
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
}

TEST_F(FormDopplerMMSSTeste, FormularioRecemCriadoComoFoiConferido)
{
    // The expected state is kept in the named text file, so an intended change to the new form has
    // to be carried into that file too.
    compararInventario(QStringLiteral("FormDopplerMMSS.txt"));
}

// Folding a panel moves up what stands under it in its own column only; folding the fistula moves
// both columns.
TEST_F(FormDopplerMMSSTeste, PainelRecolhidoSobeSoASuaColuna)
{
    // The combined subtype puts arterial and venous panels in both columns, so there is something
    // below the folded panel to move and something beside it to stay.
    ajustar({{"cbSubtipoDeExame", "Doppler arterial e venoso"}});
    // Panels may have different parents, so their tops are compared only after being mapped to the
    // form, which must be an ancestor of each.
    const auto topo = [this](const char *nome) { return controle(nome)->mapTo(form.get(), QPoint()).y(); };
    // The result is dropped: the call is made for its side effect before positions are read, and
    // is repeated after each folding.
    fotografar();
    const int direito = topo("cpgDesfiladeiroD"), esquerdo = topo("cpgDesfiladeiroE"), arterialE = topo("cpgArterialE");
    controle<TCategoryPanel>("gbVenosoTromboflebiteD")->Collapse();
    fotografar();
    EXPECT_LT(topo("cpgDesfiladeiroD"), direito);
    EXPECT_EQ(topo("cpgDesfiladeiroE"), esquerdo);
    EXPECT_EQ(topo("cpgArterialE"), arterialE);
    // The right column has already moved up once, so the second folding needs this new starting
    // point; the left column is still measured against its first position.
    const int direitoRecolhido = topo("cpgDesfiladeiroD");
    controle<TCategoryPanel>("cpFAV")->Collapse();
    fotografar();
    EXPECT_LT(topo("cpgDesfiladeiroD"), direitoRecolhido);
    EXPECT_LT(topo("cpgDesfiladeiroE"), esquerdo);
    EXPECT_LT(topo("cpgTituloD"), topo("cpgTituloVenosoE"));
    // "Expande todos os painéis" brings every column back.
    form->btnExpandirTodosPaineis->click();
    fotografar();
    // Equality with the first measurements shows that unfolding leaves no leftover shift from the
    // two foldings.
    EXPECT_EQ(topo("cpgDesfiladeiroD"), direito);
    EXPECT_EQ(topo("cpgDesfiladeiroE"), esquerdo);
}
