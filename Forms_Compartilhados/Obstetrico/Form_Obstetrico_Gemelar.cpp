// The obstetric form's twin pregnancy: twin mode, the two concepts shown in turn in the same
// controls (the concept left is saved, the per-fetus findings reset, the concept shown restored
// through the controls' own setters so that the rules run), the items that the fetuses of a
// monochorionic or monoamniotic pregnancy share, the pregnancy-type buttons and the twin reset.

#include "Form_Obstetrico.h"

#include "Comum/Configuracoes.h"
#include "FormatoLocal.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include <initializer_list>

namespace MF = MedidasFetais;

namespace {

// The two labels double as state: conceptoExibido() finds the concept shown by comparing the flag
// label's text with them. A label text written in another form would read as no concept, and
// recording would stop.
const QString kConcepto1 = QStringLiteral("CONCEPTO 1");
const QString kConcepto2 = QStringLiteral("CONCEPTO 2");
// Concept colours (light green, light yellow) and the single-pregnancy cream with its sky-blue base.
const QColor kCorDoConcepto1(0x80, 0xFF, 0x80);
const QColor kCorDoConcepto2(0xEF, 0xFF, 0x80);
const QColor kCreme(0xFF, 0xFB, 0xF0);
const QColor kAzulCeu(0xA6, 0xCA, 0xF0);

// Takes 1 for the first concept; whatever else arrives counts as the second, so 0 (none shown)
// must be handled by the caller.
QString rotuloDoConcepto(int concepto)
{
    return concepto == 1 ? kConcepto1 : kConcepto2;
}

// The form is not repainted while a switch rewrites some three hundred properties; painting comes
// back on at the end of every path, also when a step fails.
class SemAtualizacoes
{
public:
    // clang-format off
    explicit SemAtualizacoes(QWidget *w) : m_w(w), m_antes(w->updatesEnabled()) { m_w->setUpdatesEnabled(false); }
    // Puts back the state found at construction instead of plain true, so scopes can nest. When a
    // twin reset started under an outer scope reaches chbGemelarClick(), the inner scope found
    // updates off and leaves them off, and painting returns when the outermost one ends.
    ~SemAtualizacoes() { m_w->setUpdatesEnabled(m_antes); }
    SemAtualizacoes(const SemAtualizacoes &) = delete;
    // clang-format on
    SemAtualizacoes &operator=(const SemAtualizacoes &) = delete;

private:
    // Borrowed, not owned: the widget has to outlive the scope.
    QWidget *m_w;
    bool m_antes;
};

// True for the duration of a scope, false again at its end (also when a step fails).
class Sinalizador
{
public:
    // clang-format off
    explicit Sinalizador(bool &flag) : m_flag(flag) { m_flag = true; }
    // Writes false, not the earlier value. Two scopes on one flag must therefore follow one
    // another and not overlap, since the inner one would lower the flag while the outer still
    // relies on it.
    ~Sinalizador() { m_flag = false; }
    Sinalizador(const Sinalizador &) = delete;
    // clang-format on
    Sinalizador &operator=(const Sinalizador &) = delete;

private:
    bool &m_flag;
};

// A list's text set from code, as the program does: no change handler runs.
void definirTextoDaLista(QComboBox *lista, const QString &texto)
{
    // Blocking the list's signals keeps currentTextChanged from firing, so the connected recorders
    // do not take a text written by code for the user's choice.
    const QSignalBlocker b(lista);
    // The search wants the exact text, case included. When it finds nothing, a fixed list ends
    // with no selection (index -1), while an editable list keeps its index and takes the text in
    // its edit line, so a free text typed by the user survives a switch.
    const int i = lista->findText(texto);
    if (i >= 0 || !lista->isEditable())
        lista->setCurrentIndex(i);
    if (lista->isEditable())
        lista->setEditText(texto);
}

// A control's own background colour; invalid while it takes its parent's (the concept colours).
QColor corPropria(const QWidget *w)
{
    // Qt raises this attribute when a widget is given a palette of its own. The invalid colour
    // returned otherwise is a stored value too: restaurarConcepto() reads it as an order to drop
    // the control's palette.
    return w->testAttribute(Qt::WA_SetPalette) ? w->palette().color(QPalette::Window) : QColor();
}

} // namespace

// ---- Wiring -------------------------------------------------------------------------------------

std::array<TCampoNumerico *, 3> TFormObstetrico::medidasDoSaco() const
{
    // The order is part of the contract: position i here is position i in the replica's saco list,
    // which is written back by index.
    return {m_ui.saco.nudUSObst1TrimSG1, m_ui.saco.nudUSObst1TrimSG2, m_ui.saco.nudUSObst1TrimSG3};
}

// Recording appends the texts in this order and the switch writes them back by the same index, so
// reordering the fields would move measures between them.
std::array<TCampoNumerico *, 3> TFormObstetrico::medidasDoDescolamento() const
{
    return {m_ui.saco.nudUSObst1TrimDescolamento1, m_ui.saco.nudUSObst1TrimDescolamento2, m_ui.saco.nudUSObst1TrimDescolamento3};
}

std::array<QRadioButton *, 3> TFormObstetrico::radiosDoTipo() const
{
    return {m_ui.gemelar.rbSGGestacaoGemelarMonocorMonoamnio, m_ui.gemelar.rbSGGestacaoGemelarMonocorDiamnio,
            m_ui.gemelar.rbSGGestacaoGemelarDicorDiamnio};
}

