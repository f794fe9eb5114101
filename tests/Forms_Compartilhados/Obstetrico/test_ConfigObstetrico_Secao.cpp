// The obstetric settings section as a whole (keys, defaults, kinds) and what a bad
// value reads as: the ratio limits and the week that makes an embryo a fetus.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "Obstetrico/ConfigObstetrico_Secao.h"

namespace {

using T = ItemDeConfiguracao::Tipo;

// By key; the table holds them in the order of the rows.
// clang-format off
const ChaveEsperada kChaves[] = {
    {"ConclusaoPreferidaObstetricoNormalComIGCorrigidaPelaDUM", "Idade gestacional estimada em %1 com base na data da última menstruação e em %2 com base na biometria atual.", T::Texto},
    {"ConclusaoPreferidaObstetricoNormalComIGCorrigidaPorExamePrevio", "Idade gestacional estimada em %1 com base na ultrassonografia anterior de %2 e em %3 com base na biometria atual.", T::Texto},
    {"Conclusao_Preferida_Gestacao_Gemelar_Dicorionica_Diamniotica", "Gestação gemelar dicoriônica diamniótica.", T::Texto},
    {"Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Diamniotica", "Gestação gemelar monocoriônica diamniótica.", T::Texto},
    {"Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Monoamniotica", "Gestação gemelar monocoriônica monoamniótica.", T::Texto},
    {"ConclusaoPreferidaMioma", "Nódulo miometrial (provável mioma).", T::Texto},
    {"ConclusaoPreferidaPolidramnio", "Polidrâmnio.", T::Texto},
    {"ConclusaoPreferidaOligoamnio", "Oligoâmnio.", T::Texto},
    {"ConclusaoPreferidaTNNormal", "Espessura normal da translucência nucal.", T::Texto},
    {"ConclusaoPreferidaDesenvolvimentoNormal", "Desenvolvimento adequado para a idade gestacional.", T::Texto},
    {"ConclusaoPreferidaMorfologiaNormal", "Ausência de alterações morfológicas detectáveis no presente estudo e na presente data.", T::Texto},
    {"CitarDUMNosLaudosObstetricos", "true", T::Ligada},
    {"CitarDPPNosLaudosObstetricos", "false", T::Ligada},
    {"ConclusaoPreferidaDopplerObstetricoNormal", "Avaliação Dopplervelocimétrica sem anormalidades demonstráveis.", T::Texto},
    {"ConclusaoPreferidaObstetricoNormal", "Idade gestacional estimada em %1 pela biometria.", T::Texto},
    {"ConclusaoPreferidaAbortamentoIncompleto", "Os achados descritos podem corresponder a restos ovulares na cavidade uterina.", T::Texto},
    {"TituloUSMorfologico2TrimestreComDoppler", "Ultrassonografia Obstétrica Morfológica com Doppler", T::Texto},
    {"TituloUSMorfologico2Trimestre", "Ultrassonografia Obstétrica Morfológica", T::Texto},
    {"TituloUSObstetrico2TrimestreComDoppler", "Ultrassonografia Obstétrica com Doppler", T::Texto},
    {"TituloUSObstetrico2Trimestre", "Ultrassonografia Obstétrica", T::Texto},
    {"ChamarEmbriaoDeFeto", "true", T::Ligada},
    {"SemanaQueDefineFeto", "10", T::Texto},
    {"TituloUSObstetrico1TrimestreComTN", "Ultrassonografia Obstétrica (1º trimestre) com Translucência Nucal", T::Texto},
    {"TituloUSObstetrico1Trimestre", "Ultrassonografia Obstétrica (1º trimestre)", T::Texto},
    {"IncluirTituloUSObstetrico", "true", T::Ligada},
    {"FormulaPreferidaPesoFetal", "shepard", T::Texto},
    {"SaltarLinhasObstetrico", "false", T::Ligada},
    {"ConclusaoPreferidaDescolamentoOvular", "Sinais de descolamento ovular.", T::Texto},
    {"ConclusaoPreferidaBCFIndetectavel", "Embrião sem BCF detectável no presente estudo.", T::Texto},
    {"ConclusaoPreferidaEmbriaoNaoCaracterizado", "Embrião não caracterizado no presente estudo.", T::Texto},
    {"Orgaos_a_Citar_No_US_Obst_1_Trim", "sac*ves*", T::Texto},
    {"Orgaos_a_Citar_No_US_Obst_3_Trim_Convencional", "col*cor*", T::Texto},
    {"Orgaos_a_Citar_No_US_Obst_3_Trim_Morfologico", "col*cran*cer*fac*tor*pul*cor*est*fig*rim*bex*par*gen*mem*", T::Texto},
    {"Ordem_dos_Paragrafos_US_Obstetrico_Inicial", "DUM*útero*saco_gestacional*trofoblasto*embrião*anexos*Doppler", T::Ordem},
    {"Ordem_dos_Paragrafos_US_Obstetrico_Tardio", "DUM*posição_e_apresentação*morfologia_fetal*vitalidade_fetal*cordão_umbilical*biometria_fetal*indices*peso_fetal*placenta*liquido_amniótico*Doppler", T::Ordem},
    {"CitarSempreEspessuraDaPlacenta", "true", T::Ligada},
    {"CitarSempreCordaoUmbilicalNormal", "true", T::Ligada},
    {"SempreCitarDBP", "true", T::Ligada},
    {"SempreCitarDOF", "true", T::Ligada},
    {"SempreCitarCC", "true", T::Ligada},
    {"SempreCitarCA", "true", T::Ligada},
    {"SempreCitarFemur", "true", T::Ligada},
    {"SempreCitarUmero", "true", T::Ligada},
    {"CitarValoresNormaisIndicesObstetricos", "true", T::Ligada},
    {"IndiceCefalicoMin", "70", T::Texto},
    {"IndiceCefalicoMax", "86", T::Texto},
    {"RelacaoCF_CAmin", "20", T::Texto},
    {"RelacaoCF_CAmax", "24", T::Texto},
    {"RelacaoCF_DBPmin", "71", T::Texto},
    {"RelacaoCF_DBPmax", "87", T::Texto},
};
// clang-format on

class ConfigObstetricoSecaoTeste : public AmbienteDeFormularios
{
protected:
    // Puts raw text into the obstetric section of the settings file, bypassing the program's own
    // checks, so a test can plant values the reader has to reject. Nothing changes in memory until
    // Le_Secao_ConfiguracoesUSObstetrico runs, so each test writes first and reads after. Keys
    // left out of the list are not touched.
    void escrever(const QList<std::pair<const char *, const char *>> &valores)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        // The keys are plain ASCII, so Latin-1 is enough for them; the values can hold accents, as
        // in "posição_e_apresentação", and need the UTF-8 conversion to arrive intact.
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesUSObstetrico"), QLatin1String(chave), QString::fromUtf8(valor));
    }
};

} // namespace

