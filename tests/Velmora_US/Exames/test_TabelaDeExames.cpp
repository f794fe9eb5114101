// Every list of the exams that the program uses is drawn from the tab table's rows: each row's
// plug-in word leaves its tab the only one shown, each row's closing texts travel with the
// configuration set at the places the row gives, and the places a row gives are places (no two
// rows in one, none skipped). The basic wizard's use of the rows is tested with the wizard
// (tests/Velmora_US/Configuracoes/test_AssistenteBasico.cpp).

#include "Configuracoes/ArquivosDoConjunto.h"
#include "Exames/TabelaDeExames.h"
#include "Principal/LinhaDeComando.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ConjuntoDeConfiguracoes::Membro;

// The closing texts among the members, in their order.
QStringList fechamentos(const QList<Membro> &membros)
{
    QStringList r;
    for (const Membro &m : membros)
        if (m.nome.endsWith(QLatin1String(".PLD")))
            r.append(m.nome);
    return r;
}

// Whether the places are 1 to their number, each once.
bool saoLugares(QList<int> posicoes)
{
    std::sort(posicoes.begin(), posicoes.end());
    for (qsizetype i = 0; i < posicoes.size(); ++i)
        if (posicoes[i] != i + 1)
            return false;
    return true;
}

} // namespace

TEST(TabelaDeExamesTeste, APalavraDeCadaExameDeixaSoASuaAbaNoPlugin)
{
    QStringList todas;
    for (const ExameDaAba &e : Tabela_de_Exames())
        todas.append(QLatin1String(e.chaveOculta));
    ASSERT_EQ(todas.size(), 20);
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        const QString palavra = QStringLiteral("US_") + QString::fromLatin1(e.palavraDoPlugin).toUpper() + QStringLiteral("_BILATERAL");
        // clang-format off
        const LinhaDeComando l = LinhaDeComando::ler({QStringLiteral("Velmora_US"), QStringLiteral("-plugin"),
                                                      QStringLiteral("-PROCEDURE_KEYWORD:") + palavra});
        // clang-format on
        const QStringList ocultas = l.abasOcultasDoPlugin().split(QLatin1Char('*'), Qt::SkipEmptyParts);
        QStringList esperadas = todas;
        esperadas.removeOne(QLatin1String(e.chaveOculta));
        EXPECT_EQ(QSet<QString>(ocultas.begin(), ocultas.end()), QSet<QString>(esperadas.begin(), esperadas.end())) << palavra.toStdString();
        EXPECT_EQ(ocultas.size(), esperadas.size()) << palavra.toStdString();
        EXPECT_TRUE(std::is_sorted(ocultas.begin(), ocultas.end())) << "hidden tabs in alphabetical order: " << palavra.toStdString();
    }
}

TEST(TabelaDeExamesTeste, OsFechamentosDoConjuntoSaoOsDasLinhasNosLugaresQueElasDao)
{
    struct Ordem {
        const char *nome;
        int FechamentoNoConjunto::*posicao;
        QList<Membro> (*membros)();
    };
    const Ordem ordens[] = {
        {"exportação e importação", &FechamentoNoConjunto::posicaoNoConjunto, &ConjuntoDeConfiguracoes::membrosPrincipais},
        {"busca da atualização central", &FechamentoNoConjunto::posicaoNaAtualizacao, &ConjuntoDeConfiguracoes::membrosDaAtualizacao},
    };
    for (const Ordem &o : ordens) {
        const QStringList doConjunto = fechamentos(o.membros());
        QList<int> posicoes;
        for (const ExameDaAba &e : Tabela_de_Exames())
            for (const FechamentoNoConjunto &f : e.fechamentosNoConjunto) {
                posicoes.append(f.*o.posicao);
                EXPECT_EQ(doConjunto.value(f.*o.posicao - 1), f.arquivo()) << o.nome << ", " << e.classe;
            }
        EXPECT_TRUE(saoLugares(posicoes)) << o.nome;
        EXPECT_EQ(doConjunto.size(), posicoes.size()) << o.nome << ": a closing text no row names";
    }
    // The refresh swaps its staged copies in with the same closing texts.
    const QStringList trocados = fechamentos(ConjuntoDeConfiguracoes::ordemDeSubstituicao());
    const QStringList buscados = fechamentos(ConjuntoDeConfiguracoes::membrosDaAtualizacao());
    EXPECT_EQ(QSet<QString>(trocados.begin(), trocados.end()), QSet<QString>(buscados.begin(), buscados.end()));
}

TEST(TabelaDeExamesTeste, OsLugaresNoAssistenteENosMenusSaoLugares)
{
    QList<int> assistente;
    QList<int> menus;
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        if (e.posicaoNoAssistente != kForaDoAssistente)
            assistente.append(e.posicaoNoAssistente);
        menus.append(e.posicaoNosMenus);
    }
    EXPECT_TRUE(saoLugares(assistente));
    EXPECT_TRUE(saoLugares(menus));
}
