#include "GravadorDeDownload.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What may wait in a queue before the network thread waits for the disk or the digest. The
// writer and the digest each also hold what they took last, so a download keeps at most a few
// times this much in memory, however large the file.
constexpr qint64 kLimiteNaFila = 4 * 1024 * 1024;
// Written data is sent on to the disk in steps of this size while the download goes on, so the
// flush at the end only waits for the last step.
constexpr qint64 kPassoDeGravacao = 4 * 1024 * 1024;

} // namespace

GravadorDeDownload::GravadorDeDownload(int descritor, bool calcularMd5)
    : m_descritor(descritor)
    , m_md5(calcularMd5)
{
    m_escritor = std::thread([this] { escrever(); });
    if (m_md5)
        m_digestor = std::thread([this] { digerir(); });
}

GravadorDeDownload::~GravadorDeDownload()
{
    abandonar();
}

bool GravadorDeDownload::entregar(const QByteArray &pedaco)
{
    if (!erro().isEmpty())
        return false;
    for (Fila *f : {&m_escrita, &m_digestao}) {
        if (f == &m_digestao && !m_md5)
            continue;
        std::unique_lock trava(f->trava);
        f->mudou.wait(trava, [f] { return f->bytes < kLimiteNaFila || f->abandonada; });
        const bool estavaVazia = f->pedacos.empty();
        f->pedacos.push_back(pedaco);
        f->bytes += pedaco.size();
        if (estavaVazia)
            f->mudou.notify_all();
    }
    return erro().isEmpty();
}

QString GravadorDeDownload::erro() const
{
    std::lock_guard trava(m_travaDoErro);
    return m_erro;
}

bool GravadorDeDownload::tirar(Fila &f, std::deque<QByteArray> *pedacos)
{
    std::unique_lock trava(f.trava);
    f.mudou.wait(trava, [&f] { return !f.pedacos.empty() || f.fim || f.abandonada; });
    if (f.abandonada || f.pedacos.empty())
        return false;
    // Everything queued at once: one wake-up for many pieces.
    pedacos->swap(f.pedacos);
    f.bytes = 0;
    f.mudou.notify_all();
    return true;
}

void GravadorDeDownload::escrever()
{
    std::deque<QByteArray> pedacos;
    bool falhou = false;
    qint64 escritos = 0, enviadosAoDisco = 0;
    while (tirar(m_escrita, &pedacos)) {
        for (const QByteArray &pedaco : pedacos) {
            const char *dados = pedaco.constData();
            qint64 resta = falhou ? 0 : pedaco.size(); // after a failure the queue is only drained
            while (resta > 0) {
                const ssize_t n = ::write(m_descritor, dados, size_t(resta));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    std::lock_guard trava(m_travaDoErro);
                    m_erro = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO));
                    falhou = true;
                    break;
                }
                dados += n;
                resta -= n;
                escritos += n;
            }
        }
        pedacos.clear();
        if (!falhou && escritos - enviadosAoDisco >= kPassoDeGravacao) {
            ::sync_file_range(m_descritor, enviadosAoDisco, escritos - enviadosAoDisco, SYNC_FILE_RANGE_WRITE);
            enviadosAoDisco = escritos;
        }
    }
    // At the end of a whole download the data goes to the disk here, while the digest may still
    // be catching up.
    std::lock_guard trava(m_escrita.trava);
    if (!falhou && !m_escrita.abandonada && ::fdatasync(m_descritor) != 0) {
        std::lock_guard travaDoErro(m_travaDoErro);
        m_erro = QString::fromLocal8Bit(std::strerror(errno));
    }
}

void GravadorDeDownload::digerir()
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    bool ok = contexto && EVP_DigestInit_ex(contexto.get(), EVP_md5(), nullptr) == 1;
    std::deque<QByteArray> pedacos;
    while (tirar(m_digestao, &pedacos)) {
        for (const QByteArray &pedaco : pedacos)
            ok = ok && EVP_DigestUpdate(contexto.get(), pedaco.constData(), size_t(pedaco.size())) == 1;
        pedacos.clear();
    }
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    if (ok && EVP_DigestFinal_ex(contexto.get(), resumo, &tamanho) == 1)
        m_resumo = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(resumo), int(tamanho)).toHex().toUpper());
}

void GravadorDeDownload::pararFila(Fila &f, bool abandonar)
{
    std::lock_guard trava(f.trava);
    f.fim = true;
    if (abandonar) {
        f.abandonada = true;
        f.pedacos.clear();
        f.bytes = 0;
    }
    f.mudou.notify_all();
}

void GravadorDeDownload::parar(bool abandonar)
{
    pararFila(m_escrita, abandonar);
    pararFila(m_digestao, abandonar);
    if (m_escritor.joinable())
        m_escritor.join();
    if (m_digestor.joinable())
        m_digestor.join();
}

bool GravadorDeDownload::concluir(QString *erro, QString *md5)
{
    parar(false);
    *md5 = m_resumo;
    *erro = this->erro();
    return erro->isEmpty();
}

void GravadorDeDownload::abandonar()
{
    parar(true);
}
