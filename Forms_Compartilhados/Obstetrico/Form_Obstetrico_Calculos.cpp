// The obstetric form's calculations (ages, weight, ratios) wired to its fields, and the field checks
// that guard them and the report.

#include "Form_Obstetrico.h"

#include "Moldura/FiguraCalculada.h"
#include "AritmeticaClinica.h"
#include "Comum/Configuracoes.h"
#include "Dialogos.h"
#include "FormatoLocal.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace Obst = AritmeticaClinica::Obstetricia;
namespace MF = MedidasFetais;

namespace {

// What a figure shows while a measure it comes from is missing.
const QString kSemNumero = QStringLiteral("N/A");

// Fixes the display at one decimal. The ages written this way are read back from their labels by
// idadePelaBiometria, so changing the pattern also changes the precision of the averaged age.
QString umaCasa(double v)
{
    return FormatFloat(QStringLiteral("#,##0.0"), v);
}

} // namespace

// Turns a label's text back into a number. The limits are wide enough that they never decide the
// result for an age; a label showing kSemNumero has no number and so yields none.
std::optional<double> TFormObstetrico::numeroDoRotulo(const QString &texto)
{
    return NumeroDigitado::ler(texto, {.casas = 2, .minimo = -1e9, .maximo = 1e9}).valor;
}

// Gives centimetres whatever unit the forms are set to: with "mm", 35 becomes 3.5, and under any
// other setting the value passes as it is. A missing measure comes out as 0.0, indistinguishable
// from a real zero, which is why the ages are computed only after faltaMedida has been asked.
double TFormObstetrico::emCm(const TCampoNumerico *campo) const
{
    const double v = campo->medida().value_or(0.0);
    return UnidadeAUsarNosFormularios == QLatin1String("mm") ? v / 10.0 : v;
}

// The mirror of emCm: 3.5 becomes 35 unless the setting is exactly "mm". It has the same 0.0 for a
// missing measure.
double TFormObstetrico::emMm(const TCampoNumerico *campo) const
{
    const double v = campo->medida().value_or(0.0);
    return UnidadeAUsarNosFormularios == QLatin1String("mm") ? v : v * 10.0;
}

// One bad field is enough for true, and an empty list gives false. This is stricter than
// medidaQueFaltaNaIdade, which accepts a zero.
bool TFormObstetrico::faltaMedida(std::initializer_list<const TCampoNumerico *> campos)
{
    // A zero is no fetal measure either: the report refuses it, and a figure of it, or of the
    // number it replaced, is of nothing the physician measured.
    return std::any_of(campos.begin(), campos.end(), [](const TCampoNumerico *c) { return c->medida().value_or(0.0) == 0.0; });
}

// ---- Change handlers ----------------------------------------------------------------------------
//
// Every figure first looks at the measures it comes from: while one is missing (emptied, a text that
// is no number yet, a number past its field's limits, a zero) it shows no number, whatever else the form
// holds, and gets its number back with that measure. Otherwise it waits while any checked field is
// blank or zero, and runs again when that field gets a number.

void TFormObstetrico::exibirIdade(MF::Medida m)
{
    // The row must have an age formula, because l.idade is called without a test; both callers
    // check it first. The missing-measure test comes before the blocked test on purpose: a field
    // just emptied also blocks the form, and in the other order the label would keep the age of
    // the erased number.
    const MF::Linha &l = MF::linha(m);
    const TCampoNumerico *campo = m_medidas[m].campo;
    QLabel *rotulo = m_medidas[m].idade;
    if (faltaMedida({campo})) {
        rotulo->setText(kSemNumero);
        return;
    }
    // The label keeps its former text here. The flag is what lets verificarPendencia make up for
    // the skipped work once the blank or zero field is filled.
    if (calculosBloqueados()) {
        m_calculoPendente = true;
        return;
    }
    // Each row's formula is fitted to one unit, and idadeEmMm says which, so the conversion
    // depends on the row and not only on the configured unit.
    rotulo->setText(umaCasa(l.idade(l.idadeEmMm ? emMm(campo) : emCm(campo))));
}

void TFormObstetrico::exibirIdadePeloCCN()
{
    // Same two guards in the same order as exibirIdade, written apart because this field and its
    // label are not reached through m_medidas. The formula takes centimetres.
    const TCampoNumerico *ccn = m_ui.embriao.nudUSObst1TrimCCN;
    QLabel *rotulo = m_ui.embriao.lblUSObstIGCCN;
    if (faltaMedida({ccn})) {
        rotulo->setText(kSemNumero);
        return;
    }
    if (calculosBloqueados()) {
        m_calculoPendente = true;
        return;
    }
    rotulo->setText(umaCasa(Obst::igPeloCCN(emCm(ccn))));
}

