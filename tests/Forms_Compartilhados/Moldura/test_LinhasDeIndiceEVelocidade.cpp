// The row helpers of the Doppler fields: an index field (-4 to 4 in hundredths) and a velocity
// field (whole cm/s from 0 to 500), built from their rows and typed into as the physician does.

#include "ExamesDigitados.h"
#include "KitDeExame.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/TabelaDeControles.h"

#include <QApplication>
#include <QTest>

using namespace Linhas;

namespace {

class FormDeIndices : public TFormularioDeExame
{
public:
    explicit FormDeIndices(QWidget *parent = nullptr)
        : TFormularioDeExame(Descricao{QStringLiteral("TFormDeIndices")}, parent)
    {
        auto *g = new TCategoryPanelGroup(QStringLiteral("gbDoppler"), painelDeFundo());
        TCategoryPanel *p = g->adicionarPainel(QStringLiteral("CategoryPanelDoppler"), QStringLiteral("Doppler"), 100);
        registrarSecao(g);
        registrarPainelExpansivel(p);
        TConstrutorDeSecao c(*this, p->corpo());
        // clang-format off
        c.construir({rotulo("IR:"), indice("nudIRArtDir", "0,65"), indice("nudIRArtEsq", "0,70", 56), linha(),
                     rotulo("VPS:"), velocidade("nudVPSArtDir", "100"), velocidade("nudVPSArtEsq", "0")});
        // clang-format on
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + c.alturaDoConteudo());
        FormCreate();
    }
};

class LinhasDeIndiceEVelocidade : public KitDeExame<FormDeIndices>
{
};

} // namespace

TEST_F(LinhasDeIndiceEVelocidade, LimitesPassoECasas)
{
    struct Caso {
        const char *nome;
        const char *inicial;
        double minimo, maximo, passo;
        int casas;
        int largura;
    };
    const Caso casos[] = {
        {"nudIRArtDir", "0,65", -4.0, 4.0, 0.01, 2, 52},
        {"nudIRArtEsq", "0,70", -4.0, 4.0, 0.01, 2, 56},
        {"nudVPSArtDir", "100", 0.0, 500.0, 1.0, 0, 52},
        {"nudVPSArtEsq", "0", 0.0, 500.0, 1.0, 0, 52},
    };
    for (const Caso &c : casos) {
        auto *f = controle<TCampoNumerico>(c.nome);
        EXPECT_EQ(f->Text(), QString::fromUtf8(c.inicial)) << c.nome;
        EXPECT_DOUBLE_EQ(f->limiteMinimo(), c.minimo) << c.nome;
        EXPECT_DOUBLE_EQ(f->limiteMaximo(), c.maximo) << c.nome;
        EXPECT_DOUBLE_EQ(f->singleStep(), c.passo) << c.nome;
        EXPECT_EQ(f->decimals(), c.casas) << c.nome;
        // The row's width, or wider where the field's widest measures would not show whole.
        EXPECT_GE(f->width(), c.largura) << c.nome;
        for (const char *extremo : {"-4,00", "4,00", "500"}) {
            f->setText(QString::fromUtf8(extremo));
            if (f->medida()) {
                EXPECT_TRUE(mostraTodoOTexto(f)) << c.nome << " " << extremo << " em " << f->width();
            }
        }
    }
    // A field whose measures fit its drawn width keeps it.
    EXPECT_EQ(controle<TCampoNumerico>("nudVPSArtDir")->width(), 52);
}

TEST_F(LinhasDeIndiceEVelocidade, DigitadoPassoAPassoEForaDosLimites)
{
    // The window active, as the physician's is: Tab then moves the focus and the field is left.
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), kLimiteDeEsperaMs));
    struct Caso {
        const char *nome;
        const char *digitado;
        const char *esperado;
    };
    const Caso casos[] = {
        {"nudIRArtDir", "-0,65", "-0,65"},
        {"nudIRArtDir", "3,99", "3,99"},
        {"nudVPSArtDir", "125", "125"},
        {"nudVPSArtDir", "500", "500"},
    };
    for (const Caso &c : casos) {
        auto *f = controle<TCampoNumerico>(c.nome);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, QString::fromUtf8(c.digitado));
        QTest::keyClick(f, Qt::Key_Tab);
        EXPECT_EQ(f->Text(), QString::fromUtf8(c.esperado)) << c.nome << " " << c.digitado;
    }
    auto *ir = controle<TCampoNumerico>("nudIRArtEsq");
    ir->stepUp();
    EXPECT_EQ(ir->Text(), QStringLiteral("0,71"));
    auto *vps = controle<TCampoNumerico>("nudVPSArtEsq");
    vps->stepUp();
    EXPECT_EQ(vps->Text(), QStringLiteral("1"));
    vps->stepDown();
    vps->stepDown();
    EXPECT_EQ(vps->Text(), QStringLiteral("0")) << "no velocity below 0";
    // A velocity takes no minus sign and rounds decimals to a whole number; a number past the
    // limits stays as typed, marked, never cut to them.
    // clang-format off
    const struct {
        TCampoNumerico *campo;
        const char *digitado, *mostrado;
        bool fora;
    } foraDosLimites[] = {
        {vps, "-5", "5", false}, {vps, "612", "612", true}, {vps, "12,5", "13", false}, {vps, "12.5", "13", false},
        {ir, "-9", "-9", true},  {ir, "0,655", "0,66", false},
    };
    // clang-format on
    for (const auto &c : foraDosLimites) {
        c.campo->setFocus();
        c.campo->selectAll();
        QTest::keyClicks(c.campo, QString::fromUtf8(c.digitado));
        QTest::keyClick(c.campo, Qt::Key_Tab);
        EXPECT_EQ(c.campo->Text(), QString::fromUtf8(c.mostrado)) << c.digitado;
        EXPECT_EQ(c.campo->foraDosLimites(), c.fora) << c.digitado;
        EXPECT_EQ(c.campo->medida().has_value(), !c.fora) << c.digitado;
    }
}
