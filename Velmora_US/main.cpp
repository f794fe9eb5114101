// Velmora US: ultrasound examination reports.

#include "Atualizacoes/THread_AtualizaVelmora.h"
#include "Comum/ExtensoesDoPrincipal.h"
#include "Configuracoes/AtualizacaoCentral.h"
#include "Configuracoes/Form_Assistente_de_Configuracoes_US.h"
#include "Configuracoes/THread_ValidaServidores.h"
#include "JanelaAguarde.h"
#include "JanelasNoTopo.h"
#include "Ostrak_Mouse.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "Principal/DialogosDoVelmora.h"
#include "Principal/InstanciaUnica.h"
#include "Principal/LimiteDeArquivos.h"
#include "Principal/LinhaDeComando.h"
#include "Principal/RoteiroDeAutomacao.h"
#include "Principal/SDIMAIN.h"
#include "TemporariosAnotados.h"
#include "TemposDasDicas.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The shared folders find the configuration folder as the program finds it.
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    // The command line exactly as given: Qt would take "-plugin" and the argument after it (and
    // other switches of its own) out of its arguments, and no study value may steer Qt. Qt gets
    // the program's name only.
    const QStringList argumentos = Argumentos_do_Processo(argc, argv);
    // Before any file is opened: with fewer files at once than it needs, the program says so and
    // stops, instead of failing at some later step.
    const rlim_t limiteDeArquivos = LimiteDeArquivos::garantir();
    if (limiteDeArquivos < LimiteDeArquivos::kNecessarios) {
        // Said first where it is always seen: with fewer files still the window system itself
        // cannot come up, and the program stops here.
        std::fprintf(stderr, "%s\n", LimiteDeArquivos::aviso(limiteDeArquivos).simplified().toLocal8Bit().constData());
        if (limiteDeArquivos < LimiteDeArquivos::kParaACaixa)
            return 1;
    }
    int argcDoQt = 1;
    QApplication app(argcDoQt, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora US"));
    // No display name: Qt would add " — Velmora US" to every window title, which already names
    // the program ("Velmora - ...") and would then be cut short.
    QApplication::setApplicationVersion(Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d")));
    QApplication::setQuitOnLastWindowClosed(true);
    // Qt's own windows (file and folder pickers, colour and font dialogs, print dialogs) speak
    // Portuguese like the rest of the program; without the translation they stay in English.
    QTranslator traducaoDoQt;
    if (traducaoDoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoDoQt);
    TDialogosDoVelmora::instalar();
    // Every box and modal window opens in front of the windows of ours that stay on top (the
    // splash screen, the plug-in waiting window), never hidden beneath them.
    JanelasNoTopo::instalar();
    TemposDasDicas::preparar();
    JanelaAguarde::instalar();
    Mouse::instalarCursorDeEspera();
    Dialogos::definirTituloDoAplicativo(QStringLiteral("Velmora US"));

    // A run without a person (tests of the whole program): only with VELMORA_ROTEIRO set. Made
    // before the first box a start may show, so that the script answers every one.
    const std::unique_ptr<TRoteiroDeAutomacao> roteiro = TRoteiroDeAutomacao::doAmbiente();

    if (limiteDeArquivos < LimiteDeArquivos::kNecessarios) {
        const QString aviso = LimiteDeArquivos::aviso(limiteDeArquivos);
        Alimenta_Log(QStringLiteral("Erro: ") + aviso);
        Dialogos::Erro(aviso);
        return 1;
    }

    InstanciaUnica guarda;
    if (!guarda.adquirida()) {
        Dialogos::Informacao(QStringLiteral("O Velmora US já está sendo executado. Por favor feche-o e tente de novo."));
        return 0;
    }
    if (!guarda.semTrava().isEmpty()) {
        Alimenta_Log(QStringLiteral("Erro: ") + guarda.semTrava().chopped(1));
        Dialogos::Aviso(guarda.semTrava());
    }

    // A report written into a folder outside the configuration folder notes its temporary file in
    // the account's own folder while it stands: one a kill left there goes at the next start or
    // close.
    TextoArquivo::anotarTemporarios(true);
    // The five-hour update check; registered here only, so that no test starts it.
    Thread_Atualiza_Velmora::registrar();
    // The basic settings wizard when the settings file is missing; here only, for the same reason.
    ExtensoesDoPrincipal::abrirAssistenteBasico = [] { Exibe_Assistente_Basico(TAssistenteBasico::Abertura::PrimeiraExecucao); };
    // The central configuration refresh at start-up and the configuration-source check of each tick.
    Registra_Atualizacao_de_Configuracoes();
    THread_Valida_Servidores::registrar();

    try {
        auto *principal = new TFormPrincipal(argumentos);
        principal->setAttribute(Qt::WA_DeleteOnClose);
        principal->FormCreate();
    } catch (const EProcessoEncerrado &e) {
        return e.codigo();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        Dialogos::Erro(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        return 1;
    }
    if (roteiro)
        roteiro->iniciar();
    const int codigo = app.exec();
    return roteiro ? roteiro->codigoDeSaida(codigo) : codigo;
}
