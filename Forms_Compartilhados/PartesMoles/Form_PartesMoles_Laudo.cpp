// The soft-tissue and thorax report: the title by the area (thorax or soft tissue), the area
// sentence, the normal sentences (the absence of a rectus diastasis asked about when the area does
// not look abdominal), the sebaceous cyst, the umbilical hernia, the diastasis, the nodules with
// their number and the lipoma conclusion, the collection with its ellipsoid volume and pleural
// effusion by the sides the area covers; each conclusion item in its finding's paragraph. An empty
// area and a nodule finding without a nodule stop the report with a message.

#include "Form_PartesMoles_Laudo.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigPartesMoles_Secao.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

namespace Chave = Frases_PartesMoles;

namespace {

const QString kArea = QStringLiteral("área_examinada");
const QString kPele = QStringLiteral("pele_e_subcutâneo");
const QString kPlanos = QStringLiteral("planos_musculares");
const QString kNodulos = QStringLiteral("nódulos_massas_ou_coleções");
const QString kHerniacoes = QStringLiteral("herniações");
const QString kNaoCitar = QStringLiteral("não citar");

// Only the first occurrence, case-sensitive.
QString trocarPrimeiro(QString texto, const QString &de, const QString &para)
{
    const qsizetype i = texto.indexOf(de);
    if (i >= 0)
        texto.replace(i, de.size(), para);
    return texto;
}

using Controles = TFormPartesMoles::ControlesDoLaudo;
using LadoDoTorax = TFormPartesMoles::ControlesDoLaudo::LadoDoTorax;

// The area sentence; returns the area as chosen or typed (empty when it is not cited). An empty
// area stops the report.
QString achadoDaAreaExaminada(TGeradorDeLaudo &g, const Controles &c)
{
    if (!c.chbCitarAreaExaminada->isChecked())
        return QString();
    const QString area =
        c.rbCitarAreaExaminadaLocal->isChecked() ? c.cbCitarAreaExaminadaLocal->currentText() : c.edtCitarAreaExaminadaLocalOutro->text();
    if (area.isEmpty())
        g.pararComMensagem(QStringLiteral("Informe a região avaliada, ou desmarque a opção \"Área examinada > Citar: exame para avaliação ...\"."));
    // As the physician chose or typed it, escaped.
    g.novaFrase(kArea, Preenche_Frase(g.frase(Chave::Frase_PartesMoles_Area_Examinada), TGeradorDeLaudo::textoDeConfiguracao(area)));
    return area;
}

// The absence of a rectus diastasis, asked about when the area does not look abdominal.
void ausenciaDeDiastase(TGeradorDeLaudo &g, const QString &area)
{
    bool abdominal = area.isEmpty();
    for (const char *palavra : {"parede abdominal", "epigástrio", "mesogástrio", "hipogástrio", "abdome"})
        abdominal = abdominal || area.contains(QString::fromUtf8(palavra));
    // Outside the abdominal wall the physician confirms the sentence; "Não" leaves it out and the
    // report goes on.
    if (abdominal
        || Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Você assinalou \"Citar ausência de diástase do músculo reto abdominal\"\r\nmas a área "
                                                        "examinada aparentemente não inclui a parede abdominal anterior. \r\nTem certeza que "
                                                        "quer citar essa frase no laudo?"),
                                         QStringLiteral("Confirmação"), BotaoPadrao::Sim)
            == ID_SIM)
        g.novaFrase(kPlanos, g.frase(Chave::Frase_PartesMoles_Ausencia_de_Diastase_do_Reto_Abdominal));
}