void TFormObstetrico::recalcular(MF::Recalculo r)
{
    // r is a set of bits, each tested on its own, so one changed measure can refresh several
    // figures. A mask of IndiceCefalico and Peso, for instance, runs the first and the last call
    // and skips the four between them.
    if (r & MF::IndiceCefalico)
        Calcula_e_Exibe_Indice_Cefalico();
    if (r & MF::RelacaoCCCA)
        Calcula_e_Exibe_Relacao_CC_CA();
    if (r & MF::RelacaoCFCA)
        Calcula_e_Exibe_Relacao_CF_CA();
    if (r & MF::RelacaoCFDBP)
        Calcula_e_Exibe_Relacao_CF_DBP();
    if (r & MF::RelacaoCFCC)
        Calcula_e_Exibe_Relacao_CF_CC();
    if (r & MF::Peso)
        Calcula_Peso_Fetal();
}

// Meant to run once, with m_medidas already filled. A second call would connect every handler
// again and append the checked fields to m_camposChecados a second time.
void TFormObstetrico::conectarCalculos()
{
    // Each follows the measure a field holds, which also changes when a text stops being one (the
    // field's value keeps its last number then).
    // The measures with an age: the age label, then the ratios and the weight that use the measure.
    for (int i = 0; i < MF::kQuantas; ++i) {
        // A row without an age formula is skipped whole, so this loop gives its field neither a
        // handler nor the recalculation mask in aoMudar.
        const auto m = MF::Medida(i);
        if (!MF::linha(m).idade)
            continue;
        TCampoNumerico *c = m_medidas[m].campo;
        semTrocaDeCor(c);
        // c and m are captured by value because the connection outlives the loop turn that made
        // it. Passing this as context ends the connection when the form is destroyed.
        connect(c, &TCampoNumerico::medidaMudou, this, [this, c, m] {
            Executa_Protegido([&] {
                aoMudarMedida(c, [this, m] {
                    exibirIdade(m);
                    recalcular(MF::linha(m).aoMudar);
                });
            });
        });
    }
    {
        // This measure feeds its own age only; no ratio or weight uses it, so there is no call to
        // recalcular.
        auto *c = m_ui.embriao.nudUSObst1TrimCCN;
        semTrocaDeCor(c);
        connect(c, &TCampoNumerico::medidaMudou, this, [this, c] { Executa_Protegido([&] { aoMudarMedida(c, [this] { exibirIdadePeloCCN(); }); }); });
    }
    // The three fields share one handler because the figure needs all of them. Each passes itself
    // so that the handler knows which one was edited.
    for (TCampoNumerico *c : medidasDoSaco()) {
        semTrocaDeCor(c);
        connect(c, &TCampoNumerico::medidaMudou, this, [this, c] { Executa_Protegido([&] { nudUSObst1TrimSG1Change(c); }); });
    }
    // Any checked field that is no longer blank nor zero lets the skipped calculations run: one that
    // gets a number again, and one that gets a text that is no number (which changes no measure,
    // and which the report names, or leaves out with its box).
    for (const QString &nome : CamposChecados())
        m_camposChecados.push_back(controle<TCampoNumerico>(nome));
    // These connections come after the ones above, and Qt calls slots in connection order. For a
    // single field its own handler therefore runs first and may set m_calculoPendente;
    // verificarPendencia then sees the flag already up to date.
    for (TCampoNumerico *c : m_camposChecados) {
        connect(c, &TCampoNumerico::medidaMudou, this, [this] { Executa_Protegido([this] { verificarPendencia(); }); });
        connect(c, &TCampoNumerico::textoAlterado, this, [this] { Executa_Protegido([this] { verificarPendencia(); }); });
    }
    criarFigurasDoLaudo();
    connect(m_ui.dum.dtpDUMObstetrico, &QDateEdit::dateChanged, this, [this] { Executa_Protegido([this] { dtpDUMObstetricoChange(); }); });
    connect(m_ui.dum.dtpDataExameAnteriorParaIGCorrigida, &QDateEdit::dateChanged, this,
            [this] { Executa_Protegido([this] { atualizarIGCorrigida(); }); });
    // Weeks and days both lead to the same refresh, since the corrected age needs the two together
    // with the date of the earlier exam.
    for (TCampoNumerico *c : {m_ui.dum.nudIGCorrigidaSemanas, m_ui.dum.nudIGCorrigidaDias})
        connect(c, &TCampoNumerico::medidaMudou, this, [this] { Executa_Protegido([this] { atualizarIGCorrigida(); }); });
}

