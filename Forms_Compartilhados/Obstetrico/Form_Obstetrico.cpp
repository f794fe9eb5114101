/*
 * Builds and runs the obstetric report form, in which the controls of early and late pregnancy
 * exist side by side and the chosen subtype shows one set and hides the other. The constructor
 * draws the top strip and both columns from control tables that fill the pointers in m_ui and
 * m_medidas, then connects calculations, rules and twins, and calls FormCreate last. Settings
 * reach the boxes through aplicarCaixasDasConfiguracoes and the organ lists. A unit change passes
 * from ajustarExcecoesDeUnidade to aposAplicarConfiguracoes through the flag m_unidadeTrocada,
 * which decides whether the twins' stores are rewritten.
 */
#include "Form_Obstetrico.h"

#include "AritmeticaClinica.h"
#include "Comum/Configuracoes.h"
#include "Comum/ServicosDoPrincipal.h"
#include "ConfigObstetrico.h"
#include "Dialogos.h"
#include "FormatoLocal.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Moldura/TabelaDeControles.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <span>

using namespace Linhas;
namespace Obst = AritmeticaClinica::Obstetricia;
namespace MF = MedidasFetais;

namespace {

// Width of the two boxes in the top strip and, doubled, of the back panel: 2 x 474 = 948. Several
// frames inside the panels take it less 12 or 16, so changing it moves them all together.
constexpr int kLarguraDaColuna = 474;
const QColor kVermelho(255, 0, 0);
const QColor kAzul(0, 0, 255);

// Lists the S/D ratios from de to ate, both given in tenths and both included, as one text with a
// bar between the entries. Counting in whole tenths avoids the rounding of a fractional step: 18
// to 35 gives "1,8|1,9|" and so on up to "3,5", since 18 / 10 is 1 and 18 % 10 is 8. With de
// greater than ate the text is empty.
QString itensDeSD(int de, int ate)
{
    QStringList l;
    for (int i = de; i <= ate; ++i)
        l.append(QStringLiteral("%1,%2").arg(i / 10).arg(i % 10));
    return l.join(QLatin1Char('|'));
}

// The bar separates the entries, as in the other lists of this form, so an entry cannot contain
// one.
const QString kLocaisDoNodulo =
    QStringLiteral("fúndica|corporal|fúndica anterior|fúndica posterior|fúndica à direita|fúndica à esquerda|corporal posterior|corporal anterior|"
                   "corporal à direita|corporal à esquerda|ístmica|ístmica anterior|ístmica posterior");
const QString kInsercoesDaPlacenta = QStringLiteral(
    "corporal posterior|corporal anterior|corporal direita|corporal esquerda|fúndico-corporal posterior|fúndico-corporal anterior|fúndica|"
    "fúndica posterior|fúndica anterior");

// Gathers what the base class needs to know about this exam. The constructor passes the result to
// the base, before the members of this form exist, so nothing in here may depend on them.
TFormularioDeExame::Descricao descricaoDoObstetrico()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormObstetrico");
    d.codigoDoExame = QStringLiteral("OBSTE");
    d.diasAteOExameAnterior = 30;
    d.grade = GradeDoFormulario::DuasColunas;
    d.larguraDoPainelDeFundo = 2 * kLarguraDaColuna;
    // A zero measure stops the report with the form's own message ("Há medidas com valor zero").
    d.comprimentosComZero = true;
    return d;
}

} // namespace

// The order carries meaning: index 0 is the first trimester, 1 the conventional exam and 2 the
// morphological exam of later pregnancy. The subtype list is filled from these texts and the
// choice is recognised by comparing its text with them. A reworded entry therefore keeps its
// layout, while a moved one gets the layout of its new place.
const QStringList &TFormObstetrico::Subtipos()
{
    static const QStringList s = {QStringLiteral("US Obstétrico 1º trimestre"), QStringLiteral("US Obstétrico 2º e 3º trimestres"),
                                  QStringLiteral("US Obstétrico Morfológico 2º e 3º trimestres")};
    return s;
}

// The three building methods come first because they fill the control pointers that the rest of
// the constructor uses. The chart buttons are connected through a table of button and handler, so
// a new chart needs one more pair there; its handler then runs inside Executa_Protegido like the
// others.
TFormObstetrico::TFormObstetrico(QWidget *parent)
    : TFormularioDeExame(descricaoDoObstetrico(), parent)
{
    construirFaixa();
    construirColunaEsquerda();
    construirColunaDireita();
    // The tables of this form do not create rbInalterado; it is already there and just gets a
    // caption that suits this exam.
    rbInalterado->setText(QStringLiteral("desenvolvimento normal"));
    // From here on the controls of the strip and of both columns exist. Moved above the building
    // methods, these connections would use pointers that are not filled yet.
    conectarCalculos();
    adicionarRegras();
    conectarGemelar();
    // clang-format off
    const std::pair<QPushButton *, void (TFormObstetrico::*)()> curvas[] = {
        {m_ui.peso.btCurvaDePesoFetal, &TFormObstetrico::btCurvaDePesoFetalClick},
        {m_medidas[MF::CC].curva, &TFormObstetrico::btCurvaDeCCClick}, {m_medidas[MF::DBP].curva, &TFormObstetrico::btCurvaDeDBPClick},
        {m_medidas[MF::CA].curva, &TFormObstetrico::btCurvaDeCAClick}, {m_medidas[MF::Femur].curva, &TFormObstetrico::btCurvaDeFemurClick}};
    // clang-format on
    for (const auto &[botao, tratador] : curvas)
        connect(botao, &QPushButton::clicked, this, [this, tratador] { Executa_Protegido([this, tratador] { (this->*tratador)(); }); });
    // After a report with its weight cited, the weight chart on a page of its own in the editor the
    // report went to (none in tests without a main window); then the clipboard holds the whole
    // document, chart included, and the caret goes back to the start.
    Ao_Entregar_Laudo_com_Curva_de_Peso = [this](const CurvaDePesoNoLaudo &) {
        QTextEdit *editor = TSaidaDoLaudo::atual().editorDoLaudo();
        if (!editor)
            return;
        // The result of the insertion itself is not used; comparing the number of text blocks
        // before and after it shows whether a chart went in.
        const int blocos = editor->document()->blockCount();
        Insere_Curva_de_Peso_no_Laudo(editor);
        if (editor->document()->blockCount() == blocos)
            return; // refused (HTML clipboard mode): the clipboard keeps the report as handed off
        ServicosDoPrincipal::copiarDocumentoParaAreaDeTransferencia();
        editor->moveCursor(QTextCursor::Start);
    };
    // Comes last, with the controls, the rules, the connections and the hand-over of the weight
    // chart already in place.
    FormCreate();
}

// ---- Building ------------------------------------------------------------------------------------

