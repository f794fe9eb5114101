// The hand report: for the right hand, the left one or both (the right first), a title, the
// findings of the flexor and extensor tendons finger by finger, the pulleys, cysts, bones, joint
// effusion, post-surgical changes, collection and foreign body in their paragraphs and, unless
// concluding is switched off, the hand's conclusion lines; then one previous-exam paragraph for
// the whole report, and the hand's wording pass (finger word, blanks left by the lists, plural
// joints and phalanges). Measures are written in centimetres. Four choices that name no location
// stop the report with a message.

#include "Form_Maos.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigMaos_Secao.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

namespace Chave = Frases_Mao;

// These names key both the sentences and the conclusion lines below, so a finding and its
// conclusion stay under the same paragraph. A name changed in one place would part the two.
const QString kFlexores = QStringLiteral("tendões_flexores");
const QString kExtensores = QStringLiteral("tendões_extensores");
const QString kPolias = QStringLiteral("polias");
const QString kCistos = QStringLiteral("cistos");
const QString kOssos = QStringLiteral("ossos");
const QString kDerrame = QStringLiteral("derrame_articular");
const QString kColecao = QStringLiteral("coleção");
const QString kPosCirurgicas = QStringLiteral("alterações_pós_cirúrgicas");
const QString kCorpoEstranho = QStringLiteral("corpo_estranho");
// Third argument of the conclusion lines for tendon ruptures, tenosynovitis and peritendinous
// fluid; the other conclusions of the hand pass no tag.
const QString kTagTendinopatia = QStringLiteral("tendinopatia");

// Indexed like Mao::dedos: 0 is the thumb, 4 is finger V. The loops over the five fingers rely on
// the two staying in step.
const char *const kDedos[] = {"I", "II", "III", "IV", "V"};

// A list of fingers, pulleys or phalanges as the report joins it: "& I& III" becomes " I e III".
struct Juntada {
    // Raw pieces, each opened by "& ". They are not readable until texto() joins them.
    QString pedacos;
    int quantidade = 0;
    void acrescentar(const QString &item)
    {
        pedacos += QStringLiteral("& ") + item;
        ++quantidade;
    }
    QString texto() const { return Gerencia_Separadores_de_Uma_Frase(pedacos, quantidade); }
};

// The names of a finger's phalanges or interphalangeal joints, in their order: the thumb has no
// middle one.
QStringList partesDoDedo(int dedo)
{
    // The order and the number of names must match the finger's osteofitos and derrame lists,
    // because locais() takes the name by the index of the box. A third box on the thumb would read
    // past its two names.
    return dedo == 0 ? QStringList{QStringLiteral("proximal"), QStringLiteral("distal")}
                     : QStringList{QStringLiteral("proximal"), QStringLiteral("média"), QStringLiteral("distal")};
}

// Indexed by the position of the box in Dedo::polias. The thumb, with three boxes, uses A1 to A3.
const char *const kPoliasDoDedo[] = {"A1", "A2", "A3", "A4", "A5"};

// The bone or joint locations of a hand: the finger part (phalanges or interphalangeal joints,
// finger by finger) and the metacarpal part, with their counts, for the sentence and the
// conclusion.
struct Locais {
    // Ready to drop into a phrase, lead-in words included; empty when no location is ticked.
    QString texto;
    // Counts fingers, not parts: finger II with its proximal and distal phalanges ticked counts 1.
    // A finger with just its metacarpal box ticked is not counted here but in metacarpos.
    int dedos = 0;
    int metacarpos = 0;
};

struct PalavrasDosLocais {
    // The start and end words carry their own outer blanks, as they are put together with the
    // lists without a separator. They hold accented UTF-8 text and so must be read with fromUtf8,
    // not as Latin-1.
    const char *umaParteVarias; // one finger, several of its parts: " nas falanges "
    const char *umaParte; // one finger, one part, or several fingers: " na falange "
    const char *umMetacarpo; // " na epífise distal do "
    const char *umMetacarpoFim; // " metacarpo"
    const char *variosMetacarpos; // " nas epífises distais do "
    const char *variosMetacarposFim;
};

