// The lower-limb arterial Doppler report through the exam test kit: two reports typed out whole (a
// normal bilateral study; stenoses, post-stenotic flow, occlusions, an aneurysm and a
// pseudoaneurysm), then a table of the report's edge cases, the settings that change the report,
// a measurement left empty that stops the report, and the typed site that must reach the RTF
// escaped.

#include "DopplerArterialMMII/ConfigDopplerArterialMMII_Secao.h"
#include "DopplerArterialMMII/Form_DopplerArterialMMII.h"
#include "IniFile.h"
#include "KitDeExame.h"

namespace {

const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");

// This holds only while the fibular artery is cited and both limbs are examined. A single limb
// turns the list to the singular and drops "bilateralmente", and CitarArtFibular=false ends the
// list at the posterior tibials, so those cases type out their own sentence.
const QString kAvaliacaoBilateral = QStringLiteral(
    "Realizada avaliação das artérias femorais comuns, femorais profundas, femorais superficiais, poplíteas, tibiais anteriores, tibiais posteriores e "
    "fibulares bilateralmente.");
// The flow sentence for a study in which no artery has a stenosis, reduced flow or an occlusion.
// Diffuse plaques do not count as a finding of one artery: their case in CasosLimite still expects
// this sentence.
const QString kFluxoNormal =
    QStringLiteral("Todas as artérias analisadas apresentam fluxo de padrão trifásico habitual e com velocidades preservadas.");
// Takes the place of kFluxoNormal once an artery has a finding, and disappears when no artery is
// left to be "the others". With seven arteries in one limb, six findings keep it and the seventh
// removes it.
const QString kDemaisArterias =
    QStringLiteral("As demais artérias analisadas apresentam fluxo de padrão trifásico habitual e com velocidades preservadas.");
// One tick for diffuse plaques is enough to drop this sentence, even though the flow stays normal.
const QString kSemPlacas = QStringLiteral("Todos os segmentos arteriais avaliados apresentam paredes regulares, sem placas ateromatosas.");
// Aneurysms have their own absence sentence, apart from plaques and flow, so it also stands in a
// report with diffuse plaques. Choosing an aneurysm site replaces it; choosing "não citar"
// afterwards brings it back.
const QString kSemAneurismas = QStringLiteral("Não há dilatações aneurismáticas detectáveis.");
// Closes a report without findings. It is also the conclusion of the pseudoaneurysm-only mode when
// no site is given, whatever else is ticked on the form.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");

} // namespace

// Fixture for the report tests. The kit supplies the form, the setting of controls by name and the
// generation of the report; this class adds the settings step, so a test can change the settings
// file between two tables of cases on the same form.
class LaudoDopplerArterialTeste : public KitDeExame<TFormDopplerArterialMMII>
{
protected:
    // The expected texts carry tags such as #aneurisma between \v and \v0, the RTF switches that
    // start and end hidden text. Without the tags, the endings typed in the cases below would no
    // longer match.
    bool comTags() const override { return true; }
    // The settings as the file gives them, applied on the form's next paint.
    void configurar(const QList<std::pair<QString, QString>> &valores)
    {
        // The path comes from Configuracoes, the same source the program has for its settings
        // file, so no file name is repeated here.
        TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        // Only the keys in the list are written. A second call in the same test therefore adds to
        // the first one: it does not put the earlier keys back to their defaults.
        for (const auto &[chave, valor] : valores)
            arquivo.WriteString(QStringLiteral("ConfiguracoesDopplerArterial"), chave, valor);
        // The values must be in the file before the form is asked to read them. ASSERT_TRUE
        // returns from the function it stands in, so this helper has to stay void, and after a
        // failed write the repaint below is skipped.
        ASSERT_TRUE(arquivo.UpdateFile());
        // Must come before FormPaint, which is called by hand here instead of waiting for a real
        // paint event. The cleared flag makes this paint count as one whose settings are still to
        // be applied.
        aplicado = false;
        form->FormPaint();
    }
};

