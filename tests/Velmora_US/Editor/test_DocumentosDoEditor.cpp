// The editor's documents in the running main window, with a fixed clock: naming and folders of
// saved reports, save as, open, new, PDF, print, page setup, backups and their pruning, and the
// notices under the editor.

#include "EsperaDeTeste.h"
#include "Abdome/Form_Abdome.h"
#include "AmbienteDoPrincipal.h"
#include "Comum/AberturaExterna.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "DocxReader.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/Form_ConfigurarPagina.h"
#include "Editor/Form_IdentificacaoDoLaudo.h"
#include "Editor/LeituraDeLaudos.h"
#include "Editor/WPRichText.h"
#include "Formatos/LaudoEmPaginas.h"
#include "Formatos/TabelaLonga.h"
#include "JanelaModal.h"
#include "LimitesDeLeitura.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "OutraContaDoGrupo.h"
#include "Principal/SDIMAIN.h"
#include "RtfReader.h"
#include "TextoOculto.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Answers the identifier window with `texto`, or cancels it, while the returned wait lives.
EsperaDeJanela responderIdentificacao(std::optional<QString> texto)
{
    return quandoAbrirJanela([texto](QDialog *janela) {
        auto *id = qobject_cast<TFormIdentificacaoDoLaudo *>(janela);
        ASSERT_NE(id, nullptr);
        if (!texto) {
            id->btnCancelar->click();
            return;
        }
        id->edtIdentificacao->setText(*texto);
        id->btnContinuar->click();
    });
}

int paginasDoPdf(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>"));
}

QString textoDoPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")});
    EXPECT_TRUE(terminou(p));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class DocumentosDoEditorTeste : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        // Not in test mode: there every modal window of the program would get an Enter.
        p = iniciar({QStringLiteral("-nosplash")});
        d = p->Documentos;
        w = p->WPRichText1;
        d->relogio = [] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); };
        VelmoraEmModoParalelo = QStringLiteral("false");
        SolicitarIdentificador = QStringLiteral("nao");
        FormatoNomeDoArquivoDeLaudo = QStringLiteral("titulo_data");
        OrganizacaoDePastas = QStringLiteral("0");
        FormatoDeArquivoDosLaudos = QStringLiteral("rtf");
        m_laudos = m_temp.path() + QStringLiteral("/laudos");
        PastaDefaultParaGravacaoDeLaudos = m_laudos;
        QDir().mkpath(m_laudos);
    }
    void TearDown() override
    {
        AmbienteDoPrincipal::TearDown();
        Configuracoes::reiniciar();
    }

    void gerarLaudoDeAbdome()
    {
        dialogos->responder(ID_NAO); // "COLECISTECTOMIA?": the gallbladder is there
        p->findChild<TFormAbdome *>(QStringLiteral("TFormAbdome"))->btnGerarLaudo->click();
        dialogos->limpar();
        ASSERT_EQ(p->Ultimo_Tipo_de_Exame, QStringLiteral("ABDOM"));
        ASSERT_FALSE(p->Salvar_Age_Como_Salvar_Como);
    }
    QStringList backups() const
    {
        QStringList r;
        const QDir dia(pasta() + QStringLiteral("Backup/2026.03.05"));
        for (const QString &f : dia.entryList(QDir::Files))
            r << f;
        return r;
    }

    TFormPrincipal *p = nullptr;
    TDocumentosDoEditor *d = nullptr;
    TWPRichText *w = nullptr;
    QString m_laudos;
};

TEST_F(DocumentosDoEditorTeste, SalvarLogoAoIniciarAgeComoSalvarComo)
{
    ASSERT_TRUE(p->Salvar_Age_Como_Salvar_Como);
    dialogos->responderArquivo(std::nullopt);
    d->ActionSalvarExecute();
    ASSERT_EQ(dialogos->pedidosDeArquivo().size(), 1);
    const Dialogos::PedidoDeArquivo &pedido = dialogos->pedidosDeArquivo().front();
    EXPECT_EQ(pedido.titulo, QStringLiteral("Escolha um local para salvar o arquivo:"));
    EXPECT_EQ(pedido.nomeSugerido, QString());
    EXPECT_EQ(pedido.filtro, QStringLiteral("Arquivo de texto RTF (*.RTF);;Microsoft Word (*.DOCX)"));
    EXPECT_FALSE(pedido.confirmarSubstituicao) << "the program asks its own replacement question, once";
    EXPECT_TRUE(dialogos->textos().isEmpty());
    EXPECT_TRUE(QDir(m_laudos).isEmpty());
}

TEST_F(DocumentosDoEditorTeste, NomesDosLaudos)
{
    // clang-format off
    const struct {
        const char *formato;
        const char *identificador;
        const char *tipo;
        std::optional<QString> resposta;
        std::optional<QString> esperado;
    } casos[] = {
        {"titulo_data", "nao", "ABDOM", std::nullopt, QStringLiteral("ABDOM_2026-03-05-14-07-09")},
        {"titulo_data", "sim_no_final", "ABDOM", QStringLiteral("maria souza"), QStringLiteral("ABDOM_2026-03-05-14-07-09_MARIA_SOUZA")},
        {"titulo_data", "sim_no_comeco", "ABDOM", QStringLiteral("maria souza"), QStringLiteral("MARIA_SOUZA_ABDOM_2026-03-05-14-07-09")},
        {"data_titulo", "nao", "", std::nullopt, QStringLiteral("2026-03-05-14-07-09_")},
        {"data", "sim_no_final", "ABDOM", QStringLiteral(""), QStringLiteral("2026-03-05-14-07-09")},
        {"outro", "nao", "ABDOM", std::nullopt, QStringLiteral("Laudo")},
        {"data", "sim_no_comeco", "ABDOM", std::nullopt, std::nullopt},  // the window cancelled
    };
    // clang-format on
    for (const auto &c : casos) {
        FormatoNomeDoArquivoDeLaudo = QString::fromLatin1(c.formato);
        SolicitarIdentificador = QString::fromLatin1(c.identificador);
        p->Ultimo_Tipo_de_Exame = QString::fromLatin1(c.tipo);
        std::optional<EsperaDeJanela> identificacao;
        if (SolicitarIdentificador != QLatin1String("nao"))
            identificacao.emplace(responderIdentificacao(c.resposta));
        EXPECT_EQ(d->nomeDoLaudo(), c.esperado) << c.formato << ' ' << c.identificador;
    }
}

