/*
 * Builds the upper-abdomen sections of the exam form, from the technical limitations and the liver
 * to the aorta, and keeps their controls consistent while the user ticks options. The constructor
 * creates or fetches the widgets section by section, connects the handlers, resets to a normal
 * exam and then registers the report blocks, and these steps depend on that order. A handler
 * unticks the options its own one excludes, then enables or disables the detail fields, and the
 * signals of the changed boxes carry the effect on to further handlers. The measurement fields are
 * looked up by name in the form and moved into place here.
 */
#include "Form_Abdome_AbdomeSuperior.h"

#include "CampoNumerico.h"
#include "Configuracoes.h"
#include "Dialogos.h"
#include "FormImagemSegmentacaoHepatica.h"
#include "Form_Abdome.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Rows of the sections lie at 4 + n * 24 pixels, and the expanded panel heights of the
// gallbladder, bile duct, pancreas, spleen and aorta use the same step. The rows inside the portal
// box are written as plain numbers and the liver panel is sized in inches, so those two do not
// follow a change made here.
constexpr int kAlturaDaLinha = 24;

// The control's own enabled switch: a control inside a disabled section keeps its own state.
bool habilitado(const QWidget *w)
{
    // Qt sets WA_ForceDisabled when setEnabled(false) is called on the widget itself, not when a
    // parent is disabled. isEnabled() would also be false inside a disabled section, and a handler
    // running at that moment would then switch the detail fields off by themselves, so they would
    // stay off after the section came back.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

void habilitar(std::initializer_list<QWidget *> controles, bool ligado)
{
    // Disabling keeps the tick, number or text of a control, so switching an option off and on
    // again brings back what was entered. Unit labels are passed along with their fields so that
    // both grey out together.
    for (QWidget *w : controles)
        w->setEnabled(ligado);
}

// Handlers run inside Qt's signal delivery: a failure is logged and the form goes on.
template <typename F>
void protegido(F &&acao)
{
    // A handler that throws halfway leaves the controls it had already switched as they are. The
    // catch takes exceptions derived from std::exception; any other type passes on to the code
    // that emitted the signal.
    try {
        acao();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
}

// Places controls left to right on one row of a section.
class Linha
{
public:
    // The y given here holds for the whole row, while m_x moves right with each control placed.
    // The object only does arithmetic and owns no widget, so a temporary Linha is enough for a row
    // with one control.
    Linha(QWidget *pai, int x, int y) : m_pai(pai), m_x(x), m_y(y) {}
    template <typename T>
    T *por(T *w, int largura = -1, int espaco = 4)
    {
        // Fields fetched from the form may still sit under another parent, so they are moved into
        // this section first. Qt hides a widget when its parent changes, which is why show()
        // follows; without it a moved field would stay invisible.
        if (w->parentWidget() != m_pai)
            w->setParent(m_pai);
        w->show();
        // A width of -1 means the natural one: the size hint, or the minimum width if that is
        // larger. This lets rotuloComCauda reserve room for a text that the label does not hold
        // yet.
        const int l = largura > 0 ? largura : std::max(w->sizeHint().width(), w->minimumWidth());
        // Lists and number fields are 22 pixels high and start one pixel higher than the 20-pixel
        // boxes and labels, which centres them on the same row.
        const bool campo = qobject_cast<QComboBox *>(w) || qobject_cast<TCampoNumerico *>(w);
        w->setGeometry(m_x, campo ? m_y - 1 : m_y, l, campo ? 22 : 20);
        // The next control starts after this width plus the gap. A field 52 wide placed at x = 8
        // with the default gap of 4 puts the next one at 8 + 52 + 4 = 64.
        m_x += l + espaco;
        return w;
    }
    // The skip adds to the gap that por has already left: after a control with the default gap of
    // 4, pular(16) gives 20 pixels of space in total.
    void pular(int pixels) { m_x += pixels; }

private:
    QWidget *m_pai;
    int m_x, m_y;
};

QCheckBox *caixa(QWidget *pai, const char *nome, const QString &texto)
{
    // The parent owns the box and deletes it. The text is shown beside the box, while the name is
    // the identifier under which findChild can locate it.
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QRadioButton *radio(QWidget *pai, const char *nome, const QString &texto)
{
    // Radio buttons with the same parent exclude one another in Qt by default, with no button
    // group needed. The parent passed here therefore decides which choices compete, and moving one
    // of them into an inner box would take it out of its set.
    auto *r = new QRadioButton(texto, pai);
    r->setObjectName(QLatin1String(nome));
    return r;
}

QLabel *rotulo(QWidget *pai, const QString &texto)
{
    return new QLabel(texto, pai);
}

QComboBox *lista(QWidget *pai, const char *nome, const QStringList &itens, bool editavel = true)
{
    // The list is editable unless the caller says otherwise, so its current text may be something
    // typed that is not among the items. Code that reads it should go by the text and not assume a
    // valid item index.
    auto *l = new QComboBox(pai);
    l->setObjectName(QLatin1String(nome));
    l->setEditable(editavel);
    l->addItems(itens);
    return l;
}

QStringList segmentos()
{
    // The items continue the caption placed before the list, such as ", situado no" followed by
    // "segmento IV", so they stay in lower case and carry no article. A new list is returned at
    // each call, and the eight liver lists that use it do not share their contents.
    return {QStringLiteral("segmento I"), QStringLiteral("segmento II"), QStringLiteral("segmento III"), QStringLiteral("segmento IV"),
            QStringLiteral("segmento V"), QStringLiteral("segmento VI"), QStringLiteral("segmento VII"), QStringLiteral("segmento VIII")};
}

// The first item of a list, also over a text typed into an editable list.
void primeiroItem(QComboBox *l)
{
    // Index 0 requires a list with items; the lists passed here are filled when they are built.
    // For a non-editable list, such as the grade of chronic liver disease, selecting the index is
    // all that is needed.
    l->setCurrentIndex(0);
    if (l->isEditable())
        l->setEditText(l->itemText(0));
}

// A list whose text can only be chosen with the mouse: every key is swallowed.
class FiltroSemTeclado : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning true ends the event before the list sees it. ShortcutOverride is included
        // because Qt sends it ahead of the key press to ask whether the widget wants the key.
        // Mouse and wheel events return false and work as usual.
        return e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease || e->type() == QEvent::ShortcutOverride;
    }
};

// The liver-size list: narrow on the form, wide while its items are shown.
class ListaDeDimensoes : public QComboBox
{
public:
    using QComboBox::QComboBox;
    void showPopup() override
    {
        // The widening comes before the base call because the popup takes its width from the list
        // at the moment it opens. Only the width changes, so the left edge stays in place and the
        // list covers its right-hand neighbours while open.
        resize(200, height());
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        // The popup is closed first and the list shrinks afterwards, so the items are not squeezed
        // while they are still on the screen.
        QComboBox::hidePopup();
        resize(90, height());
    }
};

void desmarcarRadio(QRadioButton *r)
{
    // Qt refuses to uncheck the selected button of an exclusive set, so setChecked(false) alone
    // would do nothing. Exclusivity is lifted for the one call and restored right after, which
    // leaves the set with no choice made.
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(true);
}

} // namespace

TAbdomeSuperior::TAbdomeSuperior(TFormAbdome *form)
    : QObject(form)
    , m_form(form)
{
    // The form is the QObject parent and so deletes this object. It must already have its section
    // groups, measurement fields and named unit labels, as the construction methods fetch them and
    // throw when a field or label is absent. Connecting comes after construction because the
    // handlers touch controls of several sections, and resetting comes after connecting so that
    // changes of state already run the handlers.
    setObjectName(QStringLiteral("AbdomeSuperior"));
    construirLimitacoes();
    construirFigado();
    construirVesicula();
    construirViasBiliares();
    construirPancreas();
    construirBaco();
    construirAorta();
    conectarInterlocks();
    reiniciar();
    registrarBlocos();
}

QWidget *TAbdomeSuperior::corpo(const char *grupo) const
{
    // The name must be one of the form's section groups, since the result is used without a check.
    // The widget returned is the body of the group's first panel, and it becomes the parent of the
    // controls built for that section.
    return m_form->grupo(QLatin1String(grupo))->primeiroPainel()->corpo();
}

TCampoNumerico *TAbdomeSuperior::campo(const char *nome) const
{
    // findChild searches the whole tree below the form, so a field is found wherever it sits and
    // also after Linha has moved it into a section. The name must match the object name exactly; a
    // misspelt one ends in the exception below instead of a null pointer used later.
    auto *c = m_form->findChild<TCampoNumerico *>(QLatin1String(nome));
    if (!c)
        throw EVelmora(QStringLiteral("Campo de medida ausente: ") + QLatin1String(nome));
    return c;
}

QLabel *TAbdomeSuperior::rotuloComCauda(const char *nome, const QString &cauda) const
{
    // These labels hold the unit and the words after it in one text, for example "cm, situado no",
    // so that the row reads as a sentence. They are fetched by name and not created here, and an
    // absent one throws, as in campo.
    auto *l = m_form->findChild<QLabel *>(QLatin1String(nome));
    if (!l)
        throw EVelmora(QStringLiteral("Rótulo de unidade ausente: ") + QLatin1String(nome));
    // The unit switch writes its text later; its width is that of the longer unit.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("mm") + cauda) + 4);
    return l;
}

QLabel *TAbdomeSuperior::rotuloDeUnidade(QWidget *pai, const QString &nome)
{
    // The label starts with the unit in use now and is registered with the form, which lets a
    // later change of unit reach it. A label showing a unit without being registered would keep
    // the old one. Labels such as cm/s are made with rotulo because they do not depend on this
    // choice.
    auto *l = new QLabel(UnidadeAUsarNosFormularios, pai);
    if (!nome.isEmpty())
        l->setObjectName(nome);
    m_form->registrarRotuloDeUnidade(l);
    l->setMinimumWidth(20);
    return l;
}

// ---- Construction ------------------------------------------------------------------------------------

void TAbdomeSuperior::construirLimitacoes()
{
    // The three choices share the section body as parent, so at most one can be selected. No
    // selection is a valid state and means that no limitation is reported as chosen; reiniciar
    // returns to it through desmarcarRadio.
    QWidget *c = corpo("gbLimitacoesTecnicas");
    rbExameLimitadoPorMeteorismo = radio(c, "rbExameLimitadoPorMeteorismo", QStringLiteral("meteorismo intestinal"));
    rbExameLimitadoPorObesidade = radio(c, "rbExameLimitadoPorObesidade", QStringLiteral("biotipo (obesidade)"));
    rbExameLimitadoPorMeteorismoEObesidade =
        radio(c, "rbExameLimitadoPorMeteorismoEObesidade", QStringLiteral("meteorismo + biotipo (obesidade)"));
    Linha l0(c, 8, 1);
    l0.por(rbExameLimitadoPorMeteorismo);
    l0.pular(16);
    l0.por(rbExameLimitadoPorObesidade);
    Linha(c, 8, 21).por(rbExameLimitadoPorMeteorismoEObesidade);
}

