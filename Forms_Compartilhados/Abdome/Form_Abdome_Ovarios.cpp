#include "Form_Abdome_Ovarios.h"

#include "Comum/Configuracoes.h"
#include "ConfigAbdome_Secao.h"
#include "Form_Abdome.h"
#include "Form_Abdome_Utero.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

#include <algorithm>

using namespace Linhas;

namespace {

const char *const kTiposDeCisto = "cisto simples|folículo|cisto complexo|cisto hemorrágico|corpo lúteo|endometrioma";
const char *const kFluxos = "não citar|fluxo indetectável|fluxo periférico escasso|fluxo periférico|fluxo periférico exuberante";

// Each ovary's names: long and short side, caption, the "x" and unit labels of its two cysts, the
// multifollicular caption, the adnexa question's side word.
const std::vector<QStringList> kLados = {
    {"Direito", "Dir", "Ovário direito", "Label42", "Label331", "Label43", "Label332", "padrão multifolicular com cistos de até", "direita"},
    {"Esquerdo", "Esq", "Ovário esquerdo", "Label45", "Label329", "Label46", "Label330", "padrão multifolicular com cistos de até ", "esquerda"}};

} // namespace

TAbdomeOvarios::TAbdomeOvarios(TFormAbdome &form, TAbdomeUtero &utero)
    : TParteDoFormulario(form, QStringLiteral("AbdomeOvarios"))
    , m_form(form)
    , m_utero(utero)
{
    construirTabela();
    for (int l = 0; l < 2; ++l) {
        const QString lado = kLados[l].at(0), curto = kLados[l].at(1);
        Ovario &o = ovario[l];
        o.normal = form.controle<QCheckBox>("chbOvario" + lado + "Normal");
        o.ausente = form.controle<QCheckBox>("chbOvario" + lado + "Ausente");
        o.policistico = form.controle<QCheckBox>("chbOvario" + curto + "Polimicrocistico");
        o.multifolicular = form.controle<QCheckBox>("chbOvario" + curto + "Multifolicular");
        o.multifolicularMedida = form.controle<TCampoNumerico>("nudOvario" + curto + "Multifolicular");
        o.hidrossalpinge = form.controle<QCheckBox>("chbHidrossalpinge" + curto);
        for (int i = 0; i < 3; ++i) {
            o.diametro[i] = form.controle<TCampoNumerico>("nudOvario" + lado + QString::number(i + 1));
            o.hidrossalpingeMedida[i] = form.controle<TCampoNumerico>("nudHidrossalpinge" + curto + QString::number(i + 1));
        }
        for (int c = 0; c < 2; ++c) {
            const QString n = QString::number(c + 1);
            o.cisto[c] = form.controle<QCheckBox>("chbOvario" + lado + "Cisto" + n);
            o.cistoA[c] = form.controle<TCampoNumerico>("nudOvario" + lado + "Cisto" + n);
            o.cistoB[c] = form.controle<TCampoNumerico>("nudOvario" + lado + "Cisto" + n + "b");
            o.tipoDoCisto[c] = form.controle<QComboBox>("cbOvario" + lado + "Cisto" + n + "a");
            o.dopplerDoCisto[c] = form.controle<QComboBox>("cbDopplerCisto" + n + curto);
            o.irCisto[c] = form.controle<TCampoNumerico>("nudIRCisto" + n + curto);
        }
    }
    for (int i = 0; i < 3; ++i) {
        const QString s = i == 0 ? QString() : QString::number(i + 1);
        const QString medidas = i == 0 ? QStringLiteral("nudPlacaRetosigmoide") : QStringLiteral("nudPlacaRetosigmoide") + s;
        Placa &p = placa[i];
        p.caixa = form.controle<QCheckBox>("chbEndometriosePlacaRetoSigmoide" + s);
        p.tipo = form.controle<QComboBox>("cbPlacaRetosigmoideTipo" + s);
        p.camada = form.controle<QComboBox>("cbPlacaRetosigmoideCamadaAcometida" + s);
        p.porcentagem = form.controle<TCampoNumerico>("nudPlacaRetosigmoidePorcentagemAcometida" + s);
        p.distancia = form.controle<TCampoNumerico>("nudPlacaRetosigmoideDistanciaDaBordaAnal" + s);
        for (int m = 0; m < 3; ++m)
            p.medida[m] = form.controle<TCampoNumerico>(medidas + "Medida" + QString::number(m + 1));
        nudPlacaRetrocervical[i] = form.controle<TCampoNumerico>(QStringLiteral("nudPlacaRetrocervical%1").arg(i + 1));
    }
    static_cast<TCaixaQueDobra *>(gbPesquisaEndometriose2)
        ->ajustarAlturaDobrada(chbPesquisaDeEndometriose, m_form.pixelsDePolegadas(0.22));
    adicionarRegras();
    aplicarAlturas();
    blocoDoLaudo(QStringLiteral("gbOvarios"),
                 [this](TGeradorDeLaudo &g) {
                     laudoOvarios(g);
                     laudoEndometriose(g);
                 },
                 [this](TGeradorDeLaudo &g) { conclusaoOvarios(g); });
    form.registrarRefinamento([this](TGeradorDeLaudo &g) { Refina_Laudo_Abdome_Pelve(g); });
}

