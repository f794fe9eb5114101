#pragma once
// The program's general settings: the sections "ConfiguracoesGerais", "ConfiguracoesEditorDeLaudos",
// "ConfiguracoesInternet" and "ConfiguracoesAvancadas" of the settings file, the update switch
// file, the local machine state "local.cfg" and the hidden-tab key of "abas.ini".
//
// Every setting is a text global named like its key; the windows and the report code read the
// globals, and only the readers below fill them. Values are kept exactly as stored ("3,0" stays
// "3,0"); a switch is on only when its text is exactly "true". One table {file, section, key,
// default} drives the readers, the writers, the reset buttons of the settings windows and the
// tests, so "default" means one thing everywhere.
//
// Background threads never read the globals: they take instantaneo(), an immutable copy that each
// read of the files publishes whole.

#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>

// ---- Settings globals ---------------------------------------------------------------------------
// "ConfiguracoesGerais"
extern QString NomeDaFonte, EspacamentoEntreLinhas, TamanhoDaFonte, NomeDaFonteTitulo, TamanhoDaFonteTitulo, ConclusaoPreferida, ConclusaoMaiusculas,
    ConclusaoNegrito, TextoDaConclusaoEmNegrito, TextoDaConclusaoEmMaiusculas, TituloCentralizado, TituloNegrito, TituloItalico, TituloSublinhado,
    TituloMaiusculas, LaudoEmItalico, ConclusaoDoisPontos, Conclusao_dentro_de_Tabela, TerminologiaPreferidaEcogenicidade, CorDaConclusaoEmRGB,
    CorDoLaudoEmRGB, CorDoTituloEmRGB, IniciarParagrafosComTab, CopiarEmHTML, CodificacaoHTML, PreVizualizarLaudo, UnidadeAUsarNosFormularios,
    UnidadeAUsarParaVolumes, TextoJustificado, AtivarRodaDoMouseNosControlesNumericos, UsarRTFLineAoInvesDePar, VelmoraEmModoParalelo,
    ConfigReiniciarFormulario, Inserir_Tags_no_Laudo, AssinaturaIncluir, MedicoSelecionadoIndex, FraseAssinatura;
// "ConfiguracoesEditorDeLaudos"
extern QString InserirCabecalhosNosLaudos, ExibirPreviaDeImpressao, OrganizacaoDePastas, FormatoNomeDoArquivoDeLaudo, SolicitarIdentificador,
    PastaDefaultParaGravacaoDeLaudos, Margem_Esquerda_Padrao, Margem_Direita_Padrao, Margem_Inferior_Padrao, Margem_Superior_Padrao,
    Largura_de_Pagina_Padrao, Altura_de_Pagina_Padrao, Margem_de_Cabecalho_Padrao, Margem_de_Rodape_Padrao, FormatoDeArquivoDosLaudos;
// "ConfiguracoesInternet": the proxy globals belong to the shared routines (Ostrak_RotinasGerais.h);
// Usuario_Do_Servidor_Proxy and Senha_Do_Servidor_Proxy hold the plain texts.
// "ConfiguracoesAvancadas"
extern QString ServidorAtualizacoes, ServidorConfiguracoes, RestringirConfiguracoesAoUsuarioVelmora, RestringirConfiguracoesAosAdminstradores;
// Update switch file
extern QString AtivarAtualizacoesAutomaticas_do_Aplicativo;
// Local machine state
extern QString AtualizacaoAutomaticas_de_Configuracoes, LembrarTamanhoDaJanela, Imprimir_com_modo_alternativo,
    Ultimo_Servidor_de_Configuracoes_Valido;
// "abas.ini"
extern QString Lista_de_Abas_Ocultas;

// A switch stored as text is on only when it is exactly "true" (what every reader of the settings
// compares against; "True" and "1" are off).
inline bool ligada(const QString &valor)
{
    return valor == QLatin1String("true");
}

