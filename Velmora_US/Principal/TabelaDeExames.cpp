#include "TabelaDeExames.h"

#include "DopplerArterialMMII/Form_DopplerArterialMMII.h"
#include "DopplerArterialMMII/ConfigDopplerArterialMMII_Secao.h"
#include "Abdome/ConfigAbdome_Secao.h"
#include "Abdome/Form_Abdome.h"
#include "Carotidas/ConfigCarotidas_Secao.h"
#include "Carotidas/Form_Carotidas.h"
#include "Cotovelos/ConfigCotovelos_Secao.h"
#include "Cotovelos/Form_Cotovelos.h"
#include "DopplerMMSS/ConfigDopplerMMSS_Secao.h"
#include "DopplerMMSS/Form_DopplerMMSS.h"
#include "DopplerVenosoMMII/ConfigDopplerVenosoMMII_Secao.h"
#include "DopplerVenosoMMII/Form_DopplerVenosoMMII.h"
#include "Joelho/ConfigJoelhos_Secao.h"
#include "Joelho/Form_Joelho.h"
#include "Mamas/ConfigMamas_Secao.h"
#include "Mamas/Form_Mamas.h"
#include "Maos/ConfigMaos_Secao.h"
#include "Maos/Form_Maos.h"
#include "Obstetrico/ConfigObstetrico_Secao.h"
#include "Obstetrico/Form_Obstetrico.h"
#include "Ombros/ConfigOmbros_Secao.h"
#include "Ombros/Form_Ombros.h"
#include "PartesMoles/ConfigPartesMoles_Secao.h"
#include "PartesMoles/Form_PartesMoles.h"
#include "Penis/ConfigPenis_Secao.h"
#include "Penis/Form_Penis.h"
#include "Punhos/ConfigPunhos_Secao.h"
#include "Punhos/Form_Punhos.h"
#include "Quadril/ConfigQuadril_Secao.h"
#include "Quadril/Form_Quadril.h"
#include "RegInguinais/ConfigRegInguinais_Secao.h"
#include "RegInguinais/Form_RegInguinais.h"
#include "SDIMAIN.h"
#include "Testiculos/ConfigTesticulos_Secao.h"
#include "Testiculos/Form_Testiculos.h"
#include "Tireoide/ConfigTireoide_Secao.h"
#include "Tireoide/Form_Tireoide.h"
#include "Tornozelo/ConfigTornozelos_Secao.h"
#include "Tornozelo/Form_Tornozelo.h"
#include "Transfontanela/ConfigTransfontanela_Secao.h"
#include "Transfontanela/Form_Transfontanela.h"

#include <QStringList>

namespace {

template <typename F>
TFormularioDeExame *criar(QWidget *dono)
{
    return new F(dono);
}

} // namespace

