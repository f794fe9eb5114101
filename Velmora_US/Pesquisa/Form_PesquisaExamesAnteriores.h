#pragma once
// The previous-exam search: saved reports of the report folder found again by patient name or
// identifier and by exam date, as the names of saved reports carry them, listed in a grid with a
// read-only preview, and one of them imported into the main window's report editor. The search
// follows the typing from the fourth character on and runs beside the window, so a folder of
// many thousand reports never stops it.

#include "PesquisaDeLaudos.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TModeloDeLaudosEncontrados;
class TWPRichText;

class TFormPesquisaExamesAnteriores : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPesquisaExamesAnteriores(QWidget *parent = nullptr);
    ~TFormPesquisaExamesAnteriores() override;

    QLabel *lblPesqExamesAnteriores;
    QLineEdit *edtMascaraDePesquisaDeLaudosAnteriores;
    QLineEdit *edtMascaraDePesquisaDeLaudosAnterioresData;
    QLabel *lblExamesDeHoje;
    QLabel *lblExamesDeOntem;
    QLabel *lblExamesDesteMes;
    QLabel *lblExamesDoMesPassado;
    QLabel *lblExamesDesteAno;
    QLabel *lblExamesDoAnoPassado;
    QPushButton *btnPesquisaExamesAnteriores;
    QPushButton *btnLimpar;
    QTableView *StringGrid1;
    QLabel *lblNumberFound;
    QLabel *lblPesquisando;
    QLabel *Label2;
    QPushButton *btnAbrirNoEditorDeLaudos;
    TWPRichText *WPRichText1;

    // The clock of the date shortcuts (tests fix it).
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };

    void FormCreate();
    void FormShow();
    void FormResize();
    void edtMascaraDePesquisaDeLaudosAnterioresChange();
    void lblExamesDeHojeClick();
    void lblExamesDeOntemClick();
    void lblExamesDesteMesClick();
    void lblExamesDoMesPassadoClick();
    void lblExamesDesteAnoClick();
    void lblExamesDoAnoPassadoClick();
    void btnPesquisaExamesAnterioresClick();
    void btnLimparClick();
    void StringGrid1Click();
    void ExibirExameAnteriorNoEditorDeLaudos();
    void lblPesqExamesAnterioresClick();

    // The grid as the physician sees it: the files found and the empty row after them.
    int quantidadeDeLinhas() const;
    // The path of a grid row (folder + name); empty for the empty row.
    QString caminhoDaLinha(int linha) const;
    // The search under way (tests wait for it).
    TPesquisaDeLaudos &pesquisa() { return m_pesquisa; }

protected:
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void limparResultados();
    void mostrarQuantidade();
    void receber(const QList<LaudoEncontrado> &laudos);

    TModeloDeLaudosEncontrados *m_modelo;
    TPesquisaDeLaudos m_pesquisa;
};

extern TFormPesquisaExamesAnteriores *FormPesquisaExamesAnteriores;

// The command "Pesquisar exames anteriores": opens the search modally.
void PesquisarExamesAnterioresExecute();
