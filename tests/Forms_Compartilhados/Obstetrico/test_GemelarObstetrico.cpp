// The obstetric form's twin pregnancy: the stored property list, the concept switch that gives
// every stored value back, the items a monochorionic or monoamniotic pair shares, the twin reset
// of one fetus and of the whole exam, twin mode off, and the shared measures after a unit switch.

#include "Comum/Configuracoes.h"
#include "KitDeExame.h"
#include "Obstetrico/Form_Obstetrico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QTest>

namespace {

// Text of an entry of cbUsObstetricoSubtipo, as is the constant below. The full reset leaves that
// combo on a third entry, "US Obstétrico 2º e 3º trimestres", so a test about first trimester or
// morphology fields picks its subtype first.
const char *const kPrimeiro = "US Obstétrico 1º trimestre";
const char *const kMorfologico = "US Obstétrico Morfológico 2º e 3º trimestres";

using Leitura = QMap<QString, QString>;

} // namespace

// Fixture for the twin tests. Values go in through ajustar and clicar and come back through the
// short readers below, which look at the controls on screen. What the form keeps for a concept
// that is not shown is read separately, through estadoDoConcepto and replicaDoConcepto.
class GemelarObstetricoTeste : public KitDeExame<TFormObstetrico>
{
protected:
    // Gives the text as displayed, so expected values carry the decimal comma and the field's own
    // decimals: a sac typed as "12" is compared with "12,0".
    QString campo(const char *nome) { return controle<TCampoNumerico>(nome)->Text(); }
    QString texto(const char *nome) { return controle<QLabel>(nome)->text(); }
    QString lista(const char *nome) { return controle<QComboBox>(nome)->currentText(); }
    // Casts to QAbstractButton so that one helper serves check boxes, radio buttons and the
    // checkable concept buttons alike.
    bool marcada(const char *nome) { return controle<QAbstractButton>(nome)->isChecked(); }
    // QAbstractButton::click does nothing on a disabled button. With twin mode off btnFeto1 is
    // disabled, so a test must call ligarGemelar before it changes concept.
    void clicar(const char *botao) { controle<QPushButton>(botao)->click(); }
    // Twin mode comes on through its check box, with concept 1 as the one shown. What the form
    // holds at this moment becomes the start of both concepts, so the order of typing and calling
    // this matters in each test.
    void ligarGemelar() { ajustar({{"chbGemelar", "1"}}); }

    // Every stored property as the form shows it, read straight from the controls.
    Leitura ler()
    {
        using P = PropriedadeDoConcepto;
        Leitura l;
        for (const PropriedadeGuardada &p : PropriedadesDosConceptos()) {
            // The QByteArray made by toUtf8 lives until the end of the full statement, so the
            // pointer is valid for this call but must not be kept in a variable.
            QWidget *w = controle(p.controle.toUtf8().constData());
            QString v;
            switch (p.propriedade) {
            case P::Texto:
                // The casts in this switch are used without a null check. They rely on each row
                // naming a control of the right class, which ListaDePropriedadesGuardadas verifies
                // row by row.
                v = qobject_cast<QComboBox *>(w)->currentText();
                break;
            case P::Marcado:
                v = QString::number(qobject_cast<QAbstractButton *>(w)->isChecked());
                break;
            case P::Cor:
                // Only a palette set on the control itself counts as a colour. One inherited from
                // a parent reads as an empty string, so a change of the panel's colour does not
                // show up as a difference in the control.
                v = w->testAttribute(Qt::WA_SetPalette) ? w->palette().color(QPalette::Window).name() : QString();
                break;
            case P::Valor:
                v = qobject_cast<TCampoNumerico *>(w)->Text();
                break;
            case P::Habilitado:
                // isEnabled gives the effective state: a control inside a disabled parent reads as
                // 0 even if it was never disabled itself.
                v = QString::number(w->isEnabled());
                break;
            case P::Fonte:
                // Records the field's intocado() flag as 1 or 0, apart from its value: two
                // readings with the same number still differ if the flag does.
                v = QString::number(qobject_cast<TCampoNumerico *>(w)->intocado());
                break;
            }
            // The property number is part of the key because a control can be listed under more
            // than one property. With the name alone, a later row would overwrite the earlier one
            // in the map and its value would go unchecked.
            l.insert(p.controle + QLatin1Char('.') + QString::number(int(p.propriedade)), v);
        }
        return l;
    }
    // Compares by the keys of the first map. A key missing from the second reads as an empty
    // string, and a key found only in the second is not reported. Two results of ler() have the
    // same keys, so there the comparison is complete. Returning text rather than a bool lets a
    // failed check print each control with both values, as "key: first / second".
    static QStringList diferencas(const Leitura &a, const Leitura &b)
    {
        QStringList d;
        for (auto i = a.constBegin(); i != a.constEnd(); ++i)
            if (b.value(i.key()) != i.value())
                d.append(i.key() + QStringLiteral(": ") + i.value() + QStringLiteral(" / ") + b.value(i.key()));
        return d;
    }
};

