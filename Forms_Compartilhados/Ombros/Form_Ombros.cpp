#include "Form_Ombros.h"

#include "ConfigOmbros.h"
#include "ConfigOmbros_Secao.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <iterator>

using namespace Linhas;

TFormConfigOmbros *FormConfigOmbros = nullptr;

namespace {

using Condicao = RegraDeInterlock::Condicao;

const QString kCalcificacaoIntrasubstancial = QStringLiteral("calcificação intrasubstancial");
// What the reset writes into the calcification lists: not one of their items.
const QString kSemCalcificacoes = QStringLiteral("sem calcificações");

// A rotator-cuff tendon as its control names spell it: "SupraEspinhal" in the state radios and
// the tear type, "Supra" in the measures, "TendaoSupraEspinhal" in the small-calcification box.
struct NomesDoTendao {
    const char *longo;
    const char *curto;
    const char *pequenas;
    const char *painel;
    const char *titulo;
};
const NomesDoTendao kTendoes[] = {
    {"SupraEspinhal", "Supra", "TendaoSupraEspinhal", "gb1", "tendão do Supraespinhal"},
    {"InfraEspinhal", "Infra", "TendaoInfraEspinhal", "gb3", "tendão do Infraespinhal"},
    {"Subescapular", "Sub", "TendaoSub", "gb5", "tendão do Subescapular"},
};

// A measurement of the side panels: one decimal, up to 100, one centimetre (or ten millimetres).
LinhaDeControle medida(const QString &nome)
{
    return comprimento(nome, 1.0, 48).limites(0.0, 100.0).desabilitada();
}

// The measures of a tear and its retraction, shared by the rotator cuff and the biceps.
QStringList dimensoes(const QString &s, const QString &L)
{
    return {"nud" + s + "1" + L, "lbl" + s + "X1" + L, "nud" + s + "2" + L, "lbl" + s + "X2" + L, "nud" + s + "3" + L,
            "lblUnidade" + s + "RoturaParcial" + L};
}
QStringList intervalo(const QString &s, const QString &L)
{
    return {"nud" + s + "5" + L, "lblUnidade" + s + "Intervalo" + L};
}

TabelaDeControles linhasDaRotura(const QString &radioParcial, const QString &s, const QString &L)
{
    return {
        linha(), radio(radioParcial, "rotura parcial medindo"), medida("nud" + s + "1" + L), rotulo("x", "lbl" + s + "X1" + L),
        medida("nud" + s + "2" + L), rotulo("x", "lbl" + s + "X2" + L), medida("nud" + s + "3" + L), unidade("lblUnidade" + s + "RoturaParcial" + L),
    };
}

TabelaDeControles linhasDaRoturaCompleta(const QString &radioCompleta, const QString &s, const QString &L, bool comRetracao)
{
    LinhaDeControle retracao = caixa("chb" + s + "Retracao" + L, "com retração").desabilitada();
    if (comRetracao)
        retracao.marcada();
    return {
        linha(), radio(radioCompleta, "rotura completa com"), medida("nud" + s + "5" + L), unidade("lblUnidade" + s + "Intervalo" + L, " de intervalo"),
        linha(24), retracao, caixa("chb" + s + "RetracaoMedida" + L, "de").marcada().desabilitada(), medida("nud" + s + "RetracaoMedida" + L),
        unidade("lblUnidade" + s + "Retracao" + L),
    };
}

TabelaDeControles tabelaDoTendao(const NomesDoTendao &t, const QString &L)
{
    const QString longo = QLatin1String(t.longo);
    const QString s = QLatin1String(t.curto);
    TabelaDeControles r = {
        radio("chbTendao" + longo + "Normal" + L, "aspecto normal").marcada(),
        linha(), radio("chb" + longo + "Tendinopatia" + L, "tendinopatia sem rotura"),
        lista("cbTendinopatia" + s + "Calcificacoes" + L, "não citar calcificações|" + kCalcificacaoIntrasubstancial, 190).desabilitada(),
        linha(24), caixa("chb" + s + "CitarMedidaCalcificacao" + L, "medindo").desabilitada(), medida("nud" + s + "MedidaCalcificacao" + L),
        unidade("lblUnidade" + s + "Calcificacao" + L),
    };
    const TabelaDeControles parcial = linhasDaRotura("chb" + longo + "RoturaParcial" + L, s, L);
    r.insert(r.end(), parcial.begin(), parcial.end());
    r.insert(r.end(), {linha(24),
                       lista("cb" + longo + "RoturaParcial" + L + "Tipo", "não citar tipo|intrasubstancial|superficial|profunda", 130).desabilitada()});
    const TabelaDeControles completa = linhasDaRoturaCompleta("chb" + longo + "RoturaCompleta" + L, s, L, true);
    r.insert(r.end(), completa.begin(), completa.end());
    r.insert(r.end(), {linha(), caixa("chb" + QLatin1String(t.pequenas) + "PeqCalcif" + L, "pequenas calcificações junto à inserção")});
    return r;
}

TabelaDeControles tabelaDoBiceps(const QString &L)
{
    TabelaDeControles r = {
        radio("chbTendaoCabecaBicepsNormal" + L, "aspecto normal").marcada(),
        linha(), radio("chbCabecaBicepsTendinopatia" + L, "tendinopatia sem rotura"),
        caixa("chbCabecaBicepsEspessamentoSinovial" + L, "espessamento sinovial").desabilitada(),
    };
    const TabelaDeControles parcial = linhasDaRotura("chbCabecaBicepsRoturaParcial" + L, QStringLiteral("Bic"), L);
    r.insert(r.end(), parcial.begin(), parcial.end());
    const TabelaDeControles completa = linhasDaRoturaCompleta("chbCabecaBicepsRoturaCompleta" + L, QStringLiteral("Bic"), L, false);
    r.insert(r.end(), completa.begin(), completa.end());
    r.insert(r.end(), {
        linha(), radio("chbCabecaBicepsRoturaLongitudinal" + L, "rotura longitudinal"),
        linha(), radio("chbCabecaBicepsLuxacao" + L, "luxação"), lista("cbCabecaBicepsLuxacao" + L + "Tipo", "medial|lateral", 90).desabilitada(),
        linha(), caixa("chbCabecaBicepsLiquido" + L, "líquido peritendíneo"),
    });
    return r;
}

TFormularioDeExame::Descricao descricaoDosOmbros()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormOmbros");
    d.codigoDoExame = QStringLiteral("OMBRO");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

const QStringList &TFormOmbros::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USOmbros().split(QLatin1Char('*'));
    return p;
}

