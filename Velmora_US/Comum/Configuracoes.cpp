/*
 * Turns settings files into global texts and a read-only snapshot, and writes changed settings
 * back. One compile-time table ties a key to its file, section, default and, where there is one,
 * its global, and the readers and writers work from its rows. A read goes from file to check to
 * global, then derived values are computed, and publicar copies the result into a snapshot that is
 * swapped under a mutex. Writes go the other way: new file contents are gathered in one
 * GravacaoUnica, executed together and logged only afterwards. Writing changes neither the globals
 * nor the snapshot, so a caller that needs them current must read and publish again.
 */
#include "Configuracoes.h"

#include "ArquivosDeAtualizacao.h"
#include "Dialogos.h"
#include "EntradasPorCaminho.h"
#include "GravacaoUnica.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"
#include "TntLXCryptoUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMap>
#include <QMutex>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

// These globals hold the texts as they were read, switches included, so code compares them with
// "true" or "false" and not as booleans. They are empty until the first read and again after
// reiniciar; the defaults arrive only through a read.
QString NomeDaFonte, EspacamentoEntreLinhas, TamanhoDaFonte, NomeDaFonteTitulo, TamanhoDaFonteTitulo, ConclusaoPreferida, ConclusaoMaiusculas,
    ConclusaoNegrito, TextoDaConclusaoEmNegrito, TextoDaConclusaoEmMaiusculas, TituloCentralizado, TituloNegrito, TituloItalico, TituloSublinhado,
    TituloMaiusculas, LaudoEmItalico, ConclusaoDoisPontos, Conclusao_dentro_de_Tabela, TerminologiaPreferidaEcogenicidade, CorDaConclusaoEmRGB,
    CorDoLaudoEmRGB, CorDoTituloEmRGB, IniciarParagrafosComTab, CopiarEmHTML, CodificacaoHTML, PreVizualizarLaudo, UnidadeAUsarNosFormularios,
    UnidadeAUsarParaVolumes, TextoJustificado, AtivarRodaDoMouseNosControlesNumericos, UsarRTFLineAoInvesDePar, VelmoraEmModoParalelo,
    ConfigReiniciarFormulario, Inserir_Tags_no_Laudo, AssinaturaIncluir, MedicoSelecionadoIndex, FraseAssinatura;
// Page measures stay as text, and their defaults use a decimal comma, such as "29,7".
// Instantaneo::numero is the way here to get a number from them.
QString InserirCabecalhosNosLaudos, ExibirPreviaDeImpressao, OrganizacaoDePastas, FormatoNomeDoArquivoDeLaudo, SolicitarIdentificador,
    PastaDefaultParaGravacaoDeLaudos, Margem_Esquerda_Padrao, Margem_Direita_Padrao, Margem_Inferior_Padrao, Margem_Superior_Padrao,
    Largura_de_Pagina_Padrao, Altura_de_Pagina_Padrao, Margem_de_Cabecalho_Padrao, Margem_de_Rodape_Padrao, FormatoDeArquivoDosLaudos;
QString ServidorAtualizacoes, ServidorConfiguracoes, RestringirConfiguracoesAoUsuarioVelmora, RestringirConfiguracoesAosAdminstradores;
QString AtivarAtualizacoesAutomaticas_do_Aplicativo;
// Two readers write AtualizacaoAutomaticas_de_Configuracoes: RestauraConfiguracoesLocais loads it
// from the local file, and Le_Configuracoes_do_Arquivo_INI may turn it on from the shared one. The
// one that runs last decides, so the shared "true" survives only when the local read comes first.
QString AtualizacaoAutomaticas_de_Configuracoes, LembrarTamanhoDaJanela, Imprimir_com_modo_alternativo, Ultimo_Servidor_de_Configuracoes_Valido;
QString Lista_de_Abas_Ocultas;

// Millimetre values until the first read, so that nothing divides by zero before it.
double Indice_de_Divisao_mm_ou_cm = 10.0;
// A volume multiplies three lengths, so its divisor is the cube of 10: 20 x 30 x 40 mm gives
// 24000, and 24000 / 1000 is 24 cm3.
int Indice_de_Divisao_mm_ou_cm_para_volumes = 1000;
// The square of 10, where the length divisor is 10 and the volume divisor is 1000.
int Indice_de_Divisao_mm_ou_cm_para_indice_esplenico = 100;
int Indice_de_Reinicializacao_de_Valores_mm_ou_cm = 10;
// RTF control words: \qc centres a paragraph, \qj justifies it and \ql aligns it to the left. The
// starting values match what an absent file would give, since both switches default to "true".
QString Alinhamento_do_Titulo = QStringLiteral("\\qc");
QString Alinhamento_do_Texto = QStringLiteral("\\qj");

