// The program's paths that touch the configuration folder, run under a system-call trace (strace):
// no call creates, changes, renames or removes an entry inside a subfolder of the folder by a path
// (only through a descriptor of the entry's own folder), no open of an entry below the folder
// follows a link, no call changes an entry anywhere in the folder (its own entries too) by a call
// that follows a link at the entry's name (rights, owner, times, size, extended attributes), and no
// call looks at an entry below the folder by a path (stat, lstat, statx, access, readlink).
// Any member of the group may swap a name there for a link between the program's look at it and its
// act on that path; what is reached through a held descriptor stays inside. The folder's own
// entries created, renamed or removed by a path are listed, not failed.
//
// Every path runs in the program itself, driven by its automation script: as a radiology system
// starts it (a killed import's staging folder and a log past its size at start, the hand-back to
// the RIS, more than 30 days of report backups at the close); as a physician starts it, where the
// legal notice is answered and the menus are open (a report saved from the editor, the general
// settings saved, the set exported and a set imported, the close); the settings windows (an exam's
// with its closing texts, the phrase editor, the letterhead, the masks editor, the quick reference,
// the custom dictionary, the reset of the set); and what comes from elsewhere (the central refresh,
// the update service's flag and switch, the basic settings wizard, a download). Each path is
// checked for its work and for the entries its trace named, so that none passes by doing nothing.

#include "AmbienteDoProgramaReal.h"
#include "Editor/DocumentosDoEditor.h"
#include "ExecucoesSobTraco.h"
#include "OutraContaDoGrupo.h"
#include "PastaDaConta.h"
#include "ServidorHttpDeTeste.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <pwd.h>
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

// The login name of the account that runs the test (and the program): it names the custom
// dictionary.
QString nomeDaConta()
{
    const passwd *p = ::getpwuid(::geteuid());
    return p ? QString::fromLocal8Bit(p->pw_name) : QStringLiteral("Unknown");
}

// A file and the folders above it.
void plantar(const QString &caminho, const QByteArray &conteudo)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(caminho).path())) << caminho.toStdString();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    ASSERT_EQ(f.write(conteudo), conteudo.size());
}

} // namespace

class PastaDeConfiguracoesSobTraco : public AmbienteDoProgramaReal
{
protected:
    void SetUp() override
    {
        AmbienteDoProgramaReal::SetUp();
        // The program runs as this account and finds its fixed folder below the home the system
        // itself names: the backups saved here are recorded where it looks.
        TextoArquivo::definirCasaDoSistema({});
        m_strace = ExecucoesSobTraco::strace();
        ASSERT_FALSE(m_strace.isEmpty());
        // As root (CI) the folder is the group's, as the setup leaves it, and the program is
        // root's, the account that can reach furthest outside; otherwise the folder is one
        // account's own.
        if (::geteuid() == 0) {
            OutraConta::prepararPasta(m_temp.path(), pasta());
            OutraConta::prepararRetorno(caminho(QStringLiteral("Retorno")));
        }
    }

    // The next runs of the program under the trace, into the file `nome` of the temporary folder.
    QString sobTraco(const QString &nome)
    {
        const QString arquivo = m_temp.path() + QLatin1Char('/') + nome;
        m_iniciarSob = ExecucoesSobTraco::opcoes(m_strace, arquivo);
        return arquivo;
    }

    // The trace of the run `execucao`, kept for the verdict.
    const TracoDeArquivos::Leitura &lerTraco(const QString &execucao, const QString &arquivo)
    {
        m_iniciarSob.clear();
        return m_traco.ler(execucao, arquivo, pasta(), m_temp.path());
    }

    QString m_strace;
    ExecucoesSobTraco m_traco;
};

