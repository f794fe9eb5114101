#include "ArquivosDoConjunto.h"

#include "Comum/Configuracoes.h"
#include "DireitosDoGrupo.h"
#include "Editor/DocumentosDoEditor.h"
#include "EntradasPorCaminho.h"
#include "Exames/TabelaDeExames.h"
#include "GravacaoSegura.h"
#include "PastasUsadas.h"
#include "GravacaoUnica.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "PastaAberta.h"
#include "TravaDeGravacao.h"
#include "uCiaXml.h"
#include "TextoArquivo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QCryptographicHash>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QUrl>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstdio>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace ConjuntoDeConfiguracoes {

namespace {

QList<Membro> primeirosCinco()
{
    using Configuracoes::Arquivo;
    return {
        {Configuracoes::nomeDoArquivo(Arquivo::Configuracoes), Conteudo::Ini},
        {Configuracoes::nomeDoArquivo(Arquivo::Atualizacao), Conteudo::Ini},
        {Configuracoes::nomeDoArquivo(Arquivo::Abas), Conteudo::Ini},
        {QStringLiteral("VELMORA.PRE"), Conteudo::Rtf},
        listaDeMedicos(),
    };
}

bool ehPastaDeVerdade(const QString &caminho)
{
    return TextoArquivo::tipoDe(caminho) == TextoArquivo::TipoDeEntrada::Pasta;
}

// The files a journaled save writes, by their path relative to the configuration folder: the
// settings files, the exams' closing texts, the letterhead, the physicians list, and the plug-in's
// hand-back pair in "Retorno". Nothing else may be named by a journal.
bool escritoPorUmaGravacao(const QString &relativo)
{
    const QFileInfo info(relativo);
    const QString nome = info.fileName();
    const auto igual = [&nome](const QString &outro) { return nome.compare(outro, Qt::CaseInsensitive) == 0; };
    if (info.path() == QLatin1String(".")) {
        using A = Configuracoes::Arquivo;
        for (const A a : {A::Configuracoes, A::Atualizacao, A::Local, A::Abas})
            if (igual(Configuracoes::nomeDoArquivo(a)))
                return true;
        for (const QString &fechamento : Fechamentos_do_Conjunto(&FechamentoNoConjunto::posicaoNoConjunto))
            if (igual(fechamento))
                return true;
        return igual(QStringLiteral("VELMORA.PRE")) || igual(QStringLiteral("MEDICOS.DAT"));
    }
    static const QRegularExpression retorno(QStringLiteral("^[A-Za-z0-9._-]+\\.(RTF|XML)$"));
    return info.path() == TextoArquivo::nomeDaPasta(TextoArquivo::Pasta::Retorno) && retorno.match(nome).hasMatch();
}

// A path inside the configuration folder (pasta, with its "/") whose folders on the way are real
// folders, none a symbolic link (a level still missing is made by the step itself, refusing links).
bool semLinksNoCaminho(const QString &pasta, const QString &caminho)
{
    if (!caminho.startsWith(pasta))
        return false;
    // Each level looked at in the one above it, held open.
    TextoArquivo::PastaAberta atual = TextoArquivo::PastaAberta::abrir(pasta);
    const QStringList partes = caminho.mid(pasta.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < partes.size(); ++i) {
        if (partes[i] == QLatin1String("."))
            continue;
        errno = 0;
        const TextoArquivo::TipoDeEntrada tipo = atual.tipo(partes[i]);
        if (tipo == TextoArquivo::TipoDeEntrada::Nenhuma)
            return errno == ENOENT;
        if (tipo != TextoArquivo::TipoDeEntrada::Pasta)
            return false;
        if (i + 2 < partes.size())
            atual = atual.descer(partes[i]);
    }
    return true;
}

// A folder of copies the program made: "Copias_de_Seguranca/<date>-<reason>[-n]" of the
// configuration folder, reached through no link.
bool pastaDeCopiasDoPrograma(const QString &pasta, const QString &caminho)
{
    static const QRegularExpression nome(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d-[A-Za-z0-9_]+(-\\d+)?$"));
    const QString base = pasta + QStringLiteral("Copias_de_Seguranca/");
    return caminho.startsWith(base) && nome.match(caminho.mid(base.size())).hasMatch() && TextoArquivo::PastaAberta::abrir(caminho).aberta();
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
            i += 2; // an escaped "\{", "\}" or "\\", or the first letter of a control word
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
    for (const QString &nome : Fechamentos_do_Conjunto(&FechamentoNoConjunto::posicaoNoConjunto))
        r.append({nome, Conteudo::Rtf});
    return r;
}

Membro listaDeMedicos()
{
    return {QStringLiteral("MEDICOS.DAT"), Conteudo::Texto};
}
Membro referenciasRapidas()
{
    return {QStringLiteral("REFRAP.RTF"), Conteudo::Rtf};
}
Membro bancoDeFrases()
{
    return {QStringLiteral("frases.FRS"), Conteudo::BancoDeFrases};
}
QString pastaDeMascaras()
{
    return QStringLiteral("Mascaras");
}

QList<Membro> membrosDaAtualizacao()
{
    QList<Membro> r = primeirosCinco();
    r.removeLast(); // the physicians list comes after the phrase file
    r.append(referenciasRapidas());
    for (const QString &nome : Fechamentos_do_Conjunto(&FechamentoNoConjunto::posicaoNaAtualizacao))
        r.append({nome, Conteudo::Rtf});
    r.append(bancoDeFrases());
    r.append(listaDeMedicos());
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

QStringList extensoesGuardadasNoReset()
{
    return {QStringLiteral("INI"), QStringLiteral("PLD"), QStringLiteral("PRE")};
}
QStringList extensoesApagadasNoReset()
{
    return {QStringLiteral("UPDATE")};
}

// ---- Files ------------------------------------------------------------------------------------------

QStringList variantes(const QString &pasta, const QString &nome)
{
    QStringList r;
    const TextoArquivo::PastaAberta dir = TextoArquivo::PastaAberta::abrir(pasta);
    if (!dir.aberta())
        return r;
    const QString prefixo = pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
    for (const QString &e : dir.variantes(nome))
        r.append(prefixo + e);
    return r;
}

QString localizar(const QString &pasta, const QString &nome)
{
    const QStringList v = variantes(pasta, nome);
    return v.isEmpty() ? QDir(pasta).filePath(nome) : v.first();
}

qint64 tamanhoMaximo(Conteudo conteudo)
{
    switch (conteudo) {
    case Conteudo::Ini:
    case Conteudo::Texto:
        return TextoArquivo::Limite::kTexto;
    case Conteudo::BancoDeFrases:
        return TextoArquivo::Limite::kBancoDeFrases;
    case Conteudo::Rtf:
        return TextoArquivo::Limite::kRtf;
    }
    return TextoArquivo::Limite::kTexto;
}

bool lerArquivoInteiro(const QString &caminho, QByteArray *bytes, QString *erro, qint64 limite)
{
    // From its folder held open, never through a link; a file that changes while it is read is
    // refused, and one that grows is still read no further than the limit.
    QString motivo;
    const TextoArquivo::Lugar lugar = TextoArquivo::lugarDe(caminho, &motivo);
    const TextoArquivo::TipoDeEntrada tipo = lugar.valido() ? lugar.pasta.tipo(lugar.nome) : TextoArquivo::TipoDeEntrada::Nenhuma;
    if (tipo == TextoArquivo::TipoDeEntrada::Link) {
        *erro = QStringLiteral("%1 é um link simbólico, que não é seguido").arg(caminho);
        return false;
    }
    if (tipo == TextoArquivo::TipoDeEntrada::Nenhuma) {
        *erro = lugar.pasta.aberta() || errno == ENOENT ? QStringLiteral("%1 não existe").arg(caminho) : motivo;
        return false;
    }
    if (limite < 0 && TextoArquivo::PastaAberta::dentroDaConfiguracao(caminho))
        limite = TextoArquivo::Limite::kQualquer;
    return lugar.pasta.lerBytes(lugar.nome, bytes, limite, erro);
}

bool lerMembro(const QString &caminho, Conteudo conteudo, QByteArray *bytes, QString *motivo)
{
    if (!lerArquivoInteiro(caminho, bytes, motivo, tamanhoMaximo(conteudo)))
        return false;
    if (validar(*bytes, conteudo, motivo))
        return true;
    bytes->clear();
    return false;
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
        if (!texto.contains(QLatin1String("XML_Configuration")) && !texto.trimmed().startsWith(QLatin1Char('<')) && !bytes.contains('\0')
            && iniValido(texto, motivo))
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

QList<AlteracaoProtegida> alteracoesProtegidas(const QString &configuracoesAntes, const QString &atualizacaoAntes, const QString &configuracoesDepois,
                                               const QString &atualizacaoDepois)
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

QString prefixoDoPreparo()
{
    return QStringLiteral(".importacao-");
}

TPastaDePreparo::TPastaDePreparo(const QString &pastaDeConfiguracoes)
    : m_pasta(TextoArquivo::PastaAberta::abrir(pastaDeConfiguracoes, &m_erro))
{
    if (!m_pasta.aberta())
        return;
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        QString nome = prefixoDoPreparo();
        for (int i = 0; i < 6; ++i)
            nome += QLatin1Char(kLetras[QRandomGenerator::global()->bounded(int(sizeof(kLetras) - 1))]);
        // Made here, never found: a name another program took is tried again with another.
        if (m_pasta.tipo(nome) != TextoArquivo::TipoDeEntrada::Nenhuma)
            continue;
        QString erro;
        if (m_pasta.criarSubpasta(nome, TextoArquivo::AcessoDoGrupo::Escrita, &erro).aberta()) {
            m_nome = nome;
            return;
        }
        m_erro = erro;
        if (errno != EEXIST && errno != ELOOP)
            return;
    }
}

void TPastaDePreparo::remover()
{
    if (m_nome.isEmpty())
        return;
    QString erro;
    if (!m_pasta.removerPasta(m_nome, &erro))
        Alimenta_Log(QStringLiteral("Erro: não foi possível remover a pasta de preparo: ") + erro);
    m_nome.clear();
}

namespace {

const QByteArray kCabecalhoDoDiario = "VELMORA-SUBSTITUICAO 1";
// The most a substitution journal may hold: it is read no further.
constexpr qint64 kTamanhoMaximoDoDiario = TextoArquivo::Limite::kTexto;

// Whether `relativo` is a mask: "Mascaras/<name>.RTF".
bool ehMascara(const QString &relativo)
{
    const QStringList partes = relativo.split(QLatin1Char('/'));
    return partes.size() == 2 && partes[0].compare(pastaDeMascaras(), Qt::CaseInsensitive) == 0 && TextoArquivo::PastaAberta::nomeSimples(partes[1])
        && partes[1].endsWith(QLatin1String(".RTF"), Qt::CaseInsensitive);
}

// The member of the set whose name `relativo` is (without regard to case), or null.
std::optional<Membro> membroDe(const QString &relativo)
{
    for (const QList<Membro> &lista : {membrosPrincipais(), membrosDaAtualizacao()})
        for (const Membro &m : lista)
            if (relativo.compare(m.nome, Qt::CaseInsensitive) == 0)
                return m;
    return std::nullopt;
}

// The largest file a substitution puts at `relativo`, a member of the set or a mask: its kind's.
qint64 limiteDoLugar(const QString &relativo)
{
    const std::optional<Membro> membro = membroDe(relativo);
    return membro ? tamanhoMaximo(membro->conteudo) : TextoArquivo::Limite::kRtf;
}

// The places a substitution gives a new file: the set's members and the masks.
bool escritoPorUmaSubstituicao(const QString &relativo)
{
    return membroDe(relativo).has_value() || ehMascara(relativo);
}

// The entries a substitution removes: a reset's (the settings files of the folder, "local.cfg", the
// phrase store) and the refresh's (the local masks).
bool removidoPorUmaSubstituicao(const QString &relativo)
{
    if (ehMascara(relativo))
        return true;
    if (!TextoArquivo::PastaAberta::nomeSimples(relativo))
        return false;
    for (const QString &extensao : extensoesGuardadasNoReset())
        if (relativo.endsWith(QLatin1Char('.') + extensao, Qt::CaseInsensitive))
            return true;
    return relativo.compare(Configuracoes::nomeDoArquivo(Configuracoes::Arquivo::Local), Qt::CaseInsensitive) == 0
        || relativo.compare(bancoDeFrases().nome, Qt::CaseInsensitive) == 0;
}

QByteArray identidadeDe(const struct stat &st)
{
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

// The digest of a new file of a substitution, for its journal, read only when it is a regular file
// under one name and no larger than `limite`: empty otherwise. `st` receives what the look found.
QByteArray resumoDe(const QString &caminho, qint64 limite, struct stat *st = nullptr)
{
    struct stat proprio = {};
    struct stat &estado = st ? *st : proprio;
    if (TextoArquivo::tipoDe(caminho, &estado) != TextoArquivo::TipoDeEntrada::Arquivo || estado.st_nlink != 1 || estado.st_size > limite)
        return {};
    QByteArray bytes;
    QString erro;
    if (!lerArquivoInteiro(caminho, &bytes, &erro, limite))
        return {};
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray campo(const QString &texto)
{
    return QUrl::toPercentEncoding(texto);
}
QString deCampo(const QByteArray &bytes)
{
    return QUrl::fromPercentEncoding(bytes);
}

} // namespace

TSubstituicao::TSubstituicao(const QString &pastaDeConfiguracoes, TPastaDeCopias &copias)
    : m_pasta(pastaDeConfiguracoes.endsWith(QLatin1Char('/')) ? pastaDeConfiguracoes : pastaDeConfiguracoes + QLatin1Char('/'))
    , m_copias(copias)
{
}

QString TSubstituicao::nomeDoDiario()
{
    return QStringLiteral(".substituicao.diario");
}

void TSubstituicao::substituir(const QString &novo, const QString &relativo)
{
    m_passos.append({novo, relativo, {}});
}

void TSubstituicao::remover(const QString &relativo)
{
    m_passos.append({QString(), relativo, {}});
}

const TextoArquivo::PastaAberta &TSubstituicao::pastaAberta(const QString &caminho)
{
    const QString pasta = QDir::cleanPath(caminho);
    auto i = m_pastas.find(pasta);
    if (i == m_pastas.end() || !i->second.aberta()) {
        // A folder not there (yet) is looked for again the next time.
        TextoArquivo::PastaAberta aberta = TextoArquivo::PastaAberta::abrir(pasta);
        i = m_pastas.insert_or_assign(pasta, std::move(aberta)).first;
    }
    return i->second;
}

TSubstituicao::Entrada TSubstituicao::entrada(const QString &caminho)
{
    const QFileInfo info(caminho);
    return {pastaAberta(info.path()), info.fileName()};
}

TextoArquivo::TipoDeEntrada TSubstituicao::tipo(const QString &caminho, struct stat *st)
{
    const Entrada e = entrada(caminho);
    return e.pasta.tipo(e.nome, st);
}

bool TSubstituicao::mover(const QString &de, const QString &para, QString *erro)
{
    const Entrada origem = entrada(de), destino = entrada(para);
    return origem.pasta.renomear(origem.nome, destino.pasta, destino.nome, erro);
}

QStringList TSubstituicao::variantesDe(const QString &caminho)
{
    const Entrada e = entrada(caminho);
    QStringList r;
    for (const QString &nome : e.pasta.variantes(e.nome))
        r.append(e.pasta.caminhoDe(nome));
    return r;
}

void TSubstituicao::garantirPasta(const QString &pasta, const QString &descricao)
{
    if (pastaAberta(pasta).aberta())
        return;
    operacaoDeArquivo();
    if (!TextoArquivo::criarPastas(pasta) || !pastaAberta(pasta).aberta())
        throw EVelmora(QStringLiteral("não foi possível criar a %1 %2").arg(descricao, pasta));
}

QString TSubstituicao::lugarDaCopia(const QString &nome, const QString &subpasta)
{
    QString pasta = m_copias.obter();
    if (subpasta != QLatin1String("."))
        pasta += QLatin1Char('/') + subpasta;
    garantirPasta(pasta, QStringLiteral("pasta de cópias"));
    return pasta + QLatin1Char('/') + nome;
}

void TSubstituicao::guardarMovendo(const QString &existente, const QString &subpasta, QList<Desfazer> &feitos, const QString &nome)
{
    const QString copia = lugarDaCopia(nome.isEmpty() ? QFileInfo(existente).fileName() : nome, subpasta);
    QString erro;
    operacaoDeArquivo();
    if (!mover(existente, copia, &erro))
        throw EVelmora(QStringLiteral("não foi possível guardar %1 em %2: %3").arg(existente, copia, erro));
    // clang-format off
    feitos.append({[this, existente, copia] { return mover(copia, existente, nullptr); },
                   QStringLiteral("%1 de volta de %2").arg(existente, copia)});
    // clang-format on
}

void TSubstituicao::fazer(const Passo &passo, QList<Desfazer> &feitos)
{
    const QString alvo = QDir::cleanPath(m_pasta + passo.relativo);
    const QFileInfo infoDoAlvo(alvo);
    const QString pastaDoAlvo = infoDoAlvo.path();
    const QString nome = infoDoAlvo.fileName();
    const QString subpasta = QFileInfo(passo.relativo).path();
    const QStringList existentes = variantesDe(alvo);
    for (const QString &e : existentes)
        if (tipo(e) == TextoArquivo::TipoDeEntrada::Pasta)
            throw EVelmora(QStringLiteral("%1 é uma pasta, não um arquivo").arg(e));

    if (passo.novo.isEmpty()) {
        for (const QString &e : existentes)
            guardarMovendo(e, subpasta, feitos);
        return;
    }

    // The file under this exact name and the new one swap names in one rename, so a reader never
    // misses the name; the file replaced, now under the new file's name, then goes into the folder
    // of copies by another rename. Whatever stood there (a member's file of any size, a link, a
    // FIFO) is moved, never read or copied: a step writes no byte. Where the file system cannot
    // swap two names, it is moved aside first. Other spellings of the name go afterwards.
    const bool exatoExiste = !existentes.isEmpty() && existentes.first() == alvo;
    QString erro;
    bool colocado = false;
    if (exatoExiste) {
        const Entrada novo = entrada(passo.novo), lugar = entrada(alvo);
        operacaoDeArquivo();
        if (novo.pasta.trocar(novo.nome, lugar.pasta, lugar.nome, &erro)) {
            feitos.append({[novo, lugar] { return novo.pasta.trocar(novo.nome, lugar.pasta, lugar.nome); }, QStringLiteral("%1 de volta").arg(alvo)});
            guardarMovendo(passo.novo, subpasta, feitos, nome);
            colocado = true;
        } else if (errno == EINVAL) {
            guardarMovendo(alvo, subpasta, feitos);
        } else {
            throw EVelmora(QStringLiteral("não foi possível colocar %1 no lugar de %2: %3").arg(passo.novo, alvo, erro));
        }
    }
    if (!colocado) {
        garantirPasta(pastaDoAlvo, QStringLiteral("pasta"));
        operacaoDeArquivo();
        if (!mover(passo.novo, alvo, &erro))
            throw EVelmora(QStringLiteral("não foi possível colocar %1 no lugar de %2: %3").arg(passo.novo, alvo, erro));
        const Entrada lugar = entrada(alvo);
        feitos.append({[lugar] { return lugar.pasta.remover(lugar.nome); }, QStringLiteral("remoção de %1").arg(alvo)});
    }
    for (const QString &e : existentes)
        if (e != alvo)
            guardarMovendo(e, subpasta, feitos);
}

void TSubstituicao::escreverDiario()
{
    // The folder of copies is named in the journal, so that a completed step keeps its copies
    // with the others; it is made now when anything will be kept.
    if (m_passos.size() > kMaximoDePassos)
        throw EVelmora(QStringLiteral("são arquivos demais para substituir de uma vez (%1, mais que os %2 de uma substituição)")
                           .arg(m_passos.size())
                           .arg(kMaximoDePassos));
    bool guardaAlgo = false;
    for (Passo &passo : m_passos) {
        const QFileInfo alvo(m_pasta + passo.relativo);
        guardaAlgo = guardaAlgo || !variantes(alvo.path(), alvo.fileName()).isEmpty();
        if (!passo.novo.isEmpty()) {
            struct stat st = {};
            passo.resumo = resumoDe(passo.novo, limiteDoLugar(passo.relativo), &st);
            if (passo.resumo.isEmpty())
                throw EVelmora(QStringLiteral("não foi possível ler %1 como um arquivo novo de uma substituição").arg(passo.novo));
            passo.identidade = identidadeDe(st);
        }
    }
    if (guardaAlgo && m_copias.caminho().isEmpty()) {
        operacaoDeArquivo();
        m_copias.obter();
    }
    QByteArray texto = kCabecalhoDoDiario + '\n';
    texto += "copias\t" + campo(m_copias.caminho()) + '\n';
    for (const Passo &passo : std::as_const(m_passos)) {
        if (passo.novo.isEmpty())
            texto += "remover\t\t" + campo(passo.relativo) + "\t\n";
        else
            texto += "substituir\t" + campo(passo.novo) + '\t' + campo(passo.relativo) + '\t' + passo.resumo + '\t' + passo.identidade + '\n';
    }
    texto += "fim\n";
    // A journal the next start could not read whole would leave a killed substitution half done.
    if (texto.size() > kTamanhoMaximoDoDiario)
        throw EVelmora(QStringLiteral("são arquivos demais para substituir de uma vez (o diário teria %1 bytes, mais que os %2 que se pode ler)")
                           .arg(texto.size())
                           .arg(kTamanhoMaximoDoDiario));
    QString erro;
    operacaoDeArquivo();
    if (!TextoArquivo::gravarBytes(m_pasta + nomeDoDiario(), texto, &erro))
        throw EVelmora(erro);
}

void TSubstituicao::removerDiario()
{
    operacaoDeArquivo();
    const QString diario = m_pasta + nomeDoDiario();
    if (!TextoArquivo::remover(diario) && errno != ENOENT)
        Alimenta_Log(QStringLiteral("Erro: não foi possível apagar ") + diario);
}

bool TSubstituicao::executar(QString *erro)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    if (m_passos.isEmpty())
        return true;
    // No other program completes this journal while the steps are done.
    TextoArquivo::TravaDeGravacao travaEntreProgramas(m_pasta);
    if (!travaEntreProgramas.tomar(erro))
        return false;
    // A folder in the journal's place (any member of the group may make one) is moved aside.
    if (!TextoArquivo::afastarDoLugar(m_pasta + nomeDoDiario(), QStringLiteral("do diário de substituição"), erro))
        return false;
    try {
        escreverDiario();
    } catch (const std::exception &e) {
        if (erro)
            *erro = QString::fromUtf8(e.what());
        return false;
    }
    QList<Desfazer> feitos;
    // The folders held for the steps are let go when they are done.
    const auto soltarPastas = qScopeGuard([this] { m_pastas.clear(); });
    for (const Passo &passo : std::as_const(m_passos)) {
        try {
            fazer(passo, feitos);
        } catch (const std::exception &e) {
            if (erro)
                *erro = QString::fromUtf8(e.what());
            for (auto i = feitos.crbegin(); i != feitos.crend(); ++i)
                if (!i->acao())
                    Alimenta_Log(QStringLiteral("Erro: não foi possível desfazer: ") + i->descricao);
            removerDiario();
            return false;
        }
    }
    removerDiario();
    return true;
}

bool TSubstituicao::retomar(const QString &pastaDeConfiguracoes, QString *erro)
{
    QMutexLocker trava(&Trava_da_Pasta_de_Configuracoes);
    const QString pasta = pastaDeConfiguracoes.endsWith(QLatin1Char('/')) ? pastaDeConfiguracoes : pastaDeConfiguracoes + QLatin1Char('/');
    const QString diario = pasta + nomeDoDiario();
    if (TextoArquivo::tipoDe(diario) == TextoArquivo::TipoDeEntrada::Nenhuma)
        return true;
    // A journal whose writer still runs is its writer's to finish.
    TextoArquivo::TravaDeGravacao travaEntreProgramas(pasta);
    if (!travaEntreProgramas.tentar()) {
        Alimenta_Log(QStringLiteral("Substituição em andamento por outro programa em %1: o diário fica com ele").arg(pasta));
        return true;
    }
    if (!TextoArquivo::afastarDoLugar(diario, QStringLiteral("do diário de substituição"), erro))
        return false;
    if (TextoArquivo::tipoDe(diario) == TextoArquivo::TipoDeEntrada::Nenhuma)
        return true;
    QStringList falhas;
    QByteArray bytes;
    QString motivo;
    const QList<QByteArray> linhas = lerArquivoInteiro(diario, &bytes, &motivo, kTamanhoMaximoDoDiario) ? bytes.split('\n') : QList<QByteArray>();
    // A journal that was not written whole was never acted on: the swap starts only after it.
    const bool inteiro = linhas.size() >= 4 && linhas.first() == kCabecalhoDoDiario && linhas[linhas.size() - 2] == "fim";
    // One of more steps than a substitution takes is no substitution's (any member of the group may
    // write one): refused before any line is acted on.
    const qsizetype passosNoDiario = inteiro ? linhas.size() - 4 : 0;
    // An older version's journal names no identity of its new files: a step of it could only be
    // known by reading whatever stands at its place under every spelling, and it is refused whole,
    // unfollowed.
    qsizetype semIdentidade = 0;
    for (qsizetype i = 2; inteiro && passosNoDiario <= kMaximoDePassos && !semIdentidade && i < linhas.size() - 2; ++i)
        if (linhas[i].startsWith("substituir\t") && linhas[i].count('\t') == 3)
            semIdentidade = i;
    if (!inteiro) {
        Alimenta_Log(QStringLiteral("Substituição interrompida: o diário %1 está incompleto e foi descartado (%2)").arg(diario, motivo));
    } else if (passosNoDiario > kMaximoDePassos) {
        falhas.append(QStringLiteral("o diário %1 tem %2 passos, mais que os %3 de uma substituição, e foi descartado sem ser seguido")
                          .arg(diario)
                          .arg(passosNoDiario)
                          .arg(kMaximoDePassos));
    } else if (semIdentidade) {
        falhas.append(QStringLiteral("linha %1 do diário recusada: não nomeia a identidade do arquivo novo, como uma versão anterior do "
                                     "programa o gravava; o diário %2 foi descartado sem ser seguido")
                          .arg(semIdentidade + 1)
                          .arg(diario));
    } else {
        const QList<QByteArray> primeira = linhas[1].split('\t');
        const QString pastaDasCopias = primeira.size() == 2 ? deCampo(primeira[1]) : QString();
        // The journal may have been planted by anyone of the group: its copies go only into a
        // folder of copies the program made, inside the configuration folder; any other gets a
        // new one.
        const bool copiasDoPrograma = !pastaDasCopias.isEmpty() && pastaDeCopiasDoPrograma(pasta, pastaDasCopias);
        if (!pastaDasCopias.isEmpty() && !copiasDoPrograma)
            Alimenta_Log(QStringLiteral("Erro: substituição interrompida: a pasta de cópias %1 do diário foi recusada; "
                                        "as cópias vão para uma pasta nova")
                             .arg(pastaDasCopias));
        TPastaDeCopias copias = copiasDoPrograma ? TPastaDeCopias::existente(pastaDasCopias) : TPastaDeCopias(QStringLiteral("recuperacao"));
        TSubstituicao troca(pasta, copias);
        // Only names inside the configuration folder, reached through no link, are acted on.
        const auto dentro = [&pasta](const QString &caminho, bool relativo) {
            return !caminho.isEmpty() && !TextoArquivo::temCaractereDeControle(caminho)
                && !caminho.split(QLatin1Char('/')).contains(QStringLiteral(".."))
                && (relativo ? !caminho.startsWith(QLatin1Char('/')) && semLinksNoCaminho(pasta, pasta + caminho)
                             : semLinksNoCaminho(pasta, caminho));
        };
        // A substitution writes the folder's own files and its masks, its new files taken from
        // there or from a staging folder: a line naming any other place (a folder where each file
        // is its writer's, the plug-in's "Retorno"; a folder further down, whose missing levels a
        // step would make) is no substitution's, and is refused.
        static const QRegularExpression doPreparo(QStringLiteral("^") + QRegularExpression::escape(prefixoDoPreparo())
                                                  + QStringLiteral("[A-Za-z0-9]{6}$"));
        const auto lugarDeSubstituicao = [](const QString &relativo, bool novo) {
            const QStringList partes = relativo.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            return partes.size() == 1
                || (partes.size() == 2
                    && (partes[0].compare(pastaDeMascaras(), Qt::CaseInsensitive) == 0 || (novo && doPreparo.match(partes[0]).hasMatch())));
        };
        QList<Passo> passos;
        QSet<QString> removidos, substituidos, novos;
        for (int i = 2; i < linhas.size() - 2; ++i) {
            const QList<QByteArray> c = linhas[i].split('\t');
            // A step replacing names its new file's identity.
            const bool remocao = c.size() == 4 && c[0] == "remover";
            const bool substituicao = c.size() == 5 && c[0] == "substituir" && !c[4].isEmpty();
            if ((!remocao && !substituicao) || !dentro(deCampo(c[2]), true) || (!remocao && (c[3].size() != 64 || !dentro(deCampo(c[1]), false)))) {
                falhas.append(QStringLiteral("linha %1 do diário ilegível").arg(i + 1));
                continue;
            }
            const QString relativo = deCampo(c[2]), novo = remocao ? QString() : deCampo(c[1]);
            if (!lugarDeSubstituicao(relativo, false) || (!remocao && !lugarDeSubstituicao(novo.mid(pasta.size()), true))) {
                falhas.append(QStringLiteral("linha %1 do diário recusada: %2 não é um lugar que uma substituição grava")
                                  .arg(i + 1)
                                  .arg(lugarDeSubstituicao(relativo, false) ? novo : relativo));
                continue;
            }
            // A step gives a new file only to a member of the set or a mask, and removes only what
            // a reset or the refresh of the masks removes.
            if (remocao ? !removidoPorUmaSubstituicao(relativo) : !escritoPorUmaSubstituicao(relativo)) {
                falhas.append(QStringLiteral("linha %1 do diário recusada: uma substituição não %2 %3")
                                  .arg(i + 1)
                                  .arg(remocao ? QStringLiteral("remove") : QStringLiteral("grava"), relativo));
                continue;
            }
            // A substitution names each new file once, and each place once for each kind of step
            // (the masks are removed and then given their new files): a line that names one again
            // is no substitution's, and would only have the same files read again.
            QSet<QString> &vistos = remocao ? removidos : substituidos;
            if (vistos.contains(relativo.toLower()) || (!remocao && novos.contains(novo))) {
                falhas.append(QStringLiteral("linha %1 do diário recusada: %2 já foi nomeado").arg(i + 1).arg(remocao ? relativo : novo));
                continue;
            }
            vistos.insert(relativo.toLower());
            if (!remocao)
                novos.insert(novo);
            passos.append({novo, relativo, c[3], remocao ? QByteArray() : c[4]});
        }
        // A name removed and then given a new file (the masks replaced as a whole) may already
        // hold its new file: a removal done again leaves that one in place.
        QHash<QString, Passo> novosDoLugar;
        for (const Passo &passo : std::as_const(passos))
            if (!passo.novo.isEmpty())
                novosDoLugar.insert(passo.relativo.toLower(), passo);
        // Whether `caminho` is the new file of `passo`: by its identity, one look.
        const auto ehONovo = [&troca](const QString &caminho, const Passo &passo) {
            struct stat st = {};
            return troca.tipo(caminho, &st) == TextoArquivo::TipoDeEntrada::Arquivo && identidadeDe(st) == passo.identidade;
        };
        Alimenta_Log(QStringLiteral("Substituição interrompida encontrada em %1: concluindo").arg(pasta));
        for (const Passo &passo : std::as_const(passos)) {
            QList<Desfazer> descartados;
            try {
                const QString alvo = QDir::cleanPath(pasta + passo.relativo);
                const QString subpasta = QFileInfo(passo.relativo).path();
                struct stat st = {};
                if (passo.novo.isEmpty()) {
                    const auto novo = novosDoLugar.constFind(passo.relativo.toLower());
                    for (const QString &e : troca.variantesDe(alvo))
                        if (novo == novosDoLugar.cend() || !ehONovo(e, *novo))
                            troca.guardarMovendo(e, subpasta, descartados);
                } else if (ehONovo(alvo, passo)) {
                    // Done, known by one look at its place. What it replaced may still stand under
                    // the new file's name (the two swapped names), and other spellings of the name
                    // may be left: they go into the folder of copies.
                    if (troca.tipo(passo.novo) != TextoArquivo::TipoDeEntrada::Nenhuma)
                        troca.guardarMovendo(passo.novo, subpasta, descartados, QFileInfo(alvo).fileName());
                    for (const QString &e : troca.variantesDe(alvo))
                        if (e != alvo)
                            troca.guardarMovendo(e, subpasta, descartados);
                } else if (troca.tipo(passo.novo, &st) == TextoArquivo::TipoDeEntrada::Arquivo && st.st_nlink == 1
                           && st.st_size <= limiteDoLugar(passo.relativo) && identidadeDe(st) == passo.identidade) {
                    troca.fazer(passo, descartados); // not done yet: done now
                } else {
                    falhas.append(QStringLiteral("%1: o arquivo novo %2 não existe mais, ou não é o que a substituição gravou (um arquivo "
                                                 "comum, de um só nome, do tamanho do seu tipo)")
                                      .arg(passo.relativo, passo.novo));
                }
            } catch (const std::exception &e) {
                falhas.append(passo.relativo + QStringLiteral(": ") + QString::fromUtf8(e.what()));
            }
        }
    }
    operacaoDeArquivo();
    if (!TextoArquivo::remover(diario))
        falhas.append(QStringLiteral("não foi possível apagar ") + diario);
    for (const QString &f : std::as_const(falhas))
        Alimenta_Log(QStringLiteral("Erro: substituição interrompida: ") + f);
    if (falhas.isEmpty() && inteiro)
        Alimenta_Log(QStringLiteral("Substituição interrompida concluída em ") + pasta);
    if (erro)
        *erro = falhas.join(QStringLiteral("; "));
    return falhas.isEmpty();
}

void concluirOperacoesInterrompidas(const QString &pastaDeConfiguracoes)
{
    const QString pasta = pastaDeConfiguracoes.endsWith(QLatin1Char('/')) ? pastaDeConfiguracoes : pastaDeConfiguracoes + QLatin1Char('/');
    QString erro;
    TSubstituicao::retomar(pasta, &erro);
    // A settings save or a hand-back to the RIS cut off after its journal: completed, for the
    // names such a save writes; and so by every later save of this program that finds a journal
    // another program left when it was killed.
    TextoArquivo::GravacaoUnica::definirNomesDasGravacoes(escritoPorUmaGravacao);
    TextoArquivo::GravacaoUnica::concluirInterrompida(pasta, escritoPorUmaGravacao);
    // What a killed import staged is no longer wanted once any interrupted swap is complete, and
    // neither is a journal whose write was cut short under an older temporary name. Only entries of
    // those names go, each from the folder held open: a staging folder by a walk of descriptors that
    // never leaves it, a link as a link. Another account's are its own to clear at its next start:
    // one look each, never a walk.
    static const QRegularExpression doPreparo(QStringLiteral("^") + QRegularExpression::escape(prefixoDoPreparo())
                                              + QStringLiteral("[A-Za-z0-9]{6}$"));
    const TextoArquivo::PastaAberta configuracoes = TextoArquivo::PastaAberta::abrir(pasta);
    const QString diarios = TSubstituicao::nomeDoDiario() + QLatin1Char('.');
    for (const QString &nome : configuracoes.nomesComPrefixo(prefixoDoPreparo()) + configuracoes.nomesComPrefixo(diarios)) {
        const bool preparo = doPreparo.match(nome).hasMatch();
        // What stood in the journal's place and was moved aside is kept as it is.
        const bool diarioCortado =
            nome.startsWith(diarios) && !nome.endsWith(QLatin1String(".afastado")) && !nome.endsWith(QLatin1String(".TMP"), Qt::CaseInsensitive);
        struct stat st = {};
        if ((!preparo && !diarioCortado) || configuracoes.tipo(nome, &st) == TextoArquivo::TipoDeEntrada::Nenhuma || st.st_uid != ::geteuid()
            || configuracoes.remocaoRecusada(nome))
            continue;
        QString motivo;
        const bool removido = configuracoes.tipo(nome) == TextoArquivo::TipoDeEntrada::Pasta ? configuracoes.removerPasta(nome, &motivo)
                                                                                             : configuracoes.remover(nome, &motivo);
        Alimenta_Log(
            removido
                ? QStringLiteral("Pasta de preparo abandonada removida: ") + configuracoes.caminhoDe(nome)
                : QStringLiteral("Erro: não foi possível remover a pasta de preparo abandonada %1: %2").arg(configuracoes.caminhoDe(nome), motivo));
    }
    // What the sweeps keep of this account's killed saves goes into one folder of copies.
    TPastaDeCopias copias(QStringLiteral("gravacao-interrompida"));
    for (const QString &lugar :
         {pasta, localizar(pasta, pastaDeMascaras()), localizar(pasta, TextoArquivo::nomeDaPasta(TextoArquivo::Pasta::Retorno))})
        removerTemporariosAbandonados(pasta, lugar, &copias);
}

bool devolucaoInteira(const QString &alvo, const QByteArray &bytes)
{
    if (alvo.endsWith(QLatin1String(".RTF"), Qt::CaseInsensitive)) {
        const QByteArray t = bytes.trimmed();
        return t.startsWith("{\\rtf") && t.endsWith('}');
    }
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

namespace {

// A temporary file of a journaled write whose writer was killed and whose journal is gone (any
// member of the group may remove it): the new file may be the only copy of what was written, so it
// is kept where its owner finds it, never removed. A hand-back's report and description, when whole,
// go to the backups of the day they were written, named for the study; a settings file to the
// sweep's folder of copies (made at the first), under a free name. True when it was kept.
bool guardarTemporarioSemDiario(const QString &pastaDeConfiguracoes, const QString &lugar, const TextoArquivo::PastaAberta &pasta,
                                const QString &temporario, const QString &alvo, TPastaDeCopias &copiasDaVarredura)
{
    const QString relativo = QDir(pastaDeConfiguracoes).relativeFilePath(lugar + QLatin1Char('/') + alvo);
    if (!escritoPorUmaGravacao(relativo))
        return false;
    struct stat st = {};
    if (pasta.tipo(temporario, &st) != TextoArquivo::TipoDeEntrada::Arquivo)
        return false;
    const bool devolucao = relativo.startsWith(TextoArquivo::nomeDaPasta(TextoArquivo::Pasta::Retorno) + QLatin1Char('/'));
    QString destino, erro;
    if (devolucao) {
        QByteArray bytes;
        if (!pasta.lerBytes(temporario, &bytes, TextoArquivo::Limite::kRtf) || !devolucaoInteira(alvo, bytes))
            return false;
        const QDateTime escrito = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
        const QString nome = escrito.toString(QStringLiteral("HH.mm.ss.")) + alvo;
        const TextoArquivo::PastaAberta backup = TDocumentosDoEditor::pastaDoBackup(escrito.date(), &erro);
        const QString livre =
            backup.aberta() ? backup.nomeLivre(QFileInfo(nome).completeBaseName(), QLatin1Char('.') + QFileInfo(nome).suffix()) : QString();
        if (!backup.aberta() || !pasta.renomear(temporario, backup, livre, &erro, false)) {
            Alimenta_Log(QStringLiteral("Erro: o laudo de uma devolução ao RIS interrompida ficou em %1: %2").arg(pasta.caminhoDe(temporario), erro));
            return true;
        }
        Alimenta_Log(QStringLiteral("Laudo de uma devolução ao RIS interrompida, cujo diário de gravação não existe mais, guardado em %1")
                         .arg(backup.caminhoDe(livre)));
        return true;
    }
    try {
        destino = copiasDaVarredura.obter();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: o arquivo de uma gravação interrompida ficou em %1: %2")
                         .arg(pasta.caminhoDe(temporario), QString::fromUtf8(e.what())));
        return true;
    }
    const TextoArquivo::PastaAberta copias = TextoArquivo::PastaAberta::abrir(destino, &erro);
    // Two killed saves of one file keep both.
    const QFileInfo info(alvo);
    const QString livre = copias.aberta()
        ? copias.nomeLivre(info.completeBaseName(), info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix())
        : QString();
    if (!copias.aberta() || !pasta.renomear(temporario, copias, livre, &erro, false)) {
        Alimenta_Log(QStringLiteral("Erro: o arquivo de uma gravação interrompida ficou em %1: %2").arg(pasta.caminhoDe(temporario), erro));
        return true;
    }
    Alimenta_Log(
        QStringLiteral("Arquivo de uma gravação interrompida, cujo diário de gravação não existe mais, guardado em %1").arg(copias.caminhoDe(livre)));
    return true;
}

} // namespace

void removerTemporariosAbandonados(const QString &pastaDeConfiguracoes, const QString &lugar, TPastaDeCopias *copias)
{
    if (!ehPastaDeVerdade(lugar))
        return;
    QStringList removidos;
    QString falha;
    TPastaDeCopias daVarredura(QStringLiteral("gravacao-interrompida"));
    const auto guardar = [&](const TextoArquivo::PastaAberta &pasta, const QString &temporario, const QString &alvo) {
        return guardarTemporarioSemDiario(pastaDeConfiguracoes, lugar, pasta, temporario, alvo, copias ? *copias : daVarredura);
    };
    if (!TextoArquivo::removerTemporariosAbandonados(lugar, &removidos, &falha, guardar))
        Alimenta_Log(QStringLiteral("Erro: ") + falha);
    if (!removidos.isEmpty())
        Alimenta_Log(QStringLiteral("Arquivos temporários abandonados removidos de %1: %2").arg(lugar, removidos.join(QStringLiteral(", "))));
}

} // namespace ConjuntoDeConfiguracoes
