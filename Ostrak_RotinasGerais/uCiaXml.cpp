/*
 * Keeps settings as an XML tree in memory and moves them between files and callers. TXMLConfig
 * treats each child element of the root as a section and its attributes as keys, on top of
 * TXMLDocumento, which parses and writes the tree of TXMLNo nodes. Opening a file goes from its
 * bytes to the last parsed document when path and bytes match, otherwise to a fresh parse. Writes
 * change only the tree and set FModified; Save, also run by the destructor, puts them on disk. A
 * file that cannot be read or parsed acts as an empty store, and Save replaces it only after a
 * copy of its content was dealt with.
 */
#include "uCiaXml.h"

#include "EntradasPorCaminho.h"
#include "Excecoes.h"
#include "GravacaoSegura.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <sys/stat.h>

namespace {

// The gaps between the ranges are deliberate exclusions: 0xD7 and 0xF7, the multiplication and
// division signs, are refused, while "ç" (0xE7) falls within 0xD8 to 0xF6 and is accepted.
bool ehInicioDeNome(char32_t c)
{
    return c == U':' || c == U'_' || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6)
        || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D)
        || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

// Characters allowed after the first one: "a1" is a valid name and "1a" is not, because digits,
// "-" and "." appear only in this wider set.
bool ehCaractereDeNome(char32_t c)
{
    return ehInicioDeNome(c) || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9') || c == 0xB7 || (c >= 0x300 && c <= 0x36F)
        || (c >= 0x203F && c <= 0x2040);
}

// Walks the code points of a text; false at a lone surrogate.
template <typename F> bool paraCadaCodigo(const QString &texto, F &&f)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        char32_t codigo = c.unicode();
        if (c.isHighSurrogate()) {
            // The size test comes first, so a high surrogate at the very end of the text is
            // refused without reading past it.
            if (i + 1 >= texto.size() || !texto[i + 1].isLowSurrogate())
                return false;
            // Two UTF-16 units become one code point, so the range tests see the real character:
            // D83D DE00 gives 0x1F600. The extra step of i keeps the low half from being taken for
            // a lone surrogate on the next turn.
            codigo = QChar::surrogateToUcs4(c, texto[i + 1]);
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
        if (!f(codigo, i == 0))
            return false;
    }
    return true;
}

