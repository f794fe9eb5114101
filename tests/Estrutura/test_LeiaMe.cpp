// The READMEs say what the tree holds: every qualified name they give (`Classe::membro`) is found
// in the sources, and what they tell an administrator or a developer matches the tree (where an
// exam is named, who may change the report masks).

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kRaiz = QStringLiteral(VELMORA_SOURCE_DIR);
// clang-format off
const QStringList kPastas = {QStringLiteral("Velmora_US"), QStringLiteral("Forms_Compartilhados"), QStringLiteral("Ostrak_RotinasGerais"),
                             QStringLiteral("update_service"), QStringLiteral("tests"), QStringLiteral("benchmarks")};
// clang-format on

QString lerTexto(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every identifier of the sources.
const QSet<QString> &identificadores()
{
    static const QSet<QString> r = [] {
        QSet<QString> nomes;
        static const QRegularExpression palavra(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
        for (const QString &pasta : kPastas) {
            // clang-format off
            QDirIterator it(kRaiz + QLatin1Char('/') + pasta, {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                            QDir::Files, QDirIterator::Subdirectories);
            // clang-format on
            while (it.hasNext()) {
                const QString texto = lerTexto(it.next());
                for (auto m = palavra.globalMatch(texto); m.hasNext();)
                    nomes.insert(m.next().captured());
            }
        }
        return nomes;
    }();
    return r;
}

QStringList leiaMes()
{
    QStringList r{kRaiz + QStringLiteral("/README.md")};
    for (const QString &pasta : kPastas) {
        QDirIterator it(kRaiz + QLatin1Char('/') + pasta, {QStringLiteral("README.md")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r.append(it.next());
    }
    return r;
}

// The paragraph of `texto` that holds `trecho` (paragraphs end at an empty line).
QString paragrafoCom(const QString &texto, const QString &trecho)
{
    for (const QString &p : texto.split(QStringLiteral("\n\n")))
        if (p.contains(trecho))
            return p;
    return {};
}

// What names each exam of the tab table's rows, one list per row: its identifiers (form class,
// settings section) as whole words and its texts (hide key, plug-in word, closing-text code) as
// string literals.
QList<QList<QRegularExpression>> nomesDosExamesNaTabela(const QString &tabela)
{
    static const QRegularExpression linha(QStringLiteral("\\{\\s*\\.classe\\s*="));
    static const QRegularExpression campoDeTexto(QStringLiteral("\\.(classe|chaveOculta|palavraDoPlugin|codigo)\\s*=\\s*\"([^\"]+)\""));
    static const QRegularExpression secao(QStringLiteral("\\.secao\\s*=\\s*&([A-Za-z_][A-Za-z0-9_]*)"));
    QList<qsizetype> inicios;
    for (auto m = linha.globalMatch(tabela); m.hasNext();)
        inicios.append(m.next().capturedStart());
    inicios.append(tabela.size());
    QList<QList<QRegularExpression>> r;
    for (qsizetype i = 0; i + 1 < inicios.size(); ++i) {
        const QString trecho = tabela.mid(inicios[i], inicios[i + 1] - inicios[i]);
        QList<QRegularExpression> nomes;
        for (auto m = campoDeTexto.globalMatch(trecho); m.hasNext();) {
            const QRegularExpressionMatch c = m.next();
            const QString valor = QRegularExpression::escape(c.captured(2));
            if (c.captured(1) == QLatin1String("classe"))
                nomes.append(QRegularExpression(QStringLiteral("\\b") + valor + QStringLiteral("\\b")));
            else if (c.captured(1) == QLatin1String("codigo"))
                nomes.append(QRegularExpression(QLatin1Char('"') + valor + QStringLiteral("(\\.PLD)?\"")));
            else
                nomes.append(QRegularExpression(QLatin1Char('"') + valor + QLatin1Char('"')));
        }
        if (const QRegularExpressionMatch s = secao.match(trecho); s.hasMatch())
            nomes.append(QRegularExpression(QStringLiteral("\\b") + s.captured(1) + QStringLiteral("\\b")));
        r.append(nomes);
    }
    return r;
}

} // namespace

TEST(LeiaMe, NomesQualificadosExistemNasFontes)
{
    static const QRegularExpression qualificado(QStringLiteral("`([A-Za-z_][A-Za-z0-9_]*)::([A-Za-z_][A-Za-z0-9_]*)`"));
    int vistos = 0;
    for (const QString &leiaMe : leiaMes()) {
        const QString texto = lerTexto(leiaMe);
        for (auto m = qualificado.globalMatch(texto); m.hasNext();) {
            const QRegularExpressionMatch q = m.next();
            ++vistos;
            EXPECT_TRUE(identificadores().contains(q.captured(1)) && identificadores().contains(q.captured(2)))
                << leiaMe.mid(kRaiz.size() + 1).toStdString() << " names " << q.captured(0).toStdString() << ", which the sources do not hold";
        }
    }
    EXPECT_GT(vistos, 10);
}

// The README tells the administrator how to add a physician's account; such an account is no
// administrator, and the report masks (and the other administrators' commands) are greyed out
// for it: the same paragraph says so, and how to make an account an administrator.
TEST(LeiaMe, ContaDeMedicoSabeQueAsMascarasSaoDosAdministradores)
{
    const QString paragrafo = paragrafoCom(lerTexto(kRaiz + QStringLiteral("/README.md")), QStringLiteral("usermod -aG velmora"));
    ASSERT_FALSE(paragrafo.isEmpty());
    for (const char *trecho : {"Criar/Editar Máscaras", "root", "`sudo`", "`wheel`"})
        EXPECT_TRUE(paragrafo.contains(QString::fromUtf8(trecho))) << trecho << "\n" << paragrafo.toStdString();
}

// The first start is told whole: the settings wizard comes while no settings file exists, except
// in a start without the splash screen (`-nosplash`, `-plugin`), which never reaches the wizard.
TEST(LeiaMe, PrimeiraPartidaDizQueSemSplashNaoHaAssistente)
{
    const QString paragrafo = paragrafoCom(lerTexto(kRaiz + QStringLiteral("/README.md")), QStringLiteral("The first start"));
    ASSERT_FALSE(paragrafo.isEmpty());
    for (const char *trecho : {"settings wizard", "`-nosplash`", "`-plugin`", "Assistente de Configurações básicas"})
        EXPECT_TRUE(paragrafo.contains(QString::fromUtf8(trecho))) << trecho << "\n" << paragrafo.toStdString();
}

// An exam is named in one place of the program's code, its row of the tab table: the program's
// README says so and sends to the exam forms' README, whose list of what a new exam needs names
// the tab table and the phrase sections, both there. No other source file of the program holds a
// list of the exams (a file that names most of them by their form class, settings section, hide
// key, plug-in word or closing text would be one).
TEST(LeiaMe, LugaresQueNomeiamUmExameEstaoListados)
{
    const QString programa = lerTexto(kRaiz + QStringLiteral("/Velmora_US/README.md"));
    EXPECT_TRUE(programa.contains(QStringLiteral("../Forms_Compartilhados/README.md")));
    EXPECT_TRUE(paragrafoCom(programa, QStringLiteral("named in one place")).contains(QStringLiteral("`Exames/TabelaDeExames.cpp`")));
    const QString exames = lerTexto(kRaiz + QStringLiteral("/Forms_Compartilhados/README.md"));
    const qsizetype inicio = exames.indexOf(QStringLiteral("a new exam needs"));
    ASSERT_GE(inicio, 0);
    // The list runs from there to the first numbered step of writing an exam.
    const qsizetype fim = exames.indexOf(QStringLiteral("\n\n1. "), inicio);
    ASSERT_GT(fim, inicio);
    const QString lista = exames.mid(inicio, fim - inicio);
    static const QRegularExpression arquivo(QStringLiteral("`(Velmora_US/[^`]+\\.(cpp|tsv))`"));
    QStringList arquivos;
    for (auto m = arquivo.globalMatch(lista); m.hasNext();) {
        const QString caminho = m.next().captured(1);
        arquivos.append(caminho);
        EXPECT_TRUE(QFile::exists(kRaiz + QLatin1Char('/') + caminho)) << caminho.toStdString();
    }
    const QString tabela = QStringLiteral("Velmora_US/Exames/TabelaDeExames.cpp");
    EXPECT_EQ(arquivos.join(QStringLiteral(", ")).toStdString(), (tabela + QStringLiteral(", Velmora_US/dados/frases/secoes.tsv")).toStdString());

    const QList<QList<QRegularExpression>> nomesDosExames = nomesDosExamesNaTabela(lerTexto(kRaiz + QLatin1Char('/') + tabela));
    ASSERT_EQ(nomesDosExames.size(), 20) << "the rows of " << tabela.toStdString();
    for (const QList<QRegularExpression> &nomes : nomesDosExames)
        EXPECT_GE(nomes.size(), 4) << "class, section, hide key and plug-in word of each row";

    QStringList listas;
    for (const QString &pasta : {QStringLiteral("Velmora_US"), QStringLiteral("Forms_Compartilhados")}) {
        // clang-format off
        QDirIterator it(kRaiz + QLatin1Char('/') + pasta, {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                        QDir::Files, QDirIterator::Subdirectories);
        // clang-format on
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString relativo = caminho.mid(kRaiz.size() + 1);
            if (relativo == tabela)
                continue;
            const QString texto = lerTexto(caminho);
            int nomeados = 0;
            for (const QList<QRegularExpression> &nomes : nomesDosExames)
                nomeados += std::any_of(nomes.begin(), nomes.end(), [&](const QRegularExpression &n) { return n.match(texto).hasMatch(); });
            if (nomeados * 2 >= int(nomesDosExames.size()))
                listas.append(relativo + QStringLiteral(" (%1 exams)").arg(nomeados));
        }
    }
    EXPECT_TRUE(listas.isEmpty()) << "lists of the exams besides the tab table:\n  " << listas.join(QStringLiteral("\n  ")).toStdString();
}
