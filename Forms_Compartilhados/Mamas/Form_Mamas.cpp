#include "Form_Mamas.h"

#include "ConfigMamas.h"
#include "ConfigMamas_Secao.h"
#include "Form_Mamas_Laudo.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/TabelaDeControles.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>

using namespace Linhas;

namespace {

const QString kLadosDoImplante = QStringLiteral("à direita|à esquerda|bilateralmente");
const QString kLados = QStringLiteral("direita|esquerda");
const QString kEfeitosAcusticos = QStringLiteral("atenuação|reforço");
const QString kLocalDoResetEmQuadrantes = QStringLiteral("no quadrante súpero-lateral da mama ");
constexpr int kLarguraDoLocal = 190;

// A size or distance: one decimal, up to 100 in the form's unit.
LinhaDeControle medida(const QString &nome, double padraoCm)
{
    return comprimento(nome, padraoCm, 48).limites(0.0, 100.0).desabilitada();
}

TabelaDeControles operator+(TabelaDeControles a, const TabelaDeControles &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QStringList nomes(const QString &modelo, int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l.append(modelo.arg(i));
    return l;
}

// The detail controls of nodule N that its box enables.
QStringList detalhesDoNodulo(int n)
{
    return QStringList{"nudMamasNod%1a", "nudMamasNod%1b", "nudMamasNod%1c", "cbMamasNod%1Local", "cbMamasNod%1Ecogenicidade",
                       "cbMamasNod%1Contornos", "chbMamasNod%1Orientacao", "cbMamasNod%1Orientacao", "cbMamasNod%1EfeitoAcustico",
                       "cmbMamasNod%1EfeitoAcustico", "cbMamasNod%1Lado", "chbMamasNod%1PossivelIlhota",
                       "chbMamasNod%1PossivelCistoDeConteudoEspesso", "lblMedeNod%1", "lblNod%1X1", "lblNod%1X2", "lblUnidadeNod%1",
                       "chbDescreverDistMamiloEPeleNod%1"}
        .replaceInStrings(QStringLiteral("%1"), QString::number(n));
}

const QStringList kDetalhesDosMultiplosNodulos = {
    "lblMedindoAte", "lblUnidadeMultiplosNodsDireita", "lblUnidadeMultiplosNodsEsquerda", "nudMamasMultiplosNods1", "nudMamasMultiplosNods2",
    "cbMamasMultiplosNodsEcogenicidade", "cbMamasMultiplosNodsContornos", "chbMamasMultiplosNodsOrientacao", "cbMamasMultiplosNodsOrientacao",
    "cbMamasMultiplosNodsEfeitoAcustico", "cmbMamasMultiplosNodsEfeitoAcustico"};

TFormularioDeExame::Descricao descricaoDasMamas()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormMamas");
    d.codigoDoExame = QStringLiteral("MAMAS");
    d.grade = GradeDoFormulario::DuasColunas;
    // "não houve modificações significativas" opens the description as "observou-se" does.
    d.inalteradoHabilitaDescricao = true;
    d.sufixoDosTratadoresDaComparacao = QStringLiteral("3");
    d.sufixoDosNomesDaComparacao = QStringLiteral("3");
    return d;
}

} // namespace

// ---- Tables ------------------------------------------------------------------------------------------

const QStringList &TFormMamas::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USMamas().split(QLatin1Char('*'));
    return p;
}

const QStringList &TFormMamas::Locais_em_Horas()
{
    static const QStringList l = [] {
        QStringList r = {QStringLiteral("à 1 hora da mama")};
        for (int h = 2; h <= 12; ++h)
            r.append(QStringLiteral("às %1 horas da mama").arg(h));
        r.append(QStringLiteral("na região retroareolar da mama"));
        return r;
    }();
    return l;
}

const QStringList &TFormMamas::Locais_em_Quadrantes()
{
    static const QStringList l = {
        QStringLiteral("no quadrante súpero-lateral da mama"),  QStringLiteral("no quadrante súpero-medial da mama"),
        QStringLiteral("no quadrante ínfero-lateral da mama"),  QStringLiteral("no quadrante ínfero-medial da mama"),
        QStringLiteral("na região retroareolar da mama"),        QStringLiteral("na junção dos quadrantes laterais da mama"),
        QStringLiteral("na junção dos quadrantes mediais da mama"), QStringLiteral("na junção dos quadrantes superiores da mama"),
        QStringLiteral("na junção dos quadrantes inferiores da mama")};
    return l;
}

