// The exam-form toolkit on a small form of its own, with the shapes the coming exams need: rows
// repeated from one template with names of their own (the thyroid's nodule labels), framed groups
// inside a section, a number field from -4 to 4 in steps of 0.01, a widening list, a pick-only
// list, rules repeated from one template, and the failures at the form's creation when a name is
// used twice or a name the code reads is missing; a repeated group from one function that returns
// its rows and its rules; a comparison choice whose three controls fill the exam's pointers; and a
// settings window whose keys bind a four-way choice and a track bar.

#include "KitDeExame.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Moldura/SecaoDeConfiguracoes.h"
#include "Moldura/TabelaDeControles.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

using namespace Linhas;

namespace {

// One nodule: a box that describes it and a framed group of details, with the rules of its boxes.
GrupoDeControles nodulo(int n, const char *rotuloDaMedida, const char *grupoTirads)
{
    using C = RegraDeInterlock::Condicao;
    const QString k = QString::number(n);
    GrupoDeControles g;
    // clang-format off
    g.linhas = {linha(), caixa("chbTireoideNodulo" + k + "Ativar", "Descrever Nódulo " + k),
                linha(), grupo("gbTireoideNodulo" + k, QString()).desabilitada(),
                    rotulo("Mede:", rotuloDaMedida), comprimento("nudTirNod" + k + "a", 1.0), rotulo("x"), comprimento("nudTirNod" + k + "b", 1.0), unidade(),
                    linha(), caixa("chbTirNodSolido" + k + "IR", "índice de resistividade:"),
                    numerico("nudTirNodSolido" + k + "IR", "0,60", 2).limites(-4.0, 4.0).passoDe(0.01),
                    linha(), listaSemTeclado("cbNoduloSolido" + k + "Localizacao", "terço superior do lobo esquerdo|istmo|istmo à direita", 190),
                    listaQueAlarga("cbTirNodSolido" + k + "Calcificacoes", "não citar|microcalcificações|macrocalcificações periféricas", 157, 300, 157),
                    linha(), grupo(grupoTirads, "TIRADS"), listaFixa("cbUSTireoideTIRADSNodulo" + k, "não citar|1|2|3|4|5"), fim(),
                fim()};
    g.regras = {{.nome = "chbTireoideNodulo" + k + "AtivarClick", .gatilho = "chbTireoideNodulo" + k + "Ativar", .habilita = {"gbTireoideNodulo" + k},
                 .seVerdadeira = {.desmarca = {"chbTireoideMultiplosNodulosAtivar"}}, .executa = {"chbTirNodSolido" + k + "IRClick"}},
                {.nome = "chbTirNodSolido" + k + "IRClick", .gatilho = "chbTirNodSolido" + k + "IR", .condicao = C::MarcadaEHabilitada,
                 .habilita = {"nudTirNodSolido" + k + "IR"}}};
    // clang-format on
    return g;
}

// Three nodules after the box that describes several.
std::vector<GrupoDeControles> nodulos()
{
    return {nodulo(1, "Label71", "AdvGroupBox8"), nodulo(2, "Label73", "AdvGroupBox9"), nodulo(3, "Label77", "AdvGroupBox10")};
}

class FormDeTeste : public TFormularioDeExame
{
public:
    explicit FormDeTeste(QWidget *parent = nullptr, const TabelaDeControles &extra = {}, const QString &ponteiroAusente = QString())
        : TFormularioDeExame(Descricao{QStringLiteral("TFormDeTeste")}, parent)
    {
        auto *g = new TCategoryPanelGroup(QStringLiteral("gbNodulos"), painelDeFundo());
        TCategoryPanel *p = g->adicionarPainel(QStringLiteral("CategoryPanelNodulos"), QStringLiteral("Nódulos"), 100);
        g->resize(473, g->height());
        registrarSecao(g);
        registrarPainelExpansivel(p);
        TConstrutorDeSecao c(*this, p->corpo());
        const std::vector<GrupoDeControles> grupos = nodulos();
        c.construir({caixa("chbTireoideMultiplosNodulosAtivar", "Descrever Múltiplos Nódulos"), sequencia(grupos)});
        c.construir(extra);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + c.alturaDoConteudo());
        interlocks().adicionar(regrasDosGrupos(grupos));
        // clang-format off
        interlocks().adicionar({{.nome = "chbTireoideMultiplosNodulosAtivarClick", .gatilho = "chbTireoideMultiplosNodulosAtivar",
                                 .seVerdadeira = {.desmarca = {"chbTireoideNodulo1Ativar", "chbTireoideNodulo2Ativar", "chbTireoideNodulo3Ativar"}}}});
        // clang-format on
        chbTireoideNodulo2Ativar = controle<QCheckBox>(QStringLiteral("chbTireoideNodulo2Ativar"));
        nudTirNodSolido2IR = controle<TCampoNumerico>(QStringLiteral("nudTirNodSolido2IR"));
        cbTirNodSolido2Calcificacoes = controle<QComboBox>(QStringLiteral("cbTirNodSolido2Calcificacoes"));
        if (!ponteiroAusente.isEmpty())
            controle<QWidget>(ponteiroAusente);
        FormCreate();
    }

