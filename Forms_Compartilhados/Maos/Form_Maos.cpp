/*
 * Builds the hand and fingers form, one column of panels per hand, with the rules that enable its
 * fields. For each side construirLado() describes the panels as tables, stores the controls in
 * m_maos and names them by stem, finger numeral and side letter. regrasDoLado() composes the same
 * names again to link a trigger with its fields, so a name changed in one must change in the
 * other. The rules are registered after both sides are built, and the settings choose the starting
 * state of pulleys and bones.
 */
#include "Form_Maos.h"

#include "ConfigMaos.h"
#include "ConfigMaos_Secao.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace Linhas;

// Starts null; ConfigMaosClick() hands this pointer to the routine that opens the window.
TFormConfigMaos *FormConfigMaos = nullptr;

namespace {

// Width of the measurement fields: a collection's three diameters and their captions fit a column.
constexpr int kCampo = 46;

// The numerals serve both as captions and as part of the control names, and index 0 is the thumb,
// on which the shorter lists below depend.
const char *const kDedos[] = {"I", "II", "III", "IV", "V"};

// The pulleys of a finger: the thumb has three, the others five.
QStringList poliasDoDedo(int dedo)
{
    // This makes 3 + 4 x 5 = 23 boxes per hand. The panel and the rules both take their names from
    // here, so they stay in step.
    return dedo == 0 ? QStringList{"A1", "A2", "A3"} : QStringList{"A1", "A2", "A3", "A4", "A5"};
}

// The name stems of a finger's phalanges (bones) or interphalangeal joints (effusion), with their
// captions: the thumb has no middle one. The distal joint's box is spelled with a small "d".
struct Parte {
    // The stem that comes before the finger numeral and the side letter in the control's name.
    const char *nome;
    // The caption, kept as UTF-8 and converted with fromUtf8() because of its accents.
    const char *texto;
};
QList<Parte> falanges(int dedo)
{
    // Two phalanges for the thumb and three for each other finger give 2 + 4 x 3 = 14 boxes per
    // hand, the metacarpals apart.
    if (dedo == 0)
        return {{.nome = "chbOsteofitosProx", .texto = "falange proximal"}, {.nome = "chbOsteofitosDist", .texto = "falange distal"}};
    // clang-format off
    return {{.nome = "chbOsteofitosProx", .texto = "falange proximal"}, {.nome = "chbOsteofitosMed", .texto = "falange média"},
            {.nome = "chbOsteofitosDist", .texto = "falange distal"}};
    // clang-format on
}
QList<Parte> articulacoes(int dedo)
{
    // Stems are case-sensitive in the names built from them, so the small "d" has to be the same
    // for the panel and the rules; both read it here.
    if (dedo == 0)
        return {{.nome = "chbDerrameProx", .texto = "proximal"}, {.nome = "chbDerramedist", .texto = "distal"}};
    return {
        {.nome = "chbDerrameProx", .texto = "proximal"}, {.nome = "chbDerrameMed", .texto = "média"}, {.nome = "chbDerramedist", .texto = "distal"}};
}

// The letter that ends a tenosynovitis box: the left flexors' end in "Eb".
QString letraDaTenossinovite(const char *grupo, Lado lado)
{
    // The left flexor box of the thumb is thus "chbFlexorIDedoEspessamentoSinovialEb". Panel and
    // rules both call this function, so the exception is kept in one place.
    return lado == Lado::Esquerdo && QLatin1String(grupo) == QLatin1String("Flexor") ? QStringLiteral("Eb") : letraDoLado(lado);
}

// One text with "|" between the items feeds the finger lists of the form and, split, Dedos().
const QString kItensDosDedos = QStringLiteral("I|II|III|IV|V");

TFormularioDeExame::Descricao descricaoDasMaos()
{
    // A free function because the description is needed in the constructor's initialiser, before
    // the form's own members exist.
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormMaos");
    d.codigoDoExame = QStringLiteral("MAOS");
    d.grade = GradeDoFormulario::DuasColunas;
    // Every finding panel folds on reset.
    d.paineisRecolhidosNoReset = true;
    return d;
}

} // namespace

const QStringList &TFormMaos::Paragrafos_do_Laudo()
{
    // Split at "*" on the first call and kept from then on. It comes from the default order, so a
    // changed order in the settings does not alter it.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USMaos().split(QLatin1Char('*'));
    return p;
}

