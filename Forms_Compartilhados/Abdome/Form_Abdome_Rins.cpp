#include "Form_Abdome_Rins.h"

#include "Form_Abdome.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>

#include <algorithm>

using namespace Linhas;

namespace {

const QString kLugares = QStringLiteral("terço superior|terço médio|terço inferior|pólo superior|pólo inferior");
const QString kRins = QStringLiteral("rim esquerdo|rim direito");
const QString kGrupamentos = QStringLiteral("superior|médio|inferior");
const QString kDilatacoes = QStringLiteral("ausente|discreta|discreta/moderada|moderada|acentuada");

// The controls of one kidney that an absent kidney disables, by the side's name parts.
QStringList controlesDoLado(const QString &lado, const QString &abrev, const QString &letra)
{
    return {"lblRim" + lado + "L", "nudComprimentoRim" + lado, "lblUnidadeComprimentoRim" + lado, "chbCitarTransRim" + lado,
            "nudTransRim" + lado, "chbCitarAPRim" + lado, "nudAPRim" + lado, "chbCitarCorticalRim" + lado, "nudCorticalRim" + lado,
            "lblVPSARenal" + abrev, "nudVPSARenal" + abrev, "lblCmsVPSARenal" + abrev, "chbARenal" + abrev + "Inacessivel",
            "chbCitarAaSegmentares" + abrev, "chbCitarSegmentarSup" + letra, "chbCitarSegmentarMed" + letra, "chbCitarSegmentarInf" + letra,
            "nudAcelSegmentarSup" + letra, "nudAcelSegmentarMed" + letra, "nudAcelSegmentarInf" + letra, "lblSegmentares" + abrev};
}

} // namespace

