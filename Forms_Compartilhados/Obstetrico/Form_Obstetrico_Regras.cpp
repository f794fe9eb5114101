// The obstetric form's interlocks: the subtype switch, the conclusion and Doppler switches, the
// gestational-age options, and the first-trimester and later-pregnancy rules.

#include "Form_Obstetrico.h"

#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using C = RegraDeInterlock::Condicao;
namespace MF = MedidasFetais;

// Everything here only declares rules; the lambdas do their work later, when a trigger changes or
// another handler calls executar() with the rule's name. Names are plain strings built from the
// control's name plus "Click" or "Change", so renaming a rule or a control means changing each
// string that mentions it, and the compiler will not catch one that was forgotten. Rules of one
// group may run rules of another by name.
void TFormObstetrico::adicionarRegras()
{
    interlocks().registrar(QStringLiteral("cbUsObstetricoSubtipoChange"), QStringLiteral("cbUsObstetricoSubtipo"),
                           [this] { cbUsObstetricoSubtipoChange(); });
    adicionarRegrasDaGestacaoTardia();
    adicionarRegrasDoPrimeiroTrimestre();

    // The dating options.
    // clang-format off
    interlocks().adicionar({
        {.nome = "rbObstIncluirDUMClick", .gatilho = "rbObstIncluirDUM", .todas = {{.controle = "rbObstIncluirDUM"}},
         .habilita = {"dtpDUMObstetrico", "lblIG_pela_DUM", "chbCitarDUM", "chbCitarDPPpelaDUM", "chbUsarDUMcomoIGDoExameAtual"}},
        {.nome = "chbCorrigirIGPorExameAnteriorClick", .gatilho = "chbCorrigirIGPorExameAnterior",
         .habilita = {"Label24", "dtpDataExameAnteriorParaIGCorrigida", "Label25", "nudIGCorrigidaSemanas", "Label26", "nudIGCorrigidaDias",
                      "Label27", "lblIG_Corrigida", "chbCitarDPPpelaIGCorrigida", "chbUsarIGCorrigidaComoIGDoExameAtual"}},
    });
    // clang-format on
    // At most one base of the exam's age, each after the physician agrees.
    const auto base = [this](QCheckBox *caixa, QCheckBox *outra, const QString &texto) {
        // The inner lambda is what gets registered and it runs long after base() has returned, so
        // it copies the two pointers and the text. Capturing by reference would leave it reading
        // parameters that no longer exist.
        return [this, caixa, outra, texto] {
            // Unticking asks nothing. This also makes the handler harmless if it runs again
            // because the refusal branch below has just unticked the same box.
            if (!caixa->isChecked())
                return;
            // Agreement unticks the rival, while refusal unticks the box just ticked and leaves
            // the rival alone. For example, with chbUsarDUMcomoIGDoExameAtual ticked, ticking
            // chbUsarIGCorrigidaComoIGDoExameAtual and refusing leaves the first one still in
            // force. With neither ticked, no override of the current biometry is chosen.
            if (confirmar(texto))
                desmarcar({outra});
            else
                desmarcar({caixa});
        };
    };
    // The two registrations are mirror images: the first argument of base() must be the box that
    // triggers the rule and the second its rival. Swapped, the handler would test the wrong box
    // and untick the wrong one.
    interlocks().registrar(QStringLiteral("chbUsarDUMcomoIGDoExameAtualClick"), QStringLiteral("chbUsarDUMcomoIGDoExameAtual"),
                           base(m_ui.dum.chbUsarDUMcomoIGDoExameAtual, m_ui.dum.chbUsarIGCorrigidaComoIGDoExameAtual,
                                QStringLiteral("Ao ativar esta opção, a idade gestacional usada como referência em gráficos e valores de normalidade "
                                               "será baseada na data da última menstruação, e não na biometria atual.")));
    interlocks().registrar(QStringLiteral("chbUsarIGCorrigidaComoIGDoExameAtualClick"), QStringLiteral("chbUsarIGCorrigidaComoIGDoExameAtual"),
                           base(m_ui.dum.chbUsarIGCorrigidaComoIGDoExameAtual, m_ui.dum.chbUsarDUMcomoIGDoExameAtual,
                                QStringLiteral("Ao ativar esta opção, a idade gestacional usada como referência em gráficos e valores de normalidade "
                                               "será baseada na idage gestacional do exame prévio, e não na biometria atual.")));
}

