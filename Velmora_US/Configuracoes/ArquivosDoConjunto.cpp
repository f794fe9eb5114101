#include "ArquivosDoConjunto.h"

#include "Comum/Configuracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "uCiaXml.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ConjuntoDeConfiguracoes {

namespace {

const char *const kFechamentoDoConjunto[] = {
    "CRANIO.PLD", "PARMOL.PLD", "ABDOM.PLD", "CARTD.PLD", "COTOV.PLD", "DAMII.PLD", "DVMII.PLD",
    "INGUI.PLD", "JOELH.PLD", "MAMAS.PLD", "OBSTN.PLD", "OBSTE.PLD", "OMBRO.PLD", "PENIS.PLD",
    "PUNHO.PLD", "MAOS.PLD", "QUADR.PLD", "TESTI.PLD", "TIREO.PLD", "TORNO.PLD",
};

// The closing texts in the refresh's fetch order.
const char *const kFechamentoDaAtualizacao[] = {
    "ABDOM.PLD", "CARTD.PLD", "CRANIO.PLD", "COTOV.PLD", "DAMII.PLD", "DVMII.PLD", "INGUI.PLD",
    "JOELH.PLD", "MAMAS.PLD", "MAOS.PLD", "OBSTE.PLD", "OBSTN.PLD", "OMBRO.PLD", "PARMOL.PLD",
    "PUNHO.PLD", "PENIS.PLD", "QUADR.PLD", "TESTI.PLD", "TIREO.PLD", "TORNO.PLD",
};

QList<Membro> primeirosCinco()
{
    using Configuracoes::Arquivo;
    return {
        {Configuracoes::nomeDoArquivo(Arquivo::Configuracoes), Conteudo::Ini},
        {Configuracoes::nomeDoArquivo(Arquivo::Atualizacao), Conteudo::Ini},
        {Configuracoes::nomeDoArquivo(Arquivo::Abas), Conteudo::Ini},
        {QStringLiteral("VELMORA.PRE"), Conteudo::Rtf},
        {QStringLiteral("MEDICOS.DAT"), Conteudo::Texto},
    };
}

Membro medicos() { return {QStringLiteral("MEDICOS.DAT"), Conteudo::Texto}; }

// POSIX rename: replaces destino atomically when it exists (QFile::rename refuses to).
bool renomear(const QString &de, const QString &para, QString *erro)
{
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0)
        return true;
    if (erro)
        *erro = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool ehPastaDeVerdade(const QString &caminho)
{
    const QFileInfo info(caminho);
    return info.isDir() && !info.isSymLink();
}

// ---- Checks of fetched copies ----------------------------------------------------------------------

bool iniValido(const QString &texto, QString *motivo)
{
    bool temSecao = false;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString l = linhas[i].trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char(';')))
            continue;
        if (l.startsWith(QLatin1Char('[')) && l.contains(QLatin1Char(']'))) {
            temSecao = true;
            continue;
        }
        if (!l.contains(QLatin1Char('='))) {
            *motivo = QStringLiteral("a linha %1 não é uma seção nem uma chave").arg(i + 1);
            return false;
        }
    }
    if (!temSecao)
        *motivo = QStringLiteral("nenhuma seção");
    return temSecao;
}

bool rtfValido(const QByteArray &bytes, QString *motivo)
{
    if (!bytes.startsWith("{\\rtf")) {
        *motivo = QStringLiteral("não começa com {\\rtf");
        return false;
    }
    qsizetype nivel = 0;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        const char c = bytes[i];
        if (c == '\\') {
            // "\bin<N>" is followed by N raw bytes, braces among them.
            if (bytes.mid(i + 1, 3) == "bin") {
                qsizetype j = i + 4;
                qint64 tamanho = 0;
                while (j < n && bytes[j] >= '0' && bytes[j] <= '9' && tamanho < n)
                    tamanho = tamanho * 10 + (bytes[j++] - '0');
                if (j < n && bytes[j] == ' ')
                    ++j;
                i = j + tamanho;
                continue;
            }
            i += 2;   // an escaped "\{", "\}" or "\\", or the first letter of a control word
            continue;
        }
        if (c == '{') {
            ++nivel;
        } else if (c == '}') {
            if (--nivel == 0) {
                // Only blanks and NULs may follow the document.
                for (qsizetype k = i + 1; k < n; ++k)
                    if (!QChar::isSpace(uchar(bytes[k])) && bytes[k] != '\0') {
                        *motivo = QStringLiteral("há conteúdo depois do fim do documento");
                        return false;
                    }
                return true;
            }
        }
        ++i;
    }
    *motivo = QStringLiteral("o documento termina antes de fechar seus grupos (arquivo incompleto)");
    return false;
}

