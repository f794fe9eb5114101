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
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

using namespace Linhas;

namespace {

// Runs an action when the user starts on a field: a click on its buttons or its text, or a key.
class InicioDeEdicao : public QObject
{
public:
    InicioDeEdicao(QObject *pai, std::function<void()> acao) : QObject(pai), m_acao(std::move(acao)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress)
            Executa_Protegido(m_acao);
        return false;
    }

private:
    std::function<void()> m_acao;
};

// One bladder volume's row: "Não citar", three diameters ("nud<diametros>Medida1" to 3), "=", the
// volume in millilitres ("nudVol<nome>").
TabelaDeControles volumeVesical(const QString &nome, const QString &diametros, const QString &rotulo, const QString &caixa, double padraoCm,
                                bool naoCitar)
{
    LinhaDeControle naoCitarLinha = Linhas::caixa(caixa, QStringLiteral("Não citar"));
    if (naoCitar)
        naoCitarLinha.marcada();
    return {linha(), Linhas::rotulo(rotulo, "lbl" + nome), naoCitarLinha,
            linha(20), comprimento("nud" + diametros + "Medida1", padraoCm, 42), Linhas::rotulo("x", "lblX" + nome + "1"),
            comprimento("nud" + diametros + "Medida2", padraoCm, 42), Linhas::rotulo("x", "lblX" + nome + "2"),
            comprimento("nud" + diametros + "Medida3", padraoCm, 42), unidade("lblUnidade" + nome), Linhas::rotulo("=", "lblIgual" + nome),
            numero("nudVol" + nome, "0", 0, 56).limites(0.0, 1500.0).passoDe(2.0), Linhas::rotulo("ml", "lblMl" + nome)};
}

} // namespace

TAbdomeAlcasBexigaProstata::TAbdomeAlcasBexigaProstata(TFormAbdome &form)
    : TParteDoFormulario(form, QStringLiteral("AbdomeAlcasBexigaProstata"))
    , m_form(form)
{
    construirTabelas();
    VELMORA_VINCULAR(form, chbApendicite, chbApendiciteColecao, chbDiverticulite, chbDiverticuliteColecao, cbDiverticuliteLocal, nudCalibreApendice,
                     rbBexigaNormal, rbBexigaTrabeculada, rbBexigaVazia, chbNaoCitarBexiga);
    VELMORA_VINCULAR(form, chbNaoIncluirVolumePreMiccional, chbNaoIncluirResiduo, chbNaoIncluirProstata, chbProstatectomiaRadical, chbSinaisDeRTU,
                     chbProstataTransretal, chbNoduloNaProstata, chbProstataBiopsia, chbCitarProtrusaoProstaticaIntravesical, chbCitarGrauPPI,
                     cbProstataContornos, cbNoduloNaProstataEcogenicidade, cbNoduloNaProstataLocal, cbProstataBiopsiaNumeroDeFragmentos,
                     nudVolPreMiccional, nudVolResiduo, nudProstata1, nudProstata2, nudProstata3, nudNoduloNaProstata1, nudNoduloNaProstata2,
                     nudNoduloNaProstata3, nudProtrusaoProstaticaIV);
    for (int i = 0; i < 3; ++i) {
        nudResiduoMedida[i] = form.controle<TCampoNumerico>(QStringLiteral("nudResiduoMedida%1").arg(i + 1));
        nudVolPreMiccionalMedida[i] = form.controle<TCampoNumerico>(QStringLiteral("nudVolPreMiccionalMedida%1").arg(i + 1));
    }
    adicionarRegras();
    const auto metodo = [this](void (TAbdomeAlcasBexigaProstata::*m)(TGeradorDeLaudo &)) {
        return [this, m](TGeradorDeLaudo &g) { (this->*m)(g); };
    };
    blocoDoLaudo(QStringLiteral("gbAlcasIntestinais"), metodo(&TAbdomeAlcasBexigaProstata::laudoAlcasIntestinais),
                 metodo(&TAbdomeAlcasBexigaProstata::conclusaoAlcasIntestinais));
    blocoDoLaudo(QStringLiteral("gbBexiga"), metodo(&TAbdomeAlcasBexigaProstata::laudoBexiga), metodo(&TAbdomeAlcasBexigaProstata::conclusaoBexiga));
    blocoDoLaudo(QStringLiteral("gbProstata"), metodo(&TAbdomeAlcasBexigaProstata::laudoProstata),
                 metodo(&TAbdomeAlcasBexigaProstata::conclusaoProstata));
}

