// The breast form: its controls with their captions, items and defaults, the vocabularies and
// locations refilled only when their setting changed, the interlocks as a table, the comparison
// choices that follow the nodules and cysts, the reset against the reset values, and the unit
// switch.

#include "IniFile.h"
#include "KitDeExame.h"
#include "Moldura/MedidasDosAchados.h"
#include "Mamas/ConfigMamas_Secao.h"
#include "Mamas/Form_Mamas.h"
#include "Moldura/CampoNumerico.h"

#include <QDateEdit>
#include <QTest>

namespace {

// Expands a name pattern into the names of a numbered row of controls, counting from 1 as the form
// does: "cbMamasNod%1Local" with 6 gives cbMamasNod1Local to cbMamasNod6Local.
QStringList nomes(const char *modelo, int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l.append(QString::fromLatin1(modelo).arg(i));
    return l;
}

// The 43 numeric fields and their defaults in centimetres.
QList<std::pair<QString, double>> camposNumericos()
{
    // The total comes from five fields for each of six nodules (30), two for each of four cysts
    // (8), and five single fields for the groups, which makes 43. The unit test relies on this
    // count.
    QList<std::pair<QString, double>> c;
    // The skin field is spelt with a small p, nudDistpeleNod, while its label has a capital one,
    // lblDistPeleNod. Lookups by object name are case-sensitive, so both spellings must stay.
    for (const char *m : {"nudMamasNod%1a", "nudMamasNod%1b", "nudMamasNod%1c", "nudDistMamiloNod%1", "nudDistpeleNod%1"})
        for (const QString &n : nomes(m, 6))
            c.append({n, 1.0});
    for (const char *m : {"nudMamasCisto%1Medida", "nudMamasCisto%1Medida2"})
        for (const QString &n : nomes(m, 4))
            c.append({n, 0.4});
    c.append({QStringLiteral("nudMamasAglomeradoCistos1"), 0.4});
    c.append({QStringLiteral("nudMamasAglomeradoCistos2"), 0.4});
    c.append({QStringLiteral("nudMamasMultiplosNods1"), 1.0});
    c.append({QStringLiteral("nudMamasMultiplosNods2"), 1.0});
    // The field for multiple cysts starts at 1.0 like the nodules, not at 0.4 like the other cyst
    // fields.
    c.append({QStringLiteral("nudMamasCistosMedida"), 1.0});
    return c;
}

// Twelve location lists: six nodules, four cysts, the cluster of microcysts and the largest of
// several cysts. They share one set of items, so the tests go through them together after a change
// of location mode.
QList<QString> locais()
{
    return nomes("cbMamasNod%1Local", 6) + nomes("cbMamasCisto%1Local", 4)
        + QStringList{"cbMamasAglomeradoCistosLocal", "cbMamasMultiplosCistosLocalDoMaior"};
}

} // namespace

// The kit supplies the form and finds its controls by object name. The helpers here shorten
// reading a control and changing a setting. A changed setting takes two steps: gravarNaSecao()
// writes the file, and pintarDeNovo() makes the form apply it.
class FormMamasTeste : public KitDeExame<TFormMamas>
{
protected:
    // The UTF-8 copy of the name lasts until the whole expression ends, so the pointer handed to
    // controle() stays valid during the lookup. The same holds for textoDe().
    QStringList itensDe(const QString &nome) { return itens(controle<QComboBox>(nome.toUtf8().constData())); }
    QString textoDe(const QString &nome) { return controle<QComboBox>(nome.toUtf8().constData())->currentText(); }
    bool marcado(const char *nome) { return controle<QAbstractButton>(nome)->isChecked(); }
    bool habilitado(const char *nome) { return controle(nome)->isEnabled(); }
    // Changes the file alone. The form shows nothing of it until the next pintarDeNovo(), which
    // lets a test write several settings and have them applied in a single paint.
    void gravarNaSecao(const QList<std::pair<const char *, const char *>> &valores)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesMamas"), QLatin1String(chave), QString::fromUtf8(valor));
        ASSERT_TRUE(ini.UpdateFile());
    }
    // The first paint after a save of the settings.
    void pintarDeNovo()
    {
        // The flag has to be cleared before the paint, so that this paint counts as the first one
        // after a save. FormPaint() is called directly, and the test does not wait for a paint
        // event.
        aplicado = false;
        form->FormPaint();
    }
    // The unit is one of the general settings, not of the breast section, so it goes through
    // definirGerais(). The repaint follows at once, and the fields already show the new unit when
    // this returns.
    void definirUnidade(const char *unidade)
    {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        pintarDeNovo();
    }
};

