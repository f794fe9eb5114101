// The uterus part of the abdomen report: the forgotten-measure questions, the last menstrual
// period, the uterine dimensions and volume against the age and parity limit, the myometrium and
// myomas, the hysterectomies, the endometrium, cavity and endocervix, the uterine-artery Doppler
// table; and the uterus conclusion items.

#include "Form_Abdome_Utero.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "ConfigAbdome_Secao.h"
#include "Form_Abdome.h"
#include "FormatoLocal.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

namespace Chave = Frases_Abdome_Pelve;

namespace {

// These texts are keys: the same one picks the slot, its subtitle and its conclusion items. The
// D.U.M. has its own, so laudoDUM() can run in the middle of the uterus paragraph without mixing
// the two texts.
const QString kUtero = QStringLiteral("útero");
const QString kDUM = QStringLiteral("DUM");
// Shared by the three checks in laudoDUM(): the exact date, the count in days or weeks, and the
// count in months.
const QString kMenopausa = QStringLiteral("Você assinalou \"MENOPAUSADA\" mas informou uma DUM há menos de 1 ano. Corrija uma das duas opções.");

// A volume limit setting as a number (the section reader gives its default for any text that is
// not a whole number, so an empty or typed-over limit never fails a report).
double limite(const QString &texto)
{
    // The text arrives with a decimal comma, such as "70,0", because calcularVolumeUterino() keeps
    // the limit in the form in which it is printed. It is turned into a number only here, for the
    // comparison in the dimensions sentence and the one in the conclusion.
    return StrToFloat_Universal(texto);
}

// A myoma's size in centimetres: one measure, or two joined by "x" when the setting asks for two.
QString medidasDoMioma(TGeradorDeLaudo &g, TCampoNumerico *a, TCampoNumerico *b)
{
    // Only the text "false" brings in the second measure. The unit is not added here, so each
    // caller has to write " cm" after the result.
    return g.cm(a) + (MiomasUmaMedida == QLatin1String("false") ? QStringLiteral(" x ") + g.cm(b) : QString());
}

} // namespace

void TAbdomeUtero::laudoDUM(TGeradorDeLaudo &g)
{
    // With the box unticked the slot gets nothing, not even its subtitle.
    if (!chbUsarDUM->isChecked())
        return;
    QString &D = g.slot(kDUM);
    const QString sep = g.separador();
    g.subtitulo(kDUM, Chave::Frase_Subtitulo_DUM);
    const QString titulo = g.frase(Chave::Frase_Data_da_Ultima_Menstruacao);
    const bool menopausada = rbUteroMenopausada->isChecked();
    if (rbDUM_Data_Exata->isChecked()) {
        const QDate d = dtpDUM->date();
        // No later than today (a date one day ahead used to pass).
        if (d > QDate::currentDate())
            g.pararComMensagem(QStringLiteral("A D.U.M. não pode ser posterior à data atual!"));
        // Exactly twelve months is accepted. If today is 15 June 2024, the date 15 June 2023
        // passes and 16 June 2023 is refused.
        if (menopausada && d > QDate::currentDate().addMonths(-12))
            g.pararComMensagem(kMenopausa);
        D += sep + titulo + QLatin1Char(' ') + d.toString(QStringLiteral("dd/MM/yyyy"));
        return;
    }
    const QString n = g.texto(cbDumValor);
    const QString u = g.texto(cbDUMUnidades);
    // The list of numbers goes from 1 to 30, and 30 weeks is about 210 days, so either unit means
    // less than a year whatever the number.
    if (menopausada && (u == QLatin1String("dias") || u == QLatin1String("semanas")))
        g.pararComMensagem(kMenopausa);
    // Only months need the number: 11 is refused and 12 is accepted. Years need no check, since
    // the list starts at 1.
    if (menopausada && u == QLatin1String("meses")) {
        bool ok = false;
        // A number that cannot be read is only logged. The sentence is then written with the text
        // as it stands, so a bad value here does not stop the report.
        const int meses = n.trimmed().toInt(&ok);
        if (!ok)
            Alimenta_Log(QStringLiteral("Erro: '%1' is not a valid integer value").arg(n));
        else if (meses < 12)
            g.pararComMensagem(kMenopausa);
    }
    QString frase = titulo + QStringLiteral(" há ") + n + QLatin1Char(' ') + u + QLatin1Char('.');
    static const QList<std::pair<QString, QString>> singulares = {{QStringLiteral("dias"), QStringLiteral("dia")},
                                                                  {QStringLiteral("semanas"), QStringLiteral("semana")},
                                                                  {QStringLiteral("meses"), QStringLiteral("mês")},
                                                                  {QStringLiteral("anos"), QStringLiteral("ano")}};
    // At most one pair matches the chosen unit. The plural was written first and is corrected here
    // when the count is 1.
    for (const auto &[plural, singular] : singulares) {
        if (u != plural)
            continue;
        // The spaces around the 1 keep other numbers out: " há 1 dias" becomes " há 1 dia", while
        // " há 10 dias" and " há 21 dias" do not match and keep the plural.
        const QString de = QStringLiteral(" há 1 ") + plural;
        const qsizetype i = frase.indexOf(de);
        if (i >= 0)
            frase.replace(i, de.size(), QStringLiteral(" há 1 ") + singular);
    }
    // Must follow the singular step, which looks for " há 1 anos". In this order one year ends as
    // "há aproximadamente 1 ano"; the other way round the search would fail and leave "1 anos".
    // The 4 passed to replace() is the length of " há " with its two spaces.
    if (u == QLatin1String("anos")) {
        const qsizetype i = frase.indexOf(QStringLiteral(" há "));
        if (i >= 0)
            frase.replace(i, 4, QStringLiteral(" há aproximadamente "));
    }
    D += sep + frase;
}

