/*
 * Checks the passes that build an RTF report and then tidy it, mostly by comparing the whole
 * resulting string. The passes read their options from global settings held as text, so a test
 * sets those globals, seeds RTF_String, runs a pass and looks at what it appended or changed. The
 * fixture resets the globals around each test, because they outlive the report object. A report
 * grows in a fixed order: header, title, body, paragraph slots, conclusion, signature, hidden tags
 * and the closing brace, followed by the clean-up passes. The last test runs that whole chain; the
 * others take one step at a time.
 */
#include "AmbienteDeTeste.h"
#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "RtfReader.h"

#include <QTextDocument>

namespace {

// Compared in full with the box shown when the signature is switched on but no physician can be
// found for it.
const QString kMensagemSemMedico =
    QStringLiteral("A opção \"Incluir Assinatura\" está ativada nas Configurações Gerais, mas nenhum médico foi selecionado.");

} // namespace

// Gives each test the same known settings, plus helpers that run a single pass on a fresh report.
class RelatorioRTFTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        // Resets the settings before the values below are assigned, so an option changed by an
        // earlier test and not named here cannot leak in.
        Configuracoes::reiniciar();
        NomeDaFonte = NomeDaFonteTitulo = QStringLiteral("Calibri");
        // Colours are decimal numbers written as text; 0 is black.
        CorDoTituloEmRGB = CorDoLaudoEmRGB = CorDaConclusaoEmRGB = QStringLiteral("0");
        TamanhoDaFonte = TamanhoDaFonteTitulo = QStringLiteral("12");
        EspacamentoEntreLinhas = QStringLiteral("276");
        ConclusaoPreferida = QStringLiteral("Conclusão");
        // Switches are text as well, and the passes look for the exact lower-case "true": the
        // tests below show that "True" counts as off.
        ConclusaoMaiusculas = ConclusaoDoisPontos = ConclusaoNegrito = QStringLiteral("true");
        Conclusao_dentro_de_Tabela = IniciarParagrafosComTab = QStringLiteral("false");
        AssinaturaIncluir = QStringLiteral("false");
        // -1 stands for no choice made. With a single physician in the file, that one signs all
        // the same.
        MedicoSelecionadoIndex = QStringLiteral("-1");
        FraseAssinatura = QStringLiteral("Médico responsável:");
    }
    void TearDown() override
    {
        // The settings are global, so values changed by this test must not stay for the next one.
        Configuracoes::reiniciar();
        AmbienteDeTeste::TearDown();
    }

    QString log() const { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); }

    // The text a pass makes of `entrada`.
    QString aplicar(void (TRelatorioRTF::*passo)(), const QString &entrada)
    {
        // A new report for each call, so nothing carries over from one case to the next. Only
        // RTF_String is returned; what a pass writes to other members is not seen here.
        TRelatorioRTF r;
        r.RTF_String = entrada;
        (r.*passo)();
        return r.RTF_String;
    }

    QString assinatura()
    {
        // The pass appends to the text, so it starts from one known letter, and mid(1) takes that
        // letter off to leave just the signature block.
        TRelatorioRTF r;
        r.RTF_String = QStringLiteral("X");
        r.Gera_Assinatura();
        return r.RTF_String.mid(1);
    }
};

TEST_F(RelatorioRTFTeste, FonteDoArquivoDeConfiguracoesNaoEsvaziaOLaudo)
{
    // Each value carries braces or a control word that would close or open RTF groups if copied
    // into the header. The check at the end expects Calibri in both font entries: a bad name is
    // dropped whole, not cut down to "Arial".
    gravarArquivo(QStringLiteral("Velmora_US.ini"),
                  "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial;}}}}}}\r\nNomeDaFonteTitulo=T{\\b\r\nEspacamentoEntreLinhas=276}}}\r\n");
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    TRelatorioRTF r;
    r.Insere_Parametros_Iniciais_do_Texto();
    r.Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    // The header opens the outer group and leaves it open; whoever builds the report adds the
    // final brace, as done here.
    r.RTF_String += QStringLiteral("\\qj Fígado de dimensões normais.\\par }");
    QTextDocument documento;
    RtfReader leitor;
    // Reading the result back is the real proof: stray closing braces in the header would end the
    // document before its text.
    ASSERT_TRUE(leitor.ler(r.RTF_String, &documento)) << leitor.errorString().toStdString();
    EXPECT_EQ(documento.toPlainText().trimmed(), QStringLiteral("Fígado de dimensões normais."));
    EXPECT_TRUE(r.RTF_String.contains(QStringLiteral("\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}")));
}

