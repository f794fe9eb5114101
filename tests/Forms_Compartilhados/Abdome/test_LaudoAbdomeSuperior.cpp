// The upper-abdomen sections of the abdomen form driven by control names: the report paragraphs
// and conclusion items of each organ, the plausibility questions and stops, the organ-removal
// reminders, bad measurements, and the interlocks between the sections' controls.

#include "Abdome/FormImagemSegmentacaoHepatica.h"
#include "Abdome/Form_Abdome.h"
#include "AmbienteDeFormularios.h"
#include "JanelaModal.h"
#include "Comum/RelatorioRTF.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

using C = Configuracoes::Chave;

// Raw slot texts as the report blocks write them (before the main window's clean-up).
#define NOVA "\\par\\par "
// These paragraph pieces are macros rather than constants so that the compiler joins them with
// their neighbours, also inside QStringLiteral(), which takes literals only. The normal texts from
// the liver to the spleen carry no paragraph break and no trailing space. Whoever uses them writes
// NOVA in front and, when another sentence follows, the " " in between, as in NOVA FIGADO_NORMAL "
// " VASOS_NORMAIS.
#define FIGADO_NORMAL "Fígado com dimensões normais, contornos regulares, bordas finas e ecotextura homogênea."
#define VASOS_NORMAIS "Veia porta e veias hepáticas com calibre e trajeto habituais."
#define VESICULA_NORMAL "Vesícula biliar com forma e dimensões normais, paredes finas e regulares e conteúdo anecogênico."
#define VIAS_NORMAIS "Vias biliares intra e extra-hepáticas com calibre normal."
#define PANCREAS_NORMAL "Pâncreas com dimensões normais, contornos regulares e ecotextura homogênea."
#define BACO_NORMAL "Baço com dimensões normais, contornos regulares e ecotextura homogênea."
// Unlike the organ texts above, this one and AORTA_NORMAL bring their own NOVA and end in a space.
// A case that writes NOVA before them would expect two paragraph breaks, and one that adds " "
// after them would expect two spaces.
#define LINFONODOS NOVA "Não há evidências de linfonodomegalias retroperitoneais. "
#define AORTA_NORMAL NOVA "Aorta abdominal e veia cava inferior com calibre e trajeto normais. "

namespace {

// The order of the values is the order of the paragraphs in the report, since laudo() joins the
// slots from 0 up to kParagrafos - 1. The values also index kCorpoNormal, so a new section needs
// its value before kParagrafos and its text at the same position in that array.
enum Paragrafo { Limitacoes, Figado, Vesicula, Vias, Pancreas, Baco, Aorta, kParagrafos };

// Each entry is the full text of its slot in a normal exam. Limitacoes is empty because an exam
// without limitations has no such paragraph. The Aorta slot also holds the lymph node paragraph,
// so a case that replaces the aorta text must write LINFONODOS again. The case of the inaccessible
// aorta leaves it out on purpose, because the report then says nothing about lymph nodes.
const char *const kCorpoNormal[kParagrafos] = {
    "",
    NOVA FIGADO_NORMAL " " VASOS_NORMAIS,
    NOVA VESICULA_NORMAL,
    NOVA VIAS_NORMAIS,
    NOVA PANCREAS_NORMAL,
    NOVA BACO_NORMAL,
    AORTA_NORMAL LINFONODOS,
};

// A control set from code: check boxes "1"/"0", radio buttons "1", lists and fields their text.
struct Ajuste {
    // The Qt object name of the control. ajustar() looks it up in the form when the case runs, so
    // a misspelt name shows up as a failed assertion and not as a compile error.
    const char *controle;
    // Read as UTF-8, because the list items have accents. For a button the value is compared with
    // "1", and whatever else is given unticks it.
    const char *valor;
};

// Replaces the whole slot of one paragraph and adds nothing to the normal text. It must therefore
// start with its own NOVA and repeat whatever normal sentences remain, as the polyp cases do with
// VESICULA_NORMAL. If a case names the same paragraph twice, the later entry wins.
struct Trecho {
    Paragrafo paragrafo;
    const char *texto;
};

// The question texts are compared character by character with the box shown, including the "\r\n"
// between the two sentences. The limit itself belongs to the normal side: a normal duct of 7 mm,
// which is 0,7 cm, raises no question, while one of 9 mm does.
const char *const kPerguntaColedocoNormal = "Você assinalou \"Colédoco normal\" porém informou um calibre de colédoco superior a 0,7 cm.\r\n"
                                            "Quer rever isso agora antes de gerar o laudo?";
const char *const kPerguntaColedocoEctasiado = "Você assinalou \"Colédoco ectasiado\" porém informou um calibre de colédoco inferior a 0,7 cm.\r\n"
                                               "Quer rever isso agora antes de gerar o laudo?";
// The index is the product of the two measures in centimetres. The two spleen questions split at
// 60 without overlap: a normal spleen of 12,0 x 6,0 cm gives 72 and is questioned, while an
// enlarged one of 13,0 x 5,0 cm gives 65 and is not. An enlarged one of 9,0 x 6,0 cm gives 54 and
// gets the other question.
const char *const kPerguntaBacoNormal = "Você assinalou \"Baço com tamanho normal\", porém as dimensões informadas levam a um índice esplênico "
                                        "uniplanar > 60.\r\nQuer rever isso agora antes de gerar o laudo?";
const char *const kPerguntaBacoAumentado = "Você assinalou \"Baço aumentado\", porém as dimensões informadas levam a um índice esplênico "
                                           "uniplanar <= 60.\r\nQuer rever isso agora antes de gerar o laudo?";
// This is a message and not a question. Its case queues no answer, and the report is stopped once
// it has been shown, with nothing delivered.
const char *const kMensagemAortaSemCalibre =
    "Você assinalou a opção \"Aorta ateromatosa e ectasiada\", mas não informou o calibre! Por favor, faça-o agora.";

// An aggregate whose last fields have defaults, so a plain case ends after its conclusion items.
// The fields are given by position: a case that needs another title must also write out tags,
// answers, boxes and the delivered flag before it, as the portal Doppler cases do.
struct CasoDeLaudo {
    // Goes into SCOPED_TRACE, so a failure inside rodar() tells which row of the table it came
    // from.
    const char *nome;
    // Applied from first to last on a form that has just been reset. The order counts, because
    // setting one control can untick or disable another: ticking the splenic calcification and
    // then the absent spleen is not the same as the reverse.
    std::vector<Ajuste> ajustes;
    std::vector<Trecho> corpo; // the paragraphs that differ from a normal exam
    std::vector<const char *> conclusao; // conclusion items in report order
    // One string with a space before each tag, in the order in which the report writes them. Some
    // findings have a conclusion item and no tag, such as the splenic calcification.
    const char *tags = "";
    // The answers to the boxes raised while the report is generated, in the order of the boxes.
    // Each one must be used up, since rodar() fails if answers are left over. On the plausibility
    // questions ID_SIM stops the report so that the form can be corrected, and ID_NAO lets it go
    // on.
    std::vector<int> respostas = {};
    std::vector<const char *> caixas = {}; // every box shown, in order
    // When false, the expected result is an empty string. The paragraphs, items and tags of the
    // case then play no part, which is why the stopped cases leave them empty.
    bool entregue = true;
    // The leading space is part of the expected text: laudo() already ends the colour command
    // before the title with one space, and RTF takes that one as a delimiter. An exam with portal
    // Doppler has a second title line, joined by " \par ".
    const char *titulo = " Ultrassonografia do Abdome Superior";
};

} // namespace

