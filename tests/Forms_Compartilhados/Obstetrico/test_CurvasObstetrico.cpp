// The fetal growth charts: the reference lines against the published tables, the windows (series,
// axes, captions, the patient's point black and out of the legend), the form's chart buttons (the
// exam's age and its title suffix, the unit, the weight's thousands point, test mode, a measure past
// its limits named instead of a point), copy and print through their seams, and the weight chart
// put on a page of its own after a report.

#include "Comum/Configuracoes.h"
#include "Excecoes.h"
#include "JanelaModal.h"
#include "KitDeExame.h"
#include "Obstetrico/FormGraficoDeCurvaDeCA.h"
#include "Obstetrico/FormGraficoDeCurvaDeCC.h"
#include "Obstetrico/FormGraficoDeCurvaDeDBP.h"
#include "Obstetrico/FormGraficoDeCurvaDeFemur.h"
#include "Obstetrico/FormGraficoDeCurvaDePesoFetal.h"
#include "Obstetrico/Form_Obstetrico.h"
#include "DocxWriter.h"
#include "ModeloDePagina.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCheckBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QTextBlock>
#include <QTextEdit>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QValueAxis>

namespace {

// The tables as published, one week a line: the week, then each line's value in series order.
const char *const kPesoPublicado =
    "20 316 368.5 424|21 367 425 489|22 432 505 570|23 510 578 658|24 595 684.5 747|25 672.5 774.5 864.5|26 783 917.5 1048|"
    "27 902 1043.5 1189|28 1041.5 1170 1376.5|29 1200.5 1341.5 1550|30 1337 1512.5 1733|31 1518 1700 1975|32 1737 1908.5 2154|"
    "33 1856 2101.5 2343|34 2070 2288.5 2535|35 2256 2527 2829|36 2390 2755.5 3006|37 2583 2952.5 3307|38 2704 3127.5 3491|"
    "39 2816 3305 3772.5|40 2826 3334 3870|41 2844 3411 3823.5|42 2938 3385.5 3865.5";
const char *const kCCPublicada = "16 170 156 126 96 82|17 182 167 138 109 94|18 195 181 151 121 107|19 207 193 163 133 119|20 219 204 175 145 131|"
                                 "21 231 216 187 157 143|22 242 228 198 169 154|23 254 239 210 180 166|24 265 250 221 191 177|25 276 261 232 202 188|"
                                 "26 286 271 242 213 198|27 296 282 252 223 208|28 306 291 262 233 218|29 315 301 271 242 227|30 326 310 281 251 236|"
                                 "31 333 318 289 260 245|32 341 327 297 268 253|33 349 334 305 276 261|34 356 341 312 283 268|35 363 348 319 289 275|"
                                 "36 369 354 325 295 281|37 374 360 330 301 286|38 379 364 335 306 291|39 383 369 339 310 295|40 387 372 343 314 299|"
                                 "41 390 375 346 316 302|42 392 377 348 319 304";
// Means of DBP, CA and femur by week.
const char *const kMediasPublicadas =
    "12 17 46 7|13 21 60 11|14 25 73 14|15 29 86 17|16 32 99 20|17 36 112 24|18 39 125 27|19 43 137 30|20 46 150 33|"
    "21 50 162 35|22 53 174 38|23 56 185 41|24 59 197 44|25 62 208 46|26 65 219 49|27 68 230 51|28 71 240 54|29 73 251 56|"
    "30 76 261 58|31 78 271 60|32 81 281 62|33 83 291 64|34 85 300 66|35 87 309 68|36 89 318 70|37 90 327 72|38 92 336 74|"
    "39 93 344 75|40 94 353 77";

QList<QList<double>> tabela(const char *texto)
{
    QList<QList<double>> linhas;
    for (const QString &l : QString::fromLatin1(texto).split(QLatin1Char('|'))) {
        QList<double> numeros;
        for (const QString &n : l.split(QLatin1Char(' ')))
            numeros.append(n.toDouble());
        linhas.append(numeros);
    }
    return linhas;
}

QStringList nomes(const QList<SerieDeReferencia> &series)
{
    QStringList r;
    for (const SerieDeReferencia &s : series)
        r.append(s.nome);
    return r;
}

QList<QPointF> pontosDe(QAbstractSeries *s)
{
    return static_cast<QXYSeries *>(s)->points();
}

} // namespace

