/*
 * Keeps a table from command names to actions and runs them behind the access guard. Each change
 * to the table goes through registrar, whose signal lets bound buttons follow it.
 */
#include "Comandos.h"

#include "AcessoAsConfiguracoes.h"
#include "Ostrak_RotinasGerais.h"

#include <QAbstractButton>
#include <QHash>

namespace {

QHash<QString, TComandos::Acao> &acoes()
{
    static QHash<QString, TComandos::Acao> tabela;
    return tabela;
}

} // namespace

TComandos &TComandos::instancia()
{
    // Never deleted, so it stays valid until the process ends; it exists to carry the signal.
    static TComandos *unica = new TComandos;
    return *unica;
}

void TComandos::registrar(const QString &comando, Acao acao)
{
    if (acao)
        acoes().insert(comando, std::move(acao));
    else
        acoes().remove(comando);
    emit instancia().registroAlterado(comando);
}

void TComandos::registrar(const QString &comando, std::function<void()> acao)
{
    // Tested before wrapping: the lambda below would make a non-empty Acao even around an empty
    // function, and the command would count as registered.
    if (!acao) {
        remover(comando);
        return;
    }
    registrar(comando, Acao([acao = std::move(acao)](QAction *) { acao(); }));
}

void TComandos::remover(const QString &comando)
{
    registrar(comando, Acao());
}

bool TComandos::registrado(const QString &comando)
{
    return acoes().contains(comando);
}

bool TComandos::executar(const QString &comando, QAction *origem)
{
    // A copy: the action may replace its own registration while it runs.
    const Acao acao = acoes().value(comando);
    if (!acao)
        return false;
    if (!AcessoAsConfiguracoes::permitir(comando))
        return false;
    // An error caught here does not change the result, so true means the action was started, not
    // that it succeeded.
    Executa_Protegido([&] { acao(origem); });
    return true;
}

void TComandos::vincular(QAbstractButton *botao, const QString &comando)
{
    botao->setEnabled(registrado(comando));
    connect(botao, &QAbstractButton::clicked, botao, [comando] { executar(comando); });
    // The button is the context of both connections, so they end when it is destroyed.
    connect(&instancia(), &TComandos::registroAlterado, botao, [botao, comando](const QString &alterado) {
        if (alterado == comando)
            botao->setEnabled(registrado(comando));
    });
}
