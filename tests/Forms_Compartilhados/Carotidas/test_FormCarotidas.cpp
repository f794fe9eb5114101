// The carotid form: its controls with their items and defaults, the interlocks as a table, the
// reset against its own values (which differ from creation in two places), the red painting at
// every application of the settings, the informed-velocity flag and the vertebral panels.

#include "Carotidas/ConfigCarotidas_Secao.h"
#include "Carotidas/Form_Carotidas.h"
#include "KitDeExame.h"
#include "Moldura/CampoNumerico.h"

#include <QTest>

namespace {

// Object names of the sixteen velocity fields: systolic and diastolic for the common, internal and
// external carotids and the vertebral artery, first the right side and then the left. The reset
// and repaint tests walk this list, so a velocity field missing here escapes their red checks.
const char *const kVelocidades[] = {"nudVelSistCarComumDir",   "nudVelDiastCarComumDir",   "nudVelSistCarInternaDir", "nudVelDiastCarInternaDir",
                                    "nudVelSistCarExternaDir", "nudVelDiastCarExternaDir", "nudVelSistVertebralDir",  "nudVelDiastVertebralDir",
                                    "nudVelSistCarComumEsq",   "nudVelDiastCarComumEsq",   "nudVelSistCarInternaEsq", "nudVelDiastCarInternaEsq",
                                    "nudVelSistCarExternaEsq", "nudVelDiastCarExternaEsq", "nudVelSistVertebralEsq",  "nudVelDiastVertebralEsq"};

} // namespace

// Fixture over the exam kit. Its helpers look controls up by object name, so the tests depend on
// the names given in the form and not on its member variables.
class FormCarotidasTeste : public KitDeExame<TFormCarotidas>
{
protected:
    QStringList itensDe(const char *nome) { return itens(controle<QComboBox>(nome)); }
    QString textoDe(const char *nome) { return controle<QComboBox>(nome)->currentText(); }
    QString velocidade(const char *nome) { return controle<TCampoNumerico>(nome)->Text(); }
    // The red state of a list is kept in a dynamic property, since a plain QComboBox has no such
    // state of its own. A property that was never set reads as false here, the same as an edited
    // list.
    bool listaIntocada(const char *nome) { return controle<QComboBox>(nome)->property("intocada").toBool(); }
};

