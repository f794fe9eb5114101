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

template <typename F> TFormularioDeExame *criar(QWidget *dono)
{
    return new F(dono);
}

// The settings window of an exam, by the variable that holds it while it is open.
template <auto &janela> void abrir()
{
    TFormularioDeExame::Abre_Janela_de_Configuracoes(janela);
}

// The rows that `incluir` keeps, sorted by `antes`.
template <typename Filtro, typename Comparacao> QList<const ExameDaAba *> linhasEmOrdem(Filtro incluir, Comparacao antes)
{
    QList<const ExameDaAba *> r;
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (incluir(e))
            r.append(&e);
    std::stable_sort(r.begin(), r.end(), antes);
    return r;
}

bool todas(const ExameDaAba &)
{
    return true;
}

} // namespace

// Where an exam stands in a list that does not follow the tab order is a field of its row: the two
// exam menus (posicaoNosMenus), the basic wizard (posicaoNoAssistente) and the configuration set's
// two orders (fechamentosNoConjunto); the plug-in goes by the hide keys' alphabetical order.
const QList<ExameDaAba> &Tabela_de_Exames()
{
    // clang-format off
    static const QList<ExameDaAba> tabela = {
        {.classe = "TFormAbdome", .titulo = "Abdome/Ap.Urinário/Pelve", .nomeDaAba = "tp_US_Abdome",
         .textoDeCarga = "Carregando US Abdome...", .progresso = 10, .chaveOculta = "abdome", .abaProcurada = "tp_US_Abdome",
         .itemDeMenu = "OcultaraabaUSdeAbdomePelve1", .tituloDoMenu = "Ocultar a aba US de Abdome/Pelve", .posicaoNosMenus = 1,
         .itemDeConfiguracoes = "ConfiguraesUSdeAbdomePelve1", .tituloDasConfiguracoes = "Configurações US de Abdome / Pelve",
         .abrirConfiguracoes = &abrir<FormConfigAbdome>, .criar = &criar<TFormAbdome>, .secao = &Secao_ConfiguracoesAbdome,
         .palavraDoPlugin = "abdomen", .posicaoNoAssistente = 1,
         .fechamentosNoConjunto = {{.codigo = "ABDOM", .posicaoNoConjunto = 3, .posicaoNaAtualizacao = 1}}},
        {.classe = "TFormTireoide", .titulo = "Tireoide/Cervical", .nomeDaAba = "tp_US_Tireoide",
         .textoDeCarga = "Carregando US Tireoide...", .progresso = 15, .chaveOculta = "tireoide", .abaProcurada = "tp_US_Tireoide",
         .itemDeMenu = "OcultaraabaUSdeTireoide1", .tituloDoMenu = "Ocultar a aba US de Tireoide", .posicaoNosMenus = 18,
         .itemDeConfiguracoes = "ConfigTireoide", .tituloDasConfiguracoes = "Configurações US da Tireóide",
         .abrirConfiguracoes = &abrir<FormConfigTireoide>, .criar = &criar<TFormTireoide>, .secao = &Secao_ConfiguracoesTireoide,
         .palavraDoPlugin = "thyroid", .posicaoNoAssistente = 16,
         .fechamentosNoConjunto = {{.codigo = "TIREO", .posicaoNoConjunto = 19, .posicaoNaAtualizacao = 19}}},
        {.classe = "TFormMamas", .titulo = "Mamas", .nomeDaAba = "tp_US_Mamas", .textoDeCarga = "Carregando US Mamas...", .progresso = 20,
         .chaveOculta = "mamas", .abaProcurada = "tp_US_Mamas",
         .itemDeMenu = "OcultaraabaUSdeMamas1", .tituloDoMenu = "Ocultar a aba US de Mamas", .posicaoNosMenus = 9,
         .itemDeConfiguracoes = "ConfiguraesUSdeMamas1", .tituloDasConfiguracoes = "Configurações US de Mamas",
         .abrirConfiguracoes = &abrir<FormConfigMamas>, .criar = &criar<TFormMamas>, .secao = &Secao_ConfiguracoesMamas,
         .palavraDoPlugin = "breast", .posicaoNoAssistente = 7,
         .fechamentosNoConjunto = {{.codigo = "MAMAS", .posicaoNoConjunto = 10, .posicaoNaAtualizacao = 9}}},
        {.classe = "TFormCarotidas", .titulo = "Doppler de Carótidas", .nomeDaAba = "tp_US_Carotidas",
         .textoDeCarga = "Carregando US Carótidas...", .progresso = 25, .chaveOculta = "carotidas", .abaProcurada = "tp_US_carotidas",
         .itemDeMenu = "OcultaraabaUSdeCartidas1", .tituloDoMenu = "Ocultar a aba US Doppler de Carótidas", .posicaoNosMenus = 5,
         .itemDeConfiguracoes = "ConfiguraesDopplerdeCartidas1", .tituloDasConfiguracoes = "Configurações US Doppler de Carótidas",
         .abrirConfiguracoes = &abrir<FormConfigCarotidas>, .criar = &criar<TFormCarotidas>, .secao = &Secao_ConfiguracoesCarotidas,
         .palavraDoPlugin = "carotid", .posicaoNoAssistente = 2,
         .fechamentosNoConjunto = {{.codigo = "CARTD", .posicaoNoConjunto = 4, .posicaoNaAtualizacao = 2}}},
        {.classe = "TFormDopplerVenosoMMII", .titulo = "Doppler Venoso MMII", .nomeDaAba = "tp_US_Venoso_MMII",
         .textoDeCarga = "Carregando Doppler Venoso de MMII...", .progresso = 30,
         .chaveOculta = "venosodemmii", .abaProcurada = "tp_US_Venoso_MMII",
         .itemDeMenu = "OcultaraabaDopplerVenosodeMMII1", .tituloDoMenu = "Ocultar a aba US Doppler Venoso de MMII", .posicaoNosMenus = 7,
         .itemDeConfiguracoes = "ConfiguraesDopplerVenosodeMMII1", .tituloDasConfiguracoes = "Configurações US Doppler Venoso de MMII",
         .abrirConfiguracoes = &abrir<FormConfigDopplerVenosoMMII>, .criar = &criar<TFormDopplerVenosoMMII>,
         .secao = &Secao_ConfiguracoesDopplerVenoso,
         .palavraDoPlugin = "dopplerlegsv", .posicaoNoAssistente = 5,
         .fechamentosNoConjunto = {{.codigo = "DVMII", .posicaoNoConjunto = 7, .posicaoNaAtualizacao = 6}}},
        {.classe = "TFormDopplerArterialMMII", .titulo = "Doppler Arterial MMII", .nomeDaAba = "tp_US_Arterial_MMII",
         .textoDeCarga = "Carregando Doppler Arterial de MMII...", .progresso = 35,
         .chaveOculta = "arterialdemmii", .abaProcurada = "tp_US_arterial_MMII",
         .itemDeMenu = "OcultaraabaDopplerArterialdeMMII1", .tituloDoMenu = "Ocultar a aba US Doppler Arterial de MMII",
         .posicaoNosMenus = 4,
         .itemDeConfiguracoes = "ConfiguraesDopplerArterialdeMMII1", .tituloDasConfiguracoes = "Configurações US Doppler Arterial de MMII",
         .abrirConfiguracoes = &abrir<FormConfigDopplerArterialMMII>, .criar = &criar<TFormDopplerArterialMMII>,
         .secao = &Secao_ConfiguracoesDopplerArterial,
         .palavraDoPlugin = "dopplerlegsa", .posicaoNoAssistente = 4,
         .fechamentosNoConjunto = {{.codigo = "DAMII", .posicaoNoConjunto = 6, .posicaoNaAtualizacao = 5}}},
        {.classe = "TFormDopplerMMSS", .titulo = "Doppler de MMSS", .nomeDaAba = "tp_US_Doppler_MMSS",
         .textoDeCarga = "Carregando Doppler de MMSS...", .progresso = 38,
         .chaveOculta = "dopplermmss", .abaProcurada = "tp_US_Doppler_MMSS",
         .itemDeMenu = "OcultaraabaDopplerdeMMSS1", .tituloDoMenu = "Ocultar a aba US Doppler de MMSS", .posicaoNosMenus = 6,
         .itemDeConfiguracoes = "ConfiguraesDopplerdeMMSS1", .tituloDasConfiguracoes = "Configurações US Doppler de MMSS",
         .abrirConfiguracoes = &abrir<FormConfigDopplerMMSS>, .criar = &criar<TFormDopplerMMSS>, .secao = &Secao_ConfiguracoesDopplerMMSS,
         .palavraDoPlugin = "dopplerarms", .posicaoNoAssistente = kForaDoAssistente,
         .fechamentosNoConjunto = {}},   // "DMMSS.PLD" stays on the machine
        {.classe = "TFormTesticulos", .titulo = "Testículos", .nomeDaAba = "tp_US_Testiculos",
         .textoDeCarga = "Carregando US Testículos...", .progresso = 40, .chaveOculta = "testiculos", .abaProcurada = "tp_US_Testiculos",
         .itemDeMenu = "OcultaraabaUSdeTestculos1", .tituloDoMenu = "Ocultar a aba US de Testículos", .posicaoNosMenus = 17,
         .itemDeConfiguracoes = "ConfiguraesUSdeTestculos1", .tituloDasConfiguracoes = "Configurações US de Testículos",
         .abrirConfiguracoes = &abrir<FormConfigTesticulos>, .criar = &criar<TFormTesticulos>, .secao = &Secao_ConfiguracoesTesticulos,
         .palavraDoPlugin = "testicle", .posicaoNoAssistente = 15,
         .fechamentosNoConjunto = {{.codigo = "TESTI", .posicaoNoConjunto = 18, .posicaoNaAtualizacao = 18}}},
        {.classe = "TFormObstetrico", .titulo = "Obstétrico", .nomeDaAba = "tp_US_Obstetrico",
         .textoDeCarga = "Carregando US Obstétrico...", .progresso = 45, .chaveOculta = "obstetrico", .abaProcurada = "tp_US_obstetrico",
         .itemDeMenu = "OcultaraabaUSObsttrico1", .tituloDoMenu = "Ocultar a aba US Obstétrico", .posicaoNosMenus = 11,
         .itemDeConfiguracoes = "ConfiguraesUSObsttrico1", .tituloDasConfiguracoes = "Configurações US Obstétrico",
         .abrirConfiguracoes = &abrir<FormConfigUSObstetrico>, .criar = &criar<TFormObstetrico>, .secao = &Secao_ConfiguracoesUSObstetrico,
         .palavraDoPlugin = "obstetric", .posicaoNoAssistente = 8,
         .fechamentosNoConjunto = {{.codigo = "OBSTE", .posicaoNoConjunto = 12, .posicaoNaAtualizacao = 11},
                                   {.codigo = "OBSTN", .posicaoNoConjunto = 11, .posicaoNaAtualizacao = 12}}},
        {.classe = "TFormTransfontanela", .titulo = "Crânio Transfontanelar", .nomeDaAba = "tp_US_Cranio",
         .textoDeCarga = "Carregando US de Crânio Transfontanelar...", .progresso = 50,
         .chaveOculta = "cranio", .abaProcurada = "tp_US_cranio",
         .itemDeMenu = "OcultaraabaUSdeCrnio1", .tituloDoMenu = "Ocultar a aba US de Crânio", .posicaoNosMenus = 3,
         .itemDeConfiguracoes = "ConfiguraesUSdeCrnioTransfontanela1", .tituloDasConfiguracoes = "Configurações US de Crânio Transfontanelar",
         .abrirConfiguracoes = &abrir<FormConfigTransfontanela>, .criar = &criar<TFormTransfontanela>,
         .secao = &Secao_ConfiguracoesTransfontanela,
         .palavraDoPlugin = "cranium", .posicaoNoAssistente = 18,
         .fechamentosNoConjunto = {{.codigo = "CRANIO", .posicaoNoConjunto = 1, .posicaoNaAtualizacao = 3}}},
        {.classe = "TFormOmbros", .titulo = "Ombros", .nomeDaAba = "tp_US_Ombros",
         .textoDeCarga = "Carregando US Ombros...", .progresso = 55, .chaveOculta = "ombros", .abaProcurada = "tp_US_ombros",
         .itemDeMenu = "OcultaraabaUSdeOmbros1", .tituloDoMenu = "Ocultar a aba US de Ombros", .posicaoNosMenus = 12,
         .itemDeConfiguracoes = "ConfiguraesUSdeOmbros1", .tituloDasConfiguracoes = "Configurações US do Ombro",
         .abrirConfiguracoes = &abrir<FormConfigOmbros>, .criar = &criar<TFormOmbros>, .secao = &Secao_ConfiguracoesOmbros,
         .palavraDoPlugin = "shoulder", .posicaoNoAssistente = 9,
         .fechamentosNoConjunto = {{.codigo = "OMBRO", .posicaoNoConjunto = 13, .posicaoNaAtualizacao = 13}}},
        {.classe = "TFormCotovelos", .titulo = "Cotovelos", .nomeDaAba = "tp_US_Cotovelos",
         .textoDeCarga = "Carregando US Cotovelos...", .progresso = 60, .chaveOculta = "cotovelos", .abaProcurada = "tp_US_cotovelos",
         .itemDeMenu = "OcultaraabaUSdeCotovelos1", .tituloDoMenu = "Ocultar a aba US de Cotovelos", .posicaoNosMenus = 2,
         .itemDeConfiguracoes = "ConfiguraesUSdoCotovelo1", .tituloDasConfiguracoes = "Configurações US do Cotovelo",
         .abrirConfiguracoes = &abrir<FormConfigCotovelos>, .criar = &criar<TFormCotovelos>, .secao = &Secao_ConfiguracoesCotovelos,
         .palavraDoPlugin = "elbow", .posicaoNoAssistente = 3,
         .fechamentosNoConjunto = {{.codigo = "COTOV", .posicaoNoConjunto = 5, .posicaoNaAtualizacao = 4}}},
        {.classe = "TFormPunhos", .titulo = "Punhos", .nomeDaAba = "tp_US_Punhos",
         .textoDeCarga = "Carregando US Punhos...", .progresso = 65, .chaveOculta = "punhos", .abaProcurada = "tp_US_punhos",
         .itemDeMenu = "OcultaraabaUSdePunhos1", .tituloDoMenu = "Ocultar a aba US de Punhos", .posicaoNosMenus = 14,
         .itemDeConfiguracoes = "ConfiguraesUSdoPunho1", .tituloDasConfiguracoes = "Configurações US do Punho",
         .abrirConfiguracoes = &abrir<FormConfigPunhos>, .criar = &criar<TFormPunhos>, .secao = &Secao_ConfiguracoesPunhos,
         .palavraDoPlugin = "wrist", .posicaoNoAssistente = 12,
         .fechamentosNoConjunto = {{.codigo = "PUNHO", .posicaoNoConjunto = 15, .posicaoNaAtualizacao = 15}}},
        {.classe = "TFormMaos", .titulo = "Mãos/Dedos", .nomeDaAba = "tp_US_Maos",
         .textoDeCarga = "Carregando US Mãos/Dedos...", .progresso = 70, .chaveOculta = "maos", .abaProcurada = "tp_US_maos",
         .itemDeMenu = "OcultaraabaUSdeMosDedos1", .tituloDoMenu = "Ocultar a aba US de Mãos/Dedos", .posicaoNosMenus = 10,
         .itemDeConfiguracoes = "ConfiguraesUSdeMosDedos1", .tituloDasConfiguracoes = "Configurações US de Mãos/Dedos",
         .abrirConfiguracoes = &abrir<FormConfigMaos>, .criar = &criar<TFormMaos>, .secao = &Secao_ConfiguracoesMaos,
         .palavraDoPlugin = "hand", .posicaoNoAssistente = kForaDoAssistente,
         .fechamentosNoConjunto = {{.codigo = "MAOS", .posicaoNoConjunto = 16, .posicaoNaAtualizacao = 10}},
         .outroComandoDasConfiguracoes = "ConfiguraesUSdaMo1"},
        {.classe = "TFormQuadril", .titulo = "Quadril", .nomeDaAba = "tp_US_Quadril",
         .textoDeCarga = "Carregando US Quadril...", .progresso = 73, .chaveOculta = "quadril", .abaProcurada = "tp_US_quadril",
         .itemDeMenu = "OcultaraabaUSdeQuadril1", .tituloDoMenu = "Ocultar a aba US de Quadril", .posicaoNosMenus = 15,
         .itemDeConfiguracoes = "ConfiguraesUSdeQuadril1", .tituloDasConfiguracoes = "Configurações US de Quadril",
         .abrirConfiguracoes = &abrir<FormConfigQuadril>, .criar = &criar<TFormQuadril>, .secao = &Secao_ConfiguracoesQuadril,
         .palavraDoPlugin = "hip", .posicaoNoAssistente = 13,
         .fechamentosNoConjunto = {{.codigo = "QUADR", .posicaoNoConjunto = 17, .posicaoNaAtualizacao = 17}}},
        {.classe = "TFormJoelho", .titulo = "Joelhos", .nomeDaAba = "tp_US_Joelhos",
         .textoDeCarga = "Carregando US Joelhos...", .progresso = 75, .chaveOculta = "joelhos", .abaProcurada = "tp_US_joelhos",
         .itemDeMenu = "OcultaraabaUSdeJoelhos1", .tituloDoMenu = "Ocultar a aba US de Joelhos", .posicaoNosMenus = 8,
         .itemDeConfiguracoes = "ConfiguraesUSdoJoelho1", .tituloDasConfiguracoes = "Configurações US do Joelho",
         .abrirConfiguracoes = &abrir<FormConfigJoelhos>, .criar = &criar<TFormJoelho>, .secao = &Secao_ConfiguracoesJoelhos,
         .palavraDoPlugin = "knee", .posicaoNoAssistente = 6,
         .fechamentosNoConjunto = {{.codigo = "JOELH", .posicaoNoConjunto = 9, .posicaoNaAtualizacao = 8}}},
        {.classe = "TFormTornozelo", .titulo = "Tornozelos/Pés", .nomeDaAba = "tp_US_Tornozelos",
         .textoDeCarga = "Carregando US Tornozelos...", .progresso = 80, .chaveOculta = "tornozelos", .abaProcurada = "tp_US_tornozelos",
         .itemDeMenu = "OcultaraabaUSdeTornozelos1", .tituloDoMenu = "Ocultar a aba US de Tornozelos", .posicaoNosMenus = 20,
         .itemDeConfiguracoes = "ConfiguraesUSdoTornozelo1", .tituloDasConfiguracoes = "Configurações US do Tornozelo / Pé",
         .abrirConfiguracoes = &abrir<FormConfigTornozelos>, .criar = &criar<TFormTornozelo>, .secao = &Secao_ConfiguracoesTornozelos,
         .palavraDoPlugin = "ankle", .posicaoNoAssistente = 17,
         .fechamentosNoConjunto = {{.codigo = "TORNO", .posicaoNoConjunto = 20, .posicaoNaAtualizacao = 20}}},
        {.classe = "TFormPenis", .titulo = "Pênis", .nomeDaAba = "tp_US_Penis", .textoDeCarga = "Carregando US Pênis...", .progresso = 85,
         .chaveOculta = "penis", .abaProcurada = "tp_US_penis",
         .itemDeMenu = "OcultaraabaUSdePnis1", .tituloDoMenu = "Ocultar a aba US de Pênis", .posicaoNosMenus = 13,
         .itemDeConfiguracoes = "ConfiguraesUSdePnis1", .tituloDasConfiguracoes = "Configurações US de Pênis",
         .abrirConfiguracoes = &abrir<FormConfigPenis>, .criar = &criar<TFormPenis>, .secao = &Secao_ConfiguracoesPenis,
         .palavraDoPlugin = "penis", .posicaoNoAssistente = 11,
         .fechamentosNoConjunto = {{.codigo = "PENIS", .posicaoNoConjunto = 14, .posicaoNaAtualizacao = 16}}},
        {.classe = "TFormRegInguinais", .titulo = "Reg. Inguinais", .nomeDaAba = "tp_US_Reg_Inguinais",
         .textoDeCarga = "Carregando US Reg. Inguinais...", .progresso = 90,
         .chaveOculta = "reg_inguinais", .abaProcurada = "tp_US_reg_inguinais",
         .itemDeMenu = "OcultaraabaUSdeRegInguinais1", .tituloDoMenu = "Ocultar a aba US de Reg. Inguinais", .posicaoNosMenus = 16,
         .itemDeConfiguracoes = "ConfiguraesUSdeRegInguinais1", .tituloDasConfiguracoes = "Configurações US de Reg. Inguinais",
         .abrirConfiguracoes = &abrir<FormConfigRegInguinais>, .criar = &criar<TFormRegInguinais>,
         .secao = &Secao_ConfiguracoesRegioes_Inguinais,
         .palavraDoPlugin = "inguinal", .posicaoNoAssistente = 14,
         .fechamentosNoConjunto = {{.codigo = "INGUI", .posicaoNoConjunto = 8, .posicaoNaAtualizacao = 7}}},
        {.classe = "TFormPartesMoles", .titulo = "Tórax/Partes Moles", .nomeDaAba = "tp_US_Partes_Moles",
         .textoDeCarga = "Carregando US de Partes Moles...", .progresso = 95,
         .chaveOculta = "partes_moles", .abaProcurada = "tp_US_partes_moles",
         .itemDeMenu = "OcultaraabaUSdePartesMoles1", .tituloDoMenu = "Ocultar a aba US de Tórax/Partes Moles", .posicaoNosMenus = 19,
         .itemDeConfiguracoes = "ConfiguraesUSdePartesMoles1", .tituloDasConfiguracoes = "Configurações US de Tórax/Partes Moles",
         .abrirConfiguracoes = &abrir<FormConfigPartesMoles>, .criar = &criar<TFormPartesMoles>, .secao = &Secao_ConfiguracoesPartesMoles,
         .palavraDoPlugin = "smallparts", .posicaoNoAssistente = 10,
         .fechamentosNoConjunto = {{.codigo = "PARMOL", .posicaoNoConjunto = 2, .posicaoNaAtualizacao = 14}}},
    };
    // clang-format on
    return tabela;
}

