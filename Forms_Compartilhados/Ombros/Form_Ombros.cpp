#include "Form_Ombros.h"

#include "ConfigOmbros.h"
#include "ConfigOmbros_Secao.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace Linhas;

TFormConfigOmbros *FormConfigOmbros = nullptr;

namespace {

using Condicao = RegraDeInterlock::Condicao;
using V = VinculoDeControle;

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
    {.longo = "SupraEspinhal", .curto = "Supra", .pequenas = "TendaoSupraEspinhal", .painel = "gb1", .titulo = "tendão do Supraespinhal"},
    {.longo = "InfraEspinhal", .curto = "Infra", .pequenas = "TendaoInfraEspinhal", .painel = "gb3", .titulo = "tendão do Infraespinhal"},
    {.longo = "Subescapular", .curto = "Sub", .pequenas = "TendaoSub", .painel = "gb5", .titulo = "tendão do Subescapular"},
};

// A measurement of the side panels: one decimal, up to 100, one centimetre (or ten millimetres).
LinhaDeControle medida(const VinculoDeControle &campo)
{
    return comprimento(campo, 1.0, 48).limites(0.0, 100.0).desabilitada();
}

// The tears of a tendon, shared by the rotator cuff and the biceps: the partial tear with its
// three measures, the complete one with its gap and retraction. Made by rotura(), which binds the
// side's members; the state rules take the names from here.
struct Rotura {
    V parcial, dimensao1, dimensao2, dimensao3, completa, intervalo, retracao, retracaoMedida, retracaoValor;
    QString x1, x2, unidadeParcial, unidadeIntervalo, unidadeRetracao;

    // What the partial tear enables, and what the complete one enables.
    // clang-format off
    QStringList dimensoes() const { return {dimensao1.nome, x1, dimensao2.nome, x2, dimensao3.nome, unidadeParcial}; }
    QStringList gap() const { return {intervalo.nome, unidadeIntervalo, retracao.nome}; }

    TabelaDeControles linhasDaParcial() const
    {
        return {
            linha(), radio(parcial, "rotura parcial medindo"), medida(dimensao1), rotulo("x", x1),
            medida(dimensao2), rotulo("x", x2), medida(dimensao3), unidade(unidadeParcial),
        };
    }
    // clang-format on
    TabelaDeControles linhasDaCompleta(bool comRetracao) const
    {
        LinhaDeControle caixaDaRetracao = caixa(retracao, "com retração").desabilitada();
        if (comRetracao)
            caixaDaRetracao.marcada();
        // clang-format off
        return {
            linha(), radio(completa, "rotura completa com"), medida(intervalo), unidade(unidadeIntervalo, " de intervalo"),
            linha(24), caixaDaRetracao, caixa(retracaoMedida, "de").marcada().desabilitada(), medida(retracaoValor),
            unidade(unidadeRetracao),
        };
        // clang-format on
    }
    // clang-format off
    // "de" only while "com retração" is ticked and enabled, the measure only while "de" is ticked
    // and enabled.
    QList<RegraDeInterlock> regrasDaRetracao() const
    {
        return {
            {.nome = retracao.nome + "Click", .gatilho = retracao.nome, .condicao = Condicao::MarcadaEHabilitada,
             .habilita = {retracaoMedida.nome}, .executa = {retracaoMedida.nome + "Click"}},
            {.nome = retracaoMedida.nome + "Click", .gatilho = retracaoMedida.nome, .condicao = Condicao::MarcadaEHabilitada,
             .habilita = {retracaoValor.nome, unidadeRetracao}},
        };
    }
    // clang-format on
};

// A tendon's or the biceps' tears, `s` being the short name of its measures ("Supra", "Bic").
template <typename T> Rotura rotura(T &d, const QString &radioParcial, const QString &radioCompleta, const QString &s, const QString &L)
{
    return {
        .parcial = V::chamado(d.parcial, radioParcial),
        .dimensao1 = V::chamado(d.dimensao1, "nud" + s + "1" + L),
        .dimensao2 = V::chamado(d.dimensao2, "nud" + s + "2" + L),
        .dimensao3 = V::chamado(d.dimensao3, "nud" + s + "3" + L),
        .completa = V::chamado(d.completa, radioCompleta),
        .intervalo = V::chamado(d.intervalo, "nud" + s + "5" + L),
        .retracao = V::chamado(d.retracao, "chb" + s + "Retracao" + L),
        .retracaoMedida = V::chamado(d.retracaoMedida, "chb" + s + "RetracaoMedida" + L),
        .retracaoValor = V::chamado(d.retracaoValor, "nud" + s + "RetracaoMedida" + L),
        .x1 = "lbl" + s + "X1" + L,
        .x2 = "lbl" + s + "X2" + L,
        .unidadeParcial = "lblUnidade" + s + "RoturaParcial" + L,
        .unidadeIntervalo = "lblUnidade" + s + "Intervalo" + L,
        .unidadeRetracao = "lblUnidade" + s + "Retracao" + L,
    };
}