TEST_F(FormCarotidasTeste, ItensPadroesELimites)
{
    // The order counts as well as the words: index 0 is the kind the form is drawn with and index
    // 1 the one the reset chooses, and the reset test relies on both positions.
    const QStringList tipos = {"fibrocalcificada", "calcificada", "hipoecogênica", "anecogênica", "hiperecogênica"};
    const QStringList espessuras = {"não citar", "1,0 mm", "1,5 mm", "2,0 mm", "2,5 mm", "3,0 mm",
                                    "3,5 mm",    "4,0 mm", "4,5 mm", "5,0 mm", "5,5 mm", "6,0 mm"};
    const QStringList superficies = {"não citar", "regular", "irregular"};
    const QStringList emergencia = {"na emergência", "no terço proximal", "no terço médio", "no terço distal"};
    for (const char *lado : {"Dir", "Esq"}) {
        SCOPED_TRACE(lado);
        // Puts the side in place of %1, so "cbVert%1Fluxo" becomes "cbVertDirFluxo". The result is
        // a QByteArray because the helpers take const char *; the temporary lives until the end of
        // the full expression, which covers the call.
        const auto n = [lado](const char *modelo) { return QString::fromLatin1(modelo).arg(QLatin1String(lado)).toLatin1(); };
        for (const char *s : {"CarComum", "CarInt", "Bulbo", "CarExt"}) {
            const QByteArray tipo = QByteArray("cbPlaca") + s + lado + "Tipo";
            EXPECT_EQ(itensDe(tipo), tipos);
            EXPECT_EQ(textoDe(tipo), QStringLiteral("fibrocalcificada")) << "the form is drawn with it";
            // The kind list starts disabled because its segment starts with "sem placas" checked;
            // it is enabled when the plaque box is.
            EXPECT_FALSE(controle(tipo)->isEnabled());
            EXPECT_TRUE(controle<QCheckBox>((QByteArray("chb") + s + lado + "SemPlacas").constData())->isChecked());
            // Wrapping the name in a QByteArray makes this a comparison of text; two bare const
            // char * would be compared by address.
            if (QByteArray(s) != "CarExt") {
                EXPECT_EQ(itensDe(QByteArray("cbPlaca") + s + lado + "Espessura"), espessuras);
                EXPECT_EQ(itensDe(QByteArray("cbPlaca") + s + lado + "Superficie"), superficies);
            } else {
                // The external carotid has neither a thickness list nor a minimal-plaques box.
                // That absence is asserted because the incipient-atheromatosis button treats this
                // segment differently on account of it.
                EXPECT_FALSE(form->temControle(QStringLiteral("cbPlacaCarExt%1Espessura").arg(QLatin1String(lado))));
                EXPECT_FALSE(form->temControle(QStringLiteral("chbCarExt%1PlacasMinimas").arg(QLatin1String(lado))));
            }
        }
        EXPECT_EQ(itensDe(n("cbPlacaCarComum%1Local")), (QStringList{"no terço proximal", "no terço médio", "no terço distal"}));
        EXPECT_EQ(textoDe(n("cbPlacaCarComum%1Local")), QStringLiteral("no terço médio"));
        EXPECT_EQ(itensDe(n("cbPlacaCarInt%1Local")), emergencia);
        EXPECT_EQ(itensDe(n("cbPlacaCarExt%1Local")), emergencia);
        EXPECT_EQ(itensDe(n("cbPlacaBulbo%1Local")),
                  (QStringList{"na parede anterior", "na parede posterior", "na parede lateral", "na parede medial"}));
        EXPECT_EQ(textoDe(n("cbPlacaBulbo%1Local")), QStringLiteral("na parede posterior"));
        EXPECT_EQ(itensDe(n("cbVert%1Fluxo")), (QStringList{"anterógrado", "retrógrado", "ausente"}));
        // Builds the nineteen items from "0,2" to "2,0" out of tenths: 7 gives "0,7" and 20 gives
        // "2,0". Whole-number division keeps floating-point rounding and the locale's decimal sign
        // out of the expected text.
        QStringList mi;
        for (int d = 2; d <= 20; ++d)
            mi.append(QStringLiteral("%1,%2").arg(d / 10).arg(d % 10));
        EXPECT_EQ(itensDe(n("cbEspessuraMedioIntimal%1")), mi);
        EXPECT_EQ(textoDe(n("cbEspessuraMedioIntimal%1")), QStringLiteral("0,7"));
        EXPECT_FALSE(controle(n("cbEspessuraMedioIntimal%1"))->isEnabled());
        EXPECT_EQ(controle<QCheckBox>(n("chbEspessuraMedioIntimal%1"))->text(), QStringLiteral("citar espessura do complexo mediointimal:  "));
    }
    // One row for each field sampled: its name, the text it is drawn with and its upper limit. The
    // lower limit of zero and whole-number input are the same for all rows and are checked in the
    // loop.
    struct Vel {
        const char *nome;
        const char *texto;
        double maximo;
    };
    // clang-format off
    const Vel vels[] = {{"nudVelSistCarComumDir", "90", 300}, {"nudVelDiastCarComumEsq", "15", 300}, {"nudVelSistCarInternaEsq", "60", 500},
                        {"nudVelDiastCarInternaDir", "20", 300}, {"nudVelSistCarExternaDir", "80", 300}, {"nudVelDiastCarExternaEsq", "20", 300},
                        {"nudVelSistVertebralEsq", "50", 300}, {"nudVelDiastVertebralDir", "15", 300}};
    // clang-format on
    for (const Vel &v : vels) {
        auto *c = controle<TCampoNumerico>(v.nome);
        EXPECT_EQ(c->Text(), QLatin1String(v.texto)) << v.nome;
        EXPECT_DOUBLE_EQ(c->limiteMaximo(), v.maximo) << v.nome;
        EXPECT_DOUBLE_EQ(c->limiteMinimo(), 0.0) << v.nome;
        EXPECT_TRUE(c->ehInteiro()) << v.nome;
    }
    // The form fills these fields in while it is being created, and that must not count as input:
    // under the "auto" table policy the flag decides whether the velocity table is written.
    EXPECT_FALSE(form->Velocidade_Foi_Informada) << "the form's own values are no velocities informed";
}

