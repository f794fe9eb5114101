#include "EsperaDeTeste.h"
#include "AmbienteDeTeste.h"
#include "ArquivosIlegiveis.h"
#include "Ostrak_RotinasGerais.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

#include "GravacaoUnica.h"
#include "MorteEmCadaOperacao.h"
#include "OutraContaDoGrupo.h"
#include "TextoArquivo.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>

class IniFileTeste : public AmbienteDeTeste
{
};

TEST_F(IniFileTeste, LeituraComASemanticaDoWindows)
{
    gravarArquivo(QStringLiteral("a.ini"), "; comentario\r\n[Geral]\r\nChave=3,0\r\nchave=segunda\r\n Espacos =  a=b  \r\n[geral]\r\nOutra=x\r\n");
    TIniFile ini(caminho(QStringLiteral("a.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("CHAVE"), QStringLiteral("d")), QStringLiteral("3,0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Geral"), QStringLiteral("Espacos"), QStringLiteral("d")), QStringLiteral("a=b"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Geral"), QStringLiteral("Outra"), QStringLiteral("d")), QStringLiteral("d"))
        << "only the first section of that name counts";
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nada"), QStringLiteral("Chave"), QStringLiteral("padrão")), QStringLiteral("padrão"));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("geral")), (QStringList{QStringLiteral("Chave"), QStringLiteral("chave"), QStringLiteral("Espacos")}));
}

TEST_F(IniFileTeste, EscritaMudaUmaLinhaNoLugarEAcrescentaNoFimDaSecao)
{
    gravarArquivo(QStringLiteral("a.ini"), "[A]\r\nx=1\r\n; nota\r\n\r\n[B]\r\ny=2\r\n");
    TIniFile ini(caminho(QStringLiteral("a.ini")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("C"), QStringLiteral("w"), QString()));
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("[A]\r\nX=10\r\n; nota\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=\r\n"));
}

TEST_F(IniFileTeste, ArquivoWindows1252ENomeComOutraCaixa)
{
    gravarArquivo(QStringLiteral("abas.INI"), "[S]\r\nNome=Jos\xe9 \x80\r\n");
    TIniFile ini(caminho(QStringLiteral("abas.ini")));
    EXPECT_TRUE(ini.existia());
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Nome"), {}), QStringLiteral("José €"));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("Nome"), QStringLiteral("João"));
    EXPECT_EQ(lerArquivo(QStringLiteral("abas.INI")), QStringLiteral("[S]\r\nNome=João\r\n").toUtf8()) << "written to the existing file";
}

