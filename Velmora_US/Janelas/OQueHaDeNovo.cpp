/*
 * Shows a text file read-only in a dialog. The file is read in FormShow, which showEvent calls
 * each time the program shows the window, so a later opening picks up a changed file.
 */
#include "OQueHaDeNovo.h"

#include "Comum/ArquivosDoPrograma.h"
#include "Comum/JanelaModal.h"
#include "TextoArquivo.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

TFormOQueHaDeNovo *FormOQueHaDeNovo = nullptr;

TFormOQueHaDeNovo::TFormOQueHaDeNovo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormOQueHaDeNovo"));
    setWindowTitle(QStringLiteral("Velmora - Histórico de Atualizações"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(640, 480);
    auto *coluna = new QVBoxLayout(this);
    reAjuda = new QTextEdit(this);
    reAjuda->setObjectName(QStringLiteral("reAjuda"));
    reAjuda->setReadOnly(true);
    reAjuda->setAcceptRichText(false);
    reAjuda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    coluna->addWidget(reAjuda);
    OKButton = new QPushButton(QStringLiteral("Fechar janela"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    coluna->addWidget(OKButton, 0, Qt::AlignRight);
    connect(OKButton, &QPushButton::clicked, this, &TFormOQueHaDeNovo::OKButtonClick);
}

void TFormOQueHaDeNovo::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A spontaneous event comes from the window system, such as a restore after minimising;
    // reading again then would throw the reader back to the top.
    if (!evento->spontaneous())
        FormShow();
}

void TFormOQueHaDeNovo::FormShow()
{
    QString texto;
    // Set as plain text, so characters such as < in the file appear as they are and are not taken
    // for markup.
    if (TextoArquivo::ler(Arquivo_do_Historico_de_Atualizacoes(), &texto))
        reAjuda->setPlainText(texto);
    else
        reAjuda->append(QStringLiteral("Não foi possível carregar o histórico de atualizações"));
    // textCursor() returns a copy: moving it does nothing until it is set back, which also scrolls
    // to the first line.
    QTextCursor inicio = reAjuda->textCursor();
    inicio.movePosition(QTextCursor::Start);
    reAjuda->setTextCursor(inicio);
}

void TFormOQueHaDeNovo::OKButtonClick()
{
    accept();
}

void Exibe_O_Que_Ha_De_Novo()
{
    Exibe_Janela_Modal(FormOQueHaDeNovo);
}
