#pragma once
// The exam form of the breast exam: two columns of category panels. On the left the exam reason,
// the normal exam with the BI-RADS category and the parenchymal pattern, implants, surgery, cysts
// (four single cysts, a microcyst cluster, multiple simple cysts), duct ectasias and gynecomastia;
// on the right six solid nodules and multiple nodules, the muscle planes, the axillae and optional
// observations. The comparison panel adds four choices that follow the described nodules and
// cysts. The nodule lists follow the BI-RADS setting and the location lists the location setting,
// refilled only when that setting changed. Built from control tables and interlock rules; its
// report is written by Form_Mamas_Laudo*.cpp.

#include "Moldura/FormularioDeExame.h"

#include <QString>
#include <QStringList>

#include <memory>

class TGeradorDeLaudo;

class TFormMamas : public TFormularioDeExame
{
    Q_OBJECT

public:
    explicit TFormMamas(QWidget *parent = nullptr);
    ~TFormMamas() override;

    // The paragraph names of the report, in their default order.
    static const QStringList &Paragrafos_do_Laudo();
    // The location items of the clock mode ("horas", "quadrantes+horas") and of the quadrant mode.
    static const QStringList &Locais_em_Horas();
    static const QStringList &Locais_em_Quadrantes();
    // The nodule description items: BI-RADS lexicon or plain vocabulary, of one nodule or of
    // multiple nodules.
    enum class ListaDeNodulo { Contornos, Orientacao, Ecogenicidade };
    static QStringList Itens_de_Nodulo(ListaDeNodulo lista, bool birads, bool multiplos);

    // The location of a lesion in the mode "quadrantes+horas": the quadrant of the clock item on
    // that side (the right breast's clock is the mirror of the left's), the side, then the hour
    // ("no quadrante súpero-medial da mama direita às 2 horas "); the retroareolar item with its side.
    // False, and nothing written, for any other location text (a typed one).
    static bool Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(const QString &Location, const QString &Side, QString *Descricao);
    // The description shared by several nodules, in the plural: the noun taken out, then each word
    // of the agreement table turned plural unless it already is ("hipoecogênico" gives
    // "hipoecogênicos", "irregulares" stays).
    static QString Plural_da_Descricao_de_Nodulos(const QString &Descricao);
    // The breast report's own wording pass: the hyphenated quadrant names written without hyphen
    // when the settings ask for it ("súpero-lateral" gives "superolateral").
    static void Refinar_Laudo_Mamas(QString &RTF_String);

    // The controls the report reads, filled by the rows that build them (Form_Mamas_Laudo.h).
    struct ControlesDoLaudo;
    // The rows and rules of each cyst and nodule, made (Form_Mamas.cpp) before the columns are built.
    struct GruposRepetidos;

    void Le_Configuracoes_do_Arquivo_INI() override;
    void lblConfiguracoesClick() override;
    // The settings opener that the main window's menu calls without an instance.
    static void ConfiguraesUSdeMamas1Click();

    // The settings whose items the nodule and location lists hold (empty until the first paint).
    QString Terminologia_Aplicada_nos_Controles() const { return m_terminologiaAplicada; }
    QString Topografia_Aplicada_nos_Controles() const { return m_topografiaAplicada; }

protected:
    void aoCriar() override;
    void aplicarConfiguracoesDeAparencia() override;
    void reiniciarFormulario() override;
    bool gerarTextoDoLaudo(TGeradorDeLaudo &gerador) override;

private:
    void construirColunaEsquerda(const GruposRepetidos &grupos);
    void construirColunaDireita(const GruposRepetidos &grupos);
    void construirComparacao();
    void adicionarRegras();
    void adicionarRegrasDeNodulosECistos(const GruposRepetidos &grupos);
    void Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames();
    void Ativa_ou_Desativa_Checkbox_Tipo_de_Implante();
    // Mastectomy and quadrantectomy on the same side (or a bilateral quadrantectomy) exclude each
    // other: the one named here is unticked.
    void desmarcarCirurgiaDoMesmoLado(const char *cirurgiaADesmarcar);
    void cbMamasMultiplosCistosLadoChange();
    // The settings the reset and the creation take the reason, axillae and muscle boxes from.
    void marcarCaixasDasConfiguracoes();

    std::unique_ptr<ControlesDoLaudo> m_laudo;
    QString m_terminologiaAplicada;
    QString m_topografiaAplicada;
};
