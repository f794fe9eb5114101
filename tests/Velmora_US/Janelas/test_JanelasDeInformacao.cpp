#include "AmbienteDoPrincipal.h"
#include "Comum/ArquivosDoPrograma.h"
#include "Comum/Comandos.h"
#include "Editor/WPRichText.h"
#include "Frases/Dicas_Avancadas.h"
#include "Janelas/AjudaEInformacoes.h"
#include "Janelas/Form_FormularioDeFeedback.h"
#include "Janelas/Form_RefRapida.h"
#include "Janelas/Form_Tutorial_Slideshow.h"
#include "Janelas/OQueHaDeNovo.h"
#include "Janelas/form_SplashScreen.h"
#include "JanelaModal.h"
#include "JanelasNoTopo.h"
#include "Localizar.h"
#include "Principal/DialogosDoVelmora.h"
#include "Principal/Form_Lembrete_de_Seguranca.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <sys/stat.h>

namespace {

const QString kPastaDoPrograma = QStringLiteral(VELMORA_TEST_DATA_DIR "/../../Velmora_US/dados/programa/");

} // namespace

// Adds the program's real data folder to the base environment. The folder is set after the base
// SetUp and cleared before the base TearDown, so a test that moved it doesn't pass its choice on
// to the next one.
class JanelasTeste : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        definirPastaDoPrograma(kPastaDoPrograma);
    }
    void TearDown() override
    {
        definirPastaDoPrograma(QString());
        AmbienteDoPrincipal::TearDown();
    }
};

TEST_F(JanelasTeste, EnderecoDoFeedbackCodificaTudoQueFoiDigitado)
{
    // The typed "&", "=" and "#" must arrive as %26, %3D and %23; left as they are, they would
    // split the query or start a fragment and cut the rest off. "É" is expected as the single byte
    // %C9, while "€", which Latin-1 doesn't have, is expected as the three bytes %E2%82%AC. The
    // date 5 March 2026 gives 05-03-2026, followed by its format as literal text.
    const QUrl u = TFormFormularioDeFeedback::enderecoDoFormulario(QStringLiteral("JOSÉ & FILHOS=1#"), QStringLiteral("ana@exemplo.com.br"),
                                                                   QStringLiteral("(11) 90000-0000"), QStringLiteral("Ação 100%\r\nok ü€"),
                                                                   QStringLiteral("1.0.0.0"), QDate(2026, 3, 5));
    EXPECT_EQ(u.toString(QUrl::FullyEncoded),
              QStringLiteral("https://www.ostrakvuravovi.com.br/forms/recebe_feedback.php?nome=JOS%C9%20%26%20FILHOS%3D1%23"
                             "&email=ana%40exemplo.com.br&telefone=%2811%29%2090000-0000&mensagem=A%E7%E3o%20100%25%0D%0Aok%20%FC%E2%82%AC"
                             "&modalidade=US&versao=1.0.0.0&timestamp=05-03-2026%28dd-mm-yyyy%29"));
    EXPECT_EQ(u.scheme(), QStringLiteral("https"));
}

