#pragma once
// The one seam through which every message box, question, file picker and folder picker of both
// programs goes. The application installs the widget implementation at start; the update service
// keeps the default one (no screen: the box is logged and its default button taken); tests
// install a scripted one that answers from a queue and records what was asked.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Dialogos {

// Lembrete: the flashing yes/no reminder of the report generators (the application shows its own
// window for it).
enum class Tipo { Informacao, Aviso, Erro, Confirmacao, Personalizado, Lembrete };

// The modal results of the buttons, with the numbers the system's callers compare against.
enum Resultado : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
};

struct Botao {
    int resultado = mrOk;
    QString rotulo; // the text the button shows ("OK", "Sim", "Não", "Fechar")
};

// A check box of a question box (the configuration-set questions): its caption, its top edge in
// pixels and its state, which mostrarComMarcacoes updates.
struct Marcacao {
    QString rotulo;
    int topo = 0;
    bool marcada = false;
};

// Where the parts of a box with check boxes stand, in pixels: the buttons' top edge, the box's
// height, the check boxes' width, and how far left of the box's middle (half its width, rounded
// to the nearest whole number, an exact half to the even one) the check boxes begin.
struct LeiauteDeMarcacoes {
    int topoDosBotoes = 0;
    int altura = 0;
    int larguraDasMarcacoes = 0;
    int deslocamento = 0;
};

struct Mensagem {
    Tipo tipo = Tipo::Informacao;
    QString titulo; // window caption
    QString texto;
    QList<Botao> botoes;
    int padrao = mrOk; // default button (Enter)
    int escape = mrCancel; // result of Esc or closing the box
    QList<Marcacao> marcacoes; // only through mostrarComMarcacoes
    LeiauteDeMarcacoes leiaute;
};

struct PedidoDeArquivo {
    enum class Modo { Abrir, Salvar, Pasta };
    Modo modo = Modo::Abrir;
    QString titulo;
    QString pastaInicial;
    QString filtro; // "Arquivos RTF (*.rtf);;Todos (*)"
    QString nomeSugerido;
    QString extensaoPadrao; // added to a name typed without one ("FRS")
    bool confirmarSubstituicao = true; // Salvar: the picker asks before naming an existing file
};

class Manipulador
{
public:
    virtual ~Manipulador() = default;
    virtual int mostrar(const Mensagem &m) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> escolherArquivo(const PedidoDeArquivo &p) = 0;
    // A box with check boxes: the button pressed, with the boxes' states left in m.marcacoes.
    // Without a check-box form of its own a handler shows the plain box and the states stay.
    virtual int mostrarComMarcacoes(Mensagem &m) { return mostrar(m); }
};

// Answers boxes from a queue of results and file pickers from a queue of paths, and records all
// that was asked; installed while it exists. A box with a single button is answered with it; a
// box or picker with nothing queued goes to semResposta / arquivoSemResposta. The scripted
// handlers of the tests and of the program's automation script build on it.
class FilaDeRespostas : public Manipulador
{
public:
    FilaDeRespostas();
    ~FilaDeRespostas() override;
    FilaDeRespostas(const FilaDeRespostas &) = delete;
    FilaDeRespostas &operator=(const FilaDeRespostas &) = delete;

    // clang-format off
    void responder(int resultado) { m_respostas.append(resultado); }
    void responderArquivo(std::optional<QString> caminho) { m_arquivos.append(std::move(caminho)); }
    // The states the next box with check boxes ends with (one per box, in order); without one
    // queued the boxes keep their initial states. perguntas() keeps the initial states.
    void responderMarcacoes(QList<bool> estados) { m_marcacoes.append(std::move(estados)); }

    const QList<Mensagem> &perguntas() const { return m_perguntas; }
    const QList<PedidoDeArquivo> &pedidosDeArquivo() const { return m_pedidos; }
    QStringList textos() const;   // the texts of every box shown, in order
    // clang-format on
    // Answers queued that no box, and paths that no picker, has used yet.
    int pendentes() const { return int(m_respostas.size()); }
    int arquivosPendentes() const { return int(m_arquivos.size()); }
    void limpar();

    int mostrar(const Mensagem &m) override;
    std::optional<QString> escolherArquivo(const PedidoDeArquivo &p) override;
    int mostrarComMarcacoes(Mensagem &m) override;

protected:
    // The result of a box with no answer queued (the default gives its Esc result).
    // clang-format off
    virtual int semResposta(const Mensagem &m) { return m.escape; }
    // The path of a picker with no answer queued (the default cancels).
    virtual std::optional<QString> arquivoSemResposta(const PedidoDeArquivo &) { return std::nullopt; }
    // Told of every box and its answer, after the answer was chosen.
    virtual void respondida(const Mensagem &, int) {}

private:
    Manipulador *m_anterior;
    // clang-format on
    QList<int> m_respostas;
    QList<std::optional<QString>> m_arquivos;
    QList<QList<bool>> m_marcacoes;
    QList<Mensagem> m_perguntas;
    QList<PedidoDeArquivo> m_pedidos;
};

// Installs a handler (not owned) and returns the previous one; nullptr restores the default.
Manipulador *instalar(Manipulador *m);
Manipulador *atual();

int mostrar(const Mensagem &m);
int mostrarComMarcacoes(Mensagem &m);
std::optional<QString> escolherArquivo(const PedidoDeArquivo &p);

// The application title used as the caption of boxes that name none ("Velmora US").
void definirTituloDoAplicativo(const QString &titulo);

// Standard boxes.
void ShowMessage(const QString &texto); // information, OK
void Informacao(const QString &texto, const QString &titulo = QString()); // information, OK
void Aviso(const QString &texto, const QString &titulo = QString()); // warning, OK
void Erro(const QString &texto, const QString &titulo = QString()); // error, OK
// A box of the given kind with the given buttons (modal results with their usual Portuguese labels).
int MessageDlg(const QString &texto, Tipo tipo, const QList<int> &botoes, int padrao, const QString &titulo = QString());
QString rotuloPadrao(int resultado);

} // namespace Dialogos
