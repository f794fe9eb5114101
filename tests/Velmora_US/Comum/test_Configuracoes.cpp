#include "AmbienteDeTeste.h"
#include "Comum/Configuracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "TntLXCryptoUtils.h"

#include <QDir>
#include <QStandardPaths>

#include <atomic>
#include <thread>

using Configuracoes::Chave;

class ConfiguracoesTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        recomecar();
    }
    void TearDown() override
    {
        Configuracoes::reiniciar();
        AmbienteDeTeste::TearDown();
    }

    // Start-of-run state, with the program named as installed and a system without proxy
    // unless m_proxyDoSistema says otherwise.
    void recomecar()
    {
        Configuracoes::reiniciar();
        Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
        Configuracoes::definirBuscaDeProxy([this](QString *endereco, QString *porta) {
            if (m_proxyDoSistema.first.isEmpty())
                return false;
            *endereco = m_proxyDoSistema.first;
            *porta = m_proxyDoSistema.second;
            return true;
        });
    }
    // Empties the configuration folder and starts again.
    void pastaVazia()
    {
        QDir pasta(m_pasta);
        for (const QString &f : pasta.entryList(QDir::Files))
            pasta.remove(f);
        recomecar();
    }
    Configuracoes::TamanhoDaJanela lerComoNaCriacao()
    {
        const auto t = Configuracoes::RestauraConfiguracoesLocais(1002, 690);
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        return t;
    }
    QString log() const { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); }

    std::pair<QString, QString> m_proxyDoSistema;
};

namespace {

QString linha(const Configuracoes::Item &i, const QString &valor)
{
    return Configuracoes::nomeDoArquivo(i.arquivo) + QLatin1Char('|') + i.secaoTexto() + QLatin1Char('|') + i.nomeTexto() + QLatin1Char('=') + valor;
}

} // namespace

