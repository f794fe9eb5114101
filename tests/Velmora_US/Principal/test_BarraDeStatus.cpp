#include "AmbienteDeTeste.h"
#include "Comum/AberturaExterna.h"
#include "Comum/AvisoNaBarraDeStatus.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/BarraDeStatus.h"
#include "Principal/EventosDoAplicativo.h"

#include <QImage>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QToolButton>

class BarraDeStatusTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        AberturaExterna::definir([this](const QUrl &u) {
            abertos.append(u.toString());
            return true;
        });
        ServicosDoPrincipal::definirEncerramento([this] { ++encerramentos; });
        barra = std::make_unique<TBarraDeStatus>();
        for (auto *&b : botoes)
            b = new QToolButton;
        progresso = new QProgressBar;
        barra->hospedar(botoes[0], botoes[1], botoes[2], progresso);
        barra->resize(1002, 22);
        barra->show();
        AvisoNaBarraDeStatus::publicar(QString(), QString());
    }
    void TearDown() override
    {
        barra.reset();
        AberturaExterna::definir({});
        ServicosDoPrincipal::definirEncerramento({});
        TApplicationEvents::definirTeclado({});
        AvisoNaBarraDeStatus::publicar(QString(), QString());
        AmbienteDeTeste::TearDown();
    }

    // Pixels of pure red inside a rectangle of the drawn bar.
    int pixelsVermelhos(const QRect &r)
    {
        const QImage imagem = barra->grab().toImage();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (imagem.pixelColor(x, y) == QColor(255, 0, 0))
                    ++n;
        return n;
    }
    QString log() const { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); }

    std::unique_ptr<TBarraDeStatus> barra;
    QToolButton *botoes[3];
    QProgressBar *progresso;
    QStringList abertos;
    int encerramentos = 0;
};

TEST_F(BarraDeStatusTeste, QuatroPaineisComOsBotoesEABarraDeProgresso)
{
    EXPECT_EQ(barra->objectName(), QStringLiteral("StatusBar1"));
    const QList<QRect> esperados = {{0, 1, 60, 20}, {60, 1, 95, 20}, {155, 1, 575, 20}, {730, 1, 272, 20}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(barra->retanguloDoPainel(i), esperados[i]) << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(botoes[i]->parentWidget(), barra.get());
        EXPECT_EQ(botoes[i]->geometry(), QRect(20 * i, 1, 20, 20)) << i;
    }
    EXPECT_EQ(progresso->geometry(), QRect(730, 1, 257, 20)) << "the last panel's width less 15";
    barra->resize(700, 22);
    EXPECT_EQ(barra->retanguloDoPainel(3).width(), 50) << "never narrower than its own width";
}

TEST_F(BarraDeStatusTeste, SoOAvisoDeAtualizacaoEhDesenhadoEmVermelhoENegrito)
{
    const QRect painel2 = barra->retanguloDoPainel(2);
    AvisoNaBarraDeStatus::publicar(QStringLiteral("Uma outra mensagem qualquer"), QString());
    EXPECT_FALSE(TBarraDeStatus::exibeAvisoDeAtualizacao());
    EXPECT_EQ(pixelsVermelhos(painel2), 0);
    AvisoNaBarraDeStatus::publicarAvisoDeAtualizacao(QStringLiteral("https://exemplo.com.br/downloads/"));
    EXPECT_EQ(Texto_da_StatusBar, QStringLiteral("Existe uma atualização disponível. Clique aqui para baixá-la e instalá-la."));
    EXPECT_TRUE(TBarraDeStatus::exibeAvisoDeAtualizacao());
    EXPECT_GT(pixelsVermelhos(painel2), 20);
    EXPECT_EQ(pixelsVermelhos(barra->retanguloDoPainel(1)), 0);
}

TEST_F(BarraDeStatusTeste, PublicarDeOutraThreadMudaOTextoNaThreadDaInterface)
{
    QThread *t = QThread::create([] { AvisoNaBarraDeStatus::publicarAvisoDeAtualizacao(QStringLiteral("https://exemplo.com.br/d/")); });
    t->start();
    t->wait();
    delete t;
    EXPECT_TRUE(Texto_da_StatusBar.isEmpty()) << "not written from the other thread";
    QCoreApplication::processEvents();
    EXPECT_TRUE(TBarraDeStatus::exibeAvisoDeAtualizacao());
    EXPECT_EQ(URL_Para_Download, QStringLiteral("https://exemplo.com.br/d/"));
}

