// The kidney part of the abdomen report: the paragraph on the kidneys and ureters (base sentence,
// nodule, cysts, calyceal and ureteral calculi, dilatation, renal-artery Doppler with the
// renal-to-aortic ratio and the segmental arteries, measures) and its conclusion items.

#include "Form_Abdome_Rins.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigAbdome_Secao.h"
#include "Form_Abdome.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>

namespace Chave = Frases_Abdome_Pelve;

namespace {

// Key of the kidney slot: the body methods append to g.slot(kRins) and the conclusion items are
// filed under the same key, so both must keep using this one constant.
const QString kRins = QStringLiteral("rins");

// A finding's side over the rows seen so far: a row on the other side makes it bilateral.
void acompanharLado(QString &lado, const QString &rim, const QString &bilateral)
{
    // Bilateral is final. Rows left, right, left take the side from empty to " à esquerda.", then
    // to bilateral, and the third row leaves it there.
    if (lado == bilateral)
        return;
    // The side starts empty, so the first row simply sets it. The stored texts carry a leading
    // blank and a full stop because the conclusion appends them directly after its noun. They are
    // also compared literally elsewhere here, so a change of wording must be made in every place.
    if (rim == QLatin1String("rim esquerdo"))
        lado = lado == QStringLiteral(" à direita.") ? bilateral : QStringLiteral(" à esquerda.");
    if (rim == QLatin1String("rim direito"))
        lado = lado == QStringLiteral(" à esquerda.") ? bilateral : QStringLiteral(" à direita.");
}

// The rows of a cyst or calculus list, one line each: the size, the place, the kidney when the
// finding is bilateral; then the list's end.
void listaDeAchados(TGeradorDeLaudo &g, const QList<int> &linhas, TCampoNumerico *const (&medidas)[4], const QString &antesDoLocal,
                    QComboBox *const (&locais)[4], QComboBox *const (&lados)[4], bool comLado)
{
    // The slot is taken by reference, so the appends go straight into the report text that the
    // caller is also building.
    QString &slot = g.slot(kRins);
    // Each number in linhas indexes the three parallel arrays of sizes, places and kidneys. With
    // rows 0 and 2 marked, two lines are written and row 1 is never read.
    for (int i : linhas)
        slot += QStringLiteral("\\par - ") + g.cm(medidas[i]) + antesDoLocal + g.texto(locais[i])
            + (comLado ? QStringLiteral(" do ") + g.texto(lados[i]) : QString()) + QStringLiteral(". ");
    // The closing paragraph break keeps the next finding from running on from the last list item.
    slot += QStringLiteral("\\par ");
}

} // namespace

// Builds the whole kidney paragraph and, on the way, fills the counts, sides and stone flags. It
// has to run before conclusaoRins in the same generation, since that method reads those values
// instead of working them out again.
void TAbdomeRins::laudoRins(TGeradorDeLaudo &g)
{
    // Cleared at the start of each generation because the side and the flags build on what they
    // already hold. A leftover " à direita." would turn a single left cyst into a bilateral
    // finding, and a leftover flag would suppress the ureteral stone's sentence.
    quantidadeDeCistos = 0;
    ladoDosCistos.clear();
    quantidadeDeCalculos = 0;
    ladoDosCalculos.clear();
    calculoUreteralDireito = calculoUreteralEsquerdo = false;

    g.subtitulo(kRins, Chave::Frase_Subtitulo_Rins);
    fraseDoParenquimaRenal(g);
    // The sentences that follow continue the paragraph opened above.
    achadoDeNoduloRenal(g);
    achadoDeCistosRenais(g);
    achadoDeCalculosCalicinais(g);
    // The dilatation goes before the ureteral calculus: a one-sided dilatation may name the stone
    // as its cause and raise that side's flag, which achadoDeCalculoUreteral then checks. In the
    // reverse order the stone would be described twice.
    achadoDeDilatacao(g);
    achadoDeCalculoUreteral(g);
    if (chbAbdomeIncluirDopplerRins->isChecked())
        paragrafoDoDopplerRenal(g);
    if (chbAbdomeIncluirMedidasRins->isChecked())
        medidasRenais(g);
}

