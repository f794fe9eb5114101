// Paste in the report editor. Pasted rich text names pictures by address: only the pictures it
// carries ("data:") may come in; a local file, a FIFO or a device it names is never opened. What
// the editor copied, cut or dragged itself comes in as exactly the selection it was, pictures with
// their data and formats as shown; whole paragraphs cut or deleted leave the others' formats.

#include "ColagemEsperada.h"
#include "Editor/WPRichText.h"
#include "LaudosComSecoes.h"
#include "RetratoDoDocumento.h"
#include "Editor/EditorDeLaudos.h"
#include "Formatos/DocxReader.h"
#include "Formatos/DocxWriter.h"
#include "Formatos/LibreOfficeDeTeste.h"
#include "Formatos/RtfReader.h"
#include "Formatos/SecoesDoDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <iostream>
#include <memory>
#include <thread>

namespace {

QByteArray png(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    imagem.save(&buf, "PNG");
    return bytes;
}

QStringList nomesDasImagens(const QTextDocument *documento)
{
    QStringList r;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        for (auto i = b.begin(); !i.atEnd(); ++i)
            if (i.fragment().charFormat().isImageFormat())
                for (int n = 0; n < i.fragment().length(); ++n)
                    r.append(i.fragment().charFormat().toImageFormat().name());
    return r;
}

} // namespace

TEST(ColagemNoEditorTeste, ColarNaoAbreArquivosNomeadosESoTrazAsImagensQueOTextoCarrega)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fila = dir.filePath(QStringLiteral("fila"));
    const QByteArray nomeDaFila = QFile::encodeName(fila);
    ASSERT_EQ(::mkfifo(nomeDaFila.constData(), 0600), 0);
    const QString figura = dir.filePath(QStringLiteral("figura.png"));
    {
        QFile f(figura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png(5, 5));
    }
    const QUrl urlFila = QUrl::fromLocalFile(fila), urlFigura = QUrl::fromLocalFile(figura);
    const QByteArray embutida = png(3, 2);
    const QString dataUrl = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(embutida.toBase64());

    struct Caso {
        const char *nome;
        QString formato, conteudo;
    };
    // clang-format off
    const QList<Caso> casos = {
        {"html", QStringLiteral("text/html"),
         QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body>"
                        "<p style=\"background-image: url(%1)\">antes <img src=\"%1\"> <img src=\"%2\">"
                        " <img src=\"fila\"> <img src=\"%3\" width=\"30\" height=\"20\"> depois</p>"
                        "<table background=\"%1\"><tr><td background=\"%2\">célula</td></tr></table></body></html>")
             .arg(urlFila.toString(), urlFigura.toString(), dataUrl)},
        {"qt", QStringLiteral("application/x-qrichtext"),
         QStringLiteral("<p>antes <img src=\"%1\"><img src=\"%2\"><img src=\"%3\"> depois</p>").arg(urlFila.toString(), urlFigura.toString(), dataUrl)},
        {"markdown", QStringLiteral("text/markdown"),
         QStringLiteral("antes ![a](%1) ![b](%2) ![c](%3) depois\n").arg(urlFila.toString(), urlFigura.toString(), dataUrl)},
    };
    // clang-format on
    // A writer waits on the FIFO: a reader that opened it would otherwise wait for ever. Each
    // reader it meets gets a byte and the end of the file, and is counted.
    std::atomic<bool> liberando{false};
    std::atomic<int> leitores{0};
    std::thread escritor([&] {
        for (;;) {
            const int fd = ::open(nomeDaFila.constData(), O_WRONLY);
            if (liberando || fd < 0) {
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            ++leitores;
            (void)!::write(fd, "x", 1);
            ::close(fd);
        }
    });
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TWPRichText editor;
        editor.resize(800, 600);
        auto *dados = new QMimeData;
        dados->setData(c.formato, c.conteudo.toUtf8());
        QGuiApplication::clipboard()->setMimeData(dados);
        editor.paste();

        // Laid out and drawn, and so is a copy of the document (printing works on copies).
        editor.document()->documentLayout()->documentSize();
        QImage tela(editor.size(), QImage::Format_RGB32);
        editor.render(&tela);
        std::unique_ptr<QTextDocument> copia(editor.document()->clone());
        copia->documentLayout()->documentSize();

        const QString texto = editor.toPlainText();
        EXPECT_TRUE(texto.contains(QStringLiteral("antes")) && texto.contains(QStringLiteral("depois"))) << texto.toStdString();
        // Only the carried picture, under a name of the document's own, with its bytes.
        const QStringList imagens = nomesDasImagens(editor.document());
        EXPECT_EQ(imagens.size(), 1) << imagens.join(QLatin1Char(' ')).toStdString();
        const QString nome = imagens.value(0);
        EXPECT_TRUE(nome.startsWith(QStringLiteral("colado-")));
        const QVariant recurso = editor.document()->resource(QTextDocument::ImageResource, QUrl(nome));
        EXPECT_EQ(QImage::fromData(recurso.toByteArray()).size(), QSize(3, 2));
        EXPECT_TRUE(editor.rtfCompleto().contains("\\pict"));
        // The picture file named by address was not read, not even when asked for by name.
        const QVariant arquivo = editor.document()->resource(QTextDocument::ImageResource, urlFigura);
        EXPECT_TRUE(arquivo.toByteArray().isEmpty());
    }
    // The FIFO was never opened: the writer still waits for a reader, and is let go.
    liberando = true;
    const int fd = ::open(nomeDaFila.constData(), O_RDONLY | O_NONBLOCK);
    escritor.join();
    ::close(fd);
    EXPECT_EQ(leitores, 0);
}

namespace {

// A paragraph with a picture put in as "Inserir imagem" puts it: its bytes a resource of the
// document, under a name made from them.
void inserirImagem(QTextCursor &c, const QByteArray &dados)
{
    const QString nome = QStringLiteral("imagem-%1").arg(qHash(dados), 0, 16);
    c.document()->addResource(QTextDocument::ImageResource, QUrl(nome), dados);
    QTextImageFormat f;
    f.setName(nome);
    f.setWidth(30);
    f.setHeight(20);
    c.insertImage(f);
}

// How what the editor copied, cut or dragged leaves it: Ctrl+C, Ctrl+X, a drag with Ctrl (a copy:
// the document stays as it was until the drop).
enum class Levado { Copia, Recorte, ArrastoComCtrl };
const char *const kLevados[] = {"Ctrl+C", "Ctrl+X", "arrasto com Ctrl"};
const char *const kLugares[] = {"meio da linha", "início de parágrafo", "fim de parágrafo", "célula", "antes de tabela", "depois de tabela"};
const char *const kLugaresDaLista[] = {"início de item", "meio de item", "fim de item", "depois de um item"};

void selecionarTexto(TWPRichText &w, int de, int ate)
{
    QTextCursor c(w.document());
    c.setPosition(de);
    c.setPosition(ate, QTextCursor::KeepAnchor);
    w.setTextCursor(c);
}

// A word processor's file of tests/data ("rtf/...", "docx/...") opened in the editor as "Abrir" reads
// it (its notes and omissions not logged).
bool abrirArquivo(TWPRichText &w, const QString &relativo)
{
    QFile arquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + relativo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = arquivo.readAll();
    return DocxReader::canRead(bytes.left(4)) ? w.carregarDocx(bytes) : w.carregarRtf(RtfReader::decodificar(bytes));
}

} // namespace

