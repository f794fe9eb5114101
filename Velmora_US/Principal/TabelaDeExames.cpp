/*
 * Keeps the exam tabs as static rows of data, so creating a form, opening its settings window and
 * finding its settings section go through function pointers in the row instead of a branch per
 * exam. The table is stored in creation order; a second list of pointers into it gives the menu
 * order. Lookups by class name search the table, while the protected command names are collected
 * through the menu-ordered list. Both lists are built at first use and stay constant, so row
 * addresses can be handed out for the rest of the run.
 */
#include "TabelaDeExames.h"

#include "Abdome/ConfigAbdome.h"
#include "Abdome/ConfigAbdome_Secao.h"
#include "Abdome/Form_Abdome.h"
#include "Carotidas/ConfigCarotidas.h"
#include "Carotidas/ConfigCarotidas_Secao.h"
#include "Carotidas/Form_Carotidas.h"
#include "Cotovelos/ConfigCotovelos.h"
#include "Cotovelos/ConfigCotovelos_Secao.h"
#include "Cotovelos/Form_Cotovelos.h"
#include "DopplerArterialMMII/ConfigDopplerArterialMMII.h"
#include "DopplerArterialMMII/ConfigDopplerArterialMMII_Secao.h"
#include "DopplerArterialMMII/Form_DopplerArterialMMII.h"
#include "DopplerMMSS/ConfigDopplerMMSS.h"
#include "DopplerMMSS/ConfigDopplerMMSS_Secao.h"
#include "DopplerMMSS/Form_DopplerMMSS.h"
#include "DopplerVenosoMMII/ConfigDopplerVenosoMMII.h"
#include "DopplerVenosoMMII/ConfigDopplerVenosoMMII_Secao.h"
#include "DopplerVenosoMMII/Form_DopplerVenosoMMII.h"
#include "Joelho/ConfigJoelhos.h"
#include "Joelho/ConfigJoelhos_Secao.h"
#include "Joelho/Form_Joelho.h"
#include "Mamas/ConfigMamas.h"
#include "Mamas/ConfigMamas_Secao.h"
#include "Mamas/Form_Mamas.h"
#include "Maos/ConfigMaos.h"
#include "Maos/ConfigMaos_Secao.h"
#include "Maos/Form_Maos.h"
#include "Moldura/SecaoDeConfiguracoes.h"
#include "Obstetrico/ConfigObstetrico.h"
#include "Obstetrico/ConfigObstetrico_Secao.h"
#include "Obstetrico/Form_Obstetrico.h"
#include "Ombros/ConfigOmbros.h"
#include "Ombros/ConfigOmbros_Secao.h"
#include "Ombros/Form_Ombros.h"
#include "PartesMoles/ConfigPartesMoles.h"
#include "PartesMoles/ConfigPartesMoles_Secao.h"
#include "PartesMoles/Form_PartesMoles.h"
#include "Penis/ConfigPenis.h"
#include "Penis/ConfigPenis_Secao.h"
#include "Penis/Form_Penis.h"
#include "Punhos/ConfigPunhos.h"
#include "Punhos/ConfigPunhos_Secao.h"
#include "Punhos/Form_Punhos.h"
#include "Quadril/ConfigQuadril.h"
#include "Quadril/ConfigQuadril_Secao.h"
#include "Quadril/Form_Quadril.h"
#include "RegInguinais/ConfigRegInguinais.h"
#include "RegInguinais/ConfigRegInguinais_Secao.h"
#include "RegInguinais/Form_RegInguinais.h"
#include "Testiculos/ConfigTesticulos.h"
#include "Testiculos/ConfigTesticulos_Secao.h"
#include "Testiculos/Form_Testiculos.h"
#include "Tireoide/ConfigTireoide.h"
#include "Tireoide/ConfigTireoide_Secao.h"
#include "Tireoide/Form_Tireoide.h"
#include "Tornozelo/ConfigTornozelos.h"
#include "Tornozelo/ConfigTornozelos_Secao.h"
#include "Tornozelo/Form_Tornozelo.h"
#include "Transfontanela/ConfigTransfontanela.h"
#include "Transfontanela/ConfigTransfontanela_Secao.h"
#include "Transfontanela/Form_Transfontanela.h"

#include <QStringList>
#include <algorithm>

namespace {

// Each instantiation is an ordinary function with the same signature, which is why the address of
// criar<TFormAbdome> and that of criar<TFormMamas> fit the same member of a row. F must derive
// from TFormularioDeExame and be constructible from a QWidget pointer, or the table does not
// compile.
template <typename F>
TFormularioDeExame *criar(QWidget *dono)
{
    // The new form comes back as its base type, so code that walks the table can handle the exams
    // without knowing their classes.
    return new F(dono);
}

// The settings window of an exam, by the variable that holds it while it is open.
template <auto &janela>
void abrir()
{
    // The template parameter is a reference, so each instantiation is bound to the variable itself
    // and not to the value it had when the table was built. A window opened or closed later is
    // therefore seen at the time of the call.
    TFormularioDeExame::Abre_Janela_de_Configuracoes(janela);
}

} // namespace

