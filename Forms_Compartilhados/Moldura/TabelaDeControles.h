#pragma once
// The control tables of the exam forms: a section is a list of rows, one per control (kind, name,
// caption or items, initial value, width, centimetre default, limits, decimals, NORMAL box, kept by
// the reset), and TConstrutorDeSecao lays the rows out with layouts, so a section's height follows
// its content. Rows that repeat (cyst 1 to 4, nodule 1 to 6) come from one function (below).
//
// A row names its control; the builder sets the objectName, registers the control with the form
// (a name used twice fails at once), registers length fields, unit labels and NORMAL boxes, and
// gives the control its initial value. The form records every initial value after creation and
// the reset restores them (FormularioDeExame.h).
//
// A row may also fill the pointer the exam's code reads the control through, with one spelling
// for both: caixa(VELMORA_CONTROLE(chbFigadoNormal), "homogêneo") names the control
// "chbFigadoNormal" and sets the member chbFigadoNormal to it when it is built. The compiler checks
// the member; a member of another kind than the row's control fails when the form is built.
//
// Layout: rows go left to right on the current line; linha() starts the next line (with an
// indent); grupo() and bloco() open a container (a framed box with a caption, or an invisible one
// that holds one radio group) placed on the current line, which fim() closes. Radio buttons in one
// container form one group. grupo(...).contendo({...}) opens and closes it around its rows, so
// the braces close it.
//
// A repeated group (nodule 1 to 6, the two sides, a cyst) is one C++ function that returns its
// rows and the interlock rules of its controls (GrupoDeControles), binding each pointer it fills.

#include "Interlocks.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class TCampoNumerico;
class TFormularioDeExame;

// The name of a row and the pointer that the control built from it fills (VELMORA_CONTROLE).
struct VinculoDeControle {
    // The name is the member's own: the last word of the expression ("chbX" of c.chbX or m_laudo->chbX).
    template <typename T>
    VinculoDeControle(T *&ponteiro, const char *expressao)
        : nome(nomeDoMembro(expressao))
        , vincular([&ponteiro](QObject *controle) {
            ponteiro = qobject_cast<T *>(controle);
            return ponteiro != nullptr;
        })
    {
    }
    // A pointer of a repeated group (nodule 1 to 6, the sides) under the name built for it.
    template <typename T> static VinculoDeControle chamado(T *&ponteiro, const QString &nome)
    {
        VinculoDeControle v(ponteiro, "");
        v.nome = nome;
        return v;
    }
    static QString nomeDoMembro(const char *expressao);

    QString nome;
    std::function<bool(QObject *)> vincular;
};

// The row's name is the member's name, and the member receives the control the row builds.
#define VELMORA_CONTROLE(membro) VinculoDeControle((membro), #membro)

struct LinhaDeControle {
    enum class Tipo : unsigned char {
        Caixa, // check box
        Radio, // radio button
        Lista, // drop-down list that also takes typed text
        ListaFixa, // drop-down list of its items only
        ListaSemTeclado, // drop-down list chosen with the mouse only
        ListaQueAlarga, // drop-down list that widens while open
        Comprimento, // length field: kind, step and default follow the unit
        Numero, // number field without unit (velocity, index, volume in ml)
        Rotulo, // label
        RotuloDeUnidade, // label showing the unit, with a tail (", situado no")
        Botao,
        Data, // date field
        Edicao, // one line of free text (an area the physician types)
        Grupo, // framed box with a caption: the rows up to fim() go inside it
        Bloco, // invisible box: the rows up to fim() go inside it
        Fim, // closes the innermost Grupo or Bloco
        NovaLinha, // the next rows start a new line, indented by `largura`
        Espaco, // a gap of `largura` pixels on the line
        Sequencia, // the rows of `modelo`, in place (sequencia())
    };

    Tipo tipo;
    QString nome; // objectName; "%1".."%9" stand for the arguments in a template
    QString texto; // caption; list items joined by "|"; a unit label's tail; a number field's fixed text
    QString inicial; // a list's initial item (default: the first); a date's days before today
    int largura = 0; // width in pixels (0: natural); the gap or indent of Espaco and NovaLinha
    int larguraAberta = 0, larguraFechada = 0; // ListaQueAlarga
    double padraoCm = 0.0; // Comprimento: the default in centimetres (times the reset factor)
    double minimo = 0.0; // the limits; of a Comprimento, in millimetres whatever the unit (MedidasDosAchados.h: or in its unit)
    double maximo = 500.0;
    int casas = 1; // Numero: decimals
    double passo = 0.0; // Numero: step (0: one unit of the last decimal)
    bool marcadaInicial = false;
    bool caixaNormal = false; // NORMAL box: a click never unticks it
    bool desabilitadaInicial = false;
    bool mantidaNoReset = false; // the reset leaves it as it stands
    bool sempreInteiro = false; // Comprimento: whole numbers in both units
    bool justa = false; // Grupo, Bloco: as wide as its rows, not stretched
    bool dobravel = false; // Grupo without caption: folds to its first row's check box
    bool mantidaNaTrocaDeUnidade = false; // Numero: the unit switch leaves its value (the reset does not)
    bool semItemInicial = false; // a list that starts with no item chosen (an empty text)
    QString dica; // tooltip
    QString nomeNaMensagem; // Comprimento, Numero: how the empty-field message names it
    int algarismos = 3; // Comprimento, Numero: the digits of the largest measure it shows whole
    std::vector<LinhaDeControle> modelo; // Sequencia
    // Fills the exam's pointer with the control built from this row (VELMORA_CONTROLE).
    std::function<bool(QObject *)> vincular;

