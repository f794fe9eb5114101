// The elbow report: one block per examined elbow, the right first (title with the side's word,
// findings by paragraph, conclusion unless concluding is switched off), then the comparison with
// a previous exam and the common ending, handed off under "COTOV".

#include "Form_Cotovelos.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigCotovelos_Secao.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/LadosDoFormulario.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

namespace Chave = Frases_Cotovelo;

// Paragraph names that go with the findings and the conclusions. escreverAchados() and
// escreverConclusoes() share these constants, so a finding and its conclusion item stay under one
// name; the accents are part of the text.
const QString kTendoes = QStringLiteral("tendões");
const QString kLiquidoPeritendineo = QStringLiteral("líquido_peritendíneo");
const QString kNervoUlnar = QStringLiteral("nervo_ulnar");
const QString kBolsaOlecraniana = QStringLiteral("bolsa_olecraniana");
const QString kDerrameArticular = QStringLiteral("derrame_articular");
const QString kPequenasCalcificacoes = QStringLiteral("pequenas_calcificações_tendíneas");

// Goes with the conclusion items for tendinopathy, partial rupture and complete rupture alike;
// among the tendon items only the triceps enthesophyte carries a different word.
const QString kTendinopatia = QStringLiteral("tendinopatia");

// The small calcifications near the insertions, in the order of the panels.
ListaManual pequenasCalcificacoes(const TFormCotovelos::Cotovelo &c)
{
    // The labels begin with "do" because both callers put the text right after "junto à inserção
    // ". The boxes are read whatever state their tendon is in, so a normal tendon can still be
    // listed. With no box ticked the count is 0, which the callers test before writing a sentence.
    return montarLista({{c.extensores.pequenasCalcificacoes->isChecked(), QStringLiteral("do tendão comum dos extensores")},
                        {c.flexores.pequenasCalcificacoes->isChecked(), QStringLiteral("do tendão comum dos flexores")},
                        {c.bicepsPequenasCalcificacoes->isChecked(), QStringLiteral("do bíceps braquial")}});
}

} // namespace

// Collects the settings and two callbacks in one RoteiroPorLado and lets gerarPorLado() drive the
// report. What stays with the form is what differs for the elbow: its texts, its paragraph names
// and how one side is read. Returns whether the resulting report is ready.
bool TFormCotovelos::gerarTextoDoLaudo(TGeradorDeLaudo &g)
{
    RoteiroPorLado r;
    r.secaoDeFrases = QStringLiteral("Frases_Cotovelo");
    r.titulo = TituloUSCotovelos;
    r.incluirTitulo = ligada(IncluirTituloUSCotovelos);
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Cotovelos;
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USCotovelo;
    r.concluir = ligada(USCotovelo_Concluir);
    r.conclusaoNormal = ConclusaoPreferidaCotoveloNormal;
    r.demaisAchadosNormais = FraseDemaisAchadosNormaisCotovelos;
    r.achados = [this](TGeradorDeLaudo &g, Lado lado) { escreverAchados(g, lado); };
    r.conclusoes = [this](TGeradorDeLaudo &g, Lado lado) { escreverConclusoes(g, lado); };
    return g.gerarPorLado(r, m_lados->direito(), m_lados->esquerdo(), estadoDaComparacao()).estaPronto();
}