    QCheckBox *chbTireoideNodulo2Ativar;
    TCampoNumerico *nudTirNodSolido2IR;
    QComboBox *cbTirNodSolido2Calcificacoes;
};

class TabelaDeControlesTeste : public KitDeExame<FormDeTeste>
{
};

} // namespace

TEST_F(TabelaDeControlesTeste, LinhasRepetidasComNomesProprios)
{
    for (const char *nome : {"Label71", "Label73", "Label77", "AdvGroupBox8", "AdvGroupBox9", "AdvGroupBox10", "gbTireoideNodulo3", "nudTirNod3b",
                             "cbUSTireoideTIRADSNodulo2"})
        EXPECT_NE(controle(nome), nullptr) << nome;
    EXPECT_EQ(controle<QLabel>("Label73")->text(), QStringLiteral("Mede:"));
    EXPECT_EQ(controle<QCheckBox>("chbTireoideNodulo3Ativar")->text(), QStringLiteral("Descrever Nódulo 3"));
    EXPECT_EQ(controle<QGroupBox>("AdvGroupBox10")->title(), QStringLiteral("TIRADS"));
    // The TIRADS box of nodule 2 lies inside nodule 2's group.
    EXPECT_TRUE(controle<QGroupBox>("gbTireoideNodulo2")->isAncestorOf(controle("AdvGroupBox9")));
    // The section is as tall as its content.
    auto *painel = controle<TCategoryPanel>("CategoryPanelNodulos");
    EXPECT_GE(painel->alturaExpandida(), TCategoryPanel::kAlturaRecolhida + controle("gbTireoideNodulo3")->geometry().bottom());
}

TEST_F(TabelaDeControlesTeste, CampoDeMenosQuatroAQuatroEmCentesimos)
{
    TCampoNumerico *ir = form->nudTirNodSolido2IR;
    EXPECT_EQ(ir->Text(), QStringLiteral("0,60"));
    EXPECT_DOUBLE_EQ(ir->limiteMinimo(), -4.0);
    EXPECT_DOUBLE_EQ(ir->limiteMaximo(), 4.0);
    EXPECT_DOUBLE_EQ(ir->singleStep(), 0.01);
    ir->setText(QStringLiteral("-0,65"));
    EXPECT_DOUBLE_EQ(ir->value(), -0.65);
    EXPECT_EQ(ir->Text(), QStringLiteral("-0,65"));
    ir->stepUp();
    EXPECT_EQ(ir->Text(), QStringLiteral("-0,64"));

    form->chbTireoideNodulo2Ativar->setChecked(true);
    controle<QCheckBox>("chbTirNodSolido2IR")->setChecked(true);
    form->show();
    ir->setFocus();
    ir->selectAll();
    QTest::keyClicks(ir, QStringLiteral("-3,25"));
    EXPECT_EQ(ir->Text(), QStringLiteral("-3,25"));
    ir->selectAll();
    QTest::keyClicks(ir, QStringLiteral("-9"));
    QTest::keyClick(ir, Qt::Key_Tab);
    EXPECT_EQ(ir->Text(), QStringLiteral("-9")) << "below the minimum: kept as typed, and marked";
    EXPECT_TRUE(ir->foraDosLimites());
    EXPECT_EQ(ir->medida(), std::nullopt);
    // A field whose minimum is 0 takes no minus sign.
    auto *comprimento = controle<TCampoNumerico>("nudTirNod1a");
    comprimento->setFocus();
    comprimento->selectAll();
    QTest::keyClicks(comprimento, QStringLiteral("-2"));
    EXPECT_FALSE(comprimento->Text().startsWith(QLatin1Char('-')));
}

