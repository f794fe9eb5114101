// The commands of the main window and of its report editor that the random undo sequences never
// make, each in a physician's walk through the running program (menus and commands by their
// object names, boxes and file pickers answered through the dialog seam, keys on the editor):
// "Configurar página", "Abrir" of a file from another word processor (RTF and DOCX), "Novo", a
// report mask, a user phrase expanded while typing, a spelling suggestion of the context menu,
// "Substituir tudo", a table's rows and columns inserted and deleted, Tab in a table's last cell.
// Each walk begins where the undo history begins (the program just started, a file just opened,
// the editor just emptied by "Novo"), where there is nothing to undo; then each act is followed by
// the model of the history the physician expects (Editor/HistoricoEsperado.h over
// Editor/RetratoDoDocumento.h: each command one step, a run of typing one step); then Ctrl+Z until
// the start, each giving back exactly the document before its step, one Ctrl+Z more changing
// nothing, and Ctrl+Y until the end, each giving back the document after its step. Only an edit
// may add to the history, and painting every page after each command and at both ends of the walk
// changes nothing of the document (Editor/HistoricoDoEditor.h).

#include "AmbienteDoPrincipal.h"
#include "Comum/PageControl.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/HistoricoDoEditor.h"
#include "Editor/HistoricoEsperado.h"
#include "Editor/LaudosComSecoes.h"
#include "Editor/OrtografiaDoEditor.h"
#include "Editor/Ortografia/CorretorOrtografico.h"
#include "Editor/RetratoDoDocumento.h"
#include "Editor/WPRichText.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "JanelaModal.h"
#include "Localizar.h"
#include "Mascaras/Form_MascarasDeLaudo.h"
#include "Moldura/FormularioDeExame.h"
#include "Principal/AbaDeExame.h"
#include "uCiaXml.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextTable>

#include <functional>
#include <optional>

namespace {

class DesfazerOsComandos;

// A walk: how it begins (the file opened, if any, and what is done before the history begins) and
// the physician's acts after it.
struct Percurso {
    const char *nome;
    const char *arquivo;
    std::function<void(DesfazerOsComandos &)> preparar;
    std::function<void(DesfazerOsComandos &)> agir;
};

void PrintTo(const Percurso &percurso, std::ostream *saida)
{
    *saida << percurso.nome;
}

// The letterhead of the masks' walk: a header, and a line above the report.
const char kTimbre[] = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}}"
                       "{\\header\\pard\\qc\\f0\\fs18 Cl\\'ednica de Ultrassonografia Exemplo\\par}"
                       "\\pard\\qc\\f0\\fs18 Dr. Jos\\'e9 da Silva - CRM 12345\\par}";

