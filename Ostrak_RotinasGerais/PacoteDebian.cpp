/*
 * Reads Debian packages with libarchive, from memory or from disk. lerMembros walks the outer
 * archive, enforces the member order and collects the control part, the signature and a statement
 * describing the first three members. lerControle unpacks a control part and hands its control
 * file to lerParagrafo, which extracts the package name and version; lerVersao then accepts only
 * the program's own package. versaoDoArquivo follows that same route for a file on disk, stopping
 * at the second member. Failures return false with a message in `erro`, except in versaoDoArquivo,
 * which returns an empty string.
 */
#include "PacoteDebian.h"

#include "ArquivosDeAtualizacao.h"
#include "EntradasPorCaminho.h"
#include "TextoArquivo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <utility>

namespace PacoteDebian {

namespace {

// The control file is a few hundred bytes; the control part holds a handful of small files.
constexpr la_int64_t kLimiteDoArquivoDeControle = 64 * 1024;
// Counts every entry of the control tar, including directories and files that are skipped.
constexpr int kLimiteDeEntradasDoControle = 256;
// The control part as stored in the package (compressed scripts and lists of a few kilobytes).
constexpr la_int64_t kLimiteDaParteDeControle = 16 * 1024 * 1024;

using Leitor = std::unique_ptr<archive, decltype(&archive_read_free)>;

// libarchive may have no message to give, hence the fallback text. The message is copied into a
// QString, so it outlives the reader that owns the original.
QString erroDe(archive *a)
{
    const char *e = archive_error_string(a);
    return e ? QString::fromLocal8Bit(e) : QStringLiteral("formato não reconhecido");
}

// Reads the data of the current entry, which must be exactly `tamanho` bytes.
bool lerDados(archive *a, la_int64_t tamanho, QByteArray *dados, QString *erro)
{
    // The whole buffer is allocated before a byte is read, so callers must have checked that
    // `tamanho` is not negative and lies within a limit.
    dados->resize(qsizetype(tamanho));
    la_int64_t lidos = 0;
    while (lidos < tamanho) {
        // One call may deliver fewer bytes than asked for, so each round continues at offset
        // `lidos`. A result of 0 means the entry's data ended, which the size test after the loop
        // turns into an error if it came early.
        const la_ssize_t n = archive_read_data(a, dados->data() + lidos, size_t(tamanho - lidos));
        if (n < 0) {
            *erro = erroDe(a);
            return false;
        }
        if (n == 0)
            break;
        lidos += n;
    }
    if (lidos != tamanho) {
        *erro = QStringLiteral("membro incompleto");
        return false;
    }
    return true;
}

// Matches the bare base name or the base with exactly one listed suffix: with base "control.tar"
// and "xz" in the list, "control.tar" and "control.tar.xz" match, but "control.tar.xz.gz" does
// not.
bool nomeCom(const QString &nome, const QString &base, std::initializer_list<const char *> compressoes)
{
    if (nome == base)
        return true;
    for (const char *c : compressoes)
        if (nome == base + QLatin1Char('.') + QLatin1String(c))
            return true;
    return false;
}

} // namespace

// The result is reset on entry and filled member by member, so after a false return it may hold
// part of a package; use it only after true.
bool lerMembros(const QByteArray &pacote, Membros *membros, QString *erro)
{
    *membros = Membros();
    Leitor a(archive_read_new(), &archive_read_free);
    if (!a) {
        *erro = QStringLiteral("sem memória para ler o pacote");
        return false;
    }
    // Only the ar format is enabled and no decompression filter, so a package wrapped in an outer
    // compression is refused. The reader works directly on the bytes of `pacote`, which must stay
    // unchanged until the reader is freed.
    archive_read_support_format_ar(a.get());
    if (archive_read_open_memory(a.get(), pacote.constData(), size_t(pacote.size())) != ARCHIVE_OK) {
        *erro = QStringLiteral("não é um pacote Debian: ") + erroDe(a.get());
        return false;
    }
    int posicao = 0;
    archive_entry *entrada = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &entrada);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK) {
            *erro = QStringLiteral("não é um pacote Debian: ") + erroDe(a.get());
            return false;
        }
        // The entry belongs to the reader and is reused for the next header, so the name is copied
        // out at once.
        const char *bruto = archive_entry_pathname(entrada);
        const QString nome = bruto ? QString::fromLatin1(bruto) : QString();
        const la_int64_t tamanho = archive_entry_size(entrada);
        // Nothing in the package can be larger than the package itself.
        if (!archive_entry_size_is_set(entrada) || tamanho < 0 || tamanho > pacote.size()) {
            *erro = QStringLiteral("o membro \"%1\" tem tamanho inválido").arg(nome);
            return false;
        }
        // The position alone decides which names are acceptable. The fourth member can only be the
        // signature, and a fifth falls to the default case and is rejected.
        bool esperado = false;
        switch (posicao) {
        case 0:
            esperado = nome == QLatin1String("debian-binary");
            break;
        case 1:
            esperado = nomeCom(nome, QStringLiteral("control.tar"), {"gz", "xz", "zst"});
            break;
        case 2:
            esperado = nomeCom(nome, QStringLiteral("data.tar"), {"gz", "xz", "zst", "bz2"});
            break;
        case 3:
            esperado = nome == membroDeAssinatura();
            break;
        default:
            break;
        }
        if (!esperado) {
            *erro = QStringLiteral("membro inesperado \"%1\" na posição %2 do pacote").arg(nome).arg(posicao + 1);
            return false;
        }
        QByteArray dados;
        if (!lerDados(a.get(), tamanho, &dados, erro)) {
            *erro = QStringLiteral("o membro \"%1\" não pôde ser lido: %2").arg(nome, *erro);
            return false;
        }
        // Any minor version of format 2 is accepted, such as "2.0" followed by a line break.
        if (posicao == 0 && !dados.startsWith("2.")) {
            *erro = QStringLiteral("formato de pacote Debian desconhecido");
            return false;
        }
        // Each signed member by its name, length and digest, so that no byte can move from one
        // member to another without the signed statement changing.
        if (posicao < 3)
            membros->declaracao += nome.toLatin1() + ' ' + QByteArray::number(dados.size()) + ' '
                + QCryptographicHash::hash(dados, QCryptographicHash::Sha256).toHex() + '\n';
        if (posicao == 1)
            membros->controle = dados;
        if (posicao == 3)
            membros->assinatura = dados;
        ++posicao;
    }
    // Three members are enough: a package without a signature also returns true, with `assinatura`
    // left empty, so the caller has to look at that field.
    if (posicao < 3) {
        *erro = QStringLiteral("pacote Debian incompleto");
        return false;
    }
    // The finished statement is this header followed by three lines in package order, each made of
    // name, size in bytes and hexadecimal SHA-256, separated by blanks.
    membros->declaracao.prepend(cabecalhoDaDeclaracao());
    return true;
}

