#include "AmbienteDeTeste.h"
#include "ArquivosIlegiveis.h"
#include "Atualizacoes/Janela_de_Atualizacoes.h"
#include "Comum/Comandos.h"
#include "Comum/Configuracoes.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Editor/WPRichText.h"
#include "Exames/TabelaDeExames.h"
#include "JanelaModal.h"
#include "Janelas/form_AvisoLegal.h"
#include "Janelas/form_AvisoLegal_PluginMode.h"
#include "Janelas/form_SplashScreen.h"
#include "LaudosEsperados.h"
#include "Localizar.h"
#include "Moldura/FormularioDeExame.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "PastaDaConta.h"
#include "Principal/InstanciaUnica.h"
#include "Principal/SDIMAIN.h"
#include "Moldura/SecaoDeConfiguracoes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include "Comum/PageControl.h"
#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// An exam's applied flag, kept with its settings section.
bool &aplicadas(const char *classe)
{
    return *Exame_da_Classe(QLatin1String(classe))->secao().indicadorDeConfiguracoesAplicadas();
}

// Answers the legal notice as soon as it is the active modal window, while the returned wait lives.
EsperaDeJanela responderAvisoLegal(bool concordo)
{
    return quandoAbrirJanela<TFormAvisoLegal>([concordo](TFormAvisoLegal *aviso) { (concordo ? aviso->btnConcordo : aviso->btnDiscordo)->click(); });
}

} // namespace

class PrincipalTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        qputenv("XDG_RUNTIME_DIR", (m_temp.path() + QStringLiteral("/run")).toUtf8());
        Configuracoes::reiniciar();
    }
    void TearDown() override
    {
        m_principal.reset();
        AmbienteDeTeste::TearDown();
    }

    TFormPrincipal *iniciar(const QStringList &argumentos = {}, bool responderAviso = true)
    {
        m_principal = std::make_unique<TFormPrincipal>(QStringList{QStringLiteral("Velmora_US")} + argumentos);
        std::optional<EsperaDeJanela> aviso;
        if (responderAviso)
            aviso.emplace(responderAvisoLegal(true));
        m_principal->FormCreate();
        return m_principal.get();
    }

    QString log() const { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); }

    std::unique_ptr<TFormPrincipal> m_principal;
};

TEST_F(PrincipalTeste, InicioCriaAsVinteAbasNaOrdemComOEditorPorUltimo)
{
    TFormPrincipal *p = iniciar();
    TPageControl *abas = p->PageControl2;
    ASSERT_EQ(abas->count(), 21);
    const QList<ExameDaAba> &tabela = Tabela_de_Exames();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(abas->tabText(i), QString::fromUtf8(tabela[i].titulo));
        EXPECT_EQ(abas->widget(i)->objectName(), QLatin1String(tabela[i].nomeDaAba));
        // Each tab's form is its exam's and sits in that tab (built now for the tabs never shown).
        TFormularioDeExame *form = p->formularioDeExame(QLatin1String(tabela[i].classe));
        ASSERT_NE(form, nullptr) << tabela[i].classe;
        EXPECT_EQ(abas->widget(i)->findChild<TFormularioDeExame *>(QLatin1String(tabela[i].classe)), form) << tabela[i].classe;
    }
    EXPECT_EQ(abas->tabText(20), QStringLiteral("Editor de Laudos"));
    EXPECT_EQ(abas->widget(20), p->tpEditorDeLaudosWPTools);
    EXPECT_EQ(abas->currentIndex(), 0);
    EXPECT_TRUE(p->abaDestacada(0));
    EXPECT_FALSE(p->abaDestacada(1));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velmora US v1.0 - Sistema de Auxílio à Digitação de Laudos Médicos"));
    // Under a debugger the caption says so.
    Definir_Depurador_Presente([] { return true; });
    p->Executa_Tarefas_Iniciais_Importantes();
    Definir_Depurador_Presente({});
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velmora US v1.0 - Sistema de Auxílio à Digitação de Laudos Médicos - MODO DEBUG"));
    EXPECT_EQ(FormSplashScreen->lblVersao->text(), QStringLiteral("versão 1.0.0.0"));
    EXPECT_EQ(FormSplashScreen->lblTitulo->text(), QStringLiteral("Velmora US 1.0"));
    EXPECT_FALSE(FormSplashScreen->isVisible());
    EXPECT_FALSE(p->PanelOcultoParaBloqueio->isVisible());
    // Hiding the splash screen armed the five-hour timer and ran one tick at once.
    EXPECT_TRUE(p->Timer_para_disparo_das_threads_auxiliares->isActive());
    EXPECT_EQ(p->Timer_para_disparo_das_threads_auxiliares->interval(), 18000000);
    EXPECT_TRUE(log().contains(QStringLiteral("Nenhuma verificação de atualizações configurada")));
    // The missing phrase file was created before the settings were read.
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("frases.FRS"))));
}

