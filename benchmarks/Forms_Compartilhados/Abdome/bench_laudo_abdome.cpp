// One abdomen report from the click on "  Gerar Laudo" to the finished RTF text handed off:
// phrases read from "frases.FRS", title, body, conclusion, comparison, closing and the finishing
// passes; and the same click in the running main window, up to the report shown in the editor
// (and put on the clipboard). Goal: under 20 ms per report.

#include "Abdome/Form_Abdome.h"
#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

// The measurements as the physician leaves them after typing: no forgotten-measure question
// (uterus, endometrium, ovaries, prostate) stops the report being timed.
static void medidasDigitadas(TFormAbdome &form)
{
    for (TCampoNumerico *c : form.findChildren<TCampoNumerico *>())
        c->pintarDePreto();
}

static void BM_LaudoDeAbdomeTotal(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormAbdome>(state, [&state](TFormAbdome &form) {
        form.cbUsAbdomeSubtipo->setCurrentIndex(int(state.range(0)));
        form.rbInalterado->setChecked(true);
        medidasDigitadas(form);
    });
}
BENCHMARK(BM_LaudoDeAbdomeTotal)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeAbdomeAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormAbdome>(state, QStringLiteral("TFormAbdome"), [&state](TFormAbdome &form) {
        form.cbUsAbdomeSubtipo->setCurrentIndex(int(state.range(0)));
        medidasDigitadas(form);
    });
}
BENCHMARK(BM_LaudoDeAbdomeAteOEditor)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
