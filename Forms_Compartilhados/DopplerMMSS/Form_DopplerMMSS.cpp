/*
 * Builds the upper-limb Doppler form, two mirrored columns of venous, arterial and thoracic-outlet
 * findings plus a fistula panel, and keeps it in step with the chosen side and subtype. While the
 * side helper is being created, construirLado binds each limb's controls to its Membro and queues
 * that limb's rules in m_regras; adicionarRegras registers them once all controls exist. A new
 * side resets the findings and lays the form out again, whereas a new subtype only lays it out.
 * These paths meet in Reposiciona_Formularios, which decides what is visible and which outlet
 * choices are allowed.
 */
#include "Form_DopplerMMSS.h"

#include "ConfigDopplerMMSS.h"
#include "ConfigDopplerMMSS_Secao.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/LadosDoFormulario.h"
#include "Moldura/TabelaDeControles.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Linhas;

namespace {

// Items are separated by "|". The wording matters beyond display: the rule on cbTipoDeFAV looks
// for "prótese" in the chosen text to name the velocity box.
const QString kTiposDeFAV =
    QStringLiteral("autóloga|autóloga radiocefálica|autóloga braquiocefálica|autóloga com transposição braquiobasílica|autóloga basílico-ulnar|"
                   "com prótese|com prótese em alça|com prótese reta");

// These arrays come in pairs with one index: an unaccented piece for the object name and the
// caption shown. The name pieces also build the rules' triggers and targets, so changing one
// renames the control everywhere.
const char *const kVeiasProfundas[] = {"Subclavia", "Axilar", "Braquiais", "Radiais", "Ulnares"};
const char *const kNomesDasVeiasProfundas[] = {"subclávia", "axilar", "braquiais", "radiais", "ulnares"};
const char *const kArterias[] = {"Subclavia", "Axilar", "Braquial", "Radial", "Ulnar"};
const char *const kNomesDasArterias[] = {"subclávia", "axilar", "braquial", "radial", "ulnar"};
const char *const kTercos[] = {"Sup", "Med", "Inf"};
const char *const kNomesDosTercos[] = {"superior", "médio", "inferior"};
// Six sites from the upper arm down to the lower forearm, in the order of the calibre arrays of
// Membro.
const char *const kSitios[] = {"TercoSupBraco", "TercoMedBraco", "TercoInfBraco", "TercoSupAnteBraco", "TercoMedAnteBraco", "TercoInfAnteBraco"};
// clang-format off
const char *const kNomesDosSitios[] = {"terço superior do braço", "terço médio do braço", "terço inferior do braço",
                                       "terço superior do antebraço", "terço médio do antebraço", "terço inferior do antebraço"};
// clang-format on

// The thoracic-outlet choices: the right limb's name, the left limb's, the caption.
struct Desfiladeiro {
    // Both names are written out in full: two of the right ones spell "SuBclavia" where the left
    // ones have "Subclavia", so a stem plus a side letter would not produce them. The position in
    // the table is the index used by Membro::desfiladeiro and by the allowed choices in
    // Reposiciona_Formularios.
    const char *direito, *esquerdo, *legenda;
};
// clang-format off
const Desfiladeiro kDesfiladeiro[] = {
    {.direito = "rbSindDesfiladeiroNaoCitarD", .esquerdo = "rbSindDesfiladeiroNaoCitarE", .legenda = "não citar"},
    {.direito = "rbSindDesfiladeiroArtVenSuBclaviaAxilarD", .esquerdo = "rbSindDesfiladeiroArtVenSubclaviaAxilarE",
     .legenda = "sinais de compressão arterial e venosa (vasos subclávios e axilares)"},
    {.direito = "rbSindDesfiladeiroArtVenSuBclaviaD", .esquerdo = "rbSindDesfiladeiroArtVenSubclaviaE",
     .legenda = "sinais de compressão arterial e venosa (vasos subclávios)"},
    {.direito = "rbSindDesfiladeiroArtSubclaviaAxilarD", .esquerdo = "rbSindDesfiladeiroArtSubclaviaAxilarE",
     .legenda = "sinais de compressão arterial (a. subclávia e axilar)"},
    {.direito = "rbSindDesfiladeiroArtSubclaviaD", .esquerdo = "rbSindDesfiladeiroArtSubclaviaE",
     .legenda = "sinais de compressão arterial (a. subclávia)"},
    {.direito = "rbSindDesfiladeiroVenSubclaviaAxilarD", .esquerdo = "rbSindDesfiladeiroVenSubclaviaAxilarE",
     .legenda = "sinais de compressão venosa (v. subclávia e axilar)"},
    {.direito = "rbSindDesfiladeiroVenSubclaviaD", .esquerdo = "rbSindDesfiladeiroVenSubclaviaE",
     .legenda = "sinais de compressão venosa (v. subclávia)"},
    {.direito = "rbSindDesfiladeiroAusenteD", .esquerdo = "rbSindDesfiladeiroAusenteE", .legenda = "ausente"},
};
// clang-format on

QString nomeDoDesfiladeiro(int i, Lado lado)
{
    return QString::fromLatin1(lado == Lado::Direito ? kDesfiladeiro[i].direito : kDesfiladeiro[i].esquerdo);
}

// The captions hold accents, so they are decoded as UTF-8; the object names of the outlet table
// are plain ASCII and go through Latin-1.
QString u(const char *t)
{
    return QString::fromUtf8(t);
}

// Width of every group in a column. Other widths derive from it: 473 / 2 - 14 = 222 for each of
// two boxes on a line, and 473 - 20 = 453 for a vein's group of measures.
constexpr int kLarguraDaColuna = 473;

// Gathers the fixed traits of this exam for the base class, as a function so that it can be called
// in the constructor's initializer list.
TFormularioDeExame::Descricao descricaoDoMMSS()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormDopplerMMSS");
    d.codigoDoExame = QStringLiteral("DMMSS");
    d.inalteradoHabilitaDescricao = true;
    // Goes together with ajustarExcecoesDeUnidade, which gives the calibres decimals in
    // centimetres and in millimetres alike.
    d.decimaisNasDuasUnidades = true;
    d.teclaSoltaNosCampos = false;
    d.suspenderReLayoutNosPaineis = true;
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

// The order of the steps counts: the helper builds the columns, then the fistula panel, then each
// column is arranged, and only then are the rules registered, because they refer to controls of
// both limbs and of the fistula. The first layout comes last.
TFormDopplerMMSS::TFormDopplerMMSS(QWidget *parent)
    : TFormularioDeExame(descricaoDoMMSS(), parent)
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbDopplerMSD");
    l.radioEsquerdo = QStringLiteral("rbDopplerMSE");
    l.radioBilateral = QStringLiteral("rbDopplerMMSS");
    l.grupoDireito = QStringLiteral("cpgVenosoD");
    l.grupoEsquerdo = QStringLiteral("cpgVenosoE");
    l.tituloDireito = QStringLiteral("MEMBRO SUPERIOR DIREITO:");
    l.tituloEsquerdo = QStringLiteral("MEMBRO SUPERIOR ESQUERDO:");
    // The header group of the right limb carries the letter E and that of the left the letter D,
    // so here the final letter does not tell the side.
    l.grupoDoTituloDireito = QStringLiteral("cpgTituloE");
    l.grupoDoTituloEsquerdo = QStringLiteral("cpgTituloD");
    // Called while the helper is still being constructed, when m_lados is not yet assigned.
    // construirLado therefore must not use m_lados, and the limb's header is bound later, in
    // arrumarColuna.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    l.antesDoLado = [this](QWidget *faixa) { return construirSubtipo(faixa); };
    m_lados = new TLadosDoFormulario(*this, l);
    rbDopplerMSD = m_lados->rbDireito;
    rbDopplerMSE = m_lados->rbEsquerdo;
    rbDopplerMMSS = m_lados->rbBilateral;
    construirFAV();
    arrumarColuna(Lado::Direito);
    arrumarColuna(Lado::Esquerdo);
    adicionarRegras();
    FormCreate();
    Reposiciona_Formularios();
}