TEST_F(PrincipalTeste, AvisoRecusadoEncerraAntesDeCriarAsAbas)
{
    m_principal = std::make_unique<TFormPrincipal>(QStringList{QStringLiteral("Velmora_US")});
    const auto aviso = responderAvisoLegal(false);
    try {
        m_principal->FormCreate();
        FAIL() << "a recusa do aviso legal deveria encerrar o programa";
    } catch (const EProcessoEncerrado &e) {
        EXPECT_EQ(e.codigo(), 0);
    }
    EXPECT_EQ(m_principal->PageControl2->count(), 1);
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("O Velmora será encerrado agora.")});
    const QString l = log();
    EXPECT_LT(l.indexOf(QStringLiteral("= **Usuário discordou do aviso legal..")),
              l.indexOf(QStringLiteral("= **VELMORA SENDO ENCERRADO COMPULSORIAMENTE.")));
    EXPECT_GE(l.indexOf(QStringLiteral("= **Usuário discordou do aviso legal..")), 0);
}

TEST_F(PrincipalTeste, ModoDeTesteAceitaOAvisoSozinho)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-TESTMODE:2")}, false);
    EXPECT_EQ(p->PageControl2->count(), 21);
    EXPECT_TRUE(Modo_de_Teste);
    EXPECT_EQ(Repeticoes_do_Modo_de_Teste, 2);
}

