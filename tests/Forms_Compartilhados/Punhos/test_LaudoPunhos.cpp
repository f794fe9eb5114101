// The wrist report through the exam kit: one report typed out whole for each family (a normal
// right wrist, a left wrist with a ganglion cyst, both wrists with tendon, nerve and retinaculum
// findings), a table of the findings and conclusion sentences the report lists as edge cases, and
// what the physician types or the settings hold reaching the report escaped.

#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "KitDeExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Punhos/ConfigPunhos_Secao.h"
#include "Punhos/Form_Punhos.h"
#include "RtfReader.h"

#include <QTextDocument>

namespace {

const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
const QString kTitulo = QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Punho %1 \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
const QString kFlexoresNormais = QStringLiteral(
    "\\par\\par Tendões flexor longo do polegar, flexor radial do carpo, flexores superficiais e profundos dos dedos, e flexor palmar longo "
    "com ecotextura e espessura preservadas e contornos normais.");
const QString kExtensoresNormais = QStringLiteral(
    "\\par\\par Tendões extensores com ecotextura e espessura preservadas e contornos normais."
    "\\par\\par Ausência de líquido peritendíneo.");
const QString kNervoNormal = QStringLiteral("\\par\\par Nervo mediano de espessura, contornos e ecotextura normais.");

} // namespace

// The form measures in millimetres, the program's default unit; reports write centimetres.
class LaudoPunhosTeste : public KitDeExame<TFormPunhos>
{
protected:
    bool comTags() const override { return true; }
};

TEST_F(LaudoPunhosTeste, PunhoDireitoNormal)
{
    ajustar({{"rbUSPunhoDireito", "1"}});
    EXPECT_EQ(gerar(), kCabecalho + kTitulo.arg(QStringLiteral("direito")) + kFlexoresNormais + kExtensoresNormais
                           + QStringLiteral("\\par\\par Não foram caracterizadas lesões expansivas.") + kNervoNormal + kConclusao
                           + QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\v \\v0 \\cf0\\par\\par }"));
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("PUNHO"));
}