TEST_F(TabelaDeControlesTeste, ListaQueAlargaEListaSemTeclado)
{
    form->show();
    QComboBox *calcificacoes = form->cbTirNodSolido2Calcificacoes;
    EXPECT_EQ(calcificacoes->width(), 157);
    calcificacoes->showPopup();
    EXPECT_EQ(calcificacoes->width(), 300);
    calcificacoes->hidePopup();
    EXPECT_EQ(calcificacoes->width(), 157);

    auto *local = controle<QComboBox>("cbNoduloSolido1Localizacao");
    form->findChild<QCheckBox *>(QStringLiteral("chbTireoideNodulo1Ativar"))->setChecked(true);
    local->setFocus();
    QTest::keyClick(local, Qt::Key_Down);
    QTest::keyClicks(local, QStringLiteral("istmo"));
    EXPECT_EQ(local->currentText(), QStringLiteral("terço superior do lobo esquerdo"));
    local->setCurrentIndex(2);
    EXPECT_EQ(local->currentText(), QStringLiteral("istmo à direita"));
}

TEST_F(TabelaDeControlesTeste, ListaMostraInteiroOTextoComQueAbre)
{
    form->show();
    // 190 pixels cut "terço superior do lobo esquerdo" in this font: the list grows to show it.
    auto *local = controle<QComboBox>("cbNoduloSolido1Localizacao");
    const int largura = local->width();
    QComboBox medida;
    medida.setFont(local->font());
    medida.addItem(local->currentText());
    medida.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    EXPECT_GT(medida.sizeHint().width(), 190) << "the fixture no longer shows the cut";
    EXPECT_EQ(largura, medida.sizeHint().width());
    EXPECT_EQ(local->minimumWidth(), local->maximumWidth()) << "still of a fixed width";
    // A list whose opening text fits keeps the table's width; its longer items show in the open list.
    EXPECT_EQ(form->cbTirNodSolido2Calcificacoes->width(), 157);
}

TEST_F(TabelaDeControlesTeste, RegrasRepetidasDeUmModelo)
{
    // clang-format off
    verificarInterlocks({
        {"estado inicial",
         {},
         {{"gbTireoideNodulo1", -1, 0}, {"nudTirNodSolido1IR", -1, 0}, {"chbTireoideMultiplosNodulosAtivar", 0, 1}}},
        {"nódulo 2 descrito, índice sem a sua caixa",
         {{"chbTireoideMultiplosNodulosAtivar", "1"}, {"chbTireoideNodulo2Ativar", "1"}},
         {{"chbTireoideMultiplosNodulosAtivar", 0, -1}, {"gbTireoideNodulo2", -1, 1}, {"nudTirNodSolido2IR", -1, 0}, {"gbTireoideNodulo1", -1, 0}}},
        {"índice com a sua caixa",
         {{"chbTireoideNodulo2Ativar", "1"}, {"chbTirNodSolido2IR", "1"}},
         {{"nudTirNodSolido2IR", -1, 1}}},
        {"nódulo 2 deixado de lado com a caixa do índice marcada",
         {{"chbTireoideNodulo2Ativar", "1"}, {"chbTirNodSolido2IR", "1"}, {"chbTireoideNodulo2Ativar", "0"}},
         {{"chbTirNodSolido2IR", 1, 0}, {"nudTirNodSolido2IR", -1, 0}}},
        {"múltiplos nódulos desmarcam os três",
         {{"chbTireoideNodulo1Ativar", "1"}, {"chbTireoideNodulo3Ativar", "1"}, {"chbTireoideMultiplosNodulosAtivar", "1"}},
         {{"chbTireoideNodulo1Ativar", 0, -1}, {"chbTireoideNodulo3Ativar", 0, -1}, {"gbTireoideNodulo3", -1, 0}}},
    });
    // clang-format on
}

