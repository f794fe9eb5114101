// The obstetric settings window: showing the stored values (switches, formula, organ lists, limits,
// orders, both closing texts), the save with every key in its write order, the limits written
// only while the normal values are cited, the range checks and the week check that stop a save
// without changing anything, the DBP always cited, a failed write, the reset, the drag lists,
// closing with and without changes, and the checked-in inventory.

#include "AmbienteDeFormularios.h"
#include "ContratoDaJanelaDeConfiguracoes.h"
#include "GravacaoObstetricaDeTeste.h"
#include "GravacaoUnica.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Moldura/CampoNumerico.h"
#include "Obstetrico/ConfigObstetrico.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "TextoArquivo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const QString kInicial = QStringLiteral("DUM*útero*saco_gestacional*trofoblasto*embrião*anexos*Doppler");
const QString kTardio = QStringLiteral("DUM*posição_e_apresentação*morfologia_fetal*vitalidade_fetal*cordão_umbilical*biometria_fetal*indices*"
                                       "peso_fetal*placenta*liquido_amniótico*Doppler");
// clang-format off
const char *const kConvencional[] = {"chbObstColunaNormal", "chbObstCranioNormal", "chbObstCerebroNormal", "chbObstFaceNormal",
                                     "chbObstToraxNormal", "chbObstPulmaoNormal", "chbObstCoracaoNormal", "chbObstVasosDaBaseNormais",
                                     "chbObstEstomagoNormal", "chbObstFigadoNormal", "chbObstVesiculaBiliarNormal", "chbObstAlcasNormais",
                                     "chbObstRimNormal", "chbObstBexigaNormal", "chbObstParedeAbdominalNormal",
                                     "chbObstGenitaliaExternaNormal", "chbObstMembrosNormal", "chbObstFalangeNormal"};
// clang-format on

} // namespace

class JanelaObstetricoTeste : public ComGravacaoObstetrica<AmbienteDeFormularios>
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        Le_Secao_ConfiguracoesUSObstetrico(); // the settings as the form reads them at its first paint
    }
    bool marcada(QWidget *j, const char *nome) { return em<QAbstractButton>(j, nome)->isChecked(); }
    void marcar(QWidget *j, const char *nome, bool marcada) { em<QAbstractButton>(j, nome)->setChecked(marcada); }
    void limite(QWidget *j, const char *nome, double valor) { em<QDoubleSpinBox>(j, nome)->setValue(valor); }
    void gravarNoArquivo(const QList<std::pair<const char *, const char *>> &valores)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesUSObstetrico"), QLatin1String(chave), QString::fromUtf8(valor));
        ASSERT_TRUE(ini.UpdateFile());
        Le_Secao_ConfiguracoesUSObstetrico();
    }
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
    // Saves with "Sim"; true when the window closed.
    bool gravar(TFormConfigUSObstetrico &j)
    {
        dialogos->responder(ID_SIM);
        return j.btGravarConfiguracoesClick();
    }
};

