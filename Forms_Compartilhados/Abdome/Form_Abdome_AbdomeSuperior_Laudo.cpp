// The upper-abdomen part of the abdomen report: the body paragraphs of technical limitations,
// liver and portal system, gallbladder, bile ducts, pancreas, spleen and aorta, and the
// conclusion items of those organs.

#include "Form_Abdome_AbdomeSuperior.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigAbdome_Secao.h"
#include "Dialogos.h"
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
#include <QLineEdit>
#include <QRadioButton>

namespace Chave = Frases_Abdome_Pelve;

namespace {

// Section names passed as the first argument to the sentence, subtitle and conclusion calls of the
// report generator. The body and the conclusion of an organ use the same constant, so both stay
// under one name; the limitations constant serves body text alone, because that section has no
// conclusion.
const QString kLimitacoes = QStringLiteral("limitações_técnicas");
const QString kFigado = QStringLiteral("fígado");
const QString kVesicula = QStringLiteral("vesícula_biliar");
const QString kViasBiliares = QStringLiteral("vias_biliares");
const QString kPancreas = QStringLiteral("pâncreas");
const QString kBaco = QStringLiteral("baço");
const QString kAorta = QStringLiteral("aorta_e_VCI");

// Takes the text by value and returns the edited copy, so the caller's string stays as it was.
// Only the first occurrence goes; when the fragment is missing, indexOf gives -1 and the text
// comes back unchanged. With " (hemangioma)" as the fragment, "hiperecogênico (hemangioma)"
// becomes "hiperecogênico".
QString semPrimeira(QString texto, const QString &trecho)
{
    const qsizetype i = texto.indexOf(trecho);
    if (i >= 0)
        texto.remove(i, trecho.size());
    return texto;
}

// Works on a copy like semPrimeira, but puts other words in the place of the first match. The
// search is case-sensitive, and a text without the fragment is returned unchanged with no signal
// to the caller.
QString trocarPrimeira(QString texto, const QString &de, const QString &para)
{
    const qsizetype i = texto.indexOf(de);
    if (i >= 0)
        texto.replace(i, de.size(), para);
    return texto;
}

} // namespace

// Ties the name of each section group to the methods that write its body paragraph and its
// conclusion items. The names are plain strings, so a group renamed in the form has to be renamed
// here too. The limitations group is registered with a body method and no conclusion.
void TAbdomeSuperior::registrarBlocos()
{
    // Turns a pointer to a member method into a callable that takes the generator. The inner
    // lambda copies both this and the method pointer, so it does not depend on the local helper
    // after registration ends, but it does need this object to be alive when it is called. The
    // controls are read at that call, not at registration.
    const auto metodo = [this](void (TAbdomeSuperior::*m)(TGeradorDeLaudo &)) { return [this, m](TGeradorDeLaudo &g) { (this->*m)(g); }; };
    blocoDoLaudo(QStringLiteral("gbLimitacoesTecnicas"), metodo(&TAbdomeSuperior::laudoLimitacoesTecnicas));
    blocoDoLaudo(QStringLiteral("gbFigado"), metodo(&TAbdomeSuperior::laudoFigado), metodo(&TAbdomeSuperior::conclusaoFigado));
    blocoDoLaudo(QStringLiteral("gbVesicula"), metodo(&TAbdomeSuperior::laudoVesicula), metodo(&TAbdomeSuperior::conclusaoVesicula));
    blocoDoLaudo(QStringLiteral("gbColedoco"), metodo(&TAbdomeSuperior::laudoViasBiliares), metodo(&TAbdomeSuperior::conclusaoViasBiliares));
    blocoDoLaudo(QStringLiteral("gbPancreas"), metodo(&TAbdomeSuperior::laudoPancreas), metodo(&TAbdomeSuperior::conclusaoPancreas));
    blocoDoLaudo(QStringLiteral("gbBaco"), metodo(&TAbdomeSuperior::laudoBaco), metodo(&TAbdomeSuperior::conclusaoBaco));
    blocoDoLaudo(QStringLiteral("gbAorta"), metodo(&TAbdomeSuperior::laudoAorta), metodo(&TAbdomeSuperior::conclusaoAorta));
}

// ---- Technical limitations ----------------------------------------------------------------------------

void TAbdomeSuperior::laudoLimitacoesTecnicas(TGeradorDeLaudo &g)
{
    // With none of the three options chosen the section writes nothing, not even a subtitle, which
    // is why no subtitle call comes first here as it does in the organ paragraphs.
    if (rbExameLimitadoPorMeteorismo->isChecked())
        g.novaFrase(kLimitacoes, g.frase(Chave::Frase_Fatores_Limitantes_Meteorismo_Intestinal));
    if (rbExameLimitadoPorObesidade->isChecked())
        g.novaFrase(kLimitacoes, g.frase(Chave::Frase_Fatores_Limitantes_Obesidade));
    if (rbExameLimitadoPorMeteorismoEObesidade->isChecked())
        g.novaFrase(kLimitacoes, g.frase(Chave::Frase_Fatores_Limitantes_Meteorismo_e_Obesidade));
}

// ---- Liver and portal system --------------------------------------------------------------------------