TEST_F(IniFileTeste, LoteGravaUmaVezEFalhaEhInformada)
{
    TIniFile ini(caminho(QStringLiteral("novo.ini")));
    EXPECT_FALSE(ini.existia());
    {
        TIniFile::Lote lote(ini);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
        EXPECT_TRUE(lerArquivo(QStringLiteral("novo.ini")).isEmpty());
    }
    EXPECT_EQ(lerArquivo(QStringLiteral("novo.ini")), QByteArray("[S]\r\na=1\r\n"));

    TIniFile semPasta(caminho(QStringLiteral("nao/existe.ini")));
    EXPECT_FALSE(semPasta.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")));
    EXPECT_FALSE(semPasta.LastError().isEmpty());
}

namespace {

// Whether the thread `tid` of this process sleeps in a futex wait: a thread blocked on a mutex
// that another thread holds.
bool esperaNumaTrava(pid_t tid)
{
    QFile estado(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    QFile chamada(QStringLiteral("/proc/self/task/%1/syscall").arg(tid));
    if (!estado.open(QIODevice::ReadOnly) || !chamada.open(QIODevice::ReadOnly))
        return false;
    // "tid (name) S ...": the state follows the last ')'.
    const QByteArray stat = estado.readAll();
    const qsizetype fim = stat.lastIndexOf(')');
    if (fim < 0 || stat.mid(fim + 2, 1) != "S")
        return false;
    const long numero = chamada.readAll().split(' ').value(0).toLong();
#ifdef SYS_futex_time64
    if (numero == SYS_futex_time64)
        return true;
#endif
    return numero == SYS_futex;
}

} // namespace

TEST_F(IniFileTeste, OutraThreadNaoGravaEnquantoATravaDaPastaEstaPresa)
{
    gravarArquivo(QStringLiteral("a.ini"), "[A]\r\nx=1\r\n");
    std::atomic<bool> gravou{false};
    std::atomic<pid_t> tid{0};
    QThread *escritora = QThread::create([&] {
        tid = pid_t(::syscall(SYS_gettid));
        TIniFile ini(caminho(QStringLiteral("a.ini")));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
        gravou = true;
    });
    {
        // An import or the central refresh swapping the set: the file cannot change meanwhile.
        QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
        escritora->start();
        // The writer either waits for the lock or (were it not taken) writes: whichever comes
        // first, within a bound only a hung writer reaches.
        const QDeadlineTimer limite = limiteDeEspera();
        while (!gravou && !(tid && esperaNumaTrava(tid)) && !limite.hasExpired())
            QThread::yieldCurrentThread();
        EXPECT_FALSE(limite.hasExpired()) << "the writer neither waited for the lock nor wrote";
        EXPECT_FALSE(gravou);
        EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("[A]\r\nx=1\r\n"));
        // The same thread may open the file while it holds the lock.
        EXPECT_EQ(TIniFile(caminho(QStringLiteral("a.ini"))).ReadString(QStringLiteral("A"), QStringLiteral("x"), {}), QStringLiteral("1"));
    }
    escritora->wait();
    delete escritora;
    EXPECT_TRUE(gravou);
    EXPECT_EQ(lerArquivo(QStringLiteral("a.ini")), QByteArray("[A]\r\nx=2\r\n"));
}

TEST_F(IniFileTeste, ArquivoQueExisteMasNaoPodeSerLidoNuncaEhReescrito)
{
    // The settings file of another user, or one the disk cannot read: reading it gives the
    // defaults; writing one key through it would replace every other key by nothing.
    const QByteArray original = "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n[Outra]\r\nx=1\r\n";
    gravarArquivo(QStringLiteral("Velmora_US.ini"), original);
    const QString arquivo = caminho(QStringLiteral("Velmora_US.ini"));
    // Nobody reads the file; everyone may write in its folder, so only the engine keeps it whole.
    ASSERT_TRUE(QFile::setPermissions(arquivo, QFile::WriteOwner));
    const auto todos = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(m_temp.path(), todos));
    ASSERT_TRUE(QFile::setPermissions(pasta(), todos));

    auto conferir = [&]() -> int {
        TIniFile ini(arquivo);
        if (!ini.ilegivel() || ini.existia())
            return 10;
        if (ini.ReadString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Calibri"))
            != QLatin1String("Calibri"))
            return 11;
        if (ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Verdana"))
            || ini.DeleteKey(QStringLiteral("Outra"), QStringLiteral("x")) || ini.EraseSection(QStringLiteral("Outra")))
            return 12;
        {
            TIniFile::Lote lote(ini);
            ini.WriteString(QStringLiteral("Nova"), QStringLiteral("y"), QStringLiteral("2"));
        }
        if (ini.UpdateFile())
            return 13;
        if (!ini.LastError().contains(arquivo))
            return 14;
        // One line in the event log, naming the file, however many writes were refused.
        QFile log(pasta() + QStringLiteral("VELMORA_LOG.LOG"));
        if (!log.open(QIODevice::ReadOnly))
            return 15;
        const QString linhas = QString::fromUtf8(log.readAll());
        if (linhas.count(QStringLiteral("Erro: o arquivo ") + arquivo + QStringLiteral(" existe, mas não pôde ser lido")) != 1)
            return 16;
        return 0;
    };
    int resultado = 0;
    if (::geteuid() != 0) {
        resultado = conferir();
    } else {
        // Root reads every file: the check runs in a child process as "nobody".
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                _exit(20);
            _exit(conferir());
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado));
        resultado = WEXITSTATUS(estado);
    }
    EXPECT_EQ(resultado, 0) << "10: not seen as unreadable, 11: not the default, 12: a write went through, "
                               "13: the batch was saved, 14: the error lacks the file, 15/16: not one log line";
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), original) << "the file on disk never changes";
    // clang-format off
    EXPECT_EQ(QDir(pasta()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("VELMORA_LOG.LOG"),
                                                                                 QStringLiteral("Velmora_US.ini")}))
        << "no temporary file left behind";
    // clang-format on
}

