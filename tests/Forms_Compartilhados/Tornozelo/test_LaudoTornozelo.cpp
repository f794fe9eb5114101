// The ankle and foot report through the exam test kit: a normal exam on both sides typed out
// whole; a plantar fasciitis, tendon tears with tenosynovitis in the grouped lists and a Morton
// neuroma under another title, each typed out paragraph by paragraph; then a table of the report's
// edge cases (lists, physiological fluid, ligaments, calcaneal tendon, sides, switches, order,
// units, capitals, escaping). What every paired joint checks alike (the section's phrases, an
// edited phrase, ...) runs in ../Moldura/test_ExamesPorLado.cpp.

#include "Comum/Configuracoes.h"
#include "KitDeExame.h"
#include "Tornozelo/ConfigTornozelos_Secao.h"
#include "Tornozelo/Form_Tornozelo.h"

#include <QLineEdit>

namespace {

// The colour table sits inside the font table's group, so of the two braces after it the first
// ends the colours and the second the fonts; the group opened by {\rtf1 stays open until the last
// brace laudo() writes. \cf1 (title), \cf2 (body) and \cf3 (conclusion heading) pick the three
// colour entries, all black here, and \cf0 goes back to the default colour. Whole reports are
// compared character by character, so even a space counts.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// Heading only: each item after it brings its own \par\par, so a first item reads kConclusao, then
// "\par\par ", then its text. The closing space belongs to \b0, because in RTF one space after a
// control word ends it and is not printed.
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");

// A side with nothing to conclude has this as its single conclusion item, while an altered side
// ends with kRestante after its own items. The choice is made per side, so a bilateral report can
// hold both sentences.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
const QString kRestante = QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método.");
const QString kSemDerrame = QStringLiteral("Ausência de derrame articular.");
// Tail shared by the sentences on normal tendons. In the group of six the words before it change
// with the number left normal: "Tendão" for one, "Tendões" for two or more. A remark on
// physiological fluid follows its full stop in the same paragraph.
const QString kPreservados = QStringLiteral("com ecotextura e espessura preservadas e contornos normais.");
const QString kSeisNormais =
    QStringLiteral("Tendões tibial anterior, extensor longo do hálux, extensor longo dos dedos, tibial posterior, flexor longo do hálux "
                   "e flexor longo dos dedos com ecotextura e espessura preservadas e contornos normais.");
// The fibular pair forms its own paragraph and repeats "tendão" before each name instead of using
// the plural. With one of the two altered, the other gets the singular sentence after the altered
// one, whichever of them it is.
const QString kFibularesNormais =
    QStringLiteral("Tendão fibular longo e tendão fibular curto com ecotextura e espessura preservadas e contornos normais.");
const QString kCalcaneoNormal = QStringLiteral("Tendão calcâneo com ecotextura e espessura preservadas e contornos normais.");
const QString kLigamentos = QStringLiteral("Ligamentos fibulotalar anterior, calcaneofibular e deltoide íntegros.");
const QString kSemCisto = QStringLiteral("Ausência de cistos sinoviais ou ganglionares.");
const QString kSemBursite = QStringLiteral("Ausência de coleção líquida na bolsa retrocalcaniana.");
const QString kFasciaNormal = QStringLiteral("Fáscia plantar com espessura e ecogenicidade preservadas.");
// The positions matter, since com() replaces by index: 0 effusion, 1 the six tendons, 2 fibular
// tendons, 3 calcaneal tendon, 4 ligaments, 5 cyst, 6 bursa, 7 plantar fascia. This is also the
// default order of the findings. The list copies the strings above, which are initialized in the
// order they are defined, so it has to stay below them.
const QStringList kLadoNormal = {kSemDerrame, kSeisNormais, kFibularesNormais, kCalcaneoNormal, kLigamentos, kSemCisto, kSemBursite, kFasciaNormal};

// One side's block: its title, its findings and its conclusion (empty: none written).
struct Bloco {
    // Full title with the side already in it. It is inserted as it is, so braces or backslashes
    // would have to come escaped.
    QString titulo;
    // One entry per paragraph, without \par: bloco() puts the paragraph breaks in front.
    QStringList corpo;
    // One entry per item, the closing kNormal or kRestante included; bloco() adds neither by
    // itself. With an empty list the heading is left out as well.
    QStringList conclusao;
};

// Writes the title centred in font \f1, then resets the paragraph and goes on justified in \f0.
// The colour \cf2 opened here is not closed here: laudo() adds the \cf0 that ends it, so a block
// alone is not a complete piece of a report.
QString bloco(const Bloco &b)
{
    // The two \pard in a row are part of the expected text: the first closes the title and the
    // second opens the body. When a report has no title, only the second one remains.
    QString r = QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 ") + b.titulo + QStringLiteral(" \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
    for (const QString &p : b.corpo)
        r += QStringLiteral("\\par\\par ") + p;
    if (!b.conclusao.isEmpty()) {
        r += kConclusao;
        for (const QString &c : b.conclusao)
            r += QStringLiteral("\\par\\par ") + c;
        // One space follows the last conclusion item, not each of them. The expected passages show
        // it as " \cf0" right after the closing sentence.
        r += QLatin1Char(' ');
    }
    return r;
}

// The whole report of the examined sides as the main window's clean-up leaves it, with the
// hidden tags (the kit's plain decoration: no signature, no capitals, no table).
QString laudo(const std::optional<Bloco> &direito, const std::optional<Bloco> &esquerdo, const QString &tags = QString())
{
    // Either side may be std::nullopt. The joints differ by case: a right side alone ends in
    // "\cf0\cf0\v", one \cf0 from its own block and one from the closing line, while a left side
    // alone, or as the second block, ends in "\cf0\v". The passage cases below rely on that
    // difference.
    QString r = kCabecalho;
    if (direito)
        r += bloco(*direito) + QStringLiteral("\\cf0");
    // Written only between two blocks. Together with the \pard that opens the left title it gives
    // "\par\pard\pard\f1", a sequence a one-sided report does not contain.
    if (direito && esquerdo)
        r += QStringLiteral("\\par \\par\\pard");
    if (esquerdo)
        r += bloco(*esquerdo);
    // The tags stand between \v and \v0, which turn hidden text on and off, so they are in the
    // file but not on the page. Without tags "\v \v0 " is still written. The last brace closes the
    // group opened in kCabecalho.
    return r + QStringLiteral("\\cf0\\v ") + tags + QStringLiteral("\\v0 \\cf0\\par\\par }");
}

Bloco normal(const QString &lado, const QString &titulo = QStringLiteral("Ultrassonografia do Tornozelo"))
{
    // The side is the bare word "direito" or "esquerdo", joined to the title with a space:
    // "Ultrassonografia do Tornozelo direito".
    return {titulo + QLatin1Char(' ') + lado, kLadoNormal, {kNormal}};
}

// A side's findings with some of the normal paragraphs replaced.
QStringList com(std::initializer_list<std::pair<int, QStringList>> trocas)
{
    // Each normal paragraph becomes a list of its own, so one index can turn into several
    // paragraphs without moving the others. With five texts at 1 and two at 2, index 2 still means
    // the fibular tendons, and the result has 6 + 5 + 2 = 13 paragraphs. An empty list would drop
    // the paragraph.
    QList<QStringList> paragrafos;
    for (const QString &p : kLadoNormal)
        paragrafos.append({p});
    // Indices must lie between 0 and 7, because operator[] replaces an existing entry and does not
    // add one. If an index came twice, the later text would win.
    for (const auto &[indice, texto] : trocas)
        paragrafos[indice] = texto;
    QStringList r;
    for (const QStringList &p : paragrafos)
        r += p;
    return r;
}

} // namespace