void TFormObstetrico::criarFigurasDoLaudo()
{
    // Measures of which one is zero make no figure: the form refuses zero measures.
    const auto semZero = [](const TFiguraCalculada::Medidas &m) { return std::none_of(m.begin(), m.end(), [](double v) { return v == 0.0; }); };
    // Builds the report's counterpart of a ratio label. The formula receives its values by
    // position, so a and b must be given in the same order as in the matching Calcula_e_Exibe_
    // method, or the report and the screen would disagree.
    const auto razao = [this, semZero](QLabel *rotulo, MF::Medida a, MF::Medida b, std::optional<float> (*calculo)(double, double)) {
        m_figurasDosRotulos.insert(rotulo,
                                   TFiguraCalculada::soNoLaudo(
                                       {m_medidas[a].campo, m_medidas[b].campo},
                                       [semZero, calculo](const TFiguraCalculada::Medidas &m) -> std::optional<QString> {
                                           // The values go in as the fields hold them, without
                                           // conversion, just as exibirRazao does. The zero test
                                           // runs before the formula, and a result of none leaves
                                           // the figure without text.
                                           const std::optional<float> v = semZero(m) ? calculo(m[0], m[1]) : std::nullopt;
                                           return v ? std::optional(FormatFloat(QStringLiteral("#,##0.00"), *v)) : std::nullopt;
                                       },
                                       this));
    };
    razao(m_ui.indices.lblIC, MF::DBP, MF::DOF, &Obst::indiceCefalico);
    razao(m_ui.indices.lblRelacaoCCCA, MF::CC, MF::CA, &Obst::relacaoCCCA);
    razao(m_ui.indices.lblRelacaoCFCA, MF::Femur, MF::CA, &Obst::relacaoCFCA);
    razao(m_ui.indices.lblRelacaoCFDBP, MF::Femur, MF::DBP, &Obst::relacaoCFDBP);
    razao(m_ui.indices.lblRelacaoCFCC, MF::Femur, MF::CC, &Obst::relacaoCFCC);
    const auto [sg1, sg2, sg3] = medidasDoSaco();
    // Unlike the ratios, this figure is a length, so its inputs are brought to millimetres. Only
    // the diameter is registered here; the age label beside it has no entry in the map.
    m_figurasDosRotulos.insert(m_ui.saco.lblDMSG,
                               TFiguraCalculada::soNoLaudo(
                                   {sg1, sg2, sg3},
                                   [semZero](const TFiguraCalculada::Medidas &m) -> std::optional<QString> {
                                       if (!semZero(m))
                                           return std::nullopt;
                                       // The same rule as emMm, applied to values already read: a
                                       // side of 2.0 in centimetres enters as 20. The unit is
                                       // looked up when the figure is calculated, not when it is
                                       // created.
                                       const double mm = UnidadeAUsarNosFormularios == QLatin1String("mm") ? 1.0 : 10.0;
                                       return umaCasa(Obst::diametroMedioDoSaco(m[0] * mm, m[1] * mm, m[2] * mm));
                                   },
                                   this));
}

const TFiguraCalculada &TFormObstetrico::figuraDoRotulo(const QLabel *rotulo) const
{
    // value() gives a null pointer for a label that was never registered, which leads to the
    // exception below instead of a null reference.
    if (const TFiguraCalculada *f = m_figurasDosRotulos.value(rotulo))
        return *f;
    // Reached when a label was not inserted by criarFigurasDoLaudo. The null test serves the
    // message only, so that a null label also ends in this exception.
    throw EVelmora(QStringLiteral("Rótulo sem figura calculada: ") + (rotulo ? rotulo->objectName() : QString()));
}

void TFormObstetrico::aoMudarMedida(TCampoNumerico *campo, const std::function<void()> &calcular)
{
    // Runs unconditionally because the calculations carry their own guards: even in a blocked form
    // they must be able to replace a stale number with kSemNumero. The colour is settled
    // afterwards, on the state the calculation left.
    calcular();
    // A field blank or zero anywhere leaves even the edited field's colour alone.
    if (!calculosBloqueados())
        Gerencia_Cor_dos_Controles_Numericos(campo);
}

void TFormObstetrico::nudUSObst1TrimSG1Change(TCampoNumerico *campo)
{
    // campo is the field just edited, or null when recalcularTudo calls; then the labels are
    // refreshed but no colour changes and nothing is recorded for the twins.
    const auto [sg1, sg2, sg3] = medidasDoSaco();
    const bool falta = faltaMedida({sg1, sg2, sg3});
    // Both labels depend on all three sides, so one missing side clears both, and it does so
    // before the blocked test for the same reason as in exibirIdade.
    if (falta) {
        m_ui.saco.lblDMSG->setText(kSemNumero);
        m_ui.saco.lblObstIGDMSG->setText(kSemNumero);
    }
    // A field blank or zero anywhere: nothing more, not the colour nor the twins' record.
    if (calculosBloqueados()) {
        m_calculoPendente = true;
        return;
    }
    // A side whose text is no number does not block the form, since it is neither blank nor zero.
    // In that case the labels stay at kSemNumero, while the colour and the twins' record below
    // still follow the edit.
    if (!falta) {
        // The age is computed from the unrounded diameter; only the label is cut to one decimal.
        const float dmsg = Obst::diametroMedioDoSaco(emMm(sg1), emMm(sg2), emMm(sg3));
        m_ui.saco.lblDMSG->setText(umaCasa(dmsg));
        m_ui.saco.lblObstIGDMSG->setText(umaCasa(Obst::igPeloSaco(dmsg)));
    }
    if (!campo)
        return;
    Gerencia_Cor_dos_Controles_Numericos(campo);
    // Twins: the shown concept's sac as its fields show it (a text past the limits too), shared by
    // a monochorionic pair.
    registrarNaReplica(true, monocorionica(), [this](TReplicaDoConcepto &r) {
        // clang-format off
        r.saco = {m_ui.saco.nudUSObst1TrimSG1->Text(),
                  m_ui.saco.nudUSObst1TrimSG2->Text(),
                  m_ui.saco.nudUSObst1TrimSG3->Text()};
        // clang-format on
    });
}