// Returns the one table by reference. Exames_na_Ordem_dos_Menus and Exame_da_Classe give out
// addresses of its rows, so callers should bind the result to a reference too: pointers taken from
// a temporary copy of a row would dangle.
const QList<ExameDaAba> &Tabela_de_Exames()
{
    // The values are matched to the members of ExameDaAba by position, so a new member in the
    // middle of the struct shifts them in each row. Row order is creation order, and the splash
    // progress rises with it from 10 to 95; a row put in between needs a number between its
    // neighbours. The two tab names of a row may differ in letter case (tp_US_Carotidas and
    // tp_US_carotidas), so an exact comparison does not treat them as equal. Only the row of
    // TFormMaos gives the last member, a second settings command; the others leave it at its
    // default.
    static const QList<ExameDaAba> tabela = {
        {"TFormAbdome", "Abdome/Ap.Urinário/Pelve", "tp_US_Abdome", "Carregando US Abdome...", 10, "abdome", "tp_US_Abdome",
         "OcultaraabaUSdeAbdomePelve1", "Ocultar a aba US de Abdome/Pelve",
         1, "ConfiguraesUSdeAbdomePelve1", "Configurações US de Abdome / Pelve", &abrir<FormConfigAbdome>,
         &criar<TFormAbdome>, &Secao_ConfiguracoesAbdome},
        {"TFormTireoide", "Tireoide/Cervical", "tp_US_Tireoide", "Carregando US Tireoide...", 15, "tireoide", "tp_US_Tireoide",
         "OcultaraabaUSdeTireoide1", "Ocultar a aba US de Tireoide",
         18, "ConfigTireoide", "Configurações US da Tireóide", &abrir<FormConfigTireoide>,
         &criar<TFormTireoide>, &Secao_ConfiguracoesTireoide},
        {"TFormMamas", "Mamas", "tp_US_Mamas", "Carregando US Mamas...", 20, "mamas", "tp_US_Mamas",
         "OcultaraabaUSdeMamas1", "Ocultar a aba US de Mamas",
         9, "ConfiguraesUSdeMamas1", "Configurações US de Mamas", &abrir<FormConfigMamas>,
         &criar<TFormMamas>, &Secao_ConfiguracoesMamas},
        {"TFormCarotidas", "Doppler de Carótidas", "tp_US_Carotidas", "Carregando US Carótidas...", 25, "carotidas", "tp_US_carotidas",
         "OcultaraabaUSdeCartidas1", "Ocultar a aba US Doppler de Carótidas",
         5, "ConfiguraesDopplerdeCartidas1", "Configurações US Doppler de Carótidas", &abrir<FormConfigCarotidas>,
         &criar<TFormCarotidas>, &Secao_ConfiguracoesCarotidas},
        {"TFormDopplerVenosoMMII", "Doppler Venoso MMII", "tp_US_Venoso_MMII", "Carregando Doppler Venoso de MMII...", 30, "venosodemmii", "tp_US_Venoso_MMII",
         "OcultaraabaDopplerVenosodeMMII1", "Ocultar a aba US Doppler Venoso de MMII",
         7, "ConfiguraesDopplerVenosodeMMII1", "Configurações US Doppler Venoso de MMII", &abrir<FormConfigDopplerVenosoMMII>,
         &criar<TFormDopplerVenosoMMII>, &Secao_ConfiguracoesDopplerVenoso},
        {"TFormDopplerArterialMMII", "Doppler Arterial MMII", "tp_US_Arterial_MMII", "Carregando Doppler Arterial de MMII...", 35, "arterialdemmii", "tp_US_arterial_MMII",
         "OcultaraabaDopplerArterialdeMMII1", "Ocultar a aba US Doppler Arterial de MMII",
         4, "ConfiguraesDopplerArterialdeMMII1", "Configurações US Doppler Arterial de MMII", &abrir<FormConfigDopplerArterialMMII>,
         &criar<TFormDopplerArterialMMII>, &Secao_ConfiguracoesDopplerArterial},
        {"TFormDopplerMMSS", "Doppler de MMSS", "tp_US_Doppler_MMSS", "Carregando Doppler de MMSS...", 38, "dopplermmss", "tp_US_Doppler_MMSS",
         "OcultaraabaDopplerdeMMSS1", "Ocultar a aba US Doppler de MMSS",
         6, "ConfiguraesDopplerdeMMSS1", "Configurações US Doppler de MMSS", &abrir<FormConfigDopplerMMSS>,
         &criar<TFormDopplerMMSS>, &Secao_ConfiguracoesDopplerMMSS},
        {"TFormTesticulos", "Testículos", "tp_US_Testiculos", "Carregando US Testículos...", 40, "testiculos", "tp_US_Testiculos",
         "OcultaraabaUSdeTestculos1", "Ocultar a aba US de Testículos",
         17, "ConfiguraesUSdeTestculos1", "Configurações US de Testículos", &abrir<FormConfigTesticulos>,
         &criar<TFormTesticulos>, &Secao_ConfiguracoesTesticulos},
        {"TFormObstetrico", "Obstétrico", "tp_US_Obstetrico", "Carregando US Obstétrico...", 45, "obstetrico", "tp_US_obstetrico",
         "OcultaraabaUSObsttrico1", "Ocultar a aba US Obstétrico",
         11, "ConfiguraesUSObsttrico1", "Configurações US Obstétrico", &abrir<FormConfigUSObstetrico>,
         &criar<TFormObstetrico>, &Secao_ConfiguracoesUSObstetrico},
        {"TFormTransfontanela", "Crânio Transfontanelar", "tp_US_Cranio", "Carregando US de Crânio Transfontanelar...", 50, "cranio", "tp_US_cranio",
         "OcultaraabaUSdeCrnio1", "Ocultar a aba US de Crânio",
         3, "ConfiguraesUSdeCrnioTransfontanela1", "Configurações US de Crânio Transfontanelar", &abrir<FormConfigTransfontanela>,
         &criar<TFormTransfontanela>, &Secao_ConfiguracoesTransfontanela},
        {"TFormOmbros", "Ombros", "tp_US_Ombros", "Carregando US Ombros...", 55, "ombros", "tp_US_ombros",
         "OcultaraabaUSdeOmbros1", "Ocultar a aba US de Ombros",
         12, "ConfiguraesUSdeOmbros1", "Configurações US do Ombro", &abrir<FormConfigOmbros>,
         &criar<TFormOmbros>, &Secao_ConfiguracoesOmbros},
        {"TFormCotovelos", "Cotovelos", "tp_US_Cotovelos", "Carregando US Cotovelos...", 60, "cotovelos", "tp_US_cotovelos",
         "OcultaraabaUSdeCotovelos1", "Ocultar a aba US de Cotovelos",
         2, "ConfiguraesUSdoCotovelo1", "Configurações US do Cotovelo", &abrir<FormConfigCotovelos>,
         &criar<TFormCotovelos>, &Secao_ConfiguracoesCotovelos},
        {"TFormPunhos", "Punhos", "tp_US_Punhos", "Carregando US Punhos...", 65, "punhos", "tp_US_punhos",
         "OcultaraabaUSdePunhos1", "Ocultar a aba US de Punhos",
         14, "ConfiguraesUSdoPunho1", "Configurações US do Punho", &abrir<FormConfigPunhos>,
         &criar<TFormPunhos>, &Secao_ConfiguracoesPunhos},
        {"TFormMaos", "Mãos/Dedos", "tp_US_Maos", "Carregando US Mãos/Dedos...", 70, "maos", "tp_US_maos",
         "OcultaraabaUSdeMosDedos1", "Ocultar a aba US de Mãos/Dedos",
         10, "ConfiguraesUSdeMosDedos1", "Configurações US de Mãos/Dedos", &abrir<FormConfigMaos>,
         &criar<TFormMaos>, &Secao_ConfiguracoesMaos, "ConfiguraesUSdaMo1"},
        {"TFormQuadril", "Quadril", "tp_US_Quadril", "Carregando US Quadril...", 73, "quadril", "tp_US_quadril",
         "OcultaraabaUSdeQuadril1", "Ocultar a aba US de Quadril",
         15, "ConfiguraesUSdeQuadril1", "Configurações US de Quadril", &abrir<FormConfigQuadril>,
         &criar<TFormQuadril>, &Secao_ConfiguracoesQuadril},
        {"TFormJoelho", "Joelhos", "tp_US_Joelhos", "Carregando US Joelhos...", 75, "joelhos", "tp_US_joelhos",
         "OcultaraabaUSdeJoelhos1", "Ocultar a aba US de Joelhos",
         8, "ConfiguraesUSdoJoelho1", "Configurações US do Joelho", &abrir<FormConfigJoelhos>,
         &criar<TFormJoelho>, &Secao_ConfiguracoesJoelhos},
        {"TFormTornozelo", "Tornozelos/Pés", "tp_US_Tornozelos", "Carregando US Tornozelos...", 80, "tornozelos", "tp_US_tornozelos",
         "OcultaraabaUSdeTornozelos1", "Ocultar a aba US de Tornozelos",
         20, "ConfiguraesUSdoTornozelo1", "Configurações US do Tornozelo / Pé", &abrir<FormConfigTornozelos>,
         &criar<TFormTornozelo>, &Secao_ConfiguracoesTornozelos},
        {"TFormPenis", "Pênis", "tp_US_Penis", "Carregando US Pênis...", 85, "penis", "tp_US_penis",
         "OcultaraabaUSdePnis1", "Ocultar a aba US de Pênis",
         13, "ConfiguraesUSdePnis1", "Configurações US de Pênis", &abrir<FormConfigPenis>,
         &criar<TFormPenis>, &Secao_ConfiguracoesPenis},
        {"TFormRegInguinais", "Reg. Inguinais", "tp_US_Reg_Inguinais", "Carregando US Reg. Inguinais...", 90, "reg_inguinais", "tp_US_reg_inguinais",
         "OcultaraabaUSdeRegInguinais1", "Ocultar a aba US de Reg. Inguinais",
         16, "ConfiguraesUSdeRegInguinais1", "Configurações US de Reg. Inguinais", &abrir<FormConfigRegInguinais>,
         &criar<TFormRegInguinais>, &Secao_ConfiguracoesRegioes_Inguinais},
        {"TFormPartesMoles", "Tórax/Partes Moles", "tp_US_Partes_Moles", "Carregando US de Partes Moles...", 95, "partes_moles", "tp_US_partes_moles",
         "OcultaraabaUSdePartesMoles1", "Ocultar a aba US de Tórax/Partes Moles",
         19, "ConfiguraesUSdePartesMoles1", "Configurações US de Tórax/Partes Moles", &abrir<FormConfigPartesMoles>,
         &criar<TFormPartesMoles>, &Secao_ConfiguracoesPartesMoles},
    };
    return tabela;
}

