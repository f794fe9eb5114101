/*
 * Carries out the menu commands that export, import and reset the settings kept in the
 * configuration folder, either as a whole set or as one file (phrase bank, physicians list, event
 * log). A command asks first, then works on files, then tells the user the result in a box, while
 * the technical reason of a failure goes to the log. Incoming files are read and checked in
 * memory, written to a temporary or staging place, and only then swapped in by TSubstituicao, with
 * the replaced ones kept in a TPastaDeCopias. Reloading what the program holds in memory comes
 * after the swap. Registra_Comandos_dos_Conjuntos ties the commands to their names and has to run
 * before they can be called by name.
 */
#include "ConjuntosDeConfiguracoes.h"

#include "ArquivosDoConjunto.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/Comandos.h"
#include "Comum/Configuracoes.h"
#include "Comum/ServicosDoPrincipal.h"
#include "DireitosDoGrupo.h"
#include "EntradasPorCaminho.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "GravacaoSegura.h"
#include "Mascaras/Form_MascarasDeLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutexLocker>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

using namespace ConjuntoDeConfiguracoes;

namespace {

const QString kConfirmacao = QStringLiteral("Confirmação");
const QString kExportacaoCancelada = QStringLiteral("A exportação foi cancelada.");
const QString kImportacaoCancelada = QStringLiteral("A importação foi cancelada.");
const QString kGravacaoCancelada = QStringLiteral("A gravação foi cancelada.");
const QString kQuebra = QStringLiteral("\r\n");

// clang-format off
QString pasta() { return Descobre_Pasta_de_Configuracoes(); }
// clang-format on

bool presente(const QString &caminho)
{
    // Anything found under the path counts, a folder included, so callers that need a folder use
    // pastaPresente and those that need a regular file test for it themselves.
    return TextoArquivo::tipoDe(caminho) != TextoArquivo::TipoDeEntrada::Nenhuma;
}

bool pastaPresente(const QString &caminho)
{
    return TextoArquivo::tipoDe(caminho) == TextoArquivo::TipoDeEntrada::Pasta;
}

bool perguntar(const QString &texto, BotaoPadrao padrao = BotaoPadrao::Nao)
{
    // The default button is No unless the caller passes another, so pressing Enter without reading
    // does not replace anything. A result other than ID_SIM counts as a refusal.
    return Exibir_Mensagem_Popup_mbYesNo(texto, kConfirmacao, padrao) == ID_SIM;
}

// The operations that end in the program's folder, as the system always left its current folder.
void voltarParaAPastaDoPrograma()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

// Gives the readable class name of an exception for a message, for example "std::runtime_error"
// instead of the encoded name that typeid returns with this ABI. The parameter is a reference to a
// polymorphic type, so typeid sees the real derived class and not std::exception.
QString nomeDaClasse(const std::exception &e)
{
    const char *bruto = typeid(e).name();
    int estado = 0;
    // With a null output buffer the function allocates the result with malloc, so it has to be
    // released with free and not with delete. On failure it returns null, the raw name is used
    // instead, and free(nullptr) does nothing.
    char *legivel = abi::__cxa_demangle(bruto, nullptr, nullptr, &estado);
    const QString nome = QString::fromLatin1(estado == 0 && legivel ? legivel : bruto);
    std::free(legivel);
    return nome;
}

// Shows the wait cursor for as long as the object lives. Qt keeps override cursors on a stack, so
// each one set must be restored exactly once; m_ativo makes terminar() harmless when it is called
// early and then again by the destructor. A copy of the object would restore twice, so it must not
// be copied.
class CursorDeEspera
{
public:
    CursorDeEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorDeEspera() { terminar(); }
    // Called by hand before a message box, so that the user does not get the wait cursor over a
    // box that waits for an answer.
    void terminar()
    {
        if (m_ativo)
            QApplication::restoreOverrideCursor();
        m_ativo = false;
    }

private:
    // True while this object still owes Qt one restoreOverrideCursor.
    bool m_ativo = true;
};

enum class BotoesDaPergunta { OkCancelar, SimNao };

// Builds a question with check boxes but does not show it. The caller passes the result to
// Dialogos::mostrarComMarcacoes and then reads the boxes by their position in marcacoes, so the
// order of that list is part of the contract between each Dialogo_de_ function and its command.
Dialogos::Mensagem dialogoComMarcacoes(const QString &texto, const QString &titulo, BotoesDaPergunta botoes, Dialogos::LeiauteDeMarcacoes leiaute,
                                       QList<Dialogos::Marcacao> marcacoes)
{
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Confirmacao;
    m.titulo = titulo;
    m.texto = texto;
    if (botoes == BotoesDaPergunta::OkCancelar)
        m.botoes = {{.resultado = Dialogos::mrOk, .rotulo = QStringLiteral("Ok")},
                    {.resultado = Dialogos::mrCancel, .rotulo = QStringLiteral("Cancelar")}};
    else
        m.botoes = {{.resultado = Dialogos::mrYes, .rotulo = QStringLiteral("Sim")}, {.resultado = Dialogos::mrNo, .rotulo = QStringLiteral("Não")}};
    // The second button is the refusal in both sets (Cancelar or Não), and it is both the default
    // and the answer to Escape. A button put before it in either list would move this index to
    // another answer.
    m.padrao = m.escape = m.botoes[1].resultado;
    m.leiaute = leiaute;
    // The list was taken by value, so it can be moved into the message without another copy.
    m.marcacoes = std::move(marcacoes);
    return m;
}

// "nome: motivo" lines for a failure message.
QString listar(const QStringList &falhas)
{
    return falhas.join(kQuebra);
}

// What the main window shows after an imported set replaced the settings: the settings re-read,
// every exam's own section re-read (and applied by its form at its next paint), the hidden tabs of
// the set, the window flashed so that everything applies.
void aplicarConfiguracoesImportadas()
{
    ServicosDoPrincipal::limparIndicadoresDeConfiguracoesAplicadas();
    ServicosDoPrincipal::Oculta_ou_Exibe_Abas();
    ServicosDoPrincipal::PiscaAJanelaParaAplicarNovasConfiguracoes();
}

// Copies a file of a chosen folder into the configuration folder under `nome`, through a staged
// copy that is read within the size of its kind, checked as that kind and swapped in with a copy
// of the file it replaces kept in `copias`. False, with the reason (which names the member), when
// nothing was changed.
bool importarArquivo(const QString &origem, const QString &nome, TPastaDeCopias &copias, Conteudo conteudo, QString *erro)
{
    // The target name is the fixed one of the set, whatever the chosen file was called: a phrase
    // file picked as "backup.frs" still lands under the name of the phrase bank.
    const QString alvo = pasta() + nome;
    const QString temporario = TextoArquivo::nomeTemporario(alvo);
    QByteArray bytes;
    QString motivo;
    // The content is checked and handed back by the same read, and those bytes are what is written
    // below. Copying origem again after the check could bring in something different from what was
    // checked.
    if (!lerMembro(origem, conteudo, &bytes, &motivo)) {
        *erro = QStringLiteral("%1: recusado (%2)").arg(nome, motivo);
        return false;
    }
    if (!TextoArquivo::gravarBytes(temporario, bytes, erro))
        return false;
    // From here the substitution works with the staged file: executar puts it in place of nome and
    // keeps the earlier file in copias.
    TSubstituicao troca(pasta(), copias);
    troca.substituir(temporario, nome);
    if (troca.executar(erro))
        return true;
    // The swap failed, so the staged copy would otherwise be left behind in the configuration
    // area.
    TextoArquivo::remover(temporario);
    return false;
}

// Copies what the masks folder origem holds into the folder destino (merged with what is there,
// created when missing). An empty masks folder copies nothing and is no failure.
bool copiarMascaras(const QString &origem, const QString &destino, QString *erro)
{
    if (!TextoArquivo::criarPastas(destino)) {
        *erro = QStringLiteral("não foi possível criar a pasta ") + destino;
        return false;
    }
    QList<TextoArquivo::EntradaDaPasta> entradas;
    // An empty folder is recognised only when the listing itself succeeded. If it failed, entradas
    // is empty too, but the function goes on to CopyAllFiles, so that an unreadable folder is not
    // taken for an empty one and reported as a success.
    if (TextoArquivo::PastaAberta::abrir(origem).listar(&entradas) && entradas.isEmpty())
        return true;
    return CopyAllFiles(origem + QStringLiteral("/*"), destino, false, erro);
}

// The files of a masks folder to be imported that must not be: a mask ("*.RTF") that is not a
// whole rich text within the size of its kind, any other file over that size, a link. "name:
// reason" lines, empty when every file may come in.
QStringList mascarasRecusadas(const QString &origem)
{
    QStringList r;
    const QDir base(origem);
    // Hidden and System bring in dot files, broken links and special files that a plain listing
    // would leave out, so that they are judged as well. FollowSymlinks is not set, so the iterator
    // does not descend into linked folders; the link itself is still returned and refused below.
    QDirIterator i(origem, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString caminho = i.next();
        const QFileInfo info = i.fileInfo();
        // Names are shown relative to the masks folder and prefixed with its name, so that two
        // masks with the same file name in different subfolders can be told apart in the message.
        const QString nome = pastaDeMascaras() + QLatin1Char('/') + base.relativeFilePath(caminho);
        // Must come before isDir and isFile, because QFileInfo answers those two for the target of
        // a link. Tested later, a link to a folder would be skipped as a folder and a link to a
        // file would pass as a common file.
        if (info.isSymLink()) {
            r.append(nome + QStringLiteral(": recusado (link simbólico)"));
            continue;
        }
        // Folders are not judged themselves; the iterator visits what they hold.
        if (info.isDir())
            continue;
        QString motivo;
        if (!info.isFile())
            r.append(nome + QStringLiteral(": recusado (não é um arquivo comum)"));
        else if (Arquivos::casaComMascara(info.fileName(), QStringLiteral("*.RTF"))) {
            // The bytes are thrown away: the read is done for its verdict on size and content, and
            // motivo carries the reason for a refusal.
            QByteArray bytes;
            if (!lerMembro(caminho, Conteudo::Rtf, &bytes, &motivo))
                r.append(QStringLiteral("%1: recusado (%2)").arg(nome, motivo));
        } else if (info.size() > tamanhoMaximo(Conteudo::Rtf)) {
            // Files that are not masks are measured but not read. The limit itself is accepted: a
            // file of exactly tamanhoMaximo bytes passes and one byte more is refused.
            r.append(QStringLiteral("%1: recusado (%2 bytes, mais que os %3 que um arquivo deste tipo pode ter)")
                         .arg(nome)
                         .arg(info.size())
                         .arg(tamanhoMaximo(Conteudo::Rtf)));
        }
    }
    return r;
}

// ---- Export ----------------------------------------------------------------------------------------

// Removes from an export folder being replaced every member of the set it holds (under any letter
// case), so that no file of the earlier set is mixed into the new one. Other files stay.
void removerConjuntoAnterior(const QString &destino, QStringList *falhas)
{
    // The names are gathered whether or not the new export includes them. If the user leaves out
    // the phrase bank this time, the one from the earlier export is still removed, so the folder
    // shows only what was asked for now.
    QStringList nomes;
    for (const Membro &m : membrosPrincipais())
        nomes.append(m.nome);
    nomes << referenciasRapidas().nome << bancoDeFrases().nome;
    for (const QString &nome : std::as_const(nomes))
        for (const QString &v : variantes(destino, nome)) {
            QString erro;
            // An entry under a member's name may be a folder as well as a file, and the two need
            // different removals. A failure is noted and the loop goes on, so the user gets the
            // whole list at once.
            const bool removido = pastaPresente(v) ? TextoArquivo::removerPasta(v, &erro) : TextoArquivo::remover(v, &erro);
            if (!removido)
                falhas->append(QStringLiteral("%1: não foi possível remover a cópia anterior %2").arg(nome, erro));
        }
    for (const QString &v : variantes(destino, pastaDeMascaras())) {
        QString erro;
        const bool removido = pastaPresente(v) ? TextoArquivo::removerPasta(v, &erro) : TextoArquivo::remover(v, &erro);
        if (!removido)
            falhas->append(QStringLiteral("%1: não foi possível remover a cópia anterior %2").arg(pastaDeMascaras(), erro));
    }
}

// Copies one member of the set into destino. Failures are added to falhas instead of stopping the
// export, so the other members are still copied and the final message lists the ones that were
// not.
void exportarMembro(const QString &nome, const QString &destino, QStringList *falhas)
{
    const QString origem = localizar(pasta(), nome);
    // A member that does not exist locally is no failure: there is simply nothing of it to export.
    if (!presente(origem))
        return;
    QString erro;
    // The copy gets the name as the set defines it, even if localizar found the local file under a
    // different spelling.
    const QString copia = destino + QLatin1Char('/') + nome;
    if (!copiarArquivo(origem, copia, &erro))
        falhas->append(nome + QStringLiteral(": ") + erro);
    // The proxy credentials belong to this machine: they never travel with the set.
    else if (nome.compare(Configuracoes::nomeDoArquivo(Configuracoes::Arquivo::Configuracoes), Qt::CaseInsensitive) == 0
             && !Configuracoes::tirarCredenciais(copia, &erro))
        falhas->append(nome + QStringLiteral(": ") + erro);
}

// ---- Single files -------------------------------------------------------------------------------------

struct ExportacaoDeArquivo {
    // nome is both the file looked up in the configuration folder and the name suggested in the
    // dialog; falha is the text the user sees, while the technical reason goes only to the log.
    QString introducao, titulo, filtro, extensao, nome, falha;
    bool voltarSempre; // the current folder goes back after every copy, not only over an existing file
};

// Shared path of the single-file exports: announce, choose a destination, confirm a replacement,
// copy, report. Both ways of cancelling end with the same message and leave the destination
// untouched.
void exportarArquivo(const ExportacaoDeArquivo &e)
{
    Dialogos::Informacao(e.introducao);
    Dialogos::PedidoDeArquivo p;
    p.modo = Dialogos::PedidoDeArquivo::Modo::Salvar;
    p.titulo = e.titulo;
    p.pastaInicial = QDir::currentPath();
    p.filtro = Filtro_do_Qt(e.filtro);
    p.nomeSugerido = e.nome;
    p.extensaoPadrao = e.extensao;
    p.confirmarSubstituicao = false; // asked below, in the system's own words
    const std::optional<QString> escolhido = Dialogos::escolherArquivo(p);
    // No answer and an empty path are both treated as a cancellation.
    if (!escolhido || escolhido->isEmpty()) {
        Dialogos::Informacao(kGravacaoCancelada);
        return;
    }
    // Taken before the copy because the file exists afterwards in any case. It decides both
    // whether to ask and, after a success, whether the current folder goes back to the program's.
    const bool existia = presente(*escolhido);
    if (existia && !perguntar(QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?"))) {
        Dialogos::Informacao(kGravacaoCancelada);
        return;
    }
    const QString origem = localizar(pasta(), e.nome);
    QString erro;
    bool ok;
    if (e.voltarSempre) {
        // The event log grows while the program runs (another program on the folder may add a line
        // while it is read): what it holds now is copied, no more than a log may hold.
        QByteArray bytes;
        // Up to three reads are tried and the first good one ends the loop. A failed read leaves
        // ok false, which also skips the write, so a chosen file that already exists is not
        // overwritten with an incomplete log.
        ok = false;
        for (int tentativa = 0; tentativa < 3 && !ok; ++tentativa)
            ok = TextoArquivo::lerBytes(origem, &bytes, &erro, TextoArquivo::Limite::kLog);
        ok = ok && TextoArquivo::gravarBytes(*escolhido, bytes, &erro);
    } else {
        ok = copiarArquivo(origem, *escolhido, &erro);
    }
    if (ok) {
        Dialogos::Informacao(QStringLiteral("Arquivo gravado com sucesso."));
        // For the log the current folder goes back after a successful copy; for the other files
        // only when an existing file was replaced. The next file dialog starts in
        // QDir::currentPath(), so this also decides which folder it opens in.
        if (e.voltarSempre || existia)
            voltarParaAPastaDoPrograma();
    } else {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Dialogos::Informacao(e.falha);
    }
}

// Texts and rules for one imported file. nome is the name the file receives in the configuration
// folder, and conteudo is the kind it must prove to be, whatever its extension says.
struct ImportacaoDeArquivo {
    QString pergunta, titulo, filtro, extensao, nome, sucesso, falha;
    Conteudo conteudo;
};

// True when the file was imported.
bool importarArquivoUnico(const ImportacaoDeArquivo &i)
{
    // Confirmation comes before the file dialog here, as the target in the configuration folder is
    // already known; in an export the question about replacing depends on the path chosen.
    if (!perguntar(i.pergunta)) {
        Dialogos::Informacao(kImportacaoCancelada);
        return false;
    }
    Dialogos::PedidoDeArquivo p;
    p.modo = Dialogos::PedidoDeArquivo::Modo::Abrir;
    p.titulo = i.titulo;
    p.pastaInicial = QDir::currentPath();
    p.filtro = Filtro_do_Qt(i.filtro);
    p.nomeSugerido = i.nome;
    p.extensaoPadrao = i.extensao;
    const std::optional<QString> escolhido = Dialogos::escolherArquivo(p);
    if (!escolhido || escolhido->isEmpty()) {
        Dialogos::Informacao(kImportacaoCancelada);
        return false;
    }
    // Receives the file that the import replaces. importarArquivo only borrows it by reference, so
    // it has to live until the swap is done.
    TPastaDeCopias copias(QStringLiteral("importacao"));
    QString erro;
    const bool ok = importarArquivo(*escolhido, i.nome, copias, i.conteudo, &erro);
    if (!ok)
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
    Dialogos::Informacao(ok ? i.sucesso : i.falha);
    // Done after a failure as well as after a success; only the cancelled paths above leave the
    // current folder alone.
    voltarParaAPastaDoPrograma();
    return ok;
}

} // namespace

// ---- Dialogs ------------------------------------------------------------------------------------------

Dialogos::Mensagem Dialogo_de_Exportacao()
{
    return dialogoComMarcacoes(QStringLiteral("Na janela que se abrirá a seguir, selecione um local para armazenar as suas configurações atuais"),
                               QStringLiteral("Exportar configurações"), BotoesDaPergunta::OkCancelar,
                               {.topoDosBotoes = 135, .altura = 210, .larguraDasMarcacoes = 250, .deslocamento = 125},
                               {{.rotulo = QStringLiteral("Exportar também o banco de frases"), .topo = 45, .marcada = true},
                                {.rotulo = QStringLiteral("Exportar também as referências rápidas"), .topo = 65, .marcada = true},
                                {.rotulo = QStringLiteral("Exportar também as máscaras de laudo"), .topo = 85, .marcada = true},
                                {.rotulo = QStringLiteral("Colocar arquivos dentro de uma pasta"), .topo = 105, .marcada = false}});
}

// The positions are read by Importarconfiguraes1Click: 0 is the phrase bank, 1 the quick
// references, 2 the masks. Only the phrase bank starts checked, so the other two are replaced only
// if the user asks for it.
Dialogos::Mensagem Dialogo_de_Importacao()
{
    return dialogoComMarcacoes(QStringLiteral("Esse procedimento irá substituir as configurações atuais por outras. Confirma?"), kConfirmacao,
                               BotoesDaPergunta::SimNao, {.topoDosBotoes = 115, .altura = 200, .larguraDasMarcacoes = 350, .deslocamento = 125},
                               {{.rotulo = QStringLiteral("Importar também o banco de frases, caso presente"), .topo = 45, .marcada = true},
                                {.rotulo = QStringLiteral("Importar também as referências rápidas, caso presentes"), .topo = 65, .marcada = false},
                                {.rotulo = QStringLiteral("Importar também as máscaras de laudo, caso presentes"), .topo = 85, .marcada = false}});
}

// Its single box, at position 0, tells Resetarconfiguraes1Click whether the phrase bank goes too.
Dialogos::Mensagem Dialogo_de_Reset()
{
    return dialogoComMarcacoes(QStringLiteral("Esse procedimento irá resetar todas as configurações usadas pelo programa. Confirma?"), kConfirmacao,
                               BotoesDaPergunta::SimNao, {.topoDosBotoes = 75, .altura = 150, .larguraDasMarcacoes = 350, .deslocamento = 115},
                               {{.rotulo = QStringLiteral("Resetar também o banco de frases"), .topo = 45, .marcada = true}});
}

QString Filtro_do_Qt(const QString &filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    // Goes through the parts in pairs, label at i and patterns at i + 1. The condition drops a
    // last label that has no patterns, so partes[i + 1] is never read past the end.
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QStringList padroes;
        for (const QString &padrao : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // To Qt "*.*" asks for a dot in the name, which would hide files without an extension;
            // "*" shows them all.
            if (padrao == QLatin1String("*.*")) {
                padroes.append(QStringLiteral("*"));
                continue;
            }
            padroes.append(padrao);
            // Adds the lower-case spelling because names may be case-sensitive: "*.DAT" yields
            // "*.DAT *.dat", while a pattern already in lower case is added once. Mixed spellings
            // such as "x.Dat" are matched only under "*".
            if (padrao.toLower() != padrao)
                padroes.append(padrao.toLower());
        }
        r.append(QStringLiteral("%1 (%2)").arg(partes[i], padroes.join(QLatin1Char(' '))));
    }
    return r.join(QStringLiteral(";;"));
}

