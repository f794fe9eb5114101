/*
 * Builds the ovaries panel of the abdomen form, with cysts, hydrosalpinx, ovarian Doppler and
 * endometriosis research, and hooks its report writers into the form. Helper methods each return
 * rows of controls together with their click rules; construirTabela lays out the rows, and
 * adicionarRegras installs the rules once the controls exist. Object names tie rows and rules
 * together, so a name must be spelled the same in both. The age choice is mirrored with the uterus
 * panel, and the flags for a free adnexal region are written by both the absence and the
 * hydrosalpinx rules.
 */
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

// The '|' separates the options of the list.
const char *const kTiposDeCisto = "cisto simples|folículo|cisto complexo|cisto hemorrágico|corpo lúteo|endometrioma";
// The text "não citar" is also compared literally in TFormAbdome::tituloDoLaudo, so changing it
// here alone would make every ticked cyst add the Doppler suffix to the title.
const char *const kFluxos = "não citar|fluxo indetectável|fluxo periférico escasso|fluxo periférico|fluxo periférico exuberante";

// Each ovary's names.
struct NomesDoOvario {
    // Both forms are needed because the control names mix them: "chbOvarioDireitoCisto1" uses the
    // long one and "cbDopplerCisto1Dir" the short one.
    QString lado, curto; // "Direito", "Dir"
    QString titulo; // the ovary's group caption
    // Index 0 belongs to cyst 1 and index 1 to cyst 2. These label names follow no pattern that
    // could be composed from the side and number, so they are listed.
    QString xDoCisto[2], unidadeDoCisto[2];
    // The two captions differ by a trailing space, so merging them into one text would alter one
    // side.
    QString multifolicular; // the multifollicular box's caption
    // Also used in capitals in the hydrosalpinx caption, as in "presente à DIREITA, medindo".
    QString palavra; // the side in the adnexa question
};

// Both sets are built once, at the first call, and live until the program ends, so callers may
// keep the reference. Any value other than Lado::Direito gets the left set.
const NomesDoOvario &nomesDoOvario(Lado lado)
{
    // clang-format off
    static const NomesDoOvario direito = {.lado = "Direito", .curto = "Dir", .titulo = "Ovário direito", .xDoCisto = {"Label42", "Label43"},
                                          .unidadeDoCisto = {"Label331", "Label332"},
                                          .multifolicular = "padrão multifolicular com cistos de até", .palavra = "direita"};
    static const NomesDoOvario esquerdo = {.lado = "Esquerdo", .curto = "Esq", .titulo = "Ovário esquerdo", .xDoCisto = {"Label45", "Label46"},
                                           .unidadeDoCisto = {"Label329", "Label330"},
                                           .multifolicular = "padrão multifolicular com cistos de até ", .palavra = "esquerda"};
    // clang-format on
    return lado == Lado::Direito ? direito : esquerdo;
}

} // namespace

// The steps depend on their order: the table creates the controls, the folding box and the rules
// then refer to them, and the heights are measured on the finished layout.
TAbdomeOvarios::TAbdomeOvarios(TFormAbdome &form, TAbdomeUtero &utero)
    : TParteDoFormulario(form, QStringLiteral("AbdomeOvarios"))
    , m_form(form)
    , m_utero(utero)
{
    const GruposDosOvarios grupos = construirTabela();
    // The cast is unchecked and relies on construirTabela declaring this group with queDobra().
    // The 0.22 in is the folded height that aplicarAlturas also uses, so the two must change
    // together.
    static_cast<TCaixaQueDobra *>(gbPesquisaEndometriose2)->ajustarAlturaDobrada(chbPesquisaDeEndometriose, m_form.pixelsDePolegadas(0.22));
    adicionarRegras(grupos);
    // Sets the heights for the initial state of the research box; after this they are updated only
    // by that box's click rule.
    aplicarAlturas();
    // Ovaries and endometriosis share one report block, with the ovaries written first, and a
    // single callback for the conclusions.
    blocoDoLaudo(
        QStringLiteral("gbOvarios"),
        [this](TGeradorDeLaudo &g) {
            laudoOvarios(g);
            laudoEndometriose(g);
        },
        [this](TGeradorDeLaudo &g) { conclusaoOvarios(g); });
    // TFormAbdome::Refina_Laudo_Abdome_Pelve calls this at the start of the passes. The callback
    // captures this object, so the part has to live as long as the form can generate reports.
    form.registrarRefinamento([this](TGeradorDeLaudo &g) { Refina_Laudo_Abdome_Pelve(g); });
}