// Pins the table that drives both ler() and the concept switch checks: its size, no repeated row,
// and a control of the class that each property needs. A property left out of the table would also
// be left out of ler(), so the switch tests alone could not notice it.
TEST_F(GemelarObstetricoTeste, ListaDePropriedadesGuardadas)
{
    using P = PropriedadeDoConcepto;
    const auto &lista = PropriedadesDosConceptos();
    ASSERT_EQ(lista.size(), 301u);
    QMap<P, int> porTipo;
    QSet<QString> vistas;
    for (const PropriedadeGuardada &p : lista) {
        // QMap's operator[] creates a missing counter at zero, so the first row of each type
        // counts as 1.
        ++porTipo[p.propriedade];
        // A row is identified by control and property together. The same control may come back
        // under another property, but not twice under the same one.
        EXPECT_FALSE(vistas.contains(p.controle + QString::number(int(p.propriedade)))) << p.controle.toStdString();
        vistas.insert(p.controle + QString::number(int(p.propriedade)));
        QWidget *w = controle(p.controle.toUtf8().constData());
        ASSERT_NE(w, nullptr) << p.controle.toStdString();
        switch (p.propriedade) {
        case P::Texto:
            EXPECT_NE(qobject_cast<QComboBox *>(w), nullptr) << p.controle.toStdString();
            break;
        case P::Marcado:
            EXPECT_NE(qobject_cast<QAbstractButton *>(w), nullptr) << p.controle.toStdString();
            break;
        // Colour is expected on radio buttons only; a row of this type for another class of
        // control fails here.
        case P::Cor:
            EXPECT_NE(qobject_cast<QRadioButton *>(w), nullptr) << p.controle.toStdString();
            break;
        case P::Valor:
        case P::Fonte:
            EXPECT_NE(qobject_cast<TCampoNumerico *>(w), nullptr) << p.controle.toStdString();
            break;
        // Being enabled belongs to QWidget itself, so the control found above needs no cast.
        case P::Habilitado:
            break;
        }
    }
    // The six counts add up to the size asserted above: 12 + 93 + 3 + 40 + 113 + 40 = 301. Adding
    // a stored property means raising both the total and the count of its type.
    EXPECT_EQ(porTipo[P::Texto], 12);
    EXPECT_EQ(porTipo[P::Marcado], 93);
    EXPECT_EQ(porTipo[P::Cor], 3);
    EXPECT_EQ(porTipo[P::Valor], 40);
    EXPECT_EQ(porTipo[P::Habilitado], 113);
    EXPECT_EQ(porTipo[P::Fonte], 40);
}

// Fills the two concepts with different findings, keeps a reading of each, then switches back and
// forth and expects the same readings. Exam-wide fields are checked one by one because they are
// not in the stored list and so never appear in ler().
TEST_F(GemelarObstetricoTeste, TrocaDeConceptoDevolveCadaValorGuardado)
{
    ajustar({{"cbUsObstetricoSubtipo", kMorfologico}});
    // Concept 1, typed before twin mode: twin mode starts both concepts from it.
    // clang-format off
    ajustar({{"cbObstSituacao", "transversa"}, {"cbObstPoloCefalicoLado", "à direita"}, {"cbObstTipoDeCircular", "completa"},
             {"cbObstPlacentaInsercao", "fúndica"}, {"cbObstPlacentaGrau", "III"}, {"cbSDArtUmbilicais", "3,1"},
             {"chbObstCitarTibia", "1"}, {"nudObstTibia", "41"}, {"nudObstDBP", "55"}, {"nudObstCC", "210"}, {"nudObstFemur", "39"},
             {"nudObstBPM", "142"}, {"chbObstDegluticaoPresente", "1"}, {"chbObstCoracaoNormal", "0"}, {"chbObstFaceNormal", "1"},
             {"chbObstCitarRelacaoCFDBP", "1"}, {"chbObstIncluirCANaIG", "0"}, {"chbObstLiqAmnioticoAumentado", "1"},
             {"chbObstCitarILA", "1"}, {"nudObstILA", "210"}, {"chbObstGenitaliaExternaNormal", "1"}, {"chbGenitaliaCitarSexo", "1"},
             {"cbGenitaliaSexo", "FEM"}, {"nudObstPlacentaEspessura", "45"}, {"chbConcluirDesenvolvimentoNormal", "1"}});
    // clang-format on
    ligarGemelar();
    EXPECT_EQ(texto("lblFlagGemelar"), QStringLiteral("CONCEPTO 1"));
    // Baseline for two checks: concept 2 must equal it when first shown, and concept 1 must still
    // equal it after concept 2 has been edited.
    const Leitura aoLigar = ler();
    clicar("btnFeto2");
    EXPECT_EQ(texto("lblFlagGemelar"), QStringLiteral("CONCEPTO 2"));
    EXPECT_EQ(diferencas(aoLigar, ler()), QStringList()) << "logo ao ligar, o concepto 2 é cópia do 1";

    // Concept 2: other findings, and the exam-wide fields.
    // clang-format off
    ajustar({{"cbObstSituacao", "longitudinal"}, {"cbObstApresentacao", "pélvica"}, {"cbObstDorso", "anterior"},
             {"cbObstTipoDeCircular", "ausente"}, {"cbObstPlacentaInsercao", "corporal anterior"}, {"cbObstPlacentaGrau", "I"},
             {"cbSDArtUmbilicais", "2,7"}, {"chbObstCitarTibia", "0"}, {"chbObstCitarUlna", "1"}, {"nudObstUlna", "33"},
             {"nudObstDBP", "62"}, {"nudObstCC", "228"}, {"nudObstFemur", "45"}, {"nudObstBPM", "151"}, {"chbObstCoracaoNormal", "1"},
             {"chbObstCitarPeso", "0"}, {"chbObstLiqAmnioticoReduzido", "1"}, {"chbObstCitarILA", "0"}, {"nudObstILA", "55"},
             {"chbObstCitarRelacaoCFCC", "1"}, {"nudObstPlacentaEspessura", "28"}, {"chbIncluirDopplerObstetrico", "1"},
             {"chbCitarIPArtUmbilicais", "1"}, {"nudIPArtUmbilicais", "1,10"}, {"chbDiastBaixaArtUmbilicais", "1"},
             {"chbArtCerebrMediaDiastoleAlta", "1"}, {"nudRIArtCerebrMedia", "0,71"},
             // Exam-wide: they keep the last value whichever concept is shown.
             {"nudRIArtUterinaD", "0,80"}, {"chbIncisuraArtUterinaE", "1"}, {"rbObstIncluirDUM", "1"}, {"rbAlterado", "1"},
             {"nudIGCorrigidaSemanas", "20"}});
    // clang-format on
    const Leitura dois = ler();
    // Concept 1 gets its morphology too (twin mode re-applied the organ presets).
    clicar("btnFeto1");
    // The edits made under concept 2 must not leak: back on concept 1, the stored controls read as
    // they did when twin mode came on, for instance 55 again in nudObstDBP and not 62.
    EXPECT_EQ(diferencas(aoLigar, ler()), QStringList());
    // clang-format off
    ajustar({{"chbObstCoracaoNormal", "0"}, {"chbObstFaceNormal", "0"}, {"chbObstAlcasNormais", "1"}, {"nudObsPregaNucal", "4"},
             {"chbObstCitarPregaNucal", "1"}});
    // clang-format on
    const Leitura um = ler();
    EXPECT_GE(diferencas(um, dois).size(), 40) << "os dois conceptos precisam diferir para o teste valer";
    clicar("btnFeto2");
    EXPECT_EQ(diferencas(dois, ler()), QStringList());

    // The second round shows that saving and restoring a concept again does not alter its values.
    // Going out by the Aux button and back by the main one covers both sets of buttons.
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        clicar("btnFeto1Aux");
        EXPECT_EQ(diferencas(um, ler()), QStringList());
        // 0,80 was typed while concept 2 was shown. Seeing it here under concept 1 shows that the
        // switch leaves exam-wide fields alone instead of bringing back an older value.
        EXPECT_EQ(campo("nudRIArtUterinaD"), QStringLiteral("0,80"));
        EXPECT_TRUE(marcada("chbIncisuraArtUterinaE"));
        EXPECT_TRUE(marcada("rbObstIncluirDUM"));
        EXPECT_TRUE(marcada("rbAlterado"));
        EXPECT_EQ(campo("nudIGCorrigidaSemanas"), QStringLiteral("20"));
        // The main and Aux buttons must agree on the concept shown, whichever of the two sets was
        // clicked.
        EXPECT_TRUE(marcada("btnFeto1"));
        EXPECT_FALSE(marcada("btnFeto2"));
        EXPECT_TRUE(marcada("btnFeto1Aux"));
        EXPECT_FALSE(marcada("btnFeto2Aux"));
        clicar("btnFeto2");
        EXPECT_EQ(diferencas(dois, ler()), QStringList());
        EXPECT_FALSE(marcada("btnFeto1"));
        EXPECT_TRUE(marcada("btnFeto2Aux"));
    }
    // The report reads a concept without switching: concept 1 as it was left.
    EXPECT_EQ(form->estadoDoConcepto(1).texto(QStringLiteral("nudObstDBP")), QStringLiteral("55"));
    EXPECT_EQ(form->estadoDoConcepto(1).texto(QStringLiteral("cbObstPoloCefalicoLado")), QStringLiteral("à direita"));
    EXPECT_TRUE(form->estadoDoConcepto(1).marcado(QStringLiteral("chbObstLiqAmnioticoAumentado")));
    // Reading concept 1's state above must not have switched the form, so the concept shown is
    // still 2.
    EXPECT_EQ(form->conceptoExibido(), 2);
    EXPECT_EQ(form->numeroDeConceptos(), 2);
    // Asking a concept's state for a control outside the stored list throws. An exam-wide field
    // such as this one has to be read from the form, and a wrong name does not pass as an empty
    // value.
    EXPECT_THROW(form->estadoDoConcepto(1).texto(QStringLiteral("nudRIArtUterinaD")), EVelmora);
}

