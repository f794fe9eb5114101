/*
 * Runs a form's enabling and ticking rules from a table. Rules and coded handlers share one list,
 * m_entradas, and m_indice maps each name to its position there. Adding an entry resolves its
 * controls by name and connects their Qt signals to executar, which either calls the handler's
 * code or applies the rule's actions. Ticks made by a rule can emit signals of their own, so
 * further rules may run nested before the first one goes on. verificar belongs after the last
 * addition, since a rule may run names that are added later.
 */
#include "Interlocks.h"

#include "ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>

TInterlocks::TInterlocks(const QObject &dono, Procura procura)
    : m_dono(dono)
    , m_procura(std::move(procura))
{
}

QWidget *TInterlocks::controle(const QString &nome) const
{
    return m_procura(nome);
}

// A null pointer and a control of another class both end in the exception, because qobject_cast
// gives null for either; callers never receive null.
template <typename T> T *TInterlocks::controleDoTipo(const QString &nome) const
{
    T *c = qobject_cast<T *>(controle(nome));
    if (!c)
        throw EVelmora(QStringLiteral("Controle de outro tipo no formulário %1: %2").arg(m_dono.objectName(), nome));
    return c;
}

// A rule is checked whole before it is stored, so one that throws leaves no entry of its own.
// Rules placed before it in the same list stay added and connected.
void TInterlocks::adicionar(const QList<RegraDeInterlock> &regras)
{
    for (const RegraDeInterlock &r : regras) {
        if (m_indice.contains(r.nome))
            throw EVelmora(QStringLiteral("Regra repetida no formulário %1: %2").arg(m_dono.objectName(), r.nome));
        // Every control the rule names must be there now, not when the rule first runs.
        for (const QStringList *nomes :
             {&r.habilita, &r.desabilita, &r.seVerdadeira.desmarca, &r.seVerdadeira.marca, &r.seVerdadeira.habilita, &r.seVerdadeira.desabilita,
              &r.seFalsa.desmarca, &r.seFalsa.marca, &r.seFalsa.habilita, &r.seFalsa.desabilita})
            for (const QString &n : *nomes)
                controle(n);
        // Ticking needs a button, so these four lists are held to a stricter test than the
        // enabling lists, which take any widget.
        for (const QStringList *nomes : {&r.seVerdadeira.desmarca, &r.seVerdadeira.marca, &r.seFalsa.desmarca, &r.seFalsa.marca})
            for (const QString &n : *nomes)
                controleDoTipo<QAbstractButton>(n);
        Entrada e;
        e.nome = r.nome;
        e.gatilho = controle(r.gatilho);
        e.regra = r;
        validarGatilho(r.gatilho, r.condicao);
        for (const RegraDeInterlock::Termo &t : r.todas)
            validarGatilho(t.controle, t.condicao);
        // The size before the append is the new entry's position: with three entries stored, the
        // fourth gets index 3.
        m_indice.insert(r.nome, int(m_entradas.size()));
        m_entradas.append(std::move(e));
        const int indice = int(m_entradas.size()) - 1;
        conectar(indice);
        // A term on the trigger itself is skipped, since conectar has already connected that
        // control and a second connection would run the rule twice for one change.
        for (const RegraDeInterlock::Termo &t : r.todas)
            if (controle(t.controle) != m_entradas.at(indice).gatilho)
                conectarTermo(indice, controle(t.controle));
    }
}

// vale casts controls without testing them, so their type is proved here. A new Condicao that
// reads a list's text has to be added to this test as well as to vale.
void TInterlocks::validarGatilho(const QString &nome, RegraDeInterlock::Condicao condicao) const
{
    if (condicao == RegraDeInterlock::Condicao::TextoForaDe || condicao == RegraDeInterlock::Condicao::TextoEntre
        || condicao == RegraDeInterlock::Condicao::TextoEntreEHabilitada)
        controleDoTipo<QComboBox>(nome);
    else
        controleDoTipo<QAbstractButton>(nome);
}

void TInterlocks::registrar(const QString &nome, const QString &gatilho, std::function<void()> codigo)
{
    if (m_indice.contains(nome))
        throw EVelmora(QStringLiteral("Regra repetida no formulário %1: %2").arg(m_dono.objectName(), nome));
    Entrada e;
    e.nome = nome;
    // With an empty trigger nothing is connected: the handler runs only when its name is passed to
    // executar.
    e.gatilho = gatilho.isEmpty() ? nullptr : controle(gatilho);
    e.codigo = std::move(codigo);
    m_indice.insert(nome, int(m_entradas.size()));
    m_entradas.append(std::move(e));
    if (m_entradas.last().gatilho)
        conectar(int(m_entradas.size()) - 1);
}

void TInterlocks::verificar() const
{
    for (const Entrada &e : m_entradas)
        for (const QString &n : e.regra.executa)
            if (!m_indice.contains(n))
                throw EVelmora(QStringLiteral("A regra %1 executa %2, que não existe no formulário %3").arg(e.nome, n, m_dono.objectName()));
}