// Simple dependencies go in the table, where a rule lists what follows its trigger. Handlers that
// combine several boxes or must run helpers in sequence are written as lambdas. Rules with
// C::MarcadaEHabilitada belong to boxes that other rules can disable, so a box that is ticked but
// greyed out does not keep its fields open.
void TFormObstetrico::adicionarRegrasDoPrimeiroTrimestre()
{
    // clang-format off
    interlocks().adicionar({
        {.nome = "chbUSObst1TrimCitar_o_SGClick", .gatilho = "chbUSObst1TrimCitar_o_SG",
         .habilita = {"Label249", "Label243", "cbUSObst1TrimSGLocal", "nudUSObst1TrimSG1", "nudUSObst1TrimSG2", "nudUSObst1TrimSG3", "lblXSG1",
                      "lblXSG2", "Label248", "Label254", "lblDMSG", "Label256", "Label253", "lblObstIGDMSG", "Label250", "cbUSObst1TrimTrofoblasto"}},
        {.nome = "chbUSObst1TrimSGComDescolamentoClick", .gatilho = "chbUSObst1TrimSGComDescolamento",
         .habilita = {"nudUSObst1TrimDescolamento1", "nudUSObst1TrimDescolamento2", "nudUSObst1TrimDescolamento3", "lblXDescolamento1",
                      "lblXDescolamento2", "Label4"},
         .seVerdadeira = {.desmarca = {"chbUSObst1TrimSGSemDescolamento"}}},
        {.nome = "chbUSObst1TrimSGSemDescolamentoClick", .gatilho = "chbUSObst1TrimSGSemDescolamento",
         .seVerdadeira = {.desmarca = {"chbUSObst1TrimSGComDescolamento"}}},
        {.nome = "chbUSObst1TrimBCF_IndetectavelClick", .gatilho = "chbUSObst1TrimBCF_Indetectavel",
         .desabilita = {"Label244", "nudUSObst1TrimBPM", "Label246", "chbUSObst1TrimMovimentacaoAtiva"},
         .seVerdadeira = {.desmarca = {"chbUSObst1TrimMovimentacaoAtiva"}}},
        {.nome = "chbUSObst1TrimCitarRiscoParaTrissomiaClick", .gatilho = "chbUSObst1TrimCitarRiscoParaTrissomia", .condicao = C::MarcadaEHabilitada,
         .habilita = {"Label19", "Label20", "nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna", "nudUSObst1TrimRiscoParaTrissomiaPelaTN"}},
        {.nome = "chbUSObst1TrimCitarMedidasUteroClick", .gatilho = "chbUSObst1TrimCitarMedidasUtero",
         .habilita = {"nudUSObst1TrimUtero1", "nudUSObst1TrimUtero2", "nudUSObst1TrimUtero3"}},
        {.nome = "chbUteroNoduloUnicoClick", .gatilho = "chbUteroNoduloUnico",
         .habilita = {"cbUteroNoduloUnico1", "cbUteroNoduloUnico2", "nudUteroNoduloUnico", "nudUteroNoduloUnico2", "lblXNodulo", "Label37", "Label38"}},
        {.nome = "chbUSObst1TrimCitarMedidasCorpoLuteoClick", .gatilho = "chbUSObst1TrimCitarMedidasCorpoLuteo", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudUSObst1TrimCorpoLuteo1", "nudUSObst1TrimCorpoLuteo2", "nudUSObst1TrimCorpoLuteo3", "lblXCorpoLuteo1", "lblXCorpoLuteo2",
                      "Label33", "chbUSObst1TrimCitarVolumeCorpoLuteo"}},
        {.nome = "cbUSObst1TrimCistoLuteoChange", .gatilho = "cbUSObst1TrimCistoLuteo", .condicao = C::TextoForaDe, .textos = {"não citar"},
         .habilita = {"chbUSObst1TrimCitarMedidasCorpoLuteo"}, .executa = {"chbUSObst1TrimCitarMedidasCorpoLuteoClick"}},
    });
    // clang-format on
    // Nuchal translucency: its details while it is usable and cited, then its conclusion and the risk.
    interlocks().registrar(QStringLiteral("chbUSObst1TrimCitarTranslucenciaClick"), QStringLiteral("chbUSObst1TrimCitarTranslucencia"), [this] {
        // The box can be disabled by the embryo rules, so both its state and its tick count. A
        // tick alone would leave the measurement and its remarks editable while the box itself is
        // out of reach.
        auto *tn = m_ui.embriao.chbUSObst1TrimCitarTranslucencia;
        // clang-format off
        habilitar({m_ui.embriao.nudUSObst1TrimTranslucencia, m_ui.embriao.chbUSObst1TrimCitarRiscoParaTrissomia, m_ui.embriao.Label5, m_ui.embriao.chbUSObst1TrimCitarObservacaoDeTranslucencia},
                  tn->isEnabled() && tn->isChecked());
        // clang-format on
        Ativa_ou_Desativa_Concl_TN_Normal();
        // This must follow the habilitar() above, which has just changed whether the risk box is
        // usable. Its rule tests tick and usability together, so the two risk fields would
        // otherwise keep their old state. If the translucency is unticked while the risk is
        // ticked, the risk box greys out and this run closes its fields too.
        interlocks().executar(QStringLiteral("chbUSObst1TrimCitarRiscoParaTrissomiaClick"));
    });
    // The risk is ticked only after the physician agrees that the program does not compute it.
    auto *risco = m_ui.embriao.chbUSObst1TrimCitarRiscoParaTrissomia;
    // The question comes before the tick, not after it, so a refusal leaves the box exactly as it
    // was and no dependent rule sees a passing tick.
    const auto perguntarRisco = [this, risco] {
        // A box already ticked returns false without a question, because removing the risk needs
        // no agreement.
        if (risco->isChecked())
            return false;
        if (confirmar(QStringLiteral("ATENÇÃO: o Velmora não calcula automaticamente o risco fetal pela TN! O médico deve usar seu método de "
                                     "escolha para o cálculo e preencher os valores no formulário.")))
            risco->setChecked(true);
        // The result is true whatever the answer, as the tick has already been decided here: set
        // by code on agreement, left off on refusal.
        return true;
    };
    // The same closure serves the mouse and the keyboard. Registering just one would let the other
    // way of ticking the box skip the question.
    registrarPressao(risco, perguntarRisco);
    registrarTecla(risco, perguntarRisco);

    // The handler works in three passes: it opens or closes the sac and embryo controls, clears
    // their ticks when the box is on, and then lets the shared helpers settle whatever also
    // depends on other boxes. Clearing the box opens the controls again but does not bring back
    // the ticks that were removed.
    interlocks().registrar(QStringLiteral("chbUSObst1TrimAbortamentoIncompletoClick"), QStringLiteral("chbUSObst1TrimAbortamentoIncompleto"), [this] {
        const bool a = m_ui.saco.chbUSObst1TrimAbortamentoIncompleto->isChecked();
        // clang-format off
        habilitar({m_ui.saco.Label249, m_ui.saco.Label243, m_ui.saco.cbUSObst1TrimSGLocal, m_ui.saco.nudUSObst1TrimSG1, m_ui.saco.nudUSObst1TrimSG2, m_ui.saco.nudUSObst1TrimSG3, m_ui.saco.lblXSG1,
                   m_ui.saco.lblXSG2, m_ui.saco.Label248, m_ui.saco.chbUSObst1TrimSGSemDescolamento,
                   m_ui.saco.chbUSObst1TrimSGComDescolamento, m_ui.saco.Label254, m_ui.saco.lblDMSG,
                   m_ui.saco.Label256, m_ui.saco.Label253, m_ui.saco.lblObstIGDMSG, m_ui.embriao.chbUSObst1TrimEmbriaoIndetectavel,
                   m_ui.embriao.lblComprimento, m_ui.embriao.Label244,
                   m_ui.embriao.nudUSObst1TrimBPM, m_ui.embriao.Label246, m_ui.embriao.chbUSObst1TrimCitarTranslucencia,
                   m_ui.embriao.chbUSObst1TrimCitarObservacaoDeTranslucencia, m_ui.embriao.Label17,
                   m_ui.saco.chbUSObst1TrimCitar_o_SG, m_ui.utero.chbUSObst1TrimColoFechado},
                  !a);
        // clang-format on
        if (a) {
            // clang-format off
            desmarcar({m_ui.saco.chbUSObst1TrimSGSemDescolamento, m_ui.saco.chbUSObst1TrimSGComDescolamento, m_ui.embriao.chbUSObst1TrimEmbriaoIndetectavel,
                       m_ui.embriao.chbUSObst1TrimMovimentacaoAtiva, m_ui.embriao.chbUSObst1TrimVesiculaVitelina,
                       m_ui.saco.chbUSObst1TrimCitar_o_SG,
                       m_ui.embriao.chbUSObst1TrimCitarObservacaoDeTranslucencia, m_ui.embriao.chbUSObst1TrimCitarTranslucencia,
                       m_ui.embriao.chbUSObst1TrimBCF_Indetectavel,
                       m_ui.utero.chbUSObst1TrimColoFechado, m_ui.embriao.chbUSObst1TrimCitarCerebroNormal,
                       m_ui.embriao.chbUSObst1TrimCitarEstomagoNormal,
                       m_ui.embriao.chbUSObst1TrimCitarMembrosNormais, m_ui.embriao.chbUSObst1TrimCitarGlobosOcularesNormais,
                       m_ui.embriao.chbUSObst1TrimCitarInsercaoNormalDoCordao, m_ui.conclusao.chbConcluirMorfologiaNormal});
            // clang-format on
            m_ui.embriao.cbObst1OssoNasal->setCurrentIndex(0);
        }
        // These helpers must come after the broad habilitar() above, which looks at this one box
        // alone. With the box off, that call opens chbUSObst1TrimCitarObservacaoDeTranslucencia
        // even if the translucency is not cited; the embryo helper ends by running the
        // translucency handler, which closes it again.
        Ativa_ou_Desativa_Controles_do_Embriao();
        Ativa_ou_Desativa_Concl_Desenvolvimento_Normal();
        Ativa_ou_Desativa_Concl_Doppler_Normal();
        Ativa_ou_Desativa_Concl_Morfologia_Normal();
        // Switching the Doppler after its conclusion does no harm. With no embryo the conclusion
        // is already disabled and unticked whatever the inclusion box says, and with an embryo
        // this call only makes the inclusion box usable without changing its tick.
        Ativa_ou_Desativa_Doppler();
    });
    // No list of controls is needed here, because the helpers read this box through
    // embriaoAusente(). The sequence is the same as in the handler above, so a helper added for
    // one case most likely belongs in both. The sac controls are left alone, since a sac can be
    // described without a visible embryo.
    interlocks().registrar(QStringLiteral("chbUSObst1TrimEmbriaoIndetectavelClick"), QStringLiteral("chbUSObst1TrimEmbriaoIndetectavel"), [this] {
        Ativa_ou_Desativa_Controles_do_Embriao();
        Ativa_ou_Desativa_Concl_Desenvolvimento_Normal();
        Ativa_ou_Desativa_Concl_Doppler_Normal();
        Ativa_ou_Desativa_Concl_Morfologia_Normal();
        Ativa_ou_Desativa_Doppler();
    });
}

