#include "AmbienteDeTeste.h"
#include "DialogosWidgets.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

class DialogosWidgetsTeste : public AmbienteDeTeste {};

TEST_F(DialogosWidgetsTeste, CaixaMostraOTextoComoTextoSimples)
{
    DialogosWidgets reais;
    Qt::TextFormat formato = Qt::AutoText;
    QString texto;
    QTimer::singleShot(0, [&] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        formato = caixa->textFormat();
        texto = caixa->text();
        caixa->buttons().first()->click();
    });
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Aviso;
    m.titulo = QStringLiteral("Velmora");
    m.texto = QStringLiteral("Não foi possível ler \"/pasta/<b>frases</b>.FRS\"");
    m.botoes = {{Dialogos::mrOk, QStringLiteral("OK")}};
    m.padrao = m.escape = Dialogos::mrOk;
    EXPECT_EQ(reais.mostrar(m), Dialogos::mrOk);
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(texto, m.texto);
}
