// The carotid settings section as a whole (keys, defaults, kinds, the order the window writes and
// the form reads them, what a bad or missing value reads as) and the exam's section of the phrase
// bank, character for character.

#include "AmbienteDeFormularios.h"
#include "Carotidas/ConfigCarotidas_Secao.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "IniFile.h"

namespace {

using T = ItemDeConfiguracao::Tipo;

// In the order the settings window writes them.
const ChaveEsperada kChaves[] = {
    {"TituloUSCarotidas", "Doppler de Carótidas e Vertebrais", T::Texto},
    {"IncluirTituloUSCarotidas", "true", T::Ligada},
    {"ConclusaoPreferidaCarotidasNormais", "Doppler de carótidas compatível com a normalidade.", T::Texto},
    {"edtConclusaoPreferidaSoEspessamentoMedioIntimal",
     "Sinais incipientes de ateromatose carotídea, caracterizados por espessamento mediointimal, sem placas.", T::Texto},
    {"edtConclusaoPreferidaAteromatoseMinimaComFluxoNormal",
     "Sinais mínimos de ateromatose carotídea, sem repercussões no estudo do fluxo ao Doppler.", T::Texto},
    {"NaoExibirTabelaCarotidas", "false", T::Texto},
    {"ConclusaoPreferidaAteromatoseLeve", "Sinais de ateromatose carotídea, porém sem estenoses significativas.", T::Texto},
    {"IncluirReferenciaConsenso", "false", T::Ligada},
    {"SaltarLinhasCarotidas", "true", T::Ligada},
    {"NaoCitarVelVertebrais", "true", T::Ligada},
    {"NaoCitarVelCarExternas", "true", T::Ligada},
    {"TabelaCarotidasComBordasVisiveis", "false", T::Ligada},
    {"EspessuraMedioIntimalNormal", "0,8", T::Texto},
    {"Layout_da_Tabela", "SISTOLE_DIASTOLE", T::Texto},
    {"IncluirVertebraisNoLaudo", "true", T::LigadaSalvoSeFalso},
    {"Ordem_dos_Paragrafos_USCarotidas",
     "frase_inicial_padrão*trajeto*espessura_mediointimal*descrição_de_placas*descrição_do_fluxo*vertebrais*tabela_de_velocidades", T::Ordem},
};

} // namespace

// Adds nothing to the base fixture except a suite name of its own. SetUp has already loaded the
// section's defaults into the globals, and each test works on those globals directly, without a
// window.
class ConfigCarotidasSecaoTeste : public AmbienteDeFormularios
{
};

TEST_F(ConfigCarotidasSecaoTeste, ChavesPadroesETiposNaOrdemDeGravacao)
{
    // A reference to the shared section, not a copy: its items point at the same globals that the
    // tests name directly, such as EspessuraMedioIntimalNormal.
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesCarotidas();
    // This is the group name in the settings file. The window test expects the same text between
    // brackets, so renaming it would leave values already stored under the old name unread.
    EXPECT_EQ(s.secao(), QStringLiteral("ConfiguracoesCarotidas"));
    // Compares position by position, so moving a key fails even if its default and kind are right.
    // The sizes are compared first, which keeps the index within both lists; a mismatch there ends
    // the helper, and the checks below still run.
    conferirChaves(s, kChaves);
    // The two keys stored with "edt" hold globals without it.
    EXPECT_EQ(s.item(&ConclusaoPreferidaSoEspessamentoMedioIntimal)->chaveTexto(), QStringLiteral("edtConclusaoPreferidaSoEspessamentoMedioIntimal"));
    // The lookup goes by the address of the global, not by its name. A global outside the section
    // gives null, and the result is used at once, so both must be registered in it.
    EXPECT_EQ(s.item(&ConclusaoPreferidaAteromatoseMinimaComFluxoNormal)->chaveTexto(),
              QStringLiteral("edtConclusaoPreferidaAteromatoseMinimaComFluxoNormal"));
}

