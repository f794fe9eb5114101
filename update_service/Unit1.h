#pragma once
// The update service module: its start, the update cycle, the validation of a waiting installer
// and its installation, and the service's own log. The service shares nothing with the
// application but files of the configuration folder (ArquivosDeAtualizacao).

#include "PacoteDebian.h"

#include <QString>

#include <atomic>

// Where the service finds and keeps its files.
struct LocaisDoServico {
    QString pastaDeConfiguracoes; // the shared configuration folder, with its trailing "/"
    QString raizDeInstalacao; // the install root given to dpkg; empty: the system's own
    QString programaInstalado; // the installed program, whose version note is compared
    QString ancoras; // the trust anchors of the maker's signatures (PEM)
    QString pastaPrivada; // root-only: the private copy of the installer and the cycle lock

    // The installed system: the configuration folder of the shared routines, /opt/Velmora US,
    // /etc/velmora/update-anchors.pem and /var/lib/velmora-update-service.
    static LocaisDoServico doSistema();
    // A test root DIR: DIR/Ostrak/, DIR/root (install root), DIR/anchors.pem, DIR/privado.
    static LocaisDoServico deTeste(const QString &raiz);
};

class TVelmora_US_Update_Svc
{
public:
    explicit TVelmora_US_Update_Svc(LocaisDoServico locais);

    // The service's start: its two opening log lines, then the first cycle.
    void ServiceExecute();
    // One update cycle; never throws (an error is logged as "Erro: " + text). A cycle that finds
    // another one running, in this process or in another, is skipped with a log line.
    void Executa_Rotinas_Padrao();

    void Le_Configuracoes_do_Aquivo_INI();
    void Instala_Atualizacao_Caso_Exista();
    // Validates the installer through a private copy; true only when every check passed. May
    // throw EVelmora, which the caller logs and treats as a refusal.
    bool Instalador_eh_Valido_e_Mais_Novo();
    // The publisher: the organisation of the certificate that signed the private copy.
    QString Extrai_CompanyName_do_Instalador() const;
    // Appends one line to the service's log; never fails its caller.
    void Alimenta_Log_do_Velmora_US_Update(const QString &evento_a_registrar);

    // The switch as read in the current cycle.
    QString AtivarAtualizacoesAutomaticas_do_Aplicativo;

    // How long an installation may take before it is stopped (30 minutes).
    static int limiteDaInstalacaoEmMs();

private:
    QString caminhoNaPasta(const QString &nome) const;
    QString prepararPastaPrivada() const;
    bool copiarParaAPastaPrivada(const QString &instalador, QString *motivoDaRecusa);
    void descartarCopiaPrivada();
    void removerCopiasAbandonadas(const QString &privada);
    void gravarSinal(const QString &nome);
    void gravarSinalERegistrarErro(const QString &nome);
    void apagar(const QString &nome, const QString &linhaDeSucesso, const QString &descricao);

    LocaisDoServico m_locais;
    QString m_copiaPrivada;
    PacoteDebian::Membros m_membros;
    QString m_organizacao;
    std::atomic<bool> m_emCiclo{false};
};
