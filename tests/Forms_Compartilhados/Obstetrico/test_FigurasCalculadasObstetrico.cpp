// The figures the obstetric form computes (the ages, the mean sac diameter, the ratios, the weight,
// the corrected age) typed into key by key, as the physician does, in the single pregnancy and in
// each twin concept, in millimetres and in centimetres: while a measure a figure comes from is
// emptied, not a number or past its field's limits, the figure shows no number, every other figure
// keeps its own, "Gerar Laudo" stops naming the section, and the figure comes back with the measure.

#include "Comum/Configuracoes.h"
#include "EsperaDeTeste.h"
#include "IniFile.h"
#include "KitDoLaudoObstetrico.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

const char *const kPrimeiro = "US Obstétrico 1º trimestre";

// Every figure of the form, by the control that shows it.
// clang-format off
const char *const kFiguras[] = {"lblIGDBP", "lblIGDOF", "lblIGCC", "lblIGCA", "lblIGUmero", "lblIGFL", "lblUSObstIGCCN", "lblDMSG",
                                "lblObstIGDMSG", "lblIC", "lblRelacaoCCCA", "lblRelacaoCFCA", "lblRelacaoCFDBP", "lblRelacaoCFCC",
                                "nudObstPeso", "lblIG_Corrigida"};
// clang-format on

// The box of a report that stops on a measure of this section, once per twin pass that finds it.
QStringList secao(const char *nome, int passes = 1)
{
    const QString caixa =
        QStringLiteral("Há uma medida vazia ou inválida na seção \"%1\". Corrija-a e gere o laudo novamente.").arg(QString::fromUtf8(nome));
    return QStringList(passes, caixa);
}
const QStringList kEmBranco = {QStringLiteral("Há medidas em branco no formulário! Por favor forneça um valor.")};

struct CasoDeFigura {
    const char *nome;
    const char *unidade;
    // 0: a single pregnancy; 1 or 2: that concept of a twin pair of the pregnancy type tipo.
    int concepto;
    const char *tipo;
    std::vector<Ajuste> antes;
    const char *campo;
    QString teclas; // typed over the field's text; empty: the text erased
    std::vector<const char *> semNumero;
    // The boxes of "Gerar Laudo" (a twin report: each pass that finds the measure says so).
    QStringList mensagens;
    bool hadlock = false;
    // The figures of the other concept that show no number too (a monochorionic pair's shared sac).
    std::vector<const char *> semNumeroNoOutro = {};
};

const std::vector<const char *> kDoDBP = {"lblIGDBP", "lblIC", "lblRelacaoCFDBP", "nudObstPeso"};
const std::vector<const char *> kDoSaco = {"lblDMSG", "lblObstIGDMSG"};

