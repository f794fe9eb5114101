// The single-pregnancy obstetric report driven through the form by object names: three reports
// typed out whole (a 29-week fetus with biometry, weight, indices and Doppler; a first-trimester
// embryo with heartbeat, yolk sac and nuchal translucency; an early exam with the sac only, dated by
// the menstrual date and a previous exam and compared with it), the stops that hand nothing off, and
// the wording cases of the report's edge-case lists.

#include "Comum/Configuracoes.h"
#include "IniFile.h"
#include "KitDoLaudoObstetrico.h"
#include "Moldura/SaidaDoLaudo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

} // namespace

// Fixture for the single-fetus report. A case runs in a fixed order: iniciarCaso fills the form
// through tudoDigitado and queues the answers for the message boxes, ajustar puts the case's own
// values on top, and gerar returns the RTF handed off, or an empty string when the form stopped.
// Tests that need another step between these calls make them one by one instead of using laudo.
class LaudoObstetricoTeste : public KitDoLaudoObstetrico
{
protected:
    // Each Ajuste is an object name and the text to give that control. The answers are for boxes
    // that ask something; a case that expects no question leaves them out.
    QString laudo(const std::vector<Ajuste> &ajustes, const std::vector<int> &respostas = {})
    {
        // The filling must come before the adjustments: the other way round, tudoDigitado could
        // write its standard values over those of the case. Measures that a test does not name but
        // finds in its report, such as the 2,3 of the uterine arteries, come from this filling.
        iniciarCaso([this] { tudoDigitado(); }, respostas);
        ajustar(ajustes);
        return gerar();
    }
    // Changes settings in the obstetric section of the settings file in the middle of a test. They
    // stay for the following reports of the same test, so a test that needs the former value
    // writes it back.
    void escreverSecao(const QList<std::pair<const char *, const char *>> &valores)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        // Keys go through QLatin1String and so must stay plain ASCII; values are read as UTF-8 and
        // may carry accents.
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesUSObstetrico"), QLatin1String(chave), QString::fromUtf8(valor));
        // The flag is cleared after the file is written and before the paint handler is called by
        // hand, so that the new values are already there when the form goes through its settings
        // again.
        aplicado = false;
        form->FormPaint();
    }
    // Blanks the line edit inside the numeric field, leaving it with no text at all, which is a
    // different case from a typed zero. The stops test has one message for blank measures and
    // another for "0,00".
    void esvaziar(const char *nome) { controle<TCampoNumerico>(nome)->findChild<QLineEdit *>()->setText(QString()); }
};

// The full second and third trimester report, compared character by character, so spacing and RTF
// control words count as much as the wording. The subtype is not chosen here: the filled form
// already stands on the later trimesters.
TEST_F(LaudoObstetricoTeste, SegundoTrimestreComBiometriaPesoIndicesEDoppler)
{
    // The derived figures follow from the typed measures: 74/95 gives 77,89%, 270/250 gives 1,08,
    // 55/250 gives 22,00 and 0,62/0,84 gives 0,74. From 01/06/2026 to the fixture's day,
    // 13/12/2026, there are 195 days, hence 27 weeks and 6 days. The CC/CA range is that of week
    // 29, the biometric age, and not that of week 27 given by the menstrual date.
    const QString esperado =
        inicio(QStringLiteral("Ultrassonografia Obstétrica com Doppler"))
        + QStringLiteral(
            "\\par D.U.M.:01/06/2026   I.G. estimada pela D.U.M. em 27 semanas e 6 dias.\\par "
            "\\par Feto único, em situação longitudinal, apresentação cefálica, com dorso à esquerda."
            "\\par Coluna vertebral de aspecto normal.\\par Corte de quatro câmaras cardíacas de aspecto normal."
            "\\par Batimentos cardíacos rítmicos com frequência de 135 bpm.\\par Movimentação fetal ativa presente."
            "\\par Cordão umbilical com duas artérias e uma veia."
            "\\par \\par\\b Biometria fetal:\\b0"
            "\\par\\tblstart#{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx5300\\cellx7654\\pard\\intbl  "
            "Diâmetro biparietal (DBP):\\cell 74 mm\\cell\\row} "
            "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx5300\\cellx7654\\pard\\intbl "
            "Diâmetro occipitofrontal (DOF):\\cell 95 mm\\cell\\row} "
            "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx5300\\cellx7654\\pard\\intbl "
            "Circunferência cefálica (CC):\\cell 270 mm\\cell\\row} "
            "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx5300\\cellx7654\\pard\\intbl "
            "Circunferência abdominal (CA):\\cell 250 mm\\cell\\row} "
            "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx5300\\cellx7654\\pard\\intbl "
            "Comprimento umeral:\\cell 50 mm\\cell\\row} "
            "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx5300\\cellx7654\\pard\\intbl "
            "Comprimento femoral:\\cell 55 mm\\cell\\row} "
            "\\tblend#\\pard\\sl276\\slmult0\\qj\\cf2 "
            "\\par \\par\\b Índices biométricos:\\b0"
            "\\par Índice cefálico: 77,89% (normal de 70 a 86)"
            "\\par Relação CC/CA: 1,08 (p5=0,99; p95=1,21 para 29 sem)"
            "\\par Relação CF/CA: 22,00 (normal de 20 a 24)"
            "\\par\\par Peso fetal estimado em 1.379,4 g segundo Shepard (margem de erro de +/- 15%)."
            "\\par Placenta com inserção corporal posterior, compatível com grau II de Grannun. Espessura de 30 mm."
            "\\par Líquido amniótico com volume normal."
            "\\par \\par\\b DOPPLER:\\b0"
            "\\par \\b - Artéria uterina direita:\\b0\\par Ausência de incisura protodiastólica."
            "\\par Relação S/D: 2,3\\par Índice de resistência (IR): 0,65"
            "\\par \\b - Artéria uterina esquerda:\\b0\\par Ausência de incisura protodiastólica."
            "\\par Relação S/D: 2,3\\par Índice de resistência (IR): 0,65"
            "\\par \\b - Artérias umbilicais:\\b0\\par Fluxo de padrão normal, com diástole preservada."
            "\\par Relação S/D: 2,9\\par Índice de resistência (IR): 0,62\\par Índice de pulsatilidade (IP): 1,02"
            "\\par \\b - Artéria cerebral média:\\b0\\par Fluxo de padrão normal, com alta resistência."
            "\\par Relação S/D: 3,5\\par Índice de resistência (IR): 0,84"
            "\\par IR a. umbilical / IR a. c. média: 0,74.")
        + kConclusao
        + QStringLiteral("\\par Idade gestacional estimada em 29 semanas e 1 dia pela biometria (+/-10 dias)."
                         "\\par Desenvolvimento adequado para a idade gestacional."
                         "\\par Avaliação Dopplervelocimétrica sem anormalidades demonstráveis.")
        + kFim;
    // clang-format off
    const QString rtf = laudo({{"rbObstIncluirDUM", "1"}, {"dtpDUMObstetrico", "01/06/2026"},
                               {"nudObstDBP", "74"}, {"nudObstDOF", "95"}, {"nudObstCC", "270"}, {"nudObstCA", "250"},
                               {"nudObstUmero", "50"}, {"nudObstFemur", "55"}, {"nudObstBPM", "135"}, {"nudObstPlacentaEspessura", "30"},
                               {"chbIncluirDopplerObstetrico", "1"}, {"nudRIArtUmbilicais", "0,62"}, {"chbCitarIPArtUmbilicais", "1"},
                               {"nudIPArtUmbilicais", "1,02"}, {"nudRIArtCerebrMedia", "0,84"},
                               {"chbConcluirDesenvolvimentoNormal", "1"}, {"chbConcluirDopplerObstetricoComoNormal", "1"}});
    // clang-format on
    EXPECT_EQ(rtf, esperado);
    // The code goes to the output beside the text, so the RTF comparison above would not notice a
    // wrong one.
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("OBSTE"));
    EXPECT_FALSE(saida.observacaoDeTranslucencia);
    // No box at all: neither a stop nor the question about untouched measures, which shows that
    // the filling left no measure pending.
    EXPECT_EQ(dialogos->textos(), QStringList());
}