// What the editor copied, cut or dragged, pasted or dropped anywhere, is exactly the selection as
// the text document's own fragment of it puts it in (ColagemEsperada.h): no paragraph mark it did
// not hold (a word pasted in a line, a line's end, two paragraphs before text), its formats, its
// pictures (in a line and in a cell) and tables. Over reports with sections, tables, lists, other
// fonts and pictures, selections the keys make (a word, to the line's end, a whole paragraph, a
// line down, across a picture), each taken by Ctrl+C, Ctrl+X or a drag with Ctrl and put in at every
// kind of place: in a line, a paragraph's start and end, a cell, before and after a table.
TEST(ColagemNoEditorTeste, OQueOEditorCopiouRecortouOuArrastouEntraComoASelecao)
{
    {
        SCOPED_TRACE("\"dois\" recortado de \"um dois tres\" e colado antes de \"tres\"");
        const std::unique_ptr<TWPRichText> w = abrirLaudo(QStringLiteral("{\\rtf1\\ansi\\pard um dois tres\\par}"));
        selecionarTexto(*w, 3, 7);
        QTest::keyClick(w.get(), Qt::Key_X, Qt::ControlModifier);
        selecionarTexto(*w, 4, 4);
        QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w->toPlainText(), QStringLiteral("um  doistres"));
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        selecionarTexto(*w, 3, 3);
        QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w->toPlainText(), QStringLiteral("um dois tres"));
    }
    const QList<QStringList> laudos = {
        {"PIT", "S:GJ", "LF"},
        {"FTI", "S:PNP", "GE"},
        {"JUI", "C:TFG", "S:P"},
    };
    int colagens = 0, diferentes = 0, semModelo = 0;
    QMap<QString, int> porLugar;
    uint32_t semente = 0;
    for (const QStringList &partes : laudos) {
        const QString rtf = laudoComSecoes(partes);
        for (int vez = 0; vez < 12; ++vez, ++semente) {
            Sorteio s(semente);
            const Levado levado = Levado(vez % 3);
            const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
            // A selection the keys make, from a letter of a paragraph outside the tables, or a
            // picture and the text after it.
            QList<int> letras;
            for (QTextBlock b = w->document()->begin(); b.isValid(); b = b.next())
                if (!QTextCursor(b).currentTable() && b.length() > 1)
                    letras.append(b.position() + s.ate(b.length() - 1));
            QTextCursor c(w->document());
            c.setPosition(letras[s.ate(int(letras.size()))]);
            w->setTextCursor(c);
            switch (s.ate(5)) {
            case 0:
                QTest::keyClick(w.get(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
                break;
            case 1:
                QTest::keyClick(w.get(), Qt::Key_End, Qt::ShiftModifier);
                break;
            case 2:
                QTest::keyClick(w.get(), Qt::Key_Home);
                QTest::keyClick(w.get(), Qt::Key_Down, Qt::ShiftModifier);
                break;
            case 3:
                QTest::keyClick(w.get(), Qt::Key_Down, Qt::ShiftModifier);
                break;
            default: {
                const int imagem = w->toPlainText().indexOf(QChar::ObjectReplacementCharacter);
                selecionarTexto(*w, imagem, imagem + 4);
            }
            }
            if (!w->textCursor().hasSelection() || w->selecaoPropria().first >= 0) {
                ++semModelo;
                continue;
            }
            const std::string selecao = "«" + w->textCursor().selectedText().toStdString() + "»";
            ColagemEsperada esperada;
            esperada.copiado(*w);
            const int ancora = w->textCursor().anchor(), posicao = w->textCursor().position();
            if (levado != Levado::ArrastoComCtrl)
                QTest::keyClick(w.get(), levado == Levado::Copia ? Qt::Key_C : Qt::Key_X, Qt::ControlModifier);
            const QByteArray depoisDeLevado = w->rtfCompleto();
            for (int lugar = 0; lugar < kLugaresDaColagem; ++lugar) {
                const int para = lugarDaColagem(w->document(), LugarDaColagem(lugar), [&s](int n) { return s.ate(n); });
                if (para < 0)
                    continue;
                SCOPED_TRACE(partes.join(u' ').toStdString() + ", " + selecao + " por " + kLevados[int(levado)] + ", colado em "
                             + std::to_string(para) + " (" + kLugares[lugar] + ")");
                if (levado == Levado::ArrastoComCtrl) {
                    // Dragged from its first letter, dropped with Ctrl at the place (not onto itself).
                    if (para >= std::min(ancora, posicao) && para <= std::max(ancora, posicao))
                        continue;
                    selecionarTexto(*w, ancora, posicao);
                    Qt::DropAction acao = Qt::IgnoreAction;
                    arrastarDe(*w, std::min(ancora, posicao), [&](const QMimeData *dados, Qt::DropActions acoes) {
                        const QPoint ponto = pontoDaPosicao(*w, para);
                        esperada.antes(*w, w->cursorNaPosicao(ponto).position());
                        acao = soltarEm(*w, ponto, dados, acoes, Qt::CopyAction);
                        return acao;
                    });
                    if (acao == Qt::IgnoreAction) {
                        esperada.depois(*w);
                        continue;
                    }
                } else {
                    selecionarTexto(*w, para, para);
                    esperada.antes(*w);
                    QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
                }
                ++colagens;
                ++porLugar[QString::fromUtf8(kLugares[lugar])];
                const QString diferenca = esperada.depois(*w);
                if (!diferenca.isEmpty()) {
                    ++diferentes;
                    ADD_FAILURE() << "a colagem difere da seleção posta no lugar: " << diferenca.toStdString();
                }
                // Its Ctrl+Z gives the document back.
                QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(w->rtfCompleto().toStdString(), depoisDeLevado.toStdString());
            }
        }
    }
    std::cout << colagens << " colagens e solturas do que o editor levou (" << semModelo << " seleções do próprio editor fora), " << diferentes
              << " diferentes da seleção posta no lugar\n";
    for (auto i = porLugar.cbegin(); i != porLugar.cend(); ++i)
        EXPECT_GT(i.value(), 0) << i.key().toStdString();
    EXPECT_EQ(porLugar.size(), kLugaresDaColagem);
    EXPECT_GT(colagens, 120);
}

// A picture cut, copied or dragged goes with its data: "antes ", a picture put in as "Inserir
// imagem" does, " depois", all cut and pasted back; the word and the picture cut and pasted at the
// end; the picture of a cell copied into another document (which never held it); the picture
// dragged to the end. What goes to other programs carries it too: the clipboard's RTF holds the
// picture ("\pict") with its bytes.
TEST(ColagemNoEditorTeste, ImagemRecortadaCopiadaOuArrastadaVaiComOsSeusDados)
{
    const QByteArray bytes = png(7, 5);
    const auto comImagem = [&bytes](bool naCelula) {
        auto w = abrirLaudo(QStringLiteral("{\\rtf1\\ansi\\pard antes  depois\\par}"));
        QTextCursor c(w->document());
        if (naCelula) {
            c.movePosition(QTextCursor::End);
            c.insertTable(1, 2);
        } else {
            c.setPosition(6);
        }
        inserirImagem(c, bytes);
        return w;
    };
    struct Caso {
        const char *nome;
        bool naCelula;
        int de, ate; // the selection; -1: all
        Qt::Key tecla; // Ctrl and it; Key_unknown: the selection dragged to the end
        int para; // where it goes in: -1 the document's end, -2 another editor
    };
    // clang-format off
    const Caso casos[] = {
        {"tudo recortado e colado de volta", false, -1, -1, Qt::Key_X, 0},
        {"a palavra e a imagem recortadas e coladas no fim", false, 0, 7, Qt::Key_X, -1},
        {"a imagem copiada e colada no fim", false, 6, 7, Qt::Key_C, -1},
        {"a imagem da célula copiada para outro documento", true, -1, -1, Qt::Key_C, -2},
        {"a imagem arrastada para o fim", false, 6, 7, Qt::Key_unknown, -1},
    };
    // clang-format on
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::unique_ptr<TWPRichText> w = comImagem(caso.naCelula);
        if (caso.de < 0)
            QTest::keyClick(w.get(), Qt::Key_A, Qt::ControlModifier);
        else
            selecionarTexto(*w, caso.de, caso.ate);
        if (caso.tecla == Qt::Key_unknown) {
            arrastarDe(*w, caso.de, [&](const QMimeData *dados, Qt::DropActions acoes) {
                return soltarEm(*w, pontoDaPosicao(*w, w->tamanhoDoDocumento() - 1), dados, acoes, Qt::MoveAction);
            });
        } else {
            QTest::keyClick(w.get(), caso.tecla, Qt::ControlModifier);
            // For other programs, RTF with the picture's bytes.
            const QByteArray rtf = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf"));
            EXPECT_TRUE(rtf.contains("\\pict")) << rtf.toStdString();
            EXPECT_TRUE(QByteArray(rtf).replace("\r\n", "").contains(bytes.toHex())) << rtf.toStdString();
        }
        const std::unique_ptr<TWPRichText> outro = caso.para == -2 ? abrirLaudo(QStringLiteral("{\\rtf1\\ansi\\pard outro\\par}")) : nullptr;
        TWPRichText &destino = outro ? *outro : *w;
        if (caso.tecla != Qt::Key_unknown) {
            selecionarTexto(destino, 0, 0);
            if (caso.para != 0)
                QTest::keyClick(&destino, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(&destino, Qt::Key_V, Qt::ControlModifier);
        }
        const QStringList imagens = nomesDasImagens(destino.document());
        ASSERT_EQ(imagens.size(), caso.tecla == Qt::Key_C && caso.para == -1 ? 2 : 1) << destino.toPlainText().toStdString();
        for (const QString &nome : imagens) {
            const QVariant dados = destino.document()->resource(QTextDocument::ImageResource, QUrl(nome));
            EXPECT_EQ(QImage::fromData(dados.toByteArray()).size(), QSize(7, 5));
        }
        // Saved, the picture is there with its bytes.
        EXPECT_TRUE(QByteArray(destino.rtfCompleto()).replace("\r\n", "").contains(bytes.toHex()));
    }
}

// What is pasted keeps its formats as they were shown. Text with no font of its own (typed into
// the empty editor) is shown in the report's font: so it is pasted in the same editor and in
// another whose document is in another font, and so the RTF for other programs names it. Whole
// paragraphs cut (Ctrl+X) or deleted (Delete, Backspace) leave the next paragraph its own
// alignment, and pasted back give the document as it was: their alignment kept, no paragraph more.
TEST(ColagemNoEditorTeste, OQueSeColaGuardaOsFormatosEParagrafosInteirosOsDosOutros)
{
    const QFont relatorio(QStringLiteral("Calibri"), 11);
    const auto comoMostrada = [](const QTextDocument *d, int posicao) {
        QTextCursor c(const_cast<QTextDocument *>(d));
        c.setPosition(posicao + 1);
        const QFont f = c.charFormat().font().resolve(d->defaultFont());
        return f.family() + QStringLiteral(" %1").arg(f.pointSizeF());
    };
    {
        // The empty editor in the report's font, as the report editor sets it.
        const auto w = std::make_unique<TWPRichText>();
        w->document()->setDefaultFont(relatorio);
        w->resize(1000, 700);
        w->show();
        w->setFocus();
        QTest::keyClicks(w.get(), QStringLiteral("sem fonte"));
        QTest::keyClick(w.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
        QTextDocument lido;
        lido.setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        RtfReader leitor;
        ASSERT_TRUE(leitor.ler(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")), &lido));
        EXPECT_EQ(comoMostrada(&lido, 0), QStringLiteral("Calibri 11")) << "no RTF para outros programas";
        const std::unique_ptr<TWPRichText> outro = abrirLaudo(QStringLiteral("{\\rtf1\\ansi\\pard outro\\par}"));
        outro->document()->setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        for (TWPRichText *destino : {w.get(), outro.get()}) {
            SCOPED_TRACE(destino == w.get() ? "no mesmo editor" : "noutro editor");
            QTest::keyClick(destino, Qt::Key_End, Qt::ControlModifier);
            const int inicio = destino->textCursor().position();
            QTest::keyClick(destino, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(destino->textCursor().position(), inicio + 9);
            for (int p = inicio; p < inicio + 9; ++p)
                EXPECT_EQ(comoMostrada(destino->document(), p), QStringLiteral("Calibri 11")) << p;
        }
    }
    // Each paragraph's text and alignment, but the one named `sem`.
    const auto paragrafos = [](const TWPRichText &w, const QString &sem = {}) {
        QStringList r;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            if (b.text() != sem)
                r.append(QStringLiteral("%1 (%2)").arg(b.text()).arg(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask)));
        return r.join(QStringLiteral(" ¶ ")).toStdString();
    };
    const struct {
        const char *nome, *rtf;
    } laudos[] = {
        {"entre dois", "{\\rtf1\\ansi\\pard\\qc inicio\\par\\pard\\qr Direita\\par\\pard\\qj fim\\par}"},
        {"o primeiro do documento", "{\\rtf1\\ansi\\pard\\qr Direita\\par\\pard\\qj fim\\par\\pard\\qc outro\\par}"},
        {"o primeiro de uma célula",
         "{\\rtf1\\ansi\\pard antes\\par\\trowd\\cellx4000\\cellx8000\\pard\\intbl\\qr Direita\\par"
         "\\pard\\intbl\\qj fim\\cell\\pard\\intbl outra\\cell\\row\\pard depois\\par}"},
        {"logo depois de uma tabela",
         "{\\rtf1\\ansi\\pard\\qc antes\\par\\trowd\\cellx4000\\pard\\intbl celula\\cell\\row"
         "\\pard\\qr Direita\\par\\pard\\qj fim\\par}"},
    };
    const struct {
        const char *nome;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
    } acoes[] = {
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier}, {"Delete", Qt::Key_Delete, Qt::NoModifier}, {"Backspace", Qt::Key_Backspace, Qt::NoModifier}};
    for (const auto &laudo : laudos) {
        for (const auto &acao : acoes) {
            SCOPED_TRACE(std::string(laudo.nome) + ", " + acao.nome);
            const std::unique_ptr<TWPRichText> w = abrirLaudo(QString::fromLatin1(laudo.rtf));
            const QByteArray original = w->rtfCompleto();
            const std::string semODireita = paragrafos(*w, QStringLiteral("Direita"));
            const int direita = w->document()->find(QStringLiteral("Direita")).selectionStart();
            // The paragraph taken whole, its mark with it.
            selecionarTexto(*w, direita, direita + 8);
            ASSERT_EQ(w->textCursor().selectedText(), QStringLiteral("Direita") + QChar(QChar::ParagraphSeparator));
            ColagemEsperada esperada;
            esperada.copiado(*w);
            QTest::keyClick(w.get(), acao.tecla, acao.mods);
            EXPECT_EQ(paragrafos(*w), semODireita);
            // Ctrl+Z gives the paragraph back, as it was.
            QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(w->rtfCompleto().toStdString(), original.toStdString());
            if (acao.tecla != Qt::Key_X)
                continue;
            // Cut and pasted back in its place: the document as it was.
            QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
            selecionarTexto(*w, direita, direita);
            esperada.antes(*w);
            QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(esperada.depois(*w), QString());
            EXPECT_EQ(w->rtfCompleto().toStdString(), original.toStdString());
        }
    }
}

// What other programs read of a copy (its RTF) holds the paragraph marks the selection took and no
// other: a piece of a line is no paragraph of its own (its RTF ended with "\par", and a program
// that pasted it where a line goes on broke the line after it), and whole paragraphs are those
// paragraphs, no empty one after them (the copy's last paragraph, empty, was written as one:
// LibreOffice read "inicio¶Direita¶" as three paragraphs). Read by the program's reader and by
// LibreOffice, as another program takes it.
TEST(ColagemNoEditorTeste, ORtfParaOutrosProgramasSoTemAsMarcasQueASelecaoTomou)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\pard\\qc inicio\\par\\pard\\qr um dois tres\\par\\pard quatro\\par"
                                       "\\trowd\\cellx4000\\cellx8000\\pard\\intbl celula um\\cell\\pard\\intbl celula dois\\cell\\row"
                                       "\\pard fim\\par}");
    // What the program's reader puts in where a line goes on ("X|Y"), paragraphs apart by "|"; and
    // the paragraphs LibreOffice reads of it.
    const struct {
        const char *nome;
        const char *de, *ate; // the selection, from the start of the one text to that of the other
        int mais; // characters after `ate`'s start
        const char *colado;
        QStringList lidoPeloLibreOffice;
    } casos[] = {
        {"uma palavra no meio da linha", "dois", "dois", 4, "XdoisY", {"dois"}},
        {"até o fim da linha, sem a marca", "dois", "tres", 4, "Xdois tresY", {"dois tres"}},
        {"a linha com a sua marca", "um", "quatro", 0, "Xum dois tres|Y", {"um dois tres"}},
        {"da marca ao meio da linha seguinte", "tres", "quatro", 3, "Xtres|quaY", {"tres", "qua"}},
        {"duas linhas inteiras", "inicio", "quatro", 0, "Xinicio|um dois tres|Y", {"inicio", "um dois tres"}},
        {"da primeira ao meio da terceira", "inicio", "quatro", 6, "Xinicio|um dois tres|quatroY", {"inicio", "um dois tres", "quatro"}},
        // (LibreOffice has a paragraph after a table, always.)
        {"uma linha inteira e a tabela", "quatro", "fim", 0, "Xquatro|celula um|celula dois|Y", {"quatro", "celula um", "celula dois", ""}},
    };
    QList<std::pair<QString, QByteArray>> copias;
    for (qsizetype i = 0; i < qsizetype(std::size(casos)); ++i) {
        const auto &caso = casos[i];
        SCOPED_TRACE(caso.nome);
        const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
        const int de = w->document()->find(QLatin1String(caso.de)).selectionStart();
        const int ate = w->document()->find(QLatin1String(caso.ate)).selectionStart() + caso.mais;
        selecionarTexto(*w, de, ate);
        ASSERT_LT(w->selecaoPropria().first, 0);
        QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
        const QByteArray copiado = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf"));
        QTextDocument linha;
        QTextCursor c(&linha);
        c.insertText(QStringLiteral("XY"));
        c.setPosition(1);
        RtfReader leitor;
        ASSERT_TRUE(leitor.inserir(copiado, c));
        EXPECT_EQ(linha.toPlainText().replace(u'\n', u'|').toStdString(), caso.colado);
        copias.append({QStringLiteral("copia%1.rtf").arg(i), copiado});
    }
    // Each paragraph LibreOffice reads, as its text export writes them (a line each; a table's
    // cells a line each).
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QMap<QString, QString> textos = convertidosPeloLibreOffice(pasta.path(), copias, QStringLiteral("txt:Text (encoded):UTF8"));
    for (qsizetype i = 0; i < qsizetype(std::size(casos)); ++i) {
        SCOPED_TRACE(casos[i].nome);
        QFile texto(textos.value(copias[i].first));
        ASSERT_TRUE(texto.open(QIODevice::ReadOnly)) << texto.fileName().toStdString();
        QString lido = QString::fromUtf8(texto.readAll());
        lido.remove(QChar(0xFEFF));
        lido.remove(u'\r');
        QStringList paragrafos = lido.split(u'\n');
        if (paragrafos.value(paragrafos.size() - 1).isEmpty())
            paragrafos.removeLast();
        EXPECT_EQ(paragrafos.join(u'|').toStdString(), casos[i].lidoPeloLibreOffice.join(u'|').toStdString());
    }
}

// A cut of a few characters at each place of a report with a numbered list, pasted back at every
// fourth place: the paste puts in what was cut as the model does, list items keeping their lists.
// (A cut that took a paragraph's end, pasted inside a list item, left the item's second part out of
// its list: the first part, taken out of the list it was the last of, took the list with it.)
TEST(ColagemNoEditorTeste, RecorteEColagemEmCadaLugarDeUmaListaComoOModelo)
{
    const QString rtf = laudoComSecoes({QStringLiteral("PLP")});
    const int tamanho = abrirLaudo(rtf)->document()->characterCount() - 1;
    int falhas = 0, colagens = 0;
    for (int de = 0; de < tamanho; ++de)
        for (const int quantos : {1, 8}) {
            if (de + quantos > tamanho)
                continue;
            for (int para = 0; para + quantos <= tamanho; para += 4) {
                const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
                QTextCursor c(w->document());
                c.setPosition(de);
                c.setPosition(de + quantos, QTextCursor::KeepAnchor);
                w->setTextCursor(c);
                ColagemEsperada esperada;
                esperada.copiado(*w);
                QTest::keyClick(w.get(), Qt::Key_X, Qt::ControlModifier);
                if (para > w->document()->characterCount() - 1)
                    continue;
                c = w->textCursor();
                c.setPosition(para);
                w->setTextCursor(c);
                esperada.antes(*w);
                QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
                ++colagens;
                if (const QString d = esperada.depois(*w); !d.isEmpty() && ++falhas <= 5)
                    ADD_FAILURE() << "recortados " << quantos << " de " << de << ", colados em " << para << ": " << d.toStdString();
            }
        }
    std::printf("%d colagens, %d diferentes do modelo\n", colagens, falhas);
}

namespace {

// Reports with lists of bullets and of numbers for the pastes of what was copied inside their
// items: read from RTF and DOCX (a report of four lines, its second and third an item each; the
// word processors' files; findings in a list of the second level), or made by the editor's own
// commands over the lines between the first and the last.
struct LaudoComLista {
    const char *nome;
    // RTF, or a file of tests/data ("rtf/...", "docx/..."), or, with `comando`, the four lines to
    // which the command is given over the second and third.
    const char *origem;
    const char *comando = nullptr;
    bool comoDocx = false; // the RTF saved as DOCX by the program and opened from it
};

const char kQuatroLinhasComMarcadores[] =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech\\fcharset2 Symbol;}}\\pard\\qc Antes da lista\\par"
    "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li720 alpha do laudo\\par"
    "{\\pntext\\f1\\'b7\\tab}beta do laudo\\par\\pard\\qr Depois da lista\\par}";
