#include "FormatosExtras.h"

#include "RtfComum.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace FormatosExtras {

namespace {

// "estilo largura cor" per side, sides separated by ";", then the spacing: "1 15 #ff0000;0 0 ;...;40".
QString comoTexto(const Bordas &b)
{
    QStringList partes;
    for (const Borda &l : b.lados)
        partes << QStringLiteral("%1 %2 %3").arg(int(l.estilo)).arg(l.largura).arg(l.cor.isValid() ? l.cor.name() : QString());
    partes << QString::number(b.espaco);
    return partes.join(u';');
}

} // namespace

bool Bordas::vazia() const
{
    for (const Borda &l : lados)
        if (l.ativa())
            return false;
    return true;
}

Bordas bordas(const QTextFormat &formato)
{
    Bordas b;
    const QStringList partes = formato.stringProperty(kPropriedadeBordas).split(u';');
    if (partes.size() != 5)
        return b;
    for (int i = 0; i < 4; ++i) {
        const QStringList campos = partes[i].split(u' ');
        if (campos.size() != 3)
            return Bordas();
        const int estilo = campos[0].toInt();
        if (estilo < int(EstiloDeBorda::Nenhum) || estilo > int(EstiloDeBorda::Grossa))
            return Bordas();
        b.lados[i].estilo = EstiloDeBorda(estilo);
        b.lados[i].largura = qBound(0, campos[1].toInt(), 300);
        if (!campos[2].isEmpty())
            b.lados[i].cor = QColor(campos[2]);
    }
    b.espaco = qBound(0, partes[4].toInt(), 31680);
    return b;
}

void definirBordas(QTextFormat &formato, const Bordas &b)
{
    if (b.vazia())
        formato.clearProperty(kPropriedadeBordas);
    else
        formato.setProperty(kPropriedadeBordas, comoTexto(b));
}

QString guias(const QTextFormat &formato)
{
    return formato.stringProperty(kPropriedadeGuias);
}

void definirGuias(QTextFormat &formato, const QString &g)
{
    bool alguma = false;
    for (const QChar c : g)
        alguma = alguma || c != kSemGuia;
    if (alguma)
        formato.setProperty(kPropriedadeGuias, g);
    else
        formato.clearProperty(kPropriedadeGuias);
}

void alinharImagensAncoradas(QTextDocument *documento)
{
    QTextCursor c(documento);
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        QList<int> posicoes;
        bool texto = false;
        Qt::Alignment alinhamento = Qt::AlignHCenter;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            const bool centrada = cf.isImageFormat() && cf.boolProperty(kPropriedadeImagemCentrada);
            const bool aDireita = cf.isImageFormat() && cf.boolProperty(kPropriedadeImagemADireita);
            if (centrada || aDireita) {
                // The paragraph takes the place of its first such picture.
                if (posicoes.isEmpty())
                    alinhamento = aDireita ? Qt::AlignRight : Qt::AlignHCenter;
                for (int i = 0; i < f.length(); ++i)
                    posicoes << f.position() + i;
            } else if (!f.text().trimmed().isEmpty()) {
                texto = true;
            }
        }
        if (posicoes.isEmpty())
            continue;
        if (!texto) {
            QTextBlockFormat alinhado;
            alinhado.setAlignment(alinhamento);
            c.setPosition(b.position());
            c.mergeBlockFormat(alinhado);
            continue;
        }
        // The pictures leave the paragraph (from its end, so the positions hold) for a new one
        // before it, outside any list.
        QList<QTextImageFormat> imagens;
        for (qsizetype i = posicoes.size() - 1; i >= 0; --i) {
            c.setPosition(posicoes[i]);
            c.setPosition(posicoes[i] + 1, QTextCursor::KeepAnchor);
            imagens.prepend(c.charFormat().toImageFormat());
            c.removeSelectedText();
        }
        c.setPosition(b.position());
        c.insertBlock();
        c.movePosition(QTextCursor::PreviousBlock);
        if (QTextList *lista = c.block().textList())
            lista->remove(c.block());
        QTextBlockFormat bloco = c.blockFormat();
        bloco.setAlignment(alinhamento);
        bloco.setIndent(0);
        bloco.setTextIndent(0);
        bloco.clearProperty(QTextFormat::PageBreakPolicy);
        bloco.clearProperty(QTextFormat::ListStyle);
        c.setBlockFormat(bloco);
        for (const QTextImageFormat &f : std::as_const(imagens))
            c.insertImage(f);
        b = c.block();
    }
}

bool sublinhadoDuplo(const QTextFormat &formato)
{
    return formato.boolProperty(kPropriedadeSublinhadoDuplo);
}

int inicioDaLista(const QTextListFormat &formato)
{
    // Bullets have no numbers: a numbered list made a bulleted one keeps the number it began at for
    // nothing, and a file gets no start a reader would drop.
    if (!formato.hasProperty(kPropriedadeInicioDaLista) || RtfComum::numeroNoEstilo(formato.style(), 1).isEmpty())
        return 1;
    return formato.intProperty(kPropriedadeInicioDaLista);
}