void TAbdomeSuperior::construirFigado()
{
    QWidget *c = corpo("gbFigado");
    // The NORMAL box belongs to the form, which declares it as a public member; here it is only
    // placed in the section and connected. The same holds for the normal box of the gallbladder,
    // the portal Doppler box and two of the aorta boxes.
    chbFigadoNormal = m_form->chbFigadoNormal;
    chbFigadoEsteatotico = caixa(c, "chbFigadoEsteatotico", QStringLiteral("esteatose"));
    cbFigadoEsteatose = lista(c, "cbFigadoEsteatose",
                              {QStringLiteral("grau não especificado"), QStringLiteral("discreta"), QStringLiteral("moderada"),
                               QStringLiteral("acentuada")});
    chbFigadoHepatopatia = caixa(c, "chbFigadoHepatopatia", QStringLiteral("hepatopatia crônica"));
    cbFigadoGrauDeHepatopatiaCronica =
        lista(c, "cbFigadoGrauDeHepatopatiaCronica", {QStringLiteral("incipiente"), QStringLiteral("avançada")}, false);
    // The filter has the list as its parent and is deleted with it. This list is created as
    // non-editable, so its text can only be one of the two grades.
    cbFigadoGrauDeHepatopatiaCronica->installEventFilter(new FiltroSemTeclado(cbFigadoGrauDeHepatopatiaCronica));
    btnMostraSegmentacaoHepatica = new QPushButton(QStringLiteral("Segmentos"), c);
    btnMostraSegmentacaoHepatica->setObjectName(QStringLiteral("btnMostraSegmentacaoHepatica"));
    btnMostraSegmentacaoHepatica->setToolTip(QStringLiteral("Segmentação hepática"));
    // Without focus the button does not take the cursor out of the field being filled in when it
    // is clicked.
    btnMostraSegmentacaoHepatica->setFocusPolicy(Qt::NoFocus);

    Linha l0(c, 8, 4);
    l0.por(chbFigadoNormal);
    l0.pular(16);
    l0.por(chbFigadoEsteatotico);
    l0.por(cbFigadoEsteatose, 175);
    Linha l1(c, 8, 4 + kAlturaDaLinha);
    l1.por(chbFigadoHepatopatia);
    l1.por(cbFigadoGrauDeHepatopatiaCronica, 100);
    // The button is placed by hand at the right edge, on the height of the second row, so it does
    // not move with the widths of the controls in that row.
    btnMostraSegmentacaoHepatica->setGeometry(370, 3 + kAlturaDaLinha, 90, 22);

    // Made directly instead of through lista(), which creates a plain QComboBox, because the
    // widening on opening lives in the subclass. The name, the editable state and the items are
    // therefore set here.
    cbFigadoDimensoes = new ListaDeDimensoes(c);
    cbFigadoDimensoes->setObjectName(QStringLiteral("cbFigadoDimensoes"));
    cbFigadoDimensoes->setEditable(true);
    cbFigadoDimensoes->addItems({QStringLiteral("normais"), QStringLiteral("aumentadas"), QStringLiteral("aumentadas à custa do lobo direito"),
                                 QStringLiteral("aumentadas à custa do lobo esquerdo"), QStringLiteral("reduzidas")});
    Linha l2(c, 8, 4 + 2 * kAlturaDaLinha);
    l2.por(rotulo(c, QStringLiteral("Dimensões:")));
    l2.por(cbFigadoDimensoes, 95);

    chbCitarDimensoesLoboDireito = caixa(c, "chbCitarDimensoesLoboDireito", QStringLiteral("LD:"));
    chbCitarDimensoesLoboEsquerdo = caixa(c, "chbCitarDimensoesLoboEsquerdo", QStringLiteral("LE:"));
    chbCitarDimensoesLoboCaudado = caixa(c, "chbCitarDimensoesLoboCaudado", QStringLiteral("LC:"));
    nudDimensoesLoboDireito = campo("nudDimensoesLoboDireito");
    nudDimensoesLoboEsquerdo = campo("nudDimensoesLoboEsquerdo");
    nudDimensoesLoboCaudado = campo("nudDimensoesLoboCaudado");
    m_cmLoboDireito = rotuloDeUnidade(c);
    m_cmLoboEsquerdo = rotuloDeUnidade(c);
    m_cmLoboCaudado = rotuloDeUnidade(c);
    Linha l3(c, 8, 4 + 3 * kAlturaDaLinha);
    // Box, field and unit label of a lobe are listed together so that the three stay paired. The
    // unit label takes 26 pixels and leaves a gap of 18, which separates one lobe from the next on
    // the shared row.
    for (auto [caixaDoLobo, campoDoLobo, cm] : {std::tuple{chbCitarDimensoesLoboDireito, nudDimensoesLoboDireito, m_cmLoboDireito},
                                                std::tuple{chbCitarDimensoesLoboEsquerdo, nudDimensoesLoboEsquerdo, m_cmLoboEsquerdo},
                                                std::tuple{chbCitarDimensoesLoboCaudado, nudDimensoesLoboCaudado, m_cmLoboCaudado}}) {
        l3.por(caixaDoLobo);
        l3.por(campoDoLobo, 52);
        l3.por(cm, 26, 18);
    }


    chbFigadoCistoSimples = caixa(c, "chbFigadoCistoSimples", QStringLiteral("cisto simples de"));
    nudFigadoCistoSimples = campo("nudFigadoCistoSimples");
    cbFigadoCistoSimples = lista(c, "cbFigadoCistoSimples", segmentos());
    Linha l4(c, 8, 4 + 4 * kAlturaDaLinha);
    l4.por(chbFigadoCistoSimples);
    l4.por(nudFigadoCistoSimples, 52);
    // The label joins the measure and the list into one phrase, as in "cisto simples de 2 cm,
    // situado no segmento IV". The tail given here only reserves width and must match the words
    // the label will show, or the list after it would sit too close or too far.
    l4.por(rotuloComCauda("Label1", QStringLiteral(", situado no")));
    l4.por(cbFigadoCistoSimples, 105);

    chbFigadoMultiplosCistos = caixa(c, "chbFigadoMultiplosCistos", QStringLiteral("vários cistos, o maior com"));
    nudFigadoMultiplosCistos = campo("nudFigadoMultiplosCistos");
    cbFigadoMultiplosCistos = lista(c, "cbFigadoMultiplosCistos", segmentos());
    Linha l5(c, 8, 4 + 5 * kAlturaDaLinha);
    l5.por(chbFigadoMultiplosCistos);
    l5.por(nudFigadoMultiplosCistos, 52);
    l5.por(rotuloComCauda("Label2", QStringLiteral(", situado no")));
    l5.por(cbFigadoMultiplosCistos, 105);

    chbFigadoNoduloSolido = caixa(c, "chbFigadoNoduloSolido", QStringLiteral("nódulo"));
    cbFigadoNoduloSolido1 = lista(c, "cbFigadoNoduloSolido1",
                                  {QStringLiteral("hiperecogênico"), QStringLiteral("hipoecogênico"), QStringLiteral("hiperecogênico (hemangioma)")});
    cbFigadoNoduloSolido2 = lista(c, "cbFigadoNoduloSolido2", {QStringLiteral("regulares"), QStringLiteral("lobulados"), QStringLiteral("irregulares")});
    nudFigadoNoduloSolido1 = campo("nudFigadoNoduloSolido1");
    nudFigadoNoduloSolido2 = campo("nudFigadoNoduloSolido2");
    cbFigadoNoduloSolido3 = lista(c, "cbFigadoNoduloSolido3", segmentos());
    Linha l6(c, 8, 4 + 6 * kAlturaDaLinha);
    l6.por(chbFigadoNoduloSolido);
    l6.por(cbFigadoNoduloSolido1, 215);
    l6.por(rotulo(c, QStringLiteral("contornos")));
    l6.por(cbFigadoNoduloSolido2, 95);
    // The nodule needs two rows; the second starts at x = 28 instead of 8 to show that it
    // continues the one above and has no box of its own.
    Linha l7(c, 28, 4 + 7 * kAlturaDaLinha);
    l7.por(rotulo(c, QStringLiteral("medindo")));
    l7.por(nudFigadoNoduloSolido1, 52);
    l7.por(rotulo(c, QStringLiteral("x")));
    l7.por(nudFigadoNoduloSolido2, 52);
    l7.por(rotuloComCauda("Label4", QStringLiteral(", situado no")));
    l7.por(cbFigadoNoduloSolido3, 105);

    chbFigadoNodulosSolidos = caixa(c, "chbFigadoNodulosSolidos", QStringLiteral("nódulos"));
    cbFigadoNodulosSolidosNumeroTotal =
        lista(c, "cbFigadoNodulosSolidosNumeroTotal", {QStringLiteral("dois no total"), QStringLiteral("os dois maiores")});
    cbFigadoNodulosSolidosEcogenicidade =
        lista(c, "cbFigadoNodulosSolidosEcogenicidade",
              {QStringLiteral("hiperecogênicos"), QStringLiteral("hipoecogênicos"), QStringLiteral("hiperecogênicos (hemangiomas)")});
    nudFigadoNodulosSolidosMedida1 = campo("nudFigadoNodulosSolidosMedida1");
    nudFigadoNodulosSolidosMedida2 = campo("nudFigadoNodulosSolidosMedida2");
    cbFigadoNodulosSolidosSegmento1 = lista(c, "cbFigadoNodulosSolidosSegmento1", segmentos());
    cbFigadoNodulosSolidosSegmento2 = lista(c, "cbFigadoNodulosSolidosSegmento2", segmentos());
    Linha l8(c, 8, 4 + 8 * kAlturaDaLinha);
    l8.por(chbFigadoNodulosSolidos);
    l8.por(cbFigadoNodulosSolidosNumeroTotal, 125);
    l8.por(cbFigadoNodulosSolidosEcogenicidade, 225);
    Linha l9(c, 28, 4 + 9 * kAlturaDaLinha);
    l9.por(nudFigadoNodulosSolidosMedida1, 48);
    l9.por(rotuloComCauda("Label53", QStringLiteral(" no")));
    l9.por(cbFigadoNodulosSolidosSegmento1, 112);
    l9.por(rotulo(c, QStringLiteral("e")));
    l9.por(nudFigadoNodulosSolidosMedida2, 48);
    // The second measure has a plain unit label followed by a separate "no", while the first uses
    // the joined label Label53. Both read the same on the form, but only the joined one is looked
    // up by name.
    l9.por(rotuloDeUnidade(c), 22);
    l9.por(rotulo(c, QStringLiteral("no")));
    l9.por(cbFigadoNodulosSolidosSegmento2, 112);

    chbFigadoCalcificacao = caixa(c, "chbFigadoCalcificacao", QStringLiteral("calcificação grosseira de"));
    nudFigadoCalcificacao = campo("nudFigadoCalcificacao");
    cbFigadoCalcificacaoLocal = lista(c, "cbFigadoCalcificacaoLocal", segmentos());
    Linha l10(c, 8, 4 + 10 * kAlturaDaLinha);
    l10.por(chbFigadoCalcificacao);
    l10.por(nudFigadoCalcificacao, 52);
    l10.por(rotuloComCauda("Label643", QStringLiteral(", situada no")));
    l10.por(cbFigadoCalcificacaoLocal, 105);

    // The portal box follows the eleven rows numbered 0 to 10, so its top is 4 + 11 * 24 + 2 =
    // 270. A row added above has to raise the 11, and the liver heights in aplicarAlturaDoFigado
    // with it.
    construirSistemaPorta(c, 4 + 11 * kAlturaDaLinha + 2);
}

