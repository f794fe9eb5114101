// The phrase-file upkeep: a fresh bank, the old INI form, obsolete keys, user phrases, a damaged
// file and a write that fails, each read back with an XML reader of the test's own.

#include "AmbienteDeTeste.h"
#include "Excecoes.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "uCiaXml.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Stands in the file for a phrase whose text is empty, so that an emptied phrase can be told from
// a missing key or from the undefined marker, both of which get the default text on the next
// upkeep run.
const QString kVazio = QStringLiteral("\u00A7");

// A phrase file as the test reads it: sections in document order, each with its attributes in
// document order. Anything else in the document (text, comments, nested elements) is an error.
struct Secao {
    QString nome;
    // A list and not a map, because the tests compare the order of the keys as well as their
    // values.
    QList<QPair<QString, QString>> chaves;
    // A missing key gives a readable mark instead of an empty text, so tests can both expect a key
    // to be gone and show in a failure message why a comparison did not hold.
    QString valor(const QString &chave) const
    {
        for (const auto &c : chaves)
            if (c.first == chave)
                return c.second;
        return QStringLiteral("<ausente>");
    }
};

// An empty erro means the document had the expected shape. When several things are wrong, the last
// one met is kept, and a parser error replaces them all.
struct Arquivo {
    QList<Secao> secoes;
    QString erro;
    // The pointer goes into secoes, so it holds only while this Arquivo lives and its list is
    // unchanged. Null means that no section has the name.
    const Secao *secao(const QString &nome) const
    {
        for (const Secao &s : secoes)
            if (s.nome == nome)
                return &s;
        return nullptr;
    }
    // The two marks differ on purpose: "<sem seção>" says the whole section is absent, "<ausente>"
    // that the section is there without the key.
    QString valor(const QString &secao, const QString &chave) const
    {
        // The parameter hides the member function of the same name, hence the explicit this.
        const Secao *s = this->secao(secao);
        return s ? s->valor(chave) : QStringLiteral("<sem seção>");
    }
};

// Walks the document by depth with Qt's stream reader and not with TXMLConfig, so a mistake shared
// by that class's writing and reading cannot hide here. It goes on after a structural error, and
// callers must look at erro before they rely on the sections.
Arquivo lerEstrutura(const QByteArray &bytes)
{
    Arquivo a;
    QXmlStreamReader r(bytes);
    // The number of elements open before the current one: the root starts at 0, a section at 1,
    // anything deeper is an error. For a root holding one empty section it goes 0, 1, 2 and back
    // through 1 to 0.
    int nivel = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (nivel == 0 && r.name() != QStringLiteral("XML_Configuration"))
                a.erro = QStringLiteral("raiz ") + r.name().toString();
            if (nivel == 0 && !r.attributes().isEmpty())
                a.erro = QStringLiteral("atributos na raiz");
            if (nivel == 1) {
                Secao s{r.name().toString(), {}};
                for (const auto &at : r.attributes())
                    s.chaves.append({at.name().toString(), at.value().toString()});
                a.secoes.append(s);
            }
            if (nivel >= 2)
                a.erro = QStringLiteral("elemento aninhado ") + r.name().toString();
            ++nivel;
            break;
        case QXmlStreamReader::EndElement:
            --nivel;
            break;
        case QXmlStreamReader::Characters:
            // Line breaks and indentation between the elements are allowed; a phrase belongs in an
            // attribute, never in element text.
            if (!r.isWhitespace())
                a.erro = QStringLiteral("texto: ") + r.text().toString();
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::DTD:
            a.erro = QStringLiteral("nó inesperado");
            break;
        default:
            break;
        }
    }
    // The reader also reports its end after an error, so the loop stops on malformed input and the
    // cause is picked up here. Empty input ends this way too, with a premature end of document.
    if (r.hasError())
        a.erro = r.errorString();
    return a;
}