// Despite the name, part of this also serves the first trimester: the Doppler handler runs there
// with the middle cerebral artery closed, and six first-trimester boxes and the nasal bone choice
// are wired to the morphology handler.
void TFormObstetrico::adicionarRegrasDaGestacaoTardia()
{
    // Doppler inclusion: the middle cerebral artery is never offered in the first trimester.
    interlocks().registrar(QStringLiteral("chbIncluirDopplerObstetricoClick"), QStringLiteral("chbIncluirDopplerObstetrico"), [this] {
        const bool d = m_ui.doppler.chbIncluirDopplerObstetrico->isChecked();
        // Two flags split the vessels. With Doppler included in the first trimester, d is true and
        // l is false, so the uterine, umbilical and ductus controls open while the cerebral ones
        // stay closed. With Doppler off both are false and everything closes.
        const bool l = d && !primeiroTrimestre();
        if (!d)
            desmarcar({m_ui.conclusao.chbConcluirDopplerObstetricoComoNormal});
        // clang-format off
        habilitar({m_ui.doppler.uterinaD.caixa, m_ui.doppler.uterinaE.caixa, m_ui.doppler.umbilicais.caixa, m_ui.doppler.chbDiastZeroArtUmbilicais, m_ui.doppler.chbDiastReversaArtUmbilicais,
                   m_ui.doppler.chbIncisuraArtUterinaD, m_ui.doppler.chbIncisuraArtUterinaE, m_ui.doppler.uterinaD.sd,
                   m_ui.doppler.uterinaE.sd, m_ui.doppler.uterinaD.ir,
                   m_ui.doppler.uterinaE.ir, m_ui.doppler.umbilicais.sd, m_ui.doppler.umbilicais.ir, m_ui.doppler.chbArtUmbilicaisNormais,
                   m_ui.doppler.chbDiastBaixaArtUmbilicais,
                   m_ui.doppler.Label59, m_ui.doppler.uterinaD.citarIP, m_ui.doppler.uterinaE.citarIP,
                   m_ui.doppler.chbCitarIPMedioArtUterinas, m_ui.doppler.uterinaD.rotuloSD, m_ui.doppler.uterinaD.rotuloIR,
                   m_ui.doppler.uterinaE.rotuloSD, m_ui.doppler.uterinaE.rotuloIR, m_ui.doppler.umbilicais.rotuloSD,
                   m_ui.doppler.umbilicais.rotuloIR, m_ui.doppler.umbilicais.citarIP, m_ui.doppler.chbDuctoVenoso,
                   m_ui.doppler.chbCitarIPDuctoVenoso,
                   m_ui.doppler.chbDuctoVenosoTracadoNormal, m_ui.doppler.chbDuctoVenosoOndaAZero, m_ui.doppler.chbDuctoVenosoOndaAReversa},
                  d);
        // This group takes l, not d; moving a control between the two lists changes whether it is
        // offered in the first trimester. The loop that follows reruns the six pulsatility rules,
        // because their cite boxes have just been opened or closed without their ticks changing.
        habilitar({m_ui.doppler.cerebralMedia.caixa, m_ui.doppler.cerebralMedia.sd, m_ui.doppler.cerebralMedia.ir, m_ui.doppler.chbArtCerebrMediaNormal, m_ui.doppler.chbArtCerebrMediaDiastoleAlta,
                   m_ui.doppler.cerebralMedia.rotuloSD, m_ui.doppler.cerebralMedia.rotuloIR, m_ui.doppler.cerebralMedia.citarIP},
                  l);
        // clang-format on
        for (const char *ip : {"chbCitarIPArtUterinaDClick", "chbCitarIPArtUterinaEClick", "chbCitarIPMedioArtUterinasClick",
                               "chbCitarIPArtUmbilicaisClick", "chbCitarIPArtCerebralMediaClick", "chbCitarIPDuctoVenosoClick"})
            interlocks().executar(QLatin1String(ip));
        // Runs last to set whether the conclusion can be ticked. The helper does not untick it
        // merely because Doppler is off, which is why this handler does so itself at the top.
        Ativa_ou_Desativa_Concl_Doppler_Normal();
    });
    // Pulsatility fields follow their boxes while these are usable.
    // clang-format off
    const std::pair<const char *, const char *> ips[] = {
        {"chbCitarIPArtUterinaD", "nudIPArtUterinaD"}, {"chbCitarIPArtUterinaE", "nudIPArtUterinaE"},
        {"chbCitarIPMedioArtUterinas", "nudIPMedioArtUterinas"}, {"chbCitarIPArtUmbilicais", "nudIPArtUmbilicais"},
        {"chbCitarIPArtCerebralMedia", "nudIPArtCerebrMedia"}, {"chbCitarIPDuctoVenoso", "nudIPDuctoVenoso"},
    };
    // clang-format on
    QList<RegraDeInterlock> regras;
    // The field is paired by hand because its name cannot be derived from the box:
    // chbCitarIPArtCerebralMedia goes with nudIPArtCerebrMedia. The rule name, however, must be
    // the box name plus "Click", since the Doppler handler runs it under that name.
    for (const auto &[caixa, campo] : ips)
        regras.append({.nome = QLatin1String(caixa) + QStringLiteral("Click"),
                       .gatilho = QLatin1String(caixa),
                       .condicao = C::MarcadaEHabilitada,
                       .habilita = {QLatin1String(campo)}});
    interlocks().adicionar(regras);

    // Fetal morphology: the sex follows the external genitalia, then the morphology conclusion.
    interlocks().registrar(QStringLiteral("chbObstColunaNormalClick"), QString(), [this] {
        // Many controls share this handler, so it is run by the connections further down. It reads
        // the current state of the widgets and does not need to know which one changed.
        auto *sexo = m_ui.morfologia.chbGenitaliaCitarSexo;
        sexo->setEnabled(m_ui.morfologia.chbObstGenitaliaExternaNormal->isChecked());
        // A closed box must not keep its tick, or the sex could still count as cited after the
        // genitalia box was cleared.
        if (!sexo->isEnabled())
            sexo->setChecked(false);
        // Enabling or disabling the sex box does not change its tick, so its own rule has to be
        // run by hand for cbGenitaliaSexo to follow.
        interlocks().executar(QStringLiteral("chbGenitaliaCitarSexoClick"));
        Ativa_ou_Desativa_Concl_Morfologia_Normal();
    });
    // The biometry: each cite box makes its measure's controls follow it (the main six: with their
    // age and its box) and re-runs what uses the measure.
    QList<RegraDeInterlock> biometria;
    // One rule is built for each row of the table, so a new measure is added there and not here.
    // The field and its unit follow the cite box in every row; the rest depends on what the row
    // fills in.
    for (const MF::Linha &m : MF::Tabela()) {
        QStringList segue = {QLatin1String(m.campo), QLatin1String(m.rotuloDaUnidade)};
        // The pointer does double duty: null means the measure takes no part in the gestational
        // age, otherwise it names the box that includes it. The two age labels are read only in
        // that case.
        if (m.incluirNaIG)
            segue << QLatin1String(m.rotuloIG) << QLatin1String(m.rotuloDaIdade) << QLatin1String(m.incluirNaIG);
        // In the other rows the cite box does not govern the curve control, so it is left out of
        // this rule.
        if (m.caixaHabilitaCurva)
            segue.append(QLatin1String(m.curva));
        RegraDeInterlock r{.nome = QLatin1String(m.caixa) + QStringLiteral("Click"), .gatilho = QLatin1String(m.caixa), .habilita = segue};
        // The recalculation is copied out of the row into the closure, which outlives the loop
        // variable. The bool is ignored, so both ticking and unticking recalculate, which matters
        // because a measure no longer cited also changes the results. Rows marked MF::Nada get no
        // code at all.
        if (m.aoCitar != MF::Nada)
            r.codigo = [this, recalculo = m.aoCitar](bool) { recalcular(recalculo); };
        biometria.append(r);
    }
    biometria.append(
        {.nome = "chbObstCitarPesoClick", .gatilho = "chbObstCitarPeso", .habilita = {"btCurvaDePesoFetal", "chbInserirGraficoNoLaudo"}});
    // clang-format off
    biometria.append({.nome = "chbCitarEspessuraPlacentariaClick", .gatilho = "chbCitarEspessuraPlacentaria",
                      .habilita = {"nudObstPlacentaEspessura", "Label230"}});
    // clang-format on
    biometria.append({.nome = "chbObstCitarILAClick", .gatilho = "chbObstCitarILA", .habilita = {"nudObstILA"}});
    // The traces of each vessel exclude each other; an abnormal one unticks the Doppler conclusion.
    const auto traco = [](const char *caixa, QStringList rivais, bool anormal) {
        // rivais is taken by value so that the conclusion can be appended to this rule's own copy.
        // A normal trace does not restore the conclusion; the physician has to tick it again.
        if (anormal)
            rivais.append(QStringLiteral("chbConcluirDopplerObstetricoComoNormal"));
        // clang-format off
        return RegraDeInterlock{.nome = QLatin1String(caixa) + QStringLiteral("Click"), .gatilho = QLatin1String(caixa),
                                .seVerdadeira = {.desmarca = rivais}};
        // clang-format on
    };
    // Exclusion works only if each trace names all the others of its vessel. Ticking
    // chbDiastZeroArtUmbilicais clears the reversed, normal and low boxes and also the Doppler
    // conclusion, while the ductus boxes stay as they are. A new trace needs its own entry and a
    // mention in each list of the same vessel.
    biometria.append({
        traco("chbArtUmbilicaisNormais", {"chbDiastZeroArtUmbilicais", "chbDiastReversaArtUmbilicais", "chbDiastBaixaArtUmbilicais"}, false),
        traco("chbDiastBaixaArtUmbilicais", {"chbDiastZeroArtUmbilicais", "chbDiastReversaArtUmbilicais", "chbArtUmbilicaisNormais"}, true),
        traco("chbDiastZeroArtUmbilicais", {"chbDiastReversaArtUmbilicais", "chbArtUmbilicaisNormais", "chbDiastBaixaArtUmbilicais"}, true),
        traco("chbDiastReversaArtUmbilicais", {"chbDiastZeroArtUmbilicais", "chbArtUmbilicaisNormais", "chbDiastBaixaArtUmbilicais"}, true),
        traco("chbArtCerebrMediaNormal", {"chbArtCerebrMediaDiastoleAlta"}, false),
        traco("chbArtCerebrMediaDiastoleAlta", {"chbArtCerebrMediaNormal"}, true),
        traco("chbDuctoVenosoTracadoNormal", {"chbDuctoVenosoOndaAZero", "chbDuctoVenosoOndaAReversa"}, false),
        traco("chbDuctoVenosoOndaAZero", {"chbDuctoVenosoTracadoNormal", "chbDuctoVenosoOndaAReversa"}, true),
        traco("chbDuctoVenosoOndaAReversa", {"chbDuctoVenosoOndaAZero", "chbDuctoVenosoTracadoNormal"}, true),
    });
    interlocks().adicionar(biometria);

    // The fetal situation decides which position choice is offered.
    interlocks().registrar(QStringLiteral("cbObstSituacaoChange"), QStringLiteral("cbObstSituacao"), [this] {
        // The comparison is exact, so any other text, including an empty one, takes the
        // non-longitudinal path.
        const bool longitudinal = m_ui.posicao.cbObstSituacao->currentText() == QLatin1String("longitudinal");
        // Exactly one of the two choices is set usable: the side of the cephalic pole when the
        // fetus is not longitudinal, the position of the back when it is.
        m_ui.posicao.cbObstPoloCefalicoLado->setEnabled(!longitudinal);
        m_ui.posicao.cbObstDorso->setEnabled(longitudinal);
        auto *apresentacao = m_ui.posicao.cbObstApresentacao;
        // Each run sets the presentation afresh and replaces one picked by hand. The literals must
        // match the combo's items, accents included: findText() returns -1 for a missing text, and
        // setting that index clears the selection.
        apresentacao->setCurrentIndex(apresentacao->findText(longitudinal ? QStringLiteral("cefálica") : QStringLiteral("córmica")));
    });
    // The 25 controls of the morphology handler.
    for (QCheckBox *c : {m_ui.morfologia.chbObstColunaNormal,
                         m_ui.morfologia.chbObstCranioNormal,
                         m_ui.morfologia.chbObstCerebroNormal,
                         m_ui.morfologia.chbObstFaceNormal,
                         m_ui.morfologia.chbObstToraxNormal,
                         m_ui.morfologia.chbObstPulmaoNormal,
                         m_ui.morfologia.chbObstCoracaoNormal,
                         m_ui.morfologia.chbObstVasosDaBaseNormais,
                         m_ui.morfologia.chbObstEstomagoNormal,
                         m_ui.morfologia.chbObstFigadoNormal,
                         m_ui.morfologia.chbObstVesiculaBiliarNormal,
                         m_ui.morfologia.chbObstAlcasNormais,
                         m_ui.morfologia.chbObstRimNormal,
                         m_ui.morfologia.chbObstBexigaNormal,
                         m_ui.morfologia.chbObstParedeAbdominalNormal,
                         m_ui.morfologia.chbObstGenitaliaExternaNormal,
                         m_ui.morfologia.chbObstMembrosNormal,
                         m_ui.morfologia.chbObstFalangeDoQuintoDedoNormal,
                         m_ui.embriao.chbUSObst1TrimCitarMembrosNormais,
                         m_ui.embriao.chbUSObst1TrimCitarGlobosOcularesNormais,
                         m_ui.embriao.chbUSObst1TrimCitarInsercaoNormalDoCordao,
                         m_ui.embriao.chbUSObst1TrimCitarCerebroNormal,
                         m_ui.embriao.chbUSObst1TrimCitarEstomagoNormal,
                         m_ui.embriao.chbUSObst1TrimVesiculaVitelina})
        connect(c, &QCheckBox::toggled, this,
                [this] { Executa_Protegido([this] { interlocks().executar(QStringLiteral("chbObstColunaNormalClick")); }); });
    // The nasal bone is the twenty-fifth control and a combo, so it needs its own connection.
    // Unlike a signal for user action, currentTextChanged also fires when code changes the text,
    // as the resets to index 0 in the embryo rules can do, so the morphology conclusion follows
    // those as well.
    connect(m_ui.embriao.cbObst1OssoNasal, &QComboBox::currentTextChanged, this,
            [this] { Executa_Protegido([this] { interlocks().executar(QStringLiteral("chbObstColunaNormalClick")); }); });

    // clang-format off
    interlocks().adicionar({{.nome = "chbGenitaliaCitarSexoClick", .gatilho = "chbGenitaliaCitarSexo", .condicao = C::MarcadaEHabilitada,
                             .habilita = {"cbGenitaliaSexo"}}});
    // clang-format on
}

