// The breast report: title, exam reason, initial and surgery sentences, skin, parenchymal pattern,
// then the findings (cysts and solid nodules in Form_Mamas_Laudo_Lesoes.cpp; implants, retroareolar
// regions, duct ectasias, gynecomastia, muscle planes and axillae here), the comparison before or
// after the conclusion, the conclusion lines through the paragraph slots, the normal or rest-normal
// sentence, concordance, stability, observations, the BI-RADS sentence and the method limitation.
// A male-breast exam is confirmed first; any answer but "Sim" stops the report and hands nothing off.
// The preferred conclusions are used without their final full stop where the report says so, but
// the settings in memory are never changed.

#include "Form_Mamas.h"
#include "Form_Mamas_Laudo.h"
#include "Form_Mamas_Laudo_Geracao.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "ConfigMamas_Secao.h"
#include "FormatoLocal.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

namespace Chave = Frases_Mamas;

// Slot keys: a finding and its conclusion go under the same key, as kNodulos does in achados() and
// conclusoes(). Some slots are shared: muscle planes are written under kAxilas, and duct ectasias
// and gynecomastia under kRetroareolares.
const QString TGeracaoDoLaudoDeMamas::kMotivo = QStringLiteral("motivo_do_exame");
const QString TGeracaoDoLaudoDeMamas::kTituloDoCorpo = QStringLiteral("título_da_seção_corpo_do_laudo");
const QString TGeracaoDoLaudoDeMamas::kInicial = QStringLiteral("frase_inicial_padrão");
const QString TGeracaoDoLaudoDeMamas::kPele = QStringLiteral("pele_e_subcutâneo");
const QString TGeracaoDoLaudoDeMamas::kSubstituicao = QStringLiteral("padrão_de_substituição_adiposa");
const QString TGeracaoDoLaudoDeMamas::kCistos = QStringLiteral("cistos");
const QString TGeracaoDoLaudoDeMamas::kNodulos = QStringLiteral("nódulos");
const QString TGeracaoDoLaudoDeMamas::kImplantes = QStringLiteral("implantes");
const QString TGeracaoDoLaudoDeMamas::kRetroareolares = QStringLiteral("espaços_retroareolares");
const QString TGeracaoDoLaudoDeMamas::kAxilas = QStringLiteral("axilas");

// Used twice in achados(): as the question put to the user and as the text carried by the
// exception when the answer is not yes. The two sections it says are ignored are the ones gated by
// mamaFeminina().
const QString TGeracaoDoLaudoDeMamas::kPerguntaDeMamaMasculina =
    QStringLiteral("Ao ativar a seção GINECOMASTIA o exame será considerado como MAMA MASCULINA e as seções PADRÃO DE SUBSTITUIÇÃO e IMPLANTES serão "
                   "ignoradas.\r\n\r\nVocê confirma que o paciente é do sexo MASCULINO?");

namespace {

// These must match the combo box texts letter for letter, because outroLado() compares them with
// currentText() and its result goes straight into the report sentences.
const QString kDireita = QStringLiteral("direita");
const QString kEsquerda = QStringLiteral("esquerda");

// The other breast: "direita" and "esquerda" swap; any other text has none.
QString outroLado(const QString &lado)
{
    if (lado == kDireita)
        return kEsquerda;
    if (lado == kEsquerda)
        return kDireita;
    // "bilateral" ends here too. The empty result then differs from any real side, so the tests in
    // fraseInicialECirurgias() that look for surgery on the opposite breast fail, as they should.
    return QString();
}

// "de " and the picker's date while its box is ticked, else nothing.
QString parteDaData(const QCheckBox *citar, const QDateEdit *data)
{
    // The "de " travels with the date, so an unticked box removes both and the template is filled
    // with nothing instead of ending in a loose preposition.
    return citar->isChecked() ? QStringLiteral("de ") + DateToStr(data->date()) : QString();
}

} // namespace

// ---- Form hooks -------------------------------------------------------------------------------------

TFormMamas::~TFormMamas() = default;

// A new generation object is built for each report, so counts and side texts from an earlier
// report cannot leak into this one. The comparison state is read once, here, before any text is
// written.
bool TFormMamas::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    TGeracaoDoLaudoDeMamas geracao(gerador, *m_laudo, estadoDaComparacao());
    return geracao.gerar();
}

void TFormMamas::Refinar_Laudo_Mamas(QString &RTF_String)
{
    // Only the exact text "true" turns the replacement on; an empty or differently written setting
    // leaves the report as it is.
    if (MamasUsarSuperoLateral != QLatin1String("true"))
        return;
    // Works in place on the whole report, so "quadrante súpero-lateral" becomes "quadrante
    // superolateral" wherever it stands. The match is case-sensitive and needs the accented
    // letters as plain characters, so a capitalised form stays unchanged. The four patterns do not
    // overlap, and their order does not matter.
    RTF_String.replace(QStringLiteral("súpero-lateral"), QStringLiteral("superolateral"));
    RTF_String.replace(QStringLiteral("súpero-medial"), QStringLiteral("superomedial"));
    RTF_String.replace(QStringLiteral("ínfero-lateral"), QStringLiteral("inferolateral"));
    RTF_String.replace(QStringLiteral("ínfero-medial"), QStringLiteral("inferomedial"));
}