// ---- Derived values, recomputed by every Le_Configuracoes_do_Arquivo_INI --------------------------
// Millimetres (any unit but exactly "cm"): 10, 1000, 100 and 10; centimetres: all 1.
extern double Indice_de_Divisao_mm_ou_cm;
extern int Indice_de_Divisao_mm_ou_cm_para_volumes, Indice_de_Divisao_mm_ou_cm_para_indice_esplenico, Indice_de_Reinicializacao_de_Valores_mm_ou_cm;
// RTF alignment words: "\ql" only when the switch is exactly "false"; "\qc" and "\qj" otherwise.
extern QString Alinhamento_do_Titulo, Alinhamento_do_Texto;

namespace TextoArquivo {
class GravacaoUnica;
}

namespace Configuracoes {

enum class Arquivo { Configuracoes, Atualizacao, Local, Abas };

// Every key of the table, in the table's order.
enum class Chave {
    // "ConfiguracoesGerais"
    NomeDaFonte,
    EspacamentoEntreLinhas,
    TamanhoDaFonte,
    NomeDaFonteTitulo,
    TamanhoDaFonteTitulo,
    ConclusaoPreferida,
    ConclusaoMaiusculas,
    ConclusaoNegrito,
    TextoDaConclusaoEmNegrito,
    TextoDaConclusaoEmMaiusculas,
    TituloCentralizado,
    TituloNegrito,
    TituloItalico,
    TituloSublinhado,
    TituloMaiusculas,
    LaudoEmItalico,
    ConclusaoDoisPontos,
    Conclusao_dentro_de_Tabela,
    TerminologiaPreferidaEcogenicidade,
    CorDaConclusaoEmRGB,
    CorDoLaudoEmRGB,
    CorDoTituloEmRGB,
    IniciarParagrafosComTab,
    CopiarEmHTML,
    CodificacaoHTML,
    PreVizualizarLaudo,
    UnidadeAUsarNosFormularios,
    UnidadeAUsarParaVolumes,
    TextoJustificado,
    AtivarRodaDoMouseNosControlesNumericos,
    UsarRTFLineAoInvesDePar,
    VelmoraEmModoParalelo,
    ConfigReiniciarFormulario,
    Inserir_Tags_no_Laudo,
    AssinaturaIncluir,
    MedicoSelecionadoIndex,
    FraseAssinatura,
    // "ConfiguracoesEditorDeLaudos"
    InserirCabecalhosNosLaudos,
    ExibirPreviaDeImpressao,
    OrganizacaoDePastas,
    FormatoNomeDoArquivoDeLaudo,
    SolicitarIdentificador,
    PastaDefaultParaGravacaoDeLaudos,
    Margem_Esquerda_Padrao,
    Margem_Direita_Padrao,
    Margem_Inferior_Padrao,
    Margem_Superior_Padrao,
    Largura_de_Pagina_Padrao,
    Altura_de_Pagina_Padrao,
    Margem_de_Cabecalho_Padrao,
    Margem_de_Rodape_Padrao,
    FormatoDeArquivoDosLaudos,
    // "ConfiguracoesInternet"
    Usar_Servidor_Proxy,
    TipoDeProxy,
    EnderecoDoServidorProxy,
    Porta_do_Servidor_Proxy,
    UsuarioDoServidorProxy,
    Usuario_Do_Servidor_Proxy,
    SenhaDoServidorProxy,
    Senha_Do_Servidor_Proxy,
    // "ConfiguracoesAvancadas"
    ServidorAtualizacoes,
    ServidorConfiguracoes,
    RestringirConfiguracoesAoUsuarioVelmora,
    RestringirConfiguracoesAosAdminstradores,
    AtivarAtualizacoesAutomaticas_de_Configuracoes,
    // Update switch file, "ConfiguracoesAvancadas"
    AtivarAtualizacoesAutomaticas_do_Aplicativo,
    // "local.cfg", "ConfiguracoesLocais"
    AtualizacaoAutomaticas_de_Configuracoes,
    LembrarTamanhoDaJanela,
    Imprimir_com_modo_alternativo,
    Ultimo_Servidor_de_Configuracoes_Valido,
    ResolucaoX,
    ResolucaoY,
    // "abas.ini", "Configuracoes_Abas"
    Abas_Ocultas,
};
constexpr int kQuantidadeDeChaves = int(Chave::Abas_Ocultas) + 1;

// One row of the table.
struct Item {
    Chave chave;
    Arquivo arquivo;
    const char *secao;
    const char *nome; // the key as stored
    const char *padraoFixo; // UTF-8; unused when padraoCalculado is set
    QString (*padraoCalculado)();
    // The global that holds the key's text as read, or null where there is none of its own: the
    // four stored credentials (the globals hold the deciphered texts), the retired key
    // AtivarAtualizacoesAutomaticas_de_Configuracoes and the window size.
    QString *global;