namespace {

// A field name of a control file: printable ASCII without ":" and blanks, not starting with "#"
// or "-".
bool nomeDeCampoValido(const QByteArray &nome)
{
    if (nome.isEmpty() || nome.startsWith('#') || nome.startsWith('-'))
        return false;
    // Bytes from 0x80 up are refused whether char is signed or not: as negative values they fail
    // the first test, as positive ones the second.
    for (const char c : nome)
        if (c <= 0x20 || c >= 0x7f || c == ':')
            return false;
    return true;
}

} // namespace

bool lerParagrafo(const QByteArray &texto, Controle *controle, QString *erro)
{
    *controle = Controle();
    // One paragraph: optional blank lines before it, then fields, each starting a line with its
    // name; a line starting with a blank or a tab continues the field above it; a blank line
    // ends the paragraph, and nothing but blank lines may follow. Comment lines ("#" at the
    // start) are no fields.
    QList<std::pair<QByteArray, QByteArray>> campos; // name as written, value as joined
    // Runs parallel to `campos`: both lists grow together, so index i means the same field in
    // each.
    QList<bool> multilinha;
    bool terminou = false;
    const QList<QByteArray> linhas = texto.split('\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QByteArray &linha = linhas.at(i);
        // A line holding only blanks or a carriage return counts as blank, so it ends the
        // paragraph instead of continuing a field.
        const bool embranco = linha.trimmed().isEmpty();
        if (embranco) {
            if (!campos.isEmpty())
                terminou = true;
            continue;
        }
        if (terminou) {
            *erro = QStringLiteral("o arquivo de controle do pacote tem mais de um parágrafo");
            return false;
        }
        // This test comes after the one for a finished paragraph, so a comment below the closing
        // blank line is an error. A comment between a field and its continuation is skipped
        // without breaking the field.
        if (linha.startsWith('#'))
            continue;
        if (linha.startsWith(' ') || linha.startsWith('\t')) {
            if (campos.isEmpty()) {
                *erro = QStringLiteral("o arquivo de controle do pacote começa por uma linha de continuação");
                return false;
            }
            campos.last().second += '\n' + linha.trimmed();
            multilinha.last() = true;
            continue;
        }
        // The first colon splits the line, so "Version: 1:2.3" gives the value "1:2.3". A line
        // with no colon, or starting with one, yields an empty name and is refused just below.
        const qsizetype doisPontos = linha.indexOf(':');
        const QByteArray nome = doisPontos > 0 ? linha.left(doisPontos) : QByteArray();
        if (!nomeDeCampoValido(nome)) {
            *erro = QStringLiteral("o arquivo de controle do pacote tem uma linha que não é campo (linha %1)").arg(i + 1);
            return false;
        }
        // Names are compared without regard to case, so "Package" and "package" clash. This
        // guarantees that the loop further down sets the name and the version at most once each.
        for (const auto &[outro, valor] : std::as_const(campos))
            if (outro.toLower() == nome.toLower()) {
                *erro = QStringLiteral("o arquivo de controle do pacote repete o campo %1").arg(QString::fromLatin1(nome));
                return false;
            }
        campos.append({nome, linha.mid(doisPontos + 1).trimmed()});
        multilinha.append(false);
    }
    // The name and the version are single-line fields.
    for (qsizetype i = 0; i < campos.size(); ++i) {
        const QByteArray nome = campos.at(i).first.toLower();
        if (nome != "package" && nome != "version")
            continue;
        if (multilinha.at(i)) {
            *erro = QStringLiteral("o campo %1 do pacote tem mais de uma linha").arg(QString::fromLatin1(campos.at(i).first));
            return false;
        }
        (nome == "package" ? controle->pacote : controle->versao) = QString::fromUtf8(campos.at(i).second);
    }
    // A field that is present but empty is treated like a missing one.
    if (controle->pacote.isEmpty()) {
        *erro = QStringLiteral("o pacote não tem o campo Package");
        return false;
    }
    if (controle->versao.isEmpty()) {
        *erro = QStringLiteral("o pacote não tem o campo Version");
        return false;
    }
    return true;
}