// Checks the form as it stands before any action: captions, list items, which lists accept typing,
// and which controls start ticked or enabled under the default settings.
TEST_F(FormMamasTeste, ControlesItensEPadroes)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("TFormMamas"));
    // The captions are compared exactly, blanks included: "rotura intracapsular " and "cisto de
    // conteúdo " end in one because a list follows on the same line. Note the prefixes too:
    // cbMamasNod1EfeitoAcustico is a tick box, and the list beside it is
    // cmbMamasNod1EfeitoAcustico.
    struct Legenda {
        const char *nome, *texto;
    };
    // clang-format off
    const Legenda legendas[] = {
        {"chbMamasDescreverMotivoDoExame", "Descrever Motivo do Exame"}, {"chbMamasRotina", "rotina"},
        {"chbMamasHistFamiliarPositiva", "história familiar positiva"}, {"chbMamasControleDeNodulo", "controle de nódulo"},
        {"chbMamasMastalgia", "mastalgia"}, {"chbMamasControleDeCisto", "controle de cisto"},
        {"chbMamasComplementoDeMamografia", "complementação de mamografia"},
        {"chbHistoriaPreviaDeCADeMama", "história pregressa de neoplasia de mama"}, {"chbMamasNormais", "Mamas normais"},
        {"rbMamasPredominioFibroglandular", "predomínio de tecido fibroglandular"}, {"rbMamasPredominioAdiposo", "substituição gordurosa"},
        {"rbMamasSemPredominio", "distribuição habitual com ecotextura homogênea"}, {"chbMamasImplantesNormais", "implantes sem anormalidades"},
        {"chbMamasImplantesRoturaIntracapsular", "rotura intracapsular "}, {"chbMamasImplantesRoturaExtracapsular", "rotura extracapsular"},
        {"chbMamasImplantesDobras", "dobras do elastômero"}, {"chbMamasImplantesConteudoHeterogeneo", "conteúdo heterogêneo"},
        {"chbCitarTipodeImplante", "citar tipo:"}, {"chbMamasMastectomia", "mastectomia"}, {"chbMamasQuadrantectomia", "quadrantectomia"},
        {"chbMamasCisto3", "cisto de conteúdo "}, {"chbMamasAglomeradoCistos", "Agrupamento de microcistos"},
        {"chbMamasMultiplosCistos", "cistos simples"}, {"rbMamasEctasiasDuctaisAusentes", "ausentes"},
        {"rbMamasEctasiasDuctaisAnecoicasBILAT", "presentes, de conteúdo anecogênico, bilaterais"},
        {"rbMamasEctasiasDuctaisAnecoicasDIR", "presentes, de conteúdo anecogênico à DIREITA"},
        {"rbMamasEctasiasDuctaisAnecoicasESQ", "presentes, de conteúdo anecogênico à ESQUERDA"},
        {"rbMamasEctasiasDuctaisHipoecogenicasBILAT", "presentes, de conteúdo espesso, bilaterais"},
        {"rbMamasEctasiasDuctaisHipoecogenicasDIR", "presentes, de conteúdo espesso à DIREITA"},
        {"rbMamasEctasiasDuctaisHipoecogenicasESQ", "presentes, de conteúdo espesso, à ESQUERDA"},
        {"rbGinecomastiaNaoCitar", "não citar"}, {"rbGinecomastiaAusente", "ausente"}, {"rbGinecomastiaDireita", "presente, à DIREITA"},
        {"rbGinecomastiaEsquerda", "presente, à ESQUERDA"}, {"rbGinecomastiaBilateral", "presente, BILATERAL"},
        {"rbPseudoginecomastia", "pseudoginecomastia (tecido adiposo retroareolar)"},
        {"chbMamasDescreverNodulo6", "Descrever Nódulo Sólido 6"}, {"chbDescreverDistMamiloEPeleNod2", "situado a"},
        {"chbMamasNod5Orientacao", "orientação espacial"}, {"cbMamasNod1EfeitoAcustico", "efeito acústico"},
        {"chbMamasNod4PossivelIlhota", "possível pseudonódulo (ilhota adiposa?)"},
        {"chbMamasNod6PossivelCistoDeConteudoEspesso", "possível pseudonódulo (cisto de conteúdo espesso?)"},
        {"chbMamasDescreverMultiplosNodulos", "Descrever Múltiplos Nódulo Sólidos"},
        {"chbMamasCitarPlanosMuscularesNormais", "Citar planos musculares normais"}, {"chbMamasCitarAxilas", "Citar axilas"},
        {"rbMamasCitarAusenciaDeLinfonodomegalias", "frase de ausência de linfonodomegalias"},
        {"rbMamasCitarLinfonodosNormais", "frase de linfonodos normais"},
        {"chbMamasRessaltarLimitacoesDoMetodo", "ressaltar limitação do método quando efetuado isoladamente"},
        {"chbMamasMamografiaNaoDisponivelParaEstudoDirigido", "mamografia não disponível para exame dirigido"},
        {"chbMamasAusenciaDeAchadosNaAreaDaQueixa", "ausência de achados ultrassonográficos na área da queixa clínica"},
        {"chbMamasAusenciaDeAchadosSubjacentesACicatriz", "ausência de achados subjacentes à cicatriz na mama"},
        {"rbNaoComparar3", "não comparar"}, {"rbNaoDisponivel3", "exame anterior não disponível"},
        {"rbInalterado3", "não houve modificações significativas"}, {"rbAlterado3", "observou-se:  (descreva as modificações no espaço abaixo)"},
        {"rbNoduloConcordaComMamografia", "o nódulo descrito é concordante com a mamografia"},
        {"rbNoduloEstavel", "o nódulo descrito encontra-se estável"},
        {"rbCistoConcordaComMamografia", "o cisto descrito é concordante com a mamografia"},
        {"rbCistoEstavel", "o cisto descrito encontra-se estável"}, {"chbCitarDataExameAnterior3", "citar data:"},
        {"chbCitarDataMamografiaNodulo", "citar data:"}, {"chbNoduloEstavelCitarData", "citar data do ex. anterior:"},
        {"chbCitarDataMamografiaCisto", "citar data:"}, {"chbCistoEstavelCitarData", "citar data do ex. anterior:"},
    };
    // clang-format on
    for (const Legenda &l : legendas)
        EXPECT_EQ(controle<QAbstractButton>(l.nome)->text(), QString::fromUtf8(l.texto)) << l.nome;
    EXPECT_EQ(controle<QLabel>("lblMedindoAte")->text(), QStringLiteral("Medindo até "));
    EXPECT_EQ(controle<QLabel>("lblMedeNod2")->text(), QStringLiteral("Mede:"));

    // The items are written as one string separated by '|', in the order of the list, followed by
    // the item selected at start. The order matters: in the BI-RADS list "não citar" comes first
    // and 0 comes last, after 6.
    struct Lista {
        const char *nome, *itens, *texto;
    };
    // clang-format off
    const Lista listas[] = {
        {"cbUSMamasBIRADS", "não citar|1|2|3|4|5|6|0", "não citar"},
        {"cbMamasProteseRoturaIntracapsularLado", "à direita|à esquerda|bilateralmente", "à direita"},
        {"cbMamasImplantesConteudoHeterogeneo", "à direita|à esquerda|bilateralmente", "à direita"},
        {"cbCitarTipoDeImplante", "retroglandular|retromuscular", "retroglandular"},
        {"cbMamasMastectomiaLado", "direita|esquerda", "direita"}, {"cbMamasQuadrantectomiaLado", "direita|esquerda|bilateral", "direita"},
        {"cbCistoMamas2Ecogenicidade", "anecogênico|hipoecogênico", "anecogênico"}, {"cbMamasCisto4Lado", "direita|esquerda", "direita"},
        {"cbMamasAglomeradoCistosLado", "direita|esquerda", "direita"},
        {"cbMamasMultiplosCistosLado", "bilaterais|na mama direita|na mama esquerda", "bilaterais"},
        {"cbMamasMultiplosCistosLadoDoMaior", "direita|esquerda", "direita"}, {"cbMamasNod3Lado", "direita|esquerda", "direita"},
        {"cmbMamasNod2EfeitoAcustico", "atenuação|reforço", "atenuação"}, {"cmbMamasMultiplosNodsEfeitoAcustico", "atenuação|reforço", "atenuação"},
        {"cbMamasAusenciaDeAchadosSubjacentesACicatrizLado", "direita|esquerda", "direita"},
    };
    // clang-format on
    for (const Lista &l : listas) {
        // Items and selection are checked apart, so a failure tells a changed list from a list
        // that merely starts on another item.
        EXPECT_EQ(itensDe(QLatin1String(l.nome)), QString::fromUtf8(l.itens).split(QLatin1Char('|'))) << l.nome;
        EXPECT_EQ(textoDe(QLatin1String(l.nome)), QString::fromUtf8(l.texto)) << l.nome;
    }
    // Pick-only lists refuse typing; the descriptive ones take it.
    for (const char *n : {"cbMamasNod1Lado", "cbMamasCisto2Lado", "cbMamasAglomeradoCistosLado", "cbMamasMultiplosCistosLadoDoMaior",
                          "cbMamasMastectomiaLado", "cbMamasQuadrantectomiaLado", "cbMamasAusenciaDeAchadosSubjacentesACicatrizLado",
                          "cbCitarTipoDeImplante", "cbMamasProteseRoturaExtracapsularLado", "cbMamasImplantesDobras", "cbUSMamasBIRADS"})
        EXPECT_FALSE(controle<QComboBox>(n)->isEditable()) << n;
    // The side of the multiple cysts accepts typing, while the side of the largest one, in the
    // loop above, does not. The interlock table has a case for this: a typed side leaves the
    // second list enabled.
    for (const char *n : {"cbMamasNod1Local", "cbMamasNod1Ecogenicidade", "cbMamasNod1Contornos", "cbMamasNod1Orientacao",
                          "cmbMamasNod1EfeitoAcustico", "cbCistoMamas1Ecogenicidade", "cbMamasMultiplosCistosLado", "cbMamasCisto1Local"})
        EXPECT_TRUE(controle<QComboBox>(n)->isEditable()) << n;

    // Defaults of settings "true": reason undescribed, axillae cited, muscle planes not.
    EXPECT_TRUE(marcado("chbMamasNormais"));
    EXPECT_FALSE(marcado("chbMamasDescreverMotivoDoExame"));
    // The usual reason is ticked in advance but disabled, because its master box is off. Ticking
    // the master box is then enough to get "rotina" into the report's reasons.
    EXPECT_TRUE(marcado("chbMamasRotina"));
    EXPECT_FALSE(habilitado("chbMamasRotina"));
    EXPECT_TRUE(marcado("chbMamasCitarAxilas"));
    EXPECT_TRUE(habilitado("rbMamasCitarLinfonodosNormais"));
    EXPECT_FALSE(marcado("chbMamasCitarPlanosMuscularesNormais"));
    EXPECT_TRUE(marcado("rbMamasSemPredominio"));
    // With "Mamas normais" ticked and no finding described, the finding controls have nothing to
    // act on. The comparison choices for nodules and cysts wait for a nodule or a cyst, and the
    // dates for a choice that uses them.
    for (const char *n : {"rbNoduloConcordaComMamografia", "rbNoduloEstavel", "rbCistoConcordaComMamografia", "rbCistoEstavel", "dtpExameAnterior3",
                          "chbCitarDataMamografiaNodulo", "dtpCistoEstavelData", "edtDescricaoAlteracoes3", "nudMamasNod1a", "lblMedeNod1",
                          "nudMamasCisto1Medida", "cbMamasMultiplosCistosLadoDoMaior", "lblMedindoAte"})
        EXPECT_FALSE(habilitado(n)) << n;
    // The box that starts a finding stays enabled even while the breasts are marked as normal,
    // since ticking it is what takes the normal mark away.
    EXPECT_TRUE(habilitado("chbMamasDescreverNodulo1"));
    EXPECT_TRUE(marcado("rbNaoComparar3"));
    // The five dates start 180 days before today. The expected value is worked out from the
    // current date, so the test does not depend on the day it runs.
    for (const char *d : {"dtpExameAnterior3", "dtpMamografiaCisto", "dtpMamografiaNodulo", "dtpCistoEstavelData", "dtpNoduloEstavelData"})
        EXPECT_EQ(controle<QDateEdit>(d)->date(), QDate::currentDate().addDays(-180)) << d;
    // isHidden() gives the panel's own state. isVisible() would also be false whenever the form
    // itself is not on the screen, and would prove nothing about the panel.
    EXPECT_TRUE(form->gbComparacao->isHidden());
}

