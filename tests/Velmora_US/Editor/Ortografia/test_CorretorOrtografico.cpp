// The spell checker without windows: the pt_BR dictionary with the medical words, the options, the
// physician's word list, suggestions and learnt corrections, and the words of the phrase bank.

#include "AmbienteDeTeste.h"
#include "Comum/ArquivosDoPrograma.h"
#include "Editor/Ortografia/CorretorOrtografico.h"
#include "Editor/Ortografia/DicionarioCustomizado.h"
#include "Editor/VerificacaoOrtografica.h"
#include "Frases/Tabela_de_Frases_Embutida.h"
#include "Ostrak_RotinasGerais.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <memory>

namespace {

QStringList textos(const QList<TrechoDeTexto> &trechos, const QString &texto)
{
    QStringList r;
    for (const TrechoDeTexto &t : trechos)
        r.append(texto.mid(t.inicio, t.tamanho));
    return r;
}

} // namespace

class CorretorOrtograficoTeste : public AmbienteDeTeste
{
protected:
    void TearDown() override
    {
        TCorretorOrtografico::definirPastasDoDicionario({});
        definirPastaDoPrograma(QString());
        AmbienteDeTeste::TearDown();
    }
    std::unique_ptr<TCorretorOrtografico> novo()
    {
        auto c = std::make_unique<TCorretorOrtografico>();
        EXPECT_TRUE(c->aguardarDicionario()) << c->motivoDaIndisponibilidade().toStdString();
        return c;
    }
    QStringList erradas(TCorretorOrtografico &c, const QString &texto) { return textos(c.palavrasErradas(texto), texto); }
};

TEST_F(CorretorOrtograficoTeste, PalavrasDoTexto)
{
    const QString texto = QStringLiteral("Fígado: 12,5 cm³; intra-hepáticas d'água (2ª) — rins.\u2029Vel.Sist.ACC");
    EXPECT_EQ(textos(TCorretorOrtografico::palavrasDoTexto(texto), texto),
              (QStringList{QStringLiteral("Fígado"), QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("cm³"),
                           QStringLiteral("intra-hepáticas"), QStringLiteral("d'água"), QStringLiteral("2ª"), QStringLiteral("rins"),
                           QStringLiteral("Vel"), QStringLiteral("Sist"), QStringLiteral("ACC")}));
    // A hyphen or apostrophe that does not join two words is not part of one; hidden runs and
    // pictures (object characters) end a word.
    const QString outro = QStringLiteral("- rim- 'baço' fíg\uFFFCado");
    EXPECT_EQ(textos(TCorretorOrtografico::palavrasDoTexto(outro), outro),
              (QStringList{QStringLiteral("rim"), QStringLiteral("baço"), QStringLiteral("fíg"), QStringLiteral("ado")}));
}

TEST_F(CorretorOrtograficoTeste, PalavrasCertasEErradas)
{
    auto c = novo();
    struct Caso {
        const char *palavra;
        bool correta;
    };
    // clang-format off
    const Caso casos[] = {
        // Portuguese of every day and of the reports, in every case form.
        {"fígado", true}, {"Fígado", true}, {"FÍGADO", true}, {"vesícula", true}, {"pâncreas", true}, {"intra-hepáticas", true},
        // Medical words of the reports, some only in the program's own list.
        {"ecogenicidade", true}, {"hipoecogênico", true}, {"parênquima", true}, {"colédoco", true}, {"esplenomegalia", true},
        {"hepatocolédoco", true}, {"anecogênicas", true}, {"Hesselbach", true}, {"meteorismo", true}, {"retroareolares", true},
        // A compound whose parts are words.
        {"cabeça-nádega", true},
        // Wrong.
        {"figdo", false}, {"ecogenicidadde", false}, {"vesicula", false}, {"pancreas", false}, {"fíGado", false},
        {"hesselbach", false}, {"retovaginall", false}, {"rim-xyzw", false},
    };
    // clang-format on
    for (const Caso &k : casos)
        EXPECT_EQ(c->palavraCorreta(QString::fromUtf8(k.palavra)), k.correta) << k.palavra;
}