TEST_F(DocumentosDoEditorTeste, SalvarCriaPastasEGravaDocxEPdfComUmBackup)
{
    gerarLaudoDeAbdome();
    const QString padrao = m_temp.path() + QStringLiteral("/novos laudos");
    PastaDefaultParaGravacaoDeLaudos = padrao;
    OrganizacaoDePastas = QStringLiteral("2");
    FormatoDeArquivoDosLaudos = QStringLiteral("pdf_e_docx");
    dialogos->responder(Dialogos::mrYes);
    d->ActionSalvarExecute();
    const QString destino = padrao + QStringLiteral("/2026/Mes_03/05");
    // clang-format off
    ASSERT_EQ(dialogos->textos(), (QStringList{QStringLiteral("A pasta \"%1\" não existe.\r\nDeseja criá-la?").arg(padrao),
                                               QStringLiteral("Laudo salvo com sucesso na pasta ") + destino}));
    // clang-format on
    EXPECT_EQ(dialogos->perguntas().front().titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(dialogos->perguntas().front().padrao, Dialogos::mrNo);
    const QString base = destino + QStringLiteral("/ABDOM_2026-03-05-14-07-09");
    // clang-format off
    EXPECT_EQ(QDir(destino).entryList(QDir::Files), (QStringList{QStringLiteral("ABDOM_2026-03-05-14-07-09.DOCX"),
                                                               QStringLiteral("ABDOM_2026-03-05-14-07-09.PDF")}));
    // clang-format on
    // One backup, in RTF, named by the time and the report's name.
    EXPECT_EQ(backups(), QStringList{QStringLiteral("14.07.09.ABDOM_2026-03-05-14-07-09.RTF")});
    EXPECT_EQ(QFile(pasta() + QStringLiteral("Backup")).permissions() & QFileDevice::ReadOther, QFileDevice::Permissions());
    // The DOCX holds the report; the PDF is A4 with its text.
    QTextDocument docx;
    DocxReader leitor;
    ASSERT_TRUE(leitor.lerArquivo(base + QStringLiteral(".DOCX"), &docx));
    EXPECT_EQ(TextoOculto::textoVisivel(&docx), w->textoVisivel());
    QFile pdf(base + QStringLiteral(".PDF"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytesDoPdf = pdf.readAll();
    EXPECT_EQ(paginasDoPdf(bytesDoPdf), w->numeroDePaginas());
    EXPECT_TRUE(bytesDoPdf.contains("/MediaBox [0 0 595.000000 842.000000]"));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        EXPECT_TRUE(textoDoPdf(base + QStringLiteral(".PDF")).contains(QStringLiteral("ULTRASSONOGRAFIA")));
    }
    // The notice says the report was saved.
    EXPECT_EQ(p->lblAvisoDoNovoEditor->text(), QStringLiteral("\n\rO laudo acima foi salvo em disco"));
}

TEST_F(DocumentosDoEditorTeste, PastasNomesFixosEErros)
{
    gerarLaudoDeAbdome();
    // An unknown folder organisation saves into the default folder, not the disk's root.
    OrganizacaoDePastas = QStringLiteral("7");
    d->ActionSalvarExecute();
    EXPECT_TRUE(QFileInfo::exists(m_laudos + QStringLiteral("/ABDOM_2026-03-05-14-07-09.RTF")));

    // The fixed name "Laudo" asks before replacing the last report.
    FormatoNomeDoArquivoDeLaudo = QStringLiteral("qualquer");
    const QString laudo = m_laudos + QStringLiteral("/Laudo.RTF");
    QFile f(laudo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 anterior}");
    f.close();
    dialogos->limpar();
    dialogos->responder(Dialogos::mrNo);
    d->ActionSalvarExecute();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?")});
    EXPECT_EQ(lerArquivo(QStringLiteral("../laudos/Laudo.RTF")), QByteArray("{\\rtf1 anterior}"));

    // A save that fails says so, leaves the earlier file and writes no backup.
    FormatoNomeDoArquivoDeLaudo = QStringLiteral("data");
    QDir().mkpath(m_laudos + QStringLiteral("/2026-03-05-14-07-09.RTF/ocupado"));
    QDir(pasta() + QStringLiteral("Backup")).removeRecursively();
    dialogos->limpar();
    d->ActionSalvarExecute();
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().front().startsWith(QStringLiteral("Erro ao salvar o laudo: ")));
    EXPECT_FALSE(QDir(pasta() + QStringLiteral("Backup")).exists());

    // A folder of the organisation that cannot be made: said, and the report goes into the default
    // folder. A backup that cannot be written is said after the save, which still succeeded, and
    // logged.
    FormatoNomeDoArquivoDeLaudo = QStringLiteral("titulo_data");
    OrganizacaoDePastas = QStringLiteral("1");
    {
        QFile ocupa(m_laudos + QStringLiteral("/2026")); // a file where the year's folder goes
        ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    }
    {
        QFile ocupa(pasta() + QStringLiteral("Backup")); // a file where the backup folder goes
        ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    }
    dialogos->limpar();
    d->ActionSalvarExecute();
    ASSERT_EQ(dialogos->textos().size(), 3) << dialogos->textos().join(QStringLiteral(" // ")).toStdString();
    EXPECT_TRUE(dialogos->textos().at(0).startsWith(QStringLiteral("Falha ao organizar pastas: ")));
    EXPECT_EQ(dialogos->textos().at(1), QStringLiteral("Laudo salvo com sucesso na pasta ") + m_laudos);
    EXPECT_TRUE(dialogos->textos().at(2).startsWith(QStringLiteral("O laudo foi salvo, mas a cópia de segurança (backup) dele não foi gravada: ")))
        << dialogos->textos().at(2).toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_laudos + QStringLiteral("/ABDOM_2026-03-05-14-07-09.RTF")));
    EXPECT_TRUE(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")).contains("Erro ao salvar backup do laudo: "));
    QFile::remove(pasta() + QStringLiteral("Backup"));
    OrganizacaoDePastas = QStringLiteral("0");

    // A missing default folder that cannot be created: said, nothing saved.
    PastaDefaultParaGravacaoDeLaudos = m_laudos + QStringLiteral("/2026/sub"); // under a file
    dialogos->limpar();
    dialogos->responder(Dialogos::mrYes);
    d->ActionSalvarExecute();
    ASSERT_EQ(dialogos->textos().size(), 2);
    EXPECT_EQ(dialogos->textos().at(1),
              QStringLiteral("Não foi possível criar a pasta %1\n\rUse o botão \"Salvar como\" e escolha "
                             "outra pasta para gravar o laudo.")
                  .arg(PastaDefaultParaGravacaoDeLaudos));

    // No default folder.
    PastaDefaultParaGravacaoDeLaudos.clear();
    dialogos->limpar();
    d->ActionSalvarExecute();
    EXPECT_EQ(dialogos->textos(),
              QStringList{QStringLiteral("Nenhuma pasta default foi definida pelo usuário para gravação dos laudos.\n\rUse o botão "
                                         "\"Salvar como\" para escolher uma pasta para gravar o laudo, ou defina uma pasta default nas "
                                         "configurações do Editor de Laudos.")});

    // A cancelled identifier window cancels the save, the save-as and the export.
    PastaDefaultParaGravacaoDeLaudos = m_laudos;
    SolicitarIdentificador = QStringLiteral("sim_no_final");
    for (auto comando :
         {&TDocumentosDoEditor::ActionSalvarExecute, &TDocumentosDoEditor::WPASaveAs1Execute, &TDocumentosDoEditor::ExportarPDFExecute}) {
        dialogos->limpar();
        const auto identificacao = responderIdentificacao(std::nullopt);
        (d->*comando)();
        EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Gravação cancelada pelo usuário.")});
        EXPECT_TRUE(dialogos->pedidosDeArquivo().isEmpty());
    }
}

