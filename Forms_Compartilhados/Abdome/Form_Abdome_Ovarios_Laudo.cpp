// The ovaries and adnexa part of the abdomen report: each ovary's measures and volume, texture,
// not-characterised ovary and free adnexal region, cysts with their Doppler, the polycystic and
// multifollicular patterns, the ovarian (and uterine) artery Doppler table, hydrosalpinx and fixed
// ovaries; the deep-endometriosis paragraph; the wording pass; and the conclusion items of the
// ovaries and of endometriosis.

#include "Form_Abdome_Ovarios.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "ConfigAbdome_Secao.h"
#include "Form_Abdome.h"
#include "Form_Abdome_Utero.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace Chave = Frases_Abdome_Pelve;

namespace {

// The same key serves subtitulo(), slot() and conclusao(), so the ovary paragraph and its
// conclusion items stay tied to one section. A change in its spelling has to be made wherever the
// report uses that slot.
const QString kOvarios = QStringLiteral("ovários");
const QString kPreparo = QStringLiteral("estruturas_avaliadas_com_preparo_intestinal");
const QString kLiquidoLivre = QStringLiteral("líquido_livre");

// A cyst kind's phrases: one cyst, two cysts.
struct TipoDeCisto {
    // Compared with the combo box's current text, accents included. Renaming an entry in the combo
    // box without changing it here leaves that kind without a phrase.
    const char *texto;
    QLatin1String um;
    QLatin1String dois;
};
const TipoDeCisto kTipos[] = {
    {.texto = "cisto simples", .um = Chave::Frase_Ovario_Cisto_Simples, .dois = Chave::Frase_Ovario_Dois_Cistos_Simples},
    {.texto = "folículo", .um = Chave::Frase_Ovario_Foliculo, .dois = Chave::Frase_Ovario_Dois_Foliculos},
    {.texto = "cisto hemorrágico", .um = Chave::Frase_Ovario_Cisto_Hemorragico, .dois = Chave::Frase_Ovario_Dois_Cistos_Hemorragicos},
    {.texto = "corpo lúteo", .um = Chave::Frase_Ovario_Corpo_Luteo, .dois = Chave::Frase_Ovario_Dois_Corpos_Luteos},
    {.texto = "endometrioma", .um = Chave::Frase_Ovario_Endometrioma, .dois = Chave::Frase_Ovario_Dois_Endometriomas},
    {.texto = "cisto complexo", .um = Chave::Frase_Ovario_Cisto_Complexo, .dois = Chave::Frase_Ovario_Dois_Cistos_Complexos},
};

// An exact, case-sensitive search that returns a pointer into the constant table, so the caller
// owns nothing. Callers must expect nullptr when the combo box shows a text the table does not
// list.
const TipoDeCisto *tipoDoCisto(const QString &texto)
{
    for (const TipoDeCisto &t : kTipos)
        if (texto == QString::fromUtf8(t.texto))
            return &t;
    return nullptr;
}

using Ovario = TAbdomeOvarios::Ovario;

// A cyst's size in centimetres: one measure, or two joined by "x" when the setting asks for two.
QString medidasDoCisto(TGeradorDeLaudo &g, const Ovario &o, int c)
{
    // Only the exact setting "false" adds the second measure; whatever else it holds, an empty
    // value included, gives one measure. The second field is then not read at all.
    return g.cm(o.cistoA[c]) + (CistosOvarioUmaMedida == QLatin1String("false") ? QStringLiteral(" x ") + g.cm(o.cistoB[c]) : QString());
}

// A cyst's sentence by its kind; "" for a kind with no phrase.
QString textoDoCisto(TGeradorDeLaudo &g, const Ovario &o, int c)
{
    // The phrase, the size and the closing " cm." are joined here, so the stored phrase must end
    // without a period and without a trailing space.
    const TipoDeCisto *t = tipoDoCisto(o.tipoDoCisto[c]->currentText());
    return t ? g.frase(t->um) + QLatin1Char(' ') + medidasDoCisto(g, o, c) + QStringLiteral(" cm.") : QString();
}

// The Doppler sentence of a cyst's walls; "" when its flow is not cited.
QString dopplerDoCisto(TGeradorDeLaudo &g, const Ovario &o, int c)
{
    // The text starts with a space because it is glued straight after the cyst's own sentence.
    // "não citar" matches none of the cases below and ends in the empty string.
    const QString fluxo = o.dopplerDoCisto[c]->currentText();
    if (fluxo == QStringLiteral("fluxo indetectável"))
        return QStringLiteral(" A avaliação com Doppler não demonstra fluxo nas paredes do cisto.");
    // The three peripheral flows share one sentence because the chosen text is itself inserted
    // into it, followed by the resistivity index. That index field is read only in this case, so a
    // cyst without flow needs no value there.
    if (fluxo == QStringLiteral("fluxo periférico escasso") || fluxo == QStringLiteral("fluxo periférico")
        || fluxo == QStringLiteral("fluxo periférico exuberante"))
        return QStringLiteral(" A avaliação com Doppler demonstra ") + g.texto(o.dopplerDoCisto[c])
            + QStringLiteral(", com índice de resistividade de ") + g.texto(o.irCisto[c]) + QLatin1Char('.');
    return QString();
}

QString medidasDaHidrossalpinge(TGeradorDeLaudo &g, const Ovario &o)
{
    return g.cm(o.hidrossalpingeMedida[0]) + QStringLiteral(" x ") + g.cm(o.hidrossalpingeMedida[1]) + QStringLiteral(" x ")
        + g.cm(o.hidrossalpingeMedida[2]);
}

} // namespace