TEST_F(TabelaDeControlesTeste, ReinicioIgualAoFormularioRecemCriado)
{
    const Fotografia nova = fotografar();
    mexerEmTudo();
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
}

TEST_F(TabelaDeControlesTeste, NomeRepetidoOuAusenteFalhaNaCriacao)
{
    EXPECT_THROW(FormDeTeste(nullptr, {caixa("chbTireoideNodulo2Ativar", "outra")}), EVelmora);
    EXPECT_THROW(FormDeTeste(nullptr, {}, QStringLiteral("chbTireoideNodulo4Ativar")), EVelmora);
    // A rule naming a control the form has not.
    FormDeTeste f;
    EXPECT_THROW(f.interlocks().adicionar({{.nome = "x", .gatilho = "chbTireoideNodulo1Ativar", .habilita = {"nudInexistente"}}}), EVelmora);
    f.interlocks().adicionar({{.nome = "y", .gatilho = "chbTireoideNodulo1Ativar", .executa = {"regraInexistente"}}});
    EXPECT_THROW(f.interlocks().verificar(), EVelmora);
}

// ---- Rows that fill the report's pointers ----------------------------------------------------------------

namespace {

// Rows named by the members they fill: a member of the form, a member of a struct, and the two
// sides of a mirrored group from one function (with a numbered pointer under the name built for it).
class FormComPonteiros : public TFormularioDeExame
{
public:
    enum class Engano { Nenhum, OutroTipo };

    explicit FormComPonteiros(Engano engano = Engano::Nenhum)
        : TFormularioDeExame(Descricao{QStringLiteral("TFormComPonteiros")})
    {
        auto *g = new TCategoryPanelGroup(QStringLiteral("gbPonteiros"), painelDeFundo());
        TCategoryPanel *p = g->adicionarPainel(QStringLiteral("CategoryPanelPonteiros"), QStringLiteral("Ponteiros"), 100);
        registrarSecao(g);
        const auto lado = [](const QString &letra, const VinculoDeControle &citar, TCampoNumerico *&medida) {
            // clang-format off
            return TabelaDeControles{linha(), caixa(citar, "lado " + letra),
                                     comprimento(VinculoDeControle::chamado(medida, "nudLado" + letra), 1.0)};
            // clang-format on
        };
        TabelaDeControles t = {caixa(VELMORA_CONTROLE(chbPonteiro), "caixa"), lista(VELMORA_CONTROLE(d.cbDoDetalhe), "um|dois"),
                               sequencia(lado("D", VELMORA_CONTROLE(chbLadoD), nudLado[0])),
                               sequencia(lado("E", VELMORA_CONTROLE(chbLadoE), nudLado[1]))};
        if (engano == Engano::OutroTipo)
            t.push_back(caixa(VELMORA_CONTROLE(rbNaoECaixa), "radio lido como caixa"));
        TConstrutorDeSecao(*this, p->corpo()).construir(t);
        FormCreate();
    }

    QCheckBox *chbPonteiro = nullptr, *chbLadoD = nullptr, *chbLadoE = nullptr;
    QRadioButton *rbNaoECaixa = nullptr;
    struct {
        QComboBox *cbDoDetalhe = nullptr;
    } d;
    TCampoNumerico *nudLado[2] = {};
};

} // namespace