TEST_F(RelatorioRTFTeste, CabecalhoComFontesECores)
{
    TRelatorioRTF r;
    // The header pass replaces the text instead of appending to it, so what a previous report left
    // behind must be gone afterwards.
    r.RTF_String = QStringLiteral("resto de um laudo anterior");
    r.Insere_Parametros_Iniciais_do_Texto();
    EXPECT_EQ(r.RTF_String,
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
                             "{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;"
                             "\\red0\\green0\\blue0;}}\\viewkind4\\uc1"));

    NomeDaFonte = QStringLiteral("Arial");
    NomeDaFonteTitulo = QStringLiteral("Times New Roman");
    // The lowest byte is red and the third is blue. 255 gives red 255; 16711680 is 255 × 65536 and
    // gives blue 255; 8421504 is 128 in all three bytes, a grey. The table holds title, report and
    // conclusion in that order, which the text uses as \cf1, \cf2 and \cf3.
    CorDoTituloEmRGB = QStringLiteral("255");
    CorDoLaudoEmRGB = QStringLiteral("16711680");
    CorDaConclusaoEmRGB = QStringLiteral("8421504");
    r.Insere_Parametros_Iniciais_do_Texto();
    EXPECT_EQ(r.RTF_String,
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Arial;}"
                             "{\\f1\\fnil\\fprq2\\fcharset0 Times New Roman;}{\\colortbl ;\\red255\\green0\\blue0;"
                             "\\red0\\green0\\blue255;\\red128\\green128\\blue128;}}\\viewkind4\\uc1"));
}

TEST_F(RelatorioRTFTeste, CorInvalidaViraPretoERegistraSemDeixarOTextoPelaMetade)
{
    for (const QString &ruim : {QStringLiteral("azul"), QStringLiteral("-255"), QString()}) {
        CorDoTituloEmRGB = QStringLiteral("255");
        CorDoLaudoEmRGB = ruim;
        TRelatorioRTF r;
        r.Insere_Parametros_Iniciais_do_Texto();
        EXPECT_TRUE(r.RTF_String.contains(
            QStringLiteral("{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1")))
            << ruim.toStdString();
    }
    EXPECT_TRUE(log().contains(QStringLiteral("Erro: a cor \"azul\" de CorDoLaudoEmRGB não é um número inteiro positivo; usada a cor 0")));
    EXPECT_TRUE(log().contains(QStringLiteral("\"-255\" de CorDoLaudoEmRGB")));
}

TEST_F(RelatorioRTFTeste, InicioDoCorpoEDoTituloPorTamanhoDeFonte)
{
    // Differs from the 276 of SetUp, so the expected \sl360 shows that the value comes from the
    // setting.
    EspacamentoEntreLinhas = QStringLiteral("360");
    // clang-format off
    const QList<std::pair<QString, QString>> corpo = {
        {"9", "\\pard\\sl360\\f0\\fs18 "}, {"10", "\\pard\\sl360\\f0\\fs20 "}, {"11", "\\pard\\sl360\\f0\\fs22 "},
        {"12", "\\pard\\sl360\\f0\\fs24 "}, {"13", "\\pard\\sl360\\f0\\fs26 "}, {"14", "\\pard\\sl360\\f0\\fs28 "},
        {"15", ""}, {"16", ""}, {"8", ""}, {"12,0", ""}, {"", ""},
    };
    // clang-format on
    for (const auto &[tamanho, esperado] : corpo) {
        // RTF counts font sizes in half points, so 12 becomes \fs24. The size is matched as text:
        // "12,0" is not "12" and, like 8, 15 or 16, adds nothing to the report.
        TamanhoDaFonte = tamanho;
        EXPECT_EQ(aplicar(&TRelatorioRTF::Insere_Parametros_Iniciais_do_Texto_do_Laudo, QStringLiteral("A")), QStringLiteral("A") + esperado)
            << tamanho.toStdString();
    }
    // clang-format off
    const QList<std::pair<QString, QString>> titulo = {
        {"9", "\\pard\\f1\\fs18 "}, {"10", "\\pard\\f1\\fs20 "}, {"11", "\\pard\\f1\\fs22 "}, {"12", "\\pard\\f1\\fs24 "},
        {"13", "\\pard\\f1\\fs26 "}, {"14", "\\pard\\f1\\fs28 "}, {"16", "\\pard\\f1\\fs32 "}, {"15", ""}, {"18", ""},
    };
    // clang-format on
    for (const auto &[tamanho, esperado] : titulo) {
        // The title uses font \f1 and sets no line spacing. It accepts 16 (\fs32), which the body
        // does not, while 15 adds nothing in either.
        TamanhoDaFonteTitulo = tamanho;
        EXPECT_EQ(aplicar(&TRelatorioRTF::Insere_Parametros_Iniciais_do_Texto_do_Titulo, QStringLiteral("A")), QStringLiteral("A") + esperado)
            << tamanho.toStdString();
    }
}

