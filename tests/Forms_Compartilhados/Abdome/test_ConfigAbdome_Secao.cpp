/*
 * Fixes the contract of the abdomen settings section: which keys it has, in which order, with
 * which defaults, and how stored values are checked when read. Each item of the section ties a key
 * and a default to a global string; `ler` fills those globals from Velmora_US.ini and `gravar`
 * writes them back. Since the globals are shared and keep their values, the tests overwrite or
 * clear them before a read whose result they want to prove. The paragraph separator follows from
 * one of these settings.
 */
#include "Abdome/ConfigAbdome_Secao.h"
#include "Abdome/Form_Abdome.h"
#include "AmbienteDeFormularios.h"

#include <QFile>

// The abdomen section: every key with its default, in the table's order.
TEST_F(AmbienteDeFormularios, SecaoDoAbdomeTemTodasAsChavesEPadroes)
{
    // clang-format off
    const std::vector<std::pair<const char *, const char *>> esperado = {
        {"SaltarLinhasAbdome", "true"},
        {"IncluirTitulosUSAbdome", "true"},
        {"Ordem_dos_Paragrafos_USAbdome", "limitações_técnicas*fígado*vesícula_biliar*vias_biliares*pâncreas*baço*aorta_e_VCI*rins*alças_intestinais*bexiga*próstata*DUM*útero*ovários*estruturas_avaliadas_com_preparo_intestinal*líquido_livre"},
        {"OcultarLimitacoesTecnicas", "false"},
        {"FraseDemaisAchadosNormaisAbdome", "Restante do exame sem particularidades."},
        {"CitarCanalVaginal", "false"},
        {"TituloUSAbdomeSuperior", "Ultrassonografia do Abdome Superior"},
        {"TituloUSAbdomeTotalPelve", "Ultrassonografia do Abdome Total e Pelve"},
        {"TituloUSAbdomeTotal", "Ultrassonografia do Abdome Total"},
        {"TituloUSProstataTransretal", "Ultrassonografia Transretal da Próstata"},
        {"TituloUSTransvaginal", "Ultrassonografia Pélvica Transvaginal"},
        {"TituloUSDopplerDeArteriasRenais", "Doppler de Artérias Renais"},
        {"TituloUSAbdomeTotalPelveTransvaginal", "Ultrassonografia do Abdome Total e Pelve Transvaginal"},
        {"TituloUSApUrinario", "Ultrassonografia do Aparelho Urinário"},
        {"TituloUSProstata", "Ultrassonografia da Bexiga e Próstata"},
        {"TituloUSApUrinarioPelve", "Ultrassonografia do Aparelho Urinário e Pelve"},
        {"TituloUSApUrinarioPelveTransvaginal", "Ultrassonografia do Aparelho Urinário e Pelve Transvaginal"},
        {"TituloUSApUrinarioProstata", "Ultrassonografia do Aparelho Urinário e Próstata"},
        {"TituloUSPelve", "Ultrassonografia da Pelve"},
        {"TituloUSPelveTransvaginal", "Ultrassonografia Pélvica Suprapúbica e Transvaginal"},
        {"TituloUSAbdomeTotalProstata", "Ultrassonografia do Abdome Total e Próstata"},
        {"VolMaxUteroIdadeFertil", "90"},
        {"VolMaxUteroGesta0", "90"},
        {"VolMaxUteroGesta1_2", "140"},
        {"VolMaxUteroGesta3", "160"},
        {"VolMaxUteroGesta4", "180"},
        {"VolMaxUteroMenopausa", "70"},
        {"VolMaxOvarioIdadeFertil", "9"},
        {"VolMaxOvarioMenopausa", "5"},
        {"VolMaxProstata", "25"},
        {"VolMaxResiduo", "30"},
        {"EndometrioSempreCitarEspessura", "true"},
        {"EndometrioUsarMedidasSubmilimetricas", "false"},
        {"MiomasUmaMedida", "true"},
        {"CistosOvarioUmaMedida", "true"},
        {"DescreverMiomasComoLista", "false"},
        {"Citar_Volume_Renal", "true"},
        {"CitarValoresNormaisProstata", "true"},
        {"CitarValoresNormaisUtero", "true"},
        {"CitarValoresNormaisOvario", "true"},
        {"NaoUsarAumentoProstatico", "false"},
        {"UnidadeMedidaDaProstata", "cm3"},
        {"ProstataNormalConcluirComVolume", "true"},
        {"AtivarLembreteColecistectomia", "true"},
        {"AtivarLembreteEsplenectomia", "false"},
        {"ConclusaoPreferidaNormal", "Exame sem anormalidades detectáveis pelo método."},
        {"ConclusaoPreferidaEsteatose", "Sinais sugestivos de esteatose hepática."},
        {"ConclusaoPreferidaEsteatoseDiscreta", "Sinais de esteatose hepática discreta (grau I)."},
        {"ConclusaoPreferidaEsteatoseModerada", "Sinais de esteatose hepática moderada (grau II)."},
        {"ConclusaoPreferidaEsteatoseAcentuada", "Sinais de esteatose hepática acentuada (grau III)."},
        {"ConclusaoPreferidaHepatopatiaCronicaIncipiente", "Sinais compatíveis com hepatopatia crônica incipiente."},
        {"ConclusaoPreferidaHepatopatiaCronica", "Sinais compatíveis com hepatopatia crônica."},
        {"ConclusaoPreferidaHemangioma", "Provável hemangioma hepático."},
        {"ConclusaoPreferidaMaisDeUmHemangioma", "Nódulos hepáticos (prováveis hemangiomas)."},
        {"ConclusaoPreferidaCalcificacaoHepatica", "Calcificação hepática de provável natureza sequelar."},
        {"ConclusaoPreferidaLitiaseVesicular", "Colecistopatia calculosa."},
        {"ConclusaoPreferidaColecistiteAguda", "Sinais compatíveis com colecistite aguda litiásica."},
        {"ConclusaoPreferidaColesterolose", "Sinais de colesterolose vesicular."},
        {"ConclusaoPreferidaVesicula_Vazia", "Vesícula biliar vazia."},
        {"ConclusaoPreferidaColecistectomia", "Colecistectomia."},
        {"ConclusaoPreferidaLitiaseRenal", "Nefrolitíase"},
        {"ConclusaoPreferidaMicrocalculosRenais_X_CalcificacoesVasculares", "Microcálculos calicinais ou calcificações vasculares renais."},
        {"ConclusaoPreferidaApendicite", "Achados sugestivos de processo inflamatório apendicular."},
        {"ConclusaoPreferidaDiverticulite", "Achados sugestivos de processo inflamatório diverticular."},
        {"ConclusaoPreferidaProstatectomiaTransuretral", "Sinais de manipulação cirúrgica da próstata (ressecção transuretral)."},
        {"ConclusaoPreferidaAumentoUterinoHomogeneo", "Aumento uterino homogêneo inespecífico."},
        {"ConclusaoPreferidaMiomaUnico", "Útero com nódulo miometrial (provável mioma)."},
        {"ConclusaoPreferidaVariosMiomas", "Útero com nódulos miometriais (prováveis miomas)."},
        {"ConclusaoPreferidaMiometrioHeterogeneo", "Alteração ecotextural uterina inespecífica."},
        {"ConclusaoPreferidaParaHisterectomia", "Histerectomia."},
        {"ConclusaoPreferidaColecaoLiquidaIntraUterina", "Pequena quantidade de líquido na cavidade uterina. Tal achado pode não ter significado patológico."},
        {"Conclusao_Preferida_Foliculo_Ovariano", "Folículo no ovário %1."},
        {"Conclusao_Preferida_Foliculos_Ovariano", "Folículos no ovário %1."},
        {"Conclusao_Preferida_Foliculos_Ovarianos", "Folículos ovarianos bilaterais."},
        {"Conclusao_Preferida_Cisto_Simples_Ovariano", "Cisto de aspecto simples no ovário %1."},
        {"Conclusao_Preferida_Cistos_Simples_Ovariano", "Cistos de aspecto simples no ovário %1."},
        {"Conclusao_Preferida_Cistos_Simples_Ovarianos", "Cistos ovarianos de aspecto simples."},
        {"Conclusao_Preferida_Ovario_Multifolicular", "Ovário %1 com padrão multifolicular."},
        {"Conclusao_Preferida_Ovarios_Multifoliculares", "Ovários com padrão multifolicular."},
        {"Conclusao_Preferida_Ovario_Polimicrocistico", "Ovário %1 com aspecto policístico."},
        {"Conclusao_Preferida_Ovarios_Polimicrocisticos", "Ovários com aspecto policístico."},
    };
    // clang-format on
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesAbdome();
    // The section name is the bracketed heading in the settings file; under another name, settings
    // already stored would no longer be found.
    EXPECT_EQ(secao.secao(), QStringLiteral("ConfiguracoesAbdome"));
    // Must stop the test on a difference, because the loop below uses one index for both lists.
    ASSERT_EQ(secao.itens().size(), esperado.size());
    // Compares position by position, so two swapped rows fail even though no key is missing. A new
    // setting needs its row at the same place in the expected table.
    for (size_t i = 0; i < esperado.size(); ++i) {
        // The keys are plain ASCII, so Latin-1 is enough for them; the defaults carry accents and
        // need UTF-8.
        EXPECT_EQ(secao.itens()[i].chaveTexto(), QLatin1String(esperado[i].first)) << i;
        EXPECT_EQ(secao.itens()[i].padraoTexto(), QString::fromUtf8(esperado[i].second)) << esperado[i].first;
    }
    // No settings file: every global holds its default, the blank line separates paragraphs and
    // reading creates no file.
    for (const ItemDeConfiguracao &i : secao.itens())
        *i.global = QStringLiteral("x");
    // The globals were just set to "x", so a default found afterwards was really assigned by this
    // read and is not left over from start-up or another test.
    secao.ler();
    for (const ItemDeConfiguracao &i : secao.itens())
        EXPECT_EQ(*i.global, i.padraoTexto()) << i.chave;
    // The global's name ends in "Abdome" while its key is only ConclusaoPreferidaNormal; this ties
    // the two together by value.
    EXPECT_EQ(ConclusaoPreferidaNormalAbdome, QStringLiteral("Exame sem anormalidades detectáveis pelo método."));
    // SaltarLinhasAbdome defaults to "true", which gives two \par marks: one ends the paragraph
    // and the other leaves the blank line.
    EXPECT_EQ(secao.separadorDeParagrafos(), QStringLiteral("\\par\\par "));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

// What a read accepts depends on the kind of setting: the order must be a rearrangement of the
// known names, limits must be whole numbers, and texts are taken as they are. The second half then
// saves the globals and reads them back.
TEST_F(AmbienteDeFormularios, LeituraDaSecaoConfereOrdemLimitesESeparador)
{
    const QString padrao = Ordem_Padrao_dos_Paragrafos_USAbdome();
    // Swaps fígado and baço to get a valid order that is not the default. Each replacement
    // includes a neighbouring name, because after the first one baço stands in two places and only
    // the one after pâncreas may change.
    QString trocada = padrao;
    trocada.replace(QStringLiteral("fígado*vesícula"), QStringLiteral("baço*vesícula"))
        .replace(QStringLiteral("pâncreas*baço"), QStringLiteral("pâncreas*fígado"));
    // `ordem` is what the file holds and `lida` what the global must hold after the read.
    struct Caso {
        QString ordem;
        QString lida;
    };
    // Only the swapped order is kept. The others lose an accent, miss a name, repeat rins in place
    // of DUM, use spaces for underscores or a capital letter, and each falls back to the whole
    // default order. The repeated name matters because the count is still sixteen, so counting
    // alone would not catch it. QString(padrao) makes a copy, since replace and remove change the
    // string they are called on.
    const QList<Caso> casos = {
        {trocada, trocada},
        {QString(padrao).replace(QStringLiteral("líquido_livre"), QStringLiteral("liquido_livre")), padrao},
        {QString(padrao).remove(QStringLiteral("*DUM")), padrao},
        {QString(padrao).replace(QStringLiteral("*DUM"), QStringLiteral("*rins")), padrao},
        {QString(padrao).replace(QStringLiteral("aorta_e_VCI"), QStringLiteral("aorta e VCI")), padrao},
        {QString(padrao).replace(QStringLiteral("fígado"), QStringLiteral("Fígado")), padrao},
    };
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesAbdome();
    for (const Caso &c : casos) {
        // Rewrites the file for each case. The entries after the order are the same every time, so
        // the checks below the loop hold for the last read.
        gravarArquivo(QStringLiteral("Velmora_US.ini"),
                      "[ConfiguracoesAbdome]\r\nOrdem_dos_Paragrafos_USAbdome=" + c.ordem.toUtf8()
                          + "\r\nSaltarLinhasAbdome=True\r\nVolMaxProstata=2,5\r\nVolMaxResiduo= 40 \r\n"
                            "VolMaxUteroGesta3=\r\nConclusaoPreferidaNormal=Normal.\r\nTituloUSPelve=\r\n");
        // The previous case's order is still in the global here, so a refused order must actively
        // put the default back rather than leave the global alone.
        secao.ler();
        EXPECT_EQ(Ordem_dos_Paragrafos_USAbdome, c.lida) << c.ordem.toStdString();
    }
    // The file says "True" with a capital, which does not count as "true", so paragraphs are
    // separated by a single \par.
    EXPECT_EQ(secao.separadorDeParagrafos(), QStringLiteral("\\par ")) << "only exactly \"true\" skips a line";
    // Limits a report computes with read as their defaults when they are not whole numbers.
    EXPECT_EQ(VolMaxProstata, QStringLiteral("25"));
    // An empty limit also takes its default, 160. The "2,5" above becomes 25, the default, and is
    // not rounded as a number typed into the settings window would be.
    EXPECT_EQ(VolMaxUteroGesta3, QStringLiteral("160"));
    // Spaces around a number do not make it invalid: " 40 " reads as 40.
    EXPECT_EQ(VolMaxResiduo, QStringLiteral("40"));
    // The log names the refused key, which also shows that 25 came from the default and not from
    // dropping the comma in "2,5".
    EXPECT_TRUE(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")).contains("VolMaxProstata"));
    // Texts stay as stored, empty included.
    EXPECT_EQ(ConclusaoPreferidaNormalAbdome, QStringLiteral("Normal."));
    // An empty title is a valid choice, so the default "Ultrassonografia da Pelve" does not come
    // back.
    EXPECT_EQ(TituloUSPelve, QString());

    // The writer writes every key, the normal conclusion under its stored name.
    ConclusaoPreferidaNormalAbdome = QStringLiteral("Sem alterações.");
    // The new file content is read next, so nothing below would mean anything after a failed
    // write.
    ASSERT_TRUE(secao.gravar());
    const QString texto = QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ConclusaoPreferidaNormal=Sem alterações.\r\n")));
    // Looks only for each key followed by '=', whatever its value, so settings left empty, such as
    // TituloUSPelve, must be written too.
    for (const ItemDeConfiguracao &i : secao.itens())
        EXPECT_TRUE(texto.contains(QLatin1String(i.chave) + QLatin1Char('='))) << i.chave;
    // Cleared so that the text found after the read can only come from the file, which completes
    // the round trip.
    ConclusaoPreferidaNormalAbdome.clear();
    secao.ler();
    EXPECT_EQ(ConclusaoPreferidaNormalAbdome, QStringLiteral("Sem alterações."));
}