TEST_F(ConfiguracoesTeste, PastaNovaLeOsPadroesDaTabelaInteira)
{
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QStringList esperado = QStringLiteral("Velmora_US.ini|ConfiguracoesGerais|NomeDaFonte=Calibri\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|EspacamentoEntreLinhas=276\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TamanhoDaFonte=12\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|NomeDaFonteTitulo=Calibri\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TamanhoDaFonteTitulo=12\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|ConclusaoPreferida=Conclusão\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|ConclusaoMaiusculas=true\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|ConclusaoNegrito=true\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TextoDaConclusaoEmNegrito=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TextoDaConclusaoEmMaiusculas=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TituloCentralizado=true\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TituloNegrito=true\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TituloItalico=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TituloSublinhado=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TituloMaiusculas=true\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|LaudoEmItalico=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|ConclusaoDoisPontos=true\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|Conclusao_dentro_de_Tabela=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TerminologiaPreferidaEcogenicidade=anecogênico\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|CorDaConclusaoEmRGB=0\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|CorDoLaudoEmRGB=0\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|CorDoTituloEmRGB=0\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|IniciarParagrafosComTab=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|CopiarEmHTML=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|CodificacaoHTML=Unicode\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|PreVizualizarLaudo=true\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|UnidadeAUsarNosFormularios=mm\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|UnidadeAUsarParaVolumes=cm3\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|TextoJustificado=true\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|AtivarRodaDoMouseNosControlesNumericos=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|UsarRTFLineAoInvesDePar=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|VelmoraEmModoParalelo=true\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|ConfigReiniciarFormulario=manual\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|Inserir_Tags_no_Laudo=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|AssinaturaIncluir=false\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|MedicoSelecionadoIndex=-1\n"
                                                "Velmora_US.ini|ConfiguracoesGerais|FraseAssinatura=Médico responsável:\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|InserirCabecalhosNosLaudos=false\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|ExibirPreviaDeImpressao=true\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|OrganizacaoDePastas=1\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|FormatoNomeDoArquivoDeLaudo=data_titulo\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|SolicitarIdentificador=sim_no_final\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|PastaDefaultParaGravacaoDeLaudos=<documentos>/Velmora\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|Margem_Esquerda_Padrao=3,0\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|Margem_Direita_Padrao=3,0\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|Margem_Inferior_Padrao=2,5\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|Margem_Superior_Padrao=2,5\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|Largura_de_Pagina_Padrao=21\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|Altura_de_Pagina_Padrao=29,7\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|Margem_de_Cabecalho_Padrao=1,25\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|Margem_de_Rodape_Padrao=1,25\n"
                                                "Velmora_US.ini|ConfiguracoesEditorDeLaudos|FormatoDeArquivoDosLaudos=rtf\n"
                                                "Velmora_US.ini|ConfiguracoesInternet|Usar_Servidor_Proxy=auto\n"
                                                "Velmora_US.ini|ConfiguracoesInternet|TipoDeProxy=HTTP Proxy\n"
                                                "Velmora_US.ini|ConfiguracoesInternet|EnderecoDoServidorProxy=\n"
                                                "Velmora_US.ini|ConfiguracoesInternet|Porta_do_Servidor_Proxy=\n"
                                                "Velmora_US.ini|ConfiguracoesInternet|UsuarioDoServidorProxy=\n"
                                                "Velmora_US.ini|ConfiguracoesInternet|Usuario_Do_Servidor_Proxy=\n"
                                                "Velmora_US.ini|ConfiguracoesInternet|SenhaDoServidorProxy=\n"
                                                "Velmora_US.ini|ConfiguracoesInternet|Senha_Do_Servidor_Proxy=\n"
                                                "Velmora_US.ini|ConfiguracoesAvancadas|ServidorAtualizacoes=\n"
                                                "Velmora_US.ini|ConfiguracoesAvancadas|ServidorConfiguracoes=\n"
                                                "Velmora_US.ini|ConfiguracoesAvancadas|RestringirConfiguracoesAoUsuarioVelmora=false\n"
                                                "Velmora_US.ini|ConfiguracoesAvancadas|RestringirConfiguracoesAosAdminstradores=false\n"
                                                "Velmora_US.ini|ConfiguracoesAvancadas|AtivarAtualizacoesAutomaticas_de_Configuracoes=false\n"
                                                "Velmora_US_update.ini|ConfiguracoesAvancadas|AtivarAtualizacoesAutomaticas_do_Aplicativo=true\n"
                                                "local.cfg|ConfiguracoesLocais|AtualizacaoAutomaticas_de_Configuracoes=false\n"
                                                "local.cfg|ConfiguracoesLocais|LembrarTamanhoDaJanela=true\n"
                                                "local.cfg|ConfiguracoesLocais|Imprimir_com_modo_alternativo=false\n"
                                                "local.cfg|ConfiguracoesLocais|Ultimo_Servidor_de_Configuracoes_Valido=\n"
                                                "local.cfg|ConfiguracoesLocais|ResolucaoX=\n"
                                                "local.cfg|ConfiguracoesLocais|ResolucaoY=\n"
                                                "abas.ini|Configuracoes_Abas|Abas_Ocultas=")
                                     .replace(QStringLiteral("<documentos>"), documentos)
                                     .split(QLatin1Char('\n'));

    const auto tamanho = lerComoNaCriacao();

    QStringList padroes, lidos;
    const auto copia = Configuracoes::instantaneo();
    for (const auto &i : Configuracoes::tabela()) {
        padroes << linha(i, i.padrao());
        lidos << linha(i, copia->valor(i.chave));
        if (i.global) {
            EXPECT_EQ(*i.global, copia->valor(i.chave)) << i.nome;
        }
    }
    EXPECT_EQ(padroes, esperado);
    EXPECT_EQ(lidos, esperado);

    EXPECT_EQ(Indice_de_Divisao_mm_ou_cm, 10.0);
    EXPECT_EQ(Indice_de_Divisao_mm_ou_cm_para_volumes, 1000);
    EXPECT_EQ(Indice_de_Divisao_mm_ou_cm_para_indice_esplenico, 100);
    EXPECT_EQ(Indice_de_Reinicializacao_de_Valores_mm_ou_cm, 10);
    EXPECT_EQ(Alinhamento_do_Titulo, QStringLiteral("\\qc"));
    EXPECT_EQ(Alinhamento_do_Texto, QStringLiteral("\\qj"));
    EXPECT_EQ(Usuario_Do_Servidor_Proxy, QString());
    EXPECT_FALSE(tamanho.maximizada);
    EXPECT_EQ(std::make_pair(tamanho.largura, tamanho.altura), std::make_pair(1002, 690));
    EXPECT_TRUE(QDir(m_pasta).entryList(QDir::Files).isEmpty()) << "reading writes no file";
}

