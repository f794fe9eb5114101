// The lower-limb arterial Doppler settings: the section "ConfiguracoesDopplerArterial" (its keys,
// their defaults and write order, the order check and the separator) and its window
// (the title kept while switched off, the fibular and spacing choices, the active tab highlighted
// once the section is written, the reset, "Não", a write that fails) and the window's inventory.

#include "AmbienteDeFormularios.h"
#include "DopplerArterialMMII/ConfigDopplerArterialMMII.h"
#include "DopplerArterialMMII/Form_DopplerArterialMMII.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Moldura/JanelaPrincipalDosExames.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// A main window that records what the settings windows ask of it.
class PrincipalQueAnota : public TJanelaPrincipalDosExames
{
public:
    // clang-format off
    explicit PrincipalQueAnota(std::function<QString()> secaoNoArquivo) : m_secaoNoArquivo(std::move(secaoNoArquivo)) {}
    QWidget *janelaVisivel() override { return nullptr; }
    void configuracoesDoExameGravadas(const QString &classe) override { pedidos << QStringLiteral("gravadas ") + classe; }
    void DestacaAbaAtiva() override { pedidos << QStringLiteral("destaca com ") + m_secaoNoArquivo(); }
    QStringList pedidos;
    // clang-format on

private:
    std::function<QString()> m_secaoNoArquivo;
};

} // namespace

class ConfigDopplerArterialTeste : public AmbienteDaSecao<Secao_ConfiguracoesDopplerArterial>
{
protected:
    void TearDown() override
    {
        TJanelaPrincipalDosExames::instalar(m_anterior);
        AmbienteDeFormularios::TearDown();
    }
    bool marcado(QWidget *j, const char *nome) { return em<QAbstractButton>(j, nome)->isChecked(); }
    // The section's lines of the settings file, in file order.
    QStringList linhasDaSecao() const
    {
        QStringList linhas;
        bool dentro = false;
        if (!QFileInfo(caminho(QStringLiteral("Velmora_US.ini"))).isFile())
            return linhas;
        for (const QString &l : ini().split(QStringLiteral("\r\n"))) {
            if (l.startsWith(QLatin1Char('[')))
                dentro = l == QStringLiteral("[ConfiguracoesDopplerArterial]");
            else if (dentro && !l.isEmpty())
                linhas.append(l);
        }
        return linhas;
    }
    PrincipalQueAnota &instalarPrincipal()
    {
        m_principal = std::make_unique<PrincipalQueAnota>([this] { return QString::number(linhasDaSecao().size()) + QStringLiteral(" chaves"); });
        m_anterior = TJanelaPrincipalDosExames::instalar(m_principal.get());
        return *m_principal;
    }

private:
    std::unique_ptr<PrincipalQueAnota> m_principal;
    TJanelaPrincipalDosExames *m_anterior = nullptr;
};

const QStringList kPadroesNaOrdemDeGravacao = {
    QStringLiteral("IncluirTituloDopplerArterial=true"),
    QStringLiteral("TituloDopplerArterial=Doppler Colorido Arterial"),
    QStringLiteral("CitarArtFibular=true"),
    QStringLiteral("SaltarLinhasArterial=true"),
    QStringLiteral("ConclusaoPreferidaNormal=Exame sem anormalidades detectáveis pelo método."),
    QStringLiteral("FraseDemaisAchadosNormaisDopplerArterial="),
    QStringLiteral("Ordem_dos_Paragrafos_DopplerArterialMMII=paredes_calibre_e_fluxo*aneurismas*pseudoaneurismas"),
};