// Start-up with the default settings: the BI-RADS lexicon and the clock locations, every list on its
// first item (nodule 2 included); one cyst measure.
TEST_F(FormMamasTeste, VocabulariosDaPrimeiraPintura)
{
    // The form remembers for which terminology and which location mode its lists were last filled.
    // A later paint needs these two values to tell whether a refill is due.
    EXPECT_EQ(form->Terminologia_Aplicada_nos_Controles(), QStringLiteral("true"));
    EXPECT_EQ(form->Topografia_Aplicada_nos_Controles(), QStringLiteral("quadrantes+horas"));
    // clang-format off
    const QStringList contornos = {"oval, circunscrito", "oval, indistinto", "oval, microlobulado", "redondo, circunscrito", "redondo, microlobulado",
                                   "irregular, angulado", "irregular, espiculado", "irregular, microlobulado", "irregular, indistinto"};
    // clang-format on
    for (int n = 1; n <= 6; ++n) {
        // The six nodules must have the same items and start on the first one. The number is
        // streamed into the message, so a failure names the nodule whose list differs.
        EXPECT_EQ(itensDe(QStringLiteral("cbMamasNod%1Contornos").arg(n)), contornos) << n;
        EXPECT_EQ(textoDe(QStringLiteral("cbMamasNod%1Contornos").arg(n)), QStringLiteral("oval, circunscrito")) << n;
        EXPECT_EQ(itensDe(QStringLiteral("cbMamasNod%1Orientacao").arg(n)), (QStringList{"paralela à pele", "não-paralela à pele"}));
        EXPECT_EQ(itensDe(QStringLiteral("cbMamasNod%1Ecogenicidade").arg(n)),
                  (QStringList{"hipoecogênico", "isoecogênico", "hiperecogênico", "heterogêneo", "anecogênico", "complexo cístico-sólido"}));
    }
    // The list for several nodules has the same nine shapes in the same order, but in the plural,
    // because its sentence speaks of all the nodules together.
    EXPECT_EQ(
        itensDe(QStringLiteral("cbMamasMultiplosNodsContornos")),
        (QStringList{"ovais, circunscritos", "ovais, indistintos", "ovais, microlobulados", "redondos, circunscritos", "redondos, microlobulados",
                     "irregulares, angulados", "irregulares, espiculados", "irregulares, microlobulados", "irregulares, indistintos"}));
    // Five of the six items take the plural; "complexo cístico-sólido" stays in the singular, as
    // in the list of a single nodule.
    EXPECT_EQ(itensDe(QStringLiteral("cbMamasMultiplosNodsEcogenicidade")),
              (QStringList{"hipoecogênicos", "isoecogênicos", "hiperecogênicos", "heterogêneos", "anecogênicos", "complexo cístico-sólido"}));
    // clang-format off
    const QStringList horas = {"à 1 hora da mama", "às 2 horas da mama", "às 3 horas da mama", "às 4 horas da mama", "às 5 horas da mama",
                               "às 6 horas da mama", "às 7 horas da mama", "às 8 horas da mama", "às 9 horas da mama", "às 10 horas da mama",
                               "às 11 horas da mama", "às 12 horas da mama", "na região retroareolar da mama"};
    // clang-format on
    for (const QString &l : locais()) {
        // Thirteen items: the twelve hours and the retroareolar region. The hour carries its own
        // preposition and number, "à 1 hora" but "às 2 horas", so the text can go into a sentence
        // as it is.
        EXPECT_EQ(itensDe(l), horas) << l.toStdString();
        EXPECT_EQ(textoDe(l), QStringLiteral("à 1 hora da mama")) << l.toStdString();
    }
    // ReferirCistosUmaMedida is "true" by default, so the second field and its "X" are hidden.
    // isVisibleTo() answers as if the form were shown, which makes the check independent of the
    // screen.
    for (const char *n : {"nudMamasCisto1Medida2", "nudMamasCisto4Medida2", "nudMamasAglomeradoCistos2", "lblCisto2X", "lblAglomeradoCistosX"})
        EXPECT_FALSE(controle(n)->isVisibleTo(form.get())) << n;
    // The unit label stays when the second measure goes, since the first measure still needs it.
    EXPECT_TRUE(controle("lblUnidadeCisto1")->isVisibleTo(form.get()));
}

