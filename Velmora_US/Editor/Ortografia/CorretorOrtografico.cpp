/*
 * Splits text into words and judges each against the options, the word lists and a hunspell
 * dictionary, and offers ranked corrections for the wrong ones. Building a checker reads options
 * and lists at once, then starts or joins a background reading of the dictionary shared by the
 * process. Until that reading ends and passes its test, words count as right and no suggestions
 * come back. Verdicts and suggestions are cached per spelling, so whatever changes the accepted
 * words must empty both caches before it emits mudou(). Choices the user made earlier are kept
 * apart from those caches and merged in on each request.
 */
#include "CorretorOrtografico.h"

#include "DicionarioCustomizado.h"
#include "EntradasPorCaminho.h"
#include "Frases/Tabela_de_Frases_Embutida.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "TextoArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

const QString kSecao = QStringLiteral("Ortografia");
const QString kArquivoDeCorrecoes = QStringLiteral("Velmora_sp.adl");

// The settings of "Spell.cfg": key and default, once.
struct ChaveDeOpcao {
    const char *chave;
    bool OpcoesDeOrtografia::*campo;
};
// Reading and writing both walk this table, so an option added to the struct is loaded and saved
// only once it has a row here.
const ChaveDeOpcao kChaves[] = {
    {.chave = "VerificarAoDigitar", .campo = &OpcoesDeOrtografia::verificarAoDigitar},
    {.chave = "IgnorarPalavrasEmMaiusculas", .campo = &OpcoesDeOrtografia::ignorarMaiusculas},
    {.chave = "IgnorarPalavrasComNumeros", .campo = &OpcoesDeOrtografia::ignorarComNumeros},
    {.chave = "IgnorarEnderecosDeInternet", .campo = &OpcoesDeOrtografia::ignorarEnderecosDeInternet},
};

QStringList &pastasDefinidas()
{
    // A static inside a function is built on first use, so it does not depend on the order in
    // which globals are initialised.
    static QStringList pastas;
    return pastas;
}

// Returns a reference to the pointer itself, so that definirAtual can assign through it.
TCorretorOrtografico *&corretorAtual()
{
    static TCorretorOrtografico *c = nullptr;
    return c;
}

// Declared ahead because vocabularioDosLaudos calls it, while its body must follow
// registrarRecursos, which has to stand outside this namespace.
std::vector<std::string> termosMedicos();

