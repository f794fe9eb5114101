// The carotid and vertebral Doppler report through the exam test kit: a normal study typed out
// whole, plaques on both sides with both table layouts, pathological flow (high velocities, a
// vertebral flow inversion) with its message and placeholders, the flow screen at its thresholds,
// the table policy, the conclusion lines and tags, the reference sentence, and the two stops.

#include "Carotidas/ConfigCarotidas_Secao.h"
#include "Carotidas/Form_Carotidas.h"
#include "Comum/RelatorioRTF.h"
#include "KitDeExame.h"

namespace {

// RTF prologue that laudo() puts at the start of every expected report. The colour table opens
// with an empty entry, the automatic colour \cf0, and then declares three blacks, which the title,
// the body and the conclusion heading address by position as \cf1, \cf2 and \cf3.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// The centred title followed by the switch to the body: \qc gives way to \qj and font 1 to font 0.
// Sizes are in half-points, so \fs24 is 12 points.
const QString kTitulo =
    QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Doppler de Carótidas e Vertebrais\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");

// Opening sentence with the vertebral arteries in the report; the case that leaves them out types
// its own shorter sentence.
const QString kAbertura =
    QStringLiteral("Foram avaliadas as artérias carótidas comuns, carótidas internas, carótidas externas e artérias vertebrais.");
const QString kTrajeto = QStringLiteral("Sistema carotídeo com vasos apresentando trajeto normal.");
const QString kSemPlacas = QStringLiteral("Não há evidências de placas ateromatosas ou estenoses significativas.");
const QString kFluxoNormal =
    QStringLiteral("A avaliação do fluxo carotídeo com Doppler demonstra curvas espectrais preservadas e velocidades de fluxo "
                   "com padrão normal em todos os segmentos avaliados.");
// The plural wording, for two or more plaques. A single plaque gives "no segmento acima referido",
// which the case "uma placa" checks.
const QString kTurbulento2 =
    QStringLiteral("A avaliação do fluxo carotídeo com Doppler demonstra sinais de turbulência nos segmentos acima referidos, "
                   "porém sem elevação significativa das velocidades de pico sistólico.");
const QString kVertebralNormal = QStringLiteral("Artérias vertebrais com fluxo anterógrado de velocidade normal.");
const QString kConclusaoNormal = QStringLiteral("Doppler de carótidas compatível com a normalidade.");
const QString kConclusaoVertebral = QStringLiteral("Artérias vertebrais com fluxo normal.");
const QString kConclusaoPlacas = QStringLiteral("Sinais de ateromatose carotídea, porém sem estenoses significativas.");
// Placeholder line that stands in for the whole conclusion when the flow is pathological. It has
// three runs of question marks and kFluxoPatologico has four, so a search for this text also
// matches inside the flow paragraph.
const QString kInterrogacoes = QStringLiteral("??????????????? ??????????????? ???????????????");
const QString kFluxoPatologico =
    QStringLiteral("A avaliação do fluxo carotídeo com Doppler demonstra ??????????????? ??????????????? ??????????????? ???????????????.");
// The message is this start, then one "\r\n - name" for each segment, then the end, which brings
// its own line break. The cases put the three parts together to compare the message exactly.
const QString kMensagemInicio = QStringLiteral("Detecto indícios de fluxo patológico no(s) seguinte(s) segmento(s): ");
const QString kMensagemFim =
    QStringLiteral("\r\nEntretanto, sua interpretação e descrição são ato exclusivamente médico, portanto não podem ser geradas pelo aplicativo.");

// A table row as the report writes it, plain or with every border.
QString linha(const QString &a, const QString &b, const QString &c, bool bordas = false)
{
    // Border words for one cell, left, top, right and bottom. RTF reads them as belonging to the
    // next \cellx, so they have to come before it and be repeated for each of the three cells.
    const QString borda = QStringLiteral("\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs ");
    QString r = QStringLiteral("{\\trowd\\trgaph70\\trleft-108");
    if (bordas)
        r += QStringLiteral("\\trbrdrl\\brdrs\\brdrw10 \\trbrdrt\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 ");
    r += QStringLiteral("\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3");
    // Right edges of the cells in twips, counted from the left edge at -108. The widths are 2773 +
    // 108 = 2881, 5654 - 2773 = 2881 and 8536 - 5654 = 2882, so the three columns are practically
    // equal.
    for (const char *x : {"2773", "5654", "8536"})
        r += (bordas ? borda : QString()) + QStringLiteral("\\cellx") + QLatin1String(x);
    // Every cell ends with \cell even when its text is empty, as in the third column of the ratio
    // rows of layout A. A row with fewer \cell than \cellx would not match its own definition.
    return r + QStringLiteral("\\pard\\intbl ") + a + QStringLiteral("\\cell ") + b + QStringLiteral("\\cell ") + c + QStringLiteral("\\cell\\row}");
}

QString tabela(const QStringList &linhas)
{
    // The rows are joined with nothing between them, since each one is a closed group. The \pard
    // after the last row takes the text out of the table and restores the spacing, justification
    // and colour of the body, which the conclusion then continues.
    return QStringLiteral("\\par\\par \\b VELOCIDADES MENSURADAS (cm/s):\\b0 ") + linhas.join(QString())
        + QStringLiteral("\\pard \\sl276\\slmult0\\qj\\cf2 ");
}

// Layout A with neither external carotids nor vertebral arteries, the default velocities.
const QString kTabelaPadrao = tabela({
    linha({}, QStringLiteral("\\b SÍSTOLE\\b0 "), QStringLiteral("\\b DIÁSTOLE\\b0 ")),
    linha(QStringLiteral("\\b ACCD\\b0"), QStringLiteral("90"), QStringLiteral("15")),
    linha(QStringLiteral("\\b ACID\\b0"), QStringLiteral("60"), QStringLiteral("20")),
    linha(QStringLiteral("\\b Relação ACI/ACC D. \\b0"), QStringLiteral("0,7"), {}),
    linha(QStringLiteral("\\b ACCE\\b0"), QStringLiteral("90"), QStringLiteral("15")),
    linha(QStringLiteral("\\b ACIE\\b0"), QStringLiteral("60"), QStringLiteral("20")),
    linha(QStringLiteral("\\b Relação ACI/ACC E. \\b0"), QStringLiteral("0,7"), {}),
});

// The whole report: body paragraphs, the table (empty: none), conclusion lines, hidden tags (the
// clean-up leaves one blank before the first).
QString laudo(const QStringList &corpo, const QString &tabelaDeVelocidades, const QStringList &conclusao, const QString &tags = QString(),
              const QString &aposConclusao = QString())
{
    // Each body paragraph brings its own leading \par\par, so the title needs no separator after
    // it and an empty list adds nothing.
    QString r = kCabecalho + kTitulo;
    for (const QString &p : corpo)
        r += QStringLiteral("\\par\\par ") + p;
    // The table goes in without a separator because tabela() starts with its own \par\par. An
    // empty string therefore leaves no trace, as a report without a table must.
    r += tabelaDeVelocidades + QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
    for (const QString &c : conclusao)
        r += QStringLiteral("\\par\\par ") + c;
    // The clean-up leaves a blank after a final full stop.
    const bool ponto = !conclusao.isEmpty() && conclusao.last().endsWith(QLatin1Char('.'));
    // The tags go between \v and \v0, the RTF switch for hidden text. A conclusion ending in
    // "normal." gives "normal. \cf0\v ", while the placeholder line ends in a question mark and
    // gets no blank. The full stop is looked for in the last conclusion line, not in
    // aposConclusao.
    return r + aposConclusao + (ponto ? QStringLiteral(" ") : QString()) + QStringLiteral("\\cf0\\v ") + tags
        + QStringLiteral("\\v0 \\cf0\\par\\par }");
}

} // namespace