TEST_F(PrincipalTeste, AbasOcultasSaoAplicadasAlternadasELembradas)
{
    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=*abdome*xMamasx\r\n");
    TFormPrincipal *p = iniciar();
    EXPECT_FALSE(p->abaVisivel(QStringLiteral("tp_US_Abdome")));
    EXPECT_TRUE(p->abaVisivel(QStringLiteral("tp_US_Mamas"))) << "keys are case-sensitive";
    EXPECT_EQ(p->PageControl2->currentWidget()->objectName(), QStringLiteral("tp_US_Tireoide")) << "first visible tab active";
    auto *item = findByName<QAction>(p, QStringLiteral("OcultaraabaUSdeAbdomePelve1"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked());

    item->trigger(); // shows the abdomen tab again; its "*" stays behind
    EXPECT_TRUE(p->abaVisivel(QStringLiteral("tp_US_Abdome")));
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(Lista_de_Abas_Ocultas, QStringLiteral("**xMamasx"));

    findByName<QAction>(p, QStringLiteral("OcultaraabaUSdeTireoide1"))->trigger();
    findByName<QAction>(p, QStringLiteral("OcultaraabaUSdePartesMoles1"))->trigger();
    EXPECT_EQ(Lista_de_Abas_Ocultas, QStringLiteral("**xMamasx*tireoide*partes_moles"));
    EXPECT_FALSE(p->abaVisivel(QStringLiteral("tp_US_Partes_Moles")));
    EXPECT_TRUE(lerArquivo(QStringLiteral("abas.ini")).contains("Abas_Ocultas=**xMamasx*tireoide*partes_moles"));

    p->Exibirtodasasabas1->trigger();
    EXPECT_EQ(Lista_de_Abas_Ocultas, QString());
    for (const ExameDaAba &e : Tabela_de_Exames())
        EXPECT_TRUE(p->abaVisivel(QLatin1String(e.nomeDaAba))) << e.nomeDaAba;

    // The menu lists the twenty commands after "Exibir todas as abas" and a separator.
    const QList<QAction *> acoes = p->MenuExibirOcultarExames->actions();
    ASSERT_EQ(acoes.size(), 22);
    EXPECT_TRUE(acoes[1]->isSeparator());
    EXPECT_EQ(acoes[2]->objectName(), QStringLiteral("OcultaraabaUSdeAbdomePelve1"));
    EXPECT_EQ(acoes[3]->text(), QStringLiteral("Ocultar a aba US de Cotovelos"));
    EXPECT_EQ(acoes[21]->objectName(), QStringLiteral("OcultaraabaUSdeTornozelos1"));
}

TEST_F(PrincipalTeste, DestaqueComTodasAsAbasDeExameOcultas)
{
    QString todas;
    for (const ExameDaAba &e : Tabela_de_Exames())
        todas += QLatin1Char('*') + QLatin1String(e.chaveOculta);
    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=" + todas.toUtf8() + "\r\n");
    TFormPrincipal *p = iniciar();
    EXPECT_EQ(p->PageControl2->currentWidget(), p->tpEditorDeLaudosWPTools);
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(p->abaDestacada(i));
    EXPECT_TRUE(p->abaDestacada(20));
}

TEST_F(PrincipalTeste, ArquivosDeResultadoDaAtualizacaoViramBaloes)
{
    gravarArquivo(QStringLiteral("UPDATE_OK.FLG"), "xxx\r\n");
    gravarArquivo(QStringLiteral("update_falhou.flg"), "xxx\r\n");
    TFormPrincipal *p = iniciar();
    // clang-format off
    EXPECT_EQ(p->baloesExibidos(), (QStringList{QStringLiteral("O Velmora foi atualizado com sucesso."),
                                               QStringLiteral("Uma tentativa de atualizar o Velmora falhou.")}));
    // clang-format on
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("UPDATE_OK.FLG"))));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("update_falhou.flg"))));
}

TEST_F(PrincipalTeste, ModoPluginMostraSoOExamePedidoENaoGravaAbas)
{
    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=*mamas\r\n");
    // clang-format off
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PROCEDURE_KEYWORD:us_abdomen_total"),
                                 QStringLiteral("-PATIENT_NAME:ana")},
                                false);
    // clang-format on
    EXPECT_TRUE(p->Modo_Plugin);
    EXPECT_EQ(p->PageControl2->count(), 21) << "all twenty forms exist in plug-in mode";
    for (const ExameDaAba &e : Tabela_de_Exames())
        EXPECT_EQ(p->abaVisivel(QLatin1String(e.nomeDaAba)), qstrcmp(e.classe, "TFormAbdome") == 0) << e.nomeDaAba;
    EXPECT_FALSE(p->MenuConfigUS->isEnabled());
    EXPECT_TRUE(p->btnGerarLaudoNovoEditor->isVisibleTo(p->tpEditorDeLaudosWPTools));
    EXPECT_EQ(p->btnGerarLaudoNovoEditor->text(), QStringLiteral("  Clique aqui para finalizar o laudo e retornar ao RIS"));
    EXPECT_FALSE(p->Timer_para_disparo_das_threads_auxiliares->isActive()) << "no splash screen, no tick";
    EXPECT_EQ(lerArquivo(QStringLiteral("abas.ini")), QByteArray("[Configuracoes_Abas]\r\nAbas_Ocultas=*mamas\r\n"));

    dialogos->responder(7);
    EXPECT_FALSE(p->close()) << "\"Não\" keeps the report open";
    EXPECT_EQ(dialogos->perguntas().last().titulo, QStringLiteral("Confirmação"));
    EXPECT_TRUE(dialogos->perguntas().last().texto.startsWith(QStringLiteral("Você ainda não finalizou o laudo.")));
    dialogos->responder(6);
    EXPECT_TRUE(p->close());
    EXPECT_EQ(lerArquivo(QStringLiteral("abas.ini")), QByteArray("[Configuracoes_Abas]\r\nAbas_Ocultas=*mamas\r\n"))
        << "closing in plug-in mode keeps the user's hidden tabs";
}