// A save that changes only the location mode refills the twelve location lists and leaves the
// nodule lists with the physician's choices; the plain vocabulary, and back; two measures.
TEST_F(FormMamasTeste, ReabasteceSoOQueMudou)
{
    // Both lists are moved off their first item, because a refill puts a list back on it. After
    // the save the nodule contour must still be where it was, and the location must not.
    controle<QComboBox>("cbMamasNod1Contornos")->setCurrentIndex(3);
    controle<QComboBox>("cbMamasNod2Local")->setCurrentIndex(5);
    gravarNaSecao({{"ReferirTopografiaUS_de_Mamas", "quadrantes"}});
    pintarDeNovo();
    // Index 3 of the BI-RADS contours, counting from zero: the three "oval" items come first. The
    // choice survives since the terminology did not change.
    EXPECT_EQ(textoDe(QStringLiteral("cbMamasNod1Contornos")), QStringLiteral("redondo, circunscrito"));
    // This includes nodule 2, which was on its sixth item. An hour has no counterpart among the
    // quadrants, so the lists start again on the first one.
    for (const QString &l : locais()) {
        EXPECT_EQ(itensDe(l), TFormMamas::Locais_em_Quadrantes()) << l.toStdString();
        EXPECT_EQ(textoDe(l), QStringLiteral("no quadrante súpero-lateral da mama")) << l.toStdString();
    }
    EXPECT_EQ(TFormMamas::Locais_em_Quadrantes().size(), 9);
    // "horas" and "quadrantes+horas" give the same items, but the change refills them.
    gravarNaSecao({{"ReferirTopografiaUS_de_Mamas", "horas"}});
    // Applies "horas" first, so that the next change is from one clock mode to the other and not
    // from the quadrants.
    pintarDeNovo();
    controle<QComboBox>("cbMamasCisto1Local")->setCurrentIndex(4);
    gravarNaSecao({{"ReferirTopografiaUS_de_Mamas", "quadrantes+horas"}});
    pintarDeNovo();
    // Index 4 was "às 5 horas da mama". Being back on the first item shows that the refill goes by
    // the value of the setting, even where the items come out the same.
    EXPECT_EQ(textoDe(QStringLiteral("cbMamasCisto1Local")), QStringLiteral("à 1 hora da mama"));

    // Two settings are saved together and applied by one paint: the terminology changes the nodule
    // lists, and the cyst setting brings the second measures into view.
    gravarNaSecao({{"UsarTerminologiaBIRADS", "false"}, {"ReferirCistosUmaMedida", "false"}});
    pintarDeNovo();
    EXPECT_EQ(itensDe(QStringLiteral("cbMamasNod4Contornos")), (QStringList{"de contornos regulares", "de contornos irregulares"}));
    EXPECT_EQ(itensDe(QStringLiteral("cbMamasNod4Orientacao")), (QStringList{"paralela à pele", "perpendicular à pele"}));
    // The order differs from the BI-RADS list as well as the items: "hiperecogênico" is second
    // here and third there. An index kept across the change would point at another meaning.
    EXPECT_EQ(itensDe(QStringLiteral("cbMamasNod4Ecogenicidade")),
              (QStringList{"hipoecogênico", "hiperecogênico", "isoecogênico ao tecido adiposo", "hipoecogênico com área hiperecogênica central"}));
    // The plural form of the same four items; the second part, "com área hiperecogênica central",
    // stays in the singular.
    EXPECT_EQ(
        itensDe(QStringLiteral("cbMamasMultiplosNodsEcogenicidade")),
        (QStringList{"hipoecogênicos", "hiperecogênicos", "isoecogênicos ao tecido adiposo", "hipoecogênicos com área hiperecogênica central"}));
    EXPECT_EQ(itensDe(QStringLiteral("cbMamasMultiplosNodsContornos")), (QStringList{"de contornos regulares", "de contornos irregulares"}));
    // The counterpart of the first-paint test: with two measures in use, the second field and the
    // "X" between the two appear for single cysts and for the cluster.
    for (const char *n : {"nudMamasCisto1Medida2", "nudMamasCisto3Medida2", "nudMamasAglomeradoCistos2", "lblCisto1X", "lblAglomeradoCistosX"})
        EXPECT_TRUE(controle(n)->isVisibleTo(form.get())) << n;
}