// Each test starts with a newly built form. Within a test the cases share that form and go back to
// the start through btnReiniciar, so a control that the reset forgets to restore can show up as a
// wrong report in the next case.
class LaudoAbdomeSuperiorTeste : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        criarBancoDeFrases();
        // In test mode the form does not ask about removed organs, and the liver segmentation
        // button opens nothing. With the flag off, the ordinary report cases would meet reminder
        // boxes for which they have queued no answer. The tests that need those windows turn the
        // flag off themselves.
        Modo_de_Teste = true;
        definirLaudoSemDecoracao(true);
        criarFormulario();
    }
    void TearDown() override
    {
        // The form goes first, while the environment that the base class set up still stands. Left
        // to the destructor of the fixture, it would be destroyed only after the base TearDown()
        // had run.
        form.reset();
        AmbienteDeFormularios::TearDown();
    }
    // Also called in the middle of a test, to get a form built under settings that have just
    // changed. The new form is constructed before the assignment destroys the old one, so for a
    // moment both exist.
    void criarFormulario()
    {
        form = std::make_unique<TFormAbdome>();
        aplicado = false;
        // The form receives the address of the member, so the flag must live at least as long as
        // the form. The declaration order at the end of the class takes care of that.
        form->definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        // Called by hand because the form is not shown here, and a widget that is not visible
        // receives no paint event of its own.
        form->FormPaint();
        // Every upper-abdomen section, and the free fluid not cited.
        form->cbUsAbdomeSubtipo->setCurrentIndex(1);
    }
    // Clicks the button and returns the report delivered by that click, or an empty string when
    // the form stopped before delivering. The click returns after the boxes have been answered
    // from the queue, so the result can be read straight away.
    QString gerar()
    {
        // The count before the click tells a new report from an old one. If three reports are
        // already there and the form stops, the size is still 3, the comparison 3 > 3 is false and
        // the result is empty. Taking the last entry without this check would return the report of
        // the previous case.
        const int antes = int(saida.laudosEntregues.size());
        form->btnGerarLaudo->click();
        return saida.laudosEntregues.size() > antes ? saida.laudosEntregues.last() : QString();
    }
    // Finds a control by object name, as a plain QWidget unless the caller names a type. Names
    // coming from the case tables are checked for null by the loops that use them, while names
    // written directly in a test are used without a check.
    template <typename T = QWidget> T *controle(const char *nome) { return findByName<T>(form.get(), QLatin1String(nome)); }
    // Sets one control the way its kind requires. It has to return void, because ASSERT_NE leaves
    // the function with a plain return. That return ends only this helper: the calling loop goes
    // on with the next control, and the test is still marked as failed.
    void ajustar(const Ajuste &a)
    {
        QWidget *w = controle(a.controle);
        ASSERT_NE(w, nullptr);
        const QString valor = QString::fromUtf8(a.valor);
        // Check boxes and radio buttons share this branch through their common base. setChecked()
        // emits toggled() when the state really changes, but not clicked(), so interlocks are
        // reached only through signals of the state. A radio button is switched off by ticking
        // another one of its group, since Qt does not let the ticked button of an exclusive group
        // be unticked by itself.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setChecked(valor == QLatin1String("1"));
        else if (auto *l = qobject_cast<QComboBox *>(w))
            l->setCurrentText(valor);
        else if (auto *f = qobject_cast<TCampoNumerico *>(w))
            f->setText(valor);
        else
            ADD_FAILURE() << a.controle;
        // On a list that is not editable, setCurrentText() quietly does nothing when the text is
        // not among the items. Without this check a misspelt item would leave the previous choice
        // in place, and the failure would appear later as a puzzling difference in the report.
        if (auto *l = qobject_cast<QComboBox *>(w)) {
            EXPECT_EQ(l->currentText(), valor) << a.controle;
        }
    }
    // The whole report text: the frame's runs from a scratch report, the organ paragraphs and
    // conclusion items as given, then the main window's finishing passes.
    static QString laudo(const QString &titulo, const QString &corpo, const QStringList &itens, const QString &tags)
    {
        // The expected report is built with the same class that writes the frame, so page set-up
        // and fonts need not be repeated here. What the cases really state is the text between
        // those calls. The steps append to one string, so their order is the order of the report.
        TRelatorioRTF r;
        r.Insere_Parametros_Iniciais_do_Texto();
        r.Insere_Parametros_Iniciais_do_Texto_do_Titulo();
        // The title is written in colour 1 of the RTF colour table and the body in colour 2, with
        // \cf0 going back to the default colour in between. The title is passed in with its own
        // leading space and, for two titles, with its own line break.
        r.RTF_String += Alinhamento_do_Titulo + QStringLiteral("\\par \\cf1 ") + titulo + QStringLiteral("\\cf0\\par\\pard");
        r.Insere_Parametros_Iniciais_do_Texto_do_Laudo();
        r.RTF_String += Alinhamento_do_Texto + QStringLiteral("\\cf2") + corpo;
        r.Gera_Custom_Conclusao();
        // The items come without a paragraph break, unlike the organ paragraphs, and receive it
        // here. In a case table an item must therefore not start with NOVA.
        for (const QString &item : itens)
            r.RTF_String += QStringLiteral(NOVA) + item;
        // The closing sentence depends on the conclusion items and on neither the paragraphs nor
        // the tags. An exam with portal Doppler and collateral vessels has a changed liver
        // paragraph but no item, so it still closes as an exam without abnormalities. A splenic
        // calcification has an item without a tag, and closes with the remainder sentence.
        r.RTF_String += itens.isEmpty() ? QStringLiteral(NOVA "Exame sem anormalidades detectáveis pelo método. ")
                                        : QStringLiteral(NOVA "Restante do exame sem particularidades. ");
        r.RTF_String += QStringLiteral("\\cf0");
        r.Insere_Tags_no_Texto(tags);
        // The brace closes the RTF group opened by the initial parameters. It is added before the
        // finishing passes, because these work on the complete document.
        r.RTF_String += QStringLiteral("\\cf0\\par\\par }");
        // The passes run over the whole string, in this order, since a later one sees what an
        // earlier one has changed. As the expected text goes through them too, the case tables can
        // hold the sentences as the sections write them, with spacing such as "1,5 x 1,2  cm".
        r.Ajusta_Terminologia_Ecogenicidade();
        r.Ajusta_Unidade_a_Usar_Para_Volumes();
        r.Ajusta_Tabulacao();
        r.Efetua_Outros_Ajustes_no_Texto();
        return r.RTF_String;
    }
    // Turns a case into the arguments of the overload above: it starts from the seven normal
    // slots, puts the paragraphs of the case over them and joins the result. A case thus states
    // only what differs from a normal exam, and a change to a normal sentence is made once, in the
    // macros.
    static QString laudo(const CasoDeLaudo &c)
    {
        QString paragrafos[kParagrafos];
        for (int i = 0; i < kParagrafos; ++i)
            paragrafos[i] = QString::fromUtf8(kCorpoNormal[i]);
        // The text is assigned and not appended, so the normal paragraph disappears completely
        // from a slot that the case mentions.
        for (const Trecho &t : c.corpo)
            paragrafos[t.paragrafo] = QString::fromUtf8(t.texto);
        QStringList itens;
        for (const char *i : c.conclusao)
            itens.append(QString::fromUtf8(i));
        // Joined without a separator, because each slot starts with its own paragraph break. The
        // empty limitations slot leaves no trace in the text.
        QString corpo;
        for (const QString &p : paragrafos)
            corpo += p;
        return laudo(QString::fromUtf8(c.titulo), corpo, itens, QString::fromUtf8(c.tags));
    }
    // Runs each case on the shared form: reset, choose the exam, set the controls, queue the
    // answers, generate, and compare both the report and the boxes shown. Expectations do not stop
    // the loop, so one failing row does not hide the rows after it.
    void rodar(const std::vector<CasoDeLaudo> &casos)
    {
        for (const CasoDeLaudo &c : casos) {
            SCOPED_TRACE(c.nome);
            form->btnReiniciar->click();
            // Chosen again after each reset, so that every case starts with the same upper-abdomen
            // sections, whatever the reset does to the exam subtype.
            form->cbUsAbdomeSubtipo->setCurrentIndex(1);
            // Cleared after the reset and before the controls are set. Boxes raised by the
            // controls of this case are thus still in the list compared below, and those of
            // earlier cases are not.
            dialogos->limpar();
            for (const Ajuste &a : c.ajustes)
                ajustar(a);
            // Queued only once the controls are in place, because the answers belong to the boxes
            // that the report raises.
            for (int r : c.respostas)
                dialogos->responder(r);
            const QString texto = gerar();
            // The whole text is compared, so a change in a section that the case does not mention
            // fails as well. For a stopped case an empty string is expected, which is what gerar()
            // returns when nothing new was delivered.
            EXPECT_EQ(texto, c.entregue ? laudo(c) : QString());
            QStringList caixas;
            for (const char *t : c.caixas)
                caixas.append(QString::fromUtf8(t));
            // The complete list is compared. A case that names no box therefore also proves that
            // none appeared, as with the normal duct of exactly 0,7 cm.
            EXPECT_EQ(dialogos->textos(), caixas);
            for (const Dialogos::Mensagem &m : dialogos->perguntas())
                if (m.botoes.size() == 2) {
                    // Two buttons mark a yes-or-no question, while a plain message is skipped
                    // here. "Sim" must be the default, so that pressing Enter without reading
                    // takes the user back to the form and does not deliver a report with
                    // contradictory data.
                    EXPECT_EQ(m.titulo, QStringLiteral("Confirmação"));
                    EXPECT_EQ(m.padrao, ID_SIM);
                }
            // An answer left in the queue means that an expected question was not asked. It is
            // checked in each round, so the failure is reported under the right case name.
            EXPECT_EQ(dialogos->pendentes(), 0);
        }
    }

    // Declared before the form on purpose: members are destroyed in reverse order, so the flag
    // outlives the form that holds its address.
    bool aplicado = false;
    // Owned by the fixture and replaced whole by criarFormulario(). Pointers to controls taken
    // from an earlier form are dangling after that call.
    std::unique_ptr<TFormAbdome> form;
};

// Lengths are typed in millimetres and written in centimetres with one decimal: 175 for the right
// lobe becomes 17,5 cm, while an untouched field gives its initial value, such as 12,0 cm for the
// left lobe. The conclusion follows a fixed order, with the size of the liver before steatosis or
// chronic disease, and the tags follow the same order. A focal finding is added between the liver
// sentence and the vessel sentence, so FIGADO_NORMAL stays in front of it.
TEST_F(LaudoAbdomeSuperiorTeste, LimitacoesEFigado)
{
    // clang-format off
    rodar({
        {"exame normal", {}, {}, {}},
        {"meteorismo e obesidade",
         {{"rbExameLimitadoPorMeteorismoEObesidade", "1"}},
         {{Limitacoes, NOVA "Exame tecnicamente limitado pela interposição gasosa intestinal e pelo biotipo (panículo adiposo espesso)."}},
         {}},
        {"obesidade", {{"rbExameLimitadoPorObesidade", "1"}}, {{Limitacoes, NOVA "Exame tecnicamente limitado pelo biotipo (panículo adiposo espesso)."}}, {}},
        {"meteorismo", {{"rbExameLimitadoPorMeteorismo", "1"}}, {{Limitacoes, NOVA "Exame tecnicamente limitado pela interposição gasosa intestinal."}}, {}},
        {"esteatose moderada, aumentado à custa do lobo direito, lobos direito e esquerdo",
         {{"chbFigadoEsteatotico", "1"},
          {"cbFigadoEsteatose", "moderada"},
          {"cbFigadoDimensoes", "aumentadas à custa do lobo direito"},
          {"chbCitarDimensoesLoboDireito", "1"},
          {"chbCitarDimensoesLoboEsquerdo", "1"}},
         {{Figado, NOVA "Fígado com dimensões aumentadas à custa do lobo direito, contornos regulares e moderado aumento difuso da ecogenicidade do "
                        "parênquima, com menor definição das paredes dos ramos portais, porém com boa definição do diafragma."
                        "O diâmetro longitudinal do lobo direito mede 16,0 cm e do lobo esquerdo 12,0 cm. " VASOS_NORMAIS}},
         {"Hepatomegalia.", "Sinais de esteatose hepática moderada (grau II)."},
         " #hepatomegalia #esteatose_hepatica"},
        {"esteatose discreta", {{"chbFigadoEsteatotico", "1"}, {"cbFigadoEsteatose", "discreta"}},
         {{Figado, NOVA "Fígado com dimensões normais, contornos regulares, bordas finas e discreto aumento difuso da ecogenicidade do parênquima, "
                        "com boa definição das paredes dos ramos portais e do diafragma. " VASOS_NORMAIS}},
         {"Sinais de esteatose hepática discreta (grau I)."}, " #esteatose_hepatica"},
        {"esteatose acentuada", {{"chbFigadoEsteatotico", "1"}, {"cbFigadoEsteatose", "acentuada"}},
         {{Figado, NOVA "Fígado com dimensões normais, contornos regulares e acentuado aumento difuso da ecogenicidade do parênquima, com atenuação "
                        "posterior do feixe sonoro e má definição das paredes dos ramos portais e do diafragma. " VASOS_NORMAIS}},
         {"Sinais de esteatose hepática acentuada (grau III)."}, " #esteatose_hepatica"},
        {"esteatose de grau não especificado, só o lobo caudado",
         {{"chbFigadoEsteatotico", "1"}, {"chbCitarDimensoesLoboCaudado", "1"}},
         {{Figado, NOVA "Fígado com dimensões normais, contornos regulares, bordas finas e ecogenicidade difusamente aumentada, sugerindo "
                        "infiltração gordurosa.O diâmetro longitudinal do lobo caudado mede 10,0 cm. " VASOS_NORMAIS}},
         {"Sinais sugestivos de esteatose hepática."}, " #esteatose_hepatica"},
        {"três lobos, dimensões aumentadas", {{"cbFigadoDimensoes", "aumentadas"}, {"chbCitarDimensoesLoboDireito", "1"},
                                               {"chbCitarDimensoesLoboEsquerdo", "1"}, {"chbCitarDimensoesLoboCaudado", "1"},
                                               {"nudDimensoesLoboDireito", "175"}},
         {{Figado, NOVA "Fígado com dimensões aumentadas, contornos regulares, bordas finas e ecotextura homogênea.O diâmetro longitudinal do lobo "
                        "direito mede 17,5 cm, do lobo esquerdo 12,0 cm e do lobo caudado 10,0 cm. " VASOS_NORMAIS}},
         {"Hepatomegalia."}, " #hepatomegalia"},
        {"hepatopatia crônica avançada, fígado reduzido",
         {{"chbFigadoHepatopatia", "1"}, {"cbFigadoGrauDeHepatopatiaCronica", "avançada"}, {"cbFigadoDimensoes", "reduzidas"}},
         {{Figado, NOVA "Fígado com dimensões reduzidas, contornos irregulares, bordas rombas e ecotextura difusamente heterogênea e grosseira. " VASOS_NORMAIS}},
         {"Fígado com dimensões reduzidas.", "Sinais compatíveis com hepatopatia crônica. "},
         " #figado_reduzido #hepatopatia_cronica"},
        {"hepatopatia crônica incipiente",
         {{"chbFigadoHepatopatia", "1"}},
         {{Figado, NOVA "Fígado com dimensões normais, contornos discretamente irregulares, bordas levemente rombas e ecotextura discretamente "
                        "grosseira. " VASOS_NORMAIS}},
         {"Sinais compatíveis com hepatopatia crônica incipiente. "},
         " #hepatopatia_cronica"},
        {"cisto, hemangioma e calcificação",
         {{"chbFigadoCistoSimples", "1"},
          {"nudFigadoCistoSimples", "12"},
          {"cbFigadoCistoSimples", "segmento IV"},
          {"chbFigadoNoduloSolido", "1"},
          {"cbFigadoNoduloSolido1", "hiperecogênico (hemangioma)"},
          {"cbFigadoNoduloSolido2", "lobulados"},
          {"nudFigadoNoduloSolido1", "15"},
          {"nudFigadoNoduloSolido2", "12"},
          {"cbFigadoNoduloSolido3", "segmento VI"},
          {"chbFigadoCalcificacao", "1"},
          {"nudFigadoCalcificacao", "5"},
          {"cbFigadoCalcificacaoLocal", "segmento VII"}},
         {{Figado, NOVA FIGADO_NORMAL " Nota-se cisto de conteúdo anecogênico, com paredes finas e contornos regulares, medindo 1,2 cm, localizado no "
                                      "segmento IV.  Nódulo hiperecogênico de contornos lobulados, medindo 1,5 x 1,2  cm, situado no segmento VI.  "
                                      "Nota-se calcificação grosseira medindo 0,5 cm, localizada no segmento VII. " VASOS_NORMAIS}},
         {"Cisto hepático simples.", "Provável hemangioma hepático. ", "Calcificação hepática de provável natureza sequelar. "},
         " #cisto_hepatico #nodulo_hepatico #calcificacao_hepatica"},
        {"nódulo hipoecogênico",
         {{"chbFigadoNoduloSolido", "1"}, {"cbFigadoNoduloSolido1", "hipoecogênico"}},
         {{Figado, NOVA FIGADO_NORMAL " Nódulo hipoecogênico de contornos regulares, medindo 1,0 x 1,0  cm, situado no segmento I.  " VASOS_NORMAIS}},
         {"Nódulo hepático."},
         " #nodulo_hepatico"},
        {"vários cistos e dois hemangiomas",
         {{"chbFigadoMultiplosCistos", "1"},
          {"nudFigadoMultiplosCistos", "8"},
          {"cbFigadoMultiplosCistos", "segmento V"},
          {"chbFigadoNodulosSolidos", "1"},
          {"cbFigadoNodulosSolidosEcogenicidade", "hiperecogênicos (hemangiomas)"},
          {"nudFigadoNodulosSolidosMedida1", "20"},
          {"cbFigadoNodulosSolidosSegmento1", "segmento II"},
          {"nudFigadoNodulosSolidosMedida2", "15"},
          {"cbFigadoNodulosSolidosSegmento2", "segmento III"}},
         {{Figado, NOVA FIGADO_NORMAL " Notam-se múltiplos cistos de conteúdo anecogênico, com paredes finas e contornos regulares, medindo até 0,8 cm, "
                                      "o maior localizado no segmento V. Presença de dois nódulos hiperecogênicos de contornos regulares medindo 2,0 cm "
                                      "(segmento II) e 1,5 cm (segmento III).  " VASOS_NORMAIS}},
         {"Cistos hepáticos simples.", "Nódulos hepáticos (prováveis hemangiomas). "},
         " #cisto_hepatico #nodulo_hepatico"},
        {"os dois maiores de vários nódulos",
         {{"chbFigadoNodulosSolidos", "1"}, {"cbFigadoNodulosSolidosNumeroTotal", "os dois maiores"}, {"cbFigadoNodulosSolidosEcogenicidade", "hipoecogênicos"}},
         {{Figado, NOVA FIGADO_NORMAL "Presença de múltiplos nódulos hipoecogênicos de contornos regulares, os dois maiores medindo 1,0 cm (segmento I) "
                                      "e 1,0 cm (segmento I).  " VASOS_NORMAIS}},
         {"Nódulos hepáticos."},
         " #nodulo_hepatico"},
    });
    // clang-format on
}

