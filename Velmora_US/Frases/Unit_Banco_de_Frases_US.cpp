#include "Unit_Banco_de_Frases_US.h"

#include "ArquivoIlegivel.h"
#include "EntradasPorCaminho.h"
#include "GravacaoSegura.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "Ostrak_RotinasGerais_XML.h"
#include "Tabela_de_Frases_Embutida.h"
#include "TextoArquivo.h"
#include "uCiaXml.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cerrno>
#include <cstdio>
#include <cstring>

TFrases_em_Memoria Frases_em_Memoria;

namespace {

// The size of the file at caminho (what a link there leads to), 0 when there is none.
qint64 tamanhoDe(const QString &caminho)
{
    struct stat st = {};
    return TextoArquivo::tipoDoDestinoDe(caminho, &st) == TextoArquivo::TipoDeEntrada::Nenhuma ? 0 : qint64(st.st_size);
}

// The bank in memory is complete: an upkeep run got through its restore step, or the built-in
// texts were put there when the file could not be read.
bool g_bancoEmMemoria = false;
// The physician was told in this run that no phrase bank could be read.
bool g_avisoDeBancoIlegivelDado = false;
// The physician was told in this run that the old bank is too large to read (every upkeep run, at
// each show of the main window, meets it again).
bool g_avisoDeBancoAntigoGrandeDado = false;
// The log was told in this run that a report took its phrases from memory.
bool g_registroDeReservaFeito = false;

QString deTabela(const char16_t *texto)
{
    return texto ? QString::fromUtf16(texto) : QString();
}

// The built-in table in Qt types, built once from the generated constant data.
struct Tabela {
    QStringList secoes;
    QList<Frase_Padrao> frases;
    QList<Chave_Obsoleta> obsoletas;
    QHash<QString, QPair<int, int>> faixaDaSecao; // first index and count in `frases`
    QHash<QString, int> indice; // secao + '/' + chave -> index in the memory texts
    int inicioDoBloco2 = 0; // first phrase of the second restore half

    Tabela()
    {
        for (int s = 0; s < Quantidade_de_Secoes_Embutidas; ++s) {
            const SecaoEmbutida &e = Secoes_Embutidas[s];
            const QString nome = deTabela(e.nome);
            secoes.append(nome);
            faixaDaSecao.insert(nome, {int(frases.size()), e.quantidade});
            // The restore table is applied in two halves, the second from the obstetric section on.
            if (nome == QStringLiteral("Frases_Obstetrico"))
                inicioDoBloco2 = int(frases.size());
            for (int i = 0; i < e.quantidade; ++i) {
                const FraseEmbutida &f = e.frases[i];
                indice.insert(nome + QLatin1Char('/') + deTabela(f.chave), int(frases.size()));
                frases.append({nome, deTabela(f.chave), deTabela(f.texto), f.padraoVazio});
            }
        }
        for (int i = 0; i < Quantidade_de_Chaves_Obsoletas_Embutidas; ++i) {
            const ObsoletaEmbutida &o = Chaves_Obsoletas_Embutidas[i];
            const Chave_Obsoleta c{deTabela(o.secao), deTabela(o.chaveObsoleta), deTabela(o.chaveAtual)};
            indice.insert(c.secao + QLatin1Char('/') + c.obsoleta, int(frases.size() + obsoletas.size()));
            obsoletas.append(c);
        }
    }

