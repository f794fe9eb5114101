#include "Ostrak_RotinasGerais_Arquivos.h"

#include "Dialogos.h"
#include "DireitosDoGrupo.h"
#include "EntradasPorCaminho.h"
#include "Excecoes.h"
#include "GravacaoSegura.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What an entry is in itself (lstat): a link is a link, whatever it leads to.
enum class Tipo { Inexistente, Arquivo, Pasta, Link, Outro };

struct Entrada {
    QString nome;
    Tipo tipo;
};

Tipo tipoDe(const QString &caminho)
{
    // From the entry's folder held open: inside the configuration folder no link on the way.
    switch (TextoArquivo::tipoDe(caminho)) {
    case TextoArquivo::TipoDeEntrada::Nenhuma:
        return Tipo::Inexistente;
    case TextoArquivo::TipoDeEntrada::Arquivo:
        return Tipo::Arquivo;
    case TextoArquivo::TipoDeEntrada::Pasta:
        return Tipo::Pasta;
    case TextoArquivo::TipoDeEntrada::Link:
        return Tipo::Link;
    case TextoArquivo::TipoDeEntrada::Outro:
        return Tipo::Outro;
    }
    return Tipo::Outro;
}

QString textoDoErro(int codigo)
{
    return QString::fromLocal8Bit(std::strerror(codigo));
}

// The entries of a folder in the order the file system returns them, "." and ".." left out, read
// from the folder held open (PastaAberta). 0, or the errno of the failure.
int lerPasta(const QString &pasta, QList<Entrada> &entradas)
{
    entradas.clear();
    const TextoArquivo::PastaAberta aberta = TextoArquivo::PastaAberta::abrir(pasta.isEmpty() ? QStringLiteral(".") : pasta);
    if (!aberta.aberta())
        return errno ? errno : ENOENT;
    QList<TextoArquivo::EntradaDaPasta> lidas;
    int erro = 0;
    aberta.listar(&lidas, &erro);
    for (const TextoArquivo::EntradaDaPasta &e : std::as_const(lidas)) {
        Tipo tipo;
        switch (e.tipo) {
        case TextoArquivo::TipoDeEntrada::Arquivo:
            tipo = Tipo::Arquivo;
            break;
        case TextoArquivo::TipoDeEntrada::Pasta:
            tipo = Tipo::Pasta;
            break;
        case TextoArquivo::TipoDeEntrada::Link:
            tipo = Tipo::Link;
            break;
        case TextoArquivo::TipoDeEntrada::Nenhuma:
            tipo = Tipo::Inexistente;
            break;
        default:
            tipo = Tipo::Outro;
            break;
        }
        entradas.append({e.nome, tipo});
    }
    return erro;
}

// Why PastaAberta::nomeLivre found no name, from its errno.
QString semNomeLivre(int codigo)
{
    return codigo == EEXIST ? QStringLiteral("todos os nomes tentados já existem") : TextoArquivo::textoDoErrno(codigo);
}

// A new folder of copies in "Copias_de_Seguranca" of the configuration folder, named `base` or, when
// that is taken, `base` + "-2", "-3"...: its free name found once, by the folder's one listing
// (PastaAberta::nomeLivre). Its path; empty, with why in erro, when it could not be made.
QString novaPastaDeCopias(const QString &base, QString *erro)
{
    const QString raiz = Descobre_Pasta_de_Configuracoes() + QStringLiteral("Copias_de_Seguranca/");
    const TextoArquivo::PastaAberta copias = TextoArquivo::criarEAbrirPastas(raiz, erro);
    if (!copias.aberta())
        return {};
    const QString nome = copias.nomeLivre(base, QString());
    if (nome.isEmpty()) {
        *erro = semNomeLivre(errno);
        return {};
    }
    if (!copias.criarSubpasta(nome, TextoArquivo::AcessoDoGrupo::Escrita, erro).aberta())
        return {};
    return raiz + nome;
}

