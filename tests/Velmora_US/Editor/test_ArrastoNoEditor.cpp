// Drag and drop in the report editor: what another program drops (plain text, HTML, RTF), the
// selection dragged elsewhere in the editor (moved, or copied with Ctrl), onto itself, or out into
// another program. Each drop that changes the document is one edit: one Ctrl+Z gives back the
// document before it exactly, one Ctrl+Y the one after, and nothing enters the history outside an
// edit. The figures the tests print are counts of drags.

#include "Editor/WPRichText.h"
#include "HistoricoDoEditor.h"
#include "LaudosComSecoes.h"
#include "PassosDoDesfazer.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

namespace {

// Ctrl+Z act by act down to the start, then Ctrl+Y back up: whether each act was one step both
// ways, each state the one before (after) it exactly (what went wrong is told).
bool umPassoCada(PassosDoDesfazer &passos)
{
    QStringList falhas;
    const QList<int> teclas = passos.desfazerERefazer(&falhas);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
    return falhas.isEmpty() && teclas == QList<int>(teclas.size(), 1);
}

int inicioDoTexto(const TWPRichText &w, const QString &texto)
{
    return w.document()->find(texto).selectionStart();
}

// The report the tests drag in: a section lying down with a table between two upright parts.
const QStringList kLaudo = {QStringLiteral("PJ"), QStringLiteral("S:PT"), QStringLiteral("TP")};

} // namespace

// Text another program drops (plain, HTML, RTF with a table) at a paragraph's start, in its middle,
// in a cell and in the section lying down: one edit each, its Ctrl+Z the document as it was.
TEST(ArrastoNoEditor, TextoDeOutroProgramaSoltoEhUmaEdicao)
{
    const auto texto = [] {
        auto *d = new QMimeData;
        d->setText(QStringLiteral("solto de fora"));
        return d;
    };
    const auto html = [] {
        auto *d = new QMimeData;
        d->setHtml(QStringLiteral("<p>solto <b>de fora</b></p><p>segundo solto</p>"));
        return d;
    };
    const auto rtf = [] {
        auto *d = new QMimeData;
        d->setData(QStringLiteral("text/rtf"), laudoComSecoes({QStringLiteral("PT")}).toLatin1());
        return d;
    };
    const struct {
        const char *nome;
        std::function<QMimeData *()> dados;
        QString posto;
    } fontes[] = {
        {"texto", texto, QStringLiteral("solto de fora")},
        {"HTML", html, QStringLiteral("segundo solto")},
        {"RTF com uma tabela", rtf, QStringLiteral("Celula 3 medida")},
    };
    const struct {
        const char *nome;
        QString texto;
        int adiante;
    } lugares[] = {
        {"início de um parágrafo", QStringLiteral("Paragrafo 1"), 0},
        {"meio de um parágrafo justificado", QStringLiteral("Paragrafo 2"), 40},
        {"numa célula", QStringLiteral("Celula 5"), 3},
        {"na seção deitada", QStringLiteral("Paragrafo 3"), 9},
    };
    int soltos = 0, foraDeEdicao = 0, semUmPasso = 0;
    for (const auto &f : fontes) {
        for (const auto &l : lugares) {
            SCOPED_TRACE(std::string(f.nome) + " " + l.nome);
            const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(kLaudo));
            const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
            const std::unique_ptr<QMimeData> dados(f.dados());
            PassosDoDesfazer passos(w.get());
            const QPoint ponto = pontoDaPosicao(*w, inicioDoTexto(*w, l.texto) + l.adiante);
            EXPECT_NE(soltarEm(*w, ponto, dados.get(), Qt::CopyAction | Qt::MoveAction, Qt::CopyAction), Qt::IgnoreAction);
            passos.depoisDe(QString::fromUtf8(f.nome));
            ++soltos;
            EXPECT_TRUE(w->textoVisivel().contains(f.posto)) << w->textoVisivel().toStdString();
            EXPECT_EQ(linhasDeOutroTexto(w->document()), QString());
            semUmPasso += !umPassoCada(passos);
            foraDeEdicao += guarda.foraDeEdicao();
        }
    }
    std::cout << soltos << " soltos de fora: " << foraDeEdicao << " passos fora de uma edição, " << semUmPasso << " sem um Ctrl+Z cada\n";
}

