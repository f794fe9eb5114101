#include "ConfigAbdome.h"

#include "Dialogos.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TFormConfigAbdome *FormConfigAbdome = nullptr;

namespace {

// Titles, in the window's order.
const EdicaoRotulada kTitulos[] = {
    {"edtTituloUSAbdomeSuperior", "US de Abdome Superior:"},
    {"edtTituloUSAbdomeTotal", "US de Abdome Total:"},
    {"edtTituloUSAbdomeTotalPelve", "US de Abdome Total e Pelve Feminina:"},
    {"edtTituloUSTransvaginal", "US de Pelve Feminina Transvaginal:"},
    {"edtTituloUSAbdomeTotalPelveTransvaginal", "US de Abdome Total e Pelve Feminina Transvaginal:"},
    {"edtTituloUSApUrinario", "US de Aparelho Urinário:"},
    {"edtTituloUSProstata", "US de Pelve Masculina:"},
    {"edtTituloUSApUrinarioPelve", "US de Aparelho Urinário e Pelve Feminina:"},
    {"edtTituloUSApUrinarioPelveTransvaginal", "US de Aparelho Urinário e Pelve Feminina Transvaginal:"},
    {"edtTituloUSApUrinarioProstata", "US de Aparelho Urinário e Pelve Masculina:"},
    {"edtTituloUSPelve", "US de Pelve Feminina Suprapúbico:"},
    {"edtTituloUSPelveTransvaginal", "US de Pelve Feminina Suprapúbico e Transvaginal:"},
    {"edtTituloUSAbdomeTotalProstata", "US de Abdome Total e Pelve Masculina:"},
    {"edtTituloUSDopplerDeArteriasRenais", "Doppler de Artérias Renais"},
    {"edtTituloUSProstataTransretal", "US de Próstata Transretal:"},
};

// Preferred conclusions, in the window's order.
const EdicaoRotulada kConclusoes[] = {
    {"edtConclusaoPreferidaNormal", "Exame normal"},
    {"edtConclusaoPreferidaEsteatose", "Esteatose hepática, grau não especificado"},
    {"edtConclusaoPreferidaEsteatoseDiscreta", "Esteatose hepática discreta"},
    {"edtConclusaoPreferidaEsteatoseModerada", "Esteatose hepática moderada"},
    {"edtConclusaoPreferidaEsteatoseAcentuada", "Esteatose hepática acentuada"},
    {"edtConclusaoPreferidaHepatopatiaCronicaIncipiente", "Hepatopatia crônica incipiente"},
    {"edtConclusaoPreferidaHepatopatiaCronica", "Hepatopatia crônica avançada"},
    {"edtConclusaoPreferidaHemangioma", "Hemangioma hepático"},
    {"edtConclusaoPreferidaMaisDeUmHemangioma", "Hemangiomas hepáticos"},
    {"edtConclusaoPreferidaCalcificacaoHepatica", "Calcificação hepática"},
    {"edtConclusaoPreferidaLitiaseVesicular", "Litíase vesicular"},
    {"edtConclusaoPreferidaColecistiteAguda", "Colecistite Aguda"},
    {"edtConclusaoPreferidaColesterolose", "Colesterolose vesicular"},
    {"edtConclusaoPreferidaVesicula_Vazia", "Vesícula biliar vazia"},
    {"edtConclusaoPreferidaColecistectomia", "Colecistectomia"},
    {"edtConclusaoPreferidaLitiaseRenal", "Litíase renal (não use plural, ex: cálculos renais)"},
    {"edtConclusaoPreferidaMicrocalculosRenais_X_CalcificacoesVasculares", "Microcálculos calicinais X calcificações vasculares renais"},
    {"edtConclusaoPreferidaApendicite", "Apendicite"},
    {"edtConclusaoPreferidaDiverticulite", "Diverticulite"},
    {"edtConclusaoPreferidaProstatectomiaParcial", "Prostatectomia parcial transuretral (R.T.U.)"},
    {"edtConclusaoPreferidaAumentoUterinoHomogeneo", "Aumento uterino homogêneo"},
    {"edtConclusaoPreferidaMiomaUnico", "Útero com mioma único"},
    {"edtConclusaoPreferidaVariosMiomas", "Útero com vários miomas"},
    {"edtConclusaoPreferidaMiometrioHeterogeneo", "Miométrio heterogêneo, sem nódulos definidos"},
    {"edtConclusaoPreferidaHisterectomia", "Histerectomia"},
    {"edtConclusaoPreferidaColecaoLiquidaIntraUterina", "Coleção líquida intrauterina"},
    {"edtConclusao_Preferida_Foliculo_Ovariano", "Folículo ovariano (unilateral, único)"},
    {"edtConclusao_Preferida_Foliculos_Ovariano", "Folículo ovariano (unilateral, mais de um)"},
    {"edtConclusao_Preferida_Foliculos_Ovarianos", "Folículos ovarianos (bilaterais)"},
    {"edtConclusao_Preferida_Cisto_Simples_Ovariano", "Cisto ovariano de aspecto simples (unilateral, único)"},
    {"edtConclusao_Preferida_Cistos_Simples_Ovariano", "Cisto ovariano de aspecto simples (unilateral, mais de um)"},
    {"edtConclusao_Preferida_Cistos_Simples_Ovarianos", "Cistos ovarianos de aspecto simples (bilaterais)"},
    {"edtConclusao_Preferida_Ovario_Multifolicular", "Ovário com padrão multifolicular (apresentação unilateral)"},
    {"edtConclusao_Preferida_Ovarios_Multifoliculares", "Ovários com padrão multifolicular"},
    {"edtConclusao_Preferida_Ovario_Polimicrocistico", "Ovário policístico (apresentação unilateral)"},
    {"edtConclusao_Preferida_Ovarios_Polimicrocisticos", "Ovários policísticos"},
    {"edtConfigAbdomeFraseDemaisAchadosNormais", "Frase para \"demais achados normais\""},
};

} // namespace