QString comBarra(const QString &pasta)
{
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

QString semBarra(QString caminho)
{
    while (caminho.size() > 1 && caminho.endsWith(QLatin1Char('/')))
        caminho.chop(1);
    return caminho;
}

// The path with every link on the way resolved; empty when nothing is there. Inside the
// configuration folder no link is read (any member may have put one there): the layer reaches each
// entry there from its folder and never through a link, so its path is the folder's own, resolved,
// with the entry's names as they are.
QString canonico(const QString &caminho)
{
    if (!TextoArquivo::PastaAberta::dentroDaConfiguracao(caminho))
        return QFileInfo(caminho).canonicalFilePath();
    if (TextoArquivo::tipoDe(caminho) == TextoArquivo::TipoDeEntrada::Nenhuma)
        return {};
    const QString raiz = QDir::cleanPath(Pasta_de_Configuracoes_Prevista());
    const QString real = QFileInfo(raiz).canonicalFilePath();
    return real.isEmpty() ? QString() : real + QDir::cleanPath(QFileInfo(caminho).absoluteFilePath()).mid(raiz.size());
}

bool dentroDe(const QString &raiz, const QString &caminho)
{
    if (raiz.isEmpty() || caminho.isEmpty())
        return false;
    return caminho == raiz || caminho.startsWith(comBarra(raiz));
}

// Windows kept a read-only attribute that stopped deletion; a file its owner may not write is
// treated the same way here.
bool somenteLeitura(const QString &caminho)
{
    struct stat st = {};
    if (TextoArquivo::tipoDe(caminho, &st) != TextoArquivo::TipoDeEntrada::Arquivo)
        return false;
    return (st.st_mode & S_IWUSR) == 0;
}

void acrescentarErro(QString *erro, const QString &texto)
{
    if (!erro)
        return;
    if (!erro->isEmpty())
        erro->append(QLatin1Char('\n'));
    erro->append(texto);
}

// Deletes a file or a link (the link itself).
bool apagarArquivo(const QString &caminho, QString *erro)
{
    if (somenteLeitura(caminho)) {
        acrescentarErro(erro, QStringLiteral("Não foi possível excluir \"%1\": arquivo somente leitura").arg(caminho));
        return false;
    }
    if (!TextoArquivo::remover(caminho)) {
        acrescentarErro(erro, QStringLiteral("Não foi possível excluir \"%1\": %2").arg(caminho, textoDoErro(errno)));
        return false;
    }
    return true;
}

bool casa(const QString &nome, const QString &mascara)
{
    // Greedy match with one point of return for the last "*" seen.
    qsizetype n = 0, m = 0, estrela = -1, retorno = 0;
    while (n < nome.size()) {
        if (m < mascara.size() && mascara.at(m) == QLatin1Char('*')) {
            estrela = m++;
            retorno = n;
        } else if (m < mascara.size() && (mascara.at(m) == QLatin1Char('?') || mascara.at(m).toCaseFolded() == nome.at(n).toCaseFolded())) {
            ++m;
            ++n;
        } else if (estrela >= 0) {
            m = estrela + 1;
            n = ++retorno;
        } else {
            return false;
        }
    }
    while (m < mascara.size() && mascara.at(m) == QLatin1Char('*'))
        ++m;
    return m == mascara.size();
}

Arquivos::IndicadorDeOcupado &indicador()
{
    static Arquivos::IndicadorDeOcupado i;
    return i;
}

// Shows the busy state for the length of a copy.
class Ocupado
{
public:
    // clang-format off
    Ocupado() { if (indicador()) indicador()(true); }
    ~Ocupado() { if (indicador()) indicador()(false); }
    Ocupado(const Ocupado &) = delete;
    // clang-format on
    Ocupado &operator=(const Ocupado &) = delete;
};

// One copy operation: the source folder that links may lead into, the collision rule and the
// failures met so far.
class Copia
{
public:
    // clang-format off
    Copia(const QString &raiz, bool renomear, QString *erro) : m_raiz(raiz), m_renomear(renomear), m_erro(erro) {}

    bool ok() const { return m_ok; }
    // clang-format on

    void falha(const QString &texto)
    {
        m_ok = false;
        acrescentarErro(m_erro, texto);
    }

    void item(const QString &origem, const QString &destino)
    {
        switch (tipoDe(origem)) {
        case Tipo::Arquivo:
            arquivo(origem, destino);
            break;
        case Tipo::Pasta:
            pasta(origem, destino);
            break;
        case Tipo::Link: {
            // In the configuration folder a link is any member's: it is never read nor followed there.
            if (TextoArquivo::PastaAberta::dentroDaConfiguracao(origem)) {
                falha(QStringLiteral("Link simbólico na pasta de configurações não copiado: \"%1\"").arg(origem));
                break;
            }
            const QString alvo = canonico(origem);
            if (!dentroDe(m_raiz, alvo)) {
                falha(QStringLiteral("Link simbólico para fora da pasta de origem não copiado: \"%1\"").arg(origem));
            } else if (tipoDe(alvo) == Tipo::Arquivo) {
                arquivo(alvo, destino);
            }
            // A link to a folder inside the source: that folder is copied where it really is.
            break;
        }
        case Tipo::Outro:
            falha(QStringLiteral("Não é um arquivo comum, não copiado: \"%1\"").arg(origem));
            break;
        case Tipo::Inexistente:
            falha(QStringLiteral("Arquivo não encontrado: \"%1\"").arg(origem));
            break;
        }
    }

    void pasta(const QString &origem, const QString &destino)
    {
        const Tipo t = tipoDe(destino);
        if (t == Tipo::Inexistente) {
            if (!TextoArquivo::criarPastas(destino)) {
                falha(QStringLiteral("Não foi possível criar a pasta \"%1\"").arg(destino));
                return;
            }
        } else if (t != Tipo::Pasta) {
            falha(QStringLiteral("O destino \"%1\" existe e não é uma pasta").arg(destino));
            return;
        }
        QList<Entrada> entradas;
        if (const int e = lerPasta(origem, entradas); e != 0) {
            falha(QStringLiteral("Não foi possível ler a pasta \"%1\": %2").arg(origem, textoDoErro(e)));
            return;
        }
        for (const Entrada &en : entradas)
            item(origem + QLatin1Char('/') + en.nome, destino + QLatin1Char('/') + en.nome);
    }

    void arquivo(const QString &origem, QString destino)
    {
        const Tipo t = tipoDe(destino);
        if (t != Tipo::Inexistente && m_renomear) {
            QString motivo;
            const QString livre = nomeLivre(destino, &motivo);
            if (livre.isEmpty()) {
                falha(QStringLiteral("Não foi possível gravar \"%1\" ao lado de \"%2\": %3").arg(origem, destino, motivo));
                return;
            }
            destino = livre;
        } else if (t == Tipo::Link) {
            falha(QStringLiteral("Não foi possível gravar \"%1\": é um link simbólico; por segurança, nada é gravado através dele").arg(destino));
            return;
        } else if (t != Tipo::Inexistente && t != Tipo::Arquivo) {
            falha(QStringLiteral("O destino \"%1\" existe e não é um arquivo comum").arg(destino));
            return;
        } else if (t == Tipo::Arquivo && somenteLeitura(destino)) {
            falha(QStringLiteral("O destino \"%1\" é somente leitura").arg(destino));
            return;
        }
        // A file of the configuration folder is read from its folder held open, never through a
        // link and no larger than any kind of file there may be; a physician's own file as its
        // path says.
        QByteArray bytes;
        QString erro;
        if (!TextoArquivo::lerBytes(origem, &bytes, &erro)) {
            falha(QStringLiteral("Não foi possível ler \"%1\": %2").arg(origem, erro));
            return;
        }
        if (!TextoArquivo::gravarBytes(destino, bytes, &erro))
            falha(QStringLiteral("Não foi possível gravar \"%1\": %2").arg(destino, erro));
    }

private:
    // "nome - Cópia.ext", then "nome - Cópia (2).ext" and so on: the first free name of the
    // destination's folder (PastaAberta::nomeLivre). Empty, with why in motivo, when none was found.
    static QString nomeLivre(const QString &caminho, QString *motivo)
    {
        const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(caminho, motivo);
        if (!lugar.valido())
            return {};
        const qsizetype ponto = lugar.nome.lastIndexOf(QLatin1Char('.'));
        const QString base = ponto > 0 ? lugar.nome.left(ponto) : lugar.nome;
        const QString ext = ponto > 0 ? lugar.nome.mid(ponto) : QString();
        const QString nome = lugar.pasta.nomeLivre(base + QStringLiteral(" - Cópia"), ext, QStringLiteral(" (%1)"));
        if (nome.isEmpty()) {
            *motivo = semNomeLivre(errno);
            return {};
        }
        return caminho.left(caminho.lastIndexOf(QLatin1Char('/')) + 1) + nome;
    }

    QString m_raiz;
    bool m_renomear;
    QString *m_erro;
    bool m_ok = true;
};

bool temCuringa(const QString &nome)
{
    return nome.contains(QLatin1Char('*')) || nome.contains(QLatin1Char('?'));
}

bool programaCorresponde(const QString &procurado, const QString &programa)
{
    if (programa.isEmpty())
        return false;
    const QString nome = programa.mid(programa.lastIndexOf(QLatin1Char('/')) + 1);
    if (IgualSemCaixaAscii(procurado, nome) || IgualSemCaixaAscii(procurado, programa))
        return true;
    // A Windows program name: "x.exe" is the program "x" here.
    if (procurado.size() > 4 && IgualSemCaixaAscii(procurado.right(4), QStringLiteral(".exe"))) {
        const QString semExe = procurado.chopped(4);
        return IgualSemCaixaAscii(semExe, nome) || IgualSemCaixaAscii(semExe, programa);
    }
    return false;
}

} // namespace