// The normal sentences ticked, each in its paragraph.
void frasesNormais(TGeradorDeLaudo &g, const Controles &c, const QString &area)
{
    if (c.chbCitarPeleeSubcutaneoNormais->isChecked())
        g.novaFrase(kPele, g.frase(Chave::Frase_PartesMoles_Pele_e_Subcutaneo_Normais));
    if (c.chbCitarPlanosMuscularesNormais->isChecked())
        g.novaFrase(kPlanos, g.frase(Chave::Frase_PartesMoles_Planos_Musculares_Normais));
    if (c.chbCitarAusenciaDeDiastaseDoRetoAbdominal->isChecked())
        ausenciaDeDiastase(g, area);
    if (c.chbCitarAusenciaDeMassasOuColecoes->isChecked())
        g.novaFrase(kNodulos, g.frase(Chave::Frase_PartesMoles_Ausencia_de_Massas_ou_Colecoes));
    if (c.chbCitarAusenciaDeHerniacoes->isChecked())
        g.novaFrase(kHerniacoes, g.frase(Chave::Frase_PartesMoles_Ausencia_de_Herniacoes));
}

void achadoDeCistoSebaceo(TGeradorDeLaudo &g, const Controles &c)
{
    if (c.chbCistoSebaceo->isChecked())
        g.novaFrase(kPele,
                    Preenche_Frase(g.frase(Chave::Frase_PartesMoles_Cisto_Sebaceo),
                                   g.cm(c.nudCistoSebaceo1) + QStringLiteral(" x ") + g.cm(c.nudCistoSebaceo2) + QStringLiteral(" x ")
                                       + g.cm(c.nudCistoSebaceo3) + QStringLiteral(" cm")));
}

void achadoDeHerniaUmbilical(TGeradorDeLaudo &g, const Controles &c)
{
    if (c.chbHerniaUmbilical->isChecked())
        g.novaFrase(kHerniacoes,
                    Preenche_Frase(g.frase(Chave::Frase_PartesMoles_Hernia_Umbilical), g.cm(c.nudHerniaUmbilicalMedida1),
                                   g.cm(c.nudHerniaUmbilicalMedida2), g.cm(c.nudHerniaUmbilicalMedidaDoColo)));
}

// The rectus diastasis at its level, with the distance when it is cited.
void achadoDeDiastase(TGeradorDeLaudo &g, const Controles &c)
{
    if (!c.chbDiastaseDoMusculoReto->isChecked())
        return;
    const QString nivel = g.texto(c.cbDiastaseDoMusculoRetoLocal);
    if (c.chbDiastaseDoMusculoRetoCitarDistancia->isChecked())
        g.novaFrase(kPlanos,
                    Preenche_Frase(g.frase(Chave::Frase_PartesMoles_Diastase_do_Reto_Abdominal_COM_Medida), nivel,
                                   g.cm(c.nudDiastaseDoMusculoRetoDistancia)));
    else
        g.novaFrase(kPlanos, Preenche_Frase(g.frase(Chave::Frase_PartesMoles_Diastase_do_Reto_Abdominal_SEM_Medida), nivel));
}

// The nodules of the subcutaneous fat in one sentence; returns how many were described (none
// stops the report).
int achadoDeNodulos(TGeradorDeLaudo &g, const Controles &c)
{
    int nodulos = 0;
    if (!c.chbNodulos->isChecked())
        return nodulos;
    QString medidas;
    for (const Controles::Nodulo &n : c.nodulos) {
        if (!n.descrito->isChecked())
            continue;
        medidas += QStringLiteral("& ") + g.cm(n.a) + QStringLiteral(" x ") + g.cm(n.b) + QStringLiteral(" x ") + g.cm(n.c) + QStringLiteral(" cm");
        ++nodulos;
    }
    if (nodulos == 0)
        g.pararComMensagem(QStringLiteral("Você marcou a opção \"nódulo(s) na gordura subcutânea\", mas não especificou nenhum nódulo."));
    const QString ecogenicidade = trocarPrimeiro(trocarPrimeiro(g.texto(c.cbNodulosEcogenicidade), QStringLiteral("(lipoma(s))"), QString()),
                                                 QStringLiteral("(s)"), nodulos == 1 ? QString() : QStringLiteral("s"))
                                      .trimmed();
    g.novaFrase(kNodulos,
                Preenche_Frase(g.frase(nodulos == 1 ? Chave::Frase_PartesMoles_Nodulo_Unico_na_Gordura_Subcutanea
                                                    : Chave::Frase_PartesMoles_Nodulos_na_Gordura_Subcutanea),
                               g.texto(c.cbNodulosContornos), ecogenicidade, Gerencia_Separadores_de_Uma_Frase(medidas, nodulos)));
    return nodulos;
}

