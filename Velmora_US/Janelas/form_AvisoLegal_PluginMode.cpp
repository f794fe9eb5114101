/*
 * Builds a frameless window that stays on top, with a waiting line, a label for the study and the
 * same legal picture as the notice. It has no buttons or handlers, and lblStudyInformation starts
 * empty, to be filled through its public pointer.
 */
#include "form_AvisoLegal_PluginMode.h"

#include "form_AvisoLegal.h"

#include <QLabel>
#include <QVBoxLayout>

TFormAvisoLegalPluginMode *FormAvisoLegalPluginMode = nullptr;

// A plain widget rather than a dialog, so it has no modal loop of its own and showing it does not
// hold up the caller.
TFormAvisoLegalPluginMode::TFormAvisoLegalPluginMode(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormAvisoLegalPluginMode"));
    setFixedSize(594, 333);
    setStyleSheet(QStringLiteral("TFormAvisoLegalPluginMode { background: white; border: 1px solid #808080; }"));

    lblLinha1 = new QLabel(QStringLiteral("Aguarde, carregando..."), this);
    lblLinha1->setObjectName(QStringLiteral("lblLinha1"));
    lblLinha1->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    lblStudyInformation = new QLabel(this);
    lblStudyInformation->setObjectName(QStringLiteral("lblStudyInformation"));
    lblStudyInformation->setTextFormat(Qt::PlainText); // patient and study values come from outside
    lblStudyInformation->setWordWrap(true);
    lblStudyInformation->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblTitulo = new QLabel(QStringLiteral("IMPORTANTE: AVISO LEGAL"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(562, 147);
    // Drawn anew for this lower label, not scaled: 562 x 147 leaves 542 x 131 for the text.
    Image1->setPixmap(Imagem_do_Texto_Legal(Image1->size()));

    auto *coluna = new QVBoxLayout(this);
    // The order of this list is also the order from top to bottom.
    for (QLabel *l : {lblLinha1, lblStudyInformation, lblTitulo}) {
        l->setAlignment(Qt::AlignCenter);
        coluna->addWidget(l);
    }
    coluna->addWidget(Image1, 0, Qt::AlignHCenter);
}
