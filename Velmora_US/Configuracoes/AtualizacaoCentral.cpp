/*
 * Brings a central set of settings files, phrase bank, doctor list and report masks from a shared
 * folder into the local settings folder in two phases. buscar reads and validates central files
 * and writes them under a staging suffix beside the local ones; aplicar then swaps staged copies
 * in under the folder's mutex, with replaced files going to a folder of copies.
 * Atualiza_Configuracoes drives both: it discards old staged copies, fetches on a worker thread,
 * applies, reloads and discards again. The phases share no state but the staged files on disk, so
 * fetching must finish before applying starts.
 */
#include "AtualizacaoCentral.h"

#include "ArquivosDoConjunto.h"
#include "Atualizacoes/Janela_de_Atualizacoes.h"
#include "Comum/Configuracoes.h"
#include "Comum/ExtensoesDoPrincipal.h"
#include "Comum/ServicosDoPrincipal.h"
#include "DireitosDoGrupo.h"
#include "EntradasPorCaminho.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "GravacaoSegura.h"
#include "Intervalos.h"
#include "Mascaras/Form_MascarasDeLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

using namespace ConjuntoDeConfiguracoes;

namespace AtualizacaoCentral {

namespace {

// Used together with the staging suffix, so that descartarCopiasEmEspera also matches names ending
// in both, one after the other.
const QString kParte = QStringLiteral(".part");

void registrar(const QString &texto)
{
    Alimenta_Log(QStringLiteral("Atualização centralizada de configurações: ") + texto);
}

void pausar()
{
    // The wait is tested before the cast: a negative value turned into unsigned long would become
    // an enormous sleep. Zero or less means no pause.
    const int espera = Intervalos::ms(1000);
    if (espera > 0)
        QThread::msleep(static_cast<unsigned long>(espera));
}

// Writes bytes as destino, whole or not at all (a full disk leaves what was there).
bool gravarPorParte(const QString &destino, const QByteArray &bytes, QString *erro)
{
    return TextoArquivo::gravarBytes(destino, bytes, erro);
}

// Stages one central file as `preparado`: true when staged. A refusal is logged and counted.
bool preparar(const QString &central, const QString &preparado, Conteudo conteudo, Busca &busca)
{
    QByteArray bytes;
    QString erro;
    // A file larger than its kind allows is refused before it is read: one oversized file must
    // neither hold the start nor keep the rest of the set from arriving.
    if (!lerArquivoInteiro(central, &bytes, &erro, tamanhoMaximo(conteudo))) {
        registrar(QStringLiteral("%1 não foi obtido: %2; o arquivo local foi mantido").arg(central, erro));
        ++busca.recusados;
        return false;
    }
    // Content is checked before anything is written, because aplicar doesn't validate again:
    // whatever carries the staging suffix there is taken as ready to replace the local file.
    if (!validar(bytes, conteudo, &erro)) {
        registrar(QStringLiteral("%1 recusado (%2); o arquivo local foi mantido").arg(central, erro));
        ++busca.recusados;
        return false;
    }
    if (!gravarPorParte(preparado, bytes, &erro)) {
        registrar(QStringLiteral("Erro: ") + erro);
        ++busca.recusados;
        return false;
    }
    // Each call adds one to exactly one counter, so with 5 files of which 1 fails validation,
    // preparados ends at 4 and recusados at 1.
    ++busca.preparados;
    return true;
}

QByteArray conteudoDe(const QString &caminho)
{
    QByteArray bytes;
    QString erro;
    if (!lerArquivoInteiro(caminho, &bytes, &erro, TextoArquivo::Limite::kQualquer))
        return {};
    return bytes;
}

bool iguais(const QString &a, const QString &b)
{
    // Type and size come from the directory entry, so files of different length are told apart
    // without reading them. A link or a missing file on either side counts as different, which
    // makes the caller go ahead with the replacement.
    struct stat sa = {}, sb = {};
    if (TextoArquivo::tipoDe(a, &sa) != TextoArquivo::TipoDeEntrada::Arquivo || TextoArquivo::tipoDe(b, &sb) != TextoArquivo::TipoDeEntrada::Arquivo
        || sa.st_size != sb.st_size)
        return false;
    return conteudoDe(a) == conteudoDe(b);
}

// The entries directly in a folder, read from the folder held open.
QList<TextoArquivo::EntradaDaPasta> entradasDe(const QString &pasta)
{
    QList<TextoArquivo::EntradaDaPasta> r;
    TextoArquivo::PastaAberta::abrir(pasta).listar(&r);
    return r;
}

// The staged masks directly in the masks folder, by the local name each one takes.
QHash<QString, QString> mascarasEmEspera(const QString &pastaDeMascaras)
{
    // Maps final name to staged path: the suffix is cut from the end of the name, so the key is
    // what the mask will be called once in place.
    QHash<QString, QString> r;
    for (const TextoArquivo::EntradaDaPasta &e : entradasDe(pastaDeMascaras))
        if (e.tipo == TextoArquivo::TipoDeEntrada::Arquivo && e.nome.endsWith(extensaoDeEspera(), Qt::CaseInsensitive))
            r.insert(e.nome.chopped(extensaoDeEspera().size()), pastaDeMascaras + QLatin1Char('/') + e.nome);
    return r;
}

// The masks directly in the masks folder (a link in a mask's place is one, which goes with them).
QStringList mascarasLocais(const QString &pastaDeMascaras)
{
    QStringList r;
    for (const TextoArquivo::EntradaDaPasta &e : entradasDe(pastaDeMascaras))
        if ((e.tipo == TextoArquivo::TipoDeEntrada::Arquivo || e.tipo == TextoArquivo::TipoDeEntrada::Link)
            && Arquivos::casaComMascara(e.nome, QStringLiteral("*.RTF")))
            r.append(e.nome);
    return r;
}

void aplicarMascaras(const QString &pasta, TPastaDeCopias &copias)
{
    const QString pastaDeMascaras = localizar(pasta, ConjuntoDeConfiguracoes::pastaDeMascaras());
    // TSubstituicao gets names relative to the settings folder. The prefix comes from the path
    // localizar found, so the folder keeps the spelling it has on disk.
    const QString relativa = QFileInfo(pastaDeMascaras).fileName() + QLatin1Char('/');
    // With no staged mask the function leaves the local ones alone, so an empty or unreachable
    // central masks folder never wipes them.
    const QHash<QString, QString> novas = mascarasEmEspera(pastaDeMascaras);
    if (novas.isEmpty())
        return;
    const QStringList atuais = mascarasLocais(pastaDeMascaras);
    // The sets are the same only if the counts match and each local name has a staged mask with
    // identical bytes. With 5 local and 4 central masks the counts already differ, so all 5 are
    // replaced, even if 4 are identical.
    bool mesmas = atuais.size() == novas.size();
    for (const QString &nome : atuais)
        mesmas = mesmas && novas.contains(nome) && iguais(pastaDeMascaras + QLatin1Char('/') + nome, novas.value(nome));
    if (mesmas) {
        // Nothing to change: the staged copies are dropped, and the local masks stay without a new
        // set of copies being made.
        for (const QString &preparada : novas)
            TextoArquivo::remover(preparada);
        return;
    }
    // The local masks are replaced as a whole: every one directly in the folder goes (kept in the
    // folder of copies), the central ones take their places.
    TSubstituicao troca(pasta, copias);
    // Removals are queued before replacements, so a mask whose name is in both lists is first
    // listed to go and then to be filled again. All of them belong to one TSubstituicao, run once
    // below.
    for (const QString &nome : atuais)
        troca.remover(relativa + nome);
    for (auto i = novas.cbegin(); i != novas.cend(); ++i)
        troca.substituir(i.value(), relativa + i.key());
    QString erro;
    if (troca.executar(&erro))
        registrar(QStringLiteral("máscaras de laudo substituídas (%1 centrais no lugar de %2 locais)").arg(novas.size()).arg(atuais.size()));
    else
        registrar(QStringLiteral("Erro: as máscaras de laudo não foram substituídas: ") + erro);
}

} // namespace

QString passoConfiguracoes()
{
    return QStringLiteral("Atualizando configurações...");
}
QString passoFrases()
{
    return QStringLiteral("Atualizando o banco de frases...");
}
QString passoMedicos()
{
    return QStringLiteral("Atualizando a lista de médicos...");
}
QString passoMascaras()
{
    return QStringLiteral("Atualizando as máscaras de laudo...");
}

QString arquivoCentral(const QString &servidor, const QString &nome)
{
    // The first variant that is a regular file wins. The link test is separate because isFile
    // follows links and would accept one pointing to a file. An empty result means no variant
    // qualified.
    for (const QString &v : variantes(servidor, nome)) {
        const QFileInfo info(v);
        if (!info.isSymLink() && info.isFile())
            return v;
    }
    return {};
}

// pasta is joined directly to file names, so it must end with a separator. passo may be empty; the
// pauses still happen. This only stages files and leaves the local originals untouched, and it can
// run outside the GUI thread as long as passo allows that.
Busca buscar(const QString &servidor, const QString &pasta, const std::function<void(const QString &)> &passo)
{
    Busca busca;
    const auto passar = [&passo](const QString &texto) {
        if (passo)
            passo(texto);
        pausar();
    };
    passar(passoConfiguracoes());
    const QFileInfo central(servidor);
    // Returning here leaves configuracoesObtidas false, so the caller does not record this server
    // as the last valid one.
    if (!central.isDir()) {
        registrar(QStringLiteral("a pasta %1 não foi encontrada; nada foi obtido").arg(servidor));
        return busca;
    }

    const QList<Membro> membros = membrosDaAtualizacao();
    for (int i = 0; i < membros.size(); ++i) {
        const Membro &m = membros[i];
        if (m.nome == bancoDeFrases().nome)
            passar(passoFrases());
        else if (m.nome == QLatin1String("MEDICOS.DAT"))
            passar(passoMedicos());
        const QString arquivo = arquivoCentral(servidor, m.nome);
        // Entries that exist under the name but are no regular file are logged one by one; if
        // variantes lists none, the member is skipped silently.
        if (arquivo.isEmpty()) {
            for (const QString &v : variantes(servidor, m.nome))
                registrar(QStringLiteral("%1 não é um arquivo comum e não foi seguido").arg(v));
            continue;
        }
        const bool preparado = preparar(arquivo, pasta + m.nome + extensaoDeEspera(), m.conteudo, busca);
        // The flag depends on the settings file being first in membrosDaAtualizacao; reordering
        // that list would tie it to another file.
        if (preparado && i == 0)
            busca.configuracoesObtidas = true;
    }

    passar(passoMascaras());
    const QString mascarasCentrais = localizar(servidor, pastaDeMascaras());
    const QFileInfo infoDasMascaras(mascarasCentrais);
    // isDir follows links, so a linked masks folder needs its own test to be left out. The members
    // staged above still count.
    if (!infoDasMascaras.isDir() || infoDasMascaras.isSymLink())
        return busca;
    QString mascarasLocais = localizar(pasta, pastaDeMascaras());
    if (TextoArquivo::tipoDe(mascarasLocais) != TextoArquivo::TipoDeEntrada::Pasta && !TextoArquivo::criarPastas(mascarasLocais))
        registrar(QStringLiteral("Erro: não foi possível criar a pasta ") + mascarasLocais);
    try {
        // Only base names of the listing are used, so a mask always lands directly in the local
        // masks folder; of two masks of one name (letter case ignored) the one listed later wins.
        QHash<QString, QString> preparadas;
        for (const EntradaEncontrada &e : Busca_Entradas(mascarasCentrais + QStringLiteral("/*.RTF"))) {
            const QString &caminho = e.caminho;
            if (e.tipo != TextoArquivo::TipoDeEntrada::Arquivo) {
                if (e.tipo == TextoArquivo::TipoDeEntrada::Link)
                    registrar(QStringLiteral("%1 é um link simbólico e não foi seguido").arg(caminho));
                continue;
            }
            const QString nome = QFileInfo(caminho).fileName();
            const QString destino = mascarasLocais + QLatin1Char('/') + nome + extensaoDeEspera();
            // Keys are lower case. If "Torax.RTF" is staged and "TORAX.rtf" comes next, both map
            // to "torax.rtf": the second is staged and the first staged copy removed. If the
            // second is refused, the first stays.
            const QString anterior = preparadas.value(nome.toLower());
            if (preparar(caminho, destino, Conteudo::Rtf, busca)) {
                if (!anterior.isEmpty() && anterior != destino)
                    TextoArquivo::remover(anterior);
                preparadas.insert(nome.toLower(), destino);
            }
        }
    } catch (const std::exception &e) {
        // A failure while listing masks ends only the mask step; what was staged before it is kept
        // and returned.
        registrar(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
    return busca;
}

void aplicar(const QString &pasta)
{
    TPastaDeCopias copias(QStringLiteral("atualizacao_centralizada"));
    // Held until the function returns, so other code that takes this mutex waits for the members,
    // the masks and the log entries together.
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);

    // The protected settings that the staged set changes, logged once it is in place.
    const QList<Membro> membros = membrosPrincipais();
    // Gives the path to read a member from: the staged copy when asked for and present, else the
    // local file. A member that was not staged is therefore compared with itself.
    const auto estado = [&pasta](const QString &nome, bool preparado) {
        const QString caminho = pasta + nome + extensaoDeEspera();
        return preparado && TextoArquivo::tipoDe(caminho) == TextoArquivo::TipoDeEntrada::Arquivo ? caminho : localizar(pasta, nome);
    };
    // Must run before the loop below, which moves the staged files over the local ones; afterwards
    // the old values could no longer be read from their place.
    const QList<AlteracaoProtegida> protegidas = alteracoesProtegidas(estado(membros[0].nome, false), estado(membros[1].nome, false),
                                                                      estado(membros[0].nome, true), estado(membros[1].nome, true));
    bool configuracoesSubstituidas = false, atualizacaoSubstituida = false;

    for (const Membro &m : ordemDeSubstituicao()) {
        const QString preparado = pasta + m.nome + extensaoDeEspera();
        if (TextoArquivo::tipoDe(preparado) != TextoArquivo::TipoDeEntrada::Arquivo)
            continue;
        // An identical file is not replaced, so it makes no copy and no log entry.
        if (iguais(preparado, localizar(pasta, m.nome))) {
            TextoArquivo::remover(preparado);
            continue;
        }
        // One TSubstituicao per member: if one fails it is logged and the others still go ahead,
        // unlike the masks, which share a single one.
        TSubstituicao troca(pasta, copias);
        troca.substituir(preparado, m.nome);
        QString erro;
        if (!troca.executar(&erro)) {
            registrar(QStringLiteral("Erro: ") + erro);
            continue;
        }
        registrar(m.nome + QStringLiteral(" substituído"));
        configuracoesSubstituidas = configuracoesSubstituidas || m.nome == membros[0].nome;
        atualizacaoSubstituida = atualizacaoSubstituida || m.nome == membros[1].nome;
    }
    try {
        // Guarded on its own so that an exception here doesn't suppress the log of protected
        // changes below.
        aplicarMascaras(pasta, copias);
    } catch (const std::exception &e) {
        registrar(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }

    for (const AlteracaoProtegida &a : protegidas) {
        // The key tells which file a change belongs to: the application's automatic update switch
        // to membros[1], others to membros[0]. A change is logged only if that file was really
        // replaced, since its substitution may have failed.
        const bool dasConfiguracoes = a.chave != Configuracoes::item(Configuracoes::Chave::AtivarAtualizacoesAutomaticas_do_Aplicativo).nomeTexto();
        if (dasConfiguracoes ? configuracoesSubstituidas : atualizacaoSubstituida)
            registrar(QStringLiteral("altera ") + a.descricao());
    }
    if (!copias.caminho().isEmpty())
        registrar(QStringLiteral("os arquivos substituídos estão em ") + copias.caminho());
}

// Clears both the settings folder and its masks folder, first of staged copies, then of names with
// the extra part suffix. Failures are logged and the rest continues.
void descartarCopiasEmEspera(const QString &pasta)
{
    const QString padrao = QStringLiteral("*") + extensaoDeEspera() + kParte;
    for (const QString &lugar : {pasta, localizar(pasta, pastaDeMascaras())}) {
        QString erro;
        if (!DeleteFilesWithWildCard(lugar, QString(), extensaoDeEspera().mid(1), &erro))
            Alimenta_Log(QStringLiteral("Erro:") + erro);
        // The names from the folder's catalogue (listed once however many entries it holds).
        const TextoArquivo::PastaAberta aberta = TextoArquivo::PastaAberta::abrir(lugar);
        for (const QString &nome : Arquivos::nomesQueCasam(aberta, padrao)) {
            // Only files and links are removed; a folder whose name happens to match stays.
            const TextoArquivo::TipoDeEntrada tipo = aberta.tipo(nome);
            if ((tipo == TextoArquivo::TipoDeEntrada::Arquivo || tipo == TextoArquivo::TipoDeEntrada::Link) && !aberta.remover(nome))
                Alimenta_Log(QStringLiteral("Erro:não foi possível remover ") + aberta.caminhoDe(nome));
        }
    }
}

} // namespace AtualizacaoCentral

void Atualiza_Configuracoes()
{
    using namespace AtualizacaoCentral;
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    // Staged copies of an interrupted run are never applied: this run fetches its own.
    descartarCopiasEmEspera(pasta);

    const bool ligada = ::ligada(AtualizacaoAutomaticas_de_Configuracoes);
    const QString servidor = ServidorConfiguracoes;
    TForm_Janela_de_Atualizacoes *janela = Form_Janela_de_Atualizacoes;
    if (ligada && !servidor.isEmpty()) {
        if (janela && !ServicosDoPrincipal::modoPlugin())
            janela->show();
        // The label may be destroyed while a text is still queued, so the pointer is checked when
        // the text is delivered. Without a window it is null and steps show nothing.
        QPointer<QLabel> rotulo = janela ? janela->Label1 : nullptr;
        const auto mostrarPasso = [rotulo](const QString &texto) {
            // The callback is called from the worker thread, but widgets may be touched only in
            // the GUI thread, so the text is queued to qApp.
            QMetaObject::invokeMethod(
                qApp,
                [rotulo, texto] {
                    if (rotulo)
                        rotulo->setText(texto);
                },
                Qt::QueuedConnection);
        };

        // The fetch waits on files of a shared folder, which may be slow: it runs on a thread of
        // its own while this thread keeps the update window painted.
        Busca busca;
        QThread *thread = QThread::create([&] {
            // An exception leaving a thread's function would end the whole program, so it stops
            // here. busca then keeps its initial state.
            try {
                busca = buscar(servidor, pasta, mostrarPasso);
            } catch (const std::exception &e) {
                Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
            }
        });
        thread->setObjectName(QStringLiteral("AtualizacaoCentral"));
        QEventLoop laco;
        QObject::connect(thread, &QThread::finished, &laco, &QEventLoop::quit);
        thread->start(QThread::LowPriority);
        // If the thread finished already, its quit was posted and waiting is needless. If it
        // finishes after this test, the queued quit is handled once the loop runs. User input is
        // held back meanwhile.
        if (!thread->isFinished())
            laco.exec(QEventLoop::ExcludeUserInputEvents);
        // The thread's lambda captures locals by reference, so it must have ended before busca is
        // read or this function goes on.
        thread->wait();
        delete thread;
        // Delivers step texts still queued when the loop ended.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

        // Requires the settings file itself to have been staged; getting only phrases or masks
        // does not make the server the last valid one.
        if (busca.configuracoesObtidas) {
            Ultimo_Servidor_de_Configuracoes_Valido = servidor;
            Configuracoes::publicar();
        }
    }

    // Also runs with updating off; the discard at the start leaves it nothing staged to put in
    // place.
    Executa_Protegido([&pasta] { aplicar(pasta); });
    // Settings and masks are re-read only after aplicar, so the running program picks up the files
    // now in place.
    if (ligada) {
        Executa_Protegido(Configuracoes::Le_Configuracoes_do_Arquivo_INI);
        Executa_Protegido(Carrega_Mascaras_de_Laudo_do_Usuario);
    }
    Executa_Protegido(Atualizar_Banco_de_Frases_US);
    // Removes staged copies that aplicar could not put in place, so they don't linger until the
    // next run.
    descartarCopiasEmEspera(pasta);
    if (janela)
        janela->hide();
}

void Registra_Atualizacao_de_Configuracoes()
{
    // Installs the update as a hook, so callers reach it through ExtensoesDoPrincipal without
    // depending on this code; it must be registered before the hook is used.
    ExtensoesDoPrincipal::atualizarConfiguracoes = [] { Atualiza_Configuracoes(); };
}
