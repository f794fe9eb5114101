/*
 * Builds the text of an exam report as RTF, appended piece by piece to the RTF_String of a report
 * object held by reference. A script supplies titles, phrase keys and callbacks; gerar runs it
 * once and gerarPorLado once for each chosen side. Callbacks drop sentences into paragraph slots,
 * which are joined into the text first for the findings and again for the conclusion, while a
 * shared flag records whether anything abnormal was concluded. Phrases must be loaded and
 * positions computed before a callback uses them, and the final passes rewrite the text only after
 * it is closed. An early stop travels as EInterrupcaoDoLaudo from the readers and questions up to
 * the two entry routines, which turn it into a result.
 */
#include "GeradorDeLaudo.h"

#include "CampoNumerico.h"
#include "FiguraCalculada.h"
#include "PainelDeCategoria.h"
#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "Dialogos.h"
#include "FormatoLocal.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "uCiaXml.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace {

// Keys read from the section "Frases_Gerais" for each report, whatever the exam's own section,
// because escreverComparacao looks them up through frase(), which throws on a key that was not
// loaded.
const QStringList &frasesDeComparacao()
{
    static const QStringList chaves = {QStringLiteral("Frase_Exame_Anterior_Nao_Disponivel"), QStringLiteral("Frase_Exame_Anterior_Inalterado"),
                                       QStringLiteral("Frase_Exame_Anterior_Modificacoes")};
    return chaves;
}

} // namespace

TGeradorDeLaudo::TGeradorDeLaudo(TRelatorioRTF &relatorio, const QString &separadorDeParagrafos)
    : m_relatorio(relatorio)
    , m_separador(separadorDeParagrafos)
{
}

QString &TGeradorDeLaudo::RTF_String()
{
    return m_relatorio.RTF_String;
}

namespace {

// The exam's passes of a moment: the hook first, then the listed passes in their order.
void passesDoMomento(TGeradorDeLaudo &g, MomentoDosPasses m, const std::function<void(TGeradorDeLaudo &, MomentoDosPasses)> &proprios,
                     const QList<PasseDoExame> &passes)
{
    // The hook gets every moment and must tell them apart itself; a listed pass runs only at its
    // own moment, and an entry with an empty function is skipped.
    if (proprios)
        proprios(g, m);
    for (const PasseDoExame &p : passes)
        if (p.momento == m && p.passe)
            p.passe(g);
}

} // namespace

// The order of the steps is the order of the text, since nearly every one appends to the same
// string. Only EInterrupcaoDoLaudo is caught: other exceptions, such as a missing phrase key, go
// on to the caller. A stop does not undo what was already appended.
ResultadoDoLaudo TGeradorDeLaudo::gerar(const RoteiroDoLaudo &r, const EstadoDaComparacao &comparacao)
{
    try {
        iniciar();
        lerFrases(r.secaoDeFrases);
        // Checked before anything is written, so a stop here leaves the report text untouched by
        // this run.
        verificarFrases(r.frasesForaDaVerificacao);
        m_relatorio.Insere_Parametros_Iniciais_do_Texto();
        escreverTitulo(decorarTitulo(r.titulo ? r.titulo(*this) : QString()), r.incluirTitulo, r.antesDoTitulo, r.depoisDoTitulo);
        QString introducao;
        // A function for the introduction wins over a phrase key; with neither, the introduction
        // stays empty and iniciarCorpo writes no separator for it.
        if (r.introducao)
            introducao = r.introducao(*this);
        else if (!r.chaveDaIntroducao.isEmpty())
            introducao = frase(r.chaveDaIntroducao);
        iniciarCorpo(introducao, r.depoisDoAlinhamento);
        calcularPosicoes(r.paragrafos, r.ordemDosParagrafos);
        if (r.achados)
            r.achados(*this);
        // Joins the findings and empties the slots, so that the conclusions can use the same
        // paragraph positions without the findings appearing a second time.
        juntarParagrafos(true);
        if (r.aposCorpo)
            r.aposCorpo(*this);
        abrirConclusao();
        if (r.conclusoes)
            r.conclusoes(*this);
        juntarParagrafos(false);
        // The exam's own function replaces the whole choice below. Otherwise, nothing is written
        // when both settings are empty and demaisSempre is off.
        if (r.fraseNormal) {
            r.fraseNormal(*this);
        } else if (!r.conclusaoNormal.isEmpty() || !r.demaisAchadosNormais.isEmpty() || r.demaisSempre) {
            const bool semPonto = r.formaDaFraseNormal == FormaDaFraseNormal::SemPontoFinal;
            const QString normal = textoDeConfiguracao(r.conclusaoNormal);
            const QString demais = textoDeConfiguracao(r.demaisAchadosNormais);
            // With demaisSempre, an abnormal report gets the separator even when the text about
            // the other findings is empty; escreverNormalOuDemais would leave out both. A normal
            // report takes the other branch either way.
            if (r.demaisSempre && !m_normal)
                RTF_String() += m_separador + (semPonto ? Remove_Ponto_do_Final(demais) + QStringLiteral(". ") : demais);
            else
                escreverNormalOuDemais(normal, demais, semPonto);
        }
        fecharConclusao(r.fimDoNegrito);
        if (r.aposConclusao)
            r.aposConclusao(*this);
        terminar(comparacao, r.aposComparacao, r.passesProprios, r.passes);
    } catch (const EInterrupcaoDoLaudo &e) {
        return ResultadoDoLaudo::interrompido(e.mensagem());
    }
    return ResultadoDoLaudo::pronto();
}