const char kQuatroLinhasNumeradas[] = "{\\rtf1\\ansi\\pard\\qc Antes da lista\\par"
                                      "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720 "
                                      "alpha do laudo\\par{\\pntext 2.\\tab}beta do laudo\\par\\pard\\qr Depois da lista\\par}";
const char kQuatroLinhas[] = "{\\rtf1\\ansi\\pard\\qc Antes da lista\\par\\pard alpha do laudo\\par\\pard beta do laudo\\par"
                             "\\pard\\qr Depois da lista\\par}";

// Reports of findings in a list with a paragraph before and after it: "Achados", three items,
// "Conclusao". The list numbered or bulleted by the editor's command, or of the second level of a
// word processor's list of numbers ("1.1") or of letters ("a.") under one item of the first.
const char kAchadosEConclusao[] = "{\\rtf1\\ansi\\pard Achados\\par\\pard figado\\par\\pard baco\\par\\pard rins\\par\\pard Conclusao\\par}";
const char kNumerosNoSegundoNivel[] =
    "{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"
    "\\fi-360\\li720}{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'03\\'00.\\'01;}{\\levelnumbers\\'01\\'03;}\\fi-360\\li1440}"
    "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}\\pard Achados\\par"
    "\\pard\\ls1\\ilvl0\\fi-360\\li720 Figado\\par\\pard\\ls1\\ilvl1\\fi-360\\li1440 direito\\par"
    "\\pard\\ls1\\ilvl1\\fi-360\\li1440 esquerdo\\par\\pard\\ls1\\ilvl1\\fi-360\\li1440 caudado\\par\\pard Conclusao\\par}";