TEST_F(BarraDeStatusTeste, CliqueSegueOAvisoSoParaUmEnderecoWeb)
{
    struct Caso {
        QString texto, url;
        QString aberto; // empty: nothing opened
        QString caixa; // empty: no box
    };
    const QString aviso = AvisoNaBarraDeStatus::textoDoAvisoDeAtualizacao();
    const QString encerrando = QStringLiteral("O Velmora será encerrado para permitir que você faça a atualização.");
    const QString falhou = QStringLiteral("O download da atualização falhou.");
    const QList<Caso> casos = {
        {aviso, QStringLiteral("https://exemplo.com.br/downloads/"), QStringLiteral("https://exemplo.com.br/downloads/Instala_Velmora_US.deb"),
         encerrando},
        {aviso, QStringLiteral("http://10.0.0.5/velmora/"), QStringLiteral("http://10.0.0.5/velmora/Instala_Velmora_US.deb"), encerrando},
        {aviso, QStringLiteral("\\\\servidor\\velmora\\"), QString(), falhou},
        {aviso, QStringLiteral("/mnt/servidor/velmora/"), QString(), falhou},
        {aviso, QStringLiteral("file:///tmp/"), QString(), falhou},
        {aviso, QStringLiteral("https://exemplo.com.br/a b/"), QString(), falhou},
        {aviso, QStringLiteral("https://usuario:senha@exemplo.com.br/"), QString(), falhou},
        {QStringLiteral("Outra mensagem"), QStringLiteral("https://exemplo.com.br/"), QString(), QString()},
    };
    for (const Caso &c : casos) {
        abertos.clear();
        dialogos->limpar();
        encerramentos = 0;
        AvisoNaBarraDeStatus::publicar(c.texto, c.url);
        QTest::mouseClick(barra.get(), Qt::LeftButton, {}, barra->retanguloDoPainel(2).center());
        EXPECT_EQ(abertos, c.aberto.isEmpty() ? QStringList() : QStringList{c.aberto}) << c.url.toStdString();
        EXPECT_EQ(dialogos->textos(), c.caixa.isEmpty() ? QStringList() : QStringList{c.caixa}) << c.url.toStdString();
        EXPECT_EQ(encerramentos, c.caixa == encerrando ? 1 : 0) << c.url.toStdString();
    }
    EXPECT_EQ(log().count(QStringLiteral(" = VELMORA SENDO ENCERRADO VOLUNTARIAMENTE.")), 2);
}

TEST_F(BarraDeStatusTeste, EmModoPluginOCliqueFechaPelaPerguntaDaJanelaPrincipal)
{
    // A study opened by the RIS is never ended without its hand-back: the click closes the main
    // window as its close box does.
    int fechamentos = 0;
    ServicosDoPrincipal::JanelaPrincipal janela;
    janela.modoPlugin = [] { return true; };
    janela.fechar = [&] { ++fechamentos; };
    ServicosDoPrincipal::definirJanelaPrincipal(janela);
    encerramentos = 0;
    AvisoNaBarraDeStatus::publicar(AvisoNaBarraDeStatus::textoDoAvisoDeAtualizacao(), QStringLiteral("https://exemplo.com.br/d/"));
    QTest::mouseClick(barra.get(), Qt::LeftButton, {}, barra->retanguloDoPainel(2).center());
    ServicosDoPrincipal::definirJanelaPrincipal({});
    EXPECT_EQ(fechamentos, 1);
    EXPECT_EQ(encerramentos, 0);
}

TEST_F(BarraDeStatusTeste, AberturaDaAtualizacaoPodeSerSubstituida)
{
    QString recebido;
    AvisoNaBarraDeStatus::definirAbertura([&](const QString &endereco) {
        recebido = endereco;
        return false;
    });
    AvisoNaBarraDeStatus::publicarAvisoDeAtualizacao(QStringLiteral("\\\\servidor\\velmora\\"));
    barra->StatusBar1Click();
    AvisoNaBarraDeStatus::definirAbertura({});
    EXPECT_EQ(recebido, QStringLiteral("\\\\servidor\\velmora\\Instala_Velmora_US.deb"));
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("O download da atualização falhou.")});
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(BarraDeStatusTeste, DuploCliqueComTeclasMostraOTempoOuTestaOsErros)
{
    QSet<int> teclas;
    TApplicationEvents::definirTeclado([&](int t) { return teclas.contains(t); });
    const auto duploClique = [&] { QTest::mouseDClick(barra.get(), Qt::LeftButton, {}, QPoint(300, 10)); };

    duploClique();
    teclas = {Qt::Key_Tab};
    duploClique();
    EXPECT_TRUE(dialogos->textos().isEmpty());

    teclas = {Qt::Key_Tab, Qt::Key_Shift};
    duploClique();
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^O Velmora está em execução há \\d{1,3}(\\.\\d{3})*,\\d segundos$"))
                    .match(dialogos->textos()[0])
                    .hasMatch())
        << dialogos->textos()[0].toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("relatório de falhas")));

    teclas = {Qt::Key_Tab, Qt::Key_Shift, Qt::Key_Control};
    duploClique();
    EXPECT_EQ(dialogos->textos().size(), 2) << "the uptime first, then the test error";
    EXPECT_TRUE(log().contains(QStringLiteral(" = Erro: Erro para teste da ferramenta de relatório de falhas.")));
}
