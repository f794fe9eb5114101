// The penis report: the Doppler introduction, the normal structures, the arterial calcifications,
// the tunica albuginea with its plaque, and the Doppler findings (the borderless velocity table and
// the erectile response); the conclusion names abundant calcifications, a plaque and an erectile
// response below "satisfatória". No measured value is compared with a limit.

#include "Form_Penis.h"
#include "Form_Penis_Laudo.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Comum/TabelaRTF.h"
#include "ConfigPenis_Secao.h"
#include "FormatoLocal.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Texto.h"

namespace Chave = Frases_Penis;

namespace {

// These names tie findings to paragraphs: a sentence and the conclusion drawn from it are given
// the same name, so a changed spelling must also agree with the list from Paragrafos_do_Laudo().
const QString kIntroducaoDoDoppler = QStringLiteral("frase_de_introdução_do_Doppler");
const QString kEstruturas = QStringLiteral("frase_estruturas_descritas");
const QString kCalcificacoes = QStringLiteral("calcificações_arteriais");
const QString kAlbuginea = QStringLiteral("túnica_albugínea");
const QString kAchadosDoDoppler = QStringLiteral("achados_do_Doppler");

// The cells' right edges of the velocity table, in twips.
const QList<int> kCelulasDaTabela = {2773, 5654, 8536};

// A calibre in centimetres with two decimals ("0,05").
QString calibre(TGeradorDeLaudo &g, TCampoNumerico *campo)
{
    // The field's number is divided before formatting, so with a divisor of 10 a field holding 0.5
    // is written as 0,05. The callers add the unit.
    return FormatFloat(QStringLiteral("#,##0.00"), g.numero(campo) / Indice_de_Divisao_mm_ou_cm);
}

// Builds the table as an RTF fragment with the label, the right artery and the left artery in that
// column order. Four measurement rows always follow the heading; the calibres add two rows and the
// index one, so the table has five to eight rows.
QString tabelaDeVelocidades(TGeradorDeLaudo &g, const TFormPenis::ControlesDoLaudo &c)
{
    const auto &d = c.direita;
    const auto &e = c.esquerda;
    TTabelaRTF t(kCelulasDaTabela, TTabelaRTF::Bordas::Sem);
    t.linha({CelulaRTF{}, CelulaRTF::negrito(QStringLiteral("DIREITA")), CelulaRTF::negrito(QStringLiteral("ESQUERDA"))});
    if (c.chbCitarCalibres->isChecked()) {
        // The subtitle stands only in the first calibre row. The second row opens with an empty
        // cell, so one label serves both "Pré" and "Pós".
        t.linha({CelulaRTF::frase(g.frase(Chave::Frase_Tabela_Subtitulo_Calibre)),
                 CelulaRTF::texto(QStringLiteral("Pré:  ") + calibre(g, d.calibrePre) + QStringLiteral(" cm")),
                 CelulaRTF::texto(QStringLiteral("Pré:  ") + calibre(g, e.calibrePre) + QStringLiteral(" cm"))});
        t.linha({CelulaRTF{}, CelulaRTF::texto(QStringLiteral("Pós: ") + calibre(g, d.calibrePos) + QStringLiteral(" cm")),
                 CelulaRTF::texto(QStringLiteral("Pós: ") + calibre(g, e.calibrePos) + QStringLiteral(" cm"))});
    }
    // Writes one measurement row. The right field must come before the left one to agree with the
    // heading, and the unit carries its own leading blank because it is joined directly to the
    // value.
    const auto par = [&](const QString &chave, TCampoNumerico *direita, TCampoNumerico *esquerda, const QString &unidade) {
        t.linha({CelulaRTF::frase(g.frase(chave)), CelulaRTF::texto(g.comoMostrada(direita) + unidade),
                 CelulaRTF::texto(g.comoMostrada(esquerda) + unidade)});
    };
    par(Chave::Frase_Tabela_Subtitulo_Vel_Sistolica_Pre, d.velSistPre, e.velSistPre, QStringLiteral(" cm/s"));
    par(Chave::Frase_Tabela_Subtitulo_Vel_Sistolica_Pos, d.velSistPos, e.velSistPos, QStringLiteral(" cm/s"));
    par(Chave::Frase_Tabela_Subtitulo_Vel_Diastolica_Pos, d.velDiastPos, e.velDiastPos, QStringLiteral(" cm/s"));
    par(Chave::Frase_Tabela_Subtitulo_Aceleracao, d.aceleracao, e.aceleracao, QStringLiteral(" m/s²"));
    // The index has no unit, hence the empty string.
    if (c.chbCitarIR->isChecked())
        par(Chave::Frase_Tabela_Subtitulo_IR, d.ri, e.ri, QString());
    // The heading is written even when its phrase is empty; the text after the table is justified
    // body text in the body colour, whatever the alignment setting.
    return QStringLiteral("\\par\\par \\b ") + g.frase(Chave::Frase_Titulo_da_Tabela_Doppler) + QStringLiteral("\\b0 ") + t.rtf()
        + QStringLiteral("\\sl") + EspacamentoEntreLinhas + QStringLiteral("\\slmult0\\qj\\cf2 ");
}

} // namespace

