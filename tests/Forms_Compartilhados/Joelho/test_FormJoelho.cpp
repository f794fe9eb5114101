// The knee form: the interlocks of both sides as a table, the values a reset gives (against the
// reset list, not only a snapshot), the panels the reset folds, the unit switch of the 34
// measurements and 14 unit labels, and the untouched (red) marking. The side choice and its
// columns are checked with every paired joint's in ../Moldura/test_ExamesPorLado.cpp.

#include "Comum/Configuracoes.h"
#include "Joelho/Form_Joelho.h"
#include "KitDeExame.h"
#include "Moldura/MedidasDosAchados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// The 17 measurement fields of a side, without the side's letter.
// clang-format off
const QStringList kCampos = {
    "nudJoelhoQuadricepsLesaoParcial1", "nudJoelhoQuadricepsLesaoParcial2", "nudJoelhoQuadricepsLesaoParcial3",
    "nudJoelhoQuadricepsEntesofitoMedida", "nudJoelhoBicepsLesaoParcial1", "nudJoelhoBicepsLesaoParcial2", "nudJoelhoBicepsLesaoParcial3",
    "nudJoelhoPatelarLesaoParcial1", "nudJoelhoPatelarLesaoParcial2", "nudJoelhoPatelarLesaoParcial3", "nudJoelhoPatelarEntesofitoMedidas",
    "nudJoelhoBaker1", "nudJoelhoBaker2", "nudJoelhoBaker3", "nudJoelhoParameniscal1", "nudJoelhoParameniscal2", "nudJoelhoParameniscal3",
};
// clang-format on
// The seven unit labels of a side.
// clang-format off
const QStringList kUnidades = {
    "lblUnidadeJoelhoQuadricepsLesaoParcial", "lblUnidadeJoelhoQuadricepsEntesofito", "lblUnidadeJoelhoBicepsLesaoParcial",
    "lblUnidadeJoelhoPatelarLesaoParcial", "lblUnidadeJoelhoPatelarEntesofito", "lblUnidadeJoelhoBaker", "lblUnidadeJoelhoParameniscal",
};
// clang-format on

} // namespace

class FormJoelhoTeste : public KitDeExame<TFormJoelho>
{
protected:
    // The two controls of a pair differ in their last letter, so "nudJoelhoBaker1" with "D" finds
    // nudJoelhoBaker1D and with "E" the left one. QWidget is enough to ask whether a control is
    // enabled; a test that reads a tick, a list or a number names the concrete type.
    template <typename T = QWidget> T *deLado(const QString &nome, const char *lado) { return findByName<T>(form.get(), nome + QLatin1String(lado)); }
    void definirUnidade(const char *unidade)
    {
        // The setting is written before the paint, since the paint is what carries it to the
        // fields and labels; painting first would leave the old unit on them. Clearing aplicado
        // comes between, as it does before the other FormPaint called by hand in this file.
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        aplicado = false;
        form->FormPaint();
    }
};