// Compares the section's table with kChaves in both directions: the equal sizes expose a row added
// to the table but not listed here, and the lookup by key exposes one renamed or removed. Adding a
// setting therefore means adding a line to kChaves too.
TEST_F(ConfigObstetricoSecaoTeste, TabelaInteira)
{
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesUSObstetrico();
    // The same name is spelled out in escrever; if the two differed, the other tests would write
    // to a section that is not the one read.
    EXPECT_EQ(s.secao(), QStringLiteral("ConfiguracoesUSObstetrico"));
    ASSERT_EQ(s.itens().size(), std::size(kChaves));
    for (size_t i = 0; i < std::size(kChaves); ++i) {
        // Adds the key to any failure message inside the loop, since the checks alone would not
        // tell which row failed.
        SCOPED_TRACE(kChaves[i].chave);
        const ItemDeConfiguracao *item = s.item(QLatin1String(kChaves[i].chave));
        // An assertion that stops the test, because the next checks dereference the pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->padraoTexto(), QString::fromUtf8(kChaves[i].padrao));
        EXPECT_EQ(item->tipo, kChaves[i].tipo);
    }
}

// Reads with no preceding escrever, so the result comes from the defaults: the text "70" in the
// table becomes the number 70 in the returned limits, and the text settings land in globals such
// as FormulaPreferidaPesoFetal.
TEST_F(ConfigObstetricoSecaoTeste, SemASecaoTudoPadrao)
{
    const LimitesDasRazoes l = Le_Secao_ConfiguracoesUSObstetrico();
    EXPECT_EQ(l.indiceCefalicoMin, 70);
    EXPECT_EQ(l.indiceCefalicoMax, 86);
    EXPECT_EQ(l.relacaoCF_CAmin, 20);
    EXPECT_EQ(l.relacaoCF_CAmax, 24);
    EXPECT_EQ(l.relacaoCF_DBPmin, 71);
    EXPECT_EQ(l.relacaoCF_DBPmax, 87);
    EXPECT_EQ(FormulaPreferidaPesoFetal, QStringLiteral("shepard"));
    EXPECT_EQ(Semana_Que_Define_Feto(), 10);
    // Follows from SaltarLinhasObstetrico being "false" by default: one paragraph mark, with no
    // empty paragraph between.
    EXPECT_EQ(Secao_ConfiguracoesUSObstetrico().separadorDeParagrafos(), QStringLiteral("\\par "));
}