// Walks the five fingers once, gathering three lists: the parts with their finger, the fingers
// alone, and the metacarpals. The counts then choose the wording. With ossos true it reads the
// osteophyte boxes, otherwise the effusion boxes; p must be the matching set of words.
Locais locais(const std::array<TFormMaos::Dedo, 5> &dedos, bool ossos, const PalavrasDosLocais &p)
{
    Locais r;
    Juntada porDedo;
    Juntada listaDeDedos;
    // Overwritten by every finger that has a part ticked, so these two are meaningful just when
    // one finger was found, which is the one case that reads them.
    QString partesDoUnico;
    int quantasDoUnico = 0;
    Juntada metacarpos;
    for (int i = 0; i < 5; ++i) {
        const auto &caixas = ossos ? dedos[size_t(i)].osteofitos : dedos[size_t(i)].derrame;
        // A new list for every finger; sharing it would carry the parts of one finger into the
        // next.
        Juntada partes;
        const QStringList nomes = partesDoDedo(i);
        for (qsizetype k = 0; k < caixas.size(); ++k)
            if (caixas[k]->isChecked())
                partes.acrescentar(nomes[k]);
        if (partes.quantidade > 0) {
            listaDeDedos.acrescentar(QLatin1String(kDedos[i]));
            // The parts are joined before they enter the outer list, so that the outer count is
            // one per finger and not one per part. Finger II with two parts adds a single piece,
            // "proximal e distal do II dedo".
            porDedo.acrescentar(partes.texto() + QStringLiteral(" do ") + QLatin1String(kDedos[i]) + QStringLiteral(" dedo"));
            partesDoUnico = partes.texto();
            quantasDoUnico = partes.quantidade;
        }
        // Kept apart from the finger's other parts because it has its own wording and is listed by
        // finger at the end of the sentence.
        QCheckBox *metacarpo = ossos ? dedos[size_t(i)].osteofitoMetacarpo : dedos[size_t(i)].derrameMetacarpofalangeana;
        if (metacarpo->isChecked())
            metacarpos.acrescentar(QLatin1String(kDedos[i]));
    }
    r.dedos = listaDeDedos.quantidade;
    r.metacarpos = metacarpos.quantidade;
    // A single finger lets the lead-in agree with its number of parts: proximal and distal of II
    // give "nas falanges proximal e distal do II dedo", proximal alone "na falange proximal do II
    // dedo". Several fingers share one singular lead-in, and every piece names its finger.
    if (r.dedos == 1)
        r.texto = QString::fromUtf8(quantasDoUnico > 1 ? p.umaParteVarias : p.umaParte) + partesDoUnico + QStringLiteral(" do ")
            + listaDeDedos.texto() + QStringLiteral(" dedo");
    else if (r.dedos > 1)
        r.texto = QString::fromUtf8(p.umaParte) + Gerencia_Separadores_de_Uma_Frase(porDedo.pedacos, porDedo.quantidade);
    if (r.metacarpos > 0) {
        if (r.dedos > 0)
            r.texto += QStringLiteral(", e também ");
        r.texto += r.metacarpos == 1 ? QString::fromUtf8(p.umMetacarpo) + metacarpos.texto() + QString::fromUtf8(p.umMetacarpoFim)
                                     : QString::fromUtf8(p.variosMetacarpos) + metacarpos.texto() + QString::fromUtf8(p.variosMetacarposFim);
    }
    return r;
}

// clang-format off
const PalavrasDosLocais kPalavrasDosOssos = {
    .umaParteVarias = " nas falanges ", .umaParte = " na falange ",
    .umMetacarpo = " na epífise distal do ", .umMetacarpoFim = " metacarpo",
    .variosMetacarpos = " nas epífises distais do ", .variosMetacarposFim = " metacarpos",
};
// These joints are named by the finger, not by the metacarpal, so the end words are "dedo" and
// "dedos": II and III give "nas metacarpofalangeanas do II e III dedos".
const PalavrasDosLocais kPalavrasDasArticulacoes = {
    .umaParteVarias = " nas interfalangeanas ", .umaParte = " na interfalangeana ",
    .umMetacarpo = " na metacarpofalangeana do ", .umMetacarpoFim = " dedo",
    .variosMetacarpos = " nas metacarpofalangeanas do ", .variosMetacarposFim = " dedos",
};
// clang-format on

const QString kMensagemPolias = QStringLiteral("Você assinalou a opção \"Descontinuidade de polias\" mas não marcou nenhuma polia com lesão.");

// The tendon ruptures of a group: each finger's rupture box and gap field, the phrase and the
// paragraph.
struct RoturasDoGrupo {
    // Pointers to members of Dedo, so that one loop serves flexors and extensors. Box and gap
    // field must belong to the same tendon group, or the sentence would carry the other group's
    // gap.
    QCheckBox *TFormMaos::Dedo::*rotura;
    TCampoNumerico *TFormMaos::Dedo::*intervalo;
    QString chave;
    QString paragrafo;
};

// Each finger whose tendon of a group is torn: its rupture sentence with the gap, the finger added
// to the hand's list.
void roturasDeTendoes(TGeradorDeLaudo &g, const TFormMaos::Mao &m, const RoturasDoGrupo &r, Juntada &lista)
{
    // One sentence per torn finger, since each has its own gap to state; the tenosynovitis
    // sentences name all their fingers at once. The list filled here later feeds the count of
    // findings and the conclusion.
    for (int i = 0; i < 5; ++i) {
        const TFormMaos::Dedo &d = m.dedos[size_t(i)];
        if ((d.*r.rotura)->isChecked()) {
            lista.acrescentar(QLatin1String(kDedos[i]));
            g.novaFrase(r.paragrafo, Preenche_Frase(g.frase(r.chave), QLatin1String(kDedos[i]), g.cm(d.*r.intervalo)));
        }
    }
}

