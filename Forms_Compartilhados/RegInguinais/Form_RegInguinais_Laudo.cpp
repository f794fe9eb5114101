// The inguinal-regions report: the normal skin sentence, then one of three blocks (both sides, the
// right side or the left side) with the hernias by type, the absence of hernias and the lymph
// nodes; the conclusion names each hernia type and the enlarged nodes. A one-side report leaves
// the side out of most sentences (its title names the side) and its own wording pass removes the
// blank that the empty side word leaves before a comma or full stop.

#include "Form_RegInguinais.h"
#include "Form_RegInguinais_Laudo.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigRegInguinais_Secao.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Texto.h"

namespace Chave = Frases_Regioes_Inguinais;

namespace {

using LadoDoLaudo = TFormRegInguinais::ControlesDoLaudo::Lado;

// Paragraph names that route sentences and conclusions to their place. The report's list of
// paragraphs comes from the default order in the settings, so a name changed here must be changed
// there as well, accents included.
const QString kPele = QStringLiteral("pele_e_subcutâneo");
const QString kAusenciaDeHernias = QStringLiteral("ausência_de_hérnias");
const QString kLinfonodomegalias = QStringLiteral("linfonodomegalias");
// A tag and not a paragraph name: it is passed along with a lymph node conclusion.
const QString kTagLinfonodomegalia = QStringLiteral("linfonodomegalia_inguinal");

// A hernia type: its phrases, paragraph, conclusion setting and tag words, in the order the report
// treats the types.
struct TipoDeHernia {
    // Phrase keys, not the sentences themselves; g.frase() fetches the text when a report is made.
    QString umLadoComMedidas, umLadoSemMedidas, bilateralComMedidas, bilateralSemMedidas;
    QString paragrafo;
    // A pointer to the settings global, because the table is built only once: each report then
    // reads the conclusion as it is set at that moment.
    const QString *conclusao;
    QStringList tags;
    // Tells achadosDeUmLado() to keep the side word in this type's sentence.
    bool spiegel;
};

// The entries must stand in the order of the type radios in construirLado(), because the report
// uses one index for both: entry 1, the indirect hernia, goes with tipos[1], "presente, inguinal
// indireta".
const std::array<TipoDeHernia, 4> &tiposDeHernia()
{
    // clang-format off
    static const std::array<TipoDeHernia, 4> tipos = {{
        {.umLadoComMedidas = Chave::Frase_Presenca_de_Hernia_Qualquer_Tipo_com_Medidas,
         .umLadoSemMedidas = Chave::Frase_Presenca_de_Hernia_Qualquer_Tipo_SEM_Medidas,
         .bilateralComMedidas = Chave::Frase_Presenca_de_Hernia_BILATERAL_Qualquer_Tipo_com_Medidas,
         .bilateralSemMedidas = Chave::Frase_Presenca_de_Hernia_BILATERAL_Qualquer_Tipo_SEM_Medidas,
         .paragrafo = QStringLiteral("hérnias_não_especificadas"),
         .conclusao = &Conclusao_Preferida_para_Hernia_Inguinal_Nao_Especificada,
         .tags = {"hernia_inguinal"}, .spiegel = false},
        {.umLadoComMedidas = Chave::Frase_Presenca_de_Hernia_Inguinal_Indireta_com_Medidas,
         .umLadoSemMedidas = Chave::Frase_Presenca_de_Hernia_Inguinal_Indireta_SEM_Medidas,
         .bilateralComMedidas = Chave::Frase_Presenca_de_Hernia_BILATERAL_Inguinal_Indireta_com_Medidas,
         .bilateralSemMedidas = Chave::Frase_Presenca_de_Hernia_BILATERAL_Inguinal_Indireta_SEM_Medidas,
         .paragrafo = QStringLiteral("hérnias_indiretas"),
         .conclusao = &Conclusao_Preferida_para_Hernia_Inguinal_Indireta,
         .tags = {"hernia_inguinal", "hernia_inguinal_indireta"}, .spiegel = false},
        {.umLadoComMedidas = Chave::Frase_Presenca_de_Hernia_Inguinal_Direta_com_Medidas,
         .umLadoSemMedidas = Chave::Frase_Presenca_de_Hernia_Inguinal_Direta_SEM_Medidas,
         .bilateralComMedidas = Chave::Frase_Presenca_de_Hernia_BILATERAL_Inguinal_Direta_com_Medidas,
         .bilateralSemMedidas = Chave::Frase_Presenca_de_Hernia_BILATERAL_Inguinal_Direta_SEM_Medidas,
         .paragrafo = QStringLiteral("hérnias_diretas"),
         .conclusao = &Conclusao_Preferida_para_Hernia_Inguinal_Direta,
         .tags = {"hernia_inguinal", "hernia_inguinal_direta"}, .spiegel = false},
        {.umLadoComMedidas = Chave::Frase_Presenca_de_Hernia_de_Spiegel_com_Medidas,
         .umLadoSemMedidas = Chave::Frase_Presenca_de_Hernia_de_Spiegel_SEM_Medidas,
         .bilateralComMedidas = Chave::Frase_Presenca_de_Hernia_BILATERAL_de_Spiegel_com_Medidas,
         .bilateralSemMedidas = Chave::Frase_Presenca_de_Hernia_BILATERAL_de_Spiegel_SEM_Medidas,
         .paragrafo = QStringLiteral("hérnias_de_Spiegel"),
         .conclusao = &Conclusao_Preferida_para_Hernia_de_Spiegel,
         .tags = {"hernia_inguinal", "hernia_de_spiegel"}, .spiegel = true},
    }};
    // clang-format on
    return tipos;
}

// Returns the words for the sentence, which also serve achadosBilaterais() as the test for equal
// content on both sides. With the adipose radio unticked the answer is the bowel loops.
QString conteudo(const LadoDoLaudo &l)
{
    return l.conteudoAdiposo->isChecked() ? QStringLiteral("tecido adiposo") : QStringLiteral("alças intestinais");
}

// True for one node or several. "Não citar" and "ausente" both give false, so neither leads to a
// lymph node conclusion.
bool linfonodosPresentes(const LadoDoLaudo &l)
{
    return l.unica->isChecked() || l.varias->isChecked();
}

// The one-side hernia sentence, with the measures when the side's box says so.
QString fraseDeUmLado(TGeradorDeLaudo &g, const TipoDeHernia &t, const QString &palavra, const LadoDoLaudo &l)
{
    // The values go in by position: side word, content, the two sac measures, the neck, and two
    // unused places left empty. An empty side word still takes the first place, so the others do
    // not shift.
    if (l.citarMedidas->isChecked())
        return Preenche_Frase(g.frase(t.umLadoComMedidas), palavra, conteudo(l), g.cm(l.saco1), g.cm(l.saco2), g.cm(l.colo), QString(), QString());
    return Preenche_Frase(g.frase(t.umLadoSemMedidas), palavra, conteudo(l), QString(), QString(), QString(), QString(), QString());
}

// The caller supplies the opening, which carries the side or leaves it out. With the first item of
// each list the middle reads "hipoecogênico de contornos regulares medindo", followed by the three
// diameters.
QString unicoLinfonodo(TGeradorDeLaudo &g, const QString &inicio, const LadoDoLaudo &l)
{
    return inicio + g.texto(l.ecogenicidade) + QStringLiteral(" de ") + g.texto(l.contorno) + QStringLiteral(" medindo ") + g.cm(l.unica1)
        + QStringLiteral(" x ") + g.cm(l.unica2) + QStringLiteral(" x ") + g.cm(l.unica3) + QStringLiteral(" cm.");
}

// The plural form adds an "s" to the echogenicity only, as in "hipoecogênicos de contornos
// regulares, medindo até", and gives two diameters where the single node has three.
QString variosLinfonodos(TGeradorDeLaudo &g, const QString &inicio, const LadoDoLaudo &l)
{
    return inicio + g.texto(l.ecogenicidade) + QStringLiteral("s de ") + g.texto(l.contorno) + QStringLiteral(", medindo até ") + g.cm(l.varias1)
        + QStringLiteral(" x ") + g.cm(l.varias2) + QStringLiteral(" cm.");
}

// Fills the side into the conclusion text from the settings and then adds the type's tags. The
// side arrives as a whole expression, "à direita" or "bilateral", whereas the findings sentences
// receive the bare word "direita". It is empty in a one-side report.
void conclusaoDaHernia(TGeradorDeLaudo &g, const TipoDeHernia &t, const QString &lado)
{
    g.conclusao(
        t.paragrafo,
        Preenche_Frase(TGeradorDeLaudo::textoDeConfiguracao(*t.conclusao), lado, QString(), QString(), QString(), QString(), QString(), QString()));
    for (const QString &tag : t.tags)
        g.acrescentarTag(tag);
}

// Writes the findings when both sides are examined, in a fixed order: hernias type by type,
// absence of hernias, then lymph nodes. Sides that agree share a sentence where the wording allows
// it; otherwise each gets its own, right before left.
void achadosBilaterais(TGeradorDeLaudo &g, const LadoDoLaudo &d, const LadoDoLaudo &e)
{
    for (size_t i = 0; i < tiposDeHernia().size(); ++i) {
        const TipoDeHernia &t = tiposDeHernia()[i];
        const bool direita = d.tipos[i]->isChecked(), esquerda = e.tipos[i]->isChecked();
        // One sentence covers both sides only when type, content and the "citar medidas" choice
        // all agree. The measures themselves may differ, because the sentence takes both sets,
        // three from the right and three from the left. Two indirect hernias, adipose on the right
        // and bowel loops on the left, fail the content test and give two sentences.
        if (direita && esquerda && conteudo(d) == conteudo(e) && d.citarMedidas->isChecked() == e.citarMedidas->isChecked()) {
            g.novaFrase(t.paragrafo,
                        d.citarMedidas->isChecked() ? Preenche_Frase(g.frase(t.bilateralComMedidas), conteudo(d), g.cm(d.saco1), g.cm(d.saco2),
                                                                     g.cm(d.colo), g.cm(e.saco1), g.cm(e.saco2), g.cm(e.colo))
                                                    : Preenche_Frase(g.frase(t.bilateralSemMedidas), conteudo(d), QString(), QString(), QString(),
                                                                     QString(), QString(), QString()));
            continue;
        }
        // Reached when just one side has this type, or when both have it but cannot share a
        // sentence; in the second case both tests below add to the same paragraph.
        if (direita)
            g.novaFrase(t.paragrafo, fraseDeUmLado(g, t, QStringLiteral("direita"), d));
        if (esquerda)
            g.novaFrase(t.paragrafo, fraseDeUmLado(g, t, QStringLiteral("esquerda"), e));
    }
    // The full stop is taken off first because the side is appended with its own, as in "
    // bilateralmente.". A side with a hernia does not hide the absence on the other: an absence on
    // the right alone ends in " à direita.".
    const QString semHernia = Remove_Ponto_do_Final(g.frase(Chave::Frase_Ausencia_de_Hernia_Inguinal));
    if (d.herniaAusente->isChecked() && e.herniaAusente->isChecked())
        g.novaFrase(kAusenciaDeHernias, semHernia + QStringLiteral(" bilateralmente."));
    else if (d.herniaAusente->isChecked())
        g.novaFrase(kAusenciaDeHernias, semHernia + QStringLiteral(" à direita."));
    else if (e.herniaAusente->isChecked())
        g.novaFrase(kAusenciaDeHernias, semHernia + QStringLiteral(" à esquerda."));

    // Single nodes are not merged: one on each side gives two sentences, each with its own three
    // diameters.
    if (d.unica->isChecked())
        g.novaFrase(kLinfonodomegalias, unicoLinfonodo(g, QStringLiteral("Na região inguinal direita há um linfonodo "), d));
    if (e.unica->isChecked())
        g.novaFrase(kLinfonodomegalias, unicoLinfonodo(g, QStringLiteral("Na região inguinal esquerda há um linfonodo "), e));
    // Only "several" on both sides is joined into one sentence. With one node on the right and
    // several on the left, the right sentence is already written above and the last branch adds
    // the left one.
    if (d.varias->isChecked() && e.varias->isChecked())
        // One sentence with the right side's echogenicity and contour.
        g.novaFrase(kLinfonodomegalias,
                    QStringLiteral("Nas regiões inguinais há vários linfonodos ") + g.texto(d.ecogenicidade) + QStringLiteral("s de ")
                        + g.texto(d.contorno) + QStringLiteral(", medindo até ") + g.cm(d.varias1) + QStringLiteral(" x ") + g.cm(d.varias2)
                        + QStringLiteral(" cm à direita e até ") + g.cm(e.varias1) + QStringLiteral(" x ") + g.cm(e.varias2)
                        + QStringLiteral(" cm à esquerda."));
    else if (d.varias->isChecked())
        g.novaFrase(kLinfonodomegalias, variosLinfonodos(g, QStringLiteral("Na região inguinal direita há vários linfonodos "), d));
    else if (e.varias->isChecked())
        g.novaFrase(kLinfonodomegalias, variosLinfonodos(g, QStringLiteral("Na região inguinal esquerda há vários linfonodos "), e));
    // "Não citar" matches none of the tests here, so that side is passed over: absent on the right
    // and not cited on the left mentions only the right.
    const QString semLinfonodos = Remove_Ponto_do_Final(g.frase(Chave::Frase_Ausencia_de_Linfonodomegalia_Inguinal));
    if (d.ausencia->isChecked() && e.ausencia->isChecked())
        g.novaFrase(kLinfonodomegalias, semLinfonodos + QStringLiteral(" bilateralmente."));
    else if (d.ausencia->isChecked())
        g.novaFrase(kLinfonodomegalias, semLinfonodos + QStringLiteral(" à direita."));
    else if (e.ausencia->isChecked())
        g.novaFrase(kLinfonodomegalias, semLinfonodos + QStringLiteral(" à esquerda."));
}

// Conclusions are joined by hernia type alone, more freely than the findings: indirect hernias
// with different contents have two sentences above but a single conclusion with "bilateral".
// Different types on the two sides keep one conclusion each.
void conclusoesBilaterais(TGeradorDeLaudo &g, const LadoDoLaudo &d, const LadoDoLaudo &e)
{
    for (size_t i = 0; i < tiposDeHernia().size(); ++i) {
        const bool direita = d.tipos[i]->isChecked(), esquerda = e.tipos[i]->isChecked();
        if (direita && esquerda)
            conclusaoDaHernia(g, tiposDeHernia()[i], QStringLiteral("bilateral"));
        else if (direita)
            conclusaoDaHernia(g, tiposDeHernia()[i], QStringLiteral("à direita"));
        else if (esquerda)
            conclusaoDaHernia(g, tiposDeHernia()[i], QStringLiteral("à esquerda"));
    }
    // One node and several count alike here, so a single node on the right and several on the left
    // give "Linfonodomegalias bilaterais.". The number matters only when one side is affected,
    // where it selects singular or plural.
    const bool direita = linfonodosPresentes(d), esquerda = linfonodosPresentes(e);
    if (direita && esquerda)
        g.conclusao(kLinfonodomegalias, QStringLiteral("Linfonodomegalias bilaterais."), kTagLinfonodomegalia);
    else if (direita)
        g.conclusao(kLinfonodomegalias,
                    d.unica->isChecked() ? QStringLiteral("Linfonodomegalia à direita.") : QStringLiteral("Linfonodomegalias à direita."),
                    kTagLinfonodomegalia);
    else if (esquerda)
        g.conclusao(kLinfonodomegalias,
                    e.unica->isChecked() ? QStringLiteral("Linfonodomegalia à esquerda.") : QStringLiteral("Linfonodomegalias à esquerda."),
                    kTagLinfonodomegalia);
}

// A one-side block: the side word is left out but for the Spiegel hernia.
void achadosDeUmLado(TGeradorDeLaudo &g, const LadoDoLaudo &l, const QString &palavraSpiegel)
{
    // Without the side word the phrase's first place is filled with empty text; the blank this
    // leaves is removed later by Refinar_Laudo_Regioes_Inguinais().
    for (size_t i = 0; i < tiposDeHernia().size(); ++i) {
        const TipoDeHernia &t = tiposDeHernia()[i];
        if (l.tipos[i]->isChecked())
            g.novaFrase(t.paragrafo, fraseDeUmLado(g, t, t.spiegel ? palavraSpiegel : QString(), l));
    }
    // Taking the full stop off and putting one back leaves the sentence ending in a full stop
    // whether or not the phrase has its own.
    if (l.herniaAusente->isChecked())
        g.novaFrase(kAusenciaDeHernias, Remove_Ponto_do_Final(g.frase(Chave::Frase_Ausencia_de_Hernia_Inguinal)) + QLatin1Char('.'));
    // At most one of the three sentences is written; with "não citar" ticked none of them applies
    // and the paragraph gets nothing from here.
    if (l.unica->isChecked())
        g.novaFrase(kLinfonodomegalias, unicoLinfonodo(g, QStringLiteral("Na região inguinal há um linfonodo "), l));
    else if (l.varias->isChecked())
        g.novaFrase(kLinfonodomegalias, variosLinfonodos(g, QStringLiteral("Na região inguinal há vários linfonodos "), l));
    else if (l.ausencia->isChecked())
        g.novaFrase(kLinfonodomegalias, Remove_Ponto_do_Final(g.frase(Chave::Frase_Ausencia_de_Linfonodomegalia_Inguinal)) + QLatin1Char('.'));
}

// The side word is empty for every type here, the Spiegel hernia included, although its findings
// sentence names the side. This is why the wording pass also treats "Spiegel .".
void conclusoesDeUmLado(TGeradorDeLaudo &g, const LadoDoLaudo &l)
{
    for (size_t i = 0; i < tiposDeHernia().size(); ++i)
        if (l.tipos[i]->isChecked())
            conclusaoDaHernia(g, tiposDeHernia()[i], QString());
    if (l.unica->isChecked())
        g.conclusao(kLinfonodomegalias, QStringLiteral("Linfonodomegalia."), kTagLinfonodomegalia);
    else if (l.varias->isChecked())
        g.conclusao(kLinfonodomegalias, QStringLiteral("Linfonodomegalias."), kTagLinfonodomegalia);
}

} // namespace