namespace Configuracoes {

namespace {

// Section names are plain character pointers because the table below is constexpr, which a QString
// member would not allow.
constexpr const char *kGerais = "ConfiguracoesGerais";
constexpr const char *kEditor = "ConfiguracoesEditorDeLaudos";
constexpr const char *kInternet = "ConfiguracoesInternet";
constexpr const char *kAvancadas = "ConfiguracoesAvancadas";
constexpr const char *kLocais = "ConfiguracoesLocais";
constexpr const char *kAbas = "Configuracoes_Abas";

// Computed on demand, because the path is known only at run time and the constexpr table can hold
// no more than a pointer to this function.
QString pastaPadraoDosLaudos()
{
    return DescobrePastaDoSistema(CSIDL_COMMON_DOCUMENTS) + QStringLiteral("/Velmora");
}

using A = Arquivo;
using C = Chave;
// clang-format off
#define VELMORA_ITEM(arquivo, secao, chave, padrao, global) Item{C::chave, A::arquivo, secao, #chave, padrao, nullptr, global}

// The macro uses the key's identifier also as the name stored in the file, so renaming an enum
// value makes existing files lose that setting. A row with nullptr as its global keeps its text
// only in g_lidos and must not be passed to Leitor::carregar. A new setting needs its enum value
// and its row at the same position.
constexpr std::array<Item, kQuantidadeDeChaves> kTabela = {{
    VELMORA_ITEM(Configuracoes, kGerais, NomeDaFonte, "Calibri", &::NomeDaFonte),
    VELMORA_ITEM(Configuracoes, kGerais, EspacamentoEntreLinhas, "276", &::EspacamentoEntreLinhas),
    VELMORA_ITEM(Configuracoes, kGerais, TamanhoDaFonte, "12", &::TamanhoDaFonte),
    VELMORA_ITEM(Configuracoes, kGerais, NomeDaFonteTitulo, "Calibri", &::NomeDaFonteTitulo),
    VELMORA_ITEM(Configuracoes, kGerais, TamanhoDaFonteTitulo, "12", &::TamanhoDaFonteTitulo),
    VELMORA_ITEM(Configuracoes, kGerais, ConclusaoPreferida, "Conclusão", &::ConclusaoPreferida),
    VELMORA_ITEM(Configuracoes, kGerais, ConclusaoMaiusculas, "true", &::ConclusaoMaiusculas),
    VELMORA_ITEM(Configuracoes, kGerais, ConclusaoNegrito, "true", &::ConclusaoNegrito),
    VELMORA_ITEM(Configuracoes, kGerais, TextoDaConclusaoEmNegrito, "false", &::TextoDaConclusaoEmNegrito),
    VELMORA_ITEM(Configuracoes, kGerais, TextoDaConclusaoEmMaiusculas, "false", &::TextoDaConclusaoEmMaiusculas),
    VELMORA_ITEM(Configuracoes, kGerais, TituloCentralizado, "true", &::TituloCentralizado),
    VELMORA_ITEM(Configuracoes, kGerais, TituloNegrito, "true", &::TituloNegrito),
    VELMORA_ITEM(Configuracoes, kGerais, TituloItalico, "false", &::TituloItalico),
    VELMORA_ITEM(Configuracoes, kGerais, TituloSublinhado, "false", &::TituloSublinhado),
    VELMORA_ITEM(Configuracoes, kGerais, TituloMaiusculas, "true", &::TituloMaiusculas),
    VELMORA_ITEM(Configuracoes, kGerais, LaudoEmItalico, "false", &::LaudoEmItalico),
    VELMORA_ITEM(Configuracoes, kGerais, ConclusaoDoisPontos, "true", &::ConclusaoDoisPontos),
    VELMORA_ITEM(Configuracoes, kGerais, Conclusao_dentro_de_Tabela, "false", &::Conclusao_dentro_de_Tabela),
    VELMORA_ITEM(Configuracoes, kGerais, TerminologiaPreferidaEcogenicidade, "anecogênico", &::TerminologiaPreferidaEcogenicidade),
    VELMORA_ITEM(Configuracoes, kGerais, CorDaConclusaoEmRGB, "0", &::CorDaConclusaoEmRGB),
    VELMORA_ITEM(Configuracoes, kGerais, CorDoLaudoEmRGB, "0", &::CorDoLaudoEmRGB),
    VELMORA_ITEM(Configuracoes, kGerais, CorDoTituloEmRGB, "0", &::CorDoTituloEmRGB),
    VELMORA_ITEM(Configuracoes, kGerais, IniciarParagrafosComTab, "false", &::IniciarParagrafosComTab),
    VELMORA_ITEM(Configuracoes, kGerais, CopiarEmHTML, "false", &::CopiarEmHTML),
    VELMORA_ITEM(Configuracoes, kGerais, CodificacaoHTML, "Unicode", &::CodificacaoHTML),
    VELMORA_ITEM(Configuracoes, kGerais, PreVizualizarLaudo, "true", &::PreVizualizarLaudo),
    VELMORA_ITEM(Configuracoes, kGerais, UnidadeAUsarNosFormularios, "mm", &::UnidadeAUsarNosFormularios),
    VELMORA_ITEM(Configuracoes, kGerais, UnidadeAUsarParaVolumes, "cm3", &::UnidadeAUsarParaVolumes),
    VELMORA_ITEM(Configuracoes, kGerais, TextoJustificado, "true", &::TextoJustificado),
    VELMORA_ITEM(Configuracoes, kGerais, AtivarRodaDoMouseNosControlesNumericos, "false", &::AtivarRodaDoMouseNosControlesNumericos),
    VELMORA_ITEM(Configuracoes, kGerais, UsarRTFLineAoInvesDePar, "false", &::UsarRTFLineAoInvesDePar),
    VELMORA_ITEM(Configuracoes, kGerais, VelmoraEmModoParalelo, "true", &::VelmoraEmModoParalelo),
    VELMORA_ITEM(Configuracoes, kGerais, ConfigReiniciarFormulario, "manual", &::ConfigReiniciarFormulario),
    VELMORA_ITEM(Configuracoes, kGerais, Inserir_Tags_no_Laudo, "false", &::Inserir_Tags_no_Laudo),
    VELMORA_ITEM(Configuracoes, kGerais, AssinaturaIncluir, "false", &::AssinaturaIncluir),
    VELMORA_ITEM(Configuracoes, kGerais, MedicoSelecionadoIndex, "-1", &::MedicoSelecionadoIndex),
    VELMORA_ITEM(Configuracoes, kGerais, FraseAssinatura, "Médico responsável:", &::FraseAssinatura),

    VELMORA_ITEM(Configuracoes, kEditor, InserirCabecalhosNosLaudos, "false", &::InserirCabecalhosNosLaudos),
    VELMORA_ITEM(Configuracoes, kEditor, ExibirPreviaDeImpressao, "true", &::ExibirPreviaDeImpressao),
    VELMORA_ITEM(Configuracoes, kEditor, OrganizacaoDePastas, "1", &::OrganizacaoDePastas),
    VELMORA_ITEM(Configuracoes, kEditor, FormatoNomeDoArquivoDeLaudo, "data_titulo", &::FormatoNomeDoArquivoDeLaudo),
    VELMORA_ITEM(Configuracoes, kEditor, SolicitarIdentificador, "sim_no_final", &::SolicitarIdentificador),
    Item{C::PastaDefaultParaGravacaoDeLaudos, A::Configuracoes, kEditor, "PastaDefaultParaGravacaoDeLaudos", "",
         &pastaPadraoDosLaudos, &::PastaDefaultParaGravacaoDeLaudos},
    VELMORA_ITEM(Configuracoes, kEditor, Margem_Esquerda_Padrao, "3,0", &::Margem_Esquerda_Padrao),
    VELMORA_ITEM(Configuracoes, kEditor, Margem_Direita_Padrao, "3,0", &::Margem_Direita_Padrao),
    VELMORA_ITEM(Configuracoes, kEditor, Margem_Inferior_Padrao, "2,5", &::Margem_Inferior_Padrao),
    VELMORA_ITEM(Configuracoes, kEditor, Margem_Superior_Padrao, "2,5", &::Margem_Superior_Padrao),
    VELMORA_ITEM(Configuracoes, kEditor, Largura_de_Pagina_Padrao, "21", &::Largura_de_Pagina_Padrao),
    VELMORA_ITEM(Configuracoes, kEditor, Altura_de_Pagina_Padrao, "29,7", &::Altura_de_Pagina_Padrao),
    VELMORA_ITEM(Configuracoes, kEditor, Margem_de_Cabecalho_Padrao, "1,25", &::Margem_de_Cabecalho_Padrao),
    VELMORA_ITEM(Configuracoes, kEditor, Margem_de_Rodape_Padrao, "1,25", &::Margem_de_Rodape_Padrao),
    VELMORA_ITEM(Configuracoes, kEditor, FormatoDeArquivoDosLaudos, "rtf", &::FormatoDeArquivoDosLaudos),

    VELMORA_ITEM(Configuracoes, kInternet, Usar_Servidor_Proxy, "auto", &::Usar_Servidor_Proxy),
    VELMORA_ITEM(Configuracoes, kInternet, TipoDeProxy, "HTTP Proxy", &::TipoDeProxy),
    VELMORA_ITEM(Configuracoes, kInternet, EnderecoDoServidorProxy, "", &::EnderecoDoServidorProxy),
    VELMORA_ITEM(Configuracoes, kInternet, Porta_do_Servidor_Proxy, "", &::Porta_do_Servidor_Proxy),
    VELMORA_ITEM(Configuracoes, kInternet, UsuarioDoServidorProxy, "", nullptr),
    VELMORA_ITEM(Configuracoes, kInternet, Usuario_Do_Servidor_Proxy, "", nullptr),
    VELMORA_ITEM(Configuracoes, kInternet, SenhaDoServidorProxy, "", nullptr),
    VELMORA_ITEM(Configuracoes, kInternet, Senha_Do_Servidor_Proxy, "", nullptr),

    VELMORA_ITEM(Configuracoes, kAvancadas, ServidorAtualizacoes, "", &::ServidorAtualizacoes),
    VELMORA_ITEM(Configuracoes, kAvancadas, ServidorConfiguracoes, "", &::ServidorConfiguracoes),
    VELMORA_ITEM(Configuracoes, kAvancadas, RestringirConfiguracoesAoUsuarioVelmora, "false", &::RestringirConfiguracoesAoUsuarioVelmora),
    VELMORA_ITEM(Configuracoes, kAvancadas, RestringirConfiguracoesAosAdminstradores, "false", &::RestringirConfiguracoesAosAdminstradores),
    VELMORA_ITEM(Configuracoes, kAvancadas, AtivarAtualizacoesAutomaticas_de_Configuracoes, "false", nullptr),

    VELMORA_ITEM(Atualizacao, kAvancadas, AtivarAtualizacoesAutomaticas_do_Aplicativo, "true", &::AtivarAtualizacoesAutomaticas_do_Aplicativo),

    VELMORA_ITEM(Local, kLocais, AtualizacaoAutomaticas_de_Configuracoes, "false", &::AtualizacaoAutomaticas_de_Configuracoes),
    VELMORA_ITEM(Local, kLocais, LembrarTamanhoDaJanela, "true", &::LembrarTamanhoDaJanela),
    VELMORA_ITEM(Local, kLocais, Imprimir_com_modo_alternativo, "false", &::Imprimir_com_modo_alternativo),
    VELMORA_ITEM(Local, kLocais, Ultimo_Servidor_de_Configuracoes_Valido, "", &::Ultimo_Servidor_de_Configuracoes_Valido),
    VELMORA_ITEM(Local, kLocais, ResolucaoX, "", nullptr),
    VELMORA_ITEM(Local, kLocais, ResolucaoY, "", nullptr),

    VELMORA_ITEM(Abas, kAbas, Abas_Ocultas, "", &::Lista_de_Abas_Ocultas),
}};
// clang-format on

// The table is indexed by the key enum: its rows must stand in the enum's order.
constexpr bool tabelaNaOrdemDasChaves()
{
    // Swapping two rows, or leaving one out in the middle, gives some index i a key other than
    // Chave(i) and stops the build through the static_assert below.
    for (size_t i = 0; i < kTabela.size(); ++i)
        if (kTabela[i].chave != Chave(i))
            return false;
    return true;
}
static_assert(tabelaNaOrdemDasChaves(), "the rows of kTabela must follow the order of Configuracoes::Chave");
#undef VELMORA_ITEM

// The order in which the general section is read; the alignment words follow their switches.
// clang-format off
const Chave kOrdemDosGerais[] = {
    C::NomeDaFonte, C::EspacamentoEntreLinhas, C::TamanhoDaFonte, C::NomeDaFonteTitulo, C::TamanhoDaFonteTitulo,
    C::ConclusaoPreferida, C::ConclusaoMaiusculas, C::ConclusaoNegrito, C::TextoDaConclusaoEmNegrito,
    C::TextoDaConclusaoEmMaiusculas, C::TituloCentralizado, C::TituloNegrito, C::TituloItalico, C::TituloSublinhado,
    C::TituloMaiusculas, C::LaudoEmItalico, C::ConclusaoDoisPontos, C::Conclusao_dentro_de_Tabela,
    C::TerminologiaPreferidaEcogenicidade, C::CorDaConclusaoEmRGB, C::CorDoLaudoEmRGB, C::CorDoTituloEmRGB,
    C::AssinaturaIncluir, C::MedicoSelecionadoIndex, C::FraseAssinatura, C::IniciarParagrafosComTab, C::CopiarEmHTML,
    C::CodificacaoHTML, C::PreVizualizarLaudo, C::UnidadeAUsarNosFormularios, C::UnidadeAUsarParaVolumes,
    C::TextoJustificado, C::AtivarRodaDoMouseNosControlesNumericos, C::UsarRTFLineAoInvesDePar,
    C::VelmoraEmModoParalelo,
};
const Chave kOrdemDoEditor[] = {
    C::InserirCabecalhosNosLaudos, C::ExibirPreviaDeImpressao, C::OrganizacaoDePastas, C::FormatoNomeDoArquivoDeLaudo,
    C::SolicitarIdentificador, C::PastaDefaultParaGravacaoDeLaudos, C::Margem_Esquerda_Padrao, C::Margem_Direita_Padrao,
    C::Margem_Inferior_Padrao, C::Margem_Superior_Padrao, C::Largura_de_Pagina_Padrao, C::Altura_de_Pagina_Padrao,
    C::Margem_de_Cabecalho_Padrao, C::Margem_de_Rodape_Padrao, C::FormatoDeArquivoDosLaudos,
};
// clang-format on

const QString kTrue = QStringLiteral("true");
// Stored in both ResolucaoX and ResolucaoY in place of numbers when the window is maximized.
const QString kMaximizado = QStringLiteral("maximizado");

// Empty means that no name was set and nomeBaseDoPrograma derives one from the executable.
QString g_nomeBase;
// The texts last read from the files, for the keys without a global of their own.
std::array<QString, kQuantidadeDeChaves> g_lidos;

// Guards only the pointer g_instantaneo. The globals and g_lidos are outside it, so code on other
// threads should take its values from instantaneo().
QMutex g_travaDoInstantaneo;
// Null until the first publicar or instantaneo call. A published snapshot is const and is replaced
// whole, so a reader never sees it half filled.
std::shared_ptr<const Instantaneo> g_instantaneo;

BuscaDeProxy &buscaDeProxy()
{
    // Built on first use, so the order in which global objects are initialized does not matter.
    // Setting, calling and clearing the lookup all go through this one object.
    static BuscaDeProxy b;
    return b;
}

// A settings file opened for reading; an existing file that cannot be read is logged and reads
// as missing, so its defaults apply.
class Leitor
{
public:
    explicit Leitor(Arquivo arquivo)
        : m_ini(caminhoDoArquivo(arquivo))
    {
        // A file that is merely absent is not logged; only one that is there and could not be
        // loaded gets the message.
        if (!m_ini.existia() && TextoArquivo::existe(m_ini.FileName()))
            Alimenta_Log(QStringLiteral("Erro: ") + m_ini.LastError());
    }
    // Reads one key, replaces a refused text by the default, and remembers the outcome. A missing
    // key also yields the default, so callers need not tell the two cases apart.
    QString ler(Chave chave) const
    {
        const Item &i = item(chave);
        QString v = m_ini.ReadString(i.secaoTexto(), i.nomeTexto(), i.padrao());
        QString motivo;
        // For example, EspacamentoEntreLinhas stored as "1,5" is logged and read as "276". The
        // file keeps the refused text, so the message returns at the next read until the setting
        // is saved again.
        if (!aceitoNoLaudo(chave, v, &motivo)) {
            Alimenta_Log(QStringLiteral("Erro: o valor \"%1\" de %2 em %3 %4; usado o padrão \"%5\"")
                             .arg(v, i.nomeTexto(), m_ini.FileName(), motivo, i.padrao()));
            v = i.padrao();
        }
        // Remembered for every key that passes here, though publicar uses this copy only for keys
        // without a global. The check comes first, so a refused text never gets in.
        g_lidos[size_t(chave)] = v;
        return v;
    }
    // Reads a key into its global.
    void carregar(Chave chave) const { *item(chave).global = ler(chave); }

private:
    TIniFile m_ini;
};

// The user name or the password: the older stored form wins while it is there.
QString lerCredencial(const Leitor &ini, Chave antiga, Chave atual, const QString &descricao)
{
    // Both forms are read even when the first will win, so that g_lidos, and from it the snapshot,
    // has the stored text of each. Those texts are still encrypted; the readable values travel
    // separately in usuarioDoProxy and senhaDoProxy.
    const QString formaAntiga = ini.ler(antiga);
    const QString formaAtual = ini.ler(atual);
    if (!formaAntiga.isEmpty()) {
        // A failure here ends with an empty credential and does not fall back to the newer form,
        // which may hold another value.
        try {
            return Decripta_Dados_em_Geral(formaAntiga);
        } catch (const EVelmora &e) {
            Alimenta_Log(QStringLiteral("Erro: não foi possível decifrar %1 guardado em %2 (%3); fica vazio")
                             .arg(descricao, item(antiga).nomeTexto(), e.mensagem()));
            return {};
        }
    }
    // An empty stored text means that no credential was set. It is not a decryption error and must
    // not be logged as one; cifrarCredencial keeps to the same convention.
    if (formaAtual.isEmpty())
        return {};
    bool ok = false;
    const QString claro = CrossLanguageDecrypt(formaAtual, Frase_Secreta_das_Credenciais(), &ok);
    if (!ok)
        Alimenta_Log(QStringLiteral("Erro: não foi possível decifrar %1 guardado em %2; fica vazio").arg(descricao, item(atual).nomeTexto()));
    return claro;
}

// Must run after UnidadeAUsarNosFormularios is loaded and before publicar copies the results.
// Anything but exactly "cm", an empty text included, counts as millimetres.
void recalcularDerivados()
{
    const bool cm = UnidadeAUsarNosFormularios == QLatin1String("cm");
    // Lengths typed in centimetres need no conversion, so the divisor is 1; 35 mm divided by 10
    // gives 3.5 cm.
    Indice_de_Divisao_mm_ou_cm = cm ? 1.0 : 10.0;
    Indice_de_Divisao_mm_ou_cm_para_volumes = cm ? 1 : 1000;
    Indice_de_Divisao_mm_ou_cm_para_indice_esplenico = cm ? 1 : 100;
    Indice_de_Reinicializacao_de_Valores_mm_ou_cm = cm ? 1 : 10;
}

// Writes to valor only on success, which lets a caller put its default there first and ignore the
// result. The texts "", "abc", "0", "-5" and a number too large for int all leave it untouched.
bool inteiroPositivo(const QString &texto, int *valor)
{
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok || v <= 0)
        return false;
    *valor = v;
    return true;
}

} // namespace

