/*
 * Drives real widgets through two form helpers: a ticked box that answers a mouse click with a
 * message and stays ticked, and a line edit whose zero is selected when a deleting key arrives.
 */
#include "AmbienteDeTeste.h"
#include "ControlesDeFormulario.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>

class ControlesTeste : public AmbienteDeTeste
{
};

TEST_F(ControlesTeste, CaixaNormalMarcadaNaoSeDesmarcaComOMouse)
{
    QCheckBox normal(QStringLiteral("Normal"));
    Instala_Protecao_de_CheckBox_Normal(&normal);
    normal.show();
    normal.setChecked(true);
    QTest::mouseClick(&normal, Qt::LeftButton);
    EXPECT_TRUE(normal.isChecked());
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_EQ(dialogos->perguntas()[0].texto,
              QStringLiteral("Não é necessário desmarcar as opções NORMAIS. O próprio Velmora fará isso quando você marcar algo patológico."));

    // setChecked is not a mouse click, so it unticks the box without a message; the count stays at
    // 1 through this line and the click after it.
    normal.setChecked(false);
    QTest::mouseClick(&normal, Qt::LeftButton);
    EXPECT_TRUE(normal.isChecked()) << "an unticked box takes the click";
    EXPECT_EQ(dialogos->perguntas().size(), 1);
}

TEST_F(ControlesTeste, ApagarEmCampoZeradoSelecionaOTexto)
{
    struct Caso {
        QString texto;
        int tecla;
        bool seleciona;
    };
    // clang-format off
    const QList<Caso> casos = {
        {QStringLiteral("0"), Qt::Key_Delete, true},
        {QStringLiteral("0,0"), Qt::Key_Backspace, true},
        {QStringLiteral("0.0"), 46, true},
        {QStringLiteral("0,5"), Qt::Key_Delete, false},
        {QStringLiteral("0"), Qt::Key_0, false},
    };
    // clang-format on
    for (const Caso &c : casos) {
        QLineEdit campo;
        campo.setText(c.texto);
        // Starts without a selection, so one found afterwards can only come from the call. The
        // third row passes a bare 46 and expects a selection too.
        campo.deselect();
        Seleciona_Texto_dos_Controles_Numericos_Zerados(&campo, c.tecla);
        EXPECT_EQ(campo.hasSelectedText(), c.seleciona) << c.texto.toStdString() << " " << c.tecla;
    }
}
