/*
 * Builds the controls of three form sections, ties them together with interlocks and keeps three
 * figures up to date while measures are typed. Tables of rows create the controls and fill the
 * member pointers; the interlock rules then refer to the same controls by their object names, so a
 * name changed in a table must change in the rules too. Each section is registered with a pair of
 * methods, one for its report paragraph and one for its conclusion, and these read the state the
 * controls hold when a report is generated. The two bladder volumes are worked out from three
 * diameters each, but a number typed into the volume itself takes over and empties them.
 */
#include "Form_Abdome_AlcasBexigaProstata.h"

#include "AritmeticaClinica.h"
#include "Comum/Configuracoes.h"
#include "Form_Abdome.h"
#include "FormatoLocal.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace Linhas;

namespace {

// One bladder volume's row: "Não citar", three diameters ("nud<diametros>Medida1" to 3), "=", the
// volume in millilitres ("nudVol<nome>").
TabelaDeControles volumeVesical(const QString &nome, const QString &diametros, const QString &rotulo, const VinculoDeControle &caixa,
                                const VinculoDeControle &volume, TCampoNumerico *(&medidas)[3], double padraoCm, bool naoCitar)
{
    // The function is called as Linhas::caixa because the parameter of the same name hides it
    // here; the same goes for Linhas::rotulo below.
    LinhaDeControle naoCitarLinha = Linhas::caixa(caixa, QStringLiteral("Não citar"));
    if (naoCitar)
        naoCitarLinha.marcada();
    // Zero by zero by zero is no residue (MedidasDosAchados.h).
    const auto medida = [&](int i) {
        // The measures are numbered from 1 in the object names and from 0 in the array: for
        // "Residuo", medida(1) fills medidas[0] and names the control "nudResiduoMedida1". The
        // interlocks build the same names again to find these fields.
        return comprimento(VinculoDeControle::chamado(medidas[i - 1], "nud" + diametros + "Medida" + QString::number(i)), padraoCm, 42);
    };
    // clang-format off
    return {linha(), Linhas::rotulo(rotulo, "lbl" + nome), naoCitarLinha,
            linha(20), medida(1), Linhas::rotulo("x", "lblX" + nome + "1"),
            medida(2), Linhas::rotulo("x", "lblX" + nome + "2"),
            medida(3), unidade("lblUnidade" + nome), Linhas::rotulo("=", "lblIgual" + nome),
            numerico(volume, "0", 0, 56).limites(0.0, 1500.0).passoDe(2.0), Linhas::rotulo("ml", "lblMl" + nome)};
    // clang-format on
}

} // namespace

TAbdomeAlcasBexigaProstata::TAbdomeAlcasBexigaProstata(TFormAbdome &form)
    : TParteDoFormulario(form, QStringLiteral("AbdomeAlcasBexigaProstata"))
    , m_form(form)
{
    // The tables must come first. The member pointers have no initial value, and the rules step
    // passes several of them on (the volume fields, their diameters, the protrusion) to the
    // calculated figures and connections.
    construirTabelas();
    adicionarRegras();
    // Turns a member function into a callable that takes only the generator, by capturing this
    // object and the method pointer. It lets the three registrations below share one form.
    const auto metodo = [this](void (TAbdomeAlcasBexigaProstata::*m)(TGeradorDeLaudo &)) { return [this, m](TGeradorDeLaudo &g) { (this->*m)(g); }; };
    // Each section name must be the one given to construirSecao, with the paragraph method first
    // and the conclusion method second. The prostate pair depends on that order, since its
    // conclusion reads a volume that its paragraph computes.
    blocoDoLaudo(QStringLiteral("gbAlcasIntestinais"), metodo(&TAbdomeAlcasBexigaProstata::laudoAlcasIntestinais),
                 metodo(&TAbdomeAlcasBexigaProstata::conclusaoAlcasIntestinais));
    blocoDoLaudo(QStringLiteral("gbBexiga"), metodo(&TAbdomeAlcasBexigaProstata::laudoBexiga), metodo(&TAbdomeAlcasBexigaProstata::conclusaoBexiga));
    blocoDoLaudo(QStringLiteral("gbProstata"), metodo(&TAbdomeAlcasBexigaProstata::laudoProstata),
                 metodo(&TAbdomeAlcasBexigaProstata::conclusaoProstata));
}