// One document holds up to two complete blocks, right before left, each with its own title, body
// and conclusion. The phrases are loaded once for both, and the comparison and closing come once,
// after the last block.
ResultadoDoLaudo TGeradorDeLaudo::gerarPorLado(const RoteiroPorLado &r, bool direito, bool esquerdo, const EstadoDaComparacao &comparacao)
{
    try {
        iniciar();
        lerFrases(r.secaoDeFrases);
        verificarFrases(r.frasesForaDaVerificacao);
        m_relatorio.Insere_Parametros_Iniciais_do_Texto();
        const bool bilateral = direito && esquerdo;
        const QString introducao = r.chaveDaIntroducao.isEmpty() ? QString() : frase(r.chaveDaIntroducao);
        const auto bloco = [&](Lado lado) {
            const bool daDireita = lado == Lado::Direito;
            if (!daDireita && bilateral)
                RTF_String() += QStringLiteral("\\par\\pard");
            const QString titulo = QLatin1Char(' ') + textoDeConfiguracao(r.titulo) + (daDireita ? r.palavraDireita : r.palavraEsquerda);
            // Two blocks in one report need their titles to tell the sides apart, so a bilateral
            // report writes them even when incluirTitulo is off.
            escreverTitulo(decorarTitulo(titulo), r.incluirTitulo || bilateral, QStringLiteral("\\par"), QStringLiteral(" \\par\\pard"));
            iniciarCorpo(introducao);
            calcularPosicoes(r.paragrafos, r.ordemDosParagrafos);
            // Each side is judged on its own: without this, an abnormal right side would deny a
            // normal left side its normal conclusion.
            m_normal = true;
            if (r.achados)
                r.achados(*this, lado);
            juntarParagrafos(true);
            // Leaves only this block, not the report: the other side and the closing still run.
            if (!r.concluir)
                return;
            // Each side has its own pair of markers, "$*" to "*$" on the right and "&*" to "*&" on
            // the left, written only when the conclusion is to be in capitals. The opening marker
            // here and the closing one below must stay matched.
            abrirConclusao(daDireita ? QStringLiteral("$*") : QStringLiteral("&*"));
            if (r.conclusoes)
                r.conclusoes(*this, lado);
            // The slots need no clearing here, because calcularPosicoes empties them at the start
            // of the next block.
            juntarParagrafos(false);
            if (m_normal)
                RTF_String() += m_separador + textoDeConfiguracao(r.conclusaoNormal);
            else if (!r.demaisAchadosNormais.isEmpty())
                RTF_String() += m_separador + textoDeConfiguracao(r.demaisAchadosNormais);
            fecharConclusao(QStringLiteral("\\b0 "), daDireita ? QStringLiteral("*$") : QStringLiteral("*&"));
            if (daDireita) {
                // In a bilateral report the right block's row ends before the left block begins;
                // a right block alone keeps its row open for the comparison paragraph, which the
                // closing of the text ends.
                if (bilateral)
                    fecharLinhaDaTabela();
                // Italics and colour are closed here for the right block only; those of a left
                // block are closed by fecharTexto.
                if (ligada(LaudoEmItalico))
                    RTF_String() += QStringLiteral("\\i0 ");
                RTF_String() += QStringLiteral("\\cf0");
            }
        };
        if (direito) {
            bloco(Lado::Direito);
            if (bilateral)
                RTF_String() += QStringLiteral("\\par ");
        }
        if (esquerdo)
            bloco(Lado::Esquerdo);
        terminar(comparacao, r.aposComparacao, r.passesProprios, r.passes);
    } catch (const EInterrupcaoDoLaudo &e) {
        return ResultadoDoLaudo::interrompido(e.mensagem());
    }
    return ResultadoDoLaudo::pronto();
}

