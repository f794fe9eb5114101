// The hip report. The adult report is one block per examined side (Moldura's side-by-side report):
// effusion, gluteus tendons and their insertion calcifications, bursae and fascia lata, each side
// with its own conclusion. The infant report is one block for both hips: effusion, femoral heads,
// acetabula, promontories and dynamic assessment written side against side, the bordered table
// of the Graf angles, and a conclusion built from the Graf type the physician chose for each side
// (never from the angles).

#include "Form_Quadril.h"

#include "ConfigQuadril_Secao.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Comum/TabelaRTF.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/LadosDoFormulario.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

namespace Chave = Frases_Quadril;

// These keys tie the report together: the same key names a paragraph in the paragraphs list of
// laudoAdulto or laudoInfantil and files the sentences and conclusions that belong to it. A key
// used by a finding therefore has to appear in the list of its exam. The adult and infant reports
// share only kDerrame.
const QString kDerrame = QStringLiteral("derrame_articular");
const QString kTendoes = QStringLiteral("tendões");
const QString kBolsas = QStringLiteral("bolsas");
const QString kFasciaLata = QStringLiteral("fáscia_lata");
const QString kCabecas = QStringLiteral("cabeças_femorais");
const QString kAcetabulos = QStringLiteral("acetábulos");
const QString kPromontorios = QStringLiteral("promontórios");
const QString kDinamica = QStringLiteral("avaliação_dinâmica");
const QString kAngulos = QStringLiteral("ângulos");

// A preferred conclusion typed in the settings, escaped, with its placeholders filled.
QString conclusaoPreferida(const QString &setting, const QString &p1, const QString &p2 = QString())
{
    // p1 receives a side or the list of bursae and p2 the Graf types. The bursitis conclusion has
    // no second value, so it relies on the empty default of p2.
    return Preenche_Frase(TGeradorDeLaudo::textoDeConfiguracao(setting), p1, p2);
}

// Which sides hold a finding: "direita"/"esquerda"/"bilateral" style words by the caller's table.
QString porLado(bool direita, bool esquerda, const QString &soDireita, const QString &soEsquerda, const QString &ambos)
{
    // At least one flag must be true: with both false the result is soEsquerda, as if the left
    // side held the finding. Callers test direita || esquerda first.
    return direita && esquerda ? ambos : direita ? soDireita : soEsquerda;
}

} // namespace

// Both branches return the result of estaPronto(), so the caller gets the same kind of answer
// whichever exam is selected.
bool TFormQuadril::gerarTextoDoLaudo(TGeradorDeLaudo &g)
{
    return exameAdulto() ? laudoAdulto(g) : laudoInfantil(g);
}

// ---- Adult ---------------------------------------------------------------------------------------------

bool TFormQuadril::laudoAdulto(TGeradorDeLaudo &g)
{
    // The script holds the settings and phrase keys, and the two lambdas at its end supply the
    // content. m_lados must already exist here, because its two side controls are passed on with
    // the script.
    RoteiroPorLado r;
    r.secaoDeFrases = QStringLiteral("Frases_Quadril");
    r.titulo = TituloUSQuadril;
    r.incluirTitulo = ligada(IncluirTituloUSQuadril);
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Quadril;
    // Lists every key that achadosAdulto and conclusoesAdulto write to. A new adult finding under
    // another key needs its entry here too; the order of the paragraphs in the report has its own
    // setting just below.
    r.paragrafos = {kDerrame, kTendoes, kBolsas, kFasciaLata};
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USQuadril_Adulto;
    r.concluir = ligada(USQuadril_Concluir);
    r.conclusaoNormal = ConclusaoPreferidaQuadrilNormal;
    r.demaisAchadosNormais = FraseDemaisAchadosNormaisQuadril;
    // The side comes in as an argument and the lambda captures only this, so the controls are read
    // when the lambda runs, not when the script is filled.
    r.achados = [this](TGeradorDeLaudo &gg, Lado lado) { achadosAdulto(gg, lado); };
    r.conclusoes = [this](TGeradorDeLaudo &gg, Lado lado) { conclusoesAdulto(gg, lado); };
    return g.gerarPorLado(r, m_lados->direito(), m_lados->esquerdo(), estadoDaComparacao()).estaPronto();
}

