#pragma once
// Fixture of the exam-form tests: a fresh configuration folder with the default phrase bank,
// general settings at their defaults, and a report output that keeps what is handed off.

#include "Abdome/ConfigAbdome_Secao.h"
#include "AmbienteDeTeste.h"
#include "Comum/Configuracoes.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "Localizar.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/TabelaDeExames.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

class AmbienteDeFormularios : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        Configuracoes::reiniciar();
        Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        for (const ExameDaAba &e : Tabela_de_Exames())
            if (e.secao)
                e.secao().carregarPadroes();
        m_anterior = TSaidaDoLaudo::instalar(&saida);
    }
    void TearDown() override
    {
        TSaidaDoLaudo::instalar(m_anterior);
        Configuracoes::definirNomeBaseDoPrograma(QString());
        Configuracoes::reiniciar();
        AmbienteDeTeste::TearDown();
    }
    // Writes general settings into the settings file and reads them again.
    void definirGerais(const QList<std::pair<Configuracoes::Chave, QString>> &valores)
    {
        ASSERT_TRUE(Configuracoes::gravar(valores));
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    }
    void criarBancoDeFrases() { Resetar_Banco_de_Frases(); }
    // A control of a window (or form) by its objectName.
    template <typename T = QWidget>
    T *em(QWidget *j, const char *nome) { return findByName<T>(j, QString::fromUtf8(nome)); }
    // A settings window whose file cannot be written (a folder stands in its place): the save says
    // so, the window stays open with the text typed into `campo`, and the setting in memory keeps
    // `valorEmMemoria`.
    void gravacaoQueFalhaMantemAJanela(TJanelaDeConfiguracoesDeExame &janela, const char *campo, const QString &texto,
                                       const QString &global, const QString &valorEmMemoria)
    {
        janela.show();
        janela.FormShow();
        em<QLineEdit>(&janela, campo)->setText(texto);
        ASSERT_TRUE(QDir(pasta()).mkdir(QStringLiteral("Velmora_US.ini")));
        dialogos->responder(Dialogos::mrYes);
        EXPECT_FALSE(janela.btGravarConfiguracoesClick());
        EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Não foi possível gravar as configurações: ")));
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
        EXPECT_EQ(em<QLineEdit>(&janela, campo)->text(), texto);
        EXPECT_EQ(global, valorEmMemoria);
        janela.Configuracoes_foram_alteradas = false;
        janela.close();
    }
    // Plain title and conclusion, no signature, no tab and no reset, so that the expected texts of a
    // report test show only what the exam writes; hidden tags on or off.
    void definirLaudoSemDecoracao(bool comTags)
    {
        using C = Configuracoes::Chave;
        const QString nao = QStringLiteral("false");
        definirGerais({{C::TituloMaiusculas, nao}, {C::TituloSublinhado, nao}, {C::TituloNegrito, nao}, {C::TituloItalico, nao},
                       {C::LaudoEmItalico, nao}, {C::Conclusao_dentro_de_Tabela, nao}, {C::TextoDaConclusaoEmNegrito, nao},
                       {C::TextoDaConclusaoEmMaiusculas, nao},
                       {C::Inserir_Tags_no_Laudo, comTags ? QStringLiteral("true") : nao}, {C::AssinaturaIncluir, nao},
                       {C::IniciarParagrafosComTab, nao}, {C::ConfigReiniciarFormulario, QStringLiteral("manual")}});
    }

    TSaidaRegistrada saida;
    TSaidaDoLaudo *m_anterior = nullptr;
};
