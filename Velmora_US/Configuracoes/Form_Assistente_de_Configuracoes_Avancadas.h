#pragma once
// The advanced settings wizard's window: seven pages over TAssistenteAvancado, which takes every
// decision; the pages show the answers, hand them back, and draw the diagnosis lines.

#include "AssistenteAvancado.h"
#include "Comum/BotaoConfirmado.h"
#include "JanelaDeAssistente.h"

#include <memory>

class QLabel;
class QLineEdit;

class TFormAssistenteDeConfiguracoesAvancadas : public TJanelaDeAssistente
{
    Q_OBJECT

public:
    explicit TFormAssistenteDeConfiguracoesAvancadas(QWidget *parent = nullptr);
    ~TFormAssistenteDeConfiguracoesAvancadas() override;

    // Fills the pages from the saved settings; on the diagnosis page when asked.
    void preparar(bool abrirNoDiagnostico);
    TAssistenteAvancado &modelo() { return *m_modelo; }

    void btAvancarClick() override;
    void btVoltarClick() override;
    // The test run of the saved settings; each step waits `Intervalos::ms(1000)`.
    void btnIniciarTesteDeConfiguracoesAvancadasClick();
    // A click on a result line: the help for its failure, if it has one.
    void ajudaDaLinha(TAssistenteAvancado::Linha linha);

    QRadioButton *rbAtualizarVelmoraSIM, *rbAtualizarVelmoraNAO;
    QRadioButton *rbBuscarAtualizacoesNaInternet, *rbBuscarAtualizacoesNaRedeLocal;
    QLineEdit *edtServidorAtualizacoes, *edtServidorConfiguracoes;
    QPushButton *btnDefinirServidorAtualizacoes, *btnDefinirServidorConfiguracoes;
    QRadioButton *rbAtualizarConfiguracoesNAO, *rbAtualizarConfiguracoesSIM;
    QRadioButton *rbRestricoesDeAcessoTodos, *rbRestricoesDeAcessoAdministradores;
    TRadioConfirmado *rbRestricoesDeAcessoUsernameVelmora;
    QLabel *lbResposta1, *lbResposta2, *lbResposta3, *lbResposta5;
    QPushButton *btnTestarConfiguracoesAvancadas, *btnIniciarTesteDeConfiguracoesAvancadas;
    QLabel *lblTesteAtualizacao01, *lblTesteAtualizacao02, *lblTesteAtualizacao03, *lblTesteConfiguracoes01, *lblTesteConfiguracoes02;

protected:
    bool podeFechar() override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    QWidget *novaPagina(const char *nome, const QString &pergunta, const QStringList &explicacao);
    void construir();
    void mostrarRespostas();
    void guardarRespostas();
    void mostrarPagina();
    void habilitarPastas();
    QLabel *linhaDoTeste(TAssistenteAvancado::Linha linha) const;

    std::unique_ptr<TAssistenteAvancado> m_modelo;
};

extern TFormAssistenteDeConfiguracoesAvancadas *FormAssistenteDeConfiguracoesAvancadas;
// "Assistente de Configurações avançadas" (first page) and "Testar configurações avançadas".
void Exibe_Assistente_Avancado(bool abrirNoDiagnostico);