// A settings file that is no small regular text file reads as empty, is never written, and is
// noted once for the notice at start: a FIFO (which would block a read for good), a folder, one
// larger than the limit (a sparse file costs no disk) and one that is not text.
TEST_F(IniFileTeste, ArquivoQueNaoEhTextoPequenoEhIlegivelENotado)
{
    TIniFile::tomarIlegiveis();
    const QString arquivo = caminho(QStringLiteral("Velmora_US.ini"));
    for (const ArquivoIlegivel &c : arquivosIlegiveis()) {
        SCOPED_TRACE(c.nome);
        prepararIlegivel(c, arquivo);
        QFileInfo antes(arquivo);
        const QByteArray bytes = antes.isFile() && antes.size() < 1024 ? lerArquivo(QStringLiteral("Velmora_US.ini")) : QByteArray();
        TIniFile ini(arquivo);
        EXPECT_TRUE(ini.ilegivel());
        EXPECT_EQ(ini.ReadString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("TamanhoDaFonte"), QStringLiteral("12")),
                  QStringLiteral("12"));
        EXPECT_TRUE(ini.LastError().contains(arquivo)) << ini.LastError().toStdString();
        EXPECT_TRUE(ini.LastError().contains(QString::fromUtf8(c.motivo))) << ini.LastError().toStdString();
        EXPECT_FALSE(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Verdana")));
        TIniFile outra(arquivo); // read again: noted once
        const QList<TIniFile::Ilegivel> notados = TIniFile::tomarIlegiveis();
        ASSERT_EQ(notados.size(), 1);
        EXPECT_EQ(notados.first().caminho, arquivo);
        EXPECT_TRUE(notados.first().motivo.contains(QString::fromUtf8(c.motivo)));
        EXPECT_EQ(QFileInfo(arquivo).size(), antes.size());
        if (!bytes.isEmpty()) {
            EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), bytes);
        }
    }
    QFile::remove(arquivo);
}

// Only a save the user confirmed replaces an unreadable file: the file is first kept aside whole,
// and goes back to its place when the save does not end well.
TEST_F(IniFileTeste, GravacaoConfirmadaGuardaOIlegivelEGravaUmNovo)
{
    const QByteArray original = QByteArrayLiteral("[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n\0binário");
    const QString arquivo = caminho(QStringLiteral("Velmora_US.ini"));
    const auto guardados = [&] { return QDir(pasta()).entryList({QStringLiteral("Velmora_US.ini.*.danificado")}, QDir::Files); };
    for (const bool concluida : {true, false}) {
        SCOPED_TRACE(concluida);
        for (const QString &g : guardados())
            QFile::remove(caminho(g));
        gravarArquivo(QStringLiteral("Velmora_US.ini"), original);
        QString guardado;
        {
            TIniFile::SubstituicaoConfirmada confirmada;
            {
                TIniFile ini(arquivo);
                ASSERT_TRUE(ini.ilegivel());
                ASSERT_TRUE(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Verdana")));
            }
            EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), QByteArray("[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n"));
            ASSERT_EQ(confirmada.afastados().size(), 1);
            guardado = confirmada.afastados().first().second;
            EXPECT_EQ(guardados(), QStringList{QFileInfo(guardado).fileName()});
            EXPECT_EQ(lerArquivo(QFileInfo(guardado).fileName()), original) << "kept whole";
            if (concluida)
                confirmada.concluir();
        }
        if (concluida) {
            EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), QByteArray("[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n"));
            EXPECT_TRUE(QFileInfo::exists(guardado));
        } else {
            // The save did not end well: the file is back in its place, whole.
            EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), original);
            EXPECT_TRUE(guardados().isEmpty());
        }
    }
    // Outside a confirmed save, never.
    TIniFile ini(arquivo);
    EXPECT_FALSE(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Verdana")));
    EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), original);
    EXPECT_TRUE(guardados().isEmpty());
}

// Within a single reading, however many TIniFiles read a file, it is read from the disk once; a
// file replaced meanwhile is read again.
TEST_F(IniFileTeste, LeituraUnicaLeCadaArquivoUmaVez)
{
    gravarArquivo(QStringLiteral("u.ini"), "[A]\r\nx=1\r\n");
    const QString arquivo = caminho(QStringLiteral("u.ini"));
    const int antes = TIniFile::leiturasDoDisco(arquivo);
    {
        TIniFile::LeituraUnica leitura;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(TIniFile(arquivo).ReadString(QStringLiteral("a"), QStringLiteral("X"), QString()), QStringLiteral("1"));
        EXPECT_EQ(TIniFile::leiturasDoDisco(arquivo), antes + 1);
        TIniFile(arquivo).WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
        EXPECT_EQ(TIniFile(arquivo).ReadString(QStringLiteral("A"), QStringLiteral("x"), QString()), QStringLiteral("2"));
        ASSERT_TRUE(TextoArquivo::gravar(arquivo, QStringLiteral("[A]\r\nx=3\r\n")));
        EXPECT_EQ(TIniFile(arquivo).ReadString(QStringLiteral("A"), QStringLiteral("x"), QString()), QStringLiteral("3"));
    }
    // Outside one, every TIniFile reads the disk.
    const int depois = TIniFile::leiturasDoDisco(arquivo);
    TIniFile(arquivo).ReadString(QStringLiteral("A"), QStringLiteral("x"), QString());
    EXPECT_EQ(TIniFile::leiturasDoDisco(arquivo), depois + 1);
}