// Where the vein calibres go depends on the Doppler. Without it, the portal calibre enters the
// vessel sentence of the liver (12 mm gives 1,2 cm) and the splenic calibre ends the pancreas
// paragraph. With it, both move into a Doppler passage that replaces the vessel sentence, the
// pancreas stays normal and the title gets a second line. Velocities are written as typed, in
// cm/s. The last two cases tick the Doppler box without the section box, and the passage is still
// written.
TEST_F(LaudoAbdomeSuperiorTeste, SistemaPorta)
{
    // clang-format off
    rodar({
        {"calibre portal sem Doppler; a veia esplênica vai para o pâncreas",
         {{"chbIncluirSistemaPorta", "1"}, {"chbCitarCalibreVeiaPorta", "1"}, {"nudCalibreVeiaPorta", "12"}, {"chbCitarCalibreVeiaEsplenica", "1"},
          {"nudCalibreVeiaEsplenica", "8"}},
         {{Figado, NOVA FIGADO_NORMAL " Veia porta com calibre de 1,2 cm e veias hepáticas com calibre e trajeto habituais."},
          {Pancreas, NOVA PANCREAS_NORMAL " Veia esplênica com calibre de 0,8 cm."}},
         {}},
        {"Doppler completo",
         {{"chbIncluirSistemaPorta", "1"},
          {"chbIncluirDopplerSistemaPorta", "1"},
          {"nudCalibreVeiaPorta", "11"},
          {"cbFluxoVeiaPorta", "hepatofugal"},
          {"nudVelVeiaPorta", "25"},
          {"chbCitarCalibreVeiaEsplenica", "1"},
          {"nudCalibreVeiaEsplenica", "9"},
          {"chbCitarVelocidadeVeiaEsplenica", "1"},
          {"nudVelVeiaEsplenica", "22"},
          {"chbRecanalizacaoVeiaUmbilical", "1"},
          {"chbColateraisPequenaCurvatura", "1"},
          {"chbColateraisEsplenorrenais", "1"}},
         {{Figado, NOVA FIGADO_NORMAL " A avaliação com Doppler demonstra veia porta pérvia, com calibre de 1,1 cm, fluxo hepatofugal e velocidade de "
                                      "25 cm/s. Veia esplênica com calibre de 0,9 cm. Velocidade de fluxo da veia esplênica: 22 cm/s. Nota-se "
                                      "recanalização da veia paraumbilical. Presença de vasos colaterais na topografia da pequena curvatura gástrica e "
                                      "do hilo esplênico."}},
         {},
         "",
         {},
         {},
         true,
         " Ultrassonografia do Abdome Superior \\par Doppler do Sistema Porta"},
        {"Doppler com colaterais só no hilo esplênico",
         {{"chbIncluirDopplerSistemaPorta", "1"}, {"chbColateraisEsplenorrenais", "1"}},
         {{Figado, NOVA FIGADO_NORMAL " A avaliação com Doppler demonstra veia porta pérvia, com calibre de 1,0 cm, fluxo hepatopetal e velocidade de "
                                      "20 cm/s. Presença de vasos colaterais na topografia do hilo esplênico."}},
         {},
         "",
         {},
         {},
         true,
         " Ultrassonografia do Abdome Superior \\par Doppler do Sistema Porta"},
        {"Doppler com colaterais só na pequena curvatura",
         {{"chbIncluirDopplerSistemaPorta", "1"}, {"chbColateraisPequenaCurvatura", "1"}},
         {{Figado, NOVA FIGADO_NORMAL " A avaliação com Doppler demonstra veia porta pérvia, com calibre de 1,0 cm, fluxo hepatopetal e velocidade de "
                                      "20 cm/s. Presença de vasos colaterais na topografia da pequena curvatura gástrica."}},
         {},
         "",
         {},
         {},
         true,
         " Ultrassonografia do Abdome Superior \\par Doppler do Sistema Porta"},
    });
    // clang-format on
}