TEST(CurvasDeCrescimento, LinhasDeReferenciaIguaisAsTabelasPublicadas)
{
    using C = CurvaDeCrescimento;
    const auto conferir = [](C curva, const char *publicada, const QList<int> &colunas, double desvio) {
        const QList<SerieDeReferencia> series = CurvasDeCrescimento::referencias(curva);
        const QList<QList<double>> linhas = tabela(publicada);
        for (qsizetype s = 0; s < series.size(); ++s) {
            SCOPED_TRACE(series.at(s).nome.toStdString());
            ASSERT_EQ(series.at(s).pontos.size(), linhas.size());
            for (qsizetype i = 0; i < linhas.size(); ++i) {
                EXPECT_EQ(series.at(s).pontos.at(i).x(), linhas.at(i).at(0));
                // A mean line: ±2 SD around the published mean (series 0 above, 2 below).
                const double media = linhas.at(i).at(colunas.at(s));
                const double esperado = desvio == 0.0 ? media : media + (s == 0 ? 2.0 : s == 2 ? -2.0 : 0.0) * desvio;
                EXPECT_DOUBLE_EQ(series.at(s).pontos.at(i).y(), esperado) << "semana " << linhas.at(i).at(0);
            }
        }
    };
    conferir(C::PesoFetal, kPesoPublicado, {1, 2, 3}, 0.0);
    conferir(C::CC, kCCPublicada, {1, 2, 3, 4, 5}, 0.0);
    conferir(C::DBP, kMediasPublicadas, {1, 1, 1}, 3.0);
    conferir(C::CA, kMediasPublicadas, {2, 2, 2}, 13.4);
    conferir(C::Femur, kMediasPublicadas, {3, 3, 3}, 3.0);
    EXPECT_EQ(nomes(CurvasDeCrescimento::referencias(C::PesoFetal)), (QStringList{"p10", "p50", "p90"}));
    EXPECT_EQ(nomes(CurvasDeCrescimento::referencias(C::CC)), (QStringList{"+3DP", "+2DP", "média", "-2DP", "-3DP"}));
    for (C c : {C::DBP, C::CA, C::Femur})
        EXPECT_EQ(nomes(CurvasDeCrescimento::referencias(c)), (QStringList{"+2DP", "média", "-2DP"}));
    // CA at 40 weeks: 353 ± 26,8.
    EXPECT_DOUBLE_EQ(CurvasDeCrescimento::referencias(C::CA).at(0).pontos.last().y(), 379.8);
}

