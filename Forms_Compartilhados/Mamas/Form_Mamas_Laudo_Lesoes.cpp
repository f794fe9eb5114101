// The focal lesions of the breast report: where each lesion lies (clock item turned into the
// quadrant of its side), the cysts (multiple simple cysts, one or several described cysts of simple
// or thick content grouped by location, the microcyst cluster) and the solid nodules (multiple
// nodules, one nodule, or two to six in a right and a left list whose shared description is said
// once, in the plural), with the side summaries the conclusion names.

#include "Form_Mamas.h"
#include "Form_Mamas_Laudo.h"
#include "Form_Mamas_Laudo_Geracao.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigMamas_Secao.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Texto.h"

namespace Chave = Frases_Mamas;

namespace {

// The text with the first occurrence of `parte` removed (exact, case-sensitive).
QString semPrimeira(QString texto, const QString &parte)
{
    // Only the first match goes, and the blanks around it stay, so callers that want no gap
    // include the leading blank in `parte`. Text without a match comes back unchanged.
    const qsizetype i = texto.indexOf(parte);
    if (i >= 0)
        texto.remove(i, parte.size());
    return texto;
}

// The side summary after one more lesion on `lado`: both sides make " bilaterais."; a side text
// other than "direita" and "esquerda" leaves it as it was.
void atualizarLados(QString &lados, const QString &lado)
{
    // The leading blank and the final stop belong to the summary, and the comparisons below are
    // exact: a summary spelled differently would not be recognised as one of the two sides.
    const QString bilaterais = QStringLiteral(" bilaterais.");
    const QString direita = QStringLiteral(" na mama direita.");
    const QString esquerda = QStringLiteral(" na mama esquerda.");
    // Once both sides are named, no further lesion can narrow the summary again.
    if (lados == bilaterais)
        return;
    // From an empty summary, "direita" gives " na mama direita."; a second right lesion keeps it,
    // and a left one then turns it into " bilaterais.".
    if (lado == QLatin1String("esquerda"))
        lados = lados == direita ? bilaterais : esquerda;
    else if (lado == QLatin1String("direita"))
        lados = lados == esquerda ? bilaterais : direita;
}

// The cyst topography word and its plural; the nodule word agrees with "imagem nodular".
QString palavraDeTopografia()
{
    // The preferred expression is a free text setting; only these three words are let into the
    // sentence, and any other value yields an empty word.
    const QString &e = Expressao_para_referir_topografia;
    if (e == QLatin1String("localizado") || e == QLatin1String("situado") || e == QStringLiteral("visível"))
        return e;
    return QString();
}

QString palavraDeTopografiaNoPlural()
{
    // "visível" has an irregular plural, so it cannot take the plain "s" of the other two. The
    // accepted words must stay the same as in palavraDeTopografia().
    const QString &e = Expressao_para_referir_topografia;
    if (e == QLatin1String("localizado") || e == QLatin1String("situado"))
        return e + QLatin1Char('s');
    if (e == QStringLiteral("visível"))
        return QStringLiteral("visíveis");
    return QString();
}

QString palavraDeTopografiaDoNodulo(bool imagemNodular)
{
    // The two participles change with the gender of the noun, "localizado" becoming "localizada"
    // after "imagem nodular"; "visível" is the same in both genders.
    const QString &e = Expressao_para_referir_topografia;
    if (e == QLatin1String("localizado"))
        return imagemNodular ? QStringLiteral("localizada") : e;
    if (e == QLatin1String("situado"))
        return imagemNodular ? QStringLiteral("situada") : e;
    if (e == QStringLiteral("visível"))
        return e;
    return QString();
}

// Every occurrence of `de`, in any letter case, replaced by `para`, except where the text already
// reads `para` there.
QString concordar(const QString &texto, const QString &de, const QString &para)
{
    // With "sólido" to "sólidos", the text "sólidos e sólido" becomes "sólidos e sólidos": the
    // first word is recognised as plural and copied, the second replaced.
    QString r;
    qsizetype i = 0;
    while (true) {
        const qsizetype j = texto.indexOf(de, i, Qt::CaseInsensitive);
        if (j < 0)
            break;
        r += texto.mid(i, j - i);
        // The plural begins with the singular in many pairs, so a blind replacement would turn
        // "sólidos" into "sólidoss". Near the end of the text mid() returns fewer characters, the
        // comparison fails and the word is replaced as it should be.
        if (QStringView(texto).mid(j, para.size()).compare(para, Qt::CaseInsensitive) == 0) {
            // A word that already agrees is copied from the source and so keeps its own letter
            // case; a replaced one takes the case of `para`.
            r += texto.mid(j, para.size());
            i = j + para.size();
        } else {
            r += para;
            i = j + de.size();
        }
    }
    // The tail after the last match is added here; with no match at all this is the whole text.
    return r + texto.mid(i);
}

} // namespace

