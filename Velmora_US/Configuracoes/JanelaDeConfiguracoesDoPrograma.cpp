#include "JanelaDeConfiguracoesDoPrograma.h"

#include "Comum/CaixaDeRolagemVertical.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "IniFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// The wheel moves the scroll box 60 pixels per notch, wherever the pointer is inside it.
class RodaDaCaixaDeRolagem : public QObject
{
public:
    // clang-format off
    explicit RodaDaCaixaDeRolagem(QScrollArea *caixa) : QObject(caixa), m_caixa(caixa) {}
    // clang-format on

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Wheel)
            return false;
        const int passos = static_cast<QWheelEvent *>(e)->angleDelta().y() / 120;
        if (passos == 0)
            return false;
        QScrollBar *barra = m_caixa->verticalScrollBar();
        barra->setValue(barra->value() - 60 * passos);
        return true;
    }

private:
    QScrollArea *m_caixa;
};

QWidget *janelaPrincipalNaTela()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

TJanelaDeConfiguracoesDoPrograma::TJanelaDeConfiguracoesDoPrograma(const QString &classe, const QString &titulo, const QString &cabecalho,
                                                                   const QSize &area, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(classe);
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    resize(area);

    auto *coluna = new QVBoxLayout(this);
    auto *titulo1 = new QLabel(cabecalho, this);
    titulo1->setObjectName(QStringLiteral("Label1"));
    QFont f = titulo1->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    titulo1->setFont(f);
    coluna->addWidget(titulo1);

    ScrollBox1 = new TCaixaDeRolagemVertical(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFocusPolicy(Qt::StrongFocus);
    ScrollBox1->viewport()->installEventFilter(new RodaDaCaixaDeRolagem(ScrollBox1));
    m_conteudo = new QWidget;
    m_conteudo->setObjectName(QStringLiteral("pnlConteudo"));
    ScrollBox1->setWidget(m_conteudo);
    coluna->addWidget(ScrollBox1, 1);

    m_botoes = new QHBoxLayout;
    coluna->addLayout(m_botoes);
}

QPushButton *TJanelaDeConfiguracoesDoPrograma::adicionarBotao(const QString &nome, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(nome);
    b->setToolTip(dica);
    b->setAutoDefault(false);
    m_botoes->addWidget(b);
    return b;
}

void TJanelaDeConfiguracoesDoPrograma::separarBotoes()
{
    m_botoes->addStretch(1);
}

void TJanelaDeConfiguracoesDoPrograma::marcarAlterado()
{
    if (!m_carregando)
        Configuracoes_foram_alteradas = true;
}

void TJanelaDeConfiguracoesDoPrograma::acompanhar(QWidget *controle)
{
    const auto alterado = [this] { marcarAlterado(); };
    if (auto *b = qobject_cast<QAbstractButton *>(controle))
        connect(b, &QAbstractButton::toggled, this, alterado);
    else if (auto *e = qobject_cast<QLineEdit *>(controle))
        connect(e, &QLineEdit::textChanged, this, alterado);
    else if (auto *c = qobject_cast<QComboBox *>(controle)) {
        connect(c, &QComboBox::currentIndexChanged, this, alterado);
        if (c->isEditable())
            connect(c, &QComboBox::editTextChanged, this, alterado);
    }
}

std::unique_ptr<TOpcoesDeConfiguracao> TOpcoesDeConfiguracao::criar(QWidget *dono, QLayout *disposicao, std::initializer_list<Opcao> itens,
                                                                    int padrao, bool outroValorNoSegundo)
{
    auto g = std::make_unique<TOpcoesDeConfiguracao>();
    g->padrao = padrao;
    g->outroValorNoSegundo = outroValorNoSegundo;
    for (const auto &o : itens) {
        auto *r = new QRadioButton(QString::fromUtf8(o.rotulo), dono);
        r->setObjectName(QLatin1String(o.nome));
        disposicao->addWidget(r);
        g->opcoes.append({r, QString::fromUtf8(o.valor)});
    }
    g->opcoes.at(padrao).first->setChecked(true);
    return g;
}

TOpcoesDeConfiguracao *TJanelaDeConfiguracoesDoPrograma::opcoes(QWidget *dono, QLayout *disposicao,
                                                                std::initializer_list<TOpcoesDeConfiguracao::Opcao> itens, int padrao,
                                                                bool outroValorNoSegundo)
{
    m_opcoes.push_back(TOpcoesDeConfiguracao::criar(dono, disposicao, itens, padrao, outroValorNoSegundo));
    for (const auto &[radio, valor] : m_opcoes.back()->opcoes)
        acompanhar(radio);
    return m_opcoes.back().get();
}

void TOpcoesDeConfiguracao::mostrar(const QString &valor) const
{
    const QString v = sinonimos.value(valor, valor);
    for (const auto &[radio, valorDoRadio] : opcoes)
        if (valorDoRadio == v) {
            radio->setChecked(true);
            return;
        }
    opcoes.at(outroValorNoSegundo ? 1 : padrao).first->setChecked(true);
}

QString TOpcoesDeConfiguracao::valor() const
{
    for (const auto &[radio, valorDoRadio] : opcoes)
        if (radio->isChecked())
            return valorDoRadio;
    return opcoes.at(padrao).second;
}

void TJanelaDeConfiguracoesDoPrograma::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_mostrada)
        return;
    m_mostrada = true;
    // The window built its groups after it first measured the scroll box: measured again, the
    // window opens as wide as they need.
    ScrollBox1->updateGeometry();
    layout()->activate();
    if (QWidget *principal = janelaPrincipalNaTela())
        move(principal->geometry().center() - rect().center());
    Executa_Protegido([this] {
        m_carregando = true;
        try {
            ScrollBox1->setFocus();
            ScrollBox1->verticalScrollBar()->setValue(0);
            preencher();
        } catch (...) {
            m_carregando = false;
            throw;
        }
        m_carregando = false;
    });
    Configuracoes_foram_alteradas = false;
}