// What a confirmed save finds in the settings file's place and cannot read, whatever it is (a
// FIFO, a folder, a file of 50 MB, one that is not text), is kept aside under another name, as
// the notice at start promises, and the new file written in its place.
TEST_F(IniFileTeste, GravacaoConfirmadaGuardaAoLadoQualquerIlegivel)
{
    const QString arquivo = caminho(QStringLiteral("Velmora_US.ini"));
    for (const ArquivoIlegivel &c : arquivosIlegiveis()) {
        SCOPED_TRACE(c.nome);
        for (const QString &g : QDir(pasta()).entryList({QStringLiteral("*.danificado")}, QDir::AllEntries | QDir::System)) {
            QFile::remove(caminho(g));
            QDir(caminho(g)).removeRecursively();
        }
        prepararIlegivel(c, arquivo);
        const bool eraPasta = QFileInfo(arquivo).isDir();
        const qint64 tamanho = QFileInfo(arquivo).size();
        {
            TIniFile::SubstituicaoConfirmada confirmada;
            TIniFile ini(arquivo);
            ASSERT_TRUE(ini.ilegivel());
            EXPECT_TRUE(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Verdana")))
                << ini.LastError().toStdString();
            confirmada.concluir();
        }
        // (A FIFO still in its place would block the reading below.)
        ASSERT_TRUE(QFileInfo(arquivo).isFile());
        EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), QByteArray("[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n"));
        const QFileInfoList guardados = QDir(pasta()).entryInfoList({QStringLiteral("Velmora_US.ini.*.danificado")}, QDir::AllEntries | QDir::System);
        ASSERT_EQ(guardados.size(), 1);
        EXPECT_EQ(guardados.first().isDir(), eraPasta);
        EXPECT_EQ(guardados.first().size(), tamanho) << "kept whole";
        QFile::remove(arquivo);
    }
}

// The confirmed save over an unreadable settings file killed at each of its file calls: after the
// next start's completion the file is as it was (and nothing kept aside), or new with the
// unreadable one kept aside whole, never missing.
TEST_F(IniFileTeste, GravacaoConfirmadaSobreIlegivelMortaEmCadaOperacaoTerminaInteira)
{
    const QString arquivo = caminho(QStringLiteral("Velmora_US.ini"));
    const QByteArray ilegivel = QByteArrayLiteral("[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n\0\x01binário");
    const QByteArray novo = "[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n";
    const auto guardados = [&] { return QDir(pasta()).entryList({QStringLiteral("Velmora_US.ini.*.danificado")}, QDir::Files); };
    const auto preparar = [&] {
        for (const QString &g : guardados())
            QFile::remove(caminho(g));
        gravarArquivo(QStringLiteral("Velmora_US.ini"), ilegivel);
    };
    const auto gravar = [&] {
        TIniFile::SubstituicaoConfirmada confirmada;
        TIniFile ini(arquivo);
        if (!ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Verdana")))
            return false;
        confirmada.concluir();
        return true;
    };
    const auto partida = [&] {
        TextoArquivo::GravacaoUnica::concluirInterrompida(pasta(), [](const QString &r) { return r == QLatin1String("Velmora_US.ini"); });
        TextoArquivo::removerTemporariosAbandonados(pasta());
    };
    // The file in its place, and what is kept aside.
    const auto retrato = [&] {
        const QStringList g = guardados();
        return QList<QByteArray>{QFileInfo::exists(arquivo) ? lerArquivo(QStringLiteral("Velmora_US.ini")) : QByteArray("(ausente)"),
                                 g.size() == 1 ? lerArquivo(g.first()) : QByteArray::number(g.size()) + " guardados"};
    };
    const auto descrever = [](const QList<QByteArray> &r) { return "arquivo: " + r[0].toStdString() + "; guardado: " + r[1].toStdString(); };
    // clang-format off
    Conferir_Inteiro_em_Cada_Morte<QList<QByteArray>>(preparar, gravar, partida, retrato, {ilegivel, "0 guardados"}, {novo, ilegivel},
                                                      descrever, 40);
    // clang-format on
}

// Zeros that a crash left at the end of a settings file cut its text short there: the text before
// them is read (and may be written again), and the cut is logged. Zeros inside the text still
// make the file unreadable.
TEST_F(IniFileTeste, ZerosNoFimDoArquivoSaoCortadosEOTextoAntesDelesLido)
{
    const QString arquivo = caminho(QStringLiteral("Velmora_US.ini"));
    gravarArquivo(QStringLiteral("Velmora_US.ini"), QByteArray("[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\n") + QByteArray(4096, '\0'));
    {
        TIniFile ini(arquivo);
        EXPECT_FALSE(ini.ilegivel());
        EXPECT_EQ(ini.ReadString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("TamanhoDaFonte"), QStringLiteral("12")),
                  QStringLiteral("14"));
        EXPECT_TRUE(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), QStringLiteral("Arial")));
    }
    EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), QByteArray("[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\nNomeDaFonte=Arial\r\n"));
    EXPECT_TRUE(TIniFile::tomarIlegiveis().isEmpty());
    const QString log = QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")));
    EXPECT_TRUE(log.contains(QStringLiteral("O arquivo %1 terminava em 4096 caracteres nulos").arg(arquivo))) << log.toStdString();
    // A zero inside the text is no crash's.
    gravarArquivo(QStringLiteral("Velmora_US.ini"), QByteArrayLiteral("[ConfiguracoesGerais]\r\n\0TamanhoDaFonte=14\r\n\0\0"));
    EXPECT_TRUE(TIniFile(arquivo).ilegivel());
}