// Order matters: the volumes come first because the ovary paragraphs print them, and the patterns
// come after both ovaries because they compare the two sides. conclusaoOvarios must run after this
// method, as it reads the volumes and the limit left here.
void TAbdomeOvarios::laudoOvarios(TGeradorDeLaudo &g)
{
    // The object outlives a generation, so the counts are cleared before anything else; each
    // side's count is written again when its cyst paragraph runs.
    quantidadeDeCistos[0] = quantidadeDeCistos[1] = 0;
    calcularVolumesOvarianos(g);
    g.subtitulo(kOvarios, Chave::Frase_Subtitulo_Ovario);
    paragrafoDoOvario(g, Lado::Direito);
    paragrafoDoOvario(g, Lado::Esquerdo);
    padroesDosOvarios(g);
    if (chbAbdomeIncluirDopplerOvariano->isChecked())
        paragrafoDoDopplerOvariano(g);
    achadoDeHidrossalpinge(g);
    if (chbEndometrioseOvariosMedianizadosEFixos->isChecked())
        g.slot(kOvarios) += g.separador() + g.frase(Chave::Frase_Ovarios_Medianizados_e_Fixos);
}

void TAbdomeOvarios::calcularVolumesOvarianos(TGeradorDeLaudo &g)
{
    for (const Lado l : {Lado::Direito, Lado::Esquerdo}) {
        const Ovario &o = ovarioDo(l);
        // Only an ovary the report measures (described as normal or with a cyst) has a volume; one
        // not characterised is not measured, and its diameters are not read.
        volumeOvariano[indiceDoLado(l)] = 0.0;
        // Skipping here leaves the 0.0 set just above, which also keeps a volume from an earlier
        // generation from reaching the conclusion.
        if (!o.normal->isChecked() && !o.cisto[0]->isChecked() && !o.cisto[1]->isChecked())
            continue;
        // The diameters are read third, second, first, as the volume was always computed.
        const double terceiro = g.numero(o.diametro[2]);
        // Named variables fix the reading order. C++ does not define the order in which call
        // arguments are evaluated, so moving all three reads into the call below would lose it.
        const double segundo = g.numero(o.diametro[1]);
        volumeOvariano[indiceDoLado(l)] =
            AritmeticaClinica::volumeDoElipsoide(segundo, g.numero(o.diametro[0]), terceiro, AritmeticaClinica::kFatorElipsoide9Casas);
    }
    // The menopause limit applies whenever the fertile-age button is not checked. The setting must
    // be a whole number, since the decimals are appended as text: " 5 " is trimmed to "5" and
    // becomes "5,0", which the report prints and the conclusion turns back into a number.
    limiteOvariano = (rbOvarioIdadeFertil->isChecked() ? VolMaxOvarioIdadeFertil : VolMaxOvarioMenopausa).trimmed() + QStringLiteral(",0");
}

// Writes the measures sentence for a normal ovary and for one with cysts. It needs
// calcularVolumesOvarianos to have run, and it starts with the separator, so whatever the callers
// add afterwards continues the same paragraph.
void TAbdomeOvarios::dimensoesDoOvario(TGeradorDeLaudo &g, Lado l)
{
    const Ovario &o = ovarioDo(l);
    QString &slot = g.slot(kOvarios);
    const QString chave = l == Lado::Direito ? Chave::Frase_Ovario_Direito_Medidas_e_Contornos : Chave::Frase_Ovario_Esquerdo_Medidas_e_Contornos;
    // The phrase's own final period is removed so that the normal limit can still follow inside
    // the sentence; the period is put back at the end of the method, with or without the limit.
    // The volume is divided only here, for printing, and the stored product stays undivided.
    slot += g.separador()
        + Remove_Ponto_do_Final(Preenche_Frase(g.frase(chave), g.cm(o.diametro[0]), g.cm(o.diametro[1]), g.cm(o.diametro[2]),
                                               TGeradorDeLaudo::umaCasa(volumeOvariano[indiceDoLado(l)] / Indice_de_Divisao_mm_ou_cm_para_volumes)));
    if (ligada(CitarValoresNormaisOvario))
        slot += QStringLiteral(" (normal até ") + limiteOvariano + QStringLiteral(" cm³)");
    slot += QLatin1Char('.');
}

