#pragma once
// The XML key/value store: an ini file's sections and keys kept as the elements and attributes of
// an XML document ("XML_Configuration" root, one element per section, one attribute per key), in
// the order in which they were first written. The phrase file "frases.FRS" is such a store.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QXmlStreamWriter;

// One node of a store's document: an element with its attributes and children in document order,
// or a text or comment found inside an element. Names are looked up through hashes, so reading
// the last key of a section of two hundred costs the same as reading the first.
class TXMLNo
{
public:
    enum class Tipo { Elemento, Texto, Comentario };

    // An element. Throws EVelmora when nome is not an XML name.
    explicit TXMLNo(const QString &nome);

    Tipo tipo() const { return m_tipo; }
    // The element's name; the text of a text or comment node.
    const QString &nome() const { return m_nome; }

    qsizetype quantidadeDeAtributos() const { return qsizetype(m_atributos.size()); }
    const QString &nomeDoAtributo(qsizetype i) const { return m_atributos[size_t(i)].first; }
    const QString &valorDoAtributo(qsizetype i) const { return m_atributos[size_t(i)].second; }
    // The value of the attribute, or nullptr when the element has none of that name.
    const QString *atributo(const QString &nome) const;
    // Replaces the value in place, or adds the attribute after the existing ones. Throws EVelmora
    // when nome is not an XML name or valor holds a character XML cannot carry.
    void definirAtributo(const QString &nome, const QString &valor);

    const std::vector<TXMLNo> &filhos() const { return m_filhos; }
    // The first child element of that name, or nullptr.
    const TXMLNo *elemento(const QString &nome) const;
    TXMLNo *elemento(const QString &nome);
    // Appends a child element; the reference holds until the next child is added here. Throws
    // EVelmora when nome is not an XML name.
    TXMLNo &acrescentarElemento(const QString &nome);
    // Appends a text child (nothing for an empty text). Throws EVelmora on a character XML
    // cannot carry.
    void acrescentarTexto(const QString &texto);
    // The element's own text children joined.
    QString textoInterno() const;
    void removerFilhos();

    // XML 1.0 rules for names and for the characters a document may hold.
    static bool nomeValido(const QString &nome);
    static bool textoValido(const QString &texto);

private:
    friend class TXMLDocumento;
    friend class TXMLConfig;
    // clang-format off
    TXMLNo(Tipo tipo, const QString &conteudo) : m_tipo(tipo), m_nome(conteudo) {}
    // Unchecked forms, for what the XML reader already accepted.
    TXMLNo &acrescentarNo(TXMLNo &&no);
    // clang-format on
    void gravarAtributo(const QString &nome, const QString &valor);
    void escrever(QXmlStreamWriter &w) const;

    Tipo m_tipo;
    QString m_nome;
    std::vector<std::pair<QString, QString>> m_atributos;
    QHash<QString, qsizetype> m_indiceDeAtributos;
    std::vector<TXMLNo> m_filhos;
    QHash<QString, qsizetype> m_indiceDeElementos; // first child element of each name
};

// A whole document: its root element, read with QXmlStreamReader and written with
// QXmlStreamWriter (automatic indentation, UTF-8).
class TXMLDocumento
{
public:
    explicit TXMLDocumento(const QString &nomeDaRaiz = QStringLiteral("XML_Configuration"));

    TXMLNo &raiz() { return m_raiz; }
    const TXMLNo &raiz() const { return m_raiz; }

    // Deepest element nesting a document may have. A store needs two levels; a file nested deeper
    // is refused as damaged, since a tree that deep could not be copied or freed without running
    // out of stack.
    static constexpr int kProfundidadeMaxima = 256;

    // Replaces the document by the one held in bytes (any encoding the document declares). On
    // failure (malformed, or nested deeper than kProfundidadeMaxima) the document stays as it
    // was and erro says why.
    bool carregar(const QByteArray &bytes, QString *erro = nullptr);
    // The file's bytes. False, with erro, when the writer failed or the result would not read
    // back, so a file the store cannot read again is never written.
    bool serializar(QByteArray *bytes, QString *erro = nullptr) const;
    // Writes the document to caminho through QSaveFile; the previous file stays on failure.
    bool salvar(const QString &caminho, QString *erro = nullptr) const;

private:
    TXMLNo m_raiz;
};

// The store itself, with the interface of an ini file. Changes live in memory until Save, which
// the destructor calls, so every change reaches the disk when the store is freed.
//
// A file that exists but cannot be read as XML reads as an empty store. Before anything can
// overwrite it, the store keeps a copy beside it ("<name>.<date>.danificado", once per content)
// and logs it; when no copy can be kept, Save refuses to overwrite the file.
class TXMLConfig
{
public:
    explicit TXMLConfig(const QString &FileName);
    // Saves; a failure here is logged ("Erro: ..."). Call Save first to see it as an exception.
    ~TXMLConfig();
    TXMLConfig(const TXMLConfig &) = delete;
    TXMLConfig &operator=(const TXMLConfig &) = delete;

    // Writes the document when it changed (and its bytes differ from the file's); with Backup on,
    // the previous file is first kept as FileName + ".bak". Throws EVelmora when it fails.
    void Save();

    QString ReadString(const QString &Section, const QString &Key, const QString &Default) const;
    // Throws EVelmora when Section or Key is not an XML name or Value holds a character XML
    // cannot carry; the store is then unchanged.
    void WriteString(const QString &Section, const QString &Key, const QString &Value);
    // Throws EConvertError when the stored text is not a whole number.
    int ReadInteger(const QString &Section, const QString &Key, int Default) const;
    void WriteInteger(const QString &Section, const QString &Key, int Value);
    bool ReadBoolean(const QString &Section, const QString &Key, bool Default) const;
    void WriteBoolean(const QString &Section, const QString &Key, bool Value);

    // Section names in document order; Strings is left as it was when there is none.
    void ReadSections(QStringList &Strings) const;
    // Key names of the section in document order; Strings is left as it was when the section is
    // missing.
    void ReadSection(const QString &Section, QStringList &Strings) const;
    // As ReadSection, with the values (a stored "§" as an empty text).
    void ReadSectionValues(const QString &Section, QStringList &Strings) const;

    QString GetVersion() const { return QStringLiteral("1.00"); }
    QString Version() const { return GetVersion(); }
    bool Backup() const { return FBackup; }
    void SetBackup(bool valor) { FBackup = valor; }

    QString FileName() const { return FFileName; }
    bool Modified() const { return FModified; }
    // Why the file that exists could not be read as XML (it then reads as an empty store); empty
    // when it was read or does not exist.
    QString FalhaDeLeitura() const { return m_motivoDoDano; }

    // The stored text of an empty value.
    static QString marcaDeVazio() { return QStringLiteral("\u00A7"); }

private:
    bool guardarCopiaDoArquivoDanificado();

    bool FModified = false;
    QString FFileName;
    TXMLDocumento FXMLDoc;
    bool FBackup = false;
    // The file on disk could not be read as XML (why, in m_motivoDoDano) and no copy of it has
    // been kept yet.
    bool m_copiaPendente = false;
    QString m_motivoDoDano;
};
