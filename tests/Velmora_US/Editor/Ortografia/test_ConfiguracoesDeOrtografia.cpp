// The spell checker's options window over the physician's word list: a long list opens whole and
// in order, and a file that is no word list is refused with a message and left as it is.

#include "AmbienteDeTeste.h"
#include "Editor/Ortografia/ConfiguracoesDeOrtografia.h"
#include "Editor/Ortografia/DicionarioCustomizado.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>

#include <algorithm>

class ConfiguracoesDeOrtografiaTeste : public AmbienteDeTeste
{
protected:
    void gravarLista(const QByteArray &bytes)
    {
        QFile f(DicionarioCustomizado::caminho());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray lerLista() const
    {
        QFile f(DicionarioCustomizado::caminho());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Words of lower-case letters "aaaa".."zzzz"-like, the n-th one; some with a capital first letter.
static QString palavraNumero(int n)
{
    QString p;
    for (int i = 0; i < 5; ++i, n /= 26)
        p.prepend(QChar(u'a' + n % 26));
    return p;
}

TEST_F(ConfiguracoesDeOrtografiaTeste, ListaDeCemMilPalavrasAbreInteiraEmOrdem)
{
    constexpr int kPalavras = 100'000;
    QStringList palavras;
    for (int i = 0; i < kPalavras; ++i)
        palavras.append(i % 3 == 0 ? palavraNumero(i * 7).left(1).toUpper() + palavraNumero(i * 7).mid(1) : palavraNumero(i * 7));
    QStringList embaralhadas = palavras;
    std::shuffle(embaralhadas.begin(), embaralhadas.end(), *QRandomGenerator::global());
    gravarLista(embaralhadas.join(QLatin1Char('\n')).toUtf8() + '\n');

    TFormConfiguracoesDeOrtografia janela;
    janela.definirCorretor(nullptr);
    EXPECT_TRUE(dialogos->textos().isEmpty());
    QStringList esperadas = palavras;
    std::sort(esperadas.begin(), esperadas.end(), [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    const QStringList naTela = janela.palavrasNaTela();
    ASSERT_EQ(naTela.size(), kPalavras);
    EXPECT_EQ(naTela, esperadas);

    // A word added takes its place among them; one already there is not added again.
    janela.edtNovaPalavra->setText(QStringLiteral("ecovelmora"));
    janela.btnAdicionarPalavra->click();
    janela.edtNovaPalavra->setText(esperadas[500]);
    janela.btnAdicionarPalavra->click();
    esperadas.append(QStringLiteral("ecovelmora"));
    std::sort(esperadas.begin(), esperadas.end(), [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    EXPECT_EQ(janela.palavrasNaTela(), esperadas);
}

// Files that are no word list: too large, binary, a control character among the words. The window
// says so, shows no words and writes nothing over the file; the list refuses additions too.
TEST_F(ConfiguracoesDeOrtografiaTeste, ArquivoQueNaoEListaDePalavrasERecusado)
{
    QByteArray grande;
    while (grande.size() <= DicionarioCustomizado::kTamanhoMaximoDaLista)
        grande += "ecotextura\nhomogenea\n";
    QByteArray binario(4096, '\0');
    for (int i = 0; i < binario.size(); ++i)
        binario[i] = char((i * 37) % 256);
    const struct {
        const char *nome;
        QByteArray bytes;
        QString motivo;
        // clang-format off
    } casos[] = {
        {"maior que 16 MB", grande, QStringLiteral("tem mais de 16 MB")},
        {"binário", binario, QStringLiteral("contém caracteres de controle (é um arquivo binário ou danificado)")},
        {"caractere de controle", QByteArray("fígado\nba\x01ço\n"), QStringLiteral("contém caracteres de controle (é um arquivo binário ou danificado)")},
    };
    // clang-format on
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogos->limpar();
        gravarLista(caso.bytes);
        const QString lista = DicionarioCustomizado::caminho();
        const QString motivo = lista + QStringLiteral(" não é uma lista de palavras: ") + caso.motivo;
        {
            TFormConfiguracoesDeOrtografia janela;
            janela.definirCorretor(nullptr);
            ASSERT_EQ(dialogos->textos().size(), 1);
            EXPECT_EQ(dialogos->textos()[0],
                      QStringLiteral("O dicionário do usuário não foi aberto: ") + motivo + QStringLiteral(". O arquivo foi mantido como está."));
            EXPECT_TRUE(janela.palavrasNaTela().isEmpty());
            janela.edtNovaPalavra->setText(QStringLiteral("Kistos"));
            janela.btnAdicionarPalavra->click();
            EXPECT_FALSE(janela.gravar());
            ASSERT_EQ(dialogos->textos().size(), 2);
            EXPECT_EQ(dialogos->textos()[1],
                      QStringLiteral("Não foi possível gravar o dicionário do usuário: ") + DicionarioCustomizado::listaIlegivel(motivo));
        }
        QString erro;
        EXPECT_FALSE(DicionarioCustomizado::adicionar(QStringLiteral("Kistos"), &erro));
        EXPECT_EQ(erro, motivo);
        EXPECT_TRUE(DicionarioCustomizado::palavras().isEmpty());
        EXPECT_TRUE(lerLista() == caso.bytes) << "the file is left as it was";
    }
}
