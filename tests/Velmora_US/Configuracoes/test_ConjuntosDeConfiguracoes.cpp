/*
 * Runs the menu commands that export, import and reset a set of configuration files, and the
 * journalled file replacement beneath them. A command test queues the answers to the coming
 * dialogs, executes the command by name, then checks the recorded boxes and a snapshot of the
 * configuration folder, a map from relative name to bytes. Answers must be queued before the
 * command runs, and the record is cleared wherever a test looks at boxes by position. Later tests
 * use the replacement class directly, or leave a journal in the folder, written by hand or by a
 * forked child that stops midway, and then call the recovery routine that a program start runs.
 * What they demand is a folder that is wholly old or wholly new.
 */
#include "AmbienteDeConjuntos.h"
#include "MorteEmCadaOperacao.h"
#include "OutraContaDoGrupo.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "Configuracoes/ConjuntosDeConfiguracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "GravacaoUnica.h"
#include "PastaAberta.h"
#include "TravaDeGravacao.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QScopeGuard>
#include <QUrl>

#include <csignal>
#include <iostream>

#include <fcntl.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Dialogos::mrCancel;
using Dialogos::mrNo;
using Dialogos::mrOk;
using Dialogos::mrYes;

namespace {

// The identity a substitution journal names a new file by: "<device>:<inode>".
QByteArray identidadeDe(const QString &caminho)
{
    // lstat describes the name itself, so a symbolic link gives its own inode and not its
    // target's. Device 2049 and inode 77 give "2049:77". When the call fails the result is empty,
    // and a journal line built from it carries no identity.
    struct stat st = {};
    return ::lstat(QFile::encodeName(caminho).constData(), &st) == 0
        ? QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino))
        : QByteArray();
}

} // namespace

// The fixture holds no state of its own. The folder, the recorded dialogs and the counters come
// from the base class, and these two helpers only read what a test left there.
class ConjuntosTeste : public AmbienteDeConjuntos
{
protected:
    // The members of the set written by escreverConjunto, as an export or import carries them.
    static QMap<QString, QByteArray> soMembros(QMap<QString, QByteArray> r)
    {
        // The map arrives by value, so the caller's snapshot keeps the three names and can still
        // be compared with the whole folder. Removing a name the map lacks does nothing, which
        // lets the same helper serve sets without these files.
        for (const char *fora : {"DMMSS.PLD", "local.cfg", "credenciais.cfg"})
            r.remove(QLatin1String(fora));
        return r;
    }
    // An empty record gives an empty string, so a test that expected a box fails on the comparison
    // instead of calling last() on an empty list.
    QString ultimaCaixa() const { return dialogos->textos().isEmpty() ? QString() : dialogos->textos().last(); }
};

TEST_F(ConjuntosTeste, AsTresPerguntasDoConjuntoComSuasCaixasDeMarcacao)
{
    struct Marcacao {
        const char *rotulo;
        int topo;
        bool marcada;
    };
    struct Caso {
        const char *comando;
        // The refusal differs by question: the export box offers Ok and Cancelar and is refused
        // with mrCancel, the other two offer Sim and Não and are refused with mrNo.
        int cancelar;
        const char *texto, *titulo, *primeiro, *segundo;
        Dialogos::LeiauteDeMarcacoes leiaute;
        QList<Marcacao> marcacoes;
        const char *cancelada; // the box after cancelling, if any
    };
    // clang-format off
    const QList<Caso> casos = {
        {"Exportarconfiguraes1", mrCancel,
         "Na janela que se abrirá a seguir, selecione um local para armazenar as suas configurações atuais",
         "Exportar configurações", "Ok", "Cancelar", {135, 210, 250, 125},
         {{"Exportar também o banco de frases", 45, true}, {"Exportar também as referências rápidas", 65, true},
          {"Exportar também as máscaras de laudo", 85, true}, {"Colocar arquivos dentro de uma pasta", 105, false}},
         "A exportação foi cancelada."},
        {"Importarconfiguraes1", mrNo, "Esse procedimento irá substituir as configurações atuais por outras. Confirma?",
         "Confirmação", "Sim", "Não", {115, 200, 350, 125},
         {{"Importar também o banco de frases, caso presente", 45, true},
          {"Importar também as referências rápidas, caso presentes", 65, false},
          {"Importar também as máscaras de laudo, caso presentes", 85, false}},
         "A importação foi cancelada."},
        {"Resetarconfiguraes1", mrNo, "Esse procedimento irá resetar todas as configurações usadas pelo programa. Confirma?",
         "Confirmação", "Sim", "Não", {75, 150, 350, 115}, {{"Resetar também o banco de frases", 45, true}}, nullptr},
    };
    // clang-format on
    escreverConjunto();
    // One snapshot serves the three commands. It is compared after the loop, so a cancelled
    // command that wrote or removed a file shows up there whichever of them did it.
    const auto antes = retrato(pasta());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.comando);
        // Clearing the record makes the first box of this round the command's own question, and
        // lets the box counts further down refer to this command alone.
        dialogos->limpar();
        dialogos->responder(c.cancelar);
        // A cancelled command still returns true, because it ran and was answered. The false
        // result is seen further down, when a reset is refused to someone who is not an
        // administrator.
        EXPECT_TRUE(TComandos::executar(QLatin1String(c.comando)));
        ASSERT_GE(dialogos->perguntas().size(), 1);
        const Dialogos::Mensagem &m = dialogos->perguntas().first();
        EXPECT_EQ(m.tipo, Dialogos::Tipo::Confirmacao);
        EXPECT_EQ(m.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(m.titulo, QString::fromUtf8(c.titulo));
        ASSERT_EQ(m.botoes.size(), 2);
        EXPECT_EQ(m.botoes[0].rotulo, QString::fromUtf8(c.primeiro));
        EXPECT_EQ(m.botoes[1].rotulo, QString::fromUtf8(c.segundo));
        EXPECT_EQ(m.padrao, m.botoes[1].resultado); // the second button is the default
        EXPECT_EQ(m.leiaute.topoDosBotoes, c.leiaute.topoDosBotoes);
        EXPECT_EQ(m.leiaute.altura, c.leiaute.altura);
        EXPECT_EQ(m.leiaute.larguraDasMarcacoes, c.leiaute.larguraDasMarcacoes);
        EXPECT_EQ(m.leiaute.deslocamento, c.leiaute.deslocamento);
        // The sizes must agree before the loop, which walks the shown check boxes and uses the
        // same index into the expected list.
        ASSERT_EQ(m.marcacoes.size(), c.marcacoes.size());
        for (int i = 0; i < m.marcacoes.size(); ++i) {
            EXPECT_EQ(m.marcacoes[i].rotulo, QString::fromUtf8(c.marcacoes[i].rotulo));
            EXPECT_EQ(m.marcacoes[i].topo, c.marcacoes[i].topo);
            EXPECT_EQ(m.marcacoes[i].marcada, c.marcacoes[i].marcada);
        }
        // Export and import answer a refusal with a second box, found at index 1. The reset case
        // holds a null pointer here, which selects the branch that allows the question and nothing
        // after it.
        if (c.cancelada) {
            ASSERT_EQ(dialogos->perguntas().size(), 2);
            EXPECT_EQ(dialogos->textos()[1], QString::fromUtf8(c.cancelada));
        } else {
            EXPECT_EQ(dialogos->perguntas().size(), 1); // a cancelled reset says nothing
        }
    }
    EXPECT_EQ(retrato(pasta()), antes);
    // A reset that goes through asks the program to end, which raises this counter to 1. After
    // three refusals it must still be 0.
    EXPECT_EQ(encerramentos, 0);
}

// Follows a set out to a folder and back into an emptied configuration folder. The comparison is
// by whole content, so a changed line ending or a renamed mask would fail it as surely as a
// missing file.
TEST_F(ConjuntosTeste, ExportarEImportarNumaPastaVaziaReproduzOConjuntoByteAByte)
{
    escreverConjunto();
    const auto original = retrato(pasta());
    const QString escolhida = fora(QStringLiteral("pendrive"));

    dialogos->responder(mrOk);
    // The marks follow the order of the check boxes in the question: phrase bank, quick
    // references, masks, own folder. The fourth one is why the files land in "Config do
    // Velmora_US" below the chosen folder and not directly in it.
    dialogos->responderMarcacoes({true, true, true, true});
    dialogos->responderArquivo(escolhida);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exportarconfiguraes1")));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Configurações exportadas com êxito."));
    const QString exportada = escolhida + QStringLiteral("/Config do Velmora_US");
    // Only the set travels: not the machine's own files, not "DMMSS.PLD".
    EXPECT_EQ(retrato(exportada), soMembros(original));

    // A machine with an empty configuration folder takes the set in.
    QDir(pasta()).removeRecursively();
    QDir().mkpath(pasta());
    Reinicia_Estado_do_Banco_de_Frases();
    dialogos->limpar();
    dialogos->responder(mrYes);
    dialogos->responderMarcacoes({true, true, true});
    dialogos->responderArquivo(exportada);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarconfiguraes1")));
    // mid(1) skips the confirmation. The results come in the order settings, quick references,
    // phrases, masks, which is not the order of the check boxes, where the phrase bank stands
    // first.
    EXPECT_EQ(dialogos->textos().mid(1),
              (QStringList{QStringLiteral("Configurações importadas com êxito."), QStringLiteral("Referências rápidas importadas com êxito."),
                           QStringLiteral("Banco de frases importado com êxito."), QStringLiteral("Máscaras de laudo importadas com êxito.")}));
    // The folder was emptied before the import, so the three names that do not travel are absent
    // here too. Comparing with the full original snapshot would fail on them.
    EXPECT_EQ(retrato(pasta()), soMembros(original));

    // The settings in memory and the main window follow the imported set.
    EXPECT_EQ(NomeDaFonte, QStringLiteral("Arial"));
    EXPECT_EQ(Lista_de_Abas_Ocultas, QStringLiteral("*Mamas*Tireoide"));
    // The three counters must be exactly 1: a zero means the window still shows the old settings,
    // and a two means the work after an import was done twice. The import also brings four parts,
    // so this shows the follow-up is not repeated for each part.
    EXPECT_EQ(indicadoresLimpos, 1);
    EXPECT_EQ(abasAplicadas, 1);
    EXPECT_EQ(piscadas, 1);
}

// An empty masks folder is a valid part of a set: having no file to copy must count as success on
// the way out and on the way back.
TEST_F(ConjuntosTeste, PastaDeMascarasVaziaTambemViajaSemFalha)
{
    QDir().mkpath(caminho(QStringLiteral("Mascaras"))); // as the masks menu leaves it at start
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n");
    const QString escolhida = fora(QStringLiteral("vazia"));
    dialogos->responder(mrOk);
    // The fourth mark is off, so the set is written straight into the chosen folder and the import
    // below is pointed at that same folder.
    dialogos->responderMarcacoes({true, true, true, false});
    dialogos->responderArquivo(escolhida);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exportarconfiguraes1")));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Configurações exportadas com êxito."));
    // The folder has to be created at the destination although nothing goes into it. Otherwise the
    // set would carry no trace of the masks, and the import that follows would have no masks part
    // to report on.
    EXPECT_TRUE(QFileInfo(escolhida + QStringLiteral("/Mascaras")).isDir());

    dialogos->limpar();
    dialogos->responder(mrYes);
    dialogos->responderMarcacoes({true, true, true});
    dialogos->responderArquivo(escolhida);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarconfiguraes1")));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Máscaras de laudo importadas com êxito."));
}

