// One abdomen report from the click on "  Gerar Laudo" to the finished RTF text handed off:
// phrases read from "frases.FRS", title, body, conclusion, comparison, closing and the finishing
// passes; and the same click in the running main window, up to the report shown in the editor
// (and put on the clipboard). Goal: under 20 ms per report.

#include "Abdome/Form_Abdome.h"
#include "AmbienteDeBenchmark.h"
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
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormAbdome form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    form.cbUsAbdomeSubtipo->setCurrentIndex(int(state.range(0)));
    form.rbInalterado->setChecked(true);
    medidasDigitadas(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoDeAbdomeTotal)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeAbdomeAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the organ reminders quiet.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    auto *form = qobject_cast<TFormAbdome *>(principal->formularioDeExame(QStringLiteral("TFormAbdome")));
    form->cbUsAbdomeSubtipo->setCurrentIndex(int(state.range(0)));
    medidasDigitadas(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoDeAbdomeAteOEditor)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