// Chooses the opening sentence by three questions in turn: whether the normal box is ticked,
// whether there is nephropathy, and whether a kidney is absent. An absent kidney replaces the
// single sentence about both kidneys with a pair.
void TAbdomeRins::fraseDoParenquimaRenal(TGeradorDeLaudo &g)
{
    const QString sep = g.separador();
    QString &slot = g.slot(kRins);
    // An absent kidney gives the pair "absent" and "remaining".
    const bool semD = chbAusenciaDoRimD->isChecked(), semE = chbAusenciaDoRimE->isChecked();
    // Only meaningful when one kidney is absent: with just the left box ticked, ausente is
    // "esquerdo" and remanescente is "direito". With neither ticked the two texts are computed but
    // not used.
    const QString ausente = semD ? QStringLiteral("direito") : QStringLiteral("esquerdo");
    const QString remanescente = semD ? QStringLiteral("esquerdo") : QStringLiteral("direito");
    // Writes the absent kidney's sentence, then the remaining one's, each opened by the separator.
    // Only the second sentence varies, so its phrase key is the parameter: one for nephropathy,
    // one for a normal remaining kidney.
    const auto par = [&](QLatin1String chaveDoRemanescente) {
        slot += sep + Preenche_Frase(g.frase(Chave::Frase_Rim_Nao_Identificado), ausente) + QLatin1Char(' ');
        slot += sep + Preenche_Frase(g.frase(chaveDoRemanescente), remanescente) + QLatin1Char(' ');
    };
    const bool normais = rbRinsNormais->isChecked();
    // The normal box takes precedence: while it is ticked the nephropathy sentence is not written,
    // even if that box is ticked too.
    if (!normais && chbNefropatiaParenquimatosa->isChecked()) {
        if (semD || semE) {
            par(Chave::Frase_Rim_remanescente_Nefropatia_Parenquimatosa);
        } else {
            // The unilateral phrase takes two fillers, the affected side and the opposite kidney.
            // "do rim esquerdo" gives "direito" as the second one, and a text that matches neither
            // kidney falls back to "contralateral".
            const QString lado = g.texto(cbNefropatiaParenquimatosaLado);
            if (lado == QLatin1String("bilateral"))
                slot += sep + g.frase(Chave::Frase_Rins_Nefropatia_Parenquimatosa_Bilateral) + QLatin1Char(' ');
            else
                slot += sep
                    + Preenche_Frase(g.frase(Chave::Frase_Rins_Nefropatia_Parenquimatosa_Unilateral), lado,
                                     lado == QLatin1String("do rim esquerdo")      ? QStringLiteral("direito")
                                         : lado == QLatin1String("do rim direito") ? QStringLiteral("esquerdo")
                                                                                   : QStringLiteral("contralateral"));
        }
    } else if (semD || semE) {
        par(Chave::Frase_Rim_remanescente_Dimensoes_e_Parenquima_Normais);
    } else {
        slot += sep + g.frase(Chave::Frase_Rins_Dimensoes_e_Parenquima_Normais) + QLatin1Char(' ');
    }
    // Normal kidneys say at once that they hold no calculi.
    if (normais)
        slot += g.frase(Chave::Frase_Rins_Sem_Calculos_Calicinais) + QLatin1Char(' ');
}

void TAbdomeRins::achadoDeNoduloRenal(TGeradorDeLaudo &g)
{
    if (chbRinsNodulo->isChecked())
        g.slot(kRins) += QStringLiteral("Presença de um nódulo ") + g.texto(cbRinsNoduloEcogenicidade) + QStringLiteral(" de ")
            + g.texto(cbRinsNoduloContornos) + QStringLiteral(", medindo ") + g.cm(nudRinsNodulo1) + QStringLiteral(" x ") + g.cm(nudRinsNodulo2)
            + QStringLiteral(" cm localizado no ") + g.texto(cbRinsNoduloLocal) + QStringLiteral(" do ") + g.texto(cbRinsNoduloLado)
            + QLatin1Char('.');
}