// A value typed with fewer decimals than its field holds comes back from the other concept with
// the field's decimals, as the field showed it, and the report of a concept not shown reads it so.
TEST_F(GemelarObstetricoTeste, TrocaDeConceptoDevolveOsValoresComAsCasasDoCampo)
{
    ajustar({{"cbUsObstetricoSubtipo", kMorfologico}});
    ligarGemelar();
    ajustar({{"nudRIArtCerebrMedia", "0,7"}, {"nudIPArtUmbilicais", "1,1"}});
    // The field has two decimals, so "0,7" is displayed as "0,70". That displayed form is what the
    // store must give back.
    EXPECT_EQ(campo("nudRIArtCerebrMedia"), QStringLiteral("0,70"));
    clicar("btnFeto2");
    // Gives concept 2 its own number, so the "1,10" expected next can come only from what was
    // stored for concept 1, not from the control on screen.
    ajustar({{"nudIPArtUmbilicais", "2"}});
    EXPECT_EQ(form->estadoDoConcepto(1).texto(QStringLiteral("nudRIArtCerebrMedia")), QStringLiteral("0,70"));
    EXPECT_EQ(form->estadoDoConcepto(1).texto(QStringLiteral("nudIPArtUmbilicais")), QStringLiteral("1,10"));
    clicar("btnFeto1");
    EXPECT_EQ(campo("nudRIArtCerebrMedia"), QStringLiteral("0,70"));
    EXPECT_EQ(campo("nudIPArtUmbilicais"), QStringLiteral("1,10"));
    clicar("btnFeto2");
    EXPECT_EQ(campo("nudIPArtUmbilicais"), QStringLiteral("2,00"));
}

// A click on the button of the concept already shown must neither restore nor save. Restoring
// would wipe the 58 just typed, and saving would change the stored state, which is compared with a
// copy taken before the edits.
TEST_F(GemelarObstetricoTeste, BotaoDoConceptoExibidoNaoMudaNada)
{
    ligarGemelar();
    // Held by value on purpose: a reference could follow later changes of the store and would make
    // the last comparison meaningless.
    const TEstadoDoConcepto guardado = form->estadoDoConcepto(1);
    ajustar({{"nudObstDBP", "58"}, {"chbObstCitarTibia", "1"}});
    clicar("btnFeto1");
    clicar("btnFeto1Aux");
    EXPECT_EQ(campo("nudObstDBP"), QStringLiteral("58"));
    EXPECT_TRUE(marcada("chbObstCitarTibia"));
    // The button was already checked, and a click on a checkable button can uncheck it, so its
    // state is verified as well.
    EXPECT_TRUE(marcada("btnFeto1"));
    EXPECT_TRUE(form->estadoDoConcepto(1) == guardado);
}