// ---- The generation -----------------------------------------------------------------------------------

TGeracaoDoLaudoDeMamas::TGeracaoDoLaudoDeMamas(TGeradorDeLaudo &g, const TFormMamas::ControlesDoLaudo &c, const EstadoDaComparacao &comparacao)
    : g(g)
    , c(c)
    , m_comparacao(comparacao)
{
}

QString TGeracaoDoLaudoDeMamas::frase(const QString &chave) const
{
    return g.frase(chave);
}

// Fills a script with callbacks and hands it to the frame, which calls back into this object.
// achados() has to run before conclusoes(), because it calls contar() and the conclusions are
// chosen from those counts. The lambdas capture this, so the script must not outlive the object;
// here it is a local used within the call.
bool TGeracaoDoLaudoDeMamas::gerar()
{
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Mamas");
    r.frasesForaDaVerificacao = {Chave::Frase_Pseudoginecomastia, Chave::Frase_Ginecomastia_Unilateral, Chave::Frase_Ginecomastia_Bilateral,
                                 Chave::Frase_Ausencia_de_Ginecomastia, Chave::Titulo_da_Secao_Comparacao_Com_Exames_Anterioes_US_de_Mamas};
    // The title is read when the frame calls the lambda, not when the script is filled. The
    // leading space is part of the title text.
    r.titulo = [](TGeradorDeLaudo &) { return QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(TituloUSMamas); };
    r.incluirTitulo = ligada(IncluirTituloUSMamas);
    r.antesDoTitulo = QString();
    // \par closes the title's paragraph and \pard resets the paragraph formatting, so the title's
    // layout does not carry over into the text below.
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Mamas;
    r.paragrafos = TFormMamas::Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USMamas;
    r.achados = [this](TGeradorDeLaudo &) { achados(); };
    // This test and the one in aposConclusao are exact opposites, so the comparison is placed
    // once. Any setting other than "false", even an empty one, puts it before the conclusion.
    r.aposCorpo = [this](TGeradorDeLaudo &) {
        if (ComparacaoAntesDaConclusao != QLatin1String("false"))
            comparacao(true);
    };
    r.conclusoes = [this](TGeradorDeLaudo &) { conclusoes(); };
    // More than the normal sentence hangs on this step: fimDaConclusao() also writes the
    // concordance, stability and BI-RADS sentences.
    r.fraseNormal = [this](TGeradorDeLaudo &) { fimDaConclusao(); };
    r.aposConclusao = [this](TGeradorDeLaudo &) {
        if (ComparacaoAntesDaConclusao == QLatin1String("false"))
            comparacao(false);
        // These two closing sentences come after the comparison when that is placed last, so they
        // end the text written by this callback.
        if (c.chbMamasRessaltarLimitacoesDoMetodo->isChecked())
            texto(frase(Chave::Frase_Ressalta_Limitacoes_do_Metodo));
        if (c.chbMamasMamografiaNaoDisponivelParaEstudoDirigido->isChecked())
            texto(frase(Chave::Frase_Mamografia_Nao_Disponivel_Para_Estudo_Dirigido));
    };
    // The spelling pass edits the finished string by reference, so it also reaches words that came
    // from configured phrases and not just those written in this code.
    r.passes = {{.momento = MomentoDosPasses::AposTabulacao, .passe = [](TGeradorDeLaudo &g) { TFormMamas::Refinar_Laudo_Mamas(g.RTF_String()); }}};
    // The comparison is written here, with its title, before or after the conclusion; the frame's
    // own comparison paragraph after the conclusion stays empty.
    return g.gerar(r, EstadoDaComparacao{}).estaPronto();
}

void TGeracaoDoLaudoDeMamas::texto(const QString &s)
{
    // Appends straight to the report and bypasses the paragraph slots, so the order of calls is
    // the order of the text. The separator is added even when s is empty, which is why callers
    // with an optional title test it first.
    g.RTF_String() += g.separador() + s;
}

void TGeracaoDoLaudoDeMamas::contar()
{
    // The counts are reset before counting, so a second call gives the same totals instead of
    // adding to the old ones.
    m_numeroDeNodulos = 0;
    for (const auto &n : c.nodulos)
        if (n.descrito->isChecked())
            ++m_numeroDeNodulos;
    // The box for multiple nodules overrides the rows: 10 is more than the six rows can give and
    // simply means "several". With one row ticked and this box ticked, the count goes from 1 to 10
    // and conclusoes() takes the plural conclusion.
    if (c.chbMamasDescreverMultiplosNodulos->isChecked())
        m_numeroDeNodulos = 10;
    // Every ticked cyst raises the first count, but only the two known contents raise the others.
    // Three ticked cysts, two of them anechoic, give 3 marked and 2 simple, and that difference is
    // what later keeps the conclusion from calling them all simple.
    m_cistosMarcados = m_cistosSimples = m_cistosEspessos = 0;
    for (const auto &cisto : c.cistos) {
        if (!cisto.descrito->isChecked())
            continue;
        ++m_cistosMarcados;
        // Compared with the exact combo text, accents included; a change of wording in the list
        // must be made here as well.
        const QString conteudo = cisto.conteudo->currentText();
        if (conteudo == QStringLiteral("anecogênico"))
            ++m_cistosSimples;
        else if (conteudo == QStringLiteral("hipoecogênico"))
            ++m_cistosEspessos;
    }
}

