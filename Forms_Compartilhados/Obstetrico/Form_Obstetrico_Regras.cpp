// The obstetric form's interlocks: the subtype switch, the conclusion and Doppler switches, the
// gestational-age options, and the first-trimester and later-pregnancy rules.

#include "Form_Obstetrico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using C = RegraDeInterlock::Condicao;

void TFormObstetrico::adicionarRegras()
{
    interlocks().registrar(QStringLiteral("cbUsObstetricoSubtipoChange"), QStringLiteral("cbUsObstetricoSubtipo"),
                           [this] { cbUsObstetricoSubtipoChange(); });
    adicionarRegrasDaGestacaoTardia();
    adicionarRegrasDoPrimeiroTrimestre();
}

void TFormObstetrico::adicionarRegrasDoPrimeiroTrimestre()
{
}

void TFormObstetrico::adicionarRegrasDaGestacaoTardia()
{
    // Doppler inclusion: the middle cerebral artery is never offered in the first trimester.
    interlocks().registrar(QStringLiteral("chbIncluirDopplerObstetricoClick"), QStringLiteral("chbIncluirDopplerObstetrico"), [this] {
        const bool d = marcada("chbIncluirDopplerObstetrico");
        const bool l = d && !primeiroTrimestre();
        if (!d)
            desmarcar({QStringLiteral("chbConcluirDopplerObstetricoComoNormal")});
        habilitar({"chbArtUterinaD", "chbArtUterinaE", "chbArtUmbilicais", "chbDiastZeroArtUmbilicais", "chbDiastReversaArtUmbilicais",
                   "chbIncisuraArtUterinaD", "chbIncisuraArtUterinaE", "cbSDArtUterinaD", "cbSDArtUterinaE", "nudRIArtUterinaD",
                   "nudRIArtUterinaE", "cbSDArtUmbilicais", "nudRIArtUmbilicais", "chbArtUmbilicaisNormais", "chbDiastBaixaArtUmbilicais",
                   "Label59", "chbCitarIPArtUterinaD", "chbCitarIPArtUterinaE", "chbCitarIPMedioArtUterinas", "Label310", "Label311",
                   "Label313", "Label314", "Label315", "Label316", "chbCitarIPArtUmbilicais", "chbDuctoVenoso", "chbCitarIPDuctoVenoso",
                   "chbDuctoVenosoTracadoNormal", "chbDuctoVenosoOndaAZero", "chbDuctoVenosoOndaAReversa"},
                  d);
        habilitar({"chbArtCerebrMedia", "cbSDArtCerebrMedia", "nudRIArtCerebrMedia", "chbArtCerebrMediaNormal", "chbArtCerebrMediaDiastoleAlta",
                   "Label317", "Label318", "chbCitarIPArtCerebralMedia"},
                  l);
        for (const char *ip : {"chbCitarIPArtUterinaDClick", "chbCitarIPArtUterinaEClick", "chbCitarIPMedioArtUterinasClick",
                               "chbCitarIPArtUmbilicaisClick", "chbCitarIPArtCerebralMediaClick", "chbCitarIPDuctoVenosoClick"})
            interlocks().executar(QLatin1String(ip));
        Ativa_ou_Desativa_Concl_Doppler_Normal();
    });
    // Pulsatility fields follow their boxes while these are usable.
    const std::pair<const char *, const char *> ips[] = {
        {"chbCitarIPArtUterinaD", "nudIPArtUterinaD"}, {"chbCitarIPArtUterinaE", "nudIPArtUterinaE"},
        {"chbCitarIPMedioArtUterinas", "nudIPMedioArtUterinas"}, {"chbCitarIPArtUmbilicais", "nudIPArtUmbilicais"},
        {"chbCitarIPArtCerebralMedia", "nudIPArtCerebrMedia"}, {"chbCitarIPDuctoVenoso", "nudIPDuctoVenoso"},
    };
    QList<RegraDeInterlock> regras;
    for (const auto &[caixa, campo] : ips)
        regras.append({.nome = QLatin1String(caixa) + QStringLiteral("Click"), .gatilho = QLatin1String(caixa),
                       .condicao = C::MarcadaEHabilitada, .habilita = {QLatin1String(campo)}});
    interlocks().adicionar(regras);

    // Fetal morphology: the sex follows the external genitalia, then the morphology conclusion.
    interlocks().registrar(QStringLiteral("chbObstColunaNormalClick"), QString(), [this] {
        auto *sexo = controle<QCheckBox>(QStringLiteral("chbGenitaliaCitarSexo"));
        sexo->setEnabled(marcada("chbObstGenitaliaExternaNormal"));
        if (!sexo->isEnabled())
            sexo->setChecked(false);
        interlocks().executar(QStringLiteral("chbGenitaliaCitarSexoClick"));
        Ativa_ou_Desativa_Concl_Morfologia_Normal();
    });
    interlocks().adicionar({{.nome = "chbGenitaliaCitarSexoClick", .gatilho = "chbGenitaliaCitarSexo", .condicao = C::MarcadaEHabilitada,
                             .habilita = {"cbGenitaliaSexo"}}});
}

