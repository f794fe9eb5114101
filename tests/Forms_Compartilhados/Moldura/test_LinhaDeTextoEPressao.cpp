// What the soft-tissue exam added to the exam toolkit: a free-text line row and a list that starts
// with no item chosen, both brought back by the reset; and mouse-down handlers that may refuse a
// press, while the same change from code or from the keyboard goes through.

#include "AmbienteDeFormularios.h"
#include "Localizar.h"
#include "Moldura/FormularioDeExame.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Linhas;

namespace {

class FormDeTextoLivre : public TFormularioDeExame
{
public:
    FormDeTextoLivre()
        : TFormularioDeExame(Descricao{QStringLiteral("TFormDeTextoLivre")})
    {
        auto *g = new TCategoryPanelGroup(QStringLiteral("gbArea"), painelDeFundo());
        TCategoryPanel *p = g->adicionarPainel(QStringLiteral("CategoryPanelArea"), QStringLiteral("Área"), 80);
        registrarSecao(g);
        TConstrutorDeSecao(*this, p->corpo())
            .construir({listaFixa("cbArea", "do tórax|da face", 120).semItem(), edicao("edtArea", 200), caixa("chbRecusavel", "recusável"),
                        caixa("chbLivre", "livre")});
        registrarPressao(controle<QWidget>(QStringLiteral("chbRecusavel")), [this] {
            ++pressoes;
            return recusar;
        });
        FormCreate();
    }
    int pressoes = 0;
    bool recusar = true;
};

} // namespace

class LinhaDeTextoEPressaoTeste : public AmbienteDeFormularios
{
};

TEST_F(LinhaDeTextoEPressaoTeste, TextoLivreEListaSemItemVoltamNoReinicio)
{
    FormDeTextoLivre form;
    auto *area = findByName<QComboBox>(&form, QStringLiteral("cbArea"));
    auto *texto = findByName<QLineEdit>(&form, QStringLiteral("edtArea"));
    EXPECT_EQ(area->currentIndex(), -1);
    EXPECT_EQ(area->currentText(), QString());
    EXPECT_EQ(texto->text(), QString());
    area->setCurrentIndex(1);
    texto->setText(QStringLiteral("da região cervical"));
    form.btnReiniciar->click();
    EXPECT_EQ(area->currentIndex(), -1);
    EXPECT_EQ(texto->text(), QString());
}

TEST_F(LinhaDeTextoEPressaoTeste, PressaoRecusadaNaoChegaAoControle)
{
    FormDeTextoLivre form;
    form.show();
    auto *caixa = findByName<QCheckBox>(&form, QStringLiteral("chbRecusavel"));
    const QPoint ponto(4, caixa->height() / 2);
    QTest::mouseClick(caixa, Qt::LeftButton, {}, ponto);
    EXPECT_FALSE(caixa->isChecked());
    EXPECT_EQ(form.pressoes, 1);
    // A double click refused on its first press never reaches the box either.
    QTest::mouseDClick(caixa, Qt::LeftButton, {}, ponto);
    EXPECT_FALSE(caixa->isChecked());
    // From the keyboard or from code the change goes through.
    QTest::keyClick(caixa, Qt::Key_Space);
    EXPECT_TRUE(caixa->isChecked());
    caixa->setChecked(false);
    // A handler that lets the press pass: the click ticks the box.
    form.recusar = false;
    QTest::mouseClick(caixa, Qt::LeftButton, {}, ponto);
    EXPECT_TRUE(caixa->isChecked());
    // A control without a handler is untouched by it.
    const int antes = form.pressoes;
    QTest::mouseClick(findByName<QCheckBox>(&form, QStringLiteral("chbLivre")), Qt::LeftButton, {}, ponto);
    EXPECT_EQ(form.pressoes, antes);
    form.hide();
}
