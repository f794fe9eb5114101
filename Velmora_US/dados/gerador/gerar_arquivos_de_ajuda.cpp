// Draws the tutorial pictures ("resources/<n>.png", 800 x 593) from the program's own screens and
// writes the quick-start guide PDF from guia_de_inicio_rapido.html. Run it by hand (target
// gerar_arquivos_de_ajuda) after a change of the screens; its output is kept in dados/programa.
//
//   gerar_arquivos_de_ajuda <dados/programa> <guia_de_inicio_rapido.html>

#include "Abdome/ConfigAbdome.h"
#include "Comum/AvisoNaBarraDeStatus.h"
#include "Comum/PageControl.h"
#include "DialogosWidgets.h"
#include "Editor/WPRichText.h"
#include "Janelas/Form_FormularioDeFeedback.h"
#include "Janelas/Form_RefRapida.h"
#include "Janelas/form_AvisoLegal.h"
#include "Moldura/FormularioDeExame.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "Principal/MenuPrincipal.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

namespace {

// Shared by the calls of slide: main sets the output folder before the first picture, and g_numero
// counts the pictures from 0.
QString g_saida;
int g_numero = 0;

// One picture: the screen, scaled into the upper part, and the caption below it.
void slide(const QPixmap &tela, const QString &titulo, const QString &texto)
{
    QImage imagem(800, 593, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(QRect(0, 0, 800, 44), QColor(0, 0, 128));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(16, 0, 770, 44), Qt::AlignVCenter | Qt::AlignLeft, titulo);
    const QRect area(10, 52, 780, 440);
    // Scales to the largest size that fits the area without distortion, then centres it
    // horizontally. A grab of 1002 x 690 becomes 638 x 440 and starts at x = 10 + (780 - 638) / 2
    // = 81; a wide, low one fills the width and leaves space below.
    const QSize tamanho = tela.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect alvo(area.left() + (area.width() - tamanho.width()) / 2, area.top(), tamanho.width(), tamanho.height());
    p.drawPixmap(alvo, tela);
    p.setPen(QColor(135, 206, 235));
    // A one-pixel outline drawn by drawRect lies one pixel beyond the rectangle on the right and
    // bottom, so the rectangle is shrunk to keep the frame on the picture.
    p.drawRect(alvo.adjusted(0, 0, -1, -1));
    f.setPixelSize(17);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(27, 42, 56));
    p.drawText(QRect(20, 500, 760, 80), Qt::AlignCenter | Qt::TextWordWrap, texto);
    p.setPen(Qt::gray);
    f.setPixelSize(12);
    p.setFont(f);
    // The counter starts at 0, so the first picture reads "1 / 20". The total is written out by
    // hand and matches the twenty calls of slide in main; adding or removing a picture means
    // changing it.
    p.drawText(QRect(0, 574, 790, 18), Qt::AlignRight, QStringLiteral("%1 / 20").arg(g_numero + 1));
    // The painter has to finish with the image before it is saved.
    p.end();
    // The number goes up only here, after the footer has used it, so the files run from 0.png to
    // 19.png and the order of the calls in main is the order of the tutorial.
    imagem.save(g_saida + QStringLiteral("/resources/%1.png").arg(g_numero++));
}

// The main window with a menu drawn open over it.
QPixmap comMenu(QWidget *janela, QMenu *menu, const QPoint &onde, QMenu *submenu = nullptr)
{
    // Grabbing a widget does not include popups, and opening a menu with exec would wait for the
    // user. The menu is therefore rendered separately and painted over the window's picture at the
    // given point.
    QPixmap tela = janela->grab();
    QPainter p(&tela);
    // A menu that was never shown has not been given its proper size yet, so it is sized before
    // the grab.
    menu->adjustSize();
    p.drawPixmap(onde, menu->grab());
    if (submenu) {
        submenu->adjustSize();
        // The submenu overlaps the right edge of its menu by 4 pixels and starts 120 pixels below
        // the top of it. That offset is fixed and does not follow the entry the submenu belongs
        // to.
        p.drawPixmap(onde + QPoint(menu->width() - 4, 120), submenu->grab());
    }
    return tela;
}