TEST_F(LaudoPunhosTeste, CistoSinovialDorsalNoPunhoEsquerdo)
{
    ajustar({{"rbUSPunhoEsquerdo", "1"}, {"chbPunhoCistoDorsalE", "1"}, {"nudPunhoCistoDorsal1E", "12"}, {"nudPunhoCistoDorsal2E", "8"},
             {"nudPunhoCistoDorsal3E", "5"}, {"cbbPunhoCistoDorsalLocalE", "IV e V"}, {"chbPunhoCistoDorsalComunicacaoArticularE", "1"}});
    EXPECT_EQ(gerar(), kCabecalho + kTitulo.arg(QStringLiteral("esquerdo")) + kFlexoresNormais + kExtensoresNormais
                           + QStringLiteral("\\par\\par Cisto de contornos regulares com finas septações em seu interior, localizado na face dorsal do "
                                            "punho, entre o IV e V compartimentos sinoviais dos extensores, medindo 1,2 x 0,8 x 0,5 cm. Apresenta "
                                            "comunicação com a articulação radiocárpica.")
                           + kNervoNormal + kConclusao
                           + QStringLiteral("\\par\\par Cisto na face dorsal do punho."
                                            "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                                            "\\cf0\\v #cisto_punho\\v0 \\cf0\\par\\par }"));
}

TEST_F(LaudoPunhosTeste, PunhosBilateraisComAchadosDiferentes)
{
    ajustar({// Right: one finger-flexor group, the first two extensor compartments, a thickened median
             // nerve with its area cited, a bulging retinaculum.
             {"chbFlexoresSuperficiaisDosDedosTendinopatiaD", "1"}, {"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"},
             {"rbNervoMedianoEspessadoD", "1"}, {"chbNervoMedianoCitarEspessuraD", "1"}, {"nudNervoMedianoEspessuraD", "12"},
             {"rbRetinaculoFlexoresAbauladoD", "1"},
             // Left: the fourth compartment alone, a volar cyst and a preserved retinaculum.
             {"chb_IV_tendinopatiaE", "1"}, {"chbPunhoCistoVentralE", "1"}, {"nudPunhoCistoVentral1E", "15"}, {"nudPunhoCistoVentral2E", "10"},
             {"nudPunhoCistoVentral3E", "7"}, {"rbRetinaculoFlexoresNormalE", "1"}});
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("direito"))
                  + QStringLiteral("\\par\\par Tendões flexores superficiais dos dedos hipoecogênicos, espessados e com líquido na bainha sinovial."
                                   "\\par\\par Demais tendões flexores com ecotextura e espessura preservadas e contornos normais."
                                   "\\par\\par Tendões abdutor longo do polegar, extensor curto do polegar, extensor longo radial do carpo e extensor "
                                   "curto radial do carpo hipoecogênicos, espessados e com líquido na bainha sinovial."
                                   "\\par\\par Demais tendões extensores com ecotextura e espessura preservadas e contornos normais."
                                   "\\par\\par Não foram caracterizadas lesões expansivas."
                                   "\\par\\par Nervo mediano espessado e heterogêneo, com área seccional de 12 mm² (normal até 10 mm²)."
                                   "\\par\\par Nota-se abaulamento do retináculo dos flexores.")
                  + kConclusao
                  + QStringLiteral("\\par\\par Tenossinovite dos flexores superficiais dos dedos."
                                   "\\par\\par Tenossinovite do I e II compartimentos extensores."
                                   "\\par\\par Sinais compatíveis com síndrome do túnel do carpo."
                                   "\\par\\par Abaulamento do retináculo dos flexores."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. \\cf0\\par "
                                   "\\par\\pard")
                  + kTitulo.arg(QStringLiteral("esquerdo")) + kFlexoresNormais
                  + QStringLiteral("\\par\\par Tendões extensor comum dos dedos e extensor do indicador hipoecogênicos, espessados e com líquido na "
                                   "bainha sinovial."
                                   "\\par\\par Demais tendões extensores com ecotextura e espessura preservadas e contornos normais."
                                   "\\par\\par Cisto de contornos regulares com finas septações em seu interior, localizado na face volar do punho, "
                                   "situado adjacente à artéria radial, próximo ao escafoide, medindo 1,5 x 1,0 x 0,7 cm.")
                  + kNervoNormal
                  + QStringLiteral("\\par\\par Retináculo dos flexores de aspecto preservado.") + kConclusao
                  + QStringLiteral("\\par\\par Tenossinovite do IV compartimento extensor."
                                   "\\par\\par Cisto na face volar do punho."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                                   "\\cf0\\v #tendinopatia #tendinopatia #sindrome_do_tunel_do_carpo #tendinopatia #cisto_punho\\v0 "
                                   "\\cf0\\par\\par }"));
}

// One findings or conclusion sentence of the right wrist, as the report lists its edge cases
// (texts after the final clean-up; sizes typed in millimetres, written in centimetres).
struct CasoDoPunho {
    const char *nome;
    std::vector<Ajuste> ajustes;
    std::vector<const char *> contem;
    std::vector<const char *> naoContem = {};
};

