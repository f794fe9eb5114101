#pragma once
// The one seam through which every message box, question, file picker and folder picker of both
// programs goes. The application installs the widget implementation at start; the update service
// keeps the default one (no screen: the box is logged and its default button taken); tests
// install a scripted one that answers from a queue and records what was asked.

#include <QList>
#include <QString>
#include <optional>

namespace Dialogos {

// Lembrete: the flashing yes/no reminder of the report generators (the application shows its own
// window for it).
enum class Tipo { Informacao, Aviso, Erro, Confirmacao, Personalizado, Lembrete };

// The modal results of the buttons, with the numbers the system's callers compare against.
enum Resultado : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrClose = 8,
};

struct Botao {
    int resultado = mrOk;
    QString rotulo;        // the text the button shows ("OK", "Sim", "Não", "Fechar")
};

struct Mensagem {
    Tipo tipo = Tipo::Informacao;
    QString titulo;        // window caption
    QString texto;
    QList<Botao> botoes;
    int padrao = mrOk;     // default button (Enter)
    int escape = mrCancel; // result of Esc or closing the box
};

struct PedidoDeArquivo {
    enum class Modo { Abrir, Salvar, Pasta };
    Modo modo = Modo::Abrir;
    QString titulo;
    QString pastaInicial;
    QString filtro;        // "Arquivos RTF (*.rtf);;Todos (*)"
    QString nomeSugerido;
};

class Manipulador
{
public:
    virtual ~Manipulador() = default;
    virtual int mostrar(const Mensagem &m) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> escolherArquivo(const PedidoDeArquivo &p) = 0;
};

// Installs a handler (not owned) and returns the previous one; nullptr restores the default.
Manipulador *instalar(Manipulador *m);
Manipulador *atual();

int mostrar(const Mensagem &m);
std::optional<QString> escolherArquivo(const PedidoDeArquivo &p);

// The application title used as the caption of boxes that name none ("Velmora US").
QString tituloDoAplicativo();
void definirTituloDoAplicativo(const QString &titulo);

// Standard boxes.
void ShowMessage(const QString &texto);                                   // information, OK
void Informacao(const QString &texto, const QString &titulo = QString()); // information, OK
void Aviso(const QString &texto, const QString &titulo = QString());      // warning, OK
void Erro(const QString &texto, const QString &titulo = QString());       // error, OK
// A box of the given kind with the given buttons (modal results with their usual Portuguese labels).
int MessageDlg(const QString &texto, Tipo tipo, const QList<int> &botoes, int padrao, const QString &titulo = QString());
QString rotuloPadrao(int resultado);

} // namespace Dialogos
