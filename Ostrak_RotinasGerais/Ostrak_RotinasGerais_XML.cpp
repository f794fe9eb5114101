/*
 * Decides whether a phrase file still lacks its XML marker, and copies an ini file's sections and
 * keys into a tree of XML elements. The two functions do not call each other. They also fail
 * differently: the check throws when an existing file cannot be read, while the copy returns false
 * and empties the node.
 */
#include "Ostrak_RotinasGerais_XML.h"

#include "EntradasPorCaminho.h"
#include "Excecoes.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "TextoArquivo.h"

#include <QFile>
#include <exception>

namespace {

// The XML form of an ini name: "_" before a leading digit, the first "-" turned into "_".
QString nomeXmlDoIni(const QString &nome)
{
    // The prefix goes in before the hyphen search, and only one hyphen is replaced: "2-a-b"
    // becomes "_2_a-b".
    QString r = StringContemApenasNumeros(nome.left(1)) ? QLatin1Char('_') + nome : nome;
    const qsizetype hifen = r.indexOf(QLatin1Char('-'));
    if (hifen >= 0)
        r[hifen] = QLatin1Char('_');
    return r;
}

} // namespace

bool Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(const QString &FileName)
{
    const QString caminho = TextoArquivo::resolverSemCaixa(FileName);
    if (!TextoArquivo::existe(caminho))
        return false;
    QString texto, erro;
    if (!TextoArquivo::ler(caminho, &texto, &erro))
        throw EVelmora(erro);

    QString inicio;
    qsizetype pos = 0;
    // CR, LF and CR LF each end one line. The pieces are joined without their breaks, and an empty
    // file leaves `inicio` empty, so it counts as needing conversion.
    for (int linha = 0; linha < 11 && pos < texto.size(); ++linha) {
        qsizetype fim = pos;
        while (fim < texto.size() && texto[fim] != QLatin1Char('\r') && texto[fim] != QLatin1Char('\n'))
            ++fim;
        inicio += QStringView(texto).mid(pos, fim - pos);
        pos = fim;
        if (pos < texto.size() && texto[pos] == QLatin1Char('\r'))
            ++pos;
        if (pos < texto.size() && texto[pos] == QLatin1Char('\n'))
            ++pos;
    }
    return !inicio.contains(QLatin1String("XML_Configuration"));
}

bool INI2XML(const QString &FileName, TXMLNo &Node, bool AsAttributes)
{
    try {
        const TIniFile ini(FileName, TIniFile::kLimitePadrao, false);
        if (ini.ilegivel()) {
            Node.removerFilhos();
            return false;
        }
        for (const QString &secao : ini.ReadSections()) {
            const QStringList chaves = ini.ReadSection(secao);
            TXMLNo &elemento = Node.acrescentarElemento(nomeXmlDoIni(secao).remove(QLatin1Char(' ')));
            for (const QString &chave : chaves) {
                const QString nome = nomeXmlDoIni(chave);
                const QString valor = ini.ReadString(secao, chave, QString());
                if (AsAttributes)
                    elemento.definirAtributo(nome, valor);
                else
                    elemento.acrescentarElemento(nome).acrescentarTexto(valor);
            }
        }
        return true;
    } catch (const std::exception &) {
        // Sections copied before the exception go too, along with children Node had before the
        // call, so no half-converted tree is left.
        Node.removerFilhos();
        return false;
    }
}