// Writes the section in the order in which it is read. The three results are cleared first because
// they are members and survive from one report to the next, and some paths do not set them again:
// a total hysterectomy leaves the volume at 0, and without the nodules box the myoma count stays
// at 0.
void TAbdomeUtero::laudoUtero(TGeradorDeLaudo &g)
{
    volumeUterino = 0.0;
    limiteUterino.clear();
    quantidadeDeMiomas = 0;
    g.subtitulo(kUtero, Chave::Frase_Subtitulo_Utero);
    // The questions come before the sentences that use the measures, so the user can go back
    // before those are written.
    perguntarPelasMedidasEsquecidas(g);
    laudoDUM(g);
    calcularVolumeUterino(g);
    fraseDasDimensoesUterinas(g);
    fraseDoMiometrio(g);
    achadoDeMiomas(g);
    achadoDeMiomatose(g);
    achadoDeHisterectomia(g);
    // Asks whether the box is enabled, not whether it is ticked. Unticked, the paragraph is still
    // written, without the thickness. Disabled, as after a hysterectomy or with "endométrio não
    // identificado", there is no endometrium to describe and the paragraph is left out.
    if (habilitado(chbCitarEspessuraEndometrial))
        paragrafoDoEndometrio(g);
    achadosDaCavidadeUterina(g);
    achadosDoColoUterino(g);
    // The uterine arteries alone (with the ovarian ones the ovaries' paragraph writes them).
    if (chbAbdomeIncluirDopplerUterino->isChecked() && !m_form.chbAbdomeIncluirDopplerOvariano->isChecked())
        paragrafoDoDopplerUterino(g);
}