// Stones rewrite the gallbladder sentence, while a polyp or cholesterolosis without stones is
// added after the normal one. Cholecystitis replaces both the conclusion item and the tag of the
// stone, and drops the remark that the stone moves with the patient. With dilated intrahepatic
// ducts a normal common duct is described in the same paragraph, but a dilated one gets a
// paragraph of its own, and each dilatation gives its item and tag.
TEST_F(LaudoAbdomeSuperiorTeste, VesiculaEViasBiliares)
{
    // The text for a dilated duct without a stone, with 5 mm written as 0,5 cm. When a stone is
    // ticked, its sentence takes the place of the second one here, and the conclusion names the
    // stone and not the dilatation.
    const char *const ectasiado =
        NOVA "Colédoco ectasiado, com calibre de 0,5 cm. Não é possível caracterizar fatores obstrutivos ou conteúdo anômalo "
             "em seu lúmen.";
    // clang-format off
    rodar({
        {"cálculo único",
         {{"chbVesiculaCalculoUnico", "1"}, {"nudVesiculaCalculoUnico", "12"}},
         {{Vesicula, NOVA "Vesícula biliar com forma e dimensões normais, paredes finas e regulares, apresentando uma imagem calculosa em seu interior, "
                          "móvel às mudanças de decúbito, medindo 1,2 cm."}},
         {"Colecistopatia calculosa."},
         " #colecistopatia_calculosa"},
        {"cálculo único com colecistite",
         {{"chbVesiculaCalculoUnico", "1"}, {"chbVesiculaCalculoUnicoColecistite", "1"}},
         {{Vesicula, NOVA "Vesícula biliar distendida, com paredes espessadas e edemaciadas, apresentando uma imagem calculosa em seu interior, medindo "
                          "0,7 cm, notando-se ainda aumento da ecogenicidade da gordura pericolecística."}},
         {"Sinais compatíveis com colecistite aguda litiásica."},
         " #colecistite"},
        {"múltiplos cálculos com colecistite",
         {{"chbVesiculaMultiplosCalculos", "1"},
          {"nudVesiculaMultiplosCalculos1", "3"},
          {"nudVesiculaMultiplosCalculos2", "8"},
          {"chbVesiculaMultiplosCalculosColecistite", "1"}},
         {{Vesicula, NOVA "Vesícula biliar distendida, com paredes espessadas e edemaciadas, apresentando múltiplas imagens calculosas em seu interior, "
                          "medindo de 0,3 a 0,8 cm, notando-se ainda aumento da ecogenicidade da gordura pericolecística."}},
         {"Sinais compatíveis com colecistite aguda litiásica."},
         " #colecistite"},
        {"múltiplos cálculos e múltiplos pólipos",
         {{"chbVesiculaMultiplosCalculos", "1"}, {"chbVesiculaMultiplosPolipos", "1"}},
         {{Vesicula, NOVA "Vesícula biliar com forma e dimensões normais, paredes finas e regulares, apresentando múltiplas imagens calculosas em seu "
                          "interior, móveis às mudanças de decúbito, medindo de 0,3 a 0,4 cm. Notam-se múltiplas imagens polipoides hiperecogênicas "
                          "aderidas à parede, imóveis às mudanças de decúbito e sem sombra acústica posterior, medindo de 0,3 a 0,4 cm."}},
         {"Colecistopatia calculosa.", "Imagens compatíveis com pólipos na vesícula biliar."},
         " #colecistopatia_calculosa #polipo_vesicular"},
        {"pólipo único: a descrição normal vem antes",
         {{"chbVesiculaPolipoUnico", "1"}},
         {{Vesicula, NOVA VESICULA_NORMAL " Nota-se imagem polipoide hiperecogênica aderida à parede, imóvel às mudanças de decúbito e sem sombra "
                                          "acústica posterior, medindo 0,3 cm."}},
         {"Imagem compatível com pólipo na vesícula biliar."},
         " #polipo_vesicular"},
        {"colesterolose",
         {{"chbVesiculaColesterolose", "1"}},
         {{Vesicula, NOVA VESICULA_NORMAL " Notam-se pequenos focos ecogênicos na parede vesicular, com artefatos em cauda de cometa, sugestivos de "
                                          "colesterolose."}},
         {"Sinais de colesterolose vesicular. "},
         " #colesterolose_vesicular"},
        {"ausente", {{"chbVesiculaAusente", "1"}}, {{Vesicula, NOVA "Vesícula biliar não caracterizada (status pós-cirúrgico)."}}, {"Colecistectomia."},
         " #colecistectomia"},
        {"vazia",
         {{"chbVesiculaVazia", "1"}},
         {{Vesicula, NOVA "Vesícula biliar contraída (vazia), prejudicando a análise de suas paredes e de seu conteúdo."}},
         {"Vesícula biliar vazia."},
         " #vesicula_vazia"},
        {"colédoco normal com calibre citado", {{"chbColedocoCitarCalibre", "1"}}, {{Vias, NOVA VIAS_NORMAIS " Colédoco com calibre de 0,6 cm."}}, {}},
        {"colédoco normal de exatamente 0,7 cm: nenhuma pergunta",
         {{"chbColedocoCitarCalibre", "1"}, {"nudColedocoCalibre", "7"}},
         {{Vias, NOVA VIAS_NORMAIS " Colédoco com calibre de 0,7 cm."}},
         {}},
        {"colédoco normal largo, \"Não\": segue",
         {{"chbColedocoCitarCalibre", "1"}, {"nudColedocoCalibre", "9"}},
         {{Vias, NOVA VIAS_NORMAIS " Colédoco com calibre de 0,9 cm."}},
         {},
         "",
         {ID_NAO},
         {kPerguntaColedocoNormal}},
        {"colédoco normal largo, \"Sim\": para",
         {{"chbColedocoCitarCalibre", "1"}, {"nudColedocoCalibre", "9"}},
         {},
         {},
         "",
         {ID_SIM},
         {kPerguntaColedocoNormal},
         false},
        {"colédoco ectasiado com cálculo",
         {{"rbColedocoEctasiado", "1"}, {"nudColedocoCalibre", "10"}, {"chbColedocoCalculo", "1"}, {"nudColedocoCalculo", "5"}},
         {{Vias, NOVA "Colédoco ectasiado, com calibre de 1,0 cm. Em seu lúmen observa-se imagem calculosa medindo 0,5 cm."}},
         {"Coledocolitíase."},
         " #coledocolitiase"},
        {"colédoco ectasiado fino, \"Não\": segue",
         {{"rbColedocoEctasiado", "1"}, {"nudColedocoCalibre", "5"}},
         {{Vias, ectasiado}},
         {"Ectasia do colédoco."},
         " #dilatacao_de_vias_biliares_extrahepaticas",
         {ID_NAO},
         {kPerguntaColedocoEctasiado}},
        {"colédoco ectasiado fino, \"Sim\": para",
         {{"rbColedocoEctasiado", "1"}, {"nudColedocoCalibre", "5"}},
         {},
         {},
         "",
         {ID_SIM},
         {kPerguntaColedocoEctasiado},
         false},
        {"dilatação intra-hepática com colédoco normal",
         {{"chbDilatacaoViasBiliaresIntraHepaticas", "1"}},
         {{Vias, NOVA "Observa-se dilatação de vias biliares intra-hepáticas. Colédoco com calibre normal."}},
         {"Dilatação de vias biliares intra-hepáticas."},
         " #dilatacao_de_vias_biliares_intrahepaticas"},
        {"dilatação intra-hepática com calibre citado",
         {{"chbDilatacaoViasBiliaresIntraHepaticas", "1"}, {"chbColedocoCitarCalibre", "1"}},
         {{Vias, NOVA "Observa-se dilatação de vias biliares intra-hepáticas. Colédoco com calibre de 0,6 cm."}},
         {"Dilatação de vias biliares intra-hepáticas."},
         " #dilatacao_de_vias_biliares_intrahepaticas"},
        {"dilatação intra-hepática e colédoco ectasiado",
         {{"chbDilatacaoViasBiliaresIntraHepaticas", "1"}, {"rbColedocoEctasiado", "1"}, {"nudColedocoCalibre", "9"}},
         {{Vias, NOVA "Observa-se dilatação de vias biliares intra-hepáticas." NOVA "Colédoco ectasiado, com calibre de 0,9 cm. Não é possível "
                                                                                     "caracterizar fatores obstrutivos ou conteúdo anômalo em seu lúmen."}},
         {"Dilatação de vias biliares intra-hepáticas.", "Ectasia do colédoco."},
         " #dilatacao_de_vias_biliares_intrahepaticas #dilatacao_de_vias_biliares_extrahepaticas"},
    });
    // clang-format on
}

// A control that is ticked but disabled does not reach the report: with the spleen absent the
// calcification disappears, while the accessory spleen, which stays enabled, is still described.
// The inaccessible pancreas likewise loses its thickness and the splenic vein calibre. The
// atheromatous and dilated aorta includes its calibre in its own sentence, so the maximum calibre
// sentence of the normal aorta is not written again.
TEST_F(LaudoAbdomeSuperiorTeste, PancreasBacoEAorta)
{
    // These are the initial measures, 90 and 60 mm. They give 9,0 x 6,0 = 54, which is not above
    // 60, so an enlarged spleen with untouched measures raises the question before this paragraph
    // is written.
    const char *const aumentado = NOVA "Baço com dimensões aumentadas, contornos regulares e ecotextura homogênea. Mede 9,0 x 6,0 cm em seu maior e "
                                       "menor eixo.";
    // clang-format off
    rodar({
        {"parcialmente acessível, cabeça e cauda",
         {{"rbPancreasParcialmenteAcessivel", "1"}, {"chbMedidaPancreasCabeca", "1"}, {"chbMedidaPancreasCauda", "1"}, {"nudMedidaPancreasCauda", "12"}},
         {{Pancreas, NOVA "Pâncreas parcialmente visibilizado em razão da interposição gasosa intestinal, com dimensões, contornos e ecotextura "
                          "normais nos segmentos avaliados.Espessura do pâncreas: 1,0 cm na cabeça e 1,2 cm na cauda."}},
         {}},
        {"inacessível: sem espessura nem veia esplênica",
         {{"chbMedidaPancreasCorpo", "1"}, {"chbCitarCalibreVeiaEsplenica", "1"}, {"rbPancreasInacessivel", "1"}},
         {{Pancreas, NOVA "Pâncreas não visibilizado em razão da interposição gasosa intestinal."}},
         {}},
        {"pancreatite aguda com as três espessuras",
         {{"rbPancreatiteAguda", "1"}, {"chbMedidaPancreasCabeca", "1"}, {"chbMedidaPancreasCorpo", "1"}, {"chbMedidaPancreasCauda", "1"}},
         {{Pancreas, NOVA "Pâncreas com dimensões aumentadas e ecogenicidade difusamente reduzida, com contornos mal definidos e aumento da "
                          "ecogenicidade da gordura peripancreática.Espessura do pâncreas: 1,0 cm na cabeça, 1,0 cm no corpo e 1,0 cm na cauda."}},
         {"Sinais compatíveis com pancreatite aguda."},
         " #pancreatite"},
        {"baço normal medido, índice 54", {{"chbBacoIncluirMedidas", "1"}}, {{Baco, NOVA BACO_NORMAL " Mede 9,0 x 6,0 cm em seu maior e menor eixo."}}, {}},
        {"baço normal de índice 72, \"Não\": segue com o índice",
         {{"chbBacoIncluirMedidas", "1"}, {"nudBacoIncluirMedidas1", "120"}, {"nudBacoIncluirMedidas2", "60"}, {"chbCitarIndiceEsplenico", "1"}},
         {{Baco, NOVA BACO_NORMAL " Mede 12,0 x 6,0 cm em seu maior e menor eixo (índice esplênico uniplanar = 72,0)."}},
         {},
         "",
         {ID_NAO},
         {kPerguntaBacoNormal}},
        {"baço normal de índice 72, \"Sim\": para",
         {{"chbBacoIncluirMedidas", "1"}, {"nudBacoIncluirMedidas1", "120"}, {"nudBacoIncluirMedidas2", "60"}},
         {},
         {},
         "",
         {ID_SIM},
         {kPerguntaBacoNormal},
         false},
        {"baço aumentado heterogêneo de índice 65",
         {{"rbBacoAumentado", "1"},
          {"cbBacoAumentadoEcotextura", "ecotextura heterogênea"},
          {"chbBacoIncluirMedidas", "1"},
          {"nudBacoIncluirMedidas1", "130"},
          {"nudBacoIncluirMedidas2", "50"}},
         {{Baco, NOVA "Baço com dimensões aumentadas, contornos regulares e ecotextura heterogênea. Mede 13,0 x 5,0 cm em seu maior e menor eixo."}},
         {"Esplenomegalia."},
         " #esplenomegalia"},
        {"baço aumentado de índice 54, \"Não\": segue",
         {{"rbBacoAumentado", "1"}, {"chbBacoIncluirMedidas", "1"}},
         {{Baco, aumentado}},
         {"Esplenomegalia."},
         " #esplenomegalia",
         {ID_NAO},
         {kPerguntaBacoAumentado}},
        {"baço aumentado de índice 54, \"Sim\": para",
         {{"rbBacoAumentado", "1"}, {"chbBacoIncluirMedidas", "1"}},
         {},
         {},
         "",
         {ID_SIM},
         {kPerguntaBacoAumentado},
         false},
        {"calcificação esplênica: sem tag, mas não normal",
         {{"chbCalcificacaoEsplenica", "1"}},
         {{Baco, NOVA BACO_NORMAL "Nota-se calcificação no parênquima esplênico, medindo 0,4 cm."}},
         {"Calcificação esplênica."}},
        {"baço ausente: a calcificação desabilitada sai, o acessório fica",
         {{"chbCalcificacaoEsplenica", "1"}, {"chbBacoAcessorio", "1"}, {"rbBacoAusente", "1"}},
         {{Baco, NOVA "Baço não caracterizado (status pós-cirúrgico).Nota-se pequena formação nodular com ecotextura semelhante à do parênquima "
                      "esplênico, compatível com baço acessório, medindo 2,0 x 1,0 cm."}},
         {"Esplenectomia."},
         " #esplenectomia"},
        {"aorta ateromatosa",
         {{"chbAortaAteromatosa", "1"}},
         {{Aorta, NOVA "Aorta abdominal com calibre normal e placas ateromatosas parietais. Veia cava inferior com calibre e trajeto normais. " LINFONODOS}},
         {"Ateromatose aórtica."},
         " #ateromatose_aortica"},
        {"aorta ateromatosa e ectasiada sem calibre: mensagem e nada entregue",
         {{"chbAortaAteromatosaeEctasiada", "1"}},
         {},
         {},
         "",
         {},
         {kMensagemAortaSemCalibre},
         false},
        {"aorta ateromatosa e ectasiada com calibre: sem frase de calibre máximo",
         {{"chbAortaAteromatosaeEctasiada", "1"}, {"chbCitarCalibreAortico", "1"}, {"nudCalibreAortico", "25"}},
         {{Aorta, NOVA "Aorta abdominal com placas ateromatosas parietais e calibre aumentado, medindo 2,5 cm em seu maior diâmetro, sem configurar "
                       "aneurisma. Veia cava inferior com calibre e trajeto normais. " LINFONODOS}},
         {"Aorta ateromatosa, com calibre aumentado."},
         " #ateromatose_aortica"},
        {"aneurisma sacular com trombo",
         {{"chbCitarCalibreAortico", "1"},
          {"rbAneurismaAortico", "1"},
          {"cbAneurismaAorticoTipo", "sacular"},
          {"cbAneurismaAorticoLocal", "junto à bifurcação"},
          {"nudAneurismaAorticoCalibre", "45"},
          {"nudAneurismaAorticoExtensao", "60"},
          {"chbAneurismaAorticoTromboParietal", "1"}},
         {{Aorta, NOVA "Aorta abdominal apresentando dilatação aneurismática sacular junto à bifurcação, com calibre máximo de 4,5 cm e extensão de "
                       "6,0 cm, com trombo parietal. Veia cava inferior com calibre e trajeto normais." LINFONODOS}},
         {"Aneurisma aórtico."},
         " #aneurisma_aortico"},
        {"aorta inacessível: sem linfonodos",
         {{"chbAortaInacessivel", "1"}},
         {{Aorta, NOVA "Aorta abdominal e veia cava inferior não visibilizadas em razão da interposição gasosa intestinal. "}},
         {}},
        {"aorta normal com calibre, Doppler e VPS",
         {{"chbCitarCalibreAortico", "1"}, {"nudCalibreAortico", "18"}, {"chbCitarDopplerNormalDaAorta", "1"}, {"chbCitarVPSDopplerAorta", "1"},
          {"nudDopplerAortaVPS", "120"}},
         {{Aorta, AORTA_NORMAL "Calibre máximo da aorta abdominal: 1,8 cm. A avaliação da aorta abdominal com Doppler demonstra curvas espectrais "
                               "preservadas, com velocidade sistólica de 120 cm/s." LINFONODOS}},
         {}},
        {"aorta normal com Doppler sem VPS",
         {{"chbCitarDopplerNormalDaAorta", "1"}},
         {{Aorta, AORTA_NORMAL " A avaliação da aorta abdominal com Doppler demonstra curvas espectrais preservadas." LINFONODOS}},
         {}},
    });
    // clang-format on
}

