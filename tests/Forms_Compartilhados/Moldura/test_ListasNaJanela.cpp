// Toolkit rows added for the Doppler exams: settings-window lists (an editable list whose text is
// the value, a fixed list whose items write values of their own), a check box whose caption wraps,
// and in the form a list painted red with the numeric
// fields plus the hook that runs at the very end of the reset.

#include "AmbienteDeFormularios.h"
#include "Excecoes.h"
#include "KitDeExame.h"
#include "Localizar.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Moldura/TabelaDeControles.h"

#include <QComboBox>

using namespace Linhas;

namespace {

// Drives a settings window and an exam form, both built from small row tables, through loading,
// editing, saving and resetting. These three strings are the storage behind the window's rows: the
// section ties a key and a default to the address of a string, the group table places the same
// addresses in the window, and a save writes back into them. They outlive a single test, so what
// one test saves is still there for the next.
QString lTexto, lValor, lLonga;

// Built on the first call and shared from then on, so the windows work on the same section. The
// last argument picks the skip-lines row by address and has to be the address of a string used in
// the rows above it, or the constructor throws.
const TSecaoDeConfiguracoes &secaoDeListas()
{
    using T = ItemDeConfiguracao::Tipo;
    // In cbPolitica the two lists pair up by position: "às vezes" is second, so it stands for
    // "auto", and "NUNCA" stands for "true". Reordering one list without the other changes what
    // gets stored.
    static const TSecaoDeConfiguracoes secao(
        "ConfiguracoesDeListas",
        {
            {"Espessura", "0,8", &lTexto, T::Texto, NaJanela::lista("cbEspessura", "0,7|0,8|0,9").comRotulos("Normal até").comTextoApos("mm")},
            {"Politica", "false", &lValor, T::Texto, NaJanela::listaDeValores("cbPolitica", "SEMPRE|às vezes|NUNCA", "false|auto|true")},
            {"Longa", "false", &lLonga, T::Ligada,
             NaJanela::caixa("chbLonga")
                 .comRotulos("Uma legenda longa o bastante para ocupar duas ou três linhas de uma coluna estreita.")
                 .emVariasLinhas()},
        },
        &lLonga);
    return secao;
}

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;
// Rows are found by the address of their string, so an entry here must point to a string that the
// section also lists.
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Listas", .titulo = "Listas", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&lTexto}, {&lValor}, {&lLonga}}}};

class JanelaDeListas : public TJanelaDeConfiguracoesDeExame
{
public:
    JanelaDeListas()
        : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TJanelaDeListas"),
                                                  .titulo = QStringLiteral("Teste"),
                                                  .cabecalho = QStringLiteral("Teste"),
                                                  .codigoDoExame = QStringLiteral("LISTA"),
                                                  .secao = &secaoDeListas(),
                                                  .classeDoFormulario = QStringLiteral("TFormDeListas")})
    {
        construirPelaTabela(kGrupos);
    }
};

class FormDeListaVermelha : public TFormularioDeExame
{
public:
    // The order matters: the controls must exist before they can be looked up by name to register
    // the red list and connect the signal, and FormCreate comes after all of it.
    explicit FormDeListaVermelha(QWidget *parent = nullptr)
        : TFormularioDeExame(Descricao{QStringLiteral("TFormDeListaVermelha")}, parent)
    {
        auto *g = new TCategoryPanelGroup(QStringLiteral("gbTeste"), painelDeFundo());
        TCategoryPanel *p = g->adicionarPainel(QStringLiteral("CategoryPanelTeste"), QStringLiteral("Teste"), 100);
        registrarSecao(g);
        TConstrutorDeSecao(*this, p->corpo()).construir({listaSemTeclado("cbMedida", "0,6|0,7|0,8").itemInicial("0,7"), velocidade("nudVel", "90")});
        registrarListaVermelha(controle<QComboBox>(QStringLiteral("cbMedida")), QStringLiteral("0,7"));
        // Fires on a change of value from any source, the reset writing its default included,
        // which is why the flag needs clearing afterwards.
        connect(controle<TCampoNumerico>(QStringLiteral("nudVel")), &QDoubleSpinBox::valueChanged, this, [this] { informado = true; });
        FormCreate();
    }
    bool informado = false;

protected:
    // Has to run after the fields are back at their defaults; run earlier, the reset's own write
    // to nudVel would set the flag again.
    void aposReiniciar() override { informado = false; }
};

} // namespace

