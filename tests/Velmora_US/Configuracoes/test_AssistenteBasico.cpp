/*
 * Walks the basic wizard from its ways of opening to the applied settings and checks what it asks,
 * writes and leaves alone. The answers in respostas() start from the settings in memory and reach
 * the disk only when the last question page is confirmed; avancar() then gets the letterhead from
 * a function given by the caller. A page has to be shown with aoMostrarPagina() before it is left,
 * because showing the letterhead page fills in a proposal. Changes to the main window come last,
 * through aplicarNaJanelaPrincipal(). The final tests cover the static functions for preview texts
 * and thyroid limits.
 */
#include "Abdome/ConfigAbdome_Secao.h"
#include "AmbienteDeConfiguracoes.h"
#include "Configuracoes/AssistenteBasico.h"
#include "Exames/TabelaDeExames.h"
#include "IniFile.h"
#include "Moldura/SecaoDeConfiguracoes.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <iterator>

using C = Configuracoes::Chave;
using A = TAssistenteBasico;

namespace {

// clang-format off
const char *const kSecoesComSaltarLinhas[][2] = {
    {"ConfiguracoesAbdome", "SaltarLinhasAbdome"}, {"ConfiguracoesCarotidas", "SaltarLinhasCarotidas"},
    {"ConfiguracoesCotovelos", "SaltarLinhasCotovelo"}, {"ConfiguracoesDopplerArterial", "SaltarLinhasArterial"},
    {"ConfiguracoesDopplerVenoso", "SaltarLinhasVenoso"}, {"ConfiguracoesJoelhos", "SaltarLinhasJoelho"},
    {"ConfiguracoesMamas", "SaltarLinhasMamas"}, {"ConfiguracoesUSObstetrico", "SaltarLinhasObstetrico"},
    {"ConfiguracoesOmbros", "SaltarLinhasOmbro"}, {"ConfiguracoesPartesMoles", "SaltarLinhasPartesMoles"},
    {"ConfiguracoesPenis", "SaltarLinhasPenis"}, {"ConfiguracoesPunhos", "SaltarLinhasPunho"},
    {"ConfiguracoesQuadril", "SaltarLinhasQuadril"}, {"ConfiguracoesRegioes_Inguinais", "SaltarLinhasRegioes_Inguinais"},
    {"ConfiguracoesTesticulos", "SaltarLinhasTesticulos"}, {"ConfiguracoesTireoide", "SaltarLinhasTireoide"},
    {"ConfiguracoesTornozelos", "SaltarLinhasTornozelo"}, {"ConfiguracoesTransfontanela", "SaltarLinhasTransfontanela"},
};
// clang-format on

const QByteArray kCabecalho = "{\\rtf1\\ansi Clinica Nova\\par}";

} // namespace

// Adds a reader for single keys of the settings file and a walk through the pages, which most
// tests use to reach the page they are about.
class AssistenteBasicoTeste : public AmbienteDeConfiguracoes
{
protected:
    void SetUp() override
    {
        AmbienteDeConfiguracoes::SetUp();
        // Puts the abdomen values back to their defaults, so that a check such as "140" for
        // VolMaxUteroGesta1_2 does not depend on which test ran before.
        Secao_ConfiguracoesAbdome().carregarPadroes();
    }
    QString lerChave(const char *secao, const char *chave) const
    {
        // The file is opened anew on each call, so the value read is the one now stored. The
        // fallback "?" tells a missing key from a key stored with an empty value.
        return TIniFile(caminho(QStringLiteral("Velmora_US.ini"))).ReadString(QLatin1String(secao), QLatin1String(chave), QStringLiteral("?"));
    }
    // "Avançar" until the wizard reaches `pagina`.
    static void ate(A &a, A::Pagina pagina)
    {
        // Each page is shown before it is left, as its proposal may depend on that. No letterhead
        // function is passed, so this walk is meant for the question pages and stops short of the
        // confirming click.
        while (a.pagina() != pagina) {
            a.aoMostrarPagina();
            ASSERT_EQ(a.avancar({}), A::Efeito::Mudou) << "página " << a.pagina();
        }
        // The target page is shown but not left, so its proposal is already in respostas() on
        // return. When the wizard is on that page from the start, this is the only step that runs.
        a.aoMostrarPagina();
    }
};

