#pragma once
// Every named control of a built exam form, one line each in the order the form holds them (a
// control's line indented under the section or group it stands in): its kind, its name, its
// caption or list items, its initial value or text, and whether it is disabled, hidden or ticked;
// then the names of the form's interlock rules and handlers in the order they were registered.
// Compared with a checked-in file under tests/data/inventarios (see InventarioEmArquivo.h).

#include "InventarioEmArquivo.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/FormularioDeExame.h"
#include "Moldura/PainelDeCategoria.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace inventario {

// A text on one line, quoted.
inline QString citar(QString texto)
{
    texto.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

// The named controls the inventory lists: the caption bar and body of a section are the section's
// own parts and are left out.
inline bool listado(const QWidget *w)
{
    const QString nome = w->objectName();
    if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")))
        return false;
    if (auto *painel = qobject_cast<const TCategoryPanel *>(w->parentWidget()))
        return nome != painel->objectName() + QLatin1String("_Cabecalho") && nome != painel->objectName() + QLatin1String("_Corpo");
    return true;
}

// What the physician sees of one control on a freshly built form.
inline QString descricao(const QWidget *w)
{
    QString r = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    if (auto *p = qobject_cast<const TCategoryPanel *>(w)) {
        r += QLatin1Char(' ') + citar(p->Caption());
        if (p->Collapsed())
            r += QStringLiteral(" recolhido");
    } else if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        r += QLatin1Char(' ') + citar(g->title());
        if (g->isCheckable())
            r += g->isChecked() ? QStringLiteral(" marcado") : QStringLiteral(" desmarcado");
    } else if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        r += QLatin1Char(' ') + citar(b->text());
        if (b->isCheckable())
            r += b->isChecked() ? QStringLiteral(" marcado") : QStringLiteral(" desmarcado");
    } else if (auto *c = qobject_cast<const TCampoNumerico *>(w)) {
        r += QStringLiteral(" = %1 (%2, %3 a %4%5)")
                 .arg(citar(c->Text()), c->ehInteiro() ? QStringLiteral("inteiro") : QStringLiteral("%1 casas").arg(c->decimals()),
                      QString::number(c->limiteMinimo()), QString::number(c->limiteMaximo()),
                      c->intocado() ? QStringLiteral(", vermelho") : QString());
    } else if (auto *l = qobject_cast<const QComboBox *>(w)) {
        QStringList itens;
        for (int i = 0; i < l->count(); ++i)
            itens.append(l->itemText(i));
        r += QStringLiteral(" [%1] = %2%3")
                 .arg(itens.join(QLatin1String(" | ")), citar(l->currentText()), l->isEditable() ? QStringLiteral(" (editável)") : QString());
    } else if (auto *d = qobject_cast<const QDateEdit *>(w)) {
        // A date is written relative to the day the form was built.
        r += QStringLiteral(" = hoje - %1 dias").arg(d->date().daysTo(QDate::currentDate()));
    } else if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        r += QStringLiteral(" = ") + citar(e->text());
    } else if (auto *m = qobject_cast<const QPlainTextEdit *>(w)) {
        r += QStringLiteral(" = ") + citar(m->toPlainText());
    } else if (auto *t = qobject_cast<const QLabel *>(w)) {
        r += QLatin1Char(' ') + citar(t->text());
    }
    // The control's own switches; a control inside a disabled or hidden group is read from the
    // group's line above it.
    if (w->testAttribute(Qt::WA_ForceDisabled))
        r += QStringLiteral(" desabilitado");
    if (w->isHidden())
        r += QStringLiteral(" oculto");
    return r;
}

inline void listarFilhos(const QWidget *pai, int nivel, QStringList &linhas)
{
    for (QObject *o : pai->children()) {
        auto *w = qobject_cast<const QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        if (listado(w)) {
            linhas.append(QString(nivel * 2, QLatin1Char(' ')) + descricao(w));
            listarFilhos(w, nivel + 1, linhas);
        } else {
            listarFilhos(w, nivel, linhas);
        }
    }
}

inline QStringList doFormulario(TFormularioDeExame &form)
{
    QStringList controles;
    listarFilhos(&form, 0, controles);
    const QStringList regras = form.interlocks().nomes();
    QStringList linhas{QStringLiteral("[%1] %2 controles nomeados").arg(form.objectName()).arg(controles.size())};
    linhas += controles;
    linhas.append(QStringLiteral("[regras] %1, na ordem em que foram registradas").arg(regras.size()));
    linhas += regras;
    return linhas;
}

} // namespace inventario