// The singular form keeps the list's leading space, while the plural form trims it, so the plural
// word must bring its own trailing space. An empty list takes the singular form.
QString ListaManual::frase(const Palavras &p) const
{
    if (quantidade <= 1)
        return p.singular + texto + QLatin1Char(' ') + p.fraseSingular;
    return p.plural + texto.trimmed() + QLatin1Char(' ') + p.frasePlural;
}

// Joins the chosen items as a Portuguese enumeration. With a, c and d chosen and b not, the text
// becomes " a, c e d" and quantidade is 3: a opens with a space, c still has d after it and takes
// a comma, d is last and takes " e ".
ListaManual montarLista(const QList<std::pair<bool, QString>> &itens)
{
    ListaManual lista;
    for (qsizetype i = 0; i < itens.size(); ++i) {
        if (!itens[i].first)
            continue;
        // Looks at later chosen items only, so unchosen ones at the end do not keep the last
        // chosen item from getting " e ".
        const bool outroDepois = std::any_of(itens.cbegin() + i + 1, itens.cend(), [](const auto &item) { return item.first; });
        if (lista.quantidade == 0)
            lista.texto += QLatin1Char(' ');
        else
            lista.texto += outroDepois ? QStringLiteral(", ") : QStringLiteral(" e ");
        lista.texto += itens[i].second;
        ++lista.quantidade;
    }
    return lista;
}

// Must run first for each report. A run stopped inside the conclusion table leaves the row flag
// set, and without this reset the next report would close a row it never opened.
void TGeradorDeLaudo::iniciar()
{
    Define_Formatacao_Local();
    m_normal = true;
    m_linhaDaTabelaAberta = false;
    m_tags.clear();
}

// Gathers all section and key pairs and asks for their texts in one call. A key of the exam's
// section that is also a general key replaces the general text, because it is inserted later.
void TGeradorDeLaudo::lerFrases(const QString &secao, const QStringList &geraisDoExame)
{
    m_secaoDeFrases = secao;
    m_frases.clear();
    QList<std::pair<QString, QString>> pedidas;
    for (const QString &chave : frasesDeComparacao() + geraisDoExame)
        pedidas.append({QStringLiteral("Frases_Gerais"), chave});
    for (const QString &chave : Chaves_da_Secao(secao))
        pedidas.append({secao, chave});
    // Texts are matched to keys by index, so the call must give one text for each pair, in the
    // same order.
    const QStringList textos = Frases_para_o_Laudo(pedidas);
    for (qsizetype i = 0; i < pedidas.size(); ++i)
        m_frases.insert(pedidas[i].second, textos[i]);
}

