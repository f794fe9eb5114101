#include "IniFile.h"

#include "Ostrak_RotinasGerais.h"
#include "TextoArquivo.h"

#include <QFileInfo>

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

} // namespace

TIniFile::TIniFile(const QString &caminho)
    : m_trava(Trava_da_Pasta_de_Configuracoes)
    , m_caminho(TextoArquivo::resolverSemCaixa(caminho))
{
    QString texto;
    if (!QFileInfo::exists(m_caminho))
        return;
    if (!TextoArquivo::ler(m_caminho, &texto, &m_erro)) {
        m_ilegivel = true;
        return;
    }
    m_existia = true;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_linhas = texto.split(QLatin1Char('\n'));
    if (!m_linhas.isEmpty() && m_linhas.last().isEmpty())
        m_linhas.removeLast();
}

TIniFile::Lote::~Lote()
{
    if (--m_ini.m_lotes == 0)
        m_ini.salvarSeNecessario();
}

int TIniFile::linhaDaSecao(const QString &secao) const
{
    for (int i = 0; i < m_linhas.size(); ++i)
        if (ehSecao(m_linhas[i]) && nomeDeSecao(m_linhas[i]).compare(secao, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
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
                     .arg(m_caminho, m_erro.isEmpty() ? QStringLiteral("erro de leitura") : m_erro);
        Alimenta_Log(QStringLiteral("Erro: ") + m_erro);
    }
    return false;
}

bool TIniFile::WriteString(const QString &secao, const QString &chave, const QString &valor)
{
    if (m_ilegivel)
        return recusarEscrita();
    const QString linha = chave + QLatin1Char('=') + valor;
    int s = linhaDaSecao(secao);
    if (s < 0) {
        m_linhas.append(QLatin1Char('[') + secao + QLatin1Char(']'));
        m_linhas.append(linha);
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
    }
    m_modificado = true;
    return salvarSeNecessario();
}

bool TIniFile::DeleteKey(const QString &secao, const QString &chave)
{
    if (m_ilegivel)
        return recusarEscrita();
    const int s = linhaDaSecao(secao);
    if (s < 0)
        return true;
    const int l = linhaDaChave(s, chave);
    if (l < 0)
        return true;
    m_linhas.removeAt(l);
    m_modificado = true;
    return salvarSeNecessario();
}

bool TIniFile::EraseSection(const QString &secao)
{
    if (m_ilegivel)
        return recusarEscrita();
    const int s = linhaDaSecao(secao);
    if (s < 0)
        return true;
    const int fim = fimDaSecao(s);
    m_linhas.erase(m_linhas.begin() + s, m_linhas.begin() + fim);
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
    if (m_ilegivel)
        return recusarEscrita();
    if (!m_modificado)
        return true;
    if (!TextoArquivo::gravar(m_caminho, texto(), &m_erro))
        return false;
    m_modificado = false;
    m_existia = true;
    return true;
}

bool TIniFile::salvarSeNecessario()
{
    return m_lotes > 0 ? true : UpdateFile();
}