TEST_F(DocumentosDoEditorTeste, SalvarComoAbrirENovo)
{
    gerarLaudoDeAbdome();
    const QString arquivo = m_laudos + QStringLiteral("/Relatorio.final.DOCX");
    dialogos->responderArquivo(arquivo);
    d->WPASaveAs1Execute();
    EXPECT_EQ(dialogos->pedidosDeArquivo().front().nomeSugerido, QStringLiteral("ABDOM_2026-03-05-14-07-09.RTF"));
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Arquivo gravado com sucesso.")});
    EXPECT_TRUE(DocxReader::canRead(lerArquivo(QStringLiteral("../laudos/Relatorio.final.DOCX")).left(4)));
    // Only the last extension leaves the backup's name.
    EXPECT_EQ(backups(), QStringList{QStringLiteral("14.07.09.Relatorio.final.RTF")});

    // Saving as onto an existing file asks; "Não" writes nothing.
    dialogos->limpar();
    dialogos->responderArquivo(arquivo);
    dialogos->responder(Dialogos::mrNo);
    d->WPASaveAs1Execute();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?")});

    // "Novo" with "Sim" to saving: a save that does not happen (the picker cancelled, the
    // replacement refused) leaves the report where it was.
    const QString texto = w->textoVisivel();
    dialogos->limpar();
    dialogos->responder(Dialogos::mrYes);
    dialogos->responderArquivo(std::nullopt);
    d->ActionNovoExecute();
    EXPECT_EQ(w->textoVisivel(), texto);
    dialogos->responder(Dialogos::mrYes);
    dialogos->responderArquivo(arquivo);
    dialogos->responder(Dialogos::mrNo);
    d->ActionNovoExecute();
    EXPECT_EQ(w->textoVisivel(), texto);

    // Open: the file replaces the document, and "Salvar" becomes "Salvar como" with its name.
    dialogos->responder(Dialogos::mrNo);
    d->ActionNovoExecute();
    EXPECT_TRUE(w->document()->isEmpty());
    EXPECT_TRUE(p->Salvar_Age_Como_Salvar_Como);
    EXPECT_EQ(w->document()->defaultFont().family(), QStringLiteral("Calibri"));
    dialogos->limpar();
    dialogos->responderArquivo(arquivo);
    d->ActionAbrirExecute();
    EXPECT_EQ(dialogos->pedidosDeArquivo().front().titulo, QStringLiteral("Escolha o arquivo que deseja abrir:"));
    EXPECT_EQ(w->textoVisivel(), texto);
    EXPECT_TRUE(p->Salvar_Age_Como_Salvar_Como);
    EXPECT_EQ(p->Arquivo_Aberto_no_Editor, arquivo);
    // Save as proposes the opened file, as DOCX.
    dialogos->limpar();
    dialogos->responderArquivo(std::nullopt);
    d->ActionSalvarExecute();
    EXPECT_EQ(dialogos->pedidosDeArquivo().front().nomeSugerido, arquivo);
    EXPECT_TRUE(dialogos->pedidosDeArquivo().front().filtro.startsWith(QStringLiteral("Microsoft Word")));

    // A file that is neither RTF nor DOCX is refused and changes nothing.
    QFile lixo(m_laudos + QStringLiteral("/lixo.RTF"));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("não é um laudo");
    lixo.close();
    dialogos->limpar();
    dialogos->responderArquivo(lixo.fileName());
    d->ActionAbrirExecute();
    EXPECT_EQ(w->textoVisivel(), texto);
    EXPECT_EQ(p->Arquivo_Aberto_no_Editor, arquivo);
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().front().startsWith(QStringLiteral("Não foi possível abrir o arquivo")));

    // Any other text file opens as its text; a binary one is refused.
    QFile txt(m_laudos + QStringLiteral("/anotacoes.txt"));
    ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
    txt.write("F\xC3\xADgado normal.\r\nBa\xC3\xA7o normal.\r\n");
    txt.close();
    dialogos->limpar();
    dialogos->responderArquivo(txt.fileName());
    d->ActionAbrirExecute();
    EXPECT_EQ(w->textoVisivel(), QStringLiteral("Fígado normal.\nBaço normal."));
    EXPECT_EQ(p->Arquivo_Aberto_no_Editor, txt.fileName());
    dialogos->limpar();
    dialogos->responderArquivo(std::nullopt);
    d->ActionSalvarExecute();
    EXPECT_EQ(dialogos->pedidosDeArquivo().front().nomeSugerido, m_laudos + QStringLiteral("/anotacoes.RTF")) << "never over the text file";
    QFile binario(m_laudos + QStringLiteral("/imagem.bmp"));
    ASSERT_TRUE(binario.open(QIODevice::WriteOnly));
    binario.write(QByteArray("BM\0\0\x10", 5));
    binario.close();
    dialogos->limpar();
    dialogos->responderArquivo(binario.fileName());
    d->ActionAbrirExecute();
    EXPECT_EQ(w->textoVisivel(), QStringLiteral("Fígado normal.\nBaço normal."));
    ASSERT_EQ(dialogos->textos().size(), 1);
}

TEST_F(DocumentosDoEditorTeste, SeletoresComecamNaPastaDosLaudosNaUltimaUsadaOuNaPessoal)
{
    gerarLaudoDeAbdome();
    const std::vector<std::pair<std::string, std::function<void()>>> comandos = {
        {"Salvar como", [&] { d->WPASaveAs1Execute(); }},
        {"Exportar PDF", [&] { d->ExportarPDFExecute(); }},
        {"Abrir", [&] { d->ActionAbrirExecute(); }},
    };
    // The folder each picker starts in, the picker being cancelled.
    auto conferir = [&](const QString &esperada, const char *quando) {
        for (const auto &[nome, comando] : comandos) {
            dialogos->limpar();
            dialogos->responderArquivo(std::nullopt);
            comando();
            ASSERT_EQ(dialogos->pedidosDeArquivo().size(), 1) << nome;
            EXPECT_EQ(dialogos->pedidosDeArquivo().front().pastaInicial, esperada) << nome << ", " << quando;
        }
    };
    conferir(m_laudos, "the reports folder");
    PastaDefaultParaGravacaoDeLaudos.clear();
    conferir(QDir::homePath(), "no reports folder, nothing chosen yet");

    const QString outra = m_temp.path() + QStringLiteral("/outra");
    ASSERT_TRUE(QDir().mkpath(outra));
    dialogos->limpar();
    dialogos->responderArquivo(outra + QStringLiteral("/laudo.RTF"));
    d->WPASaveAs1Execute();
    ASSERT_TRUE(QFile::exists(outra + QStringLiteral("/laudo.RTF")));
    conferir(outra, "no reports folder, the last one used");
    PastaDefaultParaGravacaoDeLaudos = m_temp.path() + QStringLiteral("/sumiu");
    conferir(outra, "a reports folder that does not exist");
}

