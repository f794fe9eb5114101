#pragma once
// The letterhead editor: the report editor with the tool bar of a layout model (new, open, save
// as, header and footer, formatting, lists, table, picture, font name, size and colour) and the
// model's own operations: the letterhead "VELMORA.PRE" of the configuration folder (or the example
// model that ships with the program), a header made with or without a dividing line, a footer
// with or without page numbers. The report-editor settings window and the basic settings wizard
// each show one.

#include "ModeloDePagina.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QFontComboBox;
class QToolBar;
class TEditorDeLaudos;
class TWPRichText;

class TEditorDeModelo : public QWidget
{
    Q_OBJECT

public:
    explicit TEditorDeModelo(QWidget *parent = nullptr);

    TEditorDeLaudos *editor;
    TWPRichText *WPRichText;
    QToolBar *ActionToolBarWPT;
    QWidget *pnlFontes; // the font name, size and colour boxes
    QAction *ActionNovo, *ActionAbrir, *WPASaveAs1;
    QFontComboBox *WPComboBoxNomeFonte;
    QComboBox *WPComboBoxTamFonte, *WPComboBoxCorFonte;

    // "VELMORA.PRE" in the configuration folder, and the example model beside the program.
    static QString caminhoDoModelo();
    static QString caminhoDoExemplo();

    // Replaces the content by an RTF or DOCX file. False, with the reason, when it could not be read.
    bool carregar(const QString &arquivo, QString *erro = nullptr);
    // The letterhead in use: "VELMORA.PRE", or the example model when there is none.
    bool carregarModeloOuExemplo(QString *erro = nullptr);
    // The whole content with its page, header and footer, as the letterhead file stores it.
    QByteArray rtf() const;

    // The index, among the letterhead's header and footer blocks (ModeloDePagina::blocos), of the
    // last header block, or of the last footer block; -1 when there is none.
    int IndexDoCabecalho() const;
    int IndexDoRodape() const;
    // Deletes the last header block (IndexDoCabecalho) and makes a header for every page: a
    // left-aligned placeholder "clique aqui para editar o cabeçalho padrão", then, with a dividing
    // line, a grey horizontal line and an empty paragraph; the header and footer window then
    // opens on it. Blocks of other ranges stay.
    void Insere_Cabecalho(bool ComLinhaDivisoria);
    // Deletes the last footer block (IndexDoRodape) and makes a footer for every page: a grey
    // horizontal line, the left-aligned placeholder "clique aqui para editar o rodapé padrão" and,
    // with numbering, a right-aligned "pág. " PAGE " de " NUMPAGES.
    void Insere_Rodape(bool ComNumeracao);
    // Removes every header and footer block, of every range.
    void excluirCabecalhoERodape();
    bool temCabecalho() const;
    bool temRodape() const;

    // ---- Tool bar ----------------------------------------------------------------------------------
    // Asks whether to save the current model first, then empties body, header and footer.
    void ActionNovoExecute();
    // Replaces the content by a model file the user picks, starting in `pastaInicial` when it exists.
    void ActionAbrirExecute();
    // Saves the whole content to a file the user picks (asked before replacing one).
    void WPASaveAs1Execute();
    void definirPastaInicial(const QString &pasta) { m_pastaInicial = pasta; }

signals:
    // The content changed (typing, header, footer, a model loaded).
    void alterado();

private:
    // Save as; true only when the model was written.
    bool salvarComo();
    void construirBarra();
    int ultimoBloco(ParteDaPagina parte) const;
    void criarParaTodasAsPaginas(ParteDaPagina parte, const QString &rtf);

    QString m_pastaInicial;
};
