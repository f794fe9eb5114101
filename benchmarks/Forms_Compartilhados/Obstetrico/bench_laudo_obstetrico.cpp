// One second/third-trimester obstetric report of a 29-week fetus (dating by the menstrual date,
// biometry table, indices with references, weight, placenta, fluid and the Doppler of four vessels)
// from the click on "  Gerar Laudo" to the finished RTF text handed off, the same click in the
// running main window up to the report shown in the editor, a first-trimester report, and the twin
// report of two such fetuses (two passes, each over its concept, the form back on the concept shown).
// Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Obstetrico/Form_Obstetrico.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void campo(TFormObstetrico &form, const char *nome, const char *texto)
{
    form.controle<TCampoNumerico>(QLatin1String(nome))->setText(QString::fromUtf8(texto));
}

void marcar(TFormObstetrico &form, const char *nome)
{
    form.controle<QAbstractButton>(QLatin1String(nome))->setChecked(true);
}

// The 29-week fetus; every field typed over, so no question stops the report.
void preencherSegundoTrimestre(TFormObstetrico &form)
{
    marcar(form, "rbObstIncluirDUM");
    form.controle<QDateEdit>(QStringLiteral("dtpDUMObstetrico"))->setDate(QDate::currentDate().addDays(-195));
    // clang-format off
    const std::pair<const char *, const char *> medidas[] = {{"nudObstDBP", "74"}, {"nudObstDOF", "95"}, {"nudObstCC", "270"},
                                                             {"nudObstCA", "250"}, {"nudObstUmero", "50"}, {"nudObstFemur", "55"}};
    // clang-format on
    for (const auto &[nome, valor] : medidas)
        campo(form, nome, valor);
    for (const char *caixa : {"chbIncluirDopplerObstetrico", "chbCitarIPArtUmbilicais", "chbObstCitarRelacaoCFCC", "chbObstCitarRelacaoCFDBP",
                              "chbConcluirDesenvolvimentoNormal", "chbConcluirDopplerObstetricoComoNormal"})
        marcar(form, caixa);
    campo(form, "nudRIArtUmbilicais", "0,62");
    campo(form, "nudRIArtCerebrMedia", "0,84");
    for (TCampoNumerico *c : form.findChildren<TCampoNumerico *>())
        c->pintarDePreto();
}

void preencherPrimeiroTrimestre(TFormObstetrico &form)
{
    form.controle<QComboBox>(QStringLiteral("cbUsObstetricoSubtipo"))->setCurrentIndex(0);
    campo(form, "nudUSObst1TrimCCN", "55");
    for (const char *caixa : {"chbUSObst1TrimMovimentacaoAtiva", "chbUSObst1TrimCitarTranslucencia", "chbConcluirTranslucenciaNucalComoNormal"})
        marcar(form, caixa);
    for (TCampoNumerico *c : form.findChildren<TCampoNumerico *>())
        c->pintarDePreto();
}

// A dichorionic pair: concept 1 the 29-week fetus, concept 2 a smaller one; the physician looks at
// concept 1 when asking for the report.
void preencherGemelar(TFormObstetrico &form)
{
    preencherSegundoTrimestre(form);
    marcar(form, "chbGemelar");
    marcar(form, "rbSGGestacaoGemelarDicorDiamnio");
    form.controle<QPushButton>(QStringLiteral("btnFeto2"))->click();
    // clang-format off
    const std::pair<const char *, const char *> medidas[] = {{"nudObstDBP", "70"}, {"nudObstDOF", "90"}, {"nudObstCC", "255"},
                                                             {"nudObstCA", "235"}, {"nudObstUmero", "47"}, {"nudObstFemur", "51"}};
    // clang-format on
    for (const auto &[nome, valor] : medidas)
        campo(form, nome, valor);
    marcar(form, "chbObstLiqAmnioticoReduzido");
    for (TCampoNumerico *c : form.findChildren<TCampoNumerico *>())
        c->pintarDePreto();
    form.controle<QPushButton>(QStringLiteral("btnFeto1"))->click();
}

void laudoEntregue(benchmark::State &state, void (*preencher)(TFormObstetrico &))
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormObstetrico form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencher(form);
    form.btnGerarLaudo->click();
    if (saida.laudosEntregues.isEmpty()) {
        state.SkipWithError("o laudo não foi entregue");
        TSaidaDoLaudo::instalar(anterior);
        return;
    }
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}

} // namespace

static void BM_LaudoObstetricoDe29Semanas(benchmark::State &state)
{
    laudoEntregue(state, preencherSegundoTrimestre);
}
BENCHMARK(BM_LaudoObstetricoDe29Semanas)->Unit(benchmark::kMillisecond);

static void BM_LaudoObstetricoDoPrimeiroTrimestre(benchmark::State &state)
{
    laudoEntregue(state, preencherPrimeiroTrimestre);
}
BENCHMARK(BM_LaudoObstetricoDoPrimeiroTrimestre)->Unit(benchmark::kMillisecond);

static void BM_LaudoGemelarDicorionico(benchmark::State &state)
{
    laudoEntregue(state, preencherGemelar);
}
BENCHMARK(BM_LaudoGemelarDicorionico)->Unit(benchmark::kMillisecond);

static void laudoAteOEditor(benchmark::State &state, void (*preencher)(TFormObstetrico &))
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    auto *form = qobject_cast<TFormObstetrico *>(principal->formularioDeExame(QStringLiteral("TFormObstetrico")));
    form->FormPaint();
    preencher(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}

static void BM_LaudoObstetricoAteOEditor(benchmark::State &state)
{
    laudoAteOEditor(state, preencherSegundoTrimestre);
}
BENCHMARK(BM_LaudoObstetricoAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_LaudoGemelarAteOEditor(benchmark::State &state)
{
    laudoAteOEditor(state, preencherGemelar);
}
BENCHMARK(BM_LaudoGemelarAteOEditor)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
