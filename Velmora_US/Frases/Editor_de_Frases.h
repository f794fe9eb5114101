#pragma once
// The phrase editor: one tab per section of the phrase file, one row per phrase with its default
// text beside it and a button that restores it, the 50 user phrases with their names, and a
// search over keys and texts. Saving writes the file through the phrase store and runs the
// bank's upkeep, so restored phrases get their defaults and new user phrases work at once.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class TPageControl;
class TPainelDeFrases;

class TFormEditorFrases : public QDialog
{
    Q_OBJECT

public:
    explicit TFormEditorFrases(QWidget *parent = nullptr);
    ~TFormEditorFrases() override;

    bool Usuario_Cancelou_alteracoes_no_banco_de_frases = false;
    bool Usuario_Ja_Gravou_alteracoes_no_banco_de_frases = false;

    QLabel *Label1;
    QLineEdit *edtPesquisarFrases;
    QScrollArea *ScrollBox1;
    QPushButton *btnCancelar;
    QPushButton *btnGravarAlteracoes;
    QGroupBox *gbObservacaoDopplerObstetrico;
    QLabel *Label3;
    QLabel *Label6;
    QLabel *lblExibeDicasAvancadas;
    // Built from the file when the window is first shown; its tabs wrap onto several rows.
    TPageControl *PageControl1 = nullptr;

    // What a save came to.
    enum class Gravacao { NaoConfirmada, Recusada, Gravada };

    void FormCreate();
    void FormShow();
    // The phrase bank's upkeep, for this program only.
    void Atualizar_Banco_de_Frases();
    void Le_Frases_do_Arquivo();
    void Marca_Frase_para_Restauracao_do_Valor_Original(QPushButton *Sender);
    Gravacao btnGravarAlteracoesClick();
    void btnCancelarClick();
    bool FormCloseQuery();
    void FormClose();
    void lblExibeDicasAvancadasClick();
    // Scrolls the visible tab by 60 pixels per wheel notch.
    void ScrollBox1MouseWheelDown();
    void ScrollBox1MouseWheelUp();

    // Shows only the rows whose key, name or text holds the typed words (accents and letter case
    // ignored); each tab's caption then carries its number of matches. An empty text shows all.
    void Pesquisa_Frases(const QString &texto);

    // The design sizes of the window and its limits.
    static constexpr int kLargura = 960;
    static constexpr int kAltura = 618;
    static constexpr int kMaximoDeAbas = 101;
    static constexpr int kMaximoDeLinhasPorAba = 1001;
    static constexpr int kMaximoDeFrasesDoUsuario = 50;
    // The size the window takes when shown on a screen of this size.
    static QSize tamanhoParaATela(const QSize &tela, const QSize &janela);

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void reject() override;

private:
    struct Secao {
        QString nome;
        TPainelDeFrases *painel = nullptr;
        QString legenda;
    };
    void posicionarControles();
    void rolarAbaAtual(int pixels);
    // The first check of the user rows that fails, or empty.
    QString confereFrasesDoUsuario() const;
    void gravarNoArquivo();

    bool m_abasConstruidas = false;
    // The section names read from the file when the tabs were built.
    QStringList m_secoes;
    QList<Secao> m_abas;
    // The edits and user texts by key, as the save finds them.
    QHash<QString, QLineEdit *> m_edits;
    QHash<QString, QPlainTextEdit *> m_textosDoUsuario;
    QList<QString> m_chavesDoUsuario;
};

extern TFormEditorFrases *FormEditorFrases;

// The command "Ver / Modificar as frases do Velmora": asks first, then opens the editor modally.
void Modificarbancodefrases1Click();