bool TGeracaoDoLaudoDeMamas::mamaFeminina() const
{
    // There is no separate field for sex: the exam counts as female while gynecomastia is left at
    // "do not mention". Choosing "absent" already makes it a male exam, with the confirmation that
    // goes with it.
    return c.rbGinecomastiaNaoCitar->isChecked();
}

void TGeracaoDoLaudoDeMamas::achados()
{
    // Must come first: the sentence on absent nodules and cysts below needs the counts, and so do
    // the conclusions later.
    contar();
    motivoDoExame();
    // An empty title is skipped so that it does not open an empty line in its slot.
    const QString tituloDoCorpo = frase(Chave::Titulo_da_Secao_Corpo_do_Laudo_US_de_Mamas);
    if (!tituloDoCorpo.isEmpty())
        g.novaFrase(kTituloDoCorpo, tituloDoCorpo);
    fraseInicialECirurgias();
    if (ligada(ConfigMamasCitarPele))
        g.novaFrase(kPele, frase(Chave::Frase_Pele_e_Subcutaneo_Normais));
    // The pattern of fat replacement belongs to the female exam. If none of the three buttons is
    // chosen, nothing is said about it.
    if (mamaFeminina()) {
        if (c.rbMamasPredominioFibroglandular->isChecked())
            g.novaFrase(kSubstituicao, frase(Chave::Frase_Predominio_Fibroglandular));
        else if (c.rbMamasPredominioAdiposo->isChecked())
            g.novaFrase(kSubstituicao, frase(Chave::Frase_Predominio_Adiposo));
        else if (c.rbMamasSemPredominio->isChecked())
            g.novaFrase(kSubstituicao, frase(Chave::Frase_Sem_Predominio_Fibroglandular_ou_Adiposo));
    }
    // The summary boxes for multiple and clustered cysts are tested by themselves because contar()
    // does not include them. Multiple nodules need no test here, since that box already sets the
    // count to 10.
    if (m_cistosMarcados + m_numeroDeNodulos == 0 && !c.chbMamasMultiplosCistos->isChecked() && !c.chbMamasAglomeradoCistos->isChecked())
        g.novaFrase(kNodulos, frase(Chave::Frase_Ausencia_de_Nodulos_e_Cistos));
    cistos();
    nodulos();
    if (mamaFeminina())
        implantes();
    retroareolares();
    // Asked once the exam is known to be male, with yes as the default button. The exception
    // leaves achados() at once, so gynecomastia, muscle planes and axillae are not written after a
    // refusal.
    if (!mamaFeminina()) {
        if (Exibir_Mensagem_Popup_mbYesNo(kPerguntaDeMamaMasculina, QStringLiteral("Confirmação"), BotaoPadrao::Sim) != ID_SIM)
            throw EInterrupcaoDoLaudo(kPerguntaDeMamaMasculina);
        ginecomastia();
    }
    // Shares the axillae slot and is written before them, so the muscle planes come first there.
    if (c.chbMamasCitarPlanosMuscularesNormais->isChecked())
        g.novaFrase(kAxilas, frase(Chave::Frase_Planos_Musculares_Normais));
    // The second sentence, on usual lymph nodes, is the fallback: it is used whenever the "no
    // lymph node enlargement" button is not the chosen one.
    if (c.chbMamasCitarAxilas->isChecked())
        g.novaFrase(kAxilas,
                    frase(c.rbMamasCitarAusenciaDeLinfonodomegalias->isChecked() ? Chave::Frase_Ausencia_de_Linfonodomegalia_Axilar
                                                                                 : Chave::Frase_Presenca_de_Linfonodos_Axilares_Habituais));
}