// Delphi's StrToInt: leading blanks, a sign, decimal or "$"/"0x" hexadecimal, 32 bits.
bool paraInteiro(const QString &texto, int *valor)
{
    QStringView t(texto);
    while (!t.isEmpty() && t.front() == QLatin1Char(' '))
        t = t.mid(1);
    bool negativo = false;
    if (!t.isEmpty() && (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+'))) {
        negativo = t.front() == QLatin1Char('-');
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t = t.mid(1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    }
    // Nothing but blanks, a sign or a prefix is not a number: "", "-" and "$" all fail here.
    if (t.isEmpty())
        return false;
    qint64 acumulado = 0;
    for (QChar c : t) {
        // The test below 128 keeps out the digits of other scripts, which isDigit also accepts and
        // which would give a wrong value when '0' is subtracted.
        const int d = c.isDigit() && c.unicode() < 128                                           ? c.unicode() - '0'
            : (base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')) ? c.toLower().unicode() - 'a' + 10
                                                                                                 : -1;
        if (d < 0 || d >= base)
            return false;
        acumulado = acumulado * base + d;
        // Stops long before the 64-bit total could overflow, however many digits the text has. The
        // bound is wide enough for every 32-bit hexadecimal value; the exact int range is checked
        // at the end.
        if (acumulado > (qint64(1) << 32))
            return false;
    }
    if (negativo)
        acumulado = -acumulado;
    // Hexadecimal digits with the top bit set stand for a negative int: "$80000000" is 2147483648,
    // less 4294967296 gives -2147483648. Decimal 2147483648 gets no such treatment and fails the
    // range check below.
    if (base == 16 && acumulado >= (qint64(1) << 31) && acumulado < (qint64(1) << 32))
        acumulado -= qint64(1) << 32; // "$FFFFFFFF" is -1, as in Delphi
    if (acumulado < std::numeric_limits<int>::min() || acumulado > std::numeric_limits<int>::max())
        return false;
    *valor = int(acumulado);
    return true;
}

bool lerArquivo(const QString &caminho, QByteArray *bytes, QString *erro)
{
    return TextoArquivo::lerBytes(caminho, bytes, erro);
}

} // namespace

// ---- TXMLNo ------------------------------------------------------------------------------------

TXMLNo::TXMLNo(const QString &nome)
    : m_tipo(Tipo::Elemento)
    , m_nome(nome)
{
    if (!nomeValido(nome))
        throw EVelmora(QStringLiteral("\"%1\" não é um nome XML válido").arg(nome));
}

bool TXMLNo::nomeValido(const QString &nome)
{
    return !nome.isEmpty() && paraCadaCodigo(nome, [](char32_t c, bool primeiro) { return primeiro ? ehInicioDeNome(c) : ehCaractereDeNome(c); });
}

// Refuses control characters other than tab, line feed and carriage return, and lone surrogates
// through paraCadaCodigo. An empty text is valid.
bool TXMLNo::textoValido(const QString &texto)
{
    return paraCadaCodigo(texto, [](char32_t c, bool) {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    });
}

// The pointer leads into the node's own storage, so it must not be kept across changes to the
// attributes. Null means that the attribute is absent, which differs from one present with an
// empty value.
const QString *TXMLNo::atributo(const QString &nome) const
{
    const auto it = m_indiceDeAtributos.constFind(nome);
    return it == m_indiceDeAtributos.cend() ? nullptr : &m_atributos[size_t(*it)].second;
}

// The checked way in. Both checks run before anything is stored, so a refused name or value leaves
// the node unchanged.
void TXMLNo::definirAtributo(const QString &nome, const QString &valor)
{
    if (!nomeValido(nome))
        throw EVelmora(QStringLiteral("\"%1\" não é um nome XML válido").arg(nome));
    if (!textoValido(valor))
        throw EVelmora(QStringLiteral("o valor de \"%1\" contém um caractere que o XML não admite").arg(nome));
    gravarAtributo(nome, valor);
}

// Stores without checking, for callers that have validated the name and value themselves or took
// them from the parser. An existing name keeps its position and only its value changes, so the
// order of keys in the file is stable.
void TXMLNo::gravarAtributo(const QString &nome, const QString &valor)
{
    const auto it = m_indiceDeAtributos.constFind(nome);
    if (it != m_indiceDeAtributos.cend()) {
        m_atributos[size_t(*it)].second = valor;
        return;
    }
    // The index holds positions rather than pointers, so it stays right when the vector grows or
    // the node is copied. The size must be taken before the append, as it is then the position of
    // the new attribute.
    m_indiceDeAtributos.insert(nome, qsizetype(m_atributos.size()));
    m_atributos.emplace_back(nome, valor);
}

const TXMLNo *TXMLNo::elemento(const QString &nome) const
{
    const auto it = m_indiceDeElementos.constFind(nome);
    return it == m_indiceDeElementos.cend() ? nullptr : &m_filhos[size_t(*it)];
}

TXMLNo *TXMLNo::elemento(const QString &nome)
{
    return const_cast<TXMLNo *>(std::as_const(*this).elemento(nome));
}

TXMLNo &TXMLNo::acrescentarElemento(const QString &nome)
{
    return acrescentarNo(TXMLNo(nome));
}

TXMLNo &TXMLNo::acrescentarNo(TXMLNo &&no)
{
    // Only the first element of a given name is indexed. Later ones of the same name are still
    // kept and written out, but elemento() does not find them. This runs before the move below,
    // which may leave no.m_nome empty.
    if (no.m_tipo == Tipo::Elemento && !m_indiceDeElementos.contains(no.m_nome))
        m_indiceDeElementos.insert(no.m_nome, qsizetype(m_filhos.size()));
    m_filhos.push_back(std::move(no));
    return m_filhos.back();
}

void TXMLNo::acrescentarTexto(const QString &texto)
{
    if (!textoValido(texto))
        throw EVelmora(QStringLiteral("o texto de \"%1\" contém um caractere que o XML não admite").arg(m_nome));
    if (!texto.isEmpty())
        acrescentarNo(TXMLNo(Tipo::Texto, texto));
}

QString TXMLNo::textoInterno() const
{
    QString r;
    // Joins the node's direct text pieces only; text within child elements and comments is left
    // out. For text nodes m_nome holds the text itself.
    for (const TXMLNo &f : m_filhos)
        if (f.m_tipo == Tipo::Texto)
            r += f.m_nome;
    return r;
}

void TXMLNo::removerFilhos()
{
    // Both are cleared together: a position left in the index would point past the end of
    // m_filhos. Attributes stay.
    m_filhos.clear();
    m_indiceDeElementos.clear();
}

void TXMLNo::escrever(QXmlStreamWriter &w) const
{
    switch (m_tipo) {
    case Tipo::Texto:
        w.writeCharacters(m_nome);
        return;
    case Tipo::Comentario:
        w.writeComment(m_nome);
        return;
    case Tipo::Elemento:
        break;
    }
    w.writeStartElement(m_nome);
    for (const auto &[nome, valor] : m_atributos)
        w.writeAttribute(nome, valor);
    // Recurses one call per level of nesting, in the stored order of the children; the writer
    // escapes special characters on the way.
    for (const TXMLNo &f : m_filhos)
        f.escrever(w);
    w.writeEndElement();
}

// ---- TXMLDocumento -----------------------------------------------------------------------------

TXMLDocumento::TXMLDocumento(const QString &nomeDaRaiz)
    : m_raiz(nomeDaRaiz)
{
}

bool TXMLDocumento::carregar(const QByteArray &bytes, QString *erro)
{
    QXmlStreamReader r(bytes);
    // Names are kept as written, prefixes included; the store knows nothing of namespaces.
    r.setNamespaceProcessing(false);
    // The tree is built apart and replaces m_raiz only at the end, so a failed parse leaves the
    // document as it was.
    TXMLNo nova(TXMLNo::Tipo::Elemento, QString());
    // The open elements, root first. The pointers hold because children are added only to the
    // innermost one: when its list grows, the siblings that may move are already closed and off
    // the stack.
    std::vector<TXMLNo *> pilha;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (pilha.size() >= size_t(kProfundidadeMaxima)) {
                // The error makes atEnd() true, so the loop ends and the failure is reported below
                // like any syntax error. The limit also bounds the recursion of escrever over a
                // parsed tree.
                r.raiseError(QStringLiteral("elementos aninhados em mais de %1 níveis").arg(kProfundidadeMaxima));
                break;
            }
            TXMLNo no(TXMLNo::Tipo::Elemento, r.qualifiedName().toString());
            const QXmlStreamAttributes atributos = r.attributes();
            no.m_atributos.reserve(size_t(atributos.size()));
            for (const QXmlStreamAttribute &a : atributos)
                no.gravarAtributo(a.qualifiedName().toString(), a.value().toString());
            if (pilha.empty()) {
                nova = std::move(no);
                // Pushed after the move into nova, so the stack points to the object that survives
                // this block rather than to the local one.
                pilha.push_back(&nova);
            } else {
                pilha.push_back(&pilha.back()->acrescentarNo(std::move(no)));
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!pilha.empty())
                pilha.pop_back();
            break;
        case QXmlStreamReader::Characters: {
            if (pilha.empty())
                break;
            TXMLNo &pai = *pilha.back();
            // Indentation between elements means nothing; text inside an element is kept whole.
            if (!pai.m_filhos.empty() && pai.m_filhos.back().m_tipo == TXMLNo::Tipo::Texto)
                pai.m_filhos.back().m_nome += r.text();
            else if (!r.isWhitespace())
                pai.acrescentarNo(TXMLNo(TXMLNo::Tipo::Texto, r.text().toString()));
            break;
        }
        case QXmlStreamReader::Comment:
            if (!pilha.empty())
                pilha.back()->acrescentarNo(TXMLNo(TXMLNo::Tipo::Comentario, r.text().toString()));
            break;
        default:
            break;
        }
    }
    if (r.hasError()) {
        if (erro)
            *erro = QStringLiteral("linha %1, coluna %2: %3").arg(r.lineNumber()).arg(r.columnNumber()).arg(r.errorString());
        return false;
    }
    m_raiz = std::move(nova);
    return true;
}

