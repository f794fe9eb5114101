/*
 * Turns the row tables of the exam forms into widgets. The functions in Linhas fill plain row
 * values and create no widget; the overloads that take a VinculoDeControle add the callback that
 * sets the form's pointer. TConstrutorDeSecao::construir() flattens nested sequences, then hands
 * the rows in order to construirLinha(), which creates the widget and passes it to colocar() for
 * naming, sizing, layout, registration and binding. A stack of containers holds the position: a
 * group or block pushes an entry, fim() pops it, and the top entry receives the next control.
 */
#include "TabelaDeControles.h"

#include "Comum/Configuracoes.h"
#include "ControlesDoExame.h"
#include "FormularioDeExame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Spacing between the controls of a line and between lines (design pixels).
constexpr int kEspacoNaLinha = 4;
constexpr int kEspacoEntreLinhas = 2;
// Fields and lists stand a little taller than captions.
constexpr int kAlturaDeCampo = 22;

// The members not set here keep the defaults of the struct, such as limits 0 to 500 and one
// decimal, so a row function writes only what differs for its kind.
LinhaDeControle fazer(LinhaDeControle::Tipo tipo, const QString &nome = QString(), const QString &texto = QString())
{
    LinhaDeControle l{tipo};
    l.nome = nome;
    l.texto = texto;
    return l;
}

// Depth first and in place: A, a sequence of B and a sequence of C, then D comes out as A, B, C,
// D. Rows are appended, so saida must be another table than the one being walked.
void expandir(const TabelaDeControles &tabela, TabelaDeControles &saida)
{
    for (const LinhaDeControle &l : tabela) {
        if (l.tipo == LinhaDeControle::Tipo::Sequencia)
            expandir(l.modelo, saida);
        else
            saida.push_back(l);
    }
}

// Splitting an empty text would give one empty string, and the list would then open with a blank
// item.
QStringList itens(const QString &texto)
{
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('|'));
}

} // namespace

// ---- Rows --------------------------------------------------------------------------------------------