// An empty list of controls leaves the form in its starting state: both limbs, title on, fibular
// artery cited, a blank line between paragraphs. The findings come as arteries examined, plaques,
// flow, aneurysms, then the conclusion. With no finding there is no tag, so the hidden part is
// just "\v \v0". The adjacent literals form one string, so a space lost at the end of a piece
// changes the expected report.
TEST_F(LaudoDopplerArterialTeste, EstudoNormalBilateral)
{
    // clang-format off
    verificarLaudos({
        {"nada marcado",
         {},
         QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
                        "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                        "\\pard\\f1\\fs24 \\qc\\par\\cf1  Doppler Colorido Arterial dos Membros Inferiores\\cf0 \\par\\pard"
                        "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                        "\\par\\par Realizada avaliação das artérias femorais comuns, femorais profundas, femorais superficiais, poplíteas, tibiais "
                        "anteriores, tibiais posteriores e fibulares bilateralmente."
                        "\\par\\par Todos os segmentos arteriais avaliados apresentam paredes regulares, sem placas ateromatosas."
                        "\\par\\par Todas as artérias analisadas apresentam fluxo de padrão trifásico habitual e com velocidades preservadas."
                        "\\par\\par Não há dilatações aneurismáticas detectáveis."
                        "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                        "\\par\\par Exame sem anormalidades detectáveis pelo método."
                        " \\cf0\\v \\v0 \\cf0\\par\\par }")},
    });
    // clang-format on
}

// Sizes are set in millimetres and printed in centimetres: nudAneurismaD1 at 18 gives 1,8 cm. The
// other sizes are not set, so 3,0 cm, the 0,5 cm neck and 2,0 x 3,0 cm are the form's starting
// values. The severe atheromatosis tag appears three times, once each for the stenosis, reduced
// flow and occlusion conclusions, not once per artery: five arteries are affected. Two arteries on
// a side end in "à direita", a single one in the conclusion takes the plain "direita". The two
// spaces in "A loja  mede" belong to the expected text.
TEST_F(LaudoDopplerArterialTeste, EstenosesOclusoesAneurismaEPseudoaneurisma)
{
    // clang-format off
    verificarLaudos({
        {"estenoses e hipofluxo à direita, oclusões à esquerda, aneurisma direito, pseudoaneurisma esquerdo",
         {{"chbDopplerArterialEstenoseComumD", "1"}, {"chbDopplerArterialEstenosePopliteaD", "1"}, {"chbDopplerArterialPosEstenoseTibPostD", "1"},
          {"chbDopplerArterialOclusaoPopliteaE", "1"}, {"chbDopplerArterialOclusaoTibAntE", "1"}, {"cbDopplerArtAneurismaD", "poplítea"},
          {"chbAneurismaTromboD", "1"}, {"nudAneurismaD1", "18"}, {"cbDopplerArtPseudoAneurismaE", "femoral comum"}},
         QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
                        "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                        "\\pard\\f1\\fs24 \\qc\\par\\cf1  Doppler Colorido Arterial dos Membros Inferiores\\cf0 \\par\\pard"
                        "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                        "\\par\\par Realizada avaliação das artérias femorais comuns, femorais profundas, femorais superficiais, poplíteas, tibiais "
                        "anteriores, tibiais posteriores e fibulares bilateralmente."
                        "\\par\\par Presença de placas ateromatosas determinando estreitamentos segmentares com elevação significativa da velocidade "
                        "sistólica na artéria femoral comum e na artéria poplítea à direita."
                        "\\par\\par Observou-se fluxo de velocidade reduzida e com perda do padrão trifásico habitual (padrão pós-estenótico) na "
                        "artéria tibial posterior à direita."
                        "\\par\\par Não foi possível caracterizar fluxo ao Doppler na artéria poplítea e na artéria tibial anterior à esquerda."
                        "\\par\\par As demais artérias analisadas apresentam fluxo de padrão trifásico habitual e com velocidades preservadas."
                        "\\par\\par Dilatação aneurismática da artéria poplítea direita, com calibre de 1,8 cm e extensão de 3,0 cm, apresentando "
                        "trombo parietal."
                        "\\par\\par Nota-se imagem sacular junto à parede da artéria femoral comum esquerda, comunicando-se com o lúmen arterial por "
                        "um colo de 0,5 cm e apresentando fluxo turbulento em \"Ying-Yang\". A loja  mede 2,0 x 3,0 cm."
                        "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                        "\\par\\par Sinais sugestivos de estenose superior a 50% na artéria femoral comum e na artéria poplítea à direita."
                        "\\par\\par Sinais de hipofluxo pós-estenótico na artéria tibial posterior direita."
                        "\\par\\par Oclusão/suboclusão da artéria poplítea e da artéria tibial anterior à esquerda."
                        "\\par\\par Aneurisma da artéria poplítea direita."
                        "\\par\\par Pseudoaneurisma da artéria femoral comum esquerda."
                        " \\cf0\\v #ateromatose_severa #ateromatose_severa #ateromatose_severa #aneurisma #pseudoaneurisma\\v0 \\cf0\\par\\par }")},
    });
    // clang-format on
}

