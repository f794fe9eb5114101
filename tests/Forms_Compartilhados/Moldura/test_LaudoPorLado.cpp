// The side-by-side report: one block per examined side, each with its own title, findings and
// conclusion. Every combination of sides, conclude switch, conclusion table and capital
// conclusions gives RTF whose groups and table rows balance, that the program's reader reads,
// and whose control words keep their spelling; one bilateral report is typed out whole.

#include "AmbienteDeFormularios.h"
#include "Comum/RelatorioRTF.h"
#include "Moldura/GeradorDeLaudo.h"
#include "RtfReader.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {

using C = Configuracoes::Chave;

QString simOuNao(bool ligado)
{
    return ligado ? QStringLiteral("true") : QStringLiteral("false");
}

// Braces outside escapes never close more than they opened and all close at the end.
bool gruposEquilibrados(const QString &rtf)
{
    int profundidade = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (rtf[i] == QLatin1Char('{'))
            ++profundidade;
        else if (rtf[i] == QLatin1Char('}') && --profundidade < 0)
            return false;
    }
    return profundidade == 0;
}

RoteiroPorLado roteiroDoPunho(bool concluir)
{
    RoteiroPorLado r;
    r.secaoDeFrases = QStringLiteral("Frases_Punho");
    r.titulo = QStringLiteral("Ultrassonografia do Punho");
    r.chaveDaIntroducao = QStringLiteral("_Frase_Introdutoria_Punhos");
    r.paragrafos = {QStringLiteral("Tendoes"), QStringLiteral("Nervos")};
    r.ordemDosParagrafos = QStringLiteral("Tendoes*Nervos");
    r.concluir = concluir;
    r.conclusaoNormal = QStringLiteral("Exame dentro da normalidade.");
    r.demaisAchadosNormais = QStringLiteral("Demais estruturas normais.");
    // The right wrist has a finding and a conclusion item; the left is normal.
    r.achados = [](TGeradorDeLaudo &g, Lado lado) {
        g.novaFrase(QStringLiteral("Nervos"), QStringLiteral("Nervo mediano normal."));
        g.novaFrase(QStringLiteral("Tendoes"), lado == Lado::Direito ? QStringLiteral("Tendão flexor espessado.") : QStringLiteral("Tendões normais."));
    };
    r.conclusoes = [](TGeradorDeLaudo &g, Lado lado) {
        if (lado == Lado::Direito)
            g.conclusao(QStringLiteral("Tendoes"), QStringLiteral("Tenossinovite à direita."), QStringLiteral("tenossinovite"));
    };
    return r;
}

} // namespace

class LaudoPorLadoTeste : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        criarBancoDeFrases();
    }
    QString gerar(bool direito, bool esquerdo, bool concluir)
    {
        TRelatorioRTF relatorio;
        TGeradorDeLaudo gerador(relatorio, QStringLiteral("\\par\\par "));
        EXPECT_TRUE(gerador.gerarPorLado(roteiroDoPunho(concluir), direito, esquerdo, EstadoDaComparacao{}).estaPronto());
        return relatorio.RTF_String;
    }
};