// One table serves both directions: a radio turned on records its word in the replica, and the
// switch looks for the radio whose word equals the recorded one. A word changed here no longer
// matches a replica that was filled with the old one.
std::array<std::pair<QRadioButton *, QLatin1String>, 3> TFormObstetrico::volumesDoLiquido() const
{
    return {{{m_ui.liquido.chbObstLiqAmnioticoNormal, QLatin1String("normal")},
             {m_ui.liquido.chbObstLiqAmnioticoAumentado, QLatin1String("aumentado")},
             {m_ui.liquido.chbObstLiqAmnioticoReduzido, QLatin1String("reduzido")}}};
}

QPushButton *TFormObstetrico::botaoDoConcepto(int concepto) const
{
    return concepto == 1 ? m_ui.gemelar.btnFeto1 : m_ui.gemelar.btnFeto2;
}

QPushButton *TFormObstetrico::botaoAuxiliarDoConcepto(int concepto) const
{
    return concepto == 1 ? m_ui.gemelar.btnFeto1Aux : m_ui.gemelar.btnFeto2Aux;
}

// Prepares the stores and buttons first and connects afterwards, so the set-up itself reaches none
// of these handlers. The recorders connected here keep the replicas up to date while the user
// works, and the Replica_ methods write them back on a switch.
void TFormObstetrico::conectarGemelar()
{
    for (TReplicaDoConcepto &r : m_replicas)
        r = TReplicaDoConcepto::inicial(Indice_de_Reinicializacao_de_Valores_mm_ou_cm);
    // The shown concept and its two buttons at the bottom, beside the report button.
    for (QWidget *c : std::initializer_list<QWidget *>{m_ui.gemelar.lblFlagGemelar, botaoAuxiliarDoConcepto(1), botaoAuxiliarDoConcepto(2)})
        colocarNaBarraDeBotoes(c);
    // Has to come before the setChecked calls, because Qt ignores setChecked on a button that is
    // not checkable.
    for (int concepto : {1, 2})
        botaoAuxiliarDoConcepto(concepto)->setCheckable(true);
    // Concept 1 is the one shown at creation.
    m_ui.gemelar.btnFeto1Aux->setChecked(true);
    for (int concepto : {1, 2}) {
        QPushButton *botao = botaoAuxiliarDoConcepto(concepto);
        QFont f = botao->font();
        f.setBold(true);
        botao->setFont(f);
        QPalette p = botao->palette();
        p.setColor(QPalette::ButtonText, QColor(0x80, 0, 0));
        botao->setPalette(p);
    }
    auto *flag = m_ui.gemelar.lblFlagGemelar;
    QFont negrito = flag->font();
    negrito.setBold(true);
    flag->setFont(negrito);
    // Apart from the settings link before it and the concept buttons after it.
    flag->setContentsMargins(8, 0, 4, 0);
    m_ui.saco.lblFlagGemelarSG->setFont(negrito);

    // Wraps the action so that it runs through Executa_Protegido, and drops the signal's
    // arguments. With the form as context object, the connections end when the form is destroyed.
    const auto ligar = [this](auto *emissor, auto sinal, std::function<void()> acao) {
        connect(emissor, sinal, this, [acao = std::move(acao)] { Executa_Protegido(acao); });
    };
    ligar(m_ui.gemelar.chbGemelar, &QCheckBox::toggled, [this] { chbGemelarClick(); });
    // Connected to clicked, which setChecked does not emit. The switch can thus press and release
    // both pairs of buttons from code without starting another switch.
    for (QPushButton *b : {botaoDoConcepto(1), botaoAuxiliarDoConcepto(1)})
        ligar(b, &QPushButton::clicked, [this] { btnFeto1Click(); });
    for (QPushButton *b : {botaoDoConcepto(2), botaoAuxiliarDoConcepto(2)})
        ligar(b, &QPushButton::clicked, [this] { btnFeto2Click(); });
    // toggled fires for the radio turned off as well as for the one turned on, so these three
    // handlers begin by returning when their radio is not checked.
    ligar(m_ui.gemelar.rbSGGestacaoGemelarDicorDiamnio, &QRadioButton::toggled, [this] { rbSGGestacaoGemelarDicorDiamnioClick(); });
    ligar(m_ui.gemelar.rbSGGestacaoGemelarMonocorDiamnio, &QRadioButton::toggled, [this] { rbSGGestacaoGemelarMonocorDiamnioClick(); });
    ligar(m_ui.gemelar.rbSGGestacaoGemelarMonocorMonoamnio, &QRadioButton::toggled, [this] { rbSGGestacaoGemelarMonocorMonoamnioClick(); });

    // What the handlers record for the twins (the sac measures: nudUSObst1TrimSG1Change). A measure
    // is recorded as its text stands after every key: an emptied field, or a text that is no number
    // yet, must not hand the other concept the number it held before.
    ligar(m_ui.saco.cbUSObst1TrimTrofoblasto, &QComboBox::currentTextChanged, [this] { cbUSObst1TrimTrofoblastoChange(); });
    // A change in one field records the three texts again. With "10", an empty field and "5", the
    // list becomes "10", "", "5": the empty text keeps its place, so the index still points to the
    // right field.
    for (TCampoNumerico *c : medidasDoDescolamento())
        ligar(c, &TCampoNumerico::textoAlterado, [this] {
            registrarNaReplica(true, monocorionica(), [this](TReplicaDoConcepto &r) {
                r.descolamento.clear();
                for (const TCampoNumerico *d : medidasDoDescolamento())
                    r.descolamento.append(d->Text());
            });
        });
    ligar(m_ui.saco.chbUSObst1TrimSGComDescolamento, &QCheckBox::toggled, [this] {
        registrarNaReplica(true, monocorionica(),
                           [this](TReplicaDoConcepto &r) { r.comDescolamento = m_ui.saco.chbUSObst1TrimSGComDescolamento->isChecked(); });
    });
    // Copies to the other concept whatever the pregnancy type, unlike its neighbours.
    // Replica_Presenca_de_Abortamento_Incompleto() matches this by not testing the type when it
    // writes the box back.
    ligar(m_ui.saco.chbUSObst1TrimAbortamentoIncompleto, &QCheckBox::toggled, [this] {
        registrarNaReplica(true, true,
                           [this](TReplicaDoConcepto &r) { r.abortamentoIncompleto = m_ui.saco.chbUSObst1TrimAbortamentoIncompleto->isChecked(); });
    });
    // Needs no skipping during a restore: the restore writes lists through definirTextoDaLista(),
    // which blocks the signal this recorder listens to.
    ligar(m_ui.placenta.cbObstPlacentaInsercao, &QComboBox::currentTextChanged, [this] {
        registrarNaReplica(false, monocorionica(),
                           [this](TReplicaDoConcepto &r) { r.placentaInsercao = m_ui.placenta.cbObstPlacentaInsercao->currentText(); });
    });
    ligar(m_ui.placenta.cbObstPlacentaGrau, &QComboBox::currentTextChanged, [this] {
        registrarNaReplica(false, monocorionica(),
                           [this](TReplicaDoConcepto &r) { r.placentaGrau = m_ui.placenta.cbObstPlacentaGrau->currentText(); });
    });
    ligar(m_ui.placenta.nudObstPlacentaEspessura, &TCampoNumerico::textoAlterado, [this] {
        registrarNaReplica(true, monocorionica(),
                           [this](TReplicaDoConcepto &r) { r.placentaEspessura = m_ui.placenta.nudObstPlacentaEspessura->Text(); });
    });
    // Going from normal to increased volume fires two toggles. The one from the radio going off is
    // ignored by the isChecked test, and the other records "aumentado". The word is copied into
    // the closure, because the recorder outlives the table built for this loop.
    for (const auto &[r, palavra] : volumesDoLiquido()) {
        const QString p = palavra;
        ligar(r, &QRadioButton::toggled, [this, r, p] {
            if (r->isChecked())
                registrarNaReplica(true, monoamniotica(), [p](TReplicaDoConcepto &rep) { rep.liquido = p; });
        });
    }
    ligar(m_ui.liquido.chbObstCitarILA, &QCheckBox::toggled, [this] {
        registrarNaReplica(true, monoamniotica(), [this](TReplicaDoConcepto &r) { r.citarILA = m_ui.liquido.chbObstCitarILA->isChecked(); });
    });
    ligar(m_ui.liquido.nudObstILA, &TCampoNumerico::textoAlterado,
          [this] { registrarNaReplica(true, monoamniotica(), [this](TReplicaDoConcepto &r) { r.ila = m_ui.liquido.nudObstILA->Text(); }); });
}

