// The readers of what the update service checks: the version note of a program file and the
// members and version of a Debian package, on good input and on damaged input, whose every offset
// must stay inside the bytes given.

#include "AmbienteDeTeste.h"
#include "LeitorDeElf.h"
#include "Ostrak_RotinasGerais.h"
#include "PacoteDebian.h"
#include "PacoteDeTeste.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <cstring>

namespace {

// ---- The version note --------------------------------------------------------------------------

// A minimal ELF image: the header, one note section holding `nota`, its section header.
QByteArray elfComNota(bool bits64, bool grandeEndian, const QByteArray &nota)
{
    // Writes the low bytes of v in the byte order of the image: 64 in two bytes is 40 00 in
    // little-endian and 00 40 in big-endian.
    const auto numero = [grandeEndian](quint64 v, int bytes) {
        QByteArray b(bytes, '\0');
        for (int i = 0; i < bytes; ++i)
            b[grandeEndian ? bytes - 1 - i : i] = char((v >> (8 * i)) & 0xff);
        return b;
    };
    const int tamCabecalho = bits64 ? 64 : 52;
    const int tamSecao = bits64 ? 64 : 40;
    // The note follows the header directly and the section table follows the note. A 32-byte note
    // in a 64-bit image thus starts at 64, its table starts at 96 and the image ends at 160.
    const quint64 inicioDaNota = quint64(tamCabecalho);
    const quint64 inicioDasSecoes = inicioDaNota + quint64(nota.size());
    // The literal is split because E is a hexadecimal digit: joined, "\x7fE" would be read as one
    // longer escape. The next three bytes give the class, the byte order and the format version.
    QByteArray e = QByteArray("\x7f"
                              "ELF")
        + char(bits64 ? 2 : 1) + char(grandeEndian ? 2 : 1) + char(1);
    // What is not filled in below stays zero, including the count of program headers, so the
    // section table is the sole way to the note in these images.
    e.append(QByteArray(tamCabecalho - e.size(), '\0'));
    const auto por = [&e](int em, const QByteArray &b) { e.replace(em, b.size(), b); };
    if (bits64) {
        // Offset of the section table, size of one entry and number of entries. The 32-bit header
        // holds the same three fields at other places, with a 4-byte offset.
        por(0x28, numero(inicioDasSecoes, 8));
        por(0x3A, numero(quint64(tamSecao), 2));
        por(0x3C, numero(1, 2));
    } else {
        por(0x20, numero(inicioDasSecoes, 4));
        por(0x2E, numero(quint64(tamSecao), 2));
        por(0x30, numero(1, 2));
    }
    e += nota;
    QByteArray secao(tamSecao, '\0');
    // The type sits at byte 4 of an entry in both classes; the note's offset and size, set below,
    // do not share their places.
    secao.replace(4, 4, numero(7, 4)); // SHT_NOTE
    if (bits64) {
        secao.replace(0x18, 8, numero(inicioDaNota, 8));
        secao.replace(0x20, 8, numero(quint64(nota.size()), 8));
    } else {
        secao.replace(0x10, 4, numero(inicioDaNota, 4));
        secao.replace(0x14, 4, numero(quint64(nota.size()), 4));
    }
    return e + secao;
}

// Builds one note record: the owner's length, the description's length and the type, each in 32
// bits, then the two texts padded to 4 bytes. A nonzero tamanhoDeclarado replaces only the length
// written in the record, so that it can disagree with the bytes that follow; zero means the real
// length.
QByteArray nota(bool grandeEndian, const QByteArray &dono, quint32 tipo, const QByteArray &descricao, quint32 tamanhoDeclarado = 0)
{
    const auto n32 = [grandeEndian](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[grandeEndian ? 3 - i : i] = char((v >> (8 * i)) & 0xff);
        return b;
    };
    // The outer % 4 keeps an aligned text from gaining four zeros: 10 bytes get 2 more, 8 bytes
    // get none. The padding is not counted in the lengths.
    const auto alinhado = [](QByteArray b) { return b.append(QByteArray((4 - b.size() % 4) % 4, '\0')); };
    // The closing zero counts in the owner's length, so "Velmora" is declared as 8 bytes.
    QByteArray donoComFim = dono + '\0';
    return n32(quint32(donoComFim.size())) + n32(tamanhoDeclarado ? tamanhoDeclarado : quint32(descricao.size())) + n32(tipo) + alinhado(donoComFim)
        + alinhado(descricao);
}

TEST(LeitorDeElf, NotaEmCadaFormatoEImagensDanificadas)
{
    struct Caso {
        const char *nome;
        QByteArray imagem;
        QString esperado;
    };
    // The length is given because the constructor would otherwise stop at the zero; the
    // description here is nine characters and their terminator.
    const QByteArray versao("3.2.0.118\0", 10);
    // Rows without a version differ from a good image in one respect where they can. The declared
    // length 0xFFFFFFF0 is one that a 32-bit sum would wrap: with the 12-byte record head and the
    // 8-byte owner it comes to 4. The image with the header alone has its table offset exactly at
    // the end of the data.
    const Caso casos[] = {
        {"64 bits, little-endian", elfComNota(true, false, nota(false, "Velmora", 1, versao)), QStringLiteral("3.2.0.118")},
        {"64 bits, big-endian", elfComNota(true, true, nota(true, "Velmora", 1, versao)), QStringLiteral("3.2.0.118")},
        {"32 bits, little-endian", elfComNota(false, false, nota(false, "Velmora", 1, versao)), QStringLiteral("3.2.0.118")},
        {"32 bits, big-endian", elfComNota(false, true, nota(true, "Velmora", 1, versao)), QStringLiteral("3.2.0.118")},
        {"outra nota antes da nossa", elfComNota(true, false, nota(false, "GNU", 3, "abcdefgh") + nota(false, "Velmora", 1, versao)),
         QStringLiteral("3.2.0.118")},
        {"outro dono", elfComNota(true, false, nota(false, "Velmorb", 1, versao)), QString()},
        {"outro tipo", elfComNota(true, false, nota(false, "Velmora", 2, versao)), QString()},
        {"versão que não são quatro números", elfComNota(true, false, nota(false, "Velmora", 1, QByteArray("3.2.x.1\0", 8))), QString()},
        {"versão sem fim dentro da nota", elfComNota(true, false, nota(false, "Velmora", 1, "3.2.0.1")), QStringLiteral("3.2.0.1")},
        {"descrição declarada além da seção", elfComNota(true, false, nota(false, "Velmora", 1, versao, 0xFFFFFFF0u)), QString()},
        {"cabeçalho apenas", elfComNota(true, false, QByteArray()).left(64), QString()},
        {"não é ELF", QByteArray(200, 'x'), QString()},
        {"vazio", QByteArray(), QString()},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(LeitorDeElf::versao(c.imagem), c.esperado) << c.nome;

    // Every cut of a real image, and offsets thrown out of range, give no version and no fault.
    const QByteArray inteira = elfComNota(true, false, nota(false, "Velmora", 1, versao));
    // The section header is the last part of the image, so even the cut that loses a single byte
    // leaves it incomplete. The loop stops short of the full size, which would give the version.
    for (int n = 0; n < inteira.size(); ++n)
        EXPECT_EQ(LeitorDeElf::versao(inteira.left(n)), QString()) << n;
    // With 0x3C damaged the table claims 65535 entries while its first one is still good; the
    // expected empty result means a table that does not fit is refused whole, not read as far as
    // it goes.
    for (const int campo : {0x28, 0x3A, 0x3C}) {
        // A new copy for each field, so that each damage is tested alone.
        QByteArray danificada = inteira;
        std::memset(danificada.data() + campo, 0xFF, campo == 0x28 ? 8 : 2);
        EXPECT_EQ(LeitorDeElf::versao(danificada), QString()) << campo;
    }
}

TEST(LeitorDeElf, ProgramaDeVerdadeDestaConstrucao)
{
    // The test program reads its own file, so it must be linked with the version note, holding the
    // same VELMORA_VERSAO this source is compiled with.
    QFile programa(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(programa.open(QIODevice::ReadOnly));
    QByteArray imagem = programa.readAll();
    EXPECT_EQ(LeitorDeElf::versao(imagem), QStringLiteral(VELMORA_VERSAO));
    // Without its section table the note is still found in its note segment.
    std::memset(imagem.data() + 0x28, 0xFF, 8);
    // Offset 0x28 is the table's offset in the 64-bit header, so this step presumes a 64-bit
    // build. The program headers have their own fields and stay intact, unlike in the images built
    // above, which have none and lose their version to the same damage.
    EXPECT_EQ(LeitorDeElf::versao(imagem), QStringLiteral(VELMORA_VERSAO));
}

// ---- The Debian package -------------------------------------------------------------------------

TEST(PacoteDebian, MembrosEVersao)
{
    const QByteArray assinatura("assinatura DER de teste");
    const QByteArray deb = PacoteDeTeste::pacote(QStringLiteral("3.2.0.118"), {{"_velmora.p7s", assinatura}});
    // The same m receives all three packages of this test, so each reading must also replace what
    // the one before left in it.
    PacoteDebian::Membros m;
    QString erro, versao;
    ASSERT_TRUE(PacoteDebian::lerMembros(deb, &m, &erro)) << erro.toStdString();
    // The signature comes back as raw bytes: this text is no DER structure, and reading the
    // members does not depend on its being one.
    EXPECT_EQ(m.assinatura, assinatura);
    // The signed statement names each of the three members with its length and digest.
    const QByteArray controle =
        PacoteDeTeste::tar({{"./control", "Package: velmora-us\nVersion: 3.2.0.118\nArchitecture: all\nDescription: pacote de teste\n"}});
    // The comparison is byte by byte, so the fields written here must be those
    // PacoteDeTeste::pacote writes, in the same order.
    EXPECT_EQ(m.controle, controle);
    // One line of the statement: name, length in bytes and SHA-256 in lowercase hexadecimal,
    // separated by single spaces and closed by a line feed.
    const auto linha = [](const QByteArray &nome, const QByteArray &dados) {
        return nome + ' ' + QByteArray::number(dados.size()) + ' ' + QCryptographicHash::hash(dados, QCryptographicHash::Sha256).toHex() + '\n';
    };
    // The lines follow the order of the members in the package. The signature member has no line,
    // although this package carries one.
    EXPECT_EQ(m.declaracao,
              "VELMORA-PACOTE 1\n" + linha("debian-binary", "2.0\n") + linha("control.tar", controle) + linha("data.tar", PacoteDeTeste::tar({})));
    // As "sha256sum" writes it.
    EXPECT_TRUE(m.declaracao.startsWith("VELMORA-PACOTE 1\ndebian-binary 4 d526eb4e878a23ef26ae190031b4efd2d58ed66789ac049ea3dbaf74c9df7402\n"));
    ASSERT_TRUE(PacoteDebian::lerVersao(m.controle, &versao, &erro)) << erro.toStdString();
    EXPECT_EQ(versao, QStringLiteral("3.2.0.118"));

    // Unsigned: the members are read, the signature is empty.
    ASSERT_TRUE(PacoteDebian::lerMembros(PacoteDeTeste::pacote(QStringLiteral("1.0.0.0")), &m, &erro));
    // m still held the first package's signature before this reading, so an empty value also shows
    // that it was cleared.
    EXPECT_TRUE(m.assinatura.isEmpty());

    // No Version field.
    ASSERT_TRUE(PacoteDebian::lerMembros(PacoteDeTeste::pacote(QString()), &m, &erro));
    // Reading the members succeeds without a version; its absence is reported only when the
    // control part is read.
    EXPECT_FALSE(PacoteDebian::lerVersao(m.controle, &versao, &erro));
    EXPECT_EQ(erro, QStringLiteral("o pacote não tem o campo Version"));
}

TEST(PacoteDebian, FormasRecusadas)
{
    // Shared parts of the packages below, most of which break the accepted layout in one point:
    // debian-binary with format 2.0, control.tar, data.tar, then at most _velmora.p7s and nothing
    // after it. The cut package loses its last 700 bytes, so it ends before its contents do.
    const QByteArray controle = PacoteDeTeste::tar({{"./control", "Version: 1.0.0.0\n"}});
    const QByteArray dados = PacoteDeTeste::tar({});
    using Membros = QList<std::pair<QByteArray, QByteArray>>;
    // clang-format off
    const std::pair<const char *, QByteArray> casos[] = {
        {"não é ar", QByteArray("PK\x03\x04 não é pacote")},
        {"vazio", QByteArray()},
        {"sem data.tar", PacoteDeTeste::ar(Membros{{"debian-binary", "2.0\n"}, {"control.tar", controle}})},
        {"assinatura antes dos dados", PacoteDeTeste::ar(Membros{{"debian-binary", "2.0\n"}, {"control.tar", controle}, {"_velmora.p7s", "x"}, {"data.tar", dados}})},
        {"membro a mais depois da assinatura",
         PacoteDeTeste::ar(Membros{{"debian-binary", "2.0\n"}, {"control.tar", controle}, {"data.tar", dados}, {"_velmora.p7s", "x"}, {"_outro", "y"}})},
        {"membro desconhecido", PacoteDeTeste::ar(Membros{{"debian-binary", "2.0\n"}, {"control.tar", controle}, {"data.tar", dados}, {"leia-me", "x"}})},
        {"formato 3.0", PacoteDeTeste::ar(Membros{{"debian-binary", "3.0\n"}, {"control.tar", controle}, {"data.tar", dados}})},
        {"membro cortado", PacoteDeTeste::pacote(QStringLiteral("1.0.0.0")).chopped(700)},
    };
    // clang-format on
    for (const auto &[nome, bytes] : casos) {
        PacoteDebian::Membros m;
        // Declared inside the loop so that a message from an earlier case cannot pass for this
        // one's.
        QString erro;
        EXPECT_FALSE(PacoteDebian::lerMembros(bytes, &m, &erro)) << nome;
        EXPECT_FALSE(erro.isEmpty()) << nome;
    }
    QString versao, erro;
    // Called without lerMembros before it, lerVersao must itself refuse bytes that are no archive.
    EXPECT_FALSE(PacoteDebian::lerVersao("não é tar", &versao, &erro));
}

// The control file is one deb822 paragraph: only a line's start names a field.
TEST(PacoteDebian, ArquivoDeControleComoUmParagrafo)
{
    struct Caso {
        const char *nome;
        QList<std::pair<QByteArray, QByteArray>> entradas; // of the control part
        QString versao; // empty: refused
    };
    const QByteArray bom = "Package: velmora-us\nVersion: 0.0.0.1\nArchitecture: all\n";
    // clang-format off
    const Caso casos[] = {
        {"versão na continuação da descrição", {{"./control", bom + "Description: teste\n version: 99.0.0.0\n"}}, QStringLiteral("0.0.0.1")},
        {"descrição antes da versão", {{"./control", "Package: velmora-us\nDescription: teste\n Version: 99.0.0.0\nVersion: 0.0.0.1\n"}},
         QStringLiteral("0.0.0.1")},
        {"nome do campo em outra caixa, linhas em branco antes", {{"control", "\n\npackage: velmora-us\nVERSION:1.2.3.4\n"}}, QStringLiteral("1.2.3.4")},
        {"comentário com Version", {{"./control", "# Version: 99.0.0.0\n" + bom}}, QStringLiteral("0.0.0.1")},
        {"só a continuação tem a versão", {{"./control", "Package: velmora-us\nDescription: teste\n version: 99.0.0.0\n"}}, QString()},
        {"campo repetido", {{"./control", bom + "Version: 99.0.0.0\n"}}, QString()},
        {"segundo parágrafo", {{"./control", bom + "\nVersion: 99.0.0.0\n"}}, QString()},
        {"continuação no início", {{"./control", " Version: 99.0.0.0\n" + bom}}, QString()},
        {"linha sem campo", {{"./control", bom + "lixo\n"}}, QString()},
        {"versão em duas linhas", {{"./control", "Package: velmora-us\nVersion: 0.0.0.1\n 99\n"}}, QString()},
        {"outro pacote", {{"./control", "Package: outro\nVersion: 99.0.0.0\n"}}, QString()},
        {"sem Package", {{"./control", "Version: 99.0.0.0\n"}}, QString()},
        {"dois arquivos de controle", {{"./control", bom}, {"control", "Package: velmora-us\nVersion: 99.0.0.0\n"}}, QString()},
        {"o segundo por outro caminho", {{"./control", bom}, {"./x/../control", "Package: velmora-us\nVersion: 99.0.0.0\n"}}, QString()},
    };
    // clang-format on
    for (const Caso &c : casos) {
        QString versao, erro;
        // The entries go in as given, so "./control", "control" and "./x/../control" must all
        // count as the control file for the duplicates to be noticed.
        const bool lida = PacoteDebian::lerVersao(PacoteDeTeste::tar(c.entradas), &versao, &erro);
        EXPECT_EQ(lida, !c.versao.isEmpty()) << c.nome << ": " << erro.toStdString();
        EXPECT_EQ(versao, c.versao) << c.nome;
        if (!lida) {
            EXPECT_FALSE(erro.isEmpty()) << c.nome;
        }
    }
}

// Takes from AmbienteDeTeste the folder and the file helpers, since Sto_GetFmtFileVersion works on
// a path while the readers above take bytes.
class VersaoDoArquivo : public AmbienteDeTeste
{
};

TEST_F(VersaoDoArquivo, PacoteNaPastaTemAVersaoDoControle)
{
    gravarArquivo(QStringLiteral("Instala_Velmora_US.deb"), PacoteDeTeste::pacote(QStringLiteral("3.2.0.118")));
    // The four numbers of the control file's version fill the four %d in order.
    EXPECT_EQ(Sto_GetFmtFileVersion(caminho(QStringLiteral("Instala_Velmora_US.deb")), QStringLiteral("%d.%d.%d.%d")), QStringLiteral("3.2.0.118"));
    gravarArquivo(QStringLiteral("sem_versao.deb"), PacoteDeTeste::pacote(QString()));
    // A package without a version gives an empty text, not zeros put into the format.
    EXPECT_EQ(Sto_GetFmtFileVersion(caminho(QStringLiteral("sem_versao.deb")), QStringLiteral("%d.%d.%d.%d")), QString());
}

} // namespace