TEST_F(AmbienteDeFormularios, LinhaPreencheOPonteiroDoMembroDeMesmoNome)
{
    FormComPonteiros f;
    EXPECT_EQ(f.chbPonteiro, f.controle<QCheckBox>(QStringLiteral("chbPonteiro")));
    EXPECT_EQ(f.d.cbDoDetalhe, f.controle<QComboBox>(QStringLiteral("cbDoDetalhe")));
    EXPECT_EQ(f.chbLadoD, f.controle<QCheckBox>(QStringLiteral("chbLadoD")));
    EXPECT_EQ(f.chbLadoE->text(), QStringLiteral("lado E"));
    EXPECT_EQ(f.nudLado[0], f.controle<TCampoNumerico>(QStringLiteral("nudLadoD")));
    EXPECT_EQ(f.nudLado[1], f.controle<TCampoNumerico>(QStringLiteral("nudLadoE")));

    // A member of another kind than its control fails when the form is built.
    EXPECT_THROW(FormComPonteiros(FormComPonteiros::Engano::OutroTipo), EVelmora);

    for (const auto &[expressao, nome] : {std::pair{"chbX", "chbX"}, {"c.chbX", "chbX"}, {"m_laudo->nud_X2", "nud_X2"}, {"(d.cbX)", "cbX"}})
        EXPECT_EQ(VinculoDeControle::nomeDoMembro(expressao), QLatin1String(nome)) << expressao;
}

// ---- A comparison choice whose controls fill the exam's pointers ------------------------------------------

namespace {

class FormComEscolhaVinculada : public TFormularioDeExame
{
public:
    explicit FormComEscolhaVinculada(bool dataLidaComoCaixa = false)
        : TFormularioDeExame(Descricao{QStringLiteral("TFormComEscolhaVinculada")})
    {
        if (dataLidaComoCaixa)
            adicionarEscolhaDaComparacao(VELMORA_CONTROLE(c.rbCistoEstavel), QStringLiteral("o cisto descrito encontra-se estável"),
                                         VELMORA_CONTROLE(c.chbCistoEstavelCitarData), QStringLiteral("citar data do ex. anterior:"),
                                         VELMORA_CONTROLE(c.dtpLidaComoCaixa));
        else
            devolvido = adicionarEscolhaDaComparacao(VELMORA_CONTROLE(c.rbCistoEstavel), QStringLiteral("o cisto descrito encontra-se estável"),
                                                     VELMORA_CONTROLE(c.chbCistoEstavelCitarData), QStringLiteral("citar data do ex. anterior:"),
                                                     VELMORA_CONTROLE(c.dtpCistoEstavelData));
        FormCreate();
    }

    struct {
        QRadioButton *rbCistoEstavel = nullptr;
        QCheckBox *chbCistoEstavelCitarData = nullptr, *dtpLidaComoCaixa = nullptr;
        QDateEdit *dtpCistoEstavelData = nullptr;
    } c;
    QRadioButton *devolvido = nullptr;
};

} // namespace

TEST_F(AmbienteDeFormularios, EscolhaDaComparacaoPreencheOsPonteirosDoExame)
{
    FormComEscolhaVinculada f;
    EXPECT_EQ(f.c.rbCistoEstavel, f.controle<QRadioButton>(QStringLiteral("rbCistoEstavel")));
    EXPECT_EQ(f.devolvido, f.c.rbCistoEstavel);
    EXPECT_EQ(f.c.chbCistoEstavelCitarData, f.controle<QCheckBox>(QStringLiteral("chbCistoEstavelCitarData")));
    EXPECT_EQ(f.c.dtpCistoEstavelData, f.controle<QDateEdit>(QStringLiteral("dtpCistoEstavelData")));
    EXPECT_EQ(f.c.chbCistoEstavelCitarData->text(), QStringLiteral("citar data do ex. anterior:"));
    // The pointers are the controls the frame drives: the details follow their choice.
    EXPECT_FALSE(f.c.dtpCistoEstavelData->isEnabled());
    f.c.rbCistoEstavel->setChecked(true);
    EXPECT_TRUE(f.c.chbCistoEstavelCitarData->isEnabled());
    EXPECT_TRUE(f.c.dtpCistoEstavelData->isEnabled());

    // A pointer of another kind than its control fails when the form is built.
    EXPECT_THROW(FormComEscolhaVinculada(true), EVelmora);
}