bool TXMLDocumento::serializar(QByteArray *bytes, QString *erro) const
{
    QByteArray saida;
    {
        QBuffer buffer(&saida);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter w(&buffer);
        // The indentation added here is read back as blank text between elements, which carregar
        // drops, so it does not pile up from one save to the next.
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(2);
        w.writeStartDocument();
        m_raiz.escrever(w);
        w.writeEndDocument();
        if (w.hasError()) {
            if (erro)
                *erro = QStringLiteral("falha ao montar o documento XML");
            return false;
        }
    }
    // Reads the result back to its end before handing it over, so output that a later open could
    // not parse never reaches the caller. This checks that it is well formed, not that the content
    // matches the tree.
    QXmlStreamReader conferencia(saida);
    conferencia.setNamespaceProcessing(false);
    while (!conferencia.atEnd())
        conferencia.readNext();
    if (conferencia.hasError()) {
        if (erro)
            *erro = QStringLiteral("o documento XML montado não seria legível: %1").arg(conferencia.errorString());
        return false;
    }
    *bytes = saida;
    return true;
}

bool TXMLDocumento::salvar(const QString &caminho, QString *erro) const
{
    QByteArray bytes;
    // Nothing is written to disk when serialising fails.
    return serializar(&bytes, erro) && TextoArquivo::gravarBytes(caminho, bytes, erro);
}

