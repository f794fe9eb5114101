#pragma once
// The exam test kit: builds an exam form as the program does (its settings applied on the first
// paint), sets its controls by name, scripts the answers to its questions, generates the report
// and returns the exact text handed off; runs tables of report cases, of passage cases (what a
// report holds and what it must not) and of interlock cases; takes a snapshot of every named
// control (checked, enabled, text, items, selection) and of the sections, so that the reset can be
// compared with a freshly built form; and compares the whole freshly built form (every named
// control and every interlock rule name) with its checked-in inventory. conferirGruposDoRtf checks
// that a report's braces balance.

#include "AmbienteDeFormularios.h"
#include "InventarioDeFormulario.h"
#include "Localizar.h"
#include "Moldura/Lado.h"
#include "Moldura/FormularioDeExame.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "uCiaXml.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// A control set by name: check boxes "1" (ticked) or "0", radio buttons "1" (selected) or "0"
// (cleared), lists, fields and edits their text, dates "dd/MM/yyyy".
struct Ajuste {
    const char *controle;
    const char *valor;
};

// What a control must show after a case: -1 leaves a property unchecked.
struct EstadoEsperado {
    const char *controle;
    int marcado = -1;
    int habilitado = -1;
};

struct CasoDeInterlock {
    const char *nome;
    std::vector<Ajuste> acoes;
    std::vector<EstadoEsperado> esperado;
    std::vector<const char *> mensagens = {}; // every box shown, in order
    std::vector<int> respostas = {}; // answers to the questions, in order
};

struct CasoDeLaudo {
    const char *nome;
    std::vector<Ajuste> ajustes;
    QString esperado; // the exact text handed off; empty: no report
    std::vector<int> respostas = {};
    std::vector<const char *> caixas = {}; // every box shown, in order
};

// A case whose report must hold some passages and must not hold others.
struct CasoDeTrecho {
    const char *nome;
    std::vector<Ajuste> ajustes;
    QStringList contem;
    QStringList naoContem = {};
};

// A control's name for a side, as the tables of the paired exams write it: "#" stands for the
// side's letter ("chbTest#Normal" is "chbTestDNormal" on the right).
inline QString nomeDoLado(const char *nome, Lado lado)
{
    return QString::fromUtf8(nome).replace(QLatin1Char('#'), letraDoLado(lado));
}

// Named controls and sections, one line each, in name order.
using Fotografia = QMap<QString, QString>;