void TAbdomeRins::achadoDeCistosRenais(TGeradorDeLaudo &g)
{
    QString &slot = g.slot(kRins);
    // Row indices from 0 to 3, used below to reach the size, place and kidney controls of the same
    // cyst.
    const QList<int> cistos = TFormAbdome::linhasMarcadas(chbRinsCisto);
    quantidadeDeCistos = int(cistos.size());
    // The side is gathered over all rows before any text is written, because the opening of the
    // list depends on whether the cysts lie in one kidney or in both.
    for (int i : cistos)
        acompanharLado(ladoDosCistos, g.texto(cbRinsCistoLado[i]), QStringLiteral(" bilaterais."));
    if (cistos.size() == 1) {
        const int i = cistos.first();
        slot += g.frase(Chave::Frase_Rins_Cisto_Unico) + QLatin1Char(' ') + g.cm(nudRinsCisto[i]) + QStringLiteral(" cm, visível no ")
            + g.texto(cbRinsCistoLocal[i]) + QStringLiteral(" do ") + g.texto(cbRinsCistoLado[i]) + QStringLiteral(". ");
    } else if (cistos.size() > 1) {
        const QString quantos = NumeroPorExtenso(int(cistos.size()));
        const QString frase = g.frase(Chave::Frase_Rins_Mais_de_um_Cisto);
        // Decides where the kidney is named. With cysts on both sides the opening names none and
        // each list line gets its own " do " plus kidney; on one side the opening names the kidney
        // and the lines leave it out.
        const bool bilaterais = ladoDosCistos == QStringLiteral(" bilaterais.");
        if (bilaterais)
            slot += QStringLiteral("Presença de ") + quantos + QLatin1Char(' ') + frase;
        else
            slot += (ladoDosCistos == QStringLiteral(" à direita.") ? QStringLiteral("No rim direito há ") : QStringLiteral("No rim esquerdo há "))
                + quantos + QLatin1Char(' ') + frase;
        listaDeAchados(g, cistos, nudRinsCisto, QStringLiteral(" cm, no "), cbRinsCistoLocal, cbRinsCistoLado, bilaterais);
    }
    // Independent of the numbered rows: the multiple-cysts sentence follows whatever the rows have
    // already written.
    if (chbRinsMultiplosCistos->isChecked()) {
        // Ten is not a real count. It overrides the number of rows so that the conclusion takes
        // its plural branch: with one row and this box ticked, a count of 1 would conclude a
        // single cyst. The conclusion only distinguishes 1 from more than 1.
        quantidadeDeCistos = 10;
        slot += g.frase(Chave::Frase_Rins_Multiplos_Cistos) + QLatin1Char(' ') + g.cm(nudRinsMultiplosCistos)
            + QStringLiteral(" cm, o maior localizado no ") + g.texto(cbRinsMultiplosCistos1) + QStringLiteral(" do ")
            + g.texto(cbRinsMultiplosCistos2) + QStringLiteral(". ");
    }
}

void TAbdomeRins::achadoDeCalculosCalicinais(TGeradorDeLaudo &g)
{
    QString &slot = g.slot(kRins);
    // Same scheme as the cysts, but the bilateral text is the singular " bilateral.", because it
    // ends a configured conclusion text and not the plural "Cistos renais".
    const QList<int> calculos = TFormAbdome::linhasMarcadas(chbRinsCalculo);
    quantidadeDeCalculos = int(calculos.size());
    for (int i : calculos)
        acompanharLado(ladoDosCalculos, g.texto(cbRinsCalculoLado[i]), QStringLiteral(" bilateral."));
    if (calculos.size() == 1) {
        const int i = calculos.first();
        slot += Preenche_Frase(g.frase(Chave::Frase_Rins_Calculo_Calicinal_Unico), g.cm(nudRinsCalculo[i]), g.texto(cbRinsCalculoLocal[i]),
                               g.texto(cbRinsCalculoLado[i]))
            + QLatin1Char(' ');
    } else if (calculos.size() > 1) {
        const bool bilateral = ladoDosCalculos == QStringLiteral(" bilateral.");
        // Wording for the middle of a sentence: a leading blank and no full stop, unlike the texts
        // in ladoDosCalculos. It is computed before the multiple-calculi box below can force the
        // side to bilateral.
        const QString onde = bilateral                         ? QStringLiteral(" bilaterais")
            : ladoDosCalculos == QStringLiteral(" à direita.") ? QStringLiteral(" no rim direito")
                                                               : QStringLiteral(" no rim esquerdo");
        slot += Preenche_Frase(g.frase(Chave::Frase_Rins_Mais_de_Um_Calculo_Calicinal), NumeroPorExtenso(int(calculos.size())), onde);
        listaDeAchados(g, calculos, nudRinsCalculo, QStringLiteral(" cm, no grupamento "), cbRinsCalculoLocal, cbRinsCalculoLado, bilateral);
    }
    if (chbRinsMultiplosCalculos->isChecked()) {
        slot += Preenche_Frase(g.frase(Chave::Frase_Rins_Multiplos_Calculos), g.cm(nudRinsMultiplosCalculos), g.texto(cbRinsMultiplosCalculos1),
                               g.texto(cbRinsMultiplosCalculos2))
            + QLatin1Char(' ');
        // Multiple calculi are concluded as bilateral whatever the rows say. This has to stay
        // after the row list, whose heading and line format depend on the side found from the rows
        // alone. The count is not raised, so the conclusion tests the box itself.
        ladoDosCalculos = QStringLiteral(" bilateral.");
    }
    if (chbRinsMicrocalculos->isChecked())
        slot += g.frase(Chave::Frase_Rins_Microcalculos_ou_Calcificacoes_Vasculares) + QLatin1Char(' ');
    // The sentence denying calculi needs every calculus source to be empty: rows, multiple and
    // microcalculi. Under the normal box it is skipped because fraseDoParenquimaRenal has already
    // written it, and it would appear twice.
    if (!rbRinsNormais->isChecked() && calculos.isEmpty() && !chbRinsMultiplosCalculos->isChecked() && !chbRinsMicrocalculos->isChecked())
        slot += g.frase(Chave::Frase_Rins_Sem_Calculos_Calicinais) + QLatin1Char(' ');
}