const char kLetrasNoSegundoNivel[] =
    "{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"
    "\\fi-360\\li720}{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'02\\'01.;}{\\levelnumbers\\'01;}\\fi-360\\li1440}"
    "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}\\pard Achados\\par"
    "\\pard\\ls1\\ilvl0\\fi-360\\li720 Figado\\par\\pard\\ls1\\ilvl1\\fi-360\\li1440 direito\\par"
    "\\pard\\ls1\\ilvl1\\fi-360\\li1440 esquerdo\\par\\pard\\ls1\\ilvl1\\fi-360\\li1440 caudado\\par\\pard Conclusao\\par}";

const LaudoComLista kLaudosComLista[] = {
    {"quatro linhas com marcadores, do RTF", kQuatroLinhasComMarcadores},
    {"quatro linhas numeradas, do RTF", kQuatroLinhasNumeradas},
    {"quatro linhas com marcadores, do DOCX", kQuatroLinhasComMarcadores, nullptr, true},
    {"quatro linhas numeradas, do DOCX", kQuatroLinhasNumeradas, nullptr, true},
    {"quatro linhas com os marcadores do editor", kQuatroLinhas, "WPABullets1"},
    {"quatro linhas com a numeração do editor", kQuatroLinhas, "WPANumbering1"},
    {"listas_libreoffice.rtf", "rtf/listas_libreoffice.rtf"},
    {"listas_antigas.rtf", "rtf/listas_antigas.rtf"},
    {"niveis_libreoffice.rtf", "rtf/niveis_libreoffice.rtf"},
    {"listas_nas_celulas_libreoffice.rtf", "rtf/listas_nas_celulas_libreoffice.rtf"},
    {"listas_inicio_libreoffice.docx", "docx/listas_inicio_libreoffice.docx"},
    {"listas_inicio_pandoc.docx", "docx/listas_inicio_pandoc.docx"},
    {"niveis_libreoffice.docx", "docx/niveis_libreoffice.docx"},
    {"listas_nas_celulas_libreoffice.docx", "docx/listas_nas_celulas_libreoffice.docx"},
    {"achados numerados pelo editor", kAchadosEConclusao, "WPANumbering1"},
    {"achados com os marcadores do editor", kAchadosEConclusao, "WPABullets1"},
    {"achados no segundo nível numerado", kNumerosNoSegundoNivel},
    {"achados no segundo nível com letras", kLetrasNoSegundoNivel},
};

std::unique_ptr<TEditorDeLaudos> abrirLaudoComLista(const LaudoComLista &laudo)
{
    auto editor = std::make_unique<TEditorDeLaudos>();
    editor->resize(1400, 900);
    editor->show();
    TWPRichText &w = *editor->WPRichText1;
    const QString origem = QString::fromLatin1(laudo.origem);
    if (origem.startsWith(u"{\\rtf")) {
        EXPECT_TRUE(w.carregarRtf(origem)) << laudo.nome;
        if (laudo.comoDocx)
            EXPECT_TRUE(w.carregarDocx(DocxWriter().escrever(w.document(), w.pagina()))) << laudo.nome;
    } else {
        EXPECT_TRUE(abrirArquivo(w, origem)) << laudo.nome;
    }
    w.setFocus();
    if (laudo.comando) {
        QTextCursor c(w.document()->findBlockByNumber(1));
        c.setPosition(w.document()->lastBlock().previous().position() + 2, QTextCursor::KeepAnchor);
        w.setTextCursor(c);
        editor->acao(QLatin1String(laudo.comando))->trigger();
        w.document()->clearUndoRedoStacks();
    }
    QApplication::processEvents();
    return editor;
}

} // namespace