TEST_F(DocumentosDoEditorTeste, FecharComLaudoNaoSalvoPerguntaAntes)
{
    const QString pergunta = QStringLiteral("O laudo do editor possui alterações que ainda não foram salvas.\r\n"
                                            "Deseja salvá-lo antes de fechar o Velmora?");
    EXPECT_TRUE(d->podeFechar()) << "nothing written yet";
    EXPECT_TRUE(dialogos->perguntas().isEmpty());

    gerarLaudoDeAbdome(); // reports are saved to disk, not copied: this one is not saved yet
    dialogos->responder(Dialogos::mrCancel);
    EXPECT_FALSE(p->close()) << "\"Cancelar\" keeps the program open";
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    const Dialogos::Mensagem &m = dialogos->perguntas().front();
    EXPECT_EQ(m.texto, pergunta);
    EXPECT_EQ(m.titulo, QStringLiteral("Confirmação"));
    QStringList botoes;
    for (const Dialogos::Botao &b : m.botoes)
        botoes << b.rotulo;
    EXPECT_EQ(botoes, (QStringList{QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")}));
    EXPECT_EQ(m.escape, Dialogos::mrCancel) << "closing the box closes nothing";

    // "Sim" with a save that does not go through (no reports folder): the program stays.
    PastaDefaultParaGravacaoDeLaudos.clear();
    dialogos->limpar();
    dialogos->responder(ID_SIM);
    EXPECT_FALSE(p->close());
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Nenhuma pasta default foi definida")));

    // Saved: nothing to ask until the next edit.
    PastaDefaultParaGravacaoDeLaudos = m_laudos;
    dialogos->limpar();
    d->ActionSalvarExecute();
    EXPECT_TRUE(d->podeFechar());
    EXPECT_TRUE(dialogos->perguntas().size() == 1) << "only the box that told of the save";
    w->moveCursor(QTextCursor::End);
    w->textCursor().insertText(QStringLiteral(" Nota."));
    EXPECT_TRUE(d->temAlteracoesNaoGuardadas());

    // "Sim" saves and closes.
    dialogos->limpar();
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(p->close());
    const QStringList salvos = QDir(m_laudos).entryList(QDir::Files);
    ASSERT_EQ(salvos.size(), 1) << "saved again under the same name (the clock stands still)";
    QFile salvo(m_laudos + QLatin1Char('/') + salvos.front());
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(salvo.readAll().contains(" Nota.")) << "the save at closing holds the last edit";
}

TEST_F(DocumentosDoEditorTeste, LaudoCopiadoSoPerguntaDepoisDeEditado)
{
    VelmoraEmModoParalelo = QStringLiteral("true");
    gerarLaudoDeAbdome();
    EXPECT_FALSE(d->temAlteracoesNaoGuardadas()) << "the report is on the clipboard";
    w->moveCursor(QTextCursor::End);
    w->textCursor().insertText(QStringLiteral(" Nota."));
    EXPECT_TRUE(d->temAlteracoesNaoGuardadas());
    dialogos->limpar();
    dialogos->responder(ID_NAO);
    EXPECT_TRUE(p->close()) << "\"Não\" closes without saving";
    EXPECT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_TRUE(QDir(m_laudos).entryList(QDir::Files).isEmpty());
}

TEST_F(DocumentosDoEditorTeste, NovoLaudoSobreLaudoEditadoDeixaOAnteriorAUmDesfazer)
{
    gerarLaudoDeAbdome();
    const QByteArray gerado = w->rtfCompleto();
    QTextCursor c(w->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral(" Nota do médico."));
    const QString editado = w->textoVisivel();

    gerarLaudoDeAbdome(); // over the edited report, never saved
    EXPECT_EQ(w->rtfCompleto(), gerado) << "the new report is the one an empty editor gets";
    ASSERT_TRUE(w->document()->isUndoAvailable());
    w->undo();
    EXPECT_EQ(w->textoVisivel(), editado) << "one \"Desfazer\" brings the edited report back";
    w->redo();
    EXPECT_EQ(w->rtfCompleto(), gerado);
}

// Tables longer than a page, opened in the editor: the status bar, the PDF export and the print
// count the pages of the page view, which go on from the first row that does not fit (LibreOffice
// lays them out on 2 and 3 pages; the DOCX's rows are a little shorter here, where a cell lays out
// no space above its first paragraph and below its last).
TEST_F(DocumentosDoEditorTeste, TabelaLongaComAsMesmasPaginasNaBarraNoPdfENaImpressao)
{
    const QString rtf = m_laudos + QStringLiteral("/tabela.rtf");
    const QString docx = m_laudos + QStringLiteral("/tabela.docx");
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tabelaLongaRtf(80));
    f.close();
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/tabela_longa_pandoc.docx"), docx));
    for (const auto &[arquivo, paginas] : {std::pair{rtf, 2}, std::pair{docx, 2}}) {
        SCOPED_TRACE(arquivo.toStdString());
        dialogos->limpar();
        dialogos->responderArquivo(arquivo);
        d->ActionAbrirExecute();
        ASSERT_EQ(p->Arquivo_Aberto_no_Editor, arquivo);
        EXPECT_EQ(w->numeroDePaginas(), paginas);
        EXPECT_TRUE(p->EditorDeLaudos1->lblPaginas->text().endsWith(QStringLiteral(" de %1").arg(paginas)))
            << p->EditorDeLaudos1->lblPaginas->text().toStdString();

        const QString pdf = arquivo + QStringLiteral(".PDF");
        dialogos->limpar();
        dialogos->responderArquivo(pdf);
        d->ExportarPDFExecute();
        QFile exportado(pdf);
        ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
        EXPECT_EQ(paginasDoPdf(exportado.readAll()), paginas);

        const QString impresso = arquivo + QStringLiteral(".impresso.pdf");
        int paginasOferecidas = 0;
        d->dialogoDeImpressao = [&](QPrinter &impressora, int n) {
            paginasOferecidas = n;
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(impresso);
            return true;
        };
        d->WPAPrintExecute();
        EXPECT_EQ(paginasOferecidas, paginas);
        QFile fi(impresso);
        ASSERT_TRUE(fi.open(QIODevice::ReadOnly));
        EXPECT_EQ(paginasDoPdf(fi.readAll()), paginas);
    }
}

TEST_F(DocumentosDoEditorTeste, ExportarPdfImprimirEConfigurarPagina)
{
    gerarLaudoDeAbdome();
    w->moveCursor(QTextCursor::End);
    while (w->numeroDePaginas() < 3)
        w->textCursor().insertText(QStringLiteral("\u2029Parágrafo longo para encher as páginas do laudo com texto corrido."));
    const QString pdf = m_laudos + QStringLiteral("/exportado.PDF");
    dialogos->responderArquivo(pdf);
    d->ExportarPDFExecute();
    EXPECT_EQ(dialogos->pedidosDeArquivo().front().nomeSugerido, QStringLiteral("ABDOM_2026-03-05-14-07-09.PDF"));
    EXPECT_FALSE(dialogos->pedidosDeArquivo().front().confirmarSubstituicao);
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Arquivo PDF criado com sucesso.")});
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray exportado = f.readAll();
    // The PDF has the pages the page view shows.
    EXPECT_EQ(paginasDoPdf(exportado), 3);
    EXPECT_TRUE(backups().isEmpty()) << "the export writes no backup";

    // Print: a page range, to a PDF file.
    const QString impresso = m_laudos + QStringLiteral("/impresso.pdf");
    int paginasOferecidas = 0;
    d->dialogoDeImpressao = [&](QPrinter &impressora, int paginas) {
        paginasOferecidas = paginas;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(impresso);
        impressora.setPrintRange(QPrinter::PageRange);
        impressora.setFromTo(2, 3);
        return true;
    };
    d->WPAPrintExecute();
    EXPECT_EQ(paginasOferecidas, 3);
    QFile fi(impresso);
    ASSERT_TRUE(fi.open(QIODevice::ReadOnly));
    const QByteArray bytes = fi.readAll();
    EXPECT_EQ(paginasDoPdf(bytes), 2);
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595"));

    // Page setup: Letter with other margins, saved as the eight page defaults, nothing else.
    Configuracoes::gravar(Configuracoes::Chave::NomeDaFonte, QStringLiteral("Verdana"));
    const auto espera = quandoAbrirJanela([](QDialog *janela) {
        findByName<QComboBox>(janela, QStringLiteral("cbPapel"))->setCurrentIndex(1);
        findByName<QDoubleSpinBox>(janela, QStringLiteral("edtMargemEsquerda"))->setValue(2.5);
        // No paper of nothing: a width of 0 typed over stops at the smallest paper.
        auto *largura = findByName<QDoubleSpinBox>(janela, QStringLiteral("edtLargura"));
        const double antes = largura->value();
        largura->setValue(0);
        EXPECT_DOUBLE_EQ(largura->value(), 5.0);
        largura->setValue(antes);
        janela->accept();
    });
    dialogos->limpar();
    dialogos->responder(Dialogos::mrYes);
    d->WPAPageSetupExecute();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
    EXPECT_EQ(w->pagina().largura, ModeloDePagina::centimetrosParaTwips(21.59));
    EXPECT_EQ(w->pagina().margemEsquerda, ModeloDePagina::centimetrosParaTwips(2.5));
    EXPECT_EQ(Largura_de_Pagina_Padrao, QStringLiteral("21,59"));
    EXPECT_EQ(Altura_de_Pagina_Padrao, QStringLiteral("27,94"));
    EXPECT_EQ(Margem_Esquerda_Padrao, QStringLiteral("2,50"));
    Configuracoes::reiniciar();
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Largura_de_Pagina_Padrao, QStringLiteral("21,59"));
    EXPECT_EQ(Margem_Esquerda_Padrao, QStringLiteral("2,50"));
    EXPECT_EQ(NomeDaFonte, QStringLiteral("Verdana"));
}

TEST_F(DocumentosDoEditorTeste, BackupsPodadosEPastaAberta)
{
    // The backup folder missing, then shown.
    d->Exibircontedodapastadebackup3Click();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Não foi possível encontrar a pasta de backup automático.")});
    const QString backup = pasta() + QStringLiteral("Backup");
    QDir().mkpath(backup);
    d->Exibircontedodapastadebackup3Click();
    EXPECT_EQ(abertos, QStringList{QUrl::fromLocalFile(backup).toString()});

    // 31 days of backups, each saved by the editor on its day: the oldest goes; files in "Backup"
    // and a link that sorts first stay, and what the link points at is untouched.
    const auto relogio = d->relogio;
    for (int i = 1; i <= 31; ++i) {
        d->relogio = [i] { return QDateTime(QDate(2026, 1, i), QTime(8, 0)); };
        d->Cria_Copia_Backup_do_Laudo(QStringLiteral("x.RTF"));
    }
    d->relogio = relogio;
    QFile(backup + QStringLiteral("/solto.txt")).open(QIODevice::WriteOnly);
    const QString fora = m_temp.path() + QStringLiteral("/fora");
    QDir().mkpath(fora);
    QFile(fora + QStringLiteral("/importante.RTF")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(fora, backup + QStringLiteral("/0000.link")));
    TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(d->relogio().date());
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral("/2026.01.01")));
    EXPECT_TRUE(QFileInfo::exists(backup + QStringLiteral("/2026.01.02/08.00.00.x.RTF")));
    EXPECT_TRUE(QFileInfo::exists(backup + QStringLiteral("/solto.txt")));
    EXPECT_TRUE(QFileInfo::exists(fora + QStringLiteral("/importante.RTF")));
    // With 30 nothing more goes.
    TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(d->relogio().date());
    EXPECT_EQ(QDir(backup).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks).size(), 30);
}

