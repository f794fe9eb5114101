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

TFormConfigTireoide *FormConfigTireoide = nullptr;

namespace {

const EdicaoRotulada kConclusoes[] = {
    {"edtConclusaoPreferidaNormal", "Exame normal"},
    {"edtConfigConclusaoTireoidopatiaDifusa", "Tireoidopatia difusa"},
    {"edtConclusaoTireoidite", "Tireoidite"},
    {"edtConfigConclusaoTireoidectomia", "Tireoidectomia total"},
    {"edtConclusaoPreferidaHemitireoidectomia", "Tireoidectomia parcial"},
    {"edtConclusaoPreferidaCistoColoide", "Cisto colóide (único)"},
    {"edtConclusaoPreferidaCistosColoides", "Cistos colóides (mais de um)"},
    {"edtConclusaoPreferidaNoduloUnico", "Nódulo tireoidiano (único)"},
    {"edtConclusaoPreferidaMaisDeUmNodulo", "Nódulos tireoidianos (até 4 nódulos)"},
    {"edtConclusaoPreferidaTireoideMultinodular", "Tireóide com padrão multinodular"},
    {"edtConfigFraseDemaisAchadosNormais", "Frase para \"demais achados normais\""},
};

struct FamiliaNaJanela {
    FamiliaDePadroes familia;
    const char *titulo;
    const char *edicao;        // "tedPadraoCalcificacao": 0 the fixed item, 1.. the settings
    const char *primeiro;
    const char *botao;
};

const FamiliaNaJanela kFamilias[] = {
    {FamiliaDePadroes::Calcificacao, "Padrões de calcificação dos nódulos tireoideanos", "tedPadraoCalcificacao", "não citar",
     "btnRestaurarPadroesDeCalcificacao"},
    {FamiliaDePadroes::Composicao, "Padrões de composição dos nódulos tireoideanos", "tedPadraoComposicao", "sólido",
     "btnRestaurarPadroesDeComposicao"},
    {FamiliaDePadroes::Ecogenicidade, "Padrões de ecogenicidade dos nódulos tireoideanos", "tedPadraoEcogenicidade", "hipoecogênico",
     "btnRestaurarPadroesDeEcogenicidade"},
};

QString rotuloDoLimite(int posicao)
{
    return TGeradorDeLaudo::umaCasa(posicao / 10.0);
}

} // namespace