QStringList TFormMamas::Itens_de_Nodulo(ListaDeNodulo lista, bool birads, bool multiplos)
{
    switch (lista) {
    case ListaDeNodulo::Contornos:
        if (!birads)
            return {QStringLiteral("de contornos regulares"), QStringLiteral("de contornos irregulares")};
        if (multiplos)
            return {QStringLiteral("ovais, circunscritos"),       QStringLiteral("ovais, indistintos"),      QStringLiteral("ovais, microlobulados"),
                    QStringLiteral("redondos, circunscritos"),    QStringLiteral("redondos, microlobulados"), QStringLiteral("irregulares, angulados"),
                    QStringLiteral("irregulares, espiculados"),   QStringLiteral("irregulares, microlobulados"),
                    QStringLiteral("irregulares, indistintos")};
        return {QStringLiteral("oval, circunscrito"),     QStringLiteral("oval, indistinto"),      QStringLiteral("oval, microlobulado"),
                QStringLiteral("redondo, circunscrito"),  QStringLiteral("redondo, microlobulado"), QStringLiteral("irregular, angulado"),
                QStringLiteral("irregular, espiculado"),  QStringLiteral("irregular, microlobulado"), QStringLiteral("irregular, indistinto")};
    case ListaDeNodulo::Orientacao:
        return {QStringLiteral("paralela à pele"), birads ? QStringLiteral("não-paralela à pele") : QStringLiteral("perpendicular à pele")};
    case ListaDeNodulo::Ecogenicidade:
        if (birads && multiplos)
            return {QStringLiteral("hipoecogênicos"), QStringLiteral("isoecogênicos"), QStringLiteral("hiperecogênicos"),
                    QStringLiteral("heterogêneos"),   QStringLiteral("anecogênicos"),  QStringLiteral("complexo cístico-sólido")};
        if (birads)
            return {QStringLiteral("hipoecogênico"), QStringLiteral("isoecogênico"), QStringLiteral("hiperecogênico"),
                    QStringLiteral("heterogêneo"),   QStringLiteral("anecogênico"),  QStringLiteral("complexo cístico-sólido")};
        if (multiplos)
            return {QStringLiteral("hipoecogênicos"), QStringLiteral("hiperecogênicos"), QStringLiteral("isoecogênicos ao tecido adiposo"),
                    QStringLiteral("hipoecogênicos com área hiperecogênica central")};
        return {QStringLiteral("hipoecogênico"), QStringLiteral("hiperecogênico"), QStringLiteral("isoecogênico ao tecido adiposo"),
                QStringLiteral("hipoecogênico com área hiperecogênica central")};
    }
    return {};
}

// ---- Construction ------------------------------------------------------------------------------------

TFormMamas::TFormMamas(QWidget *parent)
    : TFormularioDeExame(descricaoDasMamas(), parent)
{
    construirColunaEsquerda();
    construirColunaDireita();
    construirComparacao();
    adicionarRegras();
    adicionarRegrasDeNodulosECistos();
    prepararLaudo();
    FormCreate();
}

namespace {

// A column's panel group, its panels built from tables, each as tall as its rows.
struct ColunaDePaineis {
    TFormularioDeExame &form;
    TCategoryPanelGroup *grupo;

    void painel(const QString &nome, const QString &legenda, const TabelaDeControles &tabela)
    {
        TCategoryPanel *p = grupo->adicionarPainel(nome, legenda, 100);
        TConstrutorDeSecao construtor(form, p->corpo());
        construtor.construir(tabela);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        form.registrarPainelExpansivel(p, TFormularioDeExame::EstadoNoReset::Expandido);
    }
};

} // namespace

