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

constexpr int kLarguraDosPaineis = 946;
const QColor kTituloAtivo(128, 0, 0);
const QColor kTituloInativo(128, 128, 128);

const QString kContornos = QStringLiteral("contornos regulares|contornos lobulados|contornos microlobulados|contornos irregulares");
const QString kVascularizacao =
    QStringLiteral("exclusivamente periférica|predominantemente periférica|periférica e central|predominantemente central|indetectável");
const QString kVascularizacaoInicial = QStringLiteral("periférica e central");
const QString kNiveisNodais = QStringLiteral("sítio nodal IA|sítio nodal IB|sítio nodal IIA|sítio nodal IIB|sítio nodal III|sítio nodal IV|"
                                             "sítio nodal VA|sítio nodal VB|sítio nodal VI|sítio nodal VII");
// The calcification lists as the form is drawn; the first paint fills them from the settings.
const QString kCalcificacoesDoDesenho = QStringLiteral("não citar|sem calcificações|com calcificações puntiformes centrais|"
                                                       "com calcificações grosseiras|com calcificações periféricas em \"casca de ovo\"");
const QString kLadosDeAumento = QStringLiteral("bilateralmente|à direita|à esquerda");
const QString kLadosDeNodulo = QStringLiteral("esquerda|direita");

QString juntar(const QStringList &l)
{
    return l.join(QLatin1Char('|'));
}

// A length of the thyroid form: up to 100 in the form's unit.
LinhaDeControle medida(const QString &nome, double padraoCm, int largura = 48)
{
    return comprimento(nome, padraoCm, largura).limites(0.0, 100.0);
}
LinhaDeControle medida(const VinculoDeControle &controle, double padraoCm, int largura = 48)
{
    return comprimento(controle, padraoCm, largura).limites(0.0, 100.0);
}

// The controls of one salivary gland, by its name in the control names and the labels of its
// rows (calibre unit, calculus unit, ectasia "à", nodule "x", "x", unit, "calcificações:", nodule "à").
TabelaDeControles glandula(const QString &g, const QStringList &r, TFormTireoide::ControlesDoLaudo &c)
{
    TabelaDeControles t;
    if (g == QLatin1String("Sublinguais"))
        t.push_back(radio("rbSublinguaisNaoCitar", "não citar"));
    t.push_back(radio("rb" + g + "Normais", "normais").marcada());
    if (g == QLatin1String("Parotidas")) {
        t.insert(t.end(), {linha(), radio(VELMORA_CONTROLE(c.rbParotidasLinfonodosIntraglandulares), "normais, com linfonodos intraglandulares de até "),
                           medida(VELMORA_CONTROLE(c.nudParotidasLinfonodosIntraglandulares), 1.0), unidade("Label595")});
    }
    t.insert(t.end(), {
        linha(), radio("rb" + g + "Aumentadas", "heterogeneidade e aumento volumétrico"),
        listaSemTeclado("cb" + g + "AumentadasLado", kLadosDeAumento, 110),
        linha(), radio("rb" + g + "Heterogeneas", "heterogeneidade com dimensões normais"),
        listaSemTeclado("cb" + g + "HeterogeneasLado", kLadosDeAumento, 110),
        linha(), radio("rb" + g + "EctasiaDuctal", "ectasia ductal com calibre de "), medida("nud" + g + "EctasiaDuctalCalibre", 1.0),
        unidade(r[0]), caixa("chb" + g + "EctasiaDuctalCalculo", "cálculo de "), medida("nud" + g + "EctasiaDuctalCalculoTamanho", 0.4),
        unidade(r[1]), rotulo("à", r[2]), listaSemTeclado("cb" + g + "EctasiaDuctalLado", kLadosDeNodulo, 90),
        linha(), radio("rb" + g + "Nodulo", "nódulo medindo"), medida("nud" + g + "Nodulo1", 1.0), rotulo("x", r[3]),
        medida("nud" + g + "Nodulo2", 1.0), rotulo("x", r[4]), medida("nud" + g + "Nodulo3", 1.0), unidade(r[5]),
        caixa("chb" + g + "NoduloSolido", "sólido").marcada(), caixa("chb" + g + "NoduloMisto", "misto (sólido / cístico)"), rotulo("à", r[7]),
        listaSemTeclado("cb" + g + "NoduloLado", kLadosDeNodulo, 90),
        linha(24),
        lista("cb" + g + "NoduloEcogenicidade",
              "hipoecogênico|hiperecogênico|isoecogênico|isoecogênico, com halo hipoecogênico|hiperecogênico, com halo hipoecogênico", 250),
        lista("cb" + g + "NoduloContornos", "contornos regulares|contornos irregulares", 150), rotulo("calcificações:", r[6]),
        listaQueAlarga("cb" + g + "NoduloCalcificacoes", kCalcificacoesDoDesenho, 155, 300, 155).mantida(),
        linha(24), caixa("chb" + g + "NoduloCitarVascularizacao", "vascularização"),
        lista("cb" + g + "NoduloTipoVascularizacao", kVascularizacao, 190).itemInicial(kVascularizacaoInicial),
        caixa("chb" + g + "NoduloCitarIR", "índice de resistividade: "), indice("nud" + g + "NoduloIR", QStringLiteral("0,60")),
    });
    return t;
}

