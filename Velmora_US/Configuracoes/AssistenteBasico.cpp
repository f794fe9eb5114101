/*
 * Collects a wizard's answers in m_respostas and stores them in one confirmed write.
 * respostasAtuais() loads the starting answers, avancar() and voltar() move m_pagina, and on
 * tpValoresPadraoTireoide avancar() calls gravar(), which writes the letterhead and the settings
 * file together and then reloads the globals. The tables kRespostasDosLimites and kGerais link
 * keys to answer fields; loading and writing both walk them, so a key added there takes part in
 * both. The functions at the end work out preview texts and thyroid values from their arguments.
 */
#include "AssistenteBasico.h"

#include "Abdome/ConfigAbdome_Secao.h"
#include "Comum/Configuracoes.h"
#include "Comum/ServicosDoPrincipal.h"
#include "EntradasPorCaminho.h"
#include "Exames/TabelaDeExames.h"
#include "GravacaoSegura.h"
#include "GravacaoUnica.h"
#include "Moldura/SecaoDeConfiguracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "PastaAberta.h"
#include "Tireoide/ConfigTireoide_Secao.h"
#include "TextoArquivo.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using C = Configuracoes::Chave;
using R = TAssistenteBasico::Respostas;

const QString kVerdadeiro = QStringLiteral("true");
const QString kFalso = QStringLiteral("false");

// The wizard's answer for each exam limit it asks about, by the global of the key's row, in the
// order they are written. The rows say that the wizard asks them (perguntadoNoAssistente()).
const std::pair<const QString *, QString R::*> kRespostasDosLimites[] = {
    {&VolMaxUteroIdadeFertil, &R::VolMaxUteroIdadeFertil},
    {&VolMaxUteroGesta0, &R::VolMaxUteroGesta0},
    {&VolMaxUteroGesta1_2, &R::VolMaxUteroGesta1_2},
    {&VolMaxUteroGesta3, &R::VolMaxUteroGesta3},
    {&VolMaxUteroGesta4, &R::VolMaxUteroGesta4},
    {&VolMaxUteroMenopausa, &R::VolMaxUteroMenopausa},
    {&VolMaxOvarioIdadeFertil, &R::VolMaxOvarioIdadeFertil},
    {&VolMaxOvarioMenopausa, &R::VolMaxOvarioMenopausa},
    {&CitarValoresNormaisUtero, &R::CitarValoresNormaisUtero},
    {&CitarValoresNormaisOvario, &R::CitarValoresNormaisOvario},
    {&CitarValoresNormaisProstata, &R::CitarValoresNormaisProstata},
    {&NaoUsarAumentoProstatico, &R::NaoUsarAumentoProstatico},
    {&UnidadeMedidaDaProstata, &R::UnidadeMedidaDaProstata},
    {&VolMaxProstata, &R::VolMaxProstata},
    {&VolMaxResiduo, &R::VolMaxResiduo},
    {&VolMinTireoideMasc, &R::VolMinTireoideMasc},
    {&VolMaxTireoideMasc, &R::VolMaxTireoideMasc},
    {&VolMinTireoideFem, &R::VolMinTireoideFem},
    {&VolMaxTireoideFem, &R::VolMaxTireoideFem},
    {&CitarValoresNormaisTireoide, &R::CitarValoresNormaisTireoide},
};

// `resposta` is a pointer to member, so r.*l.resposta reaches the same field in whichever
// Respostas is at hand. `secao` is not owned and is kept in a static list, so the exam sections
// must live as long as that list is used.
struct LimiteDeExame {
    const TSecaoDeConfiguracoes *secao;
    QString chave;
    QString R::*resposta;
};

