#pragma once
// The frame of the program's own settings windows (general, report editor, internet, advanced):
// heading, scroll box, button bar, the changed flag and the save-and-close protocol.
//
// The window's controls are its working copy: nothing reaches the settings globals, the files or
// the running program before the physician confirms "Gravar as alterações efetuadas?". Then the
// window writes its files (each through a temporary file and an atomic rename), and only when
// every write succeeded does it ask the main window to apply them and close. A refused entry or a
// failed write keeps the window open with the edits. "Não" closes without writing anything.

#include <QDialog>
#include <QHash>
#include <QList>

#include <initializer_list>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLayout;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

// Radio buttons that stand for the values of one setting.
struct TOpcoesDeConfiguracao {
    struct Opcao {
        const char *nome; // objectName
        const char *rotulo; // caption, UTF-8
        const char *valor; // the value it writes, UTF-8
    };
    QList<std::pair<QRadioButton *, QString>> opcoes;
    int padrao = 0; // the radio selected at design
    bool outroValorNoSegundo = false; // a value matching no radio selects the second (else the design one)
    QHash<QString, QString> sinonimos; // stored values shown as another radio's ("13" as 14)

    void mostrar(const QString &valor) const;
    QString valor() const;

    // The radio buttons of `itens`, added to `disposicao`, the `padrao`-th selected.
    static std::unique_ptr<TOpcoesDeConfiguracao> criar(QWidget *dono, QLayout *disposicao, std::initializer_list<Opcao> itens, int padrao,
                                                        bool outroValorNoSegundo = false);
};

class TJanelaDeConfiguracoesDoPrograma : public QDialog
{
    Q_OBJECT

public:
    // True once the user changed anything since the window was filled or saved.
    bool Configuracoes_foram_alteradas = false;

    // The save of the "Gravar" button: asks, writes, applies and closes. False when the window
    // stays open (an entry was refused or a file could not be written).
    bool Gravar();
    // Runs the save when something changed; false keeps the window open.
    bool FormCloseQuery();

    QScrollArea *ScrollBox1 = nullptr;

protected:
    TJanelaDeConfiguracoesDoPrograma(const QString &classe, const QString &titulo, const QString &cabecalho, const QSize &area, QWidget *parent);

    // The widget inside the scroll box that holds the window's groups.
    QWidget *conteudo() const { return m_conteudo; }
    // A button at the bottom, in the order added; the first ones go left, after addStretch right.
    QPushButton *adicionarBotao(const QString &nome, const QString &texto, const QString &dica);
    void separarBotoes();

    // Every change of the control sets the changed flag (not while the window fills it).
    void acompanhar(QWidget *controle);
    // Radio buttons for one setting, added to `disposicao` (the first `padrao`-th selected). The
    // window keeps them.
    TOpcoesDeConfiguracao *opcoes(QWidget *dono, QLayout *disposicao, std::initializer_list<TOpcoesDeConfiguracao::Opcao> itens, int padrao,
                                  bool outroValorNoSegundo = false);
    void marcarAlterado();
    bool carregando() const { return m_carregando; }

    // Fills the controls from the settings (the first showing). The changed flag is cleared after.
    virtual void preencher() = 0;
    // Checks the entries and writes the files. False keeps the window open: with an error text,
    // which the frame logs and shows, when a write failed; without one when the window already
    // said why it refused.
    virtual bool gravarConfiguracoes(QString *erro) = 0;
    // After every write succeeded: the main window re-reads and applies the settings.
    virtual void aplicar() = 0;

    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    void fechar();

    QWidget *m_conteudo = nullptr;
    std::vector<std::unique_ptr<TOpcoesDeConfiguracao>> m_opcoes;
    QHBoxLayout *m_botoes = nullptr;
    bool m_mostrada = false;
    bool m_carregando = false;
    bool m_fechando = false;
    bool m_consultandoFechamento = false;
    bool m_podeFechar = false;
};