// A row of expected states reads as control, tick and enabled: 1 or 0 for the tick, -1 for a
// control that has none. A case is a name, the changes made in order, and the states expected
// after the last of them. So 1, 0 for the synovial box, once the effusion is absent again, means
// still ticked but disabled: disabling does not clear a tick.
TEST_F(FormJoelhoTeste, InterlocksDosDoisLados)
{
    for (const char *lado : {"D", "E"}) {
        SCOPED_TRACE(lado);
        // Names of this side, kept alive for the case tables below.
        std::vector<QByteArray> nomes;
        // Adds the side's letter and keeps the result in nomes, because the tables hold bare char
        // pointers: n("chbJoelhoBaker") on the right gives "chbJoelhoBakerD". The pointer lives as
        // long as nomes, which outlasts the check of this side and starts empty for the next.
        const auto n = [&](const char *nome) {
            nomes.push_back(QByteArray(nome) + lado);
            return nomes.back().constData();
        };
        // Room is taken before the first name goes in, so the vector need not regrow while the
        // tables point at what it holds. Keep the number above the count of names the tables ask
        // for.
        nomes.reserve(400);
        // Rows for the three sizes of one tendon's partial tear, which open and close together:
        // lesao("Biceps", 1) expects nudJoelhoBicepsLesaoParcial1 to 3 enabled. The temporary text
        // from toUtf8 may die at the end of the statement, as n has copied it by then.
        const auto lesao = [&](const char *tendao, int habilitado) {
            const QString base = QStringLiteral("nudJoelho%1LesaoParcial").arg(QLatin1String(tendao));
            std::vector<EstadoEsperado> r;
            for (int i = 1; i <= 3; ++i)
                r.push_back({n((base + QString::number(i)).toUtf8().constData()), -1, habilitado});
            return r;
        };
        // Nine rows for a cyst, expected to share one state: three sizes, two X labels, the unit
        // label and three lists. The box that opens the cyst is not among them, since it stays
        // enabled even when clear.
        const auto cisto = [&](const char *c, int habilitado) {
            std::vector<EstadoEsperado> r;
            const QString k = QLatin1String(c);
            for (const QString &s : {"nudJoelho" + k + "1", "nudJoelho" + k + "2", "nudJoelho" + k + "3", "lblJoelho" + k + "X1",
                                     "lblJoelho" + k + "X2", "lblUnidadeJoelho" + k})
                r.push_back({n(s.toUtf8().constData()), -1, habilitado});
            const QStringList listas = QLatin1String(c) == QLatin1String("Baker")
                ? QStringList{"cbJoelhoBakerParedes", "cbJoelhoBakerConteudo", "cbJoelhoBakerContornos"}
                : QStringList{"cbJoelhoParameniscalParedes", "cbJoelhoParameniscalCorno", "cbJoelhoParameniscalLado"};
            for (const QString &l : listas)
                r.push_back({n(l.toUtf8().constData()), -1, habilitado});
            return r;
        };
        // Joins two row lists; the first comes by value, so it can grow without touching the
        // caller's. Nested calls build a case from several groups, often one that must open beside
        // a neighbour that must stay closed: mais(lesao("Biceps", 1), lesao("Patelar", 0)) is six
        // rows.
        const auto mais = [](std::vector<EstadoEsperado> a, const std::vector<EstadoEsperado> &b) {
            a.insert(a.end(), b.begin(), b.end());
            return a;
        };
        // clang-format off
        verificarInterlocks({
            {"inicial", {},
             mais(mais(mais(lesao("Quadriceps", 0), lesao("Biceps", 0)), mais(lesao("Patelar", 0), cisto("Baker", 0))),
                  mais(cisto("Parameniscal", 0),
                       {{n("cbJoelhoDerrameArticularAusenteVolume"), -1, 0}, {n("rbJoelhoEspessamentoSinovial"), 0, 0},
                        {n("chbJoelhoQuadricepsEntesofitoCitarMedida"), 0, 0}, {n("nudJoelhoQuadricepsEntesofitoMedida"), -1, 0},
                        {n("chbJoelhoPatelarEntesofitoCitarMedidas"), 0, 0}, {n("cbJoelhoPatelarEntesofitoTipo"), -1, 0},
                        {n("nudJoelhoPatelarEntesofitoMedidas"), -1, 0}, {n("chbJoelhoBaker"), 0, 1}, {n("chbJoelhoParameniscal"), 0, 1}}))},
            {"derrame presente", {{n("rbJoelhoDerrameArticularPresente"), "1"}},
             {{n("cbJoelhoDerrameArticularAusenteVolume"), -1, 1}, {n("rbJoelhoEspessamentoSinovial"), 0, 1}}},
            {"derrame ausente de novo guarda a marca",
             {{n("rbJoelhoDerrameArticularPresente"), "1"}, {n("rbJoelhoEspessamentoSinovial"), "1"}, {n("rbJoelhoDerrameArticularAusente"), "1"}},
             {{n("cbJoelhoDerrameArticularAusenteVolume"), -1, 0}, {n("rbJoelhoEspessamentoSinovial"), 1, 0}}},
            {"lesão parcial do quadríceps", {{n("rbJoelhoQuadricepsLesaoParcial"), "1"}}, mais(lesao("Quadriceps", 1), lesao("Biceps", 0))},
            {"quadríceps de volta à tendinopatia", {{n("rbJoelhoQuadricepsLesaoParcial"), "1"}, {n("rbJoelhoQuadricepsTendinopatia"), "1"}},
             lesao("Quadriceps", 0)},
            {"lesão parcial do bíceps", {{n("rbJoelhoBicepsLesaoParcial"), "1"}}, mais(lesao("Biceps", 1), lesao("Patelar", 0))},
            {"bíceps de volta ao normal", {{n("rbJoelhoBicepsLesaoParcial"), "1"}, {n("rbJoelhoBicepsNormal"), "1"}}, lesao("Biceps", 0)},
            {"lesão parcial do patelar", {{n("rbJoelhoPatelarLesaoParcial"), "1"}}, lesao("Patelar", 1)},
            {"patelar pós cirúrgico desabilita como o normal",
             {{n("rbJoelhoPatelarLesaoParcial"), "1"}, {n("rbJoelhoPatelarAspectoPosCirurgico"), "1"}}, lesao("Patelar", 0)},
            {"Baker", {{n("chbJoelhoBaker"), "1"}}, mais(cisto("Baker", 1), cisto("Parameniscal", 0))},
            {"Baker desmarcado", {{n("chbJoelhoBaker"), "1"}, {n("chbJoelhoBaker"), "0"}}, cisto("Baker", 0)},
            {"parameniscal", {{n("chbJoelhoParameniscal"), "1"}}, mais(cisto("Parameniscal", 1), cisto("Baker", 0))},
            {"entesófito do quadríceps habilita só o medindo", {{n("chbJoelhoQuadricepsEntesofitos"), "1"}},
             {{n("chbJoelhoQuadricepsEntesofitoCitarMedida"), 0, 1}, {n("nudJoelhoQuadricepsEntesofitoMedida"), -1, 0}}},
            {"e o medindo habilita a medida", {{n("chbJoelhoQuadricepsEntesofitos"), "1"}, {n("chbJoelhoQuadricepsEntesofitoCitarMedida"), "1"}},
             {{n("nudJoelhoQuadricepsEntesofitoMedida"), -1, 1}}},
            {"entesófito desmarcado desabilita o medindo marcado e a medida",
             {{n("chbJoelhoQuadricepsEntesofitos"), "1"}, {n("chbJoelhoQuadricepsEntesofitoCitarMedida"), "1"}, {n("chbJoelhoQuadricepsEntesofitos"), "0"}},
             {{n("chbJoelhoQuadricepsEntesofitoCitarMedida"), 1, 0}, {n("nudJoelhoQuadricepsEntesofitoMedida"), -1, 0}}},
            {"e marcado de novo habilita a medida já",
             {{n("chbJoelhoQuadricepsEntesofitos"), "1"}, {n("chbJoelhoQuadricepsEntesofitoCitarMedida"), "1"}, {n("chbJoelhoQuadricepsEntesofitos"), "0"},
              {n("chbJoelhoQuadricepsEntesofitos"), "1"}},
             {{n("nudJoelhoQuadricepsEntesofitoMedida"), -1, 1}}},
            {"entesófito patelar habilita o tipo e o medindo", {{n("chbJoelhoPatelarEntesofitos"), "1"}},
             {{n("chbJoelhoPatelarEntesofitoCitarMedidas"), 0, 1}, {n("cbJoelhoPatelarEntesofitoTipo"), -1, 1},
              {n("nudJoelhoPatelarEntesofitoMedidas"), -1, 0}}},
            {"medida do entesófito patelar",
             {{n("chbJoelhoPatelarEntesofitos"), "1"}, {n("chbJoelhoPatelarEntesofitoCitarMedidas"), "1"}},
             {{n("nudJoelhoPatelarEntesofitoMedidas"), -1, 1}}},
            {"entesófito patelar desmarcado",
             {{n("chbJoelhoPatelarEntesofitos"), "1"}, {n("chbJoelhoPatelarEntesofitoCitarMedidas"), "1"}, {n("chbJoelhoPatelarEntesofitos"), "0"}},
             {{n("cbJoelhoPatelarEntesofitoTipo"), -1, 0}, {n("chbJoelhoPatelarEntesofitoCitarMedidas"), 1, 0}, {n("nudJoelhoPatelarEntesofitoMedidas"), -1, 0}}},
        });
        // clang-format on
    }
    // One side's rules never touch the other side.
    form->btnReiniciar->click();
    // The left box stays clear after the reset, so a left size found enabled here could come only
    // from the right box's rule.
    deLado<QCheckBox>(QStringLiteral("chbJoelhoBaker"), "D")->setChecked(true);
    EXPECT_FALSE(deLado(QStringLiteral("nudJoelhoBaker1"), "E")->isEnabled());
}