void TAbdomeSuperior::construirSistemaPorta(QWidget *c, int topo)
{
    gbSistemaPorta = new QGroupBox(c);
    gbSistemaPorta->setObjectName(QStringLiteral("gbSistemaPorta"));
    // The box starts at the height of its heading only. Its other controls are created now, but Qt
    // clips children to their parent, so they stay out of sight until aplicarAlturaDoFigado
    // enlarges the box. At 96 pixels to the inch 0.22 gives about 21, which is just the heading
    // row of 1 + 20.
    gbSistemaPorta->setGeometry(4, topo, 462, m_form->pixelsDePolegadas(0.22));
    QWidget *p = gbSistemaPorta;

    chbIncluirSistemaPorta = caixa(p, "chbIncluirSistemaPorta", QStringLiteral("Sistema porta"));
    Linha(p, 6, 1).por(chbIncluirSistemaPorta);

    chbCitarCalibreVeiaPorta = caixa(p, "chbCitarCalibreVeiaPorta", QStringLiteral("calibre da veia porta:"));
    // The field is found through the form and then moved into the inner box by Linha, so its
    // coordinates count from the corner of that box and not from the section body.
    nudCalibreVeiaPorta = campo("nudCalibreVeiaPorta");
    m_cmVeiaPorta = rotuloDeUnidade(p);
    // The Doppler box belongs to the form because the layout and the report title read it too.
    // Ticking it here therefore has effects outside the liver section.
    chbIncluirDopplerSistemaPorta = m_form->chbIncluirDopplerSistemaPorta;
    Linha l1(p, 6, 24);
    l1.por(chbCitarCalibreVeiaPorta);
    l1.por(nudCalibreVeiaPorta, 52);
    l1.por(m_cmVeiaPorta, 26, 30);
    l1.por(chbIncluirDopplerSistemaPorta);

    chbCitarCalibreVeiaEsplenica = caixa(p, "chbCitarCalibreVeiaEsplenica", QStringLiteral("calibre da veia esplênica:"));
    nudCalibreVeiaEsplenica = campo("nudCalibreVeiaEsplenica");
    m_cmVeiaEsplenica = rotuloDeUnidade(p);
    m_lblVeiaEsplenica = rotulo(p, QStringLiteral("(sem Doppler: no pâncreas)"));
    Linha l2(p, 6, 48);
    l2.por(chbCitarCalibreVeiaEsplenica);
    l2.por(nudCalibreVeiaEsplenica, 52);
    l2.por(m_cmVeiaEsplenica, 26);
    l2.por(m_lblVeiaEsplenica);

    m_lblFluxoPortal = rotulo(p, QStringLiteral("fluxo portal"));
    cbFluxoVeiaPorta = lista(p, "cbFluxoVeiaPorta", {QStringLiteral("hepatopetal"), QStringLiteral("hepatofugal")});
    m_lblVelVeiaPorta = rotulo(p, QStringLiteral("vel. da veia porta:"));
    nudVelVeiaPorta = m_form->criarCampoSemUnidade(p, QStringLiteral("nudVelVeiaPorta"), QStringLiteral("20"), 0);
    m_cmsVeiaPorta = rotulo(p, QStringLiteral("cm/s"));
    Linha l3(p, 24, 72);
    l3.por(m_lblFluxoPortal);
    l3.por(cbFluxoVeiaPorta, 110, 20);
    l3.por(m_lblVelVeiaPorta);
    l3.por(nudVelVeiaPorta, 52);
    l3.por(m_cmsVeiaPorta);

    chbCitarVelocidadeVeiaEsplenica = caixa(p, "chbCitarVelocidadeVeiaEsplenica", QStringLiteral("vel. da veia esplênica:"));
    nudVelVeiaEsplenica = campo("nudVelVeiaEsplenica");
    m_cmsVeiaEsplenica = rotulo(p, QStringLiteral("cm/s"));
    Linha l4(p, 24, 96);
    l4.por(chbCitarVelocidadeVeiaEsplenica);
    l4.por(nudVelVeiaEsplenica, 52);
    l4.por(m_cmsVeiaEsplenica);

    chbRecanalizacaoVeiaUmbilical = caixa(p, "chbRecanalizacaoVeiaUmbilical", QStringLiteral("recanalização da veia paraumbilical"));
    chbColateraisPequenaCurvatura = caixa(p, "chbColateraisPequenaCurvatura", QStringLiteral("colaterais na pequena curvatura gástrica"));
    chbColateraisEsplenorrenais = caixa(p, "chbColateraisEsplenorrenais", QStringLiteral("colaterais no hilo esplênico"));
    Linha l5(p, 18, 120);
    l5.por(chbRecanalizacaoVeiaUmbilical, -1, 8);
    l5.por(chbColateraisEsplenorrenais);
    Linha(p, 24, 144).por(chbColateraisPequenaCurvatura);

    m_gbNotaDoppler = new QGroupBox(p);
    // The note is the lowest control in the box and ends at 166 + 30 = 196. With the open height
    // of 2.1 inches, about 201 pixels at 96 to the inch, it just fits, so another row below it
    // needs a larger height.
    m_gbNotaDoppler->setGeometry(24, 166, 430, 30);
    m_lblNotaDoppler = rotulo(m_gbNotaDoppler, QStringLiteral("Os achados do Doppler portal não são levados para a conclusão."));
    m_lblNotaDoppler->setGeometry(6, 5, 418, 20);
}

void TAbdomeSuperior::construirVesicula()
{
    QWidget *c = corpo("gbVesicula");
    chbVesiculaNormal = m_form->chbVesiculaNormal;
    chbVesiculaAusente = caixa(c, "chbVesiculaAusente", QStringLiteral("ausente"));
    chbVesiculaVazia = caixa(c, "chbVesiculaVazia", QStringLiteral("vazia"));
    chbVesiculaColesterolose = caixa(c, "chbVesiculaColesterolose", QStringLiteral("colesterolose"));
    Linha l0(c, 8, 4);
    // The four boxes are independent for Qt, which would let them all be ticked. What excludes
    // what is decided in their handlers, and cholesterolosis follows looser rules than the other
    // three.
    for (QCheckBox *b : {chbVesiculaNormal, chbVesiculaAusente, chbVesiculaVazia, chbVesiculaColesterolose})
        l0.por(b, -1, 16);

    chbVesiculaCalculoUnico = caixa(c, "chbVesiculaCalculoUnico", QStringLiteral("cálculo único de"));
    nudVesiculaCalculoUnico = campo("nudVesiculaCalculoUnico");
    chbVesiculaCalculoUnicoColecistite = caixa(c, "chbVesiculaCalculoUnicoColecistite", QStringLiteral("colecistite aguda?"));
    Linha l1(c, 8, 4 + kAlturaDaLinha);
    l1.por(chbVesiculaCalculoUnico);
    l1.por(nudVesiculaCalculoUnico, 52);
    l1.por(rotuloDeUnidade(c), 26, 16);
    l1.por(chbVesiculaCalculoUnicoColecistite);

    chbVesiculaMultiplosCalculos = caixa(c, "chbVesiculaMultiplosCalculos", QStringLiteral("múltiplos cálculos de"));
    nudVesiculaMultiplosCalculos1 = campo("nudVesiculaMultiplosCalculos1");
    nudVesiculaMultiplosCalculos2 = campo("nudVesiculaMultiplosCalculos2");
    chbVesiculaMultiplosCalculosColecistite = caixa(c, "chbVesiculaMultiplosCalculosColecistite", QStringLiteral("colecistite aguda?"));
    Linha l2(c, 8, 4 + 2 * kAlturaDaLinha);
    l2.por(chbVesiculaMultiplosCalculos);
    l2.por(nudVesiculaMultiplosCalculos1, 52);
    l2.por(rotulo(c, QStringLiteral("a")));
    l2.por(nudVesiculaMultiplosCalculos2, 52);
    l2.por(rotuloDeUnidade(c), 26, 16);
    l2.por(chbVesiculaMultiplosCalculosColecistite);

    chbVesiculaPolipoUnico = caixa(c, "chbVesiculaPolipoUnico", QStringLiteral("pólipo único de"));
    nudVesiculaPolipoUnico = campo("nudVesiculaPolipoUnico");
    Linha l3(c, 8, 4 + 3 * kAlturaDaLinha);
    l3.por(chbVesiculaPolipoUnico);
    l3.por(nudVesiculaPolipoUnico, 52);
    l3.por(rotuloDeUnidade(c), 26);

    chbVesiculaMultiplosPolipos = caixa(c, "chbVesiculaMultiplosPolipos", QStringLiteral("múltiplos pólipos de"));
    nudVesiculaMultiplosPolipos1 = campo("nudVesiculaMultiplosPolipos1");
    nudVesiculaMultiplosPolipos2 = campo("nudVesiculaMultiplosPolipos2");
    Linha l4(c, 8, 4 + 4 * kAlturaDaLinha);
    l4.por(chbVesiculaMultiplosPolipos);
    l4.por(nudVesiculaMultiplosPolipos1, 52);
    l4.por(rotulo(c, QStringLiteral("a")));
    l4.por(nudVesiculaMultiplosPolipos2, 52);
    l4.por(rotuloDeUnidade(c), 26);

    // The height is 28 + 5 * 24 + 6 = 154 pixels for the five rows above. A sixth row would be cut
    // off unless the 5 grows with it.
    m_form->grupo(QStringLiteral("gbVesicula"))->primeiroPainel()->definirAlturaExpandida(28 + 5 * kAlturaDaLinha + 6);
}

