// The report of the scrotal exam: one block with seven paragraphs (fluid, cryptorchidism, right
// testicle, left testicle, Doppler and measurements, pampiniform plexus, epididymis). A finding on
// both sides is written once, in the right side's place; the conclusion follows the same paragraph
// order. The title names the Doppler study when any Doppler item was checked, enabled or not.

#include "Form_Testiculos.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigTesticulos_Secao.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace Chave = Frases_Testiculos;

namespace {

// Findings and conclusions are filed under these seven names, which must equal the names in the
// default paragraph order, accents included. Renaming one here means renaming it in the setting's
// default as well.
const QString kHidrocele = QStringLiteral("hidrocele");
const QString kCriptorquidia = QStringLiteral("criptorquidia");
const QString kTesticuloD = QStringLiteral("testículo_D");
const QString kTesticuloE = QStringLiteral("testículo_E");
const QString kMedidas = QStringLiteral("medidas");
const QString kVaricocele = QStringLiteral("varicocele");
const QString kEpididimos = QStringLiteral("epidídimos");

// Compared with the visible text of the lists, so these must be spelt exactly like the entries in
// construirLado. Changing a list entry alone would make the comparisons fail without any compile
// error. This one serves both the testicle's vascularity list and the nodule's predominance list.
const QString kIndetectavel = QStringLiteral("indetectável");
const QString kNormal = QStringLiteral("normal");
// The plural belongs to the size list ("normais"), the singular to the vascularity list
// ("normal"); they are not interchangeable.
const QString kNormais = QStringLiteral("normais");

// What the report reads of one hemiscrotum. Texts of the lists: `bruto` as shown, for comparing;
// the others escaped for RTF, for writing.
struct Hemibolsa {
    Lado lado;
    // Not owned: it points into the form, so a Hemibolsa may be used only while the form exists.
    // The flags and texts below are copies taken at the start, whereas the measures are read from
    // the fields when a sentence is written.
    const TFormTesticulos::ControlesDoLado *c; // the side's controls, for the measures
    bool hidrocele, liquidoNormal;
    QString grau, aspecto, aspectoBruto, grauBruto;
    bool normal, doppler, heterogeneo, microlitiase, criptorquidia, nodulo, dopplerNodulo, indiceNodulo;
    QString vascularizacao, vascularizacaoBruta, dimensoes, dimensoesBrutas, local, localBruto;
    bool semVaricocele, veiasEctasiadas, refluxo, ausenciaDeRefluxo, calibre;
    bool epididimoNormal, epididimoHeterogeneo, epididimite, hiperfluxo, cisto;