    // ---- Modifiers, chained after the row functions below -------------------------------------
    // clang-format off
    LinhaDeControle &marcada() { marcadaInicial = true; return *this; }
    LinhaDeControle &normal() { caixaNormal = marcadaInicial = true; return *this; }
    LinhaDeControle &desabilitada() { desabilitadaInicial = true; return *this; }
    LinhaDeControle &mantida() { mantidaNoReset = true; return *this; }
    LinhaDeControle &com(int larguraEmPixels) { largura = larguraEmPixels; return *this; }
    LinhaDeControle &limites(double min, double max) { minimo = min; maximo = max; return *this; }
    LinhaDeControle &passoDe(double p) { passo = p; return *this; }
    LinhaDeControle &itemInicial(const QString &item) { inicial = item; return *this; }
    LinhaDeControle &inteiro() { sempreInteiro = true; return *this; }
    LinhaDeControle &foraDaTrocaDeUnidade() { mantidaNaTrocaDeUnidade = true; return *this; }
    LinhaDeControle &comDica(const QString &d) { dica = d; return *this; }
    // A measurement named in the message of a report it stops by holding no number, where the
    // section's caption would not tell it apart ("cisto de Baker (joelho direito)").
    LinhaDeControle &naMensagem(const QString &nome) { nomeNaMensagem = nome; return *this; }
    // A field whose measures never take three digits (a kidney stone of 99 mm at most): it is
    // widened only as far as that many digits need.
    LinhaDeControle &comAlgarismos(int n) { algarismos = n; return *this; }
    LinhaDeControle &justaAoConteudo() { justa = true; return *this; }
    LinhaDeControle &queDobra() { dobravel = true; return *this; }
    LinhaDeControle &semItem() { semItemInicial = true; return *this; }
    // A grupo() or bloco() with its rows inside and its fim() after them, in place:
    //     grupo("gbTireoideNodulo1", QString()).com(918).contendo({lista(...), linha(), ...}),
    // Any other row fails at once (EVelmora).
    LinhaDeControle contendo(std::vector<LinhaDeControle> linhas) const;
    // clang-format on
};
using TabelaDeControles = std::vector<LinhaDeControle>;

// The rows of one repeated group and the rules of its controls, returned by the one function that
// writes the group (a nodule, a side, a cyst): the rows go in the table with sequencia(), the rules
// where the form adds its rules, so both keep the order of the form's other rows and rules.
struct GrupoDeControles {
    TabelaDeControles linhas;
    QList<RegraDeInterlock> regras;

    // The names of the group's controls, boxes included, in the order of its rows (for a rule or
    // a routine that acts on the whole group).
    QStringList nomes() const;
};