TFormConfigAbdome::TFormConfigAbdome(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigAbdome"), QStringLiteral("Velmora - Configurações US de Abdome/Pelve"),
                                              QStringLiteral("Configurações US de Abdome / Pelve"), QStringLiteral("ABDOM"),
                                              &Secao_ConfiguracoesAbdome(), QStringLiteral("TFormAbdome")},
                                    parent)
{
    auto *colunas = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    auto *direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    static_cast<QVBoxLayout *>(conteudo()->layout())->addLayout(colunas);

    auto grupo = [](QVBoxLayout *coluna, const QString &titulo) {
        auto *g = new QGroupBox(titulo);
        coluna->addWidget(g);
        return g;
    };

    // Formatting.
    QGroupBox *formatacao = grupo(esquerda, QStringLiteral("Formatação"));
    auto *colFormatacao = new QVBoxLayout(formatacao);
    colFormatacao->addWidget(radio(formatacao, QStringLiteral("rbConfigGeraisSaltarLinhas"), QStringLiteral("saltar linhas entre parágrafos")));
    colFormatacao->addWidget(radio(formatacao, QStringLiteral("rbConfigGeraisNaoSaltarLinhas"), QStringLiteral("NÃO saltar linhas entre parágrafos")));

    // Limits: a label, the edit and its unit.
    const auto limites = [](QGroupBox *g, std::initializer_list<EdicaoRotulada> linhas) {
        auto *form = new QFormLayout(g);
        for (const EdicaoRotulada &l : linhas) {
            QLineEdit *e = ::edicao(g, QLatin1String(l.nome));
            e->setMaximumWidth(60);
            auto *linha = new QHBoxLayout;
            linha->addWidget(e);
            linha->addWidget(new QLabel(QStringLiteral("cm³"), g));
            linha->addStretch(1);
            form->addRow(QString::fromUtf8(l.rotulo), linha);
        }
        return form;
    };
    QGroupBox *utero = grupo(esquerda, QStringLiteral("Vol. máximo normal do útero"));
    limites(utero, {{"edtVolMaxUteroIdadeFertil", "Idade fértil em geral:"},
                    {"edtVolMaxUteroGesta0", "Idade fértil Gesta 0:"},
                    {"edtVolMaxUteroGesta1_2", "Idade fértil Gesta 1-2:"},
                    {"edtVolMaxUteroGesta3", "Idade fértil Gesta 3:"},
                    {"edtVolMaxUteroGesta4", "Idade fértil Gesta 4>:"},
                    {"edtVolMaxUteroMenopausa", "Menopausa:"}})
        ->addRow(caixa(utero, QStringLiteral("chbNaoCitarValoresNormaisUtero"), QStringLiteral("não citar os limites normais")));

    QGroupBox *ovarios = grupo(esquerda, QStringLiteral("Vol. máximo normal dos ovários"));
    limites(ovarios, {{"edtVolMaxOvarioIdadeFertil", "Idade fértil:"}, {"edtVolMaxOvarioMenopausa", "Menopausa:"}})
        ->addRow(caixa(ovarios, QStringLiteral("chbNaoCitarValoresNormaisOvario"), QStringLiteral("não citar os limites normais")));

    QGroupBox *cistos = grupo(esquerda, QStringLiteral("Cistos ovarianos"));
    auto *colCistos = new QVBoxLayout(cistos);
    colCistos->addWidget(radio(cistos, QStringLiteral("rbCistosOvarioUmaMedida"), QStringLiteral("Usar uma só medida")));
    colCistos->addWidget(radio(cistos, QStringLiteral("rbCistosOvarioDuasMedidas"), QStringLiteral("Usar duas medidas")));

    QGroupBox *prostata = grupo(esquerda, QStringLiteral("Vol/Peso máximo da próstata"));
    auto *colProstata = new QVBoxLayout(prostata);
    auto *linhaProstata = new QHBoxLayout;
    QLineEdit *volProstata = ::edicao(prostata, QStringLiteral("edtVolMaxProstata"));
    volProstata->setMaximumWidth(60);
    linhaProstata->addWidget(new QLabel(QStringLiteral("normal até"), prostata));
    linhaProstata->addWidget(volProstata);
    linhaProstata->addWidget(radio(prostata, QStringLiteral("rbProstataEmCm3"), QStringLiteral("cm³")));
    linhaProstata->addWidget(radio(prostata, QStringLiteral("rbProstataEmGr"), QStringLiteral("g.")));
    linhaProstata->addStretch(1);
    colProstata->addLayout(linhaProstata);
    colProstata->addWidget(caixa(prostata, QStringLiteral("chbNaoUsarAumentoProstatico"), QStringLiteral("não usar \"Aumento Prostático\"")));
    colProstata->addWidget(caixa(prostata, QStringLiteral("chbNaoCitarValoresNormaisProstata"), QStringLiteral("não citar os limites normais")));
    colProstata->addWidget(caixa(prostata, QStringLiteral("chbSeProstataNormalConcluirComVolume"), QStringLiteral("se normal, concluir com vol/peso")));

    QGroupBox *endometrio = grupo(esquerda, QStringLiteral("Endométrio"));
    auto *colEndometrio = new QVBoxLayout(endometrio);
    colEndometrio->addWidget(caixa(endometrio, QStringLiteral("chbEndometrioSempreCitarEspessura"), QStringLiteral("sempre citar a espessura")));
    colEndometrio->addWidget(
        caixa(endometrio, QStringLiteral("chbEndometrioUsarMedidasSubmilimetricas"), QStringLiteral("usar medidas submilímétricas")));

    QGroupBox *miomas = grupo(esquerda, QStringLiteral("Nódulos miometriais"));
    auto *colMiomas = new QVBoxLayout(miomas);
    colMiomas->addWidget(radio(miomas, QStringLiteral("rbMiomasUmaMedida"), QStringLiteral("Usar uma só medida")));
    colMiomas->addWidget(radio(miomas, QStringLiteral("rbMiomasDuasMedidas"), QStringLiteral("Usar duas medidas")));
    colMiomas->addWidget(caixa(miomas, QStringLiteral("chbDescreverMiomasComoLista"), QStringLiteral("descrever os nódulos em uma lista")));

    QGroupBox *residuo = grupo(esquerda, QStringLiteral("Resíduo pós miccional"));
    auto *linhaResiduo = new QHBoxLayout(residuo);
    QLineEdit *volResiduo = ::edicao(residuo, QStringLiteral("edtVolMaxResiduo"));
    volResiduo->setMaximumWidth(60);
    linhaResiduo->addWidget(new QLabel(QStringLiteral("desprezível até"), residuo));
    linhaResiduo->addWidget(volResiduo);
    linhaResiduo->addWidget(new QLabel(QStringLiteral("cm³"), residuo));
    linhaResiduo->addStretch(1);

    auto *soltas = new QWidget;
    auto *colSoltas = new QVBoxLayout(soltas);
    for (const auto &[nome, texto] : std::initializer_list<std::pair<const char *, const char *>>{
             {"chbLembreteColecistectomia", "Ativar lembrete de colecistectomia"},
             {"chbLembreteEsplenectomia", "Ativar lembrete de esplenectomia"},
             {"chbConfigAbdomeNuncaCitarVolumeRenal", "Nunca citar volume renal"},
             {"chbCitarCanalVaginal", "Citar canal vaginal em exames transvaginais"},
             {"chbOcultarLimitacoesTecnicas", "Ocultar \"Limitações técnicas\""}})
        colSoltas->addWidget(caixa(soltas, QLatin1String(nome), QString::fromUtf8(texto)));
    esquerda->addWidget(soltas);

    QGroupBox *ordem = grupo(esquerda, QStringLiteral("Ordem dos parágrafos no laudo:"));
    auto *colOrdem = new QVBoxLayout(ordem);
    colOrdem->addWidget(new QLabel(QStringLiteral("clique e arraste"), ordem));
    lbOrdemDosParagrafos = criarListaDeOrdem(ordem);
    lbOrdemDosParagrafos->setMinimumHeight(300);
    colOrdem->addWidget(lbOrdemDosParagrafos);
    esquerda->addStretch(1);

    // Titles: each subtype name above its edit, so every name and title stays readable.
    QGroupBox *titulos = grupo(direita, QString());
    titulos->setObjectName(QStringLiteral("gbNomeDaFonte"));
    auto *formTitulos = new QFormLayout(titulos);
    formTitulos->setRowWrapPolicy(QFormLayout::WrapAllRows);
    formTitulos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    cbIncluirTituloUSAbdome = caixa(titulos, QStringLiteral("cbIncluirTituloUSAbdome"), QStringLiteral("Incluir títulos"));
    formTitulos->addRow(cbIncluirTituloUSAbdome);
    adicionarEdicoes(formTitulos, titulos, kTitulos);

    // Preferred conclusions.
    QGroupBox *conclusoes = grupo(direita, QStringLiteral("Conclusão preferida para"));
    auto *formConclusoes = new QFormLayout(conclusoes);
    formConclusoes->setRowWrapPolicy(QFormLayout::WrapAllRows);
    adicionarEdicoes(formConclusoes, conclusoes, kConclusoes);
    direita->addStretch(1);

    vincularSecao();
    definirValorDoReset(&FraseDemaisAchadosNormaisAbdome, QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método."));
}

QLineEdit *TFormConfigAbdome::edicao(const QString &nome) const
{
    return findChild<QLineEdit *>(nome);
}

bool TFormConfigAbdome::validar()
{
    const auto inteiros = [this](std::initializer_list<const char *> nomes) {
        for (const char *n : nomes) {
            const QString t = edicao(QLatin1String(n))->text().trimmed();
            if (t.isEmpty() || !StringContemApenasNumeros(t) || t.size() > 9)
                return false;
        }
        return true;
    };
    if (!inteiros({"edtVolMaxUteroIdadeFertil", "edtVolMaxUteroMenopausa", "edtVolMaxOvarioIdadeFertil", "edtVolMaxOvarioMenopausa",
                   "edtVolMaxUteroGesta4", "edtVolMaxUteroGesta0", "edtVolMaxUteroGesta1_2", "edtVolMaxUteroGesta3"})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher valores máximos para os volumes do útero e ovários."));
        return false;
    }
    if (!inteiros({"edtVolMaxProstata"})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor máximo para o volume da próstata."));
        return false;
    }
    if (!inteiros({"edtVolMaxResiduo"})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor para o resíduo pós miccional desprezível."));
        return false;
    }
    return true;
}