const QList<ExameDaAba> &Tabela_de_Exames()
{
    using P = TFormPrincipal;
    static const QList<ExameDaAba> tabela = {
        {"TFormAbdome", "Abdome/Ap.Urinário/Pelve", "tp_US_Abdome", "Carregando US Abdome...", 10, "abdome", "tp_US_Abdome",
         "OcultaraabaUSdeAbdomePelve1", "Ocultar a aba US de Abdome/Pelve", &P::Configuracoes_US_Abdome_ja_foram_aplicadas, &criar<TFormAbdome>,
         &Secao_ConfiguracoesAbdome},
        {"TFormTireoide", "Tireoide/Cervical", "tp_US_Tireoide", "Carregando US Tireoide...", 15, "tireoide", "tp_US_Tireoide",
         "OcultaraabaUSdeTireoide1", "Ocultar a aba US de Tireoide", &P::Configuracoes_US_Tireoide_ja_foram_aplicadas, &criar<TFormTireoide>,
         &Secao_ConfiguracoesTireoide},
        {"TFormMamas", "Mamas", "tp_US_Mamas", "Carregando US Mamas...", 20, "mamas", "tp_US_Mamas", "OcultaraabaUSdeMamas1",
         "Ocultar a aba US de Mamas", &P::Configuracoes_US_Mamas_ja_foram_aplicadas, &criar<TFormMamas>, &Secao_ConfiguracoesMamas},
        {"TFormCarotidas", "Doppler de Carótidas", "tp_US_Carotidas", "Carregando US Carótidas...", 25, "carotidas", "tp_US_carotidas",
         "OcultaraabaUSdeCartidas1", "Ocultar a aba US Doppler de Carótidas", &P::Configuracoes_US_Carotidas_ja_foram_aplicadas,
         &criar<TFormCarotidas>, &Secao_ConfiguracoesCarotidas},
        {"TFormDopplerVenosoMMII", "Doppler Venoso MMII", "tp_US_Venoso_MMII", "Carregando Doppler Venoso de MMII...", 30, "venosodemmii",
         "tp_US_Venoso_MMII", "OcultaraabaDopplerVenosodeMMII1", "Ocultar a aba US Doppler Venoso de MMII",
         &P::Configuracoes_US_Venoso_MMII_ja_foram_aplicadas, &criar<TFormDopplerVenosoMMII>, &Secao_ConfiguracoesDopplerVenoso},
        {"TFormDopplerArterialMMII", "Doppler Arterial MMII", "tp_US_Arterial_MMII", "Carregando Doppler Arterial de MMII...", 35,
         "arterialdemmii", "tp_US_arterial_MMII", "OcultaraabaDopplerArterialdeMMII1", "Ocultar a aba US Doppler Arterial de MMII",
         &P::Configuracoes_US_Arterial_MMII_ja_foram_aplicadas, &criar<TFormDopplerArterialMMII>, &Secao_ConfiguracoesDopplerArterial},
        {"TFormDopplerMMSS", "Doppler de MMSS", "tp_US_Doppler_MMSS", "Carregando Doppler de MMSS...", 38, "dopplermmss", "tp_US_Doppler_MMSS",
         "OcultaraabaDopplerdeMMSS1", "Ocultar a aba US Doppler de MMSS", &P::Configuracoes_US_Doppler_MMSS_ja_foram_aplicadas,
         &criar<TFormDopplerMMSS>, &Secao_ConfiguracoesDopplerMMSS},
        {"TFormTesticulos", "Testículos", "tp_US_Testiculos", "Carregando US Testículos...", 40, "testiculos", "tp_US_Testiculos",
         "OcultaraabaUSdeTestculos1", "Ocultar a aba US de Testículos", &P::Configuracoes_US_Testiculos_ja_foram_aplicadas,
         &criar<TFormTesticulos>, &Secao_ConfiguracoesTesticulos},
        {"TFormObstetrico", "Obstétrico", "tp_US_Obstetrico", "Carregando US Obstétrico...", 45, "obstetrico", "tp_US_obstetrico",
         "OcultaraabaUSObsttrico1", "Ocultar a aba US Obstétrico", &P::Configuracoes_US_Obstetrico_ja_foram_aplicadas, &criar<TFormObstetrico>,
         &Secao_ConfiguracoesUSObstetrico},
        {"TFormTransfontanela", "Crânio Transfontanelar", "tp_US_Cranio", "Carregando US de Crânio Transfontanelar...", 50, "cranio",
         "tp_US_cranio", "OcultaraabaUSdeCrnio1", "Ocultar a aba US de Crânio", &P::Configuracoes_US_Transfontanela_ja_foram_aplicadas,
         &criar<TFormTransfontanela>, &Secao_ConfiguracoesTransfontanela},
        {"TFormOmbros", "Ombros", "tp_US_Ombros", "Carregando US Ombros...", 55, "ombros", "tp_US_ombros", "OcultaraabaUSdeOmbros1",
         "Ocultar a aba US de Ombros", &P::Configuracoes_US_Ombros_ja_foram_aplicadas, &criar<TFormOmbros>, &Secao_ConfiguracoesOmbros},
        {"TFormCotovelos", "Cotovelos", "tp_US_Cotovelos", "Carregando US Cotovelos...", 60, "cotovelos", "tp_US_cotovelos",
         "OcultaraabaUSdeCotovelos1", "Ocultar a aba US de Cotovelos", &P::Configuracoes_US_Cotovelos_ja_foram_aplicadas, &criar<TFormCotovelos>,
         &Secao_ConfiguracoesCotovelos},
        {"TFormPunhos", "Punhos", "tp_US_Punhos", "Carregando US Punhos...", 65, "punhos", "tp_US_punhos", "OcultaraabaUSdePunhos1",
         "Ocultar a aba US de Punhos", &P::Configuracoes_US_Punhos_ja_foram_aplicadas, &criar<TFormPunhos>, &Secao_ConfiguracoesPunhos},
        {"TFormMaos", "Mãos/Dedos", "tp_US_Maos", "Carregando US Mãos/Dedos...", 70, "maos", "tp_US_maos", "OcultaraabaUSdeMosDedos1",
         "Ocultar a aba US de Mãos/Dedos", &P::Configuracoes_US_Maos_ja_foram_aplicadas, &criar<TFormMaos>, &Secao_ConfiguracoesMaos},
        {"TFormQuadril", "Quadril", "tp_US_Quadril", "Carregando US Quadril...", 73, "quadril", "tp_US_quadril", "OcultaraabaUSdeQuadril1",
         "Ocultar a aba US de Quadril", &P::Configuracoes_US_Quadril_ja_foram_aplicadas, &criar<TFormQuadril>,
         &Secao_ConfiguracoesQuadril},
        {"TFormJoelho", "Joelhos", "tp_US_Joelhos", "Carregando US Joelhos...", 75, "joelhos", "tp_US_joelhos", "OcultaraabaUSdeJoelhos1",
         "Ocultar a aba US de Joelhos", &P::Configuracoes_US_Joelhos_ja_foram_aplicadas, &criar<TFormJoelho>, &Secao_ConfiguracoesJoelhos},
        {"TFormTornozelo", "Tornozelos/Pés", "tp_US_Tornozelos", "Carregando US Tornozelos...", 80, "tornozelos", "tp_US_tornozelos",
         "OcultaraabaUSdeTornozelos1", "Ocultar a aba US de Tornozelos", &P::Configuracoes_US_Tornozelos_ja_foram_aplicadas,
         &criar<TFormTornozelo>, &Secao_ConfiguracoesTornozelos},
        {"TFormPenis", "Pênis", "tp_US_Penis", "Carregando US Pênis...", 85, "penis", "tp_US_penis", "OcultaraabaUSdePnis1",
         "Ocultar a aba US de Pênis", &P::Configuracoes_US_Penis_ja_foram_aplicadas, &criar<TFormPenis>, &Secao_ConfiguracoesPenis},
        {"TFormRegInguinais", "Reg. Inguinais", "tp_US_Reg_Inguinais", "Carregando US Reg. Inguinais...", 90, "reg_inguinais",
         "tp_US_reg_inguinais", "OcultaraabaUSdeRegInguinais1", "Ocultar a aba US de Reg. Inguinais",
         &P::Configuracoes_US_Regiao_Inguinal_ja_foram_aplicadas, &criar<TFormRegInguinais>, &Secao_ConfiguracoesRegioes_Inguinais},
        {"TFormPartesMoles", "Tórax/Partes Moles", "tp_US_Partes_Moles", "Carregando US de Partes Moles...", 95, "partes_moles",
         "tp_US_partes_moles", "OcultaraabaUSdePartesMoles1", "Ocultar a aba US de Tórax/Partes Moles",
         &P::Configuracoes_US_Partes_Moles_ja_foram_aplicadas, &criar<TFormPartesMoles>, &Secao_ConfiguracoesPartesMoles},
    };
    return tabela;
}

