#pragma once
// The decisions of the advanced settings wizard, without widgets: its pages and where each button
// leads, the answers the pages show and the working copies they store, the checks of the shared
// folders, the summary, the commit (administrators only, asked again at that moment, every file
// or none) and the diagnosis of the saved settings with the help for each failure.

#include <QString>

#include <functional>

class TAssistenteAvancado
{
public:
    enum Pagina {
        tpInicio,
        tpAtualizacaoViaRedeOuInternet,
        tpAtualizarConfiguracoes,
        tpRestricoesDeAcesso,
        tpResumo,
        tpConclusao,
        tpDiagnostico,
    };
    enum class Acesso { Todos, Administradores, UsuarioVelmora };

    // What the pages' controls show.
    struct Respostas {
        bool atualizar = true;
        bool buscarNaRede = false;
        QString servidorAtualizacoes;
        bool centralizar = false;
        QString servidorConfiguracoes;
        Acesso acesso = Acesso::Todos;
    };
    // The working copies of the six settings, stored by "Avançar".
    struct Copias {
        QString AtivarAtualizacoesAutomaticas_do_Aplicativo, ServidorAtualizacoes, AtualizacaoAutomaticas_de_Configuracoes, ServidorConfiguracoes,
            RestringirConfiguracoesAoUsuarioVelmora, RestringirConfiguracoesAosAdminstradores;
    };

    // "Testar configurações avançadas" opens on the diagnosis page.
    explicit TAssistenteAvancado(bool abrirNoDiagnostico = false);

    Pagina pagina() const { return m_pagina; }
    Respostas &respostas() { return m_respostas; }
    const Copias &copias() const { return m_copias; }

    struct Botoes {
        bool voltarHabilitado;
        QString avancar;
    };
    Botoes botoes() const;
    // The update-source radios are offered only while the update answer stored is "true".
    bool origemHabilitada() const;

    enum class Efeito { Ficou, Mudou, Fechar };
    // "Avançar". A refused folder stays on its page; `foco` then names the edit to focus.
    Efeito avancar(QString *foco = nullptr);
    Efeito voltar();
    // The user-name restriction, chosen while it was not: asks, and on any answer but "Sim" the
    // choice falls back to "Todos". True when confirmed.
    bool confirmarUsuarioVelmora();
    // The conclusion page's button: the diagnosis of what was just saved.
    void irParaODiagnostico() { m_pagina = tpDiagnostico; }
    // The window's close box: on pages 1 to 5 only after "Sim" to the question.
    bool podeFechar();

    // The summary page's four answers.
    struct Resumo {
        QString resposta1, resposta2, resposta3, resposta5;
    };
    Resumo resumo() const;

    // ---- Diagnosis of the saved settings ----------------------------------------------------------
    enum Linha { lblTesteAtualizacao01, lblTesteAtualizacao02, lblTesteAtualizacao03, lblTesteConfiguracoes01, lblTesteConfiguracoes02 };
    static constexpr int kLinhas = lblTesteConfiguracoes02 + 1;
    struct Resultado {
        enum Estado { Vazio, Testando, Bom, Falha };
        Estado estado = Vazio;
        QString texto;
    };
    // Runs every test, reporting each line as it changes; `pausa` runs after each "Testando..."
    // (the window lets its messages run and waits a second).
    static void testar(const std::function<void(Linha, const Resultado &)> &mostrar, const std::function<void()> &pausa);
    // The help for a failed line's text (empty when that text has none).
    static QString ajuda(Linha linha, const QString &texto);
    // Whether the update service is running on this machine (tests replace it). By default a
    // process of the service's program is looked for.
    static void definirSondaDoServico(std::function<bool()> sonda); // empty: the default

private:
    bool validarPasta(const QString &pasta, const QString &qual, QString *foco, const char *edicao);
    bool gravar();

    Pagina m_pagina;
    Respostas m_respostas;
    Copias m_copias;
};