// ---- A repeated group from one function: its rows and its rules ----------------------------------------

namespace {

// Two cysts, each from one function that binds its struct and returns its rows (a box closed by
// contendo()) and its rules; a box after them must land outside the last cyst's box.
class FormComGrupos : public TFormularioDeExame
{
public:
    struct Cisto {
        QCheckBox *descrever = nullptr;
        TCampoNumerico *medida = nullptr;
        QWidget *detalhes = nullptr;
    };

    static GrupoDeControles cisto(int n, Cisto &c)
    {
        const QString k = QString::number(n);
        const VinculoDeControle descrever = VinculoDeControle::chamado(c.descrever, "chbCisto" + k);
        const VinculoDeControle detalhes = VinculoDeControle::chamado(c.detalhes, "gbCisto" + k);
        const VinculoDeControle medida = VinculoDeControle::chamado(c.medida, "nudCisto" + k);
        GrupoDeControles g;
        g.linhas = {linha(), caixa(descrever, "cisto " + k),
                    Linhas::grupo(detalhes, QString()).contendo({comprimento(medida, 1.0), unidade("lblUnidadeCisto" + k)})};
        // clang-format off
        g.regras = {{.nome = descrever.nome + "Click", .gatilho = descrever.nome, .habilita = {detalhes.nome},
                     .seVerdadeira = {.desmarca = {"chbVariosCistos"}}}};
        // clang-format on
        return g;
    }

    FormComGrupos()
        : TFormularioDeExame(Descricao{QStringLiteral("TFormComGrupos")})
    {
        auto *g = new TCategoryPanelGroup(QStringLiteral("gbGrupos"), painelDeFundo());
        TCategoryPanel *p = g->adicionarPainel(QStringLiteral("CategoryPanelGrupos"), QStringLiteral("Grupos"), 100);
        registrarSecao(g);
        grupos = {cisto(1, cistos[0]), cisto(2, cistos[1])};
        TConstrutorDeSecao(*this, p->corpo()).construir({sequencia(grupos), linha(), caixa("chbVariosCistos", "vários")});
        interlocks().adicionar(regrasDosGrupos(grupos));
        FormCreate();
    }

    Cisto cistos[2];
    std::vector<GrupoDeControles> grupos;
};

} // namespace

TEST_F(AmbienteDeFormularios, GrupoRepetidoDeUmaFuncaoTrazLinhasERegras)
{
    FormComGrupos f;
    // Each cyst's pointers are its own controls, and contendo() closed each box around its rows.
    for (int i = 0; i < 2; ++i) {
        const QString k = QString::number(i + 1);
        EXPECT_EQ(f.cistos[i].descrever, f.controle<QCheckBox>("chbCisto" + k));
        EXPECT_EQ(f.cistos[i].medida, f.controle<TCampoNumerico>("nudCisto" + k));
        EXPECT_EQ(f.cistos[i].medida->parentWidget(), f.cistos[i].detalhes);
        EXPECT_EQ(f.controle<QWidget>("lblUnidadeCisto" + k)->parentWidget(), f.cistos[i].detalhes);
    }
    EXPECT_NE(f.controle<QWidget>(QStringLiteral("chbVariosCistos"))->parentWidget(), f.cistos[1].detalhes);
    // The rules in the groups' order, and working.
    EXPECT_EQ(f.interlocks().nomes(), (QStringList{"chbCisto1Click", "chbCisto2Click"}));
    EXPECT_FALSE(f.cistos[1].detalhes->isEnabled());
    f.controle<QCheckBox>(QStringLiteral("chbVariosCistos"))->setChecked(true);
    f.cistos[1].descrever->setChecked(true);
    EXPECT_TRUE(f.cistos[1].detalhes->isEnabled());
    EXPECT_FALSE(f.controle<QCheckBox>(QStringLiteral("chbVariosCistos"))->isChecked());
    // The names of a group's controls, boxes included, in the order of its rows.
    EXPECT_EQ(f.grupos[0].nomes(), (QStringList{"chbCisto1", "gbCisto1", "nudCisto1", "lblUnidadeCisto1"}));

    // contendo() only closes a box it opens.
    EXPECT_THROW(caixa("chbX", "x").contendo({}), EVelmora);
    EXPECT_EQ(bloco().contendo({caixa("chbX", "x")}).modelo.back().tipo, LinhaDeControle::Tipo::Fim);
}

