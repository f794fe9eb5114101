// The measurement field announces every change of the measure it holds, also when a text stops
// being a measure: a figure computed from it must not keep the number of a half-typed or refused text.

#include "Moldura/CampoNumerico.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Passo {
    const char *acao;   // keys typed, or "<apaga>" (select all, Backspace)
    std::optional<double> medida;
    bool avisou;
};

} // namespace

TEST(CampoNumericoMedida, AvisaCadaMudancaDaMedidaTambemQuandoDeixaDeSerMedida)
{
    TCampoNumerico campo(nullptr, QStringLiteral("nudTeste"));
    campo.definirInteiro();
    campo.definirLimites(0.0, 500.0);
    campo.setText(QStringLiteral("90"));
    QSignalSpy avisos(&campo, &TCampoNumerico::medidaMudou);
    ASSERT_TRUE(avisos.isValid());

    const Passo passos[] = {
        {"0", std::nullopt, true},     // "900": past the limits, no measure
        {"<apaga>", std::nullopt, false}, // empty: still none, nothing to announce
        {",", std::nullopt, false},    // a lone comma
        {"<apaga>", std::nullopt, false},
        {"8", 8.0, true},
        {"0", 80.0, true},
        {"0", std::nullopt, true},     // "800"
        {"<apaga>", std::nullopt, false},
        {"100", 100.0, true},          // "1", "10", "100": three announcements, the last one counts
    };
    for (const Passo &p : passos) {
        avisos.clear();
        QLineEdit *edicao = campo.findChild<QLineEdit *>();
        if (QByteArray(p.acao) == "<apaga>") {
            edicao->selectAll();
            QTest::keyClick(edicao, Qt::Key_Backspace);
        } else {
            edicao->end(false);
            QTest::keyClicks(edicao, QString::fromLatin1(p.acao));
        }
        SCOPED_TRACE(std::string("after ") + p.acao + ", field \"" + campo.Text().toStdString() + "\"");
        EXPECT_EQ(campo.medida(), p.medida);
        EXPECT_EQ(!avisos.isEmpty(), p.avisou);
    }

    // Limits that leave the value outside announce it too.
    avisos.clear();
    campo.definirLimites(0.0, 50.0);
    EXPECT_EQ(campo.medida(), std::nullopt);
    EXPECT_EQ(avisos.size(), 1);
}
