#pragma once
// The window of one fetal growth chart: the reference lines of CurvasDeCrescimento, the patient's
// point (black, not in the legend), fixed horizontal axis, vertical axis from 0, the source of the
// curves, "Copiar" (the chart as a picture on the clipboard) and "Imprimir" (print dialog, then the
// chart on one page). The five chart units (FormGraficoDeCurvaDe*) are this window for one measure.
// Also the insertion of a chart picture at the end of the report in the editor, on a page of its own.

#include "CurvasDeCrescimento.h"

#include <QDialog>

#include <functional>

class QChart;
class QChartView;
class QLabel;
class QPrinter;
class QPushButton;
class QTextEdit;

class TJanelaDeCurvaDeCrescimento : public QDialog
{
    Q_OBJECT

public:
    TJanelaDeCurvaDeCrescimento(CurvaDeCrescimento curva, QWidget *parent = nullptr);

    CurvaDeCrescimento curva() const { return m_curva; }
    QChart *grafico() const { return m_grafico; }
    QChartView *Chart1;
    QLabel *Label1;
    QPushButton *btnCopiarGrafico;
    QPushButton *btnImprimirGrafico;

    // Appends to the chart's title (" COM BASE NA D.U.M.", ": CONCEPTO 2").
    void acrescentarAoTitulo(const QString &texto);
    QString titulo() const;
    // The patient's point: the exam's age in weeks and the measure in the vertical axis' unit.
    void adicionarPontoDoPaciente(double semanas, double valor);
    // Fills the reference lines (again from empty) and fits the vertical axis to what is drawn.
    void Povoa_grafico_com_dados();
    // The chart as a picture, at the size it has in the window.
    QImage imagem() const;

    // "Copiar": up to three attempts to put the picture on the clipboard, waiting 100 ms and then
    // 200 ms between them; EVelmora with the chart's message when all three failed.
    void btnCopiarGraficoClick();
    // "Imprimir": the print dialog; when confirmed, the chart on one page of the printer.
    void btnImprimirGraficoClick();

    // The print dialog: shows it for the printer and returns whether the user confirmed. Tests
    // replace it (and may point the printer at a PDF file).
    static std::function<bool(QPrinter &impressora, QWidget *pai)> dialogoDeImpressao;
    // Puts a picture on the clipboard and says whether the clipboard holds it. Tests replace it.
    static std::function<bool(const QImage &figura)> copiarParaAreaDeTransferencia;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void ajustarEixoVertical();

    CurvaDeCrescimento m_curva;
    QChart *m_grafico;
};

// Puts a page break and the picture at the end of the editor's document, no wider than
// larguraMaxima pixels, as one undo step, and brings the caret back to the start; the clipboard is
// not used. The picture is kept in the document as PNG, so the report's RTF, DOCX and PDF carry it.
void Insere_Figura_em_Nova_Pagina(QTextEdit *editor, const QImage &figura, double larguraMaxima);
