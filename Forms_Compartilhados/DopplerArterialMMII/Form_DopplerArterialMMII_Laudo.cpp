// The lower-limb arterial Doppler report: title with the examined limbs, the evaluated arteries,
// diffuse plaques, the stenosis, post-stenotic and no-flow lists by side, the flow summary,
// aneurysms and pseudoaneurysms with their sites and sizes, and the conclusion lines drawn from
// them; in pseudoaneurysm-only mode only the pseudoaneurysm paragraph.

#include "Form_DopplerArterialMMII.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigDopplerArterialMMII_Secao.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace Chave = Frases_Doppler_Arterial_MMII;

namespace {

using Membro = TFormDopplerArterialMMII::Membro;

// Keys that file each sentence under a paragraph. The body and the conclusions pass the same key
// for the same subject, so a key changed here has to stay a name that Paragrafos_do_Laudo knows.
const QString kParedes = QStringLiteral("paredes_calibre_e_fluxo");
const QString kAneurismas = QStringLiteral("aneurismas");
const QString kPseudoaneurismas = QStringLiteral("pseudoaneurismas");
// The site box's text for "nothing to report". citado compares with it letter for letter, so the
// form's item must keep this exact spelling.
const QString kNaoCitar = QStringLiteral("não citar");

// The artery items of every list, in list order.
const char *const kItens[] = {"& na artéria femoral comum", "& na artéria femoral superficial", "& na artéria femoral profunda",
                              "& na artéria poplítea",      "& na artéria tibial posterior",    "& na artéria tibial anterior",
                              "& na artéria fibular"};

// One finding's list of one leg: the items of its ticked boxes, joined.
struct Lista {
    // Only meaningful while quantidade is above zero; presente tests the count and never the text.
    QString texto;
    int quantidade = 0;
    bool presente() const { return quantidade > 0; }
};

// Turns the form's state into the report's sentences. The constructor fixes the side, the mode and
// the ticked arteries; sites, sizes, thrombi and plaques are read from the controls as each
// sentence is written. achados fills the body and conclusoes the conclusions, and both repeat the
// same conditions, so a condition changed in one has to be changed in the other.
class TLaudoArterial
{
public:
    // The mode is taken from the right leg's box alone; the left leg's box is not consulted here.
    TLaudoArterial(const TFormDopplerArterialMMII &form, TGeradorDeLaudo &g)
        : f(form)
        , g(g)
        , somentePseudo(form.direito.somentePseudoaneurisma->isChecked())
    {
        // With neither one-leg button ticked, lado keeps its initial value, Bilateral.
        if (form.rbDopplerArterialMID->isChecked())
            lado = LadoDoExame::Direito;
        else if (form.rbDopplerArterialMIE->isChecked())
            lado = LadoDoExame::Esquerdo;
        // The index follows the enum Achado: 0 stenosis, 1 post-stenotic flow, 2 no flow. Both
        // legs are read whatever the side, so a one-leg exam relies on the other leg having no
        // ticks: the first tests of fraseDoAchado and resumoDoFluxo do not filter by side.
        for (size_t achado = 0; achado < 3; ++achado) {
            listas[achado][0] = lista(form.direito, achado);
            listas[achado][1] = lista(form.esquerdo, achado);
        }
    }

    bool bilateral() const { return lado == LadoDoExame::Bilateral; }
    bool comDireito() const { return lado != LadoDoExame::Esquerdo; }
    bool comEsquerdo() const { return lado != LadoDoExame::Direito; }

    // Yields two leading blanks, one from each concatenation, then the configured title and the
    // words for the examined limbs.
    QString titulo() const
    {
        QString t = QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(TituloDopplerArterial);
        t += membrosDoExame(lado, Membros::Inferiores);
        return QLatin1Char(' ') + t;
    }

    // Inside one paragraph the sentences stand in the order of these calls. The stenosis opening
    // is chosen by the sum of both legs: one artery on the right and one on the left give 1 + 1 =
    // 2 and take the plural, though each leg has a single one. The other two openings do not
    // depend on the count.
    void achados()
    {
        if (!somentePseudo) {
            arteriasAvaliadas();
            // Plaques are no artery finding and stay out of the three lists, so the exam is marked
            // as not normal right here, even when no artery is ticked.
            if (placas()) {
                g.novaFrase(kParedes, g.frase(Chave::Frase_Ateromatosase_Difusa));
                g.definirNormal(false);
            }
            // clang-format off
            const QString aberturas[] = {
                listas[0][0].quantidade + listas[0][1].quantidade > 1 ? g.frase(Chave::Frase_Mais_de_Uma_Estenose_Arterial)
                                                                      : g.frase(Chave::Frase_Estenose_Arterial_Unica),
                g.frase(Chave::Frase_Fluxo_Arterial_Pos_estenotico), QStringLiteral("Não foi possível caracterizar fluxo ao Doppler ")};
            // clang-format on
            for (size_t achado = 0; achado < 3; ++achado)
                fraseDoAchado(aberturas[achado], listas[achado][0], listas[achado][1]);
            // Has to follow the three lists, because its sentence about the remaining arteries
            // refers to those just named.
            resumoDoFluxo();
            aneurismas();
        }
        // Outside the condition, since this paragraph is the one that both modes write.
        pseudoaneurismas();
    }