void TFormObstetrico::construirFaixa()
{
    // The strip holds two boxes side by side, each kLarguraDaColuna wide. Margins and spacing are
    // zero so that together they take the 948 pixels of the back panel and line up with the two
    // columns below.
    auto *faixa = new QWidget(faixaDoTopo());
    auto *linhaDaFaixa = new QHBoxLayout(faixa);
    linhaDaFaixa->setContentsMargins(0, 0, 0, 0);
    linhaDaFaixa->setSpacing(0);
    faixaDoTopo()->layout()->addWidget(faixa);

    GroupBox20 = new TCategoryPanelGroup(QStringLiteral("GroupBox20"), faixa);
    GroupBox20->setFixedWidth(kLarguraDaColuna);
    TCategoryPanel *subtipo = GroupBox20->adicionarPainel(QStringLiteral("GroupBox201"), QStringLiteral("Subtipo de exame"), 62);
    // Registered as fixed, unlike the panels of the columns, which go through
    // registrarPainelExpansivel and can be collapsed.
    registrarPainelFixo(subtipo);
    // The entries come from Subtipos() itself, the same texts that cbUsObstetricoSubtipoChange
    // compares with, so the list and the layouts cannot drift apart. The initial entry is also
    // picked by its index in that list.
    TConstrutorDeSecao(*this, subtipo->corpo())
        .construir({listaFixa(VELMORA_CONTROLE(m_ui.gemelar.cbUsObstetricoSubtipo), Subtipos().join(QLatin1Char('|')), 300)
                        .itemInicial(Subtipos().at(kSubtipoPadrao))});
    // Has to follow the adding of the panel, whose height the group takes into account.
    GroupBox20->ajustarAltura();
    linhaDaFaixa->addWidget(GroupBox20, 0, Qt::AlignTop);

    // The twin box; its concept switching belongs to the twin pregnancy code.
    auto *gemelar = new QWidget(faixa);
    gemelar->setFixedWidth(kLarguraDaColuna);
    linhaDaFaixa->addWidget(gemelar, 0, Qt::AlignTop);
    // At the start only the GEMELAR box can be used: the two concept buttons and the three kinds
    // of twin pregnancy are drawn disabled, and the two Aux buttons are hidden further down.
    TConstrutorDeSecao(*this, gemelar)
        .construir({
            Linhas::grupo("gbTipoDeGestacaoGemelar", QString()).com(kLarguraDaColuna - 12),
            caixa(VELMORA_CONTROLE(m_ui.gemelar.chbGemelar), "GEMELAR"),
            botao(VELMORA_CONTROLE(m_ui.gemelar.btnFeto1), "CONCEPTO 1", 90).desabilitada(),
            botao(VELMORA_CONTROLE(m_ui.gemelar.btnFeto2), "CONCEPTO 2", 90).desabilitada(),
            rotulo(QString(), VELMORA_CONTROLE(m_ui.gemelar.lblFlagGemelar)),
            botao(VELMORA_CONTROLE(m_ui.gemelar.btnFeto1Aux), "CONCEPTO 1", 90),
            botao(VELMORA_CONTROLE(m_ui.gemelar.btnFeto2Aux), "CONCEPTO 2", 90),
            linha(),
            radio(VELMORA_CONTROLE(m_ui.gemelar.rbSGGestacaoGemelarMonocorMonoamnio), "gestação monocoriônica monoamniótica").desabilitada(),
            linha(),
            radio(VELMORA_CONTROLE(m_ui.gemelar.rbSGGestacaoGemelarMonocorDiamnio), "gestação monocoriônica diamniótica").desabilitada(),
            linha(),
            radio(VELMORA_CONTROLE(m_ui.gemelar.rbSGGestacaoGemelarDicorDiamnio), "gestação dicoriônica diamniótica").desabilitada(),
            fim(),
        });
    // The concept buttons stay pressed to show which concept is chosen, and concept 1 is the one
    // pressed at the start. Nothing here makes the pair exclusive, and Qt does not do so for plain
    // push buttons, so code that presses one must release the other.
    auto *feto1 = m_ui.gemelar.btnFeto1;
    feto1->setCheckable(true);
    feto1->setChecked(true);
    m_ui.gemelar.btnFeto2->setCheckable(true);
    m_ui.gemelar.btnFeto1Aux->setVisible(false);
    m_ui.gemelar.btnFeto2Aux->setVisible(false);
}

namespace {

// A panel of the columns and the member it fills, named by the member: PAINEL(m_ui.paineis.gbDUM).
struct PainelVinculado {
    // A reference to the member pointer itself, so that adicionarPainel can fill the member; a
    // copy of the pointer would leave it unset.
    TCategoryPanel *&ponteiro;
    QString nome;
};
// clang-format off
#define PAINEL(membro) PainelVinculado{(membro), VinculoDeControle::nomeDoMembro(#membro)}
// clang-format on

TCategoryPanel *adicionarPainel(TCategoryPanelGroup *grupo, const PainelVinculado &painel, const QString &legenda)
{
    // Stores the new panel in the form's member and returns the same pointer, so the member is
    // already set while the contents of the panel are being built.
    return painel.ponteiro = grupo->adicionarPainel(painel.nome, legenda, 100);
}

// Adds a panel built from a table to a column group.
TCategoryPanel *painelDaTabela(TFormularioDeExame &form, TCategoryPanelGroup *grupo, const PainelVinculado &painel, const QString &legenda,
                               const TabelaDeControles &tabela)
{
    // The expanded height can be set only after the table is built, because it is the collapsed
    // height plus what the contents turned out to need. A row added to a table therefore needs no
    // height worked out by hand. The panel goes to the base form last, with its contents and
    // height complete.
    TCategoryPanel *p = adicionarPainel(grupo, painel, legenda);
    TConstrutorDeSecao construtor(form, p->corpo());
    construtor.construir(tabela);
    p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
    form.registrarPainelExpansivel(p, TFormularioDeExame::EstadoNoReset::Expandido);
    return p;
}

} // namespace