TEST_F(PrincipalTeste, ValoresDoRisAparecemComoTextoSimples)
{
    // clang-format off
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PROCEDURE_KEYWORD:abdomen"),
                                 QStringLiteral("-PATIENT_NAME:<h1>X</h1>"), QStringLiteral("-PATIENT_ID:<img src=x>")},
                                false);
    // clang-format on
    for (QLabel *rotulo : {p->lblPluginModeInfo, FormAvisoLegalPluginMode->lblStudyInformation}) {
        EXPECT_EQ(rotulo->textFormat(), Qt::PlainText) << rotulo->objectName().toStdString();
        EXPECT_TRUE(rotulo->text().contains(QStringLiteral("<H1>X</H1>"))) << rotulo->text().toStdString();
        // As plain text the heading is one line of the label's own font, not a large heading.
        EXPECT_LE(rotulo->sizeHint().height(), rotulo->fontMetrics().lineSpacing() * (rotulo->text().count(QLatin1Char('\n')) + 2));
    }
    dialogos->responder(6);
    EXPECT_TRUE(p->close());
}

TEST_F(PrincipalTeste, SemSplashOTemporizadorSoArmaAoFecharOSobre)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-nosplash")});
    EXPECT_TRUE(FormSplashScreen->passosDoUltimoEsmaecimento().isEmpty()) << "never faded in";
    EXPECT_FALSE(p->Timer_para_disparo_das_threads_auxiliares->isActive());
    EXPECT_FALSE(p->PanelOcultoParaBloqueio->isVisible());
    // The About window: the news link shows, a click hides it and arms the timer.
    FormSplashScreen->exibirComoSobre();
    EXPECT_TRUE(FormSplashScreen->lblListaDeNovidades->isVisible());
    EXPECT_EQ(FormSplashScreen->passosDoUltimoEsmaecimento().first(), 5);
    EXPECT_EQ(FormSplashScreen->passosDoUltimoEsmaecimento().last(), 255);
    FormSplashScreen->FormHide();
    EXPECT_TRUE(p->Timer_para_disparo_das_threads_auxiliares->isActive());
}

TEST_F(PrincipalTeste, CliqueNaSplashSoFechaComProgressoCompleto)
{
    TFormSplashScreen splash;
    int fechamentos = 0;
    splash.definirAoEsconder([&] { ++fechamentos; });
    splash.FadeIn();
    splash.ProgressBar1->setValue(50);
    QMouseEvent clique(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&splash, &clique);
    EXPECT_TRUE(splash.isVisible());
    splash.ProgressBar1->setValue(100);
    QApplication::sendEvent(splash.lblVersao, &clique);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(fechamentos, 1);
}

TEST_F(PrincipalTeste, FechamentoGravaEstadoEApagaArquivosTemporarios)
{
    TFormPrincipal *p = iniciar();
    gravarArquivo(QStringLiteral("frases.FRS.UPDATE"), "x");
    gravarArquivo(QStringLiteral("a.tmp"), "x");
    gravarArquivo(QStringLiteral("manter.txt"), "x");
    EXPECT_TRUE(p->close());
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("frases.FRS.UPDATE"))));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("a.tmp"))));
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("manter.txt"))));
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("local.cfg"))));
    EXPECT_TRUE(lerArquivo(QStringLiteral("abas.ini")).contains("Abas_Ocultas="));
    EXPECT_TRUE(log().contains(QStringLiteral(" = VELMORA SENDO ENCERRADO VOLUNTARIAMENTE.")));
}

TEST_F(PrincipalTeste, AjudaDaLinhaDeComandoNaAtivacao)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-help")});
    QEvent ativacao(QEvent::WindowActivate);
    QApplication::sendEvent(p, &ativacao);
    QApplication::processEvents();
    QApplication::sendEvent(p, &ativacao);
    QApplication::processEvents();
    ASSERT_EQ(dialogos->perguntas().size(), 1) << "shown once, then dismissed for good";
    EXPECT_EQ(dialogos->perguntas()[0].texto, Texto_de_Ajuda_da_Linha_de_Comando());
    EXPECT_TRUE(dialogos->perguntas()[0].texto.endsWith(QStringLiteral("\r\nEx: -nome:\"Fulano de Tal\"")));
}