// ---- Table ------------------------------------------------------------------------------------------------

GrupoDeControles TAbdomeOvarios::cistoDoOvario(Lado l, int c)
{
    using V = VinculoDeControle;
    // The index c starts at 0 while the control names count from 1. For the right side and c = 0
    // the names become "chbOvarioDireitoCisto1", "nudOvarioDireitoCisto1b" and
    // "cbDopplerCisto1Dir".
    const NomesDoOvario &nomes = nomesDoOvario(l);
    const QString lado = nomes.lado, curto = nomes.curto, n = QString::number(c + 1);
    const QString x = nomes.xDoCisto[c], unidadeDoCisto = nomes.unidadeDoCisto[c];
    Ovario &o = ovarioDo(l);
    // Each binding pairs a pointer in Ovario with an object name: the report and appearance code
    // go through the pointer, the rules through the name.
    const V cisto = V::chamado(o.cisto[c], "chbOvario" + lado + "Cisto" + n);
    const V a = V::chamado(o.cistoA[c], "nudOvario" + lado + "Cisto" + n);
    const V b = V::chamado(o.cistoB[c], "nudOvario" + lado + "Cisto" + n + "b");
    const V tipo = V::chamado(o.tipoDoCisto[c], "cbOvario" + lado + "Cisto" + n + "a");
    const V doppler = V::chamado(o.dopplerDoCisto[c], "cbDopplerCisto" + n + curto);
    const V ir = V::chamado(o.irCisto[c], "nudIRCisto" + n + curto);
    const QString rotuloDoDoppler = "lblDopplerCisto" + n + curto, rotuloDoIR = "lblIRCisto" + n + curto;
    GrupoDeControles g;
    // clang-format off
    g.linhas = {linha(), caixa(cisto, "cisto " + n), comprimento(a, 1.0, 44), rotulo("x", x), comprimento(b, 1.0, 44), unidade(unidadeDoCisto),
                lista(tipo, kTiposDeCisto, 130),
                linha(20), rotulo("Doppler do cisto " + n + ":", rotuloDoDoppler), lista(doppler, kFluxos, 180), rotulo("I.R. :", rotuloDoIR),
                indice(ir, "0,60", 56)};
    // The cyst's box governs all fields and labels of both its rows. Ticking it also clears
    // "normal" and "não caracterizado"; the opposite half of this exclusion is in ovarioDoLado,
    // and both halves are needed to keep the boxes from contradicting each other.
    g.regras = {{.nome = cisto.nome + "Click", .gatilho = cisto.nome,
                 .habilita = {a.nome, b.nome, tipo.nome, doppler.nome, ir.nome, x, unidadeDoCisto, rotuloDoDoppler, rotuloDoIR},
                 .seVerdadeira = {.desmarca = {"chbOvario" + lado + "Normal", "chbOvario" + lado + "Ausente"}}}};
    // clang-format on
    return g;
}