// Base of the other two fixtures in this file, so tags count in all their expected texts. A test
// that only looked at the visible sentences would miss a wrong or repeated tag.
class LaudoTornozeloTeste : public KitDeExame<TFormTornozelo>
{
protected:
    bool comTags() const override { return true; }
};

TEST_F(LaudoTornozeloTeste, NormalNosDoisLadosDigitadoPorInteiro)
{
    // Both sides share this text, which starts at the second \pard after the title; the first one
    // is written with the title below. It is typed out rather than built from the constants, so a
    // mistake in a constant or in bloco() cannot hide here.
    const QString lado = QStringLiteral(
        "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
        "\\par\\par Ausência de derrame articular."
        "\\par\\par Tendões tibial anterior, extensor longo do hálux, extensor longo dos dedos, tibial posterior, flexor longo do hálux e flexor "
        "longo dos dedos com ecotextura e espessura preservadas e contornos normais."
        "\\par\\par Tendão fibular longo e tendão fibular curto com ecotextura e espessura preservadas e contornos normais."
        "\\par\\par Tendão calcâneo com ecotextura e espessura preservadas e contornos normais."
        "\\par\\par Ligamentos fibulotalar anterior, calcaneofibular e deltoide íntegros."
        "\\par\\par Ausência de cistos sinoviais ou ganglionares."
        "\\par\\par Ausência de coleção líquida na bolsa retrocalcaniana."
        "\\par\\par Fáscia plantar com espessura e ecogenicidade preservadas."
        "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
        "\\par\\par Exame sem anormalidades detectáveis pelo método. ");
    // Between the sides, \cf0 ends the colour of the right block and "\par \par\pard" separates it
    // from the left title. No finding is altered, so nothing stands between \v and \v0.
    const QString esperado =
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
            "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
            "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Tornozelo direito \\cf0 \\par\\pard")
        + lado + QStringLiteral("\\cf0\\par \\par\\pard\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Tornozelo esquerdo \\cf0 \\par\\pard")
        + lado + QStringLiteral("\\cf0\\v \\v0 \\cf0\\par\\par }");
    // No control was set before this call, so it also shows that a new form examines both sides
    // and starts with every finding normal.
    EXPECT_EQ(gerar(), esperado);
    // Checks the helpers themselves against the typed text. The later tests build what they expect
    // with laudo() and bloco(), so an error there shows up here first.
    EXPECT_EQ(laudo(normal(QStringLiteral("direito")), normal(QStringLiteral("esquerdo"))), esperado);
    // A report on two sides is handed off once, with one code. The ASSERT stops the test on an
    // empty list, where last() would be invalid.
    ASSERT_EQ(saida.codigosEntregues.size(), 1);
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("TORNO"));
}