// ---- Locations ----------------------------------------------------------------------------------------

bool TFormMamas::Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(const QString &Location, const QString &Side, QString *Descricao)
{
    // Per clock item: the quadrant on the left breast, then on the right (its mirror image).
    static const std::pair<const char *, const char *> quadrantes[] = {
        {"no quadrante súpero-lateral da mama ", "no quadrante súpero-medial da mama "},
        {"no quadrante súpero-lateral da mama ", "no quadrante súpero-medial da mama "},
        {"na junção dos quadrantes laterais da mama ", "na junção dos quadrantes mediais da mama "},
        {"no quadrante ínfero-lateral da mama ", "no quadrante ínfero-medial da mama "},
        {"no quadrante ínfero-lateral da mama ", "no quadrante ínfero-medial da mama "},
        {"na junção dos quadrantes inferiores da mama ", "na junção dos quadrantes inferiores da mama "},
        {"no quadrante ínfero-medial da mama ", "no quadrante ínfero-lateral da mama "},
        {"no quadrante ínfero-medial da mama ", "no quadrante ínfero-lateral da mama "},
        {"na junção dos quadrantes mediais da mama ", "na junção dos quadrantes laterais da mama "},
        {"no quadrante súpero-medial da mama ", "no quadrante súpero-lateral da mama "},
        {"no quadrante súpero-medial da mama ", "no quadrante súpero-lateral da mama "},
        {"na junção dos quadrantes superiores da mama ", "na junção dos quadrantes superiores da mama "},
    };
    // The position in this list selects the table row, so the order of Locais_em_Horas() and the
    // order of the rows above must change together.
    const QStringList &horas = Locais_em_Horas();
    const qsizetype hora = horas.indexOf(Location);
    // A typed location that is not a list item has no quadrant. *Descricao is left untouched, and
    // local() falls back to the plain location and side.
    if (hora < 0)
        return false;
    // The table has twelve rows, indices 0 to 11, so item 12 has to be answered before the lookup.
    if (hora == 12) {
        // The retroareolar item: no hour, no trailing blank.
        *Descricao = Location + QLatin1Char(' ') + Side;
        return true;
    }
    // Any side other than exactly "esquerda" takes the right breast's column.
    const bool esquerda = Side == QLatin1String("esquerda");
    // For index 0, "esquerda" gives "no quadrante súpero-lateral da mama esquerda " and "direita"
    // gives "no quadrante súpero-medial da mama direita ", each followed by the clock item. The
    // item loses its own "da mama" because the quadrant text already says it.
    const char *quadrante = esquerda ? quadrantes[hora].first : quadrantes[hora].second;
    *Descricao = QString::fromUtf8(quadrante) + Side + QLatin1Char(' ') + semPrimeira(Location, QStringLiteral("da mama"));
    return true;
}