bool lerControle(const QByteArray &parteDeControle, Controle *controle, QString *erro)
{
    *controle = Controle();
    Leitor a(archive_read_new(), &archive_read_free);
    if (!a) {
        *erro = QStringLiteral("sem memória para ler o pacote");
        return false;
    }
    // libarchive recognises the compression from the data, not from the member's name. These three
    // filters correspond to the suffixes accepted for the control part, and a plain tar needs
    // none.
    archive_read_support_filter_gzip(a.get());
    archive_read_support_filter_xz(a.get());
    archive_read_support_filter_zstd(a.get());
    archive_read_support_format_tar(a.get());
    if (archive_read_open_memory(a.get(), parteDeControle.constData(), size_t(parteDeControle.size())) != ARCHIVE_OK) {
        *erro = QStringLiteral("a parte de controle do pacote não pôde ser lida: ") + erroDe(a.get());
        return false;
    }
    // Every entry is looked at: the control file must be there exactly once, under any spelling
    // of its path ("control", "./control", "./x/../control").
    QByteArray texto;
    int arquivosDeControle = 0;
    archive_entry *entrada = nullptr;
    for (int n = 0;; ++n) {
        // The test precedes the header read, so the end of the archive must turn up within 256
        // reads: 255 entries pass, 256 do not.
        if (n == kLimiteDeEntradasDoControle) {
            *erro = QStringLiteral("a parte de controle do pacote tem entradas demais");
            return false;
        }
        const int r = archive_read_next_header(a.get(), &entrada);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK) {
            *erro = QStringLiteral("a parte de controle do pacote não pôde ser lida: ") + erroDe(a.get());
            return false;
        }
        const char *bruto = archive_entry_pathname(entrada);
        QString nome = QString::fromUtf8(bruto ? bruto : "");
        // cleanPath() keeps a leading slash, so it is stripped first; otherwise "/control" would
        // not be recognised as the control file.
        while (nome.startsWith(QLatin1Char('/')))
            nome.remove(0, 1);
        if (QDir::cleanPath(nome) != QLatin1String("control"))
            continue;
        if (++arquivosDeControle > 1) {
            *erro = QStringLiteral("a parte de controle do pacote tem mais de um arquivo de controle");
            return false;
        }
        // A directory or symbolic link named "control" is refused, since it carries no text to
        // parse.
        if (archive_entry_filetype(entrada) != AE_IFREG) {
            *erro = QStringLiteral("o arquivo de controle do pacote não é um arquivo comum");
            return false;
        }
        const la_int64_t tamanho = archive_entry_size(entrada);
        if (tamanho < 0 || tamanho > kLimiteDoArquivoDeControle) {
            *erro = QStringLiteral("o arquivo de controle do pacote é grande demais");
            return false;
        }
        if (!lerDados(a.get(), tamanho, &texto, erro)) {
            *erro = QStringLiteral("o arquivo de controle do pacote não pôde ser lido: ") + *erro;
            return false;
        }
    }
    if (arquivosDeControle == 0) {
        *erro = QStringLiteral("o pacote não tem o arquivo de controle");
        return false;
    }
    // Parsing waits until the whole tar has been walked, so a second control file near the end is
    // reported before the first one's contents are used.
    return lerParagrafo(texto, controle, erro);
}

