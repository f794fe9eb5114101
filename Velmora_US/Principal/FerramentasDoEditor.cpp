#include "FerramentasDoEditor.h"

#include "Comum/Comandos.h"
#include "Editor/EditorDeLaudos.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

void Acrescenta_Ferramentas_ao_Editor(TEditorDeLaudos *Editor)
{
    auto *menu = new QMenu(QStringLiteral("Fe&rramentas"), Editor);
    menu->setObjectName(QStringLiteral("MenuFerramentas"));
    struct Item {
        const char *acao;
        const char *comando;
        const char *texto;
        const char *dica;
        const char *botao; // the tool bar's shorter caption
    };
    // clang-format off
    const Item itens[] = {
        {.acao = "action_Configuracoes_do_Editor", .comando = "ConfiguraesdoEditordetexto1", .texto = "&Configurações do editor",
         .dica = "Configurações do editor",
         .botao = "Configurações"},
        {.acao = "PesquisarExamesAnteriores", .comando = "PesquisarExamesAnteriores", .texto = "&Pesquisar exames anteriores",
         .dica = "Pesquisa laudos gravados anteriormente", .botao = "Exames anteriores"},
    };
    // clang-format on
    Editor->BarraDoEditor->addSeparator();
    for (const Item &i : itens) {
        auto *a = new QAction(QString::fromUtf8(i.texto), Editor);
        a->setObjectName(QLatin1String(i.acao));
        a->setIconText(QString::fromUtf8(i.botao));
        a->setToolTip(QString::fromUtf8(i.dica));
        a->setStatusTip(QString::fromUtf8(i.dica));
        const QString comando = QLatin1String(i.comando);
        QObject::connect(a, &QAction::triggered, a, [a, comando] { TComandos::executar(comando, a); });
        // Enabled while the command has its window.
        const auto atualizar = [a, comando] { a->setEnabled(TComandos::registrado(comando)); };
        QObject::connect(&TComandos::instancia(), &TComandos::registroAlterado, a, atualizar);
        atualizar();
        menu->addAction(a);
        Editor->BarraDoEditor->addAction(a);
    }
    Editor->aplicarIconesDaBarra();
    int posicao = int(Editor->MenuDoEditor->actions().size());
    const QList<QAction *> menus = Editor->MenuDoEditor->actions();
    for (int i = 0; i < menus.size(); ++i)
        if (menus[i]->menu() && menus[i]->menu()->objectName() == QLatin1String("MenuOrtografia"))
            posicao = i;
    Editor->inserirMenu(posicao, menu);
}
