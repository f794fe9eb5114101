#pragma once
// What the single and the twin report tests share: the form on a fixed clock (13/12/2026 10:00),
// every field typed over, and the fixed parts of the expected report text.

#include "KitDeExame.h"
#include "Obstetrico/Form_Obstetrico.h"

#include <QDateTime>

class KitDoLaudoObstetrico : public KitDeExame<TFormObstetrico>
{
protected:
    static inline const QDateTime kAgora{QDate(2026, 12, 13), QTime(10, 0)};

    void SetUp() override
    {
        KitDeExame::SetUp();
        form->definirRelogio([] { return kAgora; });
    }
    // Every field typed over, as the physician leaves them (no untouched-field question).
    void tudoDigitado()
    {
        for (TCampoNumerico *c : form->findChildren<TCampoNumerico *>())
            c->pintarDePreto();
    }

    // The report text up to the body's colour, as the kit's plain decoration writes it.
    static QString inicio(const QString &titulo)
    {
        return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
                              "{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;"
                              "\\red0\\green0\\blue0;}}\\viewkind4\\uc1\\pard\\f1\\fs24 \\qc\\par\\cf1 ")
            + titulo + QStringLiteral("\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
    }
    static inline const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
    static inline const QString kFim = QStringLiteral(" \\cf0\\cf0\\par\\par }");
};