void TGeracaoDoLaudoDeMamas::motivoDoExame()
{
    // This box rules the whole group: reasons still ticked below it are ignored when it is off.
    if (!c.chbMamasDescreverMotivoDoExame->isChecked())
        return;
    // The order of this table is the order of the reasons in the report, whatever order they were
    // ticked in.
    const std::pair<const QCheckBox *, QString> motivos[] = {
        {c.chbMamasRotina, Chave::Frase_Mamas_Motivo_do_Exame_Rotina},
        {c.chbMamasControleDeNodulo, Chave::Frase_Mamas_Motivo_do_Exame_Controle_de_Nodulos},
        {c.chbMamasControleDeCisto, Chave::Frase_Mamas_Motivo_do_Exame_Controle_de_Cisto},
        {c.chbMamasComplementoDeMamografia, Chave::Frase_Mamas_Motivo_do_Exame_Complementacao_de_Mamografia},
        {c.chbHistoriaPreviaDeCADeMama, Chave::Frase_Mamas_Motivo_do_Exame_Historia_Previa_de_CA_de_Mama},
        {c.chbMamasMastalgia, Chave::Frase_Mamas_Motivo_do_Exame_Mastalgia},
        {c.chbMamasHistFamiliarPositiva, Chave::Frase_Mamas_Motivo_do_Exame_Historia_Familiar_Positiva},
    };
    // Checked before writing so that the subtitle does not stand alone when the group is on but no
    // reason is ticked.
    const bool algum = std::any_of(std::begin(motivos), std::end(motivos), [](const auto &m) { return m.first->isChecked(); });
    if (algum && ligada(MamasIncluirSubtituloMotivoDoExame))
        g.novaFrase(kMotivo, frase(Chave::Titulo_da_Secao_Motivo_do_Exame_US_de_Mamas));
    // Each reason is appended to the same slot, so several of them run on after the subtitle, or
    // stand there without it when the setting is off.
    for (const auto &[caixa, chave] : motivos)
        if (caixa->isChecked())
            g.anexar(kMotivo, frase(chave));
}

// Covers four cases: no surgery, mastectomy, quadrantectomy, or both. The rule is that the
// one-breast sentence describes the breast that had no surgery, so it is left out when the other
// operation was on that breast.
void TGeracaoDoLaudoDeMamas::fraseInicialECirurgias()
{
    const bool mastectomia = c.chbMamasMastectomia->isChecked();
    const bool quadrantectomia = c.chbMamasQuadrantectomia->isChecked();
    const QString ladoDaMastectomia = c.cbMamasMastectomiaLado->currentText();
    const QString ladoDaQuadrantectomia = c.cbMamasQuadrantectomiaLado->currentText();
    const QString unilateral = frase(Chave::Frase_Inicial_Laudo_Mamas_Unilateral);
    // Without surgery the general opening is enough; an empty phrase writes nothing, and the
    // surgery sentences below are not reached.
    if (!mastectomia && !quadrantectomia) {
        const QString inicial = frase(Chave::Frase_Inicial_Laudo_Mamas);
        if (!inicial.isEmpty())
            g.novaFrase(kInicial, inicial + QLatin1Char(' '));
        return;
    }
    if (mastectomia) {
        g.novaFrase(kInicial, QStringLiteral("Mama ") + g.texto(c.cbMamasMastectomiaLado) + QStringLiteral(" ausente (status pós cirúrgico)."));
        // With a mastectomy on "direita" alone, the sentence is filled with "esquerda". If the
        // quadrantectomy is on "esquerda", the two sides match and it is skipped, because that
        // breast gets its own sentence below.
        if (!(quadrantectomia && ladoDaQuadrantectomia == outroLado(ladoDaMastectomia)))
            g.novaFrase(kInicial, Preenche_Frase(unilateral, outroLado(ladoDaMastectomia)));
    }
    if (!quadrantectomia)
        return;
    // Both breasts are altered here, so there is no untouched side to describe and the method
    // ends, without the continuation phrase.
    if (ladoDaQuadrantectomia == QLatin1String("bilateral")) {
        g.novaFrase(kInicial, QStringLiteral("Distorções da arquitetura mamária de natureza cicatricial bilateralmente."));
        return;
    }
    // The trailing space is needed because the sentence on the other breast is appended to this
    // same line further down.
    g.novaFrase(kInicial,
                QStringLiteral("Mama ") + g.texto(c.cbMamasQuadrantectomiaLado)
                    + QStringLiteral(" apresentando distorções arquiteturais de natureza cicatricial.") + QLatin1Char(' '));
    // The opposite breast has been removed and already reported as absent, so it must not be
    // described as if present.
    if (mastectomia && ladoDaMastectomia == outroLado(ladoDaQuadrantectomia))
        return;
    // A quadrantectomy on "direita" is followed here by the one-breast sentence for "esquerda", on
    // the same line. The continuation phrase then starts a new one if it is configured.
    g.anexar(kInicial, Preenche_Frase(unilateral, outroLado(ladoDaQuadrantectomia)));
    const QString continuacao = frase(Chave::Frase_Mamas_Continuacao_do_Laudo_apos_descrever_Quadrantectomia);
    if (!continuacao.isEmpty())
        g.novaFrase(kInicial, continuacao);
}