TEST_F(JanelaObstetricoTeste, MostraOsValoresGuardados)
{
    {
        TFormConfigUSObstetrico j;
        j.show();
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Velmora - Configurações do US Obstétrico"));
        for (const char *m : {"cbIncluirTituloUSObstetrico", "rbPesoShepard", "rbConfigGeraisNaoSaltarLinhas", "chbChamarEmbriaoDeFeto",
                              "chbConfigObstetricoCitarDUM", "chbCitarSempreEspessuraDaPlacenta", "chbCitarSempreCordaoUmbilicalNormal",
                              "chbCitarValoresNormaisIndicesObstetricos", "chbSempreCitarDBP", "chbSempreCitarUmero", "chbObst1TrimCitarSG",
                              "chbObst1TrimCitarVesiculaVitelina", "chbObstColunaNormal", "chbObstCoracaoNormal", "chbObstCranioNormalMorfol",
                              "chbObstMembrosNormalMorfol"})
            EXPECT_TRUE(marcada(&j, m)) << m;
        for (const char *m : {"chbConfigObstetricoCitarDPP", "chbObst1TrimCitarMembros", "chbObstFaceNormal", "chbObstVasosDaBaseNormalMorfol",
                              "chbObstFalangeNormalMorfol"})
            EXPECT_FALSE(marcada(&j, m)) << m;
        EXPECT_EQ(em<QComboBox>(&j, "cbChamarEmbriaoDeFeto")->currentText(), QStringLiteral("10"));
        EXPECT_EQ(em<QDoubleSpinBox>(&j, "nudIndiceCefalicoMin")->value(), 70.0);
        EXPECT_EQ(em<QDoubleSpinBox>(&j, "nudRelacaoCF_CAmax")->value(), 24.0);
        EXPECT_EQ(em<TCampoNumerico>(&j, "nudRelacaoCF_CAmax")->limiteMaximo(), 40.0);
        EXPECT_EQ(em<TCampoNumerico>(&j, "nudRelacaoCF_DBPmax")->limiteMaximo(), 100.0);
        EXPECT_EQ(em<TListaDeParagrafos>(&j, "lbOrdemDosParagrafosUSObstInicial")->itens(), kInicial.split(QLatin1Char('*')));
        EXPECT_EQ(em<TListaDeParagrafos>(&j, "lbOrdemDosParagrafosUSObstTardio")->itens(), kTardio.split(QLatin1Char('*')));
        EXPECT_EQ(em<QLineEdit>(&j, "edtConclusaoPreferidaMioma")->text(), QStringLiteral("Nódulo miometrial (provável mioma)."));
        EXPECT_TRUE(dialogos->textos().isEmpty());
        EXPECT_FALSE(j.Configuracoes_foram_alteradas);
        // Where VELMORA_CAPTURAS names a folder, the window is saved there, one picture per screenful.
        if (const QString pasta = qEnvironmentVariable("VELMORA_CAPTURAS"); !pasta.isEmpty()) {
            QCoreApplication::processEvents(); // the scroll box lays its content out
            QScrollBar *barra = j.ScrollBox1->verticalScrollBar();
            for (int i = 0; i == 0 || barra->value() < barra->maximum(); ++i) {
                barra->setValue(i * j.ScrollBox1->viewport()->height());
                QCoreApplication::processEvents();
                EXPECT_TRUE(j.grab().save(QStringLiteral("%1/ConfigObstetrico%2.png").arg(pasta).arg(i)));
            }
            barra->setValue(0);
        }
        // The enabling rules of the three boxes.
        marcar(&j, "cbIncluirTituloUSObstetrico", false);
        EXPECT_FALSE(em(&j, "edtTituloUSMorfologico2TrimestreComDoppler")->isEnabled());
        marcar(&j, "chbChamarEmbriaoDeFeto", false);
        EXPECT_FALSE(em(&j, "cbChamarEmbriaoDeFeto")->isEnabled());
        marcar(&j, "chbCitarValoresNormaisIndicesObstetricos", false);
        for (const char *c : {"nudIndiceCefalicoMin", "nudRelacaoCF_CAmax", "lblIndiceCefalico", "lblNotaIndices"})
            EXPECT_FALSE(em(&j, c)->isEnabled()) << c;
        marcar(&j, "chbCitarValoresNormaisIndicesObstetricos", true);
        EXPECT_TRUE(em(&j, "nudRelacaoCF_CAmax")->isEnabled());
        EXPECT_TRUE(j.Configuracoes_foram_alteradas);
        j.Configuracoes_foram_alteradas = false;
        j.hide();
    }
    // Stored values: a formula other than exactly "shepard", an organ list, limits written by the
    // window, the switches off.
    // clang-format off
    gravarNoArquivo({{"FormulaPreferidaPesoFetal", "Shepard"}, {"Orgaos_a_Citar_No_US_Obst_3_Trim_Convencional", "col*cor*"},
                     {"Orgaos_a_Citar_No_US_Obst_1_Trim", ""}, {"IndiceCefalicoMin", "72,5"}, {"ChamarEmbriaoDeFeto", "false"},
                     {"CitarValoresNormaisIndicesObstetricos", "false"}, {"SaltarLinhasObstetrico", "true"}, {"SemanaQueDefineFeto", "12"}});
    // clang-format on
    TFormConfigUSObstetrico j;
    j.show();
    EXPECT_TRUE(marcada(&j, "rbPesoHadlock"));
    EXPECT_TRUE(marcada(&j, "rbConfigGeraisSaltarLinhas"));
    for (const char *c : kConvencional)
        EXPECT_EQ(marcada(&j, c),
                  QLatin1String(c) == QLatin1String("chbObstColunaNormal") || QLatin1String(c) == QLatin1String("chbObstCoracaoNormal"))
            << c;
    for (const char *c : {"chbObst1TrimCitarSG", "chbObst1TrimCitarVesiculaVitelina", "chbObst1TrimCitarGlobosOculares"})
        EXPECT_FALSE(marcada(&j, c)) << c;
    EXPECT_EQ(em<QDoubleSpinBox>(&j, "nudIndiceCefalicoMin")->value(), 72.5);
    EXPECT_FALSE(em(&j, "cbChamarEmbriaoDeFeto")->isEnabled());
    EXPECT_EQ(em<QComboBox>(&j, "cbChamarEmbriaoDeFeto")->currentText(), QStringLiteral("12"));
    EXPECT_FALSE(em(&j, "nudIndiceCefalicoMin")->isEnabled());
    EXPECT_FALSE(j.Configuracoes_foram_alteradas);
    // Saved untouched, the unknown formula becomes "hadlock".
    j.Configuracoes_foram_alteradas = true;
    EXPECT_TRUE(gravar(j));
    EXPECT_EQ(FormulaPreferidaPesoFetal, QStringLiteral("hadlock"));
}