void TFormMamas::construirColunaEsquerda()
{
    // The frame's left half is the column of the right side's sections.
    QWidget *coluna = this->coluna(Lado::Direito);
    auto *grupoE = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupE"), coluna);
    coluna->layout()->addWidget(grupoE);
    registrarSecao(grupoE);
    ColunaDePaineis c{*this, grupoE};

    c.painel(QStringLiteral("cpMotivoDoExame"), QStringLiteral("Motivo do exame"),
             {caixa("chbMamasDescreverMotivoDoExame", "Descrever Motivo do Exame"),
              linha(20), caixa("chbMamasRotina", "rotina").marcada().desabilitada(),
              caixa("chbMamasHistFamiliarPositiva", "história familiar positiva").desabilitada(),
              caixa("chbMamasControleDeNodulo", "controle de nódulo").desabilitada(),
              linha(20), caixa("chbMamasMastalgia", "mastalgia").desabilitada(),
              caixa("chbMamasControleDeCisto", "controle de cisto").desabilitada(),
              caixa("chbMamasComplementoDeMamografia", "complementação de mamografia").desabilitada(),
              linha(20), caixa("chbHistoriaPreviaDeCADeMama", "história pregressa de neoplasia de mama").desabilitada()});

    c.painel(QStringLiteral("cpExameNormal"), QStringLiteral("Exame normal, BI-RADS®, Padrão de substituição"),
             {caixa("chbMamasNormais", "Mamas normais").normal(),
              linha(), Linhas::grupo("gbPadraoDeSubstituicao", "Padrão de substituição"),
              radio("rbMamasPredominioFibroglandular", "predomínio de tecido fibroglandular"),
              linha(), radio("rbMamasPredominioAdiposo", "substituição gordurosa"),
              linha(), radio("rbMamasSemPredominio", "distribuição habitual com ecotextura homogênea").marcada(), fim(),
              Linhas::grupo("gbBIRADS", "BI-RADS®").justaAoConteudo(), listaFixa("cbUSMamasBIRADS", "não citar|1|2|3|4|5|6|0", 80), fim()});

    c.painel(QStringLiteral("cpImplantes"), QStringLiteral("Implantes"),
             {caixa("chbMamasImplantesNormais", "implantes sem anormalidades"),
              linha(), caixa("chbMamasImplantesRoturaIntracapsular", "rotura intracapsular "),
              listaSemTeclado("cbMamasProteseRoturaIntracapsularLado", kLadosDoImplante, 110).desabilitada(),
              linha(), caixa("chbMamasImplantesRoturaExtracapsular", "rotura extracapsular"),
              listaSemTeclado("cbMamasProteseRoturaExtracapsularLado", kLadosDoImplante, 110).desabilitada(),
              linha(), caixa("chbMamasImplantesDobras", "dobras do elastômero"),
              listaSemTeclado("cbMamasImplantesDobras", kLadosDoImplante, 110).desabilitada(),
              linha(), caixa("chbMamasImplantesConteudoHeterogeneo", "conteúdo heterogêneo"),
              listaSemTeclado("cbMamasImplantesConteudoHeterogeneo", kLadosDoImplante, 110).desabilitada(),
              linha(), caixa("chbCitarTipodeImplante", "citar tipo:").desabilitada(),
              listaSemTeclado("cbCitarTipoDeImplante", "retroglandular|retromuscular", 120).desabilitada()});

    c.painel(QStringLiteral("cpCirurgias"), QStringLiteral("Cirurgias"),
             {caixa("chbMamasMastectomia", "mastectomia"), listaSemTeclado("cbMamasMastectomiaLado", kLados, 90).desabilitada(),
              linha(), caixa("chbMamasQuadrantectomia", "quadrantectomia"),
              listaSemTeclado("cbMamasQuadrantectomiaLado", kLados + QStringLiteral("|bilateral"), 90).desabilitada()});

    const QStringList &locais = Locais_em_Horas();
    const QString itensDeLocal = locais.join(QLatin1Char('|'));
    c.painel(QStringLiteral("cpCistos"), QStringLiteral("Cistos"),
             {repetir(4, {Linhas::grupo("gbCisto%1", "Cisto %1"), caixa("chbMamasCisto%1", "cisto de conteúdo "),
                          lista("cbCistoMamas%1Ecogenicidade", "anecogênico|hipoecogênico", 130).desabilitada(), rotulo("medindo"),
                          medida("nudMamasCisto%1Medida", 0.4).naMensagem("Cisto %1"), rotulo("x", "lblCisto%1X"), medida("nudMamasCisto%1Medida2", 0.4).naMensagem("Cisto %1 (segunda medida)"),
                          unidade("lblUnidadeCisto%1"),
                          linha(20), rotulo("localizado"), lista("cbMamasCisto%1Local", itensDeLocal, kLarguraDoLocal).desabilitada().mantida(),
                          listaSemTeclado("cbMamasCisto%1Lado", kLados, 95).desabilitada(), fim(), linha()}),
              Linhas::grupo("gbMicrocistos", "Microcistos agrupados"), caixa("chbMamasAglomeradoCistos", "Agrupamento de microcistos"),
              medida("nudMamasAglomeradoCistos1", 0.4).naMensagem("Microcistos agrupados"), rotulo("x", "lblAglomeradoCistosX"), medida("nudMamasAglomeradoCistos2", 0.4).naMensagem("Microcistos agrupados (segunda medida)"),
              unidade("lblUnidadeAglomeradoCistos"),
              linha(20), lista("cbMamasAglomeradoCistosLocal", itensDeLocal, kLarguraDoLocal).desabilitada().mantida(),
              listaSemTeclado("cbMamasAglomeradoCistosLado", kLados, 95).desabilitada(), fim(),
              linha(), Linhas::grupo("gbMultiplosCistos", "Múltiplos cistos simples"), caixa("chbMamasMultiplosCistos", "cistos simples"),
              lista("cbMamasMultiplosCistosLado", "bilaterais|na mama direita|na mama esquerda", 130).desabilitada(), rotulo("de até"),
              medida("nudMamasCistosMedida", 1.0).naMensagem("Múltiplos cistos simples (o maior deles)"), unidade("lblUnidadeMultiplosCistos", ", o maior deles"),
              linha(20), rotulo("localizado"),
              lista("cbMamasMultiplosCistosLocalDoMaior", itensDeLocal, kLarguraDoLocal).desabilitada().mantida(),
              listaSemTeclado("cbMamasMultiplosCistosLadoDoMaior", kLados, 95).desabilitada(), fim()});

    c.painel(QStringLiteral("cpEctasias"), QStringLiteral("Ectasias ductais"),
             {radio("rbMamasEctasiasDuctaisAusentes", "ausentes").marcada(),
              linha(), radio("rbMamasEctasiasDuctaisAnecoicasBILAT", "presentes, de conteúdo anecogênico, bilaterais"),
              linha(), radio("rbMamasEctasiasDuctaisAnecoicasDIR", "presentes, de conteúdo anecogênico à DIREITA"),
              linha(), radio("rbMamasEctasiasDuctaisAnecoicasESQ", "presentes, de conteúdo anecogênico à ESQUERDA"),
              linha(), radio("rbMamasEctasiasDuctaisHipoecogenicasBILAT", "presentes, de conteúdo espesso, bilaterais"),
              linha(), radio("rbMamasEctasiasDuctaisHipoecogenicasDIR", "presentes, de conteúdo espesso à DIREITA"),
              linha(), radio("rbMamasEctasiasDuctaisHipoecogenicasESQ", "presentes, de conteúdo espesso, à ESQUERDA")});

    c.painel(QStringLiteral("cpGinecomastia"), QStringLiteral("Ginecomastia (MAMA MASCULINA)"),
             {radio("rbGinecomastiaNaoCitar", "não citar").marcada(), radio("rbGinecomastiaAusente", "ausente"),
              linha(), radio("rbGinecomastiaDireita", "presente, à DIREITA"), radio("rbGinecomastiaEsquerda", "presente, à ESQUERDA"),
              linha(), radio("rbGinecomastiaBilateral", "presente, BILATERAL"),
              linha(), radio("rbPseudoginecomastia", "pseudoginecomastia (tecido adiposo retroareolar)")});
    grupoE->ajustarAltura();
}

