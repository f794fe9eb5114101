// The lower-limb venous Doppler report: title with the examined limbs, the opening sentences, the
// deep system (reflux and thrombosis lists by side), the superficial system in its one-leg or
// two-leg layout (great and small saphenous veins, calibres, junction, collaterals, reticular veins,
// perforators), the conclusion lines drawn from the findings and the exam's two wording passes.

#include "Form_DopplerVenosoMMII.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigDopplerVenosoMMII_Secao.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/LadosDoFormulario.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace Chave = Frases_Doppler_Venoso_MMII;

namespace {

using LadoDoExame = TFormDopplerVenosoMMII::LadoDoExame;
using Membro = TFormDopplerVenosoMMII::Membro;

// Keys of the report's paragraphs, passed to novaFrase, anexar and conclusao, so a finding and its
// conclusion line go under the same key. kTrombose has a second job: sistemaProfundo compares its
// paragraph argument with it to choose what to write when no vein is ticked.
const QString kSafenas = QStringLiteral("safenas");
const QString kColaterais = QStringLiteral("colaterais");
const QString kReticulares = QStringLiteral("veias_reticulares");
const QString kPerfurantes = QStringLiteral("perfurantes");
const QString kTituloSuperficial = QStringLiteral("Titulo_Sistema_Venoso_Superficial");
const QString kTituloProfundo = QStringLiteral("Titulo_Sistema_Venoso_Profundo");
const QString kTrombose = QStringLiteral("trombose_venosa_profunda");
const QString kRefluxo = QStringLiteral("refluxo_profundo");
// The combo-box entry that leaves an item out of the report. It is compared with currentText(), so
// it has to match the entry letter for letter, accent included. It is a choice, not a paragraph
// key like the constants above.
const QString kNaoCitar = QStringLiteral("não citar");

// The deep veins in report order, with the index of their boxes in Membro::refluxo / trombo.
struct VeiaProfunda {
    // UTF-8 text with a leading space and its own article, so that listaDoLado can add pieces one
    // after another without inserting blanks.
    const char *texto;
    // Position of the vein's box in the array of either leg. The same index is used for right and
    // left, so both legs must keep their boxes in the same order.
    size_t indice;
};
// clang-format off
const VeiaProfunda kVeiasComRefluxo[] = {
    {.texto = " a veia femoral comum", .indice = 0}, {.texto = " a veia femoral superficial", .indice = 1},
    {.texto = " a veia femoral profunda", .indice = 2}, {.texto = " a veia poplítea", .indice = 3},
    {.texto = " as veias tibiais posteriores", .indice = 4}, {.texto = " as veias tibiais anteriores", .indice = 5},
    {.texto = " as veias fibulares", .indice = 6},
};
// The first seven indices name the same veins as the reflux list, here with "na" or "nas".
// Gastrocnemius and soleal veins, 7 and 8, exist for thrombosis alone, which is why the two tables
// differ in length and the functions that read them are templates on N.
const VeiaProfunda kVeiasComTrombo[] = {
    {.texto = " na veia femoral comum", .indice = 0}, {.texto = " na veia femoral superficial", .indice = 1},
    {.texto = " na veia femoral profunda", .indice = 2}, {.texto = " na veia poplítea", .indice = 3},
    {.texto = " nas veias tibiais posteriores", .indice = 4}, {.texto = " nas veias tibiais anteriores", .indice = 5},
    {.texto = " nas veias fibulares", .indice = 6}, {.texto = " nas veias gastrocnêmias", .indice = 7},
    {.texto = " nas veias soleares", .indice = 8},
};
// clang-format on

// What the findings tell the conclusion, per leg.
struct Achados {
    // Set while achados() writes the paragraphs and read later by conclusoes(). Thrombophlebitis
    // and removal of the great saphenous vein have no flag here; conclusoes() reads their boxes
    // directly.
    bool refluxoProfundo = false, trombo = false, refluxoMagna = false, refluxoParva = false;
    bool colaterais = false, reticulares = false, perfurantes = false;
    // Number of perforators described for the leg. It serves to choose between singular and plural
    // in the one-sided conclusion line.
    int quantasPerfurantes = 0;
};

// The phrase of a deep-vein list: each ticked vein of a leg, followed by a tail that says how many
// of that leg's veins are still to come (" e" before the last, "," before the others) and the
// leg's words after its last vein.
template <size_t N> QString listaDoLado(const VeiaProfunda (&veias)[N], const auto &caixas, const QString &palavras)
{
    // The ticked boxes are counted before any text is built, because the tail of a vein depends on
    // how many are still to come.
    int restantes = 0;
    for (const VeiaProfunda &v : veias)
        restantes += caixas[v.indice]->isChecked() ? 1 : 0;
    QString texto;
    for (const VeiaProfunda &v : veias) {
        if (!caixas[v.indice]->isChecked())
            continue;
        // With the common femoral, popliteal and fibular boxes ticked on the right, restantes goes
        // 3, 2, 1 and the tails are ",", " e" and the leg's words: " a veia femoral comum, a veia
        // poplítea e as veias fibulares à direita". With one box ticked, the vein is followed
        // directly by the leg's words.
        texto += QString::fromUtf8(v.texto) + (restantes == 1 ? palavras : restantes == 2 ? QStringLiteral(" e") : QStringLiteral(","));
        --restantes;
    }
    return texto;
}

// Whether a leg's great saphenous vein has a finding: reflux, removal or thrombophlebitis.
bool magnaAlterada(const Membro &mb)
{
    // In the two-leg layout safenasMagnas() and safenasParvas() both decide by this test and by
    // parvaAlterada() which of them writes the normal sentences. A new kind of finding has to be
    // added here, or the vein would be called normal next to it.
    return mb.refluxoSafMagna->isChecked() || mb.safMagnaAusente->isChecked() || mb.tromboflebiteMagna->isChecked();
}

// Whether a leg's small saphenous vein has a finding: reflux or thrombophlebitis.
bool parvaAlterada(const Membro &mb)
{
    return mb.refluxoSafParva->isChecked() || mb.tromboflebiteParva->isChecked();
}

} // namespace

// ---- The report ------------------------------------------------------------------------------------------