    int indiceDe(const QString &secao, const QString &chave) const { return indice.value(secao + QLatin1Char('/') + chave, -1); }
    int indiceDaObsoleta(int i) const { return int(frases.size()) + i; }
    int quantidadeDeTextos() const { return int(frases.size() + obsoletas.size()); }
};

const Tabela &tabela()
{
    static const Tabela t;
    return t;
}

void garantirTextosEmMemoria()
{
    if (Frases_em_Memoria.textos.size() != tabela().quantidadeDeTextos())
        Frases_em_Memoria.textos = QList<QString>(tabela().quantidadeDeTextos());
}

QString textoPadrao(const Frase_Padrao &f)
{
    return f.padraoVazio ? QString() : f.texto;
}

// Tells the physician, once per run, that the phrase file could not be read and what serves.
void avisarBancoIlegivel(const QString &caminho, const QString &motivo)
{
    Alimenta_Log(QStringLiteral("Erro: banco de frases ilegível (%1); os laudos usam os textos padrão").arg(motivo));
    if (g_avisoDeBancoIlegivelDado)
        return;
    g_avisoDeBancoIlegivelDado = true;
    Dialogos::Aviso(QStringLiteral("Não foi possível ler o banco de frases \"%1\":\r\n%2.\r\n\r\n"
                                   "Os laudos serão gerados com os textos padrão do Velmora; as frases que você editou "
                                   "não serão usadas enquanto esse arquivo não puder ser lido.")
                        .arg(caminho, motivo));
}

// The bank a report falls back on when the file cannot serve it: the bank in memory, or the
// built-in texts when none was read in this run. `avisar` false: the physician was told otherwise.
void garantirBancoDeReserva(const QString &caminho, const QString &motivo, bool avisar = true)
{
    if (!avisar)
        g_avisoDeBancoIlegivelDado = true;
    if (g_bancoEmMemoria)
        return;
    const Tabela &t = tabela();
    garantirTextosEmMemoria();
    for (int i = 0; i < t.frases.size(); ++i)
        Frases_em_Memoria.textos[i] = textoPadrao(t.frases[i]);
    for (int i = 0; i < t.obsoletas.size(); ++i)
        Frases_em_Memoria.textos[t.indiceDaObsoleta(i)] = Frase_Nao_Definida();
    g_bancoEmMemoria = true;
    avisarBancoIlegivel(caminho, motivo);
}

// Step 1: a file still in the old INI form is copied into an XML store and saved over the path;
// the INI file is kept in a dated folder first. One larger than the INI reader takes would convert
// to an empty bank: it is kept as it is instead, the physician is told so once per run (what
// serves meanwhile, and what to do), the built-in texts serve from memory, and the run stops there
// (an exception, as for a bank that cannot be read at all).
void Converte_Arquivo_Antigo(const QString &caminho)
{
    if (!Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(caminho))
        return;
    if (tamanhoDe(caminho) > TIniFile::kLimitePadrao) {
        if (!g_avisoDeBancoAntigoGrandeDado) {
            g_avisoDeBancoAntigoGrandeDado = true;
            Dialogos::Aviso(QStringLiteral("O banco de frases \"%1\" está no formato antigo e tem mais de %2 MB, mais do que o Velmora consegue ler. "
                                           "Ele foi mantido como está, sem nenhuma alteração.\r\n\r\n"
                                           "Os laudos estão usando as frases padrão do Velmora: as frases que você editou nesse arquivo não "
                                           "estão em uso.\r\n\r\n"
                                           "Para voltar a usá-las, reduza esse arquivo (apagando as frases que você não usa) ou ponha no lugar "
                                           "dele uma cópia menor, e reinicie o Velmora. Para ficar com as frases padrão, mova esse arquivo para "
                                           "outra pasta e reinicie o Velmora: um banco novo será criado.")
                                .arg(caminho)
                                .arg(TIniFile::kLimitePadrao / (1024 * 1024)));
        }
        const QString motivo = TextoArquivo::motivoSimples(caminho, TIniFile::kLimitePadrao);
        Alimenta_Log(QStringLiteral("Erro: falha ao converter banco de frases antigo para o formato XML (%1); o arquivo %2 foi mantido "
                                    "como está e os laudos usam os textos padrão")
                         .arg(motivo, caminho));
        garantirBancoDeReserva(caminho, motivo, false);
        throw EVelmora(QStringLiteral("o banco de frases antigo %1 não pôde ser convertido (%2); ele foi mantido como está").arg(caminho, motivo));
    }
    QString copia;
    if (tamanhoDe(caminho) > 0)
        copia = Guarda_Copia_em_Pasta_Datada(caminho, false);

    TXMLDocumento documento;
    const bool convertido = INI2XML(caminho, documento.raiz(), true);
    if (!convertido)
        Dialogos::Aviso(QStringLiteral("Falha ao converter banco de frases antigo para o formato XML. O banco de frases será recriado."));
    QString erro;
    if (!documento.salvar(caminho, &erro))
        throw EVelmora(QStringLiteral("não foi possível gravar o banco de frases convertido %1: %2").arg(caminho, erro));
    QString linha = convertido
        ? QStringLiteral("Banco de frases no formato antigo convertido para XML: %1").arg(caminho)
        : QStringLiteral("Falha ao converter banco de frases antigo para o formato XML; o banco será recriado: %1").arg(caminho);
    if (!copia.isEmpty())
        linha += QStringLiteral("; cópia do original em %1").arg(copia);
    Alimenta_Log(linha);
}

// A phrase file that exists but is not a readable phrase bank is moved aside and logged, so that
// the rebuild from defaults never overwrites the only copy of a physician's edited phrases.
void Afasta_Arquivo_Danificado(const QString &caminho)
{
    if (!TextoArquivo::existe(caminho))
        return;
    QByteArray bytes;
    QString erro;
    if (!TextoArquivo::lerBytes(caminho, &bytes, &erro))
        throw EVelmora(erro);
    if (bytes.isEmpty())
        return;
    TXMLDocumento documento;
    QString motivo;
    if (documento.carregar(bytes, &motivo)) {
        if (documento.raiz().nome() == QStringLiteral("XML_Configuration"))
            return;
        motivo = QStringLiteral("elemento raiz \"%1\"").arg(documento.raiz().nome());
    }
    const QString destino = TextoArquivo::moverParaOLado(caminho);
    if (destino.isEmpty())
        throw EVelmora(
            QStringLiteral("o banco de frases %1 está danificado (%2) e não pôde ser afastado; ele não foi substituído").arg(caminho, motivo));
    Alimenta_Log(QStringLiteral("Banco de frases danificado (%1) afastado para %2; o banco será recriado com os textos padrão").arg(motivo, destino));
    Dialogos::Aviso(QStringLiteral("O banco de frases \"%1\" estava danificado e não pôde ser lido (%2).\r\n\r\n"
                                   "Ele foi guardado como \"%3\" e um banco novo foi criado com os textos padrão do Velmora. "
                                   "As frases que você editou estão no arquivo guardado.")
                        .arg(caminho, motivo, destino));
}

// Step 2.
void Le_Frases_do_Arquivo(const QString &caminho)
{
    const Tabela &t = tabela();
    garantirTextosEmMemoria();
    const TXMLConfig xml(caminho);
    for (int i = 0; i < t.frases.size(); ++i)
        Frases_em_Memoria.textos[i] = xml.ReadString(t.frases[i].secao, t.frases[i].chave, Frase_Nao_Definida());
    for (int i = 0; i < t.obsoletas.size(); ++i)
        Frases_em_Memoria.textos[t.indiceDaObsoleta(i)] = xml.ReadString(t.obsoletas[i].secao, t.obsoletas[i].obsoleta, Frase_Nao_Definida());

    for (int n = 0; n < Quantidade_de_Frases_do_Usuario; ++n) {
        const QString valor = xml.ReadString(Secao_Frases_do_Usuario(), Chave_da_Frase_do_Usuario(n), QString());
        Frases_em_Memoria.Frase_do_Usuario[n] = valor;
        if (valor.isEmpty())
            continue; // a missing slot keeps what memory holds
        const qsizetype cerquilha = valor.indexOf(QLatin1Char('#'));
        Frases_em_Memoria.Nome_da_Frase_do_Usuario[n] = cerquilha < 0 ? QString() : valor.left(cerquilha);
        Frases_em_Memoria.Texto_da_Frase_do_Usuario[n] = cerquilha < 0 ? valor : valor.mid(cerquilha + 1);
    }
}

// Step 3.
void Renomeia_Frases_Antigas_Obsoletas()
{
    const Tabela &t = tabela();
    for (int i = 0; i < t.obsoletas.size(); ++i) {
        const QString &antigo = Frases_em_Memoria.textos[t.indiceDaObsoleta(i)];
        if (antigo != Frase_Nao_Definida())
            Frases_em_Memoria.textos[t.indiceDe(t.obsoletas[i].secao, t.obsoletas[i].atual)] = antigo;
    }
}

void Repoe_Itens_Inexistentes(int inicio, int fim)
{
    const Tabela &t = tabela();
    for (int i = inicio; i < fim; ++i)
        if (Frases_em_Memoria.textos[i] == Frase_Nao_Definida())
            Frases_em_Memoria.textos[i] = textoPadrao(t.frases[i]);
}

// Step 4, first half: "Frases_Gerais" to "Frases_Testiculos".
void Repoe_Itens_Inexistentes_bloco_1()
{
    Repoe_Itens_Inexistentes(0, tabela().inicioDoBloco2);
}

// Step 4, second half: "Frases_Obstetrico" to "Frases_PartesMoles".
void Repoe_Itens_Inexistentes_bloco_2()
{
    Repoe_Itens_Inexistentes(tabela().inicioDoBloco2, int(tabela().frases.size()));
}

// Step 5: the whole bank is written into a fresh store beside the file and then renamed over it,
// so the file on disk is always either the previous bank or the complete new one. The previous
// file is kept as "frases.FRS.bak".
void Grava_Novo_Arquivo_de_Frases(const QString &caminho)
{
    const Tabela &t = tabela();
    const QString canonico = Descobre_Pasta_de_Configuracoes() + Nome_do_Arquivo_de_Frases();
    const QString temporario = TextoArquivo::nomeTemporario(canonico);
    try {
        TXMLConfig xml(temporario);
        for (int i = 0; i < t.frases.size(); ++i)
            xml.WriteString(t.frases[i].secao, t.frases[i].chave, Frases_em_Memoria.textos[i]);
        for (int n = 0; n < Quantidade_de_Frases_do_Usuario; ++n) {
            Frases_em_Memoria.Frase_do_Usuario[n] =
                Frases_em_Memoria.Nome_da_Frase_do_Usuario[n] + QLatin1Char('#') + Frases_em_Memoria.Texto_da_Frase_do_Usuario[n];
            xml.WriteString(Secao_Frases_do_Usuario(), Chave_da_Frase_do_Usuario(n), Frases_em_Memoria.Frase_do_Usuario[n]);
        }
        xml.Save();
    } catch (...) {
        TextoArquivo::remover(temporario);
        throw;
    }

    if (TextoArquivo::existe(caminho)) {
        const QString copia = canonico + QStringLiteral(".bak");
        QByteArray anterior;
        QString erro;
        if (!TextoArquivo::lerBytes(caminho, &anterior, &erro) || !TextoArquivo::gravarBytes(copia, anterior, &erro))
            Alimenta_Log(QStringLiteral("Erro: não foi possível guardar a cópia anterior do banco de frases em %1: %2").arg(copia, erro));
    }
    // renameat(2) replaces the target in one step; QFile::rename would refuse an existing target.
    if (!TextoArquivo::renomear(temporario, canonico)) {
        const QString erro = QString::fromLocal8Bit(std::strerror(errno));
        TextoArquivo::remover(temporario);
        throw EVelmora(QStringLiteral("não foi possível gravar o banco de frases %1: %2").arg(canonico, erro));
    }
    // A file found under another letter case is replaced by the canonical name (its content is in
    // the backup copy above).
    if (caminho != canonico)
        TextoArquivo::remover(caminho);
}

} // namespace

