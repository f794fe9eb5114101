// A small settings window built only from its key rows and group table, using every rule a row
// can carry: show rules of switches (exactly "true", unless "false", inverted), the title rule, a
// whole number, a reset value of the window's own, the order list, a track bar, controls made by
// the window itself, each row's place (group, line, place on the line, texts above and after),
// the look-up of a row's controls by its global, rows that follow a switch's check box, and the
// validation and after-write hooks.

#include "AmbienteDeFormularios.h"
#include "Excecoes.h"
#include "IniFile.h"
#include "Localizar.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// Each row is identified by the address of its global, which the group table, the look-ups and
// padraoDe all use in place of the key's text. The tests share these variables, so a value left by
// one would reach the next if the fixture did not reload the defaults.
QString tSaltar, tIncluir, tTitulo, tTituloFixo, tLigada, tSalvoSeFalso, tNaoCitar, tNunca, tLimite, tFrase, tOrdem, tNivel;

// Returns the same object on every call, built on the first one. JanelaDeTabela compares its
// address to tell this section from those the tests build, so returning a copy would break that
// check.
const TSecaoDeConfiguracoes &secaoDeTabela()
{
    using T = ItemDeConfiguracao::Tipo;
    using M = VinculoNaJanela::Marcacao;
    // The order of these rows is the order of the keys in the file, while kGrupos decides where
    // each one appears in the window. Frase carries two values: "Restante normal." is the row's
    // default and "Demais achados normais." is what the reset shows.
    static const TSecaoDeConfiguracoes secao(
        "ConfiguracoesDeTabela",
        {
            {"Saltar", "true", &tSaltar, T::Ligada, NaJanela::escolha("rbSaltar", "true", "rbNaoSaltar", "false").comRotulos("saltar", "NÃO saltar")},
            {"Incluir", "true", &tIncluir, T::Ligada, NaJanela::caixaDeTitulo("cbIncluir").comRotulos("Incluir título")},
            {"Titulo", "Meu Exame", &tTitulo, T::Texto, NaJanela::titulo("edtTitulo").comRotulos("Título do exame:")},
            {"TituloFixo", "Com Punção", &tTituloFixo, T::Texto, NaJanela::texto("edtTituloFixo").comRotulos("Título com punção:")},
            {"Ligada", "false", &tLigada, T::Ligada, NaJanela::caixa("chbLigada").comRotulos("ligada")},
            {"SalvoSeFalso", "true", &tSalvoSeFalso, T::LigadaSalvoSeFalso, NaJanela::caixa("chbSalvo", M::SalvoSeFalso).comRotulos("salvo")},
            {"Citar", "true", &tNaoCitar, T::Ligada, NaJanela::caixa("chbNaoCitar", M::SalvoSeVerdadeiro).comRotulos("não citar")},
            {"Sempre", "true", &tNunca, T::Ligada, NaJanela::caixa("chbNunca", M::SeFalso).comRotulos("nunca")},
            {"Limite", "25", &tLimite, T::Inteiro, NaJanela::texto("edtLimite").comRotulos("normal até").comTextoApos("cm³")},
            {"Frase", "Restante normal.", &tFrase, T::Texto, NaJanela::texto("edtFrase").comRotulos("Frase:").comReset("Demais achados normais.")},
            {"Ordem", "a*b*c", &tOrdem, T::Ordem, NaJanela::ordem("lbOrdemDosParagrafos").comTextoAcima("clique e arraste")},
            {"Nivel", "60", &tNivel, T::Decimos, NaJanela::trilha("trbNivel").comRotulos("nível:")},
        },
        &tSaltar);
    return secao;
}

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;
// clang-format off
const std::vector<GrupoNaJanela> kGrupos = {
    {.grupo = "Formatacao", .titulo = "Formatação", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&tSaltar}}},
    GrupoNaJanela::titulos(C::Direita, {{&tTituloFixo}, {&tIncluir}, {&tTitulo}}),
    {.grupo = "Opcoes", .titulo = nullptr, .coluna = C::Esquerda, .arranjo = A::Linhas,
     .linhas = {{&tLimite}, {&tLigada, &tSalvoSeFalso}, {&tNaoCitar}, {&tNunca}, {&tFrase}, {&tNivel}}},
    GrupoNaJanela::ordem(C::Esquerda, {&tOrdem}),
};
// clang-format on

// The value label beside the track bar, which the window makes itself.
std::vector<ExtraNaJanela> valorDoNivel()
{
    // Anchored to tNivel, so it stands on that row's line straight after the slider. A window
    // built from a section without tNivel has to pass its own list of extras, as the tests below
    // do with {}.
    return {ExtraNaJanela::depoisDe(&tNivel, [](QWidget *grupo) { return rotulo(grupo, QStringLiteral("6,0"), QStringLiteral("lblNivel")); })};
}