// ---- Tables ---------------------------------------------------------------------------------------------

void TAbdomeAlcasBexigaProstata::construirTabelas()
{
    // clang-format off
    construirSecao(QStringLiteral("gbAlcasIntestinais"), {
        caixa(VELMORA_CONTROLE(chbApendicite), "apendicite"), rotulo("calibre:", "lblCalibreApendice"), comprimento(VELMORA_CONTROLE(nudCalibreApendice), 0.7),
        unidade("lblUnidadeCalibreApendice"), espaco(8), caixa(VELMORA_CONTROLE(chbApendiciteColecao), "coleção?"),
        linha(), caixa(VELMORA_CONTROLE(chbDiverticulite), "diverticulite"), lista(VELMORA_CONTROLE(cbDiverticuliteLocal), "sigmoide|cólon descendente", 150), espaco(8),
        caixa(VELMORA_CONTROLE(chbDiverticuliteColecao), "coleção?"),
    });

    // The normal wall starts selected, so the bladder paragraph has a sentence to write even when
    // nobody touches this section.
    construirSecao(QStringLiteral("gbBexiga"), {
        radio(VELMORA_CONTROLE(rbBexigaNormal), "normal").marcada(), espaco(12), radio(VELMORA_CONTROLE(rbBexigaTrabeculada), "trabeculada (de esforço)"), espaco(12),
        radio(VELMORA_CONTROLE(rbBexigaVazia), "repleção insuficiente"),
        linha(), caixa(VELMORA_CONTROLE(chbNaoCitarBexiga), "Não citar bexiga"),
    });
    // clang-format on

    TabelaDeControles prostata = {caixa(VELMORA_CONTROLE(chbProstataTransretal), "exame por via Transretal"), espaco(12),
                                  caixa(VELMORA_CONTROLE(chbNaoIncluirProstata), "Não citar próstata")};
    // The pre-void row starts with 8.0 cm diameters but with "Não citar" ticked, so it stays out
    // of the report until the physician unticks it. The rows are appended one by one to keep them
    // between the opening boxes and the rest of the prostate section.
    for (const LinhaDeControle &l :
         volumeVesical(QStringLiteral("PreMiccional"), QStringLiteral("VolPreMiccional"), QStringLiteral("Vol. pré-miccional:"),
                       VELMORA_CONTROLE(chbNaoIncluirVolumePreMiccional), VELMORA_CONTROLE(nudVolPreMiccional), nudVolPreMiccionalMedida, 8.0, true))
        prostata.push_back(l);
    // The residue starts the other way round: it is cited, with zero diameters. Their product is
    // zero, and the report words a zero residue as absent, so an untouched form states that there
    // is no residue.
    for (const LinhaDeControle &l :
         volumeVesical(QStringLiteral("Residuo"), QStringLiteral("Residuo"), QStringLiteral("Resíduo:"), VELMORA_CONTROLE(chbNaoIncluirResiduo),
                       VELMORA_CONTROLE(nudVolResiduo), nudResiduoMedida, 0.0, false))
        prostata.push_back(l);
    // clang-format off
    prostata.insert(prostata.end(), {
        linha(), caixa(VELMORA_CONTROLE(chbProstatectomiaRadical), "prostatectomia radical"), espaco(12),
        caixa(VELMORA_CONTROLE(chbSinaisDeRTU), "ressecção transuretral da próstata (R.T.U.)"),
        linha(), rotulo("contornos", "lblContornos"),
        lista(VELMORA_CONTROLE(cbProstataContornos), "regulares|lobulados|lobulados, determinando elevação do assoalho vesical", 300),
        linha(), rotulo("medidas:", "lblMedidasProstata"), comprimento(VELMORA_CONTROLE(nudProstata1), 4.0), rotulo("x", "lblXProstata1"),
        comprimento(VELMORA_CONTROLE(nudProstata2), 4.0), rotulo("x", "lblXProstata2"), comprimento(VELMORA_CONTROLE(nudProstata3), 4.0), unidade("lblUnidadeProstata"),
        linha(), caixa(VELMORA_CONTROLE(chbCitarProtrusaoProstaticaIntravesical), "citar protrusão prostática intravesical:"),
        comprimento(VELMORA_CONTROLE(nudProtrusaoProstaticaIV), 0.4).limites(0.0, 60.0), unidade("lblUnidadeProtrusao"), caixa(VELMORA_CONTROLE(chbCitarGrauPPI), "grau I"),
        linha(), caixa(VELMORA_CONTROLE(chbNoduloNaProstata), "nódulo na zona periférica"),
        lista(VELMORA_CONTROLE(cbNoduloNaProstataEcogenicidade), "hiperecogênico|hipoecogênico", 120).itemInicial("hipoecogênico"),
        linha(20), rotulo("com", "lblComNodulo"), comprimento(VELMORA_CONTROLE(nudNoduloNaProstata1), 1.0, 44), rotulo("x", "lblXNodulo1"),
        comprimento(VELMORA_CONTROLE(nudNoduloNaProstata2), 1.0, 44), rotulo("x", "lblXNodulo2"), comprimento(VELMORA_CONTROLE(nudNoduloNaProstata3), 1.0, 44),
        unidade("Label641", ","),
        linha(20), rotulo("situado", "lblSituadoNodulo"),
        listaSemTeclado(VELMORA_CONTROLE(cbNoduloNaProstataLocal),
                        "na base à direita|na base à esquerda|na base, mediano|no terço médio à direita|no terço médio à esquerda|"
                        "no terço médio, mediano|no ápice à direita|no ápice à esquerda|no ápice, mediano",
                        180)
            .itemInicial("no terço médio à direita"),
        linha(), caixa(VELMORA_CONTROLE(chbProstataBiopsia), "realizada biópsia com"), lista(VELMORA_CONTROLE(cbProstataBiopsiaNumeroDeFragmentos), "6|12|18|24", 60).itemInicial("12"),
        rotulo("fragmentos", "lblFragmentos"),
    });
    // clang-format on
    construirSecao(QStringLiteral("gbProstata"), prostata);
}

