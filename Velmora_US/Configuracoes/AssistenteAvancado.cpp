/*
 * Carries the answers of a settings wizard from page to page into storage and tests what is saved.
 * The constructor fills m_respostas and m_copias from the global settings as they stand then.
 * avancar() checks the current page and moves its answers into m_copias; nothing is written until
 * the summary page, where gravar() stores the copies and reloads the globals. testar() and ajuda()
 * stand apart: they are static, read the globals instead of the copies, and depend on each other
 * through the exact wording of the messages.
 */
#include "AssistenteAvancado.h"

#include "ArquivosDeAtualizacao.h"
#include "Atualizacoes/AtualizacaoDoAplicativo.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/Configuracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QFileInfo>

namespace {

using C = Configuracoes::Chave;
using Resultado = TAssistenteAvancado::Resultado;

// Switch settings are text and are compared exactly, so "True" or an empty string equals neither
// constant, and a test for either one fails on such a value.
const QString kVerdadeiro = QStringLiteral("true");
const QString kFalso = QStringLiteral("false");
const QString kComando = QStringLiteral("Assistentedeconfiguraesavanadas1");

QString comoSwitch(bool ligado)
{
    return ligado ? kVerdadeiro : kFalso;
}

// Returned by reference so that definirSondaDoServico() can assign through it. An empty function
// means the default lookup, and has to be tested for because calling it would throw
// std::bad_function_call.
std::function<bool()> &sondaDoServico()
{
    static std::function<bool()> f;
    return f;
}

bool servicoEmExecucao()
{
    if (sondaDoServico())
        return sondaDoServico()();
    return processExists(Identificador_do_Aplicativo + QStringLiteral("_update_service.exe"));
}

QString entreAspas(const QString &texto)
{
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

QString falhaDaPasta(const QString &pasta)
{
    return QStringLiteral("Impossível acessar a pasta ") + entreAspas(pasta) + QLatin1Char('.');
}

// Adds a slash only if the folder does not end in one of either kind: "dados" and "dados/" both
// give "dados/a.txt". An empty folder would give "/a.txt", but the callers have already seen
// isDir() succeed.
QString naPasta(const QString &pasta, const QString &nome)
{
    return pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')) ? pasta + nome : pasta + QLatin1Char('/') + nome;
}

} // namespace

// The braces fill Copias by position, so this list and the field order in the header have to
// change together; all six are QString, and a swap would still compile.
TAssistenteAvancado::TAssistenteAvancado(bool abrirNoDiagnostico)
    : m_pagina(abrirNoDiagnostico ? tpDiagnostico : tpInicio)
{
    // clang-format off
    m_copias = {AtivarAtualizacoesAutomaticas_do_Aplicativo, ServidorAtualizacoes, AtualizacaoAutomaticas_de_Configuracoes,
                ServidorConfiguracoes, RestringirConfiguracoesAoUsuarioVelmora, RestringirConfiguracoesAosAdminstradores};
    // clang-format on
    m_respostas.atualizar = AtivarAtualizacoesAutomaticas_do_Aplicativo == kVerdadeiro;
    // No setting records the choice between network and Internet; it is derived from the folder.
    // That is why avancar() clears the copy when the network is not chosen.
    m_respostas.buscarNaRede = !ServidorAtualizacoes.isEmpty();
    m_respostas.servidorAtualizacoes = ServidorAtualizacoes;
    // The page's answer follows the folder, not the refresh switch.
    m_respostas.centralizar = !ServidorConfiguracoes.isEmpty();
    m_respostas.servidorConfiguracoes = ServidorConfiguracoes;
    const bool administradores = RestringirConfiguracoesAosAdminstradores == kVerdadeiro;
    const bool usuarioVelmora = RestringirConfiguracoesAoUsuarioVelmora == kVerdadeiro;
    if (usuarioVelmora)
        m_respostas.acesso = Acesso::UsuarioVelmora;
    else if (administradores)
        m_respostas.acesso = Acesso::Administradores;
}

// The labels mirror avancar(): "Confirmar" where it saves, "Finalizar" where it returns
// Efeito::Fechar. Back is off on the same three pages where voltar() refuses to move, so the
// methods have to change together.
TAssistenteAvancado::Botoes TAssistenteAvancado::botoes() const
{
    switch (m_pagina) {
    case tpInicio:
        return {false, QStringLiteral("Avançar  =>")};
    case tpResumo:
        return {true, QStringLiteral("Confirmar")};
    case tpConclusao:
    case tpDiagnostico:
        return {false, QStringLiteral("Finalizar")};
    default:
        return {true, QStringLiteral("Avançar  =>")};
    }
}

bool TAssistenteAvancado::origemHabilitada() const
{
    return m_copias.AtivarAtualizacoesAutomaticas_do_Aplicativo == kVerdadeiro;
}

// On a refusal the user is told why and the copies keep their folder. Blank is tested first to get
// its own message. `foco` may be null, and a valid folder leaves it untouched.
bool TAssistenteAvancado::validarPasta(const QString &pasta, const QString &qual, QString *foco, const char *edicao)
{
    QString motivo;
    if (pasta.isEmpty())
        motivo = QStringLiteral("O endereço da pasta de %1 está em branco!").arg(qual);
    else if (!Configuracoes::pastaDeRedeValida(pasta))
        motivo = QStringLiteral("O endereço da pasta de %1 não parece ser um caminho de rede válido.").arg(qual);
    if (motivo.isEmpty())
        return true;
    Dialogos::Informacao(motivo);
    if (foco)
        *foco = QLatin1String(edicao);
    return false;
}

// The blocks are separate ifs, not a switch, because the first may change m_pagina and let the
// next one run in the same call. With atualizar false on tpInicio (0), m_pagina becomes 1, the
// source block stores its answer and the final increment lands on tpAtualizarConfiguracoes (2).
// With atualizar true the increment gives page 1.
TAssistenteAvancado::Efeito TAssistenteAvancado::avancar(QString *foco)
{
    if (m_pagina == tpInicio) {
        m_copias.AtivarAtualizacoesAutomaticas_do_Aplicativo = comoSwitch(m_respostas.atualizar);
        // Without automatic updates the update source is passed through in the same click.
        if (!m_respostas.atualizar)
            m_pagina = tpAtualizacaoViaRedeOuInternet;
    }
    if (m_pagina == tpAtualizacaoViaRedeOuInternet) {
        // The folder is copied only after it passes the check. Choosing the Internet empties the
        // copy, while m_respostas keeps the typed folder for a user who comes back and chooses the
        // network again.
        if (m_respostas.buscarNaRede) {
            if (!validarPasta(m_respostas.servidorAtualizacoes, QStringLiteral("atualizações"), foco, "edtServidorAtualizacoes"))
                return Efeito::Ficou;
            m_copias.ServidorAtualizacoes = m_respostas.servidorAtualizacoes;
        } else {
            m_copias.ServidorAtualizacoes.clear();
        }
    }
    if (m_pagina == tpAtualizarConfiguracoes) {
        m_copias.AtualizacaoAutomaticas_de_Configuracoes = comoSwitch(m_respostas.centralizar);
        if (m_respostas.centralizar) {
            if (!validarPasta(m_respostas.servidorConfiguracoes, QStringLiteral("configurações"), foco, "edtServidorConfiguracoes"))
                return Efeito::Ficou;
            m_copias.ServidorConfiguracoes = m_respostas.servidorConfiguracoes;
        } else {
            m_copias.ServidorConfiguracoes.clear();
        }
    }
    if (m_pagina == tpRestricoesDeAcesso) {
        m_copias.RestringirConfiguracoesAoUsuarioVelmora = comoSwitch(m_respostas.acesso == Acesso::UsuarioVelmora);
        m_copias.RestringirConfiguracoesAosAdminstradores = comoSwitch(m_respostas.acesso == Acesso::Administradores);
    }
    if (m_pagina == tpResumo) {
        // The || keeps the order: gravar() runs only after "Sim". Any other answer, a denied
        // permission or a failed write leaves the wizard on the summary with its answers intact.
        if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Esse procedimento irá substituir as configurações anteriores pelas novas. Confirma?"),
                                          QStringLiteral("Confirmação"), BotaoPadrao::Nao)
                != ID_SIM
            || !gravar())
            return Efeito::Ficou;
    }
    if (m_pagina == tpConclusao || m_pagina == tpDiagnostico)
        return Efeito::Fechar;
    // Pages follow the declared order of Pagina, so a new page belongs at its place in the enum.
    // The return above keeps the increment from running past the end.
    m_pagina = Pagina(m_pagina + 1);
    return Efeito::Mudou;
}

