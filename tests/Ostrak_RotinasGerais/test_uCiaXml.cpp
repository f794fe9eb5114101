/*
 * Tests TXMLConfig, a store of sections and keys kept in an XML file. It loads on construction,
 * collects writes in memory and puts them on disk in Save or, failing that, when the object ends;
 * this is why many tests use inner blocks and look at the file after them. Three promises run
 * through the tests: unchanged content is not rewritten, a damaged file is copied before anything
 * replaces it, and a failed save reaches the caller or the log. Files are checked through
 * estrutura, raw bytes and modification times.
 */
#include "AmbienteDeTeste.h"
#include "Ostrak_RotinasGerais.h"
#include "uCiaXml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString S = QStringLiteral("Frases_Gerais");
// Stands in the file for an empty value. WriteString puts it there, and ReadString turns it back
// into empty text, even when it arrives as the default.
const QString kVazio = QStringLiteral("\u00A7");

// A file read by a reader of its own, so the tests do not trust the store to check itself:
// "root|Secao:a=x,b=y/Filho|Outra:..." with the attributes in file order.
QString estrutura(const QByteArray &bytes)
{
    QXmlStreamReader r(bytes);
    QString s;
    int nivel = 0;
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement) {
            // nivel is the number of elements open around this one: 0 for the root, 1 for a
            // section, more for anything inside a section. Attributes are listed for sections
            // alone; deeper elements add just "/" and their name.
            if (nivel == 1) {
                QStringList pares;
                for (const auto &a : r.attributes())
                    pares << a.name().toString() + QLatin1Char('=') + a.value().toString();
                s += QLatin1Char('|') + r.name().toString() + QLatin1Char(':') + pares.join(QLatin1Char(','));
            } else {
                s += (nivel == 0 ? QString() : QStringLiteral("/")) + r.name().toString();
            }
            ++nivel;
        } else if (r.isEndElement()) {
            --nivel;
        }
    }
    // A parse error replaces the whole description, so a malformed file cannot match an expected
    // structure by its first half.
    return r.hasError() ? QStringLiteral("ERRO: ") + r.errorString() : s;
}

// A date far in the past and in whole seconds: a fresh write cannot produce it, and a file system
// with coarse times can still store it exactly.
QDateTime antigo()
{
    return QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
}

} // namespace

// Gives the tests one store file and the means to see what happened to it: a forced old date that
// a rewrite would replace, and a list of the copies kept of damaged content.
class XMLConfigTeste : public AmbienteDeTeste
{
protected:
    QString arquivo() const { return caminho(QStringLiteral("frases.FRS")); }

    void envelhecer(const QString &nome)
    {
        // Opened for reading and writing because write-only access would empty the file, and the
        // tests compare its bytes afterwards.
        QFile f(caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(antigo(), QFileDevice::FileModificationTime));
    }
    QDateTime modificadoEm(const QString &nome) const { return QFileInfo(caminho(nome)).lastModified(); }

    QStringList copiasDanificadas() const { return QDir(pasta()).entryList({QStringLiteral("frases.FRS.*.danificado")}, QDir::Files); }
};

