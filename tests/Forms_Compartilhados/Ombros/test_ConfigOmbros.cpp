// The shoulder settings: the section "ConfiguracoesOmbros" (thirteen keys, their defaults and
// write order, the order check and the separator) and its window (show rules, the inverted
// "NÃO CONCLUIR O EXAME" with the seven conclusions it turns off, the title stored only while
// included, the noun, the reset and the save through the settings menu).

#include "AmbienteDeFormularios.h"
#include "Comum/Comandos.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Ombros/ConfigOmbros.h"
#include "Ombros/Form_Ombros.h"
#include "Principal/SDIMAIN.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace {

const char *const kConclusoes[] = {
    "edtConclusaoPreferidaExameNormal", "edtConfigFraseDemaisAchadosNormais", "edtConclusaoPreferidaBursite",
    "edtConclusao_Preferida_Ombro_Tenossinovite_da_cabeca_longa_do_biceps", "edtConclusaoPreferidaOsteoartroseAcromioClavicular",
    "edtConclusaoPreferidaLiqNaBainhaDoBiceps", "edtConclusao_Preferida_Ombro_Atrofia_Muscular",
};

} // namespace

class ConfigOmbrosTeste : public AmbienteDeFormularios
{
protected:
    const TSecaoDeConfiguracoes &secao() const { return Secao_ConfiguracoesOmbros(); }
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
    void gravarNoIni(const QList<std::pair<QString, QString>> &valores)
    {
        TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            arquivo.WriteString(QStringLiteral("ConfiguracoesOmbros"), chave, valor);
        ASSERT_TRUE(arquivo.UpdateFile());
    }
    bool conclusoesHabilitadas(QWidget *j, bool habilitadas)
    {
        for (const char *n : kConclusoes)
            if (em<QLineEdit>(j, n)->isEnabled() != habilitadas)
                return false;
        return true;
    }
};

TEST_F(ConfigOmbrosTeste, SecaoComTrezeChavesNaOrdemDeGravacao)
{
    const std::vector<std::pair<const char *, const char *>> esperado = {
        {"Conclusao_Preferida_Ombro_Tenossinovite_da_cabeca_longa_do_biceps", "Tenossinovite da cabeça longa do bíceps braquial."},
        {"Conclusao_Preferida_Ombro_Atrofia_Muscular", "Sinais de atrofia muscular do %1."},
        {"TituloUSOmbros", "Ultrassonografia do Ombro"},
        {"USOmbro_Concluir", "true"},
        {"IncluirTituloUSOmbros", "true"},
        {"ConclusaoPreferidaExameNormal_Ombro", "Exame sem anormalidades detectáveis pelo método."},
        {"ConclusaoPreferidaBursite_Ombro", "Sinais de bursite subacromial-subdeltoidea."},
        {"ExpressaoPreferidaTendinopatia_Ombro", "Tendinopatia"},
        {"SaltarLinhasOmbro", "true"},
        {"FraseDemaisAchadosNormaisOmbros", "Restante do exame sem anormalidades detectáveis pelo método."},
        {"ConclusaoPreferidaOsteoartroseAcromioClavicular", "Sinais de osteoartrose acromioclavicular."},
        {"ConclusaoPreferidaLiqNaBainhaDoBiceps", "Líquido na bainha do tendão da cabeça longa do bíceps braquial."},
        {"Ordem_dos_Paragrafos_USOmbros",
         "tendões*líquido_peritendíneo*bursa_subacromial_subdeltoidea*articulação_acromioclavicular*ventres_musculares"},
    };
    ASSERT_EQ(secao().itens().size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(secao().itens()[i].chaveTexto(), QLatin1String(esperado[i].first));
        EXPECT_EQ(secao().itens()[i].padraoTexto(), QString::fromUtf8(esperado[i].second)) << esperado[i].first;
    }
    // No file: every default, a blank line between paragraphs, and no file made.
    TFormOmbros form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(USOmbro_Concluir, QStringLiteral("true"));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigOmbrosTeste, LeituraDaSecao)
{
    const QString trocada = QStringLiteral("ventres_musculares*tendões*líquido_peritendíneo*bursa_subacromial_subdeltoidea*articulação_acromioclavicular");
    gravarNoIni({{"SaltarLinhasOmbro", "True"}, {"Ordem_dos_Paragrafos_USOmbros", trocada}, {"ExpressaoPreferidaTendinopatia_Ombro", "Tendinite"}});
    TFormOmbros form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USOmbros, trocada);
    EXPECT_EQ(ExpressaoPreferidaTendinopatia_Ombro, QStringLiteral("Tendinite"));
    for (const QString &ruim : {QStringLiteral("tendões*líquido_peritendíneo*bursa_subacromial_subdeltoidea*articulação_acromioclavicular"),
                                trocada + QStringLiteral("*sexto"), QStringLiteral("tendoes*líquido_peritendíneo*bursa_subacromial_subdeltoidea*"
                                                                                   "articulação_acromioclavicular*ventres_musculares")}) {
        gravarNoIni({{"Ordem_dos_Paragrafos_USOmbros", ruim}});
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USOmbros, Ordem_Padrao_dos_Paragrafos_USOmbros());
    }
}

