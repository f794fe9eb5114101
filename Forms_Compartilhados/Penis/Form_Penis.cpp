/*
 * Builds the penis exam form, in which a chain of boxes decides which Doppler fields can be
 * edited. The velocity table is generated once as rows plus rules: the rows go into the Doppler
 * panel and the rules join the form's other interlocks. Building the rows binds each control to a
 * pointer in the structure behind m_laudo. Three boxes of the table take their ticks from the
 * settings, both at creation and on a reset. The calibre fields also get their own decimals and
 * limits when the unit changes.
 */
#include "Form_Penis.h"

#include "Form_Penis_Laudo.h"

#include "ConfigPenis.h"
#include "ConfigPenis_Secao.h"
#include "Moldura/TabelaDeControles.h"

#include <QCheckBox>
#include <QLayout>

#include <functional>
#include <utility>

using namespace Linhas;

namespace {

// The widths add up to a column of 116 + 52 + 34 + 12 = 214, which is given to the right artery's
// heading. The heading row and the field rows then both add a gap of 8, so the left heading stands
// over the left fields.
constexpr int kLarguraDoRotulo = 116;
constexpr int kLarguraDaUnidade = 34;
// Enters only the column sum and is not passed to the field builders, so it has to follow the
// width the fields really have, or the headings drift away from their columns.
constexpr int kLarguraDoCampo = 52;
// One side of the velocity table: caption, field and unit, with the layout's spacing.
constexpr int kLarguraDaColuna = kLarguraDoRotulo + kLarguraDoCampo + kLarguraDaUnidade + 12;

// The class name and the exam code are the same texts that the settings window gives in its own
// description; change them together.
TFormularioDeExame::Descricao descricaoDoPenis()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormPenis");
    d.codigoDoExame = QStringLiteral("PENIS");
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

using Arteria = TFormPenis::ControlesDoLaudo::Arteria;
// The field of a velocity-table row, built for one side under the side's name and bound to that
// side's pointer.
using CampoDaTabela = std::function<LinhaDeControle(const VinculoDeControle &)>;

// One row of the velocity table: the caption, the field and the unit of the right artery, then
// those of the left one; every name ends with the side's letter, and each side's field fills its
// member of that side's Arteria.
GrupoDeControles linhaDaTabela(TFormPenis::ControlesDoLaudo &c, TCampoNumerico *Arteria::*membro, const QString &nomeDoCampo,
                               const QString &rotuloDaLinha, const QString &nome, const QString &unidadeDaLinha, const CampoDaTabela &campo)
{
    // The pointer to member selects the same field in both arteries, so one call yields a whole
    // row. With the name "VelSistPre" the captions become lblVelSistPreD and lblVelSistPreE, and
    // the fields take the same two endings. Captions, fields and units start disabled, and the
    // rules enable them by these names.
    GrupoDeControles g;
    // The leading line break lets the rows be joined with sequencia() and still start on separate
    // lines.
    g.linhas = {linha()};
    const std::pair<Arteria *, QString> lados[] = {{&c.direita, QStringLiteral("D")}, {&c.esquerda, QStringLiteral("E")}};
    for (const auto &[arteria, lado] : lados) {
        g.linhas.push_back(rotulo(rotuloDaLinha, QStringLiteral("lbl") + nome + lado).com(kLarguraDoRotulo).desabilitada());
        g.linhas.push_back(campo(VinculoDeControle::chamado(arteria->*membro, nomeDoCampo + lado)).desabilitada());
        const QString nomeDaUnidade = QStringLiteral("lblUnidade") + nome + lado;
        // The test is for a null text, not an empty one: QString() puts a spacer of the unit's
        // width, while "" would make an empty label. The text "%unidade" asks for the label made
        // by unidade(), and other texts, such as "cm/s", are shown as written.
        if (!unidadeDaLinha.isNull())
            g.linhas.push_back((unidadeDaLinha == QLatin1String("%unidade") ? unidade(nomeDaUnidade) : rotulo(unidadeDaLinha, nomeDaUnidade))
                                   .com(kLarguraDaUnidade)
                                   .desabilitada());
        else
            g.linhas.push_back(espaco(kLarguraDaUnidade));
        // The gap belongs between the two sides, so only the right one adds it.
        if (arteria == &c.direita)
            g.linhas.push_back(espaco(8));
    }
    return g;
}

// The names of the controls of several groups, in their order.
QStringList nomesDosGrupos(const std::vector<GrupoDeControles> &grupos)
{
    QStringList r;
    for (const GrupoDeControles &g : grupos)
        r += g.nomes();
    return r;
}

// The velocity table of the Doppler panel, from its "exibir" box to the calibres, and the rules of
// its three boxes.
GrupoDeControles tabelaDeVelocidades(TFormPenis::ControlesDoLaudo &c)
{
    using C = RegraDeInterlock::Condicao;
    // The inner lambda keeps the bare character pointer and runs later, so the argument has to be
    // a string literal, which lives as long as the program.
    const auto velocidade = [](const char *texto) {
        return CampoDaTabela(
            [texto](const VinculoDeControle &v) { return numerico(v, QLatin1String(texto), 0).limites(0.0, 100.0).foraDaTrocaDeUnidade(); });
    };
    // The three bindings are kept in variables because both the rows and the rules below need
    // them, the rules for the names.
    const VinculoDeControle exibir = VELMORA_CONTROLE(c.chbExibirTabelaDeVelocidades);
    const VinculoDeControle citarIR = VELMORA_CONTROLE(c.chbCitarIR);
    const VinculoDeControle citarCalibres = VELMORA_CONTROLE(c.chbCitarCalibres);

    // The headings form a group of their own at the front of the velocity rows, so
    // nomesDosGrupos() includes their names and the "exibir" box switches them together with the
    // fields.
    GrupoDeControles arterias;
    arterias.linhas = {linha(), rotulo("Artéria cavernosa DIR", "lblArteriaCavernosaDir").com(kLarguraDaColuna).desabilitada(), espaco(8),
                       rotulo("Artéria cavernosa ESQ", "lblArteriaCavernosaEsq").desabilitada()};
    // clang-format off
    const std::vector<GrupoDeControles> velocidades = {
        arterias,
        linhaDaTabela(c, &Arteria::velSistPre, "nudPenisDopplerVelSistPre", "Vel.Sistólica pré:", "VelSistPre", "cm/s", velocidade("20")),
        linhaDaTabela(c, &Arteria::velSistPos, "nudPenisDopplerVelSistPos", "Vel.Sistólica pós:", "VelSistPos", "cm/s", velocidade("40")),
        linhaDaTabela(c, &Arteria::velDiastPos, "nudPenisDopplerVelDiastPos", "Vel.Diastólica pós:", "VelDiastPos", "cm/s", velocidade("20")),
        linhaDaTabela(c, &Arteria::aceleracao, "cbbPenisDopplerAceleracao", "Aceleração:", "Aceleracao", "m/s²", [](const VinculoDeControle &v) {
            // A numeric field in spite of its "cbb" name. It starts at 6,0 and stays out of the
            // unit change because an acceleration in m/s² does not depend on the exam's length
            // unit.
            return numerico(v, "6,0", 1).limites(2.5, 9.5).passoDe(0.1).foraDaTrocaDeUnidade();
        }),
    };
    // clang-format on
    const GrupoDeControles indices = linhaDaTabela(c, &Arteria::ri, "nudPenisDopplerRI", "I.R.:", "RI", QString(),
                                                   [](const VinculoDeControle &v) { return indice(v, "0,65").foraDaTrocaDeUnidade(); });
    // Unlike the rows above, these are lengths and are not excluded from the unit change;
    // ajustarExcecoesDeUnidade() sets their decimals for each unit.
    const std::vector<GrupoDeControles> calibres = {
        linhaDaTabela(c, &Arteria::calibrePre, "cbbPenisDopplerCalibrePre", "Calibre pré injeção:", "CalibrePre", "%unidade",
                      [](const VinculoDeControle &v) { return comprimento(v, 0.05); }),
        linhaDaTabela(c, &Arteria::calibrePos, "cbbPenisDopplerCalibrePos", "Calibre pós injeção:", "CalibrePos", "%unidade",
                      [](const VinculoDeControle &v) { return comprimento(v, 0.09); }),
    };

    GrupoDeControles g;
    // clang-format off
    g.linhas = {linha(), caixa(exibir, "Exibir Tabela de velocidades e índices").desabilitada(), sequencia(velocidades),
                linha(), caixa(citarIR, "Citar I.R.").desabilitada(), sequencia(indices.linhas),
                linha(), caixa(citarCalibres, "Citar calibres").desabilitada(), sequencia(calibres)};
    // The first rule switches the two "citar" boxes and then runs their rules, since their
    // condition asks for a box that is both ticked and enabled. With "exibir" ticked and "Citar
    // I.R." unticked, the velocities open and the indices stay closed. With "exibir" unticked,
    // both inner boxes are disabled, so their fields close even where a tick remains.
    g.regras = {
        {.nome = exibir.nome + "Click", .gatilho = exibir.nome, .condicao = C::MarcadaEHabilitada,
         .habilita = QStringList{citarCalibres.nome, citarIR.nome} + nomesDosGrupos(velocidades),
         .executa = {citarCalibres.nome + "Click", citarIR.nome + "Click"}},
        {.nome = citarCalibres.nome + "Click", .gatilho = citarCalibres.nome, .condicao = C::MarcadaEHabilitada,
         .habilita = nomesDosGrupos(calibres)},
        {.nome = citarIR.nome + "Click", .gatilho = citarIR.nome, .condicao = C::MarcadaEHabilitada, .habilita = indices.nomes()},
    };
    // clang-format on
    return g;
}

// clang-format off
const QStringList kControlesDaPlaca = {
    "cbbPenisAlbugineaPlacaCalcificacao", "nudPenisAlbugineaPlacaCalcificada1", "lblPlacaX", "nudPenisAlbugineaPlacaCalcificada2",
    "lblUnidadePlaca", "cbbPenisAlbugineaPlacaCalcificadaFace", "cbbPenisAlbugineaPlacaCalcificadaTerco", "lblDesvio",
    "cbbPenisAlbugineaPlacaCalcificadaDesvio"};
// clang-format on

const QString kNotaDoDoppler = QStringLiteral(
    "A avaliação dos parâmetros do\r\nDoppler é muitas vezes subjetiva\r\ne consiste em ato exclusivamente\r\nmédico, portanto os achados do\r\n"
    "Doppler não serão referidos\r\nautomaticamente na Conclusão.");

} // namespace

