// The bowel-loop, bladder and prostate part of the abdomen report: appendicitis and
// diverticulitis, the bladder and the free ureteral meatuses, the pre-void volume, the prostate
// with its measures and volume or weight, the seminal vesicles, the biopsy and the post-void
// residue; and their conclusion items.

#include "Form_Abdome_AlcasBexigaProstata.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigAbdome_Secao.h"
#include "Form_Abdome.h"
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

const QString kAlcas = QStringLiteral("alças_intestinais");
const QString kBexiga = QStringLiteral("bexiga");
// The pre-void volume and the residue are filed under this key as well, although they measure the
// bladder, because their controls sit in the prostate section.
const QString kProstata = QStringLiteral("próstata");

// A limit setting as a whole number (the section reader gives its default for any other text).
int limite(const QString &valor)
{
    // toInt gives 0 for text that is not a whole number, such as "20,5". With a limit of 0 any
    // positive prostate volume would count as enlarged, so this relies on the settings holding
    // whole numbers.
    return valor.trimmed().toInt();
}

} // namespace

// ---- Bowel loops ----------------------------------------------------------------------------------------

void TAbdomeAlcasBexigaProstata::laudoAlcasIntestinais(TGeradorDeLaudo &g)
{
    // The leading space lets this text follow directly on the word before its placeholder. When no
    // collection is ticked, the placeholder receives an empty string instead.
    const QString colecao = QStringLiteral(" e acompanhada de pequena coleção líquida");
    // One subtitle serves both findings, and with neither ticked the section writes nothing at
    // all.
    if (chbDiverticulite->isChecked() || chbApendicite->isChecked())
        g.subtitulo(kAlcas, Chave::Frase_Subtitulo_Alcas_Intestinais);
    if (chbApendicite->isChecked())
        g.novaFrase(
            kAlcas,
            Preenche_Frase(g.frase(Chave::Frase_Apendicite), g.cm(nudCalibreApendice), chbApendiciteColecao->isChecked() ? colecao : QString()));
    if (chbDiverticulite->isChecked())
        g.novaFrase(kAlcas,
                    Preenche_Frase(g.frase(Chave::Frase_Diverticulite), g.texto(cbDiverticuliteLocal),
                                   chbDiverticuliteColecao->isChecked() ? colecao : QString()));
}

// Appendicitis and diverticulitis are tested separately, so both can appear. A ticked collection
// changes only the paragraph, not the conclusion.
void TAbdomeAlcasBexigaProstata::conclusaoAlcasIntestinais(TGeradorDeLaudo &g)
{
    if (chbApendicite->isChecked())
        g.conclusao(kAlcas, TGeradorDeLaudo::comPontoEEspaco(ConclusaoPreferidaApendicite), QStringLiteral("apendicite"));
    if (chbDiverticulite->isChecked())
        g.conclusao(kAlcas, TGeradorDeLaudo::comPontoEEspaco(ConclusaoPreferidaDiverticulite), QStringLiteral("diverticulite"));
}

// ---- Bladder --------------------------------------------------------------------------------------------