void TAbdomeRins::achadoDeDilatacao(TGeradorDeLaudo &g)
{
    QString &slot = g.slot(kRins);
    // The combo text serves both as the grade printed in the sentence and as the test for
    // dilatation: "ausente" means none, and any other text counts as dilated.
    const QString d = g.texto(cbHidronefroseDir), e = g.texto(cbHidronefroseEsq);
    const bool ud = chbDilatacaoUreteralDir->isChecked(), ue = chbDilatacaoUreteralEsq->isChecked();
    const bool semDilatacaoD = d == QLatin1String("ausente"), semDilatacaoE = e == QLatin1String("ausente");
    if (semDilatacaoD && semDilatacaoE) {
        slot += g.frase(Chave::Frase_Rins_Ausencia_de_Dilatacao_Pielocalicinal) + QLatin1Char(' ');
    } else if (!semDilatacaoD && !semDilatacaoE) {
        // Two different grades cannot share one adjective, so the sentence names the dilatation
        // first and then lists the right and left grades. Equal grades are written once, before
        // the noun.
        if (d != e) {
            const QString graus = QStringLiteral(", sendo ") + d + QStringLiteral(" à direita e ") + e + QStringLiteral(" à esquerda. ");
            if (ud && ue)
                slot += QStringLiteral(" Presença de dilatação pielocalicinal e ureteral bilateral") + graus;
            else
                slot += QStringLiteral(" Presença de dilatação pielocalicinal bilateral") + graus;
            // Reached with both sides dilated. When both ureters are dilated the sentence above
            // has already said so, so these two additions apply only when exactly one is.
            if (ud && !ue)
                slot += QStringLiteral("Nota-se também dilatação ureteral à direita. ");
            if (!ud && ue)
                slot += QStringLiteral("Nota-se também dilatação ureteral à esquerda. ");
        } else if (ud && ue) {
            slot += QStringLiteral(" Presença de ") + d + QStringLiteral(" dilatação pielocalicinal e ureteral bilateral.");
        } else if (ud) {
            slot += QStringLiteral(" Presença de ") + d
                + QStringLiteral(" dilatação pielocalicinal bilateral, notando-se também dilatação ureteral à direita. ");
        } else if (ue) {
            slot += QStringLiteral(" Presença de ") + d
                + QStringLiteral(" dilatação pielocalicinal bilateral, notando-se também dilatação ureteral à esquerda. ");
        } else {
            slot += QStringLiteral(" Presença de ") + d + QStringLiteral(" dilatação pielocalicinal bilateral. ");
        }
    } else {
        // Exactly one side is dilated here, so testing the right one is enough to pick the side.
        dilatacaoDeUmLado(g, semDilatacaoD ? Lado::Esquerdo : Lado::Direito);
    }
}

void TAbdomeRins::dilatacaoDeUmLado(TGeradorDeLaudo &g, Lado lado)
{
    const bool direito = lado == Lado::Direito;
    // Used both as printed text and as the key compared with the stone's side list. The list's
    // entries must therefore stay exactly "à direita" and "à esquerda"; achadoDeCalculoUreteral
    // and the conclusion compare against the same two texts.
    const QString onde = direito ? QStringLiteral("à direita") : QStringLiteral("à esquerda");
    QString &slot = g.slot(kRins);
    slot += QStringLiteral(" Presença de ") + g.texto(direito ? cbHidronefroseDir : cbHidronefroseEsq) + QStringLiteral(" dilatação pielocalicinal ")
        + ((direito ? chbDilatacaoUreteralDir : chbDilatacaoUreteralEsq)->isChecked() ? QStringLiteral("e ureteral") : QString()) + QLatin1Char(' ')
        + onde;
    // The ureteral calculus on the same side is named as the dilatation's cause.
    if (chbRinsCalculoUreteral->isChecked() && g.texto(cbRinsCalculoUreteral2) == onde) {
        (direito ? calculoUreteralDireito : calculoUreteralEsquerdo) = true;
        slot +=
            QStringLiteral(", à custa de um cálculo de ") + g.cm(nudRinsCalculoUreteral) + QStringLiteral(" cm ") + g.texto(cbRinsCalculoUreteral1);
    }
    // The full stop comes last so that the stone clause, when present, stays inside the dilatation
    // sentence.
    slot += QLatin1Char('.');
}

