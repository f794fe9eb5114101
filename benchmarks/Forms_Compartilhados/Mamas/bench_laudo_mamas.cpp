// One breast report with three described cysts of both contents, the microcyst cluster, five solid
// nodules placed by the clock in the right and left lists, implants with a rupture, ectasias, the
// comparison with a previous exam and the BI-RADS sentence, from the click on "  Gerar Laudo" to
// the finished RTF text handed off, and the same click in the running main window up to the report
// shown in the editor. Also the creation of the form. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Mamas/Form_Mamas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void marcar(TFormMamas &form, const char *nome)
{
    form.controle<QAbstractButton>(QLatin1String(nome))->setChecked(true);
}

void escrever(TFormMamas &form, const QString &nome, const QString &texto)
{
    auto *lista = form.controle<QComboBox>(nome);
    if (lista->isEditable())
        lista->setEditText(texto);
    else
        lista->setCurrentIndex(lista->findText(texto));
}

void preencherLaudoCompleto(TFormMamas &form)
{
    for (const char *nome : {"chbMamasCisto1", "chbMamasCisto2", "chbMamasCisto3", "chbMamasAglomeradoCistos", "rbMamasEctasiasDuctaisAnecoicasDIR",
                             "chbMamasImplantesRoturaIntracapsular", "chbMamasImplantesDobras"})
        marcar(form, nome);
    // The frame's own comparison choices.
    form.rbInalterado->setChecked(true);
    form.chbCitarDataExameAnterior->setChecked(true);
    escrever(form, QStringLiteral("cbCistoMamas2Ecogenicidade"), QStringLiteral("hipoecogênico"));
    escrever(form, QStringLiteral("cbMamasCisto3Lado"), QStringLiteral("esquerda"));
    const char *const horas[] = {"às 10 horas da mama", "às 4 horas da mama", "às 2 horas da mama", "às 7 horas da mama", "às 12 horas da mama"};
    for (int n = 1; n <= 5; ++n) {
        marcar(form, QStringLiteral("chbMamasDescreverNodulo%1").arg(n).toLatin1().constData());
        escrever(form, QStringLiteral("cbMamasNod%1Local").arg(n), QString::fromUtf8(horas[n - 1]));
        escrever(form, QStringLiteral("cbMamasNod%1Lado").arg(n), n % 2 ? QStringLiteral("direita") : QStringLiteral("esquerda"));
    }
    marcar(form, "chbMamasNod3Orientacao");
    escrever(form, QStringLiteral("cbUSMamasBIRADS"), QStringLiteral("3"));
}

} // namespace

static void BM_LaudoMamasCompleto(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormMamas>(state, preencherLaudoCompleto);
}
BENCHMARK(BM_LaudoMamasCompleto)->Unit(benchmark::kMillisecond);

static void BM_LaudoMamasAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormMamas>(state, QStringLiteral("TFormMamas"), preencherLaudoCompleto);
}
BENCHMARK(BM_LaudoMamasAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioMamas(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormMamas>(state);
}
BENCHMARK(BM_CriacaoDoFormularioMamas)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
