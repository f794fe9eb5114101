/*
 * Edits the spelling options and the user's word list in one window and saves them on OK.
 * definirCorretor has to run first: it fills the controls and keeps in m_palavrasLidas and
 * m_leituraDaLista what was read and what went wrong. Adding, removing and emptying change only
 * the list on the screen, so Cancelar drops them. gravar compares that list with m_palavrasLidas,
 * writes the options and then a changed list, and passes the options to m_corretor; OK closes the
 * window only when it returns true.
 */
#include "ConfiguracoesDeOrtografia.h"

#include "Comum/JanelaModal.h"
#include "Dialogos.h"
#include "DicionarioCustomizado.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QCollator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

TFormConfiguracoesDeOrtografia *FormConfiguracoesDeOrtografia = nullptr;

namespace {

const QString kPerguntaEsvaziar = QStringLiteral("Tem certeza que deseja esvaziar todo o conteúdo do dicionário de palavras customizadas?");

} // namespace

TFormConfiguracoesDeOrtografia::TFormConfiguracoesDeOrtografia(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormConfiguracoesDeOrtografia"));
    setWindowTitle(QStringLiteral("Configurações de ortografia"));
    // This replaces the whole set of flags, so Qt::Dialog is named again: without it, a window
    // with a parent would become a plain child widget.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const auto caixa = [this](const char *nome, const QString &texto) {
        auto *c = new QCheckBox(texto, this);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    const auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        // Push buttons in a QDialog are auto-default: the focused one would take the place of
        // btnOK as the default button.
        b->setAutoDefault(false);
        return b;
    };

    auto *gbOpcoes = new QGroupBox(QStringLiteral("Opções"), this);
    gbOpcoes->setObjectName(QStringLiteral("gbOpcoes"));
    chbVerificarAoDigitar = caixa("chbVerificarAoDigitar", QStringLiteral("Verificar a ortografia ao digitar"));
    chbIgnorarMaiusculas = caixa("chbIgnorarMaiusculas", QStringLiteral("Ignorar palavras em MAIÚSCULAS"));
    chbIgnorarComNumeros = caixa("chbIgnorarComNumeros", QStringLiteral("Ignorar palavras com números"));
    chbIgnorarEnderecosDeInternet = caixa("chbIgnorarEnderecosDeInternet", QStringLiteral("Ignorar endereços de internet e de e-mail"));
    auto *opcoes = new QVBoxLayout(gbOpcoes);
    for (QCheckBox *c : {chbVerificarAoDigitar, chbIgnorarMaiusculas, chbIgnorarComNumeros, chbIgnorarEnderecosDeInternet})
        opcoes->addWidget(c);

    auto *gbDicionario = new QGroupBox(QStringLiteral("Dicionário do usuário"), this);
    gbDicionario->setObjectName(QStringLiteral("gbDicionarioDoUsuario"));
    lbPalavrasDoUsuario = new QListWidget(gbDicionario);
    lbPalavrasDoUsuario->setObjectName(QStringLiteral("lbPalavrasDoUsuario"));
    lbPalavrasDoUsuario->setSelectionMode(QAbstractItemView::ExtendedSelection);
    edtNovaPalavra = new QLineEdit(gbDicionario);
    edtNovaPalavra->setObjectName(QStringLiteral("edtNovaPalavra"));
    edtNovaPalavra->setPlaceholderText(QStringLiteral("Nova palavra"));
    btnAdicionarPalavra = botao("btnAdicionarPalavra", QStringLiteral("&Adicionar"));
    btnRemoverPalavra = botao("btnRemoverPalavra", QStringLiteral("&Remover"));
    btnEsvaziarDicionario = botao("btnEsvaziarDicionario", QStringLiteral("&Esvaziar"));
    auto *dicionario = new QGridLayout(gbDicionario);
    dicionario->addWidget(edtNovaPalavra, 0, 0);
    dicionario->addWidget(btnAdicionarPalavra, 0, 1);
    dicionario->addWidget(lbPalavrasDoUsuario, 1, 0, 3, 1);
    dicionario->addWidget(btnRemoverPalavra, 1, 1);
    dicionario->addWidget(btnEsvaziarDicionario, 2, 1);
    // The list covers rows 1 to 3 and the two buttons stand in rows 1 and 2: the free row 3 takes
    // the spare height and keeps them at the top.
    dicionario->setRowStretch(3, 1);

    btnOK = botao("btnOK", QStringLiteral("OK"));
    btnCancelar = botao("btnCancelar", QStringLiteral("Cancelar"));
    btnOK->setDefault(true);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);

    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(gbOpcoes);
    coluna->addWidget(gbDicionario, 1);
    coluna->addLayout(botoes);
    resize(460, 480);

    connect(btnAdicionarPalavra, &QPushButton::clicked, this, [this] { adicionarPalavra(); });
    connect(edtNovaPalavra, &QLineEdit::returnPressed, this, [this] { adicionarPalavra(); });
    connect(btnRemoverPalavra, &QPushButton::clicked, this, [this] { removerPalavras(); });
    connect(btnEsvaziarDicionario, &QPushButton::clicked, this, [this] { esvaziar(); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        Executa_Protegido([this] {
            if (gravar())
                accept();
        });
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbPalavrasDoUsuario, &QListWidget::itemSelectionChanged, this,
            [this] { btnRemoverPalavra->setEnabled(!lbPalavrasDoUsuario->selectedItems().isEmpty()); });
    // No selection signal has come yet, so the starting state is set by hand.
    btnRemoverPalavra->setEnabled(false);
}

