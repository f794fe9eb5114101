// A small exam built on every parameter of the frame: the unit switch policy, red at every
// application, the comparison memo on "inalterado", fields without change or key-up handler, panels
// folded by the reset, re-layout suspended in the panel routines, the two-column grid with the side
// choice and mirrored sides, and a side-by-side report with hand-built lists and measurements; plus
// the single-block report hooks (introduction key, normal and rest-normal policies, the exam's
// passes and their moments, stops as results); the default text of a field, a group's colours, one
// red list painted by itself and a control moved into the bottom bar; an exam's own comparison
// choice with the suffix on the panel's names, the conclusion's closing literal with the words
// after it and after the comparison, and a side choice that resets the form with a box of the
// exam's own before it on the band.

#include "AmbienteDeFormularios.h"
#include "Comum/RelatorioRTF.h"
#include "Localizar.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/FormularioDeExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/LadosDoFormulario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using C = Configuracoes::Chave;

class TFormExameDeTeste : public TFormularioDeExame
{
public:
    static Descricao descricao(RegraDaUnidade regra = RegraDaUnidade::QuandoMudar, bool vermelho = true, bool suspender = true,
                               bool teclaSolta = false, bool decimais = false)
    {
        Descricao d;
        d.decimaisNasDuasUnidades = decimais;
        d.classe = QStringLiteral("TFormExameDeTeste");
        d.codigoDoExame = QStringLiteral("TESTE");
        d.regraDaUnidade = regra;
        d.vermelhoACadaAplicacao = vermelho;
        d.inalteradoHabilitaDescricao = true;
        d.teclaSoltaNosCampos = teclaSolta;
        d.paineisRecolhidosNoReset = true;
        d.suspenderReLayoutNosPaineis = suspender;
        d.grade = GradeDoFormulario::DuasColunas;
        return d;
    }

    // With trocaDeLadoReinicia a side chosen resets the form; with tipoDeExame a box stands on
    // the band left of "Lado examinado".
    explicit TFormExameDeTeste(const Descricao &d = descricao(), bool trocaDeLadoReinicia = false, bool tipoDeExame = false)
        : TFormularioDeExame(d)
    {
        DescricaoDosLados l;
        l.radioDireito = QStringLiteral("rbUSTesteDireito");
        l.radioEsquerdo = QStringLiteral("rbUSTesteEsquerdo");
        l.radioBilateral = QStringLiteral("rbUSTesteBilateral");
        l.grupoDireito = QStringLiteral("AdvPanelGroup1");
        l.grupoEsquerdo = QStringLiteral("AdvPanelGroup2");
        l.tituloDireito = QStringLiteral("TESTE DIREITO:");
        l.tituloEsquerdo = QStringLiteral("TESTE ESQUERDO:");
        l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
        l.trocaDeLadoReinicia = trocaDeLadoReinicia;
        if (tipoDeExame)
            l.antesDoLado = [](QWidget *faixa) {
                auto *tipo = new TGrupoComTitulo(QStringLiteral("Tipo de exame"), faixa);
                tipo->setObjectName(QStringLiteral("gbTipoDeExame"));
                tipo->setFixedSize(160, 50);
                return tipo;
            };
        lados = new TLadosDoFormulario(*this, l);
        adicionarEscolhaDaComparacao(QStringLiteral("rbNoduloEstavel"), QStringLiteral("o nódulo descrito encontra-se estável"),
                                     QStringLiteral("chbNoduloEstavelCitarData"), QStringLiteral("citar data do ex. anterior:"),
                                     QStringLiteral("dtpNoduloEstavelData"));
        FormCreate();
    }

    // One side's panels: three tendons (folded by the reset, the form's default) and a cyst with
    // three lengths and a field without change handler (unfolded by the reset, its own state).
    void construirLado(TCategoryPanelGroup &g, Lado lado)
    {
        const QString L = letraDoLado(lado);
        TCategoryPanel *tendoes = g.adicionarPainel(QStringLiteral("CategoryPanelTendoes") + L, QStringLiteral("Tendões"), 100);
        registrarPainelExpansivel(tendoes);
        int topo = 4;
        for (const char *nome : {"chbTendaoSupra", "chbTendaoInfra", "chbTendaoRedondo"}) {
            auto *c = new QCheckBox(QLatin1String(nome), tendoes->corpo());
            c->setObjectName(QLatin1String(nome) + L);
            c->move(10, topo);
            topo += 22;
            registrarControle(c);
        }
        TCategoryPanel *cisto = g.adicionarPainel(QStringLiteral("CategoryPanelCisto") + L, QStringLiteral("Cisto"), 80);
        registrarPainelExpansivel(cisto, EstadoNoReset::Expandido);
        auto *chbCisto = new QCheckBox(QStringLiteral("cisto"), cisto->corpo());
        chbCisto->setObjectName(QStringLiteral("chbCisto") + L);
        registrarControle(chbCisto);
        for (const char *nome : {"nudCistoA", "nudCistoB", "nudCistoC"})
            criarCampoDeComprimento(cisto->corpo(), QLatin1String(nome) + L, 1.0);
        semTrocaDeCor(criarCampoDeComprimento(cisto->corpo(), QStringLiteral("nudCistoSemCor") + L, 0.5));
    }