namespace Linhas {

using T = LinhaDeControle::Tipo;

LinhaDeControle caixa(const QString &nome, const QString &texto)
{
    return fazer(T::Caixa, nome, texto);
}
LinhaDeControle radio(const QString &nome, const QString &texto)
{
    return fazer(T::Radio, nome, texto);
}

// The joined items stay in texto until construirLinha() splits them.
LinhaDeControle lista(const QString &nome, const QString &itensDaLista, int largura)
{
    LinhaDeControle l = fazer(T::Lista, nome, itensDaLista);
    l.largura = largura;
    return l;
}

// Shares the fields of lista(); the changed kind is what keeps construirLinha() from making it
// editable.
LinhaDeControle listaFixa(const QString &nome, const QString &itensDaLista, int largura)
{
    LinhaDeControle l = lista(nome, itensDaLista, largura);
    l.tipo = T::ListaFixa;
    return l;
}

LinhaDeControle listaSemTeclado(const QString &nome, const QString &itensDaLista, int largura)
{
    LinhaDeControle l = lista(nome, itensDaLista, largura);
    l.tipo = T::ListaSemTeclado;
    return l;
}

// The drawn width is handed to the widget's constructor along with the other two, because
// colocar() fixes no width for this kind.
LinhaDeControle listaQueAlarga(const QString &nome, const QString &itensDaLista, int largura, int aberta, int fechada)
{
    LinhaDeControle l = lista(nome, itensDaLista, largura);
    l.tipo = T::ListaQueAlarga;
    l.larguraAberta = aberta;
    l.larguraFechada = fechada;
    return l;
}

// Leaves texto empty. A length row with text is treated by the builder as a field whose unit comes
// from the label after it.
LinhaDeControle comprimento(const QString &nome, double padraoCm, int largura)
{
    LinhaDeControle l = fazer(T::Comprimento, nome);
    l.padraoCm = padraoCm;
    l.largura = largura;
    return l;
}

LinhaDeControle comprimentoFixo(const QString &nome, const QString &texto, int largura)
{
    LinhaDeControle l = comprimento(nome, 0.0, largura);
    l.texto = texto;
    return l;
}

// The limits stay at 0 and 500 unless limites() is chained.
LinhaDeControle numerico(const QString &nome, const QString &texto, int casas, int largura)
{
    LinhaDeControle l = fazer(T::Numero, nome, texto);
    l.casas = casas;
    l.largura = largura;
    return l;
}

// The modifiers return a reference to the temporary row; returning by value copies it before the
// temporary ends.
LinhaDeControle indice(const QString &nome, const QString &texto, int largura)
{
    return numerico(nome, texto, 2, largura).limites(-4.0, 4.0).passoDe(0.01);
}

LinhaDeControle velocidade(const QString &nome, const QString &texto, int largura)
{
    return numerico(nome, texto, 0, largura).limites(0.0, 500.0);
}

// The text comes first here and the name second, the reverse of the other row functions.
LinhaDeControle rotulo(const QString &texto, const QString &nome)
{
    return fazer(T::Rotulo, nome, texto);
}
LinhaDeControle unidade(const QString &nome, const QString &cauda)
{
    return fazer(T::RotuloDeUnidade, nome, cauda);
}

LinhaDeControle botao(const QString &nome, const QString &texto, int largura)
{
    LinhaDeControle l = fazer(T::Botao, nome, texto);
    l.largura = largura;
    return l;
}

// The day count travels as text in inicial and is read back with toInt() when the field is built:
// 7 becomes "7" and then 7 again.
LinhaDeControle data(const QString &nome, int diasAntesDeHoje)
{
    LinhaDeControle l = fazer(T::Data, nome);
    l.inicial = QString::number(diasAntesDeHoje);
    return l;
}

LinhaDeControle edicao(const QString &nome, int largura)
{
    LinhaDeControle l = fazer(T::Edicao, nome);
    l.largura = largura;
    return l;
}
LinhaDeControle grupo(const QString &nome, const QString &titulo)
{
    return fazer(T::Grupo, nome, titulo);
}
LinhaDeControle bloco(const QString &nome)
{
    return fazer(T::Bloco, nome);
}
LinhaDeControle fim()
{
    return fazer(T::Fim);
}

// The indent is stored in largura, the same field that holds a control's width in other rows.
LinhaDeControle linha(int recuo)
{
    LinhaDeControle l = fazer(T::NovaLinha);
    l.largura = recuo;
    return l;
}

LinhaDeControle espaco(int pixels)
{
    LinhaDeControle l = fazer(T::Espaco);
    l.largura = pixels;
    return l;
}

// Taken by value and moved, so a table passed as a temporary is not copied again.
LinhaDeControle sequencia(TabelaDeControles linhas)
{
    LinhaDeControle l = fazer(T::Sequencia);
    l.modelo = std::move(linhas);
    return l;
}

// Wraps the rows of each group in a sequence of its own inside an outer one; expandir() undoes
// both levels. With no groups the result adds nothing to the table.
LinhaDeControle sequencia(const std::vector<GrupoDeControles> &grupos)
{
    TabelaDeControles linhas;
    for (const GrupoDeControles &g : grupos)
        linhas.push_back(sequencia(g.linhas));
    return sequencia(std::move(linhas));
}

QList<RegraDeInterlock> regrasDosGrupos(const std::vector<GrupoDeControles> &grupos)
{
    QList<RegraDeInterlock> regras;
    for (const GrupoDeControles &g : grupos)
        regras += g.regras;
    return regras;
}

// The elements of an initializer_list are const, so the rows are copied rather than moved.
TabelaDeControles juntar(std::initializer_list<TabelaDeControles> tabelas)
{
    TabelaDeControles linhas;
    for (const TabelaDeControles &t : tabelas)
        linhas.insert(linhas.end(), t.begin(), t.end());
    return linhas;
}

// ---- Rows that fill a pointer -----------------------------------------------------------------------

namespace {

// Copies of the row share the callback's reference to the same pointer variable, so that variable
// must still exist when the table is built. If the row is built twice, the pointer ends at the
// later control.
LinhaDeControle vinculada(LinhaDeControle l, const VinculoDeControle &v)
{
    l.vincular = v.vincular;
    return l;
}

} // namespace

// In this overload and those below, c.nome is a QString, so the inner call picks the function that
// takes a name and does not recurse.
LinhaDeControle caixa(const VinculoDeControle &c, const QString &texto)
{
    return vinculada(caixa(c.nome, texto), c);
}
LinhaDeControle radio(const VinculoDeControle &c, const QString &texto)
{
    return vinculada(radio(c.nome, texto), c);
}
LinhaDeControle lista(const VinculoDeControle &c, const QString &i, int largura)
{
    return vinculada(lista(c.nome, i, largura), c);
}
LinhaDeControle listaFixa(const VinculoDeControle &c, const QString &i, int largura)
{
    return vinculada(listaFixa(c.nome, i, largura), c);
}
LinhaDeControle listaSemTeclado(const VinculoDeControle &c, const QString &i, int largura)
{
    return vinculada(listaSemTeclado(c.nome, i, largura), c);
}
LinhaDeControle listaQueAlarga(const VinculoDeControle &c, const QString &i, int largura, int aberta, int fechada)
{
    return vinculada(listaQueAlarga(c.nome, i, largura, aberta, fechada), c);
}
LinhaDeControle comprimento(const VinculoDeControle &c, double padraoCm, int largura)
{
    return vinculada(comprimento(c.nome, padraoCm, largura), c);
}
LinhaDeControle comprimentoFixo(const VinculoDeControle &c, const QString &texto, int largura)
{
    return vinculada(comprimentoFixo(c.nome, texto, largura), c);
}
LinhaDeControle numerico(const VinculoDeControle &c, const QString &texto, int casas, int largura)
{
    return vinculada(numerico(c.nome, texto, casas, largura), c);
}
LinhaDeControle indice(const VinculoDeControle &c, const QString &texto, int largura)
{
    return vinculada(indice(c.nome, texto, largura), c);
}
LinhaDeControle velocidade(const VinculoDeControle &c, const QString &texto, int largura)
{
    return vinculada(velocidade(c.nome, texto, largura), c);
}
LinhaDeControle rotulo(const QString &texto, const VinculoDeControle &c)
{
    return vinculada(rotulo(texto, c.nome), c);
}
LinhaDeControle unidade(const VinculoDeControle &c, const QString &cauda)
{
    return vinculada(unidade(c.nome, cauda), c);
}
LinhaDeControle botao(const VinculoDeControle &c, const QString &texto, int largura)
{
    return vinculada(botao(c.nome, texto, largura), c);
}
LinhaDeControle data(const VinculoDeControle &c, int diasAntesDeHoje)
{
    return vinculada(data(c.nome, diasAntesDeHoje), c);
}
LinhaDeControle edicao(const VinculoDeControle &c, int largura)
{
    return vinculada(edicao(c.nome, largura), c);
}
// The pointer to the box is set before the rows inside it are built, since the box is placed
// first.
LinhaDeControle grupo(const VinculoDeControle &c, const QString &titulo)
{
    return vinculada(grupo(c.nome, titulo), c);
}
LinhaDeControle bloco(const VinculoDeControle &c)
{
    return vinculada(bloco(c.nome), c);
}

} // namespace Linhas

