/*
 * Builds the exam form for thyroid, neck and salivary glands from tables of controls, and ties the
 * controls together with interlock rules that enable, disable or untick one when another changes.
 * The constructor makes the panels, then the controls, then the rules, because rules find controls
 * by name. Repeated boxes (nodules, glands) return their rows and their rules together, so both
 * use the same names. Handlers and builders share the control pointers in ControlesDoLaudo,
 * nodulos and glandulas. Settings act when the section is read, at creation or reset, and when the
 * appearance is applied, which also refills the pattern lists.
 */
#include "Form_Tireoide.h"

#include "Form_Tireoide_Laudo.h"

#include "Comum/Configuracoes.h"
#include "ConfigTireoide.h"
#include "ConfigTireoide_Secao.h"
#include "FormImagemSitiosNodais.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/TabelaDeControles.h"
#include "Ostrak_RotinasGerais.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

using namespace Linhas;

namespace {

// Width in pixels of both panel groups. Boxes inside them are sized from it: 946 - 14 = 932 for a
// box that spans a panel, and 946 - 28 = 918 for the nodule details, which lie one box deeper.
constexpr int kLarguraDosPaineis = 946;
// Caption colour of a box whose nodule or gland is being described; the grey below marks a nodule
// that is not.
const QColor kTituloAtivo(128, 0, 0);
const QColor kTituloInativo(128, 128, 128);

const QString kContornos = QStringLiteral("contornos regulares|contornos lobulados|contornos microlobulados|contornos irregulares");
const QString kVascularizacao =
    QStringLiteral("exclusivamente periférica|predominantemente periférica|periférica e central|predominantemente central|indetectável");
// Has to match one of the items of kVascularizacao letter for letter, since it names the item that
// those lists start on.
const QString kVascularizacaoInicial = QStringLiteral("periférica e central");
const QString kNiveisNodais = QStringLiteral("sítio nodal IA|sítio nodal IB|sítio nodal IIA|sítio nodal IIB|sítio nodal III|sítio nodal IV|"
                                             "sítio nodal VA|sítio nodal VB|sítio nodal VI|sítio nodal VII");
// The calcification lists as the form is drawn; the first paint fills them from the settings.
const QString kCalcificacoesDoDesenho = QStringLiteral("não citar|sem calcificações|com calcificações puntiformes centrais|"
                                                       "com calcificações grosseiras|com calcificações periféricas em \"casca de ovo\"");
const QString kLadosDeAumento = QStringLiteral("bilateralmente|à direita|à esquerda");
const QString kLadosDeNodulo = QStringLiteral("esquerda|direita");

// The list builders take their items as one text with "|" between them, so the separator cannot be
// part of an item.
QString juntar(const QStringList &l)
{
    return l.join(QLatin1Char('|'));
}

// A length of the thyroid form: up to 100 in the form's unit.
LinhaDeControle medida(const VinculoDeControle &controle, double padraoCm, int largura = 48)
{
    return comprimento(controle, padraoCm, largura).limites(0.0, 100.0);
}

// The gland names of the controls, their group boxes, captions and the names of their labels.
struct GlandulaDaTabela {
    // Goes into the name of each control of the gland: "rb" + "Parotidas" + "Normais" gives
    // rbParotidasNormais. glandulaSalivar also compares it to decide which extra options the gland
    // has, so renaming it changes more than a caption.
    const char *nome;
    const char *grupo;
    // Shown to the user and accented, hence decoded with fromUtf8 where it is used; nome and grupo
    // are plain object names.
    const char *titulo;
    // The calibre unit, the calculus unit, the ectasia "à", the nodule's "x", "x" and unit,
    // "calcificações:" and the nodule's "à".
    QStringList rotulos;
};

// clang-format off
const GlandulaDaTabela kGlandulas[3] = {
    {.nome = "Parotidas", .grupo = "GroupBox122", .titulo = "Parótidas",
     .rotulos = {"Label618", "Label619", "Label632", "Label621", "Label622", "Label623", "Label624", "Label620"}},
    {.nome = "Submandibulares", .grupo = "GroupBox123", .titulo = "Submandibulares",
     .rotulos = {"Label625", "Label626", "Label633", "Label627", "Label628", "Label629", "Label630", "Label631"}},
    {.nome = "Sublinguais", .grupo = "gbSublinguais", .titulo = "Sublinguais",
     .rotulos = {"Label12", "Label13", "Label19", "Label14", "Label15", "Label16", "Label17", "Label18"}},
};
// clang-format on

// One line of three measures (a lobe, the isthmus): its caption, the three fields with their
// centimetre defaults, and the names of its two "x" and of its unit.
struct LinhaDeTresMedidas {
    struct Campo {
        VinculoDeControle controle;
        double padraoCm;
    };
    QString titulo;
    // In the order shown on the line, which need not be the order of the numbers in the control
    // names.
    std::array<Campo, 3> campos;
    const char *x1, *x2, *unidade;
};

// The position of each entry matters beyond the layout: the names of the isthmus' line are later
// cut by index. Its caption has no name of its own, so index 0 is the first measure and index 5
// the unit. A named control added in front of the first measure would shift those cuts.
GrupoDeControles tresMedidas(const LinhaDeTresMedidas &l)
{
    GrupoDeControles g;
    // clang-format off
    g.linhas = {rotulo(l.titulo).com(100), medida(l.campos[0].controle, l.campos[0].padraoCm), rotulo("x", QLatin1String(l.x1)),
                medida(l.campos[1].controle, l.campos[1].padraoCm), rotulo("x", QLatin1String(l.x2)),
                medida(l.campos[2].controle, l.campos[2].padraoCm), unidade(QLatin1String(l.unidade))};
    // clang-format on
    return g;
}

// The labels of one nodule's rows by their names in the form: "Mede:", the two "x", the unit,
// "calcificações:", and the TIRADS box.
struct RotulosDoNodulo {
    const char *mede, *x1, *x2, *unidade, *calcificacoes, *grupoTIRADS;
};
// Row k serves nodule k + 1. The label names follow no pattern that could be computed from the
// number, so they are listed; the nodule's rule enables the labels by these same names.
const RotulosDoNodulo kRotulosDosNodulos[6] = {
    {.mede = "Label71", .x1 = "Label68", .x2 = "Label69", .unidade = "Label70", .calcificacoes = "Label381", .grupoTIRADS = "AdvGroupBox8"},
    {.mede = "Label73", .x1 = "Label66", .x2 = "Label67", .unidade = "Label72", .calcificacoes = "Label382", .grupoTIRADS = "AdvGroupBox9"},
    {.mede = "Label77", .x1 = "Label74", .x2 = "Label75", .unidade = "Label76", .calcificacoes = "Label383", .grupoTIRADS = "AdvGroupBox10"},
    {.mede = "Label81", .x1 = "Label78", .x2 = "Label79", .unidade = "Label80", .calcificacoes = "Label384", .grupoTIRADS = "AdvGroupBox11"},
    {.mede = "Label5", .x1 = "Label2", .x2 = "Label3", .unidade = "Label4", .calcificacoes = "Label6", .grupoTIRADS = "AdvGroupBox12"},
    {.mede = "Label10", .x1 = "Label7", .x2 = "Label8", .unidade = "Label9", .calcificacoes = "Label11", .grupoTIRADS = "AdvGroupBox13"},
};

// The items of a nodule's composition, echogenicity and location lists.
struct ListasDoNodulo {
    // Each one is a single text with its items separated by "|", ready for the list builders, and
    // is shared by the six nodules.
    QString composicoes, ecogenicidades, locais;
};

// The handler that colours nodule n's TIRADS caption (registered by the form, run by the nodule's rule).
QString corDoNodulo(int n)
{
    // The nodule's rule and adicionarRegras both take the name from here, so they cannot drift
    // apart. It names a handler, not a control: nodule 1 gives AdvGroupBox1Cor, while its TIRADS
    // box is called AdvGroupBox8.
    return QStringLiteral("AdvGroupBox%1Cor").arg(n);
}

// Nodule n (1 to 6): the box that describes it, its group of details, and its rules: the box
// enables the details and unticks the multinodular description; the pattern list and the index
// field follow their own boxes while the nodule is described.
GrupoDeControles noduloDaTireoide(int n, TFormTireoide::Nodulo &d, const RotulosDoNodulo &r, const ListasDoNodulo &itens)
{
    using C = RegraDeInterlock::Condicao;
    using V = VinculoDeControle;
    // Part of each computed name: for n = 3 the switch is chbTireoideNodulo3Ativar and the first
    // measure nudTirNod3a.
    const QString k = QString::number(n);
    // Ties a member of d to the object name of its control. The rows below create the control from
    // this pair and the rules refer to it by .nome; after construction the form reads the pointer
    // from d, as adicionarRegras does with ativar and grupoTIRADS.
    const V ativar = V::chamado(d.ativar, "chbTireoideNodulo" + k + "Ativar");
    const V natureza = V::chamado(d.natureza, "cbTirNodSolidoNatureza" + k);
    const V ecogenicidade = V::chamado(d.ecogenicidade, "cbTirNodSolido" + k + "a");
    const V contornos = V::chamado(d.contornos, "cbTirNodSolido" + k + "b");
    const V localizacao = V::chamado(d.localizacao, "cbNoduloSolido" + k + "Localizacao");
    const V calcificacoes = V::chamado(d.calcificacoes, "cbTirNodSolido" + k + "Calcificacoes");
    const V medida1 = V::chamado(d.medida1, "nudTirNod" + k + "a");
    const V medida2 = V::chamado(d.medida2, "nudTirNod" + k + "b");
    const V medida3 = V::chamado(d.medida3, "nudTirNod" + k + "c");
    const V grupoTIRADS = V::chamado(d.grupoTIRADS, QLatin1String(r.grupoTIRADS));
    const V tirads = V::chamado(d.tirads, "cbUSTireoideTIRADSNodulo" + k);
    const V tomimori = V::chamado(d.tomimori, "cbUSTireoideTomimoriNodulo" + k);
    const V maisAlto = V::chamado(d.maisAltoDoQueLargo, "chbMaisAltoDoQueLargoNod" + k);
    const V paaf = V::chamado(d.sugerirPAAF, "chbSugerirPAAFNod" + k);
    const V vasc = V::chamado(d.vasc, "chbTirNodSolido" + k + "Vasc");
    const V tipoDeVasc = V::chamado(d.tipoDeVasc, "cbTirNodSolido" + k + "Vasc");
    const V ir = V::chamado(d.ir, "chbTirNodSolido" + k + "IR");
    const V campoIR = V::chamado(d.indice, "nudTirNodSolido" + k + "IR");
    // This box has no member in d and is reached by its name alone, once as a row and once in the
    // rule's list.
    const QString grupo = "gbTireoideNodulo" + k;
    const QString mede = QLatin1String(r.mede), x1 = QLatin1String(r.x1), x2 = QLatin1String(r.x2), unidadeDoNodulo = QLatin1String(r.unidade),
                  rotuloDasCalcificacoes = QLatin1String(r.calcificacoes);

    GrupoDeControles g;
    // clang-format off
    g.linhas = {
        linha(), caixa(ativar, "Descrever Nódulo " + k),
        linha(), Linhas::grupo(grupo, QString()).com(kLarguraDosPaineis - 28).contendo({
            lista(natureza, itens.composicoes, 125).mantida(), lista(ecogenicidade, itens.ecogenicidades, 150).mantida(),
            lista(contornos, kContornos, 150), listaSemTeclado(localizacao, itens.locais, 215),
            rotulo("calcificações:", rotuloDasCalcificacoes), listaQueAlarga(calcificacoes, kCalcificacoesDoDesenho, 157, 300, 157).mantida(),
            linha(), rotulo("Mede:", mede), medida(medida1, 1.0), rotulo("x", x1), medida(medida2, 1.0), rotulo("x", x2),
            medida(medida3, 1.0), unidade(unidadeDoNodulo), espaco(16),
            Linhas::grupo(grupoTIRADS, "TIRADS").contendo({listaFixa(tirads, "não citar|1|2|3|4|5", 85)}),
            Linhas::grupo(QString(), "Tomimori").contendo({listaFixa(tomimori, "não citar|I|II|III|IV", 85)}), espaco(8),
            bloco().contendo({caixa(maisAlto, "aspecto \"mais alto do que largo\""), linha(), caixa(paaf, "sugerir PAAF deste nódulo")}),
            linha(), caixa(vasc, "vascularização"), lista(tipoDeVasc, kVascularizacao, 190).itemInicial(kVascularizacaoInicial),
            espaco(16), caixa(ir, "índice de resistividade:"), indice(campoIR, QStringLiteral("0,60")).foraDaTrocaDeUnidade(),
        }),
    };
    // The pattern list and the index field are left out of the first rule's list on purpose of
    // order: they depend on their own boxes. Enabling or disabling the details comes first, and
    // then executa runs the two follow-up rules, whose condition asks for a box that is both
    // ticked and enabled. So unticking the nodule also disables the pattern list although
    // "vascularização" keeps its tick. Ticking a nodule unticks the multinodular description,
    // whose own rule unticks the six nodules in return.
    g.regras = {
        {.nome = ativar.nome + "Click", .gatilho = ativar.nome,
         .habilita = {grupo, natureza.nome, medida1.nome, medida2.nome, medida3.nome, ecogenicidade.nome, contornos.nome, localizacao.nome, vasc.nome,
                      ir.nome, calcificacoes.nome, mede, x1, x2, unidadeDoNodulo, rotuloDasCalcificacoes, tirads.nome, tomimori.nome, maisAlto.nome,
                      paaf.nome},
         .seVerdadeira = {.desmarca = {"chbTireoideMultiplosNodulosAtivar"}},
         .executa = {vasc.nome + "Click", ir.nome + "Click", corDoNodulo(n)}},
        {.nome = vasc.nome + "Click", .gatilho = vasc.nome, .condicao = C::MarcadaEHabilitada, .habilita = {tipoDeVasc.nome}},
        {.nome = ir.nome + "Click", .gatilho = ir.nome, .condicao = C::MarcadaEHabilitada, .habilita = {campoIR.nome}},
    };
    // clang-format on
    return g;
}

TFormularioDeExame::Descricao descricaoDaTireoide()
{
    // The class name and the exam code are repeated in the description of the settings window,
    // which points back to this form; change them in both places.
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormTireoide");
    d.codigoDoExame = QStringLiteral("TIREO");
    return d;
}

} // namespace