QByteArray lerDado(const QString &nome)
{
    QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/frases/") + nome);
    // A file that does not open marks the test as failed but does not stop it; the bytes returned
    // are then empty.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// The expected defaults come from the built-in table and not from copies in the tests, so
// rewording a phrase needs no change here. A pair the table does not know fails the test instead
// of passing unnoticed.
QString padrao(const QString &secao, const QString &chave)
{
    QString t;
    EXPECT_TRUE(Texto_Padrao_da_Frase(secao, chave, &t)) << chave.toStdString();
    return t;
}

// Files below a folder, relative to it.
QStringList arquivosEm(const QString &pasta)
{
    QStringList r;
    // Hidden files are listed as well, so a leftover with a dot name would be seen. Folders
    // themselves are not, so an empty one does not show.
    for (QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        r.append(QDir(pasta).relativeFilePath(it.next()));
    // The iterator promises no order; sorting lets callers compare the result with a fixed list.
    r.sort();
    return r;
}

} // namespace

// Gives each test an empty set of user phrases and a bank state as at program start. Both live in
// memory for the whole process, and the upkeep writes user phrases from memory into slots the file
// lacks, so without this a phrase of one test could turn up in the bank of the next.
class BancoDeFrasesTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so the phrase calls run while its
        // environment stands.
        AmbienteDeTeste::SetUp();
        Exclui_Frases_do_Usuario();
        Reinicia_Estado_do_Banco_de_Frases();
    }
    void TearDown() override
    {
        Exclui_Frases_do_Usuario();
        AmbienteDeTeste::TearDown();
    }

    QString arquivo() const { return caminho(QStringLiteral("frases.FRS")); }
    // Reads the disk again at each call; a result taken before an upkeep run does not follow it.
    Arquivo lerBanco() const { return lerEstrutura(lerArquivo(QStringLiteral("frases.FRS"))); }
    QString log() const { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); }

    // Every section, key and value is what the built-in table and the expected user slots say,
    // in the table's order, with the empty text stored as the empty marker.
    void conferirBancoCompleto(const Arquivo &a, const QStringList &slotsEsperados)
    {
        // An ASSERT in this helper leaves only the helper: the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(a.erro.isEmpty()) << a.erro.toStdString();
        QStringList nomes;
        for (const Secao &s : a.secoes)
            nomes.append(s.nome);
        // Compared as a list, so a section that is missing, extra, doubled or out of place fails.
        // The use of the last section below relies on this check having passed.
        ASSERT_EQ(nomes, Secoes_do_Banco_de_Frases());
        int total = 0;
        for (const Secao &s : a.secoes) {
            // The user's phrases are not in the built-in count; their slots are checked one by one
            // below.
            if (s.nome == Secao_Frases_do_Usuario())
                continue;
            QStringList chaves;
            for (const auto &c : s.chaves)
                chaves.append(c.first);
            EXPECT_EQ(chaves, Chaves_da_Secao(s.nome)) << s.nome.toStdString();
            total += int(chaves.size());
        }
        // The number of built-in keys in all sections but the user's. It is written out so that a
        // key lost from the table, which the comparison with that same table would not notice,
        // still fails; adding or removing a phrase means changing it.
        EXPECT_EQ(total, 760);
        const Secao &usuario = a.secoes.last();
        ASSERT_EQ(usuario.chaves.size(), 50);
        for (int n = 0; n < 50; ++n) {
            EXPECT_EQ(usuario.chaves[n].first, QStringLiteral("Frase_do_Usuario_%1").arg(n));
            // A slot the caller does not list is expected to be "#", an empty name and an empty
            // text around the separator. With {"ANT#anterior"}, slot 0 must hold that phrase and
            // slots 1 to 49 must hold "#".
            EXPECT_EQ(usuario.chaves[n].second, slotsEsperados.value(n, QStringLiteral("#"))) << "slot " << n;
        }
    }
};

