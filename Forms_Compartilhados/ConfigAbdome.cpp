/*
 * Builds the settings window for abdominal and pelvic ultrasound and checks its numeric limits.
 * The constructor creates two columns of group boxes, gives each input an object name and binds it
 * to one global setting through the vincular calls. Titles and preferred conclusions are not
 * written out one by one but come from tables that pair an object name, a label and the address of
 * a setting. validar() later finds the limit fields again by object name, so the names used in the
 * constructor and in validar() must stay equal.
 */
#include "ConfigAbdome.h"

#include "Dialogos.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "SDIMAIN.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Null until something assigns it; the constructor does not register the new window here.
TFormConfigAbdome *FormConfigAbdome = nullptr;

namespace {

// One row of the titles group: the constructor turns each entry into a label with an edit beneath
// it and binds the edit to the setting.
struct EdicaoDeTitulo {
    // Object name of the edit, read as Latin-1, so it should stay plain ASCII.
    const char *nome;
    // Label shown to the user. It carries accents and is therefore converted with fromUtf8, unlike
    // the object name.
    const char *rotulo;
    // Address of the setting, not a copy and not owned. The edit is bound to the variable itself,
    // which must outlive the window.
    QString *global;
};

// The list is built at the first call and then shared. It stores addresses only, so a setting that
// changes later needs no rebuild. The order of the rows is the order on the screen.
const QList<EdicaoDeTitulo> &edicoesDeTitulo()
{
    static const QList<EdicaoDeTitulo> lista = {
        {"edtTituloUSAbdomeSuperior", "US de Abdome Superior:", &TituloUSAbdomeSuperior},
        {"edtTituloUSAbdomeTotal", "US de Abdome Total:", &TituloUSAbdomeTotal},
        {"edtTituloUSAbdomeTotalPelve", "US de Abdome Total e Pelve Feminina:", &TituloUSAbdomeTotalPelve},
        {"edtTituloUSTransvaginal", "US de Pelve Feminina Transvaginal:", &TituloUSTransvaginal},
        {"edtTituloUSAbdomeTotalPelveTransvaginal", "US de Abdome Total e Pelve Feminina Transvaginal:", &TituloUSAbdomeTotalPelveTransvaginal},
        {"edtTituloUSApUrinario", "US de Aparelho Urinário:", &TituloUSApUrinario},
        {"edtTituloUSProstata", "US de Pelve Masculina:", &TituloUSProstata},
        {"edtTituloUSApUrinarioPelve", "US de Aparelho Urinário e Pelve Feminina:", &TituloUSApUrinarioPelve},
        {"edtTituloUSApUrinarioPelveTransvaginal", "US de Aparelho Urinário e Pelve Feminina Transvaginal:", &TituloUSApUrinarioPelveTransvaginal},
        {"edtTituloUSApUrinarioProstata", "US de Aparelho Urinário e Pelve Masculina:", &TituloUSApUrinarioProstata},
        {"edtTituloUSPelve", "US de Pelve Feminina Suprapúbico:", &TituloUSPelve},
        {"edtTituloUSPelveTransvaginal", "US de Pelve Feminina Suprapúbico e Transvaginal:", &TituloUSPelveTransvaginal},
        {"edtTituloUSAbdomeTotalProstata", "US de Abdome Total e Pelve Masculina:", &TituloUSAbdomeTotalProstata},
        {"edtTituloUSDopplerDeArteriasRenais", "Doppler de Artérias Renais", &TituloUSDopplerDeArteriasRenais},
        {"edtTituloUSProstataTransretal", "US de Próstata Transretal:", &TituloUSProstataTransretal},
    };
    return lista;
}

// Has the same shape as the title rows, but its values are limits kept as text; validar() demands
// that they be whole numbers.
struct EdicaoDeLimite {
    const char *nome;
    const char *rotulo;
    QString *global;
};

} // namespace