// The collection; returns its ellipsoid volume (0 without a collection).
double achadoDeColecao(TGeradorDeLaudo &g, const Controles &c)
{
    double volume = 0.0;
    if (!c.chbColecao->isChecked())
        return volume;
    volume = AritmeticaClinica::volumeDoElipsoideEmCm3(g.numero(c.nudColecao1), g.numero(c.nudColecao2), g.numero(c.nudColecao3),
                                                       AritmeticaClinica::kFatorElipsoide9Casas, Indice_de_Divisao_mm_ou_cm_para_volumes);
    g.novaFrase(kNodulos,
                Preenche_Frase(g.frase(Chave::Frase_PartesMoles_Colecao), g.cm(c.nudColecao1), g.cm(c.nudColecao2), g.cm(c.nudColecao3),
                               TGeradorDeLaudo::umaCasa(volume), g.texto(c.cbColecaoConteudo)));
    return volume;
}

// A side's pleural effusion, with the lung and the diaphragm when they are cited.
QString derramePleuralPresente(TGeradorDeLaudo &g, const LadoDoTorax &l, const QString &palavrasDoLado)
{
    QString t = Preenche_Frase(g.frase(Chave::Frase_PartesMoles_Derrame_Pleural_Unilateral), g.texto(l.volume), palavrasDoLado,
                               QStringLiteral(", ") + g.texto(l.septos));
    if (l.pulmao->currentText() != kNaoCitar)
        t += QStringLiteral(" O parênquima pulmonar adjacente ") + g.texto(l.pulmao) + QLatin1Char('.');
    if (l.mobilidade->currentText() != kNaoCitar)
        t += QStringLiteral(" A cúpula frênica apresenta mobilidade ") + g.texto(l.mobilidade) + QLatin1Char('.');
    return t;
}

// Pleural effusion, by the sides the area covers (their buttons enabled).
void achadoDeDerramePleural(TGeradorDeLaudo &g, const Controles &c)
{
    const LadoDoTorax &d = c.lados[0], &e = c.lados[1];
    const bool direito = habilitado(d.presente), esquerdo = habilitado(e.presente);
    const QString ausencia = g.frase(Chave::Frase_PartesMoles_Ausencia_de_derrame_pleural);
    if (direito && esquerdo) {
        if (d.presente->isChecked())
            g.novaFrase(kNodulos, derramePleuralPresente(g, d, QStringLiteral(" à direita")));
        if (e.presente->isChecked())
            g.novaFrase(kNodulos, derramePleuralPresente(g, e, QStringLiteral(" à esquerda")));
        if (d.ausente->isChecked() && !e.ausente->isChecked())
            g.novaFrase(kNodulos, Remove_Ponto_do_Final(ausencia) + QStringLiteral(" à direita."));
        else if (e.ausente->isChecked() && !d.ausente->isChecked())
            g.novaFrase(kNodulos, Remove_Ponto_do_Final(ausencia) + QStringLiteral(" à esquerda."));
        else if (d.ausente->isChecked() && e.ausente->isChecked())
            g.novaFrase(kNodulos, ausencia);
    } else if (direito || esquerdo) {
        const LadoDoTorax &l = direito ? d : e;
        if (l.presente->isChecked())
            g.novaFrase(kNodulos, derramePleuralPresente(g, l, QString()));
        else if (l.ausente->isChecked())
            g.novaFrase(kNodulos, ausencia);
    }
}

