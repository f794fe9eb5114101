/*
 * Edits the header and footer blocks of a page on copies, with a list of blocks, two combos for a
 * new one and a single text editor. The constructor loads each block's RTF into a QTextDocument of
 * its own, and choosing a row only swaps which document the editor shows, so typing lands directly
 * in that block. Adding and removing change m_blocos first and then call listar, which refills the
 * list and ends in mostrar; list rows and m_blocos indices must stay equal. The page passed in is
 * left alone: blocos() builds a new one from the documents.
 */
#include "Form_CabecalhoERodape.h"

#include "EditorDeLaudos.h"
#include "LinhaHorizontal.h"
#include "RecursosDoDocumento.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoOculto.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Indexed by cbParte's row, so the order must be that of the combo's items. mostrar goes the other
// way with int(b.parte), which needs the enum's values to follow the same order too.
constexpr ParteDaPagina kPartes[] = {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape};

// The ranges a new block may be for, in the order the physician chooses among them.
// clang-format off
constexpr FaixaDePaginas kFaixasDaEscolha[] = {FaixaDePaginas::Todas,    FaixaDePaginas::Impares,
                                               FaixaDePaginas::Pares,    FaixaDePaginas::Primeira,
                                               FaixaDePaginas::Ultima,   FaixaDePaginas::TodasMenosPrimeiraEUltima,
                                               FaixaDePaginas::TodasMenosUltima};
// clang-format on
static_assert(std::size(kFaixasDaEscolha) == std::size(ModeloDePagina::kFaixas));

// The row of cbFaixa for a range, for example 2 for Pares. A range absent from the array would
// give its size, one past the last row; the assertion above compares only the sizes, so a range
// listed twice in place of another would get through it.
int indiceNaEscolha(FaixaDePaginas faixa)
{
    const auto it = std::find(std::begin(kFaixasDaEscolha), std::end(kFaixasDaEscolha), faixa);
    return int(it - std::begin(kFaixasDaEscolha));
}

} // namespace

