/*
 * Builds the wrist exam form from tables of control rows. The constructor describes the side
 * choice to a TLadosDoFormulario, which calls construirLado for each wrist; that call builds the
 * wrist's panels, points its Punho in m_punhos at the new controls and leaves its interlock rules
 * in m_regras. Rules and rows meet only through control names, which end with the side's letter,
 * so a name must be spelled the same in both. The report reads the controls back through punho().
 * Settings are read into the section's globals, and the settings window is opened from here too.
 */
#include "Form_Punhos.h"

#include "ConfigPunhos.h"
#include "ConfigPunhos_Secao.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace Linhas;

TFormConfigPunhos *FormConfigPunhos = nullptr;

namespace {

using Condicao = RegraDeInterlock::Condicao;

// The tendon boxes as their names and captions read, in the order of the panels.
struct Tendao {
    // Name without the side letter, which caixas() appends. It is read as Latin-1, while the
    // caption is read as UTF-8 and may carry accents.
    const char *nome;
    const char *legenda;
};
// The position is the index into Punho::flexores and must match the report's own name list. The
// report also tests indexes 2 and 3, the finger flexors, to choose the plural, so a reordering
// here has to be made there too.
const Tendao kFlexores[] = {
    {.nome = "chbFlexorLongoPolegarTendinopatia", .legenda = "flexor longo do polegar"},
    {.nome = "chbFlexorRadialCarpoTendinopatia", .legenda = "flexor radial do carpo"},
    {.nome = "chbFlexoresSuperficiaisDosDedosTendinopatia", .legenda = "flexores superficiais dos dedos"},
    {.nome = "chbFlexoresProfundosDosDedosTendinopatia", .legenda = "flexores profundos dos dedos"},
    {.nome = "chbFlexorPalmarLongoTendinopatia", .legenda = "flexor palmar longo"},
};
// The index is the compartment number minus one: IV sits at index 3. The report picks its list
// wording and its singular or plural by that index.
const Tendao kExtensores[] = {
    {.nome = "chb_I_tendinopatia", .legenda = "I = abdutor longo do polegar + extensor curto do polegar"},
    {.nome = "chb_II_tendinopatia", .legenda = "II = extensor longo radial do carpo + extensor curto radial do carpo"},
    {.nome = "chb_III_tendinopatia", .legenda = "III = extensor longo do polegar"},
    {.nome = "chb_IV_tendinopatia", .legenda = "IV = extensor comum dos dedos e extensor do indicador"},
    {.nome = "chb_V_tendinopatia", .legenda = "V = extensor do V dedo"},
    {.nome = "chb_VI_tendinopatia", .legenda = "VI = extensor ulnar do carpo"},
};

// A cyst size: one decimal, up to 100, one centimetre (or ten millimetres); edited only while
// its cyst is ticked.
LinhaDeControle medida(const VinculoDeControle &campo)
{
    // Starts disabled; the rule that cisto() makes for the cyst's box enables it.
    return comprimento(campo, 1.0, 48).limites(0.0, 100.0).desabilitada();
}

// One tendon box per tendon, a line between them, each filling its side's pointer.
template <size_t N> TabelaDeControles caixas(const Tendao (&tendoes)[N], std::array<QCheckBox *, N> &membros, const QString &L)
{
    // The table and the pointer array share N, so a tendon added to one and not to the other fails
    // to compile.
    TabelaDeControles r;
    for (size_t i = 0; i < N; ++i) {
        // The break goes before each box but the first, so five flexors give five boxes and four
        // breaks, with none left over at the end.
        if (!r.empty())
            r.push_back(linha());
        r.push_back(caixa(VinculoDeControle::chamado(membros[i], QLatin1String(tendoes[i].nome) + L), QString::fromUtf8(tendoes[i].legenda)));
    }
    return r;
}

// One cyst of a side ("Dorsal" or "Ventral"): its box, its three sizes with "x" between them and
// the unit after them, then `local` (the rows only the dorsal cyst has) and the communication box.
// Its box enables the sizes, the unit, the controls named in `nomesDoLocal` and the communication.
GrupoDeControles cisto(TFormPunhos::Cisto &c, const QString &face, const QString &legenda, const QString &L, const TabelaDeControles &local = {},
                       const QStringList &nomesDoLocal = {})
{
    using V = VinculoDeControle;
    // Each name is built once and used for both the row and the rule. For the face "Ventral" the
    // box is "chbPunhoCistoVentral" plus the side letter, and the first size is
    // "nudPunhoCistoVentral1" plus that letter.
    const V presente = V::chamado(c.presente, "chbPunhoCisto" + face + L);
    const V tamanho1 = V::chamado(c.medidas[0], "nudPunhoCisto" + face + "1" + L);
    const V tamanho2 = V::chamado(c.medidas[1], "nudPunhoCisto" + face + "2" + L);
    const V tamanho3 = V::chamado(c.medidas[2], "nudPunhoCisto" + face + "3" + L);
    const QString unidadeDoCisto = "lblUnidadeCisto" + face + L;
    const V comunicacao = V::chamado(c.comunicacao, "chbPunhoCisto" + face + "ComunicacaoArticular" + L);
    GrupoDeControles g;
    // The rows in `local` land between the sizes and the communication box. They bring their own
    // leading line break; with an empty `local` the communication line follows the sizes directly.
    g.linhas = juntar({{caixa(presente, legenda), medida(tamanho1), rotulo("x"), medida(tamanho2), rotulo("x"), medida(tamanho3),
                        unidade(unidadeDoCisto).desabilitada()},
                       local,
                       {linha(24), caixa(comunicacao, "comunicando-se com a articulação radiocárpica").desabilitada()}});
    // A cyst's details follow its box; what was typed stays.
    // clang-format off
    g.regras = {{.nome = presente.nome + "Click", .gatilho = presente.nome,
                 .habilita = QStringList{tamanho1.nome, tamanho2.nome, tamanho3.nome, unidadeDoCisto} + nomesDoLocal
                     + QStringList{comunicacao.nome}}};
    // clang-format on
    return g;
}

// The unit rule is not set here and so keeps its default, unlike in the hip form, which switches
// it off: the cyst sizes are lengths.
TFormularioDeExame::Descricao descricaoDosPunhos()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormPunhos");
    d.codigoDoExame = QStringLiteral("PUNHO");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

// Splits the default order at each "*" once, on the first call, and hands out the same list from
// then on. It does not follow the order chosen in the settings; the report takes that one
// separately, and files its sentences under these paragraph names.
const QStringList &TFormPunhos::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USPunhos().split(QLatin1Char('*'));
    return p;
}

