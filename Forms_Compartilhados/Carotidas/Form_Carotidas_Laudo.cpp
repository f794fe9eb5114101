// The carotid and vertebral Doppler report: opening, course of the internal carotids, intima-media
// thickness, plaques, the screen for pathological flow (which tells the physician and leaves
// placeholders: the report grades no stenosis), carotid and vertebral flow, the velocity table in
// one of its two layouts, the conclusion with its tags and the reference sentence after the
// previous-exam paragraph.

#include "Form_Carotidas.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Comum/TabelaRTF.h"
#include "ConfigCarotidas_Secao.h"
#include "Dialogos.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>

// The phrase keys of the exam's section: a misspelt key does not compile.
namespace Chave = Frases_Carotidas;

namespace {

// Paragraph names.
const QString kInicial = QStringLiteral("frase_inicial_padrão");
// Each of these names is the key under which phrases are filed: calls that pass the same name add
// to the same paragraph, so a spelling changed here, accents included, changes the paragraph
// everywhere in this report.
const QString kTrajeto = QStringLiteral("trajeto");
const QString kEspessura = QStringLiteral("espessura_mediointimal");
// Besides the plaque findings, this name also files the main conclusion in conclusoes(), even when
// the exam has no plaque at all.
const QString kPlacas = QStringLiteral("descrição_de_placas");
const QString kFluxo = QStringLiteral("descrição_do_fluxo");
const QString kVertebrais = QStringLiteral("vertebrais");
const QString kTabela = QStringLiteral("tabela_de_velocidades");

// Compared with the current text of the surface and thickness lists, so it must match their entry
// letter for letter; a mismatch would print the words "não citar" in the plaque description.
const QString kNaoCitar = QStringLiteral("não citar");
// The only vertebral flow that counts as normal. The screen compares for inequality, so any other
// text in the list, an empty one included, marks that side as altered.
const QString kAnterogrado = QStringLiteral("anterógrado");
// Line break for the message box only; breaks inside the report are written as the RTF word \par.
const QString kQuebra = QStringLiteral("\r\n");
// The placeholders the physician completes where the flow needs a physician's reading.
const QString kInterrogacoes = QStringLiteral("???????????????");

// The velocity table's cells: label, then two values, with their right edges in twips.
const QList<int> kCelulasDaTabela = {2773, 5654, 8536};

// The reading of one side's velocities the flow screen and the table need.
struct VelocidadesDoLado {
    // Kept as plain numbers for the thresholds of the flow screen. The initialiser in lerLado()
    // fills this struct by position, so the order of the fields matters.
    double sistComum, sistInterna, diastInterna;
    QString razao; // internal / common carotid systolic, one decimal
};

// Holds the state of one report. achados() must run before conclusoes(), because the plaque count,
// the thickening flag and the two lists of altered vessels that choose the conclusion are filled
// while the findings are written. A new object is made for each report, so nothing carries over
// from the previous one.
class LaudoDeCarotidas
{
public:
    // clang-format off
    LaudoDeCarotidas(TFormCarotidas &form, TGeradorDeLaudo &g) : f(form), g(g) {}

    void achados();
    // clang-format on
    void conclusoes();

private:
    QString descricao(const TFormCarotidas::Segmento &s) const;
    void placas();
    VelocidadesDoLado lerLado(const TFormCarotidas::Vasos &l, const QString &nomeDoLado);
    void triagemDoFluxo();
    void tabela();

