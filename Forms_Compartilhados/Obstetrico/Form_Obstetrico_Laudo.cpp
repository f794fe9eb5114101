// The obstetric report. "  Gerar Laudo" writes the twin report when "GEMELAR" is ticked, else the
// single-pregnancy report: the form checks, the title by subtype, the dating paragraph, the
// paragraphs of the subtype's layout (early order for the first trimester, late order for the
// other two) into the paragraph slots, the conclusion with the age statement and its margin, the
// comparison with a previous exam, the finishing passes and the embryo-to-fetus wording. The twin
// report runs the same paragraph steps once per concept, with the form showing that concept: what
// the pair shares is said once at the top, each fetus's findings under its heading, the Doppler of
// both gathered after them, then the exam-wide and the per-concept conclusions. After the hand-off
// the weight chart, when asked for, follows the report (one per concept for twins).

#include "Form_Obstetrico.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "Dialogos.h"
#include "FormatoLocal.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/PainelDeCategoria.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

namespace Obst = AritmeticaClinica::Obstetricia;
namespace MF = MedidasFetais;

namespace {

namespace Chave = Frases_Obstetrico;

// The paragraph names of the two orders.
const QString kDUM = QStringLiteral("DUM");
// These texts are keys, accents included. The order lists hand them to calcularPosicoes beside the
// configured order, the steps use them to find their slot, and m_desvios uses them to look up a
// diversion. Writing and diverting a paragraph must therefore go through the same constant.
const QString kUtero = QStringLiteral("útero");
const QString kSaco = QStringLiteral("saco_gestacional");
const QString kTrofoblasto = QStringLiteral("trofoblasto");
const QString kEmbriao = QStringLiteral("embrião");
const QString kAnexos = QStringLiteral("anexos");
const QString kDoppler = QStringLiteral("Doppler");
const QString kPosicao = QStringLiteral("posição_e_apresentação");
const QString kMorfologia = QStringLiteral("morfologia_fetal");
const QString kVitalidade = QStringLiteral("vitalidade_fetal");
const QString kCordao = QStringLiteral("cordão_umbilical");
const QString kBiometria = QStringLiteral("biometria_fetal");
const QString kIndices = QStringLiteral("indices");
const QString kPeso = QStringLiteral("peso_fetal");
const QString kPlacenta = QStringLiteral("placenta");
const QString kLiquido = QStringLiteral("liquido_amniótico");

// The first item of the lists that leave their finding out of the report.
const QString kNaoCitar = QStringLiteral("não citar");

// The list settles which paragraphs take part in this layout, and the order setting passed with it
// arranges them. The order of calls in achadosDoFeto does not decide the order in the text,
// because each step writes into the slot of its own name.
const QStringList kParagrafosIniciais = {kDUM, kUtero, kSaco, kTrofoblasto, kEmbriao, kAnexos, kDoppler};
// clang-format off
const QStringList kParagrafosTardios = {kDUM, kPosicao, kMorfologia, kVitalidade, kCordao, kBiometria,
                                        kIndices, kPeso, kPlacenta, kLiquido, kDoppler};
// clang-format on
// A twin pass: the uterus, trophoblast, adnexa and Doppler are written outside the slots.
const QStringList kParagrafosGemelaresIniciais = {kDUM, kSaco, kEmbriao};
// clang-format off
const QStringList kParagrafosGemelaresTardios = {kDUM, kPosicao, kMorfologia, kVitalidade, kCordao, kBiometria,
                                                 kIndices, kPeso, kPlacenta, kLiquido};
// clang-format on

// The phrases a check under a debugger leaves out: the ten read first.
// clang-format off
const QStringList kForaDaVerificacao = {
    Chave::Frase_Corpo_Luteo_Gestacional_com_Medidas, Chave::Frase_Corpo_Luteo_Gestacional_com_Medidas_e_Volume,
    Chave::Frase_Corpo_Luteo_Gestacional_sem_Medidas, Chave::Frase_Colo_Uterino_Fechado, Chave::Frase_Batimentos_Cardiacos_1o_trimestre,
    Chave::Frase_Idade_Gestacional_pela_IG_Corrigida, Chave::Frase_DPP_pela_IG_Corrigida, Chave::Frase_Placenta_sem_citar_Espessura,
    Chave::Frase_Subtitulo_Doppler_IP_Medio_Art_Uterinas, Chave::Frase_Utero_com_Mioma,
};
// clang-format on

// The morphology boxes in report order: box, short-form phrase, subtitled-form phrase.
using Morfologia = TFormObstetrico::Controles::Morfologia;
// One row of the morphology table. The box is a pointer to member, so the table can be built once
// without a form, and each report applies it to its own controls with ui.morfologia.*caixa.
struct OrgaoDaMorfologia {
    QCheckBox *Morfologia::*caixa;
    // Sentence of the ordinary exam, where the organs follow one another under a single heading;
    // subtitulada is its counterpart for the morphological subtype, where they are grouped under
    // subtitles.
    QLatin1String curta;
    QLatin1String subtitulada;
};
// clang-format off
const OrgaoDaMorfologia kMorfologiaFetal[] = {
    {.caixa = &Morfologia::chbObstColunaNormal, .curta = Chave::Frase_Coluna_Normal, .subtitulada = Chave::Frase_Coluna_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstCranioNormal, .curta = Chave::Frase_Cranio_Normal, .subtitulada = Chave::Frase_Cranio_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstCerebroNormal, .curta = Chave::Frase_Cerebro_Normal, .subtitulada = Chave::Frase_Cerebro_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstFaceNormal, .curta = Chave::Frase_Face_Normal, .subtitulada = Chave::Frase_Face_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstToraxNormal, .curta = Chave::Frase_Torax_Normal, .subtitulada = Chave::Frase_Torax_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstPulmaoNormal, .curta = Chave::Frase_Pulmoes_Normais, .subtitulada = Chave::Frase_Pulmoes_Normais_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstCoracaoNormal, .curta = Chave::Frase_Coracao_Normal, .subtitulada = Chave::Frase_Coracao_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstVasosDaBaseNormais, .curta = Chave::Frase_Vasos_da_Base_Normais,
     .subtitulada = Chave::Frase_Vasos_da_Base_Normais_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstEstomagoNormal, .curta = Chave::Frase_Estomago_Normal, .subtitulada = Chave::Frase_Estomago_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstFigadoNormal, .curta = Chave::Frase_Figado_Normal, .subtitulada = Chave::Frase_Figado_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstVesiculaBiliarNormal, .curta = Chave::Frase_Vesicula_Biliar_Normal,
     .subtitulada = Chave::Frase_Vesicula_Biliar_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstAlcasNormais, .curta = Chave::Frase_Alcas_Intestinais_Normais,
     .subtitulada = Chave::Frase_Alcas_Intestinais_Normais_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstRimNormal, .curta = Chave::Frase_Rins_Normais, .subtitulada = Chave::Frase_Rins_Normais_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstBexigaNormal, .curta = Chave::Frase_Bexiga_Obst_Normal,
     .subtitulada = Chave::Frase_Bexiga_Obst_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstParedeAbdominalNormal, .curta = Chave::Frase_Parede_Abdominal_Normal,
     .subtitulada = Chave::Frase_Parede_Abdominal_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstGenitaliaExternaNormal, .curta = Chave::Frase_Genitalia_Externa_Normal,
     .subtitulada = Chave::Frase_Genitalia_Externa_Normal_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstMembrosNormal, .curta = Chave::Frase_Membros_Normais, .subtitulada = Chave::Frase_Membros_Normais_Ex_Morfologico},
    {.caixa = &Morfologia::chbObstFalangeDoQuintoDedoNormal, .curta = Chave::Frase_Falange_do_Quinto_Dedo_Normal,
     .subtitulada = Chave::Frase_Falange_do_Quinto_Dedo_Normal_Ex_Morfologico},
};
// clang-format on
constexpr int kGenitalia = 15;

// The subtitled form's groups: subtitle, the boxes that call for it, the boxes written under it.
struct GrupoDaMorfologia {
    QLatin1String subtitulo;
    // Positions in kMorfologiaFetal. One ticked box among them is enough to bring the subtitle;
    // the box need not be among those written under it.
    std::vector<int> chamam;
    // Positions in kMorfologiaFetal whose sentences follow the subtitle, in this order. A box
    // missing from the escritas list of every group would never reach the subtitled report.
    std::vector<int> escritas;
};
// The numbers are row positions in kMorfologiaFetal, so inserting or moving a row there means
// renumbering here and in kGenitalia. The thorax group is called by 4 to 7 but writes 4 and 5:
// with just the heart box (6) ticked, the thorax subtitle appears first, then the heart subtitle
// with the heart sentence. Across the groups each row from 0 to 17 is written once.
const GrupoDaMorfologia kGruposDaMorfologia[] = {
    {.subtitulo = Chave::Frase_Subtitulo_Morfologia_Coluna_e_Cranio, .chamam = {0, 1, 2}, .escritas = {0, 1, 2}},
    {.subtitulo = Chave::Frase_Subtitulo_Morfologia_Face, .chamam = {3}, .escritas = {3}},
    {.subtitulo = Chave::Frase_Subtitulo_Morfologia_Torax, .chamam = {4, 5, 6, 7}, .escritas = {4, 5}},
    {.subtitulo = Chave::Frase_Subtitulo_Morfologia_Coracao, .chamam = {6, 7}, .escritas = {6, 7}},
    {.subtitulo = Chave::Frase_Subtitulo_Morfologia_Abdome, .chamam = {8, 9, 10, 11, 12, 13, 14, 15}, .escritas = {8, 9, 10, 11, 12, 13, 14, 15}},
    {.subtitulo = Chave::Frase_Subtitulo_Morfologia_Membros, .chamam = {16, 17}, .escritas = {16, 17}},
};

// No measure implies an age beyond this many weeks.
constexpr double kIdadeMaximaPlausivel = 70.0;

// One generation of the obstetric report over the form as it stands: the whole single-pregnancy
// report, or one pass of the twin report (pass 1 with the form showing concept 1, pass 2 with it
// showing concept 2). Both use the same paragraph steps; a twin pass sends some paragraphs outside
// the slots (the exam-wide part, the Doppler texts) through alvo().
class LaudoObstetrico
{
public:
    // passe 0: the single-pregnancy report; 1 or 2: that pass of the twin report.
    // clang-format off
    LaudoObstetrico(TFormObstetrico &form, TGeradorDeLaudo &gerador, int passe = 0) : f(form), ui(form.ui()), g(gerador), m_passe(passe) {}

    TFormObstetrico::IdadeDoExame gerar();
    // clang-format on
    // One twin pass; a stop throws EInterrupcaoDoLaudo. Pass 2 ends with the report assembled.
    TFormObstetrico::IdadeDoExame passeGemelar(bool interrompido, QString &laudoDoConcepto1, QString &laudoDoConcepto2);

private:
    // Asks whether the panel would show if the form itself were shown, so the answer does not
    // depend on the window being open. Panels that do not belong to the chosen layout can keep
    // ticked boxes, which is why the steps test the panel before trusting a box.
    bool visivel(const TCategoryPanel *painel) const { return painel->isVisibleTo(&f); }
    QString frase(const QString &chave) const { return g.frase(chave); }
    static QString configuracao(const QString &texto) { return TGeradorDeLaudo::textoDeConfiguracao(texto); }
    // Readers of the bound controls; a field whose text the report copies must hold a number, or the
    // report stops naming it.
    static bool marcada(const QAbstractButton *b) { return b->isChecked(); }
    // A box can stay ticked while disabled, so callers that must ignore such a tick test both this
    // and marcada.
    static bool habilitada(const QWidget *w) { return w->isEnabled(); }
    // The raw item, for comparing with fixed words such as kNaoCitar or "ausente". What goes into
    // the report comes from texto() instead, which passes through the generator.
    static QString lista(const QComboBox *l) { return l->currentText(); }
    QString texto(const QComboBox *l) const { return g.texto(l); }
    // A figure a label shows (a ratio, the mean sac diameter), as its measures give it now.
    QString figura(const QLabel *l) const { return g.texto(f.figuraDoRotulo(l)); }
    QString valor(TCampoNumerico *n) const
    {
        // The number is dropped on purpose: the call is made for its check, which stops the report
        // before an empty or unreadable text is copied into a sentence.
        g.numero(n);
        return g.texto(n);
    }
    QString cm(TCampoNumerico *n) const { return g.cm(n); }
    // The sentences that use this reader speak of millimetres, whatever unit the form works in. In
    // a form set to centimetres, 2.3 is multiplied to 23 and then written with one decimal; in a
    // millimetre form the value goes straight to the formatting.
    QString mm(TCampoNumerico *n) const
    {
        const double v = g.numero(n);
        return TGeradorDeLaudo::umaCasa(UnidadeAUsarNosFormularios == QLatin1String("cm") ? v * 10 : v);
    }