// The limits in the wizard's order, each with the section of the exam that holds its row. An
// answer whose row is not marked as asked in an exam the wizard reaches, or a marked row without
// an answer, is a fault of the program, reported when the wizard first opens.
const std::vector<LimiteDeExame> &limites()
{
    // Built on the first call only. If a check below throws, the static stays uninitialised and
    // the next call builds and checks again, so a lasting fault shows at each attempt to create
    // the wizard.
    static const std::vector<LimiteDeExame> todos = [] {
        std::vector<LimiteDeExame> v;
        for (const auto &[global, resposta] : kRespostasDosLimites) {
            const TSecaoDeConfiguracoes *secao = nullptr;
            const ItemDeConfiguracao *item = nullptr;
            // The first exam whose section knows the global wins. `item` is assigned on each turn,
            // so it ends null when no exam has the row, which the test below relies on.
            for (const ExameDaAba *exame : Exames_na_Ordem_do_Assistente()) {
                if ((item = exame->secao().item(global))) {
                    secao = &exame->secao();
                    break;
                }
            }
            if (!item || !item->vinculo.noAssistente)
                throw EVelmora(QStringLiteral("O assistente responde por uma chave que nenhum exame do assistente pergunta: ")
                               + (item ? item->chaveTexto() : QStringLiteral("fora das seções")));
            v.push_back({secao, item->chaveTexto(), resposta});
        }
        for (const ExameDaAba *exame : Exames_na_Ordem_do_Assistente())
            for (const ItemDeConfiguracao &item : exame->secao().itens())
                if (item.vinculo.noAssistente && std::none_of(std::begin(kRespostasDosLimites), std::end(kRespostasDosLimites), [&](const auto &r) {
                        // Rows are matched by the address of the global and not by key text, so
                        // the same key name in two exams is not taken for one answer.
                        return r.first == item.global;
                    }))
                    throw EVelmora(QStringLiteral("O assistente não tem resposta para a chave ") + item.chaveTexto());
        return v;
    }();
    return todos;
}

// The general keys the wizard writes, in their order, with their answers.
// clang-format off
const std::pair<C, QString R::*> kGerais[] = {
    {C::NomeDaFonteTitulo, &R::NomeDaFonteTitulo}, {C::TamanhoDaFonteTitulo, &R::TamanhoDaFonteTitulo},
    {C::TituloItalico, &R::TituloItalico}, {C::TituloNegrito, &R::TituloNegrito}, {C::TituloSublinhado, &R::TituloSublinhado},
    {C::TituloMaiusculas, &R::TituloMaiusculas}, {C::NomeDaFonte, &R::NomeDaFonte}, {C::TamanhoDaFonte, &R::TamanhoDaFonte},
    {C::LaudoEmItalico, &R::LaudoEmItalico}, {C::IniciarParagrafosComTab, &R::IniciarParagrafosComTab},
    {C::ConclusaoPreferida, &R::ConclusaoPreferida}, {C::ConclusaoMaiusculas, &R::ConclusaoMaiusculas},
    {C::ConclusaoNegrito, &R::ConclusaoNegrito}, {C::ConclusaoDoisPontos, &R::ConclusaoDoisPontos},
    {C::UnidadeAUsarNosFormularios, &R::UnidadeAUsarNosFormularios}, {C::UnidadeAUsarParaVolumes, &R::UnidadeAUsarParaVolumes},
    {C::TerminologiaPreferidaEcogenicidade, &R::TerminologiaPreferidaEcogenicidade},
    {C::VelmoraEmModoParalelo, &R::VelmoraEmModoParalelo}, {C::InserirCabecalhosNosLaudos, &R::InserirCabecalhosNosLaudos},
};
// clang-format on

QString caminhoDoCabecalho()
{
    // The name is joined without a separator, so the folder's text has to end with one.
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + QStringLiteral("VELMORA.PRE"));
}

bool perguntar(const QString &texto, const QString &titulo)
{
    return Exibir_Mensagem_Popup_mbYesNo(texto, titulo, BotaoPadrao::Nao) == ID_SIM;
}

} // namespace

// Opened from the menu, the wizard skips the question page. respostasAtuais() can throw EVelmora
// through limites(), and then no wizard is created.
TAssistenteBasico::TAssistenteBasico(Abertura abertura)
    : m_abertura(abertura)
    , m_pagina(abertura == Abertura::Menu ? tpInicio : tpPerguntaInicial)
    , m_respostas(respostasAtuais())
{
}

