// Interlock rules that need more than their trigger: "text is one of" a list, and rules that hold
// only while all of several conditions hold, run from a change of any of them. The rules are
// tried on plain controls, as the frame looks them up by name.

#include "Excecoes.h"
#include "Moldura/Interlocks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using C = RegraDeInterlock::Condicao;

class Controles : public QWidget
{
public:
    Controles()
    {
        setObjectName(QStringLiteral("TFormDeRegras"));
        auto *coluna = new QVBoxLayout(this);
        auto adicionar = [&](QWidget *w, const char *nome) {
            w->setObjectName(QString::fromLatin1(nome));
            coluna->addWidget(w);
        };
        adicionar(rbAusente = new QRadioButton(QStringLiteral("ausente"), this), "rbAusente");
        adicionar(rbPresente = new QRadioButton(QStringLiteral("presente"), this), "rbPresente");
        rbAusente->setChecked(true);
        adicionar(cbGrau = new QComboBox(this), "cbGrau");
        cbGrau->addItems({QStringLiteral("leve"), QStringLiteral("moderado"), QStringLiteral("acentuado")});
        adicionar(chbCitar = new QCheckBox(QStringLiteral("citar"), this), "chbCitar");
        adicionar(cbTipo = new QComboBox(this), "cbTipo");
        cbTipo->setEditable(true);
        cbTipo->addItems({QStringLiteral("não citar"), QStringLiteral("cisto"), QStringLiteral("nódulo")});
        adicionar(edtDetalhe = new QLineEdit(this), "edtDetalhe");
        adicionar(edtTamanho = new QLineEdit(this), "edtTamanho");
        adicionar(chbOutro = new QCheckBox(QStringLiteral("outro"), this), "chbOutro");
        regras = std::make_unique<TInterlocks>(*this, [this](const QString &nome) {
            auto *w = findChild<QWidget *>(nome);
            if (!w)
                throw EVelmora(QStringLiteral("sem controle ") + nome);
            return w;
        });
    }

    QRadioButton *rbAusente, *rbPresente;
    QComboBox *cbGrau, *cbTipo;
    QCheckBox *chbCitar, *chbOutro;
    QLineEdit *edtDetalhe, *edtTamanho;
    std::unique_ptr<TInterlocks> regras;
};

struct Passo {
    std::function<void(Controles &)> acao;
    bool detalhe; // edtDetalhe enabled afterwards
    bool tamanho; // edtTamanho enabled afterwards
    const char *descricao;
};

} // namespace

TEST(RegrasCompostas, ConjuncaoETextoEntreSeguemCadaMudanca)
{
    Controles c;
    // clang-format off
    c.regras->adicionar({
        // The detail while the finding is present, graded moderate or marked, and to be cited.
        {.nome = "rbPresenteClick", .gatilho = "rbPresente",
         .todas = {{.controle = "cbGrau", .condicao = C::TextoEntre, .textos = {"moderado", "acentuado"}}, {.controle = "chbCitar"}},
         .habilita = {"edtDetalhe"}},
        // The size only for a cyst or a nodule, typed or chosen.
        {.nome = "cbTipoChange", .gatilho = "cbTipo", .condicao = C::TextoEntre, .textos = {"cisto", "nódulo"}, .habilita = {"edtTamanho"}},
    });
    // clang-format on
    c.regras->executarTodas();
    const Passo passos[] = {
        {[](Controles &) {}, false, false, "at creation"},
        {[](Controles &x) { x.rbPresente->setChecked(true); }, false, false, "present, but graded leve and not cited"},
        {[](Controles &x) { x.chbCitar->setChecked(true); }, false, false, "cited, still leve"},
        {[](Controles &x) { x.cbGrau->setCurrentText(QStringLiteral("moderado")); }, true, false, "a term's change runs the rule"},
        {[](Controles &x) { x.cbTipo->setCurrentText(QStringLiteral("cisto")); }, true, true, "text one of the list"},
        {[](Controles &x) { x.cbTipo->setEditText(QStringLiteral("cistos")); }, true, false, "a typed text that is not an item"},
        {[](Controles &x) { x.cbTipo->setEditText(QStringLiteral("nódulo")); }, true, true, "typed exactly as an item"},
        {[](Controles &x) { x.chbCitar->setChecked(false); }, false, true, "one term false: the conjunction is false"},
        {[](Controles &x) { x.chbCitar->setChecked(true); }, true, true, "back"},
        {[](Controles &x) { x.rbAusente->setChecked(true); }, false, true, "the radio trigger cleared runs its rule"},
        {[](Controles &x) { x.cbGrau->setCurrentText(QStringLiteral("acentuado")); }, false, true, "terms true, trigger not"},
        {[](Controles &x) { x.rbPresente->setChecked(true); }, true, true, "all of them again"},
        {[](Controles &x) { x.cbTipo->setCurrentText(QStringLiteral("não citar")); }, true, false, "out of the list"},
    };
    for (const Passo &p : passos) {
        p.acao(c);
        EXPECT_EQ(c.edtDetalhe->isEnabled(), p.detalhe) << p.descricao;
        EXPECT_EQ(c.edtTamanho->isEnabled(), p.tamanho) << p.descricao;
    }
}