QStringList GrupoDeControles::nomes() const
{
    using T = LinhaDeControle::Tipo;
    TabelaDeControles todas;
    // Rows inside contendo() or sequencia() sit in modelo, out of reach of a plain loop over
    // linhas; flattening brings their names in.
    expandir(linhas, todas);
    QStringList r;
    for (const LinhaDeControle &l : todas)
        if (!l.nome.isEmpty() && l.tipo != T::Fim && l.tipo != T::NovaLinha && l.tipo != T::Espaco)
            r.append(l.nome);
    return r;
}

// The result is a sequence: grupo(g).contendo({a, b}) gives g, a, b, fim. Modifiers meant for the
// box must therefore come before contendo(); set on the result they would be lost, because
// expandir() keeps the inner rows and drops the sequence row itself.
LinhaDeControle LinhaDeControle::contendo(std::vector<LinhaDeControle> linhas) const
{
    // Another kind of row opens no container, so the fim() added below would close an outer one
    // instead.
    if (tipo != Tipo::Grupo && tipo != Tipo::Bloco)
        throw EVelmora(QStringLiteral("contendo() numa linha que não é grupo nem bloco: %1").arg(nome));
    linhas.insert(linhas.begin(), *this);
    linhas.push_back(Linhas::fim());
    return Linhas::sequencia(std::move(linhas));
}

