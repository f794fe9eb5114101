/*
 * Checks the helpers that split and order report paragraphs, recognise and convert numbers, ask
 * the user through message boxes and build RTF table rows. The plain functions are called with
 * literals and compared with exact results, so a changed caption, line break or RTF control word
 * fails here. Two tests touch state beyond their own variables: the conversion test switches the
 * process-wide C locale and restores it, and the box test sets an answer in dialogos before each
 * question, then reads back what was asked.
 */
#include "AmbienteDeTeste.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <clocale>

TEST(ParagrafosTeste, DivideStringComoAsListasDelimitadas)
{
    struct Caso {
        QString texto;
        bool estrito;
        QStringList esperado;
    };
    // Without the strict flag a space separates too and quotes shield the delimiter; with it only
    // the delimiter cuts and spaces stay in the items. Adjacent or trailing delimiters give empty
    // items, so "a**b*" has four, while an empty text has none.
    const QList<Caso> casos = {
        {QStringLiteral("a*b*c"), false, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral(" a b*c "), false, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral(" a b*c "), true, {QStringLiteral(" a b"), QStringLiteral("c ")}},
        {QStringLiteral("\"x*y\"*z"), false, {QStringLiteral("x*y"), QStringLiteral("z")}},
        {QStringLiteral("a**b*"), false, {QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}},
        {QString(), false, {}},
    };
    for (const Caso &c : casos) {
        // Starts with a leftover item, so the comparison also proves that the call replaces the
        // list's contents instead of appending to them.
        QStringList l{QStringLiteral("lixo")};
        Divide_String(QLatin1Char('*'), c.texto, l, c.estrito);
        EXPECT_EQ(l, c.esperado) << c.texto.toStdString();
    }
}

TEST(ParagrafosTeste, OrdemDoParagrafo)
{
    const QString ordem = QStringLiteral("derrame_articular*tendões*bolsas*fáscia_lata");
    EXPECT_EQ(Ordem_do_Paragrafo(QStringLiteral("derrame_articular"), ordem), 0);
    EXPECT_EQ(Ordem_do_Paragrafo(QStringLiteral("tendões"), ordem), 1);
    EXPECT_EQ(Ordem_do_Paragrafo(QStringLiteral("fáscia_lata"), ordem), 3);
    // An unknown name gets the last index, the same 3 as "fáscia_lata", so the result alone cannot
    // tell a missing paragraph from the last one.
    EXPECT_EQ(Ordem_do_Paragrafo(QStringLiteral("outro"), ordem), 3);
    EXPECT_EQ(Ordem_do_Paragrafo(QStringLiteral("Tendões"), ordem), 3) << "letter case counts";
    EXPECT_EQ(Ordem_do_Paragrafo(QStringLiteral("a"), QString()), 0) << "an empty order still gives a valid slot";
}

TEST(ParagrafosTeste, ValidacaoDaOrdem)
{
    const QString padrao = QStringLiteral("derrame_articular*tendões*bolsas*fáscia_lata");
    EXPECT_TRUE(Ordem_de_Paragrafos_do_Laudo_eh_Valida(QStringLiteral("bolsas*fáscia_lata*tendões*derrame_articular"), padrao));
    EXPECT_FALSE(Ordem_de_Paragrafos_do_Laudo_eh_Valida(QStringLiteral("bolsas*fáscia_lata*tendões"), padrao));
    // Four names, as many as in the default, but one is repeated and "fáscia_lata" is absent:
    // matching the count is not enough, the order must be a permutation of the default.
    EXPECT_FALSE(Ordem_de_Paragrafos_do_Laudo_eh_Valida(QStringLiteral("bolsas*bolsas*tendões*derrame_articular"), padrao));
    EXPECT_FALSE(Ordem_de_Paragrafos_do_Laudo_eh_Valida(QStringLiteral("Bolsas*fáscia_lata*tendões*derrame_articular"), padrao));
}

TEST(ParagrafosTeste, TestesDeNumero)
{
    EXPECT_TRUE(StringContemApenasNumeros(QStringLiteral("0123")));
    EXPECT_FALSE(StringContemApenasNumeros(QString()));
    EXPECT_FALSE(StringContemApenasNumeros(QStringLiteral("1,2")));
    EXPECT_TRUE(StringRepresentaUmNumero(QStringLiteral("  12,5 ")));
    // Accepted although it has two commas: this looks at the characters and wants at least one
    // digit, so a true answer does not promise that StrToFloat_Universal converts the text; it
    // throws on this one.
    EXPECT_TRUE(StringRepresentaUmNumero(QStringLiteral("1,2,3")));
    EXPECT_TRUE(StringRepresentaUmNumero(QStringLiteral("1..5")));
    EXPECT_FALSE(StringRepresentaUmNumero(QStringLiteral(",")));
    EXPECT_FALSE(StringRepresentaUmNumero(QStringLiteral("12a")));
    EXPECT_FALSE(StringRepresentaUmNumero(QString()));
}

class StrToFloatUniversalTeste : public ::testing::TestWithParam<const char *>
{
};