// The close prunes the backups, by the editor's clock (5 March 2026), to the 30 most recent days up
// to today, oldest first. Day folders of later days (made once under a clock set wrong) and names
// that are no day are left as they are, and take no real day's place.
TEST_F(DocumentosDoEditorTeste, PodaDosBackupsSoContaOsDiasAteHoje)
{
    const QString backup = caminho(QStringLiteral("Backup"));
    const QDate hoje = d->relogio().date();
    const auto relogio = d->relogio;
    const auto nomeDoDia = [](const QDate &dia) { return dia.toString(QStringLiteral("yyyy.MM.dd")); };
    // Names beside the days that are none: of the days' shape but no date, or of another shape.
    const QStringList plantados = {QStringLiteral("0000.00.00"), QStringLiteral("2026.02.30"), QStringLiteral("2026.13.01"),
                                   QStringLiteral("2026.3.01"), QStringLiteral("2026.03.01-x")};
    struct Caso {
        const char *caso;
        int reais; // days up to today, today the last
        QDate futuro; // the first of the later days
        int futuros; // how many later days
        int removidos; // the oldest real days that go
    };
    // Each day of the case with a backup the editor saved on it (the later days under a clock set
    // wrong), and the other names with a report in each; the real days oldest first.
    const auto preparar = [&](const Caso &c, QStringList *reais, QStringList *outros) {
        QDir(backup).removeRecursively();
        OutraConta::esquecerPastasUsadas(::geteuid());
        QList<QDate> dias;
        for (int i = c.reais - 1; i >= 0; --i) {
            dias << hoje.addDays(-i);
            *reais << nomeDoDia(dias.last());
        }
        *outros = plantados;
        for (int i = 0; i < c.futuros; ++i) {
            dias << c.futuro.addDays(i);
            *outros << nomeDoDia(dias.last());
        }
        for (const QDate &dia : std::as_const(dias)) {
            d->relogio = [dia] { return QDateTime(dia, QTime(8, 0)); };
            d->Cria_Copia_Backup_do_Laudo(QStringLiteral("laudo.RTF"));
        }
        d->relogio = relogio;
        for (const QString &nome : plantados) {
            ASSERT_TRUE(QDir().mkpath(backup + u'/' + nome));
            QFile laudo(backup + u'/' + nome + QStringLiteral("/08.00.00.laudo.RTF"));
            ASSERT_TRUE(laudo.open(QIODevice::WriteOnly));
        }
    };
    const auto conferir = [&](const Caso &c, const QStringList &reais, const QStringList &outros) {
        const QStringList esperados = reais.mid(c.removidos) + outros;
        for (const QString &nome : esperados)
            EXPECT_TRUE(QFileInfo::exists(backup + u'/' + nome + QStringLiteral("/08.00.00.laudo.RTF"))) << nome.toStdString();
        for (const QString &nome : reais.first(c.removidos))
            EXPECT_FALSE(QFileInfo::exists(backup + u'/' + nome)) << nome.toStdString();
        EXPECT_EQ(QDir(backup).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), esperados.size());
    };
    const Caso casos[] = {
        {"30 days of 2099 beside 5 real days", 5, QDate(2099, 1, 1), 30, 0},
        {"35 real days", 35, QDate(), 0, 5},
        {"35 real days and 30 of 2099", 35, QDate(2099, 1, 1), 30, 5},
        {"30 real days and tomorrow, made under a clock set wrong", 30, hoje.addDays(1), 1, 0},
        {"31 real days and 40 days of the coming weeks", 31, hoje.addDays(1), 40, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        QStringList reais, outros;
        preparar(c, &reais, &outros);
        TDocumentosDoEditor::Exclui_os_Backups_de_Laudo_mais_antigos(hoje);
        conferir(c, reais, outros);
    }
    // The program's close prunes by the editor's clock: the days after 5 March 2026 are later days
    // there, whatever the day the test runs.
    SCOPED_TRACE("the close");
    QStringList reais, outros;
    preparar(casos[4], &reais, &outros);
    ASSERT_TRUE(p->close());
    conferir(casos[4], reais, outros);
}