class DesfazerOsComandos : public AmbienteDoPrincipal, public ::testing::WithParamInterface<Percurso>
{
public:
    using AmbienteDeTeste::dialogos;

    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        // A user phrase, "nda", for the phrases' walk; a mask for the masks' walk; the letterhead.
        {
            TXMLConfig banco(Caminho_do_Arquivo_de_Frases());
            banco.WriteString(QStringLiteral("Frases_do_Usuario"), QStringLiteral("Frase_do_Usuario_0"), QStringLiteral("NDA#Nada digno de nota."));
        }
        QDir().mkpath(caminho(QStringLiteral("Mascaras")));
        gravarArquivo(QStringLiteral("Mascaras/Abdome normal.RTF"),
                      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\qj\\f0\\fs22 F\\'edgado de dimens\\'f5es normais.\\par"
                      "\\pard\\qj\\f0\\fs22 Ves\\'edcula biliar sem c\\'e1lculos.\\par}");
        gravarArquivo(QStringLiteral("VELMORA.PRE"), kTimbre);
        p = iniciar({QStringLiteral("-nosplash")});
        p->resize(1400, 900);
        p->show();
        w = p->WPRichText1;
        Atualizar_Banco_de_Frases_US();
        irAoEditor();
    }

    // The history begins here: nothing to undo, "Desfazer" not offered. From here on only an edit
    // adds to the history.
    void comecarAqui()
    {
        QApplication::processEvents();
        EXPECT_FALSE(w->document()->isUndoAvailable()) << "algo a desfazer no começo: " << w->document()->availableUndoSteps();
        EXPECT_FALSE(acao("WPAUndo1")->isEnabled());
        modelo.emplace(retratar(*w));
        guarda.emplace(*w, [this](const QString &falha) { ADD_FAILURE() << falha.toStdString() << ", depois de " << atos.join(u',').toStdString(); });
    }
    // Painting every page, zoomed and resized, changes nothing of the document.
    void conferirPintura(const QString &quando) { EXPECT_EQ(pinturaMudaODocumento(*w), QString()) << quando.toStdString(); }

    // One act, `fazer`, held to the model. The events it left queued (a phrase's expansion) are
    // handled after it unless `soAtecla`: the next act is then what they do.
    template <class F> void ato(Ato tipo, const QString &nome, F &&fazer, bool soAtecla = false)
    {
        modelo->antes(*w, tipo, nome);
        fazer();
        if (!soAtecla)
            QApplication::processEvents();
        const auto passo = modelo->depois(*w, retratar(*w));
        EXPECT_FALSE(tipo == Ato::Nenhum && passo != HistoricoEsperado<Retrato>::Passo::Nenhum) << nome.toStdString() << " mudou o documento";
        atos.append(nome);
        if (tipo == Ato::Outro && !soAtecla)
            conferirPintura(QStringLiteral("depois de ") + nome);
    }
    void digitar(const QString &texto)
    {
        for (const QChar c : texto) {
            if (c == u'\n') {
                ato(Ato::Enter, QStringLiteral("Enter"), [&] { QTest::keyClick(w, Qt::Key_Return); });
                continue;
            }
            const Qt::Key k = c == u' '                     ? Qt::Key_Space
                : c.unicode() < 128 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode())
                                                            : Qt::Key_unknown;
            ato(Ato::Letra, QString(c), [&] { QTest::sendKeyEvent(QTest::Click, w, k, QString(c), Qt::NoModifier); });
        }
    }
    void tecla(Ato tipo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        ato(tipo, QKeySequence(QKeyCombination(m, k)).toString(), [&] { QTest::keyClick(w, k, m); });
    }
    // A click before `posicao`, as the pointer puts the caret.
    void clicar(int posicao)
    {
        ato(Ato::Nenhum, QStringLiteral("clique em %1").arg(posicao),
            [&] { QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, pontoDaPosicao(*w, posicao)); });
    }
    int posicaoDe(const QString &texto) const { return w->document()->find(texto).selectionStart(); }
    // The document's first table.
    QTextTable *primeiraTabela() const
    {
        QTextCursor c = w->document()->rootFrame()->firstCursorPosition();
        while (!c.currentTable() && c.movePosition(QTextCursor::NextBlock)) { }
        return c.currentTable();
    }

    // A command of the main window or its editor, by its object name.
    QAction *acao(const char *nome) const { return findByName<QAction>(p, QLatin1String(nome)); }
    void comando(const char *nome)
    {
        ato(Ato::Outro, QLatin1String(nome), [&] { acao(nome)->trigger(); });
    }

    void irAoEditor()
    {
        p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
        w->setFocus();
        QApplication::processEvents();
    }
    // "Gerar Laudo" of the abdomen's form, the editor shown again after it.
    void gerarLaudo()
    {
        ato(Ato::Outro, QStringLiteral("Gerar Laudo"), [&] {
            p->PageControl2->setCurrentWidget(p->abaDoExame(QStringLiteral("TFormAbdome")));
            QApplication::processEvents();
            pedirLaudo(p->formularioJaCriado(QStringLiteral("TFormAbdome")));
            irAoEditor();
        });
    }
    // "Abrir" of `arquivo` of tests/data, the file picker answered with it.
    void abrir(const QString &arquivo)
    {
        dialogos->limpar();
        dialogos->responderArquivo(dado(arquivo));
        acao("ActionAbrir")->trigger();
        EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
        irAoEditor();
    }

    // Ctrl+Z down to the start, each giving back the document before its step, one more changing
    // nothing; then Ctrl+Y up to the end, each giving back the document after its step.
    void desfazerERefazerTudo()
    {
        const QString atosFeitos = atos.join(QStringLiteral(", "));
        SCOPED_TRACE(atosFeitos.toStdString());
        while (modelo->podeDesfazer()) {
            const int passo = modelo->ponto();
            const Retrato esperado = modelo->estado(passo - 1);
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            QApplication::processEvents();
            const Retrato agora = retratar(*w);
            if (modelo->desfeito(agora) != Volta::Certa) {
                ADD_FAILURE() << "o Ctrl+Z do passo " << passo << " (" << modelo->atosDoPasso(passo).toStdString()
                              << ") não deu o documento de antes dele: " << diferenca(agora, esperado).toStdString();
                return;
            }
        }
        EXPECT_FALSE(w->document()->isUndoAvailable()) << "ainda havia o que desfazer no começo";
        conferirPintura(QStringLiteral("no começo"));
        const Retrato comeco = retratar(*w);
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(diferenca(retratar(*w), comeco), QString()) << "um Ctrl+Z a mais mudou o começo";
        while (modelo->podeRefazer()) {
            const int passo = modelo->ponto() + 1;
            const Retrato esperado = modelo->estado(passo);
            QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
            QApplication::processEvents();
            const Retrato agora = retratar(*w);
            if (modelo->refeito(agora) != Volta::Certa) {
                ADD_FAILURE() << "o Ctrl+Y do passo " << passo << " (" << modelo->atosDoPasso(passo).toStdString()
                              << ") não deu o documento de depois dele: " << diferenca(agora, esperado).toStdString();
                return;
            }
        }
        EXPECT_FALSE(w->document()->isRedoAvailable()) << "ainda havia o que refazer no fim";
        conferirPintura(QStringLiteral("no fim"));
    }

    TFormPrincipal *p = nullptr;
    TWPRichText *w = nullptr;
    std::optional<HistoricoEsperado<Retrato>> modelo;
    std::optional<SoEdicoesNoHistorico> guarda;
    QStringList atos;
};

