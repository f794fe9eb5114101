#include "GravacaoUnica.h"

#include "DireitosDoGrupo.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaDaConta.h"
#include "TravaDeGravacao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace TextoArquivo {

namespace {

const QByteArray kCabecalhoDoDiarioDaGravacao = "VELMORA-GRAVACAO 1";
// This account's own journal of the writes of a base folder, followed by that folder's identity.
const QByteArray kCabecalhoDoDiarioDaConta = "VELMORA-GRAVACAO-DA-CONTA 1";
// The most a journal may hold: a line of each file of a write, whose names are of the longest a
// file system takes, each percent-encoded (three bytes a byte) and its folder's path before it.
constexpr qint64 kTamanhoMaximoDoDiario = 64 * 1024;

// A path of the journal: relative, inside the folder.
bool relativoDentro(const QString &relativo)
{
    return !relativo.isEmpty() && !relativo.startsWith(QLatin1Char('/')) && !relativo.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The SHA-256 of the regular file `nome` inside the folder, read no further than `limite` bytes;
// empty when it is no regular file, cannot be read or is larger.
QByteArray resumoEmPasta(const PastaAberta &pasta, const QString &nome, qint64 limite = Limite::kQualquer)
{
    QByteArray bytes;
    if (!pasta.lerBytes(nome, &bytes, limite))
        return {};
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// What tells a folder or a file apart whatever it is named: its device and inode,
// "<device>:<inode>"; empty when it cannot be read.
QByteArray identidadeDaPasta(const struct stat &st)
{
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

QByteArray identidadeDaPasta(const PastaAberta &pasta)
{
    struct stat st = {};
    return pasta.estado(&st) ? identidadeDaPasta(st) : QByteArray();
}

// Whether the folder is one where each file is its writer's (sticky: the plug-in's "Retorno").
bool cadaArquivoDeQuemOGravou(const PastaAberta &pasta)
{
    struct stat st = {};
    return pasta.estado(&st) && (st.st_mode & S_ISVTX);
}

} // namespace

// Where the journal of a write lies. The writes of the shared folder's own files (settings, sets,
// the phrase bank: files every member may write anyway) keep theirs in that folder, where any
// member's program completes it. A write into a folder where each file is its writer's keeps its
// journal in this account's own folder (pastaDaConta), beyond every other account's reach, named
// after the write's base folder and headed by that folder's identity: only this account completes
// it, and only for that folder.
struct LugarDoDiario {
    PastaAberta pasta; // the folder that holds the journal
    QString nome; // its name there
    QByteArray cabecalho; // its first line
    bool daConta = false;
    bool valido() const { return pasta.aberta(); }
    QString caminho() const { return pasta.caminhoDe(nome); }
};

namespace {

LugarDoDiario diarioDaPasta(const PastaAberta &base)
{
    return {base.duplicar(), GravacaoUnica::nomeDoDiario(), kCabecalhoDoDiarioDaGravacao, false};
}

// This account's own journal of the writes of `base`; with `criar`, its folder is made when
// missing. Invalid, with why, when the account has none.
LugarDoDiario diarioDaContaPara(const PastaAberta &base, bool criar, QString *erro)
{
    QString motivo;
    PastaAberta propria = pastaDaConta(&motivo, criar);
    if (!propria.aberta()) {
        if (erro)
            *erro = motivo;
        return {};
    }
    const QByteArray chave = QCryptographicHash::hash(QFile::encodeName(base.caminho()), QCryptographicHash::Sha256).toHex().left(16);
    return {std::move(propria), QStringLiteral("gravacao-%1.diario").arg(QString::fromLatin1(chave)),
            kCabecalhoDoDiarioDaConta + '\t' + identidadeDaPasta(base), true};
}

// A journal's text: its header, its lines and its end.
QByteArray diarioDe(const LugarDoDiario &diario, const QList<QByteArray> &linhas)
{
    QByteArray texto = diario.cabecalho + '\n';
    for (const QByteArray &l : linhas)
        texto += l + '\n';
    return texto + "fim\n";
}

// One line of a save journal, as read: the temporary file, its target and (for a file that could
// not be read) where the target goes first, all relative to the journal's folder; for a file of a
// folder the writer held open, that folder's identity (identidadeDaPasta); the identity of the
// temporary file itself, by which its completion knows it (none in an older version's line).
struct LinhaDoDiario {
    QString temporario, relativo, afastado;
    QByteArray resumo, pasta, identidade;
    int numero = 0; // the line's number in the journal
};

// A journal as read: whole or not (a writer killed while writing it never acted on it), or refused
// with why (larger than any a save writes, or a journal of another folder); its lines, those that
// could not be read, and the state of the file read.
struct DiarioLido {
    bool inteiro = false;
    QString recusa;
    QList<LinhaDoDiario> linhas;
    QList<int> ilegiveis;
    struct stat estado = {};
};

// Reads a journal (never through a link, never past the size a journal may have). A journal of
// more lines than a write has files, or with another header, is refused whole.
DiarioLido lerDiarioDaGravacao(const LugarDoDiario &diario)
{
    DiarioLido r;
    QByteArray bytes;
    QString erro;
    if (!diario.pasta.lerBytes(diario.nome, &bytes, kTamanhoMaximoDoDiario, &erro, &r.estado)) {
        struct stat st = {};
        if (diario.pasta.tipo(diario.nome, &st) == TipoDeEntrada::Arquivo && st.st_size > kTamanhoMaximoDoDiario)
            r.recusa = erro;
        return r;
    }
    const QList<QByteArray> linhas = bytes.split('\n');
    r.inteiro = linhas.size() >= 3 && linhas[linhas.size() - 2] == "fim" && linhas.last().isEmpty();
    if (!r.inteiro)
        return r;
    if (linhas.first() != diario.cabecalho) {
        r.inteiro = false;
        r.recusa = diario.daConta ? QStringLiteral("é de outra pasta de configurações, ou de outra versão do programa")
                                  : QStringLiteral("não começa como um diário de gravação");
        return r;
    }
    if (linhas.size() - 3 > GravacaoUnica::kMaximoDeArquivos) {
        r.inteiro = false;
        r.recusa = QStringLiteral("tem %1 linhas, mais que as %2 de uma gravação").arg(linhas.size() - 3).arg(GravacaoUnica::kMaximoDeArquivos);
        return r;
    }
    for (qsizetype i = 1; i < linhas.size() - 2; ++i) {
        const QList<QByteArray> c = linhas[i].split('\t');
        if (c.size() < 3 || c.size() > 6 || c[2].size() != 64) {
            r.ilegiveis.append(int(i + 1));
            continue;
        }
        r.linhas.append({QUrl::fromPercentEncoding(c[0]), QUrl::fromPercentEncoding(c[1]),
                         c.size() >= 4 ? QUrl::fromPercentEncoding(c[3]) : QString(), c[2], c.size() >= 5 ? c[4] : QByteArray(),
                         c.size() == 6 ? c[5] : QByteArray(), int(i + 1)});
    }
    return r;
}

// What a save's journal line may name: its temporary file, made by the save for its target and
// beside it, and, for an unreadable target, the name that file is kept under beside it. Nothing
// holds a control character: a NUL would cut the name the system is given short
// ("MEDICOS.DAT%00.TMP" would be "MEDICOS.DAT").
QString recusaDaLinha(const LinhaDoDiario &l)
{
    for (const QString *nome : {&l.temporario, &l.relativo, &l.afastado})
        if (temCaractereDeControle(*nome))
            return QStringLiteral("um nome com caractere de controle");
    if (!relativoDentro(l.temporario) || !relativoDentro(l.relativo) || (!l.afastado.isEmpty() && !relativoDentro(l.afastado)))
        return QStringLiteral("um nome fora da pasta");
    const QFileInfo novo(l.temporario), alvo(l.relativo);
    if (novo.path() != alvo.path() || !ehTemporarioDe(novo.fileName(), alvo.fileName()))
        return QStringLiteral("%1 não é um arquivo temporário de %2").arg(l.temporario, l.relativo);
    if (!l.afastado.isEmpty()) {
        static const QRegularExpression data(QStringLiteral("^\\.\\d{4}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{2}(-\\d+)?\\.danificado$"));
        const QFileInfo afastado(l.afastado);
        if (afastado.path() != alvo.path() || !afastado.fileName().startsWith(alvo.fileName())
            || !data.match(afastado.fileName().mid(alvo.fileName().size())).hasMatch())
            return QStringLiteral("%1 não é um nome para guardar %2").arg(l.afastado, l.relativo);
    }
    return {};
}

// In a folder where each file is its writer's, and in this account's own journal, a line acts only
// on a temporary file of this account (under its one name) and replaces only a file of this
// account, or none: never another account's, root's program included. Why a line may not act,
// empty when it may.
QString arquivoDeOutraConta(const PastaAberta &lugar, const QString &nomeDoNovo, const QString &nomeDoAlvo)
{
    struct stat st = {};
    const TipoDeEntrada novo = lugar.tipo(nomeDoNovo, &st);
    if (novo != TipoDeEntrada::Nenhuma && (novo != TipoDeEntrada::Arquivo || st.st_uid != ::geteuid() || st.st_nlink != 1))
        return QStringLiteral("%1 não é um arquivo temporário desta conta (é da conta \"%2\")")
            .arg(lugar.caminhoDe(nomeDoNovo), nomeDaConta(st.st_uid));
    const TipoDeEntrada alvo = lugar.tipo(nomeDoAlvo, &st);
    if (alvo != TipoDeEntrada::Nenhuma && (alvo != TipoDeEntrada::Arquivo || st.st_uid != ::geteuid()))
        return QStringLiteral("%1 não é desta conta (é da conta \"%2\")").arg(lugar.caminhoDe(nomeDoAlvo), nomeDaConta(st.st_uid));
    return {};
}

// A temporary file a save journal names, and that journal: its path and the account that wrote it
// (its file's owner, as read), kQualquerConta for one written by root or by its folder's owner.
struct NomeadoEmDiario {
    QString diario;
    uid_t escritor;
};
constexpr uid_t kQualquerConta = uid_t(-1);

// Every temporary file the save journals of pasta and of the folders above it (up to the
// configuration folder) name, as clean absolute paths: in a folder where each file is its writer's,
// only this account's own journals name any; elsewhere the journals of the folders.
QHash<QString, NomeadoEmDiario> temporariosNomeadosEmDiarios(const QString &pasta)
{
    QHash<QString, NomeadoEmDiario> r;
    const bool cadaUmOSeu = cadaArquivoDeQuemOGravou(PastaAberta::abrir(pasta));
    for (QString atual = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());; atual = QFileInfo(atual).path()) {
        const PastaAberta aberta = PastaAberta::abrir(atual);
        const LugarDoDiario diario = !aberta.aberta() ? LugarDoDiario()
            : cadaUmOSeu                              ? diarioDaContaPara(aberta, false, nullptr)
                                                      : diarioDaPasta(aberta);
        const DiarioLido lido =
            diario.valido() && diario.pasta.tipo(diario.nome) != TipoDeEntrada::Nenhuma ? lerDiarioDaGravacao(diario) : DiarioLido();
        if (lido.inteiro) {
            struct stat daPasta = {};
            const bool deQualquerConta = lido.estado.st_uid == 0 || (aberta.estado(&daPasta) && lido.estado.st_uid == daPasta.st_uid);
            const NomeadoEmDiario nomeado{diario.caminho(), deQualquerConta ? kQualquerConta : lido.estado.st_uid};
            for (const LinhaDoDiario &l : std::as_const(lido.linhas))
                if (relativoDentro(l.temporario) && !temCaractereDeControle(l.temporario))
                    r.insert(QDir::cleanPath(atual + QLatin1Char('/') + l.temporario),
                             diario.daConta ? NomeadoEmDiario{diario.caminho(), ::geteuid()} : nomeado);
        }
        if (!PastaAberta::dentroDaConfiguracao(atual))
            break;
    }
    return r;
}

// The folders a journal line may name that only a check of the program's own opens: name -> the
// check, which opens and checks that folder of the configuration folder (the plug-in's "Retorno").
struct PastaVerificada {
    GravacaoUnica::AberturaVerificada abrir;
    GravacaoUnica::ArquivoInteiro inteiro;
};
QHash<QString, PastaVerificada> &pastasVerificadas()
{
    static QHash<QString, PastaVerificada> p;
    return p;
}

// The folders of the configuration folder by their identities, listed once for a whole
// completion however many lines name a folder that is not under its name any more.
struct PastasPorIdentidade {
    bool listadas = false;
    QHash<QByteArray, QString> nomes;
};

// The folder of a journal line's target, below the journal's folder: a folder with a check of its
// own is opened by that check (from the configuration folder), any other from base without
// following a link. A line that names the folder its writer held (`identidade`) is acted on in that
// folder only: one with a check of its own that was renamed within the configuration folder since
// (a member renamed "Retorno" away while a hand-back was put back) is found there, by one listing
// of the configuration folder for the whole completion (`porIdentidade`), and passes the same check.
PastaAberta pastaDaLinha(const PastaAberta &base, const QString &relativoDaPasta, const QByteArray &identidade, PastasPorIdentidade *porIdentidade,
                         QString *motivo)
{
    const auto outra = [&] {
        if (motivo)
            *motivo = QStringLiteral("a pasta %1 não é mais a que o diário nomeia").arg(relativoDaPasta);
        return PastaAberta();
    };
    const auto verificada = pastasVerificadas().constFind(relativoDaPasta);
    if (verificada == pastasVerificadas().cend()) {
        PastaAberta pasta = relativoDaPasta == QLatin1String(".") ? base.duplicar() : base.descer(relativoDaPasta, motivo);
        return identidade.isEmpty() || !pasta.aberta() || identidadeDaPasta(pasta) == identidade ? std::move(pasta) : outra();
    }
    const PastaAberta configuracoes = PastaAberta::daConfiguracao(motivo);
    if (!configuracoes.aberta() || !configuracoes.mesmaQue(base)) {
        if (motivo && motivo->isEmpty())
            *motivo = QStringLiteral("a pasta %1 só é aceita dentro da pasta de configurações").arg(relativoDaPasta);
        return {};
    }
    PastaAberta pasta = verificada->abrir(configuracoes, relativoDaPasta, motivo);
    if (identidade.isEmpty() || (pasta.aberta() && identidadeDaPasta(pasta) == identidade))
        return pasta;
    if (!porIdentidade->listadas) {
        porIdentidade->listadas = true;
        for (const QString &nome : configuracoes.nomes()) {
            struct stat st = {};
            if (configuracoes.tipo(nome, &st) == TipoDeEntrada::Pasta)
                porIdentidade->nomes.insert(identidadeDaPasta(st), nome);
        }
    }
    const QString nome = porIdentidade->nomes.value(identidade);
    if (nome.isEmpty())
        return outra();
    pasta = verificada->abrir(configuracoes, nome, motivo);
    if (!pasta.aberta() || identidadeDaPasta(pasta) != identidade)
        return outra();
    Alimenta_Log(QStringLiteral("Gravação interrompida: a pasta %1 do diário está agora em %2").arg(relativoDaPasta, pasta.caminho()));
    return pasta;
}

// The number of the process that wrote a temporary file, from its name; empty for another name.
QString processoDoTemporario(const QString &nome)
{
    static const QRegularExpression doProcesso(QStringLiteral("\\.(\\d+)-[0-9a-f]+\\.TMP$"), QRegularExpression::CaseInsensitiveOption);
    return doProcesso.match(nome).captured(1);
}

// A line of the shared folder's journal that names a file in a folder where each file is its
// writer's is one an older version of the program wrote for a hand-back, which named its pair. Anyone
// of the group can write that journal, digests included, so such a line is carried out only with
// the whole of its write: the lines of that folder whose temporary files the same process wrote
// (their names carry its number), two at least, each for this account's own files
// (arquivoDeOutraConta) and each whole (its temporary file holds what the line says and is a whole
// file of its kind, as the folder's check says, or its target already holds what the line says),
// and the journal names every temporary file of that process in the folder. It never puts one file
// of a pair in its place without the other, nor a file its writer had not finished. Why the lines
// of `linha`'s write may not be carried out, empty when they may.
QString recusaDeGravacaoAntiga(const PastaAberta &lugar, const LinhaDoDiario &linha, const QList<LinhaDoDiario> &linhas)
{
    const QString pastaRelativa = QFileInfo(linha.relativo).path();
    const GravacaoUnica::ArquivoInteiro inteiro = pastasVerificadas().value(pastaRelativa).inteiro;
    if (!inteiro)
        return QStringLiteral("nada diz se os arquivos de %1 estão inteiros").arg(lugar.caminho());
    const QString processo = processoDoTemporario(linha.temporario);
    QSet<QString> nomeados;
    for (const LinhaDoDiario &l : linhas) {
        const QFileInfo novo(l.temporario), alvo(l.relativo);
        if (alvo.path() != pastaRelativa || processoDoTemporario(novo.fileName()) != processo)
            continue;
        if (const QString recusa = arquivoDeOutraConta(lugar, novo.fileName(), alvo.fileName()); !recusa.isEmpty())
            return recusa;
        QByteArray bytes;
        const bool feito = lugar.tipo(novo.fileName()) == TipoDeEntrada::Nenhuma && resumoEmPasta(lugar, alvo.fileName()) == l.resumo;
        if (!feito
            && (!lugar.lerBytes(novo.fileName(), &bytes, Limite::kQualquer)
                || QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != l.resumo || !inteiro(alvo.fileName(), bytes)))
            return QStringLiteral("%1 não é um arquivo inteiro com o que o diário diz").arg(lugar.caminhoDe(novo.fileName()));
        nomeados.insert(novo.fileName());
    }
    if (nomeados.size() < 2)
        return QStringLiteral("o diário nomeia %1 sem o outro arquivo do seu par").arg(lugar.caminhoDe(QFileInfo(linha.temporario).fileName()));
    for (const QString &nome : lugar.nomesComExtensao(QStringLiteral("TMP"))) {
        if (processoDoTemporario(nome) == processo && !nomeados.contains(nome))
            return QStringLiteral("o diário não nomeia %1, do mesmo processo").arg(lugar.caminhoDe(nome));
    }
    return {};
}

// Completes the journal `diario` of the writes of `base`, whose lock the caller holds. The reasons
// of what was refused or failed go to falhas (logged, each once); the targets put in their place,
// as absolute paths, to alvos. The journal is removed: what it could not carry out is not carried
// out by anyone later (a killed write's temporary files go to their owner's sweep, which keeps them).
void concluirDiarioDaGravacao(const PastaAberta &base, const LugarDoDiario &diario, const std::function<bool(const QString &)> &aceito,
                              QStringList *falhas, QStringList *alvos)
{
    const QString caminho = diario.caminho();
    const DiarioLido lido = lerDiarioDaGravacao(diario);
    PastasPorIdentidade porIdentidade;
    QHash<QString, QString> recusasAntigas; // an older version's write (folder, process) -> why not, or empty
    if (!lido.recusa.isEmpty()) {
        falhas->append(QStringLiteral("o diário %1 foi recusado: %2").arg(caminho, lido.recusa));
    } else if (!lido.inteiro) {
        Alimenta_Log(QStringLiteral("Gravação interrompida: o diário %1 está ilegível e foi descartado").arg(caminho));
    } else {
        Alimenta_Log(QStringLiteral("Gravação interrompida encontrada em %1: concluindo").arg(base.caminho()));
        for (const int i : std::as_const(lido.ilegiveis))
            falhas->append(QStringLiteral("linha %1 do diário ilegível").arg(i));
        for (const LinhaDoDiario &l : std::as_const(lido.linhas)) {
            const int numero = l.numero;
            // Only a name a save writes, and only in the folder a save writes it in: the shared
            // folder's journal may have been planted by anyone of the group.
            if (const QString recusa = recusaDaLinha(l); !recusa.isEmpty()) {
                falhas->append(QStringLiteral("linha %1 do diário recusada: %2").arg(numero).arg(recusa));
                continue;
            }
            const QFileInfo infoDoNovo(l.temporario), infoDoAlvo(l.relativo);
            // (This account's own journal, written by nobody else, needs no such list.)
            if (aceito ? !aceito(l.relativo) : !diario.daConta) {
                falhas->append(
                    QStringLiteral("linha %1 do diário recusada: %2 não é um arquivo que uma gravação escreve").arg(numero).arg(l.relativo));
                continue;
            }
            QString motivo;
            const PastaAberta lugar = pastaDaLinha(base, infoDoAlvo.path(), l.pasta, &porIdentidade, &motivo);
            if (!lugar.aberta()) {
                falhas->append(QStringLiteral("linha %1 do diário recusada: a pasta de %2 não existe ou passa por um link simbólico%3")
                                   .arg(numero)
                                   .arg(l.relativo, motivo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(motivo)));
                continue;
            }
            const QString nomeDoNovo = infoDoNovo.fileName(), nomeDoAlvo = infoDoAlvo.fileName();
            const bool cadaUmOSeu = diario.daConta || cadaArquivoDeQuemOGravou(lugar);
            // A line of the folder's own files that names no identity of its temporary file (an
            // older version's) could be known only by reading the files it names, any member's:
            // refused unread.
            if (l.identidade.isEmpty() && !cadaUmOSeu) {
                falhas->append(QStringLiteral("linha %1 do diário recusada: não nomeia a identidade do arquivo novo, como uma versão anterior "
                                              "do programa o gravava; nada do que ela nomeia foi lido")
                                   .arg(numero));
                continue;
            }
            if (cadaUmOSeu) {
                // An older version's write is judged once, for all its lines, before the first of
                // them is carried out.
                const QString gravacao = infoDoAlvo.path() + QLatin1Char('\t') + processoDoTemporario(nomeDoNovo);
                if (!diario.daConta && !recusasAntigas.contains(gravacao))
                    recusasAntigas.insert(gravacao, recusaDeGravacaoAntiga(lugar, l, lido.linhas));
                const QString recusa = diario.daConta ? arquivoDeOutraConta(lugar, nomeDoNovo, nomeDoAlvo) : recusasAntigas.value(gravacao);
                if (!recusa.isEmpty()) {
                    falhas->append(QStringLiteral("linha %1 do diário recusada: %2").arg(numero).arg(recusa));
                    continue;
                }
            }
            // The temporary file is still to be put in its place, or the line is done: known by the
            // temporary file's identity, one look at it (and one at the target when it is gone), or
            // in an older version's line of this account's own files, by their digests.
            bool aColocar = false, feito = false;
            if (!l.identidade.isEmpty()) {
                struct stat st = {};
                const TipoDeEntrada tipo = lugar.tipo(nomeDoNovo, &st);
                aColocar = tipo == TipoDeEntrada::Arquivo && identidadeDaPasta(st) == l.identidade;
                feito =
                    tipo == TipoDeEntrada::Nenhuma && lugar.tipo(nomeDoAlvo, &st) == TipoDeEntrada::Arquivo && identidadeDaPasta(st) == l.identidade;
            } else {
                aColocar = resumoEmPasta(lugar, nomeDoNovo) == l.resumo;
                feito = !aColocar && resumoEmPasta(lugar, nomeDoAlvo) == l.resumo;
            }
            if (aColocar) {
                // An unreadable file in the target's place is kept whole first (it may have gone
                // there already, before the kill).
                if (!l.afastado.isEmpty() && lugar.tipo(nomeDoAlvo) != TipoDeEntrada::Nenhuma) {
                    const QString nomeAfastado = QFileInfo(l.afastado).fileName();
                    if (lugar.tipo(nomeAfastado) != TipoDeEntrada::Nenhuma) {
                        falhas->append(QStringLiteral("%1: %2 já existe; o arquivo que estava lá não foi substituído").arg(l.relativo, l.afastado));
                        continue;
                    }
                    operacaoDeArquivo();
                    if (!lugar.renomear(nomeDoAlvo, lugar, nomeAfastado, nullptr, false)) {
                        falhas->append(QStringLiteral("%1: não foi possível guardá-lo como %2: %3").arg(l.relativo, l.afastado, textoDoErrno(errno)));
                        continue;
                    }
                    Alimenta_Log(QStringLiteral("Arquivo ilegível %1 guardado como %2 antes de gravar o conteúdo novo")
                                     .arg(base.caminhoDe(l.relativo), base.caminhoDe(l.afastado)));
                }
                operacaoDeArquivo();
                if (!lugar.renomear(nomeDoNovo, lugar, nomeDoAlvo)) {
                    falhas->append(QStringLiteral("%1: %2").arg(l.relativo, textoDoErrno(errno)));
                } else {
                    compartilharComOGrupo(lugar.caminhoDe(nomeDoAlvo));
                    alvos->append(QDir::cleanPath(base.caminhoDe(l.relativo)));
                }
            } else if (!feito) {
                falhas->append(QStringLiteral("%1: o arquivo novo %2 não existe mais").arg(l.relativo, l.temporario));
            }
        }
    }
    operacaoDeArquivo();
    if (!diario.pasta.remover(diario.nome) && errno != ENOENT)
        falhas->append(QStringLiteral("não foi possível apagar ") + caminho);
    for (const QString &f : std::as_const(*falhas))
        Alimenta_Log(QStringLiteral("Erro: gravação interrompida: ") + f);
    if (falhas->isEmpty() && lido.inteiro)
        Alimenta_Log(QStringLiteral("Gravação interrompida concluída em ") + base.caminho() + QLatin1Char('/'));
}

// Whether the process `pid` holds the folder `pasta` open, as every write holds the folder of its
// temporary file (GravacaoSegura). What cannot be read (another account's process) is taken as held.
bool seguraAPasta(pid_t pid, const struct stat &pasta)
{
    DIR *descritores = ::opendir(QByteArray("/proc/" + QByteArray::number(pid) + "/fd").constData());
    if (!descritores)
        return true;
    bool segura = false;
    while (const dirent *d = ::readdir(descritores)) {
        if (d->d_name[0] == '.')
            continue;
        struct stat st = {};
        if (::fstatat(::dirfd(descritores), d->d_name, &st, 0) != 0) {
            segura = errno != ENOENT; // one closed meanwhile is none
        } else {
            segura = S_ISDIR(st.st_mode) && st.st_dev == pasta.st_dev && st.st_ino == pasta.st_ino;
        }
        if (segura)
            break;
    }
    ::closedir(descritores);
    return segura;
}

// Whether the process `pid` may be the one writing the temporary file `temporario` (as lstat gives
// it) of the folder `pasta`. Process numbers come round again: once the system has handed out all
// the others, the number of a writer that was killed goes to another process, which is no writer of
// the file. So a process that runs is taken for the writer only when it acts as the file's owner
// (the account that made the file), and when it started no later than the file's last change
// (told in clock ticks since the system started, the change in the clock's time; 2 s cover the
// coarsest times a file system keeps) or else holds the folder open (a file server's clock may run
// behind). One that has ended, which its parent has not yet collected, writes nothing more. What
// cannot be told (the process's entries unreadable) is taken for the writer.
bool podeSerOEscritor(pid_t pid, const struct stat &temporario, const struct stat &pasta)
{
    if (::kill(pid, 0) != 0 && errno != EPERM)
        return false;
    const QByteArray processo = "/proc/" + QByteArray::number(pid);
    QFile situacao(QFile::decodeName(processo + "/status"));
    if (situacao.open(QIODevice::ReadOnly)) {
        // "Uid:" then the real, effective, saved and file-system accounts.
        for (const QByteArray &linha : situacao.read(8192).split('\n')) {
            if (!linha.startsWith("Uid:"))
                continue;
            const QList<QByteArray> contas = linha.mid(4).simplified().split(' ');
            if (std::none_of(contas.cbegin(), contas.cend(), [&](const QByteArray &c) { return c == QByteArray::number(temporario.st_uid); }))
                return false;
        }
    }
    QFile estado(QFile::decodeName(processo + "/stat"));
    if (!estado.open(QIODevice::ReadOnly))
        return true;
    // "pid (name) state ... start": the name may hold anything, spaces and parentheses too; the
    // state is the first field after its last ')', the start the twentieth.
    const QByteArray linha = estado.read(4096);
    const qsizetype fim = linha.lastIndexOf(')');
    const QList<QByteArray> campos = fim < 0 ? QList<QByteArray>() : linha.mid(fim + 1).simplified().split(' ');
    if (campos.size() < 20)
        return true;
    if (campos[0] == "Z" || campos[0] == "X")
        return false;
    bool ok = false;
    const qint64 inicioEmTiques = campos[19].toLongLong(&ok);
    const long tiquesPorSegundo = ::sysconf(_SC_CLK_TCK);
    timespec agora = {}, desdeAPartida = {};
    if (!ok || tiquesPorSegundo <= 0 || ::clock_gettime(CLOCK_REALTIME, &agora) != 0 || ::clock_gettime(CLOCK_BOOTTIME, &desdeAPartida) != 0)
        return true;
    constexpr qint64 kNano = 1000000000, kTolerancia = 2 * kNano;
    const qint64 inicio = (qint64(agora.tv_sec) - qint64(desdeAPartida.tv_sec)) * kNano + (agora.tv_nsec - desdeAPartida.tv_nsec)
        + inicioEmTiques / tiquesPorSegundo * kNano + inicioEmTiques % tiquesPorSegundo * kNano / tiquesPorSegundo;
    return inicio <= qint64(temporario.st_mtim.tv_sec) * kNano + temporario.st_mtim.tv_nsec + kTolerancia || seguraAPasta(pid, pasta);
}

std::function<bool(const QString &)> &nomesDasGravacoes()
{
    static std::function<bool(const QString &)> aceito;
    return aceito;
}

// removerTemporariosAbandonados in the folder held open, where `nomeados` are the temporary files
// journals name (by their paths).
bool removerAbandonados(const PastaAberta &dir, const QHash<QString, NomeadoEmDiario> &nomeados, QStringList *removidos, QString *erro,
                        const GuardaDeTemporario &guardar)
{
    static const QRegularExpression comProcesso(QStringLiteral("\\.(\\d+)-[0-9a-f]+\\.TMP$"), QRegularExpression::CaseInsensitiveOption);
    struct stat daPasta = {};
    if (!dir.aberta() || !dir.estado(&daPasta))
        return true;
    bool tudoRemovido = true;
    QHash<QString, uid_t> diariosIgnorados;
    for (const QString &nome : dir.nomesComExtensao(QStringLiteral("TMP"))) {
        // Only this account's own temporary files are its to remove or keep, and a file of its own
        // only under its one name: another account's (any member may fill the folder with names of
        // every pattern) and a further name a member linked to a file of this account's cost one
        // look, and stay for their owner.
        struct stat st = {};
        const TipoDeEntrada tipo = dir.tipo(nome, &st);
        if ((tipo != TipoDeEntrada::Arquivo && tipo != TipoDeEntrada::Link) || st.st_uid != ::geteuid()
            || (tipo == TipoDeEntrada::Arquivo && st.st_nlink != 1))
            continue;
        // A journal speaks for the temporary files of the account that wrote it (any account's when
        // root or the folder's owner wrote it): one a member wrote, naming this account's, is no
        // write of this account's in progress.
        if (const auto nomeado = nomeados.constFind(dir.caminhoDe(nome)); nomeado != nomeados.cend()) {
            if (nomeado->escritor == kQualquerConta || nomeado->escritor == st.st_uid)
                continue;
            diariosIgnorados.insert(nomeado->diario, nomeado->escritor);
        }
        const QRegularExpressionMatch m = comProcesso.match(nome);
        if (m.hasMatch()) {
            bool ok = false;
            const qint64 pid = m.captured(1).toLongLong(&ok);
            const bool vivo =
                ok && pid > 0 && pid != ::getpid() && pid <= std::numeric_limits<pid_t>::max() && podeSerOEscritor(pid_t(pid), st, daPasta);
            if (vivo)
                continue;
        }
        if (guardar && tipo == TipoDeEntrada::Arquivo && guardar(dir, nome, m.hasMatch() ? nome.left(m.capturedStart()) : nome.chopped(4)))
            continue;
        if (dir.remover(nome)) {
            if (removidos)
                removidos->append(nome);
        } else if (errno != ENOENT) {
            tudoRemovido = false;
            if (erro)
                *erro += QStringLiteral("não foi possível apagar %1; ").arg(dir.caminhoDe(nome));
        }
    }
    for (auto i = diariosIgnorados.cbegin(); i != diariosIgnorados.cend(); ++i)
        Alimenta_Log(QStringLiteral("Diário de gravação ignorado: %1 é da conta \"%2\" e nomeia arquivos temporários desta conta")
                         .arg(i.key(), nomeDaConta(i.value())));
    return tudoRemovido;
}

} // namespace

bool removerTemporariosAbandonados(const QString &pasta, QStringList *removidos, QString *erro, const GuardaDeTemporario &guardar)
{
    // What a journal names is a killed write's new file, which the next start puts in its place.
    return removerAbandonados(PastaAberta::abrir(pasta), temporariosNomeadosEmDiarios(pasta), removidos, erro, guardar);
}

bool removerTemporariosAbandonados(const PastaAberta &pasta, QStringList *removidos, QString *erro)
{
    return removerAbandonados(pasta, {}, removidos, erro, {});
}

GravacaoUnica::GravacaoUnica(const QString &pasta)
    : m_pasta(QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()) + QLatin1Char('/'))
{
}

GravacaoUnica::~GravacaoUnica() = default;

QString GravacaoUnica::nomeDoDiario()
{
    return QStringLiteral(".gravacao.diario");
}

void GravacaoUnica::definirNomesDasGravacoes(const std::function<bool(const QString &)> &aceito)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    nomesDasGravacoes() = aceito;
}

