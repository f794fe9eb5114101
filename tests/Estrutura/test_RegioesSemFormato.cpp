// A "// clang-format off" region keeps a table laid out by hand (the rows of a form's controls, of
// settings keys, of a test's cases) and closes right after it: the code around the table stays under
// clang-format. A region that holds ordinary logic fails here, named by file and line: a body that
// spans lines (unless it only gives back a braced table), or an if, for, while or switch, or a
// return of anything but a braced table, outside a table's braces (a lambda in a row of a table is
// part of the table, and a one-line member of a class is a row of its own).

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kRaiz = QStringLiteral(VELMORA_SOURCE_DIR);

// The files whose regions still hold logic, each with the reason (none now). An entry that no
// longer happens fails too, so that the list only shrinks.
const QSet<QString> kExcecoes = {};

bool ehDeIdentificador(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// A digit separator (1'000): the run of letters and digits before the quote starts with a digit.
bool separadorDeDigitos(const QString &t, qsizetype i)
{
    qsizetype k = i;
    while (k > 0 && ehDeIdentificador(t[k - 1]))
        --k;
    return k < i && t[k].isDigit() && i + 1 < t.size() && t[i + 1].isLetterOrNumber();
}

// The text with its comments, string and character literals blanked, line breaks kept, so that
// braces and keywords are only the code's own.
QString soCodigo(const QString &t)
{
    QString r;
    r.reserve(t.size());
    const qsizetype n = t.size();
    auto branco = [&](qsizetype de, qsizetype ate) {
        for (qsizetype k = de; k < ate; ++k)
            r += t[k] == u'\n' ? u'\n' : u' ';
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c == u'/' && i + 1 < n && t[i + 1] == u'/') {
            qsizetype j = t.indexOf(u'\n', i);
            j = j < 0 ? n : j;
            branco(i, j);
            i = j;
        } else if (c == u'/' && i + 1 < n && t[i + 1] == u'*') {
            qsizetype j = t.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            branco(i, j);
            i = j;
        } else if (c == u'R' && i + 1 < n && t[i + 1] == u'"'
                   && (i == 0 || !ehDeIdentificador(t[i - 1]) || t[i - 1] == u'8' || t[i - 1] == u'u' || t[i - 1] == u'U' || t[i - 1] == u'L')) {
            const qsizetype abre = t.indexOf(u'(', i + 2);
            if (abre < 0) {
                r += c;
                ++i;
                continue;
            }
            const QString fim = u')' + t.mid(i + 2, abre - i - 2) + u'"';
            qsizetype j = t.indexOf(fim, abre + 1);
            j = j < 0 ? n : j + fim.size();
            r += QLatin1String("\"\"");
            branco(i + 2, j);
            i = j;
        } else if (c == u'"' || (c == u'\'' && !separadorDeDigitos(t, i))) {
            qsizetype j = i + 1;
            while (j < n && t[j] != c && t[j] != u'\n')
                j += t[j] == u'\\' ? 2 : 1;
            j = std::min(j + 1, n);
            r += c;
            branco(i + 1, j - 1);
            if (j - i >= 2)
                r += c;
            i = j;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

// A body that only gives back a braced table: "return { ... };".
bool soDevolveTabela(const QString &corpo)
{
    static const QRegularExpression retorno(QStringLiteral(R"(^\s*return\s*\{)"));
    const QString t = corpo.trimmed();
    const auto m = retorno.match(t);
    if (!m.hasMatch() || !t.endsWith(u';'))
        return false;
    int nivel = 0;
    for (qsizetype q = m.capturedEnd() - 1; q < t.size(); ++q) {
        if (t[q] == u'{') {
            ++nivel;
        } else if (t[q] == u'}' && --nivel == 0) {
            return t.mid(q + 1).trimmed() == u";";
        }
    }
    return false;
}

// The lines (numbered from 1) of linhas[inicio, fim) that hold logic outside a table. Each brace is
// a scope (class, struct, namespace, enum), a block (after a parameter list, "const", "else"...) or
// a table's (any other: an initializer). A block that spans lines outside a table is a body that is
// not a table (its opening line is named) unless it only gives back a braced table.
QList<int> linhasDeLogica(const QStringList &linhas, qsizetype inicio, qsizetype fim)
{
    static const QRegularExpression token(QStringLiteral(R"([A-Za-z_][A-Za-z_0-9]*|\S)"));
    static const QSet<QString> antesDeBloco = {
        QStringLiteral(")"),        QStringLiteral("]"),       QStringLiteral("const"), QStringLiteral("override"), QStringLiteral("final"),
        QStringLiteral("noexcept"), QStringLiteral("mutable"), QStringLiteral("else"),  QStringLiteral("do"),       QStringLiteral("try")};
    static const QSet<QString> deEscopo = {QStringLiteral("class"), QStringLiteral("struct"), QStringLiteral("namespace"), QStringLiteral("enum"),
                                           QStringLiteral("union")};
    static const QSet<QString> deControle = {QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"), QStringLiteral("switch")};
    enum class Chave { Escopo, Bloco, Tabela };
    struct Aberta {
        Chave tipo;
        qsizetype linha;
        qsizetype coluna; // just past the brace
    };
    QList<Aberta> pilha;
    QStringList comando; // the tokens since the last ';', '{' or '}'
    QString anterior;
    int retornoPendente = 0; // a "return" whose value has not shown a table yet
    QList<int> r;
    auto dentroDeTabela = [&] { return std::any_of(pilha.cbegin(), pilha.cend(), [](const Aberta &a) { return a.tipo == Chave::Tabela; }); };
    for (qsizetype k = inicio; k < fim; ++k) {
        if (linhas[k].trimmed().startsWith(u'#'))
            continue;
        for (auto it = token.globalMatch(linhas[k]); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString t = m.captured();
            if (t == u"{") {
                const bool escopo = std::any_of(comando.cbegin(), comando.cend(), [](const QString &s) { return deEscopo.contains(s); })
                    && !comando.contains(QStringLiteral("="));
                const Chave tipo = escopo ? Chave::Escopo : antesDeBloco.contains(anterior) ? Chave::Bloco : Chave::Tabela;
                if (tipo == Chave::Tabela)
                    retornoPendente = 0;
                pilha.append({tipo, k, m.capturedEnd()});
                comando.clear();
            } else if (t == u"}") {
                if (!pilha.isEmpty()) {
                    const Aberta a = pilha.takeLast();
                    if (a.tipo == Chave::Bloco && a.linha != k && !dentroDeTabela()) {
                        QString corpo = linhas[a.linha].mid(a.coluna);
                        for (qsizetype q = a.linha + 1; q < k; ++q)
                            corpo += u'\n' + linhas[q];
                        corpo += u'\n' + linhas[k].left(m.capturedStart());
                        if (!soDevolveTabela(corpo))
                            r.append(int(a.linha) + 1);
                    }
                }
                comando.clear();
            } else if (t == u";") {
                if (retornoPendente)
                    r.append(retornoPendente);
                retornoPendente = 0;
                comando.clear();
            } else {
                comando.append(t);
                if ((deControle.contains(t) || t == u"return") && !dentroDeTabela()) {
                    qsizetype ultimoBloco = -1;
                    for (const Aberta &a : pilha)
                        if (a.tipo == Chave::Bloco)
                            ultimoBloco = a.linha;
                    if (ultimoBloco != k) {
                        if (t == u"return")
                            retornoPendente = int(k) + 1;
                        else
                            r.append(int(k) + 1);
                    }
                }
            }
            anterior = t;
        }
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

struct RegiaoComLogica {
    int linha; // of its "off"
    QList<int> logica;
};

QList<RegiaoComLogica> regioesComLogica(const QString &texto)
{
    static const QRegularExpression desliga(QStringLiteral(R"(^\s*//\s*clang-format off\s*$)"));
    static const QRegularExpression liga(QStringLiteral(R"(^\s*//\s*clang-format on\s*$)"));
    const QStringList linhas = texto.split(u'\n');
    const QStringList codigo = soCodigo(texto).split(u'\n');
    QList<RegiaoComLogica> r;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!desliga.match(linhas[i]).hasMatch())
            continue;
        qsizetype j = i + 1;
        while (j < linhas.size() && !liga.match(linhas[j]).hasMatch())
            ++j;
        const QList<int> logica = linhasDeLogica(codigo, i + 1, j);
        if (!logica.isEmpty())
            r.append({int(i) + 1, logica});
        i = j;
    }
    return r;
}

QString regiao(const QStringList &linhas)
{
    return QStringLiteral("// clang-format off\n") + linhas.join(u'\n') + QStringLiteral("\n// clang-format on\n");
}

} // namespace

// The rule itself, on the shapes the tree has: tables of rows with lambdas, one-line members and
// braced returns pass; a body that spans lines, or the statements of a function that opened before
// the region, fail.
TEST(RegioesSemFormatoTeste, SeparaTabelaDeLogica)
{
    struct Caso {
        const char *nome;
        QStringList linhas;
        QList<int> logica; // lines, counted from the region's "off"
    };
    // clang-format off
    const QList<Caso> casos = {
        {"tabela de linhas", {"const Linha kLinhas[] = {", "    {\"a\", 1, [](F &f) { return f.x; }},", "    {\"b\", 2, [](F &f) {",
                              "         if (f.y)", "             return 1;", "         return 2;", "     }},", "};"}, {}},
        {"membros de uma linha", {"explicit D(int fd) : m_fd(fd) {}", "bool vazio() const { return m_fd < 0; }"}, {}},
        {"retorno de uma tabela", {"return {", "    {\"a\", 1},", "    {\"b\", 2},", "};"}, {}},
        {"retorno de uma chamada com tabela", {"return juntar({{", "    caixa(\"a\"),", "}, outras});"}, {}},
        {"textos e comentários", {"const char *k[] = {\"if (x) {\", R\"(for (;;) {)\", \"}\"}; // while (true)", "/* return x; */"}, {}},
        {"função que devolve uma tabela", {"QStringList nomes() const", "{", "    return {", "        \"a\", \"b\",", "    };", "}"}, {}},
        {"corpo de função", {"bool a() const { return x; }", "", "QString titulo() const", "{", "    QString t;", "    switch (lado) {",
                             "    case 1: t = \"a\"; break;", "    }", "    return t;", "}"}, {4, 6, 9}},
        {"corpo sem comandos de controle", {"Form() : Base(d)", "{", "    FormCreate();", "}"}, {2}},
        {"corpo aberto na mesma linha", {"void f() {", "    for (int i = 0; i < 3; ++i)", "        g(i);", "}"}, {1, 2}},
        {"comandos de uma função aberta antes", {"const int kPassos[] = {1, 2};", "for (int p : kPassos)", "    g(p);", "return total;"}, {2, 4}},
        {"lambda fora de tabela", {"auto f = [&](int x) {", "    return x + 1;", "};"}, {1, 2}},
        {"classe com método", {"struct S {", "    int a;", "    int dobro() const", "    {", "        return 2 * a;", "    }", "};"}, {4, 5}},
    };
    // clang-format on
    for (const Caso &c : casos) {
        const QList<RegiaoComLogica> r = regioesComLogica(regiao(c.linhas));
        QList<int> achadas;
        for (const RegiaoComLogica &x : r)
            for (int l : x.logica)
                achadas.append(l - 1);
        EXPECT_EQ(achadas, c.logica) << c.nome;
    }
}

// Every source of the tree, the key-row files too.
TEST(RegioesSemFormatoTeste, NenhumaRegiaoGuardaLogica)
{
    QStringList falhas;
    QSet<QString> excecoesVistas;
    int arquivos = 0;
    int regioes = 0;
    for (const char *pasta : {"Ostrak_RotinasGerais", "Velmora_US", "Forms_Compartilhados", "update_service", "tests", "benchmarks", "tools"}) {
        QDirIterator it(kRaiz + u'/' + QLatin1String(pasta), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString relativo = caminho.mid(kRaiz.size() + 1);
            QFile f(caminho);
            if (!f.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "não foi possível ler " << relativo.toStdString();
                continue;
            }
            const QString texto = QString::fromUtf8(f.readAll());
            ++arquivos;
            regioes += int(texto.count(QLatin1String("// clang-format off")));
            for (const RegiaoComLogica &x : regioesComLogica(texto)) {
                if (kExcecoes.contains(relativo)) {
                    excecoesVistas.insert(relativo);
                    continue;
                }
                const QString nome = relativo + u':' + QString::number(x.linha);
                QStringList linhas;
                for (int l : x.logica)
                    linhas.append(QString::number(l));
                falhas.append(nome + QStringLiteral(" (linhas ") + linhas.join(QStringLiteral(", ")) + u')');
            }
        }
    }
    ASSERT_GT(arquivos, 500) << "os fontes não foram encontrados em " << kRaiz.toStdString();
    ASSERT_GT(regioes, 100);
    EXPECT_TRUE(falhas.isEmpty()) << "regiões sem formato que guardam lógica:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    for (const QString &e : kExcecoes)
        EXPECT_TRUE(excecoesVistas.contains(e)) << "exceção que não acontece mais: " << e.toStdString();
}