void TGeracaoDoLaudoDeMamas::implantes()
{
    const bool comTipo = c.chbCitarTipodeImplante->isChecked();
    const QString tipo = c.cbCitarTipoDeImplante->currentText();
    // Intact implants and implant problems are tested independently, so both can be written. When
    // the type is to be mentioned but is neither of the two known places, no intact sentence is
    // written.
    if (c.chbMamasImplantesNormais->isChecked()) {
        if (!comTipo)
            g.novaFrase(kImplantes, frase(Chave::Frase_Implantes_Integros) + QLatin1Char(' '));
        else if (tipo == QLatin1String("retroglandular"))
            g.novaFrase(kImplantes, frase(Chave::Frase_Implantes_Retroglandulares_Integros) + QLatin1Char(' '));
        else if (tipo == QLatin1String("retromuscular"))
            g.novaFrase(kImplantes, frase(Chave::Frase_Implantes_Retromusculares_Integros) + QLatin1Char(' '));
    }
    // The problems in their fixed order: each joined to the next by ", e ", the last closed by ".".
    const QString heterogeneo = QStringLiteral(" conteúdo ecogênico amorfo e heterogêneo.");
    // One row per problem. The last row leaves descricao empty because its wording is the fixed
    // text above, which already ends in a full stop.
    struct Problema {
        const QCheckBox *caixa;
        const QComboBox *lado;
        QString descricao;
    };
    // clang-format off
    const Problema problemas[] = {
        {.caixa = c.chbMamasImplantesDobras, .lado = c.cbMamasImplantesDobras, .descricao = frase(Chave::Frase_Implantes_Com_Dobras)},
        {.caixa = c.chbMamasImplantesRoturaIntracapsular, .lado = c.cbMamasProteseRoturaIntracapsularLado,
         .descricao = frase(Chave::Frase_Implantes_Rotura_Intracapsular)},
        {.caixa = c.chbMamasImplantesRoturaExtracapsular, .lado = c.cbMamasProteseRoturaExtracapsularLado,
         .descricao = frase(Chave::Frase_Implantes_Rotura_Extracapsular)},
        {.caixa = c.chbMamasImplantesConteudoHeterogeneo, .lado = c.cbMamasImplantesConteudoHeterogeneo},
    };
    // clang-format on
    const auto marcado = [](const Problema &p) { return p.caixa->isChecked(); };
    // Stops before the lead-in "notando-se", which would otherwise be left with nothing after it.
    if (std::none_of(std::begin(problemas), std::end(problemas), marcado))
        return;
    // The place is named only when it is one of the two known texts; otherwise the lead-in without
    // a place is used.
    if (comTipo && (tipo == QLatin1String("retroglandular") || tipo == QLatin1String("retromuscular")))
        g.novaFrase(kImplantes, QStringLiteral("Presença de implantes mamários em topografia ") + tipo + QStringLiteral(", notando-se "));
    else
        g.novaFrase(kImplantes, QStringLiteral("Presença de implantes mamários, notando-se "));
    for (size_t i = 0; i < std::size(problemas); ++i) {
        const auto &[caixa, lado, descricao] = problemas[i];
        if (!caixa->isChecked())
            continue;
        // Relies on the heterogeneous content being the fourth row. It is last and brings its own
        // full stop, so it takes no joiner; moving or adding rows means changing this index.
        if (i == 3) {
            g.anexar(kImplantes, g.texto(lado) + heterogeneo);
            continue;
        }
        g.anexar(kImplantes, g.texto(lado) + QLatin1Char(' ') + descricao);
        // Looks only at the rows after this one. Folds plus heterogeneous content give "folds",
        // then ", e ", then the last text; folds alone are closed with ".".
        const bool outroDepois = std::any_of(std::begin(problemas) + i + 1, std::end(problemas), marcado);
        g.anexar(kImplantes, outroDepois ? QStringLiteral(", e ") : QStringLiteral("."));
    }
}

