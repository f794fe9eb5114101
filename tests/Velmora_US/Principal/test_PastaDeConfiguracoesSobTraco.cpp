// The program's paths that touch the configuration folder, run under a system-call trace (strace):
// no call creates, changes, renames or removes an entry inside a subfolder of the folder by a path
// (only through a descriptor of the entry's own folder), and no open of an entry below the folder
// follows a link. Any member of the group may swap a name there for a link between the program's
// look at it and its act on that path; what is reached through a held descriptor stays inside.
// The folder's own entries changed by a path are listed, not failed.
//
// Every path runs in the program itself, driven by its automation script, in two runs: as a
// radiology system starts it (a killed import's staging folder and a log past its size at start,
// the hand-back to the RIS, more than 30 days of report backups at the close), and as a physician
// starts it, where the legal notice is answered and the menus are open (a report saved from the
// editor, the general settings saved, the set exported and a set imported, the close).

#include "AmbienteDoProgramaReal.h"
#include "OutraContaDoGrupo.h"
#include "TracoDeArquivos.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kPreparo = QStringLiteral(".importacao-Ab12Cd");
const QString kLaudo = QStringLiteral("{\\rtf1\\ansi F\\'edgado normal.\\par}");
const QString kDevolvido = QStringLiteral("Retorno/05-03-2026_14-07_123_A9_US01");
// Spares the report's name from the identifier window: the trace is of the files, not of that question.
const QByteArray kIniSemIdentificador = "[ConfiguracoesEditorDeLaudos]\r\nSolicitarIdentificador=nao\r\n";

// 33 days of report backups, named as the editor names them, long past: a close keeps the 30 newest.
QStringList diasDeBackup()
{
    QStringList r;
    for (int i = 0; i < 33; ++i)
        r.append(QDate(2001, 1, 1).addDays(i).toString(QStringLiteral("yyyy.MM.dd")));
    return r;
}

QStringList entradas(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file and the folders above it.
void plantar(const QString &caminho, const QByteArray &conteudo)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(caminho).path())) << caminho.toStdString();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    ASSERT_EQ(f.write(conteudo), conteudo.size());
}

// The header of the failure that lists the offending calls. When a path failed before, the header
// says so ahead of the count: "header: N" stands only above the trace of every path whole.
const QString kCabecalho = QStringLiteral("Chamadas fora da camada de descritores");

} // namespace

class PastaDeConfiguracoesSobTraco : public AmbienteDoProgramaReal
{
protected:
    // strace and its options before a program: every thread and child, each descriptor with its
    // path, the file calls only (filtered in the kernel), into `arquivo`.
    QStringList sobTraco(const QString &arquivo) const
    {
        return {m_strace,
                QStringLiteral("-f"),
                QStringLiteral("-y"),
                QStringLiteral("-qq"),
                QStringLiteral("--seccomp-bpf"),
                QStringLiteral("-e"),
                QStringLiteral("trace=") + TracoDeArquivos::chamadasRastreadas(),
                QStringLiteral("-o"),
                arquivo,
                QStringLiteral("--")};
    }

    TracoDeArquivos::Leitura lerTraco(const QString &arquivo)
    {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        // strace writes every byte beyond ASCII as an escape: the text is ASCII.
        return TracoDeArquivos::ler(QString::fromLatin1(f.readAll()), QFileInfo(pasta()).canonicalFilePath(),
                                    QFileInfo(m_temp.path()).canonicalFilePath());
    }

    // Every entry in `esperadas` was named by a traced call: the path really ran under the trace.
    static void exigirTocadas(const TracoDeArquivos::Leitura &leitura, const QStringList &esperadas)
    {
        for (const QString &e : esperadas)
            EXPECT_TRUE(leitura.tocadas.contains(e)) << "no traced call named " << e.toStdString();
    }

    QString m_strace;
};