// ---- State --------------------------------------------------------------------------------------

bool TFormObstetrico::gemelar() const
{
    return m_ui.gemelar.chbGemelar->isChecked();
}

// Derived from the label instead of being kept in a variable: "CONCEPTO 2" gives 2, and an empty
// label gives 0, as after twin mode goes off. Changing the label therefore changes which replica
// the recorders write to.
int TFormObstetrico::conceptoExibido() const
{
    const QString t = m_ui.gemelar.lblFlagGemelar->text();
    return t == kConcepto1 ? 1 : t == kConcepto2 ? 2 : 0;
}

// True for both types with a shared placenta, so monoamniotica() implies it. With no type chosen
// it is false and the concepts are recorded separately.
bool TFormObstetrico::monocorionica() const
{
    return m_ui.gemelar.rbSGGestacaoGemelarMonocorDiamnio->isChecked() || m_ui.gemelar.rbSGGestacaoGemelarMonocorMonoamnio->isChecked();
}

bool TFormObstetrico::monoamniotica() const
{
    return m_ui.gemelar.rbSGGestacaoGemelarMonocorMonoamnio->isChecked();
}

// Concepts are numbered from 1 and the array from 0. The check comes before the subtraction, so a
// 0 from conceptoExibido() raises an error instead of reading before the array.
const TEstadoDoConcepto &TFormObstetrico::estadoDoConcepto(int concepto) const
{
    if (concepto != 1 && concepto != 2)
        throw EVelmora(QStringLiteral("Concepto inexistente: %1").arg(concepto));
    return m_conceptos[concepto - 1];
}

const TReplicaDoConcepto &TFormObstetrico::replicaDoConcepto(int concepto) const
{
    if (concepto != 1 && concepto != 2)
        throw EVelmora(QStringLiteral("Concepto inexistente: %1").arg(concepto));
    return m_replicas[concepto - 1];
}

// Reuses the const version for its range check. Casting const away is valid here because this
// overload runs on a form that is not const.
TReplicaDoConcepto &TFormObstetrico::replicaDoConcepto(int concepto)
{
    return const_cast<TReplicaDoConcepto &>(std::as_const(*this).replicaDoConcepto(concepto));
}

// Points into the live store, and null means that no concept is shown. Writing to a control may
// run a recorder that changes what it points to, which is why several callers copy the replica
// first.
TReplicaDoConcepto *TFormObstetrico::replicaExibida()
{
    const int c = conceptoExibido();
    return c == 0 ? nullptr : &m_replicas[c - 1];
}

// Meaningful once replicaExibida() has returned a replica: with no concept shown this would still
// give the first one.
TReplicaDoConcepto &TFormObstetrico::outraReplica()
{
    return m_replicas[conceptoExibido() == 1 ? 1 : 0];
}