class ListasNaJanelaTeste : public AmbienteDeFormularios
{
};

TEST_F(ListasNaJanelaTeste, MostraGravaEReseta)
{
    // Clears what earlier tests left in the shared strings; the two values under test are then set
    // before the window is built.
    secaoDeListas().carregarPadroes();
    lTexto = QStringLiteral("1,15");
    lValor = QStringLiteral("auto");
    JanelaDeListas j;
    j.show();
    auto *espessura = findByName<QComboBox>(&j, QStringLiteral("cbEspessura"));
    auto *politica = findByName<QComboBox>(&j, QStringLiteral("cbPolitica"));
    EXPECT_TRUE(espessura->isEditable());
    EXPECT_FALSE(politica->isEditable());
    EXPECT_EQ(espessura->currentText(), QStringLiteral("1,15")) << "a text no item holds stays as typed";
    // "auto" is the second stored value, so the second caption shows.
    EXPECT_EQ(politica->currentText(), QStringLiteral("às vezes"));
    EXPECT_FALSE(j.Configuracoes_foram_alteradas);
    politica->setCurrentIndex(2);
    EXPECT_TRUE(j.Configuracoes_foram_alteradas);
    espessura->setEditText(QStringLiteral("0,9"));
    // The answer is prepared before the save, which asks its question inside the call.
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(j.btGravarConfiguracoesClick());
    EXPECT_EQ(lValor, QStringLiteral("true"));
    EXPECT_EQ(lTexto, QStringLiteral("0,9"));

    // A value no item writes selects nothing, and nothing selected writes the key's default.
    lValor = QStringLiteral("outro");
    JanelaDeListas k;
    k.show();
    EXPECT_EQ(findByName<QComboBox>(&k, QStringLiteral("cbPolitica"))->currentIndex(), -1);
    // Edits the other list and leaves cbPolitica alone, so the new lValor comes from the save and
    // not from a choice: "outro" becomes the row's default "false".
    findByName<QComboBox>(&k, QStringLiteral("cbEspessura"))->setEditText(QStringLiteral("0,7"));
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(k.btGravarConfiguracoesClick());
    EXPECT_EQ(lValor, QStringLiteral("false"));

    // Opens with "0,7" and "false" as saved above. The reset must bring back "0,8", which differs
    // from the saved text, so reloading the saved values would not pass.
    JanelaDeListas r;
    r.show();
    findByName<QComboBox>(&r, QStringLiteral("cbPolitica"))->setCurrentIndex(2);
    findByName<QPushButton>(&r, QStringLiteral("btResetarConfiguracoes"))->click();
    EXPECT_EQ(findByName<QComboBox>(&r, QStringLiteral("cbPolitica"))->currentIndex(), 0);
    EXPECT_EQ(findByName<QComboBox>(&r, QStringLiteral("cbEspessura"))->currentText(), QStringLiteral("0,8"));
    r.Configuracoes_foram_alteradas = false;
}

// The wrapped caption is the caption as given; a narrower column makes the box taller.
TEST_F(ListasNaJanelaTeste, LegendaQueQuebraGuardaOTextoECresceParaBaixo)
{
    // Defaults are not loaded here, and the last check needs the box to start unticked, so no
    // earlier test may leave lLonga at "true".
    JanelaDeListas j;
    auto *c = findByName<TCaixaQueQuebra>(&j, QStringLiteral("chbLonga"));
    EXPECT_EQ(c->text(), QStringLiteral("Uma legenda longa o bastante para ocupar duas ou três linhas de uma coluna estreita."));
    // The preferred width is less than the caption on one line, so the box does not force its
    // column to be that wide.
    EXPECT_LT(c->sizeHint().width(), c->fontMetrics().horizontalAdvance(c->text()));
    EXPECT_GT(c->heightForWidth(150), c->heightForWidth(1000));
    c->click();
    EXPECT_TRUE(c->isChecked());
}

