// The upper-limb Doppler report: title by subtype and side, the introductory and initial
// sentences, the dialysis fistula with its checks, the thoracic-outlet manoeuvres, the arterial
// findings, the deep veins, thrombophlebitis and vein calibres, the conclusion items with their
// tags, and the wording pass that removes side words from a one-limb report.

#include "Form_DopplerMMSS.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigDopplerMMSS_Secao.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace Chave = Frases_Doppler_MMSS;

namespace {

using LadoDoExame = TFormDopplerMMSS::LadoDoExame;
using Membro = TFormDopplerMMSS::Membro;

// These keys tie a finding to its conclusion: novaFrase() and conclusao() receive the same one for
// the same subject. kFav also serves as the tag of the fistula's conclusion, so changing its text
// changes both the paragraph and the tag.
const QString kFav = QStringLiteral("fav");
const QString kDesfiladeiro = QStringLiteral("sindrome_do_desfiladeiro");
const QString kArterial = QStringLiteral("sistema_arterial");
const QString kProfundo = QStringLiteral("sistema_venoso_profundo");
const QString kSuperficial = QStringLiteral("sistema_venoso_superficial");

// Indexed by the position of the check box in estenose, posEstenose and oclusao, so the order must
// stay subclávia, axilar, braquial, radial, ulnar. The "&" before an item marks where the
// separator helper works when the items are joined.
const char *const kArteriasNoLaudo[] = {"& na artéria subclávia", "& na artéria axilar", "& na artéria braquial", "& na artéria radial",
                                        "& na artéria ulnar"};
// Same order as the check boxes in Membro::trombo. veiasComTrombo() looks at the first word to
// choose the preposition: a name that starts with "veias" takes "nas", the others take "na".
const char *const kVeiasNoLaudo[] = {"veia subclávia", "veia axilar", "veias braquiais", "veias radiais", "veias ulnares"};
// clang-format off
const char *const kSitiosNoLaudo[] = {"\\par - terço superior do braço: ", "\\par - terço médio do braço: ", "\\par - terço inferior do braço: ",
                                      "\\par - terço superior do antebraço: ", "\\par - terço médio do antebraço: ",
                                      "\\par - terço inferior do antebraço: "};
// clang-format on

// One artery list of a limb: its text (" na artéria subclávia e na artéria axilar") and count.
struct ListaDeArterias {
    // Stays empty when nothing is checked; frasePorLado() tests for that to leave a limb out of
    // the sentence.
    QString texto;
    int quantas = 0;
};

// Collects the checked arteries in table order and lets the separator helper join them, passing
// the number of items. The count is kept beside the text because the callers choose between
// singular and plural wording by it and add up the findings of a limb.
ListaDeArterias listaDeArterias(const std::array<QCheckBox *, 5> &caixas)
{
    ListaDeArterias l;
    QString itens;
    for (size_t i = 0; i < caixas.size(); ++i)
        if (caixas[i]->isChecked()) {
            itens += QString::fromUtf8(kArteriasNoLaudo[i]);
            ++l.quantas;
        }
    // Each item keeps its own leading blank, so the list starts with exactly one.
    if (l.quantas > 0)
        l.texto = Gerencia_Separadores_de_Uma_Frase(itens, l.quantas);
    return l;
}

// Writes one report from the form's controls. gerarTextoDoLaudo() creates it and hands its methods
// to the generator as callbacks: titulo() and abertura() return text, while achados() and
// conclusoes() write through g. The findings methods store what they found in the fields at the
// end of the class, and conclusoes() reads those fields instead of the controls for the outlet,
// the artery lists, the thrombi and the phlebitis. So achados() has to run before conclusoes() on
// the same object.
class TLaudoMMSS
{
public:
    TLaudoMMSS(const TFormDopplerMMSS &form, TGeradorDeLaudo &g)
        : f(form)
        , g(g)
        , lado(form.ladoDoExame())
        , subtipo(form.cbSubtipoDeExame->currentText())
    {
    }

    // A bilateral exam counts as having both limbs: comDireito() and comEsquerdo() are then both
    // true. In a right-limb exam comDireito() is true and the other two are false. The text
    // builders use comDireito() and comEsquerdo() to decide whether a limb is written, and
    // bilateral() to decide whether the joining words are needed.
    bool bilateral() const { return lado == LadoDoExame::Bilateral; }
    bool comDireito() const { return lado != LadoDoExame::Esquerdo; }
    bool comEsquerdo() const { return lado != LadoDoExame::Direito; }
    // Gives the position in Subtipos(), or -1 when the combo's text is not in that list. The
    // three-element tables of this class are ordered arterial, venous, arterial and venous, so
    // Subtipos() must keep that order, and callers must rule out -1 before they index.
    int indiceDoSubtipo() const { return TFormDopplerMMSS::Subtipos().indexOf(subtipo); }

