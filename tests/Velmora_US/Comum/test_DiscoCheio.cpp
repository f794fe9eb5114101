// Every writer of the program on a full disk: each says that it failed (never "gravado com
// sucesso"), the file it would have replaced keeps what it held, and no empty or half-written file
// is left behind. The configuration folder is a small file system of its own (tmpfs, or an ext2
// image on a loop device where tmpfs cannot be mounted), filled to the last byte.

#include "EsperaDeTeste.h"
#include "AmbienteDoPrincipal.h"
#include "Comum/ListaDeMedicos.h"
#include "Configuracoes/ConjuntosDeConfiguracoes.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/Ortografia/DicionarioCustomizado.h"
#include "Editor/WPRichText.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Principal/ModoPlugin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Reads errno at the moment of the call, so it must run right after the call that failed: another
// library call in between may overwrite the value and give the wrong reason.
QString textoDoErrno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Every regular file under pasta with its bytes, by path relative to pasta.
QMap<QString, QByteArray> arquivosEm(const QString &pasta)
{
    // QMap keeps its keys sorted, so the key lists of two snapshots can be compared directly,
    // whatever order the folder was walked in.
    QMap<QString, QByteArray> r;
    // Hidden files are listed too, so a temporary file whose name starts with a dot still shows up
    // as a new key.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        // A file that cannot be opened keeps its key and gets a marker as content. Leaving it out
        // would make it look deleted, and empty bytes would make it look truncated.
        r.insert(QDir(pasta).relativeFilePath(caminho), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ilegível>"));
    }
    return r;
}

} // namespace

