/*
 * Moves one exam's settings between the settings file and the text globals named in its table.
 * Reading checks each value by its kind and falls back to the row's default, so the globals hold
 * usable text afterwards. Writing takes the globals as they are, either straight to the file or as
 * one piece of a write of several files. Rows are found by key text or by the address of the
 * global.
 */
#include "SecaoDeConfiguracoes.h"

#include "EntradasPorCaminho.h"
#include "Comum/Configuracoes.h"
#include "Excecoes.h"
#include "GravacaoUnica.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"

#include <QRegularExpression>

#include <algorithm>

TSecaoDeConfiguracoes::TSecaoDeConfiguracoes(const char *secao, std::vector<ItemDeConfiguracao> itens, const QString *saltarLinhas, void (*aposLer)())
    : m_secao(secao)
    , m_itens(std::move(itens))
    , m_aposLer(aposLer)
{
    // The rows were moved into m_itens, so the search must use the member and not the parameter.
    // The position is kept as an index, which stays right if the section is copied, where a
    // pointer would still lead to the old rows.
    const ItemDeConfiguracao *saltar = item(saltarLinhas);
    if (!saltar)
        throw EVelmora(QStringLiteral("A chave de saltar linhas de [%1] não é uma chave da seção").arg(this->secao()));
    m_saltarLinhas = size_t(saltar - m_itens.data());
}

const ItemDeConfiguracao *TSecaoDeConfiguracoes::item(const QString &chave) const
{
    for (const ItemDeConfiguracao &i : m_itens)
        if (chave == QLatin1String(i.chave))
            return &i;
    return nullptr;
}

const ItemDeConfiguracao *TSecaoDeConfiguracoes::item(const QString *global) const
{
    // Compares addresses, not contents: two globals holding the same text are still different
    // rows.
    for (const ItemDeConfiguracao &i : m_itens)
        if (i.global == global)
            return &i;
    return nullptr;
}

QString TSecaoDeConfiguracoes::padrao(const QString &chave) const
{
    const ItemDeConfiguracao *i = item(chave);
    // An unknown key gives an empty text here, while padraoDe throws for an unknown global.
    return i ? i->padraoTexto() : QString();
}

QString TSecaoDeConfiguracoes::padraoDe(const QString *global) const
{
    const ItemDeConfiguracao *i = item(global);
    if (!i)
        throw EVelmora(QStringLiteral("Variável fora da seção [%1]").arg(secao()));
    return i->padraoTexto();
}

QString TSecaoDeConfiguracoes::emDecimos(const QString &valor)
{
    const QString t = valor.trimmed();
    // Digits alone are already tenths and are not multiplied again: "60" stays "60".
    if (!t.isEmpty() && t.size() <= 9 && StringContemApenasNumeros(t))
        return t;
    static const QRegularExpression numero(QStringLiteral("^\\d{1,8}[.,]\\d{1,2}$"));
    if (!numero.match(t).hasMatch())
        return {};
    // "12,5" becomes 12.5 * 10 = 125. Rounding absorbs the binary error of the decimal and settles
    // a second decimal place: "6,25" gives 62.5 and so "63".
    return QString::number(qRound64(StrToFloat_Universal(t) * 10.0));
}

