#include "GravacaoUnica.h"

#include "DireitosDoGrupo.h"
#include "Ostrak_RotinasGerais.h"
#include "TravaDeGravacao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextoArquivo {

namespace {

const QByteArray kCabecalhoDoDiarioDaGravacao = "VELMORA-GRAVACAO 1";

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

// A journal's text: its header, its lines and its end.
QByteArray diarioDe(const QList<QByteArray> &linhas)
{
    QByteArray diario = kCabecalhoDoDiarioDaGravacao + '\n';
    for (const QByteArray &l : linhas)
        diario += l + '\n';
    return diario + "fim\n";
}

// What tells a folder apart whatever it is named: its device and inode, "<device>:<inode>"; empty
// when it cannot be read.
QByteArray identidadeDaPasta(const struct stat &st)
{
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

QByteArray identidadeDaPasta(const PastaAberta &pasta)
{
    struct stat st = {};
    return pasta.estado(&st) ? identidadeDaPasta(st) : QByteArray();
}

// One line of a save journal, as read: the temporary file, its target and (for a file that could
// not be read) where the target goes first, all relative to the journal's folder; for a file of a
// folder the writer held open, that folder's identity (identidadeDaPasta).
struct LinhaDoDiario {
    QString temporario, relativo, afastado;
    QByteArray resumo, pasta;
    int numero = 0; // the line's number in the journal
    QByteArray texto; // the line as written
};

// Reads the journal of the folder (never through a link, never past the size a journal may
// have): false when it is not whole (the writer was killed while writing it: it was never acted
// on). Lines that cannot be read are noted in ilegiveis with their numbers; the state of the file
// read goes to `estado` when asked.
bool lerDiarioDaGravacao(const PastaAberta &pasta, QList<LinhaDoDiario> *linhasLidas, QList<int> *ilegiveis, struct stat *estado = nullptr)
{
    QByteArray bytes;
    if (!pasta.lerBytes(GravacaoUnica::nomeDoDiario(), &bytes, Limite::kTexto, nullptr, estado))
        return false;
    const QList<QByteArray> linhas = bytes.split('\n');
    const bool inteiro =
        linhas.size() >= 3 && linhas.first() == kCabecalhoDoDiarioDaGravacao && linhas[linhas.size() - 2] == "fim" && linhas.last().isEmpty();
    if (!inteiro)
        return false;
    for (qsizetype i = 1; i < linhas.size() - 2; ++i) {
        const QList<QByteArray> c = linhas[i].split('\t');
        if (c.size() < 3 || c.size() > 5 || c[2].size() != 64) {
            ilegiveis->append(int(i + 1));
            continue;
        }
        linhasLidas->append({QUrl::fromPercentEncoding(c[0]), QUrl::fromPercentEncoding(c[1]),
                             c.size() >= 4 ? QUrl::fromPercentEncoding(c[3]) : QString(), c[2], c.size() == 5 ? c[4] : QByteArray(), int(i + 1),
                             linhas[i]});
    }
    return true;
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

// A temporary file a save journal names, and that journal: its path and the account that wrote it
// (its file's owner, as read), kQualquerConta for one written by root or by its folder's owner.
struct NomeadoEmDiario {
    QString diario;
    uid_t escritor;
};
constexpr uid_t kQualquerConta = uid_t(-1);

// Every temporary file the save journals of pasta and of the folders above it (up to the
// configuration folder) name, as clean absolute paths.
QHash<QString, NomeadoEmDiario> temporariosNomeadosEmDiarios(const QString &pasta)
{
    QHash<QString, NomeadoEmDiario> r;
    for (QString atual = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());; atual = QFileInfo(atual).path()) {
        QList<LinhaDoDiario> linhas;
        QList<int> ilegiveis;
        struct stat diario = {}, daPasta = {};
        const PastaAberta aberta = PastaAberta::abrir(atual);
        if (aberta.aberta() && lerDiarioDaGravacao(aberta, &linhas, &ilegiveis, &diario)) {
            const bool deQualquerConta = diario.st_uid == 0 || (aberta.estado(&daPasta) && diario.st_uid == daPasta.st_uid);
            const NomeadoEmDiario nomeado{aberta.caminhoDe(GravacaoUnica::nomeDoDiario()), deQualquerConta ? kQualquerConta : diario.st_uid};
            for (const LinhaDoDiario &l : std::as_const(linhas))
                if (relativoDentro(l.temporario) && !temCaractereDeControle(l.temporario))
                    r.insert(QDir::cleanPath(atual + QLatin1Char('/') + l.temporario), nomeado);
        }
        if (!PastaAberta::dentroDaConfiguracao(atual))
            break;
    }
    return r;
}

// The folders a journal line may name that only a check of the program's own opens: name -> the
// check, which opens and checks that folder of the configuration folder (the plug-in's "Retorno").
QHash<QString, GravacaoUnica::AberturaVerificada> &pastasVerificadas()
{
    static QHash<QString, GravacaoUnica::AberturaVerificada> p;
    return p;
}

// The folder of a journal line's target, below the journal's folder: a folder with a check of its
// own is opened by that check (from the configuration folder), any other from base without
// following a link. A line that names the folder its writer held (`identidade`) is acted on in that
// folder only: one with a check of its own that was renamed within the configuration folder since
// (a member renamed "Retorno" away while a hand-back was put back) is found there by one look at
// each name, remembered in `achadas` for the journal's other lines, and passes the same check.
PastaAberta pastaDaLinha(const PastaAberta &base, const QString &relativoDaPasta, const QByteArray &identidade, QHash<QByteArray, QString> *achadas,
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
    const bool procurada = !identidade.isEmpty() && achadas->contains(identidade);
    if (procurada && achadas->value(identidade).isEmpty())
        return outra();
    PastaAberta pasta = (*verificada)(configuracoes, procurada ? achadas->value(identidade) : relativoDaPasta, motivo);
    if (identidade.isEmpty() || (pasta.aberta() && identidadeDaPasta(pasta) == identidade))
        return pasta;
    if (procurada)
        return outra();
    achadas->insert(identidade, QString());
    for (const QString &nome : configuracoes.nomes()) {
        struct stat st = {};
        if (configuracoes.tipo(nome, &st) != TipoDeEntrada::Pasta || identidadeDaPasta(st) != identidade)
            continue;
        achadas->insert(identidade, nome);
        pasta = (*verificada)(configuracoes, nome, motivo);
        if (pasta.aberta() && identidadeDaPasta(pasta) == identidade) {
            Alimenta_Log(QStringLiteral("Gravação interrompida: a pasta %1 do diário está agora em %2").arg(relativoDaPasta, pasta.caminho()));
            return pasta;
        }
        break;
    }
    return outra();
}

// Completes the journal of `base`, whose folder lock the caller holds. The reasons of what was
// refused or failed go to falhas; the targets put in their place, as absolute paths, to alvos;
// the lines this account may not carry out (another account's new file in a folder where only
// its writer may rename it) to pendentes, as written: they are left for their owner. The journal
// is removed, or, when lines are left for their owners, kept with those lines only.
void concluirDiarioDaGravacao(const PastaAberta &base, const std::function<bool(const QString &)> &aceito, QStringList *falhas, QStringList *alvos,
                              QList<QByteArray> *pendentes)
{
    const QString diario = base.caminhoDe(GravacaoUnica::nomeDoDiario());
    QList<LinhaDoDiario> linhas;
    QList<int> ilegiveis;
    QHash<QByteArray, QString> achadas;
    const bool inteiro = lerDiarioDaGravacao(base, &linhas, &ilegiveis);
    if (!inteiro) {
        Alimenta_Log(QStringLiteral("Gravação interrompida: o diário %1 está ilegível e foi descartado").arg(diario));
    } else {
        Alimenta_Log(QStringLiteral("Gravação interrompida encontrada em %1: concluindo").arg(base.caminho()));
        for (const int i : std::as_const(ilegiveis))
            falhas->append(QStringLiteral("linha %1 do diário ilegível").arg(i));
        for (const LinhaDoDiario &l : std::as_const(linhas)) {
            const int numero = l.numero;
            // Only a name a save writes, and only in the folder a save writes it in: the journal
            // may have been planted by anyone of the group.
            if (const QString recusa = recusaDaLinha(l); !recusa.isEmpty()) {
                falhas->append(QStringLiteral("linha %1 do diário recusada: %2").arg(numero).arg(recusa));
                continue;
            }
            const QFileInfo infoDoNovo(l.temporario), infoDoAlvo(l.relativo);
            if (!aceito || !aceito(l.relativo)) {
                falhas->append(
                    QStringLiteral("linha %1 do diário recusada: %2 não é um arquivo que uma gravação escreve").arg(numero).arg(l.relativo));
                continue;
            }
            QString motivo;
            const PastaAberta lugar = pastaDaLinha(base, infoDoAlvo.path(), l.pasta, &achadas, &motivo);
            if (!lugar.aberta()) {
                falhas->append(QStringLiteral("linha %1 do diário recusada: a pasta de %2 não existe ou passa por um link simbólico%3")
                                   .arg(numero)
                                   .arg(l.relativo, motivo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(motivo)));
                continue;
            }
            const QString nomeDoNovo = infoDoNovo.fileName(), nomeDoAlvo = infoDoAlvo.fileName();
            // In a folder where each file is its writer's (sticky), another account's new file can
            // be renamed by that account alone: the line waits for its owner's next start, and the
            // file is not read.
            struct stat novo = {}, pasta = {};
            if (::geteuid() != 0 && lugar.tipo(nomeDoNovo, &novo) == TipoDeEntrada::Arquivo && novo.st_uid != ::geteuid() && lugar.estado(&pasta)
                && (pasta.st_mode & S_ISVTX)) {
                Alimenta_Log(QStringLiteral("Gravação interrompida: %1 é da conta \"%2\", que a conclui no seu próximo início")
                                 .arg(base.caminhoDe(l.relativo), nomeDaConta(novo.st_uid)));
                pendentes->append(l.texto);
                continue;
            }
            if (resumoEmPasta(lugar, nomeDoNovo) == l.resumo) {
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
                    const int e = errno;
                    if (e == EPERM || e == EACCES) {
                        // Not this account's to move: left for the account that wrote it.
                        Alimenta_Log(QStringLiteral("Gravação interrompida: %1 fica para a conta que a gravou (%2)")
                                         .arg(base.caminhoDe(l.relativo), textoDoErrno(e)));
                        pendentes->append(l.texto);
                    } else {
                        falhas->append(QStringLiteral("%1: %2").arg(l.relativo, textoDoErrno(e)));
                    }
                } else {
                    compartilharComOGrupo(lugar.caminhoDe(nomeDoAlvo));
                    alvos->append(QDir::cleanPath(base.caminhoDe(l.relativo)));
                }
            } else if (resumoEmPasta(lugar, nomeDoAlvo) != l.resumo) {
                falhas->append(QStringLiteral("%1: o arquivo novo %2 não existe mais").arg(l.relativo, l.temporario));
            }
        }
    }
    operacaoDeArquivo();
    if (!pendentes->isEmpty() && inteiro) {
        // Kept for the accounts whose lines these are, with those lines only.
        if (pendentes->size() != linhas.size() || !ilegiveis.isEmpty()) {
            QByteArray texto = kCabecalhoDoDiarioDaGravacao + '\n';
            for (const QByteArray &l : std::as_const(*pendentes))
                texto += l + '\n';
            texto += "fim\n";
            QString e;
            if (!gravarBytes(diario, texto, &e))
                falhas->append(e);
        }
    } else if (!base.remover(GravacaoUnica::nomeDoDiario())) {
        falhas->append(QStringLiteral("não foi possível apagar ") + diario);
    }
    for (const QString &f : std::as_const(*falhas))
        Alimenta_Log(QStringLiteral("Erro: gravação interrompida: ") + f);
    if (falhas->isEmpty() && pendentes->isEmpty() && inteiro)
        Alimenta_Log(QStringLiteral("Gravação interrompida concluída em ") + base.caminho() + QLatin1Char('/'));
}

std::function<bool(const QString &)> &nomesDasGravacoes()
{
    static std::function<bool(const QString &)> aceito;
    return aceito;
}

} // namespace

