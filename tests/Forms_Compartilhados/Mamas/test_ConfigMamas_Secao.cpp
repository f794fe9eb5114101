// The breast settings section as a whole: keys, defaults, kinds, the order the window writes and
// the form reads them, the skin switch read however its letters are written, and what a bad
// paragraph order reads as.

#include "AmbienteDeFormularios.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "IniFile.h"
#include "Mamas/ConfigMamas_Secao.h"

#include <QFile>

namespace {

using T = ItemDeConfiguracao::Tipo;

// Kept as a plain UTF-8 pointer because the rows of kChaves hold such pointers; the tests convert
// it with fromUtf8 before comparing. It must stay above the table, whose order row uses it.
const char *const kOrdemPadrao = "motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*pele_e_subcutâneo*"
                                 "padrão_de_substituição_adiposa*cistos*nódulos*implantes*espaços_retroareolares*axilas";

// In the order the settings window writes them.
const ChaveEsperada kChaves[] = {
    {"TituloUSMamas", "Ultrassonografia de Mamas", T::Texto},
    {"IncluirTituloUSMamas", "true", T::Ligada},
    {"MamasNaoReferirMotivoDoExame", "true", T::Ligada},
    {"MamasIncluirSubtituloMotivoDoExame", "true", T::Ligada},
    {"ConclusaoPreferidaCistosSimples", "Cistos simples.", T::Texto},
    {"ConclusaoPreferidaCistoEspesso", "Cisto de conteúdo espesso.", T::Texto},
    {"ConclusaoPreferidaNoduloSolido", "Nódulo", T::Texto},
    {"ConclusaoPreferidaImplantes", "Implantes sem evidências de rotura.", T::Texto},
    {"ConclusaoPreferidaMastectomia", "Controle pós mastectomia.", T::Texto},
    {"ConclusaoPreferidaMultiplosNodulos", "Nódulos", T::Texto},
    {"Expressao_para_referir_topografia", "localizado", T::Texto},
    {"ReferirTopografiaUS_de_Mamas", "quadrantes+horas", T::Texto},
    {"ConfigMamasCitarPele", "true", T::Ligada},
    {"ConfigMamasCitarRegRetroareolares", "false", T::Ligada},
    {"ConfigMamasCitarAxilas", "true", T::Ligada},
    {"ReferirCistosUmaMedida", "true", T::Ligada},
    {"SaltarLinhasMamas", "false", T::Ligada},
    {"ConclusaoPreferidaNormal", "Exame sem anormalidades detectáveis pelo método.", T::Texto},
    {"MamaReferirImagemNodular", "false", T::Ligada},
    {"InicioPreferidoFraseMamasSingular", "Presença de", T::Texto},
    {"InicioPreferidoFraseMamasPlural", "Presença de", T::Texto},
    {"FraseDemaisAchadosNormaisMamas", "Restante do exame sem anormalidades detectáveis pelo método.", T::Texto},
    {"Ordem_dos_Paragrafos_USMamas", kOrdemPadrao, T::Ordem},
    {"MamasUsarSuperoLateral", "true", T::Ligada},
    {"CitarPlanosMusculares", "false", T::Ligada},
    {"UsarTerminologiaBIRADS", "true", T::Ligada},
    {"ComparacaoAntesDaConclusao", "true", T::LigadaSalvoSeFalso},
};

} // namespace

// The tests here work on the section without a window. Writing to the file and reading it back are
// separate steps: gravarNaSecao() changes the file alone, and the globals keep their old values
// until the test calls ler().
class ConfigMamasSecaoTeste : public AmbienteDeFormularios
{
protected:
    // Adds or replaces the given keys in the settings file. Keys written by an earlier call stay
    // there, so a test that needs a clean start has to remove the file first.
    void gravarNaSecao(const QList<std::pair<const char *, const char *>> &valores)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesMamas"), QLatin1String(chave), QString::fromUtf8(valor));
        // Without a successful update the next ler() would see the old file and the test would
        // fail further on with a misleading message.
        ASSERT_TRUE(ini.UpdateFile());
    }
};

// Compares the section with the table key by key: name, default, kind and position. A new setting
// needs a row at the same position in kChaves and a new count below.
TEST_F(ConfigMamasSecaoTeste, ChavesPadroesETiposNaOrdemDeGravacao)
{
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesMamas();
    EXPECT_EQ(s.secao(), QStringLiteral("ConfiguracoesMamas"));
    // The count is checked first and is fatal, so the comparison that follows does not run over
    // lists of different lengths.
    ASSERT_EQ(s.itens().size(), 27u);
    conferirChaves(s, kChaves);
    // Looks the item up by the address of its global, because here the two names differ: the
    // global ends in "Mamas" and the key in the file does not. Renaming the key to match would
    // lose the value users have stored.
    EXPECT_EQ(s.item(&ConclusaoPreferidaNormalMamas)->chaveTexto(), QStringLiteral("ConclusaoPreferidaNormal"));
    // The default order has ten names. An order read from the file must hold these same names, as
    // the reading test shows.
    EXPECT_EQ(Ordem_Padrao_dos_Paragrafos_USMamas().split(QLatin1Char('*')).size(), 10);
}

