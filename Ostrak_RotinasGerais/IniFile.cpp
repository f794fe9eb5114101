#include "IniFile.h"

#include "ArquivoIlegivel.h"
#include "EntradasPorCaminho.h"
#include "GravacaoUnica.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cerrno>

#include <sys/stat.h>

namespace {

// "[ name ]" -> "name"; empty for a line that is not a section header.
QString nomeDeSecao(const QString &linha)
{
    const QString t = linha.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')))
        return {};
    const int fim = t.indexOf(QLatin1Char(']'));
    if (fim < 0)
        return {};
    return t.mid(1, fim - 1).trimmed();
}

bool ehSecao(const QString &linha)
{
    const QString t = linha.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'));
}

// Splits "key=value"; false for comments and lines without "=".
bool chaveValor(const QString &linha, QString *chave, QString *valor)
{
    const QString t = linha.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return false;
    const int igual = linha.indexOf(QLatin1Char('='));
    if (igual < 0)
        return false;
    *chave = linha.left(igual).trimmed();
    if (valor)
        *valor = linha.mid(igual + 1).trimmed();
    return !chave->isEmpty();
}

// What makes a file read before the same file still: the same file (device and inode), the
// same size, and the same times of its last change.
struct Identidade {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = -1;
    qint64 modificado = 0, alterado = 0;
    bool operator==(const Identidade &) const = default;
};

Identidade identidadeDe(const struct stat &st)
{
    return Identidade{st.st_dev, st.st_ino, st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                      qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

struct LinhasLidas {
    Identidade identidade;
    QStringList linhas;
};

// The shared state of every TIniFile: the single-reading sessions with the lines they keep, the
// count of readings from the disk, the unreadable files to tell about.
struct Estado {
    QMutex trava;
    int sessoes = 0;
    QHash<QString, LinhasLidas> lidas;
    QHash<QString, int> leituras;
    QList<TIniFile::Ilegivel> ilegiveis;
};

Estado &estado()
{
    static Estado e;
    return e;
}

thread_local TIniFile::SubstituicaoConfirmada *t_substituicao = nullptr;

// Reads the file as text: at most `limite` bytes, and text (no NUL character once decoded, but
// for those at its end). False with the reason in plain words (motivo, without the file's name)
// and the system's own (tecnico).
bool lerTexto(const QString &caminho, qint64 limite, QString *texto, QString *motivo, QString *tecnico)
{
    {
        QMutexLocker trava(&estado().trava);
        ++estado().leituras[caminho];
    }
    QByteArray bytes;
    if (!TextoArquivo::lerBytes(caminho, &bytes, tecnico, limite)) {
        const int erroDaLeitura = errno;
        *motivo = TextoArquivo::motivoSimples(caminho, limite, erroDaLeitura);
        return false;
    }
    *texto = TextoArquivo::decodificar(bytes);
    // Zeros at the end are what a crash leaves when the file's length reached the disk before its
    // bytes: the text before them is the file. A file of nothing but zeros lost all of its text:
    // it is no empty settings file, and is told about as unreadable.
    qsizetype fim = texto->size();
    while (fim > 0 && texto->at(fim - 1) == QChar(0))
        --fim;
    if (fim == 0 && !texto->isEmpty()) {
        *tecnico = QStringLiteral("o arquivo %1 contém só caracteres nulos (%2), nenhum texto").arg(caminho).arg(texto->size());
        *motivo = QStringLiteral("não tem texto: no lugar dele só há zeros, o que uma queda do computador costuma deixar");
        texto->clear();
        return false;
    }
    if (fim < texto->size()) {
        Alimenta_Log_Se_Houver_Pasta(QStringLiteral("O arquivo %1 terminava em %2 caracteres nulos (restos de uma queda do computador); "
                                                    "eles foram cortados e o texto antes deles foi lido")
                                         .arg(caminho)
                                         .arg(texto->size() - fim));
        texto->truncate(fim);
    }
    if (texto->contains(QChar(0))) {
        *tecnico = QStringLiteral("o arquivo %1 contém caracteres nulos no meio do texto").arg(caminho);
        *motivo = QStringLiteral("não é um arquivo de texto: o conteúdo está danificado");
        texto->clear();
        return false;
    }
    return true;
}

void anotarIlegivel(const QString &caminho, const QString &motivo, const QString &tecnico)
{
    {
        QMutexLocker trava(&estado().trava);
        for (const TIniFile::Ilegivel &i : std::as_const(estado().ilegiveis))
            if (i.caminho == caminho)
                return;
        estado().ilegiveis.append({caminho, motivo});
    }
    Alimenta_Log_Se_Houver_Pasta(QStringLiteral("Arquivo de configurações ilegível %1: %2").arg(caminho, tecnico.isEmpty() ? motivo : tecnico));
}

} // namespace

TIniFile::TIniFile(const QString &caminho, qint64 limite, bool anotarSeIlegivel)
    : m_trava(Trava_da_Pasta_de_Configuracoes)
    , m_caminho(TextoArquivo::resolverSemCaixa(caminho))
{
    struct stat st = {};
    const TextoArquivo::TipoDeEntrada tipo = TextoArquivo::tipoDoDestinoDe(m_caminho, &st);
    if (tipo == TextoArquivo::TipoDeEntrada::Nenhuma && !TextoArquivo::existe(m_caminho))
        return;
    // Within a single-reading session, the lines already read, while the file is the one read.
    const std::optional<Identidade> identidade = tipo == TextoArquivo::TipoDeEntrada::Arquivo ? std::optional(identidadeDe(st)) : std::nullopt;
    {
        QMutexLocker trava(&estado().trava);
        if (estado().sessoes > 0 && identidade) {
            const auto lidas = estado().lidas.constFind(m_caminho);
            if (lidas != estado().lidas.cend() && lidas->identidade == *identidade) {
                m_linhas = lidas->linhas;
                m_existia = true;
                return;
            }
        }
    }
    QString texto, tecnico;
    if (!lerTexto(m_caminho, limite, &texto, &m_motivo, &tecnico)) {
        m_ilegivel = true;
        m_erro = QStringLiteral("não foi possível ler o arquivo %1: %2").arg(m_caminho, m_motivo);
        if (anotarSeIlegivel)
            anotarIlegivel(m_caminho, m_motivo, tecnico);
        else
            Alimenta_Log_Se_Houver_Pasta(QStringLiteral("Arquivo ilegível %1: %2").arg(m_caminho, tecnico.isEmpty() ? m_motivo : tecnico));
        return;
    }
    m_existia = true;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_linhas = texto.split(QLatin1Char('\n'));
    if (!m_linhas.isEmpty() && m_linhas.last().isEmpty())
        m_linhas.removeLast();
    QMutexLocker trava(&estado().trava);
    if (estado().sessoes > 0 && identidade)
        estado().lidas.insert(m_caminho, {*identidade, m_linhas});
}

bool TIniFile::podeGravar()
{
    if (!m_ilegivel)
        return true;
    // Only a save the user confirmed replaces an unreadable file (a FIFO, device or folder in its
    // place too): the write that puts the new file there first moves it aside whole, in its
    // journal, so that a kill in between never leaves the place empty.
    // A symbolic link stays: nothing is written through it, nor is it moved.
    const TextoArquivo::TipoDeEntrada tipo = TextoArquivo::tipoDe(m_caminho);
    if (!t_substituicao || tipo == TextoArquivo::TipoDeEntrada::Nenhuma || tipo == TextoArquivo::TipoDeEntrada::Link)
        return recusarEscrita();
    m_afastarPara = TextoArquivo::nomeAoLado(m_caminho);
    Alimenta_Log(QStringLiteral("Arquivo de configurações ilegível %1 (%2) será guardado como %3 pela gravação confirmada pelo usuário")
                     .arg(m_caminho, m_motivo, m_afastarPara));
    t_substituicao->m_afastados.append({m_caminho, m_afastarPara});
    m_ilegivel = false;
    m_erro.clear();
    return true;
}

TIniFile::LeituraUnica::LeituraUnica()
{
    QMutexLocker trava(&estado().trava);
    ++estado().sessoes;
}

TIniFile::LeituraUnica::~LeituraUnica()
{
    QMutexLocker trava(&estado().trava);
    if (--estado().sessoes == 0)
        estado().lidas.clear();
}

int TIniFile::leiturasDoDisco(const QString &caminho)
{
    QMutexLocker trava(&estado().trava);
    return estado().leituras.value(TextoArquivo::resolverSemCaixa(caminho));
}

QList<TIniFile::Ilegivel> TIniFile::tomarIlegiveis()
{
    QMutexLocker trava(&estado().trava);
    return std::exchange(estado().ilegiveis, {});
}

TIniFile::SubstituicaoConfirmada::SubstituicaoConfirmada()
    : m_anterior(t_substituicao)
{
    t_substituicao = this;
}

TIniFile::SubstituicaoConfirmada::~SubstituicaoConfirmada()
{
    t_substituicao = m_anterior;
    if (m_concluida)
        return;
    // The save failed: each file that was moved goes back to its place, over what the failed save
    // left there.
    for (auto it = m_afastados.crbegin(); it != m_afastados.crend(); ++it) {
        if (TextoArquivo::tipoDe(it->second) == TextoArquivo::TipoDeEntrada::Nenhuma)
            continue; // never moved
        if (TextoArquivo::renomear(it->second, it->first))
            Alimenta_Log(QStringLiteral("A gravação não foi concluída: %1 voltou ao seu lugar").arg(it->first));
        else
            Alimenta_Log(QStringLiteral("Erro: %1 não pôde voltar ao seu lugar; ele continua em %2").arg(it->first, it->second));
    }
}

TIniFile::Lote::~Lote()
{
    if (--m_ini.m_lotes == 0)
        m_ini.salvarSeNecessario();
}

int TIniFile::linhaDaSecao(const QString &secao) const
{
    if (!m_indiceDeSecoes) {
        // Back to front, so that the first header of a name is the one kept.
        QHash<QString, int> indice;
        for (int i = int(m_linhas.size()) - 1; i >= 0; --i)
            if (ehSecao(m_linhas[i]))
                indice.insert(nomeDeSecao(m_linhas[i]).toCaseFolded(), i);
        m_indiceDeSecoes = std::move(indice);
    }
    return m_indiceDeSecoes->value(secao.toCaseFolded(), -1);
}

void TIniFile::linhasMudaram()
{
    m_indiceDeSecoes.reset();
}

int TIniFile::fimDaSecao(int linhaSecao) const
{
    int i = linhaSecao + 1;
    while (i < m_linhas.size() && !ehSecao(m_linhas[i]))
        ++i;
    return i;
}

int TIniFile::linhaDaChave(int linhaSecao, const QString &chave) const
{
    const int fim = fimDaSecao(linhaSecao);
    QString k;
    for (int i = linhaSecao + 1; i < fim; ++i)
        if (chaveValor(m_linhas[i], &k, nullptr) && k.compare(chave, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TIniFile::ReadString(const QString &secao, const QString &chave, const QString &padrao) const
{
    const int s = linhaDaSecao(secao);
    if (s < 0)
        return padrao;
    const int l = linhaDaChave(s, chave);
    if (l < 0)
        return padrao;
    QString k, v;
    chaveValor(m_linhas[l], &k, &v);
    return v;
}

bool TIniFile::recusarEscrita()
{
    if (!m_recusaAnotada) {
        m_recusaAnotada = true;
        m_erro = QStringLiteral("o arquivo %1 existe, mas não pôde ser lido (%2); nada foi gravado nele, para que o que ele "
                                "contém não se perca")
                     .arg(m_caminho, m_motivo.isEmpty() ? QStringLiteral("erro de leitura") : m_motivo);
        Alimenta_Log(QStringLiteral("Erro: ") + m_erro);
    }
    return false;
}

bool TIniFile::WriteString(const QString &secao, const QString &chave, const QString &valor)
{
    if (!podeGravar())
        return false;
    const QString linha = chave + QLatin1Char('=') + valor;
    int s = linhaDaSecao(secao);
    if (s < 0) {
        m_linhas.append(QLatin1Char('[') + secao + QLatin1Char(']'));
        m_linhas.append(linha);
        linhasMudaram();
    } else if (const int l = linhaDaChave(s, chave); l >= 0) {
        if (m_linhas[l] == linha)
            return true;
        m_linhas[l] = linha;
    } else {
        // After the section's last non-blank line, so blank separators stay between sections.
        int fim = fimDaSecao(s);
        while (fim > s + 1 && m_linhas[fim - 1].trimmed().isEmpty())
            --fim;
        m_linhas.insert(fim, linha);
        linhasMudaram();
    }
    m_modificado = true;
    return salvarSeNecessario();
}

bool TIniFile::DeleteKey(const QString &secao, const QString &chave)
{
    if (!podeGravar())
        return false;
    const int s = linhaDaSecao(secao);
    if (s < 0)
        return true;
    const int l = linhaDaChave(s, chave);
    if (l < 0)
        return true;
    m_linhas.removeAt(l);
    linhasMudaram();
    m_modificado = true;
    return salvarSeNecessario();
}

bool TIniFile::EraseSection(const QString &secao)
{
    if (!podeGravar())
        return false;
    const int s = linhaDaSecao(secao);
    if (s < 0)
        return true;
    const int fim = fimDaSecao(s);
    m_linhas.erase(m_linhas.begin() + s, m_linhas.begin() + fim);
    linhasMudaram();
    m_modificado = true;
    return salvarSeNecessario();
}

bool TIniFile::SectionExists(const QString &secao) const
{
    return linhaDaSecao(secao) >= 0;
}

bool TIniFile::ValueExists(const QString &secao, const QString &chave) const
{
    const int s = linhaDaSecao(secao);
    return s >= 0 && linhaDaChave(s, chave) >= 0;
}

QStringList TIniFile::ReadSections() const
{
    QStringList r;
    for (const QString &l : m_linhas)
        if (ehSecao(l))
            r.append(nomeDeSecao(l));
    return r;
}

QStringList TIniFile::ReadSection(const QString &secao) const
{
    QStringList r;
    const int s = linhaDaSecao(secao);
    if (s < 0)
        return r;
    const int fim = fimDaSecao(s);
    QString k;
    for (int i = s + 1; i < fim; ++i)
        if (chaveValor(m_linhas[i], &k, nullptr))
            r.append(k);
    return r;
}

QString TIniFile::texto() const
{
    QString t;
    for (const QString &l : m_linhas) {
        t += l;
        t += QLatin1String("\r\n");
    }
    return t;
}

bool TIniFile::UpdateFile()
{
    if (!podeGravar())
        return false;
    if (!m_modificado)
        return true;
    if (!m_afastarPara.isEmpty()) {
        // The unreadable file goes aside and the new one in its place as one journaled write.
        TextoArquivo::GravacaoUnica gravacao(QFileInfo(m_caminho).absolutePath());
        if (!gravacao.acrescentar(m_caminho, texto().toUtf8(), &m_erro, m_afastarPara, TextoArquivo::Limite::kTexto) || !gravacao.executar(&m_erro))
            return false;
        m_afastarPara.clear();
    } else if (!TextoArquivo::gravar(m_caminho, texto(), &m_erro)) {
        return false;
    }
    m_modificado = false;
    m_existia = true;
    return true;
}

bool TIniFile::salvarSeNecessario()
{
    return m_lotes > 0 ? true : UpdateFile();
}
