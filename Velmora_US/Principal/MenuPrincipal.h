#pragma once
// The main window's menu MainMenu_Velmora_US: every menu, item, caption and separator, each item
// named after its component. An item runs the command of its name (Comandos.h) and is enabled
// only while that command is registered. Opening "&Configurações" checks the settings-access
// restriction: a refused user gets the box and finds the protected items disabled.

#include <QMenuBar>

class QMenu;

class TMenuPrincipal : public QMenuBar
{
    Q_OBJECT

public:
    explicit TMenuPrincipal(QWidget *parent = nullptr);

    QMenu *MenuConfigUS;
    QMenu *Configuraesdeexames2;
    QMenu *ExibirOcultarexames1;
    QMenu *CriarEditarMascarasUs;
    QMenu *UsarMscaras1;

    // The item of that component name (items, submenus and the "&Referências rápidas" command).
    QAction *item(const QString &nome) const;

    // Runs each time "&Configurações" opens: the restriction's box when it refuses, and the
    // protected items disabled until the menu opens again.
    void MenuConfigUSClick();
    // The handler of the twenty "Configurações de exames" items: the item's name picks the exam.
    void Abre_Configuracoes_de_um_Exame(QAction *Sender);

    // Enables each item whose command is registered (and allowed, after a refusal).
    void atualizarItens();

private:
    QMenu *novoMenu(QWidget *pai, const char *nome, const QString &titulo);
    QAction *novoItem(QMenu *menu, const char *nome, const QString &titulo);
    void ligar(QAction *acao);

    bool m_menuRecusado = false;
};
