/*
 * Runs the central update of the settings against a folder that plays the administrator's server,
 * and judges it by comparing snapshots of the local folder taken before and after. A test first
 * writes a local and usually a central set, then switches the update on in memory and calls
 * Atualiza_Configuracoes, or runs the validating thread. Single files are accepted or refused one
 * by one, while the masks are replaced as a group. The global settings, the log and the folder of
 * dated copies show what the run decided.
 */
#include "AmbienteDeConjuntos.h"
#include "Atualizacoes/Janela_de_Atualizacoes.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "Configuracoes/AtualizacaoCentral.h"
#include "Configuracoes/THread_ValidaServidores.h"

#include <QLabel>

class AtualizacaoCentralTeste : public AmbienteDeConjuntos
{
protected:
    void SetUp() override
    {
        AmbienteDeConjuntos::SetUp();
        // The update reports its steps in this window, so it has to exist before a run; the first
        // test reads the last step back from its label.
        Cria_Janela_de_Atualizacoes();
        m_central = fora(QStringLiteral("servidor/Velmora/Configs"));
    }

    // The central set an administrator keeps, spelled as a Windows machine may have written it.
    void escreverCentral()
    {
        // The central names differ from the local ones in letter case (velmora_us.INI for
        // Velmora_US.ini), so files must be matched without regard to case. The set names its own
        // folder as the server; once it is applied and read again, the next run still goes to the
        // same place.
        gravar(m_central + QStringLiteral("/velmora_us.INI"),
               "[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=" + m_central.toUtf8() + "\r\n");
        // Carries the value the local file already has, which makes it the member with nothing to
        // update.
        gravar(m_central + QStringLiteral("/Velmora_US_update.INI"),
               "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=true\r\n");
        gravar(m_central + QStringLiteral("/abas.INI"), "[Configuracoes_Abas]\r\nAbas_Ocultas=*Obstetricia\r\n");
        gravar(m_central + QStringLiteral("/VELMORA.PRE"), rtf("Clínica Central"));
        gravar(m_central + QStringLiteral("/MEDICOS.DAT"), "Dra. Central CRM 1\r\n");
        gravar(m_central + QStringLiteral("/OBSTN.PLD"), rtf("Translucência central"));
        gravar(m_central + QStringLiteral("/Mascaras/Padrao.RTF"), rtf("máscara central"));
    }
    void ligar(const QString &servidor)
    {
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        ServidorConfiguracoes = servidor;
        Configuracoes::publicar();
    }
    QString guardada() const
    {
        const QStringList c = pastasDeCopias();
        // An empty result means that no copy was kept. pasta() already ends in a separator, so the
        // parts are simply joined.
        return c.isEmpty() ? QString() : pasta() + QStringLiteral("Copias_de_Seguranca/") + c.last();
    }

    QString m_central;
};

