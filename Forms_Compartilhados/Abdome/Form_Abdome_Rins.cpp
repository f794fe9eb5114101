/*
 * Builds the kidney section of an abdominal ultrasound form and keeps its controls consistent with
 * one another. The constructor first has construirTabela create the controls; that step also
 * returns the rows whose rules adicionarRegras registers later, and records in m_controlesDoLado
 * the names of the controls that belong to each kidney. From then on, ticking a finding enables
 * its details and unticks findings that contradict it, while marking a kidney as absent disables
 * that side and points the side lists at the other one. The two optional boxes, measures and
 * Doppler, fold and unfold through aplicarAlturas, after which the form repositions its boxes.
 * Controls are often reached by name, so a name written in a rule must match the one given in the
 * table.
 */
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

// Places for cysts and for the solid nodule, one list item between bars. Calculi use kGrupamentos
// instead.
const QString kLugares = QStringLiteral("terço superior|terço médio|terço inferior|pólo superior|pólo inferior");
// These two texts also appear in Listas_de_Lado, where they are looked up with findText. Change
// them in both places: a text that is not found gives index -1, and the list would then show no
// selection.
const QString kRins = QStringLiteral("rim esquerdo|rim direito");
const QString kGrupamentos = QStringLiteral("superior|médio|inferior");
// "ausente" is more than a label. The cbHidronefrose rules compare against it to enable the
// ureteral boxes, and an absent kidney selects it by text.
const QString kDilatacoes = QStringLiteral("ausente|discreta|discreta/moderada|moderada|acentuada");

} // namespace