void TAbdomeAlcasBexigaProstata::laudoBexiga(TGeradorDeLaudo &g)
{
    // Leaving the bladder out also drops the sentence about the ureteral meatuses, which is
    // written as a continuation of the bladder's.
    if (chbNaoCitarBexiga->isChecked())
        return;
    g.subtitulo(kBexiga, Chave::Frase_Subtitulo_Bexiga);
    if (rbBexigaNormal->isChecked())
        g.novaFrase(kBexiga, g.frase(Chave::Frase_Bexiga_Normal));
    if (rbBexigaTrabeculada->isChecked())
        g.novaFrase(kBexiga, g.frase(Chave::Frase_Bexiga_de_Esforco) + QLatin1Char(' '));
    if (rbBexigaVazia->isChecked())
        g.novaFrase(kBexiga, g.frase(Chave::Frase_Bexiga_com_Replecao_Parcial) + QLatin1Char(' '));
    // Urinary-tract exams tell the meatuses free, unless a calculus sits at the end of the ureter.
    static const QStringList urinarios = {QStringLiteral("US de Aparelho Urinário e Pelve Masculina"), QStringLiteral("US de Aparelho Urinário"),
                                          QStringLiteral("US de Aparelho Urinário e Pelve Feminina"),
                                          QStringLiteral("US de Aparelho Urinário e Pelve Feminina Transvaginal")};
    // These two controls are not members of this class, so they are looked up on the form by
    // object name. Renaming either one where it is built breaks this lookup.
    const auto *calculo = m_form.controle<QCheckBox>(QStringLiteral("chbRinsCalculoUreteral"));
    const QString nivel = g.texto(m_form.controle<QComboBox>(QStringLiteral("cbRinsCalculoUreteral1")));
    // The level is compared with the exact wording of the list items. If an item is reworded
    // there, the comparison no longer matches and the meatuses are reported free despite the
    // calculus.
    const bool calculoNoFimDoUreter =
        calculo->isChecked() && (nivel == QStringLiteral("no terço distal do ureter") || nivel == QLatin1String("no meato ureteral"));
    if (urinarios.contains(m_form.cbUsAbdomeSubtipo->currentText()) && !calculoNoFimDoUreter)
        g.continuarFrase(kBexiga, g.frase(Chave::Frase_Meatos_Ureterais_Livres));
}

// Only a trabeculated wall reaches the conclusion; a normal bladder or insufficient filling stays
// in the paragraph.
void TAbdomeAlcasBexigaProstata::conclusaoBexiga(TGeradorDeLaudo &g)
{
    if (!chbNaoCitarBexiga->isChecked() && rbBexigaTrabeculada->isChecked())
        g.conclusao(kBexiga, QStringLiteral("Bexiga com trabeculações."), QStringLiteral("bexiga_de_esforco"));
}

// ---- Prostate and bladder volumes ------------------------------------------------------------------------