// ---- Tables ---------------------------------------------------------------------------------------------

void TAbdomeAlcasBexigaProstata::construirTabelas()
{
    construirSecao(QStringLiteral("gbAlcasIntestinais"), {
        caixa("chbApendicite", "apendicite"), rotulo("calibre:", "lblCalibreApendice"), comprimento("nudCalibreApendice", 0.7),
        unidade("lblUnidadeCalibreApendice"), espaco(8), caixa("chbApendiciteColecao", "coleção?"),
        linha(), caixa("chbDiverticulite", "diverticulite"), lista("cbDiverticuliteLocal", "sigmoide|cólon descendente", 150), espaco(8),
        caixa("chbDiverticuliteColecao", "coleção?"),
    });

    construirSecao(QStringLiteral("gbBexiga"), {
        radio("rbBexigaNormal", "normal").marcada(), espaco(12), radio("rbBexigaTrabeculada", "trabeculada (de esforço)"), espaco(12),
        radio("rbBexigaVazia", "repleção insuficiente"),
        linha(), caixa("chbNaoCitarBexiga", "Não citar bexiga"),
    });

    TabelaDeControles prostata = {caixa("chbProstataTransretal", "exame por via Transretal"), espaco(12),
                                  caixa("chbNaoIncluirProstata", "Não citar próstata")};
    for (const LinhaDeControle &l : volumeVesical(QStringLiteral("PreMiccional"), QStringLiteral("VolPreMiccional"), QStringLiteral("Vol. pré-miccional:"),
                                                  QStringLiteral("chbNaoIncluirVolumePreMiccional"), 8.0, true))
        prostata.push_back(l);
    for (const LinhaDeControle &l : volumeVesical(QStringLiteral("Residuo"), QStringLiteral("Residuo"), QStringLiteral("Resíduo:"), QStringLiteral("chbNaoIncluirResiduo"), 0.0, false))
        prostata.push_back(l);
    prostata.insert(prostata.end(), {
        linha(), caixa("chbProstatectomiaRadical", "prostatectomia radical"), espaco(12),
        caixa("chbSinaisDeRTU", "ressecção transuretral da próstata (R.T.U.)"),
        linha(), rotulo("contornos", "lblContornos"),
        lista("cbProstataContornos", "regulares|lobulados|lobulados, determinando elevação do assoalho vesical", 300),
        linha(), rotulo("medidas:", "lblMedidasProstata"), comprimento("nudProstata1", 4.0), rotulo("x", "lblXProstata1"),
        comprimento("nudProstata2", 4.0), rotulo("x", "lblXProstata2"), comprimento("nudProstata3", 4.0), unidade("lblUnidadeProstata"),
        linha(), caixa("chbCitarProtrusaoProstaticaIntravesical", "citar protrusão prostática intravesical:"),
        comprimento("nudProtrusaoProstaticaIV", 0.4).limites(0.0, 60.0), unidade("lblUnidadeProtrusao"), caixa("chbCitarGrauPPI", "grau I"),
        linha(), caixa("chbNoduloNaProstata", "nódulo na zona periférica"),
        lista("cbNoduloNaProstataEcogenicidade", "hiperecogênico|hipoecogênico", 120).itemInicial("hipoecogênico"),
        linha(20), rotulo("com", "lblComNodulo"), comprimento("nudNoduloNaProstata1", 1.0, 44), rotulo("x", "lblXNodulo1"),
        comprimento("nudNoduloNaProstata2", 1.0, 44), rotulo("x", "lblXNodulo2"), comprimento("nudNoduloNaProstata3", 1.0, 44),
        unidade("Label641", ","),
        linha(20), rotulo("situado", "lblSituadoNodulo"),
        listaSemTeclado("cbNoduloNaProstataLocal",
                        "na base à direita|na base à esquerda|na base, mediano|no terço médio à direita|no terço médio à esquerda|"
                        "no terço médio, mediano|no ápice à direita|no ápice à esquerda|no ápice, mediano",
                        180)
            .itemInicial("no terço médio à direita"),
        linha(), caixa("chbProstataBiopsia", "realizada biópsia com"), lista("cbProstataBiopsiaNumeroDeFragmentos", "6|12|18|24", 60).itemInicial("12"),
        rotulo("fragmentos", "lblFragmentos"),
    });
    construirSecao(QStringLiteral("gbProstata"), prostata);
}

// ---- Interlocks -------------------------------------------------------------------------------------------