// The reminders come up when the report is generated, first the gallbladder and then the spleen.
// They are followed here from the box, through the controls changed by the answer, to the finished
// text, because the answer has to reach the form before the paragraphs are written.
TEST_F(LaudoAbdomeSuperiorTeste, LembretesDeColecistectomiaEEsplenectomia)
{
    // Test mode silences the reminders, so it is turned off for the loop. It is turned on again
    // further down, to show that it silences them even with both switches on.
    Modo_de_Teste = false;
    struct Caso {
        const char *nome;
        // Only the spleen switch varies between the rows. The gallbladder reminder is expected in
        // all three, so the test relies on that switch being on when it starts.
        const char *esplenectomia; // AtivarLembreteEsplenectomia
        std::vector<int> respostas;
        std::vector<const char *> lembretes;
        // The state expected after the answers, and not something set beforehand. It also decides
        // which paragraphs, items and tags are put together for the comparison.
        bool vesiculaAusente, bacoAusente;
    };
    // The last row gives different answers to the two boxes. If the questions came in the other
    // order, or an answer reached the wrong organ, the gallbladder would be marked as removed and
    // the spleen would not, and the row would fail.
    const Caso casos[] = {
        {"colecistectomia \"SIM\"", "false", {Dialogos::mrYes}, {"COLECISTECTOMIA?"}, true, false},
        {"colecistectomia \"NÃO\"", "false", {Dialogos::mrNo}, {"COLECISTECTOMIA?"}, false, false},
        {"os dois, \"NÃO\" e \"SIM\"", "true", {Dialogos::mrNo, Dialogos::mrYes}, {"COLECISTECTOMIA?", "ESPLENECTOMIA?"}, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        form->btnReiniciar->click();
        form->cbUsAbdomeSubtipo->setCurrentIndex(1);
        dialogos->limpar();
        // Written in each round because it is a global setting that would otherwise carry over
        // from the row before. The switches hold the words "true" and "false" as text.
        AtivarLembreteEsplenectomia = QLatin1String(c.esplenectomia);
        for (int r : c.respostas)
            dialogos->responder(r);
        const QString texto = gerar();
        // Has to be an ASSERT, because the loop below indexes the questions by the number of
        // expected reminders. With fewer boxes than expected, it would read beyond the end of the
        // list.
        ASSERT_EQ(dialogos->perguntas().size(), qsizetype(c.lembretes.size()));
        for (size_t i = 0; i < c.lembretes.size(); ++i) {
            const Dialogos::Mensagem &m = dialogos->perguntas()[qsizetype(i)];
            EXPECT_EQ(m.titulo, QStringLiteral("Velmora: ATENÇÃO"));
            EXPECT_EQ(m.texto, QString::fromUtf8(c.lembretes[i]));
            // Stops the test before the two button labels are read by index.
            ASSERT_EQ(m.botoes.size(), 2);
            EXPECT_EQ(m.botoes[0].rotulo, QStringLiteral("SIM"));
            EXPECT_EQ(m.botoes[1].rotulo, QStringLiteral("NÃO"));
        }
        // "SIM" marks the organ as removed, with the section's usual interlocks, before the text is written.
        EXPECT_EQ(controle<QCheckBox>("chbVesiculaAusente")->isChecked(), c.vesiculaAusente);
        // The normal and the absent gallbladder are exact opposites here because no other
        // gallbladder finding is ticked. After a "NÃO" the section must be just as the reset left
        // it.
        EXPECT_EQ(controle<QCheckBox>("chbVesiculaNormal")->isChecked(), !c.vesiculaAusente);
        EXPECT_EQ(controle<QRadioButton>("rbBacoAusente")->isChecked(), c.bacoAusente);
        QStringList itens;
        // Put together by hand, since these cases are described by their answers and not by
        // controls. The order is that of the paragraphs: liver, gallbladder, ducts, pancreas,
        // spleen, and aorta with the lymph nodes.
        QString corpo = QStringLiteral(NOVA FIGADO_NORMAL " " VASOS_NORMAIS);
        corpo += c.vesiculaAusente ? QStringLiteral(NOVA "Vesícula biliar não caracterizada (status pós-cirúrgico).")
                                   : QStringLiteral(NOVA VESICULA_NORMAL);
        corpo += QStringLiteral(NOVA VIAS_NORMAIS NOVA PANCREAS_NORMAL);
        corpo += c.bacoAusente ? QStringLiteral(NOVA "Baço não caracterizado (status pós-cirúrgico).") : QStringLiteral(NOVA BACO_NORMAL);
        corpo += QStringLiteral(AORTA_NORMAL LINFONODOS);
        QString tags;
        if (c.vesiculaAusente) {
            itens.append(QStringLiteral("Colecistectomia."));
            tags += QStringLiteral(" #colecistectomia");
        }
        if (c.bacoAusente) {
            itens.append(QStringLiteral("Esplenectomia."));
            tags += QStringLiteral(" #esplenectomia");
        }
        // The gallbladder comes before the spleen in both the items and the tags. With nothing
        // removed the list is empty, and laudo() closes the text as a normal exam.
        EXPECT_EQ(texto, laudo(QStringLiteral(" Ultrassonografia do Abdome Superior"), corpo, itens, tags));
    }
    // With the switches off, or in test mode, nothing is asked.
    AtivarLembreteColecistectomia = QStringLiteral("false");
    AtivarLembreteEsplenectomia = QStringLiteral("false");
    form->btnReiniciar->click();
    // Cleared once for both reports that follow, so the single check at the end covers the two of
    // them.
    dialogos->limpar();
    EXPECT_FALSE(gerar().isEmpty());
    AtivarLembreteColecistectomia = QStringLiteral("true");
    AtivarLembreteEsplenectomia = QStringLiteral("true");
    Modo_de_Teste = true;
    EXPECT_FALSE(gerar().isEmpty());
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
}

// A conclusion text preferred by the user replaces the standard item but leaves the organ
// paragraph and the tag as they were. In the first case, steatosis without a grade would otherwise
// give "Sinais sugestivos de esteatose hepática.", as the liver test above expects.
TEST_F(LaudoAbdomeSuperiorTeste, ConclusoesPreferidasComOuSemPontoFinal)
{
    // A preferred text without its full stop gets one; one ending in ". " keeps it and gets a second.
    ConclusaoPreferidaEsteatose = QStringLiteral("Esteatose hepática");
    ConclusaoPreferidaHepatopatiaCronica = QStringLiteral("Hepatopatia crônica. ");
    ConclusaoPreferidaColecistectomia = QStringLiteral("Status pós-colecistectomia");
    // clang-format off
    rodar({
        {"esteatose", {{"chbFigadoEsteatotico", "1"}},
         {{Figado, NOVA "Fígado com dimensões normais, contornos regulares, bordas finas e ecogenicidade difusamente aumentada, sugerindo "
                        "infiltração gordurosa. " VASOS_NORMAIS}},
         {"Esteatose hepática."}, " #esteatose_hepatica"},
        {"hepatopatia e vesícula ausente",
         {{"chbFigadoHepatopatia", "1"}, {"cbFigadoGrauDeHepatopatiaCronica", "avançada"}, {"chbVesiculaAusente", "1"}},
         {{Figado, NOVA "Fígado com dimensões normais, contornos irregulares, bordas rombas e ecotextura difusamente heterogênea e grosseira. " VASOS_NORMAIS},
          {Vesicula, NOVA "Vesícula biliar não caracterizada (status pós-cirúrgico)."}},
         {"Hepatopatia crônica. . ", "Status pós-colecistectomia."}, " #hepatopatia_cronica #colecistectomia"},
    });
    // clang-format on
}

// The report must read the same whichever unit the form is filled in with: 120 and 60 in
// millimetres and 12 and 6 in centimetres both give 12,0 x 6,0 cm and the index 72,0.
TEST_F(LaudoAbdomeSuperiorTeste, MedidasEmCentimetrosEIndiceEsplenicoAcimaDeMil)
{
    struct Caso {
        // The measures are typed as the user would, with a decimal comma: "12,5" by "6" gives 12,5
        // x 6,0 = 75,0. The expected piece ends in "\par" to show that the full stop is followed
        // directly by the end of the paragraph.
        const char *unidade, *medida1, *medida2, *trecho;
    };
    const Caso casos[] = {
        {"mm", "120", "60", "Mede 12,0 x 6,0 cm em seu maior e menor eixo (índice esplênico uniplanar = 72,0).\\par"},
        {"cm", "12", "6", "Mede 12,0 x 6,0 cm em seu maior e menor eixo (índice esplênico uniplanar = 72,0).\\par"},
        // The thousands point stays inside the number through the clean-up.
        {"cm", "40", "30", "Mede 40,0 x 30,0 cm em seu maior e menor eixo (índice esplênico uniplanar = 1.200,0).\\par"},
        {"cm", "12,5", "6", "Mede 12,5 x 6,0 cm em seu maior e menor eixo (índice esplênico uniplanar = 75,0).\\par"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + " " + c.medida1);
        // The setting is changed first and the form rebuilt afterwards, so that each row runs on a
        // form created under its own unit. This also does the work of the reset used in the other
        // tests.
        definirGerais({{C::UnidadeAUsarNosFormularios, QLatin1String(c.unidade)}});
        criarFormulario();
        // The spleen is marked as enlarged because each index in the table is above 60, and a
        // normal spleen would raise the plausibility question. The check after the report confirms
        // that no question came up.
        for (const Ajuste &a : {Ajuste{"rbBacoAumentado", "1"}, Ajuste{"chbBacoIncluirMedidas", "1"}, Ajuste{"nudBacoIncluirMedidas1", c.medida1},
                                Ajuste{"nudBacoIncluirMedidas2", c.medida2}, Ajuste{"chbCitarIndiceEsplenico", "1"}})
            ajustar(a);
        const QString texto = gerar();
        // Only the spleen sentence is looked for, in the delivered text and so after the clean-up
        // passes. For 40 by 30 the index is 1200 and must stay "1.200,0", with no space put after
        // the point as if it ended a sentence.
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.trecho))) << texto.toStdString();
        EXPECT_TRUE(dialogos->perguntas().isEmpty());
    }
}