// The settings that the report's RTF takes as they are stored (the font names of the font table,
// the number after "\sl"): a value that would end or open an RTF group or word there is refused.
bool aceitoNoLaudo(Chave chave, const QString &valor, QString *motivo)
{
    // Stands in for a null motivo, so that the refusals below can write their reason without
    // testing the pointer each time.
    QString semMotivo;
    if (!motivo)
        motivo = &semMotivo;
    switch (chave) {
    case Chave::NomeDaFonte:
    case Chave::NomeDaFonteTitulo:
        // A semicolon ends a name in the RTF font table, and a backslash or brace starts a control
        // word or changes the group. "Arial;" is therefore refused, while "Times New Roman"
        // passes. An empty name passes too, because the loop has nothing to refuse; fonteConhecida
        // tests for that itself.
        for (const QChar c : valor) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char(';') || c.unicode() < 0x20) {
                *motivo = QStringLiteral("não é um nome de fonte válido");
                return false;
            }
        }
        return true;
    case Chave::EspacamentoEntreLinhas: {
        // Accepts "276" and "-240" but not "1,5" or "123456". The limit of five digits keeps an
        // accepted value well within an int. The expression is static, so it is built once.
        static const QRegularExpression inteiro(QStringLiteral("^-?\\d{1,5}$"));
        if (valor.isEmpty() || inteiro.match(valor).hasMatch())
            return true;
        *motivo = QStringLiteral("não é um número inteiro");
        return false;
    }
    // Other settings are not checked here, so a new one that goes into the RTF as stored needs its
    // own case above.
    default:
        return true;
    }
}

