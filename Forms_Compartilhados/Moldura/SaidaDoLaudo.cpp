/*
 * Chooses the output that generated reports go to: the installed one, or a built-in recorder
 * created on first use.
 */
#include "SaidaDoLaudo.h"

#include "Comum/RelatorioRTF.h"
#include "Ostrak_RotinasGerais.h"

namespace {

TSaidaDoLaudo *g_saida = nullptr;

TSaidaRegistrada &saidaEmbutida()
{
    static TSaidaRegistrada saida;
    return saida;
}

} // namespace

TSaidaDoLaudo &TSaidaDoLaudo::atual()
{
    return g_saida ? *g_saida : saidaEmbutida();
}

TSaidaDoLaudo *TSaidaDoLaudo::instalar(TSaidaDoLaudo *saida)
{
    // Returning the previous output lets a caller put it back afterwards.
    TSaidaDoLaudo *anterior = g_saida;
    g_saida = saida;
    return anterior;
}

TSaidaRegistrada::TSaidaRegistrada()
    : m_relatorio(new TRelatorioRTF)
{
}

TSaidaRegistrada::~TSaidaRegistrada()
{
    delete m_relatorio;
}

TRelatorioRTF &TSaidaRegistrada::relatorio()
{
    return *m_relatorio;
}

void TSaidaRegistrada::Copia_rtf_string_para_o_Clipboard(const QString &codigoDoExame)
{
    // Both lists grow together, so the same index gives a report and its code.
    laudosEntregues.append(m_relatorio->RTF_String);
    codigosEntregues.append(codigoDoExame);
}