// clang-format off
const CasoDeFigura kCasos[] = {
    {"DBP acima do máximo", "mm", 0, nullptr, {}, "nudObstDBP", "200", kDoDBP, secao("Biometria fetal")},
    {"DBP só com vírgula", "mm", 0, nullptr, {}, "nudObstDBP", ",", kDoDBP, secao("Biometria fetal")},
    {"DBP apagado", "mm", 0, nullptr, {}, "nudObstDBP", "", kDoDBP, kEmBranco},
    {"DBP acima do máximo em cm", "cm", 0, nullptr, {}, "nudObstDBP", "20", kDoDBP, secao("Biometria fetal")},
    {"DOF acima do máximo", "mm", 0, nullptr, {}, "nudObstDOF", "200", {"lblIGDOF", "lblIC"}, secao("Biometria fetal")},
    {"CC só com ponto em cm", "cm", 0, nullptr, {}, "nudObstCC", ".", {"lblIGCC", "lblRelacaoCCCA", "lblRelacaoCFCC"}, secao("Biometria fetal")},
    {"CA acima do máximo em cm", "cm", 0, nullptr, {}, "nudObstCA", "60", {"lblIGCA", "lblRelacaoCCCA", "lblRelacaoCFCA", "nudObstPeso"},
     secao("Biometria fetal")},
    {"úmero acima do máximo", "mm", 0, nullptr, {}, "nudObstUmero", "100", {"lblIGUmero"}, secao("Biometria fetal")},
    {"fêmur acima do máximo, peso por Hadlock", "mm", 0, nullptr, {}, "nudObstFemur", "200",
     {"lblIGFL", "lblRelacaoCFCA", "lblRelacaoCFDBP", "lblRelacaoCFCC", "nudObstPeso"}, secao("Biometria fetal"), true},
    {"CCN acima do máximo", "mm", 0, nullptr, {{"cbUsObstetricoSubtipo", kPrimeiro}}, "nudUSObst1TrimCCN", "200", {"lblUSObstIGCCN"},
     secao("Embrião")},
    {"saco acima do máximo em cm", "cm", 0, nullptr, {{"cbUsObstetricoSubtipo", kPrimeiro}}, "nudUSObst1TrimSG2", "12", kDoSaco,
     secao("Saco gestacional / Cavidade Uterina")},
    {"semanas do exame anterior só com vírgula", "mm", 0, nullptr,
     {{"chbCorrigirIGPorExameAnterior", "1"}, {"dtpDataExameAnteriorParaIGCorrigida", "13/11/2026"}}, "nudIGCorrigidaSemanas", ",",
     {"lblIG_Corrigida"}, secao("D.U.M./Idade gestacional")},
    // Figures worked out only in the report: the corpus luteum's volume, the ratio of the umbilical
    // and middle cerebral resistance indices.
    {"corpo lúteo acima do máximo", "mm", 0, nullptr,
     {{"cbUsObstetricoSubtipo", kPrimeiro}, {"cbUSObst1TrimCistoLuteo", "direito"}, {"chbUSObst1TrimCitarMedidasCorpoLuteo", "1"}},
     "nudUSObst1TrimCorpoLuteo2", "600", {}, secao("Anexos")},
    {"IR da cerebral média acima do máximo", "mm", 0, nullptr, {{"chbIncluirDopplerObstetrico", "1"}}, "nudRIArtCerebrMedia", "5", {},
     secao("Doppler")},
    {"DBP do concepto 1", "mm", 1, "rbSGGestacaoGemelarDicorDiamnio", {}, "nudObstDBP", "200", kDoDBP, secao("Biometria fetal")},
    {"fêmur do concepto 2 apagado", "cm", 2, "rbSGGestacaoGemelarDicorDiamnio", {}, "nudObstFemur", "",
     {"lblIGFL", "lblRelacaoCFCA", "lblRelacaoCFDBP", "lblRelacaoCFCC"}, kEmBranco},
    {"CCN do concepto 2 só com vírgula", "mm", 2, "rbSGGestacaoGemelarDicorDiamnio", {{"cbUsObstetricoSubtipo", kPrimeiro}},
     "nudUSObst1TrimCCN", ",", {"lblUSObstIGCCN"}, secao("Embrião")},
    {"saco comum de um par monocoriônico", "mm", 1, "rbSGGestacaoGemelarMonocorDiamnio", {{"cbUsObstetricoSubtipo", kPrimeiro}},
     "nudUSObst1TrimSG1", "200", kDoSaco, secao("Saco gestacional / Cavidade Uterina", 2), false, kDoSaco},
};
// clang-format on

} // namespace

class FigurasCalculadasObstetricoTeste : public KitDoLaudoObstetrico
{
protected:
    void escreverSecao(const char *chave, const char *valor)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        ini.WriteString(QStringLiteral("ConfiguracoesUSObstetrico"), QLatin1String(chave), QString::fromUtf8(valor));
    }
    // The form as the physician has it: shown, the window active.
    void abrir(const char *unidade, bool hadlock)
    {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        escreverSecao("FormulaPreferidaPesoFetal", hadlock ? "hadlock" : "shepard");
        criarFormulario();
        form->definirRelogio([] { return kAgora; });
        form->resize(1200, 900);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), kLimiteDeEsperaMs));
    }
    // Key by key over the field's text (Backspace for none), then Tab.
    void digitar(const char *nome, const QString &teclas)
    {
        auto *f = controle<TCampoNumerico>(nome);
        f->setFocus();
        f->selectAll();
        if (teclas.isEmpty())
            QTest::keyClick(f, Qt::Key_Backspace);
        else
            QTest::keyClicks(f, teclas);
        QTest::keyClick(f, Qt::Key_Tab);
    }
    QMap<QString, QString> figuras()
    {
        QMap<QString, QString> r;
        for (const char *nome : kFiguras) {
            QWidget *w = controle(nome);
            auto *campo = qobject_cast<TCampoNumerico *>(w);
            r.insert(QLatin1String(nome), campo ? campo->Text() : qobject_cast<QLabel *>(w)->text());
        }
        return r;
    }
    // The figures of `antes` with these showing no number (the corrected age: its bare caption).
    static QMap<QString, QString> semNumero(QMap<QString, QString> antes, const std::vector<const char *> &nomes)
    {
        for (const char *nome : nomes)
            antes[QLatin1String(nome)] =
                QLatin1String(nome) == QLatin1String("lblIG_Corrigida") ? QStringLiteral("I.G. corrigida:") : QStringLiteral("N/A");
        return antes;
    }
    void mostrarConcepto(int n) { controle<QPushButton>(n == 1 ? "btnFeto1" : "btnFeto2")->click(); }
};