// Exports over a folder that already holds a set, first refused and then accepted. An accepted
// export replaces the set as a whole: old members with no counterpart in the new set go, and files
// that are not members stay.
TEST_F(ConjuntosTeste, ExportacaoSobreUmConjuntoAnteriorNaoMisturaArquivosVelhos)
{
    escreverConjunto();
    const QString escolhida = fora(QStringLiteral("rede"));
    const QString exportada = escolhida + QStringLiteral("/Config do Velmora_US");
    gravar(exportada + QStringLiteral("/OBSTE.PLD"), rtf("obstetrícia de outra época")); // a member this set lacks
    // This name differs from the settings file only in its letters' case, so on a case-sensitive
    // file system both could stand side by side. The old one has to go, or a later import would
    // find two main files.
    gravar(exportada + QStringLiteral("/velmora_us.INI"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Times\r\n");
    gravar(exportada + QStringLiteral("/Mascaras/Antiga.RTF"), rtf("máscara antiga"));
    gravar(exportada + QStringLiteral("/leia-me.txt"), "anotações do administrador");

    // "Não" leaves the folder alone.
    dialogos->responder(mrOk);
    dialogos->responderMarcacoes({true, true, true, true});
    dialogos->responderArquivo(escolhida);
    // The second answer is for the replacement question. The queue is consumed in order: mrOk
    // accepts the opening box, then mrNo meets the question about the existing folder.
    dialogos->responder(mrNo);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exportarconfiguraes1")));
    EXPECT_EQ(dialogos->textos().at(1), QStringLiteral("A pasta selecionada já existe e será substituída. Confirma?"));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("A exportação foi cancelada."));
    // A member that only the old set has is the witness here: had the clearing begun before the
    // question was answered, this file would already be gone.
    EXPECT_TRUE(QFileInfo::exists(exportada + QStringLiteral("/OBSTE.PLD")));

    dialogos->limpar();
    dialogos->responder(mrOk);
    dialogos->responderMarcacoes({true, true, true, true});
    dialogos->responderArquivo(escolhida);
    dialogos->responder(mrYes);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exportarconfiguraes1")));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Configurações exportadas com êxito."));
    // The expected folder is built from the set now in use. The old obstetrics file, the settings
    // file in other letters and the old mask are absent from that map, so one comparison proves
    // the removals and the copies together.
    auto esperado = soMembros(retrato(pasta()));
    esperado.insert(QStringLiteral("leia-me.txt"), "anotações do administrador"); // not a member: stays
    EXPECT_EQ(retrato(exportada), esperado);
}

// The proxy user name and password stay on this machine: the exported settings file has neither
// stored form, the machine's own file keeps both.
TEST_F(ConjuntosTeste, CredenciaisDoProxyNaoSaemComOConjunto)
{
    // The user name and the password stand under two spellings of their keys, with and without
    // underscores, and both spellings must be dropped. The proxy switch and address sit in the
    // same section and must stay, so dropping the section as a whole would fail.
    const QByteArray ini = "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n[ConfiguracoesInternet]\r\nUsar_Servidor_Proxy=true\r\n"
                           "EnderecoDoServidorProxy=proxy.clinica\r\nUsuario_Do_Servidor_Proxy=QUJD\r\nSenha_Do_Servidor_Proxy=REVG\r\n"
                           "UsuarioDoServidorProxy=R0hJ\r\nSenhaDoServidorProxy=SktM\r\n";
    gravarArquivo(QStringLiteral("Velmora_US.ini"), ini);
    const QString escolhida = fora(QStringLiteral("pendrive"));
    dialogos->responder(mrOk);
    dialogos->responderMarcacoes({false, false, false, true});
    dialogos->responderArquivo(escolhida);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exportarconfiguraes1")));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Configurações exportadas com êxito."));
    QFile exportado(escolhida + QStringLiteral("/Config do Velmora_US/Velmora_US.ini"));
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
    // The comparison is on raw bytes: the four lines go and what remains keeps its order, its
    // section headers and its CRLF endings. An export that parsed the file and wrote it anew in
    // another layout would fail.
    EXPECT_EQ(exportado.readAll(),
              QByteArray("[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n[ConfiguracoesInternet]\r\n"
                         "Usar_Servidor_Proxy=true\r\nEnderecoDoServidorProxy=proxy.clinica\r\n"));
    EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), ini);
}

// Without a folder of its own the set goes directly into the chosen place. The first half checks
// that the unmarked parts stay behind, the second that one unreadable member turns the final
// message into a failure.
TEST_F(ConjuntosTeste, ExportacaoSemPastaPropriaGravaDiretoESoDizExitoQuandoTudoFoiCopiado)
{
    escreverConjunto();
    const QString escolhida = fora(QStringLiteral("direto"));
    gravar(escolhida + QStringLiteral("/ABDOM.PLD"), "antigo");

    dialogos->responder(mrOk);
    dialogos->responderMarcacoes({false, false, false, false});
    dialogos->responderArquivo(escolhida);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exportarconfiguraes1")));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Configurações exportadas com êxito."));
    EXPECT_EQ(ler(escolhida + QStringLiteral("/ABDOM.PLD")), lerArquivo(QStringLiteral("ABDOM.PLD"))); // overwritten, not asked
    // The phrase bank, the quick references and the masks were left unmarked. They exist in the
    // source folder, so finding none of them at the destination shows that the marks were obeyed.
    EXPECT_FALSE(QFileInfo::exists(escolhida + QStringLiteral("/frases.FRS")));
    EXPECT_FALSE(QFileInfo::exists(escolhida + QStringLiteral("/REFRAP.RTF")));
    EXPECT_FALSE(QFileInfo::exists(escolhida + QStringLiteral("/Mascaras")));

    // A member that cannot be read is named in the failure, never hidden behind a success.
    QFile::remove(caminho(QStringLiteral("TORNO.PLD")));
    // A folder under the member's name exists but cannot be read as a file. Taking away read
    // permission would not do here, because root reads past permission bits and the tests may run
    // as root.
    QDir().mkpath(caminho(QStringLiteral("TORNO.PLD")));
    dialogos->limpar();
    dialogos->responder(mrOk);
    dialogos->responderMarcacoes({false, false, false, false});
    dialogos->responderArquivo(escolhida);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exportarconfiguraes1")));
    EXPECT_TRUE(ultimaCaixa().startsWith(QStringLiteral("Falha ao exportar as configurações: "))) << ultimaCaixa().toStdString();
    EXPECT_TRUE(ultimaCaixa().contains(QStringLiteral("TORNO.PLD"))) << ultimaCaixa().toStdString();
    EXPECT_EQ(ler(escolhida + QStringLiteral("/OBSTN.PLD")), lerArquivo(QStringLiteral("OBSTN.PLD"))); // the others were copied
}