TEST_F(JanelaObstetricoTeste, LimiteGuardadoMostradoComoOFormularioOUsa)
{
    // A stored limit is shown as the number the form computes with, in the text the field reads back
    // as that number: one within the limits, one past them (shown as it is, for the check before a
    // save to name, also where it is written with thousands separators of either kind), and the
    // key's default for a text that is no number.
    struct Caso {
        const char *guardado;
        const char *mostrado;
        bool medida; // the check before a save takes it
    };
    // clang-format off
    const Caso casos[] = {
        {"72,5", "72,5", true},  {"72.5", "72,5", true},  {" 73 ", "73,0", true},  {"72,46", "72,5", true},
        {"8", "8,0", false},     {"1.000", "1,0", false}, {"600", "600,0", false},  {"1.411,5", "1411,5", false}, {"1,411.5", "1411,5", false},
        {"-3", "70,0", true},    {"1e3", "70,0", true},   {"12,", "12,0", true},    {"abc", "70,0", true},      {"", "70,0", true},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.guardado);
        gravarNoArquivo({{"IndiceCefalicoMin", c.guardado}});
        TFormConfigUSObstetrico j;
        j.show();
        auto *campo = em<TCampoNumerico>(&j, "nudIndiceCefalicoMin");
        EXPECT_EQ(campo->Text(), QString::fromUtf8(c.mostrado));
        EXPECT_EQ(campo->medida().has_value(), c.medida);
    }
}