// Works only while DepuradorPresente() holds; otherwise an undefined phrase passes into the report
// unremarked. Keys in the exception list are skipped.
void TGeradorDeLaudo::verificarFrases(const QStringList &foraDaVerificacao)
{
    if (!DepuradorPresente())
        return;
    for (auto it = m_frases.cbegin(); it != m_frases.cend(); ++it) {
        if (!foraDaVerificacao.contains(it.key()) && it.value().contains(Frase_Nao_Definida())) {
            Dialogos::Erro(QStringLiteral("Erro: há ao menos uma frase com expressão \"**NAO_DEFINIDA**\""));
            throw EInterrupcaoDoLaudo();
        }
    }
}

// A key that was not loaded is an error of the program and throws EVelmora, whereas a phrase that
// is present but empty is returned as it is. The text is not escaped here.
QString TGeradorDeLaudo::frase(const QString &chave) const
{
    const auto it = m_frases.constFind(chave);
    if (it == m_frases.cend())
        throw EVelmora(QStringLiteral("Frase fora da seção %1 da tabela de frases: %2").arg(m_secaoDeFrases, chave));
    return it.value();
}

QString TGeradorDeLaudo::decorarTitulo(const QString &titulo)
{
    QString t = titulo;
    if (ligada(TituloMaiusculas))
        t = UpperCase_com_Suporte_a_Acentos(t);
    if (ligada(TituloSublinhado))
        t = QStringLiteral("\\ul ") + t.trimmed() + QStringLiteral("\\ulnone");
    if (ligada(TituloNegrito))
        t = QStringLiteral("\\b ") + t.trimmed() + QStringLiteral("\\b0");
    if (ligada(TituloItalico))
        t = QStringLiteral("\\i ") + t.trimmed() + QStringLiteral("\\i0");
    // No space follows the last control word, so the text written after the title has to begin
    // with a space or a backslash, as both side titles' endings do.
    return QStringLiteral("\\cf1 ") + t + QStringLiteral("\\cf0");
}

// A title left out also leaves out its paragraph parameters and alignment, so the body starts
// directly with its own.
void TGeradorDeLaudo::escreverTitulo(const QString &tituloDecorado, bool incluir, const QString &antes, const QString &depois)
{
    if (!incluir)
        return;
    m_relatorio.Insere_Parametros_Iniciais_do_Texto_do_Titulo();
    RTF_String() += Alinhamento_do_Titulo + antes + tituloDecorado + depois;
}

void TGeradorDeLaudo::iniciarCorpo(const QString &introducao, const QString &depoisDoAlinhamento)
{
    m_relatorio.Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    RTF_String() += Alinhamento_do_Texto + depoisDoAlinhamento;
    if (ligada(LaudoEmItalico))
        RTF_String() += QStringLiteral("\\i");
    // Ends without a space: what comes next must start with a backslash or a space, or its first
    // characters would be read as part of the control word.
    RTF_String() += QStringLiteral("\\cf2");
    if (!introducao.isEmpty())
        RTF_String() += m_separador + introducao;
}

// Has to run before the callbacks write, since slot() finds a paragraph only through these
// positions. It also empties the slots, so text put in them earlier and not yet joined is lost.
void TGeradorDeLaudo::calcularPosicoes(const QStringList &paragrafos, const QString &ordem)
{
    m_posicoes.clear();
    for (const QString &p : paragrafos)
        m_posicoes.insert(p, Ordem_do_Paragrafo(p, ordem));
    m_relatorio.Limpa_a_Array_RTF_String();
}

// A paragraph name that the script did not list throws instead of falling into some default slot,
// where its text would end up under another paragraph.
int TGeradorDeLaudo::posicao(const QString &paragrafo) const
{
    const auto it = m_posicoes.constFind(paragrafo);
    if (it == m_posicoes.cend())
        throw EVelmora(QStringLiteral("Parágrafo sem posição no laudo: ") + paragrafo);
    return it.value();
}