TEST_F(PastaDeConfiguracoesSobTraco, CadaCaminhoSoPorDescritores)
{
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
    // The backups a program of this account saved on each of those days (its close prunes only
    // those its program recorded).
    for (const QString &dia : diasDeBackup()) {
        QString erro;
        ASSERT_TRUE(TDocumentosDoEditor::gravarBackup(kLaudo.toLatin1(), QStringLiteral("Laudo.rtf"),
                                                      QDateTime(QDate::fromString(dia, QStringLiteral("yyyy.MM.dd")), QTime(8, 0)), &erro))
            << erro.toStdString();
    }
    // The masks menu the start loads: a subfolder of masks (opened from the folder above it, its
    // masks known by its listing), and a member's links beside them, to a file outside the folder
    // and to a mask inside it. None is read nor listed.
    plantar(caminho(QStringLiteral("Mascaras/Pediatria/Rim.RTF")), kLaudo.toLatin1());
    plantar(m_temp.path() + QStringLiteral("/fora/Segredo.RTF"), kLaudo.toLatin1());
    ASSERT_TRUE(QFile::link(m_temp.path() + QStringLiteral("/fora/Segredo.RTF"), caminho(QStringLiteral("Mascaras/Atalho.RTF"))));
    ASSERT_TRUE(QFile::link(caminho(QStringLiteral("Mascaras/Pediatria/Rim.RTF")), caminho(QStringLiteral("Mascaras/Pediatria/Interno.RTF"))));

    const QString tracoDoPlugin = sobTraco(QStringLiteral("traco-do-plugin.txt"));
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
    // clang-format off
    ExecucoesSobTraco::exigirTocadas(lerTraco(QStringLiteral("plugin"), tracoDoPlugin), {kPreparo + QStringLiteral("/Mascaras/Abdome.RTF"), QStringLiteral("VELMORA_LOG.LOG"),
                             QStringLiteral("Backup/2001.01.01/08.00.00.Laudo.RTF"), kDevolvido + QStringLiteral(".RTF"),
                             kDevolvido + QStringLiteral(".XML"), QStringLiteral("Mascaras/Pediatria")});
    // clang-format on
    // The links go: a set with a link among its masks is not exported (the export says so).
    ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("Mascaras/Atalho.RTF"))));
    ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("Mascaras/Pediatria/Interno.RTF"))));

    // ---- The program as a physician starts it: report saved, settings saved, set exported and imported, close. ----
    plantar(caminho(QStringLiteral("Velmora_US.ini")), kIniSemIdentificador);
    plantar(caminho(QStringLiteral("Mascaras/Abdome.RTF")), kLaudo.toLatin1());
    const QString fora = m_temp.path();
    plantar(fora + QStringLiteral("/conjunto/Velmora_US.ini"), kIniSemIdentificador);
    plantar(fora + QStringLiteral("/conjunto/Mascaras/Tireoide.RTF"), "{\\rtf1\\ansi Tireoide normal.\\par}");
    ASSERT_TRUE(QDir().mkpath(fora + QStringLiteral("/pendrive")));
    ASSERT_TRUE(QDir().mkpath(fora + QStringLiteral("/laudos")));

    const QString tracoDosMenus = sobTraco(QStringLiteral("traco-dos-menus.txt"));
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
    EXPECT_TRUE(QFileInfo(exportado + QStringLiteral("Mascaras/Pediatria/Rim.RTF")).isFile());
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
    // clang-format off
    ExecucoesSobTraco::exigirTocadas(lerTraco(QStringLiteral("menus"), tracoDosMenus), {novo + QLatin1Char('/') + copias.value(0), QStringLiteral("Backup/2001.01.04/08.00.00.Laudo.RTF"), QStringLiteral("Mascaras/Abdome.RTF"),
                             QStringLiteral("Mascaras/Tireoide.RTF"), QStringLiteral("Velmora_US.ini")});
    // clang-format on

    m_traco.julgar();
}