    template <typename T> T *porNome(const QString &nome, Lado lado) const { return controle<T>(nome + letraDoLado(lado)); }

    TLadosDoFormulario *lados = nullptr;

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &g) override
    {
        RoteiroPorLado r;
        r.secaoDeFrases = QStringLiteral("Frases_Punho");
        r.titulo = QStringLiteral("Ultrassonografia de Teste");
        r.chaveDaIntroducao = QStringLiteral("_Frase_Introdutoria_Punhos");
        r.paragrafos = {QStringLiteral("tendões"), QStringLiteral("cisto")};
        r.ordemDosParagrafos = QStringLiteral("tendões*cisto");
        r.conclusaoNormal = QStringLiteral("Exame normal.");
        r.demaisAchadosNormais = QStringLiteral("Demais normais.");
        r.achados = [this](TGeradorDeLaudo &g, Lado lado) {
            const auto marcado = [&](const char *nome) { return porNome<QCheckBox>(QLatin1String(nome), lado)->isChecked(); };
            const ListaManual lista = montarLista({{marcado("chbTendaoSupra"), QStringLiteral("do supraespinhal")},
                                                   {marcado("chbTendaoInfra"), QStringLiteral("do infraespinhal")},
                                                   {marcado("chbTendaoRedondo"), QStringLiteral("do redondo menor")}});
            if (lista.quantidade > 0)
                g.novaFrase(QStringLiteral("tendões"),
                            lista.frase({.singular = QStringLiteral("Tendão "),
                                         .plural = QStringLiteral("Tendões "),
                                         .fraseSingular = QStringLiteral("espessado."),
                                         .frasePlural = QStringLiteral("espessados.")}));
            if (marcado("chbCisto")) {
                const auto campo = [&](const char *nome) { return porNome<TCampoNumerico>(QLatin1String(nome), lado); };
                g.novaFrase(QStringLiteral("cisto"),
                            QStringLiteral("Cisto de") + g.tresDimensoes(campo("nudCistoA"), campo("nudCistoB"), campo("nudCistoC")));
                g.novaFrase(QStringLiteral("cisto"), QStringLiteral("Colo") + g.medindo(campo("nudCistoSemCor"), true) + QLatin1Char('.'));
            }
        };
        r.conclusoes = [this](TGeradorDeLaudo &g, Lado lado) {
            if (porNome<QCheckBox>(QStringLiteral("chbCisto"), lado)->isChecked())
                g.conclusao(QStringLiteral("cisto"), QStringLiteral("Cisto."), QStringLiteral("cisto"));
        };
        return g.gerarPorLado(r, lados->direito(), lados->esquerdo(), estadoDaComparacao()).estaPronto();
    }
};

} // namespace

class ExameDeTesteTeste : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        criarBancoDeFrases();
        definirUnidade(QStringLiteral("cm"));
    }
    void definirUnidade(const QString &unidade) { definirGerais({{C::UnidadeAUsarNosFormularios, unidade}}); }
    // The applied flag cleared by a settings save, then the next paint.
    void aplicar(TFormExameDeTeste &form)
    {
        aplicado = false;
        form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        form.FormPaint();
    }
    bool aplicado = false;
};

TEST_F(ExameDeTesteTeste, RegraDaUnidadeEVermelhoACadaAplicacao)
{
    // A field typed on (black) after the first application, then the settings applied again.
    struct Caso {
        RegraDaUnidade regra;
        bool vermelho;
        bool decimais; // decimal in both units
        const char *unidadeDepois;
        const char *texto; // of the typed field after the second application
        bool intocado;
        int casas; // of a length field after it
    };
    // clang-format off
    const Caso casos[] = {
        {RegraDaUnidade::QuandoMudar, false, false, "cm", "3,0", false, 1},
        {RegraDaUnidade::QuandoMudar, false, false, "mm", "10", true, 0},
        {RegraDaUnidade::QuandoMudar, false, true, "mm", "10,0", true, 1},
        {RegraDaUnidade::QuandoMudar, true, false, "cm", "3,0", true, 1},
        {RegraDaUnidade::ACadaAplicacao, false, false, "cm", "1,0", true, 1},
        {RegraDaUnidade::ACadaAplicacao, false, false, "mm", "10", true, 0},
        {RegraDaUnidade::Nenhuma, false, false, "mm", "3,0", false, 1},
        {RegraDaUnidade::Nenhuma, true, false, "mm", "3,0", true, 1},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(
            QStringLiteral("regra %1 vermelho %2 unidade %3").arg(int(c.regra)).arg(c.vermelho).arg(QLatin1String(c.unidadeDepois)).toStdString());
        definirUnidade(QStringLiteral("cm"));
        TFormExameDeTeste form(TFormExameDeTeste::descricao(c.regra, c.vermelho, true, false, c.decimais));
        aplicar(form);
        TCampoNumerico *campo = form.porNome<TCampoNumerico>(QStringLiteral("nudCistoA"), Lado::Direito);
        campo->setText(QStringLiteral("3"));
        ASSERT_FALSE(campo->intocado());
        definirUnidade(QLatin1String(c.unidadeDepois));
        aplicar(form);
        EXPECT_TRUE(aplicado);
        EXPECT_EQ(campo->Text(), QLatin1String(c.texto));
        EXPECT_EQ(campo->intocado(), c.intocado);
        EXPECT_EQ(campo->decimals(), c.casas);
    }
}