TFormOmbros::TFormOmbros(QWidget *parent)
    : TFormularioDeExame(descricaoDosOmbros(), parent)
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbUSOmbroDireito");
    l.radioEsquerdo = QStringLiteral("rbUSOmbroEsquerdo");
    l.radioBilateral = QStringLiteral("rbUSOmbroBilateral");
    l.grupoDireito = QStringLiteral("AdvPanelGroup1");
    l.grupoEsquerdo = QStringLiteral("AdvPanelGroupDir");
    l.tituloDireito = QStringLiteral("OMBRO DIREITO:");
    l.tituloEsquerdo = QStringLiteral("OMBRO ESQUERDO:");
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_lados = new TLadosDoFormulario(*this, l);
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        adicionarRegras(lado);
        vincular(lado);
    }
    FormCreate();
}

// ---- Tables -----------------------------------------------------------------------------------------

void TFormOmbros::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    const QString L = letraDoLado(lado);
    using E = EstadoNoReset;
    const auto painel = [&](const QString &nome, const QString &titulo, E estado, const TabelaDeControles &tabela) {
        TCategoryPanel *p = grupo.adicionarPainel(nome + L, titulo, 100);
        TConstrutorDeSecao construtor(*this, p->corpo());
        construtor.construir(tabela);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        registrarPainelExpansivel(p, estado);
    };
    // The bursa's fluid caption has one blank more on the left side.
    const QString liquido = lado == Lado::Direito ? QStringLiteral("líquido      quantidade:") : QStringLiteral("líquido       quantidade:");
    painel(QLatin1String(kTendoes[0].painel), QString::fromUtf8(kTendoes[0].titulo), E::Expandido, tabelaDoTendao(kTendoes[0], L));
    painel(QStringLiteral("gb2"), QStringLiteral("ventre do Supraespinhal"), E::Recolhido,
           {radio("chbVentreSupraEspinhalNormal" + L, "normal").marcada(), espaco(12),
            radio("chbVentreSupraEspinhalAdiposo" + L, "substituição adiposa")});
    painel(QLatin1String(kTendoes[1].painel), QString::fromUtf8(kTendoes[1].titulo), E::Expandido, tabelaDoTendao(kTendoes[1], L));
    painel(QStringLiteral("gb4"), QStringLiteral("ventre do Infraespinhal"), E::Recolhido,
           {radio("chbVentreInfraEspinhalNormal" + L, "normal").marcada(), espaco(12),
            radio("chbVentreInfraEspinhalAdiposo" + L, "substituição adiposa")});
    painel(QLatin1String(kTendoes[2].painel), QString::fromUtf8(kTendoes[2].titulo), E::Expandido, tabelaDoTendao(kTendoes[2], L));
    painel(QStringLiteral("gb6"), QStringLiteral("tendão da cabeça longa do Bíceps"), E::Expandido, tabelaDoBiceps(L));
    painel(QStringLiteral("gb7"), QStringLiteral("bolsa Subacromial-subdeltoídea"), E::Recolhido,
           {radio("chbBolsaSubacromialSemLiquido" + L, "sem líquido").marcada(),
            linha(), radio("chbBolsaSubacromialComLiquido" + L, liquido),
            lista("cbBolsaSubacromialLiquidoQuantidade" + L, "não citar volume|pequena|moderada|acentuada", 130).desabilitada(),
            linha(24), caixa("chbBolsaSubacromialComEspessamentoSinovial" + L, "com espessamento da sinóvia").desabilitada()});
    painel(QStringLiteral("gb8"), QStringLiteral("articulação Acromioclavicular"), E::Recolhido,
           {radio("chbArtAcromioclavicularNormal" + L, "normal").marcada(),
            linha(), radio("chbArtAcromioclavicularOsteofitose" + L, "osteófitos marginais"),
            caixa("chbArtAcromioclavicularOsteofitose" + L + "ComEspessamentoCapsulosinovial", "com espessamento capsulosinovial").desabilitada()});
}

