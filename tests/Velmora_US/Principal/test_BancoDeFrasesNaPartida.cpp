// An old phrase bank too large to read, met at the start: it is kept untouched, the reports take
// the built-in phrases, and the physician is told so once per start, in words that are true, not
// again when the start shows the main window a second time nor when a settings save shows it anew.

#include "AmbienteDoPrincipal.h"
#include "AmbienteDoProgramaReal.h"
#include "Comum/Comandos.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "JanelaModal.h"
#include "Localizar.h"

#include <QPushButton>

namespace {

const QString kAviso =
    QStringLiteral("O banco de frases \"%1\" está no formato antigo e tem mais de 4 MB, mais do que o Velmora consegue ler. "
                   "Ele foi mantido como está, sem nenhuma alteração.\r\n\r\n"
                   "Os laudos estão usando as frases padrão do Velmora: as frases que você editou nesse arquivo não estão em uso.\r\n\r\n"
                   "Para voltar a usá-las, reduza esse arquivo (apagando as frases que você não usa) ou ponha no lugar dele uma cópia "
                   "menor, e reinicie o Velmora. Para ficar com as frases padrão, mova esse arquivo para outra pasta e reinicie o Velmora: "
                   "um banco novo será criado.");

// A bank in the old INI form, one byte past what the INI reader takes.
QByteArray bancoAntigoGrandeDemais()
{
    QByteArray antigo = "[Frases_do_Usuario]\r\nFrase_do_Usuario_0=USG#Ultrassonografia.\r\n";
    const QByteArray linha = "Frase_Longa=" + QByteArray(200, 'x') + "\r\n";
    while (antigo.size() <= 4 * 1024 * 1024)
        antigo += linha;
    return antigo;
}

} // namespace

class BancoAntigoNoProgramaReal : public AmbienteDoProgramaReal
{
};

// The program as a radiology system starts it: the start shows its main window twice, and the box
// comes once.
TEST_F(BancoAntigoNoProgramaReal, AvisadoUmaVezNaPartida)
{
    const QByteArray antigo = bancoAntigoGrandeDemais();
    gravarArquivo(QStringLiteral("frases.FRS"), antigo);
    // clang-format off
    const Execucao e = executar({QStringLiteral("-plugin")}, QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\n"
                                                                           "responder Sim\n"
                                                                           "clicar btnGerarLaudoNovoEditor\n"));
    // clang-format on
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    const QStringList caixas = registroDoRoteiro().filter(QStringLiteral("banco de frases"));
    // clang-format off
    EXPECT_EQ(caixas, QStringList{QStringLiteral("caixa [Velmora US] ") + kAviso.arg(caminho(QStringLiteral("frases.FRS")))
                                  + QStringLiteral(" - resposta: OK")})
        << caixas.join(QStringLiteral("\n---\n")).toStdString();
    // clang-format on
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), antigo) << "the old bank is kept as it is";
}

class BancoAntigoNaPartida : public AmbienteDoPrincipal
{
};

// A save of the general settings shows the main window anew, which runs the bank's upkeep again:
// no second box, the bank untouched, the built-in phrases in use.
TEST_F(BancoAntigoNaPartida, NaoAvisadoDeNovoAoGravarAsConfiguracoes)
{
    const QByteArray antigo = bancoAntigoGrandeDemais();
    gravarArquivo(QStringLiteral("frases.FRS"), antigo);
    // A start of its own: nothing was told in an earlier test of this program.
    Reinicia_Estado_do_Banco_de_Frases();
    quem(true);
    const auto avisos = [this] { return dialogos->textos().filter(QStringLiteral("banco de frases")); };
    ASSERT_NE(iniciar(), nullptr);
    EXPECT_EQ(avisos(), QStringList{kAviso.arg(caminho(QStringLiteral("frases.FRS")))});

    bool gravou = false;
    const auto espera = quandoAbrirJanela([&](QDialog *janela) {
        dialogos->responder(Dialogos::mrYes);
        QPushButton *gravar = findByName<QPushButton>(janela, QStringLiteral("btGravarConfiguracoesGerais"));
        ASSERT_NE(gravar, nullptr);
        gravar->click();
        gravou = !janela->isVisible();
    });
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Confgerais1")));
    EXPECT_TRUE(gravou);
    EXPECT_EQ(avisos().size(), 1) << avisos().join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), antigo);
    QString padrao;
    ASSERT_TRUE(Texto_Padrao_da_Frase(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado"), &padrao));
    EXPECT_EQ(Frases_para_o_Laudo({{QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado")}}), QStringList{padrao});
}