// Scans back from the end twice. For "(chbX)", fim goes from 6 to 5 past the parenthesis, inicio
// from 5 to 1, and mid(1, 4) gives "chbX". An empty expression gives an empty name, which
// chamado() then replaces.
QString VinculoDeControle::nomeDoMembro(const char *expressao)
{
    // "c.chbX", "m_laudo->chbX", "(chbX)": the identifier at the end.
    const QString e = QString::fromLatin1(expressao).trimmed();
    qsizetype fim = e.size();
    while (fim > 0 && !(e.at(fim - 1).isLetterOrNumber() || e.at(fim - 1) == QLatin1Char('_')))
        --fim;
    qsizetype inicio = fim;
    while (inicio > 0 && (e.at(inicio - 1).isLetterOrNumber() || e.at(inicio - 1) == QLatin1Char('_')))
        --inicio;
    return e.mid(inicio, fim - inicio);
}

// ---- Builder -------------------------------------------------------------------------------------------

TConstrutorDeSecao::TConstrutorDeSecao(TFormularioDeExame &form, QWidget *corpo)
    : m_form(form)
    , m_corpo(corpo)
{
    // A body that already has a column is continued below its last line and keeps its own margins.
    // The body must have no layout or a QVBoxLayout, since Qt does not replace an existing layout
    // with a new one.
    auto *coluna = qobject_cast<QVBoxLayout *>(corpo->layout());
    if (!coluna) {
        coluna = new QVBoxLayout(corpo);
        coluna->setContentsMargins(6, 4, 6, 4);
        coluna->setSpacing(kEspacoEntreLinhas);
        coluna->setAlignment(Qt::AlignTop);
    }
    // The bottom entry is the body itself. It stays for the builder's whole life, as Fim refuses
    // to pop the last entry.
    m_pilha.push_back({corpo, coluna, nullptr});
}

TConstrutorDeSecao::~TConstrutorDeSecao() = default;

// A group still open at the end of the table remains on the stack, so a later call goes on inside
// it.
void TConstrutorDeSecao::construir(const TabelaDeControles &tabela)
{
    TabelaDeControles linhas;
    expandir(tabela, linhas);
    for (const LinhaDeControle &l : linhas)
        construirLinha(l);
    // Close the open lines so that their stretch keeps the controls to the left.
    for (Recipiente &r : m_pilha) {
        if (r.linha)
            r.linha->addStretch(1);
        // Forgetting the line makes the next call start a new one instead of adding controls after
        // the stretch.
        r.linha = nullptr;
    }
}

// The constructor made sure the body has a layout. The height is the layout's size hint, margins
// included.
int TConstrutorDeSecao::alturaDoConteudo() const
{
    return m_corpo->layout()->sizeHint().height();
}

// Works on the innermost open container, so an indent counts from that container's left edge.
void TConstrutorDeSecao::novaLinha(int recuo)
{
    fecharLinha();
    Recipiente &r = atual();
    r.linha = new QHBoxLayout;
    r.linha->setSpacing(kEspacoNaLinha);
    r.linha->setContentsMargins(0, 0, 0, 0);
    if (recuo > 0)
        r.linha->addSpacing(recuo);
    r.coluna->addLayout(r.linha);
}