// Takes its whole layout from the constructor's arguments, so a test can hand in wrong tables and
// expect the constructor itself to throw. The two hooks are steered and observed through public
// fields.
class JanelaDeTabela : public TJanelaDeConfiguracoesDeExame
{
public:
    // The description keeps the address of the section, so a section built in a test is declared
    // before its window and outlives it.
    explicit JanelaDeTabela(const std::vector<GrupoNaJanela> &grupos = kGrupos, const std::vector<ExtraNaJanela> &extras = valorDoNivel(),
                            const TSecaoDeConfiguracoes &secao = secaoDeTabela())
        : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TJanelaDeTabela"),
                                                  .titulo = QStringLiteral("Teste"),
                                                  .cabecalho = QStringLiteral("Teste"),
                                                  .codigoDoExame = QStringLiteral("TABEL"),
                                                  .secao = &secao,
                                                  .classeDoFormulario = QStringLiteral("TFormDeTabela")})
    {
        // Wrong tables throw here, before any caller has a window. The range is set only for the
        // shared section, because looking up tNivel in another one would throw. A plain QSlider
        // stops at 99, so the 125 used by the save test needs the wider range.
        construirPelaTabela(grupos, extras);
        if (&secao == &secaoDeTabela())
            controle<QSlider>(&tNivel)->setRange(0, 250);
    }
    // The answer of the validation hook; a test sets it to false to have the save refused.
    bool aceitar = true;
    // Gains one entry for each run of the hook, so an empty list shows that the hook did not run.
    QStringList gravacoes; // the section's Limite in the file, seen by the after-write hook

protected:
    // Returning false ends the save with nothing written and the window still open.
    bool validar() override
    {
        if (!aceitar)
            Dialogos::Informacao(QStringLiteral("Preencha o limite."));
        return aceitar;
    }
    // Reads the value back from the file and not from tLimite, so the recorded entry also proves
    // that the file was already written when the hook ran.
    void aposGravar() override
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        gravacoes.append(ini.ReadString(QStringLiteral("ConfiguracoesDeTabela"), QStringLiteral("Limite"), QString()));
    }
};

// What a widget of a line shows: its objectName, or the text of a label without one.
QString descrever(QWidget *w)
{
    // Names come first, so a label the window makes itself appears by name, while the labels made
    // from a row's texts, which have none, fall through to the next case.
    if (!w->objectName().isEmpty())
        return w->objectName();
    // The quotes keep a text of several words readable as one widget: "clique e arraste" is a
    // single label, not three.
    if (auto *l = qobject_cast<QLabel *>(w))
        return QLatin1Char('"') + l->text() + QLatin1Char('"');
    // An unexpected widget still leaves a mark, so the comparison of lines fails instead of
    // passing over it.
    return QStringLiteral("?");
}

// The lines of a group's box as its layout holds them: the widgets of each line, left to right.
QStringList linhasDoGrupo(QWidget *grupo)
{
    QStringList linhas;
    // The group must already have a layout, since it is used without a null check.
    QLayout *coluna = grupo->layout();
    for (int i = 0; i < coluna->count(); ++i) {
        // A line is either one widget placed directly or a nested layout of several. An item that
        // is neither, such as a spacer, gives an empty string and so still counts as a line;
        // inside a nested layout it is skipped.
        QLayoutItem *item = coluna->itemAt(i);
        QStringList linha;
        if (item->widget())
            linha.append(descrever(item->widget()));
        else if (QLayout *fileira = item->layout())
            for (int k = 0; k < fileira->count(); ++k)
                if (QWidget *w = fileira->itemAt(k)->widget())
                    linha.append(descrever(w));
        linhas.append(linha.join(QLatin1Char(' ')));
    }
    return linhas;
}

} // namespace

class JanelaPorTabela : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        // Puts every global of the shared section back to its default, for instance tLimite to
        // "25" after a test that left "99". This has to come before a window is shown, because the
        // controls are filled from the globals.
        secaoDeTabela().carregarPadroes();
    }
    template <typename W> W *em(QWidget *janela, const char *nome) { return findByName<W>(janela, QLatin1String(nome)); }
};