// Fixture for the generated reports. A test sets the controls with ajustar, calls gerar for the
// finished RTF, and then looks at dialogos for messages and at saida for what was handed off.
class LaudoCarotidasTeste : public KitDeExame<TFormCarotidas>
{
protected:
    // Asks the kit for the tags, which the cases below look for in the hidden part of the report.
    bool comTags() const override { return true; }

    // Settings of the exam as its window saves them, then applied on the next paint.
    void configurar(const QList<std::pair<QString *, QString>> &valores)
    {
        // Each pair points at the global string that holds a setting. The strings have to be
        // changed before the save, because the section is saved from them.
        for (const auto &[global, valor] : valores)
            *global = valor;
        // A failed save leaves only this helper, before the settings are applied; the calling test
        // goes on and is already marked as failed.
        ASSERT_TRUE(Secao_ConfiguracoesCarotidas().gravar());
        aplicado = false;
        form->FormPaint();
    }
};

// The defaults: every segment without plaques, every velocity at its default, vertebral arteries
// in the report, the table in layout A without borders, external carotids or vertebral arteries.
TEST_F(LaudoCarotidasTeste, ExameNormalDigitadoPorInteiro)
{
    // The reset gives this case a defined start, with every field at its default and no velocity
    // informed.
    form->btnReiniciar->click();
    // Typed out from beginning to end without the helpers, so that a mistake in linha, tabela or
    // laudo cannot hide by being on both sides of the comparison. The ratio is the internal
    // systolic over the common one: 60 / 90 = 0,67, written with one decimal as 0,7.
    const QString esperado = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
        "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
        "\\pard\\f1\\fs24 \\qc\\par\\cf1 Doppler de Carótidas e Vertebrais\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
        "\\par\\par Foram avaliadas as artérias carótidas comuns, carótidas internas, carótidas externas e artérias vertebrais."
        "\\par\\par Sistema carotídeo com vasos apresentando trajeto normal."
        "\\par\\par Não há evidências de placas ateromatosas ou estenoses significativas."
        "\\par\\par A avaliação do fluxo carotídeo com Doppler demonstra curvas espectrais preservadas e velocidades de fluxo com padrão "
        "normal em todos os segmentos avaliados."
        "\\par\\par Artérias vertebrais com fluxo anterógrado de velocidade normal."
        "\\par\\par \\b VELOCIDADES MENSURADAS (cm/s):\\b0 "
        "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
        "\\cell \\b SÍSTOLE\\b0 \\cell \\b DIÁSTOLE\\b0 \\cell\\row}"
        "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
        "\\b ACCD\\b0\\cell 90\\cell 15\\cell\\row}"
        "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
        "\\b ACID\\b0\\cell 60\\cell 20\\cell\\row}"
        "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
        "\\b Relação ACI/ACC D. \\b0\\cell 0,7\\cell \\cell\\row}"
        "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
        "\\b ACCE\\b0\\cell 90\\cell 15\\cell\\row}"
        "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
        "\\b ACIE\\b0\\cell 60\\cell 20\\cell\\row}"
        "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
        "\\b Relação ACI/ACC E. \\b0\\cell 0,7\\cell \\cell\\row}"
        "\\pard \\sl276\\slmult0\\qj\\cf2 "
        "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
        "\\par\\par Doppler de carótidas compatível com a normalidade."
        "\\par\\par Artérias vertebrais com fluxo normal. \\cf0\\v \\v0 \\cf0\\par\\par }");
    // The exact comparison fixes every blank and control word, including the blank after the final
    // full stop and the empty tag section.
    EXPECT_EQ(gerar(), esperado);
    EXPECT_TRUE(dialogos->textos().isEmpty());
    // A single entry in the list also proves that the report was handed off just once.
    EXPECT_EQ(saida.codigosEntregues, QStringList{QStringLiteral("CARTD")});
    // Ties the helpers to the typed text: once both agree here, the other cases can build their
    // expectations from them.
    EXPECT_EQ(laudo({kAbertura, kTrajeto, kSemPlacas, kFluxoNormal, kVertebralNormal}, kTabelaPadrao, {kConclusaoNormal, kConclusaoVertebral}),
              esperado)
        << "the helpers of the other cases write the same report";
}