TEST_F(ConfigOmbrosTeste, JanelaMostraComoGuardadoEGravaNaOrdem)
{
    const struct {
        const char *concluir;
        bool naoConcluir;
        const char *expressao;
        const char *radio;
        const char *gravada;
    } casos[] = {
        {"true", false, "Tendinopatia", "rbTendinopatia", "Tendinopatia"},
        {"", true, "Tendinite", "rbTendinite", "Tendinite"},
        {"TRUE", true, "tendinopatia", "rbTendinite", "Tendinite"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.expressao);
        USOmbro_Concluir = QString::fromUtf8(c.concluir);
        ExpressaoPreferidaTendinopatia_Ombro = QString::fromUtf8(c.expressao);
        TFormConfigOmbros janela;
        janela.FormShow();
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
        EXPECT_EQ(em<QCheckBox>(&janela, "chb_Nao_Concluir")->isChecked(), c.naoConcluir);
        EXPECT_TRUE(conclusoesHabilitadas(&janela, !c.naoConcluir));
        EXPECT_TRUE(em<QRadioButton>(&janela, c.radio)->isChecked());
        dialogos->limpar();
        dialogos->responder(Dialogos::mrYes);
        janela.Configuracoes_foram_alteradas = true;
        ASSERT_TRUE(janela.btGravarConfiguracoesClick());
        EXPECT_EQ(ExpressaoPreferidaTendinopatia_Ombro, QString::fromUtf8(c.gravada));
        EXPECT_EQ(USOmbro_Concluir, c.naoConcluir ? QStringLiteral("false") : QStringLiteral("true"));
        ASSERT_EQ(dialogos->perguntas().size(), 1);
        EXPECT_EQ(dialogos->perguntas()[0].texto, QStringLiteral("Gravar as alterações efetuadas?"));
        EXPECT_EQ(dialogos->perguntas()[0].titulo, QStringLiteral("Confirmação"));
        EXPECT_EQ(dialogos->perguntas()[0].padrao, Dialogos::mrNo);
    }
    // The thirteen keys in the order the window writes them.
    const QString texto = ini();
    qsizetype anterior = texto.indexOf(QStringLiteral("[ConfiguracoesOmbros]"));
    ASSERT_GE(anterior, 0);
    for (const ItemDeConfiguracao &i : secao().itens()) {
        const qsizetype aqui = texto.indexOf(i.chaveTexto() + QLatin1Char('='));
        EXPECT_GT(aqui, anterior) << i.chave;
        anterior = aqui;
    }
    // Ticking "NÃO CONCLUIR O EXAME" turns the seven conclusions off, whose texts are still saved.
    TFormConfigOmbros janela;
    janela.FormShow();
    em<QCheckBox>(&janela, "chb_Nao_Concluir")->setChecked(false);
    EXPECT_TRUE(conclusoesHabilitadas(&janela, true));
    em<QLineEdit>(&janela, "edtConclusaoPreferidaBursite")->setText(QStringLiteral("Bursite."));
    em<QCheckBox>(&janela, "chb_Nao_Concluir")->setChecked(true);
    EXPECT_TRUE(conclusoesHabilitadas(&janela, false));
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(ConclusaoPreferidaBursite_Ombro, QStringLiteral("Bursite."));
    EXPECT_EQ(USOmbro_Concluir, QStringLiteral("false"));
}