TAssistenteBasico::Respostas TAssistenteBasico::respostasAtuais()
{
    Respostas r;
    for (const auto &[chave, resposta] : kGerais)
        r.*resposta = *Configuracoes::item(chave).global;
    // Has to come after the loop, which has just filled this field from its global. Empty leaves
    // the decision to aoMostrarPagina(); the skip-lines answer likewise starts at "false" whatever
    // the exams have stored.
    r.InserirCabecalhosNosLaudos.clear();
    r.SaltarLinhas = kFalso;
    // The exams' limits as their sections stand in the file (the forms read them only when shown).
    const TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
    // gravar() uses the same section and key, so an untouched limit goes back where it came from.
    // A key absent from the file starts at its section's default and is then written out with that
    // value.
    for (const LimiteDeExame &l : limites())
        r.*l.resposta = ini.ReadString(l.secao->secao(), l.chave, l.secao->padrao(l.chave));
    return r;
}

// ---- Navigation -----------------------------------------------------------------------------------

TAssistenteBasico::Botoes TAssistenteBasico::botoes() const
{
    const QString voltar = QStringLiteral("<=  Voltar"), avancar = QStringLiteral("Avançar  =>");
    switch (m_pagina) {
    case tpPerguntaInicial:
        return {false, false, false, voltar, avancar};
    case tpInicio:
        return {true, true, true, QStringLiteral("Sair"), avancar};
    case tpValoresPadraoTireoide:
        return {true, true, true, voltar, QStringLiteral("Confirmar")};
    case tpConclusao:
        return {true, false, true, voltar, QStringLiteral("Finalizar")};
    default:
        return {true, true, true, voltar, avancar};
    }
}

// Has to run whenever a page is shown. A parallel mode of exactly "true" proposes "false" for the
// letterhead; anything else, an empty answer included, proposes "true". Until
// m_cabecalhoRespondido is set, showing the page again replaces a choice made there.
void TAssistenteBasico::aoMostrarPagina()
{
    // Until the page is left with "Avançar", its answer follows the use mode chosen on the first
    // pages (which the physician may have gone back to change).
    if (m_pagina == tpCabecalhoDosLaudos && !m_cabecalhoRespondido)
        m_respostas.InserirCabecalhosNosLaudos = m_respostas.VelmoraEmModoParalelo == kVerdadeiro ? kFalso : kVerdadeiro;
}

TAssistenteBasico::Efeito TAssistenteBasico::avancar(const std::function<QByteArray()> &rtfDoCabecalho)
{
    switch (m_pagina) {
    case tpCabecalhoDosLaudos:
        // The question is whether to review, so here "Sim" keeps the page and "Não", the default,
        // goes on. A user who stays has not set m_cabecalhoRespondido, and so gets a fresh
        // proposal after changing the mode.
        if (m_respostas.InserirCabecalhosNosLaudos == kVerdadeiro && m_respostas.VelmoraEmModoParalelo == kVerdadeiro
            && perguntar(QStringLiteral("Você ativou o uso de modelos de layout para os seus laudos, mas na primeira tela você "
                                        "escolheu o modo de uso PARALELO.\n\r\n\r"
                                        "Esteja ciente de que cabeçalhos, rodapés e numeração de página não podem ser "
                                        "transferidos automaticamente para outros aplicativos.\n\r\n\r"
                                        "Deseja rever as configurações escolhidas?"),
                         QStringLiteral("ATENÇÃO")))
            return Efeito::Ficou;
        m_cabecalhoRespondido = true;
        break;
    case tpValoresPadraoTireoide: {
        if (!perguntar(QStringLiteral("Esse procedimento irá substituir as configurações anteriores pelas novas. Confirma?"),
                       QStringLiteral("Confirmação")))
            return Efeito::Ficou;
        QString erro;
        // The callback is asked for its RTF only after the confirmation and only with letterheads
        // in use; with them off, gravar() receives an empty array and does not look at it.
        const QByteArray rtf = m_respostas.InserirCabecalhosNosLaudos == kVerdadeiro && rtfDoCabecalho ? rtfDoCabecalho() : QByteArray();
        if (!gravar(rtf, &erro)) {
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
            Dialogos::Erro(QStringLiteral("Não foi possível gravar as configurações:\r\n") + erro);
            return Efeito::Ficou;
        }
        break;
    }
    case tpConclusao:
        return Efeito::Finalizar;
    default:
        break;
    }
    m_pagina = Pagina(m_pagina + 1);
    return Efeito::Mudou;
}