// Adds each finger whose box is ticked to every list given, in finger order.
void acrescentarDedosMarcados(const TFormMaos::Mao &m, QCheckBox *TFormMaos::Dedo::*caixa, std::initializer_list<Juntada *> listas)
{
    // Taking several lists lets one pass fill the list for the sentence of one kind and the hand's
    // list shared by both kinds. In the shared list the fingers of the first call come before
    // those of the second.
    for (int i = 0; i < 5; ++i)
        if ((m.dedos[size_t(i)].*caixa)->isChecked())
            for (Juntada *lista : listas)
                lista->acrescentar(QLatin1String(kDedos[i]));
}

// A tenosynovitis kind's sentence: its phrase for one finger and for several, the tendon group's
// word for one finger and for several, and the paragraph.
struct FrasesDaTenossinovite {
    QString chave, chaveNoPlural;
    QString palavra, palavraNoPlural;
    QString paragrafo;
};

// One tenosynovitis kind as a sentence: nothing when none of its fingers is ticked.
void tenossinovite(TGeradorDeLaudo &g, const Juntada &lista, const FrasesDaTenossinovite &f)
{
    if (lista.quantidade == 0)
        return;
    // Both the phrase and the group's word follow the number of fingers, so the two must be given
    // as matching pairs. The word goes into the phrase before the list of fingers.
    const bool um = lista.quantidade == 1;
    g.novaFrase(f.paragrafo, Preenche_Frase(g.frase(um ? f.chave : f.chaveNoPlural), um ? f.palavra : f.palavraNoPlural, lista.texto()));
}

// The normal sentence of a tendon group by the number of its findings: the whole group, the
// others, or each free finger when four findings leave one or more free.
void tendoesNormais(TGeradorDeLaudo &g, const TFormMaos::Mao &m, int t, const QString &paragrafo, const QString &grupo, const QString &porDedo,
                    bool (*livre)(const TFormMaos::Dedo &))
{
    // The count t is of findings, not of fingers: a rupture and fluid in finger II make 2. Five or
    // more findings write no normal sentence at all.
    const QString normal = g.frase(Chave::Frase_Tendao_Normal_Mao);
    if (t == 0) {
        g.novaFrase(paragrafo, QStringLiteral("Tendões ") + grupo + QLatin1Char(' ') + normal);
    } else if (t <= 3) {
        // One to three findings: the rest is described together, without naming fingers, as in
        // "Demais tendões flexores" and the normal phrase.
        g.novaFrase(paragrafo, QStringLiteral("Demais tendões ") + grupo + QLatin1Char(' ') + normal);
    } else if (t == 4) {
        for (int i = 0; i < 5; ++i)
            if (livre(m.dedos[size_t(i)]))
                g.novaFrase(paragrafo, porDedo.arg(QLatin1String(kDedos[i])) + normal);
    }
}

} // namespace

// What a hand's findings leave for its conclusion.
struct TFormMaos::Listas {
    // The two tenosynovitis lists mix both kinds, as the conclusion does not tell them apart.
    // Their counts also decide the normal sentence of the tendon group.
    Juntada roturaFlexor, tenossinoviteFlexor, liquido, roturaExtensor, tenossinoviteExtensor;
    // Fingers with at least one torn pulley. The two members after it describe the last such
    // finger, so they may be used just when this list has exactly one.
    Juntada dedosComPolias;
    bool variasPoliasNoDedo = false;
    QString poliasDoDedo;
    // Both totals add fingers with a ticked part and ticked metacarpal locations. The conclusion
    // merely asks whether they are above zero.
    int osteofitos = 0;
    int derrames = 0;
};

// Collects the settings and the two callbacks in a RoteiroPorLado and hands the work to
// gerarPorLado, together with the side choice. The result says whether the report was completed.
bool TFormMaos::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // Fresh lists on every run: Juntada just appends, so reused ones would repeat the fingers of
    // the previous report in the new one.
    m_listas = {std::make_shared<Listas>(), std::make_shared<Listas>()};
    RoteiroPorLado r;
    r.secaoDeFrases = QStringLiteral("Frases_Mao");
    // Under a debugger only the normal tendon sentence and the introduction are checked.
    for (const QString &chave : Chaves_da_Secao(r.secaoDeFrases))
        if (chave != Chave::Frase_Tendao_Normal_Mao && chave != Chave::Frase_Introdutoria_Maos)
            r.frasesForaDaVerificacao.append(chave);
    r.titulo = TituloUSMaos;
    r.palavraDireita = QStringLiteral(" direita ");
    r.palavraEsquerda = QStringLiteral(" esquerda ");
    r.incluirTitulo = ligada(IncluirTituloUSMaos);
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Maos;
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USMaos;
    r.concluir = ligada(USMao_Concluir);
    r.conclusaoNormal = ConclusaoPreferidaMaoNormal;
    r.demaisAchadosNormais = FraseDemaisAchadosNormaisMaos;
    // For any one hand the findings must run before the conclusions, because conclusoes() reads
    // the lists that achados() fills.
    r.achados = [this](TGeradorDeLaudo &g, Lado lado) { achados(g, lado); };
    r.conclusoes = [this](TGeradorDeLaudo &g, Lado lado) { conclusoes(g, lado); };
    // The wording pass edits the generator's text in place. It works on the report as a whole, not
    // hand by hand.
    r.passes = {{.momento = MomentoDosPasses::AposTabulacao, .passe = [](TGeradorDeLaudo &g) { Refinar_Laudo_US_Mao(g.RTF_String()); }}};
    return gerador.gerarPorLado(r, m_lados->direito(), m_lados->esquerdo(), estadoDaComparacao()).estaPronto();
}

