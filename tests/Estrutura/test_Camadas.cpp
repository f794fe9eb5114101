// The layers of the program's source folders: a file includes headers of its own folder and of
// folders in lower layers only, so the arrows between folders run one way, down. A new folder is
// given its layer here; an exam's folder under Forms_Compartilhados gets the exams' layer by
// itself, and no exam includes another.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kRaiz = QStringLiteral(VELMORA_SOURCE_DIR);

// Bottom layer first. Ostrak_RotinasGerais and Velmora_US/Formatos are libraries below all of these.
const QHash<QString, int> &camadas()
{
    static const QHash<QString, int> c = {
        {QStringLiteral("Velmora_US/Comum"), 0},
        {QStringLiteral("Velmora_US/Frases"), 1},
        {QStringLiteral("Velmora_US/Editor/Ortografia"), 2},
        {QStringLiteral("Forms_Compartilhados/Moldura"), 2},
        {QStringLiteral("Velmora_US/Editor"), 3},
        {QStringLiteral("Velmora_US/Atualizacoes"), 4},
        {QStringLiteral("Velmora_US/Janelas"), 4},
        {QStringLiteral("Velmora_US/Mascaras"), 4},
        {QStringLiteral("Velmora_US/Pesquisa"), 4},
        {QStringLiteral("Velmora_US/Exames"), 4},
        {QStringLiteral("Velmora_US/Configuracoes"), 5},
        {QStringLiteral("Velmora_US/Principal"), 6},
        {QStringLiteral("Velmora_US"), 7},
        {QStringLiteral("Velmora_US/dados/gerador"), 7},
    };
    return c;
}
constexpr int kCamadaDosExames = 3;

// The includes that still run back up, each with the reason. An entry that no longer happens
// fails too, so that the list only shrinks.
const QSet<QString> kExcecoes = {};

bool ehPastaDeExame(const QString &pasta)
{
    return pasta.startsWith(QLatin1String("Forms_Compartilhados/")) && pasta != QLatin1String("Forms_Compartilhados/Moldura");
}

std::optional<int> camada(const QString &pasta)
{
    if (ehPastaDeExame(pasta))
        return kCamadaDosExames;
    const auto i = camadas().constFind(pasta);
    if (i == camadas().constEnd())
        return std::nullopt;
    return *i;
}

struct Inclusao {
    QString arquivo; // relative to the source root
    QString incluido; // the header it names, relative to the source root
};

QString pastaDe(const QString &relativo)
{
    return QFileInfo(relativo).path();
}

// Every include of one of our own headers, as the compiler finds it: beside the file first, then
// from the two roots on the application's include path. Library and Qt headers are left out.
QList<Inclusao> inclusoesDoPrograma()
{
    static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"), QRegularExpression::MultilineOption);
    const QDir raiz(kRaiz);
    QList<Inclusao> r;
    for (const QString &arvore : {QStringLiteral("Velmora_US"), QStringLiteral("Forms_Compartilhados")}) {
        // clang-format off
        QDirIterator it(raiz.filePath(arvore), {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                        QDir::Files, QDirIterator::Subdirectories);
        // clang-format on
        while (it.hasNext()) {
            const QString relativo = raiz.relativeFilePath(it.next());
            if (relativo.startsWith(QLatin1String("Velmora_US/Formatos/")))
                continue;
            QFile f(it.filePath());
            if (!f.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "não foi possível ler " << relativo.toStdString();
                continue;
            }
            const QString texto = QString::fromUtf8(f.readAll());
            for (auto m = re.globalMatch(texto); m.hasNext();) {
                const QString nome = m.next().captured(1);
                for (const QString &base : {pastaDe(relativo), QStringLiteral("Velmora_US"), QStringLiteral("Forms_Compartilhados")}) {
                    const QString candidato = QDir::cleanPath(base + QLatin1Char('/') + nome);
                    if (QFileInfo::exists(raiz.filePath(candidato))) {
                        r.append({relativo, candidato});
                        break;
                    }
                }
            }
        }
    }
    return r;
}

} // namespace