QString BrowseDialog(const QString &Title)
{
    Dialogos::PedidoDeArquivo pedido;
    pedido.modo = Dialogos::PedidoDeArquivo::Modo::Pasta;
    pedido.titulo = Title;
    const std::optional<QString> escolhida = Dialogos::escolherArquivo(pedido);
    return escolhida ? *escolhida : QString();
}

void Lista_SubPastas(const QString &Folder, QStringList &List)
{
    List.clear();
    QList<Entrada> entradas;
    if (lerPasta(Folder, entradas) != 0)
        return;
    const QString prefixo = comBarra(Folder);
    for (const Entrada &e : entradas)
        if (e.tipo == Tipo::Pasta)
            List.append(prefixo + e.nome);
}

namespace {

// A folder of a search that could not be read, and why: thrown, or added to Ilegiveis when given.
void pastaIlegivel(QStringList *Ilegiveis, const QString &pasta, const QString &porque)
{
    const QString motivo = QStringLiteral("Não foi possível ler a pasta \"%1\": %2").arg(pasta, porque);
    if (!Ilegiveis)
        throw EVelmora(motivo);
    Ilegiveis->append(motivo);
}

// The same for a failure with errno `codigo`, but for a folder that is gone or is none: nothing to
// list there.
void pastaIlegivel(QStringList *Ilegiveis, const QString &pasta, int codigo)
{
    if (codigo != ENOENT && codigo != ENOTDIR)
        pastaIlegivel(Ilegiveis, pasta, textoDoErro(codigo));
}

// The entries of `aberta` (the folder `pasta`, with its "/") whose names match `padrao`, then,
// depth first, those of each subfolder, opened from it. What each entry is comes from the listing:
// nothing found is looked at again by its path. `nivel` is how far below the search's folder
// `aberta` lies: the folders held open at once stay within kProfundidadeMaxima.
void buscarEm(const TextoArquivo::PastaAberta &aberta, const QString &pasta, const QString &padrao, QList<EntradaEncontrada> &lista,
              const QString &raiz, QStringList *Ilegiveis, int nivel)
{
    QList<TextoArquivo::EntradaDaPasta> entradas;
    if (int e = 0; !aberta.listar(&entradas, &e))
        return pastaIlegivel(Ilegiveis, pasta, e);
    for (const TextoArquivo::EntradaDaPasta &e : std::as_const(entradas)) {
        if (!Arquivos::casaComMascara(e.nome, padrao))
            continue;
        // A link of the configuration folder is any member's: never read, never listed.
        if (e.tipo == TextoArquivo::TipoDeEntrada::Link
            && (TextoArquivo::PastaAberta::dentroDaConfiguracao(pasta + e.nome) || !dentroDe(raiz, canonico(pasta + e.nome))))
            continue;
        lista.append({pasta + e.nome, e.tipo});
    }
    for (const TextoArquivo::EntradaDaPasta &e : std::as_const(entradas)) {
        if (e.tipo != TextoArquivo::TipoDeEntrada::Pasta)
            continue;
        const QString subpasta = pasta + e.nome + QLatin1Char('/');
        if (nivel >= TextoArquivo::PastaAberta::kProfundidadeMaxima) {
            pastaIlegivel(Ilegiveis, subpasta,
                          QStringLiteral("está a mais de %1 níveis da pasta buscada").arg(TextoArquivo::PastaAberta::kProfundidadeMaxima));
            continue;
        }
        const TextoArquivo::PastaAberta abaixo = aberta.descer(e.nome);
        if (abaixo.aberta())
            buscarEm(abaixo, subpasta, padrao, lista, raiz, Ilegiveis, nivel + 1);
        else
            pastaIlegivel(Ilegiveis, subpasta, errno);
    }
}

} // namespace