// Runs the paragraphs of one hand in the default order; the order set by the user goes separately
// to the generator in ordemDosParagrafos.
void TFormMaos::achados(TGeradorDeLaudo &g, Lado lado)
{
    const Mao &m = mao(lado);
    // The index must follow the same rule as mao(), right 0 and left 1, or one hand's findings
    // would end in the other's conclusion.
    Listas &l = *m_listas[lado == Lado::Direito ? 0 : 1];
    paragrafoFlexores(g, m, l);
    paragrafoExtensores(g, m, l);
    paragrafoPolias(g, m, l);
    paragrafoCistos(g, m);
    paragrafoOssos(g, m, l);
    paragrafoDerrameArticular(g, m, l, lado);
    paragrafoPosCirurgico(g, m);
    paragrafoColecao(g, m);
    paragrafoCorpoEstranho(g, m);
}

// Flexor tendons: ruptures, the two tenosynovitis kinds, peritendinous fluid, then what is normal.
void TFormMaos::paragrafoFlexores(TGeradorDeLaudo &g, const Mao &m, Listas &l)
{
    roturasDeTendoes(g, m,
                     {.rotura = &Dedo::roturaFlexor,
                      .intervalo = &Dedo::intervaloFlexor,
                      .chave = Chave::Frase_Mao_Rotura_Tendinea_Flexores,
                      .paragrafo = kFlexores},
                     l.roturaFlexor);
    // Local lists, one for each kind's sentence, while l.tenossinoviteFlexor receives the fingers
    // of both for the conclusion and the count.
    Juntada sinovial, sinovialETendineo;
    acrescentarDedosMarcados(m, &Dedo::flexorSinovial, {&sinovial, &l.tenossinoviteFlexor});
    acrescentarDedosMarcados(m, &Dedo::flexorSinovialETendineo, {&sinovialETendineo, &l.tenossinoviteFlexor});
    const QString flexores = QStringLiteral("flexores");
    tenossinovite(g, sinovial,
                  {.chave = Chave::Frase_Mao_Tenossinovite_com_Espessamento_Sinovial,
                   .chaveNoPlural = Chave::Frase_Mao_Tenossinovite_com_Espessamento_Sinovial_no_Plural,
                   .palavra = flexores,
                   .palavraNoPlural = flexores,
                   .paragrafo = kFlexores});
    tenossinovite(g, sinovialETendineo,
                  {.chave = Chave::Frase_Mao_Tenossinovite_com_Espessamento_Sinovial_e_Tendineo,
                   .chaveNoPlural = Chave::Frase_Mao_Tenossinovite_com_Espessamento_Sinovial_e_Tendineo_no_Plural,
                   .palavra = flexores,
                   .palavraNoPlural = flexores,
                   .paragrafo = kFlexores});
    // Fluid has a single kind, so the same list serves the sentence, the count and the conclusion.
    acrescentarDedosMarcados(m, &Dedo::liquido, {&l.liquido});
    tenossinovite(g, l.liquido,
                  {.chave = Chave::Frase_Mao_Liquido_Peritendineo,
                   .chaveNoPlural = Chave::Frase_Mao_Liquido_Peritendineo_no_Plural,
                   .palavra = flexores,
                   .palavraNoPlural = flexores,
                   .paragrafo = kFlexores});
    // Must come last: it needs the three lists complete. A rupture in II and both tenosynovitis
    // and fluid in III add up to 3, which gives the "Demais tendões" sentence.
    tendoesNormais(g, m, l.tenossinoviteFlexor.quantidade + l.roturaFlexor.quantidade + l.liquido.quantidade, kFlexores, flexores,
                   QStringLiteral("Tendões flexores do %1 dedo "), [](const Dedo &d) {
                       // These boxes must be the same ones that feed the count above. A finding
                       // added to one and not to the other would let a finger be called normal
                       // beside its own finding.
                       return !d.flexorSinovial->isChecked() && !d.flexorSinovialETendineo->isChecked() && !d.roturaFlexor->isChecked()
                           && !d.liquido->isChecked();
                   });
}