// Two plaques, right bulb and left external carotid, with the table in each of its layouts.
TEST_F(LaudoCarotidasTeste, PlacasNosDoisLadosNasDuasDisposicoesDaTabela)
{
    // clang-format off
    const std::vector<Ajuste> duasPlacas = {
        {"chbPlacaBulboDir", "1"}, {"cbPlacaBulboDirSuperficie", "irregular"}, {"cbPlacaBulboDirEspessura", "2,0 mm"},
        {"chbPlacaCarExtEsq", "1"}, {"cbPlacaCarExtEsqTipo", "hipoecogênica"}, {"cbPlacaCarExtEsqLocal", "no terço médio"},
        {"nudVelSistCarInternaDir", "110"}, {"nudVelSistCarComumDir", "55"}, {"nudVelSistCarInternaEsq", "125"},
    };
    // clang-format on
    const QString placas = QStringLiteral(
        "Há sinais de ateromatose, destacando-se placa calcificada de superfície irregular na parede posterior do bulbo à direita, com 2,0 mm "
        "de espessura, e placa hipoecogênica no terço médio da carótida externa esquerda.");
    const QString corpo1 = kAbertura, corpo2 = kTrajeto;

    // Layout A, no borders: 110 / 55 gives exactly 2,0 and 125 is above 124, so both internal
    // carotids are listed; the placeholders take the flow and the conclusion.
    iniciarCaso({}, {});
    // The bulb's kind and place are not among the adjustments. The "calcificada" and "na parede
    // posterior" of the expected sentence are starting values, and iniciarCaso therefore has to
    // start from the reset values, not from the "fibrocalcificada" the form is drawn with.
    ajustar(duasPlacas);
    // The right ratio is 110 / 55 = 2,0 and the left one 125 / 90 = 1,39, written as 1,4. The left
    // side is therefore listed for its systolic velocity alone and the right one for its ratio
    // alone, as 110 is below 125.
    const QString tabelaA = tabela({
        linha({}, QStringLiteral("\\b SÍSTOLE\\b0 "), QStringLiteral("\\b DIÁSTOLE\\b0 ")),
        linha(QStringLiteral("\\b ACCD\\b0"), QStringLiteral("55"), QStringLiteral("15")),
        linha(QStringLiteral("\\b ACID\\b0"), QStringLiteral("110"), QStringLiteral("20")),
        linha(QStringLiteral("\\b Relação ACI/ACC D. \\b0"), QStringLiteral("2,0"), {}),
        linha(QStringLiteral("\\b ACCE\\b0"), QStringLiteral("90"), QStringLiteral("15")),
        linha(QStringLiteral("\\b ACIE\\b0"), QStringLiteral("125"), QStringLiteral("20")),
        linha(QStringLiteral("\\b Relação ACI/ACC E. \\b0"), QStringLiteral("1,4"), {}),
    });
    // The plaque paragraph stays as it is; only the flow and the conclusion give way to
    // placeholders. The line about normal vertebral arteries also leaves the conclusion, and no
    // tag is written, although plaques are present.
    EXPECT_EQ(gerar(), laudo({corpo1, corpo2, placas, kFluxoPatologico, kVertebralNormal}, tabelaA, {kInterrogacoes}));
    EXPECT_EQ(dialogos->textos(),
              QStringList{kMensagemInicio + QStringLiteral("\r\n - carótida interna direita\r\n - carótida interna esquerda") + kMensagemFim});

    // Layout B, bordered, with external carotids and vertebral arteries; normal velocities, so the
    // two plaques give turbulent flow and the plaque conclusion.
    // clang-format off
    configurar({{&Layout_da_Tabela, QStringLiteral("DIREITA_ESQUERDA")}, {&TabelaCarotidasComBordasVisiveis, QStringLiteral("true")},
                {&NaoCitarVelCarExternas, QStringLiteral("false")}, {&NaoCitarVelVertebrais, QStringLiteral("false")}});
    // clang-format on
    iniciarCaso({}, {});
    // Takes the six plaque adjustments and drops the three velocities after them, so the
    // velocities stay at the defaults that iniciarCaso restored. The count of six has to follow
    // any change to the list above. The settings made by configurar survive iniciarCaso.
    ajustar(std::vector<Ajuste>(duasPlacas.begin(), duasPlacas.begin() + 6));
    // With these two values the sides differ in two rows, 18 against 25 and 50 against 45; equal
    // numbers on both sides would not show the columns swapped.
    ajustar({{"nudVelSistVertebralEsq", "45"}, {"nudVelDiastCarExternaDir", "18"}});
    // Here the sides are the columns and each measurement has its own row, so both ratios fit in a
    // single row at the end. Layout A needs one ratio row for each side.
    const QString tabelaB = tabela({
        linha({}, QStringLiteral("\\b DIREITA\\b0 "), QStringLiteral("\\b ESQUERDA\\b0 "), true),
        linha(QStringLiteral("\\b V. Sist. ACC\\b0"), QStringLiteral("90"), QStringLiteral("90"), true),
        linha(QStringLiteral("\\b V. Diast. ACC\\b0"), QStringLiteral("15"), QStringLiteral("15"), true),
        linha(QStringLiteral("\\b V. Sist. ACI\\b0"), QStringLiteral("60"), QStringLiteral("60"), true),
        linha(QStringLiteral("\\b V. Diast. ACI\\b0"), QStringLiteral("20"), QStringLiteral("20"), true),
        linha(QStringLiteral("\\b V. Sist. ACE\\b0"), QStringLiteral("80"), QStringLiteral("80"), true),
        linha(QStringLiteral("\\b V. Diast. ACE\\b0"), QStringLiteral("18"), QStringLiteral("25"), true),
        linha(QStringLiteral("\\b V. Sist. VT\\b0"), QStringLiteral("50"), QStringLiteral("45"), true),
        linha(QStringLiteral("\\b V. Diast. VT\\b0"), QStringLiteral("15"), QStringLiteral("15"), true),
        linha(QStringLiteral("\\b Relação ACI/ACC\\b0"), QStringLiteral("0,7"), QStringLiteral("0,7"), true),
    });
    // clang-format off
    EXPECT_EQ(gerar(), laudo({corpo1, corpo2, placas, kTurbulento2, kVertebralNormal}, tabelaB, {kConclusaoPlacas, kConclusaoVertebral},
                             QStringLiteral("#ateromatose_moderada")));
    // clang-format on
    EXPECT_TRUE(dialogos->textos().isEmpty());
}