// Each row has a title, the actions in order, and the expected states. In a state the first number
// is the tick and the second is whether the control is enabled; -1 leaves the tick unchecked, as
// for a numeric field, and a state without a second number says nothing about enabling. The order
// of the actions decides the result: multiple nodules and then nodule 3 leaves nodule 3, the
// reverse leaves the multiple ones. Mastectomy and quadrantectomy exclude each other without
// naming a side because both lists start on "direita".
TEST_F(FormMamasTeste, Interlocks)
{
    // The two fields and two labels that one distance box governs, named once since two rows use
    // them. They need both the nodule and the distance box: unticking the nodule disables them but
    // leaves the box ticked, so ticking the nodule again brings them back.
    const char *dist1[] = {"nudDistMamiloNod1", "lblDistMamiloNod1", "nudDistpeleNod1", "lblDistPeleNod1"};
    // clang-format off
    verificarInterlocks({
        {"um achado desmarca mamas normais", {{"chbMamasCisto2", "1"}},
         {{"chbMamasNormais", 0}, {"nudMamasCisto2Medida", -1, 1}, {"cbMamasCisto2Local", -1, 1}, {"cbMamasCisto2Lado", -1, 1},
          {"cbCistoMamas2Ecogenicidade", -1, 1}, {"rbCistoEstavel", -1, 1}, {"rbNoduloEstavel", -1, 0}}},
        {"mamas normais limpa os achados", {{"chbMamasDescreverNodulo1", "1"}, {"chbMamasImplantesNormais", "1"}, {"chbMamasMastectomia", "1"},
                                            {"rbGinecomastiaBilateral", "1"}, {"rbMamasEctasiasDuctaisAnecoicasDIR", "1"}, {"chbMamasNormais", "1"}},
         {{"chbMamasDescreverNodulo1", 0}, {"nudMamasNod1a", -1, 0}, {"chbMamasImplantesNormais", 0}, {"chbMamasMastectomia", 0},
          {"cbMamasMastectomiaLado", -1, 0}, {"rbGinecomastiaNaoCitar", 1}, {"rbMamasEctasiasDuctaisAusentes", 1}, {"chbCitarTipodeImplante", -1, 0},
          {"rbNoduloConcordaComMamografia", -1, 0}}},
        {"implantes sem anormalidades não desmarca mamas normais", {{"chbMamasImplantesNormais", "1"}, {"rbGinecomastiaAusente", "1"}},
         {{"chbMamasNormais", 1}, {"chbCitarTipodeImplante", -1, 1}, {"cbCitarTipoDeImplante", -1, 0}}},
        {"nódulo habilita os seus controles", {{"chbMamasDescreverNodulo3", "1"}},
         {{"chbMamasNormais", 0}, {"nudMamasNod3c", -1, 1}, {"lblMedeNod3", -1, 1}, {"lblUnidadeNod3", -1, 1}, {"cmbMamasNod3EfeitoAcustico", -1, 1},
          {"chbDescreverDistMamiloEPeleNod3", -1, 1}, {"nudDistMamiloNod3", -1, 0}, {"rbNoduloEstavel", -1, 1}, {"rbCistoEstavel", -1, 0}}},
        {"nódulo desmarca os múltiplos", {{"chbMamasDescreverMultiplosNodulos", "1"}, {"chbMamasDescreverNodulo3", "1"}},
         {{"chbMamasDescreverMultiplosNodulos", 0}, {"nudMamasMultiplosNods1", -1, 0}, {"lblMedindoAte", -1, 0}, {"nudMamasNod3a", -1, 1}}},
        {"múltiplos desmarcam os nódulos", {{"chbMamasDescreverNodulo1", "1"}, {"chbMamasDescreverNodulo6", "1"},
                                            {"chbMamasDescreverMultiplosNodulos", "1"}},
         {{"chbMamasDescreverNodulo1", 0}, {"chbMamasDescreverNodulo6", 0}, {"nudMamasNod6a", -1, 0}, {"cbMamasMultiplosNodsContornos", -1, 1},
          {"lblUnidadeMultiplosNodsEsquerda", -1, 1}, {"rbNoduloConcordaComMamografia", -1, 1}}},
        {"distâncias só com o nódulo e a caixa", {{"chbMamasDescreverNodulo1", "1"}, {"chbDescreverDistMamiloEPeleNod1", "1"},
                                                  {"chbMamasDescreverNodulo1", "0"}},
         {{"chbDescreverDistMamiloEPeleNod1", 1, 0}, {dist1[0], -1, 0}, {dist1[1], -1, 0}, {dist1[2], -1, 0}, {dist1[3], -1, 0}}},
        {"distâncias voltam com o nódulo", {{"chbMamasDescreverNodulo1", "1"}, {"chbDescreverDistMamiloEPeleNod1", "1"},
                                            {"chbMamasDescreverNodulo1", "0"}, {"chbMamasDescreverNodulo1", "1"}},
         {{dist1[0], -1, 1}, {dist1[1], -1, 1}, {dist1[2], -1, 1}, {dist1[3], -1, 1}}},
        {"pseudonódulos 1 a 4 se excluem", {{"chbMamasDescreverNodulo2", "1"}, {"chbMamasNod2PossivelIlhota", "1"},
                                            {"chbMamasNod2PossivelCistoDeConteudoEspesso", "1"}},
         {{"chbMamasNod2PossivelIlhota", 0}, {"chbMamasNod2PossivelCistoDeConteudoEspesso", 1}}},
        {"pseudonódulos 5 e 6 não se excluem", {{"chbMamasDescreverNodulo5", "1"}, {"chbMamasNod5PossivelIlhota", "1"},
                                                {"chbMamasNod5PossivelCistoDeConteudoEspesso", "1"}},
         {{"chbMamasNod5PossivelIlhota", 1}, {"chbMamasNod5PossivelCistoDeConteudoEspesso", 1}}},
        {"microcistos", {{"chbMamasAglomeradoCistos", "1"}},
         {{"chbMamasNormais", 0}, {"nudMamasAglomeradoCistos1", -1, 1}, {"cbMamasAglomeradoCistosLado", -1, 1}, {"rbCistoConcordaComMamografia", -1, 1}}},
        {"múltiplos cistos bilaterais", {{"chbMamasMultiplosCistos", "1"}},
         {{"chbMamasNormais", 0}, {"nudMamasCistosMedida", -1, 1}, {"cbMamasMultiplosCistosLado", -1, 1}, {"cbMamasMultiplosCistosLadoDoMaior", -1, 1},
          {"rbCistoEstavel", -1, 1}}},
        {"múltiplos cistos na mama esquerda", {{"chbMamasMultiplosCistos", "1"}, {"cbMamasMultiplosCistosLadoDoMaior", "direita"},
                                               {"cbMamasMultiplosCistosLado", "na mama esquerda"}},
         {{"cbMamasMultiplosCistosLadoDoMaior", -1, 0}}},
        {"múltiplos cistos de volta a bilaterais", {{"chbMamasMultiplosCistos", "1"}, {"cbMamasMultiplosCistosLado", "na mama esquerda"},
                                                    {"cbMamasMultiplosCistosLado", "bilaterais"}},
         {{"cbMamasMultiplosCistosLadoDoMaior", -1, 1}}},
        {"lado digitado não muda o lado do maior", {{"chbMamasMultiplosCistos", "1"}, {"cbMamasMultiplosCistosLado", "em ambas"}},
         {{"cbMamasMultiplosCistosLadoDoMaior", -1, 1}}},
        {"mastectomia e quadrantectomia do mesmo lado", {{"chbMamasMastectomia", "1"}, {"chbMamasQuadrantectomia", "1"}},
         {{"chbMamasMastectomia", 0}, {"cbMamasMastectomiaLado", -1, 0}, {"chbMamasQuadrantectomia", 1}, {"cbMamasQuadrantectomiaLado", -1, 1}}},
        {"lados diferentes ficam", {{"chbMamasMastectomia", "1"}, {"cbMamasQuadrantectomiaLado", "esquerda"}, {"chbMamasQuadrantectomia", "1"}},
         {{"chbMamasMastectomia", 1}, {"chbMamasQuadrantectomia", 1}}},
        {"quadrantectomia bilateral desmarca a mastectomia",
         {{"chbMamasMastectomia", "1"}, {"cbMamasQuadrantectomiaLado", "esquerda"}, {"chbMamasQuadrantectomia", "1"},
          {"cbMamasQuadrantectomiaLado", "bilateral"}},
         {{"chbMamasMastectomia", 0}, {"chbMamasQuadrantectomia", 1}}},
        {"mudar o lado da mastectomia desmarca a quadrantectomia",
         {{"chbMamasMastectomia", "1"}, {"cbMamasMastectomiaLado", "esquerda"}, {"chbMamasQuadrantectomia", "1"}, {"cbMamasMastectomiaLado", "direita"}},
         {{"chbMamasMastectomia", 1}, {"chbMamasQuadrantectomia", 0}}},
        {"rotura desmarca implantes normais", {{"chbMamasImplantesNormais", "1"}, {"chbMamasImplantesRoturaIntracapsular", "1"}},
         {{"chbMamasImplantesNormais", 0}, {"chbMamasNormais", 0}, {"cbMamasProteseRoturaIntracapsularLado", -1, 1}, {"chbCitarTipodeImplante", -1, 1}}},
        {"implantes normais desmarca a rotura", {{"chbMamasImplantesRoturaExtracapsular", "1"}, {"chbCitarTipodeImplante", "1"},
                                                 {"chbMamasImplantesNormais", "1"}},
         {{"chbMamasImplantesRoturaExtracapsular", 0}, {"cbMamasProteseRoturaExtracapsularLado", -1, 0}, {"chbCitarTipodeImplante", 1, 1},
          {"cbCitarTipoDeImplante", -1, 1}}},
        {"sem implantes o tipo fecha", {{"chbMamasImplantesDobras", "1"}, {"chbCitarTipodeImplante", "1"}, {"chbMamasImplantesDobras", "0"}},
         {{"chbCitarTipodeImplante", 1, 0}, {"cbCitarTipoDeImplante", -1, 0}, {"cbMamasImplantesDobras", -1, 0}}},
        {"ectasia desmarca mamas normais", {{"rbMamasEctasiasDuctaisHipoecogenicasESQ", "1"}}, {{"chbMamasNormais", 0}}},
        {"pseudoginecomastia desmarca mamas normais", {{"rbPseudoginecomastia", "1"}}, {{"chbMamasNormais", 0}}},
        {"motivo habilita as razões e mantém as marcas", {{"chbMamasDescreverMotivoDoExame", "1"}, {"chbMamasMastalgia", "1"},
                                                          {"chbMamasDescreverMotivoDoExame", "0"}},
         {{"chbMamasMastalgia", 1, 0}, {"chbMamasRotina", 1, 0}, {"chbHistoriaPreviaDeCADeMama", 0, 0}}},
        {"axilas", {{"chbMamasCitarAxilas", "0"}},
         {{"rbMamasCitarAusenciaDeLinfonodomegalias", 1, 0}, {"rbMamasCitarLinfonodosNormais", -1, 0}}},
        {"cicatriz", {{"chbMamasAusenciaDeAchadosSubjacentesACicatriz", "1"}},
         {{"cbMamasAusenciaDeAchadosSubjacentesACicatrizLado", -1, 1}, {"chbMamasNormais", 1}}},
        {"comparação: nódulo estável habilita só a sua data", {{"chbMamasDescreverNodulo1", "1"}, {"rbNoduloEstavel", "1"}},
         {{"chbNoduloEstavelCitarData", -1, 1}, {"dtpNoduloEstavelData", -1, 1}, {"chbCitarDataMamografiaNodulo", -1, 0},
          {"dtpExameAnterior3", -1, 0}, {"edtDescricaoAlteracoes3", -1, 0}, {"chbCistoEstavelCitarData", -1, 0}}},
        {"comparação: alterado habilita data e descrição", {{"chbMamasDescreverNodulo1", "1"}, {"rbNoduloEstavel", "1"}, {"rbAlterado3", "1"}},
         {{"chbNoduloEstavelCitarData", -1, 0}, {"dtpNoduloEstavelData", -1, 0}, {"chbCitarDataExameAnterior3", -1, 1},
          {"dtpExameAnterior3", -1, 1}, {"edtDescricaoAlteracoes3", -1, 1}}},
        {"comparação: inalterado sem descrição", {{"rbInalterado3", "1"}}, {{"dtpExameAnterior3", -1, 1}, {"edtDescricaoAlteracoes3", -1, 1}}},
        {"escolha desabilitada continua escolhida", {{"chbMamasDescreverNodulo1", "1"}, {"rbNoduloEstavel", "1"}, {"chbMamasDescreverNodulo1", "0"}},
         {{"rbNoduloEstavel", 1, 0}, {"dtpNoduloEstavelData", -1, 1}}},
    });
    // clang-format on
}