void TFormObstetrico::construirColunaEsquerda()
{
    // Group D goes into the column the base returns for Lado::Direito, and construirColunaDireita
    // puts group E into the one for Lado::Esquerdo. The panels of all subtypes are created once,
    // in the order of the calls. A change of subtype later alters their visibility and some ticks
    // but never rebuilds them, so pointers to their controls stay valid.
    CategoryPanelGroupD = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupD"), coluna(Lado::Direito));
    coluna(Lado::Direito)->layout()->addWidget(CategoryPanelGroupD);
    registrarSecao(CategoryPanelGroupD);
    TCategoryPanelGroup *g = CategoryPanelGroupD;

    // clang-format off
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbDUM), QStringLiteral("D.U.M./Idade gestacional"), {
        Linhas::grupo("AdvGroupBox4", "Idade Gestacional pela D.U.M.").com(kLarguraDaColuna - 16),
            bloco(), radio(VELMORA_CONTROLE(m_ui.dum.rbObstIncluirDUM), "Usar a D.U.M."), linha(),
            radio(VELMORA_CONTROLE(m_ui.dum.rbObstDUMDesconhecida), "D.U.M. desconhecida").marcada(),
                linha(), radio(VELMORA_CONTROLE(m_ui.dum.rbObstNaoIncluirADUM), "NÃO usar a D.U.M."), fim(),
            bloco(), Linhas::data(VELMORA_CONTROLE(m_ui.dum.dtpDUMObstetrico), 119).com(100).desabilitada(),
            rotulo("I.G. pela D.U.M.:", VELMORA_CONTROLE(m_ui.dum.lblIG_pela_DUM)).desabilitada(),
                linha(), caixa(VELMORA_CONTROLE(m_ui.dum.chbCitarDUM), "exibir a data"),
                caixa(VELMORA_CONTROLE(m_ui.dum.chbCitarDPPpelaDUM), "citar D.P.P. pela D.U.M."), fim(),
            linha(),
            caixa(VELMORA_CONTROLE(m_ui.dum.chbUsarDUMcomoIGDoExameAtual), "Usar a D.U.M. como base da idade gestacional deste exame").desabilitada(),
        fim(),
        linha(), Linhas::grupo("AdvGroupBox5", "Idade Gestacional Corrigida por exame anterior").com(kLarguraDaColuna - 16),
            caixa(VELMORA_CONTROLE(m_ui.dum.chbCorrigirIGPorExameAnterior), "Referir Idade Gestacional com base em US anterior"),
            linha(), rotulo("Data do exame:", VELMORA_CONTROLE(m_ui.dum.Label24)).desabilitada(),
            Linhas::data(VELMORA_CONTROLE(m_ui.dum.dtpDataExameAnteriorParaIGCorrigida), 119).com(100).desabilitada(),
            rotulo("IG no exame:", VELMORA_CONTROLE(m_ui.dum.Label25)).desabilitada(),
            numerico(VELMORA_CONTROLE(m_ui.dum.nudIGCorrigidaSemanas), "5", 0, 44).limites(5, 42).desabilitada(),
            rotulo("s", VELMORA_CONTROLE(m_ui.dum.Label26)).desabilitada(),
            numerico(VELMORA_CONTROLE(m_ui.dum.nudIGCorrigidaDias), "0", 0, 40).limites(0, 6).desabilitada(),
            rotulo("d", VELMORA_CONTROLE(m_ui.dum.Label27)).desabilitada(),
            linha(), rotulo("I.G. corrigida.:", VELMORA_CONTROLE(m_ui.dum.lblIG_Corrigida)).desabilitada(),
            caixa(VELMORA_CONTROLE(m_ui.dum.chbCitarDPPpelaIGCorrigida), "citar D.P.P. pela IG corrigida").desabilitada(),
            linha(),
            caixa(VELMORA_CONTROLE(m_ui.dum.chbUsarIGCorrigidaComoIGDoExameAtual), "Usar o exame anterior como base da idade gestacional deste exame").desabilitada(),
        fim(),
    });
    // This panel and the next two belong to the first trimester; paineisDoPrimeiroTrimestre lists
    // them, and the later subtypes hide them.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbObst1TrimViaDeAvaliacao), QStringLiteral("Via de avaliação"), {
        rotulo("exame realizado por via:", "Label30"),
        listaFixa(VELMORA_CONTROLE(m_ui.via.cbUSObst1TrimViaDeAvaliacao), "não citar|transvaginal|suprapúbica|endovaginal|abdominal", 120),
    });
    // The size, kind and place of the nodule start disabled because its box starts unticked, while
    // the uterine measures start open because theirs is ticked. The table sets each row on its
    // own, so whoever changes the initial tick of a box here must change the state of the rows
    // that depend on it as well.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbObst1TrimUtero), QStringLiteral("Útero"), {
        caixa(VELMORA_CONTROLE(m_ui.utero.chbUSObst1TrimCitarMedidasUtero), "citar medidas:").marcada(),
        comprimento(VELMORA_CONTROLE(m_ui.utero.nudUSObst1TrimUtero1), 8.0, 48),
        rotulo("x", "lblXUtero1"), comprimento(VELMORA_CONTROLE(m_ui.utero.nudUSObst1TrimUtero2), 4.0, 48), rotulo("x", "lblXUtero2"),
        comprimento(VELMORA_CONTROLE(m_ui.utero.nudUSObst1TrimUtero3), 4.0, 48), unidade("Label241"),
        linha(), caixa(VELMORA_CONTROLE(m_ui.utero.chbUSObst1TrimColoFechado), "colo de aspecto normal (fechado)").marcada(),
        linha(), caixa(VELMORA_CONTROLE(m_ui.utero.chbUteroNoduloUnico), "nódulo miometrial medindo"),
        comprimento(VELMORA_CONTROLE(m_ui.utero.nudUteroNoduloUnico), 1.0, 48).desabilitada(),
        rotulo("x", VELMORA_CONTROLE(m_ui.utero.lblXNodulo)).desabilitada(),
        comprimento(VELMORA_CONTROLE(m_ui.utero.nudUteroNoduloUnico2), 1.0, 48).desabilitada(),
        unidade(VELMORA_CONTROLE(m_ui.utero.Label37), ",").desabilitada(),
        linha(20),
        listaFixa(VELMORA_CONTROLE(m_ui.utero.cbUteroNoduloUnico1), "subseroso|intramural|submucoso|subseroso pediculado", 130).desabilitada(),
        rotulo("em localização", VELMORA_CONTROLE(m_ui.utero.Label38)).desabilitada(),
        listaFixa(VELMORA_CONTROLE(m_ui.utero.cbUteroNoduloUnico2), kLocaisDoNodulo, 130).desabilitada(),
    });
    // Everything after the ovary list starts disabled, in step with a list whose first entry is
    // "não citar". The volume box is ticked although disabled, so it is already chosen when the
    // row opens.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbObst1TrimAnexos), QStringLiteral("Anexos"), {
        rotulo("corpo lúteo gestacional no ovário:", "Label247"),
        listaFixa(VELMORA_CONTROLE(m_ui.anexos.cbUSObst1TrimCistoLuteo), "não citar|direito|esquerdo", 90),
        linha(), caixa(VELMORA_CONTROLE(m_ui.anexos.chbUSObst1TrimCitarMedidasCorpoLuteo), "citar medidas:").desabilitada(),
        comprimento(VELMORA_CONTROLE(m_ui.anexos.nudUSObst1TrimCorpoLuteo1), 2.0, 48).desabilitada(),
        rotulo("x", VELMORA_CONTROLE(m_ui.anexos.lblXCorpoLuteo1)).desabilitada(),
        comprimento(VELMORA_CONTROLE(m_ui.anexos.nudUSObst1TrimCorpoLuteo2), 2.0, 48).desabilitada(),
        rotulo("x", VELMORA_CONTROLE(m_ui.anexos.lblXCorpoLuteo2)).desabilitada(),
        comprimento(VELMORA_CONTROLE(m_ui.anexos.nudUSObst1TrimCorpoLuteo3), 2.0, 48).desabilitada(),
        unidade(VELMORA_CONTROLE(m_ui.anexos.Label33)).desabilitada(),
        caixa(VELMORA_CONTROLE(m_ui.anexos.chbUSObst1TrimCitarVolumeCorpoLuteo), "calcular volume").marcada().desabilitada(),
    });
    // From here to the umbilical cord come panels of later pregnancy, listed in paineisTardios and
    // hidden in the first trimester. The side of the cephalic pole is the one list here that
    // starts disabled.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbPosicaoApresentacao), QStringLiteral("Dados iniciais"), {
        rotulo("situação", "Label156").com(70), listaFixa(VELMORA_CONTROLE(m_ui.posicao.cbObstSituacao), "longitudinal|transversa", 110),
        rotulo("apresentação", "Label161").com(92),
        listaFixa(VELMORA_CONTROLE(m_ui.posicao.cbObstApresentacao), "cefálica|pélvica|córmica", 100),
        linha(), rotulo("dorso", "Label166").com(70),
        listaFixa(VELMORA_CONTROLE(m_ui.posicao.cbObstDorso), "à esquerda|à direita|anterior|posterior", 110),
        rotulo("polo cefálico", "Label171").com(92),
        listaFixa(VELMORA_CONTROLE(m_ui.posicao.cbObstPoloCefalicoLado), "à esquerda|à direita", 100).desabilitada(),
    });
    // The ticks given here do not last: aplicarOrgaosACitar sets all eighteen organ boxes again
    // from a settings list when a later subtype is laid out. The box that cites the sex is not
    // among them; it and its list start disabled, since the box for the external genitalia starts
    // unticked.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbMorfologiaFetal), QStringLiteral("Morfologia fetal"), {
        bloco(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstColunaNormal), "citar coluna normal").marcada(), linha(),
        caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstCranioNormal), "citar crânio normal"),
            linha(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstCerebroNormal), "citar cérebro normal"), linha(),
            caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstFaceNormal), "citar face normal"),
            linha(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstToraxNormal), "citar tórax normal"), linha(),
            caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstPulmaoNormal), "citar pulmões normais"),
            linha(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstCoracaoNormal), "citar coração normal").marcada(),
        fim(),
        bloco(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstVasosDaBaseNormais), "citar vasos da base normais"), linha(),
        caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstEstomagoNormal), "citar estômago normal"),
            linha(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstFigadoNormal), "citar fígado normal"), linha(),
            caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstVesiculaBiliarNormal), "citar vesícula biliar normal"),
            linha(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstAlcasNormais), "citar alças intestinais normais"), linha(),
            caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstRimNormal), "citar rins normais"),
            linha(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstBexigaNormal), "citar bexiga normal"),
        fim(),
        linha(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstParedeAbdominalNormal), "citar parede abdominal íntegra"),
        caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstMembrosNormal), "citar membros normais"),
        linha(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstFalangeDoQuintoDedoNormal), "citar falange média do 5º dedo normal"),
        linha(), caixa(VELMORA_CONTROLE(m_ui.morfologia.chbObstGenitaliaExternaNormal), "citar genitália externa normal"),
        caixa(VELMORA_CONTROLE(m_ui.morfologia.chbGenitaliaCitarSexo), "citar o sexo: ").desabilitada(),
        listaFixa(VELMORA_CONTROLE(m_ui.morfologia.cbGenitaliaSexo), "MASC|FEM", 70).desabilitada(),
    });
    // This heart rate is separate from that of the embryo panel, nudUSObst1TrimBPM, which has its
    // own field and starting value (135 here, 145 there).
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbVitalidadeFetal), QStringLiteral("Vitalidade fetal"), {
        rotulo("BCF presentes com frequência de ", "Label218"),
        numerico(VELMORA_CONTROLE(m_ui.vitalidade.nudObstBPM), "135", 0, 52).limites(0, 250), rotulo("bpm", "Label219"),
        linha(), caixa(VELMORA_CONTROLE(m_ui.vitalidade.chbObstMovimentacaoAtiva), "movimentação ativa").marcada(),
        caixa(VELMORA_CONTROLE(m_ui.vitalidade.chbObstDegluticaoPresente), "deglutição presente"),
    });
    // The tick of the normal cord is replaced by the setting CitarSempreCordaoUmbilicalNormal when
    // aplicarCaixasDasConfiguracoes runs.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbCordao), QStringLiteral("Cordão umbilical"), {
        caixa(VELMORA_CONTROLE(m_ui.cordao.chbObstCordaoNormal), "citar cordão normal (c/2 artérias e 1 veia)").marcada(),
        linha(), rotulo("Circular:", "Label238"),
        listaFixa(VELMORA_CONTROLE(m_ui.cordao.cbObstTipoDeCircular), "não citar|ausente|completa|incompleta", 110),
    });
    // clang-format on
    construirDoppler(adicionarPainel(g, PAINEL(m_ui.paineis.gbDopplerObstetrico), QStringLiteral("Doppler")));
    // Comes after the Doppler panel, the last of this group, because the height of the group
    // depends on those of its panels.
    g->ajustarAltura();
}

