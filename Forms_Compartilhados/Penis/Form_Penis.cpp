#include "Form_Penis.h"

#include "Form_Penis_Laudo.h"

#include "ConfigPenis.h"
#include "ConfigPenis_Secao.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QLayout>

using namespace Linhas;

namespace {

constexpr int kLarguraDoRotulo = 116;
constexpr int kLarguraDaUnidade = 34;
constexpr int kLarguraDoCampo = 52;
// One side of the velocity table: caption, field and unit, with the layout's spacing.
constexpr int kLarguraDaColuna = kLarguraDoRotulo + kLarguraDoCampo + kLarguraDaUnidade + 12;

TFormularioDeExame::Descricao descricaoDoPenis()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormPenis");
    d.codigoDoExame = QStringLiteral("PENIS");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

TabelaDeControles operator+(TabelaDeControles a, const TabelaDeControles &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the velocity table: the caption, the field and the unit of the right artery, then
// those of the left one; every name ends with the side's letter.
TabelaDeControles linhaDaTabela(const QString &rotuloDaLinha, const QString &nome, const QString &unidadeDaLinha,
                                const LinhaDeControle &campo)
{
    TabelaDeControles t = {linha()};
    for (const char *lado : {"D", "E"}) {
        LinhaDeControle c = campo;
        c.nome += QLatin1String(lado);
        t.push_back(rotulo(rotuloDaLinha, QStringLiteral("lbl") + nome + QLatin1String(lado)).com(kLarguraDoRotulo).desabilitada());
        t.push_back(c.desabilitada());
        if (!unidadeDaLinha.isNull())
            t.push_back((unidadeDaLinha == QLatin1String("%unidade")
                             ? unidade(QStringLiteral("lblUnidade") + nome + QLatin1String(lado))
                             : rotulo(unidadeDaLinha, QStringLiteral("lblUnidade") + nome + QLatin1String(lado)))
                            .com(kLarguraDaUnidade)
                            .desabilitada());
        else
            t.push_back(espaco(kLarguraDaUnidade));
        if (*lado == 'D')
            t.push_back(espaco(8));
    }
    return t;
}

// The controls of a velocity-table row, both sides: caption, field and unit label.
QStringList controlesDaLinha(const QString &nome, const QString &campo, bool comUnidade = true)
{
    QStringList r;
    for (const char *lado : {"D", "E"}) {
        r << QStringLiteral("lbl") + nome + QLatin1String(lado) << campo + QLatin1String(lado);
        if (comUnidade)
            r << QStringLiteral("lblUnidade") + nome + QLatin1String(lado);
    }
    return r;
}

const QStringList kControlesDaPlaca = {
    "cbbPenisAlbugineaPlacaCalcificacao", "nudPenisAlbugineaPlacaCalcificada1", "lblPlacaX", "nudPenisAlbugineaPlacaCalcificada2",
    "lblUnidadePlaca", "cbbPenisAlbugineaPlacaCalcificadaFace", "cbbPenisAlbugineaPlacaCalcificadaTerco", "lblDesvio",
    "cbbPenisAlbugineaPlacaCalcificadaDesvio"};

const QString kNotaDoDoppler = QStringLiteral(
    "A avaliação dos parâmetros do\r\nDoppler é muitas vezes subjetiva\r\ne consiste em ato exclusivamente\r\nmédico, portanto os achados do\r\n"
    "Doppler não serão referidos\r\nautomaticamente na Conclusão.");

} // namespace

const QStringList &TFormPenis::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USPenis().split(QLatin1Char('*'));
    return p;
}

TFormPenis::TFormPenis(QWidget *parent)
    : TFormularioDeExame(descricaoDoPenis(), parent)
{
    construirPaineis();
    adicionarRegras();
    prepararLaudo();
    FormCreate();
}