// "Começar novo laudo" gives the reset list's values, whatever was changed before.
TEST_F(FormJoelhoTeste, ResetDaAsValoresDaLista)
{
    // Taken before anything is touched: it is the yardstick for the last comparison, which catches
    // controls that the lists below do not name.
    const Fotografia recemCriado = fotografar();
    mexerEmTudo();
    controle<QRadioButton>("rbUSJoelhoDireito")->setChecked(true);
    form->btnReiniciar->click();
    for (const char *lado : {"D", "E"}) {
        SCOPED_TRACE(lado);
        for (const char *r : {"rbJoelhoDerrameArticularAusente", "rbJoelhoLigColateralTibialNormal", "rbJoelhoLigColateralFibularNormal",
                              "rbJoelhoQuadricepsNormal", "rbJoelhoBicepsNormal", "rbJoelhoPatelarNormal", "rbJoelhoPataDeGansoNaoCitar"})
            EXPECT_TRUE(deLado<QRadioButton>(QLatin1String(r), lado)->isChecked()) << r;
        // rbJoelhoEspessamentoSinovial is looked up as a check box in spite of its prefix: it goes
        // with the effusion and is ticked or not on its own. The two CitarMedida boxes must lose
        // their ticks too, as a cleared enthesophyte box merely disables them.
        for (const char *c : {"chbJoelhoBaker", "chbJoelhoParameniscal", "chbJoelhoQuadricepsEntesofitos", "chbJoelhoPatelarEntesofitos",
                              "rbJoelhoEspessamentoSinovial", "chbJoelhoQuadricepsEntesofitoCitarMedida", "chbJoelhoPatelarEntesofitoCitarMedidas"})
            EXPECT_FALSE(deLado<QCheckBox>(QLatin1String(c), lado)->isChecked()) << c;
        // The list texts are literal because the report prints them: with these defaults a Baker
        // cyst reads "conteúdo líquido com debris, contornos lobulados e paredes finas". "não
        // citar tipo" is the choice that leaves the insertion out.
        const struct {
            const char *lista, *texto;
        } listas[] = {{"cbJoelhoDerrameArticularAusenteVolume", "pequeno"}, {"cbJoelhoBakerParedes", "paredes finas"},
                      {"cbJoelhoParameniscalParedes", "paredes finas"},     {"cbJoelhoBakerConteudo", "conteúdo líquido com debris"},
                      {"cbJoelhoBakerContornos", "contornos lobulados"},    {"cbJoelhoParameniscalCorno", "corno anterior"},
                      {"cbJoelhoParameniscalLado", "menisco lateral"},      {"cbJoelhoPatelarEntesofitoTipo", "não citar tipo"}};
        for (const auto &l : listas)
            EXPECT_EQ(deLado<QComboBox>(QLatin1String(l.lista), lado)->currentText(), QString::fromUtf8(l.texto)) << l.lista;
        // Millimetres, the default unit: every measurement 10 (1 cm), red.
        for (const QString &c : kCampos) {
            EXPECT_EQ(deLado<TCampoNumerico>(c, lado)->Text(), QStringLiteral("10")) << c.toStdString();
            // The text alone could not tell a restored 10 from a typed one; the mark must be back
            // as well.
            EXPECT_TRUE(deLado<TCampoNumerico>(c, lado)->intocado()) << c.toStdString();
        }
    }
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    EXPECT_FALSE(form->gbComparacao->isVisible());
    EXPECT_EQ(form->dtpExameAnterior->date(), QDate::currentDate().addDays(-180));
    // And nothing else differs from the freshly built form.
    EXPECT_EQ(diferencas(recemCriado, fotografar()), QStringList());
    form->hide();
}