namespace {

// Builds the text of one report from the form's boxes. The order of use matters: achados() writes
// the paragraphs and fills direito and esquerdo, and conclusoes() turns those flags into
// conclusion lines, so calling it first would lose most of them. The object holds references to
// the form and the generator, and both must outlive it.
class TLaudoVenoso
{
public:
    TLaudoVenoso(const TFormDopplerVenosoMMII &form, TGeradorDeLaudo &g)
        : f(form)
        , g(g)
        , tvp(form.somenteTVP())
    {
        // When neither one-leg button is checked, lado keeps its initial value, Bilateral.
        if (form.rbDopplerVenosoMID->isChecked())
            lado = LadoDoExame::Direito;
        else if (form.rbDopplerVenosoMIE->isChecked())
            lado = LadoDoExame::Esquerdo;
        // isVisibleTo(&form) asks whether the group would show once the form is shown, so the
        // answer does not depend on the form being on screen while the report is built. These two
        // flags choose the layout of the superficial system; the side words and conclusions follow
        // lado instead.
        mostraDireito = form.lados()->grupo(Lado::Direito)->isVisibleTo(&form);
        mostraEsquerdo = form.lados()->grupo(Lado::Esquerdo)->isVisibleTo(&form);
    }

    bool bilateral() const { return lado == LadoDoExame::Bilateral; }
    // True for a two-leg exam as well: the test excludes the opposite leg rather than asking for
    // this one. comEsquerdo() mirrors it.
    bool comDireito() const { return lado != LadoDoExame::Esquerdo; }
    bool comEsquerdo() const { return lado != LadoDoExame::Direito; }

    QString titulo() const
    {
        // The title is the configured text, then the limbs of the exam, then the thrombosis suffix
        // when the exam is limited to that search.
        QString t = QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(TituloDopplerVenoso);
        t += membrosDoExame(lado, Membros::Inferiores);
        t = QLatin1Char(' ') + t;
        if (tvp)
            t += QStringLiteral(" para pesquisa de trombose venosa profunda");
        return t;
    }

    // The introduction, the position and the limbs, each after its own separator (the frame puts
    // the first separator).
    QString abertura() const
    {
        // Empty phrases are dropped before the join, so an emptied introduction or an unticked
        // position box does not leave two separators in a row.
        QStringList partes;
        for (const QString &p :
             {g.frase(Chave::Frase_Introdutoria_Doppler_Venoso_MMII),
              f.chbDopplerVenosoDecubitoOrtostase->isChecked() ? g.frase(Chave::Frase_Exame_Feito_em_Decubito_e_em_Ortostase) : QString(),
              g.frase(bilateral() ? Chave::Frase_Inicial_Doppler_Venoso_Bilateral : Chave::Frase_Inicial_Doppler_Venoso_Unilateral)})
            if (!p.isEmpty())
                partes.append(p);
        return partes.join(g.separador());
    }

    // Writes the findings in report order: deep heading, reflux, thrombosis, then the superficial
    // system. The deep part runs first because the thrombosis-only exam stops right after it.
    void achados()
    {
        const QString tituloProfundo = g.frase(Chave::Frase_Titulo_Sistema_Venoso_Profundo);
        if (!tituloProfundo.isEmpty() && !tvp)
            g.novaFrase(kTituloProfundo, tituloProfundo);
        sistemaProfundo(kRefluxo, kVeiasComRefluxo, &Membro::refluxo, &Achados::refluxoProfundo, Chave::Frase_Refluxo_Profundo,
                        QStringLiteral("As demais veias do sistema profundo são competentes."));
        sistemaProfundo(kTrombose, kVeiasComTrombo, &Membro::trombo, &Achados::trombo, Chave::Frase_Trombose_Venosa_Profunda,
                        QStringLiteral("As demais veias do sistema profundo encontram-se pérvias e compressíveis."));
        // A thrombosis-only exam ends here, so the superficial flags stay false. The deep heading
        // above is skipped in that mode too, and the reflux paragraph appears only if a reflux box
        // is ticked.
        if (tvp)
            return;
        // The two-leg layout is used only when both groups are visible, since it merges and
        // compares the legs. With a single visible group the one-leg layout writes its sentences
        // without naming the side in most places.
        if (mostraDireito && mostraEsquerdo) {
            superficialBilateral();
        } else {
            if (mostraDireito)
                superficialDeUmLado(Lado::Direito);
            if (mostraEsquerdo)
                superficialDeUmLado(Lado::Esquerdo);
        }
    }

    void conclusoes();
    void fraseNormal()
    {
        // A normal exam gets the preferred normal conclusion, which differs for the thrombosis
        // search. Otherwise the sentence about the remaining normal findings is added, unless its
        // setting is empty. The text goes straight to RTF_String() with its own separator, not
        // through novaFrase or conclusao.
        if (g.normal())
            g.RTF_String() +=
                g.separador() + TGeradorDeLaudo::textoDeConfiguracao(tvp ? ConclusaoPreferidaPesquisaDeTVP : ConclusaoPreferidaNormalDopplerVenoso);
        else if (!FraseDemaisAchadosNormaisDopplerVenoso.isEmpty())
            g.RTF_String() += g.separador() + TGeradorDeLaudo::textoDeConfiguracao(FraseDemaisAchadosNormaisDopplerVenoso);
    }

    // Public because gerarTextoDoLaudo() copies it for the wording pass that removes the side
    // words in a one-leg exam.
    LadoDoExame lado = LadoDoExame::Bilateral;

private:
    const Membro &m(Lado l) const { return f.membro(l); }
    // Returns a reference that can be written to, so the paragraph methods can mark a finding on
    // the leg they are describing.
    Achados &achado(Lado l) { return l == Lado::Direito ? direito : esquerdo; }

    // Writes one deep-system paragraph, for reflux or for thrombosis. The member pointers choose
    // the array of boxes and the flag in Achados, and Caixas is deduced so that both arrays fit
    // the same code. With findings it writes the phrase, the list by leg and then demais, the
    // sentence about the other veins.
    template <typename Caixas, size_t N>
    void sistemaProfundo(const QString &paragrafo, const VeiaProfunda (&veias)[N], Caixas Membro::*caixas, bool Achados::*achadoDoLado,
                         QLatin1String chave, const QString &demais)
    {
        const auto quantas = [&](Lado l) {
            int n = 0;
            for (const VeiaProfunda &v : veias)
                n += (m(l).*caixas)[v.indice]->isChecked() ? 1 : 0;
            return n;
        };
        const int nD = quantas(Lado::Direito);
        const int nE = quantas(Lado::Esquerdo);
        // Nothing ticked in either leg: thrombosis still states that the veins are compressible
        // with normal flow, while the sentence on absent reflux is left out of a thrombosis-only
        // exam. The flags keep their initial false.
        if (nD + nE == 0) {
            if (paragrafo == kTrombose)
                g.novaFrase(paragrafo, g.frase(Chave::Frase_Veias_Profundas_Compressiveis_e_Com_Fluxo_Normal));
            else if (!tvp)
                g.novaFrase(paragrafo, g.frase(Chave::Frase_Ausencia_de_Refluxo_Profundo));
            return;
        }
        // The flags come from the counts of both legs, whatever the side of the exam. The filter
        // by side for the conclusion is applied later, in conclusoes().
        direito.*achadoDoLado = nD > 0;
        esquerdo.*achadoDoLado = nE > 0;
        QString s = g.frase(chave);
        if (comDireito())
            s += listaDoLado(veias, m(Lado::Direito).*caixas, QStringLiteral(" à direita"));
        // The joining words are needed only when both lists have text. A right popliteal and a
        // left common femoral vein with reflux give " a veia poplítea à direita, e a veia femoral
        // comum à esquerda"; with one leg empty there is nothing to join.
        if (bilateral() && nD > 0 && nE > 0)
            s += QStringLiteral(", e");
        if (comEsquerdo())
            s += listaDoLado(veias, m(Lado::Esquerdo).*caixas, QStringLiteral(" à esquerda"));
        g.novaFrase(paragrafo, s + QStringLiteral(". ") + g.separador() + demais);
    }