TEST(RegrasCompostas, TermoDeOutroControleEControlesConferidosNaCriacao)
{
    Controles c;
    // The rule holds while its trigger and the term's control are both ticked.
    c.regras->adicionar({{.nome = "chbOutroClick", .gatilho = "chbOutro", .todas = {{.controle = "chbCitar"}}, .habilita = {"edtDetalhe"}}});
    c.regras->executarTodas();
    EXPECT_FALSE(c.edtDetalhe->isEnabled());
    c.chbOutro->setChecked(true);
    EXPECT_FALSE(c.edtDetalhe->isEnabled());
    c.chbCitar->setChecked(true);
    EXPECT_TRUE(c.edtDetalhe->isEnabled());

    // A term on a control the form has not, or of the wrong kind, fails when the rule is added.
    EXPECT_THROW(c.regras->adicionar({{.nome = "a", .gatilho = "chbOutro", .todas = {{.controle = "chbInexistente"}}}}), EVelmora);
    EXPECT_THROW(c.regras->adicionar({{.nome = "b", .gatilho = "chbOutro", .todas = {{.controle = "cbGrau"}}}}), EVelmora);
    EXPECT_THROW(c.regras->adicionar({{.nome = "d", .gatilho = "chbOutro", .todas = {{.controle = "chbCitar", .condicao = C::TextoEntre}}}}),
                 EVelmora);
    EXPECT_THROW(c.regras->adicionar({{.nome = "e", .gatilho = "chbOutro", .condicao = C::TextoEntre}}), EVelmora);
}

// "One of the texts while the list is enabled": a greyed list keeps its text but enables nothing;
// whoever greys or ungreys it runs the rule again.
TEST(RegrasCompostas, TextoEntreEHabilitadaOlhaTambemALista)
{
    Controles c;
    c.regras->adicionar({
        {.nome = "cbTipoChange", .gatilho = "cbTipo", .condicao = C::TextoEntreEHabilitada, .textos = {"cisto"}, .habilita = {"edtTamanho"}},
        {.nome = "chbOutroClick", .gatilho = "chbOutro", .habilita = {"cbTipo"}, .executa = {"cbTipoChange"}},
    });
    c.regras->executarTodas();
    EXPECT_FALSE(c.cbTipo->isEnabled());
    c.cbTipo->setCurrentText(QStringLiteral("cisto"));
    EXPECT_FALSE(c.edtTamanho->isEnabled()) << "the list is greyed";
    c.chbOutro->setChecked(true);
    EXPECT_TRUE(c.edtTamanho->isEnabled());
    c.cbTipo->setEditText(QStringLiteral("cistos"));
    EXPECT_FALSE(c.edtTamanho->isEnabled()) << "a typed text that is not one of them";
    c.cbTipo->setEditText(QStringLiteral("cisto"));
    c.chbOutro->setChecked(false);
    EXPECT_FALSE(c.edtTamanho->isEnabled()) << "greyed again, the text unchanged";
    EXPECT_THROW(c.regras->adicionar({{.nome = "f", .gatilho = "chbCitar", .condicao = C::TextoEntreEHabilitada}}), EVelmora);
}