void TAbdomeUtero::perguntarPelasMedidasEsquecidas(TGeradorDeLaudo &g)
{
    const QString rever = QStringLiteral("\r\n\r\nQuer rever isso agora antes de gerar o laudo?");
    // Asks only when all three measures are untouched; changing one of them is taken as a sign
    // that the user has been here. A hysterectomy disables the fields, so the question does not
    // come up then.
    if (nudUtero1->isEnabled() && nudUtero1->intocado() && nudUtero2->intocado() && nudUtero3->intocado())
        g.perguntarRevisao(QStringLiteral("Parece que você se esqueceu de fornecer as medidas do ÚTERO.") + rever);
    if (nudUteroEndometrio->isEnabled() && !chbEndometrioMalCaracterizado->isChecked() && chbCitarEspessuraEndometrial->isChecked()
        && nudUteroEndometrio->intocado())
        g.perguntarRevisao(QStringLiteral("Parece que você se esqueceu de fornecer a espessura do ENDOMÉTRIO.") + rever);
    // The enabled test on the first field stands for all three, because the partial hysterectomy
    // rule enables and disables the stump's fields as one list.
    if (chbUteroHisterectomiaParcial->isChecked() && nudCotoUterino1->isEnabled() && nudCotoUterino1->intocado() && nudCotoUterino2->intocado()
        && nudCotoUterino3->intocado())
        g.perguntarRevisao(QStringLiteral("Parece que você se esqueceu de fornecer as medidas do COTO UTERINO.") + rever);
}

// Fills the volume and the limit. For a uterus of 8 x 4 x 4 cm the product is 128, which the usual
// ellipsoid factor, pi/6, brings to about 67 cm³. The stored figure still has to go through the
// volume divisor, so a reader of volumeUterino must divide before comparing or printing.
void TAbdomeUtero::calcularVolumeUterino(TGeradorDeLaudo &g)
{
    using AritmeticaClinica::kFatorElipsoide9Casas;
    using AritmeticaClinica::volumeDoElipsoide;
    // The stump's measures after a partial hysterectomy; after a total one the report has no
    // uterine volume, and the uterus' measures, disabled, are not read.
    if (chbUteroHisterectomiaParcial->isChecked())
        volumeUterino = volumeDoElipsoide(g.numero(nudCotoUterino1), g.numero(nudCotoUterino2), g.numero(nudCotoUterino3), kFatorElipsoide9Casas);
    else if (!chbUteroHisterectomiaTotal->isChecked())
        volumeUterino = volumeDoElipsoide(g.numero(nudUtero1), g.numero(nudUtero2), g.numero(nudUtero3), kFatorElipsoide9Casas);
    // The limit by age, and in the fertile age by parity when it is used.
    if (rbUteroIdadeFertil->isChecked()) {
        // Starts from the limit for the fertile age, which stays in force when parity is not used
        // or its text matches none of the cases. The texts compared below have to be the same as
        // the entries of the cbUteroGesta list.
        QString limiteDaIdade = VolMaxUteroIdadeFertil;
        if (rbUteroUsarGesta->isChecked()) {
            const QString gesta = cbUteroGesta->currentText();
            if (gesta == QLatin1String("0"))
                limiteDaIdade = VolMaxUteroGesta0;
            else if (gesta == QLatin1String("1-2"))
                limiteDaIdade = VolMaxUteroGesta1_2;
            else if (gesta == QLatin1String("3"))
                limiteDaIdade = VolMaxUteroGesta3;
            else if (gesta == QLatin1String("4>"))
                limiteDaIdade = VolMaxUteroGesta4;
        }
        // The setting holds a whole number, so "70" becomes "70,0", ready to print. The trim keeps
        // a stray space from landing between the number and the comma.
        limiteUterino = limiteDaIdade.trimmed() + QStringLiteral(",0");
    } else {
        limiteUterino = VolMaxUteroMenopausa.trimmed() + QStringLiteral(",0");
    }
}