// Split once, on the first call, and kept for the rest of the run, so the returned reference stays
// valid. It holds the default order, not the order chosen in the settings.
const QStringList &TFormPenis::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USPenis().split(QLatin1Char('*'));
    return p;
}

TFormPenis::TFormPenis(QWidget *parent)
    : TFormularioDeExame(descricaoDoPenis(), parent)
    , m_laudo(std::make_unique<ControlesDoLaudo>())
{
    // The rows bind to pointers inside *m_laudo, so that structure has to exist already. The
    // panels and the rules share this one result, which keeps the names in the rules equal to
    // those of the controls built.
    const GrupoDeControles tabela = tabelaDeVelocidades(*m_laudo);
    construirPaineis(tabela);
    adicionarRegras(tabela);
    // Comes last, when the controls and their rules are all in place.
    FormCreate();
}

void TFormPenis::construirPaineis(const GrupoDeControles &tabela)
{
    ControlesDoLaudo &c = *m_laudo;
    // Adding the group to the column's layout makes the column its Qt parent, which deletes it;
    // the pointers returned here are not to be deleted.
    const auto grupoNaColuna = [this](const QString &nome, Lado lado) {
        auto *g = new TCategoryPanelGroup(nome, coluna(lado));
        coluna(lado)->layout()->addWidget(g);
        registrarSecao(g);
        return g;
    };

    // Left column: structures, calcifications, tunica albuginea.
    TCategoryPanelGroup *achados = grupoNaColuna(QStringLiteral("CategoryPanelGroup1"), Lado::Direito);
    painelDeLinhas(*achados, QStringLiteral("CategoryPanel1"), QStringLiteral("Estruturas descritas"),
                   {caixa(VELMORA_CONTROLE(c.chbPenisCitarPeleNormal), "citar pele normal").marcada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbPenisCitarCorpoEsponjosoNormal), "citar corpo esponjoso normal").marcada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbPenisCitarCorposCavernososNormais), "citar corpos cavernosos normais").marcada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbPenisCitarUretraNormal), "citar uretra normal").marcada()});
    painelDeLinhas(*achados, QStringLiteral("CategoryPanel2"), QStringLiteral("Calcificações arteriais"),
                   {radio(VELMORA_CONTROLE(c.rbPenisCalcificacoesArteraisAusentes), "ausentes").marcada(), linha(),
                    radio(VELMORA_CONTROLE(c.rbPenisCalcificacoesArteraisNormais), "presentes em quantidade habitual para faixa etária"), linha(),
                    radio(VELMORA_CONTROLE(c.rbPenisCalcificacoesArteraisAbundantes), "abundantes")});
    // "normal" starts ticked, so the nine controls of the plaque start disabled to agree with it.
    // They are the same nine listed in kControlesDaPlaca: a control added here but not there would
    // not follow the two radio buttons.
    painelDeLinhas(*achados, QStringLiteral("CategoryPanel3"), QStringLiteral("Túnica albugínea"),
                   {radio(VELMORA_CONTROLE(c.rbPenisAlbugineaNormal), "normal").marcada(), linha(),
                    radio(VELMORA_CONTROLE(c.rbPenisAlbugineaPlacaCalcificada), "placa medindo"),
                    comprimento(VELMORA_CONTROLE(c.nudPenisAlbugineaPlacaCalcificada1), 0.5).limites(0.0, 100.0).desabilitada(),
                    rotulo("x", "lblPlacaX").desabilitada(),
                    comprimento(VELMORA_CONTROLE(c.nudPenisAlbugineaPlacaCalcificada2), 0.5).limites(0.0, 100.0).desabilitada(),
                    unidade("lblUnidadePlaca").desabilitada(),
                    lista(VELMORA_CONTROLE(c.cbbPenisAlbugineaPlacaCalcificacao), "calcificada|não calcificada", 120).desabilitada(), linha(20),
                    lista(VELMORA_CONTROLE(c.cbbPenisAlbugineaPlacaCalcificadaFace),
                          "anterior|anterolateral esquerda|anterolateral direita|lateral esquerda|lateral direita", 165)
                        .desabilitada(),
                    lista(VELMORA_CONTROLE(c.cbbPenisAlbugineaPlacaCalcificadaTerco),
                          "no terço distal do pênis|no terço médio do pênis|no terço proximal do pênis", 185)
                        .itemInicial("no terço médio do pênis")
                        .desabilitada(),
                    linha(20), rotulo("desvio:", "lblDesvio").desabilitada(),
                    lista(VELMORA_CONTROLE(c.cbbPenisAlbugineaPlacaCalcificadaDesvio), "ausente|discreto|moderado|acentuado", 110).desabilitada()});

    // Right column: the Doppler chain.
    TCategoryPanelGroup *doppler = grupoNaColuna(QStringLiteral("CategoryPanelGroup2"), Lado::Esquerdo);
    // Only "Incluir Doppler" starts enabled. The erection box is ticked but disabled, which its
    // rule counts as off, so its list opens as soon as the Doppler is included. The group box
    // opened for the note is closed by fim(), which leaves the table's rows outside it.
    painelDeLinhas(*doppler, QStringLiteral("CategoryPanel4"), QStringLiteral("Doppler"),
                   {caixa(VELMORA_CONTROLE(c.chbPenisIncluirDoppler), "Incluir Doppler"), linha(),
                    rotulo("Dose de fármaco injetada:", "lblDoseDeFarmaco").desabilitada(),
                    numerico(VELMORA_CONTROLE(c.nudPenisDopplerDose), "20").limites(0.0, 100.0).foraDaTrocaDeUnidade().desabilitada(),
                    rotulo("mcg", "lblUnidadeDose").desabilitada(), linha(),
                    caixa(VELMORA_CONTROLE(c.chbPenisDopplerCitarErecao), "citar resposta erétil").marcada().desabilitada(),
                    lista(VELMORA_CONTROLE(c.cbbPenisDopplerErecao), "máxima|satisfatória|discreta|ausente", 110).desabilitada(), linha(),
                    Linhas::grupo("GroupBox79", QString()).desabilitada(), rotulo(kNotaDoDoppler, "Label59").desabilitada(), fim(),
                    sequencia(tabela.linhas)});
    // Works on the finished fields, so it has to follow the panel that creates them and fills
    // these pointers.
    for (const Arteria *a : {&c.direita, &c.esquerda})
        for (TCampoNumerico *calibre : {a->calibrePre, a->calibrePos})
            calibre->definirLimites(0.01, 100.0);
    // The boxes set by the settings: the reset leaves them to reiniciarFormulario().
    for (QCheckBox *caixa : {c.chbExibirTabelaDeVelocidades, c.chbCitarCalibres, c.chbCitarIR})
        manterNoReset(caixa);
    // The heights are adjusted once the panels of both groups have been added.
    achados->ajustarAltura();
    doppler->ajustarAltura();
}

