// Opening a fifty-page report in the editor as "Abrir" does, from RTF and from DOCX (read straight
// into the editor's document): reading, the page layout and the page count, as the physician
// waits for them (goal: under 1 s each). Opening a report of 10, 50, 200 and 400 tables wider than
// the page, each narrowed to it (the repair of the lines after a change walks the document once:
// counter "revisoes_das_linhas"), and inserting a report with such a table at the caret of documents
// of 10, 30 and 50 pages: the view cuts the pages once per open and once per insertion
// (counter "contagens_de_paginas", per operation), not once per table or step.
//
// Count mode: valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=<arquivo>
//   bench_abrir --contar-instrucoes=<arquivo>
// counts the open of the 200 tables and an insertion into the fifty pages, in instructions and in
// cuts of the pages, prints them and ends with status 1 when a goal is missed (a test of CTest's
// runs it).

#include "AmbienteDeBenchmark.h"
#include "ContagemDeInstrucoes.h"
#include "DocxWriter.h"
#include "Editor/LeituraDeLaudos.h"
#include "Editor/WPRichText.h"
#include "LaudoDeExemplo.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>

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
    const int antes = w.contagensDePaginas();
    const qint64 revistos = w.paragrafosRevistos();
    for (auto _ : estado) {
        QString erro;
        if (!Le_Arquivo_de_Laudo(arquivo, &w, &erro))
            estado.SkipWithError(erro.toUtf8().constData());
        paginas = w.numeroDePaginas();
    }
    estado.counters["paginas"] = paginas;
    estado.counters["contagens_de_paginas"] = double(w.contagensDePaginas() - antes) / double(estado.iterations());
    // The repair after a change walks the document once per open, not once per table narrowed.
    estado.counters["revisoes_das_linhas"] =
        double(w.paragrafosRevistos() - revistos) / double(w.document()->blockCount()) / double(estado.iterations());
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

// The report of `tabelas` tables to narrow, as a file that names its page.
QString arquivoComTabelas(int tabelas)
{
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("tabelas_%1.RTF").arg(tabelas));
    if (!QFile::exists(caminho)) {
        QFile f(caminho);
        if (f.open(QIODevice::WriteOnly))
            f.write(laudoComTabelasLargas(tabelas).toUtf8());
    }
    return caminho;
}

void BM_AbrirComTabelasAEstreitar(benchmark::State &estado)
{
    abrir(estado, arquivoComTabelas(int(estado.range(0))));
}
BENCHMARK(BM_AbrirComTabelasAEstreitar)->Arg(10)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// An editor with a document of about `paginas` pages, the caret in its middle.
void prepararDocumento(TWPRichText &w, int paginas)
{
    w.resize(900, 700);
    w.carregarRtf(laudoDeExemplo(16 * paginas));
    w.setTextCursor(QTextCursor(w.document()->findBlockByNumber(w.document()->blockCount() / 2)));
}

// The report inserted: a paragraph and a table to narrow.
const QString &rtfInserido()
{
    static const QString rtf = laudoComTabelasLargas(1, false);
    return rtf;
}

void BM_InserirRtfNoMeioDoDocumento(benchmark::State &estado)
{
    TWPRichText w;
    prepararDocumento(w, int(estado.range(0)));
    const int paginas = w.numeroDePaginas();
    int contagens = 0;
    for (auto _ : estado) {
        const int antes = w.contagensDePaginas();
        w.inserirRtf(rtfInserido());
        contagens += w.contagensDePaginas() - antes;
        estado.PauseTiming();
        w.undo();
        estado.ResumeTiming();
    }
    estado.counters["paginas"] = paginas;
    estado.counters["contagens_de_paginas"] = double(contagens) / double(estado.iterations());
}
BENCHMARK(BM_InserirRtfNoMeioDoDocumento)->Arg(10)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);

// Goals: one cut of the pages per operation, and the instructions of each within reach of that
// (measured at 1.31 and 0.58 billion; 36.3 billion for the open when it cut the pages once per
// table narrowed).
constexpr int kMetaDeContagens = 1;
constexpr qint64 kMetaDaAbertura = 1'600'000'000;
constexpr qint64 kMetaDaInsercao = 700'000'000;

int contar(const QString &arquivo)
{
    ContagemDeInstrucoes contagem(arquivo);
    if (!ContagemDeInstrucoes::podeContar())
        return 2;
    const QString tabelas = arquivoComTabelas(200);
    TWPRichText w;
    w.resize(900, 700);
    // The first open pays for what every later one finds ready (fonts): not counted.
    Le_Arquivo_de_Laudo(tabelas, &w);
    int antes = w.contagensDePaginas();
    bool aberto = false;
    const qint64 abertura = contagem.medir("abertura de 200 tabelas a estreitar", [&] { aberto = Le_Arquivo_de_Laudo(tabelas, &w); });
    const int contagensDaAbertura = w.contagensDePaginas() - antes;

    prepararDocumento(w, 50);
    w.inserirRtf(rtfInserido());
    w.undo();
    antes = w.contagensDePaginas();
    bool inserido = false;
    const qint64 insercao = contagem.medir("inserção num documento de 50 páginas", [&] { inserido = w.inserirRtf(rtfInserido()); });
    const int contagensDaInsercao = w.contagensDePaginas() - antes;

    std::printf("abertura de 200 tabelas a estreitar: %lld instruções (meta: até %lld), %d contagens de páginas (meta: até %d)\n",
                static_cast<long long>(abertura), static_cast<long long>(kMetaDaAbertura), contagensDaAbertura, kMetaDeContagens);
    std::printf("inserção num documento de 50 páginas: %lld instruções (meta: até %lld), %d contagens de páginas (meta: até %d)\n",
                static_cast<long long>(insercao), static_cast<long long>(kMetaDaInsercao), contagensDaInsercao, kMetaDeContagens);
    if (!aberto || !inserido || abertura <= 0 || insercao <= 0)
        return 2;
    return abertura <= kMetaDaAbertura && insercao <= kMetaDaInsercao && contagensDaAbertura <= kMetaDeContagens
            && contagensDaInsercao <= kMetaDeContagens
        ? 0
        : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    if (const QString arquivo = ContagemDeInstrucoes::arquivoPedido(argc, argv); !arquivo.isEmpty())
        return contar(arquivo);
    return AmbienteDeBenchmark::executar(argc, argv);
}