    QString titulo() const
    {
        // Pointers to the configured titles, so the current setting is read at the moment the
        // title is built. With an unknown subtype the title is reduced to the words for the limbs.
        const QString *titulos[] = {&TituloDopplerArterialMMSS, &TituloDopplerVenosoMMSS, &TituloDopplerArterialeVenosoMMSS};
        const int i = indiceDoSubtipo();
        QString t = QLatin1Char(' ') + (i >= 0 ? TGeradorDeLaudo::textoDeConfiguracao(*titulos[i]) : QString());
        t += membrosDoExame(lado, Membros::Superiores);
        return QLatin1Char(' ') + t;
    }

    QString abertura() const
    {
        // The three tables run parallel and are indexed by the subtype: one introduction, then the
        // initial sentence in its bilateral or one-limb form.
        static const std::array<QLatin1String, 3> introducoes = {Chave::Frase_Introdutoria_Doppler_Arterial_MMSS,
                                                                 Chave::Frase_Introdutoria_Doppler_Venoso_MMSS,
                                                                 Chave::Frase_Introdutoria_Doppler_Arterial_e_Venoso_MMSS};
        static const std::array<QLatin1String, 3> bilaterais = {Chave::Frase_Inicial_Doppler_Arterial_MMSS_Bilateral,
                                                                Chave::Frase_Inicial_Doppler_Venoso_MMSS_Bilateral,
                                                                Chave::Frase_Inicial_Doppler_Arterial_e_Venoso_MMSS_Bilateral};
        static const std::array<QLatin1String, 3> unilaterais = {Chave::Frase_Inicial_Doppler_Arterial_MMSS_Unilateral,
                                                                 Chave::Frase_Inicial_Doppler_Venoso_MMSS_Unilateral,
                                                                 Chave::Frase_Inicial_Doppler_Arterial_e_Venoso_MMSS_Unilateral};
        const int i = indiceDoSubtipo();
        // Must come before the indexing below, since -1 would read outside the arrays.
        if (i < 0)
            return QString();
        QStringList partes;
        // An empty phrase is dropped before the join, so a single remaining sentence gets no
        // separator before or after it.
        for (const QString &p : {g.frase(introducoes[i]), g.frase(bilateral() ? bilaterais[i] : unilaterais[i])})
            if (!p.isEmpty())
                partes << p;
        return partes.join(g.separador());
    }

    void achados()
    {
        // The fistula and the outlet manoeuvres do not depend on the subtype; the arterial and
        // venous parts do. A part that is skipped here leaves its fields at zero, and its
        // conclusions are skipped in turn. superficial() and calibres() write under the same
        // paragraph key, the thrombophlebitis sentence first.
        if (f.chbFAVH->isChecked())
            fav();
        desfiladeiro();
        if (f.arterial())
            arterial();
        if (f.venoso()) {
            profundo();
            superficial();
            calibres();
        }
    }

    // ---- Fistula -----------------------------------------------------------------------------------

    QString palavraDoLadoDaFAV() const
    {
        // The adjective agrees with the place: "fossa" is feminine, giving "na fossa cubital
        // direita", while the other places take the masculine, as in "no braço direito". A side
        // other than "à direita" is written as left.
        const bool fossa = f.cbLocalDaFAV->currentText() == QStringLiteral("na fossa cubital");
        if (f.cbLadoDaFAV->currentText() == QStringLiteral("à direita"))
            return fossa ? QStringLiteral(" direita") : QStringLiteral(" direito");
        return fossa ? QStringLiteral(" esquerda") : QStringLiteral(" esquerdo");
    }

    // Two kinds of contradiction are caught: a fistula on the limb that is not examined, and a
    // fistula type that does not fit its place, such as a radiocephalic one in the upper arm. A
    // bilateral exam passes the first check with either side. The comparisons use the exact text
    // of the combo items, so renaming an item means changing it here too.
    void verificarFAV()
    {
        const QString ladoDaFAV = f.cbLadoDaFAV->currentText();
        const QString tipo = f.cbTipoDeFAV->currentText();
        const QString local = f.cbLocalDaFAV->currentText();
        const QString aspa = QStringLiteral("\"");
        const QString fim = QStringLiteral("\n\r\n\rEstas opções são incompatíveis. Favor alterar suas seleções.");
        if (ladoDaFAV == QStringLiteral("à direita") && lado == LadoDoExame::Esquerdo)
            g.pararComMensagem("Você assinalou " + aspa + "FAV " + ladoDaFAV + aspa + " mas o exame é do membro superior esquerdo." + fim);
        if (ladoDaFAV == QStringLiteral("à esquerda") && lado == LadoDoExame::Direito)
            g.pararComMensagem("Você assinalou " + aspa + "FAV " + ladoDaFAV + aspa + " mas o exame é do membro superior direito." + fim);
        // Pairs of type and place that exclude each other. A type or place that does not appear
        // here is accepted in every combination.
        static const std::pair<const char *, const char *> incompativeis[] = {
            {"autóloga radiocefálica", "no braço"},
            {"autóloga basílico-ulnar", "no braço"},
            {"autóloga braquiocefálica", "no punho"},
            {"autóloga com transposição braquiobasílica", "no punho"},
        };
        for (const auto &[t, l] : incompativeis)
            if (tipo == QString::fromUtf8(t) && local == QString::fromUtf8(l))
                g.pararComMensagem("Você assinalou " + aspa + "FAV " + tipo + aspa + " e " + aspa + local + aspa + "." + fim);
    }

