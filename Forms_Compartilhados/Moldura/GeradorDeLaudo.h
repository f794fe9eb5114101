#pragma once
// The steps every exam's report generator goes through, in the order the report text needs them:
// phrases read once per report, the report header, the title and body runs, the paragraph slots
// filled by paragraph position, the conclusion envelope, the normal or remaining-findings
// sentence, the comparison with a previous exam, signature and tags, the closing of the text and
// the finishing passes. It needs no window: it writes into a TRelatorioRTF.
//
// A single-block exam describes its report in a RoteiroDoLaudo and calls gerar(); exams whose
// reports have several blocks (one per side, one of three paths) call the steps themselves.
// A review question answered "Sim" or an impossible-input message throws EInterrupcaoDoLaudo:
// the generation ends there, nothing is handed off and the form is not reset.

#include "EstadoDaComparacao.h"
#include "Excecoes.h"
#include "Lado.h"

#include <QHash>
#include <QStringList>
#include <functional>

class QComboBox;
class TCampoNumerico;
class TFiguraCalculada;
class TRelatorioRTF;

class EInterrupcaoDoLaudo : public EVelmora
{
public:
    // clang-format off
    EInterrupcaoDoLaudo() : EVelmora(QStringLiteral("geração do laudo interrompida")) {}
    explicit EInterrupcaoDoLaudo(const QString &motivo) : EVelmora(motivo) {}
};
// clang-format on

// How a generation ended: the report is ready to hand off, or it stopped (a review question
// answered "Sim", an impossible input); a stopped report is never handed off and resets nothing.
class ResultadoDoLaudo
{
public:
    enum class Tipo { Pronto, Interrompido };
    // clang-format off
    static ResultadoDoLaudo pronto() { return ResultadoDoLaudo(Tipo::Pronto, QString()); }
    static ResultadoDoLaudo interrompido(const QString &motivo) { return ResultadoDoLaudo(Tipo::Interrompido, motivo); }
    Tipo tipo() const { return m_tipo; }
    bool estaPronto() const { return m_tipo == Tipo::Pronto; }
    // Why it stopped (the message or question that stopped it).
    QString motivo() const { return m_motivo; }

private:
    ResultadoDoLaudo(Tipo tipo, const QString &motivo) : m_tipo(tipo), m_motivo(motivo) {}
    Tipo m_tipo;
    // clang-format on
    QString m_motivo;
};

// Where an exam's own finishing passes run among the main window's.
enum class MomentoDosPasses {
    Inicio, // before the echogenicity terminology (abdomen)
    AposEcogenicidade, // inguinal regions
    AposVolume, // knee
    AposTabulacao, // thyroid, Doppler and upper-limb exams: just before the clean-up
};

class TGeradorDeLaudo;

// One of the exam's own finishing passes and where it runs; passes of one moment run in the order
// the exam lists them.
struct PasseDoExame {
    MomentoDosPasses momento = MomentoDosPasses::AposTabulacao;
    std::function<void(TGeradorDeLaudo &)> passe;
};

// How the normal conclusion and the remaining-findings sentence are written.
enum class FormaDaFraseNormal {
    ComoGuardada, // the setting as stored
    SemPontoFinal, // its own final full stop replaced by ". "
};

