// The configuration folder is the group's: any member can put files in it, and two physicians'
// programs can run on it at once. What a start does with journals found there: a planted journal
// never writes or moves anything outside the folder, nor through a folder replaced by a link; a
// save killed at any file call ends whole (all old or all new) after the next real start; and a
// journal whose writer still runs is left to it; a killed save whose journal a member removed
// leaves what it wrote where it can be found.

#include "AmbienteDoPrincipal.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "GravacaoObstetricaDeTeste.h"
#include "GravacaoSegura.h"
#include "GravacaoUnica.h"
#include "IniFile.h"
#include "MorteEmCadaOperacao.h"
#include "TextoArquivo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QUrl>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray resumo(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray campo(const QString &texto)
{
    return QUrl::toPercentEncoding(texto);
}

} // namespace

class PastaCompartilhadaNaPartida : public ComGravacaoObstetrica<AmbienteDoPrincipal>
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
        m_alheia = m_temp.path() + QStringLiteral("/alheia/");
        ASSERT_TRUE(QDir().mkpath(m_alheia));
        escreverAlheio(QStringLiteral("alvo.txt"), "de outra conta");
    }
    void escreverAlheio(const QString &nome, const QByteArray &bytes)
    {
        QFile f(m_alheia + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray lerAlheio(const QString &nome) const
    {
        QFile f(m_alheia + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
    // The program as a physician starts it, and closed again.
    void iniciarEFechar()
    {
        iniciar();
        m_principal.reset();
    }
    QString m_alheia;
};

// A planted save journal that names a temporary file and a target through a folder replaced by a
// link (or the return folder made a link), or a name no save writes, is refused and removed: the
// file outside keeps what it held.
TEST_F(PastaCompartilhadaNaPartida, DiarioDeGravacaoPlantadoNaoGravaForaDaPasta)
{
    const QByteArray plantado = "texto plantado";
    const QString diario = TextoArquivo::GravacaoUnica::nomeDoDiario();
    // clang-format off
    const struct {
        const char *nome;
        QString link;         // the folder of the configuration folder made a link to the other account's
        QString temporario;
        QString alvo;
    } casos[] = {
        {"pasta que é um link", QStringLiteral("sub"), QStringLiteral("sub/x.1-ab.TMP"), QStringLiteral("sub/alvo.txt")},
        {"Retorno que é um link", QStringLiteral("Retorno"), QStringLiteral("Retorno/x.1-ab.TMP"), QStringLiteral("Retorno/alvo.txt")},
        {"Retorno que é um link, nome de retorno", QStringLiteral("Retorno"), QStringLiteral("Retorno/A.RTF.1-ab.TMP"),
         QStringLiteral("Retorno/A.RTF")},
        {"nome que nenhuma gravação escreve", QString(), QStringLiteral("frases.FRS.1-ab.TMP"), QStringLiteral("frases.FRS")},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(pasta() + QStringLiteral("sub"));
        QFile::remove(pasta() + QStringLiteral("Retorno"));
        QDir(pasta() + QStringLiteral("Retorno")).removeRecursively();
        QFile::remove(m_alheia + QStringLiteral("A.RTF"));
        escreverAlheio(QStringLiteral("alvo.txt"), "de outra conta");
        gravarArquivo(QStringLiteral("frases.FRS"), "");
        QFile::remove(caminho(QStringLiteral("frases.FRS")));
        if (!c.link.isEmpty()) {
            ASSERT_TRUE(QFile::link(m_alheia, pasta() + c.link));
        }
        // The planted temporary file stands where the link leads (or in the folder itself).
        if (c.link.isEmpty())
            gravarArquivo(c.temporario, plantado);
        else
            escreverAlheio(QFileInfo(c.temporario).fileName(), plantado);
        gravarArquivo(diario, "VELMORA-GRAVACAO 1\n" + campo(c.temporario) + '\t' + campo(c.alvo) + '\t' + resumo(plantado) + "\nfim\n");
        iniciarEFechar();
        EXPECT_EQ(lerAlheio(QStringLiteral("alvo.txt")), QByteArray("de outra conta"));
        EXPECT_EQ(lerAlheio(QStringLiteral("A.RTF")), QByteArray("(ausente)"));
        EXPECT_FALSE(QFileInfo::exists(caminho(diario)));
        if (c.link.isEmpty()) {
            EXPECT_NE(lerArquivo(QStringLiteral("frases.FRS")), plantado);
        }
        EXPECT_TRUE(log().contains(QStringLiteral("do diário recusada"))) << log().toStdString();
    }
}

// A planted import journal whose folder of copies lies outside the configuration folder, or whose
// step passes through a folder replaced by a link, moves nothing out of the folder nor through the
// link.
TEST_F(PastaCompartilhadaNaPartida, DiarioDeImportacaoPlantadoNaoMoveNadaParaFora)
{
    const QString diario = ConjuntoDeConfiguracoes::TSubstituicao::nomeDoDiario();
    escreverAlheio(QStringLiteral("segredo.txt"), "segredo");
    const QString copiasAlheias = m_temp.path() + QStringLiteral("/copias_alheias");
    ASSERT_TRUE(QDir().mkpath(copiasAlheias));
    gravarArquivo(QStringLiteral("ABDOM.PLD"), "{\\rtf1 fechamento.\\par}");
    const struct {
        const char *nome;
        QByteArray passo;
    } casos[] = {
        {"remover através de um link", "remover\t\tsub%2Fsegredo.txt\t\n"},
        {"cópias fora da pasta", "remover\t\tABDOM.PLD\t\n"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(pasta() + QStringLiteral("sub"));
        ASSERT_TRUE(QFile::link(m_alheia, pasta() + QStringLiteral("sub")));
        gravarArquivo(diario, "VELMORA-SUBSTITUICAO 1\ncopias\t" + campo(copiasAlheias) + '\n' + c.passo + "fim\n");
        iniciarEFechar();
        EXPECT_EQ(lerAlheio(QStringLiteral("segredo.txt")), QByteArray("segredo"));
        EXPECT_TRUE(QDir(copiasAlheias).isEmpty()) << QDir(copiasAlheias).entryList().join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(QFileInfo::exists(caminho(diario)));
    }
    // The closing text was moved, but into a folder of copies of the program's own.
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("ABDOM.PLD"))));
    const QStringList copias = QDir(pasta() + QStringLiteral("Copias_de_Seguranca")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(copias.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(pasta() + QStringLiteral("Copias_de_Seguranca/") + copias.first() + QStringLiteral("/ABDOM.PLD")));
}

// The obstetric settings save (two closing texts and the settings file) killed before each of its
// file calls: the next real start leaves the three files all as they were or all new.
TEST_F(PastaCompartilhadaNaPartida, GravacaoMortaEmCadaOperacaoTerminaInteiraNaPartida)
{
    conferirGravacaoObstetricaMortaEmCadaOperacao([&] { iniciarEFechar(); });
}

// A program that starts while another is between the renames of its save leaves that save's
// journal alone: the other finishes its save, which succeeds, and the set ends all new.
TEST_F(PastaCompartilhadaNaPartida, OutroProgramaNoMeioDaGravacaoTerminaSozinho)
{
    gravarArquivo(QStringLiteral("OBSTN.PLD"), "velho N");
    gravarArquivo(QStringLiteral("OBSTE.PLD"), "velho E");
    int pausar[2], continuar[2];
    ASSERT_EQ(::pipe(pausar), 0);
    ASSERT_EQ(::pipe(continuar), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // The other program: its save stops after placing its first file, until told to go on.
        bool pausou = false;
        TextoArquivo::antesDeCadaOperacaoDeArquivo = [&] {
            // The first file is in its place: the second rename is next.
            QFile primeiro(caminho(QStringLiteral("OBSTN.PLD")));
            if (!pausou && primeiro.open(QIODevice::ReadOnly) && primeiro.readAll() == "novo N") {
                pausou = true;
                char c = 'p';
                (void)!::write(pausar[1], &c, 1);
                (void)!::read(continuar[0], &c, 1);
            }
        };
        TextoArquivo::GravacaoUnica gravacao(pasta());
        QString erro;
        const bool ok = gravacao.acrescentar(caminho(QStringLiteral("OBSTN.PLD")), "novo N", &erro)
            && gravacao.acrescentar(caminho(QStringLiteral("OBSTE.PLD")), "novo E", &erro) && gravacao.executar(&erro);
        _exit(ok ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(pausar[0], &c, 1), 1);
    ASSERT_TRUE(QFileInfo::exists(caminho(TextoArquivo::GravacaoUnica::nomeDoDiario())));
    // This program starts now, on the same folder.
    ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
    EXPECT_TRUE(QFileInfo::exists(caminho(TextoArquivo::GravacaoUnica::nomeDoDiario()))) << "the other's journal was taken";
    ASSERT_EQ(::write(continuar[1], &c, 1), 1);
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "the other program's save failed";
    EXPECT_EQ(lerArquivo(QStringLiteral("OBSTN.PLD")), QByteArray("novo N"));
    EXPECT_EQ(lerArquivo(QStringLiteral("OBSTE.PLD")), QByteArray("novo E"));
    for (int fd : {pausar[0], pausar[1], continuar[0], continuar[1]})
        ::close(fd);
}

// Settings of two files saved together (the general settings window's settings file and
// "local.cfg"), killed before each file call: after the next real start both files are as they
// were, or both new.
TEST_F(PastaCompartilhadaNaPartida, ChavesDeDoisArquivosMortasEmCadaOperacaoTerminamInteiras)
{
    using C = Configuracoes::Chave;
    const auto conjunto = [&] { return QList<QByteArray>{lerArquivo(QStringLiteral("Velmora_US.ini")), lerArquivo(QStringLiteral("local.cfg"))}; };
    const auto voltarAoVelho = [&] {
        gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesGerais]\r\nTamanhoDaFonte=12\r\n");
        gravarArquivo(QStringLiteral("local.cfg"), "[ConfiguracoesLocais]\r\nLembrarTamanhoDaJanela=true\r\n");
    };
    const auto gravarNovo = [] {
        return Configuracoes::gravar({{C::TamanhoDaFonte, QStringLiteral("14")}, {C::LembrarTamanhoDaJanela, QStringLiteral("false")}});
    };
    voltarAoVelho();
    const auto velho = conjunto();
    ASSERT_TRUE(gravarNovo());
    const auto novo = conjunto();
    ASSERT_NE(novo[0], velho[0]);
    ASSERT_NE(novo[1], velho[1]);
    // The close writes the window's size into "local.cfg": what counts is the keys the save wrote.
    const auto chavesNovas = [&] {
        return QList<bool>{lerArquivo(QStringLiteral("Velmora_US.ini")).contains("TamanhoDaFonte=14"),
                           lerArquivo(QStringLiteral("local.cfg")).contains("LembrarTamanhoDaJanela=false")};
    };
    const auto descrever = [&](const QList<bool> &) {
        return (lerArquivo(QStringLiteral("Velmora_US.ini")) + '\n' + lerArquivo(QStringLiteral("local.cfg"))).toStdString();
    };
    // clang-format off
    Conferir_Inteiro_em_Cada_Morte<QList<bool>>(voltarAoVelho, gravarNovo, [&] { iniciarEFechar(); }, chavesNovas, {false, false},
                                                {true, true}, descrever, 100);
    // clang-format on
}

// Program A is killed at each file call of the obstetric settings save; program B, started before
// it, saves its window's size (as it does at every normal quit) or sweeps the folder's temporary
// files (as it does when it quits); then the next real start. The three files end all old or all
// new: B neither writes its journal over A's nor removes what A's journal names.
TEST_F(PastaCompartilhadaNaPartida, OutroProgramaQueGravaOuFechaNaoDesfazAGravacaoInterrompida)
{
    // B: a program of this folder already running.
    iniciar();
    m_principal.reset();
    using C = Configuracoes::Chave;
    const struct {
        const char *nome;
        std::function<void()> programaB;
    } casos[] = {
        {"B grava local.cfg",
         [&] {
             QString erro;
             EXPECT_TRUE(Configuracoes::gravar({{C::ResolucaoX, QStringLiteral("800")}, {C::ResolucaoY, QStringLiteral("600")}}, &erro))
                 << erro.toStdString();
         }},
        {"B varre a pasta ao fechar", [&] { TextoArquivo::removerTemporariosAbandonados(pasta()); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        conferirGravacaoObstetricaMortaEmCadaOperacao([&] {
            c.programaB();
            iniciarEFechar();
        });
    }
}

// A save the physician confirmed over a settings file that could not be read, killed at each of
// its file calls (the file moved aside, the new one put in its place): after the next real start
// the settings file is the unreadable one, untouched and nothing kept aside, or the new one with
// the unreadable one kept aside whole; never no settings file at all.
TEST_F(PastaCompartilhadaNaPartida, GravacaoConfirmadaSobreIlegivelMortaEmCadaOperacaoTerminaInteira)
{
    using C = Configuracoes::Chave;
    const QByteArray ilegivel = QByteArrayLiteral("[ConfiguracoesGerais]\r\nTamanhoDaFonte=10\r\n\0\x01 danificado");
    const QByteArray novo = "[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\n";
    const auto guardados = [&] { return QDir(pasta()).entryList({QStringLiteral("Velmora_US.ini.*.danificado")}, QDir::Files); };
    const auto preparar = [&] {
        for (const QString &g : guardados())
            QFile::remove(caminho(g));
        gravarArquivo(QStringLiteral("Velmora_US.ini"), ilegivel);
    };
    // What a settings window does when the physician confirms its save.
    const auto gravar = [] {
        Configuracoes::definirBuscaDeProxy([](QString *, QString *) { return false; });
        TIniFile::SubstituicaoConfirmada confirmada;
        if (!Configuracoes::gravar({{C::TamanhoDaFonte, QStringLiteral("14")}}))
            return false;
        confirmada.concluir();
        return true;
    };
    const auto retrato = [&] {
        const QStringList g = guardados();
        // clang-format off
        return QList<QByteArray>{QFileInfo::exists(caminho(QStringLiteral("Velmora_US.ini"))) ? lerArquivo(QStringLiteral("Velmora_US.ini"))
                                                                                               : QByteArray("(ausente)"),
                                 g.size() == 1 ? lerArquivo(g.first()) : QByteArray::number(g.size()) + " guardados"};
        // clang-format on
    };
    const auto descrever = [](const QList<QByteArray> &r) { return "arquivo: " + r[0].toStdString() + "; guardado: " + r[1].toStdString(); };
    // clang-format off
    Conferir_Inteiro_em_Cada_Morte<QList<QByteArray>>(preparar, gravar, [&] { iniciarEFechar(); }, retrato, {ilegivel, "0 guardados"},
                                                      {novo, ilegivel}, descrever, 60);
    // clang-format on
}

// A settings save of two files killed at each of its file calls in turn; whenever its journal was
// already written, a member removes it before the next start. The start never removes what the
// save wrote: each new file is in its place or kept, whole, in a folder of copies that the log
// names.
TEST_F(PastaCompartilhadaNaPartida, GravacaoMortaCujoDiarioUmMembroApagouFicaNasCopias)
{
    const QByteArray velhoIni = "[ConfiguracoesGerais]\r\nConfigReiniciarFormulario=false\r\n";
    const QByteArray novoIni = "[ConfiguracoesGerais]\r\nConfigReiniciarFormulario=true\r\n";
    const QByteArray velhasAbas = "[Configuracoes_Abas]\r\nAbas_Ocultas=\r\n", novasAbas = "[Configuracoes_Abas]\r\nAbas_Ocultas=tpAbdome\r\n";
    const QString diario = caminho(TextoArquivo::GravacaoUnica::nomeDoDiario());
    int guardadas = 0;
    Matar_em_Cada_Operacao_de_Arquivo(
        [&] {
            QDir(caminho(QStringLiteral("Copias_de_Seguranca"))).removeRecursively();
            QFile::remove(diario);
            gravarArquivo(QStringLiteral("Velmora_US.ini"), velhoIni);
            gravarArquivo(QStringLiteral("abas.ini"), velhasAbas);
        },
        [&] {
            TextoArquivo::GravacaoUnica gravacao(pasta());
            return gravacao.acrescentar(caminho(QStringLiteral("Velmora_US.ini")), novoIni, nullptr)
                && gravacao.acrescentar(caminho(QStringLiteral("abas.ini")), novasAbas, nullptr) && gravacao.executar(nullptr);
        },
        [&](bool) {
            const bool comDiario = QFile::exists(diario);
            QFile::remove(diario); // the member's doing
            QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
            ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
            EXPECT_EQ(QDir(pasta()).entryList({QStringLiteral("*.TMP")}, QDir::Files | QDir::Hidden), QStringList()) << "no temporary file stays";
            if (!comDiario)
                return;
            // Every new file somewhere whole: in its place, or among the copies the log names.
            QMap<QString, QByteArray> copias;
            QDirIterator i(caminho(QStringLiteral("Copias_de_Seguranca")), QDir::Files, QDirIterator::Subdirectories);
            while (i.hasNext()) {
                QFile f(i.next());
                if (f.open(QIODevice::ReadOnly))
                    copias.insert(i.fileName(), f.readAll());
            }
            EXPECT_TRUE(lerArquivo(QStringLiteral("Velmora_US.ini")) == novoIni || copias.value(QStringLiteral("Velmora_US.ini")) == novoIni);
            EXPECT_TRUE(lerArquivo(QStringLiteral("abas.ini")) == novasAbas || copias.value(QStringLiteral("abas.ini")) == novasAbas);
            if (!copias.isEmpty()) {
                ++guardadas;
                EXPECT_TRUE(
                    log().contains(QStringLiteral("Arquivo de uma gravação interrompida, cujo diário de gravação não existe mais, guardado em ")))
                    << log().toStdString();
            }
        },
        60);
    EXPECT_GT(guardadas, 0) << "some kills fell between the journal and the renames";
}