// Runs before any text of this side is written, so the user is asked about the input before the
// paragraph is built. The measures question needs all three diameters untouched: filling in just
// one of them is enough to silence it.
void TAbdomeOvarios::perguntasDoOvario(TGeradorDeLaudo &g, Lado l)
{
    const Ovario &o = ovarioDo(l);
    const QString nome = l == Lado::Direito ? QStringLiteral("OVÁRIO DIREITO") : QStringLiteral("OVÁRIO ESQUERDO");
    // Untouched measures, then a follicle in menopause.
    if (!o.ausente->isChecked() && o.diametro[0]->intocado() && o.diametro[1]->intocado() && o.diametro[2]->intocado())
        g.perguntarRevisao(QStringLiteral("Parece que você se esqueceu de fornecer as medidas do ") + nome
                           + QStringLiteral(".\r\n\r\nQuer rever isso agora antes de gerar o laudo?"));
    // The kind counts only while its cyst box is checked, so a "folículo" left selected in the
    // combo box of an unchecked cyst raises no message.
    const auto foliculo = [&](int c) { return o.cisto[c]->isChecked() && o.tipoDoCisto[c]->currentText() == QStringLiteral("folículo"); };
    if ((foliculo(0) || foliculo(1)) && rbOvarioMenopausada->isChecked())
        g.pararComMensagem(
            QStringLiteral("Você selecionou a opção \"FOLÍCULO\" no ") + nome
            + QStringLiteral(", mas informou que a paciente é MENOPAUSADA.\r\n\r\nPor favor, corrija essa incompatibilidade antes de gerar o laudo"));
}

// Called for the right side first, then the left. Findings that need a joint wording are held back
// on the right and written later, either by the left call or by padroesDosOvarios.
void TAbdomeOvarios::paragrafoDoOvario(TGeradorDeLaudo &g, Lado l)
{
    const bool direito = l == Lado::Direito;
    const Ovario &o = ovarioDo(l);
    const Ovario &outro = ovarioDo(direito ? Lado::Esquerdo : Lado::Direito);
    const QString sep = g.separador();
    QString &slot = g.slot(kOvarios);
    perguntasDoOvario(g, l);

    if (o.normal->isChecked()) {
        dimensoesDoOvario(g, l);
        // A polycystic ovary keeps its measures but loses the normal-texture sentence, which would
        // contradict the pattern described afterwards.
        if (!o.policistico->isChecked())
            slot += QLatin1Char(' ') + g.frase(Chave::Frase_Ovario_Ecotextura_Normal_do_Parenquima);
    }
    // Not characterised (both: the left side's wording).
    if (o.ausente->isChecked() && !outro.ausente->isChecked()) {
        slot += sep + g.frase(direito ? Chave::Frase_Ovario_Direito_Nao_Identificado : Chave::Frase_Ovario_Esquerdo_Nao_Identificado);
        // The free adnexal region is mentioned only from the flag of the same side; the other
        // side's flag has no effect while just one ovary is not characterised.
        if (direito ? RegiaoAnexialDireitaLivre : RegiaoAnexialEsquerdaLivre)
            slot += QLatin1Char(' ') + g.frase(direito ? Chave::Frase_Regiao_Anexial_Direita_Livre : Chave::Frase_Regiao_Anexial_Esquerda_Livre);
    }
    // With both ovaries not characterised, the block above is skipped on both calls and the right
    // call writes nothing here, so the joint sentence appears once, on the left call.
    if (!direito && o.ausente->isChecked() && outro.ausente->isChecked()) {
        slot += sep + g.frase(Chave::Frase_Ovarios_Nao_Identificados);
        // The joint sentence speaks for both regions, so both flags are required. If only one is
        // set, neither region is mentioned.
        if (RegiaoAnexialEsquerdaLivre && RegiaoAnexialDireitaLivre)
            slot += QLatin1Char(' ') + g.frase(Chave::Frase_Regioes_Anexiais_Livres);
    }
    achadoDeCistosOvarianos(g, l);
    // The right side's pattern, glued to the sentence before.
    if (direito && o.policistico->isChecked() && !outro.policistico->isChecked())
        slot += g.frase(Chave::Frase_Ovario_Direito_Policistico);
    // The right side's pattern is written now only when the left lacks it, so that it follows the
    // right ovary's own text. If both have it, padroesDosOvarios writes one sentence with both
    // measures, and this test prevents a repeat.
    if (direito && o.multifolicular->isChecked() && !outro.multifolicular->isChecked())
        slot += Preenche_Frase(g.frase(Chave::Frase_Ovario_Direito_com_Padrao_Multifolicular), g.cm(o.multifolicularMedida));
}