void TAbdomeSuperior::laudoFigado(TGeradorDeLaudo &g)
{
    g.subtitulo(kFigado, Chave::Frase_Subtitulo_Figado);

    // The parenchyma sentence is built in a local string first, because the liver size is edited
    // into it before it goes to the report. The tests form a chain: normal wins over steatosis,
    // and steatosis over chronic liver disease.
    QString parenquima;
    if (chbFigadoNormal->isChecked()) {
        parenquima = g.frase(Chave::Frase_Figado_Parenquima_Normal);
    } else if (chbFigadoEsteatotico->isChecked()) {
        // The degree is recognised by the exact text of the combo box, so a changed list item
        // would fall to the last branch, the wording for an unspecified degree. conclusaoFigado
        // compares the same three words and must be kept in step.
        const QString grau = g.texto(cbFigadoEsteatose);
        if (grau == QLatin1String("discreta"))
            parenquima = g.frase(Chave::Frase_Figado_Parenquima_Esteatose_Discreta);
        else if (grau == QLatin1String("moderada"))
            parenquima = g.frase(Chave::Frase_Figado_Parenquima_Esteatose_Moderada);
        else if (grau == QLatin1String("acentuada"))
            parenquima = g.frase(Chave::Frase_Figado_Parenquima_Esteatose_Acentuada);
        else
            parenquima = g.frase(Chave::Frase_Figado_Parenquima_Esteatose_em_Grau_Nao_Especificado);
    } else if (chbFigadoHepatopatia->isChecked()) {
        parenquima = g.texto(cbFigadoGrauDeHepatopatiaCronica) == QLatin1String("incipiente")
            ? g.frase(Chave::Frase_Figado_Parenquima_Hepatopatia_Cronica_Incipiente)
            : g.frase(Chave::Frase_Figado_Parenquima_Hepatopatia_Cronica);
    } else {
        // Reached when the liver is marked neither normal, steatotic nor with chronic disease, for
        // instance when a cyst alone is ticked. The parenchyma is then described as normal and the
        // finding follows it.
        parenquima = g.frase(Chave::Frase_Figado_Parenquima_Normal);
    }
    const QString dimensoes = g.texto(cbFigadoDimensoes);
    // The stored phrases speak of normal dimensions, so another size is swapped into them. With
    // "reduzidas" chosen, "dimensões normais" becomes "dimensões reduzidas".
    if (dimensoes != QLatin1String("normais")) {
        parenquima = trocarPrimeira(parenquima, QStringLiteral("dimensões normais"), QStringLiteral("dimensões ") + dimensoes);
        // Second pass for phrases in which the words open a sentence with a capital letter, which
        // the case-sensitive first pass does not find. A phrase containing neither form is left as
        // it is, so the chosen size would not show in the body; edits to these phrases should keep
        // one of the two forms.
        parenquima = trocarPrimeira(parenquima, QStringLiteral("Dimensões normais"), QStringLiteral("Dimensões ") + dimensoes);
    }
    g.novaFrase(kFigado, parenquima);

    // Lobe lengths: "& do lobo direito mede 16,0 cm& do lobo esquerdo 12,0 cm" and so on.
    QString lobos;
    int quantos = 0;
    // Each row joins a checkbox, its measure field and the words for that lobe. The tuple holds
    // the words as a plain character pointer, so the three rows have one type, as the braced list
    // requires, although the texts differ in length.
    for (auto [caixa, campo, nome] : {std::tuple{chbCitarDimensoesLoboDireito, nudDimensoesLoboDireito, "& do lobo direito "},
                                      std::tuple{chbCitarDimensoesLoboEsquerdo, nudDimensoesLoboEsquerdo, "& do lobo esquerdo "},
                                      std::tuple{chbCitarDimensoesLoboCaudado, nudDimensoesLoboCaudado, "& do lobo caudado "}}) {
        if (!caixa->isChecked())
            continue;
        // QLatin1String is enough because these words are plain ASCII; a lobe name with an accent
        // would need fromUtf8, as in the pancreas loop.
        lobos += QLatin1String(nome);
        // The verb goes into the first cited lobe alone and is understood for the later ones. The
        // test uses the counter and not the row, so it still works when the right lobe is not
        // cited and the left one comes first.
        if (quantos == 0)
            lobos += QStringLiteral("mede ");
        lobos += g.cm(campo) + QStringLiteral(" cm");
        ++quantos;
    }
    // The "&" marks show where one piece ends and the next begins, and the count tells the
    // separator routine how many pieces there are. With no lobe ticked the whole sentence is left
    // out, so the phrase is not filled with an empty list.
    if (quantos > 0)
        g.anexar(kFigado, Preenche_Frase(g.frase(Chave::Frase_Figado_Medidas_dos_Lobos), Gerencia_Separadores_de_Uma_Frase(lobos, quantos)));

    // The findings from here to the calcification are tested independently, so several can follow
    // the parenchyma sentence in one paragraph, in this fixed order.
    if (chbFigadoCistoSimples->isChecked())
        g.continuarFrase(kFigado,
                         g.frase(Chave::Frase_Figado_Cisto_Unico) + QLatin1Char(' ') + g.cm(nudFigadoCistoSimples)
                             + QStringLiteral(" cm, localizado no ") + g.texto(cbFigadoCistoSimples) + QStringLiteral(". "));
    if (chbFigadoMultiplosCistos->isChecked())
        g.continuarFrase(kFigado,
                         g.frase(Chave::Frase_Figado_Multiplos_Cistos) + QLatin1Char(' ') + g.cm(nudFigadoMultiplosCistos)
                             + QStringLiteral(" cm, o maior localizado no ") + g.texto(cbFigadoMultiplosCistos) + QStringLiteral(". "));
    // The body describes the appearance, so the diagnosis in parentheses is cut from the chosen
    // echogenicity: "hiperecogênico (hemangioma)" gives "Nódulo hiperecogênico de contornos...".
    // The diagnosis is left to conclusaoFigado, which tests the uncut text.
    if (chbFigadoNoduloSolido->isChecked())
        g.anexar(kFigado,
                 QStringLiteral(" Nódulo ") + semPrimeira(g.texto(cbFigadoNoduloSolido1), QStringLiteral(" (hemangioma)"))
                     + QStringLiteral(" de contornos ") + g.texto(cbFigadoNoduloSolido2) + QStringLiteral(", medindo ") + g.cm(nudFigadoNoduloSolido1)
                     + QStringLiteral(" x ") + g.cm(nudFigadoNoduloSolido2) + QStringLiteral("  cm, situado no ") + g.texto(cbFigadoNoduloSolido3)
                     + QStringLiteral(". "));
    if (chbFigadoNodulosSolidos->isChecked()) {
        // Two nodules and several nodules have separate stored phrases, but both receive the same
        // five values in the same order: echogenicity, first measure, first segment, second
        // measure, second segment. A change to the slots of one phrase must suit this shared call.
        const QString chave = g.texto(cbFigadoNodulosSolidosNumeroTotal) == QLatin1String("dois no total")
            ? Chave::Frase_Figado_Dois_Nodulos_Solidos
            : Chave::Frase_Figado_Varios_Nodulos_Solidos;
        g.anexar(kFigado,
                 Preenche_Frase(g.frase(chave), semPrimeira(g.texto(cbFigadoNodulosSolidosEcogenicidade), QStringLiteral(" (hemangiomas)")),
                                g.cm(nudFigadoNodulosSolidosMedida1), g.texto(cbFigadoNodulosSolidosSegmento1), g.cm(nudFigadoNodulosSolidosMedida2),
                                g.texto(cbFigadoNodulosSolidosSegmento2)));
    }
    if (chbFigadoCalcificacao->isChecked())
        g.continuarFrase(kFigado,
                         Preenche_Frase(g.frase(Chave::Frase_Figado_Calcificacao), g.cm(nudFigadoCalcificacao), g.texto(cbFigadoCalcificacaoLocal)));

    // Without the portal Doppler the vessels get one sentence, with or without the portal calibre,
    // and the method ends. The return keeps the splenic vein, the umbilical vein and the
    // collaterals out of the liver paragraph; a cited splenic vein calibre is then written by
    // laudoPancreas.
    if (!chbIncluirDopplerSistemaPorta->isChecked()) {
        if (chbCitarCalibreVeiaPorta->isChecked())
            g.continuarFrase(kFigado, Preenche_Frase(g.frase(Chave::Frase_Figado_Vasos_Normais_com_Calibre_Portal), g.cm(nudCalibreVeiaPorta)));
        else
            g.continuarFrase(kFigado, g.frase(Chave::Frase_Figado_Vasos_Normais));
        return;
    }
    // With the Doppler included, the portal calibre is part of the phrase and is written whether
    // or not its own checkbox is ticked. The velocity is read with g.texto, while the calibre, a
    // length, goes through g.cm.
    g.continuarFrase(
        kFigado,
        Preenche_Frase(g.frase(Chave::Frase_Doppler_Veia_Porta), g.cm(nudCalibreVeiaPorta), g.texto(cbFluxoVeiaPorta), g.texto(nudVelVeiaPorta)));
    if (chbCitarCalibreVeiaEsplenica->isChecked())
        g.anexar(kFigado, QStringLiteral(" Veia esplênica com calibre de ") + g.cm(nudCalibreVeiaEsplenica) + QStringLiteral(" cm."));
    if (chbCitarVelocidadeVeiaEsplenica->isChecked())
        g.anexar(kFigado, QStringLiteral(" Velocidade de fluxo da veia esplênica: ") + g.texto(nudVelVeiaEsplenica) + QStringLiteral(" cm/s."));
    if (chbRecanalizacaoVeiaUmbilical->isChecked())
        g.continuarFrase(kFigado, g.frase(Chave::Frase_Recanalizacao_da_Veia_ParaUmbilical));
    // The two sites are read first so that collaterals in both places give one combined sentence
    // instead of two. The combined case has to be tested before the single ones, or the first
    // single test would catch it.
    const bool curvatura = chbColateraisPequenaCurvatura->isChecked();
    const bool hilo = chbColateraisEsplenorrenais->isChecked();
    if (curvatura && hilo)
        g.continuarFrase(kFigado, g.frase(Chave::Frase_Colaterais_na_Peq_Curvatura_e_no_Hilo_Esplenico));
    else if (curvatura)
        g.continuarFrase(kFigado, g.frase(Chave::Frase_Colaterais_na_Peq_Curvatura_Gastrica));
    else if (hilo)
        g.continuarFrase(kFigado, g.frase(Chave::Frase_Colaterais_no_Hilo_Esplenico));
}