bool lerVersao(const QByteArray &parteDeControle, QString *versao, QString *erro)
{
    // Cleared first and set only at the end, so `versao` is empty after every failure.
    versao->clear();
    Controle controle;
    if (!lerControle(parteDeControle, &controle, erro))
        return false;
    if (controle.pacote != ArquivosDeAtualizacao::pacoteDoPrograma()) {
        *erro = QStringLiteral("o pacote \"%1\" não é o do programa").arg(controle.pacote);
        return false;
    }
    *versao = controle.versao;
    return true;
}

QString versaoDoArquivo(const QString &caminho)
{
    // The file lies in a shared folder and may change while it is read: it is streamed (never
    // mapped, whose pages vanish when another program cuts the file) and only up to its control
    // part, which comes second.
    QFile f(caminho);
    if (!TextoArquivo::abrirArquivoComum(f, QIODevice::ReadOnly))
        return {};
    Leitor a(archive_read_new(), &archive_read_free);
    if (!a)
        return {};
    archive_read_support_format_ar(a.get());
    // The reader uses the descriptor without taking ownership of it. `f` is declared before `a`,
    // so the reader is freed first, while the file is still open.
    if (archive_read_open_fd(a.get(), f.handle(), 65536) != ARCHIVE_OK)
        return {};
    archive_entry *entrada = nullptr;
    // Asking for the second header skips the data of "debian-binary", whose contents are not
    // checked here. The loop ends without a result when the file has fewer than two readable
    // members.
    for (int posicao = 0; posicao < 2 && archive_read_next_header(a.get(), &entrada) == ARCHIVE_OK; ++posicao) {
        const char *bruto = archive_entry_pathname(entrada);
        const QString nome = bruto ? QString::fromLatin1(bruto) : QString();
        if (posicao == 0 && nome != QLatin1String("debian-binary"))
            return {};
        if (posicao == 1) {
            // The file may lie about this size, and the control part is held in memory whole, so
            // the limit is applied before lerDados allocates.
            const la_int64_t tamanho = archive_entry_size(entrada);
            if (!nomeCom(nome, QStringLiteral("control.tar"), {"gz", "xz", "zst"}) || tamanho < 0 || tamanho > kLimiteDaParteDeControle)
                return {};
            QByteArray controle;
            QString erro, versao;
            if (!lerDados(a.get(), tamanho, &controle, &erro) || !lerVersao(controle, &versao, &erro))
                return {};
            return versao;
        }
    }
    return {};
}

} // namespace PacoteDebian