TEST_F(ConfigMamasSecaoTeste, LeituraDoArquivo)
{
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesMamas();
    // Nothing has been written by this test yet, so the read has to put the built-in default into
    // every global of the table.
    s.ler();
    // The item is looked up by key, and the value is read through its pointer to the global. This
    // proves that ler() fills the variables that the rest of the program uses, not just a copy
    // inside the section.
    for (const ChaveEsperada &c : kChaves)
        EXPECT_EQ(*s.item(QLatin1String(c.chave))->global, QString::fromUtf8(c.padrao)) << c.chave;
    // SaltarLinhasMamas is "false" by default, which gives one paragraph mark. With "true",
    // further down, there are two, which leaves a blank line between paragraphs. The blank after
    // the last mark belongs to the value.
    EXPECT_EQ(s.separadorDeParagrafos(), QStringLiteral("\\par "));

    // The skin switch as the old reader spelt it, in any letter case; the order in another sequence
    // is kept, one with a name misspelt reads as the default.
    for (const char *chave : {"ConfigMamasCitarpele", "configmamascitarpele"}) {
        SCOPED_TRACE(chave);
        // Starts each spelling from an empty file. Otherwise the key left by the first pass could
        // supply the "false" that the second pass is meant to find under its own spelling.
        QFile::remove(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        gravarNaSecao({{chave, "false"}, {"SaltarLinhasMamas", "true"}});
        s.ler();
        EXPECT_EQ(ConfigMamasCitarPele, QStringLiteral("false"));
        EXPECT_EQ(s.separadorDeParagrafos(), QStringLiteral("\\par\\par "));
    }
    // The same ten names with "axilas" moved from last to first: a complete order in another
    // sequence, which must be accepted as it is.
    const QString outraSequencia = QStringLiteral("axilas*motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*pele_e_subcutâneo*"
                                                  "padrão_de_substituição_adiposa*cistos*nódulos*implantes*espaços_retroareolares");
    // The temporary byte array lives until the end of this statement, long enough for the helper
    // to write the text; its pointer must not be kept longer.
    gravarNaSecao({{"Ordem_dos_Paragrafos_USMamas", outraSequencia.toUtf8().constData()}});
    s.ler();
    EXPECT_EQ(Ordem_dos_Paragrafos_USMamas, outraSequencia);
    // Two ways for an order to be refused. The first has two names instead of ten. The second has
    // all ten, but "titulo" lacks its accent and so matches no known name.
    for (const char *ruim : {"motivo_do_exame*cistos",
                             "axilas*motivo_do_exame*titulo_da_seção_corpo_do_laudo*frase_inicial_padrão*pele_e_subcutâneo*"
                             "padrão_de_substituição_adiposa*cistos*nódulos*implantes*espaços_retroareolares"}) {
        gravarNaSecao({{"Ordem_dos_Paragrafos_USMamas", ruim}});
        s.ler();
        // Before the first bad value is read, the global holds the other sequence. Getting the
        // default shows that a refused order is replaced and does not leave the previous value in
        // place.
        EXPECT_EQ(Ordem_dos_Paragrafos_USMamas, QString::fromUtf8(kOrdemPadrao)) << ruim;
    }
}

// The window has no control for the plural, so this function supplies it. The forms with "-se" put
// the verb in the plural, as in "Nota-se" to "Notam-se", while "Presença de" and "Há" serve for
// both numbers and come back unchanged.
TEST_F(ConfigMamasSecaoTeste, PluralDaAberturaDasFrases)
{
    // clang-format off
    const std::pair<const char *, const char *> casos[] = {{"Presença de", "Presença de"}, {"Há", "Há"}, {"Nota-se", "Notam-se"},
                                                           {"Observa-se", "Observam-se"}, {"Identifica-se", "Identificam-se"}};
    // clang-format on
    for (const auto &[singular, plural] : casos)
        EXPECT_EQ(Inicio_Plural_da_Frase(QString::fromUtf8(singular)), QString::fromUtf8(plural)) << singular;
}

// Every phrase of the breast section that the report reads, with its built-in text (the three
// previous-exam sentences are general phrases). The section also holds "Frase_Dois_a_Quatro_Cistos",
// which the breast report does not read.
TEST_F(ConfigMamasSecaoTeste, FrasesDaSecaoCaractereACaractere)
{
    // clang-format off
    const std::pair<const char *, const char *> frases[] = {
        {"_Frase_Introdutoria_Mamas", ""},
        {"Titulo_da_Secao_Motivo_do_Exame_US_de_Mamas", "\\b Motivo do Exame:\\b0\\par  "},
        {"Frase_Mamas_Motivo_do_Exame_Rotina", " Rotina.\\par  "},
        {"Frase_Mamas_Motivo_do_Exame_Controle_de_Nodulos", " Controle de nódulo.\\par  "},
        {"Frase_Mamas_Motivo_do_Exame_Controle_de_Cisto", " Controle de cisto.\\par  "},
        {"Frase_Mamas_Motivo_do_Exame_Complementacao_de_Mamografia", " Complementação de mamografia.\\par  "},
        {"Frase_Mamas_Motivo_do_Exame_Historia_Previa_de_CA_de_Mama", " História pregressa de neoplasia mamária.\\par  "},
        {"Frase_Mamas_Motivo_do_Exame_Mastalgia", " Mastalgia.\\par  "},
        {"Frase_Mamas_Motivo_do_Exame_Historia_Familiar_Positiva", " História familiar positiva.\\par  "},
        {"Titulo_da_Secao_Corpo_do_Laudo_US_de_Mamas", ""},
        {"Frase__Inicial_Laudo_Mamas", "Mamas de morfologia normal e contornos regulares."},
        {"Frase__Inicial_Laudo_Mamas_Unilateral", "Mama %1 de morfologia normal e contornos regulares."},
        {"Frase_Mamas_Continuacao_do_Laudo_apos_descrever_Quadrantectomia", "A avaliação das mamas demonstra:"},
        {"Frase_Pele_e_Subcutaneo_Normais", "Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado."},
        {"Frase_Predominio_Fibroglandular", "Observa-se predomínio do estroma fibroglandular em relação ao tecido adiposo."},
        {"Frase_Predominio_Adiposo", "Observa-se predomínio do tecido adiposo em relação ao estroma fibroglandular."},
        {"Frase_Sem_Predominio_Fibroglandular_ou_Adiposo", "Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo."},
        {"Frase_Ausencia_de_Nodulos_e_Cistos", "Não se observam imagens nodulares sólidas ou císticas."},
        {"Frase_Planos_Musculares_Normais", "Planos musculares de aspecto preservado."},
        {"Frase_Multiplos_Cistos_Simples_Bilaterais", "São identificados vários cistos anecogênicos de contornos regulares e paredes finas, bilaterais, medindo até %1 cm, o maior deles %2."},
        {"Frase_Multiplos_Cistos_Simples_Unilaterais", "São identificados vários cistos anecogênicos de contornos regulares e paredes finas %1, medindo até %2 cm, o maior deles %3."},
        {"Frase_Ausencia_de_Nodulos_Solidos", "Ausência de imagens nodulares sólidas detectáveis."},
        {"Frase_Mamas_Possivel_Pseudonodulo_Cisto_de_Conteudo_Espesso", "Suas características ultrassonográficas permitem diagnóstico diferencial com cisto de conteúdo espesso."},
        {"Frase_Mamas_Possivel_Ilhota_de_Tecido_Adiposo", "Suas características ultrassonográficas permitem diagnóstico diferencial com ilhota de tecido adiposo."},
        {"Frase_Implantes_Integros", "Implantes bilaterais de contornos regulares e conteúdo anecogênico."},
        {"Frase_Implantes_Retroglandulares_Integros", "Implantes bilaterais de contornos regulares e conteúdo anecogênico, em topografia retroglandular."},
        {"Frase_Implantes_Retromusculares_Integros", "Implantes bilaterais de contornos regulares e conteúdo anecogênico, em topografia retromuscular."},
        {"Frase_Implantes_Com_Dobras", "linhas ecogênicas duplas, isoladas e radiais, compatíveis com dobras do elastômero"},
        {"Frase_Implantes_Rotura_Intracapsular", "áreas lineares ecogênicas múltiplas dispostas em \"degraus de escada\" e finos debris internos"},
        {"Frase_Implantes_Rotura_Extracapsular", "áreas hiperecogênicas mal delimitadas com aspecto em \"tempestade de neve\" em meio ao parênquima, sugestivas de silicone extra capsular"},
        {"Frase_Regiao_Retroareolar_Normal", "Regiões retroareolares sem alterações."},
        {"Frase_Ectasias_Ductais_Anecoicas", "Presença de algumas ectasias ductais retroareolares %1 com contornos regulares e conteúdo anecogênico."},
        {"Frase_Ectasias_Ductais_de_Conteudo_Espesso", "Presença de algumas ectasias ductais retroareolares %1 com contornos regulares, contendo material hipoecogênico amorfo (líquido espesso)."},
        {"Frase_Ausencia_de_Ginecomastia", "As regiões retroareolares apresentam aspecto normal, não sendo detectado tecido fibroglandular."},
        {"Frase_Ginecomastia_Bilateral", "Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar bilateralmente."},
        {"Frase_Ginecomastia_Unilateral", "Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar %1."},
        {"Frase_Pseudoginecomastia", "Nota-se acúmulo de tecido adiposo em topografia retroareolar bilateralmente, sem caracterização de tecido fibroglandular."},
        {"Frase_Ausencia_de_Linfonodomegalia_Axilar", "Ausência de linfonodomegalias axilares."},
        {"Frase_Presenca_de_Linfonodos_Axilares_Habituais", "Presença de linfonodos axilares de aspecto habitual."},
        {"Titulo_da_Secao_Comparacao_Com_Exames_Anterioes_US_de_Mamas", "\\b Comparação com Exames Anteriores:\\b0 "},
        {"Frase_Cisto_Concordante_com_Mamografia", "O cisto referido é concordante com o exame mamográfico %1."},
        {"Frase_Nodulo_Concordante_com_Mamografia", "O nódulo referido é concordante com o exame mamográfico %1."},
        {"Frase_Cisto_Estavel", "O cisto referido já foi caracterizado previamente e encontra-se estável em relação ao exame anterior %1."},
        {"Frase_Nodulo_Estavel", "O nódulo referido já foi caracterizado previamente e encontra-se estável em relação ao exame anterior %1."},
        {"Frase_Mamas_AusenciaDeAchadosNaAreaDaQueixa", "Não foram identificadas anormalidades na área da queixa clínica."},
        {"Frase_Mamas_Ausencia_de_Achados_Subjacentes_a_Cicatriz", "Não foram identificadas anormalidades subjacentes à cicatriz cirúrgica na mama %1."},
        {"Frase_Mamas_BIRADS_0", "Classificação ACR BI-RADS ®: 0"},
        {"Frase_Mamas_BIRADS_1", "Classificação ACR BI-RADS ®: 1"},
        {"Frase_Mamas_BIRADS_2", "Classificação ACR BI-RADS ®: 2"},
        {"Frase_Mamas_BIRADS_3", "Classificação ACR BI-RADS ®: 3"},
        {"Frase_Mamas_BIRADS_4", "Classificação ACR BI-RADS ®: 4"},
        {"Frase_Mamas_BIRADS_5", "Classificação ACR BI-RADS ®: 5"},
        {"Frase_Mamas_BIRADS_6", "Classificação ACR BI-RADS ®: 6"},
        {"Frase_Ressalta_Limitacoes_do_Metodo", "Quando utilizada isoladamente, a ultrassonografia de mamas tem sensibilidade reduzida para alguns achados, como microcalcificações."},
        {"Frase_Mamografia_Nao_Disponivel_Para_Estudo_Dirigido", "Mamografia anterior não disponível para avaliação dirigida."},
    };
    // clang-format on
    ASSERT_EQ(std::size(frases), 55u);
    const QString secao = QStringLiteral("Frases_Mamas");
    // The key list of the section is fetched once and serves two checks: each phrase of the table
    // is in it, and its size leaves room for one key more than the table has.
    const QStringList daSecao = Chaves_da_Secao(secao);
    for (const auto &[chave, texto] : frases) {
        QString padrao;
        // Whether the phrase exists is reported apart from its text, because an empty text is
        // valid: _Frase_Introdutoria_Mamas has one. An unknown key ends the test here, since there
        // would be no text to compare.
        ASSERT_TRUE(Texto_Padrao_da_Frase(secao, QLatin1String(chave), &padrao)) << chave;
        // The comparison is exact, so leading blanks, the two blanks after a \par and the %1
        // markers all count. Losing a marker would leave the report without the side or the size
        // that belongs there.
        EXPECT_EQ(padrao, QString::fromUtf8(texto)) << chave;
        EXPECT_TRUE(daSecao.contains(QLatin1String(chave))) << chave;
    }
    // 55 phrases from the table plus the one named above. A phrase added to the section fails here
    // until someone decides whether the table needs it.
    EXPECT_EQ(daSecao.size(), 56);
    // These three belong to Frases_Gerais, and a lookup in the breast section is not made for
    // them. Their existence alone is checked; the text that comes back is not compared.
    for (const char *geral : {"Frase_Exame_Anterior_Nao_Disponivel", "Frase_Exame_Anterior_Inalterado", "Frase_Exame_Anterior_Modificacoes"}) {
        QString padrao;
        EXPECT_TRUE(Texto_Padrao_da_Frase(QStringLiteral("Frases_Gerais"), QLatin1String(geral), &padrao)) << geral;
    }
}
