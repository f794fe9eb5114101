// The hand settings: the section "ConfiguracoesMaos" (its keys, their defaults and write
// order, the order check and the separator) and its window (show rules, the inverted "NÃO
// CONCLUIR O EXAME" with the conclusions it turns off, the finger word stored without its
// accent, the title stored only while included, the reset's values). A failed write, the reset's
// save and the save that clears the applied flag: ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Maos/ConfigMaos.h"
#include "Maos/Form_Maos.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

class ConfigMaosTeste : public AmbienteDaSecao<Secao_ConfiguracoesMaos>
{
};

TEST_F(ConfigMaosTeste, ChavesEPadroesNaOrdemDeGravacao)
{
    conferirChavesEPadroes({
        {"ConclusaoPreferidaCorpoEstranho", "Imagem compatível com corpo estranho na face %1 %2."},
        {"ConclusaoPreferidaAlteracoesPosCirurgicas", "Alterações pós cirúrgicas."},
        {"ConclusaoPreferidaDerrameArticular", "Derrame articular."},
        {"TituloUSMaos", "Ultrassonografia da Mão"},
        {"IncluirTituloUSMaos", "true"},
        {"ConclusaoPreferidaMaoNormal", "Exame sem anormalidades detectáveis pelo método."},
        {"SaltarLinhasMao", "true"},
        {"FraseDemaisAchadosNormaisMaos", "Restante do exame sem anormalidades detectáveis pelo método."},
        {"ConclusaoPreferidaOsteofitose", "Sinais de osteofitose."},
        {"Ordem_dos_Paragrafos_USMaos",
         "tendões_flexores*tendões_extensores*polias*cistos*ossos*derrame_articular*coleção*alterações_pós_cirúrgicas*corpo_estranho"},
        {"USMao_Concluir", "true"},
        {"ExpressaoPreferidaDedos", "dedos"},
        {"SempreCitarPolias", "true"},
        {"SempreCitarOssos", "true"},
    });
    EXPECT_EQ(TFormMaos::Paragrafos_do_Laudo().size(), 9);
    // No file: every default, a blank line between paragraphs, and no file made.
    TFormMaos form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(USMao_Concluir, QStringLiteral("true"));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigMaosTeste, LeituraDaSecao)
{
    const QString trocada =
        QStringLiteral("corpo_estranho*tendões_flexores*tendões_extensores*polias*cistos*ossos*derrame_articular*coleção*alterações_pós_cirúrgicas");
    gravarNoIni({{"SaltarLinhasMao", "True"}, {"Ordem_dos_Paragrafos_USMaos", trocada}, {"ExpressaoPreferidaDedos", "quirodactilos"}});
    TFormMaos form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USMaos, trocada);
    EXPECT_EQ(ExpressaoPreferidaDedos, QStringLiteral("quirodactilos"));
    for (const QString &ruim : {QStringLiteral("tendões_flexores*tendões_extensores"), trocada + QStringLiteral("*décimo")}) {
        gravarNoIni({{"Ordem_dos_Paragrafos_USMaos", ruim}});
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USMaos, Ordem_Padrao_dos_Paragrafos_USMaos());
    }
}

TEST_F(ConfigMaosTeste, JanelaMostraComoGuardadoEGravaNaOrdem)
{
    const struct {
        const char *concluir;
        bool naoConcluir;
        const char *dedos;
        const char *radio;
        const char *gravada;
        const char *polias;
    } casos[] = {
        {"true", false, "dedos", "rbDedos", "dedos", "true"},
        {"", true, "quirodactilos", "rbQuirodactilos", "quirodactilos", "false"},
        // A stored word with its accent shows "quirodáctilos" and is saved without it.
        {"TRUE", true, "quirodáctilos", "rbQuirodactilos", "quirodactilos", "True"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dedos);
        USMao_Concluir = QString::fromUtf8(c.concluir);
        ExpressaoPreferidaDedos = QString::fromUtf8(c.dedos);
        SempreCitarPolias = QString::fromUtf8(c.polias);
        TFormConfigMaos janela;
        mostraNaoConcluir(janela, c.naoConcluir);
        EXPECT_TRUE(em<QRadioButton>(&janela, c.radio)->isChecked());
        EXPECT_EQ(em<QCheckBox>(&janela, "chbSempreCitarPolias")->isChecked(), QLatin1String(c.polias) == QLatin1String("true"));
        EXPECT_TRUE(em<QCheckBox>(&janela, "chbSempreCitarOssos")->isChecked());
        gravarComSim(janela);
        EXPECT_EQ(ExpressaoPreferidaDedos, QString::fromUtf8(c.gravada));
        EXPECT_EQ(USMao_Concluir, c.naoConcluir ? QStringLiteral("false") : QStringLiteral("true"));
    }
    // Ticking "NÃO CONCLUIR O EXAME" turns the conclusions off, whose texts are still saved.
    TFormConfigMaos janela;
    naoConcluirDesligaAsConclusoes(janela, "edtConclusaoPreferidaOsteofitose", QStringLiteral("Osteófitos."));
    em<QCheckBox>(&janela, "chbSempreCitarOssos")->setChecked(false);
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(ConclusaoPreferidaOsteofitose, QStringLiteral("Osteófitos."));
    EXPECT_EQ(USMao_Concluir, QStringLiteral("false"));
    EXPECT_EQ(SempreCitarOssos, QStringLiteral("false"));
}

TEST_F(ConfigMaosTeste, TituloSoGuardadoQuandoIncluidoEReinicio)
{
    TituloUSMaos = QStringLiteral("Mão guardada");
    TFormConfigMaos janela;
    tituloDesmarcadoNaoSeGrava(janela, "cbIncluirTitulo", "edtTitulo");
    EXPECT_EQ(TituloUSMaos, QStringLiteral("Mão guardada"));
    EXPECT_EQ(IncluirTituloUSMaos, QStringLiteral("false"));

    // The reset shows the defaults (what it writes, and only on "Sim": ContratoDaJanelaDeConfiguracoes.h).
    USMao_Concluir = QStringLiteral("false");
    SaltarLinhasMao = QStringLiteral("false");
    ExpressaoPreferidaDedos = QStringLiteral("quirodactilos");
    SempreCitarPolias = QStringLiteral("false");
    ConclusaoPreferidaCorpoEstranho = QStringLiteral("Corpo estranho.");
    TFormConfigMaos outra;
    resetMostra(outra, "btResetarConfiguracoes",
                {"cbIncluirTitulo", "rbDedos", "rbConfigGeraisSaltarLinhas", "chbSempreCitarPolias", "chbSempreCitarOssos"}, {"chb_Nao_Concluir"},
                {{"edtTitulo", "Ultrassonografia da Mão"},
                 {"edtConclusaoPreferidaAlteracoesCorpoEstranho", "Imagem compatível com corpo estranho na face %1 %2."}});
    EXPECT_TRUE(conclusoesHabilitadas(outra, true));
}

TEST_F(ConfigMaosTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigMaos janela;
    inventario::comparar(secao(), janela, QStringLiteral("ConfigMaos.txt"));
}