const QList<const ExameDaAba *> &Exames_na_Ordem_dos_Menus()
{
    static const QList<const ExameDaAba *> ordem =
        linhasEmOrdem(todas, [](const ExameDaAba *a, const ExameDaAba *b) { return a->posicaoNosMenus < b->posicaoNosMenus; });
    return ordem;
}

const ExameDaAba *Exame_da_Classe(const QString &classe)
{
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (classe == QLatin1String(e.classe))
            return &e;
    return nullptr;
}

QStringList Comandos_Protegidos_dos_Exames()
{
    QStringList r;
    for (const ExameDaAba *e : Exames_na_Ordem_dos_Menus()) {
        r.append(QLatin1String(e->itemDeConfiguracoes));
        if (e->outroComandoDasConfiguracoes)
            r.append(QLatin1String(e->outroComandoDasConfiguracoes));
    }
    for (const ExameDaAba *e : Exames_na_Ordem_dos_Menus())
        r.append(QLatin1String(e->itemDeMenu));
    return r;
}

const QList<const ExameDaAba *> &Exames_na_Ordem_do_Assistente()
{
    static const QList<const ExameDaAba *> ordem =
        linhasEmOrdem([](const ExameDaAba &e) { return e.posicaoNoAssistente != kForaDoAssistente; },
                      [](const ExameDaAba *a, const ExameDaAba *b) { return a->posicaoNoAssistente < b->posicaoNoAssistente; });
    return ordem;
}