void TAbdomeSuperior::construirViasBiliares()
{
    QWidget *c = corpo("gbColedoco");
    rbColedocoNormal = radio(c, "rbColedocoNormal", QStringLiteral("colédoco normal"));
    rbColedocoEctasiado = radio(c, "rbColedocoEctasiado", QStringLiteral("colédoco ectasiado"));
    Linha l0(c, 8, 4);
    l0.por(rbColedocoNormal, -1, 16);
    l0.por(rbColedocoEctasiado);

    chbColedocoCitarCalibre = caixa(c, "chbColedocoCitarCalibre", QStringLiteral("citar calibre:"));
    nudColedocoCalibre = campo("nudColedocoCalibre");
    // The unit labels of both measures are kept in members, unlike those of the gallbladder,
    // because the handlers grey them out together with their fields.
    m_cmColedocoCalibre = rotuloDeUnidade(c);
    chbColedocoCalculo = caixa(c, "chbColedocoCalculo", QStringLiteral("cálculo de "));
    nudColedocoCalculo = campo("nudColedocoCalculo");
    m_cmColedocoCalculo = rotuloDeUnidade(c);
    Linha l1(c, 8, 4 + kAlturaDaLinha);
    l1.por(chbColedocoCitarCalibre);
    l1.por(nudColedocoCalibre, 52);
    l1.por(m_cmColedocoCalibre, 26, 24);
    l1.por(chbColedocoCalculo);
    l1.por(nudColedocoCalculo, 52);
    l1.por(m_cmColedocoCalculo, 26);

    chbDilatacaoViasBiliaresIntraHepaticas =
        caixa(c, "chbDilatacaoViasBiliaresIntraHepaticas", QStringLiteral("dilatação de vias biliares intra-hepáticas"));
    Linha(c, 8, 4 + 2 * kAlturaDaLinha).por(chbDilatacaoViasBiliaresIntraHepaticas);

    m_form->grupo(QStringLiteral("gbColedoco"))->primeiroPainel()->definirAlturaExpandida(28 + 3 * kAlturaDaLinha + 6);
}

void TAbdomeSuperior::construirPancreas()
{
    QWidget *c = corpo("gbPancreas");
    rbPancreasNormal = radio(c, "rbPancreasNormal", QStringLiteral("normal"));
    rbPancreasParcialmenteAcessivel = radio(c, "rbPancreasParcialmenteAcessivel", QStringLiteral("parcialmente acessível"));
    rbPancreasInacessivel = radio(c, "rbPancreasInacessivel", QStringLiteral("inacessível"));
    rbPancreatiteAguda = radio(c, "rbPancreatiteAguda", QStringLiteral("sinais de pancreatite aguda"));
    Linha l0(c, 8, 4);
    // The first three choices are placed on one row and the fourth below, but all four have the
    // section body as parent and form a single exclusive set.
    for (QRadioButton *r : {rbPancreasNormal, rbPancreasParcialmenteAcessivel, rbPancreasInacessivel})
        l0.por(r, -1, 16);
    Linha(c, 8, 4 + kAlturaDaLinha).por(rbPancreatiteAguda);

    auto *dimensoes = new QGroupBox(QStringLiteral("Dimensões (espessura)"), c);
    dimensoes->setGeometry(4, 4 + 2 * kAlturaDaLinha, 462, 48);
    chbMedidaPancreasCabeca = caixa(dimensoes, "chbMedidaPancreasCabeca", QStringLiteral("cabeça"));
    chbMedidaPancreasCorpo = caixa(dimensoes, "chbMedidaPancreasCorpo", QStringLiteral("corpo"));
    chbMedidaPancreasCauda = caixa(dimensoes, "chbMedidaPancreasCauda", QStringLiteral("cauda"));
    nudMedidaPancreasCabeca = campo("nudMedidaPancreasCabeca");
    nudMedidaPancreasCorpo = campo("nudMedidaPancreasCorpo");
    nudMedidaPancreasCauda = campo("nudMedidaPancreasCauda");
    m_cmPancreasCabeca = rotuloDeUnidade(dimensoes);
    m_cmPancreasCorpo = rotuloDeUnidade(dimensoes);
    m_cmPancreasCauda = rotuloDeUnidade(dimensoes);
    Linha l1(dimensoes, 8, 22);
    // As with the liver lobes, box, field and unit are kept in one tuple per part of the organ.
    // chbMedidaPancreasClick walks the same three tuples, so a part added here must be added there
    // as well.
    for (auto [b, f, cm] : {std::tuple{chbMedidaPancreasCabeca, nudMedidaPancreasCabeca, m_cmPancreasCabeca},
                            std::tuple{chbMedidaPancreasCorpo, nudMedidaPancreasCorpo, m_cmPancreasCorpo},
                            std::tuple{chbMedidaPancreasCauda, nudMedidaPancreasCauda, m_cmPancreasCauda}}) {
        l1.por(b);
        l1.por(f, 46);
        l1.por(cm, 24, 10);
    }

    TCategoryPanel *painel = m_form->grupo(QStringLiteral("gbPancreas"))->primeiroPainel();
    painel->setObjectName(QStringLiteral("fhh"));
    painel->definirAlturaExpandida(28 + 2 * kAlturaDaLinha + 60);
}

void TAbdomeSuperior::construirBaco()
{
    QWidget *c = corpo("gbBaco");
    rbBacoNormal = radio(c, "rbBacoNormal", QStringLiteral("tamanho normal"));
    rbBacoAumentado = radio(c, "rbBacoAumentado", QStringLiteral("aumentado"));
    cbBacoAumentadoEcotextura =
        lista(c, "cbBacoAumentadoEcotextura", {QStringLiteral("ecotextura homogênea"), QStringLiteral("ecotextura heterogênea")});
    rbBacoAusente = radio(c, "rbBacoAusente", QStringLiteral("ausente"));
    Linha l0(c, 8, 4);
    l0.por(rbBacoNormal, -1, 16);
    l0.por(rbBacoAumentado);
    l0.por(cbBacoAumentadoEcotextura, 175);
    Linha(c, 8, 4 + kAlturaDaLinha).por(rbBacoAusente);

    auto *dimensoes = new QGroupBox(QStringLiteral("Dimensões"), c);
    dimensoes->setGeometry(4, 4 + 2 * kAlturaDaLinha, 462, 48);
    // The box has no text: it stands in front of the two measures and switches the pair. Its width
    // is fixed at 20 pixels, enough for the tick mark.
    chbBacoIncluirMedidas = caixa(dimensoes, "chbBacoIncluirMedidas", QString());
    nudBacoIncluirMedidas1 = campo("nudBacoIncluirMedidas1");
    nudBacoIncluirMedidas2 = campo("nudBacoIncluirMedidas2");
    m_xBacoMedidas = rotulo(dimensoes, QStringLiteral("x"));
    m_cmBacoMedidas = rotuloDeUnidade(dimensoes);
    chbCitarIndiceEsplenico = caixa(dimensoes, "chbCitarIndiceEsplenico", QStringLiteral("citar o índice esplênico"));
    Linha l1(dimensoes, 8, 22);
    l1.por(chbBacoIncluirMedidas, 20);
    l1.por(nudBacoIncluirMedidas1, 52);
    l1.por(m_xBacoMedidas);
    l1.por(nudBacoIncluirMedidas2, 52);
    l1.por(m_cmBacoMedidas, 26, 20);
    l1.por(chbCitarIndiceEsplenico);

    chbCalcificacaoEsplenica = caixa(c, "chbCalcificacaoEsplenica", QStringLiteral("calcificação esplênica medindo"));
    nudCalcificacaoEsplenica = campo("nudCalcificacaoEsplenica");
    m_cmCalcificacaoEsplenica = rotuloDeUnidade(c);
    // The rows below the framed measurements are shifted by 52, the 48 pixels of the frame plus 4
    // of space. The first of them thus lies at 4 + 48 + 52 = 104, while the frame ends at 52 + 48
    // = 100.
    Linha l2(c, 8, 4 + 2 * kAlturaDaLinha + 52);
    l2.por(chbCalcificacaoEsplenica);
    l2.por(nudCalcificacaoEsplenica, 52);
    l2.por(m_cmCalcificacaoEsplenica, 26);

    chbBacoAcessorio = caixa(c, "chbBacoAcessorio", QStringLiteral("presença de baço acessório medindo"));
    nudBacoAcessorio1 = campo("nudBacoAcessorio1");
    nudBacoAcessorio2 = campo("nudBacoAcessorio2");
    m_xBacoAcessorio = rotulo(c, QStringLiteral("x"));
    m_cmBacoAcessorio = rotuloDeUnidade(c);
    Linha l3(c, 8, 4 + 3 * kAlturaDaLinha + 52);
    l3.por(chbBacoAcessorio);
    l3.por(nudBacoAcessorio1, 52);
    l3.por(m_xBacoAcessorio);
    l3.por(nudBacoAcessorio2, 52);
    l3.por(m_cmBacoAcessorio, 26);

    m_form->grupo(QStringLiteral("gbBaco"))->primeiroPainel()->definirAlturaExpandida(28 + 4 * kAlturaDaLinha + 58);
}