    // Decides by words inside the type's text whether the fistula uses a prosthesis or graft.
    // fav() then reports the peak velocity "na prótese" instead of "na anastomose".
    bool protese() const
    {
        const QString tipo = f.cbTipoDeFAV->currentText();
        return tipo.contains(QStringLiteral("prótese")) || tipo.contains(QStringLiteral("enxerto"));
    }

    // A calibre in millimetres whatever the form's unit, with one decimal.
    QString milimetros(TCampoNumerico *campo) const { return TGeradorDeLaudo::umaCasa(g.numero(campo) * 10.0 / Indice_de_Divisao_mm_ou_cm); }

    void fav()
    {
        // The checks come first, before any sentence is composed from the selections.
        verificarFAV();
        QString s = QStringLiteral("Presença de fístula arteriovenosa ") + g.texto(f.cbTipoDeFAV) + QLatin1Char(' ') + g.texto(f.cbLocalDaFAV)
            + palavraDoLadoDaFAV();
        // The calibre belongs inside the opening sentence, which is why the full stop is added
        // after it. milimetros() multiplies by 10 and divides by the unit index: with an index of
        // 1, a field value of 0.6 becomes 6.0, and with an index of 10 a value of 6.0 stays 6.0.
        if (f.chbCalibreFAV->isChecked())
            s += QStringLiteral(", com calibre de ") + milimetros(f.nudCalibreFAV) + QStringLiteral(" mm");
        s += QLatin1Char('.');
        // From here on the measurements are list lines: "\\par - " starts a new line in the RTF,
        // and the lines end without a full stop. They all remain part of the one fistula phrase.
        if (f.chbFluxoFAV->isChecked())
            s += QStringLiteral("\\par - Fluxo mensurado: ") + g.texto(f.nudFluxoFAV) + QStringLiteral(" ml/min");
        if (f.chbVelocidadeNaFAV->isChecked())
            s += (protese() ? QStringLiteral("\\par - Velocidade máxima na prótese: ") : QStringLiteral("\\par - Velocidade máxima na anastomose: "))
                + g.texto(f.nudVelocidadeNaFAV) + QStringLiteral(" cm/s");
        if (f.chbVelocidadeNaArteria->isChecked())
            s += QStringLiteral("\\par - Velocidade máxima na artéria aferente: ") + g.texto(f.nudVelocidadeNaArteria) + QStringLiteral(" cm/s");
        if (f.chbVelocidadeNaVeia->isChecked())
            s += QStringLiteral("\\par - Velocidade máxima na veia eferente: ") + g.texto(f.nudVelocidadeNaVeia) + QStringLiteral(" cm/s");
        g.novaFrase(kFav, s);
    }

    // ---- Thoracic outlet ---------------------------------------------------------------------------

    // The phrase of a limb's choice (empty for "não citar") and whether it is abnormal.
    std::pair<QString, bool> fraseDoDesfiladeiro(const Membro &m) const
    {
        // Ordered by subtype, so the absence phrase speaks about arteries, veins or both according
        // to what was examined.
        static const std::array<QLatin1String, 3> ausencias = {Chave::Frase_MMSS_Ausencia_de_sinais_de_sindrome_do_desfiladeiro_arterial,
                                                               Chave::Frase_MMSS_Ausencia_de_sinais_de_sindrome_do_desfiladeiro_venoso,
                                                               Chave::Frase_MMSS_Ausencia_de_sinais_de_sindrome_do_desfiladeiro_venoso_e_arterial};
        // Entry i - 1 belongs to radio button i of the panel, for buttons 1 to 6. Button 0 is "não
        // citar" and button 7 the absence of signs, so reordering the panel means reordering this
        // table and the fixed indices below and in desfiladeiro().
        static const QLatin1String compressoes[] = {Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_arteria_e_veia_subclavia_e_axilar,
                                                    Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_arteria_e_veia_subclavia,
                                                    Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_arteria_subclavia_e_axilar,
                                                    Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_arteria_subclavia,
                                                    Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_veia_subclavia_e_axilar,
                                                    Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_veia_subclavia};
        // The abnormal flag comes from the button and not from the phrase. If the configured
        // phrase is empty, the finding sentence is left out but the conclusion is still written.
        for (int i = 1; i <= 6; ++i)
            if (m.desfiladeiro[i]->isChecked())
                return {g.frase(compressoes[i - 1]), true};
        if (m.desfiladeiro[7]->isChecked() && indiceDoSubtipo() >= 0)
            return {g.frase(ausencias[indiceDoSubtipo()]), false};
        return {QString(), false};
    }

