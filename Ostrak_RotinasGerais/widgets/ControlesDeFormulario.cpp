/*
 * Adds input behaviour to existing form controls without subclassing them. The Instala functions
 * attach an event filter or a validator that is a child of the control, so it is freed with it.
 * The filters pass mouse presses and key releases to the two public handlers, which can also be
 * called directly.
 */
#include "ControlesDeFormulario.h"

#include "Dialogos.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QValidator>

namespace {

class ValidadorDeMaiusculas : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &texto, int &) const override
    {
        // The line edit takes over the text as changed here, and since the answer is Acceptable
        // for whatever comes in, no input is refused.
        texto = texto.toUpper();
        return Acceptable;
    }
};

class FiltroCheckBoxNormal : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            // Each left press sets the flag afresh, so one left over from a release that never
            // arrived does not outlive the next press.
            m_engolirSoltura = Impede_Desmarcacao_de_CheckBox_Normal(alvo);
            return m_engolirSoltura;
        }
        if (m_engolirSoltura && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick)) {
            // A release ends the swallowing; a double click keeps it on, because one more release
            // follows it.
            m_engolirSoltura = e->type() == QEvent::MouseButtonDblClick;
            return true;
        }
        return false;
    }

private:
    bool m_engolirSoltura = false;
};

class FiltroCampoZerado : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() == QEvent::KeyRelease)
            Seleciona_Texto_dos_Controles_Numericos_Zerados(alvo, static_cast<QKeyEvent *>(e)->key());
        // The key is not consumed, so the control still handles its own release.
        return false;
    }
};

} // namespace

bool Impede_Desmarcacao_de_CheckBox_Normal(QObject *Sender)
{
    auto *caixa = qobject_cast<QAbstractButton *>(Sender);
    if (!caixa || !caixa->isChecked())
        return false;
    Dialogos::Informacao(QStringLiteral("Não é necessário desmarcar as opções NORMAIS. O próprio Velmora fará isso quando você "
                                        "marcar algo patológico."));
    caixa->setChecked(true);
    return true;
}

void Seleciona_Texto_dos_Controles_Numericos_Zerados(QObject *Sender, int Key)
{
    const bool apaga = Key == 8 || Key == 46 || Key == Qt::Key_Backspace || Key == Qt::Key_Delete;
    if (!apaga)
        return;
    QLineEdit *edicao = qobject_cast<QLineEdit *>(Sender);
    // A spin box keeps its text in an inner line edit, which is where the selection must be made.
    if (!edicao)
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(Sender))
            edicao = spin->findChild<QLineEdit *>();
    if (!edicao)
        return;
    const QString t = edicao->text();
    if (t == QLatin1String("0,0") || t == QLatin1String("0") || t == QLatin1String("0.0"))
        edicao->selectAll();
}

void Instala_Protecao_de_CheckBox_Normal(QAbstractButton *caixa)
{
    caixa->installEventFilter(new FiltroCheckBoxNormal(caixa));
}

void Instala_Selecao_de_Campo_Zerado(QWidget *campo)
{
    campo->installEventFilter(new FiltroCampoZerado(campo));
}

void Remove_Selecao_de_Campo_Zerado(QWidget *campo)
{
    // Works on a copy of the child list, since each delete changes the control's own list.
    // Deleting a filter also uninstalls it.
    const QList<QObject *> filhos = campo->children();
    for (QObject *filho : filhos)
        if (dynamic_cast<FiltroCampoZerado *>(filho))
            delete filho;
}

void Instala_Maiusculas(QLineEdit *campo)
{
    // A line edit holds one validator, so this replaces any set before.
    campo->setValidator(new ValidadorDeMaiusculas(campo));
}
