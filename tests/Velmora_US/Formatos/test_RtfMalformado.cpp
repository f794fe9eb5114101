#include "AuxiliarRtf.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoOculto.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// Whatever was read is written and read back with its text and hidden runs, and from then on
// the document and its RTF stay the same (the first pass may name fonts the input left to default).
void verificarIdaEVolta(const QTextDocument &doc, const std::string &caso)
{
    RtfWriter w;
    RtfReader leitor;
    QTextDocument primeiro;
    EXPECT_TRUE(leitor.ler(w.escrever(&doc), &primeiro)) << caso << ": " << leitor.errorString().toStdString();
    EXPECT_EQ(TextoOculto::textoVisivel(&primeiro), TextoOculto::textoVisivel(&doc)) << caso;
    EXPECT_EQ(TextoOculto::textosOcultos(&primeiro), TextoOculto::textosOcultos(&doc)) << caso;
    const QByteArray escrito = w.escrever(&primeiro);
    QTextDocument segundo;
    EXPECT_TRUE(leitor.ler(escrito, &segundo)) << caso;
    EXPECT_EQ(descrever(segundo), descrever(primeiro)) << caso;
    EXPECT_EQ(w.escrever(&segundo), escrito) << caso;
}

QString repetir(const QString &s, int n)
{
    return s.repeated(n);
}

} // namespace

TEST(RtfMalformadoTeste, LeOQuePodeERelataOErro)
{
    struct Caso {
        const char *nome;
        QString rtf;
        QString textoVisivel; // what the reader still gets out of it
        QString trechoDoErro; // a piece of errorString()
    };
    // clang-format off
    const QList<Caso> casos = {
        {"vazio", QString(), QString(), QStringLiteral("não é RTF")},
        {"texto simples", QStringLiteral("Laudo sem RTF"), QString(), QStringLiteral("não é RTF")},
        {"cortado", QStringLiteral("{\\rtf1 Olá {\\b mundo"), QStringLiteral("Olá mundo"), QStringLiteral("faltam 2")},
        {"chaves a mais", QStringLiteral("{\\rtf1 a}}}b"), QStringLiteral("a"), QStringLiteral("depois do fim")},
        {"hexa inválido", QStringLiteral("{\\rtf1 a\\'zz b\\'4}"), QStringLiteral("azz b"), QStringLiteral("\\'hh")},
        {"hexa no fim", QStringLiteral("{\\rtf1 a\\'"), QStringLiteral("a"), QStringLiteral("\\'hh")},
        {"barra no fim", QStringLiteral("{\\rtf1 a\\"), QStringLiteral("a"), QStringLiteral("Barra invertida")},
        {"palavra enorme", QStringLiteral("{\\rtf1 \\") + repetir(QStringLiteral("a"), 5000) + QStringLiteral(" x}"),
         QStringLiteral("x"), QStringLiteral("longa demais")},
        {"número enorme", QStringLiteral("{\\rtf1 \\fs99999999999999999999 x\\u123456789012 y}"),
         QStringLiteral("x\uFFFD"), QStringLiteral("Número longo")},
        {"binário cortado", QStringLiteral("{\\rtf1 a{\\pict\\pngblip\\bin999999 abc}}"), QStringLiteral("a"),
         QStringLiteral("binários cortados")},
        {"imagem ruim", QStringLiteral("{\\rtf1 a{\\pict\\pngblip 89504e47zz0d0a1}b}"), QStringLiteral("ab"),
         QStringLiteral("imagem")},
        {"aninhamento fundo", QStringLiteral("{\\rtf1 ") + repetir(QStringLiteral("{"), 100000) + QStringLiteral("x")
                                  + repetir(QStringLiteral("}"), 100000) + QStringLiteral("}"),
         QStringLiteral("x"), QStringLiteral("fundo demais")},
        {"aninhamento cortado", QStringLiteral("{\\rtf1 ") + repetir(QStringLiteral("{\\b "), 50000) + QStringLiteral("x"),
         QStringLiteral("x"), QStringLiteral("faltam 50001")},
    };
    // clang-format on
    for (const Caso &c : casos) {
        QTextDocument doc;
        RtfReader leitor;
        EXPECT_FALSE(leitor.ler(c.rtf, &doc)) << c.nome;
        EXPECT_TRUE(leitor.errorString().contains(c.trechoDoErro)) << c.nome << ": " << leitor.errorString().toStdString();
        EXPECT_EQ(TextoOculto::textoVisivel(&doc), c.textoVisivel) << c.nome;
        verificarIdaEVolta(doc, c.nome);
    }
}

