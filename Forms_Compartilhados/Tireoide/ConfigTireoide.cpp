#include "ConfigTireoide.h"

#include "Dialogos.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <tuple>

TFormConfigTireoide *FormConfigTireoide = nullptr;

namespace {

struct FamiliaNaJanela {
    FamiliaDePadroes familia;
    const char *titulo;
    const char *edicao;        // "tedPadraoCalcificacao": 0 the fixed item, 1.. the settings
    const char *primeiro;
    const char *botao;
};

const FamiliaNaJanela kFamilias[] = {
    {.familia = FamiliaDePadroes::Calcificacao, .titulo = "Padrões de calcificação dos nódulos tireoideanos", .edicao = "tedPadraoCalcificacao",
     .primeiro = "não citar", .botao = "btnRestaurarPadroesDeCalcificacao"},
    {.familia = FamiliaDePadroes::Composicao, .titulo = "Padrões de composição dos nódulos tireoideanos", .edicao = "tedPadraoComposicao",
     .primeiro = "sólido", .botao = "btnRestaurarPadroesDeComposicao"},
    {.familia = FamiliaDePadroes::Ecogenicidade, .titulo = "Padrões de ecogenicidade dos nódulos tireoideanos", .edicao = "tedPadraoEcogenicidade",
     .primeiro = "hipoecogênico", .botao = "btnRestaurarPadroesDeEcogenicidade"},
};

QString rotuloDoLimite(int posicao)
{
    return TGeradorDeLaudo::umaCasa(posicao / 10.0);
}

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown; "+" names the
// controls this window makes itself (criarExtra).
const GrupoNaJanela kGrupos[] = {
    {"Titulos", "Títulos", C::Esquerda, A::Titulos,
     {"TituloUSTireoideComPAAF", "IncluirTituloUSTireoide", "TituloUSTireoide", "TituloUSCervical", "TituloUSGlandulasSalivares"}},
    {"Istmo", "Mensuração do istmo", C::Esquerda, A::Linhas, {"rbTireoideIstmoUmaMedida", "rbTireoideIstmoTresMedidas", "FixarVolumeDoIstmoEm1ml"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Terminologia", "Terminologia preferida", C::Esquerda, A::Linhas,
     {"rbTerminologiaTiroide rbTerminologiaTireoide rbTerminologiaTireoideSemAcento rbTerminologiaTiroideSemAcento"}},
    // The normal volume of each sex: two bars from 3,0 to 25,0 cm³, each with the value it stands at.
    {"LimitesMasculinos", "Volume normal para homens (cm³)", C::Esquerda, A::Linhas,
     {"VolMinTireoideMasc +lblVolMinTireoideMasc", "VolMaxTireoideMasc +lblVolMaxTireoideMasc", "CitarValoresNormaisTireoide"}},
    {"LimitesFemininos", "Volume normal para mulheres (cm³)", C::Esquerda, A::Linhas,
     {"VolMinTireoideFem +lblVolMinTireoideFem", "VolMaxTireoideFem +lblVolMaxTireoideFem", "+chbNaoCitarValoresNormaisTireoide2"}},
    {"Conclusoes", "Conclusão preferida para", C::Esquerda, A::Titulos,
     {"ConclusaoPreferidaNormal", "ConclusaoTireoidopatiaDifusa", "ConclusaoTireoidite", "ConclusaoTireoidectomia",
      "ConclusaoPreferidaHemitireoidectomia", "ConclusaoPreferidaCistoColoide", "ConclusaoPreferidaVariosCistosColoides",
      "ConclusaoPreferidaNoduloUnico", "ConclusaoPreferidaMaisDeUmNodulo", "ConclusaoPreferidaTireoideMultinodular",
      "FraseDemaisAchadosNormaisTireoide"}},
    {"Medidas", "Descrição das medidas", C::Direita, A::Linhas,
     {"rbTireoideCitarIstmoAntes", "rbTireoideCitarIstmoDepois", "CitarVolumeDosLobosTireoidianos"}},
    {"Ordem", "Ordem dos parágrafos no laudo (clique e arraste):", C::Direita, A::Linhas, {"Ordem_dos_Paragrafos_USCervical"}},
    {"Glandulas", "Glândulas salivares", C::Direita, A::Linhas, {"SempreCitarGlandulasSublinguais"}},
    {"Nodulos", "Nódulos tireoidianos", C::Direita, A::Linhas, {"ReferirNodulosComN1"}},
    {"PAAF", "Punção aspirativa com agulha fina (PAAF)", C::Direita, A::Linhas, {"Se_PAAF_Referir_so_os_nodulos"}},
    // The pattern families: the fixed first item, the items the settings give and a restore button.
    {"PadroesDeCalcificacao", "Padrões de calcificação dos nódulos tireoideanos", C::Direita, A::Titulos,
     {"+tedPadraoCalcificacao0", "PadraoDeCalcificacao1", "PadraoDeCalcificacao2", "PadraoDeCalcificacao3", "PadraoDeCalcificacao4",
      "PadraoDeCalcificacao5", "+btnRestaurarPadroesDeCalcificacao"}},
    {"PadroesDeComposicao", "Padrões de composição dos nódulos tireoideanos", C::Direita, A::Titulos,
     {"+tedPadraoComposicao0", "PadraoDeComposicao1", "PadraoDeComposicao2", "PadraoDeComposicao3", "PadraoDeComposicao4",
      "PadraoDeComposicao5", "PadraoDeComposicao6", "PadraoDeComposicao7", "+btnRestaurarPadroesDeComposicao"}},
    {"PadroesDeEcogenicidade", "Padrões de ecogenicidade dos nódulos tireoideanos", C::Direita, A::Titulos,
     {"+tedPadraoEcogenicidade0", "PadraoDeEcogenicidade1", "PadraoDeEcogenicidade2", "PadraoDeEcogenicidade3", "PadraoDeEcogenicidade4",
      "PadraoDeEcogenicidade5", "PadraoDeEcogenicidade6", "PadraoDeEcogenicidade7", "PadraoDeEcogenicidade8",
      "+btnRestaurarPadroesDeEcogenicidade"}},
};

} // namespace

TFormConfigTireoide::TFormConfigTireoide(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(
          Descricao{QStringLiteral("TFormConfigTireoide"), QStringLiteral("Velmora - Configurações US da Tireóide/Cervical"),
                    QStringLiteral("Configurações US da Tireóide / Cervical"), QStringLiteral("TIREO"), &Secao_ConfiguracoesTireoide(),
                    QStringLiteral("TFormTireoide"), QStringLiteral("btGravarConfiguracoesGerais"), QStringLiteral("btResetarConfiguracoesGerais")},
          parent)
{
    construirPelaTabela(kGrupos);

    // The bars stand where the window was drawn until the settings are shown.
    const auto limites = [this](const QString &sexo, int minimoDoDesenho, int maximoDoDesenho) {
        Limites l;
        l.minimo = findChild<QSlider *>(QStringLiteral("trbVolMinTireoide") + sexo);
        l.maximo = findChild<QSlider *>(QStringLiteral("trbVolMaxTireoide") + sexo);
        l.rotuloMinimo = findChild<QLabel *>(QStringLiteral("lblVolMinTireoide") + sexo);
        l.rotuloMaximo = findChild<QLabel *>(QStringLiteral("lblVolMaxTireoide") + sexo);
        for (auto [t, posicao, r] : {std::tuple{l.minimo, minimoDoDesenho, l.rotuloMinimo}, std::tuple{l.maximo, maximoDoDesenho, l.rotuloMaximo}}) {
            t->setRange(30, 250);
            t->setValue(posicao);
            r->setText(rotuloDoLimite(posicao));
        }
        return l;
    };
    masculino = limites(QStringLiteral("Masc"), 83, 171);
    feminino = limites(QStringLiteral("Fem"), 48, 126);
    for (Limites *l : {&masculino, &feminino}) {
        connect(l->minimo, &QSlider::valueChanged, this, [this, l] {
            if (!m_mostrandoValores)
                trbVolMinChange(*l);
        });
        connect(l->maximo, &QSlider::valueChanged, this, [this, l] {
            if (!m_mostrandoValores)
                trbVolMaxChange(*l);
        });
    }
    // The two "não citar" boxes are one setting.
    auto *naoCitar1 = findChild<QCheckBox *>(QStringLiteral("chbNaoCitarValoresNormaisTireoide1"));
    auto *naoCitar2 = findChild<QCheckBox *>(QStringLiteral("chbNaoCitarValoresNormaisTireoide2"));
    connect(naoCitar1, &QCheckBox::toggled, naoCitar2, &QCheckBox::setChecked);
    connect(naoCitar2, &QCheckBox::toggled, naoCitar1, &QCheckBox::setChecked);
    connect(naoCitar2, &QCheckBox::toggled, this, [this] { Configuracoes_foram_alteradas = true; });

    // "Fixar o volume" belongs to the single isthmus measure.
    auto *umaMedida = findChild<QRadioButton *>(QStringLiteral("rbTireoideIstmoUmaMedida"));
    auto *fixarVolume = findChild<QCheckBox *>(QStringLiteral("chbFixarVolumeDoIstmoEm1ml"));
    for (auto *r : {umaMedida, findChild<QRadioButton *>(QStringLiteral("rbTireoideIstmoTresMedidas"))})
        connect(r, &QRadioButton::toggled, this, [umaMedida, fixarVolume] { fixarVolume->setEnabled(umaMedida->isChecked()); });

    findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"))->setMinimumHeight(150);
    connect(findChild<QCheckBox *>(QStringLiteral("chbReferirNodulosComN1")), &QCheckBox::clicked, this,
            [this] { Executa_Protegido([this] { chbReferirNodulosComN1Click(); }); });
}

QWidget *TFormConfigTireoide::criarExtra(const QString &nome, QWidget *grupo)
{
    if (nome.startsWith(QLatin1String("lblVol")))
        return rotulo(grupo, QString(), nome);
    if (nome == QLatin1String("chbNaoCitarValoresNormaisTireoide2"))
        return caixa(grupo, nome, QStringLiteral("não citar os limites normais"));
    for (const FamiliaNaJanela &f : kFamilias) {
        if (nome == QLatin1String(f.edicao) + QLatin1Char('0')) {
            QLineEdit *fixo = edicao(grupo, nome);
            fixo->setText(QString::fromUtf8(f.primeiro));
            fixo->setEnabled(false);
            return fixo;
        }
        if (nome == QLatin1String(f.botao)) {
            auto *restaurar = new QPushButton(QStringLiteral("Restaurar valores originais"), grupo);
            restaurar->setObjectName(nome);
            restaurar->setAutoDefault(false);
            const FamiliaDePadroes familia = f.familia;
            connect(restaurar, &QPushButton::clicked, this, [this, familia] { restaurarPadroes(familia); });
            return restaurar;
        }
    }
    return TJanelaDeConfiguracoesDeExame::criarExtra(nome, grupo);
}

QLineEdit *TFormConfigTireoide::edicaoDePadrao(FamiliaDePadroes familia, int numero) const
{
    for (const FamiliaNaJanela &f : kFamilias)
        if (f.familia == familia)
            return findChild<QLineEdit *>(QLatin1String(f.edicao) + QString::number(numero));
    return nullptr;
}

void TFormConfigTireoide::restaurarPadroes(FamiliaDePadroes familia)
{
    const QList<QString *> globais = Padroes_da_Familia(familia);
    for (qsizetype i = 0; i < globais.size(); ++i)
        edicaoDePadrao(familia, int(i) + 1)->setText(Secao_ConfiguracoesTireoide().item(globais.at(i))->padraoTexto());
}

void TFormConfigTireoide::trbVolMaxChange(Limites &l)
{
    Configuracoes_foram_alteradas = true;
    if (l.maximo->value() > l.minimo->value())
        l.rotuloMaximo->setText(rotuloDoLimite(l.maximo->value()));
    else
        l.maximo->setValue(l.maximo->value() + 1);   // its own change tests again
}

void TFormConfigTireoide::trbVolMinChange(Limites &l)
{
    Configuracoes_foram_alteradas = true;
    if (l.minimo->value() < l.maximo->value())
        l.rotuloMinimo->setText(rotuloDoLimite(l.minimo->value()));
    else
        l.minimo->setValue(l.minimo->value() - 1);
}

void TFormConfigTireoide::aposMostrarValores()
{
    // Both bars of a sex stand at their stored limits before the rule that keeps them apart runs,
    // so opening the window never moves a limit that was stored apart.
    m_mostrandoValores = false;
    for (Limites *l : {&masculino, &feminino}) {
        if (l->maximo->value() <= l->minimo->value())
            trbVolMaxChange(*l);
        l->rotuloMinimo->setText(rotuloDoLimite(l->minimo->value()));
        l->rotuloMaximo->setText(rotuloDoLimite(l->maximo->value()));
    }
    auto *fixar = findChild<QCheckBox *>(QStringLiteral("chbFixarVolumeDoIstmoEm1ml"));
    fixar->setEnabled(findChild<QRadioButton *>(QStringLiteral("rbTireoideIstmoUmaMedida"))->isChecked());
}

void TFormConfigTireoide::chbReferirNodulosComN1Click()
{
    auto *caixaN1 = findChild<QCheckBox *>(QStringLiteral("chbReferirNodulosComN1"));
    if (!caixaN1->isChecked())
        return;
    const int resposta = Dialogos::MessageDlg(
        QStringLiteral("ATENÇÃO: \r\nAo usar esta opção procure assinalar os nódulos respeitando a ordem \"Lobo Direito => Lobo Esquerdo => Istmo\",\n\r"
                       "e sempre siga a sequência \"Nódulo 1\", \"Nódulo 2\", \"Nódulo 3\", etc (ou seja, não deixe nódulos não assinalados no meio)."),
        Dialogos::Tipo::Informacao, {Dialogos::mrOk, Dialogos::mrCancel}, Dialogos::mrOk);
    if (resposta == Dialogos::mrCancel)
        caixaN1->setChecked(false);
}