TEST(CamadasTeste, CadaPastaDoProgramaTemSuaCamada)
{
    const QDir raiz(kRaiz);
    QStringList semCamada;
    for (const QString &arvore : {QStringLiteral("Velmora_US"), QStringLiteral("Forms_Compartilhados")}) {
        // clang-format off
        QDirIterator it(raiz.filePath(arvore), {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                        QDir::Files, QDirIterator::Subdirectories);
        // clang-format on
        while (it.hasNext()) {
            const QString pasta = pastaDe(raiz.relativeFilePath(it.next()));
            if (!pasta.startsWith(QLatin1String("Velmora_US/Formatos")) && !camada(pasta) && !semCamada.contains(pasta))
                semCamada.append(pasta);
        }
    }
    EXPECT_TRUE(semCamada.isEmpty()) << "pastas sem camada: " << semCamada.join(QStringLiteral(", ")).toStdString();
}

TEST(CamadasTeste, NenhumaInclusaoSobeAsCamadas)
{
    const QList<Inclusao> inclusoes = inclusoesDoPrograma();
    ASSERT_GT(inclusoes.size(), 500) << "os fontes não foram encontrados em " << kRaiz.toStdString();

    QStringList subindo;
    QSet<QString> excecoesVistas;
    for (const Inclusao &i : inclusoes) {
        const QString de = pastaDe(i.arquivo);
        const QString para = pastaDe(i.incluido);
        if (de == para)
            continue;
        const std::optional<int> a = camada(de);
        const std::optional<int> b = camada(para);
        if (!a || !b)
            continue; // told by the test above
        if (*b < *a)
            continue;
        const QString seta = i.arquivo + QStringLiteral(" -> ") + i.incluido;
        if (kExcecoes.contains(seta))
            excecoesVistas.insert(seta);
        else
            subindo.append(seta);
    }
    EXPECT_TRUE(subindo.isEmpty()) << "inclusões que sobem ou atravessam a camada:\n  " << subindo.join(QStringLiteral("\n  ")).toStdString();
    for (const QString &e : kExcecoes)
        EXPECT_TRUE(excecoesVistas.contains(e)) << "exceção que não acontece mais (tire-a da lista): " << e.toStdString();
}

// The configuration folder's own routines are the bottom of the shared routines: PastaAberta is
// handed where the folder is by each program at its start and includes no header of the library
// but its own.
TEST(CamadasTeste, PastaAbertaNaoIncluiAsRotinasDeCima)
{
    static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"), QRegularExpression::MultilineOption);
    for (const QString &nome : {QStringLiteral("PastaAberta.h"), QStringLiteral("PastaAberta.cpp")}) {
        QFile f(QDir(kRaiz).filePath(QStringLiteral("Ostrak_RotinasGerais/") + nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = re.globalMatch(texto); m.hasNext();) {
            EXPECT_EQ(m.next().captured(1).toStdString(), "PastaAberta.h") << nome.toStdString();
        }
    }
}

// Every program that uses the shared routines hands them, at its start, the way it finds its
// configuration folder: its main() (or a fuzz target's initialisation) calls
// definirPastaDeConfiguracoes, or starts through the benchmark programs' harness, which does. A
// program that forgot would reach every file of the folder by its path, links and all.
TEST(CamadasTeste, CadaProgramaDizOndeEstaAPastaDeConfiguracoes)
{
    static const QRegularExpression inicio(QStringLiteral(R"re(^int main\(|^extern "C" int LLVMFuzzerInitialize|^BENCHMARK_MAIN)re"),
                                           QRegularExpression::MultilineOption);
    // The programs that link none of the shared routines.
    const QSet<QString> semRotinas = {QStringLiteral("tools/PreparacaoDaPasta.cpp"),
                                      QStringLiteral("Velmora_US/dados/gerador/gerar_tabela_de_frases.cpp")};
    const QDir raiz(kRaiz);
    QStringList programas, semAPasta;
    for (const QString &arvore : {QStringLiteral("Velmora_US"), QStringLiteral("update_service"), QStringLiteral("tests"),
                                  QStringLiteral("benchmarks"), QStringLiteral("tools")}) {
        QDirIterator it(raiz.filePath(arvore), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relativo = raiz.relativeFilePath(it.next());
            QFile f(it.filePath());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            if (!inicio.match(texto).hasMatch() || semRotinas.contains(relativo))
                continue;
            programas.append(relativo);
            if (!texto.contains(QLatin1String("definirPastaDeConfiguracoes(")) && !texto.contains(QLatin1String("AmbienteDeBenchmark::executar("))
                && !texto.contains(QLatin1String("BenchmarkDeExame::executar(")))
                semAPasta.append(relativo);
        }
    }
    EXPECT_GT(programas.size(), 30) << "os programas não foram encontrados em " << kRaiz.toStdString();
    EXPECT_TRUE(semAPasta.isEmpty()) << "programas que não dizem onde está a pasta de configurações:\n  "
                                     << semAPasta.join(QStringLiteral("\n  ")).toStdString();
}
