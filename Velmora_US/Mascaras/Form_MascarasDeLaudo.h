#pragma once
// Report masks: rich-text templates kept as RTF files in the folder "Mascaras" of the
// configuration folder, offered in five slots of the menu "Máscaras de laudo". "Usar Máscaras"
// inserts a mask into the report editor (with letterhead and signature when the editor is
// empty, and onto the clipboard as the report hand-off does); "Criar/Editar Máscaras" opens the
// mask editor on one slot, where administrators write, rename and delete masks.

#include <QDialog>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class TEditorDeLaudos;
class TWPRichText;

// ---- The masks folder and its slots --------------------------------------------------------------

constexpr int Quantidade_de_Mascaras = 5;

// The configuration folder + "Mascaras" (no trailing "/").
QString Pasta_de_Mascaras();
// The mask files the slots offer: the folder's "*.RTF" files (letter case ignored), the folder's
// own first and then those of its subfolders, in the order the file system lists them. A folder
// that cannot be read is left out, and logged.
QStringList Arquivos_de_Mascaras();
// The name a mask file shows in its slot: its path inside the masks folder without the ".RTF"
// extension, a subfolder separated by "\" ("Rotina\Abdome normal").
QString Nome_da_Mascara(const QString &arquivo);
// The file of a mask name (the inverse of Nome_da_Mascara; an existing file whose name differs
// only in letter case is found).
QString Arquivo_da_Mascara(const QString &nome);
// The mask name that a name typed in the editor is saved under: accents removed, trimmed, and
// \ / : * ? " < > | deleted.
QString Nome_de_Arquivo_da_Mascara(const QString &digitado);

// ---- The menus of the main window ------------------------------------------------------------------

// The two submenus whose items are the slots ("EditarMascara1us"..., "UsarMascara1us"...); the
// main window gives them once its menu exists (null: none).
void Define_Menus_de_Mascaras(QMenu *CriarEditarMascarasUs, QMenu *UsarMscaras1);
// Rescans the masks folder and relabels the ten items: "Máscara 1: " + name, or "Máscara 1: vazia".
// Each item carries its mask's file as its data. Creates a missing folder (and then changes
// nothing); "Criar/Editar Máscaras" is enabled for administrators only.
void Carrega_Mascaras_de_Laudo_do_Usuario();
// The insert items: the item's mask into the report editor.
void Insere_Mascara_de_Laudo(QAction *item);
// The edit items: the mask editor on the item's slot.
void Edita_Mascara_de_Laudo(QAction *item);

// ---- The mask editor ----------------------------------------------------------------------------------

// "Máscara N: " + the name of the mask the editor was opened on, and after FormShow that name.
extern QString Nome_da_Mascara_Selecionada;
// The mask editor holds changes not saved yet.
extern bool Mascara_Alterada;

class TFormMascarasDeLaudo : public QDialog
{
    Q_OBJECT

public:
    explicit TFormMascarasDeLaudo(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *lblNomeDaMascara;
    QLineEdit *edtNomeDaMascara;
    QPushButton *btnSalvarAlteracoes;
    QPushButton *btnExcluirMascara;
    TEditorDeLaudos *EditorDeLaudos;
    QToolBar *WPToolbar1;
    TWPRichText *WPRichText1;

    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void btnSalvarAlteracoesClick();
    void btnExcluirMascaraClick();
    void edtNomeDaMascaraChange();
    void WPRichText1Change();
    void WPRichText1AfterLoadText();
    void Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText();

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    // Saves the mask under the name field's name and removes the file of its former name. False
    // (after telling the physician) when it could not be written; the old file then stays.
    bool salvarERenomear();
    bool m_carregando = false;
};

extern TFormMascarasDeLaudo *FormMascarasDeLaudo;