void TAbdomeAlcasBexigaProstata::adicionarRegras()
{
    using C = RegraDeInterlock::Condicao;
    const auto detalhesDoVolume = [](const QString &nome, const QString &diametros) {
        return QStringList{"nud" + diametros + "Medida1", "nud" + diametros + "Medida2", "nud" + diametros + "Medida3", "nudVol" + nome,
                           "lblX" + nome + "1", "lblX" + nome + "2", "lblUnidade" + nome, "lblIgual" + nome, "lblMl" + nome};
    };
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
                 if (!marcada || m_form.cbUsAbdomeSubtipo->currentText() != QStringLiteral("US da Próstata"))
                     return;
                 if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Citar bexiga e resíduo pós miccional?"), QStringLiteral("Confirmação"),
                                                   BotaoPadrao::Sim)
                     == ID_SIM) {
                     chbNaoCitarBexiga->setChecked(false);
                     chbNaoIncluirResiduo->setChecked(false);
                 } else {
                     chbNaoCitarBexiga->setChecked(true);
                     chbNaoIncluirResiduo->setChecked(true);
                     chbNaoIncluirVolumePreMiccional->setChecked(true);
                 }
             }},
    });

    // The volumes follow their diameters; the grade follows the protrusion.
    for (TCampoNumerico *d : nudResiduoMedida)
        connect(d, &TCampoNumerico::valueChanged, this, [this] { Executa_Protegido([this] { Calculo_Residuo_Pos_Miccional(); }); });
    for (TCampoNumerico *d : nudVolPreMiccionalMedida)
        connect(d, &TCampoNumerico::valueChanged, this, [this] { Executa_Protegido([this] { Calculo_Volume_Pre_Miccional(); }); });
    connect(nudProtrusaoProstaticaIV, &TCampoNumerico::valueChanged, this, [this] { Executa_Protegido([this] { nudProtrusaoProstaticaIVChange(); }); });
    vigiarVolume(nudVolResiduo, nudResiduoMedida, 0.0);
    vigiarVolume(nudVolPreMiccional, nudVolPreMiccionalMedida, 8.0);
}

void TAbdomeAlcasBexigaProstata::vigiarVolume(TCampoNumerico *volume, TCampoNumerico *const diametros[3], double padraoCm)
{
    // A diameter that already shows its reset value runs nothing, so a volume typed after it stays.
    auto *filtro = new InicioDeEdicao(volume, [diametros, padraoCm] {
        for (int i = 0; i < 3; ++i)
            diametros[i]->setText(FloatToStr(padraoCm * Indice_de_Reinicializacao_de_Valores_mm_ou_cm));
    });
    volume->installEventFilter(filtro);
    volume->findChild<QLineEdit *>()->installEventFilter(filtro);
}

namespace {

// The ellipsoid volume of three diameters, in whole millilitres; empty when a diameter is empty
// or holds no number.
QString volumeDosDiametros(TCampoNumerico *const diametros[3])
{
    double d[3];
    for (int i = 0; i < 3; ++i) {
        const QString t = diametros[i]->Text().trimmed();
        if (t.isEmpty() || !StringRepresentaUmNumero(t))
            return {};
        d[i] = StrToFloat_Universal(t);
    }
    // Whole millilitres without a thousands point, so that the report reads them back as written.
    return FormatFloat(QStringLiteral("0"), AritmeticaClinica::volumeDoElipsoideEmCm3(d[0], d[1], d[2], AritmeticaClinica::kFatorElipsoide9Casas,
                                                                                      Indice_de_Divisao_mm_ou_cm_para_volumes));
}

} // namespace

void TAbdomeAlcasBexigaProstata::Calculo_Residuo_Pos_Miccional()
{
    const QString v = volumeDosDiametros(nudResiduoMedida);
    if (!v.isEmpty())
        nudVolResiduo->setText(v);
}

void TAbdomeAlcasBexigaProstata::Calculo_Volume_Pre_Miccional()
{
    const QString v = volumeDosDiametros(nudVolPreMiccionalMedida);
    if (!v.isEmpty())
        nudVolPreMiccional->setText(v);
}

void TAbdomeAlcasBexigaProstata::nudProtrusaoProstaticaIVChange()
{
    const QString t = nudProtrusaoProstaticaIV->Text().trimmed();
    if (t.isEmpty() || !StringRepresentaUmNumero(t))
        return;
    const double v = StrToFloat_Universal(t) / Indice_de_Divisao_mm_ou_cm;
    chbCitarGrauPPI->setText(v < 0.5 ? QStringLiteral("grau I") : v <= 1.0 ? QStringLiteral("grau II") : QStringLiteral("grau III"));
}