const QStringList &TFormDopplerMMSS::Paragrafos_do_Laudo()
{
    // Split once, at the first call, and kept for the rest of the program; it holds the default
    // order, not the user's.
    static const QStringList nomes = Ordem_Padrao_dos_Paragrafos_DopplerMMSS().split(QLatin1Char('*'));
    return nomes;
}

// The positions are part of the contract: arterial tests 0 and 2, venoso tests 1 and 2, and
// construirSubtipo starts the form at 1. Reordering the list means changing all three.
const QStringList &TFormDopplerMMSS::Subtipos()
{
    static const QStringList s = {QStringLiteral("Doppler arterial"), QStringLiteral("Doppler venoso"), QStringLiteral("Doppler arterial e venoso")};
    return s;
}

// The combined subtype satisfies both this and venoso, so the two are not opposites.
bool TFormDopplerMMSS::arterial() const
{
    return cbSubtipoDeExame->currentText() == Subtipos().at(0) || cbSubtipoDeExame->currentText() == Subtipos().at(2);
}

bool TFormDopplerMMSS::venoso() const
{
    return cbSubtipoDeExame->currentText() == Subtipos().at(1) || cbSubtipoDeExame->currentText() == Subtipos().at(2);
}

// Both limbs is the answer whenever neither one-limb button is ticked.
TFormDopplerMMSS::LadoDoExame TFormDopplerMMSS::ladoDoExame() const
{
    if (rbDopplerMSD->isChecked())
        return LadoDoExame::Direito;
    if (rbDopplerMSE->isChecked())
        return LadoDoExame::Esquerdo;
    return LadoDoExame::Bilateral;
}

