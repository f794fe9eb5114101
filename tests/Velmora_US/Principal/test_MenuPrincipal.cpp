#include "AmbienteDoPrincipal.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/Comandos.h"
#include "Exames/TabelaDeExames.h"
#include "JanelaModal.h"
#include "Localizar.h"
#include "Moldura/FormularioDeExame.h"
#include "Principal/BarraDeStatus.h"
#include "Principal/MenuPrincipal.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// The menu as lines: two blanks of indent per level, "name|caption", "-" for a separator.
void listar(const QList<QAction *> &acoes, int nivel, QStringList &linhas)
{
    const QString recuo(nivel * 2, QLatin1Char(' '));
    for (QAction *a : acoes) {
        if (a->isSeparator()) {
            linhas.append(recuo + QLatin1Char('-'));
            continue;
        }
        linhas.append(recuo + a->objectName() + QLatin1Char('|') + a->text());
        if (QMenu *m = a->menu()) {
            EXPECT_EQ(m->objectName(), a->objectName());
            listar(m->actions(), nivel + 1, linhas);
        }
    }
}

QStringList itensDeConfiguracao()
{
    // clang-format off
    return {
        QStringLiteral("AssistentedeConfiguraesiniciais1"), QStringLiteral("Assistentedeconfiguraesavanadas1"),
        QStringLiteral("Confgerais1"), QStringLiteral("ConfiguraesdeIntermet1"), QStringLiteral("ConfiguraesdoEditordetexto1"),
        QStringLiteral("ConfiguraesAvanadas1"), QStringLiteral("Exportarconfiguraes1"), QStringLiteral("Importarconfiguraes1"),
        QStringLiteral("Resetarconfiguraes1"), QStringLiteral("Modificarbancodefrases1"), QStringLiteral("Exportarbancodefrases1"),
        QStringLiteral("Importarbancodefrases1"), QStringLiteral("Resetarbancodefrases1"),
        QStringLiteral("Exportarlistademdicosassinantes1"), QStringLiteral("Importarlistademdicosassinantes1"),
    };
    // clang-format on
}

} // namespace

class MenuTeste : public AmbienteDoPrincipal
{
protected:
    void TearDown() override
    {
        for (const QString &c : m_falsos)
            TComandos::remover(c);
        RestringirConfiguracoesAosAdminstradores = QStringLiteral("false");
        RestringirConfiguracoesAoUsuarioVelmora = QStringLiteral("false");
        AmbienteDoPrincipal::TearDown();
    }
    // Registers a command that only counts its runs.
    void falso(const QString &comando)
    {
        m_falsos.append(comando);
        TComandos::registrar(comando, std::function<void()>([this, comando] { ++execucoes[comando]; }));
    }
    TMenuPrincipal *menu() { return static_cast<TMenuPrincipal *>(m_principal->MainMenu_Velmora_US); }

    QStringList m_falsos;
    QHash<QString, int> execucoes;
};