    void desfiladeiro()
    {
        // Both limbs are read, but a one-limb exam stores the flag of its own limb and leaves the
        // other at false, so the conclusion cannot mention a limb outside the exam. In that case
        // the phrase is written as configured, without a side.
        const auto [r, direitoAnormal] = fraseDoDesfiladeiro(f.direito);
        const auto [l, esquerdoAnormal] = fraseDoDesfiladeiro(f.esquerdo);
        if (lado == LadoDoExame::Direito) {
            desfiladeiroDireito = direitoAnormal;
            if (!r.isEmpty())
                g.novaFrase(kDesfiladeiro, r);
            return;
        }
        if (lado == LadoDoExame::Esquerdo) {
            desfiladeiroEsquerdo = esquerdoAnormal;
            if (!l.isEmpty())
                g.novaFrase(kDesfiladeiro, l);
            return;
        }
        desfiladeiroDireito = direitoAnormal;
        desfiladeiroEsquerdo = esquerdoAnormal;
        // The configured phrases may end in a full stop; it has to go before the side is appended,
        // otherwise the side would stand after the end of the sentence.
        const auto com = [](const QString &frase, const char *fim) { return Remove_Ponto_do_Final(frase) + QString::fromUtf8(fim); };
        // Equal phrases on both limbs become one sentence ending in "bilateralmente." Two empty
        // phrases are equal as well, and then nothing is written.
        if (r == l) {
            if (!r.isEmpty())
                g.novaFrase(kDesfiladeiro, com(r, " bilateralmente."));
            return;
        }
        // Puts the abnormal limb first. With no signs on the right and a compression on the left,
        // the left sentence precedes the right one; when the right limb has a compression, the
        // right leads. "Não citar" counts as normal here, and its empty phrase is skipped.
        const bool direitaNormal = f.direito.desfiladeiro[7]->isChecked() || f.direito.desfiladeiro[0]->isChecked();
        if (direitaNormal) {
            if (!l.isEmpty())
                g.novaFrase(kDesfiladeiro, com(l, " à esquerda."));
            if (!r.isEmpty())
                g.novaFrase(kDesfiladeiro, com(r, " à direita."));
        } else {
            if (!r.isEmpty())
                g.novaFrase(kDesfiladeiro, com(r, " à direita."));
            if (!l.isEmpty())
                g.novaFrase(kDesfiladeiro, com(l, " à esquerda."));
        }
    }

    // ---- Arteries -----------------------------------------------------------------------------------

    // One finding sentence: the phrase, the right list, ", e", the left list, ". ".
    QString frasePorLado(const QString &inicio, const ListaDeArterias &d, const ListaDeArterias &e) const
    {
        QString s = inicio;
        // The side is named in a bilateral exam alone. With a subclavian finding on the right and
        // an axillary one on the left, the phrase is followed by " na artéria subclávia à direita,
        // e na artéria axilar à esquerda. "; the ", e" appears when both lists have text.
        if (comDireito() && !d.texto.isEmpty())
            s += d.texto + (bilateral() ? QStringLiteral(" à direita") : QString());
        if (bilateral() && !d.texto.isEmpty() && !e.texto.isEmpty())
            s += QStringLiteral(", e");
        if (comEsquerdo() && !e.texto.isEmpty())
            s += e.texto + (bilateral() ? QStringLiteral(" à esquerda") : QString());
        return s + QStringLiteral(". ");
    }

    void arterial()
    {
        const bool difusa = f.direito.ateromatoseDifusa->isChecked() || f.esquerdo.ateromatoseDifusa->isChecked();
        if (difusa)
            g.novaFrase(kArterial, g.frase(Chave::Frase_MMSS_Ateromatose_Difusa));
        // Kept in fields because conclusoes() builds the arterial items from the same lists later.
        estenoseD = listaDeArterias(f.direito.estenose);
        estenoseE = listaDeArterias(f.esquerdo.estenose);
        posD = listaDeArterias(f.direito.posEstenose);
        posE = listaDeArterias(f.esquerdo.posEstenose);
        oclusaoD = listaDeArterias(f.direito.oclusao);
        oclusaoE = listaDeArterias(f.esquerdo.oclusao);
        // Turns true for a stenosis, a post-stenotic flow or a missing flow, but not for diffuse
        // atheromatosis. That finding alone still leads to the sentence of normal flow in all
        // arteries; it merely suppresses the one about the absence of plaques.
        bool algum = false;
        if (estenoseD.quantas + estenoseE.quantas > 0) {
            // True as soon as two arteries are involved in total: one on each limb, or two on the
            // same limb. One artery on one limb takes the singular phrase.
            const bool varias = (estenoseD.quantas > 0 && estenoseE.quantas > 0) || estenoseD.quantas > 1 || estenoseE.quantas > 1;
            g.novaFrase(kArterial,
                        frasePorLado(g.frase(varias ? Chave::Frase_MMSS_Mais_de_Uma_Estenose_Arterial : Chave::Frase_MMSS_Estenose_Arterial_Unica),
                                     estenoseD, estenoseE));
            algum = true;
        }
        if (posD.quantas + posE.quantas > 0) {
            g.novaFrase(kArterial, frasePorLado(g.frase(Chave::Frase_MMSS_Fluxo_Arterial_Pos_estenotico), posD, posE));
            algum = true;
        }
        if (oclusaoD.quantas + oclusaoE.quantas > 0) {
            g.novaFrase(kArterial, frasePorLado(QStringLiteral("Não foi possível caracterizar fluxo ao Doppler "), oclusaoD, oclusaoE));
            algum = true;
        }
        if (algum) {
            // Adds the checked boxes of the three findings per limb and compares them with the
            // five arteries listed for a limb, or ten for both. In a right-limb exam, two stenoses
            // and one occlusion give 3, which is below 5, so the sentence about the remaining
            // arteries is added; with 5 there is nothing left for it to describe.
            const int direitas = estenoseD.quantas + posD.quantas + oclusaoD.quantas;
            const int esquerdas = estenoseE.quantas + posE.quantas + oclusaoE.quantas;
            const bool restam = lado == LadoDoExame::Direito ? direitas < 5
                : lado == LadoDoExame::Esquerdo              ? esquerdas < 5
                                                             : direitas + esquerdas < 10;
            if (restam)
                g.novaFrase(kArterial, g.frase(Chave::Frase_MMSS_Fluxo_Normal_nas_demais_Arterias));
        } else {
            if (!difusa)
                g.novaFrase(kArterial, g.frase(Chave::Frase_MMSS_Ausencia_de_Placas_Ateromatosas));
            g.novaFrase(kArterial, g.frase(Chave::Frase_MMSS_Fluxo_Normal_em_Todas_as_Arterias));
        }
    }