TEST_F(PrincipalTeste, AjudaDaLinhaDeComandoEsperaASplashScreenSair)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-help")});
    ASSERT_NE(FormSplashScreen, nullptr);
    FormSplashScreen->show(); // on top of every window while it shows
    QEvent ativacao(QEvent::WindowActivate);
    QApplication::sendEvent(p, &ativacao);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos->perguntas().isEmpty()) << "never opened behind the splash screen";
    FormSplashScreen->FormHide();
    QApplication::processEvents();
    ASSERT_EQ(dialogos->perguntas().size(), 1) << "shown once the splash screen has gone";
    EXPECT_EQ(dialogos->perguntas()[0].texto, Texto_de_Ajuda_da_Linha_de_Comando());
}

// The default size, centred in the screen's free area; on the test screen (800 pixels wide, narrower
// than the default window) each side is limited to the free area, as a stored size is at start-up,
// and no part of the window lands off the screen.
TEST_F(PrincipalTeste, RestaurarTamanhoOriginal)
{
    TFormPrincipal *p = iniciar();
    const QRect livre = p->screen()->availableGeometry();
    ASSERT_LT(livre.width(), p->Largura_Padrao_da_Janela);
    p->resize(700, 600);
    p->PageControl2->setCurrentIndex(3);
    p->Restaurartamanhooriginaldajanela1->trigger();
    const QRect esperado = Configuracoes::Geometria_na_Tela(QSize(p->Largura_Padrao_da_Janela, p->Altura_Padrao_da_Janela), p->minimumSize(), livre);
    EXPECT_EQ(p->size(), esperado.size());
    EXPECT_EQ(p->pos(), esperado.topLeft());
    EXPECT_TRUE(livre.contains(p->geometry().topLeft()));
    EXPECT_EQ(p->PageControl2->currentIndex(), 3);
    EXPECT_TRUE(p->abaDestacada(3));
}

TEST_F(PrincipalTeste, TamanhoEnormeGuardadoCabeNaTela)
{
    gravarArquivo(QStringLiteral("local.cfg"), "[ConfiguracoesLocais]\r\nLembrarTamanhoDaJanela=true\r\nResolucaoX=100000\r\nResolucaoY=100000\r\n");
    TFormPrincipal *p = iniciar();
    const QRect livre = p->screen()->availableGeometry();
    EXPECT_LE(p->width(), std::max(livre.width(), p->minimumWidth()));
    EXPECT_LE(p->height(), std::max(livre.height(), p->minimumHeight()));
    EXPECT_TRUE(livre.contains(p->geometry().topLeft()));
    EXPECT_TRUE(p->close());
    EXPECT_LE(Configuracoes::ler(Configuracoes::Chave::ResolucaoX).toInt(), std::max(livre.width(), p->minimumWidth()));
}

TEST_F(PrincipalTeste, IndicadorAplicadoFazOFormularioRelerNaPintura)
{
    TFormPrincipal *p = iniciar();
    p->limparIndicadoresDeConfiguracoesAplicadas();
    EXPECT_FALSE(aplicadas("TFormAbdome"));
    TFormularioDeExame *abdome = p->formularioDeExame(QStringLiteral("TFormAbdome"));
    ASSERT_NE(abdome, nullptr);
    abdome->repaint();
    EXPECT_TRUE(aplicadas("TFormAbdome"));
    EXPECT_FALSE(aplicadas("TFormTireoide")) << "a hidden form is not painted";
}

class InstanciaUnicaTeste : public AmbienteDeTeste
{
protected:
    void TearDown() override
    {
        TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
        TextoArquivo::esquecerPastaDeConfiguracoes();
        AmbienteDeTeste::TearDown();
    }
    // The configuration folder the program finds at `caminho` from now on.
    static void configuracoesEm(const QString &caminho)
    {
        TextoArquivo::definirPastaDeConfiguracoes([caminho] { return caminho; });
        TextoArquivo::esquecerPastaDeConfiguracoes();
    }
};