TEST_F(RelatorioRTFTeste, TitulosDaConclusao)
{
    // The first six fields are setting values exactly as the settings store them; esperado is what
    // the pass must append.
    struct Caso {
        const char *preferida, *maiusculas, *doisPontos, *negrito, *tabela, *tab;
        const char *esperado;
    };
    // Bold, capitals, colon and tab are independent of each other, but inside a table both the
    // leading breaks and the tab are left out, even with the tab switched on. Without bold its
    // blank remains, hence the two blanks before \cf3. In the third row "True" does not switch
    // capitals on.
    const Caso casos[] = {
        {"Conclusão", "true", "true", "true", "false", "false", "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "},
        {"Conclusão", "false", "false", "false", "false", "false", "\\par\\par  \\cf3 Conclusão\\cf0\\cf2"},
        {"Impressão diagnóstica", "True", "false", "true", "false", "false", "\\par\\par \\b \\cf3 Impressão diagnóstica\\cf0\\cf2\\b0 "},
        {"Opinião", "true", "true", "true", "false", "true", "\\par\\par \\b \\cf3 OPINIÃO:\\cf0\\cf2\\b0\\tab "},
        {"Opinião", "false", "true", "false", "false", "true", "\\par\\par  \\cf3 Opinião:\\cf0\\cf2\\tab "},
        {"Conclusão", "true", "true", "true", "true", "true", "\\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "},
        {"Conclusão", "false", "false", "false", "true", "false", " \\cf3 Conclusão\\cf0\\cf2"},
        // A heading the physician typed cannot open or close RTF groups.
        {"Nota {x}\\b", "false", "false", "false", "true", "false", " \\cf3 Nota \\'7bx\\'7d\\'5cb\\cf0\\cf2"},
    };
    for (const Caso &c : casos) {
        ConclusaoPreferida = QString::fromUtf8(c.preferida);
        ConclusaoMaiusculas = QString::fromUtf8(c.maiusculas);
        ConclusaoDoisPontos = QString::fromUtf8(c.doisPontos);
        ConclusaoNegrito = QString::fromUtf8(c.negrito);
        Conclusao_dentro_de_Tabela = QString::fromUtf8(c.tabela);
        IniciarParagrafosComTab = QString::fromUtf8(c.tab);
        TRelatorioRTF r;
        // Different seeds for the two strings show that each pass appends to its own and leaves
        // the other alone.
        r.RTF_String = QStringLiteral("L");
        r.RTF_String_Conclusao_Gemelar = QStringLiteral("G");
        r.Gera_Custom_Conclusao();
        r.Gera_Custom_Conclusao_Gemelar();
        EXPECT_EQ(r.RTF_String, QStringLiteral("L") + QString::fromUtf8(c.esperado)) << c.esperado;
        EXPECT_EQ(r.RTF_String_Conclusao_Gemelar, QStringLiteral("G") + QString::fromUtf8(c.esperado));
    }
}