void TAbdomeSuperior::construirAorta()
{
    QWidget *c = corpo("gbAorta");
    // These are radio buttons in spite of the chb prefix, so the five states of the aorta exclude
    // one another and no handler has to untick the rest. The check boxes further down add details
    // to the chosen state.
    chbAortaNormal = radio(c, "chbAortaNormal", QStringLiteral("aorta normal"));
    chbAortaAteromatosa = radio(c, "chbAortaAteromatosa", QStringLiteral("aorta ateromatosa"));
    chbAortaAteromatosaeEctasiada = radio(c, "chbAortaAteromatosaeEctasiada", QStringLiteral("aorta ateromatosa e ectasiada"));
    rbAneurismaAortico = radio(c, "rbAneurismaAortico", QStringLiteral("aneurisma"));
    chbAortaInacessivel = radio(c, "chbAortaInacessivel", QStringLiteral("inacessível  (não citar linfonodos retroperitoneais)"));
    Linha l0(c, 8, 4);
    l0.por(chbAortaNormal, -1, 16);
    l0.por(chbAortaAteromatosa);
    Linha(c, 8, 4 + kAlturaDaLinha).por(chbAortaAteromatosaeEctasiada);
    Linha(c, 8, 4 + 2 * kAlturaDaLinha).por(chbAortaInacessivel);

    cbAneurismaAorticoTipo = lista(c, "cbAneurismaAorticoTipo", {QStringLiteral("fusiforme"), QStringLiteral("sacular")});
    cbAneurismaAorticoLocal = lista(c, "cbAneurismaAorticoLocal",
                                    {QStringLiteral("infrarrenal"), QStringLiteral("no terço médio"), QStringLiteral("no terço proximal"),
                                     QStringLiteral("no terço distal"), QStringLiteral("junto à bifurcação")});
    chbAneurismaAorticoTromboParietal = caixa(c, "chbAneurismaAorticoTromboParietal", QStringLiteral("com trombo parietal"));
    Linha l2(c, 8, 4 + 3 * kAlturaDaLinha);
    l2.por(rbAneurismaAortico);
    l2.por(cbAneurismaAorticoTipo, 95);
    l2.por(cbAneurismaAorticoLocal, 150);
    // The thrombus box is created with the aneurysm lists but placed two rows below them, since
    // the row between holds calibre and length. The row factors, and not the order of the code,
    // decide what is seen.
    Linha(c, 28, 4 + 5 * kAlturaDaLinha).por(chbAneurismaAorticoTromboParietal);

    m_lblCalibreMaximoAneurisma = rotulo(c, QStringLiteral("com calibre máximo de"));
    nudAneurismaAorticoCalibre = campo("nudAneurismaAorticoCalibre");
    nudAneurismaAorticoExtensao = campo("nudAneurismaAorticoExtensao");

    // The unit labels complete a sentence around the two fields: "com calibre máximo de", the
    // calibre, "e", the length, "de extensão". They are also kept in members so that the aorta
    // handlers can grey out the whole sentence.
    m_cmAneurismaCalibre = rotuloComCauda("Label103", QStringLiteral(" e"));
    m_cmAneurismaExtensao = rotuloComCauda("Label104", QStringLiteral(" de extensão"));
    Linha l3(c, 28, 4 + 4 * kAlturaDaLinha);
    l3.por(m_lblCalibreMaximoAneurisma);
    l3.por(nudAneurismaAorticoCalibre, 52);
    l3.por(m_cmAneurismaCalibre);
    l3.por(nudAneurismaAorticoExtensao, 52);
    l3.por(m_cmAneurismaExtensao);

    chbCitarCalibreAortico = m_form->chbCitarCalibreAortico;
    nudCalibreAortico = campo("nudCalibreAortico");
    m_cmCalibreAortico = rotuloDeUnidade(c);
    Linha l4(c, 8, 4 + 6 * kAlturaDaLinha);
    l4.por(chbCitarCalibreAortico);
    l4.por(nudCalibreAortico, 52);
    l4.por(m_cmCalibreAortico, 26);

    chbCitarDopplerNormalDaAorta = m_form->chbCitarDopplerNormalDaAorta;
    chbCitarVPSDopplerAorta = caixa(c, "chbCitarVPSDopplerAorta", QStringLiteral("Citar VPS:"));
    nudDopplerAortaVPS = m_form->criarCampoSemUnidade(c, QStringLiteral("nudDopplerAortaVPS"), QStringLiteral("100"), 0);
    m_cmsVPSAorta = rotulo(c, QStringLiteral("cm/s"));
    Linha l5(c, 8, 4 + 7 * kAlturaDaLinha);
    l5.por(chbCitarDopplerNormalDaAorta, -1, 16);
    l5.por(chbCitarVPSDopplerAorta);
    l5.por(nudDopplerAortaVPS, 52);
    l5.por(m_cmsVPSAorta);

    TCategoryPanel *painel = m_form->grupo(QStringLiteral("gbAorta"))->primeiroPainel();
    painel->setObjectName(QStringLiteral("erttr"));
    // Eight rows, numbered 0 to 7, give 28 + 8 * 24 + 6 = 226 pixels.
    painel->definirAlturaExpandida(28 + 8 * kAlturaDaLinha + 6);
}

// ---- Interlocks -------------------------------------------------------------------------------------

void TAbdomeSuperior::conectarInterlocks()
{
    // A check box's handler runs whenever its state changes, by a click or from code; a radio
    // button's only when it becomes selected.
    const auto aoMudar = [this](QCheckBox *c, void (TAbdomeSuperior::*handler)()) {
        // toggled is used instead of clicked because handlers untick boxes of other options and
        // rely on those boxes running their own handlers. Qt emits it only on a real change of
        // state, so the chains end: unticking a box that is already off starts nothing. Passing
        // this as context drops the connection when the object is destroyed.
        connect(c, &QCheckBox::toggled, this, [this, handler] { protegido([&] { (this->*handler)(); }); });
    };
    const auto aoEscolher = [this](QRadioButton *r, void (TAbdomeSuperior::*handler)()) {
        // Changing a choice makes two buttons emit toggled, the one switched off and the one
        // switched on. Acting only on the latter runs the handler once for each new choice.
        connect(r, &QRadioButton::toggled, this, [this, handler](bool marcado) {
            if (marcado)
                protegido([&] { (this->*handler)(); });
        });
    };
    aoMudar(chbFigadoNormal, &TAbdomeSuperior::chbFigadoNormalClick);
    aoMudar(chbFigadoEsteatotico, &TAbdomeSuperior::chbFigadoEsteatoticoClick);
    aoMudar(chbFigadoHepatopatia, &TAbdomeSuperior::chbFigadoHepatopatiaClick);
    aoMudar(chbFigadoCistoSimples, &TAbdomeSuperior::chbFigadoCistoSimplesClick);
    aoMudar(chbFigadoMultiplosCistos, &TAbdomeSuperior::chbFigadoMultiplosCistosClick);
    aoMudar(chbFigadoNoduloSolido, &TAbdomeSuperior::chbFigadoNoduloSolidoClick);
    aoMudar(chbFigadoNodulosSolidos, &TAbdomeSuperior::chbFigadoNodulosSolidosClick);
    aoMudar(chbFigadoCalcificacao, &TAbdomeSuperior::chbFigadoCalcificacaoClick);
    // One handler serves the three lobes; it works out the state of all of them and does not need
    // to know which box changed.
    for (QCheckBox *c : {chbCitarDimensoesLoboDireito, chbCitarDimensoesLoboEsquerdo, chbCitarDimensoesLoboCaudado})
        aoMudar(c, &TAbdomeSuperior::chbCitarDimensoesLoboClick);
    connect(btnMostraSegmentacaoHepatica, &QPushButton::clicked, this, [this] { protegido([this] { btnMostraSegmentacaoHepaticaClick(); }); });
    aoMudar(chbIncluirSistemaPorta, &TAbdomeSuperior::chbIncluirSistemaPortaClick);
    aoMudar(chbIncluirDopplerSistemaPorta, &TAbdomeSuperior::chbIncluirDopplerSistemaPortaClick);
    aoMudar(chbCitarCalibreVeiaPorta, &TAbdomeSuperior::chbCitarCalibreVeiaPortaClick);
    aoMudar(chbCitarCalibreVeiaEsplenica, &TAbdomeSuperior::chbCitarCalibreVeiaEsplenicaClick);
    aoMudar(chbCitarVelocidadeVeiaEsplenica, &TAbdomeSuperior::chbCitarVelocidadeVeiaEsplenicaClick);

    aoMudar(chbVesiculaNormal, &TAbdomeSuperior::chbVesiculaNormalClick);
    aoMudar(chbVesiculaAusente, &TAbdomeSuperior::chbVesiculaAusenteClick);
    aoMudar(chbVesiculaVazia, &TAbdomeSuperior::chbVesiculaVaziaClick);
    aoMudar(chbVesiculaCalculoUnico, &TAbdomeSuperior::chbVesiculaCalculoUnicoClick);
    aoMudar(chbVesiculaMultiplosCalculos, &TAbdomeSuperior::chbVesiculaMultiplosCalculosClick);
    aoMudar(chbVesiculaPolipoUnico, &TAbdomeSuperior::chbVesiculaPolipoUnicoClick);
    aoMudar(chbVesiculaMultiplosPolipos, &TAbdomeSuperior::chbVesiculaMultiplosPoliposClick);
    aoMudar(chbVesiculaColesterolose, &TAbdomeSuperior::chbVesiculaColesteroloseClick);

    aoEscolher(rbColedocoNormal, &TAbdomeSuperior::rbColedocoNormalClick);
    aoEscolher(rbColedocoEctasiado, &TAbdomeSuperior::rbColedocoEctasiadoClick);
    aoMudar(chbColedocoCalculo, &TAbdomeSuperior::chbColedocoCalculoClick);
    aoMudar(chbColedocoCitarCalibre, &TAbdomeSuperior::chbColedocoCitarCalibreClick);

    // The handler is the same for all four choices because it only asks whether the pancreas is
    // inaccessible. Leaving that choice for another one thus enables the measurements again.
    for (QRadioButton *r : {rbPancreasNormal, rbPancreasParcialmenteAcessivel, rbPancreasInacessivel, rbPancreatiteAguda})
        aoEscolher(r, &TAbdomeSuperior::rbPancreasClick);
    for (QCheckBox *c : {chbMedidaPancreasCabeca, chbMedidaPancreasCorpo, chbMedidaPancreasCauda})
        aoMudar(c, &TAbdomeSuperior::chbMedidaPancreasClick);

    for (QRadioButton *r : {rbBacoNormal, rbBacoAumentado, rbBacoAusente})
        aoEscolher(r, &TAbdomeSuperior::rbBacoClick);
    aoMudar(chbBacoIncluirMedidas, &TAbdomeSuperior::chbBacoIncluirMedidasClick);
    aoMudar(chbCalcificacaoEsplenica, &TAbdomeSuperior::chbCalcificacaoEsplenicaClick);
    aoMudar(chbBacoAcessorio, &TAbdomeSuperior::chbBacoAcessorioClick);

    // Normal, atheromatous and ectatic aorta allow the same details and share one handler.
    // Aneurysm and inaccessible aorta change what may be filled in and have their own.
    for (QRadioButton *r : {chbAortaNormal, chbAortaAteromatosa, chbAortaAteromatosaeEctasiada})
        aoEscolher(r, &TAbdomeSuperior::chbAortaNormalClick);
    aoEscolher(rbAneurismaAortico, &TAbdomeSuperior::rbAneurismaAorticoClick);
    aoEscolher(chbAortaInacessivel, &TAbdomeSuperior::chbAortaInacessivelClick);
    aoMudar(chbCitarCalibreAortico, &TAbdomeSuperior::chbCitarCalibreAorticoClick);
    aoMudar(chbCitarDopplerNormalDaAorta, &TAbdomeSuperior::chbCitarDopplerNormalDaAortaClick);
    aoMudar(chbCitarVPSDopplerAorta, &TAbdomeSuperior::chbCitarVPSDopplerAortaClick);
}