void TAbdomeOvarios::achadoDeCistosOvarianos(TGeradorDeLaudo &g, Lado l)
{
    const Ovario &o = ovarioDo(l);
    QString &slot = g.slot(kOvarios);
    // Zero, one or two. With zero nothing is written, and the measures come only from the
    // normal-ovary branch of the caller.
    const int n = (o.cisto[0]->isChecked() ? 1 : 0) + (o.cisto[1]->isChecked() ? 1 : 0);
    quantidadeDeCistos[indiceDoLado(l)] = n;
    if (n == 1) {
        dimensoesDoOvario(g, l);
        // The single cyst may be in either position, so the loop finds the checked one; its kind,
        // size and flow are then all read from that same index.
        for (int c = 0; c < 2; ++c)
            if (o.cisto[c]->isChecked())
                slot += QStringLiteral(" Presença de ") + textoDoCisto(g, o, c) + dopplerDoCisto(g, o, c);
    } else if (n == 2) {
        dimensoesDoOvario(g, l);
        // Two cysts of one kind with no flow cited, or none found, share one sentence.
        const QString tipo = o.tipoDoCisto[0]->currentText(), fluxo = o.dopplerDoCisto[0]->currentText();
        // The flow must match as well as the kind, because the shared sentence has room for one
        // Doppler statement only. Peripheral flows are excluded even when equal, since each cyst
        // has its own resistivity index. Two "folículo" cysts, both "não citar", share a sentence;
        // a "folículo" beside a "cisto simples" goes to the list below.
        if (tipo == o.tipoDoCisto[1]->currentText() && fluxo == o.dopplerDoCisto[1]->currentText()
            && (fluxo == QStringLiteral("não citar") || fluxo == QStringLiteral("fluxo indetectável"))) {
            if (const TipoDeCisto *t = tipoDoCisto(tipo))
                slot += QLatin1Char(' ') + g.frase(t->dois) + QLatin1Char(' ') + medidasDoCisto(g, o, 0) + QStringLiteral(" cm e ")
                    + medidasDoCisto(g, o, 1) + QStringLiteral(" cm.");
            // The plural wording is written once here instead of calling dopplerDoCisto, which
            // would state the same absence of flow for each cyst separately. With "não citar"
            // nothing is added.
            if (fluxo == QStringLiteral("fluxo indetectável"))
                slot += QStringLiteral(" A avaliação com Doppler não demonstra fluxo nas paredes destes cistos.");
        } else {
            // The slot holds RTF, so each item opens with a raw \par control word to start a new
            // line. Kind, size and Doppler sentence stay together in the item of their own cyst.
            slot += QStringLiteral(" Presença de dois cistos assim caracterizados:");
            for (int c = 0; c < 2; ++c)
                slot += QStringLiteral("\\par  - ") + textoDoCisto(g, o, c) + dopplerDoCisto(g, o, c);
        }
    }
}

// Must follow the left ovary's paragraph directly, because the one-sided phrases are added without
// a separator and read as a continuation of it. Together with the right-side tests in
// paragrafoDoOvario, each pattern is written exactly once: right alone there, left alone or both
// here.
void TAbdomeOvarios::padroesDosOvarios(TGeradorDeLaudo &g)
{
    // The left ovary's pattern, glued to the sentence before, or both ovaries' in a sentence of its own.
    const QString sep = g.separador();
    QString &slot = g.slot(kOvarios);
    const Ovario &d = ovarioDo(Lado::Direito), &e = ovarioDo(Lado::Esquerdo);
    if (e.policistico->isChecked() && !d.policistico->isChecked())
        slot += g.frase(Chave::Frase_Ovario_Esquerdo_Policistico);
    if (e.policistico->isChecked() && d.policistico->isChecked())
        slot += sep + g.frase(Chave::Frase_Ovarios_Policisticos);
    if (e.multifolicular->isChecked() && !d.multifolicular->isChecked())
        slot += Preenche_Frase(g.frase(Chave::Frase_Ovario_Esquerdo_com_Padrao_Multifolicular), g.cm(e.multifolicularMedida));
    if (e.multifolicular->isChecked() && d.multifolicular->isChecked())
        slot +=
            sep + Preenche_Frase(g.frase(Chave::Frase_Ovarios_com_Padrao_Multifolicular), g.cm(d.multifolicularMedida), g.cm(e.multifolicularMedida));
}