TEST_F(MenuTeste, ArvoreDoMenuPrincipal)
{
    TFormPrincipal *p = iniciar();
    ASSERT_EQ(p->menuBar(), p->MainMenu_Velmora_US);
    EXPECT_EQ(p->MainMenu_Velmora_US->objectName(), QStringLiteral("MainMenu_Velmora_US"));
    QStringList linhas;
    listar(p->MainMenu_Velmora_US->actions(), 0, linhas);
    const QStringList esperado = {
        QStringLiteral("Arquivo1|&Arquivo"),
        QStringLiteral("  Sair1|&Sair"),
        QStringLiteral("MenuConfigUS|&Configurações"),
        QStringLiteral("  AssistentedeConfiguraesiniciais1|Assistente de Configurações básicas"),
        QStringLiteral("  Assistentedeconfiguraesavanadas1|Assistente de Configurações avançadas"),
        QStringLiteral("  -"),
        QStringLiteral("  Confgerais1|Configurações Gerais"),
        QStringLiteral("  ConfiguraesdeIntermet1|Configurações de acesso à Intermet"),
        QStringLiteral("  ConfiguraesdoEditordetexto1|Configurações do Editor de Laudos"),
        QStringLiteral("  ConfiguraesAvanadas1|Configurações Avançadas (modo manual)"),
        QStringLiteral("  -"),
        QStringLiteral("  Configuraesdeexames2|Configurações de exames"),
        QStringLiteral("    ConfiguraesUSdeAbdomePelve1|Configurações US de Abdome / Pelve"),
        QStringLiteral("    ConfiguraesUSdoCotovelo1|Configurações US do Cotovelo"),
        QStringLiteral("    ConfiguraesUSdeCrnioTransfontanela1|Configurações US de Crânio Transfontanelar"),
        QStringLiteral("    ConfiguraesDopplerArterialdeMMII1|Configurações US Doppler Arterial de MMII"),
        QStringLiteral("    ConfiguraesDopplerdeCartidas1|Configurações US Doppler de Carótidas"),
        QStringLiteral("    ConfiguraesDopplerdeMMSS1|Configurações US Doppler de MMSS"),
        QStringLiteral("    ConfiguraesDopplerVenosodeMMII1|Configurações US Doppler Venoso de MMII"),
        QStringLiteral("    ConfiguraesUSdoJoelho1|Configurações US do Joelho"),
        QStringLiteral("    ConfiguraesUSdeMamas1|Configurações US de Mamas"),
        QStringLiteral("    ConfiguraesUSdeMosDedos1|Configurações US de Mãos/Dedos"),
        QStringLiteral("    ConfiguraesUSObsttrico1|Configurações US Obstétrico"),
        QStringLiteral("    ConfiguraesUSdeOmbros1|Configurações US do Ombro"),
        QStringLiteral("    ConfiguraesUSdePnis1|Configurações US de Pênis"),
        QStringLiteral("    ConfiguraesUSdoPunho1|Configurações US do Punho"),
        QStringLiteral("    ConfiguraesUSdeQuadril1|Configurações US de Quadril"),
        QStringLiteral("    ConfiguraesUSdeRegInguinais1|Configurações US de Reg. Inguinais"),
        QStringLiteral("    ConfiguraesUSdeTestculos1|Configurações US de Testículos"),
        QStringLiteral("    ConfigTireoide|Configurações US da Tireóide"),
        QStringLiteral("    ConfiguraesUSdePartesMoles1|Configurações US de Tórax/Partes Moles"),
        QStringLiteral("    ConfiguraesUSdoTornozelo1|Configurações US do Tornozelo / Pé"),
        QStringLiteral("  -"),
        QStringLiteral("  ExibirOcultarexames1|Exibir/Ocultar exames"),
        QStringLiteral("    Exibirtodasasabas1|Exibir todas as abas"),
        QStringLiteral("    -"),
        QStringLiteral("    OcultaraabaUSdeAbdomePelve1|Ocultar a aba US de Abdome/Pelve"),
        QStringLiteral("    OcultaraabaUSdeCotovelos1|Ocultar a aba US de Cotovelos"),
        QStringLiteral("    OcultaraabaUSdeCrnio1|Ocultar a aba US de Crânio"),
        QStringLiteral("    OcultaraabaDopplerArterialdeMMII1|Ocultar a aba US Doppler Arterial de MMII"),
        QStringLiteral("    OcultaraabaUSdeCartidas1|Ocultar a aba US Doppler de Carótidas"),
        QStringLiteral("    OcultaraabaDopplerdeMMSS1|Ocultar a aba US Doppler de MMSS"),
        QStringLiteral("    OcultaraabaDopplerVenosodeMMII1|Ocultar a aba US Doppler Venoso de MMII"),
        QStringLiteral("    OcultaraabaUSdeJoelhos1|Ocultar a aba US de Joelhos"),
        QStringLiteral("    OcultaraabaUSdeMamas1|Ocultar a aba US de Mamas"),
        QStringLiteral("    OcultaraabaUSdeMosDedos1|Ocultar a aba US de Mãos/Dedos"),
        QStringLiteral("    OcultaraabaUSObsttrico1|Ocultar a aba US Obstétrico"),
        QStringLiteral("    OcultaraabaUSdeOmbros1|Ocultar a aba US de Ombros"),
        QStringLiteral("    OcultaraabaUSdePnis1|Ocultar a aba US de Pênis"),
        QStringLiteral("    OcultaraabaUSdePunhos1|Ocultar a aba US de Punhos"),
        QStringLiteral("    OcultaraabaUSdeQuadril1|Ocultar a aba US de Quadril"),
        QStringLiteral("    OcultaraabaUSdeRegInguinais1|Ocultar a aba US de Reg. Inguinais"),
        QStringLiteral("    OcultaraabaUSdeTestculos1|Ocultar a aba US de Testículos"),
        QStringLiteral("    OcultaraabaUSdeTireoide1|Ocultar a aba US de Tireoide"),
        QStringLiteral("    OcultaraabaUSdePartesMoles1|Ocultar a aba US de Tórax/Partes Moles"),
        QStringLiteral("    OcultaraabaUSdeTornozelos1|Ocultar a aba US de Tornozelos"),
        QStringLiteral("  -"),
        QStringLiteral("  Exportarconfiguraes1|Exportar configurações"),
        QStringLiteral("  Importarconfiguraes1|Importar configurações"),
        QStringLiteral("  Resetarconfiguraes1|Resetar configurações"),
        QStringLiteral("  -"),
        QStringLiteral("  Modificarbancodefrases1|Ver / Modificar as frases do Velmora"),
        QStringLiteral("  Exportarbancodefrases1|Exportar as frases do Velmora"),
        QStringLiteral("  Importarbancodefrases1|Importar as frases do Velmora"),
        QStringLiteral("  Resetarbancodefrases1|Resetar todas as frases"),
        QStringLiteral("  -"),
        QStringLiteral("  Exportarlistademdicosassinantes1|Exportar lista de médicos assinantes"),
        QStringLiteral("  Importarlistademdicosassinantes1|Importar lista de médicos assinantes"),
        QStringLiteral("  -"),
        QStringLiteral("  Restaurartamanhooriginaldajanela1|Restaurar tamanho original da janela"),
        QStringLiteral("  -"),
        QStringLiteral("  Exibircontedodapastadebackup3|Exibir conteúdo da pasta de backup"),
        QStringLiteral("Ferramentas1|&Ferramentas"),
        QStringLiteral("  Envieumamensagem2|Enviar uma mensagem"),
        QStringLiteral("  -"),
        QStringLiteral("  estarconfiguraesavanadas2|Testar configurações avançadas"),
        QStringLiteral("  -"),
        QStringLiteral("  Verificaratualizaes1|&Verificar atualizações"),
        QStringLiteral("  -"),
        QStringLiteral("  ExportarLOG1|&Exportar LOG"),
        QStringLiteral("Refernciasrpidas2|&Referências rápidas"),
        QStringLiteral("Mscarasdelaudo1|Máscaras de laudo"),
        QStringLiteral("  CriarEditarMascarasUs|Criar/Editar Máscaras"),
        QStringLiteral("    EditarMascara1us|Máscara 1: vazia"),
        QStringLiteral("    EditarMascara2us|Máscara 2: vazia"),
        QStringLiteral("    EditarMascara3us|Máscara 3: vazia"),
        QStringLiteral("    EditarMascara4us|Máscara 4: vazia"),
        QStringLiteral("    EditarMascara5us|Máscara 5: vazia"),
        QStringLiteral("  -"),
        QStringLiteral("  UsarMscaras1|Usar Máscaras"),
        QStringLiteral("    UsarMascara1us|Máscara 1: vazia"),
        QStringLiteral("    UsarMascara2us|Máscara 2: vazia"),
        QStringLiteral("    UsarMascara3us|Máscara 3: vazia"),
        QStringLiteral("    UsarMascara4us|Máscara 4: vazia"),
        QStringLiteral("    UsarMascara5us|Máscara 5: vazia"),
        QStringLiteral("Ajuda1|Aj&uda"),
        QStringLiteral("  AjudadoVelmora1|Aj&uda do Velmora"),
        QStringLiteral("  Oquehdenovo2|&O que há de novo nesta versão?"),
        QStringLiteral("  Tutorial_Slideshow|Aprenda a usar em 1 minuto"),
        QStringLiteral("  Guiadeinciorpido1|Guia de início rápido"),
        QStringLiteral("  -"),
        QStringLiteral("  Suportetcnico1|&Suporte técnico"),
        QStringLiteral("  -"),
        QStringLiteral("  Sobreoaplicativo1|So&bre o aplicativo"),
    };
    EXPECT_EQ(linhas, esperado);
    for (int i = 0; i < qMin(linhas.size(), esperado.size()); ++i)
        if (linhas[i] != esperado[i]) {
            ADD_FAILURE() << "first difference at line " << i << ": " << linhas[i].toStdString();
            break;
        }
}

