#include "AmbienteDoPrincipal.h"
#include "AmbienteDoProgramaReal.h"
#include "BrancosAntesDaPontuacao.h"
#include "Comum/PageControl.h"
#include "Exames/TabelaDeExames.h"
#include "Janelas/form_SplashScreen.h"
#include "Moldura/FormularioDeExame.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Principal/ModoDeExercicio.h"

#include <QDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The entries of the test log, without date, user and the closing ".", each whole (a report
// spans several lines).
QStringList entradasDoLogDeTeste(const QString &pastaPessoal)
{
    QFile f(pastaPessoal + QStringLiteral("/Desktop/VELMORA_TEST_LOG.LOG"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression inicio(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}-\\d{2}:\\d{2}:\\d{2}-[^=]* = "));
    QStringList r;
    for (const QString &linha : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch m = inicio.match(linha);
        if (m.hasMatch())
            r.append(linha.mid(m.capturedLength()));
        else if (!r.isEmpty())
            r.last() += QStringLiteral("\r\n") + linha;
    }
    for (QString &e : r)
        if (e.endsWith(QStringLiteral(".\r\n")))
            e.chop(3);
        else if (e.endsWith(QLatin1Char('.')))
            e.chop(1);
    return r;
}

const QString kModal = QStringLiteral("Uma janela modal surgiu e foi encerrada");

} // namespace

// ---- The whole program run in exercise mode ------------------------------------------------------

class ExercicioNoProgramaTeste : public AmbienteDoProgramaReal
{
protected:
    // A screen where the main window fits at its default size, as on a physician's desk.
    Execucao exercitar(const QStringList &argumentos, const QString &semente)
    {
        const QString tela = m_temp.path() + QStringLiteral("/tela.json");
        QFile f(tela);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "dpr": 1}]})");
        f.close();
        return executar(argumentos, QString(), false,
                        {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + tela},
                         {QStringLiteral("VELMORA_SEMENTE_DO_TESTE"), semente}});
    }
};

TEST_F(ExercicioNoProgramaTeste, DuasPassagensRegistramCadaLaudoERepetemComAMesmaSemente)
{
    const QString pessoal = m_temp.path() + QStringLiteral("/home");
    const Execucao primeira = exercitar({QStringLiteral("-TESTMODE:2")}, QStringLiteral("306"));
    ASSERT_EQ(primeira.codigo, 0) << primeira.erros.toStdString() << log().toStdString();
    const QStringList entradas = entradasDoLogDeTeste(pessoal);

    // The run's lines, from the start separator to the end (the legal notice of start-up, a
    // modal window, comes before).
    const qsizetype inicio = entradas.indexOf(QString(81, QLatin1Char('*')));
    ASSERT_GE(inicio, 0) << entradas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(entradas.value(inicio + 1), QStringLiteral("Iniciando teste com 2 repetições..."));
    EXPECT_EQ(entradas.last(), QStringLiteral("Encerrando teste..."));
    QStringList paginas, laudosDoAbdome;
    const QString separador(47, QLatin1Char('='));
    for (qsizetype i = inicio + 2; i < entradas.size() - 1; ++i) {
        if (entradas[i] == kModal)
            continue; // a box answered by its default button while the form was clicked
        ASSERT_TRUE(entradas[i].startsWith(QStringLiteral("Página ativa = "))) << i << entradas[i].toStdString();
        paginas.append(entradas[i].mid(15));
        while (entradas.value(i + 1) == kModal)
            ++i;
        ASSERT_EQ(entradas.value(i + 1), QStringLiteral("Clicando no botão \"Gerar Laudo\"..."));
        ASSERT_EQ(entradas.value(i + 2), separador);
        ASSERT_EQ(entradas.value(i + 4), separador);
        // A report never holds a figure with no number, nor a blank before a full stop or a comma.
        EXPECT_FALSE(entradas.value(i + 3).contains(QStringLiteral("N/A"))) << paginas.last().toStdString() << "\n"
                                                                            << entradas.value(i + 3).toStdString();
        EXPECT_EQ(brancosAntesDaPontuacao(entradas.value(i + 3)), QStringList()) << paginas.last().toStdString() << "\n"
                                                                                 << entradas.value(i + 3).toStdString();
        if (paginas.last() == QLatin1String("tp_US_Abdome"))
            laudosDoAbdome.append(entradas.value(i + 3));
        i += 4;
    }
    QStringList esperadas;
    for (const ExameDaAba &e : Tabela_de_Exames())
        esperadas.append(QLatin1String(e.nomeDaAba));
    EXPECT_EQ(paginas, esperadas + esperadas) << "each visible exam tab, in order, once a pass";
    ASSERT_EQ(laudosDoAbdome.size(), 2);
    for (const QString &laudo : laudosDoAbdome)
        EXPECT_TRUE(laudo.contains(QStringLiteral("CONCLUSÃO:"))) << "the report button made a report:\n" << laudo.toStdString();
    // Nothing of the run is kept: no close work.
    EXPECT_FALSE(log().contains(QStringLiteral("VELMORA SENDO ENCERRADO VOLUNTARIAMENTE")));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("local.cfg"))));
    EXPECT_TRUE(log().contains(QStringLiteral("Modo de teste: semente dos pontos aleatórios 306")));

    // The same seed replays the same run.
    QFile::remove(pessoal + QStringLiteral("/Desktop/VELMORA_TEST_LOG.LOG"));
    const Execucao segunda = exercitar({QStringLiteral("-TESTMODE:2")}, QStringLiteral("306"));
    ASSERT_EQ(segunda.codigo, 0) << segunda.erros.toStdString();
    EXPECT_EQ(entradasDoLogDeTeste(pessoal), entradas);
}