bool removerTemporariosAbandonados(const QString &pasta, QStringList *removidos, QString *erro, const GuardaDeTemporario &guardar)
{
    static const QRegularExpression comProcesso(QStringLiteral("\\.(\\d+)-[0-9a-f]+\\.TMP$"), QRegularExpression::CaseInsensitiveOption);
    const PastaAberta dir = PastaAberta::abrir(pasta);
    if (!dir.aberta())
        return true;
    bool tudoRemovido = true;
    // What a journal names is a killed write's new file, which the next start puts in its place.
    const QHash<QString, NomeadoEmDiario> nomeados = temporariosNomeadosEmDiarios(pasta);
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
            // kill(pid, 0) finds the process without touching it; EPERM means it runs as another user.
            const bool vivo =
                ok && pid > 0 && pid != ::getpid() && pid <= std::numeric_limits<pid_t>::max() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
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

void GravacaoUnica::definirPastaVerificada(const QString &nome, AberturaVerificada abrir)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    if (abrir)
        pastasVerificadas().insert(nome, std::move(abrir));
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
    QByteArray linha = QUrl::toPercentEncoding(prefixo + gravacao.m_nomeTemporario) + '\t' + QUrl::toPercentEncoding(absoluto.mid(m_pasta.size()))
        + '\t' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    if (!afastarPara.isEmpty() || !pasta.isEmpty())
        linha += '\t' + (afastarPara.isEmpty() ? QByteArray() : QUrl::toPercentEncoding(prefixo + afastarPara));
    if (!pasta.isEmpty())
        linha += '\t' + pasta;
    return linha;
}

