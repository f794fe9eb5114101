#include "MenuPrincipal.h"

#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/Comandos.h"
#include "Exames/TabelaDeExames.h"
#include "Ostrak_RotinasGerais.h"

#include <QMenu>

TMenuPrincipal::TMenuPrincipal(QWidget *parent)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenu_Velmora_US"));

    QMenu *arquivo = novoMenu(this, "Arquivo1", QStringLiteral("&Arquivo"));
    novoItem(arquivo, "Sair1", QStringLiteral("&Sair"));

    MenuConfigUS = novoMenu(this, "MenuConfigUS", QStringLiteral("&Configurações"));
    novoItem(MenuConfigUS, "AssistentedeConfiguraesiniciais1", QStringLiteral("Assistente de Configurações básicas"));
    novoItem(MenuConfigUS, "Assistentedeconfiguraesavanadas1", QStringLiteral("Assistente de Configurações avançadas"));
    MenuConfigUS->addSeparator();
    novoItem(MenuConfigUS, "Confgerais1", QStringLiteral("Configurações Gerais"));
    novoItem(MenuConfigUS, "ConfiguraesdeIntermet1", QStringLiteral("Configurações de acesso à Intermet"));
    novoItem(MenuConfigUS, "ConfiguraesdoEditordetexto1", QStringLiteral("Configurações do Editor de Laudos"));
    novoItem(MenuConfigUS, "ConfiguraesAvanadas1", QStringLiteral("Configurações Avançadas (modo manual)"));
    MenuConfigUS->addSeparator();
    Configuraesdeexames2 = novoMenu(MenuConfigUS, "Configuraesdeexames2", QStringLiteral("Configurações de exames"));
    for (const ExameDaAba *e : Exames_na_Ordem_dos_Menus()) {
        QAction *a = Configuraesdeexames2->addAction(QString::fromUtf8(e->tituloDasConfiguracoes));
        a->setObjectName(QLatin1String(e->itemDeConfiguracoes));
        connect(a, &QAction::triggered, this, [this, a] { Abre_Configuracoes_de_um_Exame(a); });
    }
    MenuConfigUS->addSeparator();
    ExibirOcultarexames1 = novoMenu(MenuConfigUS, "ExibirOcultarexames1", QStringLiteral("Exibir/Ocultar exames"));
    novoItem(ExibirOcultarexames1, "Exibirtodasasabas1", QStringLiteral("Exibir todas as abas"));
    ExibirOcultarexames1->addSeparator();
    for (const ExameDaAba *e : Exames_na_Ordem_dos_Menus()) {
        QAction *a = ExibirOcultarexames1->addAction(QString::fromUtf8(e->tituloDoMenu));
        a->setObjectName(QLatin1String(e->itemDeMenu));
        a->setCheckable(true);
        // The check mark is the tab's state, set by the command: undo the toggle of the click.
        connect(a, &QAction::triggered, this, [a] {
            a->setChecked(!a->isChecked());
            TComandos::executar(a->objectName(), a);
        });
    }
    MenuConfigUS->addSeparator();
    novoItem(MenuConfigUS, "Exportarconfiguraes1", QStringLiteral("Exportar configurações"));
    novoItem(MenuConfigUS, "Importarconfiguraes1", QStringLiteral("Importar configurações"));
    novoItem(MenuConfigUS, "Resetarconfiguraes1", QStringLiteral("Resetar configurações"));
    MenuConfigUS->addSeparator();
    novoItem(MenuConfigUS, "Modificarbancodefrases1", QStringLiteral("Ver / Modificar as frases do Velmora"));
    novoItem(MenuConfigUS, "Exportarbancodefrases1", QStringLiteral("Exportar as frases do Velmora"));
    novoItem(MenuConfigUS, "Importarbancodefrases1", QStringLiteral("Importar as frases do Velmora"));
    novoItem(MenuConfigUS, "Resetarbancodefrases1", QStringLiteral("Resetar todas as frases"));
    MenuConfigUS->addSeparator();
    novoItem(MenuConfigUS, "Exportarlistademdicosassinantes1", QStringLiteral("Exportar lista de médicos assinantes"));
    novoItem(MenuConfigUS, "Importarlistademdicosassinantes1", QStringLiteral("Importar lista de médicos assinantes"));
    MenuConfigUS->addSeparator();
    novoItem(MenuConfigUS, "Restaurartamanhooriginaldajanela1", QStringLiteral("Restaurar tamanho original da janela"));
    MenuConfigUS->addSeparator();
    novoItem(MenuConfigUS, "Exibircontedodapastadebackup3", QStringLiteral("Exibir conteúdo da pasta de backup"));
    connect(MenuConfigUS, &QMenu::aboutToShow, this, [this] { Executa_Protegido([this] { MenuConfigUSClick(); }); });

    QMenu *ferramentas = novoMenu(this, "Ferramentas1", QStringLiteral("&Ferramentas"));
    novoItem(ferramentas, "Envieumamensagem2", QStringLiteral("Enviar uma mensagem"));
    ferramentas->addSeparator();
    novoItem(ferramentas, "estarconfiguraesavanadas2", QStringLiteral("Testar configurações avançadas"));
    ferramentas->addSeparator();
    novoItem(ferramentas, "Verificaratualizaes1", QStringLiteral("&Verificar atualizações"));
    ferramentas->addSeparator();
    novoItem(ferramentas, "ExportarLOG1", QStringLiteral("&Exportar LOG"));

    QAction *referencias = addAction(QStringLiteral("&Referências rápidas"));
    referencias->setObjectName(QStringLiteral("Refernciasrpidas2"));
    ligar(referencias);

    QMenu *mascaras = novoMenu(this, "Mscarasdelaudo1", QStringLiteral("Máscaras de laudo"));
    CriarEditarMascarasUs = novoMenu(mascaras, "CriarEditarMascarasUs", QStringLiteral("Criar/Editar Máscaras"));
    mascaras->addSeparator();
    UsarMscaras1 = novoMenu(mascaras, "UsarMscaras1", QStringLiteral("Usar Máscaras"));
    for (int n = 1; n <= 5; ++n) {
        const QString vazia = QStringLiteral("Máscara %1: vazia").arg(n);
        novoItem(CriarEditarMascarasUs, QStringLiteral("EditarMascara%1us").arg(n).toLatin1().constData(), vazia);
        novoItem(UsarMscaras1, QStringLiteral("UsarMascara%1us").arg(n).toLatin1().constData(), vazia);
    }

    QMenu *ajuda = novoMenu(this, "Ajuda1", QStringLiteral("Aj&uda"));
    novoItem(ajuda, "AjudadoVelmora1", QStringLiteral("Aj&uda do Velmora"));
    novoItem(ajuda, "Oquehdenovo2", QStringLiteral("&O que há de novo nesta versão?"));
    novoItem(ajuda, "Tutorial_Slideshow", QStringLiteral("Aprenda a usar em 1 minuto"));
    novoItem(ajuda, "Guiadeinciorpido1", QStringLiteral("Guia de início rápido"));
    ajuda->addSeparator();
    novoItem(ajuda, "Suportetcnico1", QStringLiteral("&Suporte técnico"));
    ajuda->addSeparator();
    novoItem(ajuda, "Sobreoaplicativo1", QStringLiteral("So&bre o aplicativo"));

    connect(&TComandos::instancia(), &TComandos::registroAlterado, this, [this] { atualizarItens(); });
    atualizarItens();
}