TEST_F(XMLConfigTeste, NovoArquivoGuardaSecoesEChavesNaOrdemEscritaEVazioComoParagrafo)
{
    {
        TXMLConfig xml(arquivo());
        EXPECT_FALSE(xml.Modified());
        EXPECT_FALSE(xml.Backup());
        EXPECT_EQ(xml.Version(), QStringLiteral("1.00"));
        // S is written, left for another section and taken up again, and Z is replaced at the end.
        // Neither may move: S stays before Anterior, and Z stays the first key of S.
        xml.WriteString(QStringLiteral("S"), QStringLiteral("Z"), QStringLiteral("x"));
        xml.WriteString(QStringLiteral("Anterior"), QStringLiteral("k"), QStringLiteral("1"));
        xml.WriteString(QStringLiteral("S"), QStringLiteral("B"), QString());
        xml.WriteString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("ação <&\"'>\r\n\tfim"));
        xml.WriteString(QStringLiteral("S"), QStringLiteral("Z"), QStringLiteral("trocado"));
        EXPECT_TRUE(xml.Modified());
        EXPECT_FALSE(QFileInfo::exists(arquivo())) << "nothing reaches the disk before Save or the end";
    }
    const QByteArray bytes = lerArquivo(QStringLiteral("frases.FRS"));
    // An XML reader turns a raw line break or tab inside an attribute into a space, so the value
    // matches here just because these characters were written as references.
    EXPECT_EQ(estrutura(bytes), QStringLiteral("XML_Configuration|S:Z=trocado,B=") + kVazio + QStringLiteral(",A=ação <&\"'>\r\n\tfim|Anterior:k=1"));

    TXMLConfig xml(arquivo());
    QStringList l;
    xml.ReadSections(l);
    EXPECT_EQ(l, (QStringList{QStringLiteral("S"), QStringLiteral("Anterior")}));
    // The list still holds the section names from the call above; a section that exists replaces
    // them instead of adding to them.
    xml.ReadSection(QStringLiteral("S"), l);
    EXPECT_EQ(l, (QStringList{QStringLiteral("Z"), QStringLiteral("B"), QStringLiteral("A")}));
    xml.ReadSectionValues(QStringLiteral("S"), l);
    EXPECT_EQ(l, (QStringList{QStringLiteral("trocado"), QString(), QStringLiteral("ação <&\"'>\r\n\tfim")}));
}

TEST_F(XMLConfigTeste, LeituraDaPadraoOuVazio)
{
    gravarArquivo(QStringLiteral("frases.FRS"),
                  QStringLiteral("<?xml version=\"1.0\"?>\n<XML_Configuration>\n"
                                 "  <Frases_Gerais Vazia=\"§\" Texto=\"valor\"/>\n"
                                 "  <Frases_Gerais Texto=\"segunda seção de mesmo nome\"/>\n"
                                 "</XML_Configuration>\n")
                      .toUtf8());
    // Two sections share one name. Lookups are answered by the first, while ReadSections lists
    // both.
    const TXMLConfig xml(arquivo());
    // A text that no phrase would contain, so a returned default cannot be mistaken for a stored
    // value.
    const QString nd = QStringLiteral("**NAO_DEFINIDA**");
    struct Caso {
        QString secao, chave, padrao, esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {S, QStringLiteral("Vazia"), nd, QString()},
        {S, QStringLiteral("Texto"), nd, QStringLiteral("valor")},
        {S, QStringLiteral("Falta"), nd, nd},
        {S, QStringLiteral("Falta"), kVazio, QString()},
        {S, QStringLiteral("texto"), nd, nd},                       // names are case-sensitive
        {QStringLiteral("frases_gerais"), QStringLiteral("Texto"), nd, nd},
        {QStringLiteral("Outra"), QStringLiteral("Texto"), QStringLiteral("p"), QStringLiteral("p")},
    };
    // clang-format on
    for (const Caso &c : casos)
        EXPECT_EQ(xml.ReadString(c.secao, c.chave, c.padrao), c.esperado) << c.secao.toStdString() << "/" << c.chave.toStdString();

    QStringList l{QStringLiteral("anterior")};
    xml.ReadSection(QStringLiteral("Falta"), l);
    xml.ReadSectionValues(QStringLiteral("Falta"), l);
    EXPECT_EQ(l, QStringList{QStringLiteral("anterior")}) << "a missing section leaves the list alone";
    xml.ReadSections(l);
    EXPECT_EQ(l, (QStringList{S, S}));

    // With no file there are no sections, and the list is again left as it was instead of being
    // cleared.
    const TXMLConfig vazio(caminho(QStringLiteral("nao_existe.xml")));
    l = QStringList{QStringLiteral("anterior")};
    vazio.ReadSections(l);
    EXPECT_EQ(l, QStringList{QStringLiteral("anterior")});
}