TEST_F(ConfigDopplerArterialTeste, SecaoInteiraComPadroesEOrdens)
{
    QStringList tabela;
    for (const ItemDeConfiguracao &i : secao().itens())
        tabela.append(i.chaveTexto() + QLatin1Char('=') + i.padraoTexto());
    EXPECT_EQ(tabela, kPadroesNaOrdemDeGravacao);
    EXPECT_EQ(secao().chaveSaltarLinhas(), QStringLiteral("SaltarLinhasArterial"));
    // No file: the defaults and the blank line between paragraphs; nothing is created.
    TFormDopplerArterialMMII form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(ConclusaoPreferidaNormalDopplerArterial, QStringLiteral("Exame sem anormalidades detectáveis pelo método."));
    EXPECT_TRUE(FraseDemaisAchadosNormaisDopplerArterial.isEmpty());
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    // Skip-lines only with exactly "true"; an order without all three names reads as the default,
    // the three names in another order are kept.
    gravarNoIni({{"SaltarLinhasArterial", "True"}, {"Ordem_dos_Paragrafos_DopplerArterialMMII", "aneurismas*pseudoaneurismas"}});
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_DopplerArterialMMII, Ordem_Padrao_dos_Paragrafos_DopplerArterialMMII());
    gravarNoIni({{"Ordem_dos_Paragrafos_DopplerArterialMMII", "pseudoaneurismas*aneurismas*paredes_calibre_e_fluxo"}});
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Ordem_dos_Paragrafos_DopplerArterialMMII, QStringLiteral("pseudoaneurismas*aneurismas*paredes_calibre_e_fluxo"));
}

TEST_F(ConfigDopplerArterialTeste, JanelaMostraEGravaEDestacaAAbaDepoisDeGravar)
{
    PrincipalQueAnota &principal = instalarPrincipal();
    CitarArtFibular = QStringLiteral("sim");
    SaltarLinhasArterial = QStringLiteral("false");
    IncluirTituloDopplerArterial = QStringLiteral("true");
    FraseDemaisAchadosNormaisDopplerArterial = QStringLiteral("Demais achados normais.");
    TFormConfigDopplerArterialMMII janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações do Doppler Arterial de MMII"));
    EXPECT_EQ(em<QPushButton>(&janela, "btGravarConfiguracoesDopplerArterial")->text(), QStringLiteral("Gravar e fechar"));
    EXPECT_EQ(em<QPushButton>(&janela, "btResetarConfiguracoesDopplerArterial")->text(), QStringLiteral("Resetar configurações"));
    janela.FormShow();
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    // A value other than "true" shows "não citar" and "NÃO saltar".
    EXPECT_TRUE(marcado(&janela, "rbNaoCitarArtFibular"));
    EXPECT_TRUE(marcado(&janela, "rbConfigGeraisNaoSaltarLinhas"));
    EXPECT_EQ(em<QLineEdit>(&janela, "edtConfigFraseDemaisAchadosNormais")->text(), QStringLiteral("Demais achados normais."));
    // The title box switches the edit; the title is written all the same.
    EXPECT_TRUE(janela.edtTituloDopplerArterial->isEnabled());
    janela.cbIncluirTituloDopplerArterial->setChecked(false);
    EXPECT_FALSE(janela.edtTituloDopplerArterial->isEnabled());
    janela.edtTituloDopplerArterial->setText(QStringLiteral("Doppler Arterial"));
    em<QRadioButton>(&janela, "rbCitarArtFibular")->setChecked(true);
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    dialogos->responder(ID_SIM);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    // clang-format off
    EXPECT_EQ(linhasDaSecao(), (QStringList{QStringLiteral("IncluirTituloDopplerArterial=false"),
                                            QStringLiteral("TituloDopplerArterial=Doppler Arterial"), QStringLiteral("CitarArtFibular=true"),
                                            QStringLiteral("SaltarLinhasArterial=false"),
                                            QStringLiteral("ConclusaoPreferidaNormal=Exame sem anormalidades detectáveis pelo método."),
                                            QStringLiteral("FraseDemaisAchadosNormaisDopplerArterial=Demais achados normais."),
                                            QStringLiteral("Ordem_dos_Paragrafos_DopplerArterialMMII=paredes_calibre_e_fluxo*aneurismas*pseudoaneurismas")}));
    // clang-format on
    // The tab is highlighted once the seven keys are in the file, before the form is told.
    EXPECT_EQ(principal.pedidos, (QStringList{QStringLiteral("destaca com 7 chaves"), QStringLiteral("gravadas TFormDopplerArterialMMII")}));
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("DAMII.PLD"))));

    // Switched off, the title keeps its text: the next opening shows it in the disabled edit.
    TFormConfigDopplerArterialMMII outra;
    outra.FormShow();
    EXPECT_FALSE(outra.cbIncluirTituloDopplerArterial->isChecked());
    EXPECT_FALSE(outra.edtTituloDopplerArterial->isEnabled());
    EXPECT_EQ(outra.edtTituloDopplerArterial->text(), QStringLiteral("Doppler Arterial"));
}