// The detail controls of an option of a gland (the nodule's pattern list and index field apart:
// they follow their own boxes).
QStringList detalhes(const QString &g, const QString &opcao, const QStringList &r)
{
    if (opcao == QLatin1String("LinfonodosIntraglandulares"))
        return {"nudParotidasLinfonodosIntraglandulares", "Label595"};
    if (opcao == QLatin1String("Aumentadas"))
        return {"cb" + g + "AumentadasLado"};
    if (opcao == QLatin1String("Heterogeneas"))
        return {"cb" + g + "HeterogeneasLado"};
    if (opcao == QLatin1String("EctasiaDuctal"))
        return {"nud" + g + "EctasiaDuctalCalibre", r[0], "chb" + g + "EctasiaDuctalCalculo", "nud" + g + "EctasiaDuctalCalculoTamanho", r[1], r[2],
                "cb" + g + "EctasiaDuctalLado"};
    if (opcao == QLatin1String("Nodulo"))
        return {"nud" + g + "Nodulo1", "nud" + g + "Nodulo2", "nud" + g + "Nodulo3", r[3], r[4], r[5], "chb" + g + "NoduloSolido",
                "chb" + g + "NoduloMisto", r[7], "cb" + g + "NoduloLado", "cb" + g + "NoduloEcogenicidade", "cb" + g + "NoduloContornos",
                "chb" + g + "NoduloCitarVascularizacao", "chb" + g + "NoduloCitarIR", r[6], "cb" + g + "NoduloCalcificacoes"};
    return {};
}

// The gland names of the controls, their labels and their options in group order.
struct GlandulaDaTabela {
    const char *nome;
    const char *grupo;
    QStringList rotulos;
    QStringList opcoes;
};

const QList<GlandulaDaTabela> &glandulasDaTabela()
{
    static const QList<GlandulaDaTabela> t = {
        {"Parotidas", "GroupBox122", {"Label618", "Label619", "Label632", "Label621", "Label622", "Label623", "Label624", "Label620"},
         {"Normais", "LinfonodosIntraglandulares", "Aumentadas", "Heterogeneas", "EctasiaDuctal", "Nodulo"}},
        {"Submandibulares", "GroupBox123", {"Label625", "Label626", "Label633", "Label627", "Label628", "Label629", "Label630", "Label631"},
         {"Normais", "Aumentadas", "Heterogeneas", "EctasiaDuctal", "Nodulo"}},
        {"Sublinguais", "gbSublinguais", {"Label12", "Label13", "Label19", "Label14", "Label15", "Label16", "Label17", "Label18"},
         {"NaoCitar", "Normais", "Aumentadas", "Heterogeneas", "EctasiaDuctal", "Nodulo"}},
    };
    return t;
}

TFormularioDeExame::Descricao descricaoDaTireoide()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormTireoide");
    d.codigoDoExame = QStringLiteral("TIREO");
    return d;
}

} // namespace

// ---- Tables ------------------------------------------------------------------------------------------

const QStringList &TFormTireoide::Subtipos()
{
    static const QStringList s = {QStringLiteral("US Cervical"), QStringLiteral("US de Glândulas Salivares"), QStringLiteral("US de Tireoide")};
    return s;
}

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
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USCervical().split(QLatin1Char('*'));
    return p;
}

TFormTireoide::TFormTireoide(QWidget *parent)
    : TFormularioDeExame(descricaoDaTireoide(), parent)
    , m_laudo(std::make_unique<ControlesDoLaudo>())
{
    construirPaineis();
    construirTireoide();
    construirLinfonodos();
    construirGlandulas();
    vincularControles();
    adicionarRegras();
    adicionarRegrasDosLinfonodosEGlandulas();
    FormCreate();
}

void TFormTireoide::construirPaineis()
{
    QWidget *fundo = painelDeFundo();
    CategoryPaneGroupSubtipoDeExame = new TCategoryPanelGroup(QStringLiteral("CategoryPaneGroupSubtipoDeExame"), fundo);
    TCategoryPanel *subtipo = CategoryPaneGroupSubtipoDeExame->adicionarPainel(QStringLiteral("CategoryPanel2"), QStringLiteral("Subtipo de exame"), 62);
    registrarPainelFixo(subtipo);
    CategoryPaneGroupSubtipoDeExame->setGeometry(0, 0, kLarguraDosPaineis, CategoryPaneGroupSubtipoDeExame->height());
    TConstrutorDeSecao(*this, subtipo->corpo())
        .construir({listaFixa("cbUSCervicalSubtipoDeExame", juntar(Subtipos()), 250).itemInicial(Subtipos().at(kSubtipoPadrao))});

    // One panel group; the subtype hides the panels it does not use, so one stacking order serves
    // all three subtypes: lymph nodes, salivary glands, thyroid.
    CategoryPanelGroup1 = new TCategoryPanelGroup(QStringLiteral("CategoryPanelGroup1"), fundo);
    gbLinfonodomegalias = CategoryPanelGroup1->adicionarPainel(QStringLiteral("gbLinfonodomegalias"), QStringLiteral("Linfonodomegalias"), 100);
    gbGlandulasSalivares = CategoryPanelGroup1->adicionarPainel(QStringLiteral("gbGlandulasSalivares"), QStringLiteral("GlandulasSalivares"), 100);
    gbTireoide = CategoryPanelGroup1->adicionarPainel(QStringLiteral("gbTireoide"), QStringLiteral("Tireoide"), 100);
    CategoryPanelGroup1->setGeometry(0, CategoryPaneGroupSubtipoDeExame->height(), kLarguraDosPaineis, CategoryPanelGroup1->height());
    registrarSecao(CategoryPanelGroup1);
    // The order in which the panel routines fold and unfold them.
    for (TCategoryPanel *p : {gbTireoide, gbLinfonodomegalias, gbGlandulasSalivares})
        registrarPainelExpansivel(p);
}