void TFormObstetrico::verificarPendencia()
{
    // Without the flag, a change in any checked field would recalculate the whole form. With it,
    // that happens only when some calculation was really skipped and nothing blocks any longer.
    if (!m_calculoPendente || calculosBloqueados())
        return;
    recalcularTudo();
}

void TFormObstetrico::recalcularTudo()
{
    // Cleared before the calculations, not after: one that finds the form blocked can set it again
    // and not have it lost, and a signal raised by writing the weight field finds no pending work
    // and does not start this run anew.
    m_calculoPendente = false;
    for (int i = 0; i < MF::kQuantas; ++i)
        if (MF::Tabela()[i].idade)
            exibirIdade(MF::Medida(i));
    exibirIdadePeloCCN();
    // Null because no field was edited: the sac's figures are refreshed without touching colours
    // or the twins' record.
    nudUSObst1TrimSG1Change(nullptr);
    Calcula_e_Exibe_Indice_Cefalico();
    Calcula_e_Exibe_Relacao_CC_CA();
    Calcula_e_Exibe_Relacao_CF_CA();
    Calcula_e_Exibe_Relacao_CF_DBP();
    Calcula_e_Exibe_Relacao_CF_CC();
    Calcula_Peso_Fetal();
}

// ---- Ages ---------------------------------------------------------------------------------------

float TFormObstetrico::CalculaIdadeGestacionalPelaBiometria()
{
    // Zero is a valid answer here, given for an incomplete abortion, so callers must test for a
    // negative result and not for zero.
    if (const std::optional<float> idade = idadePelaBiometria())
        return *idade;
    Dialogos::Aviso(QStringLiteral("Não é possível calcular a idade gestacional! Forneça a medida de ao menos uma estrutura embrionária/fetal.\n\r"
                                   "Se o exame é de 2º ou 3º trimestre certifique-se de que ao menos uma medida tem a opção "
                                   "\"incluir no cálculo da I.G.\" ativada."));
    // Returned after the physician has seen the warning, so a caller need not show another one for
    // the same cause.
    return -1.0f;
}

std::vector<std::pair<const QLabel *, std::vector<const TCampoNumerico *>>> TFormObstetrico::idadesDaBiometria() const
{
    // Pairs each age label that counts with the fields it comes from, so that idadePelaBiometria
    // can read the labels and medidaQueFaltaNaIdade can search the fields under one and the same
    // choice. The list may be empty.
    std::vector<std::pair<const QLabel *, std::vector<const TCampoNumerico *>>> idades;
    // isVisibleTo(this) asks whether the panel would show if the form did, so the choice also
    // holds while the form itself is hidden. A visible biometry panel rules out the sac and the
    // embryo altogether.
    if (m_ui.paineis.gbBiometriaFetal->isVisibleTo(this)) {
        // Not every measure has a box for inclusion in the age; the pointer is tested before it is
        // used. A measure counts only when it is both cited and included.
        for (const ControlesDaMedida &m : m_medidas)
            if (m.incluirNaIG && m.citar->isChecked() && m.incluirNaIG->isChecked())
                idades.push_back({m.idade, {m.campo}});
    } else if (m_ui.embriao.chbUSObst1TrimEmbriaoIndetectavel->isChecked()) {
        // With an undetectable embryo the sac is the only source. If it is not cited the list
        // stays empty, and the embryo's own measure is not used in its place.
        if (m_ui.saco.chbUSObst1TrimCitar_o_SG->isChecked()) {
            const auto [sg1, sg2, sg3] = medidasDoSaco();
            idades.push_back({m_ui.saco.lblObstIGDMSG, {sg1, sg2, sg3}});
        }
    } else if (!m_ui.saco.chbUSObst1TrimAbortamentoIncompleto->isChecked()) {
        idades.push_back({m_ui.embriao.lblUSObstIGCCN, {m_ui.embriao.nudUSObst1TrimCCN}});
    }
    return idades;
}

std::optional<float> TFormObstetrico::idadePelaBiometria() const
{
    // The ages are taken from the label texts, not calculated again. Labels showing 20,1 and 20,4
    // enter as just those numbers, and a label not yet refreshed enters with its old one.
    QList<float> idades;
    // A label without a number is left out and the others still make the mean, so one missing
    // measure does not by itself prevent an age.
    for (const auto &[rotulo, campos] : idadesDaBiometria())
        if (const std::optional<double> v = numeroDoRotulo(rotulo->text()))
            idades.append(static_cast<float>(*v));
    if (const std::optional<float> media = Obst::mediaDasIdades(idades))
        return *media;
    // No age could be averaged, but an incomplete abortion is allowed to have none: 0 stands for
    // that, and keeps the caller from warning.
    if (m_ui.saco.chbUSObst1TrimAbortamentoIncompleto->isChecked())
        return 0.0f;
    return std::nullopt;
}