// Letters copied or cut from inside a list item go in as those letters wherever they are pasted:
// no paragraph, no item, no list changed at the caret (the text document's fragment of them puts
// a paragraph of the item's list before them: ColagemEsperada.h leaves it out); from the item's
// letters into the paragraph after it, the item's mark brings its paragraph's formats and list and
// the caret's paragraph keeps its own. Over lists of bullets and numbers read from RTF and DOCX and
// made by the editor's own commands, letters from an item's start, middle and end and on into the
// next paragraph, each copied and cut, pasted at an item's start, middle and end, at every other
// kind of place and at the document's start, each paste undone by one Ctrl+Z.
TEST(ColagemNoEditorTeste, LetrasDeDentroDeUmItemDeListaEntramComoLetras)
{
    // Pastes, those in list items, and those of letters with the item's mark and more.
    int colagens = 0, diferentes = 0, naLista = 0, diferentesNaLista = 0, comMarca = 0, diferentesComMarca = 0, semModelo = 0;
    uint32_t semente = 0;
    for (const LaudoComLista &laudo : kLaudosComLista) {
        const std::unique_ptr<TEditorDeLaudos> editor = abrirLaudoComLista(laudo);
        TWPRichText &w = *editor->WPRichText1;
        int itens = 0;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            itens += b.textList() != nullptr;
        ASSERT_GE(itens, 2) << laudo.nome;
        const QByteArray aberto = w.rtfCompleto();
        for (int vez = 0; vez < 8; ++vez, ++semente) {
            Sorteio s(semente);
            const auto sorteio = [&s](int n) { return s.ate(n); };
            const bool recorte = vez % 2;
            const auto [de, ate] = letrasDeUmItem(w.document(), vez % 4 >= 2, sorteio);
            ASSERT_GE(de, 0) << laudo.nome;
            selecionarTexto(w, de, ate);
            const std::string selecao = "«" + w.textCursor().selectedText().toStdString() + "»";
            const bool marca = w.textCursor().selectedText().contains(QChar::ParagraphSeparator);
            ColagemEsperada esperada;
            esperada.copiado(w);
            QTest::keyClick(&w, recorte ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
            const QByteArray levado = w.rtfCompleto();
            QList<std::pair<int, const char *>> lugares = {{0, "início do documento"}};
            for (int l = 0; l < kLugaresNaLista; ++l)
                lugares.append({lugarNaLista(w.document(), LugarNaLista(l), sorteio), kLugaresDaLista[l]});
            for (int l = 0; l < kLugaresDaColagem; ++l)
                lugares.append({lugarDaColagem(w.document(), LugarDaColagem(l), sorteio), kLugares[l]});
            for (const auto &[para, onde] : lugares) {
                if (para < 0)
                    continue;
                SCOPED_TRACE(std::string(laudo.nome) + ", " + selecao + (recorte ? " recortado" : " copiado") + ", colado em " + std::to_string(para)
                             + " (" + onde + ")");
                const bool noItem = w.document()->findBlock(para).textList() != nullptr;
                selecionarTexto(w, para, para);
                esperada.antes(w);
                if (!esperada.esperando()) {
                    ++semModelo;
                    continue;
                }
                QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
                ++colagens;
                naLista += noItem;
                comMarca += marca;
                if (const QString diferenca = esperada.depois(w); !diferenca.isEmpty()) {
                    ++diferentes;
                    diferentesNaLista += noItem;
                    diferentesComMarca += marca;
                    if (diferentes <= 10) {
                        ADD_FAILURE() << "a colagem difere das letras postas no lugar: " << diferenca.toStdString();
                    }
                }
                QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
                ASSERT_EQ(w.rtfCompleto().toStdString(), levado.toStdString()) << "o Ctrl+Z da colagem";
            }
            if (recorte)
                QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(w.rtfCompleto().toStdString(), aberto.toStdString()) << laudo.nome << ": o Ctrl+Z do recorte";
        }
    }
    std::cout << colagens << " colagens de letras de itens de listas, " << diferentes << " diferentes do modelo; " << naLista << " dentro de itens, "
              << diferentesNaLista << " diferentes; " << comMarca << " com a marca do item, " << diferentesComMarca << " diferentes; " << semModelo
              << " lugares sem modelo\n";
    EXPECT_EQ(diferentes, 0);
    EXPECT_GT(naLista, 100);
}

// A list item copied, cut or dragged (moved, or copied with Ctrl) with its paragraph's end and put
// in next to a list of its kind and level goes on in that list, as a word processor numbers it:
// "baco" pasted at the start of "Conclusao" after "1. figado 2. baco 3. rins" is "4. baco" (it
// began a list of its own, "1. baco"), two items "4. figado 5. baco", an item of the second level
// "1.4" or "d." after "1.3" or "c.", a bulleted one an item of the bulleted list; an item pasted
// with the paragraph before it at the start of a list goes on in the list after it. Each line told
// as the list it is in (a letter for each list, in order), its label as shown and its text; saved
// as RTF and as DOCX, LibreOffice numbers the lines alike.
TEST(ColagemNoEditorTeste, ItemColadoAoLadoDaSuaListaAContinua)
{
    struct Caso {
        const char *nome;
        QString rtf;
        const char *comando; // given over the three findings, or none
        const char *de, *ate; // the selection: from the start of `de` to the start of the paragraph after `ate`
        const char *para; // pasted at the start of this paragraph
        const char *copiado, *levado; // the lines after a copy, after a cut or a move
    };
    const QString rtf = QString::fromLatin1(kAchadosEConclusao);
    const QString numeros = QString::fromLatin1(kNumerosNoSegundoNivel), letras = QString::fromLatin1(kLetrasNoSegundoNivel);
    // clang-format off
    const Caso casos[] = {
        {"um item numerado", rtf, "WPANumbering1", "baco", "baco", "Conclusao",
         "Achados|A1. figado|A2. baco|A3. rins|A4. baco|Conclusao", "Achados|A1. figado|A2. rins|A3. baco|Conclusao"},
        {"dois itens numerados", rtf, "WPANumbering1", "figado", "baco", "Conclusao",
         "Achados|A1. figado|A2. baco|A3. rins|A4. figado|A5. baco|Conclusao", "Achados|A1. rins|A2. figado|A3. baco|Conclusao"},
        {"um item com marcador", rtf, "WPABullets1", "baco", "baco", "Conclusao",
         "Achados|A\u2022 figado|A\u2022 baco|A\u2022 rins|A\u2022 baco|Conclusao", "Achados|A\u2022 figado|A\u2022 rins|A\u2022 baco|Conclusao"},
        {"o parágrafo antes e um item, no começo de um item", rtf, "WPANumbering1", "Achados", "figado", "rins",
         "Achados|A1. figado|A2. baco|Achados|A3. figado|A4. rins|Conclusao", "A1. baco|Achados|A2. figado|A3. rins|Conclusao"},
        {"um item do segundo nível numerado", numeros, nullptr, "esquerdo", "esquerdo", "Conclusao",
         "Achados|A1. Figado|B1.1 direito|B1.2 esquerdo|B1.3 caudado|B1.4 esquerdo|Conclusao",
         "Achados|A1. Figado|B1.1 direito|B1.2 caudado|B1.3 esquerdo|Conclusao"},
        {"um item do segundo nível com letras", letras, nullptr, "esquerdo", "esquerdo", "Conclusao",
         "Achados|A1. Figado|Ba. direito|Bb. esquerdo|Bc. caudado|Bd. esquerdo|Conclusao",
         "Achados|A1. Figado|Ba. direito|Bb. caudado|Bc. esquerdo|Conclusao"},
    };
    // clang-format on
    const char *const kComo[] = {"Ctrl+C", "Ctrl+X", "arrasto com Ctrl", "arrasto"};
    int errados = 0;
    // Each case after Ctrl+C and Ctrl+V, saved, and the lines it shows.
    QList<std::pair<QString, QByteArray>> salvos;
    QStringList esperados;
    for (const Caso &caso : casos)
        for (int como = 0; como < 4; ++como) {
            SCOPED_TRACE(std::string(caso.nome) + " por " + kComo[como]);
            TEditorDeLaudos editor;
            editor.resize(1400, 900);
            editor.show();
            TWPRichText &w = *editor.WPRichText1;
            ASSERT_TRUE(w.carregarRtf(caso.rtf));
            w.setFocus();
            const auto inicio = [&w](const char *texto) {
                return w.document()->find(QRegularExpression(u'^' + QString::fromUtf8(texto))).selectionStart();
            };
            if (caso.comando) {
                selecionarTexto(w, inicio("figado"), inicio("rins") + 1);
                editor.acao(QLatin1String(caso.comando))->trigger();
            }
            QApplication::processEvents();
            const int de = inicio(caso.de), ate = w.document()->findBlock(inicio(caso.ate)).next().position();
            const auto porNoLugar = [&](const QMimeData *dados, Qt::DropActions acoes, Qt::DropAction acao) {
                return soltarEm(w, pontoDaPosicao(w, inicio(caso.para)), dados, acoes, acao);
            };
            selecionarTexto(w, de, ate);
            if (como < 2) {
                QTest::keyClick(&w, como == 0 ? Qt::Key_C : Qt::Key_X, Qt::ControlModifier);
                selecionarTexto(w, inicio(caso.para), inicio(caso.para));
                QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
            } else {
                Qt::DropAction solta = Qt::IgnoreAction;
                ASSERT_EQ(arrastarDe(w, de,
                                     [&](const QMimeData *dados, Qt::DropActions acoes) {
                                         return solta = porNoLugar(dados, acoes, como == 2 ? Qt::CopyAction : Qt::MoveAction);
                                     }),
                          1);
                ASSERT_NE(solta, Qt::IgnoreAction);
            }
            const QString linhas = ColagemEsperada::listasComoSeVeem(w.document()).join(u'|');
            const QString esperado = QString::fromUtf8(como % 2 == 0 ? caso.copiado : caso.levado);
            errados += linhas != esperado;
            EXPECT_EQ(linhas.toStdString(), esperado.toStdString());
            if (como == 0) {
                const QString nome = QStringLiteral("caso%1").arg(salvos.size() / 2);
                salvos.append({nome + QStringLiteral(".rtf"), w.rtfCompleto()});
                salvos.append({nome + QStringLiteral(".docx"), DocxWriter().escrever(w.document(), w.pagina())});
                esperados.append(esperado);
                esperados.append(esperado);
            }
        }
    std::printf("[colagem] itens colados ao lado da sua lista: %d de %d casos numerados à parte\n", errados, int(std::size(casos)) * 4);
    // Saved as RTF and as DOCX, LibreOffice numbers the pasted items as the editor shows them.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QString mensagens;
    const QMap<QString, QString> textos = convertidosPeloLibreOffice(pasta.path(), salvos, QStringLiteral("txt:Text (encoded):UTF8"), &mensagens);
    for (qsizetype i = 0; i < salvos.size(); ++i) {
        SCOPED_TRACE(salvos[i].first.toStdString() + ": " + esperados[i].toStdString());
        QFile texto(textos.value(salvos[i].first));
        ASSERT_TRUE(texto.open(QIODevice::ReadOnly)) << mensagens.toStdString();
        const QString lido = QString::fromUtf8(texto.readAll()).remove(QChar(0xFEFF)).remove(u'\r');
        // Each line as LibreOffice's text writes it: an item indented, its label and its text ("    4. baco").
        QStringList linhas;
        for (const QString &linha : esperados[i].split(u'|'))
            linhas.append(linha.contains(u' ') ? QStringLiteral("\\s+") + QRegularExpression::escape(linha.mid(1))
                                               : QRegularExpression::escape(linha));
        EXPECT_TRUE(lido.contains(QRegularExpression(u'^' + linhas.join(QStringLiteral("\\n")), QRegularExpression::MultilineOption)))
            << lido.toStdString();
    }
}

// A list read numbered from 3, made bullets, given an item (pasted next to it, or by Enter and
// typing) and made numbered again numbers every item on from 3: the items the bullets took in
// showed the layout's own numbers ("A4. baco" after "A5. rins"). Each line told as in
// ItemColadoAoLadoDaSuaListaAContinua.
TEST(ColagemNoEditorTeste, ListaQueComecaNoTresDeMarcadoresANumerosNumeraEmSequencia)
{
    const QString rtf =
        QStringLiteral("{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat3{\\leveltext\\'02\\'00.;}"
                       "{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
                       "\\pard Achados\\par\\pard\\ls1\\ilvl0\\fi-360\\li720 figado\\par\\pard\\ls1\\ilvl0\\fi-360\\li720 baco\\par"
                       "\\pard\\ls1\\ilvl0\\fi-360\\li720 rins\\par\\pard Conclusao\\par}");
    const char *const kComo[] = {"Ctrl+C e Ctrl+V de um item", "Ctrl+X e Ctrl+V de um item", "Enter e um item digitado"};
    const QString esperado[] = {QStringLiteral("Achados|A3. figado|A4. baco|A5. rins|A6. baco|Conclusao"),
                                QStringLiteral("Achados|A3. figado|A4. rins|A5. baco|Conclusao"),
                                QStringLiteral("Achados|A3. figado|A4. baco|A5. rins|A6. pancreas|Conclusao")};
    int errados = 0;
    for (int como = 0; como < 3; ++como) {
        SCOPED_TRACE(kComo[como]);
        TEditorDeLaudos editor;
        editor.resize(1400, 900);
        editor.show();
        TWPRichText &w = *editor.WPRichText1;
        ASSERT_TRUE(w.carregarRtf(rtf));
        w.setFocus();
        const auto inicio = [&w](const char *texto) {
            return w.document()->find(QRegularExpression(u'^' + QString::fromUtf8(texto))).selectionStart();
        };
        ASSERT_EQ(ColagemEsperada::listasComoSeVeem(w.document()).join(u'|'), QStringLiteral("Achados|A3. figado|A4. baco|A5. rins|Conclusao"));
        selecionarTexto(w, inicio("figado"), inicio("figado"));
        editor.acao(QStringLiteral("WPABullets1"))->trigger();
        if (como < 2) {
            selecionarTexto(w, inicio("baco"), inicio("rins"));
            QTest::keyClick(&w, como == 0 ? Qt::Key_C : Qt::Key_X, Qt::ControlModifier);
            selecionarTexto(w, inicio("Conclusao"), inicio("Conclusao"));
            QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
        } else {
            selecionarTexto(w, inicio("Conclusao") - 1, inicio("Conclusao") - 1);
            QTest::keyClick(&w, Qt::Key_Return);
            QTest::keyClicks(&w, QStringLiteral("pancreas"));
        }
        selecionarTexto(w, inicio("figado"), inicio("figado"));
        editor.acao(QStringLiteral("WPANumbering1"))->trigger();
        const QString linhas = ColagemEsperada::listasComoSeVeem(w.document()).join(u'|');
        errados += linhas != esperado[como];
        EXPECT_EQ(linhas.toStdString(), esperado[como].toStdString());
    }
    std::printf("[colagem] lista do 3 de marcadores a números: %d de 3 casos fora de sequência\n", errados);
}

namespace {

// The pasted paragraphs from `de` to the one before the one holding `ate` that are items of a list
// all of whose items were pasted, while the document's paragraph right before that list's first
// item, or right after its last, in the same frame or cell, is an item of a list of its kind and
// level: items numbered apart from the list beside them.
int itensAParte(const QTextDocument *documento, int de, int ate)
{
    const int inicio = documento->findBlock(de).position(), fim = documento->findBlock(ate).position();
    const auto colado = [&](const QTextBlock &b) { return b.position() >= inicio && b.position() < fim; };
    QList<const QTextList *> vistas;
    int n = 0;
    for (QTextBlock b = documento->findBlock(de); b.isValid() && b.position() < fim; b = b.next()) {
        const QTextList *lista = b.textList();
        if (!lista || vistas.contains(lista))
            continue;
        vistas.append(lista);
        bool dela = true;
        for (int i = 0; i < lista->count() && dela; ++i)
            dela = colado(lista->item(i));
        if (!dela)
            continue;
        const QTextBlock primeiro = lista->item(0), ultimo = lista->item(lista->count() - 1);
        for (const auto &[vizinho, item] : {std::pair(primeiro.previous(), primeiro), std::pair(ultimo.next(), ultimo)})
            if (vizinho.isValid() && !colado(vizinho) && vizinho.textList() && noMesmoLugarQue(vizinho, item)
                && ColagemEsperada::mesmaEspecie(vizinho.textList()->format(), lista->format())) {
                n += lista->count();
                break;
            }
    }
    return n;
}

} // namespace

// Whole list items, with their paragraph's end (an item, an item and the paragraph after it, the
// paragraph before an item and the item), copied or cut from the lists of the reports with lists
// (of numbers and bullets, of the second level, in cells) and pasted at the start and at the end of
// every paragraph: held to the model, which numbers as a word processor does
// (ColagemEsperada.h: the pasted items one list, which goes on in the list of their kind beside
// them), and counted where a pasted item is in a list of its own beside one of its kind and level.
TEST(ColagemNoEditorTeste, ItensDeListaColadosEmCadaLugarNumeramComoUmProcessadorDeTexto)
{
    int colagens = 0, diferentes = 0, aParte = 0, semModelo = 0;
    uint32_t semente = 0;
    for (const LaudoComLista &laudo : kLaudosComLista) {
        const std::unique_ptr<TEditorDeLaudos> editor = abrirLaudoComLista(laudo);
        TWPRichText &w = *editor->WPRichText1;
        const QByteArray aberto = w.rtfCompleto();
        for (int vez = 0; vez < 12; ++vez, ++semente) {
            Sorteio s(semente);
            const auto [de, ate] = itensInteiros(w.document(), [&s](int n) { return s.ate(n); });
            ASSERT_GE(de, 0) << laudo.nome;
            selecionarTexto(w, de, ate);
            const bool recorte = vez % 2;
            const std::string selecao = "«" + w.textCursor().selectedText().toStdString() + "»";
            ColagemEsperada esperada;
            esperada.copiado(w);
            QTest::keyClick(&w, recorte ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
            const QByteArray levado = w.rtfCompleto();
            QList<int> lugares;
            for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next()) {
                lugares.append(b.position());
                if (b.length() > 1)
                    lugares.append(b.position() + b.length() - 1);
            }
            for (const int para : std::as_const(lugares)) {
                SCOPED_TRACE(std::string(laudo.nome) + ", " + selecao + (recorte ? " recortado" : " copiado") + ", colado em "
                             + std::to_string(para));
                selecionarTexto(w, para, para);
                esperada.antes(w);
                if (!esperada.esperando()) {
                    ++semModelo;
                    continue;
                }
                QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
                ++colagens;
                const int apart = itensAParte(w.document(), para, w.textCursor().position());
                aParte += apart;
                const QString diferenca = esperada.depois(w);
                diferentes += !diferenca.isEmpty();
                if (!diferenca.isEmpty() && diferentes <= 10)
                    ADD_FAILURE() << "a colagem difere do modelo: " << diferenca.toStdString();
                else if (apart > 0 && aParte <= 10)
                    ADD_FAILURE() << apart << " itens colados numa lista à parte da sua vizinha";
                QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
                ASSERT_EQ(w.rtfCompleto().toStdString(), levado.toStdString()) << "o Ctrl+Z da colagem";
            }
            if (recorte)
                QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(w.rtfCompleto().toStdString(), aberto.toStdString()) << laudo.nome << ": o Ctrl+Z do recorte";
        }
    }
    std::printf("[colagem] %d colagens de itens inteiros de listas: %d diferentes do modelo, %d itens numerados à parte da lista vizinha da "
                "sua espécie; %d lugares sem modelo\n",
                colagens, diferentes, aParte, semModelo);
    EXPECT_EQ(diferentes, 0);
    EXPECT_EQ(aParte, 0);
    EXPECT_GT(colagens, 2000);
}

namespace {

// A QMimeData that relays every format of `dados` with its data, as a window system's clipboard or
// drag hands on what a program offered.
std::unique_ptr<QMimeData> repasse(const QMimeData *dados)
{
    auto r = std::make_unique<QMimeData>();
    for (const QString &formato : dados->formats())
        r->setData(formato, dados->data(formato));
    return r;
}

} // namespace

// What the editor copied is told its own by the token its data carries (TWPRichText::kFormatoDoTrecho),
// never by its type: the copy relayed by another QMimeData (its formats and data, as a clipboard or
// a drag hands them on) while it lives goes in as the selection, held to the model (read from its
// RTF, a paragraph's formats, a list item's or a cell's were lost: pasted at the caret, tables and
// pictures went in otherwise); data of the editor's format whose token names no copy of this
// process (another session of the program, the process id older sessions put there, a copy gone)
// is read from its RTF and never taken for a copy of this one.
TEST(ColagemNoEditorTeste, OQueOEditorCopiouSeReconhecePelaFichaQueLeva)
{
    int solturas = 0, diferentes = 0;
    uint32_t semente = 0;
    for (const QStringList &partes : kLaudosDasSelecoes) {
        const QString rtf = laudoComSecoes(partes + QStringList{QStringLiteral("PLIFP")});
        for (int vez = 0; vez < 6; ++vez, ++semente) {
            Sorteio s(semente);
            const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
            const int n = w->document()->characterCount() - 1;
            const int de = s.ate(n);
            selecionarTexto(*w, de, std::min(n, de + 1 + s.ate(30)));
            if (w->selecaoPropria().first >= 0)
                continue;
            const std::string selecao = "«" + w->textCursor().selectedText().toStdString() + "»";
            ColagemEsperada esperada;
            esperada.copiado(*w);
            QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
            // The copy stays on the clipboard while its relay is dropped.
            const std::unique_ptr<QMimeData> repassado = repasse(QGuiApplication::clipboard()->mimeData());
            for (int lugar = 0; lugar < kLugaresDaColagem; ++lugar) {
                const int para = lugarDaColagem(w->document(), LugarDaColagem(lugar), [&s](int k) { return s.ate(k); });
                if (para < 0)
                    continue;
                SCOPED_TRACE(partes.join(u' ').toStdString() + ", " + selecao + " repassado e solto em " + std::to_string(para));
                const QPoint ponto = pontoDaPosicao(*w, para);
                esperada.antes(*w, w->cursorNaPosicao(ponto).position());
                ASSERT_EQ(soltarEm(*w, ponto, repassado.get(), Qt::CopyAction, Qt::CopyAction), Qt::CopyAction);
                ++solturas;
                if (const QString diferenca = esperada.depois(*w); !diferenca.isEmpty() && ++diferentes <= 5) {
                    ADD_FAILURE() << "a soltura do repasse difere da seleção posta no lugar: " << diferenca.toStdString();
                }
                QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
            }
        }
    }
    std::cout << solturas << " solturas do que o editor copiou, repassado por outro QMimeData; " << diferentes << " diferentes da seleção\n";
    EXPECT_EQ(diferentes, 0);
    EXPECT_GT(solturas, 300);

    // Data of the editor's format that names no copy of this process: its RTF goes in.
    const QByteArray rtfDeFora = "{\\rtf1\\ansi\\pard de fora}";
    const std::unique_ptr<TWPRichText> w = abrirLaudo(QStringLiteral("{\\rtf1\\ansi\\pard um dois tres\\par}"));
    selecionarTexto(*w, 3, 7);
    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
    const std::unique_ptr<QMimeData> daCopia = repasse(QGuiApplication::clipboard()->mimeData());
    const struct {
        const char *nome;
        QByteArray ficha;
    } casos[] = {
        {"o número do processo, como sessões antigas o punham", QByteArray::number(QCoreApplication::applicationPid())},
        {"a ficha de uma cópia de outra sessão", QByteArray(32, 'a')},
        {"a ficha de uma cópia que já se foi", daCopia->data(TWPRichText::kFormatoDoTrecho)},
    };
    // The copy goes: the clipboard takes other data.
    QGuiApplication::clipboard()->setText(QStringLiteral("outro"));
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto *dados = new QMimeData;
        dados->setData(TWPRichText::kFormatoDoTrecho, caso.ficha);
        dados->setData(QStringLiteral("text/rtf"), rtfDeFora);
        QGuiApplication::clipboard()->setMimeData(dados);
        selecionarTexto(*w, 0, 0);
        QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w->document()->firstBlock().text(), QStringLiteral("de foraum dois tres"));
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    }
}