TEST_F(XMLConfigTeste, ArquivoSemMudancaNaoEhRegravado)
{
    {
        TXMLConfig xml(arquivo());
        xml.WriteString(S, QStringLiteral("A"), QStringLiteral("x"));
        xml.WriteString(S, QStringLiteral("B"), QString());
    }
    const QByteArray original = lerArquivo(QStringLiteral("frases.FRS"));
    // From here on, a rewrite shows as a changed time even if the bytes stay equal.
    envelhecer(QStringLiteral("frases.FRS"));
    {
        TXMLConfig xml(arquivo());
        EXPECT_EQ(xml.ReadString(S, QStringLiteral("A"), {}), QStringLiteral("x"));
        xml.WriteString(S, QStringLiteral("A"), QStringLiteral("x"));
        EXPECT_FALSE(xml.Modified()) << "the same value again changes nothing";
    }
    EXPECT_EQ(modificadoEm(QStringLiteral("frases.FRS")), antigo());
    {
        TXMLConfig xml(arquivo());
        // The stored mark is not equal to the empty text passed in, so the write counts as a
        // change. The mark is then written again, the resulting bytes equal those on disk, and
        // Save has nothing to replace.
        xml.WriteString(S, QStringLiteral("B"), QString());
        EXPECT_TRUE(xml.Modified()) << "an empty value over the stored mark is a write";
        xml.Save();
        EXPECT_FALSE(xml.Modified());
    }
    EXPECT_EQ(modificadoEm(QStringLiteral("frases.FRS")), antigo()) << "same bytes: the file is left alone";
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), original);

    {
        TXMLConfig xml(arquivo());
        xml.WriteString(S, QStringLiteral("A"), QStringLiteral("y"));
    }
    // A value that really differs does reach the disk, through the end of the block alone.
    EXPECT_NE(modificadoEm(QStringLiteral("frases.FRS")), antigo());
    EXPECT_FALSE(QFileInfo::exists(arquivo() + QStringLiteral(".bak"))) << "no backup unless asked";
}

TEST_F(XMLConfigTeste, BackupGuardaOArquivoAnterior)
{
    {
        TXMLConfig xml(arquivo());
        xml.WriteString(S, QStringLiteral("A"), QStringLiteral("1"));
    }
    const QByteArray anterior = lerArquivo(QStringLiteral("frases.FRS"));
    // An older backup is already there and has to give way to the content the file had just before
    // this save.
    gravarArquivo(QStringLiteral("frases.FRS.bak"), "velho");
    TXMLConfig xml(arquivo());
    xml.SetBackup(true);
    xml.WriteString(S, QStringLiteral("A"), QStringLiteral("2"));
    // Saved explicitly because the object is still alive when the files are read below.
    xml.Save();
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS.bak")), anterior);
    EXPECT_EQ(estrutura(lerArquivo(QStringLiteral("frases.FRS"))), QStringLiteral("XML_Configuration|Frases_Gerais:A=2"));
}

TEST_F(XMLConfigTeste, NumerosEBooleanos)
{
    TXMLConfig xml(arquivo());
    xml.WriteInteger(S, QStringLiteral("N"), -42);
    xml.WriteBoolean(S, QStringLiteral("Sim"), true);
    xml.WriteBoolean(S, QStringLiteral("Nao"), false);
    // 256 is 0x100, whose low eight bits are all zero, so it reads as false although the number is
    // not zero.
    xml.WriteString(S, QStringLiteral("Grande"), QStringLiteral("256"));
    // "$" marks a hexadecimal number: 1 * 16 + 15 = 31.
    xml.WriteString(S, QStringLiteral("Hex"), QStringLiteral("$1F"));
    xml.WriteString(S, QStringLiteral("Texto"), QStringLiteral("abc"));
    xml.WriteString(S, QStringLiteral("Vazia"), QString());

    EXPECT_EQ(xml.ReadString(S, QStringLiteral("N"), {}), QStringLiteral("-42"));
    EXPECT_EQ(xml.ReadInteger(S, QStringLiteral("N"), 0), -42);
    EXPECT_EQ(xml.ReadInteger(S, QStringLiteral("Hex"), 0), 31);
    EXPECT_EQ(xml.ReadInteger(S, QStringLiteral("Falta"), 7), 7);
    EXPECT_EQ(xml.ReadString(S, QStringLiteral("Sim"), {}), QStringLiteral("1"));
    EXPECT_TRUE(xml.ReadBoolean(S, QStringLiteral("Sim"), false));
    EXPECT_FALSE(xml.ReadBoolean(S, QStringLiteral("Nao"), true));
    EXPECT_FALSE(xml.ReadBoolean(S, QStringLiteral("Grande"), true)) << "only the low eight bits count";
    EXPECT_TRUE(xml.ReadBoolean(S, QStringLiteral("Falta"), true));
    EXPECT_THROW(xml.ReadInteger(S, QStringLiteral("Texto"), 0), EConvertError);
    // An empty value is a defined one, so the default is not used and the conversion fails, as it
    // does for letters. The default is returned when the key is absent.
    EXPECT_THROW(xml.ReadInteger(S, QStringLiteral("Vazia"), 0), EConvertError);
    EXPECT_THROW(xml.ReadBoolean(S, QStringLiteral("Texto"), false), EConvertError);
}

