#pragma once
// One exam's section of the settings file "Velmora_US.ini": a table {key, default, global, kind}
// next to the exam's reader, used alike by the reader, the writer, the settings window's reset
// button and the tests, so "default" means one thing. Every value is text as stored; a limit that
// a report computes with must be a whole number, and a stored one that is not reads as its default
// (logged). Paragraph orders that do not hold exactly their default's names read as the default.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace TextoArquivo {
class GravacaoUnica;
}

// The settings-window control that shows and edits a key (found there by its objectName).
struct VinculoNaJanela {
    enum class Tipo {
        Nenhum, // not in the settings window
        Texto, // a line edit
        Titulo, // a title edit: stored only while the include-title box is checked
        CaixaDeTitulo, // the include-title box ("true" or "false")
        Caixa, // a check box for a switch (its meaning is the key's kind)
        Escolha, // radio buttons, one per value
        Ordem, // the paragraph-order list
        Trilha, // a track bar for a whole number
        Lista, // an editable drop-down list: its text, typed or chosen, is the value
        ListaDeValores, // a fixed drop-down list whose items each write a value of their own
        Codigos, // check boxes, each writing its code followed by "*" when checked
        Decimal, // a spin edit with one decimal, written "70,0"
    };
    // When a check box is shown checked, and what it writes.
    enum class Marcacao {
        SeVerdadeiro, // checked when the value is exactly "true"; checked writes "true"
        SalvoSeFalso, // checked unless the value is exactly "false"; checked writes "true"
        SeFalso, // checked when the value is exactly "false"; checked writes "false"
        SalvoSeVerdadeiro, // checked unless the value is exactly "true"; checked writes "false"
    };
    Tipo tipo = Tipo::Nenhum;
    static constexpr size_t kMaximoDeRadios = 20;
    std::array<const char *, kMaximoDeRadios> controles{}; // object names (Escolha: one radio per value)
    std::array<const char *, kMaximoDeRadios> valores{}; // Escolha: the value each radio writes;
        // Codigos: the code of each box
    Marcacao marcacao = Marcacao::SeVerdadeiro;
    // What the window says of each control (an edit's or a track bar's label, a box's or a radio
    // button's text), UTF-8, in the order of `controles`. Where the controls stand is the window's
    // own table (GrupoNaJanela: its groups list the rows, line by line).
    std::array<const char *, kMaximoDeRadios> rotulos{};
    // The value a reset puts into the control when it is not the reader's default.
    const char *reset = nullptr;
    // Lista, ListaDeValores: the items, joined by "|" (UTF-8); ListaDeValores: the value each item
    // writes, joined by "|", in item order.
    const char *itens = nullptr;
    const char *valoresDosItens = nullptr;
    // A check box whose caption wraps in its column (a caption of a sentence or two).
    bool quebraLinhas = false;
    // A limit the basic settings wizard also asks for, on its page of the exam.
    bool noAssistente = false;
    // Decimal: the range of the spin edit.
    double minimo = 0.0;
    double maximo = 0.0;
    // The global of the check-box row without which the key is neither taken from its control nor
    // written: its global and its line in the file stay as they were.
    const QString *somenteCom = nullptr;
    // The global of the switch row whose check box the row's controls follow: enabled only while
    // that box shows the switch on (ticked; an inverted box, unticked), stored either way.
    const QString *habilitadaCom = nullptr;
    // A plain text on a line of its own just above the line of the row's first control ("clique e
    // arraste" over an order list), and one just after the row's last control on its line (a unit,
    // "cm³").
    const char *textoAcima = nullptr;
    const char *textoApos = nullptr;