// Every key in the order of writing, the titles stored also without the include-title box, the
// organ lists rebuilt from the boxes, the limits with one decimal and a decimal comma, a dragged
// order, both closing texts; the exam form is told to apply the settings again.
TEST_F(JanelaObstetricoTeste, GravaTodasAsChavesNaOrdem)
{
    PrincipalDeTeste principal;
    TFormConfigUSObstetrico j;
    j.show();
    em<QLineEdit>(&j, "edtConclusaoPreferidaMioma")->setText(QStringLiteral("Mioma."));
    em<QLineEdit>(&j, "edtTituloUSObstetrico1Trimestre")->setText(QStringLiteral("US 1º trimestre"));
    marcar(&j, "cbIncluirTituloUSObstetrico", false);
    marcar(&j, "chbConfigObstetricoCitarDPP", true);
    marcar(&j, "rbPesoHadlock", true);
    marcar(&j, "rbConfigGeraisSaltarLinhas", true);
    em<QComboBox>(&j, "cbChamarEmbriaoDeFeto")->setEditText(QStringLiteral("12"));
    marcar(&j, "chbObstFaceNormal", true);
    for (const char *c : {"chbObstColunaNormalMorfol", "chbObstCranioNormalMorfol", "chbObstCerebroNormalMorfol", "chbObstFaceNormalMorfol",
                          "chbObstToraxNormalMorfol", "chbObstPulmoesNormalMorfol", "chbObstCoracaoNormalMorfol", "chbObstEstomagoNormalMorfol",
                          "chbObstFigadoNormalMorfol", "chbObstRinsNormalMorfol", "chbObstBexigaNormalMorfol", "chbObstParedeNormalMorfol",
                          "chbObstGenitaliaNormalMorfol", "chbObstMembrosNormalMorfol"})
        marcar(&j, c, false);
    marcar(&j, "chbObst1TrimCitarGlobosOculares", true);
    marcar(&j, "chbSempreCitarUmero", false);
    limite(&j, "nudIndiceCefalicoMax", 88.0);
    limite(&j, "nudRelacaoCF_CAmin", 19.5);
    // "Doppler", the last name of the late order, dragged onto the first.
    TListaDeParagrafos *tardio = em<TListaDeParagrafos>(&j, "lbOrdemDosParagrafosUSObstTardio");
    tardio->lbOrdemDosParagrafosMouseDown(tardio->visualItemRect(tardio->item(10)).center());
    EXPECT_TRUE(tardio->lbOrdemDosParagrafosDragDrop(tardio->visualItemRect(tardio->item(0)).center()));
    em<QTextEdit>(&j, "RichEditTN")->setPlainText(QStringLiteral("Observação da TN."));
    em<QTextEdit>(&j, "RichEdit1")->setPlainText(QStringLiteral("Texto final."));
    dialogos->responder(ID_SIM);
    em<QPushButton>(&j, "btGravarConfiguracoesUSObstetrico")->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(dialogos->perguntas().at(0).titulo, QStringLiteral("Confirmação"));
    const QString esperado = QStringLiteral(
        "[ConfiguracoesUSObstetrico]\r\n"
        "ConclusaoPreferidaObstetricoNormalComIGCorrigidaPelaDUM=Idade gestacional estimada em %1 com base na data da última menstruação e em %2 com base na biometria atual.\r\n"
        "ConclusaoPreferidaObstetricoNormalComIGCorrigidaPorExamePrevio=Idade gestacional estimada em %1 com base na ultrassonografia anterior de %2 e em %3 com base na biometria atual.\r\n"
        "Conclusao_Preferida_Gestacao_Gemelar_Dicorionica_Diamniotica=Gestação gemelar dicoriônica diamniótica.\r\n"
        "Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Diamniotica=Gestação gemelar monocoriônica diamniótica.\r\n"
        "Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Monoamniotica=Gestação gemelar monocoriônica monoamniótica.\r\n"
        "ConclusaoPreferidaMioma=Mioma.\r\n"
        "ConclusaoPreferidaPolidramnio=Polidrâmnio.\r\n"
        "ConclusaoPreferidaOligoamnio=Oligoâmnio.\r\n"
        "ConclusaoPreferidaTNNormal=Espessura normal da translucência nucal.\r\n"
        "ConclusaoPreferidaDesenvolvimentoNormal=Desenvolvimento adequado para a idade gestacional.\r\n"
        "ConclusaoPreferidaMorfologiaNormal=Ausência de alterações morfológicas detectáveis no presente estudo e na presente data.\r\n"
        "ConclusaoPreferidaDopplerObstetricoNormal=Avaliação Dopplervelocimétrica sem anormalidades demonstráveis.\r\n"
        "ConclusaoPreferidaObstetricoNormal=Idade gestacional estimada em %1 pela biometria.\r\n"
        "ConclusaoPreferidaAbortamentoIncompleto=Os achados descritos podem corresponder a restos ovulares na cavidade uterina.\r\n"
        "CitarDUMNosLaudosObstetricos=true\r\n"
        "CitarDPPNosLaudosObstetricos=true\r\n"
        "TituloUSMorfologico2TrimestreComDoppler=Ultrassonografia Obstétrica Morfológica com Doppler\r\n"
        "TituloUSMorfologico2Trimestre=Ultrassonografia Obstétrica Morfológica\r\n"
        "ChamarEmbriaoDeFeto=true\r\n"
        "SemanaQueDefineFeto=12\r\n"
        "TituloUSObstetrico2TrimestreComDoppler=Ultrassonografia Obstétrica com Doppler\r\n"
        "TituloUSObstetrico2Trimestre=Ultrassonografia Obstétrica\r\n"
        "TituloUSObstetrico1TrimestreComTN=Ultrassonografia Obstétrica (1º trimestre) com Translucência Nucal\r\n"
        "TituloUSObstetrico1Trimestre=US 1º trimestre\r\n"
        "IncluirTituloUSObstetrico=false\r\n"
        "FormulaPreferidaPesoFetal=hadlock\r\n"
        "SaltarLinhasObstetrico=true\r\n"
        "ConclusaoPreferidaDescolamentoOvular=Sinais de descolamento ovular.\r\n"
        "ConclusaoPreferidaBCFIndetectavel=Embrião sem BCF detectável no presente estudo.\r\n"
        "ConclusaoPreferidaEmbriaoNaoCaracterizado=Embrião não caracterizado no presente estudo.\r\n"
        "Ordem_dos_Paragrafos_US_Obstetrico_Inicial=DUM*útero*saco_gestacional*trofoblasto*embrião*anexos*Doppler\r\n"
        "Ordem_dos_Paragrafos_US_Obstetrico_Tardio=Doppler*DUM*posição_e_apresentação*morfologia_fetal*vitalidade_fetal*cordão_umbilical*biometria_fetal*indices*peso_fetal*placenta*liquido_amniótico\r\n"
        "Orgaos_a_Citar_No_US_Obst_1_Trim=sac*ves*glo*\r\n"
        "Orgaos_a_Citar_No_US_Obst_3_Trim_Convencional=col*fac*cor*\r\n"
        "Orgaos_a_Citar_No_US_Obst_3_Trim_Morfologico=\r\n"
        "CitarSempreEspessuraDaPlacenta=true\r\n"
        "CitarSempreCordaoUmbilicalNormal=true\r\n"
        "SempreCitarDBP=true\r\n"
        "SempreCitarDOF=true\r\n"
        "SempreCitarCC=true\r\n"
        "SempreCitarCA=true\r\n"
        "SempreCitarFemur=true\r\n"
        "SempreCitarUmero=false\r\n"
        "CitarValoresNormaisIndicesObstetricos=true\r\n"
        "IndiceCefalicoMin=70,0\r\n"
        "IndiceCefalicoMax=88,0\r\n"
        "RelacaoCF_CAmin=19,5\r\n"
        "RelacaoCF_CAmax=24,0\r\n"
        "RelacaoCF_DBPmin=71,0\r\n"
        "RelacaoCF_DBPmax=87,0\r\n");
    EXPECT_TRUE(ini().contains(esperado)) << ini().toStdString();
    EXPECT_EQ(IndiceCefalicoMax, QStringLiteral("88,0"));
    EXPECT_EQ(TituloUSObstetrico1Trimestre, QStringLiteral("US 1º trimestre"));
    EXPECT_EQ(principal.gravadas, QStringList{QStringLiteral("TFormObstetrico")});
    EXPECT_TRUE(lerArquivo(QStringLiteral("OBSTN.PLD")).contains("Observa"));
    EXPECT_TRUE(lerArquivo(QStringLiteral("OBSTE.PLD")).contains("Texto final."));
    // The form reads the limits the window wrote.
    const LimitesDasRazoes l = Le_Secao_ConfiguracoesUSObstetrico();
    EXPECT_EQ(l.indiceCefalicoMax, 88.0);
    EXPECT_EQ(l.relacaoCF_CAmin, 19.5);
}