void TFormMamas::construirColunaDireita()
{
    QWidget *coluna = this->coluna(Lado::Esquerdo);
    auto *grupoD = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupD"), coluna);
    coluna->layout()->addWidget(grupoD);
    registrarSecao(grupoD);
    ColunaDePaineis c{*this, grupoD};

    const QString itensDeLocal = Locais_em_Horas().join(QLatin1Char('|'));
    const QString contornos = Itens_de_Nodulo(ListaDeNodulo::Contornos, true, false).join(QLatin1Char('|'));
    const QString orientacoes = Itens_de_Nodulo(ListaDeNodulo::Orientacao, true, false).join(QLatin1Char('|'));
    const QString ecos = Itens_de_Nodulo(ListaDeNodulo::Ecogenicidade, true, false).join(QLatin1Char('|'));
    c.painel(QStringLiteral("cpNodulos"), QStringLiteral("Nódulos"),
             TabelaDeControles{
                 repetir(6, {Linhas::grupo("gbNodulo%1", ""), caixa("chbMamasDescreverNodulo%1", "Descrever Nódulo Sólido %1"),
                             linha(20), rotulo("Mede:", "lblMedeNod%1").desabilitada(), medida("nudMamasNod%1a", 1.0).naMensagem("Nódulo Sólido %1 (primeira medida)"),
                             rotulo("x", "lblNod%1X1").desabilitada(), medida("nudMamasNod%1b", 1.0).naMensagem("Nódulo Sólido %1 (segunda medida)"), rotulo("x", "lblNod%1X2").desabilitada(),
                             medida("nudMamasNod%1c", 1.0).naMensagem("Nódulo Sólido %1 (terceira medida)"), unidade("lblUnidadeNod%1").desabilitada(),
                             linha(20), caixa("chbDescreverDistMamiloEPeleNod%1", "situado a").desabilitada(), medida("nudDistMamiloNod%1", 1.0).naMensagem("Nódulo Sólido %1 (distância do mamilo)"),
                             unidade("lblDistMamiloNod%1", " do mamilo e a").desabilitada(), medida("nudDistpeleNod%1", 1.0).naMensagem("Nódulo Sólido %1 (distância da pele)"),
                             unidade("lblDistPeleNod%1", " da pele").desabilitada(),
                             linha(20), lista("cbMamasNod%1Local", itensDeLocal, kLarguraDoLocal).desabilitada().mantida(),
                             listaSemTeclado("cbMamasNod%1Lado", kLados, 95).desabilitada(),
                             lista("cbMamasNod%1Ecogenicidade", ecos, 150).desabilitada().mantida(),
                             linha(20), lista("cbMamasNod%1Contornos", contornos, 160).desabilitada().mantida(),
                             caixa("chbMamasNod%1Orientacao", "orientação espacial").desabilitada(),
                             lista("cbMamasNod%1Orientacao", orientacoes, 140).desabilitada().mantida(),
                             linha(20), caixa("cbMamasNod%1EfeitoAcustico", "efeito acústico").desabilitada(),
                             lista("cmbMamasNod%1EfeitoAcustico", kEfeitosAcusticos, 100).desabilitada(),
                             linha(20), caixa("chbMamasNod%1PossivelIlhota", "possível pseudonódulo (ilhota adiposa?)").desabilitada(),
                             linha(20),
                             caixa("chbMamasNod%1PossivelCistoDeConteudoEspesso", "possível pseudonódulo (cisto de conteúdo espesso?)").desabilitada(),
                             fim(), linha()}),
                 Linhas::grupo("gbMultiplosNodulos", ""), caixa("chbMamasDescreverMultiplosNodulos", "Descrever Múltiplos Nódulo Sólidos"),
                 linha(20), rotulo("Medindo até ", "lblMedindoAte").desabilitada(), medida("nudMamasMultiplosNods1", 1.0).naMensagem("Múltiplos Nódulos Sólidos (à direita)"),
                 unidade("lblUnidadeMultiplosNodsDireita", " à direita").desabilitada(), medida("nudMamasMultiplosNods2", 1.0).naMensagem("Múltiplos Nódulos Sólidos (à esquerda)"),
                 unidade("lblUnidadeMultiplosNodsEsquerda", " à esquerda").desabilitada(),
                 linha(20),
                 lista("cbMamasMultiplosNodsEcogenicidade", Itens_de_Nodulo(ListaDeNodulo::Ecogenicidade, true, true).join(QLatin1Char('|')), 150)
                     .desabilitada().mantida(),
                 lista("cbMamasMultiplosNodsContornos", Itens_de_Nodulo(ListaDeNodulo::Contornos, true, true).join(QLatin1Char('|')), 170)
                     .desabilitada().mantida(),
                 linha(20), caixa("chbMamasMultiplosNodsOrientacao", "orientação espacial").desabilitada(),
                 lista("cbMamasMultiplosNodsOrientacao", orientacoes, 140).desabilitada().mantida(),
                 linha(20), caixa("cbMamasMultiplosNodsEfeitoAcustico", "efeito acústico").desabilitada(),
                 lista("cmbMamasMultiplosNodsEfeitoAcustico", kEfeitosAcusticos, 100).desabilitada(), fim()});

    c.painel(QStringLiteral("cpPlanosMusculares"), QStringLiteral("Planos musculares"),
             {caixa("chbMamasCitarPlanosMuscularesNormais", "Citar planos musculares normais")});
    c.painel(QStringLiteral("cpAxilas"), QStringLiteral("Axilas"),
             {caixa("chbMamasCitarAxilas", "Citar axilas"),
              linha(20), radio("rbMamasCitarAusenciaDeLinfonodomegalias", "frase de ausência de linfonodomegalias").marcada().desabilitada(),
              linha(20), radio("rbMamasCitarLinfonodosNormais", "frase de linfonodos normais").desabilitada()});
    c.painel(QStringLiteral("cpObservacoes"), QStringLiteral("Observações opcionais"),
             {caixa("chbMamasRessaltarLimitacoesDoMetodo", "ressaltar limitação do método quando efetuado isoladamente"),
              linha(), caixa("chbMamasMamografiaNaoDisponivelParaEstudoDirigido", "mamografia não disponível para exame dirigido"),
              linha(), caixa("chbMamasAusenciaDeAchadosNaAreaDaQueixa", "ausência de achados ultrassonográficos na área da queixa clínica"),
              linha(), caixa("chbMamasAusenciaDeAchadosSubjacentesACicatriz", "ausência de achados subjacentes à cicatriz na mama"),
              listaSemTeclado("cbMamasAusenciaDeAchadosSubjacentesACicatrizLado", kLados, 95).desabilitada()});
    grupoD->ajustarAltura();
}