// The import fails at one of its two stages, while the files are copied aside or while they are
// swapped in. Either way the user gets the same opening message and the folder keeps its earlier
// content.
TEST_F(ConjuntosTeste, ImportacaoQueFalhaNoTerceiroArquivoDeixaAsConfiguracoesComoEstavam)
{
    struct Caso {
        const char *nome;
        bool naOrigem; // the third file fails while it is copied aside, or while the set is swapped in
    };
    for (const Caso c : {Caso{"na cópia", true}, Caso{"na troca", false}}) {
        SCOPED_TRACE(c.nome);
        // The folder is rebuilt for each case, since the second one turns abas.ini into a folder
        // and would otherwise leave that behind for whatever ran next.
        QDir(pasta()).removeRecursively();
        QDir().mkpath(pasta());
        escreverConjunto();
        const QString origem = fora(QStringLiteral("origem_") + QLatin1String(c.naOrigem ? "a" : "b"));
        gravar(origem + QStringLiteral("/Velmora_US.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n");
        gravar(origem + QStringLiteral("/Velmora_US_update.ini"), "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=true\r\n");
        gravar(origem + QStringLiteral("/ABDOM.PLD"), rtf("outro abdome"));
        if (c.naOrigem) {
            QDir().mkpath(origem + QStringLiteral("/abas.ini")); // cannot be read as a file
        } else {
            // The name is spelled abas.INI in the source and abas.ini in the configuration folder.
            // The import has to pair them, and the check on the message ignores case because
            // either spelling may be the one shown.
            gravar(origem + QStringLiteral("/abas.INI"), "[Configuracoes_Abas]\r\nAbas_Ocultas=\r\n");
            QFile::remove(caminho(QStringLiteral("abas.ini")));
            // The destination becomes a folder with another folder inside it, which renaming a
            // plain file over it cannot replace. The copying stage therefore succeeds and the
            // failure comes during the swap, after other members may already have been exchanged
            // and have to be put back.
            QDir().mkpath(caminho(QStringLiteral("abas.ini/ocupada"))); // cannot be replaced
        }
        // The snapshot is taken once the obstacle is in place, so it describes the folder the
        // import really starts from.
        const auto antes = retrato(pasta());
        dialogos->limpar();
        dialogos->responder(mrYes);
        dialogos->responderMarcacoes({true, false, false});
        dialogos->responderArquivo(origem);
        EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarconfiguraes1")));
        EXPECT_TRUE(ultimaCaixa().startsWith(QStringLiteral("Não foi possível importar as configurações. As configurações atuais foram mantidas.")))
            << ultimaCaixa().toStdString();
        EXPECT_TRUE(ultimaCaixa().contains(QStringLiteral("abas.ini"), Qt::CaseInsensitive));
        EXPECT_EQ(retrato(pasta()), antes);
        // An import that succeeds raises this counter to 1. It is not reset between the two cases,
        // so zero here means that neither failure touched the main window.
        EXPECT_EQ(piscadas, 0);
    }
}

TEST_F(ConjuntosTeste, ImportacaoSemOArquivoPrincipalAvisaENaoCopiaNada)
{
    escreverConjunto();
    const auto antes = retrato(pasta());
    const QString origem = fora(QStringLiteral("incompleta"));
    gravar(origem + QStringLiteral("/ABDOM.PLD"), rtf("outro"));
    // The source holds a good report member and a good phrase bank but no Velmora_US.ini. The
    // missing main file alone has to stop the import, including the parts that could have been
    // taken in on their own.
    gravar(origem + QStringLiteral("/frases.FRS"), lerArquivo(QStringLiteral("frases.FRS")));
    dialogos->responder(mrYes);
    dialogos->responderArquivo(origem);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarconfiguraes1")));
    // Exactly two boxes, the confirmation and the warning. A third would mean that the import went
    // on to one of the optional parts after finding no main file.
    ASSERT_EQ(dialogos->perguntas().size(), 2);
    EXPECT_EQ(dialogos->perguntas()[1].tipo, Dialogos::Tipo::Aviso);
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Não foi possível encontrar o arquivo principal de configuração na localização selecionada."));
    EXPECT_EQ(retrato(pasta()), antes);
}

// Each case changes one protected setting and is imported twice, first without administrator
// rights and then with them. The refusal must leave the folder untouched, and both outcomes must
// name the setting in the log.
TEST_F(ConjuntosTeste, ImportacaoQueMudaConfiguracoesProtegidasPedeUmAdministradorEFicaNoLog)
{
    struct Caso {
        const char *arquivo, *conteudo;
        const char *chave;
    };
    // clang-format off
    const QList<Caso> casos = {
        {"Velmora_US.ini", "[ConfiguracoesAvancadas]\r\nServidorAtualizacoes=\\\\OUTRO\\Updates\r\n", "ServidorAtualizacoes"},
        {"Velmora_US.ini", "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=/mnt/central\r\n", "ServidorConfiguracoes"},
        {"Velmora_US.ini", "[ConfiguracoesAvancadas]\r\nRestringirConfiguracoesAosAdminstradores=true\r\n",
         "RestringirConfiguracoesAosAdminstradores"},
        {"Velmora_US.ini", "[ConfiguracoesAvancadas]\r\nRestringirConfiguracoesAoUsuarioVelmora=true\r\n",
         "RestringirConfiguracoesAoUsuarioVelmora"},
        {"Velmora_US_update.ini", "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=false\r\n",
         "AtivarAtualizacoesAutomaticas_do_Aplicativo"},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        QDir(pasta()).removeRecursively();
        QDir().mkpath(pasta());
        escreverConjunto();
        Configuracoes::Le_Configuracoes_do_Arquivo_INI(); // no restriction left from the case before
        const QString origem = fora(QLatin1String(c.chave));
        // A plain main file is written first because an import without one is refused for that
        // reason alone. Where the case's file is Velmora_US.ini the next line overwrites this one.
        // Where it is Velmora_US_update.ini both remain, and the protected change comes from the
        // second file.
        gravar(origem + QStringLiteral("/Velmora_US.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n");
        gravar(origem + QLatin1Char('/') + QLatin1String(c.arquivo), c.conteudo);
        // The order matters. The refused attempt changes nothing, so the administrator's attempt
        // starts from the same folder. The other way round, the setting would already have its new
        // value and the second import would have nothing protected to change.
        for (bool admin : {false, true}) {
            const auto antes = retrato(pasta());
            administrador(admin);
            dialogos->limpar();
            dialogos->responder(mrYes);
            dialogos->responderMarcacoes({false, false, false});
            dialogos->responderArquivo(origem);
            // Naming a central folder makes a successful import ask one question more. The queue
            // then holds three answers: mrYes for the confirmation, mrOk for the success box and
            // mrNo for the question, so that the central updating stays off.
            if (admin && QLatin1String(c.chave) == QLatin1String("ServidorConfiguracoes")) {
                dialogos->responder(mrOk); // the success box, then the central-folder question
                dialogos->responder(mrNo);
            }
            EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarconfiguraes1")));
            if (!admin) {
                EXPECT_TRUE(ultimaCaixa().endsWith(QStringLiteral("Nada foi importado."))) << ultimaCaixa().toStdString();
                EXPECT_EQ(retrato(pasta()), antes);
                // The refused attempt is logged with the word "recusada" before the name of the
                // setting. That leaves a record of who was turned away over which key even though
                // no file changed.
                EXPECT_TRUE(log().contains(QStringLiteral("recusada: altera ") + QLatin1String(c.chave)));
            } else {
                EXPECT_TRUE(dialogos->textos().contains(QStringLiteral("Configurações importadas com êxito.")));
                EXPECT_TRUE(log().contains(QStringLiteral("altera ") + QLatin1String(c.chave) + QStringLiteral(": "))) << log().toStdString();
            }
        }
    }
}

// Imports the same set twice, with the central updating off and then already on. The question
// belongs to the first round alone, and both rounds end with it on.
TEST_F(ConjuntosTeste, ImportacaoQueNomeiaUmaPastaCentralOfereceAtivarAAtualizacao)
{
    escreverConjunto();
    const QString origem = fora(QStringLiteral("central"));
    gravar(origem + QStringLiteral("/Velmora_US.ini"), "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=/mnt/velmora/configs\r\n");
    for (const char *ligadaAntes : {"false", "true"}) {
        SCOPED_TRACE(ligadaAntes);
        // The setting is kept as text and not as a truth value, so the test writes "false" or
        // "true" straight into the global and compares strings afterwards.
        AtualizacaoAutomaticas_de_Configuracoes = QLatin1String(ligadaAntes);
        dialogos->limpar();
        dialogos->responder(mrYes);
        dialogos->responderMarcacoes({true, false, false}); // the set has no phrase file: nothing to do there
        dialogos->responderArquivo(origem);
        if (QLatin1String(ligadaAntes) == QLatin1String("false")) {
            dialogos->responder(mrOk); // the success box, then the central-folder question
            dialogos->responder(mrYes);
        }
        EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarconfiguraes1")));
        // Three boxes are the confirmation, the success message and the question about the central
        // folder. With the updating already on there is nothing left to ask and the count stops at
        // two.
        const bool perguntou = dialogos->perguntas().size() == 3;
        EXPECT_EQ(perguntou, QLatin1String(ligadaAntes) == QLatin1String("false"));
        if (perguntou) {
            const Dialogos::Mensagem &q = dialogos->perguntas()[2];
            EXPECT_EQ(q.texto,
                      QStringLiteral("As configurações importadas especificam uma pasta de configurações centralizadas:\n\r"
                                     "/mnt/velmora/configs\n\rDeseja ativar a atualização de configurações a partir desta pasta?"));
            EXPECT_EQ(q.titulo, QStringLiteral("Confirmação"));
            // The default button is Sim here, unlike the confirmations for import and reset, where
            // it is the second button. Accepting by habit switches on an update source and deletes
            // nothing.
            EXPECT_EQ(q.padrao, mrYes);
        }
        EXPECT_EQ(AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("true"));
        EXPECT_EQ(ServidorConfiguracoes, QStringLiteral("/mnt/velmora/configs"));
    }
    // The phrase file of this machine stayed, since the set brought none.
    EXPECT_TRUE(QFileInfo::exists(caminho(QStringLiteral("frases.FRS"))));
}

// A reset that is confirmed moves what it removes into a dated folder of copies. The test checks
// what stays, then copies that folder back by hand and expects the earlier configuration.
TEST_F(ConjuntosTeste, ResetGuardaOQueApagaEPodeSerDesfeitoAMao)
{
    escreverConjunto();
    // A prepared update and a leftover temporary file are files in transit. The reset removes them
    // like the settings, but they are not kept, since putting them back later would revive a
    // half-done operation.
    gravarArquivo(QStringLiteral("Velmora_US.INI.UPDATE"), "preparado");
    // Named after a number no process has (past the highest the system gives): a killed write's.
    gravarArquivo(QStringLiteral("gravacao.4194305-abc.TMP"), "temporário");
    const auto antes = retrato(pasta());

    dialogos->responder(mrYes);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Resetarconfiguraes1")));
    EXPECT_EQ(ultimaCaixa(),
              QStringLiteral("Todas as configurações foram resetadas com sucesso!\n\rO Velmora será encerrado. Por favor, reinicie-o a seguir."));
    EXPECT_EQ(encerramentos, 1);
    EXPECT_TRUE(log().contains(QStringLiteral("**VELMORA SENDO ENCERRADO VOLUNTARIAMENTE")));

    // What a reset leaves: the physicians list, the quick reference, the masks, the machine's
    // credentials file, and a phrase file rebuilt from the built-in texts.
    const auto depois = retrato(pasta());
    // The list has neither the log nor the copies folder, although the copies stand inside the
    // configuration folder at this point. The snapshot leaves them out, so tests that compare
    // snapshots say nothing about those two and have to check them separately.
    EXPECT_EQ(
        nomes(depois),
        (QStringList{QStringLiteral("MEDICOS.DAT"), QStringLiteral("Mascaras/Abdome normal.RTF"), QStringLiteral("Mascaras/Rotina/Tireoide.RTF"),
                     QStringLiteral("REFRAP.RTF"), QStringLiteral("credenciais.cfg"), QStringLiteral("frases.FRS")}));
    EXPECT_EQ(depois.value(QStringLiteral("frases.FRS")), antes.value(QStringLiteral("frases.FRS"))); // defaults either way

    // Everything it removed but the files in transit is in one dated folder; putting it back
    // restores the configuration.
    const QStringList copias = pastasDeCopias();
    ASSERT_EQ(copias.size(), 1);
    EXPECT_TRUE(copias.first().endsWith(QStringLiteral("-reset")));
    const QString guardada = pasta() + QStringLiteral("Copias_de_Seguranca/") + copias.first();
    EXPECT_FALSE(retrato(guardada).contains(QStringLiteral("Velmora_US.INI.UPDATE")));
    EXPECT_TRUE(CopyAllFiles(guardada + QStringLiteral("/*"), pasta(), false));
    // Copying the folder back must give the snapshot from before the reset minus the two files in
    // transit. The phrase bank was rebuilt in between, and the copied file overwrites that one.
    auto esperado = antes;
    esperado.remove(QStringLiteral("Velmora_US.INI.UPDATE"));
    esperado.remove(QStringLiteral("gravacao.4194305-abc.TMP"));
    EXPECT_EQ(retrato(pasta()), esperado);
}

// A reset while another physician's program saves two files as one, stopped before each of that
// save's file operations in turn: the reset removes no temporary file of that save. A save the
// reset met running then ends as it says, and succeeds (it is no failure of its own); one killed
// there is completed afterwards, as a start completes it, whole. As root the save is another
// account's; otherwise another process of the same account.
TEST_F(ConjuntosTeste, ResetNoMeioDaGravacaoDeOutroProgramaNaoAMisturaNemAFazFalhar)
{
    // Both files are among those a reset leaves in place. A change in either therefore comes from
    // the other program's save or from the reset disturbing it, never from the reset's own work.
    const QStringList par = {QStringLiteral("MEDICOS.DAT"), QStringLiteral("REFRAP.RTF")};
    const QMap<QString, QByteArray> velho = {{par[0], "Dra. Ana Lima CRM 1234\r\n"}, {par[1], rtf("referências velhas")}};
    const QMap<QString, QByteArray> novo = {{par[0], "Dr. Novo CRM 99\r\n"}, {par[1], rtf("referências novas")}};
    const auto parAgora = [&] {
        QMap<QString, QByteArray> r;
        for (const QString &nome : par)
            r.insert(nome, lerArquivo(nome));
        return r;
    };
    const auto descrever = [&](const QMap<QString, QByteArray> &r) { return (r.value(par[0]) + " | " + r.value(par[1])).toStdString(); };
    // The phrase bank is left unmarked, which keeps the reset's work to the configuration files.
    // The result is not checked here, because what matters in this test is the state of the pair
    // afterwards.
    const auto resetar = [&] {
        dialogos->limpar();
        dialogos->responder(mrYes);
        dialogos->responderMarcacoes({false});
        TComandos::executar(QStringLiteral("Resetarconfiguraes1"));
    };
    // The child reports through its exit status: 3 for a save that says it succeeded, 4 for one
    // that says it failed. The values 120 to 122 mean that the child's own preparation broke, and
    // the check on the status rejects them.
    constexpr int kTerminou = 3, kFalhou = 4;
    int misturadas = 0, falhas = 0, inacabaveis = 0, resets = 0, travadas = 0;
    for (const bool matar : {false, true}) {
        // n is the file operation before which the child stops. It grows by one each round until a
        // child gets through the whole save without reaching it, so the number of operations need
        // not be known in advance.
        for (int n = 1;; ++n) {
            SCOPED_TRACE((matar ? "morta antes da operação " : "parada antes da operação ") + std::to_string(n));
            // A guard against an endless loop, should the child go on reporting a stop however
            // large n becomes.
            ASSERT_LT(n, 100);
            ASSERT_TRUE(QDir(pasta()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(pasta()));
            OutraConta::prepararPasta(m_temp.path(), pasta());
            escreverConjunto();
            for (auto i = velho.cbegin(); i != velho.cend(); ++i)
                gravarArquivo(i.key(), i.value());
            // Two pipes make the processes take turns: through parada the child says that it has
            // stopped, through segue the parent tells it to go on. Sleeping instead would leave it
            // to chance where in the save the reset falls.
            int parada[2], segue[2];
            ASSERT_EQ(::pipe2(parada, O_CLOEXEC), 0);
            ASSERT_EQ(::pipe2(segue, O_CLOEXEC), 0);
            const pid_t filho = ::fork();
            ASSERT_GE(filho, 0);
            if (filho == 0) {
                ::close(parada[0]);
                ::close(segue[1]);
                // Run as root, the child becomes a second account, so the reset meets files that
                // belong to someone else. Run otherwise, it stays with its own account and is just
                // another process.
                if (!OutraConta::tornarSe(::geteuid() == 0 ? OutraConta::kSegunda : ::geteuid()))
                    _exit(120);
                int operacoes = 0;
                // The hook runs before each file operation of the save. Only the n-th call stops,
                // the others return at once, so a released child runs on to the end without a
                // further pause.
                TextoArquivo::antesDeCadaOperacaoDeArquivo = [&] {
                    if (++operacoes != n)
                        return;
                    char c = 1;
                    // The child sends one byte and then blocks until the parent answers. If the
                    // parent closes its end without answering, the read gives no byte and the
                    // child leaves with 121 instead of continuing unsupervised.
                    if (::write(parada[1], &c, 1) != 1 || ::read(segue[0], &c, 1) != 1)
                        _exit(121);
                };
                // Both files are added to a single save, so they are meant to appear together. The
                // child leaves through _exit, which skips the destructors and exit handlers
                // inherited from the test process, among them whatever would clean up the shared
                // temporary folder.
                TextoArquivo::GravacaoUnica gravacao(pasta());
                QString erro;
                for (const QString &nome : par)
                    if (!gravacao.acrescentar(caminho(nome), novo.value(nome), &erro))
                        _exit(122);
                _exit(gravacao.executar(&erro) ? kTerminou : kFalhou);
            }
            ::close(parada[1]);
            ::close(segue[0]);
            char c = 0;
            // One byte means that the child is waiting at operation n. If it finishes first, its
            // end of the pipe closes and the read returns 0. That works because the parent has
            // already closed its own copy of the writing end; otherwise the read would block for
            // ever.
            const bool parou = ::read(parada[0], &c, 1) == 1;
            ::close(parada[0]);
            int estado = 0;
            if (parou && matar) {
                ::kill(filho, SIGKILL);
                // The child is waited for before the reset begins. Until then its process number
                // still exists, and a temporary file named after it would still look like that of
                // a running program.
                ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
                resetar();
                ++resets;
            } else if (parou) {
                // A reset waits for the folder's lock a few seconds, and then does nothing: it
                // runs here only while the save does not hold it.
                bool livre = false;
                {
                    // The lock is tried inside its own block so that it is given up before the
                    // reset needs it. The answer stays good afterwards, because the only other
                    // process is blocked on its pipe and cannot take the lock meanwhile.
                    TextoArquivo::TravaDeGravacao trava(pasta());
                    livre = trava.tentar();
                }
                if (livre) {
                    resetar();
                    ++resets;
                } else {
                    ++travadas;
                }
                ASSERT_EQ(::write(segue[1], &c, 1), 1);
            }
            ::close(segue[1]);
            if (!(parou && matar)) {
                ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
                // A child that was not killed has to end by itself with one of the two agreed
                // codes. A crash, or a code from 120 to 122, stops the test here instead of being
                // counted as a failed save.
                ASSERT_TRUE(WIFEXITED(estado) && (WEXITSTATUS(estado) == kTerminou || WEXITSTATUS(estado) == kFalhou)) << estado;
            }
            const auto agora = parAgora();
            // This branch covers a save that was stopped and released, and also the last round of
            // the killing pass, where the child finished before reaching operation n and nothing
            // was killed.
            if (!matar || !parou) {
                const bool gravou = WEXITSTATUS(estado) == kTerminou;
                // The files must agree with what the save said about itself: the new pair after a
                // reported success, the old pair after a reported failure. One new file beside one
                // old one fails in both cases.
                EXPECT_EQ(agora, gravou ? novo : velho) << descrever(agora);
                misturadas += agora != velho && agora != novo;
                falhas += !gravou;
            } else {
                // What a start does with the journal left: the pair's names are those of this
                // test's save.
                const bool diario = QFileInfo::exists(caminho(TextoArquivo::GravacaoUnica::nomeDoDiario()));
                TextoArquivo::GravacaoUnica::concluirInterrompida(pasta(), [&](const QString &relativo) { return par.contains(relativo); });
                const auto depois = parAgora();
                EXPECT_TRUE(depois == velho || depois == novo) << descrever(depois);
                misturadas += depois != velho && depois != novo;
                inacabaveis += diario && depois != novo;
            }
            // A child that never stopped has run the complete save, so there is no later operation
            // to try and this pass ends.
            if (!parou)
                break;
        }
    }
    std::cout << resets << " resets during a save (" << travadas << " times the save held the lock): " << misturadas << " pairs mixed, " << falhas
              << " saves failed, " << inacabaveis << " journals left that could not be completed" << std::endl;
    // Stopping for a reset must not make a save fail, so not one of the released saves may have
    // reported failure.
    EXPECT_EQ(falhas, 0);
    // Makes sure that the resets really fell into the saves. Had the lock been held at nearly
    // every stop, the checks above would have passed without testing much.
    EXPECT_GT(resets, 8);
}

TEST_F(ConjuntosTeste, ResetRegistraAsConfiguracoesProtegidasQueVoltamAoPadrao)
{
    escreverConjunto();
    // The protected setting is moved away from its default first, so that the reset has a change
    // to record. The update server is left at its default, and the last check expects no entry for
    // it.
    ASSERT_TRUE(Configuracoes::gravar({{Configuracoes::Chave::RestringirConfiguracoesAosAdminstradores, QStringLiteral("true")}}));
    dialogos->responder(mrYes);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Resetarconfiguraes1")));
    EXPECT_TRUE(log().contains(QStringLiteral("Reset de configurações altera RestringirConfiguracoesAosAdminstradores: \"true\" -> \"false\"")))
        << log().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("Reset de configurações altera ServidorAtualizacoes")));
}

TEST_F(ConjuntosTeste, ResetSemOBancoDeFrasesOuSemSerAdministrador)
{
    escreverConjunto();
    // The extra line break is what gives the test its force. With the default content, a bank that
    // was wrongly rebuilt would be byte for byte equal to one that was kept.
    gravarArquivo(QStringLiteral("frases.FRS"), lerArquivo(QStringLiteral("frases.FRS")) + "\n"); // differs from the defaults
    const auto antes = retrato(pasta());

    administrador(false);
    // The refusal comes back as false and happens before any question, so no answer is queued for
    // it. The snapshot then confirms that nothing was removed.
    EXPECT_FALSE(TComandos::executar(QStringLiteral("Resetarconfiguraes1")));
    EXPECT_EQ(ultimaCaixa(),
              QStringLiteral("Esta função só pode ser acessada por administradores do sistema (root ou membros dos grupos sudo ou wheel)."));
    EXPECT_EQ(retrato(pasta()), antes);

    administrador(true);
    dialogos->responder(mrYes);
    dialogos->responderMarcacoes({false});
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Resetarconfiguraes1")));
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), antes.value(QStringLiteral("frases.FRS")));
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    EXPECT_EQ(encerramentos, 1);
}

