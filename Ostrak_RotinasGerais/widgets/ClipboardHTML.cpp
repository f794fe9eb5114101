#include "ClipboardHTML.h"

#include "Excecoes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void CopyHTMLToClipBoard(const QString &PlainText, const QString &HTML)
{
    QClipboard *clipboard = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard)
        throw EVelmora(QStringLiteral("a área de transferência não está disponível"));

    // Linux programs read HTML as "text/html" without the Windows clipboard header
    // (FormatHTMLClipboardHeader), so the HTML goes as it is.
    auto *dados = new QMimeData;
    if (!HTML.isEmpty())
        dados->setHtml(HTML);
    if (!PlainText.isEmpty())
        dados->setText(PlainText);
    clipboard->setMimeData(dados);

    const QMimeData *posto = clipboard->mimeData();
    if (!posto || posto->hasHtml() != !HTML.isEmpty() || posto->hasText() != !PlainText.isEmpty())
        throw EVelmora(QStringLiteral("a área de transferência não aceitou o texto copiado"));
}
