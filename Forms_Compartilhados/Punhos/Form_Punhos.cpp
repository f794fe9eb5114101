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
    const char *nome;
    const char *legenda;
};
const Tendao kFlexores[] = {
    {"chbFlexorLongoPolegarTendinopatia", "flexor longo do polegar"},
    {"chbFlexorRadialCarpoTendinopatia", "flexor radial do carpo"},
    {"chbFlexoresSuperficiaisDosDedosTendinopatia", "flexores superficiais dos dedos"},
    {"chbFlexoresProfundosDosDedosTendinopatia", "flexores profundos dos dedos"},
    {"chbFlexorPalmarLongoTendinopatia", "flexor palmar longo"},
};
const Tendao kExtensores[] = {
    {"chb_I_tendinopatia", "I = abdutor longo do polegar + extensor curto do polegar"},
    {"chb_II_tendinopatia", "II = extensor longo radial do carpo + extensor curto radial do carpo"},
    {"chb_III_tendinopatia", "III = extensor longo do polegar"},
    {"chb_IV_tendinopatia", "IV = extensor comum dos dedos e extensor do indicador"},
    {"chb_V_tendinopatia", "V = extensor do V dedo"},
    {"chb_VI_tendinopatia", "VI = extensor ulnar do carpo"},
};

// A cyst size: one decimal, up to 100, one centimetre (or ten millimetres); edited only while
// its cyst is ticked.
LinhaDeControle medida(const QString &nome)
{
    return comprimento(nome, 1.0, 48).limites(0.0, 100.0).desabilitada();
}

// The three sizes of a cyst, "x" between them and the unit after them.
TabelaDeControles medidas(const QString &cisto, const QString &L)
{
    return {medida("nudPunhoCisto" + cisto + "1" + L), rotulo("x"), medida("nudPunhoCisto" + cisto + "2" + L), rotulo("x"),
            medida("nudPunhoCisto" + cisto + "3" + L), unidade("lblUnidadeCisto" + cisto + L).desabilitada()};
}

template <size_t N>
TabelaDeControles caixas(const Tendao (&tendoes)[N], const QString &L)
{
    TabelaDeControles r;
    for (const Tendao &t : tendoes) {
        if (!r.empty())
            r.push_back(linha());
        r.push_back(caixa(QLatin1String(t.nome) + L, QString::fromUtf8(t.legenda)));
    }
    return r;
}

TFormularioDeExame::Descricao descricaoDosPunhos()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormPunhos");
    d.codigoDoExame = QStringLiteral("PUNHO");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

const QStringList &TFormPunhos::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USPunhos().split(QLatin1Char('*'));
    return p;
}

TFormPunhos::TFormPunhos(QWidget *parent)
    : TFormularioDeExame(descricaoDosPunhos(), parent)
{
    DescricaoDosLados l;
    l.radioDireito = QStringLiteral("rbUSPunhoDireito");
    l.radioEsquerdo = QStringLiteral("rbUSPunhoEsquerdo");
    l.radioBilateral = QStringLiteral("rbUSPunhoBilateral");
    l.grupoDireito = QStringLiteral("AdvPanelGroup2");
    l.grupoEsquerdo = QStringLiteral("AdvPanelGroup1");
    l.tituloDireito = QStringLiteral("PUNHO DIREITO:");
    l.tituloEsquerdo = QStringLiteral("PUNHO ESQUERDO:");
    l.construirLado = [this](TCategoryPanelGroup &g, Lado lado) { construirLado(g, lado); };
    m_lados = new TLadosDoFormulario(*this, l);
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        adicionarRegras(lado);
        vincular(lado);
    }
    FormCreate();
}

// ---- Tables -----------------------------------------------------------------------------------------

void TFormPunhos::construirLado(TCategoryPanelGroup &grupo, Lado lado)
{
    const QString L = letraDoLado(lado);
    const auto painel = [&](const QString &nome, const QString &titulo, const TabelaDeControles &tabela) {
        TCategoryPanel *p = grupo.adicionarPainel(nome + L, titulo, 100);
        TConstrutorDeSecao construtor(*this, p->corpo());
        construtor.construir(tabela);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        registrarPainelExpansivel(p);
    };
    painel(QStringLiteral("gbFlexores"), QStringLiteral("Tendões flexores com tenossinovite"), caixas(kFlexores, L));
    painel(QStringLiteral("gbExtensores"), QStringLiteral("Tendões extensores com tenossinovite"), caixas(kExtensores, L));
    painel(QStringLiteral("gbNervoMediano"), QStringLiteral("Nervo mediano"),
           {radio("rbNervoMedianoNormal" + L, "espessura normal").marcada(), espaco(12),
            radio("rbNervoMedianoEspessado" + L, "espessura aumentada"),
            linha(), caixa("chbNervoMedianoCitarEspessura" + L, "citar área seccional:"),
            // A whole number of square millimetres, whatever the unit of the lengths.
            numero("nudNervoMedianoEspessura" + L, "9", 0, 48).limites(0.0, 100.0).desabilitada().foraDaTrocaDeUnidade(),
            rotulo("mm²", "lblNervoMedianoEspessura" + L).desabilitada()});
    painel(QStringLiteral("gbRetinaculo"), QStringLiteral("Retináculo dos flexores"),
           {radio("rbRetinaculoFlexoresNaoCitar" + L, "não citar").marcada(), espaco(12),
            radio("rbRetinaculoFlexoresNormal" + L, "aspecto normal"), espaco(12),
            radio("rbRetinaculoFlexoresAbaulado" + L, "abaulado"),
            linha(), radio("rbRetinaculoFlexoresDescontinuo" + L, "descontínuo (pós cirúrgico)")});
    TabelaDeControles cistos = {caixa("chbPunhoCistoDorsal" + L, "face DORSAL medindo ")};
    const TabelaDeControles dorsal = medidas(QStringLiteral("Dorsal"), L);
    cistos.insert(cistos.end(), dorsal.begin(), dorsal.end());
    cistos.insert(cistos.end(), {
        linha(24), rotulo("situado entre o", "lblPunhoCistoDorsalSituado" + L).desabilitada(),
        lista("cbbPunhoCistoDorsalLocal" + L, "III e IV|IV e V", 80).desabilitada(),
        rotulo("compartimentos sinoviais", "lblPunhoCistoDorsalCompartimentos" + L).desabilitada(),
        linha(24), caixa("chbPunhoCistoDorsalComunicacaoArticular" + L, "comunicando-se com a articulação radiocárpica").desabilitada(),
        linha(), caixa("chbPunhoCistoVentral" + L, "face VOLAR (palmar) medindo "),
    });
    const TabelaDeControles volar = medidas(QStringLiteral("Ventral"), L);
    cistos.insert(cistos.end(), volar.begin(), volar.end());
    cistos.insert(cistos.end(),
                  {linha(24), caixa("chbPunhoCistoVentralComunicacaoArticular" + L, "comunicando-se com a articulação radiocárpica").desabilitada()});
    painel(QStringLiteral("gbCistos"), QStringLiteral("Cistos"), cistos);
}