// A rotator-cuff tendon of one side: its rows, which fill the side's Tendao, and its rules. Each
// state enables its own details and greys the others'; then the retraction and the calcification
// list (its rule is the form's own, registered after the side's table rules) follow.
GrupoDeControles tendao(const NomesDoTendao &t, TFormOmbros::Tendao &d, const QString &L)
{
    const QString longo = QLatin1String(t.longo);
    const QString s = QLatin1String(t.curto);
    const V normal = V::chamado(d.normal, "chbTendao" + longo + "Normal" + L);
    const V tendinopatia = V::chamado(d.tendinopatia, "chb" + longo + "Tendinopatia" + L);
    const V calcificacoes = V::chamado(d.calcificacoes, "cbTendinopatia" + s + "Calcificacoes" + L);
    const V medindo = V::chamado(d.citarMedida, "chb" + s + "CitarMedidaCalcificacao" + L);
    const V medidaDaCalcificacao = V::chamado(d.medidaCalcificacao, "nud" + s + "MedidaCalcificacao" + L);
    const QString unidadeDaCalcificacao = "lblUnidade" + s + "Calcificacao" + L;
    const V tipo = V::chamado(d.tipo, "cb" + longo + "RoturaParcial" + L + "Tipo");
    const Rotura r = rotura(d, "chb" + longo + "RoturaParcial" + L, "chb" + longo + "RoturaCompleta" + L, s, L);
    const V pequenas = V::chamado(d.pequenasCalcificacoes, "chb" + QLatin1String(t.pequenas) + "PeqCalcif" + L);

    GrupoDeControles g;
    // clang-format off
    g.linhas = {
        radio(normal, "aspecto normal").marcada(),
        linha(), radio(tendinopatia, "tendinopatia sem rotura"),
        lista(calcificacoes, "não citar calcificações|" + kCalcificacaoIntrasubstancial, 190).desabilitada(),
        linha(24), caixa(medindo, "medindo").desabilitada(), medida(medidaDaCalcificacao), unidade(unidadeDaCalcificacao),
        sequencia(r.linhasDaParcial()),
        linha(24), lista(tipo, "não citar tipo|intrasubstancial|superficial|profunda", 130).desabilitada(),
        sequencia(r.linhasDaCompleta(true)),
        linha(), caixa(pequenas, "pequenas calcificações junto à inserção"),
    };
    // clang-format on

    const QStringList dims = r.dimensoes() + QStringList{tipo.nome};
    const QStringList gap = r.gap();
    const QStringList depois = {r.retracao.nome + "Click", calcificacoes.nome + "Change"};
    const auto estado = [&](const V &radio, const QStringList &habilita, const QStringList &desabilita) {
        // clang-format off
        g.regras.append({.nome = radio.nome + "Click", .gatilho = radio.nome,
                         .seVerdadeira = {.habilita = habilita, .desabilita = desabilita}, .executa = depois});
        // clang-format on
    };
    estado(normal, {}, QStringList{calcificacoes.nome} + dims + gap);
    estado(tendinopatia, {calcificacoes.nome}, dims + gap);
    estado(r.parcial, dims, QStringList{calcificacoes.nome} + gap);
    estado(r.completa, gap, dims + QStringList{calcificacoes.nome});
    g.regras += r.regrasDaRetracao();
    // clang-format off
    g.regras.append({.nome = medindo.nome + "Click", .gatilho = medindo.nome, .condicao = Condicao::MarcadaEHabilitada,
                     .habilita = {medidaDaCalcificacao.nome, unidadeDaCalcificacao}});
    // clang-format on
    return g;
}