// High velocities and a vertebral flow inversion: the message lists every segment, the report
// goes on after it with placeholders, and the conclusion is only the placeholder line.
TEST_F(LaudoCarotidasTeste, FluxoPatologicoComMensagemEPlaceholders)
{
    // The vertebral counterpart of kFluxoPatologico. The two are independent: inverted vertebral
    // flow leaves the carotid flow paragraph normal, as the second case shows.
    const QString vertebralPatologica =
        QStringLiteral("A avaliação das artérias vertebrais demonstra ??????????????? ??????????????? ??????????????? ???????????????.");
    // Only the right internal row and its ratio differ from kTabelaPadrao: 230 / 90 = 2,56,
    // written as 2,6.
    const QString tabelaAlta = tabela({
        linha({}, QStringLiteral("\\b SÍSTOLE\\b0 "), QStringLiteral("\\b DIÁSTOLE\\b0 ")),
        linha(QStringLiteral("\\b ACCD\\b0"), QStringLiteral("90"), QStringLiteral("15")),
        linha(QStringLiteral("\\b ACID\\b0"), QStringLiteral("230"), QStringLiteral("80")),
        linha(QStringLiteral("\\b Relação ACI/ACC D. \\b0"), QStringLiteral("2,6"), {}),
        linha(QStringLiteral("\\b ACCE\\b0"), QStringLiteral("90"), QStringLiteral("15")),
        linha(QStringLiteral("\\b ACIE\\b0"), QStringLiteral("60"), QStringLiteral("20")),
        linha(QStringLiteral("\\b Relação ACI/ACC E. \\b0"), QStringLiteral("0,7"), {}),
    });
    // The messages are typed whole here, not joined from the constants, which checks the constants
    // as well. In the second case the left flow is set before the right one and the message still
    // names the right side first: the order is that of the report, not that of the input.
    verificarLaudos({
        {"velocidades altas à direita",
         {{"nudVelSistCarInternaDir", "230"}, {"nudVelDiastCarInternaDir", "80"}},
         laudo({kAbertura, kTrajeto, kSemPlacas, kFluxoPatologico, kVertebralNormal}, tabelaAlta, {kInterrogacoes}),
         {},
         {"Detecto indícios de fluxo patológico no(s) seguinte(s) segmento(s): \r\n - carótida interna direita\r\nEntretanto, sua "
          "interpretação e descrição são ato exclusivamente médico, portanto não podem ser geradas pelo aplicativo."}},
        {"inversão do fluxo vertebral esquerdo e direito ausente",
         {{"cbVertEsqFluxo", "retrógrado"}, {"cbVertDirFluxo", "ausente"}},
         laudo({kAbertura, kTrajeto, kSemPlacas, kFluxoNormal, vertebralPatologica}, kTabelaPadrao, {kInterrogacoes}),
         {},
         {"Detecto indícios de fluxo patológico no(s) seguinte(s) segmento(s): \r\n - vertebral direita\r\n - vertebral esquerda\r\n"
          "Entretanto, sua interpretação e descrição são ato exclusivamente médico, portanto não podem ser geradas pelo aplicativo."}},
    });
}

