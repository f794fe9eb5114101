#pragma once
// Fixture of the exam-form tests: a fresh configuration folder with the default phrase bank,
// general settings at their defaults, and a report output that keeps what is handed off.

#include "Abdome/ConfigAbdome_Secao.h"
#include "AmbienteDeTeste.h"
#include "Comum/Configuracoes.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "IniFile.h"

#include "Exames/TabelaDeExames.h"
#include "Localizar.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Moldura/SecaoDeConfiguracoes.h"

#include <QAbstractButton>
#include <QApplication>

#include <QDir>
#include <QLineEdit>

#include <algorithm>
#include <span>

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
    // Puts values (UTF-8) into keys of a section, each named by the global that holds it (which
    // must be one of the section's), and writes the section to the settings file.
    void gravarNaSecao(const TSecaoDeConfiguracoes &secao, std::initializer_list<std::pair<QString *, const char *>> valores)
    {
        for (const auto &[global, valor] : valores) {
            ASSERT_NE(secao.item(global), nullptr) << "global fora da seção " << secao.secao().toStdString();
            *global = QString::fromUtf8(valor);
        }
        ASSERT_TRUE(secao.gravar());
    }
    // A control of a window (or form) by its objectName.
    template <typename T = QWidget> T *em(QWidget *j, const char *nome) { return findByName<T>(j, QString::fromUtf8(nome)); }
    // Plain title and conclusion, no signature, no tab and no reset, so that the expected texts of a
    // report test show only what the exam writes; hidden tags on or off.
    void definirLaudoSemDecoracao(bool comTags)
    {
        using C = Configuracoes::Chave;
        const QString nao = QStringLiteral("false");
        // clang-format off
        definirGerais({{C::TituloMaiusculas, nao}, {C::TituloSublinhado, nao}, {C::TituloNegrito, nao}, {C::TituloItalico, nao},
                       {C::LaudoEmItalico, nao}, {C::Conclusao_dentro_de_Tabela, nao}, {C::TextoDaConclusaoEmNegrito, nao},
                       {C::TextoDaConclusaoEmMaiusculas, nao},
                       {C::Inserir_Tags_no_Laudo, comTags ? QStringLiteral("true") : nao}, {C::AssinaturaIncluir, nao},
                       {C::IniciarParagrafosComTab, nao}, {C::ConfigReiniciarFormulario, QStringLiteral("manual")}});
        // clang-format on
    }

    TSaidaRegistrada saida;
    TSaidaDoLaudo *m_anterior = nullptr;
};

// A key of a settings section as a test expects it: its name, default (UTF-8) and kind.
struct ChaveEsperada {
    const char *chave;
    const char *padrao;
    ItemDeConfiguracao::Tipo tipo;
};

// The section holds exactly these keys, in this order, with these defaults and kinds.
inline void conferirChaves(const TSecaoDeConfiguracoes &secao, std::span<const ChaveEsperada> chaves)
{
    ASSERT_EQ(secao.itens().size(), chaves.size());
    for (size_t i = 0; i < chaves.size(); ++i) {
        SCOPED_TRACE(chaves[i].chave);
        EXPECT_EQ(secao.itens()[i].chaveTexto(), QLatin1String(chaves[i].chave));
        EXPECT_EQ(secao.itens()[i].padraoTexto(), QString::fromUtf8(chaves[i].padrao));
        EXPECT_EQ(secao.itens()[i].tipo, chaves[i].tipo);
    }
}

// The row of a section whose check box is "NÃO CONCLUIR O EXAME" (chb_Nao_Concluir); null when
// the section has none.
inline const ItemDeConfiguracao *linhaDoNaoConcluir(const TSecaoDeConfiguracoes &secao)
{
    for (const ItemDeConfiguracao &i : secao.itens())
        if (i.vinculo.tipo == VinculoNaJanela::Tipo::Caixa && qstrcmp(i.vinculo.controles[0], "chb_Nao_Concluir") == 0)
            return &i;
    return nullptr;
}

// The controls of a window's rows that follow the switch row of `chave`'s check box
// (VinculoNaJanela::habilitadaCom), in the section's order.
inline QList<QWidget *> controlesQueSeguem(const TSecaoDeConfiguracoes &secao, const TJanelaDeConfiguracoesDeExame &janela, const QString *chave)
{
    QList<QWidget *> controles;
    for (const ItemDeConfiguracao &i : secao.itens())
        if (chave && i.vinculo.habilitadaCom == chave)
            controles += janela.controlesDaLinha(i.global);
    return controles;
}

// Fixture of one exam's settings tests: its section, the settings file as text, values written