void TAbdomeOvarios::paragrafoDoDopplerOvariano(TGeradorDeLaudo &g)
{
    // The ovarian arteries, alone or with the uterine ones, and their index table.
    const QString sep = g.separador();
    QString &slot = g.slot(kOvarios);
    const Ovario &d = ovarioDo(Lado::Direito), &e = ovarioDo(Lado::Esquerdo);
    const bool uterino = m_utero.chbAbdomeIncluirDopplerUterino->isChecked();
    QString linhas;
    if (!d.ausente->isChecked() && !e.ausente->isChecked()) {
        // The heading sentence has to agree with the rows below it: it mentions the uterine
        // arteries only when the uterine Doppler box is checked, the same condition that adds
        // their rows.
        slot += sep + g.frase(uterino ? Chave::Frase_Doppler_Arterias_Uterinas_e_Ovarianas : Chave::Frase_Doppler_Arterias_Ovarianas);
    } else {
        const QString chave = uterino ? Chave::Frase_Doppler_Ooforectomia_Art_Ovariana_Contralat_e_Art_Uterinas
                                      : Chave::Frase_Doppler_Ooforectomia_Arteria_Ovariana_Contralateral;
        // The word inserted is the opposite side, since the sentence is about the artery that
        // remains: right ovary not characterised, "esquerda" is inserted.
        if (d.ausente->isChecked())
            slot += sep + Preenche_Frase(g.frase(chave), QStringLiteral("esquerda"));
        if (e.ausente->isChecked())
            slot += sep + Preenche_Frase(g.frase(chave), QStringLiteral("direita"));
    }
    // The uterine rows come first and are built by the uterus section, so both sections share one
    // table in this paragraph.
    if (uterino)
        linhas += m_utero.linhasDasArteriasUterinas(g, true);
    // The last argument marks the row that opens the table, and only the first row may have it.
    // Without uterine rows the right artery gets true and the left false; if the right ovary is
    // not characterised, the left artery gets true instead.
    for (const Lado l : {Lado::Direito, Lado::Esquerdo})
        if (!ovarioDo(l).ausente->isChecked())
            linhas += linhaDaArteriaOvariana(g, l, linhas.isEmpty());
    // The table is closed only if a row was produced; otherwise the RTF would receive a table
    // ending with no table before it.
    if (!linhas.isEmpty())
        slot += linhas + Finaliza_Tabela_em_RTF(QStringLiteral("276"));
}

// The bilateral case is tested first so that two findings make one sentence with both sets of
// measures, right then left. The one-sided phrase takes the side and the measures as two separate
// values, whereas the bilateral one takes a single combined text.
void TAbdomeOvarios::achadoDeHidrossalpinge(TGeradorDeLaudo &g)
{
    const QString sep = g.separador();
    QString &slot = g.slot(kOvarios);
    const Ovario &d = ovarioDo(Lado::Direito), &e = ovarioDo(Lado::Esquerdo);
    if (d.hidrossalpinge->isChecked() && e.hidrossalpinge->isChecked())
        slot += sep
            + Preenche_Frase(g.frase(Chave::Frase_Hidrossalpinge_Bilateral),
                             medidasDaHidrossalpinge(g, d) + QStringLiteral(" cm à direita e ") + medidasDaHidrossalpinge(g, e)
                                 + QStringLiteral(" cm à esquerda"));
    else if (d.hidrossalpinge->isChecked())
        slot += sep
            + Preenche_Frase(g.frase(Chave::Frase_Hidrossalpinge_Unilateral), QStringLiteral("direita"),
                             medidasDaHidrossalpinge(g, d) + QStringLiteral(" cm "));
    else if (e.hidrossalpinge->isChecked())
        slot += sep
            + Preenche_Frase(g.frase(Chave::Frase_Hidrossalpinge_Unilateral), QStringLiteral("esquerda"),
                             medidasDaHidrossalpinge(g, e) + QStringLiteral(" cm "));
}

QString TAbdomeOvarios::linhaDaArteriaOvariana(TGeradorDeLaudo &g, Lado lado, bool primeiraLinha) const
{
    const bool direita = lado == Lado::Direito;
    return TFormAbdome::linhaDeIndicesDaArteria(g, direita ? QStringLiteral("- art. ovariana direita:") : QStringLiteral("- art. ovariana esquerda:"),
                                                direita ? nudArtOvarianaDirIR : nudArtOvarianaEsqIR,
                                                direita ? nudArtOvarianaDirIP : nudArtOvarianaEsqIP, chbCitarIRArtOvarianaD->isChecked(),
                                                chbCitarIPArtOvarianaD->isChecked(), primeiraLinha);
}