// A missing file gives every default; an order without the default's names reads as the default;
// any other text is kept as stored (the report checks the thickness when it uses it); the
// separator follows the skip-lines key.
TEST_F(ConfigCarotidasSecaoTeste, LeituraDoArquivo)
{
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesCarotidas();
    // No settings file has been written yet, so this reading has to leave each global at its
    // default rather than empty.
    s.ler();
    // Here the lookup goes by the key's text and reaches the global through the item, which covers
    // the whole table, including the two keys whose globals have another name.
    for (const ChaveEsperada &c : kChaves)
        EXPECT_EQ(*s.item(QLatin1String(c.chave))->global, QString::fromUtf8(c.padrao)) << c.chave;
    // SaltarLinhasCarotidas is "true" by default, which gives two paragraph marks and so an empty
    // line between paragraphs. The trailing space belongs to the separator: it ends the RTF
    // control word, so that the text after it is not read as part of it.
    EXPECT_EQ(s.separadorDeParagrafos(), QStringLiteral("\\par\\par "));
    {
        // The inner block destroys the file object before the section is read again. The four
        // values written in it each try a different rule of the reading.
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        // Names two of the default order's seven paragraphs. Used as it stands, it would leave the
        // other five without a place, so the reading replaces it as a whole instead of completing
        // it.
        ini.WriteString(QStringLiteral("ConfiguracoesCarotidas"), QStringLiteral("Ordem_dos_Paragrafos_USCarotidas"),
                        QStringLiteral("trajeto*vertebrais"));
        // Text that the thickness check refuses, stored on purpose to show that reading does not
        // filter it.
        ini.WriteString(QStringLiteral("ConfiguracoesCarotidas"), QStringLiteral("EspessuraMedioIntimalNormal"), QStringLiteral("0.8 mm"));
        ini.WriteString(QStringLiteral("ConfiguracoesCarotidas"), QStringLiteral("SaltarLinhasCarotidas"), QStringLiteral("TRUE"));
        ini.WriteString(QStringLiteral("ConfiguracoesCarotidas"), QStringLiteral("edtConclusaoPreferidaSoEspessamentoMedioIntimal"),
                        QStringLiteral("Só EMI."));
        // An assert in the test body itself ends the test, so the checks below never run against a
        // file that was not written.
        ASSERT_TRUE(ini.UpdateFile());
    }
    // The globals keep the values of the first reading until this call; writing to the file does
    // not touch them.
    s.ler();
    // Compared with the function that supplies the default, so this check stays right if the order
    // is changed; the literal text is held by the key table above.
    EXPECT_EQ(Ordem_dos_Paragrafos_USCarotidas, Ordem_Padrao_dos_Paragrafos_USCarotidas());
    // Neither converted nor replaced by "0,8". Code that needs a number must therefore check this
    // global before using it, even though the window refuses to save such a text.
    EXPECT_EQ(EspessuraMedioIntimalNormal, QStringLiteral("0.8 mm"));
    EXPECT_EQ(ConclusaoPreferidaSoEspessamentoMedioIntimal, QStringLiteral("Só EMI."));
    // The stored "TRUE" counts as off, although the default is on: a value that is present but not
    // recognised does not fall back to the default. One paragraph mark is left, without the empty
    // line.
    EXPECT_EQ(s.separadorDeParagrafos(), QStringLiteral("\\par ")) << "only exactly \"true\" skips lines";
}

TEST_F(ConfigCarotidasSecaoTeste, EspessuraNormalQueORelatorioAceita)
{
    // Comma and point both serve as decimal separator, the decimals may be absent, as in "1", and
    // spaces around the number are ignored, as in " 0,8 ".
    for (const char *t : {"0,8", "1.0", " 0,8 ", "1", "1,25"})
        EXPECT_TRUE(EspessuraNormalValida(QString::fromUtf8(t))) << t;
    // The whole text must be the number: a unit after it, a second separator as in "0,8,1", or a
    // separator without digits on both sides, as in ",8" and "0,", is refused. The window test
    // types "0.8 mm" and the empty text and sees the save refused.
    for (const char *t : {"", "0.8 mm", "mm", "0,8,1", ",8", "0,", "abc"})
        EXPECT_FALSE(EspessuraNormalValida(QString::fromUtf8(t))) << t;
}