// ---- Export of the set ----------------------------------------------------------------------------------

void Exportarconfiguraes1Click()
{
    // Not const, because the dialog writes the user's choices back into marcacoes, which is read
    // right after it closes.
    Dialogos::Mensagem dialogo = Dialogo_de_Exportacao();
    if (Dialogos::mostrarComMarcacoes(dialogo) != Dialogos::mrOk) {
        Dialogos::Informacao(kExportacaoCancelada);
        return;
    }
    // The indexes follow the order of the boxes in Dialogo_de_Exportacao; moving one there means
    // changing it here.
    const bool comFrases = dialogo.marcacoes[0].marcada;
    const bool comReferencias = dialogo.marcacoes[1].marcada;
    const bool comMascaras = dialogo.marcacoes[2].marcada;
    const bool emPasta = dialogo.marcacoes[3].marcada;

    const QString escolhida = BrowseDialog(QStringLiteral("Escolha o local onde serão gravados os arquivos de configurações:"));
    if (escolhida.isEmpty()) {
        Dialogos::Informacao(kExportacaoCancelada);
        return;
    }
    // With the box checked, the set goes into a subfolder "Config do " plus the program's base
    // name, inside the chosen folder. Otherwise the files go straight into the chosen folder.
    const QString destino =
        emPasta ? QDir(escolhida).filePath(QStringLiteral("Config do ") + Configuracoes::nomeBaseDoPrograma()) : QDir::cleanPath(escolhida);
    QStringList falhas;
    // The earlier set is cleared only when the export has its own subfolder. In a folder the user
    // merely pointed to, nothing is removed beforehand and this question is not asked.
    if (emPasta && presente(destino)) {
        if (!perguntar(QStringLiteral("A pasta selecionada já existe e será substituída. Confirma?"))) {
            Dialogos::Informacao(kExportacaoCancelada);
            return;
        }
        removerConjuntoAnterior(destino, &falhas);
    }
    // A failure is only logged here and the export goes on; what the user is told comes from the
    // failures that the copies themselves put in falhas.
    if (emPasta && !pastaPresente(destino) && !TextoArquivo::criarPastas(destino))
        Alimenta_Log(QStringLiteral("Erro: não foi possível criar a pasta ") + destino);

    try {
        for (const Membro &m : membrosPrincipais())
            exportarMembro(m.nome, destino, &falhas);
        if (comReferencias)
            exportarMembro(referenciasRapidas().nome, destino, &falhas);
        if (comFrases)
            exportarMembro(bancoDeFrases().nome, destino, &falhas);
        const QString mascaras = localizar(pasta(), pastaDeMascaras());
        if (comMascaras && pastaPresente(mascaras)) {
            QString erro;
            if (!copiarMascaras(mascaras, destino + QLatin1Char('/') + pastaDeMascaras(), &erro))
                falhas.append(pastaDeMascaras() + QStringLiteral(": ") + erro);
        }
    } catch (const std::exception &e) {
        // An exception ends the export at once. What was already copied stays in the destination,
        // and the failures gathered so far are not shown, only the class and text of the
        // exception.
        Dialogos::Informacao(QStringLiteral("Falha ao exportar as configurações: ") + nomeDaClasse(e) + QStringLiteral(" : ")
                             + QString::fromUtf8(e.what()));
        return;
    }
    if (falhas.isEmpty()) {
        Dialogos::Informacao(QStringLiteral("Configurações exportadas com êxito."));
        return;
    }
    Alimenta_Log(QStringLiteral("Erro: exportação de configurações para %1 incompleta: %2").arg(destino, falhas.join(QStringLiteral("; "))));
    Dialogos::Informacao(QStringLiteral("Falha ao exportar as configurações: não foi possível gravar os arquivos abaixo em ") + destino
                         + QLatin1Char('.') + kQuebra + kQuebra + listar(falhas));
}

