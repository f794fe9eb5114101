// The upper abdomen through the exam test kit: the reset against a freshly built form, one report
// typed out whole, a phrase edited in the phrase file, and what the physician types reaching the
// report escaped.

#include "Abdome/ConfigAbdome_Secao.h"
#include "Abdome/Form_Abdome.h"
#include "Comum/RelatorioRTF.h"
#include "KitDeExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"

#include <QTest>

class KitAbdomeSuperiorTeste : public KitDeExame<TFormAbdome>
{
protected:
    bool comTags() const override { return true; }
};

TEST_F(KitAbdomeSuperiorTeste, ReinicioIgualAoFormularioRecemCriado)
{
    const Fotografia nova = fotografar();
    ASSERT_GT(nova.size(), 200);
    mexerEmTudo();
    ASSERT_FALSE(diferencas(nova, fotografar()).isEmpty()) << "mexerEmTudo não mudou nada";
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
    // And again, after a second round of changes from the reset state.
    mexerEmTudo();
    form->btnReiniciar->click();
    EXPECT_EQ(diferencas(nova, fotografar()), QStringList());
}

TEST_F(KitAbdomeSuperiorTeste, LaudoLiteralDoAbdomeSuperiorComAorta)
{
    // clang-format off
    ajustar({{"cbUsAbdomeSubtipo", "US de Abdome Superior (incluindo aorta)"}, {"chbFigadoEsteatotico", "1"}, {"cbFigadoEsteatose", "moderada"},
             {"chbVesiculaCalculoUnico", "1"}, {"rbBacoAumentado", "1"}, {"chbBacoIncluirMedidas", "1"}, {"nudBacoIncluirMedidas1", "130"},
             {"nudBacoIncluirMedidas2", "50"}, {"chbAortaAteromatosa", "1"}, {"rbInalterado", "1"}, {"chbCitarDataExameAnterior", "1"},
             {"dtpExameAnterior", "05/02/2024"}});
    // clang-format on
    EXPECT_EQ(
        gerar(),
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
            "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
            "\\pard\\f1\\fs24 \\qc\\par \\cf1 Ultrassonografia do Abdome Superior\\cf0\\par\\pard"
            "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
            "\\par\\par Fígado com dimensões normais, contornos regulares e moderado aumento difuso da ecogenicidade do parênquima, com "
            "menor definição das paredes dos ramos portais, porém com boa definição do diafragma. Veia porta e veias hepáticas com "
            "calibre e trajeto habituais."
            "\\par\\par Vesícula biliar com forma e dimensões normais, paredes finas e regulares, apresentando uma imagem calculosa em "
            "seu interior, móvel às mudanças de decúbito, medindo 0,7 cm."
            "\\par\\par Vias biliares intra e extra-hepáticas com calibre normal."
            "\\par\\par Pâncreas com dimensões normais, contornos regulares e ecotextura homogênea."
            "\\par\\par Baço com dimensões aumentadas, contornos regulares e ecotextura homogênea. Mede 13,0 x 5,0 cm em seu maior e "
            "menor eixo."
            "\\par\\par Aorta abdominal com calibre normal e placas ateromatosas parietais. Veia cava inferior com calibre e trajeto "
            "normais."
            "\\par\\par Não há evidências de linfonodomegalias retroperitoneais."
            "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
            "\\par\\par Sinais de esteatose hepática moderada (grau II)."
            "\\par\\par Colecistopatia calculosa."
            "\\par\\par Esplenomegalia."
            "\\par\\par Ateromatose aórtica."
            "\\par\\par Restante do exame sem particularidades."
            "\\par\\par Ausência de modificações significativas em relação ao exame anterior de 05/02/2024. "
            "\\cf0\\v #esteatose_hepatica #colecistopatia_calculosa #esplenomegalia #ateromatose_aortica\\v0 \\cf0\\par\\par }"));
}