// Without "citar os valores normais" the six limits are neither checked, nor taken, nor written:
// the file keeps its lines whatever the spin edits show; with none of the six measures cited the
// DBP still is.
TEST_F(JanelaObstetricoTeste, SemValoresNormaisOsLimitesFicamEODBPSempreCitado)
{
    gravarNoArquivo({{"IndiceCefalicoMin", "65"}, {"RelacaoCF_CAmax", "25"}});
    TFormConfigUSObstetrico j;
    j.show();
    marcar(&j, "chbCitarValoresNormaisIndicesObstetricos", false);
    limite(&j, "nudIndiceCefalicoMin", 90.0); // above its maximum: not checked now
    limite(&j, "nudRelacaoCF_CAmin", 24.0);
    limite(&j, "nudRelacaoCF_CAmax", 24.0);
    for (const char *c :
         {"chbSempreCitarDBP", "chbSempreCitarDOF", "chbSempreCitarCC", "chbSempreCitarCA", "chbSempreCitarFemur", "chbSempreCitarUmero"})
        marcar(&j, c, false);
    EXPECT_TRUE(gravar(j));
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
    const QString texto = ini();
    EXPECT_TRUE(texto.contains(QStringLiteral("CitarValoresNormaisIndicesObstetricos=false\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("IndiceCefalicoMin=65\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("RelacaoCF_CAmax=25\r\n")));
    EXPECT_FALSE(texto.contains(QStringLiteral("IndiceCefalicoMax=")));
    EXPECT_FALSE(texto.contains(QStringLiteral("RelacaoCF_CAmin=")));
    EXPECT_EQ(IndiceCefalicoMin, QStringLiteral("65"));
    EXPECT_TRUE(texto.contains(QStringLiteral("SempreCitarDBP=true\r\nSempreCitarDOF=false\r\nSempreCitarCC=false\r\nSempreCitarCA=false\r\n"
                                              "SempreCitarFemur=false\r\nSempreCitarUmero=false\r\n")));
    EXPECT_FALSE(marcada(&j, "chbSempreCitarDBP")); // the box on screen stays as it was
}

// A range check or the week check that fails shows its message and changes nothing, neither the
// settings in memory nor the files; the window stays open with the edits. Only the first failing
// pair is named, in the order cephalic index, CF/DBP, CF/CA.
TEST_F(JanelaObstetricoTeste, VerificacaoQueFalhaNaoMudaNada)
{
    struct Caso {
        const char *nome;
        QList<std::pair<const char *, double>> limites;
        const char *semana;
        const char *mensagem;
    };
    const QString semanaInvalida = QStringLiteral("A semana a partir da qual o embrião é chamado de feto deve ser um número inteiro de 8 a 13.");
    const Caso casos[] = {
        {"mínimo igual ao máximo", {{"nudIndiceCefalicoMin", 86.0}}, "10", "Há erro nos valores normais do índice cefálico."},
        {"dois pares errados", {{"nudRelacaoCF_DBPmin", 90.0}, {"nudRelacaoCF_CAmin", 30.0}}, "10", "Há erro nos valores normais do índice CF/DBP."},
        {"CF/CA invertida", {{"nudRelacaoCF_CAmin", 24.0}, {"nudRelacaoCF_CAmax", 20.0}}, "10", "Há erro nos valores normais do índice CF/CA."},
        {"semana 15", {}, "15", nullptr},
        {"semana 7", {}, "7", nullptr},
        {"semana com decimal", {}, "9,5", nullptr},
        {"semana em texto", {}, "dez", nullptr},
    };
    gravarNoArquivo({{"ConclusaoPreferidaMioma", "Mioma guardado."}});
    const QByteArray arquivoAntes = lerArquivo(QStringLiteral("Velmora_US.ini"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos->limpar();
        TFormConfigUSObstetrico j;
        j.show();
        em<QLineEdit>(&j, "edtConclusaoPreferidaMioma")->setText(QStringLiteral("Mioma novo."));
        marcar(&j, "rbPesoHadlock", true);
        em<QTextEdit>(&j, "RichEdit1")->setPlainText(QStringLiteral("Fim."));
        for (const auto &[campo, valor] : c.limites)
            limite(&j, campo, valor);
        em<QComboBox>(&j, "cbChamarEmbriaoDeFeto")->setEditText(QString::fromUtf8(c.semana));
        EXPECT_FALSE(gravar(j));
        // clang-format off
        EXPECT_EQ(dialogos->textos(), (QStringList{QStringLiteral("Gravar as alterações efetuadas?"),
                                                   c.mensagem ? QString::fromUtf8(c.mensagem) : semanaInvalida}));
        // clang-format on
        EXPECT_TRUE(j.isVisible());
        EXPECT_TRUE(j.Configuracoes_foram_alteradas);
        EXPECT_EQ(em<QLineEdit>(&j, "edtConclusaoPreferidaMioma")->text(), QStringLiteral("Mioma novo."));
        EXPECT_EQ(ConclusaoPreferidaMioma, QStringLiteral("Mioma guardado."));
        EXPECT_EQ(FormulaPreferidaPesoFetal, QStringLiteral("shepard"));
        EXPECT_EQ(IndiceCefalicoMin, QStringLiteral("70"));
        EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), arquivoAntes);
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("OBSTE.PLD"))));
        // Closing asks, shows the message again and keeps the window open.
        dialogos->limpar();
        dialogos->responder(ID_SIM);
        j.close();
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(dialogos->textos().size(), 2);
        j.Configuracoes_foram_alteradas = false;
        j.hide();
    }
    // A week of the list is saved as it reads.
    TFormConfigUSObstetrico j;
    j.show();
    em<QComboBox>(&j, "cbChamarEmbriaoDeFeto")->setCurrentIndex(5);
    EXPECT_TRUE(gravar(j));
    EXPECT_EQ(SemanaQueDefineFeto, QStringLiteral("13"));
}