// ---- Tables ------------------------------------------------------------------------------------------

const QStringList &TFormTireoide::Subtipos()
{
    // The position counts as well as the text: Reposiciona_Boxes_da_Aba_Cervical takes neck,
    // salivary glands and thyroid as items 0, 1 and 2, and kSubtipoPadrao is an index into this
    // list. Reordering the items without those two would show the wrong panels.
    static const QStringList s = {QStringLiteral("US Cervical"), QStringLiteral("US de Glândulas Salivares"), QStringLiteral("US de Tireoide")};
    return s;
}

// The argument names the side that was removed, so the result holds the other lobe: "direita"
// gives the three thirds of the left lobe plus "istmo" and "istmo à esquerda", five items. Any
// other text than the two sides, the empty one included, gives all nine places.
QStringList TFormTireoide::Locais_de_Nodulos(const QString &loboRemovido)
{
    const QStringList esquerdo = {QStringLiteral("terço superior do lobo esquerdo"), QStringLiteral("terço médio do lobo esquerdo"),
                                  QStringLiteral("terço inferior do lobo esquerdo")};
    const QStringList direito = {QStringLiteral("terço superior do lobo direito"), QStringLiteral("terço médio do lobo direito"),
                                 QStringLiteral("terço inferior do lobo direito")};
    if (loboRemovido == QLatin1String("direita"))
        return esquerdo + QStringList{QStringLiteral("istmo"), QStringLiteral("istmo à esquerda")};
    if (loboRemovido == QLatin1String("esquerda"))
        return direito + QStringList{QStringLiteral("istmo"), QStringLiteral("istmo à direita")};
    return esquerdo + direito + QStringList{QStringLiteral("istmo"), QStringLiteral("istmo à direita"), QStringLiteral("istmo à esquerda")};
}

const QStringList &TFormTireoide::Paragrafos_do_Laudo()
{
    // Split once, on the first call, and kept until the program ends. It comes from the default
    // order in the section's table, so a different order chosen in the settings does not change
    // it.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USCervical().split(QLatin1Char('*'));
    return p;
}

// The order is fixed by what each step needs. The panels must exist before controls are put in
// them, and the controls before rules look them up by name. The nodule and gland builders
// therefore return their rules instead of adding them, and the constructor keeps these until the
// controls of all three panels are there. FormCreate comes last, with controls and rules in place.
TFormTireoide::TFormTireoide(QWidget *parent)
    : TFormularioDeExame(descricaoDaTireoide(), parent)
    , m_laudo(std::make_unique<ControlesDoLaudo>())
{
    construirPaineis();
    const QList<RegraDeInterlock> regrasDosNodulos = construirTireoide();
    construirLinfonodos();
    const std::vector<GrupoDaGlandula> glandulas = construirGlandulas();
    vincularControles();
    adicionarRegras(regrasDosNodulos);
    adicionarRegrasDosLinfonodosEGlandulas(glandulas);
    FormCreate();
}

// Two panel groups lie one above the other: the subtype choice, registered as a fixed panel, and
// the group of three panels whose visibility depends on that choice.
void TFormTireoide::construirPaineis()
{
    QWidget *fundo = painelDeFundo();
    CategoryPaneGroupSubtipoDeExame = new TCategoryPanelGroup(QStringLiteral("CategoryPaneGroupSubtipoDeExame"), fundo);
    TCategoryPanel *subtipo =
        CategoryPaneGroupSubtipoDeExame->adicionarPainel(QStringLiteral("CategoryPanel2"), QStringLiteral("Subtipo de exame"), 62);
    registrarPainelFixo(subtipo);
    CategoryPaneGroupSubtipoDeExame->setGeometry(0, 0, kLarguraDosPaineis, CategoryPaneGroupSubtipoDeExame->height());
    // The starting item is taken from Subtipos() itself, so it is sure to be one of the items
    // offered.
    TConstrutorDeSecao(*this, subtipo->corpo())
        .construir({listaFixa(VELMORA_CONTROLE(cbUSCervicalSubtipoDeExame), juntar(Subtipos()), 250).itemInicial(Subtipos().at(kSubtipoPadrao))});

    // One panel group; the subtype hides the panels it does not use, so one stacking order serves
    // all three subtypes: lymph nodes, salivary glands, thyroid.
    CategoryPanelGroup1 = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroup1"), fundo);
    // The order of these three calls is the order on the screen; the loop at the end of the method
    // registers the same panels in a different order for folding.
    gbLinfonodomegalias = CategoryPanelGroup1->adicionarPainel(QStringLiteral("gbLinfonodomegalias"), QStringLiteral("Linfonodomegalias"), 100);
    gbGlandulasSalivares = CategoryPanelGroup1->adicionarPainel(QStringLiteral("gbGlandulasSalivares"), QStringLiteral("GlandulasSalivares"), 100);
    gbTireoide = CategoryPanelGroup1->adicionarPainel(QStringLiteral("gbTireoide"), QStringLiteral("Tireoide"), 100);
    // The second group starts where the first one ends, so the subtype panel has to be in place
    // before this height is read.
    CategoryPanelGroup1->setGeometry(0, CategoryPaneGroupSubtipoDeExame->height(), kLarguraDosPaineis, CategoryPanelGroup1->height());
    registrarSecao(CategoryPanelGroup1);
    // The order in which the panel routines fold and unfold them.
    for (TCategoryPanel *p : {gbTireoide, gbLinfonodomegalias, gbGlandulasSalivares})
        registrarPainelExpansivel(p);
}