TEST_F(BancoDeFrasesTeste, PastaNovaRecebeBancoCompletoComOsTextosPadrao)
{
    ASSERT_FALSE(QFile::exists(arquivo()));
    Resetar_Banco_de_Frases();

    const Arquivo a = lerBanco();
    conferirBancoCompleto(a, {});
    int vazios = 0;
    // Goes from the table to the file, the other way round from the helper above, and compares the
    // texts, which the helper does not do for built-in keys.
    for (const Frase_Padrao &f : Frases_Padrao()) {
        const QString guardado = a.valor(f.secao, f.chave);
        EXPECT_EQ(guardado, f.padraoVazio ? kVazio : f.texto) << f.chave.toStdString();
        vazios += guardado == kVazio;
    }
    // Written out for the same reason as the 760: a default that became empty in the table by
    // mistake would otherwise agree with the file.
    EXPECT_EQ(vazios, 45);

    // The store reads the file back: an empty-default key is the empty text, not the undefined
    // marker, and a report fills the hand collection's six values in their documented places.
    TXMLConfig xml(arquivo());
    // The undefined marker is passed as the fallback, so an absent key would return it; getting
    // the empty text proves the key is there and its marker was turned back.
    EXPECT_EQ(xml.ReadString(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Subtitulo_Figado"), Frase_Nao_Definida()), QString());
    EXPECT_EQ(xml.ReadString(QStringLiteral("Frases_Tireoide"), QStringLiteral("_Frase_Introdutoria_Tireoide"), Frase_Nao_Definida()), QString());
    const QString colecao = xml.ReadString(QStringLiteral("Frases_Mao"), QStringLiteral("Frase_Mao_Colecao"), Frase_Nao_Definida());
    EXPECT_EQ(Preenche_Frase(colecao, QStringLiteral("dorsal"), QStringLiteral("anecogênica"), QStringLiteral("1,2"), QStringLiteral("0,8"),
                             QStringLiteral("0,5"), QStringLiteral("0,3")),
              QStringLiteral("Presença de coleção anecogênica na face dorsal da mão, medindo 1,2 x 0,8 x 0,5 cm (volume = 0,3 cm³)."));

    // Nothing was there to keep: no backup, no dated copy, no temporary file left.
    QStringList arquivos = arquivosEm(pasta());
    // The log is expected beside the bank and is no leftover of the write.
    arquivos.removeAll(QStringLiteral("VELMORA_LOG.LOG"));
    EXPECT_EQ(arquivos, QStringList({QStringLiteral("frases.FRS")}));
}

TEST_F(BancoDeFrasesTeste, BancoCompletoEhReescritoIgualEOAnteriorFicaComoCopia)
{
    Resetar_Banco_de_Frases();
    const QByteArray primeiro = lerArquivo(QStringLiteral("frases.FRS"));

    // An edited phrase, an emptied one and one marked undefined, in a file whose sections and
    // keys are out of order.
    {
        // The block ends the store's life before the file's bytes are read below, so the copy
        // taken there is the state the upkeep will find.
        TXMLConfig xml(arquivo());
        xml.WriteString(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Nao_Disponivel"),
                        QStringLiteral("Sem exames prévios."));
        xml.WriteString(QStringLiteral("Frases_Ombro"), QStringLiteral("Frase_Tendao_Normal"), QString());
        // The undefined marker is not a text of the user's: the upkeep must put the default in its
        // place, unlike the emptied phrase above, which stays empty.
        xml.WriteString(QStringLiteral("Frases_Joelho"), QStringLiteral("Frase_Rotura_Parcial_Joelho"), Frase_Nao_Definida());
        xml.WriteString(QStringLiteral("Frases_do_Usuario"), QStringLiteral("Frase_do_Usuario_4"), QStringLiteral("RIM#Rins normais."));
    }
    const QByteArray editado = lerArquivo(QStringLiteral("frases.FRS"));
    Atualizar_Banco_de_Frases_US();

    const Arquivo a = lerBanco();
    QStringList esperados;
    // Four fillers bring the edited phrase to index 4, its slot number.
    esperados << "#"
              << "#"
              << "#"
              << "#"
              << "RIM#Rins normais.";
    conferirBancoCompleto(a, esperados);
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Nao_Disponivel")), QStringLiteral("Sem exames prévios."));
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Ombro"), QStringLiteral("Frase_Tendao_Normal")), kVazio);
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Joelho"), QStringLiteral("Frase_Rotura_Parcial_Joelho")),
              padrao(QStringLiteral("Frases_Joelho"), QStringLiteral("Frase_Rotura_Parcial_Joelho")));
    // The backup is the file as edited, before the upkeep put it in order, not the first bank the
    // test wrote.
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS.bak")), editado);

    // A second run over a complete bank writes the same bytes.
    const QByteArray segundo = lerArquivo(QStringLiteral("frases.FRS"));
    Atualizar_Banco_de_Frases_US();
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), segundo);
    // Guards the comparison above: had the run simply gone back to the defaults, two runs would
    // also agree, but the bytes would equal the first bank's.
    EXPECT_NE(segundo, primeiro);
    EXPECT_TRUE(QDir(pasta()).entryList({QStringLiteral("*.TMP")}, QDir::Files).isEmpty());
}