// Gives the same rows as Tabela_de_Exames, sorted by posicaoNosMenus instead of creation order.
// The list begins with Abdome (1), Cotovelos (2), Transfontanela (3) and Arterial MMII (4),
// although Cotovelos is the twelfth row of the table. The pointers belong to the table and must
// not be deleted.
const QList<const ExameDaAba *> &Exames_na_Ordem_dos_Menus()
{
    // The lambda runs once, at the first call, and builds the table too if nobody has asked for it
    // yet. Its loop takes each row by reference; a loop by value would store the address of a
    // local copy that is gone after the iteration.
    static const QList<const ExameDaAba *> ordem = [] {
        QList<const ExameDaAba *> r;
        for (const ExameDaAba &e : Tabela_de_Exames())
            r.append(&e);
        // std::sort does not keep the order of equal elements, so the result is fixed only while
        // the positions differ. The rows use 1 to 20 once each; an exam inserted in the middle of
        // the menus means renumbering those after it.
        std::sort(r.begin(), r.end(), [](const ExameDaAba *a, const ExameDaAba *b) { return a->posicaoNosMenus < b->posicaoNosMenus; });
        return r;
    }();
    return ordem;
}

// Searches the table from the top and returns the row itself, not a copy. A name that no row has,
// the empty string included, gives null, so callers have to test the result before using it.
const ExameDaAba *Exame_da_Classe(const QString &classe)
{
    // The comparison is exact, letter case included. The class names are plain ASCII, so they can
    // be compared as Latin-1 without building a QString for each row.
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (classe == QLatin1String(e.classe))
            return &e;
    return nullptr;
}