TEST_F(PastaDeConfiguracoesSobTraco, CadaCaminhoSoPorDescritores)
{
    m_strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(m_strace.isEmpty()) << "strace is installed by the setup (tools/velmora.sh)";
    // As root (CI) the folder is the group's, as the setup leaves it, and the program is root's, the
    // account that can reach furthest outside; otherwise the folder is one account's own.
    if (::geteuid() == 0) {
        OutraConta::prepararPasta(m_temp.path(), pasta());
        OutraConta::prepararRetorno(caminho(QStringLiteral("Retorno")));
    }

    // ---- The program as a radiology system starts it: start, hand-back, close. ----
    // A killed import's staging folder, with files and a subfolder.
    plantar(caminho(kPreparo + QStringLiteral("/Velmora_US.ini")), kIniSemIdentificador);
    plantar(caminho(kPreparo + QStringLiteral("/frases.FRS")), "<XML_Configuration/>");
    plantar(caminho(kPreparo + QStringLiteral("/Mascaras/Abdome.RTF")), kLaudo.toLatin1());
    // An event log past its size (more than 4000 blocks of 128 bytes).
    QByteArray linhas;
    while (linhas.size() <= 600000)
        linhas += "2001-01-01-08:00:00-ana = Velmora iniciado.\r\n";
    plantar(caminho(QStringLiteral("VELMORA_LOG.LOG")), linhas);
    for (const QString &dia : diasDeBackup())
        plantar(caminho(QStringLiteral("Backup/%1/08.00.00.Laudo.RTF").arg(dia)), kLaudo.toLatin1());

    const QString tracoDoPlugin = m_temp.path() + QStringLiteral("/traco-do-plugin.txt");
    m_iniciarSob = sobTraco(tracoDoPlugin);
    // clang-format off
    const Execucao plugin = executar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026"),
                                      QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")},
                                     QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\n"
                                                    "responder Sim\n"
                                                    "clicar btnGerarLaudoNovoEditor\n"));
    // clang-format on
    EXPECT_EQ(plugin.codigo, 0) << plugin.erros.toStdString() << log().toStdString();
    // Each path did its work.
    EXPECT_FALSE(QFileInfo::exists(caminho(kPreparo))) << "the staging folder was removed at start";
    EXPECT_EQ(entradas(caminho(QString())).filter(QStringLiteral("-VELMORA_LOG.OLD.LOG")).size(), 1) << "the log was rotated";
    EXPECT_LT(QFileInfo(caminho(QStringLiteral("VELMORA_LOG.LOG"))).size(), 512000);
    EXPECT_EQ(entradas(caminho(QStringLiteral("Backup"))), diasDeBackup().mid(3)) << "the close kept the 30 newest days";
    EXPECT_TRUE(QFileInfo(caminho(kDevolvido + QStringLiteral(".RTF"))).isFile());
    EXPECT_TRUE(QFileInfo(caminho(kDevolvido + QStringLiteral(".XML"))).isFile());
    const TracoDeArquivos::Leitura doPlugin = lerTraco(tracoDoPlugin);
    // clang-format off
    exigirTocadas(doPlugin, {kPreparo + QStringLiteral("/Mascaras/Abdome.RTF"), QStringLiteral("VELMORA_LOG.LOG"),
                             QStringLiteral("Backup/2001.01.01/08.00.00.Laudo.RTF"), kDevolvido + QStringLiteral(".RTF"),
                             kDevolvido + QStringLiteral(".XML")});
    // clang-format on

    // ---- The program as a physician starts it: report saved, settings saved, set exported and imported, close. ----
    plantar(caminho(QStringLiteral("Velmora_US.ini")), kIniSemIdentificador);
    plantar(caminho(QStringLiteral("Mascaras/Abdome.RTF")), kLaudo.toLatin1());
    const QString fora = m_temp.path();
    plantar(fora + QStringLiteral("/conjunto/Velmora_US.ini"), kIniSemIdentificador);
    plantar(fora + QStringLiteral("/conjunto/Mascaras/Tireoide.RTF"), "{\\rtf1\\ansi Tireoide normal.\\par}");
    ASSERT_TRUE(QDir().mkpath(fora + QStringLiteral("/pendrive")));
    ASSERT_TRUE(QDir().mkpath(fora + QStringLiteral("/laudos")));

    const QString tracoDosMenus = m_temp.path() + QStringLiteral("/traco-dos-menus.txt");
    m_iniciarSob = sobTraco(tracoDosMenus);
    // clang-format off
    const Execucao menus = executar({}, QStringLiteral("clicar TFormAvisoLegal/btnConcordo\n"
                                                       "# A report saved where the physician chooses; its backup goes into the day's folder of Backup.\n"
                                                       "valor PageControl2 tpEditorDeLaudosWPTools\n"
                                                       "valor tpEditorDeLaudosWPTools/WPRichText1 Fígado normal.\n"
                                                       "arquivo %1/laudos/Laudo.RTF\n"
                                                       "acionar WPASaveAs1\n"
                                                       "# The general settings, opened from the menu and saved.\n"
                                                       "acionar Confgerais1\n"
                                                       "responder Sim\n"
                                                       "clicar btGravarConfiguracoesGerais\n"
                                                       "# The set exported with its masks to a folder outside, then a set with a masks folder imported.\n"
                                                       "marcar true true true true\n"
                                                       "responder OK\n"
                                                       "arquivo %1/pendrive\n"
                                                       "acionar Exportarconfiguraes1\n"
                                                       "marcar true true true\n"
                                                       "responder Sim\n"
                                                       "arquivo %1/conjunto\n"
                                                       "acionar Importarconfiguraes1\n"
                                                       "acionar Sair1\n")
                                                .arg(fora));
    // clang-format on
    m_iniciarSob.clear();
    EXPECT_EQ(menus.codigo, 0) << menus.erros.toStdString() << log().toStdString();
    const QStringList caixas = registroDoRoteiro().filter(QRegularExpression(QStringLiteral("^caixa \\[")));
    for (const QString &exito : {QStringLiteral("Arquivo gravado com sucesso."), QStringLiteral("Configurações exportadas com êxito."),
                                 QStringLiteral("Configurações importadas com êxito."), QStringLiteral("Máscaras de laudo importadas com êxito.")})
        EXPECT_EQ(caixas.filter(QStringLiteral("] ") + exito + QStringLiteral(" - resposta: OK")).size(), 1)
            << exito.toStdString() << "\n"
            << caixas.join(QLatin1Char('\n')).toStdString();
    QFile laudo(fora + QStringLiteral("/laudos/Laudo.RTF"));
    EXPECT_TRUE(laudo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(laudo.readAll().contains("F\\'edgado normal.")) << "the report in the editor was saved";
    const QString exportado = fora + QStringLiteral("/pendrive/Config do Velmora_US/");
    EXPECT_TRUE(QFileInfo(exportado + QStringLiteral("Mascaras/Abdome.RTF")).isFile());
    QFile iniExportado(exportado + QStringLiteral("Velmora_US.ini"));
    EXPECT_TRUE(iniExportado.open(QIODevice::ReadOnly));
    EXPECT_TRUE(iniExportado.readAll().contains("[ConfiguracoesGerais]")) << "the settings were saved before the export";
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Mascaras/Tireoide.RTF"))).isFile()) << "the set's masks were imported";
    // The report's backup made a new day folder; the close kept 30 days again.
    const QStringList dias = entradas(caminho(QStringLiteral("Backup")));
    EXPECT_EQ(dias.mid(0, 29), diasDeBackup().mid(4));
    EXPECT_EQ(dias.size(), 30);
    const QString novo = QStringLiteral("Backup/") + dias.value(29);
    const QStringList copias = entradas(caminho(novo));
    EXPECT_EQ(copias.size(), 1) << novo.toStdString();
    EXPECT_TRUE(copias.value(0).endsWith(QLatin1String(".Laudo.RTF"))) << copias.value(0).toStdString();
    const TracoDeArquivos::Leitura dosMenus = lerTraco(tracoDosMenus);
    // clang-format off
    exigirTocadas(dosMenus, {novo + QLatin1Char('/') + copias.value(0), QStringLiteral("Backup/2001.01.04/08.00.00.Laudo.RTF"), QStringLiteral("Mascaras/Abdome.RTF"),
                             QStringLiteral("Mascaras/Tireoide.RTF"), QStringLiteral("Velmora_US.ini")});
    // clang-format on

    // ---- The verdict. ----
    QStringList falhas, naPasta;
    for (const auto &[execucao, leitura] : {std::pair{QStringLiteral("plugin"), &doPlugin}, std::pair{QStringLiteral("menus"), &dosMenus}}) {
        EXPECT_EQ(leitura->ilegiveis, QStringList()) << "lines of the " << execucao.toStdString() << " trace that could not be read";
        EXPECT_GT(leitura->chamadas, 0);
        for (const TracoDeArquivos::Achado &a : leitura->achados)
            (a.regra == TracoDeArquivos::Regra::PorCaminhoNaPasta ? naPasta : falhas)
                .append(QStringLiteral("[%1] ").arg(execucao) + TracoDeArquivos::descrever(a));
    }
    if (!naPasta.isEmpty())
        std::cout << "Entradas da própria pasta mudadas por caminho (permitido): " << naPasta.size() << "\n  "
                  << naPasta.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    const QString cabecalho = HasFailure() ? kCabecalho + QStringLiteral(" (os caminhos acima falharam): ") : kCabecalho + QStringLiteral(": ");
    EXPECT_TRUE(falhas.isEmpty()) << cabecalho.toStdString() << falhas.size() << "\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
}
