// One soft-tissue and thorax report with every finding described (the thorax with effusion on both
// sides, sebaceous cyst, umbilical hernia, diastasis with its distance, three nodules, a
// collection), from the click on "  Gerar Laudo" to the finished RTF text handed off, and the same
// click in the running main window up to the report shown in the editor. Also the creation of the
// form. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "PartesMoles/Form_PartesMoles.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void preencherTudo(TFormPartesMoles &form)
{
    form.controle<QComboBox>(QStringLiteral("cbCitarAreaExaminadaLocal"))->setCurrentText(QStringLiteral("do tórax"));
    for (const char *nome : {"rbDerramePresenteD", "rbDerramePresenteE"})
        form.controle<QRadioButton>(QLatin1String(nome))->setChecked(true);
    for (const char *nome : {"chbCistoSebaceo", "chbHerniaUmbilical", "chbDiastaseDoMusculoReto", "chbDiastaseDoMusculoRetoCitarDistancia",
                             "chbNodulos", "chbNodulo1", "chbNodulo2", "chbNodulo3", "chbColecao"})
        form.controle<QCheckBox>(QLatin1String(nome))->setChecked(true);
}

} // namespace

static void BM_LaudoDePartesMolesCompleto(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormPartesMoles>(state, preencherTudo);
}
BENCHMARK(BM_LaudoDePartesMolesCompleto)->Unit(benchmark::kMillisecond);

static void BM_LaudoDePartesMolesAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormPartesMoles>(state, QStringLiteral("TFormPartesMoles"), preencherTudo);
}
BENCHMARK(BM_LaudoDePartesMolesAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDePartesMoles(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormPartesMoles>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDePartesMoles)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