void TGeracaoDoLaudoDeMamas::retroareolares()
{
    // Must equal the combo text for this location. It is compared with every described lesion to
    // learn whether the region can still be called normal.
    const QString retroareolar = QStringLiteral("na região retroareolar da mama");
    bool lesaoRetroareolar = false;
    for (const auto &cisto : c.cistos)
        lesaoRetroareolar = lesaoRetroareolar || (cisto.descrito->isChecked() && cisto.local->currentText() == retroareolar);
    for (const auto &n : c.nodulos)
        lesaoRetroareolar = lesaoRetroareolar || (n.descrito->isChecked() && n.local->currentText() == retroareolar);
    // The summary boxes for clustered and multiple cysts have their own location lists, so a
    // lesion given only there counts too.
    lesaoRetroareolar = lesaoRetroareolar
        || (c.chbMamasAglomeradoCistos->isChecked() && c.cbMamasAglomeradoCistosLocal->currentText() == retroareolar)
        || (c.chbMamasMultiplosCistos->isChecked() && c.cbMamasMultiplosCistosLocalDoMaior->currentText() == retroareolar);
    // One lesion in either breast is enough to drop the sentence, since it does not name a side. A
    // mastectomy or any choice other than "absent" for the ectasias drops it as well.
    if (mamaFeminina() && ligada(ConfigMamasCitarRegRetroareolares) && !c.chbMamasMastectomia->isChecked()
        && c.rbMamasEctasiasDuctaisAusentes->isChecked() && !lesaoRetroareolar)
        g.novaFrase(kRetroareolares, frase(Chave::Frase_Regiao_Retroareolar_Normal));

    // The side is held as a narrow literal with its leading space, so it must be read with
    // fromUtf8 for the "à" to survive.
    struct Ectasia {
        const QRadioButton *radio;
        QString chave;
        const char *lado;
    };
    const Ectasia ectasias[] = {
        {.radio = c.rbMamasEctasiasDuctaisAnecoicasDIR, .chave = Chave::Frase_Ectasias_Ductais_Anecoicas, .lado = " à direita"},
        {.radio = c.rbMamasEctasiasDuctaisAnecoicasESQ, .chave = Chave::Frase_Ectasias_Ductais_Anecoicas, .lado = " à esquerda"},
        {.radio = c.rbMamasEctasiasDuctaisAnecoicasBILAT, .chave = Chave::Frase_Ectasias_Ductais_Anecoicas, .lado = " bilaterais"},
        {.radio = c.rbMamasEctasiasDuctaisHipoecogenicasDIR, .chave = Chave::Frase_Ectasias_Ductais_de_Conteudo_Espesso, .lado = " à direita"},
        {.radio = c.rbMamasEctasiasDuctaisHipoecogenicasESQ, .chave = Chave::Frase_Ectasias_Ductais_de_Conteudo_Espesso, .lado = " à esquerda"},
        {.radio = c.rbMamasEctasiasDuctaisHipoecogenicasBILAT, .chave = Chave::Frase_Ectasias_Ductais_de_Conteudo_Espesso, .lado = " bilaterais"},
    };
    // Not limited to the female exam: ectasias are written for a male breast too, in the same slot
    // that gynecomastia uses afterwards.
    for (const Ectasia &e : ectasias)
        if (e.radio->isChecked())
            g.novaFrase(kRetroareolares, Preenche_Frase(frase(e.chave), QString::fromUtf8(e.lado)));
}

void TGeracaoDoLaudoDeMamas::ginecomastia()
{
    // Left and right share one template, and the side is passed with its leading space. "Absent"
    // gets a sentence here but no line in conclusoes().
    if (c.rbGinecomastiaAusente->isChecked())
        g.novaFrase(kRetroareolares, frase(Chave::Frase_Ausencia_de_Ginecomastia));
    else if (c.rbGinecomastiaBilateral->isChecked())
        g.novaFrase(kRetroareolares, frase(Chave::Frase_Ginecomastia_Bilateral));
    else if (c.rbGinecomastiaDireita->isChecked())
        g.novaFrase(kRetroareolares, Preenche_Frase(frase(Chave::Frase_Ginecomastia_Unilateral), QStringLiteral(" direita")));
    else if (c.rbGinecomastiaEsquerda->isChecked())
        g.novaFrase(kRetroareolares, Preenche_Frase(frase(Chave::Frase_Ginecomastia_Unilateral), QStringLiteral(" esquerda")));
    else if (c.rbPseudoginecomastia->isChecked())
        g.novaFrase(kRetroareolares, frase(Chave::Frase_Pseudoginecomastia));
}

// ---- Comparison and conclusion ------------------------------------------------------------------------

void TGeracaoDoLaudoDeMamas::comparacao(bool antesDaConclusao)
{
    const QString titulo = frase(Chave::Titulo_da_Secao_Comparacao_Com_Exames_Anterioes_US_de_Mamas);
    // The title is held back when no comparison was chosen or when it is configured empty, so that
    // no heading stands without text.
    if (!c.rbNaoComparar3->isChecked() && !titulo.isEmpty()) {
        // Before the conclusion an extra \par sets the section apart from the findings; after it,
        // the usual separator is enough.
        if (antesDaConclusao)
            g.RTF_String() += QStringLiteral("\\par ") + g.separador() + titulo;
        else
            texto(titulo);
    }
    // Called in every case with the state taken when this object was built; the choice not to
    // compare suppresses just the title here.
    g.escreverComparacao(m_comparacao);
}

