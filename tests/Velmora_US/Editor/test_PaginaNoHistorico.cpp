// The page in the report editor's undo history, in the running main window: "Configurar página" is
// one step whose Ctrl+Z gives the margins back, a hand-off's page, header and footer go with its
// step, an opened file and "Novo" open with their page and nothing to undo, the program starts
// with nothing to undo, "Configurar página" or "Cabeçalho e rodapé" closed with OK and nothing
// changed adds no step, and an obstetric report's weight chart goes with its hand-off's step.
// Every test holds the editor to "only an edit adds to the history"
// (SoEdicoesNoHistorico) and to "painting every page changes nothing" after each Ctrl+Z and Ctrl+Y.

#include "Abdome/Form_Abdome.h"
#include "AmbienteDoPrincipal.h"
#include "Comum/PageControl.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "HistoricoDoEditor.h"
#include "JanelaModal.h"
#include "Localizar.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/FormularioDeExame.h"
#include "Principal/AbaDeExame.h"
#include "Principal/SDIMAIN.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// A report as another word processor writes it: narrower margins than the editor's, a header and a
// footer of its own.
const char kDeOutroPrograma[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                                "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134 "
                                "{\\header\\pard\\f0\\fs16 Hospital de outro lugar\\par}{\\footer\\pard\\f0\\fs16 Rodap\\'e9 de l\\'e1\\par}"
                                "\\pard\\f0\\fs22 Laudo de outro programa.\\par\\pard\\f0\\fs22 Segunda linha.\\par}";
constexpr int kMargemDeOutroPrograma = 1134;

// A letterhead with a header and a footer.
const char kTimbre[] = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}"
                       "{\\header\\pard\\qc\\f0\\fs18 Cl\\'ednica Exemplo - (11) 5555-0100\\par}"
                       "{\\footer\\pard\\qc\\f0\\fs16 Rua das Flores, 100\\par}"
                       "\\pard\\qc\\f0\\fs18 Dr. Jos\\'e9 da Silva - CRM 12345\\par}";

// What the physician sees, saves and prints of the editor's document.
struct Estado {
    QString texto;
    QByteArray rtf; // the whole document as saved: page, header and footer too
    ModeloDePagina pagina;
    bool operator==(const Estado &) const = default;
};

QString diferenca(const Estado &obtido, const Estado &esperado)
{
    if (obtido.texto != esperado.texto)
        return QStringLiteral("texto «%1» em vez de «%2»").arg(obtido.texto.left(80), esperado.texto.left(80));
    if (obtido.pagina.margemEsquerda != esperado.pagina.margemEsquerda || obtido.pagina.largura != esperado.pagina.largura)
        return QStringLiteral("página de margem esquerda %1 e largura %2 em vez de %3 e %4")
            .arg(obtido.pagina.margemEsquerda)
            .arg(obtido.pagina.largura)
            .arg(esperado.pagina.margemEsquerda)
            .arg(esperado.pagina.largura);
    if (obtido.pagina.cabecalho != esperado.pagina.cabecalho || obtido.pagina.rodape != esperado.pagina.rodape)
        return QStringLiteral("cabeçalho ou rodapé %1 e %2 em vez de %3 e %4")
            .arg(obtido.pagina.cabecalho.size())
            .arg(obtido.pagina.rodape.size())
            .arg(esperado.pagina.cabecalho.size())
            .arg(esperado.pagina.rodape.size());
    if (!(obtido == esperado))
        return QStringLiteral("o RTF ou outra medida da página");
    return {};
}