// Repainting has to stay off while a switch writes to the controls, and must be on again once the
// switch has ended.
TEST_F(GemelarObstetricoTeste, TrocaSemRepintarNoMeio)
{
    ligarGemelar();
    ajustar({{"nudObstDBP", "58"}});
    QList<bool> durante;
    // The lambda runs in the middle of the switch, each time the DBP field changes value, and
    // notes whether the form would repaint at that moment.
    QObject::connect(controle<TCampoNumerico>("nudObstDBP"), &QDoubleSpinBox::valueChanged, form.get(),
                     [&] { durante.append(form->updatesEnabled()); });
    clicar("btnFeto2");
    clicar("btnFeto1");
    // An empty list would let the next check pass without proving anything. Concept 2 still has
    // the DBP from before 58 was typed, so the field does change on the switches.
    ASSERT_FALSE(durante.isEmpty());
    EXPECT_FALSE(durante.contains(true));
    EXPECT_TRUE(form->updatesEnabled());
}

// Goes through the kinds of twin pregnancy on one form after another. Each part edits under one
// concept and then looks at the other, to separate what the pair shares from what stays with each
// fetus.
TEST_F(GemelarObstetricoTeste, TiposDeGestacaoEItensCompartilhados)
{
    // Dichorionic: every fetus keeps its own sac, trophoblast and abortion is still shared.
    ajustar({{"cbUsObstetricoSubtipo", kPrimeiro}});
    ligarGemelar();
    ajustar({{"rbSGGestacaoGemelarDicorDiamnio", "1"}});
    EXPECT_EQ(texto("lblFlagGemelarSG"), QStringLiteral("SG 1"));
    ajustar({{"nudUSObst1TrimSG1", "12"}, {"nudUSObst1TrimSG2", "14"}, {"nudUSObst1TrimSG3", "16"}, {"cbUSObst1TrimTrofoblasto", "posterior"}});
    clicar("btnFeto2");
    EXPECT_EQ(texto("lblFlagGemelarSG"), QStringLiteral("SG 2"));
    // The sacs of 12, 14 and 16 were typed after twin mode came on, so concept 2 still has the
    // starting 10,0, and the trophoblast its starting "não citar".
    EXPECT_EQ(campo("nudUSObst1TrimSG1"), QStringLiteral("10,0"));
    EXPECT_EQ(lista("cbUSObst1TrimTrofoblasto"), QStringLiteral("não citar"));
    ajustar({{"nudUSObst1TrimSG1", "20"}, {"cbUSObst1TrimTrofoblasto", "anterior"}, {"chbUSObst1TrimAbortamentoIncompleto", "1"}});
    clicar("btnFeto1");
    EXPECT_EQ(texto("lblFlagGemelarSG"), QStringLiteral("SG 1"));
    // 12,0 and not the 20 typed under concept 2: in a dichorionic pair neither sac overwrites the
    // other.
    EXPECT_EQ(campo("nudUSObst1TrimSG1"), QStringLiteral("12,0"));
    EXPECT_EQ(campo("nudUSObst1TrimSG3"), QStringLiteral("16,0"));
    EXPECT_EQ(lista("cbUSObst1TrimTrofoblasto"), QStringLiteral("posterior"));
    EXPECT_TRUE(marcada("chbUSObst1TrimAbortamentoIncompleto")) << "abortamento incompleto vale para os dois";

    // Monochorionic diamniotic: choosing it copies the shown trophoblast at once; a sac typed for
    // one concept shows in the other.
    criarFormulario();
    // The form is new at this point, so nothing typed in the dichorionic part can pass for a
    // shared value.
    ajustar({{"cbUsObstetricoSubtipo", kPrimeiro}});
    ligarGemelar();
    // The trophoblast is set before the type is chosen, so it is the choice itself, not a later
    // edit, that has to carry it to the other concept.
    ajustar({{"cbUSObst1TrimTrofoblasto", "anterior"}, {"rbSGGestacaoGemelarMonocorDiamnio", "1"}});
    EXPECT_EQ(texto("lblFlagGemelarSG"), QStringLiteral("SG 1 + 2"));
    // Read while concept 1 is still shown: the shared record of concept 2 must be filled without
    // waiting for a switch.
    EXPECT_EQ(form->replicaDoConcepto(2).trofoblasto, QStringLiteral("anterior"));
    clicar("btnFeto2");
    EXPECT_EQ(texto("lblFlagGemelarSG"), QStringLiteral("SG 1 + 2"));
    EXPECT_EQ(lista("cbUSObst1TrimTrofoblasto"), QStringLiteral("anterior"));
    // clang-format off
    ajustar({{"nudUSObst1TrimSG1", "21"}, {"nudUSObst1TrimSG2", "23"}, {"nudUSObst1TrimSG3", "25"}, {"chbUSObst1TrimSGComDescolamento", "1"},
             {"nudUSObst1TrimDescolamento1", "5"}});
    // clang-format on
    clicar("btnFeto1");
    // Typed under concept 2 and read under concept 1, so sharing is shown to work from the second
    // concept to the first too.
    EXPECT_EQ(campo("nudUSObst1TrimSG1"), QStringLiteral("21,0"));
    EXPECT_EQ(campo("nudUSObst1TrimSG2"), QStringLiteral("23,0"));
    EXPECT_EQ(campo("nudUSObst1TrimSG3"), QStringLiteral("25,0"));
    EXPECT_TRUE(marcada("chbUSObst1TrimSGComDescolamento"));
    // The "Com" and "Sem" boxes exclude each other, so bringing over the first must also clear the
    // second.
    EXPECT_FALSE(marcada("chbUSObst1TrimSGSemDescolamento"));
    EXPECT_EQ(campo("nudUSObst1TrimDescolamento1"), QStringLiteral("5"));

    // Later pregnancy, monochorionic diamniotic: the placenta follows once edited; the fluid stays per fetus.
    criarFormulario();
    ligarGemelar();
    // clang-format off
    ajustar({{"rbSGGestacaoGemelarMonocorDiamnio", "1"}, {"cbObstPlacentaGrau", "III"}, {"nudObstPlacentaEspessura", "41"},
             {"chbObstLiqAmnioticoAumentado", "1"}});
    // clang-format on
    clicar("btnFeto2");
    EXPECT_EQ(lista("cbObstPlacentaGrau"), QStringLiteral("III"));
    EXPECT_EQ(campo("nudObstPlacentaEspessura"), QStringLiteral("41"));
    // The insertion was not edited, so both concepts stay on the starting "corporal posterior"
    // while the grade and the thickness follow the edit.
    EXPECT_EQ(lista("cbObstPlacentaInsercao"), QStringLiteral("corporal posterior"));
    EXPECT_TRUE(marcada("chbObstLiqAmnioticoNormal"));
    // Each record has its own fluid here: "aumentado" typed under concept 1 does not reach concept
    // 2, since this pair has two amniotic cavities.
    EXPECT_EQ(form->replicaDoConcepto(1).liquido, QStringLiteral("aumentado"));
    EXPECT_EQ(form->replicaDoConcepto(2).liquido, QStringLiteral("normal"));

    // Monoamniotic: the fluid, its ILA citation and the ILA are shared as well.
    criarFormulario();
    ligarGemelar();
    // clang-format off
    ajustar({{"rbSGGestacaoGemelarMonocorMonoamnio", "1"}, {"chbObstLiqAmnioticoReduzido", "1"}, {"chbObstCitarILA", "1"},
             {"nudObstILA", "45"}});
    // clang-format on
    clicar("btnFeto2");
    EXPECT_TRUE(marcada("chbObstLiqAmnioticoReduzido"));
    EXPECT_TRUE(marcada("chbObstCitarILA"));
    EXPECT_EQ(campo("nudObstILA"), QStringLiteral("45,0"));
    // Now the edit is made under concept 2. Concept 1's record must have it at once, before the
    // switch that puts it on screen.
    ajustar({{"chbObstLiqAmnioticoAumentado", "1"}});
    EXPECT_EQ(form->replicaDoConcepto(1).liquido, QStringLiteral("aumentado"));
    clicar("btnFeto1");
    EXPECT_TRUE(marcada("chbObstLiqAmnioticoAumentado"));
}