// ---- Interlocks -------------------------------------------------------------------------------------------

void TAbdomeAlcasBexigaProstata::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    // Lists the nine controls to grey out when a volume is not cited, using the names
    // volumeVesical gave them. The row's label and its "Não citar" box are left off the list, so
    // that the box can still be unticked. Two name parts are needed because the pre-void names
    // differ: nudVolPreMiccional for the volume, but nudVolPreMiccionalMedida1 for its first
    // diameter.
    const auto detalhesDoVolume = [](const QString &nome, const QString &diametros) {
        // clang-format off
        return QStringList{"nud" + diametros + "Medida1", "nud" + diametros + "Medida2", "nud" + diametros + "Medida3", "nudVol" + nome,
                           "lblX" + nome + "1", "lblX" + nome + "2", "lblUnidade" + nome, "lblIgual" + nome, "lblMl" + nome};
        // clang-format on
    };
    // clang-format off
    regras({
        {.nome = "chbApendiciteClick", .gatilho = "chbApendicite", .habilita = {"nudCalibreApendice", "lblUnidadeCalibreApendice", "chbApendiciteColecao"}},
        {.nome = "chbDiverticuliteClick", .gatilho = "chbDiverticulite", .habilita = {"cbDiverticuliteLocal", "chbDiverticuliteColecao"}},
        {.nome = "chbNaoIncluirResiduoClick", .gatilho = "chbNaoIncluirResiduo", .desabilita = detalhesDoVolume(QStringLiteral("Residuo"), QStringLiteral("Residuo"))},
        {.nome = "chbNaoIncluirVolumePreMiccionalClick", .gatilho = "chbNaoIncluirVolumePreMiccional",
         .desabilita = detalhesDoVolume(QStringLiteral("PreMiccional"), QStringLiteral("VolPreMiccional"))},
        {.nome = "chbCitarProtrusaoProstaticaIntravesicalClick", .gatilho = "chbCitarProtrusaoProstaticaIntravesical", .condicao = C::MarcadaEHabilitada,
         .habilita = {"nudProtrusaoProstaticaIV", "lblUnidadeProtrusao", "chbCitarGrauPPI"}},
        // Leaving the prostate out keeps the two volumes out too; unticking it leaves them as they are.
        {.nome = "chbNaoIncluirProstataClick", .gatilho = "chbNaoIncluirProstata",
         .desabilita = {"chbSinaisDeRTU", "chbCitarProtrusaoProstaticaIntravesical", "chbProstataTransretal", "chbProstatectomiaRadical",
                        "lblPreMiccional", "lblResiduo", "chbNaoIncluirVolumePreMiccional", "chbNaoIncluirResiduo", "lblContornos",
                        "cbProstataContornos", "nudProstata1", "nudProstata2", "nudProstata3", "lblXProstata1", "lblXProstata2", "lblUnidadeProstata"},
         .codigo =
             [this](bool marcada) {
                 if (!marcada)
                     return;
                 chbNaoIncluirResiduo->setChecked(true);
                 chbNaoIncluirVolumePreMiccional->setChecked(true);
                 // Greying these boxes is not enough, because the report methods test whether they
                 // are ticked, not whether they are enabled. The conclusion, for one, looks at the
                 // radical prostatectomy box before it looks at whether the prostate is left out.
                 for (QCheckBox *c : {chbSinaisDeRTU, chbProstataTransretal, chbProstatectomiaRadical, chbCitarProtrusaoProstaticaIntravesical})
                     c->setChecked(false);
             },
         .executa = {"chbCitarProtrusaoProstaticaIntravesicalClick"}},
        {.nome = "chbSinaisDeRTUClick", .gatilho = "chbSinaisDeRTU", .seVerdadeira = {.desmarca = {"chbProstatectomiaRadical"}}},
        {.nome = "chbProstatectomiaRadicalClick", .gatilho = "chbProstatectomiaRadical", .seVerdadeira = {.desmarca = {"chbSinaisDeRTU"}}},
        // A transrectal prostate exam may leave the bladder and the residue out.
        {.nome = "chbProstataTransretalClick", .gatilho = "chbProstataTransretal",
         .habilita = {"chbNoduloNaProstata", "cbNoduloNaProstataEcogenicidade", "nudNoduloNaProstata1", "nudNoduloNaProstata2", "nudNoduloNaProstata3",
                      "lblComNodulo", "lblXNodulo1", "lblXNodulo2", "Label641", "lblSituadoNodulo", "cbNoduloNaProstataLocal", "chbProstataBiopsia",
                      "cbProstataBiopsiaNumeroDeFragmentos", "lblFragmentos"},
         .seFalsa = {.desmarca = {"chbNaoCitarBexiga", "chbNaoIncluirResiduo"}},
         .codigo =
             [this](bool marcada) {
                 // The question is asked only on ticking, and only when the exam subtype reads
                 // exactly "US da Próstata". Other subtypes keep the bladder and residue choices
                 // as they stand.
                 if (!marcada || m_form.cbUsAbdomeSubtipo->currentText() != QStringLiteral("US da Próstata"))
                     return;
                 if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Citar bexiga e resíduo pós miccional?"), QStringLiteral("Confirmação"),
                                                   BotaoPadrao::Sim)
                     == ID_SIM) {
                     // A yes brings back the bladder and the residue; the pre-void volume keeps
                     // whatever choice it had.
                     chbNaoCitarBexiga->setChecked(false);
                     chbNaoIncluirResiduo->setChecked(false);
                 } else {
                     // A no leaves out all three, the pre-void volume included, although the
                     // question does not mention it.
                     chbNaoCitarBexiga->setChecked(true);
                     chbNaoIncluirResiduo->setChecked(true);
                     chbNaoIncluirVolumePreMiccional->setChecked(true);
                 }
             }},
    });
    // clang-format on

    // The volumes follow their diameters and the grade its protrusion, with no number while one
    // of them holds no measure.
    const auto diametros = [](TCampoNumerico *const(&d)[3]) { return QList<TCampoNumerico *>{d[0], d[1], d[2]}; };
    // The two volume figures write into their own fields, which the report reads directly, so no
    // member needs to hold them.
    TFiguraCalculada *residuo =
        TFiguraCalculada::noCampo(nudVolResiduo, QStringLiteral("resíduo pós-miccional"), diametros(nudResiduoMedida), &volumeDaBexiga);
    TFiguraCalculada *preMiccional =
        TFiguraCalculada::noCampo(nudVolPreMiccional, QStringLiteral("volume pré-miccional"), diametros(nudVolPreMiccionalMedida), &volumeDaBexiga);
    // The grade has no field of its own, so this figure takes two functions: the first refreshes
    // the caption of the box, the second gives the text for the report. Both go through
    // grauDaProtrusao, which keeps caption and report in agreement. The pointer is kept in a
    // member because laudoProstata asks the figure for that text.
    grauCalculado = new TFiguraCalculada(
        {nudProtrusaoProstaticaIV},
        [this](const std::optional<TFiguraCalculada::Medidas> &m) {
            chbCitarGrauPPI->setText(grauDaProtrusao(m ? std::optional<double>(m->first()) : std::nullopt));
        },
        this, [](const TFiguraCalculada::Medidas &m) { return std::optional<QString>(grauDaProtrusao(m.first())); });
    soltarAoDigitar(residuo, nudVolResiduo, nudResiduoMedida);
    soltarAoDigitar(preMiccional, nudVolPreMiccional, nudVolPreMiccionalMedida);
}