// ---- Conclusion switches ------------------------------------------------------------------------

bool TFormObstetrico::embriaoAusente() const
{
    // Either box is enough. The answer is read from the widgets on each call, so handlers must
    // make their changes to these boxes before they call the helpers that depend on it.
    return m_ui.embriao.chbUSObst1TrimEmbriaoIndetectavel->isChecked() || m_ui.saco.chbUSObst1TrimAbortamentoIncompleto->isChecked();
}

void TFormObstetrico::Ativa_ou_Desativa_Concl_Desenvolvimento_Normal()
{
    // With no embryo the conclusion is both closed and unticked. When the embryo returns it only
    // becomes usable again, and the tick is left to the physician.
    const bool x = embriaoAusente();
    m_ui.conclusao.chbConcluirDesenvolvimentoNormal->setEnabled(!x);
    if (x)
        desmarcar({m_ui.conclusao.chbConcluirDesenvolvimentoNormal});
}

void TFormObstetrico::Ativa_ou_Desativa_Concl_Doppler_Normal()
{
    const bool x = embriaoAusente();
    // Two conditions open the conclusion, but only a missing embryo unticks it here. The case of
    // Doppler being switched off is cleared by the inclusion handler, so the two must be kept in
    // step.
    m_ui.conclusao.chbConcluirDopplerObstetricoComoNormal->setEnabled(m_ui.doppler.chbIncluirDopplerObstetrico->isChecked() && !x);
    if (x)
        desmarcar({m_ui.conclusao.chbConcluirDopplerObstetricoComoNormal});
}