namespace {

// "\par\par " before each text: the passages of consecutive paragraphs.
QString seguidos(const QStringList &textos)
{
    // join puts the separator between texts only, so the first one is added by hand: {A, B}
    // becomes "\par\par A\par\par B". Matching the result as one passage also proves that no other
    // paragraph stands between them. It fits reports with a blank line between paragraphs; where
    // SaltarLinhasArterial is false the passages are typed with a single \par.
    return QStringLiteral("\\par\\par ") + textos.join(QStringLiteral("\\par\\par "));
}

} // namespace

// Adds no member. It gives the tests that look for passages a suite name of their own while they
// keep configurar and the tag setting of the base.
class TrechosDoLaudoArterial : public LaudoDopplerArterialTeste
{
};

// Each row gives a name, the controls to set, the passages that must appear and, optionally, those
// that must not. Controls are set in the order written, which the "não citar" row needs because it
// sets the same box twice. The single-limb rows pin the count of arteries: 3 stenoses + 1 reduced
// flow + 3 occlusions = 7 drops the sentence on the remaining arteries, and without the fibular
// occlusion the 6 keep it. Side words vanish when one limb is examined. Findings name the
// superficial femoral before the deep one, the reverse of the opening sentence.
TEST_F(TrechosDoLaudoArterial, CasosLimite)
{
    // The end of the conclusion heading. Joined to a conclusion in one passage, it proves that
    // this conclusion comes first; when the passage also runs on to "\cf0\v \v0", it proves that
    // the conclusion is the only one and that no tag was added, as for diffuse plaques alone.
    const QString conclusao = QStringLiteral("CONCLUSÃO:\\cf0\\cf2\\b0 ");
    // clang-format off
    verificarTrechos({
        {"placas difusas sozinhas: sem a frase de ausência de placas, conclusão de ateromatose sem etiqueta",
         {{"chbDopplerArterialPlacasDifusas", "1"}},
         {seguidos({kAvaliacaoBilateral, QStringLiteral("Placas ateromatosas calcificadas distribuídas por todos os segmentos avaliados."), kFluxoNormal,
                    kSemAneurismas}),
          conclusao + QStringLiteral("\\par\\par Sinais de ateromatose. \\cf0\\v \\v0 ")},
         {kSemPlacas, kNormal}},
        {"uma estenose de cada lado: abertura no plural, \", e\" entre os lados, conclusão bilateral",
         {{"chbDopplerArterialEstenoseComumD", "1"}, {"chbDopplerArterialEstenosePopliteaE", "1"}},
         {QStringLiteral("estreitamentos segmentares com elevação significativa da velocidade sistólica na artéria femoral comum à direita, e na "
                         "artéria poplítea à esquerda.\\par\\par ") + kDemaisArterias,
          QStringLiteral("\\par\\par Sinais de estenose superior a 50% bilateralmente (artéria femoral comum à direita e artéria poplítea à esquerda). "
                         "\\cf0\\v #ateromatose_severa\\v0 ")}},
        {"estenose única: abertura no singular e conclusão de uma artéria com a palavra do lado",
         {{"chbDopplerArterialEstenoseSupE", "1"}},
         {QStringLiteral("Presença de placas ateromatosas determinando estreitamento segmentar com elevação significativa da velocidade sistólica na "
                         "artéria femoral superficial à esquerda."),
          QStringLiteral("Sinais sugestivos de estenose superior a 50% na artéria femoral superficial esquerda.")}},
        {"hipofluxo e oclusões bilaterais",
         {{"chbDopplerArterialPosEstenoseTibAntD", "1"}, {"chbDopplerArterialPosEstenoseTibAntE", "1"}, {"chbDopplerArterialOclusaoFibularD", "1"},
          {"chbDopplerArterialOclusaoSupE", "1"}, {"chbDopplerArterialOclusaoProfE", "1"}},
         {QStringLiteral("Sinais de hipofluxo pós-estenótico bilateral (artéria tibial anterior à direita e artéria tibial anterior à esquerda)."),
          QStringLiteral("Oclusão/suboclusão de segmentos arteriais bilaterais (artéria fibular à direita e artéria femoral superficial e artéria "
                         "femoral profunda à esquerda)."),
          QStringLiteral("Não foi possível caracterizar fluxo ao Doppler na artéria fibular à direita, e na artéria femoral superficial e na artéria "
                         "femoral profunda à esquerda.")}},
        {"as sete artérias do membro direito: sem a frase das demais artérias",
         {{"rbDopplerArterialMID", "1"}, {"chbDopplerArterialEstenoseComumD", "1"}, {"chbDopplerArterialEstenoseSupD", "1"},
          {"chbDopplerArterialEstenoseProfD", "1"}, {"chbDopplerArterialPosEstenosePopliteaD", "1"}, {"chbDopplerArterialOclusaoTibPostD", "1"},
          {"chbDopplerArterialOclusaoTibAntD", "1"}, {"chbDopplerArterialOclusaoFibularD", "1"}},
         {QStringLiteral("\\cf1  Doppler Colorido Arterial do Membro Inferior Direito\\cf0"),
          QStringLiteral("Realizada avaliação das artérias femoral comum, femoral profunda, femoral superficial, poplítea, tibial anterior, tibial "
                         "posterior e fibular."),
          QStringLiteral("Sinais sugestivos de estenose superior a 50% na artéria femoral comum, na artéria femoral superficial e na artéria femoral "
                         "profunda."),
          QStringLiteral("Sinais de hipofluxo pós-estenótico na artéria poplítea."),
          QStringLiteral("Oclusão/suboclusão da artéria tibial posterior, da artéria tibial anterior e da artéria fibular.")},
         {kDemaisArterias, QStringLiteral("à direita")}},
        {"seis artérias do membro direito: com a frase das demais artérias",
         {{"rbDopplerArterialMID", "1"}, {"chbDopplerArterialEstenoseComumD", "1"}, {"chbDopplerArterialEstenoseSupD", "1"},
          {"chbDopplerArterialEstenoseProfD", "1"}, {"chbDopplerArterialPosEstenosePopliteaD", "1"}, {"chbDopplerArterialOclusaoTibPostD", "1"},
          {"chbDopplerArterialOclusaoTibAntD", "1"}},
         {kDemaisArterias}},
        {"membro esquerdo com uma oclusão",
         {{"rbDopplerArterialMIE", "1"}, {"chbDopplerArterialOclusaoPopliteaE", "1"}},
         {QStringLiteral("\\cf1  Doppler Colorido Arterial do Membro Inferior Esquerdo\\cf0"),
          QStringLiteral("Não foi possível caracterizar fluxo ao Doppler na artéria poplítea."),
          QStringLiteral("\\par\\par Oclusão/suboclusão da artéria poplítea. ")}},
        {"aneurismas bilaterais com trombo nos dois",
         {{"cbDopplerArtAneurismaD", "femoral comum"}, {"cbDopplerArtAneurismaE", "poplítea"}, {"chbAneurismaTromboD", "1"},
          {"chbAneurismaTromboE", "1"}, {"nudAneurismaE2", "45"}},
         {QStringLiteral("\\par\\par Dilatações aneurismáticas da artéria femoral comum direita (com calibre de 2,0 cm e extensão de 3,0 cm) e da "
                         "artéria poplítea esquerda (com calibre de 2,0 cm e extensão de 4,5 cm). Ambos apresentam trombo parietal."),
          QStringLiteral("\\par\\par Aneurismas da artéria femoral comum direita e da artéria poplítea esquerda. \\cf0\\v #aneurisma\\v0 ")},
         {kSemAneurismas}},
        {"aneurismas bilaterais, trombo só à esquerda",
         {{"cbDopplerArtAneurismaD", "femoral comum"}, {"cbDopplerArtAneurismaE", "poplítea"}, {"chbAneurismaTromboE", "1"}},
         {QStringLiteral(" cm). O aneurisma à esquerda apresenta um trombo parietal.\\par")}},
        {"aneurisma de um lado só, sem trombo",
         {{"cbDopplerArtAneurismaE", "femoral profunda"}},
         {QStringLiteral("Dilatação aneurismática da artéria femoral profunda esquerda, com calibre de 2,0 cm e extensão de 3,0 cm, sem trombo "
                         "parietal."),
          QStringLiteral("Aneurisma da artéria femoral profunda esquerda.")}},
        {"um local escolhido e depois \"não citar\": o relatório ignora tamanhos e trombo",
         {{"cbDopplerArtAneurismaD", "poplítea"}, {"chbAneurismaTromboD", "1"}, {"cbDopplerArtAneurismaD", "não citar"}},
         {kSemAneurismas, conclusao + QStringLiteral("\\par\\par ") + kNormal},
         {QStringLiteral("aneurismática da"), QStringLiteral("#aneurisma")}},
        {"pseudoaneurisma femoral superficial direito, bilateral",
         {{"cbDopplerArtPseudoAneurismaD", "femoral superficial"}, {"nudPseudoAneurismaDColo", "3"}},
         {QStringLiteral("junto à parede da artéria femoral superficial direita, comunicando-se com o lúmen arterial por um colo de 0,3 cm"),
          QStringLiteral("\\par\\par Pseudoaneurisma da artéria femoral superficial direita. \\cf0\\v #pseudoaneurisma\\v0 ")}},
        {"medidas em milímetros escritas em centímetros",
         {{"cbDopplerArtAneurismaD", "poplítea"}, {"nudAneurismaD1", "25"}, {"nudAneurismaD2", "7"}},
         {QStringLiteral("com calibre de 2,5 cm e extensão de 0,7 cm, sem trombo parietal.")}},
        {"só pesquisa de pseudoaneurisma, sem local",
         {{"chbCitarSoPseudoAneurismaD", "1"}, {"chbDopplerArterialEstenoseComumD", "1"}, {"cbDopplerArtAneurismaD", "poplítea"}},
         {QStringLiteral("\\qj\\cf2\\par\\par No presente estudo não há imagens sugestivas de pseudoaneurismas nos segmentos analisados."
                         "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\v \\v0 ")},
         {QStringLiteral("Realizada"), QStringLiteral("estenose"), QStringLiteral("aneurismática")}},
        {"só pesquisa de pseudoaneurisma, com local: sem a frase de ausência",
         {{"chbCitarSoPseudoAneurismaE", "1"}, {"cbDopplerArtPseudoAneurismaE", "ilíaca externa"}},
         {QStringLiteral("\\qj\\cf2\\par\\par Nota-se imagem sacular junto à parede da artéria ilíaca externa esquerda"),
          QStringLiteral("\\par\\par Pseudoaneurisma da artéria ilíaca externa esquerda. \\cf0")},
         {QStringLiteral("No presente estudo")}},
    });
    // clang-format on
}