TEST_F(JanelasTeste, FormularioDeFeedbackConfereMensagemEEmail)
{
    TFormFormularioDeFeedback f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Velmora"));
    EXPECT_EQ(f.edtNome->maxLength(), 60);
    EXPECT_EQ(f.edtEmail1->maxLength(), 30);
    EXPECT_EQ(f.edtTelefone->maxLength(), 40);
    // The letters are sent as key presses so that the field's own key handling runs. Accented
    // letters must change to capitals too, as in "são" to "SÃO".
    for (const QChar c : QStringLiteral("clínica são josé")) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(f.edtNome, &tecla);
    }
    EXPECT_EQ(f.edtNome->text(), QStringLiteral("CLÍNICA SÃO JOSÉ"));
    // The limit of 500 also holds for text set in one go, not just for typing: 600 characters go
    // in and 500 remain.
    f.edtMensagem->setPlainText(QString(600, QLatin1Char('x')));
    EXPECT_EQ(f.edtMensagem->toPlainText().size(), 500);

    // The two refusals are provoked in turn. A message of one letter stops at the first check;
    // "ok" passes it, so the click reaches the e-mail check, where "ana@exemplo" fails. Neither
    // click may open an address.
    f.edtMensagem->setPlainText(QStringLiteral("a"));
    f.btnEnviar->click();
    f.edtMensagem->setPlainText(QStringLiteral("ok"));
    f.edtEmail1->setText(QStringLiteral("ana@exemplo"));
    f.btnEnviar->click();
    // clang-format off
    EXPECT_EQ(dialogos->textos(), (QStringList{QStringLiteral("Por favor, preencha a mensagem"),
                                               QStringLiteral("O endereço de e-mail fornecido não é válido.\n\rSe preferir você pode deixá-lo em branco.")}));
    // clang-format on
    EXPECT_TRUE(abertos.isEmpty());

    f.edtEmail1->clear();
    f.btnEnviar->click();
    ASSERT_EQ(abertos.size(), 1) << "an empty e-mail is not checked";
    EXPECT_TRUE(abertos[0].contains(QStringLiteral("mensagem=ok&modalidade=US&versao=1.0.0.0&timestamp=")));
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(JanelasTeste, CancelarOEnvioPergunta)
{
    TFormFormularioDeFeedback f;
    f.show();
    // Answer 7 keeps the form open and 6 closes it. The default button is 7 as well, so confirming
    // the question without choosing doesn't throw the message away.
    dialogos->responder(7);
    f.btnCancelar->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogos->perguntas().last().texto, QStringLiteral("Deseja cancelar o envio?"));
    EXPECT_EQ(dialogos->perguntas().last().padrao, 7);
    dialogos->responder(6);
    f.btnCancelar->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(JanelasTeste, EnviarMensagemPerguntaPelaInternet)
{
    iniciar();
    // Refusing the question about the connection shows an explanation in place of the form. The
    // menu command is tried with the refusal and the main window's button with the acceptance, so
    // both ways in are covered.
    dialogos->responder(7);
    TComandos::executar(QStringLiteral("Envieumamensagem2"));
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("É necessário estar conectado à Internet para enviar uma mensagem para a Ostrak Vuravovi."));
    bool abriu = false;
    // The handler has to be in place before the click, because the form is opened and closed
    // within that click. Without it, nobody would reject the form.
    const auto espera = quandoAbrirJanela<TFormFormularioDeFeedback>([&](TFormFormularioDeFeedback *f) {
        abriu = true;
        f->reject();
    });
    dialogos->responder(6);
    m_principal->btnEnviaMensagem->click();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(FormFormularioDeFeedback, nullptr) << "freed after closing";
    // Index 2 is the second connection question: entry 0 is the first one, and entry 1 is the
    // explanation shown after it was refused.
    EXPECT_EQ(dialogos->perguntas()[2].texto, QStringLiteral("Este computador possui acesso à Internet?"));
    EXPECT_EQ(dialogos->perguntas()[2].padrao, 6);
}