TEST_F(ExameDeTesteTeste, CamposSemTrocaDeCorESemTeclaSolta)
{
    for (const bool teclaSolta : {false, true}) {
        SCOPED_TRACE(teclaSolta);
        TFormExameDeTeste form(TFormExameDeTeste::descricao(RegraDaUnidade::QuandoMudar, false, true, teclaSolta));
        aplicar(form);
        // A field with its change handler turns black when edited; one without stays red.
        TCampoNumerico *comCor = form.porNome<TCampoNumerico>(QStringLiteral("nudCistoA"), Lado::Esquerdo);
        TCampoNumerico *semCor = form.porNome<TCampoNumerico>(QStringLiteral("nudCistoSemCor"), Lado::Esquerdo);
        ASSERT_TRUE(comCor->intocado());
        ASSERT_TRUE(semCor->intocado());
        comCor->setText(QStringLiteral("2"));
        semCor->setText(QStringLiteral("2"));
        EXPECT_FALSE(comCor->intocado());
        EXPECT_TRUE(semCor->intocado());
        // Backspace on a zeroed field selects its text only where the key-up handler is bound.
        comCor->setText(QStringLiteral("0"));
        QLineEdit *edicao = comCor->findChild<QLineEdit *>();
        ASSERT_NE(edicao, nullptr);
        edicao->deselect();
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(comCor, &solta);
        EXPECT_EQ(edicao->hasSelectedText(), teclaSolta);
        EXPECT_EQ(comCor->selecaoDeZerado(), teclaSolta);
    }
}

TEST_F(ExameDeTesteTeste, PaineisNoResetEReLayoutSuspenso)
{
    for (const bool suspender : {false, true}) {
        SCOPED_TRACE(suspender);
        TFormExameDeTeste form(TFormExameDeTeste::descricao(RegraDaUnidade::QuandoMudar, false, suspender));
        const auto painel = [&](const char *nome, Lado lado) { return findByName<TCategoryPanel>(&form, QLatin1String(nome) + letraDoLado(lado)); };
        // A panel without a state of its own takes the form's (folded), the cyst its own.
        for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
            EXPECT_TRUE(painel("CategoryPanelTendoes", lado)->Collapsed());
            EXPECT_FALSE(painel("CategoryPanelCisto", lado)->Collapsed());
        }
        // Four panels change in each routine: re-laid out after each, or once at the end.
        const int porRotina = suspender ? 1 : 2;
        int antes = form.reLayoutsDosPaineis();
        form.btnFecharTodosPaineisClick();
        EXPECT_EQ(form.reLayoutsDosPaineis() - antes, porRotina);
        antes = form.reLayoutsDosPaineis();
        form.btnExpandirTodosPaineisClick();
        EXPECT_EQ(form.reLayoutsDosPaineis() - antes, suspender ? 1 : 2 * 2);
        antes = form.reLayoutsDosPaineis();
        form.btnReiniciarClick();
        EXPECT_EQ(form.reLayoutsDosPaineis() - antes, porRotina);
        EXPECT_TRUE(painel("CategoryPanelTendoes", Lado::Esquerdo)->Collapsed());
        EXPECT_FALSE(painel("CategoryPanelCisto", Lado::Esquerdo)->Collapsed());
        // The user's own fold still re-lays out at once.
        antes = form.reLayoutsDosPaineis();
        painel("CategoryPanelCisto", Lado::Direito)->Collapse();
        EXPECT_EQ(form.reLayoutsDosPaineis() - antes, 1);
    }
}

TEST_F(ExameDeTesteTeste, ComparacaoInalteradoHabilitaDescricao)
{
    TFormExameDeTeste form;
    form.rbInalterado->setChecked(true);
    EXPECT_TRUE(form.edtDescricaoAlteracoes->isEnabled());
    EXPECT_TRUE(form.chbCitarDataExameAnterior->isEnabled());
    form.rbNaoDisponivel->setChecked(true);
    EXPECT_FALSE(form.edtDescricaoAlteracoes->isEnabled());
}

