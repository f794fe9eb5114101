#include "AmbienteDeTeste.h"
#include "Principal/LinhaDeComando.h"

namespace {
LinhaDeComando ler(const QStringList &args)
{
    return LinhaDeComando::ler(QStringList{QStringLiteral("/opt/Velmora US/Velmora_US")} + args);
}
} // namespace

TEST(LinhaDeComandoTeste, Chaves)
{
    struct Caso {
        QStringList args;
        bool plugin, semSplash, ajuda;
    };
    const QList<Caso> casos = {
        {{QStringLiteral("/PLUGIN")}, true, true, false},
        {{QStringLiteral("-plugin")}, true, true, false},
        {{QStringLiteral("-NoSplash")}, false, true, false},
        {{QStringLiteral("/help")}, false, false, true},
        {{QStringLiteral("plugin"), QStringLiteral("-pluginx")}, false, false, false},
    };
    for (const Caso &c : casos) {
        const LinhaDeComando l = ler(c.args);
        EXPECT_EQ(l.Modo_Plugin, c.plugin) << c.args.join(' ').toStdString();
        EXPECT_EQ(l.Modo_Sem_Splash, c.semSplash) << c.args.join(' ').toStdString();
        EXPECT_EQ(l.Exibir_Ajuda_de_Linha_de_Comando, c.ajuda) << c.args.join(' ').toStdString();
    }
}

TEST(LinhaDeComandoTeste, ParametrosDoEstudo)
{
    // clang-format off
    const LinhaDeComando l = ler({QStringLiteral("-patient_name:joão da silva"), QStringLiteral("-STUDY_TIME:14:07:09"),
                                  QStringLiteral("-PATIENT_ID"), QStringLiteral("-procedure_descr:us abdômen"),
                                  QStringLiteral("-ACCESSION_NUMBER:a9"), QStringLiteral("-x-PATIENT_SEX:M")});
    // clang-format on
    EXPECT_EQ(l.Parametros_do_Estudo.PATIENT_NAME, QStringLiteral("JOÃO DA SILVA"));
    EXPECT_EQ(l.Parametros_do_Estudo.STUDY_TIME, QStringLiteral("14:07:09"));
    EXPECT_EQ(l.Parametros_do_Estudo.PROCEDURE_DESCR, QStringLiteral("US ABDÔMEN"));
    EXPECT_EQ(l.Parametros_do_Estudo.ACCESSION_NUMBER, QStringLiteral("a9")) << "letters kept as given";
    EXPECT_EQ(l.Parametros_do_Estudo.PATIENT_ID, QString());
    EXPECT_EQ(l.Parametros_do_Estudo.PATIENT_SEX, QString()) << "a name inside another argument is not a parameter";
    EXPECT_EQ(l.parametrosSemValor, QStringList{QStringLiteral("PATIENT_ID")});
}

TEST(LinhaDeComandoTeste, ModoDeTeste)
{
    EXPECT_FALSE(ler({}).Modo_de_Teste);
    LinhaDeComando l = ler({QStringLiteral("-testmode:3")});
    EXPECT_TRUE(l.Modo_de_Teste);
    EXPECT_EQ(l.Repeticoes_do_Modo_de_Teste, 3);
    l = ler({QStringLiteral("-TESTMODE2")});
    EXPECT_TRUE(l.Modo_de_Teste);
    EXPECT_EQ(l.Repeticoes_do_Modo_de_Teste, 0);
    l = ler({QStringLiteral("-TESTMODE:x")});
    EXPECT_EQ(l.Repeticoes_do_Modo_de_Teste, 10);
    EXPECT_EQ(l.valoresInvalidos.size(), 1);
}

TEST(LinhaDeComandoTeste, AbaDoPluginPelaPalavraChave)
{
    struct Caso {
        QString palavra;
        QString esperado;
    };
    const QList<Caso> casos = {
        {QStringLiteral("US_ABDOMEN_TOTAL"),
         QStringLiteral("*arterialdemmii*carotidas*cotovelos*cranio*dopplermmss*joelhos*mamas*maos*obstetrico*ombros*partes_moles*penis"
                        "*punhos*quadril*reg_inguinais*testiculos*tireoide*tornozelos*venosodemmii")},
        {QStringLiteral("knee_ankle"),
         QStringLiteral("*abdome*arterialdemmii*carotidas*cotovelos*cranio*dopplermmss*joelhos*mamas*maos*obstetrico*ombros*partes_moles"
                        "*penis*punhos*quadril*reg_inguinais*testiculos*tireoide*venosodemmii")},
        {QStringLiteral("xyz"), QString()},
    };
    for (const Caso &c : casos) {
        const LinhaDeComando l = ler({QStringLiteral("-plugin"), QStringLiteral("-PROCEDURE_KEYWORD:") + c.palavra});
        EXPECT_EQ(l.abasOcultasDoPlugin(), c.esperado) << c.palavra.toStdString();
    }
}

TEST(LinhaDeComandoTeste, TextosDaJanelaDeEsperaEDaBarra)
{
    LinhaDeComando l = ler({QStringLiteral("-STUDY_DATE:05/03/2026"), QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-PATIENT_ID:123"),
                            QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")});
    EXPECT_EQ(l.informacaoDoEstudo(),
              QStringLiteral("date: 05/03/2026 time: 14:07\r\n patient_id: 123\r\n patient_birthdate:  patient_sex:  procedure_id: US01\r\n"
                             " procedure_description: \r\n visit_number:  accession_number: A9\r\n"));
    EXPECT_EQ(l.informacaoDaBarraPlugin(), QStringLiteral("date:05/03/2026 time:14:07 pid:123 accession n.:A9  procedure:"));
    l.Parametros_do_Estudo.PATIENT_NAME = QStringLiteral("ANA");
    EXPECT_TRUE(l.informacaoDoEstudo().contains(QStringLiteral(" patient_id: 123 patient_name: ANA\r\n")));
}
