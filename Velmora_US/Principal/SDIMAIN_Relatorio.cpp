// The report hand-off of the main window: the finished report text into the editor (letterhead,
// report, closing texts, dates, default page), onto the clipboard as RTF or HTML, the progress
// animation, the switch to the editor tab with its notice and the raw-RTF inspection window.

#include "SDIMAIN.h"

#include "Editor/DocumentosDoEditor.h"

#include "ClipboardHTML.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/WPRichText.h"
#include "EntradasPorCaminho.h"
#include "ModeloDePagina.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_HTML.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "RtfWriter.h"
#include "TextoArquivo.h"
#include "EspacamentoDeLinhas.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace {

const QLatin1String kVerdadeiro("true");

// clang-format off
const char *const kMeses[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                              "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
// clang-format on

// "05 de março de 2026".
QString dataPorExtenso(const QDate &data)
{
    return QStringLiteral("%1 de %2 de %3")
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf8(kMeses[data.month() - 1]))
        .arg(data.year(), 4, 10, QLatin1Char('0'));
}

// An exam code names a file of the configuration folder: letters, digits and "_" only.
bool codigoDeExameValido(const QString &codigo)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_]+$"));
    return valido.match(codigo).hasMatch();
}

QString arquivoDeConfiguracao(const QString &nome)
{
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + nome);
}

// Inserts an RTF file of the configuration folder at the editor's caret; throws EVelmora when the
// file cannot be read or its RTF is damaged (what could be read stays in the document).
void inserirArquivoObrigatorio(TWPRichText *editor, const QString &nome)
{
    QString erro;
    if (!editor->inserirArquivo(arquivoDeConfiguracao(nome), &erro))
        throw EVelmora(nome + QStringLiteral(": ") + erro);
}

void logarErro(const std::exception &e)
{
    if (const auto *v = dynamic_cast<const EVelmora *>(&e))
        Alimenta_Log(QStringLiteral("Erro: ") + v->mensagem());
    else
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
}

} // namespace

void TFormPrincipal::limparAreaDeTransferencia()
{
    if (colocarNaAreaDeTransferencia) {
        colocarNaAreaDeTransferencia(new QMimeData);
        return;
    }
    if (QClipboard *c = QGuiApplication::clipboard())
        c->clear();
}

void TFormPrincipal::entregarNaAreaDeTransferencia(QMimeData *dados)
{
    if (colocarNaAreaDeTransferencia) {
        colocarNaAreaDeTransferencia(dados);
        return;
    }
    QClipboard *c = QGuiApplication::clipboard();
    if (!c) {
        delete dados;
        throw EVelmora(QStringLiteral("a área de transferência não está disponível"));
    }
    const QStringList formatos = dados->formats();
    c->setMimeData(dados);
    const QMimeData *posto = c->mimeData();
    for (const QString &f : formatos)
        if (!posto || !posto->hasFormat(f))
            throw EVelmora(QStringLiteral("a área de transferência não aceitou o laudo copiado"));
}

void TFormPrincipal::copiarDocumentoParaAreaDeTransferencia()
{
    if (CopiarEmHTML != kVerdadeiro) {
        WPRichText1->selectAll();
        entregarNaAreaDeTransferencia(WPRichText1->dadosDoDocumento());
        return;
    }
    const QString html = WPRichText1->htmlVisivel();
    if (CodificacaoHTML == QLatin1String("Unicode")) {
        CopyHTMLToClipBoard(WPRichText1->textoVisivel(), Converte_HTML_ASCII_para_HTML_UNICODE(html));
    } else if (CodificacaoHTML == QLatin1String("Ansi")) {
        CopyHTMLToClipBoard(WPRichText1->textoVisivel(), html);
    } else if (CodificacaoHTML == QLatin1String("Unicode literal") || CodificacaoHTML == QLatin1String("Ansi literal")) {
        limparAreaDeTransferencia();
        auto *dados = new QMimeData;
        dados->setText(CodificacaoHTML == QLatin1String("Unicode literal") ? Converte_HTML_ASCII_para_HTML_UNICODE(html) : html);
        entregarNaAreaDeTransferencia(dados);
    }
}