// Common path of the recorders. Nothing is stored outside twin mode, when no concept is shown, or,
// for recorders that ask for it with pulaAoRestaurar, while a stored concept is being written to
// the form. Otherwise each control being refilled would pass a half-restored form on to the
// replicas.
void TFormObstetrico::registrarNaReplica(bool pulaAoRestaurar, bool copiar, const std::function<void(TReplicaDoConcepto &)> &gravar)
{
    if (!gemelar() || (pulaAoRestaurar && m_restaurandoConcepto))
        return;
    TReplicaDoConcepto *r = replicaExibida();
    if (!r)
        return;
    // The same function runs on both replicas when the item is shared. As it takes the value from
    // the form or from a fixed word, not from the replica, both end up equal.
    gravar(*r);
    if (copiar)
        gravar(outraReplica());
}

// Asks whether the panel itself was hidden, not whether it is on screen. isVisible() would also be
// false while a parent or the form is not shown, and the shared items would then not be written
// back.
bool TFormObstetrico::painelVisivel(const TCategoryPanel *painel)
{
    return !painel->isHidden();
}

// ---- Concept stores -----------------------------------------------------------------------------

TEstadoDoConcepto TFormObstetrico::estadoAtualDoFormulario() const
{
    using P = PropriedadeDoConcepto;
    TEstadoDoConcepto e;
    // A control may appear in several entries, one per property; the entries add to the same
    // record, found by the control's key. The same table drives the restore, so a property added
    // there is both saved and restored once both switches handle its kind.
    for (const PropriedadeGuardada &p : PropriedadesDosConceptos()) {
        ValoresDoControle &v = e[p.controle];
        switch (p.propriedade) {
        case P::Texto:
            v.texto = controle<QComboBox>(p.controle)->currentText();
            break;
        case P::Marcado:
            v.marcado = controle<QAbstractButton>(p.controle)->isChecked();
            break;
        case P::Cor:
            v.cor = corPropria(controle<QWidget>(p.controle));
            break;
        case P::Valor:
            // Keeps the text as typed, not the number, so a blank or unfinished entry can be told
            // from a zero when the concept comes back.
            v.texto = controle<TCampoNumerico>(p.controle)->Text();
            break;
        case P::Habilitado:
            v.habilitado = controle<QWidget>(p.controle)->isEnabled();
            break;
        case P::Fonte:
            v.intocado = controle<TCampoNumerico>(p.controle)->intocado();
            break;
        }
    }
    return e;
}

// Does no range check: the number must be 1 or 2, as the array is indexed with concepto - 1.
void TFormObstetrico::guardarConcepto(int concepto)
{
    m_conceptos[concepto - 1] = estadoAtualDoFormulario();
}

void TFormObstetrico::guardarConceptoExibido()
{
    if (const int c = conceptoExibido())
        guardarConcepto(c);
}

void TFormObstetrico::restaurarConcepto(int concepto)
{
    using P = PropriedadeDoConcepto;
    // A store that was never filled is skipped, leaving the form as it is instead of emptying the
    // controls.
    const TEstadoDoConcepto &e = m_conceptos[concepto - 1];
    if (e.vazio())
        return;
    // As a change made in code: boxes and numeric fields run their handlers, lists do not.
    for (const PropriedadeGuardada &p : PropriedadesDosConceptos()) {
        // Entries apply in table order. If a handler started by one entry changes a control listed
        // further on, that control's own entry then puts the stored value over it.
        switch (p.propriedade) {
        case P::Texto:
            definirTextoDaLista(controle<QComboBox>(p.controle), e.texto(p.controle));
            break;
        case P::Marcado:
            marcar(controle<QAbstractButton>(p.controle), e.marcado(p.controle));
            break;
        case P::Cor: {
            auto *w = controle<QWidget>(p.controle);
            const QColor cor = e.cor(p.controle);
            // Three outcomes. No colour stored but one present: an empty palette clears Qt's
            // own-palette mark and the control follows its parent's concept colour again. A stored
            // colour that differs is applied. In the remaining cases nothing is touched, which
            // spares a palette change.
            if (!cor.isValid() && w->testAttribute(Qt::WA_SetPalette)) {
                w->setPalette(QPalette());
            } else if (cor.isValid() && corPropria(w) != cor) {
                QPalette pal = w->palette();
                pal.setColor(QPalette::Window, cor);
                w->setPalette(pal);
            }
            break;
        }
        case P::Valor: {
            // A field left blank comes back blank (the report's blank-field check names it), not as 0.
            auto *campo = controle<TCampoNumerico>(p.controle);
            const QString texto = e.texto(p.controle);
            // Spaces alone count as blank as well. The blank goes straight into the inner line
            // edit, going round the field's own setText.
            if (texto.trimmed().isEmpty()) {
                if (auto *edicao = campo->findChild<QLineEdit *>())
                    edicao->setText(QString());
            } else {
                campo->setText(texto);
            }
            break;
        }
        case P::Habilitado:
            controle<QWidget>(p.controle)->setEnabled(e.habilitado(p.controle));
            break;
        case P::Fonte:
            if (e.intocado(p.controle))
                controle<TCampoNumerico>(p.controle)->pintarDeVermelho();
            else
                controle<TCampoNumerico>(p.controle)->pintarDePreto();
            break;
        }
    }
}

// Refills the controls without the rest of a switch: the label, buttons and group colours stay,
// and the concept being left is not saved. It raises the restoring flag itself, which
// restaurarConcepto() expects of its caller.
void TFormObstetrico::restaurarConceptoNoFormulario(int concepto)
{
    if (concepto != 1 && concepto != 2)
        throw EVelmora(QStringLiteral("Concepto inexistente: %1").arg(concepto));
    const SemAtualizacoes semAtualizacoes(this);
    const Sinalizador restaurando(m_restaurandoConcepto);
    restaurarConcepto(concepto);
}

// ---- Twin mode and the concept switch -----------------------------------------------------------

