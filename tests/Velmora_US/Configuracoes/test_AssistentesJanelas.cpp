// The two wizards' windows opened as the program opens them, every page shown once, the answers
// going from the controls to the files.

#include "AmbienteDeConfiguracoes.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/ArquivosDoPrograma.h"
#include "Configuracoes/Form_Assistente_de_Configuracoes_Avancadas.h"
#include "Configuracoes/Form_Assistente_de_Configuracoes_US.h"
#include "Editor/EditorDeModelo.h"
#include "Editor/WPRichText.h"
#include "IniFile.h"
#include "Intervalos.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>

using C = Configuracoes::Chave;
using A = TAssistenteBasico;
using W = TAssistenteAvancado;

// Fixture for both wizards. Its switches (immediate intervals, the identity, the service probe)
// are static, so they outlive a test object; whatever a test turns on has to be undone in TearDown
// or it would reach the next test in the same process.
class AssistentesJanelasTeste : public AmbienteDeConfiguracoes
{
protected:
    // The base environment comes up first and goes down last, so the settings folder exists for
    // the whole time the overrides below are active.
    void SetUp() override
    {
        AmbienteDeConfiguracoes::SetUp();
        Intervalos::definirImediato(true);
        // The first field is the one that opens the advanced wizard's menu entry: with true the
        // command runs, with false, as in the last test, executar() refuses it. Tests that need
        // another identity replace this one, and TearDown clears either.
        AcessoAsConfiguracoes::definirIdentidade([] { return AcessoAsConfiguracoes::Identidade{true, QStringLiteral("ana")}; });
    }
    void TearDown() override
    {
        Intervalos::definirImediato(false);
        AcessoAsConfiguracoes::definirIdentidade({});
        // Cleared after every test although one test alone sets it: TearDown also runs when an
        // ASSERT has left the test body early.
        W::definirSondaDoServico({});
        AmbienteDeConfiguracoes::TearDown();
    }
    // Pages are told apart by object name, so a reordered stack shows up as a different list of
    // names instead of shifted indexes. The stack must hold a page, since currentWidget() is null
    // for an empty one.
    static QString paginaAtual(QStackedWidget *p) { return p->currentWidget()->objectName(); }
    QString lerChave(const char *secao, const char *chave) const
    {
        // A new TIniFile for each call reads what is on disk now, not what a control or a setting
        // in memory holds. The "?" default keeps a missing key distinct from one stored empty.
        return TIniFile(caminho(QStringLiteral("Velmora_US.ini"))).ReadString(QLatin1String(secao), QLatin1String(chave), QStringLiteral("?"));
    }
};