QMenu *TMenuPrincipal::novoMenu(QWidget *pai, const char *nome, const QString &titulo)
{
    auto *menu = new QMenu(titulo, pai);
    menu->setObjectName(QLatin1String(nome));
    menu->menuAction()->setObjectName(QLatin1String(nome));
    if (auto *barra = qobject_cast<QMenuBar *>(pai))
        barra->addMenu(menu);
    else
        static_cast<QMenu *>(pai)->addMenu(menu);
    return menu;
}

QAction *TMenuPrincipal::novoItem(QMenu *menu, const char *nome, const QString &titulo)
{
    QAction *a = menu->addAction(titulo);
    a->setObjectName(QLatin1String(nome));
    ligar(a);
    return a;
}

void TMenuPrincipal::ligar(QAction *acao)
{
    connect(acao, &QAction::triggered, this, [acao] { TComandos::executar(acao->objectName(), acao); });
}

QAction *TMenuPrincipal::item(const QString &nome) const
{
    for (QAction *a : findChildren<QAction *>(nome))
        if (!a->isSeparator())
            return a;
    return nullptr;
}

void TMenuPrincipal::atualizarItens()
{
    const QList<QMenu *> protegidos = {Configuraesdeexames2, ExibirOcultarexames1};
    for (QAction *a : findChildren<QAction *>()) {
        const QString nome = a->objectName();
        if (nome.isEmpty() || a->isSeparator())
            continue;
        if (QMenu *submenu = a->menu()) {
            // The menus themselves are the main window's (plug-in mode disables the settings menu).
            if (protegidos.contains(submenu))
                a->setEnabled(!m_menuRecusado);
            continue;
        }
        a->setEnabled(TComandos::registrado(nome) && !(m_menuRecusado && AcessoAsConfiguracoes::ehRestrito(nome)));
    }
}

void TMenuPrincipal::MenuConfigUSClick()
{
    const QString recusa = AcessoAsConfiguracoes::recusaDoMenu();
    m_menuRecusado = !recusa.isEmpty();
    atualizarItens();
    if (m_menuRecusado)
        Dialogos::Informacao(recusa);
}

void TMenuPrincipal::Abre_Configuracoes_de_um_Exame(QAction *Sender)
{
    if (!Sender)
        return;
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (Sender->objectName() == QLatin1String(e.itemDeConfiguracoes)) {
            TComandos::executar(Sender->objectName(), Sender);
            return;
        }
}