QString Item::padrao() const
{
    // The function wins over the fixed text when a row has both. Fixed texts are decoded as UTF-8
    // because some carry accents, such as "Conclusão".
    return padraoCalculado ? padraoCalculado() : QString::fromUtf8(padraoFixo);
}

const std::array<Item, kQuantidadeDeChaves> &tabela()
{
    return kTabela;
}

const Item &item(Chave chave)
{
    // Indexes without a bounds check. It returns the right row because the static_assert proves
    // that row i holds Chave(i).
    return kTabela[size_t(chave)];
}

QString padrao(Chave chave)
{
    return item(chave).padrao();
}

// Gives the name from which the main settings file and the update file are named: first the one
// set by hand, then the executable's, then a fixed one.
QString nomeBaseDoPrograma()
{
    if (!g_nomeBase.isEmpty())
        return g_nomeBase;
    // applicationFilePath needs an application object, so before one exists the fixed name below
    // is used. The result can therefore differ between a call made before that point and one made
    // after it.
    if (QCoreApplication::instance()) {
        // completeBaseName drops only the last suffix: "Velmora_US.exe" gives "Velmora_US", and
        // "a.b.exe" gives "a.b".
        const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!nome.isEmpty())
            return nome;
    }
    return QStringLiteral("Velmora_US");
}

