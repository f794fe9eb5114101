#include "VerificacaoOrtografica.h"

#include "Comum/JanelaModal.h"
#include "Dialogos.h"
#include "Editor/Ortografia/CorretorOrtografico.h"
#include "Ostrak_RotinasGerais.h"
#include "WPRichText.h"
#include "EspacamentoDeLinhas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QVBoxLayout>

#include <optional>

TFormVerificacaoOrtografica *FormVerificacaoOrtografica = nullptr;

const QString TFormVerificacaoOrtografica::kFimDaVerificacao = QStringLiteral("A verificação ortográfica foi concluída.");

namespace {

// Replaces the selection of `c` by `nova` with the formatting of the word's first letter.
void trocar(QTextCursor &c, const QString &nova)
{
    QTextCursor formato(c.document());
    formato.setPosition(c.selectionStart() + 1);
    const EspacamentoDeLinhas::Edicao edicao(c);
    c.insertText(nova, formato.charFormat());
}

} // namespace

// ---------------------------------------------------------------------------------------------

TVerificacaoDoDocumento::TVerificacaoDoDocumento(QTextDocument *documento, TCorretorOrtografico *corretor)
    : m_documento(documento)
    , m_corretor(corretor)
    , m_posicao(documento)
{
}

void TVerificacaoDoDocumento::apagarTextoElevado(const QTextBlock &bloco, int de, QString &texto)
{
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.charFormat().verticalAlignment() != QTextCharFormat::AlignSuperScript)
            continue;
        const int a = qMax(0, f.position() - bloco.position() - de);
        const int z = qMin(int(texto.size()), f.position() + f.length() - bloco.position() - de);
        for (int i = a; i < z; ++i)
            texto[i] = u' ';
    }
}

QTextCursor TVerificacaoDoDocumento::proxima()
{
    m_atual = QTextCursor();
    m_palavra.clear();
    for (QTextBlock b = m_documento->findBlock(m_posicao.position()); b.isValid(); b = b.next()) {
        const QString texto = b.text();
        QString verificado = texto;
        apagarTextoElevado(b, 0, verificado);
        for (const TrechoDeTexto &t : m_corretor->palavrasErradas(verificado)) {
            if (b.position() + t.inicio < m_posicao.position())
                continue;
            m_atual = QTextCursor(m_documento);
            m_atual.setPosition(b.position() + t.inicio);
            m_atual.setPosition(b.position() + t.fim(), QTextCursor::KeepAnchor);
            m_palavra = texto.mid(t.inicio, t.tamanho);
            m_posicao.setPosition(b.position() + t.fim());
            return m_atual;
        }
    }
    m_posicao.movePosition(QTextCursor::End);
    return m_atual;
}

void TVerificacaoDoDocumento::ignorarTodas()
{
    m_corretor->ignorarSempre(m_palavra);
}

bool TVerificacaoDoDocumento::adicionar(QString *erro)
{
    return m_corretor->adicionarAoDicionario(m_palavra, erro);
}

void TVerificacaoDoDocumento::alterar(const QString &nova)
{
    if (m_atual.isNull() || !m_atual.hasSelection() || m_atual.selectedText() != m_palavra)
        return;
    trocar(m_atual, nova);
    m_posicao.setPosition(m_atual.position());
    m_corretor->aprenderCorrecao(m_palavra, nova);
}

int TVerificacaoDoDocumento::alterarTodas(const QString &nova)
{
    if (m_palavra.isEmpty())
        return 0;
    const bool atualValida = !m_atual.isNull() && m_atual.selectedText() == m_palavra;
    std::optional<EspacamentoDeLinhas::Edicao> lote(std::in_place, QTextCursor(m_documento));
    int trocas = 0;
    for (QTextBlock b = m_documento->begin(); b.isValid(); b = b.next()) {
        const QString texto = b.text();
        const QList<TrechoDeTexto> palavras = TCorretorOrtografico::palavrasDoTexto(texto);
        // From the end of the paragraph, so the places still to change do not move.
        for (auto t = palavras.crbegin(); t != palavras.crend(); ++t) {
            if (QStringView(texto).mid(t->inicio, t->tamanho) != m_palavra || (atualValida && b.position() + t->inicio == m_atual.selectionStart()))
                continue;
            QTextCursor c(m_documento);
            c.setPosition(b.position() + t->inicio);
            c.setPosition(b.position() + t->fim(), QTextCursor::KeepAnchor);
            trocar(c, nova);
            ++trocas;
        }
    }
    // The current one last: the walk goes on after it.
    if (atualValida) {
        alterar(nova);
        ++trocas;
    }
    lote.reset();
    return trocas;
}