QString &TGeradorDeLaudo::slot(const QString &paragrafo)
{
    return m_relatorio.array_rtf_string(posicao(paragrafo));
}

// Starts a new paragraph in the slot, while continuarFrase adds a sentence after a space and
// anexar adds the text bare. None of the three escapes, so typed text must come already escaped,
// for instance from texto() or comPonto().
void TGeradorDeLaudo::novaFrase(const QString &paragrafo, const QString &texto)
{
    slot(paragrafo) += m_separador + texto;
}

void TGeradorDeLaudo::continuarFrase(const QString &paragrafo, const QString &texto)
{
    slot(paragrafo) += QLatin1Char(' ') + texto;
}

void TGeradorDeLaudo::anexar(const QString &paragrafo, const QString &texto)
{
    slot(paragrafo) += texto;
}

// Passing anormal as false does not make the report normal again; once an abnormal item clears the
// flag, it stays cleared until the next report or the next side.
void TGeradorDeLaudo::conclusao(const QString &paragrafo, const QString &texto, const QString &tag, bool anormal)
{
    novaFrase(paragrafo, texto);
    if (!tag.isEmpty())
        acrescentarTag(tag);
    if (anormal)
        m_normal = false;
}

// Without clearing, the joined text stays in the slots, and a second join would write it again.
void TGeradorDeLaudo::juntarParagrafos(bool limpar)
{
    m_relatorio.Gera_RTF_String_a_partir_do_Array_RTF_STring();
    if (limpar)
        m_relatorio.Limpa_a_Array_RTF_String();
}

// The settings for bold, capitals and table are read here and again when closing, so each opening
// relies on fecharConclusao and fecharLinhaDaTabela to end it.
void TGeradorDeLaudo::abrirConclusao(const QString &marcador)
{
    const bool tabela = ligada(Conclusao_dentro_de_Tabela);
    if (tabela) {
        fecharLinhaDaTabela();
        // Opens an RTF group with a row of two cells whose right edges lie at 1980 and 8482 twips:
        // the heading goes in the first, the conclusion in the second.
        RTF_String() += QStringLiteral("\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl ");
        // Records that a group and a row are open, so that fecharLinhaDaTabela writes the matching
        // end exactly once.
        m_linhaDaTabelaAberta = true;
    }
    m_relatorio.Gera_Custom_Conclusao();
    if (ligada(TextoDaConclusaoEmNegrito))
        RTF_String() += QStringLiteral("\\b ");
    if (ligada(TextoDaConclusaoEmMaiusculas))
        RTF_String() += marcador;
    // Ends the heading's cell; everything from here until the row closes falls into the second
    // cell.
    if (tabela)
        RTF_String() += QStringLiteral("\\cell ");
}

// Call it after the conclusions, when the normal flag is final. The normal sentence is written
// even if empty, the other one only if it has text; semPontoFinal replaces the ending of either
// with ". ".
void TGeradorDeLaudo::escreverNormalOuDemais(const QString &normal, const QString &demais, bool semPontoFinal)
{
    const auto forma = [semPontoFinal](const QString &t) { return semPontoFinal ? Remove_Ponto_do_Final(t) + QStringLiteral(". ") : t; };
    if (m_normal)
        RTF_String() += m_separador + forma(normal);
    else if (!demais.isEmpty())
        RTF_String() += m_separador + forma(demais);
}

// Tests the same two settings as abrirConclusao, so bold and marker are closed only if they were
// opened. The caller supplies the end of bold.
void TGeradorDeLaudo::fecharConclusao(const QString &fimDoNegrito, const QString &marcador)
{
    if (ligada(TextoDaConclusaoEmNegrito))
        RTF_String() += fimDoNegrito;
    if (ligada(TextoDaConclusaoEmMaiusculas))
        RTF_String() += marcador;
}

