#pragma once
// The advanced settings window, for what an administrator sets once per installation: who may
// open the settings menus, automatic updates of the program and of the configuration set, and
// the shared folders that serve as update location and configuration source. Writes
// "ConfiguracoesAvancadas" of the settings file, the update switch file and the local switch of
// the configuration refresh.

#include "Comum/BotaoConfirmado.h"
#include "JanelaDeConfiguracoesDoPrograma.h"

class QLineEdit;
class QPushButton;

class TFormConfigAvancadas : public TJanelaDeConfiguracoesDoPrograma
{
    Q_OBJECT

public:
    explicit TFormConfigAvancadas(QWidget *parent = nullptr);

    void btResetarConfiguracoesAvancadasClick();
    void btnDefinirServidorAtualizacoesClick();
    void btnDefinirServidorConfiguracoesClick();

    QCheckBox *chbRestringirConfiguracoesAosAdminstradores;
    TCaixaConfirmada *chbRestringirConfiguracoesAoUsuarioVelmora;
    QCheckBox *chbAtivarAtualizacoesAutomaticas_de_Configuracoes, *chbAtivarAtualizacoesAutomaticas_do_Aplicativo;
    QLineEdit *edtServidorConfiguracoes, *edtServidorAtualizacoes;
    QPushButton *btnDefinirServidorConfiguracoes, *btnDefinirServidorAtualizacoes;
    QPushButton *btResetarConfiguracoesAvancadas, *btGravarConfiguracoesAvancadas;

protected:
    void preencher() override;
    bool gravarConfiguracoes(QString *erro) override;
    void aplicar() override;

private:
    void construir();
    bool confirmarRestricaoAoUsuarioVelmora();
};

extern TFormConfigAvancadas *FormConfigAvancadas;
void Exibe_Configuracoes_Avancadas();