TEST_F(LaudoPunhosTeste, FrasesDosAchadosEDaConclusao)
{
    const CasoDoPunho casos[] = {
        {"um flexor: singular, os demais normais",
         {{"chbFlexorRadialCarpoTendinopatiaD", "1"}},
         {"\\par\\par Tendão flexor radial do carpo hipoecogênico, espessado e com líquido na bainha sinovial.\\par\\par Demais tendões "
          "flexores com ecotextura",
          "\\par\\par Tendões extensores com ecotextura e espessura preservadas e contornos normais.\\par\\par Não foram",
          "\\par\\par Tenossinovite do flexor radial do carpo.\\par\\par Restante do exame"},
         {"Ausência de líquido peritendíneo"}},
        {"um grupo de flexores dos dedos já é plural",
         {{"chbFlexoresProfundosDosDedosTendinopatiaD", "1"}},
         {"Tendões flexores profundos dos dedos hipoecogênicos, espessados", "Tenossinovite dos flexores profundos dos dedos."}},
        {"flexor longo do polegar e palmar longo",
         {{"chbFlexorLongoPolegarTendinopatiaD", "1"}, {"chbFlexorPalmarLongoTendinopatiaD", "1"}},
         {"Tendões flexor longo do polegar e flexor palmar longo hipoecogênicos, espessados",
          "Tenossinovite do flexor longo do polegar e flexor palmar longo."}},
        {"os cinco flexores: sem a frase dos demais",
         {{"chbFlexorLongoPolegarTendinopatiaD", "1"}, {"chbFlexorRadialCarpoTendinopatiaD", "1"},
          {"chbFlexoresSuperficiaisDosDedosTendinopatiaD", "1"}, {"chbFlexoresProfundosDosDedosTendinopatiaD", "1"},
          {"chbFlexorPalmarLongoTendinopatiaD", "1"}},
         {"Tendões flexor longo do polegar, flexor radial do carpo, flexores superficiais dos dedos, flexores profundos dos dedos e flexor "
          "palmar longo hipoecogênicos, espessados e com líquido na bainha sinovial.\\par\\par Tendões extensores",
          "Tenossinovite do flexor longo do polegar, flexor radial do carpo, flexores superficiais dos dedos, flexores profundos dos dedos e "
          "flexor palmar longo."},
         {"Demais tendões flexores"}},
        {"I, II, III e VI: o II e o III continuados",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_III_tendinopatiaD", "1"}, {"chb_VI_tendinopatiaD", "1"}},
         {"Tendões abdutor longo do polegar, extensor curto do polegar, extensor longo radial do carpo, extensor curto radial do carpo, "
          "extensor longo do polegar e extensor ulnar do carpo hipoecogênicos",
          "Tenossinovite do I, II, III e VI compartimentos extensores."}},
        {"II e VI: o II primeiro",
         {{"chb_II_tendinopatiaD", "1"}, {"chb_VI_tendinopatiaD", "1"}},
         {"Tendões extensor longo radial do carpo, extensor curto radial do carpo e extensor ulnar do carpo hipoecogênicos",
          "Tenossinovite do II e VI compartimentos extensores."}},
        {"I, II e VI: o II seguido só do VI não é continuado",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_VI_tendinopatiaD", "1"}},
         {"Tendões abdutor longo do polegar, extensor curto do polegar, extensor longo radial do carpo e extensor curto radial do carpo e "
          "extensor ulnar do carpo hipoecogênicos",
          "Tenossinovite do I, II e VI compartimentos extensores."}},
        {"I, II e III: o II seguido só do III não é continuado",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_III_tendinopatiaD", "1"}},
         {"extensor longo radial do carpo e extensor curto radial do carpo e extensor longo do polegar hipoecogênicos",
          "Tenossinovite do I, II e III compartimentos extensores."}},
        {"I e IV: a vírgula do IV vira \"e\" na conclusão",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_IV_tendinopatiaD", "1"}},
         {"Tendões abdutor longo do polegar, extensor curto do polegar, extensor comum dos dedos e extensor do indicador hipoecogênicos",
          "Tenossinovite do I e IV compartimentos extensores."}},
        {"III, IV e V",
         {{"chb_III_tendinopatiaD", "1"}, {"chb_IV_tendinopatiaD", "1"}, {"chb_V_tendinopatiaD", "1"}},
         {"Tendões extensor longo do polegar, extensor comum dos dedos, extensor do indicador e extensor do V dedo hipoecogênicos",
          "Tenossinovite do III, IV e V compartimentos extensores."}},
        {"só o I: dois tendões, plural",
         {{"chb_I_tendinopatiaD", "1"}},
         {"Tendões abdutor longo do polegar e extensor curto do polegar hipoecogênicos, espessados",
          "Tenossinovite do I compartimento extensor.", "\\par\\par Demais tendões extensores com ecotextura"}},
        {"só o V: singular",
         {{"chb_V_tendinopatiaD", "1"}},
         {"Tendão extensor do V dedo hipoecogênico, espessado e com líquido na bainha sinovial.", "Tenossinovite do V compartimento extensor."}},
        {"cinco compartimentos: ainda os demais",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_III_tendinopatiaD", "1"}, {"chb_IV_tendinopatiaD", "1"},
          {"chb_V_tendinopatiaD", "1"}},
         {"\\par\\par Demais tendões extensores com ecotextura", "Tenossinovite do I, II, III, IV e V compartimentos extensores."}},
        {"os seis compartimentos: sem os demais",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_III_tendinopatiaD", "1"}, {"chb_IV_tendinopatiaD", "1"},
          {"chb_V_tendinopatiaD", "1"}, {"chb_VI_tendinopatiaD", "1"}},
         {"extensor comum dos dedos, extensor do indicador, extensor do V dedo e extensor ulnar do carpo hipoecogênicos",
          "Tenossinovite do I, II, III, IV, V e VI compartimentos extensores."},
         {"Demais tendões extensores"}},
        {"nervo normal com área citada: só o texto, ainda normal",
         {{"chbNervoMedianoCitarEspessuraD", "1"}, {"nudNervoMedianoEspessuraD", "15"}},
         {"\\par\\par Nervo mediano de espessura, contornos e ecotextura normais, com área seccional de 15 mm² (normal até 10 mm²).",
          "\\par\\par Exame sem anormalidades detectáveis pelo método."},
         {"#"}},
        {"nervo espessado sem área",
         {{"rbNervoMedianoEspessadoD", "1"}},
         {"\\par\\par Nervo mediano espessado e heterogêneo.\\par", "\\par\\par Sinais compatíveis com síndrome do túnel do carpo.\\par",
          "#sindrome_do_tunel_do_carpo"}},
        {"cisto dorsal e volar no mesmo lado",
         {{"chbPunhoCistoDorsalD", "1"}, {"chbPunhoCistoVentralD", "1"}, {"chbPunhoCistoVentralComunicacaoArticularD", "1"}},
         {"entre o III e IV compartimentos sinoviais dos extensores, medindo 1,0 x 1,0 x 1,0 cm.\\par\\par Cisto de contornos",
          "próximo ao escafoide, medindo 1,0 x 1,0 x 1,0 cm. Apresenta comunicação com a articulação radiocárpica.\\par",
          "\\par\\par Cisto na face dorsal do punho.\\par\\par Cisto na face volar do punho.\\par", "\\v #cisto_punho #cisto_punho\\v0"},
         {"Não foram caracterizadas"}},
        {"retináculo aspecto normal: achado sem conclusão",
         {{"rbRetinaculoFlexoresNormalD", "1"}},
         {"\\par\\par Retináculo dos flexores de aspecto preservado.", "\\par\\par Exame sem anormalidades"}},
        {"retináculo descontínuo, sem etiqueta",
         {{"rbRetinaculoFlexoresDescontinuoD", "1"}},
         {"\\par\\par Nota-se descontinuidade do retináculo dos flexores (status pós cirúrgico).",
          "\\par\\par Descontinuidade do retináculo dos flexores.\\par\\par Restante do exame"},
         {"#"}},
    };
    for (const CasoDoPunho &c : casos) {
        SCOPED_TRACE(c.nome);
        form->btnReiniciar->click();
        ajustar({{"rbUSPunhoDireito", "1"}});
        ajustar(c.ajustes);
        const QString laudo = gerar();
        for (const char *t : c.contem)
            EXPECT_TRUE(laudo.contains(QString::fromUtf8(t))) << t << "\n" << laudo.toStdString();
        for (const char *t : c.naoContem)
            EXPECT_FALSE(laudo.contains(QString::fromUtf8(t))) << t << "\n" << laudo.toStdString();
    }
}

