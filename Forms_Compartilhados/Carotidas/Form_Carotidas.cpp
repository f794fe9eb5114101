#include "Form_Carotidas.h"

#include "ConfigCarotidas.h"
#include "ConfigCarotidas_Secao.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/TabelaDeControles.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QPushButton>

using namespace Linhas;

namespace {

const QString kTiposDePlaca = QStringLiteral("fibrocalcificada|calcificada|hipoecogênica|anecogênica|hiperecogênica");
const QString kTipoNoReset = QStringLiteral("calcificada");
const QString kEspessurasDePlaca =
    QStringLiteral("não citar|1,0 mm|1,5 mm|2,0 mm|2,5 mm|3,0 mm|3,5 mm|4,0 mm|4,5 mm|5,0 mm|5,5 mm|6,0 mm");
const QString kSuperficies = QStringLiteral("não citar|regular|irregular");
const QString kLocaisDaCarotidaComum = QStringLiteral("no terço proximal|no terço médio|no terço distal");
const QString kLocaisDaEmergencia = QStringLiteral("na emergência|no terço proximal|no terço médio|no terço distal");
const QString kLocaisDoBulbo = QStringLiteral("na parede anterior|na parede posterior|na parede lateral|na parede medial");
const QString kEspessurasMedioIntimais = QStringLiteral("0,2|0,3|0,4|0,5|0,6|0,7|0,8|0,9|1,0|1,1|1,2|1,3|1,4|1,5|1,6|1,7|1,8|1,9|2,0");
const QString kEspessuraIntocada = QStringLiteral("0,7");
const QString kFluxosVertebrais = QStringLiteral("anterógrado|retrógrado|ausente");

// The segments with plaques: name in the controls, whether it has the minimal-plaque box, thickness
// and surface (not the external carotid).
struct SegmentoDaTabela {
    const char *nome;   // "CarComum": chbCarComumDirSemPlacas, chbPlacaCarComumDir
    bool completo;
};
const SegmentoDaTabela kSegmentos[] = {{"CarComum", true}, {"CarInt", true}, {"Bulbo", true}, {"CarExt", false}};

// The plaque rows of one segment of one side ("Dir" or "Esq").
TabelaDeControles placas(const QString &s, const QString &l, bool completo, const QString &locais, const QString &localInicial)
{
    TabelaDeControles t = {caixa("chb" + s + l + "SemPlacas", "sem placas").normal()};
    if (completo)
        t.push_back(caixa("chb" + s + l + "PlacasMinimas", "com placas mínimas"));
    t.insert(t.end(), {
        linha(), caixa("chbPlaca" + s + l, "placa"), listaFixa("cbPlaca" + s + l + "Tipo", kTiposDePlaca, 120).desabilitada(),
        listaFixa("cbPlaca" + s + l + "Local", locais, 150).itemInicial(localInicial).desabilitada(),
    });
    if (completo)
        t.insert(t.end(), {
            linha(20), rotulo("espessura:", "lblPlaca" + s + l + "Espessura").desabilitada(),
            listaFixa("cbPlaca" + s + l + "Espessura", kEspessurasDePlaca, 85).desabilitada(), espaco(8),
            rotulo("superfície:", "lblPlaca" + s + l + "Superficie").desabilitada(),
            listaFixa("cbPlaca" + s + l + "Superficie", kSuperficies, 90).desabilitada(),
        });
    return t;
}

// The two velocity fields of a vessel: systolic and diastolic, in cm/s.
TabelaDeControles velocidades(const QString &vaso, const QString &l, const char *sistolica, double maximoSistolica,
                              const char *diastolica)
{
    return {linha(), rotulo("velocidade sistólica:"), velocidade("nudVelSist" + vaso + l, sistolica).limites(0.0, maximoSistolica),
            rotulo("cm/s"), espaco(12), rotulo("velocidade diastólica:"), velocidade("nudVelDiast" + vaso + l, diastolica).limites(0.0, 300.0),
            rotulo("cm/s")};
}

TabelaDeControles operator+(TabelaDeControles a, const TabelaDeControles &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TFormularioDeExame::Descricao descricaoDasCarotidas()
{
    TFormularioDeExame::Descricao d;
    d.classe = QStringLiteral("TFormCarotidas");
    d.codigoDoExame = QStringLiteral("CARTD");
    d.regraDaUnidade = RegraDaUnidade::Nenhuma;
    d.vermelhoACadaAplicacao = true;
    d.grade = GradeDoFormulario::DuasColunas;
    return d;
}

} // namespace

const QStringList &TFormCarotidas::Paragrafos_do_Laudo()
{
    static const QStringList p = Ordem_Padrao_dos_Paragrafos_USCarotidas().split(QLatin1Char('*'));
    return p;
}

TFormCarotidas::TFormCarotidas(QWidget *parent)
    : TFormularioDeExame(descricaoDasCarotidas(), parent)
{
    TConstrutorDeSecao(*this, faixaDoTopo())
        .construir({botao("btnCarotidasAteromatoseIncipiente", "Assinalar sinais incipientes de ateromatose")});
    connect(controle<QPushButton>(QStringLiteral("btnCarotidasAteromatoseIncipiente")), &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btnCarotidasAteromatoseIncipienteClick(); }); });
    construirColuna(QStringLiteral("Dir"));
    construirColuna(QStringLiteral("Esq"));
    vincularControles();
    adicionarRegras();
    // The form is drawn with the external carotid diastolic velocity at 20; the reset writes 25.
    direito.diastExterna->setText(QStringLiteral("20"));
    esquerdo.diastExterna->setText(QStringLiteral("20"));
    for (Vasos *l : {&direito, &esquerdo})
        for (TCampoNumerico *c : {l->sistComum, l->diastComum, l->sistInterna, l->diastInterna, l->sistExterna, l->diastExterna,
                                  l->sistVertebral, l->diastVertebral})
            connect(c, &QDoubleSpinBox::valueChanged, this, [this, c] { AlgumaVelocidadeFoiInformada(c); });
    FormCreate();
}