// A liver finding written as a sentence of its own ("... segmento I. ") followed by a continued
// sentence (" Veia porta ...") leaves one blank between the two, not two.
TEST_F(KitAbdomeSuperiorTeste, CistosDoFigadoSeguidosDeUmSoEspaco)
{
    // clang-format off
    const struct {
        const char *nome;
        std::vector<Ajuste> ajustes;
        const char *figado;
    } casos[] = {
        {"cisto simples",
         {{"chbFigadoCistoSimples", "1"}, {"nudFigadoCistoSimples", "12"}, {"cbFigadoCistoSimples", "segmento I"}},
         "\\par\\par Fígado com dimensões normais, contornos regulares, bordas finas e ecotextura homogênea. Nota-se cisto de conteúdo anecogênico, com "
         "paredes finas e contornos regulares, medindo 1,2 cm, localizado no segmento I. Veia porta e veias hepáticas com calibre e trajeto "
         "habituais.\\par"},
        {"vários cistos e Doppler portal",
         {{"chbFigadoMultiplosCistos", "1"}, {"nudFigadoMultiplosCistos", "8"}, {"cbFigadoMultiplosCistos", "segmento V"},
          {"chbIncluirDopplerSistemaPorta", "1"}},
         "medindo até 0,8 cm, o maior localizado no segmento V. A avaliação com Doppler"},
        {"nódulo e calcificação",
         {{"chbFigadoNoduloSolido", "1"}, {"cbFigadoNoduloSolido3", "segmento VI"}, {"chbFigadoCalcificacao", "1"}},
         "situado no segmento VI. Nota-se calcificação grosseira"},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        form->btnReiniciar->click();
        ajustar({{"cbUsAbdomeSubtipo", "US de Abdome Superior"}});
        ajustar(c.ajustes);
        const QString laudo = gerar();
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(c.figado))) << laudo.toStdString();
        EXPECT_FALSE(laudo.contains(QStringLiteral(".  "))) << laudo.toStdString();
    }
}

