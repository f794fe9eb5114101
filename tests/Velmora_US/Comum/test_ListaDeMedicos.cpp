#include "AmbienteDeTeste.h"
#include "Comum/ListaDeMedicos.h"
#include "Editor/Ortografia/DicionarioCustomizado.h"
#include "Ostrak_RotinasGerais.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

class ListaDeMedicosTeste : public AmbienteDeTeste
{
};

TEST_F(ListaDeMedicosTeste, LeTodasAsLinhasEmOrdemAlfabetica)
{
    // Windows-1252 bytes, a blank line in the middle, no break after the last line.
    gravarArquivo(QStringLiteral("medicos.dat"), QByteArray("Dr. Z\xE9 Melo, CRM 2\r\n\r\nDra. \xC1urea Lima\r\ndr. carlos"));
    QStringList medicos;
    ASSERT_TRUE(TListaDeMedicos::ler(&medicos));
    // clang-format off
    EXPECT_EQ(medicos, (QStringList{QString(), QStringLiteral("dr. carlos"), QStringLiteral("Dr. Zé Melo, CRM 2"),
                                    QStringLiteral("Dra. Áurea Lima")}));
    // clang-format on
    QFile::remove(caminho(QStringLiteral("medicos.dat")));
    ASSERT_TRUE(TListaDeMedicos::ler(&medicos));
    EXPECT_TRUE(medicos.isEmpty());
}

TEST_F(ListaDeMedicosTeste, GravaNaPaginaDoWindowsOuEmUtf8QuandoPrecisa)
{
    ASSERT_TRUE(TListaDeMedicos::gravar({QStringLiteral("Dra. Áurea"), QString(), QStringLiteral("Dr. Zé")}));
    EXPECT_EQ(lerArquivo(QStringLiteral("MEDICOS.DAT")), QByteArray("Dra. \xC1urea\r\n\r\nDr. Z\xE9\r\n"));
    // A letter the Windows code page lacks would become "?": the file is written in UTF-8 then.
    ASSERT_TRUE(TListaDeMedicos::gravar({QStringLiteral("Dr. Zé"), QStringLiteral("Dra. Ewa Łukasiewicz")}));
    QStringList medicos;
    ASSERT_TRUE(TListaDeMedicos::ler(&medicos));
    EXPECT_EQ(medicos, (QStringList{QStringLiteral("Dr. Zé"), QStringLiteral("Dra. Ewa Łukasiewicz")}));
    ASSERT_TRUE(TListaDeMedicos::gravar({}));
    EXPECT_TRUE(lerArquivo(QStringLiteral("MEDICOS.DAT")).isEmpty());
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("MEDICOS.DAT"))));
}

// Inserting, replacing and removing keep the list in order and the selection on a real entry.
TEST(ListaDeMedicosEmEdicao, SelecaoSempreValida)
{
    TListaDeMedicos lista({QStringLiteral("Carla"), QStringLiteral("Ana"), QStringLiteral("Bruno")});
    EXPECT_EQ(lista.medicos(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruno"), QStringLiteral("Carla")}));
    EXPECT_EQ(lista.selecionado(), -1);

    lista.inserir(QStringLiteral("Beatriz"));
    EXPECT_EQ(lista.selecionado(), 1);
    EXPECT_EQ(lista.textoSelecionado(), QStringLiteral("Beatriz"));
    lista.inserir(QStringLiteral("Ana")); // a repeated name is added after its twin
    EXPECT_EQ(lista.selecionado(), 1);

    lista.selecionar(3); // Bruno
    lista.substituirSelecionado(QStringLiteral("Zeca"));
    EXPECT_EQ(lista.medicos().last(), QStringLiteral("Zeca"));
    EXPECT_EQ(lista.textoSelecionado(), QStringLiteral("Zeca"));

    lista.excluirSelecionado();
    EXPECT_EQ(lista.selecionado(), 0);
    while (!lista.medicos().isEmpty())
        lista.excluirSelecionado();
    EXPECT_EQ(lista.selecionado(), -1);
    lista.substituirSelecionado(QStringLiteral("ninguém")); // nothing selected: nothing written
    lista.excluirSelecionado();
    EXPECT_TRUE(lista.medicos().isEmpty());
}

TEST(ListaDeMedicosEmEdicao, SelecaoGuardada)
{
    // clang-format off
    const std::tuple<QStringList, const char *, int> casos[] = {
        {{QStringLiteral("Ana")}, "-1", 0},   // a single physician is selected
        {{QStringLiteral("Ana"), QStringLiteral("Bia")}, "-1", -1},
        {{QStringLiteral("Ana"), QStringLiteral("Bia")}, "1", 1},
        {{QStringLiteral("Ana"), QStringLiteral("Bia")}, "7", -1},   // the list was shortened elsewhere
        {{QStringLiteral("Ana")}, "x", 0},
        {{}, "0", -1},
    };
    // clang-format on
    for (const auto &[medicos, guardado, esperado] : casos) {
        TListaDeMedicos lista(medicos);
        lista.selecionarGuardado(QLatin1String(guardado));
        EXPECT_EQ(lista.selecionado(), esperado) << guardado << " em " << medicos.size();
    }
}

TEST_F(ListaDeMedicosTeste, DicionarioCustomizadoEsvaziadoComCopia)
{
    const QString nome = GetUserFromWindows() + QStringLiteral(".adu");
    EXPECT_TRUE(DicionarioCustomizado::Reseta_Dicionario_Customizado()); // none: already empty
    gravarArquivo(nome, "ecogenicidade\nhipoecogênico\n");
    QString erro;
    ASSERT_TRUE(DicionarioCustomizado::Reseta_Dicionario_Customizado(&erro)) << erro.toStdString();
    EXPECT_TRUE(lerArquivo(nome).isEmpty());
    QDirIterator copias(pasta() + QStringLiteral("Copias_de_Seguranca"), {nome}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(copias.hasNext());
    QFile copia(copias.next());
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("ecogenicidade\nhipoecogênico\n"));
}

TEST_F(ListaDeMedicosTeste, DicionarioQueNaoPodeSerGuardadoFicaComoEstava)
{
    const QString nome = GetUserFromWindows() + QStringLiteral(".adu");
    gravarArquivo(nome, "ecogenicidade\n");
    // A file where the copies' folder should be: no copy can be kept.
    gravarArquivo(QStringLiteral("Copias_de_Seguranca"), "x");
    QString erro;
    EXPECT_FALSE(DicionarioCustomizado::Reseta_Dicionario_Customizado(&erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(lerArquivo(nome), QByteArray("ecogenicidade\n"));
}