// The screen at its thresholds, one side at a time: which segments the message lists.
TEST_F(LaudoCarotidasTeste, TriagemDoFluxoNosLimiares)
{
    // A segment is listed from 125 systolic, from a ratio of 2,0 or from 40 diastolic, and each
    // pair of cases stands just on either side of one limit while the other two stay normal. 120 /
    // 60 is exactly 2 and is listed; 119 / 60 = 1,98 is not, although one decimal would show it as
    // 2,0, so the ratio is compared before rounding. Internal carotids come before vertebral
    // arteries in the list, whatever the order of the adjustments.
    struct Caso {
        const char *nome;
        std::vector<Ajuste> ajustes;
        const char *listados; // empty: no message
    };
    // clang-format off
    const Caso casos[] = {
        {"sistólica 125", {{"nudVelSistCarInternaDir", "125"}}, "\r\n - carótida interna direita"},
        {"sistólica 124", {{"nudVelSistCarInternaDir", "124"}}, ""},
        {"relação exatamente 2,0", {{"nudVelSistCarInternaDir", "120"}, {"nudVelSistCarComumDir", "60"}}, "\r\n - carótida interna direita"},
        {"relação abaixo de 2,0", {{"nudVelSistCarInternaDir", "119"}, {"nudVelSistCarComumDir", "60"}}, ""},
        {"diastólica 40", {{"nudVelDiastCarInternaDir", "40"}}, "\r\n - carótida interna direita"},
        {"diastólica 39", {{"nudVelDiastCarInternaDir", "39"}}, ""},
        {"esquerda 125", {{"nudVelSistCarInternaEsq", "125"}}, "\r\n - carótida interna esquerda"},
        {"carótida externa alta não conta", {{"nudVelSistCarExternaDir", "300"}, {"nudVelDiastCarExternaDir", "200"}}, ""},
        {"vertebral e carótida", {{"cbVertDirFluxo", "retrógrado"}, {"nudVelDiastCarInternaEsq", "45"}},
         "\r\n - carótida interna esquerda\r\n - vertebral direita"},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts afresh; a value or message left by the case before would upset the
        // limits and the exact comparison of messages.
        iniciarCaso({}, {});
        ajustar(c.ajustes);
        const QString r = gerar();
        // A stopped report comes back empty, and the checks for absent text below would pass on it
        // for the wrong reason.
        ASSERT_FALSE(r.isEmpty());
        const QString listados = QString::fromUtf8(c.listados);
        // No listed segment means no message at all, not a message with an empty list.
        EXPECT_EQ(dialogos->textos(), listados.isEmpty() ? QStringList() : QStringList{kMensagemInicio + listados + kMensagemFim});
        // Message, placeholders and the loss of the normal conclusion go together: a report must
        // not call the study normal after a segment was listed.
        EXPECT_EQ(r.contains(kInterrogacoes), !listados.isEmpty());
        EXPECT_EQ(r.contains(kConclusaoNormal), listados.isEmpty());
    }
}

// Vertebral arteries left out of the report: no vertebral paragraph, line or screen; the opening
// without them; the vertebral rows of the table only by their own setting.
TEST_F(LaudoCarotidasTeste, VertebraisForaDoLaudo)
{
    // The two settings are independent: the first removes the vertebral arteries from text and
    // screen, and the second, being "false", keeps their velocities in the table.
    configurar({{&IncluirVertebraisNoLaudo, QStringLiteral("false")}, {&NaoCitarVelVertebrais, QStringLiteral("false")}});
    iniciarCaso({}, {});
    // Inverted flow would raise the message if the vertebral arteries were still screened, so the
    // empty list of messages below proves that they are not.
    ajustar({{"cbVertDirFluxo", "retrógrado"}});
    const QString r = gerar();
    EXPECT_TRUE(dialogos->textos().isEmpty());
    // The shorter sentence needs its own "e" before the last item, so it cannot be made by cutting
    // the end off kAbertura. The closing \par shows that nothing follows it in the paragraph.
    EXPECT_TRUE(r.contains(QStringLiteral("\\par\\par Foram avaliadas as artérias carótidas comuns, carótidas internas e carótidas externas.\\par")));
    EXPECT_FALSE(r.contains(kVertebralNormal));
    EXPECT_FALSE(r.contains(kConclusaoVertebral));
    EXPECT_TRUE(r.contains(QStringLiteral("\\b Vert. D\\b0\\cell 50\\cell 15\\cell\\row}"))) << "the table keeps the vertebral rows";
    // The carotid line is now the last one, so the blank left after a final full stop moves to it.
    EXPECT_TRUE(r.contains(QStringLiteral("\\par\\par Doppler de carótidas compatível com a normalidade. \\cf0")));
}