TAssistenteAvancado::Efeito TAssistenteAvancado::voltar()
{
    if (m_pagina == tpInicio || m_pagina == tpConclusao || m_pagina == tpDiagnostico)
        return Efeito::Ficou;
    // Mirrors the jump in avancar(): with updates off, page 2 is first set to 1 and the decrement
    // then gives 0, so the source page is skipped on the way back too.
    if (m_pagina == tpAtualizarConfiguracoes && m_copias.AtivarAtualizacoesAutomaticas_do_Aplicativo == kFalso)
        m_pagina = tpAtualizacaoViaRedeOuInternet;
    m_pagina = Pagina(m_pagina - 1);
    return Efeito::Mudou;
}

// Changes only m_respostas; the copies follow when avancar() leaves the page. After a refusal
// acesso differs from the option just clicked, so the page has to show it again.
bool TAssistenteAvancado::confirmarUsuarioVelmora()
{
    const bool confirmado =
        Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral("ATENÇÃO: após ativar esta função, somente um administrador do sistema (root ou membro dos grupos sudo ou wheel) "
                           "e possua o username VELMORA poderá acessar as configurações. Confirma?"),
            QStringLiteral("Confirmação"), BotaoPadrao::Nao)
        == ID_SIM;
    m_respostas.acesso = confirmado ? Acesso::UsuarioVelmora : Acesso::Todos;
    return confirmado;
}