    // The masculine form, to follow "testículo" or "epidídimo". aoLado() gives the form that
    // closes a sentence.
    QString palavra() const { return lado == Lado::Direito ? QStringLiteral("direito") : QStringLiteral("esquerdo"); }
    // "à direita" or "à esquerda".
    QString aoLado() const { return lado == Lado::Direito ? QStringLiteral("à direita") : QStringLiteral("à esquerda"); }
    // A testicle without findings: neither heterogeneous, nor microlithiasis, nor nodule.
    bool semAchados() const { return !heterogeneo && !microlitiase && !nodulo; }
};

// The side's controls as the report reads them.
Hemibolsa lerHemibolsa(TGeradorDeLaudo &gerador, const TFormTesticulos::ControlesDoLado &c, Lado lado)
{
    // Value-initialised, so a flag added to the struct but forgotten below reads as false and not
    // as garbage.
    Hemibolsa h{};
    h.lado = lado;
    h.c = &c;
    h.hidrocele = c.hidrocele->isChecked();
    h.liquidoNormal = c.liquidoNormal->isChecked();
    h.grau = gerador.texto(c.hidroceleGrau);
    // The shown text is kept beside the escaped one because escaping may change accented letters:
    // comparing an escaped "indetectável" with the plain constant could fail.
    h.grauBruto = c.hidroceleGrau->currentText();
    h.aspecto = gerador.texto(c.hidroceleAspecto);
    h.aspectoBruto = c.hidroceleAspecto->currentText();
    h.normal = c.normal->isChecked();
    h.doppler = c.doppler->isChecked();
    h.heterogeneo = c.heterogeneo->isChecked();
    h.microlitiase = c.microlitiase->isChecked();
    h.criptorquidia = c.criptorquidia->isChecked();
    h.nodulo = c.nodulo->isChecked();
    // A tick counts even when the box is disabled. The nodule paragraph looks at the nodule box
    // first, but the choice of title and of the normal conclusion uses this flag on its own.
    h.dopplerNodulo = c.dopplerNodulo->isChecked();
    h.indiceNodulo = c.citarIndiceDoNodulo->isChecked();
    h.vascularizacao = gerador.texto(c.vascularizacao);
    h.vascularizacaoBruta = c.vascularizacao->currentText();
    h.dimensoes = gerador.texto(c.dimensoes);
    h.dimensoesBrutas = c.dimensoes->currentText();
    h.local = gerador.texto(c.criptorquidiaLocal);
    h.localBruto = c.criptorquidiaLocal->currentText();
    h.semVaricocele = c.semVaricocele->isChecked();
    h.veiasEctasiadas = c.veiasEctasiadas->isChecked();
    h.refluxo = c.veiasComRefluxo->isChecked();
    h.ausenciaDeRefluxo = c.ausenciaDeRefluxo->isChecked();
    h.calibre = c.citarCalibre->isChecked();
    h.epididimoNormal = c.epididimoNormal->isChecked();
    h.epididimoHeterogeneo = c.epididimoHeterogeneo->isChecked();
    h.epididimite = c.epididimite->isChecked();
    h.hiperfluxo = c.hiperfluxo->isChecked();
    h.cisto = c.cisto->isChecked();
    return h;
}

// ---- Findings, paragraph by paragraph --------------------------------------------------------

// Fluid: none on both sides, the same hydrocele on both, or each side's hydrocele.
void paragrafoDeHidrocele(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // Absence is stated only when both sides are normal. With a hydrocele on the right and a
    // normal left side, the last branch writes the right side's sentence and says nothing about
    // the left.
    if (D.liquidoNormal && E.liquidoNormal) {
        g.novaFrase(kHidrocele, g.frase(Chave::Frase_Ausencia_de_Hidrocele));
    } else if (D.hidrocele && E.hidrocele && D.aspectoBruto == E.aspectoBruto) {
        // One sentence for both sides needs the same aspect on both; the grade may differ, because
        // it is added afterwards. The aspect goes in with a blank before it here and without one
        // in the single-side phrases, so the stored phrases must be worded to suit.
        g.novaFrase(kHidrocele, Preenche_Frase(g.frase(Chave::Frase_Hidrocele_Bilateral), QLatin1Char(' ') + D.aspecto));
        // Equal grades give " discreta."; a discrete right and a moderate left give " discreta à
        // direita e moderada à esquerda."
        g.anexar(kHidrocele,
                 D.grauBruto == E.grauBruto ? QLatin1Char(' ') + D.grau + QLatin1Char('.')
                                            : QLatin1Char(' ') + D.grau + QStringLiteral(" à direita e ") + E.grau + QStringLiteral(" à esquerda."));
    } else {
        // Also reached with a hydrocele on both sides when their aspects differ, for example "com
        // debris" and "com septações". Each side then gets its own sentence, the right one first.
        if (D.hidrocele)
            g.novaFrase(kHidrocele,
                        Preenche_Frase(g.frase(Chave::Frase_Hidrocele_Direita), D.aspecto) + QLatin1Char(' ') + D.grau + QLatin1Char('.'));
        if (E.hidrocele)
            g.novaFrase(kHidrocele,
                        Preenche_Frase(g.frase(Chave::Frase_Hidrocele_Esquerda), E.aspecto) + QLatin1Char(' ') + E.grau + QLatin1Char('.'));
    }
}

// Cryptorchidism: one side in its own paragraph (the left one ahead of the left testicle), both
// sides together.
void paragrafoDeCriptorquidia(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // Continues a sentence opened by "Apresentam", "Apresenta" or "tem", so the stored phrase has
    // to read on from a verb.
    const QString ecotexturaNormal = g.frase(Chave::Frase_Ecotextura_Normal);
    if (D.criptorquidia && E.criptorquidia) {
        // The same place on both sides fills one slot; different places fill two, right before
        // left. The comparison uses the text as shown, and the escaped text is what gets written.
        g.novaFrase(kCriptorquidia,
                    D.localBruto == E.localBruto
                        ? Preenche_Frase(g.frase(Chave::Frase_Criptorquidia_Bilateral_com_Topografias_Iguais), D.local)
                        : Preenche_Frase(g.frase(Chave::Frase_Criptorquidia_Bilateral_com_Topografias_Diferentes), D.local, E.local));
        // Normal texture is stated here only for a testicle without findings, since the findings
        // of the other one are described in the testicle paragraphs. Two such testicles share one
        // plural sentence, a single one is named, and none adds nothing.
        if (D.semAchados() && E.semAchados()) {
            g.anexar(kCriptorquidia, QStringLiteral("Apresentam ") + ecotexturaNormal);
        } else {
            if (D.semAchados())
                g.novaFrase(kCriptorquidia, QStringLiteral("O testículo direito tem ") + ecotexturaNormal);
            if (E.semAchados())
                g.novaFrase(kCriptorquidia, QStringLiteral("O testículo esquerdo tem ") + ecotexturaNormal);
        }
    } else {
        // At most one side passes the test in this branch, because the case of both was handled
        // above.
        for (const Hemibolsa *h : {&D, &E}) {
            if (!h->criptorquidia)
                continue;
            // A left cryptorchidism opens the left testicle's paragraph. This works because this
            // function runs before paragrafoTesticuloEsquerdo, which adds to the same paragraph.
            const QString &paragrafo = h->lado == Lado::Direito ? kCriptorquidia : kTesticuloE;
            g.novaFrase(paragrafo, Preenche_Frase(g.frase(Chave::Frase_Criptorquidia_Unilateral), h->palavra(), h->local));
            // The singular verb goes with the single testicle named in the sentence before.
            if (h->semAchados())
                g.anexar(paragrafo, QStringLiteral("Apresenta ") + ecotexturaNormal);
        }
    }
}

// A testicle's nodule, with its Doppler, at the end of the testicle's paragraph.
void achadoDeNodulo(TGeradorDeLaudo &g, const Hemibolsa &h, const QString &paragrafo, const QString &testiculo)
{
    // Everything below depends on the nodule box, so nodule details that were filled in and later
    // disabled are not written.
    if (!h.nodulo)
        return;
    const TFormTesticulos::ControlesDoLado &c = *h.c;
    // The opening sentence built on the normal-testicle phrase is left out when microlithiasis is
    // ticked, as that finding has a sentence of its own.
    if (!h.microlitiase)
        g.novaFrase(paragrafo, testiculo + g.frase(Chave::Frase_Testiculo_Normal_sem_citar_ecotextura));
    // The text starts with a blank because it is appended to what the paragraph already holds. It
    // ends with its own full stop, so the Doppler part that follows can be left out.
    g.anexar(paragrafo,
             QStringLiteral(" Nota-se um nódulo ") + g.texto(c.noduloEstrutura) + QLatin1Char(' ') + g.texto(c.noduloEcogenicidade)
                 + QStringLiteral(" de ") + g.texto(c.noduloContornos) + QStringLiteral(" situado ") + g.texto(c.noduloLocal)
                 + QStringLiteral(" do testículo, medindo ") + g.cm(c.nodulo1) + QStringLiteral(" x ") + g.cm(c.nodulo2) + QStringLiteral(" x ")
                 + g.cm(c.nodulo3) + QStringLiteral(" cm."));
    if (!h.dopplerNodulo)
        return;
    // Kept as a control and not just as text, because its escaped text is written and its shown
    // text is compared.
    const QComboBox *predominio = c.predominioNoNodulo;
    g.anexar(paragrafo, QStringLiteral(" Ao Doppler a vascularização é ") + g.texto(predominio));
    // The index needs flow: with "indetectável" selected it is left out even if its box is ticked,
    // and the sentence closes right after the vascularity. Both branches supply the full stop that
    // the text before lacks.
    if (h.indiceNodulo && predominio->currentText() != kIndetectavel)
        g.anexar(paragrafo, QStringLiteral(", com índice de resistividade de ") + g.texto(c.indiceDoNodulo) + QLatin1Char('.'));
    else
        g.anexar(paragrafo, QStringLiteral("."));
}

// The right testicle, and what both testicles share.
void paragrafoTesticuloDireito(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // A finding shared by both testicles is written here in the plural, and the left function
    // skips it. The interlocks keep normal, heterogeneous and microlithiasis exclusive within a
    // side, so at most one of these three sentences comes from this testicle.
    if (D.normal)
        g.novaFrase(kTesticuloD,
                    (E.normal ? QStringLiteral("Testículos ") : QStringLiteral("Testículo direito ")) + g.frase(Chave::Frase_Testiculo_Normal));
    if (D.heterogeneo)
        g.novaFrase(kTesticuloD,
                    (E.heterogeneo ? QStringLiteral("Os testículos tem ") : QStringLiteral("O testículo direito tem "))
                        + g.frase(Chave::Frase_Testiculo_Heterogeneo_sem_Lesoes_Focais));
    // Unlike the two findings above, microlithiasis may be followed by a nodule in the same
    // testicle, so it comes ahead of the nodule call.
    if (D.microlitiase)
        g.novaFrase(kTesticuloD,
                    (E.microlitiase ? QStringLiteral("Os testículos tem ") : QStringLiteral("O testículo direito tem "))
                        + g.frase(Chave::Frase_Microlitiase));
    // Nodules are never merged: with one in each testicle, each side describes its own, as the
    // sizes and the aspect are per nodule.
    achadoDeNodulo(g, D, kTesticuloD, QStringLiteral("Testículo direito "));
}

// The left testicle: only what the right one does not share.
void paragrafoTesticuloEsquerdo(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // The test "left and not right" complements the plural forms of the right testicle's function.
    // Loosening it in one place alone would print a shared finding twice or drop it.
    if (E.normal && !D.normal)
        g.novaFrase(kTesticuloE, QStringLiteral("Testículo esquerdo ") + g.frase(Chave::Frase_Testiculo_Normal));
    if (E.heterogeneo && !D.heterogeneo)
        g.novaFrase(kTesticuloE, QStringLiteral("O testículo esquerdo tem ") + g.frase(Chave::Frase_Testiculo_Heterogeneo_sem_Lesoes_Focais));
    if (E.microlitiase && !D.microlitiase)
        g.novaFrase(kTesticuloE, QStringLiteral("O testículo esquerdo tem ") + g.frase(Chave::Frase_Microlitiase));
    // Called whatever the right side has, since the right testicle's function writes only its own
    // nodule.
    achadoDeNodulo(g, E, kTesticuloE, QStringLiteral("Testículo esquerdo "));
}

// Needs the side word alone, because without flow there is no vascularity to name.
void semFluxoIntratesticular(TGeradorDeLaudo &g, const Hemibolsa &h)
{
    g.novaFrase(kMedidas, Preenche_Frase(g.frase(Chave::Frase_Doppler_Intratesticular_Ausencia_de_Fluxo), h.palavra()));
}

// The phrase is filled in the order vascularity, side. A stored phrase that names the side first
// would come out with the two words exchanged.
void fluxoIntratesticular(TGeradorDeLaudo &g, const Hemibolsa &h)
{
    g.novaFrase(kMedidas, Preenche_Frase(g.frase(Chave::Frase_Doppler_Intratesticular), h.vascularizacao, h.palavra()));
}

// Intratesticular Doppler: both sides in one sentence when they agree or both show flow, the
// side without flow first otherwise.
void achadoDeDopplerIntratesticular(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    if (D.doppler && E.doppler) {
        // Equal choices share one sentence: both "indetectável" use the bilateral absence phrase,
        // and both "aumentada" use the symmetric one with that word filled in once.
        if (D.vascularizacaoBruta == E.vascularizacaoBruta) {
            if (D.vascularizacaoBruta == kIndetectavel)
                g.novaFrase(kMedidas, g.frase(Chave::Frase_Doppler_Intratesticular_Ausencia_de_Fluxo_Bilateral));
            else
                g.novaFrase(kMedidas, Preenche_Frase(g.frase(Chave::Frase_Doppler_Intratesticular_Bilateral_Simetrico), D.vascularizacao));
        } else if (D.vascularizacaoBruta == kIndetectavel) {
            // With "indetectável" on the right and "normal" on the left, the right side's absence
            // of flow comes first and the left side's normal flow second.
            semFluxoIntratesticular(g, D);
            fluxoIntratesticular(g, E);
        } else if (E.vascularizacaoBruta == kIndetectavel) {
            // The mirror case puts the left side first, so the side without flow leads whichever
            // it is.
            semFluxoIntratesticular(g, E);
            fluxoIntratesticular(g, D);
        } else {
            // Both sides have flow but differ, such as "normal" and "diminuída". One sentence
            // carries both values, right before left, so the stored phrase must name the sides in
            // that order.
            g.novaFrase(kMedidas,
                        Preenche_Frase(g.frase(Chave::Frase_Doppler_Intratesticular_Bilateral_Assimetrico), D.vascularizacao, E.vascularizacao));
        }
    } else {
        // At most one side was examined here. With neither box ticked the loop writes nothing and
        // the paragraph goes straight on to the sizes.
        for (const Hemibolsa *h : {&D, &E})
            if (h->doppler && h->vascularizacaoBruta == kIndetectavel)
                semFluxoIntratesticular(g, *h);
            else if (h->doppler)
                fluxoIntratesticular(g, *h);
    }
}

// A testicle's size and measures, with its volume when the settings ask for it.
void medidasDoTesticulo(TGeradorDeLaudo &g, const Hemibolsa &h)
{
    TCampoNumerico *a = h.c->medida1;
    TCampoNumerico *b = h.c->medida2;
    TCampoNumerico *c = h.c->medida3;
    // Written for both testicles in every report, whatever else was found. The size word is what
    // the user picked in the list and is not derived from the measures, so the two may differ.
    g.novaFrase(kMedidas,
                QStringLiteral("O testículo ") + h.palavra() + QStringLiteral(" apresenta dimensões ") + h.dimensoes + QStringLiteral(", medindo: ")
                    + g.cm(a) + QStringLiteral(" x ") + g.cm(b) + QStringLiteral(" x ") + g.cm(c) + QStringLiteral(" cm."));
    // The volume is worked out afresh from the three fields and is not stored or shown on the
    // form. For the starting measures of 4.0, 2.5 and 2.0 cm the product is 20, which the
    // ellipsoid factor then scales.
    if (ligada(CitarVolumeTesticular)) {
        const double volume = AritmeticaClinica::volumeDoElipsoideEmCm3(
            g.numero(a), g.numero(b), g.numero(c), AritmeticaClinica::kFatorElipsoide16Casas, Indice_de_Divisao_mm_ou_cm_para_volumes);
        // Appended and not started as a new sentence, so that the volume stays beside the measures
        // of its own testicle. It is rounded to one decimal place for the text alone.
        g.anexar(kMedidas, QStringLiteral(" Volume = ") + TGeradorDeLaudo::umaCasa(volume) + QStringLiteral(" cm³."));
    }
}

// Intratesticular Doppler, then the sizes and volumes.
void paragrafoDeMedidas(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // The Doppler sentences share the paragraph with the sizes, so this call order decides that
    // they come first.
    achadoDeDopplerIntratesticular(g, D, E);
    for (const Hemibolsa *h : {&D, &E})
        medidasDoTesticulo(g, *h);
}

// The maximum calibre of a side's veins, when it is cited.
QString calibreDasVeias(TGeradorDeLaudo &g, const Hemibolsa &h)
{
    // An empty text lets the callers append the result without testing the box themselves.
    if (!h.calibre)
        return QString();
    return Preenche_Frase(g.frase(Chave::Frase_Varicocele_Calibre_Maximo_Observado_em_Cm), g.cm(h.c->calibre));
}

// The pampiniform plexus: no varicocele, then dilated veins, then veins with reflux.
void paragrafoDeVaricocele(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // Read once because several branches use it, either as stored or without its full stop when
    // side words have to follow.
    const QString ausenciaDeRefluxo = g.frase(Chave::Frase_Ausencia_de_Refluxo);
    // Needs a normal plexus on both sides. When one side has varicocele, the sentences below
    // describe that side and no absence of varicocele is stated for the other.
    if (D.semVaricocele && E.semVaricocele) {
        g.novaFrase(kVaricocele, g.frase(Chave::Frase_Ausencia_de_Varicocele));
        // With both boxes ticked the absence phrase is used as stored. With the left one alone its
        // full stop is removed and " à esquerda." is added, so the statement is limited to the
        // side examined.
        if (D.ausenciaDeRefluxo && E.ausenciaDeRefluxo)
            g.anexar(kVaricocele, QLatin1Char(' ') + ausenciaDeRefluxo);
        else if (D.ausenciaDeRefluxo || E.ausenciaDeRefluxo)
            g.anexar(kVaricocele,
                     QLatin1Char(' ') + Remove_Ponto_do_Final(ausenciaDeRefluxo) + QLatin1Char(' ') + (D.ausenciaDeRefluxo ? D : E).aoLado()
                         + QLatin1Char('.'));
    }
    if (D.veiasEctasiadas && E.veiasEctasiadas) {
        // Both sides cite the left calibre only.
        g.novaFrase(kVaricocele, g.frase(Chave::Frase_Varicocele_Bilateral_sem_Doppler) + QLatin1Char(' '));
        g.anexar(kVaricocele, calibreDasVeias(g, E));
        // One tick is enough in this case, and the phrase is added without naming a side.
        if (D.ausenciaDeRefluxo || E.ausenciaDeRefluxo)
            g.anexar(kVaricocele, QLatin1Char(' ') + ausenciaDeRefluxo);
    } else {
        // At most one side has dilated veins without reflux here. The other may be normal or may
        // have reflux, and the reflux block below treats it separately.
        for (const Hemibolsa *h : {&D, &E}) {
            if (!h->veiasEctasiadas)
                continue;
            // The phrase is followed by a blank so that the calibre text can be joined on
            // directly.
            g.novaFrase(kVaricocele,
                        g.frase(h->lado == Lado::Direito ? Chave::Frase_Varicocele_Direita_sem_Doppler : Chave::Frase_Varicocele_Esquerda_sem_Doppler)
                            + QLatin1Char(' '));
            g.anexar(kVaricocele, calibreDasVeias(g, *h));
            if (h->ausenciaDeRefluxo)
                g.anexar(kVaricocele, QLatin1Char(' ') + ausenciaDeRefluxo);
        }
    }
    // This block stands apart from the one for dilated veins: with dilated veins on the right and
    // reflux on the left, both write into the same paragraph, dilated veins first.
    if (D.refluxo && E.refluxo) {
        g.novaFrase(kVaricocele, g.frase(Chave::Frase_Varicocele_Bilateral_com_Doppler) + QLatin1Char(' '));
        // The left calibre stands for both sides, as in the bilateral sentence for dilated veins.
        g.anexar(kVaricocele, calibreDasVeias(g, E));
    } else {
        // The left side first; the other side's absence box, when ticked, follows.
        for (const Hemibolsa *h : {&E, &D}) {
            if (!h->refluxo)
                continue;
            // The absence box of the side with reflux is not looked at, since that choice disables
            // it. The opposite side's box is the one that can still say something.
            const Hemibolsa &outro = h->lado == Lado::Direito ? E : D;
            g.novaFrase(kVaricocele,
                        g.frase(h->lado == Lado::Direito ? Chave::Frase_Varicocele_Direita_com_Doppler : Chave::Frase_Varicocele_Esquerda_com_Doppler)
                            + QLatin1Char(' '));
            g.anexar(kVaricocele, calibreDasVeias(g, *h));
            // With reflux on the left and the absence box ticked on the right, the left sentence
            // is followed by the absence phrase ending in " à direita." The side has to be named
            // because the sentence before speaks of the other one.
            if (outro.ausenciaDeRefluxo)
                g.novaFrase(kVaricocele, Remove_Ponto_do_Final(ausenciaDeRefluxo) + QLatin1Char(' ') + outro.aoLado() + QLatin1Char('.'));
        }
    }
}

// The subject of an epididymis sentence: both, the right one or the left one.
QString epididimosCitados(bool direito, bool esquerdo)
{
    // At least one argument must be true: with both false the result would be the left epididymis.
    // The callers test this beforehand. The trailing blank lets the phrase follow directly.
    return direito && esquerdo ? QStringLiteral("Epidídimos ")
        : direito              ? QStringLiteral("Epidídimo direito ")
                               : QStringLiteral("Epidídimo esquerdo ");
}

// A cyst has two measures where a nodule has three. The unit is left to the caller, because the
// bilateral sentence adds the side after it.
QString medidasDoCisto(TGeradorDeLaudo &g, const Hemibolsa &h)
{
    return g.cm(h.c->cisto1) + QStringLiteral(" x ") + g.cm(h.c->cisto2);
}

// The epididymis: both sides together, or each side alone.
void paragrafoEpididimos(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // The stored phrase brings its own full stop, which has to go wherever the hyperaemia text or
    // a side follows.
    const QString aumentado = g.frase(Chave::Frase_Epididimo_Aumentado_e_Heterogeneo);
    const QString hipervascularizacao = QStringLiteral(", com sinais de hipervascularização ao Doppler");
    if (D.epididimite && E.epididimite) {
        // With hyperaemia on both sides the text is added without a side. With it on the right
        // alone, the sentence ends in "ao Doppler à direita."
        QString texto = QStringLiteral("Epidídimos ") + Remove_Ponto_do_Final(aumentado);
        if (D.hiperfluxo && E.hiperfluxo)
            texto += hipervascularizacao;
        else if (D.hiperfluxo || E.hiperfluxo)
            texto += hipervascularizacao + QLatin1Char(' ') + (D.hiperfluxo ? D : E).aoLado();
        g.novaFrase(kEpididimos, texto + QLatin1Char('.'));
    } else if (D.epididimite || E.epididimite) {
        // Exactly one side has epididymitis here, so this picks the side that has it and reads the
        // hyperaemia box from there, not from the other epididymis.
        const Hemibolsa &h = D.epididimite ? D : E;
        // Without hyperaemia the phrase is used as stored, full stop included; with it, the full
        // stop moves behind the added text.
        g.novaFrase(kEpididimos,
                    epididimosCitados(D.epididimite, E.epididimite)
                        + (h.hiperfluxo ? Remove_Ponto_do_Final(aumentado) + hipervascularizacao + QLatin1Char('.') : aumentado));
    }
    // These blocks are separate tests and not one chain, because the two sides may differ: a
    // heterogeneous right epididymis and a cyst on the left give two sentences.
    if (D.epididimoHeterogeneo || E.epididimoHeterogeneo)
        g.novaFrase(kEpididimos,
                    epididimosCitados(D.epididimoHeterogeneo, E.epididimoHeterogeneo)
                        + g.frase(Chave::Frase_Epididimo_Heterogeneo_Sem_Lesoes_Focais));
    // Cysts on both sides share one sentence but keep their own measures, right before left.
    if (D.cisto && E.cisto)
        g.novaFrase(kEpididimos,
                    QStringLiteral("Na porção cefálica de ambos os epidídimos são caracterizados cistos anecogênicos de contornos "
                                   "regulares e paredes finas medindo ")
                        + medidasDoCisto(g, D) + QStringLiteral(" cm à direita e ") + medidasDoCisto(g, E) + QStringLiteral(" cm à esquerda."));
    else if (D.cisto || E.cisto)
        g.novaFrase(kEpididimos,
                    QStringLiteral("Na porção cefálica do epidídimo ") + (D.cisto ? D : E).palavra()
                        + QStringLiteral(" observa-se um cisto anecogênico de contornos regulares e paredes finas medindo ")
                        + medidasDoCisto(g, D.cisto ? D : E) + QStringLiteral(" cm."));
    // The normal side comes last. With a cyst on the right and a normal left side, the cyst
    // sentence is followed by one about the left epididymis.
    if (D.epididimoNormal || E.epididimoNormal)
        g.novaFrase(kEpididimos, epididimosCitados(D.epididimoNormal, E.epididimoNormal) + g.frase(Chave::Frase_Epididimo_Normal));
}

// ---- Conclusion ------------------------------------------------------------------------------

// A preferred stem without its full stop, followed by the side words.
QString preferidaSemPonto(const QString &conclusao, const QString &resto)
{
    // A stored stem "X." with the ending " bilateral." gives "X bilateral." The ending therefore
    // has to start with a blank and close with a full stop.
    return Remove_Ponto_do_Final(TGeradorDeLaudo::textoDeConfiguracao(conclusao)) + resto;
}

// Both sides, right only, left only: the three endings.
void concluirPorLado(TGeradorDeLaudo &g, bool direito, bool esquerdo, const ConclusaoPorLado &c)
{
    // With neither side affected nothing is concluded, so callers need no test of their own. The
    // same tag goes with all three endings.
    if (direito && esquerdo)
        g.conclusao(c.paragrafo, c.ambos, c.tag);
    else if (direito)
        g.conclusao(c.paragrafo, c.soDireito, c.tag);
    else if (esquerdo)
        g.conclusao(c.paragrafo, c.soEsquerdo, c.tag);
}

// A normal-looking testicle of abnormal size.
void conclusaoDeDimensoes(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // The sides are taken separately, so an enlarged right testicle and a reduced left one give
    // two conclusions.
    for (const Hemibolsa *h : {&D, &E}) {
        // Applies only where "aspecto homogêneo" is ticked. For a heterogeneous testicle the size
        // is dealt with in its own conclusion, and it would be mentioned twice without this test.
        if (!h->normal || h->dimensoesBrutas == kNormais)
            continue;
        // Both texts must match the size list's entries; any other text concludes nothing.
        // Conclusions about the left testicle are filed under the right one's paragraph too, which
        // keeps the testicular conclusions together.
        if (h->dimensoesBrutas == QLatin1String("aumentadas"))
            g.conclusao(kTesticuloD, QStringLiteral("Aumento volumétrico homogêneo do testículo ") + h->palavra() + QLatin1Char('.'));
        else if (h->dimensoesBrutas == QLatin1String("reduzidas"))
            g.conclusao(kTesticuloD, QStringLiteral("Redução volumétrica homogênea do testículo ") + h->palavra() + QLatin1Char('.'));
    }
}

void conclusaoDeHeterogeneidade(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    const QString heterogeneos = QStringLiteral("testiculos_heterogeneos");
    // The bilateral conclusion does not mention size, because the two testicles may differ in it.
    if (D.heterogeneo && E.heterogeneo) {
        g.conclusao(kTesticuloD, QStringLiteral("Testículos de padrão heterogêneo, sem nódulos detectáveis."), heterogeneos);
    } else if (D.heterogeneo || E.heterogeneo) {
        const Hemibolsa &h = D.heterogeneo ? D : E;
        // With "aumentadas" on the right this reads "Testículo direito heterogêneo, com dimensões
        // aumentadas, sem nódulos detectáveis."; with "normais" the middle part disappears
        // together with its comma.
        g.conclusao(kTesticuloD,
                    QStringLiteral("Testículo ") + h.palavra() + QStringLiteral(" heterogêneo,")
                        + (h.dimensoesBrutas != kNormais ? QStringLiteral(" com dimensões ") + h.dimensoes + QLatin1Char(',') : QString())
                        + QStringLiteral(" sem nódulos detectáveis."),
                    heterogeneos);
    }
}

QString semVascularizacao(const Hemibolsa &h)
{
    return QStringLiteral("Testículo ") + h.palavra() + QStringLiteral(" sem vascularização detectável ao Doppler.");
}

// Takes any vascularity, "normal" included, so it is for the caller to decide whether a normal
// side is worth a conclusion.
QString comVascularizacao(const Hemibolsa &h)
{
    return QStringLiteral("Testículo ") + h.palavra() + QStringLiteral(" com vascularização ") + h.vascularizacao + QLatin1Char('.');
}

// The intratesticular Doppler: no flow (tagged as a possible torsion) or a vascularity other than
// normal.
void conclusaoDoDoppler(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // Goes only with the conclusions that state absent flow; increased or diminished vascularity
    // is concluded without a tag.
    const QString torcao = QStringLiteral("torcao_testicular");
    if (D.doppler && E.doppler) {
        // Two normal sides conclude nothing, which leaves room for the normal conclusion if
        // nothing else was found.
        if (D.vascularizacaoBruta == E.vascularizacaoBruta) {
            if (D.vascularizacaoBruta == kIndetectavel)
                g.conclusao(kTesticuloD, QStringLiteral("Testículos sem vascularização detectável ao Doppler."), torcao);
            else if (D.vascularizacaoBruta != kNormal)
                g.conclusao(kTesticuloD, QStringLiteral("Testículos com vascularização ") + D.vascularizacao + QStringLiteral(" ao Doppler."));
        } else if (D.vascularizacaoBruta == kIndetectavel || E.vascularizacaoBruta == kIndetectavel) {
            // The side without flow, then the other side's vascularity, "normal" included.
            const Hemibolsa &sem = D.vascularizacaoBruta == kIndetectavel ? D : E;
            // The values differ in this branch, so exactly one side is without flow and the two
            // references cannot name the same testicle.
            const Hemibolsa &com = D.vascularizacaoBruta == kIndetectavel ? E : D;
            g.conclusao(kTesticuloD, semVascularizacao(sem), torcao);
            // The other side is stated even when normal, because it is the comparison for the side
            // without flow.
            g.conclusao(kTesticuloD, comVascularizacao(com));
        } else {
            // Both sides have flow and differ, so at least one of them is not normal. With
            // "normal" and "aumentada", only the increased side is concluded.
            for (const Hemibolsa *h : {&D, &E})
                if (h->vascularizacaoBruta != kNormal)
                    g.conclusao(kTesticuloD, comVascularizacao(*h));
        }
    } else {
        // One side at most was examined, and the untested one is not mentioned.
        for (const Hemibolsa *h : {&D, &E}) {
            if (!h->doppler)
                continue;
            if (h->vascularizacaoBruta == kIndetectavel)
                g.conclusao(kTesticuloD, semVascularizacao(*h), torcao);
            else if (h->vascularizacaoBruta != kNormal)
                g.conclusao(kTesticuloD, comVascularizacao(*h));
        }
    }
}

// Bilateral dilated veins, bilateral reflux, then each side's.
void conclusaoDeVaricocele(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    const QString varicocele = QStringLiteral("varicocele");
    // The stem is the user's preferred text, so the ending alone tells the cases apart: the side,
    // and whether there was reflux.
    if (D.veiasEctasiadas && E.veiasEctasiadas)
        g.conclusao(kVaricocele, preferidaSemPonto(ConclusaoPreferidaVaricocele, QStringLiteral(" bilateral.")), varicocele);
    if (D.refluxo && E.refluxo)
        g.conclusao(kVaricocele, preferidaSemPonto(ConclusaoPreferidaVaricocele, QStringLiteral(" bilateral, com refluxo ao Doppler.")), varicocele);
    // Tests only the same finding on the other side. Dilated veins on the right with reflux on the
    // left therefore give two conclusions, " à direita." and " à esquerda, com refluxo ao
    // Doppler."
    if (D.veiasEctasiadas && !E.veiasEctasiadas)
        g.conclusao(kVaricocele, preferidaSemPonto(ConclusaoPreferidaVaricocele, QStringLiteral(" à direita.")), varicocele);
    if (E.veiasEctasiadas && !D.veiasEctasiadas)
        g.conclusao(kVaricocele, preferidaSemPonto(ConclusaoPreferidaVaricocele, QStringLiteral(" à esquerda.")), varicocele);
    if (D.refluxo && !E.refluxo)
        g.conclusao(kVaricocele, preferidaSemPonto(ConclusaoPreferidaVaricocele, QStringLiteral(" à direita, com refluxo ao Doppler.")), varicocele);
    if (E.refluxo && !D.refluxo)
        g.conclusao(kVaricocele, preferidaSemPonto(ConclusaoPreferidaVaricocele, QStringLiteral(" à esquerda, com refluxo ao Doppler.")), varicocele);
}

// Epididymitis, a heterogeneous epididymis, then the cysts (named "espermatocele" when the
// settings ask for it).
void conclusoesDosEpididimos(TGeradorDeLaudo &g, const Hemibolsa &D, const Hemibolsa &E)
{
    // Each finding is judged for both sides on its own, so epididymitis on the right and a cyst on
    // the left produce two conclusions with different tags.
    concluirPorLado(g, D.epididimite, E.epididimite,
                    {.paragrafo = kEpididimos,
                     .ambos = QStringLiteral("Achados compatíveis com epididimite bilateral."),
                     .soDireito = QStringLiteral("Achados compatíveis com epididimite à direita."),
                     .soEsquerdo = QStringLiteral("Achados compatíveis com epididimite à esquerda."),
                     .tag = QStringLiteral("epididimite")});
    concluirPorLado(g, D.epididimoHeterogeneo, E.epididimoHeterogeneo,
                    {.paragrafo = kEpididimos,
                     .ambos = QStringLiteral("Epidídimos de aspecto heterogêneo."),
                     .soDireito = QStringLiteral("Epidídimo direito de aspecto heterogêneo."),
                     .soEsquerdo = QStringLiteral("Epidídimo esquerdo de aspecto heterogêneo."),
                     .tag = QStringLiteral("epididimo_heterogeneo")});
    // Changes the wording only. The tag stays that of a cyst, and the findings paragraph still
    // describes a cyst.
    const bool espermatocele = ligada(CitarEspermatocele);
    concluirPorLado(g, D.cisto, E.cisto,
                    {.paragrafo = kEpididimos,
                     .ambos = espermatocele ? QStringLiteral("Espermatocele bilateral.") : QStringLiteral("Cistos de epidídimo bilaterais."),
                     .soDireito = espermatocele ? QStringLiteral("Espermatocele à direita.") : QStringLiteral("Cisto de epidídimo à direita."),
                     .soEsquerdo = espermatocele ? QStringLiteral("Espermatocele à esquerda.") : QStringLiteral("Cisto de epidídimo à esquerda."),
                     .tag = QStringLiteral("cisto_de_epididimo")});
}

} // namespace