const QStringList &TFormMaos::Dedos()
{
    static const QStringList d = kItensDosDedos.split(QLatin1Char('|'));
    return d;
}

TFormMaos::TFormMaos(QWidget *parent)
    : TFormularioDeExame(descricaoDasMaos(), parent)
{
    // These names and titles tell the side handler which radio button and which panel group belong
    // to each hand.
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbUSMaoDireita");
    l.radioEsquerdo = QStringLiteral("rbUSMaoEsquerda");
    l.radioBilateral = QStringLiteral("rbUSMaoBilateral");
    l.grupoDireito = QStringLiteral("AdvPanelGroup2");
    l.grupoEsquerdo = QStringLiteral("AdvPanelGroup1");
    l.tituloDireito = QStringLiteral("MÃO DIREITA:");
    l.tituloEsquerdo = QStringLiteral("MÃO ESQUERDA:");
    // The callback writes into m_maos and m_regras of this form, one call for each side.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    // The order matters: building the sides fills m_regras, adicionarRegras() passes those rules
    // on, and FormCreate() runs last, on a form that has its controls and rules.
    m_lados = new TLadosDoFormulario(*this, l);
    adicionarRegras();
    FormCreate();
}

// ---- Tables -----------------------------------------------------------------------------------------

void TFormMaos::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    using V = VinculoDeControle;
    const QString L = letraDoLado(lado);
    // Index 0 is the right hand and 1 the left, the same as in m_regras below.
    Mao &m = m_maos[lado == Lado::Direito ? 0 : 1];
    // Takes the pointer by reference so that the Mao or Dedo member receives the field. Measures
    // accept 0 to 100 and start disabled, until the box that owns them is checked.
    const auto medida = [&](TCampoNumerico *&campo, const QString &nome) {
        return comprimento(V::chamado(campo, nome), 1.0, kCampo).limites(0.0, 100.0).desabilitada();
    };
    const auto dedo = [](int i) { return QLatin1String(kDedos[i]); };

    // A tendon rupture per finger: the box, the gap and its unit.
    const auto roturas = [&](const QString &grupoDoTendao) {
        // One function serves both tendons; the flag picks the member to fill, while the group's
        // text goes into the names, as in "chbRoturaFlexorI" plus the side letter.
        const bool flexor = grupoDoTendao == QLatin1String("Flexor");
        TabelaDeControles t;
        for (int i = 0; i < 5; ++i) {
            Dedo &o = m.dedos[size_t(i)];
            // The row break goes between fingers, so there is none before the first and no empty
            // line opens the panel.
            if (i > 0)
                t.push_back(linha());
            t.push_back(rotulo(dedo(i) + QStringLiteral(" dedo:")).com(52));
            t.push_back(caixa(V::chamado(flexor ? o.roturaFlexor : o.roturaExtensor, "chbRotura" + grupoDoTendao + dedo(i) + L),
                              "descontinuidade das fibras com intervalo de "));
            t.push_back(medida(flexor ? o.intervaloFlexor : o.intervaloExtensor, "nudRotura" + grupoDoTendao + dedo(i) + L));
            t.push_back(unidade("lblUnidadeRotura" + grupoDoTendao + dedo(i) + L));
        }
        return t;
    };
    // The two kinds of tenosynovitis per finger.
    const auto tenossinovite = [&](const char *grupoDoTendao) {
        const QString g = QLatin1String(grupoDoTendao);
        const bool flexor = g == QLatin1String("Flexor");
        // Both boxes of a finger end in this special letter, not in L.
        const QString T = letraDaTenossinovite(grupoDoTendao, lado);
        TabelaDeControles t;
        for (int i = 0; i < 5; ++i) {
            Dedo &o = m.dedos[size_t(i)];
            if (i > 0)
                t.push_back(linha());
            t.push_back(rotulo(dedo(i) + QStringLiteral(" dedo:")).com(52));
            t.push_back(caixa(V::chamado(flexor ? o.flexorSinovial : o.extensorSinovial, "chb" + g + dedo(i) + "DedoEspessamentoSinovial" + T),
                              "espessamento sinovial"));
            t.push_back(caixa(V::chamado(flexor ? o.flexorSinovialETendineo : o.extensorSinovialETendineo,
                                         "chb" + g + dedo(i) + "DedoEspessamentoSinovialETendineo" + T),
                              "espessamento sinovial e tendíneo"));
        }
        return t;
    };

    // Five independent boxes on one line; no rule refers to them.
    TabelaDeControles liquido;
    for (int i = 0; i < 5; ++i)
        liquido.push_back(caixa(V::chamado(m.dedos[size_t(i)].liquido, "chbLiqPeritendineoFlexor" + dedo(i) + L), dedo(i) + QStringLiteral(" dedo")));

    // clang-format off
    TabelaDeControles polias = {
        radio(V::chamado(m.poliasNaoCitar, "rbPoliasNaoCitar" + L), "não citar").marcada(), linha(),
        radio(V::chamado(m.poliasNormais, "rbPoliasAspectoNormal" + L), "aspecto normal"), linha(),
        radio(V::chamado(m.poliasDescontinuidade, "rbPoliasDescontinuidade" + L), "descontinuidade das seguintes polias:"),
    };
    // clang-format on
    for (int i = 0; i < 5; ++i) {
        // `o` is a reference into m_maos, so the pointers end up in the form's own state and not
        // in a copy.
        Dedo &o = m.dedos[size_t(i)];
        const QStringList nomesDasPolias = poliasDoDedo(i);
        // The list gets its final size before references to its elements are handed out; resizing
        // it later could move the elements those references name.
        o.polias = QList<QCheckBox *>(nomesDasPolias.size(), nullptr);
        polias.push_back(linha(24));
        // The finger's label has a name only so that the rules can enable it together with its
        // boxes.
        polias.push_back(rotulo(dedo(i) + QStringLiteral(" dedo:"), "lblPolias" + dedo(i) + L).com(52).desabilitada());
        for (qsizetype k = 0; k < nomesDasPolias.size(); ++k)
            polias.push_back(
                caixa(V::chamado(o.polias[k], "chbDescontinuidadePolia" + dedo(i) + nomesDasPolias[k] + L), nomesDasPolias[k]).desabilitada());
    }

    // `n` goes into each name: for "1" the box is "chbCisto1", the finger list "cbCisto1dedo" and
    // the first diameter "nudCisto1medida1", each followed by the side letter.
    const auto cisto = [&](const QString &n, Cisto &k) {
        const QString c = "Cisto" + n;
        // clang-format off
        return TabelaDeControles{
            caixa(V::chamado(k.caixa, "chb" + c + L), "cisto junto ao tendão flexor do"),
            lista(V::chamado(k.dedo, "cb" + c + "dedo" + L), kItensDosDedos, 56).desabilitada(),
            rotulo("dedo, ao nível", "lbl" + c + "Nivel" + L).desabilitada(), linha(24),
            lista(V::chamado(k.local, "cb" + c + "Local" + L),
                  "da falange distal|da falange média|da falange proximal|do metacarpo|da polia A1|da polia A2|da polia A3|da polia A4|da polia A5",
                  140)
                .desabilitada(),
            rotulo("medindo", "lbl" + c + "Medindo" + L).desabilitada(), medida(k.medida1, "nud" + c + "medida1" + L),
            rotulo("x", "lbl" + c + "X" + L).desabilitada(), medida(k.medida2, "nud" + c + "medida2" + L), unidade("lblUnidade" + c + L),
        };
        // clang-format on
    };
    // Both cysts share one panel, the row break between them starting the second on a new line.
    const TabelaDeControles cistos = juntar({cisto(QStringLiteral("1"), m.cistos[0]), {linha()}, cisto(QStringLiteral("2"), m.cistos[1])});

    // Bones and joints: three choices, then one line per finger and the metacarpals; `locais`
    // and `metacarpo` name the Dedo members the boxes fill.
    const auto ossosOuDerrame = [&](const TabelaDeControles &radios, const char *rotuloDoDedo, int largura, const char *radical, const auto &partes,
                                    QList<QCheckBox *> Dedo::*locais, const char *caixaDoMetacarpo, QCheckBox *Dedo::*metacarpo,
                                    const char *rotuloDoMetacarpo) {
        // Bones and effusion have the same shape, so the caller passes what differs: the radio
        // buttons, the stems, the function that lists a finger's parts and the pointers to the
        // Dedo members to fill.
        TabelaDeControles t = radios;
        for (int i = 0; i < 5; ++i) {
            Dedo &o = m.dedos[size_t(i)];
            const QList<Parte> partesDoDedo = partes(i);
            // As with the pulleys, the list is sized before its elements are bound. The thumb gets
            // two places, the other fingers three.
            o.*locais = QList<QCheckBox *>(partesDoDedo.size(), nullptr);
            t.push_back(linha(24));
            t.push_back(rotulo(QString::fromUtf8(rotuloDoDedo).arg(dedo(i)), QLatin1String(radical) + dedo(i) + L).com(largura).desabilitada());
            for (qsizetype k = 0; k < partesDoDedo.size(); ++k)
                t.push_back(
                    caixa(V::chamado((o.*locais)[k], QLatin1String(partesDoDedo[k].nome) + dedo(i) + L), QString::fromUtf8(partesDoDedo[k].texto))
                        .desabilitada());
        }
        // The metacarpal boxes stand on one line of their own, a box per finger, under a single
        // label.
        t.push_back(linha(24));
        t.push_back(rotulo(QString::fromUtf8(rotuloDoMetacarpo), QLatin1String(radical) + "Metacarpo" + L).desabilitada());
        for (int i = 0; i < 5; ++i)
            t.push_back(caixa(V::chamado(m.dedos[size_t(i)].*metacarpo, QLatin1String(caixaDoMetacarpo) + dedo(i) + L), dedo(i)).desabilitada());
        return t;
    };
    // Bones start on "aspecto normal", while pulleys and effusion start on "não citar". For bones
    // and pulleys aplicarPadroesDePoliasEOssos() then chooses again from the settings.
    const TabelaDeControles ossos = ossosOuDerrame({radio(V::chamado(m.ossosNaoCitar, "rbOssosNaoCitar" + L), "não citar"), linha(),
                                                    radio(V::chamado(m.ossosNormais, "rbOssosNormais" + L), "aspecto normal").marcada(), linha(),
                                                    radio(V::chamado(m.osteofitos, "rbOsteofitos" + L), "osteófitos nos seguintes locais:")},
                                                   "%1 dedo:", 60, "lblOsteofitos", falanges, &Dedo::osteofitos, "chbOsteofitosMetacarpo",
                                                   &Dedo::osteofitoMetacarpo, "metacarpo (epífise distal):");
    // The joint boxes take their stems from articulacoes(), not from falanges(), although both
    // give the same number of boxes.
    const TabelaDeControles derrame =
        ossosOuDerrame({radio(V::chamado(m.derrameNaoCitar, "rbDerrameNaoCitar" + L), "não citar").marcada(), linha(),
                        radio(V::chamado(m.derrameAusente, "rbDerrameAusente" + L), "ausência de derrame articular"), linha(),
                        radio(V::chamado(m.derrame, "rbDerrame" + L), "derrame articular nos seguintes locais:")},
                       "interfalangeana(s) do %1 dedo:", 200, "lblDerrame", articulacoes, &Dedo::derrame, "chbDerrameMetacarpo",
                       &Dedo::derrameMetacarpofalangeana, "metacarpofalangeana(s):");

    // The tables are turned into panels here, each panel's name ending in the side letter so that
    // the two hands don't clash.
    painelDeLinhas(grupo, QStringLiteral("gbRoturaFlexores") + L, QStringLiteral("Rotura dos Flexores"), roturas(QStringLiteral("Flexor")));
    painelDeLinhas(grupo, QStringLiteral("gbTenossinoviteFlexores") + L, QStringLiteral("Tenossinovite dos Flexores"), tenossinovite("Flexor"));
    painelDeLinhas(grupo, QStringLiteral("gbLiquidoFlexores") + L, QStringLiteral("Líquido peritendíneo nos Flexores"), liquido);
    painelDeLinhas(grupo, QStringLiteral("gbPolias") + L, QStringLiteral("Polias"), polias);
    painelDeLinhas(grupo, QStringLiteral("gbRoturaExtensores") + L, QStringLiteral("Rotura dos Extensores"), roturas(QStringLiteral("Extensor")));
    painelDeLinhas(grupo, QStringLiteral("gbTenossinoviteExtensores") + L, QStringLiteral("Tenossinovite dos Extensores"), tenossinovite("Extensor"));
    painelDeLinhas(grupo, QStringLiteral("gbCistos") + L, QStringLiteral("Cistos"), cistos);
    painelDeLinhas(grupo, QStringLiteral("gbOssos") + L, QStringLiteral("Ossos"), ossos);
    painelDeLinhas(grupo, QStringLiteral("gbDerrame") + L, QStringLiteral("Derrame articular"), derrame);
    // The finger list belongs to the second box alone and stays disabled until that box is
    // checked.
    painelDeLinhas(grupo, QStringLiteral("gbPosCirurgico") + L, QStringLiteral("Alterações pós-cirúrgicas"),
                   {caixa(V::chamado(m.artefato, "chbArtefatoCirurgico1" + L), "artefato cirúrgico (fixação) no metacarpo"), linha(),
                    caixa(V::chamado(m.artefatoTransfixando, "chbArtefatoCirurgico2" + L), "artefato cirúrgico (fixação) no metacarpo, transfixando"),
                    linha(24), rotulo("o tendão extensor do"),
                    lista(V::chamado(m.artefatoDedo, "cbArtefatoCirurgico2" + L), kItensDosDedos, 56).desabilitada(), rotulo("dedo")});
    // The captions are named and disabled along with the fields, so the whole line becomes active
    // together when the box is checked.
    painelDeLinhas(grupo, QStringLiteral("gbColecao") + L, QStringLiteral("Coleção"),
                   {caixa(V::chamado(m.colecao, "chbColecao" + L), "coleção"), rotulo("na face", "lblColecaoNaFace" + L).desabilitada(),
                    lista(V::chamado(m.colecaoFace, "cbColecaoFace" + L), "dorsal|ventral", 80).desabilitada(),
                    rotulo("da mão", "lblColecaoDaMao" + L).desabilitada(), linha(24),
                    lista(V::chamado(m.colecaoConteudo, "cbColecaoConteudo" + L), "anecogênica|hipoecogênica (líquido espesso)", 200).desabilitada(),
                    linha(24), rotulo("medindo", "lblColecaoMedindo" + L).desabilitada(), medida(m.colecao1, "nudColecao1" + L),
                    rotulo("x", "lblColecaoX1" + L).desabilitada(), medida(m.colecao2, "nudColecao2" + L),
                    rotulo("x", "lblColecaoX2" + L).desabilitada(), medida(m.colecao3, "nudColecao3" + L), unidade("lblUnidadeColecao" + L)});
    // The three lists carry "chb" in their names like boxes. The rules use the same spelling, so
    // it can't be changed here alone.
    painelDeLinhas(grupo, QStringLiteral("gbCorpoEstranho") + L, QStringLiteral("Corpo estranho"),
                   {caixa(V::chamado(m.corpoEstranho, "chbCE" + L), "corpo estranho"),
                    lista(V::chamado(m.corpoEstranhoProfundidade, "chbCEProfundidade" + L), "no subcutâneo|na pele", 110).desabilitada(),
                    rotulo("da face", "lblCEDaFace" + L).desabilitada(),
                    lista(V::chamado(m.corpoEstranhoFace, "chbCEFace" + L), "dorsal|ventral", 80).desabilitada(), linha(24),
                    lista(V::chamado(m.corpoEstranhoLocal, "chbCELocal" + L), "da mão|do I dedo|do II dedo|do III dedo|do IV dedo|do V dedo", 100)
                        .desabilitada(),
                    rotulo("medindo", "lblCEMedindo" + L).desabilitada(), medida(m.corpoEstranhoMedida, "nudCE" + L), unidade("lblUnidadeCE" + L)});
    // Only the cyst diameters turn black when edited; the other fields keep the untouched red.
    for (const Dedo &o : m.dedos) {
        // This has to follow the panels, because the pointers are filled only when the controls
        // are created.
        semTrocaDeCor(o.intervaloFlexor);
        semTrocaDeCor(o.intervaloExtensor);
    }
    for (TCampoNumerico *c : {m.colecao1, m.colecao2, m.colecao3, m.corpoEstranhoMedida})
        semTrocaDeCor(c);
    // The rules are only stored here; adicionarRegras() registers them after construction of the
    // sides.
    m_regras[lado == Lado::Direito ? 0 : 1] = regrasDoLado(lado);
}