namespace {

// Serves tendinopathy, normal tendons and calcifications alike, with the medius first each time.
// Each item carries its own "do", so it can follow "Tendão " or "inserção " directly. Callers
// choose singular or plural from quantidade: flags true and false give one item, both true give
// two.
ListaManual tendoes(bool medio, bool minimo)
{
    return montarLista({{medio, QStringLiteral("do glúteo médio")}, {minimo, QStringLiteral("do glúteo mínimo")}});
}

// Findings and conclusion both build their list here, so the bursae named in the conclusion are
// the same ones described in the body.
ListaManual bolsasComLiquido(const TFormQuadril::LadoAdulto &a)
{
    return montarLista({{a.trocanterica->isChecked(), QStringLiteral("trocantérica")},
                        {a.subgluteaMedia->isChecked(), QStringLiteral("subglútea média")},
                        {a.subgluteaMinima->isChecked(), QStringLiteral("subglútea mínima")},
                        {a.iliopsoas->isChecked(), QStringLiteral("do iliopsoas")}});
}

} // namespace

// Sentences are filed in reading order within each paragraph: for the tendons, first the diseased
// ones, then the normal ones, then the calcifications. The method only reads the controls of the
// given side and changes none of them.
void TFormQuadril::achadosAdulto(TGeradorDeLaudo &g, Lado lado) const
{
    const LadoAdulto &a = adulto(lado);
    // With neither radio button checked, no effusion sentence is written for this side.
    if (a.derramePresente->isChecked()) {
        // The period is added last so that the optional synovial text stays inside the same
        // sentence.
        g.novaFrase(kDerrame,
                    Preenche_Frase(g.frase(Chave::Frase_Derrame_Articular_no_Quadril), g.texto(a.volume))
                        + (a.sinovial->isChecked() ? QStringLiteral(", associado a espessamento sinovial") : QString()) + QLatin1Char('.'));
    } else if (a.derrameAusente->isChecked()) {
        // Stripping the period before adding one makes the sentence end in a single period whether
        // or not the stored phrase already has it.
        g.novaFrase(kDerrame, Remove_Ponto_do_Final(g.frase(Chave::Frase_Quadril_Ausencia_de_Derrame_articular)) + QLatin1Char('.'));
    }

    // The phrase is the same for one tendon or two, which is why it is passed as both
    // fraseSingular and frasePlural below; only the opening "Tendão " or "Tendões " changes.
    const QString tendinopatia = g.frase(Chave::Frase_Tendinopatia_Sem_Rotura_Quadril);
    // A tendon with neither its tendinopathy nor its normal button checked falls in neither list
    // and is not mentioned. With only the medius diseased and the minimus normal, two singular
    // sentences result, one from each list.
    const ListaManual doentes = tendoes(a.medioTendinopatia->isChecked(), a.minimoTendinopatia->isChecked());
    if (doentes.quantidade > 0)
        g.novaFrase(kTendoes,
                    doentes.frase({.singular = QStringLiteral("Tendão "),
                                   .plural = QStringLiteral("Tendões "),
                                   .fraseSingular = tendinopatia,
                                   .frasePlural = tendinopatia}));
    const QString normal = g.frase(Chave::Frase_Tendao_Normal_Quadril);
    const ListaManual normais = tendoes(a.medioNormal->isChecked(), a.minimoNormal->isChecked());
    if (normais.quantidade > 0)
        g.novaFrase(
            kTendoes,
            normais.frase(
                {.singular = QStringLiteral("Tendão "), .plural = QStringLiteral("Tendões "), .fraseSingular = normal, .frasePlural = normal}));
    // Calcification is a check box apart from the normal and tendinopathy buttons, so a tendon
    // reported as normal can also be named here.
    const ListaManual calcificacoes = tendoes(a.medioCalcificacao->isChecked(), a.minimoCalcificacao->isChecked());
    if (calcificacoes.quantidade == 1)
        g.novaFrase(kTendoes, QStringLiteral("Pequena calcificação junto à inserção ") + calcificacoes.texto + QLatin1Char('.'));
    else if (calcificacoes.quantidade > 1)
        g.novaFrase(kTendoes, QStringLiteral("Há pequenas calcificações junto às inserções ") + calcificacoes.texto.trimmed() + QLatin1Char('.'));

    // Unlike the tendons, an empty list still produces a sentence, the one stating that no bursa
    // holds fluid. One bursa and several bursae use separate stored phrases because the wording
    // around the list differs in number.
    const ListaManual bolsas = bolsasComLiquido(a);
    if (bolsas.quantidade == 1)
        g.novaFrase(kBolsas, Preenche_Frase(g.frase(Chave::Frase_Liquido_em_Unica_Bolsa), bolsas.texto));
    else if (bolsas.quantidade > 1)
        g.novaFrase(kBolsas, Preenche_Frase(g.frase(Chave::Frase_Liquido_em_Mais_de_Uma_Bolsa), bolsas.texto));
    else
        g.novaFrase(kBolsas, g.frase(Chave::Frase_Ausencia_de_Liquido_nas_Bolsas));

    // A sentence is written in every case: anything other than the thickened button being checked
    // reads as a normal fascia lata.
    g.novaFrase(kFasciaLata,
                a.fasciaEspessada->isChecked() ? g.frase(Chave::Frase_Espessamento_da_Fascia_Lata) : g.frase(Chave::Frase_Fascia_Lata_Normal));
}

