// The obstetric form's calculations (ages, weight, ratios) wired to its fields, and the field checks
// that guard them and the report.

#include "Form_Obstetrico.h"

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

namespace Obst = AritmeticaClinica::Obstetricia;
namespace MF = MedidasFetais;

namespace {

QString umaCasa(double v)
{
    return FormatFloat(QStringLiteral("#,##0.0"), v);
}

// A number as an age or ratio label shows it ("24,5"); none for "N/A" or an empty label.
std::optional<double> numeroDoRotulo(const QString &texto)
{
    return NumeroDigitado::ler(texto, {.casas = 2, .minimo = -1e9, .maximo = 1e9}).valor;
}

} // namespace

double TFormObstetrico::emCm(const TCampoNumerico *campo) const
{
    const double v = campo->medida().value_or(0.0);
    return UnidadeAUsarNosFormularios == QLatin1String("mm") ? v / 10.0 : v;
}

double TFormObstetrico::emMm(const TCampoNumerico *campo) const
{
    const double v = campo->medida().value_or(0.0);
    return UnidadeAUsarNosFormularios == QLatin1String("mm") ? v : v * 10.0;
}

// ---- Change handlers ----------------------------------------------------------------------------

void TFormObstetrico::exibirIdade(MF::Medida m)
{
    const MF::Linha &l = MF::linha(m);
    const TCampoNumerico *campo = m_medidas[m].campo;
    m_medidas[m].idade->setText(umaCasa(l.idade(l.idadeEmMm ? emMm(campo) : emCm(campo))));
}