TEST_F(RelatorioRTFTeste, AssinaturaPelaListaOrdenadaDeMedicos)
{
    // The stored choice is a position in the sorted list, not in the file. The blank line sorts
    // first and takes position 0, so "2" means Dr. Zeca Lima, although he is on the first line of
    // the file.
    AssinaturaIncluir = QStringLiteral("true");
    // File order differs from the list's alphabetical order; the blank line is an entry too.
    gravarArquivo(QStringLiteral("MEDICOS.DAT"),
                  QByteArray("Dr. Zeca Lima, CRM 3\r\n\r\nDra. \xC1urea Souza, CRM 2\r\ndra. Bia Reis\r\nDr. Abel Neto, CRM 1\r\n"));
    QStringList lista;
    ASSERT_TRUE(TRelatorioRTF::Lista_de_Medicos(&lista));
    // clang-format off
    EXPECT_EQ(lista, (QStringList{QString(), QStringLiteral("Dr. Abel Neto, CRM 1"), QStringLiteral("Dr. Zeca Lima, CRM 3"),
                                  QStringLiteral("Dra. Áurea Souza, CRM 2"), QStringLiteral("dra. Bia Reis")}));
    // clang-format on

    const QString frase = QStringLiteral("\\par\\par\\qr\\par Médico responsável:  \\b ");
    MedicoSelecionadoIndex = QStringLiteral("2");
    EXPECT_EQ(assinatura(), frase + QStringLiteral("Dr. Zeca Lima, CRM 3 \\b0 \\par\\pard"));
    MedicoSelecionadoIndex = QStringLiteral("3");
    EXPECT_EQ(assinatura(), frase + QStringLiteral("Dra. Áurea Souza, CRM 2 \\b0 \\par\\pard"));
    MedicoSelecionadoIndex = QStringLiteral("4");
    EXPECT_EQ(assinatura(), frase + QStringLiteral("dra. Bia Reis \\b0 \\par\\pard"));
    // An empty phrase takes out only its own text: the blank before it and the two after it
    // remain, which gives three in a row.
    FraseAssinatura = QString();
    MedicoSelecionadoIndex = QStringLiteral("1");
    EXPECT_EQ(assinatura(), QStringLiteral("\\par\\par\\qr\\par   \\b Dr. Abel Neto, CRM 1 \\b0 \\par\\pard"));
    // Checked before the blank entry is chosen, because the boxes add up over the test and the
    // next call shows one.
    EXPECT_TRUE(dialogos->perguntas().isEmpty());

    // The blank entry signs nobody: the short block and the box.
    MedicoSelecionadoIndex = QStringLiteral("0");
    EXPECT_EQ(assinatura(), QStringLiteral("\\par\\par\\qr\\par\\pard"));
    EXPECT_EQ(dialogos->textos(), QStringList{kMensagemSemMedico});
    EXPECT_EQ(dialogos->perguntas().first().tipo, Dialogos::Tipo::Informacao);

    // Anything but the exact "true" leaves the signature out altogether, without even the short
    // block or a box.
    AssinaturaIncluir = QStringLiteral("True");
    EXPECT_EQ(assinatura(), QString());
}

TEST_F(RelatorioRTFTeste, AssinaturaSemMedicoValidoNaoImpedeOLaudo)
{
    AssinaturaIncluir = QStringLiteral("true");
    const QString curta = QStringLiteral("\\par\\par\\qr\\par\\pard");

    // No file: empty list.
    EXPECT_EQ(assinatura(), curta);

    // One physician and no choice: that physician signs.
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), QByteArray("Dr. \xDAnico {Teste}\\ CRM 9\r\n"));
    // The index is still the -1 from SetUp. Braces and the backslash in the name come out as \'7b,
    // \'7d and \'5c, so a name cannot open a group or start a control word.
    EXPECT_EQ(assinatura(), QStringLiteral("\\par\\par\\qr\\par Médico responsável:  \\b Dr. Único \\'7bTeste\\'7d\\'5c CRM 9 \\b0 \\par\\pard"));

    // A position the list no longer has, or no number at all: nobody is selected.
    for (const QString &indice : {QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("-2"), QStringLiteral("abc")}) {
        // The list has one entry, at position 0, so 1 is already past the end. Of the values tried
        // here, -1 alone lets the single physician sign; -2 and a word do not.
        MedicoSelecionadoIndex = indice;
        EXPECT_EQ(assinatura(), curta) << indice.toStdString();
    }
    // Five boxes: one for the missing file and one for each of the four positions. The call in
    // which the single physician signed showed none.
    EXPECT_EQ(dialogos->textos(), QStringList(5, kMensagemSemMedico));
    EXPECT_TRUE(log().contains(QStringLiteral("Erro: o médico selecionado (7) não existe na lista de 1 médicos")));

    // An empty file.
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), QByteArray());
    // Position 0 would be valid with one physician; with an empty file it points at nothing.
    MedicoSelecionadoIndex = QStringLiteral("0");
    EXPECT_EQ(assinatura(), curta);
}