// ---- Interlocks --------------------------------------------------------------------------------------

void TFormMaos::adicionarRegras()
{
    for (const QList<RegraDeInterlock> &regras : m_regras)
        interlocks().adicionar(regras);
}

QList<RegraDeInterlock> TFormMaos::regrasDoLado(Lado lado)
{
    const QString L = letraDoLado(lado);
    QList<RegraDeInterlock> regras;
    // Outside the special cases below, a box enables its fields while it is checked and disables
    // them otherwise; one rule covers both directions.
    const auto habilitaEnquantoMarcada = [&](const QString &gatilho, const QStringList &habilita) {
        regras.append({.nome = gatilho + "Click", .gatilho = gatilho, .habilita = habilita});
    };
    for (int i = 0; i < 5; ++i) {
        const QString d = QLatin1String(kDedos[i]);
        // The two kinds of tenosynovitis of a finger exclude each other.
        for (const char *g : {"Flexor", "Extensor"}) {
            // The rules must use the same letter as the panel, or the left flexor names would
            // match no control.
            const QString T = letraDaTenossinovite(g, lado);
            const QString sinovial = "chb" + QLatin1String(g) + d + "DedoEspessamentoSinovial" + T;
            const QString tendineo = "chb" + QLatin1String(g) + d + "DedoEspessamentoSinovialETendineo" + T;
            // Each rule acts only when its box becomes checked, so unchecking one does not check
            // the other and both may be off.
            regras.append({.nome = sinovial + "Click", .gatilho = sinovial, .seVerdadeira = {.desmarca = {tendineo}}});
            regras.append({.nome = tendineo + "Click", .gatilho = tendineo, .seVerdadeira = {.desmarca = {sinovial}}});
            const QString rotura = "chbRotura" + QLatin1String(g) + d + L;
            habilitaEnquantoMarcada(rotura, {"nudRotura" + QLatin1String(g) + d + L, "lblUnidadeRotura" + QLatin1String(g) + d + L});
        }
    }

    // The three choices of pulleys, bones and effusion: the locations only while the last is chosen.
    const auto escolha = [&](const QStringList &radios, const QStringList &locais) {
        // The last radio button in the list is the one with locations. For three choices, indices
        // 0 and 1 disable them and index 2 enables them, so callers must keep that one at the end.
        for (qsizetype i = 0; i < radios.size(); ++i) {
            const bool locaisLigados = i == radios.size() - 1;
            // clang-format off
            regras.append({.nome = radios[i] + "Click", .gatilho = radios[i],
                           .seVerdadeira = {.habilita = locaisLigados ? locais : QStringList(),
                                            .desabilita = locaisLigados ? QStringList() : locais}});
            // clang-format on
        }
    };
    // Labels are listed with the boxes so they are dimmed together. For pulleys this gives 5
    // labels and 23 boxes, 28 names per hand.
    QStringList polias, osteofitos, derrames;
    for (int i = 0; i < 5; ++i) {
        const QString d = QLatin1String(kDedos[i]);
        polias.append("lblPolias" + d + L);
        for (const QString &p : poliasDoDedo(i))
            polias.append("chbDescontinuidadePolia" + d + p + L);
        osteofitos.append("lblOsteofitos" + d + L);
        for (const Parte &p : falanges(i))
            osteofitos.append(QLatin1String(p.nome) + d + L);
        derrames.append("lblDerrame" + d + L);
        for (const Parte &p : articulacoes(i))
            derrames.append(QLatin1String(p.nome) + d + L);
    }
    // The metacarpal line has one label for all five fingers, so it is added once, outside the
    // loop.
    osteofitos.append("lblOsteofitosMetacarpo" + L);
    derrames.append("lblDerrameMetacarpo" + L);
    // Adds the five metacarpal boxes, which brings bones and effusion to 25 names each: 6 labels,
    // 14 finger boxes and these.
    for (int i = 0; i < 5; ++i) {
        osteofitos.append("chbOsteofitosMetacarpo" + QLatin1String(kDedos[i]) + L);
        derrames.append("chbDerrameMetacarpo" + QLatin1String(kDedos[i]) + L);
    }
    // The choice that opens the locations comes last in each of the three lists, as escolha()
    // expects.
    escolha({"rbPoliasNaoCitar" + L, "rbPoliasAspectoNormal" + L, "rbPoliasDescontinuidade" + L}, polias);
    escolha({"rbOssosNaoCitar" + L, "rbOssosNormais" + L, "rbOsteofitos" + L}, osteofitos);
    escolha({"rbDerrameNaoCitar" + L, "rbDerrameAusente" + L, "rbDerrame" + L}, derrames);

    // The two post-surgical boxes exclude each other; the finger only with the transfixing one.
    const QString artefato1 = "chbArtefatoCirurgico1" + L;
    const QString artefato2 = "chbArtefatoCirurgico2" + L;
    // Only checking acts on the other box, so a hand may have neither of the two findings.
    regras.append({.nome = artefato1 + "Click", .gatilho = artefato1, .seVerdadeira = {.desmarca = {artefato2}}});
    // clang-format off
    regras.append({.nome = artefato2 + "Click", .gatilho = artefato2, .habilita = {"cbArtefatoCirurgico2" + L},
                   .seVerdadeira = {.desmarca = {artefato1}}});
    // clang-format on

    for (const char *n : {"1", "2"}) {
        // Rebuilds the stem used by the panel. The eight names are all the cyst's controls except
        // its own box, which has to stay enabled to be checked.
        const QString c = QStringLiteral("Cisto") + QLatin1String(n);
        // clang-format off
        habilitaEnquantoMarcada("chb" + c + L, {"cb" + c + "dedo" + L, "cb" + c + "Local" + L, "nud" + c + "medida1" + L, "nud" + c + "medida2" + L,
                                                "lbl" + c + "Nivel" + L, "lbl" + c + "Medindo" + L, "lbl" + c + "X" + L, "lblUnidade" + c + L});
        // clang-format on
    }
    // clang-format off
    habilitaEnquantoMarcada("chbColecao" + L, {"cbColecaoFace" + L, "cbColecaoConteudo" + L, "nudColecao1" + L, "nudColecao2" + L,
                                               "nudColecao3" + L, "lblColecaoNaFace" + L, "lblColecaoDaMao" + L, "lblColecaoMedindo" + L,
                                               "lblColecaoX1" + L, "lblColecaoX2" + L, "lblUnidadeColecao" + L});
    // The three lists appear under their "chb" names, as the panel created them; "chbCE" itself is
    // the trigger.
    habilitaEnquantoMarcada("chbCE" + L, {"chbCEProfundidade" + L, "chbCEFace" + L, "chbCELocal" + L, "nudCE" + L, "lblCEDaFace" + L,
                                          "lblCEMedindo" + L, "lblUnidadeCE" + L});
    // clang-format on
    return regras;
}