void TAbdomeRins::achadoDeCalculoUreteral(TGeradorDeLaudo &g)
{
    // A ureteral calculus not named by a one-sided dilatation.
    const QString lado = g.texto(cbRinsCalculoUreteral2);
    // With both sides dilated, or neither, no flag was raised and the stone gets its own sentence.
    // With a right dilatation and a right stone the flag is set and nothing is written here; a
    // left stone would still be written.
    if (chbRinsCalculoUreteral->isChecked()
        && ((lado == QStringLiteral("à esquerda") && !calculoUreteralEsquerdo) || (lado == QStringLiteral("à direita") && !calculoUreteralDireito)))
        g.slot(kRins) += QStringLiteral(" Cálculo de ") + g.cm(nudRinsCalculoUreteral) + QStringLiteral(" cm ") + g.texto(cbRinsCalculoUreteral1)
            + QLatin1Char(' ') + lado + QLatin1Char('.');
}

// Describes the main renal arteries by accessibility first and by absent kidney second, then adds
// the optional aortic ratio and the segmental arteries, which do not depend on the branch taken.
void TAbdomeRins::paragrafoDoDopplerRenal(TGeradorDeLaudo &g)
{
    const QString sep = g.separador();
    QString &slot = g.slot(kRins);
    const bool semD = chbAusenciaDoRimD->isChecked(), semE = chbAusenciaDoRimE->isChecked();
    const bool inacD = chbARenalDirInacessivel->isChecked(), inacE = chbARenalEsqInacessivel->isChecked();
    // A velocity is read only where the paragraph writes it: never an absent kidney's (its field
    // disabled) nor an inaccessible artery's.
    const auto vd = [&] { return g.texto(nudVPSARenalDir); };
    const auto ve = [&] { return g.texto(nudVPSARenalEsq); };
    // This phrase takes two fillers, the side and the velocity, and serves wherever a single
    // artery is described.
    const QString normal = g.frase(Chave::Frase_Rins_Doppler_Arteria_Renal_Normal);
    if (inacD && inacE) {
        slot += sep + g.frase(Chave::Frase_Rins_Doppler_Arterias_Renais_Inacessiveis);
    } else if (inacD) {
        // The inaccessible right artery is stated first; the left one follows with its velocity
        // only if the left kidney exists. The next branch mirrors this.
        slot += sep + g.frase(Chave::Frase_Rins_Doppler_Arteria_Renal_D_Inacessivel);
        if (!semE)
            slot += Preenche_Frase(normal, QStringLiteral("esquerda"), ve());
    } else if (inacE) {
        slot += sep + g.frase(Chave::Frase_Rins_Doppler_Arteria_Renal_E_Inacessivel);
        if (!semD)
            slot += Preenche_Frase(normal, QStringLiteral("direita"), vd());
    } else if (!semD && !semE) {
        const QString direita = vd(); // the right side read first
        // The left velocity can be read inside the call because the right one is already held in a
        // variable. With both reads as arguments, C++ would not fix which field is read first.
        slot += sep + Preenche_Frase(g.frase(Chave::Frase_Rins_Doppler_Arterias_Renais_Normal), direita, ve());
    } else if (semD) {
        // With one kidney absent there is only one artery to describe, so the side filler is left
        // empty.
        slot += sep + Preenche_Frase(normal, QString(), ve());
    } else {
        slot += sep + Preenche_Frase(normal, QString(), vd());
    }
    // Both tests are needed: a Qt check box keeps its tick when it is disabled, so the tick alone
    // could bring in a ratio that the form no longer offers.
    if (chbCitarRelacaoVPSAARenaisVPSAorta->isChecked() && habilitado(chbCitarRelacaoVPSAARenaisVPSAorta))
        relacaoRenaisSobreAorta(g);
    arteriasSegmentares(g);
}