// Rows of a table that repeats its first one, two or three rows on each page, copied (their cells
// selected) and pasted at every kind of place: the pasted table repeats those of its rows that were
// repeated ones and no other (the text document's copy repeated as many rows as the table did, so
// that the last row copied alone was pasted as a repeated row), held to the model with the rows
// each table repeats.
TEST(ColagemNoEditorTeste, LinhasCopiadasDeUmaTabelaQueRepeteAsPrimeirasSoRepetemAsQueEramRepetidas)
{
    int colagens = 0, diferentes = 0;
    uint32_t semente = 0;
    // The generated report's table "H" repeats one, two or three rows by the texts before it.
    for (const QString &partes : {QStringLiteral("HP"), QStringLiteral("PHP"), QStringLiteral("PPHP")}) {
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes({partes}));
        QTextTable *tabela = nullptr;
        for (QTextFrame *quadro : w->document()->rootFrame()->childFrames())
            if (auto *t = qobject_cast<QTextTable *>(quadro); t && t->format().headerRowCount() > 0)
                tabela = t;
        ASSERT_NE(tabela, nullptr) << partes.toStdString();
        const int repetidas = tabela->format().headerRowCount();
        ASSERT_EQ(repetidas, partes.indexOf(u'H') + 1);
        const QByteArray aberto = w->rtfCompleto();
        for (int linha = 0; linha < tabela->rows(); ++linha)
            for (int linhas = 1; linha + linhas <= tabela->rows(); ++linhas, ++semente) {
                QTextCursor c = tabela->cellAt(linha, 0).firstCursorPosition();
                c.setPosition(tabela->cellAt(linha + linhas - 1, tabela->columns() - 1).firstPosition(), QTextCursor::KeepAnchor);
                w->setTextCursor(c);
                ASSERT_TRUE(w->textCursor().hasComplexSelection());
                ColagemEsperada esperada;
                esperada.copiado(*w);
                QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
                Sorteio s(semente);
                for (int lugar = 0; lugar < kLugaresDaColagem; ++lugar) {
                    const int para = lugarDaColagem(w->document(), LugarDaColagem(lugar), [&s](int n) { return s.ate(n); });
                    if (para < 0)
                        continue;
                    SCOPED_TRACE(std::to_string(repetidas) + " linhas repetidas, as linhas " + std::to_string(linha) + " a "
                                 + std::to_string(linha + linhas - 1) + " coladas em " + std::to_string(para) + " (" + kLugares[lugar] + ")");
                    selecionarTexto(*w, para, para);
                    esperada.antes(*w);
                    QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
                    ++colagens;
                    if (const QString diferenca = esperada.depois(*w); !diferenca.isEmpty() && ++diferentes <= 5) {
                        ADD_FAILURE() << "a colagem difere da seleção posta no lugar: " << diferenca.toStdString();
                    }
                    EXPECT_EQ(GradeDaTabela::defeitoNoDocumento(w->document()).toStdString(), "");
                    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
                    ASSERT_EQ(w->rtfCompleto().toStdString(), aberto.toStdString());
                }
            }
    }
    std::cout << colagens << " colagens de linhas de tabelas com linhas repetidas, " << diferentes << " diferentes da seleção\n";
    EXPECT_EQ(diferentes, 0);
}