TEST_F(BancoDeFrasesTeste, ArquivoIniAntigoEmWindows1252EhConvertidoReparadoEReescrito)
{
    const QByteArray original = lerDado(QStringLiteral("antigo_ini_cp1252.FRS"));
    gravarArquivo(QStringLiteral("frases.FRS"), original);
    Atualizar_Banco_de_Frases_US();

    const Arquivo a = lerBanco();
    QStringList esperados;
    esperados << "USG#Ultrassonografia com transdutor convexo de 3,5 MHz.";
    conferirBancoCompleto(a, esperados);
    // The ellipsis is a character of Windows-1252 (byte 0x85) that Latin-1 does not have, so it
    // comes out right only if the old file is decoded as Windows-1252.
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado")),
              QStringLiteral("Sem mudanças desde o exame de %1 … nada novo."));
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("_Frase_Introdutoria_Abdome")),
              QStringLiteral("Exame realizado após jejum de 8 horas."));
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Figado_Parenquima_Normal")),
              padrao(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Figado_Parenquima_Normal")));
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Vesicula_Normal")), kVazio);
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Que_Nao_Existe_Mais")), QStringLiteral("<ausente>"));
    // The key's present name begins with an underscore. The text is expected under that name, and
    // the one without it must not remain beside it.
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Introdutoria_Abdome")), QStringLiteral("<ausente>"));
    // A conversion that succeeds is silent to the user; only the log tells of it.
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
    // The phrase must also have reached memory, where words are looked up, and "usg" must find the
    // name USG.
    EXPECT_EQ(Troca_Palavra_Por_Frase_Especial(QStringLiteral("usg")), QStringLiteral("Ultrassonografia com transdutor convexo de 3,5 MHz."));

    // The old file was kept, byte for byte, in a dated folder, and the log says where.
    const QStringList copias = arquivosEm(pasta() + QStringLiteral("Copias_de_Seguranca"));
    ASSERT_EQ(copias.size(), 1);
    EXPECT_TRUE(copias.first().endsWith(QStringLiteral("/frases.FRS")));
    EXPECT_EQ(lerArquivo(QStringLiteral("Copias_de_Seguranca/") + copias.first()), original);
    EXPECT_TRUE(log().contains(QStringLiteral("convertido para XML"))) << log().toStdString();
}