TEST_F(LaudoPunhosTeste, ConfiguracoesDoNervoEOrdemDosParagrafos)
{
    ajustar({{"rbUSPunhoDireito", "1"}, {"rbNervoMedianoEspessadoD", "1"}, {"chbNervoMedianoCitarEspessuraD", "1"},
             {"nudNervoMedianoEspessuraD", "12"}, {"rbRetinaculoFlexoresAbauladoD", "1"}, {"chbFlexorRadialCarpoTendinopatiaD", "1"}});
    AreaMaxNervoMediano = QStringLiteral("9");
    EXPECT_TRUE(gerar().contains(QStringLiteral("com área seccional de 12 mm² (normal até 9 mm²).")));
    CitarValoresNormaisNervoMediano = QStringLiteral("TRUE");
    EXPECT_TRUE(gerar().contains(QStringLiteral("Nervo mediano espessado e heterogêneo, com área seccional de 12 mm².\\par")));
    // The tendinopathy noun of the settings does not reach the wrist report.
    ExpressaoPreferidaTendinopatia_Punho = QStringLiteral("Tendinite");
    // Findings and conclusion items both follow the paragraph order.
    Ordem_dos_Paragrafos_USPunhos = QStringLiteral("retináculo_dos_flexores*nervo_mediano*cistos*tendões_extensores*tendões_flexores");
    const QString laudo = gerar();
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\qj\\cf2\\par\\par Nota-se abaulamento do retináculo dos flexores.\\par\\par Nervo mediano "
                                              "espessado")))
        << laudo.toStdString();
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\b0 \\par\\par Abaulamento do retináculo dos flexores.\\par\\par Sinais compatíveis com "
                                              "síndrome do túnel do carpo.\\par\\par Tenossinovite do flexor radial do carpo.\\par\\par Restante")))
        << laudo.toStdString();
    EXPECT_FALSE(laudo.contains(QStringLiteral("Tendinite")));
}