// The array parameter is really a pointer to its first element, and the lambda keeps that pointer
// after this method returns. Pass only arrays that live as long as this object, as both callers do
// with member arrays; a local array would leave the connection pointing at dead storage.
void TAbdomeAlcasBexigaProstata::soltarAoDigitar(TFiguraCalculada *figura, TCampoNumerico *volume, TCampoNumerico *const diametros[3])
{
    // Only another number the physician gives the volume: passing through it (Tab, a click, a
    // selection) leaves the volume and its diameters as they are. The volume keeps what was typed
    // and the diameters are emptied: they measured another volume, and no number nobody measured
    // takes their place, so a volume comes back only when all three are typed again.
    connect(volume, &TCampoNumerico::medidaDigitada, this, [figura, diametros] {
        Executa_Protegido([&] {
            // The diameters are emptied while the figure is not following them. Otherwise their
            // change would count as new input to the figure and could replace the number just
            // typed into the volume.
            figura->semSeguir([&] {
                for (int i = 0; i < 3; ++i)
                    diametros[i]->setText(QString());
            });
        });
    });
}

// Multiplies the three diameters by the ellipsoid factor, with a divisor that accounts for entry
// in millimetres or centimetres. The result in cubic centimetres can be shown as millilitres
// without conversion, since the two units are equal.
QString TAbdomeAlcasBexigaProstata::volumeDaBexiga(const TFiguraCalculada::Medidas &d)
{
    // Whole millilitres without a thousands point, so that the report reads them back as written.
    return FormatFloat(QStringLiteral("0"),
                       AritmeticaClinica::volumeDoElipsoideEmCm3(d[0], d[1], d[2], AritmeticaClinica::kFatorElipsoide9Casas,
                                                                 Indice_de_Divisao_mm_ou_cm_para_volumes));
}

QString TAbdomeAlcasBexigaProstata::grauDaProtrusao(std::optional<double> protrusao)
{
    // Without a length there is no grade, and this must be caught before the value is read from
    // the optional.
    if (!protrusao)
        return QStringLiteral("grau N/A");
    // The limits below apply after this division, so the same protrusion gets the same grade
    // whether it is entered in millimetres or centimetres.
    const double v = *protrusao / Indice_de_Divisao_mm_ou_cm;
    // Both 0.5 and 1.0 belong to grade II: 0.4 gives "grau I", 0.5 and 1.0 give "grau II", and 1.1
    // gives "grau III". The field's default of 0.4 cm therefore matches the "grau I" caption the
    // table starts with.
    return v < 0.5 ? QStringLiteral("grau I") : v <= 1.0 ? QStringLiteral("grau II") : QStringLiteral("grau III");
}
