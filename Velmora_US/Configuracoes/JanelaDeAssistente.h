#pragma once
// The frame of the two settings wizards' windows: caption "Velmora", a page control whose tabs
// never show, the buttons "<=  Voltar" and "Avançar  =>" under it, and a close box that asks the
// wizard's model first.

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

class TJanelaDeAssistente : public QDialog
{
    Q_OBJECT

public:
    QStackedWidget *PageControl1;
    QPushButton *btVoltar, *btAvancar;

    virtual void btAvancarClick() = 0;
    virtual void btVoltarClick() = 0;

protected:
    // `alturaDasPaginas` 0: the pages take what the window leaves them.
    TJanelaDeAssistente(const QString &classe, const QSize &area, int alturaDasPaginas, QWidget *parent);

    // Whether the close box may close the window now (the model may ask).
    virtual bool podeFechar() = 0;
    // The result of the closed window.
    virtual int resultado() const { return QDialog::Accepted; }
    // Closes without asking (the model decided so).
    void fecharSemPerguntar();

    // A wrapped label in a style of the pages (heading, question, explanation).
    static QLabel *rotulo(QWidget *pai, const QString &texto, const QString &estilo = QString());
    static const QString kEstiloDoCabecalho, kEstiloDaPergunta, kEstiloDaExplicacao;

    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    bool m_fechando = false;
};
