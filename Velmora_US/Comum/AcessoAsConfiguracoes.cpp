/*
 * Decides whether a command may run by checking its name against two independent rules: a list of
 * restricted commands, which depends on two settings, and a table of commands for administrators
 * only, which does not. The list has a fixed part, built once on first use, and a part that
 * protegerComandos adds to at start-up. permitir applies both rules in turn, asks identidade who
 * the user is, and shows the box of the first rule that refuses.
 */
#include "AcessoAsConfiguracoes.h"

#include "Configuracoes.h"
#include "Ostrak_RotinasGerais.h"

#include <QHash>

namespace {

std::function<AcessoAsConfiguracoes::Identidade()> &fonteDaIdentidade()
{
    static std::function<AcessoAsConfiguracoes::Identidade()> f;
    return f;
}

const QString &textoAvancadas()
{
    static const QString t = QStringLiteral(
        "As configurações avançadas só podem ser acessadas por administradores do sistema (root ou membros dos grupos sudo ou wheel).");
    return t;
}

// The two rules overlap on purpose: a command may be in the list, in the table, in both or in
// neither. The table maps a command to the text of its refusal box.
struct Regras {
    QStringList restritos;
    QHash<QString, QString> soAdministradores;
};

const Regras &regras()
{
    static const Regras r = [] {
        Regras x;
        // Every command of the settings menu that changes settings or files of the configuration
        // folder (the exams' own are handed over, protegerComandos). The window-size and
        // backup-folder commands of that menu change nothing and stay free.
        // clang-format off
        x.restritos = {
            QStringLiteral("AssistentedeConfiguraesiniciais1"),
            QStringLiteral("btnAbreTutorial"),   // opens the basic settings wizard
            QStringLiteral("Assistentedeconfiguraesavanadas1"),
            QStringLiteral("Confgerais1"),
            QStringLiteral("ConfiguraesdeIntermet1"),
            QStringLiteral("ConfiguraesdoEditordetexto1"),
            QStringLiteral("ConfiguraesAvanadas1"),
            QStringLiteral("Exibirtodasasabas1"),
            QStringLiteral("Exportarconfiguraes1"),
            QStringLiteral("Importarconfiguraes1"),
            QStringLiteral("Resetarconfiguraes1"),
            QStringLiteral("Modificarbancodefrases1"),
            QStringLiteral("Exportarbancodefrases1"),
            QStringLiteral("Importarbancodefrases1"),
            QStringLiteral("Resetarbancodefrases1"),
            QStringLiteral("Exportarlistademdicosassinantes1"),
            QStringLiteral("Importarlistademdicosassinantes1"),
        };
        // clang-format on
        x.soAdministradores.insert(QStringLiteral("ConfiguraesAvanadas1"), textoAvancadas());
        x.soAdministradores.insert(QStringLiteral("Assistentedeconfiguraesavanadas1"), textoAvancadas());
        const QString soAdministradores =
            QStringLiteral("Esta função só pode ser acessada por administradores do sistema (root ou membros dos grupos sudo ou wheel).");
        // This command is not in the list above, so the two settings do not affect it and only the
        // administrator test applies.
        x.soAdministradores.insert(QStringLiteral("Verificaratualizaes1"), soAdministradores);
        x.soAdministradores.insert(QStringLiteral("Resetarconfiguraes1"), soAdministradores);
        return x;
    }();
    return r;
}

// The commands handed over at start-up, in the order given.
QStringList &comandosProtegidos()
{
    static QStringList c;
    return c;
}

} // namespace

void AcessoAsConfiguracoes::protegerComandos(const QStringList &comandos)
{
    // Names already handed over are skipped, so repeated calls neither duplicate a command nor
    // change the order.
    for (const QString &c : comandos)
        if (!comandosProtegidos().contains(c))
            comandosProtegidos().append(c);
}

AcessoAsConfiguracoes::Identidade AcessoAsConfiguracoes::identidade()
{
    if (fonteDaIdentidade())
        return fonteDaIdentidade()();
    return {IsAdmin(), GetUserFromWindows()};
}

void AcessoAsConfiguracoes::definirIdentidade(std::function<Identidade()> fonte)
{
    fonteDaIdentidade() = std::move(fonte);
}

QString AcessoAsConfiguracoes::recusaDoMenu()
{
    // Read afresh on each call, so a replaced identity source takes effect at once.
    const Identidade quem = identidade();
    // This test runs first, so a non-administrator gets this text even when both settings are on.
    // Only the exact text "true" switches a setting on.
    if (RestringirConfiguracoesAosAdminstradores == QLatin1String("true") && !quem.administrador)
        return QStringLiteral("Este menu só pode ser acessado por administradores do sistema (root ou membros dos grupos sudo ou wheel).");
    if (RestringirConfiguracoesAoUsuarioVelmora == QLatin1String("true")) {
        // Upper-casing makes the user name match in any case: an administrator "velmora" becomes
        // "VELMORA" and passes. Any other name, or that name without administrator rights, gets
        // the refusal, which reports both facts.
        const QString usuario = quem.usuario.toUpper();
        if (usuario != QLatin1String("VELMORA") || !quem.administrador)
            return QStringLiteral(
                       "Este menu só pode ser acessado por um administrador do sistema (root ou membro dos grupos sudo ou wheel) com o username VELMORA. Usuário atual: ")
                + usuario + QStringLiteral(", Administrador? ") + (quem.administrador ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
    }
    return QString();
}

bool AcessoAsConfiguracoes::ehRestrito(const QString &comando)
{
    return regras().restritos.contains(comando) || comandosProtegidos().contains(comando);
}

QString AcessoAsConfiguracoes::textoSoParaAdministradores(const QString &comando)
{
    // A command without an entry yields an empty string, which permitir reads as no administrator
    // rule.
    return regras().soAdministradores.value(comando);
}

QStringList AcessoAsConfiguracoes::comandosControlados()
{
    QStringList todos = regras().restritos + comandosProtegidos();
    // Adds the commands that have only an administrator rule, such as "Verificaratualizaes1";
    // those already in the list are not repeated.
    for (auto i = regras().soAdministradores.cbegin(); i != regras().soAdministradores.cend(); ++i)
        if (!todos.contains(i.key()))
            todos.append(i.key());
    return todos;
}

bool AcessoAsConfiguracoes::permitir(const QString &comando)
{
    // A command known to neither rule passes both tests and is allowed. "Confgerais1" can be
    // refused only here, while "Resetarconfiguraes1" must also pass the administrator test below,
    // even with both settings off. Returning at the first refusal keeps it to one box.
    if (ehRestrito(comando)) {
        const QString recusa = recusaDoMenu();
        if (!recusa.isEmpty()) {
            Dialogos::Informacao(recusa);
            return false;
        }
    }
    const QString soAdmin = textoSoParaAdministradores(comando);
    if (!soAdmin.isEmpty() && !identidade().administrador) {
        Dialogos::Informacao(soAdmin);
        return false;
    }
    return true;
}
