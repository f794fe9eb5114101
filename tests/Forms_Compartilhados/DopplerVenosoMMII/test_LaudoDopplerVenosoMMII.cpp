// The lower-limb venous Doppler report through the exam test kit: three reports typed out whole
// (a normal one-leg study, deep venous thrombosis with segments, saphenous insufficiency with
// perforators on both legs), then tables of the deep lists, the superficial layouts, the
// conclusion lines, the settings that reword the report and the faults mended.

#include "DopplerVenosoMMII/ConfigDopplerVenosoMMII_Secao.h"
#include "DopplerVenosoMMII/Form_DopplerVenosoMMII.h"
#include "KitDeExame.h"

namespace {

// The RTF prologue that every expected report starts with. The empty first slot of the colour
// table is the default colour, so \cf1, \cf2 and \cf3 pick the three black entries that laudo()
// uses for title, body and conclusion heading. The group opened by the first brace stays open here
// and is closed by the last character laudo() adds.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");

// The whole report from its title, body paragraphs, conclusion lines and hidden tags, as the main
// window's clean-up leaves it (every paragraph follows "\par\par ").
QString laudo(const QString &titulo, const QStringList &corpo, const QStringList &conclusao, const QString &tags = QString())
{
    // The first space after \cf1 only ends the control word, so the second one is the space that
    // prints before the title. The title is inserted raw: a caller passing braces or backslashes
    // has to escape them first. The \pard after it drops the centring before \qj justifies the
    // body.
    QString r = kCabecalho + QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1  ") + titulo
        + QStringLiteral("\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
    // Section headings go in as ordinary entries, so the list order is the order in the document.
    // An empty entry would still add its separator, so a paragraph that should be absent has to be
    // left out of the list, not passed as an empty string.
    for (const QString &p : corpo)
        r += QStringLiteral("\\par\\par ") + p;
    // Bold and \cf3 are closed again right after the heading, so the conclusion lines print like
    // the body. The space after \b0 ends that control word and is part of the compared text; later
    // tables rely on this exact ending to find the first conclusion line.
    r += QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
    for (const QString &c : conclusao)
        r += QStringLiteral("\\par\\par ") + c;
    // The space before \cf0 is real text after the last conclusion line, which is why fragments
    // that pin the end of a conclusion finish with " \cf0". Tags sit between \v and \v0, RTF's
    // hidden text; with no tags the pair still appears, as "\v \v0".
    return r + QStringLiteral(" \\cf0\\v ") + tags + QStringLiteral("\\v0 \\cf0\\par\\par }");
}

// Bold and underline are opened and closed within the heading, so the text can be used as a list
// entry without its formatting running into the next paragraph.
const QString kSuperficial = QStringLiteral("\\b\\ul Sistema venoso superficial e perfurante:\\b0\\ulnone");
// Printed in a complete study even when veins have thrombi, but absent when the exam only searches
// for deep venous thrombosis.
const QString kProfundo = QStringLiteral("\\b\\ul Sistema venoso profundo:\\b0\\ulnone");
// The deep-vein sentence when no thrombus is marked. It also appears in the thrombosis-only
// search, where the deep heading and the reflux sentence do not. Marked thrombi replace it with
// the list of affected veins.
const QString kCompressiveis = QStringLiteral(
    "As veias profundas avaliadas conservam compressibilidade normal e apresentam fluxo de padrão monofásico ao estudo com Doppler, variável com a "
    "respiração.");
// Gives way to the list of veins as soon as one deep vein has reflux. Thrombi alone leave it in
// place, since the two findings are reported independently.
const QString kSemRefluxo =
    QStringLiteral("Não foi observado refluxo significativo às manobras compressivas e respiratórias nas veias do sistema venoso profundo.");
// The opening sentence when no single leg is chosen, which is how the form starts. The
// thrombosis-only search keeps it too.
const QString kBilateral = QStringLiteral(
    "Veias femorais comuns, femorais superficiais, femorais profundas, poplíteas e tibiais com trajetos habituais e calibres preservados "
    "bilateralmente.");
// The one-leg counterpart, identical for right and left: the side is named in the title and not in
// the body.
const QString kUnilateral =
    QStringLiteral("Veia femoral comum, femoral superficial, femoral profunda, poplítea e tibiais com trajetos habituais e calibres preservados.");
// Expected as the sole conclusion line when no finding produces one. That includes reports whose
// body describes a saphenopopliteal junction or small saphenous calibres, because those add no
// conclusion.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
// Closes the conclusion after one or more findings, taking the place of the normal line.
const QString kRestante = QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método.");
// The two-leg title. One-leg exams use the singular with the side, and the thrombosis search
// appends its purpose to this text.
const QString kTitulo = QStringLiteral("Doppler Colorido Venoso dos Membros Inferiores");

} // namespace

// Ties the exam test kit to the venous form. Cases name widgets by their object names and give
// values as text, "1" ticking a box or choosing a radio button, and the kit compares the report
// the form then produces. The tests here compare whole reports built by laudo(); the derived
// fixture looks for fragments.
class LaudoDopplerVenosoTeste : public KitDeExame<TFormDopplerVenosoMMII>
{
protected:
    // The expected texts include the hidden run between \v and \v0, so the kit has to compare
    // reports with their tags present.
    bool comTags() const override { return true; }
};

// Only the leg is chosen, so everything else shows the form's starting values: 0,5, 0,4 and 0,3 cm
// for the great saphenous vein, and three measuring sites. No sentence of the body carries a side
// word, and no finding means an empty tag run.
TEST_F(LaudoDopplerVenosoTeste, EstudoNormalDeUmMembro)
{
    // clang-format off
    verificarLaudos({
        {"membro inferior direito, normal",
         {{"rbDopplerVenosoMID", "1"}},
         laudo(QStringLiteral("Doppler Colorido Venoso do Membro Inferior Direito"),
               {kUnilateral, kSuperficial,
                QStringLiteral("Veia safena magna pérvia e suficiente, com compressibilidade preservada e calibre normal."),
                QStringLiteral("O calibre da safena magna é de 0,5 cm na crossa, 0,4 cm no terço distal da coxa e 0,3 cm no terço distal da perna."),
                QStringLiteral("Veia safena parva pérvia e competente."),
                QStringLiteral("Não foram caracterizadas veias perfurantes insuficientes."), kProfundo, kCompressiveis, kSemRefluxo},
               {kNormal})},
    });
    // clang-format on
}

// Covers how two sides share one sentence. The right leg has three veins, joined as "A, B e C à
// direita"; the left has two, joined as "D e E à esquerda"; ", e" links the groups. The
// superficial section and the deep heading disappear, and thrombi on both sides give one bilateral
// conclusion line and a single #tvp.
TEST_F(LaudoDopplerVenosoTeste, TromboseVenosaProfundaComSegmentos)
{
    // clang-format off
    verificarLaudos({
        {"pesquisa de T.V.P., trombos nos dois membros",
         {{"chbDopplerVenosoAvaliarSomenteTVP", "1"}, {"chbTromboFemComumD", "1"}, {"chbTromboFemSuperficialD", "1"}, {"chbTromboPopliteaD", "1"},
          {"chbTromboFibularesE", "1"}, {"chbTromboSolearesE", "1"}},
         laudo(kTitulo + QStringLiteral(" para pesquisa de trombose venosa profunda"),
               {kBilateral,
                QStringLiteral("Presença de material não compressível intraluminal visível na veia femoral comum, na veia femoral superficial e na "
                               "veia poplítea à direita, e nas veias fibulares e nas veias soleares à esquerda."),
                QStringLiteral("As demais veias do sistema profundo encontram-se pérvias e compressíveis.")},
               {QStringLiteral("Trombose venosa profunda bilateral."), kRestante}, QStringLiteral("#tvp"))},
    });
    // clang-format on
}

// The left vein starts at the middle third of the leg and ends at the default distal third, so the
// form says "nos terços médio e distal" instead of "desde ... até"; the extents differ, so each
// leg gets its own sentence. One perforator on the right fits in a sentence, with its calibre
// because the box is ticked. On the left, rows 1 and 3 are filled and the empty row 2 is skipped,
// giving a count of two and a dashed list. Equal junctions merge into one sentence.
TEST_F(LaudoDopplerVenosoTeste, InsuficienciaDeSafenasComPerfurantesNosDoisMembros)
{
    // clang-format off
    verificarLaudos({
        {"safenas magnas, parva direita, colaterais e perfurantes",
         {{"chbRefluxoSafMagnaD", "1"}, {"chbRefluxoSafMagnaE", "1"}, {"cbRefluxoSafMagnaOrigemE", "o terço médio da perna"},
          {"chbRefluxoSafParvaD", "1"}, {"cbRefluxoSafParvaDLocal", "em seu terço superior."},
          {"cbJuncaoSafenoPopliteaD", "ao nível da linha interarticular do joelho"},
          {"cbJuncaoSafenoPopliteaE", "ao nível da linha interarticular do joelho"}, {"cbVaricosidadesDFace", "face medial"},
          {"cbPerf1DFace", "face medial"}, {"chbCitarCalibrePerf1D", "1"}, {"cbPerf1EFace", "face posterior"}, {"nudPerf1EDist", "15"},
          {"nudPerf1ERef", "da linha interarticular do joelho"}, {"cbPerf3EFace", "face lateral"}, {"cbPerf3ELocal", "coxa"}, {"nudPerf3EDist", "30"}},
         laudo(kTitulo,
               {kBilateral, kSuperficial, QStringLiteral("Veia safena magna direita insuficiente desde a crossa até o terço distal da perna."),
                QStringLiteral("Veia safena magna esquerda insuficiente nos terços médio e distal da perna."),
                QStringLiteral("O calibre da safena magna direita é de 0,5 cm na crossa, 0,4 cm no terço distal da coxa e 0,3 cm no terço distal da "
                               "perna."),
                QStringLiteral("O calibre da safena magna esquerda é de 0,5 cm na crossa, 0,4 cm no terço distal da coxa e 0,3 cm no terço distal da "
                               "perna."),
                QStringLiteral("Veia safena parva direita insuficiente em seu terço superior."),
                QStringLiteral("Veia safena parva esquerda pérvia e competente."),
                QStringLiteral("A junção safenopoplítea situa-se ao nível da linha interarticular do joelho bilateralmente."),
                QStringLiteral("Presença de colaterais insuficientes na face medial da perna direita."),
                QStringLiteral("Presença de uma veia perfurante insuficiente à direita, na face medial da perna, a 20 cm do solo, com calibre de 0,4 cm."),
                QStringLiteral("Presença de duas veias perfurantes insuficientes à esquerda, assim caracterizadas:"),
                QStringLiteral("- face posterior da perna, a 15 cm da linha interarticular do joelho."),
                QStringLiteral("- face lateral da coxa, a 30 cm do solo."), kProfundo, kCompressiveis, kSemRefluxo},
               {QStringLiteral("Insuficiência de safenas magnas bilateralmente."), QStringLiteral("Insuficiência da safena parva direita."),
                QStringLiteral("Insuficiência de varicosidades à direita."), QStringLiteral("Insuficiência de veias perfurantes bilateralmente."),
                kRestante},
               QStringLiteral("#insuficiencia_safena_magna #insuficiencia_safena_parva #insuficiencia_varicosidades #insuficiencia_perfurantes"))},
    });
    // clang-format on
}

// Adds a way to change stored settings, for tests that look for fragments instead of typing out
// whole reports. Each case there gives a name, the widget values, the texts that must appear and,
// optionally, the texts that must not.
class TrechosDoLaudoVenoso : public LaudoDopplerVenosoTeste
{
protected:
    // Writes one key of the venous section and builds the form again, as a save and a new paint do.
    void definir(QString &global, const QString &valor)
    {
        // The argument has to be one of the section's own global settings, passed by reference.
        // gravar() takes no value, so the new one must already be in the global when it runs.
        global = valor;
        // A failed save marks the test as failed and leaves this helper before the form is
        // rebuilt. ASSERT_TRUE returns only from the function it is in, which must return void.
        ASSERT_TRUE(Secao_ConfiguracoesDopplerVenoso().gravar());
        // The rebuild replaces the form, so widget values set earlier are gone. Settings are
        // therefore changed first and the cases applied afterwards.
        criarFormulario();
    }
};

// Pins how deep veins are listed. The text follows a fixed vein order and not the order of the
// ticks: the gastrocnemius veins are ticked before the anterior tibial ones, yet the sentence
// names the tibial ones first. With a single affected side there is no ", e", and in a one-leg
// exam the side word goes as well. The thrombosis-only search drops superficial findings even when
// their boxes are ticked, along with their conclusions and tags.
TEST_F(TrechosDoLaudoVenoso, ListasDoSistemaProfundo)
{
    // The end of the conclusion heading plus one separator. Putting it before a line proves that
    // line comes first; adding " \cf0" after the line, as in the normal case, proves it is also
    // the last one.
    const QString conclusao = QStringLiteral("CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par ");
    // clang-format off
    verificarTrechos({
        {"sem achado profundo: título, veias compressíveis e sem refluxo, cada um em seu parágrafo",
         {},
         {QStringLiteral("\\par\\par ") + kProfundo + QStringLiteral("\\par\\par ") + kCompressiveis + QStringLiteral("\\par\\par ") + kSemRefluxo
              + QStringLiteral("\\par\\par \\b"),
          conclusao + kNormal + QStringLiteral(" \\cf0")}},
        {"refluxo em quatro veias à direita: vírgula, vírgula, e, à direita",
         {{"chbRefluxoFemComumD", "1"}, {"chbRefluxoFemSuperficialD", "1"}, {"chbRefluxoFemProfundaD", "1"}, {"chbRefluxoPopliteaD", "1"}},
         {QStringLiteral("As manobras compressivas e respiratórias demonstraram refluxo significativo acometendo a veia femoral comum, a veia femoral "
                         "superficial, a veia femoral profunda e a veia poplítea à direita.\\par\\par As demais veias do sistema profundo são "
                         "competentes."),
          conclusao + QStringLiteral("Insuficiência valvular profunda à direita.\\par\\par ") + kRestante,
          QStringLiteral("#insuficiencia_valvular_profunda")},
         {kSemRefluxo}},
        {"refluxo só à esquerda num exame bilateral: sem \", e\"",
         {{"chbRefluxoFibularesE", "1"}},
         {QStringLiteral("acometendo as veias fibulares à esquerda.\\par\\par As demais"),
          QStringLiteral("Insuficiência valvular profunda à esquerda.")},
         {QStringLiteral(", e")}},
        {"trombos nos dois lados de um exame bilateral, sem pesquisa de T.V.P.",
         {{"chbTromboTibPostD", "1"}, {"chbTromboGastrocnemiasE", "1"}, {"chbTromboTibAntE", "1"}},
         {QStringLiteral("Presença de material não compressível intraluminal visível nas veias tibiais posteriores à direita, e nas veias tibiais "
                         "anteriores e nas veias gastrocnêmias à esquerda.\\par\\par As demais veias do sistema profundo encontram-se pérvias e "
                         "compressíveis."),
          QStringLiteral("Trombose venosa profunda bilateral."), QStringLiteral("#tvp"), kSemRefluxo, kProfundo}},
        {"pesquisa de T.V.P. sem achado: sem título profundo nem frase de refluxo",
         {{"chbDopplerVenosoAvaliarSomenteTVP", "1"}},
         {QStringLiteral("Inferiores para pesquisa de trombose venosa profunda\\cf0"), kCompressiveis,
          conclusao + QStringLiteral("Ausência de sinais de trombose venosa profunda no presente estudo. \\cf0")},
         {kProfundo, kSemRefluxo, kSuperficial, QStringLiteral("safena")}},
        {"pesquisa de T.V.P. ignora o sistema superficial marcado",
         {{"chbRefluxoSafMagnaD", "1"}, {"cbPerf1EFace", "face medial"}, {"chbDopplerVenosoAvaliarSomenteTVP", "1"}},
         {conclusao + QStringLiteral("Ausência de sinais")},
         {QStringLiteral("safena"), QStringLiteral("perfurante"), QStringLiteral("#")}},
        {"decúbito e ortostase antes das veias",
         {{"chbDopplerVenosoDecubitoOrtostase", "1"}},
         {QStringLiteral("\\qj\\cf2\\par\\par Exame realizado com paciente em decúbito e em ortostase.\\par\\par ") + kBilateral}},
        {"membro esquerdo: a frase unilateral, sem palavras de lado",
         {{"rbDopplerVenosoMIE", "1"}, {"chbTromboPopliteaE", "1"}},
         {QStringLiteral("Membro Inferior Esquerdo\\cf0"), kUnilateral,
          QStringLiteral("Presença de material não compressível intraluminal visível na veia poplítea.\\par\\par As demais"),
          conclusao + QStringLiteral("Trombose venosa profunda.\\par\\par ") + kRestante,
          QStringLiteral("Não foram caracterizadas veias perfurantes insuficientes.")},
         {QStringLiteral("esquerda"), kBilateral}},
    });
    // clang-format on
}

// With the setting at "false", paragraphs are separated by one \par instead of two. The case has
// reflux on both sides so that several consecutive paragraphs are checked.
TEST_F(TrechosDoLaudoVenoso, ParagrafosSemSaltarLinhas)
{
    // A report of several findings, with one "\par " between paragraphs.
    definir(SaltarLinhasVenoso, QStringLiteral("false"));
    // A plain "\par As" would also match the tail of a doubled separator. The proof lies in
    // "esquerda.\par As demais", where the full stop directly before \par leaves room for only
    // one, and in the two forbidden fragments that spell out the doubled form.
    verificarTrechos({
        {"refluxo à direita e à esquerda",
         {{"chbRefluxoFemComumD", "1"}, {"chbRefluxoPopliteaD", "1"}, {"chbRefluxoFibularesE", "1"}},
         {QStringLiteral("\\par As manobras compressivas e respiratórias demonstraram refluxo significativo acometendo a veia femoral comum e a veia "
                         "poplítea à direita, e as veias fibulares à esquerda.\\par As demais veias do sistema profundo são competentes."),
          QStringLiteral("Insuficiência valvular profunda bilateral.")},
         {QStringLiteral(".\\par\\par As"), QStringLiteral(".\\par\\par Veia")}},
    });
}

// Covers the superficial wording. Equal findings on both legs merge into one sentence with
// "bilateralmente", while different ones are told apart by side. An extent can be a named place or
// a distance: 5, "abaixo" and "da crossa", then 12, give "desde 5 cm abaixo da crossa até 12 cm
// acima da linha interarticular do joelho". Calibre fields hold ten times the printed figure, so 5
// prints as 0,5 cm. A removed great saphenous vein loses its calibre sentence, and perforators on
// one leg only add a sentence denying them on the other.
TEST_F(TrechosDoLaudoVenoso, SistemaSuperficial)
{
    // Starts with a space because it is appended to a vein name that may already carry its side,
    // as in "Veia safena magna esquerda". The wording is singular; the cases write out the plural
    // for both legs.
    const QString magnaNormal = QStringLiteral(" pérvia e suficiente, com compressibilidade preservada e calibre normal.");
    // clang-format off
    verificarTrechos({
        {"um membro, refluxo tradicional desde a croça: sem palavra de lado",
         {{"rbDopplerVenosoMID", "1"}, {"chbRefluxoSafMagnaD", "1"}, {"cbRefluxoSafMagnaOrigemD", "a croça"}},
         {QStringLiteral("\\par\\par Veia safena magna insuficiente desde a croça até o terço distal da perna.\\par"),
          QStringLiteral("\\par\\par Insuficiência da safena magna.\\par"), QStringLiteral("#insuficiencia_safena_magna")},
         {QStringLiteral("direita")}},
        {"um membro, terços médio e distal da perna",
         {{"rbDopplerVenosoMIE", "1"}, {"chbRefluxoSafMagnaE", "1"}, {"cbRefluxoSafMagnaOrigemE", "o terço médio da perna"}},
         {QStringLiteral("Veia safena magna insuficiente nos terços médio e distal da perna.")}},
        {"extensão em centímetros",
         {{"rbDopplerVenosoMID", "1"}, {"chbRefluxoSafMagnaD", "1"}, {"cbRefluxoSafMagnaOrigemCmD", "1"}, {"nudRefluxoSafMagnaOrigemCmD", "5"},
          {"cbRefluxoSafMagnaOrigemReferenciaD", "da crossa"}, {"cbRefluxoSafMagnaOrigemAcimaAbaixoD", "abaixo"},
          {"cbRefluxoSafMagnaTerminoCmD", "1"}, {"nudRefluxoSafMagnaTerminoCmD", "12"}},
         {QStringLiteral("Veia safena magna insuficiente desde 5 cm abaixo da crossa até 12 cm acima da linha interarticular do joelho.")}},
        // The origin lists keep what earlier cases chose (the reset leaves them), so each case sets them.
        {"dois membros, extensões iguais: uma frase bilateral",
         {{"chbRefluxoSafMagnaD", "1"}, {"chbRefluxoSafMagnaE", "1"}, {"cbRefluxoSafMagnaOrigemD", "a crossa"}, {"cbRefluxoSafMagnaOrigemE", "a crossa"}},
         {QStringLiteral("Veia safena magna insuficiente desde a crossa até o terço distal da perna bilateralmente."),
          QStringLiteral("Insuficiência de safenas magnas bilateralmente.")},
         {QStringLiteral("magna direita insuficiente")}},
        {"dois membros, términos diferentes: direita e esquerda",
         {{"chbRefluxoSafMagnaD", "1"}, {"chbRefluxoSafMagnaE", "1"}, {"cbRefluxoSafMagnaTerminoE", "o joelho"},
          {"cbRefluxoSafMagnaOrigemD", "a crossa"}, {"cbRefluxoSafMagnaOrigemE", "a crossa"}},
         {QStringLiteral("Veia safena magna direita insuficiente desde a crossa até o terço distal da perna.\\par\\par Veia safena magna esquerda "
                         "insuficiente desde a crossa até o joelho.")}},
        {"refluxo da magna direita, esquerda normal",
         {{"chbRefluxoSafMagnaD", "1"}},
         {QStringLiteral("Veia safena magna direita insuficiente"), QStringLiteral("Veia safena magna esquerda") + magnaNormal,
          QStringLiteral("\\par\\par Veias safenas parvas pérvias e competentes.")},
         {QStringLiteral("Veia safena magna direita pérvia")}},
        {"safenectomia bilateral",
         {{"chbSafMagnaDAusente", "1"}, {"chbSafMagnaEAusente", "1"}},
         {QStringLiteral("\\par\\par Veias safenas magnas não caracterizadas (status pós cirúrgico).\\par\\par Veias safenas parvas pérvias e competentes."),
          QStringLiteral("Safenectomia interna bilateral."), QStringLiteral("#safenectomia")},
         {QStringLiteral("O calibre da safena magna")}},
        {"safenectomia de um membro: a frase da direita perde a palavra",
         {{"rbDopplerVenosoMID", "1"}, {"chbSafMagnaDAusente", "1"}},
         {QStringLiteral("Veia safena magna não caracterizada (status pós cirúrgico)."), QStringLiteral("\\par\\par Safenectomia interna.\\par")}},
        {"nada no sistema superficial de um exame bilateral",
         {},
         {QStringLiteral("\\par\\par Veias safenas magnas e parvas pérvias e suficientes, com compressibilidade preservada e calibre normal.\\par\\par O "
                         "calibre da safena magna direita é de 0,5 cm na crossa, 0,4 cm no terço distal da coxa e 0,3 cm no terço distal da "
                         "perna.\\par\\par O calibre da safena magna esquerda é de 0,5"),
          QStringLiteral("\\par\\par Ausência de veias perfurantes insuficientes.")},
         {QStringLiteral("Veia safena parva"), QStringLiteral("Veias safenas parvas")}},
        {"parva esquerda insuficiente: magnas normais, parva direita normal",
         {{"chbRefluxoSafParvaE", "1"}},
         {QStringLiteral("\\par\\par Veias safenas magnas pérvias e suficientes"),
          QStringLiteral("\\par\\par Veia safena parva direita pérvia e competente.\\par\\par Veia safena parva esquerda insuficiente em toda sua extensão."),
          QStringLiteral("Insuficiência da safena parva esquerda.")}},
        {"tromboflebites: achados e conclusão sem marcador",
         {{"chbTrmboflebiteSafenaMagnaD", "1"}, {"chbTrmboflebiteSafenaParvaE", "1"}},
         {QStringLiteral("Material hipoecogênico preenchendo o lúmen da veia safena magna direita."),
          QStringLiteral("Material hipoecogênico preenchendo o lúmen da veia safena parva esquerda."),
          QStringLiteral("\\par\\par Tromboflebite de safena magna à direita.\\par\\par Tromboflebite de safena parva à esquerda.\\par\\par ") + kRestante},
         {QStringLiteral("#")}},
        {"tromboflebite das duas safenas dos dois lados",
         {{"chbTrmboflebiteSafenaMagnaD", "1"}, {"chbTrmboflebiteSafenaParvaD", "1"}, {"chbTrmboflebiteSafenaMagnaE", "1"},
          {"chbTrmboflebiteSafenaParvaE", "1"}},
         {QStringLiteral("\\par\\par Tromboflebite de safena magna e safena parva bilateralmente.\\par")}},
        {"opção de medidas 2, milímetros: quatro sítios",
         {{"chbIncluirCalibresSafMagnaE", "0"}},
         {QStringLiteral("O calibre da safena magna direita é de 0,5 cm na crossa, 0,4 cm no terço distal da coxa e 0,3 cm no terço distal da perna.")},
         {QStringLiteral("safena magna esquerda é de")}},
        {"junções diferentes",
         {{"cbJuncaoSafenoPopliteaD", "2 cm acima da linha interarticular do joelho"}, {"cbJuncaoSafenoPopliteaE", "ao nível da linha interarticular do joelho"}},
         {QStringLiteral("A junção safenopoplítea direita situa-se 2 cm acima da linha interarticular do joelho, e a esquerda ao nível da linha "
                         "interarticular do joelho.")},
         {QStringLiteral("Insuficiência")}},
        // A field shows its value with its own decimals however it was typed: one value, one text.
        {"calibres da parva digitados de dois jeitos com o mesmo valor",
         {{"chbIncluirCalibresSafParvaD", "1"}, {"chbIncluirCalibresSafParvaE", "1"}, {"nudCalibreSafParvaD", "5"}, {"nudCalibreSafParvaE", "5,0"}},
         {QStringLiteral("O calibre da safena parva é de 0,5 cm bilateralmente.")}},
        {"calibres da parva iguais",
         {{"chbIncluirCalibresSafParvaD", "1"}, {"chbIncluirCalibresSafParvaE", "1"}},
         {QStringLiteral("O calibre da safena parva é de 0,5 cm bilateralmente.")}},
        {"um membro: junção e calibre da parva continuam o parágrafo",
         {{"rbDopplerVenosoMID", "1"}, {"cbJuncaoSafenoPopliteaD", "1 cm abaixo da linha interarticular do joelho"}, {"chbIncluirCalibresSafParvaD", "1"}},
         {QStringLiteral("Veia safena parva pérvia e competente. A junção safenopoplítea situa-se 1 cm abaixo da linha interarticular do joelho. O "
                         "calibre da safena parva é de 0,5 cm.\\par")},
         {QStringLiteral("Insuficiência")}},
        {"colaterais em toda a circunferência à direita",
         {{"cbVaricosidadesDFace", "em toda a circunferência"}},
         {QStringLiteral("Presença de colaterais insuficientes em toda a circunferência da perna direita.")}},
        {"colaterais iguais nos dois lados e reticulares diferentes",
         {{"cbVaricosidadesDFace", "face lateral"}, {"cbVaricosidadesEFace", "face lateral"}, {"gbVeiasReticularesDFace", "face anterior"},
          {"gbVeiasReticularesEFace", "face anterior"}, {"gbVeiasReticularesElocal", "da coxa"}},
         {QStringLiteral("Presença de colaterais insuficientes na face lateral da perna bilateralmente."),
          QStringLiteral("Presença de veias reticulares na face anterior da perna direita, e na face anterior da coxa esquerda."),
          QStringLiteral("Insuficiência de varicosidades bilateralmente."), QStringLiteral("Veias reticulares bilaterais."),
          QStringLiteral("#insuficiencia_varicosidades #veias_reticulares")}},
        {"colaterais do membro esquerdo sozinho: a frase fixa",
         {{"rbDopplerVenosoMIE", "1"}, {"cbVaricosidadesEFace", "face posterior"}, {"cbVaricosidadesELocal", "do joelho"}},
         {QStringLiteral("Presença de colaterais insuficientes na face posterior do joelho."), QStringLiteral("Insuficiência de varicosidades.")}},
        {"duas perfurantes à esquerda num exame de um membro, linhas 1 e 3",
         {{"rbDopplerVenosoMIE", "1"}, {"cbPerf1EFace", "face medial"}, {"cbPerf3EFace", "face anterior"}, {"nudPerf3ERef", "da linha interarticular do joelho"}},
         {QStringLiteral("\\par\\par Presença de duas veias perfurantes insuficientes, assim caracterizadas:\\par\\par - face medial da perna, a 20 cm do "
                         "solo.\\par\\par - face anterior da perna, a 20 cm da linha interarticular do joelho.\\par"),
          QStringLiteral("\\par\\par Insuficiência de veias perfurantes.\\par")}},
        {"uma perfurante à esquerda num exame de um membro, da linha interarticular",
         {{"rbDopplerVenosoMIE", "1"}, {"cbPerf2EFace", "face medial"}, {"nudPerf2ERef", "da linha interarticular do joelho"}},
         {QStringLiteral("Presença de uma veia perfurante insuficiente, na face medial da perna, a 20 cm da linha interarticular do joelho.\\par"),
          QStringLiteral("Insuficiência de veia perfurante.")}},
        {"perfurantes só à direita num exame bilateral, duas linhas",
         {{"cbPerf1DFace", "face medial"}, {"cbPerf2DFace", "face posterior"}},
         {QStringLiteral("\\par\\par Não foram caracterizadas veias perfurantes insuficientes à esquerda."),
          QStringLiteral("\\par\\par Insuficiência de veias perfurantes à direita.\\par"), QStringLiteral("\\v #insuficiencia_perfurantes\\v0")}},
        {"achados sem conclusão: junção e calibres deixam o exame normal",
         {{"cbJuncaoSafenoPopliteaD", "3 cm acima da linha interarticular do joelho"}, {"chbIncluirCalibresSafParvaE", "1"}},
         {QStringLiteral("CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par ") + kNormal + QStringLiteral(" \\cf0\\v \\v0")}},
    });
    // clang-format on
}

// The stored option decides which sites the great saphenous calibre sentence names. Other tests
// see the three-site layout; here options 2 and 3 each give a different set of four, and an
// unknown value gives no sentence. All cases use one leg so that a single sentence has to be
// matched.
TEST_F(TrechosDoLaudoVenoso, SitiosDosCalibresPelaConfiguracao)
{
    // The option is stored as text, so the layouts are selected by the strings "2", "3" and "9"
    // and not by numbers.
    definir(MedidasSafenaOpcao, QStringLiteral("2"));
    // Option 2 adds the proximal third of the leg between the thigh and the distal third. No
    // calibre is typed, so both leg sites show the starting 0,3 cm.
    verificarTrechos(
        {{"opção 2",
          {{"rbDopplerVenosoMID", "1"}},
          {QStringLiteral(
              "O calibre da safena magna é de 0,5 cm na crossa, 0,4 cm no terço distal da coxa, 0,3 cm no terço proximal da perna e 0,3 cm no terço distal da perna.")}}});
    // Each definir() saves and rebuilds by itself, so this option is still in force after the next
    // call changes another setting.
    definir(MedidasSafenaOpcao, QStringLiteral("3"));
    // Changes the word for the junction inside the calibre sentence, from "na crossa" to "na
    // croça". It is independent of the origin lists, where the word is picked per exam.
    definir(ConfigVenosoCrossa, QStringLiteral("croça"));
    // Option 3 measures at the junction, the proximal thigh, the knee and the distal leg. Typing 2
    // in nudCalibreSafMagnaD4b turns the last figure into 0,2 cm, which shows that this field
    // feeds the fourth site here; the untouched fields keep 0,5, 0,4 and 0,3 cm.
    verificarTrechos(
        {{"opção 3 com croça",
          {{"rbDopplerVenosoMID", "1"}, {"nudCalibreSafMagnaD4b", "2"}},
          {QStringLiteral(
              "O calibre da safena magna é de 0,5 cm na croça, 0,4 cm no terço proximal da coxa, 0,3 cm no joelho e 0,2 cm no terço distal da perna.")}}});
    // A value matching no layout, to show that the form neither falls back to another layout nor
    // prints half a sentence.
    definir(MedidasSafenaOpcao, QStringLiteral("9"));
    // The forbidden text is just the start of the calibre sentence, so it catches every layout.
    // Requiring the vein's own sentence keeps an empty report from passing.
    verificarTrechos({{"opção desconhecida: sem frase de calibre",
                       {{"rbDopplerVenosoMID", "1"}},
                       {QStringLiteral("Veia safena magna pérvia")},
                       {QStringLiteral("O calibre da safena magna")}}});
}

// Checks the settings that rename veins and the one that hides the title. They build up through
// the test: the title stays off after the first table, while the femoral setting goes from an
// unknown value to "false".
TEST_F(TrechosDoLaudoVenoso, TerminologiaDasConfiguracoes)
{
    // Only exactly "false" rewords; any other stored value keeps the superficial femoral vein.
    definir(UsarVeiaFemoralSuperficial, QStringLiteral("sim"));
    // Turning the title off removes its whole coloured run, not only the words, so the first body
    // paragraph follows the paragraph formatting directly.
    definir(IncluirTituloDopplerVenoso, QStringLiteral("false"));
    // The required text runs from the paragraph formatting into the first sentence, leaving no
    // room for a title between them. \cf1 is used only by the title, so its absence shows that no
    // empty coloured run stays behind. "femorais superficiais" shows that "sim" did not reword the
    // vein.
    verificarTrechos({{"valor desconhecido, sem título",
                       {},
                       {QStringLiteral("\\pard\\sl276\\f0\\fs24 \\qj\\cf2\\par\\par ") + kBilateral, QStringLiteral("femorais superficiais")},
                       {QStringLiteral("\\cf1"), QStringLiteral("Doppler Colorido")}}});
    // Swaps magna for interna and parva for externa in the findings, the conclusion and the hidden
    // tag, which becomes #insuficiencia_safena_interna. Anything that searches reports by tag
    // meets both spellings, depending on this setting.
    definir(UsarSafenasMagnasEParvas, QStringLiteral("false"));
    // Now exactly "false", so "femoral superficial" shortens to "femoral" both in the opening
    // sentence and in the list of veins with reflux.
    definir(UsarVeiaFemoralSuperficial, QStringLiteral("false"));
    // The forbidden text is "superficial à direita" and not the bare word, because the heading of
    // the superficial system rightly keeps it. "magna" and "parva" can be banned outright, since
    // no other sentence of these reports needs them.
    verificarTrechos({
        {"safenas internas e externas, veia femoral",
         {{"chbRefluxoSafMagnaD", "1"}, {"chbRefluxoFemSuperficialD", "1"}},
         {QStringLiteral("Veias femorais comuns, femorais, femorais profundas, poplíteas"), QStringLiteral("acometendo a veia femoral à direita."),
          QStringLiteral("Veia safena interna direita insuficiente"), QStringLiteral("Insuficiência da safena interna direita."),
          QStringLiteral("#insuficiencia_safena_interna"), QStringLiteral("\\par\\par Veias safenas externas pérvias e competentes.")},
         {QStringLiteral("superficial à direita"), QStringLiteral("magna"), QStringLiteral("parva")}},
        {"sem achado: internas e externas",
         {},
         {QStringLiteral("Veias safenas internas e externas pérvias e suficientes, com compressibilidade preservada e calibre normal.")}},
    });
}

// Typed text must reach the RTF as characters and not as markup: a raw brace would open or close a
// group and a raw backslash would start a control word. The form writes their hexadecimal codes,
// so "face {medial}\distal" becomes "face \'7bmedial\'7d\'5cdistal". The normal case also bans
// "bilateralmente." right before the normal conclusion line; the opening sentence ends in that
// word too, but a heading follows it.
TEST_F(TrechosDoLaudoVenoso, FalhasCorrigidas)
{
    // clang-format off
    verificarTrechos({
        // The bilateral thrombophlebitis line needs a vein on one side at least.
        {"exame bilateral normal: nenhuma tromboflebite", {}, {kNormal}, {QStringLiteral("Tromboflebite"), QStringLiteral("bilateralmente.\\par\\par Exame")}},
        // What the physician types into the editable lists reaches the report as typed, escaped.
        {"texto digitado nas listas, escapado",
         {{"cbVaricosidadesDFace", "face {medial}\\distal"}, {"chbRefluxoSafParvaE", "1"}, {"cbRefluxoSafParvaELocal", "em {todo} o trajeto."}},
         {QStringLiteral("Presença de colaterais insuficientes na face \\'7bmedial\\'7d\\'5cdistal da perna direita."),
          QStringLiteral("Veia safena parva esquerda insuficiente em \\'7btodo\\'7d o trajeto.")}},
        {"título digitado, escapado", {}, {QStringLiteral("\\cf1  Doppler Colorido Venoso dos Membros Inferiores\\cf0")}},
    });
    // clang-format on
    definir(TituloDopplerVenoso, QStringLiteral("Doppler {venoso}"));
    // The C++ literal holds a single backslash, which has to come out as \'5c. This checks that
    // the preferred normal conclusion is escaped like the text typed on the form.
    definir(ConclusaoPreferidaNormalDopplerVenoso, QStringLiteral("Normal \\ sem achados."));
    // The title setting holds only the first part; the form adds "dos Membros Inferiores" itself.
    // Matching on into "dos Membros" shows that the escaped closing brace does not disturb what is
    // appended.
    verificarTrechos({{"configurações digitadas, escapadas",
                       {},
                       {QStringLiteral("\\cf1  Doppler \\'7bvenoso\\'7d dos Membros"), QStringLiteral("Normal \\'5c sem achados.")}}});
}

// An emptied phrase must take its separator with it, or the report would show a gap. The same test
// covers the comparison with an earlier exam, which closes the conclusion, and when its
// description field can be edited.
TEST_F(TrechosDoLaudoVenoso, FrasesVaziasEComparacao)
{
    // Empties the opening sentence of a one-leg exam. The double underscore belongs to the
    // phrase's key, which has to be given exactly.
    editarFrase(QStringLiteral("Frases_Doppler_Venoso_MMII"), QStringLiteral("Frase__Inicial_Doppler_Venoso_Unilateral"), QString());
    // Empties a heading in the middle of the body, so that the missing separator is checked there
    // as well as at the start. The forbidden "\par\par \par" would appear wherever an empty
    // paragraph had been written.
    editarFrase(QStringLiteral("Frases_Doppler_Venoso_MMII"), QStringLiteral("Frase_Titulo_Sistema_Venoso_Profundo"), QString());
    // An introductory phrase, once it has text, becomes the first body paragraph. With the opening
    // sentence emptied, the superficial heading must follow it after exactly one separator.
    editarFrase(QStringLiteral("Frases_Doppler_Venoso_MMII"), QStringLiteral("_Frase_Introdutoria_Doppler_Venoso_MMII"),
                QStringLiteral("Estudo com Doppler."));
    // clang-format off
    verificarTrechos({
        {"frase unilateral vazia: nada, nem separador",
         {{"rbDopplerVenosoMID", "1"}},
         {QStringLiteral("\\qj\\cf2\\par\\par Estudo com Doppler.\\par\\par ") + kSuperficial}, {kProfundo, QStringLiteral("\\par\\par \\par")}},
        {"comparação inalterada com data",
         {{"rbInalterado", "1"}, {"chbCitarDataExameAnterior", "1"}, {"dtpExameAnterior", "02/03/2026"}},
         {QStringLiteral("Ausência de modificações significativas em relação ao exame anterior de 02/03/2026. \\cf0")}},
    });
    // clang-format on
    // "não houve modificações significativas" also enables the description.
    form->rbInalterado->setChecked(true);
    // isEnabled() is also false when a parent widget is disabled, so this covers the containers
    // around the field as well as the field itself.
    EXPECT_TRUE(form->edtDescricaoAlteracoes->isEnabled());
    // setChecked() emits toggled but not clicked, so the field has to react to the change of state
    // and not only to a mouse click.
    form->rbNaoDisponivel->setChecked(true);
    // The opposite direction matters too: without it, a field that is permanently enabled would
    // pass.
    EXPECT_FALSE(form->edtDescricaoAlteracoes->isEnabled());
}

// Kept on purpose: the left one-leg collateral sentence does not use its phrase, and the side-word
// passes of a one-leg exam also reach the comparison's description.
TEST_F(TrechosDoLaudoVenoso, PeculiaridadesMantidas)
{
    // The phrase stops at the preposition because the form appends the place, here "face medial da
    // perna.". An edited phrase has to end the same way for the sentence to read correctly.
    editarFrase(QStringLiteral("Frases_Doppler_Venoso_MMII"), QStringLiteral("Frase_Varicosidades_Insuficientes"),
                QStringLiteral("Colaterais incompetentes na"));
    // The two cases mirror each other except for the leg, so the difference in wording can come
    // only from the side. Changing either sentence means changing its expectation here.
    verificarTrechos({
        {"colaterais só à esquerda: a frase fixa",
         {{"rbDopplerVenosoMIE", "1"}, {"cbVaricosidadesEFace", "face medial"}},
         {QStringLiteral("Presença de colaterais insuficientes na face medial da perna.")},
         {QStringLiteral("Colaterais incompetentes")}},
        {"colaterais só à direita: a frase editada",
         {{"rbDopplerVenosoMID", "1"}, {"cbVaricosidadesDFace", "face medial"}},
         {QStringLiteral("Colaterais incompetentes na face medial da perna.")}},
    });
    // The table above leaves its last case on the form. The rest of the test works by hand, so it
    // starts from a reset.
    form->btnReiniciar->click();
    // Both choices matter: a single leg switches on the removal of side words, and rbAlterado
    // makes the report use the typed description.
    ajustar({{"rbDopplerVenosoMID", "1"}, {"rbAlterado", "1"}});
    // The description is set directly on the widget, after the other values and before the report
    // is generated. It holds "direita" right before the full stop, so the removal has to close the
    // gap.
    form->edtDescricaoAlteracoes->setPlainText(QStringLiteral("varizes novas na coxa direita."));
    // "varizes novas na coxa direita." loses " direita" and prints as "varizes novas na coxa.",
    // with the full stop joined to the word. The trailing " \cf0" shows that the comparison is the
    // last line of the conclusion.
    EXPECT_TRUE(gerar().contains(QStringLiteral("A comparação com o exame anterior demonstra varizes novas na coxa. \\cf0")));
}