// Harmless when no line is open. Clearing the pointer keeps a second call from adding another
// stretch.
void TConstrutorDeSecao::fecharLinha()
{
    Recipiente &r = atual();
    if (r.linha)
        r.linha->addStretch(1);
    r.linha = nullptr;
}

namespace {

// The tables' widths were drawn for another system's font. A list is at least as wide as the
// text it shows when the form opens needs here, so "terço superior do lobo esquerdo" is read
// whole; a longer item chosen later shows whole in the open list.
//
// The width is what a list of that one item, font and kind asks for (its size hint). One such
// list of each kind serves every measure, and each text's width is kept: a form measures some two
// hundred lists, most of them with texts another list has measured already.
int larguraDoTextoInicial(const QWidget *w)
{
    // Zero for other widgets and for lists with no text leaves the drawn width in force in
    // colocar().
    const auto *c = qobject_cast<const QComboBox *>(w);
    if (!c || c->currentText().isEmpty())
        return 0;
    const bool editavel = c->isEditable();
    const QFont fonte = c->font();
    // The key holds all that the measure depends on: style, editable or not, font and text. A
    // change of style or font thus leads to a new measure rather than an old width.
    const QString chave =
        QString::number(quintptr(QApplication::style())) + QLatin1Char(editavel ? 'e' : 'f') + fonte.key() + QLatin1Char('\n') + c->currentText();
    static QHash<QString, int> larguras;
    if (const auto achada = larguras.constFind(chave); achada != larguras.cend())
        return *achada;

    static QComboBox *medidas[2] = {nullptr, nullptr};
    // A reference to the array slot, so the list created below is kept for the next call.
    QComboBox *&medida = medidas[editavel ? 1 : 0];
    if (!medida) {
        medida = new QComboBox;
        medida->setEditable(editavel);
        // With this policy the size hint follows the present item at each measure, not the
        // contents at the first show.
        medida->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Gone with the application's widgets, and the widths measured with its styles.
        qAddPostRoutine([] {
            // Each kind of list registers this routine when it is created, and one run frees both.
            // A second run finds null pointers and an empty table, which is harmless.
            for (QComboBox *&m : medidas) {
                delete m;
                m = nullptr;
            }
            larguras.clear();
        });
    }
    medida->setFont(fonte);
    // Drops the previous text, or a longer one measured earlier would still set the width.
    medida->clear();
    medida->addItem(c->currentText());
    const int largura = medida->sizeHint().width();
    larguras.insert(chave, largura);
    return largura;
}

// A label that names a unit: one word, no caption ("cm/s", "ml", "g"; not "calcificações:").
bool ehUnidade(const QString &texto)
{
    const QString t = texto.trimmed();
    // The test for empty text is needed because none_of is true for an empty range.
    return !t.isEmpty() && std::none_of(t.begin(), t.end(), [](QChar c) { return c.isSpace() || c == QLatin1Char(':'); });
}

} // namespace