// Not comparing writes nothing, not even a separator. A date that is not to be cited is passed to
// the phrase as empty text. The key for the unchanged case comes from the caller and must be among
// the loaded phrases.
void TGeradorDeLaudo::escreverComparacao(const EstadoDaComparacao &c, const QString &chaveDoInalterado)
{
    using E = EstadoDaComparacao::Escolha;
    const QString data = c.citarData ? QStringLiteral("de ") + DateToStr(c.data) : QString();
    switch (c.escolha) {
    case E::NaoComparar:
        break;
    case E::NaoDisponivel:
        RTF_String() += m_separador + frase(QStringLiteral("Frase_Exame_Anterior_Nao_Disponivel"));
        break;
    case E::Inalterado:
        RTF_String() += m_separador + Preenche_Frase(frase(chaveDoInalterado), data);
        break;
    case E::Alterado:
        // The description is free text from the form, so it is escaped: a typed brace or backslash
        // would otherwise act as RTF markup.
        RTF_String() +=
            m_separador + Preenche_Frase(frase(QStringLiteral("Frase_Exame_Anterior_Modificacoes")), data, Escapa_Texto_para_RTF(c.descricao));
        break;
    }
}

// May be called at any point: without an open row it does nothing, which lets both abrirConclusao
// and fecharTexto call it without checking.
void TGeradorDeLaudo::fecharLinhaDaTabela()
{
    if (!m_linhaDaTabelaAberta)
        return;
    // Ends the second cell and the row, then closes the brace opened in abrirConclusao; "\pard"
    // takes the following text out of the table's paragraph settings.
    RTF_String() += QStringLiteral("\\cell\\row}\\pard ");
    m_linhaDaTabelaAberta = false;
}

// The table row is closed first, so that colour reset, signature and tags fall outside it.
void TGeradorDeLaudo::fecharTexto()
{
    fecharLinhaDaTabela();
    if (ligada(LaudoEmItalico))
        RTF_String() += QStringLiteral("\\i0 ");
    RTF_String() += QStringLiteral("\\cf0");
    m_relatorio.Gera_Assinatura();
    if (ligada(Inserir_Tags_no_Laudo))
        m_relatorio.Insere_Tags_no_Texto(m_tags);
    // The last brace ends the RTF document, so nothing may be appended afterwards; later changes
    // have to edit inside the text.
    RTF_String() += QStringLiteral("\\cf0\\par\\par }");
}

// The exam's extra text after the comparison is added before the closing brace, and the passes run
// once the text is complete, signature and tags included.
void TGeradorDeLaudo::terminar(const EstadoDaComparacao &comparacao, const std::function<void(TGeradorDeLaudo &)> &aposComparacao,
                               const std::function<void(TGeradorDeLaudo &, MomentoDosPasses)> &passesProprios, const QList<PasseDoExame> &passes)
{
    escreverComparacao(comparacao);
    if (aposComparacao)
        aposComparacao(*this);
    fecharTexto();
    passesFinais([&](MomentoDosPasses m) { passesDoMomento(*this, m, passesProprios, passes); });
}

// Each pass sees the text as the previous one left it, so an exam's pass must choose the moment
// whose adjustments it needs already done. There are four moments, the last one before the general
// adjustments.
void TGeradorDeLaudo::passesFinais(const std::function<void(MomentoDosPasses)> &passesProprios)
{
    const auto proprios = [&](MomentoDosPasses m) {
        if (passesProprios)
            passesProprios(m);
    };
    proprios(MomentoDosPasses::Inicio);
    m_relatorio.Ajusta_Terminologia_Ecogenicidade();
    proprios(MomentoDosPasses::AposEcogenicidade);
    m_relatorio.Ajusta_Unidade_a_Usar_Para_Volumes();
    proprios(MomentoDosPasses::AposVolume);
    m_relatorio.Ajusta_Tabulacao();
    proprios(MomentoDosPasses::AposTabulacao);
    m_relatorio.Efetua_Outros_Ajustes_no_Texto();
    // Capitals come last, so all the passes before it search the conclusion in its original case.
    if (ligada(TextoDaConclusaoEmMaiusculas))
        m_relatorio.Ajusta_Maiusculas_da_Conclusao();
}

// ---- Readers of the form -------------------------------------------------------------------------------