// Adds abnormal findings only. A side without any leaves this method with nothing written; the
// normal wording is given to the script as conclusaoNormal in laudoAdulto.
void TFormQuadril::conclusoesAdulto(TGeradorDeLaudo &g, Lado lado) const
{
    const LadoAdulto &a = adulto(lado);
    if (a.derramePresente->isChecked())
        g.conclusao(kDerrame,
                    QStringLiteral("Derrame articular") + (a.sinovial->isChecked() ? QStringLiteral(" associado a sinovite") : QString())
                        + QLatin1Char('.'),
                    QStringLiteral("derrame_articular_quadril"));

    // The setting holds just the opening of the sentence; the tendon names and the period are
    // appended. If it read "Tendinopatia" and both tendons were diseased, the result would be
    // "Tendinopatia do glúteo médio e glúteo mínimo."
    const QString expressao = TGeradorDeLaudo::textoDeConfiguracao(ExpressaoPreferidaTendinopatiaQuadril);
    const bool medio = a.medioTendinopatia->isChecked();
    const bool minimo = a.minimoTendinopatia->isChecked();
    if (medio || minimo) {
        // Each variant starts with a space and ends with the period, so the setting is joined to
        // it without further punctuation.
        const QString quais = medio && minimo ? QStringLiteral(" do glúteo médio e glúteo mínimo.")
            : medio                           ? QStringLiteral(" do glúteo médio.")
                                              : QStringLiteral(" do glúteo mínimo.");
        g.conclusao(kTendoes, expressao + quais, QStringLiteral("tendinopatia"));
    }

    // Tested on its own, outside the tendinopathy condition, so a calcification reaches the
    // conclusion even when both tendons are normal.
    const ListaManual calcificacoes = tendoes(a.medioCalcificacao->isChecked(), a.minimoCalcificacao->isChecked());
    if (calcificacoes.quantidade == 1)
        g.conclusao(kTendoes, QStringLiteral("Pequena calcificação junto à inserção ") + calcificacoes.texto + QLatin1Char('.'));
    else if (calcificacoes.quantidade > 1)
        g.conclusao(kTendoes, QStringLiteral("Pequenas calcificações junto às inserções ") + calcificacoes.texto.trimmed() + QLatin1Char('.'));

    // One setting covers any number of bursae, with the whole list filling its first placeholder,
    // so its wording has to fit one bursa as well as several.
    const ListaManual bolsas = bolsasComLiquido(a);
    if (bolsas.quantidade > 0)
        g.conclusao(kBolsas, conclusaoPreferida(Conclusao_Preferida_Quadril_Bursite, bolsas.texto), QStringLiteral("bursite_quadril"));

    if (a.fasciaEspessada->isChecked())
        g.conclusao(kFasciaLata, TGeradorDeLaudo::textoDeConfiguracao(Conclusao_Preferida_Quadril_Espessamento_da_fascia_lata),
                    QStringLiteral("espessamento_fascia_lata"));
}

// ---- Infant --------------------------------------------------------------------------------------------