void TFormObstetrico::colorirGrupos(int concepto)
{
    // Concepts 1 and 2 use their colour for the base as well; 0 stands for a single pregnancy and
    // is the one case where the two differ.
    const QColor cor = concepto == 1 ? kCorDoConcepto1 : concepto == 2 ? kCorDoConcepto2 : kCreme;
    const QColor base = concepto == 0 ? kAzulCeu : cor;
    for (TCategoryPanelGroup *g : {CategoryPanelGroupD, CategoryPanelGroupE, GroupBox20})
        g->definirCores(cor, base);
}

// Keeps the main button and its copy in the bottom bar in step. Pressing one concept does not
// release the other here; the caller does that.
void TFormObstetrico::botaoDoConcepto(int concepto, bool abaixado)
{
    botaoDoConcepto(concepto)->setChecked(abaixado);
    botaoAuxiliarDoConcepto(concepto)->setChecked(abaixado);
}

// Runs for both directions of the box and is also called directly by the twin reset. Turning on
// picks the concept from the main buttons and fills both stores; turning off clears the labels, so
// conceptoExibido() gives 0, and unchecks the pregnancy type.
void TFormObstetrico::chbGemelarClick()
{
    const bool c = gemelar();
    const SemAtualizacoes semAtualizacoes(this);
    m_ui.gemelar.btnFeto1->setEnabled(c);
    m_ui.gemelar.btnFeto2->setEnabled(c);
    m_ui.gemelar.btnFeto1Aux->setVisible(c);
    m_ui.gemelar.btnFeto2Aux->setVisible(c);
    // The texts are compared with the list from Subtipos(), whose positions fix the layout: 0 for
    // the first trimester, 1 for the second and third, 2 for the morphological exam.
    const QString subtipo = m_ui.gemelar.cbUsObstetricoSubtipo->currentText();
    if (subtipo == Subtipos().at(1))
        Reposiciona_Boxes_no_US_Obst_23_Trim();
    if (subtipo == Subtipos().at(2))
        Reposiciona_Boxes_no_US_Obst_23_Trim_Morfologico();
    if (subtipo == Subtipos().at(0))
        Reposiciona_Boxes_no_US_Obst_1_Trim();
    if (c) {
        for (int concepto : {1, 2}) {
            // The main button decides, with concept 1 tested first. The loop stops at the first
            // pressed one, so label, colour and bottom button agree on a single concept.
            if (!botaoDoConcepto(concepto)->isChecked())
                continue;
            m_ui.gemelar.lblFlagGemelar->setText(rotuloDoConcepto(concepto));
            colorirGrupos(concepto);
            botaoAuxiliarDoConcepto(concepto)->setChecked(true);
            break;
        }
        // Each concept starts as a copy of the form.
        guardarConcepto(1);
        guardarConcepto(2);
    } else {
        m_ui.gemelar.lblFlagGemelar->setText(QString());
        m_ui.saco.lblFlagGemelarSG->setText(QString());
        colorirGrupos(0);
        for (QRadioButton *r : radiosDoTipo())
            marcar(r, false);
    }
    for (QRadioButton *r : radiosDoTipo())
        r->setEnabled(c);
}

void TFormObstetrico::btnFeto1Click()
{
    mostrarConceptoPelosBotoes(1);
}

void TFormObstetrico::btnFeto2Click()
{
    mostrarConceptoPelosBotoes(2);
}

// Checked entry for callers that pass a number. The button handlers go straight to the next method
// because their numbers are constants.
void TFormObstetrico::mostrarConcepto(int concepto)
{
    if (concepto != 1 && concepto != 2)
        throw EVelmora(QStringLiteral("Concepto inexistente: %1").arg(concepto));
    mostrarConceptoPelosBotoes(concepto);
}

// The order carries the switch: label, save the concept left, reset, restore the concept shown,
// then the shared items on top. Saving after the reset would store defaults, and writing the
// shared items before the restore would let the older stored values cover them.
void TFormObstetrico::mostrarConceptoPelosBotoes(int n)
{
    const int o = n == 1 ? 2 : 1;
    const SemAtualizacoes semAtualizacoes(this);
    // Comes before the early return on purpose: clicking a checkable button that is already down
    // lifts it, and this presses it again when the concept is already shown.
    botaoDoConcepto(n, true);
    auto *flag = m_ui.gemelar.lblFlagGemelar;
    // Without this return, a second click on concept 1 would save concept 1's form as concept 2
    // and destroy that fetus's findings.
    if (flag->text() == rotuloDoConcepto(n))
        return;
    // From here conceptoExibido() gives n although the form still holds the other concept's
    // values, so the concept to save is passed as o and not read from the label.
    flag->setText(rotuloDoConcepto(n));
    if (!m_coresSuspensas)
        colorirGrupos(n);
    // The concept left keeps what the form shows; the fetus's findings go back to their defaults
    // and the concept shown comes back through the controls, so that the rules run.
    guardarConcepto(o);
    // The main button is passed even when the click came from the bottom one. The reset recognises
    // a switch by the two main buttons alone; another sender would reset the whole exam and end
    // twin mode.
    Reseta_Formulario_Gestacao_Gemelar(botaoDoConcepto(n));
    AbrePaineisExpansiveis();
    {
        // The inner braces lower the flag before the shared items are written. Some of those
        // methods raise the same flag themselves, and the scopes must not overlap.
        const Sinalizador restaurando(m_restaurandoConcepto);
        restaurarConcepto(n);
    }
    if (botaoDoConcepto(o)->isChecked())
        botaoDoConcepto(o, false);
    // The type radio does not change on a switch, so its signal does not fire; the direct call
    // moves the sac label from "SG 1" to "SG 2". For the shared-placenta types it returns at once
    // and "SG 1 + 2" stays.
    rbSGGestacaoGemelarDicorDiamnioClick();
    // These correct the snapshot just restored. Say a monochorionic pregnancy has "12" typed as a
    // detachment measure with concept 1 shown: both replicas receive it, but concept 2's snapshot
    // is older. Showing concept 2 restores the old text, and these calls then put "12" over it.
    Replica_Medidas_do_SG_em_Gestacoes_Monocorionicas();
    Replica_Medidas_do_Descolamento_em_Gestacoes_Monocorionicas();
    Replica_Presenca_de_Descolamento_em_Gestacoes_Monocorionicas();
    Replica_Insercao_do_Trofoblasto_em_Gestacoes_Monocorionicas();
    Replica_Insercao_da_Placenta_em_Gestacoes_Monocorionicas();
    Replica_Dados_do_Liq_Amniotico_em_Gestacoes_Monoamnioticas();
    Replica_Presenca_de_Abortamento_Incompleto();
}