QString TGeracaoDoLaudoDeMamas::local(const QComboBox *lista, const QComboBox *lado) const
{
    // Both texts are read from the lesion's own lists on each call, and `descricao` is used only
    // when the lookup returned true, so nothing carries over between lesions.
    const QString l = g.texto(lista);
    const QString s = g.texto(lado);
    QString descricao;
    // The quadrant and hour end with a blank, and a typed location or side may hold blanks at
    // either end: a sentence goes on after the location with its own stop or comma.
    if (ReferirTopografiaUS_de_Mamas == QLatin1String("quadrantes+horas")
        && TFormMamas::Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(l, s, &descricao))
        return descricao.trimmed();
    // Any other mode, and a typed location in the mode "quadrantes+horas": the lesion's own
    // location and side, never those of the lesion described before it.
    return (l + QLatin1Char(' ') + s).trimmed();
}

// ---- Cysts ------------------------------------------------------------------------------------------------

QString TGeracaoDoLaudoDeMamas::medidasDoCisto(TCampoNumerico *medida1, TCampoNumerico *medida2)
{
    // The unit is left to the callers, which add " cm" once after the last size: "1,2" or "1,2 x
    // 0,8".
    QString m = g.cm(medida1);
    // isHidden() reports only a field hidden on its own account. isVisible() would also be false
    // when a parent panel is folded, and the second size would then vanish from the report.
    if (!medida2->isHidden())
        m += QStringLiteral(" x ") + g.cm(medida2);
    return m;
}