// Joins fixed rows with the rows of four vessels, which the lambda vaso produces; the ducto venoso
// is written out by hand because it has neither S/D nor I.R. The method repeats the last steps of
// painelDaTabela, setting the height and registering the panel, since it receives a panel already
// made and still has to mark the S/D lists once they exist.
void TFormObstetrico::construirDoppler(TCategoryPanel *painel)
{
    // One vessel's row, binding its members; its S/D list is red while on its initial item.
    std::vector<std::pair<const Controles::Vaso *, QString>> intocados;
    // The vessels differ in names, S/D range and initial value but share one shape. All the
    // controls of a row start disabled while "Incluir Doppler" is unticked; the vessel's own box
    // is nevertheless ticked, so the vessel is already chosen once the rows are enabled.
    const auto vaso = [&intocados](Controles::Vaso &v, const char *nome, const char *legenda, const char *sd, const QString &itens,
                                   const char *inicial, const char *rotSD, const char *rotIR, const char *ir, const char *caixaIP, const char *ip,
                                   const char *nomeDoIP) {
        // Keeps the address of the vessel and not its list, because v.sd is filled only when
        // construir builds the rows below. The vessel is a member of m_ui, so the address still
        // holds then.
        intocados.emplace_back(&v, QLatin1String(inicial));
        using V = VinculoDeControle;
        // clang-format off
        return TabelaDeControles{
            linha(), Linhas::caixa(V::chamado(v.caixa, QLatin1String(nome)), legenda).marcada().desabilitada().com(170),
            rotulo("S/D", V::chamado(v.rotuloSD, QLatin1String(rotSD))).desabilitada(),
            lista(V::chamado(v.sd, QLatin1String(sd)), itens, 52).itemInicial(inicial).desabilitada(),
            rotulo("I.R.", V::chamado(v.rotuloIR, QLatin1String(rotIR))).desabilitada(),
            indice(V::chamado(v.ir, QLatin1String(ir)), QStringLiteral("0,65"), 52).desabilitada(),
            Linhas::caixa(V::chamado(v.citarIP, QLatin1String(caixaIP)), "I.P.").desabilitada(),
            indice(V::chamado(v.ip, QLatin1String(ip)), QStringLiteral("1,50"), 52).desabilitada().naMensagem(QString::fromUtf8(nomeDoIP)),
        };
        // clang-format on
    };
    // clang-format off
    const TabelaDeControles t = juntar({
        {caixa(VELMORA_CONTROLE(m_ui.doppler.chbIncluirDopplerObstetrico), "Incluir Doppler")},
        vaso(m_ui.doppler.uterinaD, "chbArtUterinaD", "Artéria uterina DIR", "cbSDArtUterinaD", itensDeSD(18, 35), "2,3", "Label310", "Label311", "nudRIArtUterinaD",
             "chbCitarIPArtUterinaD", "nudIPArtUterinaD", "I.P. da artéria uterina direita"),
        {linha(20), caixa(VELMORA_CONTROLE(m_ui.doppler.chbIncisuraArtUterinaD), "incisura protodiastólica presente").desabilitada()},
        vaso(m_ui.doppler.uterinaE, "chbArtUterinaE", "Artéria uterina ESQ", "cbSDArtUterinaE", itensDeSD(18, 35), "2,3", "Label313", "Label314", "nudRIArtUterinaE",
             "chbCitarIPArtUterinaE", "nudIPArtUterinaE", "I.P. da artéria uterina esquerda"),
        {linha(20), caixa(VELMORA_CONTROLE(m_ui.doppler.chbIncisuraArtUterinaE), "incisura protodiastólica presente").desabilitada(),
         linha(20), caixa(VELMORA_CONTROLE(m_ui.doppler.chbCitarIPMedioArtUterinas), "I.P. médio").desabilitada(), indice(VELMORA_CONTROLE(m_ui.doppler.nudIPMedioArtUterinas), QStringLiteral("1,50"), 52).desabilitada().naMensagem("I.P. médio das artérias uterinas")},
        vaso(m_ui.doppler.umbilicais, "chbArtUmbilicais", "Artérias umbilicais", "cbSDArtUmbilicais", itensDeSD(26, 43), "2,9", "Label315", "Label316",
             "nudRIArtUmbilicais", "chbCitarIPArtUmbilicais", "nudIPArtUmbilicais", "I.P. das artérias umbilicais"),
        {linha(20), caixa(VELMORA_CONTROLE(m_ui.doppler.chbArtUmbilicaisNormais), "traçado normal").marcada().desabilitada(),
         caixa(VELMORA_CONTROLE(m_ui.doppler.chbDiastBaixaArtUmbilicais), "diástole \"baixa\"").desabilitada(),
         linha(20), caixa(VELMORA_CONTROLE(m_ui.doppler.chbDiastZeroArtUmbilicais), "diástole \"zero\"").desabilitada(),
         caixa(VELMORA_CONTROLE(m_ui.doppler.chbDiastReversaArtUmbilicais), "diástole reversa").desabilitada()},
        vaso(m_ui.doppler.cerebralMedia, "chbArtCerebrMedia", "Artéria cerebral média", "cbSDArtCerebrMedia", itensDeSD(28, 43) + QStringLiteral("|"), "3,5", "Label317",
             "Label318", "nudRIArtCerebrMedia", "chbCitarIPArtCerebralMedia", "nudIPArtCerebrMedia", "I.P. da artéria cerebral média"),
        {linha(20), caixa(VELMORA_CONTROLE(m_ui.doppler.chbArtCerebrMediaNormal), "traçado normal").marcada().desabilitada(),
         caixa(VELMORA_CONTROLE(m_ui.doppler.chbArtCerebrMediaDiastoleAlta), "diástole \"alta\"").desabilitada(),
         linha(), caixa(VELMORA_CONTROLE(m_ui.doppler.chbDuctoVenoso), "Ducto Venoso").marcada().desabilitada().com(170),
         caixa(VELMORA_CONTROLE(m_ui.doppler.chbCitarIPDuctoVenoso), "I.P.").desabilitada(),
         indice(VELMORA_CONTROLE(m_ui.doppler.nudIPDuctoVenoso), QStringLiteral("1,50"), 52).desabilitada().naMensagem("I.P. do ducto venoso"),
         linha(20), caixa(VELMORA_CONTROLE(m_ui.doppler.chbDuctoVenosoTracadoNormal), "traçado normal").marcada().desabilitada(),
         caixa(VELMORA_CONTROLE(m_ui.doppler.chbDuctoVenosoOndaAZero), "onda A \"zero\"").desabilitada(),
         caixa(VELMORA_CONTROLE(m_ui.doppler.chbDuctoVenosoOndaAReversa), "onda A reversa").desabilitada(),
         linha(), Linhas::grupo("gbObservacaoDopplerObstetrico", QString()),
             rotulo("A avaliação dos parâmetros do Doppler é \nmuitas vezes subjetiva e consiste em ato\nexclusivamente médico, portanto os\n"
                    "achados do Doppler não serão referidos\nautomaticamente na Conclusão.", VELMORA_CONTROLE(m_ui.doppler.Label59)).desabilitada(),
         fim()},
    });
    // clang-format on
    TConstrutorDeSecao construtor(*this, painel->corpo());
    // Creates the controls and fills the member pointers; the height just below and the loop at
    // the end both depend on it.
    construtor.construir(t);
    painel->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
    registrarPainelExpansivel(painel, EstadoNoReset::Expandido);
    // Cannot move above construir, which creates the lists. The texts are the initial items given
    // in the table: "2,3" for both uterine arteries, "2,9" for the umbilical ones and "3,5" for
    // the middle cerebral.
    for (const auto &[v, intocado] : intocados)
        registrarListaVermelha(v->sd, intocado);
}