// Starts with no phrase file in the folder. Refusing must not create one, and accepting must build
// a bank from the program's own texts without an earlier file to start from.
TEST_F(ConjuntosTeste, ResetDoBancoDeFrases)
{
    dialogos->responder(mrNo);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Resetarbancodefrases1")));
    EXPECT_EQ(dialogos->perguntas().first().texto,
              QStringLiteral("Esse procedimento irá resetar o banco de frases para os valores originais do programa. Confirma?"));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("O procedimento foi cancelado."));
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("frases.FRS"))));

    dialogos->responder(mrYes);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Resetarbancodefrases1")));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Banco de frases recriado com sucesso."));
    // The rebuilt file is checked by the same validation that an import applies, so the program
    // has to be able to accept its own default bank.
    EXPECT_TRUE(
        ConjuntoDeConfiguracoes::validar(lerArquivo(QStringLiteral("frases.FRS")), ConjuntoDeConfiguracoes::Conteudo::BancoDeFrases, nullptr));
}

// Three commands that export a single file share one course: an opening box, the file picker, a
// question if the file exists, then the result. The table holds what differs, and each case is
// taken through cancelling, a new file, a refused and an accepted replacement.
TEST_F(ConjuntosTeste, ExportacaoDeArquivosUnicos)
{
    escreverConjunto();
    struct Caso {
        const char *comando, *introducao, *titulo, *filtro, *extensao, *nome, *falha;
    };
    // clang-format off
    const QList<Caso> casos = {
        {"Exportarbancodefrases1",
         "Na janela que se abrirá a seguir, selecione um local para armazenar um arquivo contendo o banco de frases atual.",
         "Escolha o local onde será gravado o arquivo de frases:", "Arquivo de frases (*.FRS *.frs);;Todos os formatos (*)", "FRS",
         "frases.FRS", "Não foi possível exportar as frases."},
        {"Exportarlistademdicosassinantes1",
         "Na janela que se abrirá a seguir, selecione um local para armazenar um arquivo contendo a lista de médicos cadastrados para "
         "assinatura.",
         "Escolha o local onde será gravado o arquivo:", "Arquivo de lista de médicos (*.DAT *.dat);;Todos os formatos (*)", "DAT",
         "MEDICOS.DAT", "Não foi possível exportar a lista de médicos."},
        {"ExportarLOG1",
         "Na janela que se abrirá a seguir, selecione um local para armazenar o arquivo contendo o log de eventos",
         "Escolha o local onde será gravado o arquivo:", "Arquivo de log (*.LOG *.log);;Todos os formatos (*)", "LOG",
         "VELMORA_LOG.LOG", "Não foi possível exportar o arquivo de log."},
    };
    // clang-format on
    Alimenta_Log(QStringLiteral("uma linha do log"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.comando);
        const QString destino = fora(QStringLiteral("copias")) + QLatin1Char('/') + QLatin1String(c.nome);

        // Cancelled picker, then a new file, then over it: asked, refused, then accepted.
        dialogos->limpar();
        dialogos->responderArquivo(std::nullopt);
        EXPECT_TRUE(TComandos::executar(QLatin1String(c.comando)));
        EXPECT_EQ(dialogos->textos(), (QStringList{QString::fromUtf8(c.introducao), QStringLiteral("A gravação foi cancelada.")}));
        ASSERT_EQ(dialogos->pedidosDeArquivo().size(), 1);
        const Dialogos::PedidoDeArquivo &p = dialogos->pedidosDeArquivo().first();
        EXPECT_EQ(p.modo, Dialogos::PedidoDeArquivo::Modo::Salvar);
        EXPECT_EQ(p.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(p.filtro, QString::fromUtf8(c.filtro));
        EXPECT_EQ(p.extensaoPadrao, QLatin1String(c.extensao));
        EXPECT_EQ(p.nomeSugerido, QLatin1String(c.nome));
        // The picker is told not to ask about an existing file because the command asks by itself,
        // as the refused replacement below shows. With both asking, the user would have to answer
        // the same question twice.
        EXPECT_FALSE(p.confirmarSubstituicao);

        dialogos->responderArquivo(destino);
        EXPECT_TRUE(TComandos::executar(QLatin1String(c.comando)));
        EXPECT_EQ(ultimaCaixa(), QStringLiteral("Arquivo gravado com sucesso."));
        // Only as much of the source as the copy holds is compared, since a log may gain lines
        // after it was copied. With a copy of 300 bytes the first 300 of the source are used. An
        // empty copy would match trivially, which is why the next line demands content.
        EXPECT_EQ(ler(destino), lerArquivo(QLatin1String(c.nome)).left(ler(destino).size()));
        EXPECT_FALSE(ler(destino).isEmpty());

        // Once answers are queued, the boxes before the question take theirs too.
        gravar(destino, "outro");
        dialogos->limpar();
        dialogos->responderArquivo(destino);
        // The first answer goes to the opening box and the second to the replacement question.
        // With mrNo alone, the opening box would take it and the question would be left without
        // its answer.
        dialogos->responder(mrOk);
        dialogos->responder(mrNo);
        EXPECT_TRUE(TComandos::executar(QLatin1String(c.comando)));
        EXPECT_EQ(dialogos->textos().at(1), QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?"));
        EXPECT_EQ(ultimaCaixa(), QStringLiteral("A gravação foi cancelada."));
        EXPECT_EQ(ler(destino), QByteArray("outro"));

        dialogos->responderArquivo(destino);
        dialogos->responder(mrOk);
        dialogos->responder(mrYes);
        EXPECT_TRUE(TComandos::executar(QLatin1String(c.comando)));
        EXPECT_EQ(ultimaCaixa(), QStringLiteral("Arquivo gravado com sucesso."));

        // The file is missing here: its failure message.
        if (QLatin1String(c.nome) != QLatin1String("VELMORA_LOG.LOG")) {
            const QByteArray guardado = lerArquivo(QLatin1String(c.nome));
            QFile::remove(caminho(QLatin1String(c.nome)));
            // A destination that does not exist yet keeps the replacement question out of the way,
            // so the last box is the failure message itself.
            dialogos->responderArquivo(destino + QStringLiteral(".novo"));
            EXPECT_TRUE(TComandos::executar(QLatin1String(c.comando)));
            EXPECT_EQ(ultimaCaixa(), QString::fromUtf8(c.falha));
            gravarArquivo(QLatin1String(c.nome), guardado);
        }
    }
}

// Imports the physicians list and the phrase bank as single files. The list replaced is kept in
// the folder of copies, and a file that is no phrase bank is turned away with the old bank still
// in place.
TEST_F(ConjuntosTeste, ImportacaoDeArquivosUnicosGuardaOAnteriorERecusaUmBancoDeFrasesDanificado)
{
    escreverConjunto();
    const QByteArray medicosAntes = lerArquivo(QStringLiteral("MEDICOS.DAT"));
    const QString copiaDeMedicos = fora(QStringLiteral("usb")) + QStringLiteral("/medicos-2023.MKP");
    gravar(copiaDeMedicos, "Dr. Carlos Dias CRM 999\r\n");

    dialogos->responder(mrNo);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarlistademdicosassinantes1")));
    EXPECT_EQ(dialogos->textos(),
              (QStringList{QStringLiteral("Esse procedimento irá substituir a lista atual de médicos cadastrados para assinatura por outra "
                                          "lista. Confirma?"),
                           QStringLiteral("A importação foi cancelada.")}));

    dialogos->limpar();
    dialogos->responder(mrYes);
    dialogos->responderArquivo(copiaDeMedicos);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarlistademdicosassinantes1")));
    const Dialogos::PedidoDeArquivo &p = dialogos->pedidosDeArquivo().first();
    EXPECT_EQ(p.titulo, QStringLiteral("Escolha o arquivo contendo a lista de médicos a importar:"));
    EXPECT_EQ(p.filtro,
              QStringLiteral("Arquivo de lista de médicos (*.DAT *.dat);;Arquivo backup de lista de médicos (*.MKP *.mkp);;"
                             "Todos os formatos (*)"));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Lista importada com sucesso."));
    EXPECT_EQ(lerArquivo(QStringLiteral("MEDICOS.DAT")), ler(copiaDeMedicos)); // the same bytes, whatever the name
    // One folder of copies proves that the refused first attempt made none: only the import that
    // replaced the list kept the earlier version, which the next line compares byte for byte.
    ASSERT_EQ(pastasDeCopias().size(), 1);
    EXPECT_EQ(ler(pasta() + QStringLiteral("Copias_de_Seguranca/") + pastasDeCopias().first() + QStringLiteral("/MEDICOS.DAT")), medicosAntes);

    // A file that is not a phrase bank never replaces the physician's phrases.
    const QByteArray frasesAntes = lerArquivo(QStringLiteral("frases.FRS"));
    const QString naoEhBanco = fora(QStringLiteral("usb")) + QStringLiteral("/frases.FRS");
    // The file has the right name and extension but the content of a web page, so a check by name
    // would let it through. The content has to decide.
    gravar(naoEhBanco, "<html><body>outra coisa</body>");
    dialogos->limpar();
    dialogos->responder(mrYes);
    dialogos->responderArquivo(naoEhBanco);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarbancodefrases1")));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Não foi possível importar as frases."));
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), frasesAntes);

    // A real one is taken in and the bank is brought up to date.
    dialogos->limpar();
    dialogos->responder(mrYes);
    // The chosen file is the very one that the import is about to replace. Source and destination
    // are the same, so the content must be read before the old file is moved away or overwritten.
    dialogos->responderArquivo(caminho(QStringLiteral("frases.FRS")));
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarbancodefrases1")));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Banco de frases importado com êxito."));
}