// The walks, each with the commands it makes.
const Percurso kPercursos[] = {
    {"ConfigurarPagina",
     nullptr,
     {},
     [](DesfazerOsComandos &t) {
         t.gerarLaudo();
         t.clicar(t.posicaoDe(QStringLiteral("Fígado")));
         t.digitar(QStringLiteral("Revisado. "));
         t.ato(Ato::Outro, QStringLiteral("Configurar página"), [&] {
             // New margins, not kept as the settings' ("Gravar as alterações efetuadas?": "Não").
             const auto espera = quandoAbrirJanela([](QDialog *janela) {
                 findByName<QDoubleSpinBox>(janela, QStringLiteral("edtMargemEsquerda"))->setValue(3.5);
                 findByName<QDoubleSpinBox>(janela, QStringLiteral("edtMargemDireita"))->setValue(2.5);
                 janela->accept();
             });
             t.dialogos->limpar();
             t.dialogos->responder(Dialogos::mrNo);
             t.acao("WPAPageSetup")->trigger();
         });
         t.digitar(QStringLiteral("ok"));
     }},
    // A report of another word processor opened, edited, then a report handed off over it (it
    // keeps the edits one Ctrl+Z away), edited again.
    {"AbrirRtfDeOutroProcessador",
     "rtf/margens_da_primeira_pagina_com_timbre_libreoffice.rtf",
     {},
     [](DesfazerOsComandos &t) {
         t.clicar(0);
         t.digitar(QStringLiteral("Laudo revisto\n"));
         t.gerarLaudo();
         t.digitar(QStringLiteral("fim"));
     }},
    {"AbrirDocxDeOutroProcessador",
     "docx/secao_em_paisagem_libreoffice.docx",
     {},
     [](DesfazerOsComandos &t) {
         t.clicar(1);
         t.tecla(Ato::Enter, Qt::Key_Return);
         t.digitar(QStringLiteral("normal"));
         t.tecla(Ato::Nenhum, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
         t.comando("WPABold1");
         t.tecla(Ato::Nenhum, Qt::Key_End);
         t.tecla(Ato::Atras, Qt::Key_Backspace);
         t.tecla(Ato::Atras, Qt::Key_Backspace);
     }},
    // "Novo" empties the editor and its history: what the file had is not undone into it, and a
    // Ctrl+Z too many keeps what is left to redo.
    {"NovoDepoisDeUmArquivoAberto", "rtf/margens_da_primeira_pagina_libreoffice.rtf",
     [](DesfazerOsComandos &t) {
         t.dialogos->responder(Dialogos::mrNo); // "Salvar o texto atual?"
         t.acao("ActionNovo")->trigger();
         t.irAoEditor();
     },
     [](DesfazerOsComandos &t) { t.digitar(QStringLiteral("abc\ndef")); }},
    // A mask put into the editor emptied after some typing: with the letterhead, one step.
    {"MascaraComTimbre", nullptr,
     [](DesfazerOsComandos &) {
         InserirCabecalhosNosLaudos = QStringLiteral("true");
         Carrega_Mascaras_de_Laudo_do_Usuario();
     },
     [](DesfazerOsComandos &t) {
         t.digitar(QStringLiteral("rascunho"));
         t.tecla(Ato::Nenhum, Qt::Key_A, Qt::ControlModifier);
         t.tecla(Ato::Adiante, Qt::Key_Delete);
         t.comando("UsarMascara1us");
         t.digitar(QStringLiteral("x"));
     }},
    // "nda" is the user's phrase: its expansion, after the Enter that ends its name, is a step of
    // its own, undone back to the name, and a redo gives back the expansion, expanding nothing.
    {"FraseDoUsuario",
     nullptr,
     {},
     [](DesfazerOsComandos &t) {
         t.digitar(QStringLiteral("abc\nnda"));
         t.ato(
             Ato::Enter, QStringLiteral("Enter"), [&] { QTest::keyClick(t.w, Qt::Key_Return); }, true);
         t.ato(Ato::Outro, QStringLiteral("a frase expandida"), [] {});
         t.digitar(QStringLiteral("fim"));
     }},
    // A misspelt word taken from the context menu's suggestions.
    {"SugestaoDeOrtografia", nullptr, [](DesfazerOsComandos &t) { ASSERT_TRUE(t.p->Ortografia->corretor()->aguardarDicionario()); },
     [](DesfazerOsComandos &t) {
         t.digitar(QStringLiteral("Figdo normal"));
         t.ato(Ato::Outro, QStringLiteral("sugestão «Fígado»"), [&] {
             QTextCursor c(t.w->document());
             c.setPosition(2);
             const QPoint ponto = t.w->paraTela(t.w->document()->documentLayout()->blockBoundingRect(c.block()).topLeft()).toPoint()
                 + QPoint(t.w->retanguloDoCursor().height() / 2, t.w->retanguloDoCursor().height() / 2);
             QContextMenuEvent e(QContextMenuEvent::Mouse, ponto, t.w->viewport()->mapToGlobal(ponto));
             QApplication::sendEvent(t.w->viewport(), &e);
             QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             QAction *figado = nullptr;
             for (QAction *a : menu->actions())
                 if (a->objectName() == QLatin1String("ActionSugestaoOrtografica") && a->text() == QStringLiteral("Fígado"))
                     figado = a;
             ASSERT_NE(figado, nullptr);
             figado->trigger();
             menu->close();
         });
         t.digitar(QStringLiteral(" ok"));
     }},
    // "Substituir tudo" of the find and replace window, its count answered.
    {"SubstituirTudo",
     nullptr,
     {},
     [](DesfazerOsComandos &t) {
         t.gerarLaudo();
         t.ato(Ato::Outro, QStringLiteral("Substituir tudo"), [&] {
             t.acao("WPAReplace1")->trigger();
             QWidget *janela = findByName<QWidget>(t.p, QStringLiteral("FormLocalizarSubstituir"));
             findByName<QLineEdit>(janela, QStringLiteral("edtLocalizar"))->setText(QStringLiteral("normais"));
             findByName<QLineEdit>(janela, QStringLiteral("edtSubstituirPor"))->setText(QStringLiteral("preservadas"));
             t.dialogos->limpar();
             findByName<QPushButton>(janela, QStringLiteral("btnSubstituirTudo"))->click();
             EXPECT_EQ(t.dialogos->textos().size(), 1);
             EXPECT_FALSE(t.dialogos->textos().value(0).startsWith(u'0')) << t.dialogos->textos().value(0).toStdString();
             findByName<QPushButton>(janela, QStringLiteral("btnFechar"))->click();
             t.irAoEditor();
         });
         t.digitar(QStringLiteral("x"));
     }},
    // Rows and columns inserted and deleted by the table's commands, text typed in a cell between.
    {"LinhasEColunasDeTabela",
     "rtf/bordas_de_celula_libreoffice.rtf",
     {},
     [](DesfazerOsComandos &t) {
         QTextTable *tabela = t.primeiraTabela();
         ASSERT_NE(tabela, nullptr);
         t.clicar(tabela->cellAt(0, 0).firstPosition());
         for (const char *nome : {"WPAInsRowAbove1", "WPAInsRowBelow1", "WPAInsColLeft1", "WPAInsColRight1"})
             t.comando(nome);
         t.digitar(QStringLiteral("nova"));
         t.comando("WPADelRow1");
         t.comando("WPADelCol1");
     }},
    // Tab in a table's last cell adds a row and goes into it; in another cell it only moves.
    {"TabNaUltimaCelula",
     "rtf/bordas_de_celula_libreoffice.rtf",
     {},
     [](DesfazerOsComandos &t) {
         QTextTable *tabela = t.primeiraTabela();
         ASSERT_NE(tabela, nullptr);
         const int linhas = tabela->rows();
         t.clicar(tabela->cellAt(linhas - 1, tabela->columns() - 1).lastCursorPosition().position());
         t.tecla(Ato::Outro, Qt::Key_Tab);
         EXPECT_EQ(tabela->rows(), linhas + 1);
         t.digitar(QStringLiteral("nova"));
         t.tecla(Ato::Outro, Qt::Key_Tab);
         t.digitar(QStringLiteral("linha"));
     }},
};

} // namespace

// Each walk down to its start by Ctrl+Z and back up by Ctrl+Y, the document checked at each step.
TEST_P(DesfazerOsComandos, DesfazerAteOComecoERefazerAteOFim)
{
    if (GetParam().arquivo)
        abrir(QLatin1String(GetParam().arquivo));
    if (GetParam().preparar)
        GetParam().preparar(*this);
    comecarAqui();
    GetParam().agir(*this);
    EXPECT_GT(modelo->passos(), 1) << atos.join(u',').toStdString();
    desfazerERefazerTudo();
}

INSTANTIATE_TEST_SUITE_P(Percursos, DesfazerOsComandos, ::testing::ValuesIn(kPercursos),
                         [](const ::testing::TestParamInfo<Percurso> &info) { return std::string(info.param.nome); });