// Every phrase the report reads, with its built-in text, in the bank's order.
TEST_F(ConfigCarotidasSecaoTeste, FrasesDaSecaoCaractereACaractere)
{
    // clang-format off
    const std::pair<const char *, const char *> frases[] = {
        {"_Frase_Introdutoria_Carotidas", ""},
        {"Frase__Inicial_Laudo_Carotidas", "Foram avaliadas as artérias carótidas comuns, carótidas internas, carótidas externas e artérias vertebrais."},
        {"Frase__Inicial_Laudo_Carotidas_SEM_VERTEBRAIS", "Foram avaliadas as artérias carótidas comuns, carótidas internas e carótidas externas."},
        {"Frase_Ateromatose_Minima_sem_Estenoses",
         "Presença de raras placas ateromatosas delgadas esparsas, regulares, sem determinar repercussões no fluxo."},
        {"Frase_Ausencia_de_Placas_ou_Estenoses", "Não há evidências de placas ateromatosas ou estenoses significativas."},
        {"Frase_Carotidas_com_Trajeto_Normal", "Sistema carotídeo com vasos apresentando trajeto normal."},
        {"Frase_Carotidas_Internas_Tortuosas",
         "Sistema carotídeo com vasos apresentando trajeto normal, exceto por tortuosidade da artéria carótida interna bilateralmente."},
        {"Frase_Carotida_Interna_DIR_Tortuosa",
         "Sistema carotídeo com vasos apresentando trajeto normal, exceto por tortuosidade da artéria carótida interna direita."},
        {"Frase_Carotida_Interna_ESQ_Tortuosa",
         "Sistema carotídeo com vasos apresentando trajeto normal, exceto por tortuosidade da artéria carótida interna esquerda."},
        {"Frase_Espessura_MedioIntimal", "Espessura do complexo mediointimal: %1 mm à direita e %2 mm à esquerda (normal até %3 mm)"},
        {"Frase_Fluxo_Carotideo_Normal",
         "A avaliação do fluxo carotídeo com Doppler demonstra curvas espectrais preservadas e velocidades de fluxo com padrão normal em todos "
         "os segmentos avaliados."},
        {"Frase_Fluxo_Carotideo_Turbulento_em_Mais_de_um_Segmento",
         "A avaliação do fluxo carotídeo com Doppler demonstra sinais de turbulência nos segmentos acima referidos, porém sem elevação "
         "significativa das velocidades de pico sistólico."},
        {"Frase_Fluxo_Carotideo_Turbulento_em_um_Segmento",
         "A avaliação do fluxo carotídeo com Doppler demonstra sinais de turbulência no segmento acima referido, porém sem elevação "
         "significativa das velocidades de pico sistólico."},
        {"Frase_Fluxo_Vertebral_Normal", "Artérias vertebrais com fluxo anterógrado de velocidade normal."},
        {"Frase_Referencia_Utilizada_para_Estenose_Carotidea",
         "\\par Obs: estimativas de estenose carotídea baseadas na tabela do consenso da \"Society of Radiologists in Ultrasound\" "
         "(Radiology 2003; 229:340-346)"},
        {"Frase_Tabela_Arteria_Vertebral_Dir", "\\b Vert.D\\b0"},
        {"Frase_Tabela_Arteria_Vertebral_Esq", "\\b Vert.E\\b0"},
        {"Frase_Tabela_Arteria_Vertebral_VDiast", "\\b V.Diast.VT\\b0"},
        {"Frase_Tabela_Arteria_Vertebral_VSist", "\\b V.Sist.VT\\b0"},
        {"Frase_Tabela_Carotida_Comum_Dir", "\\b ACCD\\b0"},
        {"Frase_Tabela_Carotida_Comum_Esq", "\\b ACCE\\b0"},
        {"Frase_Tabela_Carotida_Comum_VDiast", "\\b V.Diast.ACC\\b0"},
        {"Frase_Tabela_Carotida_Comum_VSist", "\\b V.Sist.ACC\\b0"},
        {"Frase_Tabela_Carotida_Externa_Dir", "\\b ACED\\b0"},
        {"Frase_Tabela_Carotida_Externa_Esq", "\\b ACEE\\b0"},
        {"Frase_Tabela_Carotida_Externa_VDiast", "\\b V.Diast.ACE\\b0"},
        {"Frase_Tabela_Carotida_Externa_VSist", "\\b V.Sist.ACE\\b0"},
        {"Frase_Tabela_Carotida_Interna_Dir", "\\b ACID\\b0"},
        {"Frase_Tabela_Carotida_Interna_Esq", "\\b ACIE\\b0"},
        {"Frase_Tabela_Carotida_Interna_VDiast", "\\b V.Diast.ACI\\b0"},
        {"Frase_Tabela_Carotida_Interna_VSist", "\\b V.Sist.ACI\\b0"},
        {"Frase_Tabela_Relacao_ACI_ACC_Bilateral", "\\b Relação ACI/ACC\\b0"},
        {"Frase_Tabela_Relacao_ACI_ACC_Dir", "\\b Relação ACI/ACC D.\\b0"},
        {"Frase_Tabela_Relacao_ACI_ACC_Esq", "\\b Relação ACI/ACC E.\\b0"},
        {"Frase_Titulo_da_Tabela_de_Velocidades", "VELOCIDADES MENSURADAS (cm/s):"},
    };
    // clang-format on
    const QString secao = QStringLiteral("Frases_Carotidas");
    // Collects the keys in the table's order, for the comparison with the bank's own list at the
    // end.
    QStringList chaves;
    for (const auto &[chave, texto] : frases) {
        chaves.append(QLatin1String(chave));
        QString padrao;
        // The return value tells whether the bank knows the key, apart from what its text is. A
        // missing key ends the test here, while a wrong text below lets the loop go on and report
        // the other phrases too.
        ASSERT_TRUE(Texto_Padrao_da_Frase(secao, QLatin1String(chave), &padrao)) << chave;
        // The match is exact, including the RTF marks such as \b and \b0 and the places %1, %2 and
        // %3, which the thickness phrase uses for the right side, the left side and the normal
        // limit, in that order.
        EXPECT_EQ(padrao, QString::fromUtf8(texto)) << chave;
    }
    // The loop alone would not notice a phrase that the bank has and the table lacks. Comparing
    // the lists does, and it also fails when the same keys come in another order.
    EXPECT_EQ(Chaves_da_Secao(secao), chaves) << "35 keys, nothing else";
}