void TAbdomeUtero::fraseDasDimensoesUterinas(TGeradorDeLaudo &g)
{
    const double volume = volumeUterino / Indice_de_Divisao_mm_ou_cm_para_volumes;
    // A volume equal to the limit counts as normal; conclusaoUtero() uses the strict opposite, so
    // the sentence and the conclusion cannot disagree. The leading space and the final comma are
    // part of the text because it is dropped into the middle of the configured sentence.
    const QString tamanho = volume <= limite(limiteUterino) ? QStringLiteral(" normais,") : QStringLiteral(" aumentadas,");
    // With either hysterectomy there is no whole uterus to measure. The stump gets its measures
    // and volume in achadoDeHisterectomia().
    if (chbUteroHisterectomiaParcial->isChecked() || chbUteroHisterectomiaTotal->isChecked())
        return;
    const bool paridade = rbUteroIdadeFertil->isChecked() && rbUteroUsarGesta->isChecked();
    QString &U = g.slot(kUtero);
    // The full stop of the configured sentence is taken off so that the normal value can follow it
    // in brackets, and it is put back at the end. With the setting on and parity in use, the end
    // reads "(normal até 70,0 cm³ para a paridade)."
    U += g.separador()
        + Remove_Ponto_do_Final(Preenche_Frase(g.frase(Chave::Frase_Utero_Medidas_e_Posicao), g.texto(cbUteroPosicao), tamanho, g.cm(nudUtero1),
                                               g.cm(nudUtero2), g.cm(nudUtero3), TGeradorDeLaudo::umaCasa(volume)));
    if (ligada(CitarValoresNormaisUtero))
        U += QStringLiteral(" (normal até ") + limiteUterino + QStringLiteral(" cm³") + (paridade ? QStringLiteral(" para a paridade") : QString())
            + QLatin1Char(')');
    U += QLatin1Char('.');
}

void TAbdomeUtero::fraseDoMiometrio(TGeradorDeLaudo &g)
{
    QString &U = g.slot(kUtero);
    // The homogeneous sentence is also the default: it is written when the uterus is marked
    // normal, and when none of the myometrial findings or hysterectomies is ticked. A new
    // myometrial finding must be added to this list, or the report would call the same myometrium
    // homogeneous.
    if (chbUteroNormal->isChecked()
        || !(chbUteroHeterogeneo->isChecked() || chbUteroMultiplosNodulos->isChecked() || chbUteroNodulos->isChecked()
             || chbUteroHisterectomiaTotal->isChecked() || chbUteroHisterectomiaParcial->isChecked()))
        U += QLatin1Char(' ') + g.frase(Chave::Frase_Utero_Homogeneo);
    if (chbUteroHeterogeneo->isChecked())
        U += QLatin1Char(' ') + g.frase(Chave::Frase_Utero_Heterogeneo_Sem_Nodulos);
}

void TAbdomeUtero::achadoDeMiomas(TGeradorDeLaudo &g)
{
    if (!chbUteroNodulos->isChecked())
        return;
    QString &U = g.slot(kUtero);
    // The numbers index the row arrays and so count from 0: with the first and third rows ticked
    // the list holds 0 and 2.
    const QList<int> linhas = TFormAbdome::linhasMarcadas(chbCitarMioma);
    // Kept for the conclusion, which chooses between the wording for one myoma and the one for
    // several.
    quantidadeDeMiomas = int(linhas.size());
    if (linhas.isEmpty())
        g.pararComMensagem(QStringLiteral("Você assinalou a opção \"NÓDULO(S) MIOMETRIAL(IS)\" mas não marcou nenhum nódulo. Por favor corrija "
                                          "suas opções."));
    if (linhas.size() == 1) {
        const int i = linhas.first();
        U += QLatin1Char(' ') + g.frase(Chave::Frase_Utero_Mioma_Unico) + QLatin1Char(' ') + g.texto(cbMiomaLocal[i]) + QStringLiteral(", ")
            + g.texto(cbMiomaTipo[i]) + QStringLiteral(", medindo ") + medidasDoMioma(g, nudMiomaA[i], nudMiomaB[i]) + QStringLiteral(" cm.");
    } else {
        U += QLatin1Char(' ') + Preenche_Frase(g.frase(Chave::Frase_Utero_Mioma_Multiplo), NumeroPorExtenso(int(linhas.size())));
        // Several myomas are written in one of two ways: as a list with one line each, or as a
        // running sentence that groups them.
        if (DescreverMiomasComoLista == QLatin1String("true")) {
            // The colon opens the list. Each item begins with the RTF paragraph mark and closes
            // with its own full stop, so nothing is added after the loop.
            U += QLatin1Char(':');
            for (int i : linhas)
                U += QStringLiteral("\\par - parede ") + g.texto(cbMiomaLocal[i]) + QStringLiteral(", ") + g.texto(cbMiomaTipo[i])
                    + QStringLiteral(", medindo ") + medidasDoMioma(g, nudMiomaA[i], nudMiomaB[i]) + QStringLiteral(" cm.");
        } else {
            // Two parallel texts, with "&" in front of each item. A row adds one piece to both,
            // for example "&intramural com ..." here and "&na parede fúndica" there, so the first
            // description belongs to the first place and so on. Skipping a row in only one of them
            // would shift all the later pairs.
            QString descricoes, locais;
            for (int i : linhas) {
                descricoes += QLatin1Char('&') + g.texto(cbMiomaTipo[i]) + QStringLiteral(" com ") + medidasDoMioma(g, nudMiomaA[i], nudMiomaB[i])
                    + QStringLiteral(" cm");
                locais += QStringLiteral("&na parede ") + g.texto(cbMiomaLocal[i]);
            }
            U += GerenciaLesoesFocaisSimilares(descricoes, locais) + QLatin1Char('.');
        }
    }
}

