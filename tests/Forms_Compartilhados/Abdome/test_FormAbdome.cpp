/*
 * Drives a real TFormAbdome and checks its layout and control states rather than report text. The
 * fixture builds the form, hands it the address of a flag that marks the settings as applied, and
 * paints it once; the tests then change the exam subtype, fold sections, open the comparison panel
 * or click boxes, and read positions and states back. The subtype index is the main input: it
 * decides which section groups show, how they stack in two columns and what the free fluid list
 * holds. Expected positions are added up from the heights the groups themselves report.
 */
#include "Abdome/Form_Abdome.h"
#include "AmbienteDeFormularios.h"
#include "Localizar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

namespace {

// The position of a row is the index passed to escolher, so rows follow the order of
// cbUsAbdomeSubtipo. A group named in neither column is expected to be hidden.
struct LinhaEsperada {
    const char *texto;
    bool limitacoes; // shown with the default settings
    // Object names from top to bottom; swapping two of them changes the expected positions.
    QStringList esquerda, direita;
    // Compared even for subtypes that do not show gbLiquidoLivre, since the list is refilled for
    // them too.
    QStringList liquido;
};

// Decodes as UTF-8 so that accented items compare equal to the texts of the form.
QStringList L(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *s : l)
        r.append(QString::fromUtf8(s));
    return r;
}

} // namespace

class FormAbdomeTeste : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        // The environment comes up first, and the flag is connected before FormPaint, which sets
        // it when it applies the settings.
        AmbienteDeFormularios::SetUp();
        form = std::make_unique<TFormAbdome>();
        form->definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        form->FormPaint();
    }
    void TearDown() override
    {
        // The form goes first, while the environment it was built in still stands.
        form.reset();
        AmbienteDeFormularios::TearDown();
    }
    TCategoryPanelGroup *g(const char *nome) { return form->grupo(QLatin1String(nome)); }
    // setCurrentIndex signals only a change. The table test walks up from 0 while the form starts
    // at 3, so each step is a real change.
    void escolher(int indice) { form->cbUsAbdomeSubtipo->setCurrentIndex(indice); }

    // Declared before form, which receives its address, so the flag outlives the form.
    bool aplicado = false;
    std::unique_ptr<TFormAbdome> form;
};

