// DocxReader's public operations, the package with its parts and relationships, and the document
// settings the reading takes.

#include "DocxLeitura.h"

#include "EntradasPorCaminho.h"
#include "FormatosExtras.h"
#include "SecoesDoDocumento.h"
#include "TextoArquivo.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextOption>

#include <quazip/quazipfile.h>

using namespace DocxLeituraInterna;

namespace DocxLeituraInterna {

std::optional<QByteArray> Pacote::ler(const QString &nome, QString *motivo)
{
    QString real = nome;
    if (!m_zip.setCurrentFile(real, QuaZip::csInsensitive)) {
        *motivo = QStringLiteral("parte ausente: %1").arg(nome);
        return std::nullopt;
    }
    QuaZipFileInfo64 info;
    if (m_zip.getCurrentFileInfo(&info) && qint64(info.uncompressedSize) > DocxReader::kMaxParte) {
        *motivo = QStringLiteral("parte grande demais: %1 (%2 bytes)").arg(nome).arg(info.uncompressedSize);
        return std::nullopt;
    }
    QuaZipFile f(&m_zip);
    if (!f.open(QIODevice::ReadOnly)) {
        *motivo = QStringLiteral("parte ilegível: %1").arg(nome);
        return std::nullopt;
    }
    // The sizes in the directory may lie: the reading itself stops at the limits.
    QByteArray r;
    char bloco[65536];
    for (;;) {
        const qint64 n = f.read(bloco, sizeof bloco);
        if (n < 0) {
            *motivo = QStringLiteral("parte danificada: %1").arg(nome);
            return std::nullopt;
        }
        if (n == 0)
            break;
        r.append(bloco, n);
        m_total += n;
        if (r.size() > DocxReader::kMaxParte || m_total > DocxReader::kMaxTotal) {
            *motivo = QStringLiteral("parte grande demais: %1").arg(nome);
            return std::nullopt;
        }
    }
    f.close();
    return r;
}

QHash<QString, Relacao> lerRelacoes(const QByteArray &xml, const QString &pasta)
{
    QHash<QString, Relacao> r;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != u"Relationship")
            continue;
        const auto a = x.attributes();
        Relacao rel;
        rel.externa = a.value(QLatin1String("TargetMode")) == u"External";
        rel.alvo = a.value(QLatin1String("Target")).toString();
        rel.tipo = a.value(QLatin1String("Type")).toString().section(u'/', -1);
        if (!rel.externa) {
            QString caminho = rel.alvo.startsWith(u'/') ? rel.alvo.mid(1) : pasta + rel.alvo;
            // "word/../media/x.png" and the like.
            QStringList partes;
            for (const QString &p : caminho.split(u'/')) {
                if (p == u"..") {
                    if (!partes.isEmpty())
                        partes.removeLast();
                } else if (!p.isEmpty() && p != u".") {
                    partes << p;
                }
            }
            rel.alvo = partes.join(u'/');
        }
        r.insert(a.value(QLatin1String("Id")).toString(), rel);
    }
    return r;
}

} // namespace DocxLeituraInterna

namespace {

// The document settings' switch for odd and even pages with headers and footers of their own.
bool paresEImparesDiferentes(const QByteArray &ajustes)
{
    QXmlStreamReader x(ajustes);
    while (x.readNextStartElement()) {
        if (x.qualifiedName() == u"w:settings")
            continue;
        if (x.qualifiedName() == u"w:evenAndOddHeaders")
            return ligado(x.attributes());
        x.skipCurrentElement();
    }
    return false;
}

// The document's default tab stop in twips ("w:defaultTabStop"), 720 where it names none or one
// no page could hold.
int tabulacaoPadrao(const QByteArray &ajustes)
{
    QXmlStreamReader x(ajustes);
    while (x.readNextStartElement()) {
        if (x.qualifiedName() == u"w:settings")
            continue;
        if (x.qualifiedName() == u"w:defaultTabStop") {
            bool ok = false;
            const int v = x.attributes().value(QLatin1String("w:val")).toInt(&ok);
            return ok && v > 0 && v <= 31680 ? v : 720;
        }
        x.skipCurrentElement();
    }
    return 720;
}

} // namespace

bool DocxReader::canRead(const QByteArray &inicio)
{
    return inicio.startsWith("PK\x03\x04");
}

bool DocxReader::lerArquivo(const QString &caminho, QTextDocument *documento)
{
    QByteArray bytes;
    QString erro;
    if (!TextoArquivo::lerBytes(caminho, &bytes, &erro)) {
        m_erro = erro;
        return false;
    }
    return ler(bytes, documento);
}