struct RoteiroDoLaudo {
    QString secaoDeFrases; // "Frases_Abdome_Pelve": every key of it is read
    // The phrases the check under a debugger leaves out (verificarFrases): optional texts such as
    // subtitles and rarely used sentences.
    QStringList frasesForaDaVerificacao;
    std::function<QString(TGeradorDeLaudo &)> titulo; // the title before decoration (" " + title)
    bool incluirTitulo = true;
    QString antesDoTitulo = QStringLiteral("\\par ");
    QString depoisDoTitulo = QStringLiteral("\\par\\pard");
    QString depoisDoAlinhamento; // written right after the body alignment word (" ")
    std::function<QString(TGeradorDeLaudo &)> introducao;
    QString chaveDaIntroducao; // the introduction's phrase, when introducao is not given
    QStringList paragrafos; // the exam's paragraph names
    QString ordemDosParagrafos; // the exam's order setting
    std::function<void(TGeradorDeLaudo &)> achados; // organ paragraphs into the slots
    std::function<void(TGeradorDeLaudo &)> aposCorpo; // text after the joined paragraphs
    std::function<void(TGeradorDeLaudo &)> conclusoes; // conclusion items into the slots
    std::function<void(TGeradorDeLaudo &)> fraseNormal; // normal or remaining-findings sentence
    // Without fraseNormal: the normal conclusion while nothing was concluded, else the
    // remaining-findings sentence (when not empty, or always with demaisSempre, so that an empty
    // setting leaves an empty paragraph), in the given form. Both empty: nothing.
    QString conclusaoNormal;
    QString demaisAchadosNormais;
    FormaDaFraseNormal formaDaFraseNormal = FormaDaFraseNormal::ComoGuardada;
    bool demaisSempre = false;
    QString fimDoNegrito = QStringLiteral(" \\b0 ");
    std::function<void(TGeradorDeLaudo &)> aposComparacao; // exam additions after the comparison
    std::function<void(TGeradorDeLaudo &, MomentoDosPasses)> passesProprios;
    QList<PasseDoExame> passes; // run after passesProprios at each moment
    // Words after the conclusion's closing words, before the comparison (the infant hip ends its
    // conclusion with "\i0 " and "\cf0").
    std::function<void(TGeradorDeLaudo &)> aposConclusao;
};

// A report of the exams that examine the right side, the left side or both: one block per
// examined side (title with the side's word, body, findings, conclusion), the right block first,
// then one previous-exam paragraph, signature and tags for the whole report.

struct RoteiroPorLado {
    QString secaoDeFrases; // "Frases_Punho"
    QStringList frasesForaDaVerificacao;
    QString titulo; // the title setting ("Ultrassonografia do Punho")
    QString palavraDireita = QStringLiteral(" direito ");
    QString palavraEsquerda = QStringLiteral(" esquerdo ");
    bool incluirTitulo = true; // the title switch; a bilateral report titles both blocks anyway
    QString chaveDaIntroducao; // "_Frase_Introdutoria_Punhos", written once per block
    QStringList paragrafos;
    QString ordemDosParagrafos;
    bool concluir = true; // the conclude switch: off, no conclusion and no tags
    QString conclusaoNormal; // the side's conclusion while it has no conclusion item
    QString demaisAchadosNormais; // after the items, when not empty
    std::function<void(TGeradorDeLaudo &, Lado)> achados;
    std::function<void(TGeradorDeLaudo &, Lado)> conclusoes;
    std::function<void(TGeradorDeLaudo &)> aposComparacao; // exam additions after the comparison
    std::function<void(TGeradorDeLaudo &, MomentoDosPasses)> passesProprios;
    QList<PasseDoExame> passes;
};

// A conclusion item that names the sides where a finding was marked: its paragraph, its text for
// both sides, for the right only and for the left only, and its tag.
struct ConclusaoPorLado {
    QString paragrafo;
    QString ambos, soDireito, soEsquerdo;
    QString tag;
};

// A list built item by item in the fixed order of the form's controls: the first present item
// after a blank, each later one after ", " while another present item follows it, else after
// " e " (" do supraespinhal, do infraespinhal e do redondo menor").
struct ListaManual {
    QString texto;
    int quantidade = 0;
    // The words around a list: the noun before one item and before several, the phrase after one
    // item and after several.
    struct Palavras {
        QString singular, plural;
        QString fraseSingular, frasePlural;
    };
    // "Tendão " + " do X" + " " + fraseSingular, or "Tendões " + "do X e do Y" + " " + frasePlural.
    QString frase(const Palavras &p) const;
};
ListaManual montarLista(const QList<std::pair<bool, QString>> &itens);

class TGeradorDeLaudo
{
public:
    TGeradorDeLaudo(TRelatorioRTF &relatorio, const QString &separadorDeParagrafos);

    TRelatorioRTF &relatorio() const { return m_relatorio; }
    QString separador() const { return m_separador; }
    // The report text being built.
    QString &RTF_String();