// Liver ---------------------------------------------------------------------------------------------

void TAbdomeSuperior::chbFigadoNormalClick()
{
    // Unticking the box by hand selects no finding, so the liver can be neither normal nor
    // altered. The guard matters in the chains too: a finding that unticks this box gets here and
    // must not be cleared in turn.
    if (!chbFigadoNormal->isChecked())
        return;
    // The coarse calcification may stand beside a normal parenchyma: it is left alone.
    for (QCheckBox *c : {chbFigadoEsteatotico, chbFigadoCistoSimples, chbFigadoMultiplosCistos, chbFigadoNoduloSolido, chbFigadoHepatopatia,
                         chbFigadoNodulosSolidos})
        c->setChecked(false);
}

void TAbdomeSuperior::chbFigadoEsteatoticoClick()
{
    // Steatosis and chronic liver disease exclude each other, while cysts, nodules and
    // calcification may accompany either. Unticking the other box runs its own handler, which
    // disables its grade list, so only the list of this option is handled here.
    if (chbFigadoEsteatotico->isChecked()) {
        chbFigadoNormal->setChecked(false);
        chbFigadoHepatopatia->setChecked(false);
        cbFigadoEsteatose->setEnabled(true);
    } else {
        cbFigadoEsteatose->setEnabled(false);
    }
}

void TAbdomeSuperior::chbFigadoHepatopatiaClick()
{
    // Mirrors the handler of steatosis. With steatosis ticked, choosing this box unticks it, its
    // handler disables cbFigadoEsteatose, and the grade list of this option is then enabled.
    if (chbFigadoHepatopatia->isChecked()) {
        chbFigadoEsteatotico->setChecked(false);
        chbFigadoNormal->setChecked(false);
        cbFigadoGrauDeHepatopatiaCronica->setEnabled(true);
    } else {
        cbFigadoGrauDeHepatopatiaCronica->setEnabled(false);
    }
}

void TAbdomeSuperior::chbFigadoCistoSimplesClick()
{
    const bool marcado = chbFigadoCistoSimples->isChecked();
    // A single cyst and several cysts are alternatives. If several cysts were ticked, unticking
    // that box re-enters chbFigadoMultiplosCistosClick with marcado false, which only disables its
    // own field and list and leaves this box alone, so the two handlers do not loop.
    if (marcado) {
        chbFigadoNormal->setChecked(false);
        chbFigadoMultiplosCistos->setChecked(false);
    }
    habilitar({nudFigadoCistoSimples, cbFigadoCistoSimples}, marcado);
}

void TAbdomeSuperior::chbFigadoMultiplosCistosClick()
{
    const bool marcado = chbFigadoMultiplosCistos->isChecked();
    if (marcado) {
        chbFigadoNormal->setChecked(false);
        chbFigadoCistoSimples->setChecked(false);
    }
    habilitar({nudFigadoMultiplosCistos, cbFigadoMultiplosCistos}, marcado);
}

void TAbdomeSuperior::chbFigadoNoduloSolidoClick()
{
    const bool marcado = chbFigadoNoduloSolido->isChecked();
    // The single nodule replaces the group of nodules and the reverse, just as with the cysts.
    // Cysts and nodules do not exclude one another and may be ticked together.
    if (marcado) {
        chbFigadoNormal->setChecked(false);
        chbFigadoNodulosSolidos->setChecked(false);
    }
    habilitar({nudFigadoNoduloSolido1, nudFigadoNoduloSolido2, cbFigadoNoduloSolido1, cbFigadoNoduloSolido2, cbFigadoNoduloSolido3}, marcado);
}

void TAbdomeSuperior::chbFigadoNodulosSolidosClick()
{
    const bool marcado = chbFigadoNodulosSolidos->isChecked();
    // The controls are switched before the other boxes are unticked, but the order has no effect
    // here: the handlers run by the unticking change only their own controls.
    habilitar({cbFigadoNodulosSolidosEcogenicidade, nudFigadoNodulosSolidosMedida1, cbFigadoNodulosSolidosSegmento1,
               nudFigadoNodulosSolidosMedida2, cbFigadoNodulosSolidosSegmento2, cbFigadoNodulosSolidosNumeroTotal},
              marcado);
    if (marcado) {
        chbFigadoNormal->setChecked(false);
        chbFigadoNoduloSolido->setChecked(false);
    }
}

void TAbdomeSuperior::chbFigadoCalcificacaoClick()
{
    const bool marcado = chbFigadoCalcificacao->isChecked();
    // Ticking the calcification removes the normal mark, but the normal box can then be ticked
    // again and leaves the calcification in place. Both can therefore be on when normal is chosen
    // last, and only the calcification when it is chosen last.
    if (marcado)
        chbFigadoNormal->setChecked(false);
    habilitar({nudFigadoCalcificacao, cbFigadoCalcificacaoLocal}, marcado);
}

void TAbdomeSuperior::chbCitarDimensoesLoboClick()
{
    // A unit label follows its field, and the three lobes are independent of one another and of
    // the overall size chosen in the list.
    habilitar({nudDimensoesLoboDireito, m_cmLoboDireito}, chbCitarDimensoesLoboDireito->isChecked());
    habilitar({nudDimensoesLoboEsquerdo, m_cmLoboEsquerdo}, chbCitarDimensoesLoboEsquerdo->isChecked());
    habilitar({nudDimensoesLoboCaudado, m_cmLoboCaudado}, chbCitarDimensoesLoboCaudado->isChecked());
}

void TAbdomeSuperior::btnMostraSegmentacaoHepaticaClick()
{
    // In test mode no window is opened, so a run that presses the buttons is not held up here.
    if (Modo_de_Teste)
        return;
    TFormularioDeExame::Abre_Janela_de_Configuracoes(FormSegmentacaoHepatica);
}

// Portal system -------------------------------------------------------------------------------------

void TAbdomeSuperior::aplicarAlturaDoFigado()
{
    // The panel and the inner box must change together. At 96 pixels to the inch the closed panel
    // is about 328 high with a box of 21, and the open one about 511 with a box of 201. Enlarging
    // only the box would leave its lower rows cut off by the panel. The sections below are not
    // moved here; the caller does that.
    const bool porta = chbIncluirSistemaPorta->isChecked();
    m_form->grupo(QStringLiteral("gbFigado"))->primeiroPainel()->definirAlturaExpandida(m_form->pixelsDePolegadas(porta ? 5.33 : 3.42));
    gbSistemaPorta->resize(gbSistemaPorta->width(), m_form->pixelsDePolegadas(porta ? 2.1 : 0.22));
}

void TAbdomeSuperior::chbIncluirSistemaPortaClick()
{
    aplicarAlturaDoFigado();
    // These values are provisional. The Doppler handler called next sets the same controls again
    // from the Doppler and calibre boxes, so it has to come last. With the portal system ticked
    // but both of those boxes off, the calibre field is enabled here and disabled again a moment
    // later.
    habilitar({chbRecanalizacaoVeiaUmbilical, nudCalibreVeiaPorta, m_cmVeiaPorta, m_cmsVeiaPorta}, chbIncluirSistemaPorta->isChecked());
    chbIncluirDopplerSistemaPortaClick();
    // The liver panel has just changed height, so the form has to stack its sections anew;
    // otherwise the following ones would overlap it or leave a gap.
    m_form->Reposiciona_Boxes_da_Aba_Abdome();
}

void TAbdomeSuperior::chbIncluirDopplerSistemaPortaClick()
{
    const bool doppler = chbIncluirDopplerSistemaPorta->isChecked();
    // The list covers the controls that belong to the Doppler alone. The calibres are left out
    // because they can be cited without it, and the splenic velocity field is left to its own
    // handler, since it also depends on its box.
    habilitar({cbFluxoVeiaPorta, chbRecanalizacaoVeiaUmbilical, chbColateraisPequenaCurvatura, chbColateraisEsplenorrenais, nudVelVeiaPorta,
               m_lblVelVeiaPorta, m_cmsVeiaPorta, chbCitarVelocidadeVeiaEsplenica, m_gbNotaDoppler, m_lblFluxoPortal, m_lblNotaDoppler},
              doppler);
    // Ticking the calibre box may already run its handler through the signal, but not if the box
    // was ticked before. The direct call below covers that case, and running the handler twice
    // gives the same result.
    if (doppler)
        chbCitarCalibreVeiaPorta->setChecked(true);
    chbCitarCalibreVeiaPortaClick();
    // Enabling or disabling the splenic velocity box emits no toggled signal, so its field has to
    // be refreshed by hand after the box has its new state.
    chbCitarVelocidadeVeiaEsplenicaClick();
}

void TAbdomeSuperior::chbCitarCalibreVeiaPortaClick()
{
    // Unticking the calibre while the Doppler is on goes round once: the Doppler box is unticked,
    // its handler disables the flow controls and calls this method again, and there the Doppler is
    // already off, so nothing more is emitted.
    const bool marcado = chbCitarCalibreVeiaPorta->isChecked();
    habilitar({nudCalibreVeiaPorta, m_cmVeiaPorta}, marcado);
    // The portal Doppler always cites the portal calibre.
    if (!marcado)
        chbIncluirDopplerSistemaPorta->setChecked(false);
}

void TAbdomeSuperior::chbCitarCalibreVeiaEsplenicaClick()
{
    // The splenic calibre does not depend on the Doppler box, so only its own tick counts. The
    // remark beside the field is greyed out with it.
    habilitar({nudCalibreVeiaEsplenica, m_cmVeiaEsplenica, m_lblVeiaEsplenica}, chbCitarCalibreVeiaEsplenica->isChecked());
}

void TAbdomeSuperior::chbCitarVelocidadeVeiaEsplenicaClick()
{
    // Both conditions are needed: the box keeps its tick while the Doppler is off, and the tick
    // alone would leave the velocity open for editing. When the Doppler returns, the kept tick
    // makes the field available again.
    habilitar({nudVelVeiaEsplenica, m_cmsVeiaEsplenica},
              chbCitarVelocidadeVeiaEsplenica->isChecked() && habilitado(chbCitarVelocidadeVeiaEsplenica));
}

// Gallbladder ---------------------------------------------------------------------------------------

