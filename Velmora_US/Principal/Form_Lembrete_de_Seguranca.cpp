#include "Form_Lembrete_de_Seguranca.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

TFormLembretedeSeguranca *FormLembretedeSeguranca = nullptr;

namespace {

const QColor kAzulCeu(135, 206, 235);
const QColor kVermelho(255, 0, 0);

// The reminder's picture: a warning sign.
QPixmap figuraDeAtencao()
{
    QPixmap imagem(96, 96);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 210, 0));
    p.drawPolygon(QPolygonF({QPointF(48, 6), QPointF(90, 86), QPointF(6, 86)}));
    QFont f = p.font();
    f.setPixelSize(52);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(6, 24, 84, 62), Qt::AlignCenter, QStringLiteral("!"));
    return imagem;
}

} // namespace

TFormLembretedeSeguranca::TFormLembretedeSeguranca(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TFormLembretedeSeguranca"));
    setWindowTitle(QStringLiteral("Velmora: Lembrete de segurança"));
    setAutoFillBackground(true);
    auto *linha = new QHBoxLayout(this);
    ImagemIlustrativa = new QLabel(this);
    ImagemIlustrativa->setObjectName(QStringLiteral("ImagemIlustrativa"));
    ImagemIlustrativa->setScaledContents(true);
    ImagemIlustrativa->setFixedSize(96, 96);
    ImagemIlustrativa->setPixmap(figuraDeAtencao());
    linha->addWidget(ImagemIlustrativa, 0, Qt::AlignTop);
    auto *coluna = new QVBoxLayout;
    LabelMensagem = new QLabel(this);
    LabelMensagem->setObjectName(QStringLiteral("LabelMensagem"));
    LabelMensagem->setWordWrap(true);
    LabelMensagem->setTextFormat(Qt::PlainText);
    LabelMensagem->setStyleSheet(QStringLiteral("color: navy; font-weight: bold; font-size: 16px;"));
    coluna->addWidget(LabelMensagem, 1);
    rbOpcaoSim = new QRadioButton(QStringLiteral("SIM"), this);
    rbOpcaoSim->setObjectName(QStringLiteral("rbOpcaoSim"));
    rbOpcaoNao = new QRadioButton(QStringLiteral("NÃO"), this);
    rbOpcaoNao->setObjectName(QStringLiteral("rbOpcaoNao"));
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(rbOpcaoSim);
    opcoes->addWidget(rbOpcaoNao);
    opcoes->addStretch();
    coluna->addLayout(opcoes);
    linha->addLayout(coluna, 1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFormLembretedeSeguranca::Timer1Timer);
    connect(rbOpcaoSim, &QRadioButton::clicked, this, &TFormLembretedeSeguranca::rbOpcaoSimClick);
    connect(rbOpcaoNao, &QRadioButton::clicked, this, &TFormLembretedeSeguranca::rbOpcaoNaoClick);
    resize(440, 200);
    FormCreate();
}

void TFormLembretedeSeguranca::FormCreate()
{
    pintar(kAzulCeu);
    Timer1->start();
}

void TFormLembretedeSeguranca::pintar(const QColor &cor)
{
    m_cor = cor;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, cor);
    setPalette(paleta);
}

void TFormLembretedeSeguranca::Timer1Timer()
{
    pintar(m_cor == kAzulCeu ? kVermelho : kAzulCeu);
}

void TFormLembretedeSeguranca::rbOpcaoSimClick()
{
    m_resposta = QStringLiteral("yes");
    done(6);
}

void TFormLembretedeSeguranca::rbOpcaoNaoClick()
{
    m_resposta = QStringLiteral("no");
    done(7);
}
