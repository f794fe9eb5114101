/*
 * Drives the abdominal ultrasound form the way a user would, setting controls and clicking the
 * report button, and compares the RTF text that comes out with text built from the phrase bank.
 * Reports, exam codes and previews are collected in the environment's saida object, while dialogos
 * supplies queued answers and records the questions and messages shown. A test must therefore
 * queue an answer before the action that raises the question. The cases cover the normal report of
 * each subtype, organ blocks that can stop a report, paragraph and conclusion order, the restart
 * policy, titles, comparison with an earlier exam and an unreadable phrase bank.
 */
#include "Abdome/Form_Abdome.h"
#include "AmbienteDeFormularios.h"
#include "Comum/RelatorioRTF.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using C = Configuracoes::Chave;

// Fixture that gives each test a new form over a phrase bank created for it. Tests change its
// controls directly and read the result through gerar().
class LaudoAbdomeTeste : public AmbienteDeFormularios
{
protected:
    // The order matters: the base environment and the phrase bank are in place before the form is
    // constructed, and FormPaint is called by hand once the form has its flag.
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        criarBancoDeFrases();
        // No organ-removal reminder interrupts these reports.
        Modo_de_Teste = true;
        definirLaudoSemDecoracao(false);
        form = std::make_unique<TFormAbdome>();
        form->definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        form->FormPaint();
    }
    void TearDown() override
    {
        // The form goes first, while the environment set up by the base class still exists.
        form.reset();
        // This flag is global, so leaving it set would carry over into tests of other fixtures in
        // the same program.
        Modo_de_Teste = false;
        AmbienteDeFormularios::TearDown();
    }
    // Clicks the report button and returns the newly delivered report, or an empty string when the
    // click delivered none. Comparing the count before and after keeps a stopped report from being
    // mistaken for the previous one, which is still last in the list.
    QString gerar()
    {
        const int antes = int(saida.laudosEntregues.size());
        form->btnGerarLaudo->click();
        return saida.laudosEntregues.size() > antes ? saida.laudosEntregues.last() : QString();
    }
    // The report text as the frame writes it for a normal exam: the pipeline's own runs come from
    // a scratch report, the rest is literal; then the same four finishing passes.
    static QString esperado(const QString &titulo, const QString &introducao, const QString &normal, const QString &corpo = QString())
    {
        // The scratch report is built in the order of the final text: document header, title,
        // introduction, body, conclusion. Each insertion appends to RTF_String, so moving a step
        // changes the expected text.
        TRelatorioRTF r;
        r.Insere_Parametros_Iniciais_do_Texto();
        r.Insere_Parametros_Iniciais_do_Texto_do_Titulo();
        r.RTF_String += Alinhamento_do_Titulo + QStringLiteral("\\par ") + QStringLiteral("\\cf1 ") + titulo + QStringLiteral("\\cf0")
            + QStringLiteral("\\par\\pard");
        r.Insere_Parametros_Iniciais_do_Texto_do_Laudo();
        r.RTF_String += Alinhamento_do_Texto + QStringLiteral("\\cf2");
        // With an empty introduction the paragraph breaks are left out too, so no blank paragraph
        // appears.
        if (!introducao.isEmpty())
            r.RTF_String += QStringLiteral("\\par\\par ") + introducao;
        r.RTF_String += corpo;
        // Has to run after the body and before the conclusion sentence, since it writes at the
        // point between them.
        r.Gera_Custom_Conclusao();
        r.RTF_String += normal + QStringLiteral("\\cf0\\cf0\\par\\par }");
        // These passes work on the whole string, including the literals passed in. Callers hand
        // over phrases as the bank stores them and leave terminology, volume unit and tab
        // adjustments to this point.
        r.Ajusta_Terminologia_Ecogenicidade();
        r.Ajusta_Unidade_a_Usar_Para_Volumes();
        r.Ajusta_Tabulacao();
        r.Efetua_Outros_Ajustes_no_Texto();
        return r.RTF_String;
    }
    // Reads one phrase from the abdomen and pelvis section of the bank. A missing key is reported
    // by name but does not end the test, because the fatal ASSERT macros cannot be used in a
    // function that returns a value.
    static QString frasePadrao(const char *chave)
    {
        QString t;
        EXPECT_TRUE(Texto_Padrao_da_Frase(QStringLiteral("Frases_Abdome_Pelve"), QLatin1String(chave), &t)) << chave;
        return t;
    }

    // The form receives the address of this flag. It is declared before form so that it is
    // destroyed after it and the pointer stays valid for the form's whole life.
    bool aplicado = false;
    std::unique_ptr<TFormAbdome> form;
};