// Shared table of preferred conclusions, built once at the first call. Object name and setting do
// not always follow the same pattern: "edtConclusaoPreferidaProstatectomiaParcial", for example,
// is bound to ConclusaoPreferidaProstatectomiaTransuretral. Neither can be derived from the other,
// so a new row must give both.
const QList<TFormConfigAbdome::EdicaoDeConclusao> &TFormConfigAbdome::Edicoes_de_Conclusao()
{
    static const QList<EdicaoDeConclusao> lista = {
        {"edtConclusaoPreferidaNormal", "Exame normal", &ConclusaoPreferidaNormalAbdome},
        {"edtConclusaoPreferidaEsteatose", "Esteatose hepática, grau não especificado", &ConclusaoPreferidaEsteatose},
        {"edtConclusaoPreferidaEsteatoseDiscreta", "Esteatose hepática discreta", &ConclusaoPreferidaEsteatoseDiscreta},
        {"edtConclusaoPreferidaEsteatoseModerada", "Esteatose hepática moderada", &ConclusaoPreferidaEsteatoseModerada},
        {"edtConclusaoPreferidaEsteatoseAcentuada", "Esteatose hepática acentuada", &ConclusaoPreferidaEsteatoseAcentuada},
        {"edtConclusaoPreferidaHepatopatiaCronicaIncipiente", "Hepatopatia crônica incipiente", &ConclusaoPreferidaHepatopatiaCronicaIncipiente},
        {"edtConclusaoPreferidaHepatopatiaCronica", "Hepatopatia crônica avançada", &ConclusaoPreferidaHepatopatiaCronica},
        {"edtConclusaoPreferidaHemangioma", "Hemangioma hepático", &ConclusaoPreferidaHemangioma},
        {"edtConclusaoPreferidaMaisDeUmHemangioma", "Hemangiomas hepáticos", &ConclusaoPreferidaMaisDeUmHemangioma},
        {"edtConclusaoPreferidaCalcificacaoHepatica", "Calcificação hepática", &ConclusaoPreferidaCalcificacaoHepatica},
        {"edtConclusaoPreferidaLitiaseVesicular", "Litíase vesicular", &ConclusaoPreferidaLitiaseVesicular},
        {"edtConclusaoPreferidaColecistiteAguda", "Colecistite Aguda", &ConclusaoPreferidaColecistiteAguda},
        {"edtConclusaoPreferidaColesterolose", "Colesterolose vesicular", &ConclusaoPreferidaColesterolose},
        {"edtConclusaoPreferidaVesicula_Vazia", "Vesícula biliar vazia", &ConclusaoPreferidaVesicula_Vazia},
        {"edtConclusaoPreferidaColecistectomia", "Colecistectomia", &ConclusaoPreferidaColecistectomia},
        {"edtConclusaoPreferidaLitiaseRenal", "Litíase renal (não use plural, ex: cálculos renais)", &ConclusaoPreferidaLitiaseRenal},
        {"edtConclusaoPreferidaMicrocalculosRenais_X_CalcificacoesVasculares", "Microcálculos calicinais X calcificações vasculares renais",
         &ConclusaoPreferidaMicrocalculosRenais_X_CalcificacoesVasculares},
        {"edtConclusaoPreferidaApendicite", "Apendicite", &ConclusaoPreferidaApendicite},
        {"edtConclusaoPreferidaDiverticulite", "Diverticulite", &ConclusaoPreferidaDiverticulite},
        {"edtConclusaoPreferidaProstatectomiaParcial", "Prostatectomia parcial transuretral (R.T.U.)", &ConclusaoPreferidaProstatectomiaTransuretral},
        {"edtConclusaoPreferidaAumentoUterinoHomogeneo", "Aumento uterino homogêneo", &ConclusaoPreferidaAumentoUterinoHomogeneo},
        {"edtConclusaoPreferidaMiomaUnico", "Útero com mioma único", &ConclusaoPreferidaMiomaUnico},
        {"edtConclusaoPreferidaVariosMiomas", "Útero com vários miomas", &ConclusaoPreferidaVariosMiomas},
        {"edtConclusaoPreferidaMiometrioHeterogeneo", "Miométrio heterogêneo, sem nódulos definidos", &ConclusaoPreferidaMiometrioHeterogeneo},
        {"edtConclusaoPreferidaHisterectomia", "Histerectomia", &ConclusaoPreferidaParaHisterectomia},
        {"edtConclusaoPreferidaColecaoLiquidaIntraUterina", "Coleção líquida intrauterina", &ConclusaoPreferidaColecaoLiquidaIntraUterina},
        {"edtConclusao_Preferida_Foliculo_Ovariano", "Folículo ovariano (unilateral, único)", &Conclusao_Preferida_Foliculo_Ovariano},
        {"edtConclusao_Preferida_Foliculos_Ovariano", "Folículo ovariano (unilateral, mais de um)", &Conclusao_Preferida_Foliculos_Ovariano},
        {"edtConclusao_Preferida_Foliculos_Ovarianos", "Folículos ovarianos (bilaterais)", &Conclusao_Preferida_Foliculos_Ovarianos},
        {"edtConclusao_Preferida_Cisto_Simples_Ovariano", "Cisto ovariano de aspecto simples (unilateral, único)",
         &Conclusao_Preferida_Cisto_Simples_Ovariano},
        {"edtConclusao_Preferida_Cistos_Simples_Ovariano", "Cisto ovariano de aspecto simples (unilateral, mais de um)",
         &Conclusao_Preferida_Cistos_Simples_Ovariano},
        {"edtConclusao_Preferida_Cistos_Simples_Ovarianos", "Cistos ovarianos de aspecto simples (bilaterais)",
         &Conclusao_Preferida_Cistos_Simples_Ovarianos},
        {"edtConclusao_Preferida_Ovario_Multifolicular", "Ovário com padrão multifolicular (apresentação unilateral)",
         &Conclusao_Preferida_Ovario_Multifolicular},
        {"edtConclusao_Preferida_Ovarios_Multifoliculares", "Ovários com padrão multifolicular", &Conclusao_Preferida_Ovarios_Multifoliculares},
        {"edtConclusao_Preferida_Ovario_Polimicrocistico", "Ovário policístico (apresentação unilateral)", &Conclusao_Preferida_Ovario_Polimicrocistico},
        {"edtConclusao_Preferida_Ovarios_Polimicrocisticos", "Ovários policísticos", &Conclusao_Preferida_Ovarios_Polimicrocisticos},
    };
    return lista;
}