    // Where a paragraph's sentences go: its slot, or the text a twin pass sends it to.
    QString &alvo(const QString &paragrafo) { return m_desvios.contains(paragrafo) ? *m_desvios.value(paragrafo) : g.slot(paragrafo); }
    // Starts a new line of the paragraph by putting the separator first. Since it goes through
    // alvo(), the same step serves the slots and a diverted text without knowing which one it is
    // writing to.
    void nova(const QString &paragrafo, const QString &texto) { alvo(paragrafo) += g.separador() + texto; }
    // Continues the sentence already there. Punctuation and the blank in between are the caller's
    // business, so the text passed usually brings its own.
    void anexa(const QString &paragrafo, const QString &texto) { alvo(paragrafo) += texto; }
    // A paragraph sent to a text for the duration of a scope.
    class Desvio
    {
    public:
        // Keeps the address of the destination, not a copy, so the text must outlive the scope.
        // There is one entry per paragraph name: a second diversion of the same name inside the
        // first would replace it, and its end would remove the entry altogether.
        Desvio(LaudoObstetrico &l, const QString &paragrafo, QString &destino)
            : m_l(l)
            , m_p(paragrafo)
        {
            m_l.m_desvios.insert(m_p, &destino);
        }
        // Runs also when a stop is thrown in the middle of a paragraph step, so the paragraph goes
        // back to its slot however the scope ends.
        ~Desvio() { m_l.m_desvios.remove(m_p); }
        Desvio(const Desvio &) = delete;
        Desvio &operator=(const Desvio &) = delete;

    private:
        LaudoObstetrico &m_l;
        QString m_p;
    };

    bool gemelar() const { return m_passe != 0; }
    void checarFormulario();
    QString titulo() const;
    void datacao();
    TFormObstetrico::IdadeDoExame idadeDoExame();
    void achadosDoFeto();
    void posicaoEApresentacao();
    void morfologiaFetal();
    void vitalidadeFetal();
    void cordaoUmbilical();
    void biometriaFetal();
    void indicesBiometricos();
    void pesoFetal();
    void placenta();
    void liquidoAmniotico();
    void doppler(bool primeiroTrimestre);
    void subtituloDoDoppler(bool primeiroTrimestre);
    void dopplerMaterno();
    void dopplerFetal(bool primeiroTrimestre);
    void dopplerDoConcepto(bool primeiroTrimestre);
    void vaso(const TFormObstetrico::Controles::Vaso &v);
    void utero();
    void sacoGestacional();
    void trofoblasto();
    void embriao();
    void anexos();
    void conclusao();
    void linhasDaConclusao();
    QString afirmacaoDaIdade() const;
    // Twin pregnancy.
    void parteDoExameTardio();
    void parteDoPrimeiroTrimestre();
    void conclusaoDoExame();
    void comparacaoGemelar();
    void montarLaudoGemelar(const QString &laudoDoConcepto1, const QString &laudoDoConcepto2);