void TFormTireoide::construirTireoide()
{
    ControlesDoLaudo &c = *m_laudo;
    const QString locais = juntar(Locais_de_Nodulos());
    const QString composicoes = juntar(Itens_da_Familia(FamiliaDePadroes::Composicao));
    const QString ecogenicidades = juntar(Itens_da_Familia(FamiliaDePadroes::Ecogenicidade));

    // One nodule: the box that describes it and its group of details. Arguments: the number, then
    // the labels "Mede:", "x", "x", the unit, "calcificações:" and the TIRADS box.
    const TabelaDeControles nodulo = {
        linha(), caixa("chbTireoideNodulo%1Ativar", "Descrever Nódulo %1"),
        linha(), Linhas::grupo("gbTireoideNodulo%1", QString()).com(kLarguraDosPaineis - 28),
            lista("cbTirNodSolidoNatureza%1", composicoes, 125).mantida(), lista("cbTirNodSolido%1a", ecogenicidades, 150).mantida(),
            lista("cbTirNodSolido%1b", kContornos, 150), listaSemTeclado("cbNoduloSolido%1Localizacao", locais, 215),
            rotulo("calcificações:", "%6"), listaQueAlarga("cbTirNodSolido%1Calcificacoes", kCalcificacoesDoDesenho, 157, 300, 157).mantida(),
            linha(), rotulo("Mede:", "%2"), medida("nudTirNod%1a", 1.0), rotulo("x", "%3"), medida("nudTirNod%1b", 1.0), rotulo("x", "%4"),
            medida("nudTirNod%1c", 1.0), unidade("%5"), espaco(16),
            Linhas::grupo("%7", "TIRADS"), listaFixa("cbUSTireoideTIRADSNodulo%1", "não citar|1|2|3|4|5", 85), fim(),
            Linhas::grupo(QString(), "Tomimori"), listaFixa("cbUSTireoideTomimoriNodulo%1", "não citar|I|II|III|IV", 85), fim(), espaco(8),
            bloco(), caixa("chbMaisAltoDoQueLargoNod%1", "aspecto \"mais alto do que largo\""),
                linha(), caixa("chbSugerirPAAFNod%1", "sugerir PAAF deste nódulo"), fim(),
            linha(), caixa("chbTirNodSolido%1Vasc", "vascularização"), lista("cbTirNodSolido%1Vasc", kVascularizacao, 190).itemInicial(kVascularizacaoInicial),
            espaco(16), caixa("chbTirNodSolido%1IR", "índice de resistividade:"),
            indice("nudTirNodSolido%1IR", QStringLiteral("0,60")).foraDaTrocaDeUnidade(),
        fim(),
    };

    // One thyroid artery's line (superior right, superior left, inferior right, inferior left).
    const auto arteria = [&c](int i, const QString &s, const QString &nomeDoTitulo, const QString &titulo, const QString &nomeDaUnidade) {
        ControlesDoLaudo::Arteria &a = c.arterias[size_t(i)];
        return TabelaDeControles{
            linha(20), rotulo(titulo, nomeDoTitulo).com(120), caixa(VinculoDeControle::chamado(a.citarVelocidade, "chbCitarVelSistArtTir" + s), "Vel.Sistólica"),
            numero(VinculoDeControle::chamado(a.velocidade, "nudVelSistArtTir" + s), "40", 0, 48).limites(0.0, 100.0), rotulo("cm/s", nomeDaUnidade),
            espaco(12), caixa(VinculoDeControle::chamado(a.citarIndice, "chbCitarIRArtTir" + s), "I.R."),
            indice(VinculoDeControle::chamado(a.indice, "nudIRArtTir" + s), QStringLiteral("0,65"))};
    };

    TConstrutorDeSecao construtor(*this, gbTireoide->corpo());
    construtor.construir({
        Linhas::grupo("gbTireoideMedidas", "Medidas"),
            rotulo("Lobo direito:").com(100), medida(VELMORA_CONTROLE(c.nudTirLoboDir3), 4.0), rotulo("x", "Label56"), medida(VELMORA_CONTROLE(c.nudTirLoboDir2), 1.2),
            rotulo("x", "Label53"), medida(VELMORA_CONTROLE(c.nudTirLoboDir1), 1.2), unidade("Label54"),
            linha(), rotulo("Lobo esquerdo:").com(100), medida(VELMORA_CONTROLE(c.nudTirLoboEsq3), 4.0), rotulo("x", "Label58"), medida(VELMORA_CONTROLE(c.nudTirLoboEsq2), 1.2),
            rotulo("x", "Label59"), medida(VELMORA_CONTROLE(c.nudTirLoboEsq1), 1.2), unidade("Label60"),
            linha(), rotulo("Istmo:").com(100), medida(VELMORA_CONTROLE(c.nudTirIstmo1), 0.3), rotulo("x", "Label62"), medida(VELMORA_CONTROLE(c.nudTirIstmo2), 1.6),
            rotulo("x", "Label63"), medida(VELMORA_CONTROLE(c.nudTirIstmo3), 1.8), unidade("Label64"),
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
            repetir({{"1", "Label71", "Label68", "Label69", "Label70", "Label381", "AdvGroupBox8"},
                     {"2", "Label73", "Label66", "Label67", "Label72", "Label382", "AdvGroupBox9"},
                     {"3", "Label77", "Label74", "Label75", "Label76", "Label383", "AdvGroupBox10"},
                     {"4", "Label81", "Label78", "Label79", "Label80", "Label384", "AdvGroupBox11"},
                     {"5", "Label5", "Label2", "Label3", "Label4", "Label6", "AdvGroupBox12"},
                     {"6", "Label10", "Label7", "Label8", "Label9", "Label11", "AdvGroupBox13"}}, nodulo),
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
    gbTireoide->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
}

void TFormTireoide::construirLinfonodos()
{
    ControlesDoLaudo &c = *m_laudo;
    const QString contornos = QStringLiteral("contornos regulares|contornos lobulados|contornos irregulares");
    TConstrutorDeSecao construtor(*this, gbLinfonodomegalias->corpo());
    construtor.construir({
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
    gbLinfonodomegalias->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
}

void TFormTireoide::construirGlandulas()
{
    ControlesDoLaudo &c = *m_laudo;
    TabelaDeControles t = {caixa(VELMORA_CONTROLE(c.chbGlandulasSalivaresAtivar), "Descrever Glândulas Salivares")};
    const char *titulos[] = {"Parótidas", "Submandibulares", "Sublinguais"};
    int i = 0;
    for (const GlandulaDaTabela &g : glandulasDaTabela()) {
        t.push_back(linha());
        t.push_back(Linhas::grupo(QLatin1String(g.grupo), QString::fromUtf8(titulos[i++])).com(kLarguraDosPaineis - 14));
        const TabelaDeControles linhas = glandula(QLatin1String(g.nome), g.rotulos, c);
        t.insert(t.end(), linhas.begin(), linhas.end());
        t.push_back(fim());
    }
    TConstrutorDeSecao construtor(*this, gbGlandulasSalivares->corpo());
    construtor.construir(t);
    gbGlandulasSalivares->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
}

void TFormTireoide::vincularControles()
{
    cbUSCervicalSubtipoDeExame = controle<QComboBox>(QStringLiteral("cbUSCervicalSubtipoDeExame"));
    for (int k = 0; k < 6; ++k) {
        const auto n = [k](const char *modelo) { return comArgumentos(QLatin1String(modelo), {QString::number(k + 1)}); };
        Nodulo &d = nodulos[size_t(k)];
        d.ativar = controle<QCheckBox>(n("chbTireoideNodulo%1Ativar"));
        d.vasc = controle<QCheckBox>(n("chbTirNodSolido%1Vasc"));
        d.ir = controle<QCheckBox>(n("chbTirNodSolido%1IR"));
        d.maisAltoDoQueLargo = controle<QCheckBox>(n("chbMaisAltoDoQueLargoNod%1"));
        d.sugerirPAAF = controle<QCheckBox>(n("chbSugerirPAAFNod%1"));
        d.natureza = controle<QComboBox>(n("cbTirNodSolidoNatureza%1"));
        d.ecogenicidade = controle<QComboBox>(n("cbTirNodSolido%1a"));
        d.contornos = controle<QComboBox>(n("cbTirNodSolido%1b"));
        d.localizacao = controle<QComboBox>(n("cbNoduloSolido%1Localizacao"));
        d.calcificacoes = controle<QComboBox>(n("cbTirNodSolido%1Calcificacoes"));
        d.tipoDeVasc = controle<QComboBox>(n("cbTirNodSolido%1Vasc"));
        d.tirads = controle<QComboBox>(n("cbUSTireoideTIRADSNodulo%1"));
        d.tomimori = controle<QComboBox>(n("cbUSTireoideTomimoriNodulo%1"));
        d.medida1 = controle<TCampoNumerico>(n("nudTirNod%1a"));
        d.medida2 = controle<TCampoNumerico>(n("nudTirNod%1b"));
        d.medida3 = controle<TCampoNumerico>(n("nudTirNod%1c"));
        d.indice = controle<TCampoNumerico>(n("nudTirNodSolido%1IR"));
    }
    const struct {
        const char *plural, *singular, *na, *conclusao;
    } palavras[] = {{"Glândulas parótidas ", "Glândula parótida ", "Na glândula parótida ", "parótida"},
                    {"Glândulas submandibulares ", "Glândula submandibular ", "Na glândula submandibular ", "submandibular"},
                    {"Glândulas sublinguais ", "Glândula sublingual ", "Na glândula sublingual ", "sublingual"}};
    for (int k = 0; k < 3; ++k) {
        const QString g = QLatin1String(glandulasDaTabela().at(k).nome);
        Glandula &d = glandulas[size_t(k)];
        d.nome = g;
        d.plural = QString::fromUtf8(palavras[k].plural);
        d.singular = QString::fromUtf8(palavras[k].singular);
        d.naGlandula = QString::fromUtf8(palavras[k].na);
        d.conclusao = QString::fromUtf8(palavras[k].conclusao);
        d.normais = controle<QRadioButton>("rb" + g + "Normais");
        d.aumentadas = controle<QRadioButton>("rb" + g + "Aumentadas");
        d.heterogeneas = controle<QRadioButton>("rb" + g + "Heterogeneas");
        d.ectasia = controle<QRadioButton>("rb" + g + "EctasiaDuctal");
        d.nodulo = controle<QRadioButton>("rb" + g + "Nodulo");
        d.ladoAumentadas = controle<QComboBox>("cb" + g + "AumentadasLado");
        d.ladoHeterogeneas = controle<QComboBox>("cb" + g + "HeterogeneasLado");
        d.ladoEctasia = controle<QComboBox>("cb" + g + "EctasiaDuctalLado");
        d.ladoNodulo = controle<QComboBox>("cb" + g + "NoduloLado");
        d.calibre = controle<TCampoNumerico>("nud" + g + "EctasiaDuctalCalibre");
        d.calculo = controle<TCampoNumerico>("nud" + g + "EctasiaDuctalCalculoTamanho");
        d.nodulo1 = controle<TCampoNumerico>("nud" + g + "Nodulo1");
        d.nodulo2 = controle<TCampoNumerico>("nud" + g + "Nodulo2");
        d.nodulo3 = controle<TCampoNumerico>("nud" + g + "Nodulo3");
        d.indice = controle<TCampoNumerico>("nud" + g + "NoduloIR");
        d.comCalculo = controle<QCheckBox>("chb" + g + "EctasiaDuctalCalculo");
        d.solido = controle<QCheckBox>("chb" + g + "NoduloSolido");
        d.citarVasc = controle<QCheckBox>("chb" + g + "NoduloCitarVascularizacao");
        d.citarIR = controle<QCheckBox>("chb" + g + "NoduloCitarIR");
        d.ecogenicidade = controle<QComboBox>("cb" + g + "NoduloEcogenicidade");
        d.contornos = controle<QComboBox>("cb" + g + "NoduloContornos");
        d.calcificacoes = controle<QComboBox>("cb" + g + "NoduloCalcificacoes");
        d.tipoDeVasc = controle<QComboBox>("cb" + g + "NoduloTipoVascularizacao");
    }
    connect(controle<QPushButton>(QStringLiteral("btnMostraSitiosNodaisCervicais")), &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btnMostraSitiosNodaisCervicaisClick(); }); });
}

// ---- Interlocks ---------------------------------------------------------------------------------------

namespace {

const QStringList kMedidasDosLobos = {"nudTirLoboDir1", "nudTirLoboDir2", "nudTirLoboDir3", "Label56", "Label53", "Label54",
                                      "nudTirLoboEsq1", "nudTirLoboEsq2", "nudTirLoboEsq3", "Label58", "Label59", "Label60"};
const QStringList kMedidasDoIstmo = {"nudTirIstmo1", "nudTirIstmo2", "nudTirIstmo3", "Label62", "Label63", "Label64"};

} // namespace

void TFormTireoide::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    const QStringList noduloMaisTodos = {"chbTireoideNodulo1Ativar", "chbTireoideNodulo2Ativar", "chbTireoideNodulo3Ativar",
                                         "chbTireoideNodulo4Ativar", "chbTireoideNodulo5Ativar", "chbTireoideNodulo6Ativar"};
    interlocks().adicionar({
        // Echotexture: the three boxes exclude each other and a total thyroidectomy.
        {.nome = "chbTireoideComEcotexturaNormalClick", .gatilho = "chbTireoideComEcotexturaNormal",
         .seVerdadeira = {.desmarca = {"chbTireoideTireopatiaDifusa", "chbTireoideAusente", "chbTireoideTireoidite"}}},
        {.nome = "chbTireoideTireopatiaDifusaClick", .gatilho = "chbTireoideTireopatiaDifusa",
         .seVerdadeira = {.desmarca = {"chbTireoideComEcotexturaNormal", "chbTireoideAusente", "chbTireoideTireoidite"}}},
        {.nome = "chbTireoideTireoiditeClick", .gatilho = "chbTireoideTireoidite",
         .seVerdadeira = {.desmarca = {"chbTireoideComEcotexturaNormal", "chbTireoideAusente", "chbTireoideTireopatiaDifusa"}}},
        {.nome = "chbTireoideIstmoFiliformeClick", .gatilho = "chbTireoideIstmoFiliforme", .desabilita = kMedidasDoIstmo},
        // Colloid cysts: single and scattered exclude each other.
        {.nome = "chbTireoideCistoColoideUnicoClick", .gatilho = "chbTireoideCistoColoideUnico",
         .habilita = {"nudTireoideCistoColoideUnico", "cbTireoideCistoColoideUnico"},
         .seVerdadeira = {.desmarca = {"chbTireoideCistosColoides", "chbTireoideAusente"}}},
        {.nome = "chbTireoideCistosColoidesClick", .gatilho = "chbTireoideCistosColoides",
         .habilita = {"nudTireoideCistosColoides", "cbTireoideCistosColoidesLado"},
         .seVerdadeira = {.desmarca = {"chbTireoideCistoColoideUnico", "chbTireoideAusente"}}},
        {.nome = "chbPuncaoAspirativaClick", .gatilho = "chbPuncaoAspirativa", .habilita = {"chbPAAF_ReferirSoNodulos"}},
    });

    // Nodules 1 to 6 and the multinodular description exclude each other; the pattern list and the
    // index field follow their own boxes while the nodule is described.
    interlocks().adicionar(TInterlocks::repetir(
        {{"1", "Label71", "Label68", "Label69", "Label70", "Label381", "AdvGroupBox8"},
         {"2", "Label73", "Label66", "Label67", "Label72", "Label382", "AdvGroupBox9"},
         {"3", "Label77", "Label74", "Label75", "Label76", "Label383", "AdvGroupBox10"},
         {"4", "Label81", "Label78", "Label79", "Label80", "Label384", "AdvGroupBox11"},
         {"5", "Label5", "Label2", "Label3", "Label4", "Label6", "AdvGroupBox12"},
         {"6", "Label10", "Label7", "Label8", "Label9", "Label11", "AdvGroupBox13"}},
        {{.nome = "chbTireoideNodulo%1AtivarClick", .gatilho = "chbTireoideNodulo%1Ativar",
          .habilita = {"gbTireoideNodulo%1", "cbTirNodSolidoNatureza%1", "nudTirNod%1a", "nudTirNod%1b", "nudTirNod%1c", "cbTirNodSolido%1a",
                       "cbTirNodSolido%1b", "cbNoduloSolido%1Localizacao", "chbTirNodSolido%1Vasc", "chbTirNodSolido%1IR",
                       "cbTirNodSolido%1Calcificacoes", "%2", "%3", "%4", "%5", "%6", "cbUSTireoideTIRADSNodulo%1",
                       "cbUSTireoideTomimoriNodulo%1", "chbMaisAltoDoQueLargoNod%1", "chbSugerirPAAFNod%1"},
          .seVerdadeira = {.desmarca = {"chbTireoideMultiplosNodulosAtivar"}},
          .executa = {"chbTirNodSolido%1VascClick", "chbTirNodSolido%1IRClick", "AdvGroupBox%1Cor"}},
         {.nome = "chbTirNodSolido%1VascClick", .gatilho = "chbTirNodSolido%1Vasc", .condicao = C::MarcadaEHabilitada,
          .habilita = {"cbTirNodSolido%1Vasc"}},
         {.nome = "chbTirNodSolido%1IRClick", .gatilho = "chbTirNodSolido%1IR", .condicao = C::MarcadaEHabilitada,
          .habilita = {"nudTirNodSolido%1IR"}}}));
    const char *gruposTIRADS[] = {"AdvGroupBox8", "AdvGroupBox9", "AdvGroupBox10", "AdvGroupBox11", "AdvGroupBox12", "AdvGroupBox13"};
    for (int k = 0; k < 6; ++k) {
        QWidget *grupoTIRADS = controle<QWidget>(QLatin1String(gruposTIRADS[k]));
        QCheckBox *ativar = nodulos[size_t(k)].ativar;
        // The caption says whether the nodule is described.
        interlocks().registrar(QStringLiteral("AdvGroupBox%1Cor").arg(k + 1), QString(),
                               [grupoTIRADS, ativar] { corDoTitulo(grupoTIRADS, ativar->isChecked() ? kTituloAtivo : kTituloInativo); });
    }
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

    // Parenchymal Doppler: the flow choices, the arteries box and the four arteries.
    QStringList doppler = {"rbTireoideDopplerVascNormal", "rbTireoideDopplerHiperfluxo", "rbTireoideDopplerHipofluxo",
                           "chbTireoideDopplerIncluirArterias"};
    for (const auto &[a, rotulo, unidade] : std::initializer_list<std::tuple<const char *, const char *, const char *>>{
             {"SupD", "Label503", "Label504"}, {"SupE", "Label505", "Label506"}, {"InfD", "Label507", "Label508"}, {"InfE", "Label509", "Label510"}})
        doppler += QStringList{QLatin1String(rotulo), QStringLiteral("chbCitarVelSistArtTir") + QLatin1String(a),
                               QStringLiteral("nudVelSistArtTir") + QLatin1String(a), QLatin1String(unidade),
                               QStringLiteral("chbCitarIRArtTir") + QLatin1String(a), QStringLiteral("nudIRArtTir") + QLatin1String(a)};
    interlocks().adicionar({{.nome = "chbTireoideDopplerDescreverFluxoParenquimaClick", .gatilho = "chbTireoideDopplerDescreverFluxoParenquima",
                             .habilita = doppler}});

    // Total thyroidectomy: every finding of the gland is unticked (each by its own rule), then
    // the measures follow the box.
    const QStringList medidas = kMedidasDosLobos + kMedidasDoIstmo + QStringList{"chbTireoideIstmoFiliforme"};
    interlocks().adicionar({{.nome = "chbTireoideAusenteClick", .gatilho = "chbTireoideAusente",
                             .seVerdadeira = {.desmarca = QStringList{"chbHemitireoidectomia", "chbTireoideTireopatiaDifusa", "chbTireoideCistoColoideUnico",
                                                                      "chbTireoideCistosColoides", "chbTireoideComEcotexturaNormal"}
                                                          + noduloMaisTodos
                                                          + QStringList{"chbTireoideMultiplosNodulosAtivar", "chbTireoideDopplerDescreverFluxoParenquima",
                                                                        "chbTireoideTireoidite"}},
                             .codigo = [this, medidas](bool marcada) {
                                 for (const QString &n : medidas)
                                     controle<QWidget>(n)->setEnabled(!marcada);
                             }}});
    // Hemithyroidectomy: the removed lobe and the isthmus are not measured; the locations offer
    // only the remaining lobe and the isthmus.
    interlocks().registrar(QStringLiteral("chbHemitireoidectomiaClick"), QStringLiteral("chbHemitireoidectomia"), [this] { Hemitireoidectomia(); });
    interlocks().registrar(QStringLiteral("cbHemitireoidectomiaLadoChange"), QStringLiteral("cbHemitireoidectomiaLado"),
                           [this] { Hemitireoidectomia(); });
    interlocks().registrar(QStringLiteral("cbUSCervicalSubtipoDeExameChange"), QStringLiteral("cbUSCervicalSubtipoDeExame"),
                           [this] { Reposiciona_Boxes_da_Aba_Cervical(); });
}