TEST_F(JanelaPorTabela, CadaControleNasceDaSuaLinhaComNomeRotuloEGrupo)
{
    JanelaDeTabela janela;
    // In grupo, an empty string means a box without a title and nullptr means no box at all. A
    // null rotulo means that no label is checked.
    struct Caso {
        const char *nome, *classe, *rotulo, *grupo;
    };
    const Caso casos[] = {
        {"rbSaltar", "QRadioButton", "saltar", "Formatação"},
        {"rbNaoSaltar", "QRadioButton", "NÃO saltar", "Formatação"},
        {"cbIncluir", "QCheckBox", "Incluir título", ""},
        {"edtTitulo", "QLineEdit", "Título do exame:", ""},
        {"edtTituloFixo", "QLineEdit", "Título com punção:", ""},
        {"chbSalvo", "QCheckBox", "salvo", nullptr},
        {"chbNunca", "QCheckBox", "nunca", nullptr},
        {"edtLimite", "QLineEdit", "normal até", nullptr},
        {"trbNivel", "QSlider", "nível:", nullptr},
        {"lbOrdemDosParagrafos", "TListaDeParagrafos", nullptr, "Ordem dos parágrafos no laudo:"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto *w = em<QWidget>(&janela, c.nome);
        EXPECT_STREQ(w->metaObject()->className(), c.classe);
        // Buttons carry their own text. Other controls are described by a separate label, which is
        // found through its buddy.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            EXPECT_EQ(b->text(), QString::fromUtf8(c.rotulo));
        else if (c.rotulo) {
            // Gathers every label tied to the control, so a second label for the same row fails as
            // surely as a missing one.
            QStringList rotulos;
            for (QLabel *l : janela.findChildren<QLabel *>())
                if (l->buddy() == w)
                    rotulos.append(l->text());
            EXPECT_EQ(rotulos, QStringList{QString::fromUtf8(c.rotulo)});
        }
        // Null when the parent is a plain widget, which is how a group whose titulo is nullptr is
        // built.
        auto *grupo = qobject_cast<QGroupBox *>(w->parentWidget());
        if (c.grupo) {
            // Stops the test here because the next line dereferences the box.
            ASSERT_NE(grupo, nullptr);
            EXPECT_EQ(grupo->title(), QString::fromUtf8(c.grupo));
        } else {
            EXPECT_EQ(grupo, nullptr) << "solto, sem moldura";
        }
    }
    EXPECT_EQ(em<QGroupBox>(&janela, "gbNomeDaFonte")->title(), QString());
    // A group without a frame can still be found by the name its table gives it.
    EXPECT_EQ(janela.grupo(QStringLiteral("Opcoes")), em<QWidget>(&janela, "edtLimite")->parentWidget());
    // A whole number gets a narrow edit; the window's own control stands where its line says.
    EXPECT_LE(em<QLineEdit>(&janela, "edtLimite")->maximumWidth(), 60);
    EXPECT_EQ(em<QLabel>(&janela, "lblNivel")->parentWidget(), janela.grupo(QStringLiteral("Opcoes")));
}

// Each case breaks one rule of the layout tables and the constructor must refuse it, so a mistake
// in a table shows up as soon as the window is opened and not as a control that is silently
// absent.
TEST_F(JanelaPorTabela, TabelaDeDisposicaoErradaNaoConstroiAJanela)
{
    // Stands for a maker that returns no widget, which has to be reported and not skipped.
    const auto nenhum = [](QWidget *) -> QWidget * { return nullptr; };
    const auto rotuloProprio = [](QWidget *grupo) -> QWidget * { return rotulo(grupo, QStringLiteral("próprio")); };
    // Only its address matters: it matches no row of the section.
    QString foraDaSecao;
    struct Caso {
        const char *nome;
        std::vector<GrupoNaJanela> grupos;
        std::vector<ExtraNaJanela> extras;
    };
    // The first case leaves out kGrupos[2], the "Opcoes" group, so keys such as tLimite have no
    // place. Its extras are empty, so the error cannot come from the label anchored to tNivel.
    const std::vector<Caso> casos = {
        {"chave em grupo que a tabela não tem", {kGrupos[0], kGrupos[1], kGrupos[3]}, {}},
        {"controle próprio em grupo que a tabela não tem", kGrupos, {ExtraNaJanela::noFimDe("Inexistente", rotuloProprio)}},
        {"controle próprio junto de chave de outra seção", kGrupos, {ExtraNaJanela::antesDe(&foraDaSecao, rotuloProprio)}},
        {"controle próprio que a janela não faz", kGrupos, {ExtraNaJanela::noInicioDe("Ordem", nenhum)}},
    };
    for (const Caso &c : casos)
        EXPECT_THROW(JanelaDeTabela janela(c.grupos, c.extras), EVelmora) << c.nome;
}

// The same strictness one level down: each control of a shown key must stand on exactly one line,
// and no line may be empty.
TEST_F(JanelaPorTabela, LugarErradoNaLinhaDaChaveNaoConstroiAJanela)
{
    using T = ItemDeConfiguracao::Tipo;
    QString a, b, foraDaSecao, semJanela;
    // B has two radio buttons, numbered 0 and 1, so umControle(&b, 2) points past the end.
    // SemJanela has no control: it needs no line, and giving it one is an error.
    const TSecaoDeConfiguracoes secao("ConfiguracoesErradas",
                                      {{"A", "true", &a, T::Ligada, NaJanela::caixa("chbA").comRotulos("a")},
                                       {"B", "1", &b, T::Texto, NaJanela::escolha("rbB1", "1", "rbB2", "2").comRotulos("um", "dois")},
                                       {"SemJanela", "x", &semJanela, T::Texto, NaJanela::nenhum()}},
                                      &a);
    // Wraps the lines in one group that is otherwise valid, so the lines alone decide whether the
    // window is built.
    const auto opcoes = [](std::vector<LinhaNaJanela> linhas) {
        return GrupoNaJanela{.grupo = "Opcoes", .titulo = nullptr, .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = std::move(linhas)};
    };
    struct Caso {
        const char *nome;
        std::vector<LinhaNaJanela> linhas;
    };
    // In the case of a radio button on two lines, button 1 stands beside button 0 and again alone.
    // umPorLinha asks for a line per button, so it cannot share its line with another key.
    const Caso casos[] = {
        {"chave sem linha", {{&a}}},
        {"linha que nenhum controle ocupa", {{&a}, {}, {&b}}},
        {"chave em duas linhas", {{&a}, {&b}, {&a}}},
        {"controle além dos da chave", {{&a}, {umControle(&b, 0)}, {umControle(&b, 2)}}},
        {"radio sem linha", {{&a}, {umControle(&b, 1)}}},
        {"radio em duas linhas", {{&a}, {umControle(&b, 0), umControle(&b, 1)}, {umControle(&b, 1)}}},
        {"um por linha dividindo a linha", {{umPorLinha(&b), &a}}},
        {"chave de outra seção", {{&a}, {&b}, {&foraDaSecao}}},
        {"chave que a janela não mostra", {{&a}, {&b}, {&semJanela}}},
    };
    // The empty list of extras is needed: the default one is anchored to tNivel, which is not in
    // this section, and would make every case throw for the wrong reason.
    for (const Caso &c : casos)
        EXPECT_THROW(JanelaDeTabela janela({opcoes(c.linhas)}, {}, secao), EVelmora) << c.nome;
    // The same rows, each control once: built.
    EXPECT_NO_THROW(JanelaDeTabela janela({opcoes({{umPorLinha(&b)}, {&a}})}, {}, secao));
}

// Rows that follow a switch's check box: enabled only while the box shows the switch on, an
// inverted box while unticked, however the box got its state (shown, clicked, reset); their values
// are stored either way.
TEST_F(JanelaPorTabela, LinhasQueSeguemACaixaDeUmaChave)
{
    using T = ItemDeConfiguracao::Tipo;
    using M = VinculoNaJanela::Marcacao;
    // In the section below, Normal comes before the switch it follows and Cisto after it, so the
    // link must work whichever of the two is built first.
    QString concluir, normal, cisto, livre, citar, forma;
    const TSecaoDeConfiguracoes secao(
        "ConfiguracoesQueSeguem",
        {
            {"Normal", "Exame normal.", &normal, T::Texto, NaJanela::texto("edtNormal").comRotulos("normal").habilitadaSoCom(&concluir)},
            {"Concluir", "true", &concluir, T::Ligada, NaJanela::caixa("chbNaoConcluir", M::SalvoSeVerdadeiro).comRotulos("NÃO CONCLUIR")},
            {"Cisto", "Cisto.", &cisto, T::Texto, NaJanela::texto("edtCisto").comRotulos("cisto").habilitadaSoCom(&concluir)},
            {"Livre", "Livre.", &livre, T::Texto, NaJanela::texto("edtLivre").comRotulos("livre")},
            {"Citar", "true", &citar, T::Ligada, NaJanela::caixa("chbCitar").comRotulos("citar")},
            {"Forma", "a", &forma, T::Texto, NaJanela::escolha("rbFormaA", "a", "rbFormaB", "b").comRotulos("a", "b").habilitadaSoCom(&citar)},
        },
        &concluir);
    // clang-format off
    const std::vector<GrupoNaJanela> grupos = {{.grupo = "G", .titulo = "Grupo", .coluna = C::Esquerda, .arranjo = A::Titulos,
                                                .linhas = {{&normal}, {&concluir}, {&cisto}, {&livre}, {&citar}, {&forma}}}};
    // clang-format on
    const char *const seguemConcluir[] = {"edtNormal", "edtCisto"};
    // Both belong to one row, so all the buttons of a choice must follow the switch, not just the
    // first.
    const char *const seguemCitar[] = {"rbFormaA", "rbFormaB"};
    // Gives one flag per name, so a failed comparison shows which control is in the wrong state.
    const auto habilitados = [&](JanelaDeTabela &j, std::span<const char *const> nomes) {
        QList<bool> r;
        for (const char *n : nomes)
            r.append(em<QWidget>(&j, n)->isEnabled());
        return r;
    };
    const QList<bool> ligados = {true, true}, desligados = {false, false};

    struct Caso {
        const char *concluir, *citar;
        bool concluiu, citou;
    };
    // Both boxes treat only the exact text "true" as on. With "TRUE", chbNaoConcluir is shown
    // ticked and chbCitar unticked, so both sets of rows start disabled.
    const Caso casos[] = {
        {"true", "true", true, true},
        {"false", "false", false, false},
        {"", "", false, false},
        {"TRUE", "TRUE", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.concluir);
        // The globals are set before FormShow, which fills the controls from them.
        concluir = QString::fromUtf8(c.concluir);
        citar = QString::fromUtf8(c.citar);
        JanelaDeTabela janela(grupos, {}, secao);
        janela.FormShow();
        EXPECT_EQ(habilitados(janela, seguemConcluir), c.concluiu ? ligados : desligados);
        EXPECT_EQ(habilitados(janela, seguemCitar), c.citou ? ligados : desligados);
        EXPECT_TRUE(em<QWidget>(&janela, "edtLivre")->isEnabled());
        // Each box moves its own rows only.
        em<QCheckBox>(&janela, "chbNaoConcluir")->click();
        // Starting from "true", the inverted box is unticked; the click ticks it, the switch goes
        // off and edtNormal and edtCisto are disabled, while the buttons that follow Citar stay as
        // they were.
        EXPECT_EQ(habilitados(janela, seguemConcluir), c.concluiu ? desligados : ligados);
        EXPECT_EQ(habilitados(janela, seguemCitar), c.citou ? ligados : desligados);
        em<QCheckBox>(&janela, "chbCitar")->click();
        EXPECT_EQ(habilitados(janela, seguemCitar), c.citou ? desligados : ligados);
        EXPECT_TRUE(em<QWidget>(&janela, "edtLivre")->isEnabled());
        // The reset shows both switches on.
        janela.btResetarConfiguracoesClick();
        // Both defaults are "true". In the first case the clicks left both switches off, so the
        // reset has to enable the rows again; in the other cases the clicks had already turned
        // them on and the reset must leave them so.
        EXPECT_EQ(habilitados(janela, seguemConcluir), ligados);
        EXPECT_EQ(habilitados(janela, seguemCitar), ligados);
    }

    // What was typed into a row that stands disabled is stored.
    concluir = QStringLiteral("true");
    // A new window, so the clicks and the reset of the loop have no part in what is saved here.
    JanelaDeTabela janela(grupos, {}, secao);
    janela.FormShow();
    // Typed while the row is enabled; the click that follows disables it with the new text inside.
    em<QLineEdit>(&janela, "edtCisto")->setText(QStringLiteral("Cisto roto."));
    em<QCheckBox>(&janela, "chbNaoConcluir")->click();
    // If the row were still enabled, the checks after the save would prove nothing about disabled
    // rows.
    ASSERT_FALSE(em<QWidget>(&janela, "edtCisto")->isEnabled());
    // The answer is queued first because the save asks for confirmation while it runs.
    dialogos->responder(ID_SIM);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(cisto, QStringLiteral("Cisto roto."));
    // The ticked inverted box is stored as "false".
    EXPECT_EQ(concluir, QStringLiteral("false"));

    // A row can follow only a check box of its own window's switches.
    QString foraDaSecao;
    // None of the three targets has a check box: livre is a text, forma is a pair of radio buttons
    // and foraDaSecao belongs to no row.
    const std::pair<const char *, VinculoNaJanela> erradas[] = {
        {"segue um texto", NaJanela::texto("edtErrada").habilitadaSoCom(&livre)},
        {"segue uma escolha", NaJanela::texto("edtErrada").habilitadaSoCom(&forma)},
        {"segue uma chave de outra seção", NaJanela::texto("edtErrada").habilitadaSoCom(&foraDaSecao)},
    };
    for (const auto &[nome, vinculo] : erradas) {
        QString errada;
        // Works on copies, so each case adds one wrong row to tables already known to build.
        std::vector<ItemDeConfiguracao> itens = secao.itens();
        itens.push_back({"Errada", "x", &errada, T::Texto, vinculo});
        const TSecaoDeConfiguracoes comErrada("ConfiguracoesQueSeguem", itens, &concluir);
        std::vector<GrupoNaJanela> comALinha = grupos;
        // The added row gets a line of its own. Without one the window would throw for a key with
        // no place, and the test would pass without reaching the rule about following.
        comALinha[0].linhas.push_back({&errada});
        EXPECT_THROW(JanelaDeTabela j(comALinha, {}, comErrada), EVelmora) << nome;
    }
}

// Checks the finished layout and not the tables: the order on screen comes from the lines,
// whatever the order of the section's rows.
TEST_F(JanelaPorTabela, LinhasDoGrupoNaOrdemDasChavesOuDosLugaresDados)
{
    using T = ItemDeConfiguracao::Tipo;
    QString a, b, c, d, e;
    // Rows in the order the file is written; the group shows them line by line in its own order,
    // each line's controls in the order it lists them.
    const TSecaoDeConfiguracoes secao(
        "ConfiguracoesDeLugares",
        {
            {"A", "true", &a, T::Ligada, NaJanela::caixa("chbA").comRotulos("a")},
            {"B", "1", &b, T::Texto, NaJanela::escolha("rbB1", "1", "rbB2", "2", "rbB3", "3").comRotulos("b1", "b2", "b3")},
            {"C", "5", &c, T::Inteiro, NaJanela::texto("edtC").comRotulos("c:").comTextoApos("cm³")},
            {"D", "x*y", &d, T::Ordem, NaJanela::ordem("lbD").comTextoAcima("clique e arraste")},
            {"E", "x", &e, T::Texto, NaJanela::escolha("rbE1", "x", "rbE2", "y").comRotulos("e1", "e2")},
        },
        &a);
    // clang-format off
    const std::vector<LinhaNaJanela> linhas = {
        {umControle(&b, 1), umControle(&b, 2), umControle(&b, 0)},
        {&a, &c},
        {&d},
        {umControle(&e, 1)},
        {umControle(&e, 0)},
    };
    // clang-format on
    const auto proprio = [](const char *nome) {
        // Captures the pointer by value, since the inner function runs after proprio has returned;
        // the names passed in are literals and stay valid.
        return [nome](QWidget *grupo) -> QWidget * { return rotulo(grupo, QString(), QLatin1String(nome)); };
    };
    // The extras are listed out of order on purpose of the check: the one for the end comes first
    // and the one for the start third, so their places can come only from their anchors.
    JanelaDeTabela janela({{.grupo = "G", .titulo = "Grupo", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = linhas}},
                          {ExtraNaJanela::noFimDe("G",
                                                  [](QWidget *grupo) -> QWidget * {
                                                      // Created with the group as parent, so Qt deletes it
                                                      // with the group and it appears among the children
                                                      // read below.
                                                      auto *b = new QPushButton(QStringLiteral("Restaurar"), grupo);
                                                      b->setObjectName(QStringLiteral("btnFim"));
                                                      return b;
                                                  }),
                           ExtraNaJanela::antesDe(&c, proprio("lblAntesDeC")), ExtraNaJanela::noInicioDe("G", proprio("lblInicio")),
                           ExtraNaJanela::depoisDe(&a, proprio("lblDepoisDeA"))},
                          secao);
    // The line {&a, &c} shows how anchors work: the extra after A follows chbA, and the one before
    // C goes ahead of its label "c:", not between label and edit. The order list takes two lines,
    // its text and then the list, and the extras at the start and end get lines of their own.
    QWidget *grupo = janela.grupo(QStringLiteral("G"));
    // clang-format off
    EXPECT_EQ(linhasDoGrupo(grupo), (QStringList{"lblInicio", "rbB2 rbB3 rbB1", "chbA lblDepoisDeA lblAntesDeC \"c:\" edtC \"cm³\"",
                                                 "\"clique e arraste\"", "lbD", "rbE2", "rbE1", "btnFim"}));
    // clang-format on
    // Made in the order shown, so the tab key goes through them line by line.
    QStringList foco;
    // Qt lists children in the order they were created, which is also its default tab order. The
    // focus filter leaves out the labels.
    for (QObject *o : grupo->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && (w->focusPolicy() & Qt::TabFocus))
            foco.append(w->objectName());
    // rbE2 comes before rbE1 although the row declares them the other way round, so the controls
    // are created in the order of the lines.
    EXPECT_EQ(foco, (QStringList{"rbB2", "rbB3", "rbB1", "chbA", "edtC", "lbD", "rbE2", "rbE1", "btnFim"}));
}

TEST_F(JanelaPorTabela, ControlesDeCadaChaveProcuradosPelaSuaVariavel)
{
    JanelaDeTabela janela;
    EXPECT_EQ(janela.controle<QCheckBox>(&tLigada), em<QCheckBox>(&janela, "chbLigada"));
    EXPECT_EQ(janela.controle<QSlider>(&tNivel), em<QSlider>(&janela, "trbNivel"));
    EXPECT_EQ(janela.controle<TListaDeParagrafos>(&tOrdem), em<TListaDeParagrafos>(&janela, "lbOrdemDosParagrafos"));
    // The buttons come in the order the row declares them, which is also how the index counts: 1
    // is rbNaoSaltar.
    EXPECT_EQ(janela.radios(&tSaltar), (QList<QRadioButton *>{em<QRadioButton>(&janela, "rbSaltar"), em<QRadioButton>(&janela, "rbNaoSaltar")}));
    EXPECT_EQ(janela.radio(&tSaltar, "false"), em<QRadioButton>(&janela, "rbNaoSaltar"));
    EXPECT_EQ(janela.controle<QRadioButton>(&tSaltar, 1), em<QRadioButton>(&janela, "rbNaoSaltar"));
    QString foraDaSecao;
    // Each wrong look-up is wrapped in a function so that it runs inside EXPECT_THROW and not
    // while this list is being built.
    const std::vector<std::pair<const char *, std::function<void()>>> erros = {
        {"controle de outro tipo", [&] { janela.controle<QLineEdit>(&tLigada); }},
        {"controle além dos da chave", [&] { janela.controle<QRadioButton>(&tSaltar, 2); }},
        {"variável de outra seção", [&] { janela.controle<QWidget>(&foraDaSecao); }},
        {"escolha de uma caixa", [&] { janela.radios(&tLigada); }},
        {"valor que nenhum botão grava", [&] { janela.radio(&tSaltar, "talvez"); }},
    };
    for (const auto &[nome, procurar] : erros)
        EXPECT_THROW(procurar(), EVelmora) << nome;
}

TEST_F(JanelaPorTabela, ErroAoProcurarUmControleNomeiaAChave)
{
    JanelaDeTabela janela;
    QString foraDaSecao;
    // The message gives the window's class, the index, the type asked for and the key as written
    // in the file, such as Ligada, not the control's name. A foreign variable has no key, so its
    // message says that instead.
    const std::vector<std::pair<std::function<void()>, QString>> casos = {
        {[&] { janela.controle<QLineEdit>(&tLigada); }, "A janela TJanelaDeTabela não tem o controle 0 (QLineEdit) da chave Ligada"},
        {[&] { janela.controle<QRadioButton>(&tSaltar, 2); }, "A janela TJanelaDeTabela não tem o controle 2 (QRadioButton) da chave Saltar"},
        {[&] { janela.controle<QWidget>(&foraDaSecao); }, "A janela TJanelaDeTabela não mostra a chave de uma variável fora da seção"},
        {[&] { janela.radios(&tLigada); }, "A janela TJanelaDeTabela não tem botões de escolha da chave Ligada"},
    };
    for (const auto &[procurar, mensagem] : casos) {
        // Caught by hand because the text of the error is compared, not just its type.
        try {
            procurar();
            // Reached only when the look-up returned normally; without it a missing error would
            // pass unnoticed.
            ADD_FAILURE() << "no error for: " << mensagem.toStdString();
        } catch (const EVelmora &e) {
            EXPECT_EQ(e.mensagem(), mensagem);
        }
    }
}

TEST_F(JanelaPorTabela, RegrasDeExibicaoDasCaixas)
{
    // The flags tell whether each box is ticked, not whether its switch is on; for the inverted
    // box the two are opposite.
    struct Caso {
        const char *valor;
        bool ligada, salvo, naoCitar, nunca;
    };
    // On only when exactly "true"; on unless "false"; inverted: unmarked only when exactly "true";
    // marked only when exactly "false".
    // clang-format off
    const Caso casos[] = {
        {"true", true, true, false, false},
        {"false", false, false, true, true},
        {"", false, true, true, false},
        {"TRUE", false, true, true, false},
        {"sim", false, true, true, false},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        // One text goes to all four globals, so a single window shows how each rule reads it:
        // "TRUE" leaves chbLigada and chbNunca unticked and chbSalvo and chbNaoCitar ticked.
        tLigada = tSalvoSeFalso = tNaoCitar = tNunca = QString::fromUtf8(c.valor);
        JanelaDeTabela janela;
        janela.FormShow();
        EXPECT_EQ(em<QCheckBox>(&janela, "chbLigada")->isChecked(), c.ligada);
        EXPECT_EQ(em<QCheckBox>(&janela, "chbSalvo")->isChecked(), c.salvo);
        EXPECT_EQ(em<QCheckBox>(&janela, "chbNaoCitar")->isChecked(), c.naoCitar);
        EXPECT_EQ(em<QCheckBox>(&janela, "chbNunca")->isChecked(), c.nunca);
        // Filling the boxes on show must not count as an edit by the user.
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    }
}

TEST_F(JanelaPorTabela, GravaNaOrdemDasLinhasComARegraDoTituloEChamaOGanchoDepois)
{
    tSaltar = QStringLiteral("qualquer"); // selects the last radio button
    JanelaDeTabela janela;
    janela.show();
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbNaoSaltar")->isChecked());
    // Turns the title off, which disables only the edit declared with the title rule;
    // edtTituloFixo is a plain text and stays enabled.
    em<QCheckBox>(&janela, "cbIncluir")->setChecked(false);
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTitulo")->isEnabled());
    EXPECT_TRUE(em<QLineEdit>(&janela, "edtTituloFixo")->isEnabled());
    // setText works on a disabled edit too, so the control really holds another text and only the
    // title rule keeps it out of the file.
    em<QLineEdit>(&janela, "edtTitulo")->setText(QStringLiteral("Não gravado"));
    em<QLineEdit>(&janela, "edtTituloFixo")->setText(QStringLiteral("Gravado sempre"));
    em<QCheckBox>(&janela, "chbNaoCitar")->setChecked(true);
    em<QCheckBox>(&janela, "chbNunca")->setChecked(true);
    em<QLineEdit>(&janela, "edtLimite")->setText(QStringLiteral("30"));
    // The position is stored unchanged, as Nivel=125.
    em<QSlider>(&janela, "trbNivel")->setValue(125);
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(janela.btGravarConfiguracoesClick());
    // Exactly one entry, so the hook ran once, with the new value already in the file.
    EXPECT_EQ(janela.gravacoes, QStringList{QStringLiteral("30")});
    EXPECT_EQ(tTitulo, QStringLiteral("Meu Exame"));
    EXPECT_EQ(tTituloFixo, QStringLiteral("Gravado sempre"));
    // Compared as raw text to fix the order of the keys and the line ends. Saltar is written as
    // "false", the value of the selected button, although memory held "qualquer".
    const QString ini = QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini")));
    EXPECT_TRUE(ini.contains(QStringLiteral("[ConfiguracoesDeTabela]\r\nSaltar=false\r\nIncluir=false\r\nTitulo=Meu Exame\r\n"
                                            "TituloFixo=Gravado sempre\r\nLigada=false\r\nSalvoSeFalso=true\r\nCitar=false\r\n"
                                            "Sempre=false\r\nLimite=30\r\nFrase=Restante normal.\r\nOrdem=a*b*c\r\nNivel=125\r\n")))
        << ini.toStdString();
}

TEST_F(JanelaPorTabela, ResetMostraOValorProprioDaJanelaOuOPadrao)
{
    // These three start away from their defaults, so the reset has something to change; the slider
    // is already at 60 and has to stay there.
    tFrase = QStringLiteral("editada");
    tLimite = QStringLiteral("99");
    tOrdem = QStringLiteral("c*b*a");
    JanelaDeTabela janela;
    janela.FormShow();
    janela.btResetarConfiguracoesClick();
    // The row's own reset value wins over its default; Limite, which has none, goes back to "25".
    EXPECT_EQ(em<QLineEdit>(&janela, "edtFrase")->text(), QStringLiteral("Demais achados normais."));
    EXPECT_EQ(em<QLineEdit>(&janela, "edtLimite")->text(), QStringLiteral("25"));
    EXPECT_EQ(em<TListaDeParagrafos>(&janela, "lbOrdemDosParagrafos")->itens().join(QLatin1Char('*')), QStringLiteral("a*b*c"));
    EXPECT_EQ(em<QSlider>(&janela, "trbNivel")->value(), 60);
    // A reset counts as an unsaved edit, because the controls now differ from memory.
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    // Nothing changes in memory until a save.
    EXPECT_EQ(tFrase, QStringLiteral("editada"));
}

TEST_F(JanelaPorTabela, ValidacaoOuGravacaoQueFalhaMantemAJanelaEAMemoria)
{
    JanelaDeTabela janela;
    janela.show();
    em<QLineEdit>(&janela, "edtLimite")->setText(QStringLiteral("40"));
    // The validation hook says no: nothing written, the window stays with the edit.
    janela.aceitar = false;
    dialogos->responder(ID_SIM);
    EXPECT_FALSE(janela.btGravarConfiguracoesClick());
    // Also a condition for the next step: the link cannot be created if a file with this name
    // already exists.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    EXPECT_TRUE(janela.isVisible());
    // The file cannot be written: said so, edits kept, memory unchanged, hook not run.
    janela.aceitar = true;
    // Points the settings file at a folder that does not exist, so opening it for writing fails.
    // Without the link the save would succeed and the checks below would test nothing.
    ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/Velmora_US.ini"), caminho(QStringLiteral("Velmora_US.ini"))));
    dialogos->responder(ID_SIM);
    EXPECT_FALSE(janela.btGravarConfiguracoesClick());
    // Only the start is compared, since the rest depends on the cause of the failure.
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Não foi possível gravar as configurações: ")));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    EXPECT_EQ(em<QLineEdit>(&janela, "edtLimite")->text(), QStringLiteral("40"));
    // The edit shows "40" while the global keeps "25": memory takes the new values only when the
    // file has been written.
    EXPECT_EQ(tLimite, QStringLiteral("25"));
    EXPECT_TRUE(janela.gravacoes.isEmpty());
    // Cleared so that the window has no unsaved edits left when it closes.
    janela.Configuracoes_foram_alteradas = false;
    janela.close();
}

TEST_F(JanelaPorTabela, PadraoProcuradoPelaVariavelDaChave)
{
    // The default is found by the variable's address, so the caller needs no key text.
    EXPECT_EQ(secaoDeTabela().padraoDe(&tLimite), QStringLiteral("25"));
    EXPECT_EQ(secaoDeTabela().padraoDe(&tOrdem), QStringLiteral("a*b*c"));
    // The reader's default, not the value the window's reset shows.
    EXPECT_EQ(secaoDeTabela().padraoDe(&tFrase), QStringLiteral("Restante normal."));
    QString foraDaSecao;
    // An unknown variable throws instead of giving an empty string, which could be mistaken for an
    // empty default.
    EXPECT_THROW(secaoDeTabela().padraoDe(&foraDaSecao), EVelmora);
}