// A settings file or a closing text that cannot be written: the window says so, stays open with its
// edits and its unsaved-changes flag, the settings in memory are those of the file and the exam's
// applied flag is left as it was.
TEST_F(JanelaObstetricoTeste, GravacaoQueFalhaMantemAJanela)
{
    PrincipalDeTeste principal;
    for (const char *bloqueado : {"Velmora_US.ini", "OBSTN.PLD", "OBSTE.PLD"}) {
        SCOPED_TRACE(bloqueado);
        QFile::remove(caminho(QLatin1String(bloqueado)));
        // A link in its place: nothing is written through it.
        ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/") + QLatin1String(bloqueado), caminho(QLatin1String(bloqueado))));
        TFormConfigUSObstetrico j;
        j.show();
        marcar(&j, "rbPesoHadlock", true);
        em<QTextEdit>(&j, "RichEditTN")->setPlainText(QStringLiteral("TN."));
        dialogos->limpar();
        EXPECT_FALSE(gravar(j));
        ASSERT_FALSE(dialogos->textos().isEmpty());
        EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Não foi possível gravar"))) << dialogos->textos().last().toStdString();
        EXPECT_TRUE(j.isVisible());
        EXPECT_TRUE(j.Configuracoes_foram_alteradas);
        EXPECT_TRUE(marcada(&j, "rbPesoHadlock"));
        EXPECT_EQ(FormulaPreferidaPesoFetal, QStringLiteral("shepard"));
        EXPECT_TRUE(principal.gravadas.isEmpty());
        j.Configuracoes_foram_alteradas = false;
        j.hide();
        ASSERT_TRUE(QFile::remove(caminho(QLatin1String(bloqueado))));
    }
}

