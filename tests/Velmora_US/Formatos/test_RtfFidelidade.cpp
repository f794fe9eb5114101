// RTF as LibreOffice and Word write it, read as they show it: pictures inside drawing shapes and
// in binary, fonts of symbols and other code pages, section breaks, lists, tab stops, fields and
// horizontal lines. Each row is read, checked, written back and read again with the same result.

#include "AuxiliarRtf.h"
#include "FormatosExtras.h"
#include "LinhaHorizontal.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Leitura {
    std::unique_ptr<QTextDocument> doc = std::make_unique<QTextDocument>();
    ModeloDePagina pagina;
    int tabulacao = 0;
};

Leitura ler(const QByteArray &rtf)
{
    Leitura l;
    RtfReader leitor;
    EXPECT_TRUE(leitor.ler(rtf, l.doc.get())) << leitor.errorString().toStdString();
    l.pagina = leitor.pagina();
    l.tabulacao = leitor.tabulacaoPadrao();
    return l;
}

QStringList blocos(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        r << b.text();
    return r;
}

QTextCharFormat formatoDo(const QTextDocument &doc, const QString &texto)
{
    QTextCursor c = doc.find(texto);
    EXPECT_FALSE(c.isNull()) << texto.toStdString();
    if (c.isNull())
        return {};
    QTextCursor d(c.document());
    d.setPosition(c.selectionStart() + 1);
    return d.charFormat();
}

struct Linha {
    const char *arquivo;
    std::function<void(const Leitura &)> verificar;
};