QList<EntradaEncontrada> Busca_Entradas(const QString &Mask, QStringList *Ilegiveis)
{
    const qsizetype barra = Mask.lastIndexOf(QLatin1Char('/'));
    const QString pasta = Mask.left(barra + 1);
    QList<EntradaEncontrada> lista;
    const TextoArquivo::PastaAberta aberta = TextoArquivo::PastaAberta::abrir(pasta.isEmpty() ? QStringLiteral(".") : pasta);
    if (!aberta.aberta()) {
        pastaIlegivel(Ilegiveis, pasta, errno ? errno : ENOENT);
        return lista;
    }
    // Without its "/": a path that ends in one is checked to be a folder by a look at that path,
    // and a folder that is none is not listed below anyway.
    const QString raiz = canonico(pasta.isEmpty() ? QStringLiteral(".") : semBarra(pasta));
    buscarEm(aberta, pasta, Mask.mid(barra + 1), lista, raiz, Ilegiveis, 0);
    return lista;
}

QStringList Busca_Arquivos(const QString &Mask, QStringList *Ilegiveis)
{
    QStringList lista;
    for (const EntradaEncontrada &e : Busca_Entradas(Mask, Ilegiveis))
        lista.append(e.caminho);
    return lista;
}

bool TemAtributo(int Attributes, int Flag)
{
    return (Attributes & Flag) == Flag;
}

