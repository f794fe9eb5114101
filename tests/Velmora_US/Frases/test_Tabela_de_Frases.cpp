// The built-in phrase table, compared with key lists kept apart from the data it was generated
// from (tests/data/frases), and with the rules every default text follows.

#include "AmbienteDeTeste.h"
#include "Chaves_de_Frases.h"
#include "Frases/Unit_Banco_de_Frases_US.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Turns a tab-separated file of the test data into rows of columns, without the header row. If the
// file can't be opened, the test is marked as failed and the result is an empty list, so a caller
// has to check the row count before it indexes a row.
QList<QStringList> lerTsv(const QString &relativo)
{
    QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + relativo);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "não foi possível ler " << relativo.toStdString();
        return {};
    }
    // Splitting empty text still gives one empty string, so removeFirst() has something to remove
    // even when the file is empty.
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    linhas.removeFirst(); // header
    // A newline at the end of the file leaves an empty last element. Kept, it would become a row
    // with one empty column, and reading e[1] from it would run out of range.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QList<QStringList> r;
    for (const QString &l : linhas)
        r.append(l.split(QLatin1Char('\t')));
    return r;
}

} // namespace

TEST(TabelaDeFrases, SecoesEChavesNaOrdemComAsQuantidadesDaTabela)
{
    const QList<QStringList> esperadas = lerTsv(QStringLiteral("frases/chaves_esperadas.tsv"));
    ASSERT_EQ(esperadas.size(), 760);

    // Sections in order, each with its keys in order.
    QStringList secoesEsperadas;
    // QHash keeps no order, so the order of the sections lives in secoesEsperadas and the hash
    // holds just the ordered keys of each section.
    QHash<QString, QStringList> chavesEsperadas;
    for (const QStringList &e : esperadas) {
        // A section is added at its first row, so the list follows the order of first appearance
        // in the file.
        if (!secoesEsperadas.contains(e[0]))
            secoesEsperadas.append(e[0]);
        chavesEsperadas[e[0]].append(e[1]);
    }
    // The user's own section has no rows in the key list, so it is added by hand as the last one.
    // In the loop below, value() gives an empty list for it, which means the table must report no
    // keys there.
    secoesEsperadas.append(QStringLiteral("Frases_do_Usuario"));
    ASSERT_EQ(Secoes_do_Banco_de_Frases(), secoesEsperadas);
    EXPECT_EQ(Secoes_do_Banco_de_Frases().size(), 22);
    for (const QString &s : secoesEsperadas)
        EXPECT_EQ(Chaves_da_Secao(s), chavesEsperadas.value(s)) << s.toStdString();
    EXPECT_TRUE(Chaves_da_Secao(QStringLiteral("Frases_do_Usuario")).isEmpty());

    const QList<Frase_Padrao> &frases = Frases_Padrao();
    ASSERT_EQ(frases.size(), 760);
    int vazias = 0;
    // Both lists are walked with the same index, which is valid because both sizes were asserted
    // to be 760. A key inserted in the middle of one list makes the comparisons after it fail too.
    for (int i = 0; i < frases.size(); ++i) {
        const Frase_Padrao &f = frases[i];
        EXPECT_EQ(f.secao, esperadas[i][0]);
        EXPECT_EQ(f.chave, esperadas[i][1]);
        // The fourth column marks a key whose default is empty. The flag and the text are checked
        // separately, so a flagged key that has text fails, and so does an empty text without the
        // flag.
        const bool vazia = esperadas[i][3] == QStringLiteral("1");
        EXPECT_EQ(f.padraoVazio, vazia) << f.chave.toStdString();
        EXPECT_EQ(f.texto.isEmpty(), vazia) << f.chave.toStdString();
        vazias += vazia;
    }
    EXPECT_EQ(vazias, 45);

    // Per section: current keys, keys with the empty default, obsolete keys.
    struct Contagem {
        const char *secao;
        int chaves, vazias, obsoletas;
    };
    // The columns add up to the totals checked elsewhere: 760 keys, 45 empty defaults and 29
    // obsolete keys. A key added to or removed from the table changes its row here and those
    // totals as well.
    const Contagem contagens[] = {
        {"Frases_Gerais", 4, 0, 0},
        {"Frases_Abdome_Pelve", 186, 19, 5},
        {"Frases_Tireoide", 55, 1, 1},
        {"Frases_Mamas", 56, 2, 2},
        {"Frases_Carotidas", 35, 1, 3},
        {"Frases_Doppler_Venoso_MMII", 24, 1, 3},
        {"Frases_Doppler_Arterial_MMII", 11, 1, 1},
        {"Frases_Doppler_MMSS", 29, 3, 0},
        {"Frases_Testiculos", 30, 1, 1},
        {"Frases_Obstetrico", 152, 4, 1},
        {"Frases_Ombro", 15, 1, 1},
        {"Frases_Cotovelo", 8, 1, 1},
        {"Frases_Punho", 13, 1, 1},
        {"Frases_Mao", 24, 1, 1},
        {"Frases_Joelho", 11, 1, 1},
        {"Frases_Penis", 18, 1, 1},
        {"Frases_Tornozelo", 18, 1, 1},
        {"Frases_Regioes_Inguinais", 20, 1, 1},
        {"Frases_Quadril", 29, 2, 2},
        {"Frases_Transfontanela", 6, 1, 1},
        {"Frases_PartesMoles", 16, 1, 1},
    };
    for (const Contagem &c : contagens) {
        const QString secao = QLatin1String(c.secao);
        int chaves = 0, vaziasDaSecao = 0, obsoletas = 0;
        for (const Frase_Padrao &f : frases)
            if (f.secao == secao) {
                ++chaves;
                // The bool counts as 0 or 1.
                vaziasDaSecao += f.padraoVazio;
            }
        for (const Chave_Obsoleta &o : Chaves_Obsoletas())
            obsoletas += o.secao == secao;
        EXPECT_EQ(chaves, c.chaves) << c.secao;
        EXPECT_EQ(vaziasDaSecao, c.vazias) << c.secao;
        EXPECT_EQ(obsoletas, c.obsoletas) << c.secao;
    }

    // Every introductory phrase has the empty default.
    for (const Frase_Padrao &f : frases)
        if (f.chave.startsWith(QStringLiteral("_Frase_Introdutoria_"))) {
            EXPECT_TRUE(f.padraoVazio) << f.chave.toStdString();
        }
}

