/*
 * Builds the upper-abdomen sections of the exam form (technical limitations, liver, gallbladder,
 * bile duct, pancreas, spleen and aorta) and the rules that keep their controls consistent. The
 * constructor first creates the controls from declarative tables, then adds interlock rules that
 * refer to those controls by object name. At run time a click runs the rule it triggers, which
 * ticks, unticks, enables or disables other controls and may execute further rules by name, so the
 * strings shared by tables and rules must stay in step. The portal box also changes the liver
 * panel's height and makes the form restack its sections.
 */
#include "Form_Abdome_AbdomeSuperior.h"

#include "Comum/Configuracoes.h"
#include "Dialogos.h"
#include "FormImagemSegmentacaoHepatica.h"
#include "Form_Abdome.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

using namespace Linhas;

namespace {

const QString kSegmentos = QStringLiteral("segmento I|segmento II|segmento III|segmento IV|segmento V|segmento VI|segmento VII|segmento VIII");

} // namespace

// The base class receives the form and the name of this part. The form is also kept as m_form with
// its own type, because the height and restacking code calls pixelsDePolegadas and
// Reposiciona_Boxes_da_Aba_Abdome on it. A widget cannot be copied, so m_form refers to the
// caller's object, and the form has to outlive this part.
TAbdomeSuperior::TAbdomeSuperior(TFormAbdome &form)
    : TParteDoFormulario(form, QStringLiteral("AbdomeSuperior"))
    , m_form(form)
{
    // This step comes first because it creates the controls and sets the member pointers that the
    // rules dereference. The tables fill section bodies that are looked up by name, so those
    // sections must already exist in the form. Inside a table, a grupo or bloco stays open until
    // its own fim(): the portal group holds a block, which holds the note group, hence the three
    // closings at the end of the liver table.
    construirTabelas();
    // The rules need finished controls: several take objectName() from member pointers, and the
    // segment button is connected here. Some rules work as pairs. Ticking the portal Doppler ticks
    // the portal calibre, while unticking the calibre unticks the Doppler, so the Doppler is not
    // left ticked without its calibre; unticking the Doppler alone leaves the calibre as it was.
    // In the gallbladder, a single stone and multiple stones untick each other, and each enables
    // its own cholecystitis box while disabling the other one.
    adicionarRegras();
    // Runs last, when the controls and their interlocks are already in place. Keep it behind the
    // two steps above, so that whatever it registers can rely on the member pointers being set.
    registrarBlocos();
}

// ---- Tables --------------------------------------------------------------------------------------------

