// Styles and numberings: the part of styles with the theme's fonts, a paragraph's style laid
// under it, the numbering part, and the list a numbered paragraph goes in.

#include "DocxLeitura.h"

#include "DocxComum.h"
#include "FormatosExtras.h"

#include <QTextDocument>
#include <QTextList>

using namespace DocxComum;

namespace DocxLeituraInterna {

QString Estilos::familia(const QXmlStreamAttributes &a) const
{
    const QStringView tema =
        a.value(QLatin1String("w:asciiTheme")).isEmpty() ? a.value(QLatin1String("w:hAnsiTheme")) : a.value(QLatin1String("w:asciiTheme"));
    const QString &doTema = tema.startsWith(u"major") ? fonteMaior : tema.startsWith(u"minor") ? fonteMenor : QString();
    if (!doTema.isEmpty())
        return doTema;
    return a.value(QLatin1String("w:ascii")).isEmpty() ? a.value(QLatin1String("w:hAnsi")).toString() : a.value(QLatin1String("w:ascii")).toString();
}

Estilos::EstiloDeTabela Estilos::estiloDeTabela(const QString &id) const
{
    QList<const EstiloDeTabela *> cadeia;
    QSet<QString> vistos;
    for (QString b = id.isEmpty() ? padraoDaTabela : id; !b.isEmpty() && !vistos.contains(b) && cadeia.size() < 32;) {
        const auto it = tabelas.constFind(b);
        if (it == tabelas.constEnd())
            break;
        vistos.insert(b);
        cadeia.prepend(&*it);
        b = it->base;
    }
    EstiloDeTabela r;
    for (const EstiloDeTabela *e : std::as_const(cadeia)) {
        for (int i = 0; i < 6; ++i)
            if (e->bordas[i].estado >= 0)
                r.bordas[i] = e->bordas[i];
        for (int i = 0; i < 4; ++i) {
            if (e->primeiraLinha[i].estado >= 0)
                r.primeiraLinha[i] = e->primeiraLinha[i];
            if (e->margens[i] >= 0)
                r.margens[i] = e->margens[i];
        }
    }
    return r;
}

void Estilos::resolver()
{
    QHash<QString, Estilo> resolvidos;
    for (auto it = porId.cbegin(); it != porId.cend(); ++it) {
        QList<const Estilo *> cadeia{&*it};
        QSet<QString> vistos{it.key()};
        for (QString b = it->base; !b.isEmpty() && !vistos.contains(b) && cadeia.size() < 32;) {
            const Estilo *e = achar(b);
            if (!e || e->deParagrafo != it->deParagrafo)
                break;
            vistos.insert(b);
            cadeia.prepend(e);
            b = e->base;
        }
        Estilo r = *it;
        r.bloco = QTextBlockFormat();
        r.caracteres = QTextCharFormat();
        for (const Estilo *e : std::as_const(cadeia)) {
            r.bloco.merge(e->bloco);
            r.caracteres.merge(e->caracteres);
            if (e->numId >= 0)
                r.numId = e->numId;
            if (e->nivel >= 0)
                r.nivel = e->nivel;
        }
        resolvidos.insert(it.key(), r);
    }
    porId = std::move(resolvidos);
}

void LeitorDeParte::lerEstilos(Estilos &destino)
{
    m_tema = &destino;
    while (m_x.readNextStartElement()) {
        if (m_x.qualifiedName() != u"w:styles") {
            m_x.skipCurrentElement();
            continue;
        }
        while (m_x.readNextStartElement()) {
            if (m_x.qualifiedName() == u"w:docDefaults") {
                // The paragraph defaults (Word's own: 8 pt after, lines at 1.08); the run
                // defaults are the document's default font.
                while (m_x.readNextStartElement()) {
                    if (m_x.qualifiedName() != u"w:pPrDefault") {
                        m_x.skipCurrentElement();
                        continue;
                    }
                    while (m_x.readNextStartElement()) {
                        if (m_x.qualifiedName() == u"w:pPr") {
                            Paragrafo p;
                            propsParagrafo(p);
                            destino.blocoPadrao = p.bloco;
                            destino.blocoPadrao.clearProperty(QTextFormat::PageBreakPolicy);
                            destino.blocoPadrao.clearProperty(QTextFormat::HeadingLevel);
                        } else {
                            m_x.skipCurrentElement();
                        }
                    }
                }
                continue;
            }
            const auto a = m_x.attributes();
            const QStringView tipo = a.value(QLatin1String("w:type"));
            const QString id = a.value(QLatin1String("w:styleId")).toString();
            if (m_x.qualifiedName() == u"w:style" && tipo == u"table" && !id.isEmpty() && destino.tabelas.size() < 4096) {
                if (ligado(a) && a.hasAttribute(QLatin1String("w:default")) && destino.padraoDaTabela.isEmpty())
                    destino.padraoDaTabela = id;
                destino.tabelas.insert(id, estiloDeTabela());
                continue;
            }
            if (m_x.qualifiedName() != u"w:style" || id.isEmpty() || (tipo != u"paragraph" && tipo != u"character") || destino.porId.size() >= 4096) {
                m_x.skipCurrentElement();
                continue;
            }
            Estilos::Estilo e;
            e.deParagrafo = tipo == u"paragraph";
            if (e.deParagrafo && ligado(a) && a.hasAttribute(QLatin1String("w:default")) && destino.padraoDoParagrafo.isEmpty())
                destino.padraoDoParagrafo = id;
            Paragrafo p;
            while (m_x.readNextStartElement()) {
                const QStringView n = m_x.qualifiedName();
                if (n == u"w:basedOn") {
                    e.base = m_x.attributes().value(QLatin1String("w:val")).toString();
                } else if (n == u"w:name") {
                    // Word and LibreOffice name the heading styles "heading 1" to "heading 9";
                    // their level counts where the style gives no outline level of its own.
                    const QString nome = m_x.attributes().value(QLatin1String("w:val")).toString().toLower();
                    bool ok = false;
                    const int nivel = nome.startsWith(QLatin1String("heading ")) ? nome.mid(8).toInt(&ok) : 0;
                    if (ok && nivel >= 1 && nivel <= 9 && !p.bloco.hasProperty(QTextFormat::HeadingLevel))
                        p.bloco.setHeadingLevel(nivel);
                } else if (n == u"w:pPr" && e.deParagrafo) {
                    propsParagrafo(p);
                    continue;
                } else if (n == u"w:rPr") {
                    caracteres(e.caracteres);
                    continue;
                }
                m_x.skipCurrentElement();
            }
            p.bloco.clearProperty(QTextFormat::PageBreakPolicy);
            if (p.temNumId)
                e.numId = p.numId;
            if (p.temNivel)
                e.nivel = p.nivel;
            e.bloco = p.bloco;
            e.caracteres.merge(p.caracteres);
            destino.porId.insert(id, e);
        }
        break;
    }
    if (m_x.hasError())
        nota(QStringLiteral("estilos danificados na linha %1: %2").arg(m_x.lineNumber()).arg(m_x.errorString()));
    destino.resolver();
}

Estilos::EstiloDeTabela LeitorDeParte::estiloDeTabela()
{
    Estilos::EstiloDeTabela e;
    while (m_x.readNextStartElement()) {
        const QStringView n = m_x.qualifiedName();
        if (n == u"w:basedOn") {
            e.base = m_x.attributes().value(QLatin1String("w:val")).toString();
        } else if (n == u"w:tblPr") {
            while (m_x.readNextStartElement()) {
                if (m_x.qualifiedName() == u"w:tblBorders")
                    lerBordas(m_x, e.bordas, 6);
                else if (m_x.qualifiedName() == u"w:tblCellMar")
                    lerMargens(m_x, e.margens);
                else
                    m_x.skipCurrentElement();
            }
            continue;
        } else if (n == u"w:tblStylePr" && m_x.attributes().value(QLatin1String("w:type")) == u"firstRow") {
            while (m_x.readNextStartElement()) {
                if (m_x.qualifiedName() != u"w:tcPr") {
                    m_x.skipCurrentElement();
                    continue;
                }
                while (m_x.readNextStartElement()) {
                    if (m_x.qualifiedName() == u"w:tcBorders")
                        lerBordas(m_x, e.primeiraLinha, 4);
                    else
                        m_x.skipCurrentElement();
                }
            }
            continue;
        }
        m_x.skipCurrentElement();
    }
    return e;
}

void LeitorDeParte::aplicarEstilo(Paragrafo &p) const
{
    if (!m_estilos)
        return;
    const Estilos::Estilo *e = m_estilos->achar(p.estilo.isEmpty() ? m_estilos->padraoDoParagrafo : p.estilo);
    if (!e || !e->deParagrafo) {
        if (!m_estilos->blocoPadrao.isEmpty()) {
            QTextBlockFormat bloco = m_estilos->blocoPadrao;
            bloco.merge(p.bloco);
            p.bloco = bloco;
        }
        return;
    }
    QTextBlockFormat bloco = m_estilos->blocoPadrao;
    bloco.merge(e->bloco);
    bloco.merge(p.bloco);
    p.bloco = bloco;
    // "List Number", "List Bullet" and numbered headings carry their numbering in the style.
    if (!p.temNumId && e->numId >= 0) {
        p.numId = e->numId;
        p.temNumId = true;
    }
    if (!p.temNivel && e->nivel >= 0) {
        p.nivel = qBound(0, e->nivel, 8);
        p.temNivel = true;
    }
    auto sobEstilo = [&](QTextCharFormat &f) {
        QTextCharFormat r = e->caracteres;
        r.merge(f);
        f = r;
    };
    sobEstilo(p.caracteres);
    for (Trecho &t : p.trechos)
        if (t.tipo == Trecho::Texto || t.tipo == Trecho::Oculto)
            sobEstilo(t.formato);
}

namespace {

// A w:lvlText in pieces: "%1" to "%9" stand for the numbers of levels 0 to 8.
RtfComum::TextoDoNivel textoDoNivel(const QString &texto)
{
    RtfComum::TextoDoNivel r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == u'%' && i + 1 < texto.size() && texto.at(i + 1) >= u'1' && texto.at(i + 1) <= u'9') {
            r.niveis.append(texto.at(i + 1).unicode() - u'1');
            r.textos.append(QString());
            ++i;
        } else {
            r.textos.last() += texto.at(i);
        }
    }
    return r;
}