void TFormPrincipal::Copia_rtf_string_para_o_Clipboard(const QString &TipoDeExame)
{
    Relatorio.Ordena_Tabelas_RTF();
    if (UsarRTFLineAoInvesDePar == kVerdadeiro)
        Relatorio.Troca_comandos_RTF_Par_por_Line();
    const Qt::KeyboardModifiers teclas = teclasModificadoras ? teclasModificadoras() : QGuiApplication::queryKeyboardModifiers();
    if ((teclas & Qt::ControlModifier) && (teclas & Qt::ShiftModifier))
        Examina_RTF_Bruto_Antes_de_Continuar();

    const bool modoAreaDeTransferencia = VelmoraEmModoParalelo != QLatin1String("false") && !Modo_Plugin;
    const TWPRichText::LoteDeEdicao lote(WPRichText1);
    m_laudoCopiado = true;
    if (modoAreaDeTransferencia) {
        try {
            limparAreaDeTransferencia();
        } catch (const std::exception &e) {
            logarErro(e);
        }
    }

    // Cleared, read, closed and reformatted, the report is laid out once, at the end.
    std::optional<TWPRichText::LayoutAdiado> semLayout(std::in_place, WPRichText1);
    // Handed off, the report is one undo step over what the editor held: one "Desfazer" gives that
    // back (edits neither saved nor copied are not lost to the new report), with its own history.
    QTextDocument *documento = WPRichText1->document();
    const int passosAntes = documento->availableUndoSteps();
    std::optional<TWPRichText::PassoUnico> passo(std::in_place, WPRichText1);
    WPRichText1->esvaziar();
    if (InserirCabecalhosNosLaudos == kVerdadeiro) {
        try {
            inserirArquivoObrigatorio(WPRichText1, QStringLiteral("VELMORA.PRE"));
            WPRichText1->recolherSelecao();
            WPRichText1->irParaOFim();
            WPRichText1->novoParagrafo();
        } catch (const std::exception &e) {
            logarErro(e);
        }
    }

    WPRichText1->irParaOFim();
    if (WPRichText1->tamanhoDoDocumento() > 0)
        WPRichText1->novoParagrafo();
    QString erro;
    // A damaged report text is read as far as it goes: the physician sees what could be read.
    if (!WPRichText1->inserirLaudoDoPrograma(Relatorio.RTF_String, &erro))
        Alimenta_Log(QStringLiteral("Erro: o texto do laudo ") + TipoDeExame + QStringLiteral(" não foi lido por inteiro: ") + erro);

    const bool codigoValido = codigoDeExameValido(TipoDeExame);
    if (!codigoValido)
        Alimenta_Log(QStringLiteral("Erro: código de exame inválido para o texto de encerramento: \"") + TipoDeExame + QLatin1Char('"'));

    if (TipoDeExame == QLatin1String("OBSTE") && Exame_eh_de_TN_com_Observacao_no_final) {
        try {
            WPRichText1->irParaOFim();
            if (WPRichText1->tamanhoDoDocumento() > 0)
                WPRichText1->novoParagrafo();
            inserirArquivoObrigatorio(WPRichText1, QStringLiteral("OBSTN.PLD"));
        } catch (const std::exception &e) {
            logarErro(e);
        }
    }

    try {
        WPRichText1->irParaOFim();
        if (WPRichText1->tamanhoDoDocumento() > 0)
            WPRichText1->novoParagrafo();
        const QString encerramento = TipoDeExame + QStringLiteral(".PLD");
        if (codigoValido && TextoArquivo::existe(arquivoDeConfiguracao(encerramento)))
            inserirArquivoObrigatorio(WPRichText1, encerramento);
    } catch (const std::exception &e) {
        logarErro(e);
    }

    Busca_e_Preenche_Variaveis_Especiais();
    WPRichText1->reformatar();
    Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();
    passo.reset();
    semLayout.reset();
    // Where the hand-off's step ends: what goes in right after it (acrescentarAoLaudoEntregue)
    // joins it.
    m_pontoDaEntrega.reset();
    if (documento->isUndoRedoEnabled() && documento->availableUndoSteps() > passosAntes)
        m_pontoDaEntrega = PontoDaEntrega{documento->revision(), documento->availableUndoSteps()};

    // A clipboard that refuses the report is logged and told in the notice; the editor state
    // below is still brought up to date, since the report itself is in the editor.
    if (modoAreaDeTransferencia) {
        try {
            copiarDocumentoParaAreaDeTransferencia();
        } catch (const std::exception &e) {
            m_laudoCopiado = false;
            logarErro(e);
        }
    }

    if (modoAreaDeTransferencia && m_laudoCopiado)
        Documentos->laudoCopiado();
    Ultimo_Tipo_de_Exame = TipoDeExame;
    WPRichText1->recolherSelecao();
    WPRichText1->irParaOInicio();
    Salvar_Age_Como_Salvar_Como = false;
    Arquivo_Aberto_no_Editor.clear();
}

void TFormPrincipal::acrescentarAoLaudoEntregue(const std::function<void()> &acrescimo)
{
    QTextDocument *documento = WPRichText1->document();
    // Nothing edited, undone or redone since the hand-off (each of those moves the revision).
    const bool logoApos = m_pontoDaEntrega && m_pontoDaEntrega->revisao == documento->revision()
        && m_pontoDaEntrega->passos == documento->availableUndoSteps() && !documento->isRedoAvailable();
    {
        const TWPRichText::LoteDeEdicao lote(WPRichText1);
        const EspacamentoDeLinhas::Edicao edicao(WPRichText1->textCursor(), logoApos);
        acrescimo();
    }
    // A second addition (the twins' second chart) joins the step as well.
    if (logoApos)
        m_pontoDaEntrega = PontoDaEntrega{documento->revision(), documento->availableUndoSteps()};
}