void TGeracaoDoLaudoDeMamas::cistos()
{
    // The paragraph is written in a fixed order: multiple cysts, thick cysts, simple cysts,
    // microcyst cluster. The parts don't exclude one another, and the counts of thick and simple
    // cysts must already be in the members when this runs.
    const QString palavra = palavraDeTopografia();
    const QString plural = palavraDeTopografiaNoPlural();
    const QString singular = TGeradorDeLaudo::textoDeConfiguracao(InicioPreferidoFraseMamasSingular);
    const QString inicioPlural = TGeradorDeLaudo::textoDeConfiguracao(InicioPreferidoFraseMamasPlural);
    const bool quadrantesEHoras = ReferirTopografiaUS_de_Mamas == QLatin1String("quadrantes+horas");

    // This part can stand together with described cysts: the code goes on below and may add
    // further sentences to the same paragraph.
    if (c.chbMamasMultiplosCistos->isChecked()) {
        const QString medida = g.cm(c.nudMamasCistosMedida);
        const QString ladoDosCistos = c.cbMamasMultiplosCistosLado->currentText();
        // With cysts on both sides the location of the largest must say which breast it lies in,
        // so local() is used whole, side included.
        if (ladoDosCistos == QLatin1String("bilaterais")) {
            const QString l = local(c.cbMamasMultiplosCistosLocalDoMaior, c.cbMamasMultiplosCistosLadoDoMaior);
            g.novaFrase(kCistos, Preenche_Frase(frase(Chave::Frase_Multiplos_Cistos_Simples_Bilaterais), medida, palavra + QLatin1Char(' ') + l));
        } else {
            QString l;
            if (quadrantesEHoras) {
                // The unilateral sentence already receives the side as its first value, so the
                // location must not repeat it. "no quadrante súpero-lateral da mama esquerda"
                // loses "esquerda" here and " da mama" in the call below, leaving "no quadrante
                // súpero-lateral".
                l = semPrimeira(local(c.cbMamasMultiplosCistosLocalDoMaior, c.cbMamasMultiplosCistosLadoDoMaior),
                                g.texto(c.cbMamasMultiplosCistosLadoDoMaior));
                // Drops the blank after the hour. "hora " does not match inside "horas ", where an
                // "s" stands before the blank, so the plural needs its own search.
                const qsizetype hora = l.indexOf(QStringLiteral("hora "));
                if (hora >= 0)
                    l.replace(hora, 5, QStringLiteral("hora"));
                const qsizetype horas = l.indexOf(QStringLiteral("horas "));
                if (horas >= 0)
                    l.replace(horas, 6, QStringLiteral("horas"));
            } else {
                // Outside the quadrant mode the side is simply not added, so there is nothing to
                // strip but a possible " da mama" in the location itself.
                l = g.texto(c.cbMamasMultiplosCistosLocalDoMaior);
            }
            // This sentence takes three values, with the side first; the bilateral one takes two
            // and starts with the measure. The order of the arguments has to follow the sentence's
            // wording.
            g.novaFrase(kCistos,
                        Preenche_Frase(frase(Chave::Frase_Multiplos_Cistos_Simples_Unilaterais), g.texto(c.cbMamasMultiplosCistosLado), medida,
                                       palavra + QLatin1Char(' ') + semPrimeira(l, QStringLiteral(" da mama"))));
        }
        // This list holds "na mama direita" rather than "direita", so atualizarLados() would not
        // recognise it and the summary is set directly. The described cysts then extend it: " na
        // mama direita." plus a left cyst becomes " bilaterais.".
        if (ladoDosCistos == QLatin1String("bilaterais"))
            m_ladosDosCistos = QStringLiteral(" bilaterais.");
        else if (ladoDosCistos == QLatin1String("na mama direita"))
            m_ladosDosCistos = QStringLiteral(" na mama direita.");
        else if (ladoDosCistos == QLatin1String("na mama esquerda"))
            m_ladosDosCistos = QStringLiteral(" na mama esquerda.");
    }

    // Described cysts of one content: one sentence each when alone, else one sentence grouping
    // their sizes by location.
    const auto umCisto = [&](const TFormMamas::ControlesDoLaudo::Cisto &cisto, const QString &abertura, const QString &conteudo) {
        // The opening comes without a trailing blank because the text appended next starts with
        // one; variosCistos() below needs the opposite.
        g.novaFrase(kCistos, abertura);
        g.anexar(kCistos,
                 QStringLiteral(" um cisto de contornos regulares e conteúdo ") + conteudo + QStringLiteral(", medindo ")
                     + medidasDoCisto(cisto.medida1, cisto.medida2) + QStringLiteral(" cm, ") + palavra + QLatin1Char(' ')
                     + local(cisto.local, cisto.lado) + QLatin1Char('.'));
        atualizarLados(m_ladosDosCistos, cisto.lado->currentText());
    };
    const auto variosCistos = [&](const QString &conteudo, const QString &abertura, int quantos, const QString &descricao) {
        // The number word follows the opening at once, so `abertura` has to end with a blank here.
        g.novaFrase(kCistos, abertura);
        // `quantos` is the count made beforehand; it has to agree with the number of cysts that
        // pass the filter below, or the sentence would announce a different number from the one it
        // lists.
        g.anexar(kCistos, NumeroPorExtenso(quantos) + descricao + plural);
        QString medidas, locais;
        // The two texts run in parallel: the n-th "&" entry of the sizes belongs to the n-th "&"
        // entry of the locations. Two cysts give "& 1,2 x 0,8 cm& 0,5 cm" beside "&" and the first
        // location, "&" and the second.
        for (const auto &cisto : c.cistos) {
            if (!cisto.descrito->isChecked() || cisto.conteudo->currentText() != conteudo)
                continue;
            medidas += QStringLiteral("& ") + medidasDoCisto(cisto.medida1, cisto.medida2) + QStringLiteral(" cm");
            locais += QLatin1Char('&') + local(cisto.local, cisto.lado);
            atualizarLados(m_ladosDosCistos, cisto.lado->currentText());
        }
        // The grouping returns the sentence's end without a stop being relied on; the stop is
        // added once, after all groups.
        g.anexar(kCistos, GerenciaLesoesFocaisSimilares(medidas, locais) + QLatin1Char('.'));
    };
    // These words are compared for equality with the entries of the content list, so a change of
    // wording there must be made here too.
    const QString espesso = QStringLiteral("hipoecogênico");
    const QString simples = QStringLiteral("anecogênico");
    // Thick cysts come first because the simple ones then open with "Há também", which only makes
    // sense after another sentence.
    if (m_cistosEspessos == 1) {
        for (const auto &cisto : c.cistos) {
            if (!cisto.descrito->isChecked() || cisto.conteudo->currentText() != espesso)
                continue;
            // The single thick cyst has its own sentence since the content carries the remark
            // "(líquido espesso)", which the list entry does not have.
            g.novaFrase(kCistos,
                        singular + QStringLiteral(" um cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), medindo ")
                            + medidasDoCisto(cisto.medida1, cisto.medida2) + QStringLiteral(" cm, ") + palavra + QLatin1Char(' ')
                            + local(cisto.local, cisto.lado) + QLatin1Char('.'));
            atualizarLados(m_ladosDosCistos, cisto.lado->currentText());
        }
    } else if (m_cistosEspessos >= 2) {
        variosCistos(espesso, inicioPlural + QLatin1Char(' '), m_cistosEspessos,
                     QStringLiteral(" cistos de contornos regulares e conteúdo hipoecogênico (líquido espesso) "));
    }
    // The count is 1, so the loop writes a single sentence. The opening depends only on the thick
    // cysts; a preceding sentence on multiple cysts does not change it.
    if (m_cistosSimples == 1) {
        for (const auto &cisto : c.cistos)
            if (cisto.descrito->isChecked() && cisto.conteudo->currentText() == simples)
                umCisto(cisto, m_cistosEspessos > 0 ? QStringLiteral("Há também") : singular, g.texto(cisto.conteudo));
    } else if (m_cistosSimples >= 2) {
        variosCistos(simples, m_cistosEspessos > 0 ? QStringLiteral("Há também ") : inicioPlural + QLatin1Char(' '), m_cistosSimples,
                     QStringLiteral(" cistos de contornos regulares e conteúdo anecogênico "));
    }

    // The cluster leaves m_ladosDosCistos as it is, so that summary speaks only of the multiple
    // and the described cysts.
    if (c.chbMamasAglomeradoCistos->isChecked()) {
        QString s = singular + QStringLiteral(" agrupamento de microcistos ") + QLatin1Char(' ') + palavra + QLatin1Char(' ')
            + local(c.cbMamasAglomeradoCistosLocal, c.cbMamasAglomeradoCistosLado) + QStringLiteral(", medindo ao todo ")
            + medidasDoCisto(c.nudMamasAglomeradoCistos1, c.nudMamasAglomeradoCistos2) + QStringLiteral(" cm.");
        g.novaFrase(kCistos, s);
    }
}