    // ---- Building blocks of the superficial system ----
    QString extensao(Lado l) const
    {
        // Start and end of the reflux are chosen independently: each is either a ready place or a
        // distance in cm, above or below a reference. The result has no "desde", which the callers
        // put in front. "o terço proximal da coxa" and "o terço médio da coxa" give "o terço
        // proximal da coxa até o terço médio da coxa", a form that Refinar_Laudo_DopplerVenosoMMII
        // later shortens.
        const Membro &mb = m(l);
        const QString origem = mb.origemTradicional->isChecked()
            ? g.texto(mb.origem)
            : g.texto(mb.origemDistancia) + QStringLiteral(" cm ") + g.texto(mb.origemAcimaAbaixo) + QLatin1Char(' ') + g.texto(mb.origemReferencia);
        const QString termino = mb.terminoTradicional->isChecked() ? QStringLiteral(" até ") + g.texto(mb.termino)
                                                                   : QStringLiteral(" até ") + g.texto(mb.terminoDistancia) + QStringLiteral(" cm ")
                + g.texto(mb.terminoAcimaAbaixo) + QLatin1Char(' ') + g.texto(mb.terminoReferencia);
        return origem + termino;
    }

    QString calibre(TCampoNumerico *campo) const { return g.cm(campo); }

    // Writes the great saphenous calibres at the points chosen by MedidasSafenaOpcao. The caller's
    // prefix carries the side, if one is to be named.
    void frasesDeCalibres(Lado l, const QString &prefixo)
    {
        const Membro &mb = m(l);
        const QString crossa = TGeradorDeLaudo::textoDeConfiguracao(ConfigVenosoCrossa);
        // The same field stands for a different place depending on the option: index 2 is the
        // distal leg in option 1, the proximal leg in option 2 and the knee in option 3. Option 1
        // uses three fields, the other two use four.
        const auto c = [&](size_t i) { return calibre(mb.calibresMagna[i]); };
        QString s;
        if (MedidasSafenaOpcao == QLatin1String("1"))
            s = prefixo + c(0) + QStringLiteral(" cm na ") + crossa + QStringLiteral(", ") + c(1) + QStringLiteral(" cm no terço distal da coxa e ")
                + c(2) + QStringLiteral(" cm no terço distal da perna.");
        else if (MedidasSafenaOpcao == QLatin1String("2"))
            s = prefixo + c(0) + QStringLiteral(" cm na ") + crossa + QStringLiteral(", ") + c(1) + QStringLiteral(" cm no terço distal da coxa, ")
                + c(2) + QStringLiteral(" cm no terço proximal da perna e ") + c(3) + QStringLiteral(" cm no terço distal da perna.");
        else if (MedidasSafenaOpcao == QLatin1String("3"))
            s = prefixo + c(0) + QStringLiteral(" cm na ") + crossa + QStringLiteral(", ") + c(1) + QStringLiteral(" cm no terço proximal da coxa, ")
                + c(2) + QStringLiteral(" cm no joelho e ") + c(3) + QStringLiteral(" cm no terço distal da perna.");
        // An option other than "1", "2" or "3" leaves s empty, and then no calibre sentence is
        // written.
        if (!s.isEmpty())
            g.novaFrase(kSafenas, s);
    }

    // The vein's name is handed to the phrase as an argument, so one configured phrase serves both
    // saphenous veins, with or without a side.
    QString tromboflebite(const QString &veia) const { return Preenche_Frase(g.frase(Chave::Frase_Tromboflebite_de_Safena), veia); }

    // Returns the slots, 0 to 2, whose face is not left out, in slot order. Slots need not be
    // filled in sequence: with the first and third set the result is 0 and 2, so callers must use
    // the values as indices and not count up to the size.
    QList<int> perfurantesCitadas(Lado l) const
    {
        QList<int> r;
        for (int k = 0; k < 3; ++k)
            if (m(l).perfurantes[size_t(k)].face->currentText() != QStringLiteral("não citar"))
                r.append(k);
        return r;
    }

    // Starts with the face and no article, because the callers lead in differently: "na" for a
    // single perforator, a dash for a list. It closes with its own full stop, so nothing may be
    // added after it.
    QString textoDaPerfurante(Lado l, int k) const
    {
        const TFormDopplerVenosoMMII::Perfurante &p = m(l).perfurantes[size_t(k)];
        QString t = g.texto(p.face) + QStringLiteral(" da ") + g.texto(p.local) + QStringLiteral(", a ") + g.texto(p.distancia)
            + QStringLiteral(" cm ") + g.texto(p.referencia);
        if (p.citarCalibre->isChecked())
            t += QStringLiteral(", com calibre de ") + calibre(p.calibre) + QStringLiteral(" cm");
        return t + QLatin1Char('.');
    }

    void blocoDePerfurantes(Lado l)
    {
        const QList<int> citadas = perfurantesCitadas(l);
        const qsizetype n = citadas.size();
        // With none to describe, nothing is written and the flags stay false.
        // perfurantesBilaterais() relies on this when it calls the method for both legs without
        // checking.
        if (n == 0)
            return;
        const QString w = l == Lado::Direito ? QStringLiteral("direita") : QStringLiteral("esquerda");
        if (n == 1) {
            g.novaFrase(kPerfurantes,
                        QStringLiteral("Presença de uma veia perfurante insuficiente à ") + w + QStringLiteral(", na ")
                            + textoDaPerfurante(l, citadas.first()));
        } else {
            // Here n is 2 or 3, as there are three slots, so two number words are enough. The
            // heading ends in a colon and the descriptions follow as separate sentences under the
            // same key. More slots would need more words here.
            g.novaFrase(kPerfurantes,
                        QStringLiteral("Presença de ") + (n == 2 ? QStringLiteral("duas") : QStringLiteral("três"))
                            + QStringLiteral(" veias perfurantes insuficientes à ") + w + QStringLiteral(", assim caracterizadas:"));
            for (int k : citadas)
                g.novaFrase(kPerfurantes, QStringLiteral(" - ") + textoDaPerfurante(l, k));
        }
        achado(l).perfurantes = true;
        achado(l).quantasPerfurantes = int(n);
    }