void TAbdomeUtero::achadoDeMiomatose(TGeradorDeLaudo &g)
{
    // Does not touch quantidadeDeMiomas, because only the largest nodule is described and their
    // number is unknown. The conclusion therefore tests this box directly.
    if (chbUteroMultiplosNodulos->isChecked())
        g.slot(kUtero) += QLatin1Char(' ') + g.frase(Chave::Frase_Utero_Miomatose) + QStringLiteral(" na parede ") + g.texto(cbUteroMiomatoseLocal)
            + QStringLiteral(", ") + g.texto(cbUteroMiomatoseTipo) + QStringLiteral(", medindo ")
            + medidasDoMioma(g, nudUteroMiomatose1, nudUteroMiomatose2) + QStringLiteral(" cm.");
}

void TAbdomeUtero::achadoDeHisterectomia(TGeradorDeLaudo &g)
{
    const QString sep = g.separador();
    QString &U = g.slot(kUtero);
    // volumeUterino holds the stump's volume here, since calcularVolumeUterino() reads the stump's
    // fields when this box is ticked. It is reported without being held against a limit.
    if (chbUteroHisterectomiaParcial->isChecked())
        U += sep + g.frase(Chave::Frase_Utero_Histerectomia_Parcial) + QLatin1Char(' ') + g.cm(nudCotoUterino1) + QStringLiteral(" x ")
            + g.cm(nudCotoUterino2) + QStringLiteral(" x ") + g.cm(nudCotoUterino3) + QStringLiteral(" cm, com volume de ")
            + TGeradorDeLaudo::umaCasa(volumeUterino / Indice_de_Divisao_mm_ou_cm_para_volumes) + QStringLiteral(" cm³. ");
    if (chbUteroHisterectomiaTotal->isChecked())
        U += sep + g.frase(Chave::Frase_Utero_Histerectomia_Total);
}