// ---- Import of the set ------------------------------------------------------------------------------------

void Importarconfiguraes1Click()
{
    Dialogos::Mensagem dialogo = Dialogo_de_Importacao();
    if (Dialogos::mostrarComMarcacoes(dialogo) != Dialogos::mrYes) {
        Dialogos::Informacao(kImportacaoCancelada);
        return;
    }
    const bool comFrases = dialogo.marcacoes[0].marcada;
    const bool comReferencias = dialogo.marcacoes[1].marcada;
    const bool comMascaras = dialogo.marcacoes[2].marcada;

    const QString origem = BrowseDialog(QStringLiteral("Escolha a pasta de onde serão importados os arquivos de configurações:"));
    if (origem.isEmpty()) {
        Dialogos::Informacao(kImportacaoCancelada);
        return;
    }
    const QList<Membro> membros = membrosPrincipais();
    // membros[0] is the main settings file, the one member a set cannot do without; the others may
    // be absent. This relies on the order returned by membrosPrincipais.
    const QString iniDeOrigem = localizar(origem, membros[0].nome);
    if (!QFileInfo(iniDeOrigem).isFile()) {
        Dialogos::Aviso(QStringLiteral("Não foi possível encontrar o arquivo principal de configuração na localização selecionada."));
        return;
    }

    // The protected settings: an imported set may change them only in an administrator's hands.
    const QString iniLocal = localizar(pasta(), membros[0].nome);
    // membros[1] takes part in the comparison of protected settings together with the main file,
    // so its position in the list matters too.
    const QString atualizacaoLocal = localizar(pasta(), membros[1].nome);
    const QString atualizacaoDeOrigem = localizar(origem, membros[1].nome);
    // When the chosen folder has no file for membros[1], the import will leave the local one in
    // place, so the local path is given on both sides. Otherwise an absent file would look like a
    // change of its settings.
    const QList<AlteracaoProtegida> protegidas = alteracoesProtegidas(
        iniLocal, atualizacaoLocal, iniDeOrigem, QFileInfo(atualizacaoDeOrigem).isFile() ? atualizacaoDeOrigem : atualizacaoLocal);
    // Decided before anything is staged, so a refusal leaves the configuration folder as it was.
    // An administrator goes on, and the same list is logged after the import succeeds.
    if (!protegidas.isEmpty() && !AcessoAsConfiguracoes::identidade().administrador) {
        QStringList alteradas;
        for (const AlteracaoProtegida &a : protegidas)
            alteradas.append(a.chave);
        Alimenta_Log(QStringLiteral("Importação de configurações de %1 recusada: altera %2 sem privilégios administrativos")
                         .arg(origem, alteradas.join(QStringLiteral(", "))));
        Dialogos::Informacao(QStringLiteral("As configurações selecionadas alteram configurações avançadas (servidor de atualizações, "
                                            "pasta de configurações centralizadas, restrições de acesso ou atualização automática), "
                                            "que só podem ser alteradas por administradores do sistema (root ou membros dos grupos sudo ou wheel). "
                                            "Nada foi importado."));
        return;
    }

    // Declared outside the try block because the quick references, the phrase bank and the masks
    // imported further down put their earlier versions in this same folder.
    TPastaDeCopias copias(QStringLiteral("importacao"));
    try {
        // Every member is first read, checked as the central refresh checks it (size, kind of
        // content) and copied beside the configuration folder; only a complete set of valid
        // members is swapped in, and a failed swap puts the earlier files back. A member refused
        // keeps the whole set out, and the message names it.
        operacaoDeArquivo();
        TPastaDePreparo preparo(pasta());
        // The exception goes to the catch below, which logs the reason and shows a general
        // message; at this point no local file has been replaced.
        if (!preparo.valida())
            throw EVelmora(QStringLiteral("não foi possível criar uma pasta de preparo em %1: %2").arg(pasta(), preparo.erro()));
        TSubstituicao troca(pasta(), copias);
        QStringList falhas;
        // Only gathers and stages; nothing local changes in this loop. A member missing from the
        // chosen folder is left out of the swap, so the local file of that name stays, and a
        // refused one does not stop the loop, so that the message can name them all.
        for (const Membro &m : membros) {
            const QString arquivo = localizar(origem, m.nome);
            if (!presente(arquivo))
                continue;
            const QString preparado = preparo.caminhoDe(m.nome);
            QByteArray bytes;
            QString erro;
            if (!lerMembro(arquivo, m.conteudo, &bytes, &erro)) {
                falhas.append(QStringLiteral("%1: recusado (%2)").arg(m.nome, erro));
                continue;
            }
            operacaoDeArquivo();
            if (TextoArquivo::gravarBytes(preparado, bytes, &erro))
                troca.substituir(preparado, m.nome);
            else
                falhas.append(m.nome + QStringLiteral(": ") + erro);
        }
        QString erro;
        // The order of the test matters: with one failure noted, executar is not called at all and
        // the current settings remain.
        if (falhas.isEmpty() && !troca.executar(&erro))
            falhas.append(erro);
        operacaoDeArquivo();
        // Only after the swap, which takes its files from this folder, and before the return for
        // failures, so that the staging folder goes away in both cases.
        preparo.remover();
        if (!falhas.isEmpty()) {
            Alimenta_Log(QStringLiteral("Erro: importação de configurações de %1 não feita: %2").arg(origem, falhas.join(QStringLiteral("; "))));
            Dialogos::Informacao(QStringLiteral("Não foi possível importar as configurações. As configurações atuais foram mantidas.") + kQuebra
                                 + kQuebra + listar(falhas));
            return;
        }
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        Dialogos::Informacao(QStringLiteral("Não foi possível importar as configurações."));
        return;
    }
    // The list was computed before the swap. Computed now it would compare the new files with
    // themselves and find nothing to log.
    for (const AlteracaoProtegida &a : protegidas)
        Alimenta_Log(QStringLiteral("Importação de configurações de %1 altera %2").arg(origem, a.descricao()));
    Alimenta_Log(QStringLiteral("Configurações importadas de %1; as anteriores estão em %2").arg(origem, copias.caminho()));

    // Whatever follows, the main window applies the new set at the end.
    struct AoTerminar {
        // Runs on each way out from here on, including the early returns when the phrase bank or
        // the masks fail, because the main settings have already been replaced by then. It stands
        // after the try block so that a failed import does not trigger it. An exception leaving a
        // destructor would end the program, hence the call through Executa_Protegido.
        ~AoTerminar() { Executa_Protegido(aplicarConfiguracoesImportadas); }
    } aoTerminar;

    Dialogos::Informacao(QStringLiteral("Configurações importadas com êxito."));
    // Has to come before the question below, which looks at the values of the imported set and not
    // at those in memory before it.
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();

    // Asked only when the new settings name a central folder but leave its automatic update off.
    // Here the default answer is Yes, unlike in the other questions.
    if (!ServidorConfiguracoes.isEmpty() && !::ligada(AtualizacaoAutomaticas_de_Configuracoes)
        && perguntar(QStringLiteral("As configurações importadas especificam uma pasta de configurações centralizadas:") + QStringLiteral("\n\r")
                         + ServidorConfiguracoes + QStringLiteral("\n\r")
                         + QStringLiteral("Deseja ativar a atualização de configurações a partir desta pasta?"),
                     BotaoPadrao::Sim)) {
        // The variable alone is not enough: publicar() passes the changed settings on to the rest
        // of the program.
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        Configuracoes::publicar();
    }

    // The optional parts come after the main set and do not undo it if they fail. A failure with
    // the quick references is reported and the import goes on to the phrase bank.
    const QString referencias = localizar(origem, referenciasRapidas().nome);
    if (comReferencias && presente(referencias)) {
        QString erro;
        const Conteudo conteudo = referenciasRapidas().conteudo;
        const bool ok = importarArquivo(referencias, referenciasRapidas().nome, copias, conteudo, &erro);
        if (!ok)
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Dialogos::Informacao(ok ? QStringLiteral("Referências rápidas importadas com êxito.")
                                : QStringLiteral("Não foi possível importar as referências rápidas."));
    }

    const QString frases = localizar(origem, bancoDeFrases().nome);
    if (comFrases && presente(frases)) {
        QString erro;
        const Conteudo conteudo = bancoDeFrases().conteudo;
        if (!importarArquivo(frases, bancoDeFrases().nome, copias, conteudo, &erro)) {
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
            Dialogos::Informacao(QStringLiteral("Não foi possível importar as frases."));
            // A phrase bank that fails ends the import here, so the masks are not tried; the main
            // settings already imported stay and are applied by aoTerminar.
            voltarParaAPastaDoPrograma();
            return;
        }
        Dialogos::Informacao(QStringLiteral("Banco de frases importado com êxito."));
        voltarParaAPastaDoPrograma();
        // Reads the phrases again from the file just swapped in; after a failure the bank in
        // memory still matches the old file, so it is not called there.
        Executa_Protegido(Atualizar_Banco_de_Frases_US);
    }

    const QString mascarasDeOrigem = localizar(origem, pastaDeMascaras());
    if (comMascaras && pastaPresente(mascarasDeOrigem)) {
        // The whole folder is judged before the first copy, because the masks are merged file by
        // file and not swapped in as one unit. One refused file keeps all of them out.
        const QStringList recusadas = mascarasRecusadas(mascarasDeOrigem);
        if (!recusadas.isEmpty()) {
            Alimenta_Log(
                QStringLiteral("Erro: máscaras de laudo de %1 não importadas: %2").arg(mascarasDeOrigem, recusadas.join(QStringLiteral("; "))));
            Dialogos::Informacao(QStringLiteral("Não foi possível importar as máscaras de laudo.") + kQuebra + kQuebra + listar(recusadas));
            return;
        }
        QString erro;
        bool ok;
        {
            // Held for both the backup and the overwrite, so that no other holder of the lock
            // works on the folder between the two. The block ends before the message boxes, so the
            // lock is not kept while one waits for the user.
            QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
            // The local masks are kept as they were before any of them is overwritten.
            const QString mascaras = localizar(pasta(), pastaDeMascaras());
            // Starts as true because without a local masks folder there is nothing to keep, and
            // the import may go ahead.
            ok = true;
            try {
                if (pastaPresente(mascaras))
                    ok = copiarMascaras(mascaras, copias.obter() + QLatin1Char('/') + pastaDeMascaras(), &erro);
            } catch (const std::exception &e) {
                // An exception during the backup is turned into an ordinary failure, so that it is
                // reported like the others and the local masks are not touched.
                ok = false;
                erro = QString::fromUtf8(e.what());
            }
            // Only after a complete backup. If keeping the old masks failed, overwriting them
            // would lose the only copy.
            if (ok)
                ok = copiarMascaras(mascarasDeOrigem, mascaras, &erro);
        }
        if (ok) {
            Dialogos::Informacao(QStringLiteral("Máscaras de laudo importadas com êxito."));
            Executa_Protegido(Carrega_Mascaras_de_Laudo_do_Usuario);
        } else {
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
            Dialogos::Informacao(QStringLiteral("Não foi possível importar as máscaras de laudo."));
        }
    }
}