void GravacaoUnica::definirPastaVerificada(const QString &nome, AberturaVerificada abrir, ArquivoInteiro inteiro)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    if (abrir)
        pastasVerificadas().insert(nome, {std::move(abrir), std::move(inteiro)});
    else
        pastasVerificadas().remove(nome);
}

QString GravacaoUnica::dentroDaPasta(const QString &caminho, QString *erro) const
{
    const QString absoluto = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
    if (absoluto.startsWith(m_pasta) && relativoDentro(absoluto.mid(m_pasta.size())))
        return absoluto;
    if (erro)
        *erro = QStringLiteral("%1 não está na pasta %2").arg(caminho, m_pasta);
    return {};
}

QByteArray GravacaoUnica::linhaDoDiario(const GravacaoSegura &gravacao, const QString &absoluto, const QByteArray &bytes, const QString &afastarPara,
                                        const QByteArray &pasta) const
{
    const QString relativoDaPasta = QFileInfo(absoluto.mid(m_pasta.size())).path();
    const QString prefixo = relativoDaPasta == QLatin1String(".") ? QString() : relativoDaPasta + QLatin1Char('/');
    // The temporary file's identity last: its completion knows it by that alone.
    struct stat st = {};
    const QByteArray identidade =
        gravacao.m_pasta.tipo(gravacao.m_nomeTemporario, &st) == TipoDeEntrada::Arquivo ? identidadeDaPasta(st) : QByteArray();
    return QUrl::toPercentEncoding(prefixo + gravacao.m_nomeTemporario) + '\t' + QUrl::toPercentEncoding(absoluto.mid(m_pasta.size())) + '\t'
        + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\t'
        + (afastarPara.isEmpty() ? QByteArray() : QUrl::toPercentEncoding(prefixo + afastarPara)) + '\t' + pasta + '\t' + identidade;
}