// ---- Layout --------------------------------------------------------------------------------------------

QWidget *TFormDopplerMMSS::construirSubtipo(QWidget *faixa)
{
    auto *grupo = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroup1"), faixa);
    TCategoryPanel *p = grupo->adicionarPainel(QStringLiteral("CategoryPanel1"), QStringLiteral("Subtipo de exame"), 60);
    registrarPainelFixo(p);
    grupo->setFixedWidth(kLarguraDaColuna);
    // The item texts come from Subtipos itself, so the comparisons in arterial and venoso match
    // what the list shows.
    TConstrutorDeSecao(*this, p->corpo())
        .construir({espaco(10), listaFixa(VELMORA_CONTROLE(cbSubtipoDeExame), Subtipos().join(QLatin1Char('|')), 220).itemInicial(Subtipos().at(1))});
    return grupo;
}

// Makes a heading out of a panel: it is collapsed to its caption and disabled so that it cannot be
// opened. The height is adjusted after collapsing, for the group to shrink to that caption.
TCategoryPanelGroup *TFormDopplerMMSS::tituloFixo(const QString &nome, const QString &titulo, QWidget *pai)
{
    auto *g = new TCategoryPanelGroup(nome, pai);
    TCategoryPanel *p = g->adicionarPainel(nome + QStringLiteral("_Painel"), titulo, TCategoryPanel::kAlturaRecolhida);
    p->setCollapsed(true);
    p->setEnabled(false);
    g->ajustarAltura();
    return g;
}

// Apart from "presença de fístula", every control here starts disabled, matching that box's
// unticked start. chbFAVHClick opens the lists and boxes, and each box then opens its own field
// and unit.
void TFormDopplerMMSS::construirFAV()
{
    cpgFAV = new TCategoryPanelGroup(QStringLiteral("cpgFAV"), faixaDoTopo());
    faixaDoTopo()->layout()->addWidget(cpgFAV);
    cpFAV = painelDeLinhas(*cpgFAV, QStringLiteral("cpFAV"), QStringLiteral("Avaliação de FAV para Hemodiálise"),
                           {caixa(VELMORA_CONTROLE(chbFAVH), "presença de fístula"),
                            listaFixa(VELMORA_CONTROLE(cbTipoDeFAV), kTiposDeFAV, 260).desabilitada(),
                            listaFixa(VELMORA_CONTROLE(cbLocalDaFAV), "no punho|no antebraço|na fossa cubital|no braço", 130).desabilitada(),
                            listaFixa(VELMORA_CONTROLE(cbLadoDaFAV), "à direita|à esquerda", 95).desabilitada(),
                            linha(),
                            caixa(VELMORA_CONTROLE(chbCalibreFAV), "com calibre de").desabilitada(),
                            comprimento(VELMORA_CONTROLE(nudCalibreFAV), 0.5).limites(0, 100).desabilitada(),
                            unidade("lblUnidadeCalibreFAV").desabilitada(),
                            espaco(12),
                            caixa(VELMORA_CONTROLE(chbFluxoFAV), "fluxo de").desabilitada(),
                            numerico(VELMORA_CONTROLE(nudFluxoFAV), "500", 0).limites(1, 1000).foraDaTrocaDeUnidade().desabilitada(),
                            rotulo("ml/min", "lblUnidadeFluxoFAV").desabilitada(),
                            linha(),
                            caixa(VELMORA_CONTROLE(chbVelocidadeNaFAV), "Veloc. na anastomose:").com(170).desabilitada(),
                            numerico(VELMORA_CONTROLE(nudVelocidadeNaFAV), "100", 0).limites(1, 1000).foraDaTrocaDeUnidade().desabilitada(),
                            rotulo("cm/s", "lblUnidadeVelocidadeNaFAV").desabilitada(),
                            espaco(12),
                            caixa(VELMORA_CONTROLE(chbVelocidadeNaArteria), "Veloc. na artéria aferente:").desabilitada(),
                            numerico(VELMORA_CONTROLE(nudVelocidadeNaArteria), "100", 0).limites(1, 1000).foraDaTrocaDeUnidade().desabilitada(),
                            rotulo("cm/s", "lblUnidadeVelocidadeNaArteria").desabilitada(),
                            linha(),
                            caixa(VELMORA_CONTROLE(chbVelocidadeNaVeia), "Veloc. na veia eferente:").com(170).desabilitada(),
                            numerico(VELMORA_CONTROLE(nudVelocidadeNaVeia), "50", 0).limites(1, 1000).foraDaTrocaDeUnidade().desabilitada(),
                            rotulo("cm/s", "lblUnidadeVelocidadeNaVeia").desabilitada()});
    // The unit switch leaves the flow and the velocities as typed: they are never converted.
    cpgFAV->ajustarAltura();
    // The fistula's fields have no change handler: edited, they stay red.
    for (TCampoNumerico *c : {nudCalibreFAV, nudFluxoFAV, nudVelocidadeNaFAV, nudVelocidadeNaArteria, nudVelocidadeNaVeia})
        semTrocaDeCor(c);
}