void TFormPenis::construirPaineis()
{
    const auto grupoNaColuna = [this](const QString &nome, Lado lado) {
        auto *g = new TCategoryPanelGroup(nome, coluna(lado));
        coluna(lado)->layout()->addWidget(g);
        registrarSecao(g);
        return g;
    };
    const auto painel = [this](TCategoryPanelGroup *grupo, const QString &nome, const QString &legenda, const TabelaDeControles &tabela) {
        TCategoryPanel *p = grupo->adicionarPainel(nome, legenda, 100);
        TConstrutorDeSecao construtor(*this, p->corpo());
        construtor.construir(tabela);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        registrarPainelExpansivel(p, EstadoNoReset::Expandido);
    };

    // Left column: structures, calcifications, tunica albuginea.
    TCategoryPanelGroup *achados = grupoNaColuna(QStringLiteral("CategoryPanelGroup1"), Lado::Direito);
    painel(achados, QStringLiteral("CategoryPanel1"), QStringLiteral("Estruturas descritas"),
           {caixa("chbPenisCitarPeleNormal", "citar pele normal").marcada(),
            linha(), caixa("chbPenisCitarCorpoEsponjosoNormal", "citar corpo esponjoso normal").marcada(),
            linha(), caixa("chbPenisCitarCorposCavernososNormais", "citar corpos cavernosos normais").marcada(),
            linha(), caixa("chbPenisCitarUretraNormal", "citar uretra normal").marcada()});
    painel(achados, QStringLiteral("CategoryPanel2"), QStringLiteral("Calcificações arteriais"),
           {radio("rbPenisCalcificacoesArteraisAusentes", "ausentes").marcada(),
            linha(), radio("rbPenisCalcificacoesArteraisNormais", "presentes em quantidade habitual para faixa etária"),
            linha(), radio("rbPenisCalcificacoesArteraisAbundantes", "abundantes")});
    painel(achados, QStringLiteral("CategoryPanel3"), QStringLiteral("Túnica albugínea"),
           {radio("rbPenisAlbugineaNormal", "normal").marcada(),
            linha(), radio("rbPenisAlbugineaPlacaCalcificada", "placa medindo"),
            comprimento("nudPenisAlbugineaPlacaCalcificada1", 0.5).limites(0.0, 100.0).desabilitada(), rotulo("x", "lblPlacaX").desabilitada(),
            comprimento("nudPenisAlbugineaPlacaCalcificada2", 0.5).limites(0.0, 100.0).desabilitada(),
            unidade("lblUnidadePlaca").desabilitada(),
            lista("cbbPenisAlbugineaPlacaCalcificacao", "calcificada|não calcificada", 120).desabilitada(),
            linha(20),
            lista("cbbPenisAlbugineaPlacaCalcificadaFace", "anterior|anterolateral esquerda|anterolateral direita|lateral esquerda|lateral direita", 165)
                .desabilitada(),
            lista("cbbPenisAlbugineaPlacaCalcificadaTerco", "no terço distal do pênis|no terço médio do pênis|no terço proximal do pênis", 185)
                .itemInicial("no terço médio do pênis")
                .desabilitada(),
            linha(20), rotulo("desvio:", "lblDesvio").desabilitada(),
            lista("cbbPenisAlbugineaPlacaCalcificadaDesvio", "ausente|discreto|moderado|acentuado", 110).desabilitada()});

    // Right column: the Doppler chain.
    TCategoryPanelGroup *doppler = grupoNaColuna(QStringLiteral("CategoryPanelGroup2"), Lado::Esquerdo);
    const TabelaDeControles cabecalho = {
        caixa("chbPenisIncluirDoppler", "Incluir Doppler"),
        linha(), rotulo("Dose de fármaco injetada:", "lblDoseDeFarmaco").desabilitada(),
        numero("nudPenisDopplerDose", "20").limites(0.0, 100.0).foraDaTrocaDeUnidade().desabilitada(),
        rotulo("mcg", "lblUnidadeDose").desabilitada(),
        linha(), caixa("chbPenisDopplerCitarErecao", "citar resposta erétil").marcada().desabilitada(),
        lista("cbbPenisDopplerErecao", "máxima|satisfatória|discreta|ausente", 110).desabilitada(),
        linha(), Linhas::grupo("GroupBox79", QString()).desabilitada(), rotulo(kNotaDoDoppler, "Label59").desabilitada(), fim(),
        linha(), caixa("chbExibirTabelaDeVelocidades", "Exibir Tabela de velocidades e índices").desabilitada(),
        linha(), rotulo("Artéria cavernosa DIR", "lblArteriaCavernosaDir").com(kLarguraDaColuna).desabilitada(), espaco(8),
        rotulo("Artéria cavernosa ESQ", "lblArteriaCavernosaEsq").desabilitada(),
    };
    const LinhaDeControle velocidadeDaTabela = numero(QString(), QString(), 0).limites(0.0, 100.0).foraDaTrocaDeUnidade();
    LinhaDeControle sistolicaPre = velocidadeDaTabela, sistolicaPos = velocidadeDaTabela, diastolicaPos = velocidadeDaTabela;
    sistolicaPre.nome = QStringLiteral("nudPenisDopplerVelSistPre");
    sistolicaPre.texto = QStringLiteral("20");
    sistolicaPos.nome = QStringLiteral("nudPenisDopplerVelSistPos");
    sistolicaPos.texto = QStringLiteral("40");
    diastolicaPos.nome = QStringLiteral("nudPenisDopplerVelDiastPos");
    diastolicaPos.texto = QStringLiteral("20");
    const TabelaDeControles tabela = linhaDaTabela("Vel.Sistólica pré:", "VelSistPre", "cm/s", sistolicaPre)
        + linhaDaTabela("Vel.Sistólica pós:", "VelSistPos", "cm/s", sistolicaPos)
        + linhaDaTabela("Vel.Diastólica pós:", "VelDiastPos", "cm/s", diastolicaPos)
        + linhaDaTabela("Aceleração:", "Aceleracao", "m/s²",
                        numero("cbbPenisDopplerAceleracao", "6,0", 1).limites(2.5, 9.5).passoDe(0.1).foraDaTrocaDeUnidade())
        + TabelaDeControles{linha(), caixa("chbCitarIR", "Citar I.R.").desabilitada()}
        + linhaDaTabela("I.R.:", "RI", QString(), indice("nudPenisDopplerRI", "0,65").foraDaTrocaDeUnidade())
        + TabelaDeControles{linha(), caixa("chbCitarCalibres", "Citar calibres").desabilitada()}
        + linhaDaTabela("Calibre pré injeção:", "CalibrePre", "%unidade", comprimento("cbbPenisDopplerCalibrePre", 0.05))
        + linhaDaTabela("Calibre pós injeção:", "CalibrePos", "%unidade", comprimento("cbbPenisDopplerCalibrePos", 0.09));
    painel(doppler, QStringLiteral("CategoryPanel4"), QStringLiteral("Doppler"), cabecalho + tabela);
    for (const char *l : {"D", "E"})
        for (const char *c : {"cbbPenisDopplerCalibrePre", "cbbPenisDopplerCalibrePos"})
            controle<TCampoNumerico>(QLatin1String(c) + QLatin1String(l))->definirLimites(0.01, 100.0);
    // The box set by the settings: the reset leaves them to reiniciarFormulario().
    for (const char *nome : {"chbExibirTabelaDeVelocidades", "chbCitarCalibres", "chbCitarIR"})
        manterNoReset(controle<QCheckBox>(QLatin1String(nome)));
    achados->ajustarAltura();
    doppler->ajustarAltura();
}