void TFormCarotidas::construirColuna(const QString &l)
{
    const bool daDireita = l == QLatin1String("Dir");
    const Lado lado = daDireita ? Lado::Direito : Lado::Esquerdo;
    QWidget *coluna = this->coluna(lado);
    const QString palavra = daDireita ? QStringLiteral("direita") : QStringLiteral("esquerda");

    // The heading: a folded panel that only shows the side's caption.
    auto *titulo = new TCategoryPanelGroup(daDireita ? QStringLiteral("CategoryPanelGroupTituloE") : QStringLiteral("CategoryPanelGroupTituloD"), coluna);
    TCategoryPanel *cabecalho = titulo->adicionarPainel(titulo->objectName() + QStringLiteral("_Painel"),
                                                         daDireita ? QStringLiteral("LADO DIREITO:") : QStringLiteral("LADO ESQUERDO:"),
                                                         TCategoryPanel::kAlturaRecolhida);
    cabecalho->setCollapsed(true);
    cabecalho->setEnabled(false);
    titulo->ajustarAltura();
    coluna->layout()->addWidget(titulo);

    auto *grupo = new TCategoryPanelGroup(daDireita ? QStringLiteral("AdvPanelGroup1") : QStringLiteral("AdvPanelGroup3"), coluna);
    coluna->layout()->addWidget(grupo);
    registrarSecao(grupo);
    const auto painel = [&](const QString &nome, const QString &legenda, const TabelaDeControles &tabela) {
        TCategoryPanel *p = grupo->adicionarPainel(nome + l, legenda, 100);
        TConstrutorDeSecao construtor(*this, p->corpo());
        construtor.construir(tabela);
        p->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
        registrarPainelExpansivel(p, EstadoNoReset::Expandido);
    };

    painel(QStringLiteral("gbCarotidaComum"), QStringLiteral("A. Carótida comum ") + palavra,
           placas("CarComum", l, true, kLocaisDaCarotidaComum, "no terço médio")
               + TabelaDeControles{linha(), caixa("chbEspessuraMedioIntimal" + l, "citar espessura do complexo mediointimal:  "),
                                   listaSemTeclado("cbEspessuraMedioIntimal" + l, kEspessurasMedioIntimais, 52)
                                       .itemInicial(kEspessuraIntocada)
                                       .desabilitada(),
                                   rotulo("mm")}
               + velocidades("CarComum", l, "90", 300.0, "15"));
    painel(QStringLiteral("gbCarotidaInterna"), QStringLiteral("A. Carótida interna ") + palavra,
           placas("CarInt", l, true, kLocaisDaEmergencia, "na emergência")
               + TabelaDeControles{linha(), caixa("chbCarInt" + l + "Tortuosa", "trajeto tortuoso")}
               + velocidades("CarInterna", l, "60", 500.0, "20"));
    painel(QStringLiteral("gbBulbo"), (daDireita ? QStringLiteral("Bulbo à direita") : QStringLiteral("Bulbo à esquerda")),
           placas("Bulbo", l, true, kLocaisDoBulbo, "na parede posterior"));
    painel(QStringLiteral("gbCarotidaExterna"), QStringLiteral("A. Carótida externa ") + palavra,
           placas("CarExt", l, false, kLocaisDaEmergencia, "na emergência") + velocidades("CarExterna", l, "80", 300.0, "25"));
    painel(QStringLiteral("gbVertebral"), QStringLiteral("A. vertebral ") + palavra,
           TabelaDeControles{rotulo("fluxo:", "lblFluxoVertebral" + l), listaFixa("cbVert" + l + "Fluxo", kFluxosVertebrais, 110)}
               + velocidades("Vertebral", l, "50", 300.0, "15"));
    grupo->ajustarAltura();
    registrarListaVermelha(controle<QComboBox>(QStringLiteral("cbEspessuraMedioIntimal") + l), kEspessuraIntocada);
}

