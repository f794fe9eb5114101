#pragma once
// The internet settings window: no proxy, the system's proxy, or a proxy or firewall typed by
// hand with optional credentials, stored enciphered with this machine's key; and a two-step
// connection test of the values on screen. Writes "ConfiguracoesInternet".

#include "JanelaDeConfiguracoesDoPrograma.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormConfigInternet : public TJanelaDeConfiguracoesDoPrograma
{
    Q_OBJECT

public:
    explicit TFormConfigInternet(QWidget *parent = nullptr);

    // The address of the small picture that the connection test fetches by default.
    static QString enderecoPadraoDoTeste();

    void btnResetarConfiguracoesClick();
    // The connection test: an existence check, then a download into a temporary file of the
    // user's temporary folder that is always deleted, both with the values on screen. The
    // settings, their file and what other threads use stay as they were. The result is shown
    // in an information box and returned (empty when there was no address to test).
    QString btnTestarAcessoAInternetClick();

    // Whether the test names the engines that served (Ctrl and Shift held down, or a debugger
    // attached); tests replace it.
    static void definirDetalhesDoTeste(std::function<bool()> detalhes); // empty: the real keys

    QRadioButton *rbDetectar_Proxy_Automaticamente, *rbNao_Usar_Servidor_Proxy, *rbUsar_Servidor_Proxy;
    QLabel *Label9;
    QComboBox *cbTipoDeProxy;
    QLineEdit *edtEnderecoDoServidorProxy, *edtPortaDoServidorProxy, *edtUsuarioDoServidorProxy, *edtSenhaDoServidorProxy;
    QCheckBox *chbAceitarRedirecionamentos;
    QLineEdit *edtEnderecoParaTesteDeAcesso;
    QPushButton *btnTestarAcessoAInternet, *btnResetarConfiguracoes, *btnGravarConfiguracoes;

protected:
    void preencher() override;
    bool gravarConfiguracoes(QString *erro) override;
    void aplicar() override;

private:
    void construir();
    void habilitarProxyManual();
    // Puts text into an edit without counting it as a change of the user.
    void mostrarSemAlterar(QLineEdit *edicao, const QString &texto);
    void escolherPrimeiroTipoSemAlterar();
};

extern TFormConfigInternet *FormConfigInternet;
void Exibe_Configuracoes_de_Internet();