// ---- Solid nodules --------------------------------------------------------------------------------------

QString TFormMamas::Plural_da_Descricao_de_Nodulos(const QString &Descricao)
{
    // Masculine and feminine forms need separate rows because the match is on the exact letters:
    // "sólido" does not occur in "sólida". A word absent from the table stays in the singular.
    static const std::pair<const char *, const char *> concordancia[] = {
        {"sólido", "sólidos"},
        {"misto", "mistos"},
        {"hipoecogênico", "hipoecogênicos"},
        {"hiperecogênico", "hiperecogênicos"},
        {"isoecogênico", "isoecogênicos"},
        {"sólida", "sólidas"},
        {"mista", "mistas"},
        {"hipoecogênica", "hipoecogênicas"},
        {"hiperecogênica", "hiperecogênicas"},
        {"isoecogênica", "isoecogênicas"},
        {"halo", "halos"},
        {"oval", "ovais"},
        {"redondo", "redondos"},
        {"irregular", "irregulares"},
        {"circunscrito", "circunscritos"},
        {"angulado", "angulados"},
        {"indistinto", "indistintos"},
        {"microlobulado", "microlobulados"},
        {"espiculado", "espiculados"},
    };
    QString d = Descricao;
    // The noun goes because the opening sentence already has it in the plural. "nódulo
    // hipoecogênico oval, " ends up as " hipoecogênicos ovais, ", whose leading blank separates it
    // from "nódulos sólidos".
    d.remove(QStringLiteral("nódulo"), Qt::CaseInsensitive);
    d.remove(QStringLiteral("imagem nodular"), Qt::CaseInsensitive);
    // Each pair runs over the result of the one before. Words already in the plural survive the
    // pass, as concordar() skips them.
    for (const auto &[singular, plural] : concordancia)
        d = concordar(d, QString::fromUtf8(singular), QString::fromUtf8(plural));
    return d;
}

