// Twin pregnancy: showing the other concept (the concept left saved, the fetus's findings reset,
// the concept shown restored through the controls with their rules and calculations, the shared
// items written back), with different findings in each concept. Goal: a switch well under 20 ms.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Obstetrico/Form_Obstetrico.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <benchmark/benchmark.h>

static void BM_TrocaDeConceptoGemelar(benchmark::State &state)
{
    bool aplicado = false;
    TFormObstetrico form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    form.controle<QComboBox>(QStringLiteral("cbUsObstetricoSubtipo"))->setCurrentIndex(2);
    form.controle<QCheckBox>(QStringLiteral("chbGemelar"))->setChecked(true);
    form.controle<QRadioButton>(QStringLiteral("rbSGGestacaoGemelarMonocorDiamnio"))->setChecked(true);
    form.controle<TCampoNumerico>(QStringLiteral("nudObstDBP"))->setText(QStringLiteral("55"));
    form.controle<QCheckBox>(QStringLiteral("chbObstCitarTibia"))->setChecked(true);
    form.mostrarConcepto(2);
    form.controle<TCampoNumerico>(QStringLiteral("nudObstDBP"))->setText(QStringLiteral("64"));
    form.controle<QComboBox>(QStringLiteral("cbObstSituacao"))->setCurrentIndex(1);
    int concepto = 2;
    for (auto _ : state) {
        concepto = concepto == 1 ? 2 : 1;
        form.mostrarConcepto(concepto);
        benchmark::DoNotOptimize(form.controle<TCampoNumerico>(QStringLiteral("nudObstDBP"))->Text().size());
    }
}
BENCHMARK(BM_TrocaDeConceptoGemelar)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