bool TFormQuadril::laudoInfantil(TGeradorDeLaudo &g)
{
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Quadril");
    // A function rather than a plain setting, because " Infantil" must be added to the title
    // shared with the adult report. The leading space keeps an RTF control word written just
    // before the title from running into its first letter.
    r.titulo = [](TGeradorDeLaudo &) {
        return QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(TituloUSQuadril) + QStringLiteral(" Infantil");
    };
    // Always bilateral, so always titled, whatever the title switch.
    r.incluirTitulo = true;
    r.antesDoTitulo = QStringLiteral("\\par");
    // In RTF, \par ends the title's paragraph and \pard returns paragraph formatting to its
    // defaults, so the title's layout does not carry into the text below.
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Quadril_Infantil;
    // The keys used by achadosInfantil and conclusoesInfantil. There is none for the Graf type:
    // its conclusions are filed under kDinamica.
    r.paragrafos = {kDerrame, kCabecas, kAcetabulos, kPromontorios, kDinamica, kAngulos};
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USQuadril_Infantil;
    r.achados = [this](TGeradorDeLaudo &gg) { achadosInfantil(gg); };
    // The conclusion is always written: the conclude switch is the adult report's.
    r.conclusoes = [this](TGeradorDeLaudo &gg) { conclusoesInfantil(gg); };
    // Neither a normal conclusion nor a remaining-findings sentence: a Graf sentence is always there.
    r.fraseNormal = [](TGeradorDeLaudo &) {};
    r.fimDoNegrito = QStringLiteral("\\b0 ");
    r.aposConclusao = [](TGeradorDeLaudo &gg) {
        // Italic is switched off only when the report setting turned it on, whereas the return to
        // the default colour, \cf0, is written every time.
        if (ligada(LaudoEmItalico))
            gg.RTF_String() += QStringLiteral("\\i0 ");
        gg.RTF_String() += QStringLiteral("\\cf0");
    };
    return g.gerar(r, estadoDaComparacao()).estaPronto();
}

