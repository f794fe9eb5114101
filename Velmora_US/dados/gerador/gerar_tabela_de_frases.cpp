// Build-time generator of the built-in phrase table: reads the section list, the per-section
// default texts and the obsolete-key renames from the TSV files of Velmora_US/dados/frases and
// writes a C++ source that defines the tables declared in Frases/Tabela_de_Frases_Embutida.h, and
// a header with one constant per phrase key (namespace = section), so that a report generator that
// names a key through its constant fails to compile when the key is misspelt or gone.
//
//   gerar_tabela_de_frases <pasta dos TSV> <arquivo .cpp gerado> <cabeçalho de chaves gerado>
//
// The header is rewritten only when the keys change, so editing a default text rebuilds the table
// and not the generators that include the header.
// The data is checked on the way: a malformed file stops the build with a message naming the file
// and line, so a broken table can never reach the program.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstdio>
#include <stdexcept>

namespace {

struct Linha {
    QStringList colunas;
    int numero = 0;
};

struct Frase {
    QString chave;
    QString texto;
    bool vazia = false;
};

struct Secao {
    QString nome;
    QString arquivo;
    QList<Frase> frases;
};

struct Obsoleta {
    QString secao;
    QString obsoleta;
    QString atual;
};

[[noreturn]] void falhar(const QString &arquivo, int linha, const QString &texto)
{
    throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(arquivo).arg(linha).arg(texto).toStdString());
}

// The data rows of a TSV file, after checking its header; every row must have as many columns as
// the header.
QList<Linha> lerTsv(const QString &caminho, const QStringList &cabecalho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        falhar(caminho, 0, QStringLiteral("não foi possível ler: ") + f.errorString());
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        falhar(caminho, 0, QStringLiteral("o arquivo não está em UTF-8"));
    if (texto.contains(QLatin1Char('\r')))
        falhar(caminho, 0, QStringLiteral("fins de linha CR LF; use só LF"));

    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    if (linhas.isEmpty() || linhas.first().split(QLatin1Char('\t')) != cabecalho)
        falhar(caminho, 1, QStringLiteral("cabeçalho esperado: ") + cabecalho.join(QLatin1Char('\t')));

    QList<Linha> r;
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList colunas = linhas[i].split(QLatin1Char('\t'));
        if (colunas.size() != cabecalho.size())
            falhar(caminho, i + 1, QStringLiteral("%1 colunas em vez de %2").arg(colunas.size()).arg(cabecalho.size()));
        for (const QChar c : linhas[i])
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                falhar(caminho, i + 1, QStringLiteral("caractere de controle no texto"));
        r.append({colunas, i + 1});
    }
    return r;
}

bool nomeValido(const QString &nome)
{
    if (nome.isEmpty() || nome.front().isDigit())
        return false;
    for (const QChar c : nome)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_'))
            return false;
    return true;
}

// A u"..." literal of the text: printable ASCII as it stands, everything else as a universal
// character name, so quotes, backslashes and accented letters survive any compiler's source
// character set.
QByteArray literal(const QString &texto)
{
    QByteArray r("u\"");
    for (const char32_t c : texto.toUcs4()) {
        if (c == U'\\')
            r += "\\\\";
        else if (c == U'"')
            r += "\\\"";
        else if (c == U'?')
            r += "\\?";
        else if (c >= 0x20 && c < 0x7F)
            r += char(c);
        else if (c <= 0xFFFF)
            r += QByteArray("\\u") + QByteArray::number(uint(c), 16).rightJustified(4, '0');
        else
            r += QByteArray("\\U") + QByteArray::number(uint(c), 16).rightJustified(8, '0');
    }
    r += '"';
    return r;
}