TEST_F(FormAbdomeTeste, TabelaDeSubtiposComoDado)
{
    // In this list index 0 is "não citar"; in the other five it is "ausente".
    const QStringList A = L({"não citar", "ausente", "no abdome", "na fossa hepatorrenal", "no flanco direito", "no flanco esquerdo"});
    const QStringList B = L({"ausente", "no abdome", "na pelve", "na fossa hepatorrenal", "no flanco direito", "no flanco esquerdo",
                             "na fossa ilíaca direita", "na fossa ilíaca esquerda"});
    const QStringList C = L({"ausente", "no abdome", "na pelve", "no fundo de saco retrouterino", "na fossa hepatorrenal", "no flanco direito",
                             "no flanco esquerdo", "na fossa ilíaca direita", "na fossa ilíaca esquerda"});
    const QStringList D = L({"ausente", "na pelve", "no fundo de saco retrouterino", "na fossa ilíaca direita", "na fossa ilíaca esquerda"});
    const QStringList E = L({"ausente", "na pelve", "no fundo de saco retrouterino"});
    const QStringList F = L({"ausente", "na pelve", "na fossa ilíaca direita", "na fossa ilíaca esquerda"});
    const QStringList sup = L({"gbFigado", "gbVesicula", "gbColedoco", "gbPancreas", "gbBaco"});
    const QStringList aorta = sup + L({"gbAorta"});
    const QStringList rins = aorta + L({"gbRins"});
    const QStringList pelveF = L({"gbBexiga", "gbUtero", "gbOvarios", "gbLiquidoLivre"});
    // Counting from 0, gbRins stands in the right column for rows 2 and 3 and in the left one in
    // the later rows that have it.
    const QList<LinhaEsperada> esperado = {
        {"US de Abdome Superior", true, sup + L({"gbLiquidoLivre"}), {}, A},
        {"US de Abdome Superior (incluindo aorta)", true, aorta + L({"gbLiquidoLivre"}), {}, A},
        {"US de Abdome Superior (incluindo aorta e rins)", true, aorta, L({"gbRins", "gbLiquidoLivre"}), A},
        {"US de Abdome Total", true, aorta + L({"gbAlcasIntestinais"}), L({"gbRins", "gbBexiga", "gbLiquidoLivre"}), B},
        {"US de Abdome Total e Pelve Feminina", true, rins + L({"gbAlcasIntestinais"}), pelveF, C},
        {"US de Abdome Total e Pelve Feminina Transvaginal", true, rins + L({"gbAlcasIntestinais"}), pelveF, C},
        {"US de Abdome Total e Pelve Masculina", true, rins + L({"gbAlcasIntestinais"}), L({"gbBexiga", "gbProstata", "gbLiquidoLivre"}), B},
        {"Doppler de artérias renais (com aorta, sem bexiga)", true, L({"gbAorta", "gbRins"}), {}, B},
        {"Doppler de artérias renais (com aorta e bexiga)", true, L({"gbAorta", "gbRins"}), L({"gbBexiga"}), B},
        {"Doppler de artérias renais (com aorta, bexiga e próstata)", true, L({"gbAorta", "gbRins"}), L({"gbBexiga", "gbProstata"}), B},
        {"Doppler de artérias renais (com aorta e pelve feminina)", true, L({"gbAorta", "gbRins"}), pelveF, B},
        {"US de Aparelho Urinário", true, L({"gbRins"}), L({"gbBexiga"}), B},
        {"US de Aparelho Urinário e Pelve Feminina", true, L({"gbRins"}), pelveF, C},
        {"US de Aparelho Urinário e Pelve Feminina Transvaginal", true, L({"gbRins"}), pelveF, C},
        {"US de Aparelho Urinário e Pelve Masculina", true, L({"gbRins"}), L({"gbBexiga", "gbProstata"}), B},
        {"US de Pelve Feminina Suprapúbico", true, L({"gbBexiga", "gbUtero"}), L({"gbOvarios", "gbLiquidoLivre"}), D},
        {"US de Pelve Feminina Suprapúbico e Transvaginal", true, L({"gbBexiga", "gbUtero"}), L({"gbOvarios", "gbLiquidoLivre"}), D},
        {"US de Pelve Feminina Transvaginal", false, L({"gbUtero"}), L({"gbOvarios", "gbLiquidoLivre"}), E},
        {"US da Próstata", true, L({"gbBexiga", "gbProstata"}), {}, F},
    };
    // Stops here when the number of subtypes differs, as the rows below are matched by index
    // alone.
    ASSERT_EQ(form->cbUsAbdomeSubtipo->count(), 19);
    EXPECT_EQ(form->cbUsAbdomeSubtipo->currentIndex(), 3);

    // Captions of the fifteen section groups.
    // clang-format off
    const QList<std::pair<const char *, const char *>> captions = {
        {"gbSubtipo_de_Exame", "Subtipo de exame"}, {"gbLimitacoesTecnicas", "Limitações técnicas"}, {"gbFigado", "Fígado"},
        {"gbVesicula", "Vesícula biliar"}, {"gbColedoco", "Vias biliares"}, {"gbPancreas", "Pâncreas"}, {"gbBaco", "Baço"},
        {"gbAorta", "Aorta / retroperitôneo"}, {"gbRins", "Rins e ureteres"}, {"gbAlcasIntestinais", "Alças intestinais"},
        {"gbBexiga", "Bexiga"}, {"gbProstata", "Próstata"}, {"gbUtero", "Útero"}, {"gbOvarios", "Ovários e regiões anexiais"},
        {"gbLiquidoLivre", "Líquido livre"}};
    // clang-format on
    for (const auto &[nome, titulo] : captions) {
        auto *grupo = findByName<TCategoryPanelGroup>(form.get(), QLatin1String(nome));
        // Fatal, because the pointer is used on the next line.
        ASSERT_NE(grupo, nullptr);
        EXPECT_EQ(grupo->primeiroPainel()->Caption(), QString::fromUtf8(titulo)) << nome;
    }

    // In Qt bottom() is y + height - 1, so a box at y 0 with height 60 gives 59, and the + 1 leads
    // to 60, the first free pixel row.
    const int abaixoDoSubtipo = findByName<TCategoryPanelGroup>(form.get(), QStringLiteral("gbSubtipo_de_Exame"))->geometry().bottom() + 1;
    // Taken once, before the loop, and used even for subtypes that hide gbFigado: the right column
    // does not move.
    const int colunaDireita = g("gbFigado")->x() + g("gbFigado")->width();
    for (int i = 0; i < esperado.size(); ++i) {
        const LinhaEsperada &e = esperado[i];
        SCOPED_TRACE(e.texto);
        EXPECT_EQ(form->cbUsAbdomeSubtipo->itemText(i), QString::fromUtf8(e.texto));
        escolher(i);
        TCategoryPanelGroup *lim = g("gbLimitacoesTecnicas");
        // The form is never shown in this test, so isVisible() would be false for every group;
        // isHidden() tells the group's own state.
        EXPECT_EQ(!lim->isHidden(), e.limitacoes);
        EXPECT_EQ(lim->isEnabled(), e.limitacoes);
        // The hidden group must also shrink to 0, because the left column starts at its y plus its
        // height in both cases.
        EXPECT_EQ(lim->height(), e.limitacoes ? 70 : 0);
        EXPECT_EQ(lim->y(), abaixoDoSubtipo);
        for (const auto &[nome, titulo] : TFormAbdome::Grupos_de_Secoes()) {
            const QString n = QLatin1String(nome);
            if (n == QLatin1String("gbLimitacoesTecnicas"))
                continue;
            const bool presente = e.esquerda.contains(n) || e.direita.contains(n);
            EXPECT_EQ(!g(nome)->isHidden(), presente) << nome;
            if (n != QLatin1String("gbLiquidoLivre")) {
                EXPECT_EQ(g(nome)->isEnabled(), presente) << nome;
            }
        }
        // With the subtype box ending at 60, the left column starts at 130 when the limitations
        // show (60 + 70) and at 60 when they do not.
        int topo = lim->y() + lim->height();
        for (const QString &n : e.esquerda) {
            EXPECT_EQ(form->grupo(n)->pos(), QPoint(0, topo)) << n.toStdString();
            topo += form->grupo(n)->height();
        }
        // The right column starts straight under the subtype box; the limitations group takes room
        // on the left only.
        topo = abaixoDoSubtipo;
        for (const QString &n : e.direita) {
            EXPECT_EQ(form->grupo(n)->pos(), QPoint(colunaDireita, topo)) << n.toStdString();
            topo += form->grupo(n)->height();
        }
        QStringList itens;
        for (int k = 0; k < form->cbLiquidoLivre->count(); ++k)
            itens.append(form->cbLiquidoLivre->itemText(k));
        EXPECT_EQ(itens, e.liquido);
        // Refilling selects the first item, which means no fluid to describe, so the quantity has
        // nothing to apply to and stays disabled.
        EXPECT_EQ(form->cbLiquidoLivre->currentIndex(), 0);
        EXPECT_FALSE(form->cbLiquidoLivreQuantidade->isEnabled());
    }
}