void TFormTireoide::Hemitireoidectomia()
{
    auto *hemi = controle<QCheckBox>(QStringLiteral("chbHemitireoidectomia"));
    auto *lado = controle<QComboBox>(QStringLiteral("cbHemitireoidectomiaLado"));
    auto *filiforme = controle<QCheckBox>(QStringLiteral("chbTireoideIstmoFiliforme"));
    const auto habilitarNomes = [this](const QStringList &nomes, bool ligado) {
        for (const QString &n : nomes)
            controle<QWidget>(n)->setEnabled(ligado);
    };
    lado->setEnabled(hemi->isChecked());
    QString removido;
    if (hemi->isChecked()) {
        marcar(controle<QCheckBox>(QStringLiteral("chbTireoideAusente")), false);
        habilitarNomes(kMedidasDoIstmo, false);
        filiforme->setEnabled(false);
        const QString t = lado->currentText();
        if (t == QLatin1String("direita") || t == QLatin1String("esquerda")) {
            const bool direita = t == QLatin1String("direita");
            habilitarNomes(kMedidasDosLobos.mid(0, 6), !direita);
            habilitarNomes(kMedidasDosLobos.mid(6, 6), direita);
            removido = t;
        }
        if (removido.isEmpty())
            return;
    } else {
        controle<QWidget>(QStringLiteral("nudTirIstmo1"))->setEnabled(true);
        filiforme->setEnabled(true);
        if (!filiforme->isChecked())
            habilitarNomes(kMedidasDoIstmo.mid(1), true);
        habilitarNomes(kMedidasDosLobos, true);
    }
    const QStringList locais = Locais_de_Nodulos(removido);
    QList<QComboBox *> listas = {controle<QComboBox>(QStringLiteral("cbTireoideCistosColoidesLado")),
                                 controle<QComboBox>(QStringLiteral("cbTireoideCistoColoideUnico"))};
    for (const Nodulo &n : nodulos)
        listas.append(n.localizacao);
    for (QComboBox *l : listas) {
        l->clear();
        l->addItems(locais);
        l->setCurrentIndex(0);
    }
}

