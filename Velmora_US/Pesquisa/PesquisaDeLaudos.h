#pragma once
// Finding saved reports again: the file masks a search by patient name or identifier and by date
// makes, and the walk of the report folder that lists the matching files, folder by folder (a
// folder's RTF files, then its DOCX files, then its subfolders, depth first). The walk runs on a
// thread of its own and hands its findings over in small batches, so the window that shows them
// stays responsive on folders of many thousand reports; a new search cancels the one running.

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

struct LaudoEncontrado {
    QString nome; // file name with extension
    QDateTime modificado; // last modification
    QString pasta; // folder, with a trailing "/"
    QString caminho() const { return pasta + nome; }
};
Q_DECLARE_METATYPE(QList<LaudoEncontrado>)

// A typed name or date as the search seeks it in file names: accents removed, every blank turned
// into "_", and the path separators "/" and "\" taken out.
QString Texto_de_Pesquisa_de_Laudos(const QString &digitado);

// The two masks of a search, the RTF one and the DOCX one ("*JOSE*2024-05*.RTF"): the identifier
// before the date ("sim_no_comeco"), after it ("sim_no_final"), or date first by default; empty
// parts leave no "*" of their own.
QStringList Mascaras_de_Pesquisa_de_Laudos(const QString &nome, const QString &data, const QString &SolicitarIdentificador);

// The walk itself, on the calling thread: calls `achado` for every file of `pasta` and its
// subfolders (when `recursivo`) whose name matches the first mask, then the second, folder by
// folder, in the order the file system lists them. Names match without regard to letter case,
// "*" standing for any run of characters. Symbolic links are never descended, and a linked file
// is listed only when it leads to a file inside `pasta`. Stops early when `cancelar` becomes true.
// A missing or unreadable folder is passed over.
void FileSearch(const QString &pasta, const QString &mascara1, const QString &mascara2, bool recursivo,
                const std::function<void(const LaudoEncontrado &)> &achado, const std::atomic_bool *cancelar = nullptr);

class TPesquisaDeLaudos : public QObject
{
    Q_OBJECT

public:
    explicit TPesquisaDeLaudos(QObject *parent = nullptr);
    // Cancels the walks still running and waits for them.
    ~TPesquisaDeLaudos() override;

    // Starts a walk of `pasta` with the two masks, cancelling the one running (whose findings are
    // no longer delivered).
    void iniciar(const QString &pasta, const QString &mascara1, const QString &mascara2);
    void cancelar();
    // Waits for the running walk to end, delivering its findings (tests).
    bool aguardar(int milissegundos = 30000);

signals:
    // Findings of the current walk, in walk order; the first as soon as it is found.
    void encontrados(const QList<LaudoEncontrado> &laudos);
    void terminada();

private:
    struct Caminhada;
    void receber(int geracao, const QList<LaudoEncontrado> &laudos, bool fim);

    int m_geracao = 0;
    bool m_emAndamento = false;
    std::shared_ptr<std::atomic_bool> m_cancelarAtual;
    QList<std::shared_ptr<Caminhada>> m_caminhadas;
};