// ---------------------------------------------------------------------------------------------

TFormVerificacaoOrtografica::TFormVerificacaoOrtografica(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVerificacaoOrtografica"));
    setWindowTitle(QStringLiteral("Verificar ortografia"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    lblNaoConsta = new QLabel(QStringLiteral("Não consta no dicionário:"), this);
    lblNaoConsta->setObjectName(QStringLiteral("lblNaoConsta"));
    memContexto = new QTextEdit(this);
    memContexto->setObjectName(QStringLiteral("memContexto"));
    memContexto->setReadOnly(true);
    memContexto->setFixedHeight(70);
    auto *lblAlterarPara = new QLabel(QStringLiteral("Alterar &para:"), this);
    edtAlterarPara = new QLineEdit(this);
    edtAlterarPara->setObjectName(QStringLiteral("edtAlterarPara"));
    lblAlterarPara->setBuddy(edtAlterarPara);
    auto *lblSugestoes = new QLabel(QStringLiteral("&Sugestões:"), this);
    lbSugestoes = new QListWidget(this);
    lbSugestoes->setObjectName(QStringLiteral("lbSugestoes"));
    lblSugestoes->setBuddy(lbSugestoes);
    btnIgnorar = botao("btnIgnorar", QStringLiteral("&Ignorar"));
    btnIgnorarTodas = botao("btnIgnorarTodas", QStringLiteral("Ignorar &todas"));
    btnAdicionar = botao("btnAdicionar", QStringLiteral("A&dicionar"));
    btnAlterar = botao("btnAlterar", QStringLiteral("&Alterar"));
    btnAlterarTodas = botao("btnAlterarTodas", QStringLiteral("Alterar t&odas"));
    btnFechar = botao("btnFechar", QStringLiteral("&Fechar"));

    auto *grade = new QGridLayout(this);
    grade->addWidget(lblNaoConsta, 0, 0);
    grade->addWidget(memContexto, 1, 0);
    auto *ignorar = new QVBoxLayout;
    ignorar->addWidget(btnIgnorar);
    ignorar->addWidget(btnIgnorarTodas);
    ignorar->addWidget(btnAdicionar);
    ignorar->addStretch();
    grade->addLayout(ignorar, 1, 1);
    grade->addWidget(lblAlterarPara, 2, 0);
    grade->addWidget(edtAlterarPara, 3, 0);
    grade->addWidget(lblSugestoes, 4, 0);
    grade->addWidget(lbSugestoes, 5, 0);
    auto *alterar = new QVBoxLayout;
    alterar->addWidget(btnAlterar);
    alterar->addWidget(btnAlterarTodas);
    alterar->addStretch();
    alterar->addWidget(btnFechar);
    grade->addLayout(alterar, 3, 1, 3, 1);
    resize(520, 360);

    const auto protegido = [this](std::function<void()> f) { return [f] { Executa_Protegido(f); }; };
    connect(btnIgnorar, &QPushButton::clicked, this, protegido([this] { avancar(); }));
    connect(btnIgnorarTodas, &QPushButton::clicked, this, protegido([this] {
                m_verificacao->ignorarTodas();
                avancar();
            }));
    connect(btnAdicionar, &QPushButton::clicked, this, protegido([this] {
                QString erro;
                if (!m_verificacao->adicionar(&erro))
                    Dialogos::Erro(QStringLiteral("Não foi possível adicionar a palavra ao dicionário: ") + erro);
                avancar();
            }));
    connect(btnAlterar, &QPushButton::clicked, this, protegido([this] {
                m_verificacao->alterar(edtAlterarPara->text());
                avancar();
            }));
    connect(btnAlterarTodas, &QPushButton::clicked, this, protegido([this] {
                m_verificacao->alterarTodas(edtAlterarPara->text());
                avancar();
            }));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbSugestoes, &QListWidget::currentTextChanged, this, [this](const QString &s) {
        if (lbSugestoes->currentItem() && (lbSugestoes->currentItem()->flags() & Qt::ItemIsEnabled))
            edtAlterarPara->setText(s);
    });
    connect(lbSugestoes, &QListWidget::itemDoubleClicked, btnAlterar, &QPushButton::click);
    connect(edtAlterarPara, &QLineEdit::textChanged, this, [this](const QString &t) {
        const bool troca = !t.trimmed().isEmpty() && m_verificacao && t != m_verificacao->palavra();
        btnAlterar->setEnabled(troca);
        btnAlterarTodas->setEnabled(troca);
        btnAlterar->setDefault(troca);
    });
}

TFormVerificacaoOrtografica::~TFormVerificacaoOrtografica()
{
    delete m_verificacao;
}

void TFormVerificacaoOrtografica::verificar(TWPRichText *editor, TCorretorOrtografico *corretor)
{
    m_editor = editor;
    m_corretor = corretor;
    delete m_verificacao;
    m_verificacao = new TVerificacaoDoDocumento(editor->document(), corretor);
    Centraliza_na_Janela_Principal(this);
    avancar();
}

void TFormVerificacaoOrtografica::avancar()
{
    const QTextCursor c = m_verificacao->proxima();
    if (c.isNull()) {
        // The end of the document: the caller tells the physician.
        QTextCursor fim = m_editor->textCursor();
        fim.clearSelection();
        m_editor->setTextCursor(fim);
        accept();
        return;
    }
    m_editor->setTextCursor(c);
    m_editor->ensureCursorVisible();
    mostrar();
    naoCobrirAPalavra();
}

// Moves the window below the word in the editor, or above it when there is no room below, when
// it would hide it.
void TFormVerificacaoOrtografica::naoCobrirAPalavra()
{
    const QRect cursor = m_editor->retanguloDoCursor();
    const QRect palavra(m_editor->viewport()->mapToGlobal(cursor.topLeft()), cursor.size());
    QRect janela = frameGeometry();
    if (!janela.intersects(palavra.adjusted(-8, -8, 8, 8)) || !screen())
        return;
    const QRect tela = screen()->availableGeometry();
    if (palavra.bottom() + 16 + janela.height() <= tela.bottom())
        janela.moveTop(palavra.bottom() + 16);
    else
        janela.moveBottom(palavra.top() - 16);
    move(janela.topLeft());
}

void TFormVerificacaoOrtografica::mostrar()
{
    const QTextCursor c = m_verificacao->atual();
    const QString texto = c.block().text();
    const int inicio = c.selectionStart() - c.block().position();
    const int fim = c.selectionEnd() - c.block().position();
    // The paragraph around the word, the word in red.
    const int de = qMax(0, inicio - 120), ate = qMin(int(texto.size()), fim + 120);
    const auto limpo = [](QString t) { return t.replace(QChar::ObjectReplacementCharacter, QString()).toHtmlEscaped(); };
    memContexto->setHtml((de > 0 ? QStringLiteral("…") : QString()) + limpo(texto.mid(de, inicio - de)) + QStringLiteral("<b><font color=\"red\">")
                         + limpo(texto.mid(inicio, fim - inicio)) + QStringLiteral("</font></b>") + limpo(texto.mid(fim, ate - fim))
                         + (ate < texto.size() ? QStringLiteral("…") : QString()));

    lbSugestoes->clear();
    const QStringList sugestoes = m_corretor->sugestoes(m_verificacao->palavra());
    if (sugestoes.isEmpty()) {
        auto *item = new QListWidgetItem(QStringLiteral("(sem sugestões)"), lbSugestoes);
        item->setFlags(Qt::NoItemFlags);
        edtAlterarPara->setText(m_verificacao->palavra());
    } else {
        lbSugestoes->addItems(sugestoes);
        lbSugestoes->setCurrentRow(0);
        edtAlterarPara->setText(sugestoes.first());
    }
    edtAlterarPara->setFocus();
    edtAlterarPara->selectAll();
}