// Each window as drawn: captions, fixed axes, the lines in series order with the patient's point
// after them, black and out of the legend.
TEST(CurvasDeCrescimento, JanelasComoDesenhadas)
{
    struct Caso {
        std::function<TJanelaDeCurvaDeCrescimento *()> criar;
        const char *nome, *titulo, *grafico, *eixoY;
        double minimo, maximo;
        QStringList series;
    };
    // clang-format off
    const Caso casos[] = {
        {[] { return new TFormGraficoCurvaDePesoFetal; }, "FormGraficoCurvaDePesoFetal", "Velmora - Curva de peso fetal segundo a idade gestacional",
         "PESO FETAL ESPERADO PELA IDADE GESTACIONAL", "Peso fetal em gramas", 20, 42, {"p10", "p50", "p90", "peso"}},
        {[] { return new TFormGraficoCurvaDeCC; }, "FormGraficoCurvaDeCC", "Velmora - Curva de Circunferência Cefálica segundo a idade gestacional",
         "CIRCUNFERÊNCIA CEFÁLICA x IDADE GESTACIONAL", "Circunferência cefálica em mm", 15, 43, {"+3DP", "+2DP", "média", "-2DP", "-3DP", "CC"}},
        {[] { return new TFormGraficoCurvaDeDBP; }, "FormGraficoCurvaDeDBP", "Velmora - Curva de DBP segundo a idade gestacional",
         "DBP x IDADE GESTACIONAL", "Diâmetro biparietal em mm", 11, 41, {"+2DP", "média", "-2DP", "DBP"}},
        {[] { return new TFormGraficoCurvaDeCA; }, "FormGraficoCurvaDeCA", "Velmora - Curva de Circunferência Abdominal segundo a idade gestacional",
         "CIRCUNFERÊNCIA ABDOMINAL x IDADE GESTACIONAL", "Circunferência abdominal em mm", 11, 41, {"+2DP", "média", "-2DP", "CA"}},
        {[] { return new TFormGraficoCurvaDeFemur; }, "FormGraficoCurvaDeFemur", "Velmora - Curva de Comprimento Femoral segundo a idade gestacional",
         "FÊMUR x IDADE GESTACIONAL", "Comprimento femoral em mm", 11, 41, {"+2DP", "média", "-2DP", "FL"}},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<TJanelaDeCurvaDeCrescimento> j(c.criar());
        EXPECT_EQ(j->objectName(), QLatin1String(c.nome));
        EXPECT_EQ(j->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(j->titulo(), QString::fromUtf8(c.grafico));
        EXPECT_EQ(j->size(), QSize(704, 678));
        EXPECT_EQ(j->Chart1->size(), QSize(685, 609));
        EXPECT_EQ(j->btnCopiarGrafico->text(), QStringLiteral("Copiar"));
        EXPECT_EQ(j->btnImprimirGrafico->toolTip(), QStringLiteral("Imprime o gráfico."));
        EXPECT_FALSE(j->Label1->text().isEmpty());
        QStringList series;
        for (QAbstractSeries *s : j->grafico()->series())
            series.append(s->name());
        EXPECT_EQ(series, c.series);
        auto *x = static_cast<QValueAxis *>(j->grafico()->axes(Qt::Horizontal).first());
        auto *y = static_cast<QValueAxis *>(j->grafico()->axes(Qt::Vertical).first());
        EXPECT_EQ(x->titleText(), QStringLiteral("IG em semanas"));
        EXPECT_EQ(x->min(), c.minimo);
        EXPECT_EQ(x->max(), c.maximo);
        EXPECT_EQ(y->titleText(), QString::fromUtf8(c.eixoY));
        EXPECT_EQ(x->linePen().width(), 3);
        // Empty until shown; then the lines, and the vertical axis from 0 above the highest point.
        EXPECT_TRUE(pontosDe(j->grafico()->series().first()).isEmpty());
        // A point above every line: the axis reaches it.
        double maior = 0.0;
        for (const SerieDeReferencia &r : CurvasDeCrescimento::referencias(j->curva()))
            for (const QPointF &p : r.pontos)
                maior = std::max(maior, p.y());
        j->adicionarPontoDoPaciente(30.0, maior * 1.1);
        j->Povoa_grafico_com_dados();
        EXPECT_EQ(pontosDe(j->grafico()->series().first()), CurvasDeCrescimento::referencias(j->curva()).first().pontos);
        EXPECT_EQ(y->min(), 0.0);
        EXPECT_GE(y->max(), maior * 1.1);
        j->show();
        auto *ponto = qobject_cast<QScatterSeries *>(j->grafico()->series().last());
        ASSERT_NE(ponto, nullptr);
        EXPECT_EQ(ponto->color(), QColor(Qt::black));
        EXPECT_FALSE(j->grafico()->legend()->markers(ponto).first()->isVisible());
        EXPECT_TRUE(j->grafico()->legend()->markers(j->grafico()->series().first()).first()->isVisible());
        EXPECT_EQ(static_cast<QLineSeries *>(j->grafico()->series().first())->pen().width(), 2);
        // Where VELMORA_CAPTURAS names a folder, each window is also saved there as a picture.
        if (const QString pasta = qEnvironmentVariable("VELMORA_CAPTURAS"); !pasta.isEmpty()) {
            EXPECT_TRUE(j->grab().save(pasta + QLatin1Char('/') + QLatin1String(c.nome) + QStringLiteral(".png")));
        }
        j->hide();
    }
}

// Copy: three attempts, then the chart's message; print: the dialog, then the chart on the printer.
TEST(CurvasDeCrescimento, CopiarEImprimirPelasSuasPassagens)
{
    const auto copiaAnterior = TJanelaDeCurvaDeCrescimento::copiarParaAreaDeTransferencia;
    const auto dialogoAnterior = TJanelaDeCurvaDeCrescimento::dialogoDeImpressao;
    TFormGraficoCurvaDeCA j;
    j.Povoa_grafico_com_dados();
    int tentativas = 0;
    TJanelaDeCurvaDeCrescimento::copiarParaAreaDeTransferencia = [&](const QImage &figura) {
        EXPECT_EQ(figura.size(), QSize(685, 609));
        return ++tentativas == 3;
    };
    j.btnCopiarGraficoClick();
    EXPECT_EQ(tentativas, 3);
    tentativas = -10;
    try {
        j.btnCopiarGraficoClick();
        ADD_FAILURE() << "a cópia deveria falhar";
    } catch (const EVelmora &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Falha ao copiar gráfico de circunferência abdominal para o ClipBoard"));
    }
    EXPECT_EQ(tentativas, -7);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("grafico.pdf"));
    bool perguntou = false;
    TJanelaDeCurvaDeCrescimento::dialogoDeImpressao = [&](QPrinter &impressora, QWidget *) {
        perguntou = true;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        return true;
    };
    j.btnImprimirGraficoClick();
    EXPECT_TRUE(perguntou);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // Cancelled: nothing printed.
    TJanelaDeCurvaDeCrescimento::dialogoDeImpressao = [&](QPrinter &impressora, QWidget *) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pasta.filePath(QStringLiteral("cancelado.pdf")));
        return false;
    };
    j.btnImprimirGraficoClick();
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("cancelado.pdf"))));
    TJanelaDeCurvaDeCrescimento::copiarParaAreaDeTransferencia = copiaAnterior;
    TJanelaDeCurvaDeCrescimento::dialogoDeImpressao = dialogoAnterior;
}