void TFormTireoide::adicionarRegrasDosLinfonodosEGlandulas()
{
    using C = RegraDeInterlock::Condicao;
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
    interlocks().registrar(QStringLiteral("btnMostraSitiosNodaisCervicaisClick"), QString(), [this] { btnMostraSitiosNodaisCervicaisClick(); });

    // Salivary glands: the switch enables the three groups and their options; each option enables
    // its own details and disables those of the gland's other options.
    QStringList gruposEOpcoes;
    QList<RegraDeInterlock> opcoes;
    for (const GlandulaDaTabela &g : glandulasDaTabela()) {
        const QString gl = QLatin1String(g.nome);
        gruposEOpcoes.append(QLatin1String(g.grupo));
        for (const QString &o : g.opcoes)
            gruposEOpcoes.append("rb" + gl + o);
        for (const QString &o : g.opcoes) {
            QStringList outros;
            for (const QString &outra : g.opcoes)
                if (outra != o)
                    outros += detalhes(gl, outra, g.rotulos);
            if (o != QLatin1String("Nodulo"))
                outros += QStringList{"cb" + gl + "NoduloTipoVascularizacao", "nud" + gl + "NoduloIR"};
            RegraDeInterlock r{.nome = "rb" + gl + o + "Click", .gatilho = "rb" + gl + o, .habilita = detalhes(gl, o, g.rotulos),
                               .seVerdadeira = {.desabilita = outros}};
            if (o == QLatin1String("Nodulo"))
                r.executa = {"chb" + gl + "NoduloCitarVascularizacaoClick", "chb" + gl + "NoduloCitarIRClick"};
            opcoes.append(r);
        }
        opcoes += QList<RegraDeInterlock>{
            {.nome = "chb" + gl + "NoduloSolidoClick", .gatilho = "chb" + gl + "NoduloSolido", .seVerdadeira = {.desmarca = {"chb" + gl + "NoduloMisto"}}},
            {.nome = "chb" + gl + "NoduloMistoClick", .gatilho = "chb" + gl + "NoduloMisto", .seVerdadeira = {.desmarca = {"chb" + gl + "NoduloSolido"}}},
            {.nome = "chb" + gl + "NoduloCitarVascularizacaoClick", .gatilho = "chb" + gl + "NoduloCitarVascularizacao",
             .condicao = C::MarcadaEHabilitada, .habilita = {"cb" + gl + "NoduloTipoVascularizacao"}},
            {.nome = "chb" + gl + "NoduloCitarIRClick", .gatilho = "chb" + gl + "NoduloCitarIR", .condicao = C::MarcadaEHabilitada,
             .habilita = {"nud" + gl + "NoduloIR"}},
        };
    }
    QList<QWidget *> gruposDasGlandulas;
    for (const GlandulaDaTabela &g : glandulasDaTabela())
        gruposDasGlandulas.append(controle<QWidget>(QLatin1String(g.grupo)));
    interlocks().adicionar({{.nome = "chbGlandulasSalivaresAtivarClick", .gatilho = "chbGlandulasSalivaresAtivar", .habilita = gruposEOpcoes,
                             .codigo = [gruposDasGlandulas](bool marcada) {
                                 const QColor inativo = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
                                 for (QWidget *g : gruposDasGlandulas)
                                     corDoTitulo(g, marcada ? kTituloAtivo : inativo);
                             }}});
    interlocks().adicionar(opcoes);
}