// The plaque paragraph, the course, the thickness and the conclusion each by its marks.
TEST_F(LaudoCarotidasTeste, PlacasTrajetoEspessuraEConclusao)
{
    // trechos are pieces that must be present, while tags is the exact content of the hidden
    // section. A thickness counts as increased only above the normal value: 0,8 against 0,8 is
    // not, 0,9 is. When minimal plaques are present too, their conclusion and tag replace those of
    // the thickening.
    struct Caso {
        const char *nome;
        std::vector<Ajuste> ajustes;
        QStringList trechos; // each must be in the report
        QString tags;
    };
    // From three plaques on, the sentence becomes a list, with a colon and one line for each; one
    // or two stay in running text. A surface or thickness left at "não citar" is not mentioned, as
    // in the first line. The order follows the segments and not the sides: common right, internal
    // left, external right.
    const QString tresPlacas =
        QStringLiteral("\\par\\par Há sinais de ateromatose, destacando-se:\\par - placa calcificada no terço médio da carótida comum direita."
                       "\\par - placa anecogênica de superfície regular no terço distal da carótida interna esquerda, com 6,0 mm de espessura."
                       "\\par - placa calcificada na emergência da carótida externa direita.\\par");
    // clang-format off
    const Caso casos[] = {
        {"uma placa", {{"chbPlacaCarIntDir", "1"}},
         {QStringLiteral("\\par\\par Há sinais de ateromatose, destacando-se placa calcificada na emergência da carótida interna direita.\\par"),
          QStringLiteral("sinais de turbulência no segmento acima referido"), kConclusaoPlacas},
         QStringLiteral("#ateromatose_moderada")},
        {"três placas, cada uma na sua linha",
         {{"chbPlacaCarComumDir", "1"}, {"chbPlacaCarIntEsq", "1"}, {"cbPlacaCarIntEsqTipo", "anecogênica"},
          {"cbPlacaCarIntEsqSuperficie", "regular"}, {"cbPlacaCarIntEsqLocal", "no terço distal"}, {"cbPlacaCarIntEsqEspessura", "6,0 mm"},
          {"chbPlacaCarExtDir", "1"}},
         {tresPlacas, kTurbulento2}, QStringLiteral("#ateromatose_moderada")},
        {"só placas mínimas", {{"chbBulboEsqPlacasMinimas", "1"}},
         {QStringLiteral("\\par\\par Presença de raras placas ateromatosas delgadas esparsas, regulares, sem determinar repercussões no fluxo.\\par"),
          kFluxoNormal, QStringLiteral("\\par\\par Sinais mínimos de ateromatose carotídea, sem repercussões no estudo do fluxo ao Doppler.")},
         QStringLiteral("#ateromatose_leve")},
        {"segmento sem nenhuma marca: nem ausência nem placa", {{"chbCarComumEsqSemPlacas", "0"}},
         {kFluxoNormal, kConclusaoNormal}, QString()},
        {"espessura 0,8 contra o normal 0,8: não espessado",
         {{"chbEspessuraMedioIntimalDir", "1"}, {"cbEspessuraMedioIntimalDir", "0,8"}},
         {QStringLiteral("\\par\\par Espessura do complexo mediointimal: 0,8 mm à direita e 0,7 mm à esquerda (normal até 0,8 mm)\\par"),
          kConclusaoNormal},
         QString()},
        {"espessura 0,9 à esquerda: espessado",
         {{"chbEspessuraMedioIntimalEsq", "1"}, {"cbEspessuraMedioIntimalEsq", "0,9"}},
         {QStringLiteral("(normal até 0,8 mm)"),
          QStringLiteral("\\par\\par Sinais incipientes de ateromatose carotídea, caracterizados por espessamento mediointimal, sem placas.")},
         QStringLiteral("#espessamento_mediointimal")},
        {"espessado com placas mínimas: a conclusão das placas",
         {{"chbEspessuraMedioIntimalEsq", "1"}, {"cbEspessuraMedioIntimalEsq", "1,5"}, {"chbCarComumDirPlacasMinimas", "1"}},
         {QStringLiteral("Sinais mínimos de ateromatose carotídea")}, QStringLiteral("#ateromatose_leve")},
        {"as duas internas tortuosas", {{"chbCarIntDirTortuosa", "1"}, {"chbCarIntEsqTortuosa", "1"}},
         {QStringLiteral("exceto por tortuosidade da artéria carótida interna bilateralmente.")}, QString()},
        {"só a interna esquerda tortuosa", {{"chbCarIntEsqTortuosa", "1"}},
         {QStringLiteral("exceto por tortuosidade da artéria carótida interna esquerda.")}, QString()},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Returns the form to its starting values, which the expected pieces take for granted
        // wherever a case sets nothing, such as the 0,7 mm of the side not adjusted.
        iniciarCaso({}, {});
        ajustar(c.ajustes);
        const QString r = gerar();
        // On failure both the missing piece and the whole report are printed, since the piece
        // alone would not tell what was written in its place.
        for (const QString &t : c.trechos)
            EXPECT_TRUE(r.contains(t)) << t.toStdString() << "\n" << r.toStdString();
        // The closing \v0 is part of the search, so an extra tag fails too, and a case without
        // tags proves that the hidden section is empty.
        EXPECT_TRUE(r.contains(QStringLiteral("\\cf0\\v ") + c.tags + QStringLiteral("\\v0 "))) << r.toStdString();
    }
    // No mark anywhere in a segment: the absence sentence needs all eight "sem placas".
    iniciarCaso({}, {});
    // Set by the kit, the box does stay unchecked, unlike after a mouse click, which the form
    // answers by checking it again. The segment is left with no mark at all: seven "sem placas"
    // remain, and the sentence must go.
    ajustar({{"chbCarComumEsqSemPlacas", "0"}});
    EXPECT_FALSE(gerar().contains(kSemPlacas));
}