// Takes effect at the next path lookup, since paths are not cached. Set it before the first read,
// or the values loaded so far will come from another file. An empty name returns to the
// executable's.
void definirNomeBaseDoPrograma(const QString &nome)
{
    g_nomeBase = nome;
}

// Only the main and update files follow the program's name; "local.cfg" and "abas.ini" are the
// same for whatever name is set.
QString nomeDoArquivo(Arquivo arquivo)
{
    switch (arquivo) {
    case Arquivo::Configuracoes:
        return nomeBaseDoPrograma() + QStringLiteral(".ini");
    case Arquivo::Atualizacao:
        return ArquivosDeAtualizacao::chaveDeAtualizacao(nomeBaseDoPrograma());
    case Arquivo::Local:
        return QStringLiteral("local.cfg");
    case Arquivo::Abas:
        return QStringLiteral("abas.ini");
    }
    // Reached only with a value outside the enum. Each enumerator has its case above and there is
    // no default, so a compiler can warn when a new one is left out.
    return {};
}

QString caminhoDoArquivo(Arquivo arquivo)
{
    // The file name is appended directly, so the folder must come with its trailing separator.
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + nomeDoArquivo(arquivo));
}

// Reads the file anew at each call and leaves the globals, g_lidos and the snapshot alone. Unlike
// Leitor::ler it does not apply aceitoNoLaudo, so a text bound for the report must be checked by
// the caller.
QString ler(Chave chave)
{
    const Item &i = item(chave);
    return TIniFile(caminhoDoArquivo(i.arquivo)).ReadString(i.secaoTexto(), i.nomeTexto(), i.padrao());
}

bool gravar(Chave chave, const QString &valor, QString *erro)
{
    // Goes through the list form, so that a single key gets the same checks and the same log entry
    // as a group.
    return gravar(QList<std::pair<Chave, QString>>{{chave, valor}}, erro);
}

// Prepares every file before any is written, so a failure while preparing leaves them all as they
// were.
bool gravar(const QList<std::pair<Chave, QString>> &valores, QString *erro)
{
    TextoArquivo::GravacaoUnica gravacao(Descobre_Pasta_de_Configuracoes());
    GravacaoDeChaves registro;
    if (!prepararGravacao(gravacao, valores, erro, &registro) || !gravacao.executar(erro))
        return false;
    registro.aposGravar();
    return true;
}

// Adds the new contents of each affected file to gravacao without writing them, so a caller can
// join these settings with other files in one operation. The caller then runs executar and, if
// that succeeds, registro's aposGravar. After a false result gravacao may already hold some of the
// files, so it must not be executed.
bool prepararGravacao(TextoArquivo::GravacaoUnica &gravacao, const QList<std::pair<Chave, QString>> &valores, QString *erro,
                      GravacaoDeChaves *registro)
{
    // Each file once, in the order its first key comes.
    QList<Arquivo> ordem;
    // Grouped so that a file is opened and added once with all its keys; adding it once per key
    // would give several versions of the same file, each with a single change. A key given twice
    // is written twice in order, and the later value stays.
    QMap<int, QList<std::pair<Chave, QString>>> porArquivo;
    for (const auto &v : valores) {
        const Arquivo a = item(v.first).arquivo;
        if (!ordem.contains(a))
            ordem.append(a);
        porArquivo[int(a)].append(v);
    }
    for (const Arquivo a : std::as_const(ordem)) {
        TIniFile ini(caminhoDoArquivo(a));
        // Checked before anything is changed in memory, so that the reason reaches the caller
        // instead of a failure halfway through.
        if (!ini.podeGravar()) {
            if (erro)
                *erro = ini.LastError();
            return false;
        }
        QString texto;
        {
            TIniFile::Lote lote(ini);
            for (const auto &[chave, valor] : porArquivo.value(int(a))) {
                const Item &i = item(chave);
                // For a key that is not protected, antes is made equal to valor, so the comparison
                // below never records it. For a protected one the stored text is read before
                // WriteString replaces it, with the default standing in when the key is absent.
                // Changing RestringirConfiguracoesAoUsuarioVelmora from its default to "true"
                // records "false" -> "true".
                const QString antes = protegida(chave) ? ini.ReadString(i.secaoTexto(), i.nomeTexto(), i.padrao()) : valor;
                if (antes != valor && registro)
                    registro->alteradas.append(QStringLiteral("%1: \"%2\" -> \"%3\"").arg(i.nomeTexto(), antes, valor));
                ini.WriteString(i.secaoTexto(), i.nomeTexto(), valor);
            }
            // The text must be taken while it still holds the new values, before the next call
            // discards them.
            texto = ini.texto();
            // Written by gravacao, not when the batch closes.
            ini.DescartarAlteracoes();
        }
        if (!gravacao.acrescentar(ini.FileName(), texto.toUtf8(), erro, ini.afastarPara(), TextoArquivo::Limite::kTexto))
            return false;
    }
    return true;
}

// Call only after executar has succeeded, otherwise the log would report changes that never
// reached the disk.
void GravacaoDeChaves::aposGravar() const
{
    for (const QString &a : alteradas)
        Alimenta_Log(QStringLiteral("Configuração alterada: ") + a);
}