const Linha kLinhas[] = {
    // clang-format off
    {"forma_com_imagem.rtf",
     [](const Leitura &l) {
         // The picture of the shape, at its place in the text, as large as \picwgoal/\pichgoal say;
         // the shape's result (a copy of it for older readers) is not read twice.
         const QStringList b = blocos(*l.doc);
         ASSERT_EQ(b.size(), 1);
         EXPECT_EQ(b[0], QStringLiteral("Antes \uFFFC depois"));
         const QTextCharFormat f = formatoDo(*l.doc, QStringLiteral("\uFFFC"));
         ASSERT_TRUE(f.isImageFormat());
         EXPECT_DOUBLE_EQ(f.toImageFormat().width(), 100.0);
         EXPECT_DOUBLE_EQ(f.toImageFormat().height(), 50.0);
         EXPECT_EQ(RtfComum::imagem(l.doc.get(), f.toImageFormat().name()).size(), QSize(4, 2));
     }},
    {"imagem_bin.rtf",
     [](const Leitura &l) {
         const QTextCharFormat f = formatoDo(*l.doc, QStringLiteral("\uFFFC"));
         ASSERT_TRUE(f.isImageFormat());
         const QImage img = RtfComum::imagem(l.doc.get(), f.toImageFormat().name());
         EXPECT_EQ(img.size(), QSize(4, 2));
         EXPECT_EQ(img.pixelColor(3, 1), QColor(255, 0, 0));
         EXPECT_DOUBLE_EQ(f.toImageFormat().width(), 40.0);
         EXPECT_EQ(blocos(*l.doc), QStringList{QStringLiteral("Imagem: \uFFFC fim")});
     }},
    {"fonte_simbolo.rtf",
     [](const Leitura &l) {
         EXPECT_EQ(blocos(*l.doc), QStringList{QStringLiteral("Espessura ≥ 3 mm, ±0,2 mm, 5 μm, ą.")});
         // The symbols stay in the text's font.
         EXPECT_EQ(formatoDo(*l.doc, QStringLiteral("≥")).fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
     }},
    {"pagina_de_codigo_1251.rtf",
     [](const Leitura &l) { EXPECT_EQ(blocos(*l.doc), QStringList{QStringLiteral("Привет, кто вот.")}); }},
    // Japanese, Simplified and Traditional Chinese and Korean in their code pages, a character of
    // two bytes with its second as a "\'hh" or as a letter of the text, and a font that names no
    // character set in the document's code page; the fonts' names in theirs.
    {"paginas_de_codigo_asiaticas.rtf",
     [](const Leitura &l) {
         EXPECT_EQ(blocos(*l.doc), (QStringList{QStringLiteral("肝臓は正常。テスト表ｱ"), QStringLiteral("肝脏正常。"),
                                                QStringLiteral("肝臟正常。"), QStringLiteral("간은 정상"),
                                                QStringLiteral("Fígado normal, 肝."), QStringLiteral("エコー")}));
         const auto fonte = [&](const char *texto) {
             return formatoDo(*l.doc, QString::fromUtf8(texto)).fontFamilies().toStringList().value(0);
         };
         EXPECT_EQ(fonte("肝臓"), QStringLiteral("ＭＳ 明朝"));
         EXPECT_EQ(fonte("肝脏"), QStringLiteral("宋体"));
         EXPECT_EQ(fonte("肝臟"), QStringLiteral("新細明體"));
         EXPECT_EQ(fonte("간은"), QStringLiteral("굴림"));
     }},
    // A mail written from HTML: the text its RTF shows, with its bold and its non-breaking space;
    // neither its markup nor the title or the style sheet the HTML has.
    {"correio_de_html.rtf",
     [](const Leitura &l) {
         EXPECT_EQ(blocos(*l.doc), (QStringList{QStringLiteral("Prezado colega,"), QStringLiteral("Segue o laudo: fígado normal\u00A0e baço < 12 cm.")}));
         EXPECT_GE(formatoDo(*l.doc, QStringLiteral("fígado")).fontWeight(), QFont::Bold);
         EXPECT_LT(formatoDo(*l.doc, QStringLiteral("Segue")).fontWeight(), QFont::Bold);
     }},
    // ... and one whose writer put the whole HTML in the text both share: read as the HTML it is.
    {"correio_de_html_como_texto.rtf",
     [](const Leitura &l) {
         EXPECT_EQ(blocos(*l.doc),
                   (QStringList{QStringLiteral("Fígado de dimensões normais."), QStringLiteral("Baço < 12 cm.\u2028Sem outros achados…")}));
     }},
    {"secoes.rtf",
     [](const Leitura &l) {
         EXPECT_EQ(blocos(*l.doc), (QStringList{QStringLiteral("primeira"), QStringLiteral("segunda"), QStringLiteral("terceira")}));
         auto quebra = [&](int i) {
             return bool(l.doc->findBlockByNumber(i).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
         };
         EXPECT_FALSE(quebra(0));
         EXPECT_TRUE(quebra(1)) << "a new section starts a page";
         EXPECT_FALSE(quebra(2)) << "unless it says \\sbknone";
     }},
    {"listas_libreoffice.rtf",
     [](const Leitura &l) {
         // The labels are the lists' own, not text.
         EXPECT_EQ(blocos(*l.doc), (QStringList{QStringLiteral("Primeiro item"), QStringLiteral("Segundo item"),
                                                QStringLiteral("Passo um"), QStringLiteral("Subpasso"),
                                                QStringLiteral("Passo dois"), QStringLiteral("fim")}));
         const QTextList *marcadores = l.doc->findBlockByNumber(0).textList();
         ASSERT_NE(marcadores, nullptr);
         EXPECT_EQ(marcadores->format().style(), QTextListFormat::ListDisc);
         EXPECT_EQ(l.doc->findBlockByNumber(1).textList(), marcadores);
         const QTextList *numeros = l.doc->findBlockByNumber(2).textList();
         ASSERT_NE(numeros, nullptr);
         EXPECT_EQ(numeros->format().style(), QTextListFormat::ListDecimal);
         EXPECT_EQ(numeros->itemText(l.doc->findBlockByNumber(4)), QStringLiteral("2."));
         const QTextList *sub = l.doc->findBlockByNumber(3).textList();
         ASSERT_NE(sub, nullptr);
         EXPECT_EQ(sub->format().style(), QTextListFormat::ListLowerAlpha);
         EXPECT_EQ(sub->format().indent(), 2);
         EXPECT_EQ(l.doc->findBlockByNumber(5).textList(), nullptr);
     }},
    {"listas_antigas.rtf",
     [](const Leitura &l) {
         EXPECT_EQ(blocos(*l.doc), (QStringList{QStringLiteral("fígado"), QStringLiteral("bexiga"), QStringLiteral("primeiro"),
                                                QStringLiteral("segundo"), QStringLiteral("fim")}));
         ASSERT_NE(l.doc->findBlockByNumber(1).textList(), nullptr);
         EXPECT_EQ(l.doc->findBlockByNumber(1).textList()->format().style(), QTextListFormat::ListDisc);
         ASSERT_NE(l.doc->findBlockByNumber(3).textList(), nullptr);
         EXPECT_EQ(l.doc->findBlockByNumber(3).textList()->itemText(l.doc->findBlockByNumber(3)), QStringLiteral("2."));
         EXPECT_EQ(l.doc->findBlockByNumber(4).textList(), nullptr);
     }},
    {"listas_e_notas_libreoffice.rtf",
     [](const Leitura &l) {
         // LibreOffice names one list for both numbered lists: the second starts over at its
         // label "1.". "a)" keeps its parenthesis. The footnotes follow the body with their numbers.
         EXPECT_EQ(blocos(*l.doc),
                   (QStringList{QStringLiteral("Achados do exame1 principais."), QStringLiteral("Fígado normal"),
                                QStringLiteral("Baço normal"), QStringLiteral("Conclusão:"), QStringLiteral("Exame sem alterações"),
                                QStringLiteral("Controle em um ano"), QStringLiteral("Recomendações2:"), QStringLiteral("Hidratação"),
                                QStringLiteral("Jejum de oito horas"), QStringLiteral("1\tNota sobre o preparo do paciente."),
                                QStringLiteral("2\tSegunda nota.")}));
         QStringList rotulos;
         for (int i : {1, 2, 4, 5, 7, 8}) {
             const QTextBlock b = l.doc->findBlockByNumber(i);
             rotulos << (b.textList() ? b.textList()->itemText(b) : QStringLiteral("-"));
         }
         EXPECT_EQ(rotulos, (QStringList{"1.", "2.", "1.", "2.", "a)", "b)"}));
         EXPECT_NE(l.doc->findBlockByNumber(4).textList(), l.doc->findBlockByNumber(1).textList());
         EXPECT_EQ(formatoDo(*l.doc, QStringLiteral("1 principais")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
         EXPECT_EQ(formatoDo(*l.doc, QStringLiteral("2:")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
         EXPECT_EQ(l.doc->findBlockByNumber(9).textList(), nullptr) << "a note is no item of the list before it";
     }},
    {"tabulacao.rtf",
     [](const Leitura &l) {
         EXPECT_EQ(l.tabulacao, 709);
         EXPECT_DOUBLE_EQ(l.doc->defaultTextOption().tabStopDistance(), 709 / 15.0);
         const QList<QTextOption::Tab> tabs = l.doc->findBlockByNumber(0).blockFormat().tabPositions();
         ASSERT_EQ(tabs.size(), 2);
         EXPECT_DOUBLE_EQ(tabs[0].position, 2835 / 15.0);
         EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
         // A right stop a pixel in, where the layout still lays out what follows it on the line.
         EXPECT_DOUBLE_EQ(tabs[1].position, 8500 / 15.0 - FormatosExtras::kRecuoDaTabulacaoADireita);
         EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
     }},
    {"campos.rtf",
     [](const Leitura &l) {
         // Page fields stay fields; links keep their address; other fields keep their result.
         EXPECT_EQ(blocos(*l.doc), QStringList{QStringLiteral("Veja o laudo e 05/03/2026.")});
         const QTextCharFormat link = formatoDo(*l.doc, QStringLiteral("o laudo"));
         EXPECT_TRUE(link.isAnchor());
         EXPECT_EQ(link.anchorHref(), QStringLiteral("https://exemplo.com.br/laudo?a=1"));
         std::unique_ptr<QTextDocument> rodape = l.pagina.documentoDoRodape();
         EXPECT_EQ(rodape->toPlainText(), QStringLiteral("Página 1 de 1"));
         EXPECT_EQ(formatoDo(*rodape, QStringLiteral("1 de")).stringProperty(RtfComum::kPropriedadeCampo), QStringLiteral("PAGE"));
         EXPECT_EQ(formatoDo(*rodape, QStringLiteral("e 1")).property(RtfComum::kPropriedadeCampo), QVariant());
         EXPECT_EQ(l.pagina.documentoDoCabecalho()->toPlainText(), QStringLiteral("Clínica"));
     }},
    {"linha_libreoffice.rtf",
     [](const Leitura &l) {
         ASSERT_EQ(l.doc->blockCount(), 3);
         const QTextCharFormat f = l.doc->findBlockByNumber(1).begin().fragment().charFormat();
         EXPECT_TRUE(LinhaHorizontal::eh(f));
         EXPECT_EQ(LinhaHorizontal::cor(f), QColor(128, 128, 128));
     }},
    // clang-format on
};

class RtfFidelidadeTeste : public ::testing::TestWithParam<Linha>
{
};

} // namespace

TEST_P(RtfFidelidadeTeste, LidoComoOsOutrosLeitoresEIgualDepoisDeEscrito)
{
    QFile arquivo(arquivoDeTeste(QString::fromLatin1(GetParam().arquivo)));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << GetParam().arquivo;
    const Leitura primeira = ler(arquivo.readAll());
    GetParam().verificar(primeira);

    RtfWriter escritor;
    const QByteArray escrito = escritor.escrever(primeira.doc.get(), primeira.pagina);
    const Leitura segunda = ler(escrito);
    GetParam().verificar(segunda);
    EXPECT_EQ(descrever(*segunda.doc), descrever(*primeira.doc)) << escrito.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Linhas, RtfFidelidadeTeste, ::testing::ValuesIn(kLinhas), [](const auto &info) {
    QString nome = QString::fromLatin1(info.param.arquivo).section(u'.', 0, 0);
    nome.remove(u'_');
    return nome.toStdString();
});