TEST_F(BancoDeFrasesTeste, IniAntigoQueNaoConverteAvisaERecriaOBancoGuardandoOOriginal)
{
    const QByteArray original = lerDado(QStringLiteral("antigo_ini_invalido.FRS"));
    gravarArquivo(QStringLiteral("frases.FRS"), original);
    Atualizar_Banco_de_Frases_US();

    // Exactly one box, a warning: the bank is recreated without asking, since the original is kept
    // in the dated copy checked below.
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_EQ(dialogos->perguntas().first().tipo, Dialogos::Tipo::Aviso);
    EXPECT_EQ(dialogos->perguntas().first().texto,
              QStringLiteral("Falha ao converter banco de frases antigo para o formato XML. O banco de frases será recriado."));
    const Arquivo a = lerBanco();
    conferirBancoCompleto(a, {});
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado")),
              padrao(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado")));
    const QStringList copias = arquivosEm(pasta() + QStringLiteral("Copias_de_Seguranca"));
    ASSERT_EQ(copias.size(), 1);
    EXPECT_EQ(lerArquivo(QStringLiteral("Copias_de_Seguranca/") + copias.first()), original);
    EXPECT_TRUE(log().contains(QStringLiteral("Falha ao converter"))) << log().toStdString();
    // The log must name the copy, as the box does not say where the old phrases went.
    EXPECT_TRUE(log().contains(copias.first())) << log().toStdString();
}

TEST_F(BancoDeFrasesTeste, ChavesObsoletasPassamSeuValorEDesaparecem)
{
    // Written under another letter case: found all the same, and replaced by the usual name.
    gravarArquivo(QStringLiteral("FRASES.frs"), lerDado(QStringLiteral("obsoletas.FRS")));
    Atualizar_Banco_de_Frases_US();

    // Needs a file system that tells letter case apart; on one that does not, the old name would
    // still find the new file.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("FRASES.frs"))));
    // The backup takes its name from the usual file name, not from the spelling the old file had.
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS.bak")), lerDado(QStringLiteral("obsoletas.FRS")));
    const Arquivo a = lerBanco();
    conferirBancoCompleto(a, {});
    struct Caso {
        const char *secao, *chave;
        QString esperado;
    };
    const Caso casos[] = {
        // the obsolete value wins over a value of the new key
        {"Frases_Mamas", "Frase__Inicial_Laudo_Mamas", QStringLiteral("Mamas de aspecto habitual (texto antigo).")},
        // an empty obsolete value is carried over too
        {"Frases_Abdome_Pelve", "Frase_Figado_Parenquima_Esteatose_em_Grau_Nao_Especificado", kVazio},
        // the new key was missing
        {"Frases_Quadril", "_Frase_Introdutoria_Quadril_Infantil", QStringLiteral("Quadril infantil avaliado em repouso.")},
        // the undefined marker gets the default; the same letters in lower case are a text
        {"Frases_Abdome_Pelve", "Frase_Baco_Normal", padrao(QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Baco_Normal"))},
        {"Frases_Abdome_Pelve", "Frase_Bexiga_Normal", QStringLiteral("**nao_definida**")},
        {"Frases_Abdome_Pelve", "Frase_Vesicula_Normal", kVazio},
        // obsolete keys and unknown sections are gone
        {"Frases_Mamas", "Frase_Inicial_Laudo_Mamas", QStringLiteral("<ausente>")},
        {"Frases_Abdome_Pelve", "Frase_Figado_Parenquima_Esteatotico", QStringLiteral("<ausente>")},
        {"Frases_Quadril", "Frase_Introdutoria_Quadril_Infantil", QStringLiteral("<ausente>")},
        {"Frases_Velhas", "Frase_Qualquer", QStringLiteral("<sem seção>")},
    };
    // All the cases come from one run over one file, so a carried value must not disturb its
    // neighbours.
    for (const Caso &c : casos)
        EXPECT_EQ(a.valor(QLatin1String(c.secao), QLatin1String(c.chave)), c.esperado) << c.chave;
    // Memory still answers to the obsolete name, with the value now stored under
    // "Frase__Inicial_Laudo_Mamas", so a caller that asks by the old name gets the user's text.
    EXPECT_EQ(Frase_em_Memoria(QStringLiteral("Frases_Mamas"), QStringLiteral("Frase_Inicial_Laudo_Mamas")),
              QStringLiteral("Mamas de aspecto habitual (texto antigo)."));
}

TEST_F(BancoDeFrasesTeste, FrasesDoUsuarioSeparamNoPrimeiroCerquilhaEExpandemSemCaixa)
{
    // A slot missing from the file keeps what memory holds from an earlier run.
    Frases_em_Memoria.Nome_da_Frase_do_Usuario[20] = QStringLiteral("MEM");
    Frases_em_Memoria.Texto_da_Frase_do_Usuario[20] = QStringLiteral("da memória");
    gravarArquivo(QStringLiteral("frases.FRS"), lerDado(QStringLiteral("usuario.FRS")));
    Atualizar_Banco_de_Frases_US();

    QStringList esperados(50, QStringLiteral("#"));
    // Only the first "#" separates: the name is "FIG" and the text "Fígado normal #1 com
    // cerquilha", its own "#" included.
    esperados[1] = QStringLiteral("FIG#Fígado normal #1 com cerquilha");
    // An entry without a separator is taken as text with no name, and is written back with the "#"
    // in front so that the next reading splits it the same way.
    esperados[2] = QStringLiteral("#sem cerquilha");
    esperados[5] = QStringLiteral("ABC#primeiro");
    esperados[7] = QStringLiteral("abc#segundo");
    esperados[12] = QStringLiteral("ÇAO#acentuado");
    esperados[20] = QStringLiteral("MEM#da memória");
    conferirBancoCompleto(lerBanco(), esperados);

    // A word that no name matches comes back unchanged. The empty word is such a case: it must not
    // pick up slot 2, whose name is empty but whose text is not.
    struct Caso {
        QString palavra, esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {QStringLiteral("fig"), QStringLiteral("Fígado normal #1 com cerquilha")},
        {QStringLiteral("abc"), QStringLiteral("primeiro")},          // the lower slot wins
        {QStringLiteral("AbC"), QStringLiteral("primeiro")},
        {QStringLiteral("ÇaO"), QStringLiteral("acentuado")},
        {QStringLiteral("çao"), QStringLiteral("çao")},               // accented letters keep their case
        {QStringLiteral("mem"), QStringLiteral("da memória")},
        {QStringLiteral("xyz"), QStringLiteral("xyz")},
        {QStringLiteral("abcd"), QStringLiteral("abcd")},
        {QString(), QString()},
    };
    // clang-format on
    for (const Caso &c : casos)
        EXPECT_EQ(Troca_Palavra_Por_Frase_Especial(c.palavra), c.esperado) << c.palavra.toStdString();

    // Emptying the esperados in memory leaves the file alone; the next run reads them back.
    Exclui_Frases_do_Usuario();
    EXPECT_EQ(Troca_Palavra_Por_Frase_Especial(QStringLiteral("fig")), QStringLiteral("fig"));
    Atualizar_Banco_de_Frases_US();
    // Slot 20 began in memory only. Finding it after the slots were emptied proves that the first
    // run stored it in the file.
    EXPECT_EQ(Troca_Palavra_Por_Frase_Especial(QStringLiteral("mem")), QStringLiteral("da memória"));
    // This field holds the joined form, name and text around the separator, as the file does.
    EXPECT_EQ(Frases_em_Memoria.Frase_do_Usuario[2], QStringLiteral("#sem cerquilha"));
}

TEST_F(BancoDeFrasesTeste, ArquivoDanificadoEhAfastadoERegistradoAntesDaRecriacao)
{
    const QByteArray danificado = lerDado(QStringLiteral("danificado.FRS"));
    gravarArquivo(QStringLiteral("frases.FRS"), danificado);
    // A phrase already in memory must outlive the damaged file, since the recreated bank takes its
    // user slots from there.
    Frases_em_Memoria.Nome_da_Frase_do_Usuario[0] = QStringLiteral("ANT");
    Frases_em_Memoria.Texto_da_Frase_do_Usuario[0] = QStringLiteral("anterior");
    Atualizar_Banco_de_Frases_US();

    const QStringList afastados = QDir(pasta()).entryList({QStringLiteral("frases.FRS.*.danificado")}, QDir::Files);
    // One file set aside, holding the damaged bytes unchanged, so that phrases may still be
    // recovered from it by hand.
    ASSERT_EQ(afastados.size(), 1);
    EXPECT_EQ(lerArquivo(afastados.first()), danificado);
    EXPECT_TRUE(log().contains(afastados.first())) << log().toStdString();
    // The damaged bytes must not become the ordinary backup as well, where they would pass for the
    // last good bank.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("frases.FRS.bak"))));
    ASSERT_EQ(dialogos->textos().size(), 1) << "the physician is told that the edited phrases left the bank";
    EXPECT_TRUE(dialogos->textos().first().contains(caminho(afastados.first()))) << dialogos->textos().first().toStdString();
    conferirBancoCompleto(lerBanco(), {QStringLiteral("ANT#anterior")});
    EXPECT_EQ(lerBanco().valor(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado")),
              padrao(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado")));
}

TEST_F(BancoDeFrasesTeste, BancoAninhadoFundoDemaisEhAfastadoERecriadoSemDerrubarOInicio)
{
    // Each element is closed, so the text is well formed and only its depth is at fault: 131000
    // pairs of 3 and 4 bytes make about 917 KB. Code that called itself once per level could run
    // out of stack and end the program at start.
    const int niveis = 131000;
    const QByteArray fundo = "<XML_Configuration><Frases_Gerais>" + QByteArray("<a>").repeated(niveis) + QByteArray("</a>").repeated(niveis)
        + "</Frases_Gerais></XML_Configuration>";
    gravarArquivo(QStringLiteral("frases.FRS"), fundo);
    Atualizar_Banco_de_Frases_US();
    const QStringList afastados = QDir(pasta()).entryList({QStringLiteral("frases.FRS.*.danificado")}, QDir::Files);
    ASSERT_EQ(afastados.size(), 1);
    EXPECT_EQ(lerArquivo(afastados.first()), fundo);
    conferirBancoCompleto(lerBanco(), {});
}

TEST_F(BancoDeFrasesTeste, BancoQueDeixaDeSerLegivelDuranteOUsoServeDaMemoria)
{
    // clang-format off
    const auto pedidas = QList<std::pair<QString, QString>>{
        {QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Baco_Normal")},
        {QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado")}};
    // clang-format on
    Atualizar_Banco_de_Frases_US();
    {
        TXMLConfig xml(arquivo());
        xml.WriteString(pedidas[0].first, pedidas[0].second, QStringLiteral("Baço meu."));
    }
    // This run takes the edited phrase into memory; the rest of the test depends on it, as memory
    // is all that is left once the file fails.
    Atualizar_Banco_de_Frases_US();
    const QStringList esperado{QStringLiteral("Baço meu."), padrao(pedidas[1].first, pedidas[1].second)};
    // Taken while the file is whole. One phrase is edited and the other a default, so falling back
    // to the built-in texts instead of to memory would fail below.
    ASSERT_EQ(Frases_para_o_Laudo(pedidas), esperado);
    const QByteArray inteiro = lerArquivo(QStringLiteral("frases.FRS"));

    // Cut short by another process, then a folder in its place, then gone: the bank read at
    // start serves, and the report is complete. The log knows; no box interrupts the physician.
    gravarArquivo(QStringLiteral("frases.FRS"), inteiro.left(inteiro.size() / 2));
    EXPECT_EQ(Frases_para_o_Laudo(pedidas), esperado);
    ASSERT_TRUE(QFile::remove(arquivo()));
    // A folder under the bank's name exists but cannot be read as a file, a different failure from
    // the missing file tried next.
    ASSERT_TRUE(QDir().mkdir(arquivo()));
    EXPECT_EQ(Frases_para_o_Laudo(pedidas), esperado);
    ASSERT_TRUE(QDir().rmdir(arquivo()));
    EXPECT_EQ(Frases_para_o_Laudo(pedidas), esperado);
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("usadas as frases lidas anteriormente")));

    // A phrase the readable file lacks comes from memory too.
    gravarArquivo(QStringLiteral("frases.FRS"), "<XML_Configuration><Frases_Gerais/></XML_Configuration>");
    // Here the file is valid XML: one phrase's section is there without the key, and the other's
    // section is missing, and neither may give an empty text or the undefined marker.
    EXPECT_EQ(Frases_para_o_Laudo(pedidas), esperado);
}

TEST_F(BancoDeFrasesTeste, SemBancoLegivelServemOsTextosPadraoEOMedicoEhAvisadoUmaVez)
{
    // clang-format off
    const auto pedidas = QList<std::pair<QString, QString>>{
        {QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Baco_Normal")},
        {QStringLiteral("Frases_Abdome_Pelve"), QStringLiteral("Frase_Figado_Parenquima_Normal")}};
    // clang-format on
    const QStringList padroes{padrao(pedidas[0].first, pedidas[0].second), padrao(pedidas[1].first, pedidas[1].second)};
    // A folder fails as soon as it is read; a named pipe is harder, because opening one for
    // reading normally waits until somebody writes, and the program would hang at start.
    for (const bool fifo : {false, true}) {
        // The second round needs the state of a fresh start: the warning is given once per start,
        // and a round that inherited the first one's state would see no box.
        Reinicia_Estado_do_Banco_de_Frases();
        dialogos->limpar();
        // Whatever the previous round left is cleared: remove takes a file or a pipe, rmdir an
        // empty folder, and the one that does not apply just returns false.
        QFile::remove(arquivo());
        QDir().rmdir(arquivo());
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo()).constData(), 0666), 0);
        else
            ASSERT_TRUE(QDir().mkdir(arquivo()));

        EXPECT_THROW(Atualizar_Banco_de_Frases_US(), EVelmora) << "a bank that cannot be read is not replaced";
        ASSERT_EQ(dialogos->textos().size(), 1);
        EXPECT_TRUE(dialogos->textos().first().startsWith(QStringLiteral("Não foi possível ler o banco de frases \"%1\"").arg(arquivo())))
            << dialogos->textos().first().toStdString();
        EXPECT_EQ(Frases_para_o_Laudo(pedidas), padroes);
        // The failure still reaches the caller at each run; only the box is held back, as the
        // count below shows.
        EXPECT_THROW(Atualizar_Banco_de_Frases_US(), EVelmora);
        EXPECT_EQ(Frases_para_o_Laudo(pedidas), padroes);
        EXPECT_EQ(dialogos->textos().size(), 1) << "told once";
        // The unreadable entry must neither be replaced by a new bank nor be moved away: a folder
        // in the first round, still no folder in the second.
        EXPECT_EQ(QFileInfo(arquivo()).isDir(), !fifo) << "left as it was";
    }
}

TEST_F(BancoDeFrasesTeste, FalhaAoGravarMantemOArquivoAnteriorEChegaAoChamador)
{
    gravarArquivo(QStringLiteral("frases.FRS"), lerDado(QStringLiteral("obsoletas.FRS")));
    // A file-size limit makes the write fail (root ignores permissions, not this limit).
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // Going over the limit sends SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead, which is the case under test.
    const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit pequeno = antes;
    // Must stay below the size of a complete bank, or the write would succeed. Only the soft limit
    // is lowered, so the process may raise it again afterwards.
    pequeno.rlim_cur = 16384;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    // An EXPECT and not an ASSERT, so that a failure here does not skip the lines that restore the
    // limit and the signal for the tests that follow.
    EXPECT_THROW(Atualizar_Banco_de_Frases_US(), EVelmora);
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinalAnterior);
    // The old file is whole under its own name, so the new text cannot have been written over it
    // in place.
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), lerDado(QStringLiteral("obsoletas.FRS")));
    EXPECT_TRUE(QDir(pasta()).entryList({QStringLiteral("*.TMP")}, QDir::Files).isEmpty());
}

TEST_F(BancoDeFrasesTeste, DuasInstanciasNaMesmaPastaReescrevemOBancoAoMesmoTempo)
{
    // Both processes start from a complete bank, so each run has the same content to write and the
    // result does not depend on which one finishes last.
    Atualizar_Banco_de_Frases_US();
    auto rodadas = [] {
        int falhas = 0;
        for (int i = 0; i < 40; ++i) {
            try {
                Atualizar_Banco_de_Frases_US();
            } catch (const EVelmora &) {
                ++falhas;
            }
        }
        return falhas;
    };
    // The child is a copy of this process with the same folder and the same phrases in memory,
    // which makes it a second instance working on the same file.
    const pid_t outra = fork();
    ASSERT_GE(outra, 0);
    // _exit ends the child at once, without the fixture's TearDown or the test runner's report,
    // which belong to the parent. Its only message is the exit code: 0 when none of its 40 runs
    // threw.
    if (outra == 0)
        _exit(rodadas() == 0 ? 0 : 1);
    const int falhas = rodadas();
    int estado = 0;
    // The bank is checked only after the child has ended, so no write can be under way while it is
    // read.
    ASSERT_EQ(waitpid(outra, &estado, 0), outra);
    EXPECT_EQ(falhas, 0);
    // WIFEXITED comes first because a child killed by a signal has no exit code to look at.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the other instance failed to write the bank";
    conferirBancoCompleto(lerBanco(), {});
    EXPECT_TRUE(QDir(pasta()).entryList({QStringLiteral("*.TMP")}, QDir::Files).isEmpty());
}

TEST_F(BancoDeFrasesTeste, ResetGuardaOArquivoAtualEmPastaDatadaEVoltaAosPadroes)
{
    Resetar_Banco_de_Frases();
    {
        TXMLConfig xml(arquivo());
        xml.WriteString(QStringLiteral("Frases_Penis"), QStringLiteral("Frase_Pele_Normal"), QStringLiteral("Pele íntegra."));
        xml.WriteString(QStringLiteral("Frases_do_Usuario"), QStringLiteral("Frase_do_Usuario_0"), QStringLiteral("PELE#Pele íntegra."));
    }
    // Brings both edits into memory; the reset has to clear them there as well as in the file.
    Atualizar_Banco_de_Frases_US();
    // Makes the check after the reset mean something: the word expands now, so finding it
    // unchanged later shows that the phrase was removed.
    ASSERT_EQ(Troca_Palavra_Por_Frase_Especial(QStringLiteral("pele")), QStringLiteral("Pele íntegra."));
    const QByteArray antes = lerArquivo(QStringLiteral("frases.FRS"));

    Resetar_Banco_de_Frases();

    const Arquivo a = lerBanco();
    conferirBancoCompleto(a, {});
    EXPECT_EQ(a.valor(QStringLiteral("Frases_Penis"), QStringLiteral("Frase_Pele_Normal")),
              padrao(QStringLiteral("Frases_Penis"), QStringLiteral("Frase_Pele_Normal")));
    EXPECT_EQ(Troca_Palavra_Por_Frase_Especial(QStringLiteral("pele")), QStringLiteral("pele"));
    const QStringList copias = arquivosEm(pasta() + QStringLiteral("Copias_de_Seguranca"));
    // One copy, although two resets ran: the first found no file to keep.
    ASSERT_EQ(copias.size(), 1);
    EXPECT_EQ(lerArquivo(QStringLiteral("Copias_de_Seguranca/") + copias.first()), antes);
}

// A bank in the old INI form larger than an INI file may be cannot be converted: it is kept as it
// is, byte for byte (not replaced by an empty conversion), a box says so (and that it is not
// recreated), and the reports take the built-in texts; it is not named again as an unreadable
// settings file, and the next upkeep run of the same start says nothing more.
TEST_F(BancoDeFrasesTeste, IniAntigoGrandeDemaisFicaComoEstaEAvisaUmaVez)
{
    QByteArray original = "[Frases_do_Usuario]\r\nFrase_do_Usuario_0=USG#Ultrassonografia.\r\n";
    const QByteArray linha = "Frase_Longa=" + QByteArray(200, 'x') + "\r\n";
    // Each line adds 214 bytes (12 for the key and its sign, 200 of text, 2 for the line end), so
    // the file ends just above 4194304 bytes, close to the limit and not far beyond it.
    while (original.size() <= 4 * 1024 * 1024)
        original += linha;
    gravarArquivo(QStringLiteral("frases.FRS"), original);
    // Called only to empty the list of unreadable files, so that the check for an empty list below
    // speaks of this test's bank alone.
    TIniFile::tomarIlegiveis();
    // The exception tells the caller there is no bank to use, while the file stays where it is and
    // no empty one takes its place.
    EXPECT_THROW(Atualizar_Banco_de_Frases_US(), EVelmora);
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().first().startsWith(QStringLiteral("O banco de frases \"") + caminho(QStringLiteral("frases.FRS"))
                                                      + QStringLiteral("\" está no formato antigo e tem mais de 4 MB")))
        << dialogos->textos().first().toStdString();
    EXPECT_FALSE(dialogos->textos().first().contains(QStringLiteral("recriado")));
    EXPECT_THROW(Atualizar_Banco_de_Frases_US(), EVelmora);
    EXPECT_EQ(dialogos->textos().size(), 1);
    // Compared after two runs, so the second, silent one is shown to leave the file alone too.
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), original);
    EXPECT_TRUE(TIniFile::tomarIlegiveis().isEmpty());
    // The reports take the built-in texts, and no second box comes.
    const QStringList textos = Frases_para_o_Laudo({{QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado")}});
    EXPECT_EQ(textos, QStringList{padrao(QStringLiteral("Frases_Gerais"), QStringLiteral("Frase_Exame_Anterior_Inalterado"))});
    EXPECT_EQ(dialogos->textos().size(), 1) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), original);
}