// ---- Reset of the set -----------------------------------------------------------------------------------------

void Resetarconfiguraes1Click()
{
    // The administrator test is the access guard's (TComandos::executar), before this runs.
    Dialogos::Mensagem dialogo = Dialogo_de_Reset();
    // A refusal ends in silence here; export and import show a cancellation message.
    if (Dialogos::mostrarComMarcacoes(dialogo) != Dialogos::mrYes)
        return;
    const bool comFrases = dialogo.marcacoes[0].marcada;

    // Outside the try block so that it can also be ended from the catch, before the error box is
    // shown.
    CursorDeEspera espera;
    try {
        TPastaDeCopias copias(QStringLiteral("reset"));
        const QList<Membro> membros = membrosPrincipais();
        // Both paths are found while the files still exist; after the reset they serve as the
        // "after" side of the comparison of protected settings.
        const QString ini = localizar(pasta(), membros[0].nome);
        const QString atualizacao = localizar(pasta(), membros[1].nome);
        {
            QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
            // The settings removed are moved into the folder of copies, all or none.
            TSubstituicao troca(pasta(), copias);
            // The folder is listed once, before anything moves, and the names are then matched
            // against each kept extension. Folders are passed over, so a folder whose name ends in
            // such an extension is not taken.
            QList<TextoArquivo::EntradaDaPasta> entradas;
            TextoArquivo::PastaAberta::abrir(pasta()).listar(&entradas);
            for (const QString &extensao : extensoesGuardadasNoReset())
                for (const TextoArquivo::EntradaDaPasta &e : std::as_const(entradas))
                    if (e.tipo != TextoArquivo::TipoDeEntrada::Pasta && Arquivos::casaComMascara(e.nome, QStringLiteral("*.") + extensao))
                        troca.remover(e.nome);
            // The remaining calls to remover only add to the list as well; the moves themselves
            // happen in executar.
            troca.remover(Configuracoes::nomeDoArquivo(Configuracoes::Arquivo::Local));
            if (comFrases)
                troca.remover(bancoDeFrases().nome);
            QString erro;
            // The exception leaves the lock's block for the outer catch, which skips the
            // deletions, the new phrase bank and the closing of the program.
            if (!troca.executar(&erro))
                throw EVelmora(erro);
            // The protected settings the reset gave back their defaults, as every other change
            // of them is logged: before is what went into the copies, after what is left.
            const auto guardado = [&](const QString &arquivo) {
                // Gives the path that holds the state before the reset: the copy if the file was
                // moved, or the file itself if it was not. A file that stayed is thus compared
                // with itself and shows no change. caminho() may be empty when nothing was kept,
                // and is tested for that.
                const QString copia = copias.caminho() + QLatin1Char('/') + QFileInfo(arquivo).fileName();
                return !copias.caminho().isEmpty() && TextoArquivo::tipoDe(copia) == TextoArquivo::TipoDeEntrada::Arquivo ? copia : arquivo;
            };
            for (const AlteracaoProtegida &a : alteracoesProtegidas(guardado(ini), guardado(atualizacao), ini, atualizacao))
                Alimenta_Log(QStringLiteral("Reset de configurações altera ") + a.descricao());
            // These files are deleted without a copy, and only after the others were moved
            // successfully. A failure is logged but does not undo the reset.
            for (const QString &extensao : extensoesApagadasNoReset())
                if (!DeleteFilesWithWildCard(pasta(), QString(), extensao, &erro))
                    Alimenta_Log(QStringLiteral("Erro: ") + erro);
            // Another program's save may be writing its temporary files now, or have left them for
            // the next start with its journal: only this account's abandoned ones go, as at start.
            ConjuntoDeConfiguracoes::removerTemporariosAbandonados(pasta(), pasta(), &copias);
        }
        // The old bank went into the copies with the other files above; this creates the new one,
        // after the block has released the folder's lock.
        if (comFrases)
            Resetar_Banco_de_Frases();
        Alimenta_Log(QStringLiteral("Configurações resetadas; as anteriores estão em ") + copias.caminho());
        // Before the box, which waits for the user; the destructor then finds nothing left to
        // restore.
        espera.terminar();
        Dialogos::Informacao(QStringLiteral("Todas as configurações foram resetadas com sucesso!") + QStringLiteral("\n\r")
                             + QStringLiteral("O Velmora será encerrado. Por favor, reinicie-o a seguir."));
        Alimenta_Log(QStringLiteral("**VELMORA SENDO ENCERRADO VOLUNTARIAMENTE"));
        // Last on purpose: the user has already read that the program will close, and the restart
        // he is asked for makes it begin with the reset settings.
        ServicosDoPrincipal::Encerra_Laco_de_Mensagens();
    } catch (const std::exception &e) {
        espera.terminar();
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        Dialogos::Informacao(QStringLiteral("Erro ao resetar configurações: ") + QString::fromUtf8(e.what()));
    }
}