bool GravacaoUnica::acrescentar(const QString &caminho, const QByteArray &bytes, QString *erro, const QString &afastarPara, qint64 limite)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const QString absoluto = dentroDaPasta(caminho, erro);
    if (absoluto.isEmpty())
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
    a.linhaDoDiario = linhaDoDiario(*a.gravacao, absoluto, bytes, a.afastarPara, {});
    m_arquivos.append(a);
    return true;
}

bool GravacaoUnica::acrescentarNaPasta(const PastaAberta &pastaAberta, const QString &caminho, const QByteArray &bytes, QString *erro, qint64 limite)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const QString absoluto = dentroDaPasta(caminho, erro);
    if (absoluto.isEmpty())
        return false;
    const QString nome = QFileInfo(caminho).fileName();
    Arquivo a;
    a.caminho = caminho;
    struct stat st = {}, pasta = {};
    const TipoDeEntrada tipo = pastaAberta.tipo(nome, &st);
    // Another account's file in a folder where only its writer may replace it: refused before it
    // is read (the rename would refuse it anyway).
    if (tipo == TipoDeEntrada::Arquivo && ::geteuid() != 0 && st.st_uid != ::geteuid() && pastaAberta.estado(&pasta) && (pasta.st_mode & S_ISVTX)) {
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

void GravacaoUnica::desfazer(qsizetype ate, const QList<QByteArray> &pendentes)
{
    // Not a kill but a failure: what was placed gets back what it held, and what was moved aside
    // goes back to its place. This too is one write: what each file held is first written whole
    // beside it, and the journal then names those files instead of the new ones (with the lines
    // left for other accounts), so that a kill while they are put back leaves the next start to
    // finish putting them back, and never a mix of old files and new.
    const qsizetype colocados = qMin(ate, m_arquivos.size());
    QList<std::shared_ptr<GravacaoSegura>> anteriores(colocados);
    QList<QByteArray> linhas = pendentes;
    for (qsizetype j = 0; j < colocados; ++j) {
        const Arquivo &a = m_arquivos.at(j);
        if (!a.antes)
            continue;
        auto anterior = std::make_shared<GravacaoSegura>();
        QString e;
        if (anterior->abrirNaPasta(a.gravacao->m_pasta, a.caminho, &e) && anterior->escrever(*a.antes, &e) && anterior->preparar(&e)) {
            linhas.append(linhaDoDiario(*anterior, a.absoluto, *a.antes, {}, a.pasta));
            anteriores[j] = anterior;
        } else {
            Alimenta_Log(QStringLiteral("Erro: %1 não pôde voltar ao que era: %2").arg(a.caminho, e));
        }
    }
    QString e;
    if (!gravarBytes(m_pasta + nomeDoDiario(), diarioDe(linhas), &e))
        Alimenta_Log(QStringLiteral("Erro: ") + e);
    for (qsizetype j = qMin(ate, m_arquivos.size() - 1); j >= 0; --j) {
        const Arquivo &a = m_arquivos.at(j);
        const PastaAberta &pasta = a.gravacao->m_pasta;
        const QString &nome = a.gravacao->m_nome;
        if (j < ate) {
            // What could not be written beside it was said above.
            const bool voltou = a.antes ? !anteriores.at(j) || anteriores.at(j)->colocar(&e) : pasta.remover(nome, &e);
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
    // No other program completes this journal while the files are being placed.
    TravaDeGravacao travaEntreProgramas(m_pasta);
    if (!travaEntreProgramas.tomar(erro))
        return false;
    const QString caminhoDoDiario = m_pasta + nomeDoDiario();
    // A folder or a special file in the journal's place (anyone of the group may put one there)
    // can be neither read nor removed: moved aside, it stops no save.
    if (!afastarDoLugar(caminhoDoDiario, QStringLiteral("do diário de gravação"), erro))
        return false;
    // A journal here now is one whose writer was killed between its renames (a writer that runs
    // holds the lock): its files go in their places first, as the next start would put them, and
    // a file of this write that it replaced is one read before it changed. Its lines that are
    // another account's to carry out stay in the journal this write keeps.
    QList<QByteArray> pendentes;
    if (pasta.tipo(nomeDoDiario()) != TipoDeEntrada::Nenhuma) {
        if (!nomesDasGravacoes()) {
            Alimenta_Log(QStringLiteral("Erro: gravação interrompida de outro programa em %1; nada foi gravado por cima dela").arg(m_pasta));
            if (erro)
                *erro = QStringLiteral("há nesta pasta uma gravação interrompida de outro programa, que o próximo início do Velmora "
                                       "conclui; nada foi gravado");
            return false;
        }
        QStringList falhas, alvos;
        concluirDiarioDaGravacao(pasta, nomesDasGravacoes(), &falhas, &alvos, &pendentes);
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
    // The journal: from here on the next start completes what a kill leaves undone.
    QList<QByteArray> linhas = pendentes;
    for (const Arquivo &a : std::as_const(m_arquivos))
        linhas.append(a.linhaDoDiario);
    if (!gravarBytes(caminhoDoDiario, diarioDe(linhas), erro))
        return false;
    // What the journal's end leaves: nothing, or the lines of other accounts that were there.
    const auto encerrarDiario = [&] {
        operacaoDeArquivo();
        if (!pendentes.isEmpty()) {
            QString e;
            if (!gravarBytes(caminhoDoDiario, diarioDe(pendentes), &e))
                Alimenta_Log(QStringLiteral("Erro: ") + e);
        } else if (!pasta.remover(nomeDoDiario())) {
            Alimenta_Log(QStringLiteral("Erro: não foi possível apagar ") + caminhoDoDiario);
        }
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
        desfazer(i, pendentes);
        encerrarDiario();
        m_arquivos.clear();
        return false;
    }
    encerrarDiario();
    // Where the files went is checked once more when the write is done; what they replaced is put
    // back under a journal of its own.
    const bool verificada = verificar();
    if (!verificada) {
        desfazer(m_arquivos.size(), pendentes);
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
    if (!aberta.aberta() || aberta.tipo(nomeDoDiario()) == TipoDeEntrada::Nenhuma)
        return true;
    // A journal whose writer still runs (another program on this folder, between its renames) is
    // its writer's to finish.
    TravaDeGravacao travaEntreProgramas(base);
    if (!travaEntreProgramas.tentar()) {
        Alimenta_Log(QStringLiteral("Gravação em andamento por outro programa em %1: o diário fica com ele").arg(base));
        return true;
    }
    if (!afastarDoLugar(base + nomeDoDiario(), QStringLiteral("do diário de gravação"), erro))
        return false;
    if (aberta.tipo(nomeDoDiario()) == TipoDeEntrada::Nenhuma)
        return true;
    QStringList falhas, alvos;
    QList<QByteArray> pendentes;
    concluirDiarioDaGravacao(aberta, aceito, &falhas, &alvos, &pendentes);
    if (erro)
        *erro = falhas.join(QStringLiteral("; "));
    return falhas.isEmpty();
}

} // namespace TextoArquivo