void TAbdomeUtero::paragrafoDoEndometrio(TGeradorDeLaudo &g)
{
    const QString sep = g.separador();
    QString &U = g.slot(kUtero);
    const bool citada = chbCitarEspessuraEndometrial->isChecked();
    // With the setting on, the thickness is brought to centimetres and always shows two decimals,
    // so 0.45 cm is not rounded to one. The sentences supply the unit where their text is written
    // here.
    const QString T = EndometrioUsarMedidasSubmilimetricas == QLatin1String("true")
        ? FormatFloat(QStringLiteral("#,##0.00"), g.numero(nudUteroEndometrio) / Indice_de_Divisao_mm_ou_cm)
        : g.cm(nudUteroEndometrio);
    const bool polipo = chbUteroPolipo->isChecked();
    const bool heterogeneo = chbEndometrioHeterogeneo->isChecked();
    // Built once, because the polyp can close either the heterogeneous sentence or the one for a
    // polyp alone.
    const QString polipoTexto = g.frase(Chave::Frase_Utero_Polipo_Endometrial) + QStringLiteral(" no segmento ") + g.texto(cbUteroPolipo)
        + QStringLiteral(", medindo ") + g.cm(nudUteroPolipo) + QStringLiteral(" x ") + g.cm(nudUteroPolipob) + QStringLiteral(" cm.");
    // The aspect chosen in the list is cited only in this case. When the endometrium is
    // heterogeneous or has a polyp, the list is ignored and the branches below choose the wording.
    if (!polipo && !heterogeneo) {
        const QString aspecto = g.texto(cbPadraoEndometrial);
        // The comparison uses the text of the list itself, which has to stay equal to the first
        // entry of kAspectosDoEndometrio.
        if (cbPadraoEndometrial->currentText() == QStringLiteral("não citar o aspecto")) {
            U += sep + (citada ? Preenche_Frase(g.frase(Chave::Frase_Endometrio_Normal), T) : g.frase(Chave::Frase_Endometrio_Normal_Sem_Medida));
        } else {
            // The aspects that belong to a menstrual cycle, spelled exactly as in the list of the
            // form. Plain "trilaminar" is not among them and raises no question.
            static const QStringList ciclicos = {QStringLiteral("proliferativo"), QStringLiteral("trilaminar (periovulatório)"),
                                                 QStringLiteral("hiperecogênico (secretor)"), QStringLiteral("periovulatório"),
                                                 QStringLiteral("secretor")};
            // This is a question and not a stop: if the user chooses to go on, the aspect is
            // written as selected.
            if (rbUteroMenopausada->isChecked() && ciclicos.contains(cbPadraoEndometrial->currentText()))
                g.perguntarRevisao(QStringLiteral("Você selecionou endométrio de aspecto proliferativo, periovulatório ou secretor,mas também "
                                                  "assinalou a opção \"menopausa\".\r\nDeseja rever essas seleções agora antes de gerar o laudo?"));
            U += sep
                + (citada ? Preenche_Frase(g.frase(Chave::Frase_Endometrio_Normal_com_Descricao_da_Ecogenicidade), aspecto, T)
                          : Preenche_Frase(g.frase(Chave::Frase_Endometrio_Normal_com_Descricao_da_Ecogenicidade_sem_Medida), aspecto));
        }
    }
    if (heterogeneo) {
        U += sep
            + (citada ? QStringLiteral("Endométrio com espessura de ") + T + QStringLiteral(" cm, de aspecto heterogêneo")
                      : QStringLiteral("Endométrio de aspecto heterogêneo"));
        // The cystic areas are a detail of the heterogeneous endometrium and are looked at only
        // inside this branch, so a tick left on that box has no effect on the other sentences.
        if (chbEndometrioComAreasCisticas->isChecked())
            U += QStringLiteral(", apresentando pequenas imagens císticas anecogênicas de permeio");
        U += QStringLiteral(". ");
        if (polipo)
            U += QLatin1Char(' ') + polipoTexto;
    } else if (polipo) {
        // A polyp alone. If the thickness is not cited, the sentence says it is normal, so leaving
        // the box unticked makes a statement of its own here.
        U += sep
            + (citada ? QStringLiteral("Endométrio com espessura de ") + T + QStringLiteral(" cm. ")
                      : QStringLiteral("Endométrio com espessura normal. "))
            + polipoTexto;
    }
}

void TAbdomeUtero::achadosDaCavidadeUterina(TGeradorDeLaudo &g)
{
    const QString sep = g.separador();
    QString &U = g.slot(kUtero);
    // This box disables the thickness box, so paragrafoDoEndometrio() has been skipped and this
    // sentence stands in its place.
    if (chbEndometrioMalCaracterizado->isChecked())
        U += sep + QStringLiteral("Endométrio mal caracterizado, com avaliação impossibilitada.");
    if (chbEndometrioComLaminaLiquida->isChecked())
        U += g.frase(Chave::Frase_Utero_Colecao_Liquida_Intrauterina);
    if (chbUteroDIU_Sem_Medidas->isChecked())
        U += sep + g.frase(Chave::Frase_Utero_DIU_Bem_Posicionado);
    if (chbUteroDIU->isChecked()) {
        // The first field is the distance to the fundus of the cavity and the second the distance
        // to the serosa, and the sentence gives them in the reverse order. With 0.2 and 1.0 it
        // speaks of 1.0 cm to the serosa and 0.2 cm of free mucosa. A zero in the first field
        // changes the ending to "sem mucosa livre" instead of printing a zero measure.
        if (g.numero(nudUteroDiu1) != 0.0)
            U += sep + QStringLiteral("D.I.U. na cavidade uterina, distando ") + g.cm(nudUteroDiu2) + QStringLiteral(" cm da serosa fúndica e com ")
                + g.cm(nudUteroDiu1) + QStringLiteral(" cm de mucosa livre.");
        else
            U += sep + QStringLiteral("D.I.U. na cavidade uterina, distando ") + g.cm(nudUteroDiu2)
                + QStringLiteral(" cm da serosa fúndica, sem mucosa livre.");
    }
}