bool TJanelaDeConfiguracoesDoPrograma::Gravar()
{
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Gravar as alterações efetuadas?"), QStringLiteral("Confirmação"), BotaoPadrao::Nao) != ID_SIM) {
        Configuracoes_foram_alteradas = false;
        fechar();
        return true;
    }
    QString erro;
    bool gravou = false;
    // Confirmed: a settings file that could not be read is kept aside and written anew.
    TIniFile::SubstituicaoConfirmada confirmada;
    try {
        gravou = gravarConfiguracoes(&erro);
    } catch (const EProcessoEncerrado &) {
        throw;
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    if (!gravou) {
        if (!erro.isEmpty()) {
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
            Dialogos::Erro(QStringLiteral("Não foi possível gravar as configurações:\r\n") + erro);
        }
        return false;
    }
    confirmada.concluir();
    Configuracoes_foram_alteradas = false;
    Executa_Protegido([this] { aplicar(); });
    fechar();
    return true;
}

bool TJanelaDeConfiguracoesDoPrograma::FormCloseQuery()
{
    return !Configuracoes_foram_alteradas || Gravar();
}

void TJanelaDeConfiguracoesDoPrograma::fechar()
{
    // Inside the close query the window is closing already: it only learns that it may.
    if (m_consultandoFechamento) {
        m_podeFechar = true;
        return;
    }
    m_fechando = true;
    close();
    m_fechando = false;
}

void TJanelaDeConfiguracoesDoPrograma::closeEvent(QCloseEvent *evento)
{
    bool pode = m_fechando || !Configuracoes_foram_alteradas;
    if (!pode) {
        m_consultandoFechamento = true;
        m_podeFechar = false;
        Executa_Protegido([this] { FormCloseQuery(); });
        m_consultandoFechamento = false;
        // A refused entry or a failed write keeps the window open with the edits.
        pode = m_podeFechar;
    }
    if (!pode) {
        evento->ignore();
        return;
    }
    evento->accept();
    done(QDialog::Accepted);
}

void TJanelaDeConfiguracoesDoPrograma::reject()
{
    close();
}