// Fills the thyroid panel and returns the rules of the six nodules, which adicionarRegras adds
// later. On the way it stores the control names of the lobes and the isthmus, which the rules for
// the surgeries and the filiform isthmus use to switch a whole line.
QList<RegraDeInterlock> TFormTireoide::construirTireoide()
{
    ControlesDoLaudo &c = *m_laudo;
    // Called without a removed side, so the lists start with all nine places. The nodules and both
    // colloid cyst lists share this text, and Hemitireoidectomia later refills those same lists.
    const QString locais = juntar(Locais_de_Nodulos());
    // clang-format off
    const ListasDoNodulo listas{.composicoes = juntar(Itens_da_Familia(FamiliaDePadroes::Composicao)),
                                .ecogenicidades = juntar(Itens_da_Familia(FamiliaDePadroes::Ecogenicidade)), .locais = locais};
    // clang-format on
    // The lobes' and the isthmus' lines; the surgeries and the filiform isthmus switch them whole.
    // clang-format off
    const GrupoDeControles loboDireito = tresMedidas({.titulo = "Lobo direito:",
                                                      .campos = {{{.controle = VELMORA_CONTROLE(c.nudTirLoboDir3), .padraoCm = 4.0},
                                                                  {.controle = VELMORA_CONTROLE(c.nudTirLoboDir2), .padraoCm = 1.2},
                                                                  {.controle = VELMORA_CONTROLE(c.nudTirLoboDir1), .padraoCm = 1.2}}},
                                                      .x1 = "Label56", .x2 = "Label53", .unidade = "Label54"});
    // As on the right side, the numbers in the names run backwards: field 3 comes first with 4,0
    // cm, followed by fields 2 and 1 with 1,2 cm each.
    const GrupoDeControles loboEsquerdo = tresMedidas({.titulo = "Lobo esquerdo:",
                                                       .campos = {{{.controle = VELMORA_CONTROLE(c.nudTirLoboEsq3), .padraoCm = 4.0},
                                                                   {.controle = VELMORA_CONTROLE(c.nudTirLoboEsq2), .padraoCm = 1.2},
                                                                   {.controle = VELMORA_CONTROLE(c.nudTirLoboEsq1), .padraoCm = 1.2}}},
                                                       .x1 = "Label58", .x2 = "Label59", .unidade = "Label60"});
    // Here the numbers run forwards, and the thickness, 0,3 cm, must stay first: with a single
    // isthmus measure the form hides what follows it up to the unit.
    const GrupoDeControles istmo = tresMedidas({.titulo = "Istmo:",
                                                .campos = {{{.controle = VELMORA_CONTROLE(c.nudTirIstmo1), .padraoCm = 0.3},
                                                            {.controle = VELMORA_CONTROLE(c.nudTirIstmo2), .padraoCm = 1.6},
                                                            {.controle = VELMORA_CONTROLE(c.nudTirIstmo3), .padraoCm = 1.8}}},
                                                .x1 = "Label62", .x2 = "Label63", .unidade = "Label64"});
    // clang-format on
    m_medidasDoLoboDireito = loboDireito.nomes();
    m_medidasDoLoboEsquerdo = loboEsquerdo.nomes();
    // Six names in the order of the line: nudTirIstmo1, Label62, nudTirIstmo2, Label63,
    // nudTirIstmo3, Label64. Other methods take parts of this list by index.
    m_medidasDoIstmo = istmo.nomes();
    // Hides the member of the same name, which is why the loop below writes this->nodulos to reach
    // the pointers that the controls fill.
    std::vector<GrupoDeControles> nodulos;
    for (int k = 0; k < 6; ++k)
        nodulos.push_back(noduloDaTireoide(k + 1, this->nodulos[size_t(k)], kRotulosDosNodulos[k], listas));

    // One thyroid artery's line (superior right, superior left, inferior right, inferior left).
    const auto arteria = [&c](int i, const QString &s, const QString &nomeDoTitulo, const QString &titulo, const QString &nomeDaUnidade) {
        // The index chooses the pointers and the suffix s the control names, so each call has to
        // pair them correctly: 0 with SupD, 1 with SupE, 2 with InfD and 3 with InfE. The same
        // suffixes and label names are listed again in adicionarRegras for the Doppler switch.
        ControlesDoLaudo::Arteria &a = c.arterias[size_t(i)];
        // clang-format off
        return TabelaDeControles{
            linha(20), rotulo(titulo, nomeDoTitulo).com(120), caixa(VinculoDeControle::chamado(a.citarVelocidade, "chbCitarVelSistArtTir" + s), "Vel.Sistólica"),
            numerico(VinculoDeControle::chamado(a.velocidade, "nudVelSistArtTir" + s), "40", 0, 48).limites(0.0, 100.0), rotulo("cm/s", nomeDaUnidade),
            espaco(12), caixa(VinculoDeControle::chamado(a.citarIndice, "chbCitarIRArtTir" + s), "I.R."),
            indice(VinculoDeControle::chamado(a.indice, "nudIRArtTir" + s), QStringLiteral("0,65"))};
        // clang-format on
    };

    // clang-format off
    construirNoPainel(gbTireoide, {
        Linhas::grupo("gbTireoideMedidas", "Medidas"),
            sequencia(loboDireito.linhas), linha(), sequencia(loboEsquerdo.linhas), linha(), sequencia(istmo.linhas),
            linha(), caixa(VELMORA_CONTROLE(c.chbTireoideIstmoFiliforme), "o istmo é filiforme? (não mensurável)"),
        fim(),
        Linhas::grupo("gbTireoideSexo", "Sexo"), radio(VELMORA_CONTROLE(c.rbTireoideSexoFEM), "FEMININO").marcada(), linha(), radio("rbTireoideSexoMASC", "MASCULINO"), fim(),
        Linhas::grupo("gbTireoideCirurgias", "Cirurgias"), caixa(VELMORA_CONTROLE(c.chbTireoideAusente), "tireoidectomia total"),
            linha(), caixa(VELMORA_CONTROLE(c.chbHemitireoidectomia), "hemitireoidectomia"), listaSemTeclado(VELMORA_CONTROLE(c.cbHemitireoidectomiaLado), "direita|esquerda", 90),
        fim(),
        linha(), Linhas::grupo("gbTireoideEcotextura", "Ecotextura do parênquima"),
            caixa(VELMORA_CONTROLE(c.chbTireoideComEcotexturaNormal), "parênquima com ecotextura normal").normal(),
            linha(), caixa(VELMORA_CONTROLE(c.chbTireoideTireopatiaDifusa), "alteração textural difusa inespecífica"),
            linha(), caixa(VELMORA_CONTROLE(c.chbTireoideTireoidite), "alteração textural tipo tireoidite"),
        fim(),
        Linhas::grupo("gbTireoideCistosColoides", "Cistos coloides"),
            caixa(VELMORA_CONTROLE(c.chbTireoideCistosColoides), "cistos coloides esparsos de até"), medida(VELMORA_CONTROLE(c.nudTireoideCistosColoides), 0.4), unidade("Label65", ","),
            listaSemTeclado(VELMORA_CONTROLE(c.cbTireoideCistosColoidesLado), locais, 230),
            linha(), caixa(VELMORA_CONTROLE(c.chbTireoideCistoColoideUnico), "cisto coloide de"), medida(VELMORA_CONTROLE(c.nudTireoideCistoColoideUnico), 0.4), unidade("Label52", " no"),
            listaSemTeclado(VELMORA_CONTROLE(c.cbTireoideCistoColoideUnico), locais, 230),
        fim(),
        linha(), Linhas::grupo("gbTireoideTIRADSGlobal", "TIRADS global"), listaFixa(VELMORA_CONTROLE(c.cbUSTireoideTIRADSGlobal), "não citar|1|2|3|4|5", 90), fim(),
        Linhas::grupo("gbTireoideProcedimentos", "Procedimentos diagnósticos"), caixa(VELMORA_CONTROLE(c.chbPuncaoAspirativa), "punção aspirativa com agulha fina (PAAF)"),
            linha(18), caixa(VELMORA_CONTROLE(c.chbPAAF_ReferirSoNodulos), "referir só os nódulos no laudo"),
        fim(),
        Linhas::grupo("gbTireoideParatireoides", "Paratireoides"),
            caixa(VELMORA_CONTROLE(c.chbCitarAusenciaDeNodulosEmParatireoides), "citar ausência de nódulos na topografia das paratireoides "),
        fim(),
        linha(), Linhas::grupo("gbTireoideNodulos", "Nódulos").com(kLarguraDosPaineis - 14),
            sequencia(nodulos),
            linha(), caixa(VELMORA_CONTROLE(c.chbTireoideMultiplosNodulosAtivar), "Descrever Múltiplos Nódulos"),
            linha(), Linhas::grupo("gbTireoideMultiplosNodulos", QString()),
                lista(VELMORA_CONTROLE(c.cbTirNodsSolidosNatureza),
                      "sólidos|mistos|mistos (sólidos/císticos)|espongiformes (com múltiplos microcistos)|mistos (predominantemente císticos)|"
                      "mistos (predominantemente sólidos)|mistos (sólidos com áreas císticas)|mistos (císticos com vegetações sólidas)", 230),
                lista(VELMORA_CONTROLE(c.cbTirNodsSolidosa),
                      "hipoecogênicos|acentuadamente hipoecogênicos|hiperecogênicos|isoecogênicos|isoecogênicos, com halo hipoecogênico fino|"
                      "isoecogênicos, com halo hipoecogênico espesso|isoecogênicos, com halo espesso e incompleto|"
                      "hiperecogênicos, com halo hipoecogênico fino|hiperecogênicos, com halo hipoecogênico espesso", 260),
                lista(VELMORA_CONTROLE(c.cbTirNodsSolidosb), kContornos, 150),
                linha(), rotulo("Medindo até ", "Label85"), medida(VELMORA_CONTROLE(c.nudTirMultiplosNodsb), 1.0), unidade("Label83", " à direita e até"),
                medida(VELMORA_CONTROLE(c.nudTirMultiplosNodsc), 1.0), unidade("Label84", " à esquerda"),
                linha(), caixa(VELMORA_CONTROLE(c.chbTirMultiplosNodsSolidosVasc), "vascularização"),
                // The reset leaves the vascularity of multiple nodules as the physician last chose it.
                lista(VELMORA_CONTROLE(c.cbTirMultiplosNodsSolidosVasc), kVascularizacao, 170).itemInicial(kVascularizacaoInicial).mantida(),
                caixa(VELMORA_CONTROLE(c.chbTirMultiplosNodsSolidosIR), "índice de resistividade:"),
                indice(VELMORA_CONTROLE(c.nudTirMultiplosNodsSolidosIR), QStringLiteral("0,60")).foraDaTrocaDeUnidade(),
            fim(),
        fim(),
        linha(), Linhas::grupo("gbTireoideVascularizacao", "Doppler").com(kLarguraDosPaineis - 14),
            caixa(VELMORA_CONTROLE(c.chbTireoideDopplerDescreverFluxoParenquima), "Descrever Doppler do parênquima"), espaco(16),
            radio(VELMORA_CONTROLE(c.rbTireoideDopplerVascNormal), "Doppler normal").marcada(), radio(VELMORA_CONTROLE(c.rbTireoideDopplerHiperfluxo), "Hiperfluxo difuso"),
            radio(VELMORA_CONTROLE(c.rbTireoideDopplerHipofluxo), "Hipofluxo difuso"),
            linha(), caixa(VELMORA_CONTROLE(c.chbTireoideDopplerIncluirArterias), "incluir referência às artérias tireoideanas:").marcada(),
            sequencia(arteria(0, "SupD", "Label503", "A. Tir. Superior D:", "Label504")),
            sequencia(arteria(1, "SupE", "Label505", "A. Tir. Superior E:", "Label506")),
            sequencia(arteria(2, "InfD", "Label507", "A. Tir. Inferior D:", "Label508")),
            sequencia(arteria(3, "InfE", "Label509", "A. Tir. Inferior E:", "Label510")),
        fim(),
    });
    // clang-format on
    return regrasDosGrupos(nodulos);
}