// The lock lies in the account's own state folder below the home the system names for it, never
// where XDG_STATE_HOME points; a second instance does not get it, and a lock left by a run that
// died does not block the next start.
TEST_F(InstanciaUnicaTeste, SegundaInstanciaNaoPegaATravaMasUmaTravaOrfaNaoBloqueia)
{
    const QString arquivo =
        TextoArquivo::caminhoDaPastaFixaDaConta() + QLatin1Char('/') + InstanciaUnica::nomeDoArquivo(QStringLiteral("Teste_Mutex"));
    {
        InstanciaUnica primeira(QStringLiteral("Teste_Mutex"));
        ASSERT_TRUE(primeira.adquirida());
        EXPECT_EQ(primeira.caminho(), arquivo);
        EXPECT_FALSE(primeira.caminho().startsWith(qEnvironmentVariable("XDG_STATE_HOME"))) << primeira.caminho().toStdString();
        InstanciaUnica segunda(QStringLiteral("Teste_Mutex"));
        EXPECT_FALSE(segunda.adquirida());
    }
    // A lock left by a run that died (a process id that does not exist).
    QFile orfa(arquivo);
    ASSERT_TRUE(orfa.open(QIODevice::WriteOnly));
    orfa.write("999999\nVelmora_US\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    orfa.close();
    InstanciaUnica depoisDaQueda(QStringLiteral("Teste_Mutex"));
    EXPECT_TRUE(depoisDaQueda.adquirida());
}

// One lock for each configuration folder, named for the folder's identity: a start that reaches the
// folder by another spelling of its path or through a link to it meets the first start's lock and is
// refused; a start on another configuration folder (another installation) has a lock of its own.
TEST_F(InstanciaUnicaTeste, UmaTravaPorPastaDeConfiguracoesPorQualquerCaminho)
{
    const QString configuracoes = pasta();
    const QString link = m_temp.path() + QStringLiteral("/atalho");
    ASSERT_EQ(::symlink(QFile::encodeName(configuracoes).constData(), QFile::encodeName(link).constData()), 0);
    const QString outra = m_temp.path() + QStringLiteral("/outra/Ostrak/");
    ASSERT_TRUE(QDir().mkpath(outra));
    configuracoesEm(configuracoes);
    const InstanciaUnica primeira(QStringLiteral("Teste_Mutex_Da_Pasta"));
    ASSERT_TRUE(primeira.adquirida());
    const struct {
        const char *nome;
        QString caminho;
        bool mesma;
    } casos[] = {
        {"o mesmo caminho", configuracoes, true},
        {"outra grafia do caminho", m_temp.path() + QStringLiteral("//./Ostrak/../Ostrak"), true},
        {"um link para a pasta", link, true},
        {"outra pasta de configurações", outra, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        configuracoesEm(c.caminho);
        const InstanciaUnica segunda(QStringLiteral("Teste_Mutex_Da_Pasta"));
        EXPECT_EQ(segunda.adquirida(), !c.mesma);
        EXPECT_EQ(segunda.caminho() == primeira.caminho(), c.mesma) << segunda.caminho().toStdString();
    }
}

TEST_F(PrincipalTeste, GerarLaudoNaAbaDoAbdomeEntregaOLaudoNoEditor)
{
    TFormPrincipal *p = iniciar();
    TFormularioDeExame *abdome = p->formularioDeExame(QStringLiteral("TFormAbdome"));
    ASSERT_NE(abdome, nullptr);
    auto *gerar = findByName<QPushButton>(abdome, QStringLiteral("btnGerarLaudo"));
    ASSERT_NE(gerar, nullptr);
    // The gallbladder reminder (on by default) asks first: it was not removed.
    dialogos->responder(7);
    gerar->click();
    EXPECT_EQ(p->WPRichText1->toPlainText(), kLaudoDoAbdomePadrao);
    EXPECT_EQ(p->Ultimo_Tipo_de_Exame, QStringLiteral("ABDOM"));
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("COLECISTECTOMIA?")}) << "the default reset policy asks nothing more";
}