TEST_F(JanelasTeste, HistoricoDeAtualizacoesLidoDaPastaDoPrograma)
{
    TFormOQueHaDeNovo janela;
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Histórico de Atualizações"));
    EXPECT_TRUE(janela.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(janela.OKButton->text(), QStringLiteral("Fechar janela"));
    EXPECT_TRUE(janela.reAjuda->toPlainText().startsWith(QStringLiteral("Velmora US - Histórico de atualizações")));
    // The caret must be at the start, so that the history is shown from its top and not from the
    // end of the loaded text.
    EXPECT_EQ(janela.reAjuda->textCursor().position(), 0);

    // The test's own folder has no history file. This window then shows the failure as its text,
    // while the phrase editor's help reports it in a box.
    definirPastaDoPrograma(pasta());
    TFormOQueHaDeNovo semArquivo;
    semArquivo.show();
    EXPECT_EQ(semArquivo.reAjuda->toPlainText(), QStringLiteral("Não foi possível carregar o histórico de atualizações"));
}

TEST_F(JanelasTeste, AjudaDoEditorDeFrases)
{
    TFormDicasAvancadas janela;
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Ajuda do Editor de Frases do Velmora"));
    EXPECT_TRUE(janela.RichEdit1->isReadOnly());
    EXPECT_TRUE(janela.RichEdit1->toPlainText().contains(QStringLiteral("Os símbolos %1, %2, %3 (até %7) são VARIÁVEIS")));
    EXPECT_TRUE(dialogos->textos().isEmpty());

    // Without the help file, exactly one box appears, and it is a warning rather than a question.
    definirPastaDoPrograma(pasta());
    TFormDicasAvancadas semArquivo;
    semArquivo.show();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Erro ao carregar texto da ajuda")});
    EXPECT_EQ(dialogos->perguntas()[0].tipo, Dialogos::Tipo::Aviso);
}

TEST_F(JanelasTeste, TutorialAvancaAte19ERecuaAte0)
{
    // The slide number is global and is kept between windows, so it is set to 0 here and again at
    // the end to keep this test independent of the ones around it.
    Slide_Atual_do_Tutorial = 0;
    {
        TFormTutorialSlideshow janela;
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("Aprenda a usar o Velmora em 1 minuto"));
        EXPECT_EQ(janela.Image1->size(), QSize(800, 593));
        EXPECT_TRUE(janela.imagemExibida().endsWith(QStringLiteral("resources/0.png")));
        // Going back from slide 0 changes neither the number nor the picture.
        janela.btnRetroceder->click();
        EXPECT_EQ(Slide_Atual_do_Tutorial, 0);
        EXPECT_TRUE(janela.imagemExibida().endsWith(QStringLiteral("resources/0.png")));
        // One click more than there are steps: from 0, nineteen clicks reach 19 and the twentieth
        // must leave it there.
        for (int i = 0; i < 20; ++i)
            janela.btnAvancar->click();
        EXPECT_EQ(Slide_Atual_do_Tutorial, 19);
        EXPECT_TRUE(janela.imagemExibida().endsWith(QStringLiteral("resources/19.png")));
        // A click on the picture must respect the upper limit as well.
        QTest::mouseClick(janela.Image1, Qt::LeftButton);
        EXPECT_EQ(Slide_Atual_do_Tutorial, 19);
        janela.btnRetroceder->click();
        EXPECT_EQ(Slide_Atual_do_Tutorial, 18);
    }
    // Reopened: the first picture, and the arrows go on from 18.
    TFormTutorialSlideshow outra;
    // The picture and the number differ at this point: the window opens with 0.png while the
    // number is still 18. The next click therefore shows 19.png, not 1.png.
    EXPECT_TRUE(outra.imagemExibida().endsWith(QStringLiteral("resources/0.png")));
    outra.btnAvancar->click();
    EXPECT_EQ(Slide_Atual_do_Tutorial, 19);
    // A missing picture leaves the one shown.
    definirPastaDoPrograma(pasta());
    // Going back would need 18.png, which the test's folder doesn't have, so 19.png has to stay on
    // the screen.
    outra.btnRetroceder->click();
    EXPECT_TRUE(outra.imagemExibida().endsWith(QStringLiteral("resources/19.png")));
    Slide_Atual_do_Tutorial = 0;
}