void TFormObstetrico::construirColunaDireita()
{
    // Works like the other column, with the panels of all subtypes in one group: sac and embryo
    // for the first trimester, biometry to amniotic fluid for later pregnancy, and the conclusion
    // for both. Result labels are drawn with a caption that fits the starting measures, such as a
    // DMSG of 10,0 mm for three diameters of 1.0 cm, and aoCriar recalculates before the form is
    // used.
    CategoryPanelGroupE = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroupE"), coluna(Lado::Esquerdo));
    coluna(Lado::Esquerdo)->layout()->addWidget(CategoryPanelGroupE);
    registrarSecao(CategoryPanelGroupE);
    TCategoryPanelGroup *g = CategoryPanelGroupE;

    // clang-format off
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbObst1TrimSacoGestacional), QStringLiteral("Saco gestacional / Cavidade Uterina"), {
        caixa(VELMORA_CONTROLE(m_ui.saco.chbUSObst1TrimCitar_o_SG), "citar o SG").marcada(),
        rotulo("em localização", VELMORA_CONTROLE(m_ui.saco.Label249)),
        listaFixa(VELMORA_CONTROLE(m_ui.saco.cbUSObst1TrimSGLocal), "fúndica|corporal|ístmica", 80),
        rotulo("medindo", VELMORA_CONTROLE(m_ui.saco.Label243)),
        linha(20), comprimento(VELMORA_CONTROLE(m_ui.saco.nudUSObst1TrimSG1), 1.0, 52).limites(0, 100),
        rotulo("x", VELMORA_CONTROLE(m_ui.saco.lblXSG1)),
        comprimento(VELMORA_CONTROLE(m_ui.saco.nudUSObst1TrimSG2), 1.0, 52).limites(0, 100),
        rotulo("x", VELMORA_CONTROLE(m_ui.saco.lblXSG2)),
        comprimento(VELMORA_CONTROLE(m_ui.saco.nudUSObst1TrimSG3), 1.0, 52).limites(0, 100),
        unidade(VELMORA_CONTROLE(m_ui.saco.Label248)), rotulo("DMSG:", VELMORA_CONTROLE(m_ui.saco.Label254)),
        rotulo("10,0", VELMORA_CONTROLE(m_ui.saco.lblDMSG)), rotulo("mm", VELMORA_CONTROLE(m_ui.saco.Label256)),
        rotulo("I.G.:", VELMORA_CONTROLE(m_ui.saco.Label253)),
        rotulo("6,0", VELMORA_CONTROLE(m_ui.saco.lblObstIGDMSG)), rotulo(QString(), VELMORA_CONTROLE(m_ui.saco.lblFlagGemelarSG)),
        linha(), rotulo("Trofoblasto: inserção", VELMORA_CONTROLE(m_ui.saco.Label250)),
        listaFixa(VELMORA_CONTROLE(m_ui.saco.cbUSObst1TrimTrofoblasto), "não citar|posterior|anterior", 90),
        linha(), caixa(VELMORA_CONTROLE(m_ui.saco.chbUSObst1TrimSGSemDescolamento), "sem sinais de descolamento ovular").normal(),
        linha(), caixa(VELMORA_CONTROLE(m_ui.saco.chbUSObst1TrimSGComDescolamento), "área de descolamento medindo"),
        comprimento(VELMORA_CONTROLE(m_ui.saco.nudUSObst1TrimDescolamento1), 1.0, 48).limites(0, 100).desabilitada().naMensagem("área de descolamento"),
        rotulo("x", VELMORA_CONTROLE(m_ui.saco.lblXDescolamento1)).desabilitada(),
        comprimento(VELMORA_CONTROLE(m_ui.saco.nudUSObst1TrimDescolamento2), 1.0, 48).limites(0, 100).desabilitada().naMensagem("área de descolamento"),
        rotulo("x", VELMORA_CONTROLE(m_ui.saco.lblXDescolamento2)).desabilitada(),
        comprimento(VELMORA_CONTROLE(m_ui.saco.nudUSObst1TrimDescolamento3), 1.0, 48).limites(0, 100).desabilitada().naMensagem("área de descolamento"),
        unidade(VELMORA_CONTROLE(m_ui.saco.Label4)).desabilitada(),
        linha(),
        caixa(VELMORA_CONTROLE(m_ui.saco.chbUSObst1TrimAbortamentoIncompleto), "ABORTAMENTO INCOMPLETO: cavidade uterina preenchida por restos ovulares"),
    });
    // The nuchal translucency has two levels of dependence. Its value, its closing note and the
    // trisomy risk box start disabled because the translucency box is unticked; the two risk
    // numbers are disabled as well, because the risk box is unticked in its turn. A rule that
    // opens the first level has to look at the risk box before it opens the second.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbObst1TrimEmbriao), QStringLiteral("Embrião"), {
        caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimEmbriaoIndetectavel), "não identificado no presente exame"),
        linha(), rotulo("Comprimento cabeça-nádegas (CCN):", VELMORA_CONTROLE(m_ui.embriao.lblComprimento)),
        comprimento(VELMORA_CONTROLE(m_ui.embriao.nudUSObst1TrimCCN), 1.0, 52).limites(0, 250),
        unidade(VELMORA_CONTROLE(m_ui.embriao.Label245)), rotulo("I.G.:", VELMORA_CONTROLE(m_ui.embriao.Label252)),
        rotulo("7,1", VELMORA_CONTROLE(m_ui.embriao.lblUSObstIGCCN)),
        linha(), rotulo("BCF presentes com frequência de ", VELMORA_CONTROLE(m_ui.embriao.Label244)),
        numerico(VELMORA_CONTROLE(m_ui.embriao.nudUSObst1TrimBPM), "145", 0, 52).limites(0, 250),
        rotulo("bpm", VELMORA_CONTROLE(m_ui.embriao.Label246)),
        caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimBCF_Indetectavel), "BCF indetectável"),
        linha(), caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimMovimentacaoAtiva), "movimentação ativa"),
        caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimVesiculaVitelina), "citar vesícula vitelina normal").marcada(),
        linha(), Linhas::grupo("AdvGroupBox2", "Morfologia").com(kLarguraDaColuna - 16),
            rotulo("Osso nasal:", VELMORA_CONTROLE(m_ui.embriao.Label17)),
            listaFixa(VELMORA_CONTROLE(m_ui.embriao.cbObst1OssoNasal), "não citar|presente|ausente", 90),
            linha(), caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimCitarMembrosNormais), "citar membros normais"),
            caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimCitarGlobosOcularesNormais), "citar globos oculares normais"),
            linha(), caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimCitarInsercaoNormalDoCordao), "citar inserção normal do cordão"),
            caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimCitarCerebroNormal), "citar cérebro normal"),
            linha(), caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimCitarEstomagoNormal), "citar estômago normal"),
        fim(),
        linha(), Linhas::grupo("AdvGroupBox1", "TN"),
            caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimCitarTranslucencia), "citar translucência nucal:"),
            numerico(VELMORA_CONTROLE(m_ui.embriao.nudUSObst1TrimTranslucencia), "1,0", 1, 52).limites(0, 10).desabilitada(),
            rotulo("mm", VELMORA_CONTROLE(m_ui.embriao.Label5)).desabilitada(),
            linha(),
            caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimCitarObservacaoDeTranslucencia), "incluir observação no final do laudo (vide configurações do US Obstétrico)")
                         .marcada().desabilitada(),
            linha(),
            caixa(VELMORA_CONTROLE(m_ui.embriao.chbUSObst1TrimCitarRiscoParaTrissomia), "citar risco para trissomia do 21:").desabilitada(),
            linha(20), rotulo("risco basal para a idade materna: 1/", VELMORA_CONTROLE(m_ui.embriao.Label19)).desabilitada(),
            numerico(VELMORA_CONTROLE(m_ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna), "1000", 0, 80).limites(0, 999999999).desabilitada()
                .naMensagem("risco basal para a idade materna"),
            linha(20), rotulo("risco corrigido pela TN: 1/", VELMORA_CONTROLE(m_ui.embriao.Label20)).desabilitada(),
            numerico(VELMORA_CONTROLE(m_ui.embriao.nudUSObst1TrimRiscoParaTrissomiaPelaTN), "1000", 0, 80).limites(0, 999999999).desabilitada()
                .naMensagem("risco corrigido pela TN"),
        fim(),
    });
    // clang-format on
    construirBiometria(adicionarPainel(g, PAINEL(m_ui.paineis.gbBiometriaFetal), QStringLiteral("Biometria fetal")));
    // clang-format off
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbIndicesObstetricos), QStringLiteral("Índices"), {
        caixa(VELMORA_CONTROLE(m_ui.indices.chbObstCitarIC), "Índice cefálico").marcada().com(130),
        rotulo("75,00", VELMORA_CONTROLE(m_ui.indices.lblIC)),
        linha(), caixa(VELMORA_CONTROLE(m_ui.indices.chbObstCitarRelacaoCCCA), "Relação CC/CA").marcada().com(130),
        rotulo("1,10", VELMORA_CONTROLE(m_ui.indices.lblRelacaoCCCA)),
        linha(), caixa(VELMORA_CONTROLE(m_ui.indices.chbObstCitarRelacaoCFCA), "Relação  CF/CA").marcada().com(130),
        rotulo("22,00", VELMORA_CONTROLE(m_ui.indices.lblRelacaoCFCA)),
        linha(), caixa(VELMORA_CONTROLE(m_ui.indices.chbObstCitarRelacaoCFDBP), "Relação  CF/DBP").com(130),
        rotulo("73,33", VELMORA_CONTROLE(m_ui.indices.lblRelacaoCFDBP)),
        linha(), caixa(VELMORA_CONTROLE(m_ui.indices.chbObstCitarRelacaoCFCC), "Relação  CF/CC").com(130),
        rotulo("20,00", VELMORA_CONTROLE(m_ui.indices.lblRelacaoCFCC)),
        linha(),
        caixa(VELMORA_CONTROLE(m_ui.indices.chbCitarValoresNormaisIndicesObstetricos), "citar no laudo os valores normais após cada índice").marcada(),
    });
    // The weight is in grams whichever unit the lengths use, so foraDaTrocaDeUnidade keeps it out
    // of the change between mm and cm. It depends on the measures all the same, which is why
    // recalcularTudo follows a change of unit.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbPesoFetal), QStringLiteral("Peso fetal"), {
        caixa(VELMORA_CONTROLE(m_ui.peso.chbObstCitarPeso), "Peso estimado em").marcada(),
        numerico(VELMORA_CONTROLE(m_ui.peso.nudObstPeso), "706,8", 1, 70).limites(-1, 8000).foraDaTrocaDeUnidade(),
        rotulo("g", VELMORA_CONTROLE(m_ui.peso.Label226)),
        botao(VELMORA_CONTROLE(m_ui.peso.btCurvaDePesoFetal), "Curva de peso", 110),
        linha(), caixa(VELMORA_CONTROLE(m_ui.peso.chbInserirGraficoNoLaudo), "inserir curva de peso no fim do laudo"),
    });
    // The initial grade "II" appears again at the end of this method, where the list is registered
    // for its red mark; the two texts must stay equal. The thickness box gets its tick from the
    // settings later.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbPlacenta), QStringLiteral("Placenta"), {
        rotulo("inserção", "Label227").com(50),
        listaFixa(VELMORA_CONTROLE(m_ui.placenta.cbObstPlacentaInsercao), kInsercoesDaPlacenta, 170),
        rotulo("grau", "Label228"), lista(VELMORA_CONTROLE(m_ui.placenta.cbObstPlacentaGrau), "0|I|II|III", 52).itemInicial("II"),
        rotulo("de Grannun", "Label229"),
        linha(), caixa(VELMORA_CONTROLE(m_ui.placenta.chbCitarEspessuraPlacentaria), "citar espessura:").marcada(),
        comprimento(VELMORA_CONTROLE(m_ui.placenta.nudObstPlacentaEspessura), 3.0, 52).limites(0, 250).naMensagem("espessura placentária"),
        unidade(VELMORA_CONTROLE(m_ui.placenta.Label230)),
    });
    // The three volume choices are radio buttons in spite of their chb names, so choosing one
    // releases the others. The ILA value starts disabled because its box starts unticked.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbLiquidoAmniotico), QStringLiteral("Líquido amniótico"), {
        bloco(), radio(VELMORA_CONTROLE(m_ui.liquido.chbObstLiqAmnioticoNormal), "volume normal").marcada(),
        caixa(VELMORA_CONTROLE(m_ui.liquido.chbObstCitarILA), "citar ILA = "),
            numerico(VELMORA_CONTROLE(m_ui.liquido.nudObstILA), "30,0", 1, 60).limites(0, 250).desabilitada(),
            linha(), radio(VELMORA_CONTROLE(m_ui.liquido.chbObstLiqAmnioticoReduzido), "volume reduzido"), linha(),
            radio(VELMORA_CONTROLE(m_ui.liquido.chbObstLiqAmnioticoAumentado), "volume aumentado"),
        fim(),
    });
    // Normal development can be concluded from the start, while the conclusions on translucency,
    // Doppler and morphology begin disabled. A change of subtype unticks all four, so a conclusion
    // ticked for one kind of exam is not carried over to another.
    painelDaTabela(*this, g, PAINEL(m_ui.paineis.gbObstConclusao), QStringLiteral("Conclusão"), {
        caixa(VELMORA_CONTROLE(m_ui.conclusao.chbConcluirDesenvolvimentoNormal), "Concluir DESENVOLVIMENTO como NORMAL"),
        linha(),
        caixa(VELMORA_CONTROLE(m_ui.conclusao.chbConcluirTranslucenciaNucalComoNormal), "Concluir TRANSLUCÊNCIA NUCAL como NORMAL").desabilitada(),
        linha(),
        caixa(VELMORA_CONTROLE(m_ui.conclusao.chbConcluirDopplerObstetricoComoNormal), "Concluir DOPPLER como NORMAL").desabilitada(),
        linha(), caixa(VELMORA_CONTROLE(m_ui.conclusao.chbConcluirMorfologiaNormal), "Concluir MORFOLOGIA como NORMAL").desabilitada(),
    });
    // clang-format on
    g->ajustarAltura();

    // Needs the list to exist, so it follows the placenta panel; the text is the list's own
    // initial item.
    registrarListaVermelha(m_ui.placenta.cbObstPlacentaGrau, QStringLiteral("II"));
}