TEST_F(FigurasCalculadasObstetricoTeste, FiguraSemNumeroEnquantoUmaMedidaDelaFaltaELaudoParado)
{
    for (const CasoDeFigura &c : kCasos) {
        SCOPED_TRACE(c.nome);
        abrir(c.unidade, c.hadlock);
        ajustar(c.antes);
        // Every ratio cited, so that each shows its number.
        ajustar({{"chbObstCitarRelacaoCFDBP", "1"}, {"chbObstCitarRelacaoCFCC", "1"}});
        tudoDigitado();
        if (c.concepto) {
            ajustar({{"chbGemelar", "1"}, {c.tipo, "1"}});
            mostrarConcepto(c.concepto);
        }
        const QMap<QString, QString> antes = figuras();
        for (const char *nome : c.semNumero)
            ASSERT_NE(antes.value(QLatin1String(nome)), semNumero(antes, {nome}).value(QLatin1String(nome))) << nome;
        const QString original = controle<TCampoNumerico>(c.campo)->Text();

        digitar(c.campo, c.teclas);
        const QMap<QString, QString> esperado = semNumero(antes, c.semNumero);
        EXPECT_EQ(figuras(), esperado);
        dialogos->limpar();
        EXPECT_EQ(gerar(), QString());
        EXPECT_EQ(dialogos->textos(), c.mensagens);

        if (c.concepto) {
            // The other concept shows its own figures; back on this one, none again.
            mostrarConcepto(3 - c.concepto);
            const QMap<QString, QString> outro = figuras();
            for (const char *nome : c.semNumero) {
                const bool semNoOutro =
                    std::any_of(c.semNumeroNoOutro.begin(), c.semNumeroNoOutro.end(), [nome](const char *n) { return qstrcmp(n, nome) == 0; });
                EXPECT_EQ(outro.value(QLatin1String(nome)) == QStringLiteral("N/A"), semNoOutro) << nome;
            }
            mostrarConcepto(c.concepto);
            EXPECT_EQ(figuras(), esperado);
        }

        // The measure typed again: every figure as it was.
        digitar(c.campo, original);
        EXPECT_EQ(figuras(), antes);
    }
}

// The case physicians met, key by key: after "20" the figures of 20, after "200" (past the
// maximum of 130 mm) none of the figures that come from DBP, after Backspace those of 20 again.
TEST_F(FigurasCalculadasObstetricoTeste, DBPDigitadoTeclaPorTecla)
{
    abrir("mm", false);
    ajustar({{"chbObstCitarRelacaoCFDBP", "1"}});
    auto *dbp = controle<TCampoNumerico>("nudObstDBP");
    const auto conferir = [this](const char *idade, const char *ic, const char *cfdbp, const char *peso) {
        EXPECT_EQ(controle<QLabel>("lblIGDBP")->text(), QLatin1String(idade));
        EXPECT_EQ(controle<QLabel>("lblIC")->text(), QLatin1String(ic));
        EXPECT_EQ(controle<QLabel>("lblRelacaoCFDBP")->text(), QLatin1String(cfdbp));
        EXPECT_EQ(controle<TCampoNumerico>("nudObstPeso")->Text(), QLatin1String(peso));
    };
    dbp->setFocus();
    dbp->selectAll();
    QTest::keyClicks(dbp, QStringLiteral("20"));
    conferir("13,2", "25,00", "220,00", "244,8");
    QTest::keyClick(dbp, Qt::Key_0);
    conferir("N/A", "N/A", "N/A", "N/A");
    // The physician's ticks wait for the measure: the ratio's and the weight's.
    EXPECT_TRUE(controle<QAbstractButton>("chbObstCitarRelacaoCFDBP")->isChecked());
    EXPECT_TRUE(controle<QAbstractButton>("chbObstCitarPeso")->isChecked());
    QTest::keyClick(dbp, Qt::Key_Backspace);
    conferir("13,2", "25,00", "220,00", "244,8");
    EXPECT_TRUE(controle<TCampoNumerico>("nudObstPeso")->isEnabled());
}