// The order key moves findings and conclusions together: pseudoaneurysm first, plaques last, and
// so "Pseudoaneurisma" is concluded before "Sinais de ateromatose". The sentence on the arteries
// examined is not part of the order and stays on top. \cf1 is used by the title alone in these
// reports, so its absence shows the title is gone. The second configurar adds the fibular switch
// to the four earlier settings, hence passages without title or paragraph marks. The same six
// right-limb arteries that keep kDemaisArterias in CasosLimite are now the whole limb, so the
// sentence must go.
TEST_F(TrechosDoLaudoArterial, ConfiguracoesQueMudamOLaudo)
{
    // The rest-normal sentence after the findings, never in the pseudoaneurysm-only mode; the
    // title switched off; another paragraph order; no blank line between paragraphs.
    // clang-format off
    configurar({{"FraseDemaisAchadosNormaisDopplerArterial", "Demais achados normais."}, {"IncluirTituloDopplerArterial", "false"},
                {"Ordem_dos_Paragrafos_DopplerArterialMMII", "pseudoaneurismas*aneurismas*paredes_calibre_e_fluxo"},
                {"SaltarLinhasArterial", "false"}});
    // clang-format on
    verificarTrechos({
        {"demais achados após as conclusões, ordem invertida",
         {{"chbDopplerArterialPlacasDifusas", "1"}, {"cbDopplerArtPseudoAneurismaD", "femoral comum"}},
         {QStringLiteral("\\viewkind4\\uc1\\pard\\sl276\\f0\\fs24 \\qj\\cf2\\par ") + kAvaliacaoBilateral
              + QStringLiteral("\\par Nota-se imagem sacular junto à parede da artéria femoral comum direita"),
          QStringLiteral("\\par Não há dilatações aneurismáticas detectáveis.\\par Placas ateromatosas calcificadas"),
          QStringLiteral("\\par Pseudoaneurisma da artéria femoral comum direita.\\par Sinais de ateromatose.\\par Demais achados normais. \\cf0")},
         {QStringLiteral("\\cf1")}},
        {"normal: a conclusão normal, sem os demais achados",
         {},
         {QStringLiteral("\\par Exame sem anormalidades detectáveis pelo método. \\cf0")},
         {QStringLiteral("Demais achados")}},
        {"só pesquisa de pseudoaneurisma com achado: sem os demais achados",
         {{"chbCitarSoPseudoAneurismaD", "1"}, {"cbDopplerArtPseudoAneurismaD", "femoral comum"}},
         {QStringLiteral("\\par Pseudoaneurisma da artéria femoral comum direita. \\cf0")},
         {QStringLiteral("Demais achados")}},
    });

    // Without the fibular artery: its boxes hidden, the sentence and the count without it.
    configurar({{"CitarArtFibular", "false"}});
    // clang-format off
    verificarTrechos({
        {"bilateral sem fibular",
         {},
         {QStringLiteral("Realizada avaliação das artérias femorais comuns, femorais profundas, femorais superficiais, poplíteas, tibiais anteriores "
                         "e tibiais posteriores bilateralmente.")}},
        {"seis artérias do membro direito sem fibular: sem a frase das demais artérias",
         {{"rbDopplerArterialMID", "1"}, {"chbDopplerArterialEstenoseComumD", "1"}, {"chbDopplerArterialEstenoseSupD", "1"},
          {"chbDopplerArterialEstenoseProfD", "1"}, {"chbDopplerArterialPosEstenosePopliteaD", "1"}, {"chbDopplerArterialOclusaoTibPostD", "1"},
          {"chbDopplerArterialOclusaoTibAntD", "1"}},
         {QStringLiteral("Realizada avaliação das artérias femoral comum, femoral profunda, femoral superficial, poplítea, tibial anterior e tibial "
                         "posterior.")},
         {kDemaisArterias}},
    });
    // clang-format on
}