    // The captions, one per control: texto("edtX").comRotulos("Exame normal").
    template <typename... Rotulos> constexpr VinculoNaJanela comRotulos(Rotulos... textos) const
    {
        static_assert(sizeof...(Rotulos) >= 1 && sizeof...(Rotulos) <= kMaximoDeRadios, "one caption per control");
        VinculoNaJanela v = *this;
        const std::array<const char *, sizeof...(Rotulos)> todos{textos...};
        for (size_t i = 0; i < todos.size(); ++i)
            v.rotulos[i] = todos[i];
        return v;
    }
    constexpr VinculoNaJanela emVariasLinhas() const
    {
        VinculoNaJanela v = *this;
        v.quebraLinhas = true;
        return v;
    }
    constexpr VinculoNaJanela perguntadoNoAssistente() const
    {
        VinculoNaJanela v = *this;
        v.noAssistente = true;
        return v;
    }
    constexpr VinculoNaJanela comReset(const char *valor) const
    {
        VinculoNaJanela v = *this;
        v.reset = valor;
        return v;
    }
    // Taken and written only while the check box of another row is checked: gravadaSoCom(&CitarValores).
    constexpr VinculoNaJanela gravadaSoCom(const QString *caixa) const
    {
        VinculoNaJanela v = *this;
        v.somenteCom = caixa;
        return v;
    }
    // Enabled only while the switch of another row is on, as its check box shows it:
    // habilitadaSoCom(&USJoelho_Concluir) greys a conclusion while "NÃO CONCLUIR O EXAME" is ticked.
    constexpr VinculoNaJanela habilitadaSoCom(const QString *chave) const
    {
        VinculoNaJanela v = *this;
        v.habilitadaCom = chave;
        return v;
    }
    constexpr VinculoNaJanela comTextoAcima(const char *texto) const
    {
        VinculoNaJanela v = *this;
        v.textoAcima = texto;
        return v;
    }
    constexpr VinculoNaJanela comTextoApos(const char *texto) const
    {
        VinculoNaJanela v = *this;
        v.textoApos = texto;
        return v;
    }
    constexpr size_t quantosControles() const
    {
        size_t n = 0;
        while (n < controles.size() && controles[n])
            ++n;
        return n;
    }
};

// The bindings, as the key lists write them; .comRotulos() adds the captions the window shows,
// .comReset() a reset value of the window's own.
namespace NaJanela {
using T = VinculoNaJanela::Tipo;
using M = VinculoNaJanela::Marcacao;
constexpr VinculoNaJanela nenhum()
{
    return {};
}
constexpr VinculoNaJanela texto(const char *edicao)
{
    return {T::Texto, {edicao}, {}, M::SeVerdadeiro};
}
constexpr VinculoNaJanela titulo(const char *edicao)
{
    return {T::Titulo, {edicao}, {}, M::SeVerdadeiro};
}
constexpr VinculoNaJanela caixaDeTitulo(const char *caixa)
{
    return {T::CaixaDeTitulo, {caixa}, {}, M::SeVerdadeiro};
}
// A check box, by when it shows checked (the default: exactly "true").
constexpr VinculoNaJanela caixa(const char *caixa, M marcacao = M::SeVerdadeiro)
{
    return {T::Caixa, {caixa}, {}, marcacao};
}
// Radio buttons, each followed by the value it writes: escolha("rbUm", "1", "rbDois", "2", ...); a
// stored value that none writes selects the last one.
template <typename... Textos> constexpr VinculoNaJanela escolha(Textos... radiosEValores)
{
    static_assert(sizeof...(Textos) >= 4 && sizeof...(Textos) % 2 == 0 && sizeof...(Textos) <= 2 * VinculoNaJanela::kMaximoDeRadios,
                  "escolha() takes pairs of radio button and value");
    const std::array<const char *, sizeof...(Textos)> todos{radiosEValores...};
    VinculoNaJanela v{T::Escolha, {}, {}, M::SeVerdadeiro};
    for (size_t i = 0; i < todos.size() / 2; ++i) {
        v.controles[i] = todos[2 * i];
        v.valores[i] = todos[2 * i + 1];
    }
    return v;
}
constexpr VinculoNaJanela ordem(const char *lista)
{
    return {T::Ordem, {lista}, {}, M::SeVerdadeiro};
}
constexpr VinculoNaJanela trilha(const char *trilha)
{
    return {T::Trilha, {trilha}, {}, M::SeVerdadeiro};
}
// An editable drop-down list whose text is stored as it is: lista("cbEspessura", "0,3|0,4|0,5").
constexpr VinculoNaJanela lista(const char *lista, const char *itens)
{
    VinculoNaJanela v{T::Lista, {lista}, {}, M::SeVerdadeiro};
    v.itens = itens;
    return v;
}
// A fixed drop-down list, each item writing its value: listaDeValores("cbTabela", "SEMPRE|NUNCA",
// "false|true"). A stored value that no item writes selects nothing; nothing selected writes the
// key's default.
constexpr VinculoNaJanela listaDeValores(const char *lista, const char *itens, const char *valores)
{
    VinculoNaJanela v{T::ListaDeValores, {lista}, {}, M::SeVerdadeiro};
    v.itens = itens;
    v.valoresDosItens = valores;
    return v;
}
// Check boxes that together write one list of codes, each box followed by its code:
// codigos("chbColuna", "col", "chbCoracao", "cor") writes "col*cor*" with both checked and "" with
// none; a box shows checked when its code occurs anywhere in the stored text.
template <typename... Textos> constexpr VinculoNaJanela codigos(Textos... caixasECodigos)
{
    static_assert(sizeof...(Textos) >= 2 && sizeof...(Textos) % 2 == 0 && sizeof...(Textos) <= 2 * VinculoNaJanela::kMaximoDeRadios,
                  "codigos() takes pairs of check box and code");
    const std::array<const char *, sizeof...(Textos)> todos{caixasECodigos...};
    VinculoNaJanela v{T::Codigos, {}, {}, M::SeVerdadeiro};
    for (size_t i = 0; i < todos.size() / 2; ++i) {
        v.controles[i] = todos[2 * i];
        v.valores[i] = todos[2 * i + 1];
    }
    return v;
}
// A decimal spin edit from minimo to maximo in steps of 0.1, showing the stored number and writing
// it with one decimal and a decimal comma ("70,0").
constexpr VinculoNaJanela decimal(const char *campo, double minimo, double maximo)
{
    VinculoNaJanela v{T::Decimal, {campo}, {}, M::SeVerdadeiro};
    v.minimo = minimo;
    v.maximo = maximo;
    return v;
}
} // namespace NaJanela

