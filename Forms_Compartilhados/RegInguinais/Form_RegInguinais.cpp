#include "Form_RegInguinais.h"

#include "Form_RegInguinais_Laudo.h"

#include "ConfigRegInguinais.h"
#include "ConfigRegInguinais_Secao.h"
#include "Moldura/LadosDoFormulario.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>

using namespace Linhas;

namespace {

TFormularioDeExame::Descricao descricaoDasRegioesInguinais()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormRegInguinais");
    d.codigoDoExame = QStringLiteral("INGUI");
    d.grade = GradeDoFormulario::DuasColunas;
    // "Fecha todos os painéis" keeps the scroll position.
    d.fecharTodosRolaParaOTopo = false;
    return d;
}

// The unit labels of one side: sac, neck, single node, several nodes.
struct RotulosDeUnidade {
    const char *saco, *colo, *unica, *varias;
};
RotulosDeUnidade rotulosDeUnidade(Lado lado)
{
    return lado == Lado::Direito ? RotulosDeUnidade{"Label599", "Label602", "Label611", "Label612"}
                                 : RotulosDeUnidade{"Label604", "Label607", "Label615", "Label617"};
}

} // namespace

const QStringList &TFormRegInguinais::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USRegioes_Inguinais().split(QLatin1Char('*'));
    return p;
}

TFormRegInguinais::TFormRegInguinais(QWidget *parent)
    : TFormularioDeExame(descricaoDasRegioesInguinais(), parent)
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbDireito");
    l.radioEsquerdo = QStringLiteral("rbEsquerdo");
    l.radioBilateral = QStringLiteral("rbBilateral");
    l.grupoDireito = QStringLiteral("cpgDir");
    l.grupoEsquerdo = QStringLiteral("cpgEsq");
    l.grupoDoTituloDireito = QStringLiteral("cpgTituloDir");
    l.grupoDoTituloEsquerdo = QStringLiteral("cpgTituloEsq");
    l.tituloDireito = QStringLiteral("REG. INGUINAL DIREITA:");
    l.tituloEsquerdo = QStringLiteral("REG. INGUINAL ESQUERDA:");
    l.trocaDeLadoReinicia = true;
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_lados = new TLadosDoFormulario(*this, l);
    adicionarRegras(Lado::Direito);
    adicionarRegras(Lado::Esquerdo);
    prepararLaudo();
    FormCreate();
}

void TFormRegInguinais::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    const QString L = letraDoLado(lado);
    const auto n = [&L](const char *nome) { return QLatin1String(nome) + L; };
    const RotulosDeUnidade u = rotulosDeUnidade(lado);
    const auto painel = [&](const char *nome, const QString &titulo, const TabelaDeControles &linhas) {
        TCategoryPanel *p = grupo.adicionarPainel(n(nome), titulo, 100);
        TConstrutorDeSecao construtor(*this, p->corpo());
        construtor.construir(linhas);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        registrarPainelExpansivel(p, EstadoNoReset::Expandido);
    };
    // A measure field: its base name, the side's letter, then its number ("nudSacoHerniarioD1").
    const auto medida = [&](const char *nome, const char *numero = "") {
        return comprimento(n(nome) + QLatin1String(numero), 1.0).limites(0.0, 100.0).desabilitada();
    };
    painel("CategoryPanelHernia", QStringLiteral("Hérnia"),
           {radio(n("rbHerniaAusente"), "ausente").marcada(),
            linha(), radio(n("rbHerniaInguinalNaoEspecificada"), "presente, inguinal, de tipo não especificado"),
            linha(), radio(n("rbHerniaInguinalIndireta"), "presente, inguinal indireta"),
            linha(), radio(n("rbHerniaInguinalDireta"), "presente, inguinal direta"),
            linha(), radio(n("rbHerniaSpiegel"), "presente, de Spiegel"),
            linha(20), Linhas::grupo(n("gbConteudoHernia"), "Conteúdo da hérnia ").justaAoConteudo(),
                radio(n("rbHerniaConteudoAdiposo"), "tecido adiposo").marcada().desabilitada(),
                radio(n("rbHerniaConteudoAlcas"), "alças intestinais").desabilitada(),
            fim(),
            linha(20), caixa(n("chbCitarMedidasHernia"), "citar medidas:").marcada().desabilitada(),
            linha(40), rotulo("saco herniário mede", n("lblSacoHerniario")).desabilitada(), medida("nudSacoHerniario", "1"),
            rotulo("x", n("lblSacoHerniarioX")).desabilitada(), medida("nudSacoHerniario", "2"), unidade(QLatin1String(u.saco)).desabilitada(),
            linha(40), rotulo("colo mede", n("lblColoDaHernia")).desabilitada(), medida("nudColoDaHernia"),
            unidade(QLatin1String(u.colo)).desabilitada()});
    painel("CategoryPanelLinfonodomegalia", QStringLiteral("Linfonodomegalia"),
           {radio(n("rbRegInguinalLinfonodomegaliasNaoCitar"), "não citar").marcada(),
            linha(), radio(n("rbRegInguinalLinfonodomegaliasAusencia"), "ausente"),
            linha(), radio(n("rbRegInguinalLinfonodomegaliasUnica"), "presente, única, medindo"),
            medida("nudLinfonodomegaliaInguinalUnica", "1"), rotulo("x", n("lblUnicaX1")).desabilitada(),
            medida("nudLinfonodomegaliaInguinalUnica", "2"), rotulo("x", n("lblUnicaX2")).desabilitada(),
            medida("nudLinfonodomegaliaInguinalUnica", "3"), unidade(QLatin1String(u.unica)).desabilitada(),
            linha(), radio(n("rbRegInguinalLinfonodomegaliasVarias"), "presente, várias, medindo até "),
            medida("nudLinfonodomegaliaInguinalVarias", "1"), rotulo("x", n("lblVariasX")).desabilitada(),
            medida("nudLinfonodomegaliaInguinalVarias", "2"), unidade(QLatin1String(u.varias)).desabilitada(),
            linha(20), lista(n("cbRegInguinalLinfonodomegaliaEcogenicidade"), "hipoecogênico|hiperecogênico", 130).desabilitada(),
            lista(n("cbRegInguinalLinfonodomegaliaContorno"), "contornos regulares|contornos lobulados|contornos irregulares", 170).desabilitada()});
}

