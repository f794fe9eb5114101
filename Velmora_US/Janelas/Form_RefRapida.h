#pragma once
// The quick-reference sheet "REFRAP.RTF" of the configuration folder: tables of normal values,
// formulas and whatever else the physicians keep at hand. Everyone can read it; only an
// administrator can change and save it.

#include <QDialog>

class QLabel;
class QPushButton;
class QToolBar;
class TWPRichText;

// The sheet holds changes not saved yet; lives for the whole run.
extern bool Referencia_Rapida_Alterada;

class TFormRefRapida : public QDialog
{
    Q_OBJECT

public:
    explicit TFormRefRapida(QWidget *parent = nullptr);

    QLabel *Label1;
    QPushButton *btnSalvarAlteracoes;
    QToolBar *WPToolbar1;
    TWPRichText *WPRichText1;

    // "REFRAP.RTF" in the configuration folder.
    static QString arquivo();

    void FormCreate();
    void FormShow();
    void btnSalvarAlteracoesClick();
    void WPRichText1Change();
    void Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText();

protected:
    void showEvent(QShowEvent *evento) override;
    void done(int resultado) override;

private:
    // False when the window must stay open: the changes were to be saved and could not be.
    bool FormClose();
    // The save question (only for an administrator with changes) and the save; false only when the
    // sheet was to be saved and could not be written.
    bool perguntarESalvar();
    bool salvar();

    bool m_fechando = false;
    // The sheet found at opening that could not be read: moved aside before it is saved over.
    QString m_arquivoIlegivel;
};

extern TFormRefRapida *FormRefRapida;

// Opens the sheet modally (the menu command "&Referências rápidas"), with the hourglass while it opens.
void Exibe_Referencias_Rapidas();