// Puts the settings commands of the exams first and their hide commands after them, both groups in
// menu order. With twenty rows and one extra settings command the list has 41 names. It is built
// anew at each call, so the caller may change its copy.
QStringList Comandos_Protegidos_dos_Exames()
{
    QStringList r;
    for (const ExameDaAba *e : Exames_na_Ordem_dos_Menus()) {
        // The command names are ASCII, so Latin-1 reads them correctly. The captions in the same
        // row contain accented letters and could not be converted this way from UTF-8.
        r.append(QLatin1String(e->itemDeConfiguracoes));
        // The extra command follows directly after the main one of its exam. Mãos/Dedos has
        // position 10, so its two commands are the tenth and eleventh names and Obstétrico, at
        // position 11, comes twelfth. The test skips the rows that leave the member null.
        if (e->outroComandoDasConfiguracoes)
            r.append(QLatin1String(e->outroComandoDasConfiguracoes));
    }
    // A second pass keeps the hide commands together behind the 21 settings commands; the first of
    // them, OcultaraabaUSdeAbdomePelve1, is the 22nd name.
    for (const ExameDaAba *e : Exames_na_Ordem_dos_Menus())
        r.append(QLatin1String(e->itemDeMenu));
    return r;
}

// Asks the exam's settings section for its flag, so the row keeps no copy that could fall out of
// step. The method is const, yet the pointer lets the caller change the flag. It calls secao
// without a test, so a row has to name its section.
bool *ExameDaAba::configuracoesAplicadas() const
{
    return secao().indicadorDeConfiguracoesAplicadas();
}
