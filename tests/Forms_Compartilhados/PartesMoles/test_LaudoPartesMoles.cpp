// The soft-tissue and thorax report through the exam test kit: a normal abdominal-wall study and a
// subcutaneous nodule at a typed location typed out whole; the two stops; the diastasis question
// that never stops; the title by the area; nodules, lipomas, the collection's volume in both units;
// pleural effusion by the sides the area covers; the area typed by the physician reaching the
// report as typed, escaped.

#include "KitDeExame.h"
#include "PartesMoles/ConfigPartesMoles_Secao.h"
#include "PartesMoles/Form_PartesMoles.h"

namespace {

// The RTF header shared by laudo() and the settings test: code page 1252, fonts and colours. The
// \cf1 to \cf3 switches used later index this colour table, whose three entries are all black, so
// they change the markup but not the look. The literal test spells the header out again, so a slip
// here does not affect its expectations.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// The two default titles of the settings section. The area chosen from the list decides between
// them: "do tórax" and either hemithorax give the thorax title, the other areas tried here this
// one.
const QString kPartesMoles = QStringLiteral("Ultrassonografia de Partes Moles");
const QString kTorax = QStringLiteral("Ultrassonografia do Tórax");
// This sentence and the next two come from the three boxes that a reset leaves ticked, so they
// appear without any action until a finding or a thorax area unticks one.
const QString kPele = QStringLiteral("Pele e tecido subcutâneo sem anormalidades detectáveis.");
const QString kMassas = QStringLiteral("Ausência de nódulos, massas ou coleções.");
const QString kPlanos = QStringLiteral("Planos musculares de aspecto preservado.");
const QString kSemDiastase = QStringLiteral("Não há diástase do músculo reto abdominal.");
const QString kSemHernias = QStringLiteral("Ausência de herniações na região examinada.");
// Names no side, so it fits a hemithorax, or a thorax with both sides marked free of effusion;
// otherwise the absence is written with its side.
const QString kSemDerrame = QStringLiteral("Ausência de derrame pleural detectável.");
// Equal to the default of ConclusaoPreferidaPartesMolesNormal, just as kRestante repeats the
// default of ConfigFraseDemaisAchadosNormaisPartesMoles, so a change to those defaults must be
// made here too. laudo() also compares against this text to recognise a normal exam.
const QString kNormal = QStringLiteral("Exame sem anormalidades demonstráveis pelo método.");
const QString kRestante = QStringLiteral("Restante do exame sem particularidades.");
const char *kPerguntaDaDiastase = "Você assinalou \"Citar ausência de diástase do músculo reto abdominal\"\r\nmas a área examinada aparentemente "
                                  "não inclui a parede abdominal anterior. \r\nTem certeza que quer citar essa frase no laudo?";

// The caller passes the preposition along with the place, as the entries of the area list do: "do
// tórax" gives "Exame orientado para avaliação do tórax."
QString area(const QString &a)
{
    return QStringLiteral("Exame orientado para avaliação ") + a + QLatin1Char('.');
}

// The report as handed off: every paragraph after "\par\par ", the conclusion lines, and the
// rest-normal sentence after the items of an abnormal exam.
QString laudo(const QString &titulo, const QStringList &corpo, const QStringList &conclusao)
{
    // The title block: a break, the title centred in colour 1, then \pard to drop the centring
    // before the justified body starts. A report without a title cannot be built by this function.
    QString r = kCabecalho + QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 ") + titulo
        + QStringLiteral("\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
    for (const QString &p : corpo)
        r += QStringLiteral("\\par\\par ") + p;
    r += QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
    for (const QString &c : conclusao)
        r += QStringLiteral("\\par\\par ") + c;
    // A conclusion made of the normal sentence alone already covers the whole exam. With {"Derrame
    // pleural."} the lists differ, so the rest-normal sentence follows as a last paragraph.
    if (conclusao != QStringList{kNormal})
        r += QStringLiteral("\\par\\par ") + kRestante;
    return r + QStringLiteral(" \\cf0\\cf0\\par\\par }");
}

} // namespace

// Adds nothing to the kit; the separate type gives the report tests a suite name of their own,
// apart from the form tests built on the same kit.
class LaudoPartesMolesTeste : public KitDeExame<TFormPartesMoles>
{
};

// Typed out whole: a normal abdominal wall, and one nodule at a location the physician typed.
TEST_F(LaudoPartesMolesTeste, LaudosLiteraisParedeAbdominalNormalENoduloEmLocalDigitado)
{
    // clang-format off
    verificarLaudos({
        {"parede abdominal normal",
         {{"cbCitarAreaExaminadaLocal", "da parede abdominal"}, {"chbCitarAusenciaDeHerniacoes", "1"},
          {"chbCitarAusenciaDeDiastaseDoRetoAbdominal", "1"}},
         QStringLiteral(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
             "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
             "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia de Partes Moles\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
             "\\par\\par Exame orientado para avaliação da parede abdominal.\\par\\par Pele e tecido subcutâneo sem anormalidades "
             "detectáveis.\\par\\par Ausência de nódulos, massas ou coleções.\\par\\par Planos musculares de aspecto preservado.\\par\\par Não "
             "há diástase do músculo reto abdominal.\\par\\par Ausência de herniações na região examinada.\\par\\par \\b \\cf3 "
             "CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Exame sem anormalidades demonstráveis pelo método. \\cf0\\cf0\\par\\par }")},
        {"nódulo subcutâneo em local digitado",
         {{"rbCitarAreaExaminadaLocalOutro", "1"}, {"edtCitarAreaExaminadaLocalOutro", "da região cervical posterior"}, {"chbNodulos", "1"},
          {"cbNodulosEcogenicidade", "hipoecogênico(s)"}, {"chbNodulo1", "1"}, {"nudNodulo1a", "15"}, {"nudNodulo1b", "12"},
          {"nudNodulo1c", "8"}},
         QStringLiteral(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
             "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
             "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia de Partes Moles\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
             "\\par\\par Exame orientado para avaliação da região cervical posterior.\\par\\par Presença de nódulo sólido de contornos "
             "regulares, hipoecogênico, medindo 1,5 x 1,2 x 0,8 cm, situado em meio à gordura subcutânea.\\par\\par Planos musculares de "
             "aspecto preservado.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Nódulo com características inespecíficas ao método "
             "(natureza indefinida).\\par\\par Restante do exame sem particularidades. \\cf0\\cf0\\par\\par }")},
    });
    // clang-format on
}

// A case is a name, the actions, the expected report, the answers to give and the messages
// expected; an empty report means that generation stopped. The missing area and the nodule finding
// without a nodule stop it, and the area is looked at first, so when both are wrong one message
// appears. The diastasis question decides about one sentence instead: No drops it, Yes writes it,
// and the report comes out either way. It is asked for "do braço direito" and "do Abdome" but not
// for "do abdome inferior".
TEST_F(LaudoPartesMolesTeste, ParadasEAPerguntaDaDiastase)
{
    // clang-format off
    verificarLaudos({
        {"formulário reiniciado: sem área", {}, QString(), {},
         {"Informe a região avaliada, ou desmarque a opção \"Área examinada > Citar: exame para avaliação ...\"."}},
        {"outra área sem texto", {{"rbCitarAreaExaminadaLocalOutro", "1"}}, QString(), {},
         {"Informe a região avaliada, ou desmarque a opção \"Área examinada > Citar: exame para avaliação ...\"."}},
        // The area comes first: an empty area is reported before anything else.
        {"sem área e nódulo sem nódulo: só a área", {{"chbNodulos", "1"}}, QString(), {},
         {"Informe a região avaliada, ou desmarque a opção \"Área examinada > Citar: exame para avaliação ...\"."}},
        {"nódulo sem nódulo", {{"cbCitarAreaExaminadaLocal", "da face"}, {"chbNodulos", "1"}}, QString(), {},
         {"Você marcou a opção \"nódulo(s) na gordura subcutânea\", mas não especificou nenhum nódulo."}},
        {"braço direito, reiniciado",
         {{"cbCitarAreaExaminadaLocal", "do braço direito"}},
         laudo(kPartesMoles, {area(QStringLiteral("do braço direito")), kPele, kMassas, kPlanos}, {kNormal})},
        {"ausência de diástase fora do abdome, Não: a frase fica de fora",
         {{"cbCitarAreaExaminadaLocal", "do braço direito"}, {"chbCitarAusenciaDeDiastaseDoRetoAbdominal", "1"}},
         laudo(kPartesMoles, {area(QStringLiteral("do braço direito")), kPele, kMassas, kPlanos}, {kNormal}), {ID_NAO},
         {kPerguntaDaDiastase}},
        {"ausência de diástase fora do abdome, Sim: a frase é escrita",
         {{"cbCitarAreaExaminadaLocal", "do braço direito"}, {"chbCitarAusenciaDeDiastaseDoRetoAbdominal", "1"}},
         laudo(kPartesMoles, {area(QStringLiteral("do braço direito")), kPele, kMassas, kPlanos, kSemDiastase}, {kNormal}), {ID_SIM},
         {kPerguntaDaDiastase}},
        {"texto com abdome: sem pergunta",
         {{"rbCitarAreaExaminadaLocalOutro", "1"}, {"edtCitarAreaExaminadaLocalOutro", "do abdome inferior"},
          {"chbCitarAusenciaDeDiastaseDoRetoAbdominal", "1"}},
         laudo(kPartesMoles, {area(QStringLiteral("do abdome inferior")), kPele, kMassas, kPlanos, kSemDiastase}, {kNormal})},
        {"texto com Abdome: pergunta (maiúscula conta)",
         {{"rbCitarAreaExaminadaLocalOutro", "1"}, {"edtCitarAreaExaminadaLocalOutro", "do Abdome"},
          {"chbCitarAusenciaDeDiastaseDoRetoAbdominal", "1"}},
         laudo(kPartesMoles, {area(QStringLiteral("do Abdome")), kPele, kMassas, kPlanos}, {kNormal}), {ID_NAO}, {kPerguntaDaDiastase}},
        {"sem citar a área: sem pergunta",
         {{"chbCitarAreaExaminada", "0"}, {"chbCitarAusenciaDeDiastaseDoRetoAbdominal", "1"}},
         laudo(kPartesMoles, {kPele, kMassas, kPlanos, kSemDiastase}, {kNormal})},
    });
    // clang-format on
}

// Sizes are entered in millimetres and written in centimetres: an untouched 10 becomes 1,0 and the
// hernia neck of 7 becomes 0,7. The bodies also show the interlocks at work: nodules remove the
// skin and masses sentences, the collection just masses, the cyst just skin. With the default
// echogenicity and regular contours the conclusion speaks of lipomas; irregular contours or a
// hypoechoic nodule make it nonspecific. One nodule and several have different texts, and the
// list's "(s)" endings are resolved to fit: "hipoecogênico(s)" becomes "hipoecogênico" or
// "hipoecogênicos".
TEST_F(LaudoPartesMolesTeste, AchadosEConclusoes)
{
    // Shared by the face cases below. The collection's volume agrees with the usual ellipsoid
    // estimate, the three sides times pi/6: 2,0 x 2,0 x 2,0 is 8, and 8 x 0,5236 is 4,19, written
    // 4,2. The same number fills the %1 of the conclusion setting. At the mesogastrium several
    // findings meet: paragraphs keep the configured order (skin, masses, muscle planes, hernias)
    // and the conclusions follow it as cyst, diastasis, hernia.
    const QString face = area(QStringLiteral("da face"));
    // clang-format off
    verificarLaudos({
        {"um nódulo como lipoma",
         {{"cbCitarAreaExaminadaLocal", "da face"}, {"chbNodulos", "1"}, {"chbNodulo2", "1"}},
         laudo(kPartesMoles,
               {face, QStringLiteral("Presença de nódulo sólido de contornos regulares, isoecogênico em relação ao tecido adiposo, medindo 1,0 x "
                                     "1,0 x 1,0 cm, situado em meio à gordura subcutânea."),
                kPlanos},
               {QStringLiteral("Nódulo com características ultrassonográficas sugestivas de lesão lipomatosa.")})},
        {"o mesmo de contornos irregulares",
         {{"cbCitarAreaExaminadaLocal", "da face"}, {"chbNodulos", "1"}, {"chbNodulo1", "1"}, {"cbNodulosContornos", "contornos irregulares"}},
         laudo(kPartesMoles,
               {face, QStringLiteral("Presença de nódulo sólido de contornos irregulares, isoecogênico em relação ao tecido adiposo, medindo 1,0 x "
                                     "1,0 x 1,0 cm, situado em meio à gordura subcutânea."),
                kPlanos},
               {QStringLiteral("Nódulo com características inespecíficas ao método (natureza indefinida).")})},
        {"nódulos 1 e 3 hipoecogênicos",
         {{"cbCitarAreaExaminadaLocal", "da face"}, {"chbNodulos", "1"}, {"cbNodulosEcogenicidade", "hipoecogênico(s)"}, {"chbNodulo1", "1"},
          {"chbNodulo3", "1"}, {"nudNodulo3a", "20"}, {"nudNodulo3b", "15"}},
         laudo(kPartesMoles,
               {face, QStringLiteral("Presença de nódulos sólidos de contornos regulares, hipoecogênicos, medindo 1,0 x 1,0 x 1,0 cm e 2,0 x 1,5 "
                                     "x 1,0 cm, situados em meio à camada adiposa subcutânea."),
                kPlanos},
               {QStringLiteral("Nódulos com características inespecíficas ao método (natureza indeterminada).")})},
        {"três lipomas",
         {{"cbCitarAreaExaminadaLocal", "da face"}, {"chbNodulos", "1"}, {"chbNodulo1", "1"}, {"chbNodulo2", "1"}, {"chbNodulo3", "1"}},
         laudo(kPartesMoles,
               {face, QStringLiteral("Presença de nódulos sólidos de contornos regulares, isoecogênicos em relação ao tecido adiposo, medindo 1,0 x "
                                     "1,0 x 1,0 cm, 1,0 x 1,0 x 1,0 cm e 1,0 x 1,0 x 1,0 cm, situados em meio à camada adiposa subcutânea."),
                kPlanos},
               {QStringLiteral("Nódulos com características ultrassonográficas sugestivas de lesões lipomatosas.")})},
        // A nodule box left ticked while the nodule finding is off writes nothing.
        {"caixa de nódulo desabilitada sem o achado",
         {{"cbCitarAreaExaminadaLocal", "da face"}, {"chbNodulos", "1"}, {"chbNodulo1", "1"}, {"chbNodulos", "0"}},
         laudo(kPartesMoles, {face, kPlanos}, {kNormal})},
        {"coleção de 20 mm: 4,2 cm³",
         {{"cbCitarAreaExaminadaLocal", "da face"}, {"chbColecao", "1"}},
         laudo(kPartesMoles,
               {face, kPele, QStringLiteral("Presença de coleção bem delimitada medindo 2,0 x 2,0 x 2,0 cm (volume estimado em 4,2 cm³), contendo "
                                            "líquido anecogênico com finos debris."),
                kPlanos},
               {QStringLiteral("Coleção líquida com volume estimado em 4,2 cm³.")})},
        {"cisto sebáceo de 15, 10 e 8 mm; hérnia; diástase com distância",
         {{"cbCitarAreaExaminadaLocal", "do mesogástrio"}, {"chbCistoSebaceo", "1"}, {"nudCistoSebaceo1", "15"}, {"nudCistoSebaceo3", "8"},
          {"chbHerniaUmbilical", "1"}, {"nudHerniaUmbilicalMedida1", "25"}, {"nudHerniaUmbilicalMedidaDoColo", "7"},
          {"chbDiastaseDoMusculoReto", "1"}, {"cbDiastaseDoMusculoRetoLocal", "epigástrio e hipogástrio"},
          {"chbDiastaseDoMusculoRetoCitarDistancia", "1"}},
         laudo(kPartesMoles,
               {area(QStringLiteral("do mesogástrio")),
                QStringLiteral("Presença de imagem cística superficial de conteúdo hipoecogênico, com contornos regulares, medindo 1,5 x 1,0 x "
                               "0,8 cm, sugestiva de cisto sebáceo."),
                kMassas, kPlanos,
                QStringLiteral("Nota-se afastamento patológico dos ventres do músculo reto abdominal ao nível do epigástrio e hipogástrio, com "
                               "distância transversa máxima de 3,5 cm entre as bordas mediais."),
                QStringLiteral("Na cicatriz umbilical observa-se um saco herniário contendo tecido adiposo, com variação de volume às manobras "
                               "compressivas e respiratórias, medindo 2,5 x 1,0 cm, com colo de 0,7 cm.")},
               {QStringLiteral("Provável cisto sebáceo."), QStringLiteral("Diástase do músculo reto abdominal."),
                QStringLiteral("Hérnia umbilical.")})},
        {"diástase sem distância",
         {{"cbCitarAreaExaminadaLocal", "do epigástrio"}, {"chbDiastaseDoMusculoReto", "1"}},
         laudo(kPartesMoles,
               {area(QStringLiteral("do epigástrio")), kPele, kMassas, kPlanos,
                QStringLiteral("Nota-se afastamento patológico dos ventres do músculo reto abdominal ao nível do epigástrio.")},
               {QStringLiteral("Diástase do músculo reto abdominal.")})},
    });
    // clang-format on
}

// What a side contributes depends on the area as much as on its radio buttons. A thorax area names
// the side, as in "à direita"; a hemithorax leaves it out, there being just one. Two absent sides
// merge into one sentence and two effusions into the conclusion "Derrame pleural bilateral.",
// while a side set not to be cited is skipped, so the remaining absence has to name its side. Lung
// and diaphragm sentences are added when their lists leave the default "não citar".
TEST_F(LaudoPartesMolesTeste, DerramePleuralPelosLadosDaArea)
{
    // Choosing a thorax area from the list unticks the skin, masses and muscle boxes, so the
    // bodies below hold nothing beyond the area and the effusion. Moving the area on does not tick
    // them again: after "do tórax" and then "do braço direito" the report has the area sentence
    // alone. The list choice also decides the title and the sides, so "do tórax" typed as another
    // area gives the same first sentence under the soft-tissue title and ignores the effusion.
    const QString torax = area(QStringLiteral("do tórax"));
    // clang-format off
    verificarLaudos({
        {"tórax, reiniciado: uma ausência de derrame",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}},
         laudo(kTorax, {torax, kSemDerrame}, {kNormal})},
        {"tórax, derrame moderado à direita",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"rbDerramePresenteD", "1"}, {"cbDerrameVolumeD", "moderado"}, {"cbDerrameSeptosD", "septado"},
          {"cbDerramePulmaoD", "determina sombra acústica (aspecto aerado)"}, {"cbMobilidadeFrenicaD", "diminuída"}},
         laudo(kTorax,
               {torax, QStringLiteral("Presença de derrame pleural moderado à direita, septado. O parênquima pulmonar adjacente determina sombra "
                                      "acústica (aspecto aerado). A cúpula frênica apresenta mobilidade diminuída."),
                QStringLiteral("Ausência de derrame pleural detectável à esquerda.")},
               {QStringLiteral("Derrame pleural à direita.")})},
        {"tórax, derrame dos dois lados",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"rbDerramePresenteD", "1"}, {"rbDerramePresenteE", "1"}, {"cbDerrameVolumeE", "volumoso"}},
         laudo(kTorax,
               {torax, QStringLiteral("Presença de derrame pleural laminar à direita, sem septos visíveis."),
                QStringLiteral("Presença de derrame pleural volumoso à esquerda, sem septos visíveis.")},
               {QStringLiteral("Derrame pleural bilateral.")})},
        {"tórax, não citar à direita, ausente à esquerda",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"rbNaoCitarDerrameD", "1"}},
         laudo(kTorax, {torax, QStringLiteral("Ausência de derrame pleural detectável à esquerda.")}, {kNormal})},
        {"tórax, não citar dos dois lados",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"rbNaoCitarDerrameD", "1"}, {"rbNaoCitarDerrameE", "1"}},
         laudo(kTorax, {torax}, {kNormal})},
        {"hemitórax direito, pequeno",
         {{"cbCitarAreaExaminadaLocal", "do hemitórax direito"}, {"rbDerramePresenteD", "1"}, {"cbDerrameVolumeD", "pequeno"},
          {"cbMobilidadeFrenicaD", "normal"}},
         laudo(kTorax,
               {area(QStringLiteral("do hemitórax direito")),
                QStringLiteral("Presença de derrame pleural pequeno, sem septos visíveis. A cúpula frênica apresenta mobilidade normal.")},
               {QStringLiteral("Derrame pleural.")})},
        {"hemitórax esquerdo, ausente",
         {{"cbCitarAreaExaminadaLocal", "do hemitórax esquerdo"}},
         laudo(kTorax, {area(QStringLiteral("do hemitórax esquerdo")), kSemDerrame}, {kNormal})},
        // A side the area no longer covers is ignored, whatever it shows.
        {"derrame escolhido e a área trocada",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"rbDerramePresenteD", "1"}, {"cbCitarAreaExaminadaLocal", "do braço direito"}},
         laudo(kPartesMoles, {area(QStringLiteral("do braço direito"))}, {kNormal})},
        {"tórax digitado em outra área: título de partes moles e sem lados",
         {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"rbDerramePresenteD", "1"}, {"rbCitarAreaExaminadaLocalOutro", "1"},
          {"edtCitarAreaExaminadaLocalOutro", "do tórax"}},
         laudo(kPartesMoles, {torax}, {kNormal})},
    });
    // clang-format on
}