const QList<const ExameDaAba *> &Exames_na_Ordem_das_Chaves_Ocultas()
{
    static const QList<const ExameDaAba *> ordem =
        linhasEmOrdem(todas, [](const ExameDaAba *a, const ExameDaAba *b) { return qstrcmp(a->chaveOculta, b->chaveOculta) < 0; });
    return ordem;
}

QStringList Fechamentos_do_Conjunto(int FechamentoNoConjunto::*posicao)
{
    QList<const FechamentoNoConjunto *> fechamentos;
    for (const ExameDaAba &e : Tabela_de_Exames())
        for (const FechamentoNoConjunto &f : e.fechamentosNoConjunto)
            fechamentos.append(&f);
    std::sort(fechamentos.begin(), fechamentos.end(),
              [posicao](const FechamentoNoConjunto *a, const FechamentoNoConjunto *b) { return a->*posicao < b->*posicao; });
    QStringList r;
    for (const FechamentoNoConjunto *f : fechamentos)
        r.append(f->arquivo());
    return r;
}

QString FechamentoNoConjunto::arquivo() const
{
    return QLatin1String(codigo) + QStringLiteral(".PLD");
}

bool *ExameDaAba::configuracoesAplicadas() const
{
    return secao().indicadorDeConfiguracoesAplicadas();
}