TEST_F(FormAbdomeTeste, LimitacoesTecnicasOcultasPelaConfiguracao)
{
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesAbdome]\r\nOcultarLimitacoesTecnicas=true\r\n");
    // SetUp has already painted once; clearing the flag makes this paint read the file just
    // written.
    aplicado = false;
    form->FormPaint();
    EXPECT_TRUE(aplicado);
    EXPECT_TRUE(g("gbLimitacoesTecnicas")->isHidden());
    // With the limitations gone, the liver group moves up to the place they held.
    EXPECT_EQ(g("gbFigado")->y(), findByName<QWidget>(form.get(), QStringLiteral("gbSubtipo_de_Exame"))->geometry().bottom() + 1);
}

TEST_F(FormAbdomeTeste, RecolherSecaoReempilhaEVoltaOLiquidoLivreAoPrimeiroItem)
{
    const int vesicula = g("gbVesicula")->y();
    const int figado = g("gbFigado")->height();
    // Index 2 in the list of the starting subtype, US de Abdome Total.
    form->cbLiquidoLivre->setCurrentIndex(2); // "na pelve"
    EXPECT_TRUE(form->cbLiquidoLivreQuantidade->isEnabled());
    g("gbFigado")->primeiroPainel()->Collapse();
    EXPECT_EQ(g("gbFigado")->height(), TCategoryPanel::kAlturaRecolhida);
    // The group below moves up by exactly what was folded away: a liver section going from 400 to
    // 30 pixels would lift it by 370.
    EXPECT_EQ(g("gbVesicula")->y(), vesicula - (figado - TCategoryPanel::kAlturaRecolhida));
    // Folding runs the whole layout again, which refills the fluid list and so drops the choice
    // made above.
    EXPECT_EQ(form->cbLiquidoLivre->currentText(), QStringLiteral("ausente"));

    // Doppler subtypes tick the aortic and renal boxes again at every re-layout.
    escolher(7);
    form->chbCitarCalibreAortico->setChecked(false);
    // Folds the kidneys, not the aorta, to show that the layout run itself ticks the aortic box.
    g("gbRins")->primeiroPainel()->Collapse();
    EXPECT_TRUE(form->chbCitarCalibreAortico->isChecked());

    // The subtype section cannot be folded; the buttons fold and unfold all the others.
    auto *subtipo = findByName<TCategoryPanelGroup>(form.get(), QStringLiteral("gbSubtipo_de_Exame"));
    subtipo->primeiroPainel()->Collapse();
    EXPECT_FALSE(subtipo->primeiroPainel()->Collapsed());
    form->btnFecharTodosPaineis->click();
    for (const auto &[nome, titulo] : TFormAbdome::Grupos_de_Secoes())
        EXPECT_TRUE(g(nome)->primeiroPainel()->Collapsed()) << nome;
    form->btnExpandirTodosPaineis->click();
    // gbOvarios is hidden in subtype 7, yet the buttons fold and unfold it too.
    EXPECT_FALSE(g("gbOvarios")->primeiroPainel()->Collapsed());
}