TEST_F(ConfigDopplerArterialTeste, ReinicioNaoEFalhaDeGravacao)
{
    PrincipalQueAnota &principal = instalarPrincipal();
    // "Resetar configurações", then closing: the question comes; "Não" writes nothing and changes
    // nothing in memory, the paragraph order included.
    TituloDopplerArterial = QStringLiteral("Outro título");
    Ordem_dos_Paragrafos_DopplerArterialMMII = QStringLiteral("pseudoaneurismas*aneurismas*paredes_calibre_e_fluxo");
    ASSERT_TRUE(secao().gravar());
    const QString antes = ini();
    {
        TFormConfigDopplerArterialMMII janela;
        janela.show();
        EXPECT_EQ(em<QListWidget>(&janela, "lbOrdemDosParagrafos")->item(0)->text(), QStringLiteral("pseudoaneurismas"));
        janela.RichEdit1->setPlainText(QStringLiteral("Texto antigo"));
        em<QRadioButton>(&janela, "rbNaoCitarArtFibular")->setChecked(true);
        em<QPushButton>(&janela, "btResetarConfiguracoesDopplerArterial")->click();
        EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
        EXPECT_TRUE(marcado(&janela, "rbCitarArtFibular"));
        EXPECT_TRUE(marcado(&janela, "cbIncluirTituloDopplerArterial"));
        EXPECT_EQ(janela.edtTituloDopplerArterial->text(), QStringLiteral("Doppler Colorido Arterial"));
        EXPECT_TRUE(janela.RichEdit1->toPlainText().isEmpty());
        EXPECT_EQ(em<QListWidget>(&janela, "lbOrdemDosParagrafos")->item(0)->text(), QStringLiteral("paredes_calibre_e_fluxo"));
        dialogos->limpar();
        dialogos->responder(ID_NAO);
        janela.close();
        EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
    }
    EXPECT_EQ(ini(), antes);
    EXPECT_EQ(TituloDopplerArterial, QStringLiteral("Outro título"));
    EXPECT_EQ(Ordem_dos_Paragrafos_DopplerArterialMMII, QStringLiteral("pseudoaneurismas*aneurismas*paredes_calibre_e_fluxo"));
    EXPECT_TRUE(principal.pedidos.isEmpty());

    // A settings file that cannot be written: the tab is highlighted all the same, the failure is
    // said, the window stays open with its edits and the form is not told.
    ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("Velmora_US.ini"))));
    ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/Velmora_US.ini"), caminho(QStringLiteral("Velmora_US.ini"))));
    TFormConfigDopplerArterialMMII janela;
    janela.show();
    janela.edtTituloDopplerArterial->setText(QStringLiteral("Título não gravado"));
    dialogos->limpar();
    dialogos->responder(ID_SIM);
    EXPECT_FALSE(janela.btGravarConfiguracoesClick());
    ASSERT_EQ(dialogos->textos().size(), 2);
    EXPECT_TRUE(dialogos->textos().at(1).startsWith(QStringLiteral("Não foi possível gravar as configurações: ")));
    EXPECT_EQ(principal.pedidos, QStringList{QStringLiteral("destaca com 0 chaves")});
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    EXPECT_EQ(janela.edtTituloDopplerArterial->text(), QStringLiteral("Título não gravado"));
    EXPECT_EQ(TituloDopplerArterial, QStringLiteral("Outro título"));
    dialogos->responder(ID_NAO);
    janela.close();
}

TEST_F(ConfigDopplerArterialTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigDopplerArterialMMII janela;
    inventario::comparar(secao(), janela, QStringLiteral("ConfigDopplerArterialMMII.txt"));
}