class CurvasObstetricoTeste : public KitDeExame<TFormObstetrico>
{
protected:
    struct Aberta {
        QString titulo;
        QList<QPointF> ponto;
    };
    // Clicks a chart button and reads the window while it is open; empty when none opened.
    template <typename Janela> std::optional<Aberta> abrir(const char *botao, Janela *&global)
    {
        std::optional<Aberta> lida;
        const auto espera = quandoAbrirJanela<Janela>([&](Janela *janela) {
            EXPECT_EQ(janela, global);
            lida = Aberta{janela->titulo(), pontosDe(janela->grafico()->series().at(CurvasDeCrescimento::indiceDoPonto(janela->curva())))};
            EXPECT_FALSE(pontosDe(janela->grafico()->series().first()).isEmpty()); // filled when shown
            janela->done(0);
        });
        controle<QPushButton>(botao)->click();
        EXPECT_EQ(global, nullptr);
        return lida;
    }
};

TEST_F(CurvasObstetricoTeste, BotoesAbremACurvaComOPontoDoExame)
{
    // In test mode the buttons show nothing.
    EXPECT_FALSE(abrir("btCurvaDeCA", FormGraficoCurvaDeCA));
    Modo_de_Teste = false;
    // Millimetres: CA 198 at the age by biometry, the title unchanged.
    const float biometria = form->CalculaIdadeGestacionalPelaBiometria();
    std::optional<Aberta> a = abrir("btCurvaDeCA", FormGraficoCurvaDeCA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->titulo, QStringLiteral("CIRCUNFERÊNCIA ABDOMINAL x IDADE GESTACIONAL"));
    ASSERT_EQ(a->ponto.size(), 1);
    EXPECT_FLOAT_EQ(a->ponto.first().x(), biometria);
    EXPECT_EQ(a->ponto.first().y(), 198.0);
    // Centimetres: CA 19,8 still at 198 on the millimetre axis.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    aplicado = false;
    form->FormPaint();
    ajustar({{"nudObstCA", "19,8"}});
    a = abrir("btCurvaDeCA", FormGraficoCurvaDeCA);
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->ponto.first().y(), 198.0);
    // Age by the LMP, twin concept 2: both suffixes, on a DBP chart that starts again from its
    // drawn title.
    dialogos->responder(ID_SIM); // "De acordo?" of the LMP as the exam's age
    ajustar({{"rbObstIncluirDUM", "1"}, {"chbUsarDUMcomoIGDoExameAtual", "1"}, {"chbGemelar", "1"}});
    controle<QPushButton>("btnFeto1")->setChecked(false);
    controle<QPushButton>("btnFeto2")->setChecked(true);
    a = abrir("btCurvaDeDBP", FormGraficoCurvaDeDBP);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->titulo, QStringLiteral("DBP x IDADE GESTACIONAL COM BASE NA D.U.M.: CONCEPTO 2"));
    EXPECT_FLOAT_EQ(a->ponto.first().x(), form->CalculaIdadeGestacionalPelaDUM());
    a = abrir("btCurvaDeDBP", FormGraficoCurvaDeDBP);
    EXPECT_EQ(a->titulo, QStringLiteral("DBP x IDADE GESTACIONAL COM BASE NA D.U.M.: CONCEPTO 2"));
}

// A point is never drawn from a measure past its limits: the chart names the measure instead,
// whether the weight is computed from it (Shepard: DBP and CA) or the exam's age by biometry is; an
// age by the menstrual date needs no measure.
TEST_F(CurvasObstetricoTeste, MedidaForaDosLimitesNaoViraPonto)
{
    Modo_de_Teste = false;
    ajustar({{"nudObstDBP", "200"}});
    dialogos->limpar();
    EXPECT_FALSE(abrir("btCurvaDeCA", FormGraficoCurvaDeCA));
    EXPECT_FALSE(abrir("btCurvaDePesoFetal", FormGraficoCurvaDePesoFetal));
    const QString aviso =
        QStringLiteral("A medida \"200\" está vazia ou fora dos limites do campo (de 0 a 130). Corrija-a e abra a curva novamente.");
    EXPECT_EQ(dialogos->textos(), (QStringList{aviso, aviso}));
    dialogos->responder(ID_SIM); // "De acordo?" of the LMP as the exam's age
    ajustar({{"rbObstIncluirDUM", "1"}, {"chbUsarDUMcomoIGDoExameAtual", "1"}});
    const std::optional<Aberta> a = abrir("btCurvaDeCA", FormGraficoCurvaDeCA);
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->ponto.first().x(), form->CalculaIdadeGestacionalPelaDUM());
}