void TFormPrincipal::Busca_e_Preenche_Variaveis_Especiais()
{
    // The variables may stand in the body and in the header or the footer (the letterhead's). They
    // are filled in where they stand, as an edit (the hand-off's step), the document never rebuilt:
    // that would leave nothing to undo. The longer one first, since the shorter is its prefix.
    const QDate hoje = QDate::currentDate();
    const QString curta = hoje.toString(QStringLiteral("dd/MM/yyyy")), longa = dataPorExtenso(hoje);
    static const QLatin1String kPorExtenso("%data_automatica_por_extenso"), kCurta("%data_automatica");
    static const QRegularExpression variavel(QStringLiteral("%data_automatica(_por_extenso)?"), QRegularExpression::CaseInsensitiveOption);
    QTextDocument *documento = WPRichText1->document();
    QTextCursor c = documento->find(variavel);
    if (!c.isNull()) {
        const EspacamentoDeLinhas::Edicao edicao(c);
        for (; !c.isNull(); c = documento->find(variavel, c)) {
            // In the format of the variable's first character.
            QTextCursor formato(documento);
            formato.setPosition(c.selectionStart() + 1);
            c.insertText(c.selectedText().size() == kPorExtenso.size() ? longa : curta, formato.charFormat());
        }
    }
    ModeloDePagina blocos = WPRichText1->pagina();
    bool mudou = false;
    for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape})
        for (const FaixaDePaginas faixa : ModeloDePagina::kFaixas) {
            QString &rtf = blocos.bloco(parte, faixa);
            if (!rtf.contains(kCurta, Qt::CaseInsensitive))
                continue;
            rtf.replace(kPorExtenso, QString::fromLatin1(RtfWriter::escapar(longa)), Qt::CaseInsensitive);
            rtf.replace(kCurta, curta, Qt::CaseInsensitive);
            mudou = true;
        }
    if (mudou)
        WPRichText1->definirBlocos(blocos);
}

void TFormPrincipal::Roda_Barra_de_Progressao()
{
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(80);
    for (int i = 0; i < 41; ++i) {
        pausar(6);
        ProgressBar1->setValue(qMin(ProgressBar1->value() + 2, ProgressBar1->maximum()));
        ProgressBar1->repaint();
    }
    pausar(100);
    ProgressBar1->setValue(0);
    ProgressBar1->repaint();
}

void TFormPrincipal::Exibe_ou_Nao_Previsualizacao_do_Laudo()
{
    if (PreVizualizarLaudo != kVerdadeiro)
        return;
    PageControl2->setCurrentWidget(tpEditorDeLaudosWPTools);
    DestacaAbaAtiva();
    if (!Modo_Plugin) {
        QPalette paleta = lblAvisoDoNovoEditor->palette();
        if (VelmoraEmModoParalelo != QLatin1String("false")) {
            if (m_laudoCopiado) {
                paleta.setColor(QPalette::WindowText, QColor(0, 0, 255));
                lblAvisoDoNovoEditor->setText(QStringLiteral("O laudo acima já foi copiado para a memória.\n\r"
                                                             "Para colá-lo dentro de outro programa use a combinação de teclas CTRL e V."));
            } else {
                paleta.setColor(QPalette::WindowText, QColor(255, 0, 0));
                lblAvisoDoNovoEditor->setText(QStringLiteral("Não foi possível copiar o laudo para a memória.\n\r"
                                                             "Selecione o texto acima e use a combinação de teclas CTRL e C para copiá-lo."));
            }
        } else {
            paleta.setColor(QPalette::WindowText, QColor(255, 0, 0));
            lblAvisoDoNovoEditor->setText(QStringLiteral("\n\rO laudo acima possui modificações que ainda não foram salvas"));
        }
        lblAvisoDoNovoEditor->setPalette(paleta);
        btnGerarLaudoNovoEditor->setVisible(false);
    }
    WPRichText1->setFocus();
}

void TFormPrincipal::Examina_RTF_Bruto_Antes_de_Continuar()
{
    auto *janela = new QDialog(nullptr);
    janela->setObjectName(QStringLiteral("FormRTFBruto"));
    janela->setWindowTitle(QStringLiteral("RTF"));
    janela->setFixedSize(510, 410);
    auto *memo = new QPlainTextEdit(janela);
    memo->setObjectName(QStringLiteral("MemoRTFBruto"));
    memo->setGeometry(10, 10, 500, 400);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(Relatorio.RTF_String);
    try {
        janela->exec();
        Relatorio.RTF_String = memo->toPlainText();
    } catch (...) {
        delete janela;
        throw;
    }
    delete janela;
}

void TFormPrincipal::Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1()
{
    TDocumentosDoEditor::Aplica_Configuracoes_de_Pagina_Padrao(WPRichText1);
}