TEST_F(ConfiguracoesTeste, CadaChaveGravadaVoltaNaLeituraExatamenteComoEstava)
{
    QList<std::pair<Chave, QString>> valores;
    for (const auto &i : Configuracoes::tabela())
        valores.append({i.chave, QStringLiteral("%1 Ç,0 TRUE").arg(i.nomeTexto())});
    auto trocar = [&](Chave c, const QString &v) {
        for (auto &p : valores)
            if (p.first == c)
                p.second = v;
    };
    trocar(Chave::Usar_Servidor_Proxy, QStringLiteral("true")); // keeps the stored host and port
    trocar(Chave::LembrarTamanhoDaJanela, QStringLiteral("true"));
    trocar(Chave::ResolucaoX, QStringLiteral("800"));
    trocar(Chave::ResolucaoY, QStringLiteral("600"));
    trocar(Chave::UsuarioDoServidorProxy, QString());
    trocar(Chave::SenhaDoServidorProxy, QString());
    trocar(Chave::Usuario_Do_Servidor_Proxy, Configuracoes::cifrarCredencial(QStringLiteral("usuário ç")));
    trocar(Chave::Senha_Do_Servidor_Proxy, Configuracoes::cifrarCredencial(QStringLiteral("s3nh@=ã")));
    trocar(Chave::Margem_Esquerda_Padrao, QStringLiteral("3,00"));
    trocar(Chave::EspacamentoEntreLinhas, QStringLiteral("360")); // goes into the RTF as a number
    QString erro;
    ASSERT_TRUE(Configuracoes::gravar(valores, &erro)) << erro.toStdString();

    const auto tamanho = lerComoNaCriacao();

    for (const auto &[chave, valor] : valores) {
        const auto &i = Configuracoes::item(chave);
        EXPECT_EQ(Configuracoes::ler(chave), valor) << i.nome;
        if (i.global) {
            EXPECT_EQ(*i.global, valor) << i.nome;
        }
    }
    EXPECT_EQ(Usuario_Do_Servidor_Proxy, QStringLiteral("usuário ç"));
    EXPECT_EQ(Senha_Do_Servidor_Proxy, QStringLiteral("s3nh@=ã"));
    EXPECT_EQ(Configuracoes::instantaneo()->senhaDoProxy, QStringLiteral("s3nh@=ã"));
    EXPECT_EQ(Configuracoes::instantaneo()->numero(Chave::Margem_Esquerda_Padrao), 3.0);
    EXPECT_EQ(std::make_pair(tamanho.largura, tamanho.altura), std::make_pair(800, 600));
    EXPECT_FALSE(log().contains(QStringLiteral("Erro")));
}

TEST_F(ConfiguracoesTeste, ChaveAposentadaSoLigaAAtualizacaoLocalComTrueExato)
{
    struct Caso {
        const char *aposentada; // null: key absent
        const char *local;
        const char *esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {"true", "false", "true"},
        {"deprecated", "false", "false"},
        {"TRUE", "false", "false"},
        {"false", "true", "true"},
        {nullptr, "true", "true"},
    };
    // clang-format on
    for (const Caso &c : casos) {
        pastaVazia();
        if (c.aposentada) {
            ASSERT_TRUE(Configuracoes::gravar(Chave::AtivarAtualizacoesAutomaticas_de_Configuracoes, QString::fromLatin1(c.aposentada)));
        }
        ASSERT_TRUE(Configuracoes::gravar(Chave::AtualizacaoAutomaticas_de_Configuracoes, QString::fromLatin1(c.local)));
        lerComoNaCriacao();
        EXPECT_EQ(AtualizacaoAutomaticas_de_Configuracoes, QString::fromLatin1(c.esperado))
            << (c.aposentada ? c.aposentada : "(ausente)") << " / " << c.local;
        EXPECT_EQ(Configuracoes::ler(Chave::AtualizacaoAutomaticas_de_Configuracoes), QString::fromLatin1(c.local)) << "the rule changes memory only";
    }

    // Reading the settings file does not read the local machine state.
    pastaVazia();
    ASSERT_TRUE(Configuracoes::gravar(Chave::AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("true")));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(AtualizacaoAutomaticas_de_Configuracoes, QString());
}