TEST_F(XMLConfigTeste, NomeOuValorQueOXMLNaoAdmiteEhRecusadoSemMudarNada)
{
    TXMLConfig xml(arquivo());
    // Refused in turn for a space in the section, a space in the key, a key that starts with a
    // digit and a control character in the value. In the last three the section name is valid, so
    // creating the section before checking the rest would leave it behind empty.
    EXPECT_THROW(xml.WriteString(QStringLiteral("Nova Secao"), QStringLiteral("A"), QStringLiteral("x")), EVelmora);
    EXPECT_THROW(xml.WriteString(QStringLiteral("Nova"), QStringLiteral("com espaço"), QStringLiteral("x")), EVelmora);
    EXPECT_THROW(xml.WriteString(QStringLiteral("Nova"), QStringLiteral("1A"), QStringLiteral("x")), EVelmora);
    EXPECT_THROW(xml.WriteString(QStringLiteral("Nova"), QStringLiteral("A"), QStringLiteral("x\x01y")), EVelmora);
    EXPECT_FALSE(xml.Modified());
    QStringList l{QStringLiteral("nada")};
    xml.ReadSections(l);
    // ReadSections leaves the list alone when there are no sections, so the old entry shows that
    // "Nova" was not added.
    EXPECT_EQ(l, QStringList{QStringLiteral("nada")}) << "a refused write adds no section";
}

TEST_F(XMLConfigTeste, ArquivoDanificadoEhLidoComoVazioMasFicaGuardado)
{
    // Cut off inside a tag, as after an interrupted write. The value is still visible in the bytes
    // but must not be returned.
    const QByteArray danificado = "<?xml version=\"1.0\"?>\r\n<XML_Configuration>\r\n  <Frases_Gerais A=\"meu texto\"";
    gravarArquivo(QStringLiteral("frases.FRS"), danificado);
    {
        TXMLConfig xml(arquivo());
        EXPECT_EQ(xml.ReadString(S, QStringLiteral("A"), QStringLiteral("**NAO_DEFINIDA**")), QStringLiteral("**NAO_DEFINIDA**"));
    }
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), danificado) << "reading alone leaves the file as it was";
    // The copy is made although nothing was written, so the content is kept before a later write
    // can replace the file.
    ASSERT_EQ(copiasDanificadas().size(), 1);
    EXPECT_EQ(lerArquivo(copiasDanificadas().first()), danificado);
    // The log names the copy, which is how someone can find the lost phrases.
    const QString log = QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")));
    EXPECT_TRUE(log.contains(QStringLiteral("danificado"))) << log.toStdString();
    EXPECT_TRUE(log.contains(copiasDanificadas().first())) << log.toStdString();

    {
        TXMLConfig xml(arquivo()); // opened again, as every report does
        xml.WriteString(S, QStringLiteral("A"), QStringLiteral("novo"));
    }
    EXPECT_EQ(copiasDanificadas().size(), 1) << "one copy per damaged content";
    EXPECT_EQ(estrutura(lerArquivo(QStringLiteral("frases.FRS"))), QStringLiteral("XML_Configuration|Frases_Gerais:A=novo"));

    // This damage has other bytes than the first, so it gets a copy of its own.
    gravarArquivo(QStringLiteral("frases.FRS"), "[Frases_Gerais]\r\nA=outro arquivo estragado\r\n");
    {
        TXMLConfig xml(arquivo());
        xml.WriteString(S, QStringLiteral("A"), QStringLiteral("x"));
    }
    EXPECT_EQ(copiasDanificadas().size(), 2);
}