TEST_F(CorretorOrtograficoTeste, OpcoesDasPalavrasIgnoradas)
{
    auto c = novo();
    const QString texto = QStringLiteral("Figdo XYZW T12xk em www.exempl0.com.br e laudoz@clinicaa.com.br");
    EXPECT_EQ(erradas(*c, texto), QStringList{QStringLiteral("Figdo")});

    OpcoesDeOrtografia tudo;
    tudo.ignorarMaiusculas = tudo.ignorarComNumeros = tudo.ignorarEnderecosDeInternet = false;
    c->definirOpcoes(tudo);
    // clang-format off
    EXPECT_EQ(erradas(*c, texto), (QStringList{QStringLiteral("Figdo"), QStringLiteral("XYZW"), QStringLiteral("T12xk"),
                                               QStringLiteral("www"), QStringLiteral("exempl0"), QStringLiteral("br"),
                                               QStringLiteral("laudoz"), QStringLiteral("clinicaa"), QStringLiteral("br")}));
    // clang-format on

    // The options are read from "Spell.cfg": only "true" switches one on, a missing key is on.
    gravarArquivo(QStringLiteral("SPELL.CFG"), "[Ortografia]\r\nIgnorarPalavrasEmMaiusculas=false\r\nIgnorarPalavrasComNumeros=True\r\n");
    const OpcoesDeOrtografia lidas = OpcoesDeOrtografia::ler();
    EXPECT_FALSE(lidas.ignorarMaiusculas);
    EXPECT_FALSE(lidas.ignorarComNumeros);
    EXPECT_TRUE(lidas.ignorarEnderecosDeInternet);
    EXPECT_TRUE(lidas.verificarAoDigitar);
    OpcoesDeOrtografia gravadas = lidas;
    gravadas.verificarAoDigitar = false;
    ASSERT_TRUE(gravadas.gravar());
    EXPECT_EQ(OpcoesDeOrtografia::ler(), gravadas);
    EXPECT_EQ(lerArquivo(QStringLiteral("SPELL.CFG")),
              QByteArray("[Ortografia]\r\nIgnorarPalavrasEmMaiusculas=false\r\n"
                         "IgnorarPalavrasComNumeros=false\r\nVerificarAoDigitar=false\r\n"
                         "IgnorarEnderecosDeInternet=true\r\n"));
}

TEST_F(CorretorOrtograficoTeste, SugestoesComAcentos)
{
    auto c = novo();
    EXPECT_TRUE(c->sugestoes(QStringLiteral("figdo")).contains(QStringLiteral("fígado")));
    EXPECT_EQ(c->sugestoes(QStringLiteral("vesicula")).value(0), QStringLiteral("vesícula"));
    EXPECT_TRUE(c->sugestoes(QStringLiteral("hipoecogenico")).contains(QStringLiteral("hipoecogênico")));
    EXPECT_LE(c->sugestoes(QStringLiteral("figdo"), 3).size(), 3);

    // A correction the physician chose comes first from then on, also in a later run.
    c->aprenderCorrecao(QStringLiteral("figdo"), QStringLiteral("fígado"));
    EXPECT_EQ(c->sugestoes(QStringLiteral("figdo")).value(0), QStringLiteral("fígado"));
    EXPECT_EQ(novo()->sugestoes(QStringLiteral("figdo")).value(0), QStringLiteral("fígado"));
    EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_sp.adl")), QByteArray("figdo\tfígado\t1\n"));
}