bool TAssistenteAvancado::podeFechar()
{
    if (m_pagina == tpConclusao || m_pagina == tpDiagnostico)
        return true;
    return Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?"),
                                         QStringLiteral("Confirmação"), BotaoPadrao::Nao)
        == ID_SIM;
}

bool TAssistenteAvancado::gravar()
{
    // Anyone may look at the wizard and run its diagnosis; only an administrator stores it.
    if (!AcessoAsConfiguracoes::permitir(kComando))
        return false;
    QString erro;
    Alimenta_Log(QStringLiteral("Gravando as configurações do assistente de configurações avançadas"));
    if (!Configuracoes::gravar({{C::ServidorAtualizacoes, m_copias.ServidorAtualizacoes},
                                {C::ServidorConfiguracoes, m_copias.ServidorConfiguracoes},
                                {C::RestringirConfiguracoesAoUsuarioVelmora, m_copias.RestringirConfiguracoesAoUsuarioVelmora},
                                {C::RestringirConfiguracoesAosAdminstradores, m_copias.RestringirConfiguracoesAosAdminstradores},
                                {C::AtivarAtualizacoesAutomaticas_do_Aplicativo, m_copias.AtivarAtualizacoesAutomaticas_do_Aplicativo},
                                {C::AtualizacaoAutomaticas_de_Configuracoes, m_copias.AtualizacaoAutomaticas_de_Configuracoes}},
                               &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Dialogos::Erro(QStringLiteral("Não foi possível gravar as configurações:\r\n") + erro);
        return false;
    }
    // The order counts: the reload refreshes the globals from the file, the next line sets this
    // one to the wizard's answer whatever the reload gave it, and publicar() runs after both.
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    AtualizacaoAutomaticas_de_Configuracoes = m_copias.AtualizacaoAutomaticas_de_Configuracoes;
    Configuracoes::publicar();
    return true;
}

TAssistenteAvancado::Resumo TAssistenteAvancado::resumo() const
{
    Resumo r;
    const bool atualizar = m_copias.AtivarAtualizacoesAutomaticas_do_Aplicativo == kVerdadeiro;
    r.resposta1 = atualizar ? QStringLiteral("SIM") : QStringLiteral("NÃO");
    if (!atualizar)
        r.resposta2 = QStringLiteral("N/A");
    else if (m_respostas.buscarNaRede)
        r.resposta2 = QStringLiteral("Via rede local, na pasta ") + entreAspas(m_copias.ServidorAtualizacoes);
    else
        r.resposta2 = QStringLiteral("Via Internet");
    r.resposta3 = m_copias.AtualizacaoAutomaticas_de_Configuracoes == kVerdadeiro
        ? QStringLiteral("SIM, na pasta ") + entreAspas(m_copias.ServidorConfiguracoes)
        : QStringLiteral("NÃO");
    // "N/A" survives only if neither switch is "true" and at least one is not exactly "false",
    // such as an empty copy. avancar() writes one of the two constants to both, so past the access
    // page another text is chosen.
    r.resposta5 = QStringLiteral("N/A");
    if (m_copias.RestringirConfiguracoesAoUsuarioVelmora == kVerdadeiro)
        r.resposta5 = QStringLiteral("Somente um administrador com username ") + entreAspas(QStringLiteral("velmora"));
    if (m_copias.RestringirConfiguracoesAosAdminstradores == kVerdadeiro)
        r.resposta5 = QStringLiteral("Somente administradores do sistema");
    else if (m_copias.RestringirConfiguracoesAoUsuarioVelmora == kFalso && m_copias.RestringirConfiguracoesAosAdminstradores == kFalso)
        r.resposta5 = QStringLiteral("Todos os usuários (exceto configurações avançadas)");
    return r;
}

// ---- Diagnosis --------------------------------------------------------------------------------------

void TAssistenteAvancado::definirSondaDoServico(std::function<bool()> sonda)
{
    sondaDoServico() = std::move(sonda);
}

// Every line is first reset to an empty Resultado, so an earlier run leaves no trace and a line
// whose test is not reached stays blank, such as lblTesteAtualizacao03 when updates come from the
// Internet.
void TAssistenteAvancado::testar(const std::function<void(Linha, const Resultado &)> &mostrar, const std::function<void()> &pausa)
{
    for (int l = 0; l < kLinhas; ++l)
        mostrar(Linha(l), {});
    const auto testando = [&](Linha l) {
        mostrar(l, {Resultado::Testando, QStringLiteral("Testando...")});
        if (pausa)
            pausa();
    };
    const auto bom = [&](Linha l, const QString &t) { mostrar(l, {Resultado::Bom, t}); };
    const auto falha = [&](Linha l, const QString &t) { mostrar(l, {Resultado::Falha, t}); };
    const QString desativada = QStringLiteral("Opção desativada, teste ignorado.");

    // What is saved is tested, not what the pages show.
    const QString atualizar = AtivarAtualizacoesAutomaticas_do_Aplicativo;
    testando(lblTesteAtualizacao01);
    if (atualizar == kFalso) {
        bom(lblTesteAtualizacao01, desativada);
    } else if (atualizar == kVerdadeiro) {
        if (servicoEmExecucao())
            bom(lblTesteAtualizacao01, QStringLiteral("O serviço de atualização automática do Velmora está ativado."));
        else
            falha(lblTesteAtualizacao01, QStringLiteral("O serviço de atualização automática do Velmora não parece estar em execução."));

        testando(lblTesteAtualizacao02);
        const QString pasta = ServidorAtualizacoes;
        if (pasta.isEmpty()) {
            if (Arquivo_Remoto_Existe(AtualizacaoDoAplicativo::siteDoFabricante(), true, false))
                bom(lblTesteAtualizacao02, QStringLiteral("Acesso ao servidor da Ostrak bem sucedido."));
            else
                falha(lblTesteAtualizacao02, QStringLiteral("Impossível acessar o servidor da Ostrak na Internet."));
        } else if (!QFileInfo(pasta).isDir()) {
            falha(lblTesteAtualizacao02, falhaDaPasta(pasta));
        } else {
            bom(lblTesteAtualizacao02, QStringLiteral("Acesso à pasta ") + entreAspas(pasta) + QStringLiteral(" OK."));
            testando(lblTesteAtualizacao03);
            const QString nomeBase = Configuracoes::nomeBaseDoPrograma();
            const std::pair<QString, const char *> arquivos[] = {
                {ArquivosDeAtualizacao::instalador(nomeBase), "Instalador do Velmora ausente ou inacessível"},
                {ArquivosDeAtualizacao::somaDoInstalador(nomeBase), "Arquivo de validação do instalador ausente ou inacessível"},
                {ArquivosDeAtualizacao::textoDeVersao(nomeBase), "Arquivo de versão do instalador ausente ou inacessível"},
            };
            // The search stops at the first missing file: with the second and third both absent,
            // only the second is named. An empty `ausente` means all were found, so no text in the
            // table may be empty.
            QString ausente;
            for (const auto &[nome, texto] : arquivos)
                if (!Arquivo_Remoto_Existe(naPasta(pasta, nome), true, false)) {
                    ausente = QString::fromUtf8(texto);
                    break;
                }
            if (ausente.isEmpty())
                bom(lblTesteAtualizacao03, QStringLiteral("Acesso aos arquivos de instalação OK."));
            else
                falha(lblTesteAtualizacao03, ausente);
        }
    }

    const QString centralizar = AtualizacaoAutomaticas_de_Configuracoes;
    testando(lblTesteConfiguracoes01);
    if (centralizar == kFalso) {
        bom(lblTesteConfiguracoes01, desativada);
    } else if (centralizar == kVerdadeiro) {
        testando(lblTesteConfiguracoes01);
        const QString pasta = ServidorConfiguracoes;
        // isDir() is false for a path that does not exist, for a plain file and for an empty path,
        // so a blank folder setting also ends here, shown as two quotes with nothing between them.
        if (!QFileInfo(pasta).isDir()) {
            falha(lblTesteConfiguracoes01, falhaDaPasta(pasta));
        } else {
            bom(lblTesteConfiguracoes01, QStringLiteral("Acesso à pasta ") + entreAspas(pasta) + QStringLiteral(" OK."));
            testando(lblTesteConfiguracoes02);
            if (Arquivo_Remoto_Existe(naPasta(pasta, Configuracoes::nomeDoArquivo(Configuracoes::Arquivo::Configuracoes)), true, false))
                bom(lblTesteConfiguracoes02, QStringLiteral("Acesso aos arquivos de configuração OK."));
            else
                falha(lblTesteConfiguracoes02, QStringLiteral("Arquivos de configuração ausentes ou inacessíveis"));
        }
    }
}

// Recognises a failure by its text, not by its Estado, so the literals here and in testar() must
// stay identical, accents included, or the help vanishes. Folder messages are rebuilt from the
// current global: if the saved folder changed since the test, the old text no longer matches and
// the result is empty.
QString TAssistenteAvancado::ajuda(Linha linha, const QString &texto)
{
    const auto pastaCompartilhada = [](const QString &pasta) {
        return QStringLiteral("Certifique-se de que a pasta\n") + pasta + QStringLiteral("\nexiste e foi compartilhada para leitura para TODOS.");
    };
    switch (linha) {
    case lblTesteAtualizacao01:
        if (texto == QStringLiteral("O serviço de atualização automática do Velmora não parece estar em execução."))
            return QStringLiteral("É aconselhável reinstalar o Velmora assinalando a opção \"Ativar atualizações automáticas do Velmora\" "
                                  "e em seguida reiniciar o computador.");
        break;
    case lblTesteAtualizacao02:
        if (texto == QStringLiteral("Impossível acessar o servidor da Ostrak na Internet."))
            return QStringLiteral("Este computador não possui acesso à Internet\nou o acesso foi bloqueado por um firewall.");
        if (texto == falhaDaPasta(ServidorAtualizacoes))
            return pastaCompartilhada(ServidorAtualizacoes);
        break;
    case lblTesteConfiguracoes01:
        if (texto == falhaDaPasta(ServidorConfiguracoes))
            return pastaCompartilhada(ServidorConfiguracoes);
        break;
    case lblTesteConfiguracoes02:
        if (texto == QStringLiteral("Arquivos de configuração ausentes ou inacessíveis"))
            return QStringLiteral("Use o menu \"Configurações\" para exportar as configurações e o banco de frases para a RAIZ da pasta.");
        break;
    case lblTesteAtualizacao03:
        break;
    }
    return {};
}