class PaginaNoHistorico : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        gravarArquivo(QStringLiteral("VELMORA.PRE"), kTimbre);
        gravarArquivo(QStringLiteral("outro.rtf"), kDeOutroPrograma);
        p = iniciar({QStringLiteral("-nosplash")});
        w = p->WPRichText1;
        VelmoraEmModoParalelo = QStringLiteral("false");
        SolicitarIdentificador = QStringLiteral("nao");
        InserirCabecalhosNosLaudos = QStringLiteral("false");
        p->resize(1200, 800);
        p->show();
        p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
        QApplication::processEvents();
        guarda.emplace(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
    }
    void TearDown() override
    {
        guarda.reset();
        AmbienteDoPrincipal::TearDown();
    }

    Estado estado() const { return {w->textoVisivel(), w->rtfCompleto(), w->pagina()}; }
    QAction *acao(const char *nome) const { return p->EditorDeLaudos1->acao(QLatin1String(nome)); }

    // The physician's acts.
    void digitar(const QString &texto)
    {
        w->setFocus();
        QTest::keyClicks(w, texto);
    }
    void desfazer() { QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); }
    void refazer() { QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier); }
    // "Configurar página" with another left margin, not saved as the default.
    void configurarPagina(double margemEsquerda)
    {
        const auto espera = quandoAbrirJanela([margemEsquerda](QDialog *janela) {
            findByName<QDoubleSpinBox>(janela, QStringLiteral("edtMargemEsquerda"))->setValue(margemEsquerda);
            janela->accept();
        });
        dialogos->responder(Dialogos::mrNo); // "Gravar as alterações efetuadas?"
        acao("WPAPageSetup")->trigger();
        dialogos->limpar();
    }
    void abrir(const QString &nome)
    {
        dialogos->responderArquivo(caminho(nome));
        acao("ActionAbrir")->trigger();
        dialogos->limpar();
    }
    void novo()
    {
        dialogos->responder(Dialogos::mrNo); // "Salvar o texto atual?"
        acao("ActionNovo")->trigger();
        dialogos->limpar();
    }
    void gerarLaudo()
    {
        pedirLaudo(p->findChild<TFormAbdome *>(QStringLiteral("TFormAbdome")));
        p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
        QApplication::processEvents();
        ASSERT_EQ(p->Ultimo_Tipo_de_Exame, QStringLiteral("ABDOM"));
    }

    // From the last of `estados` (each the state after an act, the first the state the acts began
    // from), Ctrl+Z back to the first, each giving the state before its act, and one Ctrl+Z more,
    // which changes nothing and keeps what there is to redo; then Ctrl+Y forward to the last. At
    // every point painting every page changes nothing, and the commands offered are what there is
    // to undo and redo.
    void percorrer(const QList<Estado> &estados, const char *caso)
    {
        const auto conferir = [&](qsizetype i, const char *depois) {
            EXPECT_EQ(diferenca(estado(), estados[i]), QString()) << caso << ": " << depois << ", o estado " << i;
            EXPECT_EQ(pinturaMudaODocumento(*w), QString()) << caso << ": " << depois << ", o estado " << i;
            EXPECT_EQ(acao("WPAUndo1")->isEnabled(), w->document()->isUndoAvailable()) << caso << ", o estado " << i;
            EXPECT_EQ(acao("WPARedo1")->isEnabled(), w->document()->isRedoAvailable()) << caso << ", o estado " << i;
        };
        conferir(estados.size() - 1, "antes de desfazer");
        for (qsizetype i = estados.size() - 2; i >= 0; --i) {
            desfazer();
            conferir(i, "depois de Ctrl+Z");
        }
        EXPECT_FALSE(w->document()->isUndoAvailable()) << caso << ": desfeito tudo, ainda há o que desfazer";
        desfazer();
        conferir(0, "depois de um Ctrl+Z a mais");
        for (qsizetype i = 1; i < estados.size(); ++i) {
            refazer();
            conferir(i, "depois de Ctrl+Y");
        }
        EXPECT_FALSE(w->document()->isRedoAvailable()) << caso << ": refeito tudo, ainda há o que refazer";
    }

    TFormPrincipal *p = nullptr;
    TWPRichText *w = nullptr;
    std::optional<SoEdicoesNoHistorico> guarda;
};

} // namespace

// The program starts with nothing to undo: "Desfazer" not offered, and painting adds nothing.
TEST_F(PaginaNoHistorico, APartidaNaoOfereceNadaADesfazer)
{
    EXPECT_EQ(w->document()->availableUndoSteps(), 0);
    EXPECT_FALSE(acao("WPAUndo1")->isEnabled());
    EXPECT_FALSE(w->document()->isModified());
    EXPECT_EQ(pinturaMudaODocumento(*w), QString());
    percorrer({estado()}, "partida");
}