TEST_F(MenuTeste, ItemSemJanelaFicaDesabilitadoAteSeuComandoSerRegistrado)
{
    TFormPrincipal *p = iniciar();
    QAction *gerais = menu()->item(QStringLiteral("Confgerais1"));
    ASSERT_NE(gerais, nullptr);
    EXPECT_TRUE(gerais->isEnabled()) << "the general settings have their window";
    TComandos::remover(QStringLiteral("Confgerais1"));
    EXPECT_FALSE(gerais->isEnabled());
    // An exam's settings item, the same: enabled by its window's command, disabled without it.
    QAction *cranio = menu()->item(QStringLiteral("ConfiguraesUSdeCrnioTransfontanela1"));
    EXPECT_TRUE(cranio->isEnabled());
    TComandos::remover(QStringLiteral("ConfiguraesUSdeCrnioTransfontanela1"));
    EXPECT_FALSE(cranio->isEnabled());
    EXPECT_TRUE(menu()->item(QStringLiteral("ConfiguraesUSdeAbdomePelve1"))->isEnabled()) << "the abdomen has its window";
    EXPECT_TRUE(menu()->item(QStringLiteral("Sair1"))->isEnabled());
    EXPECT_TRUE(menu()->item(QStringLiteral("Restaurartamanhooriginaldajanela1"))->isEnabled());
    EXPECT_TRUE(menu()->item(QStringLiteral("UsarMascara3us"))->isEnabled()) << "the masks register their commands";
    TComandos::remover(QStringLiteral("UsarMascara3us"));
    EXPECT_FALSE(menu()->item(QStringLiteral("UsarMascara3us"))->isEnabled());
    // The tutorial button opens the basic settings wizard; without its command it is disabled.
    auto *botao = findByName<QToolButton>(p->StatusBar1, QStringLiteral("btnAbreTutorial"));
    ASSERT_NE(botao, nullptr);
    EXPECT_TRUE(botao->isEnabled());
    TComandos::remover(QStringLiteral("btnAbreTutorial"));
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_TRUE(findByName<QToolButton>(p->StatusBar1, QStringLiteral("btnProcurarAtualizacoes"))->isEnabled())
        << "the update window registers its command";

    falso(QStringLiteral("Confgerais1"));
    falso(QStringLiteral("btnAbreTutorial"));
    EXPECT_TRUE(gerais->isEnabled());
    EXPECT_TRUE(botao->isEnabled());
    gerais->trigger();
    EXPECT_EQ(execucoes.value(QStringLiteral("Confgerais1")), 1);

    // An exam-settings item whose name is no row of the table opens nothing.
    falso(QStringLiteral("ConfiguraesUSdoCotovelo1"));
    QAction estranho(QStringLiteral("?"));
    estranho.setObjectName(QStringLiteral("ConfiguraesUSdoCotovelo"));
    menu()->Abre_Configuracoes_de_um_Exame(&estranho);
    EXPECT_EQ(execucoes.value(QStringLiteral("ConfiguraesUSdoCotovelo1")), 0);
    menu()->item(QStringLiteral("ConfiguraesUSdoCotovelo1"))->trigger();
    EXPECT_EQ(execucoes.value(QStringLiteral("ConfiguraesUSdoCotovelo1")), 1);
}

