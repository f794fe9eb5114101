// The side-by-side report: one block per examined side, each with its own title, findings and
// conclusion. Every combination of sides, conclude switch, conclusion table, capital conclusions
// and skipped lines (a table of 48 rows) gives RTF whose groups and table rows balance, that the
// program's reader reads, and whose control words keep their spelling; one bilateral report is
// typed out whole.

#include "AmbienteDeFormularios.h"
#include "Comum/RelatorioRTF.h"
#include "Moldura/GeradorDeLaudo.h"
#include "RtfReader.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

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
        g.novaFrase(QStringLiteral("Tendoes"),
                    lado == Lado::Direito ? QStringLiteral("Tendão flexor espessado.") : QStringLiteral("Tendões normais."));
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

// One row of the table: the sides examined, the conclude switch, the conclusion table, capital
// conclusions and skipped lines between paragraphs.
struct Combinacao {
    bool direito, esquerdo, concluir, tabela, maiusculas, saltarLinhas;
};

std::vector<Combinacao> todasAsCombinacoes()
{
    std::vector<Combinacao> linhas;
    for (const auto &[direito, esquerdo] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}})
        for (const bool concluir : {false, true})
            for (const bool tabela : {false, true})
                for (const bool maiusculas : {false, true})
                    for (const bool saltar : {false, true})
                        linhas.push_back({direito, esquerdo, concluir, tabela, maiusculas, saltar});
    return linhas;
}

class CombinacoesDoLaudoPorLado : public LaudoPorLadoTeste, public ::testing::WithParamInterface<Combinacao>
{
};

TEST_P(CombinacoesDoLaudoPorLado, RTFEquilibradoELidoPeloLeitorDoPrograma)
{
    const Combinacao c = GetParam();
    definirLaudoSemDecoracao(true);
    definirGerais({{C::Conclusao_dentro_de_Tabela, simOuNao(c.tabela)},
                   {C::TextoDaConclusaoEmMaiusculas, simOuNao(c.maiusculas)},
                   {C::TextoDaConclusaoEmNegrito, QStringLiteral("true")},
                   {C::LaudoEmItalico, QStringLiteral("true")},
                   {C::IniciarParagrafosComTab, QStringLiteral("true")}});
    TRelatorioRTF relatorio;
    TGeradorDeLaudo gerador(relatorio, c.saltarLinhas ? QStringLiteral("\\par\\par ") : QStringLiteral("\\par "));
    EstadoDaComparacao comparacao;
    comparacao.escolha = EstadoDaComparacao::Escolha::NaoDisponivel;
    ASSERT_TRUE(gerador.gerarPorLado(roteiroDoPunho(c.concluir), c.direito, c.esquerdo, comparacao).estaPronto());
    const QString rtf = relatorio.RTF_String;
    const int lidos = int(c.direito) + int(c.esquerdo);

    EXPECT_TRUE(gruposEquilibrados(rtf)) << rtf.toStdString();
    // A row is closed only when one was opened: one per concluded side.
    const int linhas = c.tabela && c.concluir ? lidos : 0;
    EXPECT_EQ(rtf.count(QStringLiteral("\\trowd")), linhas);
    EXPECT_EQ(rtf.count(QStringLiteral("\\cell\\row}")), linhas);
    EXPECT_EQ(rtf.count(QStringLiteral("ULTRASSONOGRAFIA DO PUNHO")) + rtf.count(QStringLiteral("Ultrassonografia do Punho")), lidos);
    for (const char *marcador : {"$*", "*$", "&*", "*&"})
        EXPECT_EQ(rtf.count(QLatin1String(marcador)), 0) << marcador;
    // Capitals reach text only: no control word of the report is written in them.
    EXPECT_FALSE(rtf.contains(QRegularExpression(QStringLiteral("\\\\[A-Z]")))) << rtf.toStdString();

    QTextDocument documento;
    ASSERT_TRUE(RtfReader().ler(rtf, &documento));
    const QString texto = documento.toPlainText();
    EXPECT_EQ(texto.contains(QStringLiteral("Tendão flexor espessado.")), c.direito);
    EXPECT_EQ(texto.contains(QStringLiteral("Tendões normais.")), c.esquerdo);
    EXPECT_EQ(texto.count(QStringLiteral("Nervo mediano normal.")), lidos);
    const QString item = c.maiusculas ? QStringLiteral("TENOSSINOVITE À DIREITA.") : QStringLiteral("Tenossinovite à direita.");
    const QString normal = c.maiusculas ? QStringLiteral("EXAME DENTRO DA NORMALIDADE.") : QStringLiteral("Exame dentro da normalidade.");
    EXPECT_EQ(texto.contains(item), c.concluir && c.direito);
    EXPECT_EQ(texto.contains(normal), c.concluir && c.esquerdo);
    // Tags come only from conclusion items.
    EXPECT_EQ(rtf.contains(QStringLiteral("#tenossinovite")), c.concluir && c.direito);
    // The comparison paragraph is never upper-cased and lies in the last side's conclusion row
    // when there is one.
    const QTextCursor comparacaoLida = documento.find(QStringLiteral("Exames anteriores não disponíveis para análise comparativa."));
    ASSERT_FALSE(comparacaoLida.isNull()) << texto.toStdString();
    EXPECT_EQ(comparacaoLida.currentTable() != nullptr, linhas > 0);
}

INSTANTIATE_TEST_SUITE_P(LadoConcluirTabelaMaiusculas, CombinacoesDoLaudoPorLado, ::testing::ValuesIn(todasAsCombinacoes()),
                         [](const ::testing::TestParamInfo<Combinacao> &info) {
                             const Combinacao &c = info.param;
                             std::string nome = c.direito && c.esquerdo ? "Bilateral" : c.direito ? "Direito" : "Esquerdo";
                             nome += c.concluir ? "_Concluir" : "_SemConclusao";
                             nome += c.tabela ? "_Tabela" : "_SemTabela";
                             nome += c.maiusculas ? "_Maiusculas" : "_Minusculas";
                             nome += c.saltarLinhas ? "_SaltarLinhas" : "_SemSaltar";
                             return nome;
                         });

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