void TFormMamas::construirComparacao()
{
    const QString citarData = QStringLiteral("citar data:");
    const QString citarDataAnterior = QStringLiteral("citar data do ex. anterior:");
    adicionarEscolhaDaComparacao(QStringLiteral("rbNoduloConcordaComMamografia"), QStringLiteral("o nódulo descrito é concordante com a mamografia"),
                                 QStringLiteral("chbCitarDataMamografiaNodulo"), citarData, QStringLiteral("dtpMamografiaNodulo"));
    adicionarEscolhaDaComparacao(QStringLiteral("rbNoduloEstavel"), QStringLiteral("o nódulo descrito encontra-se estável"),
                                 QStringLiteral("chbNoduloEstavelCitarData"), citarDataAnterior, QStringLiteral("dtpNoduloEstavelData"));
    adicionarEscolhaDaComparacao(QStringLiteral("rbCistoConcordaComMamografia"), QStringLiteral("o cisto descrito é concordante com a mamografia"),
                                 QStringLiteral("chbCitarDataMamografiaCisto"), citarData, QStringLiteral("dtpMamografiaCisto"));
    adicionarEscolhaDaComparacao(QStringLiteral("rbCistoEstavel"), QStringLiteral("o cisto descrito encontra-se estável"),
                                 QStringLiteral("chbCistoEstavelCitarData"), citarDataAnterior, QStringLiteral("dtpCistoEstavelData"));
}

// ---- Interlocks --------------------------------------------------------------------------------------

void TFormMamas::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    const QStringList desmarcaNormais = {QStringLiteral("chbMamasNormais")};
    QList<RegraDeInterlock> regras = {
        {.nome = "chbMamasNormaisClick", .gatilho = "chbMamasNormais",
         .seVerdadeira = {.desmarca = {"chbMamasMastectomia", "chbMamasQuadrantectomia", "chbMamasMultiplosCistos", "chbMamasAglomeradoCistos",
                                       "chbMamasCisto1", "chbMamasCisto2", "chbMamasCisto3", "chbMamasCisto4", "chbMamasDescreverNodulo1",
                                       "chbMamasDescreverNodulo2", "chbMamasDescreverNodulo3", "chbMamasDescreverNodulo4",
                                       "chbMamasDescreverNodulo5", "chbMamasDescreverNodulo6", "chbMamasDescreverMultiplosNodulos",
                                       "chbMamasImplantesNormais", "chbMamasImplantesDobras", "chbMamasImplantesRoturaIntracapsular",
                                       "chbMamasImplantesRoturaExtracapsular", "chbMamasImplantesConteudoHeterogeneo"},
                          .marca = {"rbGinecomastiaNaoCitar", "rbMamasEctasiasDuctaisAusentes"}}},
        // Surgery: a mastectomy and a quadrantectomy only on different sides.
        {.nome = "chbMamasMastectomiaClick", .gatilho = "chbMamasMastectomia", .habilita = {"cbMamasMastectomiaLado"},
         .seVerdadeira = {.desmarca = desmarcaNormais},
         .codigo = [this](bool marcada) { if (marcada) desmarcarCirurgiaDoMesmoLado("chbMamasQuadrantectomia"); }},
        {.nome = "chbMamasQuadrantectomiaClick", .gatilho = "chbMamasQuadrantectomia", .habilita = {"cbMamasQuadrantectomiaLado"},
         .seVerdadeira = {.desmarca = desmarcaNormais},
         .codigo = [this](bool marcada) { if (marcada) desmarcarCirurgiaDoMesmoLado("chbMamasMastectomia"); }},
        // Implants.
        {.nome = "chbMamasImplantesNormaisClick", .gatilho = "chbMamasImplantesNormais",
         .seVerdadeira = {.desmarca = {"chbMamasImplantesRoturaIntracapsular", "chbMamasImplantesRoturaExtracapsular", "chbMamasImplantesDobras",
                                       "chbMamasImplantesConteudoHeterogeneo"}},
         .executa = {"Ativa_ou_Desativa_Checkbox_Tipo_de_Implante"}},
        {.nome = "chbCitarTipodeImplanteClick", .gatilho = "chbCitarTipodeImplante", .condicao = C::MarcadaEHabilitada,
         .habilita = {"cbCitarTipoDeImplante"}},
        // Reason, axillae, scar.
        {.nome = "chbMamasDescreverMotivoDoExameClick", .gatilho = "chbMamasDescreverMotivoDoExame",
         .habilita = {"chbMamasRotina", "chbMamasHistFamiliarPositiva", "chbMamasControleDeNodulo", "chbMamasMastalgia", "chbMamasControleDeCisto",
                      "chbMamasComplementoDeMamografia", "chbHistoriaPreviaDeCADeMama"}},
        {.nome = "chbMamasCitarAxilasClick", .gatilho = "chbMamasCitarAxilas",
         .habilita = {"rbMamasCitarAusenciaDeLinfonodomegalias", "rbMamasCitarLinfonodosNormais"}},
        {.nome = "chbMamasAusenciaDeAchadosSubjacentesACicatrizClick", .gatilho = "chbMamasAusenciaDeAchadosSubjacentesACicatriz",
         .habilita = {"cbMamasAusenciaDeAchadosSubjacentesACicatrizLado"}},
    };
    interlocks().registrar(QStringLiteral("Ativa_ou_Desativa_Checkbox_Tipo_de_Implante"), QString(),
                           [this] { Ativa_ou_Desativa_Checkbox_Tipo_de_Implante(); });
    // The four implant problems: each enables its side.
    const std::vector<QStringList> problemas = {{"RoturaIntracapsular", "cbMamasProteseRoturaIntracapsularLado"},
                                                {"RoturaExtracapsular", "cbMamasProteseRoturaExtracapsularLado"},
                                                {"Dobras", "cbMamasImplantesDobras"},
                                                {"ConteudoHeterogeneo", "cbMamasImplantesConteudoHeterogeneo"}};
    regras += TInterlocks::repetir(problemas, {{.nome = "chbMamasImplantes%1Click", .gatilho = "chbMamasImplantes%1", .habilita = {"%2"},
                                                .seVerdadeira = {.desmarca = {"chbMamasImplantesNormais", "chbMamasNormais"}},
                                                .executa = {"Ativa_ou_Desativa_Checkbox_Tipo_de_Implante"}}});
    // Ectasias and gynecomastia: any finding clears the normal exam.
    std::vector<QStringList> achados;
    for (const char *r : {"rbMamasEctasiasDuctaisAnecoicasBILAT", "rbMamasEctasiasDuctaisAnecoicasDIR", "rbMamasEctasiasDuctaisAnecoicasESQ",
                          "rbMamasEctasiasDuctaisHipoecogenicasBILAT", "rbMamasEctasiasDuctaisHipoecogenicasDIR",
                          "rbMamasEctasiasDuctaisHipoecogenicasESQ", "rbGinecomastiaDireita", "rbGinecomastiaEsquerda", "rbGinecomastiaBilateral",
                          "rbPseudoginecomastia"})
        achados.push_back({QLatin1String(r)});
    regras += TInterlocks::repetir(achados, {{.nome = "%1Click", .gatilho = "%1", .seVerdadeira = {.desmarca = desmarcaNormais}}});
    interlocks().adicionar(regras);

    interlocks().registrar(QStringLiteral("cbMamasMastectomiaLadoChange"), QStringLiteral("cbMamasMastectomiaLado"),
                           [this] { desmarcarCirurgiaDoMesmoLado("chbMamasQuadrantectomia"); });
    interlocks().registrar(QStringLiteral("cbMamasQuadrantectomiaLadoChange"), QStringLiteral("cbMamasQuadrantectomiaLado"),
                           [this] { desmarcarCirurgiaDoMesmoLado("chbMamasMastectomia"); });
}