// The long head of the biceps of one side: its rows, which fill the side's Biceps, and its rules.
GrupoDeControles biceps(TFormOmbros::Biceps &b, const QString &L)
{
    const V normal = V::chamado(b.normal, "chbTendaoCabecaBicepsNormal" + L);
    const V tendinopatia = V::chamado(b.tendinopatia, "chbCabecaBicepsTendinopatia" + L);
    const V espessamento = V::chamado(b.espessamentoSinovial, "chbCabecaBicepsEspessamentoSinovial" + L);
    const Rotura r = rotura(b, "chbCabecaBicepsRoturaParcial" + L, "chbCabecaBicepsRoturaCompleta" + L, QStringLiteral("Bic"), L);
    const V longitudinal = V::chamado(b.longitudinal, "chbCabecaBicepsRoturaLongitudinal" + L);
    const V luxacao = V::chamado(b.luxacao, "chbCabecaBicepsLuxacao" + L);
    const V luxacaoTipo = V::chamado(b.luxacaoTipo, "cbCabecaBicepsLuxacao" + L + "Tipo");
    const V liquido = V::chamado(b.liquido, "chbCabecaBicepsLiquido" + L);

    GrupoDeControles g;
    // clang-format off
    g.linhas = {
        radio(normal, "aspecto normal").marcada(),
        linha(), radio(tendinopatia, "tendinopatia sem rotura"),
        caixa(espessamento, "espessamento sinovial").desabilitada(),
        sequencia(r.linhasDaParcial()),
        sequencia(r.linhasDaCompleta(false)),
        linha(), radio(longitudinal, "rotura longitudinal"),
        linha(), radio(luxacao, "luxação"), lista(luxacaoTipo, "medial|lateral", 90).desabilitada(),
        linha(), caixa(liquido, "líquido peritendíneo"),
    };
    // clang-format on

    const QStringList dims = r.dimensoes();
    const QStringList gap = r.gap();
    const auto estado = [&](const V &radio, const QStringList &habilita, const QStringList &desabilita, const QStringList &desmarca = {}) {
        // clang-format off
        g.regras.append({.nome = radio.nome + "Click", .gatilho = radio.nome,
                         .seVerdadeira = {.desmarca = desmarca, .habilita = habilita, .desabilita = desabilita},
                         .executa = {r.retracao.nome + "Click"}});
        // clang-format on
    };
    estado(normal, {}, dims + gap + QStringList{luxacaoTipo.nome, espessamento.nome}, {espessamento.nome});
    estado(tendinopatia, {espessamento.nome}, dims + gap + QStringList{luxacaoTipo.nome});
    estado(r.parcial, dims, gap + QStringList{luxacaoTipo.nome, espessamento.nome});
    estado(r.completa, gap, dims + QStringList{luxacaoTipo.nome, espessamento.nome});
    estado(longitudinal, {}, dims + gap + QStringList{luxacaoTipo.nome, espessamento.nome});
    estado(luxacao, {luxacaoTipo.nome}, dims + gap + QStringList{espessamento.nome});
    g.regras += r.regrasDaRetracao();
    return g;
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
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo})
        adicionarRegras(lado);
    FormCreate();
}

// ---- Tables -----------------------------------------------------------------------------------------

