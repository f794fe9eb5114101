#pragma once
// Writes a download's bytes to its part file and digests them beside the network thread, each on a
// thread of its own, so that neither the disk nor the checksum holds the transfer back. Used only
// by the download engine.

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class GravadorDeDownload
{
public:
    // `descritor` stays owned by the caller and open until concluir() or abandonar() returned.
    GravadorDeDownload(int descritor, bool calcularMd5);
    ~GravadorDeDownload();
    GravadorDeDownload(const GravadorDeDownload &) = delete;
    GravadorDeDownload &operator=(const GravadorDeDownload &) = delete;

    // Hands over the next piece. Waits while too much is still queued (a disk slower than the
    // network). False, with erro(), once writing has failed.
    bool entregar(const QByteArray &pedaco);
    QString erro() const;

    // Waits until everything was written, flushed to the disk and digested. False, with the
    // reason, when writing failed.
    // `md5` receives the digest as 32 capital hexadecimal digits (empty without calcularMd5).
    bool concluir(QString *erro, QString *md5);
    // Drops what is still queued and stops both threads.
    void abandonar();

private:
    struct Fila {
        std::mutex trava;
        std::condition_variable mudou;
        std::deque<QByteArray> pedacos;
        qint64 bytes = 0;
        bool fim = false;
        bool abandonada = false;
    };
    void escrever();
    void digerir();
    static bool tirar(Fila &f, std::deque<QByteArray> *pedacos);
    static void pararFila(Fila &f, bool abandonar);
    void parar(bool abandonar);

    const int m_descritor;
    const bool m_md5;
    Fila m_escrita, m_digestao;
    mutable std::mutex m_travaDoErro;
    QString m_erro;
    QString m_resumo;
    std::thread m_escritor, m_digestor;
};
