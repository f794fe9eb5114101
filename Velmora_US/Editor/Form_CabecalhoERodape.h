#pragma once
// The header and footer manager of the report editor ("Cabeçalho e rodapé"): the document's
// header and footer blocks, each for a range of pages (every page, odd pages, even pages, the
// first page, the last page, every page but the first and the last, every page but the last),
// listed on the left; the physician adds a block for a part and a range, edits the
// chosen block with its page-number fields, or removes it. It edits copies: the editor's page
// gets them only on OK (blocos()).

#include "ModeloDePagina.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextDocument;
class QTextEdit;

class TFormCabecalhoERodape : public QDialog
{
    Q_OBJECT

public:
    explicit TFormCabecalhoERodape(const ModeloDePagina &pagina, QWidget *parent = nullptr);

    QListWidget *lstBlocos;
    QComboBox *cbParte;
    QComboBox *cbFaixa;
    QPushButton *btnAdicionarBloco;
    QPushButton *btnRemoverBloco;
    QLabel *lblBloco;
    QTextEdit *edtBloco;
    QPushButton *btnNumeroDaPagina;
    QPushButton *btnTotalDePaginas;

    // Chooses the block of that part and range, when there is one.
    void selecionar(ParteDaPagina parte, FaixaDePaginas faixa);
    // Adds an empty block of that part and range (or chooses the one there is) and chooses it.
    void adicionar(ParteDaPagina parte, FaixaDePaginas faixa);
    // Removes the chosen block.
    void removerSelecionado();
    // Puts a page-number field (PAGE) or page-count field (NUMPAGES) at the caret of the chosen block.
    void inserirCampo(const QString &instrucao);

    // The page with the blocks as edited here. An empty block for every page is no block; an
    // empty block of another range stays: its pages show nothing there. A block left as it was
    // (untouched, or edited back to what it was) keeps the page's own text, so that a window
    // closed with OK and nothing changed gives the page it was given.
    ModeloDePagina blocos() const;

    static QString nomeDoBloco(ParteDaPagina parte, FaixaDePaginas faixa);

private:
    struct Bloco {
        ParteDaPagina parte;
        FaixaDePaginas faixa;
        QTextDocument *documento;
        // The page's own text of the block, and the document as written when the window opened:
        // a block whose document writes the same is the page's own, unchanged. Empty for a block
        // added here.
        QString original;
        QByteArray escritoAoAbrir;
    };
    QTextDocument *novoDocumento(const QString &rtf);
    int posicao(ParteDaPagina parte, FaixaDePaginas faixa) const;
    void listar(int escolhido);
    void mostrar(int linha);

    ModeloDePagina m_pagina;
    QList<Bloco> m_blocos; // in the order of ModeloDePagina::blocos()
    QTextDocument *m_semBloco;
};