bool ehApostrofo(QChar c)
{
    // Both the straight and the curly apostrophe join the parts of a word; verificarNoDicionario
    // later turns the curly one into the straight one.
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool temLetra(QStringView palavra)
{
    return std::any_of(palavra.begin(), palavra.end(), [](QChar c) { return c.isLetter(); });
}

bool temNumero(QStringView palavra)
{
    return std::any_of(palavra.begin(), palavra.end(), [](QChar c) { return c.isNumber(); });
}

// Lower case without accents: how near two words are is judged on this form.
QString semAcentos(const QString &palavra)
{
    // Form D splits an accented letter into its base and combining marks, and the loop drops the
    // marks: "Fígado" becomes "figado", and "ç" becomes "c".
    const QString decomposta = palavra.toLower().normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(decomposta.size());
    for (QChar c : decomposta)
        if (!c.isMark())
            r.append(c);
    return r;
}

// Edits (insertion, deletion, substitution, transposition of neighbours) between two words.
int distancia(const QString &a, const QString &b)
{
    const int n = int(a.size()), m = int(b.size());
    // d[i][j] holds the cost of turning the first i letters of a into the first j of b. The extra
    // row and column stand for the empty prefix, whose cost is simply the length of the other one.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (int i = 0; i <= n; ++i)
        d[i][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][j] = j;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) {
            const int custo = a[i - 1] == b[j - 1] ? 0 : 1;
            // The three candidates are dropping a letter of a, inserting one of b, and keeping or
            // replacing the current pair. For "figdo" and "figado" the cheapest path is a single
            // insertion, so the result is 1.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + custo});
            // Two swapped neighbours count as one edit instead of two: for "ab" and "ba", d[2][2]
            // falls from 2 to d[0][0] + 1 = 1. The tests on i and j keep the look two cells back
            // inside the table.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

// The accented letters Portuguese writes for each plain one.
QString acentuadas(QChar c)
{
    // Only plain lower-case letters have forms here; a capital or an already accented letter gives
    // an empty string, so the caller's loop over it does nothing.
    switch (c.unicode()) {
    case 'a':
        return QStringLiteral("áâãà");
    case 'e':
        return QStringLiteral("éê");
    case 'i':
        return QStringLiteral("í");
    case 'o':
        return QStringLiteral("óôõ");
    case 'u':
        return QStringLiteral("úü");
    case 'c':
        return QStringLiteral("ç");
    default:
        return QString();
    }
}

// The words the reports are written with: those of the built-in phrase texts and the medical
// list, in lower case. Among suggestions equally near, these come first ("figdo": "fígado"
// before "figo").
const QSet<QString> &vocabularioDosLaudos()
{
    // Built once, on the first call, and kept until the program ends; later calls only return the
    // reference.
    static const QSet<QString> vocabulario = [] {
        QSet<QString> v;
        for (int s = 0; s < Quantidade_de_Secoes_Embutidas; ++s)
            for (int f = 0; f < Secoes_Embutidas[s].quantidade; ++f) {
                const QString texto = QString::fromUtf16(Secoes_Embutidas[s].frases[f].texto);
                // Cutting the phrases with the same routine that cuts checked text keeps
                // hyphenated words whole in the set, just as they are when looked up.
                for (const TrechoDeTexto &t : TCorretorOrtografico::palavrasDoTexto(texto))
                    v.insert(texto.mid(t.inicio, t.tamanho).toLower());
            }
        for (const std::string &t : termosMedicos())
            v.insert(QString::fromStdString(t).toLower());
        return v;
    }();
    return vocabulario;
}

QString capitalizada(const QString &palavra)
{
    // Only the first letter changes, so the caller passes a word already in lower case to get the
    // "Fígado" form. The empty word comes back as it is.
    return palavra.isEmpty() ? palavra : palavra.left(1).toUpper() + palavra.mid(1);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The dictionary of the process: read once on a thread of its own, then shared by every checker.

struct TCorretorOrtografico::Carga {
    Carga(const QString &aff, const QString &dic, std::vector<std::string> termos)
    {
        // Hunspell takes file names as byte strings, so the paths are encoded the way the file
        // system expects before they go to the thread.
        const QByteArray afixos = QFile::encodeName(aff), palavras = QFile::encodeName(dic);
        // The lambda writes into this object through "this", so a Carga must stay at one address;
        // make_shared builds it in place and only the pointer is shared.
        thread.reset(QThread::create([this, afixos, palavras, termos = std::move(termos)] {
            auto h = std::make_unique<Hunspell>(afixos.constData(), palavras.constData());
            // The medical words the stock dictionary lacks.
            for (const std::string &t : termos)
                h->add(t);
            // The member is set only after the last term was added, so it is either null or
            // complete. Nothing locks it: readers must first see that the thread has finished.
            hunspell = std::move(h);
        }));
        thread->start();
    }
    // The thread uses this object's members, and destroying a QThread that still runs aborts the
    // program, so destruction waits for the reading to end.
    ~Carga() { thread->wait(); }

    std::unique_ptr<QThread> thread;
    std::unique_ptr<Hunspell> hunspell;
};

// The program's resources are in a static library: registered here too, for the users of this
// class that never build the main window (the macro must stand outside any namespace).
static void registrarRecursos()
{
    Q_INIT_RESOURCE(velmora);
}

namespace {

// The program's list of medical words (one a line, "#" starts a comment).
std::vector<std::string> termosMedicos()
{
    // Must come before the open below: the ":/" path resolves only once the resource is
    // registered.
    registrarRecursos();
    std::vector<std::string> termos;
    QFile f(QStringLiteral(":/ortografia/termos_medicos.txt"));
    // Without the list the result is empty, and the dictionary still loads, just without these
    // extra terms.
    if (!f.open(QIODevice::ReadOnly))
        return termos;
    for (const QString &linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString t = linha.trimmed();
        // Only a line that begins with "#" is skipped; a "#" further along stays part of the term.
        if (!t.isEmpty() && !t.startsWith(QLatin1Char('#')))
            termos.push_back(t.toStdString());
    }
    return termos;
}

} // namespace

// One reading per dictionary file for the whole process; it is waited for when the program ends.
std::shared_ptr<TCorretorOrtografico::Carga> TCorretorOrtografico::cargaDoDicionario(const QString &aff, const QString &dic)
{
    static std::map<QString, std::shared_ptr<Carga>> cargas;
    // The map holds a shared owner, so the dictionary outlives the checkers that use it, and one
    // built later takes it without reading the files again.
    auto &c = cargas[aff];
    if (!c)
        c = std::make_shared<Carga>(aff, dic, termosMedicos());
    return c;
}

// ---------------------------------------------------------------------------------------------

QString OpcoesDeOrtografia::arquivo()
{
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + QStringLiteral("Spell.cfg"));
}

OpcoesDeOrtografia OpcoesDeOrtografia::ler()
{
    OpcoesDeOrtografia o;
    const TIniFile ini(arquivo());
    // A missing key reads as "true", matching the initialisers in OpcoesDeOrtografia; a default
    // changed there has to change here as well.
    for (const ChaveDeOpcao &c : kChaves)
        o.*c.campo = ini.ReadString(kSecao, QLatin1String(c.chave), QStringLiteral("true")) == QLatin1String("true");
    return o;
}

bool OpcoesDeOrtografia::gravar(QString *erro) const
{
    TIniFile ini(arquivo());
    {
        // The batch object is destroyed at the closing brace, before LastError is asked, so an
        // error raised while the batch ends is noticed too.
        TIniFile::Lote lote(ini);
        for (const ChaveDeOpcao &c : kChaves)
            ini.WriteString(kSecao, QLatin1String(c.chave), this->*c.campo ? QStringLiteral("true") : QStringLiteral("false"));
    }
    if (!ini.LastError().isEmpty()) {
        if (erro)
            *erro = ini.LastError();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

TCorretorOrtografico::TCorretorOrtografico(QObject *parent)
    : QObject(parent)
{
    m_opcoes = OpcoesDeOrtografia::ler();
    // Runs before the search for the dictionary, so the lists are loaded even when the constructor
    // returns early for want of one.
    recarregarListas();

    QString aff, dic;
    // The first folder holding both files wins; one with only the ".aff" or only the ".dic" is
    // passed over, since hunspell needs the pair.
    for (const QString &pasta : pastasDoDicionario()) {
        const QString base = pasta + (pasta.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + QStringLiteral("pt_BR");
        if (QFileInfo(base + QStringLiteral(".aff")).isFile() && QFileInfo(base + QStringLiteral(".dic")).isFile()) {
            aff = base + QStringLiteral(".aff");
            dic = base + QStringLiteral(".dic");
            break;
        }
    }
    // aff and dic are set together, so testing one covers both. This path emits no
    // dicionarioCarregado: whoever builds the checker has to ask estado().
    if (aff.isEmpty()) {
        m_estado = Estado::Indisponivel;
        m_motivo = QStringLiteral("O dicionário de português do Brasil (pacote hunspell-pt-br) não foi encontrado em ")
            + pastasDoDicionario().join(QStringLiteral(", ")) + QStringLiteral(": a verificação ortográfica está desativada.");
        Alimenta_Log(m_motivo);
        return;
    }
    m_caminhoDoDicionario = dic;
    m_carga = cargaDoDicionario(aff, dic);
    // When an earlier checker already loaded the dictionary, the state is settled here, inside the
    // constructor, before anyone can connect to the signals. Callers should therefore look at
    // estado() first and wait for dicionarioCarregado only while it is Carregando.
    if (m_carga->thread->isFinished())
        aoCarregar();
    else
        connect(m_carga->thread.get(), &QThread::finished, this, &TCorretorOrtografico::aoCarregar);
}

TCorretorOrtografico::~TCorretorOrtografico()
{
    // Only the current checker clears the global pointer, so destroying a secondary one leaves the
    // program's checker and its change notice in place.
    if (corretorAtual() == this)
        definirAtual(nullptr);
}

TCorretorOrtografico *TCorretorOrtografico::atual()
{
    return corretorAtual();
}

void TCorretorOrtografico::definirAtual(TCorretorOrtografico *corretor)
{
    corretorAtual() = corretor;
    if (!corretor) {
        DicionarioCustomizado::definirAvisoDeMudanca({});
        return;
    }
    // The notice is held outside this class and may be called later; the QPointer turns null when
    // the checker is destroyed, and the lambda then does nothing.
    const QPointer<TCorretorOrtografico> c(corretor);
    DicionarioCustomizado::definirAvisoDeMudanca([c] {
        if (c)
            c->recarregarListas();
    });
}

QStringList TCorretorOrtografico::pastasDoDicionario()
{
    if (!pastasDefinidas().isEmpty())
        return pastasDefinidas();
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"), QStringLiteral("/usr/share/myspell/dicts")};
}

void TCorretorOrtografico::definirPastasDoDicionario(const QStringList &pastas)
{
    // The folders are read in the constructor, so a change reaches only checkers built afterwards.
    pastasDefinidas() = pastas;
}

void TCorretorOrtografico::aoCarregar()
{
    // Reached from the constructor, from the thread's finished signal and from aguardarDicionario.
    // The first call that finds the thread finished settles the state, and later ones return here,
    // so the signals go out once.
    if (m_estado != Estado::Carregando || !m_carga || !m_carga->thread->isFinished())
        return;
    // A borrowed pointer: the Carga owns the dictionary, and m_carga keeps it alive as long as
    // this checker.
    m_hunspell = m_carga->hunspell.get();
    // Words are handed over as UTF-8 by toStdString, so a dictionary in another encoding would
    // misread accented letters; it is refused below.
    const char *codificacao = m_hunspell ? m_hunspell->get_dic_encoding() : nullptr;
    // A damaged dictionary reads as one without words: everything would be underlined.
    if (m_hunspell && codificacao && QByteArray(codificacao).toUpper() == "UTF-8" && m_hunspell->spell(std::string("casa"))) {
        m_estado = Estado::Pronto;
    } else {
        m_hunspell = nullptr;
        m_estado = Estado::Indisponivel;
        m_motivo = QStringLiteral("O dicionário de português do Brasil de %1 não pôde ser lido: a verificação ortográfica "
                                  "está desativada.")
                       .arg(m_caminhoDoDicionario);
        Alimenta_Log(m_motivo);
    }
    // State, reason and caches are settled before the signals, because a connected slot may check
    // words at once.
    esquecerVerificacoes();
    emit dicionarioCarregado();
    emit mudou();
}

bool TCorretorOrtografico::aguardarDicionario()
{
    if (m_estado == Estado::Carregando && m_carga) {
        // Blocks the calling thread until the reading ends. aoCarregar is then called directly,
        // without waiting for the event loop to deliver finished; that signal, if it comes later,
        // is ignored by the guard there.
        m_carga->thread->wait();
        aoCarregar();
    }
    return disponivel();
}

void TCorretorOrtografico::definirOpcoes(const OpcoesDeOrtografia &opcoes)
{
    if (opcoes == m_opcoes)
        return;
    // The caches may stay: palavraCorreta applies the options before it consults them, so they
    // hold only dictionary and list verdicts.
    m_opcoes = opcoes;
    emit mudou();
}

// ---------------------------------------------------------------------------------------------
// Words of a text.

QList<TrechoDeTexto> TCorretorOrtografico::palavrasDoTexto(QStringView texto)
{
    QList<TrechoDeTexto> palavras;
    const int n = int(texto.size());
    int i = 0;
    while (i < n) {
        if (!caractereDePalavra(texto[i])) {
            ++i;
            continue;
        }
        const int inicio = i;
        // A hyphen or apostrophe is taken only when a word character follows, and both are stepped
        // over together. "pós-operatório" is one word, "fim-" gives "fim", and "a--b" gives "a"
        // and "b".
        while (i < n) {
            if (caractereDePalavra(texto[i]))
                ++i;
            else if ((texto[i] == QLatin1Char('-') || ehApostrofo(texto[i])) && i + 1 < n && caractereDePalavra(texto[i + 1]))
                i += 2;
            else
                break;
        }
        palavras.append({inicio, i - inicio});
    }
    return palavras;
}

QList<TrechoDeTexto> TCorretorOrtografico::enderecosDeInternet(QStringView texto)
{
    static const QRegularExpression endereco(QStringLiteral("(?:\\b(?:https?|ftp)://|\\bwww\\.)[^\\s<>\"]+|[\\w.+-]+@[\\w-]+(?:\\.[\\w-]+)+"),
                                             QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<TrechoDeTexto> r;
    // Most paragraphs hold no address: the expression only runs where one may stand.
    if (!texto.contains(QLatin1Char('@')) && !texto.contains(QLatin1String("://")) && !texto.contains(QLatin1String("www."), Qt::CaseInsensitive))
        return r;
    // Matches come from left to right and do not overlap, which the walk in palavrasErradas relies
    // on.
    auto it = endereco.globalMatch(texto);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        r.append({int(m.capturedStart()), int(m.capturedLength())});
    }
    return r;
}

QList<TrechoDeTexto> TCorretorOrtografico::palavrasErradas(QStringView texto)
{
    QList<TrechoDeTexto> erradas;
    if (!disponivel())
        return erradas;
    const QList<TrechoDeTexto> enderecos = m_opcoes.ignorarEnderecosDeInternet ? enderecosDeInternet(texto) : QList<TrechoDeTexto>();
    // Words and addresses both come in text order: one walk over the two.
    qsizetype k = 0;
    for (const TrechoDeTexto &p : palavrasDoTexto(texto)) {
        // Addresses that end at or before this word cannot touch later words either, so k only
        // moves forward. fim() is one past the last character: an address at 5 with length 15 ends
        // at 20 and is dropped for a word starting at 20.
        while (k < enderecos.size() && enderecos[k].fim() <= p.inicio)
            ++k;
        // After the loop the address ends beyond the word's start, so the two overlap exactly when
        // it also begins before the word's end.
        const bool emEndereco = k < enderecos.size() && enderecos[k].inicio < p.fim();
        if (!emEndereco && !palavraCorreta(texto.mid(p.inicio, p.tamanho).toString()))
            erradas.append(p);
    }
    return erradas;
}

bool TCorretorOrtografico::palavraCorreta(const QString &palavra)
{
    // A piece with no letter, such as "12", counts as right whatever the options say.
    if (!disponivel() || !temLetra(palavra))
        return true;
    if (m_opcoes.ignorarComNumeros && temNumero(palavra))
        return true;
    if (m_opcoes.ignorarMaiusculas && palavra == palavra.toUpper())
        return true;
    // The cache is keyed by the exact spelling, since "Ana" and "ana" can have different verdicts.
    const auto it = m_verificadas.constFind(palavra);
    if (it != m_verificadas.cend())
        return it.value();
    const bool correta = verificarNoDicionario(palavra);
    m_verificadas.insert(palavra, correta);
    return correta;
}

bool TCorretorOrtografico::verificarNoDicionario(const QString &palavra)
{
    QString p = palavra;
    p.replace(QChar(0x2019), QLatin1Char('\''));
    // The whole word is tried first, so a compound listed as such is accepted even if one of its
    // parts is not a word alone.
    if (listaAceita(p) || hunspellAceita(p))
        return true;
    // A compound the dictionary does not list is right when each of its parts is.
    if (p.contains(QLatin1Char('-'))) {
        const QStringList partes = p.split(QLatin1Char('-'));
        // Parts without letters pass, so with the numbers option off "covid-19" depends on "covid"
        // alone. An empty part, as in "a--b" passed in directly, makes the word wrong.
        return std::all_of(partes.begin(), partes.end(), [this](const QString &parte) {
            return !parte.isEmpty() && (!temLetra(parte) || listaAceita(parte) || hunspellAceita(parte));
        });
    }
    return false;
}

bool TCorretorOrtografico::hunspellAceita(const QString &palavra) const
{
    return m_hunspell && m_hunspell->spell(palavra.toStdString());
}

// A listed word is accepted as listed; one listed in lower case also with a capital first letter
// or in capitals ("fígado": "Fígado", "FÍGADO"); any listed word also in capitals.
bool TCorretorOrtografico::listaAceita(const QString &palavra) const
{
    // With "Ana" in the list, "Ana" is accepted here and "ANA" by the last test, while "ana" is
    // refused by the list because the entry itself has a capital.
    if (m_aceitas.contains(palavra))
        return true;
    const QString minusculas = palavra.toLower();
    if (m_aceitas.contains(minusculas) && palavra == capitalizada(minusculas))
        return true;
    return palavra == palavra.toUpper() && m_aceitasEmMaiusculas.contains(palavra);
}

// ---------------------------------------------------------------------------------------------
// Suggestions.

QStringList TCorretorOrtografico::sugestoes(const QString &palavra, int maximo)
{
    // Without a dictionary even the learnt corrections are withheld.
    if (!disponivel() || palavra.isEmpty())
        return {};
    auto it = m_sugeridas.constFind(palavra);
    if (it == m_sugeridas.cend()) {
        // The dictionary's own, each followed by its accented forms that are words (people type
        // without accents: "figdo" is near "figado", whose accented form is "fígado").
        QStringList candidatas;
        // Keeps the candidates free of blanks, repeats and the word itself; a candidate's position
        // is its first appearance, which later breaks ties.
        const auto incluir = [&candidatas, &palavra](const QString &c) {
            if (!c.isEmpty() && c != palavra && !candidatas.contains(c))
                candidatas.append(c);
        };
        for (const std::string &s : m_hunspell->suggest(palavra.toStdString())) {
            const QString sugestao = QString::fromStdString(s);
            incluir(sugestao);
            // One letter changes at a time, always from the original suggestion: "figado" leads to
            // "fígado", but "funcao" does not lead to "função" here, as that takes two changes.
            for (int i = 0; i < sugestao.size(); ++i)
                for (QChar acento : acentuadas(sugestao[i])) {
                    QString variante = sugestao;
                    variante[i] = acento;
                    if (hunspellAceita(variante))
                        incluir(variante);
                }
        }
        // Words of the physician's lists that are near.
        const QString base = semAcentos(palavra);
        // The edit distance cannot be smaller than the difference in length, so the cheap size
        // test spares most of the list the full table.
        for (const QString &aceita : std::as_const(m_aceitas))
            if (qAbs(aceita.size() - palavra.size()) <= 2 && distancia(semAcentos(aceita), base) <= 2)
                incluir(aceita);
        // Nearest first, ignoring accents; among equals the words of the reports, then the
        // dictionary's order.
        QList<std::tuple<int, bool, int>> ordem;
        // Tuples compare field by field: distance, then false before true for words of the
        // reports, then position. For "figdo" both "fígado" and "figo" are at distance 1, so being
        // in the report vocabulary puts "fígado" first.
        for (int i = 0; i < candidatas.size(); ++i)
            ordem.append({distancia(semAcentos(candidatas[i]), base), !vocabularioDosLaudos().contains(candidatas[i].toLower()), i});
        std::sort(ordem.begin(), ordem.end());
        QStringList ordenadas;
        for (const auto &[d, rara, i] : ordem)
            ordenadas.append(candidatas[i]);
        // Only this costly part is cached. Learnt corrections are added below on every call, which
        // is why aprenderCorrecao need not empty the cache.
        it = m_sugeridas.insert(palavra, ordenadas);
    }

    // The corrections chosen before, the most chosen first.
    QStringList r;
    const QHash<QString, int> aprendidas = m_aprendidas.value(palavra);
    QList<std::pair<int, QString>> escolhidas;
    // Counts are negated so that an ascending sort puts the most chosen first: 3 and 1 become -3
    // and -1. Equal counts fall back to the order of the words.
    for (auto a = aprendidas.cbegin(); a != aprendidas.cend(); ++a)
        escolhidas.append({-a.value(), a.key()});
    std::sort(escolhidas.begin(), escolhidas.end());
    for (const auto &[n, correta] : escolhidas)
        r.append(correta);
    // A learnt correction that is also a candidate keeps its earlier place and is not repeated.
    for (const QString &s : it.value())
        if (!r.contains(s))
            r.append(s);
    return r.mid(0, maximo);
}

// ---------------------------------------------------------------------------------------------
// Word lists.

void TCorretorOrtografico::esquecerVerificacoes()
{
    // Both results depend on the accepted words: a word added to a list may turn from wrong to
    // right and may also become a suggestion for others.
    m_verificadas.clear();
    m_sugeridas.clear();
}

void TCorretorOrtografico::recarregarListas()
{
    QStringList comum;
    QString erro;
    // A failure to read the shared list is logged and the rebuild goes on with the other sources.
    if (!DicionarioCustomizado::lerLista(DicionarioCustomizado::caminhoDaListaComum(), &comum, &erro))
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
    m_aceitas.clear();
    m_aceitasEmMaiusculas.clear();
    // The ignored words are fed in again because the sets were just emptied; without them a reload
    // would bring their underlining back.
    for (const QStringList &lista : {comum, DicionarioCustomizado::palavras(), QStringList(m_ignoradas.cbegin(), m_ignoradas.cend())})
        for (const QString &p : lista) {
            m_aceitas.insert(p);
            m_aceitasEmMaiusculas.insert(p.toUpper());
        }
    lerCorrecoesAprendidas();
    esquecerVerificacoes();
    emit mudou();
}

void TCorretorOrtografico::ignorarSempre(const QString &palavra)
{
    if (palavra.isEmpty() || m_ignoradas.contains(palavra))
        return;
    // Kept in m_ignoradas as well as in the accepted sets, so that the next recarregarListas can
    // restore it. No file is written.
    m_ignoradas.insert(palavra);
    m_aceitas.insert(palavra);
    m_aceitasEmMaiusculas.insert(palavra.toUpper());
    esquecerVerificacoes();
    emit mudou();
}

bool TCorretorOrtografico::adicionarAoDicionario(const QString &palavra, QString *erro)
{
    // The list's change notice reads the lists again when this is the program's checker.
    if (!DicionarioCustomizado::adicionar(palavra, erro))
        return false;
    if (atual() != this)
        recarregarListas();
    return true;
}

// "Velmora_sp.adl": one correction a line, "wrong<TAB>right<TAB>times chosen".
void TCorretorOrtografico::lerCorrecoesAprendidas()
{
    // Cleared first, so reading again does not add the file's counts to those already in memory.
    m_aprendidas.clear();
    const QString arquivo = TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + kArquivoDeCorrecoes);
    if (!TextoArquivo::existe(arquivo))
        return;
    QString texto, erro;
    if (!TextoArquivo::ler(arquivo, &texto, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        return;
    }
    for (const QString &linha : texto.split(QLatin1Char('\n'))) {
        // Trimming also removes a carriage return at the end of the line, which would otherwise
        // stick to the last field.
        const QStringList campos = linha.trimmed().split(QLatin1Char('\t'));
        if (campos.size() < 2 || campos[0].isEmpty() || campos[1].isEmpty())
            continue;
        // A missing, unreadable or non-positive count becomes 1, so every valid line weighs
        // something. Repeated pairs are summed: lines with 2 and 3 give 5.
        const int vezes = campos.size() > 2 ? qMax(1, campos[2].toInt()) : 1;
        m_aprendidas[campos[0]][campos[1]] += vezes;
    }
}

void TCorretorOrtografico::aprenderCorrecao(const QString &errada, const QString &correta)
{
    if (errada.isEmpty() || correta.isEmpty() || errada == correta)
        return;
    // Both levels of the hash create what is missing, the count starting at 0, so a first choice
    // is stored as 1.
    ++m_aprendidas[errada][correta];
    QString texto;
    // The whole file is rewritten from memory each time. QHash has no fixed order, so lines may
    // change places between writes, which the reader does not mind.
    for (auto e = m_aprendidas.cbegin(); e != m_aprendidas.cend(); ++e)
        for (auto c = e.value().cbegin(); c != e.value().cend(); ++c)
            texto += e.key() + QLatin1Char('\t') + c.key() + QLatin1Char('\t') + QString::number(c.value()) + QLatin1Char('\n');
    QString erro;
    const QString arquivo = TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + kArquivoDeCorrecoes);
    // When writing fails the error is only logged; the correction still counts in memory until the
    // lists are read again.
    if (!TextoArquivo::gravar(arquivo, texto, &erro))
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
}