TEST_F(RelatorioRTFTeste, SlotsEGeracaoDoTexto)
{
    TRelatorioRTF r;
    // The valid slots run from 0 to 30. Both the writable and the const access throw outside that
    // range instead of touching memory beyond the array.
    EXPECT_THROW(r.array_rtf_string(31), EVelmora);
    EXPECT_THROW(r.array_rtf_string(-1), EVelmora);
    const TRelatorioRTF &constante = r;
    EXPECT_THROW(constante.array_rtf_string(31), EVelmora);

    // The slots are filled out of order on purpose: the text is put together by slot number, so
    // [a] comes first and [fim], in slot 30, last.
    r.array_rtf_string(Ordem_do_Paragrafo(QStringLiteral("B"), QStringLiteral("A*B*C"))) += QStringLiteral("[b]");
    r.array_rtf_string(30) += QStringLiteral("[fim]");
    r.array_rtf_string(0) += QStringLiteral("[a]");
    r.RTF_String = QStringLiteral("<");
    // Called twice to show that it appends to RTF_String and does not empty the slots. A generator
    // must clear them itself before it fills them for the next section.
    r.Gera_RTF_String_a_partir_do_Array_RTF_STring();
    r.Gera_RTF_String_a_partir_do_Array_RTF_STring();
    EXPECT_EQ(r.RTF_String, QStringLiteral("<[a][b][fim][a][b][fim]"));
    // Collects the same slots into a string of its own and leaves RTF_String as it was.
    r.Gera_RTF_String_auxiliar_para_laudo_gemelar_a_partir_do_Array_RTF_STring();
    EXPECT_EQ(r.RTF_String_Gemelar, QStringLiteral("[a][b][fim]"));
    r.Limpa_a_Array_RTF_String();
    r.Gera_RTF_String_a_partir_do_Array_RTF_STring();
    EXPECT_EQ(r.RTF_String, QStringLiteral("<[a][b][fim][a][b][fim]"));
    EXPECT_EQ(constante.array_rtf_string(1), QString());

    // The tags go between \v and \v0, which mark hidden text: they stay in the file without
    // showing in the report.
    r.Insere_Tags_no_Texto(QStringLiteral(" #colelitiase #esteatose"));
    EXPECT_TRUE(r.RTF_String.endsWith(QStringLiteral("\\v  #colelitiase #esteatose\\v0 ")));
}

TEST_F(RelatorioRTFTeste, TerminologiaDeEcogenicidade)
{
    // Covers masculine, feminine and one plural, so a pass that handled only whole singular words
    // would be noticed.
    const QString escrito = QStringLiteral("anecogênico anecogênica hiperecogênico hiperecogênica isoecogênico isoecogênica "
                                           "hipoecogênico hipoecogênica hipoecogênicos");
    // The setting names the style by its masculine form. The styles in -óide and -oide have one
    // form for both genders. A value that is not matched exactly, such as "Anecóico" with a
    // capital or an empty text, leaves the report as it is.
    const QList<std::pair<QString, QString>> casos = {
        {"anecóico", "anecóico anecóica hiperecóico hiperecóica isoecóico isoecóica hipoecóico hipoecóica hipoecóicos"},
        {"anecoico", "anecoico anecoica hiperecoico hiperecoica isoecoico isoecoica hipoecoico hipoecoica hipoecoicos"},
        {"anecóide", "anecóide anecóide hiperecóide hiperecóide isoecóide isoecóide hipoecóide hipoecóide hipoecóides"},
        {"anecoide", "anecoide anecoide hiperecoide hiperecoide isoecoide isoecoide hipoecoide hipoecoide hipoecoides"},
        {"anecogênico", escrito},
        {"Anecóico", escrito},
        {"", escrito},
    };
    for (const auto &[estilo, esperado] : casos) {
        TerminologiaPreferidaEcogenicidade = estilo;
        EXPECT_EQ(aplicar(&TRelatorioRTF::Ajusta_Terminologia_Ecogenicidade, escrito), esperado) << estilo.toStdString();
    }
}

TEST_F(RelatorioRTFTeste, UnidadeDeVolumeProtegeFluxo)
{
    struct Caso {
        const char *unidade, *entrada, *esperado;
    };
    // Flow rates in ml/min must survive: turning 300 ml/min into cm³/min would alter a measurement
    // that is not a volume. With "cm3" the unit is written as cm³, yet a cm3 already in the text
    // stays; with "cc" both spellings are replaced. "CC" is not recognised and changes nothing.
    const Caso casos[] = {
        {"ml", "fluxo de 300 ml/min, volume de 12,0 cm³", "fluxo de 300 ml/min, volume de 12,0 ml"},
        {"ml", "12 cm3 e 4 cc", "12 ml e 4 ml"},
        {"cm3", "fluxo de 300 ml/min, volume de 12,0 ml", "fluxo de 300 ml/min, volume de 12,0 cm³"},
        {"cm3", "7 cc, 8 cm3", "7 cm³, 8 cm3"},
        {"cc", "1 cm³, 2 cm3, 3 ml, 4 ml/min", "1 cc, 2 cc, 3 cc, 4 ml/min"},
        {"CC", "1 cm³ e 3 ml", "1 cm³ e 3 ml"},
        // Any word starting with the unit after a blank is taken.
        {"cm3", "3 mlx", "3 cm³x"},
    };
    for (const Caso &c : casos) {
        UnidadeAUsarParaVolumes = QString::fromUtf8(c.unidade);
        EXPECT_EQ(aplicar(&TRelatorioRTF::Ajusta_Unidade_a_Usar_Para_Volumes, QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado))
            << c.entrada;
    }
}