void TAbdomeSuperior::construirTabelas()
{
    // The limitations panel keeps its design height (Form_Abdome.cpp), which the re-layout gives its
    // group (30 pixels folded).
    construir(corpo(QStringLiteral("gbLimitacoesTecnicas")),
              {radio(VELMORA_CONTROLE(rbExameLimitadoPorMeteorismo), "meteorismo intestinal"), espaco(12),
               radio(VELMORA_CONTROLE(rbExameLimitadoPorObesidade), "biotipo (obesidade)"), linha(),
               radio(VELMORA_CONTROLE(rbExameLimitadoPorMeteorismoEObesidade), "meteorismo + biotipo (obesidade)")});

    // The liver group's height is given in inches (it follows the portal box).
    // clang-format off
    construir(corpo(QStringLiteral("gbFigado")), {
        caixa(VELMORA_CONTROLE(chbFigadoNormal), "homogêneo").normal(), espaco(12), caixa(VELMORA_CONTROLE(chbFigadoEsteatotico), "esteatose"),
        lista(VELMORA_CONTROLE(cbFigadoEsteatose), "grau não especificado|discreta|moderada|acentuada", 175),
        linha(), caixa(VELMORA_CONTROLE(chbFigadoHepatopatia), "hepatopatia crônica"), listaSemTeclado(VELMORA_CONTROLE(cbFigadoGrauDeHepatopatiaCronica), "incipiente|avançada", 100),
        espaco(60), botao(VELMORA_CONTROLE(btnMostraSegmentacaoHepatica), "Segmentos", 90).comDica("Segmentação hepática"),
        linha(), rotulo("Dimensões:"),
        listaQueAlarga(VELMORA_CONTROLE(cbFigadoDimensoes), "normais|aumentadas|aumentadas à custa do lobo direito|aumentadas à custa do lobo esquerdo|reduzidas",
                       95, 200, 90),
        linha(), caixa(VELMORA_CONTROLE(chbCitarDimensoesLoboDireito), "LD:"), comprimento(VELMORA_CONTROLE(nudDimensoesLoboDireito), 16.0), unidade("lblUnidadeLoboDireito"),
        espaco(14), caixa(VELMORA_CONTROLE(chbCitarDimensoesLoboEsquerdo), "LE:"), comprimento(VELMORA_CONTROLE(nudDimensoesLoboEsquerdo), 12.0), unidade("lblUnidadeLoboEsquerdo"),
        espaco(14), caixa(VELMORA_CONTROLE(chbCitarDimensoesLoboCaudado), "LC:"), comprimento(VELMORA_CONTROLE(nudDimensoesLoboCaudado), 10.0), unidade("lblUnidadeLoboCaudado"),
        linha(), caixa(VELMORA_CONTROLE(chbFigadoCistoSimples), "cisto simples de"), comprimento(VELMORA_CONTROLE(nudFigadoCistoSimples), 0.4), unidade("Label1", ", situado no"),
        lista(VELMORA_CONTROLE(cbFigadoCistoSimples), kSegmentos, 105),
        linha(), caixa(VELMORA_CONTROLE(chbFigadoMultiplosCistos), "vários cistos, o maior com"), comprimento(VELMORA_CONTROLE(nudFigadoMultiplosCistos), 0.4),
        unidade("Label2", ", situado no"), lista(VELMORA_CONTROLE(cbFigadoMultiplosCistos), kSegmentos, 105),
        linha(), caixa(VELMORA_CONTROLE(chbFigadoNoduloSolido), "nódulo"),
        lista(VELMORA_CONTROLE(cbFigadoNoduloSolido1), "hiperecogênico|hipoecogênico|hiperecogênico (hemangioma)", 215), rotulo("contornos"),
        lista(VELMORA_CONTROLE(cbFigadoNoduloSolido2), "regulares|lobulados|irregulares", 95),
        linha(20), rotulo("medindo"), comprimento(VELMORA_CONTROLE(nudFigadoNoduloSolido1), 1.0), rotulo("x"), comprimento(VELMORA_CONTROLE(nudFigadoNoduloSolido2), 1.0),
        unidade("Label4", ", situado no"), lista(VELMORA_CONTROLE(cbFigadoNoduloSolido3), kSegmentos, 105),
        linha(), caixa(VELMORA_CONTROLE(chbFigadoNodulosSolidos), "nódulos"), lista(VELMORA_CONTROLE(cbFigadoNodulosSolidosNumeroTotal), "dois no total|os dois maiores", 125),
        lista(VELMORA_CONTROLE(cbFigadoNodulosSolidosEcogenicidade), "hiperecogênicos|hipoecogênicos|hiperecogênicos (hemangiomas)", 225),
        linha(20), comprimento(VELMORA_CONTROLE(nudFigadoNodulosSolidosMedida1), 1.0, 48), unidade("Label53", " no"),
        lista(VELMORA_CONTROLE(cbFigadoNodulosSolidosSegmento1), kSegmentos, 105), rotulo("e"), comprimento(VELMORA_CONTROLE(nudFigadoNodulosSolidosMedida2), 1.0, 48),
        unidade(), rotulo("no"), lista(VELMORA_CONTROLE(cbFigadoNodulosSolidosSegmento2), kSegmentos, 105),
        linha(), caixa(VELMORA_CONTROLE(chbFigadoCalcificacao), "calcificação grosseira de"), comprimento(VELMORA_CONTROLE(nudFigadoCalcificacao), 0.4),
        unidade("Label643", ", situada no"), lista(VELMORA_CONTROLE(cbFigadoCalcificacaoLocal), kSegmentos, 105),
        // The portal system: folded to its own check box until "Sistema porta" is ticked.
        linha(), grupo(VELMORA_CONTROLE(gbSistemaPorta), QString()).com(462).queDobra(),
            caixa(VELMORA_CONTROLE(chbIncluirSistemaPorta), "Sistema porta"),
            linha(), bloco("pnlDetalhesDoSistemaPorta"),
            caixa(VELMORA_CONTROLE(chbCitarCalibreVeiaPorta), "calibre da veia porta:"), comprimento(VELMORA_CONTROLE(nudCalibreVeiaPorta), 1.0),
            unidade("lblUnidadeVeiaPorta"), espaco(26), caixa(VELMORA_CONTROLE(chbIncluirDopplerSistemaPorta), "Incluir Doppler"),
            linha(), caixa(VELMORA_CONTROLE(chbCitarCalibreVeiaEsplenica), "calibre da veia esplênica:"), comprimento(VELMORA_CONTROLE(nudCalibreVeiaEsplenica), 0.7),
            unidade("lblUnidadeVeiaEsplenica"), rotulo("(sem Doppler: no pâncreas)", "lblVeiaEsplenicaSemDoppler"),
            linha(18), rotulo("fluxo portal", "lblFluxoPortal"), lista(VELMORA_CONTROLE(cbFluxoVeiaPorta), "hepatopetal|hepatofugal", 110), espaco(16),
            rotulo("vel. da veia porta:", "lblVelVeiaPorta"), numerico(VELMORA_CONTROLE(nudVelVeiaPorta), "20"), rotulo("cm/s", "lblCmsVeiaPorta"),
            linha(18), caixa(VELMORA_CONTROLE(chbCitarVelocidadeVeiaEsplenica), "vel. da veia esplênica:"), comprimentoFixo(VELMORA_CONTROLE(nudVelVeiaEsplenica), "18").inteiro(),
            rotulo("cm/s", "lblCmsVeiaEsplenica"),
            linha(12), caixa(VELMORA_CONTROLE(chbRecanalizacaoVeiaUmbilical), "recanalização da veia paraumbilical"), espaco(4),
            caixa(VELMORA_CONTROLE(chbColateraisEsplenorrenais), "colaterais no hilo esplênico"),
            linha(18), caixa(VELMORA_CONTROLE(chbColateraisPequenaCurvatura), "colaterais na pequena curvatura gástrica"),
            linha(18), grupo("gbNotaDopplerPortal", QString()),
                rotulo("Os achados do Doppler portal não são levados para a conclusão.", "lblNotaDopplerPortal"),
            fim(),
            fim(),
        fim(),
    });
    // clang-format on
    form()
        .controle<TCaixaQueDobra>(QStringLiteral("gbSistemaPorta"))
        ->ajustarAlturaDobrada(form().controle<QCheckBox>(QStringLiteral("chbIncluirSistemaPorta")), m_form.pixelsDePolegadas(0.22));
    // Gives the liver panel and the portal box their starting size. It has to follow the liver
    // table, since it looks up the portal check box, the portal group and the details block by
    // name. The table does not tick the portal box, so the section starts in its folded form, at
    // 3.42 inches. The folded height of 0.22 inch passed just above is the same figure this method
    // uses, and the two must be changed together.
    aplicarAlturaDoFigado();

    // clang-format off
    construirSecao(QStringLiteral("gbVesicula"), {
        caixa(VELMORA_CONTROLE(chbVesiculaNormal), "normal").normal(), espaco(12), caixa(VELMORA_CONTROLE(chbVesiculaAusente), "ausente"), espaco(12),
        caixa(VELMORA_CONTROLE(chbVesiculaVazia), "vazia"), espaco(12), caixa(VELMORA_CONTROLE(chbVesiculaColesterolose), "colesterolose"),
        linha(), caixa(VELMORA_CONTROLE(chbVesiculaCalculoUnico), "cálculo único de"), comprimento(VELMORA_CONTROLE(nudVesiculaCalculoUnico), 0.7),
        unidade(), espaco(12), caixa(VELMORA_CONTROLE(chbVesiculaCalculoUnicoColecistite), "colecistite aguda?"),
        linha(), caixa(VELMORA_CONTROLE(chbVesiculaMultiplosCalculos), "múltiplos cálculos de"), comprimento(VELMORA_CONTROLE(nudVesiculaMultiplosCalculos1), 0.3), rotulo("a"),
        comprimento(VELMORA_CONTROLE(nudVesiculaMultiplosCalculos2), 0.4), unidade(), espaco(12),
        caixa(VELMORA_CONTROLE(chbVesiculaMultiplosCalculosColecistite), "colecistite aguda?"),
        linha(), caixa(VELMORA_CONTROLE(chbVesiculaPolipoUnico), "pólipo único de"), comprimento(VELMORA_CONTROLE(nudVesiculaPolipoUnico), 0.3), unidade(),
        linha(), caixa(VELMORA_CONTROLE(chbVesiculaMultiplosPolipos), "múltiplos pólipos de"), comprimento(VELMORA_CONTROLE(nudVesiculaMultiplosPolipos1), 0.3), rotulo("a"),
        comprimento(VELMORA_CONTROLE(nudVesiculaMultiplosPolipos2), 0.4), unidade(),
    });

    // The normal duct is chosen at the start, with 0.6 cm as the default calibre and 0.4 cm for a
    // stone. The stone box can be used only with the dilated duct: the rule of the normal choice
    // disables it without removing its tick, and the stone's measure then goes grey because its
    // rule asks for a box both ticked and enabled. The calibre box stays usable with either
    // choice, and the intrahepatic dilatation box takes part in no rule here.
    construirSecao(QStringLiteral("gbColedoco"), {
        radio(VELMORA_CONTROLE(rbColedocoNormal), "colédoco normal").marcada(), espaco(12), radio(VELMORA_CONTROLE(rbColedocoEctasiado), "colédoco ectasiado"),
        linha(), caixa(VELMORA_CONTROLE(chbColedocoCitarCalibre), "citar calibre:"), comprimento(VELMORA_CONTROLE(nudColedocoCalibre), 0.6), unidade("lblUnidadeColedocoCalibre"),
        espaco(20), caixa(VELMORA_CONTROLE(chbColedocoCalculo), "cálculo de "), comprimento(VELMORA_CONTROLE(nudColedocoCalculo), 0.4), unidade("lblUnidadeColedocoCalculo"),
        linha(), caixa(VELMORA_CONTROLE(chbDilatacaoViasBiliaresIntraHepaticas), "dilatação de vias biliares intra-hepáticas"),
    });

    // The four radio buttons are alternatives, with normal chosen at the start. Only the
    // inaccessible choice closes the three thickness boxes; partial access and acute pancreatitis
    // leave them open, so a measure can be cited with either. The named unit labels are needed by
    // the rules, which grey each label together with its field. Renaming a label here without
    // changing the pancreas loop in adicionarRegras would cut that link.
    construirSecao(QStringLiteral("gbPancreas"), {
        radio(VELMORA_CONTROLE(rbPancreasNormal), "normal").marcada(), espaco(12), radio(VELMORA_CONTROLE(rbPancreasParcialmenteAcessivel), "parcialmente acessível"), espaco(12),
        radio(VELMORA_CONTROLE(rbPancreasInacessivel), "inacessível"),
        linha(), radio(VELMORA_CONTROLE(rbPancreatiteAguda), "sinais de pancreatite aguda"),
        linha(), grupo("gbDimensoesPancreas", "Dimensões (espessura)").com(462),
            caixa(VELMORA_CONTROLE(chbMedidaPancreasCabeca), "cabeça"), comprimento(VELMORA_CONTROLE(nudMedidaPancreasCabeca), 1.0, 44),
            unidade("lblUnidadePancreasCabeca"),
            caixa(VELMORA_CONTROLE(chbMedidaPancreasCorpo), "corpo"), comprimento(VELMORA_CONTROLE(nudMedidaPancreasCorpo), 1.0, 44),
            unidade("lblUnidadePancreasCorpo"),
            caixa(VELMORA_CONTROLE(chbMedidaPancreasCauda), "cauda"), comprimento(VELMORA_CONTROLE(nudMedidaPancreasCauda), 1.0, 44),
            unidade("lblUnidadePancreasCauda"),
        fim(),
    });

    // Size is one choice of three, and the echotexture list belongs to the enlarged spleen alone.
    // The measures box has an empty caption, since the title of its group already says what it
    // cites; ticking it opens both diameters (9.0 by 6.0 cm by default) and the splenic index box,
    // so the index cannot be asked for without the measures. The accessory spleen is independent
    // of the size choice and may be described even when the spleen is absent.
    construirSecao(QStringLiteral("gbBaco"), {
        radio(VELMORA_CONTROLE(rbBacoNormal), "tamanho normal").marcada(), espaco(12), radio(VELMORA_CONTROLE(rbBacoAumentado), "aumentado"),
        lista(VELMORA_CONTROLE(cbBacoAumentadoEcotextura), "ecotextura homogênea|ecotextura heterogênea", 175),
        linha(), radio(VELMORA_CONTROLE(rbBacoAusente), "ausente"),
        linha(), grupo("gbDimensoesBaco", "Dimensões").com(462),
            caixa(VELMORA_CONTROLE(chbBacoIncluirMedidas), QString()), comprimento(VELMORA_CONTROLE(nudBacoIncluirMedidas1), 9.0), rotulo("x", "lblXBacoMedidas"),
            comprimento(VELMORA_CONTROLE(nudBacoIncluirMedidas2), 6.0), unidade("lblUnidadeBacoMedidas"), espaco(16),
            caixa(VELMORA_CONTROLE(chbCitarIndiceEsplenico), "citar o índice esplênico"),
        fim(),
        linha(), caixa(VELMORA_CONTROLE(chbCalcificacaoEsplenica), "calcificação esplênica medindo"), comprimento(VELMORA_CONTROLE(nudCalcificacaoEsplenica), 0.4),
        unidade("lblUnidadeCalcificacaoEsplenica"),
        linha(), caixa(VELMORA_CONTROLE(chbBacoAcessorio), "presença de baço acessório medindo"), comprimento(VELMORA_CONTROLE(nudBacoAcessorio1), 2.0),
        rotulo("x", "lblXBacoAcessorio"), comprimento(VELMORA_CONTROLE(nudBacoAcessorio2), 1.0), unidade("lblUnidadeBacoAcessorio"),
    });
    // clang-format on

    // Four of the five radio buttons of the aorta carry the "chb" prefix.
    // clang-format off
    construirSecao(QStringLiteral("gbAorta"), {
        radio(VELMORA_CONTROLE(chbAortaNormal), "aorta normal").marcada(), espaco(12), radio(VELMORA_CONTROLE(chbAortaAteromatosa), "aorta ateromatosa"),
        linha(), radio(VELMORA_CONTROLE(chbAortaAteromatosaeEctasiada), "aorta ateromatosa e ectasiada"),
        linha(), radio(VELMORA_CONTROLE(chbAortaInacessivel), "inacessível  (não citar linfonodos retroperitoneais)"),
        linha(), radio(VELMORA_CONTROLE(rbAneurismaAortico), "aneurisma"), lista(VELMORA_CONTROLE(cbAneurismaAorticoTipo), "fusiforme|sacular", 95),
        lista(VELMORA_CONTROLE(cbAneurismaAorticoLocal), "infrarrenal|no terço médio|no terço proximal|no terço distal|junto à bifurcação", 150),
        linha(20), rotulo("com calibre máximo de", "lblCalibreMaximoAneurisma"), comprimento(VELMORA_CONTROLE(nudAneurismaAorticoCalibre), 3.1),
        unidade("Label103", " e"), comprimento(VELMORA_CONTROLE(nudAneurismaAorticoExtensao), 4.0), unidade("Label104", " de extensão"),
        linha(20), caixa(VELMORA_CONTROLE(chbAneurismaAorticoTromboParietal), "com trombo parietal"),
        linha(), caixa(VELMORA_CONTROLE(chbCitarCalibreAortico), "citar calibre"), comprimento(VELMORA_CONTROLE(nudCalibreAortico), 1.6), unidade("lblUnidadeCalibreAortico"),
        linha(), caixa(VELMORA_CONTROLE(chbCitarDopplerNormalDaAorta), "citar fluxo normal ao Doppler"), espaco(12), caixa(VELMORA_CONTROLE(chbCitarVPSDopplerAorta), "Citar VPS:"),
        numerico(VELMORA_CONTROLE(nudDopplerAortaVPS), "100"), rotulo("cm/s", "lblCmsVPSAorta"),
    });
    // clang-format on
}

