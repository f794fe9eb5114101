// The transfontanellar report: the normal sentences in their paragraphs, then every finding in the
// paragraph "ventrículos": subependymal areas and cysts by side, blood inside the ventricles with
// the dilatation clause, intraparenchymal haemorrhage by region; the conclusion names the highest
// grade, then the cysts. Five incomplete choices stop the report with a message.

#include "Form_Transfontanela_Laudo.h"

#include "ConfigTransfontanela_Secao.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>

namespace Chave = Frases_Transfontanela;

namespace {

using Local = TFormTransfontanela::ControlesDoLaudo::Local;
using ListaDeLocais = TFormTransfontanela::ControlesDoLaudo::ListaDeLocais;

// The checked sites as one list ("& a& b" joined into " a e b", keeping the blank of the first
// item) and how many there are.
struct ListaDoLaudo {
    // Holds the joined text with its leading blank, so the sentence openings need no separator of
    // their own for it.
    QString texto;
    // Callers test this count, not the text, to detect an empty choice and to pick singular or
    // plural wording.
    int quantidade = 0;
};

// The order of the sites in the text is the order of the list. juntarVentriculosLaterais and
// juntarRegioes depend on it: they recognise a pair only when the right site comes directly before
// the left one.
ListaDoLaudo juntar(const ListaDeLocais &locais)
{
    // Each checked box adds its words behind an "& " mark, and the separator routine then turns
    // the marks into commas and a final "e". The routine is given the count as well as the marked
    // text, so the two must grow together.
    ListaDoLaudo l;
    QString itens;
    for (const Local &local : locais) {
        if (!local.caixa->isChecked())
            continue;
        itens += QStringLiteral("& ") + local.texto;
        ++l.quantidade;
    }
    l.texto = Gerencia_Separadores_de_Uma_Frase(itens, l.quantidade);
    return l;
}

// Only the first occurrence, case-sensitive.
QString trocarPrimeiro(QString texto, const QString &de, const QString &para)
{
    // indexOf gives -1 when the words are absent, and the text then comes back unchanged. That
    // lets callers try several patterns in a row without testing first.
    const qsizetype i = texto.indexOf(de);
    if (i >= 0)
        texto.replace(i, de.size(), para);
    return texto;
}

// Both lateral ventricles become one plural.
QString juntarVentriculosLaterais(QString texto)
{
    // Two patterns are needed because the separator depends on what follows the pair: " e " when
    // the two are the end of the list, a comma when another ventricle comes after them. Only one
    // of the two can match in a given list.
    texto = trocarPrimeiro(texto, QStringLiteral("do ventrículo lateral direito e do ventrículo lateral esquerdo"),
                           QStringLiteral("dos ventrículos laterais"));
    return trocarPrimeiro(texto, QStringLiteral("do ventrículo lateral direito, do ventrículo lateral esquerdo"),
                          QStringLiteral("dos ventrículos laterais"));
}

// Right and left regions of one lobe become one plural ("frontais").
QString juntarRegioes(QString texto)
{
    // Each lobe is handled separately, so "frontal direita, frontal esquerda e parietal direita"
    // becomes "frontais e parietal direita": the frontal pair merges and the lone parietal region
    // keeps its side. The last branch of the plural choice serves "occipital", so a lobe added to
    // this list needs its own branch.
    for (const char *lobo : {"frontal", "parietal", "temporal", "occipital"}) {
        const QString l = QString::fromLatin1(lobo);
        const QString plural = l == QLatin1String("frontal") ? QStringLiteral("frontais")
            : l == QLatin1String("parietal")                 ? QStringLiteral("parietais")
            : l == QLatin1String("temporal")                 ? QStringLiteral("temporais")
                                                             : QStringLiteral("occipitais");
        texto = trocarPrimeiro(texto, l + QStringLiteral(" direita e ") + l + QStringLiteral(" esquerda"), plural);
        texto = trocarPrimeiro(texto, l + QStringLiteral(" direita, ") + l + QStringLiteral(" esquerda"), plural);
    }
    return texto;
}

// The first "(s)" of a word dropped for one item, or made "s" for several.
QString numero(const QString &texto, int quantidade)
{
    // Any count other than 1 takes the plural, zero included; the caller has already stopped the
    // report for zero. A text without "(s)" is returned as it is.
    return trocarPrimeiro(texto, QStringLiteral("(s)"), quantidade == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

namespace {

// Findings and conclusions are filed under this same paragraph name.
const QString kVentriculos = QStringLiteral("ventrículos");
// These two endings carry the full stop, so a sentence built with them must not add another.
const QString kDireito = QStringLiteral(" do ventrículo lateral direito.");
const QString kEsquerdo = QStringLiteral(" do ventrículo lateral esquerdo.");

// One sentence of sites by side: the singular or plural opening, then the right list, the left
// list or both.
QString porLado(const QString &singular, const QString &plural, const ListaDoLaudo &direita, const ListaDoLaudo &esquerda)
{
    // Needs at least one site on either side, since with none it would still write a left-side
    // sentence; the callers stop the report first. One site on each side gives a total of 2, hence
    // the plural opening even though each list has a single item.
    const int total = direita.quantidade + esquerda.quantidade;
    const QString abertura = total == 1 ? singular : plural;
    if (direita.quantidade > 0 && esquerda.quantidade > 0)
        return abertura + direita.texto + QStringLiteral(" do ventrículo lateral direito e junto ao ") + esquerda.texto + kEsquerdo;
    return abertura + (direita.quantidade > 0 ? direita.texto + kDireito : esquerda.texto + kEsquerdo);
}

} // namespace

// Defined here because the unique_ptr must see the complete ControlesDoLaudo to delete it, and the
// form's header only declares that struct.
TFormTransfontanela::~TFormTransfontanela() = default;

// Fills a script with texts, settings and two callbacks, hands it to the generator and returns
// whether the result is ready. The callbacks hold references to locals of this method, so the
// script must not be kept beyond this call.
bool TFormTransfontanela::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    const ControlesDoLaudo &c = *m_laudo;
    // Written by the findings callback and read by the conclusions callback, so the findings have
    // to run first; otherwise the conclusion would use the singular for several cysts.
    int cistos = 0;
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Transfontanela");
    r.titulo = [](TGeradorDeLaudo &) { return TGeradorDeLaudo::textoDeConfiguracao(QLatin1Char(' ') + TituloUSTransfontanela); };
    r.incluirTitulo = ligada(IncluirTituloUSTransfontanela);
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_US_Transfontanela;
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USTransfontanela;
    r.achados = [&c, &cistos](TGeradorDeLaudo &g) {
        const std::pair<QCheckBox *, QString> normais[] = {
            {c.chbCitarParenquimaNormal, QStringLiteral("parênquima")},
            {c.chbCitarVentriculosNormais, kVentriculos},
            {c.chbCitarFossaPosteriorNormal, QStringLiteral("fossa_posterior")},
            {c.chbCitarLinhaMediaCentrada, QStringLiteral("linha_média")},
            {c.chbCitarAusenciaDeMassasOuColecoes, QStringLiteral("massas_ou_coleções")},
        };
        // Runs parallel to normais: the sentence at an index goes to the paragraph at the same
        // index, so both arrays must be reordered or extended together.
        const QString frases[] = {g.frase(Chave::Frase_Parenquima_Cerebral_Normal), g.frase(Chave::Frase_Ventriculos_Cerebrais_Normais),
                                  g.frase(Chave::Frase_Fossa_Posterior_Normal), g.frase(Chave::Frase_Linha_Media_Normal),
                                  g.frase(Chave::Frase_Cranio_Ausencia_de_Massas_ou_Colecoes)};
        for (size_t i = 0; i < std::size(normais); ++i)
            if (normais[i].first->isChecked())
                g.novaFrase(normais[i].second, frases[i]);

        // Grade I: subependymal areas, then cysts.
        if (c.chbAreasPeriventriculares->isChecked()) {
            const ListaDoLaudo d = juntar(c.areasDireita), e = juntar(c.areasEsquerda);
            if (d.quantidade + e.quantidade == 0)
                g.pararComMensagem(QStringLiteral("Você marcou a opção \"áreas periventriculares\", mas não especificou nenhum local."));
            // The number agreement uses the total of both sides, the same total porLado uses to
            // choose its opening, so the adjective and the noun always agree.
            const QString eco = numero(g.texto(c.cbAreasPeriventricularesEcogenicidade), d.quantidade + e.quantidade);
            g.novaFrase(kVentriculos,
                        porLado(QStringLiteral("Área ") + eco + QStringLiteral(" subependimária junto ao "),
                                QStringLiteral("Áreas ") + eco + QStringLiteral(" subependimárias junto ao "), d, e));
        }
        if (c.chbCistosPeriventriculares->isChecked()) {
            const ListaDoLaudo d = juntar(c.cistosDireita), e = juntar(c.cistosEsquerda);
            cistos = d.quantidade + e.quantidade;
            if (cistos == 0)
                g.pararComMensagem(QStringLiteral("Você marcou a opção \"cistos periventriculares\", mas não especificou nenhum local."));
            // A single size is read for all cysts, which is why one cyst is written "de" that size
            // and several "de até" it.
            const QString tamanho = g.cm(c.nudCistosPeriventricularesTamanhoMaximo);
            g.novaFrase(kVentriculos,
                        porLado(QStringLiteral("Cisto subependimário de ") + tamanho + QStringLiteral(" cm junto ao "),
                                QStringLiteral("Cistos subependimários de até ") + tamanho + QStringLiteral(" cm junto ao "), d, e));
        }

        // Grades II to IV, only with blood inside the ventricles.
        if (!c.chbSangueIntraventricular->isChecked())
            return;
        const ListaDoLaudo sangue = juntar(c.sangue);
        if (sangue.quantidade == 0)
            g.pararComMensagem(
                QStringLiteral("Você marcou a opção \"material hiperecogênico intraventricular\", mas não especificou nenhum ventrículo."));
        // Kept in its merged form because the dilatation clause below is compared with it.
        const QString textoDoSangue = juntarVentriculosLaterais(sangue.texto);
        QString frase = QStringLiteral("Presença de material hiperecogênico no interior ") + textoDoSangue;
        if (c.chbDilatacaoVentricular->isChecked()) {
            const ListaDoLaudo dilatacao = juntar(c.dilatacao);
            if (dilatacao.quantidade == 0)
                g.pararComMensagem(
                    QStringLiteral("Você marcou a opção \"dilatação dos seguintes ventrículos\", mas não especificou nenhum ventrículo."));
            // Merged in the same way as the blood text, so equal strings mean the same ventricles
            // and the clause shortens to "do mesmo" or "dos mesmos". With both lateral ventricles
            // in both lists the count is 2, giving "dos mesmos". This works only while both lists
            // use identical words in the same order.
            QString textoDaDilatacao = juntarVentriculosLaterais(dilatacao.texto);
            if (textoDaDilatacao == textoDoSangue)
                textoDaDilatacao = dilatacao.quantidade == 1 ? QStringLiteral("do mesmo") : QStringLiteral("dos mesmos");
            frase += QStringLiteral(", associada à dilatação ") + textoDaDilatacao;
        }
        // The full stop is added here because the dilatation clause may or may not have been
        // appended.
        g.novaFrase(kVentriculos, frase + QLatin1Char('.'));

        // Depends on the blood box but not on the dilatation box, so this sentence can follow one
        // without any dilatation clause.
        if (!c.chbHemorragiaIntraparenquimatosa->isChecked())
            return;
        const ListaDoLaudo regioes = juntar(c.regioes);
        if (regioes.quantidade == 0)
            g.pararComMensagem(QStringLiteral("Você marcou a opção \"hemorragia(s) intraparenquimatosa(s)\", mas não especificou nenhum local."));
        const bool uma = regioes.quantidade == 1;
        // Makes the chosen aspect agree with the feminine nouns below: "cístico" becomes "cística"
        // for one region and "císticas" for several.
        const QString aspecto = trocarPrimeiro(g.texto(c.chbHemorragiaIntraparenquimatosaAspecto), QStringLiteral("ico"),
                                               uma ? QStringLiteral("ica") : QStringLiteral("icas"));
        // The cystic aspect is recognised by its exact word and gets the well-delimited, sequelar
        // wording; any other aspect is written as an ill-defined area. Changing that word in the
        // combo box would silently move it to the other wording. Only the plural sentences merge
        // regions, as one region has no pair.
        if (uma && aspecto == QStringLiteral("cística"))
            frase = QStringLiteral("Imagem ") + aspecto + QStringLiteral(" bem delimitada na região ") + regioes.texto
                + QStringLiteral(", de provável natureza sequelar.");
        else if (uma)
            frase = QStringLiteral("Área ") + aspecto + QStringLiteral(" mal delimitada na região ") + regioes.texto + QLatin1Char('.');
        else if (aspecto == QStringLiteral("císticas"))
            frase = QStringLiteral("Imagens ") + aspecto + QStringLiteral(" bem delimitadas nas regiões ") + juntarRegioes(regioes.texto)
                + QStringLiteral(", de provável natureza sequelar.");
        else
            frase = QStringLiteral("Áreas ") + aspecto + QStringLiteral(" mal delimitadas nas regiões ") + juntarRegioes(regioes.texto)
                + QLatin1Char('.');
        g.novaFrase(kVentriculos, frase);
    };
    r.conclusoes = [&c, &cistos](TGeradorDeLaudo &g) {
        // The highest grade only; grades III and IV count while grade II keeps them enabled.
        QString grau;
        // Tested from the highest grade down, so the first match wins: blood with intraparenchymal
        // haemorrhage gives grade IV even without dilatation. The enabled test keeps a box that is
        // checked but disabled from raising the grade.
        if (c.chbHemorragiaIntraparenquimatosa->isChecked() && habilitado(c.chbHemorragiaIntraparenquimatosa))
            grau = ConclusaoPreferidaHemorragiaGrauIV;
        else if (c.chbDilatacaoVentricular->isChecked() && habilitado(c.chbDilatacaoVentricular))
            grau = ConclusaoPreferidaHemorragiaGrauIII;
        else if (c.chbSangueIntraventricular->isChecked())
            grau = ConclusaoPreferidaHemorragiaGrauII;
        else if (c.chbAreasPeriventriculares->isChecked())
            grau = ConclusaoPreferidaHemorragiaGrauI;
        // Still null when no branch matched, and then no grade is concluded.
        if (!grau.isNull())
            g.conclusao(kVentriculos, TGeradorDeLaudo::textoDeConfiguracao(grau));
        // Independent of the grade, so a report can conclude both a haemorrhage and cysts.
        if (c.chbCistosPeriventriculares->isChecked())
            g.conclusao(kVentriculos,
                        TGeradorDeLaudo::textoDeConfiguracao(cistos > 1 ? ConclusaoPreferidaCistosPeriventriculares
                                                                        : ConclusaoPreferidaCistoPeriventricular));
    };
    r.conclusaoNormal = ConclusaoPreferidaTransfontanelaNormal;
    r.demaisAchadosNormais = ConfigFraseDemaisAchadosNormaisTransfontanela;
    r.demaisSempre = true;
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}
