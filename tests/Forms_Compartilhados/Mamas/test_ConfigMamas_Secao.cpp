// The breast settings section as a whole: keys, defaults, kinds, write and read orders, the skin
// switch read however its letters are written, and what a bad paragraph order reads as.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "Mamas/ConfigMamas_Secao.h"

#include <QFile>

namespace {

using T = ItemDeConfiguracao::Tipo;

struct ChaveEsperada {
    const char *chave;
    const char *padrao;
    T tipo;
};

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

class ConfigMamasSecaoTeste : public AmbienteDeFormularios
{
protected:
    void gravarNaSecao(const QList<std::pair<const char *, const char *>> &valores)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesMamas"), QLatin1String(chave), QString::fromUtf8(valor));
        ASSERT_TRUE(ini.UpdateFile());
    }
};

TEST_F(ConfigMamasSecaoTeste, ChavesPadroesTiposEOrdens)
{
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesMamas();
    EXPECT_EQ(s.secao(), QStringLiteral("ConfiguracoesMamas"));
    ASSERT_EQ(s.itens().size(), 27u);
    ASSERT_EQ(s.itens().size(), std::size(kChaves));
    for (size_t i = 0; i < std::size(kChaves); ++i) {
        SCOPED_TRACE(kChaves[i].chave);
        EXPECT_EQ(s.itens()[i].chaveTexto(), QLatin1String(kChaves[i].chave));
        EXPECT_EQ(s.itens()[i].padraoTexto(), QString::fromUtf8(kChaves[i].padrao));
        EXPECT_EQ(s.itens()[i].tipo, kChaves[i].tipo);
    }
    EXPECT_EQ(s.item(&ConclusaoPreferidaNormalMamas)->chaveTexto(), QStringLiteral("ConclusaoPreferidaNormal"));
    EXPECT_EQ(s.ordemDeLeitura(),
              (QStringList{"TituloUSMamas", "IncluirTituloUSMamas", "ConclusaoPreferidaCistosSimples", "ConclusaoPreferidaCistoEspesso",
                           "ConclusaoPreferidaNoduloSolido", "ConclusaoPreferidaImplantes", "ConclusaoPreferidaMultiplosNodulos",
                           "ConclusaoPreferidaMastectomia", "ReferirTopografiaUS_de_Mamas", "ConfigMamasCitarPele", "ConfigMamasCitarAxilas",
                           "ConfigMamasCitarRegRetroareolares", "CitarPlanosMusculares", "UsarTerminologiaBIRADS", "ReferirCistosUmaMedida",
                           "MamaReferirImagemNodular", "SaltarLinhasMamas", "FraseDemaisAchadosNormaisMamas", "Ordem_dos_Paragrafos_USMamas",
                           "MamasNaoReferirMotivoDoExame", "MamasIncluirSubtituloMotivoDoExame", "ConclusaoPreferidaNormal",
                           "InicioPreferidoFraseMamasSingular", "InicioPreferidoFraseMamasPlural", "MamasUsarSuperoLateral",
                           "Expressao_para_referir_topografia", "ComparacaoAntesDaConclusao"}));
    EXPECT_EQ(Ordem_Padrao_dos_Paragrafos_USMamas().split(QLatin1Char('*')).size(), 10);
}

TEST_F(ConfigMamasSecaoTeste, LeituraDoArquivo)
{
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesMamas();
    s.ler();
    for (const ChaveEsperada &c : kChaves)
        EXPECT_EQ(*s.item(QLatin1String(c.chave))->global, QString::fromUtf8(c.padrao)) << c.chave;
    EXPECT_EQ(s.separadorDeParagrafos(), QStringLiteral("\\par "));

    // The skin switch as the old reader spelt it, in any letter case; the order in another sequence
    // is kept, one with a name misspelt reads as the default.
    for (const char *chave : {"ConfigMamasCitarpele", "configmamascitarpele"}) {
        SCOPED_TRACE(chave);
        QFile::remove(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        gravarNaSecao({{chave, "false"}, {"SaltarLinhasMamas", "true"}});
        s.ler();
        EXPECT_EQ(ConfigMamasCitarPele, QStringLiteral("false"));
        EXPECT_EQ(s.separadorDeParagrafos(), QStringLiteral("\\par\\par "));
    }
    const QString outraSequencia = QStringLiteral("axilas*motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*pele_e_subcutâneo*"
                                                  "padrão_de_substituição_adiposa*cistos*nódulos*implantes*espaços_retroareolares");
    gravarNaSecao({{"Ordem_dos_Paragrafos_USMamas", outraSequencia.toUtf8().constData()}});
    s.ler();
    EXPECT_EQ(Ordem_dos_Paragrafos_USMamas, outraSequencia);
    for (const char *ruim : {"motivo_do_exame*cistos", "axilas*motivo_do_exame*titulo_da_seção_corpo_do_laudo*frase_inicial_padrão*pele_e_subcutâneo*"
                                                       "padrão_de_substituição_adiposa*cistos*nódulos*implantes*espaços_retroareolares"}) {
        gravarNaSecao({{"Ordem_dos_Paragrafos_USMamas", ruim}});
        s.ler();
        EXPECT_EQ(Ordem_dos_Paragrafos_USMamas, QString::fromUtf8(kOrdemPadrao)) << ruim;
    }
}

TEST_F(ConfigMamasSecaoTeste, PluralDaAberturaDasFrases)
{
    const std::pair<const char *, const char *> casos[] = {{"Presença de", "Presença de"}, {"Há", "Há"}, {"Nota-se", "Notam-se"},
                                                           {"Observa-se", "Observam-se"}, {"Identifica-se", "Identificam-se"}};
    for (const auto &[singular, plural] : casos)
        EXPECT_EQ(Inicio_Plural_da_Frase(QString::fromUtf8(singular)), QString::fromUtf8(plural)) << singular;
}