double TGeradorDeLaudo::numero(TCampoNumerico *campo)
{
    // A field without a valid measure stops the report instead of counting as zero; the call below
    // ends in a throw, so no value is returned in that case.
    if (const std::optional<double> v = campo->medida())
        return *v;
    pararPorMedidaInvalida(campo);
}

// Never returns normally: each path ends in pararComMensagem. The log gets the field's name and
// content, the user a message in plain words.
void TGeradorDeLaudo::pararPorMedidaInvalida(const TCampoNumerico *campoLido)
{
    // The field takes the focus, its text selected, to be mended; a figure worked out from other
    // fields is mended in the source that holds no measure, or that holds the default value of a
    // figure worked out only from numbers typed: the message then says so and what to type.
    auto *campo = const_cast<TCampoNumerico *>(campoLido);
    // From here on everything concerns the source field, if there is one: log, focus, section and
    // message name the place where the value can be typed.
    if (TCampoNumerico *fonte = campo->fonteSemMedida())
        campo = fonte;
    const QString valorPadrao = campo->avisoDoValorPadrao();
    if (!valorPadrao.isEmpty())
        Alimenta_Log(QStringLiteral("Erro: '%1' em %2 é o valor padrão, não digitado").arg(campo->Text(), campo->objectName()));
    else if (campo->foraDosLimites())
        Alimenta_Log(QStringLiteral("Erro: '%1' fora dos limites de %2 (%3)")
                         .arg(campo->Text(), campo->objectName(), NumeroDigitado::limitesPorExtenso(campo->formato())));
    else
        Alimenta_Log(QStringLiteral("Erro: '%1' is not a valid floating point value (%2)").arg(campo->Text(), campo->objectName()));
    // Climbs from the field to the nearest enclosing panel with a caption; panels with an empty
    // one are passed over.
    QString secao;
    for (QWidget *w = campo->parentWidget(); w && secao.isEmpty(); w = w->parentWidget())
        if (auto *painel = qobject_cast<TCategoryPanel *>(w))
            secao = painel->Caption();
    // Focus and selection are set before the message, because pararComMensagem throws and nothing
    // after it would run.
    campo->setFocus();
    if (auto *edicao = campo->findChild<QLineEdit *>())
        edicao->selectAll();
    // The most specific message wins: the default-value notice, then the field's own display name,
    // then the caption of its section.
    if (!valorPadrao.isEmpty())
        pararComMensagem(valorPadrao);
    if (!campo->nomeNaMensagem().isEmpty())
        pararComMensagem(
            QStringLiteral("Há uma medida vazia ou inválida em \"%1\". Corrija-a e gere o laudo novamente.").arg(campo->nomeNaMensagem()));
    pararComMensagem(QStringLiteral("Há uma medida vazia ou inválida na seção \"%1\". Corrija-a e gere o laudo novamente.").arg(secao));
}

// Brings the field to centimetres through the shared divisor: with a divisor of 10, a field
// holding 23 gives 2.3. An invalid field stops the report.
QString TGeradorDeLaudo::cm(TCampoNumerico *campo)
{
    return umaCasa(numero(campo) / Indice_de_Divisao_mm_ou_cm);
}

QString TGeradorDeLaudo::umaCasa(double valor)
{
    // One decimal and at least one digit before it, so half a centimetre keeps its leading zero.
    return FormatFloat(QStringLiteral("#,##0.0"), valor);
}

// Starts with a space and ends with a full stop, so it closes a sentence; medindo leaves the stop
// to the caller.
QString TGeradorDeLaudo::tresDimensoes(TCampoNumerico *a, TCampoNumerico *b, TCampoNumerico *c)
{
    return QLatin1Char(' ') + cm(a) + QStringLiteral(" x ") + cm(b) + QStringLiteral(" x ") + cm(c) + QStringLiteral(" cm.");
}