void TFormOmbros::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    const QString L = letraDoLado(lado);
    const size_t i = lado == Lado::Direito ? 0 : 1;
    Ombro &o = m_ombros[i];
    QList<RegraDeInterlock> &regras = m_regras[i];
    using E = EstadoNoReset;
    const auto painelDoTendao = [&](size_t n) {
        const NomesDoTendao &t = kTendoes[n];
        const GrupoDeControles g = tendao(t, o.tendoes[n], L);
        painelDeLinhas(grupo, QLatin1String(t.painel) + L, QString::fromUtf8(t.titulo), E::Expandido, g.linhas);
        regras += g.regras;
    };

    painelDoTendao(0);
    painelDeLinhas(grupo, QStringLiteral("gb2") + L, QStringLiteral("ventre do Supraespinhal"), E::Recolhido,
                   {radio(V::chamado(o.ventreSupraNormal, "chbVentreSupraEspinhalNormal" + L), "normal").marcada(), espaco(12),
                    radio(V::chamado(o.ventreSupraAdiposo, "chbVentreSupraEspinhalAdiposo" + L), "substituição adiposa")});
    painelDoTendao(1);
    painelDeLinhas(grupo, QStringLiteral("gb4") + L, QStringLiteral("ventre do Infraespinhal"), E::Recolhido,
                   {radio(V::chamado(o.ventreInfraNormal, "chbVentreInfraEspinhalNormal" + L), "normal").marcada(), espaco(12),
                    radio(V::chamado(o.ventreInfraAdiposo, "chbVentreInfraEspinhalAdiposo" + L), "substituição adiposa")});
    painelDoTendao(2);
    const GrupoDeControles b = biceps(o.biceps, L);
    painelDeLinhas(grupo, QStringLiteral("gb6") + L, QStringLiteral("tendão da cabeça longa do Bíceps"), E::Expandido, b.linhas);
    regras += b.regras;

    // The bursa: its fluid's amount and the synovial thickening only with "líquido". The fluid's
    // caption has one blank more on the left side.
    const QString liquido = lado == Lado::Direito ? QStringLiteral("líquido      quantidade:") : QStringLiteral("líquido       quantidade:");
    const V semLiquido = V::chamado(o.bolsaSemLiquido, "chbBolsaSubacromialSemLiquido" + L);
    const V comLiquido = V::chamado(o.bolsaComLiquido, "chbBolsaSubacromialComLiquido" + L);
    const V quantidade = V::chamado(o.bolsaQuantidade, "cbBolsaSubacromialLiquidoQuantidade" + L);
    const V espessamento = V::chamado(o.bolsaEspessamento, "chbBolsaSubacromialComEspessamentoSinovial" + L);
    painelDeLinhas(grupo, QStringLiteral("gb7") + L, QStringLiteral("bolsa Subacromial-subdeltoídea"), E::Recolhido,
                   {radio(semLiquido, "sem líquido").marcada(), linha(), radio(comLiquido, liquido),
                    lista(quantidade, "não citar volume|pequena|moderada|acentuada", 130).desabilitada(), linha(24),
                    caixa(espessamento, "com espessamento da sinóvia").desabilitada()});
    const QStringList bolsa = {quantidade.nome, espessamento.nome};
    regras.append({.nome = comLiquido.nome + "Click", .gatilho = comLiquido.nome, .seVerdadeira = {.habilita = bolsa}});
    regras.append({.nome = semLiquido.nome + "Click", .gatilho = semLiquido.nome, .seVerdadeira = {.desabilita = bolsa}});

    // The acromioclavicular joint: the capsulosynovial thickening only with the osteophytes.
    const V normal = V::chamado(o.acromioclavicularNormal, "chbArtAcromioclavicularNormal" + L);
    const V osteofitose = V::chamado(o.acromioclavicularOsteofitose, "chbArtAcromioclavicularOsteofitose" + L);
    const V capsula = V::chamado(o.acromioclavicularEspessamento, osteofitose.nome + "ComEspessamentoCapsulosinovial");
    painelDeLinhas(grupo, QStringLiteral("gb8") + L, QStringLiteral("articulação Acromioclavicular"), E::Recolhido,
                   {radio(normal, "normal").marcada(), linha(), radio(osteofitose, "osteófitos marginais"),
                    caixa(capsula, "com espessamento capsulosinovial").desabilitada()});
    regras.append({.nome = osteofitose.nome + "Click", .gatilho = osteofitose.nome, .seVerdadeira = {.habilita = {capsula.nome}}});
    regras.append({.nome = normal.nome + "Click", .gatilho = normal.nome, .seVerdadeira = {.desabilita = {capsula.nome}}});
}

// ---- Interlocks --------------------------------------------------------------------------------------

void TFormOmbros::adicionarRegras(Lado lado)
{
    const size_t i = lado == Lado::Direito ? 0 : 1;
    interlocks().adicionar(m_regras[i]);

    // "medindo" of a calcification only while its list is enabled and names an intrasubstance
    // calcification; then the size follows "medindo".
    for (const Tendao &t : m_ombros[i].tendoes) {
        QComboBox *lista = t.calcificacoes;
        QCheckBox *medindo = t.citarMedida;
        const QString regraDoMedindo = medindo->objectName() + "Click";
        interlocks().registrar(lista->objectName() + "Change", lista->objectName(), [this, lista, medindo, regraDoMedindo] {
            medindo->setEnabled(habilitado(lista) && lista->currentText() == kCalcificacaoIntrasubstancial);
            interlocks().executar(regraDoMedindo);
        });
    }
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