// Walks the whole basic wizard in parallel mode, changing a few controls on the way. What is
// checked afterwards covers changed answers, untouched defaults and the effects of finishing with
// the last button.
TEST_F(AssistentesJanelasTeste, AssistenteBasicoPeloMenuPassaPorCadaPaginaEGrava)
{
    // 13 goes to the file first and is then loaded, so the window opens with a size that has no
    // radio button of its own.
    ASSERT_TRUE(Configuracoes::gravar({{C::TamanhoDaFonteTitulo, QStringLiteral("13")}}));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    // clang-format off
    const QStringList esperadas = {
        QStringLiteral("tpInicio"), QStringLiteral("tpModoDeUsoPadrao"), QStringLiteral("tpFormatacaoDoTitulo"),
        QStringLiteral("tpFormatacaoDoLaudo"), QStringLiteral("tpFormatacaoDaConclusao"), QStringLiteral("tpCabecalhoDosLaudos"),
        QStringLiteral("tpUnidades"), QStringLiteral("tpTerminologiaEcogenicidade"), QStringLiteral("tpValoresPadraoUteroeOvarios"),
        QStringLiteral("tpValoresPadraoProstata"), QStringLiteral("tpValoresPadraoTireoide"), QStringLiteral("tpConclusao"),
    };
    // clang-format on
    QStringList vistas;
    // Answers are queued before the window opens, because the entire walk runs inside the callback
    // given to abrir() and nobody is there to answer a question.
    dialogos->responder(Dialogos::mrYes);
    abrir<TFormAssistenteDeConfiguracoesUS>(
        QStringLiteral("AssistentedeConfiguraesiniciais1"), FormAssistenteDeConfiguracoesUS, [&](TFormAssistenteDeConfiguracoesUS *j) {
            EXPECT_EQ(j->windowTitle(), QStringLiteral("Velmora"));
            EXPECT_EQ(j->btVoltar->text(), QStringLiteral("Sair"));
            // The walk ends on tpConclusao, so each earlier page has to let btAvancar through with
            // the answers given here. The page name is recorded before the page is touched.
            while (true) {
                vistas.append(paginaAtual(j->PageControl1));
                const QString pagina = vistas.last();
                // The start and closing pages carry an illustration.
                if (pagina == QLatin1String("tpInicio") || pagina == QLatin1String("tpConclusao")) {
                    // An ASSERT in this callback leaves only the callback; the checks after
                    // abrir() still run and report the incomplete list of pages.
                    const QLabel *ilustracao = j->PageControl1->currentWidget()->findChild<QLabel *>(QStringLiteral("imgIlustracao"));
                    ASSERT_NE(ilustracao, nullptr) << pagina.toStdString();
                    EXPECT_FALSE(ilustracao->pixmap().isNull());
                }
                if (pagina == QLatin1String("tpFormatacaoDoTitulo")) {
                    // A stored size that none of the radios has: the design choice, 12.
                    EXPECT_TRUE(controle<QRadioButton>(j, "rb12Titulo")->isChecked());
                    // The preview follows the box at once, before the page is left: without
                    // capitals the title appears as "Ultrassonografia do Abdome". The same answer
                    // is later expected in the file as "false".
                    j->chbTituloMaiusculas->setChecked(false);
                    EXPECT_EQ(j->lblPreviaDoTitulo->text(), QStringLiteral("Ultrassonografia do Abdome"));
                } else if (pagina == QLatin1String("tpFormatacaoDoLaudo")) {
                    // This one formatting box is looked up at the end as SaltarLinhasJoelho in
                    // ConfiguracoesJoelhos, which shows that the general choice reaches an exam's
                    // own section.
                    j->chbSaltarLinhasEntreParagrafos->setChecked(true);
                } else if (pagina == QLatin1String("tpFormatacaoDaConclusao")) {
                    // The preview shows the word in capitals with a colon, while the file keeps
                    // the plain choice, "Opinião".
                    j->rbOpiniao->setChecked(true);
                    EXPECT_EQ(j->lblPreviaDaConclusao->text(), QStringLiteral("OPINIÃO:"));
                } else if (pagina == QLatin1String("tpCabecalhoDosLaudos")) {
                    // Parallel mode: "Não", the letterhead editor hidden.
                    EXPECT_TRUE(j->rbNaoInserirCabecalhosNosLaudos->isChecked());
                    EXPECT_FALSE(j->WPRichTextDoAssistente->isVisible());
                } else if (pagina == QLatin1String("tpValoresPadraoTireoide")) {
                    // The thyroid page is the last one with questions, so its button already
                    // announces the confirmation; the next click leads to the closing page.
                    EXPECT_EQ(j->btAvancar->text(), QStringLiteral("Confirmar"));
                    // A minimum dragged past its maximum stays one step below it.
                    j->trbVolMinTireoideFem->setValue(200);
                    EXPECT_EQ(j->trbVolMinTireoideFem->value(), 139);
                    // The slider counts in tenths: 139 is shown as "13,9", with a decimal comma,
                    // and stored as the raw 139. Being one step below its maximum means the
                    // maximum stood at 140.
                    EXPECT_EQ(j->lblVolMinTireoideFem->text(), QStringLiteral("13,9"));
                    // The two boxes mirror each other, so ticking the second ticks the first. They
                    // are worded as "do not cite", so a ticked box is stored inverted, as
                    // CitarValoresNormaisTireoide=false.
                    j->chbNaoCitarValoresNormaisTireoide2->setChecked(true);
                    EXPECT_TRUE(j->chbNaoCitarValoresNormaisTireoide1->isChecked());
                } else if (pagina == QLatin1String("tpConclusao")) {
                    EXPECT_EQ(j->btAvancar->text(), QStringLiteral("Finalizar"));
                    // From the closing page there is no way back to the questions.
                    EXPECT_FALSE(j->btVoltar->isEnabled());
                    // This click finishes the wizard, so the loop must end here; falling through
                    // to the common click below would press the button a second time.
                    j->btAvancar->click();
                    break;
                }
                j->btAvancar->click();
            }
        });
    // Comparing whole lists catches a missing, repeated or misplaced page at once.
    // tpPerguntaInicial is not among them: opened from the menu, the wizard starts directly at
    // tpInicio.
    EXPECT_EQ(vistas, esperadas);
    // The stored 13 has become 12 although no size button was clicked: confirming writes the
    // choice the page was showing.
    EXPECT_EQ(noArquivo(C::TamanhoDaFonteTitulo), QStringLiteral("12"));
    EXPECT_EQ(noArquivo(C::TituloMaiusculas), QStringLiteral("false"));
    EXPECT_EQ(noArquivo(C::ConclusaoPreferida), QStringLiteral("Opinião"));
    EXPECT_EQ(noArquivo(C::InserirCabecalhosNosLaudos), QStringLiteral("false"));
    EXPECT_EQ(lerChave("ConfiguracoesJoelhos", "SaltarLinhasJoelho"), QStringLiteral("true"));
    EXPECT_EQ(lerChave("ConfiguracoesTireoide", "VolMinTireoideFem"), QStringLiteral("139"));
    EXPECT_EQ(lerChave("ConfiguracoesTireoide", "CitarValoresNormaisTireoide"), QStringLiteral("false"));
    // No step of the walk touches this value; the default displayed by the wizard is written along
    // with the changed answers.
    EXPECT_EQ(lerChave("ConfiguracoesAbdome", "VolMaxUteroIdadeFertil"), QStringLiteral("90"));
    // With "Não" on the letterhead page, no letterhead file is created.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("VELMORA.PRE"))));
    EXPECT_EQ(indicadoresLimpos, 1);
    // Exactly one refresh of the main window, caused by leaving through "Finalizar"; closing the
    // last page by other means gives 0, as the test with the template shows.
    EXPECT_EQ(piscadas, 1);
}

