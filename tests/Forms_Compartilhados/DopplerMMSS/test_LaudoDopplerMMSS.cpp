// The upper-limb Doppler report through the exam test kit: a normal venous study, a venous study
// with deep thrombosis, thrombophlebitis and a fistula, and an arterial study with a stenosis and an
// occlusion, each typed out whole; then the fistula checks that stop the report and tables of the
// thoracic outlet, arterial lists, calibres and conclusion items.

#include "DopplerMMSS/ConfigDopplerMMSS_Secao.h"
#include "DopplerMMSS/Form_DopplerMMSS.h"
#include "KitDeExame.h"

namespace {

const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
const QString kVenosoBilateral = QStringLiteral(
    "Veias subclávias, axilares, braquiais, radiais, ulnares, cefálica e basílica com trajetos habituais bilateralmente.");
const QString kCompressiveis = QStringLiteral(
    "As veias profundas avaliadas conservam compressibilidade normal e apresentam fluxo de padrão monofásico ao estudo com Doppler, variável com a "
    "respiração.");
const QString kSemTromboflebite = QStringLiteral("Não foram caracterizados sinais de tromboflebite no sistema venoso superficial.");
const QString kDemaisArterias = QStringLiteral(
    "As demais artérias analisadas apresentam fluxo de padrão trifásico habitual e com velocidades preservadas.");

// The kit's plain report with this exam's title words: "\par" before the title, " \par\pard" after it.
QString laudo(const QString &titulo, const QStringList &corpo, const QStringList &conclusao)
{
    QString r = laudoSemDecoracao(titulo, corpo, conclusao);
    r.replace(QStringLiteral("\\qc\\par \\cf1 "), QStringLiteral("\\qc\\par\\cf1 "));
    r.replace(QStringLiteral("\\cf0\\par\\pard\\pard"), QStringLiteral("\\cf0 \\par\\pard\\pard"));
    return r;
}

} // namespace

class LaudoDopplerMMSSTeste : public KitDeExame<TFormDopplerMMSS>
{
};

TEST_F(LaudoDopplerMMSSTeste, EstudoVenosoNormal)
{
    verificarLaudos({
        {"venoso bilateral, normal", {},
         laudo(QStringLiteral(" Doppler Colorido Venoso dos Membros Superiores"), {kVenosoBilateral, kCompressiveis, kSemTromboflebite}, {kNormal})},
    });
}

TEST_F(LaudoDopplerMMSSTeste, TromboseTromboflebiteEFistula)
{
    verificarLaudos({
        {"venoso bilateral com FAV, trombos à direita e tromboflebite à esquerda",
         {{"chbFAVH", "1"}, {"cbTipoDeFAV", "autóloga radiocefálica"}, {"cbLadoDaFAV", "à esquerda"}, {"chbCalibreFAV", "1"}, {"chbFluxoFAV", "1"},
          {"nudFluxoFAV", "650"}, {"rbSindDesfiladeiroAusenteD", "1"}, {"rbSindDesfiladeiroAusenteE", "1"}, {"chbTromboAxilarD", "1"},
          {"chbTromboRadiaisD", "1"}, {"chbTromboflebiteCefalicaTercoMedE", "1"}, {"chbCitarCalibreBasilicaTercoSupBracoE", "1"},
          {"nudCalibreBasilicaTercoSupBracoE", "4,2"}},
         laudo(
             QStringLiteral(" Doppler Colorido Venoso dos Membros Superiores"),
             {kVenosoBilateral,
              QStringLiteral("Presença de fístula arteriovenosa autóloga radiocefálica no punho esquerdo, com calibre de 5,0 mm.\\par - Fluxo mensurado: "
                             "650 ml/min"),
              QStringLiteral("As manobras para pesquisa de síndrome do desfiladeiro torácico não demonstram sinais de compressão venosa patológica "
                             "bilateralmente."),
              QStringLiteral("Presença de material não compressível intraluminal visível na veia axilar e nas veias radiais à direita."),
              QStringLiteral("As demais veias do sistema profundo encontram-se pérvias e compressíveis."),
              QStringLiteral("Presença de material hipoecogênico não compressível intraluminal no terço médio da veia cefálica à esquerda."),
              QStringLiteral("As demais veias do sistema venoso superficial encontram-se pérvias."),
              QStringLiteral("O calibre da veia basílica esquerda mede:\\par \\par - terço superior do braço: 4,2 mm")},
             {QStringLiteral("Fístula autóloga radiocefálica no punho esquerdo."), QStringLiteral("Trombose venosa profunda à direita."),
              QStringLiteral("Tromboflebite à esquerda.")})},
    });
}

TEST_F(LaudoDopplerMMSSTeste, EstenoseEOclusaoArterialDeUmMembro)
{
    verificarLaudos({
        {"arterial do membro direito",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"rbDopplerMSD", "1"}, {"chbDopplerArterialEstenoseSubclaviaD", "1"},
          {"chbDopplerArterialOclusaoRadialD", "1"}},
         laudo(
             QStringLiteral(" Doppler Colorido Arterial do Membro Superior Direito"),
             {QStringLiteral("Realizada avaliação das artérias subclávia, axilar, braquial, radial e ulnar."),
              QStringLiteral("Presença de placas ateromatosas determinando estreitamento segmentar com elevação significativa da velocidade sistólica "
                             "na artéria subclávia."),
              QStringLiteral("Não foi possível caracterizar fluxo ao Doppler  na artéria radial."), kDemaisArterias},
             {QStringLiteral("Sinais sugestivos de estenose superior a 50% na artéria subclávia."), QStringLiteral("Oclusão/suboclusão da artéria radial.")})},
    });
}