TAssistenteBasico::Efeito TAssistenteBasico::voltar()
{
    // tpInicio closes too when the wizard began on the question page: that question is not shown a
    // second time.
    if (m_pagina == tpPerguntaInicial || m_pagina == tpInicio)
        return Efeito::Fechar;
    if (m_pagina == tpConclusao)
        return Efeito::Ficou; // nothing leaves the closing page but closing the window
    m_pagina = Pagina(m_pagina - 1);
    return Efeito::Mudou;
}

bool TAssistenteBasico::podeFechar(bool naoExibirNovamente)
{
    if (m_pagina != tpPerguntaInicial && m_pagina != tpInicio && m_pagina != tpConclusao)
        return perguntar(QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?"), QStringLiteral("Confirmação"));
    // A settings file holding one empty line is created only where none exists, so stored settings
    // are not overwritten. A failed write is logged but does not keep the window open.
    if (m_pagina == tpPerguntaInicial && naoExibirNovamente && caixaNaoExibirVisivel()) {
        const QString arquivo = Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes);
        QString erro;
        if (!TextoArquivo::existe(arquivo) && !TextoArquivo::gravarBytes(arquivo, QByteArray("\r\n"), &erro))
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
    }
    return true;
}

// ---- Commit ----------------------------------------------------------------------------------------

bool TAssistenteBasico::gravar(const QByteArray &rtfDoCabecalho, QString *erro)
{
    const Respostas &r = m_respostas;
    // The letterhead and the settings file are one journaled write: both or neither, also across
    // a kill.
    TextoArquivo::GravacaoUnica gravacao(Descobre_Pasta_de_Configuracoes());
    // Serves the failures that come after the afastar() step. Some occur when that step was
    // skipped, for instance with letterheads off and a settings file that cannot be written, so
    // devolver() must accept having nothing to give back.
    const auto falhar = [this] {
        m_cabecalhoIlegivel.devolver();
        return false;
    };
    // The letterhead only while it is in use, and an unreadable one only when it was edited here.
    const bool cabecalhoMantido = m_cabecalhoIlegivel.protegido() && !m_cabecalhoEditado;
    // An unreadable letterhead left unedited stays out of the write while the settings are still
    // saved. With letterheads off neither branch runs, and the file on disk is not touched.
    if (r.InserirCabecalhosNosLaudos == kVerdadeiro && cabecalhoMantido) {
        Alimenta_Log(QStringLiteral("O modelo de laudo ilegível não foi alterado e continua como está: ") + m_cabecalhoIlegivel.caminho());
    } else if (r.InserirCabecalhosNosLaudos == kVerdadeiro) {
        Alimenta_Log(QStringLiteral("Gravando o modelo de laudo ") + caminhoDoCabecalho());
        if (!m_cabecalhoIlegivel.afastar(erro))
            return false;
        if (!gravacao.acrescentar(caminhoDoCabecalho(), rtfDoCabecalho, erro, m_cabecalhoIlegivel.afastado(), TextoArquivo::Limite::kRtf))
            return falhar();
    }
    const QString arquivo = Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes);
    Alimenta_Log(QStringLiteral("Gravando as configurações do assistente de configurações básicas"));
    {
        TIniFile ini(arquivo);
        if (!ini.podeGravar()) {
            *erro = ini.LastError();
            return falhar();
        }
        // Declared outside the block because the Lote ends before the text is used. The answers go
        // into `ini`, its whole text is copied out, and only then are the changes discarded; the
        // reverse order would lose them.
        QString texto;
        {
            TIniFile::Lote lote(ini);
            for (const auto &[chave, resposta] : kGerais) {
                const Configuracoes::Item &i = Configuracoes::item(chave);
                ini.WriteString(i.secaoTexto(), i.nomeTexto(), r.*resposta);
            }
            // The skip-lines key of each exam the wizard asks for (its row's place), one answer for all.
            for (const ExameDaAba *exame : Exames_na_Ordem_do_Assistente())
                ini.WriteString(exame->secao().secao(), exame->secao().chaveSaltarLinhas(), r.SaltarLinhas);
            for (const LimiteDeExame &l : limites())
                ini.WriteString(l.secao->secao(), l.chave, r.*l.resposta);
            texto = ini.texto();
            ini.DescartarAlteracoes(); // written by gravacao
        }
        if (!gravacao.acrescentar(ini.FileName(), texto.toUtf8(), erro, ini.afastarPara(), TextoArquivo::Limite::kTexto))
            return falhar();
    }
    if (!gravacao.executar(erro))
        return falhar();
    // The same condition as the branch that called afastar(), so concluir() closes only a step
    // that was begun. It waits for executar() because until that succeeds falhar() may still need
    // devolver().
    if (!cabecalhoMantido && r.InserirCabecalhosNosLaudos == kVerdadeiro)
        m_cabecalhoIlegivel.concluir();
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    m_confirmado = true;
    return true;
}