    // ---- Veins --------------------------------------------------------------------------------------

    static int contar(const auto &caixas)
    {
        // The auto parameter lets one function count arrays of different lengths: five thrombi,
        // three thirds of a vein or six calibre sites.
        int n = 0;
        for (QCheckBox *c : caixas)
            n += c->isChecked() ? 1 : 0;
        return n;
    }

    QString veiasComTrombo(const Membro &m, bool daDireita) const
    {
        // Counts down the veins still to be written, which fixes what follows the current one: a
        // comma while more than two remain, " e" at two, the side at one. Subclavian, axillary and
        // radial on the right give " na veia subclávia, na veia axilar e nas veias radiais à
        // direita". No checked vein gives an empty string.
        int restantes = contar(m.trombo);
        QString s;
        for (size_t i = 0; i < m.trombo.size(); ++i) {
            if (!m.trombo[i]->isChecked())
                continue;
            const QString veia = QString::fromUtf8(kVeiasNoLaudo[i]);
            s += (veia.startsWith(QStringLiteral("veias")) ? QStringLiteral(" nas ") : QStringLiteral(" na ")) + veia;
            if (restantes == 1)
                s += daDireita ? QStringLiteral(" à direita") : QStringLiteral(" à esquerda");
            else
                s += restantes == 2 ? QStringLiteral(" e") : QStringLiteral(",");
            --restantes;
        }
        return s;
    }

    void profundo()
    {
        // The counts are stored for the conclusion, which runs later. If both are zero, one
        // sentence covers the whole deep system and the rest of the method is skipped.
        tromboD = contar(f.direito.trombo);
        tromboE = contar(f.esquerdo.trombo);
        if (tromboD + tromboE == 0) {
            g.novaFrase(kProfundo, g.frase(Chave::Frase_MMSS_Veias_Profundas_Compressiveis_e_Com_Fluxo_Normal));
            return;
        }
        QString s = g.frase(Chave::Frase_MMSS_Trombose_Venosa_Profunda);
        if (comDireito())
            s += veiasComTrombo(f.direito, true);
        if (bilateral() && tromboD > 0 && tromboE > 0)
            s += QStringLiteral(", e");
        if (comEsquerdo())
            s += veiasComTrombo(f.esquerdo, false);
        // The statement about the remaining veins travels in the same phrase as the thrombosis,
        // divided from it by the generator's separator.
        g.novaFrase(kProfundo,
                    s + QStringLiteral(". ") + g.separador()
                        + QStringLiteral("As demais veias do sistema profundo encontram-se pérvias e compressíveis."));
    }

    static QString segmento(const std::array<QCheckBox *, 3> &tercos, const QString &veia)
    {
        // The order of the tests matters: all three thirds first, then the pairs, then single
        // thirds, because a test for one third would also match when two are checked. Superior and
        // inferior give " nos terços superior e inferior da veia basílica". With none checked the
        // result is empty, which lets flebiteDoMembro() append it without a test.
        const bool s = tercos[0]->isChecked(), m = tercos[1]->isChecked(), i = tercos[2]->isChecked();
        QString onde;
        if (s && m && i)
            return QStringLiteral(" em toda a extensão da veia ") + veia;
        if (s && m)
            onde = QStringLiteral(" nos terços superior e médio");
        else if (s && i)
            onde = QStringLiteral(" nos terços superior e inferior");
        else if (m && i)
            onde = QStringLiteral(" nos terços médio e inferior");
        else if (s)
            onde = QStringLiteral(" no terço superior");
        else if (m)
            onde = QStringLiteral(" no terço médio");
        else if (i)
            onde = QStringLiteral(" no terço inferior");
        else
            return QString();
        return onde + QStringLiteral(" da veia ") + veia;
    }

    // Counts affected veins, not thirds: a basilic vein with all three thirds checked counts as 1.
    // The result is therefore 0, 1 or 2.
    static int veiasComFlebite(const Membro &m)
    {
        return (contar(m.tromboflebiteBasilica) > 0 ? 1 : 0) + (contar(m.tromboflebiteCefalica) > 0 ? 1 : 0);
    }

