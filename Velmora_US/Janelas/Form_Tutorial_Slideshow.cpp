/*
 * Shows numbered pictures one at a time in a dialog. The arrows and a click on the picture all end
 * in Avanca_Imagem or Retrocede_Imagem, which move the global slide number within its limits and
 * pass it to carregar, where the label's picture is set. The number belongs to no window, so it
 * outlives the dialog that changed it.
 */
#include "Form_Tutorial_Slideshow.h"

#include "Comum/ArquivosDoPrograma.h"
#include "Comum/JanelaModal.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// Moved before the picture is loaded, so it can name a picture that could not be read while the
// label still shows an earlier one.
int Slide_Atual_do_Tutorial = 0;
TFormTutorialSlideshow *FormTutorialSlideshow = nullptr;

namespace {

// Numbering starts at 0, so 19 is the twentieth picture.
constexpr int kUltimaImagem = 19;

// A 48-pixel arrow pointing left or right.
QIcon seta(bool paraADireita)
{
    // A new pixmap holds undefined pixels; without the transparent fill the corners outside the
    // circle could show garbage.
    QPixmap imagem(48, 48);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 100, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, 44, 44));
    // The two triangles mirror each other about x = 24, the middle of the 48 pixels: 18 becomes 30
    // and the tip at 34 becomes 14.
    QPolygonF ponta = paraADireita ? QPolygonF({QPointF(18, 12), QPointF(34, 24), QPointF(18, 36)})
                                   : QPolygonF({QPointF(30, 12), QPointF(14, 24), QPointF(30, 36)});
    p.setBrush(Qt::white);
    p.drawPolygon(ponta);
    return QIcon(imagem);
}

QPushButton *botaoDeSeta(QWidget *pai, const char *nome, bool paraADireita)
{
    auto *b = new QPushButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(seta(paraADireita));
    b->setIconSize(QSize(48, 48));
    b->setFlat(true);
    b->setFixedSize(56, 56);
    return b;
}

} // namespace

TFormTutorialSlideshow::TFormTutorialSlideshow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormTutorialSlideshow"));
    setWindowTitle(QStringLiteral("Aprenda a usar o Velmora em 1 minuto"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("TFormTutorialSlideshow { background: white; }"));
    auto *coluna = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(800, 593);
    // A picture of another size is stretched to 800 x 593 without keeping its proportions.
    Image1->setScaledContents(true);
    Image1->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the clicks are caught in eventFilter.
    Image1->installEventFilter(this);
    coluna->addWidget(Image1, 0, Qt::AlignHCenter);
    auto *linha = new QHBoxLayout;
    btnRetroceder = botaoDeSeta(this, "btnRetroceder", false);
    btnAvancar = botaoDeSeta(this, "btnAvancar", true);
    btnFecharTutorial = new QPushButton(QStringLiteral("Fechar janela"), this);
    btnFecharTutorial->setObjectName(QStringLiteral("btnFecharTutorial"));
    linha->addWidget(btnRetroceder);
    linha->addStretch();
    linha->addWidget(btnFecharTutorial);
    linha->addStretch();
    linha->addWidget(btnAvancar);
    coluna->addLayout(linha);
    connect(btnAvancar, &QPushButton::clicked, this, &TFormTutorialSlideshow::btnAvancarClick);
    connect(btnRetroceder, &QPushButton::clicked, this, &TFormTutorialSlideshow::btnRetrocederClick);
    connect(btnFecharTutorial, &QPushButton::clicked, this, &TFormTutorialSlideshow::btnFecharTutorialClick);
    // The window opens on its first picture; the arrows go on from the number reached before.
    carregar(0);
}

bool TFormTutorialSlideshow::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == Image1 && evento->type() == QEvent::MouseButtonRelease) {
        Image1Click();
        return true;
    }
    return QDialog::eventFilter(alvo, evento);
}

void TFormTutorialSlideshow::carregar(int numero)
{
    // A missing or unreadable picture leaves the previous one.
    const QString arquivo = Imagem_do_Tutorial(numero);
    if (!QFileInfo::exists(arquivo))
        return;
    const QPixmap imagem(arquivo);
    if (imagem.isNull())
        return;
    // Both change together and only after a good read, so m_imagem names the picture on screen.
    Image1->setPixmap(imagem);
    m_imagem = arquivo;
}

void TFormTutorialSlideshow::Avanca_Imagem()
{
    // On 19 the number stays put and the same picture is loaded again; there is no wrap to 0.
    if (Slide_Atual_do_Tutorial < kUltimaImagem)
        ++Slide_Atual_do_Tutorial;
    carregar(Slide_Atual_do_Tutorial);
}

void TFormTutorialSlideshow::Retrocede_Imagem()
{
    if (Slide_Atual_do_Tutorial > 0)
        --Slide_Atual_do_Tutorial;
    carregar(Slide_Atual_do_Tutorial);
}

void TFormTutorialSlideshow::btnFecharTutorialClick()
{
    accept();
}

void Instancia_e_Exibe_Tutorial_Slideshow()
{
    Exibe_Janela_Modal(FormTutorialSlideshow);
}