TEST_F(FormMamasTeste, ReiniciarDaOsValoresDeReinicio)
{
    // The picture taken before anything is touched is the expected result: a reset has to give
    // back the form as it was when created. This holds under the default settings, where start and
    // reset use the same values.
    const Fotografia nova = fotografar();
    // Every control covered by the snapshot should differ at this point; a control left untouched
    // here would pass the comparison without the reset having done anything to it.
    mexerEmTudo();
    // Opens the comparison panel, since the reset must also close it, and the panel's state is
    // checked separately below.
    form->btnComparacaoComExameAnteriorClick();
    form->btnReiniciar->click();
    // On failure the message lists the controls that differ, one per line, in place of two whole
    // snapshots.
    EXPECT_EQ(fotografar(), nova) << diferencas(nova, fotografar()).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(form->gbComparacao->isHidden());
    // The reset values, in millimetres.
    EXPECT_TRUE(marcado("chbMamasNormais"));
    // From here on the values are spelt out. The snapshot shows that start and reset agree; these
    // lines show that what they agree on is right.
    EXPECT_TRUE(marcado("rbMamasCitarAusenciaDeLinfonodomegalias"));
    EXPECT_TRUE(marcado("rbMamasSemPredominio"));
    EXPECT_TRUE(marcado("chbMamasRotina"));
    EXPECT_TRUE(marcado("rbGinecomastiaNaoCitar"));
    EXPECT_TRUE(marcado("rbNaoComparar3"));
    for (const char *n :
         {"chbMamasNod3PossivelIlhota", "chbCitarDataMamografiaCisto", "chbNoduloEstavelCitarData", "chbCitarTipodeImplante",
          "chbDescreverDistMamiloEPeleNod4", "cbMamasNod1EfeitoAcustico", "chbMamasMultiplosNodsOrientacao", "chbCitarDataExameAnterior3"})
        EXPECT_FALSE(marcado(n)) << n;
    // These texts belong to the BI-RADS vocabulary, which is in force by default. With the plain
    // one the reset gives "de contornos regulares", as the next test shows.
    EXPECT_EQ(textoDe(QStringLiteral("cbMamasNod2Contornos")), QStringLiteral("oval, circunscrito"));
    EXPECT_EQ(textoDe(QStringLiteral("cbMamasMultiplosNodsContornos")), QStringLiteral("ovais, circunscritos"));
    EXPECT_EQ(textoDe(QStringLiteral("cbMamasNod5Ecogenicidade")), QStringLiteral("hipoecogênico"));
    EXPECT_EQ(textoDe(QStringLiteral("cbMamasMultiplosNodsEcogenicidade")), QStringLiteral("hipoecogênicos"));
    EXPECT_EQ(textoDe(QStringLiteral("cbMamasMultiplosNodsOrientacao")), QStringLiteral("paralela à pele"));
    EXPECT_EQ(textoDe(QStringLiteral("cbMamasMultiplosCistosLado")), QStringLiteral("bilaterais"));
    EXPECT_EQ(textoDe(QStringLiteral("cbUSMamasBIRADS")), QStringLiteral("não citar"));
    EXPECT_EQ(controle<QPlainTextEdit>("edtDescricaoAlteracoes3")->toPlainText(), QString());
    for (const auto &[n, cm] : camposNumericos()) {
        auto *c = controle<TCampoNumerico>(n.toUtf8().constData());
        // The defaults are kept in centimetres and the form shows millimetres here: 1.0 cm reads
        // "10" and 0.4 cm reads "4". Comparing the doubles for equality is exact, since both sides
        // come from the same literal.
        EXPECT_EQ(c->Text(), cm == 1.0 ? QStringLiteral("10") : QStringLiteral("4")) << n.toStdString();
        // After a reset the field counts as untouched again, so a default can be told apart from a
        // measure that the physician typed.
        EXPECT_TRUE(c->intocado()) << n.toStdString();
    }
}