TEST_F(DocumentosDoEditorTeste, IdentificadorAdivinhado)
{
    const struct {
        const char *texto;
        const char *esperado;
    } casos[] = {
        {"Paciente: João Pereira\nNome: Maria da Silva  \nIdade: 40", "Maria da Silva"},
        {"Nome do paciente: José\nPaciente: outro", "José"},
        {"Nome: Ana Beatriz Carvalho de Albuquerque Figueiredo Santos", "Ana Beatriz Carvalho de Albuquerque Figu"},
        {"Sem rótulo algum", ""},
        {"nome: minúsculo não conta", ""},
    };
    for (const auto &c : casos) {
        w->limpar();
        w->textCursor().insertText(QString::fromUtf8(c.texto).replace(u'\n', QChar::ParagraphSeparator));
        EXPECT_EQ(d->TentaDescobrirIdentificadorDoPaciente(), QString::fromUtf8(c.esperado)) << c.texto;
    }
}

// A document just opened or started holds nothing to save: closing asks nothing and the red
// notice under the editor does not show. One letter typed is a change, and closing asks.
TEST_F(DocumentosDoEditorTeste, DocumentoAbertoOuNovoNaoTemAlteracoes)
{
    const QString naoSalvo = QStringLiteral("\n\rO laudo acima possui modificações que ainda não foram salvas");
    // Started with reports saved to disk (not copied): the empty editor has no changes.
    ASSERT_TRUE(Configuracoes::gravar({{Configuracoes::Chave::VelmoraEmModoParalelo, QStringLiteral("false")}}));
    p = iniciar({QStringLiteral("-nosplash")});
    d = p->Documentos;
    w = p->WPRichText1;
    ASSERT_EQ(VelmoraEmModoParalelo, QStringLiteral("false"));
    p->show();
    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    QApplication::processEvents();
    EXPECT_NE(p->lblAvisoDoNovoEditor->text(), naoSalvo) << "at start-up";
    EXPECT_TRUE(d->podeFechar());
    EXPECT_TRUE(dialogos->perguntas().isEmpty());

    gerarLaudoDeAbdome();
    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    const QString rtf = m_laudos + QStringLiteral("/aberto.RTF");
    const QString docx = m_laudos + QStringLiteral("/aberto.DOCX");
    QString erro;
    ASSERT_TRUE(d->gravar(rtf, QStringLiteral("rtf"), &erro)) << erro.toStdString();
    ASSERT_TRUE(d->gravar(docx, QStringLiteral("docx"), &erro)) << erro.toStdString();
    const auto semAlteracoes = [&](const char *quando) {
        QApplication::processEvents();
        EXPECT_NE(p->lblAvisoDoNovoEditor->text(), naoSalvo) << quando;
        dialogos->limpar();
        EXPECT_TRUE(d->podeFechar()) << quando;
        EXPECT_TRUE(dialogos->perguntas().isEmpty()) << quando;
    };
    const auto umaLetraEhUmaAlteracao = [&](const char *quando) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A);
        EXPECT_EQ(p->lblAvisoDoNovoEditor->text(), naoSalvo) << quando;
        dialogos->limpar();
        dialogos->responder(Dialogos::mrCancel);
        EXPECT_FALSE(d->podeFechar()) << quando;
        EXPECT_EQ(dialogos->perguntas().size(), 1) << quando;
    };
    for (const QString &arquivo : {rtf, docx}) {
        SCOPED_TRACE(arquivo.toStdString());
        dialogos->limpar();
        dialogos->responderArquivo(arquivo);
        d->ActionAbrirExecute();
        ASSERT_TRUE(w->textoVisivel().contains(QStringLiteral("ABDOME")));
        semAlteracoes("opened");
        umaLetraEhUmaAlteracao("opened, then one letter");
    }
    dialogos->limpar();
    dialogos->responder(ID_NAO); // "Salvar o texto atual?"
    d->ActionNovoExecute();
    semAlteracoes("new document");
    umaLetraEhUmaAlteracao("new document, then one letter");
}