// The settings windows as a physician opens them from the menus, each saving what it edits: an
// exam's settings window with its closing text, the phrase editor, the report editor's settings
// with the letterhead, the masks editor (a mask renamed), the quick reference, a word added to the
// custom dictionary from the spelling check, and last the reset of the whole set, which ends the
// program.
TEST_F(PastaDeConfiguracoesSobTraco, JanelasDeConfiguracoesSoPorDescritores)
{
    // The update check of the start asks a port of this machine where nobody answers, not the
    // maker's site.
    plantar(caminho(QStringLiteral("Velmora_US.ini")),
            kIniSemIdentificador + "[ConfiguracoesAvancadas]\r\nServidorAtualizacoes=http://127.0.0.1:1/\r\n");
    plantar(caminho(QStringLiteral("Mascaras/Abdome.RTF")), kLaudo.toLatin1());
    const QString lista = nomeDaConta() + QStringLiteral(".adu");

    const QString traco = sobTraco(QStringLiteral("traco-das-janelas.txt"));
    // clang-format off
    const Execucao janelas = executar({}, QStringLiteral(
        "clicar TFormAvisoLegal/btnConcordo\n"
        "# An exam's settings window: its closing text written, saved.\n"
        "acionar ConfiguraesUSdeAbdomePelve1\n"
        "valor TFormConfigAbdome/RichEdit1 Texto pos-laudo do abdome.\n"
        "responder Sim\n"
        "clicar TFormConfigAbdome/btGravarConfiguracoes\n"
        "# The obstetric one, with its two closing texts.\n"
        "acionar ConfiguraesUSObsttrico1\n"
        "valor TFormConfigUSObstetrico/RichEditTN Texto pos-laudo da translucencia nucal.\n"
        "valor TFormConfigUSObstetrico/RichEdit1 Texto pos-laudo obstetrico.\n"
        "responder Sim\n"
        "clicar TFormConfigUSObstetrico/btGravarConfiguracoesUSObstetrico\n"
        "# The phrase bank: a phrase edited and saved.\n"
        "responder Sim\n"
        "acionar Modificarbancodefrases1\n"
        "valor TFormEditorFrases/lbledit_Frase_Exame_Anterior_Inalterado Sem mudancas desde o exame anterior %1.\n"
        "responder Sim\n"
        "clicar TFormEditorFrases/btnGravarAlteracoes\n"
        "# The letterhead, in the report editor's settings.\n"
        "acionar ConfiguraesdoEditordetexto1\n"
        "valor chbInserirCabecalhosNosLaudos true\n"
        "valor WPRichTextConfigEditor/WPRichText1 Clinica Velmora de Ultrassonografia\n"
        "# Saved; the reports' default folder, missing in this account's documents, is not made.\n"
        "responder Sim\n"
        "responder Não\n"
        "clicar btnGravarConfiguracoes\n"
        "# A mask renamed and rewritten in the masks editor, which is then closed.\n"
        "acionar EditarMascara1us\n"
        "valor TFormMascarasDeLaudo/edtNomeDaMascara Abdome normal\n"
        "valor TFormMascarasDeLaudo/WPRichText1 Figado de dimensoes normais.\n"
        "responder Sim\n"
        "clicar TFormMascarasDeLaudo/btnSalvarAlteracoes\n"
        "fechar TFormMascarasDeLaudo\n"
        "# The quick reference written and saved.\n"
        "acionar Refernciasrpidas2\n"
        "valor TFormRefRapida/WPRichText1 Baco ate 12 cm.\n"
        "responder Sim\n"
        "clicar TFormRefRapida/btnSalvarAlteracoes\n"
        "fechar TFormRefRapida\n"
        "# A word the spelling check does not know, added to the custom dictionary.\n"
        "valor PageControl2 tpEditorDeLaudosWPTools\n"
        "valor tpEditorDeLaudosWPTools/WPRichText1 velmorix\n"
        "acionar tpEditorDeLaudosWPTools/ActionVerificarOrtografiaComAddict4\n"
        "clicar FormVerificacaoOrtografica/btnAdicionar\n"
        "# The whole set reset, the phrase bank too: the program ends.\n"
        "marcar true\n"
        "responder Sim\n"
        "acionar Resetarconfiguraes1\n"));
    // clang-format on
    EXPECT_EQ(janelas.codigo, 0) << janelas.erros.toStdString() << log().toStdString();

    // Each window did its work. What the reset set aside is what the windows saved.
    const QStringList copias = entradas(caminho(QStringLiteral("Copias_de_Seguranca"))).filter(QRegularExpression(QStringLiteral("-reset$")));
    ASSERT_EQ(copias.size(), 1) << entradas(caminho(QStringLiteral("Copias_de_Seguranca"))).join(QLatin1Char(' ')).toStdString();
    const QString guardadas = QStringLiteral("Copias_de_Seguranca/") + copias.first() + QLatin1Char('/');
    EXPECT_TRUE(lerArquivo(guardadas + QStringLiteral("ABDOM.PLD")).contains("Texto pos-laudo do abdome.")) << "the exam's closing text";
    EXPECT_TRUE(lerArquivo(guardadas + QStringLiteral("OBSTE.PLD")).contains("Texto pos-laudo obstetrico."));
    EXPECT_TRUE(lerArquivo(guardadas + QStringLiteral("OBSTN.PLD")).contains("Texto pos-laudo da translucencia nucal."));
    EXPECT_TRUE(lerArquivo(guardadas + QStringLiteral("Velmora_US.ini")).contains("[ConfiguracoesAbdome]")) << "the exam's settings";
    EXPECT_TRUE(lerArquivo(guardadas + QStringLiteral("frases.FRS")).contains("Sem mudancas desde o exame anterior %1.")) << "the phrase edited";
    EXPECT_TRUE(lerArquivo(guardadas + QStringLiteral("VELMORA.PRE")).contains("Clinica Velmora de Ultrassonografia")) << "the letterhead";
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("MEDICOS.DAT"))).isFile()) << "the physicians list saved with the letterhead";
    EXPECT_FALSE(lerArquivo(QStringLiteral("frases.FRS")).contains("Sem mudancas")) << "the phrase bank was reset";
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Velmora_US.ini")))) << "the settings were reset";
    EXPECT_EQ(entradas(caminho(QStringLiteral("Mascaras"))), QStringList{QStringLiteral("Abdome normal.RTF")}) << "the mask renamed";
    EXPECT_TRUE(lerArquivo(QStringLiteral("Mascaras/Abdome normal.RTF")).contains("Figado de dimensoes normais."));
    EXPECT_TRUE(lerArquivo(QStringLiteral("REFRAP.RTF")).contains("Baco ate 12 cm.")) << "the quick reference";
    EXPECT_TRUE(lerArquivo(lista).split('\n').contains("velmorix")) << "the word added to the custom dictionary " << lista.toStdString();
    EXPECT_TRUE(registroDoRoteiro().contains(QStringLiteral("caixa [Velmora US] Todas as configurações foram resetadas com sucesso!\n\rO Velmora "
                                                            "será encerrado. Por favor, reinicie-o a seguir. - resposta: OK")))
        << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();

    // clang-format off
    ExecucoesSobTraco::exigirTocadas(lerTraco(QStringLiteral("janelas"), traco),
                                     {QStringLiteral("ABDOM.PLD"), QStringLiteral("OBSTE.PLD"), QStringLiteral("OBSTN.PLD"), QStringLiteral("Velmora_US.ini"), QStringLiteral("frases.FRS"), QStringLiteral("VELMORA.PRE"),
                                      QStringLiteral("MEDICOS.DAT"), QStringLiteral("Mascaras/Abdome.RTF"), QStringLiteral("Mascaras/Abdome normal.RTF"),
                                      QStringLiteral("REFRAP.RTF"), lista, guardadas + QStringLiteral("ABDOM.PLD"), guardadas + QStringLiteral("frases.FRS")});
    // clang-format on
    m_traco.julgar();
}