// Writes to the bowel-preparation slot rather than the ovary slot. The thickening comes first,
// then the plaques, then the sentence on the remaining structures, whose wording depends on which
// of the first two were reported.
void TAbdomeOvarios::laudoEndometriose(TGeradorDeLaudo &g)
{
    const QString sep = g.separador();
    QString &slot = g.slot(kPreparo);
    const bool espessamento = chbEndometriosePlacaRetrocervical->isChecked();
    if (espessamento)
        slot += sep
            + Preenche_Frase(g.frase(Chave::Frase_Placa_Retrocervical), g.texto(cbPlacaRetrocervicalLocal), g.cm(nudPlacaRetrocervical[0]),
                             g.cm(nudPlacaRetrocervical[1]), g.cm(nudPlacaRetrocervical[2]), g.texto(cbPlacaRetrocervicalExtensao));
    // Holds pointers to the member array, not copies, so they stay valid for as long as this
    // object exists. The form's order is kept, and unchecked plaques drop out: with the first and
    // third checked, the list has two entries.
    QList<const Placa *> placas;
    for (const Placa &p : placa)
        if (p.caixa->isChecked())
            placas.append(&p);
    // The values are passed in the order in which the phrase expects them, and the singular and
    // plural phrases share this one sequence. Both phrases must therefore keep the same
    // placeholders in the same order.
    const auto argumentos = [&](const QString &frase, const Placa &p) {
        return Preenche_Frase(frase, g.texto(p.tipo), g.texto(p.camada), g.texto(p.porcentagem), g.cm(p.medida[0]), g.cm(p.medida[1]),
                              g.cm(p.medida[2]), g.cm(p.distancia));
    };
    if (placas.size() == 1) {
        slot += sep + argumentos(g.frase(Chave::Frase_Placa_Hipoecogenica_no_RetoSigmoide), *placas.first());
    } else if (placas.size() > 1) {
        slot += sep + QStringLiteral("Presença de placas hipoecogênicas em paredes de alças intestinais, assim caracterizadas:");
        for (const Placa *p : std::as_const(placas))
            slot += QStringLiteral("\\par - ") + argumentos(g.frase(Chave::Frase_Placas_Hipoecogenicas_no_RetoSigmoide), *p);
    }
    // Without this box the findings above stand alone. With it, the sentence must not call normal
    // what was just described: no thickening and no plaques gives the unrestricted phrase, and
    // plaques alone give the one that excepts the bowel loops.
    if (chbEndometrioseCitarEstrututrasPelvicasAvaliadasComPreparoIntestinal->isChecked()) {
        if (espessamento)
            slot += sep + g.frase(Chave::Frase_Estruturas_Pelvicas_Avaliadas_com_Preparo_Intestinal_Normais_EXCETO_ALCAS_E_REG_RETROCERVICAL);
        else if (placas.isEmpty())
            slot += sep + g.frase(Chave::Frase_Estruturas_Pelvicas_Avaliadas_com_Preparo_Intestinal);
        else
            slot += sep + g.frase(Chave::Frase_Estruturas_Pelvicas_Avaliadas_com_Preparo_Intestinal_Normais_EXCETO_ALCAS);
    }
}

// Works on the assembled report, not on a slot, so it has to run after the ovary paragraphs have
// been placed there. It removes "tópico," because a medianised ovary is not in its usual place.
void TAbdomeOvarios::Refina_Laudo_Abdome_Pelve(TGeradorDeLaudo &g) const
{
    if (!chbEndometrioseOvariosMedianizadosEFixos->isChecked())
        return;
    // A literal, case-sensitive replacement. It takes effect only while the measures phrase keeps
    // exactly this wording and the accents are still plain characters; with a different phrase the
    // text is left as it is, without any warning.
    g.RTF_String().replace(QStringLiteral("Ovário esquerdo tópico, com contornos"), QStringLiteral("Ovário esquerdo com contornos"));
    g.RTF_String().replace(QStringLiteral("Ovário direito tópico, com contornos"), QStringLiteral("Ovário direito com contornos"));
}