TEST_P(StrToFloatUniversalTeste, AceitaOsDoisSeparadores)
{
    // Copied into a string because a later setlocale call may overwrite the text its pointer
    // refers to.
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, GetParam());
    EXPECT_DOUBLE_EQ(StrToFloat_Universal(QStringLiteral("3,5")), 3.5);
    EXPECT_DOUBLE_EQ(StrToFloat_Universal(QStringLiteral("3.5")), 3.5);
    // With both marks present the later one is the decimal mark and the earlier one is dropped, so
    // this and "1,234.5" both give 1234.5.
    EXPECT_DOUBLE_EQ(StrToFloat_Universal(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_DOUBLE_EQ(StrToFloat_Universal(QStringLiteral("1,234.5")), 1234.5);
    EXPECT_DOUBLE_EQ(StrToFloat_Universal(QStringLiteral("1234")), 1234);
    EXPECT_THROW(StrToFloat_Universal(QString()), EConvertError);
    EXPECT_THROW(StrToFloat_Universal(QStringLiteral("1,2,3")), EConvertError);
    // Reached even when a check above fails, since EXPECT does not leave the test; an ASSERT there
    // would return early and leave the changed locale to the tests that follow.
    std::setlocale(LC_ALL, anterior.c_str());
}

// Runs the same expectations under a locale with a decimal point and one with a decimal comma, so
// the result may not depend on the process's locale.
INSTANTIATE_TEST_SUITE_P(Locales, StrToFloatUniversalTeste, ::testing::Values("C", "pt_BR.UTF-8"));

class CaixasTeste : public AmbienteDeTeste
{
};

TEST_F(CaixasTeste, SimNaoEFechar)
{
    dialogos->responder(ID_SIM);
    EXPECT_EQ(Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Continuar?"), QStringLiteral("Confirmação"), BotaoPadrao::Nao), ID_SIM);
    const Dialogos::Mensagem m = dialogos->perguntas().last();
    EXPECT_EQ(m.titulo, QStringLiteral("Confirmação"));
    // Stops the test on a wrong count, before the buttons are indexed below.
    ASSERT_EQ(m.botoes.size(), 2);
    EXPECT_EQ(m.botoes[0].rotulo, QStringLiteral("Sim"));
    EXPECT_EQ(m.botoes[1].rotulo, QStringLiteral("Não"));
    EXPECT_EQ(m.padrao, ID_NAO);
    EXPECT_EQ(m.escape, ID_NAO);

    dialogos->responder(Dialogos::mrCancel); // closing the box answers "Não"
    // The default button is "Sim" here, yet closing still gives ID_NAO: the default does not
    // decide what a closed box answers.
    EXPECT_EQ(Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("x"), QStringLiteral("y"), BotaoPadrao::Sim), ID_NAO);

    dialogos->responder(ID_SIM);
    EXPECT_TRUE(Usuario_quer_Reinicializar_Formulario());
    EXPECT_EQ(dialogos->perguntas().last().texto, QStringLiteral("Limpar os dados do formulário?\r\n(ENTER = sim / ESC = não)"));
    EXPECT_EQ(dialogos->perguntas().last().titulo, QStringLiteral("Velmora"));
    EXPECT_EQ(dialogos->perguntas().last().padrao, ID_SIM);
    dialogos->responder(ID_NAO);
    EXPECT_FALSE(Usuario_quer_Reinicializar_Formulario());

    Exibir_Mensagem_Popup_mbClose(QStringLiteral("Ajuda"), QStringLiteral("Assistente"));
    ASSERT_EQ(dialogos->perguntas().last().botoes.size(), 1);
    EXPECT_EQ(dialogos->perguntas().last().botoes[0].rotulo, QStringLiteral("Fechar"));
    EXPECT_EQ(dialogos->perguntas().last().tipo, Dialogos::Tipo::Informacao);
}

TEST(TabelaRtfTeste, LinhasEFimDeTabela)
{
    // The first two arguments become \cellx values, which are right edges and not widths: the
    // second column runs from 1980 to 8482, 6502 twips wide.
    EXPECT_EQ(
        Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(QStringLiteral("1980"), QStringLiteral("8482"), QStringLiteral("A"), QStringLiteral("B"),
                                                             false),
        QStringLiteral(
            "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx1980\\cellx8482\\pard\\intbl A\\cell B\\cell\\row} "));
    // With the flag true the row is preceded by a paragraph break and the \tblstart# mark, which
    // Finaliza_Tabela_em_RTF matches with \tblend#. The first cell also gains two spaces, since
    // RTF consumes only the first space after \intbl.
    EXPECT_EQ(
        Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("B"),
                                                             true),
        QStringLiteral(
            "\\par\\tblstart#{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx1\\cellx2\\pard\\intbl   A\\cell B\\cell\\row} "));
    EXPECT_EQ(Finaliza_Tabela_em_RTF(QStringLiteral("360")), QStringLiteral("\\tblend#\\pard\\sl360\\slmult0\\qj\\cf2 "));
}