// The way of opening decides the first page and whether the "do not show again" box is offered.
// The tutorial begins with the same question as the first run, but without the box.
TEST_F(AssistenteBasicoTeste, AberturasEPrimeiraPagina)
{
    const A primeira(A::Abertura::PrimeiraExecucao), menu(A::Abertura::Menu), tutorial(A::Abertura::Tutorial);
    EXPECT_EQ(primeira.pagina(), A::tpPerguntaInicial);
    EXPECT_TRUE(primeira.caixaNaoExibirVisivel());
    EXPECT_EQ(menu.pagina(), A::tpInicio);
    EXPECT_EQ(tutorial.pagina(), A::tpPerguntaInicial);
    EXPECT_FALSE(tutorial.caixaNaoExibirVisivel());
    EXPECT_FALSE(primeira.botoes().voltarVisivel);
    EXPECT_EQ(menu.botoes().voltar, QStringLiteral("Sair"));
    // The working copies start from the settings, the letterhead unanswered and no skipped lines.
    EXPECT_EQ(menu.respostas().NomeDaFonteTitulo, QStringLiteral("Calibri"));
    EXPECT_EQ(menu.respostas().InserirCabecalhosNosLaudos, QString());
    EXPECT_EQ(menu.respostas().SaltarLinhas, QStringLiteral("false"));
    EXPECT_EQ(menu.respostas().VolMaxUteroGesta1_2, QStringLiteral("140"));
    EXPECT_EQ(menu.respostas().VolMaxTireoideFem, QStringLiteral("140"));
}

// Leaving early stores no answers. The argument of podeFechar() tells whether the "do not show
// again" box is ticked, and only a ticked box creates the settings file.
TEST_F(AssistenteBasicoTeste, PrefiroMaisTardeNaoGravaNadaENaoExibirCriaOArquivo)
{
    {
        A a(A::Abertura::PrimeiraExecucao);
        // On the opening question voltar() closes the wizard, as there is no page before it.
        EXPECT_EQ(a.voltar(), A::Efeito::Fechar);
        EXPECT_TRUE(a.podeFechar(false));
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    }
    {
        A a(A::Abertura::PrimeiraExecucao);
        EXPECT_TRUE(a.podeFechar(true));
        // The new file holds a single line break: it exists without storing any setting.
        EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), QByteArray("\r\n"));
    }
    {
        gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n");
        A a(A::Abertura::PrimeiraExecucao);
        EXPECT_TRUE(a.podeFechar(true));
        // A file that is already there keeps its exact contents, even with the box ticked.
        EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), QByteArray("[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n"));
    }
    // From the menu, "Sair" on the start page closes without any question.
    A menu(A::Abertura::Menu);
    EXPECT_EQ(menu.voltar(), A::Efeito::Fechar);
    EXPECT_TRUE(menu.podeFechar(false));
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
    // The counter moves only when settings are applied to the main window, and here nothing was
    // saved.
    EXPECT_EQ(piscadas, 0);
}

