#include "Ostrak_RotinasGerais_Texto.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// clang-format off
QString u(const char *texto) { return QString::fromUtf8(texto); }

// One row of a one-argument text routine: input and the exact text expected.
struct Caso {
    const char *entrada;
    const char *esperado;
};
// clang-format on

void confere(QString (*rotina)(const QString &), std::initializer_list<Caso> casos)
{
    for (const Caso &c : casos)
        EXPECT_EQ(rotina(u(c.entrada)), u(c.esperado)) << "entrada: [" << c.entrada << "]";
}

} // namespace

TEST(TextoTeste, PreencheFraseSubstituiNaOrdemDeUmASete)
{
    EXPECT_EQ(Preenche_Frase(u("Presença de baço acessório (variação anatômica) medindo %1 x %2 cm."), u("1,2"), u("0,9"), QString(), QString(),
                             QString(), QString(), QString()),
              u("Presença de baço acessório (variação anatômica) medindo 1,2 x 0,9 cm."));
    EXPECT_EQ(Preenche_Frase(u("%1 e %1"), u("x")), u("x e x"));
    EXPECT_EQ(Preenche_Frase(u("Fígado normal."), u("x"), u("y")), u("Fígado normal."));
    EXPECT_EQ(Preenche_Frase(u("%7%6%5%4%3%2%1"), u("1"), u("2"), u("3"), u("4"), u("5"), u("6"), u("7")), u("7654321"));
    // A value inserted earlier is searched again by the later steps, never by its own.
    EXPECT_EQ(Preenche_Frase(u("[%1]"), u("%1 %2"), u("dois")), u("[%1 dois]"));
    // Placeholders left out disappear and the blanks around them stay.
    EXPECT_EQ(Preenche_Frase(u("cisto %1 no rim %2 ."), u("simples")), u("cisto simples no rim  ."));
}

TEST(TextoTeste, RemovePontoDoFinalTiraUmSo)
{
    // clang-format off
    confere(Remove_Ponto_do_Final, {{"Fígado normal.", "Fígado normal"},
                                    {"etc..", "etc."},
                                    {"sem ponto", "sem ponto"},
                                    {"ponto e blank. ", "ponto e blank. "},
                                    {".", ""},
                                    {"", ""}});
    // clang-format on
}

TEST(TextoTeste, GerenciaSeparadoresFazEnumeracao)
{
    struct CasoLista {
        const char *lista;
        int quantidade;
        const char *esperado;
    };
    const CasoLista casos[] = {
        {"& corno anterior", 1, " corno anterior"},
        {"& corno anterior& corpo", 2, " corno anterior e corpo"},
        {"& corno anterior& corpo", 1, " corno anterior& corpo"},
        {"& corno anterior& corpo", 0, " corno anterior& corpo"},
        {"& na artéria femoral comum& na artéria poplítea& na artéria fibular", 3,
         " na artéria femoral comum, na artéria poplítea e na artéria fibular"},
        {"& a& b& c& d", 4, " a, b, c e d"},
        {"", 0, ""},
    };
    for (const CasoLista &c : casos)
        EXPECT_EQ(Gerencia_Separadores_de_Uma_Frase(u(c.lista), c.quantidade), u(c.esperado)) << c.lista << " / " << c.quantidade;
}

TEST(TextoTeste, GerenciaLesoesFocaisAgrupaPorTipo)
{
    struct CasoLesoes {
        const char *descricoes;
        const char *tipos;
        const char *esperado;
    };
    // clang-format off
    const CasoLesoes casos[] = {
        {"&a&b&c", "&X&Y&X", " X ( a e c) e Y ( b)"},
        {"&intramural com 2,0 cm&subseroso com 1,5 cm&intramural com 1,0 cm",
         "&na parede anterior&na parede posterior&na parede anterior",
         " na parede anterior ( intramural com 2,0 cm e intramural com 1,0 cm) e na parede posterior ( subseroso com 1,5 cm)"},
        {"& 1,0 cm& 0,8 cm", "& QSL& QSL", " QSL ( 1,0 cm e 0,8 cm)"},
        {"&a&b&c", "&X&Y&Z", " X ( a), Y ( b) e Z ( c)"},
        // Blanks at the start, empty items and line breaks.
        {"&  a&&b\r\nc&", "&X\n&Y&&X", " X ( a e c) e Y ( b)"},
        // A quoted item keeps its "&"; a lone apostrophe is an ordinary character.
        {"&a&gota d'água", "&'P&Q'&'P&Q'", " 'P&Q' ( a e gota d'água)"},
        // Kinds that differ only in letter case are one kind, written as first seen.
        {"&a&b&c", "&Polo Superior&polo superior&Y", " Polo Superior ( a e b) e Y ( c)"},
        // Unpaired items: extra descriptions are left out, extra kinds make no empty group.
        {"&a&b&c", "&X&Y", " X ( a) e Y ( b)"},
        {"&a", "&X&Y", " X ( a)"},
        {"", "", ""},
    };
    // clang-format on
    for (const CasoLesoes &c : casos)
        EXPECT_EQ(GerenciaLesoesFocaisSimilares(u(c.descricoes), u(c.tipos)), u(c.esperado)) << c.descricoes << " / " << c.tipos;
}