TEST_F(MenuTeste, UsuarioRecusadoNaoExecutaNenhumComandoProtegidoDeNenhumaEntrada)
{
    TFormPrincipal *p = iniciar();
    QStringList protegidos = itensDeConfiguracao();
    protegidos << QStringLiteral("btnAbreTutorial");
    for (const ExameDaAba &e : Tabela_de_Exames())
        protegidos << QLatin1String(e.itemDeConfiguracoes);
    // The hand's second command opens the same window as its menu item.
    protegidos << QStringLiteral("ConfiguraesUSdaMo1");
    for (const QString &c : protegidos)
        falso(c);
    RestringirConfiguracoesAosAdminstradores = QStringLiteral("true");
    quem(false);

    // Without opening the menu (a shortcut, a stale item): each command refuses by itself.
    int itens = 0;
    for (const QString &c : protegidos)
        if (QAction *a = menu()->item(c)) {
            a->trigger();
            ++itens;
        }
    // Other entry points: the editor's action, the status-bar button, a wizard's button.
    TComandos::executar(QStringLiteral("ConfiguraesdoEditordetexto1"));
    TComandos::executar(QStringLiteral("ConfiguraesUSdaMo1"));
    findByName<QToolButton>(p->StatusBar1, QStringLiteral("btnAbreTutorial"))->click();
    EXPECT_FALSE(AcessoAsConfiguracoes::permitir(QStringLiteral("Importarconfiguraes1")));
    EXPECT_TRUE(execucoes.isEmpty()) << execucoes.keys().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(dialogos->textos().size(), itens + 4);
    // The hide commands are settings too.
    const QString antes = Lista_de_Abas_Ocultas;
    menu()->item(QStringLiteral("OcultaraabaUSdeMamas1"))->trigger();
    EXPECT_EQ(Lista_de_Abas_Ocultas, antes);
    EXPECT_TRUE(p->abaVisivel(QStringLiteral("tp_US_Mamas")));

    // Opening the menu: the box, and the protected items disabled for this opening.
    dialogos->limpar();
    emit p->MenuConfigUS->aboutToShow();
    EXPECT_EQ(
        dialogos->textos(),
        QStringList{QStringLiteral("Este menu só pode ser acessado por administradores do sistema (root ou membros dos grupos sudo ou wheel).")});
    for (const QString &c : protegidos) {
        if (QAction *a = menu()->item(c)) {
            EXPECT_FALSE(a->isEnabled()) << c.toStdString();
        }
    }
    EXPECT_FALSE(menu()->Configuraesdeexames2->menuAction()->isEnabled());
    EXPECT_FALSE(menu()->ExibirOcultarexames1->menuAction()->isEnabled());
    EXPECT_TRUE(menu()->item(QStringLiteral("Restaurartamanhooriginaldajanela1"))->isEnabled());
    EXPECT_TRUE(p->MenuConfigUS->menuAction()->isEnabled());

    // Allowed again: the next opening enables them and they run.
    quem(true);
    dialogos->limpar();
    emit p->MenuConfigUS->aboutToShow();
    EXPECT_TRUE(dialogos->textos().isEmpty());
    menu()->item(QStringLiteral("Confgerais1"))->trigger();
    EXPECT_EQ(execucoes.value(QStringLiteral("Confgerais1")), 1);
}

