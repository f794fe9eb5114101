#include "ConfigPunhos.h"

#include "Form_Punhos.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulo", .titulo = "Título", .coluna = C::Esquerda, .arranjo = A::Titulos, .linhas = {{&IncluirTituloUSPunhos}, {&TituloUSPunhos}}},
    GrupoNaJanela::formatacao(&SaltarLinhasPunho),
    {.grupo = "Expressao", .titulo = "Expressão preferida:", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&ExpressaoPreferidaTendinopatia_Punho},
    }},
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USPunhos}),
    {.grupo = "NervoMediano", .titulo = "Área seccional máxima normal do nervo mediano (mm²)", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {&AreaMaxNervoMediano},
        {&CitarValoresNormaisNervoMediano},
    }},
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaPunhoNormal},
        {&FraseDemaisAchadosNormaisPunhos},
        {&ConclusaoPreferidaCistoDorsalPunho},
        {&ConclusaoPreferidaCistoVentralPunho},
        {&ConclusaoPreferidaTunelDoCarpo},
        {&USPunho_Concluir},
    }),
};
// clang-format on

// The range of the largest normal area, and the position of a stored value that is no whole number.
constexpr int kAreaMinima = 5;
constexpr int kAreaMaxima = 25;
constexpr int kAreaPadrao = 10;

} // namespace

TFormConfigPunhos::TFormConfigPunhos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigPunhos"),
                                              .titulo = QStringLiteral("Velmora - Configurações US do Punho"),
                                              .cabecalho = QStringLiteral("Configurações US do Punho"),
                                              .codigoDoExame = QStringLiteral("PUNHO"),
                                              .secao = &Secao_ConfiguracoesPunhos(),
                                              .classeDoFormulario = QStringLiteral("TFormPunhos")},
                                    parent)
{
    construirPelaTabela(kGrupos, {ExtraNaJanela::depoisDe(&AreaMaxNervoMediano, [this](QWidget *grupo) { return criarValorDaArea(grupo); })});
    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USPunhos)->setMinimumHeight(100);
    m_areaMaxima = controle<QSlider>(&AreaMaxNervoMediano);
    m_areaMaxima->setRange(kAreaMinima, kAreaMaxima);
    m_areaMaxima->setPageStep(1);
    connect(m_areaMaxima, &QSlider::valueChanged, this, [this] { Executa_Protegido([this] { trbAreaMaxNervoMedianoChange(); }); });
}

QWidget *TFormConfigPunhos::criarValorDaArea(QWidget *grupo)
{
    // "valor:" and the read-only edit that shows where the bar stands.
    auto *valor = new QWidget(grupo);
    auto *linha = new QHBoxLayout(valor);
    linha->setContentsMargins(0, 0, 0, 0);
    m_valorDaArea = edicao(valor, QStringLiteral("edtAreaMaxNervoMediano"));
    m_valorDaArea->setReadOnly(true);
    m_valorDaArea->setFixedWidth(40);
    QLabel *r = rotulo(valor, QStringLiteral("valor:"));
    r->setBuddy(m_valorDaArea);
    linha->addWidget(r);
    linha->addWidget(m_valorDaArea);
    return valor;
}

void TFormConfigPunhos::trbAreaMaxNervoMedianoChange()
{
    m_valorDaArea->setText(QString::number(m_areaMaxima->value()));
}

void TFormConfigPunhos::aposMostrarValores()
{
    // A stored area that is no whole number shows the default position (one out of range stands at
    // the nearer end); the form and the report cite the stored text as it is. A reset shows the
    // default position anyway.
    bool inteiro = false;
    AreaMaxNervoMediano.trimmed().toInt(&inteiro);
    if (!inteiro)
        m_areaMaxima->setValue(kAreaPadrao);
    trbAreaMaxNervoMedianoChange();
    // Long conclusions are read from their beginning.
    for (QLineEdit *conclusao : grupo(QStringLiteral("Conclusoes"))->findChildren<QLineEdit *>())
        conclusao->setCursorPosition(0);
}