TEST_F(PrincipalTeste, VerificacaoManualDeAtualizacoesEBalaoDaVersaoNova)
{
    TFormPrincipal *p = iniciar();
    ASSERT_NE(Form_Janela_de_Atualizacoes, nullptr) << "a janela de atualizações é criada no início";
    EXPECT_FALSE(Form_Janela_de_Atualizacoes->isVisible());
    ServidorAtualizacoes = QStringLiteral("http://127.0.0.1:1/downloads"); // nobody there
    dialogos->limpar();
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Verificaratualizaes1")));
    EXPECT_EQ(dialogos->textos().value(0),
              QStringLiteral("Não foi possível acessar remotamente o arquivo de informações de versão. Atualização abortada."));
    EXPECT_FALSE(Form_Janela_de_Atualizacoes->isVisible());

    ServicosDoPrincipal::Exibe_Balao(
        QStringLiteral("Foi obtida uma versão nova do Velmora_US, que será instalada automaticamente pelo serviço de atualização."));
    EXPECT_EQ(p->baloesExibidos().last(),
              QStringLiteral("Foi obtida uma versão nova do Velmora_US, que será instalada automaticamente pelo serviço de atualização."));
}

// Start-up reads each settings file from the disk once, for the general settings and for every
// exam's section.
TEST_F(PrincipalTeste, InicioLeCadaArquivoDeConfiguracoesUmaVez)
{
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\n");
    gravarArquivo(QStringLiteral("local.cfg"), "[ConfiguracoesLocais]\r\nLembrarTamanhoDaJanela=true\r\n");
    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=\r\n");
    const QStringList arquivos = {QStringLiteral("Velmora_US.ini"), QStringLiteral("local.cfg"), QStringLiteral("abas.ini")};
    QList<int> antes;
    for (const QString &a : arquivos)
        antes.append(TIniFile::leiturasDoDisco(caminho(a)));
    iniciar();
    for (qsizetype i = 0; i < arquivos.size(); ++i)
        EXPECT_EQ(TIniFile::leiturasDoDisco(caminho(arquivos[i])) - antes[i], 1) << arquivos[i].toStdString();
    EXPECT_EQ(TamanhoDaFonte, QStringLiteral("14"));
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
}

// A settings file that cannot be read (one of 50 MB, a FIFO, a folder, one that is not text):
// the program starts on the built-in settings, says once which file it could not read and why (in
// plain words, the file named once), and leaves the file as it was, also when it ends.
TEST_F(PrincipalTeste, ArquivoDeConfiguracoesIlegivelEhAvisadoUmaVezENaoEhTocado)
{
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    const QString arquivo = caminho(QStringLiteral("Velmora_US.ini"));
    for (const ArquivoIlegivel &c : arquivosIlegiveis()) {
        SCOPED_TRACE(c.nome);
        prepararIlegivel(c, arquivo);
        const QFileInfo antes(arquivo);
        const QByteArray bytes = antes.isFile() && antes.size() < 1024 ? lerArquivo(QStringLiteral("Velmora_US.ini")) : QByteArray();
        dialogos->limpar();
        TFormPrincipal *p = iniciar();
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(TamanhoDaFonte, QStringLiteral("12")) << "the built-in size";
        const QStringList avisos = dialogos->textos().filter(QStringLiteral("Não foi possível ler o arquivo de configurações"));
        ASSERT_EQ(avisos.size(), 1) << dialogos->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(avisos.first().contains(QStringLiteral("\"%1\"").arg(arquivo))) << avisos.first().toStdString();
        EXPECT_TRUE(avisos.first().contains(QString::fromUtf8(c.motivo))) << avisos.first().toStdString();
        // Named once, in plain words: no system words, no byte counts.
        EXPECT_EQ(avisos.first().count(arquivo), 1) << avisos.first().toStdString();
        for (const char *palavra : {"FIFO", "bytes", "comum", "Permission"})
            EXPECT_FALSE(avisos.first().contains(QLatin1String(palavra))) << avisos.first().toStdString();
        EXPECT_TRUE(avisos.first().contains(QStringLiteral("configurações padrão")));
        m_principal.reset();
        const QFileInfo depois(arquivo);
        EXPECT_EQ(depois.size(), antes.size());
        EXPECT_EQ(depois.isDir(), antes.isDir());
        if (!bytes.isEmpty()) {
            EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), bytes);
        }
        EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Velmora_US.ini.danificado"))));
    }
    QFile::remove(arquivo);
    QDir().rmdir(arquivo);
}