// ---- Settings window ------------------------------------------------------------------------------------

namespace {

QString TerminologiaDeTeste, SensibilidadeDeTeste, CitarDeTeste;

const TSecaoDeConfiguracoes &secaoDeTeste()
{
    using M = VinculoNaJanela::Marcacao;
    static const TSecaoDeConfiguracoes secao(
        "ConfiguracoesDeTeste",
        {{"TerminologiaDeTeste", "tireoide", &TerminologiaDeTeste, ItemDeConfiguracao::Tipo::Texto,
          NaJanela::escolha("rbTireoide", "tireoide", "rbTireóide", "tireóide", "rbTiroide", "tiroide", "rbTiróide", "tiróide")},
         {"SensibilidadeDeTeste", "3", &SensibilidadeDeTeste, ItemDeConfiguracao::Tipo::Inteiro, NaJanela::trilha("tbSensibilidade")},
         {"CitarDeTeste", "true", &CitarDeTeste, ItemDeConfiguracao::Tipo::LigadaSalvoSeFalso, NaJanela::caixa("chbCitar", M::SalvoSeFalso)}},
        &CitarDeTeste);
    return secao;
}

class JanelaDeTeste : public TJanelaDeConfiguracoesDeExame
{
public:
    JanelaDeTeste()
        : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigDeTeste"), QStringLiteral("Teste"), QStringLiteral("Teste"),
                                                  QStringLiteral("TESTE"), &secaoDeTeste(), QStringLiteral("TFormDeTeste")})
    {
        auto *coluna = static_cast<QVBoxLayout *>(conteudo()->layout());
        for (const char *r : {"rbTireoide", "rbTireóide", "rbTiroide", "rbTiróide"})
            coluna->addWidget(::radio(conteudo(), QString::fromUtf8(r), QString::fromUtf8(r)));
        auto *trilha = new QSlider(Qt::Horizontal, conteudo());
        trilha->setObjectName(QStringLiteral("tbSensibilidade"));
        trilha->setRange(1, 5);
        coluna->addWidget(trilha);
        coluna->addWidget(::caixa(conteudo(), QStringLiteral("chbCitar"), QStringLiteral("citar")));
        vincularSecao();
    }
};

} // namespace

