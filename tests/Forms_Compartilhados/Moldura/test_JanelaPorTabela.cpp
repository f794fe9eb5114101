// A small settings window built only from its key rows and layout table, using every rule a row
// can carry: show rules of switches (exactly "true", unless "false", inverted), the title rule, a
// whole number, a reset value of the window's own, the order list, a track bar, an exam control
// made by the window itself, and the validation and after-write hooks.

#include "AmbienteDeFormularios.h"
#include "Excecoes.h"
#include "IniFile.h"
#include "Localizar.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

QString tSaltar, tIncluir, tTitulo, tTituloFixo, tLigada, tSalvoSeFalso, tNaoCitar, tNunca, tLimite, tFrase, tOrdem, tNivel;

const TSecaoDeConfiguracoes &secaoDeTabela()
{
    using T = ItemDeConfiguracao::Tipo;
    using M = VinculoNaJanela::Marcacao;
    static const TSecaoDeConfiguracoes secao(
        "ConfiguracoesDeTabela",
        {
            {"Saltar", "true", &tSaltar, T::Ligada, NaJanela::escolha("rbSaltar", "true", "rbNaoSaltar", "false").em("Formatacao", "saltar", "NÃO saltar")},
            {"Incluir", "true", &tIncluir, T::Ligada, NaJanela::caixaDeTitulo("cbIncluir").em("Titulos", "Incluir título")},
            {"Titulo", "Meu Exame", &tTitulo, T::Texto, NaJanela::titulo("edtTitulo").em("Titulos", "Título do exame:")},
            {"TituloFixo", "Com Punção", &tTituloFixo, T::Texto, NaJanela::texto("edtTituloFixo").em("Titulos", "Título com punção:")},
            {"Ligada", "false", &tLigada, T::Ligada, NaJanela::caixa("chbLigada").em("Opcoes", "ligada")},
            {"SalvoSeFalso", "true", &tSalvoSeFalso, T::LigadaSalvoSeFalso, NaJanela::caixa("chbSalvo", M::SalvoSeFalso).em("Opcoes", "salvo")},
            {"Citar", "true", &tNaoCitar, T::Ligada, NaJanela::caixa("chbNaoCitar", M::SalvoSeVerdadeiro).em("Opcoes", "não citar")},
            {"Sempre", "true", &tNunca, T::Ligada, NaJanela::caixa("chbNunca", M::SeFalso).em("Opcoes", "nunca")},
            {"Limite", "25", &tLimite, T::Inteiro, NaJanela::texto("edtLimite").em("Opcoes", "normal até")},
            {"Frase", "Restante normal.", &tFrase, T::Texto, NaJanela::texto("edtFrase").em("Opcoes", "Frase:").comReset("Demais achados normais.")},
            {"Ordem", "a*b*c", &tOrdem, T::Ordem, NaJanela::ordem("lbOrdemDosParagrafos").em("Ordem")},
            {"Nivel", "60", &tNivel, T::Decimos, NaJanela::trilha("trbNivel").em("Opcoes", "nível:")},
        },
        "Saltar");
    return secao;
}

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;
const std::vector<GrupoNaJanela> kGrupos = {
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"Saltar"}},
    {"Titulos", "", C::Direita, A::Titulos, {"TituloFixo", "Incluir", "Titulo"}, "gbNomeDaFonte"},
    {"Opcoes", nullptr, C::Esquerda, A::Linhas,
     {"Limite =cm³", "Ligada SalvoSeFalso", "Citar", "Sempre", "Frase", "Nivel +lblNivel"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem"}},
};

class JanelaDeTabela : public TJanelaDeConfiguracoesDeExame
{
public:
    explicit JanelaDeTabela(const std::vector<GrupoNaJanela> &grupos = kGrupos)
        : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TJanelaDeTabela"), QStringLiteral("Teste"), QStringLiteral("Teste"),
                                                  QStringLiteral("TABEL"), &secaoDeTabela(), QStringLiteral("TFormDeTabela")})
    {
        construirPelaTabela(grupos);
        findChild<QSlider *>(QStringLiteral("trbNivel"))->setRange(0, 250);
    }
    bool aceitar = true;
    QStringList gravacoes;   // the section's Limite in the file, seen by the after-write hook

protected:
    QWidget *criarExtra(const QString &nome, QWidget *grupo) override
    {
        return nome == QLatin1String("lblNivel") ? rotulo(grupo, QStringLiteral("6,0"), nome) : TJanelaDeConfiguracoesDeExame::criarExtra(nome, grupo);
    }
    bool validar() override
    {
        if (!aceitar)
            Dialogos::Informacao(QStringLiteral("Preencha o limite."));
        return aceitar;
    }
    void aposGravar() override
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        gravacoes.append(ini.ReadString(QStringLiteral("ConfiguracoesDeTabela"), QStringLiteral("Limite"), QString()));
    }
};

} // namespace