// An unreadable measure stops the report with one message that names the section, but only when
// the report needs that field. The last row empties a spleen measure without ticking the box that
// includes the measures, and the report goes out as usual.
TEST_F(LaudoAbdomeSuperiorTeste, MedidaVaziaOuInvalidaParaComMensagemDaSecao)
{
    struct Caso {
        std::vector<Ajuste> ajustes;
        const char *campo, *texto;
        const char *secao; // empty: the field is not used and the report goes on
    };
    const Caso casos[] = {
        {{{"chbColedocoCitarCalibre", "1"}}, "nudColedocoCalibre", "", "Vias biliares"},
        {{{"chbCitarDimensoesLoboDireito", "1"}}, "nudDimensoesLoboDireito", ",", "Fígado"},
        {{{"chbBacoIncluirMedidas", "1"}}, "nudBacoIncluirMedidas2", "", "Baço"},
        {{{"chbIncluirDopplerSistemaPorta", "1"}}, "nudCalibreVeiaPorta", "", "Fígado"},
        {{}, "nudBacoIncluirMedidas1", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        form->btnReiniciar->click();
        form->cbUsAbdomeSubtipo->setCurrentIndex(1);
        dialogos->limpar();
        for (const Ajuste &a : c.ajustes)
            ajustar(a);
        auto *campo = controle<TCampoNumerico>(c.campo);
        // The text goes straight into the inner line edit, as typing would leave it. The assertion
        // after it makes sure that the field kept the empty text or the lone comma. Had the field
        // put a valid number back, the rest of the case would be testing a good measure.
        campo->findChild<QLineEdit *>()->setText(QString::fromUtf8(c.texto));
        ASSERT_EQ(campo->Text(), QString::fromUtf8(c.texto));
        // Counted separately from gerar(), so that the case checks the number of delivered reports
        // itself and not only the empty return value.
        const int entregues = int(saida.laudosEntregues.size());
        const QString texto = gerar();
        // An empty section name marks a field that the report does not use. The remaining checks
        // are about the stop and do not apply to it.
        if (!*c.secao) {
            EXPECT_FALSE(texto.isEmpty());
            EXPECT_TRUE(dialogos->textos().isEmpty());
            continue;
        }
        EXPECT_TRUE(texto.isEmpty());
        EXPECT_EQ(saida.laudosEntregues.size(), entregues);
        // Exactly one box is expected, so the report stops at the first unreadable measure. The
        // message gives the section title with its accents and does not say which field is at
        // fault.
        EXPECT_EQ(dialogos->textos(),
                  QStringList{QStringLiteral("Há uma medida vazia ou inválida na seção \"%1\". Corrija-a e gere o laudo novamente.")
                                  .arg(QString::fromUtf8(c.secao))});
        // The stop also leaves an error entry in the log file.
        EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))).contains(QStringLiteral("Erro: ")));
        // Mended, the same form gives its report.
        campo->setText(QStringLiteral("7"));
        EXPECT_FALSE(gerar().isEmpty());
    }
}

// The tags and the conclusion items follow different orders. In the hidden tag line the aorta
// comes after the kidneys, while among the items it comes before them.
TEST_F(LaudoAbdomeSuperiorTeste, TagsDaAortaDepoisDasDosRins)
{
    form->cbUsAbdomeSubtipo->setCurrentIndex(3);
    // Registers a small block for the kidney section that adds one conclusion: a key, the item
    // text and the tag without its "#". That is enough to have something from the kidneys to
    // compare with the aorta.
    form->registrarBlocoDoLaudo({QStringLiteral("gbRins"), {}, [](TGeradorDeLaudo &g) {
                                     g.conclusao(QStringLiteral("rins"), QStringLiteral("Rim."), QStringLiteral("rim"));
                                 }});
    // The aorta is ticked before the liver, and yet the liver tag must come first. The order
    // therefore comes from the sections of the report and not from the order of the clicks.
    ajustar({"chbAortaAteromatosa", "1"});
    ajustar({"chbFigadoEsteatotico", "1"});
    const QString texto = gerar();
    // In RTF, \v starts hidden text and \v0 ends it, so the tags are stored in the report without
    // being shown. The whole run is compared, which also rules out a further tag before, between
    // or after these three.
    EXPECT_TRUE(texto.contains(QStringLiteral("\\v #esteatose_hepatica #rim #ateromatose_aortica\\v0 "))) << texto.toStdString();
    // The items themselves stand in paragraph order, the aorta's before the kidneys'.
    EXPECT_LT(texto.indexOf(QStringLiteral("Ateromatose aórtica.")), texto.indexOf(QStringLiteral("Rim.")));
}

// ---- Interlocks ---------------------------------------------------------------------------------------

namespace {

// Ticked and enabled are given separately because the interlocks use them separately: a box can
// stay ticked while disabled, and then comes back with its tick. For lists and fields, marcado
// must be -1, since the loop converts the control to a button, without a null check, whenever it
// is 0 or more.
struct Estado {
    const char *controle;
    int marcado; // -1: not checked here
    int habilitado; // -1: not checked here
};

// One sequence of actions and the state it must leave behind. Controls that are not listed are not
// checked, while the messages are compared as a complete list, so a case without messages also
// requires that none appeared.
struct CasoDeInterlock {
    const char *nome;
    // The order is often the very point of the case. Absent gallbladder followed by
    // cholesterolosis leaves both ticked, while the same two in reverse order leave only the
    // absent one.
    std::vector<Ajuste> acoes;
    std::vector<Estado> esperado;
    std::vector<const char *> mensagens = {};
};

} // namespace