// The base class receives the window's texts, its settings section and the address of a flag in
// the main form. Everything below only creates controls, places them and binds them.
TFormConfigAbdome::TFormConfigAbdome(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigAbdome"), QStringLiteral("Velmora - Configurações US de Abdome/Pelve"),
                                              QStringLiteral("Configurações US de Abdome / Pelve"), QStringLiteral("ABDOM"),
                                              &Secao_ConfiguracoesAbdome(), &TFormPrincipal::Configuracoes_US_Abdome_ja_foram_aplicadas},
                                    parent)
{
    auto *colunas = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    auto *direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    // The cast is unchecked: it relies on the content widget having a vertical box layout.
    // Attaching the columns now, before any group exists, means that every widget added later gets
    // its parent at once.
    static_cast<QVBoxLayout *>(conteudo()->layout())->addLayout(colunas);

    // The group box is created without a parent; adding it to a column that already belongs to the
    // window hands over the ownership.
    auto grupo = [](QVBoxLayout *coluna, const QString &titulo) {
        auto *g = new QGroupBox(titulo);
        coluna->addWidget(g);
        return g;
    };
    // Creates a named check box owned by its parent widget. It neither places nor binds it, so
    // each caller must still do both.
    auto caixa = [](QWidget *pai, const char *nome, const QString &texto) {
        auto *c = new QCheckBox(texto, pai);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    auto radio = [](QWidget *pai, const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, pai);
        r->setObjectName(QLatin1String(nome));
        return r;
    };
    // Inside the constructor this helper hides the class's method of the same name: here the name
    // creates an edit, in validar() it looks one up.
    auto edicao = [](QWidget *pai, const char *nome) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(QLatin1String(nome));
        return e;
    };

    // Formatting.
    QGroupBox *formatacao = grupo(esquerda, QStringLiteral("Formatação"));
    auto *colFormatacao = new QVBoxLayout(formatacao);
    // Radio buttons with the same parent exclude one another in Qt, so each pair needs a group box
    // of its own. Moving two pairs into one box would let only one of the four buttons be chosen.
    QRadioButton *saltar = radio(formatacao, "rbConfigGeraisSaltarLinhas", QStringLiteral("saltar linhas entre parágrafos"));
    QRadioButton *naoSaltar = radio(formatacao, "rbConfigGeraisNaoSaltarLinhas", QStringLiteral("NÃO saltar linhas entre parágrafos"));
    colFormatacao->addWidget(saltar);
    colFormatacao->addWidget(naoSaltar);
    // The two value texts follow the order of the two buttons: the first goes with skipping lines,
    // the second with not skipping them.
    vincularEscolha(saltar, naoSaltar, &SaltarLinhasAbdome, QStringLiteral("true"), QStringLiteral("false"));

    // Limits: a label, the edit and its unit.
    auto limites = [&](QGroupBox *g, const QList<EdicaoDeLimite> &linhas, const QString &unidade) {
        // Becomes the layout of the group box, so a group passed to this helper must not have a
        // layout yet.
        auto *form = new QFormLayout(g);
        for (const EdicaoDeLimite &l : linhas) {
            QLineEdit *e = edicao(g, l.nome);
            e->setMaximumWidth(60);
            auto *linha = new QHBoxLayout;
            linha->addWidget(e);
            // An empty unit leaves out the unit label; both calls below pass cm³.
            if (!unidade.isEmpty())
                linha->addWidget(new QLabel(unidade, g));
            // Takes up the free width, so the unit stays next to its narrow field.
            linha->addStretch(1);
            form->addRow(QString::fromUtf8(l.rotulo), linha);
            // Binding happens in the same loop as the creation, so a row added to the list needs
            // no further code here. It does need its name added in validar() if the value must be
            // checked.
            vincularTexto(e, l.global);
        }
        return form;
    };
    QGroupBox *utero = grupo(esquerda, QStringLiteral("Vol. máximo normal do útero"));
    // The helper returns its form layout so that the check box can be added as a last row under
    // the limits.
    QFormLayout *formUtero = limites(utero,
                                     {{"edtVolMaxUteroIdadeFertil", "Idade fértil em geral:", &VolMaxUteroIdadeFertil},
                                      {"edtVolMaxUteroGesta0", "Idade fértil Gesta 0:", &VolMaxUteroGesta0},
                                      {"edtVolMaxUteroGesta1_2", "Idade fértil Gesta 1-2:", &VolMaxUteroGesta1_2},
                                      {"edtVolMaxUteroGesta3", "Idade fértil Gesta 3:", &VolMaxUteroGesta3},
                                      {"edtVolMaxUteroGesta4", "Idade fértil Gesta 4>:", &VolMaxUteroGesta4},
                                      {"edtVolMaxUteroMenopausa", "Menopausa:", &VolMaxUteroMenopausa}},
                                     QStringLiteral("cm³"));
    QCheckBox *naoCitarUtero = caixa(utero, "chbNaoCitarValoresNormaisUtero", QStringLiteral("não citar os limites normais"));
    formUtero->addRow(naoCitarUtero);
    // The label is a negation while the setting says whether to cite, so the box is bound
    // inverted. The boxes for the ovaries and the prostate use the same mode.
    vincularCaixa(naoCitarUtero, &CitarValoresNormaisUtero, Marcacao::InvertidaSalvoSeVerdadeiro);

    QGroupBox *ovarios = grupo(esquerda, QStringLiteral("Vol. máximo normal dos ovários"));
    QFormLayout *formOvarios = limites(ovarios,
                                       {{"edtVolMaxOvarioIdadeFertil", "Idade fértil:", &VolMaxOvarioIdadeFertil},
                                        {"edtVolMaxOvarioMenopausa", "Menopausa:", &VolMaxOvarioMenopausa}},
                                       QStringLiteral("cm³"));
    QCheckBox *naoCitarOvario = caixa(ovarios, "chbNaoCitarValoresNormaisOvario", QStringLiteral("não citar os limites normais"));
    formOvarios->addRow(naoCitarOvario);
    // Has its own setting, so the limits of the ovaries can be left out while those of the uterus
    // are still cited.
    vincularCaixa(naoCitarOvario, &CitarValoresNormaisOvario, Marcacao::InvertidaSalvoSeVerdadeiro);

    QGroupBox *cistos = grupo(esquerda, QStringLiteral("Cistos ovarianos"));
    auto *colCistos = new QVBoxLayout(cistos);
    QRadioButton *cistoUma = radio(cistos, "rbCistosOvarioUmaMedida", QStringLiteral("Usar uma só medida"));
    QRadioButton *cistoDuas = radio(cistos, "rbCistosOvarioDuasMedidas", QStringLiteral("Usar duas medidas"));
    colCistos->addWidget(cistoUma);
    colCistos->addWidget(cistoDuas);
    // One setting covers both buttons: "true" stands for a single measurement, "false" for two.
    vincularEscolha(cistoUma, cistoDuas, &CistosOvarioUmaMedida, QStringLiteral("true"), QStringLiteral("false"));

    QGroupBox *prostata = grupo(esquerda, QStringLiteral("Vol/Peso máximo da próstata"));
    auto *colProstata = new QVBoxLayout(prostata);
    auto *linhaProstata = new QHBoxLayout;
    QLineEdit *volProstata = edicao(prostata, "edtVolMaxProstata");
    volProstata->setMaximumWidth(60);
    QRadioButton *cm3 = radio(prostata, "rbProstataEmCm3", QStringLiteral("cm³"));
    QRadioButton *gr = radio(prostata, "rbProstataEmGr", QStringLiteral("g."));
    linhaProstata->addWidget(new QLabel(QStringLiteral("normal até"), prostata));
    linhaProstata->addWidget(volProstata);
    linhaProstata->addWidget(cm3);
    linhaProstata->addWidget(gr);
    linhaProstata->addStretch(1);
    colProstata->addLayout(linhaProstata);
    vincularTexto(volProstata, &VolMaxProstata);
    // The stored texts are "cm3" and "g", not the labels "cm³" and "g." on the buttons. Code that
    // compares the setting must use the stored forms.
    vincularEscolha(cm3, gr, &UnidadeMedidaDaProstata, QStringLiteral("cm3"), QStringLiteral("g"));
    QCheckBox *naoAumento = caixa(prostata, "chbNaoUsarAumentoProstatico", QStringLiteral("não usar \"Aumento Prostático\""));
    QCheckBox *naoCitarProstata = caixa(prostata, "chbNaoCitarValoresNormaisProstata", QStringLiteral("não citar os limites normais"));
    QCheckBox *concluirVolume = caixa(prostata, "chbSeProstataNormalConcluirComVolume", QStringLiteral("se normal, concluir com vol/peso"));
    // Only places the boxes, in this order; the bindings follow one by one because their modes
    // differ.
    for (QCheckBox *c : {naoAumento, naoCitarProstata, concluirVolume})
        colProstata->addWidget(c);
    // Here label and setting are both worded as a negation, so no inversion is needed, in contrast
    // to the next box.
    vincularCaixa(naoAumento, &NaoUsarAumentoProstatico);
    vincularCaixa(naoCitarProstata, &CitarValoresNormaisProstata, Marcacao::InvertidaSalvoSeVerdadeiro);
    vincularCaixa(concluirVolume, &ProstataNormalConcluirComVolume);

    QGroupBox *endometrio = grupo(esquerda, QStringLiteral("Endométrio"));
    auto *colEndometrio = new QVBoxLayout(endometrio);
    QCheckBox *sempreEspessura = caixa(endometrio, "chbEndometrioSempreCitarEspessura", QStringLiteral("sempre citar a espessura"));
    QCheckBox *submilimetricas = caixa(endometrio, "chbEndometrioUsarMedidasSubmilimetricas", QStringLiteral("usar medidas submilímétricas"));
    colEndometrio->addWidget(sempreEspessura);
    colEndometrio->addWidget(submilimetricas);
    // Bound with another mode than the box below it, which takes the default one; the two calls
    // are not interchangeable.
    vincularCaixa(sempreEspessura, &EndometrioSempreCitarEspessura, Marcacao::SalvoSeFalso);
    vincularCaixa(submilimetricas, &EndometrioUsarMedidasSubmilimetricas);

    QGroupBox *miomas = grupo(esquerda, QStringLiteral("Nódulos miometriais"));
    auto *colMiomas = new QVBoxLayout(miomas);
    QRadioButton *miomaUma = radio(miomas, "rbMiomasUmaMedida", QStringLiteral("Usar uma só medida"));
    QRadioButton *miomaDuas = radio(miomas, "rbMiomasDuasMedidas", QStringLiteral("Usar duas medidas"));
    QCheckBox *lista = caixa(miomas, "chbDescreverMiomasComoLista", QStringLiteral("descrever os nódulos em uma lista"));
    colMiomas->addWidget(miomaUma);
    colMiomas->addWidget(miomaDuas);
    colMiomas->addWidget(lista);
    // Independent of the list option below: one or two measurements can be combined with either
    // way of describing the nodules.
    vincularEscolha(miomaUma, miomaDuas, &MiomasUmaMedida, QStringLiteral("true"), QStringLiteral("false"));
    vincularCaixa(lista, &DescreverMiomasComoLista);

    QGroupBox *residuo = grupo(esquerda, QStringLiteral("Resíduo pós miccional"));
    auto *linhaResiduo = new QHBoxLayout(residuo);
    QLineEdit *volResiduo = edicao(residuo, "edtVolMaxResiduo");
    volResiduo->setMaximumWidth(60);
    linhaResiduo->addWidget(new QLabel(QStringLiteral("desprezível até"), residuo));
    linhaResiduo->addWidget(volResiduo);
    linhaResiduo->addWidget(new QLabel(QStringLiteral("cm³"), residuo));
    linhaResiduo->addStretch(1);
    // The range is not limited by the edit itself; validar() refuses anything but a whole number.
    vincularTexto(volResiduo, &VolMaxResiduo);

    // A plain widget without frame or title holds the options that belong to no group. It has no
    // parent until it is added to the left column below.
    auto *soltas = new QWidget;
    auto *colSoltas = new QVBoxLayout(soltas);
    // The order matters twice: it is the order on the screen, and the bindings below pick the
    // boxes by index. An entry inserted in the middle shifts the later boxes to the wrong settings
    // unless the indexes are changed too.
    const std::pair<const char *, const char *> caixasSoltas[] = {
        {"chbLembreteColecistectomia", "Ativar lembrete de colecistectomia"},
        {"chbLembreteEsplenectomia", "Ativar lembrete de esplenectomia"},
        {"chbConfigAbdomeNuncaCitarVolumeRenal", "Nunca citar volume renal"},
        {"chbCitarCanalVaginal", "Citar canal vaginal em exames transvaginais"},
        {"chbOcultarLimitacoesTecnicas", "Ocultar \"Limitações técnicas\""},
    };
    QList<QCheckBox *> soltasCriadas;
    for (const auto &[nome, texto] : caixasSoltas) {
        // Keeps the pointer for the bindings that follow; the box itself is owned by the plain
        // widget.
        soltasCriadas.append(caixa(soltas, nome, QString::fromUtf8(texto)));
        colSoltas->addWidget(soltasCriadas.last());
    }
    esquerda->addWidget(soltas);
    vincularCaixa(soltasCriadas[0], &AtivarLembreteColecistectomia);
    vincularCaixa(soltasCriadas[1], &AtivarLembreteEsplenectomia);
    // Index 2 is "Nunca citar volume renal". The label denies what the setting affirms, so it is
    // inverted, but with a different mode from the boxes about normal limits; do not copy one over
    // the other.
    vincularCaixa(soltasCriadas[2], &Citar_Volume_Renal, Marcacao::InvertidaSeFalso);
    vincularCaixa(soltasCriadas[3], &CitarCanalVaginal);
    vincularCaixa(soltasCriadas[4], &OcultarLimitacoesTecnicas);

    QGroupBox *ordem = grupo(esquerda, QStringLiteral("Ordem dos parágrafos no laudo:"));
    auto *colOrdem = new QVBoxLayout(ordem);
    colOrdem->addWidget(new QLabel(QStringLiteral("clique e arraste"), ordem));
    // Kept in a member, unlike most controls here, which are reachable only by object name once
    // the constructor ends.
    lbOrdemDosParagrafos = criarListaDeOrdem(ordem);
    lbOrdemDosParagrafos->setMinimumHeight(300);
    colOrdem->addWidget(lbOrdemDosParagrafos);
    // Binds the sequence of the list's entries, not a single value, to the setting with the
    // paragraph order.
    vincularOrdem(lbOrdemDosParagrafos, &Ordem_dos_Paragrafos_USAbdome);
    // Must stay the last item of the column: the stretch takes the spare height and keeps the
    // groups together at the top.
    esquerda->addStretch(1);

    // Titles.
    QGroupBox *titulos = grupo(direita, QString());
    // Set by hand because the helper that creates groups assigns no object name.
    titulos->setObjectName(QStringLiteral("gbNomeDaFonte"));
    auto *formTitulos = new QFormLayout(titulos);
    // Each subtype name above its edit, so every name and title stays readable.
    formTitulos->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // Lets the edits use the full width of the column, which long titles need.
    formTitulos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    cbIncluirTituloUSAbdome = caixa(titulos, "cbIncluirTituloUSAbdome", QStringLiteral("Incluir títulos"));
    formTitulos->addRow(cbIncluirTituloUSAbdome);
    for (const EdicaoDeTitulo &t : edicoesDeTitulo()) {
        QLineEdit *e = edicao(titulos, t.nome);
        formTitulos->addRow(QString::fromUtf8(t.rotulo), e);
        // Titles have a binding of their own, apart from the one used for ordinary texts such as
        // the conclusions below.
        vincularTitulo(e, t.global);
    }
    // Called after the loop, when all the title edits have been created and bound.
    vincularCaixaDeTitulo(cbIncluirTituloUSAbdome, &IncluirTitulosUSAbdome);

    // Preferred conclusions.
    QGroupBox *conclusoes = grupo(direita, QStringLiteral("Conclusão preferida para"));
    auto *formConclusoes = new QFormLayout(conclusoes);
    formConclusoes->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // Reads the same table that the static method hands to other callers, so window and callers
    // share one list of names, labels and settings.
    for (const EdicaoDeConclusao &c : Edicoes_de_Conclusao()) {
        QLineEdit *e = edicao(conclusoes, c.nome);
        formConclusoes->addRow(QString::fromUtf8(c.rotulo), e);
        vincularTexto(e, c.global);
    }
    // This phrase is not in the conclusions table, so code that walks the table does not meet it.
    // It is created and bound separately, although it appears in the same group.
    QLineEdit *demais = edicao(conclusoes, "edtConfigAbdomeFraseDemaisAchadosNormais");
    formConclusoes->addRow(QStringLiteral("Frase para \"demais achados normais\""), demais);
    vincularTexto(demais, &FraseDemaisAchadosNormaisAbdome);
    // The only setting for which this constructor gives an explicit reset text.
    definirValorDoReset(&FraseDemaisAchadosNormaisAbdome, QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método."));
    direita->addStretch(1);
}