QString Chave_da_Frase_do_Usuario(int slot)
{
    return QStringLiteral("Frase_do_Usuario_") + QString::number(slot);
}

QString Caminho_do_Arquivo_de_Frases()
{
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + Nome_do_Arquivo_de_Frases());
}

const QStringList &Secoes_do_Banco_de_Frases()
{
    return tabela().secoes;
}

QStringList Chaves_da_Secao(const QString &secao)
{
    const Tabela &t = tabela();
    const auto faixa = t.faixaDaSecao.value(secao, {0, 0});
    QStringList r;
    r.reserve(faixa.second);
    for (int i = faixa.first; i < faixa.first + faixa.second; ++i)
        r.append(t.frases[i].chave);
    return r;
}

const QList<Frase_Padrao> &Frases_Padrao()
{
    return tabela().frases;
}

bool Texto_Padrao_da_Frase(const QString &secao, const QString &chave, QString *texto)
{
    const int i = tabela().indiceDe(secao, chave);
    if (i < 0 || i >= tabela().frases.size())
        return false;
    if (texto)
        *texto = tabela().frases[i].texto;
    return true;
}

const QList<Chave_Obsoleta> &Chaves_Obsoletas()
{
    return tabela().obsoletas;
}

QString Frase_em_Memoria(const QString &secao, const QString &chave)
{
    const int i = tabela().indiceDe(secao, chave);
    return i < 0 || i >= Frases_em_Memoria.textos.size() ? QString() : Frases_em_Memoria.textos[i];
}

