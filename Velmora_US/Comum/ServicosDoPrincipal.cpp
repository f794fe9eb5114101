/*
 * Lets code that does not know the main window ask it for things, through callbacks kept in four
 * function-local statics. The window side registers its callbacks with the "definir" functions
 * that take them, and the other functions look up the matching one at the moment of the call. When
 * it is empty, a request is logged or takes another route, and a query returns false, null or
 * stored values. Registration therefore has to come before the first call that must reach the
 * window.
 */
#include "ServicosDoPrincipal.h"

#include "Configuracoes.h"
#include "Ostrak_RotinasGerais.h"

#include <QCoreApplication>

namespace ServicosDoPrincipal {

namespace {

// Built on the first call, so registering does not depend on the initialisation order of other
// files. The reference lets the same accessor serve for reading and for assigning.
std::function<void()> &piscar()
{
    static std::function<void()> f;
    return f;
}

std::function<void()> &encerrar()
{
    static std::function<void()> f;
    return f;
}

JanelaPrincipal &janela()
{
    static JanelaPrincipal j;
    return j;
}

void semJanela(const char *servico)
{
    Alimenta_Log(QStringLiteral("Sem janela principal para ") + QLatin1String(servico));
}

std::function<void(const QString &)> &balao()
{
    static std::function<void(const QString &)> f;
    return f;
}

} // namespace

void PiscaAJanelaParaAplicarNovasConfiguracoes()
{
    if (piscar())
        piscar()();
    else
        Alimenta_Log(QStringLiteral("Novas configurações sem janela principal para aplicá-las"));
}

void definirPiscaAJanela(std::function<void()> f)
{
    // Replaces the earlier callback; passing an empty function brings the logged fallback back.
    piscar() = std::move(f);
}

void Encerra_Laco_de_Mensagens()
{
    // Without a registered callback the Qt event loop is told to end with code 0.
    if (encerrar())
        encerrar()();
    else
        QCoreApplication::exit(0);
}

void definirEncerramento(std::function<void()> f)
{
    encerrar() = std::move(f);
}

void definirJanelaPrincipal(JanelaPrincipal j)
{
    // The whole set is replaced, not merged: a callback left empty in the new set is lost even if
    // the former one had it.
    janela() = std::move(j);
}

bool janelaPrincipalVisivel()
{
    // The first test guards the second, since calling an empty std::function throws
    // std::bad_function_call.
    return janela().visivel && janela().visivel();
}

QList<std::pair<Configuracoes::Chave, QString>> valoresLocais()
{
    if (janela().tamanhoDaJanela)
        return Configuracoes::valoresLocais(janela().tamanhoDaJanela());
    // No window to measure: the size stored last stays.
    using C = Configuracoes::Chave;
    auto valores = Configuracoes::valoresLocais({});
    // Bound by reference so that the assignment changes the list being returned; entries other
    // than the two size keys pass through untouched.
    for (auto &[chave, valor] : valores)
        if (chave == C::ResolucaoX || chave == C::ResolucaoY)
            valor = Configuracoes::ler(chave);
    return valores;
}

void limparIndicadoresDeConfiguracoesAplicadas()
{
    if (janela().limparIndicadoresDeConfiguracoesAplicadas)
        janela().limparIndicadoresDeConfiguracoesAplicadas();
    else
        semJanela("limpar os indicadores de configurações aplicadas");
}

void Oculta_um_dos_Editores_de_Laudo()
{
    if (janela().ocultarUmDosEditoresDeLaudo)
        janela().ocultarUmDosEditoresDeLaudo();
    else
        semJanela("ocultar um dos editores de laudo");
}

void Oculta_ou_Exibe_Abas()
{
    if (janela().aplicarAbasOcultas)
        janela().aplicarAbasOcultas();
    else
        semJanela("aplicar as abas ocultas");
}

void Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1()
{
    if (janela().aplicarPaginaPadraoNoEditor)
        janela().aplicarPaginaPadraoNoEditor();
    else
        semJanela("aplicar a página padrão");
}

QWidget *abaAtiva()
{
    return janela().abaAtiva ? janela().abaAtiva() : nullptr;
}

void ativarAba(QWidget *aba)
{
    if (janela().ativarAba)
        janela().ativarAba(aba);
    else
        semJanela("ativar uma aba");
}

TWPRichText *editorDeLaudos()
{
    return janela().editorDeLaudos ? janela().editorDeLaudos() : nullptr;
}

void copiarDocumentoParaAreaDeTransferencia()
{
    if (janela().copiarDocumentoParaAreaDeTransferencia)
        janela().copiarDocumentoParaAreaDeTransferencia();
    else
        semJanela("copiar o documento para a área de transferência");
}

bool modoPlugin()
{
    return janela().modoPlugin && janela().modoPlugin();
}

void Fecha_Janela_Principal()
{
    // With no window to close, the request goes on to end the message loop, so it still takes
    // effect.
    if (janela().fechar)
        janela().fechar();
    else
        Encerra_Laco_de_Mensagens();
}

void definirEstadoDoDocumento(bool Salvar_Age_Como_Salvar_Como, const QString &Arquivo_Aberto_no_Editor)
{
    if (janela().definirEstadoDoDocumento)
        janela().definirEstadoDoDocumento(Salvar_Age_Como_Salvar_Como, Arquivo_Aberto_no_Editor);
    else
        semJanela("definir o estado do documento do editor");
}

void Exibe_Balao(const QString &texto)
{
    if (balao())
        balao()(texto);
    else
        Alimenta_Log(QStringLiteral("Aviso sem janela principal para exibi-lo: ") + texto);
}

void definirBalao(std::function<void(const QString &)> f)
{
    balao() = std::move(f);
}

} // namespace ServicosDoPrincipal