bool DeleteFilesWithWildCard(const QString &Folder, const QString &Prefix, const QString &Ext, QString *Erro)
{
    if (Folder.isEmpty())
        return true;
    const QString completo = comBarra(Folder) + Prefix + QStringLiteral("*.") + Ext;
    const qsizetype barra = completo.lastIndexOf(QLatin1Char('/'));
    const QString pasta = completo.left(barra + 1);
    const QString padrao = completo.mid(barra + 1);
    // The names from the folder's catalogue (listed once however many entries the folder holds),
    // each matching one checked and removed from the folder held open.
    const TextoArquivo::PastaAberta aberta = TextoArquivo::PastaAberta::abrir(pasta);
    if (!aberta.aberta()) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR)
            return true;
        acrescentarErro(Erro, QStringLiteral("Não foi possível ler a pasta \"%1\": %2").arg(pasta, textoDoErro(e)));
        return false;
    }
    bool ok = true;
    for (const QString &nome : Arquivos::nomesQueCasam(aberta, padrao)) {
        struct stat st = {}, alvo = {};
        const TextoArquivo::TipoDeEntrada tipo = aberta.tipo(nome, &st);
        if (tipo == TextoArquivo::TipoDeEntrada::Pasta || tipo == TextoArquivo::TipoDeEntrada::Nenhuma)
            continue;
        // A link to a folder is no file of the pattern.
        if (tipo == TextoArquivo::TipoDeEntrada::Link && ::fstatat(aberta.fd(), QFile::encodeName(nome).constData(), &alvo, 0) == 0
            && S_ISDIR(alvo.st_mode))
            continue;
        ok = apagarArquivo(pasta + nome, Erro) && ok;
    }
    return ok;
}

bool DeleteDirectory(const QString &Path, bool Recursive, QString *Erro)
{
    const QString pasta = semBarra(Path);
    if (pasta.isEmpty() || canonico(pasta) == QLatin1String("/")) {
        acrescentarErro(Erro, QStringLiteral("Pasta inválida para exclusão: \"%1\"").arg(Path));
        return false;
    }
    switch (tipoDe(pasta)) {
    case Tipo::Link:
        return apagarArquivo(pasta, Erro);
    case Tipo::Pasta:
        break;
    default:
        acrescentarErro(Erro, QStringLiteral("Pasta não encontrada: \"%1\"").arg(pasta));
        return false;
    }
    // By a walk of descriptors from the folder's parent held open, which never leaves the folder;
    // a read-only file stops it, as it stopped Windows.
    QString motivo;
    const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(pasta, &motivo);
    bool ok = lugar.valido();
    if (ok && Recursive) {
        ok = lugar.pasta.removerPasta(lugar.nome, &motivo, true);
    } else if (ok && ::unlinkat(lugar.pasta.fd(), QFile::encodeName(lugar.nome).constData(), AT_REMOVEDIR) != 0) {
        motivo = textoDoErro(errno);
        ok = false;
    }
    if (!ok)
        acrescentarErro(Erro, QStringLiteral("Não foi possível excluir a pasta \"%1\": %2").arg(pasta, motivo));
    return ok;
}