void TAssistenteBasico::aplicarNaJanelaPrincipal()
{
    // Taken first, so that whatever the calls below do to the tabs cannot change which one is
    // restored. When it is null nothing is activated.
    QWidget *aba = ServicosDoPrincipal::abaAtiva();
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    ServicosDoPrincipal::limparIndicadoresDeConfiguracoesAplicadas();
    ServicosDoPrincipal::PiscaAJanelaParaAplicarNovasConfiguracoes();
    if (aba)
        ServicosDoPrincipal::ativarAba(aba);
}

// ---- Previews -----------------------------------------------------------------------------------------

QString TAssistenteBasico::textoDaPreviaDoTitulo(bool maiusculas)
{
    return maiusculas ? QStringLiteral("ULTRASSONOGRAFIA DO ABDOME") : QStringLiteral("Ultrassonografia do Abdome");
}

// Skipping lines adds a second carriage return, which makes an empty paragraph. The indent is a
// run of spaces, not a tab character.
QString TAssistenteBasico::textoDaPreviaDoLaudo(bool tab, bool saltarLinhas)
{
    const QString recuo = tab ? QStringLiteral("       ") : QString();
    return recuo + QStringLiteral("Fígado com dimensões normais, contornos regulares, bordas finas e ecotextura homogênea.")
        + (saltarLinhas ? QStringLiteral("\r\r") : QStringLiteral("\r")) + recuo + QStringLiteral("Vesícula biliar com paredes finas e regulares.");
}

// A colon anywhere in the text counts, so it is not doubled: "Conclusão" with doisPontos becomes
// "Conclusão:", and "Conclusão:" without it loses the colon found at index 9. Only the first colon
// is removed.
QString TAssistenteBasico::textoDaPreviaDaConclusao(const QString &escolha, bool doisPontos, bool maiusculas)
{
    QString texto = escolha == QStringLiteral("Impressão Diagnóstica") ? QStringLiteral("Impressão diagnóstica") : escolha;
    const qsizetype doisPontosNoTexto = texto.indexOf(QLatin1Char(':'));
    if (doisPontos && doisPontosNoTexto < 0)
        texto += QLatin1Char(':');
    else if (!doisPontos && doisPontosNoTexto >= 0)
        texto.remove(doisPontosNoTexto, 1);
    return maiusculas ? UpperCase_com_Suporte_a_Acentos(texto) : Capitalize(texto.toLower());
}

int TAssistenteBasico::posicaoDaTireoide(const QString &valor, int padrao)
{
    // Tenths as digits ("60"), or cm³ as the physician writes them ("6,0").
    bool ok = false;
    // Whole digits are tenths, so "60" gives 60 and a bare "6" means 0,6 cm³. "6,0" is no integer,
    // so it is read as 6.0 and multiplied to 60; qRound() keeps a product just under a whole
    // number from losing a tenth.
    int decimos = valor.trimmed().toInt(&ok);
    if (!ok) {
        try {
            decimos = qRound(StrToFloat_Universal(valor) * 10);
            ok = true;
        } catch (const EVelmora &) {
        }
    }
    // Both forms are held between kTireoideMinima and kTireoideMaxima, while `padrao` is returned
    // as given, without that limit.
    return ok ? std::clamp(decimos, kTireoideMinima, kTireoideMaxima) : padrao;
}

// 65 gives "6,5" and 100 gives "10,0", with a comma whatever the locale. `decimos` must not be
// negative: -5 would give "0,-5".
QString TAssistenteBasico::rotuloDaTireoide(int decimos)
{
    return QStringLiteral("%1,%2").arg(decimos / 10).arg(decimos % 10);
}