// Measurements are set in millimetres and printed in centimetres: 6 gives 0,6 and 12, 5, 30 give
// "1,2 x 0,5 x 3,0"; untouched fields print 1,0. In the findings each altered tendon has its own
// paragraph, followed by one sentence for the group's normal ones. In the conclusion tendons with
// the same diagnosis share an item, and each such item brings one tag: four on the right
// (tenosynovitis, tendinopathy, partial tear, fibular tenosynovitis) and one on the left make the
// five #tendinopatia.
TEST_F(LaudoTornozeloTeste, RelatoriosDasFamiliasDoExame)
{
    // clang-format off
    verificarLaudos({
        {"fasciíte plantar, só o lado direito",
         {{"rbUSTornozeloDireito", "1"}, {"rbTornozeloFasciaFasceiteD", "1"}, {"nudTornozeloFasciaFasceiteD1", "6"}},
         laudo(Bloco{QStringLiteral("Ultrassonografia do Tornozelo direito"),
                     com({{7, {QStringLiteral("Espessamento e hipoecogenicidade da fáscia plantar próximo à sua origem, medindo 0,6 cm, sem "
                                              "evidências de rotura.")}}}),
                     {QStringLiteral("Sinais de fasciíte plantar."), kRestante}},
               std::nullopt, QStringLiteral("#fasceite_plantar"))},
        {"tenossinovite e tendinopatia em listas agrupadas, lesões parciais dos dois lados",
         {{"rbTornozeloTibialAnteriorTendinopatiaD", "1"}, {"rbTornozeloTibialPosteriorTendinopatiaD", "1"},
          {"rbTornozeloExtensorLongoHaluxTendinopatiaD", "1"}, {"cbTornozeloExtensorLongoHaluxLiquidoD", "sem líquido peritendíneo"},
          {"rbTornozeloFlexorLongoHaluxLesaoParcialD", "1"}, {"nudTornozeloFlexorLongoHaluxLesaoParcialD1", "12"},
          {"nudTornozeloFlexorLongoHaluxLesaoParcialD2", "5"}, {"nudTornozeloFlexorLongoHaluxLesaoParcialD3", "30"},
          {"rbTornozeloFibularLongoTendinopatiaD", "1"}, {"rbTornozeloFibularCurtoLesaoParcialE", "1"}},
         laudo(Bloco{QStringLiteral("Ultrassonografia do Tornozelo direito"),
                     com({{1,
                           {QStringLiteral("Tendão tibial anterior hipoecogênico, espessado, com líquido peritendíneo, sem evidências de rotura."),
                            QStringLiteral("Tendão extensor longo do hálux hipoecogênico, espessado, mas sem evidências de rotura."),
                            QStringLiteral("Tendão tibial posterior hipoecogênico, espessado, com líquido peritendíneo, sem evidências de rotura."),
                            QStringLiteral("Tendão flexor longo do hálux hipoecogênico, espessado, observando-se sinais de lesão parcial medindo "
                                           "1,2 x 0,5 x 3,0 cm."),
                            QStringLiteral("Tendões extensor longo dos dedos e flexor longo dos dedos ") + kPreservados}},
                          {2,
                           {QStringLiteral("Tendão fibular longo hipoecogênico, espessado, com líquido peritendíneo, sem evidências de rotura."),
                            QStringLiteral("Tendão fibular curto ") + kPreservados}}}),
                     {QStringLiteral("Sinais de tenossinovite do tibial anterior e tibial posterior."),
                      QStringLiteral("Sinais de tendinopatia do extensor longo do hálux."),
                      QStringLiteral("Sinais de tendinopatia do flexor longo do hálux com lesão parcial."),
                      QStringLiteral("Sinais de tenossinovite do fibular longo."), kRestante}},
               Bloco{QStringLiteral("Ultrassonografia do Tornozelo esquerdo"),
                     com({{2,
                           {QStringLiteral("Tendão fibular curto hipoecogênico, espessado, observando-se sinais de lesão parcial medindo "
                                           "1,0 x 1,0 x 1,0 cm."),
                            QStringLiteral("Tendão fibular longo ") + kPreservados}}}),
                     {QStringLiteral("Sinais de tendinopatia do fibular curto com lesão parcial."), kRestante}},
               QStringLiteral("#tendinopatia #tendinopatia #tendinopatia #tendinopatia #tendinopatia"))},
        {"neuroma de Morton com o título do pé, só o lado esquerdo",
         {{"cbUsTornozeloSubtipo", "US do Pé"}, {"rbUSTornozeloEsquerdo", "1"}, {"rbTornozeloNeuromaMortonPresenteE", "1"},
          {"cbTornozeloNeuromaMortonPresenteLocalE", "III"}, {"nudTornozeloNeuromaMortonPresenteE1", "8"},
          {"nudTornozeloNeuromaMortonPresenteE2", "6"}, {"nudTornozeloNeuromaMortonPresenteE3", "5"}},
         laudo(std::nullopt,
               Bloco{QStringLiteral("Ultrassonografia do Pé esquerdo"),
                     kLadoNormal + QStringList{QStringLiteral("Presença de nódulo hipoecogênico de contornos regulares medindo 0,8 x 0,6 x 0,5 cm, "
                                                              "situado no III espaço articular intercárpico-metatársico, com insinuação para a "
                                                              "região plantar.")},
                     {QStringLiteral("Imagem compatível com neuroma de Morton."), kRestante}},
               QStringLiteral("#neuroma_de_morton"))},
    });
    // clang-format on
}

// The tables of the report's edge cases: controls set on a reset form, texts the report must hold
// and texts it must not hold (the kit's passage cases).
class LaudoTornozeloCasosTeste : public LaudoTornozeloTeste
{
};