    void tituloDoSistemaSuperficial()
    {
        const QString titulo = g.frase(Chave::Frase_Titulo_Sistema_Venoso_Superficial);
        // The heading is optional: an emptied phrase adds no blank entry to the report.
        if (!titulo.isEmpty())
            g.novaFrase(kTituloSuperficial, titulo);
    }

    void superficialDeUmLado(Lado l);
    void superficialBilateral();
    // The two-leg layout's paragraphs, in the report's order.
    void safenasMagnas();
    void calibresDasMagnas();
    void safenasParvas();
    void juncoesSafenopopliteas();
    void calibresDasParvas();
    // A finding told by face and place (collaterals, reticular veins): one sentence for both legs,
    // merged when they read alike.
    void faceELocalBilateral(const QString &paragrafo, QComboBox *Membro::*face, QComboBox *Membro::*local, bool Achados::*achadoDoLado,
                             const QString &frase);
    void perfurantesBilaterais();

    const TFormDopplerVenosoMMII &f;
    TGeradorDeLaudo &g;
    // Fixed at construction. When true the exam only looks for deep vein thrombosis, which removes
    // the deep heading, the superficial system and its conclusions, and changes the title and the
    // normal sentence.
    const bool tvp;
    bool mostraDireito = true, mostraEsquerdo = true;

public:
    Achados direito, esquerdo;
};

// Writes the superficial system of one leg, mostly without naming the side. Findings are marked on
// the leg as they are written, for conclusoes() to use.
void TLaudoVenoso::superficialDeUmLado(Lado l)
{
    const Membro &mb = m(l);
    const bool daDireita = l == Lado::Direito;
    tituloDoSistemaSuperficial();

    // One sentence is written for the vein, with reflux ahead of removal, removal ahead of
    // thrombophlebitis, and normal last. Just reflux sets a flag here, because conclusoes() reads
    // the other two boxes itself.
    if (mb.refluxoSafMagna->isChecked()) {
        achado(l).refluxoMagna = true;
        g.novaFrase(kSafenas, QStringLiteral("Veia safena magna insuficiente desde ") + extensao(l) + QLatin1Char('.'));
    } else if (mb.safMagnaAusente->isChecked()) {
        g.novaFrase(kSafenas, g.frase(daDireita ? Chave::Frase_Safenectomia_Interna_Direita : Chave::Frase_Safenectomia_Interna_Esquerda));
    } else if (mb.tromboflebiteMagna->isChecked()) {
        g.novaFrase(kSafenas, tromboflebite(QStringLiteral("safena magna")));
    } else {
        g.novaFrase(kSafenas, QStringLiteral("Veia safena magna ") + g.frase(Chave::Frase_Safena_Magna_Normal));
    }
    // The calibres depend on their own box alone, so they can follow a normal sentence as well as
    // a finding.
    if (mb.incluirCalibresMagna->isChecked())
        frasesDeCalibres(l, QStringLiteral("O calibre da safena magna é de "));

    if (mb.refluxoSafParva->isChecked()) {
        achado(l).refluxoParva = true;
        g.novaFrase(kSafenas, QStringLiteral("Veia safena parva insuficiente ") + g.texto(mb.parvaLocal));
    } else if (mb.tromboflebiteParva->isChecked()) {
        g.novaFrase(kSafenas, tromboflebite(QStringLiteral("safena parva")));
    } else {
        g.novaFrase(kSafenas, QStringLiteral("Veia safena parva ") + g.frase(Chave::Frase_Safena_Parva_Normal));
    }
    // The junction and the small-saphenous calibre continue the paragraph.
    if (mb.juncao->currentText() != QStringLiteral("não citar"))
        g.anexar(kSafenas, QStringLiteral("A junção safenopoplítea situa-se ") + g.texto(mb.juncao) + QLatin1Char('.'));
    if (mb.incluirCalibreParva->isChecked())
        g.anexar(kSafenas, QStringLiteral("O calibre da safena parva é de ") + calibre(mb.calibreParva) + QStringLiteral(" cm."));

    if (mb.colateraisFace->currentText() != QStringLiteral("não citar")) {
        achado(l).colaterais = true;
        // The left leg's sentence has always been written without its phrase.
        const QString inicio =
            daDireita ? g.frase(Chave::Frase_Varicosidades_Insuficientes) : QStringLiteral("Presença de colaterais insuficientes na");
        g.novaFrase(kColaterais,
                    inicio + QLatin1Char(' ') + g.texto(mb.colateraisFace) + QLatin1Char(' ') + g.texto(mb.colateraisLocal) + QLatin1Char('.'));
    }
    for (const Lado r : {Lado::Direito, Lado::Esquerdo}) {
        // Both legs: the hidden one's face is always "não citar".
        if (m(r).reticularesFace->currentText() == QStringLiteral("não citar"))
            continue;
        // Marked on the leg whose face is being described, r, and not on the method's argument.
        achado(r).reticulares = true;
        g.novaFrase(kReticulares,
                    g.frase(Chave::Frase_Veias_Reticulares) + QLatin1Char(' ') + g.texto(m(r).reticularesFace) + QLatin1Char(' ')
                        + g.texto(m(r).reticularesLocal) + QLatin1Char('.'));
    }
    // The paragraph says something in either case: the cited perforators, or the phrase that there
    // are none on this side.
    if (!perfurantesCitadas(l).isEmpty())
        blocoDePerfurantes(l);
    else
        g.novaFrase(kPerfurantes,
                    g.frase(daDireita ? Chave::Frase_Ausencia_de_Perfurantes_Insuficientes_a_Direita
                                      : Chave::Frase_Ausencia_de_Perfurantes_Insuficientes_a_Esquerda));
}

// Two-leg layout. The saphenous steps all write under kSafenas, so the order of these calls is the
// order of the sentences there. safenasMagnas() and safenasParvas() share the wording of normal
// veins between them and should be changed together.
void TLaudoVenoso::superficialBilateral()
{
    tituloDoSistemaSuperficial();
    safenasMagnas();
    calibresDasMagnas();
    safenasParvas();
    juncoesSafenopopliteas();
    calibresDasParvas();
    faceELocalBilateral(kColaterais, &Membro::colateraisFace, &Membro::colateraisLocal, &Achados::colaterais,
                        g.frase(Chave::Frase_Varicosidades_Insuficientes));
    faceELocalBilateral(kReticulares, &Membro::reticularesFace, &Membro::reticularesLocal, &Achados::reticulares,
                        g.frase(Chave::Frase_Veias_Reticulares));
    perfurantesBilaterais();
}

// Writes the great saphenous sentences: first the reflux of either leg, merged if equal, then what
// remains to be said of each leg.
void TLaudoVenoso::safenasMagnas()
{
    const Membro &d = m(Lado::Direito);
    const Membro &e = m(Lado::Esquerdo);
    // With both great saphenous veins normal one plural sentence is enough. If the small ones are
    // normal too, the phrase covers all four veins, and safenasParvas() then adds nothing.
    if (!magnaAlterada(d) && !magnaAlterada(e)) {
        g.novaFrase(
            kSafenas,
            g.frase(parvaAlterada(d) || parvaAlterada(e) ? Chave::Frase_Safenas_Magnas_Normais : Chave::Frase_Safenas_Magnas_e_Parvas_Normais));
        return;
    }
    // Index 0 is the right leg and 1 the left. An empty string means that the leg has no reflux.
    QString frasesDeRefluxo[2];
    for (const Lado l : {Lado::Direito, Lado::Esquerdo}) {
        if (!m(l).refluxoSafMagna->isChecked())
            continue;
        achado(l).refluxoMagna = true;
        frasesDeRefluxo[l == Lado::Direito ? 0 : 1] = (l == Lado::Direito ? QStringLiteral("Veia safena magna direita insuficiente desde ")
                                                                          : QStringLiteral("Veia safena magna esquerda insuficiente desde "))
            + extensao(l) + QLatin1Char('.');
    }
    const QString &R = frasesDeRefluxo[0];
    const QString &L = frasesDeRefluxo[1];
    // The left sentence is compared after its side word is changed to the right's, so the two are
    // equal when the extents read the same. The change is made on a copy because L itself is still
    // needed if they differ. Equal extents give one sentence ending in "bilateralmente".
    if (!R.isEmpty() && !L.isEmpty() && R == QString(L).replace(QStringLiteral("esquerda"), QStringLiteral("direita"))) {
        g.novaFrase(kSafenas, QStringLiteral("Veia safena magna insuficiente desde ") + extensao(Lado::Direito) + QStringLiteral(" bilateralmente."));
    } else {
        if (!R.isEmpty())
            g.novaFrase(kSafenas, R);
        if (!L.isEmpty())
            g.novaFrase(kSafenas, L);
    }
    // Removal on both sides has its own joint phrase, and the return keeps the loop below from
    // repeating it leg by leg.
    if (d.safMagnaAusente->isChecked() && e.safMagnaAusente->isChecked()) {
        g.novaFrase(kSafenas, g.frase(Chave::Frase_Safenectomia_Interna_Bilateral));
        return;
    }
    for (const Lado l : {Lado::Direito, Lado::Esquerdo}) {
        const Membro &mb = m(l);
        const bool daDireita = l == Lado::Direito;
        // A leg with reflux but no removal is skipped in this chain, as its sentence was written
        // above. A leg without findings gets its own normal sentence here, because the other leg's
        // finding rules out the plural one.
        if (mb.safMagnaAusente->isChecked())
            g.novaFrase(kSafenas, g.frase(daDireita ? Chave::Frase_Safenectomia_Interna_Direita : Chave::Frase_Safenectomia_Interna_Esquerda));
        else if (mb.refluxoSafMagna->isChecked())
            continue;
        else if (mb.tromboflebiteMagna->isChecked())
            g.novaFrase(kSafenas, tromboflebite(daDireita ? QStringLiteral("safena magna direita") : QStringLiteral("safena magna esquerda")));
        else
            g.novaFrase(kSafenas,
                        (daDireita ? QStringLiteral("Veia safena magna direita ") : QStringLiteral("Veia safena magna esquerda "))
                            + g.frase(Chave::Frase_Safena_Magna_Normal));
    }
}

void TLaudoVenoso::calibresDasMagnas()
{
    // Never merged.
    if (m(Lado::Direito).incluirCalibresMagna->isChecked())
        frasesDeCalibres(Lado::Direito, QStringLiteral("O calibre da safena magna direita é de "));
    if (m(Lado::Esquerdo).incluirCalibresMagna->isChecked())
        frasesDeCalibres(Lado::Esquerdo, QStringLiteral("O calibre da safena magna esquerda é de "));
}

void TLaudoVenoso::safenasParvas()
{
    const Membro &d = m(Lado::Direito);
    const Membro &e = m(Lado::Esquerdo);
    // Three cases. If a small saphenous vein is altered, the loop describes both legs. If no
    // saphenous vein is altered, the loop runs but writes nothing, since safenasMagnas() already
    // called all four normal. If only a great one is altered, the else branch writes the plural
    // normal sentence.
    if (parvaAlterada(d) || parvaAlterada(e) || !(magnaAlterada(d) || magnaAlterada(e))) {
        for (const Lado l : {Lado::Direito, Lado::Esquerdo}) {
            const Membro &mb = m(l);
            const Membro &outro = m(l == Lado::Direito ? Lado::Esquerdo : Lado::Direito);
            const QString palavra = l == Lado::Direito ? QStringLiteral("direita") : QStringLiteral("esquerda");
            if (parvaAlterada(mb)) {
                // Two separate tests, so a leg with both findings gets two sentences, reflux
                // first. The great saphenous vein is handled differently, with one finding taking
                // precedence.
                if (mb.refluxoSafParva->isChecked()) {
                    achado(l).refluxoParva = true;
                    g.novaFrase(kSafenas, QStringLiteral("Veia safena parva ") + palavra + QStringLiteral(" insuficiente ") + g.texto(mb.parvaLocal));
                }
                if (mb.tromboflebiteParva->isChecked())
                    g.novaFrase(kSafenas, tromboflebite(QStringLiteral("safena parva ") + palavra));
            } else if (parvaAlterada(outro)) {
                g.novaFrase(kSafenas, QStringLiteral("Veia safena parva ") + palavra + QLatin1Char(' ') + g.frase(Chave::Frase_Safena_Parva_Normal));
            }
        }
    } else {
        g.novaFrase(kSafenas, g.frase(Chave::Frase_Safenas_Parvas_Normais));
    }
}

void TLaudoVenoso::juncoesSafenopopliteas()
{
    const Membro &d = m(Lado::Direito);
    const Membro &e = m(Lado::Esquerdo);
    // A leg takes part only if its junction is to be cited. Two cited legs share a sentence,
    // merged with "bilateralmente" when the choices are the same; one cited leg is named by its
    // side; with none cited nothing is written.
    const bool juncaoD = d.juncao->currentText() != kNaoCitar;
    const bool juncaoE = e.juncao->currentText() != kNaoCitar;
    if (juncaoD && juncaoE) {
        if (d.juncao->currentText() != e.juncao->currentText())
            g.novaFrase(kSafenas,
                        QStringLiteral("A junção safenopoplítea direita situa-se ") + g.texto(d.juncao) + QStringLiteral(", e a esquerda ")
                            + g.texto(e.juncao) + QLatin1Char('.'));
        else
            g.novaFrase(kSafenas, QStringLiteral("A junção safenopoplítea situa-se ") + g.texto(d.juncao) + QStringLiteral(" bilateralmente."));
    } else {
        if (juncaoD)
            g.novaFrase(kSafenas, QStringLiteral("A junção safenopoplítea direita situa-se ") + g.texto(d.juncao) + QLatin1Char('.'));
        if (juncaoE)
            g.novaFrase(kSafenas, QStringLiteral("A junção safenopoplítea esquerda situa-se ") + g.texto(e.juncao) + QLatin1Char('.'));
    }
}

void TLaudoVenoso::calibresDasParvas()
{
    // Merged when the two fields show the same text.
    const Membro &d = m(Lado::Direito);
    const Membro &e = m(Lado::Esquerdo);
    const bool calibreD = d.incluirCalibreParva->isChecked();
    const bool calibreE = e.incluirCalibreParva->isChecked();
    if (calibreD && calibreE) {
        // The comparison is of text, not of numbers: two fields that show the same value written
        // differently are reported one by one.
        if (d.calibreParva->Text() != e.calibreParva->Text())
            g.novaFrase(kSafenas,
                        QStringLiteral("O calibre da safena parva direita é de ") + calibre(d.calibreParva)
                            + QStringLiteral(" cm, e o da safena parva esquerda ") + calibre(e.calibreParva) + QStringLiteral(" cm."));
        else
            g.novaFrase(kSafenas,
                        QStringLiteral("O calibre da safena parva é de ") + calibre(d.calibreParva) + QStringLiteral(" cm bilateralmente."));
    } else {
        if (calibreD)
            g.novaFrase(kSafenas, QStringLiteral("O calibre da safena parva direita é de ") + calibre(d.calibreParva) + QStringLiteral(" cm."));
        if (calibreE)
            g.novaFrase(kSafenas, QStringLiteral("O calibre da safena parva esquerda é de ") + calibre(e.calibreParva) + QStringLiteral(" cm."));
    }
}

void TLaudoVenoso::faceELocalBilateral(const QString &paragrafo, QComboBox *Membro::*face, QComboBox *Membro::*local, bool Achados::*achadoDoLado,
                                       const QString &frase)
{
    const Membro &d = m(Lado::Direito);
    const Membro &e = m(Lado::Esquerdo);
    const bool comD = (d.*face)->currentText() != kNaoCitar;
    const bool comE = (e.*face)->currentText() != kNaoCitar;
    // Face and place are joined without an article, and the joint sentence below supplies "na" for
    // the left leg. When the face reads "em toda a circunferência" that yields "na em toda a
    // circunferência", which the last table of Refinar_Laudo_DopplerVenosoMMII corrects.
    const auto descricao = [&](const Membro &mb) { return g.texto(mb.*face) + QLatin1Char(' ') + g.texto(mb.*local); };
    if (comD && comE) {
        direito.*achadoDoLado = esquerdo.*achadoDoLado = true;
        // Both the face and the place must match for the legs to be merged. A difference in either
        // one gives a sentence that describes the right leg and then the left.
        if ((d.*face)->currentText() != (e.*face)->currentText() || (d.*local)->currentText() != (e.*local)->currentText())
            g.novaFrase(paragrafo,
                        frase + QLatin1Char(' ') + descricao(d) + QStringLiteral(" à direita, e na ") + descricao(e)
                            + QStringLiteral(" à esquerda."));
        else
            g.novaFrase(paragrafo, frase + QLatin1Char(' ') + descricao(d) + QStringLiteral(" bilateralmente."));
    } else if (comD) {
        direito.*achadoDoLado = true;
        g.novaFrase(paragrafo, frase + QLatin1Char(' ') + descricao(d) + QStringLiteral(" à direita."));
    } else if (comE) {
        esquerdo.*achadoDoLado = true;
        g.novaFrase(paragrafo, frase + QLatin1Char(' ') + descricao(e) + QStringLiteral(" à esquerda."));
    }
}

void TLaudoVenoso::perfurantesBilaterais()
{
    const bool perfD = !perfurantesCitadas(Lado::Direito).isEmpty();
    const bool perfE = !perfurantesCitadas(Lado::Esquerdo).isEmpty();
    // No perforator on either side: one joint phrase replaces the two one-sided ones.
    if (!perfD && !perfE) {
        g.novaFrase(kPerfurantes, g.frase(Chave::Frase_Ausencia_de_Perfurantes_Insuficientes));
        return;
    }
    // Descriptions come first and absences after them. With perforators on the left alone, the
    // right block writes nothing, the left block follows, and the sentence on the right's absence
    // closes the paragraph.
    blocoDePerfurantes(Lado::Direito);
    blocoDePerfurantes(Lado::Esquerdo);
    if (!perfD)
        g.novaFrase(kPerfurantes, g.frase(Chave::Frase_Ausencia_de_Perfurantes_Insuficientes_a_Direita));
    if (!perfE)
        g.novaFrase(kPerfurantes, g.frase(Chave::Frase_Ausencia_de_Perfurantes_Insuficientes_a_Esquerda));
}

// Writes the conclusion lines, deep system first. Most come from the flags that achados() filled;
// thrombophlebitis and removal are read from the boxes.
void TLaudoVenoso::conclusoes()
{
    // A finding of one leg, or of both: the line of the exam's side, none for both legs in a
    // one-leg exam (its hidden leg is always reset).
    const auto item = [&](const QString &paragrafo, bool Achados::*a, const QString &ambos, const QString &soDireito, const QString &soEsquerdo,
                          const QString &tag) {
        const bool d = direito.*a;
        const bool e = esquerdo.*a;
        if (d && e) {
            if (bilateral())
                g.conclusao(paragrafo, ambos, tag);
        } else if (d) {
            if (comDireito())
                g.conclusao(paragrafo, soDireito, tag);
        } else if (e) {
            if (comEsquerdo())
                g.conclusao(paragrafo, soEsquerdo, tag);
        }
    };
    // The three texts are for both legs, right alone and left alone, in that order; swapping the
    // last two would report the wrong side. The final argument is the tag handed on to conclusao.
    item(kRefluxo, &Achados::refluxoProfundo, QStringLiteral("Insuficiência valvular profunda bilateral."),
         QStringLiteral("Insuficiência valvular profunda à direita."), QStringLiteral("Insuficiência valvular profunda à esquerda."),
         QStringLiteral("insuficiencia_valvular_profunda"));
    item(kTrombose, &Achados::trombo, QStringLiteral("Trombose venosa profunda bilateral."), QStringLiteral("Trombose venosa profunda à direita."),
         QStringLiteral("Trombose venosa profunda à esquerda."), QStringLiteral("tvp"));
    if (tvp)
        return;

    // Thrombophlebitis, per leg the veins with a ticked box; no tag.
    const auto veias = [](const Membro &mb) {
        const bool magna = mb.tromboflebiteMagna->isChecked();
        const bool parva = mb.tromboflebiteParva->isChecked();
        return magna && parva ? QStringLiteral("safena magna e safena parva")
            : magna           ? QStringLiteral("safena magna")
            : parva           ? QStringLiteral("safena parva")
                              : QString();
    };
    const QString tfD = veias(m(Lado::Direito));
    const QString tfE = veias(m(Lado::Esquerdo));
    const QString tf = QStringLiteral("Tromboflebite de ");
    if (bilateral()) {
        // Nothing to say when neither leg has it (never "Tromboflebite de  bilateralmente.").
        if (!tfD.isEmpty() || !tfE.isEmpty()) {
            // Equal texts become one bilateral line, different ones a line per affected leg. Great
            // and small on the right with great alone on the left give "Tromboflebite de safena
            // magna e safena parva à direita." and "Tromboflebite de safena magna à esquerda."
            if (tfD != tfE) {
                if (!tfD.isEmpty())
                    g.conclusao(kSafenas, tf + tfD + QStringLiteral(" à direita."));
                if (!tfE.isEmpty())
                    g.conclusao(kSafenas, tf + tfE + QStringLiteral(" à esquerda."));
            } else {
                g.conclusao(kSafenas, tf + tfD + QStringLiteral(" bilateralmente."));
            }
        }
    } else {
        // In a one-leg exam just the examined leg counts, and its line names no side.
        const QString &v = lado == LadoDoExame::Direito ? tfD : tfE;
        if (!v.isEmpty())
            g.conclusao(kSafenas, tf + v + QLatin1Char('.'));
    }

    item(kSafenas, &Achados::refluxoMagna, QStringLiteral("Insuficiência de safenas magnas bilateralmente."),
         QStringLiteral("Insuficiência da safena magna direita."), QStringLiteral("Insuficiência da safena magna esquerda."),
         QStringLiteral("insuficiencia_safena_magna"));

    // Removal has no flag in Achados, so the side of the exam has to be checked here by hand, as
    // item does for the flagged findings.
    const bool ausenteD = m(Lado::Direito).safMagnaAusente->isChecked();
    const bool ausenteE = m(Lado::Esquerdo).safMagnaAusente->isChecked();
    const QString safenectomia = QStringLiteral("safenectomia");
    // With both boxes ticked, a one-leg exam still gets the line of its own side, where item would
    // write nothing.
    if (ausenteD && ausenteE) {
        g.conclusao(kSafenas,
                    bilateral()                        ? QStringLiteral("Safenectomia interna bilateral.")
                        : lado == LadoDoExame::Direito ? QStringLiteral("Safenectomia interna à direita.")
                                                       : QStringLiteral("Safenectomia interna à esquerda."),
                    safenectomia);
    } else if (ausenteE && comEsquerdo()) {
        g.conclusao(kSafenas, QStringLiteral("Safenectomia interna à esquerda."), safenectomia);
    } else if (ausenteD && comDireito()) {
        g.conclusao(kSafenas, QStringLiteral("Safenectomia interna à direita."), safenectomia);
    }

    item(kSafenas, &Achados::refluxoParva, QStringLiteral("Insuficiência de safenas parvas bilateralmente."),
         QStringLiteral("Insuficiência da safena parva direita."), QStringLiteral("Insuficiência da safena parva esquerda."),
         QStringLiteral("insuficiencia_safena_parva"));
    // The configured text is the start of the line and the side words with the full stop are added
    // to it, so the setting should hold no final punctuation of its own.
    const QString colaterais = TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaInsuficienciaColaterais);
    item(kColaterais, &Achados::colaterais, colaterais + QStringLiteral(" bilateralmente."), colaterais + QStringLiteral(" à direita."),
         colaterais + QStringLiteral(" à esquerda."), QStringLiteral("insuficiencia_varicosidades"));
    const QString reticulares = TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaReticulares);
    item(kReticulares, &Achados::reticulares, reticulares + QStringLiteral(" bilaterais."), reticulares + QStringLiteral(" à direita."),
         reticulares + QStringLiteral(" à esquerda."), QStringLiteral("veias_reticulares"));
    // One perforator gives "veia perfurante", any other count the plural. Both one-sided texts are
    // built in advance, even for a leg with a count of 0, but item uses a text only if that leg's
    // flag is set.
    const auto perfurantes = [](int quantas, const QString &palavras) {
        return quantas == 1 ? QStringLiteral("Insuficiência de veia perfurante ") + palavras
                            : QStringLiteral("Insuficiência de veias perfurantes ") + palavras;
    };
    item(kPerfurantes, &Achados::perfurantes, QStringLiteral("Insuficiência de veias perfurantes bilateralmente."),
         perfurantes(direito.quantasPerfurantes, QStringLiteral("à direita.")),
         perfurantes(esquerdo.quantasPerfurantes, QStringLiteral("à esquerda.")), QStringLiteral("insuficiencia_perfurantes"));
}

} // namespace

