#include "Dialogos.h"

#include "Ostrak_RotinasGerais.h"

namespace Dialogos {
namespace {

// Without a screen: log what would have been asked and take the default button.
class ManipuladorSemTela : public Manipulador
{
public:
    int mostrar(const Mensagem &m) override
    {
        Alimenta_Log(QStringLiteral("Caixa de mensagem sem tela (%1): %2").arg(m.titulo, m.texto));
        return m.padrao;
    }
    std::optional<QString> escolherArquivo(const PedidoDeArquivo &) override { return std::nullopt; }
};

ManipuladorSemTela g_semTela;
Manipulador *g_atual = &g_semTela;
QString g_titulo = QStringLiteral("Velmora US");

} // namespace

FilaDeRespostas::FilaDeRespostas()
    : m_anterior(instalar(this))
{
}

FilaDeRespostas::~FilaDeRespostas()
{
    instalar(m_anterior);
}

QStringList FilaDeRespostas::textos() const
{
    QStringList r;
    for (const Mensagem &m : m_perguntas)
        r.append(m.texto);
    return r;
}

void FilaDeRespostas::limpar()
{
    m_respostas.clear();
    m_arquivos.clear();
    m_marcacoes.clear();
    m_perguntas.clear();
    m_pedidos.clear();
}

int FilaDeRespostas::mostrar(const Mensagem &m)
{
    m_perguntas.append(m);
    int resposta;
    if (!m_respostas.isEmpty())
        resposta = m_respostas.takeFirst();
    else if (m.botoes.size() == 1)
        resposta = m.botoes.first().resultado;
    else
        resposta = semResposta(m);
    respondida(m, resposta);
    return resposta;
}

std::optional<QString> FilaDeRespostas::escolherArquivo(const PedidoDeArquivo &p)
{
    m_pedidos.append(p);
    if (!m_arquivos.isEmpty())
        return m_arquivos.takeFirst();
    return arquivoSemResposta(p);
}

int FilaDeRespostas::mostrarComMarcacoes(Mensagem &m)
{
    const int resposta = mostrar(m);
    if (!m_marcacoes.isEmpty()) {
        const QList<bool> estados = m_marcacoes.takeFirst();
        for (int i = 0; i < m.marcacoes.size() && i < estados.size(); ++i)
            m.marcacoes[i].marcada = estados[i];
    }
    return resposta;
}

Manipulador *instalar(Manipulador *m)
{
    Manipulador *anterior = g_atual;
    g_atual = m ? m : &g_semTela;
    return anterior;
}

Manipulador *atual()
{
    return g_atual;
}

int mostrar(const Mensagem &m)
{
    return g_atual->mostrar(m);
}

int mostrarComMarcacoes(Mensagem &m)
{
    return g_atual->mostrarComMarcacoes(m);
}

std::optional<QString> escolherArquivo(const PedidoDeArquivo &p)
{
    return g_atual->escolherArquivo(p);
}

void definirTituloDoAplicativo(const QString &titulo)
{
    g_titulo = titulo;
}

QString rotuloPadrao(int resultado)
{
    switch (resultado) {
    case mrOk:
        return QStringLiteral("OK");
    case mrCancel:
        return QStringLiteral("Cancelar");
    case mrAbort:
        return QStringLiteral("Abortar");
    case mrRetry:
        return QStringLiteral("Repetir");
    case mrIgnore:
        return QStringLiteral("Ignorar");
    case mrYes:
        return QStringLiteral("Sim");
    case mrNo:
        return QStringLiteral("Não");
    case mrClose:
        return QStringLiteral("Fechar");
    default:
        return QString();
    }
}

int MessageDlg(const QString &texto, Tipo tipo, const QList<int> &botoes, int padrao, const QString &titulo)
{
    Mensagem m;
    m.tipo = tipo;
    m.titulo = titulo.isEmpty() ? g_titulo : titulo;
    m.texto = texto;
    for (int b : botoes)
        m.botoes.append({b, rotuloPadrao(b)});
    m.padrao = padrao;
    // Esc answers Cancel, or No, or the only button there is.
    if (botoes.contains(mrCancel))
        m.escape = mrCancel;
    else if (botoes.contains(mrNo))
        m.escape = mrNo;
    else if (botoes.size() == 1)
        m.escape = botoes.first();
    return mostrar(m);
}

void Informacao(const QString &texto, const QString &titulo)
{
    MessageDlg(texto, Tipo::Informacao, {mrOk}, mrOk, titulo);
}

void ShowMessage(const QString &texto)
{
    Informacao(texto);
}

void Aviso(const QString &texto, const QString &titulo)
{
    MessageDlg(texto, Tipo::Aviso, {mrOk}, mrOk, titulo);
}

void Erro(const QString &texto, const QString &titulo)
{
    MessageDlg(texto, Tipo::Erro, {mrOk}, mrOk, titulo);
}

} // namespace Dialogos