void TAbdomeSuperior::conclusaoFigado(TGeradorDeLaudo &g)
{
    const QString dimensoes = g.texto(cbFigadoDimensoes);
    // A size other than "normais" and "reduzidas" counts as enlargement, so an item added to the
    // size list would be concluded as hepatomegaly unless it is excluded here.
    if (dimensoes != QLatin1String("normais") && dimensoes != QLatin1String("reduzidas"))
        g.conclusao(kFigado, QStringLiteral("Hepatomegalia."), QStringLiteral("hepatomegalia"));
    if (dimensoes == QLatin1String("reduzidas"))
        g.conclusao(kFigado, QStringLiteral("Fígado com dimensões reduzidas."), QStringLiteral("figado_reduzido"));
    if (chbFigadoEsteatotico->isChecked()) {
        const QString grau = g.texto(cbFigadoEsteatose);
        // Picks the user's preferred wording for the same degrees that laudoFigado tells apart,
        // with the general steatosis wording for a text that matches none of the three. The
        // identifier passed below is the same for the four cases.
        const QString &preferida = grau == QLatin1String("discreta") ? ConclusaoPreferidaEsteatoseDiscreta
            : grau == QLatin1String("moderada")                      ? ConclusaoPreferidaEsteatoseModerada
            : grau == QLatin1String("acentuada")                     ? ConclusaoPreferidaEsteatoseAcentuada
                                                                     : ConclusaoPreferidaEsteatose;
        g.conclusao(kFigado, TGeradorDeLaudo::comPonto(preferida), QStringLiteral("esteatose_hepatica"));
    }
    if (chbFigadoHepatopatia->isChecked())
        g.conclusao(kFigado,
                    TGeradorDeLaudo::comPontoEEspaco(g.texto(cbFigadoGrauDeHepatopatiaCronica) == QLatin1String("incipiente")
                                                         ? ConclusaoPreferidaHepatopatiaCronicaIncipiente
                                                         : ConclusaoPreferidaHepatopatiaCronica),
                    QStringLiteral("hepatopatia_cronica"));
    // The single cyst and the multiple cysts share one identifier and differ in the wording alone.
    // The solid nodules below follow the same pattern.
    if (chbFigadoCistoSimples->isChecked())
        g.conclusao(kFigado, QStringLiteral("Cisto hepático simples."), QStringLiteral("cisto_hepatico"));
    if (chbFigadoMultiplosCistos->isChecked())
        g.conclusao(kFigado, QStringLiteral("Cistos hepáticos simples."), QStringLiteral("cisto_hepatico"));
    // The comparison needs the full list text, with the parentheses that the body strips.
    // "hiperecogênico (hemangioma)" leads to the preferred hemangioma wording, and another
    // echogenicity gives the neutral hepatic nodule.
    if (chbFigadoNoduloSolido->isChecked())
        g.conclusao(kFigado,
                    g.texto(cbFigadoNoduloSolido1) == QStringLiteral("hiperecogênico (hemangioma)")
                        ? TGeradorDeLaudo::comPontoEEspaco(ConclusaoPreferidaHemangioma)
                        : QStringLiteral("Nódulo hepático."),
                    QStringLiteral("nodulo_hepatico"));
    // The plural list has its own item text, "hiperecogênicos (hemangiomas)", so it is compared
    // separately from the single nodule. Renaming either item means changing the matching
    // comparison, or the conclusion falls back to the neutral wording.
    if (chbFigadoNodulosSolidos->isChecked())
        g.conclusao(kFigado,
                    g.texto(cbFigadoNodulosSolidosEcogenicidade) == QStringLiteral("hiperecogênicos (hemangiomas)")
                        ? TGeradorDeLaudo::comPontoEEspaco(ConclusaoPreferidaMaisDeUmHemangioma)
                        : QStringLiteral("Nódulos hepáticos."),
                    QStringLiteral("nodulo_hepatico"));
    if (chbFigadoCalcificacao->isChecked())
        g.conclusao(kFigado, TGeradorDeLaudo::comPontoEEspaco(ConclusaoPreferidaCalcificacaoHepatica), QStringLiteral("calcificacao_hepatica"));
}