TEST_F(RelatorioRTFTeste, TabulacaoNoInicioDosParagrafos)
{
    // A \par followed by a blank gets the tab. One followed by another control word does not, so
    // of two breaks in a row only the last is indented. The break right after \qc is skipped,
    // which keeps a centred title in place, and \pard is not mistaken for \par.
    const QString entrada = QStringLiteral("\\qc\\par Titulo\\par\\par Texto\\pard \\par\\qj\\par X");
    IniciarParagrafosComTab = QStringLiteral("true");
    EXPECT_EQ(aplicar(&TRelatorioRTF::Ajusta_Tabulacao, entrada),
              QStringLiteral("\\qc\\par Titulo\\par\\par\\tab Texto\\pard \\par\\qj\\par\\tab X"));
    IniciarParagrafosComTab = QStringLiteral("false");
    EXPECT_EQ(aplicar(&TRelatorioRTF::Ajusta_Tabulacao, entrada), entrada);
}

// Capitals reach the text of the conclusion only: the breaks, tabs, bold and escaped characters
// inside it keep their spelling, which every RTF reader understands.
TEST(MaiusculasDaConclusaoRTF, SoOTextoViraMaiusculo)
{
    // Text between $* and *$ or between &* and *& is put in capitals and the markers are removed.
    // In the second case the letters a, c, d and e change, while \'5c, \~, \fs-24 and \cf2 stay as
    // written. A region that is never closed is left alone, markers included.
    const QList<std::pair<QString, QString>> casos = {
        {"\\par $*\\b \\par\\par fígado normal.\\par\\tab Baço\\b0 *$ fim", "\\par \\b \\par\\par FÍGADO NORMAL.\\par\\tab BAÇO\\b0  fim"},
        {"$*a\\'5cb\\~c\\fs-24 d\\cf2 e*$", "A\\'5cB\\~C\\fs-24 D\\cf2 E"},
        {"$*direito*$\\par &*\\par esquerdo: cisto*&", "DIREITO\\par \\par ESQUERDO: CISTO"},
        {"$*ação\\", "$*ação\\"},
        {"$*fim\\*$", "FIM\\"},
        {"sem marcadores \\par", "sem marcadores \\par"},
        // As the plain conclusion pass: the first region of a pair only.
        {"$*feto 1*$ $*feto 2*$", "FETO 1 $*feto 2*$"},
    };
    for (const auto &[entrada, esperado] : casos)
        EXPECT_EQ(Maiusculas_da_Conclusao_RTF(entrada), esperado) << entrada.toStdString();
}

TEST_F(RelatorioRTFTeste, OutrosAjustesDoTexto)
{
    // A stop followed by text gets one blank, but not before a colon, inside the listed
    // abbreviations or between two digits. Runs of blanks elsewhere lose one per pass, so three
    // become two. Articles are corrected to the gender of the noun, in the singular and the
    // plural.
    const QList<std::pair<QString, QString>> casos = {
        {"Foi visto um nódulo.Sem outras alterações", "Foi visto um nódulo. Sem outras alterações"},
        {"D.U.M.: 01/01", "D.U.M.: 01/01"},
        {"D.I.U. bem posicionado", "D.I.U. bem posicionado"},
        {"I.G. de 12 semanas", "I.G. de 12 semanas"},
        {"I.G.: 12", "I.G.: 12"},
        {"fim.:", "fim.:"},
        // One pass each, in order: the blank pair is reduced after ". :" was looked for.
        {"fim. :", "fim. :"},
        {"a   b", "a  b"},
        // A sentence is followed by one blank, however many the pieces of text put after it.
        {"fim.  Outro", "fim. Outro"},
        {"localizado no segmento I.  Veia porta", "localizado no segmento I. Veia porta"},
        {"fim.    Outro", "fim. Outro"},
        {"( esquerdo )", "(esquerdo)"},
        {"normal.\\par Outro", "normal.\\par Outro"},
        {"normal. \\par", "normal.\\par"},
        {"um imagem, um formação, dois imagens, dois formações, um lesão, dois lesões",
         "uma imagem, uma formação, duas imagens, duas formações, uma lesão, duas lesões"},
        {"uma nódulo, duas nódulos, uma cisto, duas cistos", "um nódulo, dois nódulos, um cisto, dois cistos"},
        // Numbers stay whole; a stop between a digit and a letter is still a sentence end.
        {"peso de 1.411,5 g.Sem mais", "peso de 1.411,5 g. Sem mais"},
        {"volume 12.5 e 3.Normal", "volume 12.5 e 3. Normal"},
        {"fim.", "fim. "},
    };
    for (const auto &[entrada, esperado] : casos)
        EXPECT_EQ(aplicar(&TRelatorioRTF::Efetua_Outros_Ajustes_no_Texto, entrada), esperado) << entrada.toStdString();
}

