// Run properties (w:rPr) and paragraph properties (w:pPr), and the readers of their attributes.

#include "DocxLeitura.h"

#include "FormatosExtras.h"
#include "PaginasDoDocumento.h"
#include "TextoOculto.h"

namespace DocxLeituraInterna {

bool ligado(const QXmlStreamAttributes &a)
{
    const QStringView v = a.value(QLatin1String("w:val"));
    return v.isEmpty() || (v != u"false" && v != u"0" && v != u"off" && v != u"none");
}

bool ligadoEm(const QXmlStreamAttributes &a, const char *nome)
{
    const QStringView v = a.value(QLatin1String(nome));
    return v == u"1" || v == u"true" || v == u"on";
}

int inteiro(const QXmlStreamAttributes &a, const char *nome, int padrao)
{
    bool ok = false;
    const int v = a.value(QLatin1String(nome)).toInt(&ok);
    return ok ? v : padrao;
}

void LeitorDeParte::caracteres(QTextCharFormat &f)
{
    while (m_x.readNextStartElement()) {
        const QStringView n = m_x.qualifiedName();
        const auto a = m_x.attributes();
        if (n == u"w:rStyle") {
            // The character style lies under what the run sets itself.
            if (const Estilos::Estilo *e = m_estilos ? m_estilos->achar(a.value(QLatin1String("w:val")).toString()) : nullptr; e && !e->deParagrafo) {
                QTextCharFormat comEstilo = e->caracteres;
                comEstilo.merge(f);
                f = comEstilo;
            }
        } else if (n == u"w:rFonts") {
            const QString familia = m_tema                    ? m_tema->familia(a)
                : a.value(QLatin1String("w:ascii")).isEmpty() ? a.value(QLatin1String("w:hAnsi")).toString()
                                                              : a.value(QLatin1String("w:ascii")).toString();
            if (!familia.isEmpty())
                f.setFontFamilies(QStringList{familia});
        } else if (n == u"w:b") {
            f.setFontWeight(ligado(a) ? QFont::Bold : QFont::Normal);
        } else if (n == u"w:i") {
            f.setFontItalic(ligado(a));
        } else if (n == u"w:u") {
            f.setFontUnderline(ligado(a));
            if (ligado(a) && a.value(QLatin1String("w:val")) == u"double")
                f.setProperty(FormatosExtras::kPropriedadeSublinhadoDuplo, true);
            else
                f.clearProperty(FormatosExtras::kPropriedadeSublinhadoDuplo);
        } else if (n == u"w:smallCaps" || n == u"w:caps") {
            const QFont::Capitalization caixa = n == u"w:caps" ? QFont::AllUppercase : QFont::SmallCaps;
            if (ligado(a))
                f.setFontCapitalization(caixa);
            else if (f.fontCapitalization() == caixa)
                f.clearProperty(QTextFormat::FontCapitalization);
        } else if (n == u"w:spacing") {
            // Letter spacing in twips.
            if (const int v = qBound(-31680, inteiro(a, "w:val"), 31680)) {
                f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                f.setFontLetterSpacing(v / 20.0);
            } else {
                f.clearProperty(QTextFormat::FontLetterSpacing);
                f.clearProperty(QTextFormat::FontLetterSpacingType);
            }
        } else if (n == u"w:strike" || n == u"w:dstrike") {
            f.setFontStrikeOut(ligado(a));
        } else if (n == u"w:vertAlign") {
            const QStringView v = a.value(QLatin1String("w:val"));
            f.setVerticalAlignment(v == u"superscript"     ? QTextCharFormat::AlignSuperScript
                                       : v == u"subscript" ? QTextCharFormat::AlignSubScript
                                                           : QTextCharFormat::AlignNormal);
        } else if (n == u"w:sz") {
            const int v = inteiro(a, "w:val");
            if (v > 0 && v <= 3276)
                f.setFontPointSize(v / 2.0);
        } else if (n == u"w:color") {
            const QColor c(u'#' + a.value(QLatin1String("w:val")).toString());
            if (a.value(QLatin1String("w:val")) != u"auto" && c.isValid())
                f.setForeground(c);
        } else if (n == u"w:shd") {
            const QColor c(u'#' + a.value(QLatin1String("w:fill")).toString());
            if (a.value(QLatin1String("w:fill")) != u"auto" && c.isValid())
                f.setBackground(c);
        } else if (n == u"w:highlight") {
            const QColor c(a.value(QLatin1String("w:val")).toString());
            if (c.isValid())
                f.setBackground(c);
        } else if (n == u"w:vanish") {
            f.setProperty(TextoOculto::kPropriedadeTexto, ligado(a) ? QVariant(true) : QVariant());
        }
        m_x.skipCurrentElement();
    }
}

void LeitorDeParte::propsParagrafo(Paragrafo &p)
{
    QTextBlockFormat &f = p.bloco;
    while (m_x.readNextStartElement()) {
        const QStringView n = m_x.qualifiedName();
        const auto a = m_x.attributes();
        if (n == u"w:jc") {
            const QStringView v = a.value(QLatin1String("w:val"));
            if (v == u"center")
                f.setAlignment(Qt::AlignHCenter);
            else if (v == u"right" || v == u"end")
                f.setAlignment(Qt::AlignRight);
            else if (v == u"both" || v == u"distribute")
                f.setAlignment(Qt::AlignJustify);
            else if (v == u"left" || v == u"start")
                f.setAlignment(Qt::AlignLeft); // said in words, it wins over the style's
        } else if (n == u"w:ind") {
            const int esquerda = inteiro(a, "w:left", inteiro(a, "w:start"));
            if (a.hasAttribute(QLatin1String("w:left")) || a.hasAttribute(QLatin1String("w:start")))
                p.esquerdaPropria = qBound(-31680, esquerda, 31680);
            const int direita = inteiro(a, "w:right", inteiro(a, "w:end"));
            const int primeira = a.hasAttribute(QLatin1String("w:hanging")) ? -inteiro(a, "w:hanging") : inteiro(a, "w:firstLine");
            if (esquerda)
                f.setLeftMargin(px(qBound(-31680, esquerda, 31680)));
            if (direita)
                f.setRightMargin(px(qBound(-31680, direita, 31680)));
            if (primeira)
                f.setTextIndent(px(qBound(-31680, primeira, 31680)));
        } else if (n == u"w:spacing") {
            // Said in words, even as 0 or single, it wins over the style's and the defaults'.
            if (a.hasAttribute(QLatin1String("w:before")))
                f.setTopMargin(px(qBound(0, inteiro(a, "w:before"), 31680)));
            if (a.hasAttribute(QLatin1String("w:after")))
                f.setBottomMargin(px(qBound(0, inteiro(a, "w:after"), 31680)));
            const int linha = inteiro(a, "w:line");
            const QStringView regra = a.value(QLatin1String("w:lineRule"));
            if (linha > 0 && linha <= 31680) {
                if (regra == u"exact")
                    f.setLineHeight(px(linha), QTextBlockFormat::FixedHeight);
                else if (regra == u"atLeast")
                    f.setLineHeight(px(linha), QTextBlockFormat::MinimumHeight);
                else if (linha != 240)
                    f.setLineHeight(linha * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
                else
                    f.setLineHeight(0, QTextBlockFormat::SingleHeight);
            }
        } else if (n == u"w:pageBreakBefore") {
            if (ligado(a))
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        } else if (n == u"w:widowControl") {
            f.setProperty(PaginasDoDocumento::kPropriedadeControleDeViuvas, ligado(a));
        } else if (n == u"w:pStyle") {
            p.estilo = a.value(QLatin1String("w:val")).toString();
        } else if (n == u"w:outlineLvl") {
            // Levels 0 to 8 are headings 1 to 9; 9 is body text.
            const int v = inteiro(a, "w:val", 9);
            f.setHeadingLevel(v >= 0 && v <= 8 ? v + 1 : 0);
        } else if (n == u"w:sectPr") {
            fimDeSecao(p);
            continue;
        } else if (n == u"w:numPr") {
            numeracaoDoParagrafo(p);
            continue;
        } else if (n == u"w:tabs") {
            tabulacoes(f);
            continue;
        } else if (n == u"w:pBdr") {
            bordasDoParagrafo(p);
            continue;
        } else if (n == u"w:shd") {
            const QColor c(u'#' + a.value(QLatin1String("w:fill")).toString());
            if (a.value(QLatin1String("w:fill")) != u"auto" && c.isValid())
                f.setBackground(c);
        } else if (n == u"w:rPr") {
            caracteres(p.caracteres);
            continue;
        }
        m_x.skipCurrentElement();
    }
}

void LeitorDeParte::numeracaoDoParagrafo(Paragrafo &p)
{
    while (m_x.readNextStartElement()) {
        if (m_x.qualifiedName() == u"w:ilvl") {
            p.nivel = qBound(0, inteiro(m_x.attributes(), "w:val"), 8);
            p.temNivel = true;
        } else if (m_x.qualifiedName() == u"w:numId") {
            p.numId = qMax(0, inteiro(m_x.attributes(), "w:val"));
            p.temNumId = true;
        }
        m_x.skipCurrentElement();
    }
}

void LeitorDeParte::tabulacoes(QTextBlockFormat &f)
{
    QList<QTextOption::Tab> tabs;
    QString guias;
    while (m_x.readNextStartElement()) {
        const auto t = m_x.attributes();
        const QStringView v = t.value(QLatin1String("w:val"));
        const int pos = inteiro(t, "w:pos", -1);
        const QStringView guia = t.value(QLatin1String("w:leader"));
        if (m_x.qualifiedName() == u"w:tab" && pos > 0 && pos <= 31680 && v != u"clear" && tabs.size() < 64) {
            guias += guia == u"dot"     ? u'.'
                : guia == u"hyphen"     ? u'-'
                : guia == u"underscore" ? u'_'
                : guia == u"heavy"      ? u'='
                : guia == u"middleDot"  ? u'm'
                                        : FormatosExtras::kSemGuia;
            tabs.append(QTextOption::Tab(px(pos),
                                         v == u"right"         ? QTextOption::RightTab
                                             : v == u"center"  ? QTextOption::CenterTab
                                             : v == u"decimal" ? QTextOption::DelimiterTab
                                                               : QTextOption::LeftTab,
                                         v == u"decimal" ? QChar(u',') : QChar()));
        }
        m_x.skipCurrentElement();
    }
    f.setTabPositions(tabs);
    FormatosExtras::definirGuias(f, guias);
}

void LeitorDeParte::bordasDoParagrafo(Paragrafo &p)
{
    p.bordas = FormatosExtras::Bordas();
    while (m_x.readNextStartElement()) {
        const auto b = m_x.attributes();
        const QStringView lado = m_x.qualifiedName();
        const int i = lado == u"w:top"                ? FormatosExtras::Cima
            : lado == u"w:left" || lado == u"w:start" ? FormatosExtras::Esquerda
            : lado == u"w:bottom"                     ? FormatosExtras::Baixo
            : lado == u"w:right" || lado == u"w:end"  ? FormatosExtras::Direita
                                                      : -1;
        const QStringView v = b.value(QLatin1String("w:val"));
        if (i >= 0 && !v.isEmpty() && v != u"nil" && v != u"none") {
            FormatosExtras::Borda &borda = p.bordas.lados[i];
            borda.estilo = v == u"double"                ? FormatosExtras::EstiloDeBorda::Dupla
                : v == u"dotted"                         ? FormatosExtras::EstiloDeBorda::Pontilhada
                : v == u"dashed" || v == u"dashSmallGap" ? FormatosExtras::EstiloDeBorda::Tracejada
                : v == u"thick"                          ? FormatosExtras::EstiloDeBorda::Grossa
                                                         : FormatosExtras::EstiloDeBorda::Simples;
            // w:sz in eighths of a point, w:space in points.
            borda.largura = qBound(0, inteiro(b, "w:sz") * 5 / 2, 300);
            const QColor c(u'#' + b.value(QLatin1String("w:color")).toString());
            if (c.isValid() && b.value(QLatin1String("w:color")) != u"auto")
                borda.cor = c;
            p.bordas.espaco = qBound(0, inteiro(b, "w:space") * 20, 31680);
        }
        m_x.skipCurrentElement();
    }
}

} // namespace DocxLeituraInterna