void TAbdomeRins::relacaoRenaisSobreAorta(TGeradorDeLaudo &g)
{
    // The ratio needs the aorta's cited velocity.
    if (!m_form.controle<QCheckBox>(QStringLiteral("chbCitarDopplerNormalDaAorta"))->isChecked()
        || !m_form.controle<QCheckBox>(QStringLiteral("chbCitarVPSDopplerAorta"))->isChecked())
        g.pararComMensagem(QStringLiteral("Você assinalou a opção \"Citar relação VPS artérias renais / aorta\", mas não informou a velocidade "
                                          "sistólica da aorta! Por favor, faça-o agora."));
    // The common divisor of both ratios, hence the refusal of zero or less before any division.
    const double aorta = g.numero(m_form.controle<TCampoNumerico>(QStringLiteral("nudDopplerAortaVPS")));
    if (aorta <= 0.0)
        g.pararComMensagem(QStringLiteral("A velocidade sistólica da aorta é zero: a relação VPS artérias renais / aorta não pode ser "
                                          "calculada. Por favor, informe a velocidade da aorta."));
    // Each side's ratio only where it is written: an absent kidney's velocity is not read.
    const auto rd = [&] { return TGeradorDeLaudo::umaCasa(g.numero(nudVPSARenalDir) / aorta); };
    // For example, a left velocity of 90 over an aortic velocity of 60 gives 1.5, formatted by
    // umaCasa.
    const auto re = [&] { return TGeradorDeLaudo::umaCasa(g.numero(nudVPSARenalEsq) / aorta); };
    const bool semD = chbAusenciaDoRimD->isChecked(), semE = chbAusenciaDoRimE->isChecked();
    const bool inacD = chbARenalDirInacessivel->isChecked(), inacE = chbARenalEsqInacessivel->isChecked();
    QString valor;
    // Both ratios are written only when both inaccessibility boxes are enabled and unticked.
    // Otherwise one side remains: it is labelled when the other artery is merely inaccessible, and
    // unlabelled when the other kidney is absent.
    if (habilitado(chbARenalDirInacessivel) && habilitado(chbARenalEsqInacessivel) && !inacD && !inacE) {
        const QString direita = rd(); // the right side read first
        valor = direita + QStringLiteral(" à direita e ") + re() + QStringLiteral(" à esquerda");
    } else {
        if (inacD && !semE)
            valor = re() + QStringLiteral(" à esquerda");
        if (!inacD && semE)
            valor = rd();
        if (inacE && !semD)
            valor = rd() + QStringLiteral(" à direita");
        if (!inacE && semD)
            valor = re();
    }
    g.slot(kRins) += g.separador() + Preenche_Frase(g.frase(Chave::Frase_Rins_Relacao_VPS_aa_Renais_sobre_Aorta), valor);
}

void TAbdomeRins::arteriasSegmentares(TGeradorDeLaudo &g)
{
    const QString sep = g.separador();
    QString &slot = g.slot(kRins);
    const bool segD = chbCitarAaSegmentaresDir->isChecked(), segE = chbCitarAaSegmentaresEsq->isChecked();
    // With both sides cited, one shared heading covers the two groups, right before left. With one
    // side, that kidney's own heading is used.
    if (segD && segE) {
        slot += sep + g.frase(Chave::Frase_Rins_Doppler_Arterias_Segmentares_Bilateral);
        arteriasSegmentaresDoRim(g, Lado::Direito);
        arteriasSegmentaresDoRim(g, Lado::Esquerdo);
    } else if (segE) {
        slot += sep + g.frase(Chave::Frase_Rins_Doppler_Arterias_Segmentares_Rim_ESQ);
        arteriasSegmentaresDoRim(g, Lado::Esquerdo);
    } else if (segD) {
        slot += sep + g.frase(Chave::Frase_Rins_Doppler_Arterias_Segmentares_Rim_DIR);
        arteriasSegmentaresDoRim(g, Lado::Direito);
    }
}