const QStringList &Ordem_do_Menu_de_Abas()
{
    // Abdomen, elbows, cranium, arterial Doppler, carotids, upper-limb Doppler, venous Doppler, knees,
    // breasts, hands, obstetric, shoulders, penis, wrists, hip, inguinal regions, testicles, thyroid,
    // thorax/soft tissues, ankles.
    static const QStringList ordem = {
        QStringLiteral("TFormAbdome"),     QStringLiteral("TFormCotovelos"),    QStringLiteral("TFormTransfontanela"),
        QStringLiteral("TFormDopplerArterialMMII"), QStringLiteral("TFormCarotidas"), QStringLiteral("TFormDopplerMMSS"),
        QStringLiteral("TFormDopplerVenosoMMII"), QStringLiteral("TFormJoelho"), QStringLiteral("TFormMamas"),
        QStringLiteral("TFormMaos"),       QStringLiteral("TFormObstetrico"),   QStringLiteral("TFormOmbros"),
        QStringLiteral("TFormPenis"),      QStringLiteral("TFormPunhos"),       QStringLiteral("TFormQuadril"),
        QStringLiteral("TFormRegInguinais"), QStringLiteral("TFormTesticulos"), QStringLiteral("TFormTireoide"),
        QStringLiteral("TFormPartesMoles"), QStringLiteral("TFormTornozelo"),
    };
    return ordem;
}