TEST_F(ConfiguracoesTeste, ArquivosWindows1252IncompletosOuComOutraCaixaNaoPerdemNada)
{
    struct Caso {
        const char *arquivo;
        QByteArray conteudo;
        Chave chave;
        QString esperado;
    };
    const QByteArray em1252 = "[ConfiguracoesGerais]\r\nConclusaoPreferida=Impress\xe3o Diagn\xf3stica\r\n"
                              "FraseAssinatura=M\xe9"
                              "dico respons\xe1vel:\r\n[ConfiguracoesAvancadas]\r\n"
                              "ServidorAtualizacoes=\\\\servidor\\atualiza\xe7\xf5"
                              "es\r\n";
    const QByteArray cortadoNoCaractere = "[ConfiguracoesGerais]\r\nConclusaoPreferida=Opini\xc3\xa3o\r\n"
                                          "NomeDaFonte=Times New Roman\r\nTerminologiaPreferidaEcogenicidade=anec\xc3";
    const QByteArray cortadoNaSecao = "[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\n[ConfiguracoesEdit";
    const Caso casos[] = {
        {"VELMORA_US.INI", em1252, Chave::ConclusaoPreferida, QStringLiteral("Impressão Diagnóstica")},
        {"VELMORA_US.INI", em1252, Chave::FraseAssinatura, QStringLiteral("Médico responsável:")},
        {"VELMORA_US.INI", em1252, Chave::ServidorAtualizacoes, QStringLiteral("\\\\servidor\\atualizações")},
        {"VELMORA_US.INI", em1252, Chave::NomeDaFonte, QStringLiteral("Calibri")},
        {"Velmora_US.ini", cortadoNoCaractere, Chave::ConclusaoPreferida, QStringLiteral("Opinião")},
        {"Velmora_US.ini", cortadoNoCaractere, Chave::NomeDaFonte, QStringLiteral("Times New Roman")},
        {"Velmora_US.ini", cortadoNoCaractere, Chave::TerminologiaPreferidaEcogenicidade, QStringLiteral("anec")},
        {"Velmora_US.ini", cortadoNoCaractere, Chave::TamanhoDaFonte, QStringLiteral("12")},
        {"Velmora_US.ini", cortadoNaSecao, Chave::TamanhoDaFonte, QStringLiteral("14")},
        {"Velmora_US.ini", cortadoNaSecao, Chave::Margem_Esquerda_Padrao, QStringLiteral("3,0")},
        {"Velmora_US.ini", "", Chave::UnidadeAUsarParaVolumes, QStringLiteral("cm3")},
        {"Velmora_US.ini", "[ConfiguracoesGerais]\r\nNomeDaFonte=\r\n", Chave::NomeDaFonte, QString()},
        {"velmora_us_UPDATE.ini", "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=TRUE\r\n",
         Chave::AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("TRUE")},
        {"Velmora_US_update.ini", "", Chave::AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("true")},
        {"abas.INI", "[configuracoes_abas]\r\nabas_ocultas=*abdome**mamas\r\n", Chave::Abas_Ocultas, QStringLiteral("*abdome**mamas")},
    };
    for (const Caso &c : casos) {
        pastaVazia();
        gravarArquivo(QString::fromLatin1(c.arquivo), c.conteudo);
        lerComoNaCriacao();
        EXPECT_EQ(Configuracoes::instantaneo()->valor(c.chave), c.esperado) << c.arquivo << " " << Configuracoes::item(c.chave).nome;
    }

    // A write into the Windows-1252 file keeps every other line and the file's own name.
    pastaVazia();
    gravarArquivo(QStringLiteral("VELMORA_US.INI"), em1252);
    ASSERT_TRUE(Configuracoes::gravar(Chave::NomeDaFonte, QStringLiteral("Arial")));
    EXPECT_EQ(QDir(m_pasta).entryList(QDir::Files), QStringList{QStringLiteral("VELMORA_US.INI")});
    EXPECT_EQ(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_US.INI"))),
              QStringLiteral("[ConfiguracoesGerais]\r\nConclusaoPreferida=Impressão Diagnóstica\r\n"
                             "FraseAssinatura=Médico responsável:\r\nNomeDaFonte=Arial\r\n[ConfiguracoesAvancadas]\r\n"
                             "ServidorAtualizacoes=\\\\servidor\\atualizações\r\n"));
}

