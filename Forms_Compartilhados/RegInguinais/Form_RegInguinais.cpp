/*
 * Builds the exam form of the inguinal regions and ties its controls to each other and to the
 * report. The constructor describes the two sides; construirLado() then makes one side's hernia
 * and lymph node panels, binds the controls the report reads into m_laudo and leaves that side's
 * rules in m_regras. After both sides exist, adicionarRegras() registers the rules and
 * prepararLaudo() gives the report access to the sides. Rules find controls by name, so a name
 * must be spelled alike in the panel and in the rule lists.
 */
#include "Form_RegInguinais.h"

#include "Form_RegInguinais_Laudo.h"

#include "ConfigRegInguinais.h"
#include "ConfigRegInguinais_Secao.h"
#include "Moldura/LadosDoFormulario.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>

using namespace Linhas;

namespace {

TFormularioDeExame::Descricao descricaoDasRegioesInguinais()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormRegInguinais");
    // The same code as in the settings window's description, so that both belong to one exam.
    d.codigoDoExame = QStringLiteral("INGUI");
    d.grade = GradeDoFormulario::DuasColunas;
    // "Fecha todos os painéis" keeps the scroll position.
    d.fecharTodosRolaParaOTopo = false;
    return d;
}

// The unit labels of one side: sac, neck, single node, several nodes.
struct RotulosDeUnidade {
    // Pointers to string literals, so they stay valid when the struct is returned by value.
    const char *saco, *colo, *unica, *varias;
};
// These four labels do not follow the pattern of base name plus side letter used for the other
// controls, so they are looked up by side. A side other than Direito gets the left labels.
RotulosDeUnidade rotulosDeUnidade(Lado lado)
{
    return lado == Lado::Direito ? RotulosDeUnidade{"Label599", "Label602", "Label611", "Label612"}
                                 : RotulosDeUnidade{"Label604", "Label607", "Label615", "Label617"};
}

} // namespace

// Splits the default order at each '*', once, on the first call, and keeps the list for the rest
// of the run. It uses the default and not the order the user has set, so the list does not change
// with the settings; the report receives the user's order separately.
const QStringList &TFormRegInguinais::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USRegioes_Inguinais().split(QLatin1Char('*'));
    return p;
}

// The order of the steps matters. m_laudo is created in the initialiser list because
// construirLado() writes the control pointers into it. The sides object comes next, since its
// callback fills m_regras and prepararLaudo() stores its pointer. FormCreate() comes last, when
// controls, rules and report bindings are all in place.
TFormRegInguinais::TFormRegInguinais(QWidget *parent)
    : TFormularioDeExame(descricaoDasRegioesInguinais(), parent)
    , m_laudo(std::make_unique<ControlesDoLaudo>())
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbDireito");
    l.radioEsquerdo = QStringLiteral("rbEsquerdo");
    l.radioBilateral = QStringLiteral("rbBilateral");
    l.grupoDireito = QStringLiteral("cpgDir");
    l.grupoEsquerdo = QStringLiteral("cpgEsq");
    l.grupoDoTituloDireito = QStringLiteral("cpgTituloDir");
    l.grupoDoTituloEsquerdo = QStringLiteral("cpgTituloEsq");
    l.tituloDireito = QStringLiteral("REG. INGUINAL DIREITA:");
    l.tituloEsquerdo = QStringLiteral("REG. INGUINAL ESQUERDA:");
    l.trocaDeLadoReinicia = true;
    // The callback binds the sides object to this form's own panel builder, which receives the
    // panel group and the side to build.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_lados = new TLadosDoFormulario(*this, l);
    adicionarRegras();
    prepararLaudo();
    FormCreate();
}