// Each row has a name, the adjustments in the order they are made, and the states expected
// afterwards. In a state the first number is the check mark, with -1 for lists and labels, which
// have none, and the optional second number is whether the control is enabled. In the first row,
// minimal plaques and then plaque are checked on the right common carotid: both other marks must
// fall to 0 and its details become enabled, while the left kind list stays disabled.
TEST_F(FormCarotidasTeste, Interlocks)
{
    // clang-format off
    verificarInterlocks({
        {"placa desmarca ausência e mínimas e habilita os detalhes",
         {{"chbCarComumDirPlacasMinimas", "1"}, {"chbPlacaCarComumDir", "1"}},
         {{"chbCarComumDirSemPlacas", 0}, {"chbCarComumDirPlacasMinimas", 0}, {"cbPlacaCarComumDirTipo", -1, 1}, {"cbPlacaCarComumDirLocal", -1, 1},
          {"cbPlacaCarComumDirEspessura", -1, 1}, {"cbPlacaCarComumDirSuperficie", -1, 1}, {"lblPlacaCarComumDirEspessura", -1, 1},
          {"lblPlacaCarComumDirSuperficie", -1, 1}, {"cbPlacaCarComumEsqTipo", -1, 0}}},
        {"placa desmarcada deixa o segmento sem nenhuma marca",
         {{"chbPlacaBulboEsq", "1"}, {"chbPlacaBulboEsq", "0"}},
         {{"chbBulboEsqSemPlacas", 0}, {"chbBulboEsqPlacasMinimas", 0}, {"chbPlacaBulboEsq", 0}, {"cbPlacaBulboEsqTipo", -1, 0},
          {"lblPlacaBulboEsqEspessura", -1, 0}}},
        {"carótida externa: tipo e local", {{"chbPlacaCarExtEsq", "1"}},
         {{"chbCarExtEsqSemPlacas", 0}, {"cbPlacaCarExtEsqTipo", -1, 1}, {"cbPlacaCarExtEsqLocal", -1, 1}}},
        {"sem placas desmarca placa e mínimas", {{"chbPlacaCarIntEsq", "1"}, {"chbCarIntEsqSemPlacas", "1"}},
         {{"chbPlacaCarIntEsq", 0}, {"chbCarIntEsqPlacasMinimas", 0}, {"cbPlacaCarIntEsqTipo", -1, 0}}},
        {"mínimas desmarca ausência e placa", {{"chbPlacaCarIntDir", "1"}, {"chbCarIntDirPlacasMinimas", "1"}},
         {{"chbPlacaCarIntDir", 0}, {"chbCarIntDirSemPlacas", 0}, {"cbPlacaCarIntDirEspessura", -1, 0}}},
        {"espessura citada dos dois lados juntos", {{"chbEspessuraMedioIntimalEsq", "1"}},
         {{"chbEspessuraMedioIntimalDir", 1}, {"cbEspessuraMedioIntimalDir", -1, 1}, {"cbEspessuraMedioIntimalEsq", -1, 1}}},
        {"e desmarcada dos dois", {{"chbEspessuraMedioIntimalEsq", "1"}, {"chbEspessuraMedioIntimalDir", "0"}},
         {{"chbEspessuraMedioIntimalEsq", 0}, {"cbEspessuraMedioIntimalDir", -1, 0}, {"cbEspessuraMedioIntimalEsq", -1, 0}}},
    });
    // clang-format on
}

// A click on a checked "sem placas" keeps it checked and says why.
TEST_F(FormCarotidasTeste, SemPlacasMarcadaNaoSeDesmarcaComOClique)
{
    // The click below is aimed at a point inside the box, so the form is shown first to give the
    // box its laid-out size.
    form->show();
    auto *c = controle<QCheckBox>("chbBulboDirSemPlacas");
    // Emptied first so that the exact comparison below sees only what this click says.
    dialogos->limpar();
    // Aims near the left edge, at half height, where the indicator is. A check box reacts only on
    // its indicator and label, so a click in the middle of a wide one could miss.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
    EXPECT_TRUE(c->isChecked());
    // clang-format off
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Não é necessário desmarcar as opções NORMAIS. O próprio Velmora fará isso quando você "
                                                             "marcar algo patológico.")});
    // clang-format on
}

// The button has to win over plaques already marked and leave each segment with exactly one of its
// marks.
TEST_F(FormCarotidasTeste, BotaoDeAteromatoseIncipiente)
{
    // One plaque lies in a segment that has a minimal-plaques box and the other in the external
    // carotid, which has none, so both ways of clearing a plaque are exercised.
    ajustar({{"chbPlacaCarExtDir", "1"}, {"chbPlacaBulboEsq", "1"}});
    controle<QPushButton>("btnCarotidasAteromatoseIncipiente")->click();
    for (const char *s : {"CarComum", "CarInt", "Bulbo"})
        for (const char *l : {"Dir", "Esq"}) {
            EXPECT_TRUE(controle<QCheckBox>((QByteArray("chb") + s + l + "PlacasMinimas").constData())->isChecked()) << s << l;
            EXPECT_FALSE(controle<QCheckBox>((QByteArray("chbPlaca") + s + l).constData())->isChecked()) << s << l;
            EXPECT_FALSE(controle<QCheckBox>((QByteArray("chb") + s + l + "SemPlacas").constData())->isChecked()) << s << l;
        }
    // With no minimal-plaques box to check, the external carotids go back to "sem placas".
    for (const char *l : {"Dir", "Esq"}) {
        EXPECT_TRUE(controle<QCheckBox>((QByteArray("chbCarExt") + l + "SemPlacas").constData())->isChecked()) << l;
        EXPECT_FALSE(controle<QCheckBox>((QByteArray("chbPlacaCarExt") + l).constData())->isChecked()) << l;
    }
}