    QString padrao() const;
    QString secaoTexto() const { return QString::fromLatin1(secao); }
    QString nomeTexto() const { return QString::fromLatin1(nome); }
};

const std::array<Item, kQuantidadeDeChaves> &tabela();
const Item &item(Chave chave);
QString padrao(Chave chave);

// File names and paths. The settings file and the update switch file are named after the running
// program ("Velmora_US.ini", "Velmora_US_update.ini"); paths are in the configuration folder and
// the files are found there without regard to case.
QString nomeBaseDoPrograma();
void definirNomeBaseDoPrograma(const QString &nome); // empty: the running program's name again
QString nomeDoArquivo(Arquivo arquivo);
QString caminhoDoArquivo(Arquivo arquivo);

// Reads one key from its file now (its default when missing). The globals are not touched.
QString ler(Chave chave);
// The settings that decide where updates and settings come from and who may change them: the
// update location, the configuration source, the two access restrictions, the retired refresh
// switch and the automatic update switch. Every write that changes one of them is logged
// ("Configuração alterada: <key>: "<before>" -> "<after>""), and an imported set may change them
// only in an administrator's hands.
bool protegida(Chave chave);

// Writes keys into their files, as one journaled write of every file they hold
// (TextoArquivo::GravacaoUnica: either every key is stored or none, also across a kill); every
// other line of the files stays as it was. False, with an error text, when a file could not be
// written. The globals are not touched: callers set them or read the files again.
bool gravar(Chave chave, const QString &valor, QString *erro = nullptr);
bool gravar(const QList<std::pair<Chave, QString>> &valores, QString *erro = nullptr);
// Prepares the same files in a journaled write that other files join (a settings window that also
// writes a letterhead or a list). False, with the reason, when a file may not be written. What
// changed in a protected key is logged once the write succeeds (aposGravar).
struct GravacaoDeChaves {
    QStringList alteradas;
    void aposGravar() const;
};
bool prepararGravacao(TextoArquivo::GravacaoUnica &gravacao, const QList<std::pair<Chave, QString>> &valores, QString *erro,
                      GravacaoDeChaves *registro = nullptr);

// The stored form of a proxy user name or password (empty for an empty text).
QString cifrarCredencial(const QString &claro);
// A copy of the settings file as it may leave the machine (an exported set): without the proxy
// user name and password in either stored form, which belong to this machine. False, with an
// error text, when the copy could not be rewritten.
bool tirarCredenciais(const QString &copiaDoArquivo, QString *erro = nullptr);

// An immutable copy of the settings for other threads.
struct Instantaneo {
    // For a key with a global: the global; otherwise the text last read from its file.
    std::array<QString, kQuantidadeDeChaves> valores;
    QString usuarioDoProxy, senhaDoProxy; // plain
    double Indice_de_Divisao_mm_ou_cm = 10.0;
    int Indice_de_Divisao_mm_ou_cm_para_volumes = 1000;
    int Indice_de_Divisao_mm_ou_cm_para_indice_esplenico = 100;
    int Indice_de_Reinicializacao_de_Valores_mm_ou_cm = 10;
    QString Alinhamento_do_Titulo, Alinhamento_do_Texto;

