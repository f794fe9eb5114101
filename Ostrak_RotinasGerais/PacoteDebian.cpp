#include "PacoteDebian.h"

#include "TextoArquivo.h"

#include <QFile>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace PacoteDebian {

namespace {

// The control file is a few hundred bytes; the control part holds a handful of small files.
constexpr la_int64_t kLimiteDoArquivoDeControle = 64 * 1024;
constexpr int kLimiteDeEntradasDoControle = 256;
// The control part as stored in the package (compressed scripts and lists of a few kilobytes).
constexpr la_int64_t kLimiteDaParteDeControle = 16 * 1024 * 1024;

using Leitor = std::unique_ptr<archive, decltype(&archive_read_free)>;

QString erroDe(archive *a)
{
    const char *e = archive_error_string(a);
    return e ? QString::fromLocal8Bit(e) : QStringLiteral("formato não reconhecido");
}

// Reads the data of the current entry, which must be exactly `tamanho` bytes.
bool lerDados(archive *a, la_int64_t tamanho, QByteArray *dados, QString *erro)
{
    dados->resize(qsizetype(tamanho));
    la_int64_t lidos = 0;
    while (lidos < tamanho) {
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

bool lerMembros(const QByteArray &pacote, Membros *membros, QString *erro)
{
    *membros = Membros();
    Leitor a(archive_read_new(), &archive_read_free);
    if (!a) {
        *erro = QStringLiteral("sem memória para ler o pacote");
        return false;
    }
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
        const char *bruto = archive_entry_pathname(entrada);
        const QString nome = bruto ? QString::fromLatin1(bruto) : QString();
        const la_int64_t tamanho = archive_entry_size(entrada);
        // Nothing in the package can be larger than the package itself.
        if (!archive_entry_size_is_set(entrada) || tamanho < 0 || tamanho > pacote.size()) {
            *erro = QStringLiteral("o membro \"%1\" tem tamanho inválido").arg(nome);
            return false;
        }
        bool esperado = false;
        switch (posicao) {
        case 0: esperado = nome == QLatin1String("debian-binary"); break;
        case 1: esperado = nomeCom(nome, QStringLiteral("control.tar"), {"gz", "xz", "zst"}); break;
        case 2: esperado = nomeCom(nome, QStringLiteral("data.tar"), {"gz", "xz", "zst", "bz2"}); break;
        case 3: esperado = nome == membroDeAssinatura(); break;
        default: break;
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
        if (posicao == 0 && !dados.startsWith("2.")) {
            *erro = QStringLiteral("formato de pacote Debian desconhecido");
            return false;
        }
        if (posicao < 3)
            membros->conteudoAssinado += dados;
        if (posicao == 1)
            membros->controle = dados;
        if (posicao == 3)
            membros->assinatura = dados;
        ++posicao;
    }
    if (posicao < 3) {
        *erro = QStringLiteral("pacote Debian incompleto");
        return false;
    }
    return true;
}

bool lerVersao(const QByteArray &controle, QString *versao, QString *erro)
{
    versao->clear();
    Leitor a(archive_read_new(), &archive_read_free);
    if (!a) {
        *erro = QStringLiteral("sem memória para ler o pacote");
        return false;
    }
    archive_read_support_filter_gzip(a.get());
    archive_read_support_filter_xz(a.get());
    archive_read_support_filter_zstd(a.get());
    archive_read_support_format_tar(a.get());
    if (archive_read_open_memory(a.get(), controle.constData(), size_t(controle.size())) != ARCHIVE_OK) {
        *erro = QStringLiteral("a parte de controle do pacote não pôde ser lida: ") + erroDe(a.get());
        return false;
    }
    archive_entry *entrada = nullptr;
    for (int n = 0; n < kLimiteDeEntradasDoControle; ++n) {
        const int r = archive_read_next_header(a.get(), &entrada);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK) {
            *erro = QStringLiteral("a parte de controle do pacote não pôde ser lida: ") + erroDe(a.get());
            return false;
        }
        const char *bruto = archive_entry_pathname(entrada);
        const QByteArray nome(bruto ? bruto : "");
        if ((nome != "./control" && nome != "control") || archive_entry_filetype(entrada) != AE_IFREG)
            continue;
        const la_int64_t tamanho = archive_entry_size(entrada);
        if (tamanho < 0 || tamanho > kLimiteDoArquivoDeControle) {
            *erro = QStringLiteral("o arquivo de controle do pacote é grande demais");
            return false;
        }
        QByteArray texto;
        if (!lerDados(a.get(), tamanho, &texto, erro)) {
            *erro = QStringLiteral("o arquivo de controle do pacote não pôde ser lido: ") + *erro;
            return false;
        }
        // Field names are matched without regard to case; the value is the rest of the line.
        for (const QByteArray &linha : texto.split('\n')) {
            const qsizetype doisPontos = linha.indexOf(':');
            if (doisPontos > 0 && linha.left(doisPontos).trimmed().toLower() == "version") {
                *versao = QString::fromUtf8(linha.mid(doisPontos + 1).trimmed());
                if (versao->isEmpty())
                    break;
                return true;
            }
        }
        *erro = QStringLiteral("o pacote não tem o campo Version");
        return false;
    }
    *erro = QStringLiteral("o pacote não tem o arquivo de controle");
    return false;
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
    if (archive_read_open_fd(a.get(), f.handle(), 65536) != ARCHIVE_OK)
        return {};
    archive_entry *entrada = nullptr;
    for (int posicao = 0; posicao < 2 && archive_read_next_header(a.get(), &entrada) == ARCHIVE_OK; ++posicao) {
        const char *bruto = archive_entry_pathname(entrada);
        const QString nome = bruto ? QString::fromLatin1(bruto) : QString();
        if (posicao == 0 && nome != QLatin1String("debian-binary"))
            return {};
        if (posicao == 1) {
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