// The full first-trimester report with its optional parts switched on: route, corpus luteum
// measures, nuchal translucency and the trisomy risk. The title gains "com Translucência Nucal"
// because the translucency is cited; the sac-only report further down has the shorter title.
TEST_F(LaudoObstetricoTeste, PrimeiroTrimestreComEmbriaoBatimentosVesiculaETranslucencia)
{
    // The mean sac diameter is (45 + 40 + 42) / 3 = 42,3 mm, and the corpus luteum volume of 4,2
    // cm³ is that of an ellipsoid with three axes of 2,0 cm. At 12 weeks and 1 day the report
    // already says "Feto" and not "Embrião".
    const QString esperado = inicio(QStringLiteral("Ultrassonografia Obstétrica (1º trimestre) com Translucência Nucal"))
        + QStringLiteral("\\par Exame realizado por via transvaginal."
                         "\\par D.U.M.: ignorada   \\par\\par Útero com contornos regulares e ecotextura homogênea, medindo 8,0 x 4,0 x 4,0 cm. "
                         "Colo uterino de aspecto normal, com orifício interno fechado."
                         "\\par Presença de saco gestacional em localização fúndica na cavidade uterina, com contornos regulares e paredes "
                         "normoecogênicas, medindo 45,0 x 40,0 x 42,0 mm."
                         "\\par Não há sinais de descolamento ovular."
                         "\\par Diâmetro médio do saco gestacional (DMSG)= 42,3 mm."
                         "\\par Trofoblasto com inserção anterior."
                         "\\par Feto único, com comprimento cabeça-nádega (CCN) de 55,0 mm."
                         "\\par Atividade cardíaca presente com frequência de 160 bpm Movimentação ativa presente."
                         "\\par Vesícula vitelina de aspecto normal.\\par Osso nasal presente."
                         "\\par Translucência nucal mensurada em 1,2 mm."
                         "\\par A espessura da TN mensurada modifica o risco de trissomia do cromossomo 21 pela idade materna de 1/250 para "
                         "o risco corrigido de 1/1200."
                         "\\par Corpo lúteo gestacional situado no ovário direito, medindo 2,0 x 2,0 x 2,0 cm (volume = 4,2 cm³).")
        + kConclusao
        + QStringLiteral("\\par Idade gestacional estimada em 12 semanas e 1 dia pela biometria (+/-3 dias)."
                         "\\par Espessura normal da translucência nucal.")
        + kFim;
    // clang-format off
    const QString rtf = laudo({{"cbUsObstetricoSubtipo", "US Obstétrico 1º trimestre"}, {"cbUSObst1TrimViaDeAvaliacao", "transvaginal"},
                               {"nudUSObst1TrimSG1", "45"}, {"nudUSObst1TrimSG2", "40"}, {"nudUSObst1TrimSG3", "42"},
                               {"cbUSObst1TrimTrofoblasto", "anterior"}, {"nudUSObst1TrimCCN", "55"}, {"nudUSObst1TrimBPM", "160"},
                               {"chbUSObst1TrimMovimentacaoAtiva", "1"}, {"cbObst1OssoNasal", "presente"},
                               {"chbUSObst1TrimCitarTranslucencia", "1"}, {"nudUSObst1TrimTranslucencia", "1,2"},
                               {"chbUSObst1TrimCitarRiscoParaTrissomia", "1"}, {"nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna", "250"},
                               {"nudUSObst1TrimRiscoParaTrissomiaPelaTN", "1200"}, {"cbUSObst1TrimCistoLuteo", "direito"},
                               {"chbUSObst1TrimCitarMedidasCorpoLuteo", "1"}, {"chbConcluirTranslucenciaNucalComoNormal", "1"}});
    // clang-format on
    EXPECT_EQ(rtf, esperado);
    // Translucency cited with its observation: the hand-off closes the report with "OBSTN.PLD".
    EXPECT_TRUE(saida.observacaoDeTranslucencia);
}