void TGeracaoDoLaudoDeMamas::conclusoes()
{
    // The surgery lines go through texto(), which only appends text, so the normal flag and the
    // tag have to be set by hand. Without definirNormal(false) the exam would still be flagged as
    // normal when the closing sentence is written.
    if (c.chbMamasMastectomia->isChecked()) {
        g.definirNormal(false);
        g.acrescentarTag(QStringLiteral("mastectomia"));
        texto(TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaMastectomia));
    }
    if (c.chbMamasQuadrantectomia->isChecked()) {
        g.definirNormal(false);
        g.acrescentarTag(QStringLiteral("quadrantectomia"));
        // "Bilateral" needs its own wording, because the other sentence puts "à " before the side.
        if (c.cbMamasQuadrantectomiaLado->currentText() == QLatin1String("bilateral"))
            texto(QStringLiteral("Alterações cicatriciais pós cirúrgicas bilaterais."));
        else
            texto(QStringLiteral("Alterações cicatriciais pós cirúrgicas à ") + g.texto(c.cbMamasQuadrantectomiaLado) + QLatin1Char('.'));
    }
    // The preferred conclusions below are used without their final full stop; the settings
    // themselves stay as the physician saved them.
    const auto semPonto = [](const QString &conclusao) { return TGeradorDeLaudo::textoDeConfiguracao(Remove_Ponto_do_Final(conclusao)); };
    // A count of 1 takes the singular conclusion and anything above it the plural, including the
    // 10 set for multiple nodules. Nothing is added after the sides, so a closing full stop has to
    // come with m_ladosDosNodulos.
    if (m_numeroDeNodulos > 0) {
        const QString preferida = semPonto(m_numeroDeNodulos == 1 ? ConclusaoPreferidaNoduloSolido : ConclusaoPreferidaMultiplosNodulos);
        g.conclusao(kNodulos, preferida + QLatin1Char(' ') + m_ladosDosNodulos.trimmed(), QStringLiteral("nodulo_mamario"));
    }
    // With two or more cysts described one by one, the plural conclusion below already covers
    // them, so this one is skipped to avoid saying it twice. With none or one described, it is
    // written.
    if (c.chbMamasMultiplosCistos->isChecked() && m_cistosMarcados < 2)
        g.conclusao(kCistos, semPonto(ConclusaoPreferidaCistosSimples) + QLatin1Char(' ') + g.texto(c.cbMamasMultiplosCistosLado) + QLatin1Char('.'),
                    QStringLiteral("cisto_mamario"));
    // contar() kept only the total, so the loop looks for the single ticked row to get its content
    // and side.
    if (m_cistosMarcados == 1) {
        for (const auto &cisto : c.cistos) {
            if (!cisto.descrito->isChecked())
                continue;
            if (cisto.conteudo->currentText() == QStringLiteral("hipoecogênico"))
                g.conclusao(kCistos, semPonto(ConclusaoPreferidaCistoEspesso) + QStringLiteral(" na mama ") + g.texto(cisto.lado) + QLatin1Char('.'),
                            QStringLiteral("cisto_mamario"));
            else
                g.conclusao(kCistos, QStringLiteral("Cisto simples na mama ") + g.texto(cisto.lado) + QLatin1Char('.'),
                            QStringLiteral("cisto_mamario"));
        }
    } else if (m_cistosMarcados >= 2) {
        // The preferred text for simple cysts is used only if every marked cyst is anechoic. With
        // 3 marked and 2 simple the test fails, and the line starts with the neutral "Cistos"
        // before the sides.
        const bool todosSimples = m_cistosSimples == m_cistosMarcados;
        g.conclusao(kCistos,
                    (todosSimples ? semPonto(ConclusaoPreferidaCistosSimples) : QStringLiteral("Cistos")) + QLatin1Char(' ') + m_ladosDosCistos,
                    QStringLiteral("cisto_mamario"));
    }
    // Independent of the counts, so a cluster gets its own line beside the other cyst conclusions.
    if (c.chbMamasAglomeradoCistos->isChecked())
        g.conclusao(kCistos, QStringLiteral("Conglomerado de cistos na mama ") + g.texto(c.cbMamasAglomeradoCistosLado) + QLatin1Char('.'),
                    QStringLiteral("cisto_mamario"));

    // Duct ectasias: the side of the chosen button.
    const std::pair<const QRadioButton *, const char *> ectasias[] = {
        {c.rbMamasEctasiasDuctaisAnecoicasDIR, "à direita."},    {c.rbMamasEctasiasDuctaisHipoecogenicasDIR, "à direita."},
        {c.rbMamasEctasiasDuctaisAnecoicasESQ, "à esquerda."},   {c.rbMamasEctasiasDuctaisHipoecogenicasESQ, "à esquerda."},
        {c.rbMamasEctasiasDuctaisAnecoicasBILAT, "bilaterais."}, {c.rbMamasEctasiasDuctaisHipoecogenicasBILAT, "bilaterais."},
    };
    // Anechoic and hypoechoic ectasias end in the same conclusion; the content is told apart only
    // in the findings.
    for (const auto &[radio, lado] : ectasias) {
        if (!radio->isChecked())
            continue;
        // The conclusion opens the line in the slot and the side is then appended to it, so these
        // two calls must stay together and in this order.
        g.conclusao(kRetroareolares, QStringLiteral("Ectasias ductais ") + QLatin1Char(' '), QStringLiteral("ectasia_ductal"));
        g.anexar(kRetroareolares, QString::fromUtf8(lado));
    }

    // The return keeps implant conclusions out of a male exam even if their boxes are still
    // ticked, in step with achados(), which skips implantes() for it.
    if (!mamaFeminina()) {
        if (c.rbGinecomastiaBilateral->isChecked())
            g.conclusao(kRetroareolares, QStringLiteral("Ginecomastia bilateral."));
        else if (c.rbGinecomastiaDireita->isChecked())
            g.conclusao(kRetroareolares, QStringLiteral("Ginecomastia à direita."));
        else if (c.rbGinecomastiaEsquerda->isChecked())
            g.conclusao(kRetroareolares, QStringLiteral("Ginecomastia à esquerda."));
        else if (c.rbPseudoginecomastia->isChecked())
            g.conclusao(kRetroareolares, QStringLiteral("Pseudoginecomastia (tecido adiposo retroareolar)."));
        return;
    }
    const QString protese = QStringLiteral("protese_mamaria");
    // Unlike the findings, where the problems are chained into one sentence, each ticked box gives
    // a conclusion of its own, all under the same tag.
    if (c.chbMamasImplantesNormais->isChecked())
        g.conclusao(kImplantes, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaImplantes), protese);
    if (c.chbMamasImplantesDobras->isChecked())
        g.conclusao(kImplantes, QStringLiteral("Dobras no elastômero do implante ") + g.texto(c.cbMamasImplantesDobras) + QLatin1Char('.'), protese);
    if (c.chbMamasImplantesConteudoHeterogeneo->isChecked())
        g.conclusao(kImplantes,
                    QStringLiteral("Conteúdo heterogêneo em implante ") + g.texto(c.cbMamasImplantesConteudoHeterogeneo) + QLatin1Char('.'), protese);
    // The findings state the sign, while the conclusion words the rupture as a possibility. The
    // second tag is joined to the first in one string and brings its own "#".
    if (c.chbMamasImplantesRoturaIntracapsular->isChecked())
        g.conclusao(kImplantes,
                    QStringLiteral("Os achados descritos podem corresponder a rotura intracapsular de implante ")
                        + g.texto(c.cbMamasProteseRoturaIntracapsularLado) + QLatin1Char('.'),
                    protese + QStringLiteral(" #rotura_intracapsular"));
    if (c.chbMamasImplantesRoturaExtracapsular->isChecked())
        g.conclusao(kImplantes,
                    QStringLiteral("Os achados descritos podem corresponder a rotura extracapsular de implante ")
                        + g.texto(c.cbMamasProteseRoturaExtracapsularLado) + QLatin1Char('.'),
                    protese + QStringLiteral(" #rotura_extracapsular"));
}