// The order of steps matters: the side description first, then the columns, then the rules the
// columns left behind, and FormCreate at the end.
TFormPunhos::TFormPunhos(QWidget *parent)
    : TFormularioDeExame(descricaoDosPunhos(), parent)
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbUSPunhoDireito");
    l.radioEsquerdo = QStringLiteral("rbUSPunhoEsquerdo");
    l.radioBilateral = QStringLiteral("rbUSPunhoBilateral");
    // The group names count the left wrist as 1 and the right as 2, while m_punhos and m_regras
    // keep the right wrist at index 0.
    l.grupoDireito = QStringLiteral("AdvPanelGroup2");
    l.grupoEsquerdo = QStringLiteral("AdvPanelGroup1");
    l.tituloDireito = QStringLiteral("PUNHO DIREITO:");
    l.tituloEsquerdo = QStringLiteral("PUNHO ESQUERDO:");
    // Runs while the TLadosDoFormulario is being constructed, when m_lados is still null, so
    // construirLado must not use m_lados.
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    // The rule lists are filled by construirLado, so adding them before this object exists would
    // add two empty lists.
    m_lados = new TLadosDoFormulario(*this, l);
    // The right wrist's rules, then the left's.
    for (const QList<RegraDeInterlock> &regras : m_regras)
        interlocks().adicionar(regras);
    // Comes last, when the controls, their pointers and the rules are all in place.
    FormCreate();
}

// ---- Tables -----------------------------------------------------------------------------------------

