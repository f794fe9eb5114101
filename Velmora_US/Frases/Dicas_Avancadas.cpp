/*
 * Shows a rich-text help page in a read-only dialog. The constructor only builds the widgets; the
 * page is read from disk into the text box when the program shows the window, and a failed load is
 * logged and reported while the window stays open.
 */
#include "Dicas_Avancadas.h"

#include "Comum/ArquivosDoPrograma.h"
#include "EntradasPorCaminho.h"
#include "Ostrak_RotinasGerais.h"
#include "RtfReader.h"
#include "TextoArquivo.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

TFormDicasAvancadas *FormDicasAvancadas = nullptr;

TFormDicasAvancadas::TFormDicasAvancadas(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormDicasAvancadas"));
    setWindowTitle(QStringLiteral("Ajuda do Editor de Frases do Velmora"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(720, 560);
    auto *coluna = new QVBoxLayout(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    coluna->addWidget(RichEdit1);
    OKButton = new QPushButton(QStringLiteral("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    coluna->addWidget(OKButton, 0, Qt::AlignRight);
    connect(OKButton, &QPushButton::clicked, this, &TFormDicasAvancadas::OKButtonClick);
}

void TFormDicasAvancadas::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window, and must not load the page again.
    if (!evento->spontaneous())
        FormShow();
}

void TFormDicasAvancadas::FormShow()
{
    QByteArray bytes;
    QString erro;
    RtfReader leitor;
    // The tests stop at the first failure: bytes are parsed only once read and recognised. An
    // empty erro means the file was read, so the log takes the reader's message.
    if (!TextoArquivo::lerBytes(Arquivo_da_Ajuda_do_Editor_de_Frases(), &bytes, &erro) || !RtfReader::canRead(bytes)
        || !leitor.ler(bytes, RichEdit1->document())) {
        Alimenta_Log(QStringLiteral("Erro: ") + (erro.isEmpty() ? leitor.errorString() : erro));
        Dialogos::Aviso(QStringLiteral("Erro ao carregar texto da ajuda"));
    }
    OKButton->setFocus();
}

void TFormDicasAvancadas::OKButtonClick()
{
    accept();
}