void TFormCarotidas::vincularControles()
{
    int i = 0;
    // The order of the plaque lists: common carotids, bulbs, internal carotids, external carotids,
    // right before left.
    for (const char *s : {"CarComum", "Bulbo", "CarInt", "CarExt"}) {
        for (const QString &l : {QStringLiteral("Dir"), QStringLiteral("Esq")}) {
            const QString n = QLatin1String(s);
            const bool completo = n != QLatin1String("CarExt");
            Segmento &g = segmentos[size_t(i++)];
            g.semPlacas = controle<QCheckBox>("chb" + n + l + "SemPlacas");
            g.placasMinimas = completo ? controle<QCheckBox>("chb" + n + l + "PlacasMinimas") : nullptr;
            g.placa = controle<QCheckBox>("chbPlaca" + n + l);
            g.tipo = controle<QComboBox>("cbPlaca" + n + l + "Tipo");
            g.local = controle<QComboBox>("cbPlaca" + n + l + "Local");
            g.espessura = completo ? controle<QComboBox>("cbPlaca" + n + l + "Espessura") : nullptr;
            g.superficie = completo ? controle<QComboBox>("cbPlaca" + n + l + "Superficie") : nullptr;
            const QString lado = l == QLatin1String("Dir") ? QStringLiteral("direita") : QStringLiteral("esquerda");
            if (n == QLatin1String("CarComum"))
                g.palavras = QStringLiteral(" da carótida comum ") + lado;
            else if (n == QLatin1String("Bulbo"))
                g.palavras = QStringLiteral(" do bulbo à ") + lado;
            else if (n == QLatin1String("CarInt"))
                g.palavras = QStringLiteral(" da carótida interna ") + lado;
            else
                g.palavras = QStringLiteral(" da carótida externa ") + lado;
        }
    }
    for (const QString &l : {QStringLiteral("Dir"), QStringLiteral("Esq")}) {
        Vasos &d = l == QLatin1String("Dir") ? direito : esquerdo;
        d.sistComum = controle<TCampoNumerico>("nudVelSistCarComum" + l);
        d.diastComum = controle<TCampoNumerico>("nudVelDiastCarComum" + l);
        d.sistInterna = controle<TCampoNumerico>("nudVelSistCarInterna" + l);
        d.diastInterna = controle<TCampoNumerico>("nudVelDiastCarInterna" + l);
        d.sistExterna = controle<TCampoNumerico>("nudVelSistCarExterna" + l);
        d.diastExterna = controle<TCampoNumerico>("nudVelDiastCarExterna" + l);
        d.sistVertebral = controle<TCampoNumerico>("nudVelSistVertebral" + l);
        d.diastVertebral = controle<TCampoNumerico>("nudVelDiastVertebral" + l);
        d.tortuosa = controle<QCheckBox>("chbCarInt" + l + "Tortuosa");
        d.citarEspessura = controle<QCheckBox>("chbEspessuraMedioIntimal" + l);
        d.espessura = controle<QComboBox>("cbEspessuraMedioIntimal" + l);
        d.fluxoVertebral = controle<QComboBox>("cbVert" + l + "Fluxo");
    }
}