TEST_F(ConfiguracoesTeste, ValoresDerivados)
{
    struct Caso {
        const char *unidade, *tituloCentralizado, *textoJustificado;
        double divisor;
        int volumes, esplenico, reinicializacao;
        const char *titulo, *texto;
    };
    // clang-format off
    const Caso casos[] = {
        {"cm", "false", "false", 1.0, 1, 1, 1, "\\ql", "\\ql"},
        {"CM", "nao", "", 10.0, 1000, 100, 10, "\\qc", "\\qj"},
        {"", "FALSE", "true", 10.0, 1000, 100, 10, "\\qc", "\\qj"},
        {"mm", "true", "false", 10.0, 1000, 100, 10, "\\qc", "\\ql"},
        {" cm", "false ", "nao", 1.0, 1, 1, 1, "\\ql", "\\qj"},  // the INI reader drops blanks around a value
    };
    // clang-format on
    for (const Caso &c : casos) {
        pastaVazia();
        gravarArquivo(QStringLiteral("Velmora_US.ini"),
                      QStringLiteral("[ConfiguracoesGerais]\r\nUnidadeAUsarNosFormularios=%1\r\nTituloCentralizado=%2\r\n"
                                     "TextoJustificado=%3\r\n")
                          .arg(QString::fromLatin1(c.unidade), QString::fromLatin1(c.tituloCentralizado), QString::fromLatin1(c.textoJustificado))
                          .toUtf8());
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        const auto copia = Configuracoes::instantaneo();
        const std::string caso = std::string(c.unidade) + "/" + c.tituloCentralizado + "/" + c.textoJustificado;
        EXPECT_EQ(Indice_de_Divisao_mm_ou_cm, c.divisor) << caso;
        EXPECT_EQ(Indice_de_Divisao_mm_ou_cm_para_volumes, c.volumes) << caso;
        EXPECT_EQ(Indice_de_Divisao_mm_ou_cm_para_indice_esplenico, c.esplenico) << caso;
        EXPECT_EQ(Indice_de_Reinicializacao_de_Valores_mm_ou_cm, c.reinicializacao) << caso;
        EXPECT_EQ(Alinhamento_do_Titulo, QString::fromLatin1(c.titulo)) << caso;
        EXPECT_EQ(Alinhamento_do_Texto, QString::fromLatin1(c.texto)) << caso;
        EXPECT_EQ(copia->Indice_de_Divisao_mm_ou_cm_para_volumes, c.volumes) << caso;
        EXPECT_EQ(copia->Alinhamento_do_Titulo, QString::fromLatin1(c.titulo)) << caso;
    }
}

TEST_F(ConfiguracoesTeste, CredenciaisFormaAntigaPrevaleceEFalhaFicaVaziaNoLog)
{
    struct Caso {
        QString antiga, atual, esperado;
        bool erroNoLog;
    };
    // "11kRhcX6aS8=" is "operador" in the older form under the built-in key text.
    const Caso casos[] = {
        {QStringLiteral("11kRhcX6aS8="), Configuracoes::cifrarCredencial(QStringLiteral("outro")), QStringLiteral("operador"), false},
        {QString(), Configuracoes::cifrarCredencial(QStringLiteral("usuário")), QStringLiteral("usuário"), false},
        {QString(), QString(), QString(), false},
        {QString(), QStringLiteral("AAAA"), QString(), true},
        {QString(), CrossLanguageEncrypt(QStringLiteral("segredo"), QStringLiteral("outra frase")), QString(), true},
        {QStringLiteral("###"), Configuracoes::cifrarCredencial(QStringLiteral("x")), QString(), true},
    };
    for (const bool senha : {false, true}) {
        for (const Caso &c : casos) {
            pastaVazia();
            ASSERT_TRUE(Configuracoes::gravar({{senha ? Chave::SenhaDoServidorProxy : Chave::UsuarioDoServidorProxy, c.antiga},
                                               {senha ? Chave::Senha_Do_Servidor_Proxy : Chave::Usuario_Do_Servidor_Proxy, c.atual},
                                               {Chave::AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("false")},
                                               {Chave::Abas_Ocultas, QStringLiteral("*mamas")}}));
            ASSERT_NO_THROW(lerComoNaCriacao());
            const QString lido = senha ? Senha_Do_Servidor_Proxy : Usuario_Do_Servidor_Proxy;
            const std::string caso = (senha ? "senha: " : "usuário: ") + c.antiga.toStdString() + " / " + c.atual.toStdString();
            EXPECT_EQ(lido, c.esperado) << caso;
            EXPECT_EQ(log().contains(QStringLiteral("Erro: ")), c.erroNoLog) << caso;
            for (const QString &segredo : {c.antiga, c.atual, c.esperado, QStringLiteral("segredo")})
                if (!segredo.isEmpty()) {
                    EXPECT_FALSE(log().contains(segredo)) << "a credential reached the log: " << caso;
                }
            // The read went on after the failure.
            EXPECT_EQ(AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("false")) << caso;
            EXPECT_EQ(Lista_de_Abas_Ocultas, QStringLiteral("*mamas")) << caso;
        }
    }
}