// Extensor tendons: ruptures, the two tenosynovitis kinds, then what is normal.
void TFormMaos::paragrafoExtensores(TGeradorDeLaudo &g, const Mao &m, Listas &l)
{
    roturasDeTendoes(g, m,
                     {.rotura = &Dedo::roturaExtensor,
                      .intervalo = &Dedo::intervaloExtensor,
                      .chave = Chave::Frase_Mao_Rotura_Tendinea_extensores,
                      .paragrafo = kExtensores},
                     l.roturaExtensor);
    // The same two-level arrangement as for the flexors. The extensors have no fluid finding, so
    // it is missing from both the count and the test for a free finger.
    Juntada extensorSinovial, extensorSinovialETendineo;
    acrescentarDedosMarcados(m, &Dedo::extensorSinovial, {&extensorSinovial, &l.tenossinoviteExtensor});
    acrescentarDedosMarcados(m, &Dedo::extensorSinovialETendineo, {&extensorSinovialETendineo, &l.tenossinoviteExtensor});
    // Here the word changes with the number of fingers, whereas the flexor paragraph uses
    // "flexores" for one finger too.
    const QString extensor = QStringLiteral("extensor");
    const QString extensores = QStringLiteral("extensores");
    tenossinovite(g, extensorSinovial,
                  {.chave = Chave::Frase_Mao_Tenossinovite_com_Espessamento_Sinovial,
                   .chaveNoPlural = Chave::Frase_Mao_Tenossinovite_com_Espessamento_Sinovial_no_Plural,
                   .palavra = extensor,
                   .palavraNoPlural = extensores,
                   .paragrafo = kExtensores});
    tenossinovite(g, extensorSinovialETendineo,
                  {.chave = Chave::Frase_Mao_Tenossinovite_com_Espessamento_Sinovial_e_Tendineo,
                   .chaveNoPlural = Chave::Frase_Mao_Tenossinovite_com_Espessamento_Sinovial_e_Tendineo_no_Plural,
                   .palavra = extensor,
                   .palavraNoPlural = extensores,
                   .paragrafo = kExtensores});
    // Reads both extensor lists, so it stays after the calls that fill them.
    tendoesNormais(g, m, l.tenossinoviteExtensor.quantidade + l.roturaExtensor.quantidade, kExtensores, extensores,
                   QStringLiteral("Tendão extensor do %1 dedo "), [](const Dedo &d) {
                       return !d.extensorSinovial->isChecked() && !d.extensorSinovialETendineo->isChecked() && !d.roturaExtensor->isChecked();
                   });
}

// Normal pulleys, or the torn ones finger by finger; torn pulleys with none ticked stop the report.
void TFormMaos::paragrafoPolias(TGeradorDeLaudo &g, const Mao &m, Listas &l)
{
    // With neither choice ticked, the pulleys get no sentence and their lists stay empty, which
    // also keeps them out of the conclusion.
    if (m.poliasNormais->isChecked()) {
        g.novaFrase(kPolias, g.frase(Chave::Frase_Mao_Polias_Normais));
    } else if (m.poliasDescontinuidade->isChecked()) {
        Juntada porDedo;
        for (int i = 0; i < 5; ++i) {
            Juntada polias;
            const QList<QCheckBox *> &caixas = m.dedos[size_t(i)].polias;
            for (qsizetype k = 0; k < caixas.size(); ++k)
                if (caixas[k]->isChecked())
                    polias.acrescentar(QLatin1String(kPoliasDoDedo[k]));
            // Skips fingers without a torn pulley, so that they neither raise the count of fingers
            // nor leave an empty piece in the sentence.
            if (polias.quantidade == 0)
                continue;
            l.dedosComPolias.acrescentar(QLatin1String(kDedos[i]));
            // Keeps the last finger's pulleys; read back just when a single finger was found.
            l.poliasDoDedo = polias.texto();
            l.variasPoliasNoDedo = polias.quantidade > 1;
            // One piece per finger with its pulleys already joined: A1 and A2 of finger II become
            // "A1 e A2 no II dedo". The count is raised by hand because this piece does not go
            // through acrescentar().
            porDedo.pedacos += QStringLiteral("& ") + polias.texto() + QStringLiteral(" no ") + QLatin1String(kDedos[i]) + QStringLiteral(" dedo");
            ++porDedo.quantidade;
        }
        // Has to stop here: with no finger found, the code below would fall into the sentence for
        // several fingers with nothing to list.
        if (l.dedosComPolias.quantidade == 0)
            g.pararComMensagem(kMensagemPolias);
        // One finger has two phrases, for one pulley and for several, both filled with the pulleys
        // and then the finger. Several fingers use one phrase filled with the whole list.
        if (l.dedosComPolias.quantidade == 1)
            g.novaFrase(kPolias,
                        Preenche_Frase(g.frase(l.variasPoliasNoDedo ? Chave::Frase_Mao_Descontinuidade_de_varias_Polias_em_um_Dedo
                                                                    : Chave::Frase_Mao_Descontinuidade_de_uma_Polia_em_um_Dedo),
                                       l.poliasDoDedo, l.dedosComPolias.texto()));
        else
            g.novaFrase(kPolias, Preenche_Frase(g.frase(Chave::Frase_Mao_Descontinuidade_de_Polias_em_mais_de_um_Dedo), porDedo.texto()));
    }
}

