#include "KitDeExame.h"
#include "Tireoide/Form_Tireoide.h"

#include <QSignalBlocker>

class InventarioFormTireoideTeste : public KitDeExame<TFormTireoide>
{
};

TEST_F(InventarioFormTireoideTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormTireoide.txt"));
}

// A change of any listed property of one control shows as that control's line, and the report
// names it.
TEST_F(InventarioFormTireoideTeste, MudancaDeUmControleApareceNaSuaLinha)
{
    const QStringList antes = inventario::doFormulario(*form);
    qsizetype linha = -1;
    for (qsizetype n = 0; n < antes.size() && linha < 0; ++n)
        if (antes.at(n).trimmed().startsWith(QStringLiteral("QCheckBox chbHemitireoidectomia ")))
            linha = n;
    ASSERT_GT(linha, 0);
    const std::vector<std::pair<const char *, std::function<void()>>> mudancas = {
        // Ticked without its rule, which would change other controls as well.
        {"marcada",
         [this] {
             const QSignalBlocker semRegra(controle("chbHemitireoidectomia"));
             controle<QCheckBox>("chbHemitireoidectomia")->setChecked(true);
         }},
        {"desabilitada", [this] { controle("chbHemitireoidectomia")->setEnabled(false); }},
        {"oculta", [this] { controle("chbHemitireoidectomia")->hide(); }},
        {"texto", [this] { controle<QCheckBox>("chbHemitireoidectomia")->setText(QStringLiteral("outro")); }},
    };
    for (const auto &[nome, mudar] : mudancas) {
        SCOPED_TRACE(nome);
        criarFormulario();
        mudar();
        const QString diferenca = inventario::primeiraDiferenca(antes, inventario::doFormulario(*form), QStringLiteral("no formulário"));
        EXPECT_TRUE(diferenca.startsWith(QStringLiteral("linha %1\n").arg(linha + 1))) << diferenca.toStdString();
        EXPECT_TRUE(diferenca.contains(QStringLiteral("chbHemitireoidectomia"))) << diferenca.toStdString();
    }
    // A line more or less reads "(nada)" on the side that lacks it.
    EXPECT_EQ(inventario::primeiraDiferenca({QStringLiteral("a")}, {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("no formulário")),
              QStringLiteral("linha 2\n  esperado: (nada)\n  no formulário: b"));
    EXPECT_EQ(inventario::primeiraDiferenca(antes, antes, QStringLiteral("no formulário")), QString());
}