// An exam with no embryo to measure, dated by three sources at once: menstrual date, previous exam
// and sac. The corrected age is chosen as the exam's age, which brings up a question; the ID_SIM
// passed at the end answers it. The conclusion then gives both the previous exam's age and the
// current biometry's.
TEST_F(LaudoObstetricoTeste, ExameInicialSoComSacoDatadoPorExameAnteriorEComparado)
{
    // From 01/11/2026 to 13/12/2026 there are 42 days, the 6 weeks shown, and 280 days from the
    // same date lead to 08/08/2027. The corrected age is also 6 weeks on the day of this exam, not
    // on 06/12/2026, which is why its due date is the same.
    const QString esperado = inicio(QStringLiteral("Ultrassonografia Obstétrica (1º trimestre)"))
        + QStringLiteral("\\par D.U.M.:01/11/2026   I.G. estimada pela D.U.M. em 6 semanas.\\par "
                         "Data provável do parto pela D.U.M.: 08/08/2027\\par "
                         "I.G. corrigida por ultrassonografia anterior de 06/12/2026 estimada em 6 semanas.\\par "
                         "Data provável do parto pela I.G. corrigida: 08/08/2027\\par "
                         "\\par Útero com contornos regulares e ecotextura homogênea. Colo uterino de aspecto normal, com orifício interno fechado."
                         "\\par Presença de saco gestacional em localização fúndica na cavidade uterina, com contornos regulares e paredes "
                         "normoecogênicas, medindo 10,0 x 10,0 x 10,0 mm."
                         "\\par Não há sinais de descolamento ovular."
                         "\\par Diâmetro médio do saco gestacional (DMSG)= 10,0 mm."
                         "\\par Embrião não caracterizado no presente exame.\\par Vesícula vitelina de aspecto normal.")
        + kConclusao
        + QStringLiteral("\\par Idade gestacional estimada em 6 semanas com base na ultrassonografia anterior de 06/12/2026 e em 6 semanas "
                         "com base na biometria atual."
                         "\\par Embrião não caracterizado no presente estudo."
                         "\\par Desenvolvimento normal em relação ao exame anterior de 06/12/2026.")
        + kFim;
    // clang-format off
    const QString rtf = laudo({{"cbUsObstetricoSubtipo", "US Obstétrico 1º trimestre"}, {"rbObstIncluirDUM", "1"},
                               {"dtpDUMObstetrico", "01/11/2026"}, {"chbCitarDPPpelaDUM", "1"}, {"chbCorrigirIGPorExameAnterior", "1"},
                               {"dtpDataExameAnteriorParaIGCorrigida", "06/12/2026"}, {"chbCitarDPPpelaIGCorrigida", "1"},
                               {"chbUsarIGCorrigidaComoIGDoExameAtual", "1"}, {"chbUSObst1TrimCitarMedidasUtero", "0"},
                               {"chbUSObst1TrimEmbriaoIndetectavel", "1"}, {"rbInalterado", "1"}, {"chbCitarDataExameAnterior", "1"},
                               {"dtpExameAnterior", "06/12/2026"}},
                              {ID_SIM});
    // clang-format on
    EXPECT_EQ(rtf, esperado);
}