// ---- Layout and panels --------------------------------------------------------------------------------

void TFormTireoide::Reposiciona_Boxes_da_Aba_Cervical()
{
    const QString texto = cbUSCervicalSubtipoDeExame->currentText();
    struct Linha {
        QString subtipo;
        QList<TCategoryPanel *> ocultos, mostrados;
        bool glandulas;
    };
    const Linha linhas[] = {
        {Subtipos().at(2), {gbTireoide, gbLinfonodomegalias, gbGlandulasSalivares}, {gbLinfonodomegalias, gbTireoide}, false},
        {Subtipos().at(0), {gbTireoide, gbGlandulasSalivares, gbLinfonodomegalias}, {gbLinfonodomegalias, gbGlandulasSalivares, gbTireoide}, true},
        {Subtipos().at(1), {gbGlandulasSalivares, gbLinfonodomegalias, gbTireoide}, {gbLinfonodomegalias, gbGlandulasSalivares}, true},
    };
    for (const Linha &l : linhas) {
        if (texto != l.subtipo)
            continue;
        for (TCategoryPanel *p : l.ocultos)
            p->hide();
        for (TCategoryPanel *p : l.mostrados)
            p->show();
        marcar(controle<QCheckBox>(QStringLiteral("chbGlandulasSalivaresAtivar")), l.glandulas);
        CategoryPanelGroup1->ajustarAltura();
        ajustarPainelDeFundo();
        return;
    }
}