TEST(TextoTeste, NumeroPorExtensoDeZeroADez)
{
    const char *palavras[] = {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez"};
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(NumeroPorExtenso(n), u(palavras[n])) << n;
    for (int n : {-1, 11, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(NumeroPorExtenso(n), QString()) << n;
}

TEST(TextoTeste, CapitalizeAparaExtremosESoLetraSimples)
{
    // clang-format off
    confere(Capitalize, {{"  exame normal  ", "Exame normal"},
                         {"\t\r\nexame normal\r\n", "Exame normal"},
                         {"ótimo", "ótimo"},
                         {"eXAME", "EXAME"},
                         {"Exame", "Exame"},
                         {"1 cisto", "1 cisto"},
                         {" \t ", ""},
                         {"", ""}});
    // clang-format on
}

TEST(TextoTeste, UpperCaseComAcentosSoOMapaDoPortugues)
{
    confere(UpperCase_com_Suporte_a_Acentos,
            {{"não visível", "NÃO VISÍVEL"},
             {"áàâãéêíóõôúç", "ÁÀÂÃÉÊÍÓÕÔÚÇ"},
             {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
             {"üèñäëïöìòùîûÿ", "üèñäëïöìòùîûÿ"},
             {"\\par fígado: 1,5 cm³ (normal)", "\\PAR FÍGADO: 1,5 CM³ (NORMAL)"},
             {"JÁ MAIÚSCULO", "JÁ MAIÚSCULO"},
             {"", ""}});
}

TEST(TextoTeste, UppercaseDaConclusaoInteiraTiraOsMarcadores)
{
    confere(Uppercase_da_Conclusao_Inteira,
            {{"x $*fígado normal*$ y", "x FÍGADO NORMAL y"},
             {"x $*fígado normal y", "x $*fígado normal y"},
             {"x fígado normal*$ y", "x fígado normal*$ y"},
             {"sem marcadores", "sem marcadores"},
             {"$*ombro direito*$ \\par &*ombro esquerdo: tendinopatia*&", "OMBRO DIREITO \\par OMBRO ESQUERDO: TENDINOPATIA"},
             {"a &*só o segundo*& b", "a SÓ O SEGUNDO b"},
             {"$**$x", "x"},
             {"$*$ e *", "$*$ e *"},
             // Only the first region of a pair; a later one keeps its markers.
             {"$*feto 1*$ $*feto 2*$", "FETO 1 $*feto 2*$"},
             // An empty later region does not receive a copy of the first conclusion.
             {"$*cisto*$ e $**$", "CISTO e $**$"},
             // A stray closing marker before the opening one does not block the conclusion.
             {"a *$ b $*conclusão*$", "a *$ b CONCLUSÃO"}});
}

TEST(TextoTeste, RemoveCaracteresAcentuadosComOs38Pares)
{
    confere(RemoveCaracteresAcentuados,
            {{"Ação Única", "Acao Unica"},
             {"áàâäãéêèíìîïöóõôòúçñ", "aaaaaeeeiiiioooooucn"},
             {"ÁÀÂÃÉÊÈÍÏÌÎÓÕÔÒÚÇÑ", "AAAAEEEIIIIOOOOUCN"},
             {"ëüùûÄËÖÜÙÛ", "ëüùûÄËÖÜÙÛ"},
             {"sem acento 1,5.", "sem acento 1,5."}});
}

TEST(TextoTeste, NomesDeArquivo)
{
    struct CasoNome {
        const char *texto;
        bool trocarEspacos;
        const char *esperado;
    };
    // clang-format off
    const CasoNome maiusculos[] = {
        {" Ação: exame 1/2 ", true, "AcaO_EXAME_12"},
        {" Ação: exame 1/2 ", false, "AcaO EXAME 12"},
        {"a\\b/c:d*e?f\"g<h>i|j", false, "ABCDEFGHIJ"},
        {"\tJoão da Silva\r\n", true, "JOaO_DA_SILVA"},
        {"../../etc/passwd", false, "....ETCPASSWD"},
        {"", true, ""},
    };
    // clang-format on
    for (const CasoNome &c : maiusculos)
        EXPECT_EQ(UpperCase_Compativel_com_Nome_de_Arquivo(u(c.texto), c.trocarEspacos), u(c.esperado)) << c.texto;

    const CasoNome mascaras[] = {
        {"Máscara <rim>?", false, "Mascara rim"},
        {" Máscara do Rim ", true, "Mascara_do_Rim"},
        {"Ultrassom: \"padrão\" | curto", false, "Ultrassom padrao  curto"},
        {"..\\Mascaras/x", false, "..Mascarasx"},
    };
    for (const CasoNome &c : mascaras)
        EXPECT_EQ(Compatibilizar_com_Nome_de_Arquivo(u(c.texto), c.trocarEspacos), u(c.esperado)) << c.texto;
}
