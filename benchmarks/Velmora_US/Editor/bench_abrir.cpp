// Opening a fifty-page report in the editor as "Abrir" does, from RTF and from DOCX (read straight
// into the editor's document): reading, the page layout and the page count, as the physician
// waits for them (goal: under 1 s each).

#include "AmbienteDeBenchmark.h"
#include "DocxWriter.h"
#include "Editor/LeituraDeLaudos.h"
#include "Editor/WPRichText.h"
#include "LaudoDeExemplo.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

struct Arquivos {
    QTemporaryDir pasta;
    QString rtf, docx;
    int paginas = 0;
    Arquivos()
    {
        // Sample reports added until the editor shows fifty pages.
        TWPRichText w;
        w.resize(900, 700);
        int paragrafos = 12 * 50;
        w.carregarRtf(laudoDeExemplo(paragrafos));
        while (w.numeroDePaginas() < 50) {
            paragrafos += 24;
            w.carregarRtf(laudoDeExemplo(paragrafos));
        }
        paginas = w.numeroDePaginas();
        rtf = pasta.filePath(QStringLiteral("laudo.RTF"));
        docx = pasta.filePath(QStringLiteral("laudo.DOCX"));
        RtfWriter().gravar(rtf, w.document(), w.pagina());
        DocxWriter().gravar(docx, w.document(), w.pagina());
    }
};

Arquivos &arquivos()
{
    static Arquivos a;
    return a;
}

void abrir(benchmark::State &estado, const QString &arquivo)
{
    TWPRichText w;
    w.resize(900, 700);
    int paginas = 0;
    for (auto _ : estado) {
        QString erro;
        if (!Le_Arquivo_de_Laudo(arquivo, &w, &erro))
            estado.SkipWithError(erro.toUtf8().constData());
        paginas = w.numeroDePaginas();
    }
    estado.counters["paginas"] = paginas;
}

void BM_AbrirRtfDe50Paginas(benchmark::State &estado)
{
    abrir(estado, arquivos().rtf);
}
BENCHMARK(BM_AbrirRtfDe50Paginas)->Unit(benchmark::kMillisecond);

void BM_AbrirDocxDe50Paginas(benchmark::State &estado)
{
    abrir(estado, arquivos().docx);
}
BENCHMARK(BM_AbrirDocxDe50Paginas)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    return AmbienteDeBenchmark::executar(argc, argv);
}