// ---- Interlocks --------------------------------------------------------------------------------------

void TFormPunhos::adicionarRegras(Lado lado)
{
    const QString L = letraDoLado(lado);
    const auto tamanhos = [&](const QString &cisto) {
        return QStringList{"nudPunhoCisto" + cisto + "1" + L, "nudPunhoCisto" + cisto + "2" + L, "nudPunhoCisto" + cisto + "3" + L,
                           "lblUnidadeCisto" + cisto + L};
    };
    interlocks().adicionar({
        // A cyst's details follow its box; what was typed stays.
        {.nome = "chbPunhoCistoDorsal" + L + "Click", .gatilho = "chbPunhoCistoDorsal" + L,
         .habilita = tamanhos(QStringLiteral("Dorsal"))
             + QStringList{"lblPunhoCistoDorsalSituado" + L, "lblPunhoCistoDorsalCompartimentos" + L, "cbbPunhoCistoDorsalLocal" + L,
                           "chbPunhoCistoDorsalComunicacaoArticular" + L}},
        {.nome = "chbPunhoCistoVentral" + L + "Click", .gatilho = "chbPunhoCistoVentral" + L,
         .habilita = tamanhos(QStringLiteral("Ventral")) + QStringList{"chbPunhoCistoVentralComunicacaoArticular" + L}},
        // The area is cited with either nerve choice.
        {.nome = "chbNervoMedianoCitarEspessura" + L + "Click", .gatilho = "chbNervoMedianoCitarEspessura" + L,
         .condicao = Condicao::MarcadaEHabilitada, .habilita = {"nudNervoMedianoEspessura" + L, "lblNervoMedianoEspessura" + L}},
    });
}

void TFormPunhos::vincular(Lado lado)
{
    const QString L = letraDoLado(lado);
    Punho &p = m_punhos[lado == Lado::Direito ? 0 : 1];
    for (size_t i = 0; i < p.flexores.size(); ++i)
        p.flexores[i] = controle<QCheckBox>(QLatin1String(kFlexores[i].nome) + L);
    for (size_t i = 0; i < p.extensores.size(); ++i)
        p.extensores[i] = controle<QCheckBox>(QLatin1String(kExtensores[i].nome) + L);
    p.nervoNormal = controle<QRadioButton>("rbNervoMedianoNormal" + L);
    p.nervoEspessado = controle<QRadioButton>("rbNervoMedianoEspessado" + L);
    p.citarArea = controle<QCheckBox>("chbNervoMedianoCitarEspessura" + L);
    p.area = controle<TCampoNumerico>("nudNervoMedianoEspessura" + L);
    p.retinaculoNaoCitar = controle<QRadioButton>("rbRetinaculoFlexoresNaoCitar" + L);
    p.retinaculoNormal = controle<QRadioButton>("rbRetinaculoFlexoresNormal" + L);
    p.retinaculoAbaulado = controle<QRadioButton>("rbRetinaculoFlexoresAbaulado" + L);
    p.retinaculoDescontinuo = controle<QRadioButton>("rbRetinaculoFlexoresDescontinuo" + L);
    const auto cisto = [&](const QString &nome) {
        Cisto c;
        c.presente = controle<QCheckBox>("chbPunhoCisto" + nome + L);
        for (int i = 0; i < 3; ++i)
            c.medidas[i] = controle<TCampoNumerico>("nudPunhoCisto" + nome + QString::number(i + 1) + L);
        c.comunicacao = controle<QCheckBox>("chbPunhoCisto" + nome + "ComunicacaoArticular" + L);
        return c;
    };
    p.dorsal = cisto(QStringLiteral("Dorsal"));
    p.localDorsal = controle<QComboBox>("cbbPunhoCistoDorsalLocal" + L);
    p.volar = cisto(QStringLiteral("Ventral"));
}

// ---- Life cycle --------------------------------------------------------------------------------------

void TFormPunhos::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesPunhos();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormPunhos::lblConfiguracoesClick()
{
    ConfigPunhosClick();
}

void TFormPunhos::ConfigPunhosClick()
{
    Abre_Janela_de_Configuracoes(FormConfigPunhos);
}