// "auto" writes the table only once a velocity was changed since the last reset; "true" never.
TEST_F(LaudoCarotidasTeste, PoliticaDaTabela)
{
    // Under "auto" the table depends on Velocidade_Foi_Informada, the flag that the form tests
    // follow through edit, repaint and reset.
    configurar({{&NaoExibirTabelaCarotidas, QStringLiteral("auto")}});
    form->btnReiniciar->click();
    EXPECT_FALSE(gerar().contains(QStringLiteral("VELOCIDADES MENSURADAS")));
    // Changes a vertebral velocity from 15 to 12. The vertebral rows are not shown with these
    // settings, so the table that appears is still the default one: the edit releases the table
    // even when its own value is not printed.
    ajustar({{"nudVelDiastVertebralEsq", "12"}});
    EXPECT_TRUE(gerar().contains(kTabelaPadrao));
    form->btnReiniciar->click();
    EXPECT_FALSE(gerar().contains(QStringLiteral("VELOCIDADES MENSURADAS"))) << "the reset forgets the informed velocity";
    configurar({{&NaoExibirTabelaCarotidas, QStringLiteral("true")}});
    // Raises the flag again after the reset, to show that "true" holds the table back even when a
    // velocity was informed.
    ajustar({{"nudVelDiastVertebralEsq", "12"}});
    // Compared whole, so that a heading or empty paragraph left behind by the missing table would
    // be noticed.
    EXPECT_EQ(gerar(), laudo({kAbertura, kTrajeto, kSemPlacas, kFluxoNormal, kVertebralNormal}, {}, {kConclusaoNormal, kConclusaoVertebral}));
    // The policy goes back to "false", which writes the table with a known layout; only the
    // unknown layout can be the reason for its absence here.
    configurar({{&NaoExibirTabelaCarotidas, QStringLiteral("false")}, {&Layout_da_Tabela, QStringLiteral("outro")}});
    EXPECT_FALSE(gerar().contains(QStringLiteral("VELOCIDADES MENSURADAS"))) << "an unknown layout writes no table";
}

// The table follows the paragraph order; the reference follows the previous-exam paragraph; a
// title typed with braces is escaped.
TEST_F(LaudoCarotidasTeste, OrdemReferenciaETituloDigitado)
{
    // The order is one string of paragraph names separated by asterisks. The table is moved from
    // the end to the front, where a fixed position after the body would show at once.
    configurar({{&Ordem_dos_Paragrafos_USCarotidas,
                 QStringLiteral("tabela_de_velocidades*frase_inicial_padrão*trajeto*espessura_mediointimal*descrição_de_placas*"
                                "descrição_do_fluxo*vertebrais")},
                {&IncluirReferenciaConsenso, QStringLiteral("true")},
                {&TituloUSCarotidas, QStringLiteral("Doppler {carótidas}")}});
    iniciarCaso({}, {});
    // Marks the exam as unchanged, which brings in the comparison sentence that the reference has
    // to follow.
    ajustar({{"rbInalterado", "1"}});
    const QString r = gerar();
    // The braces come out as \'7b and \'7d, their character codes in hexadecimal. Written as they
    // are, they would open and close an RTF group and vanish from the title.
    EXPECT_TRUE(r.contains(QStringLiteral("\\cf1 Doppler \\'7bcarótidas\\'7d\\cf0"))) << r.toStdString();
    // \qj\cf2 is the very end of the title block, so this match proves that no paragraph comes
    // before the table.
    EXPECT_TRUE(r.contains(QStringLiteral("\\qj\\cf2\\par\\par \\b VELOCIDADES MENSURADAS (cm/s):\\b0 {"))) << r.toStdString();
    // The match runs from the comparison sentence to the start of the hidden tags, which proves
    // that the reference comes last. It ends in a parenthesis and not in a full stop, so no blank
    // stands before \cf0.
    EXPECT_TRUE(r.contains(QStringLiteral("\\par\\par Ausência de modificações significativas em relação ao exame anterior .\\par\\par \\par Obs: "
                                          "estimativas de estenose carotídea baseadas na tabela do consenso da \"Society of Radiologists in "
                                          "Ultrasound\" (Radiology 2003; 229:340-346)\\cf0\\v ")))
        << r.toStdString();
}

// A common carotid systolic velocity of zero: the ratio has no value, so the report stops with a
// message that asks to correct it; nothing is handed off, and no "inf" or "nan" is ever written.
TEST_F(LaudoCarotidasTeste, VelocidadeSistolicaZeradaNaCarotidaComumParaOLaudo)
{
    // Both sides are tried because the message has to name the one to correct; the other side
    // keeps its default of 90.
    for (const char *lado : {"Dir", "Esq"}) {
        SCOPED_TRACE(lado);
        iniciarCaso({}, {});
        // Kept in a variable because the adjustment holds only a pointer to its characters, which
        // must stay valid until ajustar has run.
        const QByteArray campo = QByteArray("nudVelSistCarComum") + lado;
        ajustar({{campo.constData(), "0"}});
        // The count is taken just before and compared afterwards, so the check holds whatever was
        // handed off earlier in the test.
        const qsizetype antes = saida.laudosEntregues.size();
        EXPECT_EQ(gerar(), QString());
        EXPECT_EQ(saida.laudosEntregues.size(), antes);
        EXPECT_EQ(dialogos->textos(),
                  QStringList{QStringLiteral("A velocidade sistólica da carótida comum %1 está zerada, e a relação ACI/ACC não pode ser "
                                             "calculada. Corrija-a e gere o laudo novamente.")
                                  .arg(QLatin1String(lado) == QLatin1String("Dir") ? QStringLiteral("direita") : QStringLiteral("esquerda"))});
    }
    // A field emptied by the physician stops the report too, naming its section.
    iniciarCaso({}, {});
    // Clears the line edit inside the field, as a physician deleting the number would. The field
    // is then empty and not zero, and the report must stop instead of using an older value or a
    // zero. The message names the section by the title of its panel.
    controle<TCampoNumerico>("nudVelSistCarInternaEsq")->findChild<QLineEdit *>()->clear();
    EXPECT_EQ(gerar(), QString());
    EXPECT_EQ(dialogos->textos(),
              QStringList{
                  QStringLiteral("Há uma medida vazia ou inválida na seção \"A. Carótida interna esquerda\". Corrija-a e gere o laudo novamente.")});
}