void TFormObstetrico::construirBiometria(TCategoryPanel *painel)
{
    // The main six, each with its age and its box for the age by biometry, then the further
    // measures of the morphological exam in a box of their own.
    TabelaDeControles principais, opcionais = {linha(), bloco(VELMORA_CONTROLE(m_ui.paineis.gbBiometriaOpcional))};
    // The same index serves the table of measures and m_medidas, so both share the order of the
    // enum and the rest of the form can write m_medidas[MF::CC]. The constructor connects the
    // chart buttons of CC, DBP, CA and Femur, so those four rows of the table have to name a
    // curva, or no button is made for them.
    for (int i = 0; i < MF::kQuantas; ++i) {
        const MF::Linha &m = MF::Tabela()[i];
        ControlesDaMedida &c = m_medidas[i];
        // The two rows are const and are copied into a LinhaDeControle before widths, ticks or
        // limits are added, so the same pair serves either branch. The function needs its Linhas::
        // prefix because the local name caixa already hides it on this line.
        const auto caixa = Linhas::caixa(VinculoDeControle::chamado(c.citar, QLatin1String(m.caixa)), QString::fromUtf8(m.legenda));
        const auto campo = comprimento(VinculoDeControle::chamado(c.campo, QLatin1String(m.campo)), m.padraoCm, 52);
        // The further measures start unticked with their fields disabled and accept 0 to 400; the
        // main six start ticked and open. Where the table row names a setting in sempreCitar,
        // aplicarCaixasDasConfiguracoes replaces that tick afterwards.
        if (!MF::principal(MF::Medida(i))) {
            // clang-format off
            opcionais.insert(opcionais.end(), {linha(), LinhaDeControle(caixa).com(230), LinhaDeControle(campo).limites(0, 400).desabilitada(),
                                               unidade(QLatin1String(m.rotuloDaUnidade)).desabilitada()});
            // clang-format on
            continue;
        }
        // clang-format off
        principais.insert(principais.end(), {
            linha(), LinhaDeControle(caixa).marcada().com(60), campo, unidade(QLatin1String(m.rotuloDaUnidade)),
            rotulo("I.G.:", QLatin1String(m.rotuloIG)),
            rotulo(QString(), VinculoDeControle::chamado(c.idade, QLatin1String(m.rotuloDaIdade))).com(34),
            Linhas::caixa(VinculoDeControle::chamado(c.incluirNaIG, QLatin1String(m.incluirNaIG)), "incluir no cálculo da I.G.").marcada(),
        });
        // clang-format on
        if (m.curva)
            principais.push_back(botao(VinculoDeControle::chamado(c.curva, QLatin1String(m.curva)), "Curva", 60));
    }
    // One builder makes both tables, so its content height grows as it goes: read after the first
    // table it gives the conventional height, read after the second it covers everything. With the
    // tables swapped, the conventional height would include the further measures and leave an
    // empty gap when they are hidden.
    TConstrutorDeSecao construtor(*this, painel->corpo());
    construtor.construir(principais);
    const int alturaConvencional = construtor.alturaDoConteudo();
    // Closes the block opened in the first row of opcionais. It can be added only after the loop,
    // which puts the measures inside that block.
    opcionais.push_back(fim());
    construtor.construir(opcionais);
    // The two heights stay with the panel as properties, and the layout methods read them back
    // under these same names at each change of subtype. Under a misspelt name Qt returns an
    // invalid value, whose toInt() is 0, and the panel would lose its height.
    painel->setProperty("alturaConvencional", TCategoryPanel::kAlturaRecolhida + alturaConvencional);
    painel->setProperty("alturaMorfologica", TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
    painel->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + alturaConvencional);
    registrarPainelExpansivel(painel, EstadoNoReset::Expandido);
}

// ---- Settings and life cycle --------------------------------------------------------------------

void TFormObstetrico::Le_Configuracoes_do_Arquivo_INI()
{
    // Comes first because it also corrects the texts of the limits: the hints below quote those
    // texts, so they show a default where the file held something that is no number. m_limites
    // keeps the same limits as numbers.
    m_limites = Le_Secao_ConfiguracoesUSObstetrico();
    const auto dica = [](QLabel *rotulo, const QString &min, const QString &max) {
        rotulo->setToolTip(QStringLiteral("normal de ") + min + QStringLiteral(" a ") + max);
    };
    // With "70" and "86" the hint reads "normal de 70 a 86". The ratios CC/CA and CF/CC get none,
    // as the section holds no limits for them.
    dica(m_ui.indices.lblIC, IndiceCefalicoMin, IndiceCefalicoMax);
    dica(m_ui.indices.lblRelacaoCFCA, RelacaoCF_CAmin, RelacaoCF_CAmax);
    dica(m_ui.indices.lblRelacaoCFDBP, RelacaoCF_DBPmin, RelacaoCF_DBPmax);
    definirSeparadorDeParagrafos(Secao_ConfiguracoesUSObstetrico().separadorDeParagrafos());
}