// Defined here because the header only declares ControlesDoLaudo, and the unique_ptr needs the
// complete type to destroy it.
TFormRegInguinais::~TFormRegInguinais() = default;

// Must run after the sides object has been created: gerarTextoDoLaudo() reads the three side
// radios through this pointer without testing it for null.
void TFormRegInguinais::prepararLaudo()
{
    m_laudo->lados = m_lados;
}

// The exam's wording pass, only for one side: the empty side word leaves a blank before a comma or
// a full stop. It runs over the whole text, the physician's comparison text included.
void Refinar_Laudo_Regioes_Inguinais(QString &texto)
{
    // Each replacement covers every occurrence but matches exactly one blank and this letter case.
    // Other words before a blank and a comma are left alone.
    texto.replace(QStringLiteral("inguinal ,"), QStringLiteral("inguinal,"));
    texto.replace(QStringLiteral("inguinal ."), QStringLiteral("inguinal."));
    texto.replace(QStringLiteral("Spiegel ."), QStringLiteral("Spiegel."));
}

// Describes the report in a RoteiroDoLaudo and hands it to the generator, which combines title,
// introduction, findings and conclusions. The side is read once at the start, so the title, both
// callbacks and the choice of wording pass agree on it. Returns whether the generator reports the
// text as ready.
bool TFormRegInguinais::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // The callbacks below keep this reference; it stays valid because m_laudo belongs to the form.
    const ControlesDoLaudo &c = *m_laudo;
    const bool bilateral = c.lados->rbBilateral->isChecked();
    const bool direito = c.lados->rbDireito->isChecked();
    const bool esquerdo = c.lados->rbEsquerdo->isChecked();
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Regioes_Inguinais");
    // A bilateral exam uses its own title as set, while a one-side exam adds the side to the
    // singular title: " direita" for the right, " esquerda" otherwise.
    r.titulo = [=](TGeradorDeLaudo &) {
        const QString titulo = bilateral ? TituloUSRegioes_Inguinais
            : direito                    ? TituloUSRegiao_Inguinal + QStringLiteral(" direita")
                                         : TituloUSRegiao_Inguinal + QStringLiteral(" esquerda");
        return TGeradorDeLaudo::textoDeConfiguracao(QStringLiteral("  ") + titulo);
    };
    r.incluirTitulo = ligada(IncluirTituloUSRegioes_Inguinais);
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_US_Regioes_Inguinais;
    // The names come from the default order and the sequence from the user's setting on the next
    // line, so the two are passed separately.
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USRegioes_Inguinais;
    // The normal skin sentence depends only on its setting and comes before any finding of a side.
    // Right and left blocks each use their own controls; the side word passed along is used only
    // for a Spiegel hernia.
    r.achados = [&c, bilateral, direito, esquerdo](TGeradorDeLaudo &g) {
        if (ligada(RegInguinaisCitarPeleNormal))
            g.novaFrase(kPele, g.frase(Chave::Frase_Pele_e_Subcutaneo_Normais_Regioes_Inguinais));
        if (bilateral)
            achadosBilaterais(g, c.direito, c.esquerdo);
        if (direito)
            achadosDeUmLado(g, c.direito, QStringLiteral("direita"));
        if (esquerdo)
            achadosDeUmLado(g, c.esquerdo, QStringLiteral("esquerda"));
    };
    // Follows the same choice of side as the findings, so a conclusion refers to the controls
    // already described there.
    r.conclusoes = [&c, bilateral, direito, esquerdo](TGeradorDeLaudo &g) {
        if (bilateral)
            conclusoesBilaterais(g, c.direito, c.esquerdo);
        if (direito)
            conclusoesDeUmLado(g, c.direito);
        if (esquerdo)
            conclusoesDeUmLado(g, c.esquerdo);
    };
    r.conclusaoNormal = ConclusaoPreferidaRegioes_InguinaisNormal;
    r.demaisAchadosNormais = FraseDemaisAchadosNormaisRegioes_Inguinais;
    r.demaisSempre = true;
    // A bilateral report names its sides, so it needs no pass for blanks left by an empty side
    // word.
    if (!bilateral)
        r.passes = {
            {.momento = MomentoDosPasses::AposEcogenicidade, .passe = [](TGeradorDeLaudo &g) { Refinar_Laudo_Regioes_Inguinais(g.RTF_String()); }}};
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}