// Puts together one ovary's group, taking the finished cyst rows as a parameter to place them
// between the measures and the pattern boxes. The cyst rules are not included in the result;
// adicionarRegras adds them separately.
GrupoDeControles TAbdomeOvarios::ovarioDoLado(Lado l, const TabelaDeControles &cistos)
{
    using V = VinculoDeControle;
    const NomesDoOvario &nomes = nomesDoOvario(l);
    const QString lado = nomes.lado, curto = nomes.curto, palavra = nomes.palavra;
    Ovario &o = ovarioDo(l);
    // Refers to the flag itself and not to a copy, because the rule below writes it long after
    // this method has returned.
    bool &livre = l == Lado::Direito ? RegiaoAnexialDireitaLivre : RegiaoAnexialEsquerdaLivre;
    const V normal = V::chamado(o.normal, "chbOvario" + lado + "Normal");
    const V ausente = V::chamado(o.ausente, "chbOvario" + lado + "Ausente");
    const V policistico = V::chamado(o.policistico, "chbOvario" + curto + "Polimicrocistico");
    const V multifolicular = V::chamado(o.multifolicular, "chbOvario" + curto + "Multifolicular");
    const V medidaMultifolicular = V::chamado(o.multifolicularMedida, "nudOvario" + curto + "Multifolicular");
    const QString unidadeMultifolicular = "lblUnidadeOvario" + curto + "Multifolicular";
    TabelaDeControles medidas = {linha(), rotulo("medidas:", "lblOvario" + lado + "Medidas")};
    // Each diameter is followed by an "x", except the last, which is followed by the unit. For the
    // right ovary, i = 0 gives "nudOvarioDireito1" and "lblXOvarioDireito1", and i = 2 gives
    // "nudOvarioDireito3" and "lblUnidadeOvarioDireito".
    for (int i = 0; i < 3; ++i) {
        const QString k = QString::number(i + 1);
        medidas.push_back(comprimento(V::chamado(o.diametro[i], "nudOvario" + lado + k), 2.0, 48));
        medidas.push_back(i < 2 ? rotulo("x", "lblXOvario" + lado + k) : unidade("lblUnidadeOvario" + lado));
    }
    GrupoDeControles g;
    // clang-format off
    g.linhas = {linha(), grupo("gbOvario" + lado, nomes.titulo).com(462).contendo({
        caixa(normal, "normal").normal(), espaco(12), caixa(ausente, "não caracterizado"),
        sequencia(medidas),
        sequencia(cistos),
        linha(), caixa(policistico, "padrão policístico"),
        linha(), caixa(multifolicular, nomes.multifolicular), comprimento(medidaMultifolicular, 1.5, 44).limites(0.0, 100.0), unidade(unidadeMultifolicular),
    })};
    // "Normal" clears absence and the cysts but leaves the two pattern boxes alone. Absence clears
    // everything else and also disables the pattern boxes. The polycystic and multifollicular
    // patterns clear each other, so at most one stays ticked.
    g.regras = {
        {.nome = normal.nome + "Click", .gatilho = normal.nome,
         .seVerdadeira = {.desmarca = {ausente.nome, "chbOvario" + lado + "Cisto1", "chbOvario" + lado + "Cisto2"}}},
        {.nome = ausente.nome + "Click", .gatilho = ausente.nome, .desabilita = {multifolicular.nome, policistico.nome},
         .seVerdadeira = {.desmarca = {normal.nome, "chbOvario" + lado + "Cisto1", "chbOvario" + lado + "Cisto2", policistico.nome, multifolicular.nome}},
         .codigo =
             [this, &livre, &o, palavra](bool marcada) {
                 if (marcada) {
                     // The flag is cleared before anything is asked, so it ends true only after an
                     // explicit Sim.
                     livre = false;
                     // With a hydrosalpinx on this side the region is not free, so the question is
                     // skipped. The pointer is read through o at click time, since
                     // hidrossalpinge(l) binds it only after this method has run.
                     if (!o.hidrossalpinge->isChecked())
                         livre = Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Citar região anexial %1 livre?").arg(palavra), QStringLiteral("Confirmação"),
                                                               BotaoPadrao::Sim)
                             == ID_SIM;
                 }
                 // The ovarian Doppler needs an ovary.
                 const bool algum = !(ovarioDo(Lado::Direito).ausente->isChecked() && ovarioDo(Lado::Esquerdo).ausente->isChecked());
                 // One ovary is enough: with only the right one absent the Doppler stays
                 // available, and it is disabled when both are absent. The rule runs on unticking
                 // as well, which makes the box available again.
                 chbAbdomeIncluirDopplerOvariano->setEnabled(algum);
                 // Disabling alone would not do, because tituloDoLaudo tests whether this box is
                 // checked, not whether it is enabled, and would still add the Doppler suffix.
                 if (!algum)
                     chbAbdomeIncluirDopplerOvariano->setChecked(false);
             }},
        {.nome = multifolicular.nome + "Click", .gatilho = multifolicular.nome, .habilita = {medidaMultifolicular.nome, unidadeMultifolicular},
         .seVerdadeira = {.desmarca = {policistico.nome}}},
        {.nome = policistico.nome + "Click", .gatilho = policistico.nome, .seVerdadeira = {.desmarca = {multifolicular.nome}}},
    };
    // clang-format on
    return g;
}