    // Follows the order of the body: plaques, the three findings, aneurysms, pseudoaneurysms. A
    // leg without a finding adds nothing here, as the statements of absence belong to the body.
    void conclusoes()
    {
        if (!somentePseudo) {
            if (placas())
                g.conclusao(kParedes, QStringLiteral("Sinais de ateromatose."));
            // Each call hands over three openings. The bilateral one ends in an open parenthesis
            // that conclusaoDoAchado closes, and the one for a single artery ends in "na" or "da",
            // because the artery's own "na " is taken out before joining.
            conclusaoDoAchado(listas[0], QStringLiteral("Sinais de estenose superior a 50% bilateralmente ("),
                              QStringLiteral("Sinais sugestivos de estenose superior a 50% na"),
                              QStringLiteral("Sinais sugestivos de estenose superior a 50%"), false);
            conclusaoDoAchado(listas[1], QStringLiteral("Sinais de hipofluxo pós-estenótico bilateral ("),
                              QStringLiteral("Sinais de hipofluxo pós-estenótico na"), QStringLiteral("Sinais de hipofluxo pós-estenótico"), false);
            // The last argument is true only here: a list of occlusions reads "da artéria" where
            // the other findings read "na artéria".
            conclusaoDoAchado(listas[2], QStringLiteral("Oclusão/suboclusão de segmentos arteriais bilaterais ("),
                              QStringLiteral("Oclusão/suboclusão da"), QStringLiteral("Oclusão/suboclusão "), true);
            conclusaoDosAneurismas();
        }
        // In a one-leg exam the side word is empty, as the title already names the limb.
        const QString palavraD = bilateral() ? QStringLiteral(" direita") : QString();
        const QString palavraE = bilateral() ? QStringLiteral(" esquerda") : QString();
        // Two legs with a site give two separate conclusions, unlike the aneurysms, which share
        // one sentence.
        if (comDireito() && citado(f.direito.pseudoaneurisma))
            g.conclusao(kPseudoaneurismas,
                        QStringLiteral("Pseudoaneurisma da artéria ") + g.texto(f.direito.pseudoaneurisma) + palavraD + QLatin1Char('.'),
                        QStringLiteral("pseudoaneurisma"));
        if (comEsquerdo() && citado(f.esquerdo.pseudoaneurisma))
            g.conclusao(kPseudoaneurismas,
                        QStringLiteral("Pseudoaneurisma da artéria ") + g.texto(f.esquerdo.pseudoaneurisma) + palavraE + QLatin1Char('.'),
                        QStringLiteral("pseudoaneurisma"));
    }

    // The normal conclusion while nothing was found; else the rest-normal sentence, which the
    // pseudoaneurysm-only mode never writes.
    void fraseNormal()
    {
        g.escreverNormalOuDemais(TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaNormalDopplerArterial),
                                 somentePseudo ? QString() : TGeradorDeLaudo::textoDeConfiguracao(FraseDemaisAchadosNormaisDopplerArterial), false);
    }

private:
    // Every text other than "não citar" counts as a site, so a typed one is reported as it stands.
    static bool citado(const QComboBox *sitio) { return sitio->currentText() != kNaoCitar; }
    // One box serves both legs, so the plaque sentences carry no side.
    bool placas() const { return f.chbDopplerArterialPlacasDifusas->isChecked(); }

    // Collects one finding of one leg in the fixed artery order, not in the order of ticking.
    // Popliteal and fibular ticked give "& na artéria poplítea& na artéria fibular" with a count
    // of 2, and the separator routine receives both to join them. Without ticks it receives an
    // empty text and 0.
    static Lista lista(const Membro &m, size_t achado)
    {
        Lista l;
        QString itens;
        for (size_t a = 0; a < TFormDopplerArterialMMII::kArterias; ++a)
            if (m.arterias[achado][a]->isChecked()) {
                // kItens shares its index with the boxes, so its order and its length must match
                // Membro::arterias.
                itens += QString::fromUtf8(kItens[a]);
                ++l.quantidade;
            }
        l.texto = Gerencia_Separadores_de_Uma_Frase(itens, l.quantidade);
        return l;
    }