void TAbdomeAlcasBexigaProstata::laudoProstata(TGeradorDeLaudo &g)
{
    // Cleared before anything else, because several paths below leave early. Without this, a
    // report with no prostate measures would still hold the volume of the report generated before
    // it.
    volumeDaProstata = 0.0;
    const QString sep = g.separador();
    // The pre-void volume comes first, ahead of the prostate subtitle, and is written even when
    // the prostate itself is left out.
    if (!chbNaoIncluirVolumePreMiccional->isChecked()) {
        // Zero is refused here, whereas for the residue below it is a valid answer meaning that
        // none was left.
        if (g.numero(nudVolPreMiccional) == 0.0)
            g.pararComMensagem(QStringLiteral("O volume vesical pré miccional não pode ser zero.\n\rPor favor informe um volume ou marque a opção "
                                              "\"Não citar\""));
        // The final full stop of the phrase is taken off so that the unit can follow the number: a
        // phrase ending in "250." becomes "250 cm³.".
        g.novaFrase(kProstata,
                    Remove_Ponto_do_Final(Preenche_Frase(g.frase(Chave::Frase_Prostata_Volume_Pre_Miccional), g.texto(nudVolPreMiccional)))
                        + QStringLiteral(" cm³."));
    }
    // Held in a lambda because the method ends in three places (prostate left out, radical
    // prostatectomy, full description) and the residue has to be the last sentence in each.
    const auto residuo = [&] {
        if (chbNaoIncluirResiduo->isChecked())
            return;
        // Only the first rung that holds: a limit above 80 ml never gives two sentences.
        const double r = g.numero(nudVolResiduo);
        const QString texto = g.texto(nudVolResiduo);
        const int m = limite(VolMaxResiduo);
        QString frase;
        // With a limit of 30, a residue of 25 is "desprezível", 60 is "pequeno", 150 is still
        // "moderado", 151 is "acentuado" and 301 is "muito acentuado". With a limit of 100, a
        // residue of 90 stops at "desprezível" and never reaches the 80 ml step. The first two
        // sentences give no number.
        if (r == 0.0)
            frase = QStringLiteral("Resíduo vesical pós-miccional ausente. ");
        else if (r <= m)
            frase = QStringLiteral("Resíduo vesical pós-miccional desprezível. ");
        else if (r <= 80)
            frase = QStringLiteral("Resíduo vesical pós-miccional pequeno (") + texto + QStringLiteral(" ml).");
        else if (r <= 150)
            frase = QStringLiteral("Resíduo vesical pós-miccional moderado (") + texto + QStringLiteral(" ml).");
        else if (r <= 300)
            frase = QStringLiteral("Resíduo vesical pós-miccional acentuado (") + texto + QStringLiteral(" ml).");
        else
            frase = QStringLiteral("Resíduo vesical pós-miccional muito acentuado (") + texto + QStringLiteral(" ml).");
        g.novaFrase(kProstata, frase);
    };
    // The residue depends on its own box, so it can still be cited when the prostate is not.
    if (chbNaoIncluirProstata->isChecked()) {
        residuo();
        return;
    }
    g.subtitulo(kProstata, Chave::Frase_Subtitulo_Prostata);
    // After a radical prostatectomy there is no gland to measure: the contours, measures, seminal
    // vesicles and biopsy are all skipped, and volumeDaProstata stays at zero.
    if (chbProstatectomiaRadical->isChecked()) {
        g.novaFrase(kProstata, g.frase(Chave::Frase_Prostata_Prostatectomia_radical));
        residuo();
        return;
    }
    // The question comes up only when none of the three measures was touched; changing a single
    // one is enough to skip it. Without it, the 4.0 cm defaults could go into the report as if
    // they had been measured.
    if (nudProstata1->isEnabled() && nudProstata1->intocado() && nudProstata2->intocado() && nudProstata3->intocado())
        g.perguntarRevisao(QStringLiteral("Parece que você se esqueceu de fornecer as medidas da PRÓSTATA.\r\n\r\nQuer rever isso agora antes de "
                                          "gerar o laudo?"));
    // Stored in the member rather than a local because the conclusion, which runs later, compares
    // it with the limit.
    volumeDaProstata = TFormAbdome::volumeElipsoide(g, nudProstata1, nudProstata2, nudProstata3);

    const QString contornos = g.texto(cbProstataContornos);
    const QString rtu = g.frase(Chave::Frase_Prostata_com_Sinais_de_Resseccao_Transuretral);
    if (chbProstataTransretal->isChecked()) {
        g.novaFrase(kProstata, Preenche_Frase(g.frase(Chave::Frase_Prostata_Transretal_Contornos_e_Glandula_Interna_Normais), contornos));
        if (chbSinaisDeRTU->isChecked())
            g.anexar(kProstata, rtu);
        // The placeholders take echogenicity, location and then the three measures, while the form
        // shows the measures before the location. Only this transrectal branch speaks of the
        // peripheral zone, with or without a nodule.
        if (chbNoduloNaProstata->isChecked())
            g.novaFrase(kProstata,
                        Preenche_Frase(g.frase(Chave::Frase_Prostata_Transretal_Zona_Periferica_com_Nodulo), g.texto(cbNoduloNaProstataEcogenicidade),
                                       g.texto(cbNoduloNaProstataLocal), g.cm(nudNoduloNaProstata1), g.cm(nudNoduloNaProstata2),
                                       g.cm(nudNoduloNaProstata3)));
        else
            g.novaFrase(kProstata, g.frase(Chave::Frase_Prostata_Transretal_Zona_Periferica_sem_Nodulos));
    } else {
        g.novaFrase(kProstata, Preenche_Frase(g.frase(Chave::Frase_Prostata_Default), contornos) + QLatin1Char(' '));
        if (chbSinaisDeRTU->isChecked())
            g.anexar(kProstata, rtu);
    }
    if (chbCitarProtrusaoProstaticaIntravesical->isChecked()) {
        // The grade is taken from the calculated figure, not from the caption of the box.
        if (chbCitarGrauPPI->isChecked())
            g.novaFrase(kProstata,
                        Preenche_Frase(g.frase(Chave::Frase_Prostata_Protrusao_Intravesical_com_Grau), g.cm(nudProtrusaoProstaticaIV),
                                       g.texto(*grauCalculado)));
        else
            g.novaFrase(kProstata, Preenche_Frase(g.frase(Chave::Frase_Prostata_Protrusao_Intravesical), g.cm(nudProtrusaoProstaticaIV)));
    }
    // Any setting other than exactly "cm3" selects weight. Only the wording and the unit change,
    // not the number: 33.5 is written as "33,5 cm³" or as "33,5 g".
    const bool emVolume = UnidadeMedidaDaProstata == QLatin1String("cm3");
    QString medidas = QStringLiteral("Medidas: ") + g.cm(nudProstata1) + QStringLiteral(" x ") + g.cm(nudProstata2) + QStringLiteral(" x ")
        + g.cm(nudProstata3) + (emVolume ? QStringLiteral(" cm. Volume estimado em ") : QStringLiteral(" cm. Peso estimado em "))
        + TGeradorDeLaudo::umaCasa(volumeDaProstata) + (emVolume ? QStringLiteral(" cm³") : QStringLiteral(" g"));
    // The limit is a whole number, so ",0" is added to match the one decimal of the volume: 30 is
    // written as "30,0".
    if (ligada(CitarValoresNormaisProstata))
        medidas += QStringLiteral(" (normal até ") + QString::number(limite(VolMaxProstata))
            + (emVolume ? QStringLiteral(",0 cm³)") : QStringLiteral(",0 g)"));
    g.novaFrase(kProstata, medidas + QLatin1Char('.'));
    g.novaFrase(kProstata, g.frase(Chave::Frase_Vesiculas_Seminais_Padrao) + QLatin1Char(' '));
    // Both boxes are tested because unticking the transrectal exam disables the biopsy box without
    // listing it among those to untick, so it may still hold a tick.
    if (chbProstataTransretal->isChecked() && chbProstataBiopsia->isChecked())
        g.novaFrase(kProstata, Preenche_Frase(g.frase(Chave::Frase_Prostata_Transretal_com_Biopsia), g.texto(cbProstataBiopsiaNumeroDeFragmentos)));
    residuo();
}

