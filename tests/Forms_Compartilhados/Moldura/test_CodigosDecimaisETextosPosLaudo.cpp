// Toolkit rows added for the obstetric settings window: check boxes that together write a list of
// codes, a one-decimal spin edit, a key taken and written only while a box is ticked, a second
// closing text with an editor of its own, and an order list whose drop beside the items changes
// nothing.

#include "AmbienteDeFormularios.h"
#include "EsperaDeTeste.h"
#include "IniFile.h"
#include "Localizar.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QTest>
#include <QTextEdit>

namespace {

QString cLista, cCitar, cLimite;

const TSecaoDeConfiguracoes &secaoDeCodigos()
{
    using T = ItemDeConfiguracao::Tipo;
    static const TSecaoDeConfiguracoes secao(
        "ConfiguracoesDeCodigos",
        {
            {"Lista", "aa*cc*", &cLista, T::Texto, NaJanela::codigos("chbA", "aa", "chbB", "bb", "chbC", "cc").comRotulos("A", "B", "C")},
            {"Citar", "true", &cCitar, T::Ligada, NaJanela::caixa("chbCitar").comRotulos("citar")},
            {"Limite", "20", &cLimite, T::Texto, NaJanela::decimal("nudLimite", 9.0, 40.0).comRotulos("até").gravadaSoCom(&cCitar)},
        },
        &cCitar);
    return secao;
}

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Codigos", .titulo = "Códigos", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&cLista}, {&cCitar, &cLimite}}}};

class JanelaDeCodigos : public TJanelaDeConfiguracoesDeExame
{
public:
    static Descricao descricao()
    {
        // clang-format off
        Descricao d{.classe = QStringLiteral("TJanelaDeCodigos"), .titulo = QStringLiteral("Teste"), .cabecalho = QStringLiteral("Teste"),
                    .codigoDoExame = QStringLiteral("CODIG"), .secao = &secaoDeCodigos(), .classeDoFormulario = QStringLiteral("TFormDeCodigos")};
        // clang-format on
        d.outrosTextosPosLaudo = {{QStringLiteral("CODIN"), QStringLiteral("Outro texto"), QStringLiteral("N"), QStringLiteral("Dica")}};
        return d;
    }
    JanelaDeCodigos()
        : TJanelaDeConfiguracoesDeExame(descricao())
    {
        construirPelaTabela(kGrupos);
    }
};

// A window of any section, built from the groups given.
class JanelaDeUmaSecao : public TJanelaDeConfiguracoesDeExame
{
public:
    JanelaDeUmaSecao(const TSecaoDeConfiguracoes &secao, std::span<const GrupoNaJanela> grupos)
        : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TJanelaDeUmaSecao"),
                                                  .titulo = QStringLiteral("Teste"),
                                                  .cabecalho = QStringLiteral("Teste"),
                                                  .codigoDoExame = QStringLiteral("UMASE"),
                                                  .secao = &secao,
                                                  .classeDoFormulario = QStringLiteral("TFormDeUmaSecao")})
    {
        construirPelaTabela(grupos);
    }
};

} // namespace

class CodigosNaJanelaTeste : public AmbienteDeFormularios
{
protected:
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
};

TEST_F(CodigosNaJanelaTeste, CodigosDecimalEChaveCondicional)
{
    secaoDeCodigos().carregarPadroes();
    cLista = QStringLiteral("xbb*yaa"); // found anywhere in the text
    cLimite = QStringLiteral("22,5");
    gravarArquivo(QStringLiteral("CODIN.PLD"), "{\\rtf1\\ansi Outro.\\par}");
    JanelaDeCodigos j;
    j.show();
    EXPECT_TRUE(findByName<QCheckBox>(&j, QStringLiteral("chbA"))->isChecked());
    EXPECT_TRUE(findByName<QCheckBox>(&j, QStringLiteral("chbB"))->isChecked());
    EXPECT_FALSE(findByName<QCheckBox>(&j, QStringLiteral("chbC"))->isChecked());
    auto *limite = findByName<TCampoNumerico>(&j, QStringLiteral("nudLimite"));
    EXPECT_EQ(limite->value(), 22.5);
    EXPECT_EQ(limite->limiteMaximo(), 40.0);
    EXPECT_EQ(findByName<QTextEdit>(&j, QStringLiteral("RichEditN"))->toPlainText().trimmed(), QStringLiteral("Outro."));
    ASSERT_NE(findByName<QWidget>(&j, QStringLiteral("tbtNegritoN")), nullptr);
    EXPECT_FALSE(j.Configuracoes_foram_alteradas);

    // Every box unticked writes an empty list; the limit with one decimal and a comma.
    for (const char *c : {"chbA", "chbB"})
        findByName<QCheckBox>(&j, QLatin1String(c))->setChecked(false);
    limite->setValue(30.0);
    findByName<QTextEdit>(&j, QStringLiteral("RichEditN"))->setPlainText(QStringLiteral("Novo."));
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(j.btGravarConfiguracoesClick());
    EXPECT_TRUE(ini().contains(QStringLiteral("Lista=\r\nCitar=true\r\nLimite=30,0\r\n"))) << ini().toStdString();
    EXPECT_TRUE(lerArquivo(QStringLiteral("CODIN.PLD")).contains("Novo."));

    // Without the box the limit is neither taken nor written: its line stays as it is in the file.
    TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
    arquivo.WriteString(QStringLiteral("ConfiguracoesDeCodigos"), QStringLiteral("Limite"), QStringLiteral("abc"));
    ASSERT_TRUE(arquivo.UpdateFile());
    JanelaDeCodigos k;
    k.show();
    findByName<QCheckBox>(&k, QStringLiteral("chbCitar"))->setChecked(false);
    findByName<QCheckBox>(&k, QStringLiteral("chbC"))->setChecked(true);
    findByName<QDoubleSpinBox>(&k, QStringLiteral("nudLimite"))->setValue(12.0);
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(k.btGravarConfiguracoesClick());
    EXPECT_TRUE(ini().contains(QStringLiteral("Lista=cc*\r\nCitar=false\r\nLimite=abc\r\n"))) << ini().toStdString();
    EXPECT_EQ(cLimite, QStringLiteral("30,0"));
}