// Resets one fetus's findings by calling the form's method directly with btnFeto2, then reads the
// controls on screen. Each control is first moved off its reset value, or off its default if it
// must survive, so that both a missing reset and an excessive one would show.
TEST_F(GemelarObstetricoTeste, ResetDeUmConceptoSoVolvaOsAchadosDoFeto)
{
    struct Caso {
        const char *nome;
        const char *tipo;
        const char *saco; // the sac measure after the fetus's reset
    };
    // Both cases type a sac of 22. The dichorionic one expects the reset value 10,0; the
    // monochorionic one expects 22,0, because the sac belongs to the pair and not to the fetus
    // being reset.
    const Caso casos[] = {{"dicoriônica: o saco volta ao padrão", "rbSGGestacaoGemelarDicorDiamnio", "10,0"},
                          {"monocoriônica: o saco compartilhado fica", "rbSGGestacaoGemelarMonocorDiamnio", "22,0"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new form per case keeps the first pregnancy type and its values out of the second.
        criarFormulario();
        ligarGemelar();
        // clang-format off
        ajustar({{c.tipo, "1"}, {"cbObstSituacao", "transversa"}, {"chbObstCitarRelacaoCFDBP", "1"}, {"chbObstCitarIC", "0"},
                 {"chbObstDegluticaoPresente", "1"}, {"chbObstCitarTibia", "1"}, {"nudObstDBP", "55"}, {"nudObstBPM", "150"},
                 {"nudIPArtUmbilicais", "1,20"}, {"cbSDArtUmbilicais", "3,3"}, {"nudUSObst1TrimBPM", "170"}, {"nudUSObst1TrimSG1", "22"},
                 {"chbCitarValoresNormaisIndicesObstetricos", "0"}, {"chbObstCordaoNormal", "0"},
                 // exam-wide: the fetus's reset leaves them
                 {"nudRIArtUterinaD", "0,80"}, {"chbIncisuraArtUterinaD", "1"}, {"nudUSObst1TrimUtero1", "77"},
                 {"nudObstPlacentaEspessura", "45"}, {"cbObstPlacentaInsercao", "fúndica"}, {"cbObstPlacentaGrau", "III"},
                 {"chbObstLiqAmnioticoAumentado", "1"}, {"chbObstCitarILA", "1"}, {"chbInserirGraficoNoLaudo", "1"},
                 {"chbUteroNoduloUnico", "1"}});
        // clang-format on
        form->Reseta_Formulario_Gestacao_Gemelar(controle<QPushButton>("btnFeto2"));
        // The fetus's findings back at their reset values.
        EXPECT_EQ(lista("cbObstSituacao"), QStringLiteral("longitudinal"));
        EXPECT_EQ(lista("cbObstApresentacao"), QStringLiteral("cefálica"));
        // Enabled states must go back along with the values: once the situation is longitudinal
        // again, the dorsum combo is open and the side of the head pole is closed.
        EXPECT_TRUE(controle("cbObstDorso")->isEnabled());
        EXPECT_FALSE(controle("cbObstPoloCefalicoLado")->isEnabled());
        EXPECT_FALSE(marcada("chbObstCitarRelacaoCFDBP"));
        EXPECT_TRUE(marcada("chbObstCitarIC"));
        EXPECT_FALSE(marcada("chbObstDegluticaoPresente"));
        EXPECT_FALSE(marcada("chbObstCitarTibia"));
        // Clearing the citation box has to disable its measure as well, not just uncheck the box.
        EXPECT_FALSE(controle("nudObstTibia")->isEnabled());
        EXPECT_TRUE(marcada("chbCitarValoresNormaisIndicesObstetricos"));
        EXPECT_TRUE(marcada("chbObstCordaoNormal"));
        EXPECT_EQ(campo("nudObstDBP"), QStringLiteral("60"));
        EXPECT_EQ(campo("nudObstBPM"), QStringLiteral("135"));
        EXPECT_EQ(campo("nudIPArtUmbilicais"), QStringLiteral("1,50"));
        EXPECT_EQ(lista("cbSDArtUmbilicais"), QStringLiteral("2,9"));
        EXPECT_EQ(lista("cbSDArtCerebrMedia"), QStringLiteral("3,5"));
        // The reset marks the combo as untouched again although 3,3 was set before. A missing
        // dynamic property would read as false and fail here too.
        EXPECT_TRUE(controle("cbSDArtUmbilicais")->property("intocada").toBool());
        EXPECT_EQ(campo("nudUSObst1TrimBPM"), QStringLiteral("155"));
        // The biometry changed, so the weight follows it.
        EXPECT_EQ(campo("nudObstPeso"), QStringLiteral("697,0"));
        EXPECT_EQ(campo("nudUSObst1TrimSG1"), QLatin1String(c.saco));
        // Exam-wide values stay.
        EXPECT_EQ(campo("nudRIArtUterinaD"), QStringLiteral("0,80"));
        EXPECT_TRUE(marcada("chbIncisuraArtUterinaD"));
        EXPECT_EQ(campo("nudUSObst1TrimUtero1"), QStringLiteral("77"));
        EXPECT_EQ(campo("nudObstPlacentaEspessura"), QStringLiteral("45"));
        EXPECT_EQ(lista("cbObstPlacentaInsercao"), QStringLiteral("fúndica"));
        EXPECT_EQ(lista("cbObstPlacentaGrau"), QStringLiteral("III"));
        EXPECT_TRUE(marcada("chbObstLiqAmnioticoAumentado"));
        EXPECT_TRUE(marcada("chbObstCitarILA"));
        EXPECT_TRUE(marcada("chbInserirGraficoNoLaudo"));
        EXPECT_TRUE(marcada("chbUteroNoduloUnico"));
        EXPECT_TRUE(marcada("chbGemelar"));
        EXPECT_TRUE(marcada(c.tipo));
    }
}

// Starts a new report while concept 2 is shown in a first trimester monoamniotic exam. The result
// must be a form out of twin mode, with both concept stores and both shared records back at their
// starting values.
TEST_F(GemelarObstetricoTeste, ComecarNovoLaudoEmModoGemelar)
{
    ajustar({{"cbUsObstetricoSubtipo", kPrimeiro}});
    ligarGemelar();
    // clang-format off
    ajustar({{"rbSGGestacaoGemelarMonocorMonoamnio", "1"}, {"cbUSObst1TrimTrofoblasto", "posterior"}, {"nudUSObst1TrimSG1", "22"},
             {"chbUSObst1TrimAbortamentoIncompleto", "1"}, {"nudUSObst1TrimUtero1", "77"}, {"chbInserirGraficoNoLaudo", "1"},
             {"nudRIArtUterinaD", "0,80"}, {"rbAlterado", "1"}});
    // clang-format on
    clicar("btnFeto2");
    // Gives concept 2 a finding of its own, so the reset has to clear what was typed under either
    // concept.
    ajustar({{"nudUSObst1TrimCCN", "25"}});
    form->btnReiniciar->click();

    EXPECT_FALSE(marcada("chbGemelar"));
    EXPECT_EQ(texto("lblFlagGemelar"), QString());
    EXPECT_EQ(texto("lblFlagGemelarSG"), QString());
    // isVisibleTo asks whether the button would show if the form were shown. isVisible would be
    // false for children of a hidden form and would prove nothing.
    EXPECT_FALSE(controle("btnFeto1Aux")->isVisibleTo(form.get()));
    EXPECT_FALSE(controle("btnFeto2Aux")->isVisibleTo(form.get()));
    // Concept 1's buttons are left checked though disabled, so the next time twin mode comes on
    // the buttons already match concept 1.
    EXPECT_TRUE(marcada("btnFeto1"));
    EXPECT_TRUE(marcada("btnFeto1Aux"));
    EXPECT_FALSE(marcada("btnFeto2"));
    EXPECT_FALSE(marcada("btnFeto2Aux"));
    EXPECT_FALSE(controle("btnFeto1")->isEnabled());
    for (const char *r : {"rbSGGestacaoGemelarMonocorMonoamnio", "rbSGGestacaoGemelarMonocorDiamnio", "rbSGGestacaoGemelarDicorDiamnio"}) {
        EXPECT_FALSE(marcada(r)) << r;
        EXPECT_FALSE(controle(r)->isEnabled()) << r;
    }
    EXPECT_EQ(lista("cbUsObstetricoSubtipo"), QStringLiteral("US Obstétrico 2º e 3º trimestres"));
    // The reset values, field by field.
    EXPECT_EQ(lista("cbUSObst1TrimTrofoblasto"), QStringLiteral("não citar"));
    EXPECT_EQ(campo("nudUSObst1TrimSG1"), QStringLiteral("10,0"));
    EXPECT_EQ(campo("nudUSObst1TrimCCN"), QStringLiteral("10,0"));
    EXPECT_EQ(campo("nudUSObst1TrimUtero1"), QStringLiteral("80"));
    EXPECT_EQ(campo("nudRIArtUterinaD"), QStringLiteral("0,65"));
    EXPECT_EQ(campo("nudIGCorrigidaSemanas"), QStringLiteral("5"));
    EXPECT_FALSE(marcada("chbUSObst1TrimAbortamentoIncompleto"));
    EXPECT_TRUE(marcada("chbUSObst1TrimSGSemDescolamento"));
    EXPECT_TRUE(marcada("rbNaoComparar"));
    EXPECT_EQ(lista("cbObstPlacentaInsercao"), QStringLiteral("corporal posterior"));
    EXPECT_EQ(lista("cbObstPlacentaGrau"), QStringLiteral("II"));
    EXPECT_TRUE(marcada("chbObstLiqAmnioticoNormal"));
    EXPECT_TRUE(marcada("chbInserirGraficoNoLaudo")) << "o reset gemelar não mexe na curva de peso";
    // Both stores hold the reset form, both shared records their starting values.
    const TEstadoDoConcepto agora = form->estadoAtualDoFormulario();
    // Stores left with the old findings could bring them back the next time a concept is shown, so
    // both are compared with the form as it stands after the reset.
    EXPECT_TRUE(form->estadoDoConcepto(1) == agora);
    EXPECT_TRUE(form->estadoDoConcepto(2) == agora);
    for (int c : {1, 2}) {
        const TReplicaDoConcepto &r = form->replicaDoConcepto(c);
        EXPECT_EQ(r.trofoblasto, QStringLiteral("não citar"));
        // Shared records hold the bare number, "10", while the sac field displays the same measure
        // as "10,0".
        EXPECT_EQ(r.saco, (QStringList{"10", "10", "10"}));
        EXPECT_EQ(r.descolamento, (QStringList{"10", "10", "10"}));
        EXPECT_FALSE(r.comDescolamento);
        EXPECT_FALSE(r.abortamentoIncompleto);
        EXPECT_EQ(r.placentaInsercao, QStringLiteral("corporal posterior"));
        EXPECT_EQ(r.placentaGrau, QStringLiteral("II"));
        EXPECT_EQ(r.placentaEspessura, QStringLiteral("30"));
        EXPECT_EQ(r.liquido, QStringLiteral("normal"));
        EXPECT_FALSE(r.citarILA);
        EXPECT_EQ(r.ila, QStringLiteral("30"));
    }
    // Out of twin mode the form counts one concept and reports 0 as the one shown, unlike twin
    // mode, where these calls give 2 and then 1 or 2.
    EXPECT_EQ(form->numeroDeConceptos(), 1);
    EXPECT_EQ(form->conceptoExibido(), 0);
}

// Compares a whole snapshot of the new form with one taken after a heavy edit and the twin reset,
// so a control the reset forgets is found without being named here.
TEST_F(GemelarObstetricoTeste, ResetGemelarIgualAoFormularioNovo)
{
    const Fotografia nova = fotografar();
    mexerEmTudo();
    // The edit must have turned twin mode on; otherwise the reset below would not be the twin one
    // and the comparison would test something else.
    ASSERT_TRUE(marcada("chbGemelar"));
    ajustar({{"chbInserirGraficoNoLaudo", "1"}});
    form->btnReiniciarClick();
    Fotografia depois = fotografar();
    // Where the twin reset differs from a new form: 155 beats (as every reset), the weight chart's box left alone.
    EXPECT_TRUE(depois.value(QStringLiteral("nudUSObst1TrimBPM")).contains(QStringLiteral("155")));
    EXPECT_TRUE(marcada("chbInserirGraficoNoLaudo"));
    Fotografia esperada = nova;
    // The two known differences were checked just above, so they are taken out of both snapshots;
    // what remains must match exactly.
    for (const char *c : {"nudUSObst1TrimBPM", "chbInserirGraficoNoLaudo"}) {
        depois.remove(QLatin1String(c));
        esperada.remove(QLatin1String(c));
    }
    EXPECT_EQ(diferencas(esperada, depois), QStringList());
}

// Turns twin mode off while concept 2 is shown. The labels, the type and the buttons are cleared,
// but the findings on screen stay as they are, with no return to concept 1.
TEST_F(GemelarObstetricoTeste, DesligarGemelarMantemOUltimoConcepto)
{
    auto *grupo = findByName<TCategoryPanelGroup>(form.get(), QStringLiteral("CategoryPanelGroupD"));
    ligarGemelar();
    // The panel's colour tells the user which concept is shown: one colour for concept 1, another
    // for concept 2, and the ordinary one with its gradient once twin mode is off.
    EXPECT_EQ(grupo->cor(), QColor(0x80, 0xFF, 0x80));
    ajustar({{"rbSGGestacaoGemelarDicorDiamnio", "1"}});
    clicar("btnFeto2");
    EXPECT_EQ(grupo->cor(), QColor(0xEF, 0xFF, 0x80));
    ajustar({{"nudObstDBP", "66"}});
    ajustar({{"chbGemelar", "0"}});
    EXPECT_EQ(texto("lblFlagGemelar"), QString());
    EXPECT_EQ(texto("lblFlagGemelarSG"), QString());
    EXPECT_EQ(grupo->cor(), QColor(0xFF, 0xFB, 0xF0));
    EXPECT_EQ(grupo->baseDoGradiente(), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_FALSE(marcada("rbSGGestacaoGemelarDicorDiamnio"));
    EXPECT_FALSE(controle("rbSGGestacaoGemelarDicorDiamnio")->isEnabled());
    EXPECT_FALSE(controle("btnFeto1")->isEnabled());
    EXPECT_FALSE(controle("btnFeto2Aux")->isVisibleTo(form.get()));
    // 66 was typed under concept 2 only, so reading it here shows that turning twin mode off did
    // not restore concept 1's value.
    EXPECT_EQ(campo("nudObstDBP"), QStringLiteral("66"));
}

TEST_F(GemelarObstetricoTeste, EspessuraDaPlacentaCompartilhadaSegueAUnidade)
{
    // In centimetres the shared thickness is 3 cm, never the 30 of millimetres.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    aplicado = false;
    form->FormPaint();
    // Twin mode is still off, yet both records must already be in the new unit: a 30 mm thickness
    // becomes "3" and a 10 mm sac becomes "1".
    for (int c : {1, 2}) {
        EXPECT_EQ(form->replicaDoConcepto(c).placentaEspessura, QStringLiteral("3"));
        EXPECT_EQ(form->replicaDoConcepto(c).saco, (QStringList{"1", "1", "1"}));
    }
    ligarGemelar();
    // With this type the placenta is shared, so the two switches below pass the thickness from one
    // concept to the other. A record left in millimetres would put 30 into a field that now works
    // in centimetres.
    ajustar({{"rbSGGestacaoGemelarMonocorDiamnio", "1"}});
    clicar("btnFeto2");
    EXPECT_EQ(campo("nudObstPlacentaEspessura"), QStringLiteral("3,0"));
    clicar("btnFeto1");
    EXPECT_EQ(campo("nudObstPlacentaEspessura"), QStringLiteral("3,0"));
    // The full twin reset in centimetres too.
    form->btnReiniciar->click();
    // The reset has to write its starting thickness in the unit in use, 3 and not 30, in the
    // record as well as in the field.
    EXPECT_EQ(form->replicaDoConcepto(2).placentaEspessura, QStringLiteral("3"));
    EXPECT_EQ(campo("nudObstPlacentaEspessura"), QStringLiteral("3,0"));

    // Back to millimetres: the shared measures follow, and both stores take the switched form.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("mm")}});
    aplicado = false;
    form->FormPaint();
    EXPECT_EQ(form->replicaDoConcepto(1).placentaEspessura, QStringLiteral("30"));
    EXPECT_EQ(form->replicaDoConcepto(1).descolamento, (QStringList{"10", "10", "10"}));
    // The reset above turned twin mode off, and the stores must still follow the change of unit:
    // the DBP is stored as 60 again.
    EXPECT_EQ(form->estadoDoConcepto(2).texto(QStringLiteral("nudObstDBP")), QStringLiteral("60"));
}

// A measure the pair shares, typed key by key and then erased or left as a lone comma, reaches the
// other concept as it stands: never the number it held before.
TEST_F(GemelarObstetricoTeste, MedidaCompartilhadaApagadaNaoVoltaPeloOutroConcepto)
{
    // One shared measure to try: the subtype to pick, or null to stay on the form's initial one,
    // the kind of twins, the boxes to check beforehand, the field, and the number typed first.
    struct Caso {
        const char *subtipo;
        const char *tipo;
        std::vector<std::pair<const char *, const char *>> antes;
        const char *campo;
        const char *numero;
    };
    const Caso casos[] = {
        {nullptr, "rbSGGestacaoGemelarMonocorDiamnio", {}, "nudObstPlacentaEspessura", "41"},
        {nullptr, "rbSGGestacaoGemelarMonocorMonoamnio", {{"chbObstCitarILA", "1"}}, "nudObstILA", "45"},
        {kPrimeiro, "rbSGGestacaoGemelarMonocorDiamnio", {{"chbUSObst1TrimSGComDescolamento", "1"}}, "nudUSObst1TrimDescolamento1", "5"},
    };
    for (const Caso &c : casos) {
        // The two ways an edit can end without a number: an empty field and a lone comma.
        for (const QString &depois : {QString(), QStringLiteral(",")}) {
            SCOPED_TRACE(std::string(c.campo) + " then \"" + depois.toStdString() + "\"");
            criarFormulario();
            // Keyboard focus needs a shown window, and this test depends on the field gaining and
            // losing focus as it does for a user.
            form->show();
            if (c.subtipo)
                ajustar({{"cbUsObstetricoSubtipo", c.subtipo}});
            ligarGemelar();
            ajustar({{c.tipo, "1"}});
            for (const auto &[nome, valor] : c.antes)
                ajustar({{nome, valor}});
            // The same controls serve both concepts, so these pointers stay valid across the
            // switches. They must be fetched again for each new form.
            auto *f = controle<TCampoNumerico>(c.campo);
            auto *edicao = f->findChild<QLineEdit *>();
            f->setFocus();
            // Selecting the text first makes the typed digits replace the old number instead of
            // being added to it.
            edicao->selectAll();
            QTest::keyClicks(edicao, QLatin1String(c.numero));
            // Tab takes the focus out of the field, which ends the edit before the concept is
            // switched.
            QTest::keyClick(edicao, Qt::Key_Tab);
            clicar("btnFeto2");
            // Makes sure the number really reached concept 2. For the placenta, 41 must be there
            // first; without it, an empty field at the end would not show that the old number had
            // been replaced.
            ASSERT_EQ(f->medida(), QString::fromLatin1(c.numero).toDouble());
            clicar("btnFeto1");
            f->setFocus();
            edicao->selectAll();
            // With the text selected, one Backspace empties the field; the second variant then
            // types its comma into the empty field.
            QTest::keyClick(edicao, Qt::Key_Backspace);
            if (!depois.isEmpty())
                QTest::keyClicks(edicao, depois);
            QTest::keyClick(edicao, Qt::Key_Tab);
            clicar("btnFeto2");
            // Concept 2 held the number a moment ago and must now show the same empty text or
            // comma that was left under concept 1.
            EXPECT_EQ(f->Text(), depois);
            // No number must read as no measure, neither 0 nor the earlier value, so that the text
            // and the measure agree.
            EXPECT_EQ(f->medida(), std::nullopt);
        }
    }
}