// ---- Gallbladder ----------------------------------------------------------------------------------------

void TAbdomeSuperior::laudoVesicula(TGeradorDeLaudo &g)
{
    // The conditions are ordered so that the reminder appears last: it is shown when the setting
    // is on, test mode is off and the gallbladder is marked normal. It must come before the
    // paragraph is written, because a positive answer ticks the absent-gallbladder box on the form
    // itself, and both this paragraph and conclusaoVesicula read that box.
    if (ligada(AtivarLembreteColecistectomia) && !Modo_de_Teste && chbVesiculaNormal->isChecked()
        && TGeradorDeLaudo::lembrete(QStringLiteral("COLECISTECTOMIA?")))
        chbVesiculaAusente->setChecked(true);

    g.subtitulo(kVesicula, Chave::Frase_Subtitulo_Vesicula_Biliar);
    if (chbVesiculaNormal->isChecked())
        g.novaFrase(kVesicula, g.frase(Chave::Frase_Vesicula_Normal));
    // Absent and empty gallbladders end the paragraph here, so no sentence on calculi, polyps or
    // cholesterolosis follows them.
    if (chbVesiculaAusente->isChecked()) {
        g.novaFrase(kVesicula, g.frase(Chave::Frase_Vesicula_Ausente));
        return;
    }
    if (chbVesiculaVazia->isChecked()) {
        g.novaFrase(kVesicula, g.frase(Chave::Frase_Vesicula_Vazia));
        return;
    }
    const bool unico = chbVesiculaCalculoUnico->isChecked();
    const bool multiplos = chbVesiculaMultiplosCalculos->isChecked();
    // The cholecystitis box counts only under its own calculus box. The cholecystitis phrase has a
    // slot for the measure, whereas the plain phrase ends just before it and gets the number and "
    // cm." added.
    if (unico) {
        if (chbVesiculaCalculoUnicoColecistite->isChecked())
            g.novaFrase(kVesicula, Preenche_Frase(g.frase(Chave::Frase_Vesicula_Colecistite_com_Calculo_Unico), g.cm(nudVesiculaCalculoUnico)));
        else
            g.novaFrase(kVesicula,
                        g.frase(Chave::Frase_Vesicula_Calculo_Unico) + QLatin1Char(' ') + g.cm(nudVesiculaCalculoUnico) + QStringLiteral(" cm."));
    }
    // Two fields give the range of sizes: 0,4 and 1,2 come out as "0,4 a 1,2 cm." in the plain
    // wording. The values are written in field order and are not sorted here.
    if (multiplos) {
        if (chbVesiculaMultiplosCalculosColecistite->isChecked())
            g.novaFrase(kVesicula,
                        Preenche_Frase(g.frase(Chave::Frase_Vesicula_Colecistite_com_Multiplos_Calculos), g.cm(nudVesiculaMultiplosCalculos1),
                                       g.cm(nudVesiculaMultiplosCalculos2)));
        else
            g.novaFrase(kVesicula,
                        g.frase(Chave::Frase_Vesicula_Multiplos_Calculos) + QLatin1Char(' ') + g.cm(nudVesiculaMultiplosCalculos1)
                            + QStringLiteral(" a ") + g.cm(nudVesiculaMultiplosCalculos2) + QStringLiteral(" cm."));
    }
    // A gallbladder without calculi is described by the normal wording before polyps or cholesterolosis.
    if (!unico && !multiplos && !chbVesiculaNormal->isChecked())
        g.novaFrase(kVesicula, g.frase(Chave::Frase_Vesicula_Normal));
    // Polyps and cholesterolosis continue the paragraph already begun by a calculus or normal
    // sentence, so they have to stay after those.
    if (chbVesiculaPolipoUnico->isChecked())
        g.continuarFrase(kVesicula,
                         g.frase(Chave::Frase_Vesicula_Polipo_Unico) + QLatin1Char(' ') + g.cm(nudVesiculaPolipoUnico) + QStringLiteral(" cm."));
    if (chbVesiculaMultiplosPolipos->isChecked())
        g.continuarFrase(kVesicula,
                         g.frase(Chave::Frase_Vesicula_Multiplos_Polipos) + QLatin1Char(' ') + g.cm(nudVesiculaMultiplosPolipos1)
                             + QStringLiteral(" a ") + g.cm(nudVesiculaMultiplosPolipos2) + QStringLiteral(" cm."));
    if (chbVesiculaColesterolose->isChecked())
        g.continuarFrase(kVesicula, g.frase(Chave::Frase_Vesicula_Colesterolose));
}