// ---- Table ------------------------------------------------------------------------------------------------

void TAbdomeOvarios::construirTabela()
{
    const TabelaDeControles cisto = {
        linha(), caixa("chbOvario%1Cisto%C", "cisto %C"), comprimento("nudOvario%1Cisto%C", 1.0, 44), rotulo("x", "%X"),
        comprimento("nudOvario%1Cisto%Cb", 1.0, 44), unidade("%U"), lista("cbOvario%1Cisto%Ca", kTiposDeCisto, 130),
        linha(20), rotulo("Doppler do cisto %C:", "lblDopplerCisto%C%2"), lista("cbDopplerCisto%C%2", kFluxos, 180), rotulo("I.R. :", "lblIRCisto%C%2"),
        indice("nudIRCisto%C%2", "0,60", 56)};
    // The template of a side, with each cyst's row (its number and labels put in first).
    TabelaDeControles lado = {
        linha(), grupo("gbOvario%1", "%3").com(462),
            caixa("chbOvario%1Normal", "normal").normal(), espaco(12), caixa("chbOvario%1Ausente", "não caracterizado"),
            linha(), rotulo("medidas:", "lblOvario%1Medidas"), comprimento("nudOvario%11", 2.0, 48), rotulo("x", "lblXOvario%11"),
            comprimento("nudOvario%12", 2.0, 48), rotulo("x", "lblXOvario%12"), comprimento("nudOvario%13", 2.0, 48), unidade("lblUnidadeOvario%1")};
    for (const auto &[numero, x, u] : {std::tuple{"1", "%4", "%5"}, std::tuple{"2", "%6", "%7"}})
        for (LinhaDeControle l : cisto) {
            for (QString *t : {&l.nome, &l.texto}) {
                t->replace(QStringLiteral("%C"), QLatin1String(numero));
                t->replace(QStringLiteral("%X"), QLatin1String(x));
                t->replace(QStringLiteral("%U"), QLatin1String(u));
            }
            lado.push_back(l);
        }
    lado.insert(lado.end(), {
        linha(), caixa("chbOvario%2Polimicrocistico", "padrão policístico"),
        linha(), caixa("chbOvario%2Multifolicular", "%8"), comprimento("nudOvario%2Multifolicular", 1.5, 44).limites(0.0, 100.0),
        unidade("lblUnidadeOvario%2Multifolicular"),
        fim()});

    TabelaDeControles t = {
        bloco("pnlIdadeOvario"),
            radio(VELMORA_CONTROLE(rbOvarioMenopausada), "menopausada").marcada(), espaco(8), radio(VELMORA_CONTROLE(rbOvarioIdadeFertil), "idade fértil"),
        fim(),
        repetir(kLados, lado),
        linha(), grupo("gbDopplerOvariano", QString()).com(462),
            caixa(VELMORA_CONTROLE(chbAbdomeIncluirDopplerOvariano), "Incluir Doppler das artérias ovarianas"),
            linha(16), caixa(VELMORA_CONTROLE(chbCitarIRArtOvarianaD), "I.R. à direita:"), indice(VELMORA_CONTROLE(nudArtOvarianaDirIR), "0,90", 56),
            espaco(12), caixa("chbCitarIRArtOvarianaE", "I.R. à esquerda:"), indice(VELMORA_CONTROLE(nudArtOvarianaEsqIR), "0,90", 56),
            linha(16), caixa(VELMORA_CONTROLE(chbCitarIPArtOvarianaD), "I.P. à direita:"), indice(VELMORA_CONTROLE(nudArtOvarianaDirIP), "1,50", 56),
            espaco(12), caixa("chbCitarIPArtOvarianaE", "I.P. à esquerda:"), indice(VELMORA_CONTROLE(nudArtOvarianaEsqIP), "1,50", 56),
        fim(),
        linha(), grupo("gbHidrossalpinge", "Hidrossalpinge?").com(462),
            repetir({{"Dir", "DIREITA"}, {"Esq", "ESQUERDA"}},
                    {linha(), caixa("chbHidrossalpinge%1", "presente à %2, medindo"), comprimento("nudHidrossalpinge%11", 3.0, 44),
                     rotulo("x", "lblXHidrossalpinge%11"), comprimento("nudHidrossalpinge%12", 2.0, 44), rotulo("x", "lblXHidrossalpinge%12"),
                     comprimento("nudHidrossalpinge%13", 2.0, 44), unidade("lblUnidadeHidrossalpinge%1")}),
        fim(),
        // The endometriosis research: folded to its own check box until it is ticked.
        linha(), grupo(VELMORA_CONTROLE(gbPesquisaEndometriose2), QString()).com(462).queDobra(),
            caixa(VELMORA_CONTROLE(chbPesquisaDeEndometriose), "Pesquisa de Endometriose"),
            linha(), bloco("pnlPesquisaEndometriose"),
                caixa(VELMORA_CONTROLE(chbEndometrioseOvariosMedianizadosEFixos), "ovários medianizados e fixos"),
                linha(), caixa(VELMORA_CONTROLE(chbEndometriosePlacaRetrocervical), "espessamento na região"),
                lista(VELMORA_CONTROLE(cbPlacaRetrocervicalLocal), "retrocervical|retrocervical/torus", 150),
                linha(20), rotulo("medindo", "lblPlacaRetrocervicalMedindo"), comprimento("nudPlacaRetrocervical1", 2.0, 44),
                rotulo("x", "lblXPlacaRetrocervical1"), comprimento("nudPlacaRetrocervical2", 2.0, 44), rotulo("x", "lblXPlacaRetrocervical2"),
                comprimento("nudPlacaRetrocervical3", 2.0, 44), unidade("lblPlacaRetrocervical4", ", estendendo-se"),
                linha(20), rotulo("para", "lblPlacaRetrocervicalPara"),
                lista(VELMORA_CONTROLE(cbPlacaRetrocervicalExtensao),
                      "a parede anterior do reto|a cápsula de ambos os ovários|a cápsula do ovário direito|a cápsula do ovário esquerdo|"
                      "o fórnice vaginal posterior",
                      240),
                repetir({{"", "nudPlacaRetosigmoide", "Label71"}, {"2", "nudPlacaRetosigmoide2", "Label80"}, {"3", "nudPlacaRetosigmoide3", "Label93"}},
                        {linha(), caixa("chbEndometriosePlacaRetoSigmoide%1", "placa hipoecogênica na parede do"),
                         lista("cbPlacaRetosigmoideTipo%1", "reto|sigmoide|retosigmoide", 120).itemInicial("retosigmoide"),
                         linha(20), rotulo("medindo", "lblPlacaMedindo%1"), comprimento("%2Medida1", 2.0, 44), rotulo("x", "lblXPlaca%1a"),
                         comprimento("%2Medida2", 2.0, 44), rotulo("x", "lblXPlaca%1b"), comprimento("%2Medida3", 2.0, 44), unidade("%3", ","),
                         rotulo("incluindo", "lblPlacaIncluindo%1"),
                         linha(20), lista("cbPlacaRetosigmoideCamadaAcometida%1", "serosa|muscular própria externa|muscular própria interna|submucosa", 180),
                         rotulo("envolvendo", "lblPlacaEnvolvendo%1"),
                         numero("nudPlacaRetosigmoidePorcentagemAcometida%1", "30", 0, 48).limites(0.0, 100.0),
                         linha(20), rotulo("% da circunferência, a ", "lblPlacaCircunferencia%1"),
                         comprimento("nudPlacaRetosigmoideDistanciaDaBordaAnal%1", 2.0, 44), unidade("lblUnidadePlacaDistancia%1"),
                         rotulo("da borda anal", "lblPlacaBordaAnal%1")}),
                // Its caption, as long as the form resource's, in four lines.
                linha(), caixa(VELMORA_CONTROLE(chbEndometrioseCitarEstrututrasPelvicasAvaliadasComPreparoIntestinal),
                               "citar como NORMAIS as demais estruturas avaliadas com\npreparo intestinal (recesso vesicouterino , septo\n"
                               "retovaginal, região retrocervical, ligamentos\nuterossacros e alças intestinais)"),
            fim(),
        fim(),
    };
    construir(corpo(QStringLiteral("gbOvarios")), t);
}