    // The evaluated arteries stand first in the body, before every paragraph.
    void arteriasAvaliadas()
    {
        // The setting is text and only exactly "true" adds the fibular. resumoDoFluxo makes the
        // same test for its total, so the arteries named here and those counted there agree.
        const bool fibular = CitarArtFibular == QLatin1String("true");
        QString t;
        if (bilateral())
            t = fibular
                ? QStringLiteral("Realizada avaliação das artérias femorais comuns, femorais profundas, femorais superficiais, poplíteas, tibiais "
                                 "anteriores, tibiais posteriores e fibulares bilateralmente.")
                : QStringLiteral("Realizada avaliação das artérias femorais comuns, femorais profundas, femorais superficiais, poplíteas, tibiais "
                                 "anteriores e tibiais posteriores bilateralmente.");
        else
            t = fibular ? QStringLiteral("Realizada avaliação das artérias femoral comum, femoral profunda, femoral superficial, poplítea, tibial "
                                         "anterior, tibial posterior e fibular.")
                        : QStringLiteral("Realizada avaliação das artérias femoral comum, femoral profunda, femoral superficial, poplítea, tibial "
                                         "anterior e tibial posterior.");
        // Appended straight to the text instead of through novaFrase, so it has no paragraph key.
        g.RTF_String() += g.separador() + t;
    }

    // Writes one sentence for both legs. In a bilateral exam with findings on each side it runs:
    // opening, right list, " à direita", ", e", left list, " à esquerda", full stop. In a one-leg
    // exam only that leg's list follows the opening.
    void fraseDoAchado(const QString &abertura, const Lista &d, const Lista &e)
    {
        if (!d.presente() && !e.presente())
            return;
        // The paragraph sentence is opened first and completed by anexar below, so nothing else
        // may be written to this paragraph in between.
        g.novaFrase(kParedes, abertura);
        QString t;
        if (comDireito() && d.presente()) {
            t += d.texto + (bilateral() ? QStringLiteral(" à direita") : QString());
            // The connecting "e" is written only when a left list really follows.
            if (bilateral() && e.presente())
                t += QStringLiteral(", e");
        }
        if (comEsquerdo() && e.presente())
            t += e.texto + (bilateral() ? QStringLiteral(" à esquerda") : QString());
        g.anexar(kParedes, t + QStringLiteral(". "));
    }

    // Closes the walls paragraph in one of three ways: normal flow in the remaining arteries,
    // nothing further when every artery has a finding, or normal flow in all of them.
    void resumoDoFluxo()
    {
        bool algum = false;
        for (const auto &l : listas)
            algum = algum || l[0].presente() || l[1].presente();
        if (algum) {
            // The total to compare with: a bilateral exam with the fibular has 2 * 7 = 14
            // arteries. With 13 ticked, 13 < 14 and the sentence on the remaining ones is written;
            // with 14 there are none left and it is omitted. The count is right only while an
            // artery holds one finding at most, since two ticks on it would count twice.
            const int porMembro = CitarArtFibular == QLatin1String("true") ? 7 : 6;
            const int arterias = bilateral() ? 2 * porMembro : porMembro;
            int marcadas = 0;
            for (const auto &l : listas)
                marcadas += (comDireito() ? l[0].quantidade : 0) + (comEsquerdo() ? l[1].quantidade : 0);
            if (marcadas < arterias)
                g.novaFrase(kParedes, g.frase(Chave::Frase_Fluxo_Normal_nas_demais_Arterias));
            return;
        }
        // Plaques without any artery finding leave out the sentence on their absence, yet the flow
        // is still described as normal in all arteries.
        if (!placas())
            g.novaFrase(kParedes, g.frase(Chave::Frase_Ausencia_de_Placas_Ateromatosas));
        g.novaFrase(kParedes, g.frase(Chave::Frase_Fluxo_Normal_em_Todas_as_Arterias));
    }