TEST_F(LaudoTornozeloCasosTeste, ListasDeTendoesELiquidoFisiologico)
{
    // In front of a sentence this pins it to the start of a paragraph, and between two sentences
    // it shows that nothing stands between them. Remarks that continue a paragraph, such as the
    // one on physiological fluid, are matched without it.
    const QString p = QStringLiteral("\\par\\par ");
    // clang-format off
    verificarTrechos({
        {"três tenossinovites numa só frase da conclusão, uma etiqueta por item",
         {{"rbUSTornozeloDireito", "1"}, {"rbTornozeloTibialAnteriorTendinopatiaD", "1"}, {"rbTornozeloExtensorLongoHaluxTendinopatiaD", "1"},
          {"rbTornozeloTibialPosteriorTendinopatiaD", "1"}},
         {p + QStringLiteral("Sinais de tenossinovite do tibial anterior, extensor longo do hálux e tibial posterior.") + p + kRestante,
          p + QStringLiteral("Tendões extensor longo dos dedos, flexor longo do hálux e flexor longo dos dedos ") + kPreservados,
          QStringLiteral("\\v #tendinopatia\\v0 ")}},
        {"um só tendão normal no grupo: singular",
         {{"rbTornozeloTibialAnteriorTendinopatiaD", "1"}, {"rbTornozeloExtensorLongoHaluxTendinopatiaD", "1"},
          {"rbTornozeloExtensorLongoDedosTendinopatiaD", "1"}, {"rbTornozeloTibialPosteriorTendinopatiaD", "1"},
          {"rbTornozeloFlexorLongoHaluxTendinopatiaD", "1"}},
         {p + QStringLiteral("Tendão flexor longo dos dedos ") + kPreservados + p + kFibularesNormais},
         {QStringLiteral("Tendões flexor")}},
        {"os seis tendões normais com líquido fisiológico",
         {{"chbTornozeloTibialAnteriorLiqFisiologicoD", "1"}, {"chbTornozeloExtensorLongoHaluxLiqFisiologicoD", "1"},
          {"chbTornozeloExtensorLongoDedosLiqFisiologicoD", "1"}, {"chbTornozeloTibialPosteriorLiqFisiologicoD", "1"},
          {"chbTornozeloFlexorLongoHaluxLiqFisiologicoD", "1"}, {"chbTornozeloFlexorLongoDedosLiqFisiologicoD", "1"}},
         {kSeisNormais + QStringLiteral(" Todos possuem líquido fisiológico na bainha peritendínea.") + p + kFibularesNormais}},
        {"cinco com líquido fisiológico",
         {{"chbTornozeloTibialAnteriorLiqFisiologicoD", "1"}, {"chbTornozeloExtensorLongoHaluxLiqFisiologicoD", "1"},
          {"chbTornozeloExtensorLongoDedosLiqFisiologicoD", "1"}, {"chbTornozeloTibialPosteriorLiqFisiologicoD", "1"},
          {"chbTornozeloFlexorLongoDedosLiqFisiologicoD", "1"}},
         {kSeisNormais + QStringLiteral(" Os tendões tibial anterior, extensor longo do hálux, extensor longo dos dedos, tibial posterior e flexor "
                                        "longo dos dedos possuem líquido peritendíneo fisiológico.")}},
        // The box of a tendon that is not normal is not read; it counts again once the tendon is normal.
        {"caixa fisiológica de um tendão com tendinopatia",
         {{"chbTornozeloTibialAnteriorLiqFisiologicoD", "1"}, {"chbTornozeloFlexorLongoHaluxLiqFisiologicoD", "1"},
          {"rbTornozeloTibialAnteriorTendinopatiaD", "1"}},
         {QStringLiteral("Tendões extensor longo do hálux, extensor longo dos dedos, tibial posterior, flexor longo do hálux e flexor longo dos "
                         "dedos ") + kPreservados + QStringLiteral(" O tendão flexor longo do hálux possui líquido peritendíneo fisiológico.")}},
        {"fibulares com líquido fisiológico nos dois",
         {{"chbTornozeloFibularlongoLiqFisiologicoD", "1"}, {"chbTornozeloFibularCurtoLiqFisiologicoD", "1"}},
         {kFibularesNormais + QStringLiteral(" Possuem líquido peritendíneo fisiológico.") + p + kCalcaneoNormal}},
        {"só o fibular curto normal, com líquido fisiológico",
         {{"chbTornozeloFibularCurtoLiqFisiologicoD", "1"}, {"rbTornozeloFibularLongoTendinopatiaD", "1"},
          {"cbTornozeloFibularLongoLiquidoD", "sem líquido peritendíneo"}},
         {QStringLiteral("Tendão fibular longo hipoecogênico, espessado, mas sem evidências de rotura.") + p + QStringLiteral("Tendão fibular curto ")
              + kPreservados + QStringLiteral(" O tendão fibular curto possui líquido peritendíneo fisiológico."),
          QStringLiteral("Sinais de tendinopatia do fibular longo.")}},
        {"lesão longitudinal do fibular curto com os três detalhes",
         {{"rbTornozeloFibularCurtoLesaoLongitudinalD", "1"}, {"chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmCD", "1"},
          {"chbTornozeloFibularCurtoLesaoLongitudinalComInsinuacaoDoFibularLongoD", "1"},
          {"chbTornozeloFibularLongoLesaoLongitudinalComLiquidoPeritendineoD", "1"}},
         {p + QStringLiteral("Tendão fibular curto hipoecogênico, com alteração de sua morfologia assumindo aspecto em \"C\", notando-se "
                             "insinuação do tendão fibular longo para o seu interior. Presença de líquido peritendíneo.")
              + p + QStringLiteral("Tendão fibular longo ") + kPreservados,
          QStringLiteral("Sinais de lesão longitudinal do tendão fibular curto.")}},
        {"osso navicular acessório tipo II sem etiqueta",
         {{"rbUSTornozeloDireito", "1"}, {"chbTornozeloTibialPosteriorOssoNavicularAcessorioD", "1"},
          {"cbTornozeloTibialPosteriorOssoNavicularAcessorioTipoD", "tipo II"}},
         {kSeisNormais + p + QStringLiteral("Presença de osso navicular acessório tipo II.") + p + kFibularesNormais,
          kConclusao + p + QStringLiteral("Osso navicular acessório tipo II.") + p + kRestante + QStringLiteral(" \\cf0\\cf0\\v \\v0 ")}},
        {"tendão calcâneo com rotura completa e entesófito",
         {{"rbTornozeloCalcaneoLesaoCompletaD", "1"}, {"nudTornozeloCalcaneoLesaoCompletaD1", "20"}, {"nudTornozeloCalcaneoLesaoCompletaD2", "15"},
          {"rbTornozeloCalcaneoEntesofitoD", "1"}, {"nudTornozeloCalcaneoEntesofitoD", "4"}},
         {p + QStringLiteral("Tendão calcâneo heterogêneo, observando-se rotura completa a 2,0 cm da inserção, com intervalo de 1,5 cm entre os "
                             "cotos tendíneos.")
              + p + QStringLiteral("Presença de entesófito na inserção do tendão calcâneo, medindo 0,4 cm.") + p + kLigamentos,
          p + QStringLiteral("Sinais de rotura completa do tendão calcâneo.") + p + QStringLiteral("Entesófito na inserção do tendão calcâneo."),
          QStringLiteral("#tendinopatia #entesopatia")}},
        {"tendinopatia do calcâneo",
         {{"rbTornozeloCalcaneoTendinopatiaE", "1"}},
         {QStringLiteral("Tendão calcâneo hipoecogênico, espessado, mas sem evidências de rotura."),
          QStringLiteral("Sinais de tendinopatia do calcâneo.")}},
    });
    // clang-format on
}