// Names the keys whose changes prepararGravacao records with old and new value. Credentials are
// not among them and must stay out, since their texts would then go to the log.
bool protegida(Chave chave)
{
    switch (chave) {
    case Chave::ServidorAtualizacoes:
    case Chave::ServidorConfiguracoes:
    case Chave::RestringirConfiguracoesAoUsuarioVelmora:
    case Chave::RestringirConfiguracoesAosAdminstradores:
    case Chave::AtivarAtualizacoesAutomaticas_de_Configuracoes:
    case Chave::AtivarAtualizacoesAutomaticas_do_Aplicativo:
        return true;
    default:
        return false;
    }
}

// Produces the newer stored form, which lerCredencial decrypts with the same phrase. An empty text
// stays empty, which is how the reader recognizes that nothing was set.
QString cifrarCredencial(const QString &claro)
{
    return claro.isEmpty() ? QString() : CrossLanguageEncrypt(claro, Frase_Secreta_das_Credenciais());
}

// Changes the file it is given, so it must receive a copy and not the settings in use.
bool tirarCredenciais(const QString &copiaDoArquivo, QString *erro)
{
    TIniFile ini(copiaDoArquivo);
    // A file that could not be loaded is an error here: there is nothing from which to delete, and
    // reporting success would say that the credentials are gone.
    if (!ini.existia()) {
        if (erro)
            *erro = ini.LastError();
        return false;
    }
    {
        // The inner scope groups the four deletions and closes the batch before UpdateFile is
        // asked for the result.
        TIniFile::Lote lote(ini);
        // Both stored forms go, since lerCredencial accepts either of them.
        for (Chave c : {Chave::UsuarioDoServidorProxy, Chave::Usuario_Do_Servidor_Proxy, Chave::SenhaDoServidorProxy, Chave::Senha_Do_Servidor_Proxy})
            ini.DeleteKey(item(c).secaoTexto(), item(c).nomeTexto());
    }
    if (ini.UpdateFile())
        return true;
    if (erro)
        *erro = ini.LastError();
    return false;
}

bool Instantaneo::ligada(Chave chave) const
{
    // Only the exact text "true" counts as on; an empty text or "True" reads as off.
    return valor(chave) == kTrue;
}

double Instantaneo::numero(Chave chave) const
{
    // Tries the stored text first and the key's default second, so a margin stored as "abc" falls
    // back to its "3,0" and not to zero.
    for (const QString &texto : {valor(chave), padrao(chave)}) {
        try {
            return StrToFloat_Universal(texto);
        } catch (const EVelmora &) {
        }
    }
    // Reached only when neither text converts, so a caller that divides by the result has to allow
    // for zero.
    return 0.0;
}

// The caller gets its own share of the snapshot and can go on using it after a later publicar
// replaces it. Code that needs several settings to agree should take one snapshot and read them
// all from it.
std::shared_ptr<const Instantaneo> instantaneo()
{
    QMutexLocker trava(&g_travaDoInstantaneo);
    // Before the first publicar the caller gets a snapshot and not null, but its texts are empty
    // and not the defaults of the table.
    if (!g_instantaneo) {
        auto vazio = std::make_shared<Instantaneo>();
        vazio->Alinhamento_do_Titulo = QStringLiteral("\\qc");
        vazio->Alinhamento_do_Texto = QStringLiteral("\\qj");
        g_instantaneo = std::move(vazio);
    }
    return g_instantaneo;
}

// Run after any change to the globals that other code must see. The copy is made before the lock
// is taken, so readers wait only for the pointer swap.
void publicar()
{
    auto novo = std::make_shared<Instantaneo>();
    // The global wins where there is one, since it may have been changed after reading, as the
    // proxy address is in "auto" mode.
    for (const Item &i : kTabela)
        novo->valores[size_t(i.chave)] = i.global ? *i.global : g_lidos[size_t(i.chave)];
    novo->usuarioDoProxy = ::Usuario_Do_Servidor_Proxy;
    novo->senhaDoProxy = ::Senha_Do_Servidor_Proxy;
    novo->Indice_de_Divisao_mm_ou_cm = ::Indice_de_Divisao_mm_ou_cm;
    novo->Indice_de_Divisao_mm_ou_cm_para_volumes = ::Indice_de_Divisao_mm_ou_cm_para_volumes;
    novo->Indice_de_Divisao_mm_ou_cm_para_indice_esplenico = ::Indice_de_Divisao_mm_ou_cm_para_indice_esplenico;
    novo->Indice_de_Reinicializacao_de_Valores_mm_ou_cm = ::Indice_de_Reinicializacao_de_Valores_mm_ou_cm;
    novo->Alinhamento_do_Titulo = ::Alinhamento_do_Titulo;
    novo->Alinhamento_do_Texto = ::Alinhamento_do_Texto;
    {
        // The scope ends the lock before the call below. QMutex is not recursive by default, so
        // asking for the snapshot while still holding it would block forever.
        QMutexLocker trava(&g_travaDoInstantaneo);
        g_instantaneo = std::move(novo);
    }
    // Comes after the swap, so that whatever it reads from instantaneo() is already the new state.
    Downloads::publicarConfiguracaoDeProxy();
}

// Replaces the system's proxy lookup for later calls of Obtem_Proxy_do_Sistema; an empty one
// brings the system's back.
void definirBuscaDeProxy(BuscaDeProxy busca)
{
    buscaDeProxy() = std::move(busca);
}

// Splits a proxy given as text into host and port, and writes the outputs only when it returns
// true. "maquina:3128" gives "maquina" and "3128"; plain "maquina" gives port 8080, and a socks
// scheme without a port gives 1080.
bool proxyDeTexto(const QString &texto, QString *endereco, QString *porta)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    // Without a scheme QUrl would take the part before the colon as one: "maquina:3128" would have
    // no host and be refused below.
    if (!t.contains(QStringLiteral("://")))
        t.prepend(QStringLiteral("http://"));
    const QUrl url(t);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // Qt's own reading of these variables assumes 8080 for an HTTP proxy and 1080 for SOCKS.
    const int padrao = url.scheme().startsWith(QLatin1String("socks")) ? 1080 : 8080;
    *endereco = url.host();
    *porta = QString::number(url.port(padrao));
    return true;
}