    TFormCarotidas &f;
    TGeradorDeLaudo &g;
    int n = 0; // plaques; -1 for minimal plaques only
    // Stays false when neither side asks for the thickness to be cited, so an uncited thickness
    // never reaches the conclusion.
    bool espessado = false;
    // Each list serves as message text and as flag: empty means that no vessel of that group was
    // flagged, and both achados() and conclusoes() branch on that.
    QString listaCarotidea, listaVertebral;
    VelocidadesDoLado direita{}, esquerda{};
};

// Gates the vertebral paragraph, the vertebral part of the flow screen and the vertebral
// conclusion together. When it is off, listaVertebral stays empty, so an altered vertebral flow
// raises no message and no placeholders. The vertebral rows of the velocity table do not depend on
// it; they follow NaoCitarVelVertebrais.
bool vertebraisNoLaudo()
{
    return Secao_ConfiguracoesCarotidas().ligada(IncluirVertebraisNoLaudo);
}

void LaudoDeCarotidas::achados()
{
    // The velocities are read first: a common carotid systolic velocity of zero leaves the ratio
    // without value, and the report stops before any question is asked.
    direita = lerLado(f.direito, QStringLiteral("direita"));
    // Read after the right side, so when both common carotids are zero the message names the right
    // one first.
    esquerda = lerLado(f.esquerdo, QStringLiteral("esquerda"));

    g.novaFrase(kInicial,
                g.frase(IncluirVertebraisNoLaudo == QLatin1String("false") ? Chave::Frase_Inicial_Laudo_Carotidas_SEM_VERTEBRAIS
                                                                           : Chave::Frase_Inicial_Laudo_Carotidas));

    // Both sides are tested together first, because the single-side branches below name one
    // carotid only and would otherwise hide the other.
    const bool tortuosaD = f.direito.tortuosa->isChecked();
    const bool tortuosaE = f.esquerdo.tortuosa->isChecked();
    if (tortuosaD && tortuosaE)
        g.novaFrase(kTrajeto, g.frase(Chave::Frase_Carotidas_Internas_Tortuosas));
    else if (tortuosaD)
        g.novaFrase(kTrajeto, g.frase(Chave::Frase_Carotida_Interna_DIR_Tortuosa));
    else if (tortuosaE)
        g.novaFrase(kTrajeto, g.frase(Chave::Frase_Carotida_Interna_ESQ_Tortuosa));
    else
        g.novaFrase(kTrajeto, g.frase(Chave::Frase_Carotidas_com_Trajeto_Normal));

    // One ticked box is enough, and from then on both sides are used: the sentence takes the two
    // thicknesses, and the comparison below looks at both lists.
    if (f.direito.citarEspessura->isChecked() || f.esquerdo.citarEspessura->isChecked()) {
        // Checked before the limit is converted, since the comparison below needs a real number
        // and the limit is free text from the settings.
        if (!EspessuraNormalValida(EspessuraMedioIntimalNormal))
            g.pararComMensagem(QStringLiteral("A espessura normal do complexo mediointimal nas configurações do Doppler de carótidas "
                                              "(\"%1\") não é um número. Corrija-a nas configurações e gere o laudo novamente.")
                                   .arg(EspessuraMedioIntimalNormal));
        g.novaFrase(kEspessura,
                    Preenche_Frase(g.frase(Chave::Frase_Espessura_MedioIntimal), g.texto(f.direito.espessura), g.texto(f.esquerdo.espessura),
                                   TGeradorDeLaudo::textoDeConfiguracao(EspessuraMedioIntimalNormal)));
        // The comparison is strict and one side suffices. With a limit of 1.0, a side at 1.0 is
        // not thickened, while 1.1 on either side sets the flag.
        const double normal = StrToFloat_Universal(EspessuraMedioIntimalNormal);
        espessado =
            StrToFloat_Universal(f.direito.espessura->currentText()) > normal || StrToFloat_Universal(f.esquerdo.espessura->currentText()) > normal;
    }

    // These two calls come before the flow paragraph because it is chosen from what they leave
    // behind: n from placas() and listaCarotidea from triagemDoFluxo(). A flagged carotid wins
    // over the plaque count. Otherwise n of 0 or -1 gives normal flow, 1 gives turbulence in one
    // segment, and 2 or more gives turbulence in several.
    placas();
    triagemDoFluxo();

    if (!listaCarotidea.isEmpty())
        g.novaFrase(kFluxo,
                    QStringLiteral("A avaliação do fluxo carotídeo com Doppler demonstra ") + kInterrogacoes + QLatin1Char(' ') + kInterrogacoes
                        + QLatin1Char(' ') + kInterrogacoes + QLatin1Char(' ') + kInterrogacoes + QStringLiteral(". "));
    else if (n < 1)
        g.novaFrase(kFluxo, g.frase(Chave::Frase_Fluxo_Carotideo_Normal) + QLatin1Char(' '));
    else if (n == 1)
        g.novaFrase(kFluxo, g.frase(Chave::Frase_Fluxo_Carotideo_Turbulento_em_um_Segmento) + QLatin1Char(' '));
    else
        g.novaFrase(kFluxo, g.frase(Chave::Frase_Fluxo_Carotideo_Turbulento_em_Mais_de_um_Segmento) + QLatin1Char(' '));

    if (vertebraisNoLaudo()) {
        // Vertebral flow is decided apart from the carotids: a flagged internal carotid leaves
        // this paragraph normal as long as both vertebral lists read "anterógrado".
        if (!listaVertebral.isEmpty())
            g.novaFrase(kVertebrais,
                        QStringLiteral("A avaliação das artérias vertebrais demonstra ") + kInterrogacoes + QLatin1Char(' ') + kInterrogacoes
                            + QLatin1Char(' ') + kInterrogacoes + QLatin1Char(' ') + kInterrogacoes + QLatin1Char('.'));
        else
            g.novaFrase(kVertebrais, g.frase(Chave::Frase_Fluxo_Vertebral_Normal) + QLatin1Char(' '));
    }

    tabela();
}

QString LaudoDeCarotidas::descricao(const TFormCarotidas::Segmento &s) const
{
    // Builds the text that follows the word "placa": the type, then optionally the surface, then
    // the place with the segment's own words (such as " da carótida comum direita", which brings
    // its leading space), then optionally the thickness. No full stop is added, because placas()
    // joins two descriptions in one sentence.
    QString d = g.texto(s.tipo);
    if (s.superficie && s.superficie->currentText() != kNaoCitar)
        d += QStringLiteral(" de superfície ") + g.texto(s.superficie);
    d += QLatin1Char(' ') + g.texto(s.local) + s.palavras;
    // The pointer is tested first because the external carotid has no thickness or surface list;
    // the same guard protects the surface above.
    if (s.espessura && s.espessura->currentText() != kNaoCitar)
        d += QStringLiteral(", com ") + g.texto(s.espessura) + QStringLiteral(" de espessura");
    return d;
}

void LaudoDeCarotidas::placas()
{
    // Takes all eight segments: a single one without its "no plaques" box ticked suppresses the
    // sentence about absence of plaques.
    if (std::all_of(f.segmentos.cbegin(), f.segmentos.cend(), [](const TFormCarotidas::Segmento &s) { return s.semPlacas->isChecked(); }))
        g.novaFrase(kPlacas, g.frase(Chave::Frase_Ausencia_de_Placas_ou_Estenoses));
    QStringList descricoes;
    for (const TFormCarotidas::Segmento &s : f.segmentos)
        if (s.placa->isChecked())
            descricoes.append(descricao(s));
    // Counts segments with a described plaque; minimal plaques are not included. The value picks
    // the sentence below and later the flow phrase and the conclusion.
    n = int(descricoes.size());
    if (n == 1) {
        g.novaFrase(kPlacas, QStringLiteral("Há sinais de ateromatose, destacando-se placa "));
        g.anexar(kPlacas, descricoes.first() + QLatin1Char('.'));
    } else if (n == 2) {
        g.novaFrase(kPlacas, QStringLiteral("Há sinais de ateromatose, destacando-se placa "));
        // With exactly two descriptions, first and last are the whole list, in the order of the
        // segments array.
        g.anexar(kPlacas, descricoes.first() + QStringLiteral(", e placa ") + descricoes.last() + QLatin1Char('.'));
    } else if (n > 2) {
        // From three plaques on, each description gets its own line, started by the RTF paragraph
        // break.
        g.novaFrase(kPlacas, QStringLiteral("Há sinais de ateromatose, destacando-se:"));
        for (const QString &d : std::as_const(descricoes))
            g.anexar(kPlacas, QStringLiteral("\\par ") + QStringLiteral(" - placa ") + d + QLatin1Char('.'));
    } else if (std::any_of(f.segmentos.cbegin(), f.segmentos.cend(),
                           [](const TFormCarotidas::Segmento &s) { return s.placasMinimas && s.placasMinimas->isChecked(); })) {
        g.novaFrase(kPlacas, g.frase(Chave::Frase_Ateromatose_Minima_sem_Estenoses));
        // Reached only when no segment has a described plaque, so one described plaque anywhere
        // hides the minimal ones. The negative value still falls under n < 1 for the flow phrase,
        // but selects the conclusion of minimal atheromatosis.
        n = -1;
    }
}

VelocidadesDoLado LaudoDeCarotidas::lerLado(const TFormCarotidas::Vasos &l, const QString &nomeDoLado)
{
    VelocidadesDoLado v{g.numero(l.sistComum), g.numero(l.sistInterna), g.numero(l.diastInterna), QString()};
    // Internal first, common second: 90 over 60 gives 1.5. An empty result means there is no ratio
    // to print.
    const std::optional<double> razao = AritmeticaClinica::razaoDeVelocidades(v.sistInterna, v.sistComum);
    if (!razao) {
        // Puts the cursor in the field to be corrected before the message appears. The dereference
        // of razao below relies on pararComMensagem() not returning here.
        l.sistComum->setFocus();
        g.pararComMensagem(QStringLiteral("A velocidade sistólica da carótida comum %1 está zerada, e a relação ACI/ACC não pode ser "
                                          "calculada. Corrija-a e gere o laudo novamente.")
                               .arg(nomeDoLado));
    }
    v.razao = TGeradorDeLaudo::umaCasa(*razao);
    return v;
}

void LaudoDeCarotidas::triagemDoFluxo()
{
    // Whole cm/s: an internal carotid above 124 systolic, else above 39 diastolic, else with twice
    // the common carotid's systolic velocity or more.
    const auto patologico = [](const VelocidadesDoLado &v) {
        // The division cannot meet a zero, because lerLado() has already stopped the report in
        // that case. The ratio can flag a side alone: 110 over 50 is 2.2 although 110 is below the
        // systolic limit. It uses the full quotient, not the one-decimal text of the table, so 119
        // over 60, about 1.98, is not flagged.
        return v.sistInterna > 124 || v.diastInterna > 39 || v.sistInterna / v.sistComum >= 2.0;
    };
    if (patologico(direita))
        listaCarotidea += kQuebra + QStringLiteral(" - carótida interna direita");
    if (patologico(esquerda))
        listaCarotidea += kQuebra + QStringLiteral(" - carótida interna esquerda");
    if (vertebraisNoLaudo()) {
        if (f.direito.fluxoVertebral->currentText() != kAnterogrado)
            listaVertebral += kQuebra + QStringLiteral(" - vertebral direita");
        if (f.esquerdo.fluxoVertebral->currentText() != kAnterogrado)
            listaVertebral += kQuebra + QStringLiteral(" - vertebral esquerda");
    }
    // One message covers both groups. Every item starts with a line break, so the two lists can be
    // joined without a separator.
    if (!listaCarotidea.isEmpty() || !listaVertebral.isEmpty())
        Dialogos::Informacao(QStringLiteral("Detecto indícios de fluxo patológico no(s) seguinte(s) segmento(s): ") + listaCarotidea + listaVertebral
                             + kQuebra
                             + QStringLiteral("Entretanto, sua interpretação e descrição são ato exclusivamente médico, portanto não podem "
                                              "ser geradas pelo aplicativo."));
}

void LaudoDeCarotidas::tabela()
{
    // With "auto" the table appears only if some velocity was informed. With any other value it
    // appears only for the exact text "false", so "true" or an unknown text hides it.
    if (NaoExibirTabelaCarotidas == QLatin1String("auto") ? !f.Velocidade_Foi_Informada : NaoExibirTabelaCarotidas != QLatin1String("false"))
        return;
    const bool layoutA = Layout_da_Tabela == QLatin1String("SISTOLE_DIASTOLE");
    // A layout text that matches neither name prints no table at all.
    if (!layoutA && Layout_da_Tabela != QLatin1String("DIREITA_ESQUERDA"))
        return;
    // The setting is worded as a negation, so only the exact text "false" brings these rows in;
    // the vertebral one below works alike.
    const bool externas = NaoCitarVelCarExternas == QLatin1String("false");
    const bool vertebrais = NaoCitarVelVertebrais == QLatin1String("false");
    TTabelaRTF t(kCelulasDaTabela, ligada(TabelaCarotidasComBordasVisiveis) ? TTabelaRTF::Bordas::Com : TTabelaRTF::Bordas::Sem);
    const auto rotulo = [this](const QString &chave) { return CelulaRTF::frase(g.frase(chave)); };
    const auto valor = [this](const TCampoNumerico *c) { return CelulaRTF::texto(g.comoMostrada(c)); };
    if (layoutA) {
        t.linha({CelulaRTF{}, CelulaRTF::negrito(QStringLiteral("SÍSTOLE")), CelulaRTF::negrito(QStringLiteral("DIÁSTOLE"))});
        // Writes one side's block of rows, with systole and diastole as columns. The ratio row
        // carries a single value, since it belongs to the side and not to a phase of the
        // heartbeat.
        const auto lado = [&](const TFormCarotidas::Vasos &l, const VelocidadesDoLado &v, bool daDireita) {
            t.linha({rotulo(daDireita ? Chave::Frase_Tabela_Carotida_Comum_Dir : Chave::Frase_Tabela_Carotida_Comum_Esq), valor(l.sistComum),
                     valor(l.diastComum)});
            // clang-format off
            t.linha({rotulo(daDireita ? Chave::Frase_Tabela_Carotida_Interna_Dir : Chave::Frase_Tabela_Carotida_Interna_Esq),
                     valor(l.sistInterna), valor(l.diastInterna)});
            // clang-format on
            if (externas)
                t.linha({rotulo(daDireita ? Chave::Frase_Tabela_Carotida_Externa_Dir : Chave::Frase_Tabela_Carotida_Externa_Esq),
                         valor(l.sistExterna), valor(l.diastExterna)});
            if (vertebrais)
                t.linha({rotulo(daDireita ? Chave::Frase_Tabela_Arteria_Vertebral_Dir : Chave::Frase_Tabela_Arteria_Vertebral_Esq),
                         valor(l.sistVertebral), valor(l.diastVertebral)});
            // clang-format off
            t.linha({rotulo(daDireita ? Chave::Frase_Tabela_Relacao_ACI_ACC_Dir : Chave::Frase_Tabela_Relacao_ACI_ACC_Esq),
                     CelulaRTF::texto(v.razao)});
            // clang-format on
        };
        lado(f.direito, direita, true);
        lado(f.esquerdo, esquerda, false);
    } else {
        t.linha({CelulaRTF{}, CelulaRTF::negrito(QStringLiteral("DIREITA")), CelulaRTF::negrito(QStringLiteral("ESQUERDA"))});
        // Writes one measurement as a row. The pointer to member picks the same field from both
        // sides, so right and left cannot be mixed up.
        const auto par = [&](const QString &chave, TCampoNumerico *TFormCarotidas::Vasos::*campo) {
            t.linha({rotulo(chave), valor(f.direito.*campo), valor(f.esquerdo.*campo)});
        };
        using L = TFormCarotidas::Vasos;
        par(Chave::Frase_Tabela_Carotida_Comum_VSist, &L::sistComum);
        par(Chave::Frase_Tabela_Carotida_Comum_VDiast, &L::diastComum);
        par(Chave::Frase_Tabela_Carotida_Interna_VSist, &L::sistInterna);
        par(Chave::Frase_Tabela_Carotida_Interna_VDiast, &L::diastInterna);
        if (externas) {
            par(Chave::Frase_Tabela_Carotida_Externa_VSist, &L::sistExterna);
            par(Chave::Frase_Tabela_Carotida_Externa_VDiast, &L::diastExterna);
        }
        if (vertebrais) {
            par(Chave::Frase_Tabela_Arteria_Vertebral_VSist, &L::sistVertebral);
            par(Chave::Frase_Tabela_Arteria_Vertebral_VDiast, &L::diastVertebral);
        }
        // The ratios come from the texts stored by lerLado(), not from the form's fields.
        t.linha({rotulo(Chave::Frase_Tabela_Relacao_ACI_ACC_Bilateral), CelulaRTF::texto(direita.razao), CelulaRTF::texto(esquerda.razao)});
    }
    // The text after the table is justified body text in the body colour, whatever the alignment.
    g.anexar(kTabela,
             QStringLiteral("\\par\\par \\b ") + g.frase(Chave::Frase_Titulo_da_Tabela_de_Velocidades) + QStringLiteral("\\b0 ") + t.rtf()
                 + QStringLiteral("\\sl") + EspacamentoEntreLinhas + QStringLiteral("\\slmult0\\qj\\cf2 "));
}

void LaudoDeCarotidas::conclusoes()
{
    // Any flagged vessel, carotid or vertebral, replaces the whole conclusion with placeholders.
    // The early return also keeps the sentence about normal vertebral flow from being printed
    // beside them.
    if (!listaCarotidea.isEmpty() || !listaVertebral.isEmpty()) {
        g.conclusao(kPlacas, kInterrogacoes + QLatin1Char(' ') + kInterrogacoes + QLatin1Char(' ') + kInterrogacoes);
        return;
    }
    const auto cfg = [](const QString &texto) { return TGeradorDeLaudo::textoDeConfiguracao(texto); };
    // Thickening matters only when n is 0. With minimal plaques (n is -1) or described ones, the
    // conclusion speaks of the atheromatosis alone.
    if (n == 0 && !espessado)
        g.conclusao(kPlacas, cfg(ConclusaoPreferidaCarotidasNormais));
    else if (n == 0)
        g.conclusao(kPlacas, cfg(ConclusaoPreferidaSoEspessamentoMedioIntimal), QStringLiteral("espessamento_mediointimal"));
    else if (n < 0)
        g.conclusao(kPlacas, cfg(ConclusaoPreferidaAteromatoseMinimaComFluxoNormal), QStringLiteral("ateromatose_leve"));
    else
        g.conclusao(kPlacas, cfg(ConclusaoPreferidaAteromatoseLeve), QStringLiteral("ateromatose_moderada"));
    if (vertebraisNoLaudo())
        g.conclusao(kVertebrais, QStringLiteral("Artérias vertebrais com fluxo normal."));
}

} // namespace