// The exam's own comparison choice and the suffix on the comparison panel's names.
TEST_F(ExameDeTesteTeste, EscolhaPropriaDaComparacaoENomesComSufixo)
{
    TFormularioDeExame::Descricao d = TFormExameDeTeste::descricao();
    d.sufixoDosNomesDaComparacao = QStringLiteral("3");
    TFormExameDeTeste form(d);
    for (const char *nome : {"rbNaoComparar3", "rbInalterado3", "dtpExameAnterior3", "edtDescricaoAlteracoes3"})
        EXPECT_NE(findByName<QWidget>(&form, QLatin1String(nome)), nullptr) << nome;
    EXPECT_EQ(form.findChild<QWidget *>(QStringLiteral("rbNaoComparar")), nullptr);

    auto *estavel = form.controle<QRadioButton>(QStringLiteral("rbNoduloEstavel"));
    auto *citar = form.controle<QCheckBox>(QStringLiteral("chbNoduloEstavelCitarData"));
    auto *data = form.controle<QDateEdit>(QStringLiteral("dtpNoduloEstavelData"));
    const QDate anterior = QDate::currentDate().addDays(-d.diasAteOExameAnterior);
    EXPECT_EQ(data->date(), anterior);
    // Its box and date only while it is chosen; choosing it leaves the other choices' details off.
    EXPECT_FALSE(citar->isEnabled());
    EXPECT_FALSE(data->isEnabled());
    form.rbInalterado->setChecked(true);
    EXPECT_TRUE(form.chbCitarDataExameAnterior->isEnabled());
    EXPECT_FALSE(citar->isEnabled());
    estavel->setChecked(true);
    EXPECT_FALSE(form.rbInalterado->isChecked());
    EXPECT_TRUE(citar->isEnabled());
    EXPECT_TRUE(data->isEnabled());
    EXPECT_FALSE(form.chbCitarDataExameAnterior->isEnabled());
    EXPECT_FALSE(form.edtDescricaoAlteracoes->isEnabled());
    // The reset brings back the panel as created, the date at the previous exam's distance.
    citar->setChecked(true);
    data->setDate(anterior.addDays(-30));
    form.btnReiniciarClick();
    EXPECT_FALSE(estavel->isChecked());
    EXPECT_FALSE(citar->isChecked());
    EXPECT_FALSE(citar->isEnabled());
    EXPECT_EQ(data->date(), anterior);
}

TEST_F(ExameDeTesteTeste, DuasColunasLadosEspelhadosERadiosDosLados)
{
    TFormExameDeTeste form;
    form.resize(979, 617);
    form.show();
    QApplication::processEvents();
    // The band spans the panel; the right side's column is the left half, the left side's the right.
    EXPECT_EQ(form.painelDeFundo()->width(), 948);
    EXPECT_EQ(form.faixaDoTopo()->width(), 948);
    EXPECT_EQ(form.coluna(Lado::Direito)->geometry(), QRect(0, form.faixaDoTopo()->height(), 474, form.coluna(Lado::Direito)->height()));
    EXPECT_EQ(form.coluna(Lado::Esquerdo)->x(), 474);
    EXPECT_EQ(form.coluna(Lado::Esquerdo)->width(), 474);
    EXPECT_EQ(form.lados->titulo(Lado::Direito)->objectName(), QStringLiteral("CategoryPanelGroupTituloE"));
    EXPECT_EQ(form.lados->titulo(Lado::Direito)->primeiroPainel()->Caption(), QStringLiteral("TESTE DIREITO:"));
    EXPECT_EQ(form.lados->titulo(Lado::Esquerdo)->objectName(), QStringLiteral("CategoryPanelGroupTituloD"));
    EXPECT_EQ(form.lados->titulo(Lado::Esquerdo)->primeiroPainel()->Caption(), QStringLiteral("TESTE ESQUERDO:"));
    EXPECT_FALSE(form.lados->titulo(Lado::Esquerdo)->primeiroPainel()->isEnabled());
    EXPECT_EQ(form.lados->grupo(Lado::Esquerdo)->objectName(), QStringLiteral("AdvPanelGroup2"));
    EXPECT_EQ(form.lados->grupo(Lado::Direito)->parentWidget(), form.coluna(Lado::Direito));
    // Mirrored sides: the same panels in the same order, with the side's letter.
    QStringList direitos, esquerdos;
    for (TCategoryPanel *p : form.lados->grupo(Lado::Direito)->paineis())
        direitos << p->objectName().chopped(1) + p->Caption();
    for (TCategoryPanel *p : form.lados->grupo(Lado::Esquerdo)->paineis())
        esquerdos << p->objectName().chopped(1) + p->Caption();
    EXPECT_EQ(direitos, esquerdos);

    struct Caso {
        QRadioButton *radio;
        bool direito, esquerdo;
    };
    form.porNome<QCheckBox>(QStringLiteral("chbCisto"), Lado::Esquerdo)->setChecked(true);
    for (const Caso &c : {Caso{form.lados->rbDireito, true, false}, Caso{form.lados->rbEsquerdo, false, true},
                          Caso{form.lados->rbBilateral, true, true}, Caso{form.lados->rbDireito, true, false}}) {
        SCOPED_TRACE(c.radio->objectName().toStdString());
        c.radio->setChecked(true);
        EXPECT_EQ(c.radio->text(),
                  c.radio == form.lados->rbDireito        ? QStringLiteral("DIREITO")
                      : c.radio == form.lados->rbEsquerdo ? QStringLiteral("ESQUERDO")
                                                          : QStringLiteral("BILATERAL"));
        EXPECT_EQ(!form.lados->grupo(Lado::Direito)->isHidden(), c.direito);
        EXPECT_EQ(!form.lados->titulo(Lado::Direito)->isHidden(), c.direito);
        EXPECT_EQ(!form.lados->grupo(Lado::Esquerdo)->isHidden(), c.esquerdo);
        EXPECT_EQ(!form.lados->titulo(Lado::Esquerdo)->isHidden(), c.esquerdo);
        EXPECT_EQ(form.lados->direito(), c.direito);
        EXPECT_EQ(form.lados->esquerdo(), c.esquerdo);
    }
    // The hidden side keeps its values; the reset selects "BILATERAL" and shows both again.
    EXPECT_TRUE(form.porNome<QCheckBox>(QStringLiteral("chbCisto"), Lado::Esquerdo)->isChecked());
    form.btnReiniciarClick();
    EXPECT_TRUE(form.lados->rbBilateral->isChecked());
    EXPECT_FALSE(form.lados->grupo(Lado::Esquerdo)->isHidden());
    EXPECT_FALSE(form.porNome<QCheckBox>(QStringLiteral("chbCisto"), Lado::Esquerdo)->isChecked());
    // "Lado examinado" is never folded.
    TCategoryPanel *painelDoLado = form.faixaDoTopo()->findChild<TCategoryPanel *>(QStringLiteral("CategoryPanel2"));
    ASSERT_NE(painelDoLado, nullptr);
    EXPECT_EQ(painelDoLado->Caption(), QStringLiteral("Lado examinado"));
    painelDoLado->Collapse();
    EXPECT_FALSE(painelDoLado->Collapsed());
}