QString TGeracaoDoLaudoDeMamas::medidasDoNodulo(const TFormMamas::ControlesDoLaudo::Nodulo &n)
{
    // The stop is part of this text, so the measures must come last in their sentence and whatever
    // follows starts a new one.
    return g.cm(n.a) + QStringLiteral(" x ") + g.cm(n.b) + QStringLiteral(" x ") + g.cm(n.c) + QStringLiteral(" cm.");
}

QString TGeracaoDoLaudoDeMamas::complementosDoNodulo(const TFormMamas::ControlesDoLaudo::Nodulo &n)
{
    // Nothing checked gives an empty text. The sentences built here begin with a blank because the
    // measures before them end with a stop.
    QString s;
    if (n.citarDistancias->isChecked())
        s += QStringLiteral(" Encontra-se a ") + g.cm(n.distanciaAoMamilo) + QStringLiteral(" cm do mamilo e a ") + g.cm(n.distanciaAPele)
            + QStringLiteral(" cm da pele.");
    if (n.citarEfeito->isChecked())
        s += QStringLiteral(" Determina ") + g.texto(n.efeito) + QStringLiteral(" posterior do feixe acústico.");
    // The two configured phrases are appended as they are, so a blank before them has to be in
    // their own text.
    if (n.possivelIlhota->isChecked())
        s += frase(Chave::Frase_Mamas_Possivel_Ilhota_de_Tecido_Adiposo);
    if (n.possivelCistoEspesso->isChecked())
        s += frase(Chave::Frase_Mamas_Possivel_Pseudonodulo_Cisto_de_Conteudo_Espesso);
    return s;
}

void TGeracaoDoLaudoDeMamas::nodulos()
{
    // The absence of solid nodules is stated only beside cysts of some kind; with neither cysts
    // nor nodules this method writes nothing.
    const bool algumCisto = m_cistosMarcados > 0 || c.chbMamasAglomeradoCistos->isChecked() || c.chbMamasMultiplosCistos->isChecked();
    if (algumCisto && m_numeroDeNodulos == 0)
        g.novaFrase(kNodulos, frase(Chave::Frase_Ausencia_de_Nodulos_Solidos));
    if (m_numeroDeNodulos == 0)
        return;
    const bool imagemNodular = MamaReferirImagemNodular == QLatin1String("true");
    // Here 10 is a marker, not a quantity: it selects the description of multiple nodules from its
    // own controls and never reaches the text as a number.
    if (m_numeroDeNodulos == 10) {
        QString s = TGeradorDeLaudo::textoDeConfiguracao(InicioPreferidoFraseMamasPlural);
        // "imagens" is feminine, so the plural list text has to change too: "hipoecogênicos"
        // becomes "hipoecogênicas".
        if (imagemNodular)
            s += QStringLiteral(" múltiplas imagens nodulares sólidas distribuídas pelo parênquima mamário, ")
                + g.texto(c.cbMamasMultiplosNodsEcogenicidade).replace(QStringLiteral("gênicos"), QStringLiteral("gênicas"));
        else
            s += QStringLiteral(" múltiplos nódulos sólidos distribuídos pelo parênquima mamário, ") + g.texto(c.cbMamasMultiplosNodsEcogenicidade);
        s += QStringLiteral(", ") + g.texto(c.cbMamasMultiplosNodsContornos);
        if (c.chbMamasMultiplosNodsOrientacao->isChecked())
            s += QStringLiteral(", com orientação ") + g.texto(c.cbMamasMultiplosNodsOrientacao);
        // This sentence has one measure for each breast, whatever the individual nodules say,
        // because the multiple form has no side to choose.
        s += QStringLiteral(", medindo até ") + g.cm(c.nudMamasMultiplosNods1) + QStringLiteral(" cm à direita e até ")
            + g.cm(c.nudMamasMultiplosNods2) + QStringLiteral(" cm à esquerda.");
        if (c.cbMamasMultiplosNodsEfeitoAcustico->isChecked())
            s += QStringLiteral(" Determinam ") + g.texto(c.cmbMamasMultiplosNodsEfeitoAcustico) + QStringLiteral(" posterior do feixe acústico.");
        g.novaFrase(kNodulos, s);
        m_ladosDosNodulos = QStringLiteral("bilaterais.");
        return;
    }
    // With a count of 1 the loop passes over the unchecked rows and describes the checked one,
    // wherever it stands in the list.
    if (m_numeroDeNodulos == 1) {
        for (const auto &n : c.nodulos)
            if (n.descrito->isChecked())
                noduloUnico(n);
        return;
    }
    variosNodulos();
}