TEST_F(AtualizacaoCentralTeste, AplicaSoOsArquivosCompletosEValidosERegistraOsOutros)
{
    escreverConjunto();
    escreverCentral();
    // One file cut short in its copy, one that is not what its name says.
    QByteArray cortado = rtf("Abdome central");
    // Without its last five bytes the RTF text ends with a group still open, as a copy interrupted
    // near its end would.
    cortado.chop(5);
    gravar(m_central + QStringLiteral("/ABDOM.PLD"), cortado);
    gravar(m_central + QStringLiteral("/frases.FRS"), "isto não é um banco de frases");
    // Maps each relative path, such as "Mascaras/Padrao.RTF", to its content. It has to be taken
    // before the run, as the refused and untouched files are compared with it.
    const auto antes = retrato(pasta());
    ligar(m_central);

    Atualiza_Configuracoes();

    const auto depois = retrato(pasta());
    // The content arrives byte for byte, but under the local spelling of the name, so no second
    // file differing only in case appears.
    EXPECT_EQ(depois.value(QStringLiteral("Velmora_US.ini")), ler(m_central + QStringLiteral("/velmora_us.INI")));
    EXPECT_EQ(depois.value(QStringLiteral("abas.ini")), ler(m_central + QStringLiteral("/abas.INI")));
    EXPECT_EQ(depois.value(QStringLiteral("VELMORA.PRE")), ler(m_central + QStringLiteral("/VELMORA.PRE")));
    EXPECT_EQ(depois.value(QStringLiteral("MEDICOS.DAT")), ler(m_central + QStringLiteral("/MEDICOS.DAT")));
    EXPECT_EQ(depois.value(QStringLiteral("OBSTN.PLD")), ler(m_central + QStringLiteral("/OBSTN.PLD")));
    // Refused: the local files stay.
    EXPECT_EQ(depois.value(QStringLiteral("ABDOM.PLD")), antes.value(QStringLiteral("ABDOM.PLD")));
    EXPECT_EQ(depois.value(QStringLiteral("frases.FRS")), antes.value(QStringLiteral("frases.FRS")));
    // The refusal is logged with its cause, which ties it to the missing end of the document and
    // not to some other failure.
    EXPECT_TRUE(log().contains(QStringLiteral("ABDOM.PLD recusado (o documento termina antes de fechar seus grupos"))) << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("frases.FRS recusado (")));
    // Unchanged members and members the centre lacks stay as they were; nothing staged is left.
    EXPECT_EQ(depois.value(QStringLiteral("Velmora_US_update.ini")), antes.value(QStringLiteral("Velmora_US_update.ini")));
    EXPECT_EQ(depois.value(QStringLiteral("TORNO.PLD")), antes.value(QStringLiteral("TORNO.PLD")));
    for (const QString &nome : nomes(depois))
        EXPECT_FALSE(nome.endsWith(QStringLiteral(".UPDATE")) || nome.endsWith(QStringLiteral(".part"))) << nome.toStdString();
    // The masks as a whole: the local ones replaced by the central one.
    EXPECT_EQ(depois.value(QStringLiteral("Mascaras/Padrao.RTF")), ler(m_central + QStringLiteral("/Mascaras/Padrao.RTF")));
    EXPECT_FALSE(depois.contains(QStringLiteral("Mascaras/Abdome normal.RTF")));
    EXPECT_TRUE(depois.contains(QStringLiteral("Mascaras/Rotina/Tireoide.RTF"))); // subfolders are not touched

    // What was replaced is in one dated folder.
    ASSERT_EQ(pastasDeCopias().size(), 1);
    EXPECT_TRUE(pastasDeCopias().first().endsWith(QStringLiteral("-atualizacao_centralizada")));
    const auto copia = retrato(guardada());
    for (const char *nome : {"Velmora_US.ini", "abas.ini", "VELMORA.PRE", "MEDICOS.DAT", "OBSTN.PLD", "Mascaras/Abdome normal.RTF"})
        EXPECT_EQ(copia.value(QLatin1String(nome)), antes.value(QLatin1String(nome))) << nome;
    // Six is five replaced files plus the one local mask that was removed. Refused and unchanged
    // files are absent, and so is Padrao.RTF, which replaced nothing.
    EXPECT_EQ(copia.size(), 6);

    // The settings are read again, the source is remembered, the window was hidden again.
    EXPECT_EQ(NomeDaFonte, QStringLiteral("Verdana"));
    // The folder is remembered because its settings file arrived; a later test shows that without
    // that file the earlier value stays.
    EXPECT_EQ(Ultimo_Servidor_de_Configuracoes_Valido, m_central);
    // The label still holds the text of the last step, so the masks are handled after the single
    // files.
    EXPECT_EQ(Form_Janela_de_Atualizacoes->Label1->text(), AtualizacaoCentral::passoMascaras());
    EXPECT_FALSE(Form_Janela_de_Atualizacoes->isVisible());

    // The same central set at the next start changes nothing and keeps no further copies.
    Atualiza_Configuracoes();
    EXPECT_EQ(retrato(pasta()), depois);
    // Files already equal to the central ones are not replaced, so there is nothing to copy and no
    // second dated folder appears.
    EXPECT_EQ(pastasDeCopias().size(), 1);
}