// Three openings in a row on one settings folder. The order matters: the first has to leave no
// settings file, because the second checks the file that ticking the box creates.
TEST_F(AssistentesJanelasTeste, AssistenteBasicoNaPrimeiraExecucao)
{
    // "Prefiro fazer isso mais tarde": nothing is written.
    using Assistente = TFormAssistenteDeConfiguracoesUS;
    // The handler is registered before the wizard is shown, since Exibe_Assistente_Basico returns
    // only after the window has closed.
    auto espera = quandoAbrirJanela<Assistente>([](Assistente *a) {
        EXPECT_EQ(a, FormAssistenteDeConfiguracoesUS);
        EXPECT_EQ(paginaAtual(a->PageControl1), QStringLiteral("tpPerguntaInicial"));
        EXPECT_TRUE(a->chbNaoExibirAssistenteNovamente->isVisible());
        EXPECT_FALSE(a->btAvancar->isVisible());
        a->btnPrefiroMaisTarde->click();
    });
    Exibe_Assistente_Basico(A::Abertura::PrimeiraExecucao);
    // The global pointer is null again after closing, so each of the following openings starts
    // with a new window.
    EXPECT_EQ(FormAssistenteDeConfiguracoesUS, nullptr);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));

    // "não exiba esse assistente novamente": the message, then the settings file with one empty line.
    espera = quandoAbrirJanela<Assistente>([](Assistente *a) { a->chbNaoExibirAssistenteNovamente->click(); });
    Exibe_Assistente_Basico(A::Abertura::PrimeiraExecucao);
    // clang-format off
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Você pode acessar este assistente novamente usando o menu "
                                                             "\"Configurações > Assistente de configurações básicas\"")});
    // clang-format on
    EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), QByteArray("\r\n"));

    // From the tutorial button: the same first page without the box.
    espera = quandoAbrirJanela<Assistente>([](Assistente *a) {
        EXPECT_FALSE(a->chbNaoExibirAssistenteNovamente->isVisible());
        a->btnAjudeMe->click();
        // The help button leaves the question page for the same tpInicio where the menu entry
        // starts. One more click then puts the wizard in the middle, where closing has to be
        // confirmed.
        EXPECT_EQ(paginaAtual(a->PageControl1), QStringLiteral("tpInicio"));
        a->btAvancar->click();
        // Closing in the middle asks; "Não" keeps the wizard where it was.
        a->close();
        EXPECT_TRUE(a->isVisible());
        a->close();
    });
    // Drops the message of the previous opening, so the list checked below holds just the two
    // closing questions.
    dialogos->limpar();
    // Answers are used in the order they are queued: "no" goes to the first close() and leaves the
    // window visible, "yes" goes to the second and ends it.
    dialogos->responder(Dialogos::mrNo);
    dialogos->responder(Dialogos::mrYes);
    EXPECT_TRUE(TComandos::executar(QStringLiteral("btnAbreTutorial")));
    // clang-format off
    EXPECT_EQ(dialogos->textos(), (QStringList{QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?"),
                                               QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?")}));
    // clang-format on
}

TEST_F(AssistentesJanelasTeste, AssistenteBasicoComModeloGravaOCabecalho)
{
    // Outside parallel mode the letterhead page starts from the opposite answer: insertion is
    // selected and the editor is visible. The mode must be stored and loaded before the window
    // opens.
    ASSERT_TRUE(Configuracoes::gravar({{C::VelmoraEmModoParalelo, QStringLiteral("false")}}));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    dialogos->responder(Dialogos::mrYes);
    abrir<TFormAssistenteDeConfiguracoesUS>(QStringLiteral("AssistentedeConfiguraesiniciais1"), FormAssistenteDeConfiguracoesUS,
                                            [](TFormAssistenteDeConfiguracoesUS *j) {
                                                // Advances until the named page appears instead of
                                                // counting clicks, so pages added before it do not
                                                // break the test.
                                                while (paginaAtual(j->PageControl1) != QLatin1String("tpCabecalhoDosLaudos"))
                                                    j->btAvancar->click();
                                                EXPECT_TRUE(j->rbInserirCabecalhosNosLaudos->isChecked());
                                                EXPECT_TRUE(j->WPRichTextDoAssistente->isVisible());
                                                EXPECT_TRUE(j->WPRichTextDoAssistente->temCabecalho()) << "the example letterhead";
                                                while (paginaAtual(j->PageControl1) != QLatin1String("tpConclusao"))
                                                    j->btAvancar->click();
                                                j->close(); // the closing page closes without a question; the main window is not refreshed
                                            });
    // The letterhead is stored as RTF, where "í" becomes the escape \'ed (code 0xED in the Windows
    // Latin code page), so "Clínica" reads Cl\'ednica in the file. The backslash is doubled only
    // for the C++ literal.
    EXPECT_TRUE(lerArquivo(QStringLiteral("VELMORA.PRE")).contains("Cl\\'ednica de Ultrassonografia"));
    EXPECT_EQ(noArquivo(C::InserirCabecalhosNosLaudos), QStringLiteral("true"));
    EXPECT_EQ(piscadas, 0);
}

// An unreadable letterhead file must survive a pass through the wizard that leaves the editor
// alone, and must be set aside, not lost, when the physician types a new one.
TEST_F(AssistentesJanelasTeste, AssistenteBasicoMantemCabecalhoIlegivelAteSerEditado)
{
    ASSERT_TRUE(Configuracoes::gravar({{C::VelmoraEmModoParalelo, QStringLiteral("false")}}));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    // The explicit length is needed because the second byte is zero: built from the bare literal,
    // the array would end after \x01. The five bytes are 01 00 and the letters PRE.
    const QByteArray danificado("\x01\x00PRE", 5);
    gravarArquivo(QStringLiteral("VELMORA.PRE"), danificado);
    // Lists the folder anew on each call, so the same helper serves before and after a copy
    // appears. The asterisk stands for the part of the name that varies from copy to copy.
    const auto guardados = [this] { return QDir(pasta()).entryList({QStringLiteral("VELMORA.PRE.*.danificado")}, QDir::Files); };
    // The round without editing has to come first: it leaves the damaged bytes in place, and they
    // are what the editing round starts from.
    for (const bool editar : {false, true}) {
        SCOPED_TRACE(editar);
        // Without this, the first text checked in the second round would still be the one from the
        // first round.
        dialogos->limpar();
        // Two answers per round, in order: OK for the notice about the unreadable file, then yes
        // for the question that follows on the way to the closing page.
        for (int r : {Dialogos::mrOk, Dialogos::mrYes})
            dialogos->responder(r);
        abrir<TFormAssistenteDeConfiguracoesUS>(QStringLiteral("AssistentedeConfiguraesiniciais1"), FormAssistenteDeConfiguracoesUS,
                                                [editar](TFormAssistenteDeConfiguracoesUS *j) {
                                                    while (paginaAtual(j->PageControl1) != QLatin1String("tpCabecalhoDosLaudos"))
                                                        j->btAvancar->click();
                                                    // Failing to read the file does not switch the
                                                    // letterhead off; the choice to insert it stands and
                                                    // is stored as true in both rounds.
                                                    EXPECT_TRUE(j->rbInserirCabecalhosNosLaudos->isChecked());
                                                    // Text typed into the inner editor is the only
                                                    // difference between the rounds, so it alone decides
                                                    // whether the file may be replaced.
                                                    if (editar)
                                                        j->WPRichTextDoAssistente->WPRichText->insertPlainText(QStringLiteral("Clínica Nova"));
                                                    while (paginaAtual(j->PageControl1) != QLatin1String("tpConclusao"))
                                                        j->btAvancar->click();
                                                    j->close();
                                                });
        // Must stop the test when no message was shown, because at(0) on an empty list is out of
        // range.
        ASSERT_GE(dialogos->textos().size(), 1);
        EXPECT_TRUE(dialogos->textos().at(0).startsWith(QStringLiteral("O arquivo \"") + caminho(QStringLiteral("VELMORA.PRE"))
                                                        + QStringLiteral("\" (cabeçalho dos laudos) existe, mas não pôde ser lido")))
            << dialogos->textos().at(0).toStdString();
        EXPECT_EQ(noArquivo(C::InserirCabecalhosNosLaudos), QStringLiteral("true"));
        if (!editar) {
            EXPECT_EQ(lerArquivo(QStringLiteral("VELMORA.PRE")), danificado);
            EXPECT_TRUE(guardados().isEmpty());
        } else {
            EXPECT_TRUE(lerArquivo(QStringLiteral("VELMORA.PRE")).contains("Cl\\'ednica Nova"));
            // One copy after both rounds means that the editing round made it, since the first
            // left none. Its bytes equal the damaged original.
            ASSERT_EQ(guardados().size(), 1);
            EXPECT_EQ(lerArquivo(guardados().first()), danificado);
        }
    }
}

TEST_F(AssistentesJanelasTeste, SemModeloNemExemploAvisaQueNaoCarregouOCabecalho)
{
    // No letterhead of the physician and no example model in the program's folder.
    QTemporaryDir semArquivos;
    definirPastaDoPrograma(semArquivos.path() + QLatin1Char('/'));
    dialogos->limpar();
    dialogos->responder(Dialogos::mrOk);
    abrir<TFormAssistenteDeConfiguracoesUS>(QStringLiteral("AssistentedeConfiguraesiniciais1"), FormAssistenteDeConfiguracoesUS,
                                            [](TFormAssistenteDeConfiguracoesUS *j) { j->close(); });
    // The override ends before the first ASSERT, which would leave the test at once and carry the
    // temporary folder, deleted by then, into later tests.
    definirPastaDoPrograma(QString());
    ASSERT_FALSE(dialogos->textos().isEmpty());
    // Only the first message is compared; whatever closing the window adds after it is not looked
    // at.
    EXPECT_EQ(dialogos->textos().front(), QStringLiteral("Erro: impossível carregar o cabeçalho modelo"));
}

TEST_F(AssistentesJanelasTeste, AssistenteAvancadoGravaEDiagnostico)
{
    // Makes the service look stopped whatever the machine running the test has installed; the
    // first diagnosis line below depends on it.
    W::definirSondaDoServico([] { return false; });
    QStringList vistas;
    dialogos->responder(Dialogos::mrYes);
    abrir<TFormAssistenteDeConfiguracoesAvancadas>(
        QStringLiteral("Assistentedeconfiguraesavanadas1"), FormAssistenteDeConfiguracoesAvancadas, [&](TFormAssistenteDeConfiguracoesAvancadas *j) {
            EXPECT_FALSE(j->btVoltar->isEnabled());
            vistas.append(paginaAtual(j->PageControl1));
            j->btAvancar->click();
            vistas.append(paginaAtual(j->PageControl1));
            // The folder field accepts input only while the local network option is selected, so
            // the option is chosen before the text is entered.
            EXPECT_FALSE(j->edtServidorAtualizacoes->isEnabled());
            j->rbBuscarAtualizacoesNaRedeLocal->setChecked(true);
            EXPECT_TRUE(j->edtServidorAtualizacoes->isEnabled());
            j->edtServidorAtualizacoes->setText(QStringLiteral("/mnt/velmora/updates"));
            j->btAvancar->click();
            vistas.append(paginaAtual(j->PageControl1));
            // This page is left as found, with the settings update off. That is why the diagnosis
            // later skips its line with "Opção desativada, teste ignorado."
            j->btAvancar->click();
            vistas.append(paginaAtual(j->PageControl1));
            j->rbRestricoesDeAcessoAdministradores->setChecked(true);
            j->btAvancar->click();
            vistas.append(paginaAtual(j->PageControl1));
            // The summary is built from the controls, so it already shows the folder and the
            // restriction chosen on the pages before it.
            EXPECT_EQ(j->lbResposta2->text(), QStringLiteral("Via rede local, na pasta \"/mnt/velmora/updates\""));
            EXPECT_EQ(j->lbResposta5->text(), QStringLiteral("Somente administradores do sistema"));
            j->btAvancar->click();
            vistas.append(paginaAtual(j->PageControl1));
            // The diagnosis page is reached from the closing page through its own button, not
            // through btAvancar, and is the seventh page recorded.
            j->btnTestarConfiguracoesAvancadas->click();
            vistas.append(paginaAtual(j->PageControl1));
            // The labels are read straight after the click, so the diagnosis has to complete
            // within it.
            j->btnIniciarTesteDeConfiguracoesAvancadas->click();
            EXPECT_EQ(j->lblTesteAtualizacao01->text(),
                      QStringLiteral("O serviço de atualização automática do Velmora não parece estar em execução."));
            // Holds as long as the machine running the test has no such folder.
            EXPECT_EQ(j->lblTesteAtualizacao02->text(), QStringLiteral("Impossível acessar a pasta \"/mnt/velmora/updates\"."));
            EXPECT_EQ(j->lblTesteConfiguracoes01->text(), QStringLiteral("Opção desativada, teste ignorado."));
            EXPECT_EQ(j->btnIniciarTesteDeConfiguracoesAvancadas->text(), QStringLiteral("     Repetir teste"));
            // Queued just before the help is requested, because that help is itself a dialog
            // waiting for an answer.
            dialogos->responder(Dialogos::mrClose);
            j->ajudaDaLinha(W::lblTesteAtualizacao02);
            j->btAvancar->click(); // "Finalizar"
        });
    // clang-format off
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("tpInicio"), QStringLiteral("tpAtualizacaoViaRedeOuInternet"),
                                   QStringLiteral("tpAtualizarConfiguracoes"), QStringLiteral("tpRestricoesDeAcesso"),
                                   QStringLiteral("tpResumo"), QStringLiteral("tpConclusao"), QStringLiteral("tpDiagnostico")}));
    // clang-format on
    EXPECT_EQ(noArquivo(C::ServidorAtualizacoes), QStringLiteral("/mnt/velmora/updates"));
    EXPECT_EQ(noArquivo(C::RestringirConfiguracoesAosAdminstradores), QStringLiteral("true"));
    // The help text must be the last dialog of the run, so this also requires that "Finalizar"
    // asks nothing after it.
    const Dialogos::Mensagem ajuda = dialogos->perguntas().last();
    EXPECT_EQ(ajuda.titulo, QStringLiteral("Possíveis soluções para o problema:"));
    EXPECT_EQ(ajuda.texto, QStringLiteral("Certifique-se de que a pasta\n/mnt/velmora/updates\nexiste e foi compartilhada para leitura para TODOS."));
}

TEST_F(AssistentesJanelasTeste, TestarConfiguracoesAvancadasAbreNoDiagnosticoParaQualquerUm)
{
    // Replaces the administrator from SetUp with an ordinary user, to separate the two menu
    // entries: the diagnosis opens, the wizard does not.
    AcessoAsConfiguracoes::definirIdentidade([] { return AcessoAsConfiguracoes::Identidade{false, QStringLiteral("ana")}; });
    abrir<TFormAssistenteDeConfiguracoesAvancadas>(QStringLiteral("estarconfiguraesavanadas2"), FormAssistenteDeConfiguracoesAvancadas,
                                                   [](TFormAssistenteDeConfiguracoesAvancadas *j) {
                                                       EXPECT_EQ(paginaAtual(j->PageControl1), QStringLiteral("tpDiagnostico"));
                                                       EXPECT_EQ(j->btAvancar->text(), QStringLiteral("Finalizar"));
                                                       EXPECT_TRUE(fecharPelaCaixa(j)); // no question on the diagnosis page
                                                   });
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
    // The wizard itself stays for administrators.
    EXPECT_FALSE(TComandos::executar(QStringLiteral("Assistentedeconfiguraesavanadas1")));
}