// Builds one side's hydrosalpinx row with its three measures. Its rule shares the adnexal flag
// with the absence rule of the same side.
GrupoDeControles TAbdomeOvarios::hidrossalpinge(Lado l)
{
    using V = VinculoDeControle;
    const QString curto = nomesDoOvario(l).curto;
    Ovario &o = ovarioDo(l);
    // Must pick the same flag as ovarioDoLado does for this side, or the two rules would
    // contradict each other.
    bool &livre = l == Lado::Direito ? RegiaoAnexialDireitaLivre : RegiaoAnexialEsquerdaLivre;
    const V caixaDoLado = V::chamado(o.hidrossalpinge, "chbHidrossalpinge" + curto);
    const V medidas[3] = {V::chamado(o.hidrossalpingeMedida[0], "nudHidrossalpinge" + curto + "1"),
                          V::chamado(o.hidrossalpingeMedida[1], "nudHidrossalpinge" + curto + "2"),
                          V::chamado(o.hidrossalpingeMedida[2], "nudHidrossalpinge" + curto + "3")};
    const QString x1 = "lblXHidrossalpinge" + curto + "1", x2 = "lblXHidrossalpinge" + curto + "2",
                  unidadeDoLado = "lblUnidadeHidrossalpinge" + curto;
    GrupoDeControles g;
    // clang-format off
    g.linhas = {linha(), caixa(caixaDoLado, "presente à " + nomesDoOvario(l).palavra.toUpper() + ", medindo"), comprimento(medidas[0], 3.0, 44),
                rotulo("x", x1), comprimento(medidas[1], 2.0, 44), rotulo("x", x2), comprimento(medidas[2], 2.0, 44), unidade(unidadeDoLado)};
    g.regras = {{.nome = caixaDoLado.nome + "Click", .gatilho = caixaDoLado.nome,
                 .habilita = {medidas[0].nome, medidas[1].nome, medidas[2].nome, x1, x2, unidadeDoLado},
                 .codigo =
                     [&livre](bool marcada) {
                         // A hydrosalpinx overrides an earlier answer that the region is free.
                         // Unticking it does not bring that answer back.
                         if (marcada)
                             livre = false;
                     }}};
    // clang-format on
    return g;
}

// Builds the rows and the rule of one plaque, for i from 0 to 2; the unit labels below have three
// entries and set that limit.
GrupoDeControles TAbdomeOvarios::placaRetossigmoide(int i)
{
    using V = VinculoDeControle;
    // The first plaque's names carry no number.
    const QString k = i == 0 ? QString() : QString::number(i + 1);
    const char *const unidades[3] = {"Label71", "Label80", "Label93"};
    Placa &p = placa[i];
    // The check box name has "RetoSigmoide" with a capital S, unlike the other names of the
    // plaque, which have "Retosigmoide". Names are matched literally, so the difference must be
    // kept.
    const V caixaDaPlaca = V::chamado(p.caixa, "chbEndometriosePlacaRetoSigmoide" + k);
    const V tipo = V::chamado(p.tipo, "cbPlacaRetosigmoideTipo" + k);
    // clang-format off
    const V medidas[3] = {V::chamado(p.medida[0], "nudPlacaRetosigmoide" + k + "Medida1"), V::chamado(p.medida[1], "nudPlacaRetosigmoide" + k + "Medida2"),
                          V::chamado(p.medida[2], "nudPlacaRetosigmoide" + k + "Medida3")};
    // clang-format on
    const V camada = V::chamado(p.camada, "cbPlacaRetosigmoideCamadaAcometida" + k);
    // The field is limited to 0 to 100 because it completes the phrase "% da circunferência" in
    // the next row.
    const V porcentagem = V::chamado(p.porcentagem, "nudPlacaRetosigmoidePorcentagemAcometida" + k);
    const V distancia = V::chamado(p.distancia, "nudPlacaRetosigmoideDistanciaDaBordaAnal" + k);
    const QString medindo = "lblPlacaMedindo" + k, xa = "lblXPlaca" + k + "a", xb = "lblXPlaca" + k + "b",
                  unidadeDaPlaca = QLatin1String(unidades[i]), incluindo = "lblPlacaIncluindo" + k, envolvendo = "lblPlacaEnvolvendo" + k,
                  circunferencia = "lblPlacaCircunferencia" + k, unidadeDaDistancia = "lblUnidadePlacaDistancia" + k,
                  bordaAnal = "lblPlacaBordaAnal" + k;
    GrupoDeControles g;
    // clang-format off
    g.linhas = {linha(), caixa(caixaDaPlaca, "placa hipoecogênica na parede do"),
                lista(tipo, "reto|sigmoide|retosigmoide", 120).itemInicial("retosigmoide"),
                linha(20), rotulo("medindo", medindo), comprimento(medidas[0], 2.0, 44), rotulo("x", xa),
                comprimento(medidas[1], 2.0, 44), rotulo("x", xb), comprimento(medidas[2], 2.0, 44), unidade(unidadeDaPlaca, ","),
                rotulo("incluindo", incluindo),
                linha(20), lista(camada, "serosa|muscular própria externa|muscular própria interna|submucosa", 180),
                rotulo("envolvendo", envolvendo), numerico(porcentagem, "30", 0, 48).limites(0.0, 100.0),
                linha(20), rotulo("% da circunferência, a ", circunferencia), comprimento(distancia, 2.0, 44), unidade(unidadeDaDistancia),
                rotulo("da borda anal", bordaAnal)};
    // Every label and field of the plaque is listed, so a control added to the rows above must be
    // added here too or it will not follow the check box.
    g.regras = {{.nome = caixaDaPlaca.nome + "Click", .gatilho = caixaDaPlaca.nome,
                 .habilita = {tipo.nome, medindo, medidas[0].nome, medidas[1].nome, medidas[2].nome, xa, xb, unidadeDaPlaca, incluindo, camada.nome,
                              envolvendo, porcentagem.nome, circunferencia, distancia.nome, unidadeDaDistancia, bordaAnal}}};
    // clang-format on
    return g;
}