// Builds both panels of one side and then that side's rules. The same code serves right and left:
// the side letter added by n() tells the control names apart, and c selects the half of m_laudo
// that receives the pointers. Controls made without V::chamado, such as the "alças intestinais"
// radio, are not bound there; rules reach them by name.
void TFormRegInguinais::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    using V = VinculoDeControle;
    const QString L = letraDoLado(lado);
    const auto n = [&L](const char *nome) { return QLatin1String(nome) + L; };
    const RotulosDeUnidade u = rotulosDeUnidade(lado);
    ControlesDoLaudo::Lado &c = lado == Lado::Direito ? m_laudo->direito : m_laudo->esquerdo;
    // A measure field: its base name, the side's letter, then its number ("nudSacoHerniarioD1").
    const auto medida = [&](TCampoNumerico *&campo, const char *nome, const char *numero = "") {
        // Measures accept 0 to 100 and start disabled, because the radios ticked at the start,
        // "ausente" and "não citar", are the ones whose rules disable them. The number is left out
        // for the neck, which has a single measure.
        return comprimento(V::chamado(campo, n(nome) + QLatin1String(numero)), 1.0).limites(0.0, 100.0).desabilitada();
    };
    // The position in this array is the index in c.tipos, and the report pairs that index with the
    // entry of tiposDeHernia() at the same position. A type added or moved here must be added or
    // moved there too, or the report describes the wrong hernia.
    const char *const tipos[] = {"rbHerniaInguinalNaoEspecificada", "rbHerniaInguinalIndireta", "rbHerniaInguinalDireta", "rbHerniaSpiegel"};
    // The content radios sit in a group of their own because two choices must hold at once:
    // "ausente" and "tecido adiposo" both start ticked.
    painelDeLinhas(grupo, n("CategoryPanelHernia"), QStringLiteral("Hérnia"),
                   {radio(V::chamado(c.herniaAusente, n("rbHerniaAusente")), "ausente").marcada(),
                    linha(),
                    radio(V::chamado(c.tipos[0], n(tipos[0])), "presente, inguinal, de tipo não especificado"),
                    linha(),
                    radio(V::chamado(c.tipos[1], n(tipos[1])), "presente, inguinal indireta"),
                    linha(),
                    radio(V::chamado(c.tipos[2], n(tipos[2])), "presente, inguinal direta"),
                    linha(),
                    radio(V::chamado(c.tipos[3], n(tipos[3])), "presente, de Spiegel"),
                    linha(20),
                    Linhas::grupo(n("gbConteudoHernia"), "Conteúdo da hérnia ").justaAoConteudo(),
                    radio(V::chamado(c.conteudoAdiposo, n("rbHerniaConteudoAdiposo")), "tecido adiposo").marcada().desabilitada(),
                    radio(n("rbHerniaConteudoAlcas"), "alças intestinais").desabilitada(),
                    fim(),
                    linha(20),
                    caixa(V::chamado(c.citarMedidas, n("chbCitarMedidasHernia")), "citar medidas:").marcada().desabilitada(),
                    linha(40),
                    rotulo("saco herniário mede", n("lblSacoHerniario")).desabilitada(),
                    medida(c.saco1, "nudSacoHerniario", "1"),
                    rotulo("x", n("lblSacoHerniarioX")).desabilitada(),
                    medida(c.saco2, "nudSacoHerniario", "2"),
                    unidade(QLatin1String(u.saco)).desabilitada(),
                    linha(40),
                    rotulo("colo mede", n("lblColoDaHernia")).desabilitada(),
                    medida(c.colo, "nudColoDaHernia"),
                    unidade(QLatin1String(u.colo)).desabilitada()});
    // The list items go into the report as they are written here. Echogenicity must stay singular,
    // since the sentence for several nodes adds the "s" itself: "hipoecogênico" becomes
    // "hipoecogênicos". The contours are already plural and are used unchanged in both sentences.
    painelDeLinhas(
        grupo, n("CategoryPanelLinfonodomegalia"), QStringLiteral("Linfonodomegalia"),
        {radio(V::chamado(c.naoCitar, n("rbRegInguinalLinfonodomegaliasNaoCitar")), "não citar").marcada(),
         linha(),
         radio(V::chamado(c.ausencia, n("rbRegInguinalLinfonodomegaliasAusencia")), "ausente"),
         linha(),
         radio(V::chamado(c.unica, n("rbRegInguinalLinfonodomegaliasUnica")), "presente, única, medindo"),
         medida(c.unica1, "nudLinfonodomegaliaInguinalUnica", "1"),
         rotulo("x", n("lblUnicaX1")).desabilitada(),
         medida(c.unica2, "nudLinfonodomegaliaInguinalUnica", "2"),
         rotulo("x", n("lblUnicaX2")).desabilitada(),
         medida(c.unica3, "nudLinfonodomegaliaInguinalUnica", "3"),
         unidade(QLatin1String(u.unica)).desabilitada(),
         linha(),
         radio(V::chamado(c.varias, n("rbRegInguinalLinfonodomegaliasVarias")), "presente, várias, medindo até "),
         medida(c.varias1, "nudLinfonodomegaliaInguinalVarias", "1"),
         rotulo("x", n("lblVariasX")).desabilitada(),
         medida(c.varias2, "nudLinfonodomegaliaInguinalVarias", "2"),
         unidade(QLatin1String(u.varias)).desabilitada(),
         linha(20),
         lista(V::chamado(c.ecogenicidade, n("cbRegInguinalLinfonodomegaliaEcogenicidade")), "hipoecogênico|hiperecogênico", 130).desabilitada(),
         lista(V::chamado(c.contorno, n("cbRegInguinalLinfonodomegaliaContorno")), "contornos regulares|contornos lobulados|contornos irregulares",
               170)
             .desabilitada()});

    // clang-format off
    const QStringList medidas = {n("lblSacoHerniario"), n("nudSacoHerniario") + QLatin1Char('1'), n("lblSacoHerniarioX"),
                                 n("nudSacoHerniario") + QLatin1Char('2'), QLatin1String(u.saco), n("lblColoDaHernia"), n("nudColoDaHernia"),
                                 QLatin1String(u.colo)};
    // clang-format on
    const QStringList conteudo = {n("rbHerniaConteudoAdiposo"), n("rbHerniaConteudoAlcas"), n("chbCitarMedidasHernia")};
    // The names of the fields for a single node, with their "x" and unit labels. They are kept
    // apart from those for several nodes so that choosing one radio can enable its own fields and
    // disable the other's.
    const QStringList unica = {n("nudLinfonodomegaliaInguinalUnica") + QLatin1Char('1'), n("lblUnicaX1"),
                               n("nudLinfonodomegaliaInguinalUnica") + QLatin1Char('2'), n("lblUnicaX2"),
                               n("nudLinfonodomegaliaInguinalUnica") + QLatin1Char('3'), QLatin1String(u.unica)};
    const QStringList varias = {n("nudLinfonodomegaliaInguinalVarias") + QLatin1Char('1'), n("lblVariasX"),
                                n("nudLinfonodomegaliaInguinalVarias") + QLatin1Char('2'), QLatin1String(u.varias)};
    // Echogenicity and contour serve both the single and the several choice, so both rules enable
    // them, and only "não citar" and "ausente" disable them.
    const QStringList listas = {n("cbRegInguinalLinfonodomegaliaEcogenicidade"), n("cbRegInguinalLinfonodomegaliaContorno")};

    // The box's rule comes first, so that running every rule (creation, reset) ends with "ausente"
    // disabling the measures again.
    QList<RegraDeInterlock> &regras = m_regras[lado == Lado::Direito ? 0 : 1];
    // clang-format off
    regras = {
        {.nome = n("chbCitarMedidasHernia") + QStringLiteral("Click"), .gatilho = n("chbCitarMedidasHernia"), .habilita = medidas},
        {.nome = n("rbHerniaAusente") + QStringLiteral("Click"), .gatilho = n("rbHerniaAusente"),
         .seVerdadeira = {.desabilita = conteudo + medidas}},
    };
    // clang-format on
    for (const char *tipo : tipos)
        regras.append({.nome = n(tipo) + QStringLiteral("Click"),
                       .gatilho = n(tipo),
                       .seVerdadeira = {.habilita = conteudo},
                       // The measures follow "citar medidas:" only when it is ticked; unticked, they stay as they are.
                       .codigo = [this, &c, medidas](bool escolhida) {
                           // This runs when a radio changes, after construirLado() has returned.
                           // The names are therefore copied into the lambda, while c refers to the
                           // side inside m_laudo, which lives as long as the form.
                           if (escolhida && c.citarMedidas->isChecked())
                               for (const QString &m : medidas)
                                   controle<QWidget>(m)->setEnabled(true);
                       }});
    // clang-format off
    regras.append({
        {.nome = n("rbRegInguinalLinfonodomegaliasNaoCitar") + QStringLiteral("Click"), .gatilho = n("rbRegInguinalLinfonodomegaliasNaoCitar"),
         .seVerdadeira = {.desabilita = unica + varias + listas}},
        {.nome = n("rbRegInguinalLinfonodomegaliasAusencia") + QStringLiteral("Click"), .gatilho = n("rbRegInguinalLinfonodomegaliasAusencia"),
         .seVerdadeira = {.desabilita = unica + varias + listas}},
        {.nome = n("rbRegInguinalLinfonodomegaliasUnica") + QStringLiteral("Click"), .gatilho = n("rbRegInguinalLinfonodomegaliasUnica"),
         .seVerdadeira = {.habilita = unica + listas, .desabilita = varias}},
        {.nome = n("rbRegInguinalLinfonodomegaliasVarias") + QStringLiteral("Click"), .gatilho = n("rbRegInguinalLinfonodomegaliasVarias"),
         .seVerdadeira = {.habilita = varias + listas, .desabilita = unica}},
    });
    // clang-format on
}

// Registers the right side's rules and then the left side's, keeping the order within each list,
// on which the final state of the measures depends. Call it only after both sides have been built;
// before that the lists are empty.
void TFormRegInguinais::adicionarRegras()
{
    for (const QList<RegraDeInterlock> &regras : m_regras)
        interlocks().adicionar(regras);
}

void TFormRegInguinais::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesRegioes_Inguinais();
    secao.ler();
    // Must follow ler(), so that the separator comes from the values just read and not from
    // earlier ones.
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// Forwards to the static opener, so the form's own label and the main window's menu open the
// settings the same way.
void TFormRegInguinais::lblConfiguracoesClick()
{
    ConfigRegInguinaisClick();
}

// Being static, it can touch no form member; the window is reached through the global pointer
// alone.
void TFormRegInguinais::ConfigRegInguinaisClick()
{
    Abre_Janela_de_Configuracoes(FormConfigRegInguinais);
}
