// The editor's small windows: the size of a new table, and the header and footer.

#include "EditorDeLaudos.h"

#include "LocalizarSubstituir.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoOculto.h"
#include "WPRichText.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

void TEditorDeLaudos::pedirTabela()
{
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("FormInserirTabela"));
    janela.setWindowTitle(QStringLiteral("Inserir tabela"));
    auto *form = new QFormLayout(&janela);
    auto *linhas = new QSpinBox(&janela);
    linhas->setObjectName(QStringLiteral("edtLinhas"));
    linhas->setRange(1, kMaxLinhas);
    linhas->setValue(2);
    auto *colunas = new QSpinBox(&janela);
    colunas->setObjectName(QStringLiteral("edtColunas"));
    colunas->setRange(1, kMaxColunas);
    colunas->setValue(2);
    form->addRow(QStringLiteral("&Linhas:"), linhas);
    form->addRow(QStringLiteral("&Colunas:"), colunas);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &janela);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    form->addRow(botoes);
    connect(botoes, &QDialogButtonBox::accepted, &janela, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);
    if (janela.exec() == QDialog::Accepted)
        inserirTabela(linhas->value(), colunas->value());
    WPRichText1->setFocus();
}

void TEditorDeLaudos::abrirLocalizar(bool substituir)
{
    if (!m_localizar)
        m_localizar = new TLocalizarESubstituir(WPRichText1, this);
    m_localizar->mostrarSubstituir(substituir);
    const QString selecionado = WPRichText1->textCursor().selectedText();
    if (!selecionado.isEmpty() && !selecionado.contains(QChar::ParagraphSeparator))
        m_localizar->edtLocalizar->setText(selecionado);
    m_localizar->show();
    m_localizar->raise();
    m_localizar->activateWindow();
    m_localizar->edtLocalizar->setFocus();
    m_localizar->edtLocalizar->selectAll();
}

namespace {

// An editor of a header or footer: the page's RTF in, RTF out.
QTextEdit *editorDeParte(const QString &nome, const QString &rtf, QWidget *pai)
{
    auto *e = new QTextEdit(pai);
    e->setObjectName(nome);
    TextoOculto::registrar(e->document());
    QFont fonte(TEditorDeLaudos::kFontePadrao);
    fonte.setPointSizeF(TEditorDeLaudos::kTamanhoPadrao);
    e->document()->setDefaultFont(fonte);
    if (!rtf.isEmpty()) {
        RtfReader leitor;
        leitor.ler(rtf, e->document());
    }
    e->setMinimumHeight(90);
    return e;
}

QString rtfDaParte(const QTextEdit *e)
{
    if (e->document()->isEmpty())
        return {};
    RtfWriter escritor;
    return QString::fromLatin1(escritor.escrever(e->document()));
}

void inserirCampo(QTextEdit *e, const QString &instrucao, const QString &resultado)
{
    QTextCharFormat f = e->currentCharFormat();
    f.setProperty(RtfComum::kPropriedadeCampo, instrucao);
    f.setBackground(QColor(230, 230, 230));
    QTextCursor c = e->textCursor();
    c.insertText(resultado, f);
    f.clearProperty(RtfComum::kPropriedadeCampo);
    f.clearBackground();
    c.setCharFormat(f);
    e->setTextCursor(c);
}

} // namespace

void TEditorDeLaudos::editarCabecalhoERodape()
{
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("FormCabecalhoERodape"));
    janela.setWindowTitle(QStringLiteral("Cabeçalho e rodapé"));
    janela.resize(620, 360);
    auto *coluna = new QVBoxLayout(&janela);
    coluna->addWidget(new QLabel(QStringLiteral("&Cabeçalho (no alto de cada página):"), &janela));
    QTextEdit *cabecalho = editorDeParte(QStringLiteral("edtCabecalho"), WPRichText1->pagina().cabecalho, &janela);
    coluna->addWidget(cabecalho);
    coluna->addWidget(new QLabel(QStringLiteral("&Rodapé (no pé de cada página):"), &janela));
    QTextEdit *rodape = editorDeParte(QStringLiteral("edtRodape"), WPRichText1->pagina().rodape, &janela);
    coluna->addWidget(rodape);
    auto *linha = new QHBoxLayout;
    auto *pagina = new QPushButton(QStringLiteral("Inserir número da &página"), &janela);
    pagina->setObjectName(QStringLiteral("btnNumeroDaPagina"));
    auto *total = new QPushButton(QStringLiteral("Inserir &total de páginas"), &janela);
    total->setObjectName(QStringLiteral("btnTotalDePaginas"));
    linha->addWidget(pagina);
    linha->addWidget(total);
    linha->addStretch(1);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &janela);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    linha->addWidget(botoes);
    coluna->addLayout(linha);
    // The fields go where the caret was last: the header or the footer.
    QTextEdit *ultimo = cabecalho;
    connect(qApp, &QApplication::focusChanged, &janela, [&ultimo, cabecalho, rodape](QWidget *, QWidget *agora) {
        if (agora == cabecalho || agora == rodape)
            ultimo = static_cast<QTextEdit *>(agora);
    });
    connect(pagina, &QPushButton::clicked, &janela, [&ultimo] { inserirCampo(ultimo, QStringLiteral("PAGE"), QStringLiteral("1")); });
    connect(total, &QPushButton::clicked, &janela, [&ultimo] { inserirCampo(ultimo, QStringLiteral("NUMPAGES"), QStringLiteral("1")); });
    connect(botoes, &QDialogButtonBox::accepted, &janela, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);
    if (janela.exec() == QDialog::Accepted)
        WPRichText1->definirCabecalhoERodape(rtfDaParte(cabecalho), rtfDaParte(rodape));
    WPRichText1->setFocus();
}
