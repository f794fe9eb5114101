#pragma once
// The items of the "Configurações de exames" submenu, in menu order: each opens one exam's
// settings window (registered as a command under the item's name by the exam's settings unit).

#include <QList>

struct ItemDeConfiguracoesDeExame {
    const char *item;      // component name and command ("ConfiguraesUSdeAbdomePelve1")
    const char *titulo;    // caption, UTF-8
    const char *classe;    // the exam form class ("TFormAbdome")
};

const QList<ItemDeConfiguracoesDeExame> &Itens_de_Configuracoes_de_Exames();