// "Começar novo laudo" gives the reset values: every plaque kind "calcificada" and the external
// carotid diastolic velocities 25, where the form was drawn with "fibrocalcificada" and 20; all
// else as drawn, every panel expanded, the comparison closed, every velocity and both thickness
// lists red, and no velocity informed.
TEST_F(FormCarotidasTeste, ReinicioComOsValoresDeReinicio)
{
    // Taken before any control is touched, as the state of the form as drawn.
    const Fotografia recemCriado = fotografar();
    // Without these changes the reset would have nothing to undo, and the comparison would pass
    // even if it left a control out.
    mexerEmTudo();
    form->btnReiniciar->click();
    // The expectation is the first snapshot with only the known differences written in, so any
    // other control that the reset leaves changed appears in the list of differences.
    Fotografia esperada = recemCriado;
    for (const char *s : {"CarComum", "CarInt", "Bulbo", "CarExt"})
        for (const char *l : {"Dir", "Esq"}) {
            const QString nome = QStringLiteral("cbPlaca%1%2Tipo").arg(QLatin1String(s), QLatin1String(l));
            // QString::replace leaves the text alone when it finds no match. Should the wording of
            // the snapshot change, the old value stays in the expectation and the comparison below
            // reports it.
            esperada[nome].replace(QStringLiteral("indice=0 texto=fibrocalcificada"), QStringLiteral("indice=1 texto=calcificada"));
        }
    for (const char *l : {"Dir", "Esq"})
        esperada[QStringLiteral("nudVelDiastCarExterna%1").arg(QLatin1String(l))].replace(QStringLiteral("texto=20"), QStringLiteral("texto=25"));
    EXPECT_EQ(diferencas(esperada, fotografar()), QStringList());

    // The reset values written out, field by field.
    // clang-format off
    const std::pair<const char *, const char *> valores[] = {
        {"nudVelSistCarComumDir", "90"}, {"nudVelDiastCarComumDir", "15"}, {"nudVelSistCarInternaEsq", "60"}, {"nudVelDiastCarInternaEsq", "20"},
        {"nudVelSistCarExternaDir", "80"}, {"nudVelDiastCarExternaDir", "25"}, {"nudVelDiastCarExternaEsq", "25"},
        {"nudVelSistVertebralEsq", "50"}, {"nudVelDiastVertebralDir", "15"}};
    // clang-format on
    for (const auto &[nome, texto] : valores)
        EXPECT_EQ(velocidade(nome), QLatin1String(texto)) << nome;
    // mexerEmTudo counts as editing, so red here proves that the reset restores the untouched
    // state along with the numbers.
    for (const char *nome : kVelocidades)
        EXPECT_TRUE(controle<TCampoNumerico>(nome)->intocado()) << nome;
    EXPECT_EQ(textoDe("cbPlacaCarIntEsqTipo"), QStringLiteral("calcificada"));
    EXPECT_EQ(textoDe("cbPlacaCarExtDirLocal"), QStringLiteral("na emergência"));
    EXPECT_EQ(textoDe("cbPlacaCarComumEsqEspessura"), QStringLiteral("não citar"));
    EXPECT_EQ(textoDe("cbVertDirFluxo"), QStringLiteral("anterógrado"));
    for (const char *l : {"cbEspessuraMedioIntimalDir", "cbEspessuraMedioIntimalEsq"}) {
        EXPECT_EQ(textoDe(l), QStringLiteral("0,7"));
        EXPECT_TRUE(listaIntocada(l)) << l;
    }
    EXPECT_TRUE(form->rbNaoComparar->isChecked());
    // isHidden tells whether the box itself was hidden, whereas isVisible is also false for any
    // child of a form that is not on screen.
    EXPECT_TRUE(form->gbComparacao->isHidden());
    for (TCategoryPanel *p : form->findChildren<TCategoryPanel *>()) {
        // Only panels whose names begin with "gb" are held to this; any other category panel is
        // left out of the check.
        if (p->objectName().startsWith(QLatin1String("gb"))) {
            EXPECT_FALSE(p->Collapsed()) << p->objectName().toStdString();
        }
    }
    // The reset itself writes velocities, so the flag has to be low after those writes. The report
    // test of the table policy relies on it.
    EXPECT_FALSE(form->Velocidade_Foi_Informada);
}