// Each albuginea radio button has a rule for its ticked state only: one enables the plaque's
// controls, the other disables them. Unticking "Incluir Doppler" disables the table's box, whose
// own rule then reads as off and closes what depends on it. These rules clear no ticks, so
// including the Doppler again brings back the earlier choices.
void TFormPenis::adicionarRegras(const GrupoDeControles &tabela)
{
    using C = RegraDeInterlock::Condicao;
    // clang-format off
    QList<RegraDeInterlock> regras = {
        {.nome = "rbPenisAlbugineaPlacaCalcificadaClick", .gatilho = "rbPenisAlbugineaPlacaCalcificada",
         .seVerdadeira = {.habilita = kControlesDaPlaca}},
        {.nome = "rbPenisAlbugineaNormalClick", .gatilho = "rbPenisAlbugineaNormal", .seVerdadeira = {.desabilita = kControlesDaPlaca}},
        {.nome = "chbPenisIncluirDopplerClick", .gatilho = "chbPenisIncluirDoppler",
         .habilita = {"lblDoseDeFarmaco", "nudPenisDopplerDose", "lblUnidadeDose", "chbPenisDopplerCitarErecao",
                      "chbExibirTabelaDeVelocidades", "GroupBox79", "Label59"},
         .executa = {"chbPenisDopplerCitarErecaoClick", "chbExibirTabelaDeVelocidadesClick"}},
        {.nome = "chbPenisDopplerCitarErecaoClick", .gatilho = "chbPenisDopplerCitarErecao", .condicao = C::MarcadaEHabilitada,
         .habilita = {"cbbPenisDopplerErecao"}},
    };
    // clang-format on
    // The velocity table's three boxes come last.
    regras += tabela.regras;
    // Everything is added in one call because the Doppler rule runs
    // "chbExibirTabelaDeVelocidadesClick" by name, and that rule comes from the table. Its name is
    // built from the control's name, so renaming the box means changing the text in the Doppler
    // rule too.
    interlocks().adicionar(regras);
}