// ---- Exercise mode inside the test program -------------------------------------------------------

class ModoDeExercicioTeste : public AmbienteDoPrincipal
{
protected:
    // Lets the run (queued when the splash screen hid) happen.
    void aguardarOFim() { aguardarOEncerramento(); }
    QStringList logDeTeste() const { return entradasDoLogDeTeste(m_temp.path() + QStringLiteral("/home")); }
};

TEST_F(ModoDeExercicioTeste, Modo2SoPasseiaOPonteiroEEncerra)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-TESTMODE2")});
    aguardarOFim();
    EXPECT_EQ(encerramentos, 1);
    EXPECT_TRUE(p->windowTitle().endsWith(QStringLiteral(" - TEST MODE 2"))) << p->windowTitle().toStdString();
    EXPECT_EQ(
        logDeTeste().mid(logDeTeste().indexOf(QString(81, QLatin1Char('*')))),
        (QStringList{QString(81, QLatin1Char('*')), QStringLiteral("Iniciando teste com 0 repetições..."), QStringLiteral("Encerrando teste...")}));
    EXPECT_TRUE(p->isVisible()) << "ended without the close work";
}

TEST_F(ModoDeExercicioTeste, SemAbasVisiveisCadaPassagemNaoRegistraNada)
{
    QString todas;
    for (const ExameDaAba &e : Tabela_de_Exames())
        todas += QLatin1Char('*') + QLatin1String(e.chaveOculta);
    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=" + todas.toUtf8() + "\r\n");
    TFormPrincipal *p = iniciar({QStringLiteral("-TESTMODE:3")});
    aguardarOFim();
    EXPECT_EQ(encerramentos, 1);
    EXPECT_TRUE(p->windowTitle().endsWith(QStringLiteral(" - TEST MODE"))) << p->windowTitle().toStdString();
    EXPECT_EQ(
        logDeTeste().mid(logDeTeste().indexOf(QString(81, QLatin1Char('*')))),
        (QStringList{QString(81, QLatin1Char('*')), QStringLiteral("Iniciando teste com 3 repetições..."), QStringLiteral("Encerrando teste...")}));
}

TEST_F(ModoDeExercicioTeste, NuncaJuntoComOModoPlugin)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-TESTMODE:1")});
    EXPECT_FALSE(Modo_de_Teste);
    EXPECT_TRUE(log().contains(QStringLiteral("Modo de teste ignorado: não é permitido em modo plugin")));
    // Not even when the About window closes (which runs the end-of-splash tasks).
    FormSplashScreen->exibirComoSobre();
    FormSplashScreen->FormHide();
    // What the hidden splash queued runs now; a run would start from it, and none does.
    for (int i = 0; i < 200; ++i)
        QApplication::processEvents();
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(logDeTeste().isEmpty());
    EXPECT_FALSE(p->windowTitle().contains(QStringLiteral("TEST MODE")));
}

TEST_F(ModoDeExercicioTeste, JanelaModalRecebeEnterECaixaTomaOBotaoPadrao)
{
    TFormPrincipal *p = iniciar();
    Modo_de_Teste = true;
    p->ModoDeExercicio->ativar();
    QDialog janela(p);
    janela.setObjectName(QStringLiteral("JanelaDeTeste"));
    auto *ok = new QPushButton(QStringLiteral("OK"), &janela);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &janela, &QDialog::accept);
    (new QVBoxLayout(&janela))->addWidget(ok);
    EXPECT_EQ(janela.exec(), QDialog::Accepted) << "Enter pressed the default button";
    // Boxes never show: the default button answers, as Enter would.
    EXPECT_EQ(Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Continuar?"), QStringLiteral("Confirmação"), BotaoPadrao::Nao), ID_NAO);
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
    EXPECT_EQ(logDeTeste(), (QStringList{kModal, kModal}));
    EXPECT_TRUE(log().contains(QStringLiteral("Modo de teste: caixa [Confirmação] Continuar? - resposta: Não")));
}

TEST_F(ModoDeExercicioTeste, PontosAleatoriosFicamNaFaixaDaAbaAtiva)
{
    TFormPrincipal *p = iniciar();
    p->resize(700, 690);
    QRandomGenerator gerador(5);
    const QPoint canto = p->frameGeometry().topLeft();
    const int largura = p->PageControl2->currentWidget()->width();
    for (int i = 0; i < 500; ++i) {
        const QPoint ponto = p->ModoDeExercicio->pontoAleatorio(gerador);
        EXPECT_GE(ponto.x(), canto.x() + 5);
        EXPECT_LT(ponto.x(), canto.x() + largura - 5);
        EXPECT_GE(ponto.y(), canto.y() + 102);
        EXPECT_LT(ponto.y(), canto.y() + 582);
    }
    // The report button point is the active exam form's "Gerar Laudo".
    auto *gerar = p->formularioDeExame(QStringLiteral("TFormAbdome"))->btnGerarLaudo;
    EXPECT_EQ(p->ModoDeExercicio->pontoDoBotaoDoLaudo(), gerar->mapToGlobal(gerar->rect().center()));
}