TEST_F(LaudoPunhosTeste, LadoOcultoNaoEntraNoLaudo)
{
    ajustar({{"chbPunhoCistoVentralE", "1"}, {"rbUSPunhoDireito", "1"}});
    QString laudo = gerar();
    EXPECT_FALSE(laudo.contains(QStringLiteral("face volar"))) << laudo.toStdString();
    EXPECT_FALSE(laudo.contains(QStringLiteral("esquerdo")));
    EXPECT_TRUE(controle<QCheckBox>("chbPunhoCistoVentralE")->isChecked());
    ajustar({{"rbUSPunhoEsquerdo", "1"}});
    laudo = gerar();
    EXPECT_TRUE(laudo.contains(QStringLiteral("localizado na face volar do punho")));
    EXPECT_FALSE(laudo.contains(QStringLiteral("direito")));
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\viewkind4\\uc1\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Punho esquerdo")));
}

TEST_F(LaudoPunhosTeste, ChavesDeTituloEConclusao)
{
    IncluirTituloUSPunhos = QStringLiteral("false");
    ajustar({{"rbUSPunhoDireito", "1"}});
    EXPECT_FALSE(gerar().contains(QStringLiteral("Ultrassonografia do Punho")));
    ajustar({{"rbUSPunhoBilateral", "1"}});
    QString laudo = gerar();
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\cf1 Ultrassonografia do Punho direito \\cf0")));
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\cf1 Ultrassonografia do Punho esquerdo \\cf0")));

    // Not concluded: no heading, no normal conclusion and no tags even with findings.
    USPunho_Concluir = QStringLiteral("");
    ajustar({{"chb_III_tendinopatiaD", "1"}, {"chbPunhoCistoDorsalE", "1"}});
    laudo = gerar();
    EXPECT_FALSE(laudo.contains(QStringLiteral("CONCLUSÃO")));
    EXPECT_FALSE(laudo.contains(QStringLiteral("#")));
    EXPECT_FALSE(laudo.contains(QStringLiteral("Tenossinovite")));
    EXPECT_FALSE(laudo.contains(QStringLiteral("sem anormalidades")));
    EXPECT_TRUE(laudo.contains(QStringLiteral("Tendão extensor longo do polegar hipoecogênico")));
}

TEST_F(LaudoPunhosTeste, ConclusoesEmMaiusculasPorLado)
{
    using C = Configuracoes::Chave;
    definirGerais({{C::TextoDaConclusaoEmMaiusculas, QStringLiteral("true")}});
    ajustar({{"chbFlexoresSuperficiaisDosDedosTendinopatiaE", "1"}});
    const QString laudo = gerar();
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\cf0\\par"))) << laudo.toStdString();
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par TENOSSINOVITE DOS FLEXORES SUPERFICIAIS DOS DEDOS.\\par\\par RESTANTE DO EXAME")))
        << laudo.toStdString();
    for (const char *marcador : {"$*", "*$", "&*", "*&"})
        EXPECT_FALSE(laudo.contains(QLatin1String(marcador))) << marcador;
}

