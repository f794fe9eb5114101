// The READMEs say what the tree holds: every qualified name they give (`Classe::membro`) is found
// in the sources, and what they tell an administrator or a developer matches the tree (where an
// exam is named, who may change the report masks).

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kRaiz = QStringLiteral(VELMORA_SOURCE_DIR);
const QStringList kPastas = {QStringLiteral("Velmora_US"), QStringLiteral("Forms_Compartilhados"), QStringLiteral("Ostrak_RotinasGerais"),
                             QStringLiteral("update_service"), QStringLiteral("tests"), QStringLiteral("benchmarks")};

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
            QDirIterator it(kRaiz + QLatin1Char('/') + pasta, {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                            QDir::Files, QDirIterator::Subdirectories);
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

// An exam is named in several places of Velmora_US, which the exam forms' README lists: the
// program's README sends there, and every source file of that list exists.
TEST(LeiaMe, LugaresQueNomeiamUmExameEstaoListados)
{
    const QString programa = lerTexto(kRaiz + QStringLiteral("/Velmora_US/README.md"));
    EXPECT_TRUE(programa.contains(QStringLiteral("../Forms_Compartilhados/README.md")));
    EXPECT_FALSE(programa.contains(QStringLiteral("named in one place")));
    const QString exames = lerTexto(kRaiz + QStringLiteral("/Forms_Compartilhados/README.md"));
    const qsizetype inicio = exames.indexOf(QStringLiteral("a new exam needs a line in each of"));
    ASSERT_GE(inicio, 0);
    // The list runs from there to the first numbered step of writing an exam.
    const qsizetype fim = exames.indexOf(QStringLiteral("\n\n1. "), inicio);
    ASSERT_GT(fim, inicio);
    const QString lista = exames.mid(inicio, fim - inicio);
    static const QRegularExpression arquivo(QStringLiteral("`(Velmora_US/[^`]+\\.(cpp|tsv))`"));
    int arquivos = 0;
    for (auto m = arquivo.globalMatch(lista); m.hasNext(); ++arquivos) {
        const QString caminho = m.next().captured(1);
        EXPECT_TRUE(QFile::exists(kRaiz + QLatin1Char('/') + caminho)) << caminho.toStdString();
    }
    EXPECT_GE(arquivos, 5);
}
