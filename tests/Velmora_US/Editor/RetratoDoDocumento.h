#pragma once
// A document of the report editor as the physician sees and saves it (its text, tables, sections,
// formats, its own frame and the saved RTF), taken at a moment to compare with another: the undo
// tests' unit of state; and the document saved, reopened and saved again (mudaAoReabrir).

#include "Editor/WPRichText.h"
#include "RtfComum.h"
#include "RtfWriter.h"
#include "SecoesDoDocumento.h"

#include <QDebug>
#include <QMap>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <cctype>

// A format's properties as text (the index of the object it belongs to aside, which an undo may
// give back under another number).
inline QString descrever(const QTextFormat &formato)
{
    QString texto;
    QDebug d(&texto);
    d.nospace().noquote();
    const QMap<int, QVariant> propriedades = formato.properties();
    for (auto it = propriedades.cbegin(); it != propriedades.cend(); ++it)
        if (it.key() != QTextFormat::ObjectIndex)
            d << Qt::hex << it.key() << Qt::dec << '=' << it.value() << ' ';
    return texto;
}

inline QString textoEntre(QTextDocument *doc, int de, int ate)
{
    QTextCursor c(doc);
    c.setPosition(de);
    c.setPosition(ate, QTextCursor::KeepAnchor);
    return c.selectedText();
}

inline void juntarTabelas(QTextFrame *quadro, QStringList &tabelas)
{
    for (QTextFrame *filho : quadro->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(filho)) {
            QString s = QStringLiteral("%1x%2:").arg(t->rows()).arg(t->columns());
            for (int r = 0; r < t->rows(); ++r)
                for (int k = 0; k < t->columns(); ++k)
                    if (const QTextTableCell celula = t->cellAt(r, k); celula.row() == r && celula.column() == k)
                        s += QStringLiteral(" [") + textoEntre(t->document(), celula.firstPosition(), celula.lastPosition()) + u']';
            tabelas.append(s);
        }
        juntarTabelas(filho, tabelas);
    }
}

// What the physician sees and saves of a document.
struct Retrato {
    QString texto; // the visible text
    QStringList tabelas; // each table's size and its cells' texts, nested ones too
    QStringList secoes; // each section's page and the text it begins with
    QString raiz; // the format of the document's own frame (its margins)
    QStringList formatos; // each paragraph's format, its mark's, its list's and its runs of characters
    QByteArray corpo; // the body as RTF
    QByteArray rtf; // the whole document as saved: page, header and footer too
    bool operator==(const Retrato &) const = default;
};

inline Retrato retratar(const TWPRichText &w)
{
    QTextDocument *doc = w.document();
    Retrato r;
    r.texto = w.textoVisivel();
    juntarTabelas(doc->rootFrame(), r.tabelas);
    for (const QTextFrame *secao : SecoesDoDocumento::secoes(doc))
        r.secoes.append(descrever(secao->frameFormat()) + u'|' + textoEntre(doc, secao->firstPosition(), secao->lastPosition()).left(60));
    r.raiz = descrever(doc->rootFrame()->frameFormat());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QString linha = descrever(b.blockFormat()) + QStringLiteral("| marca ") + descrever(b.charFormat());
        if (const QTextList *lista = b.textList())
            linha += QStringLiteral("| lista %1 ").arg(lista->itemNumber(b)) + descrever(lista->format());
        QString corrida;
        int tamanho = 0;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QString f = descrever(it.fragment().charFormat());
            if (tamanho > 0 && f != corrida) {
                linha += QStringLiteral("| %1:").arg(tamanho) + corrida;
                tamanho = 0;
            }
            corrida = f;
            tamanho += it.fragment().length();
        }
        if (tamanho > 0)
            linha += QStringLiteral("| %1:").arg(tamanho) + corrida;
        r.formatos.append(linha);
    }
    r.corpo = RtfWriter().escrever(doc);
    r.rtf = w.rtfCompleto();
    return r;
}

// Where two texts first differ, a little of each around it.
inline QString ondeDifere(const QString &a, const QString &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype de = qMax<qsizetype>(0, i - 40);
    return QStringLiteral("na posição %1: «%2» em vez de «%3»").arg(i).arg(a.mid(de, 100), b.mid(de, 100));
}

inline QString ondeDifere(const QStringList &a, const QStringList &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("%1 itens em vez de %2, o %3º ").arg(a.size()).arg(b.size()).arg(i + 1) + ondeDifere(a.value(i), b.value(i));
}

// The colours and fonts of a saved file's tables that no text of it uses: a table entry of a
// paragraph or format the writer does not write ("a cor 2", "a fonte 1"); empty when each is used.
inline QString entradasSemUso(const QByteArray &rtf)
{
    QStringList sem;
    const qsizetype inicioDasCores = rtf.indexOf("{\\colortbl ;");
    const qsizetype fimDasCores = rtf.indexOf('}', inicioDasCores);
    const qsizetype inicioDasFontes = rtf.indexOf("{\\fonttbl");
    if (inicioDasCores < 0 || fimDasCores < 0 || inicioDasFontes < 0)
        return QStringLiteral("sem tabela de cores ou de fontes");
    const QByteArray texto = rtf.mid(fimDasCores);
    // A control word with this number, not the start of a longer number.
    const auto usada = [&texto](const QByteArray &palavra, int n) {
        const QByteArray alvo = palavra + QByteArray::number(n);
        for (qsizetype i = texto.indexOf(alvo); i >= 0; i = texto.indexOf(alvo, i + 1))
            if (i + alvo.size() >= texto.size() || !std::isdigit(static_cast<unsigned char>(texto[i + alvo.size()])))
                return true;
        return false;
    };
    const int cores = int(rtf.mid(inicioDasCores, fimDasCores - inicioDasCores).count(';')) - 1;
    for (int n = 1; n <= cores; ++n)
        if (!usada("\\cf", n) && !usada("\\highlight", n) && !usada("\\cbpat", n) && !usada("\\clcbpat", n) && !usada("\\brdrcf", n))
            sem.append(QStringLiteral("a cor %1").arg(n));
    const int fontes = int(rtf.mid(inicioDasFontes, inicioDasCores - inicioDasFontes).count(";}"));
    for (int n = 1; n < fontes; ++n) // the first is the document's own
        if (!usada("\\f", n))
            sem.append(QStringLiteral("a fonte %1").arg(n));
    return sem.join(QStringLiteral(", "));
}