TEST_F(JanelasTeste, ReferenciasRapidasSoOAdministradorAlteraESalva)
{
    // Edit, save, close: one question. Edit, close: one question. A user who is no administrator
    // reads the sheet and is never asked.
    quem(true);
    {
        // Each visit has its own block, so the window is destroyed before the next one reads the
        // file again.
        TFormRefRapida r;
        r.show();
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Velmora - Arquivo de Referências Rápidas"));
        EXPECT_TRUE(r.WPRichText1->toPlainText().isEmpty()) << "no sheet yet";
        EXPECT_FALSE(r.WPRichText1->isReadOnly());
        EXPECT_TRUE(r.btnSalvarAlteracoes->isEnabled());
        r.WPRichText1->insertPlainText(QStringLiteral("VN do baço: até 12 cm"));
        // One answer is prepared for two actions. The save button asks and writes, and the close
        // that follows finds nothing pending; a second question would show up as an extra text in
        // the list below.
        dialogos->responder(6);
        r.btnSalvarAlteracoes->click();
        r.close();
    }
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Deseja salvar as alterações efetuadas?")});
    EXPECT_EQ(dialogos->perguntas()[0].titulo, QStringLiteral("Confirmação"));
    const QByteArray salvo = lerArquivo(QStringLiteral("REFRAP.RTF"));
    EXPECT_TRUE(salvo.startsWith("{\\rtf1"));
    // The accented letters are written as RTF hexadecimal escapes, "ç" as \'e7 and "é" as \'e9, so
    // the test looks for the escaped form.
    EXPECT_TRUE(salvo.contains("VN do ba\\'e7o: at\\'e9 12 cm"));

    dialogos->limpar();
    {
        TFormRefRapida r;
        r.show();
        EXPECT_EQ(r.WPRichText1->toPlainText(), QStringLiteral("VN do baço: até 12 cm"));
        // Loading the sheet into the editor must not count as a change, or closing an untouched
        // sheet would ask to save it.
        EXPECT_FALSE(Referencia_Rapida_Alterada);
        r.WPRichText1->insertPlainText(QStringLiteral("x"));
        // Answer 7 drops the added "x". The comparison with salvo at the end of the test confirms
        // that it never reached the file.
        dialogos->responder(7);
        r.close();
    }
    EXPECT_EQ(dialogos->textos().size(), 1);

    quem(false);
    dialogos->limpar();
    TFormRefRapida r;
    r.show();
    EXPECT_TRUE(r.WPRichText1->isReadOnly());
    EXPECT_FALSE(r.WPToolbar1->isEnabled());
    EXPECT_FALSE(r.btnSalvarAlteracoes->isEnabled());
    // The flag is raised by hand to show that closing doesn't rely on it alone: a reader isn't
    // asked, and the file keeps its bytes, even when the sheet is marked as changed.
    Referencia_Rapida_Alterada = true;
    r.close();
    EXPECT_TRUE(dialogos->textos().isEmpty());
    EXPECT_EQ(lerArquivo(QStringLiteral("REFRAP.RTF")), salvo);
}

TEST_F(JanelasTeste, ReferenciasRapidasFicamAbertasQuandoOSalvamentoFalha)
{
    // At closing, "Sim" and a save that fails: the window stays with the text; once the sheet can be
    // written, closing asks again and saves.
    quem(true);
    TFormRefRapida r;
    r.show();
    r.WPRichText1->insertPlainText(QStringLiteral("VN do baço: até 12 cm"));
    // A folder that takes the sheet's name makes writing a file there impossible, and the folder
    // inside it keeps it from being removed as an empty one. It is created after show(), so the
    // window has already loaded normally and just the saving fails.
    ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("REFRAP.RTF/bloqueio"))));
    // close() and reject() are separate ways out of a dialog, the latter being what Esc calls.
    // Both have to keep the window and its text when saving fails.
    for (const auto &fechar : std::initializer_list<std::function<void()>>{[&r] { r.close(); }, [&r] { r.reject(); }}) {
        dialogos->limpar();
        dialogos->responder(6);
        fechar();
        // The two boxes are the save question and the error. The assertion also protects the index
        // in the next line.
        ASSERT_EQ(dialogos->textos().size(), 2);
        EXPECT_TRUE(dialogos->textos()[1].startsWith(QStringLiteral("Não foi possível salvar as referências rápidas: ")));
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(r.WPRichText1->toPlainText(), QStringLiteral("VN do baço: até 12 cm"));
        EXPECT_TRUE(Referencia_Rapida_Alterada);
    }

    // With the folder gone the same window can save. The text found in the file is the one typed
    // before both failures, so nothing was lost in between.
    ASSERT_TRUE(QDir(caminho(QStringLiteral("REFRAP.RTF"))).removeRecursively());
    dialogos->limpar();
    dialogos->responder(6);
    r.close();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Deseja salvar as alterações efetuadas?")});
    EXPECT_FALSE(r.isVisible());
    EXPECT_TRUE(lerArquivo(QStringLiteral("REFRAP.RTF")).contains("VN do ba\\'e7o: at\\'e9 12 cm"));
}