    TFormObstetrico &f;
    const TFormObstetrico::Controles &ui;
    TGeradorDeLaudo &g;
    int m_passe = 0;
    // Set at the start of gerar or passeGemelar and read by the later steps; it chooses the
    // paragraph list, the place of the Doppler and the embryo wording.
    bool m_primeiroTrimestre = false;
    // Exam age in weeks with its fraction, negative until idadeDoExame has run. The biometric
    // indices and the conclusion read it, so that method has to come before them.
    float G = -1.0f;
    // Completed weeks of G. It is the number printed beside the percentiles and the one compared
    // with SemanaQueDefineFeto.
    int w = 0;
    // Paragraphs currently sent elsewhere, by name. Entries come and go with Desvio objects; an
    // empty table means that all sentences go to the slots.
    QHash<QString, QString *> m_desvios;
};

// The form is checked before a word is written, then come title, positions, dating, age, findings
// and conclusion. The order carries data: dating validates the corrected age that idadeDoExame may
// use, and the age feeds the indices and the conclusion. A stop anywhere leaves by exception, so
// the caller gets an age only from a finished report.
TFormObstetrico::IdadeDoExame LaudoObstetrico::gerar()
{
    m_primeiroTrimestre = f.primeiroTrimestre();
    g.iniciar();
    checarFormulario();
    g.lerFrases(QStringLiteral("Frases_Obstetrico"), {Frases_Gerais::Frase_Exame_Anterior_Obstetrico_com_Desenvolvimento_Normal});
    g.verificarFrases(kForaDaVerificacao);
    TRelatorioRTF &r = g.relatorio();
    r.Insere_Parametros_Iniciais_do_Texto();
    g.escreverTitulo(TGeradorDeLaudo::decorarTitulo(QLatin1Char(' ') + configuracao(titulo())), ligada(IncluirTituloUSObstetrico),
                     QStringLiteral("\\par"), QStringLiteral(" \\par\\pard"));
    g.iniciarCorpo(frase(Chave::Frase_Introdutoria_Obstetrico));
    g.calcularPosicoes(m_primeiroTrimestre ? kParagrafosIniciais : kParagrafosTardios,
                       m_primeiroTrimestre ? Ordem_dos_Paragrafos_US_Obstetrico_Inicial : Ordem_dos_Paragrafos_US_Obstetrico_Tardio);
    // Goes straight into the report text, not into a slot, so it stands before the joined
    // paragraphs whatever paragraph order is configured.
    if (visivel(ui.paineis.gbObst1TrimViaDeAvaliacao) && lista(ui.via.cbUSObst1TrimViaDeAvaliacao) != kNaoCitar)
        g.RTF_String() += g.separador() + QStringLiteral("Exame realizado por via ") + texto(ui.via.cbUSObst1TrimViaDeAvaliacao) + QLatin1Char('.');

    // datacao only appends, never opening a line of its own, so the separator that begins the
    // paragraph is put here. The twin pass does the same before its own call.
    anexa(kDUM, g.separador());
    datacao();
    // Has to follow datacao, which reads the corrected weeks and days and stops on bad ones, and
    // precede the findings, which use G and w.
    const TFormObstetrico::IdadeDoExame idade = idadeDoExame();

    achadosDoFeto();
    g.juntarParagrafos(true);

    conclusao();
    g.fecharTexto();
    g.passesFinais({});

    // Passed for each finished report, false included. The tick alone is not enough: the
    // translucency box must also be enabled and the layout must be that of the first trimester.
    TSaidaDoLaudo::atual().Exame_eh_de_TN_com_Observacao_no_final(m_primeiroTrimestre && habilitada(ui.embriao.chbUSObst1TrimCitarTranslucencia)
                                                                  && marcada(ui.embriao.chbUSObst1TrimCitarTranslucencia)
                                                                  && marcada(ui.embriao.chbUSObst1TrimCitarObservacaoDeTranslucencia));
    // Works on the finished text, so headings, findings and conclusion change together. The
    // comparison uses completed weeks: if the setting were 10, an age of 10.9 weeks gives w = 10
    // and the text changes, while 9.9 gives 9 and it stays.
    if (m_primeiroTrimestre && ligada(ChamarEmbriaoDeFeto) && w >= SemanaQueDefineFeto.toInt())
        g.RTF_String() = TFormObstetrico::Troca_Embriao_por_Feto(g.RTF_String());
    return idade;
}

// The paragraph steps of the subtype's layout, in their fixed order. In a twin pass only the
// fetus's own findings: the uterus, sac, trophoblast and adnexa are said once for the exam, so is
// the placenta of a monochorionic pair and the fluid of a monoamniotic one, and the Doppler goes to
// the concept's Doppler text.
void LaudoObstetrico::achadosDoFeto()
{
    // The Doppler has no panel test here; its own inclusion box decides. The box is read once and
    // used at the two places below, of which one at most runs, depending on the trimester.
    const bool comDoppler = marcada(ui.doppler.chbIncluirDopplerObstetrico);
    if (visivel(ui.paineis.gbPosicaoApresentacao))
        posicaoEApresentacao();
    if (visivel(ui.paineis.gbMorfologiaFetal))
        morfologiaFetal();
    if (visivel(ui.paineis.gbVitalidadeFetal))
        vitalidadeFetal();
    if (visivel(ui.paineis.gbCordao))
        cordaoUmbilical();
    if (visivel(ui.paineis.gbBiometriaFetal))
        biometriaFetal();
    if (visivel(ui.paineis.gbIndicesObstetricos))
        indicesBiometricos();
    if (visivel(ui.paineis.gbPesoFetal))
        pesoFetal();
    // For a monochorionic pair the placenta was already described by parteDoExameTardio in pass 1;
    // writing it here too would repeat it under each concept. The fluid of a monoamniotic pair is
    // left out below for the same reason.
    if (visivel(ui.paineis.gbPlacenta) && !(gemelar() && f.monocorionica()))
        placenta();
    if (visivel(ui.paineis.gbLiquidoAmniotico) && !(gemelar() && f.monoamniotica()))
        liquidoAmniotico();
    if (comDoppler && !m_primeiroTrimestre)
        gemelar() ? dopplerDoConcepto(false) : doppler(false);
    if (!gemelar() && visivel(ui.paineis.gbObst1TrimUtero))
        utero();
    // The trophoblast has no panel of its own and follows the visibility of the sac panel.
    if (!gemelar() && visivel(ui.paineis.gbObst1TrimSacoGestacional)) {
        sacoGestacional();
        trofoblasto();
    }
    if (visivel(ui.paineis.gbObst1TrimEmbriao))
        embriao();
    if (!gemelar() && visivel(ui.paineis.gbObst1TrimAnexos))
        anexos();
    if (comDoppler && m_primeiroTrimestre)
        gemelar() ? dopplerDoConcepto(true) : doppler(true);
}

// Runs before the text is built, and once in each twin pass, so the second pass checks the fields
// of concept 2. The checks go from blank to unreadable to zero, each with its own message, and end
// with one that asks the physician instead of reporting an error.
void LaudoObstetrico::checarFormulario()
{
    if (f.Checa_Se_Ha_Campo_Numerico_em_Branco_Obstetrico())
        g.pararComMensagem(QStringLiteral("Há medidas em branco no formulário! Por favor forneça um valor."));
    if (TCampoNumerico *invalido = f.campoNumericoInvalido())
        g.pararPorMedidaInvalida(invalido);
    if (f.Checa_Se_Ha_Campo_Numerico_com_Zero_Obstetrico())
        g.pararComMensagem(QStringLiteral("Há medidas com valor zero no formulário! Por favor forneça um valor válido."));
    // Brings back the name of a measure that seems forgotten, or an empty text when there is none.
    // The name goes into the question, whose wording differs for twins because each pass looks at
    // one concept.
    const QString esquecida = f.Checa_Se_Ha_Campo_Biometrico_em_Vermelho_Obstetrico();
    if (!esquecida.isEmpty())
        g.perguntarRevisao((gemelar() ? QStringLiteral("Parece que você se esqueceu de preencher esta medida: \"")
                                      : QStringLiteral("Parece que você se esqueceu de preencher ao menos uma medida: \""))
                           + esquecida + QStringLiteral("\".\r\n\r\nQuer rever isso agora antes de gerar o laudo?"));
}

// Picks the configured title by position in Subtipos(): 0 is the first trimester, where the
// translucency box makes the difference, while for 1 and 2 it is the Doppler box. A Doppler in the
// first trimester does not change the title. A subtype that matches none of the three gives an
// empty title.
QString LaudoObstetrico::titulo() const
{
    const QString subtipo = lista(ui.gemelar.cbUsObstetricoSubtipo);
    const bool comDoppler = marcada(ui.doppler.chbIncluirDopplerObstetrico);
    QString t;
    if (subtipo == TFormObstetrico::Subtipos().at(0))
        t = marcada(ui.embriao.chbUSObst1TrimCitarTranslucencia) ? TituloUSObstetrico1TrimestreComTN : TituloUSObstetrico1Trimestre;
    if (subtipo == TFormObstetrico::Subtipos().at(1))
        t = comDoppler ? TituloUSObstetrico2TrimestreComDoppler : TituloUSObstetrico2Trimestre;
    if (subtipo == TFormObstetrico::Subtipos().at(2))
        t = comDoppler ? TituloUSMorfologico2TrimestreComDoppler : TituloUSMorfologico2Trimestre;
    return t;
}

// The dating paragraph: menstrual date, age and due date by it, then the age corrected by a previous
// exam and its due date. The templates carry their own paragraph breaks.
void LaudoObstetrico::datacao()
{
    // Taken once, so that both date checks below compare with the same moment.
    const QDateTime agora = f.agora();
    if (!marcada(ui.dum.rbObstNaoIncluirADUM)) {
        // With an unknown date there is no age or due date to write. The paragraph then holds
        // either the date template filled with "ignorada" or, when the date is not to be cited,
        // the short sentence below, but never both.
        const bool desconhecida = marcada(ui.dum.rbObstDUMDesconhecida);
        const QDate dum = ui.dum.dtpDUMObstetrico->date();
        if (marcada(ui.dum.chbCitarDUM))
            anexa(
                kDUM,
                Preenche_Frase(frase(Chave::Frase_DUM), desconhecida ? QStringLiteral(" ignorada     ") : DateToStr(dum) + QStringLiteral("     ")));
        if (desconhecida) {
            if (!marcada(ui.dum.chbCitarDUM))
                anexa(kDUM, QStringLiteral("D.U.M. desconhecida"));
        } else {
            // The date is taken at one minute past midnight. A date of today passes from 00:01 on,
            // and tomorrow's stops the report. The check comes before the age is calculated, so no
            // age is written for a date still to come.
            if (agora < QDateTime(dum, QTime(0, 1)))
                g.pararComMensagem(QStringLiteral("A D.U.M. não pode ser posterior à data atual!"));
            anexa(kDUM,
                  Preenche_Frase(frase(Chave::Frase_Idade_Gestacional_pela_DUM),
                                 TFormObstetrico::ConverteIdadeGestacionalEmString(f.CalculaIdadeGestacionalPelaDUM())));
            if (marcada(ui.dum.chbCitarDPPpelaDUM))
                anexa(kDUM, Preenche_Frase(frase(Chave::Frase_DPP), DateToStr(TFormObstetrico::DataProvavelDoParto(dum))));
        }
    }
    if (marcada(ui.dum.chbCorrigirIGPorExameAnterior)) {
        // Weeks and days past their limits name their section rather than give another age.
        g.numero(ui.dum.nudIGCorrigidaSemanas);
        // The result is not needed; the call is there for the stop it causes when the days are not
        // acceptable, as with the weeks just before.
        g.numero(ui.dum.nudIGCorrigidaDias);
        const QDate anterior = ui.dum.dtpDataExameAnteriorParaIGCorrigida->date();
        if (QDateTime(anterior, QTime(0, 1)) >= agora)
            g.pararComMensagem(QStringLiteral("A data do exame anterior não pode ser igual ou posterior à data atual!"));
        // The bare caption, with no age after it, is the sign that the form could not work out a
        // corrected age. Changing that caption in the form without changing it here would disable
        // this stop.
        if (ui.dum.lblIG_Corrigida->text() == QLatin1String("I.G. corrigida:"))
            g.pararComMensagem(QStringLiteral("Para usar IG corrigida informe a data do exame anterior e a IG na ocasião do exame"));
        anexa(kDUM,
              Preenche_Frase(frase(Chave::Frase_Idade_Gestacional_pela_IG_Corrigida), DateToStr(anterior),
                             TFormObstetrico::ConverteIdadeGestacionalEmString(f.CalculaIdadeGestacionalCorrigida())));
        // The corrected age is turned back into a starting date, and the due date is counted from
        // it just as it is from a menstrual date, so both due dates follow the same rule.
        if (marcada(ui.dum.chbCitarDPPpelaIGCorrigida))
            anexa(kDUM,
                  Preenche_Frase(frase(Chave::Frase_DPP_pela_IG_Corrigida),
                                 DateToStr(TFormObstetrico::DataProvavelDoParto(f.InicioPelaIGCorrigida().date()))));
    }
}

// The exam's age: the corrected age, the age by the menstrual date or the biometric age, as the two
// boxes choose. None (the biometry says why) ends the report.
TFormObstetrico::IdadeDoExame LaudoObstetrico::idadeDoExame()
{
    // The first match wins: corrected age, then menstrual date, then biometry. The corrected age
    // needs both its boxes, and the menstrual date counts only while its box is enabled.
    // afirmacaoDaIdade repeats these conditions and must be kept in step, or the conclusion would
    // name a source other than the one G came from.
    TFormObstetrico::IdadeDoExame idade;
    if (marcada(ui.dum.chbCorrigirIGPorExameAnterior) && marcada(ui.dum.chbUsarIGCorrigidaComoIGDoExameAtual)) {
        // The weeks and days were read by the dating paragraph, which stops on either past its limits.
        idade.origem = TFormObstetrico::OrigemDaIdade::ExameAnterior;
        G = f.CalculaIdadeGestacionalCorrigida();
    } else if (marcada(ui.dum.chbUsarDUMcomoIGDoExameAtual) && habilitada(ui.dum.chbUsarDUMcomoIGDoExameAtual)) {
        idade.origem = TFormObstetrico::OrigemDaIdade::DUM;
        G = f.CalculaIdadeGestacionalPelaDUM();
    } else {
        idade.origem = TFormObstetrico::OrigemDaIdade::Biometria;
        G = f.CalculaIdadeGestacionalPelaBiometria();
    }
    // A negative age means that none could be had. The stop is thrown directly, without a message
    // of its own, because the biometric calculation has already told the physician why.
    if (G < 0)
        throw EInterrupcaoDoLaudo(QStringLiteral("idade gestacional indisponível"));
    w = static_cast<int>(std::trunc(G));
    idade.semanas = G;
    // Days are rounded while weeks are cut. For G = 20.57, w is 20 and the days are 143.99,
    // rounded to 144, that is 20 weeks and 4 days; cutting would give 143 and lose a day to the
    // fraction.
    idade.dias = static_cast<int>(std::lround(G * 7.0));
    return idade;
}

// ---- Second and third trimesters -------------------------------------------------------------------

void LaudoObstetrico::posicaoEApresentacao()
{
    // The template is left open, since the text added below supplies the comma and the final full
    // stop. A phrase edited to end in a full stop would produce a stop followed by a comma.
    nova(kPosicao,
         Preenche_Frase(frase(gemelar() ? Chave::Frase_Situacao_e_Apresentacao_Fetal_Gemelar : Chave::Frase_Situacao_e_Apresentacao_Fetal),
                        texto(ui.posicao.cbObstSituacao), texto(ui.posicao.cbObstApresentacao)));
    // The side of the back is stated only for a longitudinal lie; for the other positions the side
    // of the fetal head is given instead. The raw item is compared, so the word must match the
    // list exactly.
    if (lista(ui.posicao.cbObstSituacao) == QLatin1String("longitudinal"))
        anexa(kPosicao, QStringLiteral(", com dorso ") + texto(ui.posicao.cbObstDorso) + QLatin1Char('.'));
    else
        anexa(kPosicao, QStringLiteral(", com pólo cefálico ") + texto(ui.posicao.cbObstPoloCefalicoLado) + QLatin1Char('.'));
}

void LaudoObstetrico::morfologiaFetal()
{
    // The morphological subtype is the one with subtitles. This one flag picks the wording of the
    // organs, of the heading and of the genitalia, and chooses between the flat list and the
    // groups.
    const bool subtitulada = lista(ui.gemelar.cbUsObstetricoSubtipo) == TFormObstetrico::Subtipos().at(2);
    // Takes a row number rather than a box, so that it can serve both as the loop test and as the
    // predicate over the index lists of the groups.
    const auto marcadaN = [this](int i) { return marcada(ui.morfologia.*kMorfologiaFetal[i].caixa); };
    bool alguma = false;
    for (int i = 0; i < int(std::size(kMorfologiaFetal)); ++i)
        alguma = alguma || marcadaN(i);
    const auto fraseDoOrgao = [&](int i) {
        // Every organ takes its phrase from the table except the genitalia when the sex is to be
        // cited, which needs a template with a place for the word.
        if (i != kGenitalia || !marcada(ui.morfologia.chbGenitaliaCitarSexo))
            return frase(subtitulada ? kMorfologiaFetal[i].subtitulada : kMorfologiaFetal[i].curta);
        const QString sexo = lista(ui.morfologia.cbGenitaliaSexo);
        // The list holds abbreviations and the sentence needs the full word. An item other than
        // these two fills the place with nothing.
        const QString palavra = sexo == QLatin1String("MASC") ? QStringLiteral("masculino")
            : sexo == QLatin1String("FEM")                    ? QStringLiteral("feminino")
                                                              : QString();
        return Preenche_Frase(frase(subtitulada ? Chave::Frase_Genitalia_Externa_Normal_Citando_o_Sexo_Ex_Morfologico
                                                : Chave::Frase_Genitalia_Externa_Normal_Citando_o_Sexo),
                              palavra);
    };
    const QString cabecalho = frase(subtitulada ? Chave::Frase_Titulo_Morfologia_Fetal_Ex_Morfologico : Chave::Frase_Titulo_Morfologia_Fetal);
    // An emptied phrase is how a heading is switched off, so both conditions are tested: no blank
    // line for an empty heading, and no heading with nothing under it.
    if (!cabecalho.isEmpty() && alguma)
        nova(kMorfologia, cabecalho);
    if (!subtitulada) {
        for (int i = 0; i < int(std::size(kMorfologiaFetal)); ++i)
            if (marcadaN(i))
                nova(kMorfologia, fraseDoOrgao(i));
        return;
    }
    for (const GrupoDaMorfologia &grupo : kGruposDaMorfologia) {
        const QString subtitulo = frase(grupo.subtitulo);
        // The subtitle is judged by chamam and the sentences by escritas, so a group may print its
        // subtitle alone, or its sentences without one when the subtitle phrase is empty.
        if (!subtitulo.isEmpty() && std::any_of(grupo.chamam.begin(), grupo.chamam.end(), marcadaN))
            nova(kMorfologia, subtitulo);
        for (int i : grupo.escritas)
            if (marcadaN(i))
                nova(kMorfologia, fraseDoOrgao(i));
    }
}

void LaudoObstetrico::vitalidadeFetal()
{
    // The heart rate has no box of its own: once the panel is visible the sentence is written, and
    // a field without a number stops the report.
    nova(kVitalidade, Preenche_Frase(frase(Chave::Frase_Batimentos_Cardiacos), valor(ui.vitalidade.nudObstBPM)));
    if (marcada(ui.vitalidade.chbObstMovimentacaoAtiva))
        nova(kVitalidade, frase(Chave::Frase_Movimentos_Presentes));
    if (marcada(ui.vitalidade.chbObstDegluticaoPresente))
        nova(kVitalidade, frase(Chave::Frase_Degluticao_Presente));
}

void LaudoObstetrico::cordaoUmbilical()
{
    // The list carries three cases: "não citar" writes nothing, "ausente" has its own phrase, and
    // any other item is taken as the type of loop and set into a sentence. linhasDaConclusao
    // splits the list the same way.
    const QString circular = lista(ui.cordao.cbObstTipoDeCircular);
    const QString subtitulo = frase(Chave::Frase_Subtitulo_Cordao);
    // The subtitle appears only if at least one of the sentences below will follow it.
    if (!subtitulo.isEmpty() && (marcada(ui.cordao.chbObstCordaoNormal) || circular != kNaoCitar))
        nova(kCordao, subtitulo);
    if (marcada(ui.cordao.chbObstCordaoNormal))
        nova(kCordao, frase(Chave::Frase_Cordao_Umbilical_Normal));
    if (circular == QLatin1String("ausente"))
        nova(kCordao, frase(Chave::Frase_Ausencia_de_Circular_de_Cordao));
    else if (circular != kNaoCitar)
        nova(kCordao, QStringLiteral("Presença de circular ") + texto(ui.cordao.cbObstTipoDeCircular) + QStringLiteral(" de cordão."));
}

// The measures as a borderless table in millimetres, then the plausibility of the age each main
// measure implies.
void LaudoObstetrico::biometriaFetal()
{
    const QString cabecalho = frase(Chave::Frase_Titulo_Biometria_Fetal);
    if (!cabecalho.isEmpty())
        nova(kBiometria, cabecalho);
    // The main six in every later subtype, the others in the morphological one.
    const bool morfologico = lista(ui.gemelar.cbUsObstetricoSubtipo) == TFormObstetrico::Subtipos().at(2);
    bool primeira = true;
    // Walks the measures in report order, which is separate from the numbering of the enumeration
    // used further down. A measure needs its own box ticked and, unless it is one of the main
    // ones, the morphological subtype.
    for (const MF::Medida m : MF::NaOrdemDoLaudo()) {
        const MF::Linha &l = MF::linha(m);
        const TFormObstetrico::ControlesDaMedida &c = f.medida(m);
        const bool linhaDoTopo = std::exchange(primeira, false);
        if (!c.citar->isChecked() || (!MF::principal(m) && !morfologico))
            continue;
        double v = g.numero(c.campo);
        // The table is in millimetres, so a value typed in centimetres is scaled before
        // formatting: 5.24 becomes 52.4, written as 52 mm in an ordinary row and with its decimal
        // in a row marked as fina.
        if (UnidadeAUsarNosFormularios == QLatin1String("cm"))
            v *= 10;
        const QString medida = FormatFloat(l.fina ? QStringLiteral("#,##0.0") : QStringLiteral("#,##0"), v) + QStringLiteral(" mm");
        anexa(kBiometria,
              Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(QStringLiteral("5300"), QStringLiteral("7654"), frase(l.subtitulo), medida,
                                                                   linhaDoTopo));
    }
    anexa(kBiometria, Finaliza_Tabela_em_RTF(EspacamentoEntreLinhas));
    // Relies on the main measures holding the first kPrincipais values of the enumeration and the
    // first rows of Tabela(), since the same index is used for both.
    for (int i = 0; i < MF::kPrincipais; ++i) {
        const TFormObstetrico::ControlesDaMedida &c = f.medida(MF::Medida(i));
        const QString idade = c.idade->text();
        // Read from the label the form shows. A label without a number gives no value, and the
        // measure is then not judged.
        const std::optional<double> semanas = TFormObstetrico::numeroDoRotulo(idade);
        // Exactly 70 weeks passes and anything above stops. Measures not cited are ignored, as
        // their values do not reach the report. For twins the message names the concept, since the
        // form is switched during the passes.
        if (c.citar->isChecked() && semanas && *semanas > kIdadeMaximaPlausivel)
            g.pararComMensagem(QStringLiteral("A medida informada para ") + QString::fromUtf8(MF::Tabela()[i].nomeNaIdade)
                               + (gemelar() ? QStringLiteral(" do CONCEPTO ") + QString::number(m_passe) : QString())
                               + QStringLiteral(" deve estar incorreta, pois corresponderia a uma idade gestacional de ") + idade
                               + QStringLiteral(" semanas!\n\r\n\rPor favor, corrija o valor informado."));
    }
}

void LaudoObstetrico::indicesBiometricos()
{
    const bool referencias = marcada(ui.indices.chbCitarValoresNormaisIndicesObstetricos);
    // Gives the reference range only when it is wanted and both limits are numbers, so a limit
    // left blank in the settings drops the whole parenthesis instead of printing half of it. With
    // limits "20" and "24" it returns " (normal de 20 a 24)".
    const auto faixa = [referencias](const QString &minimo, const QString &maximo) {
        return referencias && StringRepresentaUmNumero(minimo) && StringRepresentaUmNumero(maximo)
            ? QStringLiteral(" (normal de ") + minimo + QStringLiteral(" a ") + maximo + QLatin1Char(')')
            : QString();
    };
    // The printed weeks are the completed ones, while the reference functions below receive G with
    // its fraction: at 24.6 weeks the limits are asked for 24.6 and the text says "para 24 sem".
    const QString semanas = QString::number(w);
    const QString cabecalho = frase(Chave::Frase_Titulo_Indices_Biometricos);
    if (!cabecalho.isEmpty()
        && (marcada(ui.indices.chbObstCitarIC) || marcada(ui.indices.chbObstCitarRelacaoCCCA) || marcada(ui.indices.chbObstCitarRelacaoCFCA)
            || marcada(ui.indices.chbObstCitarRelacaoCFCC) || marcada(ui.indices.chbObstCitarRelacaoCFDBP)))
        nova(kIndices, cabecalho);
    if (marcada(ui.indices.chbObstCitarIC))
        nova(kIndices,
             frase(Chave::Frase_Subtitulo_Indice_Cefalico) + QLatin1Char(' ') + figura(ui.indices.lblIC) + QLatin1Char('%')
                 + faixa(IndiceCefalicoMin, IndiceCefalicoMax));
    if (marcada(ui.indices.chbObstCitarRelacaoCCCA)) {
        QString s = frase(Chave::Frase_Subtitulo_Relacao_CC_CA) + QLatin1Char(' ') + figura(ui.indices.lblRelacaoCCCA);
        if (referencias) {
            const QString p5 = Obst::percentil5DaRelacaoCCCA(G);
            const QString p95 = Obst::percentil95DaRelacaoCCCA(G);
            // The functions answer with text, and "NA" marks an age they do not cover. Both limits
            // must exist; otherwise the sentence says they are unavailable rather than showing one
            // alone.
            s += p5 != QLatin1String("NA") && p95 != QLatin1String("NA")
                ? QStringLiteral(" (p5=") + p5 + QStringLiteral("; p95=") + p95 + QStringLiteral(" para ") + semanas + QStringLiteral(" sem)")
                : QStringLiteral(" (p5 e p95 indisponíveis para a idade gestacional)");
        }
        nova(kIndices, s);
    }
    if (marcada(ui.indices.chbObstCitarRelacaoCFCA))
        nova(kIndices,
             frase(Chave::Frase_Subtitulo_Relacao_CF_CA) + QLatin1Char(' ') + figura(ui.indices.lblRelacaoCFCA)
                 + faixa(RelacaoCF_CAmin, RelacaoCF_CAmax));
    if (marcada(ui.indices.chbObstCitarRelacaoCFCC)) {
        QString s = frase(Chave::Frase_Subtitulo_Relacao_CF_CC) + QLatin1Char(' ') + figura(ui.indices.lblRelacaoCFCC);
        if (referencias) {
            const QString media = Obst::mediaDaRelacaoCFCC(G);
            const QString media2DP = Obst::mediaMais2DPDaRelacaoCFCC(G);
            // Same rule as for the previous ratio, with a mean and the mean plus two deviations in
            // place of the percentiles.
            s += media != QLatin1String("NA") && media2DP != QLatin1String("NA")
                ? QStringLiteral(" (média=") + media + QStringLiteral("; média+2DP=") + media2DP + QStringLiteral(" para ") + semanas
                    + QStringLiteral(" sem)")
                : QStringLiteral(" (média e média+2DP indisponíveis para a idade gestacional)");
        }
        nova(kIndices, s);
    }
    if (marcada(ui.indices.chbObstCitarRelacaoCFDBP))
        nova(kIndices,
             frase(Chave::Frase_Subtitulo_Relacao_CF_DBP) + QLatin1Char(' ') + figura(ui.indices.lblRelacaoCFDBP)
                 + faixa(RelacaoCF_DBPmin, RelacaoCF_DBPmax));
}

void LaudoObstetrico::pesoFetal()
{
    if (!marcada(ui.peso.chbObstCitarPeso))
        return;
    // One blank line further apart than the other paragraphs.
    anexa(kPeso, QStringLiteral("\\par") + g.separador() + Preenche_Frase(frase(Chave::Frase_Peso_Fetal), valor(ui.peso.nudObstPeso)));
    // The phrase ends without its source, and the formula chosen in the settings completes it
    // together with the full stop. With any other setting nothing is added and the sentence stays
    // as the template wrote it.
    if (FormulaPreferidaPesoFetal == QLatin1String("shepard"))
        anexa(kPeso, QStringLiteral(" segundo Shepard (margem de erro de +/- 15%)."));
    else if (FormulaPreferidaPesoFetal == QLatin1String("hadlock"))
        anexa(kPeso, QStringLiteral(" segundo Hadlock (margem de erro de +/- 15%)."));
}

void LaudoObstetrico::placenta()
{
    if (!marcada(ui.placenta.chbCitarEspessuraPlacentaria)) {
        nova(kPlacenta,
             Preenche_Frase(frase(Chave::Frase_Placenta_sem_citar_Espessura), texto(ui.placenta.cbObstPlacentaInsercao),
                            texto(ui.placenta.cbObstPlacentaGrau)));
        return;
    }
    // The thickness is copied as typed, in the form's unit, while the phrase speaks of
    // millimetres; the lines that follow settle the difference.
    QString s = Preenche_Frase(frase(Chave::Frase_Placenta), texto(ui.placenta.cbObstPlacentaInsercao), texto(ui.placenta.cbObstPlacentaGrau),
                               valor(ui.placenta.nudObstPlacentaEspessura));
    if (UnidadeAUsarNosFormularios != QLatin1String("mm")) {
        // Replaces the first "mm" of the filled sentence, not of the template, so that a thickness
        // typed as 3.2 in a centimetre form reads "cm". The search sees the inserted list items as
        // well, and a phrase without "mm" is left alone.
        const qsizetype i = s.indexOf(QStringLiteral("mm"));
        if (i >= 0)
            s.replace(i, 2, QStringLiteral("cm"));
    }
    nova(kPlacenta, s);
}

void LaudoObstetrico::liquidoAmniotico()
{
    // The boxes are tested one by one and not as alternatives, so each ticked one writes its
    // sentence. The fluid index is independent of them.
    if (marcada(ui.liquido.chbObstLiqAmnioticoNormal))
        nova(kLiquido, frase(Chave::Frase_Volume_Normal_de_Liq_Amniotico));
    if (marcada(ui.liquido.chbObstLiqAmnioticoReduzido))
        nova(kLiquido, frase(Chave::Frase_Volume_Reduzido_de_Liq_Amniotico));
    if (marcada(ui.liquido.chbObstLiqAmnioticoAumentado))
        nova(kLiquido, frase(Chave::Frase_Volume_Aumentado_de_Liq_Amniotico));
    if (marcada(ui.liquido.chbObstCitarILA))
        nova(kLiquido, Preenche_Frase(frase(Chave::Frase_Indice_de_Liquido_Amniotico), valor(ui.liquido.nudObstILA)));
}

// ---- Doppler ------------------------------------------------------------------------------------------

void LaudoObstetrico::vaso(const TFormObstetrico::Controles::Vaso &v)
{
    // The lines common to the vessels measured with these indices. The S/D ratio comes from a list
    // and is copied; IR and IP are numeric fields and stop the report when unreadable, the IP only
    // if it is to be cited.
    nova(kDoppler, frase(Chave::Frase_Subtitulo_Doppler_Relacao_S_D) + QLatin1Char(' ') + texto(v.sd));
    nova(kDoppler, frase(Chave::Frase_Subtitulo_Doppler_IR) + QLatin1Char(' ') + valor(v.ir));
    if (marcada(v.citarIP))
        nova(kDoppler, frase(Chave::Frase_Subtitulo_Doppler_IP) + QLatin1Char(' ') + valor(v.ip));
}

// The three parts are separate so that a twin report can write the subtitle and the mother's
// arteries once and the fetal vessels once per concept. A single pregnancy takes them in sequence.
void LaudoObstetrico::doppler(bool primeiroTrimestre)
{
    subtituloDoDoppler(primeiroTrimestre);
    dopplerMaterno();
    dopplerFetal(primeiroTrimestre);
}

// A twin pass's Doppler into the concept's Doppler text: pass 1 begins with the subtitle and the
// mother's uterine arteries, then each concept's vessels under its own heading.
void LaudoObstetrico::dopplerDoConcepto(bool primeiroTrimestre)
{
    TRelatorioRTF &r = g.relatorio();
    {
        // The steps keep writing to kDoppler and the diversion collects their text in
        // RTF_String_Gemelar. The braces around it end the diversion before the text is copied to
        // the concept's own string.
        const Desvio desvio(*this, kDoppler, r.RTF_String_Gemelar);
        if (m_passe == 1) {
            subtituloDoDoppler(primeiroTrimestre);
            dopplerMaterno();
        }
        r.RTF_String_Gemelar +=
            g.separador() + QStringLiteral("\\par\\b Doppler do CONCEPTO ") + QString::number(m_passe) + QStringLiteral(":\\b0\\par ");
        dopplerFetal(primeiroTrimestre);
    }
    (m_passe == 1 ? r.RTF_String_Doppler_Concepto_1 : r.RTF_String_Doppler_Concepto_2) = r.RTF_String_Gemelar;
    // The same string later receives the conclusion lines of this concept in passeGemelar, so it
    // must be handed over empty.
    r.RTF_String_Gemelar.clear();
}

void LaudoObstetrico::subtituloDoDoppler(bool primeiroTrimestre)
{
    // The middle cerebral artery belongs to the later trimesters. Its box may still be ticked in a
    // first-trimester report, so the trimester is tested as well, here and in dopplerFetal.
    const bool cerebral = !primeiroTrimestre && marcada(ui.doppler.cerebralMedia.caixa);
    const QString cabecalho = frase(Chave::Frase_Subtitulo_do_Doppler_Obstetrico);
    if (!cabecalho.isEmpty()
        && (marcada(ui.doppler.uterinaD.caixa) || marcada(ui.doppler.uterinaE.caixa) || marcada(ui.doppler.umbilicais.caixa) || cerebral
            || marcada(ui.doppler.chbDuctoVenoso)))
        nova(kDoppler, cabecalho);
}

void LaudoObstetrico::dopplerMaterno()
{
    // The two sides differ only in controls and subtitle, so they are rows of a table walked by
    // one loop; the right side comes first.
    struct Uterina {
        const TFormObstetrico::Controles::Vaso *vaso;
        QLatin1String subtitulo;
        const QCheckBox *incisura;
    };
    // clang-format off
    const Uterina uterinas[] = {{.vaso = &ui.doppler.uterinaD, .subtitulo = Chave::Frase_Subtitulo_Doppler_Arteria_Uterina_Direita,
                                 .incisura = ui.doppler.chbIncisuraArtUterinaD},
                                {.vaso = &ui.doppler.uterinaE, .subtitulo = Chave::Frase_Subtitulo_Doppler_Arteria_Uterina_Esquerda,
                                 .incisura = ui.doppler.chbIncisuraArtUterinaE}};
    // clang-format on
    for (const auto &[uterina, subtitulo, incisura] : uterinas) {
        if (!marcada(uterina->caixa))
            continue;
        nova(kDoppler, frase(subtitulo));
        // A cited artery always says something about the notch: the unticked box writes the
        // sentence of its absence.
        nova(kDoppler,
             frase(marcada(incisura) ? Chave::Frase_Doppler_Incisura_Protodiastolica_Presente
                                     : Chave::Frase_Doppler_Incisura_Protodiastolica_Ausente));
        vaso(*uterina);
    }
    if (marcada(ui.doppler.chbCitarIPMedioArtUterinas))
        nova(kDoppler, frase(Chave::Frase_Subtitulo_Doppler_IP_Medio_Art_Uterinas) + QLatin1Char(' ') + valor(ui.doppler.nudIPMedioArtUterinas));
}

void LaudoObstetrico::dopplerFetal(bool primeiroTrimestre)
{
    const bool cerebral = !primeiroTrimestre && marcada(ui.doppler.cerebralMedia.caixa);
    if (marcada(ui.doppler.umbilicais.caixa)) {
        nova(kDoppler, frase(Chave::Frase_Subtitulo_Doppler_Arterias_Umbilicais));
        const std::pair<const QCheckBox *, QLatin1String> padroes[] = {
            {ui.doppler.chbArtUmbilicaisNormais, Chave::Frase_Doppler_Umbilicais_Normal},
            {ui.doppler.chbDiastBaixaArtUmbilicais, Chave::Frase_Doppler_Umbilicais_Diastole_Baixa},
            {ui.doppler.chbDiastZeroArtUmbilicais, Chave::Frase_Doppler_Umbilicais_Diastole_Zero},
            {ui.doppler.chbDiastReversaArtUmbilicais, Chave::Frase_Doppler_Umbilicais_Diastole_Reversa},
        };
        // The boxes are not treated as exclusive: each ticked pattern writes its phrase, in table
        // order.
        for (const auto &[caixa, chave] : padroes)
            if (marcada(caixa))
                nova(kDoppler, frase(chave));
        vaso(ui.doppler.umbilicais);
    }
    if (cerebral) {
        nova(kDoppler, frase(Chave::Frase_Subtitulo_Doppler_Arteria_Cerebral_Media));
        if (marcada(ui.doppler.chbArtCerebrMediaNormal))
            nova(kDoppler, frase(Chave::Frase_Doppler_Cerebral_Media_Normal));
        if (marcada(ui.doppler.chbArtCerebrMediaDiastoleAlta))
            nova(kDoppler, frase(Chave::Frase_Doppler_Cerebral_Media_Diastole_Alta));
        vaso(ui.doppler.cerebralMedia);
        // The ratio needs the resistance index of both vessels, so it is written only when both
        // are cited, after the lines of the cerebral artery.
        if (marcada(ui.doppler.umbilicais.caixa)) {
            const std::optional<QString> razao =
                TFormObstetrico::RazaoDosIndicesDeResistencia(g.numero(ui.doppler.umbilicais.ir), g.numero(ui.doppler.cerebralMedia.ir));
            // No value comes back when the cerebral index is zero, and the sentence is then left
            // out instead of printing a meaningless ratio.
            if (razao)
                nova(kDoppler, Preenche_Frase(frase(Chave::Frase_Doppler_Razao_IR_Umbilical_IR_Cerebral), *razao));
        }
    }
    if (marcada(ui.doppler.chbDuctoVenoso)) {
        const QString subtitulo = frase(Chave::Frase_Subtitulo_Doppler_Ducto_Venoso);
        // Without this test an emptied phrase would leave a blank line before the patterns.
        if (!subtitulo.isEmpty())
            nova(kDoppler, subtitulo);
        const std::pair<const QCheckBox *, QLatin1String> padroes[] = {
            {ui.doppler.chbDuctoVenosoTracadoNormal, Chave::Frase_Doppler_Ducto_Venoso_Normal},
            {ui.doppler.chbDuctoVenosoOndaAZero, Chave::Frase_Doppler_Ducto_Venoso_Onda_A_Zero},
            {ui.doppler.chbDuctoVenosoOndaAReversa, Chave::Frase_Doppler_Ducto_Venoso_Onda_A_Reversa},
        };
        for (const auto &[caixa, chave] : padroes)
            if (marcada(caixa))
                nova(kDoppler, frase(chave));
        if (marcada(ui.doppler.chbCitarIPDuctoVenoso))
            nova(kDoppler, frase(Chave::Frase_Subtitulo_Doppler_IP) + QLatin1Char(' ') + valor(ui.doppler.nudIPDuctoVenoso));
    }
}

// ---- First trimester ------------------------------------------------------------------------------------

void LaudoObstetrico::utero()
{
    const bool medidas = marcada(ui.utero.chbUSObst1TrimCitarMedidasUtero);
    const bool nodulo = marcada(ui.utero.chbUteroNoduloUnico);
    QString m;
    // The nodule text is prepared first because it closes either form of the uterus sentence. With
    // a nodule, the sentence also drops the statement of homogeneous echotexture, which would
    // contradict it.
    if (nodulo)
        m = QLatin1Char(' ') + frase(Chave::Frase_Utero_com_Mioma) + QLatin1Char(' ') + texto(ui.utero.cbUteroNoduloUnico2) + QStringLiteral(", ")
            + texto(ui.utero.cbUteroNoduloUnico1) + QStringLiteral(", medindo ") + cm(ui.utero.nudUteroNoduloUnico) + QStringLiteral(" x ")
            + cm(ui.utero.nudUteroNoduloUnico2) + QStringLiteral(" cm.");
    if (medidas) {
        const QString dimensoes = cm(ui.utero.nudUSObst1TrimUtero1) + QStringLiteral(" x ") + cm(ui.utero.nudUSObst1TrimUtero2)
            + QStringLiteral(" x ") + cm(ui.utero.nudUSObst1TrimUtero3) + QStringLiteral(" cm.");
        // The form with measures opens with an extra paragraph break; the short form below starts
        // with the separator alone.
        anexa(kUtero,
              QStringLiteral("\\par") + g.separador()
                  + (nodulo ? QStringLiteral("Útero com contornos regulares, medindo ") + dimensoes + m
                            : QStringLiteral("Útero com contornos regulares e ecotextura homogênea, medindo ") + dimensoes));
    } else {
        nova(kUtero,
             nodulo ? QStringLiteral("Útero com contornos regulares.") + m : QStringLiteral("Útero com contornos regulares e ecotextura homogênea."));
    }
    // Appended after a blank, so it continues the uterus paragraph in both forms.
    if (marcada(ui.utero.chbUSObst1TrimColoFechado))
        anexa(kUtero, QLatin1Char(' ') + frase(Chave::Frase_Colo_Uterino_Fechado));
}

void LaudoObstetrico::sacoGestacional()
{
    const bool abortamento = marcada(ui.saco.chbUSObst1TrimAbortamentoIncompleto);
    // An incomplete abortion takes the place of the sac description. This flag rules both the
    // sentence of the sac and the mean diameter at the end, so the two are written or left out
    // together, with any detachment sentence between them.
    const bool citado = marcada(ui.saco.chbUSObst1TrimCitar_o_SG) && !abortamento;
    if (abortamento)
        nova(kSaco, frase(Chave::Frase_Abortamento_Incompleto));
    if (citado)
        nova(kSaco,
             Preenche_Frase(frase(Chave::Frase_Saco_Gestacional_Normal), texto(ui.saco.cbUSObst1TrimSGLocal), mm(ui.saco.nudUSObst1TrimSG1),
                            mm(ui.saco.nudUSObst1TrimSG2), mm(ui.saco.nudUSObst1TrimSG3)));
    if (marcada(ui.saco.chbUSObst1TrimSGSemDescolamento))
        nova(kSaco, frase(Chave::Frase_Ausencia_de_Sinais_de_Descolamento_Ovular));
    // Joined to the sentence before it; the clean-up puts the blank after its full stop.
    if (marcada(ui.saco.chbUSObst1TrimSGComDescolamento))
        anexa(kSaco,
              Preenche_Frase(frase(Chave::Frase_Descolamento_Ovular), cm(ui.saco.nudUSObst1TrimDescolamento1),
                             cm(ui.saco.nudUSObst1TrimDescolamento2), cm(ui.saco.nudUSObst1TrimDescolamento3)));
    if (citado)
        nova(kSaco, Preenche_Frase(frase(Chave::Frase_Diametro_Medio_do_Saco_Gestacional), figura(ui.saco.lblDMSG)));
}

void LaudoObstetrico::trofoblasto()
{
    if (lista(ui.saco.cbUSObst1TrimTrofoblasto) != kNaoCitar)
        nova(kTrofoblasto, Preenche_Frase(frase(Chave::Frase_Trofoblasto), texto(ui.saco.cbUSObst1TrimTrofoblasto)));
}

void LaudoObstetrico::embriao()
{
    // With no embryo seen there is nothing to measure: the yolk sac is still mentioned, then the
    // step ends, and length, heartbeat, morphology, nasal bone and translucency are passed over
    // even if their boxes are ticked.
    if (marcada(ui.embriao.chbUSObst1TrimEmbriaoIndetectavel)) {
        nova(kEmbriao, frase(Chave::Frase_Embriao_Nao_Caracterizado));
        if (marcada(ui.embriao.chbUSObst1TrimVesiculaVitelina))
            nova(kEmbriao, frase(Chave::Frase_Vesicula_Vitelina));
        return;
    }
    // In an incomplete abortion the length and the heartbeat are not written, and their fields are
    // not read here. The optional findings below still follow their own boxes.
    if (!marcada(ui.saco.chbUSObst1TrimAbortamentoIncompleto)) {
        nova(kEmbriao,
             Preenche_Frase(frase(gemelar() ? Chave::Frase_Embriao_Gemelar : Chave::Frase_Embriao_Unico), mm(ui.embriao.nudUSObst1TrimCCN)));
        nova(kEmbriao,
             marcada(ui.embriao.chbUSObst1TrimBCF_Indetectavel)
                 ? frase(Chave::Frase_BCF_Nao_Identificado)
                 : Preenche_Frase(frase(Chave::Frase_Batimentos_Cardiacos_1o_trimestre), valor(ui.embriao.nudUSObst1TrimBPM)));
    }
    // Starts with a blank and no separator because it continues the line of the heartbeat.
    if (marcada(ui.embriao.chbUSObst1TrimMovimentacaoAtiva))
        anexa(kEmbriao, QStringLiteral(" Movimentação ativa presente."));
    if (marcada(ui.embriao.chbUSObst1TrimVesiculaVitelina))
        nova(kEmbriao, frase(Chave::Frase_Vesicula_Vitelina));
    const std::pair<const QCheckBox *, QLatin1String> morfologia[] = {
        {ui.embriao.chbUSObst1TrimCitarCerebroNormal, Chave::Frase_Cerebro_Normal_Primeiro_Trimestre},
        {ui.embriao.chbUSObst1TrimCitarGlobosOcularesNormais, Chave::Frase_Globos_Oculares_Normais_Primeiro_Trimestre},
        {ui.embriao.chbUSObst1TrimCitarInsercaoNormalDoCordao, Chave::Frase_Insercao_Normal_do_Cordao_Primeiro_Trimestre},
        {ui.embriao.chbUSObst1TrimCitarEstomagoNormal, Chave::Frase_Estomago_Normal_Primeiro_Trimestre},
        {ui.embriao.chbUSObst1TrimCitarMembrosNormais, Chave::Frase_Membros_Normais_Primeiro_Trimestre},
    };
    const QString ossoNasal = lista(ui.embriao.cbObst1OssoNasal);
    const QString cabecalho = frase(Chave::Frase_Titulo_Morfologia_Primeiro_Trimestre);
    // The nasal bone counts towards the heading because its sentence stands under it too, although
    // it comes from a list and is not in the table of boxes.
    if (!cabecalho.isEmpty()
        && (ossoNasal != kNaoCitar || std::any_of(std::begin(morfologia), std::end(morfologia), [this](const auto &m) { return marcada(m.first); })))
        nova(kEmbriao, cabecalho);
    for (const auto &[caixa, chave] : morfologia)
        if (marcada(caixa))
            nova(kEmbriao, frase(chave));
    if (ossoNasal == QLatin1String("presente"))
        nova(kEmbriao, frase(Chave::Frase_Osso_Nasal_Presente));
    else if (ossoNasal == QLatin1String("ausente"))
        nova(kEmbriao, frase(Chave::Frase_Osso_Nasal_Ausente));
    if (marcada(ui.embriao.chbUSObst1TrimCitarTranslucencia)) {
        nova(kEmbriao, Preenche_Frase(frase(Chave::Frase_Translucencia_Nucal), valor(ui.embriao.nudUSObst1TrimTranslucencia)));
        // Nested in the translucency: the risks are quoted only beside the measure, and both must
        // hold numbers.
        if (marcada(ui.embriao.chbUSObst1TrimCitarRiscoParaTrissomia))
            nova(kEmbriao,
                 Preenche_Frase(frase(Chave::Frase_Translucencia_Nucal_Risco_para_Trissomia),
                                valor(ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna),
                                valor(ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaTN)));
    }
}

void LaudoObstetrico::anexos()
{
    if (lista(ui.anexos.cbUSObst1TrimCistoLuteo) == kNaoCitar)
        return;
    // The side goes into each of the three templates below, which add nothing, the three
    // diameters, or the diameters and the volume.
    const QString lado = texto(ui.anexos.cbUSObst1TrimCistoLuteo);
    if (!marcada(ui.anexos.chbUSObst1TrimCitarMedidasCorpoLuteo)) {
        nova(kAnexos, Preenche_Frase(frase(Chave::Frase_Corpo_Luteo_Gestacional_sem_Medidas), lado));
        return;
    }
    TCampoNumerico *const campos[] = {ui.anexos.nudUSObst1TrimCorpoLuteo1, ui.anexos.nudUSObst1TrimCorpoLuteo2, ui.anexos.nudUSObst1TrimCorpoLuteo3};
    if (!marcada(ui.anexos.chbUSObst1TrimCitarVolumeCorpoLuteo)) {
        nova(kAnexos, Preenche_Frase(frase(Chave::Frase_Corpo_Luteo_Gestacional_com_Medidas), lado, cm(campos[0]), cm(campos[1]), cm(campos[2])));
        return;
    }
    double produto = 1.0;
    for (TCampoNumerico *campo : campos)
        produto *= g.numero(campo);
    // The product of the three diameters, in the form's unit, times the ellipsoid factor; the
    // divisor set for the unit brings it to the unit of the report. Diameters of 20, 15 and 10
    // give a product of 3000 before the factor and the divisor are applied.
    const double volume = produto * AritmeticaClinica::kFatorElipsoide9Casas / Indice_de_Divisao_mm_ou_cm_para_volumes;
    nova(kAnexos,
         Preenche_Frase(frase(Chave::Frase_Corpo_Luteo_Gestacional_com_Medidas_e_Volume), lado, cm(campos[0]), cm(campos[1]), cm(campos[2]),
                        TGeradorDeLaudo::umaCasa(volume)));
}

// ---- Conclusion -----------------------------------------------------------------------------------------

// The age statement: by the previous exam or the menstrual date beside the biometric age, else the
// biometric age with its margin. When no measure gives a biometric age, the first two name only
// their own source.
QString LaudoObstetrico::afirmacaoDaIdade() const
{
    const QString idade = TFormObstetrico::ConverteIdadeGestacionalEmString(G);
    // These two conditions repeat those of idadeDoExame, with the corrected age again taking
    // precedence. If both hold, the sentence speaks of the previous exam, which is where G came
    // from.
    const bool anterior = marcada(ui.dum.chbCorrigirIGPorExameAnterior) && marcada(ui.dum.chbUsarIGCorrigidaComoIGDoExameAtual);
    const bool dum = marcada(ui.dum.chbUsarDUMcomoIGDoExameAtual) && habilitada(ui.dum.chbUsarDUMcomoIGDoExameAtual);
    if (anterior || dum) {
        const QString data = ui.dum.dtpDataExameAnteriorParaIGCorrigida->date().toString(QStringLiteral("dd/MM/yyyy"));
        // Unlike the calculation used for dating, this query simply gives no value when no measure
        // yields an age, so a report dated by another source can still be finished.
        const std::optional<float> biometria = f.idadePelaBiometria();
        if (!biometria)
            return anterior
                ? Preenche_Frase(QStringLiteral("Idade gestacional estimada em %1 com base na ultrassonografia anterior de %2."), idade, data)
                : Preenche_Frase(QStringLiteral("Idade gestacional estimada em %1 com base na data da última menstruação."), idade);
        const QString idadeBiometrica = TFormObstetrico::ConverteIdadeGestacionalEmString(*biometria);
        return anterior ? Preenche_Frase(configuracao(ConclusaoPreferidaObstetricoNormalComIGCorrigidaPorExamePrevio), idade, data, idadeBiometrica)
                        : Preenche_Frase(configuracao(ConclusaoPreferidaObstetricoNormalComIGCorrigidaPelaDUM), idade, idadeBiometrica);
    }
    // The margin belongs inside the sentence, so the full stop of the configured text is removed
    // before it is added; otherwise it would land after the end of the sentence.
    return Remove_Ponto_do_Final(Preenche_Frase(configuracao(ConclusaoPreferidaObstetricoNormal), idade)) + Obst::margemDeErroDaDatacao(G);
}

void LaudoObstetrico::conclusao()
{
    g.abrirConclusao();
    linhasDaConclusao();
    // The slots are used twice: in gerar they were joined with the findings, and here they are
    // joined again, with the other argument, for the conclusion lines.
    g.juntarParagrafos(false);
    g.fecharConclusao(QStringLiteral(" \\b0 "));
    // After the capitals marker: the comparison is never upper-cased.
    g.escreverComparacao(f.estadoDaComparacao(), Frases_Gerais::Frase_Exame_Anterior_Obstetrico_com_Desenvolvimento_Normal);
}

// The conclusion lines into the slots. A twin concept leaves out what is concluded once for the
// exam: the myoma, the incomplete abortion, the fluid of a monoamniotic pair and the detachment of
// a shared sac.
void LaudoObstetrico::linhasDaConclusao()
{
    const auto preferida = [](const QString &texto) { return configuracao(texto); };
    if (!gemelar() && visivel(ui.paineis.gbObst1TrimUtero) && marcada(ui.utero.chbUteroNoduloUnico))
        g.conclusao(kUtero, preferida(ConclusaoPreferidaMioma));
    // With an incomplete abortion the exam's age is not part of the conclusion, though it was
    // still needed to get this far.
    if (!marcada(ui.saco.chbUSObst1TrimAbortamentoIncompleto))
        g.conclusao(kDUM, afirmacaoDaIdade());
    // Lines about the pregnancy in general share the slot of the dating paragraph, so they follow
    // the age statement. Lines tied to a structure go to the slot of that structure, and the
    // configured order places them.
    if (marcada(ui.conclusao.chbConcluirDesenvolvimentoNormal))
        g.conclusao(kDUM, preferida(ConclusaoPreferidaDesenvolvimentoNormal));
    if (marcada(ui.conclusao.chbConcluirMorfologiaNormal))
        g.conclusao(kDUM, preferida(ConclusaoPreferidaMorfologiaNormal));
    if (visivel(ui.paineis.gbLiquidoAmniotico) && !(gemelar() && f.monoamniotica())) {
        if (marcada(ui.liquido.chbObstLiqAmnioticoReduzido))
            g.conclusao(kDUM, preferida(ConclusaoPreferidaOligoamnio));
        if (marcada(ui.liquido.chbObstLiqAmnioticoAumentado))
            g.conclusao(kDUM, preferida(ConclusaoPreferidaPolidramnio));
    }
    // The same conditions as for the observation at the end of the report, plus the box that calls
    // the translucency normal: the conclusion never speaks of a measure the findings left out.
    if (m_primeiroTrimestre && habilitada(ui.embriao.chbUSObst1TrimCitarTranslucencia) && marcada(ui.embriao.chbUSObst1TrimCitarTranslucencia)
        && marcada(ui.conclusao.chbConcluirTranslucenciaNucalComoNormal))
        g.conclusao(kDUM, preferida(ConclusaoPreferidaTNNormal));
    if (marcada(ui.doppler.chbIncluirDopplerObstetrico) && marcada(ui.conclusao.chbConcluirDopplerObstetricoComoNormal))
        g.conclusao(kDUM, preferida(ConclusaoPreferidaDopplerObstetricoNormal));
    // The boxes read below may remain ticked when the first-trimester panels are hidden; without
    // this test, a later-trimester report could conclude on them.
    const bool embriaoVisivel = visivel(ui.paineis.gbObst1TrimEmbriao);
    if (!gemelar() && embriaoVisivel && marcada(ui.saco.chbUSObst1TrimAbortamentoIncompleto))
        g.conclusao(kSaco, preferida(ConclusaoPreferidaAbortamentoIncompleto), QStringLiteral("abortamento"));
    if (visivel(ui.paineis.gbCordao)) {
        const QString circular = lista(ui.cordao.cbObstTipoDeCircular);
        // The third argument is the tag that goes with the line. It is fixed text, whatever type
        // of loop the list shows.
        if (circular != kNaoCitar && circular != QLatin1String("ausente"))
            g.conclusao(kCordao, QStringLiteral("Circular ") + texto(ui.cordao.cbObstTipoDeCircular) + QStringLiteral(" de cordão."),
                        QStringLiteral("circular_de_cordao"));
    }
    // A monochorionic pair has one sac, whose detachment conclusaoDoExame states for the exam. A
    // dichorionic concept concludes on its own here.
    if (embriaoVisivel && marcada(ui.saco.chbUSObst1TrimSGComDescolamento) && !(gemelar() && f.monocorionica()))
        g.conclusao(kSaco, preferida(ConclusaoPreferidaDescolamentoOvular), QStringLiteral("descolamento_ovular"));
    if (embriaoVisivel && marcada(ui.embriao.chbUSObst1TrimBCF_Indetectavel))
        g.conclusao(kEmbriao, preferida(ConclusaoPreferidaBCFIndetectavel), QStringLiteral("bcf_indetectavel"));
    if (embriaoVisivel && marcada(ui.embriao.chbUSObst1TrimEmbriaoIndetectavel))
        g.conclusao(kEmbriao, preferida(ConclusaoPreferidaEmbriaoNaoCaracterizado), QStringLiteral("embriao_nao_caracterizado"));
}

// ---- Twin pregnancy --------------------------------------------------------------------------------------

// One pass of the twin report, with the form showing concept m_passe. Pass 1 writes what is said
// once for the exam, then concept 1's heading and findings; pass 2 concept 2's, then the exam-wide
// conclusion and the comparison, and assembles the report. A pass reads only these paragraph names
// (the uterus, trophoblast, adnexa and Doppler are written outside the slots).
TFormObstetrico::IdadeDoExame LaudoObstetrico::passeGemelar(bool interrompido, QString &laudoDoConcepto1, QString &laudoDoConcepto2)
{
    m_primeiroTrimestre = f.primeiroTrimestre();
    TRelatorioRTF &r = g.relatorio();
    // The tag list is the whole report's: only pass 1 starts it.
    if (m_passe == 1)
        g.iniciar();
    else
        Define_Formatacao_Local();
    // Runs before the check on the first pass's stop. If concept 1 was stopped, the fields of
    // concept 2 are still checked, and their problems reported, before this pass ends too.
    checarFormulario();
    g.lerFrases(QStringLiteral("Frases_Obstetrico"), {Frases_Gerais::Frase_Exame_Anterior_Obstetrico_com_Desenvolvimento_Normal});
    g.calcularPosicoes(m_primeiroTrimestre ? kParagrafosGemelaresIniciais : kParagrafosGemelaresTardios,
                       m_primeiroTrimestre ? Ordem_dos_Paragrafos_US_Obstetrico_Inicial : Ordem_dos_Paragrafos_US_Obstetrico_Tardio);
    // Pass 1 stopped: pass 2 stops here too.
    if (interrompido)
        throw EInterrupcaoDoLaudo(QStringLiteral("laudo gemelar interrompido no CONCEPTO 1"));

    // What opens the document is written by pass 1 alone; pass 2 only adds its concept and later
    // has everything assembled around it.
    if (m_passe == 1) {
        r.Insere_Parametros_Iniciais_do_Texto();
        // The title is that of the single pregnancy with "Gemelar" put after the word that
        // matches. Both spellings of the first word are listed because the settings may hold
        // either one. A title with none of these words stays as it is.
        QString t = titulo();
        for (const auto &[palavra, comGemelar] : {std::pair{QStringLiteral("Obstétrica"), QStringLiteral("Obstétrica Gemelar")},
                                                  {QStringLiteral("Obstetrica"), QStringLiteral("Obstetrica Gemelar")},
                                                  {QStringLiteral("Gestacional"), QStringLiteral("Gestacional Gemelar")}}) {
            const qsizetype i = t.indexOf(palavra);
            if (i >= 0)
                t.replace(i, palavra.size(), comGemelar);
        }
        g.escreverTitulo(TGeradorDeLaudo::decorarTitulo(QLatin1Char(' ') + configuracao(t)), ligada(IncluirTituloUSObstetrico),
                         QStringLiteral("\\par"), QStringLiteral(" \\par\\pard"));
        g.iniciarCorpo(frase(Chave::Frase_Introdutoria_Obstetrico));
        if (visivel(ui.paineis.gbObst1TrimViaDeAvaliacao) && lista(ui.via.cbUSObst1TrimViaDeAvaliacao) != kNaoCitar)
            g.RTF_String() +=
                g.separador() + QStringLiteral("Exame realizado por via ") + texto(ui.via.cbUSObst1TrimViaDeAvaliacao) + QLatin1Char('.');
        // The dating paragraph straight into the report text: it has no slot in a twin report.
        g.RTF_String() += g.separador();
        // Lives until the end of this branch, so only the dating sentences go straight into the
        // text; conclusion lines filed under the same name later reach the slot as usual.
        const Desvio desvio(*this, kDUM, g.RTF_String());
        datacao();
    } else {
        g.RTF_String().clear();
    }
    // Calculated in each pass, since the biometric age depends on the concept shown. Every use of
    // G and w in this object therefore belongs to this concept.
    const TFormObstetrico::IdadeDoExame idade = idadeDoExame();
    if (m_passe == 1 && visivel(ui.paineis.gbObst1TrimUtero)) {
        const Desvio desvio(*this, kUtero, g.RTF_String());
        utero();
    }
    // The type decides what is said once and what per concept, so nothing after this point can be
    // written without it. Pass 1 asks for the choice; pass 2 ends without a second message.
    if (!f.monocorionica() && !marcada(ui.gemelar.rbSGGestacaoGemelarDicorDiamnio)) {
        if (m_passe == 1)
            g.pararComMensagem(QStringLiteral("Por favor, selecione o tipo de gestação gemelar."));
        throw EInterrupcaoDoLaudo(QStringLiteral("tipo de gestação gemelar não selecionado"));
    }
    if (m_passe == 1) {
        parteDoExameTardio();
        if (visivel(ui.paineis.gbObst1TrimSacoGestacional))
            parteDoPrimeiroTrimestre();
        if (visivel(ui.paineis.gbObst1TrimAnexos)) {
            const Desvio desvio(*this, kAnexos, g.RTF_String());
            anexos();
        }
    }

    const bool abortamento = marcada(ui.saco.chbUSObst1TrimAbortamentoIncompleto);
    const QString n = QString::number(m_passe);
    // In an incomplete abortion the headings of the concepts are left out here, and in the
    // conclusion below as well.
    if (!abortamento)
        g.RTF_String() += g.separador() + QStringLiteral("\\par\\b\\ul CONCEPTO ") + n + QStringLiteral(":\\ulnone\\b0\\par ");
    // The slots are emptied so that the findings of this concept do not join anything already
    // filed in them.
    r.Limpa_a_Array_RTF_String();
    achadosDoFeto();
    g.juntarParagrafos(true);

    if (m_passe == 2)
        conclusaoDoExame();
    // The concept's lines go into the slots and the next call gathers them in RTF_String_Gemelar,
    // apart from the findings already joined in the report text. The conclusion of each concept
    // can thus be placed after both descriptions.
    linhasDaConclusao();
    r.Gera_RTF_String_auxiliar_para_laudo_gemelar_a_partir_do_Array_RTF_STring();
    if (m_passe == 2)
        comparacaoGemelar();

    (m_passe == 1 ? laudoDoConcepto1 : laudoDoConcepto2) = g.RTF_String();
    (m_passe == 1 ? r.RTF_String_Conclusao_Concepto_1 : r.RTF_String_Conclusao_Concepto_2) =
        (abortamento ? QString() : QStringLiteral("\\par\\b CONCEPTO ") + n + QStringLiteral(":\\b0 ")) + r.RTF_String_Gemelar;
    // Each pass leaves its results in the caller's strings and in those of the report object, then
    // empties the two working texts. Without this, concept 1's conclusion could run into concept
    // 2's Doppler text.
    g.RTF_String().clear();
    r.RTF_String_Gemelar.clear();

    if (m_passe == 2)
        montarLaudoGemelar(laudoDoConcepto1, laudoDoConcepto2);
    return idade;
}

// Said once, second and third trimesters: the type of twin pregnancy, the placenta a monochorionic
// pair shares and the fluid of a monoamniotic pair.
void LaudoObstetrico::parteDoExameTardio()
{
    const QString subtipo = lista(ui.gemelar.cbUsObstetricoSubtipo);
    // The first trimester is left out because parteDoPrimeiroTrimestre says the type together with
    // the sacs. The monoamniotic case is tested before the monochorionic one, being the narrower
    // of the two.
    if (subtipo == TFormObstetrico::Subtipos().at(1) || subtipo == TFormObstetrico::Subtipos().at(2))
        g.RTF_String() += g.separador()
            + frase(f.monoamniotica()       ? Chave::Frase_Gestacao_Gemelar_Monocorionica_Monoamniotica_2_ou_3_Trimestre
                        : f.monocorionica() ? Chave::Frase_Gestacao_Gemelar_Monocorionica_Diamniotica_2_ou_3_Trimestre
                                            : Chave::Frase_Gestacao_Gemelar_Dicorionica_Diamniotica_2_ou_3_Trimestre);
    if (visivel(ui.paineis.gbPlacenta) && f.monocorionica()) {
        // The step is the one used for a single pregnancy; the diversion puts its sentence in the
        // exam-wide part, before the heading of concept 1.
        const Desvio desvio(*this, kPlacenta, g.RTF_String());
        placenta();
    }
    if (visivel(ui.paineis.gbLiquidoAmniotico) && f.monoamniotica()) {
        const Desvio desvio(*this, kLiquido, g.RTF_String());
        liquidoAmniotico();
    }
}

// Said once, first trimester: abortion, the sac or sacs, the trophoblasts, ovular detachment and
// the mean sac diameters. A dichorionic pair's second sac is read from concept 2's stored state,
// put briefly into the form while concept 1 is shown.
void LaudoObstetrico::parteDoPrimeiroTrimestre()
{
    const bool citado = marcada(ui.saco.chbUSObst1TrimCitar_o_SG);
    const bool abortamento = marcada(ui.saco.chbUSObst1TrimAbortamentoIncompleto);
    const bool monocorionica = f.monocorionica();
    // References to the stored state of the concepts, not copies: the detachment texts read below
    // are written back into it and used further down.
    TReplicaDoConcepto &r1 = f.replicaDoConcepto(1);
    TReplicaDoConcepto &r2 = f.replicaDoConcepto(2);
    // Collects the texts as typed. They are converted by emCm only if a detachment is to be
    // described, so an empty field does no harm otherwise.
    const auto textosDoDescolamento = [this] {
        QStringList t;
        for (const TCampoNumerico *campo : f.medidasDoDescolamento())
            t.append(campo->Text());
        return t;
    };
    QStringList s1, s2;
    QString d2;
    // The sac measures are read first, before any sentence is added, because reading the second
    // sac swaps the whole form. A measure without a number stops the report at this point.
    if (citado) {
        s1 = {mm(ui.saco.nudUSObst1TrimSG1), mm(ui.saco.nudUSObst1TrimSG2), mm(ui.saco.nudUSObst1TrimSG3)};
        r1.descolamento = textosDoDescolamento();
        if (!monocorionica) {
            // From here until the form is put back, every control shows concept 2, so anything
            // wanted from concept 1 must have been read already. A monochorionic pair has one sac
            // and needs no swap.
            f.restaurarConceptoNoFormulario(2);
            try {
                s2 = {mm(ui.saco.nudUSObst1TrimSG1), mm(ui.saco.nudUSObst1TrimSG2), mm(ui.saco.nudUSObst1TrimSG3)};
                r2.descolamento = textosDoDescolamento();
                d2 = figura(ui.saco.lblDMSG);
            } catch (...) {
                // A stop while reading the second sac must not leave concept 2's values under the
                // display of concept 1, so the form is restored before the stop goes on.
                f.restaurarConceptoNoFormulario(1);
                throw;
            }
            f.restaurarConceptoNoFormulario(1);
        }
    }
    QString &rtf = g.RTF_String();
    const QString sep = g.separador();
    if (abortamento)
        rtf += sep + frase(Chave::Frase_Abortamento_Incompleto);
    // Past this line the sacs are cited, so s1 has its three measures, and s2 also has three when
    // the pair is dichorionic. The indexing below depends on that.
    if (!citado || abortamento)
        return;

    const QString local = texto(ui.saco.cbUSObst1TrimSGLocal);
    if (f.monoamniotica())
        rtf += sep + Preenche_Frase(frase(Chave::Frase_Saco_Gestacional_Gemelar_Monocorionico_Monoamniotico), local, s1[0], s1[1], s1[2]);
    else if (monocorionica)
        rtf += sep + Preenche_Frase(frase(Chave::Frase_Saco_Gestacional_Gemelar_Monocorionico_Diamniotico), local, s1[0], s1[1], s1[2]);
    else
        rtf += sep
            + Preenche_Frase(frase(Chave::Frase_Saco_Gestacional_Gemelar_Dicorionico_Diamniotico), local, s1[0], s1[1], s1[2], s2[0], s2[1], s2[2]);

    const QString insercao = lista(ui.saco.cbUSObst1TrimTrofoblasto);
    const QString i1 = r1.trofoblasto;
    const QString i2 = r2.trofoblasto;
    // The shown list holds concept 1's choice, and concept 2's comes from its stored state. When
    // neither is cited nothing is written and nothing is asked.
    if (insercao != kNaoCitar || i2 != kNaoCitar) {
        if (monocorionica) {
            if (i1 != kNaoCitar)
                rtf += sep + Preenche_Frase(frase(Chave::Frase_Trofoblasto), texto(ui.saco.cbUSObst1TrimTrofoblasto));
        } else if (i1 == i2) {
            // The stored texts are raw, so they are escaped here, whereas an item read through
            // texto() comes from the generator ready for use. Equal insertions share one sentence.
            rtf += sep + Preenche_Frase(frase(Chave::Frase_Trofoblasto_Gemelar_Dicorionico_com_Insercoes_Iguais), Escapa_Texto_para_RTF(i1));
        } else if (i1 == kNaoCitar) {
            // A dichorionic sentence needs both insertions. One cited and the other not would
            // leave a gap, so the physician is asked to fill it or to leave both out.
            g.pararComMensagem(
                QStringLiteral("Favor informar a inserção do trofoblasto do SG 1 (ou escolha a opção \"não citar\" para os dois SGs)."));
        } else if (i2 == kNaoCitar) {
            g.pararComMensagem(
                QStringLiteral("Favor informar a inserção do trofoblasto do SG 2 (ou escolha a opção \"não citar\" para os dois SGs)."));
        } else {
            rtf += sep
                + Preenche_Frase(frase(Chave::Frase_Trofoblasto_Gemelar_Dicorionico_com_Insercoes_Diferentes), Escapa_Texto_para_RTF(i1),
                                 Escapa_Texto_para_RTF(i2));
        }
    }

    // Joined to the sentence before it; the clean-up puts the blank after its full stop.
    if (monocorionica) {
        if (marcada(ui.saco.chbUSObst1TrimSGSemDescolamento))
            rtf += sep + frase(Chave::Frase_Ausencia_de_Sinais_de_Descolamento_Ovular);
        if (marcada(ui.saco.chbUSObst1TrimSGComDescolamento))
            rtf += Preenche_Frase(frase(Chave::Frase_Descolamento_Ovular), cm(ui.saco.nudUSObst1TrimDescolamento1),
                                  cm(ui.saco.nudUSObst1TrimDescolamento2), cm(ui.saco.nudUSObst1TrimDescolamento3));
    } else {
        // A concept's stored measures in centimetres, one decimal; a text that holds no number
        // stops the report as an empty field does.
        const auto emCm = [this](const QStringList &textos) {
            QStringList cms;
            for (const QString &t : textos) {
                // The stored text is read with the rules of the form's own field, which also lends
                // its name to the message. With a divisor of 10, "23" is written as 2.3.
                const std::optional<double> v = ui.saco.nudUSObst1TrimDescolamento1->ler(t).medida();
                if (!v)
                    g.pararComMensagem(QStringLiteral("Há uma medida vazia ou inválida em \"%1\". Corrija-a e gere o laudo novamente.")
                                           .arg(ui.saco.nudUSObst1TrimDescolamento1->nomeNaMensagem()));
                cms.append(TGeradorDeLaudo::umaCasa(*v / Indice_de_Divisao_mm_ou_cm));
            }
            return cms;
        };
        // Exactly one of the sacs shows detachment: the sentence gives its measures and its
        // number. When both flags agree, the two branches below tell none from both.
        if (r1.comDescolamento != r2.comDescolamento) {
            const int n = r1.comDescolamento ? 1 : 2;
            rtf += QStringLiteral("Nota-se área de descolamento medindo ")
                + emCm(n == 1 ? r1.descolamento : r2.descolamento).join(QStringLiteral(" x ")) + QStringLiteral(" cm junto ao saco gestacional ")
                + QString::number(n) + QLatin1Char('.');
        } else if (!r1.comDescolamento) {
            rtf += sep + frase(Chave::Frase_Ausencia_de_Sinais_de_Descolamento_Ovular);
        } else {
            // The measures are given respectively, so concept 1 must come first. Each set is
            // joined by " x ", as in "2.3 x 1.1 x 0.9".
            rtf += QStringLiteral("Presença de áreas de descolamento junto a ambos os sacos gestacionais, medindo respectivamente ")
                + emCm(r1.descolamento).join(QStringLiteral(" x ")) + QStringLiteral(" cm e ") + emCm(r2.descolamento).join(QStringLiteral(" x "))
                + QStringLiteral(" cm.");
        }
    }

    // The shared sac has one mean diameter, taken from the form. For two sacs, the second figure
    // is d2, saved while the form showed concept 2.
    if (monocorionica)
        rtf += sep + Preenche_Frase(frase(Chave::Frase_Diametro_Medio_do_Saco_Gestacional), figura(ui.saco.lblDMSG));
    else
        rtf += sep + Preenche_Frase(frase(Chave::Frase_Diametro_Medio_dos_Sacos_Gestacionais_Gemelares), figura(ui.saco.lblDMSG), d2);
}

// The conclusion heading and the lines that concern the whole pregnancy.
void LaudoObstetrico::conclusaoDoExame()
{
    TRelatorioRTF &r = g.relatorio();
    // A reference to the string montarLaudoGemelar will place before the conclusions of the
    // concepts. Within this method the name hides the reader texto(), so controls are not read
    // through it here.
    QString &texto = r.RTF_String_Conclusao_Gemelar;
    texto.clear();
    const bool tabela = ligada(Conclusao_dentro_de_Tabela);
    // Opens a table row that this method leaves unfinished: the heading takes the first cell, the
    // conclusions of both concepts go into the second, and comparacaoGemelar closes the row. The
    // setting must be tested in both places for the braces to match.
    if (tabela)
        texto += QStringLiteral("\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl ");
    r.Gera_Custom_Conclusao_Gemelar();
    // Bold and the capitals marker are opened here and closed in montarLaudoGemelar, after the
    // conclusion of concept 2, so that they span the exam-wide lines and those of the two
    // concepts.
    if (ligada(TextoDaConclusaoEmNegrito))
        texto += QStringLiteral("\\b ");
    if (ligada(TextoDaConclusaoEmMaiusculas))
        texto += QStringLiteral("$*");
    if (tabela)
        texto += QStringLiteral("\\cell ");
    const QString sep = g.separador();
    const bool abortamento = marcada(ui.saco.chbUSObst1TrimAbortamentoIncompleto);
    if (!abortamento)
        texto += sep
            + configuracao(f.monoamniotica()       ? Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Monoamniotica
                               : f.monocorionica() ? Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Diamniotica
                                                   : Conclusao_Preferida_Gestacao_Gemelar_Dicorionica_Diamniotica);
    const bool embriaoVisivel = visivel(ui.paineis.gbObst1TrimEmbriao);
    // Written here for a shared sac and in linhasDaConclusao for separate ones. The two conditions
    // are complementary, so the detachment is not concluded twice.
    if (embriaoVisivel && marcada(ui.saco.chbUSObst1TrimSGComDescolamento) && f.monocorionica()) {
        texto += sep + configuracao(ConclusaoPreferidaDescolamentoOvular);
        // These lines are added to a text directly and not through g.conclusao, so their tag has
        // to be registered by hand.
        g.acrescentarTag(QStringLiteral("descolamento_ovular"));
    }
    if (embriaoVisivel && abortamento) {
        texto += sep + configuracao(ConclusaoPreferidaAbortamentoIncompleto);
        g.acrescentarTag(QStringLiteral("abortamento"));
    }
    if (visivel(ui.paineis.gbLiquidoAmniotico) && f.monoamniotica()) {
        if (marcada(ui.liquido.chbObstLiqAmnioticoReduzido))
            texto += sep + configuracao(ConclusaoPreferidaOligoamnio);
        if (marcada(ui.liquido.chbObstLiqAmnioticoAumentado))
            texto += sep + configuracao(ConclusaoPreferidaPolidramnio);
    }
    // The nodule concerns the uterus, not a concept, which is why linhasDaConclusao skips it for
    // twins.
    if (visivel(ui.paineis.gbObst1TrimUtero) && marcada(ui.utero.chbUteroNoduloUnico))
        texto += sep + configuracao(ConclusaoPreferidaMioma);
}

// The comparison with a previous exam after concept 2's conclusion, on a line of its own, then the
// end of the conclusion row, of the italics and of the body colour.
void LaudoObstetrico::comparacaoGemelar()
{
    TRelatorioRTF &r = g.relatorio();
    // escreverComparacao adds to the report text, which at this moment holds the findings of
    // concept 2. They are set aside, the comparison is written into an empty text and taken out,
    // and the findings go back.
    const QString corpo = std::exchange(g.RTF_String(), QString());
    g.escreverComparacao(f.estadoDaComparacao(), Frases_Gerais::Frase_Exame_Anterior_Obstetrico_com_Desenvolvimento_Normal);
    const QString comparacao = std::exchange(g.RTF_String(), corpo);
    if (!comparacao.isEmpty())
        r.RTF_String_Gemelar += QStringLiteral("\\par ") + comparacao;
    // Closes the cell and the row opened in conclusaoDoExame, including its brace. It comes after
    // the comparison so that the comparison stays inside the table.
    if (ligada(Conclusao_dentro_de_Tabela))
        r.RTF_String_Gemelar += QStringLiteral("\\cell\\row}\\pard ");
    if (ligada(LaudoEmItalico))
        r.RTF_String_Gemelar += QStringLiteral("\\i0 ");
    r.RTF_String_Gemelar += QStringLiteral("\\cf0");
}

// The report in its order: the exam-wide part and concept 1, concept 2, the two Doppler texts, the
// conclusion heading with the exam-wide lines, each concept's conclusion, the comparison; then the
// signature, the tags and the finishing passes.
void LaudoObstetrico::montarLaudoGemelar(const QString &laudoDoConcepto1, const QString &laudoDoConcepto2)
{
    TRelatorioRTF &r = g.relatorio();
    QString &rtf = g.RTF_String();
    // Assigns rather than appends: the working text was emptied at the end of the pass, and the
    // parts come from the caller's strings and from the report object, which outlive the two
    // passes.
    rtf = laudoDoConcepto1 + laudoDoConcepto2 + r.RTF_String_Doppler_Concepto_1 + r.RTF_String_Doppler_Concepto_2 + r.RTF_String_Conclusao_Gemelar
        + r.RTF_String_Conclusao_Concepto_1 + r.RTF_String_Conclusao_Concepto_2;
    if (ligada(TextoDaConclusaoEmNegrito))
        rtf += QStringLiteral(" \\b0 ");
    if (ligada(TextoDaConclusaoEmMaiusculas))
        rtf += QStringLiteral("*$");
    r.Gera_Assinatura();
    // Holds the tags of both passes and of the exam-wide conclusion, since only pass 1 starts the
    // list.
    if (ligada(Inserir_Tags_no_Laudo))
        r.Insere_Tags_no_Texto(g.tags());
    // Closes the document's outer group, so whatever belongs to the RTF text must be added before
    // it.
    rtf += QStringLiteral("\\cf0\\par\\par }");
    g.passesFinais({});
    TSaidaDoLaudo::atual().Exame_eh_de_TN_com_Observacao_no_final(m_primeiroTrimestre && habilitada(ui.embriao.chbUSObst1TrimCitarTranslucencia)
                                                                  && marcada(ui.embriao.chbUSObst1TrimCitarTranslucencia)
                                                                  && marcada(ui.embriao.chbUSObst1TrimCitarObservacaoDeTranslucencia));
    // This object is that of pass 2, so the completed weeks compared are those of concept 2, while
    // the replacement runs over the whole report.
    if (m_primeiroTrimestre && ligada(ChamarEmbriaoDeFeto) && w >= SemanaQueDefineFeto.toInt())
        rtf = TFormObstetrico::Troca_Embriao_por_Feto(rtf);
}

} // namespace