TCampoNumerico *TFormObstetrico::medidaQueFaltaNaIdade() const
{
    // Follows the source in use for the age: the corrected age first, then the last period, then
    // the biometry. Its fields are gathered in order and the first without a measure is returned;
    // null means none is missing.
    std::vector<const TCampoNumerico *> campos;
    // Both boxes are needed: correcting the age alone does not make it the age of the current
    // exam.
    if (m_ui.dum.chbCorrigirIGPorExameAnterior->isChecked() && m_ui.dum.chbUsarIGCorrigidaComoIGDoExameAtual->isChecked())
        campos = {m_ui.dum.nudIGCorrigidaSemanas, m_ui.dum.nudIGCorrigidaDias};
    else if (m_ui.dum.chbUsarDUMcomoIGDoExameAtual->isChecked() && m_ui.dum.chbUsarDUMcomoIGDoExameAtual->isEnabled())
        return nullptr;
    else
        for (const auto &[rotulo, fontes] : idadesDaBiometria())
            campos.insert(campos.end(), fontes.begin(), fontes.end());
    // Only an absent measure counts, not a zero, because 0 days is a proper entry (12 weeks and 0
    // days). The const_cast undoes a const that comes from the list's type; the fields are the
    // form's own controls.
    for (const TCampoNumerico *c : campos)
        if (!c->medida())
            return const_cast<TCampoNumerico *>(c);
    return nullptr;
}

float TFormObstetrico::CalculaIdadeGestacionalPelaDUM() const
{
    // A negative age is the shared sign for none, and dtpDUMObstetricoChange tests for it.
    return Obst::igPelaDUM(m_ui.dum.dtpDUMObstetrico->date(), agora()).value_or(-1.0f);
}

// The age at the previous exam as its two fields hold it (weeks 5 to 42, days 0 to 6); none while
// either holds no measure.
std::optional<std::pair<int, int>> TFormObstetrico::idadeNoExameAnterior() const
{
    const std::optional<double> semanas = m_ui.dum.nudIGCorrigidaSemanas->medida();
    const std::optional<double> dias = m_ui.dum.nudIGCorrigidaDias->medida();
    if (!semanas || !dias)
        return std::nullopt;
    return std::pair{static_cast<int>(*semanas), static_cast<int>(*dias)};
}

QDateTime TFormObstetrico::InicioPelaIGCorrigida() const
{
    // With no previous age the result is a null QDateTime, to be tested with isValid() before use.
    const auto anterior = idadeNoExameAnterior();
    if (!anterior)
        return {};
    return Obst::inicioPeloExameAnterior(m_ui.dum.dtpDataExameAnteriorParaIGCorrigida->date(), anterior->first, anterior->second);
}

float TFormObstetrico::CalculaIdadeGestacionalCorrigida() const
{
    // -1 covers two cases alike: weeks or days without a measure, and a date from which
    // igCorrigida gives no age.
    const auto anterior = idadeNoExameAnterior();
    if (!anterior)
        return -1.0f;
    return Obst::igCorrigida(m_ui.dum.dtpDataExameAnteriorParaIGCorrigida->date(), anterior->first, anterior->second, agora()).value_or(-1.0f);
}

QString TFormObstetrico::ConverteIdadeGestacionalEmString(float semanas)
{
    return Obst::idadeGestacionalPorExtenso(semanas);
}

QString TFormObstetrico::ConverteIdadeGestacionalEmStringAbreviada(float semanas)
{
    return Obst::idadeGestacionalAbreviada(semanas);
}

QDate TFormObstetrico::DataProvavelDoParto(const QDate &inicio)
{
    return Obst::dataProvavelDoParto(inicio);
}

void TFormObstetrico::dtpDUMObstetricoChange()
{
    const float ig = CalculaIdadeGestacionalPelaDUM();
    // A date ahead of today has no age: the label keeps its bare caption.
    m_ui.dum.lblIG_pela_DUM->setText(ig < 0 ? QStringLiteral("I.G. pela D.U.M.:")
                                            : QStringLiteral("I.G. pela D.U.M.: ") + ConverteIdadeGestacionalEmStringAbreviada(ig));
}

void TFormObstetrico::atualizarIGCorrigida()
{
    // The bare caption appears also while weeks or days hold no measure, so an emptied field
    // removes the old corrected age from the label.
    const float ig = CalculaIdadeGestacionalCorrigida();
    m_ui.dum.lblIG_Corrigida->setText(ig < 0 ? QStringLiteral("I.G. corrigida:")
                                             : QStringLiteral("I.G. corrigida: ") + ConverteIdadeGestacionalEmStringAbreviada(ig));
}