TEST_F(JanelasTeste, ReferenciasRapidasDanificadasAvisamESaoGuardadasAoLadoAntesDeSalvar)
{
    // A sheet that cannot be read is shown to everyone as damaged, left alone by a reader, and
    // moved aside, never overwritten, when an administrator saves.
    const QString arquivo = caminho(QStringLiteral("REFRAP.RTF"));
    // The message carries a reason between the parentheses that depends on the case, so it is
    // compared by its beginning and its end, and the reason itself is left open.
    const QString inicio =
        QStringLiteral("O arquivo de referências rápidas \"") + arquivo + QStringLiteral("\" está danificado e não pôde ser lido por inteiro (");
    const QString fim = QStringLiteral(").\r\n\r\nSe as referências forem salvas, o arquivo danificado será guardado ao lado, com a terminação "
                                       "\".danificado\", antes de ser substituído.");
    // One way of damaging the sheet: a name for the failure trace and the function that puts the
    // damaged file in place.
    struct Caso {
        const char *nome;
        std::function<void()> criar;
    };
    const QByteArray docx("PK\x03\x04\x14\x00\x06\x00word/document.xml", 28);
    const Caso casos[] = {
        {"a DOCX under the sheet's name", [&] { gravarArquivo(QStringLiteral("REFRAP.RTF"), docx); }},
        {"a FIFO that cannot be read", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo).constData(), 0666), 0); }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Clears the sheet and the copies that the previous case left, so that the count of copies
        // starts from zero. QDir::System is needed for the listing to include a FIFO.
        for (const QString &n : QDir(pasta()).entryList({QStringLiteral("REFRAP.RTF*")}, QDir::AllEntries | QDir::System))
            QFile::remove(caminho(n));
        caso.criar();
        // Lists the folder anew at each call, so the same function serves before and after the
        // save. It also needs QDir::System, because the copy set aside may be the FIFO itself.
        const auto guardados = [&] { return QDir(pasta()).entryList({QStringLiteral("REFRAP.RTF.*.danificado")}, QDir::AllEntries | QDir::System); };

        // The reader comes first, while the damaged file is still in place. The visit must warn
        // and log but set nothing aside, which leaves the same damage for the administrator below.
        quem(false);
        dialogos->limpar();
        {
            TFormRefRapida r;
            r.show();
            ASSERT_EQ(dialogos->textos().size(), 1);
            EXPECT_TRUE(dialogos->textos()[0].startsWith(inicio)) << dialogos->textos()[0].toStdString();
            EXPECT_TRUE(dialogos->textos()[0].endsWith(fim));
            r.close();
        }
        EXPECT_TRUE(guardados().isEmpty());
        EXPECT_TRUE(log().contains(QStringLiteral("Erro: referências rápidas danificadas (") + arquivo));

        quem(true);
        dialogos->limpar();
        {
            TFormRefRapida r;
            r.show();
            EXPECT_EQ(dialogos->textos().size(), 1);
            r.WPRichText1->insertPlainText(QStringLiteral("Fígado: até 15 cm"));
            // The answer is for the save question. The warning was already shown on opening, so
            // the total becomes two, and closing after the save must not add a third.
            dialogos->responder(6);
            r.btnSalvarAlteracoes->click();
            r.close();
        }
        EXPECT_EQ(dialogos->textos().size(), 2) << "the warning and one save question";
        const QStringList copias = guardados();
        ASSERT_EQ(copias.size(), 1);
        // The copy of the FIFO isn't a regular file and reading it could block, so the bytes are
        // compared just for the DOCX, whose content has to survive unchanged.
        if (QFileInfo(caminho(copias[0])).isFile()) {
            EXPECT_EQ(lerArquivo(copias[0]), docx);
        }
        EXPECT_TRUE(log().contains(QStringLiteral("guardadas como ") + caminho(copias[0])));
        // The sheet's name must now belong to a regular file, also in the case where a FIFO held
        // it before.
        EXPECT_TRUE(QFileInfo(arquivo).isFile());
        EXPECT_TRUE(lerArquivo(QStringLiteral("REFRAP.RTF")).contains("F\\'edgado: at\\'e9 15 cm"));
    }
}