// Must run after laudoProstata in the same generation, as it reads the volume computed there
// instead of the measures.
void TAbdomeAlcasBexigaProstata::conclusaoProstata(TGeradorDeLaudo &g)
{
    if (chbProstatectomiaRadical->isChecked()) {
        g.conclusao(kProstata, QStringLiteral("Prostatectomia."), QStringLiteral("prostatectomia"));
        return;
    }
    if (chbNaoIncluirProstata->isChecked())
        return;
    const bool emVolume = UnidadeMedidaDaProstata == QLatin1String("cm3");
    const QString frase = (emVolume ? QStringLiteral("Próstata com volume estimado em ") : QStringLiteral("Próstata com peso estimado em "))
        + TGeradorDeLaudo::umaCasa(volumeDaProstata) + (emVolume ? QStringLiteral(" cm³.") : QStringLiteral(" g."));
    // The comparison is strict: with a limit of 30, exactly 30 is normal and 30.1 is enlarged. An
    // enlarged prostate is always concluded, either as "Aumento prostático." or, if the setting
    // asks for it, as the estimated volume or weight. A normal one is concluded only in the "US da
    // Próstata" exam, and not when its setting is "false".
    if (volumeDaProstata > limite(VolMaxProstata))
        g.conclusao(kProstata, ligada(NaoUsarAumentoProstatico) ? frase : QStringLiteral("Aumento prostático."),
                    QStringLiteral("aumento_prostatico"));
    else if (m_form.cbUsAbdomeSubtipo->currentText() == QStringLiteral("US da Próstata") && ProstataNormalConcluirComVolume != QLatin1String("false"))
        g.conclusao(kProstata, frase, QString(), false);
    if (chbProstataTransretal->isChecked() && chbNoduloNaProstata->isChecked())
        g.conclusao(kProstata, QStringLiteral("Nódulo prostático na zona periférica."), QStringLiteral("nodulo_prostatico"));
    // The resection is concluded whatever the size of the prostate and by either route of
    // examination, using the text from the settings.
    if (chbSinaisDeRTU->isChecked())
        g.conclusao(kProstata, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaProstatectomiaTransuretral));
}