// Creates all controls of one limb, venous, arterial and outlet, and stores their pointers in that
// limb's Membro. Every object name ends in the side's letter, which keeps the two limbs apart for
// the rules that find controls by name.
void TFormDopplerMMSS::construirLado(TCategoryPanelGroup &g, Lado lado)
{
    using V = VinculoDeControle;
    const QString S = letraDoLado(lado);
    Membro &m = lado == Lado::Direito ? direito : esquerdo;
    // Rules are only collected here. The form hands them to the interlocks later, in
    // adicionarRegrasDoLado.
    QList<RegraDeInterlock> &regras = m_regras[lado == Lado::Direito ? 0 : 1];
    // Kept apart so that these rules can be placed after the arterial ones, although their boxes
    // are built first.
    QList<RegraDeInterlock> regrasDosCalibres;
    // Venous group: deep thrombi, thrombophlebitis, superficial calibres.
    TabelaDeControles trombos;
    // Binds the pointer and names the control in one step: index 1 with the letter "D" gives
    // "chbTromboAxilarD" with the caption "axilar".
    for (size_t i = 0; i < 5; ++i)
        trombos.push_back(caixa(V::chamado(m.trombo[i], "chbTrombo" + u(kVeiasProfundas[i]) + S), u(kNomesDasVeiasProfundas[i])));
    painelDeLinhas(g, "gbVenosoTromboseProfunda" + S, QStringLiteral("Veias profundas com trombo"), trombos);

    // One line per third, the basílica beside the cefálica, so that every caption is whole.
    TabelaDeControles flebite;
    for (size_t t = 0; t < 3; ++t) {
        if (t > 0)
            flebite.push_back(linha());
        for (const char *veia : {"Basilica", "Cefalica"}) {
            const bool basilica = QLatin1String(veia) == QLatin1String("Basilica");
            const QString nome = basilica ? QStringLiteral("basílica") : QStringLiteral("cefálica");
            // A reference to the slot in the Membro, not a copy of the pointer: the control table
            // writes the new box's address through it.
            QCheckBox *&caixaDoTerco = (basilica ? m.tromboflebiteBasilica : m.tromboflebiteCefalica)[t];
            // At 222 each, the basilic and cephalic boxes of a third share one line of the column.
            flebite.push_back(caixa(V::chamado(caixaDoTerco, "chbTromboflebite" + u(veia) + "Terco" + u(kTercos[t]) + S),
                                    nome + " (terço " + u(kNomesDosTercos[t]) + ")")
                                  .com(kLarguraDaColuna / 2 - 14));
        }
    }
    painelDeLinhas(g, "gbVenosoTromboflebite" + S, QStringLiteral("Veias superficiais com tromboflebite "), flebite);

    // The two veins one under the other: a site's caption, field and unit need the column's width.
    // A site's field and unit follow its box.
    TabelaDeControles medidas;
    for (const char *veia : {"Basilica", "Cefalica"}) {
        const bool basilica = QLatin1String(veia) == QLatin1String("Basilica");
        if (!basilica)
            medidas.push_back(linha());
        // Opens a nested group for one vein; the matching fim after the six sites closes it, and
        // the two must stay paired.
        medidas.push_back(Linhas::grupo("gb" + u(veia) + "Medidas" + S, basilica ? QStringLiteral("BASÍLICA") : QStringLiteral("CEFÁLICA"))
                              .com(kLarguraDaColuna - 20));
        for (size_t s = 0; s < 6; ++s) {
            if (s > 0)
                medidas.push_back(linha());
            const QString sitio = u(veia) + u(kSitios[s]) + S;
            medidas.push_back(
                caixa(V::chamado((basilica ? m.citarCalibreBasilica : m.citarCalibreCefalica)[s], "chbCitarCalibre" + sitio), u(kNomesDosSitios[s]))
                    .com(220));
            // Starts disabled because its box starts unticked; from then on the rule appended
            // below ties field and unit to the box.
            medidas.push_back(comprimento(V::chamado((basilica ? m.calibreBasilica : m.calibreCefalica)[s], "nudCalibre" + sitio), 0.3)
                                  .limites(0, 100)
                                  .desabilitada());
            medidas.push_back(unidade("lblUnidadeCalibre" + sitio).desabilitada());
            // clang-format off
            regrasDosCalibres.append({.nome = "chbCitarCalibre" + sitio + "Click", .gatilho = "chbCitarCalibre" + sitio,
                                      .habilita = {"nudCalibre" + sitio, "lblUnidadeCalibre" + sitio}});
            // clang-format on
        }
        medidas.push_back(fim());
    }
    painelDeLinhas(g, "gbVenosoMedidasSuperf" + S, QStringLiteral("Veias superficiais (medidas)"), medidas);
    g.ajustarAltura();

    QWidget *coluna = this->coluna(lado);
    auto *pilha = static_cast<QVBoxLayout *>(coluna->layout());
    auto *tituloVenoso = tituloFixo("cpgTituloVenoso" + S, QStringLiteral("VENOSO:"), coluna);
    pilha->addWidget(tituloVenoso); // moved before the venous group once the column is complete
    auto *tituloArterial = tituloFixo("cpgTituloArterial" + S, QStringLiteral("ARTERIAL:"), coluna);
    pilha->addWidget(tituloArterial);

    auto *arterial = new TCategoryPanelGroup("cpgArterial" + S, coluna);
    pilha->addWidget(arterial);
    // The arterial and outlet groups are created here and must be registered as sections here,
    // while the venous group g arrives from the side helper.
    registrarSecao(arterial);
    painelDeLinhas(
        *arterial, "cpAteromatoseDifusa" + S, QStringLiteral("Ateromatose difusa"),
        {caixa(V::chamado(m.ateromatoseDifusa, "chbAteromatoseDifusa" + S), "Placas calcificadas distribuídas em todos os segmentos avaliados")});
    // caixas refers to the arrays inside the Membro, so one loop can build the three panels and
    // still fill the limb's own pointers.
    struct Familia {
        const char *painel, *titulo, *caixa;
        std::array<QCheckBox *, 5> &caixas;
    };
    // clang-format off
    const Familia familias[] = {{.painel = "cpArtEstenoseAcimaDe50", .titulo = "Artérias com estenose > 50%", .caixa = "chbDopplerArterialEstenose",
                                 .caixas = m.estenose},
                                {.painel = "cpArtFluxoPosEstenotico", .titulo = "Artérias com fluxo de padrão pós-estenótico ",
                                 .caixa = "chbDopplerArterialPosEstenose",
                                 .caixas = m.posEstenose},
                                {.painel = "cpArtSemFluxo", .titulo = "Artérias sem fluxo detectável", .caixa = "chbDopplerArterialOclusao",
                                 .caixas = m.oclusao}};
    // clang-format on
    for (const Familia &f : familias) {
        TabelaDeControles t;
        for (size_t a = 0; a < 5; ++a)
            t.push_back(caixa(V::chamado(f.caixas[a], u(f.caixa) + u(kArterias[a]) + S), u(kNomesDasArterias[a])));
        painelDeLinhas(*arterial, u(f.painel) + S, u(f.titulo), t);
    }
    // One artery of one limb holds one finding at most.
    for (const char *a : kArterias) {
        // Three rules per artery, each clearing the other two boxes. Ticking the occlusion of the
        // axillary, for example, unticks its stenosis and its post-stenotic flow; other arteries
        // are untouched. Unticking has no effect on the others, since only the branch for a ticked
        // box is given.
        const QString estenose = "chbDopplerArterialEstenose" + u(a) + S;
        const QString pos = "chbDopplerArterialPosEstenose" + u(a) + S;
        const QString oclusao = "chbDopplerArterialOclusao" + u(a) + S;
        regras.append({.nome = estenose + "Click", .gatilho = estenose, .seVerdadeira = {.desmarca = {pos, oclusao}}});
        regras.append({.nome = pos + "Click", .gatilho = pos, .seVerdadeira = {.desmarca = {estenose, oclusao}}});
        regras.append({.nome = oclusao + "Click", .gatilho = oclusao, .seVerdadeira = {.desmarca = {pos, estenose}}});
    }
    regras += regrasDosCalibres;
    arterial->ajustarAltura();

    auto *desfiladeiro = new TCategoryPanelGroup("cpgDesfiladeiro" + S, coluna);
    pilha->addWidget(desfiladeiro);
    registrarSecao(desfiladeiro);
    TabelaDeControles escolhas;
    // The 8 must equal the length of kDesfiladeiro and of the allowed choices in
    // Reposiciona_Formularios. The first choice, "não citar", starts ticked, so the group always
    // begins with an answer.
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            escolhas.push_back(linha());
        LinhaDeControle r = radio(V::chamado(m.desfiladeiro[size_t(i)], nomeDoDesfiladeiro(i, lado)), u(kDesfiladeiro[i].legenda));
        escolhas.push_back(i == 0 ? r.marcada() : r);
    }
    painelDeLinhas(*desfiladeiro, lado == Lado::Direito ? QStringLiteral("CategoryPanel7") : QStringLiteral("CategoryPanel8"),
                   QStringLiteral("SÍNDROME DO DESFILADEIRO TORÁCICO:"), escolhas);
    desfiladeiro->ajustarAltura();

    // Kept for arrumarColuna and Reposiciona_Formularios, which order the groups, set their widths
    // and show or hide them.
    m.tituloVenoso = tituloVenoso;
    m.venoso = &g;
    m.tituloArterial = tituloArterial;
    m.arterialGrupo = arterial;
    m.desfiladeiroGrupo = desfiladeiro;
}