void TFormObstetrico::recalcular(MF::Recalculo r)
{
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

void TFormObstetrico::conectarCalculos()
{
    // The measures with an age: the age label, then the ratios and the weight that use the measure.
    for (int i = 0; i < MF::kQuantas; ++i) {
        const auto m = MF::Medida(i);
        if (!MF::linha(m).idade)
            continue;
        TCampoNumerico *c = m_medidas[m].campo;
        semTrocaDeCor(c);
        connect(c, &QDoubleSpinBox::valueChanged, this, [this, c, m] {
            Executa_Protegido([&] { medidaMudou(c, [this, m] { exibirIdade(m); recalcular(MF::linha(m).aoMudar); }); });
        });
    }
    {
        auto *c = m_ui.embriao.nudUSObst1TrimCCN;
        semTrocaDeCor(c);
        connect(c, &QDoubleSpinBox::valueChanged, this, [this, c] {
            Executa_Protegido([&] { medidaMudou(c, [this] {
                m_ui.embriao.lblUSObstIGCCN->setText(umaCasa(Obst::igPeloCCN(emCm(m_ui.embriao.nudUSObst1TrimCCN))));
            }); });
        });
    }
    for (TCampoNumerico *c : medidasDoSaco()) {
        semTrocaDeCor(c);
        connect(c, &QDoubleSpinBox::valueChanged, this, [this, c] { Executa_Protegido([&] { nudUSObst1TrimSG1Change(c); }); });
    }
    // Any checked field that gets a number again lets the skipped calculations run.
    for (const QString &nome : CamposChecados())
        connect(controle<TCampoNumerico>(nome), &QDoubleSpinBox::valueChanged, this, [this] { Executa_Protegido([this] { verificarPendencia(); }); });
    connect(m_ui.dum.dtpDUMObstetrico, &QDateEdit::dateChanged, this,
            [this] { Executa_Protegido([this] { dtpDUMObstetricoChange(); }); });
    connect(m_ui.dum.dtpDataExameAnteriorParaIGCorrigida, &QDateEdit::dateChanged, this,
            [this] { Executa_Protegido([this] { atualizarIGCorrigida(); }); });
    for (TCampoNumerico *c : {m_ui.dum.nudIGCorrigidaSemanas, m_ui.dum.nudIGCorrigidaDias})
        connect(c, &QDoubleSpinBox::valueChanged, this,
                [this] { Executa_Protegido([this] { atualizarIGCorrigida(); }); });
}

void TFormObstetrico::medidaMudou(TCampoNumerico *campo, const std::function<void()> &depois)
{
    if (calculosBloqueados()) {
        m_calculoPendente = true;
        return;
    }
    depois();
    Gerencia_Cor_dos_Controles_Numericos(campo);
}

void TFormObstetrico::nudUSObst1TrimSG1Change(TCampoNumerico *campo)
{
    if (calculosBloqueados()) {
        m_calculoPendente = true;
        return;
    }
    const auto [sg1, sg2, sg3] = medidasDoSaco();
    const float dmsg = Obst::diametroMedioDoSaco(emMm(sg1), emMm(sg2), emMm(sg3));
    m_ui.saco.lblDMSG->setText(umaCasa(dmsg));
    m_ui.saco.lblObstIGDMSG->setText(umaCasa(Obst::igPeloSaco(dmsg)));
    if (campo) {
        Gerencia_Cor_dos_Controles_Numericos(campo);
        // Twins: the shown concept's sac, shared by a monochorionic pair.
        registrarNaReplica(true, monocorionica(), [this](TReplicaDoConcepto &r) {
            r.saco = {m_ui.saco.nudUSObst1TrimSG1->Text(),
                      m_ui.saco.nudUSObst1TrimSG2->Text(),
                      m_ui.saco.nudUSObst1TrimSG3->Text()};
        });
    }
}

void TFormObstetrico::verificarPendencia()
{
    if (!m_calculoPendente || calculosBloqueados())
        return;
    recalcularTudo();
}

void TFormObstetrico::recalcularTudo()
{
    if (calculosBloqueados()) {
        m_calculoPendente = true;
        return;
    }
    m_calculoPendente = false;
    for (int i = 0; i < MF::kQuantas; ++i)
        if (MF::Tabela()[i].idade)
            exibirIdade(MF::Medida(i));
    m_ui.embriao.lblUSObstIGCCN->setText(umaCasa(Obst::igPeloCCN(emCm(m_ui.embriao.nudUSObst1TrimCCN))));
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
    if (const std::optional<float> idade = idadePelaBiometria())
        return *idade;
    Dialogos::Aviso(QStringLiteral("Não é possível calcular a idade gestacional! Forneça a medida de ao menos uma estrutura embrionária/fetal.\n\r"
                                   "Se o exame é de 2º ou 3º trimestre certifique-se de que ao menos uma medida tem a opção "
                                   "\"incluir no cálculo da I.G.\" ativada."));
    return -1.0f;
}

std::optional<float> TFormObstetrico::idadePelaBiometria() const
{
    QList<float> idades;
    const auto somar = [&](const QLabel *rotulo) {
        if (const std::optional<double> v = numeroDoRotulo(rotulo->text()))
            idades.append(static_cast<float>(*v));
    };
    if (m_ui.paineis.gbBiometriaFetal->isVisibleTo(this)) {
        for (const ControlesDaMedida &m : m_medidas)
            if (m.incluirNaIG && m.citar->isChecked() && m.incluirNaIG->isChecked())
                somar(m.idade);
    } else if (m_ui.embriao.chbUSObst1TrimEmbriaoIndetectavel->isChecked()) {
        if (m_ui.saco.chbUSObst1TrimCitar_o_SG->isChecked())
            somar(m_ui.saco.lblObstIGDMSG);
    } else if (!m_ui.saco.chbUSObst1TrimAbortamentoIncompleto->isChecked()) {
        somar(m_ui.embriao.lblUSObstIGCCN);
    }
    if (const std::optional<float> media = Obst::mediaDasIdades(idades))
        return *media;
    if (m_ui.saco.chbUSObst1TrimAbortamentoIncompleto->isChecked())
        return 0.0f;
    return std::nullopt;
}

float TFormObstetrico::CalculaIdadeGestacionalPelaDUM() const
{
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
    const auto anterior = idadeNoExameAnterior();
    if (!anterior)
        return {};
    return Obst::inicioPeloExameAnterior(m_ui.dum.dtpDataExameAnteriorParaIGCorrigida->date(), anterior->first, anterior->second);
}

float TFormObstetrico::CalculaIdadeGestacionalCorrigida() const
{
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
    m_ui.dum.lblIG_pela_DUM
        ->setText(ig < 0 ? QStringLiteral("I.G. pela D.U.M.:") : QStringLiteral("I.G. pela D.U.M.: ") + ConverteIdadeGestacionalEmStringAbreviada(ig));
}

void TFormObstetrico::atualizarIGCorrigida()
{
    const float ig = CalculaIdadeGestacionalCorrigida();
    m_ui.dum.lblIG_Corrigida
        ->setText(ig < 0 ? QStringLiteral("I.G. corrigida:") : QStringLiteral("I.G. corrigida: ") + ConverteIdadeGestacionalEmStringAbreviada(ig));
}

// ---- Weight and ratios --------------------------------------------------------------------------

void TFormObstetrico::Calcula_Peso_Fetal()
{
    if (calculosBloqueados())
        return;
    std::optional<double> peso;
    bool citadas = false;
    if (FormulaPreferidaPesoFetal == QLatin1String("shepard")) {
        citadas = m_medidas[MF::DBP].citar->isChecked() && m_medidas[MF::CA].citar->isChecked();
        peso = Obst::pesoFetalShepard(emMm(m_medidas[MF::DBP].campo), emMm(m_medidas[MF::CA].campo));
    } else if (FormulaPreferidaPesoFetal == QLatin1String("hadlock")) {
        citadas = m_medidas[MF::Femur].citar->isChecked() && m_medidas[MF::CA].citar->isChecked();
        peso = Obst::pesoFetalHadlock(emCm(m_medidas[MF::CA].campo), emCm(m_medidas[MF::Femur].campo));
    } else {
        return;
    }
    auto *campo = m_ui.peso.nudObstPeso;
    if (citadas && peso) {
        // Written only when it changes, so an untouched weight stays red.
        const QString texto = FormatFloat(QStringLiteral("#,##0.0"), *peso);
        if (campo->Text() != texto)
            campo->setText(texto);
    } else {
        campo->setText(QStringLiteral("N/A"));
        m_ui.peso.chbObstCitarPeso->setChecked(false);
    }
    habilitar({m_ui.peso.nudObstPeso, m_ui.peso.chbObstCitarPeso, m_ui.peso.Label226}, citadas && peso);
}

void TFormObstetrico::exibirRazao(QLabel *l, QCheckBox *c, bool citadas, std::optional<float> valor, const double *limites)
{
    if (!citadas) {
        l->setText(QStringLiteral("N/A"));
        c->setChecked(false);
    } else {
        // A zero denominator has no ratio.
        l->setText(valor ? FormatFloat(QStringLiteral("#,##0.00"), *valor) : QStringLiteral("N/A"));
        if (limites && valor) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Obst::dentroDosLimites(*valor, limites[0], limites[1]) ? QColor(0, 0, 255) : QColor(255, 0, 0));
            l->setPalette(p);
        }
    }
    l->setEnabled(citadas);
    c->setEnabled(citadas);
}

