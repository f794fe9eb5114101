/*
 * Turns typed text into file masks and walks a folder tree for matching names, with one thread per
 * search. iniciar cancels the previous walk, gives the new one a generation number and starts its
 * thread. That thread queues batches to receber, which runs in the object's own thread, drops
 * those of older generations and emits the rest. The walking thread touches neither m_geracao nor
 * m_caminhadas, so they need no lock as long as the methods are called from the object's thread.
 */
#include "PesquisaDeLaudos.h"

#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <thread>

namespace {

// How the walk hands its findings over: the first one at once, then in batches of this many or
// after this long, whichever comes first.
constexpr int kTamanhoDoLote = 256;
constexpr qint64 kIntervaloDoLote = 40;

bool cancelado(const std::atomic_bool *cancelar)
{
    // Relaxed order is enough: the flag only asks the walk to stop and publishes no other data. A
    // null pointer means a walk that cannot be cancelled.
    return cancelar && cancelar->load(std::memory_order_relaxed);
}

void percorrer(const QString &pasta, const QString &mascara1, const QString &mascara2, bool recursivo, const QString &raiz,
               const std::function<void(const LaudoEncontrado &)> &achado, const std::atomic_bool *cancelar)
{
    QList<QFileInfo> entradas;
    // The folder is listed whole first, so both mask passes and the descent into subfolders use a
    // single reading of it. Cancelling is noticed between entries, not during this listing.
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        entradas.append(it.fileInfo());
    }
    // A folder's own files first, those matching the first mask before those matching the second.
    for (const QString &mascara : {mascara1, mascara2}) {
        for (const QFileInfo &e : std::as_const(entradas)) {
            if (cancelado(cancelar))
                return;
            if (!Arquivos::casaComMascara(e.fileName(), mascara))
                continue;
            if (e.isSymLink()) {
                // A link counts only when it leads to a file inside the report folder.
                const QString alvo = e.canonicalFilePath();
                // A broken link has an empty canonical path. The "/" that ends raiz matters here:
                // with raiz "/laudos/", a target in "/laudos2/" is refused.
                if (alvo.isEmpty() || !alvo.startsWith(raiz) || !QFileInfo(alvo).isFile())
                    continue;
            } else if (!e.isFile()) {
                continue;
            }
            achado({e.fileName(), e.lastModified(), pasta});
        }
    }
    if (!recursivo)
        return;
    for (const QFileInfo &e : std::as_const(entradas)) {
        if (cancelado(cancelar))
            return;
        // Linked folders are never descended: they could lead out of the report folder or in a loop.
        if (e.isDir() && !e.isSymLink())
            percorrer(pasta + e.fileName() + QLatin1Char('/'), mascara1, mascara2, true, raiz, achado, cancelar);
    }
}

} // namespace

QString Texto_de_Pesquisa_de_Laudos(const QString &digitado)
{
    QString t = RemoveCaracteresAcentuados(digitado);
    t.replace(QLatin1Char(' '), QLatin1Char('_'));
    t.remove(QLatin1Char('/'));
    t.remove(QLatin1Char('\\'));
    return t;
}

QStringList Mascaras_de_Pesquisa_de_Laudos(const QString &nome, const QString &data, const QString &SolicitarIdentificador)
{
    const QString N = Texto_de_Pesquisa_de_Laudos(nome);
    const QString D = Texto_de_Pesquisa_de_Laudos(data);
    QString P;
    if (SolicitarIdentificador == QLatin1String("sim_no_comeco"))
        P = N + (D.isEmpty() ? QString() : QLatin1Char('*') + D);
    else if (SolicitarIdentificador == QLatin1String("sim_no_final"))
        P = D + (N.isEmpty() ? QString() : QLatin1Char('*') + N);
    else
        P = D + QLatin1Char('*') + N;
    // With an empty date the default order gives "*Ana_Lima", trimmed here to "Ana_Lima", and the
    // RTF mask becomes "*Ana_Lima*.RTF". With both parts empty P ends up empty and the masks are
    // "**.RTF" and "**.DOCX", which match every report.
    if (P.startsWith(QLatin1Char('*')))
        P.remove(0, 1);
    if (P.endsWith(QLatin1Char('*')))
        P.chop(1);
    return {QLatin1Char('*') + P + QStringLiteral("*.RTF"), QLatin1Char('*') + P + QStringLiteral("*.DOCX")};
}