TEST_F(JanelasTeste, LembretePiscaERespondeSimOuNao)
{
    TFormLembretedeSeguranca j;
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Velmora: Lembrete de segurança"));
    EXPECT_EQ(j.Timer1->interval(), 500);
    EXPECT_TRUE(j.Timer1->isActive());
    EXPECT_EQ(j.corAtual(), QColor(135, 206, 235));
    // The timer's handler is called directly, so the test doesn't have to wait 500 ms for each
    // change. Two calls bring back the first colour, which shows that the colours alternate.
    j.Timer1Timer();
    EXPECT_EQ(j.corAtual(), QColor(255, 0, 0));
    j.Timer1Timer();
    EXPECT_EQ(j.corAtual(), QColor(135, 206, 235));

    // The report generators' reminder goes through the dialog seam to this window.
    TDialogosDoVelmora real;
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Lembrete;
    m.titulo = QStringLiteral("Velmora: ATENÇÃO");
    m.texto = QStringLiteral("COLECISTECTOMIA?");
    m.botoes = {{Dialogos::mrYes, QStringLiteral("SIM")}, {Dialogos::mrNo, QStringLiteral("NÃO")}};
    m.escape = Dialogos::mrNo;
    for (const bool sim : {true, false}) {
        QString titulo, texto;
        // Set up before mostrar(), which returns once the reminder has been answered. The title
        // and text are copied while the window exists, and the click on an option is the answer by
        // itself, with no other button to confirm it.
        const auto espera = quandoAbrirJanela<TFormLembretedeSeguranca>([&](TFormLembretedeSeguranca *l) {
            titulo = l->windowTitle();
            texto = l->LabelMensagem->text();
            (sim ? l->rbOpcaoSim : l->rbOpcaoNao)->click();
        });
        EXPECT_EQ(real.mostrar(m), sim ? Dialogos::mrYes : Dialogos::mrNo);
        EXPECT_EQ(titulo, QStringLiteral("Velmora: ATENÇÃO"));
        EXPECT_EQ(texto, QStringLiteral("COLECISTECTOMIA?"));
    }
}

TEST_F(JanelasTeste, AjudaGuiaESuporteAbremForaDoPrograma)
{
    iniciar();
    TComandos::executar(QStringLiteral("AjudadoVelmora1"));
    TComandos::executar(QStringLiteral("Guiadeinciorpido1"));
    TComandos::executar(QStringLiteral("Suportetcnico1"));
    // The assertion protects the indexes below. The addresses come in the order of the commands:
    // the help page, the guide and the support page.
    ASSERT_EQ(abertos.size(), 3);
    EXPECT_TRUE(abertos[0].startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("/dados/programa/velmora_us_help/index.html")));
    EXPECT_TRUE(abertos[1].endsWith(QStringLiteral("/dados/programa/Guia_de_inicio_rapido_do_Velmora.pdf")));
    EXPECT_EQ(abertos[2], QStringLiteral("https://www.ostrakvuravovi.com.br/suporte/abrir_chamado.htm"));
    EXPECT_TRUE(dialogos->textos().isEmpty());

    // Two different failures must give the same message: first the help file exists but opening it
    // fails, then opening would work but the folder has no help file.
    aberturaFunciona = false;
    TComandos::executar(QStringLiteral("AjudadoVelmora1"));
    definirPastaDoPrograma(pasta());
    aberturaFunciona = true;
    TComandos::executar(QStringLiteral("AjudadoVelmora1"));
    // clang-format off
    EXPECT_EQ(dialogos->textos(), (QStringList{QStringLiteral("Não é possível exibir a janela de ajuda do Velmora."),
                                               QStringLiteral("Não é possível exibir a janela de ajuda do Velmora.")}));
    // clang-format on
}