namespace {
bool bloqueado(const TFormObstetrico &f)
{
    return f.Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() || f.Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico();
}
double valor(const TFormObstetrico &f, MF::Medida m)
{
    return f.medida(m).campo->medida().value_or(0.0);
}
bool citadas(const TFormObstetrico &f, MF::Medida a, MF::Medida b)
{
    return f.medida(a).citar->isChecked() && f.medida(b).citar->isChecked();
}
} // namespace

void TFormObstetrico::Calcula_e_Exibe_Indice_Cefalico()
{
    if (bloqueado(*this))
        return;
    const double l[] = {m_limites.indiceCefalicoMin, m_limites.indiceCefalicoMax};
    exibirRazao(m_ui.indices.lblIC, m_ui.indices.chbObstCitarIC, citadas(*this, MF::DBP, MF::DOF),
                Obst::indiceCefalico(valor(*this, MF::DBP), valor(*this, MF::DOF)), l);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CC_CA()
{
    if (bloqueado(*this))
        return;
    exibirRazao(m_ui.indices.lblRelacaoCCCA, m_ui.indices.chbObstCitarRelacaoCCCA, citadas(*this, MF::CC, MF::CA),
                Obst::relacaoCCCA(valor(*this, MF::CC), valor(*this, MF::CA)), nullptr);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CF_CA()
{
    if (bloqueado(*this))
        return;
    const double l[] = {m_limites.relacaoCF_CAmin, m_limites.relacaoCF_CAmax};
    exibirRazao(m_ui.indices.lblRelacaoCFCA, m_ui.indices.chbObstCitarRelacaoCFCA, citadas(*this, MF::Femur, MF::CA),
                Obst::relacaoCFCA(valor(*this, MF::Femur), valor(*this, MF::CA)), l);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CF_DBP()
{
    if (bloqueado(*this))
        return;
    const double l[] = {m_limites.relacaoCF_DBPmin, m_limites.relacaoCF_DBPmax};
    exibirRazao(m_ui.indices.lblRelacaoCFDBP, m_ui.indices.chbObstCitarRelacaoCFDBP, citadas(*this, MF::Femur, MF::DBP),
                Obst::relacaoCFDBP(valor(*this, MF::Femur), valor(*this, MF::DBP)), l);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CF_CC()
{
    if (bloqueado(*this))
        return;
    exibirRazao(m_ui.indices.lblRelacaoCFCC, m_ui.indices.chbObstCitarRelacaoCFCC, citadas(*this, MF::Femur, MF::CC),
                Obst::relacaoCFCC(valor(*this, MF::Femur), valor(*this, MF::CC)), nullptr);
}

// ---- Field checks -------------------------------------------------------------------------------

const QStringList &TFormObstetrico::CamposChecados()
{
    static const QStringList c = [] {
        QStringList l = {"nudObstBPM", "nudObstILA", "nudUSObst1TrimUtero1", "nudUSObst1TrimUtero2", "nudUSObst1TrimUtero3", "nudUSObst1TrimSG1",
                         "nudUSObst1TrimSG2", "nudUSObst1TrimSG3", "nudUSObst1TrimCCN", "nudUSObst1TrimBPM", "nudRIArtUterinaD",
                         "nudRIArtUterinaE",
                         "nudRIArtUmbilicais", "nudRIArtCerebrMedia", "nudObstPeso", "nudUSObst1TrimTranslucencia", "nudUteroNoduloUnico2",
                         "nudUteroNoduloUnico", "nudUSObst1TrimCorpoLuteo1", "nudUSObst1TrimCorpoLuteo2", "nudUSObst1TrimCorpoLuteo3"};
        // The fetal measures.
        for (const MF::Linha &m : MF::Tabela())
            l.append(QLatin1String(m.campo));
        return l;
    }();
    return c;
}

bool TFormObstetrico::calculosBloqueados() const
{
    return Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() || Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico() || campoNumericoInvalido();
}

bool TFormObstetrico::Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() const
{
    for (const QString &n : CamposChecados())
        if (controle<TCampoNumerico>(n)->Text().trimmed().isEmpty())
            return true;
    return false;
}

bool TFormObstetrico::Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico() const
{
    // Caught by its value, however the zero is written ("0", "0,0", "00", "0,4" in a whole field).
    for (const QString &n : CamposChecados()) {
        const std::optional<double> v = controle<TCampoNumerico>(n)->leitura().valor;
        if (v && *v == 0.0)
            return true;
    }
    return false;
}

TCampoNumerico *TFormObstetrico::campoNumericoInvalido() const
{
    // An enabled field that holds text but no measure it accepts: a number past its limits or a
    // text not yet a number. A disabled one holds what the form wrote there ("N/A").
    for (const QString &n : CamposChecados()) {
        auto *c = controle<TCampoNumerico>(n);
        if (c->isEnabled() && !c->Text().trimmed().isEmpty() && !c->medida())
            return c;
    }
    return nullptr;
}

QString TFormObstetrico::Checa_Se_Ha_Campo_Biometrico_em_Vermelho_Obstetrico() const
{
    const auto visivel = [this](const QWidget *g) { return g->isVisibleTo(this); };
    const auto vermelho = [](const TCampoNumerico *c) { return c->intocado(); };
    QString nome;
    if (visivel(m_ui.paineis.gbObst1TrimUtero) && m_ui.utero.chbUSObst1TrimCitarMedidasUtero->isChecked() && vermelho(m_ui.utero.nudUSObst1TrimUtero1)
        && vermelho(m_ui.utero.nudUSObst1TrimUtero2) && vermelho(m_ui.utero.nudUSObst1TrimUtero3))
        nome = QStringLiteral("Útero");
    if (visivel(m_ui.paineis.gbObst1TrimSacoGestacional) && m_ui.saco.chbUSObst1TrimSGComDescolamento->isChecked() && vermelho(m_ui.saco.nudUSObst1TrimDescolamento1)
        && vermelho(m_ui.saco.nudUSObst1TrimDescolamento2) && vermelho(m_ui.saco.nudUSObst1TrimDescolamento3))
        nome = QStringLiteral("Área de descolamento");
    if (visivel(m_ui.paineis.gbObst1TrimSacoGestacional) && m_ui.saco.chbUSObst1TrimCitar_o_SG->isChecked() && vermelho(m_ui.saco.nudUSObst1TrimSG1)
        && vermelho(m_ui.saco.nudUSObst1TrimSG2) && vermelho(m_ui.saco.nudUSObst1TrimSG3))
        nome = QStringLiteral("DMSG");
    if (visivel(m_ui.paineis.gbObst1TrimEmbriao) && m_ui.embriao.chbUSObst1TrimCitarTranslucencia->isChecked() && vermelho(m_ui.embriao.nudUSObst1TrimTranslucencia))
        nome = QStringLiteral("Translucência nucal");
    if (visivel(m_ui.paineis.gbObst1TrimEmbriao) && m_ui.embriao.chbUSObst1TrimCitarTranslucencia->isChecked() && m_ui.embriao.chbUSObst1TrimCitarRiscoParaTrissomia->isChecked()
        && (vermelho(m_ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna) || vermelho(m_ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaTN)))
        nome = QStringLiteral("Risco para trissomia");
    if (visivel(m_ui.paineis.gbObst1TrimEmbriao) && m_ui.embriao.nudUSObst1TrimBPM->isEnabled() && vermelho(m_ui.embriao.nudUSObst1TrimBPM))
        nome = QStringLiteral("BCF");
    if (visivel(m_ui.paineis.gbObst1TrimEmbriao) && m_ui.embriao.nudUSObst1TrimCCN->isEnabled() && vermelho(m_ui.embriao.nudUSObst1TrimCCN))
        nome = QStringLiteral("CCN");
    if (visivel(m_ui.paineis.gbLiquidoAmniotico) && m_ui.liquido.chbObstCitarILA->isChecked() && vermelho(m_ui.liquido.nudObstILA))
        nome = QStringLiteral("I.L.A.");
    if (visivel(m_ui.paineis.gbPlacenta) && m_ui.placenta.chbCitarEspessuraPlacentaria->isChecked() && vermelho(m_ui.placenta.nudObstPlacentaEspessura))
        nome = QStringLiteral("Espessura placentária");
    if (visivel(m_ui.paineis.gbPesoFetal) && m_ui.peso.chbObstCitarPeso->isChecked() && vermelho(m_ui.peso.nudObstPeso))
        nome = QStringLiteral("Peso fetal");
    if (visivel(m_ui.paineis.gbVitalidadeFetal) && vermelho(m_ui.vitalidade.nudObstBPM))
        nome = QStringLiteral("BCF");
    if (visivel(m_ui.paineis.gbBiometriaFetal))
        for (const MF::Medida m : MF::NaOrdemDoAviso())
            if (m_medidas[m].citar->isChecked() && m_medidas[m].campo->intocado())
                nome = QString::fromUtf8(MF::linha(m).nomeNaMensagem);
    return nome;
}

QString TFormObstetrico::Troca_Embriao_por_Feto(const QString &rtf)
{
    QString t = rtf;
    t.replace(QStringLiteral("embrião"), QStringLiteral("feto"));
    t.replace(QStringLiteral("Embrião"), QStringLiteral("Feto"));
    t.replace(QStringLiteral("EMBRIÃO"), QStringLiteral("FETO"));
    return t;
}