TFormConfigTireoide::TFormConfigTireoide(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(
          Descricao{QStringLiteral("TFormConfigTireoide"), QStringLiteral("Velmora - Configurações US da Tireóide/Cervical"),
                    QStringLiteral("Configurações US da Tireóide / Cervical"), QStringLiteral("TIREO"), &Secao_ConfiguracoesTireoide(),
                    QStringLiteral("TFormTireoide"), QStringLiteral("btGravarConfiguracoesGerais"), QStringLiteral("btResetarConfiguracoesGerais")},
          parent)
{
    auto *colunas = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    auto *direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    static_cast<QVBoxLayout *>(conteudo()->layout())->addLayout(colunas);
    const auto grupo = [](QVBoxLayout *coluna, const QString &titulo) {
        auto *g = new QGroupBox(titulo);
        coluna->addWidget(g);
        return g;
    };

    // Titles.
    QGroupBox *titulos = grupo(esquerda, QStringLiteral("Títulos"));
    auto *formTitulos = new QFormLayout(titulos);
    formTitulos->setRowWrapPolicy(QFormLayout::WrapAllRows);
    formTitulos->addRow(QStringLiteral("US da Tireóide com Punção Aspirativa"), edicao(titulos, QStringLiteral("edtTituloUSTireoideComPAAF")));
    formTitulos->addRow(caixa(titulos, QStringLiteral("cbIncluirTituloUSTireoide"), QStringLiteral("Incluir título")));
    formTitulos->addRow(QStringLiteral("US da Tireóide"), edicao(titulos, QStringLiteral("edtTituloUSTireoide")));
    formTitulos->addRow(QStringLiteral("US Cervical"), edicao(titulos, QStringLiteral("edtTituloUSCervical")));
    formTitulos->addRow(QStringLiteral("US de Glândulas Salivares"), edicao(titulos, QStringLiteral("edtTituloUSGlandulasSalivares")));

    QGroupBox *istmo = grupo(esquerda, QStringLiteral("Mensuração do istmo"));
    auto *colIstmo = new QVBoxLayout(istmo);
    QRadioButton *umaMedida = radio(istmo, QStringLiteral("rbTireoideIstmoUmaMedida"), QStringLiteral("Usar uma só medida (espessura)*"));
    QRadioButton *tresMedidas = radio(istmo, QStringLiteral("rbTireoideIstmoTresMedidas"), QStringLiteral("Usar três medidas"));
    QCheckBox *fixarVolume =
        caixa(istmo, QStringLiteral("chbFixarVolumeDoIstmoEm1ml"), QStringLiteral("* fixar o volume do istmo empiricamente em 1.0ml "));
    colIstmo->addWidget(umaMedida);
    colIstmo->addWidget(tresMedidas);
    colIstmo->addWidget(fixarVolume);
    for (QRadioButton *r : {umaMedida, tresMedidas})
        connect(r, &QRadioButton::toggled, this, [umaMedida, fixarVolume] { fixarVolume->setEnabled(umaMedida->isChecked()); });

    QGroupBox *formatacao = grupo(esquerda, QStringLiteral("Formatação"));
    auto *colFormatacao = new QVBoxLayout(formatacao);
    colFormatacao->addWidget(radio(formatacao, QStringLiteral("rbConfigGeraisSaltarLinhas"), QStringLiteral("saltar linhas entre parágrafos")));
    colFormatacao->addWidget(radio(formatacao, QStringLiteral("rbConfigGeraisNaoSaltarLinhas"), QStringLiteral("NÃO saltar linhas entre parágrafos")));

    QGroupBox *terminologia = grupo(esquerda, QStringLiteral("Terminologia preferida"));
    auto *linhaTerminologia = new QHBoxLayout(terminologia);
    for (const auto &[nome, texto] : std::initializer_list<std::pair<const char *, const char *>>{
             {"rbTerminologiaTiroide", "TIRÓIDE"}, {"rbTerminologiaTireoide", "TIREÓIDE"}, {"rbTerminologiaTireoideSemAcento", "TIREOIDE"},
             {"rbTerminologiaTiroideSemAcento", "TIROIDE"}})
        linhaTerminologia->addWidget(radio(terminologia, QLatin1String(nome), QString::fromUtf8(texto)));

    // The normal volume of each sex: two bars from 3,0 to 25,0 cm³, each with the value it stands at.
    const auto limites = [&](const QString &titulo, const QString &sexo, int minimoDoDesenho, int maximoDoDesenho, const QString &caixaNaoCitar) {
        QGroupBox *g = grupo(esquerda, titulo);
        auto *grade = new QGridLayout(g);
        Limites l;
        const auto trilha = [g](const QString &nome, int posicao) {
            auto *t = new QSlider(Qt::Horizontal, g);
            t->setObjectName(nome);
            t->setRange(30, 250);
            t->setValue(posicao);
            return t;
        };
        l.minimo = trilha(QStringLiteral("trbVolMinTireoide") + sexo, minimoDoDesenho);
        l.maximo = trilha(QStringLiteral("trbVolMaxTireoide") + sexo, maximoDoDesenho);
        l.rotuloMinimo = rotulo(g, rotuloDoLimite(minimoDoDesenho), QStringLiteral("lblVolMinTireoide") + sexo);
        l.rotuloMaximo = rotulo(g, rotuloDoLimite(maximoDoDesenho), QStringLiteral("lblVolMaxTireoide") + sexo);
        grade->addWidget(new QLabel(QStringLiteral("mínimo:"), g), 0, 0);
        grade->addWidget(l.minimo, 0, 1);
        grade->addWidget(l.rotuloMinimo, 0, 2);
        grade->addWidget(new QLabel(QStringLiteral("máximo:"), g), 1, 0);
        grade->addWidget(l.maximo, 1, 1);
        grade->addWidget(l.rotuloMaximo, 1, 2);
        grade->addWidget(caixa(g, caixaNaoCitar, QStringLiteral("não citar os limites normais")), 2, 0, 1, 3);
        return l;
    };
    masculino = limites(QStringLiteral("Volume normal para homens (cm³)"), QStringLiteral("Masc"), 83, 171,
                        QStringLiteral("chbNaoCitarValoresNormaisTireoide1"));
    feminino = limites(QStringLiteral("Volume normal para mulheres (cm³)"), QStringLiteral("Fem"), 48, 126,
                       QStringLiteral("chbNaoCitarValoresNormaisTireoide2"));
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

    QGroupBox *conclusoes = grupo(esquerda, QStringLiteral("Conclusão preferida para"));
    auto *formConclusoes = new QFormLayout(conclusoes);
    formConclusoes->setRowWrapPolicy(QFormLayout::WrapAllRows);
    adicionarEdicoes(formConclusoes, conclusoes, kConclusoes);
    esquerda->addStretch(1);

    QGroupBox *medidas = grupo(direita, QStringLiteral("Descrição das medidas"));
    auto *colMedidas = new QVBoxLayout(medidas);
    colMedidas->addWidget(radio(medidas, QStringLiteral("rbTireoideCitarIstmoAntes"), QStringLiteral("citar istmo ANTES dos lobos")));
    colMedidas->addWidget(radio(medidas, QStringLiteral("rbTireoideCitarIstmoDepois"), QStringLiteral("citar istmo APÓS os lobos")));
    colMedidas->addWidget(
        caixa(medidas, QStringLiteral("chbCitarVolumeDosLobosTireoidianos"), QStringLiteral("citar o volume dos lobos e istmo")));

    QGroupBox *ordem = grupo(direita, QStringLiteral("Ordem dos parágrafos no laudo (clique e arraste):"));
    auto *colOrdem = new QVBoxLayout(ordem);
    TListaDeParagrafos *lista = criarListaDeOrdem(ordem);
    lista->setMinimumHeight(150);
    colOrdem->addWidget(lista);

    const auto umaCaixa = [&](const QString &titulo, const QString &nome, const QString &texto) {
        QGroupBox *g = grupo(direita, titulo);
        auto *col = new QVBoxLayout(g);
        QCheckBox *c = caixa(g, nome, texto);
        col->addWidget(c);
        return c;
    };
    umaCaixa(QStringLiteral("Glândulas salivares"), QStringLiteral("chbCitarGlandulasSublinguais"), QStringLiteral("citar as glândulas sublinguais"));
    QCheckBox *n1 = umaCaixa(QStringLiteral("Nódulos tireoidianos"), QStringLiteral("chbReferirNodulosComN1"),
                             QStringLiteral("referir sempre como N1, N2, N3, etc"));
    connect(n1, &QCheckBox::clicked, this, [this] { Executa_Protegido([this] { chbReferirNodulosComN1Click(); }); });
    umaCaixa(QStringLiteral("Punção aspirativa com agulha fina (PAAF)"), QStringLiteral("chbSe_PAAF_ReferirSoNodulos"),
             QStringLiteral("referir só os nódulos se for laudo de PAAF"));

    // The pattern families: the fixed first item, the items the settings give and a restore button.
    for (const FamiliaNaJanela &f : kFamilias) {
        QGroupBox *g = grupo(direita, QString::fromUtf8(f.titulo));
        auto *col = new QVBoxLayout(g);
        QLineEdit *fixo = edicao(g, QLatin1String(f.edicao) + QLatin1Char('0'));
        fixo->setText(QString::fromUtf8(f.primeiro));
        fixo->setEnabled(false);
        col->addWidget(fixo);
        for (int i = 1; i <= Padroes_da_Familia(f.familia).size(); ++i)
            col->addWidget(edicao(g, QLatin1String(f.edicao) + QString::number(i)));
        auto *restaurar = new QPushButton(QStringLiteral("Restaurar valores originais"), g);
        restaurar->setObjectName(QLatin1String(f.botao));
        restaurar->setAutoDefault(false);
        col->addWidget(restaurar, 0, Qt::AlignLeft);
        const FamiliaDePadroes familia = f.familia;
        connect(restaurar, &QPushButton::clicked, this, [this, familia] { restaurarPadroes(familia); });
    }
    direita->addStretch(1);

    vincularSecao();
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