    // Chooses among three forms: the statement of absence, one sentence for both legs, or one
    // sentence for the single leg with a site.
    void aneurismas()
    {
        const Membro &d = f.direito;
        const Membro &e = f.esquerdo;
        const bool sitioD = comDireito() && citado(d.aneurisma);
        const bool sitioE = comEsquerdo() && citado(e.aneurisma);
        if (!sitioD && !sitioE) {
            g.novaFrase(kAneurismas, g.frase(Chave::Frase_Ausencia_de_Aneurismas));
            return;
        }
        // Both sites can hold only in a bilateral exam, because comDireito and comEsquerdo are
        // true together only there.
        if (bilateral() && sitioD && sitioE) {
            g.novaFrase(kAneurismas,
                        QStringLiteral("Dilatações aneurismáticas da artéria ") + g.texto(d.aneurisma) + QStringLiteral(" direita (com calibre de ")
                            + g.cm(d.aneurismaT) + QStringLiteral(" cm e extensão de ") + g.cm(d.aneurismaL) + QStringLiteral(" cm) e da artéria ")
                            + g.texto(e.aneurisma) + QStringLiteral(" esquerda (com calibre de ") + g.cm(e.aneurismaT)
                            + QStringLiteral(" cm e extensão de ") + g.cm(e.aneurismaL) + QStringLiteral(" cm)."));
            // With two aneurysms a missing thrombus goes unmentioned, while the sentence for a
            // single one states "sem trombo parietal".
            if (d.trombo->isChecked() && e.trombo->isChecked()) {
                g.anexar(kAneurismas, QStringLiteral(" Ambos apresentam trombo parietal."));
            } else {
                // At most one of these two tests holds, as the case of both was taken above.
                if (e.trombo->isChecked())
                    g.anexar(kAneurismas, QStringLiteral(" O aneurisma à esquerda apresenta um trombo parietal."));
                if (d.trombo->isChecked())
                    g.anexar(kAneurismas, QStringLiteral(" O aneurisma à direita apresenta um trombo parietal."));
            }
            return;
        }
        // Only one leg can have a site by now, so this runs once per report.
        const auto umLado = [this](const Membro &m, const QString &palavra) {
            g.novaFrase(
                kAneurismas,
                QStringLiteral("Dilatação aneurismática da artéria ") + g.texto(m.aneurisma) + palavra + QStringLiteral(", com calibre de ")
                    + g.cm(m.aneurismaT) + QStringLiteral(" cm e extensão de ") + g.cm(m.aneurismaL)
                    + (m.trombo->isChecked() ? QStringLiteral(" cm, apresentando trombo parietal.") : QStringLiteral(" cm, sem trombo parietal.")));
        };
        if (sitioD)
            umLado(d, bilateral() ? QStringLiteral(" direita") : QString());
        if (sitioE)
            umLado(e, bilateral() ? QStringLiteral(" esquerda") : QString());
    }

    void pseudoaneurismas()
    {
        const bool sitioD = comDireito() && citado(f.direito.pseudoaneurisma);
        const bool sitioE = comEsquerdo() && citado(f.esquerdo.pseudoaneurisma);
        // Absence is stated only in the pseudoaneurysm-only mode; in a full exam without a site
        // the paragraph gets no sentence.
        if (somentePseudo && !sitioD && !sitioE)
            g.novaFrase(kPseudoaneurismas, g.frase(Chave::Frase_Ausencia_de_PseudoAneurismas));
        // The values are passed by position: site with its side word, pseudoColo, pseudoT,
        // pseudoL. A reworded configured sentence has to keep its gaps in that order.
        const auto umLado = [this](const Membro &m, const QString &palavra) {
            g.novaFrase(kPseudoaneurismas,
                        Preenche_Frase(g.frase(Chave::Frase_Pseudo_aneurisma), g.texto(m.pseudoaneurisma) + palavra, g.cm(m.pseudoColo),
                                       g.cm(m.pseudoT), g.cm(m.pseudoL)));
        };
        if (sitioD)
            umLado(f.direito, bilateral() ? QStringLiteral(" direita") : QString());
        if (sitioE)
            umLado(f.esquerdo, bilateral() ? QStringLiteral(" esquerda") : QString());
    }