    // quantas has to be the result of veiasComFlebite() for the same limb. At 2 both segments have
    // text, so the " e " stands between them; at 0 both are empty and no side is added, so the
    // limb contributes nothing.
    QString flebiteDoMembro(const Membro &m, int quantas, bool daDireita) const
    {
        QString s = segmento(m.tromboflebiteBasilica, QStringLiteral("basílica"));
        if (quantas == 2)
            s += QStringLiteral(" e ");
        s += segmento(m.tromboflebiteCefalica, QStringLiteral("cefálica"));
        if (quantas > 0)
            s += daDireita ? QStringLiteral(" à direita") : QStringLiteral(" à esquerda");
        return s;
    }

    void superficial()
    {
        // Stored for conclusoes(), like the thrombus counts. They also decide below whether ", e"
        // is needed between the limbs.
        flebiteD = veiasComFlebite(f.direito);
        flebiteE = veiasComFlebite(f.esquerdo);
        if (flebiteD + flebiteE == 0) {
            g.novaFrase(kSuperficial, g.frase(Chave::Frase_MMSS_Ausencia_de_Tromboflebite));
            return;
        }
        QString s = g.frase(Chave::Frase_MMSS_Tromboflebite);
        if (comDireito()) {
            s += flebiteDoMembro(f.direito, flebiteD, true);
            if (bilateral() && flebiteD > 0 && flebiteE > 0)
                s += QStringLiteral(", e");
        }
        if (comEsquerdo())
            s += flebiteDoMembro(f.esquerdo, flebiteE, false);
        g.novaFrase(kSuperficial,
                    s + QStringLiteral(". ") + g.separador() + QStringLiteral("As demais veias do sistema venoso superficial encontram-se pérvias."));
    }

    // The two arrays and kSitiosNoLaudo share one index, from the upper third of the upper arm
    // down to the lower third of the forearm. A site is written when its box is checked, whatever
    // its field holds.
    void calibresDaVeia(const std::array<QCheckBox *, 6> &citar, const std::array<TCampoNumerico *, 6> &calibres, const QString &cabecalho)
    {
        // Without this the heading would be written with no measurement under it.
        if (contar(citar) == 0)
            return;
        QString s = cabecalho;
        for (size_t i = 0; i < citar.size(); ++i)
            if (citar[i]->isChecked())
                s += QString::fromUtf8(kSitiosNoLaudo[i]) + milimetros(calibres[i]) + QStringLiteral(" mm");
        g.novaFrase(kSuperficial, s);
    }

    void calibres()
    {
        // The headings name the side in every exam. In a one-limb report the wording pass takes
        // the adjective out again, leaving "O calibre da veia basílica mede:".
        if (comDireito()) {
            calibresDaVeia(f.direito.citarCalibreBasilica, f.direito.calibreBasilica,
                           QStringLiteral("O calibre da veia basílica direita mede:\\par "));
            calibresDaVeia(f.direito.citarCalibreCefalica, f.direito.calibreCefalica,
                           QStringLiteral("O calibre da veia cefálica direita mede:\\par "));
        }
        if (comEsquerdo()) {
            calibresDaVeia(f.esquerdo.citarCalibreBasilica, f.esquerdo.calibreBasilica,
                           QStringLiteral("O calibre da veia basílica esquerda mede:\\par "));
            calibresDaVeia(f.esquerdo.citarCalibreCefalica, f.esquerdo.calibreCefalica,
                           QStringLiteral("O calibre da veia cefálica esquerda mede:\\par "));
        }
    }

    // ---- Conclusion ---------------------------------------------------------------------------------

    static QString semNa(QString lista) { return lista.remove(QStringLiteral("na ")); }
    // Fits the plural occlusion text, whose opening has no preposition of its own: " na artéria
    // radial e na artéria ulnar" becomes " da artéria radial e da artéria ulnar".
    static QString comDa(QString lista) { return lista.replace(QStringLiteral("na "), QStringLiteral("da ")); }

    // Items 6 to 8 of one family: both limbs, the right only, the left only.
    void conclusaoArterial(const ListaDeArterias &d, const ListaDeArterias &e, const QString &bilateralInicio, const QString &umaInicio,
                           const QString &variasInicio, bool variasComDa)
    {
        QString texto;
        if (d.quantas > 0 && e.quantas > 0 && bilateral()) {
            // semNa() drops the preposition but keeps the item's leading blank, so " na artéria
            // radial" becomes " artéria radial" and would follow the bracket as "( artéria". The
            // replacement on the next line closes that gap.
            texto = bilateralInicio + semNa(d.texto) + QStringLiteral(" à direita e ") + semNa(e.texto) + QStringLiteral(" à esquerda).");
            texto.replace(QStringLiteral("( "), QStringLiteral("("));
        } else {
            // The finding must be on one limb alone, and that limb must be part of the exam. Other
            // combinations, two empty lists among them, return without adding an item.
            const bool soDireita = d.quantas > 0 && e.quantas == 0 && comDireito();
            const bool soEsquerda = e.quantas > 0 && d.quantas == 0 && comEsquerdo();
            if (!soDireita && !soEsquerda)
                return;
            const ListaDeArterias &l = soDireita ? d : e;
            // The opening for a single artery already ends in "na" or "da", so the item loses its
            // own preposition and the side becomes an adjective: "Sinais de hipofluxo
            // pós-estenótico na artéria radial direita." Several arteries keep their prepositions,
            // or change them to "da", and the side follows as " à direita".
            if (l.quantas == 1)
                texto =
                    umaInicio + semNa(l.texto) + (bilateral() ? (soDireita ? QStringLiteral(" direita") : QStringLiteral(" esquerda")) : QString());
            else
                texto = variasInicio + (variasComDa ? comDa(l.texto) : l.texto)
                    + (bilateral() ? (soDireita ? QStringLiteral(" à direita") : QStringLiteral(" à esquerda")) : QString());
            texto += QLatin1Char('.');
        }
        g.conclusao(kArterial, texto, QStringLiteral("ateromatose_severa"));
    }