// Cysts: a cyst of the thumb cannot lie at a middle phalanx it does not have. Two cysts of one
// finger share a sentence.
void TFormMaos::paragrafoCistos(TGeradorDeLaudo &g, const Mao &m)
{
    // Checked for both cysts before any cyst sentence is written. The comparison is with the exact
    // text of the choices, so rewording an item of these boxes would silently switch the check
    // off.
    for (const Cisto &c : m.cistos)
        if (c.caixa->isChecked() && c.dedo->currentText() == QLatin1String("I") && c.local->currentText() == QStringLiteral("da falange média"))
            g.pararComMensagem(QStringLiteral("Você assinalou a opção \"CISTO\" no I dedo, mas escolheu como local \"FALANGE MÉDIA\".\r\n"
                                              "Por favor desmarque ou corrija estas opções"));
    const Cisto &c1 = m.cistos[0];
    const Cisto &c2 = m.cistos[1];
    if (c1.caixa->isChecked() && c2.caixa->isChecked() && c1.dedo->currentText() == c2.dedo->currentText()) {
        // The order of values differs between the two phrases: here the finger is followed by two
        // measures and the location of each cyst, while the single-cyst phrase takes finger,
        // location and then measures.
        g.novaFrase(kCistos,
                    Preenche_Frase(g.frase(Chave::Frase_Mao_Presenca_de_mais_de_um_Cisto_no_mesmo_dedo), g.texto(c1.dedo), g.cm(c1.medida1),
                                   g.cm(c1.medida2), g.texto(c1.local), g.cm(c2.medida1), g.cm(c2.medida2), g.texto(c2.local)));
    } else {
        // Reached with one cyst, with two in different fingers or with none; each ticked cyst gets
        // its own sentence, in the order of the form.
        for (const Cisto &c : m.cistos)
            if (c.caixa->isChecked())
                g.novaFrase(
                    kCistos,
                    Preenche_Frase(g.frase(Chave::Frase_Mao_Presenca_de_Cisto), g.texto(c.dedo), g.texto(c.local), g.cm(c.medida1), g.cm(c.medida2)));
    }
}

// Normal bones, or osteophytes where they were ticked; osteophytes with none ticked stop the report.
void TFormMaos::paragrafoOssos(TGeradorDeLaudo &g, const Mao &m, Listas &l)
{
    if (m.ossosNormais->isChecked()) {
        g.novaFrase(kOssos, g.frase(Chave::Frase_Mao_Ossos_Normais));
    } else if (m.osteofitos->isChecked()) {
        // True selects the osteophyte boxes, which must go with the bone wording.
        const Locais o = locais(m.dedos, true, kPalavrasDosOssos);
        // Either kind of location is enough: a lone metacarpal gives 0 + 1 and the report goes on.
        if (o.dedos + o.metacarpos == 0)
            g.pararComMensagem(QStringLiteral("Você assinalou a opção \"Osteófitos\" mas não marcou nenhuma osso com lesão."));
        l.osteofitos = o.dedos + o.metacarpos;
        g.novaFrase(kOssos, Preenche_Frase(g.frase(Chave::Frase_Mao_Osteofitose), o.texto));
    }
}

// No joint effusion, or the joints where it was ticked; an effusion with none ticked stops the
// report (each hand with its own wording).
void TFormMaos::paragrafoDerrameArticular(TGeradorDeLaudo &g, const Mao &m, Listas &l, Lado lado)
{
    if (m.derrameAusente->isChecked()) {
        g.novaFrase(kDerrame, g.frase(Chave::Frase_Mao_Ausencia_de_Derrame_Articular));
    } else if (m.derrame->isChecked()) {
        // False selects the effusion boxes, paired with the joint wording. As with the bones, one
        // finger joint or one metacarpophalangeal joint is enough to continue.
        const Locais d = locais(m.dedos, false, kPalavrasDasArticulacoes);
        if (d.dedos + d.metacarpos == 0)
            g.pararComMensagem(lado == Lado::Direito
                                   ? QStringLiteral("Você assinalou a opção \"Derrame articular\" mas não marcou nenhuma articulação.")
                                   : QStringLiteral("Você assinalou a opção \"derrame articular\" mas não marcou nenhuma articulação."));
        l.derrames = d.dedos + d.metacarpos;
        g.novaFrase(kDerrame, Preenche_Frase(g.frase(Chave::Frase_Mao_Derrame_Articular), d.texto));
    }
}