void TAbdomeSuperior::conclusaoVesicula(TGeradorDeLaudo &g)
{
    if (chbVesiculaAusente->isChecked())
        g.conclusao(kVesicula, TGeradorDeLaudo::comPonto(ConclusaoPreferidaColecistectomia), QStringLiteral("colecistectomia"));
    if (chbVesiculaVazia->isChecked())
        g.conclusao(kVesicula, TGeradorDeLaudo::comPonto(ConclusaoPreferidaVesicula_Vazia), QStringLiteral("vesicula_vazia"));
    const bool unico = chbVesiculaCalculoUnico->isChecked();
    const bool multiplos = chbVesiculaMultiplosCalculos->isChecked();
    if (unico || multiplos) {
        // One cholecystitis box is enough, but it counts only while the calculus box it belongs to
        // is ticked, as in the body. Cholecystitis then takes the place of the lithiasis item, so
        // calculi produce a single conclusion even when both calculus boxes are ticked.
        const bool colecistite =
            (unico && chbVesiculaCalculoUnicoColecistite->isChecked()) || (multiplos && chbVesiculaMultiplosCalculosColecistite->isChecked());
        if (colecistite)
            g.conclusao(kVesicula, TGeradorDeLaudo::comPonto(ConclusaoPreferidaColecistiteAguda), QStringLiteral("colecistite"));
        else
            g.conclusao(kVesicula, TGeradorDeLaudo::comPonto(ConclusaoPreferidaLitiaseVesicular), QStringLiteral("colecistopatia_calculosa"));
    }
    if (chbVesiculaPolipoUnico->isChecked())
        g.conclusao(kVesicula, QStringLiteral("Imagem compatível com pólipo na vesícula biliar."), QStringLiteral("polipo_vesicular"));
    if (chbVesiculaMultiplosPolipos->isChecked())
        g.conclusao(kVesicula, QStringLiteral("Imagens compatíveis com pólipos na vesícula biliar."), QStringLiteral("polipo_vesicular"));
    if (chbVesiculaColesterolose->isChecked())
        g.conclusao(kVesicula, TGeradorDeLaudo::comPontoEEspaco(ConclusaoPreferidaColesterolose), QStringLiteral("colesterolose_vesicular"));
}

// ---- Bile ducts -------------------------------------------------------------------------------------------