bool Obtem_Proxy_do_Sistema(QString *endereco, QString *porta)
{
    // A lookup that was set decides alone: when it finds nothing, the system and the environment
    // are not asked.
    if (buscaDeProxy())
        return buscaDeProxy()(endereco, porta);
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(QStringLiteral("http://www.example.com/"))));
    // Takes the first usable entry. Entries that mean a direct connection, or that name no host,
    // are passed over, and the environment is tried if none is left.
    for (const QNetworkProxy &p : proxies) {
        if ((p.type() == QNetworkProxy::HttpProxy || p.type() == QNetworkProxy::Socks5Proxy) && !p.hostName().isEmpty()) {
            *endereco = p.hostName();
            *porta = QString::number(p.port());
            return true;
        }
    }
    // Lower case goes before upper case, and http before https. An unset variable comes as an
    // empty text, which proxyDeTexto refuses, so the loop moves on to the next.
    for (const char *variavel : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"})
        if (proxyDeTexto(qEnvironmentVariable(variavel), endereco, porta))
            return true;
    return false;
}

bool fonteConhecida(const QString &familia)
{
    // clang-format off
    static const QStringList kFontesDoWindows = {
        QStringLiteral("Arial"), QStringLiteral("Arial Narrow"), QStringLiteral("Book Antiqua"), QStringLiteral("Calibri"),
        QStringLiteral("Cambria"), QStringLiteral("Candara"), QStringLiteral("Century Gothic"), QStringLiteral("Consolas"),
        QStringLiteral("Constantia"), QStringLiteral("Corbel"), QStringLiteral("Courier New"), QStringLiteral("Garamond"),
        QStringLiteral("Georgia"), QStringLiteral("Lucida Sans Unicode"), QStringLiteral("Palatino Linotype"),
        QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Times New Roman"), QStringLiteral("Trebuchet MS"),
        QStringLiteral("Verdana"),
    };
    // clang-format on
    const QString f = familia.trimmed();
    // A name in the list counts as known even where the font is not installed, since a report may
    // be opened on another machine. The list ignores case and is tried before the font database.
    // Empty names and those the RTF cannot take are refused first.
    return !f.isEmpty() && aceitoNoLaudo(Chave::NomeDaFonte, f) && (kFontesDoWindows.contains(f, Qt::CaseInsensitive) || QFontDatabase::hasFamily(f));
}

// Looks only at how the path begins and does not check that the folder exists.
// "\\servidor\laudos", "C:\Laudos" and "/mnt/laudos" pass; "C:/Laudos" and "Laudos" do not. Drive
// letters are accepted as well as network shares.
bool pastaDeRedeValida(const QString &pasta)
{
    return pasta.startsWith(QLatin1String("\\\\")) || pasta.mid(1, 2) == QLatin1String(":\\") || pasta.startsWith(QLatin1Char('/'));
}

// Loads the main, update and tab settings into the globals and publishes them. The window's
// settings come from RestauraConfiguracoesLocais.
void Le_Configuracoes_do_Arquivo_INI()
{
    {
        const Leitor ini(Arquivo::Configuracoes);
        for (Chave c : kOrdemDosGerais) {
            ini.carregar(c);
            if (c == Chave::TituloCentralizado)
                Alinhamento_do_Titulo = TituloCentralizado == QLatin1String("false") ? QStringLiteral("\\ql") : QStringLiteral("\\qc");
            else if (c == Chave::TextoJustificado)
                Alinhamento_do_Texto = TextoJustificado == QLatin1String("false") ? QStringLiteral("\\ql") : QStringLiteral("\\qj");
        }
        // Needs the unit loaded by the loop above; run earlier, it would use the unit of the
        // previous read.
        recalcularDerivados();

        // The refresh switch once lived in the shared settings; a set that still says "true" turns
        // the machine's own switch on, anything else leaves it alone.
        if (ini.ler(Chave::AtivarAtualizacoesAutomaticas_de_Configuracoes) == kTrue)
            AtualizacaoAutomaticas_de_Configuracoes = kTrue;

        // ConfigReiniciarFormulario and Inserir_Tags_no_Laudo belong to the general section but
        // are not in kOrdemDosGerais, so this is where they are loaded. A key left out of all
        // these lists would keep its global empty.
        for (Chave c :
             {Chave::ConfigReiniciarFormulario, Chave::ServidorAtualizacoes, Chave::ServidorConfiguracoes,
              Chave::RestringirConfiguracoesAoUsuarioVelmora, Chave::RestringirConfiguracoesAosAdminstradores, Chave::Inserir_Tags_no_Laudo})
            ini.carregar(c);
        for (Chave c : kOrdemDoEditor)
            ini.carregar(c);
        for (Chave c : {Chave::Usar_Servidor_Proxy, Chave::TipoDeProxy, Chave::EnderecoDoServidorProxy, Chave::Porta_do_Servidor_Proxy})
            ini.carregar(c);
        // Assigned directly because the value differs from the stored text: the rows of these keys
        // have no global, and carregar would have nowhere to write.
        Usuario_Do_Servidor_Proxy =
            lerCredencial(ini, Chave::UsuarioDoServidorProxy, Chave::Usuario_Do_Servidor_Proxy, QStringLiteral("o usuário do servidor proxy"));
        Senha_Do_Servidor_Proxy =
            lerCredencial(ini, Chave::SenhaDoServidorProxy, Chave::Senha_Do_Servidor_Proxy, QStringLiteral("o valor da senha do servidor proxy"));

        // Runs after the stored address and port are loaded, since it overrides them. A value
        // other than "auto" and "false" keeps them as stored. The user name and password stay
        // loaded in all cases.
        if (Usar_Servidor_Proxy == QLatin1String("auto")) {
            // The system's proxy replaces the stored one; none found leaves both empty.
            EnderecoDoServidorProxy.clear();
            Porta_do_Servidor_Proxy.clear();
            QString endereco, porta;
            if (Obtem_Proxy_do_Sistema(&endereco, &porta)) {
                EnderecoDoServidorProxy = endereco;
                Porta_do_Servidor_Proxy = porta;
            }
        } else if (Usar_Servidor_Proxy == QLatin1String("false")) {
            EnderecoDoServidorProxy.clear();
            Porta_do_Servidor_Proxy.clear();
        }
    }
    Leitor(Arquivo::Atualizacao).carregar(Chave::AtivarAtualizacoesAutomaticas_do_Aplicativo);
    Leitor(Arquivo::Abas).carregar(Chave::Abas_Ocultas);
    // Last, so that the snapshot includes the proxy found above and the two smaller files.
    publicar();
}