// One block describes both hips, so each finding chooses between a sentence for both sides and
// sentences that name the side. Sentences go to their paragraph by key, so the place of a call
// matters only among calls that use the same key.
void TFormQuadril::achadosInfantil(TGeradorDeLaudo &g) const
{
    const LadoInfantil &d = infantil(Lado::Direito);
    const LadoInfantil &e = infantil(Lado::Esquerdo);

    // Effusion.
    const bool derrameD = d.derramePresente->isChecked();
    const bool derrameE = e.derramePresente->isChecked();
    if (derrameD && derrameE) {
        const QString volD = g.texto(d.volume);
        const QString volE = g.texto(e.volume);
        // The bilateral phrase takes one volume per side, which reads as a repetition when they
        // are equal; the block below shortens that case.
        g.novaFrase(kDerrame, Preenche_Frase(g.frase(Chave::Frase_Derrame_Articular_Bilateral_no_Quadril_Infantil), volD, volE));
        if (volD == volE) {
            // A reference to the paragraph's stored text, so the replacement changes the sentence
            // just added. It has to run before the synovial text and the period are appended.
            QString &slot = g.slot(kDerrame);
            // With both volumes reading "X", the fragment ", X à direita e X à esquerda" becomes
            // ", X".
            const QString longo = QStringLiteral(", ") + volD + QStringLiteral(" à direita e ") + volE + QStringLiteral(" à esquerda");
            const qsizetype i = slot.indexOf(longo);
            // If the phrase is worded differently, the fragment is not found and the sentence
            // keeps both volumes.
            if (i >= 0)
                slot.replace(i, longo.size(), QStringLiteral(", ") + volD);
        }
        const bool sD = d.sinovial->isChecked();
        const bool sE = e.sinovial->isChecked();
        // The guard is required by porLado, which would otherwise answer with the left-side text.
        // anexar continues the open sentence instead of starting a new one.
        if (sD || sE)
            g.anexar(kDerrame,
                     porLado(sD, sE, QStringLiteral(", associado à direita a espessamento sinovial"),
                             QStringLiteral(", associado à esquerda a espessamento sinovial"),
                             QStringLiteral(", associado a espessamento sinovial bilateral")));
        // Closes the sentence only now, since the synovial text may have extended it.
        g.anexar(kDerrame, QStringLiteral("."));
    } else if (derrameD || derrameE) {
        // c is the side with effusion; volume and synovial thickening are read from it alone. The
        // other side is covered by the second sentence, which says that it has no effusion.
        const LadoInfantil &c = derrameD ? d : e;
        g.novaFrase(kDerrame,
                    Preenche_Frase(g.frase(Chave::Frase_Derrame_Articular_Unilateral_no_Quadril_Infantil), g.texto(c.volume),
                                   derrameD ? QStringLiteral("direita") : QStringLiteral("esquerda"))
                        + (c.sinovial->isChecked() ? QStringLiteral(", associado a espessamento sinovial") : QString()) + QLatin1Char('.'));
        g.novaFrase(kDerrame,
                    Remove_Ponto_do_Final(g.frase(Chave::Frase_Quadril_Infantil_Ausencia_de_Derrame_articular_Contralateral)) + QLatin1Char('.'));
    } else {
        // Reached when neither side is marked as having effusion. The derrameAusente buttons are
        // not consulted here, in contrast to the adult report.
        g.novaFrase(kDerrame, Remove_Ponto_do_Final(g.frase(Chave::Frase_Quadril_Infantil_Ausencia_de_Derrame_articular)) + QLatin1Char('.'));
    }

    // Femoral heads at rest.
    if (d.cabecaNormal->isChecked() && e.cabecaNormal->isChecked()) {
        g.novaFrase(kCabecas, g.frase(Chave::Frase_Quadril_Infantil_Cabecas_Femorais_Normais));
    } else {
        // These phrases receive the bare word "direita" or "esquerda", while the helper further
        // down passes "à direita" or "à esquerda". The stored texts must match the form they are
        // given.
        const QString direita = QStringLiteral("direita"), esquerda = QStringLiteral("esquerda");
        // Subluxation and dislocation are tested separately, so a subluxated right head and a
        // dislocated left one give two sentences, each with its own side.
        if (d.subluxacao->isChecked() || e.subluxacao->isChecked())
            g.novaFrase(
                kCabecas,
                Preenche_Frase(g.frase(Chave::Frase_Quadril_Infantil_Subluxacao_Femoral),
                               porLado(d.subluxacao->isChecked(), e.subluxacao->isChecked(), direita, esquerda, QStringLiteral("bilateral"))));
        if (d.luxacao->isChecked() || e.luxacao->isChecked())
            g.novaFrase(kCabecas,
                        Preenche_Frase(g.frase(Chave::Frase_Quadril_Infantil_Luxacao_Femoral),
                                       porLado(d.luxacao->isChecked(), e.luxacao->isChecked(), direita, esquerda, QStringLiteral("bilateral"))));
        // At most one of these last two conditions holds, because two normal heads were handled in
        // the first branch. The normal side comes after the abnormal one, as its phrase speaks of
        // the contralateral head.
        if (d.cabecaNormal->isChecked())
            g.novaFrase(kCabecas, Preenche_Frase(g.frase(Chave::Frase_Quadril_Infantil_Cabeca_Femoral_Contralateral_Normal), direita));
        if (e.cabecaNormal->isChecked())
            g.novaFrase(kCabecas, Preenche_Frase(g.frase(Chave::Frase_Quadril_Infantil_Cabeca_Femoral_Contralateral_Normal), esquerda));
    }

    // Acetabula, promontories and dynamic assessment: both normal in one sentence, otherwise the
    // finding with its sides, then each normal side on its own.
    const QString aDireita = QStringLiteral("à direita"), aEsquerda = QStringLiteral("à esquerda");
    // ambosNormais, achado and contralateral are keys looked up through g.frase, but bilateral is
    // the finished word put in the sentence. For example, a shallow right acetabulum and a normal
    // left one give the finding with "à direita", then the contralateral sentence with "à
    // esquerda".
    const auto ladoALado = [&](const QString &paragrafo, bool normalD, bool normalE, bool achadoD, bool achadoE, const QString &ambosNormais,
                               const QString &achado, const QString &bilateral, const QString &contralateral) {
        // Returning here keeps the two single-side sentences from following the joint one.
        if (normalD && normalE) {
            g.novaFrase(paragrafo, g.frase(ambosNormais));
            return;
        }
        // When neither side has the finding this must be skipped, since porLado would then name
        // the left side.
        if (achadoD || achadoE)
            g.novaFrase(paragrafo, Preenche_Frase(g.frase(achado), porLado(achadoD, achadoE, aDireita, aEsquerda, bilateral)));
        if (normalD)
            g.novaFrase(paragrafo, Preenche_Frase(g.frase(contralateral), aDireita));
        if (normalE)
            g.novaFrase(paragrafo, Preenche_Frase(g.frase(contralateral), aEsquerda));
    };
    ladoALado(kAcetabulos, d.acetabuloNormal->isChecked(), e.acetabuloNormal->isChecked(), d.acetabuloRaso->isChecked(), e.acetabuloRaso->isChecked(),
              Chave::Frase_Quadril_Infantil_Acetabulos_Normais, Chave::Frase_Quadril_Infantil_Acetabulo_Raso, QStringLiteral("bilateral"),
              Chave::Frase_Quadril_Infantil_Acetabulo_Contralateral_Normal);
    ladoALado(kPromontorios, d.promontorioNormal->isChecked(), e.promontorioNormal->isChecked(), d.promontorioArredondado->isChecked(),
              e.promontorioArredondado->isChecked(), Chave::Frase_Quadril_Infantil_Promontorios_Normais,
              Chave::Frase_Quadril_Infantil_Promontorio_Arredondado, QStringLiteral("bilateral"),
              Chave::Frase_Quadril_Infantil_Promontorio_Contralateral_Normal);
    // Writes under its own key, kAngulos, so calling it between promontories and dynamic
    // assessment does not mix the table with their sentences.
    tabelaDeAngulos(g);
    // This phrase takes the adverb "bilateralmente" where the two above take the adjective
    // "bilateral", which is why the word is a parameter of the helper.
    ladoALado(kDinamica, d.dinamicaNormal->isChecked(), e.dinamicaNormal->isChecked(), d.instabilidade->isChecked(), e.instabilidade->isChecked(),
              Chave::Frase_Quadril_Infantil_Avaliacao_Dinamica_Normal, Chave::Frase_Quadril_Infantil_Avaliacao_Dinamica_Instabilidade,
              QStringLiteral("bilateralmente"), Chave::Frase_Quadril_Infantil_Avaliacao_Dinamica_Contralateral_Normal);
}