// The skip-lines row is named by the section, whatever key its row is stored under; a section that
// names no row of its own is refused when it is built, never read as "no blank line" at every report.
TEST(SecaoDeConfiguracoesTeste, SaltarLinhasPelaLinhaDaSecao)
{
    // The section keeps the addresses of these strings, so they are declared before it and must
    // outlive it.
    QString saltar, outra, fora;
    const auto secao = [&](const QString *saltarLinhas) {
        // clang-format off
        return TSecaoDeConfiguracoes("S", {{"Pular", "true", &saltar, ItemDeConfiguracao::Tipo::Ligada}, {"B", "2", &outra, ItemDeConfiguracao::Tipo::Texto}},
                                     saltarLinhas);
        // clang-format on
    };
    const TSecaoDeConfiguracoes s = secao(&saltar);
    EXPECT_EQ(s.chaveSaltarLinhas(), QStringLiteral("Pular"));
    const struct {
        const char *valor;
        const char *separador;
    } casos[] = {{"true", "\\par\\par "}, {"false", "\\par "}, {"TRUE", "\\par "}, {"", "\\par "}};
    for (const auto &c : casos) {
        // The section was built once, before the loop, so the new value is read through the stored
        // address at the time of the call. The match is exact: "TRUE" and the empty string both
        // give a single paragraph break.
        saltar = QLatin1String(c.valor);
        EXPECT_EQ(s.separadorDeParagrafos(), QLatin1String(c.separador)) << c.valor;
    }
    // The string is valid but belongs to no row; being empty like the others does not help, since
    // rows are matched by address and not by content.
    EXPECT_THROW(secao(&fora), EVelmora) << "a skip-lines global of no row";
    EXPECT_THROW(secao(nullptr), EVelmora);
}

class ListaVermelhaTeste : public KitDeExame<FormDeListaVermelha>
{
};

TEST_F(ListaVermelhaTeste, VermelhaComOsCamposPretaAoSairComOutroValorEOGanchoDoFim)
{
    auto *lista = controle<QComboBox>("cbMedida");
    EXPECT_TRUE(lista->property("intocada").toBool()) << "the first paint's unit switch paints it with the fields";
    form->btnReiniciar->click();
    EXPECT_TRUE(lista->property("intocada").toBool());
    EXPECT_EQ(lista->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0xFF, 0, 0));
    EXPECT_FALSE(form->informado) << "the hook ran after the reset wrote the field's default";
    // Sending the event directly spares the test from needing real window focus. The same stack
    // object serves twice, as sendEvent does not take ownership.
    QFocusEvent saida(QEvent::FocusOut);
    QApplication::sendEvent(lista, &saida);
    EXPECT_TRUE(lista->property("intocada").toBool());
    // Item 2 is "0,8", no longer the registered "0,7", so the next focus-out turns the list black;
    // the earlier one, with the value unchanged, left it red.
    lista->setCurrentIndex(2);
    QApplication::sendEvent(lista, &saida);
    EXPECT_FALSE(lista->property("intocada").toBool());
    EXPECT_EQ(lista->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 0));
    // Moves the field off its default of 90, so the reset below really changes the value and fires
    // the signal again; the flag ends false because the hook comes last.
    controle<TCampoNumerico>("nudVel")->setText(QStringLiteral("100"));
    EXPECT_TRUE(form->informado);
    form->btnReiniciar->click();
    EXPECT_FALSE(form->informado);
    EXPECT_TRUE(lista->property("intocada").toBool());
    EXPECT_EQ(lista->currentText(), QStringLiteral("0,7"));
}
