// The configuration set's members in each of their orders: the export and import copy them in one
// order, the central refresh fetches them in another and swaps the staged copies in in a third.
// The orders are what other installations and the refresh's folder of copies rely on, so they are
// checked name by name.

#include "Comum/Configuracoes.h"
#include "Configuracoes/ArquivosDoConjunto.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace ConjuntoDeConfiguracoes;

QStringList nomes(const QList<Membro> &membros)
{
    QStringList r;
    for (const Membro &m : membros)
        r.append(m.nome);
    return r;
}

// The two settings files, named after the program that runs, then the given names.
QStringList lista(std::initializer_list<const char *> nomes)
{
    QStringList r = {Configuracoes::nomeDoArquivo(Configuracoes::Arquivo::Configuracoes),
                     Configuracoes::nomeDoArquivo(Configuracoes::Arquivo::Atualizacao)};
    for (const char *n : nomes)
        r.append(QLatin1String(n));
    return r;
}

} // namespace

TEST(ArquivosDoConjuntoTeste, MembrosEmCadaOrdem)
{
    struct Caso {
        const char *ordem;
        QList<Membro> (*membros)();
        QStringList esperados;
    };
    // clang-format off
    const Caso casos[] = {
        {"exportação e importação", &membrosPrincipais,
         lista({"abas.ini", "VELMORA.PRE", "MEDICOS.DAT", "CRANIO.PLD", "PARMOL.PLD",
                "ABDOM.PLD", "CARTD.PLD", "COTOV.PLD", "DAMII.PLD", "DVMII.PLD", "INGUI.PLD", "JOELH.PLD", "MAMAS.PLD", "OBSTN.PLD",
                "OBSTE.PLD", "OMBRO.PLD", "PENIS.PLD", "PUNHO.PLD", "MAOS.PLD", "QUADR.PLD", "TESTI.PLD", "TIREO.PLD", "TORNO.PLD"})},
        {"busca da atualização central", &membrosDaAtualizacao,
         lista({"abas.ini", "VELMORA.PRE", "REFRAP.RTF", "ABDOM.PLD", "CARTD.PLD",
                "CRANIO.PLD", "COTOV.PLD", "DAMII.PLD", "DVMII.PLD", "INGUI.PLD", "JOELH.PLD", "MAMAS.PLD", "MAOS.PLD", "OBSTE.PLD",
                "OBSTN.PLD", "OMBRO.PLD", "PARMOL.PLD", "PUNHO.PLD", "PENIS.PLD", "QUADR.PLD", "TESTI.PLD", "TIREO.PLD", "TORNO.PLD",
                "frases.FRS", "MEDICOS.DAT"})},
        {"substituição da atualização central", &ordemDeSubstituicao,
         lista({"abas.ini", "VELMORA.PRE", "REFRAP.RTF", "ABDOM.PLD", "CARTD.PLD",
                "CRANIO.PLD", "COTOV.PLD", "DAMII.PLD", "DVMII.PLD", "INGUI.PLD", "JOELH.PLD", "MAMAS.PLD", "MAOS.PLD", "OBSTE.PLD",
                "OBSTN.PLD", "OMBRO.PLD", "PARMOL.PLD", "PENIS.PLD", "PUNHO.PLD", "QUADR.PLD", "TESTI.PLD", "TIREO.PLD", "TORNO.PLD",
                "MEDICOS.DAT", "frases.FRS"})},
    };
    // clang-format on
    for (const Caso &c : casos)
        EXPECT_EQ(nomes(c.membros()), c.esperados) << c.ordem;
}