void TFormMamas::adicionarRegrasDeNodulosECistos()
{
    using C = RegraDeInterlock::Condicao;
    const QString comparacao = QStringLiteral("Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames");
    interlocks().registrar(comparacao, QString(), [this] { Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames(); });

    QList<RegraDeInterlock> regras;
    for (int n = 1; n <= 6; ++n) {
        const QString k = QString::number(n);
        regras.append({.nome = "chbMamasDescreverNodulo" + k + "Click", .gatilho = "chbMamasDescreverNodulo" + k,
                       .habilita = detalhesDoNodulo(n),
                       .seVerdadeira = {.desmarca = {"chbMamasNormais", "chbMamasDescreverMultiplosNodulos"}},
                       .executa = {"chbDescreverDistMamiloEPeleNod" + k + "Click", comparacao}});
    }
    regras += TInterlocks::repetir(6, {{.nome = "chbDescreverDistMamiloEPeleNod%1Click", .gatilho = "chbDescreverDistMamiloEPeleNod%1",
                                        .condicao = C::MarcadaEHabilitada,
                                        .habilita = {"nudDistMamiloNod%1", "lblDistMamiloNod%1", "nudDistpeleNod%1", "lblDistPeleNod%1"}}});
    regras.append({.nome = "chbMamasDescreverMultiplosNodulosClick", .gatilho = "chbMamasDescreverMultiplosNodulos",
                   .habilita = kDetalhesDosMultiplosNodulos,
                   .seVerdadeira = {.desmarca = QStringList{"chbMamasNormais"} + nomes(QStringLiteral("chbMamasDescreverNodulo%1"), 6)},
                   .executa = {comparacao}});
    // The two pseudo-nodule guesses of nodules 1 to 4 exclude each other.
    regras += TInterlocks::repetir(4, {{.nome = "chbMamasNod%1PossivelIlhotaClick", .gatilho = "chbMamasNod%1PossivelIlhota",
                                        .seVerdadeira = {.desmarca = {"chbMamasNod%1PossivelCistoDeConteudoEspesso"}}},
                                       {.nome = "chbMamasNod%1PossivelCistoDeConteudoEspessoClick",
                                        .gatilho = "chbMamasNod%1PossivelCistoDeConteudoEspesso",
                                        .seVerdadeira = {.desmarca = {"chbMamasNod%1PossivelIlhota"}}}});
    // Cysts.
    regras += TInterlocks::repetir(4, {{.nome = "chbMamasCisto%1Click", .gatilho = "chbMamasCisto%1",
                                        .habilita = {"nudMamasCisto%1Medida", "nudMamasCisto%1Medida2", "cbMamasCisto%1Local", "cbMamasCisto%1Lado",
                                                     "cbCistoMamas%1Ecogenicidade"},
                                        .seVerdadeira = {.desmarca = {"chbMamasNormais"}},
                                        .executa = {comparacao}}});
    regras.append({.nome = "chbMamasAglomeradoCistosClick", .gatilho = "chbMamasAglomeradoCistos",
                   .habilita = {"nudMamasAglomeradoCistos1", "nudMamasAglomeradoCistos2", "cbMamasAglomeradoCistosLocal", "cbMamasAglomeradoCistosLado"},
                   .seVerdadeira = {.desmarca = {"chbMamasNormais"}},
                   .executa = {comparacao}});
    regras.append({.nome = "chbMamasMultiplosCistosClick", .gatilho = "chbMamasMultiplosCistos",
                   .habilita = {"nudMamasCistosMedida", "cbMamasMultiplosCistosLocalDoMaior", "cbMamasMultiplosCistosLado"},
                   .seVerdadeira = {.desmarca = {"chbMamasNormais"}},
                   .codigo = [this](bool marcada) {
                       controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLadoDoMaior"))
                           ->setEnabled(marcada && controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLado"))->currentText()
                                                       == QLatin1String("bilaterais"));
                   },
                   .executa = {comparacao}});
    interlocks().adicionar(regras);
    interlocks().registrar(QStringLiteral("cbMamasMultiplosCistosLadoChange"), QStringLiteral("cbMamasMultiplosCistosLado"),
                           [this] { cbMamasMultiplosCistosLadoChange(); });
}