// Opens the panels, closes them and only then resets, so the six that must end open on a side show
// that the reset unfolds panels and does not just fold some. Effusion and cysts are the two that
// end folded.
TEST_F(FormJoelhoTeste, PaineisNoReset)
{
    const auto recolhido = [this](const char *painel, const char *lado) {
        return findByName<TCategoryPanel>(form.get(), QLatin1String(painel) + QLatin1String(lado))->Collapsed();
    };
    form->btnExpandirTodosPaineisClick();
    for (const char *lado : {"D", "E"}) {
        EXPECT_FALSE(recolhido("CategoryPanelDerrameArticular", lado));
        EXPECT_FALSE(recolhido("CategoryPanelCistos", lado));
    }
    form->btnFecharTodosPaineisClick();
    EXPECT_TRUE(recolhido("CategoryPanelQuadriceps", "E"));
    form->btnReiniciar->click();
    for (const char *lado : {"D", "E"}) {
        SCOPED_TRACE(lado);
        for (const char *p : {"CategoryPanelDerrameArticular", "CategoryPanelCistos"})
            EXPECT_TRUE(recolhido(p, lado)) << p;
        for (const char *p : {"CategoryPanelLigColateralTibial", "CategoryPanelLigColateralFibular", "CategoryPanelPataDeGanso",
                              "CategoryPanelQuadriceps", "CategoryPanelBiceps", "CategoryPanelPatelar"})
            EXPECT_FALSE(recolhido(p, lado)) << p;
    }
}

