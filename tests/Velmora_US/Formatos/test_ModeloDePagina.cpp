#include "AuxiliarRtf.h"
#include "ModeloDePagina.h"

#include <QPageSize>
#include <QTextDocument>
#include <gtest/gtest.h>

TEST(ModeloDePaginaTeste, PadraoEConversoes)
{
    const ModeloDePagina p;
    EXPECT_EQ(p.largura, 11906);
    EXPECT_EQ(p.altura, 16838);
    EXPECT_EQ(p.margemEsquerda, 1882);
    EXPECT_EQ(p.margemDireita, 1882);
    EXPECT_FALSE(p.paisagem);
    EXPECT_TRUE(p.cabecalho.isEmpty());
    EXPECT_EQ(p.larguraUtil(), 11906 - 2 * 1882);
    EXPECT_EQ(p.palavrasRtf(), QStringLiteral("\\paperw11906\\paperh16838\\margl1882\\margr1882\\margt1440\\margb1440"
                                              "\\headery720\\footery720"));

    // The editor's page settings are centimetres with a decimal comma; these are their defaults.
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(21), 11906);
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(29.7), 16838);
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(3.0), 1701);
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(2.5), 1417);
    EXPECT_EQ(ModeloDePagina::centimetrosParaTwips(1.25), 709);
    EXPECT_DOUBLE_EQ(ModeloDePagina::twipsParaCentimetros(1440), 2.54);
}

TEST(ModeloDePaginaTeste, LayoutParaImpressao)
{
    ModeloDePagina retrato;
    const QPageLayout a4 = retrato.layoutDePagina();
    EXPECT_EQ(a4.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(a4.orientation(), QPageLayout::Portrait);
    EXPECT_NEAR(a4.margins(QPageLayout::Point).left(), 94.1, 0.01);
    EXPECT_NEAR(a4.margins(QPageLayout::Point).top(), 72, 0.01);

    ModeloDePagina paisagem;
    paisagem.largura = 16838;
    paisagem.altura = 11906;
    paisagem.paisagem = true;
    const QPageLayout deitado = paisagem.layoutDePagina();
    EXPECT_EQ(deitado.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(deitado.orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(deitado.fullRect(QPageLayout::Point).width(), 842, 0.5);
    EXPECT_EQ(paisagem.larguraUtil(), 16838 - 2 * 1882);
}

TEST(ModeloDePaginaTeste, PalavrasDePaginaDoRtf)
{
    ModeloDePagina p;
    EXPECT_TRUE(p.aplicarPalavra(u"paperw", 12240));
    EXPECT_TRUE(p.aplicarPalavra(u"marglsxn", 800));
    EXPECT_TRUE(p.aplicarPalavra(u"margb", -5)) << "a page word, but its value is ignored";
    EXPECT_TRUE(p.aplicarPalavra(u"paperh", 0));
    EXPECT_TRUE(p.aplicarPalavra(u"margr", 99999999));
    EXPECT_TRUE(p.aplicarPalavra(u"landscape", 0));
    EXPECT_FALSE(p.aplicarPalavra(u"par", 1));
    EXPECT_EQ(p.largura, 12240);
    EXPECT_EQ(p.margemEsquerda, 800);
    EXPECT_EQ(p.margemInferior, 1440);
    EXPECT_EQ(p.altura, 16838);
    EXPECT_EQ(p.margemDireita, 1882);
    EXPECT_TRUE(p.paisagem);
    EXPECT_TRUE(p.documentoDoCabecalho()->isEmpty());
}