TEST(TabelaDeFrases, TextosSeguemAsRegrasDePlaceholdersEPalavrasRtf)
{
    const QList<QStringList> esperadas = lerTsv(QStringLiteral("frases/chaves_esperadas.tsv"));
    const QList<Frase_Padrao> &frases = Frases_Padrao();
    ASSERT_EQ(frases.size(), esperadas.size());

    // One digit is captured, so "%10" would be read as placeholder 1 followed by a plain 0.
    const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    // The letters and the optional number are captured apart and joined again for the lookup:
    // "\b0" gives "b" and "0", found as "b0". The letters are taken greedily, so "\parTexto" is
    // read as the word "parTexto" and refused; a control word needs a delimiter before following
    // letters.
    const QRegularExpression palavraRtf(QStringLiteral("\\\\([a-zA-Z]+)(-?\\d*)"));
    // clang-format off
    const QSet<QString> permitidas{QStringLiteral("b"), QStringLiteral("b0"), QStringLiteral("i"), QStringLiteral("i0"),
                                   QStringLiteral("ul"), QStringLiteral("ulnone"), QStringLiteral("par")};
    // clang-format on
    int comPlaceholders = 0;
    for (int i = 0; i < frases.size(); ++i) {
        const QString &t = frases[i].texto;
        const std::string chave = frases[i].chave.toStdString();
        // The third column is the highest placeholder number of the text; 0 means that it has
        // none.
        const int maximo = esperadas[i][2].toInt();

        QList<int> numeros;
        for (auto m = placeholder.globalMatch(t); m.hasNext();)
            numeros.append(m.next().captured(1).toInt());
        QList<int> ordenados = numeros;
        std::sort(ordenados.begin(), ordenados.end());
        QList<int> umAteMaximo;
        // With a maximum of 3 the list is 1, 2, 3. A text with "%1", "%1" and "%3" sorts to 1, 1,
        // 3 and fails, so repeated and skipped numbers are both caught.
        for (int n = 1; n <= maximo; ++n)
            umAteMaximo.append(n);
        EXPECT_EQ(ordenados, umAteMaximo) << chave << ": \"%1\" até \"%" << maximo << "\", cada um uma vez";
        // This one phrase may use its placeholders out of order. It still has to contain every
        // number once, as checked above.
        if (frases[i].chave != QStringLiteral("Frase_Mao_Colecao")) {
            EXPECT_EQ(numeros, ordenados) << chave << ": placeholders fora de ordem";
        }
        comPlaceholders += maximo > 0;

        // Only the documented control words, and no other backslash.
        QString resto = t;
        for (auto m = palavraRtf.globalMatch(t); m.hasNext();) {
            const auto w = m.next();
            EXPECT_TRUE(permitidas.contains(w.captured(1) + w.captured(2))) << chave << ": \\" << w.captured(0).toStdString();
        }
        // What the pattern didn't match stays in resto. An escape such as "\'e7" has no letter
        // after the backslash, so it survives the removal and fails the next check: accented
        // letters must be written as plain characters.
        resto.remove(palavraRtf);
        EXPECT_FALSE(resto.contains(QLatin1Char('\\'))) << chave;
        EXPECT_FALSE(resto.contains(QLatin1Char('{')) || resto.contains(QLatin1Char('}'))) << chave;

        for (const char *proibido : {"&", "$*", "*$", "**NAO_DEFINIDA**"})
            EXPECT_FALSE(t.contains(QLatin1String(proibido))) << chave << ": " << proibido;
        // The limit also rules out tabs and real line breaks, so a break in a text has to be
        // written as "\par".
        for (const QChar c : t)
            EXPECT_GE(c.unicode(), 0x20) << chave << ": caractere de controle";
    }
    EXPECT_EQ(comPlaceholders, 195);

    // The texts the reference table fixes, character for character.
    const QList<QStringList> dados = lerTsv(QStringLiteral("frases/textos_dados.tsv"));
    ASSERT_EQ(dados.size(), 63);
    for (const QStringList &d : dados) {
        QString texto;
        // The assertion ends the test at the first text that isn't found, before an unfilled texto
        // is compared.
        ASSERT_TRUE(Texto_Padrao_da_Frase(d[0], d[1], &texto)) << d[1].toStdString();
        EXPECT_EQ(texto, d[2]) << d[1].toStdString();
    }
}