// Searches all levels below the window, which is needed because the edits sit inside group boxes.
// An unknown name gives null, and validar() uses the result without a test, so every name listed
// there must exist.
QLineEdit *TFormConfigAbdome::edicao(const QString &nome) const
{
    return findChild<QLineEdit *>(nome);
}

// Checks the groups in turn and stops at the first one that fails, so the user sees one message at
// a time. It changes no field and no setting.
bool TFormConfigAbdome::validar()
{
    // True only if every named field holds a whole number. It reports no field name; the caller's
    // message tells which group is meant.
    const auto inteiros = [this](std::initializer_list<const char *> nomes) {
        for (const char *n : nomes) {
            const QString t = edicao(QLatin1String(n))->text().trimmed();
            // Spaces around the number are tolerated for the check but stay in the field. Nine
            // digits is the maximum because 999999999 still fits a 32-bit integer, whereas ten
            // digits may exceed 2147483647. Zero passes.
            if (t.isEmpty() || !StringContemApenasNumeros(t) || t.size() > 9)
                return false;
        }
        return true;
    };
    // Repeats the object names from the two limit lists of the constructor, six for the uterus and
    // two for the ovaries. A name changed there must be changed here as well.
    if (!inteiros({"edtVolMaxUteroIdadeFertil", "edtVolMaxUteroMenopausa", "edtVolMaxOvarioIdadeFertil", "edtVolMaxOvarioMenopausa",
                   "edtVolMaxUteroGesta4", "edtVolMaxUteroGesta0", "edtVolMaxUteroGesta1_2", "edtVolMaxUteroGesta3"})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher valores máximos para os volumes do útero e ovários."));
        return false;
    }
    // Asked separately from the volumes above so that the message can name the prostate.
    if (!inteiros({"edtVolMaxProstata"})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor máximo para o volume da próstata."));
        return false;
    }
    // The last check. The titles, the conclusions and the paragraph order are not examined, so an
    // empty conclusion is accepted here.
    if (!inteiros({"edtVolMaxResiduo"})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor para o resíduo pós miccional desprezível."));
        return false;
    }
    return true;
}