QList<Secao> lerSecoes(const QString &pasta)
{
    const QString caminhoSecoes = pasta + QStringLiteral("/secoes.tsv");
    const QList<Linha> linhas = lerTsv(caminhoSecoes, {QStringLiteral("numero"), QStringLiteral("secao")});

    const QStringList arquivos = QDir(pasta).entryList({QStringLiteral("[0-9][0-9]_*.tsv")}, QDir::Files, QDir::Name);
    QSet<QString> usados;
    QSet<QString> nomes;
    QList<Secao> secoes;
    for (const Linha &l : linhas) {
        const QString numero = l.colunas[0];
        const QString nome = l.colunas[1];
        if (numero != QStringLiteral("%1").arg(secoes.size() + 1, 2, 10, QLatin1Char('0')))
            falhar(caminhoSecoes, l.numero, QStringLiteral("número fora de ordem: ") + numero);
        if (!nomeValido(nome) || nomes.contains(nome))
            falhar(caminhoSecoes, l.numero, QStringLiteral("nome de seção inválido ou repetido: ") + nome);
        nomes.insert(nome);
        Secao s;
        s.nome = nome;
        const QString arquivo = numero + QLatin1Char('_') + nome + QStringLiteral(".tsv");
        if (arquivos.contains(arquivo)) {
            s.arquivo = pasta + QLatin1Char('/') + arquivo;
            usados.insert(arquivo);
        }
        secoes.append(s);
    }
    if (secoes.isEmpty())
        falhar(caminhoSecoes, 1, QStringLiteral("nenhuma seção"));
    for (const QString &a : arquivos)
        if (!usados.contains(a))
            falhar(pasta + QLatin1Char('/') + a, 0, QStringLiteral("arquivo sem seção correspondente em secoes.tsv"));
    // Only the last section (the user phrases) lives without a file of default texts.
    for (int i = 0; i + 1 < secoes.size(); ++i)
        if (secoes[i].arquivo.isEmpty())
            falhar(caminhoSecoes, i + 2, QStringLiteral("falta o arquivo de textos da seção ") + secoes[i].nome);
    if (!secoes.last().arquivo.isEmpty())
        falhar(caminhoSecoes, int(secoes.size()) + 1, QStringLiteral("a última seção (frases do usuário) não tem textos padrão"));

    for (Secao &s : secoes) {
        if (s.arquivo.isEmpty())
            continue;
        const QList<Linha> frases = lerTsv(s.arquivo, {QStringLiteral("chave"), QStringLiteral("origem"), QStringLiteral("texto")});
        QSet<QString> chaves;
        for (const Linha &l : frases) {
            const QString &chave = l.colunas[0];
            const QString &origem = l.colunas[1];
            const QString &texto = l.colunas[2];
            if (!nomeValido(chave) || chaves.contains(chave))
                falhar(s.arquivo, l.numero, QStringLiteral("chave inválida ou repetida: ") + chave);
            chaves.insert(chave);
            const bool vazia = origem == QStringLiteral("vazio");
            if (!vazia && origem != QStringLiteral("dado") && origem != QStringLiteral("colhido") && origem != QStringLiteral("escrito"))
                falhar(s.arquivo, l.numero, QStringLiteral("origem desconhecida: ") + origem);
            if (vazia != texto.isEmpty())
                falhar(s.arquivo, l.numero,
                       vazia ? QStringLiteral("origem \"vazio\" com texto") : QStringLiteral("texto vazio sem origem \"vazio\""));
            s.frases.append({chave, texto, vazia});
        }
        if (s.frases.isEmpty())
            falhar(s.arquivo, 1, QStringLiteral("seção sem chaves"));
    }
    return secoes;
}

QList<Obsoleta> lerObsoletas(const QString &pasta, const QList<Secao> &secoes)
{
    const QString caminho = pasta + QStringLiteral("/obsoletas.tsv");
    const QList<Linha> linhas = lerTsv(caminho, {QStringLiteral("secao"), QStringLiteral("chave_obsoleta"), QStringLiteral("chave_atual")});
    QHash<QString, QSet<QString>> atuais;
    for (const Secao &s : secoes)
        for (const Frase &f : s.frases)
            atuais[s.nome].insert(f.chave);
    QSet<QString> vistas;
    QList<Obsoleta> r;
    for (const Linha &l : linhas) {
        const Obsoleta o{l.colunas[0], l.colunas[1], l.colunas[2]};
        if (!atuais.contains(o.secao))
            falhar(caminho, l.numero, QStringLiteral("seção desconhecida: ") + o.secao);
        if (!atuais[o.secao].contains(o.atual))
            falhar(caminho, l.numero, QStringLiteral("a chave atual não existe na seção: ") + o.atual);
        if (!nomeValido(o.obsoleta) || atuais[o.secao].contains(o.obsoleta))
            falhar(caminho, l.numero, QStringLiteral("a chave obsoleta é inválida ou ainda atual: ") + o.obsoleta);
        if (vistas.contains(o.secao + QLatin1Char('/') + o.obsoleta))
            falhar(caminho, l.numero, QStringLiteral("chave obsoleta repetida: ") + o.obsoleta);
        vistas.insert(o.secao + QLatin1Char('/') + o.obsoleta);
        r.append(o);
    }
    return r;
}