// Fills the script that the generator follows and runs it. The callbacks hold the local laudo by
// reference, which is valid because gerar() is called before this method returns; the script must
// not be kept beyond that.
bool TFormCarotidas::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    LaudoDeCarotidas laudo(*this, gerador);
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Carotidas");
    // achados() asks for this phrase only when IncluirVertebraisNoLaudo is "false"; otherwise the
    // report uses the other opening.
    r.frasesForaDaVerificacao = {QString(Chave::Frase_Inicial_Laudo_Carotidas_SEM_VERTEBRAIS)};
    r.titulo = [](TGeradorDeLaudo &) { return QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(TituloUSCarotidas); };
    r.incluirTitulo = ligada(IncluirTituloUSCarotidas);
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Carotidas;
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USCarotidas;
    r.achados = [&laudo](TGeradorDeLaudo &) { laudo.achados(); };
    r.conclusoes = [&laudo](TGeradorDeLaudo &) { laudo.conclusoes(); };
    // Appended straight to the report's text and not filed under a paragraph name, so the
    // configured paragraph order does not move it.
    r.aposComparacao = [](TGeradorDeLaudo &g) {
        if (ligada(IncluirReferenciaConsenso))
            g.RTF_String() += g.separador() + g.frase(Chave::Frase_Referencia_Utilizada_para_Estenose_Carotidea);
    };
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}