std::optional<QString> TFormObstetrico::RazaoDosIndicesDeResistencia(double irUmbilical, double irCerebral)
{
    const double razao = irUmbilical / irCerebral;
    // A zero denominator or a result that is not finite yields no ratio. With 0.65 and 0.80 the
    // quotient is 0.8125, written with two decimals as 0.81.
    if (irCerebral == 0.0 || !std::isfinite(razao))
        return std::nullopt;
    return FormatFloat(QStringLiteral("#,##0.00"), razao);
}

bool TFormObstetrico::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // Both ages are forgotten before a new report starts. If it stops, aposEntregarLaudo finds
    // none and does not draw a chart from the previous one.
    m_ultimoLaudo.reset();
    m_ultimoLaudoGemelar.reset();
    if (m_ui.gemelar.chbGemelar->isChecked())
        return GeraLaudoGestacaoGemelar(gerador);
    return GeraLaudoGestacaoUnica(gerador);
}

// The twin report: the shown concept saved, pass 1 over concept 1, pass 2 over concept 2. A stop in
// pass 1 makes pass 2 stop after its own form checks; either way nothing is handed off. The form goes
// back to the concept the physician was looking at, whatever the passes did.
namespace {

// The concept switches of a report keep the colours of the concept the physician is looking at;
// the colours follow the concept shown again at the end, should it be another.
class CoresSuspensas
{
public:
    CoresSuspensas(TFormObstetrico &f, bool &suspensas)
        : m_f(f)
        , m_suspensas(suspensas)
        , m_exibido(f.conceptoExibido())
    {
        // Raised for the life of the object; the form's colouring is expected to consult it while
        // concepts are switched.
        m_suspensas = true;
    }
    // The flag is lowered before any recolouring, and the recolouring happens only if another
    // concept is now shown. Being a destructor, it also runs when a report leaves by exception.
    ~CoresSuspensas()
    {
        m_suspensas = false;
        if (m_f.conceptoExibido() != m_exibido)
            m_f.colorirGruposDoConceptoExibido();
    }
    CoresSuspensas(const CoresSuspensas &) = delete;
    CoresSuspensas &operator=(const CoresSuspensas &) = delete;

private:
    TFormObstetrico &m_f;
    bool &m_suspensas;
    int m_exibido;
};

} // namespace