// The sites are chosen or typed: whatever the physician types reaches the RTF escaped, in the
// findings and in the conclusion alike.
TEST_F(LaudoDopplerArterialTeste, LocalDigitadoChegaEscapadoAoRTF)
{
    // Two kinds of harmful input: a balanced group with a control word, and a \par followed by a
    // lone closing brace. Unescaped, the first would turn bold on, while the second would break
    // the paragraph and close the document's group early, cutting off the rest of the report.
    ajustar({{"cbDopplerArtAneurismaD", "poplítea {\\b distal}"}, {"cbDopplerArtPseudoAneurismaE", "femoral\\par comum}"}});
    // One report serves all the checks below, since the two sites go to different fields and
    // different sentences and do not affect each other.
    const QString r = gerar();
    // An empty report would satisfy the last check of this test, which looks for something absent,
    // so the test stops here if nothing was generated.
    ASSERT_FALSE(r.isEmpty());
    EXPECT_TRUE(r.contains(QStringLiteral("Dilatação aneurismática da artéria poplítea \\'7b\\'5cb distal\\'7d direita, com calibre")));
    // The conclusion builds its own sentence from the site, so escaping done for the findings
    // alone would not cover it.
    EXPECT_TRUE(r.contains(QStringLiteral("Aneurisma da artéria poplítea \\'7b\\'5cb distal\\'7d direita.")));
    // The backslash of "\par" becomes \'5c and the letters "par" stay as readable text, so the
    // sentence goes on in the same paragraph up to the side word.
    EXPECT_TRUE(r.contains(QStringLiteral("junto à parede da artéria femoral\\'5cpar comum\\'7d esquerda, comunicando-se")));
    // The lone brace is escaped here too. Left raw, it would end the RTF group before the tags and
    // the closing codes that follow the conclusion.
    EXPECT_TRUE(r.contains(QStringLiteral("Pseudoaneurisma da artéria femoral\\'5cpar comum\\'7d esquerda.")));
    // The checks above would still pass if the site were written escaped in one place and raw in
    // another; this one looks through the whole report for the raw form.
    EXPECT_FALSE(r.contains(QStringLiteral("{\\b distal}")));
}