// ---- Pregnancy type -----------------------------------------------------------------------------

void TFormObstetrico::rbSGGestacaoGemelarDicorDiamnioClick()
{
    if (!m_ui.gemelar.rbSGGestacaoGemelarDicorDiamnio->isChecked())
        return;
    const int c = conceptoExibido();
    if (c != 0)
        m_ui.saco.lblFlagGemelarSG->setText(c == 1 ? QStringLiteral("SG 1") : QStringLiteral("SG 2"));
}

void TFormObstetrico::rbSGGestacaoGemelarMonocorDiamnioClick()
{
    if (!m_ui.gemelar.rbSGGestacaoGemelarMonocorDiamnio->isChecked())
        return;
    m_ui.saco.lblFlagGemelarSG->setText(QStringLiteral("SG 1 + 2"));
    // Records at once, so the trophoblast text already on the form reaches the other concept when
    // the type is chosen, without waiting for an edit.
    cbUSObst1TrimTrofoblastoChange();
}

void TFormObstetrico::rbSGGestacaoGemelarMonocorMonoamnioClick()
{
    if (!m_ui.gemelar.rbSGGestacaoGemelarMonocorMonoamnio->isChecked())
        return;
    m_ui.saco.lblFlagGemelarSG->setText(QStringLiteral("SG 1 + 2"));
    cbUSObst1TrimTrofoblastoChange();
}

void TFormObstetrico::cbUSObst1TrimTrofoblastoChange()
{
    registrarNaReplica(false, monocorionica(), [this](TReplicaDoConcepto &r) { r.trofoblasto = m_ui.saco.cbUSObst1TrimTrofoblasto->currentText(); });
}

// ---- Shared items written back on a switch ------------------------------------------------------

void TFormObstetrico::Replica_Insercao_do_Trofoblasto_em_Gestacoes_Monocorionicas()
{
    const TReplicaDoConcepto *r = replicaExibida();
    if (!r || !painelVisivel(m_ui.paineis.gbObst1TrimSacoGestacional) || !monocorionica())
        return;
    definirTextoDaLista(m_ui.saco.cbUSObst1TrimTrofoblasto, r->trofoblasto);
}

void TFormObstetrico::Replica_Medidas_do_SG_em_Gestacoes_Monocorionicas()
{
    const TReplicaDoConcepto *r = replicaExibida();
    if (!r || !painelVisivel(m_ui.paineis.gbObst1TrimSacoGestacional) || !monocorionica())
        return;
    // A copy, because setText runs the fields' handlers, and the pointer leads to the very store
    // that handlers may write to.
    const TReplicaDoConcepto copia = *r;
    const Sinalizador restaurando(m_restaurandoConcepto);
    for (int i = 0; i < 3; ++i)
        medidasDoSaco()[i]->setText(copia.saco.value(i));
}

void TFormObstetrico::Replica_Medidas_do_Descolamento_em_Gestacoes_Monocorionicas()
{
    const TReplicaDoConcepto *r = replicaExibida();
    if (!r || !painelVisivel(m_ui.paineis.gbObst1TrimSacoGestacional) || !monocorionica())
        return;
    const TReplicaDoConcepto copia = *r;
    // Without the flag, setting the first field would record the new first text beside the old
    // second and third, and copy that mixture to the other concept too. The local copy guards the
    // source; the flag guards the stores.
    const Sinalizador restaurando(m_restaurandoConcepto);
    for (int i = 0; i < 3; ++i)
        medidasDoDescolamento()[i]->setText(copia.descolamento.value(i));
}

void TFormObstetrico::Replica_Presenca_de_Descolamento_em_Gestacoes_Monocorionicas()
{
    const TReplicaDoConcepto *r = replicaExibida();
    if (!r || !painelVisivel(m_ui.paineis.gbObst1TrimSacoGestacional) || !monocorionica())
        return;
    // The two boxes' own rules keep them exclusive.
    (r->comDescolamento ? m_ui.saco.chbUSObst1TrimSGComDescolamento : m_ui.saco.chbUSObst1TrimSGSemDescolamento)->setChecked(true);
}

void TFormObstetrico::Replica_Presenca_de_Abortamento_Incompleto()
{
    const TReplicaDoConcepto *r = replicaExibida();
    if (!r || !painelVisivel(m_ui.paineis.gbObst1TrimSacoGestacional))
        return;
    m_ui.saco.chbUSObst1TrimAbortamentoIncompleto->setChecked(r->abortamentoIncompleto);
}

