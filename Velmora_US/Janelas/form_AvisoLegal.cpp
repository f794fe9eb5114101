/*
 * Draws the legal text into a picture and asks for an answer to it in a frameless modal dialog.
 * The buttons and reject() end the dialog through done() with one of two results, which the caller
 * reads. In test mode showEvent, FormActivate and UMActivated form a timed chain that ends in
 * acceptance without a click.
 */
#include "form_AvisoLegal.h"

#include "Ostrak_RotinasGerais.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFormAvisoLegal *FormAvisoLegal = nullptr;

// Draws at the size asked for instead of scaling, so the letters stay equally large in each use.
// The margins come off first: 562 x 179 leaves 542 x 163 for the text, and lines that do not fit
// in that height are cut off.
QPixmap Imagem_do_Texto_Legal(const QSize &tamanho)
{
    static const QString texto =
        QStringLiteral("O Velmora US é uma ferramenta de auxílio à digitação de laudos de ultrassonografia. As frases, medidas, cálculos e "
                       "conclusões que ele sugere são apenas um ponto de partida: o médico que assina o laudo é o único responsável por "
                       "conferir, corrigir e validar todo o seu conteúdo antes de entregá-lo ao paciente.\n\n"
                       "Os cálculos (volumes, idades gestacionais, pesos fetais, índices e classificações) dependem dos dados digitados e das "
                       "tabelas de referência configuradas, e devem ser conferidos. O uso do programa implica a aceitação destes termos.");
    QPixmap imagem(tamanho);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setPen(QColor(32, 32, 32));
    QFont fonte = p.font();
    // Sized in pixels, not points, so the screen's resolution setting does not change how many
    // lines the text takes.
    fonte.setPixelSize(13);
    p.setFont(fonte);
    p.drawText(imagem.rect().adjusted(10, 8, -10, -8), Qt::TextWordWrap | Qt::AlignJustify, texto);
    return imagem;
}

TFormAvisoLegal::TFormAvisoLegal(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormAvisoLegal"));
    setFixedSize(594, 274);
    setModal(true);

    lblTitulo = new QLabel(QStringLiteral("IMPORTANTE: AVISO LEGAL"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 15px;"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(562, 179);
    // The label's fixed size must be set before this line, because the picture is drawn to it.
    Image1->setPixmap(Imagem_do_Texto_Legal(Image1->size()));
    btnConcordo = new QPushButton(QStringLiteral("Concordo"), this);
    btnConcordo->setObjectName(QStringLiteral("btnConcordo"));
    btnDiscordo = new QPushButton(QStringLiteral("Discordo"), this);
    btnDiscordo->setObjectName(QStringLiteral("btnDiscordo"));
    for (QPushButton *b : {btnConcordo, btnDiscordo}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        // Buttons in a dialog are auto-default unless told otherwise; with this off, Enter does
        // not pick an answer for the user.
        b->setAutoDefault(false);
    }
    // accept() would give 1, which is neither of the two results.
    connect(btnConcordo, &QPushButton::clicked, this, [this] { done(RESULTADO_CONCORDO); });
    connect(btnDiscordo, &QPushButton::clicked, this, [this] { done(RESULTADO_DISCORDO); });

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnConcordo);
    botoes->addWidget(btnDiscordo);
    botoes->addStretch();
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(lblTitulo);
    coluna->addWidget(Image1, 0, Qt::AlignHCenter);
    coluna->addLayout(botoes);
}

void TFormAvisoLegal::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The flag keeps a second show from starting the chain again; the zero timer waits until the
    // event loop runs, after the show has finished.
    if (!m_ativado) {
        m_ativado = true;
        QTimer::singleShot(0, this, &TFormAvisoLegal::FormActivate);
    }
}

// QDialog sends both Esc and close() here, and its own version would return 0.
void TFormAvisoLegal::reject()
{
    // Closing the notice in any other way is a refusal.
    done(RESULTADO_DISCORDO);
}

void TFormAvisoLegal::FormActivate()
{
    if (!Modo_de_Teste)
        return;
    QApplication::processEvents();
    QTimer::singleShot(Intervalos::ms(1000), this, &TFormAvisoLegal::UMActivated);
}

void TFormAvisoLegal::UMActivated()
{
    done(RESULTADO_CONCORDO);
}
