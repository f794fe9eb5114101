// The inventory comparison behind every form and settings-window inventory: a file that differs
// fails naming its first different line, a missing one fails, and the rewrite mode
// (VELMORA_GRAVAR_INVENTARIOS=1) writes the file and ends the test skipped, so a rewriting run
// never counts as a pass.

#include "InventarioEmArquivo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>

#include <optional>

namespace {

const char *const kVariavel = "VELMORA_GRAVAR_INVENTARIOS";

// Sets or clears the rewrite mode for one comparison and puts the environment back after it.
class ModoDeRegravacao
{
public:
    explicit ModoDeRegravacao(bool regravar)
        : m_havia(qEnvironmentVariableIsSet(kVariavel))
        , m_antes(qgetenv(kVariavel))
    {
        if (regravar)
            qputenv(kVariavel, "1");
        else
            qunsetenv(kVariavel);
    }
    ~ModoDeRegravacao()
    {
        if (m_havia)
            qputenv(kVariavel, m_antes);
        else
            qunsetenv(kVariavel);
    }

private:
    bool m_havia;
    QByteArray m_antes;
};

struct Caso {
    const char *descricao;
    std::optional<QByteArray> noArquivo; // nothing: the file is missing
    QStringList linhas;
    bool regravar;
    testing::TestPartResult::Type resultado; // kSuccess: the comparison reports nothing
    const char *mensagem; // part of the reported message
    QByteArray arquivoDepois; // the file after the comparison
};

} // namespace

TEST(InventarioEmArquivo, ComparaOuRegravaSemContarComoPassou)
{
    using T = testing::TestPartResult;
    const QStringList linhas = {QStringLiteral("chbA caixa"), QStringLiteral("nudB campo 0,70")};
    const Caso casos[] = {
        {"igual", QByteArray("chbA caixa\nnudB campo 0,70\n"), linhas, false, T::kSuccess, "", "chbA caixa\nnudB campo 0,70\n"},
        {"outra linha 2", QByteArray("chbA caixa\nnudB campo 0,60\n"), linhas, false, T::kNonFatalFailure,
         "linha 2\n  esperado: nudB campo 0,60\n  no teste: nudB campo 0,70", "chbA caixa\nnudB campo 0,60\n"},
        {"uma linha a mais", QByteArray("chbA caixa\n"), linhas, false, T::kNonFatalFailure, "esperado: (nada)", "chbA caixa\n"},
        {"ausente", std::nullopt, linhas, false, T::kFatalFailure, "inventário ausente", ""},
        {"regravado", QByteArray("chbA caixa\nnudB campo 0,60\n"), linhas, true, T::kSkip, "rewrote ", "chbA caixa\nnudB campo 0,70\n"},
        {"regravado sem existir", std::nullopt, linhas, true, T::kSkip, "rewrote ", "chbA caixa\nnudB campo 0,70\n"},
        {"regravado igual", QByteArray("chbA caixa\nnudB campo 0,70\n"), linhas, true, T::kSkip, "rewrote ", "chbA caixa\nnudB campo 0,70\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QString caminho = pasta.filePath(QStringLiteral("Inventario.txt"));
        if (c.noArquivo) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(*c.noArquivo), c.noArquivo->size());
        }

        testing::TestPartResultArray resultados;
        {
            const ModoDeRegravacao modo(c.regravar);
            const testing::ScopedFakeTestPartResultReporter captura(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                                    &resultados);
            inventario::compararComArquivoEm(pasta.path(), c.linhas, QStringLiteral("Inventario.txt"), QStringLiteral("no teste"));
        }

        if (c.resultado == T::kSuccess) {
            EXPECT_EQ(resultados.size(), 0);
        } else {
            ASSERT_EQ(resultados.size(), 1);
            const T &r = resultados.GetTestPartResult(0);
            EXPECT_EQ(r.type(), c.resultado) << r.message();
            EXPECT_NE(std::string(r.message()).find(c.mensagem), std::string::npos) << r.message();
            if (c.resultado == T::kSkip) {
                EXPECT_NE(std::string(r.message()).find(caminho.toStdString()), std::string::npos) << r.message();
            }
        }
        QFile depois(caminho);
        if (c.arquivoDepois.isEmpty()) {
            EXPECT_FALSE(depois.exists()) << "the comparison wrote a file";
        } else {
            ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
            EXPECT_EQ(depois.readAll(), c.arquivoDepois);
        }
    }
}