// Describes the report to the generator as a set of texts, settings and callbacks, and returns
// whether the generator finished with a report that is ready.
bool TFormDopplerVenosoMMII::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // The callbacks below capture this local object by reference, so they may run only while this
    // method is running. One object serves all of them, which is how the flags set in the findings
    // reach the conclusions.
    TLaudoVenoso laudo(*this, gerador);
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Doppler_Venoso_MMII");
    // Optional texts the physician may empty: the headings, the introduction and the limbs' phrases.
    r.frasesForaDaVerificacao = {Chave::Frase_Introdutoria_Doppler_Venoso_MMII, Chave::Frase_Titulo_Sistema_Venoso_Profundo,
                                 Chave::Frase_Titulo_Sistema_Venoso_Superficial, Chave::Frase_Inicial_Doppler_Venoso_Bilateral,
                                 Chave::Frase_Inicial_Doppler_Venoso_Unilateral};
    r.titulo = [&laudo](TGeradorDeLaudo &) { return laudo.titulo(); };
    r.incluirTitulo = ligada(IncluirTituloDopplerVenoso);
    // RTF control words around the title: par ends a paragraph and pard resets the paragraph
    // formatting, so the title's formatting does not carry over to the text after it.
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.introducao = [&laudo](TGeradorDeLaudo &) { return laudo.abertura(); };
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_DopplerVenosoMMII;
    r.achados = [&laudo](TGeradorDeLaudo &) { laudo.achados(); };
    r.conclusoes = [&laudo](TGeradorDeLaudo &) { laudo.conclusoes(); };
    r.fraseNormal = [&laudo](TGeradorDeLaudo &) { laudo.fraseNormal(); };
    // The settings and the side are copied and captured by value, so the passes do not depend on
    // laudo.
    const QString femoral = UsarVeiaFemoralSuperficial;
    const QString safenas = UsarSafenasMagnasEParvas;
    const LadoDoExame lado = laudo.lado;
    // Both passes take the whole of RTF_String() and replace it, so they reach any matching words
    // in the text, whichever paragraph or configured phrase they came from.
    r.passes = {{.momento = MomentoDosPasses::AposTabulacao,
                 .passe = [femoral](TGeradorDeLaudo &g) { g.RTF_String() = Aplica_Configuracoes_no_Laudo_Doppler_Venoso(g.RTF_String(), femoral); }},
                {.momento = MomentoDosPasses::AposTabulacao,
                 .passe = [safenas, lado](TGeradorDeLaudo &g) { g.RTF_String() = Refinar_Laudo_DopplerVenosoMMII(g.RTF_String(), safenas, lado); }}};
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}