// A settings file that could not be read: the confirmed save keeps it aside, whole, and writes the
// section in a new file with the closing texts; a save that then fails puts it back.
TEST_F(JanelaObstetricoTeste, GravacaoConfirmadaSobreArquivoIlegivelOGuardaAntes)
{
    PrincipalDeTeste principal;
    const QByteArray ilegivel = QByteArrayLiteral("[ConfiguracoesUSObstetrico]\r\nFormulaPreferidaPesoFetal=hadlock\r\n\0\x01");
    const auto guardados = [&] { return QDir(pasta()).entryList({QStringLiteral("Velmora_US.ini.*.danificado")}, QDir::Files); };
    for (const bool falha : {true, false}) {
        SCOPED_TRACE(falha);
        gravarArquivo(QStringLiteral("Velmora_US.ini"), ilegivel);
        if (falha) {
            ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/OBSTE.PLD"), caminho(QStringLiteral("OBSTE.PLD"))));
        }
        TFormConfigUSObstetrico j;
        j.show();
        marcar(&j, "rbPesoHadlock", true);
        dialogos->limpar();
        EXPECT_EQ(gravar(j), !falha);
        if (falha) {
            EXPECT_EQ(lerArquivo(QStringLiteral("Velmora_US.ini")), ilegivel);
            EXPECT_TRUE(guardados().isEmpty());
            j.Configuracoes_foram_alteradas = false;
            j.hide();
            ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("OBSTE.PLD"))));
            continue;
        }
        ASSERT_EQ(guardados().size(), 1);
        EXPECT_EQ(lerArquivo(guardados().first()), ilegivel);
        EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))).contains(QStringLiteral("FormulaPreferidaPesoFetal=hadlock")));
    }
}