// ---- Weight and ratios --------------------------------------------------------------------------

std::optional<std::pair<MF::Medida, MF::Medida>> TFormObstetrico::medidasDoPeso() const
{
    // The names are compared exactly, in lower case. The first member of the pair also tells
    // Calcula_Peso_Fetal which formula to use, so a new formula starting with DBP would be taken
    // for this one.
    if (FormulaPreferidaPesoFetal == QLatin1String("shepard"))
        return std::pair{MF::DBP, MF::CA};
    if (FormulaPreferidaPesoFetal == QLatin1String("hadlock"))
        return std::pair{MF::Femur, MF::CA};
    return std::nullopt;
}

void TFormObstetrico::Calcula_Peso_Fetal()
{
    const auto medidas = medidasDoPeso();
    // With no known formula the weight field and its box are left just as they are, neither
    // cleared nor disabled.
    if (!medidas)
        return;
    const auto [a, b] = *medidas;
    const bool citadas = m_medidas[a].citar->isChecked() && m_medidas[b].citar->isChecked();
    auto *campo = m_ui.peso.nudObstPeso;
    // A report that stops on a weight with no number names the measure it waits for.
    campo->definirFontes({m_medidas[a].campo, m_medidas[b].campo});
    const std::initializer_list<QWidget *> controles = {m_ui.peso.nudObstPeso, m_ui.peso.chbObstCitarPeso, m_ui.peso.Label226};
    // Asked only when both measures are cited; an uncited one leads to the last branch, which also
    // takes the tick off the box. Here the tick is kept, so the weight returns to the report with
    // its measure.
    if (citadas && faltaMedida({m_medidas[a].campo, m_medidas[b].campo})) {
        // No weight until the measure is back; the physician's "citar" waits for it.
        campo->setText(kSemNumero);
        habilitar(controles, false);
        return;
    }
    if (calculosBloqueados()) {
        m_calculoPendente = true;
        return;
    }
    std::optional<double> peso;
    // DBP as first member means Shepard, which takes millimetres; Hadlock takes centimetres, with
    // CA ahead of the femur although the pair holds them the other way round.
    if (a == MF::DBP)
        peso = Obst::pesoFetalShepard(emMm(m_medidas[MF::DBP].campo), emMm(m_medidas[MF::CA].campo));
    else
        peso = Obst::pesoFetalHadlock(emCm(m_medidas[MF::CA].campo), emCm(m_medidas[MF::Femur].campo));
    if (citadas && peso) {
        // Written only when it changes, so an untouched weight stays red.
        const QString texto = FormatFloat(QStringLiteral("#,##0.0"), *peso);
        if (campo->Text() != texto)
            campo->setText(texto);
    } else {
        // The text must not be blank or "0": this field is itself among the checked ones, and
        // either would block every calculation of the form.
        campo->setText(kSemNumero);
        m_ui.peso.chbObstCitarPeso->setChecked(false);
    }
    // Disabling goes together with the text kSemNumero, because campoNumericoInvalido skips
    // disabled fields and would otherwise report this one as holding no number.
    habilitar(controles, citadas && peso);
}

void TFormObstetrico::exibirRazao(QLabel *l, QCheckBox *c, MF::Medida a, MF::Medida b, std::optional<float> (*razao)(double, double),
                                  const double *limites)
{
    // Common to the five ratios. limites points to a minimum and a maximum, or is null for a ratio
    // shown without colour; it is read only during the call, so callers may pass a local array.
    const bool citadas = m_medidas[a].citar->isChecked() && m_medidas[b].citar->isChecked();
    if (citadas && faltaMedida({m_medidas[a].campo, m_medidas[b].campo})) {
        // No ratio, and no colour of one, until the measure is back; the box keeps its tick.
        l->setText(kSemNumero);
        // An empty palette drops the blue or red that an earlier value set on this label.
        l->setPalette(QPalette());
        return;
    }
    if (calculosBloqueados()) {
        m_calculoPendente = true;
        return;
    }
    // An uncited measure takes the ratio out of the report too, by clearing the tick, while a
    // missing one only suspends it.
    if (!citadas) {
        l->setText(kSemNumero);
        c->setChecked(false);
    } else {
        // A zero denominator has no ratio.
        const std::optional<float> valor = razao(m_medidas[a].campo->medida().value_or(0.0), m_medidas[b].campo->medida().value_or(0.0));
        l->setText(valor ? FormatFloat(QStringLiteral("#,##0.00"), *valor) : kSemNumero);
        if (limites && valor) {
            QPalette p = l->palette();
            // Blue for a ratio within the limits and red for one outside them. Only the text
            // colour changes; the rest of the palette is kept.
            p.setColor(QPalette::WindowText, Obst::dentroDosLimites(*valor, limites[0], limites[1]) ? QColor(0, 0, 255) : QColor(255, 0, 0));
            l->setPalette(p);
        }
    }
    l->setEnabled(citadas);
    c->setEnabled(citadas);
}