// ---- Interlocks --------------------------------------------------------------------------------------

void TFormOmbros::adicionarRegras(Lado lado)
{
    const QString L = letraDoLado(lado);
    QList<RegraDeInterlock> regras;
    // The retraction of a complete tear: "de" only while "com retração" is ticked and enabled, the
    // measure only while "de" is ticked and enabled.
    const auto retracao = [&](const QString &s) {
        regras.append({.nome = "chb" + s + "Retracao" + L + "Click", .gatilho = "chb" + s + "Retracao" + L,
                       .condicao = Condicao::MarcadaEHabilitada, .habilita = {"chb" + s + "RetracaoMedida" + L},
                       .executa = {"chb" + s + "RetracaoMedida" + L + "Click"}});
        regras.append({.nome = "chb" + s + "RetracaoMedida" + L + "Click", .gatilho = "chb" + s + "RetracaoMedida" + L,
                       .condicao = Condicao::MarcadaEHabilitada,
                       .habilita = {"nud" + s + "RetracaoMedida" + L, "lblUnidade" + s + "Retracao" + L}});
    };
    for (const NomesDoTendao &t : kTendoes) {
        const QString longo = QLatin1String(t.longo);
        const QString s = QLatin1String(t.curto);
        const QString calcificacoes = "cbTendinopatia" + s + "Calcificacoes" + L;
        const QString medindo = "chb" + s + "CitarMedidaCalcificacao" + L;
        const QString tipo = "cb" + longo + "RoturaParcial" + L + "Tipo";
        const QString retracaoCaixa = "chb" + s + "Retracao" + L;
        const QStringList dims = dimensoes(s, L) + QStringList{tipo};
        const QStringList gap = intervalo(s, L) + QStringList{retracaoCaixa};
        const QStringList depois = {retracaoCaixa + "Click", calcificacoes + "Change"};
        const auto estado = [&](const QString &radio, const QStringList &habilita, const QStringList &desabilita) {
            regras.append({.nome = radio + "Click", .gatilho = radio,
                           .seVerdadeira = {.habilita = habilita, .desabilita = desabilita}, .executa = depois});
        };
        estado("chbTendao" + longo + "Normal" + L, {}, QStringList{calcificacoes} + dims + gap);
        estado("chb" + longo + "Tendinopatia" + L, {calcificacoes}, dims + gap);
        estado("chb" + longo + "RoturaParcial" + L, dims, QStringList{calcificacoes} + gap);
        estado("chb" + longo + "RoturaCompleta" + L, gap, dims + QStringList{calcificacoes});
        retracao(s);
        regras.append({.nome = medindo + "Click", .gatilho = medindo, .condicao = Condicao::MarcadaEHabilitada,
                       .habilita = {"nud" + s + "MedidaCalcificacao" + L, "lblUnidade" + s + "Calcificacao" + L}});
    }

    const QString espessamento = "chbCabecaBicepsEspessamentoSinovial" + L;
    const QString luxacao = "cbCabecaBicepsLuxacao" + L + "Tipo";
    const QStringList dims = dimensoes(QStringLiteral("Bic"), L);
    const QStringList gap = intervalo(QStringLiteral("Bic"), L) + QStringList{"chbBicRetracao" + L};
    const auto estadoDoBiceps = [&](const QString &radio, const QStringList &habilita, const QStringList &desabilita,
                                    const QStringList &desmarca = {}) {
        regras.append({.nome = radio + "Click", .gatilho = radio,
                       .seVerdadeira = {.desmarca = desmarca, .habilita = habilita, .desabilita = desabilita},
                       .executa = {"chbBicRetracao" + L + "Click"}});
    };
    estadoDoBiceps("chbTendaoCabecaBicepsNormal" + L, {}, dims + gap + QStringList{luxacao, espessamento}, {espessamento});
    estadoDoBiceps("chbCabecaBicepsTendinopatia" + L, {espessamento}, dims + gap + QStringList{luxacao});
    estadoDoBiceps("chbCabecaBicepsRoturaParcial" + L, dims, gap + QStringList{luxacao, espessamento});
    estadoDoBiceps("chbCabecaBicepsRoturaCompleta" + L, gap, dims + QStringList{luxacao, espessamento});
    estadoDoBiceps("chbCabecaBicepsRoturaLongitudinal" + L, {}, dims + gap + QStringList{luxacao, espessamento});
    estadoDoBiceps("chbCabecaBicepsLuxacao" + L, {luxacao}, dims + gap + QStringList{espessamento});
    retracao(QStringLiteral("Bic"));

    const QStringList bolsa = {"cbBolsaSubacromialLiquidoQuantidade" + L, "chbBolsaSubacromialComEspessamentoSinovial" + L};
    regras.append({.nome = "chbBolsaSubacromialComLiquido" + L + "Click", .gatilho = "chbBolsaSubacromialComLiquido" + L,
                   .seVerdadeira = {.habilita = bolsa}});
    regras.append({.nome = "chbBolsaSubacromialSemLiquido" + L + "Click", .gatilho = "chbBolsaSubacromialSemLiquido" + L,
                   .seVerdadeira = {.desabilita = bolsa}});
    const QString capsula = "chbArtAcromioclavicularOsteofitose" + L + "ComEspessamentoCapsulosinovial";
    regras.append({.nome = "chbArtAcromioclavicularOsteofitose" + L + "Click", .gatilho = "chbArtAcromioclavicularOsteofitose" + L,
                   .seVerdadeira = {.habilita = {capsula}}});
    regras.append({.nome = "chbArtAcromioclavicularNormal" + L + "Click", .gatilho = "chbArtAcromioclavicularNormal" + L,
                   .seVerdadeira = {.desabilita = {capsula}}});
    interlocks().adicionar(regras);

    // "medindo" of a calcification only while its list is enabled and names an intrasubstance
    // calcification; then the size follows "medindo".
    for (const NomesDoTendao &t : kTendoes) {
        const QString s = QLatin1String(t.curto);
        const QString calcificacoes = "cbTendinopatia" + s + "Calcificacoes" + L;
        const QString medindo = "chb" + s + "CitarMedidaCalcificacao" + L;
        interlocks().registrar(calcificacoes + "Change", calcificacoes, [this, calcificacoes, medindo] {
            auto *lista = controle<QComboBox>(calcificacoes);
            controle<QCheckBox>(medindo)->setEnabled(habilitado(lista) && lista->currentText() == kCalcificacaoIntrasubstancial);
            interlocks().executar(medindo + "Click");
        });
    }
}