TEST_F(XMLConfigTeste, AninhamentoProfundoEhLidoComoDanificadoSemEstourarAPilha)
{
    // Well-formed, but 131,000 levels deep: the tree of such a file cannot be freed recursively.
    const int niveis = 131000;
    // The attribute lies outside the deep part and could be read on its own; getting the default
    // below shows that the file is refused as a whole.
    QByteArray fundo = "<XML_Configuration><Frases_Gerais A=\"x\">";
    fundo += QByteArray("<a>").repeated(niveis) + QByteArray("</a>").repeated(niveis);
    fundo += "</Frases_Gerais></XML_Configuration>";
    gravarArquivo(QStringLiteral("frases.FRS"), fundo);
    {
        TXMLConfig xml(arquivo());
        EXPECT_EQ(xml.ReadString(S, QStringLiteral("A"), QStringLiteral("padrão")), QStringLiteral("padrão"));
    }
    ASSERT_EQ(copiasDanificadas().size(), 1);
    // The log gives the nesting as the reason, which tells this refusal apart from a syntax error.
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))).contains(QStringLiteral("aninhados")));

    // The limit itself still reads.
    const int limite = TXMLDocumento::kProfundidadeMaxima;
    // The root counts as a level: limite - 1 nested elements make exactly limite and are accepted,
    // while limite nested ones make one more and are refused.
    TXMLDocumento documento;
    QByteArray noLimite =
        "<XML_Configuration>" + QByteArray("<a>").repeated(limite - 1) + QByteArray("</a>").repeated(limite - 1) + "</XML_Configuration>";
    EXPECT_TRUE(documento.carregar(noLimite));
    QByteArray alemDoLimite =
        "<XML_Configuration>" + QByteArray("<a>").repeated(limite) + QByteArray("</a>").repeated(limite) + "</XML_Configuration>";
    EXPECT_FALSE(documento.carregar(alemDoLimite));
}