void TAbdomeSuperior::chbVesiculaNormalClick()
{
    if (!chbVesiculaNormal->isChecked())
        return;
    // Unticking a finding runs its handler, which disables its measures. This covers only findings
    // that were ticked, so the two boxes for acute cholecystitis are disabled explicitly as well.
    // They are not unticked, so anyone reading them must also consider whether the stone option
    // itself is ticked.
    for (QCheckBox *c : {chbVesiculaAusente, chbVesiculaCalculoUnico, chbVesiculaMultiplosCalculos, chbVesiculaPolipoUnico, chbVesiculaMultiplosPolipos})
        c->setChecked(false);
    habilitar({chbVesiculaCalculoUnicoColecistite, chbVesiculaMultiplosCalculosColecistite}, false);
    chbVesiculaColesterolose->setChecked(false);
    chbVesiculaVazia->setChecked(false);
}

void TAbdomeSuperior::chbVesiculaAusenteClick()
{
    if (!chbVesiculaAusente->isChecked())
        return;
    // An absent gallbladder can have no finding, so this clears the stones, polyps,
    // cholesterolosis and the empty state too. The boxes cleared here return from their own
    // handlers at the guard or only disable their fields, and none of them ticks anything back.
    for (QCheckBox *c : {chbVesiculaNormal, chbVesiculaCalculoUnico, chbVesiculaMultiplosCalculos, chbVesiculaPolipoUnico, chbVesiculaMultiplosPolipos})
        c->setChecked(false);
    habilitar({chbVesiculaCalculoUnicoColecistite, chbVesiculaMultiplosCalculosColecistite}, false);
    chbVesiculaColesterolose->setChecked(false);
    chbVesiculaVazia->setChecked(false);
}

void TAbdomeSuperior::chbVesiculaVaziaClick()
{
    if (!chbVesiculaVazia->isChecked())
        return;
    // Like the absent gallbladder, the empty one clears the findings and the normal mark. Normal,
    // absent and empty therefore exclude one another, whichever is ticked last winning.
    for (QCheckBox *c : {chbVesiculaNormal, chbVesiculaCalculoUnico, chbVesiculaMultiplosCalculos, chbVesiculaPolipoUnico, chbVesiculaMultiplosPolipos})
        c->setChecked(false);
    habilitar({chbVesiculaCalculoUnicoColecistite, chbVesiculaMultiplosCalculosColecistite}, false);
    chbVesiculaColesterolose->setChecked(false);
    chbVesiculaAusente->setChecked(false);
}

void TAbdomeSuperior::chbVesiculaCalculoUnicoClick()
{
    if (chbVesiculaCalculoUnico->isChecked()) {
        // Polyps and cholesterolosis are not touched, so a stone may be reported beside them. Only
        // the states that contradict a stone are cleared: absent, normal, empty and the option of
        // multiple stones.
        chbVesiculaAusente->setChecked(false);
        chbVesiculaNormal->setChecked(false);
        chbVesiculaMultiplosCalculos->setChecked(false);
        nudVesiculaCalculoUnico->setEnabled(true);
        chbVesiculaMultiplosCalculosColecistite->setEnabled(false);
        chbVesiculaCalculoUnicoColecistite->setEnabled(true);
        chbVesiculaVazia->setChecked(false);
    } else {
        // Unticking the stone also closes its cholecystitis box, since that question is asked only
        // together with a stone.
        habilitar({nudVesiculaCalculoUnico, chbVesiculaCalculoUnicoColecistite}, false);
    }
}

void TAbdomeSuperior::chbVesiculaMultiplosCalculosClick()
{
    if (chbVesiculaMultiplosCalculos->isChecked()) {
        // Follows the rules of the single stone with the roles exchanged. If a single stone was
        // ticked, its handler first disables its measure and its cholecystitis box, and then the
        // two fields for the smallest and largest stone are opened.
        chbVesiculaAusente->setChecked(false);
        chbVesiculaNormal->setChecked(false);
        chbVesiculaCalculoUnico->setChecked(false);
        habilitar({nudVesiculaMultiplosCalculos1, nudVesiculaMultiplosCalculos2, chbVesiculaMultiplosCalculosColecistite}, true);
        chbVesiculaCalculoUnicoColecistite->setEnabled(false);
        chbVesiculaVazia->setChecked(false);
    } else {
        habilitar({nudVesiculaMultiplosCalculos1, nudVesiculaMultiplosCalculos2, chbVesiculaMultiplosCalculosColecistite}, false);
    }
}

void TAbdomeSuperior::chbVesiculaPolipoUnicoClick()
{
    if (chbVesiculaPolipoUnico->isChecked()) {
        // A polyp clears the normal, absent and empty states, the other polyp option and
        // cholesterolosis. Stones keep their ticks, but the cholecystitis boxes of both stone
        // options are disabled.
        chbVesiculaAusente->setChecked(false);
        chbVesiculaNormal->setChecked(false);
        chbVesiculaMultiplosPolipos->setChecked(false);
        nudVesiculaPolipoUnico->setEnabled(true);
        habilitar({chbVesiculaCalculoUnicoColecistite, chbVesiculaMultiplosCalculosColecistite}, false);
        chbVesiculaColesterolose->setChecked(false);
        chbVesiculaVazia->setChecked(false);
    } else {
        nudVesiculaPolipoUnico->setEnabled(false);
    }
}

void TAbdomeSuperior::chbVesiculaMultiplosPoliposClick()
{
    if (chbVesiculaMultiplosPolipos->isChecked()) {
        // Same exclusions as for the single polyp, with two fields for the range of sizes. Moving
        // from one polyp option to the other disables the fields of the first through its handler,
        // and its number stays stored.
        chbVesiculaAusente->setChecked(false);
        chbVesiculaNormal->setChecked(false);
        chbVesiculaPolipoUnico->setChecked(false);
        habilitar({nudVesiculaMultiplosPolipos1, nudVesiculaMultiplosPolipos2}, true);
        habilitar({chbVesiculaCalculoUnicoColecistite, chbVesiculaMultiplosCalculosColecistite}, false);
        chbVesiculaColesterolose->setChecked(false);
        chbVesiculaVazia->setChecked(false);
    } else {
        habilitar({nudVesiculaMultiplosPolipos1, nudVesiculaMultiplosPolipos2}, false);
    }
}

void TAbdomeSuperior::chbVesiculaColesteroloseClick()
{
    // There are no detail fields to switch, so unticking needs no work. Stones are not cleared
    // either and may stand beside it.
    if (!chbVesiculaColesterolose->isChecked())
        return;
    // Cholesterolosis excludes polyps, but not an absent or empty gallbladder.
    for (QCheckBox *c : {chbVesiculaNormal, chbVesiculaPolipoUnico, chbVesiculaMultiplosPolipos})
        c->setChecked(false);
}

// Bile ducts -----------------------------------------------------------------------------------------

void TAbdomeSuperior::rbColedocoNormalClick()
{
    // The stone box is disabled but keeps its tick, and the call then closes its field through
    // habilitado. If a stone was ticked with a dilated duct, going to normal greys it out and
    // going back to dilated restores it with its measure. The calibre box is not touched, as a
    // normal duct may have its calibre cited too.
    chbColedocoCalculo->setEnabled(false);
    chbColedocoCalculoClick();
}

void TAbdomeSuperior::rbColedocoEctasiadoClick()
{
    // A dilated duct has to state its calibre, so the box is ticked for the user. Its handler
    // opens the calibre field if it was off, and also refuses a later untick.
    chbColedocoCitarCalibre->setChecked(true);
    chbColedocoCalculo->setEnabled(true);
    chbColedocoCalculoClick();
}

void TAbdomeSuperior::chbColedocoCalculoClick()
{
    // The stone counts only when its box is ticked and also enabled, that is, with a dilated duct.
    // Callers change the box's enabled state first and then call this.
    habilitar({nudColedocoCalculo, m_cmColedocoCalculo}, chbColedocoCalculo->isChecked() && habilitado(chbColedocoCalculo));
}

void TAbdomeSuperior::chbColedocoCitarCalibreClick()
{
    habilitar({nudColedocoCalibre, m_cmColedocoCalibre}, chbColedocoCitarCalibre->isChecked());
    chbColedocoCalculoClick();
    // Unticking the calibre of a dilated duct is undone: after the message the box is ticked
    // again, which re-enters this handler through the signal. That inner call enables the field
    // again and does not meet this condition, so the message appears once.
    if (rbColedocoEctasiado->isChecked() && !chbColedocoCitarCalibre->isChecked()) {
        Dialogos::Informacao(QStringLiteral("A opção \"Colédoco ectasiado\" exige que o calibre seja citado."));
        chbColedocoCitarCalibre->setChecked(true);
    }
}

// Pancreas -------------------------------------------------------------------------------------------

void TAbdomeSuperior::rbPancreasClick()
{
    // An inaccessible pancreas cannot be measured. The boxes are disabled without losing their
    // ticks, so choosing another state brings back the measurements picked before; the call below
    // applies this to the fields and units.
    habilitar({chbMedidaPancreasCabeca, chbMedidaPancreasCorpo, chbMedidaPancreasCauda}, !rbPancreasInacessivel->isChecked());
    chbMedidaPancreasClick();
}

void TAbdomeSuperior::chbMedidaPancreasClick()
{
    // A part's field is open only if its box is both ticked and enabled. With the head ticked and
    // the pancreas inaccessible, the field is closed although the tick is still there.
    for (auto [c, f, cm] : {std::tuple{chbMedidaPancreasCabeca, nudMedidaPancreasCabeca, m_cmPancreasCabeca},
                            std::tuple{chbMedidaPancreasCorpo, nudMedidaPancreasCorpo, m_cmPancreasCorpo},
                            std::tuple{chbMedidaPancreasCauda, nudMedidaPancreasCauda, m_cmPancreasCauda}})
        habilitar({f, cm}, c->isChecked() && habilitado(c));
}

// Spleen ---------------------------------------------------------------------------------------------

void TAbdomeSuperior::rbBacoClick()
{
    // The flags start with the values used if no choice is selected. An enlarged spleen then
    // allows texture, measures and calcification, a normal one measures and calcification but no
    // texture, and an absent one none of the three.
    bool textura = false, medidas = false, calcificacao = true;
    if (rbBacoAumentado->isChecked())
        textura = medidas = true;
    if (rbBacoNormal->isChecked()) {
        textura = false;
        medidas = true;
    }
    if (rbBacoAusente->isChecked())
        textura = medidas = calcificacao = false;
    cbBacoAumentadoEcotextura->setEnabled(textura);
    chbBacoIncluirMedidas->setEnabled(medidas);
    chbCalcificacaoEsplenica->setEnabled(calcificacao);
    // The boxes above were enabled or disabled without a toggled signal, so the two handlers are
    // called to bring their fields into line. They read the new state and must come after it.
    chbCalcificacaoEsplenicaClick();
    chbBacoIncluirMedidasClick();
}