void TFormPenis::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    const QStringList velocidades = QStringList{"lblArteriaCavernosaDir", "lblArteriaCavernosaEsq"}
        + controlesDaLinha(QStringLiteral("VelSistPre"), QStringLiteral("nudPenisDopplerVelSistPre"))
        + controlesDaLinha(QStringLiteral("VelSistPos"), QStringLiteral("nudPenisDopplerVelSistPos"))
        + controlesDaLinha(QStringLiteral("VelDiastPos"), QStringLiteral("nudPenisDopplerVelDiastPos"))
        + controlesDaLinha(QStringLiteral("Aceleracao"), QStringLiteral("cbbPenisDopplerAceleracao"));
    interlocks().adicionar({
        {.nome = "rbPenisAlbugineaPlacaCalcificadaClick", .gatilho = "rbPenisAlbugineaPlacaCalcificada",
         .seVerdadeira = {.habilita = kControlesDaPlaca}},
        {.nome = "rbPenisAlbugineaNormalClick", .gatilho = "rbPenisAlbugineaNormal", .seVerdadeira = {.desabilita = kControlesDaPlaca}},
        {.nome = "chbPenisIncluirDopplerClick", .gatilho = "chbPenisIncluirDoppler",
         .habilita = {"lblDoseDeFarmaco", "nudPenisDopplerDose", "lblUnidadeDose", "chbPenisDopplerCitarErecao",
                      "chbExibirTabelaDeVelocidades", "GroupBox79", "Label59"},
         .executa = {"chbPenisDopplerCitarErecaoClick", "chbExibirTabelaDeVelocidadesClick"}},
        {.nome = "chbPenisDopplerCitarErecaoClick", .gatilho = "chbPenisDopplerCitarErecao", .condicao = C::MarcadaEHabilitada,
         .habilita = {"cbbPenisDopplerErecao"}},
        {.nome = "chbExibirTabelaDeVelocidadesClick", .gatilho = "chbExibirTabelaDeVelocidades", .condicao = C::MarcadaEHabilitada,
         .habilita = QStringList{"chbCitarCalibres", "chbCitarIR"} + velocidades,
         .executa = {"chbCitarCalibresClick", "chbCitarIRClick"}},
        {.nome = "chbCitarCalibresClick", .gatilho = "chbCitarCalibres", .condicao = C::MarcadaEHabilitada,
         .habilita = controlesDaLinha(QStringLiteral("CalibrePre"), QStringLiteral("cbbPenisDopplerCalibrePre"))
             + controlesDaLinha(QStringLiteral("CalibrePos"), QStringLiteral("cbbPenisDopplerCalibrePos"))},
        {.nome = "chbCitarIRClick", .gatilho = "chbCitarIR", .condicao = C::MarcadaEHabilitada,
         .habilita = controlesDaLinha(QStringLiteral("RI"), QStringLiteral("nudPenisDopplerRI"), false)},
    });
}

