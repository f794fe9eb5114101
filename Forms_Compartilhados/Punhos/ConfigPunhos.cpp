#include "ConfigPunhos.h"

#include "Form_Punhos.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulo", "Título", C::Esquerda, A::Titulos, {"IncluirTituloUSPunhos", "TituloUSPunhos"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Expressao", "Expressão preferida:", C::Esquerda, A::Linhas, {"rbTendinopatia rbTendinite"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USPunhos"}},
    {"NervoMediano", "Área seccional máxima normal do nervo mediano (mm²)", C::Direita, A::Linhas,
     {"AreaMaxNervoMediano +edtAreaMaxNervoMediano", "CitarValoresNormaisNervoMediano"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaPunhoNormal", "FraseDemaisAchadosNormaisPunhos", "ConclusaoPreferidaCistoDorsalPunho",
      "ConclusaoPreferidaCistoVentralPunho", "ConclusaoPreferidaTunelDoCarpo", "USPunho_Concluir"}},
};

// The edits that "NÃO CONCLUIR O EXAME" turns off.
const char *const kConclusoes[] = {
    "edtConclusaoPreferidaExameNormal", "edtConfigFraseDemaisAchadosNormais", "edtConclusaoPreferidaCistoDorsalPunho",
    "edtConclusaoPreferidaCistoVentralPunho", "edtConclusaoPreferidaTunelDoCarpo",
};

// The range of the largest normal area, and the position of a stored value that is no whole number.
constexpr int kAreaMinima = 5;
constexpr int kAreaMaxima = 25;
constexpr int kAreaPadrao = 10;

} // namespace

TFormConfigPunhos::TFormConfigPunhos(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigPunhos"), QStringLiteral("Velmora - Configurações US do Punho"),
                                              QStringLiteral("Configurações US do Punho"), QStringLiteral("PUNHO"), &Secao_ConfiguracoesPunhos(),
                                              QStringLiteral("TFormPunhos")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(100);
    m_areaMaxima = findChild<QSlider *>(QStringLiteral("trbAreaMaxNervoMediano"));
    m_areaMaxima->setRange(kAreaMinima, kAreaMaxima);
    m_areaMaxima->setPageStep(1);
    connect(m_areaMaxima, &QSlider::valueChanged, this, [this] { Executa_Protegido([this] { trbAreaMaxNervoMedianoChange(); }); });
    m_naoConcluir = findChild<QCheckBox *>(QStringLiteral("chb_Nao_Concluir"));
    connect(m_naoConcluir, &QCheckBox::toggled, this, [this] { Executa_Protegido([this] { chb_Nao_ConcluirClick(); }); });
}

QWidget *TFormConfigPunhos::criarExtra(const QString &nome, QWidget *grupo)
{
    if (nome != QLatin1String("edtAreaMaxNervoMediano"))
        return TJanelaDeConfiguracoesDeExame::criarExtra(nome, grupo);
    // "valor:" and the read-only edit that shows where the bar stands.
    auto *valor = new QWidget(grupo);
    auto *linha = new QHBoxLayout(valor);
    linha->setContentsMargins(0, 0, 0, 0);
    m_valorDaArea = edicao(valor, nome);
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

void TFormConfigPunhos::chb_Nao_ConcluirClick()
{
    const bool concluir = !m_naoConcluir->isChecked();
    for (const char *nome : kConclusoes)
        findChild<QLineEdit *>(QLatin1String(nome))->setEnabled(concluir);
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
    chb_Nao_ConcluirClick();
    // Long conclusions are read from their beginning.
    for (const char *nome : kConclusoes)
        findChild<QLineEdit *>(QLatin1String(nome))->setCursorPosition(0);
}
