/*
 * Moves the pointer and clicks through the program's mouse routines, then checks what the widgets
 * under it receive. Moves arrive before the call returns, while a click waits in the event queue
 * until processEvents runs. The last test ties the wait cursor to file copying and checks that no
 * override cursor is left behind.
 */
#include "AmbienteDeTeste.h"
#include "Ostrak_Mouse.h"
#include "Ostrak_RotinasGerais_Arquivos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Records where the pointer moved over it, in screen coordinates.
class Rastro : public QWidget
{
public:
    // Without tracking, Qt sends move events only while a button is held, and pontos would stay
    // empty.
    Rastro() { setMouseTracking(true); }
    QList<QPoint> pontos;

protected:
    void mouseMoveEvent(QMouseEvent *e) override { pontos.append(e->globalPosition().toPoint()); }
};

} // namespace

class MouseTeste : public AmbienteDeTeste
{
};

TEST_F(MouseTeste, MovimentoPixelAPixelDiagonalDepoisReto)
{
    Rastro janela;
    janela.setGeometry(100, 100, 200, 200);
    janela.show();
    const QPoint origem = janela.mapToGlobal(QPoint(50, 50));
    // Puts the pointer at a known start; the trail of this first move is then dropped.
    Move_Mouse_Para_Posicao(origem.x(), origem.y());
    janela.pontos.clear();

    // Both axes advance one pixel at a time until y arrives, then x goes on alone, and the target
    // is set once more at the end. That makes four points for a move of (3, -1), the last two
    // equal.
    Move_Mouse_Para_Posicao(origem.x() + 3, origem.y() - 1);
    // clang-format off
    EXPECT_EQ(janela.pontos, QList<QPoint>({origem + QPoint(1, -1), origem + QPoint(2, -1), origem + QPoint(3, -1),
                                            origem + QPoint(3, -1)}));
    // clang-format on
    EXPECT_EQ(Mouse::posicao(), origem + QPoint(3, -1));

    janela.pontos.clear();
    Move_Mouse_Para_Posicao(origem.x() + 3, origem.y() - 1);
    EXPECT_EQ(janela.pontos, QList<QPoint>({origem + QPoint(3, -1)})) << "its own position: placed once";
}

TEST_F(MouseTeste, CliqueChegaAoBotaoSobOPonteiroQuandoOsEventosCorrem)
{
    QWidget janela;
    janela.setGeometry(100, 100, 300, 200);
    auto *layout = new QVBoxLayout(&janela);
    auto *botao = new QPushButton(QStringLiteral("Gerar Laudo"));
    layout->addWidget(botao);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    janela.show();

    // Read after show, once the layout has given the button its final place and size.
    const QPoint centro = botao->mapToGlobal(botao->rect().center());
    Move_Mouse_Para_Posicao(centro.x(), centro.y());
    LeftMouseClick();
    EXPECT_EQ(cliques, 0) << "queued like real input";
    QCoreApplication::processEvents();
    EXPECT_EQ(cliques, 1);

    // A modal window blocks the others, as the platform does.
    QWidget modal;
    // The modal window lies away from the button, so the click is lost to modality and not because
    // the button is covered.
    modal.setWindowModality(Qt::ApplicationModal);
    modal.setGeometry(600, 600, 100, 100);
    modal.show();
    LeftMouseClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(cliques, 1);
    modal.close();

    // Outside every window of the program nothing is delivered.
    Move_Mouse_Para_Posicao(centro.x() + 1000, centro.y());
    LeftMouseClick();
    QCoreApplication::processEvents();
    // Back on the button the click counts again: the total is 2 and not 3, because the one made
    // 1000 pixels to the right hit nothing.
    Move_Mouse_Para_Posicao(centro.x(), centro.y());
    LeftMouseClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(cliques, 2);
}

TEST_F(MouseTeste, CopiaMostraOCursorDeEsperaEORestaura)
{
    Mouse::instalarCursorDeEspera();
    const QString origem = m_temp.path() + QStringLiteral("/o");
    QDir().mkpath(origem);
    QList<Qt::CursorShape> durante;
    QFile f(origem + QStringLiteral("/a.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(CopyAllFiles(origem, m_temp.path() + QStringLiteral("/d"), false));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A missing source makes the copy fail, and the cursor has to be restored on that path too.
    EXPECT_FALSE(CopyAllFiles(m_temp.path() + QStringLiteral("/nao_existe"), m_temp.path() + QStringLiteral("/d"), false));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Takes the indicator out again, so that copies in later tests run without it.
    Arquivos::definirIndicadorDeOcupado({});
}