void TFormPenis::marcarCaixasDaTabelaPelasConfiguracoes()
{
    controle<QCheckBox>(QStringLiteral("chbExibirTabelaDeVelocidades"))->setChecked(NaoExibirTabelaDopplerPeniano != QLatin1String("true"));
    controle<QCheckBox>(QStringLiteral("chbCitarCalibres"))->setChecked(NaoCitarCalibreArtCavernosas != QLatin1String("true"));
    controle<QCheckBox>(QStringLiteral("chbCitarIR"))->setChecked(NaoCitarIRArtCavernosas != QLatin1String("true"));
}

void TFormPenis::aoCriar()
{
    marcarCaixasDaTabelaPelasConfiguracoes();
    // The form is drawn with a dose of 25; the reset writes 20.
    controle<TCampoNumerico>(QStringLiteral("nudPenisDopplerDose"))->setText(QStringLiteral("25"));
}

void TFormPenis::ajustarExcecoesDeUnidade(const QString &unidade)
{
    // The calibres keep a decimal in millimetres, and take two in centimetres.
    const bool cm = unidade == QLatin1String("cm");
    if (!cm && unidade != QLatin1String("mm"))
        return;
    for (const char *l : {"D", "E"})
        for (const char *c : {"cbbPenisDopplerCalibrePre", "cbbPenisDopplerCalibrePos"}) {
            TCampoNumerico *campo = controle<TCampoNumerico>(QLatin1String(c) + QLatin1String(l));
            if (cm)
                campo->definirDecimal(2, 0.01);
            else
                campo->definirDecimal(1, 0.1);
            // Set again: a change of decimals rounds the limits.
            campo->definirLimites(0.01, 100.0);
        }
}

void TFormPenis::reiniciarFormulario()
{
    marcarCaixasDaTabelaPelasConfiguracoes();
}

void TFormPenis::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesPenis();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormPenis::lblConfiguracoesClick()
{
    ConfigPenisClick();
}

void TFormPenis::ConfigPenisClick()
{
    Abre_Janela_de_Configuracoes(FormConfigPenis);
}