// Returns no rules: these controls occur once each, so adicionarRegrasDosLinfonodosEGlandulas
// spells out their names. A control renamed or added here has to be changed there too, or its
// switch will not enable it.
void TFormTireoide::construirLinfonodos()
{
    ControlesDoLaudo &c = *m_laudo;
    // Differs from kContornos, which also offers "contornos microlobulados" for the thyroid
    // nodules; the two lists are not interchangeable.
    const QString contornos = QStringLiteral("contornos regulares|contornos lobulados|contornos irregulares");
    // clang-format off
    construirNoPainel(gbLinfonodomegalias, {
        Linhas::grupo("gbLinfonodoIsolado", QString()).com(kLarguraDosPaineis - 14),
            caixa(VELMORA_CONTROLE(c.chbTireoideLinfonodoIsoladoAtivar), "Descrever Linfonodomegalia isolada"), espaco(24),
            botao("btnMostraSitiosNodaisCervicais", "Sítios nodais", 110).comDica("Sítios nodais cervicais"),
            linha(20), rotulo("Mede:", "Label392"), medida(VELMORA_CONTROLE(c.nudTirLinfonodoIsolado1), 1.0), rotulo("x", "Label389"),
            medida(VELMORA_CONTROLE(c.nudTirLinfonodoIsolado2), 1.0), rotulo("x", "Label390"), medida(VELMORA_CONTROLE(c.nudTirLinfonodoIsolado3), 1.0), unidade("Label391"),
            lista(VELMORA_CONTROLE(c.cbTirLinfonodoIsoladoLocal), kNiveisNodais, 130), listaSemTeclado(VELMORA_CONTROLE(c.cbTirLinfonodoIsoladoLado), "à esquerda|à direita|", 100),
            lista(VELMORA_CONTROLE(c.cbTirLinfonodoIsoladoEcogenicidade), "hipoecogênico|hiperecogênico", 120),
            lista(VELMORA_CONTROLE(c.cbTirLinfonodoIsoladoContornos), contornos, 150),
            linha(20), caixa(VELMORA_CONTROLE(c.chbTirLinfonodoIsoladoVasc), "vascularização"),
            lista(VELMORA_CONTROLE(c.cbTirLinfonodoIsoladoFluxo), kVascularizacao, 190).itemInicial(kVascularizacaoInicial),
            caixa(VELMORA_CONTROLE(c.chbTirLinfonodoIsoladoIR), "índice de resistividade: "), indice(VELMORA_CONTROLE(c.edtTirLinfonodoIsoladoIR), QStringLiteral("0,60")).foraDaTrocaDeUnidade(),
            rotulo("calcificações:", "Label393"), listaQueAlarga(VELMORA_CONTROLE(c.cbTirLinfonodoIsoladoCalcificacoes), kCalcificacoesDoDesenho, 155, 300, 155).mantida(),
        fim(),
        linha(), Linhas::grupo("gbMultiplosLinfonodos", QString()).com(kLarguraDosPaineis - 14),
            caixa(VELMORA_CONTROLE(c.chbTireoideMultiplosLinfonodosAtivar), "Descrever Múltiplos Linfonodos"),
            linha(20), rotulo("Medindo até ", "Label396"), medida(VELMORA_CONTROLE(c.nudTirMultiplosLinfonodos1a), 1.0), rotulo("x", "Label398"),
            medida(VELMORA_CONTROLE(c.nudTirMultiplosLinfonodos1b), 1.0), unidade("Label394", " à direita"),
            lista(VELMORA_CONTROLE(c.cbTirMultiplosLinfonodosLocalD), kNiveisNodais + QStringLiteral("|"), 130),
            linha(20), rotulo("Medindo até ", "Label400"), medida(VELMORA_CONTROLE(c.nudTirMultiplosLinfonodos2a), 1.0), rotulo("x", "Label399"),
            medida(VELMORA_CONTROLE(c.nudTirMultiplosLinfonodos2b), 1.0), unidade("Label395", " à esquerda"),
            lista(VELMORA_CONTROLE(c.cbTirMultiplosLinfonodosLocalE), kNiveisNodais + QStringLiteral("|"), 130),
            linha(20), lista(VELMORA_CONTROLE(c.cbTirMultiplosLinfonodosEcogenicidade), "hipoecogênicos|hiperecogênicos", 120),
            lista(VELMORA_CONTROLE(c.cbTirMultiplosLinfonodosContornos), contornos, 150), rotulo("calcificações:", "Label397"),
            listaQueAlarga(VELMORA_CONTROLE(c.cbTirMultiplosLinfonodosCalcificacoes), kCalcificacoesDoDesenho, 155, 300, 155).mantida(),
            linha(20), caixa(VELMORA_CONTROLE(c.chbTirMultiplosLinfonodosVasc), "vascularização"),
            lista(VELMORA_CONTROLE(c.cbTirMultiplosLinfonodosFluxo), kVascularizacao, 190).itemInicial(kVascularizacaoInicial),
            caixa(VELMORA_CONTROLE(c.chbTirMultiplosLinfonodosIR), "índice de resistividade:"),
            indice(VELMORA_CONTROLE(c.edtTirMultiplosLinfonodosIR), QStringLiteral("0,60")).foraDaTrocaDeUnidade(),
        fim(),
    });
    // clang-format on
}

// One salivary gland's box and the rules of its options; `grupoEOpcoes` names the box and its
// option radio buttons, which the glands' switch enables.
struct TFormTireoide::GrupoDaGlandula : GrupoDeControles {
    // The name of the box first, then one radio button per option. The details are not in it,
    // because each option's own rule enables those.
    QStringList grupoEOpcoes;
};