TEST_F(FormAbdomeTeste, PainelDeComparacaoEscolhasEReinicio)
{
    form->resize(979, 617);
    // isVisible() needs a shown window, unlike the isHidden() checks above.
    form->show();
    form->btnComparacaoComExameAnterior->click();
    EXPECT_TRUE(form->gbComparacao->isVisible());
    EXPECT_EQ(form->gbComparacao->x(), (form->ScrollBox->width() - form->gbComparacao->width()) / 2);
    EXPECT_EQ(form->gbComparacao->geometry().bottom(), form->ScrollBox->geometry().bottom());
    struct Caso {
        QRadioButton *radio;
        bool data, descricao;
    };
    // The previous exam's date applies to both comparisons, unchanged and changed; the description
    // applies only to the changed one.
    for (const Caso &c : {Caso{form->rbNaoComparar, false, false}, Caso{form->rbNaoDisponivel, false, false}, Caso{form->rbInalterado, true, false},
                          Caso{form->rbAlterado, true, true}}) {
        c.radio->setChecked(true);
        EXPECT_EQ(form->chbCitarDataExameAnterior->isEnabled(), c.data) << c.radio->objectName().toStdString();
        EXPECT_EQ(form->dtpExameAnterior->isEnabled(), c.data);
        EXPECT_EQ(form->edtDescricaoAlteracoes->isEnabled(), c.descricao);
    }
    form->btnComparacaoComExameAnterior->click();
    EXPECT_FALSE(form->gbComparacao->isVisible());
    // Opened again and filled in, so that the reset has something to undo.
    form->btnComparacaoComExameAnterior->click();
    form->edtDescricaoAlteracoes->setPlainText(QStringLiteral("x"));
    form->dtpExameAnterior->setDate(QDate(2020, 1, 1));
    form->btnReiniciar->click();
    EXPECT_FALSE(form->gbComparacao->isVisible());
    EXPECT_FALSE(form->btnComparacaoComExameAnterior->isChecked());
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    EXPECT_TRUE(form->edtDescricaoAlteracoes->toPlainText().isEmpty());
    EXPECT_EQ(form->dtpExameAnterior->date(), QDate::currentDate().addDays(-180));
}

TEST_F(FormAbdomeTeste, CaixaNormalMarcadaNaoDesmarcaPorClique)
{
    form->show();
    // A simulated click goes through the same path as the user's, which setChecked would bypass.
    QTest::mouseClick(form->chbFigadoNormal, Qt::LeftButton);
    EXPECT_TRUE(form->chbFigadoNormal->isChecked());
    // Fatal, because first() below needs an entry.
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_EQ(dialogos->textos().first(),
              QStringLiteral("Não é necessário desmarcar as opções NORMAIS. O próprio Velmora fará isso quando você "
                             "marcar algo patológico."));
    // Code may untick the box freely; the click that ticks it again brings no second message.
    form->chbVesiculaNormal->setChecked(false);
    QTest::mouseClick(form->chbVesiculaNormal, Qt::LeftButton);
    EXPECT_TRUE(form->chbVesiculaNormal->isChecked());
    EXPECT_EQ(dialogos->textos().size(), 1);
}