// ---- Phrase bank, physicians list, event log ---------------------------------------------------------------

void Resetarbancodefrases1Click()
{
    if (!perguntar(QStringLiteral("Esse procedimento irá resetar o banco de frases para os valores originais do programa. Confirma?"))) {
        Dialogos::Informacao(QStringLiteral("O procedimento foi cancelado."));
        return;
    }
    try {
        // The same routine the full reset uses, but here the program stays open. It reports
        // failure by throwing, so reaching the line after the try means success.
        Resetar_Banco_de_Frases();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        Dialogos::Informacao(QStringLiteral("Não foi possível recriar o banco de frases: ") + QString::fromUtf8(e.what()));
        return;
    }
    Dialogos::Informacao(QStringLiteral("Banco de frases recriado com sucesso."));
}

void Exportarbancodefrases1Click()
{
    // With voltarSempre false the bank is copied as a file, and the current folder goes back only
    // if an existing file was replaced.
    exportarArquivo({.introducao = QStringLiteral(
                         "Na janela que se abrirá a seguir, selecione um local para armazenar um arquivo contendo o banco de frases atual."),
                     .titulo = QStringLiteral("Escolha o local onde será gravado o arquivo de frases:"),
                     .filtro = QStringLiteral("Arquivo de frases|*.FRS|Todos os formatos|*.*"),
                     .extensao = QStringLiteral("FRS"),
                     .nome = bancoDeFrases().nome,
                     .falha = QStringLiteral("Não foi possível exportar as frases."),
                     .voltarSempre = false});
}