bool DocxReader::ler(const QByteArray &dados, QTextDocument *documento)
{
    m_erro.clear();
    m_notas.clear();
    m_omissoes = OmissoesDaLeitura();
    m_pagina = ModeloDePagina();
    if (!canRead(dados.left(4))) {
        m_erro = QStringLiteral("O arquivo não é um documento do Word (DOCX).");
        return false;
    }
    Pacote pacote(dados);
    if (!pacote.abrir()) {
        m_erro = QStringLiteral("O arquivo DOCX está danificado: não foi possível abrir o pacote.");
        return false;
    }
    QString motivo;
    const std::optional<QByteArray> corpo = pacote.ler(QStringLiteral("word/document.xml"), &motivo);
    if (!corpo) {
        m_erro = QStringLiteral("O arquivo DOCX não pôde ser lido (%1).").arg(motivo);
        return false;
    }
    QHash<QString, Relacao> relacoes;
    if (const auto rels = pacote.ler(QStringLiteral("word/_rels/document.xml.rels"), &motivo))
        relacoes = lerRelacoes(*rels, QStringLiteral("word/"));
    Numeracoes listas;
    if (const auto numeracao = pacote.ler(QStringLiteral("word/numbering.xml"), &motivo))
        listas = lerNumeracao(*numeracao);

    // A new document: no undo steps and no layout while it is filled.
    documento->clear();
    const bool desfazer = documento->isUndoRedoEnabled();
    documento->setUndoRedoEnabled(false);
    const bool temLayout = documento->findChild<QAbstractTextDocumentLayout *>() != nullptr;
    const QSizeF tamanho = documento->pageSize();
    if (temLayout)
        documento->setPageSize(QSizeF(0, 0));
    ImagensDaLeitura imagens(m_omissoes);
    const Estilos estilos = lerEstilosDoPacote(pacote, relacoes, listas, documento, imagens, m_notas);

    LeitorDeParte leitor(*corpo, relacoes, pacote, listas, documento, m_notas, imagens, &m_omissoes);
    leitor.usarEstilos(&estilos);
    leitor.usarNumeracoesDasNotas(numeracoesDasNotas(pacote.ler(QStringLiteral("word/settings.xml"), &motivo), *corpo));
    leitor.ler();
    leitor.quebrasEntreSecoes();
    int fimDaPrimeiraSecao = -1;
    QTextCursor fimDaSecao(documento);
    // Where each section before the last ends, kept by cursors as fimDaSecao.
    QList<QTextCursor> fimDasSecoes;
    {
        QTextCursor edicao(documento);
        edicao.beginEditBlock();
        Montagem montagem(documento, listas);
        montagem.colocar(leitor.itens);
        fimDaPrimeiraSecao = montagem.fimDaPrimeiraSecao;
        for (const int fim : std::as_const(montagem.fimDasSecoes)) {
            fimDasSecoes.append(QTextCursor(documento));
            if (fim >= 0)
                fimDasSecoes.back().setPosition(fim);
            else
                fimDasSecoes.back() = QTextCursor();
        }
        // Kept by a cursor, which follows what is put in before it.
        if (fimDaPrimeiraSecao >= 0)
            fimDaSecao.setPosition(fimDaPrimeiraSecao);
        if (!leitor.notasReferidas.isEmpty())
            colocarNotas(pacote, relacoes, leitor.notasReferidas, leitor.marcasDasNotas, listas, documento, imagens, m_notas, m_omissoes);
        if (leitor.m_centradas)
            FormatosExtras::alinharImagensAncoradas(documento);
        edicao.endEditBlock();
    }
    // A page smaller than any paper is the editor's, and a section's such page the document's.
    if (leitor.temSecao && leitor.pagina.menorQueQualquerPapel()) {
        leitor.pagina.tomarMedidasPadrao();
        m_omissoes.anotar(OmissoesDaLeitura::PaginaPequena);
    }
    for (SecaoAnterior &s : leitor.secoesAnteriores)
        if (s.pagina.menorQueQualquerPapel()) {
            s.pagina = leitor.temSecao ? leitor.pagina : ModeloDePagina();
            s.pagina.limparBlocos();
            m_omissoes.anotar(OmissoesDaLeitura::PaginaPequena);
        }
    if (leitor.temSecao)
        m_pagina = leitor.pagina;
    bool paresEImpares = false;
    int tabulacao = 720;
    if (const auto ajustes = pacote.ler(QStringLiteral("word/settings.xml"), &motivo)) {
        paresEImpares = paresEImparesDiferentes(*ajustes);
        tabulacao = tabulacaoPadrao(*ajustes);
    }
    QTextOption opcao = documento->defaultTextOption();
    opcao.setTabStopDistance(px(tabulacao));
    documento->setDefaultTextOption(opcao);
    // The header and footer parts become the RTF texts of the page's blocks.
    BlocosDaPagina blocos(pacote, relacoes, listas, estilos, documento, imagens, m_notas);
    // The document's page is its last section's; the sections before it on pages of their own
    // keep them. A first page of a page style of its own is the document's first page: on the
    // document's page, or where its top margin is its own (a taller letterhead sets its text
    // lower), in a section of its own page, its text where the file sets it.
    const bool primeiraDeEstiloProprio = blocos.primeiraPaginaDeEstiloProprio(leitor, documento, fimDaPrimeiraSecao, paresEImpares);
    const bool primeiraEmSecao = primeiraDeEstiloProprio && leitor.secoesAnteriores.front().pagina.margemSuperior != m_pagina.margemSuperior;
    QList<SecoesDoDocumento::SecaoLida> secoes;
    for (qsizetype i = 0; i < fimDasSecoes.size() && i < leitor.secoesAnteriores.size(); ++i)
        if (!fimDasSecoes[i].isNull())
            secoes.append({fimDasSecoes[i].position(),
                           i == 0 && primeiraDeEstiloProprio && !primeiraEmSecao ? m_pagina : leitor.secoesAnteriores[i].pagina,
                           i == 0 && primeiraEmSecao});
    SecoesDoDocumento::colocar(documento, secoes, m_pagina);
    SecoesDoDocumento::ajustarTabelasLargas(documento, m_pagina);
    if (fimDaPrimeiraSecao >= 0)
        fimDaPrimeiraSecao = fimDaSecao.position();
    blocos.colocar(leitor, documento, fimDaPrimeiraSecao, primeiraDeEstiloProprio, paresEImpares, m_pagina, m_omissoes);
    if (primeiraDeEstiloProprio)
        fimDaPrimeiraPagina(documento, m_pagina, fimDaPrimeiraSecao);

    documento->setUndoRedoEnabled(desfazer);
    if (temLayout)
        documento->setPageSize(tamanho);
    return true;
}