bool GravacaoUnica::cabeMaisUm(QString *erro) const
{
    if (m_arquivos.size() < kMaximoDeArquivos)
        return true;
    if (erro)
        *erro = QStringLiteral("uma gravação escreve no máximo %1 arquivos").arg(kMaximoDeArquivos);
    return false;
}

bool GravacaoUnica::acrescentar(const QString &caminho, const QByteArray &bytes, QString *erro, const QString &afastarPara, qint64 limite)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const QString absoluto = dentroDaPasta(caminho, erro);
    if (absoluto.isEmpty() || !cabeMaisUm(erro))
        return false;
    Arquivo a;
    a.caminho = caminho;
    if (!afastarPara.isEmpty()) {
        // What stands there could not be read: it is kept whole beside, never read again.
        if (QFileInfo(afastarPara).absolutePath() != QFileInfo(absoluto).absolutePath()) {
            if (erro)
                *erro = QStringLiteral("%1 não está na pasta de %2").arg(afastarPara, caminho);
            return false;
        }
        a.afastarPara = QFileInfo(afastarPara).fileName();
    }
    a.gravacao = std::make_shared<GravacaoSegura>();
    a.gravacao->m_semAnotacao = true;
    const bool aberta = a.afastarPara.isEmpty() ? a.gravacao->abrir(caminho, erro) : a.gravacao->abrirParaSubstituirIlegivel(caminho, erro);
    if (!aberta)
        return false;
    // What it held, for a failure to give back: read from the folder held, no further than the
    // size its kind may have.
    if (a.afastarPara.isEmpty() && a.gravacao->m_pasta.tipo(a.gravacao->m_nome) != TipoDeEntrada::Nenhuma) {
        QByteArray anteriores;
        if (!a.gravacao->m_pasta.lerBytes(a.gravacao->m_nome, &anteriores, limite, erro))
            return false;
        a.antes = anteriores;
    }
    if (!a.gravacao->escrever(bytes, erro) || !a.gravacao->preparar(erro))
        return false;
    a.absoluto = absoluto;
    a.daConta = cadaArquivoDeQuemOGravou(a.gravacao->m_pasta);
    a.linhaDoDiario = linhaDoDiario(*a.gravacao, absoluto, bytes, a.afastarPara, {});
    m_arquivos.append(a);
    return true;
}