// An exam form's "Configurações" link opens the exam's settings as the menu item does, under the
// same access guard.
TEST_F(MenuTeste, LinkDeConfiguracoesDoExamePassaPeloGuarda)
{
    TFormPrincipal *p = iniciar();
    QPushButton *link = p->formularioDeExame(QStringLiteral("TFormAbdome"))->lblConfiguracoes;
    EXPECT_TRUE(link->isEnabled());
    QStringList abertas;
    const auto clicar = [&] {
        // A window that opens is noted and closed at once.
        const auto espera = quandoAbrirJanela([&abertas](QDialog *w) {
            abertas << w->objectName();
            w->close();
        });
        link->click();
        QApplication::processEvents();
    };
    RestringirConfiguracoesAosAdminstradores = QStringLiteral("true");
    quem(false);
    clicar();
    EXPECT_TRUE(abertas.isEmpty()) << abertas.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(
        dialogos->textos(),
        QStringList{QStringLiteral("Este menu só pode ser acessado por administradores do sistema (root ou membros dos grupos sudo ou wheel).")});
    quem(true);
    clicar();
    EXPECT_EQ(abertas, QStringList{QStringLiteral("TFormConfigAbdome")});
    EXPECT_EQ(dialogos->textos().size(), 1);
}

TEST_F(MenuTeste, ComandosSoDeAdministradorFicamHabilitadosEMostramSuaCaixa)
{
    iniciar();
    falso(QStringLiteral("ConfiguraesAvanadas1"));
    falso(QStringLiteral("Verificaratualizaes1"));
    falso(QStringLiteral("estarconfiguraesavanadas2"));
    quem(false);
    emit menu()->MenuConfigUS->aboutToShow();
    EXPECT_TRUE(dialogos->textos().isEmpty()) << "no restriction is on";
    QAction *avancadas = menu()->item(QStringLiteral("ConfiguraesAvanadas1"));
    EXPECT_TRUE(avancadas->isEnabled());
    avancadas->trigger();
    menu()->item(QStringLiteral("Verificaratualizaes1"))->trigger();
    menu()->item(QStringLiteral("estarconfiguraesavanadas2"))->trigger();
    EXPECT_EQ(dialogos->textos(),
              (QStringList{
                  QStringLiteral(
                      "As configurações avançadas só podem ser acessadas por administradores do sistema (root ou membros dos grupos sudo ou wheel)."),
                  QStringLiteral("Esta função só pode ser acessada por administradores do sistema (root ou membros dos grupos sudo ou wheel).")}));
    EXPECT_EQ(execucoes.value(QStringLiteral("ConfiguraesAvanadas1")), 0);
    EXPECT_EQ(execucoes.value(QStringLiteral("Verificaratualizaes1")), 0);
    EXPECT_EQ(execucoes.value(QStringLiteral("estarconfiguraesavanadas2")), 1) << "the diagnosis opens for anyone";
}

TEST_F(MenuTeste, ModoPluginDesabilitaOMenuDeConfiguracoes)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PROCEDURE_KEYWORD:abdomen")});
    EXPECT_FALSE(p->MenuConfigUS->menuAction()->isEnabled());
    falso(QStringLiteral("Confgerais1"));
    EXPECT_FALSE(p->MenuConfigUS->menuAction()->isEnabled()) << "a registration does not enable it again";
    // The exam forms' settings links lead to the same settings: disabled as well.
    for (const ExameDaAba &e : Tabela_de_Exames())
        EXPECT_FALSE(p->formularioDeExame(QLatin1String(e.classe))->lblConfiguracoes->isEnabled()) << e.classe;
}
