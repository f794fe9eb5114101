// Every kind of numeric field shows exactly its decimals, and the report reads what it shows: at
// creation, after typing (ended with Enter, or still being typed when the report button is clicked),
// after a text set from code (as a twin concept's values come back), after each unit switch and
// after the reset.

#include "Exames/TabelaDeExames.h"
#include "KitDeExame.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/TabelaDeControles.h"
#include "FormatoLocal.h"

#include <QTest>

using namespace Linhas;

namespace {

const char *const kCampos[] = {"nudComprimento", "nudCalibre", "nudAceleracao", "nudIR", "nudIPMantido", "nudVPS"};

class FormDeCasas : public TFormularioDeExame
{
public:
    explicit FormDeCasas(QWidget *parent = nullptr)
        : TFormularioDeExame(Descricao{QStringLiteral("TFormDeCasas")}, parent)
    {
        auto *g = new TCategoryPanelGroup(QStringLiteral("gbMedidas"), painelDeFundo());
        TCategoryPanel *p = g->adicionarPainel(QStringLiteral("CategoryPanelMedidas"), QStringLiteral("Medidas"), 100);
        registrarSecao(g);
        registrarPainelExpansivel(p);
        TConstrutorDeSecao c(*this, p->corpo());
        c.construir({comprimento("nudComprimento", 1.0), unidade(), comprimento("nudCalibre", 0.25), unidade(), linha(),
                     numerico("nudAceleracao", "3,0", 1), indice("nudIR", "0,65"),
                     numerico("nudIPMantido", "1,50", 2).limites(-4.0, 4.0).foraDaTrocaDeUnidade(), velocidade("nudVPS", "100")});
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + c.alturaDoConteudo());
        FormCreate();
    }

    // The texts the report read, field by field.
    QStringList lidos;

protected:
    // A calibre: two decimals in centimetres, one in millimetres.
    void ajustarExcecoesDeUnidade(const QString &unidade) override
    {
        auto *calibre = controle<TCampoNumerico>(QStringLiteral("nudCalibre"));
        if (unidade == QLatin1String("cm"))
            calibre->definirDecimal(2, 0.01);
        else
            calibre->definirDecimal(1, 0.1);
    }
    bool gerarTextoDoLaudo(TGeradorDeLaudo &) override
    {
        lidos.clear();
        for (const char *nome : kCampos)
            lidos.append(controle<TCampoNumerico>(QLatin1String(nome))->Text());
        return false;
    }
};

class CasasDosCampos : public KitDeExame<FormDeCasas>
{
protected:
    TCampoNumerico *campo(const char *nome) { return controle<TCampoNumerico>(nome); }
    void digitar(TCampoNumerico *f, const QString &texto)
    {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, texto);
    }
    void mudarUnidade(const char *unidade)
    {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        aplicado = false;
        form->FormPaint();
        ASSERT_EQ(form->Unidade_Aplicada_nos_Controles(), QLatin1String(unidade));
    }
};

} // namespace