void Atualizar_Banco_de_Frases_US()
{
    // A file that cannot be read at all is neither converted, nor set aside, nor replaced: it may
    // hold the only copy of the physician's phrases.
    const QString caminho = Caminho_do_Arquivo_de_Frases();
    if (TextoArquivo::existe(caminho) || TextoArquivo::tipoDe(caminho) == TextoArquivo::TipoDeEntrada::Link) {
        QByteArray bytes;
        QString erro;
        if (!TextoArquivo::lerBytes(caminho, &bytes, &erro)) {
            garantirBancoDeReserva(caminho, erro);
            throw EVelmora(erro);
        }
    }
    Converte_Arquivo_Antigo(Caminho_do_Arquivo_de_Frases());
    Afasta_Arquivo_Danificado(Caminho_do_Arquivo_de_Frases());
    Le_Frases_do_Arquivo(Caminho_do_Arquivo_de_Frases());
    Renomeia_Frases_Antigas_Obsoletas();
    Repoe_Itens_Inexistentes_bloco_1();
    Repoe_Itens_Inexistentes_bloco_2();
    g_bancoEmMemoria = true;
    Grava_Novo_Arquivo_de_Frases(Caminho_do_Arquivo_de_Frases());
}

QStringList Frases_para_o_Laudo(const QList<std::pair<QString, QString>> &Chaves)
{
    const QString caminho = Caminho_do_Arquivo_de_Frases();
    const TXMLConfig arquivo(caminho);
    QString falha = arquivo.FalhaDeLeitura();
    if (falha.isEmpty() && !TextoArquivo::existe(arquivo.FileName()))
        falha = QStringLiteral("o arquivo não existe");
    if (!falha.isEmpty()) {
        if (g_bancoEmMemoria && !g_registroDeReservaFeito) {
            g_registroDeReservaFeito = true;
            Alimenta_Log(QStringLiteral("Erro: banco de frases ilegível na geração do laudo (%1); usadas as frases lidas anteriormente").arg(falha));
        }
        garantirBancoDeReserva(caminho, falha);
    }

    QStringList textos;
    textos.reserve(Chaves.size());
    for (const auto &[secao, chave] : Chaves) {
        QString texto = falha.isEmpty() ? arquivo.ReadString(secao, chave, Frase_Nao_Definida()) : Frase_Nao_Definida();
        if (texto == Frase_Nao_Definida()) {
            const int i = tabela().indiceDe(secao, chave);
            if (i >= 0 && i < tabela().frases.size())
                texto = g_bancoEmMemoria ? Frases_em_Memoria.textos[i] : textoPadrao(tabela().frases[i]);
        }
        textos.append(texto);
    }
    return textos;
}