namespace {

// A paragraph's formats as the physician sees them: alignment, indents, room above and below, list.
std::string formatosDoParagrafo(const QTextBlock &b)
{
    const QTextBlockFormat f = b.blockFormat();
    return QStringLiteral("alinhado %1, recuos %2 %3 %4, antes %5, depois %6, lista %7")
        .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
        .arg(f.leftMargin())
        .arg(f.rightMargin())
        .arg(f.textIndent())
        .arg(f.topMargin())
        .arg(f.bottomMargin())
        .arg(b.textList() ? b.textList()->format().style() : 0)
        .toStdString();
}

} // namespace

// A whole paragraph and the start of the table right after it (a click at the paragraph's start,
// Shift and a click in the table's first cell: the editor's own selection, the paragraph and the
// table's first row), copied and pasted in an empty paragraph, at a paragraph's start and in the
// middle of a line: the paragraph goes in with its own formats (a centred title with room above
// and below was pasted left-aligned, without the room), the first row right after it as a table of
// that row (no empty paragraph between them; the row of a table of one column was pasted as a plain
// paragraph), and the caret's paragraph after the table keeps its own; what other programs read of
// the copy has the paragraph's formats too. Over the word processors' test files and a report with
// a centred title before tables of one and of two columns.
TEST(ColagemNoEditorTeste, ParagrafoInteiroCopiadoComOInicioDaTabelaGuardaOsSeusFormatos)
{
    QStringList arquivos = {QStringLiteral("titulo")};
    for (const char *pasta : {"rtf", "docx"})
        for (const QString &nome : QDir(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(pasta)).entryList(QDir::Files))
            if (!nome.startsWith(u"fuzz"))
                arquivos.append(QLatin1String(pasta) + u'/' + nome);
    const QString titulo =
        QStringLiteral("{\\rtf1\\ansi\\pard\\qc\\sb120\\sa120 Titulo do laudo\\par\\trowd\\cellx8000\\pard\\intbl Medida unica\\cell\\row"
                       "\\pard\\qr\\sb120\\sa120 Segundo titulo\\par\\trowd\\cellx4000\\cellx8000\\pard\\intbl Orgao\\cell"
                       "\\pard\\intbl Medida\\cell\\row\\trowd\\cellx4000\\cellx8000\\pard\\intbl Figado\\cell\\pard\\intbl 12 cm\\cell\\row"
                       "\\pard Linha do meio do laudo\\par\\pard\\qj Fim\\par}");
    int paragrafos = 0, colagens = 0, diferentes = 0, comATabela = 0, diferentesDoModelo = 0;
    uint32_t semente = 0;
    for (const QString &arquivo : arquivos) {
        TWPRichText w;
        w.resize(1400, 800);
        w.show();
        if (arquivo == u"titulo") {
            ASSERT_TRUE(w.carregarRtf(titulo));
        } else {
            if (!abrirArquivo(w, arquivo))
                continue;
        }
        w.setFocus();
        QApplication::processEvents();
        w.document()->clearUndoRedoStacks();
        const QByteArray aberto = w.rtfCompleto();
        QList<int> inicios;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            if (const QTextBlock d = b.next(); b.length() > 1 && !QTextCursor(b).currentTable() && d.isValid() && QTextCursor(d).currentTable()
                && b.layout()->lineCount() > 0 && !SecoesDoDocumento::paragrafoSemLugar(b))
                inicios.append(b.position());
        for (const int inicio : inicios) {
            const QTextBlock b = w.document()->findBlock(inicio);
            const QTextTable *tabela = QTextCursor(b.next()).currentTable();
            const QTextTableCell primeira = tabela->cellAt(0, 0);
            const std::string original = formatosDoParagrafo(b);
            const QString texto = b.text();
            // The paragraph, the whole table and the start of the paragraph after it (the text
            // document's own selection), pasted at every kind of place, held to the model.
            if (const QTextBlock apos = w.document()->findBlock(tabela->lastPosition() + 1);
                apos.isValid() && apos.length() > 2 && w.document()->frameAt(apos.position()) == w.document()->frameAt(inicio)) {
                selecionarTexto(w, inicio, apos.position() + 2);
                ColagemEsperada esperada;
                esperada.copiado(w);
                QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
                Sorteio s(semente++);
                for (int lugar = 0; lugar < kLugaresDaColagem; ++lugar) {
                    const int para = lugarDaColagem(w.document(), LugarDaColagem(lugar), [&s](int n) { return s.ate(n); });
                    if (para < 0)
                        continue;
                    SCOPED_TRACE(arquivo.toStdString() + ", «" + texto.left(30).toStdString()
                                 + "», a tabela inteira e o começo do seguinte, colados em " + std::to_string(para) + " (" + kLugares[lugar] + ")");
                    selecionarTexto(w, para, para);
                    esperada.antes(w);
                    if (!esperada.esperando())
                        continue;
                    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
                    ++comATabela;
                    if (const QString diferenca = esperada.depois(w); !diferenca.isEmpty() && ++diferentesDoModelo <= 5) {
                        ADD_FAILURE() << "a colagem difere da seleção posta no lugar: " << diferenca.toStdString();
                    }
                    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
                    ASSERT_EQ(w.rtfCompleto().toStdString(), aberto.toStdString());
                }
            }
            // The click a letter or two into the cell's text (one at its very start may fall
            // before the table).
            if (primeira.lastPosition() == primeira.firstPosition())
                continue;
            {
                const int dentro = std::min(2, primeira.lastPosition() - primeira.firstPosition());
                ++paragrafos;
                QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, pontoDaPosicao(w, inicio));
                QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::ShiftModifier, pontoDaPosicao(w, primeira.firstPosition() + dentro));
                // (The editor's own selection; or, the table of one row, the text document's own.)
                ASSERT_EQ(w.selecaoPropria().first >= 0 ? w.selecaoPropria().first : w.textCursor().selectionStart(), inicio)
                    << arquivo.toStdString();
                QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
                // What other programs read: the paragraph with its formats.
                {
                    QTextDocument lido;
                    RtfReader leitor;
                    ASSERT_TRUE(leitor.ler(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")), &lido));
                    EXPECT_EQ(lido.firstBlock().text().toStdString(), texto.toStdString());
                    EXPECT_EQ(formatosDoParagrafo(lido.firstBlock()), original) << arquivo.toStdString() << ", no RTF para outros programas";
                }
                // An empty paragraph at the end, a paragraph's start, the middle of a line.
                QList<int> lugares;
                QTextCursor fim(w.document());
                fim.movePosition(QTextCursor::End);
                for (QTextBlock c = w.document()->begin(); c.isValid(); c = c.next())
                    if (!QTextCursor(c).currentTable() && c.length() > 3 && c.layout()->lineCount() > 0 && !SecoesDoDocumento::paragrafoSemLugar(c)
                        && c.position() > inicio + b.length()) {
                        lugares = {c.position(), c.position() + 2};
                        break;
                    }
                lugares.prepend(-1);
                for (const int lugar : lugares) {
                    SCOPED_TRACE(arquivo.toStdString() + ", «" + texto.left(30).toStdString() + "» e a primeira linha da tabela, colados em "
                                 + (lugar < 0 ? "um parágrafo vazio" : std::to_string(lugar)));
                    if (lugar < 0) {
                        w.setTextCursor(fim);
                        QTest::keyClick(&w, Qt::Key_Return);
                    } else {
                        selecionarTexto(w, lugar, lugar);
                    }
                    const int onde = w.textCursor().position();
                    const QTextBlock doCursor = w.textCursor().block();
                    const std::string doLugar = formatosDoParagrafo(doCursor);
                    const QString antes = doCursor.text().left(onde - doCursor.position()), depois = doCursor.text().mid(onde - doCursor.position());
                    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
                    ++colagens;
                    const QTextBlock colado = w.document()->findBlock(onde);
                    const QTextBlock seguinte = colado.next();
                    const QTextTable *nova = QTextCursor(seguinte).currentTable();
                    const QTextBlock resto = nova ? w.document()->findBlock(nova->lastPosition() + 1) : QTextBlock();
                    const bool certo = colado.text() == antes + texto && formatosDoParagrafo(colado) == original && nova && nova != tabela
                        && nova->rows() == 1 && nova->cellAt(0, 0).firstPosition() == seguinte.position() && resto.isValid() && resto.text() == depois
                        && formatosDoParagrafo(resto) == doLugar;
                    if (!certo && ++diferentes <= 8) {
                        ADD_FAILURE() << "colado «" << colado.text().toStdString() << "» " << formatosDoParagrafo(colado) << " em vez de «"
                                      << (antes + texto).toStdString() << "» " << original << "; depois dele "
                                      << (nova ? "uma tabela de " + std::to_string(nova->rows()) + " linhas"
                                               : "«" + seguinte.text().toStdString() + "»")
                                      << "; o resto da linha «" << resto.text().toStdString() << "» "
                                      << (resto.isValid() ? formatosDoParagrafo(resto) : "") << " em vez de «" << depois.toStdString() << "» "
                                      << doLugar;
                    }
                    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
                    if (lugar < 0)
                        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
                    ASSERT_EQ(w.rtfCompleto().toStdString(), aberto.toStdString());
                }
            }
        }
    }
    std::cout << paragrafos << " parágrafos inteiros copiados com o início da tabela seguinte, " << colagens << " colagens, " << diferentes
              << " sem os formatos do parágrafo, a linha em tabela ou o resto da linha como era; " << comATabela
              << " colagens do parágrafo com a tabela inteira e o começo do seguinte, " << diferentesDoModelo << " diferentes do modelo\n";
    EXPECT_EQ(diferentes, 0);
    EXPECT_EQ(diferentesDoModelo, 0);
    EXPECT_GT(paragrafos, 15);
    EXPECT_GT(comATabela, 30);
}