// One salivary gland: its box of options (the parotid has the intraglandular lymph nodes, the
// sublingual "não citar") and their details. Each option enables its own details and disables
// those of the gland's other options; the nodule's pattern list and index field follow their own
// boxes.
TFormTireoide::GrupoDaGlandula TFormTireoide::glandulaSalivar(int k, Glandula &d, ControlesDoLaudo &c)
{
    // k is 0 for the parotid, 1 for the submandibular and 2 for the sublingual glands; d has to be
    // the entry of glandulas with the same index.
    const GlandulaDaTabela &t = kGlandulas[k];
    using C = RegraDeInterlock::Condicao;
    using V = VinculoDeControle;
    const QString g = QLatin1String(t.nome);
    // Indexed in the order documented at GlandulaDaTabela, which is not quite the order on the
    // screen: r[7], the nodule's "à", appears before r[6], "calcificações:".
    const QStringList &r = t.rotulos;
    // Each flag adds one option, once to the rows and once to the list of options further down.
    // The submandibular glands have neither, so they keep the five common options, while the other
    // two have six.
    const bool parotidas = g == QLatin1String("Parotidas"), sublinguais = g == QLatin1String("Sublinguais");
    const V grupo = V::chamado(d.grupo, QLatin1String(t.grupo));
    // Only a name, with no member in d: aplicarConfiguracoesDeCriacao finds this button as
    // rbSublinguaisNaoCitar. For the other glands the name is built but not used.
    const QString naoCitar = "rb" + g + "NaoCitar";
    const V normais = V::chamado(d.normais, "rb" + g + "Normais");
    const V aumentadas = V::chamado(d.aumentadas, "rb" + g + "Aumentadas");
    const V ladoAumentadas = V::chamado(d.ladoAumentadas, "cb" + g + "AumentadasLado");
    const V heterogeneas = V::chamado(d.heterogeneas, "rb" + g + "Heterogeneas");
    const V ladoHeterogeneas = V::chamado(d.ladoHeterogeneas, "cb" + g + "HeterogeneasLado");
    const V ectasia = V::chamado(d.ectasia, "rb" + g + "EctasiaDuctal");
    const V calibre = V::chamado(d.calibre, "nud" + g + "EctasiaDuctalCalibre");
    const V comCalculo = V::chamado(d.comCalculo, "chb" + g + "EctasiaDuctalCalculo");
    const V calculo = V::chamado(d.calculo, "nud" + g + "EctasiaDuctalCalculoTamanho");
    const V ladoEctasia = V::chamado(d.ladoEctasia, "cb" + g + "EctasiaDuctalLado");
    const V nodulo = V::chamado(d.nodulo, "rb" + g + "Nodulo");
    const V nodulo1 = V::chamado(d.nodulo1, "nud" + g + "Nodulo1");
    const V nodulo2 = V::chamado(d.nodulo2, "nud" + g + "Nodulo2");
    const V nodulo3 = V::chamado(d.nodulo3, "nud" + g + "Nodulo3");
    const V solido = V::chamado(d.solido, "chb" + g + "NoduloSolido");
    // Also only a name. The report's pointers hold the solid box alone, and the two boxes untick
    // each other through the rules at the end.
    const QString misto = "chb" + g + "NoduloMisto";
    const V ladoNodulo = V::chamado(d.ladoNodulo, "cb" + g + "NoduloLado");
    const V ecogenicidade = V::chamado(d.ecogenicidade, "cb" + g + "NoduloEcogenicidade");
    const V contornos = V::chamado(d.contornos, "cb" + g + "NoduloContornos");
    const V calcificacoes = V::chamado(d.calcificacoes, "cb" + g + "NoduloCalcificacoes");
    const V citarVasc = V::chamado(d.citarVasc, "chb" + g + "NoduloCitarVascularizacao");
    const V tipoDeVasc = V::chamado(d.tipoDeVasc, "cb" + g + "NoduloTipoVascularizacao");
    const V citarIR = V::chamado(d.citarIR, "chb" + g + "NoduloCitarIR");
    const V campoIR = V::chamado(d.indice, "nud" + g + "NoduloIR");

    TabelaDeControles linhas;
    if (sublinguais)
        linhas.push_back(radio(naoCitar, "não citar"));
    // The starting option for the three glands; for the sublingual ones
    // aplicarConfiguracoesDeCriacao then chooses between this and "não citar" from the settings.
    linhas.push_back(radio(normais, "normais").marcada());
    if (parotidas) {
        // clang-format off
        linhas.insert(linhas.end(), {linha(), radio(VELMORA_CONTROLE(c.rbParotidasLinfonodosIntraglandulares), "normais, com linfonodos intraglandulares de até "),
                                     medida(VELMORA_CONTROLE(c.nudParotidasLinfonodosIntraglandulares), 1.0), unidade("Label595")});
        // clang-format on
    }
    // clang-format off
    linhas.insert(linhas.end(), {
        linha(), radio(aumentadas, "heterogeneidade e aumento volumétrico"), listaSemTeclado(ladoAumentadas, kLadosDeAumento, 110),
        linha(), radio(heterogeneas, "heterogeneidade com dimensões normais"), listaSemTeclado(ladoHeterogeneas, kLadosDeAumento, 110),
        linha(), radio(ectasia, "ectasia ductal com calibre de "), medida(calibre, 1.0),
        unidade(r[0]), caixa(comCalculo, "cálculo de "), medida(calculo, 0.4),
        unidade(r[1]), rotulo("à", r[2]), listaSemTeclado(ladoEctasia, kLadosDeNodulo, 90),
        linha(), radio(nodulo, "nódulo medindo"), medida(nodulo1, 1.0), rotulo("x", r[3]),
        medida(nodulo2, 1.0), rotulo("x", r[4]), medida(nodulo3, 1.0), unidade(r[5]),
        caixa(solido, "sólido").marcada(), caixa(misto, "misto (sólido / cístico)"), rotulo("à", r[7]),
        listaSemTeclado(ladoNodulo, kLadosDeNodulo, 90),
        linha(24),
        lista(ecogenicidade, "hipoecogênico|hiperecogênico|isoecogênico|isoecogênico, com halo hipoecogênico|hiperecogênico, com halo hipoecogênico", 250),
        lista(contornos, "contornos regulares|contornos irregulares", 150), rotulo("calcificações:", r[6]),
        listaQueAlarga(calcificacoes, kCalcificacoesDoDesenho, 155, 300, 155).mantida(),
        linha(24), caixa(citarVasc, "vascularização"), lista(tipoDeVasc, kVascularizacao, 190).itemInicial(kVascularizacaoInicial),
        caixa(citarIR, "índice de resistividade: "), indice(campoIR, QStringLiteral("0,60")),
    });
    // clang-format on

    // The options in the box's order, each with its details.
    struct Opcao {
        // The object name of the radio button, which is also the trigger of the option's rule.
        QString radio;
        QStringList detalhes;
    };
    // Has to name each radio button put into the rows above. A button missing here would stay out
    // of grupoEOpcoes, so the glands' switch would not enable it, and it would get no rule to
    // disable the details of the other options.
    std::vector<Opcao> opcoes;
    if (sublinguais)
        opcoes.push_back({naoCitar, {}});
    // No details of its own, yet it is needed in the list: choosing it is what disables the
    // details of the others.
    opcoes.push_back({normais.nome, {}});
    if (parotidas)
        opcoes.push_back({QStringLiteral("rbParotidasLinfonodosIntraglandulares"), {"nudParotidasLinfonodosIntraglandulares", "Label595"}});
    opcoes.push_back({aumentadas.nome, {ladoAumentadas.nome}});
    opcoes.push_back({heterogeneas.nome, {ladoHeterogeneas.nome}});
    // The unit captions and the "à" are listed with the fields, so that the whole line turns grey
    // together.
    opcoes.push_back({ectasia.nome, {calibre.nome, r[0], comCalculo.nome, calculo.nome, r[1], r[2], ladoEctasia.nome}});
    // clang-format off
    opcoes.push_back({nodulo.nome, {nodulo1.nome, nodulo2.nome, nodulo3.nome, r[3], r[4], r[5], solido.nome, misto, r[7], ladoNodulo.nome, ecogenicidade.nome,
                                    contornos.nome, citarVasc.nome, citarIR.nome, r[6], calcificacoes.nome}});
    // clang-format on

    GrupoDaGlandula resultado;
    resultado.linhas = {linha(), Linhas::grupo(grupo, QString::fromUtf8(t.titulo)).com(kLarguraDosPaineis - 14).contendo(linhas)};
    // The box's name leads the list, followed by the radio buttons in the order of the options.
    resultado.grupoEOpcoes.append(grupo.nome);
    for (const Opcao &o : opcoes)
        resultado.grupoEOpcoes.append(o.radio);
    // Builds one rule per option from the same list: its own details are enabled, those of the
    // others disabled. For the parotid's "heterogeneidade e aumento volumétrico" that makes 2
    // names from the lymph nodes, 1 from the other heterogeneity option, 7 from the ectasia, 16
    // from the nodule and the 2 added below, 28 to disable.
    for (const Opcao &o : opcoes) {
        QStringList outros;
        for (const Opcao &outra : opcoes)
            if (outra.radio != o.radio)
                outros += outra.detalhes;
        const bool ehNodulo = o.radio == nodulo.nome;
        // The pattern list and the index field are not among the nodule's details, because they
        // follow their own boxes; the other options therefore have to disable them by name.
        if (!ehNodulo)
            outros += QStringList{tipoDeVasc.nome, campoIR.nome};
        // The rule's name is the button's name plus "Click", the form that executa lists use to
        // call a rule.
        RegraDeInterlock regra{.nome = o.radio + "Click", .gatilho = o.radio, .habilita = o.detalhes, .seVerdadeira = {.desabilita = outros}};
        // Runs after the details are enabled. Both rules ask whether their box is ticked and
        // enabled, so running them before would judge the earlier state and leave the pattern list
        // and index field disabled.
        if (ehNodulo)
            regra.executa = {citarVasc.nome + "Click", citarIR.nome + "Click"};
        resultado.regras.append(regra);
    }
    // "sólido" and "misto" exclude each other only when one is ticked; unticking one does nothing
    // to the other, so both may be off. The last two rules tie the pattern list and the index
    // field to their boxes.
    resultado.regras += QList<RegraDeInterlock>{
        {.nome = solido.nome + "Click", .gatilho = solido.nome, .seVerdadeira = {.desmarca = {misto}}},
        {.nome = misto + "Click", .gatilho = misto, .seVerdadeira = {.desmarca = {solido.nome}}},
        {.nome = citarVasc.nome + "Click", .gatilho = citarVasc.nome, .condicao = C::MarcadaEHabilitada, .habilita = {tipoDeVasc.nome}},
        {.nome = citarIR.nome + "Click", .gatilho = citarIR.nome, .condicao = C::MarcadaEHabilitada, .habilita = {campoIR.nome}},
    };
    return resultado;
}