// The widget must arrive with its text already set, because the width of a list is measured here.
// The name is set before registration, which checks it for duplicates.
void TConstrutorDeSecao::colocar(QWidget *w, const LinhaDeControle &l)
{
    // Opens a line on demand, so a table or a container need not begin with linha().
    if (!atual().linha)
        novaLinha(0);
    if (!l.nome.isEmpty())
        w->setObjectName(l.nome);
    // Number fields work out their final width themselves from the drawn one. Other widgets get a
    // fixed width: a list drawn 52 wide whose text needs 80 becomes 80. A width of 0 leaves the
    // natural size.
    if (auto *campo = qobject_cast<TCampoNumerico *>(w); campo && l.largura > 0)
        campo->definirLarguraDesenhada(l.largura);
    else if (l.largura > 0 && l.tipo != LinhaDeControle::Tipo::ListaQueAlarga)
        w->setFixedWidth(qMax(l.largura, larguraDoTextoInicial(w)));
    if (!l.dica.isEmpty())
        w->setToolTip(l.dica);
    if (l.desabilitadaInicial)
        w->setEnabled(false);
    atual().linha->addWidget(w, 0, Qt::AlignVCenter);
    m_form.registrarControle(w);
    // Rows without a pointer have an empty callback and skip this. The callback returns false when
    // the cast to the member's type gives null.
    if (l.vincular && !l.vincular(w))
        throw EVelmora(QStringLiteral("Controle de outro tipo que o do ponteiro no formulário %1: %2").arg(m_form.objectName(), l.nome));
    if (l.mantidaNoReset)
        m_form.manterNoReset(w);
    if (l.mantidaNaTrocaDeUnidade)
        m_form.manterNaTrocaDeUnidade(w);
}

