// What the thyroid exam added to the exam toolkit: lists refilled from settings keep what they
// showed, indices that the unit switch leaves alone, limits stored in tenths read tolerantly, a
// settings window that lets tied controls settle once all values are in, a blank after the body
// alignment, the caption colour of a framed box, and the red of an untouched field on screen.

#include "Comum/RelatorioRTF.h"
#include "IniFile.h"
#include "KitDeExame.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Moldura/SecaoDeConfiguracoes.h"
#include "Moldura/TabelaDeControles.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionGroupBox>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Linhas;

namespace {

struct CasoDeReabastecimento {
    const char *nome;
    bool editavel;
    const char *antes; // the text shown before
    QStringList itens; // the new items
    const char *depois; // the text shown after
};

TEST(ReabastecerLista, GuardaOQueAListaMostrava)
{
    const QStringList antigos = {"sólido", "misto", "espongiforme"};
    const std::vector<CasoDeReabastecimento> casos = {
        {"escolha que continua na lista", true, "misto", {"sólido", "cístico", "misto"}, "misto"},
        {"escolha que saiu da lista", true, "espongiforme", {"sólido", "misto"}, "sólido"},
        {"texto digitado fica", true, "nódulo de textura própria", {"sólido"}, "nódulo de textura própria"},
        {"lista fixa sem a escolha", false, "espongiforme", {"sólido", "misto"}, "sólido"},
        {"lista fixa com a escolha", false, "misto", {"misto", "sólido"}, "misto"},
    };
    for (const CasoDeReabastecimento &c : casos) {
        SCOPED_TRACE(c.nome);
        QComboBox lista;
        lista.setEditable(c.editavel);
        lista.addItems(antigos);
        if (c.editavel)
            lista.setEditText(QString::fromUtf8(c.antes));
        else
            lista.setCurrentText(QString::fromUtf8(c.antes));
        int avisos = 0;
        QObject::connect(&lista, &QComboBox::currentTextChanged, [&] { ++avisos; });
        reabastecerLista(&lista, c.itens);
        EXPECT_EQ(itensDaLista(&lista), c.itens);
        EXPECT_EQ(lista.currentText(), QString::fromUtf8(c.depois));
        // The rules that follow the text hear of a change once, and of no change never.
        EXPECT_EQ(avisos, QString::fromUtf8(c.antes) == QString::fromUtf8(c.depois) ? 0 : 1);
    }
}

TEST(CampoNumerico, VermelhoChegaAoTextoDesenhado)
{
    // The spin box draws its text in its inner line edit, which must show the colour too.
    TCampoNumerico campo;
    auto *edicao = campo.findChild<QLineEdit *>();
    ASSERT_NE(edicao, nullptr);
    campo.pintarDeVermelho();
    EXPECT_EQ(edicao->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    campo.setText(QStringLiteral("3"));
    EXPECT_EQ(edicao->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
}

// The caption colour reaches the style option that draws the caption, and nothing inside the box.
class GrupoAberto : public TGrupoComTitulo
{
public:
    using TGrupoComTitulo::TGrupoComTitulo;
    QStyleOptionGroupBox opcao() const
    {
        QStyleOptionGroupBox o;
        initStyleOption(&o);
        return o;
    }
};

TEST(CorDoTitulo, SoOTituloDoGrupo)
{
    GrupoAberto g(QStringLiteral("TIRADS"));
    auto *dentro = new QLabel(QStringLiteral("x"), &g);
    const QColor antes = g.opcao().palette.color(QPalette::WindowText);
    corDoTitulo(&g, QColor(128, 0, 0));
    EXPECT_EQ(corDoTitulo(&g), QColor(128, 0, 0));
    EXPECT_EQ(g.opcao().palette.color(QPalette::Active, QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(g.opcao().palette.color(QPalette::Disabled, QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(dentro->palette().color(QPalette::WindowText), antes);
    EXPECT_TRUE(g.styleSheet().isEmpty());
}

// Two indices: one the unit switch rewrites (an artery's), one it leaves (a nodule's).
class FormDeIndices : public TFormularioDeExame
{
public:
    explicit FormDeIndices(QWidget *parent = nullptr)
        : TFormularioDeExame(Descricao{QStringLiteral("TFormDeIndices")}, parent)
    {
        auto *g = new TCategoryPanelGroup(QStringLiteral("gbIndices"), painelDeFundo());
        TCategoryPanel *p = g->adicionarPainel(QStringLiteral("CategoryPanelIndices"), QStringLiteral("Índices"), 80);
        registrarSecao(g);
        TConstrutorDeSecao(*this, p->corpo())
            .construir({comprimento("nudMedida", 1.0), numerico("nudIRArteria", "0,65", 2).limites(-4.0, 4.0).passoDe(0.01),
                        numerico("nudIRNodulo", "0,60", 2).limites(-4.0, 4.0).passoDe(0.01).foraDaTrocaDeUnidade()});
        FormCreate();
    }
};

class IndicesForaDaTroca : public KitDeExame<FormDeIndices>
{
};

TEST_F(IndicesForaDaTroca, ATrocaDeUnidadeNaoReescreveOIndiceDigitado)
{
    ajustar({{"nudMedida", "2,3"}, {"nudIRArteria", "0,72"}, {"nudIRNodulo", "0,72"}});
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    form->Ajusta_Unidade_a_Usar_Nos_Formularios();
    EXPECT_EQ(controle<TCampoNumerico>("nudMedida")->Text(), QStringLiteral("1,0"));
    EXPECT_EQ(controle<TCampoNumerico>("nudIRArteria")->Text(), QStringLiteral("0,65"));
    EXPECT_EQ(controle<TCampoNumerico>("nudIRNodulo")->Text(), QStringLiteral("0,72"));
    EXPECT_TRUE(controle<TCampoNumerico>("nudIRNodulo")->intocado()) << "a troca pinta todos de vermelho";
    // The reset writes every default.
    form->btnReiniciar->click();
    EXPECT_EQ(controle<TCampoNumerico>("nudIRNodulo")->Text(), QStringLiteral("0,60"));
}

QString LimiteDeTeste, SaltarLinhasDeTeste;

const TSecaoDeConfiguracoes &secaoDeDecimos()
{
    static const TSecaoDeConfiguracoes secao(
        "ConfiguracoesDeDecimos",
        {{"LimiteDeTeste", "60", &LimiteDeTeste, ItemDeConfiguracao::Tipo::Decimos, NaJanela::trilha("trbLimite")},
         {"SaltarLinhasDeTeste", "true", &SaltarLinhasDeTeste, ItemDeConfiguracao::Tipo::Ligada}},
        &SaltarLinhasDeTeste);
    return secao;
}

class SecaoEmDecimos : public AmbienteDeFormularios
{
protected:
    QString lido(const QString &gravado)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        ini.WriteString(QStringLiteral("ConfiguracoesDeDecimos"), QStringLiteral("LimiteDeTeste"), gravado);
        EXPECT_TRUE(ini.UpdateFile());
        secaoDeDecimos().ler();
        return LimiteDeTeste;
    }
};

TEST_F(SecaoEmDecimos, LimiteEscritoComoNumeroEhLidoEmDecimos)
{
    // clang-format off
    const std::vector<std::pair<QString, QString>> casos = {
        {"130", "130"}, {"6,0", "60"}, {"12,5", "125"}, {"8.4", "84"}, {" 90 ", "90"}, {"abc", "60"}, {"", "60"}, {"6,05", "61"},
        {"-5", "60"},
    };
    // clang-format on
    for (const auto &[gravado, esperado] : casos)
        EXPECT_EQ(lido(gravado), esperado) << gravado.toStdString();
}

// A window with a minimum and a maximum bar that must stay apart: the tie is checked only when
// both were shown.
class JanelaDeDoisLimites : public TJanelaDeConfiguracoesDeExame
{
public:
    JanelaDeDoisLimites()
        : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TJanelaDeDoisLimites"), QStringLiteral("Teste"), QStringLiteral("Teste"),
                                                  QStringLiteral("TESTE"), &secaoDeDecimos(), QStringLiteral("TFormDeTeste")})
    {
        trilha = new QSlider(Qt::Horizontal, conteudo());
        trilha->setObjectName(QStringLiteral("trbLimite"));
        trilha->setRange(30, 250);
        conteudo()->layout()->addWidget(trilha);
        vincularSecao();
    }
    QSlider *trilha;
    QStringList momentos;

protected:
    void antesDeMostrarValores() override { momentos.append(QStringLiteral("antes ") + QString::number(trilha->value())); }
    void aposMostrarValores() override { momentos.append(QStringLiteral("depois ") + QString::number(trilha->value())); }
};

TEST_F(AmbienteDeFormularios, JanelaAvisaAntesEDepoisDeMostrarOsValores)
{
    LimiteDeTeste = QStringLiteral("126");
    JanelaDeDoisLimites janela;
    janela.FormShow();
    janela.btResetarConfiguracoesClick();
    EXPECT_EQ(janela.momentos, (QStringList{"antes 30", "depois 126", "antes 126", "depois 60"}));
}

TEST_F(AmbienteDeFormularios, RodaSobreATrilhaSemFocoNaoMudaOLimite)
{
    LimiteDeTeste = QStringLiteral("126");
    JanelaDeDoisLimites janela;
    janela.FormShow();
    const auto girar = [&] {
        const QPointF centro = QRectF(janela.trilha->rect()).center();
        QWheelEvent roda(centro, janela.trilha->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                         false);
        QApplication::sendEvent(janela.trilha, &roda);
    };
    girar();
    EXPECT_EQ(janela.trilha->value(), 126);
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    // With the focus, the wheel moves it as the physician means to.
    janela.show();
    janela.activateWindow();
    janela.trilha->setFocus();
    if (janela.trilha->hasFocus()) {
        girar();
        EXPECT_NE(janela.trilha->value(), 126);
    }
    janela.hide();
}

TEST_F(AmbienteDeFormularios, BrancoDepoisDoAlinhamentoDoCorpo)
{
    TRelatorioRTF relatorio;
    TGeradorDeLaudo g(relatorio, QStringLiteral("\\par "));
    g.iniciarCorpo(QString(), QStringLiteral(" "));
    EXPECT_TRUE(g.RTF_String().endsWith(Alinhamento_do_Texto + QStringLiteral(" \\cf2"))) << g.RTF_String().toStdString();
}

} // namespace