void TAbdomeRins::arteriasSegmentaresDoRim(TGeradorDeLaudo &g, Lado lado)
{
    // The order superior, middle, inferior must match the order of the controls within each
    // kidney, because one index k addresses both.
    static const QLatin1String direitas[3] = {Chave::Subtitulo_Tabela_Doppler_Art_Segmentar_Superior_Dir,
                                              Chave::Subtitulo_Tabela_Doppler_Art_Segmentar_Media_Dir,
                                              Chave::Subtitulo_Tabela_Doppler_Art_Segmentar_Inferior_Dir};
    static const QLatin1String esquerdas[3] = {Chave::Subtitulo_Tabela_Doppler_Art_Segmentar_Superior_Esq,
                                               Chave::Subtitulo_Tabela_Doppler_Art_Segmentar_Media_Esq,
                                               Chave::Subtitulo_Tabela_Doppler_Art_Segmentar_Inferior_Esq};
    // The right kidney's three arteries are rows 0 to 2, the left one's 3 to 5.
    const int primeira = lado == Lado::Direito ? 0 : 3;
    const QLatin1String *subtitulos = lado == Lado::Direito ? direitas : esquerdas;
    QString &slot = g.slot(kRins);
    // Unticked arteries are skipped without shifting the others: for the left kidney, k = 1 pairs
    // the middle artery's subtitle with control 4 whether or not control 3 is ticked.
    for (int k = 0; k < 3; ++k)
        if (chbCitarSegmentar[primeira + k]->isChecked())
            slot += QStringLiteral("\\par ") + g.frase(subtitulos[k]) + QStringLiteral("  Aceleração = ") + g.texto(nudAcelSegmentar[primeira + k])
                + QStringLiteral(" m/s²");
}

void TAbdomeRins::medidasRenais(TGeradorDeLaudo &g)
{
    // The title is written once for both kidneys; an absent kidney's measures are then left out
    // and its fields are not read.
    g.slot(kRins) += QLatin1Char(' ') + g.frase(Chave::Frase_Rins_Titulo_Dimensoes);
    if (!chbAusenciaDoRimD->isChecked())
        medidasDoRim(g, Lado::Direito);
    if (!chbAusenciaDoRimE->isChecked())
        medidasDoRim(g, Lado::Esquerdo);
}

void TAbdomeRins::medidasDoRim(TGeradorDeLaudo &g, Lado lado)
{
    const bool direito = lado == Lado::Direito;
    TCampoNumerico *l = direito ? nudComprimentoRimDireito : nudComprimentoRimEsquerdo;
    TCampoNumerico *t = direito ? nudTransRimDireito : nudTransRimEsquerdo;
    TCampoNumerico *ap = direito ? nudAPRimDireito : nudAPRimEsquerdo;
    QCheckBox *citarT = direito ? chbCitarTransRimDireito : chbCitarTransRimEsquerdo;
    QCheckBox *citarAP = direito ? chbCitarAPRimDireito : chbCitarAPRimEsquerdo;
    QCheckBox *citarCortical = direito ? chbCitarCorticalRimDireito : chbCitarCorticalRimEsquerdo;
    // The right kidney's title has a blank before it, the left one's follows the right's measures.
    const QString inicio = direito ? QLatin1Char(' ') + g.frase(Chave::Frase_Rins_Titulo_Dimensoes_Rim_DIR) + QLatin1Char(' ')
                                   : g.frase(Chave::Frase_Rins_Titulo_Dimensoes_Rim_ESQ) + QLatin1Char(' ');
    QString &slot = g.slot(kRins);
    // The length is always given. The transverse and anteroposterior measures join it only when
    // cited, so the sentence can hold one, two or three numbers before its unit.
    slot += inicio + g.cm(l);
    if (citarT->isChecked())
        slot += QStringLiteral(" x ") + g.cm(t);
    if (citarAP->isChecked())
        slot += QStringLiteral(" x ") + g.cm(ap);
    slot += QStringLiteral(" cm.");
    // The volume needs all three diameters, so it is given only when both optional ones are cited
    // in the text and the setting asks for it. The reader can then see every measure it came from.
    if (citarT->isChecked() && citarAP->isChecked() && ligada(Citar_Volume_Renal))
        slot += QStringLiteral(" Volume: ") + TGeradorDeLaudo::umaCasa(TFormAbdome::volumeElipsoide(g, l, t, ap)) + QStringLiteral(" cm³.");
    if (citarCortical->isChecked())
        slot += g.frase(direito ? Chave::Frase_Rins_Titulo_Espessura_Cortical_Rim_DIR : Chave::Frase_Rins_Titulo_Espessura_Cortical_Rim_ESQ)
            + QLatin1Char(' ') + g.cm(direito ? nudCorticalRimDireito : nudCorticalRimEsquerdo) + QStringLiteral(" cm");
}

