/*
 * Holds the fixed table behind the submenu of exam settings: a single function hands out one
 * shared, read-only list whose rows tie a command name to its caption and to an exam form class.
 */
#include "ConfiguracoesDeExames.h"

const QList<ItemDeConfiguracoesDeExame> &Itens_de_Configuracoes_de_Exames()
{
    // Built on the first call and kept until the program exits, so a reference to the list stays
    // valid between calls; C++ runs this initialisation once even when two threads arrive
    // together. The first text of a row is an identifier that must match the command registered
    // for it letter by letter, so its missing accents have to stay missing; only the caption is
    // text for people. Row order is menu order.
    static const QList<ItemDeConfiguracoesDeExame> itens = {
        {"ConfiguraesUSdeAbdomePelve1", "Configurações US de Abdome / Pelve", "TFormAbdome"},
        {"ConfiguraesUSdoCotovelo1", "Configurações US do Cotovelo", "TFormCotovelos"},
        {"ConfiguraesUSdeCrnioTransfontanela1", "Configurações US de Crânio Transfontanelar", "TFormTransfontanela"},
        {"ConfiguraesDopplerArterialdeMMII1", "Configurações US Doppler Arterial de MMII", "TFormDopplerArterialMMII"},
        {"ConfiguraesDopplerdeCartidas1", "Configurações US Doppler de Carótidas", "TFormCarotidas"},
        {"ConfiguraesDopplerdeMMSS1", "Configurações US Doppler de MMSS", "TFormDopplerMMSS"},
        {"ConfiguraesDopplerVenosodeMMII1", "Configurações US Doppler Venoso de MMII", "TFormDopplerVenosoMMII"},
        {"ConfiguraesUSdoJoelho1", "Configurações US do Joelho", "TFormJoelho"},
        {"ConfiguraesUSdeMamas1", "Configurações US de Mamas", "TFormMamas"},
        {"ConfiguraesUSdeMosDedos1", "Configurações US de Mãos/Dedos", "TFormMaos"},
        {"ConfiguraesUSObsttrico1", "Configurações US Obstétrico", "TFormObstetrico"},
        {"ConfiguraesUSdeOmbros1", "Configurações US do Ombro", "TFormOmbros"},
        {"ConfiguraesUSdePnis1", "Configurações US de Pênis", "TFormPenis"},
        {"ConfiguraesUSdoPunho1", "Configurações US do Punho", "TFormPunhos"},
        {"ConfiguraesUSdeQuadril1", "Configurações US de Quadril", "TFormQuadril"},
        {"ConfiguraesUSdeRegInguinais1", "Configurações US de Reg. Inguinais", "TFormRegInguinais"},
        {"ConfiguraesUSdeTestculos1", "Configurações US de Testículos", "TFormTesticulos"},
        {"ConfigTireoide", "Configurações US da Tireóide", "TFormTireoide"},
        {"ConfiguraesUSdePartesMoles1", "Configurações US de Tórax/Partes Moles", "TFormPartesMoles"},
        {"ConfiguraesUSdoTornozelo1", "Configurações US do Tornozelo / Pé", "TFormTornozelo"},
    };
    return itens;
}