// The physicians list imported on its own is read as the set reads it: within the size of a text
// list, and only when it is text. A refusal names the member and why, in the log.
TEST_F(ConjuntosTeste, ListaDeMedicosImportadaSozinhaTemOLimiteEOConteudoDoSeuTipo)
{
    escreverConjunto();
    const QByteArray medicosAntes = lerArquivo(QStringLiteral("MEDICOS.DAT"));
    constexpr qint64 kLimite = 4 * 1024 * 1024; // a text list
    // The limit is written out above and in the expected message as 4194304. This ties both to the
    // program's value, so changing the limit stops the test here with a clear cause and not at a
    // text that no longer matches.
    ASSERT_EQ(ConjuntoDeConfiguracoes::tamanhoMaximo(ConjuntoDeConfiguracoes::Conteudo::Texto), kLimite);
    QByteArray longa;
    // Lines are added until the content has just passed the limit. The first, with number 0 and
    // CRM 100000, takes 32 bytes, so the excess is less than one short line. The content remains
    // proper text, which leaves its size as the only ground for refusal.
    for (int i = 0; longa.size() <= kLimite; ++i)
        longa += "Dr. Medico Numero " + QByteArray::number(i) + " CRM " + QByteArray::number(100000 + i) + "\r\n";
    const struct {
        const char *caso;
        QByteArray conteudo;
        QString motivo;
    } casos[] = {
        {"larger than a text list may be", longa,
         QStringLiteral("MEDICOS.DAT: recusado (%1 tem %2 bytes, mais que os 4194304 que um arquivo deste tipo pode ter)")},
        {"not text", QByteArray("Dr. X\r\n") + QByteArray(64, '\0'), QStringLiteral("MEDICOS.DAT: recusado (não é um arquivo de texto)")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString arquivo = fora(QStringLiteral("usb")) + QStringLiteral("/medicos.MKP");
        gravar(arquivo, c.conteudo);
        dialogos->limpar();
        dialogos->responder(mrYes);
        dialogos->responderArquivo(arquivo);
        EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarlistademdicosassinantes1")));
        EXPECT_EQ(ultimaCaixa(), QStringLiteral("Não foi possível importar a lista de médicos."));
        EXPECT_EQ(lerArquivo(QStringLiteral("MEDICOS.DAT")), medicosAntes);
        // The size message carries two placeholders, filled with the path and the byte count. The
        // other message has none and is used as it stands, since filling a text without
        // placeholders makes Qt print a warning.
        const QString motivo = c.motivo.contains(QLatin1String("%1")) ? c.motivo.arg(arquivo).arg(c.conteudo.size()) : c.motivo;
        EXPECT_TRUE(log().contains(QStringLiteral("Erro: ") + motivo)) << log().toStdString();
    }
}

// Checks a pure function on text, so it needs neither the folder nor the dialogs of the fixture.
TEST(FiltroDoQtTeste, FiltrosDoSistemaNaFormaDoQt)
{
    // The input alternates label and mask, and each pair becomes "label (masks)" joined by ";;".
    // An upper-case mask gains a lower-case twin, because Qt may match case-sensitively, and "*.*"
    // becomes "*", which also takes names without a dot.
    EXPECT_EQ(Filtro_do_Qt(QStringLiteral("Arquivo de log|*.LOG|Todos os formatos|*.*")),
              QStringLiteral("Arquivo de log (*.LOG *.log);;Todos os formatos (*)"));
    // Masks separated by a semicolon are handled one by one: "*.png" is already in lower case and
    // stays single, while "*.JPG" brings in "*.jpg".
    EXPECT_EQ(Filtro_do_Qt(QStringLiteral("Imagens|*.png;*.JPG")), QStringLiteral("Imagens (*.png *.JPG *.jpg)"));
}

TEST_F(ConjuntosTeste, QualquerGravacaoQueMudaUmaConfiguracaoProtegidaFicaNoLog)
{
    // As the advanced settings window and wizard write them.
    using Configuracoes::Chave;
    // clang-format off
    ASSERT_TRUE(Configuracoes::gravar({{Chave::ServidorAtualizacoes, QStringLiteral("/mnt/updates")},
                                             {Chave::ServidorConfiguracoes, QString()},
                                             {Chave::AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("false")},
                                             {Chave::NomeDaFonte, QStringLiteral("Arial")}}));
    // clang-format on
    EXPECT_TRUE(log().contains(QStringLiteral("Configuração alterada: ServidorAtualizacoes: \"\" -> \"/mnt/updates\"")));
    // The entry gives the old and the new value, so the log alone tells how to undo the change.
    // The two checks after this one mark the limits: a value written but equal to the old one
    // leaves no entry, and neither does an ordinary setting.
    EXPECT_TRUE(log().contains(QStringLiteral("Configuração alterada: AtivarAtualizacoesAutomaticas_do_Aplicativo: \"true\" -> \"false\"")));
    EXPECT_FALSE(log().contains(QStringLiteral("ServidorConfiguracoes"))); // written, but not changed
    EXPECT_FALSE(log().contains(QStringLiteral("NomeDaFonte"))); // not a protected setting
}

TEST_F(ConjuntosTeste, UmFifoNoLugarDeUmMembroEhGuardadoSemBloquear)
{
    // A FIFO where a member should be: copying it would wait for a writer for ever. It is moved
    // into the copies folder itself and the new file takes its place.
    const QString alvo = caminho(QStringLiteral("abas.ini"));
    // The pipe is made under the member's name, and no process holds its other end. An attempt to
    // open it for reading in the usual way would hang the test, so reaching the end is part of the
    // result.
    ASSERT_EQ(::mkfifo(QFile::encodeName(alvo).constData(), 0666), 0);
    const QString novo = fora(QStringLiteral("novo")) + QStringLiteral("/abas.ini");
    gravar(novo, "[Abas]\r\n");
    ConjuntoDeConfiguracoes::TPastaDeCopias copias(QStringLiteral("teste"));
    ConjuntoDeConfiguracoes::TSubstituicao substituicao(pasta(), copias);
    // This call only names the step; the folder changes when executar runs. The paths differ in
    // kind: the new file is given in full, its place relative to the configuration folder.
    substituicao.substituir(novo, QStringLiteral("abas.ini"));
    QString erro;
    ASSERT_TRUE(substituicao.executar(&erro)) << erro.toStdString();
    EXPECT_TRUE(QFileInfo(alvo).isFile());
    EXPECT_EQ(lerArquivo(QStringLiteral("abas.ini")), QByteArray("[Abas]\r\n"));
    struct stat guardado = {};
    // lstat looks at what was kept without opening it, for the same reason that the replacement
    // must not open it. The type then shows that the pipe itself was moved and not a copy of its
    // content.
    ASSERT_EQ(::lstat(QFile::encodeName(copias.caminho() + QStringLiteral("/abas.ini")).constData(), &guardado), 0);
    EXPECT_TRUE(S_ISFIFO(guardado.st_mode));
}

// A folder in the place of the replacement's journal (any member of the group may make one, with
// files of its own in it) can be neither read nor removed: a replacement moves it aside whole and
// goes on, and so does the next start; what was moved aside stays.
TEST_F(ConjuntosTeste, PastaNoLugarDoDiarioDeSubstituicaoEhAfastadaEATrocaSegue)
{
    const QString diario = ConjuntoDeConfiguracoes::TSubstituicao::nomeDoDiario();
    // The folder gets a file inside, so removing it as an empty folder fails, and being a folder
    // it cannot be read as a journal. Moving it aside is the way left to free the name.
    const auto plantar = [&] {
        ASSERT_TRUE(QDir().mkpath(caminho(diario)));
        gravar(caminho(diario + QStringLiteral("/da-outra-conta.txt")), "dela");
    };
    // Collects the planted file's text from each folder moved aside, one entry per folder. The
    // Hidden filter is needed because the journal's name begins with a dot, and the folders moved
    // aside keep that beginning.
    const auto afastadas = [&] {
        QStringList r;
        for (const QFileInfo &e :
             QDir(pasta()).entryInfoList({diario + QStringLiteral(".*.afastado")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
            r.append(QString::fromUtf8(ler(e.filePath() + QStringLiteral("/da-outra-conta.txt"))));
        return r;
    };
    plantar();
    const QString novo = fora(QStringLiteral("novo")) + QStringLiteral("/abas.ini");
    gravar(novo, "[Abas]\r\n");
    ConjuntoDeConfiguracoes::TPastaDeCopias copias(QStringLiteral("teste"));
    ConjuntoDeConfiguracoes::TSubstituicao substituicao(pasta(), copias);
    substituicao.substituir(novo, QStringLiteral("abas.ini"));
    QString erro;
    ASSERT_TRUE(substituicao.executar(&erro)) << erro.toStdString();
    EXPECT_EQ(lerArquivo(QStringLiteral("abas.ini")), QByteArray("[Abas]\r\n"));
    EXPECT_EQ(afastadas(), QStringList{QStringLiteral("dela")});
    // The obstacle is planted again to take the other route, a program start with no replacement
    // under way. The second folder moved aside must get a name of its own, or it would collide
    // with the first.
    plantar();
    ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
    EXPECT_FALSE(QFileInfo::exists(caminho(diario)));
    EXPECT_EQ(afastadas(), (QStringList{QStringLiteral("dela"), QStringLiteral("dela")}));
    EXPECT_FALSE(log().contains(QStringLiteral("Erro"))) << log().toStdString();
}

// A set with several bad members has to be refused as a whole, with one message that names the bad
// members together, so the user need not repair and retry them one at a time. A second set shows
// that the optional parts are judged separately from the main one.
TEST_F(ConjuntosTeste, ConjuntoHostilEhRecusadoNomeandoCadaMembroRecusadoENadaEntra)
{
    escreverConjunto();
    const auto antes = retrato(pasta());
    const QString origem = fora(QStringLiteral("hostil"));
    gravar(origem + QStringLiteral("/Velmora_US.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n");
    gravar(origem + QStringLiteral("/CARTD.PLD"), rtf("carótidas")); // valid, yet held back with the set
    {
        QFile zeros(origem + QStringLiteral("/ABDOM.PLD")); // 1 GB of zeros, sparse: refused unread
        ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
        // resize gives the file its length without writing its blocks, so the test needs no such
        // disk space. The length is 1024 x 1024 x 1024 = 1073741824 bytes, the number looked for
        // in the message below.
        ASSERT_TRUE(zeros.resize(1024LL * 1024 * 1024));
    }
    gravar(origem + QStringLiteral("/OBSTN.PLD"), QByteArray(4096, '\0'));
    gravar(origem + QStringLiteral("/MEDICOS.DAT"), QByteArray("Dr. X\r\n") + QByteArray(64, '\0'));
    QByteArray abas = "[Configuracoes_Abas]\r\nAbas_Ocultas=\r\n";
    // The file grows with ordinary key lines until it passes the limit for its kind. It stays
    // readable as settings, so the size is what has to refuse it.
    while (abas.size() <= ConjuntoDeConfiguracoes::tamanhoMaximo(ConjuntoDeConfiguracoes::Conteudo::Ini))
        abas += "Linha=" + QByteArray(120, 'x') + "\r\n";
    gravar(origem + QStringLiteral("/abas.INI"), abas);

    dialogos->responder(mrYes);
    dialogos->responderMarcacoes({true, true, true});
    dialogos->responderArquivo(origem);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarconfiguraes1")));
    const QString caixa = ultimaCaixa();
    EXPECT_TRUE(caixa.startsWith(QStringLiteral("Não foi possível importar as configurações. As configurações atuais foram mantidas.\r\n\r\n")))
        << caixa.toStdString();
    for (const char *nome :
         {"ABDOM.PLD: recusado (", "OBSTN.PLD: recusado (", "MEDICOS.DAT: recusado (não é um arquivo de texto)", "abas.INI: recusado ("})
        EXPECT_TRUE(caixa.contains(QString::fromUtf8(nome), Qt::CaseInsensitive)) << nome << "\n" << caixa.toStdString();
    EXPECT_TRUE(caixa.contains(QStringLiteral("1073741824 bytes, mais que os"))) << caixa.toStdString();
    // The good members are not named, since the message lists what is wrong. They were not
    // imported either, as the snapshot two checks further down confirms.
    EXPECT_FALSE(caixa.contains(QStringLiteral("CARTD.PLD")));
    EXPECT_FALSE(caixa.contains(QStringLiteral("Velmora_US.ini")));
    EXPECT_EQ(retrato(pasta()), antes);
    // The import gathers the new files in a hidden folder inside the configuration folder. After a
    // refusal that working folder must be gone as well, and the Hidden filter is what would make a
    // leftover visible here.
    EXPECT_TRUE(QDir(pasta()).entryList({QStringLiteral(".importacao-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    EXPECT_EQ(piscadas, 0);

    // A sound set whose quick references and masks are hostile: the set comes in, they do not.
    const QString segunda = fora(QStringLiteral("mascaras_hostis"));
    gravar(segunda + QStringLiteral("/Velmora_US.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n");
    gravar(segunda + QStringLiteral("/REFRAP.RTF"), QByteArray(2048, '\0'));
    gravar(segunda + QStringLiteral("/Mascaras/Boa.RTF"), rtf("boa"));
    gravar(segunda + QStringLiteral("/Mascaras/Zeros.RTF"), QByteArray(2048, '\0'));
    dialogos->limpar();
    dialogos->responder(mrYes);
    dialogos->responderMarcacoes({false, true, true});
    dialogos->responderArquivo(segunda);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarconfiguraes1")));
    // clang-format off
    EXPECT_EQ(dialogos->textos().mid(1, 2), (QStringList{QStringLiteral("Configurações importadas com êxito."),
                                                         QStringLiteral("Não foi possível importar as referências rápidas.")}));
    // clang-format on
    EXPECT_TRUE(ultimaCaixa().startsWith(QStringLiteral("Não foi possível importar as máscaras de laudo.\r\n\r\nMascaras/Zeros.RTF: recusado (")))
        << ultimaCaixa().toStdString();
    // The message blames the one bad mask and does not mention the good one, yet the good one
    // stays out too, as the last checks show. The masks are taken in as a group or not at all.
    EXPECT_FALSE(ultimaCaixa().contains(QStringLiteral("Boa.RTF")));
    const auto depois = retrato(pasta());
    EXPECT_EQ(depois.value(QStringLiteral("Velmora_US.ini")), ler(segunda + QStringLiteral("/Velmora_US.ini")));
    // The settings of the second set came in while its quick references were refused, so this file
    // must still be the one from before the first import.
    EXPECT_EQ(depois.value(QStringLiteral("REFRAP.RTF")), antes.value(QStringLiteral("REFRAP.RTF")));
    EXPECT_FALSE(depois.contains(QStringLiteral("Mascaras/Boa.RTF")));
    EXPECT_FALSE(depois.contains(QStringLiteral("Mascaras/Zeros.RTF")));
}

TEST_F(ConjuntosTeste, ImportacaoMortaEmCadaOperacaoDeArquivoFicaInteiraVelhaOuInteiraNovaNaPartidaSeguinte)
{
    escreverConjunto();
    const auto velho = retrato(pasta());
    const QString origem = fora(QStringLiteral("nova"));
    gravar(origem + QStringLiteral("/Velmora_US.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n");
    gravar(origem + QStringLiteral("/Velmora_US_update.ini"), "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=true\r\n");
    gravar(origem + QStringLiteral("/ABAS.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=*Penis\r\n");
    gravar(origem + QStringLiteral("/VELMORA.PRE"), rtf("Nova clínica"));
    gravar(origem + QStringLiteral("/MEDICOS.DAT"), "Dra. Nova CRM 42\r\n");
    gravar(origem + QStringLiteral("/ABDOM.PLD"), rtf("novo abdome"));
    // This member is missing from the old set and the others that travel replace existing ones.
    // That gives the recovery both kinds of step to complete, and it makes a stray new file
    // visible in an old folder.
    gravar(origem + QStringLiteral("/CARTD.PLD"), rtf("novas carótidas")); // not in the old set
    const auto voltarAoVelho = [&] {
        QDir(pasta()).removeRecursively();
        QDir().mkpath(pasta());
        for (auto i = velho.cbegin(); i != velho.cend(); ++i)
            gravar(pasta() + i.key(), i.value());
    };
    const auto importar = [&] {
        dialogos->limpar();
        dialogos->responder(mrYes);
        dialogos->responderMarcacoes({false, false, false});
        dialogos->responderArquivo(origem);
        TComandos::executar(QStringLiteral("Importarconfiguraes1"));
    };
    // One undisturbed import supplies the new state that the interrupted ones are measured
    // against. Its success is asserted, because a failed import would leave the old state to serve
    // as the new one.
    importar();
    ASSERT_EQ(ultimaCaixa(), QStringLiteral("Configurações importadas com êxito."));
    const auto novo = retrato(pasta());
    // If the two snapshots were equal, each interrupted import would pass as both old and new and
    // the rest of the test would prove nothing.
    ASSERT_NE(novo, velho);

    const auto importarNoFilho = [&] {
        importar();
        return true;
    };
    // Stands for the next program start: it completes or abandons what was left behind, then
    // checks that no gathering folder, temporary file or journal remains. Hidden and system
    // entries are included, because the names beginning with a dot would otherwise escape the
    // search.
    const auto partida = [&] {
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
        // clang-format off
        EXPECT_TRUE(QDir(pasta()).entryList({QStringLiteral(".importacao-*"), QStringLiteral("*.TMP"), QStringLiteral(".substituicao*")},
                                            QDir::AllEntries | QDir::Hidden | QDir::System)
                        .isEmpty());
        // clang-format on
    };
    using Retrato = QMap<QString, QByteArray>;
    // The helper restores the old folder, runs the import in a child that dies at one operation
    // after another, runs the start and compares the outcome with the two snapshots. A folder that
    // matches neither is described by its file names.
    const int n = Conferir_Inteiro_em_Cada_Morte<Retrato>(
        voltarAoVelho, importarNoFilho, partida, [&] { return retrato(pasta()); }, velho, novo,
        [&](const Retrato &agora) { return "arquivos: " + nomes(agora).join(QLatin1Char(' ')).toStdString(); }, 500);
    // The kills fell before the swap, inside it and after it.
    EXPECT_GT(n, 15);
}

TEST_F(ConjuntosTeste, DiarioDeSubstituicaoDanificadoOuForaDaPastaNaoMexeEmNada)
{
    // Three journals that must not be followed: one cut off before its closing line, one whose new
    // file lies outside the configuration folder, and one that removes a name climbing out of it
    // with "..".
    escreverConjunto();
    const auto antes = retrato(pasta());
    const QString alheio = fora(QStringLiteral("alheia")) + QStringLiteral("/segredo");
    gravar(alheio, "de outra conta");
    // The digest and the identity given in the second journal are correct for the outside file.
    // Nothing but its location can be the ground for refusal, so the test would notice if the
    // location were no longer checked.
    const QByteArray resumo = QCryptographicHash::hash("de outra conta", QCryptographicHash::Sha256).toHex();
    // clang-format off
    const QList<QByteArray> diarios = {
        "VELMORA-SUBSTITUICAO 1\ncopias\t\nsubstituir\t" + QUrl::toPercentEncoding(pasta() + "x") + "\tABDOM.PLD\t",   // cut short
        "VELMORA-SUBSTITUICAO 1\ncopias\t\nsubstituir\t" + QUrl::toPercentEncoding(alheio) + "\tABDOM.PLD\t" + resumo + '\t' + identidadeDe(alheio) + "\nfim\n",
        "VELMORA-SUBSTITUICAO 1\ncopias\t\nremover\t\t..%2F..%2Fsegredo\t\nfim\n",
    };
    // clang-format on
    for (const QByteArray &diario : diarios) {
        gravarArquivo(ConjuntoDeConfiguracoes::TSubstituicao::nomeDoDiario(), diario);
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
        EXPECT_EQ(retrato(pasta()), antes);
        EXPECT_EQ(ler(alheio), QByteArray("de outra conta"));
    }
}

// A substitution journal of lines no substitution writes, which any member of the group may put in
// the folder: a place further down (whose missing levels a step would make), the plug-in's
// "Retorno", and one file named again and again for the same place. Nothing is made or moved there,
// the file named again is put in its place once, its place's earlier file kept once, and every
// other line is refused in the log.
TEST_F(ConjuntosTeste, DiarioDeSubstituicaoSoNomeiaOsLugaresDeUmaSubstituicaoUmaVezCada)
{
    escreverConjunto();
    QDir().mkpath(caminho(QStringLiteral("Retorno")));
    gravarArquivo(QStringLiteral("Retorno/A.RTF"), rtf("laudo"));
    gravarArquivo(QStringLiteral("novo.ini"), "[Novo]\r\n");
    const QByteArray resumo = QCryptographicHash::hash("[Novo]\r\n", QCryptographicHash::Sha256).toHex();
    const QByteArray novo = QUrl::toPercentEncoding(caminho(QStringLiteral("novo.ini")));
    // The identity is taken while the file stands under its first name. A rename within one file
    // system keeps the inode, which is how a step already done can later be recognised at its
    // destination.
    const QByteArray identidade = identidadeDe(caminho(QStringLiteral("novo.ini")));
    const auto antes = retrato(pasta());
    const auto registro = [this] { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); };
    constexpr int kRepeticoes = ConjuntoDeConfiguracoes::TSubstituicao::kMaximoDePassos; // as many as a journal may hold
    // clang-format off
    const QList<QByteArray> recusados = {
        "substituir\t" + novo + "\ta%2Fb%2Fc%2FABDOM.PLD\t" + resumo + '\t' + identidade,
        "substituir\t" + novo + "\tRetorno%2FA.RTF\t" + resumo + '\t' + identidade,
        "remover\t\tRetorno%2FA.RTF\t",
    };
    // clang-format on
    for (const QByteArray &linha : recusados) {
        SCOPED_TRACE(linha.toStdString());
        gravarArquivo(ConjuntoDeConfiguracoes::TSubstituicao::nomeDoDiario(), "VELMORA-SUBSTITUICAO 1\ncopias\t\n" + linha + "\nfim\n");
        // The log is removed before each start, so the refusal found afterwards belongs to this
        // line and not to the one tried before.
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
        EXPECT_EQ(retrato(pasta()), antes);
        // Checking the first level is enough: had the missing folders been created for the deeper
        // place, "a" would be there even if the file itself had not been moved.
        EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("a"))));
        EXPECT_TRUE(registro().contains(QStringLiteral("linha 3 do diário recusada: "))) << registro().toStdString();
    }
    QByteArray repetido = "VELMORA-SUBSTITUICAO 1\ncopias\t\n";
    for (int i = 0; i < kRepeticoes; ++i)
        repetido += "substituir\t" + novo + "\tabas.ini\t" + resumo + '\t' + identidade + '\n';
    gravarArquivo(ConjuntoDeConfiguracoes::TSubstituicao::nomeDoDiario(), repetido + "fim\n");
    QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
    // The first of the repeated lines moves novo.ini into place. The later ones name a file
    // already used, and following them would push the new abas.ini into the copies, where it could
    // take the place of the physician's own.
    ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
    EXPECT_EQ(lerArquivo(QStringLiteral("abas.ini")), QByteArray("[Novo]\r\n"));
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("novo.ini"))));
    QStringList copias;
    QDirIterator i(caminho(QStringLiteral("Copias_de_Seguranca")), {QStringLiteral("abas.ini")}, QDir::Files, QDirIterator::Subdirectories);
    while (i.hasNext())
        copias.append(i.next());
    ASSERT_EQ(copias.size(), 1) << copias.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ler(copias.first()), antes.value(QStringLiteral("abas.ini")));
    // Of the repeated lines one is carried out and the others are refused, so the log must hold
    // one entry fewer than the journal has lines.
    EXPECT_EQ(registro().count(QStringLiteral(" já foi nomeado")), kRepeticoes - 1);
}

// A substitution journal a member of the group wrote costs a start an amount fixed before it is
// read, however it is written: its new files hard links of one large file of the member's (64 MiB,
// sparse), more lines than one substitution takes (4 MiB of them), or removals of names no
// substitution removes, up to 233,014 of them beside as many files of the member's. Counted in
// the start: bytes read beyond a start without a journal and the journal itself, looks beyond a
// start without a journal, the member's entries moved.
TEST_F(ConjuntosTeste, DiarioDeSubstituicaoDeUmMembroCustaAPartidaUmTantoFixo)
{
    using TextoArquivo::PastaAberta;
    using ConjuntoDeConfiguracoes::TSubstituicao;
    escreverConjunto();
    // The folder is opened once and the many files are made and looked up relative to it by short
    // names. O_DIRECTORY makes the call fail on anything that is not a folder, and the guard below
    // closes the descriptor on an early exit too.
    const int fd = ::open(QFile::encodeName(pasta()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto fecharFd = qScopeGuard([fd] { ::close(fd); });
    // The counters of bytes and looks run on for the whole process, so the cost of one start is
    // the difference between its end and its beginning.
    const auto partida = [&] {
        struct Custo {
            qint64 bytes, olhadas;
        };
        const qint64 bytes = PastaAberta::bytesLidos(), olhadas = PastaAberta::olhadas();
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
        return Custo{PastaAberta::bytesLidos() - bytes, PastaAberta::olhadas() - olhadas};
    };
    // Measured before any journal is planted. What a start costs anyway is subtracted later, so
    // the limits below apply to the journal's share alone.
    const auto semDiario = partida();

    // The member's large file, and as many hard links of it ("n<i>.UPDATE") as a journal names.
    const char *const grande = "grande.UPDATE";
    {
        const int g = ::openat(fd, grande, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
        ASSERT_GE(g, 0);
        // Extending the empty file makes it sparse: it has the greatest length allowed for its
        // kind but takes almost no disk space, while reading it would still deliver and count the
        // full number of bytes.
        ASSERT_EQ(::ftruncate(g, TextoArquivo::Limite::kRtf), 0);
        ::close(g);
    }
    // The digest is computed from blocks of zeros, 1 MiB at a time, without reading the file. It
    // is the right digest for the planted file, so a start that did read and check it would find
    // it correct, and the cost would show in the counters.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QByteArray zeros(int(TextoArquivo::Limite::kMiB), '\0');
    for (qint64 i = 0; i < TextoArquivo::Limite::kRtf / TextoArquivo::Limite::kMiB; ++i)
        hash.addData(zeros);
    const QByteArray resumo = hash.result().toHex();
    // The number is padded to six digits, as in n000016.UPDATE, which gives the names a fixed
    // length. The estimate of how many lines fit relies on lines of predictable size.
    const auto ligacao = [](int i) { return QByteArray("n") + QByteArray::number(i).rightJustified(6, '0') + ".UPDATE"; };
    // The member's files "<seven digits>", as many as a journal removes.
    const auto plantado = [](int i) { return QByteArray::number(i).rightJustified(7, '0'); };
    int ligados = 0, plantados = 0;
    const auto cabecalho = QByteArray("VELMORA-SUBSTITUICAO 1\ncopias\t\n");
    const QByteArray identidade = identidadeDe(caminho(QString::fromLatin1(grande)));
    const auto linhaDeLigacao = [&](int i) {
        return "substituir\t" + QUrl::toPercentEncoding(pasta()) + ligacao(i) + "\tMascaras%2Fm" + QByteArray::number(i) + ".RTF\t" + resumo + '\t'
            + identidade + '\n';
    };
    const auto linhaDeRemocao = [&](int i) { return "remover\t\t" + plantado(i) + "\t\n"; };
    // Every line as many as fit in the most a journal may be.
    const auto cabem = [&](const QByteArray &linha) { return int((TextoArquivo::Limite::kTexto - cabecalho.size() - 4) / linha.size()); };

    struct Caso {
        const char *nome;
        int ligacoes, remocoes;
    };
    // The small journals first: the cost of a large one, were it read line by line, is hours.
    const QList<Caso> casos = {
        {"16 arquivos novos, ligações de um só arquivo grande", 16, 0},
        {"200 remoções de nomes que nenhuma substituição remove", 0, 200},
        {"4 MiB de arquivos novos, ligações de um só arquivo grande", cabem(linhaDeLigacao(99999)), 0},
        {"4 MiB de remoções, ao lado de tantos arquivos do membro", 0, cabem(linhaDeRemocao(0))},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray diario = cabecalho;
        // The counter lives outside the loop over the cases, so a later case adds only the links
        // still missing: after the case with 16 links, the large one goes on from number 16.
        // Making one again would fail, because the name exists.
        for (; ligados < c.ligacoes; ++ligados)
            ASSERT_EQ(::linkat(fd, grande, fd, ligacao(ligados).constData(), 0), 0);
        for (; plantados < c.remocoes; ++plantados) {
            const int f = ::openat(fd, plantado(plantados).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
            ASSERT_GE(f, 0);
            ::close(f);
        }
        for (int i = 0; i < c.ligacoes; ++i)
            diario += linhaDeLigacao(i);
        for (int i = 0; i < c.remocoes; ++i)
            diario += linhaDeRemocao(i);
        diario += "fim\n";
        ASSERT_LE(diario.size(), TextoArquivo::Limite::kTexto);
        gravarArquivo(TSubstituicao::nomeDoDiario(), diario);
        // Starting with an empty log ties the entry looked for at the end of the round to this
        // journal.
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));

        const auto custo = partida();
        EXPECT_FALSE(QFileInfo::exists(caminho(TSubstituicao::nomeDoDiario())));
        // The member's entries stay where the member put them.
        int emSeuLugar = 0;
        // Counts the planted names still present after the start. fstatat with AT_SYMLINK_NOFOLLOW
        // looks at the entry itself and opens nothing, so counting adds no load of the kind being
        // measured.
        struct stat st = {};
        for (int i = 0; i < c.ligacoes; ++i)
            emSeuLugar += ::fstatat(fd, ligacao(i).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        for (int i = 0; i < c.remocoes; ++i)
            emSeuLugar += ::fstatat(fd, plantado(i).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        std::cout << c.nome << ": " << c.ligacoes + c.remocoes << " lines, " << diario.size() << " bytes of journal; read "
                  << custo.bytes - semDiario.bytes - diario.size() << " bytes more, " << custo.olhadas - semDiario.olhadas
                  << " looks more than without it; " << c.ligacoes + c.remocoes - emSeuLugar << " entries moved" << std::endl;
        // The start may read the journal once and nothing more. Had it read even one of the links
        // it would have gone over by 64 MiB, far beyond a journal of at most 4 MiB.
        ASSERT_LE(custo.bytes, semDiario.bytes + diario.size());
        // The looks are bounded by the most steps one substitution may have, eight for each, and
        // not by the number of lines. A journal of 233014 lines therefore gets the same allowance
        // as one of 16.
        ASSERT_LE(custo.olhadas, semDiario.olhadas + 8 * TSubstituicao::kMaximoDePassos);
        ASSERT_EQ(emSeuLugar, c.ligacoes + c.remocoes);
        // A journal with more steps than a substitution may have is dropped as a whole, and the
        // log must say so. The smaller journals are within the limit, so for them the message is
        // not expected.
        if (c.ligacoes + c.remocoes > TSubstituicao::kMaximoDePassos) {
            EXPECT_TRUE(log().contains(
                QStringLiteral("passos, mais que os %1 de uma substituição, e foi descartado sem ser seguido").arg(TSubstituicao::kMaximoDePassos)))
                << log().toStdString();
        }
    }
}

// A start killed while it completes a substitution's journal, at each of its file operations in
// turn (the journal left by a substitution killed before its first step): the next start reads the
// journal and nothing more (a step is known by its new file's identity, at its place or under its
// own name), the members end wholly new, and each member replaced is in the folder of copies once,
// whole, as it was: moved there (two names swapped, then a rename), never copied.
TEST_F(ConjuntosTeste, PartidaMortaNoMeioDaSubstituicaoNaoLeDeNovoOsPassosFeitos)
{
    using ConjuntoDeConfiguracoes::TSubstituicao;
    // The members are far larger than the journal, so reading one of them again cannot hide within
    // the allowance given for reading the journal itself.
    constexpr qint64 kTamanho = 256 * 1024;
    const QStringList membros = {QStringLiteral("ABDOM.PLD"), QStringLiteral("OBSTN.PLD"), QStringLiteral("TORNO.PLD"),
                                 QStringLiteral("VELMORA.PRE")};
    const QString preparo = QStringLiteral(".importacao-Morte1/");
    QMap<QString, QByteArray> novos;
    // Each new member is filled with a letter of its own, a to d, so a file put in another's place
    // would be noticed.
    for (int i = 0; i < membros.size(); ++i)
        novos.insert(membros[i], "{\\rtf1 " + QByteArray(int(kTamanho), char('a' + i)) + "}");
    const auto membrosAgora = [&] {
        QMap<QString, QByteArray> r;
        for (const QString &m : membros)
            r.insert(m, lerArquivo(m));
        return r;
    };
    QMap<QString, QByteArray> velhos;
    // Rebuilds the folder, notes the old members and leaves behind a journal that is complete but
    // not yet acted upon. This runs before each kill, so each one starts from the same point.
    const auto preparar = [&] {
        QDir(pasta()).removeRecursively();
        QDir().mkpath(pasta());
        escreverConjunto();
        velhos = membrosAgora();
        for (auto i = novos.cbegin(); i != novos.cend(); ++i)
            gravar(caminho(preparo + i.key()), i.value());
        // The substitution, killed once its journal is written.
        const pid_t filho = ::fork();
        if (filho == 0) {
            // The hook looks for the journal before each file operation. The first time it finds
            // it, the child ends with 0, after the journal was put in place and before the next
            // operation. Reaching the last line of the child means this never happened, and its
            // exit code 1 fails the assertion below.
            TextoArquivo::antesDeCadaOperacaoDeArquivo = [this] {
                if (QFileInfo::exists(caminho(TSubstituicao::nomeDoDiario())))
                    _exit(0);
            };
            ConjuntoDeConfiguracoes::TPastaDeCopias copias(QStringLiteral("importacao"));
            TSubstituicao troca(pasta(), copias);
            for (const QString &m : membros)
                troca.substituir(caminho(preparo + m), m);
            QString erro;
            troca.executar(&erro);
            _exit(1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    };
    qint64 relidos = 0, feitosAntes = 0;
    const int n = Matar_em_Cada_Operacao_de_Arquivo(
        preparar,
        [&] {
            ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
            return true;
        },
        [&](bool) {
            // The members are read before the counter is sampled, so the test's own reading stays
            // out of the measurement. Counting those already new tells how far the killed start
            // had got.
            const auto agora = membrosAgora();
            qint64 feitos = 0;
            for (const QString &m : membros)
                feitos += agora.value(m) == novos.value(m);
            // A journal that the killed start had already removed gives a size of 0, and the next
            // start is then allowed to read nothing at all.
            const qint64 diario = QFileInfo(caminho(TSubstituicao::nomeDoDiario())).size();
            const qint64 antes = TextoArquivo::PastaAberta::bytesLidos();
            ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
            const qint64 lidos = TextoArquivo::PastaAberta::bytesLidos() - antes;
            // The steps already done must be recognised without reading their files. Checking them
            // again by digest would cost about 256 KiB for each and exceed the allowance at once.
            EXPECT_LE(lidos, diario) << feitos << " steps done before";
            relidos += qMax<qint64>(0, lidos - diario);
            feitosAntes += feitos;
            EXPECT_EQ(membrosAgora(), novos);
            // Copies are grouped by file name, with a list for each. A list of exactly one entry
            // equal to the old content rules out a lost copy, a second one, and a new file kept by
            // mistake as if it were the old one.
            QMap<QString, QByteArrayList> copias;
            QDirIterator i(caminho(QStringLiteral("Copias_de_Seguranca")), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (i.hasNext()) {
                const QString copia = i.next();
                copias[QFileInfo(copia).fileName()].append(ler(copia));
            }
            for (const QString &m : membros)
                EXPECT_EQ(copias.value(m), QByteArrayList{velhos.value(m)}) << m.toStdString();
        },
        200);
    std::cout << n << " kills; " << feitosAntes << " steps found done; " << relidos << " bytes read beyond the journal" << std::endl;
    // At least one kill must have come after a finished step. Otherwise the limit on reading would
    // have been checked only on starts that had nothing to recognise.
    EXPECT_GT(feitosAntes, 0);
}

// Removals and replacements belong to one substitution here, and one name appears in both. After a
// kill at any operation the masks must come out as the complete old group or the complete new one.
TEST_F(ConjuntosTeste, TrocaDasMascarasComoUmTodoMortaEmCadaOperacaoTerminaInteiraNaPartidaSeguinte)
{
    // As the central refresh replaces the masks: every local one removed, the new ones put in,
    // one name ("Abdome.RTF") in both.
    // clang-format off
    const QMap<QString, QByteArray> velhas = {{QStringLiteral("Abdome.RTF"), rtf("abdome velho")},
                                               {QStringLiteral("Tireoide.RTF"), rtf("tireoide velha")}};
    const QMap<QString, QByteArray> novas = {{QStringLiteral("Abdome.RTF"), rtf("abdome novo")},
                                              {QStringLiteral("Mamas.RTF"), rtf("mamas novas")}};
    // clang-format on
    const auto mascaras = [&] {
        // Only files ending in .RTF directly in the folder are gathered. The prepared ones end in
        // .UPDATE and stay out of the picture, so a folder before the swap compares equal to the
        // old group.
        QMap<QString, QByteArray> r;
        for (const QFileInfo &e : QDir(caminho(QStringLiteral("Mascaras"))).entryInfoList({QStringLiteral("*.RTF")}, QDir::Files))
            r.insert(e.fileName(), ler(e.filePath()));
        return r;
    };
    const auto velhasEAtualizacoes = [&] {
        QDir(pasta()).removeRecursively();
        QDir().mkpath(pasta());
        for (auto i = velhas.cbegin(); i != velhas.cend(); ++i)
            gravar(caminho(QStringLiteral("Mascaras/") + i.key()), i.value());
        for (auto i = novas.cbegin(); i != novas.cend(); ++i)
            gravar(caminho(QStringLiteral("Mascaras/") + i.key() + QStringLiteral(".UPDATE")), i.value());
    };
    // Abdome.RTF is named twice, first to be removed and then to be replaced. The old file has to
    // go to the copies and the new one take its place, whatever moment the kill falls on. Naming
    // the steps changes nothing until executar runs them.
    const auto trocar = [&] {
        ConjuntoDeConfiguracoes::TPastaDeCopias copias(QStringLiteral("atualizacao_centralizada"));
        ConjuntoDeConfiguracoes::TSubstituicao troca(pasta(), copias);
        for (const QString &nome : velhas.keys())
            troca.remover(QStringLiteral("Mascaras/") + nome);
        for (const QString &nome : novas.keys())
            troca.substituir(caminho(QStringLiteral("Mascaras/") + nome + QStringLiteral(".UPDATE")), QStringLiteral("Mascaras/") + nome);
        QString erro;
        return troca.executar(&erro);
    };
    int inteirasNovas = 0;
    const int n = Matar_em_Cada_Operacao_de_Arquivo(
        velhasEAtualizacoes, trocar,
        [&](bool) {
            ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
            const auto agora = mascaras();
            // Either group is accepted for a single kill, since one that falls before the journal
            // stands leaves the old masks. A mixture, such as the old Tireoide.RTF beside the new
            // Mamas.RTF, is not.
            EXPECT_TRUE(agora == velhas || agora == novas) << nomes(agora).join(QLatin1Char(' ')).toStdString();
            inteirasNovas += agora == novas;
        },
        200);
    EXPECT_GT(n, 6);
    // Every kill after the journal was written whole: before it come the folder of copies and the
    // journal's own safe write (create, write, rename).
    EXPECT_EQ(inteirasNovas, n - 5);
}
