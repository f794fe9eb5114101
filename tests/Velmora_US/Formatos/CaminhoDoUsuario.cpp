#include "CaminhoDoUsuario.h"

#include "DocxReader.h"
#include "DocxWriter.h"
#include "ImpressaoDePaginas.h"
#include "PaginasDoDocumento.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>

ResultadoDoCaminho percorrerCaminhoDoUsuario(const QByteArray &entrada)
{
    ResultadoDoCaminho r;
    QTextDocument doc;
    ModeloDePagina pagina;
    if (DocxReader::canRead(entrada.left(4))) {
        DocxReader leitor;
        r.lido = leitor.ler(entrada, &doc);
        pagina = leitor.pagina();
    } else {
        RtfReader leitor;
        // A damaged RTF still gives what could be read, and the editor shows it.
        leitor.ler(entrada, &doc);
        r.lido = true;
        pagina = leitor.pagina();
    }
    if (!r.lido)
        return r;

    // The document laid out on its page's sheet and cut into pages, as the page view shows it,
    // and one of its pages printed, as "Imprimir" with a range.
    pagina.aplicarAoDocumento(&doc);
    const PaginasDoDocumento paginas(&doc, pagina);
    r.paginas = paginas.total();
    {
        QBuffer destino(&r.pdf);
        destino.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&destino);
        pdf.setResolution(96);
        // The page follows from the input alone (its hash with a fixed seed): a kept input prints
        // the same page again.
        const int qual = 1 + int(qHash(entrada, size_t(0)) % size_t(qMax(1, r.paginas)));
        QString erro;
        if (!ImpressaoDePaginas::imprimir(&doc, pagina, &pdf, qual, qual, &erro))
            r.falha = QStringLiteral("a página %1 não foi impressa: %2").arg(qual).arg(erro);
    }

    r.rtf = RtfWriter().escrever(&doc, pagina);
    DocxWriter docx;
    r.docx = docx.escrever(&doc, pagina);
    if (r.rtf.isEmpty())
        r.falha = QStringLiteral("o RTF gravado está vazio");
    else if (r.docx.isEmpty())
        r.falha = QStringLiteral("o DOCX não foi gravado: %1").arg(docx.errorString());
    if (!r.falha.isEmpty())
        return r;

    QTextDocument doRtf, doDocx;
    RtfReader leitorRtf;
    DocxReader leitorDocx;
    if (!leitorRtf.ler(r.rtf, &doRtf))
        r.falha = QStringLiteral("o RTF gravado não abre: %1").arg(leitorRtf.errorString());
    else if (!leitorDocx.ler(r.docx, &doDocx))
        r.falha = QStringLiteral("o DOCX gravado não abre: %1").arg(leitorDocx.errorString());
    return r;
}