TEST_F(CorretorOrtograficoTeste, PalavraAdicionadaFicaParaOProximoInicio)
{
    auto c = novo();
    int mudancas = 0;
    QObject::connect(c.get(), &TCorretorOrtografico::mudou, [&mudancas] { ++mudancas; });
    ASSERT_FALSE(c->palavraCorreta(QStringLiteral("Velmorax")));
    QString erro;
    ASSERT_TRUE(c->adicionarAoDicionario(QStringLiteral("Velmorax"), &erro)) << erro.toStdString();
    EXPECT_TRUE(c->palavraCorreta(QStringLiteral("Velmorax")));
    EXPECT_TRUE(c->palavraCorreta(QStringLiteral("VELMORAX")));
    EXPECT_FALSE(c->palavraCorreta(QStringLiteral("velmorax"))); // listed with a capital
    EXPECT_GE(mudancas, 1);
    EXPECT_EQ(lerArquivo(GetUserFromWindows() + QStringLiteral(".adu")), QByteArray("Velmorax\n"));
    c.reset();

    // Restart: the list is read again; a word listed in lower case takes a capital too.
    ASSERT_TRUE(DicionarioCustomizado::adicionar(QStringLiteral("esplenorrenal"), &erro));
    auto depois = novo();
    EXPECT_TRUE(depois->palavraCorreta(QStringLiteral("Velmorax")));
    EXPECT_TRUE(depois->palavraCorreta(QStringLiteral("Esplenorrenal")));
    EXPECT_TRUE(depois->sugestoes(QStringLiteral("Velmoras")).contains(QStringLiteral("Velmorax")));

    // Ignored words last until the program ends.
    depois->ignorarSempre(QStringLiteral("xpto"));
    EXPECT_TRUE(depois->palavraCorreta(QStringLiteral("xpto")));
    EXPECT_FALSE(novo()->palavraCorreta(QStringLiteral("xpto")));

    // The reset of the settings window empties the running checker's list at once.
    TCorretorOrtografico::definirAtual(depois.get());
    ASSERT_TRUE(DicionarioCustomizado::Reseta_Dicionario_Customizado(&erro)) << erro.toStdString();
    EXPECT_FALSE(depois->palavraCorreta(QStringLiteral("Velmorax")));
    EXPECT_TRUE(depois->palavraCorreta(QStringLiteral("xpto")));
    depois.reset();
    EXPECT_EQ(TCorretorOrtografico::atual(), nullptr);
}

TEST_F(CorretorOrtograficoTeste, ListasDaPastaDoPrograma)
{
    const QString nome = GetUserFromWindows() + QStringLiteral(".adu");
    // Lists in the current folder are never taken: anyone may have put them there.
    const QString corrente = QDir::currentPath();
    const QString outraPasta = m_temp.path() + QStringLiteral("/corrente");
    QDir().mkpath(outraPasta);
    ASSERT_TRUE(QDir::setCurrent(outraPasta));
    QFile estranho(outraPasta + QLatin1Char('/') + nome);
    ASSERT_TRUE(estranho.open(QIODevice::WriteOnly));
    estranho.write("palavraestranha\n");
    estranho.close();
    DicionarioCustomizado::Copia_Listas_da_Pasta_do_Programa();
    EXPECT_FALSE(QFile::exists(caminho(nome)));

    // The program's own folder provides them once; a list already there stays.
    const QString programa = m_temp.path() + QStringLiteral("/programa/");
    QDir().mkpath(programa);
    definirPastaDoPrograma(programa);
    QFile lista(programa + nome), comum(programa + QStringLiteral("Autocorrect.adu"));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly) && comum.open(QIODevice::WriteOnly));
    lista.write("#LID 1046\nesplenorrenal\n");
    comum.write("ecovelmora\n");
    lista.close();
    comum.close();
    gravarArquivo(QStringLiteral("autocorrect.ADU"), "ecoostrak\n");
    DicionarioCustomizado::Copia_Listas_da_Pasta_do_Programa();
    ASSERT_TRUE(QDir::setCurrent(corrente));
    EXPECT_EQ(lerArquivo(nome), QByteArray("#LID 1046\nesplenorrenal\n"));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Autocorrect.adu"))));
    EXPECT_EQ(DicionarioCustomizado::palavras(), QStringList{QStringLiteral("esplenorrenal")});

    auto c = novo();
    EXPECT_TRUE(c->palavraCorreta(QStringLiteral("esplenorrenal")));
    EXPECT_TRUE(c->palavraCorreta(QStringLiteral("ecoostrak")));
    EXPECT_FALSE(c->palavraCorreta(QStringLiteral("ecovelmora")));
    EXPECT_FALSE(c->palavraCorreta(QStringLiteral("palavraestranha")));
}