// A normal thickness that is not a number (from a file written elsewhere): the report stops with a
// clear message when the thickness is cited, and goes on when it is not.
TEST_F(LaudoCarotidasTeste, EspessuraNormalQueNaoEhNumeroParaOLaudo)
{
    // Text with a unit is refused as a whole although it begins with a number; reading only the
    // leading 0.8 would let a malformed setting through unnoticed.
    for (const char *normal : {"0.8 mm", ""}) {
        SCOPED_TRACE(normal);
        configurar({{&EspessuraMedioIntimalNormal, QString::fromUtf8(normal)}});
        iniciarCaso({}, {});
        // The normal value is needed only in the thickness paragraph, so a bad setting must not
        // hold up reports that do not cite it.
        EXPECT_FALSE(gerar().isEmpty()) << "thickness not cited";
        iniciarCaso({}, {});
        // Checking one side cites both, through the interlock, and from here on the normal value
        // is needed.
        ajustar({{"chbEspessuraMedioIntimalDir", "1"}});
        // The report stops instead of leaving the comparison out, and the message quotes the
        // setting as stored so that it can be recognised in the settings window.
        EXPECT_EQ(gerar(), QString());
        // clang-format off
        EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("A espessura normal do complexo mediointimal nas configurações do Doppler de "
                                                                 "carótidas (\"%1\") não é um número. Corrija-a nas configurações e gere o "
                                                                 "laudo novamente.")
                                                      .arg(QString::fromUtf8(normal))});
        // clang-format on
    }
    // The lists use a decimal comma and this setting a point, and both have to be understood when
    // 1,1 is compared with 1.0. The report repeats the setting as it was typed.
    configurar({{&EspessuraMedioIntimalNormal, QStringLiteral("1.0")}});
    iniciarCaso({}, {});
    ajustar({{"chbEspessuraMedioIntimalDir", "1"}, {"cbEspessuraMedioIntimalDir", "1,1"}});
    EXPECT_TRUE(gerar().contains(QStringLiteral("(normal até 1.0 mm)"))) << "a decimal point is a number";
}

// A phrase edited in the phrase file reaches the report.
TEST_F(LaudoCarotidasTeste, FraseEditadaNoBancoDeFrases)
{
    // The expected report differs from the normal one only in the vertebral paragraph. The
    // vertebral line of the conclusion is a phrase of its own and keeps its text.
    editarFrase(QStringLiteral("Frases_Carotidas"), QStringLiteral("Frase_Fluxo_Vertebral_Normal"), QStringLiteral("Vertebrais sem alterações."));
    form->btnReiniciar->click();
    // clang-format off
    EXPECT_EQ(gerar(), laudo({kAbertura, kTrajeto, kSemPlacas, kFluxoNormal, QStringLiteral("Vertebrais sem alterações.")}, kTabelaPadrao,
                             {kConclusaoNormal, kConclusaoVertebral}));
    // clang-format on
}

// The rows of each layout, with the optional external carotid and vertebral rows off and on
// (header row included): A has two ratio rows, B one.
TEST_F(LaudoCarotidasTeste, LinhasDeCadaDisposicao)
{
    // In layout A the header, four carotid rows and two ratios make 7; two external and two
    // vertebral rows bring it to 11. In layout B the header, systolic and diastolic rows for two
    // vessels and one ratio make 6, and four optional rows bring it to 10.
    struct Caso {
        const char *layout;
        const char *naoCitar;
        int linhas;
    };
    // clang-format off
    const Caso casos[] = {{"SISTOLE_DIASTOLE", "true", 7}, {"SISTOLE_DIASTOLE", "false", 11}, {"DIREITA_ESQUERDA", "true", 6},
                          {"DIREITA_ESQUERDA", "false", 10}};
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.naoCitar);
        // clang-format off
        configurar({{&Layout_da_Tabela, QLatin1String(c.layout)}, {&NaoCitarVelCarExternas, QLatin1String(c.naoCitar)},
                    {&NaoCitarVelVertebrais, QLatin1String(c.naoCitar)}});
        // clang-format on
        form->btnReiniciar->click();
        // The reset just before puts every velocity at its default, so only the two settings of
        // the case can change the number of rows.
        const QString r = gerar();
        // Every row is a group that ends in \row}, so counting this ending counts the rows.
        EXPECT_EQ(r.count(QStringLiteral("\\row}")), c.linhas);
        // An unclosed group would make a reader drop or misformat the rest of the report. Braces
        // typed in texts are written as codes, so those counted here are all RTF structure.
        EXPECT_EQ(r.count(QLatin1Char('{')), r.count(QLatin1Char('}'))) << "balanced";
    }
}