void TFormObstetrico::lblConfiguracoesClick()
{
    // Hands over the global pointer of the settings window, which is null while no such window is
    // open.
    Abre_Janela_de_Configuracoes(FormConfigUSObstetrico);
}

// Sets the boxes in both directions: a setting that is off unticks a box the physician had ticked.
// It therefore belongs to the creation and the reset of the form, its two callers here, and not to
// moments in which an exam is being filled in.
void TFormObstetrico::aplicarCaixasDasConfiguracoes()
{
    const TSecaoDeConfiguracoes &s = Secao_ConfiguracoesUSObstetrico();
    // clang-format off
    const std::pair<QCheckBox *, const QString *> caixas[] = {
        {m_ui.dum.chbCitarDUM, &CitarDUMNosLaudosObstetricos}, {m_ui.dum.chbCitarDPPpelaDUM, &CitarDPPNosLaudosObstetricos},
        {m_ui.placenta.chbCitarEspessuraPlacentaria, &CitarSempreEspessuraDaPlacenta},
        {m_ui.cordao.chbObstCordaoNormal, &CitarSempreCordaoUmbilicalNormal},
        {m_ui.indices.chbCitarValoresNormaisIndicesObstetricos, &CitarValoresNormaisIndicesObstetricos},
    };
    // clang-format on
    for (const auto &[caixa, global] : caixas)
        caixa->setChecked(s.ligada(*global));
    // A row of the table without a sempreCitar setting has a null pointer there, and its box keeps
    // the state it has.
    for (int i = 0; i < MF::kQuantas; ++i)
        if (const QString *sempre = MF::Tabela()[i].sempreCitar)
            m_medidas[i].citar->setChecked(s.ligada(*sempre));
}

// Brings a newly built form to its starting state. The settings' ticks come before recalcularTudo,
// so the calculation sees the boxes as they will be shown, and the D.U.M. handler runs after it.
void TFormObstetrico::aoCriar()
{
    aplicarCaixasDasConfiguracoes();
    // The table draws this label as "I.G. corrigida.:", with one more full stop. The report
    // recognises the absence of a corrected age by the exact caption set here, so the text must
    // match to the letter here, in reiniciarFormulario and in aposReiniciar.
    m_ui.dum.lblIG_Corrigida->setText(QStringLiteral("I.G. corrigida:"));
    m_ui.gemelar.lblFlagGemelar->setText(QString());
    m_ui.saco.lblFlagGemelarSG->setText(QString());
    colorirGrupos(0);
    recalcularTudo();
    dtpDUMObstetricoChange();
}

void TFormObstetrico::aposAplicarConfiguracoes()
{
    // The unit switch rewrote the measures; the labels and the weight follow them.
    recalcularTudo();
    // Entered only if ajustarExcecoesDeUnidade ran since the last time. Saving settings that leave
    // the unit alone, a new title for instance, must not overwrite what the twins' stores hold.
    // The flag is cleared here, so one change of unit rewrites them once.
    if (m_unidadeTrocada) {
        // The twins' stores start again from the measures in the new unit.
        m_unidadeTrocada = false;
        // Both replicas are first brought to the unit now in use and then stored for concepts 1
        // and 2. This comes after recalcularTudo, so the labels and the weight on the form already
        // agree with the converted measures.
        for (TReplicaDoConcepto &r : m_replicas)
            r.medidasNaUnidade(Indice_de_Reinicializacao_de_Valores_mm_ou_cm);
        guardarConcepto(1);
        guardarConcepto(2);
    }
}

void TFormObstetrico::reiniciarFormulario()
{
    // The settings' boxes and the organ boxes set by the subtype rule are different controls, so
    // neither step undoes the other.
    aplicarCaixasDasConfiguracoes();
    m_ui.dum.lblIG_Corrigida->setText(QStringLiteral("I.G. corrigida:"));
    // Run by name even if the subtype is still the same: the rule also unticks the conclusions and
    // ticks the organs from the settings again, which a reset needs in any case. Putting the same
    // entry back into a combo box emits no change signal, so waiting for one would not do.
    interlocks().executar(QStringLiteral("cbUsObstetricoSubtipoChange"));
}

void TFormObstetrico::aposReiniciar()
{
    // The reset's own values where they differ from the form as drawn.
    m_ui.embriao.nudUSObst1TrimBPM->setText(QStringLiteral("155"));
    // The labels and the weight from the reset measures (never a weight that matches neither formula).
    recalcularTudo();
    // Follows recalcularTudo, the same order as in aoCriar. The bare caption is put back only
    // after this call, so it stands whatever the handler wrote into the label.
    dtpDUMObstetricoChange();
    // No corrected age until the physician asks for one (the report reads the bare caption so).
    m_ui.dum.lblIG_Corrigida->setText(QStringLiteral("I.G. corrigida:"));
    Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
}

void TFormObstetrico::ajustarExcecoesDeUnidade(const QString &unidade)
{
    // Raised before the unit is examined, so it is set even for a unit that is neither cm nor mm
    // and leaves at the return below. aposAplicarConfiguracoes reads and clears it.
    m_unidadeTrocada = true;
    const bool cm = unidade == QLatin1String("cm");
    const bool mm = unidade == QLatin1String("mm");
    if (!cm && !mm)
        return;
    // The limits are lengths in millimetres, the same in both units.
    for (int i = 0; i < MF::kQuantas; ++i) {
        // A maximoCm of 12 sets the limit to 120 whichever unit is chosen. A row with 0 has no
        // limit of its own and keeps the one its field already has.
        const MF::Linha &m = MF::Tabela()[i];
        TCampoNumerico *c = m_medidas[i].campo;
        if (m.maximoCm > 0)
            c->definirMaximo(m.maximoCm * 10);
        // The fine measures keep the same resolution in both units: a step of 0.01 cm is 0.1 mm,
        // so 2 decimals in cm become 1 in mm.
        if (m.fina)
            cm ? c->definirDecimal(2, 0.01) : c->definirDecimal(1, 0.1);
    }
    const auto [sg1, sg2, sg3] = medidasDoSaco();
    // The crown-rump length and the three sac diameters are not in the table of measures, so they
    // get the fine steps here. The limit of 100 also replaces the 250 with which the crown-rump
    // field was built.
    for (TCampoNumerico *c : {m_ui.embriao.nudUSObst1TrimCCN, sg1, sg2, sg3}) {
        cm ? c->definirDecimal(2, 0.01) : c->definirDecimal(1, 0.1);
        c->definirMaximo(100);
    }
}

// ---- Layout by subtype --------------------------------------------------------------------------

bool TFormObstetrico::primeiroTrimestre() const
{
    // Compares with the text of entry 0 and not with an index of the list, so it agrees with the
    // tests in cbUsObstetricoSubtipoChange.
    return m_ui.gemelar.cbUsObstetricoSubtipo->currentText() == Subtipos().at(0);
}

// Moves the form to the chosen subtype in three stages: it unticks findings and conclusions that
// belong to the previous kind of exam, lets one Reposiciona method swap the panels and tick the
// organs, and finally runs the rules that depend on those ticks. The ducto venoso is ticked for
// the first trimester and unticked for the other two.
void TFormObstetrico::cbUsObstetricoSubtipoChange()
{
    // clang-format off
    desmarcar({m_ui.saco.chbUSObst1TrimAbortamentoIncompleto, m_ui.embriao.chbUSObst1TrimEmbriaoIndetectavel, m_ui.embriao.chbUSObst1TrimCitarTranslucencia,
               m_ui.conclusao.chbConcluirDesenvolvimentoNormal, m_ui.conclusao.chbConcluirMorfologiaNormal,
               m_ui.conclusao.chbConcluirDopplerObstetricoComoNormal,
               m_ui.conclusao.chbConcluirTranslucenciaNucalComoNormal, m_ui.utero.chbUteroNoduloUnico});
    // clang-format on
    m_ui.doppler.chbDuctoVenoso->setChecked(primeiroTrimestre());
    // The three tests exclude one another, since the texts differ, so at most one layout runs. A
    // text equal to none of them leaves the panels as they are.
    const QString subtipo = m_ui.gemelar.cbUsObstetricoSubtipo->currentText();
    if (subtipo == Subtipos().at(1))
        Reposiciona_Boxes_no_US_Obst_23_Trim();
    if (subtipo == Subtipos().at(2))
        Reposiciona_Boxes_no_US_Obst_23_Trim_Morfologico();
    if (subtipo == Subtipos().at(0))
        Reposiciona_Boxes_no_US_Obst_1_Trim();
    // Both rules run after the layout because their boxes have just been set by code: the ducto
    // venoso above and the organs in aplicarOrgaosACitar. QAbstractButton::setChecked emits
    // toggled but not clicked, so a rule tied to a click would not start by itself.
    interlocks().executar(QStringLiteral("chbIncluirDopplerObstetricoClick"));
    interlocks().executar(QStringLiteral("chbObstColunaNormalClick"));
}