TEST_F(ExameDeTesteTeste, TrocaDeLadoReiniciaEPainelAntesDoLado)
{
    for (const bool reinicia : {false, true}) {
        SCOPED_TRACE(reinicia);
        TFormExameDeTeste form(TFormExameDeTeste::descricao(), reinicia, true);
        form.resize(979, 617);
        form.show();
        QApplication::processEvents();
        // The exam's own box stands on the band, left of "Lado examinado".
        QWidget *tipo = findByName<QWidget>(&form, QStringLiteral("gbTipoDeExame"));
        QWidget *ladoExaminado = findByName<QWidget>(&form, QStringLiteral("CategoryPanel2"));
        ASSERT_NE(tipo, nullptr);
        EXPECT_TRUE(form.faixaDoTopo()->isAncestorOf(tipo));
        EXPECT_LT(tipo->mapTo(&form, QPoint()).x(), ladoExaminado->mapTo(&form, QPoint()).x());
        // A side chosen: with the switch, the findings of both sides go back and the side stays.
        QCheckBox *cistoD = form.porNome<QCheckBox>(QStringLiteral("chbCisto"), Lado::Direito);
        QCheckBox *cistoE = form.porNome<QCheckBox>(QStringLiteral("chbCisto"), Lado::Esquerdo);
        cistoD->setChecked(true);
        cistoE->setChecked(true);
        form.lados->rbEsquerdo->setChecked(true);
        EXPECT_TRUE(form.lados->rbEsquerdo->isChecked());
        EXPECT_EQ(cistoD->isChecked(), !reinicia);
        EXPECT_EQ(cistoE->isChecked(), !reinicia);
        // "Começar novo laudo" still selects BILATERAL.
        form.btnReiniciarClick();
        EXPECT_TRUE(form.lados->rbBilateral->isChecked());
        EXPECT_FALSE(cistoE->isChecked());
    }
}