TEST_F(XMLConfigTeste, SemCopiaDoDanificadoNaoHaSubstituicao)
{
    gravarArquivo(QStringLiteral("frases.FRS"), "<quebrado");
    // Everyone may read, no one may write in the folder: the damaged file cannot be kept as a copy.
    const auto leitura = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // Others also get to enter the outer folder; without that the child below, running as another
    // user, could not reach the file, and the test would not exercise a failed copy.
    ASSERT_TRUE(QFile::setPermissions(m_temp.path(), leitura | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(pasta(), leitura));
    // The file stays readable by everyone, so loading still finds the damage and just the copy is
    // impossible.
    ASSERT_TRUE(QFile::setPermissions(arquivo(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // Reports by number because the answer may have to travel as the exit status of a child
    // process: 0 when Save refused, 10 when it went through.
    auto conferir = [&]() -> int {
        TXMLConfig xml(arquivo());
        xml.WriteString(S, QStringLiteral("A"), QStringLiteral("x"));
        try {
            xml.Save();
        } catch (const EVelmora &) {
            return 0;
        }
        return 10;
    };
    int resultado = 0;
    // An ordinary user is already stopped by the permissions, so no second process is needed.
    if (::geteuid() != 0) {
        resultado = conferir();
    } else {
        // Root writes into any folder: the save runs in a child process as "nobody".
        const passwd *ninguem = getpwnam("nobody");
        ASSERT_NE(ninguem, nullptr);
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            // Groups are given up before the user, since a process that is no longer root may not
            // change them. Status 20 keeps a failure to switch user apart from both answers of
            // conferir.
            if (::setgroups(0, nullptr) != 0 || ::setgid(ninguem->pw_gid) != 0 || ::setuid(ninguem->pw_uid) != 0)
                _exit(20);
            // The child leaves at once: returning would run the remaining tests a second time, and
            // its cleanup could remove the folder the parent still uses.
            _exit(conferir());
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        // A child ended by a signal has no exit status to read.
        ASSERT_TRUE(WIFEXITED(estado));
        resultado = WEXITSTATUS(estado);
    }
    // Write access has to return before the second attempt below, and before the folder can be
    // cleaned up.
    QFile::setPermissions(pasta(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(resultado, 0) << "10: the save went through without a copy of the damaged file";
    // A refused save leaves the damaged bytes exactly where they were.
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), QByteArray("<quebrado"));
    {
        TXMLConfig xml(arquivo());
        xml.WriteString(S, QStringLiteral("A"), QStringLiteral("x"));
        xml.Save(); // the copy can now be kept, and only then is the file replaced
    }
    EXPECT_EQ(copiasDanificadas().size(), 1);
    EXPECT_EQ(estrutura(lerArquivo(QStringLiteral("frases.FRS"))), QStringLiteral("XML_Configuration|Frases_Gerais:A=x"));
}

TEST_F(XMLConfigTeste, FalhaAoGravarChegaAoChamadorENoFimVaiParaOLog)
{
    {
        // The folder does not exist, so opening the store works as for a new file and the failure
        // appears at the save.
        TXMLConfig xml(caminho(QStringLiteral("sem_pasta/frases.FRS")));
        xml.WriteString(S, QStringLiteral("A"), QStringLiteral("x"));
        EXPECT_THROW(xml.Save(), EVelmora);
        // The change is still pending after the exception, so the end of the block tries once
        // more. That failure goes to the log, as nobody is left to catch it.
        EXPECT_TRUE(xml.Modified());
    }
    const QString log = QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")));
    EXPECT_TRUE(log.contains(QStringLiteral("Erro: ")) && log.contains(QStringLiteral("sem_pasta/frases.FRS"))) << log.toStdString();
}

TEST_F(XMLConfigTeste, ArquivoDeOutraOrigemEhLidoEConteudoAlheioSobrevive)
{
    // Windows-1252 as declared, a name in other letter case, and nodes the store itself never writes.
    gravarArquivo(QStringLiteral("FRASES.frs"),
                  "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                  "<XML_Configuration>\r\n"
                  "  <!-- nota -->\r\n"
                  "  <Frases_Gerais A=\"Jos\xe9 \x80\">\r\n"
                  "    <Extra x=\"1\">texto</Extra>\r\n"
                  "  </Frases_Gerais>\r\n"
                  "</XML_Configuration>\r\n");
    {
        // Asks for "frases.FRS" while the disk has "FRASES.frs", so the file is found without
        // regard to letter case. Bytes \xe9 and \x80 are "é" and "€" in the declared encoding.
        TXMLConfig xml(arquivo());
        EXPECT_EQ(xml.ReadString(S, QStringLiteral("A"), {}), QStringLiteral("José €"));
        xml.WriteString(S, QStringLiteral("B"), QStringLiteral("b"));
    }
    EXPECT_FALSE(QFileInfo::exists(arquivo())) << "written back to the file that was read";
    // The saved file is read as UTF-8 whatever it declared before. The separate reader obeys the
    // declaration, so a leftover "windows-1252" would spoil the accented value in the comparison.
    const QString texto = QString::fromUtf8(lerArquivo(QStringLiteral("FRASES.frs")));
    EXPECT_EQ(estrutura(texto.toUtf8()), QStringLiteral("XML_Configuration|Frases_Gerais:A=José €,B=b/Extra"));
    // The comment and the inner element were loaded with the rest of the tree and have to be
    // written back, although a store made by this class alone would contain neither.
    EXPECT_TRUE(texto.contains(QStringLiteral("<!-- nota -->")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<Extra x=\"1\">texto</Extra>")));
}