// Puts the switch and the three gland boxes into one table, which is built in a single call. The
// groups are returned because their rules can be added only once the controls exist.
std::vector<TFormTireoide::GrupoDaGlandula> TFormTireoide::construirGlandulas()
{
    ControlesDoLaudo &c = *m_laudo;
    std::vector<GrupoDaGlandula> grupos;
    // The switch is the first row, above the three boxes that it enables.
    TabelaDeControles t = {caixa(VELMORA_CONTROLE(c.chbGlandulasSalivaresAtivar), "Descrever Glândulas Salivares")};
    for (int k = 0; k < 3; ++k) {
        // The same k picks the texts in kGlandulas and the pointers in glandulas, which fixes the
        // index of each gland for the rest of the form; glandulas[2], for one, is read as the
        // sublingual glands.
        grupos.push_back(glandulaSalivar(k, glandulas[size_t(k)], c));
        t.push_back(sequencia(grupos.back().linhas));
    }
    construirNoPainel(gbGlandulasSalivares, t);
    return grupos;
}

void TFormTireoide::vincularControles()
{
    // In the order of kGlandulas, since both are read with the same k. The first three texts of a
    // row end in a space so that the rest of a sentence can be joined directly; the last one,
    // without it, stands alone.
    const struct {
        const char *plural, *singular, *na, *conclusao;
    } palavras[] = {{"Glândulas parótidas ", "Glândula parótida ", "Na glândula parótida ", "parótida"},
                    {"Glândulas submandibulares ", "Glândula submandibular ", "Na glândula submandibular ", "submandibular"},
                    {"Glândulas sublinguais ", "Glândula sublingual ", "Na glândula sublingual ", "sublingual"}};
    // Adds the wording to the same Glandula entries whose control pointers were set while the
    // boxes were built, so one object carries both.
    for (int k = 0; k < 3; ++k) {
        Glandula &d = glandulas[size_t(k)];
        d.nome = QLatin1String(kGlandulas[k].nome);
        d.plural = QString::fromUtf8(palavras[k].plural);
        d.singular = QString::fromUtf8(palavras[k].singular);
        d.naGlandula = QString::fromUtf8(palavras[k].na);
        d.conclusao = QString::fromUtf8(palavras[k].conclusao);
    }
    // The button has no member and is found by name, so the lymph-node panel must already be
    // built. This connection handles the click; the handler of the same name is registered with
    // the interlocks without a trigger.
    connect(controle<QPushButton>(QStringLiteral("btnMostraSitiosNodaisCervicais")), &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btnMostraSitiosNodaisCervicaisClick(); }); });
}

// ---- Interlocks ---------------------------------------------------------------------------------------