TEST_F(ExameDeTesteTeste, LaudoPorLadoComListasEMedidas)
{
    definirLaudoSemDecoracao(true);
    struct Caso {
        const char *nome;
        const char *unidade;
        QList<bool> tendoesD; // supra, infra, redondo of the right side
        bool cistoD;
        const char *medidaD; // typed into the three lengths and the field without colour change
        QStringList esperados;
        QStringList ausentes;
    };
    // clang-format off
    const QList<Caso> casos = {
        {"um tendão, normal à esquerda", "cm", {false, true, false}, false, "1",
         // The list's leading blank after "Tendão " is reduced by the clean-up.
         {"Tendão do infraespinhal espessado.", "Exame normal."}, {"Tendões", "#cisto"}},
        {"dois tendões", "cm", {true, false, true}, false, "1", {"Tendões do supraespinhal e do redondo menor espessados."}, {}},
        {"três tendões", "cm", {true, true, true}, false, "1",
         {"Tendões do supraespinhal, do infraespinhal e do redondo menor espessados."}, {}},
        {"cisto em centímetros", "cm", {}, true, "2,5", {"Cisto de 2,5 x 2,5 x 2,5 cm.", "Colo (medindo 2,5 cm).", "Cisto.", "Demais normais.", "#cisto"}, {}},
        {"cisto em milímetros", "mm", {}, true, "25", {"Cisto de 2,5 x 2,5 x 2,5 cm.", "Colo (medindo 2,5 cm)."}, {}},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        definirUnidade(QLatin1String(c.unidade));
        saida.laudosEntregues.clear();
        TFormExameDeTeste form;
        aplicar(form);
        const char *nomes[] = {"chbTendaoSupra", "chbTendaoInfra", "chbTendaoRedondo"};
        for (qsizetype i = 0; i < c.tendoesD.size(); ++i)
            form.porNome<QCheckBox>(QLatin1String(nomes[i]), Lado::Direito)->setChecked(c.tendoesD[i]);
        form.porNome<QCheckBox>(QStringLiteral("chbCisto"), Lado::Direito)->setChecked(c.cistoD);
        for (const char *n : {"nudCistoA", "nudCistoB", "nudCistoC", "nudCistoSemCor"})
            form.porNome<TCampoNumerico>(QLatin1String(n), Lado::Direito)->setText(QLatin1String(c.medidaD));
        form.btnGerarLaudo->click();
        ASSERT_EQ(saida.laudosEntregues.size(), 1);
        const QString rtf = saida.laudosEntregues.first();
        for (const QString &e : c.esperados)
            EXPECT_TRUE(rtf.contains(e)) << e.toStdString() << "\n" << rtf.toStdString();
        for (const QString &a : c.ausentes)
            EXPECT_FALSE(rtf.contains(a)) << a.toStdString();
        // Both blocks, the right first, each titled in a bilateral report.
        const qsizetype direito = rtf.indexOf(QStringLiteral("Ultrassonografia de Teste direito"));
        const qsizetype esquerdo = rtf.indexOf(QStringLiteral("Ultrassonografia de Teste esquerdo"));
        EXPECT_GE(direito, 0);
        EXPECT_GT(esquerdo, direito);
    }
}

TEST_F(ExameDeTesteTeste, ListaManualJuntaComVirgulaOuE)
{
    struct Caso {
        QList<bool> presentes;
        const char *texto;
        int quantidade;
        const char *frase;
    };
    const Caso casos[] = {
        {{false, false, false}, "", 0, "Tendão  X."},
        {{true, false, false}, " A", 1, "Tendão  A X."},
        {{false, false, true}, " C", 1, "Tendão  C X."},
        {{true, true, false}, " A e B", 2, "Tendões A e B Xs."},
        {{true, false, true}, " A e C", 2, "Tendões A e C Xs."},
        {{true, true, true}, " A, B e C", 3, "Tendões A, B e C Xs."},
        {{false, true, true}, " B e C", 2, "Tendões B e C Xs."},
    };
    for (const Caso &c : casos) {
        // clang-format off
        const ListaManual l = montarLista({{c.presentes[0], QStringLiteral("A")}, {c.presentes[1], QStringLiteral("B")},
                                           {c.presentes[2], QStringLiteral("C")}});
        // clang-format on
        EXPECT_EQ(l.texto, QLatin1String(c.texto));
        EXPECT_EQ(l.quantidade, c.quantidade);
        // clang-format off
        EXPECT_EQ(l.frase({.singular = QStringLiteral("Tendão "), .plural = QStringLiteral("Tendões "), .fraseSingular = QStringLiteral("X."),
                           .frasePlural = QStringLiteral("Xs.")}),
                  QString::fromUtf8(c.frase));
        // clang-format on
    }
}

// The single-block report's hooks: introduction by key, the normal and rest-normal policies, the
// exam's passes at their moments and in their order, a stop as a result.
class GanchosDoLaudoTeste : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        criarBancoDeFrases();
        definirLaudoSemDecoracao(false);
    }
    RoteiroDoLaudo roteiro(bool achado)
    {
        RoteiroDoLaudo r;
        r.secaoDeFrases = QStringLiteral("Frases_Punho");
        r.chaveDaIntroducao = QStringLiteral("Frase_Ausencia_de_Cistos_no_Punho");
        r.titulo = [](TGeradorDeLaudo &) { return QStringLiteral(" Teste"); };
        r.paragrafos = {QStringLiteral("p")};
        r.ordemDosParagrafos = QStringLiteral("p");
        r.conclusoes = [achado](TGeradorDeLaudo &g) {
            if (achado)
                g.conclusao(QStringLiteral("p"), QStringLiteral("Achado"));
        };
        r.conclusaoNormal = QStringLiteral("Normal");
        return r;
    }
    QString gerar(const RoteiroDoLaudo &r, ResultadoDoLaudo *resultado = nullptr)
    {
        TRelatorioRTF relatorio;
        TGeradorDeLaudo g(relatorio, QStringLiteral("\\par "));
        const ResultadoDoLaudo res = g.gerar(r, EstadoDaComparacao{});
        if (resultado)
            *resultado = res;
        return relatorio.RTF_String;
    }
};