bool GravacaoUnica::acrescentarNaPasta(const PastaAberta &pastaAberta, const QString &caminho, const QByteArray &bytes, QString *erro, qint64 limite)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const QString absoluto = dentroDaPasta(caminho, erro);
    if (absoluto.isEmpty() || !cabeMaisUm(erro))
        return false;
    const QString nome = QFileInfo(caminho).fileName();
    Arquivo a;
    a.caminho = caminho;
    struct stat st = {};
    const TipoDeEntrada tipo = pastaAberta.tipo(nome, &st);
    a.daConta = cadaArquivoDeQuemOGravou(pastaAberta);
    // Another account's file in a folder where only its writer may replace it: refused before it
    // is read (the rename would refuse it anyway), root's program being an account like the others.
    if (tipo == TipoDeEntrada::Arquivo && st.st_uid != ::geteuid() && a.daConta) {
        if (erro)
            *erro = QStringLiteral("%1 já existe e é da conta \"%2\"").arg(caminho, nomeDaConta(st.st_uid));
        errno = EPERM;
        return false;
    }
    a.gravacao = std::make_shared<GravacaoSegura>();
    if (!a.gravacao->abrirNaPasta(pastaAberta, caminho, erro))
        return false;
    // What it held, for a failure to give back, no further than the size its kind may have.
    if (tipo == TipoDeEntrada::Arquivo) {
        QByteArray anteriores;
        if (!pastaAberta.lerBytes(nome, &anteriores, limite, erro))
            return false;
        a.antes = anteriores;
    }
    if (!a.gravacao->escrever(bytes, erro) || !a.gravacao->preparar(erro))
        return false;
    // The folder held is named in the journal by what it is, not only by its name: renamed away
    // meanwhile, it is still the one the next start completes this write in.
    a.absoluto = absoluto;
    a.pasta = identidadeDaPasta(pastaAberta);
    a.linhaDoDiario = linhaDoDiario(*a.gravacao, absoluto, bytes, {}, a.pasta);
    m_arquivos.append(a);
    return true;
}