// Follows a full run: the answers go to their keys, the letterhead to its own file, and the main
// window changes only in a separate last step.
TEST_F(AssistenteBasicoTeste, ConfirmarGravaCadaRespostaNasSuasChavesESoDepoisAplica)
{
    Configuracoes::gravar({{C::VelmoraEmModoParalelo, QStringLiteral("false")}, {C::NomeDaFonte, QStringLiteral("Arial")}});
    // The wizard copies the settings held in memory, so the file has to be read back before the
    // wizard is built.
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    QWidget aba;
    // The active tab is a plain widget here, and the last checks expect this same one to be
    // activated.
    abaAtiva = &aba;
    A a(A::Abertura::Menu);
    ate(a, A::tpCabecalhoDosLaudos);
    // Independent mode: the letterhead is offered as "Sim".
    EXPECT_EQ(a.respostas().InserirCabecalhosNosLaudos, QStringLiteral("true"));
    // This is a reference to the wizard's own answers, so the assignments below take effect at
    // once.
    A::Respostas &r = a.respostas();
    r.TamanhoDaFonteTitulo = QStringLiteral("16");
    r.SaltarLinhas = QStringLiteral("true");
    r.ConclusaoPreferida = QStringLiteral("Parecer");
    r.VolMaxUteroGesta0 = QString();
    r.UnidadeMedidaDaProstata = QStringLiteral("g");
    r.VolMinTireoideMasc = QStringLiteral("55");
    r.CitarValoresNormaisTireoide = QStringLiteral("false");
    ate(a, A::tpValoresPadraoTireoide);
    EXPECT_EQ(a.botoes().avancar, QStringLiteral("Confirmar"));
    dialogos->responder(Dialogos::mrYes);
    // The function supplies the letterhead as bytes, which have to arrive unchanged in
    // VELMORA.PRE.
    EXPECT_EQ(a.avancar([] { return kCabecalho; }), A::Efeito::Mudou);
    EXPECT_EQ(a.pagina(), A::tpConclusao);
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Esse procedimento irá substituir as configurações anteriores pelas novas. Confirma?")});

    // One answer ends up in eighteen places, since each exam has its own section and its own key
    // name.
    for (const auto &sk : kSecoesComSaltarLinhas)
        EXPECT_EQ(lerChave(sk[0], sk[1]), QStringLiteral("true")) << sk[1];
    EXPECT_EQ(noArquivo(C::TamanhoDaFonteTitulo), QStringLiteral("16"));
    // The font was stored before the wizard opened and no answer changed it, so it has to survive
    // the write.
    EXPECT_EQ(noArquivo(C::NomeDaFonte), QStringLiteral("Arial"));
    EXPECT_EQ(noArquivo(C::InserirCabecalhosNosLaudos), QStringLiteral("true"));
    // An emptied limit is written as an empty value and not left out; a missing key would read as
    // "?".
    EXPECT_EQ(lerChave("ConfiguracoesAbdome", "VolMaxUteroGesta0"), QString());
    EXPECT_EQ(lerChave("ConfiguracoesAbdome", "UnidadeMedidaDaProstata"), QStringLiteral("g"));
    // This limit was never changed. Its default is written all the same, because the wizard stores
    // its whole set of limits and not just the edited ones.
    EXPECT_EQ(lerChave("ConfiguracoesAbdome", "VolMaxResiduo"), QStringLiteral("30"));
    EXPECT_EQ(lerChave("ConfiguracoesTireoide", "VolMinTireoideMasc"), QStringLiteral("55"));
    EXPECT_EQ(lerChave("ConfiguracoesTireoide", "CitarValoresNormaisTireoide"), QStringLiteral("false"));
    EXPECT_EQ(lerArquivo(QStringLiteral("VELMORA.PRE")), kCabecalho);
    // The running settings follow the file; the main window applies them at "Finalizar".
    EXPECT_EQ(ConclusaoPreferida, QStringLiteral("Parecer"));
    EXPECT_EQ(InserirCabecalhosNosLaudos, QStringLiteral("true"));
    // Saving alone leaves the main window as it was, so the counter is still zero.
    EXPECT_EQ(indicadoresLimpos, 0);
    EXPECT_EQ(a.botoes().avancar, QStringLiteral("Finalizar"));
    EXPECT_FALSE(a.botoes().voltarHabilitado);
    // The disabled button is not the only guard: voltar() itself refuses to leave the final page.
    EXPECT_EQ(a.voltar(), A::Efeito::Ficou);
    // No letterhead function is needed any more, because the letterhead was stored by the click
    // before.
    ASSERT_EQ(a.avancar({}), A::Efeito::Finalizar);
    // This is a static call that takes nothing from the wizard object: what it applies is already
    // in the settings.
    A::aplicarNaJanelaPrincipal();
    EXPECT_EQ(indicadoresLimpos, 1);
    EXPECT_EQ(piscadas, 1);
    EXPECT_EQ(abasAtivadas, QList<QWidget *>{&aba});
    EXPECT_TRUE(a.podeFechar(false));
}