// The blank that ends a control word is not text: between two pieces of text the blank after it
// is the only space the reader sees, and it stays; at a line's start the pair is reduced as any.
TEST_F(RelatorioRTFTeste, OutrosAjustesNaoColamPalavraDeControleAoTexto)
{
    // In "\b0  de" the first blank ends the control word and the second is the visible space, so
    // both must stay or the words would join. If a blank already stands before the control word,
    // as in "fim \b0  texto", the second is a real repetition and goes. After \par or \tab the
    // pair is reduced too.
    const QList<std::pair<QString, QString>> casos = {
        {"\\par \\b A.Segmentar Sup. Dir:\\b0  Aceleração = 3,4 m/s²", "\\par \\b A. Segmentar Sup. Dir:\\b0  Aceleração = 3,4 m/s²"},
        {"com \\b nódulo\\b0  de 1,0 cm", "com \\b nódulo\\b0  de 1,0 cm"},
        {"fim\\i0\\cf2  texto", "fim\\i0\\cf2  texto"},
        {"fim\\b0   texto", "fim\\b0  texto"},
        {"fim\\fs-2  texto", "fim\\fs-2  texto"},
        {"fim \\b0  texto", "fim \\b0 texto"},
        {"\\qc\\par \\cf1  Ultrassonografia", "\\qc\\par \\cf1 Ultrassonografia"},
        {"\\par\\par  Texto", "\\par\\par Texto"},
        {"\\PAR\\TAB  Texto", "\\PAR\\TAB Texto"},
        {"normal. \\cf0\\v  #tag\\v0 ", "normal. \\cf0\\v #tag\\v0 "},
        // Escaped characters are text, never the start of a control word.
        {"a\\'5cb0  b", "a\\'5cb0 b"},
        {"a\\'e9\\b  b", "a\\'e9\\b  b"},
    };
    for (const auto &[entrada, esperado] : casos)
        EXPECT_EQ(aplicar(&TRelatorioRTF::Efetua_Outros_Ajustes_no_Texto, entrada), esperado) << entrada.toStdString();
}

TEST_F(RelatorioRTFTeste, SeteTabelasNumeramSeis)
{
    QString entrada;
    for (int i = 0; i < 7; ++i)
        entrada += QStringLiteral("\\par\\tblstart#{\\trowd x\\row}\\tblend#\\pard ");
    // Replaces the first 14 characters, the length of "\par\tblstart#", by an upper-case marker to
    // show that markers are found whatever their case. The expected text has the first table
    // numbered in lower case.
    entrada.replace(0, 14, QStringLiteral("\\par\\TBLSTART#"));
    TRelatorioRTF r;
    r.RTF_String = entrada;
    r.Ordena_Tabelas_RTF();
    QString esperado;
    // Each table has its number in both the start and the end marker, so %1 appears twice.
    // Numbering stops at 6, and the seventh table keeps its #.
    for (int i = 1; i <= 6; ++i)
        esperado += QStringLiteral("\\par\\tblstart%1{\\trowd x\\row}\\tblend%1\\pard ").arg(i);
    esperado += QStringLiteral("\\par\\tblstart#{\\trowd x\\row}\\tblend#\\pard ");
    EXPECT_EQ(r.RTF_String, esperado);
}

TEST_F(RelatorioRTFTeste, ParagrafosViramQuebrasDeLinha)
{
    // Breaks between lines of text become \line, and justified text becomes left-aligned. The \par
    // just before a table stays a paragraph end, and \pard and \qc are not touched.
    EXPECT_EQ(
        aplicar(&TRelatorioRTF::Troca_comandos_RTF_Par_por_Line, QStringLiteral("\\pard\\qj A\\par B\\par{\\trowd x\\row}\\pard\\qc C\\par\\par ")),
        QStringLiteral("\\pard\\ql A\\line B\\par{\\trowd x\\row}\\pard\\qc C\\line\\line "));
}

TEST_F(RelatorioRTFTeste, EscapeDeTextoDigitado)
{
    // A carriage return with line feed counts as one break, and either of them alone is also one.
    // The control character \x01 is dropped, and accented letters pass unchanged.
    EXPECT_EQ(Escapa_Texto_para_RTF(QStringLiteral("a\\b{c}\td\r\ne\nf\rg\x01h çã")),
              QStringLiteral("a\\'5cb\\'7bc\\'7d\\tab d\\line e\\line f\\line gh çã"));
    // No later pass turns the escaped text back into control words.
    TRelatorioRTF r;
    // Typed text that looks like a control word loses its backslash to \'5c, so the two passes
    // below find no \par to indent or replace.
    r.RTF_String = Escapa_Texto_para_RTF(QStringLiteral("\\par \\pard"));
    IniciarParagrafosComTab = QStringLiteral("true");
    r.Ajusta_Tabulacao();
    r.Troca_comandos_RTF_Par_por_Line();
    EXPECT_EQ(r.RTF_String, QStringLiteral("\\'5cpar \\'5cpard"));
}