void TAbdomeUtero::achadosDoColoUterino(TGeradorDeLaudo &g)
{
    const QString sep = g.separador();
    QString &U = g.slot(kUtero);
    // The findings of the cervix depend on their own boxes alone. A partial hysterectomy leaves
    // them available, and the rule of the total one unticks them.
    if (chbUteroPolipoEndocervical->isChecked())
        U += sep
            + Preenche_Frase(g.frase(Chave::Frase_Utero_Polipo_Endocervical), g.cm(edtUteroPolipoEndocervical1), g.cm(edtUteroPolipoEndocervical2));
    if (chbCervicite->isChecked())
        U += sep + g.frase(Chave::Frase_Utero_Cervicite);
    // cbUteroCistosRetencao1 is a combo box, but cbUteroCistosRetencao2 is a numeric field in
    // spite of its prefix, so the first is read as text and the second as a measure.
    if (chbUteroCistosRetencao->isChecked())
        U += sep + g.frase(Chave::Frase_Utero_Cistos_de_Retencao) + QLatin1Char(' ') + g.texto(cbUteroCistosRetencao1)
            + QStringLiteral(", medindo até ") + g.cm(cbUteroCistosRetencao2) + QStringLiteral(" cm.");
}

void TAbdomeUtero::paragrafoDoDopplerUterino(TGeradorDeLaudo &g)
{
    QString &U = g.slot(kUtero);
    U += g.separador() + QLatin1Char(' ') + g.frase(Chave::Frase_Doppler_das_Arterias_Uterinas);
    const QString linhas = linhasDasArteriasUterinas(g, true);
    // The table is closed only if it has rows. With no index cited, the opening sentence stands
    // alone, and a closing without rows would leave stray table marks in the RTF.
    if (!linhas.isEmpty())
        U += linhas + Finaliza_Tabela_em_RTF(QStringLiteral("276"));
}

QString TAbdomeUtero::linhasDasArteriasUterinas(TGeradorDeLaudo &g, bool primeiraLinha) const
{
    // The right-hand boxes answer for both arteries, because the rules of the form keep each pair
    // equal. If the pairs were ever separated, the left boxes would have to be read here as well.
    const bool ir = chbCitarIRArtUterinaD->isChecked(), ip = chbCitarIPArtUterinaD->isChecked();
    // Only the right artery can be the first line of the table, and only when the caller says so;
    // the left one always follows it.
    return TFormAbdome::linhaDeIndicesDaArteria(g, QStringLiteral("- art. uterina direita:"), nudArtUterinaDirIR, nudIPArtUterinaD, ir, ip,
                                                primeiraLinha)
        + TFormAbdome::linhaDeIndicesDaArteria(g, QStringLiteral("- art. uterina esquerda:"), nudArtUterinaEsqIR, nudIPArtUterinaE, ir, ip, false);
}