// The reset takes the settings in force: reason, axillae and muscle boxes, the plain contours and
// the quadrant location with its trailing blank (no item of the list).
TEST_F(FormMamasTeste, ReiniciarComAsConfiguracoesEmVigor)
{
    // clang-format off
    gravarNaSecao({{"MamasNaoReferirMotivoDoExame", "false"}, {"ConfigMamasCitarAxilas", "false"}, {"CitarPlanosMusculares", "true"},
                   {"UsarTerminologiaBIRADS", "false"}, {"ReferirTopografiaUS_de_Mamas", "quadrantes"}});
    // clang-format on
    pintarDeNovo();
    // The repaint above has already applied the new settings, so the reset has to take its values
    // from them and not from the built-in defaults.
    form->btnReiniciar->click();
    // The setting is a negation: MamasNaoReferirMotivoDoExame "false" means that the reason is
    // described. The reasons below become enabled with it.
    EXPECT_TRUE(marcado("chbMamasDescreverMotivoDoExame"));
    EXPECT_TRUE(habilitado("chbMamasRotina"));
    EXPECT_FALSE(marcado("chbMamasCitarAxilas"));
    // Unticking the axillae also disables the choice between the two sentences about them, so the
    // reset must run this interlock and not just set the box.
    EXPECT_FALSE(habilitado("rbMamasCitarLinfonodosNormais"));
    EXPECT_TRUE(marcado("chbMamasCitarPlanosMuscularesNormais"));
    for (const QString &n : nomes("cbMamasNod%1Contornos", 6) + QStringList{"cbMamasMultiplosNodsContornos"})
        EXPECT_EQ(textoDe(n), QStringLiteral("de contornos regulares")) << n.toStdString();
    for (const QString &l : locais()) {
        // The repaint selects the list item without the blank at the end, while the reset writes
        // the text with it. The two ways of reaching the first quadrant therefore give texts that
        // differ by one character.
        EXPECT_EQ(textoDe(l), QStringLiteral("no quadrante súpero-lateral da mama ")) << l.toStdString();
        // findText() looks for an exact match by default, so -1 confirms that the text is not an
        // item. The list can show it because it accepts typing. Code that reads the location must
        // go by the text, not by the index.
        EXPECT_EQ(controle<QComboBox>(l.toUtf8().constData())->findText(textoDe(l)), -1);
    }
}