    // The whole single-block report, steps 1 to 19. A stop inside (review question answered
    // "Sim", impossible input) gives an interrupted result.
    [[nodiscard]] ResultadoDoLaudo gerar(const RoteiroDoLaudo &roteiro, const EstadoDaComparacao &comparacao);

    // The whole side-by-side report: the right block when direito, the left when esquerdo.
    [[nodiscard]] ResultadoDoLaudo gerarPorLado(const RoteiroPorLado &roteiro, bool direito, bool esquerdo, const EstadoDaComparacao &comparacao);

    // ---- Steps ---------------------------------------------------------------------------------------
    // Local formats; the normal flag true and the tag list empty.
    void iniciar();
    // Reads every key of the exam's section of the phrase table, and the three comparison phrases
    // of "Frases_Gerais", in one opening of the phrase file. Nothing is written to the file; a
    // phrase the file cannot give comes from the bank in memory or the built-in texts
    // (Frases_para_o_Laudo), never as "**NAO_DEFINIDA**". An exam that reads further keys of
    // "Frases_Gerais" (the obstetric comparison's own sentence) names them in geraisDoExame.
    void lerFrases(const QString &secao, const QStringList &geraisDoExame = {});
    // Only under a debugger: when a phrase read (all but those left out) still holds
    // "**NAO_DEFINIDA**", the report stops with an error box. Phrases never read that way from a
    // missing file here (the bank restores it), so only a phrase whose stored text holds it among
    // other words can stop it.
    void verificarFrases(const QStringList &foraDaVerificacao);
    // A phrase read by lerFrases. A key that is not in the section's table is a fault of the
    // report code and throws EVelmora.
    QString frase(const QString &chave) const;
    // The general title decoration: capitals, underline, bold, italics, then "\cf1 " ... "\cf0".
    static QString decorarTitulo(const QString &titulo);
    // With incluir: the title font run, then the title alignment, antes, the decorated title, depois.
    void escreverTitulo(const QString &tituloDecorado, bool incluir, const QString &antes, const QString &depois);
    // The body run: font run, alignment (and what follows it), italics, colour 2, and separator +
    // introduction when not empty.
    void iniciarCorpo(const QString &introducao, const QString &depoisDoAlinhamento = QString());
    // The slot positions of the exam's paragraph names in its order setting; empties the slots.
    void calcularPosicoes(const QStringList &paragrafos, const QString &ordem);
    int posicao(const QString &paragrafo) const;
    QString &slot(const QString &paragrafo);
    // Sentence placement in a paragraph's slot: separator + text, " " + text, or text as given.
    void novaFrase(const QString &paragrafo, const QString &texto);
    void continuarFrase(const QString &paragrafo, const QString &texto);
    void anexar(const QString &paragrafo, const QString &texto);
    // A conclusion item: a new sentence in the paragraph's slot, its tag, the normal flag cleared.
    void conclusao(const QString &paragrafo, const QString &texto, const QString &tag = QString(), bool anormal = true);
    void acrescentarTag(const QString &tag) { m_tags += QStringLiteral(" #") + tag; }
    // The slots appended to the report text, then emptied (or kept, for the conclusion).
    void juntarParagrafos(bool limpar);
    // The conclusion heading and its opening words (table, bold, capitals marker).
    void abrirConclusao(const QString &marcador = QStringLiteral("$*"));
    // The normal sentence when nothing was concluded, else the remaining-findings sentence when
    // not empty; both with the final full stop written as ". " when semPontoFinal.
    void escreverNormalOuDemais(const QString &normal, const QString &demais, bool semPontoFinal);
    void fecharConclusao(const QString &fimDoNegrito = QStringLiteral(" \\b0 "), const QString &marcador = QStringLiteral("*$"));
    // The conclusion table row, when one is open: "\\cell\\row}\\pard ". A row is closed only
    // when one was opened, so the text stays balanced whatever the blocks and switches.
    void fecharLinhaDaTabela();
    // The comparison with a previous exam (nothing for "não comparar"). "Unchanged" is written with
    // the phrase chaveDoInalterado, a key read by lerFrases.
    void escreverComparacao(const EstadoDaComparacao &comparacao,
                            const QString &chaveDoInalterado = QStringLiteral("Frase_Exame_Anterior_Inalterado"));
    // Table row end (when open), italics end, colour, signature, hidden tags and the closing of
    // the RTF group.
    void fecharTexto();
    // The main window's passes with the exam's own at their moment, then the capital conclusion.
    void passesFinais(const std::function<void(MomentoDosPasses)> &passesProprios);
    // What every report does after its findings and conclusion: the comparison paragraph, the
    // exam's additions after it, the closing of the text and the passes.
    void terminar(const EstadoDaComparacao &comparacao, const std::function<void(TGeradorDeLaudo &)> &aposComparacao,
                  const std::function<void(TGeradorDeLaudo &, MomentoDosPasses)> &passesProprios, const QList<PasseDoExame> &passes);