void TFormTireoide::adicionarRegras(const QList<RegraDeInterlock> &regrasDosNodulos)
{
    using C = RegraDeInterlock::Condicao;
    // The six switches that the multinodular description and the total thyroidectomy both untick.
    // A further nodule would need its switch added here.
    const QStringList noduloMaisTodos = {"chbTireoideNodulo1Ativar", "chbTireoideNodulo2Ativar", "chbTireoideNodulo3Ativar",
                                         "chbTireoideNodulo4Ativar", "chbTireoideNodulo5Ativar", "chbTireoideNodulo6Ativar"};
    // clang-format off
    interlocks().adicionar({
        // Echotexture: the three boxes exclude each other and a total thyroidectomy.
        {.nome = "chbTireoideComEcotexturaNormalClick", .gatilho = "chbTireoideComEcotexturaNormal",
         .seVerdadeira = {.desmarca = {"chbTireoideTireopatiaDifusa", "chbTireoideAusente", "chbTireoideTireoidite"}}},
        {.nome = "chbTireoideTireopatiaDifusaClick", .gatilho = "chbTireoideTireopatiaDifusa",
         .seVerdadeira = {.desmarca = {"chbTireoideComEcotexturaNormal", "chbTireoideAusente", "chbTireoideTireoidite"}}},
        {.nome = "chbTireoideTireoiditeClick", .gatilho = "chbTireoideTireoidite",
         .seVerdadeira = {.desmarca = {"chbTireoideComEcotexturaNormal", "chbTireoideAusente", "chbTireoideTireopatiaDifusa"}}},
        {.nome = "chbTireoideIstmoFiliformeClick", .gatilho = "chbTireoideIstmoFiliforme", .desabilita = m_medidasDoIstmo},
        // Colloid cysts: single and scattered exclude each other.
        {.nome = "chbTireoideCistoColoideUnicoClick", .gatilho = "chbTireoideCistoColoideUnico",
         .habilita = {"nudTireoideCistoColoideUnico", "cbTireoideCistoColoideUnico"},
         .seVerdadeira = {.desmarca = {"chbTireoideCistosColoides", "chbTireoideAusente"}}},
        {.nome = "chbTireoideCistosColoidesClick", .gatilho = "chbTireoideCistosColoides",
         .habilita = {"nudTireoideCistosColoides", "cbTireoideCistosColoidesLado"},
         .seVerdadeira = {.desmarca = {"chbTireoideCistoColoideUnico", "chbTireoideAusente"}}},
        {.nome = "chbPuncaoAspirativaClick", .gatilho = "chbPuncaoAspirativa", .habilita = {"chbPAAF_ReferirSoNodulos"}},
    });
    // clang-format on

    // Nodules 1 to 6 (their rules come with their rows); the caption of each TIRADS box says whether
    // its nodule is described.
    interlocks().adicionar(regrasDosNodulos);
    // The pointers in nodulos were filled while the rows were built, so they can be read here.
    for (int k = 0; k < 6; ++k) {
        const Nodulo &d = nodulos[size_t(k)];
        // Registered with an empty trigger: no control starts it, only the executa list of the
        // nodule's rule. The two pointers are copied into the handler, so it does not depend on
        // the loop's reference d.
        interlocks().registrar(corDoNodulo(k + 1), QString(), [grupo = d.grupoTIRADS, ativar = d.ativar] {
            corDoTitulo(grupo, ativar->isChecked() ? kTituloAtivo : kTituloInativo);
        });
    }
    // clang-format off
    interlocks().adicionar({
        {.nome = "chbTireoideMultiplosNodulosAtivarClick", .gatilho = "chbTireoideMultiplosNodulosAtivar",
         .habilita = {"gbTireoideMultiplosNodulos", "cbTirNodsSolidosNatureza", "nudTirMultiplosNodsb", "nudTirMultiplosNodsc", "cbTirNodsSolidosa",
                      "cbTirNodsSolidosb", "chbTirMultiplosNodsSolidosVasc", "chbTirMultiplosNodsSolidosIR", "Label85", "Label83", "Label84"},
         .seVerdadeira = {.desmarca = noduloMaisTodos},
         .executa = {"chbTirMultiplosNodsSolidosVascClick", "chbTirMultiplosNodsSolidosIRClick"}},
        {.nome = "chbTirMultiplosNodsSolidosVascClick", .gatilho = "chbTirMultiplosNodsSolidosVasc", .condicao = C::MarcadaEHabilitada,
         .habilita = {"cbTirMultiplosNodsSolidosVasc"}},
        {.nome = "chbTirMultiplosNodsSolidosIRClick", .gatilho = "chbTirMultiplosNodsSolidosIR", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudTirMultiplosNodsSolidosIR"}},
    });
    // clang-format on

    // Parenchymal Doppler: the flow choices, the arteries box and the four arteries.
    QStringList doppler = {"rbTireoideDopplerVascNormal", "rbTireoideDopplerHiperfluxo", "rbTireoideDopplerHipofluxo",
                           "chbTireoideDopplerIncluirArterias"};
    // Repeats, for the rule, the suffix and the two label names that construirTireoide passes to
    // arteria.
    struct ArteriaDaTabela {
        const char *a, *rotulo, *unidade;
    };
    // Each artery contributes six names, so with the four controls above the Doppler switch
    // governs 28. The fields for velocity and index follow that switch directly, not the box in
    // front of them.
    for (const auto &[a, rotulo, unidade] : {ArteriaDaTabela{.a = "SupD", .rotulo = "Label503", .unidade = "Label504"},
                                             ArteriaDaTabela{.a = "SupE", .rotulo = "Label505", .unidade = "Label506"},
                                             ArteriaDaTabela{.a = "InfD", .rotulo = "Label507", .unidade = "Label508"},
                                             ArteriaDaTabela{.a = "InfE", .rotulo = "Label509", .unidade = "Label510"}})
        doppler += QStringList{
            QLatin1String(rotulo),  QStringLiteral("chbCitarVelSistArtTir") + QLatin1String(a), QStringLiteral("nudVelSistArtTir") + QLatin1String(a),
            QLatin1String(unidade), QStringLiteral("chbCitarIRArtTir") + QLatin1String(a),      QStringLiteral("nudIRArtTir") + QLatin1String(a)};
    // clang-format off
    interlocks().adicionar({{.nome = "chbTireoideDopplerDescreverFluxoParenquimaClick", .gatilho = "chbTireoideDopplerDescreverFluxoParenquima",
                             .habilita = doppler}});
    // clang-format on

    // Total thyroidectomy: every finding of the gland is unticked (each by its own rule), then
    // the measures follow the box.
    const QStringList medidas = m_medidasDoLoboDireito + m_medidasDoLoboEsquerdo + m_medidasDoIstmo + QStringList{"chbTireoideIstmoFiliforme"};
    // clang-format off
    interlocks().adicionar({{.nome = "chbTireoideAusenteClick", .gatilho = "chbTireoideAusente",
                             .seVerdadeira = {.desmarca = QStringList{"chbHemitireoidectomia", "chbTireoideTireopatiaDifusa", "chbTireoideCistoColoideUnico",
                                                                      "chbTireoideCistosColoides", "chbTireoideComEcotexturaNormal"}
                                                          + noduloMaisTodos
                                                          + QStringList{"chbTireoideMultiplosNodulosAtivar", "chbTireoideDopplerDescreverFluxoParenquima",
                                                                        "chbTireoideTireoidite"}},
                             .codigo = [this, medidas](bool marcada) {
                                 // Has to come after the unticking. Clearing the hemithyroidectomy
                                 // box runs Hemitireoidectomia, which enables the measures of both
                                 // lobes again; done in the opposite order, a thyroid marked as
                                 // absent would keep fields open for its size.
                                 for (const QString &n : medidas)
                                     controle<QWidget>(n)->setEnabled(!marcada);
                             }}});
    // clang-format on
    // Hemithyroidectomy: the removed lobe and the isthmus are not measured; the locations offer
    // only the remaining lobe and the isthmus.
    interlocks().registrar(QStringLiteral("chbHemitireoidectomiaClick"), QStringLiteral("chbHemitireoidectomia"), [this] { Hemitireoidectomia(); });
    // The box and the side list share one routine, which reads both controls afresh, so it does
    // not matter which of them changed.
    interlocks().registrar(QStringLiteral("cbHemitireoidectomiaLadoChange"), QStringLiteral("cbHemitireoidectomiaLado"),
                           [this] { Hemitireoidectomia(); });
    // A change of subtype shows and hides panels and also sets the switch of the salivary glands.
    interlocks().registrar(QStringLiteral("cbUSCervicalSubtipoDeExameChange"), QStringLiteral("cbUSCervicalSubtipoDeExame"),
                           [this] { Reposiciona_Boxes_da_Aba_Cervical(); });
}

// Works out the state from the box and the chosen side. With the box ticked it closes the isthmus
// and the removed lobe and opens the other; without it, it opens both lobes again. In either case
// it ends by refilling the location lists, unless a ticked box has no valid side yet.
void TFormTireoide::Hemitireoidectomia()
{
    const ControlesDoLaudo &c = *m_laudo;
    QCheckBox *hemi = c.chbHemitireoidectomia, *filiforme = c.chbTireoideIstmoFiliforme;
    QComboBox *lado = c.cbHemitireoidectomiaLado;
    // Switches a whole line, captions and unit included, from the names stored by
    // construirTireoide.
    const auto habilitarNomes = [this](const QStringList &nomes, bool ligado) {
        for (const QString &n : nomes)
            controle<QWidget>(n)->setEnabled(ligado);
    };
    lado->setEnabled(hemi->isChecked());
    // Stays empty while no lobe counts as removed; Locais_de_Nodulos then answers with the full
    // list.
    QString removido;
    if (hemi->isChecked()) {
        // Must come before the measures are disabled: unticking the total thyroidectomy runs its
        // own rule, which enables the measures of both lobes and the isthmus and would undo the
        // lines below.
        marcar(c.chbTireoideAusente, false);
        habilitarNomes(m_medidasDoIstmo, false);
        // The filiform box describes the isthmus, so it closes together with the isthmus'
        // measures.
        filiforme->setEnabled(false);
        const QString t = lado->currentText();
        // Only these two exact texts, the items of the side list, count as a side; anything else
        // leaves removido empty.
        if (t == QLatin1String("direita") || t == QLatin1String("esquerda")) {
            const bool direita = t == QLatin1String("direita");
            // The side names the lobe that was taken out: with "direita" the right lobe's measures
            // are disabled and the left lobe's enabled.
            habilitarNomes(m_medidasDoLoboDireito, !direita);
            habilitarNomes(m_medidasDoLoboEsquerdo, direita);
            removido = t;
        }
        // Without a side it is unknown which lobe remains, so the lobe measures and the location
        // lists stay as they are; the isthmus has already been closed.
        if (removido.isEmpty())
            return;
    } else {
        c.nudTirIstmo1->setEnabled(true);
        filiforme->setEnabled(true);
        if (!filiforme->isChecked())
            habilitarNomes(m_medidasDoIstmo.mid(1), true);
        // Opens both lobes again. When the untick comes from the total thyroidectomy, that rule
        // closes them once more afterwards.
        habilitarNomes(m_medidasDoLoboDireito + m_medidasDoLoboEsquerdo, true);
    }
    // "direita" gives five places on the left and in the isthmus; with the box unticked the empty
    // text gives all nine.
    const QStringList locais = Locais_de_Nodulos(removido);
    // The two colloid cyst lists and the six nodule lists offer the same places, so all eight are
    // refilled together. A new list of locations has to be added here as well, or it would go on
    // offering the removed lobe.
    QList<QComboBox *> listas = {c.cbTireoideCistosColoidesLado, c.cbTireoideCistoColoideUnico};
    for (const Nodulo &n : nodulos)
        listas.append(n.localizacao);
    for (QComboBox *l : listas) {
        // The earlier choice is not carried over, even if the new list also contains it: each list
        // goes back to its first item, which is "terço superior do lobo esquerdo" once the right
        // lobe is removed.
        l->clear();
        l->addItems(locais);
        l->setCurrentIndex(0);
    }
}

// The isolated lymph node and the multiple ones untick each other, and each then reruns the rules
// of its own vascularity and index boxes, which depend on those boxes being enabled. The
// lymph-node names are written out here, while the glands' rules come ready in grupos from
// construirGlandulas.
void TFormTireoide::adicionarRegrasDosLinfonodosEGlandulas(const std::vector<GrupoDaGlandula> &grupos)
{
    using C = RegraDeInterlock::Condicao;
    // clang-format off
    interlocks().adicionar({
        {.nome = "chbTireoideLinfonodoIsoladoAtivarClick", .gatilho = "chbTireoideLinfonodoIsoladoAtivar",
         .habilita = {"Label392", "nudTirLinfonodoIsolado1", "nudTirLinfonodoIsolado2", "nudTirLinfonodoIsolado3", "Label391",
                      "cbTirLinfonodoIsoladoLocal", "cbTirLinfonodoIsoladoLado", "cbTirLinfonodoIsoladoEcogenicidade",
                      "cbTirLinfonodoIsoladoContornos", "chbTirLinfonodoIsoladoVasc", "chbTirLinfonodoIsoladoIR", "Label393",
                      "cbTirLinfonodoIsoladoCalcificacoes", "Label389", "Label390"},
         .seVerdadeira = {.desmarca = {"chbTireoideMultiplosLinfonodosAtivar"}},
         .executa = {"chbTirLinfonodoIsoladoVascClick", "chbTirLinfonodoIsoladoIRClick"}},
        {.nome = "chbTireoideMultiplosLinfonodosAtivarClick", .gatilho = "chbTireoideMultiplosLinfonodosAtivar",
         .habilita = {"Label394", "Label395", "Label396", "Label400", "cbTirMultiplosLinfonodosLocalD", "cbTirMultiplosLinfonodosLocalE",
                      "nudTirMultiplosLinfonodos1a", "nudTirMultiplosLinfonodos1b", "nudTirMultiplosLinfonodos2a", "nudTirMultiplosLinfonodos2b",
                      "cbTirMultiplosLinfonodosEcogenicidade", "cbTirMultiplosLinfonodosContornos", "chbTirMultiplosLinfonodosVasc",
                      "chbTirMultiplosLinfonodosIR", "Label397", "cbTirMultiplosLinfonodosCalcificacoes", "Label398", "Label399"},
         .seVerdadeira = {.desmarca = {"chbTireoideLinfonodoIsoladoAtivar"}},
         .executa = {"chbTirMultiplosLinfonodosVascClick", "chbTirMultiplosLinfonodosIRClick"}},
        {.nome = "chbTirLinfonodoIsoladoVascClick", .gatilho = "chbTirLinfonodoIsoladoVasc", .condicao = C::MarcadaEHabilitada,
         .habilita = {"cbTirLinfonodoIsoladoFluxo"}},
        {.nome = "chbTirLinfonodoIsoladoIRClick", .gatilho = "chbTirLinfonodoIsoladoIR", .condicao = C::MarcadaEHabilitada,
         .habilita = {"edtTirLinfonodoIsoladoIR"}},
        {.nome = "chbTirMultiplosLinfonodosVascClick", .gatilho = "chbTirMultiplosLinfonodosVasc", .condicao = C::MarcadaEHabilitada,
         .habilita = {"cbTirMultiplosLinfonodosFluxo"}},
        {.nome = "chbTirMultiplosLinfonodosIRClick", .gatilho = "chbTirMultiplosLinfonodosIR", .condicao = C::MarcadaEHabilitada,
         .habilita = {"edtTirMultiplosLinfonodosIR"}},
    });
    // clang-format on
    interlocks().registrar(QStringLiteral("btnMostraSitiosNodaisCervicaisClick"), QString(), [this] { btnMostraSitiosNodaisCervicaisClick(); });

    // Salivary glands: the switch enables the three boxes and their options; then each gland's rules.
    QStringList gruposEOpcoes;
    // Gathers the option rules of the three glands, so that they are added in one go after the
    // switch's rule.
    QList<RegraDeInterlock> opcoes;
    for (const GrupoDaGlandula &g : grupos) {
        // Box and radio buttons only: the switch opens the choice of option, and the details stay
        // with the rule of each option.
        gruposEOpcoes += g.grupoEOpcoes;
        opcoes += g.regras;
    }
    // Collects pointers because the caption colour is set on the boxes themselves, while the
    // rule's list works with names. The boxes were created by construirGlandulas, so the pointers
    // are already filled.
    QList<QWidget *> gruposDasGlandulas;
    for (const Glandula &g : glandulas)
        gruposDasGlandulas.append(g.grupo);
    // clang-format off
    interlocks().adicionar({{.nome = "chbGlandulasSalivaresAtivarClick", .gatilho = "chbGlandulasSalivaresAtivar", .habilita = gruposEOpcoes,
                             .codigo = [gruposDasGlandulas](bool marcada) {
                                 // Read from the palette each time the rule runs, so the inactive
                                 // captions match the current disabled text colour instead of the
                                 // fixed grey used for the nodules.
                                 const QColor inativo = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
                                 for (QWidget *g : gruposDasGlandulas)
                                     corDoTitulo(g, marcada ? kTituloAtivo : inativo);
                             }}});
    // clang-format on
    interlocks().adicionar(opcoes);
}

// ---- Layout and panels --------------------------------------------------------------------------------

void TFormTireoide::Reposiciona_Boxes_da_Aba_Cervical()
{
    // The subtype is compared by its text, and the rows below take theirs from Subtipos(), so the
    // wording is kept in one place. A text that matches no row leaves panels and switch untouched.
    const QString texto = cbUSCervicalSubtipoDeExame->currentText();
    struct Linha {
        QString subtipo;
        // In the three rows ocultos names all three panels and mostrados those to bring back.
        // Hiding everything first makes the result independent of the subtype shown before.
        QList<TCategoryPanel *> ocultos, mostrados;
        bool glandulas;
    };
    // clang-format off
    const Linha linhas[] = {
        {.subtipo = Subtipos().at(2), .ocultos = {gbTireoide, gbLinfonodomegalias, gbGlandulasSalivares},
         .mostrados = {gbLinfonodomegalias, gbTireoide}, .glandulas = false},
        {.subtipo = Subtipos().at(0), .ocultos = {gbTireoide, gbGlandulasSalivares, gbLinfonodomegalias},
         .mostrados = {gbLinfonodomegalias, gbGlandulasSalivares, gbTireoide}, .glandulas = true},
        {.subtipo = Subtipos().at(1), .ocultos = {gbGlandulasSalivares, gbLinfonodomegalias, gbTireoide},
         .mostrados = {gbLinfonodomegalias, gbGlandulasSalivares}, .glandulas = true},
    };
    // clang-format on
    for (const Linha &l : linhas) {
        if (texto != l.subtipo)
            continue;
        // Hide before show: the two lists overlap, so the opposite order would leave the subtype's
        // panels hidden.
        for (TCategoryPanel *p : l.ocultos)
            p->hide();
        for (TCategoryPanel *p : l.mostrados)
            p->show();
        // Keeps the switch in step with the panels: thyroid alone turns the glands off, the other
        // two subtypes turn them on, and a tick set by hand for the former subtype is replaced.
        marcar(m_laudo->chbGlandulasSalivaresAtivar, l.glandulas);
        // The heights are settled from the inside out, once the visible panels are known: first
        // the group fits its panels, then the background fits the group.
        CategoryPanelGroup1->ajustarAltura();
        ajustarPainelDeFundo();
        return;
    }
}

// Gives the combo boxes that a family fills. Composition and echogenicity occur in the six nodules
// only, so they give 6 lists; calcification adds the two lymph-node lists and the three glands, 11
// in all.
QList<QComboBox *> TFormTireoide::listasDePadroes(int familia) const
{
    QList<QComboBox *> listas;
    // A value that is neither composition nor echogenicity falls through to the calcification
    // lists, so callers should pass only the three enumerators as int.
    for (const Nodulo &n : nodulos)
        listas.append(familia == int(FamiliaDePadroes::Composicao)          ? n.natureza
                          : familia == int(FamiliaDePadroes::Ecogenicidade) ? n.ecogenicidade
                                                                            : n.calcificacoes);
    if (familia == int(FamiliaDePadroes::Calcificacao)) {
        listas.append(m_laudo->cbTirLinfonodoIsoladoCalcificacoes);
        listas.append(m_laudo->cbTirMultiplosLinfonodosCalcificacoes);
        for (const Glandula &g : glandulas)
            listas.append(g.calcificacoes);
    }
    return listas;
}

// Refills the lists of all three families, not of calcification alone. The calcification lists
// need it to leave the fixed items they are drawn with; the other two were built from the settings
// and are renewed in case those have changed.
void TFormTireoide::Aplica_Padroes_de_Calcificacao()
{
    for (FamiliaDePadroes f : {FamiliaDePadroes::Composicao, FamiliaDePadroes::Ecogenicidade, FamiliaDePadroes::Calcificacao}) {
        const QStringList itens = Itens_da_Familia(f);
        for (QComboBox *l : listasDePadroes(int(f)))
            reabastecerLista(l, itens);
    }
}

// ---- Life cycle ---------------------------------------------------------------------------------------

void TFormTireoide::Le_Configuracoes_do_Arquivo_INI()
{
    // The section is read before its separator is asked for, because the separator depends on a
    // setting of that section; reversed, the form would keep the spacing of the earlier values.
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesTireoide();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// Shared by creation and reset, so a cleared form starts from the same choices as a new one. Index
// 2 is the sublingual glands, following the order of kGlandulas.
void TFormTireoide::aplicarConfiguracoesDeCriacao()
{
    // The sublingual glands: "normais" or "não citar".
    if (ligada(SempreCitarGlandulasSublinguais))
        marcar(glandulas[2].normais, true);
    else
        marcar(controle<QRadioButton>(QStringLiteral("rbSublinguaisNaoCitar")), true);
    // Sets only the tick. Whether the box can be used depends on the rule of the fine-needle
    // puncture box.
    m_laudo->chbPAAF_ReferirSoNodulos->setChecked(ligada(Se_PAAF_Referir_so_os_nodulos));
}

void TFormTireoide::aoCriar()
{
    aplicarConfiguracoesDeCriacao();
}

// Applies the settings that change what is visible. mid(1, 4) takes the names at index 1 to 4 of
// the isthmus' line, from Label62 to nudTirIstmo3, so the thickness at 0 and the unit at 5 remain.
// The same calls show the fields again when the setting goes back to more than one measure.
void TFormTireoide::aplicarConfiguracoesDeAparencia()
{
    // One isthmus measure: the thickness alone.
    const bool umaMedida = USTireoideIstmoMedidas == QLatin1String("1");
    // The isthmus' line past its thickness, up to its unit: "x", width, "x", length.
    for (const QString &n : m_medidasDoIstmo.mid(1, 4))
        controle<QWidget>(n)->setVisible(!umaMedida);
    // Done here and not only while building, so that patterns edited in the settings window reach
    // the lists of an open form when the appearance is applied again.
    Aplica_Padroes_de_Calcificacao();
}

// The pattern lists are built as mantida(), which exempts them from the general reset, so they are
// put back on their first item here by hand.
void TFormTireoide::reiniciarFormulario()
{
    aplicarConfiguracoesDeCriacao();
    // Counts through FamiliaDePadroes as 0, 1 and 2; a fourth family would need a higher limit
    // here.
    for (int f = 0; f < 3; ++f)
        for (QComboBox *l : listasDePadroes(f))
            primeiroItem(l);
}

void TFormTireoide::lblConfiguracoesClick()
{
    ConfigTireoideClick();
}

// Passes the global pointer of the settings window, the one other code can test to see whether
// that window is open.
void TFormTireoide::ConfigTireoideClick()
{
    Abre_Janela_de_Configuracoes(FormConfigTireoide);
}

void TFormTireoide::btnMostraSitiosNodaisCervicaisClick()
{
    // In test mode nothing opens, so a test can run the handler without a window appearing.
    if (!Modo_de_Teste)
        Abre_Janela_de_Configuracoes(FormSitiosNodais);
}