// The theme's latin fonts: the headings' (major) and the body's (minor).
std::pair<QString, QString> fontesDoTema(const QByteArray &xml)
{
    QString maior, menor;
    QXmlStreamReader x(xml);
    QString *atual = nullptr;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::EndElement && (x.qualifiedName() == u"a:majorFont" || x.qualifiedName() == u"a:minorFont"))
            atual = nullptr;
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (x.qualifiedName() == u"a:majorFont")
            atual = &maior;
        else if (x.qualifiedName() == u"a:minorFont")
            atual = &menor;
        else if (atual && atual->isEmpty() && x.qualifiedName() == u"a:latin")
            *atual = x.attributes().value(QLatin1String("typeface")).left(128).toString();
        if (!maior.isEmpty() && !menor.isEmpty())
            break;
    }
    return {maior, menor};
}

// The default font and size of the package's styles (its theme's font where it names one).
QFont fontePadrao(const QByteArray &xml, QFont fonte, const Estilos &tema)
{
    QXmlStreamReader x(xml);
    bool padrao = false;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::EndElement && x.qualifiedName() == u"w:rPrDefault")
            break;
        if (t != QXmlStreamReader::StartElement)
            continue;
        const QStringView n = x.qualifiedName();
        if (n == u"w:rPrDefault")
            padrao = true;
        else if (padrao && n == u"w:rFonts" && !tema.familia(x.attributes()).isEmpty())
            fonte.setFamily(tema.familia(x.attributes()));
        else if (padrao && n == u"w:sz" && inteiro(x.attributes(), "w:val") > 0)
            fonte.setPointSizeF(inteiro(x.attributes(), "w:val") / 2.0);
    }
    return fonte;
}

} // namespace

