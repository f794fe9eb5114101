#include "PastasUsadas.h"

#include "GravacaoSegura.h"
#include "PastaDaConta.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QPair>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

namespace TextoArquivo {

namespace {

const QByteArray kCabecalho = "velmora-pastas-usadas 1";

bool numero(const QByteArray &texto, quint64 *valor)
{
    bool ok = false;
    *valor = texto.toULongLong(&ok);
    return ok;
}

// What a record held when it could not be written, by its path: this run's, newer than the file,
// which the run reads instead (so that one day folder a day serves the run however many saves).
struct NaoGravado {
    Identidade backup, retorno;
    QList<PastasUsadas::Dia> dias;
};
QMutex travaDosNaoGravados;
QHash<QString, NaoGravado> &naoGravados()
{
    static QHash<QString, NaoGravado> r;
    return r;
}

bool identidade(const QByteArray &dispositivo, const QByteArray &inode, Identidade *r)
{
    return numero(dispositivo, &r->dispositivo) && numero(inode, &r->inode) && r->valida();
}

QByteArray emTexto(const Identidade &i)
{
    return QByteArray::number(i.dispositivo) + ' ' + QByteArray::number(i.inode);
}

} // namespace

QString nomeDaPasta(Pasta pasta)
{
    return QString::fromLatin1(NomesDaPasta::nome(pasta));
}

QString nomeDoDia(const QDate &dia)
{
    char nome[NomesDaPasta::kTamanhoDoDia + 1];
    NomesDaPasta::nomeDoDia(dia.year(), dia.month(), dia.day(), nome);
    return QString::fromLatin1(nome);
}

QString nomeSorteadoDoDia(const QDate &dia)
{
    QString r = nomeDoDia(dia) + QLatin1Char('-');
    for (int i = 0; i < NomesDaPasta::kLetrasSorteadas; ++i)
        r += QLatin1Char(NomesDaPasta::letraDe(QRandomGenerator::system()->generate()));
    return r;
}

QDate diaDoNome(const QString &nome)
{
    const QByteArray bytes = nome.toLatin1();
    int ano = 0, mes = 0, dia = 0;
    if (!NomesDaPasta::nomeDeDia(bytes.constData(), size_t(bytes.size()), &ano, &mes, &dia))
        return {};
    return QDate(ano, mes, dia);
}

std::optional<Pasta> marcaDe(const PastaAberta &pasta)
{
    struct stat st = {};
    if (!pasta.estado(&st) || st.st_uid != 0 || !(st.st_mode & S_ISVTX))
        return std::nullopt;
    char valor[16] = {};
    const ssize_t n = ::fgetxattr(pasta.fd(), NomesDaPasta::kMarca, valor, sizeof valor - 1);
    for (const Pasta p : {Pasta::Backup, Pasta::Retorno})
        if (n > 0 && qstrcmp(valor, NomesDaPasta::nome(p)) == 0)
            return p;
    return std::nullopt;
}

Identidade Identidade::de(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

Identidade Identidade::de(const PastaAberta &pasta)
{
    struct stat st = {};
    return pasta.estado(&st) ? de(st) : Identidade{};
}

PastasUsadas PastasUsadas::ler(QString *problema, bool criar)
{
    PastasUsadas r;
    QString motivo;
    const Identidade configuracoes = Identidade::de(PastaAberta::daConfiguracao());
    if (!configuracoes.valida()) {
        if (problema)
            *problema = QStringLiteral("a pasta de configurações não pôde ser aberta");
        return r;
    }
    r.m_pasta = TextoArquivo::pastaFixaDaConta(&motivo, criar);
    if (!r.m_pasta.aberta()) {
        if (problema)
            *problema = motivo;
        return r;
    }
    r.m_nome = QStringLiteral("pastas-usadas-%1-%2").arg(configuracoes.dispositivo).arg(configuracoes.inode);
    {
        QMutexLocker travada(&travaDosNaoGravados);
        if (const auto n = naoGravados().constFind(r.caminho()); n != naoGravados().cend()) {
            r.m_backup = n->backup;
            r.m_retorno = n->retorno;
            r.m_dias = n->dias;
            r.m_mudou = true;
            return r;
        }
    }
    QByteArray bytes;
    struct stat st = {};
    if (!r.m_pasta.lerBytes(r.m_nome, &bytes, kMaximoDeBytes, &motivo, &st)) {
        if (errno != ENOENT && problema)
            *problema = motivo;
        return r;
    }
    // Every line as the program writes it, or nothing of it.
    const QList<QByteArray> linhas = bytes.split('\n');
    bool inteiro = st.st_uid == ::geteuid() && !linhas.isEmpty() && linhas.first() == kCabecalho && bytes.endsWith('\n');
    for (qsizetype i = 1; inteiro && i < linhas.size() - 1; ++i) {
        const QList<QByteArray> campos = linhas[i].split(' ');
        const QByteArray &tipo = campos.first();
        if ((tipo == "backup" || tipo == "retorno") && campos.size() == 3) {
            inteiro = identidade(campos[1], campos[2], tipo == "backup" ? &r.m_backup : &r.m_retorno);
        } else if (tipo == "dia" && campos.size() == 6 && r.m_dias.size() < kMaximoDeDias) {
            Dia d;
            d.nome = QString::fromLatin1(campos[5]);
            inteiro = identidade(campos[1], campos[2], &d.pasta) && identidade(campos[3], campos[4], &d.backup)
                && NomesDaPasta::nomeDeDia(campos[5].constData(), size_t(campos[5].size()));
            r.m_dias.append(d);
        } else {
            inteiro = false;
        }
    }
    if (!inteiro) {
        r.m_backup = r.m_retorno = Identidade{};
        r.m_dias.clear();
        r.m_mudou = true;
        if (problema)
            *problema = QStringLiteral("%1 não é um registro do Velmora e foi desconsiderado").arg(r.caminho());
    }
    return r;
}

Identidade PastasUsadas::pasta(Pasta pasta) const
{
    return pasta == Pasta::Backup ? m_backup : m_retorno;
}

void PastasUsadas::usarPasta(Pasta pasta, const Identidade &identidade)
{
    Identidade &usada = pasta == Pasta::Backup ? m_backup : m_retorno;
    if (usada == identidade)
        return;
    usada = identidade;
    m_mudou = true;
}

void PastasUsadas::acrescentarDia(const Dia &dia)
{
    m_dias.append(dia);
    // The oldest beyond the most a record holds go (their folders are kept, never pruned).
    if (m_dias.size() > kMaximoDeDias) {
        std::stable_sort(m_dias.begin(), m_dias.end(), [](const Dia &a, const Dia &b) { return a.nome.left(10) > b.nome.left(10); });
        m_dias.resize(kMaximoDeDias);
    }
    m_mudou = true;
}

void PastasUsadas::trocarBackupDoDia(qsizetype i, const Identidade &backup)
{
    if (m_dias[i].backup == backup)
        return;
    m_dias[i].backup = backup;
    m_mudou = true;
}

void PastasUsadas::renomearDia(qsizetype i, const QString &nome)
{
    if (m_dias[i].nome == nome)
        return;
    m_dias[i].nome = nome;
    m_mudou = true;
}

void PastasUsadas::removerDias(QList<qsizetype> indices)
{
    std::sort(indices.begin(), indices.end(), std::greater<>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (const qsizetype i : std::as_const(indices))
        m_dias.removeAt(i);
    m_mudou = m_mudou || !indices.isEmpty();
}

bool PastasUsadas::gravar(QString *erro)
{
    if (!m_mudou || !m_pasta.aberta())
        return true;
    QByteArray texto = kCabecalho + '\n';
    if (m_backup.valida())
        texto += "backup " + emTexto(m_backup) + '\n';
    if (m_retorno.valida())
        texto += "retorno " + emTexto(m_retorno) + '\n';
    for (const Dia &d : std::as_const(m_dias))
        texto += "dia " + emTexto(d.pasta) + ' ' + emTexto(d.backup) + ' ' + d.nome.toLatin1() + '\n';
    GravacaoSegura gravacao;
    QMutexLocker travada(&travaDosNaoGravados);
    if (!gravacao.abrirNaPasta(m_pasta, caminho(), erro) || !gravacao.escrever(texto, erro) || !gravacao.concluir(erro)) {
        naoGravados().insert(caminho(), {m_backup, m_retorno, m_dias});
        return false;
    }
    naoGravados().remove(caminho());
    m_mudou = false;
    return true;
}

namespace {

// ondeEstaAPasta's walk from `inicio`: true when found (its path in `onde`).
bool procurarAbaixo(PastaAberta inicio, const Identidade &procurada, QString *onde)
{
    // One folder of the walk: held open among the nearest levels, its identity, and the names of its
    // folders still to go into.
    struct Quadro {
        PastaAberta pasta;
        Identidade identidade;
        QStringList abaixo;
        qsizetype proxima = 0;
    };
    qint64 nomes = 0;
    const auto listar = [&](Quadro *q) {
        QList<EntradaDaPasta> entradas;
        if (!q->pasta.listar(&entradas))
            return false;
        for (const EntradaDaPasta &e : std::as_const(entradas)) {
            if (++nomes > kNomesDaBusca)
                return false;
            if (e.tipo != TipoDeEntrada::Pasta)
                continue;
            struct stat st = {};
            if (q->pasta.tipo(e.nome, &st) != TipoDeEntrada::Pasta)
                continue;
            if (Identidade::de(st) == procurada) {
                *onde = q->pasta.caminhoDe(e.nome);
                return true;
            }
            q->abaixo.append(e.nome);
        }
        return false;
    };
    std::vector<Quadro> quadros;
    quadros.push_back({std::move(inicio), {}, {}, 0});
    quadros.back().identidade = Identidade::de(quadros.back().pasta);
    if (listar(&quadros.back()))
        return true;
    while (!quadros.empty() && nomes <= kNomesDaBusca) {
        Quadro &q = quadros.back();
        if (q.proxima == q.abaixo.size()) {
            Quadro feito = std::move(quadros.back());
            quadros.pop_back();
            if (quadros.empty() || quadros.back().pasta.aberta())
                continue;
            // Back up through "..", only to the folder it was: otherwise (moved meanwhile) the walk
            // goes on from the nearest level above that it holds.
            PastaAberta acima = feito.pasta.acima();
            if (acima.aberta() && Identidade::de(acima) == quadros.back().identidade) {
                quadros.back().pasta = std::move(acima);
                continue;
            }
            while (!quadros.empty() && !quadros.back().pasta.aberta())
                quadros.pop_back();
            continue;
        }
        PastaAberta sub = q.pasta.descer(q.abaixo[q.proxima++]);
        if (!sub.aberta())
            continue;
        if (quadros.size() > size_t(kNiveisAbertosDaBusca))
            q.pasta = PastaAberta();
        Quadro novo{std::move(sub), {}, {}, 0};
        novo.identidade = Identidade::de(novo.pasta);
        quadros.push_back(std::move(novo));
        if (listar(&quadros.back()))
            return true;
    }
    return false;
}

} // namespace

QString ondeEstaAPasta(const Identidade &procurada)
{
    // Looked for once a run: a save or hand-back repeated while the folder stays away costs no
    // other walk.
    static QMutex trava;
    static QHash<QPair<quint64, quint64>, QString> achadas;
    const QPair<quint64, quint64> chave(procurada.dispositivo, procurada.inode);
    QMutexLocker travada(&trava);
    if (const auto a = achadas.constFind(chave); a != achadas.cend())
        return a.value();
    const PastaAberta configuracoes = PastaAberta::daConfiguracao();
    QString onde;
    if (procurada.valida() && configuracoes.aberta())
        procurarAbaixo(configuracoes.duplicar(), procurada, &onde);
    if (achadas.size() < 16)
        achadas.insert(chave, onde);
    return onde;
}

} // namespace TextoArquivo