// After "Configurar página" with new margins, Ctrl+Z gives the old margins back (to the view,
// printing and saving too) and the next one reaches the typing before it; Ctrl+Y gives the new
// margins again.
TEST_F(PaginaNoHistorico, ConfigurarPaginaEUmPassoEOCtrlZChegaAsEdicoesDeAntes)
{
    QList<Estado> estados = {estado()};
    digitar(QStringLiteral("Exame normal"));
    estados.append(estado());
    configurarPagina(2.0);
    ASSERT_EQ(w->pagina().margemEsquerda, ModeloDePagina::centimetrosParaTwips(2.0));
    estados.append(estado());
    digitar(QStringLiteral(" hoje"));
    estados.append(estado());
    percorrer(estados, "configurar página");
}

// A file from another word processor (other margins, its own header and footer), edited, then
// "Gerar Laudo" with the letterhead: Ctrl+Z gives back the edited file with its page and blocks,
// and the next one the file as opened; Ctrl+Y the report on the editor's page with the
// letterhead's blocks.
TEST_F(PaginaNoHistorico, ArquivoDeOutroProgramaEditadoEGerarLaudo)
{
    InserirCabecalhosNosLaudos = QStringLiteral("true");
    abrir(QStringLiteral("outro.rtf"));
    ASSERT_EQ(w->pagina().margemEsquerda, kMargemDeOutroPrograma);
    ASSERT_FALSE(w->pagina().cabecalho.isEmpty());
    QList<Estado> estados = {estado()};
    w->moveCursor(QTextCursor::End);
    digitar(QStringLiteral(" Obs"));
    estados.append(estado());
    gerarLaudo();
    ASSERT_NE(w->pagina().margemEsquerda, kMargemDeOutroPrograma);
    ASSERT_NE(w->pagina().cabecalho, estados[0].pagina.cabecalho);
    estados.append(estado());
    percorrer(estados, "arquivo editado e Gerar Laudo");
}

// The same file, "Gerar Laudo", edits, then Ctrl+Z past the report: the file as opened, on its
// page; Ctrl+Y brings the report and the edits back.
TEST_F(PaginaNoHistorico, ArquivoDeOutroProgramaGerarLaudoEdicoesEDesfazerTudo)
{
    abrir(QStringLiteral("outro.rtf"));
    QList<Estado> estados = {estado()};
    gerarLaudo();
    estados.append(estado());
    w->moveCursor(QTextCursor::End);
    digitar(QStringLiteral(" Obs"));
    estados.append(estado());
    percorrer(estados, "Gerar Laudo sobre o arquivo e edições");
}

// A file opened, "Novo" (its page the default, nothing to undo), typing: Ctrl+Z, one more, and
// Ctrl+Y gives the typed text back.
TEST_F(PaginaNoHistorico, ArquivoAbertoNovoDigitacaoEUmCtrlZAMais)
{
    abrir(QStringLiteral("outro.rtf"));
    novo();
    EXPECT_NE(w->pagina().margemEsquerda, kMargemDeOutroPrograma);
    EXPECT_FALSE(w->document()->isUndoAvailable()) << "Novo não tem o que desfazer";
    QList<Estado> estados = {estado()};
    digitar(QStringLiteral("Texto novo"));
    estados.append(estado());
    percorrer(estados, "Novo");
}

// "Gerar Laudo" with the letterhead, whose header and footer the hand-off sets: one Ctrl+Z gives
// back the empty editor with the page and blocks it had, Ctrl+Y the report with the letterhead's;
// the blocks' change is told each time, and the document counts as modified exactly when it is
// not the one saved.
TEST_F(PaginaNoHistorico, GerarLaudoComTimbreUmCtrlZDevolveOEditorComSeusBlocos)
{
    InserirCabecalhosNosLaudos = QStringLiteral("true");
    const Estado vazio = estado();
    ASSERT_TRUE(vazio.pagina.cabecalho.isEmpty());
    gerarLaudo();
    const Estado laudo = estado();
    ASSERT_FALSE(laudo.pagina.cabecalho.isEmpty());
    ASSERT_FALSE(laudo.pagina.rodape.isEmpty());
    percorrer({vazio, laudo}, "entrega com timbre");

    dialogos->responderArquivo(caminho(QStringLiteral("laudo.rtf")));
    acao("WPASaveAs1")->trigger();
    dialogos->limpar();
    ASSERT_FALSE(w->document()->isModified());
    QSignalSpy blocos(w, &TWPRichText::blocosMudaram);
    desfazer();
    EXPECT_EQ(diferenca(estado(), vazio), QString());
    EXPECT_EQ(blocos.count(), 1);
    EXPECT_TRUE(w->document()->isModified()) << "desfeito, o documento não é mais o gravado";
    refazer();
    EXPECT_EQ(diferenca(estado(), laudo), QString());
    EXPECT_EQ(blocos.count(), 2);
    EXPECT_FALSE(w->document()->isModified()) << "refeito, o documento é o gravado";
}