// A number typed past the field's limits (or left empty) is neither cut to the limit nor written:
// "Gravar" names it and the window stays open with every edit; a number with more decimals than
// the field holds is written rounded.
TEST_F(CodigosNaJanelaTeste, DecimalForaDosLimitesNaoEhGravado)
{
    secaoDeCodigos().carregarPadroes();
    JanelaDeCodigos j;
    j.show();
    QApplication::setActiveWindow(&j);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j, kLimiteDeEsperaMs));
    auto *limite = findByName<TCampoNumerico>(&j, QStringLiteral("nudLimite"));
    const QByteArray antes = lerArquivo(QStringLiteral("Velmora_US.ini"));
    for (const char *digitado : {"45", ""}) {
        SCOPED_TRACE(digitado);
        limite->setFocus();
        limite->selectAll();
        QTest::keyClicks(limite, QString::fromUtf8(digitado));
        if (!*digitado)
            QTest::keyClick(limite, Qt::Key_Backspace);
        dialogos->limpar();
        dialogos->responder(ID_SIM);
        EXPECT_FALSE(j.btGravarConfiguracoesClick());
        EXPECT_EQ(dialogos->textos().value(1),
                  QStringLiteral("Há um valor vazio ou inválido (\"%1\"): informe um número de 9,0 a 40,0 e grave novamente.")
                      .arg(QString::fromUtf8(digitado)));
        EXPECT_EQ(limite->Text(), QString::fromUtf8(digitado));
        EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), antes);
        EXPECT_EQ(cLimite, QStringLiteral("20"));
    }
    limite->setFocus();
    limite->selectAll();
    QTest::keyClicks(limite, QStringLiteral("12.25"));
    QTest::keyClick(limite, Qt::Key_Tab);
    EXPECT_EQ(limite->Text(), QStringLiteral("12,3"));
    dialogos->limpar();
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(j.btGravarConfiguracoesClick());
    EXPECT_TRUE(ini().contains(QStringLiteral("Limite=12,3\r\n"))) << ini().toStdString();
}

TEST_F(CodigosNaJanelaTeste, SoltarForaDosItensNaoMudaNada)
{
    TListaDeParagrafos lista(QStringLiteral("lbOrdem"));
    lista.definirItens({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres")});
    lista.resize(200, 300);
    lista.show();
    lista.lbOrdemDosParagrafosMouseDown(lista.visualItemRect(lista.item(0)).center());
    EXPECT_TRUE(lista.lbOrdemDosParagrafosDragDrop(QPoint(5, 290))); // to the end, as drawn
    EXPECT_EQ(lista.itens(), (QStringList{"dois", "tres", "um"}));
    lista.definirSoltarForaDosItens(false);
    lista.lbOrdemDosParagrafosMouseDown(lista.visualItemRect(lista.item(0)).center());
    EXPECT_FALSE(lista.lbOrdemDosParagrafosDragDrop(QPoint(5, 290)));
    EXPECT_EQ(lista.itens(), (QStringList{"dois", "tres", "um"}));
}

TEST_F(CodigosNaJanelaTeste, ChaveCondicionalAUmaCaixaQueAJanelaNaoTemNaoConstroi)
{
    using T = ItemDeConfiguracao::Tipo;
    QString caixa, texto, limite, foraDaSecao;
    // The limit is taken only while the box of another row is checked: that row must be a check
    // box of this window.
    struct Caso {
        const char *nome;
        const QString *caixaDoLimite;
        bool constroi;
    };
    const Caso casos[] = {
        {"caixa da seção", &caixa, true},
        {"chave que não é caixa", &texto, false},
        {"variável de outra seção", &foraDaSecao, false},
    };
    for (const Caso &c : casos) {
        const TSecaoDeConfiguracoes secao(
            "ConfiguracoesCondicionais",
            {{"Citar", "true", &caixa, T::Ligada, NaJanela::caixa("chbCitar").comRotulos("citar")},
             {"Texto", "x", &texto, T::Texto, NaJanela::texto("edtTexto").comRotulos("texto")},
             {"Limite", "20", &limite, T::Texto, NaJanela::decimal("nudLimite", 9.0, 40.0).comRotulos("até").gravadaSoCom(c.caixaDoLimite)}},
            &caixa);
        const auto construir = [&] {
            // clang-format off
            const GrupoNaJanela grupos[] = {{.grupo = "G", .titulo = "G", .coluna = C::Esquerda, .arranjo = A::Linhas,
                                             .linhas = {{&caixa, &limite}, {&texto}}}};
            // clang-format on
            JanelaDeUmaSecao janela(secao, grupos);
        };
        if (c.constroi)
            EXPECT_NO_THROW(construir()) << c.nome;
        else
            EXPECT_THROW(construir(), EVelmora) << c.nome;
    }
}