void TFormPenis::marcarCaixasDaTabelaPelasConfiguracoes()
{
    // The settings are worded as negatives and the boxes as positives, hence the inversion: "true"
    // unticks the box, and any other text, an empty one included, ticks it. The comparison is
    // case-sensitive, so "True" also ticks it.
    m_laudo->chbExibirTabelaDeVelocidades->setChecked(NaoExibirTabelaDopplerPeniano != QLatin1String("true"));
    m_laudo->chbCitarCalibres->setChecked(NaoCitarCalibreArtCavernosas != QLatin1String("true"));
    m_laudo->chbCitarIR->setChecked(NaoCitarIRArtCavernosas != QLatin1String("true"));
}

void TFormPenis::aoCriar()
{
    // Takes the settings globals as they stand at this moment and does not read the file itself.
    marcarCaixasDaTabelaPelasConfiguracoes();
    // The form is drawn with a dose of 25; the reset writes 20.
    m_laudo->nudPenisDopplerDose->setText(QStringLiteral("25"));
}

void TFormPenis::ajustarExcecoesDeUnidade(const QString &unidade)
{
    // The calibres keep a decimal in millimetres, and take two in centimetres.
    const bool cm = unidade == QLatin1String("cm");
    // For any unit other than these two, the decimals and limits stay as they are.
    if (!cm && unidade != QLatin1String("mm"))
        return;
    for (const Arteria *a : {&m_laudo->direita, &m_laudo->esquerda})
        for (TCampoNumerico *campo : {a->calibrePre, a->calibrePos}) {
            // Both choices resolve the same length, since 0.01 cm is 0.1 mm.
            if (cm)
                campo->definirDecimal(2, 0.01);
            else
                campo->definirDecimal(1, 0.1);
            // Set again: a change of decimals rounds the limits.
            campo->definirLimites(0.01, 100.0);
        }
}

void TFormPenis::reiniciarFormulario()
{
    // These three boxes were kept out of the general reset, so their ticks are restored here. The
    // globals are consulted again, so the boxes follow the current settings rather than those
    // present when the form was created.
    marcarCaixasDaTabelaPelasConfiguracoes();
}

void TFormPenis::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesPenis();
    // Reading comes first because the paragraph separator is taken from the section's settings; in
    // the other order the form would keep the separator of the previous values. The ticks of the
    // table's boxes are not touched here.
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormPenis::lblConfiguracoesClick()
{
    // Passes on to the static opener, so the form's label and the callers without an instance open
    // the window in the same way.
    ConfigPenisClick();
}

void TFormPenis::ConfigPenisClick()
{
    // Uses only the global window pointer and nothing of an exam form, so it also works when no
    // such form exists.
    Abre_Janela_de_Configuracoes(FormConfigPenis);
}