// Table-driven check of the complete report for every subtype index from 0 to 18. The body of each
// row is put together from shared paragraph pieces, so a changed phrase or blank shows up in every
// subtype that uses it.
TEST_F(LaudoAbdomeTeste, LaudoNormalDeCadaSubtipo)
{
    const QString normal = QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método. ");
    const QString abdome = frasePadrao("_Frase_Introdutoria_Abdome");
    // One row of the table: the index in the subtype combo box, then the title, introduction,
    // closing conclusion and body expected for it.
    struct Caso {
        int indice;
        QString titulo;
        QString introducao;
        QString normal;
        QString corpo;
    };
    // The normal sentences of the upper-abdomen organs each subtype examines.
    const QString p = QStringLiteral("\\par\\par ");
    // Each p opens a new paragraph, while a single blank joins sentences within one. The liver
    // parenchyma and vessel sentences therefore share a paragraph, and gallbladder, bile ducts,
    // pancreas and spleen get one each.
    const QString superior = p + frasePadrao("Frase_Figado_Parenquima_Normal") + QLatin1Char(' ') + frasePadrao("Frase_Figado_Vasos_Normais") + p
        + frasePadrao("Frase_Vesicula_Normal") + p + frasePadrao("Frase_Vias_Biliares_Normais") + p + frasePadrao("Frase_Pancreas_Normal") + p
        + frasePadrao("Frase_Baco_Normal");
    // The trailing blank belongs to the expected text even when nothing follows. The Doppler
    // variant continues the same paragraph right after it.
    const QString aorta = p + frasePadrao("Frase_Aorta_e_VCI_Normais") + QLatin1Char(' ');
    const QString linfonodos = p + frasePadrao("Frase_Ausencia_de_Linfonodomegalias_Retroperitoneais") + QLatin1Char(' ');
    // Doppler subtypes also tick the aortic calibre and the normal aortic Doppler.
    const QString aortaDoppler = aorta + Preenche_Frase(frasePadrao("Frase_Aorta_Calibre_Maximo"), QStringLiteral("1,6")) + QLatin1Char(' ')
        + frasePadrao("Frase_Aorta_Doppler_Normal");
    const QString renais = QStringLiteral("Doppler de Artérias Renais");
    // The kidneys, the renal arteries at the default velocities, the bladder (with the free meatus
    // on the urinary-tract subtypes) and a normal prostate of 3,0 cm each way.
    const QString rins = p + frasePadrao("Frase_Rins_Dimensoes_e_Parenquima_Normais") + QLatin1Char(' ')
        + frasePadrao("Frase_Rins_Sem_Calculos_Calicinais") + QLatin1Char(' ') + frasePadrao("Frase_Rins_Ausencia_de_Dilatacao_Pielocalicinal")
        + QLatin1Char(' ');
    // The two values fill the phrase's placeholders in order; both arteries stand at 100 because
    // the test leaves those fields untouched.
    const QString dopplerRenal =
        p + Preenche_Frase(frasePadrao("Frase_Rins_Doppler_Arterias_Renais_Normal"), QStringLiteral("100"), QStringLiteral("100"));
    const QString bexiga = p + frasePadrao("Frase_Bexiga_Normal");
    // Starts with a blank instead of p because it continues the bladder paragraph; it is added
    // straight after bexiga.
    const QString meatos = QLatin1Char(' ') + frasePadrao("Frase_Meatos_Ureterais_Livres");
    // The volume follows the ellipsoid formula, length x width x height x π/6: 3,0 x 3,0 x 3,0
    // gives 27 x 0,5236 = 14,1 cm³. The same rule gives 67,0 for the uterus (8 x 4 x 4) and 4,2
    // for each ovary (2 x 2 x 2). Changing a typed measure below means recalculating these texts.
    const QString prostata = p + Preenche_Frase(frasePadrao("Frase_Prostata_Default"), QStringLiteral("regulares")) + QLatin1Char(' ') + p
        + QStringLiteral("Medidas: 3,0 x 3,0 x 3,0 cm. Volume estimado em 14,1 cm³ (normal até 25,0 cm³).") + p
        + frasePadrao("Frase_Vesiculas_Seminais_Padrao") + QLatin1Char(' ') + p + QStringLiteral("Resíduo vesical pós-miccional ausente. ");
    const QString volumeNormal = QStringLiteral("\\par\\par Próstata com volume estimado em 14,1 cm³. ");
    // The uterus of 8,0 x 4,0 x 4,0 cm with an endometrium of 0,4 cm and the ovaries of 2,0 cm each
    // way, as typed below (menopause, the defaults); the free fluid, absent, in the abdominal or
    // the pelvic wording.
    const QString pelve = p
        + Preenche_Frase(frasePadrao("Frase_Utero_Medidas_e_Posicao"), QStringLiteral("anteversoflexão"), QStringLiteral(" normais,"),
                         QStringLiteral("8,0"), QStringLiteral("4,0"), QStringLiteral("4,0"), QStringLiteral("67,0"))
        + QStringLiteral(" (normal até 70,0 cm³). ") + frasePadrao("Frase_Utero_Homogeneo") + p
        + Preenche_Frase(frasePadrao("Frase_Endometrio_Normal"), QStringLiteral("0,4")) + p
        + Preenche_Frase(frasePadrao("Frase_Ovario_Direito_Medidas_e_Contornos"), QStringLiteral("2,0"), QStringLiteral("2,0"), QStringLiteral("2,0"),
                         QStringLiteral("4,2"))
        + QStringLiteral(" (normal até 5,0 cm³). ") + frasePadrao("Frase_Ovario_Ecotextura_Normal_do_Parenquima") + p
        + Preenche_Frase(frasePadrao("Frase_Ovario_Esquerdo_Medidas_e_Contornos"), QStringLiteral("2,0"), QStringLiteral("2,0"),
                         QStringLiteral("2,0"), QStringLiteral("4,2"))
        + QStringLiteral(" (normal até 5,0 cm³). ") + frasePadrao("Frase_Ovario_Ecotextura_Normal_do_Parenquima");
    // The two wordings are not interchangeable: subtypes that include the abdomen or urinary tract
    // use this one, and the pelvis-only subtypes 15 to 17 use the next.
    const QString semLiquido = p + frasePadrao("Frase_Ausencia_de_Liquido_Livre_no_Abdome");
    const QString semLiquidoNaPelve = p + frasePadrao("Frase_Ausencia_de_Liquido_Livre_na_Pelve");
    // clang-format off
    const QList<Caso> casos = {
        {0, QStringLiteral(" Ultrassonografia do Abdome Superior"), abdome, normal, superior},
        {1, QStringLiteral(" Ultrassonografia do Abdome Superior"), abdome, normal, superior + aorta + linfonodos},
        {2, QStringLiteral(" Ultrassonografia do Abdome Superior"), abdome, normal, superior + aorta + linfonodos + rins},
        {3, QStringLiteral(" Ultrassonografia do Abdome Total"), abdome, normal, superior + aorta + linfonodos + rins + bexiga + semLiquido},
        {4, QStringLiteral(" Ultrassonografia do Abdome Total e Pelve"), abdome, normal, superior + aorta + linfonodos + rins + bexiga + pelve + semLiquido},
        {5, QStringLiteral(" Ultrassonografia do Abdome Total e Pelve Transvaginal"), abdome, normal,
         superior + aorta + linfonodos + rins + bexiga + pelve + semLiquido},
        {6, QStringLiteral(" Ultrassonografia do Abdome Total e Próstata"), abdome, normal,
         superior + aorta + linfonodos + rins + bexiga + prostata + semLiquido},
        // Doppler subtypes tick the renal Doppler box, whose title has no leading blank; the subtype
        // without bladder leaves out the retroperitoneal lymph nodes.
        {7, renais, abdome, normal, aortaDoppler + rins + dopplerRenal},
        {8, renais, abdome, normal, aortaDoppler + linfonodos + rins + dopplerRenal + bexiga},
        {9, renais, abdome, normal, aortaDoppler + linfonodos + rins + dopplerRenal + bexiga + prostata},
        {10, renais, abdome, normal, aortaDoppler + linfonodos + rins + dopplerRenal + bexiga + pelve + semLiquido},
        {11, QStringLiteral(" Ultrassonografia do Aparelho Urinário"), abdome, normal, rins + bexiga + meatos},
        {12, QStringLiteral(" Ultrassonografia do Aparelho Urinário e Pelve"), abdome, normal, rins + bexiga + meatos + pelve + semLiquido},
        {13, QStringLiteral(" Ultrassonografia do Aparelho Urinário e Pelve Transvaginal"), abdome, normal, rins + bexiga + meatos + pelve + semLiquido},
        {14, QStringLiteral(" Ultrassonografia do Aparelho Urinário e Próstata"), abdome, normal, rins + bexiga + meatos + prostata},
        {15, QStringLiteral(" Ultrassonografia da Pelve"), frasePadrao("_Frase_Introdutoria_Pelve_Feminina_Suprapubica"), normal, bexiga + pelve + semLiquidoNaPelve},
        {16, QStringLiteral(" Ultrassonografia Pélvica Suprapúbica e Transvaginal"),
         frasePadrao("_Frase_Introdutoria_Pelve_Feminina_Suprapubica_e_Transvaginal"), normal, bexiga + pelve + semLiquidoNaPelve},
        {17, QStringLiteral(" Ultrassonografia Pélvica Transvaginal"), frasePadrao("_Frase_Introdutoria_Pelve_Feminina_Transvaginal"), normal,
         pelve + semLiquidoNaPelve},
        // A normal prostate exam ends its conclusion with the prostate volume sentence instead.
        {18, QStringLiteral(" Ultrassonografia da Bexiga e Próstata"), abdome, volumeNormal, bexiga + prostata},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.indice);
        // The restart comes before the subtype is chosen, because a form reset puts the combo box
        // back to index 3 and would undo the choice. It also keeps measures from the previous row
        // out of this one.
        form->btnReiniciar->click();
        form->cbUsAbdomeSubtipo->setCurrentIndex(c.indice);
        // The measures are typed, so no forgotten-measures question interrupts.
        const bool mm = form->Unidade_Aplicada_nos_Controles() == QLatin1String("mm");
        // clang-format off
        const QList<std::pair<QStringList, double>> medidas = {
            {{"nudProstata1", "nudProstata2", "nudProstata3"}, 3.0}, {{"nudUtero1"}, 8.0}, {{"nudUtero2", "nudUtero3"}, 4.0},
            {{"nudUteroEndometrio"}, 0.4},
            {{"nudOvarioDireito1", "nudOvarioDireito2", "nudOvarioDireito3", "nudOvarioEsquerdo1", "nudOvarioEsquerdo2", "nudOvarioEsquerdo3"}, 2.0}};
        // clang-format on
        for (const auto &[nomes, cm] : medidas)
            for (const QString &nome : nomes) {
                // The lookup goes by Qt object name, so the strings in the table must match the
                // names of the controls exactly.
                TCampoNumerico *campo = form->findChild<TCampoNumerico *>(nome);
                // Fields of organs the current subtype does not examine are disabled and stay
                // untouched, which lets one list of measures serve all rows.
                if (!campo->isEnabled())
                    continue;
                // The table holds centimetres, but the field expects the unit in use. An
                // endometrium of 0.4 is typed as "4" in millimetres, or as "0,4" with a decimal
                // comma in centimetres. Rounding removes any floating-point residue from the
                // multiplication.
                campo->setText(mm ? QString::number(qRound(cm * 10)) : QString::number(cm, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
                campo->pintarDePreto();
            }
        // Compares the full RTF string, blanks included. A mismatch does not end the loop, so the
        // remaining subtypes are still checked, and the trace names the index that failed.
        EXPECT_EQ(gerar(), esperado(c.titulo, c.introducao, c.normal, c.corpo));
    }
    // One code and one preview are expected per row, so both counts of 19 must change when a row
    // is added or removed.
    EXPECT_EQ(saida.codigosEntregues, QStringList(19, QStringLiteral("ABDOM")));
    EXPECT_EQ(saida.previsualizacoes, 19);
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
}

// A "yes" to a review question means the user wants to go back and correct the form, so the report
// is abandoned. A "no" lets it proceed.
TEST_F(LaudoAbdomeTeste, PerguntaRespondidaSimParaSemEntregarENaoContinua)
{
    definirGerais({{C::ConfigReiniciarFormulario, QStringLiteral("auto")}});
    // A block is registered with the section it belongs to, a callback for the findings and a
    // callback for the conclusions. The last one is left empty here.
    form->registrarBlocoDoLaudo({QStringLiteral("gbFigado"),
                                 [](TGeradorDeLaudo &g) {
                                     // The callback gets no answer back and goes straight on to
                                     // its sentence. Holding back the report after a "yes" is thus
                                     // the generator's job, not that of each block.
                                     g.perguntarRevisao(QStringLiteral("Rever o fígado?"));
                                     g.novaFrase(QStringLiteral("fígado"), QStringLiteral("Fígado revisto."));
                                 },
                                 {}});
    // Index 0 differs from the 3 that a reset restores, so the later checks can tell whether the
    // form was reset.
    form->cbUsAbdomeSubtipo->setCurrentIndex(0);
    dialogos->responder(ID_SIM);
    EXPECT_EQ(gerar(), QString());
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_EQ(dialogos->perguntas()[0].texto, QStringLiteral("Rever o fígado?"));
    EXPECT_EQ(dialogos->perguntas()[0].titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(dialogos->perguntas()[0].padrao, ID_SIM);
    EXPECT_EQ(form->cbUsAbdomeSubtipo->currentIndex(), 0) << "a stopped report resets nothing";
    EXPECT_EQ(saida.previsualizacoes, 0);

    dialogos->responder(ID_NAO);
    const QString laudo = gerar();
    // The breaks on both sides show that the liver paragraph holds this sentence and nothing else.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par Fígado revisto.\\par")));
    EXPECT_EQ(form->cbUsAbdomeSubtipo->currentIndex(), 3) << "\"auto\" resets the form after the hand-off";

    // An impossible-input message always stops.
    form->registrarBlocoDoLaudo(
        {QStringLiteral("gbVesicula"), [](TGeradorDeLaudo &g) { g.pararComMensagem(QStringLiteral("Medida impossível.")); }, {}});
    // This "no" is for the liver question, which still comes up first. Only then does the
    // gallbladder block run and stop the report with its message.
    dialogos->responder(ID_NAO);
    EXPECT_EQ(gerar(), QString());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Medida impossível."));
    // Still one delivery in total, the report that followed the "no" above.
    EXPECT_EQ(saida.laudosEntregues.size(), 1);
}

// Findings and conclusions must come out in the configured paragraph order, not in the order in
// which the blocks were registered. The liver is registered first, but the uterus leads the order.
TEST_F(LaudoAbdomeTeste, BlocosDeOrgaoSeguemAOrdemDosParagrafosEAsConclusoes)
{
    definirGerais({{C::Inserir_Tags_no_Laudo, QStringLiteral("true")}});
    // Organ keys are separated by asterisks, and the blocks below use the same keys, such as
    // "útero" and "fígado", to place their sentences.
    Ordem_dos_Paragrafos_USAbdome = QStringLiteral("útero*limitações_técnicas*fígado*vesícula_biliar*vias_biliares*pâncreas*baço*aorta_e_VCI*"
                                                   "rins*alças_intestinais*bexiga*próstata*DUM*ovários*"
                                                   "estruturas_avaliadas_com_preparo_intestinal*líquido_livre");
    // The order goes into the settings file as well as the global, so that applying the settings
    // again yields the same order.
    gravarArquivo(QStringLiteral("Velmora_US.ini"),
                  "[ConfiguracoesAbdome]\r\nOrdem_dos_Paragrafos_USAbdome=" + Ordem_dos_Paragrafos_USAbdome.toUtf8() + "\r\n");
    // Clearing the flag makes the form take up its settings again at the next FormPaint, now with
    // the new order.
    aplicado = false;
    form->FormPaint();
    form->registrarBlocoDoLaudo({QStringLiteral("gbFigado"), [](TGeradorDeLaudo &g) { g.novaFrase(QStringLiteral("fígado"), QStringLiteral("F1.")); },
                                 [](TGeradorDeLaudo &g) { g.conclusao(QStringLiteral("fígado"), QStringLiteral("CF."), QStringLiteral("figado")); }});
    form->registrarBlocoDoLaudo(
        {QStringLiteral("gbUtero"),
         [](TGeradorDeLaudo &g) {
             g.novaFrase(QStringLiteral("útero"), QStringLiteral("U1."));
             // Continues the paragraph opened by the previous call, which is why the text is later
             // searched for as "U1. U2." with a single blank.
             g.continuarFrase(QStringLiteral("útero"), QStringLiteral("U2."));
         },
         [](TGeradorDeLaudo &g) { g.conclusao(QStringLiteral("útero"), QStringLiteral("DIU."), QStringLiteral("diu"), false); }});
    // The uterus section is disabled in "US de Abdome Total": its block does not run.
    QString laudo = gerar();
    EXPECT_FALSE(laudo.contains(QStringLiteral("U1.")));
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par F1.\\par")));
    // Once an organ has a conclusion of its own, the closing sentence speaks of the rest of the
    // exam instead of declaring the whole exam normal.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par CF.\\par\\par Restante do exame sem particularidades. ")));
    // \v and \v0 switch RTF hidden text on and off, so the tag is stored in the document without
    // being displayed.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\v #figado\\v0 ")));

    form->cbUsAbdomeSubtipo->setCurrentIndex(4);
    // The untouched uterus, endometrium and ovaries are kept.
    for (int i = 0; i < 4; ++i)
        dialogos->responder(ID_NAO);
    laudo = gerar();
    EXPECT_LT(laudo.indexOf(QStringLiteral("U1. U2.")), laudo.indexOf(QStringLiteral("F1.")));
    EXPECT_LT(laudo.indexOf(QStringLiteral("DIU.")), laudo.indexOf(QStringLiteral("CF.")));
    // The tags do not follow the paragraph order: #figado stays ahead of #diu although the uterus
    // conclusion now comes first in the text.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\v #figado #diu\\v0 ")));
}

// Runs each restart setting once and reads the outcome from the subtype index: 3 after a reset, 11
// when the form was kept.
TEST_F(LaudoAbdomeTeste, PoliticaDeReinicioAposOLaudo)
{
    struct Caso {
        const char *politica;
        // Zero also serves as false in the tests below, which works because the ID_SIM and ID_NAO
        // values are not zero.
        int resposta; // 0: no question expected
        bool reinicia;
    };
    // The setting is compared case-sensitively: "AUTO" neither asks nor resets, just like
    // "manual", while "auto" resets without asking.
    for (const Caso &c :
         {Caso{"manual", 0, false}, Caso{"AUTO", 0, false}, Caso{"semiauto", ID_NAO, false}, Caso{"semiauto", ID_SIM, true}, Caso{"auto", 0, true}}) {
        SCOPED_TRACE(c.politica);
        // Drops the questions recorded in the previous round, so the counts below refer to this
        // policy alone.
        dialogos->limpar();
        definirGerais({{C::ConfigReiniciarFormulario, QLatin1String(c.politica)}});
        // The urinary-tract subtype has no uterus, ovary or prostate measures, so no question
        // about forgotten measures mixes with the restart question.
        form->cbUsAbdomeSubtipo->setCurrentIndex(11);
        if (c.resposta)
            dialogos->responder(c.resposta);
        // The report is delivered under every policy; the setting only affects what happens to the
        // form afterwards.
        EXPECT_FALSE(gerar().isEmpty());
        EXPECT_EQ(form->cbUsAbdomeSubtipo->currentIndex(), c.reinicia ? 3 : 11);
        if (c.resposta) {
            ASSERT_EQ(dialogos->perguntas().size(), 1);
            EXPECT_EQ(dialogos->perguntas()[0].texto, QStringLiteral("Limpar os dados do formulário?\r\n(ENTER = sim / ESC = não)"));
        } else {
            EXPECT_TRUE(dialogos->perguntas().isEmpty());
        }
    }
}

// Checks the title on its own through tituloDoLaudo() and decorarTitulo(), and generates a report
// only at the end, to see whether the title is written.
TEST_F(LaudoAbdomeTeste, TituloSufixosEDecoracao)
{
    form->chbIncluirDopplerSistemaPorta->setChecked(true);
    form->chbAbdomeIncluirDopplerRins->setChecked(true);
    EXPECT_EQ(form->tituloDoLaudo(),
              QStringLiteral(" Ultrassonografia do Abdome Total \\par Doppler do Sistema Porta\\par Doppler de Artérias Renais"));
    form->cbUsAbdomeSubtipo->setCurrentIndex(4);
    form->chbOvarioDireitoCisto2->setChecked(true);
    // Describing flow in an ovarian cyst is enough to add "com Doppler" to the main title, ahead
    // of the separate Doppler lines.
    form->cbDopplerCisto2Dir->setCurrentText(QStringLiteral("fluxo periférico"));
    EXPECT_TRUE(
        form->tituloDoLaudo().startsWith(QStringLiteral(" Ultrassonografia do Abdome Total e Pelve com Doppler \\par Doppler do Sistema Porta")));
    form->cbUsAbdomeSubtipo->setCurrentIndex(18);
    // A transrectal prostate exam asks whether to cite the bladder and the residue.
    dialogos->responder(ID_SIM);
    // Ticking this box raises the question at once, so its answer has to be queued beforehand.
    form->chbProstataTransretal->setChecked(true);
    form->chbProstataBiopsia->setChecked(true);
    // The whole title is compared: the bladder is no longer named, and neither Doppler line
    // follows, though both boxes were ticked earlier in the test.
    EXPECT_EQ(form->tituloDoLaudo(), QStringLiteral(" Ultrassonografia Transretal da Próstata com Biópsia"));

    definirGerais({{C::TituloSublinhado, QStringLiteral("true")}, {C::TituloMaiusculas, QStringLiteral("true")}});
    EXPECT_EQ(TGeradorDeLaudo::decorarTitulo(QStringLiteral(" Ultrassonografia do Abdome Total")),
              QStringLiteral("\\cf1 \\ul ULTRASSONOGRAFIA DO ABDOME TOTAL\\ulnone\\cf0"));

    IncluirTitulosUSAbdome = QStringLiteral("True");
    // The untouched prostate measures are kept.
    dialogos->responder(ID_NAO);
    const QString laudo = gerar();
    EXPECT_FALSE(laudo.contains(QStringLiteral("\\cf1"))) << "only exactly \"true\" writes the title";
}

// Generates a report for each of the three comparison choices: no earlier exam available,
// unchanged and changed.
TEST_F(LaudoAbdomeTeste, ComparacaoComExameAnterior)
{
    form->rbNaoDisponivel->setChecked(true);
    EXPECT_TRUE(gerar().contains(QStringLiteral("\\par\\par Exames anteriores não disponíveis para análise comparativa. ")));
    form->rbInalterado->setChecked(true);
    form->chbCitarDataExameAnterior->setChecked(true);
    // The day and month are both below 10, so the expected 05/02/2024 checks the zero padding as
    // well as the day-month order.
    form->dtpExameAnterior->setDate(QDate(2024, 2, 5));
    EXPECT_TRUE(gerar().contains(QStringLiteral("Ausência de modificações significativas em relação ao exame anterior de 05/02/2024. ")));
    form->rbAlterado->setChecked(true);
    form->chbCitarDataExameAnterior->setChecked(false);
    // Braces delimit groups in RTF, so typed ones must be written as hexadecimal escapes: {
    // becomes \'7b and } becomes \'7d. Left raw, they would disturb the structure of the document.
    form->edtDescricaoAlteracoes->setPlainText(QStringLiteral("cisto {novo}"));
    EXPECT_TRUE(gerar().contains(QStringLiteral("A comparação com o exame anterior demonstra cisto \\'7bnovo\\'7d")));
}

TEST_F(LaudoAbdomeTeste, BancoDeFrasesIlegivelNaoPoeMarcasNoLaudo)
{
    // Reference report, generated while the bank file is still in place. Since it is checked to
    // hold no undefined-phrase mark, equality with it later proves that the second report has none
    // either.
    const QString inteiro = gerar();
    ASSERT_FALSE(inteiro.isEmpty());
    ASSERT_FALSE(inteiro.contains(Frase_Nao_Definida()));
    // Another user's file, a folder in its place or a file cut short: the report stays whole.
    ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("frases.FRS"))));
    // A folder with the file's name makes the path exist while opening it as a file fails, which
    // is a different condition from a missing bank.
    ASSERT_TRUE(QDir().mkdir(caminho(QStringLiteral("frases.FRS"))));
    EXPECT_EQ(gerar(), inteiro);
    EXPECT_TRUE(dialogos->textos().isEmpty()) << "the bank read at start serves without a word";
}