// The exam keys the wizard has always written, in their order: the skip-lines key of eighteen
// exams, then the abdomen's and the thyroid's limits.
// clang-format off
const char *const kLimitesGravados[][2] = {
    {"ConfiguracoesAbdome", "VolMaxUteroIdadeFertil"}, {"ConfiguracoesAbdome", "VolMaxUteroGesta0"},
    {"ConfiguracoesAbdome", "VolMaxUteroGesta1_2"}, {"ConfiguracoesAbdome", "VolMaxUteroGesta3"},
    {"ConfiguracoesAbdome", "VolMaxUteroGesta4"}, {"ConfiguracoesAbdome", "VolMaxUteroMenopausa"},
    {"ConfiguracoesAbdome", "VolMaxOvarioIdadeFertil"}, {"ConfiguracoesAbdome", "VolMaxOvarioMenopausa"},
    {"ConfiguracoesAbdome", "CitarValoresNormaisUtero"}, {"ConfiguracoesAbdome", "CitarValoresNormaisOvario"},
    {"ConfiguracoesAbdome", "CitarValoresNormaisProstata"}, {"ConfiguracoesAbdome", "NaoUsarAumentoProstatico"},
    {"ConfiguracoesAbdome", "UnidadeMedidaDaProstata"}, {"ConfiguracoesAbdome", "VolMaxProstata"},
    {"ConfiguracoesAbdome", "VolMaxResiduo"}, {"ConfiguracoesTireoide", "VolMinTireoideMasc"},
    {"ConfiguracoesTireoide", "VolMaxTireoideMasc"}, {"ConfiguracoesTireoide", "VolMinTireoideFem"},
    {"ConfiguracoesTireoide", "VolMaxTireoideFem"}, {"ConfiguracoesTireoide", "CitarValoresNormaisTireoide"},
};
// clang-format on

TEST_F(AssistenteBasicoTeste, GravaNasSecoesDosExamesExatamenteAsChavesDeSempreNaSuaOrdem)
{
    // A settings file without any exam section: every key the wizard writes is new, so the file
    // shows which keys it wrote, in which sections and in which order.
    ASSERT_TRUE(Configuracoes::gravar({{C::VelmoraEmModoParalelo, QStringLiteral("false")}}));
    // Brings independent mode into memory, where the wizard looks for it.
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    A a(A::Abertura::Menu);
    ate(a, A::tpCabecalhoDosLaudos);
    A::Respostas &r = a.respostas();
    r.InserirCabecalhosNosLaudos = QStringLiteral("false");
    r.SaltarLinhas = QStringLiteral("true");
    // A value of its own for every limit, each told apart by where it stands in the list.
    // clang-format off
    QString A::Respostas::*const respostas[] = {
        &A::Respostas::VolMaxUteroIdadeFertil, &A::Respostas::VolMaxUteroGesta0, &A::Respostas::VolMaxUteroGesta1_2,
        &A::Respostas::VolMaxUteroGesta3, &A::Respostas::VolMaxUteroGesta4, &A::Respostas::VolMaxUteroMenopausa,
        &A::Respostas::VolMaxOvarioIdadeFertil, &A::Respostas::VolMaxOvarioMenopausa, &A::Respostas::CitarValoresNormaisUtero,
        &A::Respostas::CitarValoresNormaisOvario, &A::Respostas::CitarValoresNormaisProstata, &A::Respostas::NaoUsarAumentoProstatico,
        &A::Respostas::UnidadeMedidaDaProstata, &A::Respostas::VolMaxProstata, &A::Respostas::VolMaxResiduo,
        &A::Respostas::VolMinTireoideMasc, &A::Respostas::VolMaxTireoideMasc, &A::Respostas::VolMinTireoideFem,
        &A::Respostas::VolMaxTireoideFem, &A::Respostas::CitarValoresNormaisTireoide,
    };
    // clang-format on
    static_assert(std::size(respostas) == std::size(kLimitesGravados));
    // Walks the member pointers in the order of the key table, so the first limit becomes "v1" and
    // the twentieth "v20". Two swapped keys would show up as two wrong values. The static_assert
    // stops the build when one list grows without the other. Flags get such texts too, since the
    // wizard stores an answer as it stands.
    for (size_t i = 0; i < std::size(respostas); ++i)
        r.*respostas[i] = QStringLiteral("v%1").arg(i + 1);
    ate(a, A::tpValoresPadraoTireoide);
    dialogos->responder(Dialogos::mrYes);
    ASSERT_EQ(a.avancar([] { return kCabecalho; }), A::Efeito::Mudou);

    // What was written into sections other than the general ones, as section headers and lines.
    QStringList esperado;
    // Builds the expected lines the way the file grows: an unknown section is added at the end
    // with its header, and a key of a known section goes after the last line of that section.
    const auto gravar = [&](const char *secao, const char *chave, const QString &valor) {
        const QString cabecalho = QLatin1Char('[') + QLatin1String(secao) + QLatin1Char(']');
        const QString linha = QLatin1String(chave) + QLatin1Char('=') + valor;
        qsizetype i = esperado.indexOf(cabecalho);
        if (i < 0) {
            esperado << cabecalho << linha;
            return;
        }
        // Moves from the header to the next header or to the end of the list. With the abdomen
        // header at 0, its skip-lines key at 1 and the carotid header at 2, the search stops at 2,
        // and the first limit is inserted there, still inside the abdomen section.
        for (++i; i < esperado.size() && !esperado.at(i).startsWith(QLatin1Char('[')); ++i) { }
        esperado.insert(i, linha);
    };
    // This order has to match the wizard's. The skip-lines keys create the eighteen sections, and
    // the limits then join the abdomen and thyroid sections, which exist by that time.
    for (const auto &sk : kSecoesComSaltarLinhas)
        gravar(sk[0], sk[1], QStringLiteral("true"));
    for (size_t i = 0; i < std::size(kLimitesGravados); ++i)
        gravar(kLimitesGravados[i][0], kLimitesGravados[i][1], QStringLiteral("v%1").arg(i + 1));

    QSet<QString> secoesGerais;
    // Names are put in lower case here and in the comparison below, so a different spelling of a
    // header does not make a general section look like an exam's.
    for (const Configuracoes::Item &item : Configuracoes::tabela())
        secoesGerais.insert(item.secaoTexto().toLower());
    QStringList gravado;
    // Starts as true, so that a line standing before the first header is not taken for an exam
    // key.
    bool geral = true;
    // Blank lines between sections are dropped, as only headers and keys are compared.
    for (const QString &linha : QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // A header sets the flag for itself and for the lines under it. The name is what stands
        // between the brackets: for "[Abc]", five characters long, mid(1, 3) gives "Abc".
        if (linha.startsWith(QLatin1Char('[')))
            geral = secoesGerais.contains(linha.mid(1, linha.size() - 2).toLower());
        if (!geral)
            gravado << linha;
    }
    // Comparing whole lists catches an extra key, a missing one and a changed order alike.
    EXPECT_EQ(gravado, esperado);
}