// Writes one elbow's findings, reading its controls and changing none. The tendon sentences come
// as tendinopathy, ruptures, enthesophyte and then normal tendons. Peritendinous fluid, ulnar
// nerve and effusion yield a sentence in either state, while small calcifications and the
// olecranon bursa are mentioned only when present.
void TFormCotovelos::escreverAchados(TGeradorDeLaudo &g, Lado lado) const
{
    const Cotovelo &c = cotovelo(lado);

    // Tendinopathy without rupture. The intrasubstance calcifications belong to the biceps: they
    // are written only while the biceps itself is in tendinopathy, so a list left on
    // calcifications while the biceps is normal never credits them to another tendon.
    const bool bicepsTendinopatia = c.bicepsTendinopatia->isChecked();
    // Joins up to three tendons into one sentence. The labels leave out "Tendão", since the
    // opening is put before the list: extensors alone take "Tendão " and the singular phrase,
    // extensors with flexors take "Tendões " and the plural phrase.
    const ListaManual tendinopatias = montarLista({{c.extensores.tendinopatia->isChecked(), QStringLiteral("comum dos extensores")},
                                                   {c.flexores.tendinopatia->isChecked(), QStringLiteral("comum dos flexores")},
                                                   {bicepsTendinopatia, QStringLiteral("do bíceps braquial")}});
    if (tendinopatias.quantidade > 0) {
        // clang-format off
        QString frase = tendinopatias.frase({.singular = QStringLiteral("Tendão "), .plural = QStringLiteral("Tendões "),
                                             .fraseSingular = g.frase(Chave::Frase_Tendinopatia_Sem_Rotura_Cotovelo),
                                             .frasePlural = g.frase(Chave::Frase_Tendinopatia_Sem_Rotura_Cotovelo_no_Plural)});
        // clang-format on
        if (bicepsTendinopatia && c.bicepsCalcificacoes->currentText() != QStringLiteral("não citar calcificações")) {
            // With a count of 1 the biceps must be the only tendon listed, as bicepsTendinopatia
            // is true here, so the sentence can lean on it as subject. With the extensors listed
            // too the count is 2 and the biceps has to be named.
            frase += tendinopatias.quantidade == 1 ? QStringLiteral(" Possui calcificações intrasubstanciais")
                                                   : QStringLiteral(" Há calcificações intrasubstanciais no bíceps braquial");
            if (c.bicepsCitarMedidaCalcificacao->isChecked())
                frase += g.medindo(c.bicepsMedidaCalcificacao, false);
            // The full stop waits until here because the optional measurement continues the same
            // sentence.
            frase += QLatin1Char('.');
        }
        g.novaFrase(kTendoes, frase);
    }

    // Ruptures and the triceps enthesophyte.
    const QString roturaParcial = g.frase(Chave::Frase_Rotura_Parcial_Cotovelo);
    // The partial ruptures share one stored phrase, and each tendon adds its own three
    // measurements. Each is tested alone, so extensors and flexors ruptured together give two
    // sentences rather than a joined list.
    if (c.extensores.roturaParcial->isChecked())
        g.novaFrase(kTendoes,
                    QStringLiteral("Tendão comum dos extensores do antebraço ") + roturaParcial
                        + g.tresDimensoes(c.extensores.rotura1, c.extensores.rotura2, c.extensores.rotura3));
    if (c.flexores.roturaParcial->isChecked())
        g.novaFrase(kTendoes,
                    QStringLiteral("Tendão comum dos flexores do antebraço ") + roturaParcial
                        + g.tresDimensoes(c.flexores.rotura1, c.flexores.rotura2, c.flexores.rotura3));
    if (c.bicepsRoturaParcial->isChecked())
        g.novaFrase(kTendoes,
                    QStringLiteral("Tendão do bíceps braquial ") + roturaParcial
                        + g.tresDimensoes(c.bicepsRotura1, c.bicepsRotura2, c.bicepsRotura3));
    // Preenche_Frase() puts the gap into the stored phrase, and the ending is added here:
    // retraction of the stump or a bare full stop. The retraction box counts only in this branch,
    // so a tick left without a complete rupture writes nothing.
    if (c.bicepsRoturaCompleta->isChecked())
        g.novaFrase(kTendoes,
                    QStringLiteral("Tendão do bíceps braquial ")
                        + Preenche_Frase(g.frase(Chave::Frase_Rotura_Completa_Cotovelo), g.cm(c.bicepsIntervalo))
                        + (c.bicepsRetracao->isChecked() ? QStringLiteral(" e retração do coto.") : QStringLiteral(".")));
    if (c.tricepsEntesofito->isChecked())
        g.novaFrase(kTendoes,
                    QStringLiteral("Presença de entesófito no tendão do tríceps braquial, medindo ") + g.cm(c.tricepsMedida)
                        + QStringLiteral(" cm."));

    // Normal tendons: the two common tendons in one sentence, the biceps and triceps in another;
    // both keep "Tendão" in the singular.
    const QString normal = g.frase(Chave::Frase_Tendao_Normal_Cotovelo);
    // An empty list writes nothing; without this test a pair with no normal tendon would still
    // yield a sentence about normal tendons. Singular and plural get the same phrase, so the count
    // does not change the wording.
    const auto tendoesNormais = [&](const ListaManual &l) {
        if (l.quantidade > 0)
            g.novaFrase(
                kTendoes,
                l.frase(
                    {.singular = QStringLiteral("Tendão "), .plural = QStringLiteral("Tendão "), .fraseSingular = normal, .frasePlural = normal}));
    };
    tendoesNormais(montarLista({{c.extensores.normal->isChecked(), QStringLiteral("comum dos extensores do antebraço")},
                                {c.flexores.normal->isChecked(), QStringLiteral("comum dos flexores do antebraço")}}));
    tendoesNormais(montarLista({{c.bicepsNormal->isChecked(), QStringLiteral("do bíceps braquial")},
                                {c.tricepsNormal->isChecked(), QStringLiteral("do tríceps braquial")}}));

    g.novaFrase(kLiquidoPeritendineo,
                c.liquidoPeritendineoPresente->isChecked() ? QStringLiteral("Presença de líquido peritendíneo.")
                                                           : QStringLiteral("Ausência de líquido peritendíneo."));

    const ListaManual calcificacoes = pequenasCalcificacoes(c);
    if (calcificacoes.quantidade > 0)
        g.novaFrase(kPequenasCalcificacoes,
                    QStringLiteral("Há pequenas calcificações junto à inserção ") + calcificacoes.texto + QStringLiteral(". "));

    // This sentence covers only the nerve's thickness and texture. A nerve that is not thickened
    // but slips gets the normal sentence first and the subluxation or luxation sentence after it.
    g.novaFrase(kNervoUlnar,
                c.nervoUlnarEspessado->isChecked() ? QStringLiteral("Nervo ulnar espessado e heterogêneo.")
                                                   : QStringLiteral("Nervo ulnar de espessura, contornos e ecotextura normais."));
    if (c.nervoUlnarSubluxacao->isChecked())
        g.novaFrase(kNervoUlnar, QStringLiteral("Observa-se subluxação do nervo ulnar durante a manobra de flexão do cotovelo."));
    if (c.nervoUlnarLuxacao->isChecked())
        g.novaFrase(kNervoUlnar, QStringLiteral("Observa-se luxação do nervo ulnar durante a manobra de flexão do cotovelo."));

    if (c.bolsaComLiquido->isChecked())
        g.novaFrase(kBolsaOlecraniana, g.frase(Chave::Frase_Presenca_de_Liquido_Na_Bursa_Olecraniana));

    g.novaFrase(kDerrameArticular,
                c.derramePresente->isChecked() ? g.frase(Chave::Frase_Derrame_Articular_no_Cotovelo)
                                               : QStringLiteral("Ausência de derrame articular."));
}