// Sets everything in the liver section that depends on the portal check box: the panel's expanded
// height, the height of the portal group and the visibility of its details. It is called once
// while the section is built and again by the portal rule on a click. It does not move the other
// sections, so a caller that changes the height of a form already laid out must restack it
// afterwards, as the portal rule does.
void TAbdomeSuperior::aplicarAlturaDoFigado()
{
    // The state is read from the box itself and not passed in, so the call during construction and
    // the call from the rule work alike. This is also why the rule's code can ignore its bool
    // argument.
    const bool porta = form().controle<QCheckBox>(QStringLiteral("chbIncluirSistemaPorta"))->isChecked();
    // The panel must grow by at least as much as the portal group inside it. Unfolding adds 5.33 -
    // 3.42 = 1.91 inches here, against 2.1 - 0.22 = 1.88 inches for the group, which leaves 0.03
    // inch to spare. At 96 pixels per inch the panel goes from about 328 to about 512 pixels.
    // Whoever adds a row to the portal group has to raise both of the larger figures.
    painel(QStringLiteral("gbFigado"))->definirAlturaExpandida(m_form.pixelsDePolegadas(porta ? 5.33 : 3.42));
    // A fixed height sets the minimum and the maximum together, so the layout can neither stretch
    // the folded group nor squeeze the open one. At 96 pixels per inch it is about 21 pixels
    // folded, enough for one check box row, and about 202 pixels open.
    form().controle<QGroupBox>(QStringLiteral("gbSistemaPorta"))->setFixedHeight(m_form.pixelsDePolegadas(porta ? 2.1 : 0.22));
    // Folded, the box shows only its own check box.
    form().controle<QWidget>(QStringLiteral("pnlDetalhesDoSistemaPorta"))->setVisible(porta);
}