// The reasons an unreadable settings file gives are plain words without the file's name (the
// notice names it once) and without the system's words or byte counts; a file of this account's
// group that another account protected says who can open it to the group. As root the reading is
// done by another account of the group, for whom the file is protected.
TEST_F(IniFileTeste, MotivoDoArquivoIlegivelEmPalavrasSimples)
{
    const QString arquivo = caminho(QStringLiteral("Velmora_US.ini"));
    TIniFile::tomarIlegiveis();
    for (const ArquivoIlegivel &c : arquivosIlegiveis()) {
        SCOPED_TRACE(c.nome);
        prepararIlegivel(c, arquivo);
        TIniFile ini(arquivo);
        const QList<TIniFile::Ilegivel> notados = TIniFile::tomarIlegiveis();
        ASSERT_EQ(notados.size(), 1);
        const QString &motivo = notados.first().motivo;
        EXPECT_EQ(motivo, QString::fromUtf8(c.motivo));
        EXPECT_FALSE(motivo.contains(arquivo));
        EXPECT_TRUE(ini.LastError().contains(motivo)) << ini.LastError().toStdString();
        EXPECT_EQ(ini.LastError().count(arquivo), 1) << ini.LastError().toStdString();
    }
    QFile::remove(arquivo);
    QDir().rmdir(arquivo);

    // A file another account keeps to itself.
    OutraConta::prepararPasta(m_temp.path(), pasta());
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(arquivo).constData(), 0600), 0);
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const int r = OutraConta::executarComo(OutraConta::kPrimeira, [&] {
        TIniFile ini(arquivo);
        const QList<TIniFile::Ilegivel> notados = TIniFile::tomarIlegiveis();
        const QByteArray motivo = notados.size() == 1 ? notados.first().motivo.toUtf8() : QByteArray("(nada notado)");
        return ::write(canal[1], motivo.constData(), size_t(motivo.size())) == motivo.size() ? 0 : 1;
    });
    ::close(canal[1]);
    QByteArray lido(4096, '\0');
    const ssize_t n = ::read(canal[0], lido.data(), size_t(lido.size()));
    ::close(canal[0]);
    ASSERT_EQ(r, 0);
    const QString motivo = QString::fromUtf8(lido.left(qMax<ssize_t>(n, 0)));
    if (::geteuid() == 0) {
        EXPECT_EQ(motivo,
                  QStringLiteral("está protegido: a conta \"nobody\" não tem permissão para lê-lo. A conta \"root\", dona do arquivo, "
                                 "ou o administrador do computador pode liberar a leitura para o grupo \"%1\"")
                      .arg(OutraConta::kGrupo));
    } else {
        EXPECT_EQ(motivo, QStringLiteral("(nada notado)")) << "its owner reads it";
    }
}