// ---- TXMLConfig --------------------------------------------------------------------------------

namespace {

// The last document parsed from disk with the bytes it came from. Every report opens the phrase
// file and reads a section or two of it; parsing the whole file again costs close to a
// millisecond, while comparing its bytes with the last ones read costs a few microseconds.
struct DocumentoLido {
    QString caminho;
    QByteArray bytes;
    TXMLDocumento documento;
};
// Guards g_documentoLido, which all TXMLConfig objects of the process share.
QMutex g_travaDoDocumentoLido;
DocumentoLido g_documentoLido;

// Compares the content itself rather than dates or sizes, so a file changed by another program is
// never served from memory. The document is copied out under the lock, and the caller's later
// writes do not reach the shared one.
bool documentoJaLido(const QString &caminho, const QByteArray &bytes, TXMLDocumento *documento)
{
    const QMutexLocker trava(&g_travaDoDocumentoLido);
    if (g_documentoLido.caminho != caminho || g_documentoLido.bytes != bytes)
        return false;
    *documento = g_documentoLido.documento;
    return true;
}

// Holds a single document: reading another file replaces it. Save does not update it, so the next
// open after a change finds different bytes and parses again.
void guardarDocumentoLido(const QString &caminho, const QByteArray &bytes, const TXMLDocumento &documento)
{
    const QMutexLocker trava(&g_travaDoDocumentoLido);
    g_documentoLido = {caminho, bytes, documento};
}

} // namespace

TXMLConfig::TXMLConfig(const QString &FileName)
    : FFileName(TextoArquivo::resolverSemCaixa(FileName))
{
    if (!TextoArquivo::existe(FFileName))
        return;
    QByteArray bytes;
    QString erro;
    if (!lerArquivo(FFileName, &bytes, &erro)) {
        m_motivoDoDano = erro;
        // With no bytes in hand no copy can be made now; Save tries again before it replaces the
        // file.
        m_copiaPendente = true;
        Alimenta_Log(QStringLiteral("Erro: não foi possível ler %1: %2").arg(FFileName, erro));
        return;
    }
    // A file of zero bytes is an empty store, not a damaged one: it needs no copy and gives no
    // error.
    if (bytes.isEmpty() || documentoJaLido(FFileName, bytes, &FXMLDoc))
        return;
    if (FXMLDoc.carregar(bytes, &erro)) {
        guardarDocumentoLido(FFileName, bytes, FXMLDoc);
        return;
    }
    m_motivoDoDano = erro;
    // The damaged content must survive the next Save. When the copy fails here, Save repeats the
    // attempt and refuses to write until it succeeds.
    m_copiaPendente = !guardarCopiaDoArquivoDanificado();
}

TXMLConfig::~TXMLConfig()
{
    // Save reports failures by throwing, and an exception that leaves a destructor ends the
    // program, so they are logged instead. A caller that must know whether the data reached the
    // disk has to call Save itself.
    try {
        try {
            Save();
        } catch (const EVelmora &e) {
            Alimenta_Log(QStringLiteral("Erro: ") + e.mensagem());
        } catch (const std::exception &e) {
            Alimenta_Log(QStringLiteral("Erro: ") + QString::fromLocal8Bit(e.what()));
        }
    } catch (...) {
        // The log itself failed; a destructor has nowhere else to report.
    }
}