    // Items whose condition is "both limbs, R only, L only" with their three texts.
    void porLado(bool d, bool e, const ConclusaoPorLado &c)
    {
        // At most one item is written. A finding on one limb is written if that limb belongs to
        // the exam, and no finding writes nothing.
        if (d && e && bilateral())
            g.conclusao(c.paragrafo, c.ambos, c.tag);
        else if (d && !e && comDireito())
            g.conclusao(c.paragrafo, c.soDireito, c.tag);
        else if (e && !d && comEsquerdo())
            g.conclusao(c.paragrafo, c.soEsquerdo, c.tag);
    }

    void conclusoes()
    {
        // Uses the flags left by desfiladeiro(), so an outlet without signs or not cited gives no
        // item here.
        porLado(desfiladeiroDireito, desfiladeiroEsquerdo,
                {.paragrafo = kDesfiladeiro,
                 .ambos = QStringLiteral("Sinais de síndrome do desfiladeiro torácico bilateral."),
                 .soDireito = QStringLiteral("Sinais de síndrome do desfiladeiro torácico à direita."),
                 .soEsquerdo = QStringLiteral("Sinais de síndrome do desfiladeiro torácico à esquerda."),
                 .tag = QStringLiteral("sindrome_do_desfiladeiro")});
        if (f.chbFAVH->isChecked())
            g.conclusao(kFav,
                        QStringLiteral("Fístula ") + g.texto(f.cbTipoDeFAV) + QLatin1Char(' ') + g.texto(f.cbLocalDaFAV) + palavraDoLadoDaFAV()
                            + QLatin1Char('.'),
                        kFav);
        // The same subtype tests as in achados(), so the lists read here were filled in this run.
        if (f.arterial()) {
            if (f.direito.ateromatoseDifusa->isChecked() || f.esquerdo.ateromatoseDifusa->isChecked())
                g.conclusao(kArterial, QStringLiteral("Sinais de ateromatose."), QStringLiteral("ateromatose"));
            conclusaoArterial(estenoseD, estenoseE, QStringLiteral("Sinais de estenose superior a 50% bilateralmente ("),
                              QStringLiteral("Sinais sugestivos de estenose superior a 50% na"),
                              QStringLiteral("Sinais sugestivos de estenose superior a 50%"), false);
            conclusaoArterial(posD, posE, QStringLiteral("Sinais de hipofluxo pós-estenótico bilateral ("),
                              QStringLiteral("Sinais de hipofluxo pós-estenótico na"), QStringLiteral("Sinais de hipofluxo pós-estenótico"), false);
            conclusaoArterial(oclusaoD, oclusaoE, QStringLiteral("Oclusão/suboclusão de segmentos arteriais bilaterais ("),
                              QStringLiteral("Oclusão/suboclusão da"), QStringLiteral("Oclusão/suboclusão "), true);
        }
        if (f.venoso()) {
            porLado(tromboD > 0, tromboE > 0,
                    {.paragrafo = kProfundo,
                     .ambos = QStringLiteral("Trombose venosa profunda bilateral."),
                     .soDireito = QStringLiteral("Trombose venosa profunda à direita."),
                     .soEsquerdo = QStringLiteral("Trombose venosa profunda à esquerda."),
                     .tag = QStringLiteral("tvp")});
            porLado(flebiteD > 0, flebiteE > 0,
                    {.paragrafo = kSuperficial,
                     .ambos = QStringLiteral("Tromboflebite bilateral."),
                     .soDireito = QStringLiteral("Tromboflebite à direita."),
                     .soEsquerdo = QStringLiteral("Tromboflebite à esquerda."),
                     .tag = QStringLiteral("tromboflebite")});
        }
    }

    void fraseNormal()
    {
        // A normal report ends with the preferred conclusion of its subtype; an unknown subtype
        // adds nothing. Otherwise the configured phrase about the remaining findings is added,
        // unless it is empty. Both go straight to the RTF text and not through conclusao().
        if (g.normal()) {
            const QString *normais[] = {&ConclusaoPreferidaNormalDopplerArterialMMSS, &ConclusaoPreferidaNormalDopplerVenosoMMSS,
                                        &ConclusaoPreferidaNormalDopplerArterialeVenosoMMSS};
            const int i = indiceDoSubtipo();
            if (i >= 0)
                g.RTF_String() += g.separador() + TGeradorDeLaudo::textoDeConfiguracao(*normais[i]);
        } else if (!FraseDemaisAchadosNormaisDopplerMMSS.isEmpty()) {
            g.RTF_String() += g.separador() + TGeradorDeLaudo::textoDeConfiguracao(FraseDemaisAchadosNormaisDopplerMMSS);
        }
    }