// Plants the whole list in one write and one read, then checks each result twice where it applies:
// as the text left in the setting's global and as the number or separator derived from it.
TEST_F(ConfigObstetricoSecaoTeste, ValoresRuinsCaemNoPadrao)
{
    struct Caso {
        const char *chave;
        const char *valor;
        // The text expected after reading; null stands for the table's own default, which spares
        // repeating the long paragraph order here.
        const char *lido;
    };
    // clang-format off
    const Caso casos[] = {
        {"IndiceCefalicoMax", "abc", "86"},
        {"IndiceCefalicoMin", "1,2,3", "70"},     // looks like a number, does not convert
        {"RelacaoCF_CAmin", "", "20"},
        {"RelacaoCF_CAmax", "24,5", "24,5"},      // a decimal limit is kept
        {"RelacaoCF_DBPmin", "1.071,5", "1.071,5"},
        {"RelacaoCF_DBPmax", ",", "87"},
        {"SemanaQueDefineFeto", "7", "10"},
        {"SaltarLinhasObstetrico", "True", "True"},
        {"Ordem_dos_Paragrafos_US_Obstetrico_Tardio", "DUM*posição_e_apresentação", nullptr},
    };
    // clang-format on
    QList<std::pair<const char *, const char *>> valores;
    for (const Caso &c : casos)
        valores.append(std::make_pair(c.chave, c.valor));
    // Has to come before the read below, which is what fills the globals and the limits checked
    // afterwards.
    escrever(valores);
    const LimitesDasRazoes l = Le_Secao_ConfiguracoesUSObstetrico();
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesUSObstetrico();
    for (const Caso &c : casos) {
        const QString esperado = c.lido ? QString::fromUtf8(c.lido) : s.padrao(QLatin1String(c.chave));
        // The item points at the global that holds its value, so this sees what the rest of the
        // program would read, not the text in the file.
        EXPECT_EQ(*s.item(QLatin1String(c.chave))->global, esperado) << c.chave;
    }
    EXPECT_EQ(l.indiceCefalicoMax, 86);
    EXPECT_EQ(l.indiceCefalicoMin, 70);
    // The comma is the decimal mark, so "24,5" gives 24.5. Exact comparison works because 24.5 and
    // 1071.5 have exact binary forms.
    EXPECT_EQ(l.relacaoCF_CAmax, 24.5);
    // In "1.071,5" the point only groups thousands: it is dropped for the number, while the text
    // keeps it.
    EXPECT_EQ(l.relacaoCF_DBPmin, 1071.5);
    // "7" converts well but lies below the lowest accepted week, so it gives 10, not the nearest
    // limit, 8.
    EXPECT_EQ(Semana_Que_Define_Feto(), 10);
    // "True" is not "true": no blank line between paragraphs.
    EXPECT_EQ(s.separadorDeParagrafos(), QStringLiteral("\\par "));
}

// Both ends of the range are accepted, and anything outside it or not a whole number becomes the
// default 10.
TEST_F(ConfigObstetricoSecaoTeste, SemanaDoFetoSoDe8A13)
{
    // Surrounding blanks are tolerated, so " 11 " gives 11; "14" is one past the end and "9,5" is
    // not whole, so both give 10.
    const std::pair<const char *, int> casos[] = {{"8", 8}, {"13", 13}, {" 11 ", 11}, {"14", 10}, {"9,5", 10}, {"dez", 10}, {"-9", 10}};
    for (const auto &[valor, semana] : casos) {
        escrever({{"SemanaQueDefineFeto", valor}});
        // Called for its effect on the globals; the returned ratio limits are not needed. It must
        // run on every pass, or the week from the previous value would still be there.
        Le_Secao_ConfiguracoesUSObstetrico();
        EXPECT_EQ(Semana_Que_Define_Feto(), semana) << valor;
        // The global's text is normalised as well: " 11 " is left as "11" and "dez" as "10", so
        // code using the text agrees with code using the number.
        EXPECT_EQ(SemanaQueDefineFeto, QString::number(semana)) << valor;
    }
}