TEST_F(CasasDosCampos, CadaCampoMostraEEntregaExatamenteSuasCasas)
{
    form->show();
    struct Caso {
        const char *nome;
        // In centimetres: the default, a text typed and what it shows, a text set from code and what it shows.
        const char *padraoCm, *digitadoCm, *mostradoCm, *deCodigoCm, *mostradoDeCodigoCm;
        // In millimetres, the same.
        const char *padraoMm, *digitadoMm, *mostradoMm, *deCodigoMm, *mostradoDeCodigoMm;
    };
    const Caso casos[] = {
        {"nudComprimento", "1,0", "2", "2,0", "3,46", "3,5", "10", "25", "25", "7,0", "7"},
        {"nudCalibre", "0,25", "0,3", "0,30", "1", "1,00", "2,5", "3", "3,0", "2,26", "2,3"},
        {"nudAceleracao", "3,0", "3", "3,0", "6", "6,0", "3,0", "6", "6,0", "3,00", "3,0"},
        {"nudIR", "0,65", "0,7", "0,70", "0,8", "0,80", "0,65", "0,70", "0,70", "-1", "-1,00"},
        {"nudIPMantido", "1,50", "1,5", "1,50", "2", "2,00", nullptr, "0,9", "0,90", "1,2", "1,20"},
        {"nudVPS", "100", "85", "85", "90,0", "90", "100", "120", "120", "70", "70"},
    };
    const auto conferir = [&](bool cm) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (cm ? " cm" : " mm"));
            TCampoNumerico *f = campo(c.nome);
            // Ended with Enter.
            digitar(f, QString::fromUtf8(cm ? c.digitadoCm : c.digitadoMm));
            QTest::keyClick(f, Qt::Key_Return);
            EXPECT_EQ(f->Text(), QString::fromUtf8(cm ? c.mostradoCm : c.mostradoMm));
            // Still being typed when the report is asked for: the report and the field agree.
            digitar(f, QString::fromUtf8(cm ? c.digitadoCm : c.digitadoMm));
            form->btnGerarLaudo->click();
            const int i = int(&c - casos);
            EXPECT_EQ(form->lidos.value(i), QString::fromUtf8(cm ? c.mostradoCm : c.mostradoMm));
            EXPECT_EQ(f->Text(), QString::fromUtf8(cm ? c.mostradoCm : c.mostradoMm));
            // Set from code.
            f->setText(QString::fromUtf8(cm ? c.deCodigoCm : c.deCodigoMm));
            EXPECT_EQ(f->Text(), QString::fromUtf8(cm ? c.mostradoDeCodigoCm : c.mostradoDeCodigoMm));
        }
    };

    mudarUnidade("cm");
    for (const Caso &c : casos)
        EXPECT_EQ(campo(c.nome)->Text(), QString::fromUtf8(c.padraoCm)) << c.nome << " cm";
    conferir(true);

    mudarUnidade("mm");
    for (const Caso &c : casos) // a field the switch leaves keeps what it held
        EXPECT_EQ(campo(c.nome)->Text(), QString::fromUtf8(c.padraoMm ? c.padraoMm : c.mostradoDeCodigoCm)) << c.nome << " mm";
    conferir(false);

    form->btnReiniciar->click();
    for (const Caso &c : casos)
        EXPECT_EQ(campo(c.nome)->Text(), QString::fromUtf8(c.padraoMm ? c.padraoMm : c.padraoCm)) << c.nome << " reset mm";
    mudarUnidade("cm");
    form->btnReiniciar->click();
    for (const Caso &c : casos)
        EXPECT_EQ(campo(c.nome)->Text(), QString::fromUtf8(c.padraoCm)) << c.nome << " reset cm";

    // A text that is not a number yet is left for the report to refuse, not made a number.
    TCampoNumerico *ir = campo("nudIR");
    ir->findChild<QLineEdit *>()->setText(QStringLiteral(","));
    form->btnGerarLaudo->click();
    EXPECT_EQ(ir->Text(), QStringLiteral(","));
    ir->findChild<QLineEdit *>()->clear();
    form->btnGerarLaudo->click();
    EXPECT_EQ(ir->Text(), QString());
}

// Every field of every exam whose limits reach a thousand keeps a value of a thousand or more, as
// the code sets it ("1.411,5") and as the physician types it (with or without the thousands
// point), through the end of a pending edit before the report and through the form's hiding (the
// editor comes to the front after a report), in both units.
class CamposDeMilOuMais : public AmbienteDeFormularios
{
};

TEST_F(CamposDeMilOuMais, GuardamOValorAoConcluirEAoOcultar)
{
    int campos = 0;
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        for (const ExameDaAba &e : Tabela_de_Exames()) {
            std::unique_ptr<TFormularioDeExame> form(e.criar(nullptr));
            bool aplicado = false;
            form->definirIndicadorDeConfiguracoesAplicadas(&aplicado);
            form->resize(979, 617);
            form->show();
            form->FormPaint();
            for (TCampoNumerico *f : form->findChildren<TCampoNumerico *>()) {
                if (f->limiteMaximo() < 1000.0)
                    continue;
                ++campos;
                const int casas = f->decimals();
                const double valor = std::min(f->limiteMaximo(), casas > 0 ? 1411.5 : 1411.0);
                const QString agrupado =
                    FormatFloat(casas > 0 ? QStringLiteral("#,##0.") + QString(casas, QLatin1Char('0')) : QStringLiteral("#,##0"), valor);
                const QString simples = FormatFloat(casas > 0 ? QStringLiteral("0.") + QString(casas, QLatin1Char('0')) : QStringLiteral("0"), valor);
                // A field its panel keeps disabled takes no keys: only code sets it.
                const bool digitavel = f->isEnabled();
                for (const auto &[modo, texto, mostrado] :
                     {std::tuple{"de código", agrupado, agrupado}, {"digitado", simples, simples}, {"digitado com ponto", agrupado, agrupado}}) {
                    if (!digitavel && QLatin1String(modo) != QLatin1String("de código"))
                        continue;
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                                     .arg(QLatin1String(e.classe), f->objectName(), QLatin1String(unidade), QLatin1String(modo))
                                     .toStdString());
                    f->setText(QStringLiteral("1"));
                    if (QLatin1String(modo) == QLatin1String("de código")) {
                        f->setText(texto);
                    } else {
                        f->setFocus();
                        f->selectAll();
                        QTest::keyClicks(f, texto);
                    }
                    f->concluirEdicao();
                    EXPECT_DOUBLE_EQ(f->value(), valor);
                    EXPECT_EQ(f->Text(), mostrado);
                    form->hide();
                    form->show();
                    EXPECT_DOUBLE_EQ(f->value(), valor);
                    EXPECT_EQ(f->Text(), mostrado);
                }
            }
        }
    }
    EXPECT_GT(campos, 0);
}