// Checks all four angles before writing anything, then appends heading and table as raw RTF
// through anexar, since neither is a sentence. EspacamentoEntreLinhas is joined directly to \sl
// and so has to be text that can serve as that control word's numeric parameter.
void TFormQuadril::tabelaDeAngulos(TGeradorDeLaudo &g) const
{
    const LadoInfantil &d = infantil(Lado::Direito);
    const LadoInfantil &e = infantil(Lado::Esquerdo);
    // An emptied angle stops the report, naming the field, rather than leave an empty cell.
    for (TCampoNumerico *angulo : {d.alfa, d.beta, e.alfa, e.beta})
        g.numero(angulo);

    // An empty phrase leaves out the heading only; the table is still written.
    const QString titulo = g.frase(Chave::Frase_Quadril_Infantil_Titulo_da_Tabela_de_Angulos);
    if (!titulo.isEmpty())
        g.anexar(kAngulos, QStringLiteral("\\par\\par \\b ") + titulo + QStringLiteral("\\b0 "));
    // Three positions, one for each cell of the rows below: the angle's name, the right hip and
    // the left hip. A further column would need a value here and a cell in every row.
    TTabelaRTF tabela({1276, 4820, 8536}, TTabelaRTF::Bordas::Com);
    // The first cell stays empty because the column beneath it holds the row labels.
    tabela.linha({CelulaRTF{}, CelulaRTF::negrito(QStringLiteral("QUADRIL DIREITO")), CelulaRTF::negrito(QStringLiteral("QUADRIL ESQUERDO"))});
    // The numbers obtained in the loop above are not kept; the cells take the text as the field
    // displays it.
    tabela.linha(
        {CelulaRTF::texto(QStringLiteral("Ângulo alfa")), CelulaRTF::texto(g.comoMostrada(d.alfa)), CelulaRTF::texto(g.comoMostrada(e.alfa))});
    tabela.linha(
        {CelulaRTF::texto(QStringLiteral("Ângulo beta")), CelulaRTF::texto(g.comoMostrada(d.beta)), CelulaRTF::texto(g.comoMostrada(e.beta))});
    // After the table: the body's line spacing, justification and colour again.
    g.anexar(kAngulos,
             QStringLiteral("\\par") + tabela.rtf() + QStringLiteral("\\sl") + EspacamentoEntreLinhas + QStringLiteral("\\slmult0\\qj\\cf2 "));
}

// The position of the checked button is used as the index into Tipos_de_Graf(), so button 0 gives
// "Ia". The list must follow the button order and have at least as many entries as the graf array,
// otherwise a side gets the wrong type or an index out of range.
QString TFormQuadril::tipoDeGraf(Lado lado) const
{
    const LadoInfantil &i = infantil(lado);
    for (size_t k = 0; k < i.graf.size(); ++k)
        if (i.graf[k]->isChecked())
            return Tipos_de_Graf().at(qsizetype(k));
    return QString();
}