// A zero typed over a measure (the whole text selected, "0" typed) is no measure the report
// takes: the figures of that measure show no number, not those of the number it replaced, and
// come back with a measure.
TEST_F(FigurasCalculadasObstetricoTeste, ZeroDigitadoSobreUmaMedida)
{
    struct Caso {
        const char *unidade;
        const char *campo;
        const char *medida;
        const char *zero;
        std::vector<const char *> figuras;
    };
    const Caso casos[] = {
        {"mm", "nudObstDBP", "50", "0", {"lblIGDBP", "lblIC", "lblRelacaoCFDBP", "nudObstPeso"}},
        {"cm", "nudObstDBP", "5,0", "0,0", {"lblIGDBP", "lblIC", "lblRelacaoCFDBP", "nudObstPeso"}},
        {"mm", "nudObstFemur", "30", "00", {"lblIGFL", "lblRelacaoCFCA", "lblRelacaoCFDBP", "lblRelacaoCFCC"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + " " + c.campo + " \"" + c.zero + "\"");
        abrir(c.unidade, false);
        ajustar({{"chbObstCitarRelacaoCFDBP", "1"}, {"chbObstCitarRelacaoCFCC", "1"}});
        digitar(c.campo, QLatin1String(c.medida));
        const QMap<QString, QString> daMedida = figuras();
        for (const char *f : c.figuras)
            ASSERT_NE(daMedida.value(QLatin1String(f)), QStringLiteral("N/A")) << f;
        digitar(c.campo, QLatin1String(c.zero));
        EXPECT_EQ(figuras(), semNumero(daMedida, c.figuras));
        digitar(c.campo, QLatin1String(c.medida));
        EXPECT_EQ(figuras(), daMedida);
    }
}

// A checked field erased makes every figure wait for it; a text that is no number typed there
// ends that wait as a number does (the report names such a field itself, or leaves it out with
// its box). The physician's path, key by key: "citar ILA" ticked, the ILA erased, DBP typed past
// its limit (no cephalic index, no weight) and again within it, a lone "," in the ILA, "citar
// ILA" unticked: the figures of the DBP come back, and "Gerar Laudo" writes their numbers, never
// "N/A", nor stops on a weight the physician cannot mend.
TEST_F(FigurasCalculadasObstetricoTeste, FiguraQueEsperavaUmCampoVoltaComOCampo)
{
    for (const bool cm : {false, true}) {
        for (const bool peso : {true, false}) {
            SCOPED_TRACE(std::string(cm ? "cm" : "mm") + (peso ? ", peso citado" : ", peso não citado"));
            abrir(cm ? "cm" : "mm", false);
            tudoDigitado();
            if (!peso)
                controle<QAbstractButton>("chbObstCitarPeso")->click();
            controle<QAbstractButton>("chbObstCitarILA")->click();
            digitar("nudObstILA", QString());
            const QMap<QString, QString> esperando = figuras();
            digitar("nudObstDBP", cm ? QStringLiteral("20") : QStringLiteral("200"));
            EXPECT_EQ(controle<QLabel>("lblIC")->text(), QStringLiteral("N/A"));
            digitar("nudObstDBP", cm ? QStringLiteral("7,5") : QStringLiteral("75"));
            digitar("nudObstILA", QStringLiteral(","));
            controle<QAbstractButton>("chbObstCitarILA")->click();
            // 75 mm over the default 80 mm.
            EXPECT_EQ(controle<QLabel>("lblIC")->text(), QStringLiteral("93,75"));
            if (peso) {
                EXPECT_TRUE(controle<TCampoNumerico>("nudObstPeso")->medida()) << controle<TCampoNumerico>("nudObstPeso")->Text().toStdString();
            }
            EXPECT_NE(figuras(), esperando) << "the figures of the new DBP";
            dialogos->limpar();
            const QString laudo = gerar();
            EXPECT_EQ(dialogos->textos(), QStringList());
            EXPECT_TRUE(laudo.contains(QStringLiteral("Índice cefálico: 93,75%"))) << laudo.toStdString();
            EXPECT_FALSE(laudo.contains(QStringLiteral("N/A"))) << laudo.toStdString();
        }
    }
}
