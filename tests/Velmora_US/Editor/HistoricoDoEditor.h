#pragma once
// Only an edit adds to the report editor's undo history, and showing the document changes nothing
// of it. For the editor's tests, the main-window tests and the editor's fuzz target (no GoogleTest
// here: the caller says how a failure is told).
//
//   const SoEdicoesNoHistorico guarda(*w, [](const QString &f) { ADD_FAILURE() << f.toStdString(); });
//   ... the test's edits, undos, commands ...
//   EXPECT_EQ(pinturaMudaODocumento(*w), QString());
//
// SoEdicoesNoHistorico, while it lives, tells through `falhar` each undo step added to the editor's
// document while no edit (EspacamentoDeLinhas::Edicao, TWPRichText::PassoUnico) is under way on it:
// the view, the layout or the page writing the document, a command that changes it outside an
// edit. A state being opened (with undo off) adds nothing and is never told.
// It tells too, once, the first table whose grid a change of the document (an edit, an undo, a redo,
// a document opened) left unsound (GradeDaTabela::defeitoNoDocumento: a place of the grid no cell
// or two cells cover, a span past the grid, more rows repeated at the top than rows).
// pinturaMudaODocumento draws every page of the view, scrolled to each in turn, at other zooms and
// with the window resized, and tells what that changed of the document (its revision, its undo and
// redo steps, its modified state), and whether the page's margins are not the ones the editor's
// page gives; empty when all is as it was. It leaves the view's zoom, scroll and size as it found
// them.

#include "Editor/WPRichText.h"
#include "EspacamentoDeLinhas.h"
#include "GradeDaTabela.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>

#include <functional>
#include <utility>

class SoEdicoesNoHistorico
{
public:
    SoEdicoesNoHistorico(TWPRichText &editor, std::function<void(const QString &)> falhar)
        : m_documento(editor.document())
        , m_falhar(std::move(falhar))
    {
        m_conexao = QObject::connect(m_documento, &QTextDocument::undoCommandAdded, m_documento, [this] {
            if (EspacamentoDeLinhas::Edicao::aberta(m_documento))
                return;
            ++m_foraDeEdicao;
            m_falhar(QStringLiteral("um passo entrou no histórico sem uma edição aberta (%1 comandos no histórico)")
                         .arg(m_documento->availableUndoSteps()));
        });
        m_grade = QObject::connect(m_documento, &QTextDocument::contentsChanged, m_documento, [this] {
            if (m_gradeDefeituosa)
                return;
            if (const QString defeito = GradeDaTabela::defeitoNoDocumento(m_documento); !defeito.isEmpty()) {
                m_gradeDefeituosa = true;
                m_falhar(QStringLiteral("uma mudança deixou a grade de uma tabela defeituosa: ") + defeito);
            }
        });
    }
    ~SoEdicoesNoHistorico()
    {
        QObject::disconnect(m_conexao);
        QObject::disconnect(m_grade);
    }
    SoEdicoesNoHistorico(const SoEdicoesNoHistorico &) = delete;
    SoEdicoesNoHistorico &operator=(const SoEdicoesNoHistorico &) = delete;

    // How many steps came in with no edit open.
    int foraDeEdicao() const { return m_foraDeEdicao; }

private:
    QTextDocument *m_documento;
    std::function<void(const QString &)> m_falhar;
    QMetaObject::Connection m_conexao;
    QMetaObject::Connection m_grade;
    int m_foraDeEdicao = 0;
    bool m_gradeDefeituosa = false;
};

inline QString pinturaMudaODocumento(TWPRichText &w)
{
    QTextDocument *doc = w.document();
    // What a view may never change, and the page's margins as the editor's page puts them.
    const auto retrato = [doc] {
        const QTextFrameFormat raiz = doc->rootFrame()->frameFormat();
        return QStringLiteral("revisão %1, %2 a desfazer, %3 a refazer, %4, margens %5 e %6")
            .arg(doc->revision())
            .arg(doc->availableUndoSteps())
            .arg(doc->availableRedoSteps())
            .arg(doc->isModified() ? QStringLiteral("modificado") : QStringLiteral("sem modificações"))
            .arg(raiz.leftMargin())
            .arg(raiz.rightMargin());
    };
    QTextDocument modelo;
    w.pagina().aplicarMargensAoDocumento(&modelo);
    const QTextFrameFormat esperada = modelo.rootFrame()->frameFormat();
    const QTextFrameFormat raiz = doc->rootFrame()->frameFormat();
    QString achado;
    if (raiz.leftMargin() != esperada.leftMargin() || raiz.rightMargin() != esperada.rightMargin())
        achado = QStringLiteral("as margens do documento (%1 e %2) não são as da página do editor (%3 e %4); ")
                     .arg(raiz.leftMargin())
                     .arg(raiz.rightMargin())
                     .arg(esperada.leftMargin())
                     .arg(esperada.rightMargin());

    const QString antes = retrato();
    QScrollBar *v = w.verticalScrollBar();
    const int rolagem = v->value(), rolagemAoLado = w.horizontalScrollBar()->value();
    const double zoom = w.zoom();
    const TWPRichText::ModoDeZoom modo = w.modoDeZoom();
    QImage imagem(w.viewport()->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    const auto pintarTudo = [&] {
        for (int i = 0; i < w.numeroDePaginas(); ++i) {
            v->setValue(v->value() + int(w.retanguloDaPagina(i).top()));
            w.viewport()->render(&imagem);
        }
    };
    pintarTudo();
    w.definirZoom(TWPRichText::kZoomMaximo);
    pintarTudo();
    w.definirModoDeZoom(TWPRichText::ModoDeZoom::PaginaInteira);
    pintarTudo();
    QWidget *janela = w.window();
    const QSize tamanho = janela->size();
    janela->resize(tamanho + QSize(160, 90));
    QApplication::processEvents();
    pintarTudo();
    janela->resize(tamanho);
    QApplication::processEvents();
    if (modo == TWPRichText::ModoDeZoom::Percentual)
        w.definirZoom(zoom);
    else
        w.definirModoDeZoom(modo);
    v->setValue(rolagem);
    w.horizontalScrollBar()->setValue(rolagemAoLado);
    w.viewport()->render(&imagem);
    if (const QString depois = retrato(); depois != antes)
        achado += QStringLiteral("pintar as páginas mudou o documento: %1 antes, %2 depois").arg(antes, depois);
    return achado;
}