void TFormCarotidas::adicionarRegras()
{
    QList<RegraDeInterlock> regras;
    for (const SegmentoDaTabela &s : kSegmentos) {
        for (const QString &l : {QStringLiteral("Dir"), QStringLiteral("Esq")}) {
            const QString n = QLatin1String(s.nome);
            const QString semPlacas = "chb" + n + l + "SemPlacas";
            const QString minimas = "chb" + n + l + "PlacasMinimas";
            const QString placa = "chbPlaca" + n + l;
            QStringList detalhes = {"cbPlaca" + n + l + "Tipo", "cbPlaca" + n + l + "Local"};
            if (s.completo)
                detalhes += QStringList{"cbPlaca" + n + l + "Espessura", "cbPlaca" + n + l + "Superficie", "lblPlaca" + n + l + "Espessura",
                                        "lblPlaca" + n + l + "Superficie"};
            const QStringList outrasDeSemPlacas = s.completo ? QStringList{placa, minimas} : QStringList{placa};
            regras.append({.nome = semPlacas + "Click", .gatilho = semPlacas, .seVerdadeira = {.desmarca = outrasDeSemPlacas}});
            if (s.completo)
                regras.append({.nome = minimas + "Click", .gatilho = minimas, .seVerdadeira = {.desmarca = {semPlacas, placa}}});
            regras.append({.nome = placa + "Click",
                           .gatilho = placa,
                           .habilita = detalhes,
                           .seVerdadeira = {.desmarca = s.completo ? QStringList{semPlacas, minimas} : QStringList{semPlacas}}});
        }
    }
    // Both sides cite the thickness, or neither.
    for (const auto &[l, outro] : {std::pair{QStringLiteral("Dir"), QStringLiteral("Esq")}, std::pair{QStringLiteral("Esq"), QStringLiteral("Dir")}})
        regras.append({.nome = "chbEspessuraMedioIntimal" + l + "Click",
                       .gatilho = "chbEspessuraMedioIntimal" + l,
                       .habilita = {"cbEspessuraMedioIntimal" + l},
                       .seVerdadeira = {.marca = {"chbEspessuraMedioIntimal" + outro}},
                       .seFalsa = {.desmarca = {"chbEspessuraMedioIntimal" + outro}}});
    interlocks().adicionar(regras);
}

// ---- Life cycle ---------------------------------------------------------------------------------------

void TFormCarotidas::Le_Configuracoes_do_Arquivo_INI()
{
    const TSecaoDeConfiguracoes &secao = Secao_ConfiguracoesCarotidas();
    secao.ler();
    definirSeparadorDeParagrafos(secao.separadorDeParagrafos());
}

void TFormCarotidas::aplicarConfiguracoesDeAparencia()
{
    const bool vertebrais = Secao_ConfiguracoesCarotidas().ligada(IncluirVertebraisNoLaudo);
    for (const char *nome : {"gbVertebralDir", "gbVertebralEsq"})
        findChild<TCategoryPanel *>(QLatin1String(nome))->setVisible(vertebrais);
    for (const char *nome : {"AdvPanelGroup1", "AdvPanelGroup3"})
        grupo(QLatin1String(nome))->ajustarAltura();
    ajustarPainelDeFundo();
}

void TFormCarotidas::reiniciarFormulario()
{
    // The form is drawn with "fibrocalcificada"; every reset chooses "calcificada".
    for (const Segmento &s : segmentos)
        s.tipo->setCurrentIndex(s.tipo->findText(kTipoNoReset));
}

void TFormCarotidas::aposReiniciar()
{
    // The reset's own velocities are no velocities informed.
    Velocidade_Foi_Informada = false;
}

void TFormCarotidas::AlgumaVelocidadeFoiInformada(QObject *Sender)
{
    Velocidade_Foi_Informada = true;
    Gerencia_Cor_dos_Controles_Numericos(Sender);
}

void TFormCarotidas::btnCarotidasAteromatoseIncipienteClick()
{
    for (const Segmento &s : segmentos)
        (s.placasMinimas ? s.placasMinimas : s.semPlacas)->setChecked(true);
}

void TFormCarotidas::lblConfiguracoesClick()
{
    ConfigCarotidasClick();
}

void TFormCarotidas::ConfigCarotidasClick()
{
    Abre_Janela_de_Configuracoes(FormConfigCarotidas);
}
