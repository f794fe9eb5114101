/*
 * Turns the text settings of the obstetric exam into the numbers it computes with, and replaces
 * texts that cannot be used. Reading the section ends in verificarAposLer, which writes the
 * corrected texts back into the globals, so later calls of Limites_das_Razoes and
 * Semana_Que_Define_Feto find usable values without another reading.
 */
#include "ConfigObstetrico_Secao.h"

#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

namespace {

// The item is looked up by the address of the global, so the argument must be one of the section's
// own globals, not a copy of its text.
double limite(QString &global)
{
    std::optional<double> valor = TSecaoDeConfiguracoes::numeroGuardado(global);
    if (!valor) {
        const ItemDeConfiguracao *item = Secao_ConfiguracoesUSObstetrico().item(&global);
        const QString padrao = item->padraoTexto();
        Alimenta_Log(QStringLiteral("Configuração %1 inválida (\"%2\"); usado o padrão %3").arg(item->chaveTexto(), global, padrao));
        global = padrao;
        valor = TSecaoDeConfiguracoes::numeroGuardado(global);
    }
    return valor.value_or(0.0);
}

// What the form computes with, checked after every reading of the section: a week that is not a
// whole number from 8 to 13 becomes the one the report uses, a limit that is no number its default.
void verificarAposLer()
{
    const QString semana = QString::number(Semana_Que_Define_Feto());
    if (SemanaQueDefineFeto.trimmed() != semana) {
        Alimenta_Log(QStringLiteral("Configuração SemanaQueDefineFeto inválida (\"%1\"); usada a semana %2").arg(SemanaQueDefineFeto, semana));
        SemanaQueDefineFeto = semana;
    }
    // Called for its effect on the globals; the numbers it returns are not needed here.
    Limites_das_Razoes();
}

} // namespace

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesUSObstetrico, "ConfiguracoesUSObstetrico", VELMORA_CHAVES_OBSTETRICO, &SaltarLinhasObstetrico,
                               &verificarAposLer)

LimitesDasRazoes Limites_das_Razoes()
{
    LimitesDasRazoes l;
    l.indiceCefalicoMin = limite(IndiceCefalicoMin);
    l.indiceCefalicoMax = limite(IndiceCefalicoMax);
    l.relacaoCF_CAmin = limite(RelacaoCF_CAmin);
    l.relacaoCF_CAmax = limite(RelacaoCF_CAmax);
    l.relacaoCF_DBPmin = limite(RelacaoCF_DBPmin);
    l.relacaoCF_DBPmax = limite(RelacaoCF_DBPmax);
    return l;
}

int Semana_Que_Define_Feto()
{
    const QString t = SemanaQueDefineFeto.trimmed();
    bool ok = false;
    const int semana = t.toInt(&ok);
    // " 12 " gives 12, while "7", "14", "12,5" and an empty text all give 10.
    return ok && semana >= 8 && semana <= 13 ? semana : 10;
}

LimitesDasRazoes Le_Secao_ConfiguracoesUSObstetrico()
{
    Secao_ConfiguracoesUSObstetrico().ler();
    return Limites_das_Razoes();
}