TEST_F(DocumentosDoEditorTeste, AvisosSobEdicaoESalvamento)
{
    gerarLaudoDeAbdome();
    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    w->textCursor().insertText(QStringLiteral("x"));
    EXPECT_EQ(p->lblAvisoDoNovoEditor->text(), QStringLiteral("\n\rO laudo acima possui modificações que ainda não foram salvas"));
    EXPECT_EQ(p->lblAvisoDoNovoEditor->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    d->ActionSalvarExecute();
    EXPECT_EQ(p->lblAvisoDoNovoEditor->text(), QStringLiteral("\n\rO laudo acima foi salvo em disco"));
    EXPECT_EQ(p->lblAvisoDoNovoEditor->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    // In clipboard mode an edit shows the copy button instead.
    VelmoraEmModoParalelo = QStringLiteral("true");
    p->btnGerarLaudoNovoEditor->hide();
    w->textCursor().insertText(QStringLiteral("y"));
    EXPECT_FALSE(p->btnGerarLaudoNovoEditor->isHidden());
}

TEST_F(DocumentosDoEditorTeste, GravacaoInterrompidaDeixaOArquivoAnteriorInteiro)
{
    // A child process saves a large report over an earlier one and is stopped by the system in the
    // middle of writing it (a file size limit: the write that passes it kills the process). The
    // file stays the earlier report, byte for byte; a save that is not stopped gives the new one.
    const QString arquivo = m_laudos + QStringLiteral("/laudo.RTF");
    QString erro;
    ASSERT_TRUE(d->gravar(arquivo, QStringLiteral("rtf"), &erro)) << erro.toStdString();
    const QByteArray anterior = lerArquivo(QStringLiteral("../laudos/laudo.RTF"));
    w->moveCursor(QTextCursor::End);
    for (int i = 0; i < 3000; ++i)
        w->textCursor().insertText(QStringLiteral("Parágrafo de um laudo muito longo, escrito para ser salvo devagar.\u2029"));
    const QString referencia = m_temp.path() + QStringLiteral("/referencia.RTF");
    ASSERT_TRUE(d->gravar(referencia, QStringLiteral("rtf"), &erro)) << erro.toStdString();
    const QByteArray novo = lerArquivo(QStringLiteral("../referencia.RTF"));
    ASSERT_GT(novo.size(), 100000);

    // The save in a child: stopped after `limite` bytes of any file it writes (-1: not stopped).
    // The child's signal of death, 0 when it ended normally.
    const auto salvarNoFilho = [&](qint64 limite) {
        const pid_t filho = fork();
        if (filho == 0) {
            const rlimit semCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &semCore);
            if (limite >= 0) {
                const rlimit tamanho{rlim_t(limite), rlim_t(limite)};
                ::setrlimit(RLIMIT_FSIZE, &tamanho);
            }
            QString e;
            ::_exit(d->gravar(arquivo, QStringLiteral("rtf"), &e) ? 0 : 1);
        }
        int estado = 0;
        if (filho < 0 || waitpid(filho, &estado, 0) != filho)
            return -1;
        return WIFSIGNALED(estado) ? WTERMSIG(estado) : WEXITSTATUS(estado) == 0 ? 0 : -2;
    };
    // Stopped early, in the middle and at the last byte of the new report.
    for (const qint64 limite : {qint64(novo.size() / 8), qint64(novo.size() / 2), qint64(novo.size() - 1)}) {
        SCOPED_TRACE(limite);
        ASSERT_LT(QFileInfo(pasta() + QStringLiteral("VELMORA_LOG.LOG")).size() + 1000, limite)
            << "the log line of the save must not be what passes the limit";
        EXPECT_EQ(salvarNoFilho(limite), SIGXFSZ) << "the save was stopped while it wrote";
        EXPECT_TRUE(lerArquivo(QStringLiteral("../laudos/laudo.RTF")) == anterior)
            << lerArquivo(QStringLiteral("../laudos/laudo.RTF")).size() << " bytes instead of " << anterior.size();
    }
    EXPECT_EQ(salvarNoFilho(-1), 0);
    EXPECT_TRUE(lerArquivo(QStringLiteral("../laudos/laudo.RTF")) == novo);
}

TEST(IdentificacaoDoLaudoTeste, TextosCabemInteirosNaJanela)
{
    TFormIdentificacaoDoLaudo janela(QStringLiteral("MARIA"));
    EXPECT_GE(janela.width(), 450);
    EXPECT_EQ(janela.height(), 140);
    for (const QWidget *w : janela.findChildren<QWidget *>())
        EXPECT_TRUE(janela.rect().contains(w->geometry()))
            << w->metaObject()->className() << " " << w->objectName().toStdString() << " cut by the window's edge";
}

TEST_F(DocumentosDoEditorTeste, AbrirDocumentoComOQueOEditorNaoMantemDizOQue)
{
    // A LibreOffice file with a comment and a text box opens with its text; one box names both
    // kinds, and the log says it with the file's name.
    for (const char *nome : {"docx/nao_mantidos_libreoffice.docx", "rtf/nao_mantidos_libreoffice.rtf"}) {
        SCOPED_TRACE(nome);
        const QString arquivo = m_laudos + u'/' + QString::fromLatin1(nome).section(u'/', 1);
        QFile::remove(arquivo);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(nome), arquivo));
        dialogos->limpar();
        dialogos->responderArquivo(arquivo);
        d->ActionAbrirExecute();
        const QString aviso = QStringLiteral("O documento foi aberto sem o que o editor não consegue manter: comentários e "
                                             "caixas de texto.");
        ASSERT_EQ(dialogos->textos().size(), 1);
        EXPECT_EQ(dialogos->textos().front(), aviso);
        EXPECT_EQ(p->Arquivo_Aberto_no_Editor, arquivo);
        EXPECT_EQ(w->textoVisivel(), QStringLiteral("Achado descrito.\nDepois da caixa."));
        QFile log(Descobre_Pasta_de_Configuracoes() + QStringLiteral("VELMORA_LOG.LOG"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(log.readAll())
                        .contains(QStringLiteral("Documento aberto sem parte do conteúdo ") + arquivo + QStringLiteral(": ") + aviso));
    }
}

TEST_F(DocumentosDoEditorTeste, AbrirDocumentoComRevisoesESecoesDizOQue)
{
    // A tracked deletion opens accepted, and the box names it; a landscape section in a portrait
    // document keeps its page, on the view's second page, and the box says nothing of it.
    const QString arquivo = m_laudos + QStringLiteral("/revisado.rtf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi\\paperw11906\\paperh16838 Ves\\'edcula {\\deleted com c\\'e1lculo de 2 cm }biliar\\par"
            "\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 Tabela\\par\\sect\\sectd\\pgwsxn11906\\pghsxn16838 Fim\\par}");
    f.close();
    dialogos->limpar();
    dialogos->responderArquivo(arquivo);
    d->ActionAbrirExecute();
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_EQ(dialogos->textos().front(),
              QStringLiteral("O documento foi aberto sem o que o editor não consegue manter: texto "
                             "excluído com controle de alterações."));
    EXPECT_EQ(w->textoVisivel(), QStringLiteral("Vesícula biliar\nTabela\nFim"));
    EXPECT_FALSE(w->pagina().paisagem);
    ASSERT_EQ(w->numeroDePaginas(), 3);
    const QRectF deitada = w->retanguloDaPagina(1);
    EXPECT_GT(deitada.width(), deitada.height());
    EXPECT_LT(w->retanguloDaPagina(2).width(), w->retanguloDaPagina(2).height());
}

TEST_F(DocumentosDoEditorTeste, AbrirDocumentoAlemDosLimitesDizOQueFicouDeFora)
{
    // A table of more rows than the editor keeps opens with the rows that fit, and one box says
    // how many were left out.
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}In\\'edcio\\par\r\n";
    for (qint64 i = 0; i < LimitesDeLeitura::kLinhasDeTabela + 3; ++i)
        rtf += "\\trowd\\cellx3000\\cellx9000\\pard\\intbl L" + QByteArray::number(i) + "\\cell\\pard\\intbl v\\cell\\row\r\n";
    rtf += "\\pard Fim\\par}";
    const QString arquivo = m_laudos + QStringLiteral("/tabela.RTF");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
    f.close();
    dialogos->limpar();
    dialogos->responderArquivo(arquivo);
    d->ActionAbrirExecute();
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_EQ(dialogos->textos().front(),
              QStringLiteral("O documento passa dos limites do editor e foi aberto sem o que passou "
                             "deles: 3 linhas de tabela ficaram de fora."));
    EXPECT_EQ(p->Arquivo_Aberto_no_Editor, arquivo);
    EXPECT_TRUE(w->textoVisivel().startsWith(QStringLiteral("Início")));
    EXPECT_TRUE(w->textoVisivel().endsWith(QStringLiteral("Fim")));

    // A file larger than the editor opens is refused before it is read, and changes nothing.
    const QString texto = w->textoVisivel();
    QFile enorme(m_laudos + QStringLiteral("/enorme.RTF"));
    ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
    enorme.write("{\\rtf1 ");
    ASSERT_TRUE(enorme.resize(kMaxBytesDoLaudo + 1));
    enorme.close();
    dialogos->limpar();
    dialogos->responderArquivo(enorme.fileName());
    d->ActionAbrirExecute();
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_EQ(dialogos->textos().front(),
              QStringLiteral("Não foi possível abrir o arquivo %1: o arquivo tem 100 MB; o editor "
                             "abre documentos de até 100 MB")
                  .arg(enorme.fileName()));
    EXPECT_EQ(w->textoVisivel(), texto);
    EXPECT_EQ(p->Arquivo_Aberto_no_Editor, arquivo);
}