std::optional<double> TSecaoDeConfiguracoes::numeroGuardado(const QString &valor)
{
    if (!StringRepresentaUmNumero(valor))
        return std::nullopt;
    const QString t = valor.trimmed();
    // "1,2,3" passes the character test; only one decimal separator (the last one) may follow
    // thousands separators of the other kind.
    const int ultimo = std::max(t.lastIndexOf(QLatin1Char(',')), t.lastIndexOf(QLatin1Char('.')));
    // In "1.411,5" the last separator is the comma at index 5, and "1.411" before it holds no
    // comma, so it passes. In "1,2,3" the text before the last comma holds another, so there is no
    // number.
    if (ultimo >= 0 && t.left(ultimo).contains(t.at(ultimo)))
        return std::nullopt;
    try {
        return StrToFloat_Universal(t);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool TSecaoDeConfiguracoes::valorValido(const ItemDeConfiguracao &item, const QString &valor)
{
    switch (item.tipo) {
    case ItemDeConfiguracao::Tipo::Inteiro:
        // Nine digits at most keep the value within a 32-bit int (999999999 is below 2147483647).
        // Blanks around are accepted here but not for tenths, which ler() rewrites without them.
        return StringContemApenasNumeros(valor.trimmed()) && valor.trimmed().size() <= 9;
    case ItemDeConfiguracao::Tipo::Decimos:
        return StringContemApenasNumeros(valor) && !valor.isEmpty() && valor.size() <= 9;
    case ItemDeConfiguracao::Tipo::Ordem:
        return Ordem_de_Paragrafos_do_Laudo_eh_Valida(valor, item.padraoTexto());
    case ItemDeConfiguracao::Tipo::Texto:
    case ItemDeConfiguracao::Tipo::Ligada:
    case ItemDeConfiguracao::Tipo::LigadaSalvoSeFalso:
        // Any text is acceptable for these kinds; a switch gives a meaning to every value.
        break;
    }
    return true;
}

void TSecaoDeConfiguracoes::ler() const
{
    const QString caminho = Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes);
    TIniFile ini(caminho);
    // A missing file is normal and gives the defaults silently; one that is there but could not be
    // read is logged.
    if (!ini.existia() && TextoArquivo::existe(caminho))
        Alimenta_Log(QStringLiteral("Erro: ") + ini.LastError());
    const QString s = secao();
    for (const ItemDeConfiguracao &i : m_itens) {
        QString v = ini.ReadString(s, i.chaveTexto(), i.padraoTexto());
        // The conversion must come before the check below, or "6,0" would be thrown away for the
        // default instead of becoming "60".
        if (i.tipo == ItemDeConfiguracao::Tipo::Decimos && !valorValido(i, v) && !emDecimos(v).isEmpty()) {
            // A limit written as the number the window shows: its tenths, never a tenth of it.
            Alimenta_Log(QStringLiteral("Valor em [%1] %2 lido como décimos: %3 = %4").arg(s, i.chaveTexto(), v, emDecimos(v)));
            v = emDecimos(v);
        }
        if (!valorValido(i, v)) {
            // Orders are replaced silently, as they always were; a bad limit is worth a log line.
            if (i.tipo == ItemDeConfiguracao::Tipo::Inteiro || i.tipo == ItemDeConfiguracao::Tipo::Decimos)
                Alimenta_Log(QStringLiteral("Valor inválido em [%1] %2: usando o padrão %3").arg(s, i.chaveTexto(), i.padraoTexto()));
            v = i.padraoTexto();
        }
        *i.global = v;
    }
    // Runs only once every global is filled, so it can check values against each other.
    if (m_aposLer)
        m_aposLer();
}

bool TSecaoDeConfiguracoes::gravar(QString *erro) const
{
    return gravar(erro, {});
}

bool TSecaoDeConfiguracoes::gravar(QString *erro, const QStringList &chavesNaoGravadas) const
{
    const QString caminho = Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes);
    Alimenta_Log(QStringLiteral("Gravando a seção %1 em %2").arg(secao(), caminho));
    TIniFile ini(caminho);
    {
        // The inner braces end the batch before UpdateFile is called, whose result decides what is
        // returned.
        TIniFile::Lote lote(ini);
        for (const ItemDeConfiguracao &i : m_itens)
            if (!chavesNaoGravadas.contains(i.chaveTexto()))
                ini.WriteString(secao(), i.chaveTexto(), *i.global);
    }
    if (!ini.UpdateFile()) {
        if (erro)
            *erro = ini.LastError();
        return false;
    }
    return true;
}

bool TSecaoDeConfiguracoes::prepararGravacao(TextoArquivo::GravacaoUnica &gravacao, QString *erro, const QStringList &chavesNaoGravadas) const
{
    const QString caminho = Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes);
    Alimenta_Log(QStringLiteral("Gravando a seção %1 em %2").arg(secao(), caminho));
    TIniFile ini(caminho);
    // Checked before anything is added to gravacao, so a settings file that cannot be written
    // contributes nothing to the joint write.
    if (!ini.podeGravar()) {
        if (erro)
            *erro = ini.LastError();
        return false;
    }
    QString texto;
    {
        TIniFile::Lote lote(ini);
        for (const ItemDeConfiguracao &i : m_itens)
            if (!chavesNaoGravadas.contains(i.chaveTexto()))
                ini.WriteString(secao(), i.chaveTexto(), *i.global);
        // The text must be taken while the changes are still in ini, before they are discarded.
        texto = ini.texto();
        // Written by gravacao, not when the batch closes.
        ini.DescartarAlteracoes();
    }
    return gravacao.acrescentar(caminho, texto.toUtf8(), erro, ini.afastarPara(), TextoArquivo::Limite::kTexto);
}

void TSecaoDeConfiguracoes::carregarPadroes() const
{
    for (const ItemDeConfiguracao &i : m_itens)
        *i.global = i.padraoTexto();
}

QString TSecaoDeConfiguracoes::separadorDeParagrafos() const
{
    // The leading :: selects the free function, which the member of the same name would otherwise
    // hide.
    return ::ligada(*m_itens[m_saltarLinhas].global) ? QStringLiteral("\\par\\par ") : QStringLiteral("\\par ");
}

bool TSecaoDeConfiguracoes::ligada(const QString &global) const
{
    // The lookup is by address, so callers must pass the global itself: a copy of its text matches
    // no row and throws. An empty value is off for Ligada but on for LigadaSalvoSeFalso.
    const ItemDeConfiguracao *i = item(&global);
    if (!i || !i->ehChave())
        throw EVelmora(QStringLiteral("Chave de configuração que não é uma opção em [%1]").arg(secao()));
    return i->tipo == ItemDeConfiguracao::Tipo::Ligada ? ::ligada(global) : global != QLatin1String("false");
}
