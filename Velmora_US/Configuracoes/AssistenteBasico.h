#pragma once
// The decisions of the basic settings wizard, without widgets: its pages and where each button
// leads, the answers (working copies of the settings it asks about), the questions it puts, the
// preview texts, the thyroid limits' order rule, and the commit that writes the settings file and
// the letterhead and only then changes the running program. The window's pages only show the
// answers and hand the controls' values back.

#include "ArquivoIlegivel.h"
#include "TextoArquivo.h"

#include <QByteArray>
#include <QString>

#include <functional>

class TAssistenteBasico
{
public:
    enum Pagina {
        tpPerguntaInicial,
        tpInicio,
        tpModoDeUsoPadrao,
        tpFormatacaoDoTitulo,
        tpFormatacaoDoLaudo,
        tpFormatacaoDaConclusao,
        tpCabecalhoDosLaudos,
        tpUnidades,
        tpTerminologiaEcogenicidade,
        tpValoresPadraoUteroeOvarios,
        tpValoresPadraoProstata,
        tpValoresPadraoTireoide,
        tpConclusao,
    };
    static constexpr int kPaginas = tpConclusao + 1;

    // The answers, one text per setting as the settings file stores it.
    struct Respostas {
        QString VelmoraEmModoParalelo;
        QString NomeDaFonteTitulo, TamanhoDaFonteTitulo, TituloNegrito, TituloItalico, TituloMaiusculas, TituloSublinhado;
        QString NomeDaFonte, TamanhoDaFonte, LaudoEmItalico, IniciarParagrafosComTab;
        QString SaltarLinhas; // written into the skip-lines key of eighteen exams
        QString ConclusaoPreferida, ConclusaoNegrito, ConclusaoMaiusculas, ConclusaoDoisPontos;
        QString InserirCabecalhosNosLaudos; // empty until the letterhead page is answered
        QString UnidadeAUsarNosFormularios, UnidadeAUsarParaVolumes, TerminologiaPreferidaEcogenicidade;
        // "ConfiguracoesAbdome"
        QString VolMaxUteroIdadeFertil, VolMaxUteroGesta0, VolMaxUteroGesta1_2, VolMaxUteroGesta3, VolMaxUteroGesta4, VolMaxUteroMenopausa,
            VolMaxOvarioIdadeFertil, VolMaxOvarioMenopausa, CitarValoresNormaisUtero, CitarValoresNormaisOvario, CitarValoresNormaisProstata,
            NaoUsarAumentoProstatico, UnidadeMedidaDaProstata, VolMaxProstata, VolMaxResiduo;
        // "ConfiguracoesTireoide"
        QString VolMinTireoideMasc, VolMaxTireoideMasc, VolMinTireoideFem, VolMaxTireoideFem, CitarValoresNormaisTireoide;
    };

    // How the wizard was opened: on the first start without a settings file, from its menu item,
    // or from the tutorial button (first page without the do-not-show box).
    enum class Abertura { PrimeiraExecucao, Menu, Tutorial };
    explicit TAssistenteBasico(Abertura abertura);

    Abertura abertura() const { return m_abertura; }
    bool caixaNaoExibirVisivel() const { return m_abertura == Abertura::PrimeiraExecucao; }
    Pagina pagina() const { return m_pagina; }
    // The answers as the settings stand now (the letterhead unanswered, the skip-lines answer "false").
    static Respostas respostasAtuais();
    Respostas &respostas() { return m_respostas; }
    const Respostas &respostas() const { return m_respostas; }

    // ---- Navigation ---------------------------------------------------------------------------------
    struct Botoes {
        bool voltarVisivel, voltarHabilitado, avancarVisivel;
        QString voltar, avancar;
    };
    Botoes botoes() const;
    // The letterhead page's answer while it was never left with "Avançar": "Não" in parallel mode,
    // else "Sim". Once answered, the answer stays.
    void aoMostrarPagina();

    enum class Efeito { Ficou, Mudou, Fechar, Finalizar };
    // "Avançar": the page's answers must already be in respostas(). May ask the parallel-mode
    // letterhead question (page 5/10) and the confirmation (page 10/10), whose "Sim" commits with
    // the letterhead `rtfDoCabecalho`; Finalizar: the main window is to apply the new settings.
    Efeito avancar(const std::function<QByteArray()> &rtfDoCabecalho);
    Efeito voltar();
    // The window's close box: false keeps the wizard open (after asking on the question pages).
    // On the question page with the do-not-show box ticked, a missing settings file is created
    // with one empty line, so the wizard does not open by itself again.
    bool podeFechar(bool naoExibirNovamente);
    // Once the settings were committed.
    bool confirmado() const { return m_confirmado; }

    // The commit: the settings file (general, editor, the eighteen skip-lines keys, the abdomen and
    // thyroid limits) in one atomic write, the letterhead when it is in use; the running settings
    // change only when both were written. False, with the reason, otherwise (a letterhead already
    // replaced is put back).
    bool gravar(const QByteArray &rtfDoCabecalho, QString *erro);
    // "VELMORA.PRE" exists but could not be read when the wizard opened: the commit leaves it as it
    // is unless the letterhead was edited in the wizard, and then moves it aside before writing.
    void protegerCabecalho(const TextoArquivo::ArquivoIlegivel &ilegivel) { m_cabecalhoIlegivel = ilegivel; }
    void cabecalhoEditado() { m_cabecalhoEditado = true; }
    // After "Finalizar": the main window re-reads, every exam re-applies its section, the main
    // window shows itself again on its tab.
    static void aplicarNaJanelaPrincipal();

    // ---- Previews -----------------------------------------------------------------------------------
    static QString textoDaPreviaDoTitulo(bool maiusculas);
    static QString textoDaPreviaDoLaudo(bool tab, bool saltarLinhas);
    // escolha: "Conclusão", "Impressão Diagnóstica", "Opinião" or the other expression's text.
    static QString textoDaPreviaDaConclusao(const QString &escolha, bool doisPontos, bool maiusculas);

    // ---- Thyroid limits (tenths of cm³, 30 to 250) -----------------------------------------------
    static constexpr int kTireoideMinima = 30, kTireoideMaxima = 250;
    // Where a bar goes when moved: the minimum stays at least one step below the maximum, the
    // maximum one step above the minimum.
    static int posicaoDoMinimo(int minimo, int maximo) { return minimo < maximo ? minimo : maximo - 1; }
    static int posicaoDoMaximo(int maximo, int minimo) { return maximo > minimo ? maximo : minimo + 1; }
    // A stored limit as a bar position, limited to the bar's range; `padrao` when it is no number.
    static int posicaoDaTireoide(const QString &valor, int padrao);
    // "60" as the bar's label shows it: "6,0".
    static QString rotuloDaTireoide(int decimos);

private:
    Abertura m_abertura;
    Pagina m_pagina;
    Respostas m_respostas;
    bool m_confirmado = false;
    bool m_cabecalhoRespondido = false; // the letterhead page was left with "Avançar"
    TextoArquivo::ArquivoIlegivel m_cabecalhoIlegivel;
    bool m_cabecalhoEditado = false;
};