    // One finding's conclusion: both legs in one bilateral sentence, or each leg on its own, one
    // artery named after "na"/"da" and several by their joined list.
    void conclusaoDoAchado(const std::array<Lista, 2> &l, const QString &ambos, const QString &uma, const QString &varias, bool oclusao)
    {
        // Takes its text by value, so the stored list stays intact, and removes every "na " in it,
        // not just the first.
        const auto semNa = [](QString t) { return t.remove(QStringLiteral("na ")); };
        // The three findings share this tag, whichever of them is concluded.
        const QString tag = QStringLiteral("ateromatose_severa");
        if (bilateral() && l[0].presente() && l[1].presente()) {
            QString t = ambos + semNa(l[0].texto) + QStringLiteral(" à direita e ") + semNa(l[1].texto) + QStringLiteral(" à esquerda).");
            // The first item may begin with a blank once its "na " is gone; this closes the gap
            // after the parenthesis.
            g.conclusao(kParedes, t.replace(QStringLiteral("( "), QStringLiteral("(")), tag);
            return;
        }
        // One artery takes the adjective, as in "artéria poplítea direita", and several take "à
        // direita" after the list. The parameter lista hides the member function of that name
        // inside this lambda.
        const auto umLado = [&](const Lista &lista, const QString &palavra, const QString &aoLado) {
            if (lista.quantidade == 1)
                g.conclusao(kParedes, uma + semNa(lista.texto) + (bilateral() ? palavra : QString()) + QLatin1Char('.'), tag);
            else
                g.conclusao(kParedes,
                            varias + (oclusao ? QString(lista.texto).replace(QStringLiteral("na "), QStringLiteral("da ")) : lista.texto)
                                + (bilateral() ? aoLado : QString()) + QLatin1Char('.'),
                            tag);
        };
        // At most one of the two calls below is made: both legs with findings in a bilateral exam
        // have already returned above.
        if (comDireito() && l[0].presente())
            umLado(l[0], QStringLiteral(" direita"), QStringLiteral(" à direita"));
        if (comEsquerdo() && l[1].presente())
            umLado(l[1], QStringLiteral(" esquerda"), QStringLiteral(" à esquerda"));
    }

    // Concludes both aneurysms in one plural sentence or the single one alone. With no site it
    // writes nothing, the absence being stated only in the body.
    void conclusaoDosAneurismas()
    {
        const bool sitioD = comDireito() && citado(f.direito.aneurisma);
        const bool sitioE = comEsquerdo() && citado(f.esquerdo.aneurisma);
        const QString tag = QStringLiteral("aneurisma");
        if (bilateral() && sitioD && sitioE) {
            g.conclusao(kAneurismas,
                        QStringLiteral("Aneurismas da artéria ") + g.texto(f.direito.aneurisma) + QStringLiteral(" direita e da artéria ")
                            + g.texto(f.esquerdo.aneurisma) + QStringLiteral(" esquerda."),
                        tag);
            return;
        }
        if (sitioD)
            g.conclusao(kAneurismas,
                        QStringLiteral("Aneurisma da artéria ") + g.texto(f.direito.aneurisma)
                            + (bilateral() ? QStringLiteral(" direita") : QString()) + QLatin1Char('.'),
                        tag);
        if (sitioE)
            g.conclusao(kAneurismas,
                        QStringLiteral("Aneurisma da artéria ") + g.texto(f.esquerdo.aneurisma)
                            + (bilateral() ? QStringLiteral(" esquerda") : QString()) + QLatin1Char('.'),
                        tag);
    }

    // The form and the generator are borrowed, so this object must not outlive the call that
    // created it.
    const TFormDopplerArterialMMII &f;
    TGeradorDeLaudo &g;
    const bool somentePseudo;
    LadoDoExame lado = LadoDoExame::Bilateral;
    std::array<std::array<Lista, 2>, 3> listas; // [achado][direito, esquerdo]
};

} // namespace

// Fills the script that the generator carries out: fixed texts and settings as values, and the
// title, findings, conclusions and normal sentence as callbacks into one TLaudoArterial.
bool TFormDopplerArterialMMII::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // Must be declared in this scope: the lambdas hold it by reference, so the script is valid
    // only until this method returns.
    TLaudoArterial laudo(*this, gerador);
    RoteiroDoLaudo r;
    // The section has to be the one that the Chave constants belong to, since the sentences are
    // looked up there by those keys.
    r.secaoDeFrases = QStringLiteral("Frases_Doppler_Arterial_MMII");
    r.frasesForaDaVerificacao = {Chave::Frase_Introdutoria_Doppler_Arterial_MMII};
    r.titulo = [&laudo](TGeradorDeLaudo &) { return laudo.titulo(); };
    r.incluirTitulo = ligada(IncluirTituloDopplerArterial);
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Doppler_Arterial_MMII;
    // The known paragraph names go in beside the user's configured order, which is separate text.
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_DopplerArterialMMII;
    r.achados = [&laudo](TGeradorDeLaudo &) { laudo.achados(); };
    r.conclusoes = [&laudo](TGeradorDeLaudo &) { laudo.conclusoes(); };
    r.fraseNormal = [&laudo](TGeradorDeLaudo &) { laudo.fraseNormal(); };
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}