void FileSearch(const QString &pasta, const QString &mascara1, const QString &mascara2, bool recursivo,
                const std::function<void(const LaudoEncontrado &)> &achado, const std::atomic_bool *cancelar)
{
    // Without this return an empty path would become "/" below, and the walk would start at the
    // root of the file system.
    if (pasta.isEmpty())
        return;
    QString inicio = QDir::cleanPath(pasta);
    if (!inicio.endsWith(QLatin1Char('/')))
        inicio += QLatin1Char('/');
    // Only raiz is canonical, for comparing link targets; the walk keeps the path as given, so the
    // findings carry that one. A folder that does not exist yields an empty string and ends the
    // search.
    QString raiz = QFileInfo(inicio).canonicalFilePath();
    if (raiz.isEmpty())
        return;
    if (!raiz.endsWith(QLatin1Char('/')))
        raiz += QLatin1Char('/');
    percorrer(inicio, mascara1, mascara2, recursivo, raiz, achado, cancelar);
}

// ---- The walk on its own thread --------------------------------------------------------------------

struct TPesquisaDeLaudos::Caminhada {
    // Shared by this record, m_cancelarAtual and the thread, so whichever lets go last frees it.
    std::shared_ptr<std::atomic_bool> cancelar = std::make_shared<std::atomic_bool>(false);
    std::thread linha;
    int geracao = 0;
};

TPesquisaDeLaudos::TPesquisaDeLaudos(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QList<LaudoEncontrado>>();
}

TPesquisaDeLaudos::~TPesquisaDeLaudos()
{
    // All flags are raised before the first join, so the walks wind down together instead of one
    // after the other. The joins are required: the threads use this object, and destroying a
    // joinable std::thread ends the program.
    for (const auto &c : std::as_const(m_caminhadas))
        c->cancelar->store(true);
    for (const auto &c : std::as_const(m_caminhadas))
        if (c->linha.joinable())
            c->linha.join();
}

void TPesquisaDeLaudos::cancelar()
{
    if (m_cancelarAtual)
        m_cancelarAtual->store(true);
    // Batches already queued by the old walk still carry the former number, so receber discards
    // them. Nothing is waited for here and terminada is not emitted; the old walk stays in
    // m_caminhadas until its last delivery.
    ++m_geracao;
    m_emAndamento = false;
}

void TPesquisaDeLaudos::iniciar(const QString &pasta, const QString &mascara1, const QString &mascara2)
{
    cancelar();
    auto caminhada = std::make_shared<Caminhada>();
    caminhada->geracao = m_geracao;
    m_cancelarAtual = caminhada->cancelar;
    m_emAndamento = true;
    m_caminhadas.append(caminhada);

    const int geracao = m_geracao;
    const std::shared_ptr<std::atomic_bool> sinal = caminhada->cancelar;
    caminhada->linha = std::thread([this, geracao, sinal, pasta, mascara1, mascara2] {
        QList<LaudoEncontrado> lote;
        QElapsedTimer relogio;
        relogio.start();
        bool primeiro = true;
        const auto entregar = [&](bool fim) {
            // The queued call holds its own copy of the batch, so clearing lote afterwards does
            // not affect what receber gets.
            QMetaObject::invokeMethod(
                this, [this, geracao, lote, fim] { receber(geracao, lote, fim); }, Qt::QueuedConnection);
            lote.clear();
            relogio.restart();
        };
        FileSearch(
            pasta, mascara1, mascara2, true,
            [&](const LaudoEncontrado &l) {
                lote.append(l);
                // 601 files found within 40 ms go out as 1, 256, 256 and, with the final delivery,
                // 88. The time is checked only when a file is found, so a small batch may wait for
                // the next finding or the end.
                if (primeiro || lote.size() >= kTamanhoDoLote || relogio.elapsed() >= kIntervaloDoLote) {
                    primeiro = false;
                    entregar(false);
                }
            },
            sinal.get());
        // Sent even when the walk was cancelled or found nothing, because receber joins the thread
        // and drops its record only on this delivery.
        entregar(true);
    });
}

void TPesquisaDeLaudos::receber(int geracao, const QList<LaudoEncontrado> &laudos, bool fim)
{
    // Done before the generation check, so cancelled walks are cleared away too. The join is
    // brief, as this delivery is the last thing the thread does.
    if (fim) {
        // The walk's thread is ending: take it off the list.
        for (qsizetype i = 0; i < m_caminhadas.size(); ++i)
            if (m_caminhadas[i]->geracao == geracao) {
                if (m_caminhadas[i]->linha.joinable())
                    m_caminhadas[i]->linha.join();
                m_caminhadas.removeAt(i);
                break;
            }
    }
    if (geracao != m_geracao)
        return; // a cancelled walk
    if (!laudos.isEmpty())
        emit encontrados(laudos);
    if (fim) {
        // Cleared before the signal, so a slot of terminada may start a new search without its
        // state being overwritten here.
        m_emAndamento = false;
        emit terminada();
    }
}

bool TPesquisaDeLaudos::aguardar(int milissegundos)
{
    QDeadlineTimer prazo(milissegundos);
    while (m_emAndamento && !prazo.hasExpired()) {
        // The deliveries are queued calls to this thread; sleeping without processing events would
        // never let the search finish.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return !m_emAndamento;
}