// ---- Conclusion switches ------------------------------------------------------------------------

bool TFormObstetrico::embriaoAusente() const
{
    return marcada("chbUSObst1TrimEmbriaoIndetectavel") || marcada("chbUSObst1TrimAbortamentoIncompleto");
}

void TFormObstetrico::Ativa_ou_Desativa_Concl_Desenvolvimento_Normal()
{
    const bool x = embriaoAusente();
    controle<QCheckBox>(QStringLiteral("chbConcluirDesenvolvimentoNormal"))->setEnabled(!x);
    if (x)
        desmarcar({QStringLiteral("chbConcluirDesenvolvimentoNormal")});
}

void TFormObstetrico::Ativa_ou_Desativa_Concl_Doppler_Normal()
{
    const bool x = embriaoAusente();
    controle<QCheckBox>(QStringLiteral("chbConcluirDopplerObstetricoComoNormal"))->setEnabled(marcada("chbIncluirDopplerObstetrico") && !x);
    if (x)
        desmarcar({QStringLiteral("chbConcluirDopplerObstetricoComoNormal")});
}

void TFormObstetrico::Ativa_ou_Desativa_Concl_TN_Normal()
{
    auto *tn = controle<QCheckBox>(QStringLiteral("chbUSObst1TrimCitarTranslucencia"));
    controle<QCheckBox>(QStringLiteral("chbConcluirTranslucenciaNucalComoNormal"))->setEnabled(tn->isEnabled() && tn->isChecked());
    if (!tn->isChecked())
        desmarcar({QStringLiteral("chbConcluirTranslucenciaNucalComoNormal")});
}

void TFormObstetrico::Ativa_ou_Desativa_Concl_Morfologia_Normal()
{
    bool f = false;
    if (!primeiroTrimestre()) {
        for (const char *c : {"chbObstColunaNormal", "chbObstCranioNormal", "chbObstCerebroNormal", "chbObstFaceNormal", "chbObstToraxNormal",
                              "chbObstPulmaoNormal", "chbObstCoracaoNormal", "chbObstVasosDaBaseNormais", "chbObstEstomagoNormal",
                              "chbObstFigadoNormal", "chbObstVesiculaBiliarNormal", "chbObstAlcasNormais", "chbObstRimNormal",
                              "chbObstBexigaNormal", "chbObstParedeAbdominalNormal", "chbObstGenitaliaExternaNormal", "chbObstMembrosNormal",
                              "chbObstFalangeDoQuintoDedoNormal"})
            f = f || marcada(c);
    } else {
        for (const char *c : {"chbUSObst1TrimVesiculaVitelina", "chbUSObst1TrimCitarMembrosNormais", "chbUSObst1TrimCitarCerebroNormal",
                              "chbUSObst1TrimCitarGlobosOcularesNormais", "chbUSObst1TrimCitarEstomagoNormal",
                              "chbUSObst1TrimCitarInsercaoNormalDoCordao"})
            f = f || marcada(c);
        f = f || controle<QComboBox>(QStringLiteral("cbObst1OssoNasal"))->currentText() == QLatin1String("presente");
    }
    auto *c = controle<QCheckBox>(QStringLiteral("chbConcluirMorfologiaNormal"));
    c->setEnabled(f && !embriaoAusente());
    if (!c->isEnabled())
        c->setChecked(false);
}

void TFormObstetrico::Ativa_ou_Desativa_Doppler()
{
    const bool x = embriaoAusente();
    controle<QCheckBox>(QStringLiteral("chbIncluirDopplerObstetrico"))->setEnabled(!x);
    if (x)
        desmarcar({QStringLiteral("chbIncluirDopplerObstetrico")});
}

void TFormObstetrico::Ativa_ou_Desativa_Controles_do_Embriao()
{
}