// Defined here, where ControlesDoLaudo is a complete type; the header only declares it, and the
// unique_ptr cannot delete an incomplete type.
TFormPenis::~TFormPenis() = default;

// Fills a script with the title, paragraphs, findings and conclusions, then hands it to the
// generator. The findings and conclusions are lambdas, so their controls are read when they are
// called, not while the script is being filled.
bool TFormPenis::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // The controls must already be bound, since m_laudo is dereferenced without a test. The
    // lambdas keep a reference to this struct, while the Doppler choice is copied once so that
    // title, findings and conclusions agree on it.
    const ControlesDoLaudo &c = *m_laudo;
    const bool doppler = c.chbPenisIncluirDoppler->isChecked();
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Penis");
    // Without the Doppler study the title begins with two blanks.
    r.titulo = [doppler](TGeradorDeLaudo &) {
        return TGeradorDeLaudo::textoDeConfiguracao(doppler ? QLatin1Char(' ') + TituloUSDopplerPenis : QStringLiteral("  ") + TituloUSPenis);
    };
    r.incluirTitulo = ligada(IncluirTituloUSPenis);
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_US_Penis;
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USPenis;
    r.achados = [&c, doppler](TGeradorDeLaudo &g) {
        if (doppler)
            g.novaFrase(kIntroducaoDoDoppler,
                        QStringLiteral("Avaliação realizada antes e após a injeção de ") + g.texto(c.nudPenisDopplerDose) + QStringLiteral(" mcg de ")
                            + TGeradorDeLaudo::textoDeConfiguracao(PenisFarmacoUtilizado) + QStringLiteral(" no corpo cavernoso revelou:"));

        // The array order is the order in which the checked structures are added, all to the same
        // paragraph.
        const std::pair<QCheckBox *, QString> estruturas[] = {
            {c.chbPenisCitarPeleNormal, Chave::Frase_Pele_Normal},
            {c.chbPenisCitarCorpoEsponjosoNormal, Chave::Frase_Corpo_Esponjoso_Normal},
            {c.chbPenisCitarCorposCavernososNormais, Chave::Frase_Corpos_Cavernosos_Normais},
            {c.chbPenisCitarUretraNormal, Chave::Frase_Uretra_Normal},
        };
        for (const auto &[caixa, chave] : estruturas)
            if (caixa->isChecked())
                g.novaFrase(kEstruturas, g.frase(chave));

        // With none of the three buttons checked, no calcification sentence is added.
        if (c.rbPenisCalcificacoesArteraisAusentes->isChecked())
            g.novaFrase(kCalcificacoes, g.frase(Chave::Frase_Ausencia_de_Calcificacoes_Arteriais));
        else if (c.rbPenisCalcificacoesArteraisNormais->isChecked())
            g.novaFrase(kCalcificacoes, g.frase(Chave::Frase_Calcificacoes_Arteriais_Discretas));
        else if (c.rbPenisCalcificacoesArteraisAbundantes->isChecked())
            g.novaFrase(kCalcificacoes, g.frase(Chave::Frase_Calcificacoes_Arteriais_Abundantes));

        if (c.rbPenisAlbugineaNormal->isChecked()) {
            g.novaFrase(kAlbuginea, g.frase(Chave::Frase_Albuginea_Normal));
        } else if (c.rbPenisAlbugineaPlacaCalcificada->isChecked()) {
            // The phrase receives seven values in fixed positions: calcification, face, third and
            // the two measurements, with the last two left empty. Swapping arguments would put a
            // value in the wrong place of the sentence.
            g.novaFrase(kAlbuginea,
                        Preenche_Frase(g.frase(Chave::Frase_Placa_na_Albuginea), g.texto(c.cbbPenisAlbugineaPlacaCalcificacao),
                                       g.texto(c.cbbPenisAlbugineaPlacaCalcificadaFace), g.texto(c.cbbPenisAlbugineaPlacaCalcificadaTerco),
                                       g.cm(c.nudPenisAlbugineaPlacaCalcificada1), g.cm(c.nudPenisAlbugineaPlacaCalcificada2), QString(), QString()));
            // The deviation is chosen by the exact item text. If "ausente" were renamed in the
            // list, the second branch would run and write "A placa determina desvio" followed by
            // the new name.
            g.continuarFrase(kAlbuginea,
                             c.cbbPenisAlbugineaPlacaCalcificadaDesvio->currentText() == QLatin1String("ausente")
                                 ? QStringLiteral("A placa não determina desvio significativo.")
                                 : QStringLiteral("A placa determina desvio ") + g.texto(c.cbbPenisAlbugineaPlacaCalcificadaDesvio)
                                     + QLatin1Char('.'));
        }

        // The table and response boxes can remain checked while the Doppler study is off, so this
        // return is what keeps their findings out.
        if (!doppler)
            return;
        // The table is ready-made RTF and is appended as it is, before the response sentence of
        // the same paragraph.
        if (c.chbExibirTabelaDeVelocidades->isChecked())
            g.anexar(kAchadosDoDoppler, tabelaDeVelocidades(g, c));
        if (c.chbPenisDopplerCitarErecao->isChecked())
            g.novaFrase(kAchadosDoDoppler,
                        Preenche_Frase(g.frase(Chave::Frase_Resposta_Eretil), g.texto(c.cbbPenisDopplerErecao), QString(), QString(), QString(),
                                       QString(), QString(), QString()));
    };
    // Repeats the conditions of the findings, so each conclusion has its sentence in the body.
    // Absent or discreet calcifications and a normal albuginea add nothing here.
    r.conclusoes = [&c, doppler](TGeradorDeLaudo &g) {
        if (c.rbPenisCalcificacoesArteraisAbundantes->isChecked())
            g.conclusao(kCalcificacoes, QStringLiteral("Numerosas calcificações arteriais."), QStringLiteral("calcificacoes_arteriais_penianas"));
        if (c.rbPenisAlbugineaPlacaCalcificada->isChecked())
            g.conclusao(kAlbuginea, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaPeyronie), QStringLiteral("peyronie"));
        const QString resposta = c.cbbPenisDopplerErecao->currentText();
        // The Doppler test is needed again because the early return belongs to the findings only.
        // The response is compared with the two good answers, so any other text is concluded,
        // including an item added to the list later.
        if (doppler && c.chbPenisDopplerCitarErecao->isChecked() && resposta != QStringLiteral("máxima")
            && resposta != QStringLiteral("satisfatória"))
            g.conclusao(kAchadosDoDoppler,
                        QStringLiteral("Resposta erétil ") + g.texto(c.cbbPenisDopplerErecao) + QStringLiteral(" à prova farmacológica."),
                        QStringLiteral("disfuncao_eretil"));
    };
    // The normal conclusion follows the same Doppler choice as the title.
    r.conclusaoNormal = doppler ? ConclusaoPreferidaDopplerDePenisNormal : ConclusaoPreferidaPenisNormal;
    r.demaisAchadosNormais = ConfigFraseDemaisAchadosNormaisPenis;
    r.demaisSempre = true;
    // The script refers to the form's controls, so it is used here, while the form exists, and not
    // stored. The result is true only when the generator reports the text as ready.
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}