// Switches the form to centimetres and then to millimetres, and checks text, decimals, limit and
// unit labels each time. A change of unit puts the defaults back; it does not convert what was
// typed.
TEST_F(FormMamasTeste, TrocaDeUnidade)
{
    const auto campos = camposNumericos();
    ASSERT_EQ(campos.size(), 43);
    // Counts the fields that the form really has. A numeric field added to the form but not to
    // camposNumericos() fails here and does not slip past the loops below.
    EXPECT_EQ(form->findChildren<TCampoNumerico *>().size(), 43);
    // The nodules' and cysts' sizes and the distance to the nipple up to 100 in the unit shown;
    // the distance to the skin up to 100 mm in both units: 10,0 cm.
    const struct {
        // The texts expected for the two defaults, 1.0 cm and 0.4 cm, in the unit of the row, with
        // a decimal comma. maximo applies to the fields outside the AteCemNaUnidade range.
        const char *unidade, *um, *quatroDecimos;
        int casas;
        // Centimetres come first because the form starts in millimetres, so both passes are real
        // changes of unit.
        double maximo;
    } casos[] = {{"cm", "1,0", "0,4", 1, 10.0}, {"mm", "10", "4", 0, 100.0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.unidade);
        // A typed 7 must not survive the change: read in the other unit it would be a size ten
        // times larger or smaller. The loop below expects the default in this field, and the
        // untouched mark with it.
        controle<TCampoNumerico>("nudMamasNod1a")->setText(QStringLiteral("7"));
        definirUnidade(c.unidade);
        for (const auto &[n, cm] : campos) {
            auto *f = controle<TCampoNumerico>(n.toUtf8().constData());
            EXPECT_EQ(f->Text(), QLatin1String(cm == 1.0 ? c.um : c.quatroDecimos)) << n.toStdString();
            EXPECT_EQ(f->decimals(), c.casas) << n.toStdString();
            EXPECT_TRUE(f->intocado()) << n.toStdString();
            // The range is looked up by field name. Fields in this group go up to 100 in either
            // unit; the others keep the same physical limit, so their number changes with the
            // unit: 10.0 in centimetres, 100.0 in millimetres.
            const bool naUnidade = MedidasDosAchados::tem(n, MedidasDosAchados::Faixa::AteCemNaUnidade);
            EXPECT_EQ(f->limiteMaximo(), naUnidade ? 100.0 : c.maximo) << n.toStdString();
        }
        const QString u = QLatin1String(c.unidade);
        EXPECT_EQ(controle<QLabel>("lblUnidadeNod4")->text(), u);
        EXPECT_EQ(controle<QLabel>("lblUnidadeCisto2")->text(), u);
        EXPECT_EQ(controle<QLabel>("lblUnidadeAglomeradoCistos")->text(), u);
        // Some labels hold the unit and the words that follow it in one text, so changing the unit
        // has to rebuild the whole label, not just replace it with "cm" or "mm".
        EXPECT_EQ(controle<QLabel>("lblUnidadeMultiplosCistos")->text(), u + QStringLiteral(", o maior deles"));
        EXPECT_EQ(controle<QLabel>("lblUnidadeMultiplosNodsDireita")->text(), u + QStringLiteral(" à direita"));
        EXPECT_EQ(controle<QLabel>("lblUnidadeMultiplosNodsEsquerda")->text(), u + QStringLiteral(" à esquerda"));
        // The label sits between the two distance fields and carries the sentence on: first the
        // number, then "mm do mamilo e a", then the distance to the skin.
        EXPECT_EQ(controle<QLabel>("lblDistMamiloNod6")->text(), u + QStringLiteral(" do mamilo e a"));
        EXPECT_EQ(controle<QLabel>("lblDistPeleNod6")->text(), u + QStringLiteral(" da pele"));
    }
    // A paint with the same unit keeps what was typed, and a typed value turns the field black.
    auto *campo = controle<TCampoNumerico>("nudMamasCisto3Medida");
    // The loop ended in millimetres, and the repaint below keeps that unit. A paint that reset the
    // fields regardless would bring the default 4 back and wipe out the measure.
    campo->setText(QStringLiteral("7"));
    EXPECT_FALSE(campo->intocado());
    pintarDeNovo();
    EXPECT_EQ(campo->Text(), QStringLiteral("7"));
}

// The button works as a toggle: one call opens the panel, the next closes it, and a third opens it
// again for the geometry checks.
TEST_F(FormMamasTeste, PainelDeComparacao)
{
    form->btnComparacaoComExameAnteriorClick();
    EXPECT_FALSE(form->gbComparacao->isHidden());
    form->btnComparacaoComExameAnteriorClick();
    EXPECT_TRUE(form->gbComparacao->isHidden());
    // Every choice's date line lies inside the panel.
    form->btnComparacaoComExameAnteriorClick();
    // The expanded height includes the panel's title bar, which is all that remains when it is
    // collapsed. Subtracting the collapsed height leaves the room for the controls.
    const int alturaDoCorpo = form->groupboxComparacao->alturaExpandida() - TCategoryPanel::kAlturaRecolhida;
    for (const char *n : {"dtpCistoEstavelData", "chbCistoEstavelCitarData", "rbCistoEstavel"}) {
        // geometry() is relative to the parent widget, so bottom and right can be compared with
        // the size of the panel body directly. The cyst line with its date is checked against both
        // limits.
        const QRect r = controle(n)->geometry();
        EXPECT_LE(r.bottom(), alturaDoCorpo) << n;
        EXPECT_LE(r.right(), form->gbComparacao->width()) << n;
    }
    // The nodule and cyst choices come below the description field; if that field grew over them,
    // they would be covered and hard to click.
    EXPECT_GT(controle("rbNoduloConcordaComMamografia")->y(), controle("edtDescricaoAlteracoes3")->geometry().bottom());
    form->btnReiniciar->click();
    EXPECT_TRUE(form->gbComparacao->isHidden());
}

// A click never unticks "Mamas normais": the shared message says why; unticked by a finding, a
// click ticks it again and clears the finding.
TEST_F(FormMamasTeste, MamasNormaisNaoSeDesmarcaPorClique)
{
    // The simulated clicks need a form on the screen and laid out, so that the click lands on the
    // box itself.
    form->show();
    auto *normais = controle<QCheckBox>("chbMamasNormais");
    // A plain check box would lose its tick with this click. The form puts the tick back and
    // explains itself in a message, so the box can lose its tick through a finding but not by
    // hand.
    QTest::mouseClick(normais, Qt::LeftButton);
    EXPECT_TRUE(normais->isChecked());
    // Fatal, since first() on the next line needs a message to read. The count also shows that
    // putting the tick back does not raise a second one.
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_EQ(dialogos->textos().first(),
              QStringLiteral("Não é necessário desmarcar as opções NORMAIS. O próprio Velmora fará isso quando você "
                             "marcar algo patológico."));
    // Ticked from code, the box still runs the interlock, because the tick itself changes. "Mamas
    // normais" goes off without a message.
    controle<QCheckBox>("chbMamasAglomeradoCistos")->setChecked(true);
    EXPECT_FALSE(normais->isChecked());
    // The same click now starts from an unticked box, so it is a real choice: the tick stays and
    // the cluster of cysts is cleared.
    QTest::mouseClick(normais, Qt::LeftButton);
    EXPECT_TRUE(normais->isChecked());
    EXPECT_FALSE(marcado("chbMamasAglomeradoCistos"));
    // Still the one message from the first click: neither the finding nor the accepted click may
    // add another.
    EXPECT_EQ(dialogos->textos().size(), 1);
}