struct ItemDeConfiguracao {
    enum class Tipo {
        Texto, // any text, kept as stored
        Inteiro, // a whole number 0 or above ("90"); anything else reads as the default
        Decimos, // a whole number of tenths ("60" is 6,0); a value written as the number
        // itself ("6,0", "12,5") reads as its tenths ("60", "125")
        Ordem, // a paragraph order: names joined by "*"
        Ligada, // a switch, on only when exactly "true"
        LigadaSalvoSeFalso, // a switch, on unless exactly "false"
    };
    const char *chave; // the key as stored
    const char *padrao; // UTF-8
    QString *global; // the text global that holds the value in memory
    Tipo tipo = Tipo::Texto;
    VinculoNaJanela vinculo = {};

    QString chaveTexto() const { return QString::fromLatin1(chave); }
    QString padraoTexto() const { return QString::fromUtf8(padrao); }
    bool ehChave() const { return tipo == Tipo::Ligada || tipo == Tipo::LigadaSalvoSeFalso; }
};

class TSecaoDeConfiguracoes
{
public:
    // saltarLinhas is the global of the row whose exact "true" gives the blank line between
    // paragraphs (EVelmora when no row of the section holds it). aposLer, when given, ends every
    // ler(): the checks of the values the exam computes with (the obstetric ratio limits and fetus
    // week).
    TSecaoDeConfiguracoes(const char *secao, std::vector<ItemDeConfiguracao> itens, const QString *saltarLinhas, void (*aposLer)() = nullptr);

    QString secao() const { return QString::fromLatin1(m_secao); }
    // The key whose exact "true" gives the blank line between paragraphs.
    QString chaveSaltarLinhas() const { return m_itens[m_saltarLinhas].chaveTexto(); }
    const std::vector<ItemDeConfiguracao> &itens() const { return m_itens; }
    // The row of a key or of a global; null when the section has none.
    const ItemDeConfiguracao *item(const QString &chave) const;
    const ItemDeConfiguracao *item(const QString *global) const;
    QString padrao(const QString &chave) const;
    // The default of the row of a global: padraoDe(&Ordem_dos_Paragrafos_USJoelhos). EVelmora for a
    // global the section does not hold.
    QString padraoDe(const QString *global) const;

    // Reads every key of the section into its global (defaults for what is missing), checks the
    // whole numbers and the paragraph orders, then runs the exam's own checks. A missing file
    // gives all defaults and is not created. The main window reads every exam's section so at
    // start-up and after anything rewrote the settings file; a form reads its own again when it
    // applies its settings.
    void ler() const;
    // Writes every key from its global, one save for the whole section. False, with erro, when the
    // file could not be written.
    bool gravar(QString *erro = nullptr) const;
    // The same, leaving the lines of the keys named in chavesNaoGravadas as they are in the file.
    bool gravar(QString *erro, const QStringList &chavesNaoGravadas) const;
    // The same, as one file of a write of several: the settings file with the section written is
    // prepared in gravacao.
    bool prepararGravacao(TextoArquivo::GravacaoUnica &gravacao, QString *erro, const QStringList &chavesNaoGravadas) const;
    // Puts every global back to its default (tests; the windows reset their controls, not these).
    void carregarPadroes() const;