void TAbdomeSuperior::laudoViasBiliares(TGeradorDeLaudo &g)
{
    g.subtitulo(kViasBiliares, Chave::Frase_Subtitulo_Vias_Biliares);
    const bool normal = rbColedocoNormal->isChecked();
    const bool citarCalibre = chbColedocoCitarCalibre->isChecked();
    // The short normal phrase is used when neither the common duct nor the intrahepatic ducts are
    // altered. From here on, "not normal" is treated as an ectatic duct, so the two radio buttons
    // are taken as the complete choice.
    if (normal && !chbDilatacaoViasBiliaresIntraHepaticas->isChecked()) {
        g.novaFrase(kViasBiliares, g.frase(Chave::Frase_Vias_Biliares_Normais));
        if (citarCalibre)
            g.anexar(kViasBiliares, QStringLiteral(" Colédoco com calibre de ") + g.cm(nudColedocoCalibre) + QStringLiteral(" cm."));
    } else {
        if (chbDilatacaoViasBiliaresIntraHepaticas->isChecked()) {
            g.novaFrase(kViasBiliares, QStringLiteral("Observa-se dilatação de vias biliares intra-hepáticas."));
            // A normal common duct still has to be mentioned beside dilated intrahepatic ducts,
            // since the normal phrase was skipped. It gets its calibre when that is cited and the
            // words "calibre normal" otherwise.
            if (normal)
                g.anexar(kViasBiliares,
                         citarCalibre ? QStringLiteral(" Colédoco com calibre de ") + g.cm(nudColedocoCalibre) + QStringLiteral(" cm.")
                                      : QStringLiteral(" Colédoco com calibre normal."));
        }
        if (!normal) {
            // The ectatic duct is reported with its calibre regardless of the citation checkbox.
            // The sentence added next either gives the calculus in the lumen or says that no
            // obstructing factor could be seen.
            g.novaFrase(kViasBiliares, QStringLiteral("Colédoco ectasiado, com calibre de ") + g.cm(nudColedocoCalibre) + QStringLiteral(" cm."));
            g.anexar(kViasBiliares,
                     chbColedocoCalculo->isChecked()
                         ? QStringLiteral(" Em seu lúmen observa-se imagem calculosa medindo ") + g.cm(nudColedocoCalculo) + QStringLiteral(" cm.")
                         : QStringLiteral(" Não é possível caracterizar fatores obstrutivos ou conteúdo anômalo em seu lúmen."));
        }
    }

    // The questions below compare the chosen option with the cited calibre, so they do not apply
    // when the calibre is not cited.
    if (!citarCalibre)
        return;
    // The division brings the field's number to centimetres, the unit of the 0.7 limit. A normal
    // duct with 0.9 cm or an ectatic one with 0.5 cm raises a question; both comparisons are
    // strict, so exactly 0.7 cm is accepted with either option.
    const double calibre = g.numero(nudColedocoCalibre) / Indice_de_Divisao_mm_ou_cm;
    if (normal && calibre > 0.7)
        g.perguntarRevisao(QStringLiteral("Você assinalou \"Colédoco normal\" porém informou um calibre de colédoco superior a 0,7 cm.\r\n"
                                          "Quer rever isso agora antes de gerar o laudo?"));
    if (rbColedocoEctasiado->isChecked() && calibre < 0.7)
        g.perguntarRevisao(QStringLiteral("Você assinalou \"Colédoco ectasiado\" porém informou um calibre de colédoco inferior a 0,7 cm.\r\n"
                                          "Quer rever isso agora antes de gerar o laudo?"));
}

void TAbdomeSuperior::conclusaoViasBiliares(TGeradorDeLaudo &g)
{
    if (chbDilatacaoViasBiliaresIntraHepaticas->isChecked())
        g.conclusao(kViasBiliares, QStringLiteral("Dilatação de vias biliares intra-hepáticas."),
                    QStringLiteral("dilatacao_de_vias_biliares_intrahepaticas"));
    // The calculus is read only under an ectatic duct, matching the body. When present it replaces
    // the ectasia item, so the common duct contributes at most one conclusion.
    if (rbColedocoEctasiado->isChecked()) {
        if (chbColedocoCalculo->isChecked())
            g.conclusao(kViasBiliares, QStringLiteral("Coledocolitíase."), QStringLiteral("coledocolitiase"));
        else
            g.conclusao(kViasBiliares, QStringLiteral("Ectasia do colédoco."), QStringLiteral("dilatacao_de_vias_biliares_extrahepaticas"));
    }
}

// ---- Pancreas ---------------------------------------------------------------------------------------------

void TAbdomeSuperior::laudoPancreas(TGeradorDeLaudo &g)
{
    g.subtitulo(kPancreas, Chave::Frase_Subtitulo_Pancreas);
    if (rbPancreasNormal->isChecked())
        g.novaFrase(kPancreas, g.frase(Chave::Frase_Pancreas_Normal));
    if (rbPancreasParcialmenteAcessivel->isChecked())
        g.novaFrase(kPancreas, g.frase(Chave::Frase_Pancreas_Parcialmente_Visibilizado));
    if (rbPancreasInacessivel->isChecked())
        g.novaFrase(kPancreas, g.frase(Chave::Frase_Pancreas_Inacessivel));
    // Without the portal Doppler the splenic vein is described with the pancreas, beside which it runs.
    if (chbCitarCalibreVeiaEsplenica->isChecked() && !chbIncluirDopplerSistemaPorta->isChecked() && !rbPancreasInacessivel->isChecked())
        g.anexar(kPancreas, QStringLiteral(" Veia esplênica com calibre de ") + g.cm(nudCalibreVeiaEsplenica) + QStringLiteral(" cm."));
    if (rbPancreatiteAguda->isChecked())
        g.novaFrase(kPancreas, g.frase(Chave::Frase_Pancreas_Pancreatite_Aguda));

    // An inaccessible pancreas cannot have measures, so the paragraph ends here even if measure
    // boxes are ticked.
    if (rbPancreasInacessivel->isChecked())
        return;
    QString medidas;
    int quantas = 0;
    for (auto [caixa, campo, parte] : {std::tuple{chbMedidaPancreasCabeca, nudMedidaPancreasCabeca, " cm na cabeça"},
                                       std::tuple{chbMedidaPancreasCorpo, nudMedidaPancreasCorpo, " cm no corpo"},
                                       std::tuple{chbMedidaPancreasCauda, nudMedidaPancreasCauda, " cm na cauda"}}) {
        // A checkbox can stay ticked while it is disabled, so the tick counts only on an enabled
        // one.
        if (!habilitado(caixa) || !caixa->isChecked())
            continue;
        // Cabeça and corpo ticked with 2,1 and 1,4 give "& 2,1 cm na cabeça& 1,4 cm no corpo",
        // which the separator routine turns into a readable list. The part names go through
        // fromUtf8 because of the "ç" in "cabeça".
        medidas += QStringLiteral("& ") + g.cm(campo) + QString::fromUtf8(parte);
        ++quantas;
    }
    if (quantas > 0)
        g.anexar(kPancreas, Preenche_Frase(g.frase(Chave::Frase_Pancreas_Medidas), Gerencia_Separadores_de_Uma_Frase(medidas, quantas)));
}