bool GravacaoUnica::desfazer(qsizetype ate, const LugarDoDiario &diario)
{
    // Not a kill but a failure: what was placed gets back what it held, and what was moved aside
    // goes back to its place. This too is one write: what each file held is first written whole
    // beside it, and the journal then names those files instead of the new ones, so that a kill
    // while they are put back leaves the next start to finish putting them back, and never a mix
    // of old files and new. What cannot be prepared so, or a journal that cannot be written, stops
    // the putting back before it changes anything: the new files stay, all of them.
    const qsizetype colocados = qMin(ate, m_arquivos.size());
    QList<std::shared_ptr<GravacaoSegura>> anteriores(colocados);
    QList<QByteArray> linhas;
    for (qsizetype j = 0; j < colocados; ++j) {
        const Arquivo &a = m_arquivos.at(j);
        if (!a.antes)
            continue;
        auto anterior = std::make_shared<GravacaoSegura>();
        QString e;
        if (!anterior->abrirNaPasta(a.gravacao->m_pasta, a.caminho, &e) || !anterior->escrever(*a.antes, &e) || !anterior->preparar(&e)) {
            Alimenta_Log(QStringLiteral("Erro: a gravação não foi desfeita; %1 não pôde voltar ao que era: %2").arg(a.caminho, e));
            return false;
        }
        linhas.append(linhaDoDiario(*anterior, a.absoluto, *a.antes, {}, a.pasta));
        anteriores[j] = anterior;
    }
    QString e;
    if (!gravarBytes(diario.caminho(), diarioDe(diario, linhas), &e)) {
        Alimenta_Log(QStringLiteral("Erro: a gravação não foi desfeita, pois seu diário não pôde ser gravado: ") + e);
        return false;
    }
    for (qsizetype j = qMin(ate, m_arquivos.size() - 1); j >= 0; --j) {
        const Arquivo &a = m_arquivos.at(j);
        const PastaAberta &pasta = a.gravacao->m_pasta;
        const QString &nome = a.gravacao->m_nome;
        if (j < ate) {
            const bool voltou = a.antes ? anteriores.at(j)->colocar(&e) : pasta.remover(nome, &e);
            if (!voltou)
                Alimenta_Log(QStringLiteral("Erro: %1 não pôde voltar ao que era: %2").arg(a.caminho, e));
        }
        if (a.afastado) {
            if (pasta.renomear(a.afastarPara, pasta, nome))
                Alimenta_Log(QStringLiteral("A gravação não foi concluída: %1 voltou ao seu lugar").arg(a.caminho));
            else
                Alimenta_Log(
                    QStringLiteral("Erro: %1 não pôde voltar ao seu lugar; ele continua em %2").arg(a.caminho, pasta.caminhoDe(a.afastarPara)));
        }
    }
    return true;
}