bool CopyAllFiles(const QString &From, const QString &To, bool RenomearEmColisao, QString *Erro)
{
    const Ocupado ocupado;
    const QString origem = semBarra(From);
    const QString destino = semBarra(To);
    if (origem.isEmpty() || destino.isEmpty()) {
        acrescentarErro(Erro, QStringLiteral("Origem ou destino da cópia vazio"));
        return false;
    }
    const qsizetype barra = origem.lastIndexOf(QLatin1Char('/'));
    const QString ultimo = origem.mid(barra + 1);

    if (temCuringa(ultimo)) {
        const QString pastaDeOrigem = barra < 0 ? QStringLiteral(".") : barra == 0 ? QStringLiteral("/") : origem.left(barra);
        const QString raiz = canonico(pastaDeOrigem);
        Copia copia(raiz, RenomearEmColisao, Erro);
        QList<Entrada> entradas;
        if (raiz.isEmpty() || lerPasta(pastaDeOrigem, entradas) != 0) {
            copia.falha(QStringLiteral("Pasta de origem não encontrada: \"%1\"").arg(pastaDeOrigem));
            return false;
        }
        if (TextoArquivo::tipoDoDestinoDe(destino) != TextoArquivo::TipoDeEntrada::Pasta && !TextoArquivo::criarPastas(destino)) {
            copia.falha(QStringLiteral("Não foi possível criar a pasta \"%1\"").arg(destino));
            return false;
        }
        if (dentroDe(raiz, canonico(destino))) {
            copia.falha(QStringLiteral("A pasta de destino fica dentro da pasta de origem: \"%1\"").arg(destino));
            return false;
        }
        bool algum = false;
        for (const Entrada &e : entradas) {
            if (!Arquivos::casaComMascara(e.nome, ultimo))
                continue;
            algum = true;
            copia.item(comBarra(pastaDeOrigem) + e.nome, destino + QLatin1Char('/') + e.nome);
        }
        if (!algum)
            copia.falha(QStringLiteral("Nenhum arquivo corresponde a \"%1\"").arg(From));
        return copia.ok();
    }

    // The source and the destination as given are followed even when they are links.
    const TextoArquivo::TipoDeEntrada tipoDaOrigem = TextoArquivo::tipoDoDestinoDe(origem);
    if (tipoDaOrigem == TextoArquivo::TipoDeEntrada::Nenhuma) {
        acrescentarErro(Erro, QStringLiteral("Arquivo não encontrado: \"%1\"").arg(origem));
        return false;
    }
    const QString origemReal = canonico(origem);
    const QString alvo = TextoArquivo::tipoDoDestinoDe(destino) == TextoArquivo::TipoDeEntrada::Pasta ? destino + QLatin1Char('/') + ultimo : destino;
    const bool pastaDeOrigem = tipoDaOrigem == TextoArquivo::TipoDeEntrada::Pasta;
    Copia copia(pastaDeOrigem ? origemReal : QString(), RenomearEmColisao, Erro);
    if (pastaDeOrigem) {
        const QString pastaDoAlvo = canonico(TextoArquivo::existe(alvo) ? alvo : QFileInfo(alvo).absolutePath());
        if (pastaDoAlvo.isEmpty() || dentroDe(origemReal, pastaDoAlvo)) {
            copia.falha(QStringLiteral("Destino inválido para a cópia de \"%1\": \"%2\"").arg(origem, destino));
            return false;
        }
        copia.pasta(origemReal, alvo);
    } else {
        copia.arquivo(origemReal, alvo);
    }
    return copia.ok();
}