// Acute pancreatitis is the one pancreas option that yields a conclusion; a normal, partly seen or
// inaccessible pancreas is reported in the body alone.
void TAbdomeSuperior::conclusaoPancreas(TGeradorDeLaudo &g)
{
    if (rbPancreatiteAguda->isChecked())
        g.conclusao(kPancreas, QStringLiteral("Sinais compatíveis com pancreatite aguda."), QStringLiteral("pancreatite"));
}

// ---- Spleen -----------------------------------------------------------------------------------------------

void TAbdomeSuperior::laudoBaco(TGeradorDeLaudo &g)
{
    // Works like the cholecystectomy reminder: a positive answer selects the absent spleen on the
    // form before the paragraph is written, so the body and conclusaoBaco both follow the
    // corrected choice.
    if (ligada(AtivarLembreteEsplenectomia) && !Modo_de_Teste && rbBacoNormal->isChecked()
        && TGeradorDeLaudo::lembrete(QStringLiteral("ESPLENECTOMIA?")))
        rbBacoAusente->setChecked(true);

    g.subtitulo(kBaco, Chave::Frase_Subtitulo_Baco);
    // The measures, the uniplanar splenic index (length x thickness, in cm²) and the closing stop.
    const auto medidas = [&](bool indiceNormal, const QString &pergunta) {
        // Without cited measures nothing is added and the size is not checked against the index.
        if (!chbBacoIncluirMedidas->isChecked())
            return;
        g.anexar(kBaco,
                 QStringLiteral(" Mede ") + g.cm(nudBacoIncluirMedidas1) + QStringLiteral(" x ") + g.cm(nudBacoIncluirMedidas2)
                     + QStringLiteral(" cm em seu maior e menor eixo"));
        // The index multiplies two lengths, so a change of unit counts twice and the divisor used
        // for single lengths would not fit. For example, 120 mm x 50 mm is 6000 mm², which is 60
        // cm² after division by 100.
        const double indice = g.numero(nudBacoIncluirMedidas1) * g.numero(nudBacoIncluirMedidas2) / Indice_de_Divisao_mm_ou_cm_para_indice_esplenico;
        // One comparison serves both callers. A normal spleen passes true and is questioned above
        // 60, for instance at 62; an enlarged one passes false and is questioned at 60 or below.
        // At exactly 60 the normal spleen passes and the enlarged one is questioned.
        if ((indice > 60.0) == indiceNormal)
            g.perguntarRevisao(pergunta);
        // The sentence on the measures is still open at this point, so the index can be put in
        // parentheses before the full stop that is added last.
        if (chbCitarIndiceEsplenico->isChecked())
            g.anexar(kBaco, QStringLiteral(" (índice esplênico uniplanar = ") + TGeradorDeLaudo::umaCasa(indice) + QLatin1Char(')'));
        g.anexar(kBaco, QStringLiteral("."));
    };
    if (rbBacoNormal->isChecked()) {
        g.novaFrase(kBaco, g.frase(Chave::Frase_Baco_Normal));
        // The measures are added right after the sentence of the chosen state, so they join its
        // paragraph. An absent spleen does not call the helper and gets no measures.
        medidas(true,
                QStringLiteral("Você assinalou \"Baço com tamanho normal\", porém as dimensões informadas levam a um índice esplênico "
                               "uniplanar > 60.\r\nQuer rever isso agora antes de gerar o laudo?"));
    }
    if (rbBacoAumentado->isChecked()) {
        g.novaFrase(kBaco,
                    QStringLiteral("Baço com dimensões aumentadas, contornos regulares e ") + g.texto(cbBacoAumentadoEcotextura) + QLatin1Char('.'));
        medidas(false,
                QStringLiteral("Você assinalou \"Baço aumentado\", porém as dimensões informadas levam a um índice esplênico "
                               "uniplanar <= 60.\r\nQuer rever isso agora antes de gerar o laudo?"));
    }
    if (rbBacoAusente->isChecked())
        g.novaFrase(kBaco, g.frase(Chave::Frase_Baco_Esplenectomia));
    // A tick left on a disabled box is ignored. conclusaoBaco repeats the same test, and the two
    // must agree or the conclusion could name a calcification that the body does not describe.
    if (habilitado(chbCalcificacaoEsplenica) && chbCalcificacaoEsplenica->isChecked())
        g.anexar(kBaco, Preenche_Frase(g.frase(Chave::Frase_Baco_Calcificacao), g.cm(nudCalcificacaoEsplenica)));
    // The accessory spleen depends on its own checkbox alone, so it can also be described after a
    // splenectomy.
    if (chbBacoAcessorio->isChecked())
        g.anexar(kBaco, Preenche_Frase(g.frase(Chave::Frase_Baco_Acessorio), g.cm(nudBacoAcessorio1), g.cm(nudBacoAcessorio2)));
}