TEST_F(LaudoTornozeloCasosTeste, DerrameLigamentosCistoBolsaKagerFasciaENeuroma)
{
    // Cases that do not choose a side produce a bilateral report, whose untouched side prints all
    // the normal sentences. A case that forbids one of those, such as kLigamentos or kRestante,
    // therefore has to select one side first, or the other side's block could supply the sentence.
    const QString p = QStringLiteral("\\par\\par ");
    // clang-format off
    verificarTrechos({
        {"derrame nos dois recessos com espessamento sinovial",
         {{"rbTornozeloDerrameArticularPresenteD", "1"}, {"cbTornozeloDerrameArticularPresenteVolumeD", "nos recessos tibiotalares anterior e posterior"},
          {"rbTornozeloEspessamentoSinovialD", "1"}},
         {QStringLiteral("\\qj\\cf2\\par\\par Presença de derrame articular nos recessos tibiotalares anterior e posterior, associado a espessamento "
                         "sinovial.") + p + kSeisNormais,
          kConclusao + p + QStringLiteral("Derrame articular associado a sinovite."), QStringLiteral("#derrame_articular_tornozelo")}},
        {"rotura completa do fibulotalar anterior sem líquido",
         {{"rbTornozeloLesaoCompletaFibrotalarAntD", "1"}, {"cbTornozeloLesaoCompletaFibrotalarAntD", "sem líquido periligamentar"}},
         {p + QStringLiteral("Sinais de rotura completa do ligamento fibulotalar anterior.") + p + kSemCisto,
          QStringLiteral("#rotura_ligamentar")},
         {QStringLiteral("anterior, sem")}},
        {"rotura completa do fibulotalar anterior com líquido",
         {{"rbTornozeloLesaoCompletaFibrotalarAntD", "1"}},
         {p + QStringLiteral("Sinais de rotura completa do ligamento fibulotalar anterior, com líquido periligamentar.") + p + kSemCisto}},
        {"rotura parcial do fibulotalar anterior",
         {{"rbTornozeloLesaoParcialFibrotalarAntD", "1"}},
         {p + QStringLiteral("Sinais de rotura parcial do ligamento fibulotalar anterior, caracterizados por espessamento e hipoecogenicidade "
                             "ligamentar."),
          p + QStringLiteral("Sinais de rotura parcial do ligamento fibulotalar anterior.") + p + kRestante}},
        {"ligamentos, cisto e neuroma não citados",
         {{"rbUSTornozeloDireito", "1"}, {"rbTornozeloLigamentosNaoCitarD", "1"}, {"rbTornozeloCistoNaoCitarD", "1"},
          {"rbTornozeloFasciaPlantarNaoCitarD", "1"}},
         {kCalcaneoNormal + p + kSemBursite + kConclusao},
         {kLigamentos, kSemCisto, kFasciaNormal}},
        {"cisto na face lateral",
         {{"rbTornozeloCistoPresenteD", "1"}, {"cbTornozeloCistoPresenteLocalD", "face lateral do tornozelo"}, {"nudTornozeloCistoPresenteD1", "15"},
          {"nudTornozeloCistoPresenteD2", "8"}},
         {p + QStringLiteral("Presença de cisto de contornos regulares e conteúdo homogêneo situado na face lateral do tornozelo, medindo "
                             "1,5 x 0,8 cm."),
          p + QStringLiteral("Cisto sinovial/gangliônico.") + p + kRestante, QStringLiteral("#cisto_tornozelo")}},
        {"bursite retrocalcaniana",
         {{"rbTornozeloBursiteRetrocalcaneanaD", "1"}},
         {p + QStringLiteral("Presença de coleção líquida na bolsa retrocalcaniana.") + p + kFasciaNormal,
          p + QStringLiteral("Bursite retrocalcaniana.") + p + kRestante, QStringLiteral("#bursite_retrocalcaneana")}},
        {"gordura de Kager normal: só o achado, nenhuma conclusão",
         {{"rbUSTornozeloDireito", "1"}, {"rbTornozeloGorduraKagerNormalD", "1"}},
         {kSemCisto + p + QStringLiteral("Gordura de Kager com aspecto preservado.") + p + kSemBursite, kConclusao + p + kNormal},
         {QStringLiteral("Kager."), kRestante}},
        {"fibromatose plantar sem etiqueta",
         {{"rbUSTornozeloDireito", "1"}, {"rbTornozeloFibromatoseD", "1"}, {"cbTornozeloFibromatoseLocalD", "antepé"},
          {"nudTornozeloFibromatose1D", "10"}, {"nudTornozeloFibromatose2D", "5"}, {"nudTornozeloFibromatose3D", "3"}},
         {p + QStringLiteral("Nódulo hipoecogênico no interior da fáscia plantar, visível na região do antepé, medindo 1,0 x 0,5 x 0,3 cm."),
          p + QStringLiteral("Nódulo na fáscia plantar.") + p + kRestante + QStringLiteral(" \\cf0\\cf0\\v \\v0 ")}},
        {"neuroma ausente",
         {{"rbTornozeloNeuromaMortonAusenteD", "1"}},
         {kFasciaNormal + p + QStringLiteral("Ausência de lesões compatíveis com neuroma de Morton.") + kConclusao}},
        // What the physician types into a list reaches the report escaped, as typed.
        {"texto digitado numa lista",
         {{"rbTornozeloCistoPresenteD", "1"}, {"cbTornozeloCistoPresenteLocalD", "face {plantar} \\ do pé"}},
         {QStringLiteral("situado na face \\'7bplantar\\'7d \\'5c do pé, medindo 1,0 x 1,0 cm.")}},
        // Any other text typed into a tendon's fluid list is a tendinopathy without fluid.
        {"líquido digitado de outra forma",
         {{"rbTornozeloTibialAnteriorTendinopatiaD", "1"}, {"cbTornozeloTibialAnteriorLiquidoD", "com liquido peritendineo"}},
         {QStringLiteral("Tendão tibial anterior hipoecogênico, espessado, mas sem evidências de rotura."),
          QStringLiteral("Sinais de tendinopatia do tibial anterior.")},
         {QStringLiteral("tenossinovite")}},
        {"só o lado esquerdo: os controles do direito não contam",
         {{"rbUSTornozeloEsquerdo", "1"}, {"rbTornozeloBursiteRetrocalcaneanaD", "1"}, {"rbTornozeloDerrameArticularPresenteD", "1"}},
         {QStringLiteral("\\cf1 Ultrassonografia do Tornozelo esquerdo \\cf0"), kConclusao + p + kNormal + QStringLiteral(" \\cf0\\v \\v0 ")},
         {QStringLiteral("direito"), QStringLiteral("Presença de coleção"), QStringLiteral("Presença de derrame"), QStringLiteral("\\par\\pard\\pard\\f1")}},
        {"a mesma lesão dos dois lados: uma frase e uma etiqueta por lado",
         {{"rbTornozeloTibialPosteriorLesaoParcialD", "1"}, {"rbTornozeloTibialPosteriorLesaoParcialE", "1"}},
         {QStringLiteral("#tendinopatia #tendinopatia\\v0")}},
        {"lado direito alterado, esquerdo normal",
         {{"rbTornozeloTibialPosteriorLesaoParcialD", "1"}},
         {p + QStringLiteral("Sinais de tendinopatia do tibial posterior com lesão parcial.") + p + kRestante + QStringLiteral(" \\cf0\\par "),
          QStringLiteral("Ultrassonografia do Tornozelo esquerdo \\cf0 \\par\\pard"), kConclusao + p + kNormal + QStringLiteral(" \\cf0\\v #tendinopatia\\v0 ")}},
    });
    // clang-format on
}