// straight into the section, the section's keys and defaults against a table.
template <const TSecaoDeConfiguracoes &(*Secao)()> class AmbienteDaSecao : public AmbienteDeFormularios
{
protected:
    const TSecaoDeConfiguracoes &secao() const { return Secao(); }
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
    void gravarNoIni(const QList<std::pair<QString, QString>> &valores)
    {
        TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            arquivo.WriteString(secao().secao(), chave, valor);
        ASSERT_TRUE(arquivo.UpdateFile());
    }
    QLineEdit *edicao(QWidget *j, const char *nome) { return em<QLineEdit>(j, nome); }
    // The controls that "NÃO CONCLUIR O EXAME" (chb_Nao_Concluir) turns off: those of the rows of
    // the section that follow its row (VinculoNaJanela::habilitadaCom). A window where no row
    // follows it fails.
    QList<QWidget *> conclusoesDoNaoConcluir(const TJanelaDeConfiguracoesDeExame &janela)
    {
        const ItemDeConfiguracao *caixa = linhaDoNaoConcluir(secao());
        const QList<QWidget *> conclusoes = controlesQueSeguem(secao(), janela, caixa ? caixa->global : nullptr);
        EXPECT_FALSE(conclusoes.isEmpty()) << "no row follows \"NÃO CONCLUIR O EXAME\"";
        return conclusoes;
    }
    // Whether every control that "NÃO CONCLUIR O EXAME" turns off is enabled (habilitadas) or every
    // one disabled (!habilitadas).
    bool conclusoesHabilitadas(const TJanelaDeConfiguracoesDeExame &janela, bool habilitadas)
    {
        const QList<QWidget *> conclusoes = conclusoesDoNaoConcluir(janela);
        return std::all_of(conclusoes.begin(), conclusoes.end(), [&](QWidget *c) { return c->isEnabled() == habilitadas; });
    }
    // "Gravar e fechar" answered "Sim" on a window taken as changed; the save must succeed.
    void gravarComSim(TJanelaDeConfiguracoesDeExame &janela)
    {
        dialogos->limpar();
        dialogos->responder(Dialogos::mrYes);
        janela.Configuracoes_foram_alteradas = true;
        ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    }
    // "NÃO CONCLUIR O EXAME" (chb_Nao_Concluir) disables the conclusion edits while ticked, and a
    // text typed into `campo` before ticking it is still saved.
    void naoConcluirDesligaAsConclusoes(TJanelaDeConfiguracoesDeExame &janela, const char *campo, const QString &texto)
    {
        janela.FormShow();
        auto *naoConcluir = em<QAbstractButton>(&janela, "chb_Nao_Concluir");
        naoConcluir->setChecked(false);
        EXPECT_TRUE(conclusoesHabilitadas(janela, true));
        em<QLineEdit>(&janela, campo)->setText(texto);
        naoConcluir->setChecked(true);
        EXPECT_TRUE(conclusoesHabilitadas(janela, false));
    }
    // "Resetar configurações" (the button `botao`) marks the window changed, ticks the boxes and
    // radio buttons of `marcados`, clears those of `desmarcados` and puts each text into its edit.
    void resetMostra(TJanelaDeConfiguracoesDeExame &janela, const char *botao, std::initializer_list<const char *> marcados,
                     std::initializer_list<const char *> desmarcados, std::initializer_list<std::pair<const char *, const char *>> textos)
    {
        janela.FormShow();
        em<QAbstractButton>(&janela, botao)->click();
        EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
        for (const char *n : marcados)
            EXPECT_TRUE(em<QAbstractButton>(&janela, n)->isChecked()) << n;
        for (const char *n : desmarcados)
            EXPECT_FALSE(em<QAbstractButton>(&janela, n)->isChecked()) << n;
        for (const auto &[n, texto] : textos)
            EXPECT_EQ(em<QLineEdit>(&janela, n)->text(), QString::fromUtf8(texto)) << n;
    }
    // Freshly shown, the window is unchanged, "NÃO CONCLUIR O EXAME" shows `naoConcluir` and the
    // conclusion edits are enabled only while it is unticked.
    void mostraNaoConcluir(TJanelaDeConfiguracoesDeExame &janela, bool naoConcluir)
    {
        janela.FormShow();
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
        EXPECT_EQ(em<QAbstractButton>(&janela, "chb_Nao_Concluir")->isChecked(), naoConcluir);
        EXPECT_TRUE(conclusoesHabilitadas(janela, !naoConcluir));
    }
    // With "Incluir título" (the box `caixa`) unticked, the title edit `campo` is disabled, and what
    // was typed into it is not saved.
    void tituloDesmarcadoNaoSeGrava(TJanelaDeConfiguracoesDeExame &janela, const char *caixa, const char *campo)
    {
        janela.FormShow();
        auto *incluir = em<QAbstractButton>(&janela, caixa);
        auto *titulo = em<QLineEdit>(&janela, campo);
        EXPECT_EQ(incluir->text(), QStringLiteral("Incluir título"));
        titulo->setText(QStringLiteral("mudado"));
        incluir->setChecked(false);
        EXPECT_FALSE(titulo->isEnabled());
        gravarComSim(janela);
    }
    // The section's keys and defaults (UTF-8), in its table's order.
    void conferirChavesEPadroes(std::initializer_list<std::pair<const char *, const char *>> esperado)
    {
        QList<std::pair<QString, QString>> obtido, lista;
        for (const ItemDeConfiguracao &i : secao().itens())
            obtido.append({i.chaveTexto(), i.padraoTexto()});
        for (const auto &[chave, padrao] : esperado)
            lista.append({QLatin1String(chave), QString::fromUtf8(padrao)});
        EXPECT_EQ(obtido, lista);
    }
};
