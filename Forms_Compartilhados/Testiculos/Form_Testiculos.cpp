/*
 * Builds the scrotal exam form: the same four panels for the right and the left side, written once
 * as tables and run once per side. Building a side stores the pointers of its controls in that
 * side's ControlesDoLado, and the interlock rules then take the object names from those pointers.
 * Both sides therefore have to be built before any rule is added, since a rule of one side also
 * names a control of the other. The settings functions at the end load the exam's section, pass
 * the paragraph separator to the frame and open the settings window.
 */
#include "Form_Testiculos.h"

#include "ConfigTesticulos.h"
#include "ConfigTesticulos_Secao.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>

using namespace Linhas;

namespace {

// Width of the measurement fields: three of them and their captions fit a side's column.
constexpr int kCampo = 46;

TFormularioDeExame::Descricao descricaoDosTesticulos()
{
    // Fields not set here keep the defaults of Descricao.
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormTesticulos");
    d.codigoDoExame = QStringLiteral("TESTI");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

// The unit labels of a side: sizes, nodule, vein calibre and cyst.
struct RotulosDoLado {
    // These names follow no side letter, so they cannot be made by joining parts as the other
    // names are and are listed per side instead.
    const char *tamanhos, *nodulo, *calibre, *cisto;
};
// The order of the texts is the order of the struct's members: sizes, nodule, calibre, cyst.
// Swapping two would bind a unit label under the wrong name with no compile error.
constexpr RotulosDoLado kRotulosDireitos = {"Label286", "Label290", "Label379", "Label292"};
constexpr RotulosDoLado kRotulosEsquerdos = {"Label278", "Label282", "Label380", "Label294"};

// Returns a reference to a constant table, so the caller may keep it for as long as it likes.
const RotulosDoLado &rotulos(Lado lado)
{
    return lado == Lado::Direito ? kRotulosDireitos : kRotulosEsquerdos;
}

} // namespace

// These are the names under which the report files its sentences. They come from the built-in
// default of the setting, not from the order the user stored, and must match the paragraph
// constants of the report code.
const QStringList &TFormTesticulos::Paragrafos_do_Laudo()
{
    // Split once, on the first call, and shared afterwards: a default of the form "a*b*c" gives
    // the three names a, b and c.
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USTesticulos().split(QLatin1Char('*'));
    return p;
}

TFormTesticulos::TFormTesticulos(QWidget *parent)
    : TFormularioDeExame(descricaoDosTesticulos(), parent)
{
    // Both sides are built before the first rule is added. The control pointers start as null, and
    // adicionarRegras(Lado::Direito) already reads the left side's calibre box, so interleaving
    // the calls would dereference a null pointer.
    construirLado(Lado::Direito);
    construirLado(Lado::Esquerdo);
    adicionarRegras(Lado::Direito);
    adicionarRegras(Lado::Esquerdo);
    FormCreate();
}

// ---- Tables --------------------------------------------------------------------------------------------

void TFormTesticulos::construirLado(Lado lado)
{
    using V = VinculoDeControle;
    // Right is index 0 and left is index 1, the same mapping that controles() uses to read the
    // pointers back.
    const bool daDireita = lado == Lado::Direito;
    QWidget *col = coluna(lado);
    // A reference, so the bindings in the rows below fill the form's own member and not a copy.
    ControlesDoLado &c = m_lados[daDireita ? 0 : 1];
    // A name of the side: the side's letter between its two parts ("rbTest" D "Hidrocele").
    const QString L = letraDoLado(lado);
    // With the letter D, n("rbTest", "Hidrocele") gives "rbTestDHidrocele" and n("rbEpididimite")
    // gives "rbEpididimiteD", because the second part may be left out. The parts are read as
    // Latin-1, so names should stay plain ASCII.
    const auto n = [&L](const char *antes, const char *depois = "") { return QLatin1String(antes) + L + QLatin1String(depois); };
    // The length fields of a side go through here and share one width and the range 0 to 100. The
    // resistivity index is not a length and uses indice() instead.
    const auto campo = [](const VinculoDeControle &v, double padraoCm) { return comprimento(v, padraoCm, kCampo).limites(0.0, 100.0); };
    const RotulosDoLado &r = rotulos(lado);

    // The side's fixed heading: a one-line group whose panel only shows the caption.
    auto *cabecalho =
        new TCategoryPanelGroup(daDireita ? QStringLiteral("CategoryPanelGroupTituloE") : QStringLiteral("CategoryPanelGroupTituloD"), col);
    // The group names here carry E for the right side and D for the left, so they cannot be
    // derived with n() as the control names are.
    TCategoryPanel *titulo =
        cabecalho->adicionarPainel(cabecalho->objectName() + QStringLiteral("_Painel"),
                                   daDireita ? QStringLiteral("Hemibolsa Testicular DIREITA") : QStringLiteral("Hemibolsa Testicular ESQUERDA"),
                                   TCategoryPanel::kAlturaRecolhida);
    // Collapsed and then disabled, so that the caption stays visible but a click cannot open the
    // empty panel.
    titulo->setCollapsed(true);
    titulo->setEnabled(false);
    // Done after collapsing, so that the height is worked out from the caption alone.
    cabecalho->ajustarAltura();
    col->layout()->addWidget(cabecalho);

    // The heading went into the layout first, so this group, which holds the four working panels,
    // appears below it.
    auto *grupo = new TCategoryPanelGroup(daDireita ? QStringLiteral("CategoryPanelGroupE") : QStringLiteral("CategoryPanelGroupD"), col);
    col->layout()->addWidget(grupo);
    registrarSecao(grupo);

    // clang-format off
    painelDeLinhas(*grupo, n("gbLiquido"), QStringLiteral("Líquido"), {
        radio(V::chamado(c.liquidoNormal, n("rbTest", "LiqNormal")), "líquido em quantidade fisiológica").marcada(),
        linha(), radio(V::chamado(c.hidrocele, n("rbTest", "Hidrocele")), "hidrocele"),
        lista(V::chamado(c.hidroceleGrau, n("cbTest", "HidroceleGrau")), "discreta|discreta/moderada|moderada|acentuada", 130).desabilitada(),
        lista(V::chamado(c.hidroceleAspecto, n("cbAspectoHidrocele")),
              "de aspecto anecogênico|com septações|com septações e debris|com debris", 170).desabilitada(),
    });
    // Controls that depend on a check box start disabled because the box starts unticked. A new
    // dependent control also has to be added to the matching list in adicionarRegras, or no rule
    // would ever enable it. The resistivity index is marked as outside the unit switch, since it
    // has no unit to convert.
    painelDeLinhas(*grupo, n("gbTesticulo"), QStringLiteral("Testículo"), {
        rotulo("mede:"), campo(V::chamado(c.medida1, n("nudTest", "1")), 4.0), rotulo("x"),
        campo(V::chamado(c.medida2, n("nudTest", "2")), 2.5), rotulo("x"), campo(V::chamado(c.medida3, n("nudTest", "3")), 2.0),
        unidade(V::chamado(c.unidadeDasMedidas, QLatin1String(r.tamanhos))), rotulo("= dimensões"),
        listaFixa(V::chamado(c.dimensoes, n("cbTest", "Dimensoes")), "normais|aumentadas|reduzidas", 100),
        linha(), caixa(V::chamado(c.normal, n("chbTest", "Normal")), "aspecto homogêneo").normal(),
        linha(), caixa(V::chamado(c.doppler, n("chbTest", "Doppler")), "fluxo intratesticular:"),
        listaFixa(V::chamado(c.vascularizacao, n("cbTipoDeVascularizacaoTestcular")), "normal|aumentada|diminuída|indetectável", 110)
            .desabilitada(),
        linha(), caixa(V::chamado(c.heterogeneo, n("chbTest", "Heterogeneo")), "ecotextura heterogênea, sem lesões focais"),
        linha(), caixa(V::chamado(c.microlitiase, n("chbTest", "Microlitiase")), "ecotextura heterogênea + microlitíase"),
        linha(), caixa(V::chamado(c.criptorquidia, n("chbTest", "Criptorquidia")), "criptorquidia: testículo localizado"),
        linha(20), lista(V::chamado(c.criptorquidiaLocal, n("cbTest", "CriptorquidiaLocal")),
                         "no canal inguinal|ao nível do anel inguinal superficial|no segmento mais superficial do canal inguinal|"
                         "no terço médio do canal inguinal|no segmento mais profundo do canal inguinal|ao nível do anel inguinal profundo|",
                         300).desabilitada(),
        linha(), caixa(V::chamado(c.nodulo, n("chbTest", "Nodulo")), "nódulo"),
        lista(V::chamado(c.noduloEstrutura, n("cbTest", "NoduloEstrutura")), "sólido|misto (sólido/cístico)", 150).desabilitada(),
        lista(V::chamado(c.noduloEcogenicidade, n("cbTest", "NoduloEcogenicidade")),
              "hipoecogênico|hiperecogênico|isoecogênico ao parênquima", 170).desabilitada(),
        linha(20), lista(V::chamado(c.noduloContornos, n("cbTest", "NoduloContornos")), "contornos regulares|contornos irregulares", 150)
                       .desabilitada(),
        lista(V::chamado(c.noduloLocal, n("cbTest", "NoduloLocal")), "no terço superior|no terço médio|no terço inferior", 130).desabilitada(),
        linha(20), rotulo("o nódulo mede", V::chamado(c.noduloMede, n("lblTest", "NoduloMede"))),
        campo(V::chamado(c.nodulo1, n("nudTest", "Nodulo1")), 1.0).desabilitada(), rotulo("x", V::chamado(c.noduloX1, n("lblTest", "NoduloX1"))),
        campo(V::chamado(c.nodulo2, n("nudTest", "Nodulo2")), 1.0).desabilitada(), rotulo("x", V::chamado(c.noduloX2, n("lblTest", "NoduloX2"))),
        campo(V::chamado(c.nodulo3, n("nudTest", "Nodulo3")), 1.0).desabilitada(),
        unidade(V::chamado(c.unidadeDoNodulo, QLatin1String(r.nodulo))),
        linha(20), caixa(V::chamado(c.dopplerNodulo, n("chbTest", "DopplerNodulo")), "vascularização").desabilitada(),
        lista(V::chamado(c.predominioNoNodulo, n("cbTest", "DopplerNoduloPredominio")),
              "exclusivamente periférica|predominantemente periférica|periférica e central|predominantemente central|indetectável", 190)
            .itemInicial("periférica e central").desabilitada(),
        linha(20), caixa(V::chamado(c.citarIndiceDoNodulo, n("chbTest", "DopplerNoduloRI")), "índice de resistividade: ").desabilitada(),
        indice(V::chamado(c.indiceDoNodulo, n("nudTest", "DopplerNoduloRI")), "0,65").desabilitada().foraDaTrocaDeUnidade(),
    });
    // The starting states match the selected "plexo pampiniforme normal": the reflux-absence box
    // is available, while the calibre box, its field and its unit are disabled until dilated veins
    // are chosen.
    painelDeLinhas(*grupo, n("gbPlexo"), QStringLiteral("Plexo pampiniforme"), {
        radio(V::chamado(c.semVaricocele, n("rbTest", "SemVaricocele")), "plexo pampiniforme normal").marcada(),
        linha(20), caixa(V::chamado(c.ausenciaDeRefluxo, n("chbTest", "CitarAusenciaRefluxo")), "citar ausência de refluxo ao Doppler"),
        linha(), radio(V::chamado(c.veiasEctasiadas, n("rbTest", "VaricoceleModoB")), "veias ectasiadas"),
        linha(), radio(V::chamado(c.veiasComRefluxo, n("rbTest", "VaricoceleDoppler")), "veias ectasiadas + refluxo ao Doppler"),
        linha(20), caixa(V::chamado(c.citarCalibre, n("chbTest", "CitarCalibreVeias")), "calibre máximo de").desabilitada(),
        campo(V::chamado(c.calibre, n("nudTest", "CitarCalibreVeias")), 0.4).desabilitada(),
        unidade(V::chamado(c.unidadeDoCalibre, QLatin1String(r.calibre))),
    });
    // A normal epididymis is selected at first, so the hyperaemia box and the cyst fields start
    // disabled. The captions "x" and the unit are bound too, because they are switched together
    // with the fields.
    painelDeLinhas(*grupo, n("gbEpididimo"), QStringLiteral("Epidídimo"), {
        radio(V::chamado(c.epididimoNormal, n("rbTest", "EpididimoNormal")), "ecotextura homogênea").marcada(),
        linha(), radio(V::chamado(c.epididimoHeterogeneo, n("rbTest", "EpididimoHeterogeneo")), "ecotextura heterogênea, sem outros achados"),
        linha(), radio(V::chamado(c.epididimite, n("rbEpididimite")), "epididimite (aumentado e heterogêneo)"),
        linha(20), caixa(V::chamado(c.hiperfluxo, n("chbEpididimite", "ComHiperfluxo")), "citar hipervascularização ao Doppler").desabilitada(),
        linha(), radio(V::chamado(c.cisto, n("rbTest", "EpididimoCisto")), "cisto na cabeça, medindo"),
        campo(V::chamado(c.cisto1, n("nudCistoEpididimo", "1")), 1.0).desabilitada(),
        rotulo("x", V::chamado(c.cistoX, n("lblCistoEpididimo", "X"))),
        campo(V::chamado(c.cisto2, n("nudCistoEpididimo", "2")), 0.4).desabilitada(), unidade(V::chamado(c.unidadeDoCisto, QLatin1String(r.cisto))),
    });
    // clang-format on
    grupo->ajustarAltura();
}

// ---- Interlocks -----------------------------------------------------------------------------------------

void TFormTesticulos::adicionarRegras(Lado lado)
{
    // The rules name the controls the rows bound: both sides are built by now.
    const ControlesDoLado &c = controles(lado);
    // Needed for the calibre rule alone; the other rules stay within their own side.
    const ControlesDoLado &doOutroLado = controles(lado == Lado::Direito ? Lado::Esquerdo : Lado::Direito);
    // Turns control pointers into the object names that the rules work with, in the order given.
    // The pointers must already be bound, as a null one would crash here.
    const auto nomes = [](std::initializer_list<const QObject *> lista) {
        QStringList r;
        for (const QObject *o : lista)
            r.append(o->objectName());
        return r;
    };
    // The four texture boxes exclude each other unevenly. "Normal" clears heterogeneous,
    // microlithiasis, nodule and cryptorchidism, and heterogeneous clears microlithiasis and
    // nodule. A nodule may stay with microlithiasis, and cryptorchidism clears nothing but
    // "normal". The report relies on this, for instance when it describes a nodule in a testicle
    // with microlithiasis.
    const QString normal = c.normal->objectName(), heterogeneo = c.heterogeneo->objectName(), microlitiase = c.microlitiase->objectName(),
                  nodulo = c.nodulo->objectName(), criptorquidia = c.criptorquidia->objectName(), doppler = c.doppler->objectName(),
                  citarCalibre = c.citarCalibre->objectName(), calibreDoOutroLado = doOutroLado.citarCalibre->objectName();
    // clang-format off
    const QStringList detalhesDoNodulo = nomes({c.noduloEstrutura, c.noduloEcogenicidade, c.noduloContornos, c.noduloLocal, c.noduloMede,
                                                c.nodulo1, c.noduloX1, c.nodulo2, c.noduloX2, c.nodulo3, c.dopplerNodulo,
                                                c.predominioNoNodulo, c.citarIndiceDoNodulo, c.indiceDoNodulo, c.unidadeDoNodulo});
    // clang-format on
    const QStringList hidrocele = nomes({c.hidroceleGrau, c.hidroceleAspecto});
    // The box, its field and its unit label are switched as one set, so a radio cannot leave the
    // unit enabled beside a disabled field.
    const QStringList calibre = nomes({c.citarCalibre, c.calibre, c.unidadeDoCalibre});
    const QString ausenciaDeRefluxo = c.ausenciaDeRefluxo->objectName();
    // The four cyst controls are enabled by the cyst radio alone; the three other epididymis
    // radios disable them, so each new choice in that panel needs a rule that does the same.
    const QStringList cisto = nomes({c.cisto1, c.cistoX, c.cisto2, c.unidadeDoCisto});
    // Belongs to epididymitis: that radio enables it and the other three disable it. Disabling
    // does not untick it, and the report reads the tick.
    const QString hiperfluxo = c.hiperfluxo->objectName();
    // A radio's rule, run when it becomes the selected one.
    const auto aoSelecionar = [](const QRadioButton *radio, const QStringList &habilita, const QStringList &desabilita) {
        // clang-format off
        return RegraDeInterlock{.nome = radio->objectName() + QStringLiteral("Click"), .gatilho = radio->objectName(),
                                .seVerdadeira = {.habilita = habilita, .desabilita = desabilita}};
        // clang-format on
    };

    // clang-format off
    interlocks().adicionar({
        {.nome = normal + QStringLiteral("Click"), .gatilho = normal,
         .seVerdadeira = {.desmarca = {heterogeneo, microlitiase, nodulo, criptorquidia}}},
        {.nome = heterogeneo + QStringLiteral("Click"), .gatilho = heterogeneo, .seVerdadeira = {.desmarca = {normal, microlitiase, nodulo}}},
        {.nome = microlitiase + QStringLiteral("Click"), .gatilho = microlitiase, .seVerdadeira = {.desmarca = {heterogeneo, normal}}},
        {.nome = nodulo + QStringLiteral("Click"), .gatilho = nodulo, .habilita = detalhesDoNodulo,
         .seVerdadeira = {.desmarca = {normal, heterogeneo}}},
        {.nome = criptorquidia + QStringLiteral("Click"), .gatilho = criptorquidia, .habilita = nomes({c.criptorquidiaLocal}),
         .seVerdadeira = {.desmarca = {normal}}},
        {.nome = doppler + QStringLiteral("Click"), .gatilho = doppler, .habilita = nomes({c.vascularizacao})},
        aoSelecionar(c.hidrocele, hidrocele, {}),
        aoSelecionar(c.liquidoNormal, {}, hidrocele),
        // The plexus: a normal plexus offers the reflux-absence box, dilated veins offer it and the
        // calibre, dilated veins with reflux the calibre only.
        aoSelecionar(c.semVaricocele, {ausenciaDeRefluxo}, calibre),
        aoSelecionar(c.veiasEctasiadas, calibre + QStringList{ausenciaDeRefluxo}, {}),
        aoSelecionar(c.veiasComRefluxo, calibre, {ausenciaDeRefluxo}),
        // Both calibre boxes always agree, enabled or not.
        {.nome = citarCalibre + QStringLiteral("Click"), .gatilho = citarCalibre,
         .seVerdadeira = {.marca = {calibreDoOutroLado}}, .seFalsa = {.desmarca = {calibreDoOutroLado}}},
        aoSelecionar(c.epididimoNormal, {}, cisto + QStringList{hiperfluxo}),
        aoSelecionar(c.epididimoHeterogeneo, {}, cisto + QStringList{hiperfluxo}),
        aoSelecionar(c.cisto, cisto, {hiperfluxo}),
        aoSelecionar(c.epididimite, {hiperfluxo}, cisto),
    });
    // clang-format on
}

// ---- Settings ---------------------------------------------------------------------------------------------

void TFormTesticulos::Le_Configuracoes_do_Arquivo_INI()
{
    // The same section object serves the settings window, so both work on the same globals.
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesTesticulos();
    // Read before the separator is asked for, because the separator depends on the stored
    // skip-lines value: exactly "true" gives a blank line between paragraphs, and other values
    // give a plain paragraph break.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// The form's own settings label leads to the same static opener as the menu, so both ways open the
// window alike.
void TFormTesticulos::lblConfiguracoesClick()
{
    ConfigTesticulosClick();
}

// Static, so it may not touch any member of a form: the menu can call it while no exam form
// exists.
void TFormTesticulos::ConfigTesticulosClick()
{
    // Works on the window's global pointer, which tells whether the window is already open.
    Abre_Janela_de_Configuracoes(FormConfigTesticulos);
}