TEST(TabelaDeFrases, ChavesObsoletasEChavesDoUsuario)
{
    const QList<QStringList> esperadas = lerTsv(QStringLiteral("frases/obsoletas_esperadas.tsv"));
    const QList<Chave_Obsoleta> &obsoletas = Chaves_Obsoletas();
    ASSERT_EQ(obsoletas.size(), 29);
    ASSERT_EQ(esperadas.size(), 29);
    for (int i = 0; i < obsoletas.size(); ++i) {
        EXPECT_EQ(QStringList({obsoletas[i].secao, obsoletas[i].obsoleta, obsoletas[i].atual}), esperadas[i]);
        // An obsolete key must lead to a key that exists today in the same section, and must
        // itself be gone from that section. Otherwise one name would be both current and obsolete.
        EXPECT_TRUE(Chaves_da_Secao(obsoletas[i].secao).contains(obsoletas[i].atual));
        EXPECT_FALSE(Chaves_da_Secao(obsoletas[i].secao).contains(obsoletas[i].obsoleta));
    }
    // Letter case and underscores tell keys apart.
    QString texto;
    // The key has two underscores after "Frase". The next three lookups change one thing at a
    // time, namely the underscores, the letter case and the section, and each must find nothing.
    EXPECT_TRUE(Texto_Padrao_da_Frase(QStringLiteral("Frases_Mamas"), QStringLiteral("Frase__Inicial_Laudo_Mamas"), &texto));
    EXPECT_FALSE(Texto_Padrao_da_Frase(QStringLiteral("Frases_Mamas"), QStringLiteral("Frase_Inicial_Laudo_Mamas"), &texto));
    EXPECT_FALSE(Texto_Padrao_da_Frase(QStringLiteral("Frases_Mamas"), QStringLiteral("frase__inicial_laudo_mamas"), &texto));
    EXPECT_FALSE(Texto_Padrao_da_Frase(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase__Inicial_Laudo_Mamas"), &texto));

    EXPECT_EQ(Chave_da_Frase_do_Usuario(0), QStringLiteral("Frase_do_Usuario_0"));
    EXPECT_EQ(Chave_da_Frase_do_Usuario(49), QStringLiteral("Frase_do_Usuario_49"));
}

// The key constants the report generators use name the keys of their section of the table; a key
// that C++ cannot take as a name (a leading underscore, doubled underscores) gets a constant
// without them.
TEST(TabelaDeFrases, ConstantesDasChavesNomeiamAsChavesDaSuaSecao)
{
    // Pairs the text held by a constant with the key as the table spells it, and with the section
    // where it must be found.
    struct Caso {
        QLatin1String constante;
        const char *secao;
        const char *chave;
    };
    // The cases cover a name equal to its key, a key whose leading underscore the constant's name
    // drops, and a key whose doubled underscore it shortens. The text inside the constant keeps
    // the table's spelling.
    const Caso casos[] = {
        {Frases_Tireoide::Frase_Tireoide_Homogenea, "Frases_Tireoide", "Frase_Tireoide_Homogenea"},
        {Frases_Tireoide::Frase_Introdutoria_Tireoide, "Frases_Tireoide", "_Frase_Introdutoria_Tireoide"},
        {Frases_Mamas::Frase_Inicial_Laudo_Mamas, "Frases_Mamas", "Frase__Inicial_Laudo_Mamas"},
        {Frases_Gerais::Frase_Exame_Anterior_Inalterado, "Frases_Gerais", "Frase_Exame_Anterior_Inalterado"},
    };
    const QList<QStringList> esperadas = lerTsv(QStringLiteral("frases/chaves_esperadas.tsv"));
    for (const Caso &c : casos) {
        EXPECT_EQ(QString(c.constante), QString::fromLatin1(c.chave));
        // value() gives an empty string for a column that doesn't exist, so a short row simply
        // doesn't match instead of running out of range.
        const bool naSecao = std::any_of(esperadas.cbegin(), esperadas.cend(), [&c](const QStringList &l) {
            return l.value(0) == QLatin1String(c.secao) && l.value(1) == QLatin1String(c.chave);
        });
        EXPECT_TRUE(naSecao) << c.secao << " " << c.chave;
    }
}