TEST_F(LaudoPunhosTeste, TextoDigitadoChegaEscapadoAoLaudo)
{
    // The location of a dorsal cyst is typed by the physician; so are the settings texts.
    ajustar({{"rbUSPunhoDireito", "1"}, {"chbPunhoCistoDorsalD", "1"}, {"cbbPunhoCistoDorsalLocalD", "{II} e \\III}"},
             {"rbNervoMedianoEspessadoD", "1"}, {"chbNervoMedianoCitarEspessuraD", "1"}});
    TituloUSPunhos = QStringLiteral("Punho {x}\\");
    ConclusaoPreferidaCistoDorsalPunho = QStringLiteral("Cisto \\b {dorsal}.");
    ConclusaoPreferidaTunelDoCarpo = QStringLiteral("Túnel}");
    AreaMaxNervoMediano = QStringLiteral("1{0");
    FraseDemaisAchadosNormaisPunhos = QStringLiteral("Resto {normal}.");
    const QString laudo = gerar();
    for (const char *escapado : {"entre o \\'7bII\\'7d e \\'5cIII\\'7d compartimentos", "Punho \\'7bx\\'7d\\'5c direito",
                                 "Cisto \\'5cb \\'7bdorsal\\'7d.", "Túnel\\'7d", "(normal até 1\\'7b0 mm²)", "Resto \\'7bnormal\\'7d."})
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(escapado))) << escapado << "\n" << laudo.toStdString();
    int nivel = 0;
    for (qsizetype i = 0; i < laudo.size(); ++i) {
        if (laudo.at(i) == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        nivel += laudo.at(i) == QLatin1Char('{') ? 1 : laudo.at(i) == QLatin1Char('}') ? -1 : 0;
        ASSERT_GE(nivel, 0) << i;
    }
    EXPECT_EQ(nivel, 0);
}

TEST_F(LaudoPunhosTeste, FrasesDaSecaoComSeusTextosPadrao)
{
    const std::vector<std::pair<const char *, const char *>> frases = {
        {"Frase_Punho_Retinaculo_dos_Flexores_Descontinuo", "Nota-se descontinuidade do retináculo dos flexores (status pós cirúrgico)."},
        {"Frase_Punho_Retinaculo_dos_Flexores_Abaulado", "Nota-se abaulamento do retináculo dos flexores."},
        {"Frase_Punho_Retinaculo_dos_Flexores_Normal", "Retináculo dos flexores de aspecto preservado."},
        {"Frase_Punho_Nervo_Mediano_Espessado", "Nervo mediano espessado e heterogêneo."},
        {"Frase_Punho_Nervo_Mediano_Normal", "Nervo mediano de espessura, contornos e ecotextura normais."},
        {"_Frase_Introdutoria_Punhos", ""},
        {"Frase_Tendinopatia_Punho", "hipoecogênico, espessado e com líquido na bainha sinovial."},
        {"Frase_Tendinopatia_Punho_no_Plural", "hipoecogênicos, espessados e com líquido na bainha sinovial."},
        {"Frase_Tendao_Normal_Punho", "com ecotextura e espessura preservadas e contornos normais."},
        {"Frase_Cisto_Face_Dorsal_do_Punho",
         "Cisto de contornos regulares com finas septações em seu interior, localizado na face dorsal do punho, entre o %1 compartimentos "
         "sinoviais dos extensores, medindo %2 x %3 x %4 cm."},
        {"Frase_Cisto_Face_Volar_do_Punho",
         "Cisto de contornos regulares com finas septações em seu interior, localizado na face volar do punho, situado adjacente à "
         "artéria radial, próximo ao escafoide, medindo %1 x %2 x %3 cm."},
        {"Frase_Ausencia_de_Cistos_no_Punho", "Não foram caracterizadas lesões expansivas."},
        {"Frase_Ausencia_de_Liquido_Peritendineo_no_Punho", "Ausência de líquido peritendíneo."},
    };
    TRelatorioRTF relatorio;
    TGeradorDeLaudo g(relatorio, QStringLiteral("\\par "));
    g.lerFrases(QStringLiteral("Frases_Punho"));
    EXPECT_EQ(Chaves_da_Secao(QStringLiteral("Frases_Punho")).size(), qsizetype(frases.size()));
    for (const auto &[chave, texto] : frases)
        EXPECT_EQ(g.frase(QLatin1String(chave)), QString::fromUtf8(texto)) << chave;
}

TEST_F(LaudoPunhosTeste, FraseEditadaNoBancoEntraNoProximoLaudo)
{
    ajustar({{"rbUSPunhoEsquerdo", "1"}, {"chb_VI_tendinopatiaE", "1"}});
    editarFrase(QStringLiteral("Frases_Punho"), QStringLiteral("Frase_Tendinopatia_Punho"), QStringLiteral("com tenossinovite."));
    editarFrase(QStringLiteral("Frases_Punho"), QStringLiteral("_Frase_Introdutoria_Punhos"), QStringLiteral("Exame realizado com transdutor linear."));
    const QString laudo = gerar();
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\qj\\cf2\\par\\par Exame realizado com transdutor linear.\\par\\par Tendões flexor longo")))
        << laudo.toStdString();
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par Tendão extensor ulnar do carpo com tenossinovite.\\par\\par Demais tendões extensores")));
    // The conclusion still names the compartment once the edited phrase is taken off.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par Tenossinovite do VI compartimento extensor.\\par\\par Restante")));
}