// The calling order of an exam generator, from the header to the last clean-up pass.
TEST_F(RelatorioRTFTeste, GeracaoCompletaNaOrdemDosGeradores)
{
    AssinaturaIncluir = QStringLiteral("true");
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), QByteArray("Dr. Paulo Alves, CRM 1.234\r\n"));
    CorDoTituloEmRGB = QStringLiteral("255");
    IniciarParagrafosComTab = QStringLiteral("true");
    TerminologiaPreferidaEcogenicidade = QStringLiteral("anecoico");
    UnidadeAUsarParaVolumes = QStringLiteral("ml");
    // Gives the order of the paragraphs in the report. Rins is filled first below but comes out
    // after Figado, and Vesicula, which gets no text, leaves no gap.
    const QString ordem = QStringLiteral("Figado*Vesicula*Rins");

    TRelatorioRTF r;
    Define_Formatacao_Local();
    r.Insere_Parametros_Iniciais_do_Texto();
    r.Insere_Parametros_Iniciais_do_Texto_do_Titulo();
    r.RTF_String += QStringLiteral("\\qc\\par\\b\\cf1 ULTRASSONOGRAFIA DE ABDOME\\b0\\par ");
    r.Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    r.RTF_String += QStringLiteral("\\qj\\cf2 ");
    // Each section starts from empty slots. Without the second clearing, further down, the
    // paragraphs of the findings would appear again under the conclusion.
    r.Limpa_a_Array_RTF_String();
    r.array_rtf_string(Ordem_do_Paragrafo(QStringLiteral("Rins"), ordem)) += QStringLiteral("\\par Rins com volume de 150,0 cm³.");
    r.array_rtf_string(Ordem_do_Paragrafo(QStringLiteral("Figado"), ordem)) +=
        QStringLiteral("\\par Fígado com um imagem hipoecogênica de 1.411,5 mm³.");
    r.Gera_RTF_String_a_partir_do_Array_RTF_STring();
    r.Limpa_a_Array_RTF_String();
    // The heading goes straight into RTF_String, so it must come after the findings are collected
    // and before the conclusion's own paragraphs are.
    r.Gera_Custom_Conclusao();
    r.array_rtf_string(0) += QStringLiteral("\\par - Uma nódulo ( esquerdo ).");
    r.Gera_RTF_String_a_partir_do_Array_RTF_STring();
    r.Limpa_a_Array_RTF_String();
    r.Gera_Assinatura();
    r.Insere_Tags_no_Texto(QStringLiteral(" #nodulo"));
    // Closes the group opened by the header. Text added after this brace would fall outside the
    // document.
    r.RTF_String += QLatin1Char('}');
    r.Ajusta_Terminologia_Ecogenicidade();
    r.Ajusta_Unidade_a_Usar_Para_Volumes();
    r.Ajusta_Tabulacao();
    // Runs last because it also tidies what the steps before it left: the two blanks after
    // "responsável:" and before #nodulo become one, and "( esquerdo )" loses its inner blanks.
    r.Efetua_Outros_Ajustes_no_Texto();

    // Traces of each pass: cm³ became ml while mm³ stayed, "um imagem" became "uma imagem", and
    // 1.411,5 and 1.234 kept their stops. "Uma nódulo" with a capital is left as typed, since the
    // article is matched in lower case.
    EXPECT_EQ(r.RTF_String,
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
                             "{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;"
                             "\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                             "\\pard\\f1\\fs24 \\qc\\par\\b\\cf1 ULTRASSONOGRAFIA DE ABDOME\\b0\\par\\tab "
                             "\\pard\\sl276\\f0\\fs24 \\qj\\cf2 "
                             "\\par\\tab Fígado com uma imagem hipoecoica de 1.411,5 mm³."
                             "\\par\\tab Rins com volume de 150,0 ml."
                             "\\par\\par\\tab \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0\\tab "
                             "\\par\\tab - Uma nódulo (esquerdo)."
                             "\\par\\par\\qr\\par\\tab Médico responsável: \\b Dr. Paulo Alves, CRM 1.234 \\b0 \\par\\pard"
                             "\\v #nodulo\\v0 }"));
    // The index is still -1 and the file has a single physician, who signs without a box being
    // shown.
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
}