// ---- Wording passes ---------------------------------------------------------------------------------------

QString TFormDopplerVenosoMMII::Aplica_Configuracoes_no_Laudo_Doppler_Venoso(const QString &rtf, const QString &usarVeiaFemoralSuperficial)
{
    QString t = rtf;
    // Only the exact text "false" drops the word "superficial"; any other value leaves the report
    // as it is. Singular and plural need separate replacements because both words change:
    // "femorais superficiais" becomes "femorais".
    if (usarVeiaFemoralSuperficial == QLatin1String("false"))
        t.replace(QStringLiteral("femoral superficial"), QStringLiteral("femoral"))
            .replace(QStringLiteral("femorais superficiais"), QStringLiteral("femorais"));
    return t;
}

// Last polishing of the text by plain replacement. The steps build on each other: the thirds are
// shortened, then the side words of a one-leg exam are removed, then the agreement of the
// remaining side words is corrected.
QString TFormDopplerVenosoMMII::Refinar_Laudo_DopplerVenosoMMII(const QString &rtf, const QString &usarSafenasMagnasEParvas, LadoDoExame lado)
{
    QString t = rtf;
    // Only "false" switches to the names interna and externa. The match is case-sensitive and
    // works on any part of a word, so "safena magna" becomes "safena interna" and "safenas parvas"
    // becomes "safenas externas".
    if (usarSafenasMagnasEParvas == QLatin1String("false"))
        t.replace(QStringLiteral("magnas"), QStringLiteral("internas"))
            .replace(QStringLiteral("parvas"), QStringLiteral("externas"))
            .replace(QStringLiteral("magna"), QStringLiteral("interna"))
            .replace(QStringLiteral("parva"), QStringLiteral("externa"));
    // Shortens an extent that starts and ends in the same third, or in neighbouring thirds of the
    // same segment. "desde o terço proximal da coxa até o terço médio da coxa" becomes "nos terços
    // proximal e médio da coxa". Other extents, such as proximal to distal or thigh to leg, keep
    // the long form. The keys must match the text that extensao() builds after "desde".
    static const std::pair<const char *, const char *> tercos[] = {
        {"desde o terço proximal da coxa até o terço proximal da coxa", "no terço proximal da coxa"},
        {"desde o terço médio da coxa até o terço médio da coxa", "no terço médio da coxa"},
        {"desde o terço distal da coxa até o terço distal da coxa", "no terço distal da coxa"},
        {"desde o terço proximal da perna até o terço proximal da perna", "no terço proximal da perna"},
        {"desde o terço médio da perna até o terço médio da perna", "no terço médio da perna"},
        {"desde o terço distal da perna até o terço distal da perna", "no terço distal da perna"},
        {"desde o terço proximal da coxa até o terço médio da coxa", "nos terços proximal e médio da coxa"},
        {"desde o terço médio da coxa até o terço distal da coxa", "nos terços médio e distal da coxa"},
        {"desde o terço proximal da perna até o terço médio da perna", "nos terços proximal e médio da perna"},
        {"desde o terço médio da perna até o terço distal da perna", "nos terços médio e distal da perna"},
    };
    for (const auto &[de, para] : tercos)
        t.replace(QString::fromUtf8(de), QString::fromUtf8(para));
    // With one leg examined the side goes without saying: "Trombose venosa profunda à direita."
    // becomes "Trombose venosa profunda." The longer form must be removed first, because removing
    // " direita" alone would leave a stray " à" behind. A two-leg exam keeps its side words.
    if (lado == LadoDoExame::Direito)
        t.remove(QStringLiteral(" à direita")).remove(QStringLiteral(" direita"));
    else if (lado == LadoDoExame::Esquerdo)
        t.remove(QStringLiteral(" à esquerda")).remove(QStringLiteral(" esquerda"));
    // Turns "da perna à esquerda" into "da perna esquerda", with the masculine form for the knee.
    // This has to come after the removal above: "do joelho à direita" changed early to "do joelho
    // direito" would no longer match " direita", and the side would stay in a one-leg report.
    static const std::pair<const char *, const char *> concordancia[] = {
        {"na em toda a circunferência", "em toda a circunferência"},
        {"da perna à esquerda", "da perna esquerda"},
        {"da coxa à esquerda", "da coxa esquerda"},
        {"do joelho à esquerda", "do joelho esquerdo"},
        {"da perna à direita", "da perna direita"},
        {"da coxa à direita", "da coxa direita"},
        {"do joelho à direita", "do joelho direito"},
    };
    for (const auto &[de, para] : concordancia)
        t.replace(QString::fromUtf8(de), QString::fromUtf8(para));
    return t;
}