void TAbdomeSuperior::chbBacoIncluirMedidasClick()
{
    // The splenic index is offered only together with the measures, so its box opens and closes
    // with them.
    habilitar({chbCitarIndiceEsplenico, nudBacoIncluirMedidas1, nudBacoIncluirMedidas2, m_xBacoMedidas, m_cmBacoMedidas},
              habilitado(chbBacoIncluirMedidas) && chbBacoIncluirMedidas->isChecked());
}

void TAbdomeSuperior::chbCalcificacaoEsplenicaClick()
{
    habilitar({nudCalcificacaoEsplenica, m_cmCalcificacaoEsplenica}, chbCalcificacaoEsplenica->isChecked() && habilitado(chbCalcificacaoEsplenica));
}

void TAbdomeSuperior::chbBacoAcessorioClick()
{
    // The accessory spleen depends on its own tick alone. It is left open even when the spleen is
    // marked as absent.
    habilitar({nudBacoAcessorio1, nudBacoAcessorio2, m_xBacoAcessorio, m_cmBacoAcessorio}, chbBacoAcessorio->isChecked());
}

// Aorta ----------------------------------------------------------------------------------------------

void TAbdomeSuperior::chbAortaNormalClick()
{
    // The boxes are enabled before their handlers are called, because these ask habilitado and
    // would otherwise see the state of the previous choice, for example after an inaccessible
    // aorta.
    habilitar({chbCitarCalibreAortico, chbCitarDopplerNormalDaAorta}, true);
    chbCitarDopplerNormalDaAortaClick();
    // Only one of the five states can be selected, so after a choice of normal, atheromatous or
    // ectatic aorta this reads false and closes the aneurysm details. Their values are kept for a
    // return to the aneurysm.
    habilitar({cbAneurismaAorticoTipo, cbAneurismaAorticoLocal, nudAneurismaAorticoCalibre, nudAneurismaAorticoExtensao, m_lblCalibreMaximoAneurisma,
               m_cmAneurismaCalibre, m_cmAneurismaExtensao, chbAneurismaAorticoTromboParietal},
              rbAneurismaAortico->isChecked());
    chbCitarCalibreAorticoClick();
}

void TAbdomeSuperior::rbAneurismaAorticoClick()
{
    // The general calibre is closed here and the aneurysm's own calibre field is used instead. The
    // box keeps its tick, so going back to a normal aorta opens the general calibre again.
    chbCitarCalibreAortico->setEnabled(false);
    chbCitarDopplerNormalDaAorta->setEnabled(true);
    chbCitarDopplerNormalDaAortaClick();
    habilitar({cbAneurismaAorticoTipo, cbAneurismaAorticoLocal, nudAneurismaAorticoCalibre, nudAneurismaAorticoExtensao, m_lblCalibreMaximoAneurisma,
               m_cmAneurismaCalibre, m_cmAneurismaExtensao, chbAneurismaAorticoTromboParietal},
              true);
    chbCitarCalibreAorticoClick();
}

void TAbdomeSuperior::chbAortaInacessivelClick()
{
    habilitar({chbCitarCalibreAortico, chbCitarDopplerNormalDaAorta}, false);
    // Unlike with the aneurysm, the two boxes are also unticked, and choosing another state later
    // does not bring them back. Their signals run the handlers only if they were ticked, so the
    // handlers are called directly as well.
    chbCitarCalibreAortico->setChecked(false);
    chbCitarDopplerNormalDaAorta->setChecked(false);
    chbCitarDopplerNormalDaAortaClick();
    habilitar({cbAneurismaAorticoTipo, cbAneurismaAorticoLocal, nudAneurismaAorticoCalibre, nudAneurismaAorticoExtensao, m_lblCalibreMaximoAneurisma,
               m_cmAneurismaCalibre, m_cmAneurismaExtensao, chbAneurismaAorticoTromboParietal},
              rbAneurismaAortico->isChecked());
    chbCitarCalibreAorticoClick();
}

void TAbdomeSuperior::chbCitarCalibreAorticoClick()
{
    habilitar({nudCalibreAortico, m_cmCalibreAortico}, chbCitarCalibreAortico->isChecked() && habilitado(chbCitarCalibreAortico));
}

void TAbdomeSuperior::chbCitarDopplerNormalDaAortaClick()
{
    // The Doppler works in two steps: its box opens the velocity box, and that one opens the
    // velocity field. The second call is needed because setEnabled emits no toggled signal;
    // without it the field would stay open after the Doppler was unticked.
    chbCitarVPSDopplerAorta->setEnabled(chbCitarDopplerNormalDaAorta->isChecked() && habilitado(chbCitarDopplerNormalDaAorta));
    chbCitarVPSDopplerAortaClick();
}

void TAbdomeSuperior::chbCitarVPSDopplerAortaClick()
{
    // With the Doppler off, the velocity box is disabled but may still be ticked, so the tick
    // alone is not enough to open the field.
    habilitar({nudDopplerAortaVPS, m_cmsVPSAorta}, habilitado(chbCitarVPSDopplerAorta) && chbCitarVPSDopplerAorta->isChecked());
}

// ---- Initial state ----------------------------------------------------------------------------------

void TAbdomeSuperior::reiniciar()
{
    // The reset works on ticks, choices, lists and enabled states. The numbers in the measurement
    // fields are not changed here.
    for (QRadioButton *r : {rbExameLimitadoPorMeteorismo, rbExameLimitadoPorObesidade, rbExameLimitadoPorMeteorismoEObesidade})
        desmarcarRadio(r);

    // The normal choices of the radio groups first, so that unticking the bile-duct calibre below
    // meets no dilated duct.
    rbColedocoNormal->setChecked(true);
    // Selecting a normal choice that is already selected emits nothing, so these lines cannot be
    // relied on to refresh the details. The handler calls at the end of the method do that.
    rbPancreasNormal->setChecked(true);
    rbBacoNormal->setChecked(true);
    chbAortaNormal->setChecked(true);

    for (QCheckBox *c :
         {chbFigadoEsteatotico, chbFigadoHepatopatia, chbFigadoCistoSimples, chbFigadoMultiplosCistos, chbFigadoNoduloSolido,
          chbFigadoNodulosSolidos, chbFigadoCalcificacao, chbCitarDimensoesLoboDireito, chbCitarDimensoesLoboEsquerdo, chbCitarDimensoesLoboCaudado,
          chbIncluirSistemaPorta, chbIncluirDopplerSistemaPorta, chbCitarCalibreVeiaPorta, chbCitarCalibreVeiaEsplenica,
          chbCitarVelocidadeVeiaEsplenica, chbRecanalizacaoVeiaUmbilical, chbColateraisPequenaCurvatura, chbColateraisEsplenorrenais,
          chbVesiculaAusente, chbVesiculaVazia, chbVesiculaCalculoUnico, chbVesiculaCalculoUnicoColecistite, chbVesiculaMultiplosCalculos,
          chbVesiculaMultiplosCalculosColecistite, chbVesiculaPolipoUnico, chbVesiculaMultiplosPolipos, chbVesiculaColesterolose,
          chbDilatacaoViasBiliaresIntraHepaticas, chbColedocoCitarCalibre, chbColedocoCalculo, chbMedidaPancreasCabeca, chbMedidaPancreasCorpo,
          chbMedidaPancreasCauda, chbBacoIncluirMedidas, chbCitarIndiceEsplenico, chbCalcificacaoEsplenica, chbBacoAcessorio,
          chbCitarCalibreAortico, chbAneurismaAorticoTromboParietal, chbCitarDopplerNormalDaAorta, chbCitarVPSDopplerAorta})
        c->setChecked(false);
    // The normal marks are set after the findings have been cleared, so no finding is left that
    // could untick them again.
    chbFigadoNormal->setChecked(true);
    chbVesiculaNormal->setChecked(true);

    // With the lists back at their first items, the handlers below are called directly, outside
    // protegido, so an exception there reaches the caller. A handler is missing from that list
    // when another one calls it, as with the portal Doppler, or when it does nothing for an
    // unticked box, as with the absent gallbladder. A new option with detail fields needs its
    // handler there, or its fields would start out enabled beside an unticked box.
    for (QComboBox *l : {cbFigadoEsteatose, cbFigadoGrauDeHepatopatiaCronica, cbFigadoDimensoes, cbFigadoCistoSimples, cbFigadoMultiplosCistos,
                         cbFigadoNoduloSolido1, cbFigadoNoduloSolido2, cbFigadoNoduloSolido3, cbFigadoNodulosSolidosNumeroTotal,
                         cbFigadoNodulosSolidosEcogenicidade, cbFigadoNodulosSolidosSegmento1, cbFigadoNodulosSolidosSegmento2,
                         cbFigadoCalcificacaoLocal, cbFluxoVeiaPorta, cbBacoAumentadoEcotextura, cbAneurismaAorticoTipo, cbAneurismaAorticoLocal})
        primeiroItem(l);

    // The handlers bring every detail to the state of its option, also where no state changed.
    for (auto handler : {&TAbdomeSuperior::chbFigadoEsteatoticoClick, &TAbdomeSuperior::chbFigadoHepatopatiaClick,
                         &TAbdomeSuperior::chbFigadoCistoSimplesClick, &TAbdomeSuperior::chbFigadoMultiplosCistosClick,
                         &TAbdomeSuperior::chbFigadoNoduloSolidoClick, &TAbdomeSuperior::chbFigadoNodulosSolidosClick,
                         &TAbdomeSuperior::chbFigadoCalcificacaoClick, &TAbdomeSuperior::chbCitarDimensoesLoboClick,
                         &TAbdomeSuperior::chbIncluirSistemaPortaClick, &TAbdomeSuperior::chbCitarCalibreVeiaEsplenicaClick,
                         &TAbdomeSuperior::chbVesiculaNormalClick, &TAbdomeSuperior::chbVesiculaCalculoUnicoClick,
                         &TAbdomeSuperior::chbVesiculaMultiplosCalculosClick, &TAbdomeSuperior::chbVesiculaPolipoUnicoClick,
                         &TAbdomeSuperior::chbVesiculaMultiplosPoliposClick, &TAbdomeSuperior::rbColedocoNormalClick,
                         &TAbdomeSuperior::chbColedocoCitarCalibreClick, &TAbdomeSuperior::rbPancreasClick, &TAbdomeSuperior::rbBacoClick,
                         &TAbdomeSuperior::chbBacoAcessorioClick, &TAbdomeSuperior::chbAortaNormalClick})
        (this->*handler)();
}
