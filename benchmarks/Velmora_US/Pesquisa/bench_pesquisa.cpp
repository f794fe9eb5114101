// The previous-exam search over a report folder of 10,080 saved reports in three levels
// (year\Mes_MM\DD, as the editor's folder organisation makes them), RTF and DOCX mixed, through
// the same walk the search window starts: the time until the first findings reach the window's
// thread and until the walk is over. Goals: first findings under 100 ms, whole walk under 1 s.

#include "AmbienteDeBenchmark.h"
#include "Pesquisa/PesquisaDeLaudos.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// clang-format off
const char *const kPacientes[] = {"ANA_SOUZA", "JOSE_DA_SILVA", "MARIA_LIMA", "PEDRO_ALVES", "JOAO_COSTA",
                                  "CARLA_DIAS", "LUIZ_MELO", "BEATRIZ_RAMOS", "PAULO_NUNES", "LUCIA_REIS"};
// clang-format on

// 2 years x 12 months x 21 days x 20 reports.
const QString &pastaDeLaudos()
{
    static QTemporaryDir temp;
    static const QString pasta = [] {
        const QString raiz = temp.path() + QStringLiteral("/Laudos/");
        int n = 0;
        for (int ano = 2024; ano <= 2025; ++ano)
            for (int mes = 1; mes <= 12; ++mes)
                for (int dia = 1; dia <= 21; ++dia) {
                    const QString dir =
                        raiz + QStringLiteral("%1/Mes_%2/%3/").arg(ano).arg(mes, 2, 10, QLatin1Char('0')).arg(dia, 2, 10, QLatin1Char('0'));
                    QDir().mkpath(dir);
                    for (int i = 0; i < 20; ++i, ++n) {
                        const QString nome = QStringLiteral("ABDOM_%1-%2-%3-%4-00-00_%5%6")
                                                 .arg(ano)
                                                 .arg(mes, 2, 10, QLatin1Char('0'))
                                                 .arg(dia, 2, 10, QLatin1Char('0'))
                                                 .arg(8 + i % 10, 2, 10, QLatin1Char('0'))
                                                 .arg(QLatin1String(kPacientes[n % 10]))
                                                 .arg(n % 3 == 0 ? QStringLiteral(".DOCX") : QStringLiteral(".RTF"));
                        QFile f(dir + nome);
                        f.open(QIODevice::WriteOnly);
                        f.write("{\\rtf1\\ansi\\pard Laudo\\par}");
                    }
                }
        return raiz;
    }();
    return pasta;
}

// One search through TPesquisaDeLaudos as the window runs it; times in milliseconds.
void pesquisar(benchmark::State &state, const QString &nome, const QString &data)
{
    const QStringList mascaras = Mascaras_de_Pesquisa_de_Laudos(nome, data, QStringLiteral("sim_no_final"));
    const QString pasta = pastaDeLaudos();
    TPesquisaDeLaudos pesquisa;
    double primeiro = 0, total = 0;
    qint64 achados = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        qint64 tPrimeiro = -1;
        achados = 0;
        const auto conexao = QObject::connect(&pesquisa, &TPesquisaDeLaudos::encontrados, [&](const QList<LaudoEncontrado> &l) {
            if (tPrimeiro < 0)
                tPrimeiro = relogio.nsecsElapsed();
            achados += l.size();
        });
        relogio.start();
        pesquisa.iniciar(pasta, mascaras[0], mascaras[1]);
        pesquisa.aguardar(60000);
        const qint64 tTotal = relogio.nsecsElapsed();
        QObject::disconnect(conexao);
        if (tPrimeiro >= 0)
            primeiro += double(tPrimeiro) / 1e6;
        total += double(tTotal) / 1e6;
        state.SetIterationTime(double(tTotal) / 1e9);
    }
    if (achados > 0)
        state.counters["primeiros_ms"] = primeiro / double(state.iterations());
    state.counters["total_ms"] = total / double(state.iterations());
    state.counters["achados"] = double(achados);
}

} // namespace

// A patient name: one report in ten, all over the tree.
static void BM_PesquisaPorNome(benchmark::State &state)
{
    pesquisar(state, QStringLiteral("MARIA LIMA"), QString());
}
BENCHMARK(BM_PesquisaPorNome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// "mês passado" style: one month at the end of the walk, found only after most folders.
static void BM_PesquisaPorMes(benchmark::State &state)
{
    pesquisar(state, QString(), QStringLiteral("2025-12"));
}
BENCHMARK(BM_PesquisaPorMes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A name no report has: the whole walk for nothing.
static void BM_PesquisaSemResultado(benchmark::State &state)
{
    pesquisar(state, QStringLiteral("NINGUEM"), QString());
}
BENCHMARK(BM_PesquisaSemResultado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    return AmbienteDeBenchmark::executar(argc, argv);
}