void TFormObstetrico::Replica_Insercao_da_Placenta_em_Gestacoes_Monocorionicas()
{
    const TReplicaDoConcepto *r = replicaExibida();
    if (!r || !painelVisivel(m_ui.paineis.gbPlacenta) || !monocorionica())
        return;
    // No flag is raised here. The two lists are written silently, and the thickness, if its
    // handler runs, records the text it has just received, leaving both replicas with the same
    // value.
    const TReplicaDoConcepto copia = *r;
    definirTextoDaLista(m_ui.placenta.cbObstPlacentaInsercao, copia.placentaInsercao);
    definirTextoDaLista(m_ui.placenta.cbObstPlacentaGrau, copia.placentaGrau);
    m_ui.placenta.nudObstPlacentaEspessura->setText(copia.placentaEspessura);
}

void TFormObstetrico::Replica_Dados_do_Liq_Amniotico_em_Gestacoes_Monoamnioticas()
{
    const TReplicaDoConcepto *r = replicaExibida();
    if (!r || !painelVisivel(m_ui.paineis.gbLiquidoAmniotico) || !monoamniotica())
        return;
    const TReplicaDoConcepto copia = *r;
    // A recorded word that matches none of the three leaves the radios as the restore set them.
    for (const auto &[radio, palavra] : volumesDoLiquido())
        if (copia.liquido == palavra)
            radio->setChecked(true);
    m_ui.liquido.chbObstCitarILA->setChecked(copia.citarILA);
    m_ui.liquido.nudObstILA->setText(copia.ila);
}

// ---- Reset --------------------------------------------------------------------------------------

void TFormObstetrico::btnReiniciarClick()
{
    // The reset button is not a concept button, so this takes the whole-exam branch and ends twin
    // mode. The concept switch reaches the same method but resets one fetus.
    if (gemelar()) {
        Reseta_Formulario_Gestacao_Gemelar(btnReiniciar);
        AbrePaineisExpansiveis();
    } else {
        TFormularioDeExame::btnReiniciarClick();
    }
}

void TFormObstetrico::Reseta_Formulario_Gestacao_Gemelar(QObject *Sender)
{
    const bool troca = Sender == m_ui.gemelar.btnFeto1 || Sender == m_ui.gemelar.btnFeto2;
    if (troca)
        resetarConcepto();
    else
        resetarExameGemelar();
    ScrollBox->verticalScrollBar()->setValue(0);
    ScrollBox->setFocus();
}