TEST_F(GanchosDoLaudoTeste, FraseNormalEDemaisConformeAPolitica)
{
    struct Caso {
        bool achado;
        FormaDaFraseNormal forma;
        const char *demais;
        bool demaisSempre;
        const char *esperado; // what follows the last conclusion line (or the heading)
        const char *ausente;
    };
    const Caso casos[] = {
        {false, FormaDaFraseNormal::ComoGuardada, "Demais", false, "\\par Normal\\cf0", "Demais"},
        {false, FormaDaFraseNormal::SemPontoFinal, "Demais", false, "\\par Normal. \\cf0", "Demais"},
        {true, FormaDaFraseNormal::ComoGuardada, "Demais", false, "\\par Achado\\par Demais\\cf0", "Normal"},
        {true, FormaDaFraseNormal::SemPontoFinal, "Demais", false, "\\par Achado\\par Demais. \\cf0", "Normal"},
        {true, FormaDaFraseNormal::ComoGuardada, "", false, "\\par Achado\\cf0", "Normal"},
        // Written always: an empty setting leaves an empty paragraph.
        {true, FormaDaFraseNormal::ComoGuardada, "", true, "\\par Achado\\par \\cf0", "Normal"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.esperado);
        RoteiroDoLaudo r = roteiro(c.achado);
        r.formaDaFraseNormal = c.forma;
        r.demaisAchadosNormais = QLatin1String(c.demais);
        r.demaisSempre = c.demaisSempre;
        const QString rtf = gerar(r);
        EXPECT_TRUE(rtf.contains(QLatin1String(c.esperado))) << rtf.toStdString();
        EXPECT_FALSE(rtf.contains(QLatin1String(c.ausente))) << rtf.toStdString();
    }
}

TEST_F(GanchosDoLaudoTeste, IntroducaoPelaChavePassesEMomentos)
{
    definirGerais({{C::IniciarParagrafosComTab, QStringLiteral("true")}});
    QStringList ordem;
    RoteiroDoLaudo r = roteiro(false);
    const auto marca = [&ordem](const char *nome) {
        return [&ordem, nome](TGeradorDeLaudo &g) {
            ordem << QLatin1String(nome) + (g.RTF_String().contains(QStringLiteral("\\par\\tab ")) ? QStringLiteral("+tab") : QString());
        };
    };
    // clang-format off
    r.passes = {{MomentoDosPasses::AposTabulacao, marca("depois1")}, {MomentoDosPasses::AposVolume, marca("antes")},
                {MomentoDosPasses::AposTabulacao, marca("depois2")}, {MomentoDosPasses::Inicio, marca("inicio")}};
    // clang-format on
    r.passesProprios = [&ordem](TGeradorDeLaudo &, MomentoDosPasses m) {
        if (m == MomentoDosPasses::AposTabulacao)
            ordem << QStringLiteral("gancho");
    };
    ResultadoDoLaudo resultado = ResultadoDoLaudo::interrompido(QString());
    const QString rtf = gerar(r, &resultado);
    EXPECT_TRUE(resultado.estaPronto());
    // The passes before the tab pass see no tab yet; those after it do.
    // clang-format off
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("inicio"), QStringLiteral("antes"), QStringLiteral("gancho"), QStringLiteral("depois1+tab"),
                                  QStringLiteral("depois2+tab")}));
    // clang-format on
    // The introduction comes from its key, after the body's colour; without a key there is none.
    TRelatorioRTF relatorio;
    TGeradorDeLaudo leitor(relatorio, QString());
    leitor.lerFrases(QStringLiteral("Frases_Punho"));
    const QString introducao = leitor.frase(QStringLiteral("Frase_Ausencia_de_Cistos_no_Punho"));
    ASSERT_FALSE(introducao.isEmpty());
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\cf2\\par\\tab ") + introducao)) << rtf.toStdString();
    RoteiroDoLaudo semChave = roteiro(false);
    semChave.chaveDaIntroducao.clear();
    EXPECT_FALSE(gerar(semChave).contains(introducao));
}

// The conclusion's closing literal, the words after it, the previous-exam paragraph and the
// exam's additions after that, in this order.
TEST_F(GanchosDoLaudoTeste, FimDoNegritoAposConclusaoEAposComparacao)
{
    definirGerais({{C::TextoDaConclusaoEmNegrito, QStringLiteral("true")}});
    RoteiroDoLaudo r = roteiro(true);
    r.fimDoNegrito = QStringLiteral("\\b0\\i0 ");
    r.aposConclusao = [](TGeradorDeLaudo &g) { g.RTF_String() += QStringLiteral("APOS_CONCLUSAO"); };
    r.aposComparacao = [](TGeradorDeLaudo &g) { g.RTF_String() += QStringLiteral("APOS_COMPARACAO"); };
    EstadoDaComparacao comparacao;
    comparacao.escolha = EstadoDaComparacao::Escolha::NaoDisponivel;
    TRelatorioRTF relatorio;
    TGeradorDeLaudo g(relatorio, QStringLiteral("\\par "));
    ASSERT_TRUE(g.gerar(r, comparacao).estaPronto());
    const QString rtf = relatorio.RTF_String;
    TRelatorioRTF outro;
    TGeradorDeLaudo leitor(outro, QString());
    leitor.lerFrases(QStringLiteral("Frases_Punho"));
    const QString naoDisponivel = leitor.frase(QStringLiteral("Frase_Exame_Anterior_Nao_Disponivel"));
    ASSERT_FALSE(naoDisponivel.isEmpty());
    const qsizetype fim = rtf.indexOf(QStringLiteral("Achado\\b0\\i0 APOS_CONCLUSAO"));
    const qsizetype anterior = rtf.indexOf(naoDisponivel);
    const qsizetype depois = rtf.indexOf(QStringLiteral("APOS_COMPARACAO"));
    EXPECT_GE(fim, 0) << rtf.toStdString();
    EXPECT_GT(anterior, fim) << rtf.toStdString();
    EXPECT_GT(depois, anterior) << rtf.toStdString();
    // Without the bold setting the closing literal is not written; the hooks still are.
    definirGerais({{C::TextoDaConclusaoEmNegrito, QStringLiteral("false")}});
    const QString semNegrito = gerar(r);
    EXPECT_FALSE(semNegrito.contains(QStringLiteral("\\b0\\i0 "))) << semNegrito.toStdString();
    EXPECT_TRUE(semNegrito.contains(QStringLiteral("AchadoAPOS_CONCLUSAO"))) << semNegrito.toStdString();
    EXPECT_TRUE(semNegrito.contains(QStringLiteral("APOS_COMPARACAO")));
}