// Writes the effusion conclusion if there is one, then at least one conclusion on the Graf types,
// whatever was chosen. Laterality is built into each sentence because the two hips share a single
// conclusion.
void TFormQuadril::conclusoesInfantil(TGeradorDeLaudo &g) const
{
    const LadoInfantil &d = infantil(Lado::Direito);
    const LadoInfantil &e = infantil(Lado::Esquerdo);
    const bool derrameD = d.derramePresente->isChecked();
    const bool derrameE = e.derramePresente->isChecked();
    if (derrameD || derrameE) {
        QString t = QStringLiteral("Derrame articular");
        if (derrameD && derrameE) {
            t += QStringLiteral(" bilateral");
            // Synovitis names its side only when it affects one of the two hips, as in "Derrame
            // articular bilateral associado a sinovite à direita."; on both sides the word
            // "bilateral" already covers it.
            const bool sD = d.sinovial->isChecked();
            const bool sE = e.sinovial->isChecked();
            if (sD || sE)
                t += porLado(sD, sE, QStringLiteral(" associado a sinovite à direita"), QStringLiteral(" associado a sinovite à esquerda"),
                             QStringLiteral(" associado a sinovite"));
        } else {
            // The side is stated once, before the synovitis: "Derrame articular à esquerda
            // associado a sinovite."
            t += derrameD ? QStringLiteral(" à direita") : QStringLiteral(" à esquerda");
            if ((derrameD ? d : e).sinovial->isChecked())
                t += QStringLiteral(" associado a sinovite");
        }
        g.conclusao(kDerrame, t + QLatin1Char('.'), QStringLiteral("derrame_articular_quadril"));
    }

    // The Graf type of each side: Ia and Ib are normal hips, every other type a dysplasia.
    const QString tD = tipoDeGraf(Lado::Direito);
    const QString tE = tipoDeGraf(Lado::Esquerdo);
    // Compares the exact text returned by Tipos_de_Graf(). Changing how "Ia" or "Ib" is spelled
    // there without changing it here would move those hips to the dysplasia conclusions.
    const auto normal = [](const QString &t) { return t == QLatin1String("Ia") || t == QLatin1String("Ib"); };
    // Equal types are written once: "Ia" on both sides gives "Ia". Right "Ia" and left "Ib" give
    // "Ia à direita e Ib à esquerda". The combined text is used only when both hips are normal or
    // both dysplastic; otherwise each sentence gets the type of its own side.
    const QString tipos = tD == tE ? tD : tD + QStringLiteral(" à direita e ") + tE + QStringLiteral(" à esquerda");
    const bool displasiaD = !normal(tD);
    const bool displasiaE = !normal(tE);
    // This chain and the next one are separate so that a mixed result writes one sentence from
    // each, dysplasia first.
    if (displasiaD && displasiaE)
        g.conclusao(kDinamica, conclusaoPreferida(Conclusao_Preferida_Displasia__Acetabular, QStringLiteral("bilateral"), tipos));
    else if (displasiaD)
        g.conclusao(kDinamica, conclusaoPreferida(Conclusao_Preferida_Displasia__Acetabular, QStringLiteral("à direita"), tD));
    else if (displasiaE)
        g.conclusao(kDinamica, conclusaoPreferida(Conclusao_Preferida_Displasia__Acetabular, QStringLiteral("à esquerda"), tE));
    // With right "Ia" and left "IV", the chain above has written the dysplasia with "à esquerda"
    // and "IV", and this one adds the normal hip with "à direita" and "Ia". When both hips are
    // dysplastic, no branch here applies.
    if (!displasiaD && !displasiaE)
        g.conclusao(kDinamica, conclusaoPreferida(Conclusao_Preferida_Quadril_Normal_Infantil, QStringLiteral("bilateralmente"), tipos));
    else if (!displasiaD)
        g.conclusao(kDinamica, conclusaoPreferida(Conclusao_Preferida_Quadril_Normal_Infantil, QStringLiteral("à direita"), tD));
    else if (!displasiaE)
        g.conclusao(kDinamica, conclusaoPreferida(Conclusao_Preferida_Quadril_Normal_Infantil, QStringLiteral("à esquerda"), tE));
}