// An unticked answer is still an answer: it writes "false" over what was there. In parallel mode,
// with the letterhead declined, the letterhead file stays out of the write.
TEST_F(AssistenteBasicoTeste, SemMarcarSaltarLinhasGravaFalseNasDezoitoEModoParaleloSemModelo)
{
    ASSERT_TRUE(Configuracoes::gravar({{C::VelmoraEmModoParalelo, QStringLiteral("true")}}));
    TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
    // The keys start as "true", so a "false" found later can only come from the wizard.
    for (const auto &sk : kSecoesComSaltarLinhas)
        ini.WriteString(QLatin1String(sk[0]), QLatin1String(sk[1]), QStringLiteral("true"));
    // The file gets contents of its own, so that an unwanted write would be noticed.
    gravarArquivo(QStringLiteral("VELMORA.PRE"), "{\\rtf1 antigo}");
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    A a(A::Abertura::Menu);
    ate(a, A::tpCabecalhoDosLaudos);
    EXPECT_EQ(a.respostas().InserirCabecalhosNosLaudos, QStringLiteral("false"));
    ate(a, A::tpValoresPadraoTireoide);
    dialogos->responder(Dialogos::mrYes);
    // Shows whether avancar() asked for the letterhead at all, which the file's contents alone
    // would not tell.
    bool pediuOCabecalho = false;
    EXPECT_EQ(a.avancar([&] {
        pediuOCabecalho = true;
        return kCabecalho;
    }),
              A::Efeito::Mudou);
    for (const auto &sk : kSecoesComSaltarLinhas)
        EXPECT_EQ(lerChave(sk[0], sk[1]), QStringLiteral("false")) << sk[1];
    // Without a letterhead in use the letterhead file is not touched.
    EXPECT_FALSE(pediuOCabecalho);
    EXPECT_EQ(lerArquivo(QStringLiteral("VELMORA.PRE")), QByteArray("{\\rtf1 antigo}"));
}