void TGeracaoDoLaudoDeMamas::fimDaConclusao()
{
    // Has to run after conclusoes(), which clears the normal flag for surgeries. Both sentences
    // are passed, and the choice between them is left to the frame.
    g.escreverNormalOuDemais(TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaNormalMamas),
                             TGeradorDeLaudo::textoDeConfiguracao(FraseDemaisAchadosNormaisMamas), false);
    // A single chain, so at most one of these four sentences is written, each filled with its own
    // date or with nothing.
    if (c.rbCistoConcordaComMamografia->isChecked())
        texto(Preenche_Frase(frase(Chave::Frase_Cisto_Concordante_com_Mamografia), parteDaData(c.chbCitarDataMamografiaCisto, c.dtpMamografiaCisto)));
    else if (c.rbNoduloConcordaComMamografia->isChecked())
        texto(Preenche_Frase(frase(Chave::Frase_Nodulo_Concordante_com_Mamografia),
                             parteDaData(c.chbCitarDataMamografiaNodulo, c.dtpMamografiaNodulo)));
    else if (c.rbCistoEstavel->isChecked())
        texto(Preenche_Frase(frase(Chave::Frase_Cisto_Estavel), parteDaData(c.chbCistoEstavelCitarData, c.dtpCistoEstavelData)));
    else if (c.rbNoduloEstavel->isChecked())
        texto(Preenche_Frase(frase(Chave::Frase_Nodulo_Estavel), parteDaData(c.chbNoduloEstavelCitarData, c.dtpNoduloEstavelData)));
    // These two observations are independent of each other and of the chain above, so both may
    // appear.
    if (c.chbMamasAusenciaDeAchadosNaAreaDaQueixa->isChecked())
        texto(frase(Chave::Frase_Mamas_AusenciaDeAchadosNaAreaDaQueixa));
    if (c.chbMamasAusenciaDeAchadosSubjacentesACicatriz->isChecked())
        texto(Preenche_Frase(frase(Chave::Frase_Mamas_Ausencia_de_Achados_Subjacentes_a_Cicatriz),
                             g.texto(c.cbMamasAusenciaDeAchadosSubjacentesACicatrizLado)));
    const QString categoria = c.cbUSMamasBIRADS->currentText();
    // The size test comes first so that at(0) is not read on an empty text. "4" gives the key
    // "Frase_Mamas_BIRADS_4"; an empty choice, a longer text or a character outside 0 to 6 adds no
    // sentence.
    if (categoria.size() == 1 && categoria.at(0) >= QLatin1Char('0') && categoria.at(0) <= QLatin1Char('6'))
        texto(frase(QStringLiteral("Frase_Mamas_BIRADS_") + categoria));
}
