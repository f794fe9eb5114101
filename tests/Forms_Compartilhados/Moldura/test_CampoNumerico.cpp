// The measurement field announces every change of the measure it holds, also when a text stops
// being a measure: a figure computed from it must not keep the number of a half-typed or refused text.
// A key it refuses is told apart from a paste it refuses.

#include "Moldura/CampoNumerico.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Passo {
    const char *acao; // keys typed, or "<apaga>" (select all, Backspace)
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

    // clang-format off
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
    // clang-format on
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

// A key the field refuses is no paste, however its text came to stand there: written by the form
// (a default, a figure worked out, another concept's measure) or stepped by the arrows. The field
// keeps its text without a red frame or a tooltip about a pasted text; a paste made there is
// still refused in view, quoting what was pasted.
TEST(CampoNumericoColagem, TeclaRecusadaNaoEColagem)
{
    struct Caso {
        const char *como;
        std::function<void(TCampoNumerico &)> escrever;
        const char *texto; // what the field shows then
    };
    // clang-format off
    const Caso casos[] = {
        {"escrito pelo formulário", [](TCampoNumerico &c) { c.setText(QStringLiteral("80")); }, "80"},
        {"escrito duas vezes", [](TCampoNumerico &c) { c.setText(QStringLiteral("80")); c.setText(QStringLiteral("90")); }, "90"},
        {"pela seta", [](TCampoNumerico &c) {
             c.setText(QStringLiteral("80"));
             c.setFocus();
             QTest::keyClick(c.findChild<QLineEdit *>(), Qt::Key_Up);
         }, "81"},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.como);
        TCampoNumerico campo(nullptr, QStringLiteral("nudTeste"));
        campo.definirInteiro();
        campo.definirLimites(0.0, 500.0);
        campo.definirUnidade(QStringLiteral("mm"));
        campo.setToolTip(QStringLiteral("dica própria"));
        c.escrever(campo);
        ASSERT_EQ(campo.Text(), QLatin1String(c.texto));
        QLineEdit *edicao = campo.findChild<QLineEdit *>();
        for (const char *tecla : {"x", "-", ";"}) {
            SCOPED_TRACE(std::string("tecla \"") + tecla + "\"");
            edicao->end(false);
            QTest::keyClicks(edicao, QString::fromLatin1(tecla));
            EXPECT_EQ(campo.Text(), QLatin1String(c.texto));
            EXPECT_EQ(campo.toolTip(), QStringLiteral("dica própria"));
        }
        // A paste there is still shown refused, quoting all that was pasted: over the whole text,
        // though it begins as the text did, and at the cursor.
        const QString emCm = QLatin1String(c.texto) + QStringLiteral(" cm");
        edicao->selectAll();
        QApplication::clipboard()->setText(emCm);
        edicao->paste();
        EXPECT_EQ(campo.Text(), QLatin1String(c.texto));
        EXPECT_TRUE(campo.toolTip().contains(QLatin1Char('"') + emCm + QLatin1Char('"'))) << campo.toolTip().toStdString();
        edicao->end(false);
        QApplication::clipboard()->setText(QStringLiteral("ab"));
        edicao->paste();
        EXPECT_EQ(campo.Text(), QLatin1String(c.texto));
        EXPECT_TRUE(campo.toolTip().contains(QStringLiteral("\"ab\""))) << campo.toolTip().toStdString();
    }
}