void TGeracaoDoLaudoDeMamas::noduloUnico(const TFormMamas::ControlesDoLaudo::Nodulo &n)
{
    const bool imagemNodular = MamaReferirImagemNodular == QLatin1String("true");
    const QString l = local(n.local, n.lado);
    // The sentence runs noun, echogenicity, contours, optional orientation, location, measures.
    // The location must come before the measures, since medidasDoNodulo() closes the sentence.
    QString s = TGeradorDeLaudo::textoDeConfiguracao(InicioPreferidoFraseMamasSingular);
    if (imagemNodular)
        s += QStringLiteral(" uma imagem nodular ") + g.texto(n.ecogenicidade).replace(QStringLiteral("gênico"), QStringLiteral("gênica"));
    else
        s += QStringLiteral(" um nódulo ") + g.texto(n.ecogenicidade);
    s += QLatin1Char(' ') + g.texto(n.contornos);
    if (n.citarOrientacao->isChecked())
        s += QStringLiteral(", com orientação ") + g.texto(n.orientacao);
    s += QStringLiteral(", ") + palavraDeTopografiaDoNodulo(imagemNodular) + QLatin1Char(' ') + l + QStringLiteral(", medindo ") + medidasDoNodulo(n);
    s += complementosDoNodulo(n);
    g.novaFrase(kNodulos, s);
    atualizarLados(m_ladosDosNodulos, n.lado->currentText());
}