void TFormMamas::desmarcarCirurgiaDoMesmoLado(const char *cirurgiaADesmarcar)
{
    auto *mastectomia = controle<QCheckBox>(QStringLiteral("chbMamasMastectomia"));
    auto *quadrantectomia = controle<QCheckBox>(QStringLiteral("chbMamasQuadrantectomia"));
    const QString ladoDaMastectomia = controle<QComboBox>(QStringLiteral("cbMamasMastectomiaLado"))->currentText();
    const QString ladoDaQuadrantectomia = controle<QComboBox>(QStringLiteral("cbMamasQuadrantectomiaLado"))->currentText();
    QCheckBox *alvo = QLatin1String(cirurgiaADesmarcar) == QLatin1String("chbMamasMastectomia") ? mastectomia : quadrantectomia;
    if (alvo->isChecked() && (ladoDaMastectomia == ladoDaQuadrantectomia || ladoDaQuadrantectomia == QLatin1String("bilateral")))
        alvo->setChecked(false);
}

void TFormMamas::cbMamasMultiplosCistosLadoChange()
{
    const QString lado = controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLado"))->currentText();
    auto *ladoDoMaior = controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLadoDoMaior"));
    if (lado == QLatin1String("bilaterais")) {
        // The side list is open only while the multiple cysts are described.
        ladoDoMaior->setEnabled(controle<QCheckBox>(QStringLiteral("chbMamasMultiplosCistos"))->isChecked());
    } else if (lado == QLatin1String("na mama direita") || lado == QLatin1String("na mama esquerda")) {
        ladoDoMaior->setEnabled(false);
        ladoDoMaior->setCurrentIndex(ladoDoMaior->findText(lado == QLatin1String("na mama direita") ? QStringLiteral("direita")
                                                                                                    : QStringLiteral("esquerda")));
    }
}

void TFormMamas::Ativa_ou_Desativa_Checkbox_Tipo_de_Implante()
{
    bool algum = false;
    for (const char *nome : {"chbMamasImplantesNormais", "chbMamasImplantesRoturaIntracapsular", "chbMamasImplantesRoturaExtracapsular",
                             "chbMamasImplantesDobras", "chbMamasImplantesConteudoHeterogeneo"})
        algum = algum || controle<QCheckBox>(QLatin1String(nome))->isChecked();
    auto *citar = controle<QCheckBox>(QStringLiteral("chbCitarTipodeImplante"));
    citar->setEnabled(algum);
    controle<QComboBox>(QStringLiteral("cbCitarTipoDeImplante"))->setEnabled(citar->isEnabled() && citar->isChecked());
}

void TFormMamas::Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames()
{
    const auto algum = [this](const QStringList &caixas) {
        for (const QString &n : caixas)
            if (controle<QCheckBox>(n)->isChecked())
                return true;
        return false;
    };
    const bool nodulos = algum(nomes(QStringLiteral("chbMamasDescreverNodulo%1"), 6) + QStringList{"chbMamasDescreverMultiplosNodulos"});
    const bool cistos = algum(nomes(QStringLiteral("chbMamasCisto%1"), 4) + QStringList{"chbMamasAglomeradoCistos", "chbMamasMultiplosCistos"});
    // Only the enabled state: a choice made stays made.
    controle<QRadioButton>(QStringLiteral("rbNoduloConcordaComMamografia"))->setEnabled(nodulos);
    controle<QRadioButton>(QStringLiteral("rbNoduloEstavel"))->setEnabled(nodulos);
    controle<QRadioButton>(QStringLiteral("rbCistoConcordaComMamografia"))->setEnabled(cistos);
    controle<QRadioButton>(QStringLiteral("rbCistoEstavel"))->setEnabled(cistos);
}

// ---- Settings, first paint, reset --------------------------------------------------------------------

void TFormMamas::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesMamas();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormMamas::marcarCaixasDasConfiguracoes()
{
    controle<QCheckBox>(QStringLiteral("chbMamasDescreverMotivoDoExame"))->setChecked(MamasNaoReferirMotivoDoExame != QLatin1String("true"));
    controle<QCheckBox>(QStringLiteral("chbMamasCitarAxilas"))->setChecked(ConfigMamasCitarAxilas == QLatin1String("true"));
    controle<QCheckBox>(QStringLiteral("chbMamasCitarPlanosMuscularesNormais"))->setChecked(CitarPlanosMusculares == QLatin1String("true"));
}

void TFormMamas::aoCriar()
{
    marcarCaixasDasConfiguracoes();
}

QList<QComboBox *> TFormMamas::listas(const QString &modelo, int quantas) const
{
    QList<QComboBox *> l;
    for (const QString &n : nomes(modelo, quantas))
        l.append(controle<QComboBox>(n));
    return l;
}