void definirInicioDaLista(QTextList *lista, int inicio)
{
    QTextListFormat f = lista->format();
    // Bullets have no numbers.
    if (RtfComum::numeroNoEstilo(f.style(), 1).isEmpty())
        inicio = 1;
    if (inicio == 1)
        f.clearProperty(kPropriedadeInicioDaLista);
    else
        f.setProperty(kPropriedadeInicioDaLista, inicio);
    lista->setFormat(f);
    for (int i = 0; i < lista->count(); ++i) {
        const QTextBlock b = lista->item(i);
        QTextBlockFormat bloco = b.blockFormat();
        if (inicio == 1)
            bloco.clearProperty(QTextFormat::ListStyle);
        else
            bloco.setProperty(QTextFormat::ListStyle, int(QTextListFormat::ListStyleUndefined));
        QTextCursor(b).setBlockFormat(bloco);
    }
}

void incluirNaLista(QTextList *lista, const QTextBlock &bloco)
{
    if (bloco.textList() != lista)
        lista->add(bloco);
    // An item from a list that starts elsewhere carries the mark of a label drawn apart, or lacks it.
    const bool aParte = inicioDaLista(lista->format()) != 1;
    if (rotuloDesenhadoAParte(bloco) == aParte)
        return;
    QTextBlockFormat f = bloco.blockFormat();
    if (aParte)
        f.setProperty(QTextFormat::ListStyle, int(QTextListFormat::ListStyleUndefined));
    else
        f.clearProperty(QTextFormat::ListStyle);
    QTextCursor(bloco).setBlockFormat(f);
}

bool mesmaEspecieDeLista(const QTextListFormat &a, const QTextListFormat &b)
{
    if (a.style() != b.style() || a.indent() != b.indent())
        return false;
    // Bullets show no text around them.
    return RtfComum::numeroNoEstilo(a.style(), 1).isEmpty()
        || (a.numberPrefix() == b.numberPrefix() && RtfComum::sufixoDaLista(a) == RtfComum::sufixoDaLista(b));
}

bool rotuloDesenhadoAParte(const QTextBlock &bloco)
{
    const QTextBlockFormat f = bloco.blockFormat();
    return bloco.textList() && f.hasProperty(QTextFormat::ListStyle) && f.intProperty(QTextFormat::ListStyle) == QTextListFormat::ListStyleUndefined;
}

void tabulacoesParaOLayout(QTextBlockFormat &formato, double recuo)
{
    QList<QTextOption::Tab> tabs = formato.tabPositions();
    if (tabs.isEmpty())
        return;
    for (QTextOption::Tab &t : tabs)
        t.position -= recuo + (t.type == QTextOption::RightTab ? kRecuoDaTabulacaoADireita : 0.0);
    formato.setTabPositions(tabs);
}

QList<QTextOption::Tab> tabulacoesDoArquivo(const QTextBlockFormat &formato, double recuo)
{
    QList<QTextOption::Tab> tabs = formato.tabPositions();
    for (QTextOption::Tab &t : tabs)
        t.position += recuo + (t.type == QTextOption::RightTab ? kRecuoDaTabulacaoADireita : 0.0);
    return tabs;
}

QString rotuloDoItem(const QTextBlock &bloco)
{
    const QTextList *lista = bloco.textList();
    if (!lista)
        return QString();
    const QTextListFormat f = lista->format();
    switch (f.style()) {
    case QTextListFormat::ListDisc:
        return QString(QChar(0x2022));
    case QTextListFormat::ListCircle:
        return QString(QChar(0x25E6));
    case QTextListFormat::ListSquare:
        return QString(QChar(0x25AA));
    case QTextListFormat::ListStyleUndefined:
        return QString();
    default:
        break;
    }
    const int numero = inicioDaLista(f) + lista->itemNumber(bloco);
    return f.numberPrefix() + RtfComum::numeroNoEstilo(f.style(), numero) + RtfComum::sufixoDaLista(f);
}

void definirMarcaDoParagrafo(QTextCursor &cursor, const QTextCharFormat &marca)
{
    // The table is told by the object of the mark's format (asking the cursor for its frame would
    // make the document's root frame where it has none yet, within the edit, and change the
    // objects' order).
    const QTextBlock bloco = cursor.block();
    const QTextCharFormat daCelula = bloco.charFormat();
    const int indice = daCelula.objectIndex();
    const auto *tabela = indice >= 0 ? qobject_cast<QTextTable *>(cursor.document()->object(indice)) : nullptr;
    const QTextTableCell celula = tabela ? tabela->cellAt(bloco.position()) : QTextTableCell();
    if (!celula.isValid() || celula.firstPosition() != bloco.position()) {
        cursor.setBlockCharFormat(marca);
        return;
    }
    // The cell's own properties as the cell has them (or has not); the mark's others as given.
    const auto daPropriaCelula = [](int p) {
        return p == QTextFormat::ObjectType || p == QTextFormat::BackgroundBrush || p == QTextFormat::TextVerticalAlignment
            || (p >= QTextFormat::TableCellRowSpan && p <= QTextFormat::TableCellRightBorderBrush);
    };
    QTextCharFormat f = marca;
    for (const int p : marca.properties().keys())
        if (daPropriaCelula(p))
            f.clearProperty(p);
    const QMap<int, QVariant> propriedades = daCelula.properties();
    for (auto it = propriedades.cbegin(); it != propriedades.cend(); ++it)
        if (daPropriaCelula(it.key()))
            f.setProperty(it.key(), it.value());
    cursor.setBlockCharFormat(f);
}

} // namespace FormatosExtras
