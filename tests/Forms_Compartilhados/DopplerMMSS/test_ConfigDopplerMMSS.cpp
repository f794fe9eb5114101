// The upper-limb Doppler settings: the section "ConfiguracoesDopplerMMSS" (ten keys, their
// defaults and write order) and the separator that "SaltarLinhasMMSS" gives.

#include "AmbienteDeFormularios.h"
#include "DopplerMMSS/ConfigDopplerMMSS_Secao.h"

TEST_F(AmbienteDeFormularios, SecaoDopplerMMSSChavesEPadroesNaOrdemDeGravacao)
{
    const QList<std::pair<QString, QString>> esperado = {
        {QStringLiteral("IncluirTituloDopplerMMSS"), QStringLiteral("true")},
        {QStringLiteral("TituloDopplerVenosoMMSS"), QStringLiteral("Doppler Colorido Venoso")},
        {QStringLiteral("TituloDopplerArterialMMSS"), QStringLiteral("Doppler Colorido Arterial")},
        {QStringLiteral("TituloDopplerArterialeVenosoMMSS"), QStringLiteral("Doppler Colorido Arterial e Venoso")},
        {QStringLiteral("SaltarLinhasMMSS"), QStringLiteral("true")},
        {QStringLiteral("ConclusaoPreferidaNormalDopplerVenosoMMSS"), QStringLiteral("Exame sem anormalidades detectáveis pelo método.")},
        {QStringLiteral("FraseDemaisAchadosNormaisDopplerMMSS"), QString()},
        {QStringLiteral("ConclusaoPreferidaNormalDopplerArterialMMSS"), QStringLiteral("Exame sem anormalidades detectáveis pelo método.")},
        {QStringLiteral("Ordem_dos_Paragrafos_DopplerMMSS"),
         QStringLiteral("fav*sindrome_do_desfiladeiro*sistema_arterial*sistema_venoso_profundo*sistema_venoso_superficial")},
        {QStringLiteral("ConclusaoPreferidaNormalDopplerArterialeVenosoMMSS"), QStringLiteral("Exame sem anormalidades detectáveis pelo método.")},
    };
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesDopplerMMSS();
    QList<std::pair<QString, QString>> tabela;
    for (const ItemDeConfiguracao &i : secao.itens())
        tabela.append({i.chaveTexto(), i.padraoTexto()});
    EXPECT_EQ(tabela, esperado);
    EXPECT_EQ(secao.ordemDeLeitura().size(), 10);
    // A stored "True" is not "true": the paragraphs are not separated by a blank line.
    SaltarLinhasMMSS = QStringLiteral("True");
    EXPECT_EQ(secao.separadorDeParagrafos(), QStringLiteral("\\par "));
    SaltarLinhasMMSS = QStringLiteral("true");
    EXPECT_EQ(secao.separadorDeParagrafos(), QStringLiteral("\\par\\par "));
}