TEST(RtfMalformadoTeste, TextoQueNaoEhRtfNaoApagaODocumento)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Laudo em edição"));
    RtfReader leitor;
    EXPECT_FALSE(leitor.ler(QByteArray("PK\x03\x04 um DOCX"), &doc));
    EXPECT_FALSE(leitor.errorString().isEmpty());
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Laudo em edição"));
}

TEST(RtfMalformadoTeste, TabelasEstranhasNaoQuebram)
{
    struct Caso {
        const char *nome;
        QString corpo;
        int colunas;
    };
    QString bordasCrescentes;
    for (int i = 1; i <= 100000; ++i)
        bordasCrescentes += QStringLiteral("\\cellx") + QString::number(i * 40);
    // clang-format off
    const QList<Caso> casos = {
        {"célula sem tabela", QStringLiteral("\\cell\\row\\intbl x\\cell\\cell\\row\\trowd\\cellx-5\\cellx0 y\\row"), 2},
        {"cellx sem fim", QStringLiteral("\\trowd") + repetir(QStringLiteral("\\cellx100"), 100000)
                              + QStringLiteral("\\intbl a\\cell\\row"), 1},
        {"bordas sem fim", QStringLiteral("\\trowd") + bordasCrescentes + QStringLiteral("\\intbl a\\cell\\row"), 63},
        {"células sem fim", QStringLiteral("\\trowd\\cellx100\\intbl ") + repetir(QStringLiteral("a\\cell "), 1000)
                                + QStringLiteral("\\row"), 63},
        {"linha em grupo aberto", QStringLiteral("{\\trowd\\cellx100\\intbl a\\cell {\\trowd\\cellx50\\cellx900\\intbl b\\cell c\\cell\\row}"), 3},
    };
    // clang-format on
    for (const Caso &c : casos) {
        QTextDocument doc;
        RtfReader leitor;
        leitor.ler(QStringLiteral("{\\rtf1 ") + c.corpo + u'}', &doc);
        QTextTable *t = nullptr;
        for (auto it = doc.rootFrame()->begin(); !it.atEnd() && !t; ++it)
            t = qobject_cast<QTextTable *>(it.currentFrame());
        ASSERT_TRUE(t) << c.nome;
        EXPECT_EQ(t->columns(), c.colunas) << c.nome;
        verificarIdaEVolta(doc, c.nome);
    }
}

TEST(RtfMalformadoTeste, CaracteresDeControleECabecalhosAninhados)
{
    QTextDocument doc;
    RtfReader leitor;
    const QString rtf = QStringLiteral("{\\rtf1 a") + QChar(0)
        + QStringLiteral("b\u0001c\uFFFCd\uFDD0e\u2029f"
                         "{\\header {\\header x}{\\footer y}z}}");
    EXPECT_TRUE(leitor.ler(rtf, &doc)) << leitor.errorString().toStdString();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("abcdef"));
    EXPECT_EQ(leitor.pagina().documentoDoCabecalho()->toPlainText(), QStringLiteral("z"));
    EXPECT_TRUE(leitor.pagina().rodape.isEmpty());
}

// Damaged files (made by hand, and inputs of the fuzz target's corpus) are read without harm;
// for the hand-made ones the readable text and an error are known.
TEST(RtfMalformadoTeste, ArquivosGuardados)
{
    const QHash<QString, QString> textoEsperado = {
        {QStringLiteral("bytes_mistos.rtf"), QStringLiteral("Ação ÿþ ézz \uF0B7 Ã( fim")},
        {QStringLiteral("laudo_cortado_na_imagem.rtf"), QStringLiteral("Texto antes")},
        {QStringLiteral("tabela_desbalanceada.rtf"), QStringLiteral("\na\n\nb")},
    };
    const QDir pasta(arquivoDeTeste(QString()));
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    ASSERT_GE(arquivos.size(), textoEsperado.size());
    for (const QString &nome : arquivos) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        QTextDocument doc;
        RtfReader leitor;
        const bool ok = leitor.ler(f.readAll(), &doc);
        if (textoEsperado.contains(nome)) {
            EXPECT_FALSE(ok) << nome.toStdString();
            EXPECT_FALSE(leitor.errorString().isEmpty()) << nome.toStdString();
            EXPECT_EQ(TextoOculto::textoVisivel(&doc), textoEsperado.value(nome)) << nome.toStdString();
        }
        verificarIdaEVolta(doc, nome.toStdString());
    }
}