// True means that nothing stands to be lost: the file is gone, it is empty, an identical copy
// exists or a new one was written. False means that the content exists only in the file itself.
bool TXMLConfig::guardarCopiaDoArquivoDanificado()
{
    if (!TextoArquivo::existe(FFileName))
        return true;
    QByteArray bytes;
    QString erro;
    if (!lerArquivo(FFileName, &bytes, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: não foi possível ler %1 para guardar uma cópia: %2").arg(FFileName, erro));
        return false;
    }
    if (bytes.isEmpty())
        return true;

    // One copy per damaged content: report generators open the file again and again.
    const QFileInfo info(FFileName);
    const QDir pasta = info.absoluteDir();
    const QString prefixo = info.fileName() + QLatin1Char('.');
    const QString sufixo = QStringLiteral(".danificado");
    const TextoArquivo::PastaAberta aberta = TextoArquivo::PastaAberta::abrir(pasta.absolutePath(), &erro);
    if (!aberta.aberta()) {
        Alimenta_Log(QStringLiteral("Erro: não foi possível guardar uma cópia de %1: %2").arg(FFileName, erro));
        return false;
    }
    for (const QString &nome : aberta.nomesComPrefixo(prefixo)) {
        struct stat st = {};
        // The size comes with the type of the entry, so only copies of the same length are opened
        // and compared byte by byte.
        if (!nome.startsWith(prefixo) || !nome.endsWith(sufixo) || aberta.tipo(nome, &st) != TextoArquivo::TipoDeEntrada::Arquivo
            || st.st_size != bytes.size())
            continue;
        QByteArray outra;
        if (lerArquivo(aberta.caminhoDe(nome), &outra, &erro) && outra == bytes)
            return true;
    }

    const QString livre = aberta.nomeLivre(prefixo + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")), sufixo);
    if (livre.isEmpty()) {
        Alimenta_Log(QStringLiteral("Erro: não foi possível guardar uma cópia de %1: nenhum nome livre para ela em %2 (%3)")
                         .arg(FFileName, aberta.caminho(), TextoArquivo::textoDoErrno(errno)));
        return false;
    }
    const QString destino = aberta.caminhoDe(livre);
    if (!TextoArquivo::gravarBytes(destino, bytes, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: não foi possível guardar uma cópia de %1: %2").arg(FFileName, erro));
        return false;
    }
    // Reached only for a new copy; opening the same damaged file again returns above and adds no
    // line to the log.
    Alimenta_Log(QStringLiteral("Arquivo XML danificado lido como vazio: %1 (%2); cópia guardada em %3").arg(FFileName, m_motivoDoDano, destino));
    return true;
}

void TXMLConfig::Save()
{
    if (!FModified)
        return;
    // Comes before any write, since the tree in memory holds none of the unreadable content and
    // writing it would destroy the only copy.
    if (m_copiaPendente) {
        if (!guardarCopiaDoArquivoDanificado())
            throw EVelmora(
                QStringLiteral("%1 não pôde ser lido e não foi possível guardar uma cópia dele; o arquivo não foi substituído").arg(FFileName));
        m_copiaPendente = false;
    }
    QByteArray novo;
    QString erro;
    if (!FXMLDoc.serializar(&novo, &erro))
        throw EVelmora(QStringLiteral("não foi possível gravar %1: %2").arg(FFileName, erro));

    QByteArray atual;
    const bool existe = TextoArquivo::existe(FFileName);
    if (existe && !lerArquivo(FFileName, &atual, &erro)) {
        if (FBackup)
            throw EVelmora(QStringLiteral("não foi possível ler %1 para a cópia de segurança: %2").arg(FFileName, erro));
    } else if (existe && atual == novo) {
        // The file already holds these bytes, for instance after a value was changed and set back,
        // so neither it nor the ".bak" is touched and the earlier backup remains useful.
        FModified = false;
        return;
    }
    // The backup takes the old content before the file is replaced; if it fails, the exception
    // leaves the file itself untouched.
    if (FBackup && existe && !TextoArquivo::gravarBytes(FFileName + QStringLiteral(".bak"), atual, &erro))
        throw EVelmora(erro);
    if (!TextoArquivo::gravarBytes(FFileName, novo, &erro))
        throw EVelmora(erro);
    // Cleared only after the write succeeds. Every exception above leaves it set, so a later Save,
    // or the destructor, tries again.
    FModified = false;
}

// The default applies when the section or key is missing, not when the stored value is empty. The
// marker of an empty value is turned back into an empty text, even when it arrives as the default.
QString TXMLConfig::ReadString(const QString &Section, const QString &Key, const QString &Default) const
{
    const TXMLNo *secao = FXMLDoc.raiz().elemento(Section);
    const QString *valor = secao ? secao->atributo(Key) : nullptr;
    const QString &r = valor ? *valor : Default;
    return r == marcaDeVazio() ? QString() : r;
}

void TXMLConfig::WriteString(const QString &Section, const QString &Key, const QString &Value)
{
    const QString texto = Value.isEmpty() ? marcaDeVazio() : Value;
    // Writing a value that is already there leaves FModified alone, so a program that stores
    // unchanged settings causes no save.
    if (ReadString(Section, Key, QString()) == texto)
        return;
    // Checked before the section is added, so a refused write leaves the store as it was.
    if (!TXMLNo::nomeValido(Section))
        throw EVelmora(QStringLiteral("\"%1\" não é um nome XML válido").arg(Section));
    if (!TXMLNo::nomeValido(Key))
        throw EVelmora(QStringLiteral("\"%1\" não é um nome XML válido").arg(Key));
    if (!TXMLNo::textoValido(texto))
        throw EVelmora(QStringLiteral("o valor de \"%1\" contém um caractere que o XML não admite").arg(Key));
    TXMLNo &raiz = FXMLDoc.raiz();
    TXMLNo *secao = raiz.elemento(Section);
    if (!secao)
        secao = &raiz.acrescentarElemento(Section);
    // Section, key and text were all checked above, so the unchecked store is enough.
    secao->gravarAtributo(Key, texto);
    FModified = true;
}

// The default passes through the same text conversion as a stored value. A key that exists but is
// empty or not a number throws EConvertError instead of giving the default.
int TXMLConfig::ReadInteger(const QString &Section, const QString &Key, int Default) const
{
    const QString texto = ReadString(Section, Key, QString::number(Default));
    int valor = 0;
    if (!paraInteiro(texto, &valor))
        throw EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return valor;
}

void TXMLConfig::WriteInteger(const QString &Section, const QString &Key, int Value)
{
    WriteString(Section, Key, QString::number(Value));
}

bool TXMLConfig::ReadBoolean(const QString &Section, const QString &Key, bool Default) const
{
    // Only the low byte counts: 256 reads as false, 257 and -1 as true. Words such as "true" are
    // not numbers and throw from ReadInteger.
    return (ReadInteger(Section, Key, Default ? 1 : 0) & 0xFF) != 0;
}

void TXMLConfig::WriteBoolean(const QString &Section, const QString &Key, bool Value)
{
    WriteInteger(Section, Key, Value ? 1 : 0);
}

void TXMLConfig::ReadSections(QStringList &Strings) const
{
    QStringList nomes;
    for (const TXMLNo &f : FXMLDoc.raiz().filhos())
        if (f.tipo() == TXMLNo::Tipo::Elemento)
            nomes.append(f.nome());
    // With no sections the caller's list keeps what it had, so a caller that needs an empty result
    // must pass an empty list.
    if (!nomes.isEmpty())
        Strings = nomes;
}

// A missing section leaves the list untouched, while a section without keys empties it.
void TXMLConfig::ReadSection(const QString &Section, QStringList &Strings) const
{
    const TXMLNo *secao = FXMLDoc.raiz().elemento(Section);
    if (!secao)
        return;
    Strings.clear();
    for (qsizetype i = 0; i < secao->quantidadeDeAtributos(); ++i)
        Strings.append(secao->nomeDoAtributo(i));
}

// Gives values without their keys, in the same order as ReadSection, so the two lists pair up by
// position when nothing is written between the calls.
void TXMLConfig::ReadSectionValues(const QString &Section, QStringList &Strings) const
{
    const TXMLNo *secao = FXMLDoc.raiz().elemento(Section);
    if (!secao)
        return;
    Strings.clear();
    for (qsizetype i = 0; i < secao->quantidadeDeAtributos(); ++i) {
        const QString &v = secao->valorDoAtributo(i);
        Strings.append(v == marcaDeVazio() ? QString() : v);
    }
}