// A size left empty stops the report with its message; the editor keeps what it had.
TEST_F(LaudoDopplerArterialTeste, MedidaVaziaParaOLaudoSemEntregar)
{
    // The first report is the baseline: it has to be delivered once, so that the failed attempt
    // below has something it could wrongly replace.
    const QString anterior = gerar();
    ASSERT_FALSE(anterior.isEmpty());
    // Clears what the dialogs have recorded, so the exact comparison below sees the message of the
    // failed attempt and nothing else.
    dialogos->limpar();
    // Choosing the site comes first because it is what makes the report read the sizes of the left
    // aneurysm.
    ajustar({{"cbDopplerArtAneurismaE", "poplítea"}});
    // Reaches into the numeric field and empties its inner line edit, so that the field shows no
    // text at all, which is a different case from a size of zero.
    controle<TCampoNumerico>("nudAneurismaE1")->findChild<QLineEdit *>()->clear();
    // An empty string is how gerar shows that the report was stopped. It is stopped as a whole:
    // there is no partial report with the aneurysm left out.
    EXPECT_EQ(gerar(), QString());
    // clang-format off
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Há uma medida vazia ou inválida em \"aneurisma (membro inferior esquerdo)\". Corrija-a e "
                                                             "gere o laudo novamente.")});
    // clang-format on
    ASSERT_EQ(saida.laudosEntregues.size(), 1);
    // The count is asserted first because last() needs a list with at least one element. One
    // delivery, equal to the baseline, means the stopped attempt handed nothing over.
    EXPECT_EQ(saida.laudosEntregues.last(), anterior);
    // Without a site the emptied size is never read.
    ajustar({{"cbDopplerArtAneurismaE", "não citar"}});
    // The size box has not been refilled, yet the report is equal to the baseline in full. The
    // site alone decides whether the size matters.
    EXPECT_EQ(gerar(), anterior);
}

