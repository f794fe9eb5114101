/*
 * Asks for an optional text in a small modal window and gives the answer back to the caller. The
 * static perguntar is the whole path: it builds the window with the suggestion in the field, runs
 * it, and reads the field only after an acceptance. The constructor places the controls by
 * coordinates, without a layout.
 */
#include "Form_IdentificacaoDoLaudo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormIdentificacaoDoLaudo::TFormIdentificacaoDoLaudo(const QString &sugestao, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormIdentificacaoDoLaudo"));
    setWindowTitle(QStringLiteral("Velmora - Identificação do laudo"));
    // First size only: the width is set again below, once the two labels have been measured.
    setFixedSize(450, 140);
    setModal(true);
    auto *titulo = new QLabel(QStringLiteral("Forneça uma identificação opcional para este laudo:"), this);
    titulo->setGeometry(10, 12, 300, 30);
    titulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    titulo->adjustSize();
    auto *exemplo = new QLabel(QStringLiteral("Ex: nome do paciente, CPF, número da ficha, etc. Se preferir, deixe em branco."), this);
    exemplo->setGeometry(10, 27, 300, 30);
    exemplo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont italico = exemplo->font();
    italico.setItalic(true);
    exemplo->setFont(italico);
    exemplo->adjustSize();
    edtIdentificacao = new QLineEdit(sugestao, this);
    edtIdentificacao->setObjectName(QStringLiteral("edtIdentificacao"));
    edtIdentificacao->setGeometry(10, 48, 400, edtIdentificacao->sizeHint().height());
    btnContinuar = new QPushButton(QStringLiteral("Continuar"), this);
    btnContinuar->setObjectName(QStringLiteral("btnContinuar"));
    btnContinuar->setDefault(true);
    btnContinuar->move(10, 77);
    btnContinuar->adjustSize();
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->adjustSize();
    // QRect::right() is the last pixel inside, so + 1 gives the edge and 15 the gap: a button 80
    // wide at x 10 has right() 89, and this one starts at 105. btnContinuar must have its final
    // size by now.
    btnCancelar->move(btnContinuar->geometry().right() + 1 + 15, 77);
    // The two lines are laid out for a narrow Windows font: with the screen's font the window
    // grows to show them whole.
    setFixedSize(qMax(450, qMax(titulo->geometry().right(), exemplo->geometry().right()) + 11), 140);
    connect(btnContinuar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> TFormIdentificacaoDoLaudo::perguntar(const QString &sugestao, QWidget *parent)
{
    TFormIdentificacaoDoLaudo janela(sugestao, parent);
    // 225 and 70 are half of the base size 450 x 140, which centres the window on the parent's
    // top-level window.
    if (parent)
        janela.move(parent->window()->geometry().center() - QPoint(225, 70));
    // Esc and the title bar's close button also end in a reject, so they count as a cancel.
    if (janela.exec() != QDialog::Accepted)
        return std::nullopt;
    // A field confirmed empty gives an empty string, not std::nullopt: the caller can tell "no
    // identification" from "cancelled".
    return janela.edtIdentificacao->text();
}