    // Both are references, so the object must not outlive the form or the generator. It lives on
    // the stack of gerarTextoDoLaudo().
    const TFormDopplerMMSS &f;
    TGeradorDeLaudo &g;
    // Side and subtype are read once at construction, so the title, findings and conclusions of a
    // report agree on them.
    const LadoDoExame lado;
    const QString subtipo;
    // The initial values matter: a part that achados() skips keeps false or zero here, which
    // conclusoes() reads as no finding.
    bool desfiladeiroDireito = false, desfiladeiroEsquerdo = false;
    ListaDeArterias estenoseD, estenoseE, posD, posE, oclusaoD, oclusaoE;
    int tromboD = 0, tromboE = 0, flebiteD = 0, flebiteE = 0;
};

} // namespace

bool TFormDopplerMMSS::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // One object serves all the callbacks below, which is how the findings reach the conclusions.
    // The lambdas hold it by reference, so the plan must not be used after this function returns.
    TLaudoMMSS laudo(*this, gerador);
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Doppler_MMSS");
    // Under a debugger only the venous initial sentences, the venous phrases, the introductions and
    // the comparison phrases are checked.
    // clang-format off
    r.frasesForaDaVerificacao = {
        Chave::Frase_Inicial_Doppler_Arterial_MMSS_Bilateral, Chave::Frase_Inicial_Doppler_Arterial_MMSS_Unilateral,
        Chave::Frase_Inicial_Doppler_Arterial_e_Venoso_MMSS_Bilateral, Chave::Frase_Inicial_Doppler_Arterial_e_Venoso_MMSS_Unilateral,
        Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_arteria_e_veia_subclavia_e_axilar,
        Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_arteria_e_veia_subclavia,
        Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_arteria_subclavia_e_axilar, Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_arteria_subclavia,
        Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_veia_subclavia_e_axilar, Chave::Frase_MMSS_Sinais_de_sindrome_do_desfiladeiro_veia_subclavia,
        Chave::Frase_MMSS_Ausencia_de_sinais_de_sindrome_do_desfiladeiro_venoso_e_arterial,
        Chave::Frase_MMSS_Ausencia_de_sinais_de_sindrome_do_desfiladeiro_arterial, Chave::Frase_MMSS_Ausencia_de_sinais_de_sindrome_do_desfiladeiro_venoso,
        Chave::Frase_MMSS_Ateromatose_Difusa, Chave::Frase_MMSS_Estenose_Arterial_Unica, Chave::Frase_MMSS_Mais_de_Uma_Estenose_Arterial,
        Chave::Frase_MMSS_Fluxo_Arterial_Pos_estenotico, Chave::Frase_MMSS_Fluxo_Normal_nas_demais_Arterias,
        Chave::Frase_MMSS_Ausencia_de_Placas_Ateromatosas, Chave::Frase_MMSS_Fluxo_Normal_em_Todas_as_Arterias};
    // clang-format on
    r.titulo = [&laudo](TGeradorDeLaudo &) { return laudo.titulo(); };
    r.incluirTitulo = ligada(IncluirTituloDopplerMMSS);
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.introducao = [&laudo](TGeradorDeLaudo &) { return laudo.abertura(); };
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_DopplerMMSS;
    r.achados = [&laudo](TGeradorDeLaudo &) { laudo.achados(); };
    r.conclusoes = [&laudo](TGeradorDeLaudo &) { laudo.conclusoes(); };
    r.fraseNormal = [&laudo](TGeradorDeLaudo &) { laudo.fraseNormal(); };
    const LadoDoExame lado = ladoDoExame();
    // The sentences are composed with their side words, and this pass then works on the whole
    // assembled RTF text. The side is captured by value, so the pass does not depend on the form.
    r.passes = {{.momento = MomentoDosPasses::AposTabulacao,
                 .passe = [lado](TGeradorDeLaudo &g) { g.RTF_String() = Refinar_Laudo_DopplerMMSS(g.RTF_String(), lado); }}};
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}

QString TFormDopplerMMSS::Refinar_Laudo_DopplerMMSS(const QString &rtf, LadoDoExame lado)
{
    // The longer form goes first: removing " direita" first would turn "Tromboflebite à direita."
    // into "Tromboflebite à." The leading blank is removed with the words, so the result is
    // "Tromboflebite." Masculine forms such as "no braço direito" are not matched and stay. A
    // bilateral report passes through unchanged.
    QString t = rtf;
    if (lado == LadoDoExame::Direito)
        t.remove(QStringLiteral(" à direita")).remove(QStringLiteral(" direita"));
    else if (lado == LadoDoExame::Esquerdo)
        t.remove(QStringLiteral(" à esquerda")).remove(QStringLiteral(" esquerda"));
    return t;
}