TEST_F(AmbienteDeFormularios, JanelaComEscolhaDeQuatroETrilha)
{
    secaoDeTeste().carregarPadroes();
    TerminologiaDeTeste = QStringLiteral("tiroide");
    SensibilidadeDeTeste = QStringLiteral("4");
    CitarDeTeste = QStringLiteral("qualquer");
    JanelaDeTeste janela;
    janela.show();
    EXPECT_TRUE(findByName<QRadioButton>(&janela, QStringLiteral("rbTiroide"))->isChecked());
    EXPECT_EQ(findByName<QSlider>(&janela, QStringLiteral("tbSensibilidade"))->value(), 4);
    EXPECT_TRUE(findByName<QCheckBox>(&janela, QStringLiteral("chbCitar"))->isChecked()) << "on unless \"false\"";
    EXPECT_TRUE(secaoDeTeste().ligada(CitarDeTeste));
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);

    findByName<QRadioButton>(&janela, QStringLiteral("rbTiróide"))->setChecked(true);
    findByName<QSlider>(&janela, QStringLiteral("tbSensibilidade"))->setValue(2);
    findByName<QCheckBox>(&janela, QStringLiteral("chbCitar"))->setChecked(false);
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(TerminologiaDeTeste, QStringLiteral("tiróide"));
    EXPECT_EQ(SensibilidadeDeTeste, QStringLiteral("2"));
    EXPECT_EQ(CitarDeTeste, QStringLiteral("false"));
    const QString ini = QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini")));
    EXPECT_TRUE(
        ini.contains(QStringLiteral("[ConfiguracoesDeTeste]\r\nTerminologiaDeTeste=tiróide\r\nSensibilidadeDeTeste=2\r\nCitarDeTeste=false\r\n")))
        << ini.toStdString();

    // A stored value that no radio button writes shows the last one; the reset shows the defaults.
    TerminologiaDeTeste = QStringLiteral("outra");
    JanelaDeTeste outra;
    outra.show();
    EXPECT_TRUE(findByName<QRadioButton>(&outra, QStringLiteral("rbTiróide"))->isChecked());
    findByName<QPushButton>(&outra, QStringLiteral("btResetarConfiguracoes"))->click();
    EXPECT_TRUE(findByName<QRadioButton>(&outra, QStringLiteral("rbTireoide"))->isChecked());
    EXPECT_EQ(findByName<QSlider>(&outra, QStringLiteral("tbSensibilidade"))->value(), 3);
    dialogos->responder(ID_NAO);
    outra.close();
}

namespace {

// Two panels built from rows by the frame: one of one line, one of three lines that folds at reset.
class FormDePaineisDeLinhas : public TFormularioDeExame
{
public:
    FormDePaineisDeLinhas()
        : TFormularioDeExame(Descricao{QStringLiteral("TFormDePaineisDeLinhas")})
    {
        grupo = new TCategoryPanelGroup(QStringLiteral("gbPaineis"), painelDeFundo());
        registrarSecao(grupo);
        curto = painelDeLinhas(*grupo, QStringLiteral("CategoryPanelCurto"), QStringLiteral("Curto"), {caixa("chbCurto", "uma linha")});
        longo = painelDeLinhas(*grupo, QStringLiteral("CategoryPanelLongo"), QStringLiteral("Longo"), EstadoNoReset::Recolhido,
                               {radio("rbLongo1", "um").marcada(), linha(), radio("rbLongo2", "dois"), linha(), caixa("chbLongo", "três")});
        FormCreate();
    }

    TCategoryPanelGroup *grupo;
    TCategoryPanel *curto, *longo;
};

} // namespace

TEST_F(AmbienteDeFormularios, PainelDeLinhasTemAAlturaDasLinhasEEntraNasRotinasDePaineis)
{
    FormDePaineisDeLinhas f;
    for (TCategoryPanel *p : {f.curto, f.longo}) {
        SCOPED_TRACE(p->objectName().toStdString());
        EXPECT_EQ(p->alturaExpandida(), TCategoryPanel::kAlturaRecolhida + p->corpo()->layout()->sizeHint().height());
    }
    EXPECT_GT(f.longo->alturaExpandida(), f.curto->alturaExpandida());
    EXPECT_TRUE(f.longo->corpo()->isAncestorOf(f.controle<QCheckBox>(QStringLiteral("chbLongo"))));

    // Registered with the panel routines, each with its reset state (the creation resets them).
    EXPECT_FALSE(f.curto->Collapsed());
    EXPECT_TRUE(f.longo->Collapsed());
    EXPECT_EQ(f.grupo->height(), f.curto->alturaExpandida() + TCategoryPanel::kAlturaRecolhida);
    f.AbrePaineisExpansiveis();
    EXPECT_EQ(f.grupo->height(), f.curto->alturaExpandida() + f.longo->alturaExpandida());
    f.FechaPaineisExpansiveis();
    EXPECT_EQ(f.grupo->height(), 2 * TCategoryPanel::kAlturaRecolhida);
    f.ResetaPaineisExpansiveis();
    EXPECT_FALSE(f.curto->Collapsed());
    EXPECT_TRUE(f.longo->Collapsed());
}