// Finishes a column once the helper is complete: only now can the limb's header be fetched from
// m_lados.
void TFormDopplerMMSS::arrumarColuna(Lado lado)
{
    Membro &m = lado == Lado::Direito ? direito : esquerdo;
    m.titulo = m_lados->titulo(lado);

    // Column order: header, venous title and group, arterial title and group, thoracic outlet.
    auto *pilha = static_cast<QVBoxLayout *>(coluna(lado)->layout());
    // removeWidget takes the title out of the layout without deleting it. The venous group's
    // position is looked up afterwards, so the title lands directly above it.
    pilha->removeWidget(m.tituloVenoso);
    pilha->insertWidget(pilha->indexOf(m.venoso), m.tituloVenoso);
    for (QWidget *w :
         {static_cast<QWidget *>(m.titulo), static_cast<QWidget *>(m.tituloVenoso), static_cast<QWidget *>(m.venoso),
          static_cast<QWidget *>(m.tituloArterial), static_cast<QWidget *>(m.arterialGrupo), static_cast<QWidget *>(m.desfiladeiroGrupo)})
        w->setFixedWidth(kLarguraDaColuna);
}

// ---- Interlocks -------------------------------------------------------------------------------------------

void TFormDopplerMMSS::adicionarRegras()
{
    // Both limbs' controls must already exist, because a limb's atheromatosis rule holds the other
    // limb's box too.
    adicionarRegrasDoLado(Lado::Direito);
    adicionarRegrasDoLado(Lado::Esquerdo);

    // The subtype only re-lays out: findings entered under another subtype stay, hidden.
    interlocks().registrar(QStringLiteral("cbSubtipoDeExameChange"), QStringLiteral("cbSubtipoDeExame"), [this] { Reposiciona_Formularios(); });
    // A side clears the findings (the subtype stays) and re-lays out.
    for (QRadioButton *rb : {rbDopplerMSD, rbDopplerMSE, rbDopplerMMSS}) {
        // Registered without a trigger name and run from the connection below, which answers only
        // the button being ticked. Going from right to left toggles two buttons, yet the findings
        // are cleared once.
        const QString nome = rb->objectName() + QStringLiteral("Click");
        interlocks().registrar(nome, QString(), [this, rb] {
            // The second test keeps a reset in progress from starting another one.
            if (rb->isChecked() && !reiniciando()) {
                Reseta_Formulario(false);
                Reposiciona_Formularios();
            }
        });
        connect(rb, &QRadioButton::toggled, this, [this, nome](bool marcado) {
            if (marcado)
                Executa_Protegido([this, nome] { interlocks().executar(nome); });
        });
    }

    // The fistula: its details follow "presença de fístula", each value its own box.
    using C = RegraDeInterlock::Condicao;
    // clang-format off
    interlocks().adicionar({
        {.nome = "chbCalibreFAVClick", .gatilho = "chbCalibreFAV", .condicao = C::MarcadaEHabilitada, .habilita = {"nudCalibreFAV", "lblUnidadeCalibreFAV"}},
        {.nome = "chbFluxoFAVClick", .gatilho = "chbFluxoFAV", .condicao = C::MarcadaEHabilitada, .habilita = {"nudFluxoFAV", "lblUnidadeFluxoFAV"}},
        {.nome = "chbVelocidadeNaFAVClick", .gatilho = "chbVelocidadeNaFAV", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudVelocidadeNaFAV", "lblUnidadeVelocidadeNaFAV"}},
        {.nome = "chbVelocidadeNaArteriaClick", .gatilho = "chbVelocidadeNaArteria", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudVelocidadeNaArteria", "lblUnidadeVelocidadeNaArteria"}},
        {.nome = "chbVelocidadeNaVeiaClick", .gatilho = "chbVelocidadeNaVeia", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudVelocidadeNaVeia", "lblUnidadeVelocidadeNaVeia"}},
    });
    // clang-format on
    interlocks().registrar(QStringLiteral("chbFAVHClick"), QStringLiteral("chbFAVH"), [this] { chbFAVHClick(); });
    interlocks().registrar(QStringLiteral("cbTipoDeFAVChange"), QStringLiteral("cbTipoDeFAV"), [this] {
        const QString tipo = cbTipoDeFAV->currentText();
        // Tests the item's text, not its index: "com prótese reta" changes the caption to "Veloc.
        // na prótese:", while "autóloga radiocefálica" keeps the anastomosis.
        const bool protese = tipo.contains(QStringLiteral("prótese")) || tipo.contains(QStringLiteral("enxerto"));
        chbVelocidadeNaFAV->setText(protese ? QStringLiteral("Veloc. na prótese:") : QStringLiteral("Veloc. na anastomose:"));
    });
}

// Opens or closes the fistula's details with its main box. Disabling a detail box leaves its tick
// in place, so its field is closed by rerunning the rule rather than by unticking.
void TFormDopplerMMSS::chbFAVHClick()
{
    const bool fav = chbFAVH->isChecked();
    cbLocalDaFAV->setEnabled(fav);
    cbTipoDeFAV->setEnabled(fav);
    // The side can be chosen only when both limbs are examined. In a one-limb exam the list is
    // locked and set from the exam's side, index 0 "à direita" or 1 "à esquerda"; in a bilateral
    // one the current choice is kept.
    cbLadoDaFAV->setEnabled(fav && rbDopplerMMSS->isChecked());
    if (rbDopplerMSD->isChecked())
        cbLadoDaFAV->setCurrentIndex(0);
    else if (rbDopplerMSE->isChecked())
        cbLadoDaFAV->setCurrentIndex(1);
    // Has to precede the rules below, whose condition asks for a box that is both ticked and
    // enabled.
    for (QCheckBox *c : {chbCalibreFAV, chbVelocidadeNaVeia, chbVelocidadeNaArteria, chbVelocidadeNaFAV, chbFluxoFAV})
        c->setEnabled(fav);
    // A change of the enabled state is no click, so each box's rule is run by name to bring its
    // field and unit in line.
    for (const char *regra :
         {"chbCalibreFAVClick", "chbFluxoFAVClick", "chbVelocidadeNaFAVClick", "chbVelocidadeNaArteriaClick", "chbVelocidadeNaVeiaClick"})
        interlocks().executar(QLatin1String(regra));
}

void TFormDopplerMMSS::adicionarRegrasDoLado(Lado lado)
{
    interlocks().adicionar(m_regras[lado == Lado::Direito ? 0 : 1]);
    // Diffuse atheromatosis is one finding of both limbs.
    QCheckBox *este = membro(lado).ateromatoseDifusa;
    // Each limb's box gets a rule that copies its state to the other, in both directions, so the
    // pair stays equal even while one column is hidden.
    QCheckBox *doOutro = membro(lado == Lado::Direito ? Lado::Esquerdo : Lado::Direito).ateromatoseDifusa;
    interlocks().registrar(este->objectName() + QStringLiteral("Click"), este->objectName(), [este, doOutro] {
        // Ends the echo: should the other box's rule run in turn, it finds both states equal and
        // does nothing.
        if (doOutro->isChecked() != este->isChecked())
            marcar(doOutro, este->isChecked());
    });
}

// ---- Layout by subtype and side -------------------------------------------------------------------------------

void TFormDopplerMMSS::reLayoutDosPaineis()
{
    // The base layout is called again here because Reposiciona_Formularios may return early
    // without reaching its own call.
    Reposiciona_Formularios();
    TFormularioDeExame::reLayoutDosPaineis();
}

// Applies side and subtype to the visible groups. With the right limb and the arterial subtype,
// the right column shows its header, the arterial title and group and the outlet group; its venous
// part and the whole left column are hidden.
void TFormDopplerMMSS::Reposiciona_Formularios()
{
    // Does nothing until the side helper is assigned, nor while layout is suspended.
    if (!m_lados || reLayoutSuspenso())
        return;
    const bool a = arterial();
    const bool v = venoso();
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const Membro &m = membro(lado);
        const bool mostrado = lado == Lado::Direito ? m_lados->direito() : m_lados->esquerdo();
        m.titulo->setVisible(mostrado);
        m.tituloVenoso->setVisible(mostrado && v);
        m.venoso->setVisible(mostrado && v);
        m.tituloArterial->setVisible(mostrado && a);
        m.arterialGrupo->setVisible(mostrado && a);
        // The outlet group depends on the side alone; the subtype limits its choices below instead
        // of hiding it.
        m.desfiladeiroGrupo->setVisible(mostrado);
        m.venoso->ajustarAltura();
        m.arterialGrupo->ajustarAltura();
        m.desfiladeiroGrupo->ajustarAltura();
        // The choices the subtype allows; a choice that goes away hands its place to "não citar".
        const bool permitidas[8] = {true, a && v, a && v, a, a, v, v, true};
        // The flags follow the order of kDesfiladeiro. For a venous exam a is false and v is true,
        // which leaves 0, 5, 6 and 7: "não citar", the two venous choices and "ausente".
        for (int i = 0; i < 8; ++i) {
            m.desfiladeiro[i]->setEnabled(permitidas[i]);
            // Disabling a button does not untick it, so a choice no longer allowed would otherwise
            // remain selected.
            if (!permitidas[i] && m.desfiladeiro[i]->isChecked())
                m.desfiladeiro[0]->setChecked(true);
        }
    }
    cpgFAV->ajustarAltura();
    // Names the base version explicitly: the virtual call would enter this class's override, which
    // calls this method again without end.
    TFormularioDeExame::reLayoutDosPaineis();
}

// ---- Reset --------------------------------------------------------------------------------------------------

void TFormDopplerMMSS::Reseta_Formulario(bool tambemOSubtipo)
{
    // The side buttons are left out because clicking one leads here; restoring them would undo the
    // choice just made.
    QList<QWidget *> exceto = {rbDopplerMSD, rbDopplerMSE, rbDopplerMMSS};
    // A change of side passes false and so keeps the subtype, while a full reset restores it as
    // well.
    if (!tambemOSubtipo)
        exceto << cbSubtipoDeExame;
    restaurarControles(exceto);
    reiniciarFormulario();
}

// Sets what depends on the side after the controls have their initial values back. A left-limb
// exam selects index 1, "à esquerda"; a right-limb or bilateral one selects index 0, "à direita".
void TFormDopplerMMSS::reiniciarFormulario()
{
    // The fistula's side follows a one-limb exam.
    cbLadoDaFAV->setCurrentIndex(rbDopplerMSE->isChecked() ? 1 : 0);
    // The caption follows the fistula type only through that list's rule, so it is put back here
    // explicitly.
    chbVelocidadeNaFAV->setText(QStringLiteral("Veloc. na anastomose:"));
    Reposiciona_Formularios();
}

// ---- Unit --------------------------------------------------------------------------------------------------

void TFormDopplerMMSS::ajustarExcecoesDeUnidade(const QString &unidade)
{
    // The 25 calibres stay decimal in both units: two decimals in centimetres, one in millimetres.
    const bool cm = unidade == QLatin1String("cm");
    // A unit other than the two known ones leaves the fields as they are.
    if (!cm && unidade != QLatin1String("mm"))
        return;
    // One fistula calibre plus 2 limbs with 6 sites in 2 veins, 1 + 2 * 6 * 2 = 25. The loop runs
    // to the basilic array's size and uses the same index on the cephalic one, so both must have
    // equal length.
    QList<TCampoNumerico *> calibres = {nudCalibreFAV};
    for (const Membro *m : {&direito, &esquerdo})
        for (size_t s = 0; s < m->calibreBasilica.size(); ++s)
            calibres << m->calibreBasilica[s] << m->calibreCefalica[s];
    // The finest step is the same length in both units, as 0.01 cm equals 0.1 mm. The limits are 0
    // to 100 in either unit and are not converted.
    for (TCampoNumerico *c : calibres) {
        if (cm)
            c->definirDecimal(2, 0.01);
        else
            c->definirDecimal(1, 0.1);
        // Set again: a change of decimals rounds the limits.
        c->definirLimites(0, 100);
    }
}

// ---- Settings -----------------------------------------------------------------------------------------------

void TFormDopplerMMSS::Le_Configuracoes_do_Arquivo_INI()
{
    // The section is read first, since the paragraph separator passed to the form comes from the
    // values just loaded.
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesDopplerMMSS();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormDopplerMMSS::lblConfiguracoesClick()
{
    ConfigDopplerMMSSClick();
}

void TFormDopplerMMSS::ConfigDopplerMMSSClick()
{
    // The window is reached through a program-wide pointer, not a member of the form, so opening
    // it needs no data of a particular exam.
    Abre_Janela_de_Configuracoes(FormConfigDopplerMMSS);
}
