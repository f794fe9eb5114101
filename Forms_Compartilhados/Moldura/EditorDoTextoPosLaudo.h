#pragma once
// One closing-text editor of a settings window: a group box with the formatting tool bar and the
// rich-text editor of "<CODE>.PLD". The frame makes one for the exam's closing text ("RichEdit1",
// "ToolBar1", "tbtNegrito"...); an exam with a second closing text gets another, whose control
// names carry a suffix ("RichEditTN", "ToolBarTN", "tbtNegritoTN"...).

#include "ArquivoIlegivel.h"
#include "GravacaoUnica.h"
#include "TextoArquivo.h"

#include <QGroupBox>

class QTextEdit;
class QToolBar;
class QToolButton;

class TEditorDoTextoPosLaudo : public QGroupBox
{
    Q_OBJECT

public:
    struct Descricao {
        QString codigoDoExame; // the file "<code>.PLD"
        QString titulo; // the group's caption
        QString sufixo; // "" for the exam's own closing text, else appended to every name
        QString dica; // the editor's hint
    };
    TEditorDoTextoPosLaudo(const Descricao &descricao, QWidget *parent = nullptr);

    const Descricao &descricao() const { return m_descricao; }

    // Loads the file into the editor (missing or unreadable: logged, editor empty; an unreadable
    // file that exists is kept until something is typed) and scrolls to the top.
    void carregar();
    // Writes the editor into the file as one file of a write of several (the settings window's
    // save): the file is prepared in gravacao, false with erro when it cannot be; concluirGravacao
    // says whether the whole write was done.
    bool prepararGravacao(TextoArquivo::GravacaoUnica &gravacao, QString *erro);
    void concluirGravacao(bool gravou);

    // The tool bar follows the text; the buttons act on the selection or on what is typed next.
    void AtualizaBotoes();
    void tbtNegritoClick();
    void tbtItalicoClick();
    void tbtSublinhadoClick();
    void alinhar(Qt::Alignment alinhamento);
    void tbtFonteClick();
    void ToolButton1Click();

    QTextEdit *RichEdit;
    QToolBar *ToolBar;
    QToolButton *tbtFonte, *tbtNegrito, *tbtItalico, *tbtSublinhado, *tbtAlinharEsq, *tbtAlinharCentro, *tbtAlinharDir, *tbtJustificar, *ToolButton;

signals:
    // The physician changed the text (typing, formatting, a picture).
    void alterado();

private:
    Descricao m_descricao;
    // The closing text when it exists but could not be read: kept unless the physician types one.
    TextoArquivo::ArquivoIlegivel m_ilegivel;
    bool m_preparado = false; // a file was prepared by prepararGravacao
};