TEST_F(AtualizacaoCentralTeste, DesligadaNaoBuscaNadaEDescartaPreparosDeUmaExecucaoInterrompida)
{
    escreverConjunto();
    escreverCentral();
    // Three kinds of leftovers: a file fully staged, one cut off while being copied, and one
    // inside the masks folder. All must go even though the update is switched off.
    gravarArquivo(QStringLiteral("VELMORA.PRE.UPDATE"), rtf("preparado antes"));
    gravarArquivo(QStringLiteral("MEDICOS.DAT.UPDATE.part"), "meio");
    gravar(caminho(QStringLiteral("Mascaras/Velha.RTF.UPDATE")), rtf("máscara de uma execução interrompida"));
    // Deleted so that its return proves the run went on to the phrase-bank upkeep and did not stop
    // at the switch.
    QFile::remove(caminho(QStringLiteral("frases.FRS")));
    auto antes = retrato(pasta());
    // The folder is set and holds a full central set, so the "false" below is the only thing that
    // keeps its files out.
    ServidorConfiguracoes = m_central;
    AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("false");

    Atualiza_Configuracoes();

    // Taking the leftovers out of the expected snapshot makes the comparison below demand two
    // things: that they are gone and that nothing else changed.
    for (const char *preparado : {"VELMORA.PRE.UPDATE", "MEDICOS.DAT.UPDATE.part", "Mascaras/Velha.RTF.UPDATE"})
        antes.remove(QLatin1String(preparado));
    auto depois = retrato(pasta());
    // Only the phrase-bank upkeep ran: it rebuilt the missing phrase file.
    EXPECT_TRUE(depois.contains(QStringLiteral("frases.FRS")));
    depois.remove(QStringLiteral("frases.FRS"));
    EXPECT_EQ(depois, antes);
    EXPECT_TRUE(pastasDeCopias().isEmpty());
    EXPECT_TRUE(Ultimo_Servidor_de_Configuracoes_Valido.isEmpty());
}

TEST_F(AtualizacaoCentralTeste, SemArquivoDeConfiguracoesCentralOsOutrosVemEAUltimaPastaValidaFica)
{
    escreverConjunto();
    escreverCentral();
    QFile::remove(m_central + QStringLiteral("/velmora_us.INI"));
    // A recognizable earlier value, so that keeping it can be told apart from clearing it or
    // replacing it with the new folder.
    Ultimo_Servidor_de_Configuracoes_Valido = QStringLiteral("/mnt/anterior");
    ligar(m_central);
    Atualiza_Configuracoes();
    EXPECT_EQ(Ultimo_Servidor_de_Configuracoes_Valido, QStringLiteral("/mnt/anterior"));
    EXPECT_EQ(lerArquivo(QStringLiteral("VELMORA.PRE")), ler(m_central + QStringLiteral("/VELMORA.PRE")));
    EXPECT_EQ(NomeDaFonte, QStringLiteral("Arial")); // read again from the local file
}

TEST_F(AtualizacaoCentralTeste, LinksDaPastaCentralNaoSaoSeguidosEMascarasHomonimasViramUma)
{
    escreverConjunto();
    escreverCentral();
    const QString segredo = fora(QStringLiteral("outro_lugar")) + QStringLiteral("/segredo.rtf");
    gravar(segredo, rtf("fora da pasta central"));
    // The real file has to go first, since QFile::link() fails when the name is already taken.
    QFile::remove(m_central + QStringLiteral("/VELMORA.PRE"));
    ASSERT_TRUE(QFile::link(segredo, m_central + QStringLiteral("/VELMORA.PRE")));
    ASSERT_TRUE(QFile::link(segredo, m_central + QStringLiteral("/Mascaras/Link.RTF")));
    // Differs from the central Padrao.RTF only in letter case and subfolder. Masks from subfolders
    // land directly in the local Mascaras folder, so the two compete for one name and the one
    // listed later wins.
    gravar(m_central + QStringLiteral("/Mascaras/Sub/padrao.rtf"), rtf("a da subpasta, listada depois"));
    const QByteArray preAntes = lerArquivo(QStringLiteral("VELMORA.PRE"));
    ligar(m_central);

    Atualiza_Configuracoes();

    EXPECT_EQ(lerArquivo(QStringLiteral("VELMORA.PRE")), preAntes);
    // The skipped link leaves a line in the log, so the unchanged letterhead is not a silent
    // omission.
    EXPECT_TRUE(log().contains(QStringLiteral("não é um arquivo comum e não foi seguido")));
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Mascaras/Link.RTF"))));
    // Lists only the files directly in the folder; local subfolders such as Rotina do not count.
    const QStringList mascaras = QDir(caminho(QStringLiteral("Mascaras"))).entryList(QDir::Files);
    // One entry, in the spelling of the later file, also where the file system would allow both
    // names side by side.
    EXPECT_EQ(mascaras, QStringList{QStringLiteral("padrao.rtf")});
    EXPECT_EQ(lerArquivo(QStringLiteral("Mascaras/padrao.rtf")), ler(m_central + QStringLiteral("/Mascaras/Sub/padrao.rtf")));
}