void Exportarlistademdicosassinantes1Click()
{
    exportarArquivo({.introducao = QStringLiteral("Na janela que se abrirá a seguir, selecione um local para armazenar um arquivo contendo a lista "
                                                  "de médicos cadastrados para assinatura."),
                     .titulo = QStringLiteral("Escolha o local onde será gravado o arquivo:"),
                     .filtro = QStringLiteral("Arquivo de lista de médicos|*.DAT|Todos os formatos|*.*"),
                     .extensao = QStringLiteral("DAT"),
                     .nome = QStringLiteral("MEDICOS.DAT"),
                     .falha = QStringLiteral("Não foi possível exportar a lista de médicos."),
                     .voltarSempre = false});
}

void ExportarLOG1Click()
{
    // voltarSempre also selects the tolerant read in exportarArquivo, the one with retries and a
    // size limit, since the log may change while it is being copied.
    exportarArquivo(
        {.introducao = QStringLiteral("Na janela que se abrirá a seguir, selecione um local para armazenar o arquivo contendo o log de eventos"),
         .titulo = QStringLiteral("Escolha o local onde será gravado o arquivo:"),
         .filtro = QStringLiteral("Arquivo de log|*.LOG|Todos os formatos|*.*"),
         .extensao = QStringLiteral("LOG"),
         .nome = QStringLiteral("VELMORA_LOG.LOG"),
         .falha = QStringLiteral("Não foi possível exportar o arquivo de log."),
         .voltarSempre = true});
}