// Post-surgical changes, with or without a tendon transfixed.
void TFormMaos::paragrafoPosCirurgico(TGeradorDeLaudo &g, const Mao &m)
{
    // The two boxes are tested independently here, so each that is ticked adds its own sentence;
    // the conclusion writes one line for either or both.
    if (m.artefato->isChecked())
        g.novaFrase(kPosCirurgicas, g.frase(Chave::Frase_Mao_Alteracoes_Pos_Cirurgicas));
    if (m.artefatoTransfixando->isChecked())
        g.novaFrase(kPosCirurgicas,
                    Preenche_Frase(g.frase(Chave::Frase_Mao_Alteracoes_Pos_Cirurgicas_com_Transfixacao_de_Tendao_Extensor), g.texto(m.artefatoDedo)));
}

// The collection with its ellipsoid volume.
void TFormMaos::paragrafoColecao(TGeradorDeLaudo &g, const Mao &m)
{
    if (!m.colecao->isChecked())
        return;
    // The arithmetic uses the field values through numero(), while the sentence writes the
    // measures through cm(). The configured divisor scales the product, so it must suit the unit
    // of the fields. Any measure of zero makes the volume zero.
    const double volume = g.numero(m.colecao1) * g.numero(m.colecao2) * g.numero(m.colecao3) * AritmeticaClinica::kFatorElipsoide9Casas
        / Indice_de_Divisao_mm_ou_cm_para_volumes;
    g.novaFrase(kColecao,
                Preenche_Frase(g.frase(Chave::Frase_Mao_Colecao), g.texto(m.colecaoFace), g.texto(m.colecaoConteudo), g.cm(m.colecao1),
                               g.cm(m.colecao2), g.cm(m.colecao3), TGeradorDeLaudo::umaCasa(volume)));
}

// The foreign body, by depth, face, location and measure, in the order its phrase takes them. An
// unticked box writes nothing.
void TFormMaos::paragrafoCorpoEstranho(TGeradorDeLaudo &g, const Mao &m)
{
    if (m.corpoEstranho->isChecked())
        g.novaFrase(kCorpoEstranho,
                    Preenche_Frase(g.frase(Chave::Frase_Mao_Corpo_Estranho), g.texto(m.corpoEstranhoProfundidade), g.texto(m.corpoEstranhoFace),
                                   g.texto(m.corpoEstranhoLocal), g.cm(m.corpoEstranhoMedida)));
}