// Writes the conclusion items from two sources: the form's controls, read again here, and the
// counts, sides and flags left by laudoRins. Most items also carry a tag naming the finding.
void TAbdomeRins::conclusaoRins(TGeradorDeLaudo &g)
{
    if (chbAusenciaDoRimD->isChecked())
        g.conclusao(kRins, QStringLiteral("Rim direito não caracterizado."));
    if (chbAusenciaDoRimE->isChecked())
        g.conclusao(kRins, QStringLiteral("Rim esquerdo não caracterizado."));
    if (chbNefropatiaParenquimatosa->isChecked()) {
        const QString lado = g.texto(cbNefropatiaParenquimatosaLado);
        // A disabled side list is treated like "bilateral": its text may be left over from an
        // earlier choice, so the item names no side.
        if (lado == QLatin1String("bilateral") || !cbNefropatiaParenquimatosaLado->isEnabled())
            g.conclusao(kRins, QStringLiteral("Sinais compatíveis com nefropatia parenquimatosa crônica."),
                        QStringLiteral("nefropatia_parenquimatosa"));
        else
            g.conclusao(kRins,
                        QStringLiteral("Sinais compatíveis com nefropatia parenquimatosa crônica ")
                            + (lado == QLatin1String("do rim esquerdo") ? QStringLiteral("à esquerda") : QStringLiteral("à direita"))
                            + QLatin1Char('.'),
                        QStringLiteral("nefropatia_parenquimatosa"));
    }
    if (chbRinsNodulo->isChecked())
        g.conclusao(kRins, QStringLiteral("Imagem nodular no ") + g.texto(cbRinsNoduloLado) + QLatin1Char('.'), QStringLiteral("nodulo_renal"));
    // ladoDosCistos brings its own blank and full stop, so one right cyst reads "Cisto renal à
    // direita.". The multiple-cysts box is tested before the plain plural because its wording is
    // fixed as bilateral and does not use the side from the rows.
    if (quantidadeDeCistos == 1)
        g.conclusao(kRins, QStringLiteral("Cisto renal") + ladoDosCistos, QStringLiteral("cisto_renal"));
    else if (quantidadeDeCistos > 1 && chbRinsMultiplosCistos->isChecked())
        g.conclusao(kRins, QStringLiteral("Cistos renais bilaterais."), QStringLiteral("cisto_renal"));
    else if (quantidadeDeCistos > 1)
        g.conclusao(kRins, QStringLiteral("Cistos renais") + ladoDosCistos, QStringLiteral("cisto_renal"));
    // The box is tested beside the count because multiple calculi leave the count as the rows gave
    // it, possibly 0.
    if (chbRinsMultiplosCalculos->isChecked() || quantidadeDeCalculos > 0)
        g.conclusao(kRins, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaLitiaseRenal) + ladoDosCalculos, QStringLiteral("litiase_renal"));
    if (chbRinsMicrocalculos->isChecked())
        g.conclusao(kRins, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaMicrocalculosRenais_X_CalcificacoesVasculares),
                    QStringLiteral("litiase_renal"));
    const bool dilatacaoD = g.texto(cbHidronefroseDir) != QLatin1String("ausente");
    const bool dilatacaoE = g.texto(cbHidronefroseEsq) != QLatin1String("ausente");
    if (chbRinsCalculoUreteral->isChecked()) {
        const QString lado = g.texto(cbRinsCalculoUreteral2);
        // The stone is said to cause the ectasia only when its own side is dilated. Unlike the
        // body's flags, this also holds when both sides are dilated: a right stone then gets the
        // causal wording, and the bilateral dilatation keeps its own item below.
        const bool determina = (lado == QStringLiteral("à direita") && dilatacaoD) || (lado == QStringLiteral("à esquerda") && dilatacaoE);
        g.conclusao(kRins,
                    QStringLiteral("Litíase ureteral ") + lado + (determina ? QStringLiteral(" determinando ectasia do sistema coletor") : QString())
                        + QLatin1Char('.'),
                    QStringLiteral("litiase_ureteral"));
    }
    if (dilatacaoD && dilatacaoE) {
        g.conclusao(kRins, QStringLiteral("Dilatação do sistema coletor renal bilateralmente."), QStringLiteral("hidronefrose"));
    } else if (dilatacaoD || dilatacaoE) {
        // A one-sided dilatation whose ureteral stone the body named is told by the stone's item.
        const bool pelaPedra = dilatacaoD ? calculoUreteralDireito : calculoUreteralEsquerdo;
        if (!pelaPedra)
            g.novaFrase(kRins,
                        dilatacaoD ? QStringLiteral("Dilatação do sistema coletor renal à direita. ")
                                   : QStringLiteral("Dilatação do sistema coletor renal à esquerda. "));
        // The tag and the abnormal mark are set outside the test above, so that a dilatation
        // already told by the stone's item still counts as hydronephrosis although no sentence is
        // added for it.
        g.acrescentarTag(QStringLiteral("hidronefrose"));
        g.definirNormal(false);
    }
}