// Red at every application of the settings, edited or not; black when edited; the thickness
// lists black only when left on another value than 0,7.
TEST_F(FormCarotidasTeste, VermelhoACadaAplicacaoEPretoAoEditar)
{
    // Nothing has been edited yet, so this red comes from the first application of the settings.
    for (const char *nome : kVelocidades)
        EXPECT_TRUE(controle<TCampoNumerico>(nome)->intocado()) << nome << " red at the first paint";
    EXPECT_TRUE(listaIntocada("cbEspessuraMedioIntimalDir"));
    // Setting the text counts as an edit: it takes the red away from this field and raises the
    // flag for the whole form.
    controle<TCampoNumerico>("nudVelSistCarInternaDir")->setText(QStringLiteral("130"));
    EXPECT_FALSE(controle<TCampoNumerico>("nudVelSistCarInternaDir")->intocado());
    EXPECT_TRUE(form->Velocidade_Foi_Informada);

    auto *lista = controle<QComboBox>("cbEspessuraMedioIntimalEsq");
    // Sent to the list by hand, so the code that runs when the list loses focus is reached without
    // real keyboard focus, which a test run may not have.
    QFocusEvent saida(QEvent::FocusOut);
    lista->setCurrentIndex(lista->findText(QStringLiteral("0,7")));
    QApplication::sendEvent(lista, &saida);
    EXPECT_TRUE(listaIntocada("cbEspessuraMedioIntimalEsq")) << "0,7 keeps it red";
    // Choosing "1,1" is not enough to end the red; the value is judged when the list is left, as
    // the second focus event shows.
    lista->setCurrentIndex(lista->findText(QStringLiteral("1,1")));
    EXPECT_TRUE(listaIntocada("cbEspessuraMedioIntimalEsq")) << "only leaving it paints it";
    QApplication::sendEvent(lista, &saida);
    EXPECT_FALSE(listaIntocada("cbEspessuraMedioIntimalEsq"));

    // The settings saved again: the next paint paints everything red; the flag stays.
    aplicado = false;
    // Called directly, so the test need not wait for a paint event; the lowered aplicado makes
    // this paint apply the settings again.
    form->FormPaint();
    EXPECT_TRUE(controle<TCampoNumerico>("nudVelSistCarInternaDir")->intocado());
    // The list still shows "1,1" and is red all the same. After a new application red no longer
    // means the default value, only that nothing was edited since.
    EXPECT_TRUE(listaIntocada("cbEspessuraMedioIntimalEsq"));
    EXPECT_TRUE(form->Velocidade_Foi_Informada);
    EXPECT_EQ(velocidade("nudVelSistCarInternaDir"), QStringLiteral("130")) << "no unit switch touches the values";
}

TEST_F(FormCarotidasTeste, PaineisVertebraisSeguemAConfiguracao)
{
    // isVisible is true only when all the parents are visible too, so the panels can be checked
    // only on a shown form.
    form->show();
    // The third value shows that "false" alone hides the panels; any other text leaves them
    // visible.
    for (const char *valor : {"false", "true", "qualquer"}) {
        SCOPED_TRACE(valor);
        IncluirVertebraisNoLaudo = QLatin1String(valor);
        // A failed save ends the test here, because the paint below would then be judged against
        // settings that were not stored.
        ASSERT_TRUE(Secao_ConfiguracoesCarotidas().gravar());
        aplicado = false;
        form->FormPaint();
        const bool visiveis = QLatin1String(valor) != QLatin1String("false");
        for (const char *p : {"gbVertebralDir", "gbVertebralEsq"})
            EXPECT_EQ(form->findChild<TCategoryPanel *>(QLatin1String(p))->isVisible(), visiveis) << p;
        // The group must take the height its panels ask for after every change, or hiding the two
        // vertebral panels would leave a gap and showing them again would cut them off.
        EXPECT_EQ(form->grupo(QStringLiteral("AdvPanelGroup1"))->height(), form->grupo(QStringLiteral("AdvPanelGroup1"))->alturaDosPaineis());
    }
}