// `corretor` may be null: the options then come from OpcoesDeOrtografia::ler, and gravar skips the
// hand-over at its end. Each call reads the list again and discards edits not yet saved.
void TFormConfiguracoesDeOrtografia::definirCorretor(TCorretorOrtografico *corretor)
{
    m_corretor = corretor;
    const OpcoesDeOrtografia o = corretor ? corretor->opcoes() : OpcoesDeOrtografia::ler();
    chbVerificarAoDigitar->setChecked(o.verificarAoDigitar);
    chbIgnorarMaiusculas->setChecked(o.ignorarMaiusculas);
    chbIgnorarComNumeros->setChecked(o.ignorarComNumeros);
    chbIgnorarEnderecosDeInternet->setChecked(o.ignorarEnderecosDeInternet);
    // Emptied before the read, because gravar takes a text here as a failed read: one left from an
    // earlier call could block the saving of a changed list.
    m_leituraDaLista.clear();
    bool naoEhLista = false;
    // A failure is logged in either case, but the physician is told only when naoEhLista is set.
    if (!DicionarioCustomizado::lerLista(DicionarioCustomizado::caminho(), &m_palavrasLidas, &m_leituraDaLista, &naoEhLista)) {
        Alimenta_Log(QStringLiteral("Erro: ") + m_leituraDaLista);
        // The file stays as it is: saving the window's list over it is refused (gravar).
        if (naoEhLista)
            Dialogos::Aviso(QStringLiteral("O dicionário do usuário não foi aberto: %1. O arquivo foi mantido como está.").arg(m_leituraDaLista));
    }
    // Sorted once and handed to the list in one go: a long list opens at once.
    QList<std::pair<QCollatorSortKey, int>> chaves;
    // Each pair is a word's sort key and its index in m_palavrasLidas: the key is worked out once
    // a word, not at each comparison, and the index leads back to the word with its capitals.
    chaves.reserve(m_palavrasLidas.size());
    const QCollator ordem;
    for (int i = 0; i < m_palavrasLidas.size(); ++i)
        chaves.append({ordem.sortKey(m_palavrasLidas[i].toLower()), i});
    // Words that differ only in capitals have equal keys, and the stable sort keeps them in the
    // order read. incluirNaLista searches by this same order, so the two must change together.
    std::stable_sort(chaves.begin(), chaves.end(), [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    QStringList ordenadas;
    ordenadas.reserve(chaves.size());
    for (const auto &[chave, i] : std::as_const(chaves))
        ordenadas.append(m_palavrasLidas[i]);
    lbPalavrasDoUsuario->clear();
    lbPalavrasDoUsuario->addItems(ordenadas);
    Centraliza_na_Janela_Principal(this);
}

OpcoesDeOrtografia TFormConfiguracoesDeOrtografia::opcoesNaTela() const
{
    OpcoesDeOrtografia o;
    o.verificarAoDigitar = chbVerificarAoDigitar->isChecked();
    o.ignorarMaiusculas = chbIgnorarMaiusculas->isChecked();
    o.ignorarComNumeros = chbIgnorarComNumeros->isChecked();
    o.ignorarEnderecosDeInternet = chbIgnorarEnderecosDeInternet->isChecked();
    return o;
}

// The list on the screen is the only store of the edited words; they go to
// DicionarioCustomizado::gravar in the order shown.
QStringList TFormConfiguracoesDeOrtografia::palavrasNaTela() const
{
    QStringList r;
    for (int i = 0; i < lbPalavrasDoUsuario->count(); ++i)
        r.append(lbPalavrasDoUsuario->item(i)->text());
    return r;
}

void TFormConfiguracoesDeOrtografia::adicionarPalavra()
{
    // " rim " is taken as "rim"; a field with nothing but blanks is ignored without a message.
    const QString palavra = edtNovaPalavra->text().trimmed();
    if (palavra.isEmpty())
        return;
    // "rim direito" and "#rim" are both refused, and the text stays in the field to be corrected.
    if (palavra.contains(QRegularExpression(QStringLiteral("\\s"))) || palavra.startsWith(QLatin1Char('#'))) {
        Dialogos::Aviso(QStringLiteral("Digite uma palavra só, sem espaços."));
        return;
    }
    incluirNaLista(palavra);
    // The field is cleared for a word already listed too, since incluirNaLista then returns
    // without a sign.
    edtNovaPalavra->clear();
}

// In alphabetical order, capitals or not, each word once.
void TFormConfiguracoesDeOrtografia::incluirNaLista(const QString &palavra)
{
    // The match respects capitals, so "Rim" and "rim" can both be in the list.
    if (!lbPalavrasDoUsuario->findItems(palavra, Qt::MatchExactly).isEmpty())
        return;
    // After the last word that sorts before it or with it.
    const QCollator ordem;
    const QString chave = palavra.toLower();
    int inicio = 0, fim = lbPalavrasDoUsuario->count();
    // Words before `inicio` sort before the new one or with it, and those from `fim` on sort after
    // it; this needs the list already sorted. Adding "Fígado" to "baço", "fígado", "rim": meio 1
    // compares equal, so inicio is 2; meio 2 is greater, so fim is 2, and the word goes in at 2.
    // An empty list gives 0.
    while (inicio < fim) {
        const int meio = inicio + (fim - inicio) / 2;
        if (ordem.compare(lbPalavrasDoUsuario->item(meio)->text().toLower(), chave) <= 0)
            inicio = meio + 1;
        else
            fim = meio;
    }
    lbPalavrasDoUsuario->insertItem(inicio, palavra);
}

void TFormConfiguracoesDeOrtografia::removerPalavras()
{
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems() returns a list of
    // its own, so the deletions do not disturb the loop.
    qDeleteAll(lbPalavrasDoUsuario->selectedItems());
}

void TFormConfiguracoesDeOrtografia::esvaziar()
{
    if (lbPalavrasDoUsuario->count() == 0)
        return;
    // Only mrYes empties the list; whatever else the dialog returns leaves it as it is.
    if (Dialogos::MessageDlg(kPerguntaEsvaziar, Dialogos::Tipo::Confirmacao, {Dialogos::mrYes, Dialogos::mrNo}, Dialogos::mrNo,
                             QStringLiteral("Confirmação"))
        == Dialogos::mrYes)
        lbPalavrasDoUsuario->clear();
}

bool TFormConfiguracoesDeOrtografia::gravar()
{
    const QStringList palavras = palavrasNaTela();
    // Compared as sets, because the window shows the words sorted: a file with "rim", "baço" shown
    // as "baço", "rim" is unchanged and is not written again. "Rim" in place of "rim" does count
    // as a change.
    const bool listaMudou = QSet<QString>(palavras.cbegin(), palavras.cend()) != QSet<QString>(m_palavrasLidas.cbegin(), m_palavrasLidas.cend());
    // The window shows none of the words of a list it could not read: writing what it shows would
    // lose them. Nothing is saved, and the window stays open.
    if (listaMudou && !m_leituraDaLista.isEmpty()) {
        Dialogos::Erro(QStringLiteral("Não foi possível gravar o dicionário do usuário: ") + DicionarioCustomizado::listaIlegivel(m_leituraDaLista));
        return false;
    }
    // Options alone can still be saved after a failed read of the list, as long as no word was
    // added.
    const OpcoesDeOrtografia o = opcoesNaTela();
    QString erro;
    if (!o.gravar(&erro)) {
        Dialogos::Erro(QStringLiteral("Não foi possível gravar as configurações de ortografia: ") + erro);
        return false;
    }
    if (listaMudou) {
        // An emptied list keeps a dated copy of the old one, as the settings window's reset does.
        const bool gravou =
            palavras.isEmpty() ? DicionarioCustomizado::Reseta_Dicionario_Customizado(&erro) : DicionarioCustomizado::gravar(palavras, &erro);
        // The options are already written at this point. m_palavrasLidas still holds the old list,
        // so another OK sees the change and tries again.
        if (!gravou) {
            Dialogos::Erro(QStringLiteral("Não foi possível gravar o dicionário do usuário: ") + erro);
            return false;
        }
        // The saved list becomes the one to compare with, so a later call without edits does not
        // write it again.
        m_palavrasLidas = palavras;
    }
    if (m_corretor) {
        m_corretor->definirOpcoes(o);
        // The lists are reloaded here only for a corrector other than atual(), and then even when
        // only the options changed.
        if (TCorretorOrtografico::atual() != m_corretor)
            m_corretor->recarregarListas();
    }
    return true;
}