namespace {

void preencher(QComboBox *lista, const QStringList &itens)
{
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    lista->addItems(itens);
    lista->setCurrentIndex(0);
}

} // namespace

void TFormMamas::aplicarConfiguracoesDeAparencia()
{
    // Cysts with one measure: the second field and its "x" are hidden, the unit follows the first.
    const bool umaMedida = ReferirCistosUmaMedida == QLatin1String("true");
    for (int n = 1; n <= 4; ++n) {
        controle<QWidget>(QStringLiteral("nudMamasCisto%1Medida2").arg(n))->setVisible(!umaMedida);
        controle<QWidget>(QStringLiteral("lblCisto%1X").arg(n))->setVisible(!umaMedida);
    }
    controle<QWidget>(QStringLiteral("nudMamasAglomeradoCistos2"))->setVisible(!umaMedida);
    controle<QWidget>(QStringLiteral("lblAglomeradoCistosX"))->setVisible(!umaMedida);

    if (UsarTerminologiaBIRADS != m_terminologiaAplicada) {
        m_terminologiaAplicada = UsarTerminologiaBIRADS;
        const bool birads = UsarTerminologiaBIRADS == QLatin1String("true");
        for (QComboBox *l : listas(QStringLiteral("cbMamasNod%1Contornos"), 6))
            preencher(l, Itens_de_Nodulo(ListaDeNodulo::Contornos, birads, false));
        for (QComboBox *l : listas(QStringLiteral("cbMamasNod%1Orientacao"), 6))
            preencher(l, Itens_de_Nodulo(ListaDeNodulo::Orientacao, birads, false));
        for (QComboBox *l : listas(QStringLiteral("cbMamasNod%1Ecogenicidade"), 6))
            preencher(l, Itens_de_Nodulo(ListaDeNodulo::Ecogenicidade, birads, false));
        preencher(controle<QComboBox>(QStringLiteral("cbMamasMultiplosNodsContornos")), Itens_de_Nodulo(ListaDeNodulo::Contornos, birads, true));
        preencher(controle<QComboBox>(QStringLiteral("cbMamasMultiplosNodsOrientacao")), Itens_de_Nodulo(ListaDeNodulo::Orientacao, birads, true));
        preencher(controle<QComboBox>(QStringLiteral("cbMamasMultiplosNodsEcogenicidade")),
                  Itens_de_Nodulo(ListaDeNodulo::Ecogenicidade, birads, true));
    }
    if (ReferirTopografiaUS_de_Mamas != m_topografiaAplicada) {
        m_topografiaAplicada = ReferirTopografiaUS_de_Mamas;
        const bool horas = ReferirTopografiaUS_de_Mamas == QLatin1String("horas") || ReferirTopografiaUS_de_Mamas == QLatin1String("quadrantes+horas");
        const QStringList &itens = horas ? Locais_em_Horas() : Locais_em_Quadrantes();
        for (QComboBox *l : listas(QStringLiteral("cbMamasNod%1Local"), 6) + listas(QStringLiteral("cbMamasCisto%1Local"), 4)
                 + QList<QComboBox *>{controle<QComboBox>(QStringLiteral("cbMamasAglomeradoCistosLocal")),
                                      controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLocalDoMaior"))})
            preencher(l, itens);
    }
}

void TFormMamas::reiniciarFormulario()
{
    // The lists the settings fill keep their items; their texts go back to those of a new report.
    const bool birads = UsarTerminologiaBIRADS == QLatin1String("true");
    const auto escrever = [](QComboBox *l, const QString &texto) {
        const int i = l->findText(texto);
        if (i >= 0)
            l->setCurrentIndex(i);
        else
            l->setEditText(texto);
    };
    for (QComboBox *l : listas(QStringLiteral("cbMamasNod%1Ecogenicidade"), 6))
        escrever(l, QStringLiteral("hipoecogênico"));
    escrever(controle<QComboBox>(QStringLiteral("cbMamasMultiplosNodsEcogenicidade")), QStringLiteral("hipoecogênicos"));
    for (QComboBox *l : listas(QStringLiteral("cbMamasNod%1Orientacao"), 6) + QList<QComboBox *>{controle<QComboBox>(QStringLiteral("cbMamasMultiplosNodsOrientacao"))})
        escrever(l, QStringLiteral("paralela à pele"));
    for (QComboBox *l : listas(QStringLiteral("cbMamasNod%1Contornos"), 6))
        escrever(l, birads ? QStringLiteral("oval, circunscrito") : QStringLiteral("de contornos regulares"));
    escrever(controle<QComboBox>(QStringLiteral("cbMamasMultiplosNodsContornos")),
             birads ? QStringLiteral("ovais, circunscritos") : QStringLiteral("de contornos regulares"));
    // In the quadrant mode the new report's location ends with a blank: no item of the list.
    const bool horas = ReferirTopografiaUS_de_Mamas == QLatin1String("horas") || ReferirTopografiaUS_de_Mamas == QLatin1String("quadrantes+horas");
    for (QComboBox *l : listas(QStringLiteral("cbMamasNod%1Local"), 6) + listas(QStringLiteral("cbMamasCisto%1Local"), 4)
             + QList<QComboBox *>{controle<QComboBox>(QStringLiteral("cbMamasAglomeradoCistosLocal")),
                                  controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLocalDoMaior"))})
        escrever(l, horas ? QStringLiteral("à 1 hora da mama") : kLocalDoResetEmQuadrantes);
    marcarCaixasDasConfiguracoes();
}

void TFormMamas::lblConfiguracoesClick()
{
    ConfiguraesUSdeMamas1Click();
}

void TFormMamas::ConfiguraesUSdeMamas1Click()
{
    Abre_Janela_de_Configuracoes(FormConfigMamas);
}