// Every stop shows its message, hands nothing off and leaves the editor and the flag as they were.
TEST_F(LaudoObstetricoTeste, ParadasNaoEntregamNada)
{
    const char *primeiro = "US Obstétrico 1º trimestre";
    // clang-format off
    const struct {
        // Printed by SCOPED_TRACE when a check fails, to tell which row of the table it was.
        const char *nome;
        // Applied over the complete form, so each row carries only what causes its stop. Ticking
        // the correction without giving the earlier exam's date is a row of its own, because the
        // corrected age has then not been calculated.
        std::vector<Ajuste> ajustes;
        const char *vazio;    // a field emptied as the physician leaves it
        // The complete text of the one box expected. A second box, or another stop firing first,
        // fails the comparison.
        const char *caixa;
    } casos[] = {
        {"D.U.M. amanhã", {{"rbObstIncluirDUM", "1"}, {"dtpDUMObstetrico", "14/12/2026"}}, nullptr,
         "A D.U.M. não pode ser posterior à data atual!"},
        {"exame anterior amanhã", {{"chbCorrigirIGPorExameAnterior", "1"}, {"dtpDataExameAnteriorParaIGCorrigida", "14/12/2026"}}, nullptr,
         "A data do exame anterior não pode ser igual ou posterior à data atual!"},
        {"I.G. corrigida nunca calculada", {{"chbCorrigirIGPorExameAnterior", "1"}}, nullptr,
         "Para usar IG corrigida informe a data do exame anterior e a IG na ocasião do exame"},
        {"campo em branco", {}, "nudObstCA", "Há medidas em branco no formulário! Por favor forneça um valor."},
        {"campo zerado", {{"nudRIArtCerebrMedia", "0,00"}}, nullptr, "Há medidas com valor zero no formulário! Por favor forneça um valor válido."},
        {"espessura placentária vazia", {}, "nudObstPlacentaEspessura",
         "Há uma medida vazia ou inválida em \"espessura placentária\". Corrija-a e gere o laudo novamente."},
        {"I.P. vazio", {{"chbIncluirDopplerObstetrico", "1"}, {"chbCitarIPArtUterinaD", "1"}}, "nudIPArtUterinaD",
         "Há uma medida vazia ou inválida em \"I.P. da artéria uterina direita\". Corrija-a e gere o laudo novamente."},
        {"descolamento vazio", {{"cbUsObstetricoSubtipo", primeiro}, {"chbUSObst1TrimSGComDescolamento", "1"}}, "nudUSObst1TrimDescolamento2",
         "Há uma medida vazia ou inválida em \"área de descolamento\". Corrija-a e gere o laudo novamente."},
        {"risco vazio", {{"cbUsObstetricoSubtipo", primeiro}, {"chbUSObst1TrimCitarTranslucencia", "1"}, {"chbUSObst1TrimCitarRiscoParaTrissomia", "1"}},
         "nudUSObst1TrimRiscoParaTrissomiaPelaTN", "Há uma medida vazia ou inválida em \"risco corrigido pela TN\". Corrija-a e gere o laudo novamente."},
        {"gemelar sem o tipo de gestação", {{"chbGemelar", "1"}}, nullptr, "Por favor, selecione o tipo de gestação gemelar."},
    };
    // clang-format on
    saida.laudosEntregues = {QStringLiteral("laudo anterior")};
    // The flag starts as true and the output starts with an earlier report, so a stop that cleared
    // either one would show. With an empty output and a false flag such a change could pass
    // unseen. This relies on iniciarCaso leaving the recorded output alone.
    saida.observacaoDeTranslucencia = true;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts every row from a full form and an empty list of boxes; otherwise the messages of
        // earlier rows would pile up and the single-box comparison below would fail.
        iniciarCaso([this] { tudoDigitado(); }, {});
        ajustar(c.ajustes);
        // Emptied last, since both the filling and the adjustments may write into the field.
        if (c.vazio)
            esvaziar(c.vazio);
        EXPECT_EQ(gerar(), QString());
        EXPECT_EQ(dialogos->textos(), QStringList{QString::fromUtf8(c.caixa)});
        EXPECT_EQ(saida.laudosEntregues, QStringList{QStringLiteral("laudo anterior")});
        EXPECT_TRUE(saida.observacaoDeTranslucencia);
    }

    // A femur whose age reads above 70 weeks (the bound stays 70 weeks, greater than, not equal).
    iniciarCaso([this] { tudoDigitado(); }, {});
    // The age labels are written directly, with no measure changed. The plausibility check reads
    // their text, as the message quoting 71,0 shows, so no measure has to be found that gives
    // exactly this age.
    controle<QLabel>("lblIGFL")->setText(QStringLiteral("70,1"));
    // Both ages are now beyond the bound, which settles the order of the checks: only the DBP is
    // reported, and the femur stays hidden behind it.
    controle<QLabel>("lblIGDBP")->setText(QStringLiteral("71,0"));
    EXPECT_EQ(gerar(), QString());
    // clang-format off
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("A medida informada para o DBP deve estar incorreta, pois corresponderia a uma "
                                                             "idade gestacional de 71,0 semanas!\n\r\n\rPor favor, corrija o valor informado.")});
    // clang-format on
    dialogos->limpar();
    // A plausible DBP lets the generation go on to the femur, whose 70,1 was there all along. The
    // box list was cleared just before because no new case is started here.
    controle<QLabel>("lblIGDBP")->setText(QStringLiteral("24,5"));
    EXPECT_EQ(gerar(), QString());
    // clang-format off
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("A medida informada para o FÊMUR deve estar incorreta, pois corresponderia a uma "
                                                             "idade gestacional de 70,1 semanas!\n\r\n\rPor favor, corrija o valor informado.")});
    // clang-format on
    EXPECT_EQ(saida.laudosEntregues, QStringList{QStringLiteral("laudo anterior")});
}

// The accepting side of the limits that the stops test approaches from the other side. The
// fixture's day is 13/12/2026: a menstrual date on that day gives 0 weeks, while 14/12/2026 is
// refused. The previous exam used here is dated the day before, 12/12/2026.
TEST_F(LaudoObstetricoTeste, LimitesDasDatasEDaPlausibilidade)
{
    // A menstrual date and a previous exam of today are accepted (taken at 00:01); a femur's age of
    // exactly 70 weeks passes.
    // clang-format off
    const QString rtf = laudo({{"rbObstIncluirDUM", "1"}, {"dtpDUMObstetrico", "13/12/2026"}, {"chbCorrigirIGPorExameAnterior", "1"},
                               {"dtpDataExameAnteriorParaIGCorrigida", "12/12/2026"}});
    // clang-format on
    EXPECT_TRUE(rtf.contains(QStringLiteral("D.U.M.:13/12/2026   I.G. estimada pela D.U.M. em 0 semanas.\\par "))) << rtf.toStdString();
    // Exactly on the bound: 70,0 passes where 70,1 stopped the report.
    controle<QLabel>("lblIGFL")->setText(QStringLiteral("70,0"));
    EXPECT_FALSE(gerar().isEmpty());

    // An untouched measure asks; "Sim" goes back to the form, "Não" writes the report.
    form->btnReiniciar->click();
    // After the restart the form needs its measures again, so that the femur marked next is the
    // only one the question can name.
    tudoDigitado();
    // Puts the field back in the state of a measure nobody has touched. It still holds a valid
    // value, so the form asks instead of stopping.
    controle<TCampoNumerico>("nudObstFemur")->pintarDeVermelho();
    dialogos->limpar();
    // One answer for each of the two generations below, used in this order.
    responder({ID_SIM, ID_NAO});
    EXPECT_EQ(gerar(), QString());
    EXPECT_FALSE(gerar().isEmpty());
    const QString pergunta = QStringLiteral("Parece que você se esqueceu de preencher ao menos uma medida: \"Fêmur\".\r\n\r\n"
                                            "Quer rever isso agora antes de gerar o laudo?");
    // The question comes up in both runs: answering "Sim" does not remove the mark from the field,
    // so the next attempt asks again until the measure is typed or the answer is "Não".
    EXPECT_EQ(dialogos->textos(), (QStringList{pergunta, pergunta}));
}