TEST_F(DocumentosDoEditorTeste, AbrirDocumentoCortadoNoMeioDosParagrafosMostraAsPaginasDoPapel)
{
    // Three pages whose second and third start inside a paragraph: the page view shows as many
    // pages as the paper has, and each page's text starts as far below its header as the first
    // page's, without the foot of the page before's last line above it.
    const QString arquivo = m_laudos + QStringLiteral("/paginas.rtf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(laudoEmPaginas(148).toLatin1());
    f.close();
    dialogos->limpar();
    dialogos->responderArquivo(arquivo);
    d->ActionAbrirExecute();
    ASSERT_EQ(w->numeroDePaginas(), 3);
    p->resize(1000, 760);
    p->show();
    w->definirZoom(1);
    w->moveCursor(QTextCursor::End);
    QApplication::processEvents();

    // The first row of ink between the header and the text of page `i`, from the paper's top.
    const double cabecalho = ModeloDePagina::twipsParaPixels(w->pagina().distanciaCabecalho);
    const double corpo = ModeloDePagina::twipsParaPixels(w->pagina().margemSuperior);
    const auto primeiraTinta = [&](int i) {
        QScrollBar *barra = w->verticalScrollBar();
        barra->setValue(barra->value() + int(w->retanguloDaPagina(i).top()) - 10);
        const QRectF pagina = w->retanguloDaPagina(i);
        const QImage imagem = w->viewport()->grab().toImage();
        // Below the one-line header, above the text's first line.
        const int esquerda = qMax(0, int(pagina.left()) + 10), direita = qMin(imagem.width(), int(pagina.right()) - 10);
        for (int y = int(pagina.top() + (cabecalho + 20 + corpo) / 2); y < pagina.top() + corpo + 40 && y < imagem.height(); ++y)
            for (int x = esquerda; x < direita; ++x)
                if (qGray(imagem.pixel(x, y)) < 128)
                    return y - pagina.top();
        return -1.0;
    };
    w->horizontalScrollBar()->setValue(0);
    const double primeira = primeiraTinta(0);
    EXPECT_NEAR(primeira, corpo, 4);
    EXPECT_NEAR(primeiraTinta(1), primeira, 1);
    EXPECT_NEAR(primeiraTinta(2), primeira, 1);
    p->hide();
}

TEST_F(DocumentosDoEditorTeste, AbrirListaDeDoisNiveisETitulosDoLibreOfficeESalvar)
{
    // LibreOffice's list of two levels shown, between headings that its outline leaves without a
    // number: the editor shows "1." and "1.1." and nothing before the headings, and so does what it
    // saves, as RTF and as DOCX, read back.
    const auto rotulos = [](const QTextDocument &doc) {
        QStringList r;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            r << (b.textList() ? b.textList()->itemText(b) : QStringLiteral("-"));
        return r;
    };
    const QStringList esperados = {QStringLiteral("-"), QStringLiteral("1."), QStringLiteral("1.1."), QStringLiteral("-")};
    for (const char *nome : {"docx/niveis_libreoffice.docx", "rtf/niveis_libreoffice.rtf"}) {
        SCOPED_TRACE(nome);
        const QString arquivo = m_laudos + u'/' + QString::fromLatin1(nome).section(u'/', 1);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(nome), arquivo));
        dialogos->limpar();
        dialogos->responderArquivo(arquivo);
        d->ActionAbrirExecute();
        EXPECT_EQ(w->textoVisivel(), QStringLiteral("Abdome total\nFígado\nLobo direito\nConclusão"));
        EXPECT_EQ(rotulos(*w->document()), esperados);
        for (const char *formato : {"RTF", "DOCX"}) {
            const QString salvo = arquivo + QStringLiteral(".salvo.") + QLatin1String(formato);
            dialogos->limpar();
            dialogos->responderArquivo(salvo);
            d->WPASaveAs1Execute();
            ASSERT_EQ(dialogos->textos(), QStringList{QStringLiteral("Arquivo gravado com sucesso.")}) << formato;
            QFile f(salvo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QTextDocument lido;
            if (DocxReader::canRead(bytes.left(4)))
                EXPECT_TRUE(DocxReader().ler(bytes, &lido)) << formato;
            else
                EXPECT_TRUE(RtfReader().ler(bytes, &lido)) << formato;
            EXPECT_EQ(rotulos(lido), esperados) << formato;
        }
    }
}

TEST_F(DocumentosDoEditorTeste, DocumentoComSecaoDeitadaImpressoEConfigurado)
{
    // LibreOffice's DOCX of a report whose middle section lies down: printed, each page on its
    // own paper; the page setup window edits the document's page, says the section keeps its own,
    // and the section's page stays as it was.
    const QString arquivo = m_laudos + QStringLiteral("/secao_em_paisagem.docx");
    QFile::remove(arquivo);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/secao_em_paisagem_libreoffice.docx"), arquivo));
    dialogos->limpar();
    dialogos->responderArquivo(arquivo);
    d->ActionAbrirExecute();
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
    ASSERT_EQ(w->numeroDePaginas(), 3);

    // The pages' papers as the printed PDF gives them, in points.
    auto papeis = [](const QString &pdf) {
        QFile f(pdf);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        static const QRegularExpression caixa(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
        QStringList r;
        for (auto it = caixa.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext();) {
            const auto m = it.next();
            r << QStringLiteral("%1x%2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
        }
        return r;
    };
    const QString impresso = m_laudos + QStringLiteral("/secao_impressa.pdf");
    d->dialogoDeImpressao = [&](QPrinter &impressora, int) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(impresso);
        return true;
    };
    d->WPAPrintExecute();
    EXPECT_EQ(papeis(impresso), (QStringList{QStringLiteral("595x842"), QStringLiteral("842x595"), QStringLiteral("595x842")}));

    QString aviso;
    auto espera = quandoAbrirJanela([&](QDialog *janela) {
        const auto *nota = findByName<QLabel>(janela, QStringLiteral("lblSecoesProprias"));
        aviso = nota->isVisibleTo(janela) ? nota->text() : QString();
        findByName<QDoubleSpinBox>(janela, QStringLiteral("edtMargemEsquerda"))->setValue(3.0);
        janela->accept();
    });
    dialogos->limpar();
    dialogos->responder(Dialogos::mrNo);
    d->WPAPageSetupExecute();
    EXPECT_EQ(aviso,
              QStringLiteral("Uma seção do documento tem página própria (papel, orientação e margens) e continua com ela; "
                             "estas medidas valem para o resto do documento."));
    EXPECT_EQ(w->pagina().margemEsquerda, ModeloDePagina::centimetrosParaTwips(3.0));
    ASSERT_EQ(w->numeroDePaginas(), 3);
    EXPECT_EQ(w->paginas().modelo(1).margemEsquerda, 1134);
    EXPECT_GT(w->retanguloDaPagina(1).width(), w->retanguloDaPagina(1).height());
    // A document of one page setup says nothing of sections.
    dialogos->limpar();
    dialogos->responder(Dialogos::mrNo); // "Salvar o texto atual?"
    d->ActionNovoExecute();
    espera = quandoAbrirJanela([&](QDialog *janela) {
        aviso = findByName<QLabel>(janela, QStringLiteral("lblSecoesProprias"))->isVisibleTo(janela) ? QStringLiteral("visível") : QString();
        janela->reject();
    });
    d->WPAPageSetupExecute();
    EXPECT_TRUE(aviso.isEmpty());
}