TEST_F(AtualizacaoCentralTeste, MudancasProtegidasVindasDaPastaCentralFicamNoLog)
{
    escreverConjunto();
    escreverCentral();
    gravar(m_central + QStringLiteral("/velmora_us.INI"),
           "[ConfiguracoesAvancadas]\r\nServidorAtualizacoes=/mnt/updates\r\nRestringirConfiguracoesAosAdminstradores=true\r\n");
    gravar(m_central + QStringLiteral("/Velmora_US_update.INI"), "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=false\r\n");
    ligar(m_central);
    Atualiza_Configuracoes();
    // Each line gives the key with its old and new value in quotes, for example "false" -> "true"
    // for the restriction. The old values come from the local set, which is why the third key, in
    // another file, goes from "true" to "false".
    for (const char *linha :
         {"altera ServidorAtualizacoes: \"\" -> \"/mnt/updates\"", "altera RestringirConfiguracoesAosAdminstradores: \"false\" -> \"true\"",
          "altera AtivarAtualizacoesAutomaticas_do_Aplicativo: \"true\" -> \"false\""})
        EXPECT_TRUE(log().contains(QString::fromUtf8(linha))) << linha;
}

TEST_F(AtualizacaoCentralTeste, VerificacaoDaPastaCentralVoltaAUltimaValidaQuandoFaltaOArquivo)
{
    escreverConjunto();
    const QString valida = fora(QStringLiteral("valida"));
    const QString nova = fora(QStringLiteral("nova"));
    Ultimo_Servidor_de_Configuracoes_Valido = valida;
    // The new folder is put into the file here and into memory by ligar(), because the checks
    // below look at both places. The retired key starts as "true" so that its change to
    // "deprecated" can be seen.
    ASSERT_TRUE(Configuracoes::gravar({{Configuracoes::Chave::ServidorConfiguracoes, nova},
                                       {Configuracoes::Chave::AtivarAtualizacoesAutomaticas_de_Configuracoes, QStringLiteral("true")}}));
    ligar(nova);

    const auto verificar = [] {
        THread_Valida_Servidores t;
        t.start();
        // While this thread waits it handles no events, so what the worker hands over stays
        // queued. processEvents() must therefore come after wait(), or the checks would see the
        // old settings.
        t.wait();
        QCoreApplication::processEvents(); // what the thread handed to this thread
    };
    // The new folder holds a settings file (under another letter case): nothing changes.
    gravar(nova + QStringLiteral("/VELMORA_US.INI"), "[ConfiguracoesGerais]\r\n");
    verificar();
    EXPECT_EQ(ServidorConfiguracoes, nova);
    // The retired key is marked as such.
    EXPECT_EQ(Configuracoes::ler(Configuracoes::Chave::AtivarAtualizacoesAutomaticas_de_Configuracoes), QStringLiteral("deprecated"));

    // With its settings file gone, the new folder no longer counts as valid and the remembered one
    // takes its place. That folder gets no settings file in this test, so it is accepted without
    // the same check.
    QFile::remove(nova + QStringLiteral("/VELMORA_US.INI"));
    verificar();
    EXPECT_EQ(ServidorConfiguracoes, valida);
    // The return is also written to the file, so it outlasts the running program.
    EXPECT_EQ(Configuracoes::ler(Configuracoes::Chave::ServidorConfiguracoes), valida);
    EXPECT_TRUE(log().contains(QStringLiteral("ServidorConfiguracoes: \"%1\" -> \"%2\"").arg(nova, valida))) << log().toStdString();

    // Without a settings file the thread does not create one for the retired key.
    QFile::remove(caminho(QStringLiteral("Velmora_US.ini")));
    verificar();
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(AtualizacaoCentralTeste, ArquivoCentralGrandeDemaisEhPuladoComUmaLinhaNoLogEOsOutrosChegam)
{
    escreverConjunto();
    escreverCentral();
    // 5 GB letterhead and mask (sparse: no disk used), never read; settings text over its limit
    // although well formed; a closing text of the same size carrying a picture is welcome.
    const auto esparso = [](const QString &caminho, qint64 tamanho) {
        // ReadWrite creates a missing file and keeps an existing one. resize() then only extends
        // the length, so the size is real to whoever asks for it while no data is written.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(tamanho)) << f.errorString().toStdString();
    };
    // The LL suffix makes the product 64 bits wide: 5,368,709,120 does not fit in a 32-bit int.
    esparso(m_central + QStringLiteral("/VELMORA.PRE"), 5LL * 1024 * 1024 * 1024);
    esparso(m_central + QStringLiteral("/Mascaras/Enorme.RTF"), 5LL * 1024 * 1024 * 1024);
    QByteArray abas = "[Configuracoes_Abas]\r\nAbas_Ocultas=*Mamas\r\n";
    // Each pass adds 113 bytes (11 for the key with its equals sign, 100 for the value, 2 for the
    // line end), so the text ends at most 113 bytes over the limit. Size is then the only ground
    // for refusing it.
    while (abas.size() <= ConjuntoDeConfiguracoes::tamanhoMaximo(ConjuntoDeConfiguracoes::Conteudo::Ini))
        abas += "Comentario=" + QByteArray(100, 'x') + "\r\n";
    gravar(m_central + QStringLiteral("/abas.INI"), abas);
    // The picture data alone is as long as the refused settings text, so accepting this document
    // shows that the limit depends on the kind of content. The letter "a" is a valid hexadecimal
    // digit, as RTF picture data requires.
    const QByteArray comFigura = rtf(("{\\pict\\pngblip " + QByteArray(abas.size(), 'a') + "}").constData());
    gravar(m_central + QStringLiteral("/ABDOM.PLD"), comFigura);
    const auto antes = retrato(pasta());
    ligar(m_central);

    Atualiza_Configuracoes();

    const auto depois = retrato(pasta());
    EXPECT_EQ(depois.value(QStringLiteral("VELMORA.PRE")), antes.value(QStringLiteral("VELMORA.PRE")));
    EXPECT_EQ(depois.value(QStringLiteral("abas.ini")), antes.value(QStringLiteral("abas.ini")));
    // The log uses the spelling and relative path of the central folder, hence abas.INI here and
    // abas.ini in the snapshots.
    for (const char *nome : {"VELMORA.PRE", "abas.INI", "Mascaras/Enorme.RTF"})
        EXPECT_TRUE(log().contains(QStringLiteral("%1/%2 não foi obtido: ").arg(m_central, QLatin1String(nome)))
                    && log().contains(QStringLiteral("bytes, mais que os")))
            << nome << "\n"
            << log().toStdString();
    // The others arrive, the masks as a whole without the refused one.
    EXPECT_EQ(depois.value(QStringLiteral("Velmora_US.ini")), ler(m_central + QStringLiteral("/velmora_us.INI")));
    EXPECT_EQ(depois.value(QStringLiteral("MEDICOS.DAT")), ler(m_central + QStringLiteral("/MEDICOS.DAT")));
    EXPECT_EQ(depois.value(QStringLiteral("OBSTN.PLD")), ler(m_central + QStringLiteral("/OBSTN.PLD")));
    EXPECT_EQ(depois.value(QStringLiteral("ABDOM.PLD")), comFigura);
    EXPECT_EQ(depois.value(QStringLiteral("Mascaras/Padrao.RTF")), ler(m_central + QStringLiteral("/Mascaras/Padrao.RTF")));
    // One oversized mask is left out without holding back the rest of the group.
    EXPECT_FALSE(depois.contains(QStringLiteral("Mascaras/Enorme.RTF")));
    // Refused files leave no staged or half-copied remains either, in the masks folder as well as
    // beside the settings.
    for (const QString &nome : nomes(depois))
        EXPECT_FALSE(nome.endsWith(QStringLiteral(".UPDATE")) || nome.endsWith(QStringLiteral(".part"))) << nome.toStdString();
}