class JanelaPorTabela : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        secaoDeTabela().carregarPadroes();
    }
    template <typename W>
    W *em(QWidget *janela, const char *nome)
    {
        return findByName<W>(janela, QLatin1String(nome));
    }
};

TEST_F(JanelaPorTabela, CadaControleNasceDaSuaLinhaComNomeRotuloEGrupo)
{
    JanelaDeTabela janela;
    struct Caso {
        const char *nome, *classe, *rotulo, *grupo;
    };
    const Caso casos[] = {
        {"rbSaltar", "QRadioButton", "saltar", "Formatação"},
        {"rbNaoSaltar", "QRadioButton", "NÃO saltar", "Formatação"},
        {"cbIncluir", "QCheckBox", "Incluir título", ""},
        {"edtTitulo", "QLineEdit", "Título do exame:", ""},
        {"edtTituloFixo", "QLineEdit", "Título com punção:", ""},
        {"chbSalvo", "QCheckBox", "salvo", nullptr},
        {"chbNunca", "QCheckBox", "nunca", nullptr},
        {"edtLimite", "QLineEdit", "normal até", nullptr},
        {"trbNivel", "QSlider", "nível:", nullptr},
        {"lbOrdemDosParagrafos", "TListaDeParagrafos", nullptr, "Ordem dos parágrafos no laudo:"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto *w = em<QWidget>(&janela, c.nome);
        EXPECT_STREQ(w->metaObject()->className(), c.classe);
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            EXPECT_EQ(b->text(), QString::fromUtf8(c.rotulo));
        else if (c.rotulo) {
            QStringList rotulos;
            for (QLabel *l : janela.findChildren<QLabel *>())
                if (l->buddy() == w)
                    rotulos.append(l->text());
            EXPECT_EQ(rotulos, QStringList{QString::fromUtf8(c.rotulo)});
        }
        auto *grupo = qobject_cast<QGroupBox *>(w->parentWidget());
        if (c.grupo) {
            ASSERT_NE(grupo, nullptr);
            EXPECT_EQ(grupo->title(), QString::fromUtf8(c.grupo));
        } else {
            EXPECT_EQ(grupo, nullptr) << "solto, sem moldura";
        }
    }
    EXPECT_EQ(em<QGroupBox>(&janela, "gbNomeDaFonte")->title(), QString());
    EXPECT_EQ(janela.grupo(QStringLiteral("Opcoes")), em<QWidget>(&janela, "edtLimite")->parentWidget());
    // A whole number gets a narrow edit; the window's own control stands where its line says.
    EXPECT_LE(em<QLineEdit>(&janela, "edtLimite")->maximumWidth(), 60);
    EXPECT_EQ(em<QLabel>(&janela, "lblNivel")->parentWidget(), janela.grupo(QStringLiteral("Opcoes")));
}

TEST_F(JanelaPorTabela, TabelaDeDisposicaoErradaNaoConstroiAJanela)
{
    const std::vector<std::pair<const char *, std::vector<GrupoNaJanela>>> casos = {
        {"chave desconhecida", {{"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"Saltar", "Inexistente"}}}},
        {"chave em grupo alheio", {{"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"Saltar", "Ligada"}}}},
        {"chave sem lugar", {kGrupos[0], kGrupos[1], kGrupos[3]}},
        {"controle duas vezes", {{"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"Saltar", "rbSaltar"}}, kGrupos[1], kGrupos[2], kGrupos[3]}},
        {"controle próprio que a janela não faz", {kGrupos[0], kGrupos[1], kGrupos[2], {"Ordem", "Ordem", C::Esquerda, A::Linhas, {"Ordem +btnNenhum"}}}},
    };
    for (const auto &[nome, grupos] : casos)
        EXPECT_THROW(JanelaDeTabela janela(grupos), EVelmora) << nome;
}

TEST_F(JanelaPorTabela, RegrasDeExibicaoDasCaixas)
{
    struct Caso {
        const char *valor;
        bool ligada, salvo, naoCitar, nunca;
    };
    // On only when exactly "true"; on unless "false"; inverted: unmarked only when exactly "true";
    // marked only when exactly "false".
    const Caso casos[] = {
        {"true", true, true, false, false},
        {"false", false, false, true, true},
        {"", false, true, true, false},
        {"TRUE", false, true, true, false},
        {"sim", false, true, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        tLigada = tSalvoSeFalso = tNaoCitar = tNunca = QString::fromUtf8(c.valor);
        JanelaDeTabela janela;
        janela.FormShow();
        EXPECT_EQ(em<QCheckBox>(&janela, "chbLigada")->isChecked(), c.ligada);
        EXPECT_EQ(em<QCheckBox>(&janela, "chbSalvo")->isChecked(), c.salvo);
        EXPECT_EQ(em<QCheckBox>(&janela, "chbNaoCitar")->isChecked(), c.naoCitar);
        EXPECT_EQ(em<QCheckBox>(&janela, "chbNunca")->isChecked(), c.nunca);
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    }
}

TEST_F(JanelaPorTabela, GravaNaOrdemDasLinhasComARegraDoTituloEChamaOGanchoDepois)
{
    tSaltar = QStringLiteral("qualquer");   // selects the last radio button
    JanelaDeTabela janela;
    janela.show();
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbNaoSaltar")->isChecked());
    em<QCheckBox>(&janela, "cbIncluir")->setChecked(false);
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTitulo")->isEnabled());
    EXPECT_TRUE(em<QLineEdit>(&janela, "edtTituloFixo")->isEnabled());
    em<QLineEdit>(&janela, "edtTitulo")->setText(QStringLiteral("Não gravado"));
    em<QLineEdit>(&janela, "edtTituloFixo")->setText(QStringLiteral("Gravado sempre"));
    em<QCheckBox>(&janela, "chbNaoCitar")->setChecked(true);
    em<QCheckBox>(&janela, "chbNunca")->setChecked(true);
    em<QLineEdit>(&janela, "edtLimite")->setText(QStringLiteral("30"));
    em<QSlider>(&janela, "trbNivel")->setValue(125);
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(janela.gravacoes, QStringList{QStringLiteral("30")});
    EXPECT_EQ(tTitulo, QStringLiteral("Meu Exame"));
    EXPECT_EQ(tTituloFixo, QStringLiteral("Gravado sempre"));
    const QString ini = QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini")));
    EXPECT_TRUE(ini.contains(QStringLiteral("[ConfiguracoesDeTabela]\r\nSaltar=false\r\nIncluir=false\r\nTitulo=Meu Exame\r\n"
                                            "TituloFixo=Gravado sempre\r\nLigada=false\r\nSalvoSeFalso=true\r\nCitar=false\r\n"
                                            "Sempre=false\r\nLimite=30\r\nFrase=Restante normal.\r\nOrdem=a*b*c\r\nNivel=125\r\n")))
        << ini.toStdString();
}

TEST_F(JanelaPorTabela, ResetMostraOValorProprioDaJanelaOuOPadrao)
{
    tFrase = QStringLiteral("editada");
    tLimite = QStringLiteral("99");
    tOrdem = QStringLiteral("c*b*a");
    JanelaDeTabela janela;
    janela.FormShow();
    janela.btResetarConfiguracoesClick();
    EXPECT_EQ(em<QLineEdit>(&janela, "edtFrase")->text(), QStringLiteral("Demais achados normais."));
    EXPECT_EQ(em<QLineEdit>(&janela, "edtLimite")->text(), QStringLiteral("25"));
    EXPECT_EQ(em<TListaDeParagrafos>(&janela, "lbOrdemDosParagrafos")->itens().join(QLatin1Char('*')), QStringLiteral("a*b*c"));
    EXPECT_EQ(em<QSlider>(&janela, "trbNivel")->value(), 60);
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    // Nothing changes in memory until a save.
    EXPECT_EQ(tFrase, QStringLiteral("editada"));
}

TEST_F(JanelaPorTabela, ValidacaoOuGravacaoQueFalhaMantemAJanelaEAMemoria)
{
    JanelaDeTabela janela;
    janela.show();
    em<QLineEdit>(&janela, "edtLimite")->setText(QStringLiteral("40"));
    // The validation hook says no: nothing written, the window stays with the edit.
    janela.aceitar = false;
    dialogos->responder(ID_SIM);
    EXPECT_FALSE(janela.btGravarConfiguracoesClick());
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    EXPECT_TRUE(janela.isVisible());
    // The file cannot be written: said so, edits kept, memory unchanged, hook not run.
    janela.aceitar = true;
    ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/Velmora_US.ini"), caminho(QStringLiteral("Velmora_US.ini"))));
    dialogos->responder(ID_SIM);
    EXPECT_FALSE(janela.btGravarConfiguracoesClick());
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Não foi possível gravar as configurações: ")));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    EXPECT_EQ(em<QLineEdit>(&janela, "edtLimite")->text(), QStringLiteral("40"));
    EXPECT_EQ(tLimite, QStringLiteral("25"));
    EXPECT_TRUE(janela.gravacoes.isEmpty());
    janela.Configuracoes_foram_alteradas = false;
    janela.close();
}