bool TFormObstetrico::GeraLaudoGestacaoGemelar(TGeradorDeLaudo &gerador)
{
    // Declared first so that it is destroyed last, after the form has settled on a concept,
    // whichever way the method ends.
    const CoresSuspensas cores(*this, m_coresSuspensas);
    TRelatorioRTF &r = gerador.relatorio();
    // These strings belong to the report object and to the form, and would otherwise still hold
    // parts of an earlier twin report.
    for (QString *t : {&r.RTF_String_Gemelar, &r.RTF_String_Doppler_Concepto_1, &r.RTF_String_Doppler_Concepto_2, &r.RTF_String_Conclusao_Gemelar,
                       &r.RTF_String_Conclusao_Concepto_1, &r.RTF_String_Conclusao_Concepto_2, &m_laudoConcepto1, &m_laudoConcepto2})
        t->clear();
    m_ultimoLaudoGemelar.reset();
    // Tells aoTerminarGerarLaudo that a twin sequence ran, even if it stopped halfway.
    m_sequenciaGemelar = true;
    const int exibido = conceptoExibido();
    // Must come before the first mostrarConcepto, which replaces what the form shows; the values
    // just typed have to be in the stored state by then.
    guardarConceptoExibido();
    IdadeDoExame idades[2];
    bool pronto = false;
    try {
        for (int passe : {1, 2}) {
            mostrarConcepto(passe);
            // A new object for each pass, so age, weeks and diversions start afresh. What must
            // survive from one pass to the next travels in the generator, its report object and
            // the two concept strings.
            LaudoObstetrico laudo(*this, gerador, passe);
            try {
                idades[passe - 1] = laudo.passeGemelar(m_laudoGemelarInterrompido, m_laudoConcepto1, m_laudoConcepto2);
                // Stays false unless pass 2 reaches its end, and that pass cannot do so once pass
                // 1 has been stopped.
                pronto = passe == 2;
            } catch (const EInterrupcaoDoLaudo &) {
                // Raised by pass 1 for pass 2; pass 2 lowers it, so that the next report starts anew.
                m_laudoGemelarInterrompido = passe == 1;
            }
        }
    } catch (...) {
        // Reached by exceptions other than a report stop. The mark is lowered so that the next
        // report does not begin as interrupted, and the concept shown before is brought back
        // before the exception goes on.
        m_laudoGemelarInterrompido = false;
        if (gemelar() && exibido != 0)
            mostrarConcepto(exibido);
        throw;
    }
    // Both passes ran, whatever came of them: the form shows concept 2.
    if (!pronto)
        return false;
    m_ultimoLaudoGemelar = std::array<IdadeDoExame, 2>{idades[0], idades[1]};
    return true;
}