// Cells of a table (a row of it, or all of them) copied, as the editor copied them and as another
// session of the program offers them (read from their RTF), pasted at the end and at the start of
// each cell of another table whose paragraphs have formats of their own, and at the end of a
// paragraph of the body: the rest of the paragraph they went in, after the table put in, keeps
// that paragraph's formats (it took those of the paragraph after the table they were copied from,
// or the reader's own), as the paste model has it, and the report saved, reopened and saved again
// gives the same RTF.
TEST(ColagemNoEditorTeste, CelulasColadasDeixamOParagrafoOndeEntraramComOsSeusFormatos)
{
    const QString rtf =
        QStringLiteral("{\\rtf1\\ansi\\pard\\qr Titulo\\par\\trowd\\cellx3000\\cellx6000\\pard\\intbl A1\\cell\\pard\\intbl B1\\cell\\row"
                       "\\trowd\\cellx3000\\cellx6000\\pard\\intbl A2\\cell\\pard\\intbl B2\\cell\\row\\pard\\qc\\sb240 Meio\\par"
                       "\\trowd\\cellx4000\\cellx8000\\pard\\intbl\\qr Direita\\cell\\pard\\intbl\\qj\\li360 Justificada\\cell\\row"
                       "\\trowd\\cellx4000\\cellx8000\\pard\\intbl\\qc\\sa120 Centrada\\cell\\pard\\intbl\\qr Ultima\\cell\\row\\pard\\qj Fim\\par}");
    const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
    const QByteArray aberto = w->rtfCompleto();
    const auto inicioDe = [&w](const char *texto) { return w->document()->find(QLatin1String(texto)).selectionStart(); };
    int colagens = 0, diferentes = 0;
    for (const char *ate : {"B1", "B2"})
        for (const bool deOutraSessao : {false, true})
            for (const char *onde : {"Direita", "Justificada", "Centrada", "Ultima", "Titulo"})
                for (const bool noFim : {true, false}) {
                    SCOPED_TRACE(std::string("de A1 a ") + ate + (deOutraSessao ? ", de outra sessão," : "") + " colado "
                                 + (noFim ? "no fim de " : "no começo de ") + onde);
                    selecionarTexto(*w, inicioDe("A1"), inicioDe(ate));
                    ColagemEsperada esperada;
                    esperada.copiado(*w);
                    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
                    if (deOutraSessao) {
                        esperada.esquecer();
                        const QMimeData *copiado = QGuiApplication::clipboard()->mimeData();
                        auto *dados = new QMimeData;
                        for (const QString &f : copiado->formats())
                            dados->setData(f, f == TWPRichText::kFormatoDoTrecho ? QByteArray("de outra sessao") : copiado->data(f));
                        QGuiApplication::clipboard()->setMimeData(dados);
                    }
                    const QTextBlock paragrafo = w->document()->findBlock(inicioDe(onde));
                    const std::string formatos = formatosDoParagrafo(paragrafo);
                    const int para = noFim ? paragrafo.position() + paragrafo.length() - 1 : paragrafo.position();
                    selecionarTexto(*w, para, para);
                    esperada.antes(*w);
                    QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
                    ++colagens;
                    // The table put in, and the paragraph after it.
                    const QTextTable *posta = nullptr;
                    for (QTextBlock b = w->document()->findBlock(para); b.isValid() && !posta; b = b.next())
                        if (const QTextTable *t = QTextCursor(b).currentTable(); t && t->firstPosition() > para)
                            posta = t;
                    ASSERT_NE(posta, nullptr);
                    const QTextBlock resto = w->document()->findBlock(posta->lastPosition() + 1);
                    if (formatosDoParagrafo(resto) != formatos && ++diferentes <= 6)
                        ADD_FAILURE() << "depois das células coladas, «" << resto.text().toStdString() << "» " << formatosDoParagrafo(resto)
                                      << " em vez de " << formatos;
                    if (const QString d = esperada.depois(*w); !d.isEmpty())
                        ADD_FAILURE() << "a colagem difere da seleção posta no lugar: " << d.toStdString();
                    EXPECT_EQ(mudaAoReabrir(*w).toStdString(), "");
                    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
                    ASSERT_EQ(w->rtfCompleto().toStdString(), aberto.toStdString());
                }
    std::cout << colagens << " colagens de células, " << diferentes << " sem os formatos do parágrafo onde entraram depois da tabela\n";
    EXPECT_EQ(diferentes, 0);
}