void Importarbancodefrases1Click()
{
    const bool importado =
        importarArquivoUnico({.pergunta = QStringLiteral("Esse procedimento irá substituir o banco de frases atual por outro. Confirma?"),
                              .titulo = QStringLiteral("Escolha o arquivo de frases a importar:"),
                              .filtro = QStringLiteral("Arquivo de frases|*.FRS|Todos os formatos|*.*"),
                              .extensao = QStringLiteral("FRS"),
                              .nome = bancoDeFrases().nome,
                              .sucesso = QStringLiteral("Banco de frases importado com êxito."),
                              .falha = QStringLiteral("Não foi possível importar as frases."),
                              .conteudo = bancoDeFrases().conteudo});
    // Only after a real import. On a cancellation or failure the bank in memory still corresponds
    // to the file on disk.
    if (importado)
        Executa_Protegido(Atualizar_Banco_de_Frases_US);
}

// A backup list (*.MKP) may be chosen as well as a *.DAT file. Either is checked as a physicians
// list and stored under the list's own name, so picking a backup restores it.
void Importarlistademdicosassinantes1Click()
{
    // clang-format off
    importarArquivoUnico({.pergunta = QStringLiteral("Esse procedimento irá substituir a lista atual de médicos cadastrados para assinatura por "
                                                     "outra lista. Confirma?"),
                          .titulo = QStringLiteral("Escolha o arquivo contendo a lista de médicos a importar:"),
                          .filtro = QStringLiteral("Arquivo de lista de médicos|*.DAT|Arquivo backup de lista de médicos|*.MKP|Todos os formatos|*.*"),
                          .extensao = QStringLiteral("DAT"),
                          .nome = listaDeMedicos().nome,
                          .sucesso = QStringLiteral("Lista importada com sucesso."),
                          .falha = QStringLiteral("Não foi possível importar a lista de médicos."),
                          .conteudo = listaDeMedicos().conteudo});
    // clang-format on
}

// Has to run once at start, before a menu entry can find its command.
void Registra_Comandos_dos_Conjuntos()
{
    // The names are the keys under which the commands are looked up, so they must match those used
    // by callers letter for letter, missing accents included.
    const std::pair<const char *, void (*)()> comandos[] = {
        {"Exportarconfiguraes1", &Exportarconfiguraes1Click},
        {"Importarconfiguraes1", &Importarconfiguraes1Click},
        {"Resetarconfiguraes1", &Resetarconfiguraes1Click},
        {"Exportarbancodefrases1", &Exportarbancodefrases1Click},
        {"Importarbancodefrases1", &Importarbancodefrases1Click},
        {"Resetarbancodefrases1", &Resetarbancodefrases1Click},
        {"Exportarlistademdicosassinantes1", &Exportarlistademdicosassinantes1Click},
        {"Importarlistademdicosassinantes1", &Importarlistademdicosassinantes1Click},
        {"ExportarLOG1", &ExportarLOG1Click},
    };
    for (const auto &[nome, acao] : comandos)
        TComandos::registrar(QLatin1String(nome), std::function<void()>(acao));
}