// Table of the lists that name a side, used when a kidney is marked absent or present again. For
// each list it holds the text to select while both kidneys exist, the text to select when one is
// missing, and the check box of the finding that owns the list. With the right kidney absent,
// cbNefropatiaParenquimatosaLado goes from "bilateral" to "do rim esquerdo" and
// cbRinsCalculoUreteral2 to "à esquerda". A new finding with a side list needs a row here, or an
// absent kidney will leave its list untouched.
const QList<TAbdomeRins::ListaDeLado> &TAbdomeRins::Listas_de_Lado()
{
    // clang-format off
    static const QList<ListaDeLado> listas = {
        {.lista = "cbRinsCisto1b", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsCisto1"},
        {.lista = "cbRinsCisto2b", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsCisto2"},
        {.lista = "cbRinsCisto3b", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsCisto3"},
        {.lista = "cbRinsCisto4b", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsCisto4"},
        {.lista = "cbRinsMultiplosCistos2", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsMultiplosCistos"},
        {.lista = "cbRinsCalculo1b", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsCalculo1"},
        {.lista = "cbRinsCalculo2b", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsCalculo2"},
        {.lista = "cbRinsCalculo3b", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsCalculo3"},
        {.lista = "cbRinsCalculo4b", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsCalculo4"},
        {.lista = "cbRinsMultiplosCalculos2", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsMultiplosCalculos"},
        {.lista = "cbRinsNoduloLado", .inicial = "rim esquerdo", .semRimDireito = "rim esquerdo", .semRimEsquerdo = "rim direito",
         .achado = "chbRinsNodulo"},
        {.lista = "cbNefropatiaParenquimatosaLado", .inicial = "bilateral", .semRimDireito = "do rim esquerdo", .semRimEsquerdo = "do rim direito",
         .achado = "chbNefropatiaParenquimatosa"},
        {.lista = "cbRinsCalculoUreteral2", .inicial = "à esquerda", .semRimDireito = "à esquerda", .semRimEsquerdo = "à direita",
         .achado = "chbRinsCalculoUreteral"},
    };
    // clang-format on
    return listas;
}

// The steps depend on one another: the controls must exist before their heights are set and before
// rules refer to them.
TAbdomeRins::TAbdomeRins(TFormAbdome &form)
    : TParteDoFormulario(form, QStringLiteral("AbdomeRins"))
    , m_form(form)
{
    // Creates the controls behind the member pointers used below. The returned rows must be kept
    // until adicionarRegras has taken their rules.
    const GruposDosRins grupos = construirTabela();
    // This box does not fold, so its height is fixed once from its contents. aplicarAlturas adds
    // that height to the panel's total and needs it settled first.
    gbHidronefrose->setFixedHeight(gbHidronefrose->sizeHint().height());
    // static_cast makes no check at run time, so each box listed here must really be a
    // TCaixaQueDobra; they are the two marked queDobra() in the table. The 0.2 inch is the same
    // folded height that aplicarAlturas uses, so both places must change together.
    for (auto [caixa, marca] : {std::pair{gbMedidasRenais, chbAbdomeIncluirMedidasRins}, std::pair{gbDopplerRenal, chbAbdomeIncluirDopplerRins}})
        static_cast<TCaixaQueDobra *>(caixa)->ajustarAlturaDobrada(marca, m_form.pixelsDePolegadas(0.2));
    adicionarRegras(grupos);
    aplicarAlturas();
    // Turns a member function pointer into a callable bound to this object. It captures this, so
    // the callable must not outlive the object.
    const auto metodo = [this](void (TAbdomeRins::*m)(TGeradorDeLaudo &)) { return [this, m](TGeradorDeLaudo &g) { (this->*m)(g); }; };
    blocoDoLaudo(QStringLiteral("gbRins"), metodo(&TAbdomeRins::laudoRins), metodo(&TAbdomeRins::conclusaoRins));
}

// ---- Table -------------------------------------------------------------------------------------------------

GrupoDeControles TAbdomeRins::achadoNumerado(Achado achado, int i)
{
    using V = VinculoDeControle;
    // Describes one numbered row, a cyst or a calculus, with the rule of its check box. The two
    // kinds share a shape and differ in member arrays, texts, widths and place list. Nothing is
    // created yet: the row goes into the table in construirTabela, and its rule is registered
    // later by adicionarRegras.
    const bool cisto = achado == Achado::Cisto;
    // The index runs from 0 to 3 while names count from 1: index 0 of the cysts gives
    // chbRinsCisto1, nudRinsCisto1, cbRinsCisto1a for the place and cbRinsCisto1b for the side.
    const QString n = QString::number(i + 1);
    const QString tipo = cisto ? QStringLiteral("Cisto") : QStringLiteral("Calculo");
    const V caixaDoAchado = cisto ? V::chamado(chbRinsCisto[i], "chbRins" + tipo + n) : V::chamado(chbRinsCalculo[i], "chbRins" + tipo + n);
    const V medida = cisto ? V::chamado(nudRinsCisto[i], "nudRins" + tipo + n) : V::chamado(nudRinsCalculo[i], "nudRins" + tipo + n);
    const V local = cisto ? V::chamado(cbRinsCistoLocal[i], "cbRins" + tipo + n + "a") : V::chamado(cbRinsCalculoLocal[i], "cbRins" + tipo + n + "a");
    // A reference to the member pointer, not a copy of it. The rule below captures it and so reads
    // the pointer when it runs, by which time the row has been built; a copy taken here could
    // predate the control.
    QComboBox *&ladoDoAchado = cisto ? cbRinsCistoLado[i] : cbRinsCalculoLado[i];
    const V lado = V::chamado(ladoDoAchado, "cbRins" + tipo + n + "b");
    // "vários bilaterais" and its details.
    const QString varios = "chbRinsMultiplos" + tipo + "s";
    // For a cyst these are nudRinsMultiplosCistos, cbRinsMultiplosCistos1 and
    // cbRinsMultiplosCistos2: size, place and side of the largest one. A numbered finding and the
    // "vários" finding exclude each other, so ticking this row unticks that box and disables its
    // details.
    const QStringList detalhesDosVarios = {"nudRinsMultiplos" + tipo + "s", "cbRinsMultiplos" + tipo + "s1", "cbRinsMultiplos" + tipo + "s2"};

    // A calculus row fills its box: its size (a stone never takes three digits) and its side list
    // take no more than their texts need, so that the list's button stays inside the box.
    GrupoDeControles g;
    // clang-format off
    g.linhas = {caixa(caixaDoAchado, (cisto ? QStringLiteral("cisto ") : QStringLiteral("cálculo ")) + n),
                cisto ? comprimento(medida, 1.0, 52) : comprimento(medida, 1.0, 44).comAlgarismos(2), unidade("lblUnidadeRins" + tipo + n),
                rotulo(cisto ? "no" : "grupamento"), lista(local, cisto ? kLugares : kGrupamentos, cisto ? 110 : 78), rotulo("do"),
                listaSemTeclado(lado, kRins, cisto ? 112 : 100), linha()};
    // clang-format on
    // The side list is enabled while the finding is ticked and both kidneys are present.
    // clang-format off
    g.regras = {{.nome = caixaDoAchado.nome + "Click", .gatilho = caixaDoAchado.nome, .habilita = {medida.nome, local.nome},
                 .seVerdadeira = {.desmarca = {varios, "rbRinsNormais"}, .desabilita = detalhesDosVarios},
                 .seFalsa = {.desabilita = detalhesDosVarios},
                 .codigo = [this, &ladoDoAchado](bool marcada) { ladoDoAchado->setEnabled(marcada && !algumRimAusente()); }}};
    // clang-format on
    return g;
}

// Describes one side's column of the renal-artery Doppler and returns it with its rules. It also
// adds the column's control names to m_controlesDoLado, so it must run once per side; a second run
// would list the names twice.
GrupoDeControles TAbdomeRins::dopplerDoRim(Lado l)
{
    using V = VinculoDeControle;
    const bool direito = l == Lado::Direito;
    const QString lado = direito ? QStringLiteral("Dir") : QStringLiteral("Esq"), letra = direito ? QStringLiteral("D") : QStringLiteral("E");
    const V vps = direito ? VELMORA_CONTROLE(nudVPSARenalDir) : VELMORA_CONTROLE(nudVPSARenalEsq);
    const V inacessivel = direito ? VELMORA_CONTROLE(chbARenalDirInacessivel) : VELMORA_CONTROLE(chbARenalEsqInacessivel);
    const V citarSegmentares = direito ? VELMORA_CONTROLE(chbCitarAaSegmentaresDir) : VELMORA_CONTROLE(chbCitarAaSegmentaresEsq);
    // The three segmental arteries: their boxes, fields and "m/s2" labels.
    TabelaDeControles segmentares;
    // One list per segmental artery, always in the order check box, acceleration field, unit
    // label. The code below picks entries by that position.
    QStringList detalhes[3];
    const char *arterias[3][2] = {{"Sup", "superior "}, {"Med", "média "}, {"Inf", "inferior "}};
    for (int a = 0; a < 3; ++a) {
        // The segmental arrays hold both sides in one run: 0 to 2 are the right superior, middle
        // and inferior arteries, 3 to 5 the left ones. The left middle artery has a = 1, so k = 4
        // and its box is chbCitarSegmentarMedE. AdaptaControlesANefrectomia uses the same
        // arithmetic.
        const int k = (direito ? 0 : 3) + a;
        const QString arteria = QLatin1String(arterias[a][0]);
        const V citar = V::chamado(chbCitarSegmentar[k], "chbCitarSegmentar" + arteria + letra);
        const V acel = V::chamado(nudAcelSegmentar[k], "nudAcelSegmentar" + arteria + letra);
        // The label gets a name because the rule of "Citar aa. segmentares" enables and disables
        // it along with its field.
        const QString ms2 = "lblMs2Segmentar" + arteria + letra;
        segmentares.insert(segmentares.end(),
                           {linha(12), caixa(citar, QString::fromUtf8(arterias[a][1]) + letra), numerico(acel, "3,0", 1, 40), rotulo("m/s2", ms2)});
        detalhes[a] = {citar.nome, acel.nome, ms2};
    }
    // These labels are named so that an absent kidney can disable them together with the velocity
    // field.
    const QString rotuloDaVPS = "lblVPSARenal" + lado, unidadeDaVPS = "lblCmsVPSARenal" + lado, titulo = "lblSegmentares" + lado;
    // An absent kidney disables its artery's controls, the "m/s2" labels apart.
    // clang-format off
    m_controlesDoLado[direito ? 0 : 1] += QStringList{rotuloDaVPS, vps.nome, unidadeDaVPS, inacessivel.nome, citarSegmentares.nome, detalhes[0][0],
                                                      detalhes[1][0], detalhes[2][0], detalhes[0][1], detalhes[1][1], detalhes[2][1], titulo};
    // clang-format on
    GrupoDeControles g;
    // clang-format off
    g.linhas = {bloco().justaAoConteudo().contendo(TabelaDeControles{
        rotulo(QStringLiteral("VPS à ") + (direito ? "direita" : "esquerda") + ":", rotuloDaVPS), velocidade(vps, "100"),
        rotulo("cm/s", unidadeDaVPS),
        linha(), caixa(inacessivel, QStringLiteral("A. renal ") + (direito ? "DIR" : "ESQ") + " inacessível"),
        linha(), rotulo(direito ? "DIREITA:" : "ESQUERDA:", titulo), caixa(citarSegmentares, "Citar aa. segmentares"),
        sequencia(segmentares)})};
    // "Citar aa. segmentares" governs nine controls, three for each artery. The inaccessible box
    // has no details of its own; it runs the shared check, registered by name in adicionarRegras,
    // that decides whether the velocity ratio can still be cited.
    g.regras = {{.nome = citarSegmentares.nome + "Click", .gatilho = citarSegmentares.nome,
                 .habilita = {detalhes[0][0], detalhes[0][1], detalhes[1][1], detalhes[1][0], detalhes[2][0], detalhes[2][1], detalhes[0][2],
                              detalhes[1][2], detalhes[2][2]}},
                {.nome = inacessivel.nome + "Click", .gatilho = inacessivel.nome, .executa = {"Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal"}}};
    // clang-format on
    return g;
}

// Creates the controls of the panel and returns the rows that carry rules. By the time it returns,
// m_controlesDoLado holds the Doppler and measure controls of both sides, which the absent-kidney
// handler relies on.
TAbdomeRins::GruposDosRins TAbdomeRins::construirTabela()
{
    GruposDosRins grupos;
    for (int i = 0; i < 4; ++i) {
        // The rows are built before the table because they are needed twice: their lines go into
        // the table through sequencia, and their rules are registered later.
        grupos.cistos.push_back(achadoNumerado(Achado::Cisto, i));
        grupos.calculos.push_back(achadoNumerado(Achado::Calculo, i));
    }
    // Elements of a braced list are evaluated from left to right, so the right side is described
    // first.
    grupos.doppler = {dopplerDoRim(Lado::Direito), dopplerDoRim(Lado::Esquerdo)};
    // Builds the unit label's name from the field's stem: "RinsNodulo" gives lblUnidadeRinsNodulo.
    const auto unidadeNomeada = [](const QString &campo) { return unidade("lblUnidade" + campo); };
    using V = const VinculoDeControle &;
    // One kidney's measures (lado: "Direito" or "Esquerdo" in the labels' names); an absent kidney
    // disables them, their units apart (those follow their boxes).
    const auto medidasDoRim = [this](const QString &lado, const QString &nome, V comprimento, V citarTrans, V trans, V citarAP, V ap, V citarCortical,
                                     V cortical) -> TabelaDeControles {
        // The parameter called comprimento hides the function of the same name, which is why the
        // rows below write Linhas::comprimento in full.
        const QString titulo = "lblRim" + lado + "L", unidadeDoComprimento = "lblUnidadeComprimentoRim" + lado;
        // Index 0 is the right kidney and 1 the left, as in dopplerDoRim. The names are appended,
        // since the Doppler column has already put its own in the same list. Any text other than
        // "Direito" counts as left, so the argument must be spelled exactly.
        m_controlesDoLado[lado == QLatin1String("Direito") ? 0 : 1] += QStringList{
            titulo, comprimento.nome, unidadeDoComprimento, citarTrans.nome, trans.nome, citarAP.nome, ap.nome, citarCortical.nome, cortical.nome};
        // clang-format off
        return {linha(), rotulo("rim " + nome + ": L=", titulo), Linhas::comprimento(comprimento, 10.0, 48),
                unidade(unidadeDoComprimento), espaco(2), caixa(citarTrans, "T="),
                Linhas::comprimento(trans, 4.0, 44), unidade("lblUnidadeTransRim" + lado), espaco(2), caixa(citarAP, "AP="),
                Linhas::comprimento(ap, 3.0, 44), unidade("lblUnidadeAPRim" + lado),
                linha(70), caixa(citarCortical, "parênquima"), Linhas::comprimento(cortical, 1.3, 44),
                unidade("lblUnidadeCorticalRim" + lado)};
        // clang-format on
    };
    // clang-format off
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
                sequencia(grupos.doppler),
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
            sequencia(grupos.cistos),
            caixa(VELMORA_CONTROLE(chbRinsMultiplosCistos), "vários bilaterais, o maior"), comprimento(VELMORA_CONTROLE(nudRinsMultiplosCistos), 1.0),
            unidadeNomeada("RinsMultiplosCistos"),
            linha(20), rotulo("no"), lista(VELMORA_CONTROLE(cbRinsMultiplosCistos1), kLugares, 110), rotulo("do"),
            listaSemTeclado(VELMORA_CONTROLE(cbRinsMultiplosCistos2), kRins, 112),
        fim(),
        linha(), grupo("gbCalculoRenal", "Cálculos calicinais").com(462),
            sequencia(grupos.calculos),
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
    // clang-format on
    return grupos;
}

// Sets the heights of the two folding boxes from their check boxes, then the height of the whole
// panel from the result. Call it after either box changes, and before the form repositions its
// boxes.
void TAbdomeRins::aplicarAlturas()
{
    // The check boxes are the only record of what is unfolded, so calling this again with nothing
    // changed gives the same heights.
    const bool medidas = chbAbdomeIncluirMedidasRins->isChecked();
    const bool doppler = chbAbdomeIncluirDopplerRins->isChecked();
    // setFixedHeight takes effect at once, so the height() calls further down already return the
    // new values and not those from before the click.
    gbMedidasRenais->setFixedHeight(m_form.pixelsDePolegadas(medidas ? 1.43 : 0.2));
    gbDopplerRenal->setFixedHeight(m_form.pixelsDePolegadas(doppler ? 2.13 : 0.2));
    // Folded, each box shows only its own check box.
    form().controle<QWidget>(QStringLiteral("pnlMedidasRenais"))->setVisible(medidas);
    form().controle<QWidget>(QStringLiteral("pnlDopplerRenal"))->setVisible(doppler);
    // The inch formula of the design, never shorter than the rows need with this platform's fonts:
    // the rows outside the three boxes, measured once as built, plus the boxes as they stand.
    const int caixas = gbMedidasRenais->height() + gbHidronefrose->height() + gbDopplerRenal->height();
    // A negative value means not measured yet. The hint includes the three boxes at their present
    // heights, so these are subtracted to leave the other rows alone. Later calls reuse the number
    // and add the boxes as they stand then.
    if (m_alturaSemAsCaixas < 0)
        m_alturaSemAsCaixas = corpo(QStringLiteral("gbRins"))->layout()->sizeHint().height() - caixas;
    // The boxes enter both candidates, so folding changes either one by the same amount. With both
    // folded they add 0.2 + 0.2 = 0.4 inch, with both open 1.43 + 2.13 = 3.56, and the panel grows
    // by about 3.16 inches.
    const int formula = m_form.pixelsDePolegadas(6.45) + caixas;
    // The collapsed height is added to the measured rows because those cover the panel's body
    // alone. Taking the larger candidate keeps the last rows from being cut off where fonts are
    // tall.
    painel(QStringLiteral("gbRins"))->definirAlturaExpandida(std::max(formula, TCategoryPanel::kAlturaRecolhida + m_alturaSemAsCaixas + caixas));
}

// ---- Interlocks ---------------------------------------------------------------------------------------------

bool TAbdomeRins::algumRimAusente() const
{
    // Used by the rules of the side lists: with one kidney missing the side is already decided, so
    // those lists stay disabled even when their finding is ticked.
    return chbAusenciaDoRimD->isChecked() || chbAusenciaDoRimE->isChecked();
}

// Registers the handlers and rules of the panel. It needs the built controls, since it reads their
// object names, and the rows returned by construirTabela. Order matters here, so add new rules
// after the absent-kidney handlers.
void TAbdomeRins::adicionarRegras(const GruposDosRins &grupos)
{
    // The absent-kidney rule comes first: at creation and reset it enables every control of a
    // present kidney, and the rules after it give each its own state.
    handler(QStringLiteral("chbAusenciaDoRimDClick"), QStringLiteral("chbAusenciaDoRimD"),
            [this] { AdaptaControlesANefrectomia(chbAusenciaDoRimD); });
    handler(QStringLiteral("chbAusenciaDoRimEClick"), QStringLiteral("chbAusenciaDoRimE"),
            [this] { AdaptaControlesANefrectomia(chbAusenciaDoRimE); });

    // A side list is enabled while its finding is ticked and both kidneys are present.
    const auto ladoSeAmbosOsRins = [this](const char *lista) {
        // Captures the pointer and not the text, so the argument must outlive the rule. The calls
        // below pass string literals, which last for the whole program.
        return [this, lista](bool marcada) { form().controle<QComboBox>(QLatin1String(lista))->setEnabled(marcada && !algumRimAusente()); };
    };
    // The numbered cysts and calculi, by the names their rows gave them.
    QStringList cistos, calculos, detalhesDosCistos, detalhesDosCalculos;
    // Collects the four names of each kind and, for each row, its size, place and side controls:
    // 12 detail names for the cysts and 12 for the calculi. The NORMAL and "vários" rules use
    // these lists.
    for (int i = 0; i < 4; ++i) {
        cistos.append(chbRinsCisto[i]->objectName());
        calculos.append(chbRinsCalculo[i]->objectName());
        detalhesDosCistos += QStringList{nudRinsCisto[i]->objectName(), cbRinsCistoLocal[i]->objectName(), cbRinsCistoLado[i]->objectName()};
        detalhesDosCalculos += QStringList{nudRinsCalculo[i]->objectName(), cbRinsCalculoLocal[i]->objectName(), cbRinsCalculoLado[i]->objectName()};
    }
    // Must stay equal to the names achadoNumerado composes for the same controls, because the
    // numbered rows disable them by those names.
    const QStringList variosCistos = {"nudRinsMultiplosCistos", "cbRinsMultiplosCistos1", "cbRinsMultiplosCistos2"};
    const QStringList variosCalculos = {"nudRinsMultiplosCalculos", "cbRinsMultiplosCalculos1", "cbRinsMultiplosCalculos2"};

    // clang-format off
    regras({
        // The NORMAL box leaves the ureteral calculus, the dilatation and the absent kidneys alone.
        {.nome = "rbRinsNormaisClick", .gatilho = "rbRinsNormais",
         .seVerdadeira = {.desmarca = cistos + QStringList{"chbNefropatiaParenquimatosa", "chbRinsMultiplosCistos"} + calculos
                                      + QStringList{"chbRinsMultiplosCalculos", "chbRinsMicrocalculos", "chbRinsNodulo"},
                          .desabilita = detalhesDosCistos + variosCistos}},
        {.nome = "chbNefropatiaParenquimatosaClick", .gatilho = "chbNefropatiaParenquimatosa", .seVerdadeira = {.desmarca = {"rbRinsNormais"}},
         .codigo = ladoSeAmbosOsRins("cbNefropatiaParenquimatosaLado")},
    });
    // clang-format on
    // Cyst and calculus 1, then 2...
    for (int i = 0; i < 4; ++i)
        regras(grupos.cistos[size_t(i)].regras + grupos.calculos[size_t(i)].regras);
    // clang-format off
    regras({
        {.nome = "chbRinsMultiplosCistosClick", .gatilho = "chbRinsMultiplosCistos", .habilita = {"nudRinsMultiplosCistos", "cbRinsMultiplosCistos1"},
         .seVerdadeira = {.desmarca = cistos + QStringList{"rbRinsNormais"},
                          .desabilita = detalhesDosCistos},
         .codigo = ladoSeAmbosOsRins("cbRinsMultiplosCistos2")},
        {.nome = "chbRinsMultiplosCalculosClick", .gatilho = "chbRinsMultiplosCalculos",
         .habilita = {"nudRinsMultiplosCalculos", "cbRinsMultiplosCalculos1"},
         .seVerdadeira = {.desmarca = calculos + QStringList{"rbRinsNormais", "chbRinsMicrocalculos"},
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
    // clang-format on

    // Measures: the right and left boxes of each measure act as one.
    // clang-format off
    regras({{.nome = "chbAbdomeIncluirMedidasRinsClick", .gatilho = "chbAbdomeIncluirMedidasRins",
             .seFalsa = {.desabilita = {"nudComprimentoRimDireito", "nudComprimentoRimEsquerdo", "nudTransRimDireito", "nudTransRimEsquerdo",
                                        "nudAPRimDireito", "nudAPRimEsquerdo", "nudCorticalRimDireito", "nudCorticalRimEsquerdo",
                                        "chbCitarTransRimDireito", "chbCitarTransRimEsquerdo", "chbCitarAPRimDireito", "chbCitarAPRimEsquerdo",
                                        "chbCitarCorticalRimDireito", "chbCitarCorticalRimEsquerdo"}},
             .codigo = [this](bool marcada) {
                 // The heights must be settled before the form repositions its boxes at the end of
                 // this rule; in the reverse order the boxes would be placed by the old height.
                 aplicarAlturas();
                 if (marcada) {
                     // These are true when the kidney is present. Ticking the box therefore does
                     // not wake up the measures of an absent kidney: with the right one absent,
                     // the first call passes false and the second true.
                     const bool direito = !chbAusenciaDoRimD->isChecked(), esquerdo = !chbAusenciaDoRimE->isChecked();
                     habilitar({nudComprimentoRimDireito, chbCitarTransRimDireito, chbCitarCorticalRimDireito, chbCitarAPRimDireito}, direito);
                     habilitar({nudComprimentoRimEsquerdo, chbCitarTransRimEsquerdo, chbCitarCorticalRimEsquerdo, chbCitarAPRimEsquerdo}, esquerdo);
                 }
                 // Runs on unticking too, since folding the box also changes the space the panel
                 // takes.
                 m_form.Reposiciona_Boxes_da_Aba_Abdome();
             }}});
    // clang-format on
    for (const char *medida : {"Trans", "AP", "Cortical"}) {
        // One pass per measure. For "Trans" the names become chbCitarTransRimDireito,
        // nudTransRimDireito, lblUnidadeTransRimDireito and their left counterparts.
        const QString m = QLatin1String(medida);
        // The list covers both sides, so either check box governs both fields and both unit
        // labels. Each box also copies its state to its twin.
        const QStringList campos = {"nud" + m + "RimDireito", "nud" + m + "RimEsquerdo", "lblUnidade" + m + "RimDireito",
                                    "lblUnidade" + m + "RimEsquerdo"};
        // clang-format off
        regras({{.nome = "chbCitar" + m + "RimDireitoClick", .gatilho = "chbCitar" + m + "RimDireito", .habilita = campos,
                 .seVerdadeira = {.marca = {"chbCitar" + m + "RimEsquerdo"}}, .seFalsa = {.desmarca = {"chbCitar" + m + "RimEsquerdo"}}},
                {.nome = "chbCitar" + m + "RimEsquerdoClick", .gatilho = "chbCitar" + m + "RimEsquerdo", .habilita = campos,
                 .seVerdadeira = {.marca = {"chbCitar" + m + "RimDireito"}}, .seFalsa = {.desmarca = {"chbCitar" + m + "RimDireito"}}}});
        // clang-format on
    }

    // Renal-artery Doppler.
    // clang-format off
    regras({{.nome = "chbAbdomeIncluirDopplerRinsClick", .gatilho = "chbAbdomeIncluirDopplerRins",
             .seFalsa = {.desabilita = {"nudVPSARenalDir", "chbARenalDirInacessivel", "chbCitarAaSegmentaresDir", "nudVPSARenalEsq",
                                        "chbARenalEsqInacessivel", "chbCitarAaSegmentaresEsq"}},
             .codigo = [this](bool marcada) {
                 // As with the measures, the height comes first and the repositioning after it.
                 aplicarAlturas();
                 if (marcada) {
                     // A side whose kidney is absent keeps its three controls disabled when the
                     // Doppler box is ticked.
                     habilitar({nudVPSARenalDir, chbARenalDirInacessivel, chbCitarAaSegmentaresDir}, !chbAusenciaDoRimD->isChecked());
                     habilitar({nudVPSARenalEsq, chbARenalEsqInacessivel, chbCitarAaSegmentaresEsq}, !chbAusenciaDoRimE->isChecked());
                 }
                 m_form.Reposiciona_Boxes_da_Aba_Abdome();
             }}});
    // clang-format on
    regras(regrasDosGrupos(grupos.doppler));
    // Registered under the name that the rules of the two inaccessible boxes give in executa, so
    // both run the same check.
    handler(QStringLiteral("Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal"), QString(),
            [this] { Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal(); });
    // Citing the ratio needs the aorta: a urinary-tract subtype becomes its renal-Doppler twin.
    regras({{.nome = "chbCitarRelacaoVPSAARenaisVPSAortaClick", .gatilho = "chbCitarRelacaoVPSAARenaisVPSAorta", .codigo = [this](bool marcada) {
                 // Nothing to do on unticking, or when the aorta group is already part of the
                 // form. isHidden() tells whether the group itself was hidden; isVisible() would
                 // also be false when just a parent is out of sight, and the subtype could then
                 // change needlessly.
                 if (!marcada || !m_form.grupo(QStringLiteral("gbAorta"))->isHidden())
                     return;
                 QComboBox *subtipo = m_form.cbUsAbdomeSubtipo;
                 // The subtype is recognised by its exact text but replaced by position. Adding,
                 // removing or moving items of cbUsAbdomeSubtipo before position 10 means updating
                 // 8, 9 and 10 here. A subtype that matches none of these texts is left as it is.
                 if (subtipo->currentText() == QStringLiteral("US de Aparelho Urinário"))
                     subtipo->setCurrentIndex(8);
                 if (subtipo->currentText() == QStringLiteral("US de Aparelho Urinário e Pelve Masculina"))
                     subtipo->setCurrentIndex(9);
                 // The two female pelvis subtypes, with and without the transvaginal study, share
                 // one counterpart at position 10.
                 if (subtipo->currentText() == QStringLiteral("US de Aparelho Urinário e Pelve Feminina")
                     || subtipo->currentText() == QStringLiteral("US de Aparelho Urinário e Pelve Feminina Transvaginal"))
                     subtipo->setCurrentIndex(10);
                 m_form.Reposiciona_Boxes_da_Aba_Abdome();
             }}});
}

// Brings the panel in line with the two absent-kidney boxes. Sender is the box that changed, and
// it decides which one wins when both are ticked. The work then goes from the bilateral findings
// to each side, and last to the velocity ratio, which depends on both sides.
void TAbdomeRins::AdaptaControlesANefrectomia(QCheckBox *Sender)
{
    // At most one kidney is absent: ticking one unticks the other, which runs this once more.
    if (Sender == chbAusenciaDoRimD && chbAusenciaDoRimD->isChecked())
        chbAusenciaDoRimE->setChecked(false);
    // If the left box is ticked while the right one is on, the right one is cleared; the nested
    // run has the right box as Sender, now unticked, so neither test applies and it goes straight
    // on to the updates. The outer run then repeats them with the same state.
    if (Sender == chbAusenciaDoRimE && chbAusenciaDoRimE->isChecked())
        chbAusenciaDoRimD->setChecked(false);

    // Read after the exclusion above, so that the two are not both true. Read earlier, they could
    // make both sides look absent and disable the whole panel.
    const bool semD = chbAusenciaDoRimD->isChecked(), semE = chbAusenciaDoRimE->isChecked();
    // The bilateral findings need both kidneys.
    for (QCheckBox *bilateral : {chbRinsMultiplosCistos, chbRinsMultiplosCalculos, chbRinsMicrocalculos})
        bilateral->setEnabled(!semD && !semE);
    // Disabling a check box leaves its tick in place, so the bilateral findings must also be
    // cleared. When both kidneys are back they are enabled again but stay unticked.
    if (semD || semE)
        for (QCheckBox *bilateral : {chbRinsMultiplosCistos, chbRinsMultiplosCalculos, chbRinsMicrocalculos})
            bilateral->setChecked(false);

    // Updates one side. An absent kidney has its controls disabled and its side lists moved to the
    // other kidney; a present one has its controls enabled, and the lists are reset if the other
    // is present too.
    const auto lado = [this](bool ausente, bool outroAusente, const QStringList &controles, QCheckBox *inacessivel, QCheckBox *segmentares,
                             QComboBox *hidronefrose, QCheckBox *ureteral, bool direito) {
        if (ausente) {
            for (const QString &c : controles)
                form().controle<QWidget>(c)->setEnabled(false);
            // setChecked works on a disabled box as well, so the order with the loop above does
            // not matter. Clearing these ticks keeps the absent side from counting as inaccessible
            // in the ratio check below.
            for (QCheckBox *c : {inacessivel, segmentares})
                c->setChecked(false);
            // Same layout as in dopplerDoRim: 0 to 2 on the right, 3 to 5 on the left.
            for (int a = 0; a < 3; ++a)
                chbCitarSegmentar[(direito ? 0 : 3) + a]->setChecked(false);
            hidronefrose->setEnabled(false);
            // findText gives the position of "ausente" in kDilatacoes, so the list may be
            // reordered freely as long as that text remains.
            hidronefrose->setCurrentIndex(hidronefrose->findText(QStringLiteral("ausente")));
            // Disabled here as well as by the list's own rule, because a list that already showed
            // "ausente" does not change and sends no change signal.
            ureteral->setEnabled(false);
            for (const ListaDeLado &l : Listas_de_Lado()) {
                auto *lista = form().controle<QComboBox>(QLatin1String(l.lista));
                // The table's texts contain accents, such as "à esquerda", and are read as UTF-8;
                // the control names are plain ASCII, for which QLatin1String is enough.
                lista->setCurrentIndex(lista->findText(QString::fromUtf8(direito ? l.semRimDireito : l.semRimEsquerdo)));
                lista->setEnabled(false);
            }
            return;
        }
        for (const QString &c : controles)
            form().controle<QWidget>(c)->setEnabled(true);
        hidronefrose->setEnabled(true);
        ureteral->setEnabled(true);
        // The other side's call chooses the text of the side lists and disables them. Going on
        // from here would undo that when the absent kidney is the one handled first.
        if (outroAusente)
            return;
        for (const ListaDeLado &l : Listas_de_Lado()) {
            auto *lista = form().controle<QComboBox>(QLatin1String(l.lista));
            // With both kidneys present the lists go back to their initial text, so a side chosen
            // earlier is not kept: a cyst set to "rim direito" returns to "rim esquerdo".
            lista->setCurrentIndex(lista->findText(QString::fromUtf8(l.inicial)));
            // The same condition the findings' own rules apply: with both kidneys present, a side
            // list is enabled just when its finding is ticked.
            lista->setEnabled(form().controle<QCheckBox>(QLatin1String(l.achado))->isChecked());
        }
    };
    // The right side runs first, then the left. If the right is absent, this call sets the lists
    // to the left kidney and the next one stops before touching them; if the left is absent, this
    // call stops early and the next one sets them.
    lado(semD, semE, m_controlesDoLado[0], chbARenalDirInacessivel, chbCitarAaSegmentaresDir, cbHidronefroseDir, chbDilatacaoUreteralDir, true);
    lado(semE, semD, m_controlesDoLado[1], chbARenalEsqInacessivel, chbCitarAaSegmentaresEsq, cbHidronefroseEsq, chbDilatacaoUreteralEsq, false);
    // Must come last, since it reads the inaccessible boxes that the two calls above may have
    // cleared.
    Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal();
}

// Decides whether the ratio between renal-artery and aortic velocities can be cited. It runs when
// an inaccessible box or an absent kidney changes.
void TAbdomeRins::Ativar_Desativar_checkboxes_RelacaoVPSAortaXartRenal()
{
    // A side is lost when its artery is inaccessible or its kidney absent, and the ratio needs at
    // least one side left. Right kidney absent with the left artery inaccessible rules it out; the
    // left artery inaccessible alone does not. Both kidneys absent is not tested because the two
    // boxes exclude each other.
    const bool direitaInacessivel = chbARenalDirInacessivel->isChecked(), esquerdaInacessivel = chbARenalEsqInacessivel->isChecked();
    // No renal artery left to measure.
    const bool nenhuma = (direitaInacessivel && esquerdaInacessivel) || (chbAusenciaDoRimD->isChecked() && esquerdaInacessivel)
        || (chbAusenciaDoRimE->isChecked() && direitaInacessivel);
    chbCitarRelacaoVPSAARenaisVPSAorta->setEnabled(!nenhuma);
    // A disabled box would keep its tick, so it is cleared too. Its own rule returns at once on
    // unticking, so the form's subtype does not change back.
    if (nenhuma)
        chbCitarRelacaoVPSAARenaisVPSAorta->setChecked(false);
}