void TInterlocks::conectar(int indice)
{
    QWidget *gatilho = m_entradas.at(indice).gatilho;
    // The handlers keep the name, not a reference to the entry, because later appends may move the
    // list's storage. Each connection ends with its control, so this object must outlive any
    // signal those controls can still emit.
    const QString nome = m_entradas.at(indice).nome;
    // A failure inside a rule is logged and the form goes on, as every event handler does.
    const auto rodar = [this, nome] { Executa_Protegido([this, nome] { executar(nome); }); };
    // A rule with terms states a state ("enabled while all of these hold"), so a radio trigger
    // runs it when it is cleared as well.
    auto *radio = m_entradas.at(indice).regra.todas.isEmpty() ? qobject_cast<QRadioButton *>(gatilho) : nullptr;
    if (radio) {
        QObject::connect(radio, &QRadioButton::toggled, radio, [rodar](bool marcado) {
            if (marcado)
                rodar();
        });
    } else if (auto *botao = qobject_cast<QAbstractButton *>(gatilho)) {
        // A radio button whose rule has terms also comes here, because radio was left null for it
        // above.
        QObject::connect(botao, &QAbstractButton::toggled, botao, [rodar] { rodar(); });
    } else if (auto *lista = qobject_cast<QComboBox *>(gatilho)) {
        QObject::connect(lista, &QComboBox::currentTextChanged, lista, [rodar] { rodar(); });
    }
}

void TInterlocks::conectarTermo(int indice, QWidget *controle)
{
    // A term runs the rule whichever way it changes: a radio button that is cleared may make the
    // conjunction false, which its own rule (run only on selection) would never say.
    const QString nome = m_entradas.at(indice).nome;
    const auto rodar = [this, nome] { Executa_Protegido([this, nome] { executar(nome); }); };
    if (auto *botao = qobject_cast<QAbstractButton *>(controle))
        QObject::connect(botao, &QAbstractButton::toggled, botao, [rodar] { rodar(); });
    else if (auto *lista = qobject_cast<QComboBox *>(controle))
        QObject::connect(lista, &QComboBox::currentTextChanged, lista, [rodar] { rodar(); });
}

// Texts are compared whole and with case: with textos holding "Sim", a list showing "sim" fails
// TextoEntre and meets TextoForaDe.
bool TInterlocks::vale(QWidget *c, RegraDeInterlock::Condicao condicao, const QStringList &textos) const
{
    switch (condicao) {
    case RegraDeInterlock::Condicao::Marcada:
        return static_cast<QAbstractButton *>(c)->isChecked();
    case RegraDeInterlock::Condicao::MarcadaEHabilitada:
        return static_cast<QAbstractButton *>(c)->isChecked() && habilitado(c);
    case RegraDeInterlock::Condicao::TextoForaDe:
        return !textos.contains(static_cast<QComboBox *>(c)->currentText());
    case RegraDeInterlock::Condicao::TextoEntre:
        return textos.contains(static_cast<QComboBox *>(c)->currentText());
    case RegraDeInterlock::Condicao::TextoEntreEHabilitada:
        return textos.contains(static_cast<QComboBox *>(c)->currentText()) && habilitado(c);
    }
    return false;
}

bool TInterlocks::condicao(const Entrada &e) const
{
    const RegraDeInterlock &r = e.regra;
    if (!vale(e.gatilho, r.condicao, r.textos))
        return false;
    for (const RegraDeInterlock::Termo &t : r.todas)
        if (!vale(controle(t.controle), t.condicao, t.textos))
            return false;
    return true;
}

void TInterlocks::aplicar(const Entrada &e)
{
    const RegraDeInterlock &r = e.regra;
    // The condition is read once, before any tick. Nested rules that change the trigger do not
    // switch this run to the other side.
    const bool verdadeira = condicao(e);
    const AcoesDaRegra &a = verdadeira ? r.seVerdadeira : r.seFalsa;
    // The ticks first: the rules they run, nested, may disable what this rule then enables.
    for (const QString &n : a.desmarca)
        marcar(controleDoTipo<QAbstractButton>(n), false);
    for (const QString &n : a.marca)
        marcar(controleDoTipo<QAbstractButton>(n), true);
    // Later steps win over earlier ones: a control in both habilita and seVerdadeira.desabilita is
    // enabled here and ends disabled when the condition holds.
    for (const QString &n : r.habilita)
        controle(n)->setEnabled(verdadeira);
    for (const QString &n : r.desabilita)
        controle(n)->setEnabled(!verdadeira);
    for (const QString &n : a.habilita)
        controle(n)->setEnabled(true);
    for (const QString &n : a.desabilita)
        controle(n)->setEnabled(false);
    if (r.codigo)
        r.codigo(verdadeira);
    for (const QString &n : r.executa)
        executar(n);
}

void TInterlocks::executar(const QString &nome)
{
    const auto it = m_indice.constFind(nome);
    if (it == m_indice.cend())
        throw EVelmora(QStringLiteral("Regra ausente no formulário %1: %2").arg(m_dono.objectName(), nome));
    // This reference points into m_entradas, so code run from here must not add entries, which
    // could move them.
    const Entrada &e = m_entradas.at(it.value());
    if (e.codigo)
        e.codigo();
    else
        aplicar(e);
}

// Unlike the signal handlers, these runs are not wrapped in Executa_Protegido: a rule that throws
// stops the loop and the exception reaches the caller.
void TInterlocks::executarTodas()
{
    // Handlers without a trigger are actions (a button's), not states to settle.
    for (qsizetype i = 0; i < m_entradas.size(); ++i)
        if (m_entradas.at(i).gatilho)
            executar(m_entradas.at(i).nome);
}

QStringList TInterlocks::nomes() const
{
    QStringList r;
    for (const Entrada &e : m_entradas)
        r.append(e.nome);
    return r;
}