// Reads the same controls as escreverAchados() and adds items for abnormal findings, so a new
// finding has to be handled in both. Normal states, peritendinous fluid, measurements and the
// intrasubstance calcifications of the biceps add no item.
void TFormCotovelos::escreverConclusoes(TGeradorDeLaudo &g, Lado lado) const
{
    const Cotovelo &c = cotovelo(lado);
    // Opens each extensor, flexor and biceps item, so they read alike: if the setting holds
    // "Tendinopatia", the first becomes "Tendinopatia dos extensores."
    const QString expressao = TGeradorDeLaudo::textoDeConfiguracao(ExpressaoPreferidaTendinopatia_Cotovelo);

    if (c.extensores.tendinopatia->isChecked())
        g.conclusao(kTendoes, expressao + QStringLiteral(" dos extensores."), kTendinopatia);
    if (c.extensores.roturaParcial->isChecked())
        g.conclusao(kTendoes, expressao + QStringLiteral(" dos extensores com sinais de rotura parcial."), kTendinopatia);
    if (c.flexores.tendinopatia->isChecked())
        g.conclusao(kTendoes, expressao + QStringLiteral(" dos flexores."), kTendinopatia);
    if (c.flexores.roturaParcial->isChecked())
        g.conclusao(kTendoes, expressao + QStringLiteral(" dos flexores com sinais de rotura parcial."), kTendinopatia);
    // Built with the helper used for the findings, so both places name the same sites in the same
    // order.
    const ListaManual calcificacoes = pequenasCalcificacoes(c);
    if (calcificacoes.quantidade > 0)
        g.conclusao(kPequenasCalcificacoes, QStringLiteral("Pequenas calcificações junto à inserção ") + calcificacoes.texto + QLatin1Char('.'));
    if (c.bicepsTendinopatia->isChecked())
        g.conclusao(kTendoes, expressao + QStringLiteral(" do bíceps braquial."), kTendinopatia);
    if (c.bicepsRoturaParcial->isChecked())
        g.conclusao(kTendoes, expressao + QStringLiteral(" do bíceps braquial com sinais de rotura parcial."), kTendinopatia);
    if (c.bicepsRoturaCompleta->isChecked())
        g.conclusao(kTendoes, expressao + QStringLiteral(" do bíceps braquial com sinais de rotura completa."), kTendinopatia);
    // For the triceps, the bursa and the effusion the settings supply the whole text of the item,
    // where the tendon items above take only their opening words from them.
    if (c.tricepsEntesofito->isChecked())
        g.conclusao(kTendoes, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaEntesopatiaDoTriceps), QStringLiteral("entesopatia"));
    if (c.bolsaComLiquido->isChecked())
        g.conclusao(kBolsaOlecraniana, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaBursite_Cotovelo),
                    QStringLiteral("bursite_olecraniana"));
    if (c.derramePresente->isChecked())
        g.conclusao(kDerrameArticular, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaDerrameArticularCotovelo),
                    QStringLiteral("derrame_cotovelo"));

    // Ulnar nerve: the thickening alone, or with the subluxation or luxation it comes with.
    const bool espessado = c.nervoUlnarEspessado->isChecked();
    const bool subluxacao = c.nervoUlnarSubluxacao->isChecked();
    const bool luxacao = c.nervoUlnarLuxacao->isChecked();
    // Thickening gets an item of its own only when the nerve neither subluxates nor luxates;
    // otherwise it is folded into that item and would be reported twice.
    if (espessado && !subluxacao && !luxacao)
        g.conclusao(kNervoUlnar, QStringLiteral("Espessamento do nervo ulnar."), QStringLiteral("espessamento_nervo_ulnar"));
    // With thickening the last argument names both findings, as in "subluxacao_nervo_ulnar
    // #espessamento_nervo_ulnar"; without it only the subluxation is named. Luxation below follows
    // the same pattern.
    if (subluxacao)
        g.conclusao(kNervoUlnar,
                    espessado ? QStringLiteral("Subluxação do nervo ulnar, com espessamento do nervo.")
                              : QStringLiteral("Subluxação do nervo ulnar."),
                    espessado ? QStringLiteral("subluxacao_nervo_ulnar #espessamento_nervo_ulnar") : QStringLiteral("subluxacao_nervo_ulnar"));
    if (luxacao)
        g.conclusao(kNervoUlnar,
                    espessado ? QStringLiteral("Luxação do nervo ulnar, com espessamento do nervo.") : QStringLiteral("Luxação do nervo ulnar."),
                    espessado ? QStringLiteral("luxacao_nervo_ulnar #espessamento_nervo_ulnar") : QStringLiteral("luxacao_nervo_ulnar"));
}