void TAbdomeOvarios::aplicarConfiguracoesDeAparencia()
{
    // One measure per ovarian cyst: the "x" and the second field are hidden, the row closes up.
    const bool umaMedida = ligada(CistosOvarioUmaMedida);
    for (const QStringList &l : kLados)
        for (const QString &x : {l.at(3), l.at(5)})
            form().controle<QWidget>(x)->setVisible(!umaMedida);
    for (const Ovario &o : ovario)
        for (TCampoNumerico *b : o.cistoB)
            b->setVisible(!umaMedida);
}

// The ovary group 7.9 in high, 12.5 in with the endometriosis research open (its box 0.22 in or
// 4.9 in), never shorter than its rows need with this platform's fonts.
void TAbdomeOvarios::aplicarAlturas()
{
    const bool pesquisa = chbPesquisaDeEndometriose->isChecked();
    gbPesquisaEndometriose2->setFixedHeight(m_form.pixelsDePolegadas(pesquisa ? 4.9 : 0.22));
    form().controle<QWidget>(QStringLiteral("pnlPesquisaEndometriose"))->setVisible(pesquisa);
    if (m_alturaSemAPesquisa < 0)
        m_alturaSemAPesquisa = corpo(QStringLiteral("gbOvarios"))->layout()->sizeHint().height() - gbPesquisaEndometriose2->height();
    painel(QStringLiteral("gbOvarios"))
        ->definirAlturaExpandida(std::max(m_form.pixelsDePolegadas(pesquisa ? 12.5 : 7.9),
                                          TCategoryPanel::kAlturaRecolhida + m_alturaSemAPesquisa + gbPesquisaEndometriose2->height()));
}