TEST_F(CorretorOrtograficoTeste, SemDicionarioNadaESublinhadoEODiarioDiz)
{
    TCorretorOrtografico::definirPastasDoDicionario({m_temp.path() + QStringLiteral("/nada")});
    TCorretorOrtografico c;
    EXPECT_EQ(c.estado(), TCorretorOrtografico::Estado::Indisponivel);
    EXPECT_FALSE(c.aguardarDicionario());
    EXPECT_TRUE(c.palavrasErradas(QStringLiteral("figdo xpto")).isEmpty());
    EXPECT_TRUE(c.sugestoes(QStringLiteral("figdo")).isEmpty());
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))).contains(QStringLiteral("hunspell-pt-br")));

    // A damaged dictionary is no dictionary: nothing is underlined either.
    const QString danificado = m_temp.path() + QStringLiteral("/danificado");
    QDir().mkpath(danificado);
    for (const char *nome : {"/pt_BR.aff", "/pt_BR.dic"}) {
        QFile f(danificado + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x00\xff lixo\n");
    }
    TCorretorOrtografico::definirPastasDoDicionario({danificado});
    TCorretorOrtografico d;
    EXPECT_FALSE(d.aguardarDicionario());
    EXPECT_EQ(d.estado(), TCorretorOrtografico::Estado::Indisponivel);
    EXPECT_TRUE(d.palavrasErradas(QStringLiteral("casa figdo")).isEmpty());
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))).contains(QStringLiteral("não pôde ser lido")));
}

// Every word of the built-in phrase texts is accepted, in capitals too, except the misspellings
// that the system's own texts carry (a checker that accepted them would hide them) and the unit
// "cm", which has no form in capitals.
TEST_F(CorretorOrtograficoTeste, PalavrasDoBancoDeFrases)
{
    auto c = novo();
    OpcoesDeOrtografia o;
    o.ignorarMaiusculas = false;
    c->definirOpcoes(o);
    static const QRegularExpression rtf(QStringLiteral("\\\\[a-z]+0?|%\\d"));
    QSet<QString> recusadas;
    for (int s = 0; s < Quantidade_de_Secoes_Embutidas; ++s)
        for (int f = 0; f < Secoes_Embutidas[s].quantidade; ++f) {
            QString texto = QString::fromUtf16(Secoes_Embutidas[s].frases[f].texto);
            texto.replace(rtf, QStringLiteral(" "));
            for (const QString &p : erradas(*c, texto))
                recusadas.insert(p);
            for (const QString &p : erradas(*c, texto.toUpper()))
                recusadas.insert(p);
        }
    // clang-format off
    EXPECT_EQ(recusadas, (QSet<QString>{QStringLiteral("retovaginall"), QStringLiteral("RETOVAGINALL"), QStringLiteral("Grannun"),
                                        QStringLiteral("GRANNUN"), QStringLiteral("CM")}));
    // clang-format on
}

// The check dialog's walk, without the window: from the start to the end, a change here or
// everywhere (a word and its capitalised form are different words).
TEST_F(CorretorOrtograficoTeste, PercursoDoDocumento)
{
    auto c = novo();
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Figdo um figdo dois\nfigdo três."));
    TVerificacaoDoDocumento v(&doc, c.get());
    EXPECT_EQ(v.proxima().selectedText(), QStringLiteral("Figdo"));
    EXPECT_EQ(v.proxima().selectionStart(), 9);
    EXPECT_EQ(v.alterarTodas(QStringLiteral("fígado")), 2);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Figdo um fígado dois\nfígado três."));
    EXPECT_TRUE(v.proxima().isNull());
    // Undone in one step.
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Figdo um figdo dois\nfigdo três."));

    // A replacement that holds the word is not replaced again.
    doc.setPlainText(QStringLiteral("figdo e figdo"));
    TVerificacaoDoDocumento w(&doc, c.get());
    ASSERT_EQ(w.proxima().selectedText(), QStringLiteral("figdo"));
    EXPECT_EQ(w.alterarTodas(QStringLiteral("figdo figdo")), 2);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("figdo figdo e figdo figdo"));
    // The walk goes on after the current replacement.
    EXPECT_EQ(w.proxima().selectionStart(), 14);
}