// A report as a form hands it off with the kit's plain decoration (no tags): the title, the
// paragraphs, then the conclusion items.
inline QString laudoSemDecoracao(const QString &titulo, const QStringList &corpo, const QStringList &conclusao)
{
    const QString p = QStringLiteral("\\par\\par ");
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
                               "{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;"
                               "\\red0\\green0\\blue0;}}\\viewkind4\\uc1\\pard\\f1\\fs24 \\qc\\par \\cf1 ")
        + titulo + QStringLiteral("\\cf0\\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
    for (const QString &t : corpo)
        r += p + t;
    r += p + QStringLiteral("\\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
    for (const QString &c : conclusao)
        r += p + c;
    return r + (conclusao.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("\\cf0\\cf0\\par\\par }");
}

// Every brace of a report outside its escapes belongs to its RTF groups: none closes a group
// that was not opened, and every group is closed at the end.
inline void conferirGruposDoRtf(const QString &laudo)
{
    int nivel = 0;
    for (qsizetype i = 0; i < laudo.size(); ++i) {
        if (laudo.at(i) == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        nivel += laudo.at(i) == QLatin1Char('{') ? 1 : laudo.at(i) == QLatin1Char('}') ? -1 : 0;
        ASSERT_GE(nivel, 0) << i;
    }
    EXPECT_EQ(nivel, 0);
}

template <typename TForm> class KitDeExame : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        criarBancoDeFrases();
        // The organ reminders and pictures stay closed.
        Modo_de_Teste = true;
        definirLaudoSemDecoracao(comTags());
        criarFormulario();
    }
    void TearDown() override
    {
        form.reset();
        Modo_de_Teste = false;
        AmbienteDeFormularios::TearDown();
    }
    virtual bool comTags() const { return false; }
    // The form a test drives: a TForm, or the exam of its row in a suite over several exams
    // (whose TForm is the frame's class).
    virtual std::unique_ptr<TForm> fabricar()
    {
        if constexpr (std::is_default_constructible_v<TForm>)
            return std::make_unique<TForm>();
        else
            return nullptr;
    }

    // A new form, with its settings applied as on its first paint.
    void criarFormulario()
    {
        form.reset();
        form = fabricar();
        ASSERT_NE(form, nullptr);
        aplicado = false;
        form->definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        form->FormPaint();
    }

    template <typename T = QWidget> T *controle(const char *nome) { return findByName<T>(form.get(), QString::fromUtf8(nome)); }

    void ajustar(const Ajuste &a)
    {
        QWidget *w = controle(a.controle);
        ASSERT_NE(w, nullptr) << a.controle;
        const QString valor = QString::fromUtf8(a.valor);
        if (auto *r = qobject_cast<QRadioButton *>(w); r && valor == QLatin1String("0")) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->setChecked(valor == QLatin1String("1"));
        } else if (auto *l = qobject_cast<QComboBox *>(w)) {
            if (l->isEditable())
                l->setEditText(valor);
            else
                l->setCurrentIndex(l->findText(valor));
            EXPECT_EQ(l->currentText(), valor) << a.controle;
        } else if (auto *f = qobject_cast<TCampoNumerico *>(w)) {
            // Typed by the physician: the field no longer shows the untouched red.
            f->setText(valor);
            f->pintarDePreto();
        } else if (auto *d = qobject_cast<QDateEdit *>(w)) {
            d->setDate(QDate::fromString(valor, QStringLiteral("dd/MM/yyyy")));
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setText(valor);
        } else {
            ADD_FAILURE() << "controle sem ajuste: " << a.controle;
        }
    }
    void ajustar(const std::vector<Ajuste> &ajustes)
    {
        for (const Ajuste &a : ajustes)
            ajustar(a);
    }
    void responder(const std::vector<int> &respostas)
    {
        for (int r : respostas)
            dialogos->responder(r);
    }

    // The report of a click on "Gerar Laudo": the text handed off, or empty when none was.
    QString gerar()
    {
        const int antes = int(saida.laudosEntregues.size());
        form->btnGerarLaudo->click();
        return saida.laudosEntregues.size() > antes ? saida.laudosEntregues.last() : QString();
    }

    // A case starts from a reset form with no boxes recorded, and answers the questions in the
    // order they come, from setting the controls on.
    void iniciarCaso(const std::function<void()> &antes, const std::vector<int> &respostas)
    {
        form->btnReiniciar->click();
        if (antes)
            antes();
        dialogos->limpar();
        responder(respostas);
    }

    // Each case starts from a reset form.
    void verificarLaudos(const std::vector<CasoDeLaudo> &casos, const std::function<void()> &antes = {})
    {
        for (const CasoDeLaudo &c : casos) {
            SCOPED_TRACE(c.nome);
            iniciarCaso(antes, c.respostas);
            ajustar(c.ajustes);
            EXPECT_EQ(gerar(), c.esperado);
            QStringList caixas;
            for (const char *t : c.caixas)
                caixas.append(QString::fromUtf8(t));
            EXPECT_EQ(dialogos->textos(), caixas);
            EXPECT_EQ(dialogos->pendentes(), 0) << "respostas que sobraram";
        }
    }

    // Each case starts from a reset form (antes, then the case's controls): a report is handed
    // off, with no box shown, that holds every passage of contem and none of naoContem.
    void verificarTrechos(const std::vector<CasoDeTrecho> &casos, const std::function<void()> &antes = {})
    {
        for (const CasoDeTrecho &c : casos) {
            SCOPED_TRACE(c.nome);
            iniciarCaso(antes, {});
            ajustar(c.ajustes);
            const QString r = gerar();
            ASSERT_FALSE(r.isEmpty());
            for (const QString &t : c.contem)
                EXPECT_TRUE(r.contains(t)) << "falta: " << t.toStdString() << "\n" << r.toStdString();
            for (const QString &t : c.naoContem)
                EXPECT_FALSE(r.contains(t)) << "sobra: " << t.toStdString() << "\n" << r.toStdString();
            EXPECT_TRUE(dialogos->textos().isEmpty());
        }
    }

    void verificarInterlocks(const std::vector<CasoDeInterlock> &casos, const std::function<void()> &antes = {})
    {
        for (const CasoDeInterlock &c : casos) {
            SCOPED_TRACE(c.nome);
            iniciarCaso(antes, c.respostas);
            ajustar(c.acoes);
            for (const EstadoEsperado &e : c.esperado) {
                QWidget *w = controle(e.controle);
                ASSERT_NE(w, nullptr) << e.controle;
                if (e.marcado >= 0) {
                    auto *b = qobject_cast<QAbstractButton *>(w);
                    ASSERT_NE(b, nullptr) << e.controle;
                    EXPECT_EQ(b->isChecked(), e.marcado == 1) << e.controle;
                }
                if (e.habilitado >= 0) {
                    EXPECT_EQ(w->isEnabled(), e.habilitado == 1) << e.controle;
                }
            }
            QStringList mensagens;
            for (const char *m : c.mensagens)
                mensagens.append(QString::fromUtf8(m));
            EXPECT_EQ(dialogos->textos(), mensagens);
        }
    }

    // Every named control of the form and every section, as the reset must leave them, with the
    // sections where the physician sees them. Layouts settle only on a shown form: the first
    // snapshot shows the form at the size of its tab (as the tab's first showing does, so take it
    // before changing anything), and every snapshot lets the pending re-layouts run until nothing
    // moves any more.
    Fotografia fotografar()
    {
        if (!form->isVisible()) {
            form->resize(979, 617);
            form->show();
        }
        QCoreApplication::processEvents();
        Fotografia f = fotografarComoEsta();
        for (int i = 0; i < 8; ++i) {
            QCoreApplication::processEvents();
            Fotografia depois = fotografarComoEsta();
            if (depois == f)
                break;
            f = std::move(depois);
        }
        return f;
    }

    // The snapshot without settling anything first.
    Fotografia fotografarComoEsta() const
    {
        Fotografia f;
        for (QWidget *w : form->template findChildren<QWidget *>()) {
            const QString nome = w->objectName();
            if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")) || w == form->gbComparacao)
                continue;
            QString estado = QStringLiteral("habilitado=%1").arg(w->isEnabled());
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                estado += QStringLiteral(" marcado=%1 texto=%2").arg(b->isChecked()).arg(b->text());
            else if (auto *c = qobject_cast<TCampoNumerico *>(w))
                estado += QStringLiteral(" texto=%1 intocado=%2").arg(c->Text()).arg(c->intocado());
            else if (auto *l = qobject_cast<QComboBox *>(w))
                estado +=
                    QStringLiteral(" itens=%1 indice=%2 texto=%3").arg(itens(l).join(QLatin1Char('|'))).arg(l->currentIndex()).arg(l->currentText());
            else if (auto *d = qobject_cast<QDateEdit *>(w))
                estado += QStringLiteral(" data=%1").arg(d->date().toString(Qt::ISODate));
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                estado += QStringLiteral(" texto=%1").arg(e->text());
            else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
                estado += QStringLiteral(" texto=%1").arg(m->toPlainText());
            else if (auto *r = qobject_cast<QLabel *>(w))
                estado += QStringLiteral(" texto=%1").arg(r->text());
            // Where a section stands matters only while it can be seen.
            if (qobject_cast<TCategoryPanelGroup *>(w) || qobject_cast<TCategoryPanel *>(w))
                estado += !w->isVisibleTo(form.get())
                    ? QStringLiteral(" oculto")
                    : QStringLiteral(" geometria=%1,%2,%3,%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
            f.insert(nome, estado);
        }
        return f;
    }

    // Changes every named control of the form (ticks, unticks, chooses the last item, types into
    // the fields and lists, folds the sections), answering "Não" to any question on the way.
    void mexerEmTudo()
    {
        for (int i = 0; i < 200; ++i)
            dialogos->responder(ID_NAO);
        for (QWidget *w : form->template findChildren<QWidget *>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (auto *c = qobject_cast<QCheckBox *>(w))
                c->setChecked(!c->isChecked());
            else if (auto *r = qobject_cast<QRadioButton *>(w))
                r->setChecked(true);
            else if (auto *f = qobject_cast<TCampoNumerico *>(w))
                f->setText(QStringLiteral("7"));
            else if (auto *l = qobject_cast<QComboBox *>(w)) {
                l->setCurrentIndex(l->count() - 1);
                if (l->isEditable())
                    l->setEditText(QStringLiteral("texto digitado"));
            } else if (auto *d = qobject_cast<QDateEdit *>(w))
                d->setDate(d->date().addDays(-3));
            else if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly())
                e->setText(QStringLiteral("texto digitado"));
            else if (auto *p = qobject_cast<TCategoryPanel *>(w))
                p->Collapse();
        }
        form->btnComparacaoComExameAnterior->click();
        dialogos->limpar();
    }

    static QStringList itens(const QComboBox *l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r.append(l->itemText(i));
        return r;
    }

    // The lines of two snapshots that differ, for a readable failure.
    static QStringList diferencas(const Fotografia &esperada, const Fotografia &obtida)
    {
        QStringList r;
        for (auto it = esperada.cbegin(); it != esperada.cend(); ++it)
            if (obtida.value(it.key()) != it.value())
                r.append(it.key() + QStringLiteral(": esperado [") + it.value() + QStringLiteral("] obtido [") + obtida.value(it.key())
                         + QLatin1Char(']'));
        for (auto it = obtida.cbegin(); it != obtida.cend(); ++it)
            if (!esperada.contains(it.key()))
                r.append(it.key() + QStringLiteral(": a mais"));
        return r;
    }

    // The form as built, against tests/data/inventarios/<arquivo>.
    void compararInventario(const QString &arquivo)
    {
        inventario::compararComArquivo(inventario::doFormulario(*form), arquivo, QStringLiteral("no formulário"));
    }

    // Writes a phrase of the phrase file as the phrase editor would.
    void editarFrase(const QString &secao, const QString &chave, const QString &texto)
    {
        TXMLConfig frases(Caminho_do_Arquivo_de_Frases());
        frases.WriteString(secao, chave, texto);
    }

    bool aplicado = false;
    std::unique_ptr<TForm> form;
};