// Collects the rows of every group, creates the controls in one go and returns the groups, whose
// rules are still to be installed.
TAbdomeOvarios::GruposDosOvarios TAbdomeOvarios::construirTabela()
{
    GruposDosOvarios grupos;
    // Right comes before left, and adicionarRegras counts on it: lados and hidrossalpinges are
    // indexed by side, and cistos is flat, with cyst c of side l at 2 * l + c. The left ovary's
    // first cyst is thus at index 2.
    for (const Lado l : {Lado::Direito, Lado::Esquerdo}) {
        TabelaDeControles cistos;
        for (int c = 0; c < 2; ++c) {
            grupos.cistos.push_back(cistoDoOvario(l, c));
            // Only the rows go into the ovary's group; the rules stay in grupos.cistos for later.
            cistos.push_back(sequencia(grupos.cistos.back().linhas));
        }
        grupos.lados.push_back(ovarioDoLado(l, cistos));
        // Collected here by side, but laid out further down in a group of their own, after the
        // ovarian Doppler.
        grupos.hidrossalpinges.push_back(hidrossalpinge(l));
    }
    for (int i = 0; i < 3; ++i)
        grupos.placas.push_back(placaRetossigmoide(i));
    // clang-format off
    TabelaDeControles t = {
        bloco("pnlIdadeOvario"),
            radio(VELMORA_CONTROLE(rbOvarioMenopausada), "menopausada").marcada(), espaco(8), radio(VELMORA_CONTROLE(rbOvarioIdadeFertil), "idade fértil"),
        fim(),
        sequencia(grupos.lados),
        linha(), grupo("gbDopplerOvariano", QString()).com(462),
            caixa(VELMORA_CONTROLE(chbAbdomeIncluirDopplerOvariano), "Incluir Doppler das artérias ovarianas"),
            linha(16), caixa(VELMORA_CONTROLE(chbCitarIRArtOvarianaD), "I.R. à direita:"), indice(VELMORA_CONTROLE(nudArtOvarianaDirIR), "0,90", 56),
            espaco(12), caixa(VELMORA_CONTROLE(chbCitarIRArtOvarianaE), "I.R. à esquerda:"), indice(VELMORA_CONTROLE(nudArtOvarianaEsqIR), "0,90", 56),
            linha(16), caixa(VELMORA_CONTROLE(chbCitarIPArtOvarianaD), "I.P. à direita:"), indice(VELMORA_CONTROLE(nudArtOvarianaDirIP), "1,50", 56),
            espaco(12), caixa(VELMORA_CONTROLE(chbCitarIPArtOvarianaE), "I.P. à esquerda:"), indice(VELMORA_CONTROLE(nudArtOvarianaEsqIP), "1,50", 56),
        fim(),
        linha(), grupo("gbHidrossalpinge", "Hidrossalpinge?").com(462),
            sequencia(grupos.hidrossalpinges),
        fim(),
        // The endometriosis research: folded to its own check box until it is ticked.
        linha(), grupo(VELMORA_CONTROLE(gbPesquisaEndometriose2), QString()).com(462).queDobra(),
            caixa(VELMORA_CONTROLE(chbPesquisaDeEndometriose), "Pesquisa de Endometriose"),
            linha(), bloco("pnlPesquisaEndometriose"),
                caixa(VELMORA_CONTROLE(chbEndometrioseOvariosMedianizadosEFixos), "ovários medianizados e fixos"),
                linha(), caixa(VELMORA_CONTROLE(chbEndometriosePlacaRetrocervical), "espessamento na região"),
                lista(VELMORA_CONTROLE(cbPlacaRetrocervicalLocal), "retrocervical|retrocervical/torus", 150),
                linha(20), rotulo("medindo", "lblPlacaRetrocervicalMedindo"),
                comprimento(VinculoDeControle::chamado(nudPlacaRetrocervical[0], "nudPlacaRetrocervical1"), 2.0, 44), rotulo("x", "lblXPlacaRetrocervical1"),
                comprimento(VinculoDeControle::chamado(nudPlacaRetrocervical[1], "nudPlacaRetrocervical2"), 2.0, 44), rotulo("x", "lblXPlacaRetrocervical2"),
                comprimento(VinculoDeControle::chamado(nudPlacaRetrocervical[2], "nudPlacaRetrocervical3"), 2.0, 44), unidade("lblPlacaRetrocervical4", ", estendendo-se"),
                linha(20), rotulo("para", "lblPlacaRetrocervicalPara"),
                lista(VELMORA_CONTROLE(cbPlacaRetrocervicalExtensao),
                      "a parede anterior do reto|a cápsula de ambos os ovários|a cápsula do ovário direito|a cápsula do ovário esquerdo|"
                      "o fórnice vaginal posterior",
                      240),
                sequencia(grupos.placas),
                // Its caption, as long as the form resource's, in four lines.
                linha(), caixa(VELMORA_CONTROLE(chbEndometrioseCitarEstrututrasPelvicasAvaliadasComPreparoIntestinal),
                               "citar como NORMAIS as demais estruturas avaliadas com\npreparo intestinal (recesso vesicouterino , septo\n"
                               "retovaginal, região retrocervical, ligamentos\nuterossacros e alças intestinais)"),
            fim(),
        fim(),
    };
    // clang-format on
    construir(corpo(QStringLiteral("gbOvarios")), t);
    // The rules go back to the constructor because they refer to controls that exist only after
    // construir.
    return grupos;
}