TEST_F(GanchosDoLaudoTeste, ParadaEhUmResultadoQueNaoEntregaNada)
{
    RoteiroDoLaudo r = roteiro(true);
    r.achados = [](TGeradorDeLaudo &g) { g.pararComMensagem(QStringLiteral("Medida impossível.")); };
    dialogos->responder(Dialogos::mrOk);
    ResultadoDoLaudo resultado = ResultadoDoLaudo::pronto();
    gerar(r, &resultado);
    EXPECT_EQ(resultado.tipo(), ResultadoDoLaudo::Tipo::Interrompido);
    EXPECT_EQ(resultado.motivo(), QStringLiteral("Medida impossível."));
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Medida impossível.")});
}

TEST_F(ExameDeTesteTeste, TextoPadraoCoresDoGrupoEListaVermelha)
{
    TFormExameDeTeste form;
    aplicar(form);
    // The reset's text of a field, in the unit applied, without resetting the form.
    TCampoNumerico *cisto = form.porNome<TCampoNumerico>(QStringLiteral("nudCistoA"), Lado::Direito);
    TCampoNumerico *colo = form.porNome<TCampoNumerico>(QStringLiteral("nudCistoSemCor"), Lado::Direito);
    cisto->setText(QStringLiteral("3"));
    EXPECT_EQ(form.textoPadraoDoCampo(cisto), QStringLiteral("1"));
    EXPECT_EQ(form.textoPadraoDoCampo(colo), QStringLiteral("0,5"));
    definirUnidade(QStringLiteral("mm"));
    aplicar(form);
    EXPECT_EQ(form.textoPadraoDoCampo(cisto), QStringLiteral("10"));
    EXPECT_EQ(form.textoPadraoDoCampo(colo), QStringLiteral("5"));
    TCampoNumerico solto;
    EXPECT_THROW(form.textoPadraoDoCampo(&solto), EVelmora);

    // A group's colours: its background, and the caption gradient of its panels.
    TCategoryPanelGroup *grupo = form.lados->titulo(Lado::Direito);
    EXPECT_FALSE(grupo->cor().isValid());
    grupo->definirCores(QColor(0x80, 0xFF, 0x80), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(grupo->cor(), QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(grupo->baseDoGradiente(), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_TRUE(grupo->autoFillBackground());
    EXPECT_EQ(grupo->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
    auto *cabecalho = grupo->primeiroPainel()->findChild<QWidget *>(grupo->primeiroPainel()->objectName() + QStringLiteral("_Cabecalho"));
    ASSERT_NE(cabecalho, nullptr);
    EXPECT_TRUE(cabecalho->styleSheet().contains(QStringLiteral("#a6caf0")));
    EXPECT_TRUE(cabecalho->styleSheet().contains(QStringLiteral("#80ff80")));

    // One red list painted by itself.
    QComboBox lista;
    lista.addItems({QStringLiteral("2,3"), QStringLiteral("2,4")});
    form.registrarListaVermelha(&lista, QStringLiteral("2,3"));
    EXPECT_FALSE(lista.property("intocada").toBool());
    TFormularioDeExame::pintarListaVermelha(&lista, true);
    EXPECT_TRUE(lista.property("intocada").toBool());
    EXPECT_EQ(lista.palette().color(QPalette::Active, QPalette::Text), QColor(0xFF, 0, 0));

    // A control of the exam moved into the bottom bar, just left of the report button.
    auto *botao = new QPushButton(QStringLiteral("CONCEPTO 1"), grupo->primeiroPainel()->corpo());
    form.colocarNaBarraDeBotoes(botao);
    EXPECT_EQ(botao->parentWidget(), &form);
    QLayout *barra = form.btnGerarLaudo->parentWidget()->layout()->itemAt(1)->layout();
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->indexOf(botao), barra->indexOf(form.btnGerarLaudo) - 1);
}