// ---- Life cycle --------------------------------------------------------------------------------------

void TFormMaos::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesMaos();
    // Reading comes first because the separator below is taken from the values just loaded.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormMaos::aplicarPadroesDePoliasEOssos()
{
    // The settings are texts, and only the exact "true" turns an option on; an empty or different
    // value means "não citar".
    const bool polias = SempreCitarPolias == QLatin1String("true");
    const bool ossos = SempreCitarOssos == QLatin1String("true");
    // Both hands are set, whichever is being examined. Just the first two choices are ever picked
    // here, never the one that opens the locations, and effusion has no such setting.
    for (const Mao &m : m_maos) {
        marcar(polias ? m.poliasNormais : m.poliasNaoCitar, true);
        marcar(ossos ? m.ossosNormais : m.ossosNaoCitar, true);
    }
}

void TFormMaos::aoCriar()
{
    // Runs on creation so that the first exam already follows the settings instead of the choices
    // marked in the tables.
    aplicarPadroesDePoliasEOssos();
}

void TFormMaos::reiniciarFormulario()
{
    // The settings may have changed since the form was built: the choices follow them now.
    aplicarPadroesDePoliasEOssos();
}

void TFormMaos::lblConfiguracoesClick()
{
    // The label and the menu action share one path, so both open the window in the same way.
    ConfigMaosClick();
}

void TFormMaos::ConfigMaosClick()
{
    // The global pointer is passed rather than a local one, so the window can be reached beyond
    // this call.
    Abre_Janela_de_Configuracoes(FormConfigMaos);
}
