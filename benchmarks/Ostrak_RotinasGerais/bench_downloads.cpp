// Downloading a 50 MB installer from the loopback server: Faz_Download (network thread, the lock,
// the ".part" file written and flushed to disk, its checksum, the rename) against a plain
// QNetworkAccessManager read of the same body into memory on the calling thread.

#include "AmbienteDeBenchmark.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "ServidorHttpDeTeste.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace {

constexpr int kTamanho = 50 * 1024 * 1024;

struct Origem {
    ServidorHttpDeTeste servidor;
    QByteArray corpo;
    QString soma;
    Origem()
    {
        corpo.resize(kTamanho);
        for (int i = 0; i < kTamanho; ++i)
            corpo[i] = char((i * 31 + i / 4093) & 0xff);
        soma = QString::fromLatin1(QCryptographicHash::hash(corpo, QCryptographicHash::Md5).toHex().toUpper());
        ServidorHttpDeTeste::Resposta r;
        r.corpo = corpo;
        servidor.definir(QStringLiteral("/Instala_Velmora_US.exe"), r);
    }
};

Origem *g_origem = nullptr;
Origem &origem()
{
    return *g_origem;
}

// Argument 0: a plain download; 1: checked against its checksum, as the installer is.
void BM_Faz_Download_50MB(benchmark::State &state)
{
    const QString url = origem().servidor.url(QStringLiteral("/Instala_Velmora_US.exe"));
    const QString destino = Descobre_Pasta_de_Configuracoes() + QStringLiteral("Instala_Velmora_US.exe");
    const QString soma = state.range(0) ? origem().soma : QString();
    for (auto _ : state) {
        // The update flow downloads into a folder without the file (an older installer goes
        // first), so the previous copy is removed outside the measurement.
        state.PauseTiming();
        QFile::remove(destino);
        state.ResumeTiming();
        if (!Faz_Download(url, destino, true, false, false, soma))
            state.SkipWithError("o download falhou");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kTamanho);
}
BENCHMARK(BM_Faz_Download_50MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QNetworkAccessManager_50MB(benchmark::State &state)
{
    const QUrl url(origem().servidor.url(QStringLiteral("/Instala_Velmora_US.exe")));
    QNetworkAccessManager nam;
    nam.setProxy(QNetworkProxy::NoProxy);
    for (auto _ : state) {
        QNetworkReply *r = nam.get(QNetworkRequest(url));
        qint64 recebidos = 0;
        QObject::connect(r, &QIODevice::readyRead, r, [r, &recebidos] { recebidos += r->readAll().size(); });
        QEventLoop laco;
        QObject::connect(r, &QNetworkReply::finished, &laco, &QEventLoop::quit);
        laco.exec();
        recebidos += r->readAll().size();
        if (r->error() != QNetworkReply::NoError || recebidos != kTamanho)
            state.SkipWithError("a leitura falhou");
        r->deleteLater();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kTamanho);
}
BENCHMARK(BM_QNetworkAccessManager_50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Usar_Servidor_Proxy = QStringLiteral("false");
    Origem o;
    g_origem = &o;
    return AmbienteDeBenchmark::executar(argc, argv);
}
