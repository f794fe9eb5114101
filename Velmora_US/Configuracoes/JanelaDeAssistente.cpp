/*
 * Builds the frame shared by wizard dialogs, a stack of pages above a back and forward bar, and
 * sends closing through one place. Escape and the title bar button both end in closeEvent, which
 * asks podeFechar and then finishes the dialog with resultado. fecharSemPerguntar takes the same
 * path without the question.
 */
#include "JanelaDeAssistente.h"

#include "Ostrak_RotinasGerais.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

const QString TJanelaDeAssistente::kEstiloDoCabecalho = QStringLiteral("color: maroon; font-weight: bold; font-size: 13pt;");
const QString TJanelaDeAssistente::kEstiloDaPergunta = QStringLiteral("color: navy; font-weight: bold; font-size: 12pt;");
const QString TJanelaDeAssistente::kEstiloDaExplicacao = QStringLiteral("font-style: italic;");

TJanelaDeAssistente::TJanelaDeAssistente(const QString &classe, const QSize &area, int alturaDasPaginas, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(classe);
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    resize(area);
    auto *coluna = new QVBoxLayout(this);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // With 400, the stack stays 400 pixels high and the stretch takes up the rest, keeping the bar
    // at the bottom; with 0, the stack itself grows.
    if (alturaDasPaginas > 0) {
        PageControl1->setFixedHeight(alturaDasPaginas);
        coluna->addWidget(PageControl1);
        coluna->addStretch(1);
    } else {
        coluna->addWidget(PageControl1, 1);
    }
    auto *barra = new QHBoxLayout;
    btVoltar = new QPushButton(QStringLiteral("<=  Voltar"), this);
    btVoltar->setObjectName(QStringLiteral("btVoltar"));
    btAvancar = new QPushButton(QStringLiteral("Avançar  =>"), this);
    btAvancar->setObjectName(QStringLiteral("btAvancar"));
    // Push buttons in a QDialog are auto-default, so Enter in a field could otherwise turn the
    // page.
    for (QPushButton *b : {btVoltar, btAvancar})
        b->setAutoDefault(false);
    barra->addWidget(btVoltar);
    barra->addStretch(1);
    barra->addWidget(btAvancar);
    coluna->addLayout(barra);
    // The virtual call is resolved at click time, so the derived handler runs although the
    // connection is made in the base constructor.
    connect(btVoltar, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btVoltarClick(); }); });
    connect(btAvancar, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btAvancarClick(); }); });
}

QLabel *TJanelaDeAssistente::rotulo(QWidget *pai, const QString &texto, const QString &estilo)
{
    auto *l = new QLabel(texto, pai);
    l->setWordWrap(true);
    if (!estilo.isEmpty())
        l->setStyleSheet(estilo);
    return l;
}

void TJanelaDeAssistente::fecharSemPerguntar()
{
    // close() delivers closeEvent before it returns, so the flag covers just this one close and
    // later ones ask again.
    m_fechando = true;
    close();
    m_fechando = false;
}

void TJanelaDeAssistente::closeEvent(QCloseEvent *evento)
{
    bool pode = m_fechando;
    if (!pode)
        Executa_Protegido([&] { pode = podeFechar(); });
    // pode starts false on an ordinary close, so if podeFechar throws before assigning it, the
    // window does not close.
    if (!pode) {
        evento->ignore();
        return;
    }
    evento->accept();
    done(resultado());
}

// QDialog calls this on Escape, and its default would hide the window without asking podeFechar.
void TJanelaDeAssistente::reject()
{
    close();
}