// A finding gives way in one of two manners, and the cases tell them apart. Either it is unticked,
// as steatosis is by chronic liver disease, or it is disabled with its tick kept, as the spleen
// measures are when the spleen is absent. The kept tick takes effect again once the normal spleen
// returns. The inaccessible aorta does both: calibre and Doppler are unticked, while the velocity
// box keeps its tick and is only disabled.
TEST_F(LaudoAbdomeSuperiorTeste, InterlocksDasSecoes)
{
    // clang-format off
    const std::vector<CasoDeInterlock> casos = {
        {"estado inicial",
         {},
         {{"chbFigadoNormal", 1, 1}, {"cbFigadoEsteatose", -1, 0}, {"nudDimensoesLoboDireito", -1, 0}, {"chbVesiculaNormal", 1, 1},
          {"chbVesiculaCalculoUnicoColecistite", 0, 0}, {"rbColedocoNormal", 1, 1}, {"chbColedocoCitarCalibre", 0, 1}, {"nudColedocoCalibre", -1, 0},
          {"chbColedocoCalculo", 0, 0}, {"rbPancreasNormal", 1, 1}, {"nudMedidaPancreasCabeca", -1, 0}, {"rbBacoNormal", 1, 1},
          {"cbBacoAumentadoEcotextura", -1, 0}, {"chbBacoIncluirMedidas", 0, 1}, {"chbCitarIndiceEsplenico", 0, 0}, {"nudCalcificacaoEsplenica", -1, 0},
          {"chbAortaNormal", 1, 1}, {"chbCitarVPSDopplerAorta", 0, 0}, {"nudCalibreAortico", -1, 0}, {"cbAneurismaAorticoTipo", -1, 0},
          {"chbIncluirSistemaPorta", 0, 1}, {"chbRecanalizacaoVeiaUmbilical", 0, 0}, {"cbFluxoVeiaPorta", -1, 0},
          {"rbExameLimitadoPorMeteorismo", 0, 1}}},
        {"homogêneo depois de esteatose, nódulos e calcificação",
         {{"chbFigadoEsteatotico", "1"}, {"chbFigadoNodulosSolidos", "1"}, {"chbFigadoCalcificacao", "1"}, {"chbFigadoNormal", "1"}},
         {{"chbFigadoEsteatotico", 0, -1}, {"cbFigadoEsteatose", -1, 0}, {"chbFigadoNodulosSolidos", 0, -1}, {"nudFigadoNodulosSolidosMedida1", -1, 0},
          {"cbFigadoNodulosSolidosNumeroTotal", -1, 0}, {"chbFigadoCalcificacao", 1, -1}, {"nudFigadoCalcificacao", -1, 1},
          {"cbFigadoCalcificacaoLocal", -1, 1}}},
        {"esteatose depois de hepatopatia",
         {{"chbFigadoHepatopatia", "1"}, {"chbFigadoEsteatotico", "1"}},
         {{"chbFigadoHepatopatia", 0, -1}, {"cbFigadoGrauDeHepatopatiaCronica", -1, 0}, {"cbFigadoEsteatose", -1, 1}, {"chbFigadoNormal", 0, -1}}},
        {"hepatopatia depois de esteatose",
         {{"chbFigadoEsteatotico", "1"}, {"chbFigadoHepatopatia", "1"}},
         {{"chbFigadoEsteatotico", 0, -1}, {"cbFigadoEsteatose", -1, 0}, {"cbFigadoGrauDeHepatopatiaCronica", -1, 1}}},
        {"nódulos depois de nódulo; vários cistos depois de cisto",
         {{"chbFigadoNoduloSolido", "1"}, {"chbFigadoNodulosSolidos", "1"}, {"chbFigadoCistoSimples", "1"}, {"chbFigadoMultiplosCistos", "1"}},
         {{"chbFigadoNoduloSolido", 0, -1}, {"cbFigadoNoduloSolido1", -1, 0}, {"nudFigadoNoduloSolido2", -1, 0}, {"cbFigadoNodulosSolidosEcogenicidade", -1, 1},
          {"chbFigadoCistoSimples", 0, -1}, {"nudFigadoCistoSimples", -1, 0}, {"nudFigadoMultiplosCistos", -1, 1}, {"cbFigadoMultiplosCistos", -1, 1}}},
        {"painéis do pâncreas e da aorta", {}, {{"fhh", -1, 1}, {"erttr", -1, 1}}},
        {"lobo direito citado",
         {{"chbCitarDimensoesLoboDireito", "1"}},
         {{"nudDimensoesLoboDireito", -1, 1}, {"nudDimensoesLoboEsquerdo", -1, 0}, {"nudDimensoesLoboCaudado", -1, 0}}},
        {"Doppler portal marca o calibre portal",
         {{"chbIncluirSistemaPorta", "1"}, {"chbIncluirDopplerSistemaPorta", "1"}},
         {{"chbCitarCalibreVeiaPorta", 1, -1}, {"nudCalibreVeiaPorta", -1, 1}, {"cbFluxoVeiaPorta", -1, 1}, {"nudVelVeiaPorta", -1, 1},
          {"chbRecanalizacaoVeiaUmbilical", -1, 1}, {"chbColateraisEsplenorrenais", -1, 1}, {"chbCitarVelocidadeVeiaEsplenica", 0, 1},
          {"nudVelVeiaEsplenica", -1, 0}}},
        {"sem calibre portal, sem Doppler",
         {{"chbIncluirSistemaPorta", "1"}, {"chbIncluirDopplerSistemaPorta", "1"}, {"chbCitarVelocidadeVeiaEsplenica", "1"},
          {"chbCitarCalibreVeiaPorta", "0"}},
         {{"chbIncluirDopplerSistemaPorta", 0, -1}, {"nudCalibreVeiaPorta", -1, 0}, {"cbFluxoVeiaPorta", -1, 0}, {"nudVelVeiaPorta", -1, 0},
          {"chbCitarVelocidadeVeiaEsplenica", 1, 0}, {"nudVelVeiaEsplenica", -1, 0}}},
        {"calibre da veia esplênica", {{"chbCitarCalibreVeiaEsplenica", "1"}}, {{"nudCalibreVeiaEsplenica", -1, 1}}},
        {"ausente e depois colesterolose: ficam os dois",
         {{"chbVesiculaAusente", "1"}, {"chbVesiculaColesterolose", "1"}},
         {{"chbVesiculaAusente", 1, -1}, {"chbVesiculaColesterolose", 1, -1}, {"chbVesiculaNormal", 0, -1}}},
        {"colesterolose e depois ausente",
         {{"chbVesiculaColesterolose", "1"}, {"chbVesiculaAusente", "1"}},
         {{"chbVesiculaAusente", 1, -1}, {"chbVesiculaColesterolose", 0, -1}}},
        {"cálculo único e depois pólipo: o cálculo fica, sua colecistite não",
         {{"chbVesiculaCalculoUnico", "1"}, {"chbVesiculaCalculoUnicoColecistite", "1"}, {"chbVesiculaPolipoUnico", "1"}},
         {{"chbVesiculaCalculoUnico", 1, -1}, {"nudVesiculaCalculoUnico", -1, 1}, {"chbVesiculaCalculoUnicoColecistite", 1, 0},
          {"nudVesiculaPolipoUnico", -1, 1}}},
        {"múltiplos cálculos: só a sua colecistite",
         {{"chbVesiculaCalculoUnico", "1"}, {"chbVesiculaMultiplosCalculos", "1"}},
         {{"chbVesiculaCalculoUnico", 0, -1}, {"chbVesiculaCalculoUnicoColecistite", -1, 0}, {"chbVesiculaMultiplosCalculosColecistite", -1, 1},
          {"nudVesiculaMultiplosCalculos2", -1, 1}, {"nudVesiculaCalculoUnico", -1, 0}}},
        {"vazia tira o cálculo",
         {{"chbVesiculaCalculoUnico", "1"}, {"chbVesiculaVazia", "1"}},
         {{"chbVesiculaCalculoUnico", 0, -1}, {"nudVesiculaCalculoUnico", -1, 0}, {"chbVesiculaNormal", 0, -1}, {"chbVesiculaAusente", 0, -1}}},
        {"colédoco ectasiado exige o calibre",
         {{"rbColedocoEctasiado", "1"}, {"chbColedocoCitarCalibre", "0"}},
         {{"chbColedocoCitarCalibre", 1, -1}, {"nudColedocoCalibre", -1, 1}, {"chbColedocoCalculo", 0, 1}, {"nudColedocoCalculo", -1, 0}},
         {"A opção \"Colédoco ectasiado\" exige que o calibre seja citado."}},
        {"colédoco normal desabilita o cálculo marcado",
         {{"rbColedocoEctasiado", "1"}, {"chbColedocoCalculo", "1"}, {"rbColedocoNormal", "1"}, {"chbColedocoCitarCalibre", "0"}},
         {{"chbColedocoCalculo", 1, 0}, {"nudColedocoCalculo", -1, 0}, {"chbColedocoCitarCalibre", 0, -1}, {"nudColedocoCalibre", -1, 0}}},
        {"pâncreas inacessível e de volta a normal",
         {{"chbMedidaPancreasCabeca", "1"}, {"rbPancreasInacessivel", "1"}},
         {{"chbMedidaPancreasCabeca", 1, 0}, {"nudMedidaPancreasCabeca", -1, 0}, {"chbMedidaPancreasCauda", 0, 0}}},
        {"pâncreas normal de novo",
         {{"chbMedidaPancreasCabeca", "1"}, {"rbPancreasInacessivel", "1"}, {"rbPancreasNormal", "1"}},
         {{"chbMedidaPancreasCabeca", 1, 1}, {"nudMedidaPancreasCabeca", -1, 1}, {"nudMedidaPancreasCorpo", -1, 0}}},
        {"baço ausente",
         {{"chbBacoIncluirMedidas", "1"}, {"chbCitarIndiceEsplenico", "1"}, {"chbCalcificacaoEsplenica", "1"}, {"rbBacoAusente", "1"}},
         {{"chbBacoIncluirMedidas", 1, 0}, {"chbCitarIndiceEsplenico", 1, 0}, {"nudBacoIncluirMedidas1", -1, 0}, {"chbCalcificacaoEsplenica", 1, 0},
          {"nudCalcificacaoEsplenica", -1, 0}, {"cbBacoAumentadoEcotextura", -1, 0}}},
        {"baço ausente e de volta a tamanho normal",
         {{"chbBacoIncluirMedidas", "1"}, {"chbCalcificacaoEsplenica", "1"}, {"rbBacoAusente", "1"}, {"rbBacoNormal", "1"}},
         {{"chbBacoIncluirMedidas", 1, 1}, {"nudBacoIncluirMedidas2", -1, 1}, {"chbCalcificacaoEsplenica", 1, 1}, {"nudCalcificacaoEsplenica", -1, 1},
          {"cbBacoAumentadoEcotextura", -1, 0}}},
        {"baço aumentado e acessório",
         {{"rbBacoAumentado", "1"}, {"chbBacoAcessorio", "1"}},
         {{"cbBacoAumentadoEcotextura", -1, 1}, {"chbBacoIncluirMedidas", 0, 1}, {"nudBacoAcessorio1", -1, 1}, {"nudBacoAcessorio2", -1, 1}}},
        {"aneurisma com calibre citado",
         {{"chbCitarCalibreAortico", "1"}, {"rbAneurismaAortico", "1"}},
         {{"chbCitarCalibreAortico", 1, 0}, {"nudCalibreAortico", -1, 0}, {"cbAneurismaAorticoTipo", -1, 1}, {"nudAneurismaAorticoExtensao", -1, 1},
          {"chbAneurismaAorticoTromboParietal", 0, 1}, {"chbCitarDopplerNormalDaAorta", 0, 1}}},
        {"aneurisma e de volta a aorta normal",
         {{"chbCitarCalibreAortico", "1"}, {"rbAneurismaAortico", "1"}, {"chbAortaNormal", "1"}},
         {{"chbCitarCalibreAortico", 1, 1}, {"nudCalibreAortico", -1, 1}, {"cbAneurismaAorticoLocal", -1, 0}}},
        {"aorta inacessível desmarca o calibre e o Doppler",
         {{"chbCitarCalibreAortico", "1"}, {"chbCitarDopplerNormalDaAorta", "1"}, {"chbCitarVPSDopplerAorta", "1"}, {"chbAortaInacessivel", "1"}},
         {{"chbCitarCalibreAortico", 0, 0}, {"chbCitarDopplerNormalDaAorta", 0, 0}, {"chbCitarVPSDopplerAorta", 1, 0}, {"nudDopplerAortaVPS", -1, 0},
          {"nudCalibreAortico", -1, 0}}},
        {"Doppler da aorta com VPS",
         {{"chbCitarDopplerNormalDaAorta", "1"}, {"chbCitarVPSDopplerAorta", "1"}},
         {{"chbCitarVPSDopplerAorta", 1, 1}, {"nudDopplerAortaVPS", -1, 1}}},
    };
    // clang-format on
    for (const CasoDeInterlock &c : casos) {
        SCOPED_TRACE(c.nome);
        // The exam subtype is not chosen here, unlike in rodar(), because no report is generated.
        // The states are those that the reset and the actions leave.
        form->btnReiniciar->click();
        // Comes after the reset and before the actions, so that messages raised by an interlock
        // itself are kept, such as the one saying that a dilated duct needs its calibre.
        dialogos->limpar();
        for (const Ajuste &a : c.acoes)
            ajustar(a);
        for (const Estado &e : c.esperado) {
            QWidget *w = controle(e.controle);
            // A null here would crash the checks below. Being in the body of the test itself, this
            // assertion ends the whole test and not just the current case.
            ASSERT_NE(w, nullptr);
            if (e.marcado >= 0) {
                EXPECT_EQ(qobject_cast<QAbstractButton *>(w)->isChecked(), e.marcado == 1) << e.controle;
            }
            if (e.habilitado >= 0) {
                // Qt also reports a control as disabled when one of its parents is, so 1 here
                // means that the control and the panels around it are all enabled. For that reason
                // the two panels of the pancreas and the aorta have a case of their own.
                EXPECT_EQ(w->isEnabled(), e.habilitado == 1) << e.controle;
            }
        }
        QStringList mensagens;
        for (const char *m : c.mensagens)
            mensagens.append(QString::fromUtf8(m));
        EXPECT_EQ(dialogos->textos(), mensagens);
    }
}