// ---- Interlocks -----------------------------------------------------------------------------------------

void TAbdomeSuperior::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    // clang-format off
    const QStringList detalhesDoAneurisma = {"cbAneurismaAorticoTipo", "cbAneurismaAorticoLocal", "nudAneurismaAorticoCalibre",
                                             "nudAneurismaAorticoExtensao", "lblCalibreMaximoAneurisma", "Label103", "Label104",
                                             "chbAneurismaAorticoTromboParietal"};
    // clang-format on
    const QStringList colecistites = {"chbVesiculaCalculoUnicoColecistite", "chbVesiculaMultiplosCalculosColecistite"};
    // These are names of rules, not of controls, as the Click ending shows. The aorta choices
    // execute them because enabling or disabling a box emits no click or toggle in Qt, so the
    // fields that hang on that box would otherwise keep their old state. The Doppler rule in turn
    // executes the VPS rule, which carries the change one level further, down to the velocity
    // field and its unit.
    const QStringList dopplerDaAortaECalibre = {"chbCitarDopplerNormalDaAortaClick", "chbCitarCalibreAorticoClick"};
    // The rules with these names are created by the loop after the pancreas choices, which joins
    // each box's objectName() and Click. The spelling here must match that result: the box
    // chbMedidaPancreasCabeca gives chbMedidaPancreasCabecaClick. A renamed box therefore needs a
    // new entry in this list and in the one below.
    const QStringList medidasDoPancreas = {"chbMedidaPancreasCabecaClick", "chbMedidaPancreasCorpoClick", "chbMedidaPancreasCaudaClick"};
    // The pancreas choices enable or disable these boxes but never untick them, so a tick survives
    // a change of mind. For example, with the head ticked at 1.0 cm, choosing the inaccessible
    // pancreas disables the box, and its rule greys the field and the unit. Going back to normal
    // enables the box again, and the same rule reopens the field with no further click. Code that
    // reads a measure must therefore look at the enabled state as well as the tick.
    const QStringList caixasDoPancreas = {"chbMedidaPancreasCabeca", "chbMedidaPancreasCorpo", "chbMedidaPancreasCauda"};
    // The three spleen choices execute these two rules after changing which boxes are enabled.
    // With an absent spleen both boxes are disabled, so their condition of ticked and enabled
    // fails and the diameters, the index box and the calcification measure close, while the ticks
    // remain for a return to another choice. The accessory spleen's rule is left out because it
    // depends on nothing but its own tick.
    const QStringList calcificacaoEMedidasDoBaco = {"chbCalcificacaoEsplenicaClick", "chbBacoIncluirMedidasClick"};

    // clang-format off
    regras({
        // Liver: the coarse calcification may stand beside a normal parenchyma.
        {.nome = "chbFigadoNormalClick", .gatilho = "chbFigadoNormal",
         .seVerdadeira = {.desmarca = {"chbFigadoEsteatotico", "chbFigadoCistoSimples", "chbFigadoMultiplosCistos", "chbFigadoNoduloSolido",
                                       "chbFigadoHepatopatia", "chbFigadoNodulosSolidos"}}},
        {.nome = "chbFigadoEsteatoticoClick", .gatilho = "chbFigadoEsteatotico", .habilita = {"cbFigadoEsteatose"},
         .seVerdadeira = {.desmarca = {"chbFigadoNormal", "chbFigadoHepatopatia"}}},
        {.nome = "chbFigadoHepatopatiaClick", .gatilho = "chbFigadoHepatopatia", .habilita = {"cbFigadoGrauDeHepatopatiaCronica"},
         .seVerdadeira = {.desmarca = {"chbFigadoEsteatotico", "chbFigadoNormal"}}},
        {.nome = "chbFigadoCistoSimplesClick", .gatilho = "chbFigadoCistoSimples", .habilita = {"nudFigadoCistoSimples", "cbFigadoCistoSimples"},
         .seVerdadeira = {.desmarca = {"chbFigadoNormal", "chbFigadoMultiplosCistos"}}},
        {.nome = "chbFigadoMultiplosCistosClick", .gatilho = "chbFigadoMultiplosCistos",
         .habilita = {"nudFigadoMultiplosCistos", "cbFigadoMultiplosCistos"},
         .seVerdadeira = {.desmarca = {"chbFigadoNormal", "chbFigadoCistoSimples"}}},
        {.nome = "chbFigadoNoduloSolidoClick", .gatilho = "chbFigadoNoduloSolido",
         .habilita = {"nudFigadoNoduloSolido1", "nudFigadoNoduloSolido2", "cbFigadoNoduloSolido1", "cbFigadoNoduloSolido2", "cbFigadoNoduloSolido3"},
         .seVerdadeira = {.desmarca = {"chbFigadoNormal", "chbFigadoNodulosSolidos"}}},
        {.nome = "chbFigadoNodulosSolidosClick", .gatilho = "chbFigadoNodulosSolidos",
         .habilita = {"cbFigadoNodulosSolidosEcogenicidade", "nudFigadoNodulosSolidosMedida1", "cbFigadoNodulosSolidosSegmento1",
                      "nudFigadoNodulosSolidosMedida2", "cbFigadoNodulosSolidosSegmento2", "cbFigadoNodulosSolidosNumeroTotal"},
         .seVerdadeira = {.desmarca = {"chbFigadoNormal", "chbFigadoNoduloSolido"}}},
        {.nome = "chbFigadoCalcificacaoClick", .gatilho = "chbFigadoCalcificacao", .habilita = {"nudFigadoCalcificacao", "cbFigadoCalcificacaoLocal"},
         .seVerdadeira = {.desmarca = {"chbFigadoNormal"}}},
    });
    // clang-format on
    // Each lobe's measure follows its box.
    for (const auto &[citar, campo, unidadeDoLobo] : {std::tuple{chbCitarDimensoesLoboDireito, nudDimensoesLoboDireito, "lblUnidadeLoboDireito"},
                                                      std::tuple{chbCitarDimensoesLoboEsquerdo, nudDimensoesLoboEsquerdo, "lblUnidadeLoboEsquerdo"},
                                                      std::tuple{chbCitarDimensoesLoboCaudado, nudDimensoesLoboCaudado, "lblUnidadeLoboCaudado"}})
        regras({{.nome = citar->objectName() + "Click",
                 .gatilho = citar->objectName(),
                 .habilita = {campo->objectName(), QLatin1String(unidadeDoLobo)}}});

    // Portal system: the portal Doppler always cites the portal calibre.
    // clang-format off
    regras({
        {.nome = "chbIncluirSistemaPortaClick", .gatilho = "chbIncluirSistemaPorta",
         .habilita = {"chbRecanalizacaoVeiaUmbilical", "nudCalibreVeiaPorta", "lblUnidadeVeiaPorta", "lblCmsVeiaPorta"},
         .codigo = [this](bool) {
             // Folding hides the portal details but unticks nothing inside them: this rule has no
             // list of boxes to clear. The Doppler, calibre and collateral boxes can thus stay
             // ticked inside a folded group and come back as they were when it is opened again.
             // Code that reads them has to check the portal box first.
             aplicarAlturaDoFigado();
             // Must follow the height change. The sections are stacked in columns, so a liver
             // panel that grows or shrinks moves whatever stands below it; restacking first would
             // place those sections by the old height, leaving an overlap after unfolding or a gap
             // after folding.
             m_form.Reposiciona_Boxes_da_Aba_Abdome();
         },
         .executa = {"chbIncluirDopplerSistemaPortaClick"}},
        {.nome = "chbIncluirDopplerSistemaPortaClick", .gatilho = "chbIncluirDopplerSistemaPorta",
         .habilita = {"cbFluxoVeiaPorta", "chbRecanalizacaoVeiaUmbilical", "chbColateraisPequenaCurvatura", "chbColateraisEsplenorrenais",
                      "nudVelVeiaPorta", "lblVelVeiaPorta", "lblCmsVeiaPorta", "chbCitarVelocidadeVeiaEsplenica", "gbNotaDopplerPortal",
                      "lblFluxoPortal", "lblNotaDopplerPortal"},
         .seVerdadeira = {.marca = {"chbCitarCalibreVeiaPorta"}},
         .executa = {"chbCitarCalibreVeiaPortaClick", "chbCitarVelocidadeVeiaEsplenicaClick"}},
        {.nome = "chbCitarCalibreVeiaPortaClick", .gatilho = "chbCitarCalibreVeiaPorta", .habilita = {"nudCalibreVeiaPorta", "lblUnidadeVeiaPorta"},
         .seFalsa = {.desmarca = {"chbIncluirDopplerSistemaPorta"}}},
        {.nome = "chbCitarCalibreVeiaEsplenicaClick", .gatilho = "chbCitarCalibreVeiaEsplenica",
         .habilita = {"nudCalibreVeiaEsplenica", "lblUnidadeVeiaEsplenica", "lblVeiaEsplenicaSemDoppler"}},
        {.nome = "chbCitarVelocidadeVeiaEsplenicaClick", .gatilho = "chbCitarVelocidadeVeiaEsplenica", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudVelVeiaEsplenica", "lblCmsVeiaEsplenica"}},
    });
    // clang-format on
    handler(QStringLiteral("btnMostraSegmentacaoHepaticaClick"), QString(), [] {
        // In test mode the handler still runs to its end but opens no window, so an automated run
        // can execute it by name without waiting for somebody to close the segment picture.
        if (!Modo_de_Teste)
            TFormularioDeExame::Abre_Janela_de_Configuracoes(FormSegmentacaoHepatica);
    });
    // The handler above is registered with an empty trigger name, so nothing ties it to the button
    // except this connection. The click goes through the handler's registered name, which keeps
    // one route for the button and for a caller that executes it by name, and runs inside
    // Executa_Protegido like a guarded action. Passing this as the context object makes Qt drop
    // the connection when this part is destroyed, so the lambda cannot run with a dangling
    // pointer.
    connect(btnMostraSegmentacaoHepatica, &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { form().interlocks().executar(QStringLiteral("btnMostraSegmentacaoHepaticaClick")); }); });

    // Gallbladder: a stone and a polyp may stand together; a polyp disables the cholecystitis boxes.
    // clang-format off
    regras({
        {.nome = "chbVesiculaNormalClick", .gatilho = "chbVesiculaNormal",
         .seVerdadeira = {.desmarca = {"chbVesiculaAusente", "chbVesiculaCalculoUnico", "chbVesiculaMultiplosCalculos", "chbVesiculaPolipoUnico",
                                       "chbVesiculaMultiplosPolipos", "chbVesiculaColesterolose", "chbVesiculaVazia"},
                          .desabilita = colecistites}},
        {.nome = "chbVesiculaAusenteClick", .gatilho = "chbVesiculaAusente",
         .seVerdadeira = {.desmarca = {"chbVesiculaNormal", "chbVesiculaCalculoUnico", "chbVesiculaMultiplosCalculos", "chbVesiculaPolipoUnico",
                                       "chbVesiculaMultiplosPolipos", "chbVesiculaColesterolose", "chbVesiculaVazia"},
                          .desabilita = colecistites}},
        {.nome = "chbVesiculaVaziaClick", .gatilho = "chbVesiculaVazia",
         .seVerdadeira = {.desmarca = {"chbVesiculaNormal", "chbVesiculaCalculoUnico", "chbVesiculaMultiplosCalculos", "chbVesiculaPolipoUnico",
                                       "chbVesiculaMultiplosPolipos", "chbVesiculaColesterolose", "chbVesiculaAusente"},
                          .desabilita = colecistites}},
        {.nome = "chbVesiculaCalculoUnicoClick", .gatilho = "chbVesiculaCalculoUnico", .habilita = {"nudVesiculaCalculoUnico"},
         .seVerdadeira = {.desmarca = {"chbVesiculaAusente", "chbVesiculaNormal", "chbVesiculaMultiplosCalculos", "chbVesiculaVazia"},
                          .habilita = {"chbVesiculaCalculoUnicoColecistite"},
                          .desabilita = {"chbVesiculaMultiplosCalculosColecistite"}},
         .seFalsa = {.desabilita = {"chbVesiculaCalculoUnicoColecistite"}}},
        {.nome = "chbVesiculaMultiplosCalculosClick", .gatilho = "chbVesiculaMultiplosCalculos",
         .habilita = {"nudVesiculaMultiplosCalculos1", "nudVesiculaMultiplosCalculos2"},
         .seVerdadeira = {.desmarca = {"chbVesiculaAusente", "chbVesiculaNormal", "chbVesiculaCalculoUnico", "chbVesiculaVazia"},
                          .habilita = {"chbVesiculaMultiplosCalculosColecistite"},
                          .desabilita = {"chbVesiculaCalculoUnicoColecistite"}},
         .seFalsa = {.desabilita = {"chbVesiculaMultiplosCalculosColecistite"}}},
        {.nome = "chbVesiculaPolipoUnicoClick", .gatilho = "chbVesiculaPolipoUnico", .habilita = {"nudVesiculaPolipoUnico"},
         .seVerdadeira = {.desmarca = {"chbVesiculaAusente", "chbVesiculaNormal", "chbVesiculaMultiplosPolipos", "chbVesiculaColesterolose",
                                       "chbVesiculaVazia"},
                          .desabilita = colecistites}},
        {.nome = "chbVesiculaMultiplosPoliposClick", .gatilho = "chbVesiculaMultiplosPolipos",
         .habilita = {"nudVesiculaMultiplosPolipos1", "nudVesiculaMultiplosPolipos2"},
         .seVerdadeira = {.desmarca = {"chbVesiculaAusente", "chbVesiculaNormal", "chbVesiculaPolipoUnico", "chbVesiculaColesterolose",
                                       "chbVesiculaVazia"},
                          .desabilita = colecistites}},
        // Cholesterolosis excludes polyps, but not an absent or empty gallbladder.
        {.nome = "chbVesiculaColesteroloseClick", .gatilho = "chbVesiculaColesterolose",
         .seVerdadeira = {.desmarca = {"chbVesiculaNormal", "chbVesiculaPolipoUnico", "chbVesiculaMultiplosPolipos"}}},
    });
    // clang-format on

    // Bile ducts: a dilated duct requires its calibre.
    // clang-format off
    regras({
        {.nome = "rbColedocoNormalClick", .gatilho = "rbColedocoNormal", .seVerdadeira = {.desabilita = {"chbColedocoCalculo"}},
         .executa = {"chbColedocoCalculoClick"}},
        {.nome = "rbColedocoEctasiadoClick", .gatilho = "rbColedocoEctasiado",
         .seVerdadeira = {.marca = {"chbColedocoCitarCalibre"}, .habilita = {"chbColedocoCalculo"}}, .executa = {"chbColedocoCalculoClick"}},
        {.nome = "chbColedocoCalculoClick", .gatilho = "chbColedocoCalculo", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudColedocoCalculo", "lblUnidadeColedocoCalculo"}},
        {.nome = "chbColedocoCitarCalibreClick", .gatilho = "chbColedocoCitarCalibre",
         .habilita = {"nudColedocoCalibre", "lblUnidadeColedocoCalibre"},
         .codigo = [this](bool marcada) {
             // Only one case goes on: the calibre box has just been unticked while the dilated
             // duct is chosen. Choosing the dilated duct ticks the box by its own rule, so this
             // happens when the user removes that tick afterwards. With a normal duct the calibre
             // is optional and unticking it passes without a message.
             if (marcada || !rbColedocoEctasiado->isChecked())
                 return;
             // The user is told why before the tick comes back; without the message the box would
             // seem to ignore the click.
             Dialogos::Informacao(QStringLiteral("A opção \"Colédoco ectasiado\" exige que o calibre seja citado."));
             // Restores the rule that a dilated duct is reported with its calibre. The change
             // emits toggled but not clicked, and if it makes this rule run again, marcada is then
             // true and the guard returns at once, so the message cannot repeat in a loop.
             chbColedocoCitarCalibre->setChecked(true);
         },
         .executa = {"chbColedocoCalculoClick"}},
    });
    // clang-format on

    // Pancreas: an inaccessible pancreas is not measured.
    // clang-format off
    regras({
        {.nome = "rbPancreasNormalClick", .gatilho = "rbPancreasNormal", .seVerdadeira = {.habilita = caixasDoPancreas}, .executa = medidasDoPancreas},
        {.nome = "rbPancreasParcialmenteAcessivelClick", .gatilho = "rbPancreasParcialmenteAcessivel",
         .seVerdadeira = {.habilita = caixasDoPancreas}, .executa = medidasDoPancreas},
        {.nome = "rbPancreasInacessivelClick", .gatilho = "rbPancreasInacessivel", .seVerdadeira = {.desabilita = caixasDoPancreas},
         .executa = medidasDoPancreas},
        {.nome = "rbPancreatiteAgudaClick", .gatilho = "rbPancreatiteAguda", .seVerdadeira = {.habilita = caixasDoPancreas},
         .executa = medidasDoPancreas},
    });
    // clang-format on
    // Each pancreas measure follows its box while the box is enabled.
    for (const auto &[citar, campo, unidadeDaMedida] : {std::tuple{chbMedidaPancreasCabeca, nudMedidaPancreasCabeca, "lblUnidadePancreasCabeca"},
                                                        std::tuple{chbMedidaPancreasCorpo, nudMedidaPancreasCorpo, "lblUnidadePancreasCorpo"},
                                                        std::tuple{chbMedidaPancreasCauda, nudMedidaPancreasCauda, "lblUnidadePancreasCauda"}})
        regras({{.nome = citar->objectName() + "Click",
                 .gatilho = citar->objectName(),
                 .condicao = C::MarcadaEHabilitada,
                 .habilita = {campo->objectName(), QLatin1String(unidadeDaMedida)}}});

    // Spleen: the size choice decides what may be described.
    // clang-format off
    regras({
        {.nome = "rbBacoNormalClick", .gatilho = "rbBacoNormal",
         .seVerdadeira = {.habilita = {"chbBacoIncluirMedidas", "chbCalcificacaoEsplenica"}, .desabilita = {"cbBacoAumentadoEcotextura"}},
         .executa = calcificacaoEMedidasDoBaco},
        {.nome = "rbBacoAumentadoClick", .gatilho = "rbBacoAumentado",
         .seVerdadeira = {.habilita = {"cbBacoAumentadoEcotextura", "chbBacoIncluirMedidas", "chbCalcificacaoEsplenica"}},
         .executa = calcificacaoEMedidasDoBaco},
        {.nome = "rbBacoAusenteClick", .gatilho = "rbBacoAusente",
         .seVerdadeira = {.desabilita = {"cbBacoAumentadoEcotextura", "chbBacoIncluirMedidas", "chbCalcificacaoEsplenica"}},
         .executa = calcificacaoEMedidasDoBaco},
        {.nome = "chbBacoIncluirMedidasClick", .gatilho = "chbBacoIncluirMedidas", .condicao = C::MarcadaEHabilitada,
         .habilita = {"chbCitarIndiceEsplenico", "nudBacoIncluirMedidas1", "nudBacoIncluirMedidas2", "lblXBacoMedidas", "lblUnidadeBacoMedidas"}},
        {.nome = "chbCalcificacaoEsplenicaClick", .gatilho = "chbCalcificacaoEsplenica", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudCalcificacaoEsplenica", "lblUnidadeCalcificacaoEsplenica"}},
        {.nome = "chbBacoAcessorioClick", .gatilho = "chbBacoAcessorio",
         .habilita = {"nudBacoAcessorio1", "nudBacoAcessorio2", "lblXBacoAcessorio", "lblUnidadeBacoAcessorio"}},
    });
    // clang-format on

    // Aorta: the aneurysm has its own calibre; an inaccessible aorta cites nothing.
    QList<RegraDeInterlock> aorta;
    // Three choices share one rule body and differ only in name and trigger. They open the calibre
    // and Doppler boxes and close the aneurysm's details. The other two choices treat the calibre
    // box differently: the aneurysm only disables it, so a tick with 1.6 cm is back in force on
    // returning to a normal aorta, while the inaccessible aorta also unticks it and the Doppler
    // box, which the user must then tick again. The VPS box keeps its tick in both cases and is
    // merely disabled when the Doppler box is unticked or disabled.
    for (const char *normalOuAteromatosa : {"chbAortaNormal", "chbAortaAteromatosa", "chbAortaAteromatosaeEctasiada"})
        aorta.append({.nome = QLatin1String(normalOuAteromatosa) + QStringLiteral("Click"),
                      .gatilho = QLatin1String(normalOuAteromatosa),
                      .seVerdadeira = {.habilita = {"chbCitarCalibreAortico", "chbCitarDopplerNormalDaAorta"}, .desabilita = detalhesDoAneurisma},
                      .executa = dopplerDaAortaECalibre});
    // clang-format off
    aorta += {
        {.nome = "rbAneurismaAorticoClick", .gatilho = "rbAneurismaAortico",
         .seVerdadeira = {.habilita = QStringList{"chbCitarDopplerNormalDaAorta"} + detalhesDoAneurisma, .desabilita = {"chbCitarCalibreAortico"}},
         .executa = dopplerDaAortaECalibre},
        {.nome = "chbAortaInacessivelClick", .gatilho = "chbAortaInacessivel",
         .seVerdadeira = {.desmarca = {"chbCitarCalibreAortico", "chbCitarDopplerNormalDaAorta"},
                          .desabilita = QStringList{"chbCitarCalibreAortico", "chbCitarDopplerNormalDaAorta"} + detalhesDoAneurisma},
         .executa = dopplerDaAortaECalibre},
        {.nome = "chbCitarCalibreAorticoClick", .gatilho = "chbCitarCalibreAortico", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudCalibreAortico", "lblUnidadeCalibreAortico"}},
        {.nome = "chbCitarDopplerNormalDaAortaClick", .gatilho = "chbCitarDopplerNormalDaAorta", .condicao = C::MarcadaEHabilitada,
         .habilita = {"chbCitarVPSDopplerAorta"}, .executa = {"chbCitarVPSDopplerAortaClick"}},
        {.nome = "chbCitarVPSDopplerAortaClick", .gatilho = "chbCitarVPSDopplerAorta", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudDopplerAortaVPS", "lblCmsVPSAorta"}},
    };
    // clang-format on
    regras(aorta);
}