// Sets visibility in both directions, so calling it again after the setting changes brings the
// fields back. Only the display changes; the hidden second measure keeps its value.
void TAbdomeOvarios::aplicarConfiguracoesDeAparencia()
{
    // One measure per ovarian cyst: the "x" and the second field are hidden, the row closes up.
    const bool umaMedida = ligada(CistosOvarioUmaMedida);
    // The "x" labels have no pointer in Ovario and are looked up by name, while the second fields
    // below are reached directly.
    for (const Lado l : {Lado::Direito, Lado::Esquerdo})
        for (const QString &x : nomesDoOvario(l).xDoCisto)
            form().controle<QWidget>(x)->setVisible(!umaMedida);
    for (const Ovario &o : ovario)
        for (TCampoNumerico *b : o.cistoB)
            b->setVisible(!umaMedida);
}

// The ovary group 7.9 in high, 12.5 in with the endometriosis research open (its box 0.22 in or
// 4.9 in), never shorter than its rows need with this platform's fonts.
void TAbdomeOvarios::aplicarAlturas()
{
    // Reads the check box itself, so the method can be called at any time, from the constructor as
    // well as from the click rule.
    const bool pesquisa = chbPesquisaDeEndometriose->isChecked();
    // The box gets its new height first because the calculations below subtract and add its
    // current height.
    gbPesquisaEndometriose2->setFixedHeight(m_form.pixelsDePolegadas(pesquisa ? 4.9 : 0.22));
    form().controle<QWidget>(QStringLiteral("pnlPesquisaEndometriose"))->setVisible(pesquisa);
    // A negative value means not measured yet. The height of the rows without the research box is
    // taken once, at the first call, and reused, so rows shown or hidden later do not change it.
    if (m_alturaSemAPesquisa < 0)
        m_alturaSemAPesquisa = corpo(QStringLiteral("gbOvarios"))->layout()->sizeHint().height() - gbPesquisaEndometriose2->height();
    // Takes the larger of the nominal height and what the content needs. At 96 pixels per inch the
    // folded panel is nominally about 758 pixels; if the other rows need 800, those plus the
    // folded box and the collapsed height win. The collapsed height is added because the body's
    // layout does not cover the panel's header.
    painel(QStringLiteral("gbOvarios"))
        ->definirAlturaExpandida(std::max(m_form.pixelsDePolegadas(pesquisa ? 12.5 : 7.9),
                                          TCategoryPanel::kAlturaRecolhida + m_alturaSemAPesquisa + gbPesquisaEndometriose2->height()));
}