bool TFormTesticulos::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // Both sides are read once, before anything is written, so findings, conclusions and title
    // work from the same flags. The functions below hold references to these two locals, which is
    // sound because gerar() is called before this method returns.
    const Hemibolsa D = lerHemibolsa(gerador, controles(Lado::Direito), Lado::Direito);
    const Hemibolsa E = lerHemibolsa(gerador, controles(Lado::Esquerdo), Lado::Esquerdo);

    // One of these ten ticks is enough to choose the Doppler title. The hyperaemia boxes count
    // here but not for the normal conclusion further down, so the two lists must be kept apart.
    const bool comDoppler = D.doppler || E.doppler || D.ausenciaDeRefluxo || E.ausenciaDeRefluxo || D.dopplerNodulo || E.dopplerNodulo || D.refluxo
        || E.refluxo || D.hiperfluxo || E.hiperfluxo;

    // The plan is only filled in here; the report is produced when it is handed to gerar() at the
    // end.
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Testiculos");
    r.frasesForaDaVerificacao = {Chave::Frase_Introdutoria_Testiculos};
    // Captures the flag by value, while the functions that need the two sides capture by
    // reference.
    r.titulo = [comDoppler](TGeradorDeLaudo &) {
        return QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(comDoppler ? TituloUSTesticulosComDoppler : TituloUSTesticulos);
    };
    r.incluirTitulo = ligada(IncluirTituloUSTesticulos);
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    // The introduction, then the Valsalva sentence ahead of every paragraph, whatever their order.
    r.introducao = [&](TGeradorDeLaudo &g) {
        // The phrase may be empty: the Valsalva sentence then stands alone, without a paragraph
        // break before it.
        QString texto = g.frase(Chave::Frase_Introdutoria_Testiculos);
        // Needs the setting and a reflux examination on at least one side, whether it found reflux
        // or its absence. An intratesticular Doppler alone does not bring the sentence.
        if (ligada(CitarDopplerTesticularEmOrtostase) && (D.refluxo || D.ausenciaDeRefluxo || E.refluxo || E.ausenciaDeRefluxo)) {
            if (!texto.isEmpty())
                texto += g.separador();
            texto += QStringLiteral("Exame realizado em ortostase com manobra de Valsalva.");
        }
        return texto;
    };
    // The built-in names say which paragraphs exist; the line after gives the order the user
    // stored for them.
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USTesticulos;

    // The call order matters where functions share a paragraph: cryptorchidism has to come before
    // the left testicle, because a left cryptorchidism opens that paragraph.
    r.achados = [&](TGeradorDeLaudo &g) {
        paragrafoDeHidrocele(g, D, E);
        paragrafoDeCriptorquidia(g, D, E);
        paragrafoTesticuloDireito(g, D, E);
        paragrafoTesticuloEsquerdo(g, D, E);
        paragrafoDeMedidas(g, D, E);
        paragrafoDeVaricocele(g, D, E);
        paragrafoEpididimos(g, D, E);
    };

    // Size, heterogeneity, Doppler, microlithiasis and nodule conclusions are filed under one
    // paragraph name, so the order of these calls is the order in which they are added there.
    r.conclusoes = [&](TGeradorDeLaudo &g) {
        conclusaoDeDimensoes(g, D, E);
        conclusaoDeHeterogeneidade(g, D, E);
        conclusaoDoDoppler(g, D, E);
        concluirPorLado(g, D.microlitiase, E.microlitiase,
                        {.paragrafo = kTesticuloD,
                         .ambos = preferidaSemPonto(ConclusaoPreferidaMicrolitiase, QStringLiteral(" bilateral.")),
                         .soDireito = preferidaSemPonto(ConclusaoPreferidaMicrolitiase, QStringLiteral(" à direita.")),
                         .soEsquerdo = preferidaSemPonto(ConclusaoPreferidaMicrolitiase, QStringLiteral(" à esquerda.")),
                         .tag = QStringLiteral("microlitiase_testicular")});
        // Has its own paragraph name for either side, though the finding of a left cryptorchidism
        // is written in the left testicle's paragraph.
        concluirPorLado(g, D.criptorquidia, E.criptorquidia,
                        {.paragrafo = kCriptorquidia,
                         .ambos = QStringLiteral("Criptorquidia bilateral."),
                         .soDireito = QStringLiteral("Criptorquidia à direita."),
                         .soEsquerdo = QStringLiteral("Criptorquidia à esquerda."),
                         .tag = QStringLiteral("criptorquidia")});
        // The preferred text serves the single-side endings; two nodules use a fixed plural
        // sentence, since a side word added to a singular stem would not give the plural.
        concluirPorLado(g, D.nodulo, E.nodulo,
                        {.paragrafo = kTesticuloD,
                         .ambos = QStringLiteral("Nódulos testiculares bilaterais."),
                         .soDireito = preferidaSemPonto(ConclusaoPreferidaNoduloTesticular, QStringLiteral(" à direita.")),
                         .soEsquerdo = preferidaSemPonto(ConclusaoPreferidaNoduloTesticular, QStringLiteral(" à esquerda.")),
                         .tag = QStringLiteral("nodulo_testicular")});
        concluirPorLado(g, D.hidrocele, E.hidrocele,
                        {.paragrafo = kHidrocele,
                         .ambos = preferidaSemPonto(ConclusaoPreferidaHidrocele, QStringLiteral(" bilateral.")),
                         .soDireito = preferidaSemPonto(ConclusaoPreferidaHidrocele, QStringLiteral(" à direita.")),
                         .soEsquerdo = preferidaSemPonto(ConclusaoPreferidaHidrocele, QStringLiteral(" à esquerda.")),
                         .tag = QStringLiteral("hidrocele")});
        conclusaoDeVaricocele(g, D, E);
        conclusoesDosEpididimos(g, D, E);
    };

    // Nothing concluded: the normal conclusion of a Doppler study when a Doppler item was
    // examined (the hyperaemia box is not one of them), else the plain one; otherwise the
    // rest-normal sentence when it is not empty.
    r.fraseNormal = [&](TGeradorDeLaudo &g) {
        // A testicular Doppler counts only with "normal" selected, whereas a ticked nodule Doppler
        // or absence box counts by itself.
        const bool dopplerNormal = (D.doppler && D.vascularizacaoBruta == kNormal) || (E.doppler && E.vascularizacaoBruta == kNormal)
            || D.ausenciaDeRefluxo || E.ausenciaDeRefluxo || D.dopplerNodulo || E.dopplerNodulo || D.refluxo || E.refluxo;
        // The chosen sentence is added straight to the report text, so it brings its own
        // separator. An empty rest-normal phrase adds neither text nor separator.
        if (g.normal())
            g.RTF_String() += g.separador()
                + TGeradorDeLaudo::textoDeConfiguracao(dopplerNormal ? ConclusaoPreferidaDopplerNormal : ConclusaoPreferidaNormalTesticulos);
        else if (!FraseDemaisAchadosNormaisTesticulos.isEmpty())
            g.RTF_String() += g.separador() + TGeradorDeLaudo::textoDeConfiguracao(FraseDemaisAchadosNormaisTesticulos);
    };
    // Returns true only if the generator reports the text as ready.
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}