void TFormObstetrico::Ativa_ou_Desativa_Concl_TN_Normal()
{
    auto *tn = m_ui.embriao.chbUSObst1TrimCitarTranslucencia;
    // Opening the conclusion needs the translucency box to be both usable and ticked, whereas the
    // untick below looks at the tick alone. The embryo helper unticks that box when it closes it,
    // so both conditions fail together there.
    m_ui.conclusao.chbConcluirTranslucenciaNucalComoNormal->setEnabled(tn->isEnabled() && tn->isChecked());
    if (!tn->isChecked())
        desmarcar({m_ui.conclusao.chbConcluirTranslucenciaNucalComoNormal});
}

void TFormObstetrico::Ativa_ou_Desativa_Concl_Morfologia_Normal()
{
    bool f = false;
    if (!primeiroTrimestre()) {
        // One ticked structure is enough to offer the conclusion; it does not require them all.
        // Only the boxes of the current trimester are consulted, so ticks left over from the other
        // one have no effect.
        for (const QAbstractButton *c :
             {m_ui.morfologia.chbObstColunaNormal, m_ui.morfologia.chbObstCranioNormal, m_ui.morfologia.chbObstCerebroNormal,
              m_ui.morfologia.chbObstFaceNormal, m_ui.morfologia.chbObstToraxNormal, m_ui.morfologia.chbObstPulmaoNormal,
              m_ui.morfologia.chbObstCoracaoNormal, m_ui.morfologia.chbObstVasosDaBaseNormais, m_ui.morfologia.chbObstEstomagoNormal,
              m_ui.morfologia.chbObstFigadoNormal, m_ui.morfologia.chbObstVesiculaBiliarNormal, m_ui.morfologia.chbObstAlcasNormais,
              m_ui.morfologia.chbObstRimNormal, m_ui.morfologia.chbObstBexigaNormal, m_ui.morfologia.chbObstParedeAbdominalNormal,
              m_ui.morfologia.chbObstGenitaliaExternaNormal, m_ui.morfologia.chbObstMembrosNormal, m_ui.morfologia.chbObstFalangeDoQuintoDedoNormal})
            f = f || c->isChecked();
    } else {
        for (const QAbstractButton *c : {m_ui.embriao.chbUSObst1TrimVesiculaVitelina, m_ui.embriao.chbUSObst1TrimCitarMembrosNormais,
                                         m_ui.embriao.chbUSObst1TrimCitarCerebroNormal, m_ui.embriao.chbUSObst1TrimCitarGlobosOcularesNormais,
                                         m_ui.embriao.chbUSObst1TrimCitarEstomagoNormal, m_ui.embriao.chbUSObst1TrimCitarInsercaoNormalDoCordao})
            f = f || c->isChecked();
        // The nasal bone counts only with the exact text "presente"; any other choice neither
        // opens nor blocks the conclusion.
        f = f || m_ui.embriao.cbObst1OssoNasal->currentText() == QLatin1String("presente");
    }
    auto *c = m_ui.conclusao.chbConcluirMorfologiaNormal;
    // The second condition is not redundant. chbUSObst1TrimVesiculaVitelina stays usable when the
    // embryo is undetectable, so f can be true from that box alone, and the conclusion must still
    // stay closed.
    c->setEnabled(f && !embriaoAusente());
    // isEnabled() is asked again instead of reusing the condition, since Qt also reports a widget
    // as disabled when its container is. The tick is then dropped in that case too.
    if (!c->isEnabled())
        c->setChecked(false);
}

