// A report whose code fails (a phrase key outside the exam's section, a fault the compiler cannot
// see) never leaves the click that started it: the physician is told that no report was made,
// nothing reaches the editor and the form keeps every value.

#include "AmbienteDeFormularios.h"
#include "Comum/RelatorioRTF.h"
#include "Moldura/FormularioDeExame.h"
#include "Moldura/GeradorDeLaudo.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

class TFormComFalha : public TFormularioDeExame
{
public:
    TFormComFalha()
        : TFormularioDeExame(Descricao{.classe = QStringLiteral("TFormComFalha"), .codigoDoExame = QStringLiteral("TESTE")})
    {
        FormCreate();
    }

protected:
    bool gerarTextoDoLaudo(TGeradorDeLaudo &g) override
    {
        g.iniciar();
        g.lerFrases(QStringLiteral("Frases_Punho"));
        g.RTF_String() += g.frase(QStringLiteral("_Frase_Introdutoria_Punhos"));
        g.RTF_String() += g.frase(QStringLiteral("Frase_Que_Nao_Existe"));
        return true;
    }
};

} // namespace

class GeracaoComFalhaTeste : public AmbienteDeFormularios
{
};

TEST_F(GeracaoComFalhaTeste, FalhaDoCodigoDoLaudoAvisaENaoEntregaNada)
{
    definirLaudoSemDecoracao(false);
    criarBancoDeFrases();
    TFormComFalha form;
    bool aplicado = false;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.rbNaoDisponivel->setChecked(true);
    form.btnGerarLaudo->click();
    EXPECT_TRUE(saida.laudosEntregues.isEmpty());
    EXPECT_EQ(saida.previsualizacoes, 0);
    EXPECT_EQ(
        dialogos->textos(),
        QStringList{QStringLiteral("Não foi possível gerar o laudo: Frase fora da seção Frases_Punho da tabela de frases: Frase_Que_Nao_Existe")});
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")))
                    .contains(QStringLiteral("Erro: Frase fora da seção Frases_Punho da tabela de frases: Frase_Que_Nao_Existe (TFormComFalha)")));
    EXPECT_TRUE(form.rbNaoDisponivel->isChecked());
}