// The lambdas given to salvar() capture nothing, so the settings they change are globals. A value
// set in one step of a test stays for the next ones, which is why later steps put earlier settings
// back before checking something else.
class LaudoTornozeloConfiguracoesTeste : public LaudoTornozeloTeste
{
protected:
    // Saves ankle settings as the settings window does; the form applies them on its next paint.
    void salvar(const std::function<void()> &mudar)
    {
        // The change has to come before gravar(), which saves the values as they are at that
        // moment.
        mudar();
        // ASSERT_TRUE leaves only this function, not the test that called it. If saving fails,
        // aplicar() is skipped, the failure is recorded and the test body carries on with the form
        // as it was.
        ASSERT_TRUE(Secao_ConfiguracoesTornozelos().gravar());
        aplicar();
    }
    // Also called alone after definirGerais(), which does not go through salvar(). The paint
    // handler runs by direct call, without waiting for a paint event, and the restart button comes
    // after it so that the form is reset with the new settings already applied.
    void aplicar()
    {
        aplicado = false;
        form->FormPaint();
        form->btnReiniciar->click();
    }
};

// Five rounds of settings on one form, each building on what the round before left: expression,
// paragraph order, title, conclusion switch and customized sentences.
TEST_F(LaudoTornozeloConfiguracoesTeste, ExpressaoOrdemTituloEConclusao)
{
    const QString p = QStringLiteral("\\par\\par ");
    // "Tendinite" names the tendon disease of the tendinopathy sentences; tenosynovitis stays.
    salvar([] { ExpressaoPreferidaTendinopatia_Tornozelo = QStringLiteral("Tendinite"); });
    // clang-format off
    ajustar({{"rbUSTornozeloDireito", "1"}, {"rbTornozeloCalcaneoTendinopatiaD", "1"}, {"rbTornozeloTibialAnteriorTendinopatiaD", "1"},
             {"rbTornozeloFibularCurtoLesaoParcialD", "1"}});
    // clang-format on
    QString r = gerar();
    // The setting is written "Tendinite" but appears in lower case inside the sentence. The
    // anterior tibial tendon keeps its default fluid and so counts as tenosynovitis, which the
    // setting does not rename. The items follow the order of the tendons in the findings, not the
    // order in which the controls were set.
    EXPECT_TRUE(r.contains(p + QStringLiteral("Sinais de tenossinovite do tibial anterior.") + p
                           + QStringLiteral("Sinais de tendinite do fibular curto com lesão parcial.") + p
                           + QStringLiteral("Sinais de tendinite do calcâneo.") + p + kRestante))
        << r.toStdString();

    // The plantar fascia before the tendons in both the findings and the conclusion; a name
    // missing from the order falls back to the default order when read.
    salvar([] {
        // Put back so that the partial tear checked below reads "tendinopatia" again.
        ExpressaoPreferidaTendinopatia_Tornozelo = QStringLiteral("Tendinopatia");
        // Names separated by asterisks, all eight of them. The fibular and calcaneal tendons have
        // no name of their own here.
        Ordem_dos_Paragrafos_USTornozelos = QStringLiteral("derrame_articular*fáscia_plantar*tendões*estruturas_ligamentares*cisto*"
                                                           "gordura_de_Kager*bolsas*neuroma_de_Morton");
    });
    // Only the right side, so that no normal left block with the same opening sentences gets in
    // the way. The fascia measurement is left untouched and prints 1,0 cm.
    ajustar({{"rbUSTornozeloDireito", "1"}, {"rbTornozeloFasciaFasceiteD", "1"}, {"rbTornozeloTibialPosteriorLesaoParcialD", "1"}});
    r = gerar();
    EXPECT_TRUE(r.contains(kSemDerrame + p
                           + QStringLiteral("Espessamento e hipoecogenicidade da fáscia plantar próximo à sua origem, medindo "
                                            "1,0 cm, sem evidências de rotura.")
                           + p + QStringLiteral("Tendão tibial posterior")))
        << r.toStdString();
    EXPECT_TRUE(r.contains(kConclusao + p + QStringLiteral("Sinais de fasciíte plantar.") + p
                           + QStringLiteral("Sinais de tendinopatia do tibial posterior com lesão parcial.")))
        << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("#tendinopatia #fasceite_plantar"))) << "etiquetas na ordem da tabela, não na do laudo";
    // Only two of the eight names are given. The check reads the setting itself and not a report,
    // so the default order must already be in place when salvar() returns.
    salvar([] { Ordem_dos_Paragrafos_USTornozelos = QStringLiteral("tendões*derrame_articular"); });
    EXPECT_EQ(Ordem_dos_Paragrafos_USTornozelos, Ordem_Padrao_dos_Paragrafos_USTornozelos());

    // Without the title switch a one-sided report has no title; a bilateral report titles both blocks.
    salvar([] {
        // Written with a capital T, the value does not switch the title on, as the one-sided
        // report below shows; the round after this one uses "true".
        IncluirTituloUSTornozelos = QStringLiteral("True");
        // The braces check that a title from the settings is escaped like typed text; unescaped
        // they would form an RTF group and vanish from the page.
        TituloUSTornozelo_e_Pe = QStringLiteral("US {tornozelo} e pé");
    });
    ajustar({{"cbUsTornozeloSubtipo", "US do Tornozelo e Pé"}});
    r = gerar();
    // With two blocks the titles are what tells the sides apart, so they are printed even with the
    // switch off.
    EXPECT_TRUE(r.contains(QStringLiteral("\\cf1 US \\'7btornozelo\\'7d e pé direito \\cf0")));
    EXPECT_TRUE(r.contains(QStringLiteral("\\cf1 US \\'7btornozelo\\'7d e pé esquerdo \\cf0")));
    ajustar({{"rbUSTornozeloDireito", "1"}});
    r = gerar();
    // The body follows the header at once: everything bloco() writes up to the first \pard after
    // the title is gone, including the change to \f1 and the centring.
    EXPECT_TRUE(r.startsWith(kCabecalho + QStringLiteral("\\pard\\sl276\\f0\\fs24 \\qj\\cf2\\par\\par ") + kSemDerrame)) << r.toStdString();
    // \cf1 is used only by the title, so its absence shows that no part of a title remains.
    EXPECT_FALSE(r.contains(QStringLiteral("\\cf1")));

    // The conclusion switch off: no heading, items, markers or tags; findings and the end remain.
    salvar([] {
        // Returns the title to its switched-on value, so that this round differs from a normal
        // report only in the conclusion.
        IncluirTituloUSTornozelos = QStringLiteral("true");
        USTornozelo_Concluir = QStringLiteral("false");
    });
    // The bursitis is on the right and the comparison sentence is chosen as well, to see which of
    // their texts survive without a conclusion.
    ajustar({{"rbTornozeloBursiteRetrocalcaneanaD", "1"}, {"rbNaoDisponivel", "1"}});
    r = gerar();
    EXPECT_FALSE(r.contains(QStringLiteral("CONCLUSÃO")));
    // This is the wording of the conclusion item; the finding says "Presença de coleção líquida na
    // bolsa retrocalcaniana." and does not match it.
    EXPECT_FALSE(r.contains(QStringLiteral("Bursite retrocalcaniana.")));
    // Here the comparison follows the last finding of the left side directly, and nothing stands
    // between \v and \v0 although the right side has a bursitis.
    EXPECT_TRUE(r.endsWith(kFasciaNormal
                           + QStringLiteral("\\par\\par Exames anteriores não disponíveis para análise comparativa. \\cf0\\v \\v0 "
                                            "\\cf0\\par\\par }")))
        << r.toStdString();
    // The right block passes from its last finding straight to the separator. The comparison
    // therefore appears once, at the end of the report, and the \cf0 that stands before the
    // separator in a report with conclusion is absent too.
    EXPECT_TRUE(r.contains(kFasciaNormal + QStringLiteral("\\par \\par\\pard")));

    // An empty rest-normal sentence: an abnormal side ends with its last item.
    salvar([] {
        // The conclusion must be on again, or neither the customized item nor the missing closing
        // sentence could be seen.
        USTornozelo_Concluir = QStringLiteral("true");
        FraseDemaisAchadosNormaisTornozelos.clear();
        Conclusao_Preferida_Bursite_Retrocalcaneana = QStringLiteral("Bursite {retro}");
    });
    ajustar({{"rbUSTornozeloDireito", "1"}, {"rbTornozeloBursiteRetrocalcaneanaD", "1"}});
    r = gerar();
    // \cf0 touches the item with no space between them: the space seen in the other reports comes
    // with the closing sentence and disappears with it. The braces of the customized sentence come
    // out escaped.
    EXPECT_TRUE(r.contains(kConclusao + p + QStringLiteral("Bursite \\'7bretro\\'7d\\cf0\\cf0\\v "))) << r.toStdString();
    // The tag belongs to the finding, not to the wording, so a customized sentence leaves it
    // unchanged.
    EXPECT_TRUE(r.contains(QStringLiteral("#bursite_retrocalcaneana\\v0 ")));
}