QList<QComboBox *> TFormTireoide::listasDePadroes(int familia) const
{
    QList<QComboBox *> listas;
    for (const Nodulo &n : nodulos)
        listas.append(familia == int(FamiliaDePadroes::Composicao)      ? n.natureza
                      : familia == int(FamiliaDePadroes::Ecogenicidade) ? n.ecogenicidade
                                                                        : n.calcificacoes);
    if (familia == int(FamiliaDePadroes::Calcificacao)) {
        listas.append(controle<QComboBox>(QStringLiteral("cbTirLinfonodoIsoladoCalcificacoes")));
        listas.append(controle<QComboBox>(QStringLiteral("cbTirMultiplosLinfonodosCalcificacoes")));
        for (const Glandula &g : glandulas)
            listas.append(g.calcificacoes);
    }
    return listas;
}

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
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesTireoide();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormTireoide::aplicarConfiguracoesDeCriacao()
{
    marcar(controle<QRadioButton>(ligada(SempreCitarGlandulasSublinguais) ? QStringLiteral("rbSublinguaisNormais")
                                                                          : QStringLiteral("rbSublinguaisNaoCitar")),
           true);
    controle<QCheckBox>(QStringLiteral("chbPAAF_ReferirSoNodulos"))->setChecked(ligada(Se_PAAF_Referir_so_os_nodulos));
}

void TFormTireoide::aoCriar()
{
    aplicarConfiguracoesDeCriacao();
}

void TFormTireoide::aplicarConfiguracoesDeAparencia()
{
    // One isthmus measure: the thickness alone.
    const bool umaMedida = USTireoideIstmoMedidas == QLatin1String("1");
    for (const char *n : {"nudTirIstmo2", "nudTirIstmo3", "Label62", "Label63"})
        controle<QWidget>(QLatin1String(n))->setVisible(!umaMedida);
    Aplica_Padroes_de_Calcificacao();
}

void TFormTireoide::reiniciarFormulario()
{
    aplicarConfiguracoesDeCriacao();
    for (int f = 0; f < 3; ++f)
        for (QComboBox *l : listasDePadroes(f))
            primeiroItem(l);
}

void TFormTireoide::lblConfiguracoesClick()
{
    ConfigTireoideClick();
}

void TFormTireoide::ConfigTireoideClick()
{
    Abre_Janela_de_Configuracoes(FormConfigTireoide);
}

void TFormTireoide::btnMostraSitiosNodaisCervicaisClick()
{
    if (!Modo_de_Teste)
        Abre_Janela_de_Configuracoes(FormSitiosNodais);
}