// The one skip-lines answer goes into the section of every exam the tab table gives a place in the
// wizard, and into no other exam's.
TEST_F(AssistenteBasicoTeste, SaltarLinhasVaiParaCadaExameQueATabelaPoeNoAssistente)
{
    ASSERT_TRUE(Configuracoes::gravar({{C::VelmoraEmModoParalelo, QStringLiteral("false")}}));
    TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
    // Exams outside the wizard get a "false" too, so that a "true" in their sections would reveal
    // a write that went too far.
    for (const ExameDaAba &e : Tabela_de_Exames())
        ini.WriteString(e.secao().secao(), e.secao().chaveSaltarLinhas(), QStringLiteral("false"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    A a(A::Abertura::Menu);
    ate(a, A::tpCabecalhoDosLaudos);
    a.respostas().InserirCabecalhosNosLaudos = QStringLiteral("false");
    a.respostas().SaltarLinhas = QStringLiteral("true");
    ate(a, A::tpValoresPadraoTireoide);
    dialogos->responder(Dialogos::mrYes);
    ASSERT_EQ(a.avancar([] { return kCabecalho; }), A::Efeito::Mudou);
    int noAssistente = 0;
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        // The exam table itself says which exams take part: any position other than
        // kForaDoAssistente counts.
        const bool perguntado = e.posicaoNoAssistente != kForaDoAssistente;
        noAssistente += perguntado;
        EXPECT_EQ(TIniFile(caminho(QStringLiteral("Velmora_US.ini"))).ReadString(e.secao().secao(), e.secao().chaveSaltarLinhas(), QString()),
                  perguntado ? QStringLiteral("true") : QStringLiteral("false"))
            << e.classe;
    }
    // Ties the exam table to the list at the top. An exam that gains a place in the wizard has to
    // be added to that list as well, or the counts differ.
    EXPECT_EQ(noAssistente, int(std::size(kSecoesComSaltarLinhas)));
}

// In parallel mode, asking for a letterhead opens a question about reviewing the choice: "Yes"
// stays on the page and "No" accepts the answer and moves on.
TEST_F(AssistenteBasicoTeste, ModeloEmModoParaleloPerguntaSeQuerRever)
{
    A a(A::Abertura::Menu);
    ate(a, A::tpCabecalhoDosLaudos);
    // No mode was stored, so the wizard works in parallel mode, for which the page proposes
    // "false".
    EXPECT_EQ(a.respostas().InserirCabecalhosNosLaudos, QStringLiteral("false"));
    a.respostas().InserirCabecalhosNosLaudos = QStringLiteral("true");
    dialogos->responder(Dialogos::mrYes);
    EXPECT_EQ(a.avancar({}), A::Efeito::Ficou);
    EXPECT_EQ(a.pagina(), A::tpCabecalhoDosLaudos);
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_EQ(dialogos->perguntas().first().titulo, QStringLiteral("ATENÇÃO"));
    // The line breaks are compared exactly, and here the line feed comes before the carriage
    // return.
    EXPECT_TRUE(dialogos->perguntas().first().texto.endsWith(QStringLiteral(".\n\r\n\rDeseja rever as configurações escolhidas?")));
    dialogos->responder(Dialogos::mrNo);
    EXPECT_EQ(a.avancar({}), A::Efeito::Mudou);
    EXPECT_EQ(a.pagina(), A::tpUnidades);
    // Back on the page, the answer given stays.
    EXPECT_EQ(a.voltar(), A::Efeito::Mudou);
    // Showing the page again would propose "false" in this mode. It does not, because leaving the
    // page with avancar() made the answer final.
    a.aoMostrarPagina();
    EXPECT_EQ(a.respostas().InserirCabecalhosNosLaudos, QStringLiteral("true"));
}

// A proposal becomes an answer only when the page is left with avancar(). Until then, each showing
// works it out again from the current mode.
TEST_F(AssistenteBasicoTeste, ModeloSemRespostaSegueOModoEscolhidoDepois)
{
    // Shown in parallel mode ("Não"), left with "Voltar", the mode changed to independent: the
    // page, never answered, now proposes "Sim".
    A a(A::Abertura::Menu);
    // The mode is changed in the working copy, and the proposal follows that value.
    a.respostas().VelmoraEmModoParalelo = QStringLiteral("true");
    ate(a, A::tpCabecalhoDosLaudos);
    EXPECT_EQ(a.respostas().InserirCabecalhosNosLaudos, QStringLiteral("false"));
    // Going back leaves "false" in the field but does not count as an answer, so a filled field
    // alone does not prove that the page was answered.
    while (a.pagina() != A::tpInicio)
        ASSERT_EQ(a.voltar(), A::Efeito::Mudou);
    a.respostas().VelmoraEmModoParalelo = QStringLiteral("false");
    ate(a, A::tpCabecalhoDosLaudos);
    EXPECT_EQ(a.respostas().InserirCabecalhosNosLaudos, QStringLiteral("true"));
    // "Sim" to the review question answers nothing either.
    a.respostas().VelmoraEmModoParalelo = QStringLiteral("true");
    dialogos->responder(Dialogos::mrYes);
    // The field still holds the proposed "true" while the mode is parallel again, so the click
    // opens the review question. "Yes" keeps the page unanswered, and the next showing proposes
    // "false".
    EXPECT_EQ(a.avancar({}), A::Efeito::Ficou);
    a.respostas().VelmoraEmModoParalelo = QStringLiteral("true");
    a.aoMostrarPagina();
    EXPECT_EQ(a.respostas().InserirCabecalhosNosLaudos, QStringLiteral("false"));
}

// Neither closing halfway nor declining the final confirmation writes anything, and both leave the
// wizard usable.
TEST_F(AssistenteBasicoTeste, FecharNoMeioPerguntaENaoConfirmarNadaGrava)
{
    A a(A::Abertura::Menu);
    ate(a, A::tpUnidades);
    dialogos->responder(Dialogos::mrNo);
    // "No" refuses the closing, and the walk below goes on from the same page.
    EXPECT_FALSE(a.podeFechar(false));
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?")});
    ate(a, A::tpValoresPadraoTireoide);
    dialogos->responder(Dialogos::mrNo);
    EXPECT_EQ(a.avancar({}), A::Efeito::Ficou);
    dialogos->responder(Dialogos::mrYes);
    EXPECT_TRUE(a.podeFechar(false));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    // Closing after a declined confirmation does not count as confirmed.
    EXPECT_FALSE(a.confirmado());
}

// When the settings cannot be written, the letterhead file ends with its earlier contents, the
// variables in memory keep their values and the wizard stays on its last question page.
TEST_F(AssistenteBasicoTeste, FalhaAoGravarNaoAplicaNadaEDevolveOModeloAnterior)
{
    gravarArquivo(QStringLiteral("VELMORA.PRE"), "{\\rtf1 anterior}");
    // A directory takes the place of the settings file, so writing it fails for any account.
    ASSERT_TRUE(QDir(pasta()).mkdir(QStringLiteral("Velmora_US.ini")));
    A a(A::Abertura::Menu);
    // Independent mode makes the letterhead page propose "true", which brings the letterhead file
    // into the failing write.
    a.respostas().VelmoraEmModoParalelo = QStringLiteral("false");
    a.respostas().ConclusaoPreferida = QStringLiteral("Parecer");
    ate(a, A::tpValoresPadraoTireoide);
    EXPECT_EQ(a.respostas().InserirCabecalhosNosLaudos, QStringLiteral("true"));
    dialogos->responder(Dialogos::mrYes);
    // This second reply is for the error message that follows the confirmation.
    dialogos->responder(Dialogos::mrOk);
    EXPECT_EQ(a.avancar([] { return kCabecalho; }), A::Efeito::Ficou);
    EXPECT_EQ(a.pagina(), A::tpValoresPadraoTireoide);
    ASSERT_EQ(dialogos->textos().size(), 2);
    EXPECT_TRUE(dialogos->textos().at(1).startsWith(QStringLiteral("Não foi possível gravar as configurações:")));
    EXPECT_EQ(lerArquivo(QStringLiteral("VELMORA.PRE")), QByteArray("{\\rtf1 anterior}"));
    // Both variables still hold their values from before, although the answers were "Parecer" and
    // "false".
    EXPECT_EQ(ConclusaoPreferida, QStringLiteral("Conclusão"));
    EXPECT_EQ(VelmoraEmModoParalelo, QStringLiteral("true"));
    EXPECT_FALSE(a.confirmado());
}

// The previews depend only on their arguments, so no fixture is needed. For the conclusion, a
// colon already in the chosen text is taken out before one is added on request: "Hipótese:" with a
// colon keeps just one, and "hipótese: diagnóstica" in capitals without it becomes "HIPÓTESE
// DIAGNÓSTICA". Without capitals, only the first letter stays large.
TEST(AssistenteBasicoPrevias, TextosDasPrevias)
{
    const QString figado = QStringLiteral("Fígado com dimensões normais, contornos regulares, bordas finas e ecotextura homogênea.");
    const QString vesicula = QStringLiteral("Vesícula biliar com paredes finas e regulares.");
    // The indent is made of spaces in the text itself and goes before each of the two sentences.
    const QString recuo = QStringLiteral("       ");
    // The first flag turns on the indent and the second the skipped line, which is a second
    // carriage return between the sentences.
    EXPECT_EQ(A::textoDaPreviaDoLaudo(false, false), figado + QLatin1Char('\r') + vesicula);
    EXPECT_EQ(A::textoDaPreviaDoLaudo(true, false), recuo + figado + QLatin1Char('\r') + recuo + vesicula);
    EXPECT_EQ(A::textoDaPreviaDoLaudo(false, true), figado + QStringLiteral("\r\r") + vesicula);
    EXPECT_EQ(A::textoDaPreviaDoLaudo(true, true), recuo + figado + QStringLiteral("\r\r") + recuo + vesicula);
    EXPECT_EQ(A::textoDaPreviaDoTitulo(true), QStringLiteral("ULTRASSONOGRAFIA DO ABDOME"));
    EXPECT_EQ(A::textoDaPreviaDoTitulo(false), QStringLiteral("Ultrassonografia do Abdome"));

    // clang-format off
    const std::tuple<const char *, bool, bool, const char *> conclusoes[] = {
        {"Conclusão", true, true, "CONCLUSÃO:"},
        {"Impressão Diagnóstica", true, false, "Impressão diagnóstica:"},
        {"Opinião", false, false, "Opinião"},
        {"hipótese: diagnóstica", false, true, "HIPÓTESE DIAGNÓSTICA"},
        {"Hipótese:", true, false, "Hipótese:"},
    };
    // clang-format on
    for (const auto &[escolha, doisPontos, maiusculas, previa] : conclusoes)
        EXPECT_EQ(A::textoDaPreviaDaConclusao(QString::fromUtf8(escolha), doisPontos, maiusculas), QString::fromUtf8(previa)) << escolha;
}

// The minimum and the maximum may not meet or cross: the limit being moved stops one step short of
// the other.
TEST(AssistenteBasicoPrevias, LimitesDaTireoideGuardamUmPassoEntreSi)
{
    // Against a maximum of 140, both 150 and 140 give 139, while 60 is far enough below and stays.
    EXPECT_EQ(A::posicaoDoMinimo(150, 140), 139);
    EXPECT_EQ(A::posicaoDoMinimo(140, 140), 139);
    EXPECT_EQ(A::posicaoDoMinimo(60, 140), 60);
    // The same rule from the other side: 50 lies below the minimum of 60 and is raised to 61.
    EXPECT_EQ(A::posicaoDoMaximo(50, 60), 61);
    EXPECT_EQ(A::posicaoDoMaximo(140, 60), 140);
    // Positions count tenths, and the label shows them with a decimal comma, so 35 reads "3,5".
    EXPECT_EQ(A::rotuloDaTireoide(60), QStringLiteral("6,0"));
    EXPECT_EQ(A::rotuloDaTireoide(140), QStringLiteral("14,0"));
    EXPECT_EQ(A::rotuloDaTireoide(35), QStringLiteral("3,5"));
    // A whole number is taken as a position already, so "60" stays 60, while "6,5" in the form of
    // the label gives 65. Larger numbers are cut to the upper end of 250, and text that is not a
    // number gives the second argument.
    EXPECT_EQ(A::posicaoDaTireoide(QStringLiteral("60"), 1), 60);
    EXPECT_EQ(A::posicaoDaTireoide(QStringLiteral("6,5"), 1), 65);
    EXPECT_EQ(A::posicaoDaTireoide(QStringLiteral("999"), 1), 250);
    EXPECT_EQ(A::posicaoDaTireoide(QStringLiteral("x"), 140), 140);
}