const QList<TAbdomeRins::ListaDeLado> &TAbdomeRins::Listas_de_Lado()
{
    static const QList<ListaDeLado> listas = {
        {"cbRinsCisto1b", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsCisto1"},
        {"cbRinsCisto2b", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsCisto2"},
        {"cbRinsCisto3b", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsCisto3"},
        {"cbRinsCisto4b", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsCisto4"},
        {"cbRinsMultiplosCistos2", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsMultiplosCistos"},
        {"cbRinsCalculo1b", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsCalculo1"},
        {"cbRinsCalculo2b", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsCalculo2"},
        {"cbRinsCalculo3b", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsCalculo3"},
        {"cbRinsCalculo4b", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsCalculo4"},
        {"cbRinsMultiplosCalculos2", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsMultiplosCalculos"},
        {"cbRinsNoduloLado", "rim esquerdo", "rim esquerdo", "rim direito", "chbRinsNodulo"},
        {"cbNefropatiaParenquimatosaLado", "bilateral", "do rim esquerdo", "do rim direito", "chbNefropatiaParenquimatosa"},
        {"cbRinsCalculoUreteral2", "à esquerda", "à esquerda", "à direita", "chbRinsCalculoUreteral"},
    };
    return listas;
}

TAbdomeRins::TAbdomeRins(TFormAbdome &form)
    : TParteDoFormulario(form, QStringLiteral("AbdomeRins"))
    , m_form(form)
{
    construirTabela();
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        chbRinsCisto[i] = form.controle<QCheckBox>("chbRinsCisto" + n);
        nudRinsCisto[i] = form.controle<TCampoNumerico>("nudRinsCisto" + n);
        cbRinsCistoLocal[i] = form.controle<QComboBox>("cbRinsCisto" + n + "a");
        cbRinsCistoLado[i] = form.controle<QComboBox>("cbRinsCisto" + n + "b");
        chbRinsCalculo[i] = form.controle<QCheckBox>("chbRinsCalculo" + n);
        nudRinsCalculo[i] = form.controle<TCampoNumerico>("nudRinsCalculo" + n);
        cbRinsCalculoLocal[i] = form.controle<QComboBox>("cbRinsCalculo" + n + "a");
        cbRinsCalculoLado[i] = form.controle<QComboBox>("cbRinsCalculo" + n + "b");
    }
    int k = 0;
    for (const char *lado : {"D", "E"})
        for (const char *arteria : {"Sup", "Med", "Inf"}) {
            chbCitarSegmentar[k] = form.controle<QCheckBox>(QStringLiteral("chbCitarSegmentar") + QLatin1String(arteria) + QLatin1String(lado));
            nudAcelSegmentar[k++] = form.controle<TCampoNumerico>(QStringLiteral("nudAcelSegmentar") + QLatin1String(arteria) + QLatin1String(lado));
        }
    gbHidronefrose->setFixedHeight(gbHidronefrose->sizeHint().height());
    for (auto [caixa, marca] : {std::pair{gbMedidasRenais, chbAbdomeIncluirMedidasRins}, std::pair{gbDopplerRenal, chbAbdomeIncluirDopplerRins}})
        static_cast<TCaixaQueDobra *>(caixa)->ajustarAlturaDobrada(marca, m_form.pixelsDePolegadas(0.2));
    adicionarRegras();
    aplicarAlturas();
    const auto metodo = [this](void (TAbdomeRins::*m)(TGeradorDeLaudo &)) { return [this, m](TGeradorDeLaudo &g) { (this->*m)(g); }; };
    blocoDoLaudo(QStringLiteral("gbRins"), metodo(&TAbdomeRins::laudoRins), metodo(&TAbdomeRins::conclusaoRins));
}

// ---- Table -------------------------------------------------------------------------------------------------

void TAbdomeRins::construirTabela()
{
    const auto unidadeNomeada = [](const QString &campo) { return unidade("lblUnidade" + campo); };
    using V = const VinculoDeControle &;
    // One kidney's measures (lado: "Direito" or "Esquerdo" in the labels' names).
    const auto medidasDoRim = [](const QString &lado, const QString &nome, V comprimento, V citarTrans, V trans, V citarAP, V ap, V citarCortical,
                                 V cortical) -> TabelaDeControles {
        return {linha(), rotulo("rim " + nome + ": L=", "lblRim" + lado + "L"), Linhas::comprimento(comprimento, 10.0, 48),
                unidade("lblUnidadeComprimentoRim" + lado), espaco(2), caixa(citarTrans, "T="),
                Linhas::comprimento(trans, 4.0, 44), unidade("lblUnidadeTransRim" + lado), espaco(2), caixa(citarAP, "AP="),
                Linhas::comprimento(ap, 3.0, 44), unidade("lblUnidadeAPRim" + lado),
                linha(70), caixa(citarCortical, "parênquima"), Linhas::comprimento(cortical, 1.3, 44),
                unidade("lblUnidadeCorticalRim" + lado)};
    };
    // One renal artery's column (lado: "Dir" or "Esq"; letra: "D" or "E" in the segmental names).
    const auto dopplerDoRim = [](const QString &lado, const QString &nome, const QString &sigla, const QString &letra, const QString &titulo,
                                 V vps, V inacessivel, V citarSegmentares) -> TabelaDeControles {
        return {bloco().justaAoConteudo(),
                    rotulo("VPS à " + nome + ":", "lblVPSARenal" + lado), velocidade(vps, "100"),
                    rotulo("cm/s", "lblCmsVPSARenal" + lado),
                    linha(), caixa(inacessivel, "A. renal " + sigla + " inacessível"),
                    linha(), rotulo(titulo, "lblSegmentares" + lado), caixa(citarSegmentares, "Citar aa. segmentares"),
                    linha(12), caixa("chbCitarSegmentarSup" + letra, "superior " + letra), numero("nudAcelSegmentarSup" + letra, "3,0", 1, 40),
                    rotulo("m/s2", "lblMs2SegmentarSup" + letra),
                    linha(12), caixa("chbCitarSegmentarMed" + letra, "média " + letra), numero("nudAcelSegmentarMed" + letra, "3,0", 1, 40),
                    rotulo("m/s2", "lblMs2SegmentarMed" + letra),
                    linha(12), caixa("chbCitarSegmentarInf" + letra, "inferior " + letra), numero("nudAcelSegmentarInf" + letra, "3,0", 1, 40),
                    rotulo("m/s2", "lblMs2SegmentarInf" + letra),
                fim()};
    };
    construir(corpo(QStringLiteral("gbRins")), {
        caixa(VELMORA_CONTROLE(rbRinsNormais), "aspecto normal").normal(), espaco(12), caixa(VELMORA_CONTROLE(chbAusenciaDoRimD), "ausência do rim DIR."), espaco(8),
        caixa(VELMORA_CONTROLE(chbAusenciaDoRimE), "ausência do rim ESQ."),
        // Kidney measures: folded to their own check box until it is ticked.
        linha(), grupo(VELMORA_CONTROLE(gbMedidasRenais), QString()).com(462).queDobra(),
            caixa(VELMORA_CONTROLE(chbAbdomeIncluirMedidasRins), "Incluir medidas dos rins"),
            linha(), bloco("pnlMedidasRenais"),
                sequencia(medidasDoRim("Direito", "direito", VELMORA_CONTROLE(nudComprimentoRimDireito), VELMORA_CONTROLE(chbCitarTransRimDireito),
                                       VELMORA_CONTROLE(nudTransRimDireito), VELMORA_CONTROLE(chbCitarAPRimDireito), VELMORA_CONTROLE(nudAPRimDireito),
                                       VELMORA_CONTROLE(chbCitarCorticalRimDireito), VELMORA_CONTROLE(nudCorticalRimDireito))),
                sequencia(medidasDoRim("Esquerdo", "esquerdo", VELMORA_CONTROLE(nudComprimentoRimEsquerdo), VELMORA_CONTROLE(chbCitarTransRimEsquerdo),
                                       VELMORA_CONTROLE(nudTransRimEsquerdo), VELMORA_CONTROLE(chbCitarAPRimEsquerdo), VELMORA_CONTROLE(nudAPRimEsquerdo),
                                       VELMORA_CONTROLE(chbCitarCorticalRimEsquerdo), VELMORA_CONTROLE(nudCorticalRimEsquerdo))),
            fim(),
        fim(),
        // Renal-artery Doppler: one column per side, folded like the measures.
        linha(), grupo(VELMORA_CONTROLE(gbDopplerRenal), QString()).com(462).queDobra(),
            caixa(VELMORA_CONTROLE(chbAbdomeIncluirDopplerRins), "Incluir Doppler das artérias renais"),
            linha(), bloco("pnlDopplerRenal"),
                sequencia(dopplerDoRim("Dir", "direita", "DIR", "D", "DIREITA:", VELMORA_CONTROLE(nudVPSARenalDir),
                                       VELMORA_CONTROLE(chbARenalDirInacessivel), VELMORA_CONTROLE(chbCitarAaSegmentaresDir))),
                sequencia(dopplerDoRim("Esq", "esquerda", "ESQ", "E", "ESQUERDA:", VELMORA_CONTROLE(nudVPSARenalEsq),
                                       VELMORA_CONTROLE(chbARenalEsqInacessivel), VELMORA_CONTROLE(chbCitarAaSegmentaresEsq))),
                linha(), caixa(VELMORA_CONTROLE(chbCitarRelacaoVPSAARenaisVPSAorta), "Citar relação VPS artérias renais / VPS aorta"),
            fim(),
        fim(),
        linha(), grupo("gbNefropatiaParenquimatosa", "Nefropatia parenquimatosa crônica").com(462),
            caixa(VELMORA_CONTROLE(chbNefropatiaParenquimatosa), "afilamento parenquimatoso e alteração ecotextural"),
            linha(20), listaSemTeclado(VELMORA_CONTROLE(cbNefropatiaParenquimatosaLado), "bilateral|do rim direito|do rim esquerdo", 125),
        fim(),
        linha(), grupo("gbNoduloRenal", "Nódulo sólido").com(462),
            caixa(VELMORA_CONTROLE(chbRinsNodulo), QString()), lista(VELMORA_CONTROLE(cbRinsNoduloEcogenicidade), "hipoecogênico|hiperecogênico|isoecogênico", 125),
            rotulo("de"), lista(VELMORA_CONTROLE(cbRinsNoduloContornos), "contornos regulares|contornos irregulares", 160),
            linha(20), rotulo("medindo"), comprimento(VELMORA_CONTROLE(nudRinsNodulo1), 1.0), rotulo("x"), comprimento(VELMORA_CONTROLE(nudRinsNodulo2), 1.0),
            unidadeNomeada("RinsNodulo"),
            linha(20), rotulo("localizado no"), lista(VELMORA_CONTROLE(cbRinsNoduloLocal), kLugares, 110), rotulo("do"),
            listaSemTeclado(VELMORA_CONTROLE(cbRinsNoduloLado), kRins, 112),
        fim(),
        linha(), grupo("gbCistosRenais", "Cistos").com(462),
            repetir(4, {caixa("chbRinsCisto%1", "cisto %1"), comprimento("nudRinsCisto%1", 1.0), unidade("lblUnidadeRinsCisto%1"),
                        rotulo("no"), lista("cbRinsCisto%1a", kLugares, 110), rotulo("do"), listaSemTeclado("cbRinsCisto%1b", kRins, 112), linha()}),
            caixa(VELMORA_CONTROLE(chbRinsMultiplosCistos), "vários bilaterais, o maior"), comprimento(VELMORA_CONTROLE(nudRinsMultiplosCistos), 1.0),
            unidadeNomeada("RinsMultiplosCistos"),
            linha(20), rotulo("no"), lista(VELMORA_CONTROLE(cbRinsMultiplosCistos1), kLugares, 110), rotulo("do"),
            listaSemTeclado(VELMORA_CONTROLE(cbRinsMultiplosCistos2), kRins, 112),
        fim(),
        linha(), grupo("gbCalculoRenal", "Cálculos calicinais").com(462),
            repetir(4, {caixa("chbRinsCalculo%1", "cálculo %1"), comprimento("nudRinsCalculo%1", 1.0, 44), unidade("lblUnidadeRinsCalculo%1"),
                        rotulo("grupamento"), lista("cbRinsCalculo%1a", kGrupamentos, 78), rotulo("do"),
                        listaSemTeclado("cbRinsCalculo%1b", kRins, 112), linha()}),
            caixa(VELMORA_CONTROLE(chbRinsMultiplosCalculos), "vários bilaterais, o maior"), comprimento(VELMORA_CONTROLE(nudRinsMultiplosCalculos), 1.0),
            unidadeNomeada("RinsMultiplosCalculos"),
            linha(20), rotulo("grupamento"), lista(VELMORA_CONTROLE(cbRinsMultiplosCalculos1), kGrupamentos, 85), rotulo("do"),
            listaSemTeclado(VELMORA_CONTROLE(cbRinsMultiplosCalculos2), kRins, 112),
            linha(), caixa(VELMORA_CONTROLE(chbRinsMicrocalculos), "microcálculos bilaterais X calcificações vasculares"),
        fim(),
        linha(), grupo(VELMORA_CONTROLE(gbHidronefrose), "Dilatação pielocalicinal").com(462),
            linha(), rotulo("direita:").com(62), lista(VELMORA_CONTROLE(cbHidronefroseDir), kDilatacoes, 145),
            caixa(VELMORA_CONTROLE(chbDilatacaoUreteralDir), "+ ureteral"),
            linha(), rotulo("esquerda:").com(62), lista(VELMORA_CONTROLE(cbHidronefroseEsq), kDilatacoes, 145),
            caixa(VELMORA_CONTROLE(chbDilatacaoUreteralEsq), "+ ureteral"),
        fim(),
        linha(), grupo("gbCalculoUreteral", "Cálculo ureteral").com(462),
            caixa(VELMORA_CONTROLE(chbRinsCalculoUreteral), "cálculo"), comprimento(VELMORA_CONTROLE(nudRinsCalculoUreteral), 0.6), unidadeNomeada("RinsCalculoUreteral"),
            lista(VELMORA_CONTROLE(cbRinsCalculoUreteral1),
                  "na junção pieloureteral|no terço proximal do ureter|no terço médio do ureter|no terço distal do ureter|no meato ureteral", 170)
                .itemInicial("no terço distal do ureter"),
            listaSemTeclado(VELMORA_CONTROLE(cbRinsCalculoUreteral2), "à esquerda|à direita", 95),
        fim(),
    });
}

void TAbdomeRins::aplicarAlturas()
{
    const bool medidas = chbAbdomeIncluirMedidasRins->isChecked();
    const bool doppler = chbAbdomeIncluirDopplerRins->isChecked();
    gbMedidasRenais->setFixedHeight(m_form.pixelsDePolegadas(medidas ? 1.43 : 0.2));
    gbDopplerRenal->setFixedHeight(m_form.pixelsDePolegadas(doppler ? 2.13 : 0.2));
    // Folded, each box shows only its own check box.
    form().controle<QWidget>(QStringLiteral("pnlMedidasRenais"))->setVisible(medidas);
    form().controle<QWidget>(QStringLiteral("pnlDopplerRenal"))->setVisible(doppler);
    // The inch formula of the design, never shorter than the rows need with this platform's fonts:
    // the rows outside the three boxes, measured once as built, plus the boxes as they stand.
    const int caixas = gbMedidasRenais->height() + gbHidronefrose->height() + gbDopplerRenal->height();
    if (m_alturaSemAsCaixas < 0)
        m_alturaSemAsCaixas = corpo(QStringLiteral("gbRins"))->layout()->sizeHint().height() - caixas;
    const int formula = m_form.pixelsDePolegadas(6.45) + caixas;
    painel(QStringLiteral("gbRins"))->definirAlturaExpandida(std::max(formula, TCategoryPanel::kAlturaRecolhida + m_alturaSemAsCaixas + caixas));
}

// ---- Interlocks ---------------------------------------------------------------------------------------------

bool TAbdomeRins::algumRimAusente() const
{
    return chbAusenciaDoRimD->isChecked() || chbAusenciaDoRimE->isChecked();
}

void TAbdomeRins::adicionarRegras()
{
    // The absent-kidney rule comes first: at creation and reset it enables every control of a
    // present kidney, and the rules after it give each its own state.
    handler(QStringLiteral("chbAusenciaDoRimDClick"), QStringLiteral("chbAusenciaDoRimD"), [this] { AdaptaControlesANefrectomia(chbAusenciaDoRimD); });
    handler(QStringLiteral("chbAusenciaDoRimEClick"), QStringLiteral("chbAusenciaDoRimE"), [this] { AdaptaControlesANefrectomia(chbAusenciaDoRimE); });

    // A side list is enabled while its finding is ticked and both kidneys are present.
    const auto ladoSeAmbosOsRins = [this](const char *lista) {
        return [this, lista](bool marcada) { form().controle<QComboBox>(QLatin1String(lista))->setEnabled(marcada && !algumRimAusente()); };
    };
    const QStringList detalhesDosCistos = {"nudRinsCisto1", "cbRinsCisto1a", "cbRinsCisto1b", "nudRinsCisto2", "cbRinsCisto2a", "cbRinsCisto2b",
                                           "nudRinsCisto3", "cbRinsCisto3a", "cbRinsCisto3b", "nudRinsCisto4", "cbRinsCisto4a", "cbRinsCisto4b"};
    const QStringList detalhesDosCalculos = {"nudRinsCalculo1", "cbRinsCalculo1a", "cbRinsCalculo1b", "nudRinsCalculo2", "cbRinsCalculo2a",
                                             "cbRinsCalculo2b", "nudRinsCalculo3", "cbRinsCalculo3a", "cbRinsCalculo3b", "nudRinsCalculo4",
                                             "cbRinsCalculo4a", "cbRinsCalculo4b"};
    const QStringList variosCistos = {"nudRinsMultiplosCistos", "cbRinsMultiplosCistos1", "cbRinsMultiplosCistos2"};
    const QStringList variosCalculos = {"nudRinsMultiplosCalculos", "cbRinsMultiplosCalculos1", "cbRinsMultiplosCalculos2"};

    regras({
        // The NORMAL box leaves the ureteral calculus, the dilatation and the absent kidneys alone.
        {.nome = "rbRinsNormaisClick", .gatilho = "rbRinsNormais",
         .seVerdadeira = {.desmarca = {"chbRinsCisto1", "chbRinsCisto2", "chbRinsCisto3", "chbRinsCisto4", "chbNefropatiaParenquimatosa",
                                       "chbRinsMultiplosCistos", "chbRinsCalculo1", "chbRinsCalculo2", "chbRinsCalculo3", "chbRinsCalculo4",
                                       "chbRinsMultiplosCalculos", "chbRinsMicrocalculos", "chbRinsNodulo"},
                          .desabilita = detalhesDosCistos + variosCistos}},
        {.nome = "chbNefropatiaParenquimatosaClick", .gatilho = "chbNefropatiaParenquimatosa", .seVerdadeira = {.desmarca = {"rbRinsNormais"}},
         .codigo = ladoSeAmbosOsRins("cbNefropatiaParenquimatosaLado")},
    });
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        regras({
            {.nome = "chbRinsCisto" + n + "Click", .gatilho = "chbRinsCisto" + n, .habilita = {"nudRinsCisto" + n, "cbRinsCisto" + n + "a"},
             .seVerdadeira = {.desmarca = {"chbRinsMultiplosCistos", "rbRinsNormais"}, .desabilita = variosCistos},
             .seFalsa = {.desabilita = variosCistos},
             .codigo = [this, n](bool marcada) { form().controle<QComboBox>("cbRinsCisto" + n + "b")->setEnabled(marcada && !algumRimAusente()); }},
            {.nome = "chbRinsCalculo" + n + "Click", .gatilho = "chbRinsCalculo" + n, .habilita = {"nudRinsCalculo" + n, "cbRinsCalculo" + n + "a"},
             .seVerdadeira = {.desmarca = {"chbRinsMultiplosCalculos", "rbRinsNormais"}, .desabilita = variosCalculos},
             .seFalsa = {.desabilita = variosCalculos},
             .codigo = [this, n](bool marcada) { form().controle<QComboBox>("cbRinsCalculo" + n + "b")->setEnabled(marcada && !algumRimAusente()); }},
        });
    }
    regras({
        {.nome = "chbRinsMultiplosCistosClick", .gatilho = "chbRinsMultiplosCistos", .habilita = {"nudRinsMultiplosCistos", "cbRinsMultiplosCistos1"},
         .seVerdadeira = {.desmarca = {"chbRinsCisto1", "chbRinsCisto2", "chbRinsCisto3", "chbRinsCisto4", "rbRinsNormais"},
                          .desabilita = detalhesDosCistos},
         .codigo = ladoSeAmbosOsRins("cbRinsMultiplosCistos2")},
        {.nome = "chbRinsMultiplosCalculosClick", .gatilho = "chbRinsMultiplosCalculos",
         .habilita = {"nudRinsMultiplosCalculos", "cbRinsMultiplosCalculos1"},
         .seVerdadeira = {.desmarca = {"chbRinsCalculo1", "chbRinsCalculo2", "chbRinsCalculo3", "chbRinsCalculo4", "rbRinsNormais",
                                       "chbRinsMicrocalculos"},
                          .desabilita = detalhesDosCalculos},
         .codigo = ladoSeAmbosOsRins("cbRinsMultiplosCalculos2")},
        {.nome = "chbRinsMicrocalculosClick", .gatilho = "chbRinsMicrocalculos", .seVerdadeira = {.desmarca = {"rbRinsNormais"}}},
        {.nome = "chbRinsNoduloClick", .gatilho = "chbRinsNodulo",
         .habilita = {"cbRinsNoduloEcogenicidade", "cbRinsNoduloContornos", "cbRinsNoduloLocal", "nudRinsNodulo1", "nudRinsNodulo2"},
         .seVerdadeira = {.desmarca = {"rbRinsNormais"}}, .codigo = ladoSeAmbosOsRins("cbRinsNoduloLado")},
        {.nome = "chbRinsCalculoUreteralClick", .gatilho = "chbRinsCalculoUreteral", .habilita = {"nudRinsCalculoUreteral", "cbRinsCalculoUreteral1"},
         .codigo = ladoSeAmbosOsRins("cbRinsCalculoUreteral2")},
        {.nome = "cbHidronefroseDirChange", .gatilho = "cbHidronefroseDir", .condicao = RegraDeInterlock::Condicao::TextoForaDe,
         .textos = {"ausente"}, .habilita = {"chbDilatacaoUreteralDir"}},
        {.nome = "cbHidronefroseEsqChange", .gatilho = "cbHidronefroseEsq", .condicao = RegraDeInterlock::Condicao::TextoForaDe,
         .textos = {"ausente"}, .habilita = {"chbDilatacaoUreteralEsq"}},
    });

    // Measures: the right and left boxes of each measure act as one.
    regras({{.nome = "chbAbdomeIncluirMedidasRinsClick", .gatilho = "chbAbdomeIncluirMedidasRins",
             .seFalsa = {.desabilita = {"nudComprimentoRimDireito", "nudComprimentoRimEsquerdo", "nudTransRimDireito", "nudTransRimEsquerdo",
                                        "nudAPRimDireito", "nudAPRimEsquerdo", "nudCorticalRimDireito", "nudCorticalRimEsquerdo",
                                        "chbCitarTransRimDireito", "chbCitarTransRimEsquerdo", "chbCitarAPRimDireito", "chbCitarAPRimEsquerdo",
                                        "chbCitarCorticalRimDireito", "chbCitarCorticalRimEsquerdo"}},
             .codigo = [this](bool marcada) {
                 aplicarAlturas();
                 if (marcada) {
                     const bool direito = !chbAusenciaDoRimD->isChecked(), esquerdo = !chbAusenciaDoRimE->isChecked();
                     habilitar({nudComprimentoRimDireito, chbCitarTransRimDireito, chbCitarCorticalRimDireito, chbCitarAPRimDireito}, direito);
                     habilitar({nudComprimentoRimEsquerdo, chbCitarTransRimEsquerdo, chbCitarCorticalRimEsquerdo, chbCitarAPRimEsquerdo}, esquerdo);
                 }
                 m_form.Reposiciona_Boxes_da_Aba_Abdome();
             }}});
    for (const char *medida : {"Trans", "AP", "Cortical"}) {
        const QString m = QLatin1String(medida);
        const QStringList campos = {"nud" + m + "RimDireito", "nud" + m + "RimEsquerdo", "lblUnidade" + m + "RimDireito", "lblUnidade" + m + "RimEsquerdo"};
        regras({{.nome = "chbCitar" + m + "RimDireitoClick", .gatilho = "chbCitar" + m + "RimDireito", .habilita = campos,
                 .seVerdadeira = {.marca = {"chbCitar" + m + "RimEsquerdo"}}, .seFalsa = {.desmarca = {"chbCitar" + m + "RimEsquerdo"}}},
                {.nome = "chbCitar" + m + "RimEsquerdoClick", .gatilho = "chbCitar" + m + "RimEsquerdo", .habilita = campos,
                 .seVerdadeira = {.marca = {"chbCitar" + m + "RimDireito"}}, .seFalsa = {.desmarca = {"chbCitar" + m + "RimDireito"}}}});
    }

    // Renal-artery Doppler.
    regras({{.nome = "chbAbdomeIncluirDopplerRinsClick", .gatilho = "chbAbdomeIncluirDopplerRins",
             .seFalsa = {.desabilita = {"nudVPSARenalDir", "chbARenalDirInacessivel", "chbCitarAaSegmentaresDir", "nudVPSARenalEsq",
                                        "chbARenalEsqInacessivel", "chbCitarAaSegmentaresEsq"}},
             .codigo = [this](bool marcada) {
                 aplicarAlturas();
                 if (marcada) {
                     habilitar({nudVPSARenalDir, chbARenalDirInacessivel, chbCitarAaSegmentaresDir}, !chbAusenciaDoRimD->isChecked());
                     habilitar({nudVPSARenalEsq, chbARenalEsqInacessivel, chbCitarAaSegmentaresEsq}, !chbAusenciaDoRimE->isChecked());
                 }
                 m_form.Reposiciona_Boxes_da_Aba_Abdome();
             }}});
    regras(TInterlocks::repetir({{"Dir", "D"}, {"Esq", "E"}},
                                {{.nome = "chbCitarAaSegmentares%1Click", .gatilho = "chbCitarAaSegmentares%1",
                                  .habilita = {"chbCitarSegmentarSup%2", "nudAcelSegmentarSup%2", "nudAcelSegmentarMed%2", "chbCitarSegmentarMed%2",
                                               "chbCitarSegmentarInf%2", "nudAcelSegmentarInf%2", "lblMs2SegmentarSup%2", "lblMs2SegmentarMed%2",
                                               "lblMs2SegmentarInf%2"}},
                                 {.nome = "chbARenal%1InacessivelClick", .gatilho = "chbARenal%1Inacessivel",
                                  .executa = {"Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal"}}}));
    handler(QStringLiteral("Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal"), QString(),
            [this] { Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal(); });
    // Citing the ratio needs the aorta: a urinary-tract subtype becomes its renal-Doppler twin.
    regras({{.nome = "chbCitarRelacaoVPSAARenaisVPSAortaClick", .gatilho = "chbCitarRelacaoVPSAARenaisVPSAorta", .codigo = [this](bool marcada) {
                 if (!marcada || !m_form.grupo(QStringLiteral("gbAorta"))->isHidden())
                     return;
                 QComboBox *subtipo = m_form.cbUsAbdomeSubtipo;
                 if (subtipo->currentText() == QStringLiteral("US de Aparelho Urinário"))
                     subtipo->setCurrentIndex(8);
                 if (subtipo->currentText() == QStringLiteral("US de Aparelho Urinário e Pelve Masculina"))
                     subtipo->setCurrentIndex(9);
                 if (subtipo->currentText() == QStringLiteral("US de Aparelho Urinário e Pelve Feminina")
                     || subtipo->currentText() == QStringLiteral("US de Aparelho Urinário e Pelve Feminina Transvaginal"))
                     subtipo->setCurrentIndex(10);
                 m_form.Reposiciona_Boxes_da_Aba_Abdome();
             }}});
}

void TAbdomeRins::AdaptaControlesANefrectomia(QCheckBox *Sender)
{
    // At most one kidney is absent: ticking one unticks the other, which runs this once more.
    if (Sender == chbAusenciaDoRimD && chbAusenciaDoRimD->isChecked())
        chbAusenciaDoRimE->setChecked(false);
    if (Sender == chbAusenciaDoRimE && chbAusenciaDoRimE->isChecked())
        chbAusenciaDoRimD->setChecked(false);

    const bool semD = chbAusenciaDoRimD->isChecked(), semE = chbAusenciaDoRimE->isChecked();
    // The bilateral findings need both kidneys.
    for (QCheckBox *bilateral : {chbRinsMultiplosCistos, chbRinsMultiplosCalculos, chbRinsMicrocalculos})
        bilateral->setEnabled(!semD && !semE);
    if (semD || semE)
        for (QCheckBox *bilateral : {chbRinsMultiplosCistos, chbRinsMultiplosCalculos, chbRinsMicrocalculos})
            bilateral->setChecked(false);

    const auto lado = [this](bool ausente, bool outroAusente, const QStringList &controles, const char *inacessivel, const char *segmentares,
                             const char *letra, QComboBox *hidronefrose, QCheckBox *ureteral, bool direito) {
        if (ausente) {
            for (const QString &c : controles)
                form().controle<QWidget>(c)->setEnabled(false);
            for (const QLatin1String c : {QLatin1String(inacessivel), QLatin1String(segmentares)})
                form().controle<QCheckBox>(c)->setChecked(false);
            for (const char *arteria : {"Sup", "Med", "Inf"})
                form().controle<QCheckBox>(QStringLiteral("chbCitarSegmentar") + QLatin1String(arteria) + QLatin1String(letra))->setChecked(false);
            hidronefrose->setEnabled(false);
            hidronefrose->setCurrentIndex(hidronefrose->findText(QStringLiteral("ausente")));
            ureteral->setEnabled(false);
            for (const ListaDeLado &l : Listas_de_Lado()) {
                auto *lista = form().controle<QComboBox>(QLatin1String(l.lista));
                lista->setCurrentIndex(lista->findText(QString::fromUtf8(direito ? l.semRimDireito : l.semRimEsquerdo)));
                lista->setEnabled(false);
            }
            return;
        }
        for (const QString &c : controles)
            form().controle<QWidget>(c)->setEnabled(true);
        hidronefrose->setEnabled(true);
        ureteral->setEnabled(true);
        if (outroAusente)
            return;
        for (const ListaDeLado &l : Listas_de_Lado()) {
            auto *lista = form().controle<QComboBox>(QLatin1String(l.lista));
            lista->setCurrentIndex(lista->findText(QString::fromUtf8(l.inicial)));
            lista->setEnabled(form().controle<QCheckBox>(QLatin1String(l.achado))->isChecked());
        }
    };
    lado(semD, semE, controlesDoLado(QStringLiteral("Direito"), QStringLiteral("Dir"), QStringLiteral("D")), "chbARenalDirInacessivel",
         "chbCitarAaSegmentaresDir", "D", cbHidronefroseDir, chbDilatacaoUreteralDir, true);
    lado(semE, semD, controlesDoLado(QStringLiteral("Esquerdo"), QStringLiteral("Esq"), QStringLiteral("E")), "chbARenalEsqInacessivel",
         "chbCitarAaSegmentaresEsq", "E", cbHidronefroseEsq, chbDilatacaoUreteralEsq, false);
    Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal();
}

void TAbdomeRins::Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal()
{
    const bool direitaInacessivel = chbARenalDirInacessivel->isChecked(), esquerdaInacessivel = chbARenalEsqInacessivel->isChecked();
    // No renal artery left to measure.
    const bool nenhuma = (direitaInacessivel && esquerdaInacessivel) || (chbAusenciaDoRimD->isChecked() && esquerdaInacessivel)
        || (chbAusenciaDoRimE->isChecked() && direitaInacessivel);
    chbCitarRelacaoVPSAARenaisVPSAorta->setEnabled(!nenhuma);
    if (nenhuma)
        chbCitarRelacaoVPSAARenaisVPSAorta->setChecked(false);
}
