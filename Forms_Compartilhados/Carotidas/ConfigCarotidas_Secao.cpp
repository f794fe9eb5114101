#include "ConfigCarotidas_Secao.h"

#include <QRegularExpression>

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigCarotidas_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesCarotidas()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesCarotidas", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigCarotidas_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasCarotidas",
    // The form's reader takes the keys in this order.
    {"TituloUSCarotidas", "NaoExibirTabelaCarotidas", "IncluirTituloUSCarotidas", "ConclusaoPreferidaCarotidasNormais",
     "edtConclusaoPreferidaSoEspessamentoMedioIntimal", "edtConclusaoPreferidaAteromatoseMinimaComFluxoNormal",
     "ConclusaoPreferidaAteromatoseLeve", "IncluirReferenciaConsenso", "SaltarLinhasCarotidas", "TabelaCarotidasComBordasVisiveis",
     "IncluirVertebraisNoLaudo", "NaoCitarVelCarExternas", "Layout_da_Tabela", "NaoCitarVelVertebrais", "EspessuraMedioIntimalNormal",
     "Ordem_dos_Paragrafos_USCarotidas"});
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USCarotidas()
{
    return Secao_ConfiguracoesCarotidas().padrao(QStringLiteral("Ordem_dos_Paragrafos_USCarotidas"));
}

bool EspessuraNormalValida(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*\\d{1,3}([.,]\\d{1,3})?\\s*$"));
    return numero.match(texto).hasMatch();
}