// Cases in which a value is absent or has a special form: a ratio with no divisor, a weight with a
// thousands point, and an exam with nothing measured. The last is tried with each source of the
// age, since only the biometric one needs a measure.
TEST_F(LaudoObstetricoTeste, FalhasCorrigidas)
{
    // A middle cerebral resistance index of zero has no ratio: the line is left out.
    EXPECT_EQ(TFormObstetrico::RazaoDosIndicesDeResistencia(0.62, 0.84).value_or(QString()), QStringLiteral("0,74"));
    // The ratio is an optional, so that a zero divisor gives no value instead of infinity, or NaN
    // for zero over zero. The caller can then drop the whole line. The normal case is 0,62 / 0,84
    // = 0,738, written 0,74.
    EXPECT_FALSE(TFormObstetrico::RazaoDosIndicesDeResistencia(0.62, 0.0).has_value());
    EXPECT_FALSE(TFormObstetrico::RazaoDosIndicesDeResistencia(0.0, 0.0).has_value());

    // A typed weight keeps its thousands point, with no blank after it.
    QString rtf = laudo({{"nudObstPeso", "1.411,5"}});
    // The weight is set after the measures, so the report shows the typed figure and not one
    // computed from DBP and CA.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\par\\par Peso fetal estimado em 1.411,5 g segundo Shepard"))) << rtf.toStdString();

    // Dated by the menstrual date with no measure in the biometric age: the statement names the
    // menstrual date alone, never "-1 semanas", and no box claims the age cannot be computed.
    // clang-format off
    rtf = laudo({{"cbUsObstetricoSubtipo", "US Obstétrico 1º trimestre"}, {"rbObstIncluirDUM", "1"}, {"dtpDUMObstetrico", "01/11/2026"},
                 {"chbUsarDUMcomoIGDoExameAtual", "1"}, {"chbUSObst1TrimEmbriaoIndetectavel", "1"}, {"chbUSObst1TrimCitar_o_SG", "0"}},
                {ID_SIM});
    // clang-format on
    EXPECT_TRUE(rtf.contains(kConclusao
                             + QStringLiteral("\\par Idade gestacional estimada em 6 semanas com base na data da última menstruação."
                                              "\\par Embrião não caracterizado no presente estudo.")))
        << rtf.toStdString();
    // The search covers the whole RTF, control words included. It works because a first-trimester
    // report has no biometry table: the rows of that table carry "\trleft-108", which contains
    // "-1".
    EXPECT_FALSE(rtf.contains(QStringLiteral("-1")));
    EXPECT_EQ(dialogos->textos().size(), 1); // only the question of the age's base

    // The same by a previous exam.
    // clang-format off
    rtf = laudo({{"cbUsObstetricoSubtipo", "US Obstétrico 1º trimestre"}, {"chbCorrigirIGPorExameAnterior", "1"},
                 {"dtpDataExameAnteriorParaIGCorrigida", "06/12/2026"}, {"chbUsarIGCorrigidaComoIGDoExameAtual", "1"},
                 {"chbUSObst1TrimEmbriaoIndetectavel", "1"}, {"chbUSObst1TrimCitar_o_SG", "0"}},
                {ID_SIM});
    // clang-format on
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\par Idade gestacional estimada em 6 semanas com base na ultrassonografia anterior de 06/12/2026."
                                            "\\par Embrião")))
        << rtf.toStdString();

    // With no measure and the biometric age as the exam's, the calculation says why and nothing is handed off.
    // clang-format off
    EXPECT_EQ(laudo({{"cbUsObstetricoSubtipo", "US Obstétrico 1º trimestre"}, {"chbUSObst1TrimEmbriaoIndetectavel", "1"},
                     {"chbUSObst1TrimCitar_o_SG", "0"}}),
              QString());
    // clang-format on
    EXPECT_EQ(dialogos->textos().size(), 1);
    // Only the opening is compared, as the rest of the message goes on to explain the reason. Here
    // the age has to come from the biometry, and with the embryo undetectable and the sac not
    // cited there is nothing to calculate it from.
    EXPECT_TRUE(dialogos->textos().value(0).startsWith(QStringLiteral("Não é possível calcular a idade gestacional!")));
}