void TAbdomeSuperior::conclusaoBaco(TGeradorDeLaudo &g)
{
    if (rbBacoAumentado->isChecked())
        g.conclusao(kBaco, QStringLiteral("Esplenomegalia."), QStringLiteral("esplenomegalia"));
    // This item is passed without the identifier that the other two spleen items carry.
    if (habilitado(chbCalcificacaoEsplenica) && chbCalcificacaoEsplenica->isChecked())
        g.conclusao(kBaco, QStringLiteral("Calcificação esplênica."));
    if (rbBacoAusente->isChecked())
        g.conclusao(kBaco, QStringLiteral("Esplenectomia."), QStringLiteral("esplenectomia"));
}

// ---- Aorta and retroperitoneum ------------------------------------------------------------------------------

void TAbdomeSuperior::laudoAorta(TGeradorDeLaudo &g)
{
    g.subtitulo(kAorta, Chave::Frase_Subtitulo_Retroperitoneo);
    // The aorta sentences here get a trailing space because more text may follow them in the
    // paragraph, such as the calibre or the Doppler.
    if (chbAortaNormal->isChecked())
        g.novaFrase(kAorta, g.frase(Chave::Frase_Aorta_e_VCI_Normais) + QLatin1Char(' '));
    if (chbAortaAteromatosa->isChecked())
        g.novaFrase(kAorta, g.frase(Chave::Frase_Aorta_Ateromatosa) + QLatin1Char(' '));
    if (chbAortaAteromatosaeEctasiada->isChecked()) {
        // The ectasia phrase has a slot for the calibre, and the calibre box says whether that
        // number was given. The check therefore stands before the phrase is filled, so that a
        // field the user did not cite is not reported as a measure.
        if (!chbCitarCalibreAortico->isChecked())
            g.pararComMensagem(QStringLiteral("Você assinalou a opção \"Aorta ateromatosa e ectasiada\", mas não informou o calibre! "
                                              "Por favor, faça-o agora."));
        g.novaFrase(kAorta, Preenche_Frase(g.frase(Chave::Frase_Aorta_Ateromatosa_e_Ectasiada), g.cm(nudCalibreAortico)) + QLatin1Char(' '));
    }
    // The last slot receives either ", com trombo parietal", with its own comma and space, or an
    // empty string, so the phrase reads correctly in both cases without punctuation around the
    // slot.
    if (rbAneurismaAortico->isChecked())
        g.novaFrase(kAorta,
                    Preenche_Frase(g.frase(Chave::Frase_Aorta_Aneurisma), g.texto(cbAneurismaAorticoTipo), g.texto(cbAneurismaAorticoLocal),
                                   g.cm(nudAneurismaAorticoCalibre), g.cm(nudAneurismaAorticoExtensao),
                                   chbAneurismaAorticoTromboParietal->isChecked() ? QStringLiteral(", com trombo parietal") : QString()));
    if (chbAortaInacessivel->isChecked())
        g.novaFrase(kAorta, g.frase(Chave::Frase_Aorta_Inacessivel) + QLatin1Char(' '));
    // The ectasia and aneurysm sentences already state a calibre, the aneurysm from its own field,
    // so the general calibre sentence is left out for them to avoid giving it twice.
    if (chbCitarCalibreAortico->isChecked() && !chbAortaAteromatosaeEctasiada->isChecked() && !rbAneurismaAortico->isChecked())
        g.anexar(kAorta, Preenche_Frase(g.frase(Chave::Frase_Aorta_Calibre_Maximo), g.cm(nudCalibreAortico)));
    // The systolic velocity box matters only while the normal Doppler is cited, and it selects the
    // phrase that has a slot for the number.
    if (chbCitarDopplerNormalDaAorta->isChecked()) {
        if (chbCitarVPSDopplerAorta->isChecked())
            g.continuarFrase(kAorta,
                             Preenche_Frase(g.frase(Chave::Frase_Aorta_Doppler_Normal_com_Velocidade_Sistolica), g.texto(nudDopplerAortaVPS)));
        else
            g.continuarFrase(kAorta, g.frase(Chave::Frase_Aorta_Doppler_Normal));
    }
    // The sentence on the absence of enlarged retroperitoneal lymph nodes is left out for the
    // renal artery Doppler subtype and when the aorta could not be seen. The subtype is recognised
    // by its full list text, so renaming that item in the form would bring the sentence back for
    // it.
    if (m_form.cbUsAbdomeSubtipo->currentText() != QStringLiteral("Doppler de artérias renais (com aorta, sem bexiga)")
        && !chbAortaInacessivel->isChecked())
        g.novaFrase(kAorta, g.frase(Chave::Frase_Ausencia_de_Linfonodomegalias_Retroperitoneais) + QLatin1Char(' '));
}

// A normal or inaccessible aorta yields no conclusion. The two atheromatous options share one
// identifier and differ in wording, while the aneurysm has its own.
void TAbdomeSuperior::conclusaoAorta(TGeradorDeLaudo &g)
{
    if (chbAortaAteromatosa->isChecked())
        g.conclusao(kAorta, QStringLiteral("Ateromatose aórtica."), QStringLiteral("ateromatose_aortica"));
    if (chbAortaAteromatosaeEctasiada->isChecked())
        g.conclusao(kAorta, QStringLiteral("Aorta ateromatosa, com calibre aumentado."), QStringLiteral("ateromatose_aortica"));
    if (rbAneurismaAortico->isChecked())
        g.conclusao(kAorta, QStringLiteral("Aneurisma aórtico."), QStringLiteral("aneurisma_aortico"));
}
