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

namespace {

QString umaCasa(double v)
{
    return FormatFloat(QStringLiteral("#,##0.0"), v);
}

// A field's number whatever separator it is written with; nullopt when it holds none.
std::optional<double> numeroDe(const QString &texto)
{
    const QString t = texto.trimmed();
    if (!StringRepresentaUmNumero(t))
        return std::nullopt;
    try {
        return StrToFloat_Universal(t);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

double TFormObstetrico::emCm(const QString &campo) const
{
    const double v = numeroDe(controle<TCampoNumerico>(campo)->Text()).value_or(0.0);
    return UnidadeAUsarNosFormularios == QLatin1String("mm") ? v / 10.0 : v;
}

double TFormObstetrico::emMm(const QString &campo) const
{
    const double v = numeroDe(controle<TCampoNumerico>(campo)->Text()).value_or(0.0);
    return UnidadeAUsarNosFormularios == QLatin1String("mm") ? v : v * 10.0;
}

// ---- Change handlers ----------------------------------------------------------------------------

void TFormObstetrico::conectarCalculos()
{
    const auto idade = [this](const char *rotulo, float semanas) { controle<QLabel>(QLatin1String(rotulo))->setText(umaCasa(semanas)); };
    const std::pair<const char *, std::function<void()>> medidas[] = {
        {"nudObstDBP", [=, this] { idade("lblIGDBP", Obst::igPeloDBP(emCm("nudObstDBP"))); Calcula_e_Exibe_Indice_Cefalico();
                                   Calcula_e_Exibe_Relacao_CF_DBP(); Calcula_Peso_Fetal(); }},
        {"nudObstCC", [=, this] { idade("lblIGCC", Obst::igPeloCC(emCm("nudObstCC"))); Calcula_e_Exibe_Relacao_CC_CA();
                                  Calcula_e_Exibe_Relacao_CF_CC(); Calcula_Peso_Fetal(); }},
        {"nudObstCA", [=, this] { idade("lblIGCA", Obst::igPeloCA(emCm("nudObstCA"))); Calcula_e_Exibe_Relacao_CC_CA();
                                  Calcula_e_Exibe_Relacao_CF_CA(); Calcula_Peso_Fetal(); }},
        {"nudObstDOF", [=, this] { idade("lblIGDOF", Obst::igPeloDOF(emMm("nudObstDOF"))); Calcula_e_Exibe_Indice_Cefalico(); }},
        {"nudObstFemur", [=, this] { idade("lblIGFL", Obst::igPeloFemur(emMm("nudObstFemur"))); Calcula_e_Exibe_Relacao_CF_CA();
                                     Calcula_e_Exibe_Relacao_CF_CC(); Calcula_e_Exibe_Relacao_CF_DBP(); Calcula_Peso_Fetal(); }},
        {"nudObstUmero", [=, this] { idade("lblIGUmero", Obst::igPeloUmero(emMm("nudObstUmero"))); }},
        {"nudUSObst1TrimCCN", [=, this] { idade("lblUSObstIGCCN", Obst::igPeloCCN(emCm("nudUSObst1TrimCCN"))); }},
    };
    for (const auto &[nome, calculo] : medidas) {
        auto *c = controle<TCampoNumerico>(QLatin1String(nome));
        semTrocaDeCor(c);
        const QString n = QLatin1String(nome);
        connect(c, &QDoubleSpinBox::valueChanged, this, [this, n, calculo = calculo] { Executa_Protegido([&] { medidaMudou(n, calculo); }); });
    }
    for (const char *nome : {"nudUSObst1TrimSG1", "nudUSObst1TrimSG2", "nudUSObst1TrimSG3"}) {
        auto *c = controle<TCampoNumerico>(QLatin1String(nome));
        semTrocaDeCor(c);
        const QString n = QLatin1String(nome);
        connect(c, &QDoubleSpinBox::valueChanged, this, [this, n] { Executa_Protegido([&] { nudUSObst1TrimSG1Change(n); }); });
    }
    // Any checked field that gets a number again lets the skipped calculations run.
    for (const QString &nome : CamposChecados())
        connect(controle<TCampoNumerico>(nome), &QDoubleSpinBox::valueChanged, this, [this] { Executa_Protegido([this] { verificarPendencia(); }); });
    connect(controle<QDateEdit>(QStringLiteral("dtpDUMObstetrico")), &QDateEdit::dateChanged, this,
            [this] { Executa_Protegido([this] { dtpDUMObstetricoChange(); }); });
    connect(controle<QDateEdit>(QStringLiteral("dtpDataExameAnteriorParaIGCorrigida")), &QDateEdit::dateChanged, this,
            [this] { Executa_Protegido([this] { atualizarIGCorrigida(); }); });
    for (const char *nome : {"nudIGCorrigidaSemanas", "nudIGCorrigidaDias"})
        connect(controle<TCampoNumerico>(QLatin1String(nome)), &QDoubleSpinBox::valueChanged, this,
                [this] { Executa_Protegido([this] { atualizarIGCorrigida(); }); });
}

void TFormObstetrico::medidaMudou(const QString &campo, const std::function<void()> &depois)
{
    if (Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() || Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico()) {
        m_calculoPendente = true;
        return;
    }
    depois();
    Gerencia_Cor_dos_Controles_Numericos(controle<TCampoNumerico>(campo));
}

void TFormObstetrico::nudUSObst1TrimSG1Change(const QString &campo)
{
    if (Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() || Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico()) {
        m_calculoPendente = true;
        return;
    }
    const float dmsg = Obst::diametroMedioDoSaco(emMm(QStringLiteral("nudUSObst1TrimSG1")), emMm(QStringLiteral("nudUSObst1TrimSG2")),
                                                 emMm(QStringLiteral("nudUSObst1TrimSG3")));
    controle<QLabel>(QStringLiteral("lblDMSG"))->setText(umaCasa(dmsg));
    controle<QLabel>(QStringLiteral("lblObstIGDMSG"))->setText(umaCasa(Obst::igPeloSaco(dmsg)));
    if (!campo.isEmpty()) {
        Gerencia_Cor_dos_Controles_Numericos(controle<TCampoNumerico>(campo));
        // Twins: the shown concept's sac, shared by a monochorionic pair.
        registrarNaReplica(true, monocorionica(), [this](TReplicaDoConcepto &r) {
            r.saco = {controle<TCampoNumerico>(QStringLiteral("nudUSObst1TrimSG1"))->Text(),
                      controle<TCampoNumerico>(QStringLiteral("nudUSObst1TrimSG2"))->Text(),
                      controle<TCampoNumerico>(QStringLiteral("nudUSObst1TrimSG3"))->Text()};
        });
    }
}

void TFormObstetrico::verificarPendencia()
{
    if (!m_calculoPendente || Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() || Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico())
        return;
    recalcularTudo();
}

void TFormObstetrico::recalcularTudo()
{
    if (Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() || Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico()) {
        m_calculoPendente = true;
        return;
    }
    m_calculoPendente = false;
    const auto idade = [this](const char *rotulo, float semanas) { controle<QLabel>(QLatin1String(rotulo))->setText(umaCasa(semanas)); };
    idade("lblIGDBP", Obst::igPeloDBP(emCm(QStringLiteral("nudObstDBP"))));
    idade("lblIGCC", Obst::igPeloCC(emCm(QStringLiteral("nudObstCC"))));
    idade("lblIGCA", Obst::igPeloCA(emCm(QStringLiteral("nudObstCA"))));
    idade("lblIGDOF", Obst::igPeloDOF(emMm(QStringLiteral("nudObstDOF"))));
    idade("lblIGFL", Obst::igPeloFemur(emMm(QStringLiteral("nudObstFemur"))));
    idade("lblIGUmero", Obst::igPeloUmero(emMm(QStringLiteral("nudObstUmero"))));
    idade("lblUSObstIGCCN", Obst::igPeloCCN(emCm(QStringLiteral("nudUSObst1TrimCCN"))));
    nudUSObst1TrimSG1Change(QString());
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
    const auto somar = [&](const char *rotulo) {
        if (const std::optional<double> v = numeroDe(controle<QLabel>(QLatin1String(rotulo))->text()))
            idades.append(static_cast<float>(*v));
    };
    if (painel(QStringLiteral("gbBiometriaFetal"))->isVisibleTo(this)) {
        const std::pair<const char *, const char *> medidas[] = {{"DBP", "lblIGDBP"}, {"DOF", "lblIGDOF"}, {"CC", "lblIGCC"},
                                                                 {"CA", "lblIGCA"}, {"Umero", "lblIGUmero"}, {"Femur", "lblIGFL"}};
        for (const auto &[n, rotulo] : medidas)
            if (controle<QCheckBox>(QStringLiteral("chbObstCitar") + QLatin1String(n))->isChecked()
                && controle<QCheckBox>(QStringLiteral("chbObstIncluir") + QLatin1String(n) + QStringLiteral("NaIG"))->isChecked())
                somar(rotulo);
    } else if (marcada("chbUSObst1TrimEmbriaoIndetectavel")) {
        if (marcada("chbUSObst1TrimCitar_o_SG"))
            somar("lblObstIGDMSG");
    } else if (!marcada("chbUSObst1TrimAbortamentoIncompleto")) {
        somar("lblUSObstIGCCN");
    }
    if (const std::optional<float> media = Obst::mediaDasIdades(idades))
        return *media;
    if (marcada("chbUSObst1TrimAbortamentoIncompleto"))
        return 0.0f;
    return std::nullopt;
}

float TFormObstetrico::CalculaIdadeGestacionalPelaDUM() const
{
    return Obst::igPelaDUM(controle<QDateEdit>(QStringLiteral("dtpDUMObstetrico"))->date(), agora()).value_or(-1.0f);
}

QDateTime TFormObstetrico::InicioPelaIGCorrigida() const
{
    return Obst::inicioPeloExameAnterior(controle<QDateEdit>(QStringLiteral("dtpDataExameAnteriorParaIGCorrigida"))->date(),
                                         static_cast<int>(controle<TCampoNumerico>(QStringLiteral("nudIGCorrigidaSemanas"))->value()),
                                         static_cast<int>(controle<TCampoNumerico>(QStringLiteral("nudIGCorrigidaDias"))->value()));
}

float TFormObstetrico::CalculaIdadeGestacionalCorrigida() const
{
    return Obst::igCorrigida(controle<QDateEdit>(QStringLiteral("dtpDataExameAnteriorParaIGCorrigida"))->date(),
                             static_cast<int>(controle<TCampoNumerico>(QStringLiteral("nudIGCorrigidaSemanas"))->value()),
                             static_cast<int>(controle<TCampoNumerico>(QStringLiteral("nudIGCorrigidaDias"))->value()), agora())
        .value_or(-1.0f);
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
    controle<QLabel>(QStringLiteral("lblIG_pela_DUM"))
        ->setText(ig < 0 ? QStringLiteral("I.G. pela D.U.M.:") : QStringLiteral("I.G. pela D.U.M.: ") + ConverteIdadeGestacionalEmStringAbreviada(ig));
}

void TFormObstetrico::atualizarIGCorrigida()
{
    const float ig = CalculaIdadeGestacionalCorrigida();
    controle<QLabel>(QStringLiteral("lblIG_Corrigida"))
        ->setText(ig < 0 ? QStringLiteral("I.G. corrigida:") : QStringLiteral("I.G. corrigida: ") + ConverteIdadeGestacionalEmStringAbreviada(ig));
}

// ---- Weight and ratios --------------------------------------------------------------------------

void TFormObstetrico::Calcula_Peso_Fetal()
{
    if (Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico() || Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico())
        return;
    std::optional<double> peso;
    bool citadas = false;
    if (FormulaPreferidaPesoFetal == QLatin1String("shepard")) {
        citadas = marcada("chbObstCitarDBP") && marcada("chbObstCitarCA");
        peso = Obst::pesoFetalShepard(emMm(QStringLiteral("nudObstDBP")), emMm(QStringLiteral("nudObstCA")));
    } else if (FormulaPreferidaPesoFetal == QLatin1String("hadlock")) {
        citadas = marcada("chbObstCitarFemur") && marcada("chbObstCitarCA");
        peso = Obst::pesoFetalHadlock(emCm(QStringLiteral("nudObstCA")), emCm(QStringLiteral("nudObstFemur")));
    } else {
        return;
    }
    auto *campo = controle<TCampoNumerico>(QStringLiteral("nudObstPeso"));
    if (citadas && peso) {
        // Written only when it changes, so an untouched weight stays red.
        const QString texto = FormatFloat(QStringLiteral("#,##0.0"), *peso);
        if (campo->Text() != texto)
            campo->setText(texto);
    } else {
        campo->setValue(campo->minimum());   // shows "N/A"
        controle<QCheckBox>(QStringLiteral("chbObstCitarPeso"))->setChecked(false);
    }
    habilitar({QStringLiteral("nudObstPeso"), QStringLiteral("chbObstCitarPeso"), QStringLiteral("Label226")}, citadas && peso);
}

void TFormObstetrico::exibirRazao(const char *rotulo, const char *caixa, bool citadas, std::optional<float> valor, const double *limites)
{
    auto *l = controle<QLabel>(QLatin1String(rotulo));
    auto *c = controle<QCheckBox>(QLatin1String(caixa));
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
double valor(const TFormObstetrico &f, const char *campo)
{
    return numeroDe(f.controle<TCampoNumerico>(QLatin1String(campo))->Text()).value_or(0.0);
}
} // namespace

void TFormObstetrico::Calcula_e_Exibe_Indice_Cefalico()
{
    if (bloqueado(*this))
        return;
    const double l[] = {m_limites.indiceCefalicoMin, m_limites.indiceCefalicoMax};
    exibirRazao("lblIC", "chbObstCitarIC", marcada("chbObstCitarDBP") && marcada("chbObstCitarDOF"),
                Obst::indiceCefalico(valor(*this, "nudObstDBP"), valor(*this, "nudObstDOF")), l);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CC_CA()
{
    if (bloqueado(*this))
        return;
    exibirRazao("lblRelacaoCCCA", "chbObstCitarRelacaoCCCA", marcada("chbObstCitarCC") && marcada("chbObstCitarCA"),
                Obst::relacaoCCCA(valor(*this, "nudObstCC"), valor(*this, "nudObstCA")), nullptr);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CF_CA()
{
    if (bloqueado(*this))
        return;
    const double l[] = {m_limites.relacaoCF_CAmin, m_limites.relacaoCF_CAmax};
    exibirRazao("lblRelacaoCFCA", "chbObstCitarRelacaoCFCA", marcada("chbObstCitarFemur") && marcada("chbObstCitarCA"),
                Obst::relacaoCFCA(valor(*this, "nudObstFemur"), valor(*this, "nudObstCA")), l);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CF_DBP()
{
    if (bloqueado(*this))
        return;
    const double l[] = {m_limites.relacaoCF_DBPmin, m_limites.relacaoCF_DBPmax};
    exibirRazao("lblRelacaoCFDBP", "chbObstCitarRelacaoCFDBP", marcada("chbObstCitarFemur") && marcada("chbObstCitarDBP"),
                Obst::relacaoCFDBP(valor(*this, "nudObstFemur"), valor(*this, "nudObstDBP")), l);
}

void TFormObstetrico::Calcula_e_Exibe_Relacao_CF_CC()
{
    if (bloqueado(*this))
        return;
    exibirRazao("lblRelacaoCFCC", "chbObstCitarRelacaoCFCC", marcada("chbObstCitarFemur") && marcada("chbObstCitarCC"),
                Obst::relacaoCFCC(valor(*this, "nudObstFemur"), valor(*this, "nudObstCC")), nullptr);
}

// ---- Field checks -------------------------------------------------------------------------------

const QStringList &TFormObstetrico::CamposChecados()
{
    static const QStringList c = {
        "nudObstBPM", "nudObstDBP", "nudObstDOF", "nudObstCC", "nudObstCA", "nudObstFemur", "nudObstUmero", "nudObstILA",
        "nudUSObst1TrimUtero1", "nudUSObst1TrimUtero2", "nudUSObst1TrimUtero3", "nudUSObst1TrimSG1", "nudUSObst1TrimSG2", "nudUSObst1TrimSG3",
        "nudUSObst1TrimCCN", "nudUSObst1TrimBPM", "nudRIArtUterinaD", "nudRIArtUterinaE", "nudRIArtUmbilicais", "nudRIArtCerebrMedia",
        "nudObstPeso", "nudObstUlna", "nudObstTibia", "nudObstRadio", "nudObstFibula", "nudObstComprimentoDoPe", "nudObstDiametroBinocular",
        "nudObstDiametroInterocular", "nudObstDiametroCerebelar", "nudObstDiametroDoVentriculoLateral", "nudObstCisternaMagna",
        "nudObstDiametroToracicoTransverso", "nudObstDiametroToracicoAP", "nudObstOssoNasal", "nudObsPregaNucal",
        "nudUSObst1TrimTranslucencia", "nudUteroNoduloUnico2", "nudUteroNoduloUnico", "nudUSObst1TrimCorpoLuteo1",
        "nudUSObst1TrimCorpoLuteo2", "nudUSObst1TrimCorpoLuteo3",
    };
    return c;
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
    // Caught by its value, however the zero is written ("0", "0,0", "00").
    for (const QString &n : CamposChecados()) {
        const std::optional<double> v = numeroDe(controle<TCampoNumerico>(n)->Text());
        if (v && *v == 0.0)
            return true;
    }
    return false;
}

QString TFormObstetrico::Checa_Se_Ha_Campo_Biometrico_em_Vermelho_Obstetrico() const
{
    const auto visivel = [this](const char *g) { return painel(QLatin1String(g))->isVisibleTo(this); };
    const auto vermelho = [this](const QString &c) { return controle<TCampoNumerico>(c)->intocado(); };
    const auto habilitado = [this](const char *c) { return controle<QWidget>(QLatin1String(c))->isEnabled(); };
    QString nome;
    if (visivel("gbObst1TrimUtero") && marcada("chbUSObst1TrimCitarMedidasUtero") && vermelho("nudUSObst1TrimUtero1")
        && vermelho("nudUSObst1TrimUtero2") && vermelho("nudUSObst1TrimUtero3"))
        nome = QStringLiteral("Útero");
    if (visivel("gbObst1TrimSacoGestacional") && marcada("chbUSObst1TrimSGComDescolamento") && vermelho("nudUSObst1TrimDescolamento1")
        && vermelho("nudUSObst1TrimDescolamento2") && vermelho("nudUSObst1TrimDescolamento3"))
        nome = QStringLiteral("Área de descolamento");
    if (visivel("gbObst1TrimSacoGestacional") && marcada("chbUSObst1TrimCitar_o_SG") && vermelho("nudUSObst1TrimSG1")
        && vermelho("nudUSObst1TrimSG2") && vermelho("nudUSObst1TrimSG3"))
        nome = QStringLiteral("DMSG");
    if (visivel("gbObst1TrimEmbriao") && marcada("chbUSObst1TrimCitarTranslucencia") && vermelho("nudUSObst1TrimTranslucencia"))
        nome = QStringLiteral("Translucência nucal");
    if (visivel("gbObst1TrimEmbriao") && marcada("chbUSObst1TrimCitarTranslucencia") && marcada("chbUSObst1TrimCitarRiscoParaTrissomia")
        && (vermelho("nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna") || vermelho("nudUSObst1TrimRiscoParaTrissomiaPelaTN")))
        nome = QStringLiteral("Risco para trissomia");
    if (visivel("gbObst1TrimEmbriao") && habilitado("nudUSObst1TrimBPM") && vermelho("nudUSObst1TrimBPM"))
        nome = QStringLiteral("BCF");
    if (visivel("gbObst1TrimEmbriao") && habilitado("nudUSObst1TrimCCN") && vermelho("nudUSObst1TrimCCN"))
        nome = QStringLiteral("CCN");
    if (visivel("gbLiquidoAmniotico") && marcada("chbObstCitarILA") && vermelho("nudObstILA"))
        nome = QStringLiteral("I.L.A.");
    if (visivel("gbPlacenta") && marcada("chbCitarEspessuraPlacentaria") && vermelho("nudObstPlacentaEspessura"))
        nome = QStringLiteral("Espessura placentária");
    if (visivel("gbPesoFetal") && marcada("chbObstCitarPeso") && vermelho("nudObstPeso"))
        nome = QStringLiteral("Peso fetal");
    if (visivel("gbVitalidadeFetal") && vermelho("nudObstBPM"))
        nome = QStringLiteral("BCF");
    if (visivel("gbBiometriaFetal")) {
        const std::tuple<const char *, const char *, const char *> pares[] = {
            {"chbObstCitarUlna", "nudObstUlna", "Ulna"}, {"chbObstCitarTibia", "nudObstTibia", "Tíbia"},
            {"chbObstCitarRadio", "nudObstRadio", "Rádio"}, {"chbObstCitarFibula", "nudObstFibula", "Fíbula"},
            {"chbObstCitarComprimentoDoPe", "nudObstComprimentoDoPe", "Comprimento do Pé"},
            {"chbObstCitarDiametroBinocular", "nudObstDiametroBinocular", "Diâmetro Binocular"},
            {"chbObstCitarDiametroInterocular", "nudObstDiametroInterocular", "Diâmetro Interocular"},
            {"chbObstCitarDiametroCerebelar", "nudObstDiametroCerebelar", "Diâmetro Cerebelar"},
            {"chbObstCitarDiametroDoVentriculoLateral", "nudObstDiametroDoVentriculoLateral", "Diâmetro do Ventrículo Lateral"},
            {"chbObstCitarCisternaMagna", "nudObstCisternaMagna", "Cisterna Magna"},
            {"chbObstCitarDiametroToracicoTransverso", "nudObstDiametroToracicoTransverso", "Diâmetro Torácico Transverso"},
            {"chbObstCitarDiametroToracicoAP", "nudObstDiametroToracicoAP", "Diâmetro Torácico AP"},
            {"chbObstCitarOssoNasal", "nudObstOssoNasal", "Osso Nasal"}, {"chbObstCitarPregaNucal", "nudObsPregaNucal", "Prega Nucal"},
            {"chbObstCitarDBP", "nudObstDBP", "DBP"}, {"chbObstCitarDOF", "nudObstDOF", "DOF"}, {"chbObstCitarCC", "nudObstCC", "CC"},
            {"chbObstCitarCA", "nudObstCA", "CA"}, {"chbObstCitarUmero", "nudObstUmero", "Úmero"}, {"chbObstCitarFemur", "nudObstFemur", "Fêmur"},
        };
        for (const auto &[caixa, campo, n] : pares)
            if (marcada(caixa) && vermelho(QLatin1String(campo)))
                nome = QString::fromUtf8(n);
    }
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