std::vector<TCategoryPanel *> TFormObstetrico::paineisDoPrimeiroTrimestre() const
{
    // The first three panels are in group D and the other two in group E, so a change of subtype
    // alters both columns. The panels for the D.U.M., the Doppler and the conclusion are in
    // neither this list nor paineisTardios and therefore stay visible in all subtypes.
    return {m_ui.paineis.gbObst1TrimViaDeAvaliacao, m_ui.paineis.gbObst1TrimUtero, m_ui.paineis.gbObst1TrimAnexos,
            m_ui.paineis.gbObst1TrimSacoGestacional, m_ui.paineis.gbObst1TrimEmbriao};
}

std::vector<TCategoryPanel *> TFormObstetrico::paineisTardios() const
{
    // Shared by the conventional and the morphological exam, which differ in the box of further
    // measures inside the biometry panel and in the organs ticked. A new panel of later pregnancy
    // must be added here, or it would also show in the first trimester.
    return {m_ui.paineis.gbPosicaoApresentacao, m_ui.paineis.gbMorfologiaFetal,    m_ui.paineis.gbVitalidadeFetal, m_ui.paineis.gbCordao,
            m_ui.paineis.gbBiometriaFetal,      m_ui.paineis.gbIndicesObstetricos, m_ui.paineis.gbPesoFetal,       m_ui.paineis.gbPlacenta,
            m_ui.paineis.gbLiquidoAmniotico};
}

void TFormObstetrico::mostrarPaineis(const std::vector<TCategoryPanel *> &mostrar, const std::vector<TCategoryPanel *> &ocultar)
{
    // Hiding comes first, so a panel named in both lists would end up visible.
    for (TCategoryPanel *p : ocultar)
        p->setVisible(false);
    for (TCategoryPanel *p : mostrar)
        p->setVisible(true);
    // The heights are worked out from the inside outwards: first the two groups, whose visible
    // panels have changed, then the back panel behind them.
    CategoryPanelGroupD->ajustarAltura();
    CategoryPanelGroupE->ajustarAltura();
    ajustarPainelDeFundo();
}

void TFormObstetrico::Reposiciona_Boxes_no_US_Obst_1_Trim()
{
    // Needs no step for the biometry panel, which is hidden as a whole; its height is set when one
    // of the later subtypes is chosen.
    mostrarPaineis(paineisDoPrimeiroTrimestre(), paineisTardios());
    aplicarOrgaosACitar(Orgaos_a_Citar_No_US_Obst_1_Trim, true);
}

void TFormObstetrico::Reposiciona_Boxes_no_US_Obst_23_Trim()
{
    // The further measures are hidden and the panel's height is set before mostrarPaineis, because
    // that call adds up the heights of the groups. In the opposite order the column would keep the
    // room of the morphological exam.
    auto *biometria = m_ui.paineis.gbBiometriaFetal;
    m_ui.paineis.gbBiometriaOpcional->setVisible(false);
    biometria->definirAlturaExpandida(biometria->property("alturaConvencional").toInt());
    mostrarPaineis(paineisTardios(), paineisDoPrimeiroTrimestre());
    aplicarOrgaosACitar(Orgaos_a_Citar_No_US_Obst_3_Trim_Convencional, false);
}

void TFormObstetrico::Reposiciona_Boxes_no_US_Obst_23_Trim_Morfologico()
{
    // The counterpart of the conventional layout, with the further measures shown and the greater
    // of the two heights that construirBiometria stored. Both layouts must set visibility and
    // height, since the user may go from either to the other.
    auto *biometria = m_ui.paineis.gbBiometriaFetal;
    m_ui.paineis.gbBiometriaOpcional->setVisible(true);
    biometria->definirAlturaExpandida(biometria->property("alturaMorfologica").toInt());
    mostrarPaineis(paineisTardios(), paineisDoPrimeiroTrimestre());
    aplicarOrgaosACitar(Orgaos_a_Citar_No_US_Obst_3_Trim_Morfologico, false);
}

// Ticks the boxes whose code occurs in lista and unticks the rest, so an empty list clears them
// all. A later-pregnancy list with "col" and "cran" ticks spine and skull and clears the other
// sixteen. The search is for a piece of text, case-sensitive, so no code may be part of another: a
// new code "ran" would also be found in "cran".
void TFormObstetrico::aplicarOrgaosACitar(const QString &lista, bool primeiro)
{
    // The organ codes of the settings lists and the boxes they tick.
    using Orgao = std::pair<const char *, QCheckBox *>;
    // clang-format off
    const Orgao doPrimeiroTrimestre[] = {
        {"sac", m_ui.saco.chbUSObst1TrimCitar_o_SG}, {"ves", m_ui.embriao.chbUSObst1TrimVesiculaVitelina},
        {"mem", m_ui.embriao.chbUSObst1TrimCitarMembrosNormais}, {"ins", m_ui.embriao.chbUSObst1TrimCitarInsercaoNormalDoCordao},
        {"cer", m_ui.embriao.chbUSObst1TrimCitarCerebroNormal}, {"est", m_ui.embriao.chbUSObst1TrimCitarEstomagoNormal},
        {"glo", m_ui.embriao.chbUSObst1TrimCitarGlobosOcularesNormais},
    };
    // Some codes occur in both tables and mean different boxes: "ves" is the gallbladder here and
    // the yolk sac in the first trimester. This is why the caller must say through primeiro which
    // table applies.
    const Orgao fetais[] = {
        {"col", m_ui.morfologia.chbObstColunaNormal}, {"cran", m_ui.morfologia.chbObstCranioNormal},
        {"cer", m_ui.morfologia.chbObstCerebroNormal}, {"fac", m_ui.morfologia.chbObstFaceNormal},
        {"tor", m_ui.morfologia.chbObstToraxNormal}, {"pul", m_ui.morfologia.chbObstPulmaoNormal},
        {"cor", m_ui.morfologia.chbObstCoracaoNormal}, {"vas", m_ui.morfologia.chbObstVasosDaBaseNormais},
        {"est", m_ui.morfologia.chbObstEstomagoNormal}, {"fig", m_ui.morfologia.chbObstFigadoNormal},
        {"ves", m_ui.morfologia.chbObstVesiculaBiliarNormal}, {"alc", m_ui.morfologia.chbObstAlcasNormais},
        {"rim", m_ui.morfologia.chbObstRimNormal}, {"bex", m_ui.morfologia.chbObstBexigaNormal},
        {"par", m_ui.morfologia.chbObstParedeAbdominalNormal}, {"gen", m_ui.morfologia.chbObstGenitaliaExternaNormal},
        {"mem", m_ui.morfologia.chbObstMembrosNormal}, {"fal", m_ui.morfologia.chbObstFalangeDoQuintoDedoNormal},
    };
    // clang-format on
    for (const auto &[codigo, caixa] : primeiro ? std::span<const Orgao>(doPrimeiroTrimestre) : std::span<const Orgao>(fetais))
        caixa->setChecked(lista.contains(QLatin1String(codigo)));
}

// ---- Small helpers ------------------------------------------------------------------------------

void TFormObstetrico::habilitar(std::initializer_list<QWidget *> controles, bool habilitado)
{
    for (QWidget *c : controles)
        c->setEnabled(habilitado);
}

void TFormObstetrico::desmarcar(std::initializer_list<QAbstractButton *> caixas)
{
    // Takes check boxes and radio buttons alike. Qt keeps the chosen button of an exclusive group
    // checked, so this cannot clear a selected radio button of such a group; another one has to be
    // chosen instead.
    for (QAbstractButton *c : caixas)
        c->setChecked(false);
}

bool TFormObstetrico::confirmar(const QString &texto) const
{
    // Adds the closing question itself, so callers pass just the statement to be confirmed. Yes is
    // the default button, and any answer other than ID_SIM counts as no.
    return Exibir_Mensagem_Popup_mbYesNo(texto + QStringLiteral("\n\nDe acordo?"), QStringLiteral("Confirmação"), BotaoPadrao::Sim) == ID_SIM;
}