TEST_F(ConfigOmbrosTeste, TituloSoGuardadoQuandoIncluidoEReinicio)
{
    TituloUSOmbros = QStringLiteral("Ombro guardado");
    Conclusao_Preferida_Ombro_Atrofia_Muscular = QStringLiteral("Atrofia do %1.");
    TFormConfigOmbros janela;
    janela.FormShow();
    auto *incluir = em<QCheckBox>(&janela, "cbIncluirTituloUSOmbros");
    auto *titulo = em<QLineEdit>(&janela, "edtTituloUSOmbros");
    EXPECT_EQ(incluir->text(), QStringLiteral("Incluir título"));
    titulo->setText(QStringLiteral("mudado"));
    incluir->setChecked(false);
    EXPECT_FALSE(titulo->isEnabled());
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(TituloUSOmbros, QStringLiteral("Ombro guardado"));
    EXPECT_EQ(IncluirTituloUSOmbros, QStringLiteral("false"));
    EXPECT_EQ(Conclusao_Preferida_Ombro_Atrofia_Muscular, QStringLiteral("Atrofia do %1."));

    // The reset shows the defaults and writes nothing until a save.
    USOmbro_Concluir = QStringLiteral("false");
    SaltarLinhasOmbro = QStringLiteral("false");
    ExpressaoPreferidaTendinopatia_Ombro = QStringLiteral("Tendinite");
    TFormConfigOmbros outra;
    outra.FormShow();
    const QString antes = ini();
    em<QPushButton>(&outra, "btResetarConfiguracoesOmbros")->click();
    EXPECT_TRUE(outra.Configuracoes_foram_alteradas);
    EXPECT_TRUE(em<QCheckBox>(&outra, "cbIncluirTituloUSOmbros")->isChecked());
    EXPECT_EQ(em<QLineEdit>(&outra, "edtTituloUSOmbros")->text(), QStringLiteral("Ultrassonografia do Ombro"));
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbTendinopatia")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbConfigGeraisSaltarLinhas")->isChecked());
    EXPECT_FALSE(em<QCheckBox>(&outra, "chb_Nao_Concluir")->isChecked());
    EXPECT_TRUE(conclusoesHabilitadas(&outra, true));
    EXPECT_EQ(em<QLineEdit>(&outra, "edtConclusao_Preferida_Ombro_Atrofia_Muscular")->text(), QStringLiteral("Sinais de atrofia muscular do %1."));
    EXPECT_EQ(ini(), antes);
    dialogos->responder(Dialogos::mrNo);
    EXPECT_TRUE(outra.FormCloseQuery());
    EXPECT_EQ(USOmbro_Concluir, QStringLiteral("false"));
}

TEST_F(ConfigOmbrosTeste, MenuDeConfiguracoesGravaELimpaOIndicador)
{
    TFormPrincipal principal({QStringLiteral("Velmora_US")});
    principal.Configuracoes_US_Ombros_ja_foram_aplicadas = true;
    dialogos->responder(Dialogos::mrYes);
    QTimer::singleShot(0, [this] {
        ASSERT_NE(FormConfigOmbros, nullptr);
        EXPECT_EQ(FormConfigOmbros->windowTitle(), QStringLiteral("Velmora - Configurações US do Ombro"));
        em<QRadioButton>(FormConfigOmbros, "rbConfigGeraisNaoSaltarLinhas")->setChecked(true);
        FormConfigOmbros->RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo do ombro"));
        em<QPushButton>(FormConfigOmbros, "btGravarConfiguracoesOmbros")->click();
    });
    TComandos::executar(QStringLiteral("ConfiguraesUSdeOmbros1"));
    EXPECT_EQ(FormConfigOmbros, nullptr);
    EXPECT_FALSE(principal.Configuracoes_US_Ombros_ja_foram_aplicadas);
    EXPECT_TRUE(ini().contains(QStringLiteral("SaltarLinhasOmbro=false\r\n")));
    EXPECT_TRUE(lerArquivo(QStringLiteral("OMBRO.PLD")).startsWith("{\\rtf1"));
}

TEST_F(ConfigOmbrosTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigOmbros janela;
    inventario::comparar(secao(), janela, QStringLiteral("ConfigOmbros.txt"));
}

TEST_F(ConfigOmbrosTeste, GravacaoQueFalhaDizEMantemAJanela)
{
    TFormConfigOmbros janela;
    gravacaoQueFalhaMantemAJanela(janela, "edtConclusaoPreferidaBursite", QStringLiteral("Bursite."), ConclusaoPreferidaBursite_Ombro,
                                  QStringLiteral("Sinais de bursite subacromial-subdeltoidea."));
}