void TGeracaoDoLaudoDeMamas::variosNodulos()
{
    // Each nodule first becomes a finished list item on its side. If the items all share one
    // description, it is cut out of them and said once, in the plural, in the opening sentence;
    // otherwise each item keeps its own.
    const bool imagemNodular = MamaReferirImagemNodular == QLatin1String("true");
    const QString substantivoPlural = imagemNodular ? QStringLiteral("imagens nodulares sólidas") : QStringLiteral("nódulos sólidos");
    const QString substantivo = imagemNodular ? QStringLiteral("imagem nodular") : QStringLiteral("nódulo");
    const QString terminacao = imagemNodular ? QStringLiteral("gênica") : QStringLiteral("gênico");

    QStringList direita, esquerda;
    for (const auto &n : c.nodulos) {
        if (!n.descrito->isChecked())
            continue;
        const QString l = local(n.local, n.lado);
        const QString lado = n.lado->currentText();
        // A nodule whose side is neither of these two words enters no list, and so is not counted
        // in the opening sentence either.
        if (lado == QLatin1String("direita") || lado == QLatin1String("esquerda")) {
            // The side is named by the heading or the opening sentence, so the item drops it: "no
            // quadrante súpero-lateral da mama direita" becomes "no quadrante súpero-lateral". The
            // noun and the word "medindo" must stay in the item, because the description is found
            // between them.
            QString item = QStringLiteral("\\par - ") + semPrimeira(l, QStringLiteral(" da mama ") + lado) + QStringLiteral(", ") + substantivo
                + QLatin1Char(' ') + g.texto(n.ecogenicidade).replace(QStringLiteral("gênico"), terminacao) + QLatin1Char(' ') + g.texto(n.contornos);
            if (n.citarOrientacao->isChecked())
                item += QStringLiteral(", com orientação espacial ") + g.texto(n.orientacao);
            // Measures and remarks come after "medindo", outside the compared part, so nodules of
            // different size can still share a description.
            item += QStringLiteral(", medindo ") + medidasDoNodulo(n) + complementosDoNodulo(n);
            (lado == QLatin1String("direita") ? direita : esquerda).append(item);
        }
        atualizarLados(m_ladosDosNodulos, lado);
    }

    // The description of an item: from its noun up to "medindo".
    const auto descricao = [&substantivo](const QString &item) {
        // From "\par - L, nódulo hipoecogênico oval, medindo 1,0" this takes "nódulo hipoecogênico
        // oval, ", with its comma and blank. A missing marker gives an empty text, which later
        // prevents the shared form.
        const qsizetype inicio = item.indexOf(substantivo);
        const qsizetype fim = item.indexOf(QStringLiteral("medindo"));
        if (inicio < 0 || fim < inicio)
            return QString();
        return item.mid(inicio, fim - inicio);
    };
    // Comparing neighbours is enough, as equality carries along the list. A single item counts as
    // equal to itself, an empty list as not equal.
    const auto todasIguais = [&descricao](const QStringList &itens) {
        if (itens.isEmpty())
            return false;
        for (qsizetype i = 1; i < itens.size(); ++i)
            if (descricao(itens[i - 1]) != descricao(itens[i]))
                return false;
        return true;
    };
    const bool direitaIgual = todasIguais(direita);
    const bool esquerdaIgual = todasIguais(esquerda);
    bool todas = false;
    QString comum;
    // With both sides filled, each must be uniform and the two must match; comparing the last item
    // of each then stands for all of them.
    if (!direita.isEmpty() && !esquerda.isEmpty()) {
        todas = direitaIgual && esquerdaIgual && descricao(direita.last()) == descricao(esquerda.last());
        comum = descricao(direita.last());
    } else if (!esquerda.isEmpty()) {
        todas = esquerdaIgual;
        comum = descricao(esquerda.last());
    } else if (!direita.isEmpty()) {
        todas = direitaIgual;
        comum = descricao(direita.last());
    }
    // The cut has to come before the plural is made, since the items hold the singular text. "\par
    // - L, nódulo hipoecogênico oval, medindo" becomes "\par - L, medindo", the comma after the
    // location staying in place.
    if (todas && !comum.isEmpty()) {
        for (QString &item : direita)
            item.remove(comum, Qt::CaseInsensitive);
        for (QString &item : esquerda)
            item.remove(comum, Qt::CaseInsensitive);
        comum = TFormMamas::Plural_da_Descricao_de_Nodulos(comum);
    } else {
        // Without a shared description nothing may be said in the opening sentence, and the items
        // keep theirs.
        comum.clear();
    }

    // The number is that of the items actually listed, not m_numeroDeNodulos.
    g.novaFrase(kNodulos,
                TGeradorDeLaudo::textoDeConfiguracao(InicioPreferidoFraseMamasPlural) + QLatin1Char(' ')
                    + NumeroPorExtenso(int(direita.size() + esquerda.size())) + QLatin1Char(' ') + substantivoPlural);
    // Two sides need a heading each, written as sentences of their own; one side is named inside
    // the opening sentence instead.
    if (!direita.isEmpty() && !esquerda.isEmpty()) {
        g.anexar(kNodulos, comum + QStringLiteral(" nas seguintes topografias:"));
        g.novaFrase(kNodulos, QStringLiteral("\\b Mama direita:\\b0"));
        g.anexar(kNodulos, direita.join(QString()));
        g.novaFrase(kNodulos, QStringLiteral("\\b Mama esquerda:\\b0"));
        g.anexar(kNodulos, esquerda.join(QString()));
    } else if (!esquerda.isEmpty()) {
        // The items are joined without a separator because each brings its own "\par - ".
        g.anexar(kNodulos, comum + QStringLiteral(" visíveis na mama esquerda nas seguintes topografias:") + esquerda.join(QString()));
    } else if (!direita.isEmpty()) {
        g.anexar(kNodulos, comum + QStringLiteral(" visíveis na mama direita nas seguintes topografias:") + direita.join(QString()));
    }
}