bool TFormObstetrico::GeraLaudoGestacaoUnica(TGeradorDeLaudo &gerador)
{
    LaudoObstetrico laudo(*this, gerador);
    // Assigned only if gerar returns. A stop leaves by exception and the age stays empty, as
    // gerarTextoDoLaudo left it.
    m_ultimoLaudo = laudo.gerar();
    return true;
}

void TFormObstetrico::aposEntregarLaudo(TGeradorDeLaudo &)
{
    // Needs someone to receive the chart and a finished report of either kind; a stopped report
    // left both ages empty.
    if (!Ao_Entregar_Laudo_com_Curva_de_Peso || (!m_ultimoLaudo && !m_ultimoLaudoGemelar))
        return;
    if (!m_ui.peso.chbInserirGraficoNoLaudo->isChecked() || !m_ui.paineis.gbPesoFetal->isVisibleTo(this))
        return;
    // Builds the chart data from the form as it stands, so for twins the right concept must be
    // shown before each call. An uncited or unreadable weight gives no chart, without a message.
    const auto curvaDoFormulario = [this](const IdadeDoExame &idade) {
        if (!m_ui.peso.chbObstCitarPeso->isChecked())
            return;
        CurvaDePesoNoLaudo curva;
        curva.subtipo = m_ui.gemelar.cbUsObstetricoSubtipo->currentText();
        curva.idade = idade;
        curva.peso = m_ui.peso.nudObstPeso->Text();
        const std::optional<double> gramas = m_ui.peso.nudObstPeso->medida();
        if (!gramas)
            return;
        curva.pesoEmGramas = *gramas;
        Ao_Entregar_Laudo_com_Curva_de_Peso(curva);
    };
    if (m_ultimoLaudo) {
        curvaDoFormulario(*m_ultimoLaudo);
        return;
    }
    // Twins: one chart per concept, each drawn while the form shows its concept (the chart's title
    // names it); the form ends on concept 2.
    const int exibido = conceptoExibido();
    // Copied, so the loop does not depend on the member staying as it was while the callback runs.
    const std::array<IdadeDoExame, 2> idades = *m_ultimoLaudoGemelar;
    const CoresSuspensas cores(*this, m_coresSuspensas);
    try {
        for (int concepto : {1, 2}) {
            mostrarConcepto(concepto);
            curvaDoFormulario(idades[concepto - 1]);
        }
    } catch (...) {
        // If a chart fails, the form goes back to the concept shown before the charts, provided
        // twin mode is still on, and the failure is passed on.
        if (gemelar() && exibido != 0)
            mostrarConcepto(exibido);
        throw;
    }
}

void TFormObstetrico::aoTerminarGerarLaudo()
{
    if (!m_sequenciaGemelar)
        return;
    // Lowered before the work below, so one twin report is settled once even if the switching
    // fails.
    m_sequenciaGemelar = false;
    // The twin click ends on concept 2 with its button down (a fault in the report may have left
    // the form on the other concept), also after a reset that turned twin mode off: turned on
    // again, the form starts on concept 2. Runs at the end of the click: nothing may leave it.
    try {
        if (gemelar()) {
            if (conceptoExibido() != 2)
                mostrarConcepto(2);
        } else if (!botaoDoConcepto(2)->isChecked()) {
            // With twin mode off there is no concept to show, so only the two buttons are set,
            // leaving the second one down for the next time the mode is turned on.
            botaoDoConcepto(1, false);
            botaoDoConcepto(2, true);
        }
    } catch (const std::exception &e) {
        // The failure is logged and goes no further: the report is already over, and only the
        // final state of the form is affected.
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()) + QStringLiteral(" (fim do laudo gemelar)"));
    }
}