TEST_F(FormJoelhoTeste, TrocaDeUnidadeDas34MedidasE14Rotulos)
{
    // Right side first, then left: 17 names become 34 and 7 become 14. The order matters to the
    // first and last used below, a right quadriceps field and a left parameniscal one.
    const auto todos = [](const QStringList &nomes) {
        QStringList r;
        for (const char *lado : {"D", "E"})
            for (const QString &n : nomes)
                r.append(n + QLatin1String(lado));
        return r;
    };
    const QStringList campos = todos(kCampos);
    const QStringList rotulos = todos(kUnidades);
    ASSERT_EQ(campos.size(), 34);
    ASSERT_EQ(rotulos.size(), 14);
    // Counts the fields on the form itself: a measurement added there but not to kCampos fails
    // here instead of going unchecked.
    EXPECT_EQ(form->findChildren<TCampoNumerico *>().size(), 34);
    // Up to 100 mm in both units: 10,0 cm; the cysts' sizes up to 100 in the unit shown.
    const struct {
        const char *unidade, *texto;
        int casas;
        // The limit in the unit shown, for fields outside the AteCemNaUnidade group: 10.0 in cm is
        // the same 100 mm. The pol row expects the figures of the mm row.
        double maximo;
    } casos[] = {{"cm", "1,0", 1, 10.0}, {"mm", "10", 0, 100.0}, {"pol", "10", 0, 100.0}};
    // The form starts in millimetres, so cm, mm and pol in this order are each a real change.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.unidade);
        // A typed value is lost at the switch: every field back to 1 cm, red.
        findByName<TCampoNumerico>(form.get(), campos.first())->setText(QStringLiteral("7"));
        definirUnidade(c.unidade);
        EXPECT_EQ(form->Unidade_Aplicada_nos_Controles(), QLatin1String(c.unidade));
        for (const QString &n : campos) {
            auto *f = findByName<TCampoNumerico>(form.get(), n);
            EXPECT_EQ(f->Text(), QLatin1String(c.texto)) << n.toStdString();
            EXPECT_EQ(f->decimals(), c.casas) << n.toStdString();
            EXPECT_TRUE(f->intocado()) << n.toStdString();
            // Matters in centimetres alone: a field of that group must keep 100 where the others
            // stop at 10.0. In the other two units both ways give 100.
            const bool naUnidade = MedidasDosAchados::tem(n, MedidasDosAchados::Faixa::AteCemNaUnidade);
            EXPECT_EQ(f->limiteMaximo(), naUnidade ? 100.0 : c.maximo) << n.toStdString();
        }
        for (const QString &n : rotulos)
            EXPECT_EQ(findByName<QLabel>(form.get(), n)->text(), QLatin1String(c.unidade)) << n.toStdString();
    }
    // A paint with the same unit keeps what was typed.
    auto *campo = findByName<TCampoNumerico>(form.get(), campos.last());
    campo->setText(QStringLiteral("7"));
    EXPECT_FALSE(campo->intocado());
    // The same steps as a switch, but with the setting left alone: the form must see that the unit
    // is the one already applied and leave the 7 in place.
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(campo->Text(), QStringLiteral("7"));
    // Centimetres: typed 1 is written as 1,0.
    definirUnidade("cm");
    // The reset undoes the earlier edits, so the two Baker sizes not typed below are at the
    // default 1,0 and the sentence shows them beside the typed 2,5.
    form->btnReiniciar->click();
    controle<QRadioButton>("rbUSJoelhoDireito")->setChecked(true);
    controle<QCheckBox>("chbJoelhoBakerD")->setChecked(true);
    controle<TCampoNumerico>("nudJoelhoBaker1D")->setText(QStringLiteral("2,5"));
    EXPECT_TRUE(gerar().contains(QStringLiteral("medindo 2,5 x 1,0 x 1,0 cm.")));
}