bool processExists(const QString &ExeName)
{
    try {
        QList<Entrada> processos;
        if (lerPasta(QStringLiteral("/proc"), processos) != 0)
            return false;
        bool achou = false;
        for (const Entrada &p : processos) {
            bool numero = false;
            p.nome.toUInt(&numero);
            if (!numero)
                continue;
            const QString base = QStringLiteral("/proc/") + p.nome;
            const QString programa = QFile::symLinkTarget(base + QStringLiteral("/exe"));
            // A program file replaced while it runs still names the running program.
            const QString exe = programa.endsWith(QLatin1String(" (deleted)")) ? programa.chopped(10) : programa;
            QString primeiraPalavra;
            QFile linha(base + QStringLiteral("/cmdline"));
            if (linha.open(QIODevice::ReadOnly)) {
                const QByteArray conteudo = linha.read(4096);
                primeiraPalavra = QFile::decodeName(conteudo.left(conteudo.indexOf('\0')));
            }
            if (programaCorresponde(ExeName, exe) || programaCorresponde(ExeName, primeiraPalavra))
                achou = true;
        }
        return achou;
    } catch (...) {
        return false;
    }
}

namespace Arquivos {

bool casaComMascara(const QString &Nome, const QString &Mascara)
{
    if (Mascara.endsWith(QLatin1Char('.')))
        return !Nome.contains(QLatin1Char('.')) && casa(Nome, Mascara.chopped(1));
    if (casa(Nome, Mascara))
        return true;
    // "nome.*" also takes "nome" (and "*.*" takes every name).
    return Mascara.endsWith(QLatin1String(".*")) && !Nome.contains(QLatin1Char('.')) && casa(Nome, Mascara.chopped(2));
}

QStringList nomesQueCasam(const TextoArquivo::PastaAberta &pasta, const QString &Mascara)
{
    const auto semCoringa = [](QStringView texto) { return !texto.contains(QLatin1Char('*')) && !texto.contains(QLatin1Char('?')); };
    const qsizetype ponto = Mascara.lastIndexOf(QLatin1Char('.'));
    const QStringView extensao = ponto < 0 ? QStringView() : QStringView(Mascara).mid(ponto + 1);
    QStringList candidatos;
    if (!extensao.isEmpty() && semCoringa(extensao)) {
        candidatos = pasta.nomesComExtensao(extensao.toString());
    } else {
        // "nome.*" and "nome." also take "nome": the start is read before them.
        QStringView base(Mascara);
        if (base.endsWith(QLatin1String(".*")))
            base.chop(2);
        else if (base.endsWith(QLatin1Char('.')))
            base.chop(1);
        qsizetype inicio = 0;
        while (inicio < base.size() && base[inicio] != QLatin1Char('*') && base[inicio] != QLatin1Char('?'))
            ++inicio;
        candidatos = inicio > 0 ? pasta.nomesComPrefixo(base.first(inicio).toString()) : pasta.nomes();
    }
    candidatos.removeIf([&](const QString &nome) { return !casaComMascara(nome, Mascara); });
    return candidatos;
}

void definirIndicadorDeOcupado(IndicadorDeOcupado i)
{
    indicador() = std::move(i);
}

} // namespace Arquivos

QString Guarda_Copia_em_Pasta_Datada(const QString &Caminho, bool Mover)
{
    const QString nome = QFileInfo(Caminho).fileName();
    QString erro;
    const QString pasta = novaPastaDeCopias(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")), &erro);
    if (pasta.isEmpty())
        throw EVelmora(QStringLiteral("não foi possível criar uma pasta de cópias para guardar uma cópia de %1: %2").arg(Caminho, erro));
    const QString destino = pasta + QLatin1Char('/') + nome;
    // Each name from its folder held open; a copy reads no further than any file of the folder may be.
    bool ok = Mover && TextoArquivo::renomear(Caminho, destino, nullptr, false);
    if (!ok) {
        ok = TextoArquivo::copiar(Caminho, destino, TextoArquivo::Limite::kQualquer);
        if (ok && Mover && !TextoArquivo::remover(Caminho))
            throw EVelmora(QStringLiteral("não foi possível remover %1 (uma cópia foi guardada em %2)").arg(Caminho, destino));
    }
    if (!ok)
        throw EVelmora(QStringLiteral("não foi possível guardar uma cópia de %1 em %2").arg(Caminho, destino));
    return destino;
}

QString Cria_Pasta_Datada_de_Copias(const QString &Motivo)
{
    const QString base = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QLatin1Char('-') + Motivo;
    QString erro;
    const QString pasta = novaPastaDeCopias(base, &erro);
    if (pasta.isEmpty())
        throw EVelmora(QStringLiteral("não foi possível criar a pasta de cópias %1: %2").arg(base, erro));
    return pasta;
}