void TAbdomeUtero::conclusaoUtero(TGeradorDeLaudo &g)
{
    const bool parcial = chbUteroHisterectomiaParcial->isChecked(), total = chbUteroHisterectomiaTotal->isChecked();
    // An enlarged uterus is a conclusion of its own only when nothing else ticked accounts for the
    // size. With a limit of 70,0, a volume of exactly 70 adds nothing and a larger one adds the
    // item. The partial hysterectomy is excluded also because the volume is then that of the
    // stump.
    if (!(chbUteroHeterogeneo->isChecked() || chbUteroMultiplosNodulos->isChecked() || chbUteroNodulos->isChecked() || parcial || total)
        && volumeUterino / Indice_de_Divisao_mm_ou_cm_para_volumes > limite(limiteUterino))
        g.conclusao(kUtero, TGeradorDeLaudo::comPonto(ConclusaoPreferidaAumentoUterinoHomogeneo), QStringLiteral("aumento_uterino_homogeneo"));
    if (chbUteroHeterogeneo->isChecked())
        g.conclusao(kUtero, TGeradorDeLaudo::comPonto(ConclusaoPreferidaMiometrioHeterogeneo), QStringLiteral("miometrio_heterogeneo"));
    // The count comes from achadoDeMiomas(): 1 takes the singular wording and 2 or more the plural
    // one below.
    if (chbUteroNodulos->isChecked() && quantidadeDeMiomas == 1)
        g.conclusao(kUtero, TGeradorDeLaudo::comPonto(ConclusaoPreferidaMiomaUnico), QStringLiteral("mioma"));
    if (chbUteroNodulos->isChecked() && quantidadeDeMiomas > 1)
        g.conclusao(kUtero, TGeradorDeLaudo::comPonto(ConclusaoPreferidaVariosMiomas), QStringLiteral("mioma"));
    // Uses the plural wording without a count, since this box already says there are several. Its
    // rule and that of chbUteroNodulos untick each other, so the item is not written twice.
    if (chbUteroMultiplosNodulos->isChecked())
        g.conclusao(kUtero, TGeradorDeLaudo::comPonto(ConclusaoPreferidaVariosMiomas), QStringLiteral("mioma"));
    if (parcial || total)
        g.conclusao(kUtero, TGeradorDeLaudo::comPonto(ConclusaoPreferidaParaHisterectomia), QStringLiteral("histerectomia"));
    // The same test that decides whether laudoUtero() writes the endometrium paragraph, so the
    // polyp and the heterogeneous endometrium are concluded only if they were described.
    const bool endometrio = habilitado(chbCitarEspessuraEndometrial);
    if (endometrio && chbUteroPolipo->isChecked())
        g.conclusao(kUtero, QStringLiteral("Provável pólipo endometrial."), QStringLiteral("polipo_endometrial"));
    if (endometrio && chbEndometrioHeterogeneo->isChecked())
        g.conclusao(kUtero,
                    chbEndometrioComAreasCisticas->isChecked() ? QStringLiteral("Endométrio heterogêneo com imagens císticas.")
                                                               : QStringLiteral("Endométrio de aspecto heterogêneo."),
                    QStringLiteral("endometrio_heterogeneo"));
    if (endometrio && chbEndometrioComLaminaLiquida->isChecked())
        g.conclusao(kUtero, TGeradorDeLaudo::comPonto(ConclusaoPreferidaColecaoLiquidaIntraUterina));
    if (chbUteroPolipoEndocervical->isChecked())
        g.conclusao(kUtero, QStringLiteral("Imagem compatível com pólipo endocervical."), QStringLiteral("polipo_endocervical"));
    if (chbCervicite->isChecked())
        g.conclusao(kUtero, QStringLiteral("Sinais compatíveis com processo inflamatório endocervical (cervicite)."), QStringLiteral("cervicite"));
    if (chbUteroCistosRetencao->isChecked())
        g.conclusao(kUtero, QStringLiteral("Cistos de retenção no colo uterino."), QStringLiteral("cisto_de_naboth"));
    // The two D.I.U. boxes untick each other, so at most one of these last items is written.
    if (chbUteroDIU_Sem_Medidas->isChecked())
        g.conclusao(kUtero, QStringLiteral("D.I.U. normoposicionado."), QStringLiteral("diu"), false);
    if (chbUteroDIU->isChecked())
        g.conclusao(kUtero, QStringLiteral("D.I.U. na cavidade uterina."), QStringLiteral("diu"), false);
}