void GravacaoUnica::deixarParaOProximoInicio()
{
    // Prepared whole (flushed and closed), the new files stay for the next start, which completes
    // the write from its journal.
    for (Arquivo &a : m_arquivos)
        a.gravacao->m_nomeTemporario.clear();
    Alimenta_Log(QStringLiteral("A gravação em %1 não pôde ser desfeita nem terminada; o próximo início do Velmora a termina").arg(m_pasta));
}

bool GravacaoUnica::executar(QString *erro)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const OperacaoNaPasta operacao;
    if (m_arquivos.isEmpty())
        return true;
    const PastaAberta pasta = PastaAberta::abrir(m_pasta, erro);
    if (!pasta.aberta())
        return false;
    // A write into a folder where each file is its writer's keeps its journal where no other
    // account reaches; a write of the folder's own files, in the folder. One write is of one kind.
    const bool daConta = m_arquivos.first().daConta;
    for (const Arquivo &a : std::as_const(m_arquivos)) {
        if (a.daConta != daConta) {
            if (erro)
                *erro = QStringLiteral("%1 e %2 não podem ser gravados juntos: só um deles fica numa pasta onde cada arquivo é de quem o gravou")
                            .arg(m_arquivos.first().caminho, a.caminho);
            return false;
        }
    }
    QString motivo;
    const LugarDoDiario diario = daConta ? diarioDaContaPara(pasta, true, &motivo) : diarioDaPasta(pasta);
    if (!diario.valido()) {
        if (erro)
            *erro = QStringLiteral("esta conta não tem uma pasta própria para o diário da gravação (%1); nada foi gravado").arg(motivo);
        return false;
    }
    // No other program completes this journal while the files are being placed.
    TravaDeGravacao travaEntreProgramas(diario.pasta.caminho());
    if (!travaEntreProgramas.tomar(erro))
        return false;
    // A folder or a special file in the journal's place (anyone of the group may put one in the
    // shared folder) can be neither read nor removed: moved aside, it stops no save.
    if (!daConta && !afastarDoLugar(diario.caminho(), QStringLiteral("do diário de gravação"), erro))
        return false;
    // A journal here now is one whose writer was killed between its renames (a writer that runs
    // holds the lock): its files go in their places first, as the next start would put them, and
    // a file of this write that it replaced is one read before it changed.
    if (diario.pasta.tipo(diario.nome) != TipoDeEntrada::Nenhuma) {
        if (!daConta && !nomesDasGravacoes()) {
            Alimenta_Log(QStringLiteral("Erro: gravação interrompida de outro programa em %1; nada foi gravado por cima dela").arg(m_pasta));
            if (erro)
                *erro = QStringLiteral("há nesta pasta uma gravação interrompida de outro programa, que o próximo início do Velmora "
                                       "conclui; nada foi gravado");
            return false;
        }
        QStringList falhas, alvos;
        concluirDiarioDaGravacao(pasta, diario, nomesDasGravacoes(), &falhas, &alvos);
        for (const Arquivo &a : std::as_const(m_arquivos)) {
            const QString meu = QDir::cleanPath(QFileInfo(a.caminho).absoluteFilePath());
            if (alvos.contains(meu, Qt::CaseInsensitive)) {
                if (erro)
                    *erro = QStringLiteral("outro programa gravou %1 enquanto esta gravação era preparada; nada foi gravado, "
                                           "tente de novo")
                                .arg(a.caminho);
                return false;
            }
        }
    }
    // The journal: from here on the next start completes what a kill leaves undone. It names this
    // write's files only.
    QList<QByteArray> linhas;
    for (const Arquivo &a : std::as_const(m_arquivos))
        linhas.append(a.linhaDoDiario);
    if (!gravarBytes(diario.caminho(), diarioDe(diario, linhas), erro))
        return false;
    const auto encerrarDiario = [&] {
        operacaoDeArquivo();
        if (!diario.pasta.remover(diario.nome) && errno != ENOENT)
            Alimenta_Log(QStringLiteral("Erro: não foi possível apagar ") + diario.caminho());
    };
    // Each file in its place, in the order given; an unreadable one first kept whole beside. The
    // check, when there is one, before each.
    const auto verificar = [&] {
        QString motivo;
        if (!m_verificar || m_verificar(&motivo))
            return true;
        if (erro)
            *erro = motivo;
        return false;
    };
    for (qsizetype i = 0; i < m_arquivos.size(); ++i) {
        Arquivo &a = m_arquivos[i];
        const PastaAberta &lugar = a.gravacao->m_pasta;
        bool ok = verificar();
        if (ok && !a.afastarPara.isEmpty() && lugar.tipo(a.gravacao->m_nome) != TipoDeEntrada::Nenhuma) {
            operacaoDeArquivo();
            if (lugar.renomear(a.gravacao->m_nome, lugar, a.afastarPara, nullptr, false)) {
                a.afastado = true;
                Alimenta_Log(QStringLiteral("Arquivo ilegível %1 guardado como %2 antes de gravar o conteúdo novo")
                                 .arg(a.caminho, lugar.caminhoDe(a.afastarPara)));
            } else {
                ok = false;
                if (erro)
                    *erro = QStringLiteral("%1 não pôde ser lido nem guardado com outro nome (%2); nada foi gravado. Peça ao "
                                           "administrador do computador que o remova ou o renomeie")
                                .arg(a.caminho, textoDoErrno(errno));
            }
        }
        if (ok && a.gravacao->colocar(erro))
            continue;
        // What was placed goes back; where that cannot even begin, the journal and the new files
        // stay, and the next start completes the write: never a mix of old files and new.
        if (desfazer(i, diario))
            encerrarDiario();
        else
            deixarParaOProximoInicio();
        m_arquivos.clear();
        return false;
    }
    encerrarDiario();
    // Where the files went is checked once more when the write is done; what they replaced is put
    // back under a journal of its own.
    const bool verificada = verificar();
    if (!verificada) {
        desfazer(m_arquivos.size(), diario);
        encerrarDiario();
    }
    m_arquivos.clear();
    return verificada;
}