// Tendons, pulleys, bones and effusion are concluded from the lists that achados() left; cysts,
// surgery, collection and foreign body are read again from the controls. An absent finding adds no
// line.
void TFormMaos::conclusoes(TGeradorDeLaudo &g, Lado lado)
{
    const Mao &m = mao(lado);
    const Listas &l = *m_listas[lado == Lado::Direito ? 0 : 1];
    // Writes nothing for an empty list. With finger II alone, a flexor rupture gives "Rotura dos
    // tendões flexores do II dedo."; with II and IV it ends in "II e IV dedos.".
    const auto porQuantidade = [&](const Juntada &lista, const QString &paragrafo, const QString &umDedo, const QString &variosDedos,
                                   const QString &fimUm, const QString &fimVarios) {
        if (lista.quantidade == 1)
            g.conclusao(paragrafo, umDedo + lista.texto() + fimUm, kTagTendinopatia);
        else if (lista.quantidade > 1)
            g.conclusao(paragrafo, variosDedos + lista.texto() + fimVarios, kTagTendinopatia);
    };
    const QString dedoPonto = QStringLiteral(" dedo. ");
    const QString dedosPonto = QStringLiteral(" dedos. ");
    porQuantidade(l.roturaFlexor, kFlexores, QStringLiteral("Rotura dos tendões flexores do "), QStringLiteral("Rotura dos tendões flexores do "),
                  dedoPonto, dedosPonto);
    porQuantidade(l.tenossinoviteFlexor, kFlexores, QStringLiteral("Tenossinovite dos flexores do "),
                  QStringLiteral("Tenossinovite dos flexores do "), dedoPonto, dedosPonto);
    porQuantidade(l.liquido, kFlexores, QStringLiteral("Líquido peritendíneo junto aos flexores do "),
                  QStringLiteral("Líquido peritendíneo junto aos flexores do "), QStringLiteral(" dedo."), QStringLiteral(" dedos."));
    // The thumb to V have one extensor wording each in the singular, so this pair differs at the
    // start too, unlike the flexor lines.
    porQuantidade(l.roturaExtensor, kExtensores, QStringLiteral("Rotura do tendão extensor do "), QStringLiteral("Rotura dos tendões extensores do "),
                  dedoPonto, dedosPonto);
    porQuantidade(l.tenossinoviteExtensor, kExtensores, QStringLiteral("Tenossinovite do extensor do "),
                  QStringLiteral("Tenossinovite dos extensores do "), dedoPonto, dedosPonto);

    // The pulley is named just when it is the single one torn: A2 of finger III gives "Lesão da
    // polia A2 do III dedo.". Several pulleys, or several fingers, name the fingers alone.
    if (l.dedosComPolias.quantidade == 1 && l.variasPoliasNoDedo)
        g.conclusao(kPolias, QStringLiteral("Lesão de polias no ") + l.dedosComPolias.texto() + QStringLiteral(" dedo."));
    else if (l.dedosComPolias.quantidade == 1)
        g.conclusao(kPolias,
                    QStringLiteral("Lesão da polia ") + l.poliasDoDedo + QStringLiteral(" do ") + l.dedosComPolias.texto()
                        + QStringLiteral(" dedo."));
    else if (l.dedosComPolias.quantidade > 1)
        g.conclusao(kPolias, QStringLiteral("Lesão de polias no ") + l.dedosComPolias.texto() + QStringLiteral(" dedos."));

    const Cisto &c1 = m.cistos[0];
    const Cisto &c2 = m.cistos[1];
    if (c1.caixa->isChecked() && c2.caixa->isChecked()) {
        // Compares the fingers just as paragrafoCistos does, so two cysts of one finger share a
        // line here as they share a sentence there.
        if (c1.dedo->currentText() != c2.dedo->currentText())
            g.conclusao(kCistos,
                        QStringLiteral("Cistos no ") + g.texto(c1.dedo) + QStringLiteral(" e ") + g.texto(c2.dedo) + QStringLiteral(" dedos."));
        else
            g.conclusao(kCistos, QStringLiteral("Cistos no ") + g.texto(c1.dedo) + QStringLiteral(" dedo."));
    } else if (c1.caixa->isChecked() || c2.caixa->isChecked()) {
        // Exactly one cyst is ticked at this point, so when it is not the first it must be the
        // second.
        g.conclusao(kCistos, QStringLiteral("Cisto no ") + g.texto(c1.caixa->isChecked() ? c1.dedo : c2.dedo) + QStringLiteral(" dedo."));
    }

    // The wording comes from the settings and names no location; the total decides whether the
    // line is written.
    if (l.osteofitos > 0)
        g.conclusao(kOssos, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaOsteofitose));
    if (l.derrames > 0)
        g.conclusao(kDerrame, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaDerrameArticular));
    if (m.artefato->isChecked() || m.artefatoTransfixando->isChecked())
        g.conclusao(kPosCirurgicas, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaAlteracoesPosCirurgicas));
    if (m.colecao->isChecked())
        g.conclusao(kColecao, QStringLiteral("Coleção na face ") + g.texto(m.colecaoFace) + QStringLiteral(" da mão."));
    // The configured text is filled with the face and then the location; depth and measure stay in
    // the finding.
    if (m.corpoEstranho->isChecked())
        g.conclusao(kCorpoEstranho,
                    Preenche_Frase(TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaCorpoEstranho), g.texto(m.corpoEstranhoFace),
                                   g.texto(m.corpoEstranhoLocal)));
}

// The order of the steps matters: blanks are shortened before the plural table is applied, because
// its entries match single blanks.
void Refinar_Laudo_US_Mao(QString &laudo)
{
    if (ExpressaoPreferidaDedos == QLatin1String("quirodactilos")) {
        // Replaces inside words, so "dedos" becomes "quirodáctilos". Case counts: the all-capital
        // and all-lowercase forms are covered, a capitalised "Dedo" is left as it is.
        laudo.replace(QStringLiteral("DEDO"), QStringLiteral("QUIRODÁCTILO"));
        laudo.replace(QStringLiteral("dedo"), QStringLiteral("quirodáctilo"));
    }
    // One pass: a run of three blanks left by the joined lists ends as two.
    laudo.replace(QStringLiteral("  "), QStringLiteral(" "));
    // The first two entries mend the article when a singular phrase meets a plural word, as with
    // one finger's "flexores". No entry is contained in another, so their order is free.
    static const std::pair<const char *, const char *> kPlurais[] = {
        {"Tenossinovite do flexores", "Tenossinovite dos flexores"},
        {"Tenossinovite do extensores", "Tenossinovite dos extensores"},
        {"na interfalangeana proximal e distal", "nas interfalangeanas proximal e distal"},
        {"na interfalangeana proximal e média", "nas interfalangeanas proximal e média"},
        {"na interfalangeana média e distal", "nas interfalangeanas média e distal"},
        {"na interfalangeana proximal, média e distal", "nas interfalangeanas proximal, média e distal"},
        {"na falange proximal e distal", "nas falanges proximal e distal"},
        {"na falange proximal e média", "nas falanges proximal e média"},
        {"na falange média e distal", "nas falanges média e distal"},
        {"na falange proximal, média e distal", "nas falanges proximal, média e distal"},
    };
    // Every occurrence in the text is replaced, so both hands are covered by one run. The match is
    // case-sensitive and needs the exact words.
    for (const auto &[de, para] : kPlurais)
        laudo.replace(QString::fromUtf8(de), QString::fromUtf8(para));
}