void TFormRegInguinais::adicionarRegras(Lado lado)
{
    const QString L = letraDoLado(lado);
    const auto n = [&L](const char *nome) { return QLatin1String(nome) + L; };
    const RotulosDeUnidade u = rotulosDeUnidade(lado);
    const QStringList medidas = {n("lblSacoHerniario"), n("nudSacoHerniario") + QLatin1Char('1'), n("lblSacoHerniarioX"),
                                 n("nudSacoHerniario") + QLatin1Char('2'), QLatin1String(u.saco), n("lblColoDaHernia"), n("nudColoDaHernia"),
                                 QLatin1String(u.colo)};
    const QStringList conteudo = {n("rbHerniaConteudoAdiposo"), n("rbHerniaConteudoAlcas"), n("chbCitarMedidasHernia")};
    const QStringList unica = {n("nudLinfonodomegaliaInguinalUnica") + QLatin1Char('1'), n("lblUnicaX1"),
                               n("nudLinfonodomegaliaInguinalUnica") + QLatin1Char('2'), n("lblUnicaX2"),
                               n("nudLinfonodomegaliaInguinalUnica") + QLatin1Char('3'), QLatin1String(u.unica)};
    const QStringList varias = {n("nudLinfonodomegaliaInguinalVarias") + QLatin1Char('1'), n("lblVariasX"),
                                n("nudLinfonodomegaliaInguinalVarias") + QLatin1Char('2'), QLatin1String(u.varias)};
    const QStringList listas = {n("cbRegInguinalLinfonodomegaliaEcogenicidade"), n("cbRegInguinalLinfonodomegaliaContorno")};
    auto *citarMedidas = controle<QCheckBox>(n("chbCitarMedidasHernia"));

    // The box's rule comes first, so that running every rule (creation, reset) ends with "ausente"
    // disabling the measures again.
    QList<RegraDeInterlock> regras = {
        {.nome = n("chbCitarMedidasHernia") + QStringLiteral("Click"), .gatilho = n("chbCitarMedidasHernia"), .habilita = medidas},
        {.nome = n("rbHerniaAusente") + QStringLiteral("Click"), .gatilho = n("rbHerniaAusente"),
         .seVerdadeira = {.desabilita = conteudo + medidas}},
    };
    for (const char *tipo : {"rbHerniaInguinalNaoEspecificada", "rbHerniaInguinalIndireta", "rbHerniaInguinalDireta", "rbHerniaSpiegel"})
        regras.append({.nome = n(tipo) + QStringLiteral("Click"), .gatilho = n(tipo), .seVerdadeira = {.habilita = conteudo},
                       // The measures follow "citar medidas:" only when it is ticked; unticked, they stay as they are.
                       .codigo = [this, citarMedidas, medidas](bool escolhida) {
                           if (escolhida && citarMedidas->isChecked())
                               for (const QString &m : medidas)
                                   controle<QWidget>(m)->setEnabled(true);
                       }});
    regras.append({
        {.nome = n("rbRegInguinalLinfonodomegaliasNaoCitar") + QStringLiteral("Click"), .gatilho = n("rbRegInguinalLinfonodomegaliasNaoCitar"),
         .seVerdadeira = {.desabilita = unica + varias + listas}},
        {.nome = n("rbRegInguinalLinfonodomegaliasAusencia") + QStringLiteral("Click"), .gatilho = n("rbRegInguinalLinfonodomegaliasAusencia"),
         .seVerdadeira = {.desabilita = unica + varias + listas}},
        {.nome = n("rbRegInguinalLinfonodomegaliasUnica") + QStringLiteral("Click"), .gatilho = n("rbRegInguinalLinfonodomegaliasUnica"),
         .seVerdadeira = {.habilita = unica + listas, .desabilita = varias}},
        {.nome = n("rbRegInguinalLinfonodomegaliasVarias") + QStringLiteral("Click"), .gatilho = n("rbRegInguinalLinfonodomegaliasVarias"),
         .seVerdadeira = {.habilita = varias + listas, .desabilita = unica}},
    });
    interlocks().adicionar(regras);
}

void TFormRegInguinais::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesRegioes_Inguinais();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormRegInguinais::lblConfiguracoesClick()
{
    ConfigRegInguinaisClick();
}

void TFormRegInguinais::ConfigRegInguinaisClick()
{
    Abre_Janela_de_Configuracoes(FormConfigRegInguinais);
}