Numeracoes lerNumeracao(const QByteArray &xml)
{
    QHash<int, QList<NivelDeLista>> abstratas;
    Numeracoes r;
    QXmlStreamReader x(xml);
    int abstrata = -1, nivel = -1, num = -1, nivelSobreposto = -1;
    auto nivelAtual = [&]() -> NivelDeLista & {
        QList<NivelDeLista> &niveis = abstratas[abstrata];
        while (niveis.size() <= nivel)
            niveis.append(NivelDeLista());
        return niveis[nivel];
    };
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::EndElement) {
            if (x.qualifiedName() == u"w:abstractNum")
                abstrata = -1;
            else if (x.qualifiedName() == u"w:num")
                num = -1;
            else if (x.qualifiedName() == u"w:lvlOverride")
                nivelSobreposto = -1;
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        const QStringView n = x.qualifiedName();
        const auto a = x.attributes();
        if (n == u"w:abstractNum") {
            abstrata = inteiro(a, "w:abstractNumId", -1);
        } else if (n == u"w:lvl") {
            nivel = inteiro(a, "w:ilvl", -1);
        } else if (n == u"w:numFmt" && abstrata >= 0 && nivel >= 0 && nivel < 9) {
            nivelAtual().estilo = estiloDeNumeracao(a.value(QLatin1String("w:val")).toString());
        } else if (n == u"w:lvlText" && abstrata >= 0 && nivel >= 0 && nivel < 9) {
            nivelAtual().texto = textoDoNivel(a.value(QLatin1String("w:val")).left(64).toString());
        } else if (n == u"w:num") {
            num = inteiro(a, "w:numId", -1);
        } else if (n == u"w:abstractNumId" && num >= 0) {
            r[num].abstrata = inteiro(a, "w:val", -1);
        } else if (n == u"w:lvlOverride" && num >= 0) {
            nivelSobreposto = inteiro(a, "w:ilvl", -1);
        } else if (n == u"w:ind" && abstrata >= 0 && nivel >= 0 && nivel < 9
                   && (a.hasAttribute(QLatin1String("w:left")) || a.hasAttribute(QLatin1String("w:start")))) {
            nivelAtual().esquerda = qBound(-31680, inteiro(a, "w:left", inteiro(a, "w:start")), 31680);
        } else if (n == u"w:start" && abstrata >= 0 && nivel >= 0 && nivel < 9) {
            nivelAtual().inicio = qBound(0, inteiro(a, "w:val", 1), 32767);
        } else if (n == u"w:startOverride" && num >= 0 && nivelSobreposto >= 0 && nivelSobreposto < 9) {
            if (!r[num].reinicios.contains(nivelSobreposto))
                r[num].reinicios.insert(nivelSobreposto, qBound(0, inteiro(a, "w:val", 1), 32767));
        }
        if (abstratas.size() > 1000 || r.size() > 1000)
            break;
    }
    for (auto it = r.begin(); it != r.end(); ++it) {
        it->niveis = abstratas.value(it->abstrata);
        if (it->niveis.isEmpty())
            it->niveis.append(NivelDeLista());
    }
    return r;
}