TEST_F(ConfiguracoesTeste, ProxyConformeOModo)
{
    struct Caso {
        const char *modo;
        std::pair<QString, QString> doSistema;
        QString endereco, porta;
    };
    const std::pair<QString, QString> nenhum;
    const std::pair<QString, QString> doSistema{QStringLiteral("proxy.lan"), QStringLiteral("3128")};
    const Caso casos[] = {
        {"false", doSistema, QString(), QString()},
        {"auto", doSistema, QStringLiteral("proxy.lan"), QStringLiteral("3128")},
        {"auto", nenhum, QString(), QString()},
        {"true", doSistema, QStringLiteral("guardado.lan"), QStringLiteral("8080")},
        {"AUTO", doSistema, QStringLiteral("guardado.lan"), QStringLiteral("8080")},
        {"", doSistema, QStringLiteral("guardado.lan"), QStringLiteral("8080")},
    };
    for (const Caso &c : casos) {
        pastaVazia();
        m_proxyDoSistema = c.doSistema;
        ASSERT_TRUE(Configuracoes::gravar({{Chave::Usar_Servidor_Proxy, QString::fromLatin1(c.modo)},
                                           {Chave::EnderecoDoServidorProxy, QStringLiteral("guardado.lan")},
                                           {Chave::Porta_do_Servidor_Proxy, QStringLiteral("8080")}}));
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(EnderecoDoServidorProxy, c.endereco) << c.modo;
        EXPECT_EQ(Porta_do_Servidor_Proxy, c.porta) << c.modo;
        EXPECT_EQ(Configuracoes::ler(Chave::EnderecoDoServidorProxy), QStringLiteral("guardado.lan")) << "the file keeps its value";
    }

    // Without the test's stand-in the system's own setting is asked: here the http_proxy variable.
    {
        const QByteArray antes = qgetenv("http_proxy");
        qputenv("http_proxy", "http://proxy.env:3128/");
        Configuracoes::definirBuscaDeProxy({});
        QString e, p;
        EXPECT_TRUE(Configuracoes::Obtem_Proxy_do_Sistema(&e, &p));
        EXPECT_EQ(e, QStringLiteral("proxy.env"));
        EXPECT_EQ(p, QStringLiteral("3128"));
        if (antes.isNull())
            qunsetenv("http_proxy");
        else
            qputenv("http_proxy", antes);
    }

    // The http_proxy forms that the system fallback reads.
    const std::tuple<QString, bool, QString, QString> textos[] = {
        {QStringLiteral("http://usuario:senha@proxy.lan:3128/"), true, QStringLiteral("proxy.lan"), QStringLiteral("3128")},
        {QStringLiteral("proxy.lan:8081"), true, QStringLiteral("proxy.lan"), QStringLiteral("8081")},
        {QStringLiteral("http://proxy.lan"), true, QStringLiteral("proxy.lan"), QStringLiteral("8080")},
        {QStringLiteral("socks5://10.0.0.1"), true, QStringLiteral("10.0.0.1"), QStringLiteral("1080")},
        {QStringLiteral("  "), false, QString(), QString()},
        {QStringLiteral("http://:3128"), false, QString(), QString()},
    };
    for (const auto &[texto, acha, endereco, porta] : textos) {
        QString e, p;
        EXPECT_EQ(Configuracoes::proxyDeTexto(texto, &e, &p), acha) << texto.toStdString();
        EXPECT_EQ(e, endereco) << texto.toStdString();
        EXPECT_EQ(p, porta) << texto.toStdString();
    }
}