// Puts one fetus's findings back to their starting values between saving one concept and restoring
// the other, so a control missing from the stored properties does not carry over the previous
// fetus's value. Exam-wide items and a shared sac stay out of it.
void TFormObstetrico::resetarConcepto()
{
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesUSObstetrico();
    const auto caixa = [](QAbstractButton *b, bool marcado) { marcar(b, marcado); };
    const auto lista = [](QComboBox *l, const QString &texto) { definirTextoDaLista(l, texto); };
    // Turns a position into its text, so that it too goes through the silent setter; a position
    // past the end gives an empty text.
    const auto indice = [](QComboBox *l, int i) { definirTextoDaLista(l, l->itemText(i)); };
    const auto padrao = [this](TCampoNumerico *c) { c->setText(textoPadraoDoCampo(c)); };
    using Caixas = std::initializer_list<QAbstractButton *>;

    // The usual reset's steps, only what belongs to one fetus.
    caixa(m_ui.indices.chbCitarValoresNormaisIndicesObstetricos, s.ligada(CitarValoresNormaisIndicesObstetricos));
    caixa(m_ui.cordao.chbObstCordaoNormal, s.ligada(CitarSempreCordaoUmbilicalNormal));
    // Position i means the same measure in the table and in m_medidas. A null sempreCitar means
    // that no setting governs the box, and this loop leaves it alone.
    for (int i = 0; i < MF::kQuantas; ++i)
        if (const QString *sempre = MF::Tabela()[i].sempreCitar)
            marcar(m_medidas[i].citar, s.ligada(*sempre));

    lista(m_ui.posicao.cbObstSituacao, QStringLiteral("longitudinal"));
    lista(m_ui.posicao.cbObstApresentacao, QStringLiteral("cefálica"));
    lista(m_ui.posicao.cbObstDorso, QStringLiteral("à esquerda"));
    // Set by hand, since the lists above are written without signals and no handler of theirs can
    // adjust what is enabled.
    m_ui.posicao.cbObstDorso->setEnabled(true);
    m_ui.posicao.cbObstPoloCefalicoLado->setEnabled(false);
    caixa(m_ui.conclusao.chbConcluirMorfologiaNormal, false);
    lista(m_ui.cordao.cbObstTipoDeCircular, QStringLiteral("não citar"));
    caixa(m_ui.conclusao.chbConcluirDopplerObstetricoComoNormal, false);
    pintarListaVermelha(m_ui.placenta.cbObstPlacentaGrau, true);

    for (const ControlesDaMedida &m : m_medidas)
        if (m.incluirNaIG)
            marcar(m.incluirNaIG, true);
    for (QAbstractButton *c : Caixas{m_ui.indices.chbObstCitarIC, m_ui.indices.chbObstCitarRelacaoCCCA, m_ui.indices.chbObstCitarRelacaoCFCA})
        caixa(c, true);
    for (QAbstractButton *c :
         Caixas{m_ui.indices.chbObstCitarRelacaoCFDBP, m_ui.indices.chbObstCitarRelacaoCFCC, m_ui.morfologia.chbGenitaliaCitarSexo})
        caixa(c, false);

    caixa(m_ui.peso.chbObstCitarPeso, true);
    caixa(m_ui.vitalidade.chbObstMovimentacaoAtiva, true);
    caixa(m_ui.vitalidade.chbObstDegluticaoPresente, false);
    caixa(m_ui.embriao.chbUSObst1TrimEmbriaoIndetectavel, false);
    caixa(m_ui.embriao.chbUSObst1TrimMovimentacaoAtiva, false);
    caixa(m_ui.embriao.chbUSObst1TrimVesiculaVitelina, true);

    for (QAbstractButton *c : Caixas{m_ui.doppler.umbilicais.caixa, m_ui.doppler.cerebralMedia.caixa, m_ui.doppler.chbArtUmbilicaisNormais,
                                     m_ui.doppler.chbArtCerebrMediaNormal, m_ui.doppler.chbDuctoVenosoTracadoNormal})
        caixa(c, true);
    for (QAbstractButton *c : Caixas{m_ui.doppler.chbDiastZeroArtUmbilicais, m_ui.doppler.chbDiastReversaArtUmbilicais,
                                     m_ui.doppler.umbilicais.citarIP, m_ui.doppler.cerebralMedia.citarIP, m_ui.doppler.chbCitarIPDuctoVenoso,
                                     m_ui.doppler.chbDuctoVenosoOndaAZero, m_ui.doppler.chbDuctoVenosoOndaAReversa})
        caixa(c, false);
    indice(m_ui.embriao.cbObst1OssoNasal, 0);
    lista(m_ui.morfologia.cbGenitaliaSexo, QStringLiteral("MASC"));

    caixa(m_ui.embriao.chbUSObst1TrimBCF_Indetectavel, false);
    caixa(m_ui.embriao.chbUSObst1TrimCitarTranslucencia, false);
    caixa(m_ui.embriao.chbUSObst1TrimCitarObservacaoDeTranslucencia, true);
    // Runs after the loop over the settings, so for the measures from kPrincipais on the box ends
    // unchecked whatever that loop gave.
    for (int i = MF::kPrincipais; i < MF::kQuantas; ++i)
        marcar(m_medidas[i].citar, false);
    for (QAbstractButton *c : Caixas{m_ui.conclusao.chbConcluirDesenvolvimentoNormal, m_ui.conclusao.chbConcluirTranslucenciaNucalComoNormal,
                                     m_ui.embriao.chbUSObst1TrimCitarCerebroNormal, m_ui.embriao.chbUSObst1TrimCitarEstomagoNormal,
                                     m_ui.embriao.chbUSObst1TrimCitarMembrosNormais, m_ui.embriao.chbUSObst1TrimCitarGlobosOcularesNormais,
                                     m_ui.embriao.chbUSObst1TrimCitarInsercaoNormalDoCordao, m_ui.embriao.chbUSObst1TrimCitarRiscoParaTrissomia})
        caixa(c, false);

    for (TCampoNumerico *c : {m_ui.peso.nudObstPeso, m_ui.vitalidade.nudObstBPM, m_ui.embriao.nudUSObst1TrimTranslucencia, m_ui.doppler.umbilicais.ip,
                              m_ui.doppler.cerebralMedia.ip, m_ui.doppler.nudIPDuctoVenoso, m_ui.doppler.umbilicais.ir, m_ui.doppler.cerebralMedia.ir,
                              m_ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna, m_ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaTN})
        padrao(c);
    m_ui.embriao.nudUSObst1TrimBPM->setText(QStringLiteral("155"));
    // Chosen by position, the fourth and the eighth item, so the starting values depend on the
    // order of the items in these lists.
    for (const auto &[sd, i] : {std::pair{m_ui.doppler.umbilicais.sd, 3}, {m_ui.doppler.cerebralMedia.sd, 7}}) {
        definirTextoDaLista(sd, sd->itemText(i));
        pintarListaVermelha(sd, true);
    }

    m_ui.utero.Label37->setText(UnidadeAUsarNosFormularios + QStringLiteral(","));

    // The fetal measurements; a shared sac keeps its measures.
    for (const ControlesDaMedida &m : m_medidas)
        m.campo->setText(textoPadraoDoCampo(m.campo));
    padrao(m_ui.embriao.nudUSObst1TrimCCN);
    // Besides losing the shared measures on the form, clearing the detachment fields of a
    // monochorionic pregnancy would run their recorders, which copy to both replicas. The defaults
    // would replace the values that the switch is about to write back.
    if (!monocorionica()) {
        for (TCampoNumerico *c : medidasDoSaco())
            padrao(c);
        for (TCampoNumerico *c : medidasDoDescolamento())
            padrao(c);
    }
}

void TFormObstetrico::resetarExameGemelar()
{
    // The usual reset gives every value the exam-wide part and the fetus's part give (the twin
    // reset leaves the weight chart's box alone); then twin mode goes off and the stores restart.
    const bool grafico = m_ui.peso.chbInserirGraficoNoLaudo->isChecked();
    // The base class is named explicitly: twin mode is still on, so a call to this class's own
    // btnReiniciarClick() would come back here without end.
    TFormularioDeExame::btnReiniciarClick();
    m_ui.peso.chbInserirGraficoNoLaudo->setChecked(grafico);
    marcar(m_ui.gemelar.chbGemelar, false);
    // Called directly so that the off branch runs even if unchecking the box sent no signal.
    chbGemelarClick();
    m_ui.gemelar.btnFeto1Aux->setVisible(false);
    m_ui.gemelar.btnFeto2Aux->setVisible(false);
    // Comes after twin mode is off, when registrarNaReplica() returns without writing, so the
    // recorders cannot refill the fresh replicas.
    for (TReplicaDoConcepto &r : m_replicas)
        r = TReplicaDoConcepto::inicial(Indice_de_Reinicializacao_de_Valores_mm_ou_cm);
    // chbGemelarClick() takes the pressed main button as the concept to show, so the next twin
    // pregnancy opens on concept 1.
    botaoDoConcepto(1, true);
    botaoDoConcepto(2, false);
    // Saved last, so both stores hold the finished reset and nothing of the previous exam.
    guardarConcepto(1);
    guardarConcepto(2);
}