// A window of the editor whose OK applies to the document ("Configurar página", "Cabeçalho e
// rodapé"), closed with OK and nothing changed, or with a change put back before OK, leaves the
// document and its history as they were: no step, nothing to undo that shows nothing. Over pages
// and blocks of every origin: the editor's start, a file from another word processor, a page
// whose measures are no whole hundredths of a centimetre and whose paper lies down with its sides
// the other way round, the letterhead a report brings, and a header typed in the window itself
// (whose OK is a step, and then none at the next OK).
TEST_F(PaginaNoHistorico, JanelaFechadaComOKSemMudancaNaoEhPasso)
{
    gravarArquivo(QStringLiteral("torto.rtf"),
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                  "\\paperw16838\\paperh11906\\landscape\\margl1000\\margr1001\\margt999\\margb777"
                  "\\headery500\\footery601 "
                  "{\\header\\pard\\qr\\f0\\fs16 {\\b Cabe\\'e7alho} torto\\par}"
                  "{\\footerl\\pard\\f0\\fs16 Rodap\\'e9 das pares\\par}"
                  "\\pard\\f0\\fs22 Laudo torto.\\par}");
    // The window's acts: OK alone, or a change put back before OK.
    const auto configurarPagina = [&](bool mudarEVoltar) {
        const auto espera = quandoAbrirJanela([mudarEVoltar](QDialog *janela) {
            if (mudarEVoltar) {
                auto *margem = findByName<QDoubleSpinBox>(janela, QStringLiteral("edtMargemDireita"));
                const double antes = margem->value();
                margem->setValue(antes + 1);
                margem->setValue(antes);
                auto *paisagem = findByName<QRadioButton>(janela, QStringLiteral("rbPaisagem"));
                auto *retrato = findByName<QRadioButton>(janela, QStringLiteral("rbRetrato"));
                QRadioButton *era = paisagem->isChecked() ? paisagem : retrato;
                (era == paisagem ? retrato : paisagem)->setChecked(true);
                era->setChecked(true);
            }
            janela->accept();
        });
        dialogos->responder(Dialogos::mrNo); // "Gravar as alterações efetuadas?"
        acao("WPAPageSetup")->trigger();
        dialogos->limpar();
    };
    const auto cabecalhoERodape = [&](bool mudarEVoltar, const QString &digitado = QString()) {
        const auto espera = quandoAbrirJanela([&](QDialog *janela) {
            auto *bloco = findByName<QTextEdit>(janela, QStringLiteral("edtBloco"));
            if (!digitado.isEmpty()) {
                findByName<QPushButton>(janela, QStringLiteral("btnAdicionarBloco"))->click();
                QTest::keyClicks(bloco, digitado);
            }
            auto *lista = findByName<QListWidget>(janela, QStringLiteral("lstBlocos"));
            for (int i = 0; mudarEVoltar && i < lista->count(); ++i) {
                lista->setCurrentRow(i);
                bloco->moveCursor(QTextCursor::End);
                QTest::keyClicks(bloco, QStringLiteral("x"));
                QTest::keyClick(bloco, Qt::Key_Backspace);
            }
            janela->accept();
        });
        acao("WPAHeaderFooter1")->trigger();
    };
    const struct {
        const char *nome;
        std::function<void()> abrir;
    } casos[] = {
        {"o editor da partida", [] {}},
        {"arquivo de outro programa", [&] { abrir(QStringLiteral("outro.rtf")); }},
        {"página torta e deitada ao contrário", [&] { abrir(QStringLiteral("torto.rtf")); }},
        {"laudo com o timbre",
         [&] {
             InserirCabecalhosNosLaudos = QStringLiteral("true");
             gerarLaudo();
         }},
        {"cabeçalho digitado na janela",
         [&] {
             digitar(QStringLiteral("Texto"));
             const int passos = w->document()->availableUndoSteps();
             cabecalhoERodape(false, QStringLiteral("Meu timbre"));
             ASSERT_GT(w->document()->availableUndoSteps(), passos) << "o cabeçalho novo é um passo";
             ASSERT_FALSE(w->pagina().cabecalho.isEmpty());
         }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        for (const char *janela : {"Configurar página", "Cabeçalho e rodapé"}) {
            for (const bool mudarEVoltar : {false, true}) {
                SCOPED_TRACE(std::string(janela) + (mudarEVoltar ? ", mudado e voltado" : ", só OK"));
                novo();
                caso.abrir();
                const Estado antes = estado();
                const int passos = w->document()->availableUndoSteps();
                const int revisao = w->document()->revision();
                const bool modificado = w->document()->isModified();
                if (QLatin1String(janela) == QLatin1String("Configurar página"))
                    configurarPagina(mudarEVoltar);
                else
                    cabecalhoERodape(mudarEVoltar);
                EXPECT_EQ(diferenca(estado(), antes), QString());
                EXPECT_EQ(w->document()->availableUndoSteps(), passos) << "um passo que nada mostra";
                EXPECT_EQ(w->document()->revision(), revisao);
                EXPECT_EQ(w->document()->isModified(), modificado);
            }
        }
    }
}

// An obstetric report handed off with its weight chart ("Gerar Laudo" with "inserir curva de peso
// no fim do laudo"): the chart, on a page of its own after the report, is part of the hand-off's
// one step. One Ctrl+Z gives back what the editor held before (the text typed), Ctrl+Y the report
// with its chart; nothing of it comes into the history outside an edit.
TEST_F(PaginaNoHistorico, GerarLaudoObstetricoComCurvaDePesoEUmPasso)
{
    const QString obstetrico = QStringLiteral("TFormObstetrico");
    p->PageControl2->setCurrentWidget(p->abaDoExame(obstetrico));
    QApplication::processEvents();
    TFormularioDeExame *form = p->formularioJaCriado(obstetrico);
    ASSERT_NE(form, nullptr);
    for (const auto &[nome, texto] : {std::pair{"nudObstDBP", "75"},
                                      {"nudObstDOF", "95"},
                                      {"nudObstCC", "270"},
                                      {"nudObstCA", "250"},
                                      {"nudObstUmero", "50"},
                                      {"nudObstFemur", "55"},
                                      {"nudObstBPM", "140"},
                                      {"nudObstPlacentaEspessura", "35"}}) {
        auto *campo = form->findChild<TCampoNumerico *>(QLatin1String(nome));
        ASSERT_NE(campo, nullptr) << nome;
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, QLatin1String(texto));
    }
    for (const char *caixa : {"chbObstCitarPeso", "chbInserirGraficoNoLaudo"}) {
        auto *c = form->findChild<QCheckBox *>(QLatin1String(caixa));
        ASSERT_NE(c, nullptr) << caixa;
        c->setChecked(true);
    }
    // The pictures of the document, each where its paragraph begins a page.
    const auto curvas = [this] {
        int n = 0;
        for (QTextBlock b = w->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                n += it.fragment().charFormat().isImageFormat() && (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        return n;
    };

    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    QApplication::processEvents();
    QList<Estado> estados = {estado()};
    digitar(QStringLiteral("Nota"));
    estados.append(estado());
    p->PageControl2->setCurrentWidget(p->abaDoExame(obstetrico));
    QApplication::processEvents();
    pedirLaudo(form);
    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    QApplication::processEvents();
    ASSERT_EQ(p->Ultimo_Tipo_de_Exame, QStringLiteral("OBSTE"));
    ASSERT_TRUE(w->toPlainText().contains(QStringLiteral("Peso fetal estimado"))) << w->toPlainText().toStdString();
    ASSERT_EQ(curvas(), 1) << "the chart on a page of its own";
    estados.append(estado());
    percorrer(estados, "laudo obstétrico com a curva de peso");
}