// A settings file that a crash left as nothing but zeros (its length reached the disk, its text
// did not) has no settings to read: the start names it in the unreadable-file notice, the
// built-in settings serve, and the physician's next confirmed save keeps it aside whole. Zeros
// after the text are only cut: the text is read and nothing is said.
TEST_F(PrincipalTeste, ArquivoDeConfiguracoesSoDeZerosEhAvisadoEGuardadoNaGravacaoConfirmada)
{
    using C = Configuracoes::Chave;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::definirBuscaDeProxy([](QString *, QString *) { return false; });
    const QByteArray texto = "[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\n";
    const struct {
        const char *nome;
        QString arquivo;
        QByteArray bytes;
        bool avisado;
        C chave;
        const QString *valor;
        QString lido;
        QString gravado;
    } casos[] = {
        {"Velmora_US.ini de 4096 zeros", QStringLiteral("Velmora_US.ini"), QByteArray(4096, '\0'), true, C::TamanhoDaFonte, &TamanhoDaFonte,
         QStringLiteral("12"), QStringLiteral("16")},
        {"local.cfg de 512 zeros", QStringLiteral("local.cfg"), QByteArray(512, '\0'), true, C::Imprimir_com_modo_alternativo,
         &Imprimir_com_modo_alternativo, QStringLiteral("false"), QStringLiteral("true")},
        {"texto seguido de zeros", QStringLiteral("Velmora_US.ini"), texto + QByteArray(4096, '\0'), false, C::TamanhoDaFonte, &TamanhoDaFonte,
         QStringLiteral("14"), QStringLiteral("16")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString &nome : QDir(pasta()).entryList(QDir::Files))
            QFile::remove(caminho(nome));
        // (Without a settings file the first start would open the settings wizard.)
        gravarArquivo(QStringLiteral("Velmora_US.ini"), texto);
        gravarArquivo(c.arquivo, c.bytes);
        // Each case is a start of its own: what the case before noted (its save read the
        // unreadable file once more) is forgotten, as a new process would.
        TIniFile::tomarIlegiveis();
        dialogos->limpar();
        iniciar();
        const QStringList avisos = dialogos->textos().filter(QStringLiteral("Não foi possível ler o arquivo de configurações"));
        if (c.avisado) {
            ASSERT_EQ(avisos.size(), 1) << dialogos->textos().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(avisos.first().contains(QStringLiteral("\"%1\"").arg(caminho(c.arquivo)))) << avisos.first().toStdString();
            EXPECT_TRUE(avisos.first().contains(QStringLiteral("configurações padrão")));
        } else {
            EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(*c.valor, c.lido);

        // What a settings window does when the physician confirms its save.
        {
            TIniFile::SubstituicaoConfirmada confirmada;
            QString erro;
            ASSERT_TRUE(Configuracoes::gravar(c.chave, c.gravado, &erro)) << erro.toStdString();
            confirmada.concluir();
        }
        m_principal.reset();
        const QStringList guardados = QDir(pasta()).entryList({c.arquivo + QStringLiteral(".*.danificado")}, QDir::Files);
        if (c.avisado) {
            ASSERT_EQ(guardados.size(), 1);
            EXPECT_EQ(lerArquivo(guardados.first()), c.bytes) << "kept whole";
        } else {
            EXPECT_TRUE(guardados.isEmpty()) << guardados.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_FALSE(lerArquivo(c.arquivo).contains('\0'));
        EXPECT_EQ(Configuracoes::ler(c.chave), c.gravado);
    }
}
