/*
 * Keeps the user's word list as a plain text file that is read whole and rewritten whole on every
 * change. lerLista is the one reader: adicionar and gravar go through it first and give up when it
 * fails, so a list that cannot be read is not overwritten. Successful changes end in avisar, which
 * calls the function held by aviso. Emptying the list skips the reading and keeps a copy of the
 * file instead.
 */
#include "DicionarioCustomizado.h"

#include "Comum/ArquivosDoPrograma.h"
#include "EntradasPorCaminho.h"
#include "Excecoes.h"
#include "GravacaoSegura.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "TextoArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace DicionarioCustomizado {

namespace {

const QString kListaComum = QStringLiteral("Autocorrect.adu");

// The static lives inside the function, so it exists from the first call on; the reference lets
// definirAvisoDeMudanca replace the very function that avisar calls.
std::function<void()> &aviso()
{
    static std::function<void()> f;
    return f;
}

void avisar()
{
    if (aviso())
        aviso()();
}

QString nomeDaListaDoUsuario()
{
    return GetUserFromWindows() + QStringLiteral(".adu");
}

// Each word once, blanks dropped, in the given order.
QStringList semRepeticoes(const QStringList &palavras)
{
    QStringList unicas;
    QSet<QString> vistas;
    for (const QString &p : palavras) {
        const QString palavra = p.trimmed();
        // The comparison is exact: "Ana" and "ana" are two words and both stay.
        if (palavra.isEmpty() || vistas.contains(palavra))
            continue;
        vistas.insert(palavra);
        unicas.append(palavra);
    }
    return unicas;
}

// Writes the list as it comes, with a line end after the last word too: {"a", "b"} becomes
// "a\nb\n". Callers must have read the old file first and must call avisar themselves.
bool gravarSemAvisar(const QStringList &palavras, QString *erro)
{
    QString texto;
    for (const QString &p : palavras)
        texto += p + QLatin1Char('\n');
    return TextoArquivo::gravar(caminho(), texto, erro);
}

} // namespace

QString caminho()
{
    // Folder and name are joined without a separator, so the folder has to end in one.
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + nomeDaListaDoUsuario());
}

QString caminhoDaListaComum()
{
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + kListaComum);
}

bool lerLista(const QString &arquivo, QStringList *palavras, QString *erro, bool *naoEhLista)
{
    palavras->clear();
    if (naoEhLista)
        *naoEhLista = false;
    // Success here is what lets adicionar create the list with its first word.
    if (!TextoArquivo::existe(arquivo))
        return true;
    const auto recusar = [&](const QString &motivo) {
        if (erro)
            *erro = QStringLiteral("%1 não é uma lista de palavras: %2").arg(arquivo, motivo);
        if (naoEhLista)
            *naoEhLista = true;
        return false;
    };
    // Never more than the largest list is read, however large the file.
    QFile f(arquivo);
    if (!TextoArquivo::abrirArquivoComum(f, QIODevice::ReadOnly, erro))
        return false;
    // The extra byte tells a file of exactly 16777216 bytes, which is accepted, from a longer one.
    const QByteArray bytes = f.read(kTamanhoMaximoDaLista + 1);
    // read() gives only the bytes it got; without this test a failed read would pass for a short
    // or empty list, and the next rewrite would lose the words.
    if (f.error() != QFileDevice::NoError) {
        if (erro)
            *erro = QStringLiteral("não foi possível ler %1: %2").arg(arquivo, f.errorString());
        return false;
    }
    if (bytes.size() > kTamanhoMaximoDaLista)
        return recusar(QStringLiteral("tem mais de %1 MB").arg(kTamanhoMaximoDaLista / (1024 * 1024)));
    const QString texto = TextoArquivo::decodificar(bytes);
    const auto controle = std::find_if(texto.cbegin(), texto.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\t');
    });
    if (controle != texto.cend())
        return recusar(QStringLiteral("contém caracteres de controle (é um arquivo binário ou danificado)"));
    QStringList linhas;
    // The trimming also takes the "\r" of Windows line ends. Skipped lines are not in the result,
    // so the next rewrite leaves them out of the file.
    for (const QString &linha : texto.split(QLatin1Char('\n'))) {
        const QString palavra = linha.trimmed();
        if (!palavra.isEmpty() && !palavra.startsWith(QLatin1Char('#')))
            linhas.append(palavra);
    }
    *palavras = semRepeticoes(linhas);
    return true;
}

QStringList palavras()
{
    QStringList lista;
    QString erro;
    if (!lerLista(caminho(), &lista, &erro))
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
    return lista;
}

bool adicionar(const QString &palavra, QString *erro)
{
    const QString nova = palavra.trimmed();
    if (nova.isEmpty())
        return true;
    QStringList lista;
    // Going on after a failed read would replace the whole list by the one new word.
    if (!lerLista(caminho(), &lista, erro))
        return false;
    if (lista.contains(nova))
        return true;
    lista.append(nova);
    if (!gravarSemAvisar(lista, erro))
        return false;
    avisar();
    return true;
}

QString listaIlegivel(const QString &leitura)
{
    return QStringLiteral("o dicionário do usuário %1 existe, mas não pôde ser lido (%2); nada foi gravado nele, para que as "
                          "palavras que ele contém não se percam")
        .arg(caminho(), leitura);
}

bool gravar(const QStringList &palavras, QString *erro)
{
    // Read only to prove that the file can be read; its words are then dropped for the new ones.
    QStringList atuais;
    QString leitura;
    if (!lerLista(caminho(), &atuais, &leitura)) {
        if (erro)
            *erro = listaIlegivel(leitura);
        return false;
    }
    if (!gravarSemAvisar(semRepeticoes(palavras), erro))
        return false;
    avisar();
    return true;
}

bool Reseta_Dicionario_Customizado(QString *erro)
{
    const QString arquivo = caminho();
    if (!TextoArquivo::existe(arquivo))
        return true;
    Alimenta_Log(QStringLiteral("Esvaziando o dicionário customizado ") + arquivo);
    try {
        // The copy comes before the emptying: if it throws, the list has not been touched.
        const QString copia = Guarda_Copia_em_Pasta_Datada(arquivo, false);
        Alimenta_Log(QStringLiteral("Cópia do dicionário customizado guardada em ") + copia);
    } catch (const EVelmora &e) {
        if (erro)
            *erro = e.mensagem();
        return false;
    }
    // The file is emptied, not deleted: while it exists, Copia_Listas_da_Pasta_do_Programa does
    // not bring the shipped list back.
    if (!TextoArquivo::gravar(arquivo, QString(), erro))
        return false;
    avisar();
    return true;
}

void Copia_Listas_da_Pasta_do_Programa()
{
    for (const QString &nome : {nomeDaListaDoUsuario(), kListaComum}) {
        const QString origem = TextoArquivo::resolverSemCaixa(Pasta_do_Programa() + nome);
        const QString destino = TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + nome);
        if (!QFileInfo(origem).isFile() || TextoArquivo::existe(destino))
            continue;
        QByteArray bytes;
        QString erro;
        // A failed read skips the write, so no destination is made from missing bytes.
        if (!TextoArquivo::lerBytes(origem, &bytes, &erro) || !TextoArquivo::gravarBytes(destino, bytes, &erro))
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
        else
            Alimenta_Log(QStringLiteral("Lista de palavras copiada da pasta do programa: ") + nome);
    }
}

void definirAvisoDeMudanca(std::function<void()> f)
{
    aviso() = std::move(f);
}

} // namespace DicionarioCustomizado