void Reinicia_Estado_do_Banco_de_Frases()
{
    g_bancoEmMemoria = false;
    g_avisoDeBancoIlegivelDado = false;
    g_avisoDeBancoAntigoGrandeDado = false;
    g_registroDeReservaFeito = false;
    Frases_em_Memoria.textos.clear();
}

QString Troca_Palavra_Por_Frase_Especial(const QString &Palavra)
{
    if (Palavra.isEmpty())
        return Palavra;
    for (int n = 0; n < Quantidade_de_Frases_do_Usuario; ++n)
        if (IgualSemCaixaAscii(Palavra, Frases_em_Memoria.Nome_da_Frase_do_Usuario[n]))
            return Frases_em_Memoria.Texto_da_Frase_do_Usuario[n];
    return Palavra;
}

void Exclui_Frases_do_Usuario()
{
    for (int n = 0; n < Quantidade_de_Frases_do_Usuario; ++n) {
        Frases_em_Memoria.Frase_do_Usuario[n].clear();
        Frases_em_Memoria.Nome_da_Frase_do_Usuario[n].clear();
        Frases_em_Memoria.Texto_da_Frase_do_Usuario[n].clear();
    }
}

void Resetar_Banco_de_Frases()
{
    const QString caminho = Caminho_do_Arquivo_de_Frases();
    if (TextoArquivo::existe(caminho)) {
        const QString copia = Guarda_Copia_em_Pasta_Datada(caminho, true);
        Alimenta_Log(QStringLiteral("Banco de frases resetado; o arquivo anterior foi guardado em %1").arg(copia));
    }
    Exclui_Frases_do_Usuario();
    Atualizar_Banco_de_Frases_US();
}