TFormCabecalhoERodape::TFormCabecalhoERodape(const ModeloDePagina &pagina, QWidget *parent)
    : QDialog(parent)
    , m_pagina(pagina)
{
    setObjectName(QStringLiteral("FormCabecalhoERodape"));
    setWindowTitle(QStringLiteral("Cabeçalho e rodapé"));
    resize(760, 420);

    auto *grade = new QGridLayout(this);
    auto *esquerda = new QVBoxLayout;
    auto *rotuloDaLista = new QLabel(QStringLiteral("&Blocos do documento:"), this);
    esquerda->addWidget(rotuloDaLista);
    lstBlocos = new QListWidget(this);
    lstBlocos->setObjectName(QStringLiteral("lstBlocos"));
    rotuloDaLista->setBuddy(lstBlocos);
    esquerda->addWidget(lstBlocos, 1);

    auto *rotuloNovo = new QLabel(QStringLiteral("&Novo bloco:"), this);
    esquerda->addWidget(rotuloNovo);
    cbParte = new QComboBox(this);
    cbParte->setObjectName(QStringLiteral("cbParte"));
    cbParte->addItem(QStringLiteral("Cabeçalho"));
    cbParte->addItem(QStringLiteral("Rodapé"));
    rotuloNovo->setBuddy(cbParte);
    esquerda->addWidget(cbParte);
    cbFaixa = new QComboBox(this);
    cbFaixa->setObjectName(QStringLiteral("cbFaixa"));
    // Filled straight from the array, so that a row of the combo is an index into kFaixasDaEscolha
    // when a block is added.
    for (const FaixaDePaginas f : kFaixasDaEscolha)
        cbFaixa->addItem(ModeloDePagina::nomeDaFaixa(f));
    esquerda->addWidget(cbFaixa);
    auto *botoesDaLista = new QHBoxLayout;
    btnAdicionarBloco = new QPushButton(QStringLiteral("&Adicionar"), this);
    btnAdicionarBloco->setObjectName(QStringLiteral("btnAdicionarBloco"));
    btnAdicionarBloco->setToolTip(QStringLiteral("Cria um bloco da parte e das páginas escolhidas"));
    btnRemoverBloco = new QPushButton(QStringLiteral("&Remover"), this);
    btnRemoverBloco->setObjectName(QStringLiteral("btnRemoverBloco"));
    btnRemoverBloco->setToolTip(QStringLiteral("Remove o bloco escolhido na lista"));
    botoesDaLista->addWidget(btnAdicionarBloco);
    botoesDaLista->addWidget(btnRemoverBloco);
    esquerda->addLayout(botoesDaLista);
    auto *regra = new QLabel(QStringLiteral("Cada página mostra o bloco mais específico que lhe cabe: o da primeira página, "
                                            "senão o da última, senão o das páginas ímpares ou pares, senão o de todas menos "
                                            "a primeira e a última, senão o de todas menos a última, senão o de todas as páginas."),
                             this);
    regra->setObjectName(QStringLiteral("lblRegraDosBlocos"));
    regra->setWordWrap(true);
    esquerda->addWidget(regra);

    auto *direita = new QVBoxLayout;
    lblBloco = new QLabel(this);
    lblBloco->setObjectName(QStringLiteral("lblBloco"));
    direita->addWidget(lblBloco);
    edtBloco = new QTextEdit(this);
    edtBloco->setObjectName(QStringLiteral("edtBloco"));
    lblBloco->setBuddy(edtBloco);
    direita->addWidget(edtBloco, 1);
    auto *campos = new QHBoxLayout;
    btnNumeroDaPagina = new QPushButton(QStringLiteral("Inserir número da &página"), this);
    btnNumeroDaPagina->setObjectName(QStringLiteral("btnNumeroDaPagina"));
    btnTotalDePaginas = new QPushButton(QStringLiteral("Inserir &total de páginas"), this);
    btnTotalDePaginas->setObjectName(QStringLiteral("btnTotalDePaginas"));
    campos->addWidget(btnNumeroDaPagina);
    campos->addWidget(btnTotalDePaginas);
    campos->addStretch(1);
    direita->addLayout(campos);

    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    grade->addLayout(esquerda, 0, 0);
    grade->addLayout(direita, 0, 1);
    grade->setColumnStretch(1, 1);
    grade->addWidget(botoes, 1, 0, 1, 2);

    // The empty document the editor shows while no block is chosen. It must exist before the first
    // listar, which may already need it.
    m_semBloco = novoDocumento(QString());
    // Each block is written back as soon as it is read. That output, not the page's own text, is
    // what blocos() compares with later, since the reader and writer need not reproduce the
    // original RTF word for word.
    for (const ModeloDePagina::Bloco &b : m_pagina.blocos()) {
        const QString &rtf = m_pagina.bloco(b.parte, b.faixa);
        QTextDocument *documento = novoDocumento(rtf);
        RtfWriter escritor;
        m_blocos.append({b.parte, b.faixa, documento, rtf, escritor.escrever(documento)});
    }

    connect(lstBlocos, &QListWidget::currentRowChanged, this, &TFormCabecalhoERodape::mostrar);
    // A combo without a current item reports -1; qMax turns that into the first entry rather than
    // an index before the array.
    connect(btnAdicionarBloco, &QPushButton::clicked, this,
            [this] { adicionar(kPartes[qMax(0, cbParte->currentIndex())], kFaixasDaEscolha[qMax(0, cbFaixa->currentIndex())]); });
    connect(btnRemoverBloco, &QPushButton::clicked, this, &TFormCabecalhoERodape::removerSelecionado);
    connect(btnNumeroDaPagina, &QPushButton::clicked, this, [this] { inserirCampo(QStringLiteral("PAGE")); });
    connect(btnTotalDePaginas, &QPushButton::clicked, this, [this] { inserirCampo(QStringLiteral("NUMPAGES")); });
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The first row is chosen when there are blocks; -1 leaves none chosen and the editing
    // controls disabled.
    listar(m_blocos.isEmpty() ? -1 : 0);
}