// A phrase edited in the phrase bank reaches the report as edited.
TEST_F(LaudoDopplerArterialTeste, FraseEditadaNoBanco)
{
    // Both edits come before gerar, which has to pick them up from the phrase bank. The arguments
    // are the group of phrases, the name of the phrase and its new text.
    editarFrase(QStringLiteral("Frases_Doppler_Arterial_MMII"), QStringLiteral("Frase_Ausencia_de_Aneurismas"), QStringLiteral("Sem aneurismas."));
    // The leading underscore is part of the phrase's name. In the reports typed out above no
    // introduction stands before the arteries examined, so this edit adds a paragraph instead of
    // changing one.
    editarFrase(QStringLiteral("Frases_Doppler_Arterial_MMII"), QStringLiteral("_Frase_Introdutoria_Doppler_Arterial_MMII"),
                QStringLiteral("Introdução."));
    const QString r = gerar();
    // The passage starts at the codes that open the body, which fixes the introduction as the
    // first paragraph, right before the arteries examined.
    EXPECT_TRUE(r.contains(QStringLiteral("\\qj\\cf2\\par\\par Introdução.\\par\\par ") + kAvaliacaoBilateral));
    // With the default order, aneurysms are the last of the findings, so the edited sentence must
    // run straight into the codes of the conclusion heading. The original sentence cannot stand
    // beside it.
    EXPECT_TRUE(r.contains(QStringLiteral("\\par\\par Sem aneurismas.\\par\\par \\b \\cf3")));
}
