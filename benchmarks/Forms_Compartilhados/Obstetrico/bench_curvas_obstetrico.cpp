// A growth chart window as the chart button makes it: created, the patient's point added, filled
// with its reference lines and painted; and the weight chart's picture put after a report in the
// editor, as the report's insertion does. Goal: well under the 100 ms a click may take.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "ModeloDePagina.h"
#include "Obstetrico/FormGraficoDeCurvaDeCC.h"
#include "Obstetrico/FormGraficoDeCurvaDePesoFetal.h"

#include <QApplication>
#include <QTextEdit>

#include <benchmark/benchmark.h>

static void BM_AbrirCurvaDeCC(benchmark::State &state)
{
    for (auto _ : state) {
        TFormGraficoCurvaDeCC janela;
        janela.adicionarPontoDoPaciente(24.5, 225.0);
        janela.Povoa_grafico_com_dados();
        benchmark::DoNotOptimize(janela.imagem().sizeInBytes());
    }
}
BENCHMARK(BM_AbrirCurvaDeCC)->Unit(benchmark::kMillisecond);

static void BM_CurvaDePesoNoFimDoLaudo(benchmark::State &state)
{
    for (auto _ : state) {
        QTextEdit editor;
        editor.setPlainText(QStringLiteral("Laudo obstétrico.\nConclusão."));
        TFormGraficoCurvaDePesoFetal janela;
        janela.adicionarPontoDoPaciente(30.0, 1500.0);
        janela.Povoa_grafico_com_dados();
        Insere_Figura_em_Nova_Pagina(&editor, janela.imagem(), ModeloDePagina::twipsParaPixels(ModeloDePagina().larguraUtil()));
        benchmark::DoNotOptimize(editor.document()->blockCount());
    }
}
BENCHMARK(BM_CurvaDePesoNoFimDoLaudo)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