TEST_F(LaudoPorLadoTeste, RTFEquilibradoEmTodasAsCombinacoes)
{
    struct Lados {
        bool direito, esquerdo;
    };
    for (const Lados lados : {Lados{true, false}, Lados{false, true}, Lados{true, true}})
        for (const bool concluir : {false, true})
            for (const bool tabela : {false, true})
                for (const bool maiusculas : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("direito=%1 esquerdo=%2 concluir=%3 tabela=%4 maiúsculas=%5")
                                     .arg(lados.direito)
                                     .arg(lados.esquerdo)
                                     .arg(concluir)
                                     .arg(tabela)
                                     .arg(maiusculas)
                                     .toStdString());
                    definirLaudoSemDecoracao(true);
                    definirGerais({{C::Conclusao_dentro_de_Tabela, simOuNao(tabela)},
                                   {C::TextoDaConclusaoEmMaiusculas, simOuNao(maiusculas)},
                                   {C::TextoDaConclusaoEmNegrito, QStringLiteral("true")},
                                   {C::LaudoEmItalico, QStringLiteral("true")},
                                   {C::IniciarParagrafosComTab, QStringLiteral("true")}});
                    const QString rtf = gerar(lados.direito, lados.esquerdo, concluir);
                    const int lidos = int(lados.direito) + int(lados.esquerdo);

                    EXPECT_TRUE(gruposEquilibrados(rtf)) << rtf.toStdString();
                    const int linhas = tabela && concluir ? lidos : 0;
                    EXPECT_EQ(rtf.count(QStringLiteral("\\trowd")), linhas);
                    EXPECT_EQ(rtf.count(QStringLiteral("\\cell\\row}")), linhas);
                    EXPECT_EQ(rtf.count(QStringLiteral("ULTRASSONOGRAFIA DO PUNHO")) + rtf.count(QStringLiteral("Ultrassonografia do Punho")),
                              lidos);
                    for (const char *marcador : {"$*", "*$", "&*", "*&"})
                        EXPECT_EQ(rtf.count(QLatin1String(marcador)), 0) << marcador;
                    // Capitals reach text only: no control word of the report is written in them.
                    EXPECT_FALSE(rtf.contains(QRegularExpression(QStringLiteral("\\\\[A-Z]"))))
                        << rtf.toStdString();

                    QTextDocument documento;
                    ASSERT_TRUE(RtfReader().ler(rtf, &documento));
                    const QString texto = documento.toPlainText();
                    EXPECT_EQ(texto.contains(QStringLiteral("Tendão flexor espessado.")), lados.direito);
                    EXPECT_EQ(texto.contains(QStringLiteral("Tendões normais.")), lados.esquerdo);
                    EXPECT_EQ(texto.count(QStringLiteral("Nervo mediano normal.")), lidos);
                    const QString item = maiusculas ? QStringLiteral("TENOSSINOVITE À DIREITA.") : QStringLiteral("Tenossinovite à direita.");
                    const QString normal = maiusculas ? QStringLiteral("EXAME DENTRO DA NORMALIDADE.") : QStringLiteral("Exame dentro da normalidade.");
                    EXPECT_EQ(texto.contains(item), concluir && lados.direito);
                    EXPECT_EQ(texto.contains(normal), concluir && lados.esquerdo);
                    // Tags come only from conclusion items.
                    EXPECT_EQ(rtf.contains(QStringLiteral("#tenossinovite")), concluir && lados.direito);
                }
}

TEST_F(LaudoPorLadoTeste, LaudoBilateralComConclusaoEmTabela)
{
    definirLaudoSemDecoracao(false);
    definirGerais({{C::Conclusao_dentro_de_Tabela, QStringLiteral("true")}, {C::TextoDaConclusaoEmMaiusculas, QStringLiteral("true")}});
    const QString rtf = gerar(true, true, true);
    const qsizetype corpo = rtf.indexOf(QStringLiteral("\\viewkind4\\uc1"));
    ASSERT_GE(corpo, 0);
    EXPECT_EQ(rtf.mid(corpo),
              QStringLiteral("\\viewkind4\\uc1\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Punho direito \\cf0 \\par\\pard"
                             "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                             "\\par\\par Tendão flexor espessado.\\par\\par Nervo mediano normal."
                             "\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\cell "
                             "\\par\\par TENOSSINOVITE À DIREITA.\\par\\par DEMAIS ESTRUTURAS NORMAIS. "
                             // The right block's row ends before the blank line and the left block.
                             "\\cell\\row}\\pard \\cf0\\par "
                             "\\par\\pard\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Punho esquerdo \\cf0 \\par\\pard"
                             "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                             "\\par\\par Tendões normais.\\par\\par Nervo mediano normal."
                             "\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\cell "
                             "\\par\\par EXAME DENTRO DA NORMALIDADE. \\cell\\row}\\pard \\cf0\\cf0\\par\\par }"));
}