TEST_F(LaudoTornozeloConfiguracoesTeste, CentimetrosMaiusculasTabelaEComparacao)
{
    using C = Configuracoes::Chave;
    // Forms in centimetres: a typed 8 prints as 8,0.
    definirGerais({{C::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // The unit is a general setting, so the form is painted and reset by hand before its fields
    // are read.
    aplicar();
    // The untouched field shows 1,0, the same length that untouched fields print as 1,0 cm when
    // the form works in millimetres.
    EXPECT_EQ(controle<TCampoNumerico>("nudTornozeloCistoPresenteD1")->Text(), QStringLiteral("1,0"));
    // clang-format off
    ajustar({{"rbUSTornozeloDireito", "1"}, {"rbTornozeloTibialAnteriorLesaoParcialD", "1"}, {"nudTornozeloTibialAnteriorLesaoParcialD1", "8"},
             {"nudTornozeloTibialAnteriorLesaoParcialD2", "5"}, {"nudTornozeloTibialAnteriorLesaoParcialD3", "3"}});
    // clang-format on
    EXPECT_TRUE(gerar().contains(QStringLiteral("lesão parcial medindo 8,0 x 5,0 x 3,0 cm.")));

    // Capitals in a bilateral report: each side's conclusion upper-cased, headings and the
    // comparison outside the markers, no marker left.
    definirGerais({{C::TextoDaConclusaoEmMaiusculas, QStringLiteral("true")}, {C::UnidadeAUsarNosFormularios, QStringLiteral("mm")}});
    // Applies the capitals together with the return to millimetres, so the centimetre fields of
    // the first part do not carry over.
    aplicar();
    ajustar({{"rbTornozeloTibialAnteriorLesaoParcialD", "1"}, {"rbInalterado", "1"}});
    QString r = gerar();
    // Right side: its item and the closing sentence are both in capitals, accented letters
    // included, but the \par\par between them stays in lower case, because RTF control words are
    // case-sensitive.
    EXPECT_TRUE(
        r.contains(QStringLiteral("SINAIS DE TENDINOPATIA DO TIBIAL ANTERIOR COM LESÃO PARCIAL.\\par\\par RESTANTE DO EXAME SEM ANORMALIDADES "
                                  "DETECTÁVEIS PELO MÉTODO.")))
        << r.toStdString();
    // Left side: the capitals stop at the end of its conclusion. The comparison comes right after
    // it in ordinary letters, although it stands in the same block.
    EXPECT_TRUE(r.contains(QStringLiteral("\\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\par\\par Ausência de modificações "
                                          "significativas em relação ao exame anterior")))
        << r.toStdString();
    // These pairs mean nothing in RTF, so one left behind would be printed as text. The message
    // names the pair that was found.
    for (const char *marcador : {"$*", "*$", "&*", "*&"})
        EXPECT_FALSE(r.contains(QLatin1String(marcador))) << marcador;

    // The conclusion table: one row per side, the left row closed after the comparison.
    definirGerais({{C::TextoDaConclusaoEmMaiusculas, QStringLiteral("false")}, {C::Conclusao_dentro_de_Tabela, QStringLiteral("true")}});
    aplicar();
    ajustar({{"rbNaoDisponivel", "1"}});
    r = gerar();
    // \trowd starts a row and \row ends it, so equal counts of two show that both rows are opened
    // and closed.
    EXPECT_EQ(r.count(QStringLiteral("\\trowd")), 2);
    EXPECT_EQ(r.count(QStringLiteral("\\cell\\row}\\pard")), 2);
    // Places the comparison inside the left side's cell: the row closes after it, and only then
    // come \cf0 and the end of the report.
    EXPECT_TRUE(r.contains(QStringLiteral("análise comparativa. \\cell\\row}\\pard \\cf0")));
}

TEST_F(LaudoTornozeloConfiguracoesTeste, SemiautoRespondidoNaoMantemOFormulario)
{
    using C = Configuracoes::Chave;
    // No aplicar() is needed here: the next gerar() already asks the question.
    definirGerais({{C::ConfigReiniciarFormulario, QStringLiteral("semiauto")}});
    ajustar({{"rbTornozeloCistoPresenteE", "1"}, {"cbUsTornozeloSubtipo", "US do Pé"}});
    // The answer has to be prepared before gerar(), since the question comes up while that call is
    // running.
    dialogos->responder(ID_NAO);
    const QString primeiro = gerar();
    // Exactly one question, with its line break as \r\n.
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Limpar os dados do formulário?\r\n(ENTER = sim / ESC = não)")});
    EXPECT_TRUE(controle<QRadioButton>("rbTornozeloCistoPresenteE")->isChecked());
    dialogos->responder(ID_SIM);
    // The form was kept after the "no", so the same report comes out again. It is also built from
    // the filled form although the answer is now "yes", so the clearing does not affect the text
    // returned.
    EXPECT_EQ(gerar(), primeiro);
    EXPECT_TRUE(controle<QRadioButton>("rbTornozeloCistoAusenteE")->isChecked());
    // The reset reaches the exam subtype too, not only the findings: "US do Pé" goes back to the
    // first title.
    EXPECT_EQ(form->cbUsTornozeloSubtipo->currentText(), QStringLiteral("US do Tornozelo"));
    // Only the exact "auto" resets without asking.
    definirGerais({{C::ConfigReiniciarFormulario, QStringLiteral("Auto")}});
    ajustar({{"rbTornozeloCistoPresenteE", "1"}});
    // Drops the questions recorded so far, so that the empty list below speaks only of the next
    // gerar().
    dialogos->limpar();
    gerar();
    // With "Auto" there is neither a question nor a reset: the value matches neither mode, and the
    // form stays filled.
    EXPECT_TRUE(dialogos->textos().isEmpty());
    EXPECT_TRUE(controle<QRadioButton>("rbTornozeloCistoPresenteE")->isChecked());
}

// An emptied measurement field stops the report with a message naming its panel: nothing is
// handed off and the form keeps its state (an empty number never reaches the report as a zero).
TEST_F(LaudoTornozeloTeste, MedidaInvalidaParaOLaudoSemEntregar)
{
    // The cyst must be present for its measurements to enter the report. Elsewhere an unchecked
    // finding does not print its fields.
    ajustar({{"rbTornozeloCistoPresenteD", "1"}});
    // Empties the line edit inside the numeric field, as deleting the digits would, instead of
    // setting a number through the control.
    controle<TCampoNumerico>("nudTornozeloCistoPresenteD2")->findChild<QLineEdit *>()->setText(QString());
    dialogos->limpar();
    EXPECT_EQ(gerar(), QString());
    // The message names the section "Cisto", so the physician knows where to look, and it is the
    // only one shown.
    EXPECT_EQ(dialogos->textos(),
              QStringList{QStringLiteral("Há uma medida vazia ou inválida na seção \"Cisto\". Corrija-a e gere o laudo novamente.")});
    // The finding is still checked, so the measurement can be filled in and the report generated
    // again without starting over.
    EXPECT_TRUE(controle<QRadioButton>("rbTornozeloCistoPresenteD")->isChecked());
}