TEST_F(ConfiguracoesTeste, TamanhoDaJanelaRestauradoEGravado)
{
    struct Caso {
        const char *lembrar;
        const char *x, *y; // null: key absent
        bool maximizada;
        int largura, altura;
    };
    const Caso casos[] = {
        {"true", "maximizado", "maximizado", true, 1002, 690},
        {"true", "800", "maximizado", false, 800, 690},
        {"true", "800", "600", false, 800, 600},
        {"false", "800", "600", false, 1002, 690},
        {"TRUE", "800", "600", false, 1002, 690},
        {"true", nullptr, nullptr, false, 1002, 690},
        {"true", "abc", "-5", false, 1002, 690},
        {"true", "0", "700", false, 1002, 700},
    };
    for (const Caso &c : casos) {
        pastaVazia();
        QByteArray local = QByteArray("[ConfiguracoesLocais]\r\nLembrarTamanhoDaJanela=") + c.lembrar + "\r\n";
        if (c.x)
            local += QByteArray("ResolucaoX=") + c.x + "\r\nResolucaoY=" + c.y + "\r\n";
        gravarArquivo(QStringLiteral("local.cfg"), local);
        const auto t = Configuracoes::RestauraConfiguracoesLocais(1002, 690);
        const std::string caso = std::string(c.lembrar) + " " + (c.x ? c.x : "-") + " x " + (c.y ? c.y : "-");
        EXPECT_EQ(t.maximizada, c.maximizada) << caso;
        EXPECT_EQ(t.largura, c.largura) << caso;
        EXPECT_EQ(t.altura, c.altura) << caso;
    }

    // Writing touches only its own keys: the comment, a foreign key and a foreign section stay.
    pastaVazia();
    gravarArquivo(QStringLiteral("local.cfg"),
                  "; m\xe1quina da recep\xe7\xe3o\r\n[ConfiguracoesLocais]\r\nLembrarTamanhoDaJanela=false\r\nOutra=1\r\n\r\n"
                  "[Outra]\r\nx=y\r\n");
    Configuracoes::RestauraConfiguracoesLocais(1002, 690);
    AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
    Ultimo_Servidor_de_Configuracoes_Valido = QStringLiteral("\\\\central\\config");
    QString erro;
    ASSERT_TRUE(Configuracoes::GravaConfiguracoesLocais({false, 1280, 720}, &erro)) << erro.toStdString();
    EXPECT_EQ(QString::fromUtf8(lerArquivo(QStringLiteral("local.cfg"))),
              QStringLiteral("; máquina da recepção\r\n[ConfiguracoesLocais]\r\nLembrarTamanhoDaJanela=false\r\nOutra=1\r\n"
                             "AtualizacaoAutomaticas_de_Configuracoes=true\r\nImprimir_com_modo_alternativo=false\r\n"
                             "Ultimo_Servidor_de_Configuracoes_Valido=\\\\central\\config\r\nResolucaoX=1280\r\nResolucaoY=720\r\n"
                             "\r\n[Outra]\r\nx=y\r\n"))
        << "the size is written although LembrarTamanhoDaJanela is not \"true\"";

    ASSERT_TRUE(Configuracoes::GravaConfiguracoesLocais({true, 1280, 720}));
    EXPECT_EQ(Configuracoes::ler(Chave::ResolucaoX), QStringLiteral("maximizado"));
    EXPECT_EQ(Configuracoes::ler(Chave::ResolucaoY), QStringLiteral("maximizado"));

    // A file that cannot be written (here a folder stands in its place) is reported, not hidden.
    pastaVazia();
    ASSERT_TRUE(QDir(m_pasta).mkdir(QStringLiteral("local.cfg")));
    erro.clear();
    EXPECT_FALSE(Configuracoes::GravaConfiguracoesLocais({false, 1, 1}, &erro));
    EXPECT_FALSE(erro.isEmpty());
    const auto t = Configuracoes::RestauraConfiguracoesLocais(1002, 690);
    EXPECT_EQ(std::make_pair(t.largura, t.altura), std::make_pair(1002, 690)) << "an unreadable state gives the default size";
}

TEST_F(ConfiguracoesTeste, ValoresQueQuebrariamORtfDoLaudoSaoRecusadosNaLeitura)
{
    struct Caso {
        Chave chave;
        const char *valor;
        bool aceito;
    };
    // clang-format off
    const Caso casos[] = {
        {Chave::NomeDaFonte, "Arial;}}}}}}", false},
        {Chave::NomeDaFonte, "Arial\\b", false},
        {Chave::NomeDaFonte, "Times New Roman", true},
        {Chave::NomeDaFonte, "", true},   // present but empty stays empty
        {Chave::NomeDaFonteTitulo, "Calibri{\\fonttbl", false},
        {Chave::NomeDaFonteTitulo, "Fonte\x01", false},
        {Chave::NomeDaFonteTitulo, "Bitstream Vera Sans Çedilha", true},
        {Chave::EspacamentoEntreLinhas, "276\\f1\\fs96", false},
        {Chave::EspacamentoEntreLinhas, "2,5", false},
        {Chave::EspacamentoEntreLinhas, "480", true},
        {Chave::EspacamentoEntreLinhas, "-240", true},
    };
    // clang-format on
    for (const Caso &c : casos) {
        pastaVazia();
        const auto &i = Configuracoes::item(c.chave);
        gravarArquivo(QStringLiteral("Velmora_US.ini"), QByteArray("[ConfiguracoesGerais]\r\n") + i.nome + "=" + c.valor + "\r\n");
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        const QString valor = QString::fromUtf8(c.valor);
        EXPECT_EQ(*i.global, c.aceito ? valor : i.padrao()) << i.nome << " = " << c.valor;
        EXPECT_EQ(Configuracoes::instantaneo()->valor(c.chave), *i.global);
        EXPECT_EQ(log().contains(i.nomeTexto()), !c.aceito) << log().toStdString();
    }
}