// Whether `bloco` is an empty paragraph no page shows, which the writers leave out: before a section
// (SecoesDoDocumento::paragrafoSemLugar), before the table the document begins with, or before a
// table that opens a cell (the layout puts the table over it).
inline bool paragrafoQueNenhumaPaginaMostra(const QTextBlock &bloco)
{
    if (bloco.length() > 1)
        return false;
    if (SecoesDoDocumento::paragrafoSemLugar(bloco) || RtfComum::paragrafoAntesDaTabelaInicial(bloco))
        return true;
    const QTextTable *tabela = QTextCursor(bloco).currentTable();
    if (!tabela)
        return false;
    const QTextTableCell celula = tabela->cellAt(bloco.position());
    return celula.firstPosition() == bloco.position() && RtfComum::paragrafoAntesDaTabelaNaCelula(celula);
}

// Where the page shows the lines of each paragraph of `documento` begin, from the left edge of its
// frame's text (as the layout places them: the paragraph's own indent, its level's as a list item,
// in pixels; the first line's indent aside).
inline QList<double> recuosDosParagrafos(const QTextDocument *documento)
{
    QList<double> r;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        r.append(f.leftMargin() + (f.indent() + (b.textList() ? b.textList()->format().indent() : 0)) * documento->indentWidth());
    }
    return r;
}

// Save, reopen and save again: the document saved, the file opened in another editor (of a default
// font of its own, not the document's) and saved from there; where the second save differs from the first, the first has a colour or font in its tables that no text uses, or
// the reopened document shows a paragraph at another indent (past the twentieth of a pixel a twip
// rounds to; an empty paragraph no page shows is shown nowhere), told (empty where they are the
// same bytes and the same indents).
inline QString mudaAoReabrir(const TWPRichText &w)
{
    const QByteArray primeira = w.rtfCompleto();
    if (const QString sem = entradasSemUso(primeira); !sem.isEmpty())
        return QStringLiteral("a gravação tem nas tabelas o que nenhum texto usa: ") + sem;
    TWPRichText relido;
    QString erro;
    if (!relido.carregarRtf(QString::fromLatin1(primeira), &erro))
        return QStringLiteral("a primeira gravação não foi lida: ") + erro;
    const QByteArray segunda = relido.rtfCompleto();
    if (segunda != primeira)
        return QStringLiteral("a segunda gravação difere da primeira ") + ondeDifere(QString::fromLatin1(segunda), QString::fromLatin1(primeira));
    const QList<double> mostrados = recuosDosParagrafos(w.document()), reabertos = recuosDosParagrafos(relido.document());
    for (qsizetype i = 0; i < qMin(mostrados.size(), reabertos.size()); ++i)
        if (qAbs(mostrados[i] - reabertos[i]) > 0.05 && !paragrafoQueNenhumaPaginaMostra(relido.document()->findBlockByNumber(int(i))))
            return QStringLiteral("o parágrafo %1 «%2», mostrado a %3 px da margem, reaberto a %4 px")
                .arg(i)
                .arg(w.document()->findBlockByNumber(int(i)).text().left(40))
                .arg(mostrados[i])
                .arg(reabertos[i]);
    if (mostrados.size() != reabertos.size())
        return QStringLiteral("%1 parágrafos reabertos em vez de %2").arg(reabertos.size()).arg(mostrados.size());
    return {};
}

// The first thing in which `obtido` is not `esperado`, told; empty when they are the same.
inline QString diferenca(const Retrato &obtido, const Retrato &esperado)
{
    if (obtido.texto != esperado.texto)
        return QStringLiteral("texto ") + ondeDifere(obtido.texto, esperado.texto);
    if (obtido.tabelas != esperado.tabelas)
        return QStringLiteral("tabelas ") + ondeDifere(obtido.tabelas, esperado.tabelas);
    if (obtido.secoes != esperado.secoes)
        return QStringLiteral("seções ") + ondeDifere(obtido.secoes, esperado.secoes);
    if (obtido.raiz != esperado.raiz)
        return QStringLiteral("quadro do documento ") + ondeDifere(obtido.raiz, esperado.raiz);
    if (obtido.formatos != esperado.formatos)
        return QStringLiteral("formatos ") + ondeDifere(obtido.formatos, esperado.formatos);
    if (obtido.corpo != esperado.corpo)
        return QStringLiteral("RTF do corpo ") + ondeDifere(QString::fromLatin1(obtido.corpo), QString::fromLatin1(esperado.corpo));
    if (obtido.rtf != esperado.rtf)
        return QStringLiteral("RTF ") + ondeDifere(QString::fromLatin1(obtido.rtf), QString::fromLatin1(esperado.rtf));
    return {};
}