// ---- Interlocks -------------------------------------------------------------------------------------------

void TAbdomeOvarios::adicionarRegras(const GruposDosOvarios &grupos)
{
    // The age status, shared with the uterus panel.
    // clang-format off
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
    // clang-format on

    // Each ovary, its hydrosalpinx and its two cysts.
    for (size_t l = 0; l < 2; ++l)
        regras(grupos.lados[l].regras + grupos.hidrossalpinges[l].regras + grupos.cistos[2 * l].regras + grupos.cistos[2 * l + 1].regras);

    // The ovarian Doppler; each index box and its twin act as one.
    // clang-format off
    regras({{.nome = "chbAbdomeIncluirDopplerOvarianoClick", .gatilho = "chbAbdomeIncluirDopplerOvariano",
             .habilita = {"chbCitarIRArtOvarianaD", "chbCitarIRArtOvarianaE", "chbCitarIPArtOvarianaD", "chbCitarIPArtOvarianaE"},
             .executa = {"chbCitarIRArtOvarianaDClick", "chbCitarIPArtOvarianaDClick"}}});
    // clang-format on
    for (const auto &[d, e, campoD, campoE] :
         {std::tuple{chbCitarIRArtOvarianaD, chbCitarIRArtOvarianaE, nudArtOvarianaDirIR, nudArtOvarianaEsqIR},
          std::tuple{chbCitarIPArtOvarianaD, chbCitarIPArtOvarianaE, nudArtOvarianaDirIP, nudArtOvarianaEsqIP}}) {
        // The names come from the live controls, and the tuples above copy their pointers, so this
        // loop must run after construirTabela has created them.
        const QString direita = d->objectName(), esquerda = e->objectName();
        // The init-captures copy the pointers out of the structured binding, which lambdas could
        // not capture directly before C++20, and keep them valid after the loop. The bool is
        // ignored because the state is read from the boxes, which lets both twins share this code.
        const auto seguir = [this, d = d, campoD = campoD, campoE = campoE](bool) {
            // Looking at the right box is enough because the rules below keep the left one equal
            // to it; this relies on the twin being updated before the code runs. It is also why
            // the Doppler rule executes only the right-hand rules. With the right I.R. ticked but
            // the Doppler off, both I.R. fields are disabled.
            const bool ligados = d->isChecked() && chbAbdomeIncluirDopplerOvariano->isChecked();
            habilitar({campoD, campoE}, ligados);
        };
        // clang-format off
        regras({{.nome = direita + "Click", .gatilho = direita, .seVerdadeira = {.marca = {esquerda}}, .seFalsa = {.desmarca = {esquerda}}, .codigo = seguir},
                {.nome = esquerda + "Click", .gatilho = esquerda, .seVerdadeira = {.marca = {direita}}, .seFalsa = {.desmarca = {direita}}, .codigo = seguir}});
        // clang-format on
    }

    // The endometriosis research and its findings.
    // clang-format off
    regras({{.nome = "chbPesquisaDeEndometrioseClick", .gatilho = "chbPesquisaDeEndometriose",
             .codigo =
                 [this](bool) {
                     // The heights must be settled before the form repositions its boxes; in the
                     // opposite order the boxes would be placed by the panel's old height.
                     aplicarAlturas();
                     m_form.Reposiciona_Boxes_da_Aba_Abdome();
                 }},
            {.nome = "chbEndometriosePlacaRetrocervicalClick", .gatilho = "chbEndometriosePlacaRetrocervical",
             .habilita = {"cbPlacaRetrocervicalLocal", "lblPlacaRetrocervicalMedindo", "lblXPlacaRetrocervical1", "lblXPlacaRetrocervical2",
                          "lblPlacaRetrocervical4", "lblPlacaRetrocervicalPara", "nudPlacaRetrocervical1", "nudPlacaRetrocervical2",
                          "nudPlacaRetrocervical3", "cbPlacaRetrocervicalExtensao"}}});
    // clang-format on
    regras(regrasDosGrupos(grupos.placas));
}