// The height of the liver section depends on the portal system box inside it, and the sections
// below must move along. The rest of the test covers how the lists of these sections behave and
// what they contain.
TEST_F(LaudoAbdomeSuperiorTeste, AlturasDoFigadoComSistemaPortaEListas)
{
    TCategoryPanelGroup *figado = form->grupo(QStringLiteral("gbFigado"));
    auto *porta = controle<QGroupBox>("gbSistemaPorta");
    // Kept as a number before the change, since the position is compared again after the liver
    // section has grown.
    const int vesicula = form->grupo(QStringLiteral("gbVesicula"))->y();
    EXPECT_EQ(figado->height(), form->pixelsDePolegadas(3.42));
    EXPECT_EQ(porta->height(), form->pixelsDePolegadas(0.22));
    // Ticking the box makes the section grow from 3.42 to 5.33 inches and the portal group from
    // 0.22 to 2.1 inches.
    ajustar({"chbIncluirSistemaPorta", "1"});
    EXPECT_EQ(figado->height(), form->pixelsDePolegadas(5.33));
    EXPECT_EQ(porta->height(), form->pixelsDePolegadas(2.1));
    // The shift is the difference of two converted heights. Converting 1.91 inches directly could
    // round to a different pixel and fail without any real error in the layout.
    EXPECT_EQ(form->grupo(QStringLiteral("gbVesicula"))->y(), vesicula + form->pixelsDePolegadas(5.33) - form->pixelsDePolegadas(3.42));
    // Folding and unfolding the liver keeps the portal rule; the reset goes back to the short liver.
    figado->primeiroPainel()->Collapse();
    figado->primeiroPainel()->Expand();
    EXPECT_EQ(figado->height(), form->pixelsDePolegadas(5.33));
    form->btnReiniciar->click();
    EXPECT_EQ(figado->height(), form->pixelsDePolegadas(3.42));
    // The distance between the two tops equals the height of the liver section, so the gallbladder
    // section follows it with no gap. Measuring from the liver makes the check independent of
    // where the liver section itself begins.
    EXPECT_EQ(form->grupo(QStringLiteral("gbVesicula"))->y() - figado->y(), form->pixelsDePolegadas(3.42));

    // The hepatopathy grade is chosen only with the mouse; the size list widens while open.
    form->show();
    // The list of grades is disabled until chronic liver disease is ticked. Without this step the
    // keys would be ignored for that reason alone, and the check below would prove nothing.
    ajustar({"chbFigadoHepatopatia", "1"});
    auto *grau = controle<QComboBox>("cbFigadoGrauDeHepatopatiaCronica");
    grau->setFocus();
    // On an ordinary list, Down would move to the next grade and "a" would jump to "avançada". The
    // grade must stay at "incipiente" after both.
    QTest::keyClick(grau, Qt::Key_Down);
    QTest::keyClicks(grau, QStringLiteral("a"));
    EXPECT_EQ(grau->currentText(), QStringLiteral("incipiente"));
    auto *dimensoes = controle<QComboBox>("cbFigadoDimensoes");
    EXPECT_EQ(dimensoes->width(), 95);
    dimensoes->showPopup();
    EXPECT_EQ(dimensoes->width(), 200);
    dimensoes->hidePopup();
    // The width after closing is 90 and not the 95 from before the first opening. The two numbers
    // differ on purpose in these checks, so they must not be merged into one constant.
    EXPECT_EQ(dimensoes->width(), 90);

    // Items of the lists, as the physician chooses them.
    // clang-format off
    const std::pair<const char *, QStringList> listas[] = {
        {"cbFigadoEsteatose", {QStringLiteral("grau não especificado"), QStringLiteral("discreta"), QStringLiteral("moderada"), QStringLiteral("acentuada")}},
        {"cbFigadoDimensoes",
         {QStringLiteral("normais"), QStringLiteral("aumentadas"), QStringLiteral("aumentadas à custa do lobo direito"),
          QStringLiteral("aumentadas à custa do lobo esquerdo"), QStringLiteral("reduzidas")}},
        {"cbFigadoCalcificacaoLocal",
         {QStringLiteral("segmento I"), QStringLiteral("segmento II"), QStringLiteral("segmento III"), QStringLiteral("segmento IV"),
          QStringLiteral("segmento V"), QStringLiteral("segmento VI"), QStringLiteral("segmento VII"), QStringLiteral("segmento VIII")}},
        {"cbAneurismaAorticoLocal",
         {QStringLiteral("infrarrenal"), QStringLiteral("no terço médio"), QStringLiteral("no terço proximal"), QStringLiteral("no terço distal"),
          QStringLiteral("junto à bifurcação")}},
    };
    // clang-format on
    for (const auto &[nome, itens] : listas) {
        // The items are compared as a whole list, so a missing, extra or reordered item fails too.
        // The texts matter beyond the screen: the report cases choose items by exactly these
        // words, and several of them appear unchanged in the sentences.
        auto *l = controle<QComboBox>(nome);
        QStringList atuais;
        for (int i = 0; i < l->count(); ++i)
            atuais.append(l->itemText(i));
        EXPECT_EQ(atuais, itens) << nome;
    }
}

// Changes something in each of the upper-abdomen sections and in the limitations, then checks that
// one reset undoes ticks, texts, numbers and enabled states.
TEST_F(LaudoAbdomeSuperiorTeste, ReinicioVoltaAoEstadoInicial)
{
    // The list type is written out because the rows are bare braces, from which the compiler could
    // not deduce Ajuste. One row puts free text into the list of liver sizes, which works because
    // that list is editable, so the reset has to replace text that is not among the items.
    for (const Ajuste &a : std::initializer_list<Ajuste>{{"rbExameLimitadoPorObesidade", "1"},
                                                         {"chbFigadoEsteatotico", "1"},
                                                         {"cbFigadoEsteatose", "acentuada"},
                                                         {"cbFigadoDimensoes", "texto digitado"},
                                                         {"chbIncluirSistemaPorta", "1"},
                                                         {"chbIncluirDopplerSistemaPorta", "1"},
                                                         {"chbVesiculaCalculoUnico", "1"},
                                                         {"rbColedocoEctasiado", "1"},
                                                         {"rbPancreatiteAguda", "1"},
                                                         {"rbBacoAusente", "1"},
                                                         {"rbAneurismaAortico", "1"},
                                                         {"cbAneurismaAorticoTipo", "sacular"},
                                                         {"nudCalibreAortico", "30"},
                                                         {"nudDopplerAortaVPS", "150"}}) {
        // Goes through the same interlocks as a user would. The last two numbers are written into
        // fields that are disabled at that moment, so the reset must restore values even where the
        // user could not have typed.
        ajustar(a);
    }
    form->btnReiniciar->click();
    // Some of these boxes were not ticked by the list above but by an interlock: the portal
    // calibre by the portal Doppler, and the duct calibre by the dilated duct. The reset has to
    // take back these consequences too. The limitation radio buttons must all end up off, which is
    // a state that ticking another button cannot produce.
    for (const char *nome :
         {"rbExameLimitadoPorMeteorismo", "rbExameLimitadoPorObesidade", "rbExameLimitadoPorMeteorismoEObesidade", "chbFigadoEsteatotico",
          "chbIncluirSistemaPorta", "chbIncluirDopplerSistemaPorta", "chbCitarCalibreVeiaPorta", "chbVesiculaCalculoUnico", "rbColedocoEctasiado",
          "chbColedocoCitarCalibre", "rbPancreatiteAguda", "rbBacoAusente", "rbAneurismaAortico"})
        EXPECT_FALSE(controle<QAbstractButton>(nome)->isChecked()) << nome;
    // The normal option of each organ must be ticked again, and not merely the finding removed.
    // Otherwise a section could be left with nothing chosen.
    for (const char *nome : {"chbFigadoNormal", "chbVesiculaNormal", "rbColedocoNormal", "rbPancreasNormal", "rbBacoNormal", "chbAortaNormal"})
        EXPECT_TRUE(controle<QAbstractButton>(nome)->isChecked()) << nome;
    EXPECT_EQ(controle<QComboBox>("cbFigadoEsteatose")->currentText(), QStringLiteral("grau não especificado"));
    EXPECT_EQ(controle<QComboBox>("cbFigadoDimensoes")->currentText(), QStringLiteral("normais"));
    EXPECT_EQ(controle<QComboBox>("cbAneurismaAorticoTipo")->currentText(), QStringLiteral("fusiforme"));
    // The aortic calibre had been set to 30 and the aortic velocity to 150. The portal velocity
    // checked with them was not changed above, so it shows that the reset leaves the same initial
    // value there.
    EXPECT_EQ(controle<TCampoNumerico>("nudCalibreAortico")->Text(), QStringLiteral("16"));
    EXPECT_EQ(controle<TCampoNumerico>("nudDopplerAortaVPS")->Text(), QStringLiteral("100"));
    EXPECT_EQ(controle<TCampoNumerico>("nudVelVeiaPorta")->Text(), QStringLiteral("20"));
    EXPECT_FALSE(controle("cbFigadoEsteatose")->isEnabled());
    EXPECT_FALSE(controle("cbAneurismaAorticoTipo")->isEnabled());
    // These two had been disabled, by the absent spleen and by the aneurysm. The reset must lift
    // the disabling as well as untick the option that caused it.
    EXPECT_TRUE(controle("chbBacoIncluirMedidas")->isEnabled());
    EXPECT_TRUE(controle("chbCitarCalibreAortico")->isEnabled());
    // The report right after the reset is the normal one.
    form->cbUsAbdomeSubtipo->setCurrentIndex(1);
    // Passes a case with no differences to the one-argument overload, which gives the report of a
    // normal exam. Comparing the full text also catches leftovers in controls that are not checked
    // one by one above.
    EXPECT_EQ(gerar(), laudo({"normal", {}, {}, {}}));
}

// The button opens a window that exists only while it is being shown: the global pointer is null
// before the click and null again when the click returns.
TEST_F(LaudoAbdomeSuperiorTeste, JanelaDaSegmentacaoHepatica)
{
    auto *botao = controle<QPushButton>("btnMostraSegmentacaoHepatica");
    EXPECT_EQ(botao->toolTip(), QStringLiteral("Segmentação hepática"));
    // In test mode the button opens nothing.
    botao->click();
    EXPECT_EQ(FormSegmentacaoHepatica, nullptr);

    Modo_de_Teste = false;
    QString titulo;
    QSize tamanho;
    // The callback must be in place before the click, because it is what closes the window while
    // the click is still being handled. Title and size are copied into local variables, since the
    // window no longer exists when they are compared.
    const auto espera = quandoAbrirJanela<TFormSegmentacaoHepatica>([&](TFormSegmentacaoHepatica *janela) {
        titulo = janela->windowTitle();
        tamanho = janela->size();
        // Lets the click handler finish. The comparisons below are reached only after the window
        // has been closed and freed.
        janela->close();
    });
    botao->click();
    EXPECT_EQ(titulo, QStringLiteral("Velmora - Segmentação Hepática"));
    EXPECT_EQ(tamanho, QSize(465, 615));
    EXPECT_EQ(FormSegmentacaoHepatica, nullptr) << "freed and emptied after showing";
}