// Braces and backslashes are RTF syntax, so typed ones must become hex escapes: "{" is written
// \'7b, "\" \'5c and "}" \'7d. Left alone, "\b" would turn the text bold and the "\par" in the
// collection's content would start a new paragraph. The content list takes typed text too, so it
// needs the same treatment as the area edit.
TEST_F(LaudoPartesMolesTeste, AreaDigitadaEscapadaEUnidades)
{
    // What the physician types reaches the report as typed, its RTF characters escaped.
    // clang-format off
    verificarLaudos({{"área com chaves e barra",
                      {{"rbCitarAreaExaminadaLocalOutro", "1"}, {"edtCitarAreaExaminadaLocalOutro", "da região {\\b occipital} esquerda"},
                       {"chbColecao", "1"}, {"cbColecaoConteudo", "pus\\par espesso"}},
                      laudo(kPartesMoles,
                            {area(QStringLiteral("da região \\'7b\\'5cb occipital\\'7d esquerda")), kPele,
                             QStringLiteral("Presença de coleção bem delimitada medindo 2,0 x 2,0 x 2,0 cm (volume estimado em 4,2 cm³), contendo "
                                            "pus\\'5cpar espesso."),
                             kPlanos},
                            {QStringLiteral("Coleção líquida com volume estimado em 4,2 cm³.")})}});
    // clang-format on
    // Centimetres: the same collection from 2,0 cm sides.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // Clearing the flag makes the next paint take up the unit just stored; until then the fields
    // would still count in millimetres.
    aplicado = false;
    form->FormPaint();
    form->btnReiniciar->click();
    // Just the first side is typed; the other two keep their 2,0 cm default, which the text
    // checked below relies on.
    ajustar({{"cbCitarAreaExaminadaLocal", "da face"}, {"chbColecao", "1"}, {"nudColecao1", "3,0"}});
    const QString r = gerar();
    // 3,0 x 2,0 x 2,0 is 12, times pi/6 gives 6,28, written 6,3. Centimetres are taken as they
    // are, without the division by ten that millimetres need.
    EXPECT_TRUE(r.contains(QStringLiteral("medindo 3,0 x 2,0 x 2,0 cm (volume estimado em 6,3 cm³)"))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Coleção líquida com volume estimado em 6,3 cm³.")));
}

// The expected text is spelled out because laudo() assumes a title and double breaks. Without a
// title the centred block disappears and the body's \pard follows the header directly. The
// introduction comes before the ordered paragraphs and is not part of the order list. Breaks
// between paragraphs are single except before the conclusion heading, where they stay double.
TEST_F(LaudoPartesMolesTeste, ConfiguracoesDoLaudo)
{
    // No title, no blank line, another order, and an introduction edited in the phrase file.
    IncluirTituloUSPartesMoles = QStringLiteral("false");
    // The text is "falso", not "false", and still switches the blank lines off.
    SaltarLinhasPartesMoles = QStringLiteral("falso");
    // The same five names as the default, reversed and joined by "*"; the report below then runs
    // hernias, muscle planes, masses, skin, area.
    Ordem_dos_Paragrafos_USPartesMoles = QStringLiteral("herniações*planos_musculares*nódulos_massas_ou_coleções*pele_e_subcutâneo*área_examinada");
    // Stores the globals assigned above; the test stops here if that fails, since the report would
    // then be compared under settings that were never saved.
    ASSERT_TRUE(Secao_ConfiguracoesPartesMoles().gravar());
    aplicado = false;
    form->FormPaint();
    editarFrase(QStringLiteral("Frases_PartesMoles"), QStringLiteral("_Frase_Introdutoria_US_PartesMoles"),
                QStringLiteral("Exame realizado com transdutor linear."));
    // clang-format off
    verificarLaudos({{"face com ausência de herniações",
                      {{"cbCitarAreaExaminadaLocal", "da face"}, {"chbCitarAusenciaDeHerniacoes", "1"}},
                      kCabecalho + QStringLiteral("\\pard\\sl276\\f0\\fs24 \\qj\\cf2\\par Exame realizado com transdutor linear.\\par ") + kSemHernias
                          + QStringLiteral("\\par ") + kPlanos + QStringLiteral("\\par ") + kMassas + QStringLiteral("\\par ") + kPele
                          + QStringLiteral("\\par ") + area(QStringLiteral("da face")) + QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par ")
                          + kNormal + QStringLiteral(" \\cf0\\cf0\\par\\par }")}});
    // clang-format on
}