// Shows the window without blocking, lets the pending layout and paint events run, and grabs it.
// The window is hidden again but not deleted; that is left to the caller.
QPixmap janelaSozinha(QWidget *w)
{
    w->show();
    QApplication::processEvents();
    const QPixmap r = w->grab();
    w->hide();
    return r;
}

} // namespace

// Takes the pictures from one main window that is led from state to state, so the order of the
// steps matters: each picture shows what the steps before it left behind. Returns 2 when an
// argument is missing, 1 when the guide cannot be opened and 0 at the end.
int main(int argc, char **argv)
{
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    QApplication app(argc, argv);
    if (argc < 3) {
        qWarning("uso: gerar_arquivos_de_ajuda <dados/programa> <guia.html>");
        return 2;
    }
    g_saida = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_saida + QStringLiteral("/resources"));
    QTemporaryDir temp;
    // Both variables point to the temporary folder before the main window is created. The folder
    // is removed when temp is destroyed, which happens after the destruction of the window because
    // temp is declared earlier.
    qputenv("VELMORA_COMMON_APPDATA", temp.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", temp.path().toUtf8());
    QDir().mkpath(temp.path() + QStringLiteral("/Ostrak"));
    Identificador_do_Aplicativo = QStringLiteral("velmora_us");
    DialogosWidgets::instalar();
    Intervalos::definirImediato(true);

    TFormPrincipal principal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash")});
    QTimer aviso;
    // A modal dialog opened inside FormCreate would hold the run until someone answered it. Its
    // own event loop still serves the timer, which looks every 5 ms for the legal notice and
    // clicks its agree button. The cast gives null when no dialog or a different one is active,
    // and then nothing is clicked.
    QObject::connect(&aviso, &QTimer::timeout, [&] {
        if (auto *a = qobject_cast<TFormAvisoLegal *>(QApplication::activeModalWidget()))
            a->btnConcordo->click();
    });
    aviso.start(5);
    principal.FormCreate();
    aviso.stop();
    // A fixed size gives the pictures of the whole window the same scale; the events are processed
    // so that the layout has settled before the first grab.
    principal.resize(1002, 690);
    QApplication::processEvents();
    auto *menu = static_cast<TMenuPrincipal *>(principal.MainMenu_Velmora_US);
    // Finds a menu by its object name, so the names used below must match those in TMenuPrincipal.
    // comMenu needs the main menu to exist, while a null submenu is simply not drawn.
    const auto menuDe = [&](const char *nome) { return menu->findChild<QMenu *>(QLatin1String(nome)); };
    // Gives the left edge of the menu's title in the bar, so the drawn menu hangs below its own
    // title. The vertical position, 22, is passed by hand.
    const auto x = [&](const char *nome) { return menu->actionGeometry(menu->findChild<QMenu *>(QLatin1String(nome))->menuAction()).left(); };

    slide(principal.grab(), QStringLiteral("Bem-vindo ao Velmora US"),
          QStringLiteral("Em um minuto você verá como gerar, revisar e personalizar seus laudos de ultrassonografia."));
    slide(principal.PageControl2->grab(), QStringLiteral("Uma aba para cada exame"),
          QStringLiteral("Clique na aba do exame que vai laudar. A última aba é o Editor de Laudos."));
    TFormularioDeExame *abdome = principal.formularioDeExame(QStringLiteral("TFormAbdome"));
    slide(abdome->grab(), QStringLiteral("Preencha os achados"),
          QStringLiteral("Marque o que encontrou. Campos numéricos em vermelho ainda têm o valor padrão; ao alterá-los, ficam pretos."));
    // The panels are opened for one picture and closed again afterwards, with the events processed
    // each time so that the grab shows the new layout.
    abdome->btnExpandirTodosPaineisClick();
    QApplication::processEvents();
    slide(abdome->grab(), QStringLiteral("Painéis por órgão"),
          QStringLiteral("Cada órgão tem seu painel. Os botões da barra inferior abrem e fecham todos de uma vez."));
    abdome->btnFecharTodosPaineisClick();
    QApplication::processEvents();
    // Grabs the widget that holds the button, so the picture shows the button with its
    // surroundings.
    slide(abdome->btnGerarLaudo->parentWidget()->grab(), QStringLiteral("Gerar Laudo"),
          QStringLiteral("Clique em \"Gerar Laudo\": o Velmora escreve o laudo com as frases, as medidas e a conclusão."));
    // The editor's tab is brought to the front first, because the next picture is of the whole
    // window and would otherwise show the exam.
    principal.PageControl2->setCurrentWidget(principal.tpEditorDeLaudosWPTools);
    principal.WPRichText1->setHtml(QStringLiteral(
        "<p align=center><b>ULTRASSONOGRAFIA DO ABDOME TOTAL</b></p><p>Fígado com dimensões normais, contornos regulares, bordas finas e "
        "ecotextura homogênea.</p><p>Vesícula biliar com forma e dimensões normais, paredes finas e regulares e conteúdo anecogênico.</p>"
        "<p><b>CONCLUSÃO:</b></p><p>Exame sem anormalidades detectáveis pelo método.</p>"));
    QApplication::processEvents();
    slide(principal.grab(), QStringLiteral("O laudo no Editor de Laudos"),
          QStringLiteral("Revise e edite o texto como em um processador de textos: salve, imprima ou exporte em PDF."));
    slide(principal.tpEditorDeLaudosWPTools->grab(), QStringLiteral("Cole em outro programa"),
          QStringLiteral("No modo paralelo o laudo já está na memória: cole com Ctrl+V no seu sistema."));
    // Back to the first tab, so the menu pictures have an exam form behind them and not the
    // report.
    principal.PageControl2->setCurrentIndex(0);
    QApplication::processEvents();
    slide(comMenu(&principal, menuDe("MenuConfigUS"), QPoint(x("MenuConfigUS"), 22)), QStringLiteral("Menu Configurações"),
          QStringLiteral("Fontes, cores, unidades, cabeçalho, assinatura e o comportamento do Velmora são ajustados aqui."));
    slide(comMenu(&principal, menuDe("MenuConfigUS"), QPoint(x("MenuConfigUS"), 22), menuDe("Configuraesdeexames2")),
          QStringLiteral("Configurações de cada exame"),
          QStringLiteral("Cada exame tem suas opções: título, ordem dos parágrafos e conclusões preferidas."));
    slide(comMenu(&principal, menuDe("MenuConfigUS"), QPoint(x("MenuConfigUS"), 22), menuDe("ExibirOcultarexames1")),
          QStringLiteral("Exibir e ocultar exames"), QStringLiteral("Esconda as abas dos exames que você não faz; a escolha é lembrada."));
    // The window is stored in the global variable that holds it while it is open, not in a local
    // one. It has no parent, so it is deleted by hand, and the variable is set back to null so
    // that nobody finds a deleted window there.
    FormConfigAbdome = new TFormConfigAbdome(nullptr);
    slide(janelaSozinha(FormConfigAbdome), QStringLiteral("Configurações do abdome"),
          QStringLiteral("Ajuste o exame e escreva o texto pós-laudo, que fecha cada laudo daquele exame."));
    delete FormConfigAbdome;
    FormConfigAbdome = nullptr;
    slide(comMenu(&principal, menuDe("MenuConfigUS"), QPoint(x("MenuConfigUS"), 22)), QStringLiteral("Suas próprias frases"),
          QStringLiteral("\"Ver / Modificar as frases do Velmora\" permite reescrever qualquer frase dos laudos."));
    slide(comMenu(&principal, menuDe("Mscarasdelaudo1"), QPoint(x("Mscarasdelaudo1"), 22), menuDe("UsarMscaras1")),
          QStringLiteral("Máscaras de laudo"), QStringLiteral("Guarde até cinco laudos prontos e insira-os no editor com um clique."));
    auto *referencias = new TFormRefRapida(nullptr);
    slide(janelaSozinha(referencias), QStringLiteral("Referências rápidas"),
          QStringLiteral("Uma folha para tabelas de valores normais e fórmulas, sempre à mão no menu."));
    delete referencias;
    AvisoNaBarraDeStatus::publicarAvisoDeAtualizacao(QStringLiteral("https://www.ostrakvuravovi.com.br/downloads/"));
    // Lets the status bar show the published notice before the grab.
    QApplication::processEvents();
    slide(principal.grab(), QStringLiteral("Atualizações"),
          QStringLiteral("Quando houver uma nova versão, o aviso vermelho aparece na barra de status. Clique nele para baixá-la."));
    AvisoNaBarraDeStatus::publicar(QString(), QString());
    slide(comMenu(&principal, menuDe("Ajuda1"), QPoint(x("Ajuda1"), 22)), QStringLiteral("Ajuda"),
          QStringLiteral("Ajuda, guia de início rápido, este tutorial e o suporte técnico ficam no menu Ajuda."));
    slide(comMenu(&principal, menuDe("Ferramentas1"), QPoint(x("Ferramentas1"), 22)), QStringLiteral("Ferramentas"),
          QStringLiteral("Envie sugestões ao fabricante, teste as configurações avançadas e procure atualizações."));
    // The panel is filled with sample text to show the plugin mode without a RIS. It is hidden
    // again after the picture, so the closing one shows the ordinary window.
    principal.advPanelPluginModeInfo->show();
    principal.lblPluginModeInfo->setText(QStringLiteral("date:05/03/2026 time:14:07 pid:123 accession n.:A9  procedure:US ABDOME TOTAL"));
    QApplication::processEvents();
    slide(principal.grab(), QStringLiteral("Modo plugin (RIS)"),
          QStringLiteral("Aberto pelo RIS, o Velmora mostra só o exame pedido e devolve o laudo ao terminar."));
    principal.advPanelPluginModeInfo->hide();
    auto *feedback = new TFormFormularioDeFeedback(nullptr);
    slide(janelaSozinha(feedback), QStringLiteral("Fale com o fabricante"),
          QStringLiteral("Sugestões, críticas e falhas: a mensagem vai pelo navegador, com a versão do Velmora."));
    delete feedback;
    slide(principal.grab(), QStringLiteral("Pronto!"), QStringLiteral("Escolha o exame, preencha, gere o laudo e revise. Bom trabalho!"));

    // The quick-start guide.
    QFile html(QString::fromLocal8Bit(argv[2]));
    // The pictures are already on disk at this point; a guide that cannot be opened costs only the
    // PDF.
    if (!html.open(QIODevice::ReadOnly))
        return 1;
    QTextDocument guia;
    guia.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // The bytes are decoded as UTF-8, so the guide has to be saved in that encoding to keep its
    // accents.
    guia.setHtml(QString::fromUtf8(html.readAll()));
    QPdfWriter pdf(g_saida + QStringLiteral("/Guia_de_inicio_rapido_do_Velmora.pdf"));
    // Size and margins are set before printing because the document is broken into pages by the
    // layout of the device. A4 is 210 x 297 mm, so margins of 20 mm leave a paintable area of 170
    // x 257 mm.
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("Guia de início rápido do Velmora US"));
    pdf.setCreator(QStringLiteral("Velmora US"));
    guia.print(&pdf);
    principal.hide();
    return 0;
}