// Fixture that lays a small file system over the configuration folder for the length of one test.
// The mount comes after the base class has set up and goes away after the base class has been
// taken down.
class DiscoCheio : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        // Must come before the mount, which needs the folder given by pasta() and the temporary
        // folder in m_temp.
        AmbienteDoPrincipal::SetUp();
        QString porQue;
        // The result is kept because GoogleTest still calls TearDown after a fatal failure in
        // SetUp, and TearDown must know whether there is anything to unmount.
        m_montado = montar(&porQue);
        ASSERT_TRUE(m_montado) << "This test needs a small file system of its own and could not mount one (it runs as root in CI): "
                               << porQue.toStdString();
    }
    void TearDown() override
    {
        // The base class finishes while the small file system is still in place. MNT_DETACH then
        // takes the mount out of the tree at once, even if some file on it is still open.
        AmbienteDoPrincipal::TearDown();
        if (m_montado && ::umount2(QFile::encodeName(pasta()).constData(), MNT_DETACH) != 0)
            ADD_FAILURE() << "could not unmount " << pasta().toStdString() << ": " << textoDoErrno().toStdString();
    }

    // A 16 MB file system over the configuration folder: tmpfs, else an ext2 image on a loop
    // device. False, with both reasons, when neither can be mounted.
    bool montar(QString *porQue)
    {
        const QByteArray ponto = QFile::encodeName(pasta());
        // The size limit is what makes the disk quick to fill: without it tmpfs may grow to a
        // large share of the machine's memory.
        if (::mount("tmpfs", ponto.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16m,mode=0770") == 0)
            return true;
        *porQue = QStringLiteral("tmpfs: ") + textoDoErrno();
        const QString imagem = m_temp.path() + QStringLiteral("/disco.img");
        QFile f(imagem);
        // 16 << 20 is 16,777,216 bytes, the same 16 MB as the tmpfs. Resizing sets the length
        // without writing the content, so the image must still be formatted before it can be
        // mounted.
        if (!f.open(QIODevice::WriteOnly) || !f.resize(16 << 20)) {
            *porQue += QStringLiteral("; loop: no image: ") + f.errorString();
            return false;
        }
        f.close();
        // The order matters: the image is formatted, then mounted. -F is needed because mkfs.ext2
        // otherwise objects to a plain file, and -m 0 reserves no blocks for root, so the space
        // root can fill and the space reported as available agree.
        for (const QStringList &comando :
             {QStringList{QStringLiteral("mkfs.ext2"), QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-m"), QStringLiteral("0"), imagem},
              QStringList{QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("loop"), imagem, pasta()}}) {
            QProcess p;
            p.start(comando.first(), comando.mid(1));
            // A command that does not finish, crashes or exits with a code other than 0 ends the
            // attempt. Its error is appended to the tmpfs reason, so the message of SetUp shows
            // both.
            if (!terminou(p) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
                *porQue += QStringLiteral("; loop: %1 failed: %2%3")
                               .arg(comando.join(QLatin1Char(' ')), p.errorString(), QString::fromLocal8Bit(p.readAllStandardError()));
                return false;
            }
        }
        return true;
    }

    // Writes until the file system has no byte left.
    void encher()
    {
        // The test takes this same name out of the final comparison; if one changes, the other
        // must too.
        const QByteArray nome = QFile::encodeName(caminho(QStringLiteral("enchimento")));
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << textoDoErrno().toStdString();
        const QByteArray bloco(1 << 20, 'x');
        // Large blocks fill most of the space quickly, and the smaller sizes then use up what a
        // larger one could not. A short write counts as progress: if only 300 KB of a 1 MB block
        // fit, the loop tries again until nothing more is accepted.
        for (qsizetype tamanho : {qsizetype(1) << 20, qsizetype(4096), qsizetype(1)}) {
            for (;;) {
                const ssize_t n = ::write(fd, bloco.constData(), size_t(tamanho));
                // An interrupted write says nothing about the space left, so it is repeated
                // instead of being taken for a full disk.
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
            }
        }
        ::fsync(fd);
        ::close(fd);
        struct statvfs sv = {};
        // These assertions leave only this helper, not the test that called it, which is why the
        // test asks HasFatalFailure() afterwards.
        ASSERT_EQ(::statvfs(QFile::encodeName(pasta()).constData(), &sv), 0);
        ASSERT_EQ(sv.f_bavail, 0u) << "the file system is full";
    }

    // Stays false until a mount succeeds, so TearDown never tries to unmount a folder that was not
    // mounted.
    bool m_montado = false;
};

// Lets the writers work once or plants their files, takes a snapshot, fills the disk, runs each
// writer again with new content, and compares the folder with the snapshot. The new content
// matters: rewriting the same bytes would hide a file that was replaced.
TEST_F(DiscoCheio, CadaEscritorInformaAFalhaEMantemOArquivoAnterior)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-nosplash")});
    TDocumentosDoEditor *d = p->Documentos;
    VelmoraEmModoParalelo = QStringLiteral("false");
    SolicitarIdentificador = QStringLiteral("nao");
    const QString laudos = caminho(QStringLiteral("laudos/"));
    ASSERT_TRUE(QDir().mkpath(laudos));
    PastaDefaultParaGravacaoDeLaudos = laudos;
    ParametrosDoEstudo estudo;
    estudo.STUDY_DATE = QStringLiteral("05/03/2026");
    estudo.PATIENT_ID = QStringLiteral("123");
    p->ModoPlugin->Parametros_do_Estudo = estudo;
    const QString origemDaCopia = m_temp.path() + QStringLiteral("/origem");
    ASSERT_TRUE(QDir().mkpath(origemDaCopia));

    // What the disk holds before it fills up: the files each writer would replace.
    QString erro;
    p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi Laudo anterior.\\par}"));
    // Runs with space left, which creates the files a later hand-back would replace and shows that
    // this setup works, so the later failure comes from the full disk.
    ASSERT_TRUE(p->ModoPlugin->Devolve_XML_e_RTF());
    ASSERT_TRUE(TIniFile(caminho(QStringLiteral("Velmora_US.ini")))
                    .WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("Teste"), QStringLiteral("antigo")));
    ASSERT_TRUE(DicionarioCustomizado::adicionar(QStringLiteral("antiga"), &erro)) << erro.toStdString();
    ASSERT_TRUE(TListaDeMedicos::gravar({QStringLiteral("Dr. Antigo")}, &erro)) << erro.toStdString();
    for (const QString &nome : {QStringLiteral("laudo.RTF"), QStringLiteral("laudo.DOCX"), QStringLiteral("laudo.PDF"), QStringLiteral("frases.FRS")})
        gravarArquivo(QStringLiteral("laudos/") + nome, "conteúdo anterior de " + nome.toUtf8());
    ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("copia"))));
    gravarArquivo(QStringLiteral("copia/a.txt"), "anterior");
    QFile novo(origemDaCopia + QStringLiteral("/a.txt"));
    ASSERT_TRUE(novo.open(QIODevice::WriteOnly));
    // 20,000 bytes against the 8 of the old copy: with 4096-byte blocks the new content needs
    // five, so it cannot fit in the space the old file already holds.
    novo.write(QByteArray(20000, 'n'));
    novo.close();
    ASSERT_TRUE(QFileInfo::exists(Caminho_do_Arquivo_de_Frases()));

    // Taken before the filler file exists, so that file has to be removed from the later snapshot
    // only.
    const QMap<QString, QByteArray> antes = arquivosEm(pasta());
    encher();
    ASSERT_FALSE(HasFatalFailure());
    // Changes the document in memory only. A save that did go through would leave different bytes
    // behind and show up in the final comparison.
    p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi Laudo novo, bem mais longo que o anterior.\\par}"));

    // Each writer with the answers its boxes need; it gives the text it showed or returned, and
    // whether it said that it succeeded.
    struct Resultado {
        bool sucessoAnunciado;
        QString falha;
    };
    // Runs the command, then reads the texts of its boxes. A success text must match in full,
    // while a failure needs only the expected beginning, since the reason after it varies; if
    // several match, the last one is kept.
    const auto pelaTela = [this](const std::function<void()> &comando, const QStringList &sucesso, const QString &inicioDaFalha) {
        comando();
        Resultado r{false, QString()};
        for (const QString &t : dialogos->textos()) {
            r.sucessoAnunciado = r.sucessoAnunciado || sucesso.contains(t);
            if (t.startsWith(inicioDaFalha))
                r.falha = t;
        }
        return r;
    };
    // For writers that return a bool. A true result drops the text, so a false claim of success
    // fails both checks in the loop below.
    const auto peloRetorno = [](bool ok, const QString &texto) { return Resultado{ok, ok ? QString() : texto}; };
    const QString gravado = QStringLiteral("Arquivo gravado com sucesso.");
    // The functions capture the test's local variables by reference, so the list must not outlive
    // this test.
    struct Escritor {
        const char *nome;
        std::function<Resultado()> gravar;
    };
    // clang-format off
    const QList<Escritor> escritores = {
        {"report saved as RTF",
         [&] {
             // The answers are queued before the command runs: first the path for the file picker,
             // then the yes for the question about the file that already exists.
             dialogos->responderArquivo(laudos + QStringLiteral("laudo.RTF"));
             dialogos->responder(Dialogos::mrYes);
             return pelaTela([&] { d->WPASaveAs1Execute(); }, {gravado}, QStringLiteral("Erro ao salvar o laudo: "));
         }},
        {"report saved as DOCX",
         [&] {
             dialogos->responderArquivo(laudos + QStringLiteral("laudo.DOCX"));
             dialogos->responder(Dialogos::mrYes);
             return pelaTela([&] { d->WPASaveAs1Execute(); }, {gravado}, QStringLiteral("Erro ao salvar o laudo: "));
         }},
        {"report exported as PDF",
         [&] {
             dialogos->responderArquivo(laudos + QStringLiteral("laudo.PDF"));
             dialogos->responder(Dialogos::mrYes);
             return pelaTela([&] { d->ExportarPDFExecute(); }, {QStringLiteral("Arquivo PDF criado com sucesso.")},
                             QStringLiteral("Erro ao salvar o laudo: "));
         }},
        {"plug-in hand-back (RTF and XML)",
         [&] {
             // The list of success texts is empty, so for this writer the proof rests on the
             // failure box alone.
             return pelaTela([&] { p->ModoPlugin->Devolve_XML_e_RTF(); }, {}, QStringLiteral("Erro ao salvar arquivos de retorno: "));
         }},
        {"settings file",
         [&] {
             TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
             const bool ok = ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("Teste"), QStringLiteral("novo"));
             return peloRetorno(ok, ini.LastError());
         }},
        {"phrase bank (XML store)",
         [&] {
             // This writer reports by exception: a normal return counts as announced success, and
             // the text of the exception is the reported failure.
             try {
                 Atualizar_Banco_de_Frases_US();
                 return Resultado{true, QString()};
             } catch (const std::exception &e) {
                 return Resultado{false, QString::fromUtf8(e.what())};
             }
         }},
        {"phrase bank export",
         [&] {
             dialogos->responder(Dialogos::mrOk);   // the introduction
             dialogos->responderArquivo(laudos + QStringLiteral("frases.FRS"));
             dialogos->responder(Dialogos::mrYes);
             return pelaTela([] { Exportarbancodefrases1Click(); }, {gravado}, QStringLiteral("Não foi possível exportar as frases."));
         }},
        {"spelling word list",
         [&] {
             QString e;
             const bool ok = DicionarioCustomizado::adicionar(QStringLiteral("nova"), &e);
             return peloRetorno(ok, e);
         }},
        {"physicians list",
         [&] {
             QString e;
             const bool ok = TListaDeMedicos::gravar({QStringLiteral("Dr. Antigo"), QStringLiteral("Dr. Novo")}, &e);
             return peloRetorno(ok, e);
         }},
        {"folder copy",
         [&] {
             QString e;
             const bool ok = CopyAllFiles(origemDaCopia + QStringLiteral("/*"), caminho(QStringLiteral("copia")), false, &e);
             return peloRetorno(ok, e);
         }},
    };
    // clang-format on
    for (const Escritor &w : escritores) {
        // Without this the boxes of the previous writer would still be in the list, and its
        // failure text could pass for this one's.
        dialogos->limpar();
        const Resultado r = w.gravar();
        EXPECT_FALSE(r.sucessoAnunciado) << w.nome;
        EXPECT_FALSE(r.falha.isEmpty()) << w.nome
                                        << ": the failure is not reported; boxes: " << dialogos->textos().join(QStringLiteral(" | ")).toStdString();
        // An answer left over means the command stopped before the picker or the question, so its
        // failure would say nothing about writing to a full disk.
        EXPECT_EQ(dialogos->arquivosPendentes(), 0) << w.nome << ": the picker was not asked";
        EXPECT_EQ(dialogos->pendentes(), 0) << w.nome << ": a question was not asked";
    }
    // A returned error names the reason the physician can act on.
    TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("Teste"), QStringLiteral("novo")));
    EXPECT_TRUE(ini.LastError().contains(QStringLiteral("não há espaço livre no disco"))) << ini.LastError().toStdString();

    // Every file as it was; none new (no empty file, no temporary file left).
    QMap<QString, QByteArray> depois = arquivosEm(pasta());
    depois.remove(QStringLiteral("enchimento"));
    // The log may change while the writers run, so it is left out of both sides.
    depois.remove(QStringLiteral("VELMORA_LOG.LOG"));
    QMap<QString, QByteArray> esperado = antes;
    esperado.remove(QStringLiteral("VELMORA_LOG.LOG"));
    EXPECT_EQ(depois.keys(), esperado.keys());
    // Equal keys show that no file appeared or vanished; this loop compares the contents. The
    // plain == keeps a failure message down to the file name instead of printing whole binary
    // files.
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
        EXPECT_TRUE(depois.value(it.key()) == it.value()) << it.key().toStdString() << " changed";
}