// What comes into the folder from elsewhere: the set refreshed from a central folder at start, the
// update service's flag reported and removed, the basic settings wizard with its letterhead, and an
// installer downloaded from the update server (the tests' own, on 127.0.0.1).
TEST_F(PastaDeConfiguracoesSobTraco, AtualizacoesEAssistenteSoPorDescritores)
{
    ServidorHttpDeTeste servidor;
    const QByteArray instalador = QByteArray("pacote de teste\n").repeated(4096);
    servidor.definir(QStringLiteral("/downloads/velmora_us_version.txt"), {.corpo = "1.0.0.0\r\n99.0.0.0\r\n"});
    servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb"), {.corpo = instalador});
    servidor.definir(QStringLiteral("/downloads/Instala_Velmora_US.deb.MD5"),
                     {.corpo = QCryptographicHash::hash(instalador, QCryptographicHash::Md5).toHex().toUpper() + "\r\n"});

    // The central set an administrator keeps; this machine refreshes from it at every start.
    const QString central = m_temp.path() + QStringLiteral("/central");
    const QByteArray iniCentral = kIniSemIdentificador + "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=" + central.toUtf8()
        + "\r\nServidorAtualizacoes=" + servidor.url(QStringLiteral("/downloads")).toUtf8() + "\r\n";
    plantar(central + QStringLiteral("/Velmora_US.ini"), iniCentral);
    plantar(central + QStringLiteral("/MEDICOS.DAT"), "Dra. Central CRM 1\r\n");
    plantar(central + QStringLiteral("/ABDOM.PLD"), "{\\rtf1\\ansi Texto central do abdome.\\par}");
    plantar(central + QStringLiteral("/Mascaras/Padrao.RTF"), "{\\rtf1\\ansi Mascara central.\\par}");
    plantar(caminho(QStringLiteral("Velmora_US.ini")),
            kIniSemIdentificador + "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=" + central.toUtf8() + "\r\n");
    plantar(caminho(QStringLiteral("local.cfg")), "[ConfiguracoesLocais]\r\nAtualizacaoAutomaticas_de_Configuracoes=true\r\n");
    plantar(caminho(QStringLiteral("Mascaras/Abdome.RTF")), kLaudo.toLatin1());
    // Automatic updates off on this machine; the update service installed a version since the last run.
    plantar(caminho(QStringLiteral("Velmora_US_update.ini")), "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=false\r\n");
    plantar(caminho(QStringLiteral("UPDATE_OK.FLG")), "xxx\r\n");

    const QString pastaDeAtualizacoes = m_temp.path() + QStringLiteral("/rede/atualizacoes");
    const QString traco = sobTraco(QStringLiteral("traco-das-atualizacoes.txt"));
    // clang-format off
    const Execucao execucao = executar({}, QStringLiteral(
        "clicar TFormAvisoLegal/btnConcordo\n"
        "# The basic settings wizard, page by page: the independent mode, with a letterhead.\n"
        "acionar AssistentedeConfiguraesiniciais1\n"
        "clicar btAvancar\n"
        "valor rbModoIndependente true\n"
        "clicar btAvancar\n"
        "clicar btAvancar\n"
        "clicar btAvancar\n"
        "clicar btAvancar\n"
        "valor rbInserirCabecalhosNosLaudos true\n"
        "valor WPRichTextDoAssistente/WPRichText1 Clinica do Assistente\n"
        "clicar btAvancar\n"
        "clicar btAvancar\n"
        "clicar btAvancar\n"
        "clicar btAvancar\n"
        "clicar btAvancar\n"
        "responder Sim\n"
        "clicar btAvancar\n"
        "clicar btAvancar\n"
        "# The physician's own update check: the newer installer downloaded for the update service.\n"
        "responder Sim\n"
        "acionar Verificaratualizaes1\n"
        "# The automatic updates switched on in the advanced settings, from a network folder from now\n"
        "# on: the update service's switch file.\n"
        "acionar ConfiguraesAvanadas1\n"
        "valor edtServidorAtualizacoes %1\n"
        "valor chbAtivarAtualizacoesAutomaticas_do_Aplicativo true\n"
        "responder Sim\n"
        "clicar btGravarConfiguracoesAvancadas\n"
        "acionar Sair1\n").arg(pastaDeAtualizacoes));
    // clang-format on
    EXPECT_EQ(execucao.codigo, 0) << execucao.erros.toStdString() << log().toStdString();

    // The refresh: the central files in place, the local ones kept in a dated folder.
    EXPECT_EQ(lerArquivo(QStringLiteral("MEDICOS.DAT")), QByteArray("Dra. Central CRM 1\r\n"));
    EXPECT_TRUE(lerArquivo(QStringLiteral("ABDOM.PLD")).contains("Texto central do abdome."));
    EXPECT_EQ(entradas(caminho(QStringLiteral("Mascaras"))), QStringList{QStringLiteral("Padrao.RTF")}) << "the masks replaced as a whole";
    const QStringList copias =
        entradas(caminho(QStringLiteral("Copias_de_Seguranca"))).filter(QRegularExpression(QStringLiteral("-atualizacao_centralizada$")));
    ASSERT_EQ(copias.size(), 1) << entradas(caminho(QStringLiteral("Copias_de_Seguranca"))).join(QLatin1Char(' ')).toStdString();
    const QString guardadas = QStringLiteral("Copias_de_Seguranca/") + copias.first() + QLatin1Char('/');
    EXPECT_EQ(lerArquivo(guardadas + QStringLiteral("Mascaras/Abdome.RTF")), kLaudo.toLatin1());
    // The flag reported and removed.
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("UPDATE_OK.FLG"))));
    // The wizard and the advanced settings: theirs over the central ones; the wizard's letterhead.
    const QByteArray ini = lerArquivo(QStringLiteral("Velmora_US.ini"));
    EXPECT_TRUE(ini.contains("VelmoraEmModoParalelo=false")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("ServidorAtualizacoes=" + pastaDeAtualizacoes.toUtf8())) << ini.toStdString();
    EXPECT_TRUE(lerArquivo(QStringLiteral("VELMORA.PRE")).contains("Clinica do Assistente"));
    // The update service's switch, and the download: the installer and its checksum file where the
    // update service looks for them, to be installed.
    EXPECT_TRUE(lerArquivo(QStringLiteral("Velmora_US_update.ini")).contains("AtivarAtualizacoesAutomaticas_do_Aplicativo=true"));
    EXPECT_EQ(lerArquivo(QStringLiteral("Instala_Velmora_US.deb")), instalador);
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Instala_Velmora_US.deb.MD5"))).isFile());
    EXPECT_EQ(registroDoRoteiro()
                  .filter(QStringLiteral("Foi obtida uma versão nova do Velmora_US, mas as atualizações automáticas estão desativadas"))
                  .size(),
              1)
        << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();

    // clang-format off
    ExecucoesSobTraco::exigirTocadas(lerTraco(QStringLiteral("atualizacoes"), traco),
                                     {QStringLiteral("MEDICOS.DAT"), QStringLiteral("ABDOM.PLD"), QStringLiteral("Mascaras/Padrao.RTF"),
                                      guardadas + QStringLiteral("Mascaras/Abdome.RTF"), QStringLiteral("UPDATE_OK.FLG"), QStringLiteral("Velmora_US.ini"),
                                      QStringLiteral("VELMORA.PRE"), QStringLiteral("velmora_us_version.txt"), QStringLiteral("Instala_Velmora_US.deb"),
                                      QStringLiteral("Instala_Velmora_US.deb.MD5"), QStringLiteral("Velmora_US_update.ini")});
    // clang-format on
    m_traco.julgar();
}