    // ---- Readers of the form ---------------------------------------------------------------------------
    // The number a measurement field shows. A field left empty, holding no number or a number past
    // its limits ends the report with a message naming its section (or the field, when it has a
    // name for messages), and the field takes the focus to be mended, its text as typed. A field
    // the form works out from others while one of them holds no measure (TFiguraCalculada) names
    // that source and gives it the focus.
    double numero(TCampoNumerico *campo);
    [[noreturn]] void pararPorMedidaInvalida(const TCampoNumerico *campo);
    // A length field in centimetres, whatever unit the form measures in, with one decimal ("1,2").
    QString cm(TCampoNumerico *campo);
    // A number with one decimal, a decimal comma and a point between thousands ("1.234,5").
    static QString umaCasa(double valor);
    // Three lengths in centimetres: " 1,2 x 3,4 x 5,6 cm."
    QString tresDimensoes(TCampoNumerico *a, TCampoNumerico *b, TCampoNumerico *c);
    // One length in centimetres: " (medindo 1,2 cm)", or " medindo 1,2 cm" without parentheses.
    QString medindo(TCampoNumerico *campo, bool entreParenteses);
    // A number field's text as it shows it (velocities, indices), escaped for RTF; a field that
    // holds no measure stops the report as numero() does.
    QString texto(const TCampoNumerico *campo);
    // The same text unescaped, for a table cell that escapes its own text.
    QString comoMostrada(const TCampoNumerico *campo);
    // A figure worked out from measures (a grade, a ratio, a mean diameter), escaped for RTF, as
    // its sources' measures give it now. A figure with no number never reaches a report: while a
    // source holds no measure (or the measures make no figure) the report stops with the message
    // of an invalid measure naming the source's section, the source in focus.
    QString texto(const TFiguraCalculada &figura);
    // The text of a list (chosen or typed), always escaped for RTF: report code reads list text
    // only through here.
    QString texto(const QComboBox *lista) const;
    // The paragraph's subtitle phrase as a new sentence, when it is not empty.
    void subtitulo(const QString &paragrafo, const QString &chave);
    // The reminder that asks whether an organ was removed ("COLECISTECTOMIA?"); true for "SIM".
    static bool lembrete(const QString &mensagem);
    // A preferred conclusion (a setting the physician types) with its own final full stop replaced
    // by ".", or by ". ", escaped for RTF.
    static QString comPonto(const QString &conclusao);
    static QString comPontoEEspaco(const QString &conclusao);
    // Any other text setting written into a report (a title, a sentence), escaped for RTF.
    static QString textoDeConfiguracao(const QString &texto);

    // ---- Early stops -------------------------------------------------------------------------------
    // A plausibility question ("Confirmação", default "Sim"); "Sim" ends the generation.
    void perguntarRevisao(const QString &pergunta);
    // A message about impossible input; always ends the generation.
    [[noreturn]] void pararComMensagem(const QString &mensagem);

    bool normal() const { return m_normal; }
    void definirNormal(bool normal) { m_normal = normal; }
    QString tags() const { return m_tags; }

private:
    TRelatorioRTF &m_relatorio;
    QString m_separador;
    bool m_normal = true;
    bool m_linhaDaTabelaAberta = false;
    QString m_tags;
    QString m_secaoDeFrases;
    QHash<QString, QString> m_frases;
    QHash<QString, int> m_posicoes;
};