void TFormOmbros::vincular(Lado lado)
{
    const QString L = letraDoLado(lado);
    Ombro &o = m_ombros[lado == Lado::Direito ? 0 : 1];
    for (size_t i = 0; i < std::size(kTendoes); ++i) {
        const NomesDoTendao &t = kTendoes[i];
        const QString longo = QLatin1String(t.longo);
        const QString s = QLatin1String(t.curto);
        Tendao &d = o.tendoes[i];
        d.normal = controle<QRadioButton>("chbTendao" + longo + "Normal" + L);
        d.tendinopatia = controle<QRadioButton>("chb" + longo + "Tendinopatia" + L);
        d.parcial = controle<QRadioButton>("chb" + longo + "RoturaParcial" + L);
        d.completa = controle<QRadioButton>("chb" + longo + "RoturaCompleta" + L);
        d.calcificacoes = controle<QComboBox>("cbTendinopatia" + s + "Calcificacoes" + L);
        d.tipo = controle<QComboBox>("cb" + longo + "RoturaParcial" + L + "Tipo");
        d.citarMedida = controle<QCheckBox>("chb" + s + "CitarMedidaCalcificacao" + L);
        d.retracao = controle<QCheckBox>("chb" + s + "Retracao" + L);
        d.retracaoMedida = controle<QCheckBox>("chb" + s + "RetracaoMedida" + L);
        d.pequenasCalcificacoes = controle<QCheckBox>("chb" + QLatin1String(t.pequenas) + "PeqCalcif" + L);
        d.medidaCalcificacao = controle<TCampoNumerico>("nud" + s + "MedidaCalcificacao" + L);
        d.dimensao1 = controle<TCampoNumerico>("nud" + s + "1" + L);
        d.dimensao2 = controle<TCampoNumerico>("nud" + s + "2" + L);
        d.dimensao3 = controle<TCampoNumerico>("nud" + s + "3" + L);
        d.intervalo = controle<TCampoNumerico>("nud" + s + "5" + L);
        d.retracaoValor = controle<TCampoNumerico>("nud" + s + "RetracaoMedida" + L);
    }
    Biceps &b = o.biceps;
    b.normal = controle<QRadioButton>("chbTendaoCabecaBicepsNormal" + L);
    b.tendinopatia = controle<QRadioButton>("chbCabecaBicepsTendinopatia" + L);
    b.parcial = controle<QRadioButton>("chbCabecaBicepsRoturaParcial" + L);
    b.completa = controle<QRadioButton>("chbCabecaBicepsRoturaCompleta" + L);
    b.longitudinal = controle<QRadioButton>("chbCabecaBicepsRoturaLongitudinal" + L);
    b.luxacao = controle<QRadioButton>("chbCabecaBicepsLuxacao" + L);
    b.luxacaoTipo = controle<QComboBox>("cbCabecaBicepsLuxacao" + L + "Tipo");
    b.espessamentoSinovial = controle<QCheckBox>("chbCabecaBicepsEspessamentoSinovial" + L);
    b.retracao = controle<QCheckBox>("chbBicRetracao" + L);
    b.retracaoMedida = controle<QCheckBox>("chbBicRetracaoMedida" + L);
    b.liquido = controle<QCheckBox>("chbCabecaBicepsLiquido" + L);
    b.dimensao1 = controle<TCampoNumerico>("nudBic1" + L);
    b.dimensao2 = controle<TCampoNumerico>("nudBic2" + L);
    b.dimensao3 = controle<TCampoNumerico>("nudBic3" + L);
    b.intervalo = controle<TCampoNumerico>("nudBic5" + L);
    b.retracaoValor = controle<TCampoNumerico>("nudBicRetracaoMedida" + L);
    o.ventreSupraNormal = controle<QRadioButton>("chbVentreSupraEspinhalNormal" + L);
    o.ventreSupraAdiposo = controle<QRadioButton>("chbVentreSupraEspinhalAdiposo" + L);
    o.ventreInfraNormal = controle<QRadioButton>("chbVentreInfraEspinhalNormal" + L);
    o.ventreInfraAdiposo = controle<QRadioButton>("chbVentreInfraEspinhalAdiposo" + L);
    o.bolsaSemLiquido = controle<QRadioButton>("chbBolsaSubacromialSemLiquido" + L);
    o.bolsaComLiquido = controle<QRadioButton>("chbBolsaSubacromialComLiquido" + L);
    o.bolsaQuantidade = controle<QComboBox>("cbBolsaSubacromialLiquidoQuantidade" + L);
    o.bolsaEspessamento = controle<QCheckBox>("chbBolsaSubacromialComEspessamentoSinovial" + L);
    o.acromioclavicularNormal = controle<QRadioButton>("chbArtAcromioclavicularNormal" + L);
    o.acromioclavicularOsteofitose = controle<QRadioButton>("chbArtAcromioclavicularOsteofitose" + L);
    o.acromioclavicularEspessamento = controle<QCheckBox>("chbArtAcromioclavicularOsteofitose" + L + "ComEspessamentoCapsulosinovial");
}

// ---- Life cycle --------------------------------------------------------------------------------------

void TFormOmbros::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesOmbros();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormOmbros::ajustarExcecoesDeUnidade(const QString &)
{
    // Whatever the unit, every retraction is measured again ("de" ticked on both sides).
    for (const Ombro &o : m_ombros) {
        for (const Tendao &t : o.tendoes)
            marcar(t.retracaoMedida, true);
        marcar(o.biceps.retracaoMedida, true);
    }
}

void TFormOmbros::reiniciarFormulario()
{
    // The reset writes a text that is not one of the lists' items, which reads as no calcification.
    for (const Ombro &o : m_ombros)
        for (const Tendao &t : o.tendoes)
            t.calcificacoes->setEditText(kSemCalcificacoes);
}

void TFormOmbros::lblConfiguracoesClick()
{
    ConfigOmbrosClick();
}

void TFormOmbros::ConfigOmbrosClick()
{
    Abre_Janela_de_Configuracoes(FormConfigOmbros);
}