    // "\par\par " when the skip-lines key is exactly "true", otherwise "\par ".
    QString separadorDeParagrafos() const;
    // Whether the switch held in a global is on, by its key's kind (exactly "true", or anything
    // but "false"). EVelmora for a global that is not a switch of this section.
    bool ligada(const QString &global) const;
    // A switch's stored text from a state.
    static QString textoDaChave(bool ligada) { return ligada ? QStringLiteral("true") : QStringLiteral("false"); }

    // The tenths of a stored value: "60" stays "60", "6,0" and "6.0" give "60"; empty when the text
    // is neither.
    static QString emDecimos(const QString &valor);
    // The number a stored decimal holds, as the forms compute with it and the settings window shows
    // it: digits with one decimal separator, after any thousands separators of the other kind
    // ("72,5", "72.5", "1.411,5", "1,411.5"); nothing for any other text ("-3", "1e3", "1,2,3").
    static std::optional<double> numeroGuardado(const QString &valor);
    // A value is acceptable for its kind (whole numbers: digits only, optional blanks around).
    static bool valorValido(const ItemDeConfiguracao &item, const QString &valor);

    // The exam's applied flag: false makes the exam's form re-read the section on its next paint.
    // It lives with the section, which exists before the form: the main window hands it to the
    // form it builds and clears it when the section was written or the file rewritten.
    bool *indicadorDeConfiguracoesAplicadas() const { return &m_configuracoesAplicadas; }

private:
    const char *m_secao;
    std::vector<ItemDeConfiguracao> m_itens;
    size_t m_saltarLinhas; // index into m_itens
    void (*m_aposLer)() = nullptr;
    mutable bool m_configuracoesAplicadas = false;
};

// ---- An exam's section, written once -----------------------------------------------------------------
// An exam's keys are one list macro in its Config<Exame>_Chaves.inc, a row per key (each line but
// the last ending in a backslash). A key stored under its global's name names it once, and the key
// is that name as text; the few keys stored under another name take the row of two names:
//     #define VELMORA_CHAVES_ABDOME(VELMORA_CHAVE, VELMORA_CHAVE_GRAVADA_COMO)
//         VELMORA_CHAVE(SaltarLinhasAbdome, "true", Ligada, NaJanela::escolha(...))
//         VELMORA_CHAVE(IncluirTitulosUSAbdome, "true", Ligada, NaJanela::caixaDeTitulo(...))
//         VELMORA_CHAVE_GRAVADA_COMO(ConclusaoPreferidaNormalAbdome, "ConclusaoPreferidaNormal", "...", Texto, NaJanela::texto(...))
// Its header declares one text global per row:
//     VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_ABDOME)
// and its section file defines them and the function that returns the section's table, in row
// order, from the section's name, the rows and the skip-lines row's global, then the check after
// reading where the section has one (the constructor above):
//     VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesAbdome, "ConfiguracoesAbdome", VELMORA_CHAVES_ABDOME, &SaltarLinhasAbdome)
#define VELMORA_GLOBAL_DECLARADO(global, ...) extern QString global;
#define VELMORA_GLOBAL_DEFINIDO(global, ...) QString global;
#define VELMORA_ITEM_GRAVADO_COMO(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#define VELMORA_ITEM_DA_SECAO(global, padrao, tipo, vinculo) VELMORA_ITEM_GRAVADO_COMO(global, #global, padrao, tipo, vinculo)
#define VELMORA_GLOBAIS_DA_SECAO(chaves) chaves(VELMORA_GLOBAL_DECLARADO, VELMORA_GLOBAL_DECLARADO)
// clang-format off
#define VELMORA_SECAO_DE_CONFIGURACOES(funcao, secao, chaves, ...)                                                                 \
    chaves(VELMORA_GLOBAL_DEFINIDO, VELMORA_GLOBAL_DEFINIDO)                                                                       \
    const TSecaoDeConfiguracoes &funcao()                                                                                          \
    {                                                                                                                              \
        static const TSecaoDeConfiguracoes tabela(secao, {chaves(VELMORA_ITEM_DA_SECAO, VELMORA_ITEM_GRAVADO_COMO)}, __VA_ARGS__); \
        return tabela;                                                                                                             \
    }
// clang-format on