// Loads the machine's own settings and gives the window size to use. The caller's defaults stand
// for whatever is missing or unusable.
TamanhoDaJanela RestauraConfiguracoesLocais(int larguraPadrao, int alturaPadrao)
{
    TamanhoDaJanela t{false, larguraPadrao, alturaPadrao};
    try {
        const Leitor ini(Arquivo::Local);
        for (Chave c : {Chave::AtualizacaoAutomaticas_de_Configuracoes, Chave::LembrarTamanhoDaJanela, Chave::Imprimir_com_modo_alternativo,
                        Chave::Ultimo_Servidor_de_Configuracoes_Valido})
            ini.carregar(c);
        // With the switch off, the stored size is not even read and the defaults are returned.
        if (LembrarTamanhoDaJanela == kTrue) {
            const QString x = ini.ler(Chave::ResolucaoX);
            const QString y = ini.ler(Chave::ResolucaoY);
            // Both sides must hold the word. With only one, the window is not maximized: the word
            // fails as a number, that side keeps its default and the other may still use its own.
            if (x == kMaximizado && y == kMaximizado) {
                t.maximizada = true;
            } else {
                // A side that is not a usable size keeps its default.
                inteiroPositivo(x, &t.largura);
                inteiroPositivo(y, &t.altura);
            }
        }
    } catch (...) {
        // Drops a size that was only partly read, so the caller gets either a complete result or
        // the defaults. Globals loaded before the exception keep their new values.
        t = TamanhoDaJanela{false, larguraPadrao, alturaPadrao};
    }
    // Outside the try, so that the snapshot follows the globals after a failure too.
    publicar();
    return t;
}

// Pairs the current globals with the window's size, ready for gravar or prepararGravacao.
// RestauraConfiguracoesLocais should have run before, because globals that are still empty would
// be stored as empty texts.
QList<std::pair<Chave, QString>> valoresLocais(const TamanhoDaJanela &atual)
{
    // A maximized window stores the word on both sides, so its normal size is not kept and the
    // next start has the default size to go back to.
    const QString x = atual.maximizada ? kMaximizado : QString::number(atual.largura);
    const QString y = atual.maximizada ? kMaximizado : QString::number(atual.altura);
    return {{Chave::AtualizacaoAutomaticas_de_Configuracoes, AtualizacaoAutomaticas_de_Configuracoes},
            {Chave::LembrarTamanhoDaJanela, LembrarTamanhoDaJanela},
            {Chave::Imprimir_com_modo_alternativo, Imprimir_com_modo_alternativo},
            {Chave::Ultimo_Servidor_de_Configuracoes_Valido, Ultimo_Servidor_de_Configuracoes_Valido},
            {Chave::ResolucaoX, x},
            {Chave::ResolucaoY, y}};
}

bool GravaConfiguracoesLocais(const TamanhoDaJanela &atual, QString *erro)
{
    return gravar(valoresLocais(atual), erro);
}

// Fits a window into the free area of a screen and centres it there. A size of 800 x 600 in an
// area of 1920 x 1040 at 0,0 is placed at 560,220.
QRect Geometria_na_Tela(const QSize &tamanho, const QSize &minimo, const QRect &disponivel)
{
    const QSize limite = disponivel.isEmpty() ? QSize(kLadoMaximoSemTela, kLadoMaximoSemTela) : disponivel.size();
    // The minimum is applied last and so wins over the screen: a minimum of 800 in an area 640
    // wide gives 800.
    const int largura = std::max(minimo.width(), std::min(tamanho.width(), limite.width()));
    const int altura = std::max(minimo.height(), std::min(tamanho.height(), limite.height()));
    // Without a known area there is nothing to centre in, so the window starts at the origin.
    if (disponivel.isEmpty())
        return QRect(0, 0, largura, altura);
    // A window larger than the free area (its minimum size) starts at the area's top left corner.
    const int x = disponivel.x() + std::max(0, (disponivel.width() - largura) / 2);
    // The area's own offset is added because it need not start at zero, as with a task bar at the
    // top or a second screen. Without the max, a window taller than the area would get a negative
    // offset and lose its title bar above the edge.
    const int y = disponivel.y() + std::max(0, (disponivel.height() - altura) / 2);
    return QRect(x, y, largura, altura);
}

void avisarArquivosIlegiveis()
{
    const QList<TIniFile::Ilegivel> ilegiveis = TIniFile::tomarIlegiveis();
    if (ilegiveis.isEmpty())
        return;
    QString lista;
    for (const TIniFile::Ilegivel &i : ilegiveis) {
        // The file is named once: a reason that starts with its path says only the rest.
        QString motivo = i.motivo;
        // For the path "a.ini", both "o arquivo a.ini está vazio" and "a.ini está vazio" become
        // "está vazio". The longer form is tried first, and the trailing space keeps a longer path
        // that merely begins the same from matching.
        for (const QString &prefixo : {QStringLiteral("o arquivo ") + i.caminho + QLatin1Char(' '), i.caminho + QLatin1Char(' ')})
            if (motivo.startsWith(prefixo))
                motivo = motivo.mid(prefixo.size());
        lista += QStringLiteral("\"%1\":\r\n%2.\r\n\r\n").arg(i.caminho, motivo);
    }
    Dialogos::Aviso((ilegiveis.size() == 1 ? QStringLiteral("Não foi possível ler o arquivo de configurações ")
                                           : QStringLiteral("Não foi possível ler os arquivos de configurações "))
                    + lista
                    + QStringLiteral("O Velmora está usando as configurações padrão no lugar das que não puderam ser lidas. "
                                     "O arquivo não será alterado, a não ser que você grave novas configurações e confirme: "
                                     "ele será então guardado com outro nome, sem perder o que contém."));
}

// Puts the state back to what it was before the first read. Texts become empty and not their
// defaults, so a new read must follow before the settings are used.
void reiniciar()
{
    for (const Item &i : kTabela)
        if (i.global)
            i.global->clear();
    for (QString &s : g_lidos)
        s.clear();
    Usuario_Do_Servidor_Proxy.clear();
    Senha_Do_Servidor_Proxy.clear();
    // The divisors go back to their millimetre values and not to zero, because other code divides
    // by them.
    Indice_de_Divisao_mm_ou_cm = 10.0;
    Indice_de_Divisao_mm_ou_cm_para_volumes = 1000;
    Indice_de_Divisao_mm_ou_cm_para_indice_esplenico = 100;
    Indice_de_Reinicializacao_de_Valores_mm_ou_cm = 10;
    Alinhamento_do_Titulo = QStringLiteral("\\qc");
    Alinhamento_do_Texto = QStringLiteral("\\qj");
    g_nomeBase.clear();
    buscaDeProxy() = {};
    // Only the pointer needs the lock. Snapshots already handed out stay valid for their holders,
    // and the next instantaneo call makes a fresh empty one.
    QMutexLocker trava(&g_travaDoInstantaneo);
    g_instantaneo.reset();
}

} // namespace Configuracoes
