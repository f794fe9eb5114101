// The editor's small windows: the size of a new table, find and replace, and the header and
// footer manager.

#include "EditorDeLaudos.h"

#include "Form_CabecalhoERodape.h"
#include "LocalizarSubstituir.h"
#include "WPRichText.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

void TEditorDeLaudos::pedirTabela()
{
    if (!tabelaCabeNoCursor())
        return;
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

void TEditorDeLaudos::editarCabecalhoERodape()
{
    editarCabecalhoERodape(ParteDaPagina::Cabecalho, FaixaDePaginas::Todas);
}

void TEditorDeLaudos::editarCabecalhoERodape(ParteDaPagina parte, FaixaDePaginas faixa)
{
    TFormCabecalhoERodape janela(WPRichText1->pagina(), this);
    janela.selecionar(parte, faixa);
    if (janela.exec() == QDialog::Accepted)
        WPRichText1->definirBlocos(janela.blocos());
    WPRichText1->setFocus();
}