TEST_F(KitAbdomeSuperiorTeste, FraseEditadaNoBancoEntraNoProximoLaudo)
{
    ajustar({{"cbUsAbdomeSubtipo", "US de Abdome Superior"}});
    EXPECT_TRUE(gerar().contains(QStringLiteral("Pâncreas com dimensões normais, contornos regulares e ecotextura homogênea.")));
    editarFrase(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Pancreas_Normal"), QStringLiteral("Pâncreas sem alterações."));
    editarFrase(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Subtitulo_Pancreas"), QStringLiteral("\\b Pâncreas:\\b0"));
    const QString laudo = gerar();
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par \\b Pâncreas:\\b0\\par\\par Pâncreas sem alterações.\\par"))) << laudo.toStdString();
    EXPECT_FALSE(laudo.contains(QStringLiteral("contornos regulares e ecotextura homogênea.\\par\\par Baço"))) << "a frase antiga ficou";
}

TEST_F(KitAbdomeSuperiorTeste, SobDepuradorFraseNaoDefinidaParaOLaudo)
{
    // A phrase that is exactly the marker is restored to its default by the bank's upkeep; one
    // that holds it among other text stays.
    const QString naoDefinida = QStringLiteral("Pâncreas: **NAO_DEFINIDA**");
    const QString erro = QStringLiteral("Erro: há ao menos uma frase com expressão \"**NAO_DEFINIDA**\"");
    ajustar({{"cbUsAbdomeSubtipo", "US de Abdome Superior"}});
    Definir_Depurador_Presente([] { return true; });
    // A phrase the check leaves out (the pancreas subtitle) goes through.
    editarFrase(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Subtitulo_Pancreas"), naoDefinida);
    dialogos->limpar();
    EXPECT_FALSE(gerar().isEmpty());
    EXPECT_TRUE(dialogos->textos().isEmpty());
    // A checked one stops the report before any text is handed off.
    editarFrase(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Pancreas_Normal"), naoDefinida);
    EXPECT_EQ(gerar(), QString());
    EXPECT_EQ(dialogos->textos(), QStringList{erro});
    // Without a debugger nothing is checked: the phrase stands as stored.
    Definir_Depurador_Presente({});
    dialogos->limpar();
    EXPECT_TRUE(gerar().contains(naoDefinida));
    EXPECT_TRUE(dialogos->textos().isEmpty());
}

TEST_F(KitAbdomeSuperiorTeste, ChaveForaDaSecaoDoBancoEhErro)
{
    TRelatorioRTF relatorio;
    TGeradorDeLaudo g(relatorio, QStringLiteral("\\par "));
    g.lerFrases(QStringLiteral("Frases_Abdome_Pelve"));
    EXPECT_EQ(g.frase(QStringLiteral("Frase_Baco_Normal")),
              QStringLiteral("Baço com dimensões normais, contornos regulares e ecotextura homogênea."));
    EXPECT_EQ(g.frase(QStringLiteral("Frase_Exame_Anterior_Nao_Disponivel")),
              QStringLiteral("Exames anteriores não disponíveis para análise comparativa."));
    EXPECT_THROW(g.frase(QStringLiteral("Frase_Baco_Normal_Com_Erro")), EVelmora);
    // A key of another exam's section is not the abdomen's either.
    EXPECT_THROW(g.frase(QStringLiteral("Frase_Tireoide_Normal")), EVelmora);
}

TEST_F(KitAbdomeSuperiorTeste, TextoDigitadoChegaEscapadoAoLaudo)
{
    // Editable lists: the typed text, braces and backslash included, is escaped.
    // clang-format off
    ajustar({{"cbUsAbdomeSubtipo", "US de Abdome Superior (incluindo aorta)"}, {"chbFigadoCistoSimples", "1"},
             {"cbFigadoCistoSimples", "lobo {dir}\\par x"}, {"cbFigadoDimensoes", "aumentadas {}\\"}, {"rbBacoAumentado", "1"},
             {"cbBacoAumentadoEcotextura", "ecotextura \\b {grosseira}"}, {"rbAneurismaAortico", "1"}, {"cbAneurismaAorticoTipo", "{sacular}"},
             {"chbIncluirSistemaPorta", "1"}, {"chbIncluirDopplerSistemaPorta", "1"}, {"cbFluxoVeiaPorta", "hepato\\fugal"}});
    // clang-format on
    // Settings the physician types: a title and a preferred conclusion.
    TituloUSAbdomeSuperior = QStringLiteral("Abdome {superior}");
    ConclusaoPreferidaHepatopatiaCronica = QStringLiteral("Hepatopatia \\b crônica}.");
    ajustar({{"chbFigadoHepatopatia", "1"}, {"cbFigadoGrauDeHepatopatiaCronica", "avançada"}});
    const QString laudo = gerar();
    for (const char *escapado : {"localizado no lobo \\'7bdir\\'7d\\'5cpar x.", "dimensões aumentadas \\'7b\\'7d\\'5c,",
                                 "contornos regulares e ecotextura \\'5cb \\'7bgrosseira\\'7d.", "\\'7bsacular\\'7d", "hepato\\'5cfugal",
                                 "Abdome \\'7bsuperior\\'7d", "Hepatopatia \\'5cb crônica\\'7d."})
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(escapado))) << escapado << "\n" << laudo.toStdString();
    ASSERT_NO_FATAL_FAILURE(conferirGruposDoRtf(laudo));

    // Number fields take no such characters at all, and mouse-only lists take no keys.
    form->show();
    auto *campo = controle<TCampoNumerico>("nudCalibreAortico");
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("{}\\"));
    EXPECT_EQ(campo->Text(), QStringLiteral("16"));
    auto *grau = controle<QComboBox>("cbFigadoGrauDeHepatopatiaCronica");
    grau->setFocus();
    QTest::keyClicks(grau, QStringLiteral("{}\\"));
    EXPECT_EQ(grau->currentText(), QStringLiteral("avançada"));
}
