// A measurement left empty stops the report with a message: naming the field when its row gives a
// name for messages (also through a template row, "%1" replaced), else naming its section.

#include "AmbienteDeFormularios.h"
#include "Moldura/FormularioDeExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/TabelaDeControles.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace Linhas;

// One cyst of a side: its measure, named by its side in the message.
TabelaDeControles cisto(int n, const QString &lado)
{
    return {comprimento("nudCisto" + QString::number(n), 1.0).naMensagem("cisto do lado " + lado), linha()};
}

class TFormComMedidas : public TFormularioDeExame
{
public:
    TFormComMedidas()
        : TFormularioDeExame(Descricao{.classe = QStringLiteral("TFormComMedidas"), .codigoDoExame = QStringLiteral("TESTE")})
    {
        TCategoryPanelGroup *grupo = new TCategoryPanelGroup(QStringLiteral("gbCistos"), painelDeFundo());
        TCategoryPanel *painel = grupo->adicionarPainel(QStringLiteral("CategoryPanelCistos"), QStringLiteral("Cistos"), 100);
        TConstrutorDeSecao(*this, painel->corpo())
            .construir({sequencia(cisto(1, "direito")), sequencia(cisto(2, "esquerdo")), comprimento("nudSemNome", 1.0)});
        FormCreate();
    }
    QString campo;

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &g) override
    {
        g.RTF_String() += g.cm(controle<TCampoNumerico>(campo));
        return true;
    }
};

} // namespace

class MedidaNomeadaNaMensagemTeste : public AmbienteDeFormularios
{
};

TEST_F(MedidaNomeadaNaMensagemTeste, MensagemNomeiaOCampoOuASecao)
{
    definirLaudoSemDecoracao(false);
    criarBancoDeFrases();
    TFormComMedidas form;
    const struct {
        const char *campo, *mensagem;
    } casos[] = {
        {"nudCisto1", "Há uma medida vazia ou inválida em \"cisto do lado direito\". Corrija-a e gere o laudo novamente."},
        {"nudCisto2", "Há uma medida vazia ou inválida em \"cisto do lado esquerdo\". Corrija-a e gere o laudo novamente."},
        {"nudSemNome", "Há uma medida vazia ou inválida na seção \"Cistos\". Corrija-a e gere o laudo novamente."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        dialogos->limpar();
        form.campo = QLatin1String(c.campo);
        form.controle<TCampoNumerico>(form.campo)->findChild<QLineEdit *>()->clear();
        form.btnGerarLaudo->click();
        EXPECT_TRUE(saida.laudosEntregues.isEmpty());
        EXPECT_EQ(dialogos->textos(), QStringList{QString::fromUtf8(c.mensagem)});
    }
}