bool ehUtf16(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

QList<Membro> membrosPrincipais()
{
    QList<Membro> r = primeirosCinco();
    for (const char *nome : kFechamentoDoConjunto)
        r.append({QLatin1String(nome), Conteudo::Rtf});
    return r;
}

Membro referenciasRapidas() { return {QStringLiteral("REFRAP.RTF"), Conteudo::Rtf}; }
Membro bancoDeFrases() { return {QStringLiteral("frases.FRS"), Conteudo::BancoDeFrases}; }
QString pastaDeMascaras() { return QStringLiteral("Mascaras"); }

QStringList textosDeFechamento()
{
    QStringList r;
    for (const char *nome : kFechamentoDoConjunto)
        r.append(QLatin1String(nome));
    return r;
}

QList<Membro> membrosDaAtualizacao()
{
    QList<Membro> r = primeirosCinco();
    r.removeLast();   // the physicians list comes after the phrase file
    r.append(referenciasRapidas());
    for (const char *nome : kFechamentoDaAtualizacao)
        r.append({QLatin1String(nome), Conteudo::Rtf});
    r.append(bancoDeFrases());
    r.append(medicos());
    return r;
}

QList<Membro> ordemDeSubstituicao()
{
    QList<Membro> r = membrosDaAtualizacao();
    // "PENIS.PLD" before "PUNHO.PLD"; the physicians list before the phrase file.
    const auto posicao = [&r](const QString &nome) {
        for (int i = 0; i < r.size(); ++i)
            if (r[i].nome == nome)
                return i;
        return -1;
    };
    r.swapItemsAt(posicao(QStringLiteral("PENIS.PLD")), posicao(QStringLiteral("PUNHO.PLD")));
    r.swapItemsAt(posicao(QStringLiteral("MEDICOS.DAT")), posicao(QStringLiteral("frases.FRS")));
    return r;
}

QStringList extensoesGuardadasNoReset() { return {QStringLiteral("INI"), QStringLiteral("PLD"), QStringLiteral("PRE")}; }
QStringList extensoesApagadasNoReset() { return {QStringLiteral("TMP"), QStringLiteral("UPDATE")}; }

// ---- Files ------------------------------------------------------------------------------------------

QStringList variantes(const QString &pasta, const QString &nome)
{
    QStringList r;
    const QDir dir(pasta);
    const QStringList entradas = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &e : entradas) {
        if (e.compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        if (e == nome)
            r.prepend(dir.filePath(e));
        else
            r.append(dir.filePath(e));
    }
    return r;
}

QString localizar(const QString &pasta, const QString &nome)
{
    const QStringList v = variantes(pasta, nome);
    return v.isEmpty() ? QDir(pasta).filePath(nome) : v.first();
}

bool lerArquivoInteiro(const QString &caminho, QByteArray *bytes, QString *erro)
{
    const QFileInfo antes(caminho);
    if (antes.isSymLink()) {
        *erro = QStringLiteral("%1 é um link simbólico, que não é seguido").arg(caminho);
        return false;
    }
    if (!antes.exists()) {
        *erro = QStringLiteral("%1 não existe").arg(caminho);
        return false;
    }
    const qint64 tamanho = antes.size();
    const QDateTime modificado = antes.lastModified();
    if (!TextoArquivo::lerBytes(caminho, bytes, erro))
        return false;
    const QFileInfo depois(caminho);
    if (bytes->size() != tamanho || depois.size() != tamanho || depois.lastModified() != modificado) {
        *erro = QStringLiteral("%1 mudou enquanto era lido (%2 de %3 bytes)").arg(caminho).arg(bytes->size()).arg(depois.size());
        return false;
    }
    return true;
}

bool copiarArquivo(const QString &origem, const QString &destino, QString *erro)
{
    QByteArray bytes;
    if (!lerArquivoInteiro(origem, &bytes, erro))
        return false;
    return TextoArquivo::gravarBytes(destino, bytes, erro);
}

bool validar(const QByteArray &bytes, Conteudo conteudo, QString *motivo)
{
    QString descarte;
    if (!motivo)
        motivo = &descarte;
    if (bytes.isEmpty()) {
        *motivo = QStringLiteral("arquivo vazio");
        return false;
    }
    switch (conteudo) {
    case Conteudo::Ini:
        if (bytes.contains('\0') && !ehUtf16(bytes)) {
            *motivo = QStringLiteral("não é um arquivo de texto");
            return false;
        }
        return iniValido(TextoArquivo::decodificar(bytes), motivo);
    case Conteudo::Rtf:
        return rtfValido(bytes, motivo);
    case Conteudo::BancoDeFrases: {
        TXMLDocumento documento;
        QString erroXml;
        if (documento.carregar(bytes, &erroXml)) {
            if (documento.raiz().nome() == QLatin1String("XML_Configuration"))
                return true;
            *motivo = QStringLiteral("elemento raiz \"%1\" em vez de \"XML_Configuration\"").arg(documento.raiz().nome());
            return false;
        }
        // A phrase file still in the old ini form is converted by the phrase-bank upkeep.
        const QString texto = TextoArquivo::decodificar(bytes);
        if (!texto.contains(QLatin1String("XML_Configuration")) && !texto.trimmed().startsWith(QLatin1Char('<'))
            && !bytes.contains('\0') && iniValido(texto, motivo))
            return true;
        *motivo = QStringLiteral("XML inválido (%1)").arg(erroXml);
        return false;
    }
    case Conteudo::Texto:
        if (bytes.contains('\0') && !ehUtf16(bytes)) {
            *motivo = QStringLiteral("não é um arquivo de texto");
            return false;
        }
        return true;
    }
    return false;
}

// ---- Protected settings -------------------------------------------------------------------------------

QString AlteracaoProtegida::descricao() const
{
    return QStringLiteral("%1: \"%2\" -> \"%3\"").arg(chave, antes, depois);
}

QList<AlteracaoProtegida> alteracoesProtegidas(const QString &configuracoesAntes, const QString &atualizacaoAntes,
                                               const QString &configuracoesDepois, const QString &atualizacaoDepois)
{
    const TIniFile configuracoes[2] = {TIniFile(configuracoesAntes), TIniFile(configuracoesDepois)};
    const TIniFile atualizacao[2] = {TIniFile(atualizacaoAntes), TIniFile(atualizacaoDepois)};
    QList<AlteracaoProtegida> r;
    for (const Configuracoes::Item &i : Configuracoes::tabela()) {
        if (!Configuracoes::protegida(i.chave))
            continue;
        const TIniFile *ini = i.arquivo == Configuracoes::Arquivo::Atualizacao ? atualizacao : configuracoes;
        const QString antes = ini[0].ReadString(i.secaoTexto(), i.nomeTexto(), i.padrao());
        const QString depois = ini[1].ReadString(i.secaoTexto(), i.nomeTexto(), i.padrao());
        // A folder differs by its text, a switch only by being on or not.
        const bool pasta = i.chave == Configuracoes::Chave::ServidorAtualizacoes || i.chave == Configuracoes::Chave::ServidorConfiguracoes;
        const bool diferem = pasta ? antes != depois : ::ligada(antes) != ::ligada(depois);
        if (diferem)
            r.append({i.nomeTexto(), antes, depois});
    }
    return r;
}

// ---- Replacing files ----------------------------------------------------------------------------------

QString TPastaDeCopias::obter()
{
    if (m_caminho.isEmpty())
        m_caminho = Cria_Pasta_Datada_de_Copias(m_motivo);
    return m_caminho;
}

TSubstituicao::TSubstituicao(const QString &pastaDeConfiguracoes, TPastaDeCopias &copias)
    : m_pasta(pastaDeConfiguracoes.endsWith(QLatin1Char('/')) ? pastaDeConfiguracoes : pastaDeConfiguracoes + QLatin1Char('/'))
    , m_copias(copias)
{
}

void TSubstituicao::substituir(const QString &novo, const QString &relativo)
{
    m_passos.append({novo, relativo});
}

void TSubstituicao::remover(const QString &relativo)
{
    m_passos.append({QString(), relativo});
}

void TSubstituicao::fazer(const Passo &passo, QList<Desfazer> &feitos)
{
    const QString alvo = m_pasta + passo.relativo;
    const QFileInfo infoDoAlvo(alvo);
    const QString pastaDoAlvo = infoDoAlvo.path();
    const QString nome = infoDoAlvo.fileName();
    const QString subpasta = QFileInfo(passo.relativo).path();
    const QStringList existentes = variantes(pastaDoAlvo, nome);
    for (const QString &e : existentes)
        if (ehPastaDeVerdade(e))
            throw EVelmora(QStringLiteral("%1 é uma pasta, não um arquivo").arg(e));

    const auto lugarDaCopia = [&](const QString &existente) {
        QString pasta = m_copias.obter();
        if (subpasta != QLatin1String("."))
            pasta += QLatin1Char('/') + subpasta;
        if (!QDir().mkpath(pasta))
            throw EVelmora(QStringLiteral("não foi possível criar a pasta de cópias %1").arg(pasta));
        return pasta + QLatin1Char('/') + QFileInfo(existente).fileName();
    };
    // Moves an existing entry (a file or a link itself) into the folder of copies.
    const auto guardarMovendo = [&](const QString &existente) {
        const QString copia = lugarDaCopia(existente);
        QString erro;
        if (!renomear(existente, copia, &erro))
            throw EVelmora(QStringLiteral("não foi possível guardar %1 em %2: %3").arg(existente, copia, erro));
        feitos.append({[existente, copia] { return renomear(copia, existente, nullptr); },
                       QStringLiteral("%1 de volta de %2").arg(existente, copia)});
    };

    if (passo.novo.isEmpty()) {
        for (const QString &e : existentes)
            guardarMovendo(e);
        return;
    }

    // The file under this exact name is replaced in one rename, so a reader never misses it; a
    // copy of it is kept first. A link or anything but a regular file (a FIFO would block the
    // copy for ever) is moved aside itself. Other spellings of the name go afterwards.
    const bool exatoExiste = !existentes.isEmpty() && existentes.first() == alvo;
    const QFileInfo exato(alvo);
    if (exatoExiste && exato.isFile() && !exato.isSymLink()) {
        const QString copia = lugarDaCopia(alvo);
        if (!QFile::copy(alvo, copia))
            throw EVelmora(QStringLiteral("não foi possível guardar uma cópia de %1 em %2").arg(alvo, copia));
        feitos.append({[alvo, copia] {
                           const QString temporario = TextoArquivo::nomeTemporario(alvo);
                           return QFile::copy(copia, temporario) && renomear(temporario, alvo, nullptr);
                       },
                       QStringLiteral("%1 de volta de %2").arg(alvo, copia)});
    } else if (exatoExiste) {
        guardarMovendo(alvo);
    }
    if (!QDir().mkpath(pastaDoAlvo))
        throw EVelmora(QStringLiteral("não foi possível criar a pasta %1").arg(pastaDoAlvo));
    QString erro;
    if (!renomear(passo.novo, alvo, &erro))
        throw EVelmora(QStringLiteral("não foi possível colocar %1 no lugar de %2: %3").arg(passo.novo, alvo, erro));
    if (!exatoExiste)
        feitos.append({[alvo] { return QFile::remove(alvo); }, QStringLiteral("remoção de %1").arg(alvo)});
    for (const QString &e : existentes)
        if (e != alvo)
            guardarMovendo(e);
}

bool TSubstituicao::executar(QString *erro)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    QList<Desfazer> feitos;
    for (const Passo &passo : std::as_const(m_passos)) {
        try {
            fazer(passo, feitos);
        } catch (const std::exception &e) {
            if (erro)
                *erro = QString::fromUtf8(e.what());
            for (auto i = feitos.crbegin(); i != feitos.crend(); ++i)
                if (!i->acao())
                    Alimenta_Log(QStringLiteral("Erro: não foi possível desfazer: ") + i->descricao);
            return false;
        }
    }
    return true;
}

} // namespace ConjuntoDeConfiguracoes