    const QString &valor(Chave chave) const { return valores[size_t(chave)]; }
    // Exactly "true".
    bool ligada(Chave chave) const;
    // A number written with either decimal separator; the key's default when the text is none.
    double numero(Chave chave) const;
};
std::shared_ptr<const Instantaneo> instantaneo();
// Publishes the current globals as the new copy. The readers below do it themselves; code that
// changes a global in memory (a local switch, the last valid configuration source) calls it after.
void publicar();

// The system's proxy for "auto": host and port when one is set, false when the connection is
// direct. By default Qt's system proxy, then the http_proxy and https_proxy variables.
using BuscaDeProxy = std::function<bool(QString *endereco, QString *porta)>;
void definirBuscaDeProxy(BuscaDeProxy busca); // empty: the default again
bool Obtem_Proxy_do_Sistema(QString *endereco, QString *porta);
// Host and port of a proxy written as in the http_proxy variable ("http://user:pw@host:3128/",
// "host:8080"). False when it names no host.
bool proxyDeTexto(const QString &texto, QString *endereco, QString *porta);

// Whether a value can go where the report's RTF takes it unescaped (the font names of the font
// table, the number after "\sl"); the reader refuses other values. `motivo` says why not.
bool aceitoNoLaudo(Chave chave, const QString &valor, QString *motivo = nullptr);

// A font the settings windows keep: one this machine has, or one of the standard fonts of the
// Windows machines the reports are opened on ("Calibri", "Arial", ...), which Linux usually lacks
// and replaces by its metric twins when showing them.
bool fonteConhecida(const QString &familia);

// A shared folder as the update location and the configuration source accept it: a network path
// ("\\SERVIDOR\..."), a drive path ("X:\..."), both as imported sets carry them, or an absolute
// path of this machine (a mounted share, "/mnt/servidor/velmora").
bool pastaDeRedeValida(const QString &pasta);

// Reads the four general sections of the settings file, the update switch file and the hidden-tab
// key into their globals, then recomputes the derived values and publishes the copy. Reads no
// other file and writes none. A value that would break the report's RTF where it goes unescaped
// (a font name holding "\", "{", "}", ";" or a control character, a line spacing that is not a
// whole number) is refused: it reads as the key's default, and the log says so. A stored credential that cannot be deciphered reads as empty and is
// logged (never its text).
void Le_Configuracoes_do_Arquivo_INI();

// The main window's size as stored in "local.cfg".
struct TamanhoDaJanela {
    bool maximizada = false;
    int largura = 0;
    int altura = 0;
};
// Reads "local.cfg" into its four globals and returns the size the main window starts with: the
// stored one when LembrarTamanhoDaJanela is exactly "true" (a side that is missing or not a
// positive whole number takes its default), otherwise the default. Never fails: any error gives
// the default size. The window scales itself and is placed in the centre of the screen.
TamanhoDaJanela RestauraConfiguracoesLocais(int larguraPadrao, int alturaPadrao);
// Where a window of that size goes on a screen whose free area is disponivel: each side limited
// to the free area (but never below minimo), the window centred in it. A stored size of 100000
// pixels would otherwise ask for a window, and its backing store, of that size. Without a screen
// (disponivel empty) each side is limited to kLadoMaximoSemTela.
constexpr int kLadoMaximoSemTela = 4096;
QRect Geometria_na_Tela(const QSize &tamanho, const QSize &minimo, const QRect &disponivel);

// Writes the four local globals and the window's current size ("maximizado" on both sides when
// maximised) into "local.cfg". False, with an error text, when the file could not be written.
bool GravaConfiguracoesLocais(const TamanhoDaJanela &atual, QString *erro = nullptr);
// Those keys with their values, for a write that joins them to others.
QList<std::pair<Chave, QString>> valoresLocais(const TamanhoDaJanela &atual);

// Tells the physician, in one box, of every settings file that could not be read so far
// (a file of another account, a FIFO or folder in its place, one larger than the limit or not
// text): the program works on the built-in settings and leaves that file as it is until the
// physician saves settings and confirms. Nothing when every file was read.
void avisarArquivosIlegiveis();

// Back to the start-of-run state (tests).
void reiniciar();

} // namespace Configuracoes
