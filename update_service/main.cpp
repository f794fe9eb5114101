// Velmora US Update Service: validates and installs the new versions that the application
// downloads into the shared configuration folder.
//
//   Velmora_US_Update_Service                  the service (systemd runs it): a cycle at start and
//                                              every three hours, until SIGTERM ends it after the
//                                              cycle that runs
//   Velmora_US_Update_Service --once --root DIR  exactly one cycle against a test root
//   Velmora_US_Update_Service INSTALL [SILENT] | UNINSTALL [SILENT]   (optionally --root DIR)
//   Velmora_US_Update_Service --version

#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "Unit1.h"
#include "UnidadeSystemd.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

int g_tuboDeSinais[2] = {-1, -1};

void aoReceberSinal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_tuboDeSinais[1], &c, 1);
}

int uso()
{
    QTextStream(stderr) << "uso: Velmora_US_Update_Service [--once] [--root PASTA] | INSTALL [SILENT] | UNINSTALL [SILENT] | --version\n";
    return 2;
}

// Registration: the result is told on the terminal unless SILENT asks for quiet.
int registrar(bool instalar, bool silencioso, const QString &raiz)
{
    QString erro;
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
    const bool ok = instalar ? UnidadeSystemd::instalar(programa, raiz, &erro) : UnidadeSystemd::desinstalar(raiz, &erro);
    if (!ok) {
        QTextStream(stderr) << erro << '\n';
        return 1;
    }
    if (!silencioso)
        QTextStream(stdout) << (instalar ? "Serviço instalado com sucesso." : "Serviço desinstalado com sucesso.") << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The shared folders find the configuration folder as the service finds it (the test root's,
    // with --once and --root).
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velmora_US_Update_Service"));
    QCoreApplication::setApplicationVersion(Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d")));

    const QStringList args = app.arguments().mid(1);
    bool umCiclo = false, silencioso = false, instalar = false, desinstalar = false;
    QString raiz;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--version")) {
            QTextStream(stdout) << QCoreApplication::applicationVersion() << '\n';
            return 0;
        }
        if (a == QLatin1String("--once"))
            umCiclo = true;
        else if (a == QLatin1String("--root") && i + 1 < args.size() && !args.at(i + 1).isEmpty())
            raiz = args.at(++i);
        else if (a.compare(QLatin1String("INSTALL"), Qt::CaseInsensitive) == 0)
            instalar = true;
        else if (a.compare(QLatin1String("UNINSTALL"), Qt::CaseInsensitive) == 0)
            desinstalar = true;
        else if (a.compare(QLatin1String("SILENT"), Qt::CaseInsensitive) == 0)
            silencioso = true;
        else
            return uso();
    }
    if (instalar && desinstalar)
        return uso();
    if (instalar || desinstalar)
        return registrar(instalar, silencioso, raiz.isEmpty() ? QString() : raiz + QStringLiteral("/root"));
    if (umCiclo != !raiz.isEmpty())
        return uso(); // the test root and the single cycle go together

    // Before anything asks for the configuration folder.
    Identificador_do_Aplicativo = QStringLiteral("velmora_us_update_service");

    // SIGTERM (systemd's stop) and SIGINT never cut a cycle off: they are only noted, and the
    // service ends after the cycle that runs (the notifier is served only between cycles); a
    // single cycle always runs to its end.
    if (::pipe2(g_tuboDeSinais, O_CLOEXEC | O_NONBLOCK) != 0)
        return 1;
    struct sigaction acao = {};
    acao.sa_handler = aoReceberSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &acao, nullptr);
    ::sigaction(SIGINT, &acao, nullptr);

    if (umCiclo) {
        const LocaisDoServico locais = LocaisDoServico::deTeste(raiz);
        // The test root's folder is this run's configuration folder: the shared routines hold it
        // by a descriptor and reach its files as they reach the installation's own, never by a
        // path that a member's link could lead elsewhere.
        Pasta_de_Configuracoes_Obtida = locais.pastaDeConfiguracoes;
        TVelmora_US_Update_Svc servico(locais);
        servico.ServiceExecute();
        return 0;
    }

    TVelmora_US_Update_Svc servico(LocaisDoServico::doSistema());
    QSocketNotifier aviso(g_tuboDeSinais[0], QSocketNotifier::Read);
    QObject::connect(&aviso, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });

    QTimer relogio;
    relogio.setInterval(10800000); // three hours
    QObject::connect(&relogio, &QTimer::timeout, &app, [&servico] { servico.Executa_Rotinas_Padrao(); });
    relogio.start();
    QTimer::singleShot(0, &app, [&servico] { servico.ServiceExecute(); });
    const int r = app.exec();
    relogio.stop();
    return r;
}