QString TGeradorDeLaudo::medindo(TCampoNumerico *campo, bool entreParenteses)
{
    const QString medida = QStringLiteral("medindo ") + cm(campo) + QStringLiteral(" cm");
    return entreParenteses ? QStringLiteral(" (") + medida + QLatin1Char(')') : QLatin1Char(' ') + medida;
}

QString TGeradorDeLaudo::texto(const TCampoNumerico *campo)
{
    return Escapa_Texto_para_RTF(comoMostrada(campo));
}

QString TGeradorDeLaudo::comoMostrada(const TCampoNumerico *campo)
{
    // Copied as the field shows it, once it is a measure the field accepts.
    if (!campo->medida())
        pararPorMedidaInvalida(campo);
    // Keeps the number as displayed, with its own decimals and unit, unlike cm(), which converts
    // and rounds it.
    return campo->Text();
}

// A figure without a text stops the report at the source that lacks a value, so the user is sent
// to a field that can be filled in. With neither text nor such a source, the figure was set up
// wrongly and EVelmora is thrown.
QString TGeradorDeLaudo::texto(const TFiguraCalculada &figura)
{
    if (const std::optional<QString> t = figura.texto())
        return Escapa_Texto_para_RTF(*t);
    if (const TCampoNumerico *fonte = figura.fonteQueFalta())
        pararPorMedidaInvalida(fonte);
    throw EVelmora(QStringLiteral("figura calculada sem fontes"));
}

QString TGeradorDeLaudo::texto(const QComboBox *lista) const
{
    return Escapa_Texto_para_RTF(lista->currentText());
}

// An empty phrase switches the subtitle off without leaving a blank paragraph; a key that is not
// loaded still throws.
void TGeradorDeLaudo::subtitulo(const QString &paragrafo, const QString &chave)
{
    const QString s = frase(chave);
    if (!s.isEmpty())
        novaFrase(paragrafo, s);
}

bool TGeradorDeLaudo::lembrete(const QString &mensagem)
{
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Lembrete;
    m.titulo = QStringLiteral("Velmora: ATENÇÃO");
    m.texto = mensagem;
    m.botoes = {{.resultado = Dialogos::mrYes, .rotulo = QStringLiteral("SIM")}, {.resultado = Dialogos::mrNo, .rotulo = QStringLiteral("NÃO")}};
    // The default button and Escape both mean no, so only a deliberate SIM returns true.
    m.padrao = Dialogos::mrNo;
    m.escape = Dialogos::mrNo;
    return Dialogos::mostrar(m) == Dialogos::mrYes;
}

// Takes off a final stop before adding one, so "Esteatose" and "Esteatose." both end in a single
// stop.
QString TGeradorDeLaudo::comPonto(const QString &conclusao)
{
    return Escapa_Texto_para_RTF(Remove_Ponto_do_Final(conclusao)) + QLatin1Char('.');
}

QString TGeradorDeLaudo::comPontoEEspaco(const QString &conclusao)
{
    return Escapa_Texto_para_RTF(Remove_Ponto_do_Final(conclusao)) + QStringLiteral(". ");
}

// Settings hold plain text, so accents, braces and backslashes must be escaped before they enter
// the RTF.
QString TGeradorDeLaudo::textoDeConfiguracao(const QString &texto)
{
    return Escapa_Texto_para_RTF(texto);
}

// ---- Early stops -----------------------------------------------------------------------------------------

void TGeradorDeLaudo::perguntarRevisao(const QString &pergunta)
{
    // Answering yes means the user wants to go back and review, so generation stops with the
    // question as its message; any other answer lets it continue.
    if (Exibir_Mensagem_Popup_mbYesNo(pergunta, QStringLiteral("Confirmação"), BotaoPadrao::Sim) == ID_SIM)
        throw EInterrupcaoDoLaudo(pergunta);
}

void TGeradorDeLaudo::pararComMensagem(const QString &mensagem)
{
    // The user is told here, before the throw; the entry routines only carry the same message into
    // their result.
    Dialogos::Informacao(mensagem);
    throw EInterrupcaoDoLaudo(mensagem);
}