TEST_F(ConfiguracoesTeste, TamanhoGuardadoCabeNaAreaLivreDaTela)
{
    struct Caso {
        QSize tamanho;
        QRect livre;
        QRect esperado;
    };
    const QSize minimo(600, 550);
    const Caso casos[] = {
        {{100000, 100000}, {0, 0, 1366, 740}, {0, 0, 1366, 740}},
        {{1002, 690}, {0, 0, 1366, 740}, {182, 25, 1002, 690}},
        {{40000, 600}, {100, 28, 1366, 740}, {100, 98, 1366, 600}},
        {{100, 100}, {0, 0, 1366, 740}, {383, 95, 600, 550}},
        {{1002, 690}, {0, 0, 500, 400}, {0, 0, 600, 550}},
        {{100000, 100000}, {}, {0, 0, Configuracoes::kLadoMaximoSemTela, Configuracoes::kLadoMaximoSemTela}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Configuracoes::Geometria_na_Tela(c.tamanho, minimo, c.livre), c.esperado) << c.tamanho.width() << "x" << c.tamanho.height();
}

TEST_F(ConfiguracoesTeste, NomesDosArquivosSeguemOPrograma)
{
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Verdana\r\n");
    gravarArquivo(QStringLiteral("Outro.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n");
    gravarArquivo(QStringLiteral("Outro_update.ini"), "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=false\r\n");
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Outro"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(NomeDaFonte, QStringLiteral("Arial"));
    EXPECT_EQ(AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("false"));
    EXPECT_EQ(Configuracoes::nomeDoArquivo(Configuracoes::Arquivo::Configuracoes), QStringLiteral("Outro.ini"));
}

// A thread that reads while the settings are read again sees one whole set or the other.
TEST_F(ConfiguracoesTeste, OutraThreadNuncaVeConfiguracaoPelaMetade)
{
    const QByteArray emCm = "[ConfiguracoesGerais]\r\nNomeDaFonte=A\r\nUnidadeAUsarNosFormularios=cm\r\nTituloCentralizado=false\r\n";
    const QByteArray emMm = "[ConfiguracoesGerais]\r\nNomeDaFonte=B\r\nUnidadeAUsarNosFormularios=mm\r\nTituloCentralizado=true\r\n";
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    std::atomic<bool> fim{false};
    std::atomic<int> misturas{0}, leituras{0};
    std::thread leitor([&] {
        while (!fim) {
            const auto c = Configuracoes::instantaneo();
            const QString fonte = c->valor(Chave::NomeDaFonte);
            const bool emCentimetros = c->valor(Chave::UnidadeAUsarNosFormularios) == QLatin1String("cm");
            const bool coerente = fonte == QLatin1String("Calibri")
                || (fonte == QLatin1String("A") && emCentimetros && c->Indice_de_Divisao_mm_ou_cm_para_volumes == 1
                    && c->Alinhamento_do_Titulo == QLatin1String("\\ql"))
                || (fonte == QLatin1String("B") && !emCentimetros && c->Indice_de_Divisao_mm_ou_cm_para_volumes == 1000
                    && c->Alinhamento_do_Titulo == QLatin1String("\\qc"));
            if (!coerente)
                ++misturas;
            ++leituras;
        }
    });
    // However slowly the reader is scheduled, it reads at least once while the file changes.
    for (int i = 0; i < 200 || leituras.load() == 0; ++i) {
        gravarArquivo(QStringLiteral("Velmora_US.ini"), i % 2 ? emMm : emCm);
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    }
    fim = true;
    leitor.join();
    EXPECT_EQ(misturas.load(), 0);
    EXPECT_GT(leituras.load(), 0);
}