// The weight: a thousands point is dropped before the conversion; an age off the axis is plotted
// where it falls, nothing refused.
TEST_F(CurvasObstetricoTeste, PesoComPontoDeMilharEIdadeForaDoEixo)
{
    Modo_de_Teste = false;
    form->definirRelogio([] { return QDateTime(QDate(2026, 5, 1), QTime(10, 0)); });
    dialogos->responder(ID_SIM); // "De acordo?" of the LMP as the exam's age
    ajustar({{"rbObstIncluirDUM", "1"}, {"chbUsarDUMcomoIGDoExameAtual", "1"}, {"dtpDUMObstetrico", "06/02/2026"}}); // 12 weeks
    ajustar({{"nudObstPeso", "1.234,5"}});
    const float idade = form->CalculaIdadeGestacionalPelaDUM();
    EXPECT_NEAR(idade, 12.0, 0.15);
    const std::optional<Aberta> a = abrir("btCurvaDePesoFetal", FormGraficoCurvaDePesoFetal);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->ponto.size(), 1);
    EXPECT_FLOAT_EQ(a->ponto.first().x(), idade);
    EXPECT_EQ(a->ponto.first().y(), 1234.5);
    EXPECT_EQ(a->titulo, QStringLiteral("PESO FETAL ESPERADO PELA IDADE GESTACIONAL COM BASE NA D.U.M."));
}

// After a report: the weight chart on a page of its own at the end of the editor's document, the
// report before it untouched and the clipboard as it was; refused in HTML clipboard mode.
TEST_F(CurvasObstetricoTeste, CurvaDePesoNoFimDoLaudo)
{
    QTextEdit editor;
    const QString laudo = QStringLiteral("{\\rtf1\\ansi Laudo obst\\'e9trico.\\par Conclus\\'e3o.\\par}");
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(laudo, editor.document()));
    const QString textoAntes = editor.toPlainText();
    QGuiApplication::clipboard()->setText(QStringLiteral("do médico"));

    definirGerais({{Configuracoes::Chave::CopiarEmHTML, QStringLiteral("true")}});
    form->Insere_Curva_de_Peso_no_Laudo(&editor);
    ASSERT_FALSE(dialogos->textos().isEmpty());
    EXPECT_EQ(dialogos->textos().last(),
              (QStringLiteral("A opção \"Inserir curva de peso no final do laudo\" será ignorada porque é incompatível "
                              "com a opção \"Copiar o texto em formato HTML\" selecionada na janela de Configurações Gerais.")));
    EXPECT_EQ(editor.toPlainText(), textoAntes);

    definirGerais({{Configuracoes::Chave::CopiarEmHTML, QStringLiteral("false")}});
    form->Insere_Curva_de_Peso_no_Laudo(&editor);
    EXPECT_EQ(FormGraficoCurvaDePesoFetal, nullptr);
    EXPECT_TRUE(editor.toPlainText().startsWith(textoAntes));
    const QTextBlock ultimo = editor.document()->lastBlock();
    EXPECT_TRUE(ultimo.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(ultimo.text(), QString(QChar::ObjectReplacementCharacter));
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("do médico"));
    // The picture travels in the RTF, after a page break.
    RtfWriter escritor;
    const QByteArray rtf = escritor.escrever(editor.document());
    EXPECT_TRUE(rtf.contains("\\pagebb")) << rtf.left(400).constData();
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    EXPECT_LT(rtf.indexOf("Conclus"), rtf.indexOf("\\pngblip"));
    // Where VELMORA_PASTA_DO_LAUDO_COM_CURVA names a folder, the report is also saved there as RTF and
    // DOCX, to be opened in another word processor.
    if (const QString pasta = qEnvironmentVariable("VELMORA_PASTA_DO_LAUDO_COM_CURVA"); !pasta.isEmpty()) {
        EXPECT_TRUE(escritor.gravar(pasta + QStringLiteral("/laudo_com_curva.rtf"), editor.document(), ModeloDePagina()));
        DocxWriter docx;
        EXPECT_TRUE(docx.gravar(pasta + QStringLiteral("/laudo_com_curva.docx"), editor.document(), ModeloDePagina()));
    }
}