void TConstrutorDeSecao::construirLinha(const LinhaDeControle &l)
{
    using T = LinhaDeControle::Tipo;
    // Read before the switch, so a group's box becomes a child of the container around it and not
    // of itself.
    QWidget *pai = atual().widget;
    // A field whose unit is not the form's, waiting for the label right after it on its line.
    TCampoNumerico *semUnidade = std::exchange(m_campoAntesDaUnidade, nullptr);
    switch (l.tipo) {
    case T::Caixa: {
        auto *c = new QCheckBox(l.texto, pai);
        c->setChecked(l.marcadaInicial);
        colocar(c, l);
        if (l.caixaNormal)
            m_form.registrarCaixaNormal(c);
        break;
    }
    case T::Radio: {
        auto *r = new QRadioButton(l.texto, pai);
        r->setChecked(l.marcadaInicial);
        colocar(r, l);
        break;
    }
    case T::Lista:
    case T::ListaFixa:
    case T::ListaSemTeclado:
    case T::ListaQueAlarga: {
        QComboBox *c = nullptr;
        if (l.tipo == T::ListaSemTeclado)
            c = new TListaSemTeclado(pai);
        else if (l.tipo == T::ListaQueAlarga)
            c = new TListaQueAlarga(l.largura, l.larguraAberta, l.larguraFechada, pai);
        else
            c = new QComboBox(pai);
        // Done before the initial item is chosen, since the setEditText() below needs an editable
        // list.
        if (l.tipo == T::Lista || l.tipo == T::ListaQueAlarga)
            tornarEditavel(c);
        c->addItems(itens(l.texto));
        // Shows all the items without scrolling, with room for at least eight: 12 items give 12, 3
        // items give 8.
        c->setMaxVisibleItems(std::max(8, c->count()));
        // This flag wins over an initial item when a row has both.
        if (l.semItemInicial) {
            c->setCurrentIndex(-1);
        } else if (!l.inicial.isEmpty()) {
            // An initial text that is not among the items is shown as typed text in an editable
            // list; a list of fixed items stays on its first item.
            const int i = c->findText(l.inicial);
            if (i >= 0)
                c->setCurrentIndex(i);
            else if (c->isEditable())
                c->setEditText(l.inicial);
        }
        c->setFixedHeight(kAlturaDeCampo);
        colocar(c, l);
        break;
    }
    case T::Comprimento: {
        TCampoNumerico *f = m_form.criarCampoDeComprimento(pai, l.nome, l.padraoCm, l.minimo, l.maximo, l.texto, l.sempreInteiro);
        f->setFixedHeight(kAlturaDeCampo);
        f->definirNomeNaMensagem(l.nomeNaMensagem);
        f->definirAlgarismos(l.algarismos);
        colocar(f, l);
        // Without a fixed text the field follows the form's unit, and a label after it must not
        // rename that unit.
        if (!l.texto.isEmpty())
            m_campoAntesDaUnidade = f;
        break;
    }
    case T::Numero: {
        // The maximum goes before the minimum here, the opposite of criarCampoDeComprimento()
        // above.
        TCampoNumerico *f = m_form.criarCampoSemUnidade(pai, l.nome, l.texto, l.casas, l.maximo, l.minimo, l.passo);
        f->setFixedHeight(kAlturaDeCampo);
        f->definirNomeNaMensagem(l.nomeNaMensagem);
        f->definirAlgarismos(l.algarismos);
        colocar(f, l);
        m_campoAntesDaUnidade = f;
        break;
    }
    case T::Rotulo:
        colocar(new QLabel(l.texto, pai), l);
        // The label is placed in either case; a caption such as "vol. total" has a space, so it
        // names no unit.
        if (semUnidade && ehUnidade(l.texto))
            semUnidade->definirUnidade(l.texto.trimmed());
        break;
    case T::RotuloDeUnidade: {
        auto *r = new QLabel(UnidadeAUsarNosFormularios + l.texto, pai);
        // The unit switch writes the text; room for the longer unit and the tail.
        r->setMinimumWidth(r->fontMetrics().horizontalAdvance(QStringLiteral("mm") + l.texto) + 4);
        colocar(r, l);
        m_form.registrarRotuloDeUnidade(r, l.texto);
        break;
    }
    case T::Botao: {
        auto *b = new QPushButton(l.texto, pai);
        // A click leaves the keyboard focus in the field being edited, and Tab passes the button
        // by.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedHeight(kAlturaDeCampo);
        colocar(b, l);
        break;
    }
    case T::Data: {
        auto *d = new QDateEdit(pai);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setFixedHeight(kAlturaDeCampo);
        // A default for rows without a width; otherwise colocar() sets the width of the row.
        if (l.largura <= 0)
            d->setFixedWidth(95);
        colocar(d, l);
        m_form.registrarData(d, l.inicial.toInt());
        break;
    }
    case T::Edicao: {
        auto *e = new QLineEdit(pai);
        e->setFixedHeight(kAlturaDeCampo);
        colocar(e, l);
        break;
    }
    case T::Grupo:
    case T::Bloco: {
        QWidget *w = nullptr;
        auto *coluna = new QVBoxLayout;
        coluna->setSpacing(kEspacoEntreLinhas);
        coluna->setAlignment(Qt::AlignTop);
        if (l.tipo == T::Grupo) {
            // A folding box takes no caption from the row, yet texto still decides the margins
            // below.
            w = l.dobravel ? new TCaixaQueDobra(pai) : new TGrupoComTitulo(l.texto, pai);
            // A box without caption keeps its rows close to its frame.
            if (l.texto.isEmpty())
                coluna->setContentsMargins(2, 1, 2, 1);
            else
                coluna->setContentsMargins(6, 2, 6, 4);
        } else {
            w = new QWidget(pai);
            coluna->setContentsMargins(0, 0, 0, 0);
        }
        w->setLayout(coluna);
        // Maximum keeps the box from growing sideways beyond its size hint.
        if (l.justa)
            w->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        // Must come before the push: colocar() adds to the top of the stack, which would otherwise
        // be this very box.
        colocar(w, l);
        // The line starts null, so the first row inside opens one. Adding to the vector can move
        // its entries, so a reference taken from atual() earlier must not be used after this.
        m_pilha.push_back({w, coluna, nullptr});
        break;
    }
    case T::Fim:
        // One entry means that just the body is left, with no container to close.
        if (m_pilha.size() < 2)
            throw EVelmora(QStringLiteral("Tabela de controles com fim() sem grupo aberto"));
        fecharLinha();
        // The outer container's line is still open, so rows after fim() continue to the right of
        // the box; linha() is needed to go below it.
        m_pilha.pop_back();
        break;
    case T::NovaLinha:
        novaLinha(l.largura);
        break;
    case T::Espaco:
        if (!atual().linha)
            novaLinha(0);
        atual().linha->addSpacing(l.largura);
        break;
    // construir() flattens the table first, so no sequence reaches this point.
    case T::Sequencia:
        break;
    }
}