void TFormObstetrico::Ativa_ou_Desativa_Doppler()
{
    const bool x = embriaoAusente();
    m_ui.doppler.chbIncluirDopplerObstetrico->setEnabled(!x);
    // Clearing the inclusion box as well as closing it keeps a Doppler ticked earlier from
    // remaining included when there is no embryo.
    if (x)
        desmarcar({m_ui.doppler.chbIncluirDopplerObstetrico});
}

void TFormObstetrico::Ativa_ou_Desativa_Controles_do_Embriao()
{
    const bool n = embriaoAusente();
    const auto &e = m_ui.embriao;
    // clang-format off
    const std::initializer_list<QWidget *> controles = {e.nudUSObst1TrimCCN, e.nudUSObst1TrimBPM, e.chbUSObst1TrimMovimentacaoAtiva, e.lblComprimento, e.Label245, e.Label246, e.Label244, e.Label252, e.lblUSObstIGCCN, e.chbUSObst1TrimBCF_Indetectavel, e.chbUSObst1TrimCitarTranslucencia, e.Label17, e.cbObst1OssoNasal,
                                                       e.chbUSObst1TrimCitarCerebroNormal, e.chbUSObst1TrimCitarEstomagoNormal, e.chbUSObst1TrimCitarMembrosNormais, e.chbUSObst1TrimCitarGlobosOcularesNormais, e.chbUSObst1TrimCitarInsercaoNormalDoCordao};
    // clang-format on
    if (n) {
        // This untick comes before the group is closed. The rule of this box closes the heart rate
        // field, its labels and the movement box while it is ticked and gives them back when it is
        // not, so unticking it afterwards could reopen controls that have to stay closed.
        desmarcar({e.chbUSObst1TrimBCF_Indetectavel});
        habilitar(controles, false);
        desmarcar({e.chbUSObst1TrimMovimentacaoAtiva, e.chbUSObst1TrimCitarTranslucencia, e.chbUSObst1TrimCitarCerebroNormal,
                   e.chbUSObst1TrimCitarEstomagoNormal, e.chbUSObst1TrimCitarMembrosNormais, e.chbUSObst1TrimCitarGlobosOcularesNormais,
                   e.chbUSObst1TrimCitarInsercaoNormalDoCordao});
        // A combo has no tick to remove, so it goes back to its first entry.
        e.cbObst1OssoNasal->setCurrentIndex(0);
    } else {
        habilitar(controles, true);
    }
    // Both branches change whether the translucency box is usable, and the first one its tick, so
    // its handler is run here to bring the details, the risk fields and the nuchal conclusion into
    // line. It must stay after the branches to see their result.
    interlocks().executar(QStringLiteral("chbUSObst1TrimCitarTranslucenciaClick"));
    auto *vesicula = m_ui.embriao.chbUSObst1TrimVesiculaVitelina;
    // This box is kept out of the list above because it depends on the incomplete abortion box
    // alone. With the embryo undetectable and that box off, the rest of the group closes and this
    // one stays open.
    vesicula->setEnabled(!m_ui.saco.chbUSObst1TrimAbortamentoIncompleto->isChecked());
    if (!vesicula->isEnabled())
        vesicula->setChecked(false);
}
