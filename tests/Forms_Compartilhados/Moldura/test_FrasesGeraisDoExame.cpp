// A report that reads further keys of "Frases_Gerais" than the three comparison phrases (the
// obstetric report's own "unchanged" sentence), and writes its comparison with that key.

#include "AmbienteDeFormularios.h"
#include "Comum/RelatorioRTF.h"
#include "Moldura/GeradorDeLaudo.h"

class FrasesGeraisDoExameTeste : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        criarBancoDeFrases();
    }
    TRelatorioRTF relatorio;
};

TEST_F(FrasesGeraisDoExameTeste, ChaveGeralPedidaEscreveOInalteradoDoExame)
{
    const QString chave = QStringLiteral("Frase_Exame_Anterior_Obstetrico_com_Desenvolvimento_Normal");
    EstadoDaComparacao inalterado;
    inalterado.escolha = EstadoDaComparacao::Escolha::Inalterado;
    inalterado.citarData = true;
    inalterado.data = QDate(2026, 12, 6);

    TGeradorDeLaudo comChave(relatorio, QStringLiteral("\\par "));
    comChave.lerFrases(QStringLiteral("Frases_Obstetrico"), {chave});
    EXPECT_EQ(comChave.frase(chave), QStringLiteral("Desenvolvimento normal em relação ao exame anterior %1."));
    comChave.escreverComparacao(inalterado, chave);
    EXPECT_EQ(relatorio.RTF_String, QStringLiteral("\\par Desenvolvimento normal em relação ao exame anterior de 06/12/2026."));

    // Without the key asked for, the phrase is not the exam's to read; the usual sentence stays the default.
    relatorio.RTF_String.clear();
    TGeradorDeLaudo semChave(relatorio, QStringLiteral("\\par "));
    semChave.lerFrases(QStringLiteral("Frases_Obstetrico"));
    EXPECT_THROW(semChave.frase(chave), EVelmora);
    semChave.escreverComparacao(inalterado);
    EXPECT_EQ(relatorio.RTF_String, QStringLiteral("\\par Ausência de modificações significativas em relação ao exame anterior de 06/12/2026."));
}