Estilos lerEstilosDoPacote(Pacote &pacote, const QHash<QString, Relacao> &relacoes, const Numeracoes &listas, QTextDocument *documento,
                           ImagensDaLeitura &imagens, QStringList &notas)
{
    QString motivo;
    Estilos estilos;
    QString alvoDoTema = QStringLiteral("word/theme/theme1.xml");
    for (const Relacao &r : std::as_const(relacoes))
        if (r.tipo == u"theme" && !r.externa)
            alvoDoTema = r.alvo;
    if (const auto tema = pacote.ler(alvoDoTema, &motivo))
        std::tie(estilos.fonteMaior, estilos.fonteMenor) = fontesDoTema(*tema);
    if (const auto xmlDosEstilos = pacote.ler(QStringLiteral("word/styles.xml"), &motivo)) {
        documento->setDefaultFont(fontePadrao(*xmlDosEstilos, documento->defaultFont(), estilos));
        LeitorDeParte l(*xmlDosEstilos, relacoes, pacote, listas, documento, notas, imagens, nullptr);
        l.lerEstilos(estilos);
    }
    return estilos;
}

void Montagem::colocarNaLista(QTextCursor &cursor, const Numeracao &numeracao, const Paragrafo &p)
{
    // Numberings of one abstract list count on together, as Word counts them; a numbering
    // that starts a level over does so where it is first used.
    const int lista = numeracao.abstrata >= 0 ? numeracao.abstrata : -1 - p.numId;
    const QPair<int, int> chave(lista, p.nivel);
    // An item of a level starts the deeper levels of its list over.
    for (int mais = p.nivel + 1; mais <= 8; ++mais)
        m_porLista.remove(QPair<int, int>(lista, mais));
    bool reinicia = false;
    if (numeracao.reinicios.contains(p.nivel) && !m_reiniciados.contains(QPair<int, int>(p.numId, p.nivel))) {
        m_reiniciados.insert(QPair<int, int>(p.numId, p.nivel));
        reinicia = true;
    }
    if (QTextList *l = reinicia ? nullptr : m_porLista.value(chave)) {
        FormatosExtras::incluirNaLista(l, cursor.block());
        return;
    }
    const NivelDeLista nivel = numeracao.niveis.value(p.nivel);
    QTextListFormat lf;
    lf.setStyle(nivel.estilo);
    lf.setIndent(p.nivel + 1);
    // The numbers of the levels above, where the level's text shows them ("%1.%2."): the
    // items of those levels that this one follows.
    const auto rotuloAcima = [&](int acima) {
        const QTextList *l = m_porLista.value(QPair<int, int>(lista, acima));
        return l && l->count() > 0 ? RtfComum::numeroNoEstilo(l->format().style(), FormatosExtras::inicioDaLista(l->format()) + l->count() - 1)
                                   : RtfComum::numeroNoEstilo(numeracao.niveis.value(acima).estilo, numeracao.inicio(acima));
    };
    QString antes, depois;
    if (nivel.texto && nivel.estilo != QTextListFormat::ListDisc
        && RtfComum::textoAoRedorDoNumero(*nivel.texto, p.nivel, rotuloAcima, &antes, &depois)) {
        lf.setNumberPrefix(antes);
        lf.setNumberSuffix(depois);
    }
    QTextList *nova = cursor.createList(lf);
    if (numeracao.inicio(p.nivel) != 1)
        FormatosExtras::definirInicioDaLista(nova, numeracao.inicio(p.nivel));
    m_porLista.insert(chave, nova);
}

} // namespace DocxLeituraInterna