// Adds items in a fixed order: patterns, cysts, fixed ovaries, enlarged volume, hydrosalpinx,
// endometriosis. It reads the checkboxes again for most of them, but the volumes and their limit
// come from laudoOvarios of the same generation.
void TAbdomeOvarios::conclusaoOvarios(TGeradorDeLaudo &g)
{
    const Ovario &d = ovarioDo(Lado::Direito), &e = ovarioDo(Lado::Esquerdo);
    const bool menopausada = rbOvarioMenopausada->isChecked();
    const auto lado = [](bool direito) { return direito ? QStringLiteral("direito") : QStringLiteral("esquerdo"); };

    // 1. Polycystic pattern.
    if (d.policistico->isChecked() || e.policistico->isChecked()) {
        // When only one side is marked, testing the right box is enough to name it: checked gives
        // "direito", and unchecked can only mean the left.
        const bool ambos = d.policistico->isChecked() && e.policistico->isChecked();
        // The age conflict raises a question here, unlike the follicle conflict in
        // perguntasDoOvario, which uses a stop message. The item is added below if generation
        // continues.
        if (menopausada)
            g.perguntarRevisao(
                QStringLiteral("Você assinalou \"%1\", \r\nmas também assinalou \"menopausa\".\r\nDeseja rever essas seleções agora antes de "
                               "gerar o laudo?")
                    .arg(ambos ? QStringLiteral("ovários polimicrocísticos") : QStringLiteral("ovários policísticos")));
        g.conclusao(kOvarios,
                    ambos ? TGeradorDeLaudo::textoDeConfiguracao(Conclusao_Preferida_Ovarios_Polimicrocisticos)
                          : Preenche_Frase(TGeradorDeLaudo::textoDeConfiguracao(Conclusao_Preferida_Ovario_Polimicrocistico),
                                           lado(d.policistico->isChecked())),
                    QStringLiteral("ovarios_policisticos"));
    }
    // 2. Multifollicular pattern.
    if (d.multifolicular->isChecked() || e.multifolicular->isChecked()) {
        const bool ambos = d.multifolicular->isChecked() && e.multifolicular->isChecked();
        g.conclusao(kOvarios,
                    ambos ? TGeradorDeLaudo::textoDeConfiguracao(Conclusao_Preferida_Ovarios_Multifoliculares)
                          : Preenche_Frase(TGeradorDeLaudo::textoDeConfiguracao(Conclusao_Preferida_Ovario_Multifolicular),
                                           lado(d.multifolicular->isChecked())),
                    QStringLiteral("ovarios_multifoliculares"));
    }
    // 3. Cysts by kind, one item at most per kind.
    struct Conclusao {
        const char *tipo, *tag;
        // Functions rather than finished texts, so that a wording is built only once the counts
        // have chosen it. The bilateral form takes no side, while the other two receive "direito"
        // or "esquerdo".
        std::function<QString()> bilateral;
        std::function<QString(const QString &)> um, varios;
    };
    const auto preferida = [](const QString &s) { return TGeradorDeLaudo::textoDeConfiguracao(s); };
    // For wordings that are not configurable. The inner function keeps only the pointer to the
    // phrase, so it must be given a string literal, which lives as long as the program; the side
    // replaces %1.
    const auto fixa = [](const char *frase) { return [frase](const QString &l) { return QString::fromUtf8(frase).arg(l); }; };
    // clang-format off
    const QList<Conclusao> conclusoes = {
        {.tipo = "folículo", .tag = "foliculo_de_ovario", .bilateral = [&] { return preferida(Conclusao_Preferida_Foliculos_Ovarianos); },
         .um = [&](const QString &l) { return Preenche_Frase(preferida(Conclusao_Preferida_Foliculo_Ovariano), l); },
         .varios = [&](const QString &l) { return Preenche_Frase(preferida(Conclusao_Preferida_Foliculos_Ovariano), l); }},
        {.tipo = "cisto simples", .tag = "cisto_simples_de_ovario",
         .bilateral = [&] { return preferida(Conclusao_Preferida_Cistos_Simples_Ovarianos); },
         .um = [&](const QString &l) { return Preenche_Frase(preferida(Conclusao_Preferida_Cisto_Simples_Ovariano), l); },
         .varios = [&](const QString &l) { return Preenche_Frase(preferida(Conclusao_Preferida_Cistos_Simples_Ovariano), l); }},
        {.tipo = "cisto complexo", .tag = "cisto_heterogeneo_de_ovario",
         .bilateral = [] { return QStringLiteral("Cistos ovarianos de conteúdo heterogêneo."); },
         .um = fixa("Cisto de conteúdo heterogêneo no ovário %1."),
         .varios = fixa("Cistos de conteúdo heterogêneo no ovário %1.")},
        {.tipo = "cisto hemorrágico", .tag = "cisto_hemorragico_de_ovario",
         .bilateral = [] { return QStringLiteral("Cistos ovarianos com aspecto sugestivo de cistos hemorrágicos."); },
         .um = fixa("Cisto com aspecto sugestivo de cisto hemorrágico no ovário %1."),
         .varios = fixa("Cistos com aspecto sugestivo de cistos hemorrágicos no ovário %1.")},
        {.tipo = "endometrioma", .tag = "endometrioma",
         .bilateral = [] { return QStringLiteral("Cistos ovarianos com aspecto sugestivo de endometriomas."); },
         .um = fixa("Cisto com aspecto sugestivo de endometrioma no ovário %1."),
         .varios = fixa("Cistos com aspecto sugestivo de endometriomas no ovário %1.")},
        {.tipo = "corpo lúteo", .tag = "corpo_luteo",
         .bilateral = [] { return QStringLiteral("Cistos ovarianos com aspecto sugestivo de corpo lúteo."); },
         .um = fixa("Cisto com aspecto sugestivo de corpo lúteo no ovário %1."),
         .varios = fixa("Cistos com aspecto sugestivo de corpo lúteo no ovário %1.")},
    };
    // clang-format on
    for (const Conclusao &c : conclusoes) {
        // Counts this kind on each side from checked cysts only, so the same pass is repeated for
        // each entry and the order of the list sets the order of the items.
        int quantos[2] = {0, 0};
        for (const Lado l : {Lado::Direito, Lado::Esquerdo})
            for (int k = 0; k < 2; ++k)
                if (ovarioDo(l).cisto[k]->isChecked() && ovarioDo(l).tipoDoCisto[k]->currentText() == QString::fromUtf8(c.tipo))
                    ++quantos[indiceDoLado(l)];
        QString texto;
        // Cysts on both sides use the bilateral wording whatever their number. One endometrioma on
        // each side gives counts 1 and 1 and the bilateral text; two on the right and none on the
        // left give 2 and 0 and the plural text with "direito".
        if (quantos[0] > 0 && quantos[1] > 0)
            texto = c.bilateral();
        else if (quantos[0] > 0)
            texto = quantos[0] == 1 ? c.um(lado(true)) : c.varios(lado(true));
        else if (quantos[1] > 0)
            texto = quantos[1] == 1 ? c.um(lado(false)) : c.varios(lado(false));
        // The text is empty when the kind is absent on both sides, and also when the configured
        // wording is blank; no item is added in either case.
        if (!texto.isEmpty())
            g.conclusao(kOvarios, texto, QLatin1String(c.tag));
    }
    // 4. Fixed, medianised ovaries.
    if (chbEndometrioseOvariosMedianizadosEFixos->isChecked())
        g.conclusao(kOvarios, QStringLiteral("Ovários medianizados e fixos."));
    // 5. Homogeneous but enlarged: asked, never a stop.
    const double limite = StrToFloat_Universal(limiteOvariano);
    // Only an ovary described as normal and without a pattern qualifies, as a cyst or a pattern
    // would account for the size. The product is divided as in the measures sentence, so both
    // sides of the comparison use the same unit. The test is strict: with a limit of "5,0", a
    // volume of 5.0 asks nothing and 5.1 does.
    const auto aumentado = [&](Lado l) {
        const Ovario &o = ovarioDo(l);
        return o.normal->isChecked() && !o.multifolicular->isChecked() && !o.policistico->isChecked()
            && volumeOvariano[indiceDoLado(l)] / Indice_de_Divisao_mm_ou_cm_para_volumes > limite;
    };
    const QString acima = QStringLiteral(" está homogêneo mas seu volume está acima do limite configurado (") + limiteOvariano
        + QStringLiteral(" cm³).\n\rDeseja citar isso na conclusão?");
    const auto perguntar = [](const QString &pergunta) {
        return Exibir_Mensagem_Popup_mbYesNo(pergunta, QStringLiteral("Confirmação"), BotaoPadrao::Sim) == ID_SIM;
    };
    // Both sides are tested first so that the user gets one question and one joint item. Answering
    // no leaves the conclusion without any mention of the volume, and no one-sided question
    // follows.
    if (aumentado(Lado::Direito) && aumentado(Lado::Esquerdo)) {
        if (perguntar(QStringLiteral("Os ovários estão homogêneos mas seu volume está acima do limite configurado (") + limiteOvariano
                      + QStringLiteral(" cm³).\n\rDeseja citar isso na conclusão?")))
            g.conclusao(kOvarios, QStringLiteral("Ovários homogêneos, porém com volume aumentado."));
    } else if (aumentado(Lado::Direito)) {
        if (perguntar(QStringLiteral("O ovário direito") + acima))
            g.conclusao(kOvarios, QStringLiteral("Ovário direito homogêneo, porém com volume aumentado."));
    } else if (aumentado(Lado::Esquerdo)) {
        if (perguntar(QStringLiteral("O ovário esquerdo") + acima))
            g.conclusao(kOvarios, QStringLiteral("Ovário esquerdo homogêneo, porém com volume aumentado."));
    }
    // 6. Hydrosalpinx.
    if (d.hidrossalpinge->isChecked() && e.hidrossalpinge->isChecked())
        g.conclusao(kOvarios, QStringLiteral("Imagens compatíveis com hidrossalpinge bilateral."));
    else if (d.hidrossalpinge->isChecked())
        g.conclusao(kOvarios, QStringLiteral("Imagem compatível com hidrossalpinge à direita."));
    else if (e.hidrossalpinge->isChecked())
        g.conclusao(kOvarios, QStringLiteral("Imagem compatível com hidrossalpinge à esquerda."));

    // Endometriosis, into the free-fluid paragraph.
    if (chbEndometriosePlacaRetrocervical->isChecked())
        g.conclusao(kLiquidoLivre, QStringLiteral("Espessamento tecidual em topografia ") + g.texto(cbPlacaRetrocervicalLocal) + QLatin1Char('.'));
    // Collected again from the checkboxes, so this part does not depend on laudoEndometriose
    // having run.
    QList<const Placa *> placas;
    for (const Placa &p : placa)
        if (p.caixa->isChecked())
            placas.append(&p);
    // One plaque is named by the segment chosen for it. With several, the segments may differ, so
    // a fixed sentence covers all the options and the individual details stay in the report body.
    if (placas.size() == 1)
        g.conclusao(kLiquidoLivre, QStringLiteral("Placa hipoecogênica na parede do ") + g.texto(placas.first()->tipo) + QLatin1Char('.'));
    else if (placas.size() > 1)
        g.conclusao(kLiquidoLivre, QStringLiteral("Placas hipoecogênicas na parede do reto/sigmoide/retosigmoide."));
}