// ---- Rows ------------------------------------------------------------------------------------------
namespace Linhas {
LinhaDeControle caixa(const QString &nome, const QString &texto);
LinhaDeControle radio(const QString &nome, const QString &texto);
// Items joined by "|".
LinhaDeControle lista(const QString &nome, const QString &itens, int largura = 0);
LinhaDeControle listaFixa(const QString &nome, const QString &itens, int largura = 0);
LinhaDeControle listaSemTeclado(const QString &nome, const QString &itens, int largura = 0);
// Drawn `largura` wide, `aberta` while open and `fechada` after closing.
LinhaDeControle listaQueAlarga(const QString &nome, const QString &itens, int largura, int aberta, int fechada);
LinhaDeControle comprimento(const QString &nome, double padraoCm, int largura = 52);
// A length field that keeps a fixed text in both units (the splenic-vein velocity).
LinhaDeControle comprimentoFixo(const QString &nome, const QString &texto, int largura = 52);
LinhaDeControle numerico(const QString &nome, const QString &texto, int casas = 0, int largura = 52);
// An index field (resistivity, pulsatility, acceleration): -4 to 4 in steps of 0.01, two decimals.
LinhaDeControle indice(const QString &nome, const QString &texto, int largura = 52);
// A velocity field in cm/s: whole numbers from 0 to 500.
LinhaDeControle velocidade(const QString &nome, const QString &texto, int largura = 52);
LinhaDeControle rotulo(const QString &texto, const QString &nome = QString());
LinhaDeControle unidade(const QString &nome = QString(), const QString &cauda = QString());
LinhaDeControle botao(const QString &nome, const QString &texto, int largura = 0);
LinhaDeControle data(const QString &nome, int diasAntesDeHoje);
// One line of free text, empty at creation; the reset empties it again.
LinhaDeControle edicao(const QString &nome, int largura = 0);
LinhaDeControle grupo(const QString &nome, const QString &titulo);
LinhaDeControle bloco(const QString &nome = QString());
LinhaDeControle fim();
LinhaDeControle linha(int recuo = 0);
LinhaDeControle espaco(int pixels);
// Rows a C++ function returns, in place (one side of a mirrored group, whose members it binds):
//     sequencia(medidasDoRim("Direito", VELMORA_CONTROLE(nudComprimentoRimDireito), ...)),
LinhaDeControle sequencia(TabelaDeControles linhas);
// The rows of several groups, one group after the other, in place; regrasDosGrupos() gives their
// rules in the same order:
//     sequencia(nodulos), ...          interlocks().adicionar(regrasDosGrupos(nodulos));
LinhaDeControle sequencia(const std::vector<GrupoDeControles> &grupos);
QList<RegraDeInterlock> regrasDosGrupos(const std::vector<GrupoDeControles> &grupos);
// Tables written apart (a group a function returns, the rows that follow it), joined into one, in
// their order:
//     const TabelaDeControles cistos = juntar({cistoDeBaker, cistoParameniscal});
TabelaDeControles juntar(std::initializer_list<TabelaDeControles> tabelas);

// The same rows named by the member they fill: caixa(VELMORA_CONTROLE(chbFigadoNormal), "homogêneo").
LinhaDeControle caixa(const VinculoDeControle &controle, const QString &texto);
LinhaDeControle radio(const VinculoDeControle &controle, const QString &texto);
LinhaDeControle lista(const VinculoDeControle &controle, const QString &itens, int largura = 0);
LinhaDeControle listaFixa(const VinculoDeControle &controle, const QString &itens, int largura = 0);
LinhaDeControle listaSemTeclado(const VinculoDeControle &controle, const QString &itens, int largura = 0);
LinhaDeControle listaQueAlarga(const VinculoDeControle &controle, const QString &itens, int largura, int aberta, int fechada);
LinhaDeControle comprimento(const VinculoDeControle &controle, double padraoCm, int largura = 52);
LinhaDeControle comprimentoFixo(const VinculoDeControle &controle, const QString &texto, int largura = 52);
LinhaDeControle numerico(const VinculoDeControle &controle, const QString &texto, int casas = 0, int largura = 52);
LinhaDeControle indice(const VinculoDeControle &controle, const QString &texto, int largura = 52);
LinhaDeControle velocidade(const VinculoDeControle &controle, const QString &texto, int largura = 52);
LinhaDeControle rotulo(const QString &texto, const VinculoDeControle &controle);
LinhaDeControle unidade(const VinculoDeControle &controle, const QString &cauda = QString());
LinhaDeControle botao(const VinculoDeControle &controle, const QString &texto, int largura = 0);
LinhaDeControle data(const VinculoDeControle &controle, int diasAntesDeHoje);
LinhaDeControle edicao(const VinculoDeControle &controle, int largura = 0);
LinhaDeControle grupo(const VinculoDeControle &controle, const QString &titulo);
LinhaDeControle bloco(const VinculoDeControle &controle);
} // namespace Linhas

// Lays a table out inside a section's body, registering each control with the form.
class TConstrutorDeSecao
{
public:
    TConstrutorDeSecao(TFormularioDeExame &form, QWidget *corpo);
    ~TConstrutorDeSecao();

    // Builds the rows; a later call goes on where the last one stopped.
    void construir(const TabelaDeControles &tabela);
    // The height the body needs for what was built.
    int alturaDoConteudo() const;

private:
    struct Recipiente {
        QWidget *widget;
        QVBoxLayout *coluna;
        QHBoxLayout *linha;
    };
    void construirLinha(const LinhaDeControle &l);
    void colocar(QWidget *w, const LinhaDeControle &l);
    void novaLinha(int recuo);
    void fecharLinha();
    Recipiente &atual() { return m_pilha.back(); }

    TFormularioDeExame &m_form;
    QWidget *m_corpo;
    std::vector<Recipiente> m_pilha;
    // The number field just built when its unit is not the form's: a label right after it names it.
    TCampoNumerico *m_campoAntesDaUnidade = nullptr;
};