void TFormObstetrico::Calcula_e_Exibe_Indice_Cefalico()
{
    // The order is minimum, then maximum, as exibirRazao indexes them.
    const double l[] = {m_limites.indiceCefalicoMin, m_limites.indiceCefalicoMax};
    exibirRazao(m_ui.indices.lblIC, m_ui.indices.chbObstCitarIC, MF::DBP, MF::DOF, &Obst::indiceCefalico, l);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CC_CA()
{
    // No limits, so this ratio keeps the label's ordinary colour.
    exibirRazao(m_ui.indices.lblRelacaoCCCA, m_ui.indices.chbObstCitarRelacaoCCCA, MF::CC, MF::CA, &Obst::relacaoCCCA, nullptr);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CF_CA()
{
    const double l[] = {m_limites.relacaoCF_CAmin, m_limites.relacaoCF_CAmax};
    exibirRazao(m_ui.indices.lblRelacaoCFCA, m_ui.indices.chbObstCitarRelacaoCFCA, MF::Femur, MF::CA, &Obst::relacaoCFCA, l);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CF_DBP()
{
    const double l[] = {m_limites.relacaoCF_DBPmin, m_limites.relacaoCF_DBPmax};
    exibirRazao(m_ui.indices.lblRelacaoCFDBP, m_ui.indices.chbObstCitarRelacaoCFDBP, MF::Femur, MF::DBP, &Obst::relacaoCFDBP, l);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CF_CC()
{
    exibirRazao(m_ui.indices.lblRelacaoCFCC, m_ui.indices.chbObstCitarRelacaoCFCC, MF::Femur, MF::CC, &Obst::relacaoCFCC, nullptr);
}

// ---- Field checks -------------------------------------------------------------------------------

const QStringList &TFormObstetrico::CamposChecados()
{
    // Built at the first call and kept. The names are used to find the controls, so each must
    // match the object name of a numeric field. The fetal measures come from the table, so a row
    // added there is checked without a change here.
    static const QStringList c = [] {
        // clang-format off
        QStringList l = {"nudObstBPM", "nudObstILA", "nudUSObst1TrimUtero1", "nudUSObst1TrimUtero2", "nudUSObst1TrimUtero3", "nudUSObst1TrimSG1",
                         "nudUSObst1TrimSG2", "nudUSObst1TrimSG3", "nudUSObst1TrimCCN", "nudUSObst1TrimBPM", "nudRIArtUterinaD",
                         "nudRIArtUterinaE",
                         "nudRIArtUmbilicais", "nudRIArtCerebrMedia", "nudObstPeso", "nudUSObst1TrimTranslucencia", "nudUteroNoduloUnico2",
                         "nudUteroNoduloUnico", "nudUSObst1TrimCorpoLuteo1", "nudUSObst1TrimCorpoLuteo2", "nudUSObst1TrimCorpoLuteo3"};
        // clang-format on
        // The fetal measures.
        for (const MF::Linha &m : MF::Tabela())
            l.append(QLatin1String(m.campo));
        return l;
    }();
    return c;
}

bool TFormObstetrico::calculosBloqueados() const
{
    // Visibility, ticks and the enabled state are not considered: a blank or zero in any listed
    // field holds back the calculations, even if its panel is hidden. A text that is no number
    // does not block.
    return Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() || Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico();
}

bool TFormObstetrico::Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() const
{
    // Spaces alone count as blank.
    for (const TCampoNumerico *c : m_camposChecados)
        if (c->Text().trimmed().isEmpty())
            return true;
    return false;
}

bool TFormObstetrico::Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico() const
{
    // Caught by its value, however the zero is written ("0", "0,0", "00", "0,4" in a whole field).
    for (const TCampoNumerico *c : m_camposChecados) {
        // A text without a value passes this check; it is left for campoNumericoInvalido to find.
        const std::optional<double> v = c->leitura().valor;
        if (v && *v == 0.0)
            return true;
    }
    return false;
}

TCampoNumerico *TFormObstetrico::campoNumericoInvalido() const
{
    // An enabled field that holds text but no measure it accepts: a number past its limits or a
    // text not yet a number. A disabled one holds what the form wrote there ("N/A").
    for (TCampoNumerico *c : m_camposChecados)
        if (c->isEnabled() && !c->Text().trimmed().isEmpty() && !c->medida())
            return c;
    // Null also when a field is merely blank, since blanks are left to their own check above.
    return nullptr;
}

QString TFormObstetrico::Checa_Se_Ha_Campo_Biometrico_em_Vermelho_Obstetrico() const
{
    const auto visivel = [this](const QWidget *g) { return g->isVisibleTo(this); };
    const auto vermelho = [](const TCampoNumerico *c) { return c->intocado(); };
    // Each test below may overwrite the name, so the last match wins and the order of the tests is
    // their priority: with the uterus and the CCN both untouched, only "CCN" is returned.
    QString nome;
    // The three dimensions must all be untouched for the warning; changing one of them is enough
    // to silence it. The detachment and the sac follow the same rule.
    if (visivel(m_ui.paineis.gbObst1TrimUtero) && m_ui.utero.chbUSObst1TrimCitarMedidasUtero->isChecked() && vermelho(m_ui.utero.nudUSObst1TrimUtero1)
        && vermelho(m_ui.utero.nudUSObst1TrimUtero2) && vermelho(m_ui.utero.nudUSObst1TrimUtero3))
        nome = QStringLiteral("Útero");
    if (visivel(m_ui.paineis.gbObst1TrimSacoGestacional) && m_ui.saco.chbUSObst1TrimSGComDescolamento->isChecked()
        && vermelho(m_ui.saco.nudUSObst1TrimDescolamento1) && vermelho(m_ui.saco.nudUSObst1TrimDescolamento2)
        && vermelho(m_ui.saco.nudUSObst1TrimDescolamento3))
        nome = QStringLiteral("Área de descolamento");
    if (visivel(m_ui.paineis.gbObst1TrimSacoGestacional) && m_ui.saco.chbUSObst1TrimCitar_o_SG->isChecked() && vermelho(m_ui.saco.nudUSObst1TrimSG1)
        && vermelho(m_ui.saco.nudUSObst1TrimSG2) && vermelho(m_ui.saco.nudUSObst1TrimSG3))
        nome = QStringLiteral("DMSG");
    if (visivel(m_ui.paineis.gbObst1TrimEmbriao) && m_ui.embriao.chbUSObst1TrimCitarTranslucencia->isChecked()
        && vermelho(m_ui.embriao.nudUSObst1TrimTranslucencia))
        nome = QStringLiteral("Translucência nucal");
    // Here either risk left untouched is enough, unlike the sets of dimensions above. It counts
    // only while the translucency is cited as well.
    if (visivel(m_ui.paineis.gbObst1TrimEmbriao) && m_ui.embriao.chbUSObst1TrimCitarTranslucencia->isChecked()
        && m_ui.embriao.chbUSObst1TrimCitarRiscoParaTrissomia->isChecked()
        && (vermelho(m_ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna) || vermelho(m_ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaTN)))
        nome = QStringLiteral("Risco para trissomia");
    // This field and the CCN are judged by being enabled, not by a box of their own.
    if (visivel(m_ui.paineis.gbObst1TrimEmbriao) && m_ui.embriao.nudUSObst1TrimBPM->isEnabled() && vermelho(m_ui.embriao.nudUSObst1TrimBPM))
        nome = QStringLiteral("BCF");
    if (visivel(m_ui.paineis.gbObst1TrimEmbriao) && m_ui.embriao.nudUSObst1TrimCCN->isEnabled() && vermelho(m_ui.embriao.nudUSObst1TrimCCN))
        nome = QStringLiteral("CCN");
    if (visivel(m_ui.paineis.gbLiquidoAmniotico) && m_ui.liquido.chbObstCitarILA->isChecked() && vermelho(m_ui.liquido.nudObstILA))
        nome = QStringLiteral("I.L.A.");
    if (visivel(m_ui.paineis.gbPlacenta) && m_ui.placenta.chbCitarEspessuraPlacentaria->isChecked()
        && vermelho(m_ui.placenta.nudObstPlacentaEspessura))
        nome = QStringLiteral("Espessura placentária");
    if (visivel(m_ui.paineis.gbPesoFetal) && m_ui.peso.chbObstCitarPeso->isChecked() && vermelho(m_ui.peso.nudObstPeso))
        nome = QStringLiteral("Peso fetal");
    // No box is asked for: a visible panel is enough for the heart rate to count.
    if (visivel(m_ui.paineis.gbVitalidadeFetal) && vermelho(m_ui.vitalidade.nudObstBPM))
        nome = QStringLiteral("BCF");
    // Last of all, so an untouched fetal measure takes precedence over every name found above;
    // among several, the last in NaOrdemDoAviso remains.
    if (visivel(m_ui.paineis.gbBiometriaFetal))
        for (const MF::Medida m : MF::NaOrdemDoAviso())
            if (m_medidas[m].citar->isChecked() && m_medidas[m].campo->intocado())
                nome = QString::fromUtf8(MF::linha(m).nomeNaMensagem);
    // Empty means that no cited measure was found untouched.
    return nome;
}

QString TFormObstetrico::Troca_Embriao_por_Feto(const QString &rtf)
{
    // Works on a copy and replaces exactly three spellings, with case respected: "Embrião único"
    // becomes "Feto único". Another form, such as the plural "embriões", is left as it is.
    QString t = rtf;
    t.replace(QStringLiteral("embrião"), QStringLiteral("feto"));
    t.replace(QStringLiteral("Embrião"), QStringLiteral("Feto"));
    t.replace(QStringLiteral("EMBRIÃO"), QStringLiteral("FETO"));
    return t;
}