// Pleural effusion of the sides the area covers: bilateral, one side, or unnamed when the area
// covers one side only.
void conclusaoDeDerramePleural(TGeradorDeLaudo &g, const Controles &c)
{
    const LadoDoTorax &d = c.lados[0], &e = c.lados[1];
    const bool direito = habilitado(d.presente), esquerdo = habilitado(e.presente);
    QString derrame;
    if (direito && esquerdo) {
        if (d.presente->isChecked() && e.presente->isChecked())
            derrame = QStringLiteral("Derrame pleural bilateral.");
        else if (d.presente->isChecked())
            derrame = QStringLiteral("Derrame pleural à direita.");
        else if (e.presente->isChecked())
            derrame = QStringLiteral("Derrame pleural à esquerda.");
    } else if ((direito && d.presente->isChecked()) || (esquerdo && e.presente->isChecked())) {
        derrame = QStringLiteral("Derrame pleural.");
    }
    if (!derrame.isEmpty())
        g.conclusao(kNodulos, derrame);
}

} // namespace

TFormPartesMoles::~TFormPartesMoles() = default;

bool TFormPartesMoles::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    const ControlesDoLaudo &c = *m_laudo;
    // What the findings leave for the conclusion: the area as chosen or typed (empty when it is not
    // cited), the nodules described and the collection's volume.
    QString area;
    int nodulos = 0;
    double volume = 0.0;

    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_PartesMoles");
    r.titulo = [&c](TGeradorDeLaudo &) {
        const bool torax = c.chbCitarAreaExaminada->isChecked() && c.rbCitarAreaExaminadaLocal->isChecked()
            && ehAreaDoTorax(c.cbCitarAreaExaminadaLocal->currentText());
        return TGeradorDeLaudo::textoDeConfiguracao(QLatin1Char(' ') + (torax ? TituloUSTorax : TituloUSPartesMoles));
    };
    r.incluirTitulo = ligada(IncluirTituloUSPartesMoles);
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_US_PartesMoles;
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USPartesMoles;
    r.achados = [&](TGeradorDeLaudo &g) {
        area = achadoDaAreaExaminada(g, c);
        frasesNormais(g, c, area);
        achadoDeCistoSebaceo(g, c);
        achadoDeHerniaUmbilical(g, c);
        achadoDeDiastase(g, c);
        nodulos = achadoDeNodulos(g, c);
        volume = achadoDeColecao(g, c);
        achadoDeDerramePleural(g, c);
    };
    r.conclusoes = [&](TGeradorDeLaudo &g) {
        const auto preferida = [](const QString &conclusao) { return TGeradorDeLaudo::textoDeConfiguracao(conclusao); };
        if (c.chbCistoSebaceo->isChecked())
            g.conclusao(kPele, preferida(ConclusaoPreferidaCistoSebaceo));
        if (c.chbHerniaUmbilical->isChecked())
            g.conclusao(kHerniacoes, preferida(ConclusaoPreferidaHerniaUmbilical));
        if (c.chbDiastaseDoMusculoReto->isChecked())
            g.conclusao(kPlanos, preferida(ConclusaoPreferidaDiastaseDoMusculoRetoAbdominal));
        if (c.chbNodulos->isChecked()) {
            const bool lipoma = c.cbNodulosEcogenicidade->currentText() == QStringLiteral("isoecogênico(s) em relação ao tecido adiposo (lipoma(s))")
                && c.cbNodulosContornos->currentText() == QLatin1String("contornos regulares");
            const QString &conclusao = lipoma ? (nodulos == 1 ? ConclusaoPreferidaPossivelLipoma : ConclusaoPreferidaPossiveisLipomas)
                                              : (nodulos == 1 ? ConclusaoPreferidaNoduloEmGeral : ConclusaoPreferidaNodulosEmGeral);
            g.conclusao(kNodulos, preferida(conclusao));
        }
        if (c.chbColecao->isChecked())
            g.conclusao(kNodulos, Preenche_Frase(preferida(ConclusaoPreferidaColecao), TGeradorDeLaudo::umaCasa(volume)));
        conclusaoDeDerramePleural(g, c);
    };
    r.conclusaoNormal = ConclusaoPreferidaPartesMolesNormal;
    r.demaisAchadosNormais = ConfigFraseDemaisAchadosNormaisPartesMoles;
    r.demaisSempre = true;
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}