QByteArray gerar(const QList<Secao> &secoes, const QList<Obsoleta> &obsoletas)
{
    QByteArray s;
    s += "// Generated at build time by gerar_tabela_de_frases from Velmora_US/dados/frases. Do not edit.\n\n";
    s += "#include \"Frases/Tabela_de_Frases_Embutida.h\"\n\n";
    s += "namespace {\n\n";
    for (int i = 0; i < secoes.size(); ++i) {
        if (secoes[i].frases.isEmpty())
            continue;
        s += "const FraseEmbutida frases_" + QByteArray::number(i + 1) + "[] = {\n";
        for (const Frase &f : secoes[i].frases)
            s += "    {" + literal(f.chave) + ", " + literal(f.texto) + ", " + (f.vazia ? "true" : "false") + "},\n";
        s += "};\n\n";
    }
    s += "} // namespace\n\n";
    s += "const SecaoEmbutida Secoes_Embutidas[] = {\n";
    for (int i = 0; i < secoes.size(); ++i) {
        if (secoes[i].frases.isEmpty())
            s += "    {" + literal(secoes[i].nome) + ", nullptr, 0},\n";
        else
            s += "    {" + literal(secoes[i].nome) + ", frases_" + QByteArray::number(i + 1) + ", " + QByteArray::number(secoes[i].frases.size())
                + "},\n";
    }
    s += "};\n";
    s += "const int Quantidade_de_Secoes_Embutidas = " + QByteArray::number(secoes.size()) + ";\n\n";
    s += "const ObsoletaEmbutida Chaves_Obsoletas_Embutidas[] = {\n";
    for (const Obsoleta &o : obsoletas)
        s += "    {" + literal(o.secao) + ", " + literal(o.obsoleta) + ", " + literal(o.atual) + "},\n";
    if (obsoletas.isEmpty())
        s += "    {nullptr, nullptr, nullptr},\n";
    s += "};\n";
    s += "const int Quantidade_de_Chaves_Obsoletas_Embutidas = " + QByteArray::number(obsoletas.size()) + ";\n";
    return s;
}

// The name of a key's constant: the key itself, less what C++ keeps for the compiler (a leading
// underscore, doubled underscores): "_Frase_Introdutoria_Tireoide" -> Frase_Introdutoria_Tireoide.
QByteArray nomeDaConstante(const QString &chave)
{
    QByteArray r;
    for (const char c : chave.toLatin1())
        if (c != '_' || (!r.isEmpty() && !r.endsWith('_')))
            r += c;
    return r;
}

// The keys of every section as constants: Frases_Tireoide::Frase_Tireoide_Homogenea.
QByteArray gerarChaves(const QList<Secao> &secoes)
{
    QByteArray s;
    s += "#pragma once\n";
    s += "// Generated at build time by gerar_tabela_de_frases from Velmora_US/dados/frases. Do not edit.\n";
    s += "// One constant per phrase key of each section, named as the key (less a leading underscore and\n";
    s += "// doubled underscores).\n\n";
    s += "#include <QLatin1String>\n";
    for (const Secao &secao : secoes) {
        if (secao.frases.isEmpty())
            continue;
        s += "\nnamespace " + secao.nome.toLatin1() + " {\n";
        QHash<QByteArray, QString> nomes;
        for (const Frase &f : secao.frases) {
            const QByteArray nome = nomeDaConstante(f.chave);
            if (nomes.contains(nome))
                throw std::runtime_error(QStringLiteral("%1: as chaves %2 e %3 dariam a mesma constante %4")
                                             .arg(secao.arquivo, nomes.value(nome), f.chave, QString::fromLatin1(nome))
                                             .toStdString());
            nomes.insert(nome, f.chave);
            s += "inline constexpr QLatin1String " + nome + "{\"" + f.chave.toLatin1() + "\"};\n";
        }
        s += "} // namespace " + secao.nome.toLatin1() + "\n";
    }
    return s;
}

void gravar(const QString &caminho, const QByteArray &conteudo)
{
    QSaveFile saida(caminho);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(conteudo) < 0 || !saida.commit())
        throw std::runtime_error((caminho + QStringLiteral(": ") + saida.errorString()).toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "uso: gerar_tabela_de_frases <pasta dos TSV> <arquivo .cpp gerado> <cabeçalho de chaves gerado>\n");
        return 2;
    }
    try {
        const QList<Secao> secoes = lerSecoes(args[1]);
        const QList<Obsoleta> obsoletas = lerObsoletas(args[1], secoes);
        gravar(args[2], gerar(secoes, obsoletas));
        const QByteArray chaves = gerarChaves(secoes);
        QFile anterior(args[3]);
        if (!anterior.open(QIODevice::ReadOnly) || anterior.readAll() != chaves)
            gravar(args[3], chaves);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "gerar_tabela_de_frases: %s\n", e.what());
        return 1;
    }
    return 0;
}
