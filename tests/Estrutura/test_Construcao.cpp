// The build fits a small disk. Some forty test and benchmark programs each link the whole
// application; with their debug information uncompressed the build took 8 GB, and a build machine
// with less room stopped half-way with "No space left on device".

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString kConstrucao = QStringLiteral(VELMORA_BUILD_DIR);

// What the build makes that takes room: programs and shared objects (ELF), static libraries (ar)
// and the objects they are made of (ELF too).
bool ehProdutoDaConstrucao(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inicio = f.read(8);
    return inicio.startsWith("\177ELF") || inicio == "!<arch>\n" || inicio == "!<thin>\n";
}

} // namespace

TEST(Construcao, OsProgramasCabemNumDiscoPequeno)
{
    // Today some 2 GB; uncompressed debug information in every program was 8 GB.
    constexpr qint64 kLimite = qint64(4) << 30;

    std::vector<std::pair<qint64, QString>> produtos;
    qint64 total = 0;
    QDirIterator it(kConstrucao, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (!ehProdutoDaConstrucao(caminho))
            continue;
        const qint64 tamanho = QFileInfo(caminho).size();
        total += tamanho;
        produtos.emplace_back(tamanho, caminho);
    }
    ASSERT_FALSE(produtos.empty()) << "nothing built under " << kConstrucao.toStdString();

    std::sort(produtos.begin(), produtos.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::string maiores;
    for (std::size_t i = 0; i < std::min<std::size_t>(produtos.size(), 10); ++i)
        maiores += "\n  " + std::to_string(produtos[i].first >> 20) + " MB " + produtos[i].second.toStdString();
    EXPECT_LT(total, kLimite) << (total >> 20) << " MB in " << produtos.size() << " files; the largest:" << maiores;

    // A benchmark program keeps its symbols but not the application's debug information.
    for (const auto &[tamanho, caminho] : produtos) {
        if (QFileInfo(caminho).fileName().startsWith(QStringLiteral("bench_"))) {
            EXPECT_LT(tamanho, qint64(60) << 20) << caminho.toStdString();
        }
    }
}