TEST_F(JanelasTeste, MenuAbreAsJanelasDeInformacao)
{
    iniciar();
    QStringList abertas;
    // Notes the window's object name and closes it, so the list shows which windows opened and in
    // what order. The names are expected to equal the class names.
    const auto fechar = [&](QDialog *d) {
        abertas.append(d->objectName());
        d->reject();
    };
    // A handler serves one window class, so it is replaced before each command that opens another.
    auto espera = quandoAbrirJanela<TFormOQueHaDeNovo>(fechar);
    TComandos::executar(QStringLiteral("Oquehdenovo2"));
    espera = quandoAbrirJanela<TFormTutorialSlideshow>(fechar);
    TComandos::executar(QStringLiteral("Tutorial_Slideshow"));
    espera = quandoAbrirJanela<TFormRefRapida>([&](TFormRefRapida *r) {
        // overrideCursor() gives null when no cursor is set, hence the arrow as a substitute. The
        // wait cursor must be gone by the time the sheet appears, or the user would work in the
        // window with it still showing.
        EXPECT_NE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor, Qt::WaitCursor);
        fechar(r);
    });
    TComandos::executar(QStringLiteral("Refernciasrpidas2"));
    // clang-format off
    EXPECT_EQ(abertas, (QStringList{QStringLiteral("TFormOQueHaDeNovo"), QStringLiteral("TFormTutorialSlideshow"),
                                    QStringLiteral("TFormRefRapida")}));
    // clang-format on
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The About window's news link opens the release notes.
    espera = quandoAbrirJanela<TFormOQueHaDeNovo>(fechar);
    // The signal is emitted directly, without clicking the link, so this checks the connection to
    // the release notes and not the label. It adds the fourth name to the list.
    emit FormSplashScreen->novidadesSolicitadas();
    EXPECT_EQ(abertas.size(), 4);
    TComandos::executar(QStringLiteral("Sobreoaplicativo1"));
    EXPECT_TRUE(FormSplashScreen->isVisible());
    EXPECT_TRUE(FormSplashScreen->lblListaDeNovidades->isVisible());
    FormSplashScreen->FormHide();
}

// The About window stays on top; what the menu opens while it shows (a window of the program, a
// box) opens in front of it, and is an ordinary window again once the About window has gone.
TEST_F(JanelasTeste, JanelasAbertasComASobreNaTelaFicamNaFrenteDela)
{
    iniciar();
    JanelasNoTopo vigia;
    TDialogosDoVelmora reais;
    // Opens a message box and then the tutorial, and returns for each whether it stayed on top, in
    // that order. It runs once with the About window showing and once after it has gone, so the
    // same steps give both results.
    const auto abrir = [&] {
        QList<bool> noTopo;
        const auto ver = [&noTopo](QDialog *d) {
            // The flag is checked in the widget and in the native window behind it, since a change
            // of flags on the widget alone wouldn't be enough to put it in front. A missing native
            // window counts as not on top.
            noTopo.append(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && d->windowHandle()
                          && d->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
            d->reject();
        };
        // A box of the main window (a box of no window of ours stays on top anyway).
        m_principal->activateWindow();
        // Activation reaches the window through events, so they are processed before the box
        // opens; otherwise the main window might not be the active one yet.
        QApplication::processEvents();
        auto espera = quandoAbrirJanela<QMessageBox>(ver);
        Dialogos::Mensagem m;
        m.titulo = QStringLiteral("Velmora US");
        m.texto = QStringLiteral("Configurações gravadas.");
        m.botoes = {{Dialogos::mrOk, QStringLiteral("OK")}};
        reais.mostrar(m);
        espera = quandoAbrirJanela<TFormTutorialSlideshow>(ver);
        TComandos::executar(QStringLiteral("Tutorial_Slideshow"));
        return noTopo;
    };
    TComandos::executar(QStringLiteral("Sobreoaplicativo1"));
    ASSERT_TRUE(FormSplashScreen->isVisible());
    ASSERT_TRUE(FormSplashScreen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The first value is the box and the second the tutorial. Hiding the About window must bring
    // both back to false, so staying on top isn't a lasting property of either.
    EXPECT_EQ(abrir(), (QList<bool>{true, true}));
    FormSplashScreen->FormHide();
    EXPECT_EQ(abrir(), (QList<bool>{false, false}));
}