// Wording cases of the report's edge-case lists: each checks the sentence it is about.
TEST_F(LaudoObstetricoTeste, CasosDeRedacao)
{
    const char *morfologico = "US Obstétrico Morfológico 2º e 3º trimestres";
    const char *primeiro = "US Obstétrico 1º trimestre";
    // clang-format off
    const struct {
        // Names the row in the failure output; the checks below are the same for all rows.
        const char *nome;
        // Changes over the filled form. A row that names no subtype runs on the later-trimester
        // report, which is how the radius row, ticked but outside the morphological exam, expects
        // no mention of it.
        std::vector<Ajuste> ajustes;
        // Passages that must appear exactly, RTF marks included. Many rows give one from the body
        // and one from the conclusion, because a finding such as the complete cord loop is written
        // in both places.
        QStringList contem;
        // Passages that must be nowhere in the report. They are plain substrings, so a short one
        // such as "dorso" or "bpm" forbids the word in every section, not just in the sentence
        // under test.
        QStringList naoContem;
    } casos[] = {
        {"situação transversa", {{"cbObstSituacao", "transversa"}, {"cbObstPoloCefalicoLado", "à direita"}},
         {"em situação transversa, apresentação córmica, com pólo cefálico à direita."}, {"dorso"}},
        {"só o coração no morfológico",
         {{"cbUsObstetricoSubtipo", morfologico}, {"chbObstColunaNormal", "0"}, {"chbObstCranioNormal", "0"}, {"chbObstCerebroNormal", "0"},
          {"chbObstFaceNormal", "0"}, {"chbObstToraxNormal", "0"}, {"chbObstPulmaoNormal", "0"}, {"chbObstEstomagoNormal", "0"},
          {"chbObstFigadoNormal", "0"}, {"chbObstRimNormal", "0"}, {"chbObstBexigaNormal", "0"}, {"chbObstParedeAbdominalNormal", "0"},
          {"chbObstGenitaliaExternaNormal", "0"}, {"chbObstMembrosNormal", "0"}, {"chbObstCoracaoNormal", "1"}},
         {"\\par \\b Morfologia:\\b0\\par \\b Tórax:\\b0\\par \\b Coração:\\b0\\par Coração com situação"}, {"Abdome:", "Face:"}},
        {"sexo com texto fora da lista", {{"chbObstGenitaliaExternaNormal", "1"}, {"chbGenitaliaCitarSexo", "1"}, {"cbGenitaliaSexo", "FEM"}},
         {"Genitália externa de aspecto normal, sugestiva do sexo feminino."}, {}},
        {"circular completa", {{"cbObstTipoDeCircular", "completa"}},
         {"\\par Presença de circular completa de cordão.", "\\par Circular completa de cordão."}, {}},
        {"circular ausente", {{"cbObstTipoDeCircular", "ausente"}}, {"\\par Ausência de circular de cordão."}, {"Circular ausente"}},
        {"rádio fora do morfológico", {{"chbObstCitarRadio", "1"}}, {}, {"Rádio"}},
        {"DOF sem DBP", {{"chbObstCitarDBP", "0"}},
         {"\\par \\par\\b Biometria fetal:\\b0{\\trowd", "\\tblend#"}, {"tblstart#", "Diâmetro biparietal"}},
        {"oligoâmnio", {{"chbObstLiqAmnioticoReduzido", "1"}, {"chbObstCitarILA", "1"}, {"nudObstILA", "4,5"}},
         {"\\par Líquido amniótico com volume reduzido.\\par Índice de Líquido Amniótico (ILA) = 4,5.", "\\par Oligoâmnio."}, {}},
        {"Doppler alterado sem concluir", {{"chbIncluirDopplerObstetrico", "1"}, {"chbDiastZeroArtUmbilicais", "1"}},
         {"\\b - Artérias umbilicais:\\b0\\par Diástole zero (ausência de fluxo diastólico final).\\par Relação S/D: 2,9"},
         {"Dopplervelocimétrica"}},
        {"abortamento incompleto", {{"cbUsObstetricoSubtipo", primeiro}, {"chbUSObst1TrimAbortamentoIncompleto", "1"}},
         {"\\par Cavidade uterina ocupada por material heterogêneo", "\\par Os achados descritos podem corresponder a restos ovulares"},
         {"Idade gestacional", "saco gestacional em localização", "CCN"}},
        {"descolamento", {{"cbUsObstetricoSubtipo", primeiro}, {"chbUSObst1TrimSGComDescolamento", "1"}},
         {"10,0 mm. Nota-se área de descolamento medindo 1,0 x 1,0 x 1,0 cm.", "\\par Sinais de descolamento ovular."},
         {"Não há sinais"}},
        {"nódulo miometrial", {{"cbUsObstetricoSubtipo", primeiro}, {"chbUteroNoduloUnico", "1"}},
         {"Útero com contornos regulares, medindo 8,0 x 4,0 x 4,0 cm. Presença de nódulo miometrial hipoecogênico na parede fúndica, "
          "subseroso, medindo 1,0 x 1,0 cm.",
          "\\par Nódulo miometrial (provável mioma)."},
         {}},
        {"BCF indetectável", {{"cbUsObstetricoSubtipo", primeiro}, {"chbUSObst1TrimBCF_Indetectavel", "1"}},
         {"\\par Batimentos cardíacos não identificados no presente exame.", "\\par Embrião sem BCF detectável no presente estudo."}, {"bpm"}},
        {"Doppler do 1º trimestre sem a cerebral média", {{"cbUsObstetricoSubtipo", primeiro}, {"chbIncluirDopplerObstetrico", "1"}},
         {"\\b - Ducto venoso:\\b0\\par Fluxo de padrão normal, com onda A positiva."}, {"cerebral", "a. c. média"}},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // No answers are queued, so these combinations are meant to reach the report without a
        // question.
        const QString rtf = laudo(c.ajustes);
        // An empty report would make every forbidden passage look correctly absent. The assertion
        // ends the test at this row, leaving later rows unrun, and prints the boxes shown, which
        // tell why the form stopped.
        ASSERT_FALSE(rtf.isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
        for (const QString &t : c.contem)
            EXPECT_TRUE(rtf.contains(t)) << t.toStdString() << "\n" << rtf.toStdString();
        for (const QString &t : c.naoContem)
            EXPECT_FALSE(rtf.contains(t)) << t.toStdString();
    }
}

// Text typed by the physician goes into an RTF document, where braces open and close groups and a
// backslash starts a control word. Each of the three is therefore written as a hexadecimal escape:
// 7b, 5c and 7d. Both an editable combo box and the free description of changes are tried.
TEST_F(LaudoObstetricoTeste, TextoDigitadoChegaEscapado)
{
    // The steps of laudo are written out because the description is a text editor filled directly
    // on the form, between the adjustments and the generation.
    iniciarCaso([this] { tudoDigitado(); }, {});
    // The typed text contains a real control word, \b. Unescaped, it would turn on bold in the
    // report instead of being printed.
    ajustar({{"chbIncluirDopplerObstetrico", "1"}, {"cbSDArtUmbilicais", "2,9 {\\b}"}, {"rbAlterado", "1"}});
    form->edtDescricaoAlteracoes->setPlainText(QStringLiteral("crescimento {\\i normal}"));
    const QString rtf = gerar();
    EXPECT_TRUE(rtf.contains(QStringLiteral("Relação S/D: 2,9 \\'7b\\'5cb\\'7d"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("demonstra crescimento \\'7b\\'5ci normal\\'7d"))) << rtf.toStdString();
}

// Settings and form state that carry over from one report to the next: the title line, the choice
// between "Embrião" and "Feto", and the translucency flag of the output. The order of the parts
// matters, since settings written in one are still in force in the next.
TEST_F(LaudoObstetricoTeste, TituloEmbriaoOuFetoEIndicadorDeTranslucencia)
{
    // No title line when the setting leaves it out.
    escreverSecao({{"IncluirTituloUSObstetrico", "false"}});
    QString rtf = laudo({});
    // Without the title the document preamble is followed at once by the first paragraph of the
    // body, with no empty title line left behind.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\viewkind4\\uc1\\pard\\sl276\\f0\\fs24 \\qj\\cf2\\par "))) << rtf.toStdString();
    // Written back because the setting would otherwise stay off for the reports below.
    escreverSecao({{"IncluirTituloUSObstetrico", "true"}});

    // "Embrião" becomes "Feto" from the week the settings name, in the first trimester only.
    const auto primeiroComCCN = [](const char *ccn) {
        // The crown-rump length is the only measure varied, so the change of word can come only
        // from the age it gives.
        return std::vector<Ajuste>{{"cbUsObstetricoSubtipo", "US Obstétrico 1º trimestre"}, {"nudUSObst1TrimCCN", ccn}};
    };
    // 30 mm stays below the week of the change and 45 mm is beyond it; together the two reports
    // enclose the limit without fixing its exact week.
    const QString nove = laudo(primeiroComCCN("30")); // 9 weeks and 6 days
    EXPECT_TRUE(nove.contains(QStringLiteral("Embrião único"))) << nove.toStdString();
    const QString onze = laudo(primeiroComCCN("45"));
    EXPECT_TRUE(onze.contains(QStringLiteral("Feto único"))) << onze.toStdString();
    // The first letter is left out so that both "Embrião" and "embrião" are caught.
    EXPECT_FALSE(onze.contains(QStringLiteral("mbrião")));
    // With the setting off, the same 45 mm that gave "Feto" must give "Embrião" again, whatever
    // the age.
    escreverSecao({{"ChamarEmbriaoDeFeto", "false"}});
    EXPECT_TRUE(laudo(primeiroComCCN("45")).contains(QStringLiteral("Embrião único")));

    // The translucency flag: set by a first-trimester report with translucency and observation, cleared
    // by the same form switched to a later subtype.
    laudo({{"cbUsObstetricoSubtipo", "US Obstétrico 1º trimestre"}, {"chbUSObst1TrimCitarTranslucencia", "1"}});
    // Needed before the switch: if the flag were not true here, finding it false at the end would
    // prove nothing.
    EXPECT_TRUE(saida.observacaoDeTranslucencia);
    // No new case is started: the form keeps the state of the first-trimester report, and only the
    // subtype changes. The flag must follow the report being handed off and not what was left from
    // the previous one.
    ajustar({{"cbUsObstetricoSubtipo", "US Obstétrico 2º e 3º trimestres"}});
    // Fills the form again after the switch, so that the measures of the other subtype do not
    // bring up the question about untouched fields.
    tudoDigitado();
    EXPECT_FALSE(gerar().isEmpty());
    EXPECT_FALSE(saida.observacaoDeTranslucencia);
}

// What the form passes to the weight chart hook, and when. The hook runs once the report is
// already in the output, and only if the chart is asked for and the weight is cited in the report.
TEST_F(LaudoObstetricoTeste, CurvaDePesoChamadaDepoisDaEntrega)
{
    std::vector<TFormObstetrico::CurvaDePesoNoLaudo> chamadas;
    // Starts at a value no list size can have, so a hook that never ran cannot be taken for one
    // that ran before the hand-off.
    int entreguesNaChamada = -1;
    // Replaces the form's own hook, so no chart is drawn here. The lambda holds references to the
    // locals above, so reports that can fire it must be generated inside this test.
    form->Ao_Entregar_Laudo_com_Curva_de_Peso = [&](const TFormObstetrico::CurvaDePesoNoLaudo &c) {
        chamadas.push_back(c);
        entreguesNaChamada = int(saida.laudosEntregues.size());
    };
    laudo({{"chbInserirGraficoNoLaudo", "1"}, {"nudObstPeso", "1.411,5"}});
    // Must stop the test on failure, since the lines below read chamadas[0].
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(entreguesNaChamada, 1); // after the hand-off
    EXPECT_EQ(chamadas[0].subtipo, QStringLiteral("US Obstétrico 2º e 3º trimestres"));
    // The weight travels in two forms: the text as shown in the field, and the number in grams.
    // The pair checks that "1.411,5" is read as 1411.5, the point being a thousands mark and the
    // comma the decimal one.
    EXPECT_EQ(chamadas[0].peso, QStringLiteral("1.411,5"));
    EXPECT_DOUBLE_EQ(chamadas[0].pesoEmGramas, 1411.5);
    EXPECT_EQ(chamadas[0].idade.origem, TFormObstetrico::OrigemDaIdade::Biometria);
    // The age is passed in whole days: 24 x 7 + 3 = 171.
    EXPECT_EQ(chamadas[0].idade.dias, 171); // 24 weeks and 3 days of the measures as drawn

    // The weight not cited, or no chart asked for: no chart.
    laudo({{"chbInserirGraficoNoLaudo", "1"}, {"chbObstCitarPeso", "0"}});
    laudo({{"chbInserirGraficoNoLaudo", "0"}});
    // The count is still that of the first report. Each of the two reports above lacks just one of
    // the conditions, so each condition is shown to be necessary.
    EXPECT_EQ(chamadas.size(), 1u);
}

// The form's own hook: the weight chart goes into the editor the report output names, on a page of
// its own after the report, with the caret back at the start; without an editor (no main window)
// nothing happens.
TEST_F(LaudoObstetricoTeste, CurvaDePesoVaiParaOEditorDaSaida)
{
    // An output that still records the hand-offs but also offers an editor. The editor belongs to
    // this local object and goes away with it at the end of the test.
    struct SaidaComEditor : TSaidaRegistrada {
        QTextEdit editor;
        QTextEdit *editorDoLaudo() override { return &editor; }
    } comEditor;
    // Checked first because the hook is called directly further down, and calling an empty
    // std::function throws.
    ASSERT_TRUE(form->Ao_Entregar_Laudo_com_Curva_de_Peso);
    EXPECT_FALSE(laudo({{"chbInserirGraficoNoLaudo", "1"}}).isEmpty()); // the built-in output has no editor

    comEditor.editor.setPlainText(QStringLiteral("Laudo obstétrico."));
    // The caret is moved away from the start on purpose; otherwise position 0 at the end would
    // hold even if the hook never touched it.
    comEditor.editor.moveCursor(QTextCursor::End);
    // The previous output is kept and put back right after the call. The installed one is a local,
    // so leaving it in place would give later code a pointer to a destroyed object. No assertion
    // stands between the two installations, so the restoring line is always reached.
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&comEditor);
    // Called directly with default data: this part is about where the chart lands in the document,
    // not about the values plotted.
    form->Ao_Entregar_Laudo_com_Curva_de_Peso({});
    TSaidaDoLaudo::instalar(anterior);

    QTextDocument *documento = comEditor.editor.document();
    // One block for the existing text and one for the chart, so no blank paragraph may come
    // between them.
    ASSERT_EQ(documento->blockCount(), 2);
    EXPECT_EQ(documento->firstBlock().text(), QStringLiteral("Laudo obstétrico."));
    // The page break belongs to the chart's own paragraph, which keeps the report's last block
    // unchanged.
    EXPECT_TRUE(documento->lastBlock().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // Qt stores an inline image as this single character, so the comparison means that the block
    // holds one object and no text.
    EXPECT_EQ(documento->lastBlock().text(), QString(QChar::ObjectReplacementCharacter));
    EXPECT_EQ(comEditor.editor.textCursor().position(), 0);
}

// The computed weight of over a thousand grams keeps its value when the form is hidden after the
// report (the editor comes to the front) and after a switch of concept, so the corrected form gives
// a second report with the new weight.
TEST_F(LaudoObstetricoTeste, SegundoLaudoComPesoAcimaDeMil)
{
    // The form is really shown in this test, because hiding a window that was never visible would
    // not take it through the hide and show handling under test.
    form->resize(979, 617);
    form->show();
    // One case covers both reports, as when a physician corrects the form after the first one.
    // Calling laudo twice would refill the form and lose the state being checked.
    iniciarCaso([this] { tudoDigitado(); }, {});
    // clang-format off
    ajustar({{"nudObstDBP", "75"}, {"nudObstDOF", "95"}, {"nudObstCC", "270"}, {"nudObstCA", "250"}, {"nudObstUmero", "50"},
             {"nudObstFemur", "55"}, {"nudObstBPM", "140"}, {"nudObstPlacentaEspessura", "35"}});
    // clang-format on
    TCampoNumerico *peso = controle<TCampoNumerico>("nudObstPeso");
    const QString primeiro = gerar();
    // The weight is computed here and not typed: Shepard's formula takes DBP and CA, and 75 with
    // 250 gives 1.411,5 g. It is above a thousand so that the thousands point is part of the text
    // that must survive.
    EXPECT_TRUE(primeiro.contains(QStringLiteral("\\par\\par Peso fetal estimado em 1.411,5 g segundo Shepard"))) << primeiro.toStdString();
    form->hide();
    form->show();
    // Text and number are compared separately, since a reading that took the point for a decimal
    // mark could damage one and leave the other looking right.
    EXPECT_EQ(peso->Text(), QStringLiteral("1.411,5"));
    EXPECT_DOUBLE_EQ(peso->value(), 1411.5);

    // Only the CA changes, from 250 to 255. The weight must be computed anew, giving 1.454,6 g,
    // and not stay at the value the field kept through the hiding.
    ajustar({{"nudObstCA", "255"}});
    const QString segundo = gerar();
    EXPECT_TRUE(segundo.contains(QStringLiteral("\\par\\par Peso fetal estimado em 1.454,6 g segundo Shepard"))) << segundo.toStdString();
    // Covers both generations: hiding and showing the form did not make any measure count as
    // untouched.
    EXPECT_EQ(dialogos->textos(), QStringList());

    // Twins: the weight goes to the other concept's store and comes back whole.
    ajustar({{"chbGemelar", "1"}});
    // Going to the second fetus stores the first one's values and coming back restores them, so
    // the weight makes the trip twice. No report is generated in this part; twins without a chosen
    // type of gestation would stop it.
    controle<QPushButton>("btnFeto2")->click();
    controle<QPushButton>("btnFeto1")->click();
    form->hide();
    form->show();
    EXPECT_EQ(peso->Text(), QStringLiteral("1.454,6"));
    // The weight of the second report, not the first: the stored value has to be the latest one,
    // and it must still be a number above a thousand after one more hide and show.
    EXPECT_DOUBLE_EQ(peso->value(), 1454.6);
}