QString TFormCabecalhoERodape::nomeDoBloco(ParteDaPagina parte, FaixaDePaginas faixa)
{
    return (parte == ParteDaPagina::Cabecalho ? QStringLiteral("Cabeçalho: ") : QStringLiteral("Rodapé: "))
        + ModeloDePagina::nomeDaFaixa(faixa).toLower();
}

// The dialog is the parent of the document, so documents still in use at the end are freed with
// it. The registrations and the default font come before the reading, so that the RTF goes into a
// document already set up; an empty text gives an empty document with the same set-up.
QTextDocument *TFormCabecalhoERodape::novoDocumento(const QString &rtf)
{
    auto *d = new RecursosDoDocumento::DocumentoFechado(this);
    TextoOculto::registrar(d);
    LinhaHorizontal::registrar(d);
    QFont fonte(TEditorDeLaudos::kFontePadrao);
    fonte.setPointSizeF(TEditorDeLaudos::kTamanhoPadrao);
    d->setDefaultFont(fonte);
    if (!rtf.isEmpty()) {
        RtfReader leitor;
        leitor.ler(rtf, d);
    }
    return d;
}

// The index in m_blocos, or -1. A part and range identify one block, which adicionar keeps true by
// looking here before it inserts.
int TFormCabecalhoERodape::posicao(ParteDaPagina parte, FaixaDePaginas faixa) const
{
    for (qsizetype i = 0; i < m_blocos.size(); ++i)
        if (m_blocos[i].parte == parte && m_blocos[i].faixa == faixa)
            return int(i);
    return -1;
}

void TFormCabecalhoERodape::listar(int escolhido)
{
    {
        // Clearing and refilling would emit currentRowChanged for passing rows. With the signals
        // held back, mostrar runs once, below, and runs even when the new row has the same number
        // as the old one but stands for another block.
        const QSignalBlocker bloqueio(lstBlocos);
        lstBlocos->clear();
        for (const Bloco &b : std::as_const(m_blocos))
            lstBlocos->addItem(nomeDoBloco(b.parte, b.faixa));
        lstBlocos->setCurrentRow(escolhido);
    }
    mostrar(escolhido);
}

void TFormCabecalhoERodape::mostrar(int linha)
{
    const bool temBloco = linha >= 0 && linha < m_blocos.size();
    // The text edit does not own these documents, whose parent is the dialog, so the one it leaves
    // survives with its edits and there is nothing to save when the row changes.
    edtBloco->setDocument(temBloco ? m_blocos[linha].documento : m_semBloco);
    edtBloco->setEnabled(temBloco);
    btnRemoverBloco->setEnabled(temBloco);
    btnNumeroDaPagina->setEnabled(temBloco);
    btnTotalDePaginas->setEnabled(temBloco);
    if (!temBloco) {
        lblBloco->setText(QStringLiteral("Nenhum bloco escolhido: escolha um na lista ou adicione um novo."));
        return;
    }
    const Bloco &b = m_blocos[linha];
    lblBloco->setText(nomeDoBloco(b.parte, b.faixa) + QLatin1Char(':'));
    // The combos follow the chosen block, as a starting point for the next one to add. Only the
    // add button reads them, so setting them here does not alter the block.
    cbParte->setCurrentIndex(int(b.parte));
    cbFaixa->setCurrentIndex(indiceNaEscolha(b.faixa));
}

// Goes through currentRowChanged to mostrar. When the page has no such block, the present choice
// stays.
void TFormCabecalhoERodape::selecionar(ParteDaPagina parte, FaixaDePaginas faixa)
{
    if (const int i = posicao(parte, faixa); i >= 0)
        lstBlocos->setCurrentRow(i);
}