// ---- Interlocks -------------------------------------------------------------------------------------------

void TAbdomeOvarios::adicionarRegras()
{
    // The age status, shared with the uterus panel.
    regras({
        {.nome = "rbUteroIdadeFertilClick", .gatilho = "rbUteroIdadeFertil",
         .seVerdadeira = {.marca = {"rbOvarioIdadeFertil"}, .habilita = {"rbUteroUsarGesta"}}, .executa = {"rbUteroUsarGestaClick"}},
        {.nome = "rbUteroMenopausadaClick", .gatilho = "rbUteroMenopausada",
         .seVerdadeira = {.marca = {"rbOvarioMenopausada"}, .desabilita = {"rbUteroUsarGesta"}}, .executa = {"rbUteroUsarGestaClick"}},
        {.nome = "rbOvarioIdadeFertilClick", .gatilho = "rbOvarioIdadeFertil", .seVerdadeira = {.marca = {"rbUteroIdadeFertil"}}},
        {.nome = "rbOvarioMenopausadaClick", .gatilho = "rbOvarioMenopausada",
         .seVerdadeira = {.desmarca = {"chbOvarioDirPolimicrocistico", "chbOvarioEsqPolimicrocistico", "chbOvarioEsqMultifolicular",
                                       "chbOvarioDirMultifolicular"},
                          .marca = {"rbUteroMenopausada"}}},
    });

    for (int l = 0; l < 2; ++l) {
        const QStringList &n = kLados[l];
        const QString lado = n.at(0), curto = n.at(1);
        bool &livre = l == 0 ? RegiaoAnexialDireitaLivre : RegiaoAnexialEsquerdaLivre;
        Ovario &o = ovario[l];
        regras({
            {.nome = "chbOvario" + lado + "NormalClick", .gatilho = "chbOvario" + lado + "Normal",
             .seVerdadeira = {.desmarca = {"chbOvario" + lado + "Ausente", "chbOvario" + lado + "Cisto1", "chbOvario" + lado + "Cisto2"}}},
            {.nome = "chbOvario" + lado + "AusenteClick", .gatilho = "chbOvario" + lado + "Ausente",
             .desabilita = {"chbOvario" + curto + "Multifolicular", "chbOvario" + curto + "Polimicrocistico"},
             .seVerdadeira = {.desmarca = {"chbOvario" + lado + "Normal", "chbOvario" + lado + "Cisto1", "chbOvario" + lado + "Cisto2",
                                           "chbOvario" + curto + "Polimicrocistico", "chbOvario" + curto + "Multifolicular"}},
             .codigo =
                 [this, &livre, &o, n](bool marcada) {
                     if (marcada) {
                         livre = false;
                         if (!o.hidrossalpinge->isChecked())
                             livre = Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Citar região anexial %1 livre?").arg(n.at(8)),
                                                                   QStringLiteral("Confirmação"), BotaoPadrao::Sim)
                                 == ID_SIM;
                     }
                     // The ovarian Doppler needs an ovary.
                     const bool algum = !(ovario[0].ausente->isChecked() && ovario[1].ausente->isChecked());
                     chbAbdomeIncluirDopplerOvariano->setEnabled(algum);
                     if (!algum)
                         chbAbdomeIncluirDopplerOvariano->setChecked(false);
                 }},
            {.nome = "chbOvario" + curto + "MultifolicularClick", .gatilho = "chbOvario" + curto + "Multifolicular",
             .habilita = {"nudOvario" + curto + "Multifolicular", "lblUnidadeOvario" + curto + "Multifolicular"},
             .seVerdadeira = {.desmarca = {"chbOvario" + curto + "Polimicrocistico"}}},
            {.nome = "chbOvario" + curto + "PolimicrocisticoClick", .gatilho = "chbOvario" + curto + "Polimicrocistico",
             .seVerdadeira = {.desmarca = {"chbOvario" + curto + "Multifolicular"}}},
            {.nome = "chbHidrossalpinge" + curto + "Click", .gatilho = "chbHidrossalpinge" + curto,
             .habilita = {"nudHidrossalpinge" + curto + "1", "nudHidrossalpinge" + curto + "2", "nudHidrossalpinge" + curto + "3",
                          "lblXHidrossalpinge" + curto + "1", "lblXHidrossalpinge" + curto + "2", "lblUnidadeHidrossalpinge" + curto},
             .codigo =
                 [&livre](bool marcada) {
                     if (marcada)
                         livre = false;
                 }},
        });
        for (int c = 0; c < 2; ++c) {
            const QString k = QString::number(c + 1);
            regras({{.nome = "chbOvario" + lado + "Cisto" + k + "Click", .gatilho = "chbOvario" + lado + "Cisto" + k,
                     .habilita = {"nudOvario" + lado + "Cisto" + k, "nudOvario" + lado + "Cisto" + k + "b", "cbOvario" + lado + "Cisto" + k + "a",
                                  "cbDopplerCisto" + k + curto, "nudIRCisto" + k + curto, n.at(3 + 2 * c), n.at(4 + 2 * c),
                                  "lblDopplerCisto" + k + curto, "lblIRCisto" + k + curto},
                     .seVerdadeira = {.desmarca = {"chbOvario" + lado + "Normal", "chbOvario" + lado + "Ausente"}}}});
        }
    }

    // The ovarian Doppler; each index box and its twin act as one.
    regras({{.nome = "chbAbdomeIncluirDopplerOvarianoClick", .gatilho = "chbAbdomeIncluirDopplerOvariano",
             .habilita = {"chbCitarIRArtOvarianaD", "chbCitarIRArtOvarianaE", "chbCitarIPArtOvarianaD", "chbCitarIPArtOvarianaE"},
             .executa = {"chbCitarIRArtOvarianaDClick", "chbCitarIPArtOvarianaDClick"}}});
    for (const auto &[indice, direito, esquerdo] : {std::tuple{"IR", "nudArtOvarianaDirIR", "nudArtOvarianaEsqIR"},
                                                     std::tuple{"IP", "nudArtOvarianaDirIP", "nudArtOvarianaEsqIP"}}) {
        const QString d = QStringLiteral("chbCitar%1ArtOvarianaD").arg(QLatin1String(indice));
        const QString e = QStringLiteral("chbCitar%1ArtOvarianaE").arg(QLatin1String(indice));
        const QStringList campos = {QLatin1String(direito), QLatin1String(esquerdo)};
        const auto seguir = [this, d, campos](bool) {
            const bool ligados = form().controle<QCheckBox>(d)->isChecked() && chbAbdomeIncluirDopplerOvariano->isChecked();
            for (const QString &c : campos)
                form().controle<QWidget>(c)->setEnabled(ligados);
        };
        regras({{.nome = d + "Click", .gatilho = d, .seVerdadeira = {.marca = {e}}, .seFalsa = {.desmarca = {e}}, .codigo = seguir},
                {.nome = e + "Click", .gatilho = e, .seVerdadeira = {.marca = {d}}, .seFalsa = {.desmarca = {d}}, .codigo = seguir}});
    }

    // The endometriosis research and its findings.
    regras({{.nome = "chbPesquisaDeEndometrioseClick", .gatilho = "chbPesquisaDeEndometriose",
             .codigo =
                 [this](bool) {
                     aplicarAlturas();
                     m_form.Reposiciona_Boxes_da_Aba_Abdome();
                 }},
            {.nome = "chbEndometriosePlacaRetrocervicalClick", .gatilho = "chbEndometriosePlacaRetrocervical",
             .habilita = {"cbPlacaRetrocervicalLocal", "lblPlacaRetrocervicalMedindo", "lblXPlacaRetrocervical1", "lblXPlacaRetrocervical2",
                          "lblPlacaRetrocervical4", "lblPlacaRetrocervicalPara", "nudPlacaRetrocervical1", "nudPlacaRetrocervical2",
                          "nudPlacaRetrocervical3", "cbPlacaRetrocervicalExtensao"}}});
    for (const auto &[s, medidas, unidade] : {std::tuple{"", "nudPlacaRetosigmoide", "Label71"}, std::tuple{"2", "nudPlacaRetosigmoide2", "Label80"},
                                              std::tuple{"3", "nudPlacaRetosigmoide3", "Label93"}}) {
        const QString k = QLatin1String(s), m = QLatin1String(medidas);
        regras({{.nome = "chbEndometriosePlacaRetoSigmoide" + k + "Click", .gatilho = "chbEndometriosePlacaRetoSigmoide" + k,
                 .habilita = {"cbPlacaRetosigmoideTipo" + k, "lblPlacaMedindo" + k, m + "Medida1", m + "Medida2", m + "Medida3", "lblXPlaca" + k + "a",
                              "lblXPlaca" + k + "b", QLatin1String(unidade), "lblPlacaIncluindo" + k, "cbPlacaRetosigmoideCamadaAcometida" + k,
                              "lblPlacaEnvolvendo" + k, "nudPlacaRetosigmoidePorcentagemAcometida" + k, "lblPlacaCircunferencia" + k,
                              "nudPlacaRetosigmoideDistanciaDaBordaAnal" + k, "lblUnidadePlacaDistancia" + k, "lblPlacaBordaAnal" + k}}});
    }
}