// Both closing texts: shown from their files, cleared by the reset with every control back to the
// reset values; the orders as well; closing after a reset asks.
TEST_F(JanelaObstetricoTeste, TextosPosLaudoEReset)
{
    gravarArquivo(QStringLiteral("OBSTN.PLD"), "{\\rtf1\\ansi Observa\\'e7\\'e3o da TN.\\par}");
    gravarArquivo(QStringLiteral("OBSTE.PLD"), "{\\rtf1\\ansi Assinatura.\\par}");
    // clang-format off
    gravarNoArquivo({{"Ordem_dos_Paragrafos_US_Obstetrico_Inicial", "Doppler*DUM*útero*saco_gestacional*trofoblasto*embrião*anexos"},
                     {"SemanaQueDefineFeto", "9"}, {"IndiceCefalicoMin", "60"}, {"CitarValoresNormaisIndicesObstetricos", "false"},
                     {"Orgaos_a_Citar_No_US_Obst_3_Trim_Morfologico", "fal*"}, {"CitarDPPNosLaudosObstetricos", "true"},
                     {"SaltarLinhasObstetrico", "true"}});
    // clang-format on
    TFormConfigUSObstetrico j;
    j.show();
    EXPECT_EQ(em<QTextEdit>(&j, "RichEditTN")->toPlainText().trimmed(), QStringLiteral("Observação da TN."));
    EXPECT_EQ(em<QTextEdit>(&j, "RichEdit1")->toPlainText().trimmed(), QStringLiteral("Assinatura."));
    EXPECT_FALSE(j.Configuracoes_foram_alteradas);
    em<QPushButton>(&j, "btResetarConfiguracoesUSObstetrico")->click();
    EXPECT_TRUE(j.Configuracoes_foram_alteradas);
    EXPECT_TRUE(em<QTextEdit>(&j, "RichEditTN")->document()->isEmpty());
    EXPECT_TRUE(em<QTextEdit>(&j, "RichEdit1")->document()->isEmpty());
    EXPECT_EQ(em<TListaDeParagrafos>(&j, "lbOrdemDosParagrafosUSObstInicial")->itens(), kInicial.split(QLatin1Char('*')));
    EXPECT_EQ(em<QComboBox>(&j, "cbChamarEmbriaoDeFeto")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(em<QDoubleSpinBox>(&j, "nudIndiceCefalicoMin")->value(), 70.0);
    EXPECT_TRUE(marcada(&j, "chbCitarValoresNormaisIndicesObstetricos"));
    EXPECT_TRUE(em(&j, "nudIndiceCefalicoMin")->isEnabled());
    EXPECT_FALSE(marcada(&j, "chbConfigObstetricoCitarDPP"));
    EXPECT_TRUE(marcada(&j, "rbConfigGeraisNaoSaltarLinhas"));
    EXPECT_TRUE(marcada(&j, "chbObstCranioNormalMorfol"));
    EXPECT_FALSE(marcada(&j, "chbObstFalangeNormalMorfol"));
    // The reset writes nothing; closing asks, and "Sim" writes the reset values and empty texts.
    EXPECT_EQ(ConclusaoPreferidaMioma, QStringLiteral("Nódulo miometrial (provável mioma)."));
    dialogos->responder(ID_SIM);
    j.close();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(dialogos->perguntas().size(), 1);
    const QString texto = ini();
    EXPECT_TRUE(texto.contains(QStringLiteral("Ordem_dos_Paragrafos_US_Obstetrico_Inicial=") + kInicial + QStringLiteral("\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("IndiceCefalicoMin=70,0\r\n")));
    EXPECT_TRUE(
        texto.contains(QStringLiteral("Orgaos_a_Citar_No_US_Obst_3_Trim_Morfologico=col*cran*cer*fac*tor*pul*cor*est*fig*rim*bex*par*gen*mem*\r\n")));
    EXPECT_FALSE(lerArquivo(QStringLiteral("OBSTN.PLD")).contains("TN."));
}

// One save of the window is one write of its three files (both closing texts and the settings
// file): a kill at any file operation leaves, after the next start, either the three files of
// before or the three new ones, and no temporary file or journal.
TEST_F(JanelaObstetricoTeste, GravacaoMortaEmCadaOperacaoTerminaInteiraNaPartidaSeguinte)
{
    conferirGravacaoObstetricaMortaEmCadaOperacao([&] {
        // What the next start does for a settings save (ConjuntoDeConfiguracoes::
        // concluirOperacoesInterrompidas): one cut off after its journal is completed, and the
        // temporary files of one killed before it are removed.
        EXPECT_TRUE(TextoArquivo::GravacaoUnica::concluirInterrompida(pasta(), [](const QString &) { return true; }));
        EXPECT_TRUE(TextoArquivo::removerTemporariosAbandonados(pasta()));
    });
}

// Opening and closing untouched asks nothing and writes nothing; "Não" closes without writing; a
// drag from the other list is refused, a drop beside the items changes nothing.
TEST_F(JanelaObstetricoTeste, FecharENaoGravar)
{
    {
        TFormConfigUSObstetrico j;
        j.show();
        j.close();
        EXPECT_FALSE(j.isVisible());
        EXPECT_TRUE(dialogos->perguntas().isEmpty());
    }
    TFormConfigUSObstetrico j;
    j.show();
    TListaDeParagrafos *inicial = em<TListaDeParagrafos>(&j, "lbOrdemDosParagrafosUSObstInicial");
    TListaDeParagrafos *tardio = em<TListaDeParagrafos>(&j, "lbOrdemDosParagrafosUSObstTardio");
    EXPECT_FALSE(inicial->lbOrdemDosParagrafosDragOver(tardio));
    inicial->lbOrdemDosParagrafosMouseDown(inicial->visualItemRect(inicial->item(6)).center());
    EXPECT_FALSE(inicial->lbOrdemDosParagrafosDragDrop(QPoint(5, 10000)));
    EXPECT_EQ(inicial->itens(), kInicial.split(QLatin1Char('*')));
    EXPECT_TRUE(inicial->lbOrdemDosParagrafosDragDrop(inicial->visualItemRect(inicial->item(0)).center()));
    EXPECT_EQ(inicial->itens().first(), QStringLiteral("Doppler"));
    marcar(&j, "chbObstFalangeNormal", true);
    dialogos->responder(ID_NAO);
    em<QPushButton>(&j, "btGravarConfiguracoesUSObstetrico")->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("OBSTE.PLD"))));
    EXPECT_EQ(Ordem_dos_Paragrafos_US_Obstetrico_Inicial, kInicial);
}

TEST_F(JanelaObstetricoTeste, InventarioDaJanela)
{
    TFormConfigUSObstetrico j;
    inventario::comparar(Secao_ConfiguracoesUSObstetrico(), j, QStringLiteral("ConfigObstetrico.txt"));
}