void TFormCabecalhoERodape::adicionar(ParteDaPagina parte, FaixaDePaginas faixa)
{
    int i = posicao(parte, faixa);
    if (i < 0) {
        // In the order of the page's blocks: headers, then footers, each by range.
        i = 0;
        // The part weighs more than the range, so footers sort after headers. If the blocks there
        // have keys 0 and 3 and the new one has 2, the loop stops at i = 1 and the block goes
        // between them. The order is that of the enum's values, not that of the combo.
        const auto ordem = [](ParteDaPagina p, FaixaDePaginas f) { return int(p) * ModeloDePagina::kNumeroDeFaixas + int(f); };
        while (i < m_blocos.size() && ordem(m_blocos[i].parte, m_blocos[i].faixa) < ordem(parte, faixa))
            ++i;
        // The empty original marks a block added here, which blocos() then writes from its
        // document instead of looking for an earlier text.
        m_blocos.insert(i, {parte, faixa, novoDocumento(QString()), QString(), QByteArray()});
    }
    listar(i);
    edtBloco->setFocus();
}

void TFormCabecalhoERodape::removerSelecionado()
{
    const int linha = lstBlocos->currentRow();
    if (linha < 0 || linha >= m_blocos.size())
        return;
    QTextDocument *documento = m_blocos.takeAt(linha).documento;
    // The list is refilled before the document is deleted, because the editor may still be showing
    // it; mostrar moves the editor to another document first. The choice stays on the same row,
    // now the following block, or falls back to the new last one: removing row 2 of three leaves
    // two blocks, and qMin(2, 1) gives 1. With none left, -1 brings up m_semBloco.
    listar(m_blocos.isEmpty() ? -1 : qMin(linha, int(m_blocos.size()) - 1));
    delete documento;
}

void TFormCabecalhoERodape::inserirCampo(const QString &instrucao)
{
    // Without a chosen block the editor shows the shared empty document, which must not receive a
    // field.
    if (!edtBloco->isEnabled())
        return;
    // The field shows "1" here; each page shows its own number when drawn.
    QTextCharFormat f = edtBloco->currentCharFormat();
    f.setProperty(RtfComum::kPropriedadeCampo, instrucao);
    f.setBackground(QColor(230, 230, 230));
    QTextCursor c = edtBloco->textCursor();
    // Text selected in the editor is replaced by the field, since the cursor carries the
    // selection.
    c.insertText(QStringLiteral("1"), f);
    // The field's mark and its grey background are taken off the format and the cursor is handed
    // back with it; otherwise what is typed next would take on the format of the field and become
    // part of it.
    f.clearProperty(RtfComum::kPropriedadeCampo);
    f.clearBackground();
    c.setCharFormat(f);
    edtBloco->setTextCursor(c);
    edtBloco->setFocus();
}

ModeloDePagina TFormCabecalhoERodape::blocos() const
{
    ModeloDePagina r = m_pagina;
    // The copy keeps the page's measures, but starts with no blocks, so those removed in the
    // window are absent from the result.
    r.limparBlocos();
    for (const Bloco &b : m_blocos) {
        RtfWriter escritor;
        const QByteArray rtf = escritor.escrever(b.documento);
        // Written anew, the page's own text would come out in other words (another writer's, or
        // ours of another time): a change of the page that shows nothing, and an undo step.
        if (!b.original.isEmpty() && rtf == b.escritoAoAbrir) {
            r.bloco(b.parte, b.faixa) = b.original;
            continue;
        }
        // This test comes after the one for unchanged blocks, so a block for every page that was
        // already blank, but had RTF of its own, is kept when left as it was.
        if (b.faixa == FaixaDePaginas::Todas && b.documento->isEmpty())
            continue;
        r.bloco(b.parte, b.faixa) = QString::fromLatin1(rtf);
    }
    return r;
}
