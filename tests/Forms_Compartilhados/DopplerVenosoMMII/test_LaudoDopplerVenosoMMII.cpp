// The lower-limb venous Doppler report through the exam test kit: three reports typed out whole
// (a normal one-leg study, deep venous thrombosis with segments, saphenous insufficiency with
// perforators on both legs), then tables of the deep lists, the superficial layouts, the
// conclusion lines, the settings that reword the report and the faults mended.

#include "DopplerVenosoMMII/ConfigDopplerVenosoMMII_Secao.h"
#include "DopplerVenosoMMII/Form_DopplerVenosoMMII.h"
#include "KitDeExame.h"

namespace {

const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");

// The whole report from its title, body paragraphs, conclusion lines and hidden tags, as the main
// window's clean-up leaves it (every paragraph follows "\par\par ").
QString laudo(const QString &titulo, const QStringList &corpo, const QStringList &conclusao, const QString &tags = QString())
{
    QString r = kCabecalho + QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1  ") + titulo + QStringLiteral("\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
    for (const QString &p : corpo)
        r += QStringLiteral("\\par\\par ") + p;
    r += QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
    for (const QString &c : conclusao)
        r += QStringLiteral("\\par\\par ") + c;
    return r + QStringLiteral(" \\cf0\\v ") + tags + QStringLiteral("\\v0 \\cf0\\par\\par }");
}

const QString kSuperficial = QStringLiteral("\\b\\ul Sistema venoso superficial e perfurante:\\b0\\ulnone");
const QString kProfundo = QStringLiteral("\\b\\ul Sistema venoso profundo:\\b0\\ulnone");
const QString kCompressiveis = QStringLiteral(
    "As veias profundas avaliadas conservam compressibilidade normal e apresentam fluxo de padrão monofásico ao estudo com Doppler, variável com a "
    "respiração.");
const QString kSemRefluxo = QStringLiteral(
    "Não foi observado refluxo significativo às manobras compressivas e respiratórias nas veias do sistema venoso profundo.");
const QString kBilateral = QStringLiteral(
    "Veias femorais comuns, femorais superficiais, femorais profundas, poplíteas e tibiais com trajetos habituais e calibres preservados "
    "bilateralmente.");
const QString kUnilateral = QStringLiteral(
    "Veia femoral comum, femoral superficial, femoral profunda, poplítea e tibiais com trajetos habituais e calibres preservados.");
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
const QString kRestante = QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método.");
const QString kTitulo = QStringLiteral("Doppler Colorido Venoso dos Membros Inferiores");

} // namespace

class LaudoDopplerVenosoTeste : public KitDeExame<TFormDopplerVenosoMMII>
{
protected:
    bool comTags() const override { return true; }
};

TEST_F(LaudoDopplerVenosoTeste, EstudoNormalDeUmMembro)
{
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
}

TEST_F(LaudoDopplerVenosoTeste, TromboseVenosaProfundaComSegmentos)
{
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
}

TEST_F(LaudoDopplerVenosoTeste, InsuficienciaDeSafenasComPerfurantesNosDoisMembros)
{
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
}