void TFormPunhos::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    using V = VinculoDeControle;
    const QString L = letraDoLado(lado);
    // Right is 0 and left is 1, the same mapping as in punho() and for m_regras below. A different
    // choice in one place would make the report read the wrong wrist.
    Punho &p = m_punhos[lado == Lado::Direito ? 0 : 1];
    painelDeLinhas(grupo, QStringLiteral("gbFlexores") + L, QStringLiteral("Tendões flexores com tenossinovite"), caixas(kFlexores, p.flexores, L));
    painelDeLinhas(grupo, QStringLiteral("gbExtensores") + L, QStringLiteral("Tendões extensores com tenossinovite"),
                   caixas(kExtensores, p.extensores, L));

    // These names say "Espessura", but the box, the number and the unit label belong to the
    // cross-sectional area.
    const V citarArea = V::chamado(p.citarArea, "chbNervoMedianoCitarEspessura" + L);
    const V area = V::chamado(p.area, "nudNervoMedianoEspessura" + L);
    const QString unidadeDaArea = "lblNervoMedianoEspessura" + L;
    painelDeLinhas(grupo, QStringLiteral("gbNervoMediano") + L, QStringLiteral("Nervo mediano"),
                   {radio(V::chamado(p.nervoNormal, "rbNervoMedianoNormal" + L), "espessura normal").marcada(), espaco(12),
                    radio(V::chamado(p.nervoEspessado, "rbNervoMedianoEspessado" + L), "espessura aumentada"), linha(),
                    caixa(citarArea, "citar área seccional:"),
                    // A whole number of square millimetres, whatever the unit of the lengths.
                    numerico(area, "9", 0, 48).limites(0.0, 100.0).desabilitada().foraDaTrocaDeUnidade(),
                    rotulo("mm²", unidadeDaArea).desabilitada()});
    // "não citar" is the initial choice. The report tests only the other three buttons, so with
    // this one ticked the retinaculum gets neither a finding nor a conclusion.
    painelDeLinhas(grupo, QStringLiteral("gbRetinaculo") + L, QStringLiteral("Retináculo dos flexores"),
                   {radio(V::chamado(p.retinaculoNaoCitar, "rbRetinaculoFlexoresNaoCitar" + L), "não citar").marcada(), espaco(12),
                    radio(V::chamado(p.retinaculoNormal, "rbRetinaculoFlexoresNormal" + L), "aspecto normal"), espaco(12),
                    radio(V::chamado(p.retinaculoAbaulado, "rbRetinaculoFlexoresAbaulado" + L), "abaulado"), linha(),
                    radio(V::chamado(p.retinaculoDescontinuo, "rbRetinaculoFlexoresDescontinuo" + L), "descontínuo (pós cirúrgico)")});

    // The dorsal cyst also says between which extensor compartments it lies.
    const QString situado = "lblPunhoCistoDorsalSituado" + L, compartimentos = "lblPunhoCistoDorsalCompartimentos" + L;
    // Kept in a variable because its name is needed twice, for the row and for the list of
    // controls that the cyst's box enables.
    const V local = V::chamado(p.localDorsal, "cbbPunhoCistoDorsalLocal" + L);
    // The three extra controls start disabled and are named again in the last argument. One
    // missing from that list would stay disabled after the box is ticked.
    const GrupoDeControles dorsal =
        cisto(p.dorsal, QStringLiteral("Dorsal"), QStringLiteral("face DORSAL medindo "), L,
              {linha(24), rotulo("situado entre o", situado).desabilitada(), lista(local, "III e IV|IV e V", 80).desabilitada(),
               rotulo("compartimentos sinoviais", compartimentos).desabilitada()},
              {situado, compartimentos, local.nome});
    // Captioned VOLAR but named "Ventral". It has no location rows, so its rule covers only the
    // sizes, the unit and the communication box.
    const GrupoDeControles volar = cisto(p.volar, QStringLiteral("Ventral"), QStringLiteral("face VOLAR (palmar) medindo "), L);
    painelDeLinhas(grupo, QStringLiteral("gbCistos") + L, QStringLiteral("Cistos"), {sequencia(dorsal.linhas), linha(), sequencia(volar.linhas)});

    // clang-format off
    m_regras[lado == Lado::Direito ? 0 : 1] = dorsal.regras + volar.regras + QList<RegraDeInterlock>{
        // The area is cited with either nerve choice.
        {.nome = citarArea.nome + "Click", .gatilho = citarArea.nome, .condicao = Condicao::MarcadaEHabilitada,
         .habilita = {area.nome, unidadeDaArea}},
    };
    // clang-format on
}

// ---- Life cycle --------------------------------------------------------------------------------------

void TFormPunhos::Le_Configuracoes_do_Arquivo_INI()
{
    // The separator is taken from the section after ler(), so that it reflects the values just
    // read and not the previous ones.
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesPunhos();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

// Goes through the static opener, so the form's label and the main window's menu open the window
// the same way.
void TFormPunhos::lblConfiguracoesClick()
{
    ConfigPunhosClick();
}

// Touches no member of the form, which is what lets it be static.
void TFormPunhos::ConfigPunhosClick()
{
    Abre_Janela_de_Configuracoes(FormConfigPunhos);
}