// The selection dragged to another place of the report, moved or copied with Ctrl, is what Ctrl+X
// (Ctrl+C), a click at the drop and Ctrl+V make, as one act: the same document, one Ctrl+Z back to
// the report before the drag exactly, one Ctrl+Y to the one after. Over the reports with sections,
// tables and cells, from selections the keys make (a word, a line down, some letters) in every
// kind of paragraph to drops anywhere (seeds fixed).
TEST(ArrastoNoEditor, SelecaoArrastadaEhRecortarEColarNumSoAto)
{
    int arrastos = 0, sobreASelecao = 0, foraDeEdicao = 0, diferentes = 0, semUmPasso = 0, semArrasto = 0;
    uint32_t semente = 0;
    for (const QStringList &partes : kLaudosDasSelecoes) {
        const QString rtf = laudoComSecoes(partes);
        for (int vez = 0; vez < 6; ++vez, ++semente) {
            Sorteio s(semente);
            const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
            const int tamanho = w->tamanhoDoDocumento();
            // A selection the keys make from a letter of some paragraph, of the text document's own.
            QTextCursor c(w->document());
            c.setPosition(s.ate(tamanho));
            w->setTextCursor(c);
            const int forma = s.ate(3);
            if (forma == 0)
                QTest::keyClick(w.get(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
            else if (forma == 1)
                QTest::keyClick(w.get(), Qt::Key_Down, Qt::ShiftModifier);
            for (int i = forma == 2 ? 3 : 0; i > 0; --i)
                QTest::keyClick(w.get(), Qt::Key_Right, Qt::ShiftModifier);
            const int ancora = w->textCursor().anchor(), posicao = w->textCursor().position();
            // What it covers (in a table, the cells of its rows and columns).
            const int inicio = w->textCursor().selectionStart(), fim = w->textCursor().selectionEnd();
            int letra = inicio;
            while (letra < fim && !w->document()->characterAt(letra).isLetterOrNumber())
                ++letra;
            if (w->selecaoPropria().first >= 0 || letra == fim)
                continue;
            const bool copiar = vez % 2 == 1;
            int para = s.ate(tamanho);
            if (para >= inicio && para <= fim)
                para = para * 2 > tamanho ? 0 : tamanho;
            SCOPED_TRACE(partes.join(u' ').toStdString() + (copiar ? ", copiado de " : ", movido de ") + std::to_string(ancora) + "-"
                         + std::to_string(posicao) + " para " + std::to_string(para));

            const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
            PassosDoDesfazer passos(w.get());
            int alvo = -1;
            Qt::DropAction acao = Qt::IgnoreAction;
            const int iniciados = arrastarDe(*w, letra, [&](const QMimeData *dados, Qt::DropActions acoes) {
                const QPoint ponto = pontoDaPosicao(*w, para);
                alvo = w->cursorNaPosicao(ponto).position();
                acao = soltarEm(*w, ponto, dados, acoes, copiar ? Qt::CopyAction : Qt::MoveAction);
                return acao;
            });
            if (iniciados != 1) {
                ++semArrasto;
                ADD_FAILURE() << "a pressão na seleção e o movimento não arrastaram a seleção";
                continue;
            }
            ++arrastos;
            if (acao == Qt::IgnoreAction) {
                // The point of the drop fell on the selection (a cell of its rows and columns).
                ++sobreASelecao;
                EXPECT_TRUE(alvo >= inicio && alvo <= fim) << "a soltura em " << alvo << " foi recusada";
                EXPECT_FALSE(w->document()->isUndoAvailable());
                continue;
            }
            passos.depoisDe(copiar ? QStringLiteral("arrasto com Ctrl") : QStringLiteral("arrasto"));
            EXPECT_EQ(linhasDeOutroTexto(w->document()), QString());

            // The same by the editor's commands.
            const std::unique_ptr<TWPRichText> modelo = abrirLaudo(rtf);
            QTextCursor lugar(modelo->document());
            lugar.setPosition(alvo);
            QTextCursor m(modelo->document());
            m.setPosition(ancora);
            m.setPosition(posicao, QTextCursor::KeepAnchor);
            modelo->setTextCursor(m);
            QTest::keyClick(modelo.get(), copiar ? Qt::Key_C : Qt::Key_X, Qt::ControlModifier);
            QTextCursor caret(modelo->document());
            caret.setPosition(lugar.position());
            modelo->setTextCursor(caret);
            QTest::keyClick(modelo.get(), Qt::Key_V, Qt::ControlModifier);
            if (w->rtfCompleto() != modelo->rtfCompleto()) {
                ++diferentes;
                ADD_FAILURE() << "o arrasto não deu o documento de recortar e colar: «" << w->textoVisivel().toStdString() << "», esperado «"
                              << modelo->textoVisivel().toStdString() << "»";
            }

            semUmPasso += !umPassoCada(passos);
            foraDeEdicao += guarda.foraDeEdicao();
        }
    }
    std::cout << arrastos << " arrastos (" << sobreASelecao << " soltos sobre a seleção): " << foraDeEdicao << " passos fora de uma edição, "
              << diferentes << " diferentes de recortar e colar, " << semUmPasso << " sem um Ctrl+Z cada, " << semArrasto << " sem arrasto\n";
    EXPECT_GT(arrastos, 80);
}

// A drag that ends where it began changes nothing: dropped onto the selection itself (its start,
// its middle, its end; moved or copied) nothing is added to the history, and the selection stays.
// Dragged out into another program, moved it leaves the document in one act, copied it stays; so
// does a selection an input method made while it composed (a press in it ends the composition), and
// one dragged again after a drag given up with the button still down. The
// editor's own selection (across a section's edge, or rows of a table with the text beside them) is
// never dragged: the press puts the caret and the move selects.
TEST(ArrastoNoEditor, SobreSiMesmaEParaForaDoEditor)
{
    const QString rtf = laudoComSecoes(kLaudo);
    for (const bool copiar : {false, true}) {
        for (const int lugar : {0, 4, 9}) {
            SCOPED_TRACE(std::string(copiar ? "copiado" : "movido") + " para " + std::to_string(lugar) + " da seleção");
            const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
            const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
            const QTextCursor palavra = w->document()->find(QStringLiteral("Paragrafo"));
            w->setTextCursor(palavra);
            const QByteArray antes = w->rtfCompleto();
            const int revisao = w->document()->revision();
            Qt::DropAction acao = Qt::CopyAction;
            EXPECT_EQ(arrastarDe(*w, palavra.selectionStart() + 1,
                                 [&](const QMimeData *dados, Qt::DropActions acoes) {
                                     acao = soltarEm(*w, pontoDaPosicao(*w, palavra.selectionStart() + lugar), dados, acoes,
                                                     copiar ? Qt::CopyAction : Qt::MoveAction);
                                     return acao;
                                 }),
                      1);
            EXPECT_EQ(acao, Qt::IgnoreAction);
            EXPECT_EQ(w->rtfCompleto(), antes);
            EXPECT_EQ(w->document()->revision(), revisao);
            EXPECT_FALSE(w->document()->isUndoAvailable());
            EXPECT_EQ(w->textCursor().selectedText(), QStringLiteral("Paragrafo"));
        }
    }
    const struct {
        const char *nome;
        Qt::DropAction acao;
        bool peloMetodoDeEntrada; // the selection an input method made while it composed
        bool desistido; // a first drag given up (Escape), the button still down, and a move
    } paraFora[] = {
        {"movido para fora", Qt::MoveAction, false, false},
        {"copiado para fora", Qt::CopyAction, false, false},
        {"selecionado pelo método de entrada e movido para fora", Qt::MoveAction, true, false},
        {"desistido e arrastado de novo para fora", Qt::MoveAction, false, true},
    };
    for (const auto &[nome, acao, peloMetodoDeEntrada, desistido] : paraFora) {
        SCOPED_TRACE(nome);
        const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
        const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
        const QTextCursor palavra = w->document()->find(QStringLiteral("Paragrafo 2 justificado "));
        PassosDoDesfazer passos(w.get());
        if (peloMetodoDeEntrada) {
            // The press ends the composition, and the selection stays.
            QTextCursor caret = palavra;
            caret.clearSelection();
            w->setTextCursor(caret);
            const int inicio = palavra.selectionStart() - palavra.block().position();
            QInputMethodEvent e(
                QStringLiteral("´"),
                {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, inicio, palavra.selectionEnd() - palavra.selectionStart())});
            QApplication::sendEvent(w.get(), &e);
            ASSERT_EQ(w->textCursor().selectedText(), palavra.selectedText());
        } else {
            w->setTextCursor(palavra);
        }
        QString levado;
        int arrastos = 0;
        EXPECT_EQ(arrastarDe(
                      *w, palavra.selectionStart() + 1,
                      [&](const QMimeData *dados, Qt::DropActions acoes) {
                          levado = dados->text();
                          return (desistido && ++arrastos == 1) || !(acoes & acao) ? Qt::IgnoreAction : acao;
                      },
                      desistido ? 2 : 1),
                  desistido ? 2 : 1);
        EXPECT_EQ(levado, QStringLiteral("Paragrafo 2 justificado "));
        if (acao == Qt::CopyAction) {
            EXPECT_FALSE(w->document()->isUndoAvailable());
            continue;
        }
        EXPECT_FALSE(w->textoVisivel().contains(levado));
        EXPECT_TRUE(w->textoVisivel().contains(QStringLiteral("\ncom os achados")));
        passos.depoisDe(QStringLiteral("arrasto para fora"));
        EXPECT_TRUE(umPassoCada(passos));
    }
    {
        SCOPED_TRACE("seleção do editor através da borda da seção");
        const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
        const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
        QTextCursor c(w->document());
        c.setPosition(inicioDoTexto(*w, QStringLiteral("Paragrafo 2")) + 3);
        w->setTextCursor(c);
        for (int i = 0; i < 12 && w->selecaoPropria().first < 0; ++i)
            QTest::keyClick(w.get(), Qt::Key_Down, Qt::ShiftModifier);
        ASSERT_GE(w->selecaoPropria().first, 0);
        const QByteArray antes = w->rtfCompleto();
        const int de = (w->selecaoPropria().first + w->selecaoPropria().second) / 2;
        EXPECT_EQ(arrastarDe(*w, de, [](const QMimeData *, Qt::DropActions) { return Qt::MoveAction; }), 0);
        EXPECT_EQ(w->rtfCompleto(), antes);
        EXPECT_FALSE(w->document()->isUndoAvailable());
    }
}