bool GravacaoUnica::concluirInterrompida(const QString &pasta, const std::function<bool(const QString &)> &aceito, QString *erro)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const QString base = pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
    const PastaAberta aberta = PastaAberta::abrir(base);
    if (!aberta.aberta())
        return true;
    QStringList falhas;
    // This account's own writes first (a hand-back into a folder where each file is its writer's),
    // then those of the folder's own files, which any member's program completes. A journal whose
    // writer still runs (another program, between its renames) is its writer's to finish.
    for (const LugarDoDiario &diario : {diarioDaContaPara(aberta, false, nullptr), diarioDaPasta(aberta)}) {
        if (!diario.valido() || diario.pasta.tipo(diario.nome) == TipoDeEntrada::Nenhuma)
            continue;
        TravaDeGravacao travaEntreProgramas(diario.pasta.caminho());
        if (!travaEntreProgramas.tentar()) {
            Alimenta_Log(QStringLiteral("Gravação em andamento por outro programa em %1: o diário fica com ele").arg(diario.pasta.caminho()));
            continue;
        }
        QString motivo;
        if (!diario.daConta && !afastarDoLugar(diario.caminho(), QStringLiteral("do diário de gravação"), &motivo)) {
            falhas.append(motivo);
            continue;
        }
        if (diario.pasta.tipo(diario.nome) == TipoDeEntrada::Nenhuma)
            continue;
        QStringList alvos;
        concluirDiarioDaGravacao(aberta, diario, aceito, &falhas, &alvos);
    }
    if (erro)
        *erro = falhas.join(QStringLiteral("; "));
    return falhas.isEmpty();
}

QString GravacaoUnica::diarioDaConta(const QString &pasta)
{
    const LugarDoDiario diario = diarioDaContaPara(PastaAberta::abrir(pasta), false, nullptr);
    return diario.valido() ? diario.caminho() : QString();
}

} // namespace TextoArquivo
