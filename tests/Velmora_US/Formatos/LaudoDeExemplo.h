#pragma once
// A report RTF as the report pipeline builds it (header with the colour table inside the font
// table, title, body with "\TAB" paragraphs and bold runs, a borderless two-column table with its
// markers, conclusion heading, signature and hidden tags). Shared by the tests and the benchmark.

#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QString>

inline QString cabecalhoDoLaudo(const QString &fonte, const QString &fonteTitulo)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 ") + fonte
        + QStringLiteral(";}{\\f1\\fnil\\fprq2\\fcharset0 ") + fonteTitulo
        + QStringLiteral(";}{\\colortbl ;\\red0\\green0\\blue128;\\red0\\green0\\blue0;\\red192\\green0\\blue0;}}\\viewkind4\\uc1");
}

// `paragrafos` body paragraphs of about 250 characters each; 40 fill three A4 pages.
inline QString laudoDeExemplo(int paragrafos, bool numerarTabelas = true)
{
    QString r = cabecalhoDoLaudo(QStringLiteral("Calibri"), QStringLiteral("Arial"));
    r += QStringLiteral("\\pard\\f1\\fs28 \\qc\\par\\b\\cf1 ULTRASSONOGRAFIA DE ABDOME TOTAL\\b0\\cf0\\par");
    r += QStringLiteral("\\pard\\sl276\\f0\\fs22 \\qj\\cf2 Exame realizado com transdutor convexo multifrequencial.");
    for (int i = 1; i <= paragrafos; ++i)
        r += QStringLiteral("\\par\\TAB \\b Órgão %1:\\b0  fígado de dimensões normais, contornos regulares e ecotextura "
                            "homogênea. Vesícula biliar normodistendida, de paredes finas, sem cálculos. Pâncreas com "
                            "volume de 12,5 cm³ e ecogenicidade preservada; não há dilatação das vias biliares.")
                 .arg(i);
    r += Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(QStringLiteral("1980"), QStringLiteral("8482"), QStringLiteral("\\b Rim direito\\b0"),
                                                              QStringLiteral("10,2 x 4,5 cm"), true);
    r += Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(QStringLiteral("1980"), QStringLiteral("8482"), QStringLiteral("\\b Rim esquerdo\\b0"),
                                                              QStringLiteral("10,8 x 4,9 cm"), false);
    r += Finaliza_Tabela_em_RTF(QStringLiteral("276"));
    r += QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\TAB Exame dentro dos limites da normalidade.");
    r += QStringLiteral("\\par\\par\\qr\\par Dr(a).  \\b Fulano de Tal \\b0 \\par\\pard");
    r += QStringLiteral("\\v  #esteatose #colelitiase\\v0 }");
    if (numerarTabelas) {
        r.replace(QStringLiteral("tblstart#"), QStringLiteral("tblstart1"));
        r.replace(QStringLiteral("tblend#"), QStringLiteral("tblend1"));
    }
    return r;
}

// A report of `tabelas` measurement tables, each after a paragraph of its own, of eight columns of
// 3.1 cm: wider than the text of an A4 page, so that every one of them is narrowed to it when the
// report is opened. `comPagina`: the report names its page (A4 upright, margins of 2 cm), or none
// (it goes on the editor's).
inline QString laudoComTabelasLargas(int tabelas, bool comPagina = true)
{
    QString r = cabecalhoDoLaudo(QStringLiteral("Calibri"), QStringLiteral("Arial"));
    if (comPagina)
        r += QStringLiteral("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134");
    r += QStringLiteral("\\pard\\f0\\fs22 Medidas dos nódulos.\\par");
    QString linha = QStringLiteral("\\trowd");
    for (int c = 1; c <= 8; ++c)
        linha += QStringLiteral("\\cellx%1").arg(c * 1758);
    for (int i = 1; i <= tabelas; ++i) {
        r += QStringLiteral("\\pard Nódulo %1:\\par").arg(i);
        r += linha + QStringLiteral("\\pard\\intbl Estrutura\\cell Lado\\cell M1\\cell M2\\cell Volume\\cell Eco\\cell Método\\cell Obs.\\cell\\row");
        r += linha
            + QStringLiteral(
                  "\\pard\\intbl Nódulo %1\\cell direito\\cell 1,2 cm\\cell 0,8 cm\\cell 0,4 cm³\\cell hipoecoico\\cell Doppler\\cell sem fluxo\\cell\\row")
                  .arg(i);
    }
    r += QStringLiteral("\\pard Fim.\\par}");
    return r;
}