TEST_F(LaudoPunhosTeste, ConclusoesEmTabelaNosDoisLadosLidasPeloProgramaComoEscritas)
{
    using C = Configuracoes::Chave;
    const QString sim = QStringLiteral("true");
    definirGerais({{C::Conclusao_dentro_de_Tabela, sim}, {C::TextoDaConclusaoEmMaiusculas, sim}, {C::TextoDaConclusaoEmNegrito, sim},
                   {C::LaudoEmItalico, sim}});
    ajustar({{"rbNervoMedianoEspessadoD", "1"}, {"chbPunhoCistoDorsalE", "1"}, {"rbInalterado", "1"}});
    const QString laudo = gerar();
    EXPECT_EQ(laudo.count(QStringLiteral("\\trowd")), 2);
    EXPECT_EQ(laudo.count(QStringLiteral("\\cell\\row}")), 2);
    QTextDocument documento;
    ASSERT_TRUE(RtfReader().ler(laudo, &documento));
    const QString texto = documento.toPlainText();
    for (const char *t : {"SINAIS COMPATÍVEIS COM SÍNDROME DO TÚNEL DO CARPO.", "CISTO NA FACE DORSAL DO PUNHO.",
                          "Nervo mediano espessado e heterogêneo.", "Ausência de modificações significativas em relação ao exame anterior ."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

TEST_F(LaudoPunhosTeste, SobDepuradorSoAsFrasesVerificadasParamOLaudo)
{
    // The retinaculum and nerve sentences are left out of the check.
    editarFrase(QStringLiteral("Frases_Punho"), QStringLiteral("Frase_Punho_Retinaculo_dos_Flexores_Normal"), QStringLiteral("**NAO_DEFINIDA** r"));
    editarFrase(QStringLiteral("Frases_Punho"), QStringLiteral("Frase_Punho_Nervo_Mediano_Normal"), QStringLiteral("**NAO_DEFINIDA** n"));
    Definir_Depurador_Presente([] { return true; });
    dialogos->limpar();
    EXPECT_FALSE(gerar().isEmpty());
    EXPECT_TRUE(dialogos->textos().isEmpty());
    // A cyst phrase is checked: nothing is handed off.
    editarFrase(QStringLiteral("Frases_Punho"), QStringLiteral("Frase_Ausencia_de_Cistos_no_Punho"), QStringLiteral("Cistos: **NAO_DEFINIDA**"));
    EXPECT_EQ(gerar(), QString());
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Erro: há ao menos uma frase com expressão \"**NAO_DEFINIDA**\"")});
    Definir_Depurador_Presente({});
}

TEST_F(LaudoPunhosTeste, MedidaVaziaDoCistoParaOLaudoComMensagem)
{
    // An emptied size of a ticked cyst stops the report with a message; nothing is handed off and
    // the form keeps what was typed.
    ajustar({{"rbUSPunhoDireito", "1"}, {"chbPunhoCistoVentralD", "1"}});
    controle<TCampoNumerico>("nudPunhoCistoVentral2D")->findChild<QLineEdit *>()->setText(QString());
    dialogos->limpar();
    EXPECT_EQ(gerar(), QString());
    EXPECT_EQ(dialogos->textos(),
              QStringList{QStringLiteral("Há uma medida vazia ou inválida na seção \"Cistos\". Corrija-a e gere o laudo novamente.")});
    EXPECT_TRUE(controle<QCheckBox>("chbPunhoCistoVentralD")->isChecked());
    // An unticked cyst's sizes are not read.
    ajustar({{"chbPunhoCistoVentralD", "0"}});
    dialogos->limpar();
    EXPECT_TRUE(gerar().contains(QStringLiteral("Não foram caracterizadas lesões expansivas.")));
    EXPECT_TRUE(dialogos->textos().isEmpty());
}
