// The thyroid and neck report: title by subtype, salivary glands, lobes and volumes, texture,
// nodules (one sentence, or a list by lobe for two to six) and colloid cysts, parenchymal and
// arterial Doppler, measures, lymph nodes, the conclusion with its categories and puncture
// suggestions, and the two wording passes of the exam.

#include "Form_Tireoide_Laudo.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "ConfigTireoide_Secao.h"
#include "FormatoLocal.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QHash>

#include <array>
#include <cmath>
#include <tuple>

// The phrase keys of the exam's section: a misspelt key does not compile.
namespace Chave = Frases_Tireoide;

namespace {

// Paragraph names.
const QString kGlandulas = QStringLiteral("glandulas_salivares");
// Sentences are filed under these paragraph names, and the body and the conclusion use the same
// ones. The order of the calls below fixes only the order inside a paragraph; gerarTextoDoLaudo()
// hands over the order of the paragraphs separately.
const QString kEcotextura = QStringLiteral("tireoide_ecotextura");
const QString kNodulos = QStringLiteral("tireoide_nodulos_e_cistos");
const QString kDoppler = QStringLiteral("tireoide_Doppler");
const QString kMedidas = QStringLiteral("tireoide_medidas");
const QString kLinfonodos = QStringLiteral("linfonodos");
const QString kPuncao = QStringLiteral("puncao_aspirativa");

// The list entry that leaves a detail out. It is compared with the list's text as a whole, so the
// entry in the form's lists has to be spelt exactly like this, accent included, or the words
// themselves would be printed in the report.
const QString kNaoCitar = QStringLiteral("não citar");
// The flow pattern that changes the wording of the Doppler sentence and suppresses the resistive
// index, even when the index box is ticked.
const QString kIndetectavel = QStringLiteral("indetectável");

// A setting the physician typed, written into the report.
QString cfg(const QString &texto)
{
    return TGeradorDeLaudo::textoDeConfiguracao(texto);
}

// A conclusion template filled with a side; with no side, the blank before its place goes too,
// so the line never ends in " .".
QString comLado(const QString &modelo, const QString &lado)
{
    // With the template "Nódulo %1." and no side, " %1" first becomes "%1" and then nothing,
    // giving "Nódulo." With the side "à direita" the template is left alone and gives "Nódulo à
    // direita."
    return Preenche_Frase(lado.isEmpty() ? QString(modelo).replace(QStringLiteral(" %1"), QStringLiteral("%1")) : modelo, lado);
}

// The side a location names by its five characters before the last two ("lobo esquerdo",
// "istmo à direita"): "squer", "direi" or nothing ("istmo", or a text too short to hold them).
QString cincoLetras(const QString &local)
{
    // The slice starts seven characters from the end, so "lobo esquerdo" gives "squer" from
    // "squerdo", and "istmo à direita" gives "direi" from "direita". The ending is skipped so that
    // masculine and feminine forms match alike; the length test keeps the start position from
    // going negative.
    return local.size() >= 7 ? local.mid(local.size() - 7, 5) : QString();
}

// A total volume kept to one decimal (and four significant digits), as it is printed.
double arredondarVolume(double v)
{
    // Zero is left out because its logarithm is minus infinity, which cannot be turned into a
    // digit count.
    if (v != 0.0) {
        // The count of digits before the decimal point: 18.7 has a logarithm of about 1.27,
        // floored to 1, so two digits; 1234.56 gives four.
        const int digitos = int(std::floor(std::log10(std::fabs(v)))) + 1;
        // From four integer digits on, the value is scaled to four digits, rounded and scaled
        // back: 12346 is divided by 10, 1234.6 rounds to 1235, and the result is 12350. Smaller
        // volumes skip this and are only cut to one decimal below.
        if (digitos > 3)
            v = StrToFloat_Universal(FormatFloat(QStringLiteral("0"), v / std::pow(10.0, digitos - 4))) * std::pow(10.0, digitos - 4);
    }
    // The value goes through its printed form and back, so the comparison with the normal range in
    // volumes() uses the same number the reader sees.
    return StrToFloat_Universal(FormatFloat(QStringLiteral("0.0"), v));
}

// One generation of the thyroid report: the values it carries from the body to the conclusion.
class Laudo
{
public:
    // clang-format off
    Laudo(TFormTireoide &form, const TFormTireoide::ControlesDoLaudo &c, TGeradorDeLaudo &g) : f(form), c(c), g(g) {}

    // Has to run before conclusoes() and fraseFinal(): it counts the nodules and punctures and
    // sets the sides, the category flags and the volume class that the conclusion reads.
    void achados();
    // clang-format on
    void conclusoes();
    // Closes the report with the normal or remaining-findings sentence and the overall TI-RADS
    // line.
    void fraseFinal();

private:
    using Nodulo = TFormTireoide::Nodulo;
    using Glandula = TFormTireoide::Glandula;

    QString sep() const { return g.separador(); }
    // Measures go through here to be written in centimetres. Indices and velocities use g.texto()
    // instead, since they are not lengths.
    QString L(TCampoNumerico *campo) { return g.cm(campo); }
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false
    // whenever the form or a parent is not on screen, and the thyroid would then drop out of the
    // report.
    bool tireoideVisivel() const { return !f.gbTireoide->isHidden(); }
    // The raw text of a list, meant for comparisons with fixed words; text that goes into the
    // report is taken with g.texto() or escaped first.
    static QString t(const QComboBox *l) { return l->currentText(); }

    void glandulasSalivares();
    void glandula(const Glandula &gl, const QString &normal);
    void ladoNormal(const Glandula &gl, const QString &lado, const QString &normal);
    void volumes();
    void contornos(bool lobulados);
    void textura();
    void paaf();
    QString calcificacao(const Nodulo &n) const;
    QString tamanho(const Nodulo &n);
    // The flow sentence of a nodule or node: its pattern, or no detectable flow (then no resistive
    // index); plural for several lymph nodes.
    QString fluxo(const QComboBox *tipo, bool citarIndice, const TCampoNumerico *indice, bool linfonodos = false) const;
    QString doppler(const Nodulo &n) const;
    QString tirads(const Nodulo &n) const;
    QString tomimori(const Nodulo &n) const;
    void atualizarLados(const QString &local);
    void nodulosMultiplos();
    void noduloUnico();
    void listaDeNodulos();
    void cistos();
    void dopplerEMedidas();
    QString istmo();
    void linfonodos();
    void conclusaoDasGlandulas();
    void conclusaoDaTireoide();
    void conclusaoDosLinfonodos();

    TFormTireoide &f;
    const TFormTireoide::ControlesDoLaudo &c;
    TGeradorDeLaudo &g;

    // In this mode the texture, the parenchymal Doppler, the measures and the sentence on absent
    // lymph nodes are left out. Surgery, nodules and cysts are still written.
    bool m_soNodulos = false; // PAAF-only mode
    int m_nodulos = 0; // 0 to 6, or 10 for multiple nodules
    // The number of ticked nodules with a suggested puncture. It also forces the N labels in the
    // list, because the conclusion refers to nodules by those labels.
    int m_paafs = 0;
    // Labels gathered as "& N1& N4"; the ampersands are turned into separators only when the
    // conclusion knows how many there are.
    QString m_listaDePaaf;
    // Set once a ticked nodule has a category other than "não citar". They decide the labels in
    // the list and the title and content of the category list in the conclusion.
    bool m_tirads = false, m_tomimori = false;
    QString m_ladoDosNodulos; // "", " à direita.", " à esquerda.", " bilaterais.", "."
    // Stays empty for a cyst in the isthmus without a side, and comLado() then closes the gap in
    // the conclusion.
    QString m_ladoDoCisto;
    // Zero means not measured or removed, so a lobe taken out by surgery adds nothing to the
    // total.
    double m_volumeDireito = 0.0, m_volumeEsquerdo = 0.0, m_volumeDoIstmo = 0.0, m_volumeTotal = 0.0;
    // The class is an adjective in the feminine plural, made to agree with "dimensões"; it is
    // empty after a hemithyroidectomy.
    QString m_classe, m_faixaNormal;
};

// ---- Body ---------------------------------------------------------------------------------------------

void Laudo::achados()
{
    // The glands follow their own switch, while the thyroid follows the visibility of its panel,
    // so the two parts can appear together or alone.
    if (c.chbGlandulasSalivaresAtivar->isChecked())
        glandulasSalivares();
    if (tireoideVisivel()) {
        // Set before anything else is written, because most of the steps below ask for this mode.
        // The second box counts only together with the puncture box.
        m_soNodulos = c.chbPuncaoAspirativa->isChecked() && c.chbPAAF_ReferirSoNodulos->isChecked();
        // Comes before textura(), whose contour sentence is filled with the class worked out here.
        volumes();
        for (const Nodulo &n : f.nodulos)
            m_nodulos += n.ativar->isChecked() ? 1 : 0;
        // Multiple nodules override the count of described ones. Ten lies above the six possible
        // described nodules, so tests such as "< 7" and ">= 7" tell the two cases apart.
        if (c.chbTireoideMultiplosNodulosAtivar->isChecked())
            m_nodulos = 10;
        textura();
        if (c.chbPuncaoAspirativa->isChecked())
            g.novaFrase(kPuncao, g.frase(Chave::Frase_Puncao_Aspirativa_com_Agulha_Fina));
        // Runs after the count, which it needs, and before listaDeNodulos(), which labels the
        // nodules when at least one puncture is suggested.
        paaf();
        if (m_nodulos == 10)
            nodulosMultiplos();
        else if (m_nodulos == 1)
            noduloUnico();
        else if (m_nodulos >= 2)
            listaDeNodulos();
        cistos();
        dopplerEMedidas();
    }
    // Outside the thyroid test, so the lymph nodes are reported for the other subtypes too. With
    // the thyroid panel hidden the nodule-only mode keeps its initial false and a negative finding
    // is written.
    linfonodos();
}

// Normal glands are joined into one sentence where possible, and each gland's findings follow.
// Submandibular or sublingual glands that are the only normal ones are not joined here; their
// sentence waits until their turn, so the text keeps the order parotid, submandibular, sublingual.
void Laudo::glandulasSalivares()
{
    const QString normal = g.frase(Chave::Frase_Glandulas_Salivares_Normais);
    // The indices rely on the fixed order of the array: 0 parotid, 1 submandibular, 2 sublingual.
    const bool p = f.glandulas[0].normais->isChecked(), s = f.glandulas[1].normais->isChecked(), l = f.glandulas[2].normais->isChecked();
    QString sujeito;
    if (p && s && l)
        sujeito = QStringLiteral("Glândulas parótidas, submandibulares e sublinguais ");
    else if (p && s)
        sujeito = QStringLiteral("Glândulas parótidas e submandibulares ");
    else if (p && l)
        sujeito = QStringLiteral("Glândulas parótidas e sublinguais ");
    else if (s && l)
        sujeito = QStringLiteral("Glândulas submandibulares e sublinguais ");
    else if (p)
        sujeito = QStringLiteral("Glândulas parótidas ");
    // Empty when no gland is normal, and also when only the submandibular or only the sublingual
    // glands are.
    if (!sujeito.isEmpty())
        g.novaFrase(kGlandulas, sujeito + normal);

    // Parotids with intraglandular nodes are a separate option from the plain normal one, so they
    // do not take part in the joint sentence above and get their own, with the size of the nodes.
    if (c.rbParotidasLinfonodosIntraglandulares->isChecked())
        g.novaFrase(kGlandulas,
                    QStringLiteral("Glândulas parótidas ")
                        + Preenche_Frase(g.frase(Chave::Frase_Glandulas_Parotidas_Normais_com_Linfonodos_Intraglandulares),
                                         L(c.nudParotidasLinfonodosIntraglandulares)));
    glandula(f.glandulas[0], normal);
    // Only when no other gland is normal; in the other combinations the opening sentence already
    // covers them, and writing it here would repeat the finding.
    if (s && !p && !l)
        g.novaFrase(kGlandulas, f.glandulas[1].plural + normal);
    glandula(f.glandulas[1], normal);
    if (l && !p && !s)
        g.novaFrase(kGlandulas, f.glandulas[2].plural + normal);
    glandula(f.glandulas[2], normal);
}

// Declares the opposite gland normal when a finding is on one side: a finding "à direita" adds a
// sentence on the left gland. Both "direita" and "à direita" are accepted. With "bilateralmente"
// or another text nothing is written, since no normal side can be named.
void Laudo::ladoNormal(const Glandula &gl, const QString &lado, const QString &normal)
{
    if (lado == QLatin1String("direita") || lado == QStringLiteral("à direita"))
        g.novaFrase(kGlandulas, gl.singular + QStringLiteral("esquerda ") + normal);
    else if (lado == QLatin1String("esquerda") || lado == QStringLiteral("à esquerda"))
        g.novaFrase(kGlandulas, gl.singular + QStringLiteral("direita ") + normal);
}

// Writes the findings of one pair of glands. Each finding ends with ladoNormal(), so the healthy
// side is mentioned right after the affected one.
void Laudo::glandula(const Glandula &gl, const QString &normal)
{
    // Enlarged and merely heterogeneous glands share the same sentence and differ only in the
    // option, the side list and the phrase.
    for (const auto &[radio, lista, chave] :
         {std::tuple{gl.aumentadas, gl.ladoAumentadas, Chave::Frase_Glandula_Salivar_Aumentada_e_Heterogenea},
          std::tuple{gl.heterogeneas, gl.ladoHeterogeneas, Chave::Frase_Glandula_Salivar_Heterogenea_com_Volume_Normal}}) {
        if (!radio->isChecked())
            continue;
        const QString lado = t(lista);
        // Both sides take the plural name; one side takes the singular followed by the bare side,
        // so "à " is dropped: "Glândula parótida direita", not "Glândula parótida à direita".
        QString frase = lado == QLatin1String("bilateralmente")
            ? gl.plural
            : gl.singular + g.texto(lista).replace(QStringLiteral("à "), QString(), Qt::CaseInsensitive) + QLatin1Char(' ');
        // The phrase comes from the settings and may or may not end in a full stop; removing it
        // and adding one leaves a single stop in either case.
        g.novaFrase(kGlandulas, frase + Remove_Ponto_do_Final(g.frase(chave)) + QLatin1Char('.'));
        ladoNormal(gl, lado, normal);
    }
    if (gl.ectasia->isChecked()) {
        // The final stop is removed here because the calculus may still continue the sentence; the
        // stop is added once, after that choice.
        QString frase = gl.singular + g.texto(gl.ladoEctasia) + QLatin1Char(' ')
            + Remove_Ponto_do_Final(Preenche_Frase(g.frase(Chave::Frase_Glandula_Salivar_Com_Ectasia_Ductal), L(gl.calibre)));
        if (gl.comCalculo->isChecked())
            frase += QStringLiteral(", notando-se cálculo de ") + L(gl.calculo) + QStringLiteral(" cm");
        g.novaFrase(kGlandulas, frase + QLatin1Char('.'));
        ladoNormal(gl, t(gl.ladoEctasia), normal);
    }
    if (gl.nodulo->isChecked()) {
        QString frase = gl.naGlandula + g.texto(gl.ladoNodulo) + QStringLiteral(" nota-se um nódulo ")
            + (gl.solido->isChecked() ? QStringLiteral("sólido") : QStringLiteral("misto")) + QStringLiteral(", ") + g.texto(gl.ecogenicidade)
            + QStringLiteral(", de ") + g.texto(gl.contornos);
        if (t(gl.calcificacoes) != kNaoCitar)
            frase += QStringLiteral(", ") + g.texto(gl.calcificacoes);
        // The size closes the sentence with its own stop, so the flow sentence from fluxo(), which
        // starts with a blank, can be added directly after it.
        frase += QStringLiteral(", medindo ") + L(gl.nodulo1) + QStringLiteral(" x ") + L(gl.nodulo2) + QStringLiteral(" x ") + L(gl.nodulo3)
            + QStringLiteral(" cm.");
        if (gl.citarVasc->isChecked())
            frase += fluxo(gl.tipoDeVasc, gl.citarIR->isChecked(), gl.indice);
        g.novaFrase(kGlandulas, frase);
        ladoNormal(gl, t(gl.ladoNodulo), normal);
    }
}

// Computes the lobes and the isthmus, the total and its class against the normal range for the
// chosen sex. Nothing is written here: the values are used by contornos(), istmo(),
// dopplerEMedidas() and the conclusion.
void Laudo::volumes()
{
    // The three measures are read as numbers in the unit of the form; the divisor from the
    // settings brings the product to cubic centimetres.
    const auto elipsoide = [this](TCampoNumerico *a, TCampoNumerico *b, TCampoNumerico *d) {
        return AritmeticaClinica::volumeDoElipsoideEmCm3(g.numero(a), g.numero(b), g.numero(d), AritmeticaClinica::kFatorElipsoide16Casas,
                                                         Indice_de_Divisao_mm_ou_cm_para_volumes);
    };
    // Only what is measured is read: after a hemithyroidectomy the remaining lobe, and a filiform
    // isthmus, which is not measured, has no volume.
    const bool hemi = c.chbHemitireoidectomia->isChecked();
    // The branches leave the volume of whatever is missing at its initial zero. After a
    // hemithyroidectomy the isthmus is also skipped, so the total is that of the remaining lobe
    // alone.
    if (c.chbTireoideAusente->isChecked()) {
        // No gland after a total thyroidectomy: its measures are disabled and no volume is written.
    } else if (hemi && t(c.cbHemitireoidectomiaLado) == QLatin1String("direita")) {
        // The side in the list is the one removed, so "direita" leaves the left lobe to be
        // measured.
        m_volumeEsquerdo = elipsoide(c.nudTirLoboEsq1, c.nudTirLoboEsq2, c.nudTirLoboEsq3);
    } else if (hemi) {
        m_volumeDireito = elipsoide(c.nudTirLoboDir1, c.nudTirLoboDir2, c.nudTirLoboDir3);
    } else {
        m_volumeDireito = elipsoide(c.nudTirLoboDir1, c.nudTirLoboDir2, c.nudTirLoboDir3);
        m_volumeEsquerdo = elipsoide(c.nudTirLoboEsq1, c.nudTirLoboEsq2, c.nudTirLoboEsq3);
        // One isthmus measure (its thickness): a fixed volume, or one that is never printed.
        if (c.chbTireoideIstmoFiliforme->isChecked())
            m_volumeDoIstmo = 0.0;
        else if (USTireoideIstmoMedidas == QLatin1String("1"))
            m_volumeDoIstmo = Secao_ConfiguracoesTireoide().ligada(FixarVolumeDoIstmoEm1ml) ? 1.0 : 0.01;
        else
            m_volumeDoIstmo = elipsoide(c.nudTirIstmo1, c.nudTirIstmo2, c.nudTirIstmo3);
    }
    // The parts are added unrounded and only the sum is rounded. It can therefore differ in the
    // last decimal from the sum of the printed lobes: 7.04 and 7.04 print as 7.0 each, but give
    // 14.1.
    m_volumeTotal = arredondarVolume(m_volumeDireito + m_volumeEsquerdo + (c.chbTireoideIstmoFiliforme->isChecked() ? 0.0 : m_volumeDoIstmo));

    const bool feminino = c.rbTireoideSexoFEM->isChecked();
    // The limits are kept in the settings as tenths, so a stored 60 means 6.0 cm³.
    const double minimo = StrToFloat_Universal(feminino ? VolMinTireoideFem : VolMinTireoideMasc) / 10.0;
    const double maximo = StrToFloat_Universal(feminino ? VolMaxTireoideFem : VolMaxTireoideMasc) / 10.0;
    m_faixaNormal = QStringLiteral("(normal de ") + TGeradorDeLaudo::umaCasa(minimo) + QStringLiteral(" a ") + TGeradorDeLaudo::umaCasa(maximo)
        + QStringLiteral(" cm³)");
    // The five ranges meet without overlapping, with a band of 1 cm³ on each side for slight
    // changes. With limits of 6.0 and 15.0, 4.9 is reduced, 5.0 to below 6.0 slightly reduced, 6.0
    // to 15.0 normal, above 15.0 to 16.0 slightly enlarged, and more is enlarged.
    const double v = m_volumeTotal;
    if (v < minimo - 1)
        m_classe = QStringLiteral("reduzidas");
    if (v >= minimo - 1 && v < minimo)
        m_classe = QStringLiteral("discretamente reduzidas");
    if (v >= minimo && v <= maximo)
        m_classe = QStringLiteral("normais");
    if (v > maximo && v <= maximo + 1)
        m_classe = QStringLiteral("discretamente aumentadas");
    if (v > maximo + 1)
        m_classe = QStringLiteral("aumentadas");
    // The range describes a whole gland, so a single lobe must not be judged by it. The empty
    // class also keeps the conclusion from speaking of an enlarged or reduced thyroid.
    if (hemi)
        m_classe.clear();
}

// The contour-and-dimension sentence, or the remaining lobe's after a hemithyroidectomy.
void Laudo::contornos(bool lobulados)
{
    // Only this sentence takes the volume class. The sentences for a remaining lobe below speak of
    // its contours and are chosen by the side removed.
    if (!c.chbHemitireoidectomia->isChecked()) {
        const QString chave =
            lobulados ? Chave::Frase_Tireoide_Contornos_Lobulados_e_Dimensoes : Chave::Frase_Tireoide_Contornos_Regulares_e_Dimensoes;
        g.novaFrase(kEcotextura, Preenche_Frase(g.frase(chave), m_classe));
        return;
    }
    // The side removed is the one in the list, so "esquerda" selects the sentences about the right
    // lobe. Any other text writes nothing.
    const QString lado = t(c.cbHemitireoidectomiaLado);
    if (lado == QLatin1String("esquerda"))
        g.novaFrase(kEcotextura,
                    g.frase(lobulados ? Chave::Frase_Hemitireoidectomia_Esquerda_Lobo_Direito_Contornos_Lobulados
                                      : Chave::Frase_Hemitireoidectomia_Esquerda_Lobo_Direito_Contornos_Regulares));
    else if (lado == QLatin1String("direita"))
        g.novaFrase(kEcotextura,
                    g.frase(lobulados ? Chave::Frase_Hemitireoidectomia_Direita_Lobo_Esquerdo_Contornos_Lobulados
                                      : Chave::Frase_Hemitireoidectomia_Direita_Lobo_Esquerdo_Contornos_Regulares));
}

// Opens the thyroid description: surgery first, then contours and echotexture for a normal gland,
// diffuse disease or thyroiditis. When none of these sentences applies, the nodule and cyst
// methods write the contours themselves.
void Laudo::textura()
{
    if (c.chbHemitireoidectomia->isChecked()) {
        const QString lado = t(c.cbHemitireoidectomiaLado);
        if (lado == QLatin1String("direita"))
            g.novaFrase(kEcotextura, g.frase(Chave::Frase_Hemitireoidectomia_Direita));
        else if (lado == QLatin1String("esquerda"))
            g.novaFrase(kEcotextura, g.frase(Chave::Frase_Hemitireoidectomia_Esquerda));
    }
    // Any nodule or colloid cyst counts as a finding. A gland with normal echotexture is then not
    // called homogeneous here; cistos() says later that the rest of the parenchyma is.
    bool achados =
        c.chbTireoideCistosColoides->isChecked() || c.chbTireoideCistoColoideUnico->isChecked() || c.chbTireoideMultiplosNodulosAtivar->isChecked();
    for (const Nodulo &n : f.nodulos)
        achados = achados || n.ativar->isChecked();
    if (!m_soNodulos && c.chbTireoideComEcotexturaNormal->isChecked() && !achados) {
        contornos(false);
        // Continues the contour sentence in the same paragraph, so contornos() has to be called
        // first.
        g.continuarFrase(kEcotextura, g.frase(Chave::Frase_Tireoide_Homogenea));
    }
    if (c.chbTireoideTireopatiaDifusa->isChecked() && !m_soNodulos) {
        // Up to six described nodules keep the regular contours, and without nodules a phrase that
        // says so is chosen. Multiple nodules, counted as 10, take the lobulated contours.
        if (m_nodulos < 7) {
            contornos(false);
            g.continuarFrase(kEcotextura,
                             g.frase(m_nodulos == 0 ? Chave::Frase_Tireoide_Heterogenea_Sem_Nodulos : Chave::Frase_Tireoide_Heterogenea));
        } else {
            contornos(true);
            g.continuarFrase(kEcotextura, g.frase(Chave::Frase_Tireoide_Heterogenea));
        }
    }
    if (c.chbTireoideTireoidite->isChecked() && !m_soNodulos) {
        contornos(m_nodulos >= 7);
        g.continuarFrase(kEcotextura, g.frase(Chave::Frase_Sinais_de_Tireoidite));
    }
    // Does not depend on the nodule-only mode, because the absence of the gland has to be stated
    // in any case.
    if (c.chbTireoideAusente->isChecked())
        g.novaFrase(kEcotextura, g.frase(Chave::Frase_Tireoidectomia_Total));
}

// Collects the punctures suggested for ticked nodules. The label is the nodule's place in the
// form, not its rank among the ticked ones: with the first and fourth suggested the list becomes
// "& N1& N4", matching the labels written by listaDeNodulos().
void Laudo::paaf()
{
    // Without nodules there is nothing to suggest, and a puncture box left ticked on an inactive
    // nodule has no effect.
    if (m_nodulos <= 0)
        return;
    m_listaDePaaf.clear();
    for (int k = 0; k < 6; ++k)
        if (f.nodulos[size_t(k)].ativar->isChecked() && f.nodulos[size_t(k)].sugerirPAAF->isChecked()) {
            ++m_paafs;
            m_listaDePaaf += QStringLiteral("& N") + QString::number(k + 1);
        }
}

// ---- Nodules and cysts --------------------------------------------------------------------------------

QString Laudo::calcificacao(const Nodulo &n) const
{
    // The comma belongs to the optional part, so leaving the calcification out leaves no stray
    // comma in the sentence.
    return t(n.calcificacoes) != kNaoCitar ? QStringLiteral(", ") + g.texto(n.calcificacoes) : QString();
}

// The word "medindo" is more than wording: listaDeNodulos() uses it as the end of a nodule's
// description, and Refina_Laudo_US_Cervical() looks for it. Changing it here means changing it
// there.
QString Laudo::tamanho(const Nodulo &n)
{
    return QStringLiteral(", medindo ") + L(n.medida1) + QStringLiteral(" x ") + L(n.medida2) + QStringLiteral(" x ") + L(n.medida3)
        + QStringLiteral(" cm.");
}

QString Laudo::fluxo(const QComboBox *tipo, bool citarIndice, const TCampoNumerico *indice, bool linfonodos) const
{
    // An undetectable flow has no resistance to measure, so the index is left out even when its
    // box is ticked.
    const bool indetectavel = t(tipo) == kIndetectavel;
    QString r = indetectavel
        ? (linfonodos ? QStringLiteral(" Não possuem fluxo detectável ao Doppler") : QStringLiteral(" Não possui fluxo detectável ao Doppler"))
        : (linfonodos ? QStringLiteral(" Ao Doppler a vascularização dos linfonodos é ") : QStringLiteral(" Ao Doppler a vascularização é "))
            + g.texto(tipo);
    // Closes the sentence in both cases. Its leading blank lets the caller add it after a sentence
    // that already ended in a full stop.
    return r
        + (citarIndice && !indetectavel ? QStringLiteral(", com índice de resistividade de ") + g.texto(indice) + QLatin1Char('.')
                                        : QStringLiteral("."));
}

QString Laudo::doppler(const Nodulo &n) const
{
    return n.vasc->isChecked() ? fluxo(n.tipoDeVasc, n.ir->isChecked(), n.indice) : QString();
}

// The phrase key is put together from the category in the list: "4a" gives
// "Frase_Tireoide_TIRADS_4a_nodulo_a_nodulo". Unlike the Chave constants, such a key is not
// checked when compiling, so a new category in the list also needs a phrase with the matching
// name.
QString Laudo::tirads(const Nodulo &n) const
{
    const QString v = t(n.tirads);
    return v == kNaoCitar ? QString() : Preenche_Frase(g.frase(QStringLiteral("Frase_Tireoide_TIRADS_") + v + QStringLiteral("_nodulo_a_nodulo")), v);
}

// Works like tirads(): the entry "II" leads to "Frase_Tireoide_Tomimori_II", so the list entries
// and the phrase names have to stay in step. The category is also passed to the phrase for its
// placeholder.
QString Laudo::tomimori(const Nodulo &n) const
{
    const QString v = t(n.tomimori);
    return v == kNaoCitar ? QString() : Preenche_Frase(g.frase(QStringLiteral("Frase_Tireoide_Tomimori_") + v), v);
}

// Adds one nodule's location to the side carried to the conclusion. A left nodule gives " à
// esquerda.", and a right one after it turns that into " bilaterais.". A location without a side,
// such as "istmo", changes nothing.
void Laudo::atualizarLados(const QString &local)
{
    // Both sides are final. Without this return a third nodule on the left would find no " à
    // direita." to combine with and would set the side back to " à esquerda.".
    if (m_ladoDosNodulos == QLatin1String(" bilaterais."))
        return;
    const QString cinco = cincoLetras(local);
    if (cinco == QLatin1String("squer"))
        m_ladoDosNodulos = m_ladoDosNodulos == QStringLiteral(" à direita.") ? QStringLiteral(" bilaterais.") : QStringLiteral(" à esquerda.");
    if (cinco == QLatin1String("direi"))
        m_ladoDosNodulos = m_ladoDosNodulos == QStringLiteral(" à esquerda.") ? QStringLiteral(" bilaterais.") : QStringLiteral(" à direita.");
}

// One sentence for the whole group, with the largest size on each side. The individually described
// nodules are not listed in this case.
void Laudo::nodulosMultiplos()
{
    // With diffuse disease or thyroiditis ticked the contour sentence is left to textura(), so
    // that it is not written twice; otherwise the lobulated version is written here.
    const bool tex = c.chbTireoideTireopatiaDifusa->isChecked() || c.chbTireoideTireoidite->isChecked();
    if (!tex)
        contornos(true);
    QString frase = QStringLiteral("Presença de múltiplos nódulos ") + g.texto(c.cbTirNodsSolidosNatureza)
        + QStringLiteral(" distribuídos pelo parênquima tireoidiano, ") + g.texto(c.cbTirNodsSolidosa) + QStringLiteral(", de ")
        + g.texto(c.cbTirNodsSolidosb);
    if (!c.chbHemitireoidectomia->isChecked()) {
        frase += QStringLiteral(", medindo até ") + L(c.nudTirMultiplosNodsb) + QStringLiteral(" cm à direita e até ") + L(c.nudTirMultiplosNodsc)
            + QStringLiteral(" cm à esquerda.");
        m_ladoDosNodulos = QStringLiteral(" bilaterais.");
    } else {
        // The two size fields belong to fixed sides, b to the right and c to the left. With the
        // right lobe removed the remaining size is therefore in c, and no side is named in the
        // sentence.
        const bool direitaRemovida = t(c.cbHemitireoidectomiaLado) == QLatin1String("direita");
        frase += QStringLiteral(", medindo até ") + L(direitaRemovida ? c.nudTirMultiplosNodsc : c.nudTirMultiplosNodsb) + QStringLiteral(" cm.");
        m_ladoDosNodulos = QStringLiteral(".");
    }
    // This sentence speaks of most of the nodules and of a mean index, so it is worded here and
    // does not use fluxo().
    if (c.chbTirMultiplosNodsSolidosVasc->isChecked()) {
        const QString v = t(c.cbTirMultiplosNodsSolidosVasc);
        frase += QStringLiteral(" Ao Doppler a maioria dos nódulos apresenta vascularização ") + g.texto(c.cbTirMultiplosNodsSolidosVasc);
        frase += c.chbTirMultiplosNodsSolidosIR->isChecked() && v != kIndetectavel
            ? QStringLiteral(", com índice de resistividade médio de ") + g.texto(c.nudTirMultiplosNodsSolidosIR) + QLatin1Char('.')
            : QStringLiteral(".");
    }
    g.novaFrase(kNodulos, frase);
}

// Writes the single ticked nodule as running text, whichever of the six places in the form it
// occupies, and passes its side and categories on to the conclusion.
void Laudo::noduloUnico()
{
    // The contours are still missing only when textura() had neither diffuse disease nor
    // thyroiditis to describe; in nodule-only mode they are left out on purpose.
    if (!c.chbTireoideTireopatiaDifusa->isChecked() && !c.chbTireoideTireoidite->isChecked() && !m_soNodulos) {
        contornos(false);
        g.anexar(kEcotextura, QStringLiteral(" "));
    }
    for (const Nodulo &n : f.nodulos) {
        if (!n.ativar->isChecked())
            continue;
        QString frase = QStringLiteral("Presença de um nódulo ") + g.texto(n.natureza) + QLatin1Char(' ') + g.texto(n.ecogenicidade)
            + QStringLiteral(", de ") + g.texto(n.contornos) + calcificacao(n) + QStringLiteral(", localizado no ") + g.texto(n.localizacao)
            + tamanho(n);
        // Here the remark follows the size, which already ended the sentence. In the list of
        // several nodules it comes before the size and uses another phrase.
        if (n.maisAltoDoQueLargo->isChecked())
            frase += g.frase(Chave::Frase_Nodulo_Unico_com_Aspecto_Mais_Alto_do_que_Largo);
        frase += doppler(n);
        // The flag is set along with the text, so conclusaoDaTireoide() repeats the category only
        // when one was chosen.
        if (t(n.tirads) != kNaoCitar) {
            m_tirads = true;
            frase += tirads(n);
        }
        if (t(n.tomimori) != kNaoCitar) {
            m_tomimori = true;
            frase += tomimori(n);
        }
        g.novaFrase(kNodulos, frase);
        atualizarLados(t(n.localizacao));
        // The count that leads here is one, so no further nodule can be ticked.
        break;
    }
}

// Two to six nodules, listed by lobe; a description every nodule shares opens the list, in the plural.
void Laudo::listaDeNodulos()
{
    if (!c.chbTireoideTireopatiaDifusa->isChecked() && !c.chbTireoideTireoidite->isChecked() && !m_soNodulos) {
        contornos(false);
        g.anexar(kEcotextura, QStringLiteral(" "));
    }
    // A separate pass over all nodules, because the flags decide the labels. Setting them while
    // building the entries would leave the nodules before the first category without a label.
    for (const Nodulo &n : f.nodulos)
        if (n.ativar->isChecked()) {
            m_tirads = m_tirads || t(n.tirads) != kNaoCitar;
            m_tomimori = m_tomimori || t(n.tomimori) != kNaoCitar;
        }
    // Labels are required as soon as the conclusion may refer to a nodule by number; otherwise the
    // setting decides.
    const bool comRotulo = ligada(ReferirNodulosComN1) || m_tirads || m_tomimori || m_paafs > 0;

    // Right lobe, left lobe, isthmus.
    std::array<QStringList, 3> grupos;
    // The part of the location that the heading already states. Under "Lobo direito", a place such
    // as "terço médio do lobo direito" is shortened to "terço médio".
    const QString partes[] = {QStringLiteral(" do lobo direito"), QStringLiteral(" do lobo esquerdo"), QStringLiteral("istmo")};
    for (int k = 0; k < 6; ++k) {
        const Nodulo &n = f.nodulos[size_t(k)];
        if (!n.ativar->isChecked())
            continue;
        const QString local = t(n.localizacao);
        // A location that names neither lobe goes to the isthmus group, including an isthmus with
        // a side.
        const int grupo = local.contains(QLatin1String("lobo direito")) ? 0 : local.contains(QLatin1String("lobo esquerdo")) ? 1 : 2;
        // A nodule of the isthmus itself has no place left to name: its entry opens on "nódulo".
        const QString lugar = QString(local).remove(partes[grupo]);
        // An entry begins for example "- N2: terço médio, nódulo sólido hipoecogênico, de
        // contornos regulares". The number is the place in the form, so it can skip values when
        // nodules in between are not ticked.
        QString entrada = QStringLiteral("\\par - ") + (comRotulo ? QStringLiteral("N%1: ").arg(k + 1) : QString())
            + (lugar.trimmed().isEmpty() ? QString() : Escapa_Texto_para_RTF(lugar) + QStringLiteral(", ")) + QStringLiteral("nódulo ")
            + g.texto(n.natureza) + QLatin1Char(' ') + g.texto(n.ecogenicidade) + QStringLiteral(", de ") + g.texto(n.contornos);
        if (n.maisAltoDoQueLargo->isChecked())
            entrada += g.frase(Chave::Frase_Nodulo_com_Aspecto_Mais_Alto_do_que_Largo);
        // The order matters: the calcification has to stand before the size to count as part of
        // the description that can be shared, while flow and categories come after it and stay
        // with each nodule.
        entrada += calcificacao(n) + tamanho(n) + doppler(n) + tirads(n) + tomimori(n);
        grupos[size_t(grupo)].append(entrada);
        atualizarLados(local);
    }

    // The description of each group: from the first "nódulo" up to the first "medindo".
    const auto descricao = [](const QString &entrada) {
        // For "N1: terço médio, nódulo sólido hipoecogênico, de contornos regulares, medindo 1,0"
        // this gives "nódulo sólido hipoecogênico, de contornos regulares, ". Label, place, size
        // and flow stay outside, so nodules that differ only in those still count as alike.
        const qsizetype p1 = entrada.indexOf(QStringLiteral("nódulo"));
        const qsizetype p2 = entrada.indexOf(QLatin1String("medindo"));
        return p1 >= 0 && p2 > p1 ? entrada.mid(p1, p2 - p1) : QString();
    };
    std::array<QString, 3> descricoes;
    std::array<bool, 3> uniforme{};
    for (size_t i = 0; i < 3; ++i) {
        if (grupos[i].isEmpty())
            continue;
        // The last entry serves as the model for its group; the loop below compares every entry
        // with it, so a single nodule is uniform by itself.
        descricoes[i] = descricao(grupos[i].last());
        uniforme[i] = true;
        for (const QString &e : grupos[i])
            uniforme[i] = uniforme[i] && descricao(e) == descricoes[i];
    }
    // A shared description is accepted only when every group that has nodules is uniform and all
    // of them agree. Two solid nodules on the right and a mixed one on the left leave it empty,
    // and each entry then keeps its own description.
    const bool d = !grupos[0].isEmpty(), e = !grupos[1].isEmpty(), i = !grupos[2].isEmpty();
    QString comum;
    if (d && e && i) {
        if (uniforme[0] && uniforme[1] && uniforme[2] && descricoes[0] == descricoes[1] && descricoes[1] == descricoes[2])
            comum = descricoes[0];
    } else if (d && e) {
        if (uniforme[0] && uniforme[1] && descricoes[0] == descricoes[1])
            comum = descricoes[0];
    } else if (e && i) {
        if (uniforme[1] && uniforme[2] && descricoes[1] == descricoes[2])
            comum = descricoes[1];
    } else if (d && i) {
        if (uniforme[0] && uniforme[2] && descricoes[0] == descricoes[2])
            comum = descricoes[0];
    } else {
        // Reached when at most one group has nodules, so its own uniformity is enough.
        for (size_t k = 0; k < 3; ++k)
            if (!grupos[k].isEmpty() && uniforme[k])
                comum = descricoes[k];
    }
    if (!comum.isEmpty()) {
        // Has to happen before the text below is put in the plural: the entries contain the
        // singular wording, and only that exact text can be cut out of them. Afterwards an entry
        // goes from its place straight to "medindo".
        for (QStringList &gr : grupos)
            for (QString &entrada : gr)
                entrada.replace(comum, QString(), Qt::CaseInsensitive);
        // The opening sentence already says "nódulos", so the singular noun goes and the remaining
        // words are made to agree with it: "sólido hipoecogênico" becomes "sólidos
        // hipoecogênicos".
        comum.remove(QStringLiteral("nódulo"), Qt::CaseInsensitive);
        // clang-format off
        const std::pair<const char *, const char *> plurais[] = {
            {"sólido", "sólidos"}, {"misto", "mistos"}, {"espongiforme", "espongiformes"},
            {"(mais alto do que largo)", "(mais altos do que largos)"}, {"hipoecogênico", "hipoecogênicos"},
            {"hiperecogênico", "hiperecogênicos"}, {"isoecogênico", "isoecogênicos"}, {"halo", "halos"}, {"fino", "finos"},
            {"espesso", "espessos"}, {"cístico", "císticos"}, {"componente", "componentes"},
        };
        // clang-format on
        for (const auto &[singular, plural] : plurais)
            comum.replace(QString::fromUtf8(singular), QString::fromUtf8(plural), Qt::CaseInsensitive);
    }

    // The total of the three groups is written in words, followed by the shared description if
    // there is one.
    QString texto = QStringLiteral("São identificados ") + NumeroPorExtenso(int(grupos[0].size() + grupos[1].size() + grupos[2].size()))
        + QStringLiteral(" nódulos ") + comum;
    const QString cabecalhos[] = {QStringLiteral("\\b Lobo direito:\\b0"), QStringLiteral("\\b Lobo esquerdo:\\b0"),
                                  QStringLiteral("\\b Istmo:\\b0")};
    // Each flag counts as one, giving the number of locations that need a heading.
    const int comEntradas = int(d) + int(e) + int(i);
    // Two or three locations get a bold heading each, in the order right lobe, left lobe, isthmus.
    // With a single one the opening sentence names the location and no heading is needed.
    if (comEntradas > 1) {
        texto += QStringLiteral(" assim caracterizados:");
        for (size_t k = 0; k < 3; ++k)
            if (!grupos[k].isEmpty())
                texto += sep() + cabecalhos[k] + grupos[k].join(QString());
    } else {
        const QString onde[] = {QStringLiteral(" localizados no lobo direito:"), QStringLiteral(" localizados no lobo esquerdo:"),
                                QStringLiteral(" localizados no istmo:")};
        for (size_t k = 0; k < 3; ++k)
            if (!grupos[k].isEmpty())
                texto += onde[k] + grupos[k].join(QString());
    }
    g.novaFrase(kNodulos, texto);
}

// Writes the colloid cysts, then the closing remarks on the remaining parenchyma and the
// parathyroids. It runs after the nodules, so its sentences can say "também".
void Laudo::cistos()
{
    const bool tex = c.chbTireoideTireopatiaDifusa->isChecked() || c.chbTireoideTireoidite->isChecked();
    const auto contornoDoCisto = [&] {
        // The contours are written here only if nobody has done so: nodules and texture bring
        // their own, and a cyst prevents textura() from writing the normal sentence.
        if (m_nodulos == 0 && !tex && !m_soNodulos)
            contornos(false);
    };
    if (c.chbTireoideCistoColoideUnico->isChecked()) {
        contornoDoCisto();
        g.novaFrase(kNodulos,
                    (m_nodulos > 0 ? QStringLiteral("Nota-se também cisto de ") : QStringLiteral("Nota-se cisto de "))
                        + L(c.nudTireoideCistoColoideUnico) + QStringLiteral(" cm, com conteúdo anecogênico e contornos regulares, situado no ")
                        + g.texto(c.cbTireoideCistoColoideUnico) + QLatin1Char('.'));
        // The side is kept for the conclusion. It is read from the raw list text, as for the
        // nodules, so an isthmus cyst without a side leaves it empty.
        const QString cinco = cincoLetras(t(c.cbTireoideCistoColoideUnico));
        if (cinco == QLatin1String("squer"))
            m_ladoDoCisto = QStringLiteral("à esquerda");
        if (cinco == QLatin1String("direi"))
            m_ladoDoCisto = QStringLiteral("à direita");
    }
    if (c.chbTireoideCistosColoides->isChecked()) {
        contornoDoCisto();
        g.novaFrase(kNodulos,
                    (m_nodulos > 0 ? QStringLiteral("São caracterizados também ") : QStringLiteral("Presença de "))
                        + QStringLiteral("cistos de conteúdo anecogênico e contornos regulares distribuídos pelo parênquima, medindo até ")
                        + L(c.nudTireoideCistosColoides) + QStringLiteral(" cm, o maior deles situado no ")
                        + Escapa_Texto_para_RTF(t(c.cbTireoideCistosColoidesLado).trimmed()) + QLatin1Char('.'));
    }
    // The same test as in textura(), with the opposite use: there a finding suppresses the
    // homogeneous gland, here it calls for the sentence on the rest of the parenchyma. For one
    // exam only one of the two is written.
    bool achados =
        c.chbTireoideCistosColoides->isChecked() || c.chbTireoideCistoColoideUnico->isChecked() || c.chbTireoideMultiplosNodulosAtivar->isChecked();
    for (const Nodulo &n : f.nodulos)
        achados = achados || n.ativar->isChecked();
    if (!m_soNodulos && c.chbTireoideComEcotexturaNormal->isChecked() && achados)
        g.novaFrase(kNodulos, g.frase(Chave::Frase_Tireoide_Restante_do_Parenquima_Homogeneo));
    // A negative finding, written only on request and never in nodule-only mode.
    if (c.chbCitarAusenciaDeNodulosEmParatireoides->isChecked() && !m_soNodulos)
        g.novaFrase(kNodulos, g.frase(Chave::Frase_Tireoide_Ausencia_de_Nodulos_nas_Paratireoides));
}

// ---- Doppler, measures, lymph nodes -------------------------------------------------------------------

QString Laudo::istmo()
{
    // A filiform isthmus has no measures, so neither a size nor a volume follows.
    if (c.chbTireoideIstmoFiliforme->isChecked())
        return sep() + g.frase(Chave::Frase_Istmo_Filiforme);
    const bool volumes = ligada(CitarVolumeDosLobosTireoidianos);
    // The layout tells which version applies: when the second field is shown the isthmus has three
    // measures and a calculated volume, otherwise only its thickness.
    if (!c.nudTirIstmo2->isHidden()) {
        QString r = sep() + QStringLiteral("O istmo mede ") + L(c.nudTirIstmo1) + QStringLiteral(" x ") + L(c.nudTirIstmo2) + QStringLiteral(" x ")
            + L(c.nudTirIstmo3) + QStringLiteral(" cm.");
        if (volumes)
            r += QStringLiteral(" Volume = ") + TGeradorDeLaudo::umaCasa(m_volumeDoIstmo) + QStringLiteral(" cm³");
        return r;
    }
    QString r = sep() + QStringLiteral("O istmo tem espessura de ") + L(c.nudTirIstmo1) + QStringLiteral(" cm.");
    // volumes() sets 0.01 for an isthmus with thickness only when no fixed volume is chosen. That
    // value is a marker and is not printed, while the fixed 1.0 passes this test and appears as an
    // estimate.
    if (volumes && m_volumeDoIstmo > 0.01)
        r += QStringLiteral(" Volume estimado = ") + TGeradorDeLaudo::umaCasa(m_volumeDoIstmo) + QStringLiteral(" cm³");
    return r;
}

// First the parenchymal flow and the arteries, then the measures of lobes and isthmus with the
// total. Both parts are left out in nodule-only mode.
void Laudo::dopplerEMedidas()
{
    if (c.chbTireoideDopplerDescreverFluxoParenquima->isChecked() && !m_soNodulos) {
        if (c.rbTireoideDopplerVascNormal->isChecked())
            g.novaFrase(kDoppler,
                        (m_nodulos > 0 ? QStringLiteral("A avaliação do restante do ") : QStringLiteral("A avaliação do  "))
                            + g.frase(Chave::Frase_Doppler_Normal_do_Parenquima));
        else if (c.rbTireoideDopplerHiperfluxo->isChecked())
            g.novaFrase(kDoppler, g.frase(Chave::Frase_Doppler_do_Parenquima_Com_Hiperfluxo));
        else if (c.rbTireoideDopplerHipofluxo->isChecked())
            g.novaFrase(kDoppler, g.frase(Chave::Frase_Doppler_do_Parenquima_Com_Hipofluxo));
        // The arteries are a detail of the parenchymal Doppler, so this box has no effect unless
        // the outer one is ticked.
        if (c.chbTireoideDopplerIncluirArterias->isChecked()) {
            g.novaFrase(kDoppler, g.frase(Chave::Frase_Doppler_Normal_Arterias_Tireoidianas));
            // clang-format off
            const QLatin1String subtitulos[] = {Chave::Subtitulo_Tabela_Doppler_Art_Tireoidiana_Superior_Dir,
                                                Chave::Subtitulo_Tabela_Doppler_Art_Tireoidiana_Superior_Esq,
                                                Chave::Subtitulo_Tabela_Doppler_Art_Tireoidiana_Inferior_Dir,
                                                Chave::Subtitulo_Tabela_Doppler_Art_Tireoidiana_Inferior_Esq};
            // clang-format on
            for (size_t k = 0; k < 4; ++k) {
                // The subtitles and the arteries are paired by position: superior right, superior
                // left, inferior right, inferior left. Reordering one array without the other
                // would put values under the wrong artery.
                const auto &a = c.arterias[k];
                // An artery with neither value chosen gets no line, as its subtitle would stand
                // alone.
                if (!a.citarVelocidade->isChecked() && !a.citarIndice->isChecked())
                    continue;
                QString linha = QStringLiteral("\\par ") + g.frase(subtitulos[k]);
                if (a.citarVelocidade->isChecked())
                    linha += QStringLiteral("   Vel. Sist. = ") + g.texto(a.velocidade) + QStringLiteral(" cm/s");
                if (a.citarIndice->isChecked())
                    linha += QStringLiteral("   I.R. = ") + g.texto(a.indice);
                g.anexar(kDoppler, linha);
            }
        }
    }

    // Without a gland the measures would be meaningless, and in nodule-only mode they are not
    // wanted.
    if (c.chbTireoideAusente->isChecked() || m_soNodulos)
        return;
    const bool hemi = c.chbHemitireoidectomia->isChecked();
    const QString lado = t(c.cbHemitireoidectomiaLado);
    const bool volumes = ligada(CitarVolumeDosLobosTireoidianos);
    QString texto;
    // The setting places the isthmus before or after the lobes; with any value other than "antes"
    // or "depois" its line is left out, though its volume still counts in the total. After a
    // hemithyroidectomy it is never written.
    if (TireoideCitarIstmoAonde == QLatin1String("antes") && !hemi)
        texto += istmo();
    texto += sep();
    // The list holds the removed side, so only the other lobe gets a line. The measures are
    // printed from the third field to the first, which does not affect the volume, a product of
    // the three.
    if (!(hemi && lado == QLatin1String("direita"))) {
        texto += QStringLiteral("O lobo direito mede ") + L(c.nudTirLoboDir3) + QStringLiteral(" x ") + L(c.nudTirLoboDir2) + QStringLiteral(" x ")
            + L(c.nudTirLoboDir1) + QStringLiteral(" cm.");
        if (volumes)
            texto += QStringLiteral(" Volume = ") + TGeradorDeLaudo::umaCasa(m_volumeDireito) + QStringLiteral(" cm³");
    }
    // The separator between the two lobes; after a hemithyroidectomy there is one lobe and an
    // extra separator would leave an empty gap.
    if (!hemi)
        texto += sep();
    if (!(hemi && lado == QLatin1String("esquerda"))) {
        texto += QStringLiteral("O lobo esquerdo mede ") + L(c.nudTirLoboEsq3) + QStringLiteral(" x ") + L(c.nudTirLoboEsq2) + QStringLiteral(" x ")
            + L(c.nudTirLoboEsq1) + QStringLiteral(" cm.");
        if (volumes)
            texto += QStringLiteral(" Volume = ") + TGeradorDeLaudo::umaCasa(m_volumeEsquerdo) + QStringLiteral(" cm³");
    }
    if (TireoideCitarIstmoAonde == QLatin1String("depois") && !hemi)
        texto += istmo();
    texto += sep() + QStringLiteral("Volume tireoidiano estimado em ") + TGeradorDeLaudo::umaCasa(m_volumeTotal) + QStringLiteral(" cm³");
    // The normal range refers to a complete gland and is not shown next to the volume of a single
    // lobe.
    if (ligada(CitarValoresNormaisTireoide) && !hemi)
        texto += QLatin1Char(' ') + m_faixaNormal;
    // The full stop comes last because the range in parentheses may follow the total.
    g.anexar(kMedidas, texto + QLatin1Char('.'));
}

// Describes an isolated node, multiple nodes or both. Without either it writes that there is no
// enlargement, except in nodule-only mode, where the nodes are mentioned only if something was
// found.
void Laudo::linfonodos()
{
    const bool isolado = c.chbTireoideLinfonodoIsoladoAtivar->isChecked();
    const bool multiplos = c.chbTireoideMultiplosLinfonodosAtivar->isChecked();
    if (!isolado && !multiplos) {
        if (!m_soNodulos)
            g.novaFrase(kLinfonodos, g.frase(Chave::Frase_Ausencia_de_Linfonodomegalias_Cervicais));
        return;
    }
    if (isolado) {
        QString frase = QStringLiteral("No ") + g.texto(c.cbTirLinfonodoIsoladoLocal) + QLatin1Char(' ') + g.texto(c.cbTirLinfonodoIsoladoLado)
            + QStringLiteral(" nota-se um linfonodo ") + g.texto(c.cbTirLinfonodoIsoladoEcogenicidade) + QStringLiteral(" de ")
            + g.texto(c.cbTirLinfonodoIsoladoContornos);
        if (t(c.cbTirLinfonodoIsoladoCalcificacoes) != kNaoCitar)
            frase += QStringLiteral(", ") + g.texto(c.cbTirLinfonodoIsoladoCalcificacoes);
        frase += QStringLiteral(", medindo ") + L(c.nudTirLinfonodoIsolado1) + QStringLiteral(" x ") + L(c.nudTirLinfonodoIsolado2)
            + QStringLiteral(" x ") + L(c.nudTirLinfonodoIsolado3) + QStringLiteral(" cm.");
        // No resistive index is cited for a node without detectable flow.
        if (c.chbTirLinfonodoIsoladoVasc->isChecked())
            frase += fluxo(c.cbTirLinfonodoIsoladoFluxo, c.chbTirLinfonodoIsoladoIR->isChecked(), c.edtTirLinfonodoIsoladoIR);
        g.novaFrase(kLinfonodos, frase);
    }
    if (multiplos) {
        QString frase = QStringLiteral("Presença de múltiplos linfonodos ") + g.texto(c.cbTirMultiplosLinfonodosEcogenicidade)
            + QStringLiteral(" de ") + g.texto(c.cbTirMultiplosLinfonodosContornos);
        if (t(c.cbTirMultiplosLinfonodosCalcificacoes) != kNaoCitar)
            frase += QStringLiteral(", ") + g.texto(c.cbTirMultiplosLinfonodosCalcificacoes) + QStringLiteral(", ");
        frase += QStringLiteral(" medindo até ") + L(c.nudTirMultiplosLinfonodos1a) + QStringLiteral(" x ") + L(c.nudTirMultiplosLinfonodos1b)
            + QStringLiteral(" cm à direita (") + g.texto(c.cbTirMultiplosLinfonodosLocalD) + QStringLiteral(") e até ")
            + L(c.nudTirMultiplosLinfonodos2a) + QStringLiteral(" x ") + L(c.nudTirMultiplosLinfonodos2b) + QStringLiteral(" cm à esquerda (")
            + g.texto(c.cbTirMultiplosLinfonodosLocalE) + QStringLiteral(").");
        // The last argument selects the plural wording, as the sentence is about several nodes.
        if (c.chbTirMultiplosLinfonodosVasc->isChecked())
            frase += fluxo(c.cbTirMultiplosLinfonodosFluxo, c.chbTirMultiplosLinfonodosIR->isChecked(), c.edtTirMultiplosLinfonodosIR, true);
        g.novaFrase(kLinfonodos, frase);
    }
}

// ---- Conclusion ---------------------------------------------------------------------------------------

void Laudo::conclusoes()
{
    // The same order and the same conditions as in the body, so a part that was not described does
    // not appear in the conclusion either.
    if (c.chbGlandulasSalivaresAtivar->isChecked())
        conclusaoDasGlandulas();
    if (tireoideVisivel())
        conclusaoDaTireoide();
    conclusaoDosLinfonodos();
}

void Laudo::conclusaoDasGlandulas()
{
    // One row per gland, in the order of the form's array, with the plural name and the tags for
    // enlargement and for a nodule. The parotid row carries two tags in one text, the second after
    // "#".
    const struct {
        const char *nomePlural, *tagDeAumento, *tagDeNodulo;
    } palavras[] = {{"parótidas", "sialoadenite #parotidite", "nodulo_parotideo"},
                    {"submandibulares", "sialoadenite", "nodulo_submandibular"},
                    {"sublinguais", "sialoadenite", "nodulo_sublingual"}};
    for (size_t k = 0; k < 3; ++k) {
        const Glandula &gl = f.glandulas[k];
        const QString plural = QStringLiteral("Glândulas ") + QString::fromUtf8(palavras[k].nomePlural);
        const QString singular = QStringLiteral("Glândula ") + gl.conclusao + QLatin1Char(' ');
        const QString tag = QString::fromUtf8(palavras[k].tagDeAumento);
        // Turns "à direita" into "direita" so that the side agrees with "Glândula parótida". A
        // text without "à " is returned unchanged.
        const auto palavraDoLado = [this](const QComboBox *lista) {
            QString lado = g.texto(lista);
            const qsizetype i = lado.indexOf(QStringLiteral("à "));
            if (i >= 0)
                lado.remove(i, 2);
            return lado;
        };
        if (gl.aumentadas->isChecked()) {
            // Both sides need the plural noun and plural adjectives, so the whole sentence is
            // exchanged and not only the side.
            const bool bilateral = t(gl.ladoAumentadas) == QLatin1String("bilateralmente");
            g.conclusao(kGlandulas,
                        bilateral ? plural + QStringLiteral(" aumentadas e heterogêneas.")
                                  : singular + palavraDoLado(gl.ladoAumentadas) + QStringLiteral(" aumentada e heterogênea."),
                        tag);
        }
        if (gl.heterogeneas->isChecked()) {
            const bool bilateral = t(gl.ladoHeterogeneas) == QLatin1String("bilateralmente");
            g.conclusao(kGlandulas,
                        bilateral ? plural + QStringLiteral(" heterogêneas.")
                                  : singular + palavraDoLado(gl.ladoHeterogeneas) + QStringLiteral(" heterogênea."),
                        tag);
        }
        if (gl.ectasia->isChecked()) {
            // A stone changes the diagnosis: the sentence gains the sialolithiasis and a tag is
            // set. Ectasia alone passes an empty tag.
            const bool calculo = gl.comCalculo->isChecked();
            g.conclusao(kGlandulas,
                        QStringLiteral("Ectasia ductal na glândula ") + gl.conclusao + QLatin1Char(' ') + g.texto(gl.ladoEctasia)
                            + (calculo ? QStringLiteral(", com cálculo demonstrável (sialolitíase)") : QString()) + QLatin1Char('.'),
                        calculo ? QStringLiteral("sialolitiase") : QString());
        }
        if (gl.nodulo->isChecked())
            g.conclusao(kGlandulas,
                        QStringLiteral("Nódulo na glândula ") + gl.conclusao + QLatin1Char(' ') + g.texto(gl.ladoNodulo) + QLatin1Char('.'),
                        QString::fromUtf8(palavras[k].tagDeNodulo));
    }
}

// Draws the conclusion from the values left by the body: class, nodule count, sides, flags and
// punctures. Surgery and texture come first, then nodules with their categories and punctures,
// then cysts and flow.
void Laudo::conclusaoDaTireoide()
{
    if (c.chbHemitireoidectomia->isChecked())
        g.conclusao(kEcotextura, Preenche_Frase(cfg(ConclusaoPreferidaHemitireoidectomia), g.texto(c.cbHemitireoidectomiaLado)));
    bool achados =
        c.chbTireoideCistosColoides->isChecked() || c.chbTireoideCistoColoideUnico->isChecked() || c.chbTireoideMultiplosNodulosAtivar->isChecked();
    for (const Nodulo &n : f.nodulos)
        achados = achados || n.ativar->isChecked();
    // A homogeneous gland is mentioned only when its size is abnormal. With the class "normais",
    // or the empty class after a hemithyroidectomy, no line is added here.
    if (c.chbTireoideComEcotexturaNormal->isChecked() && !m_soNodulos && !achados) {
        // Slight and marked enlargement share one conclusion, while a reduced gland keeps its
        // degree in the sentence.
        if (m_classe == QLatin1String("aumentadas") || m_classe == QLatin1String("discretamente aumentadas"))
            g.conclusao(kEcotextura, QStringLiteral("Aumento tireoidiano homogêneo."), QStringLiteral("bocio"));
        else if (m_classe == QLatin1String("reduzidas") || m_classe == QLatin1String("discretamente reduzidas"))
            g.conclusao(kEcotextura, QStringLiteral("Tireoide homogênea, com dimensões ") + m_classe + QLatin1Char('.'));
    }
    if (c.chbTireoideTireopatiaDifusa->isChecked() && !m_soNodulos)
        g.conclusao(kEcotextura, cfg(ConclusaoTireoidopatiaDifusa), QStringLiteral("tireoidopatia_difusa"));
    if (c.chbTireoideTireoidite->isChecked() && !m_soNodulos)
        g.conclusao(kEcotextura, cfg(ConclusaoTireoidite), QStringLiteral("tireoidite"));
    if (c.chbTireoideAusente->isChecked())
        g.conclusao(kEcotextura, cfg(ConclusaoTireoidectomia), QStringLiteral("tireoidectomia"));

    if (m_nodulos > 0) {
        g.acrescentarTag(QStringLiteral("nodulo_tireoide"));
        // The stored side ends in a full stop, which goes because the template has its own: "
        // bilaterais." becomes "bilaterais".
        const QString lado = Remove_Ponto_do_Final(m_ladoDosNodulos.trimmed());
        // One nodule and two to six nodules use templates with a side. Multiple nodules are
        // concluded as a multinodular gland, without a side.
        if (m_nodulos == 1)
            g.conclusao(kNodulos, comLado(cfg(ConclusaoPreferidaNoduloUnico), lado));
        else if (m_nodulos == 10)
            g.conclusao(kNodulos, cfg(ConclusaoPreferidaTireoideMultinodular));
        else
            g.conclusao(kNodulos, comLado(cfg(ConclusaoPreferidaMaisDeUmNodulo), lado));

        // The categories the physician chose, nodule by nodule.
        if (m_tirads || m_tomimori) {
            QString lista;
            // The title and the N labels are needed only for several nodules. For a single one the
            // category follows the conclusion directly.
            if (m_nodulos > 1) {
                const QString titulo = g.frase(m_tirads && m_tomimori ? Chave::Frase_Titulo_da_Lista_de_TIRADS_Nodulo_a_Nodulo_e_Tomimori
                                                   : m_tirads         ? Chave::Frase_Titulo_da_Lista_de_TIRADS_Nodulo_a_Nodulo
                                                                      : Chave::Frase_Titulo_da_Lista_de_Tomimori);
                lista += sep() + titulo;
            }
            for (int k = 0; k < 6; ++k) {
                const Nodulo &n = f.nodulos[size_t(k)];
                // Both texts are empty for "não citar", so a nodule without any category gets no
                // line, and the labels that remain still match those of the body.
                const QString ti = m_tirads ? tirads(n) : QString();
                const QString to = m_tomimori ? tomimori(n) : QString();
                if (!n.ativar->isChecked() || (ti.isEmpty() && to.isEmpty()))
                    continue;
                if (m_nodulos > 1)
                    lista += QStringLiteral("\\par N%1: ").arg(k + 1);
                lista += ti + to;
            }
            g.anexar(kNodulos, lista);
        }

        if (m_paafs > 0) {
            const QString juntos = Gerencia_Separadores_de_Uma_Frase(m_listaDePaaf, m_paafs);
            // The order of the tests matters. A single nodule would also satisfy "all nodules", so
            // it comes first. Of three nodules, three punctures give the phrase for all, one names
            // that nodule, and two give the list of labels.
            if (m_nodulos == 1)
                g.anexar(kNodulos, QLatin1Char(' ') + g.frase(Chave::Frase_Sugere_se_PAAF_de_Nodulo_Unico));
            else if (m_paafs == m_nodulos)
                g.novaFrase(kNodulos, g.frase(Chave::Frase_Sugere_se_PAAF_de_todos_os_Nodulos));
            else if (m_paafs == 1)
                g.novaFrase(kNodulos, Preenche_Frase(g.frase(Chave::Frase_Sugere_se_PAAF_de_um_Nodulo), juntos));
            else
                g.novaFrase(kNodulos, Preenche_Frase(g.frase(Chave::Frase_Sugere_se_PAAF_de_mais_de_um_Nodulo), juntos));
        }
    }
    // comLado() drops the blank together with the side when the cyst lies in the isthmus without a
    // side.
    if (c.chbTireoideCistoColoideUnico->isChecked())
        g.conclusao(kNodulos, comLado(cfg(ConclusaoPreferidaCistoColoide), Remove_Ponto_do_Final(m_ladoDoCisto.trimmed())),
                    QStringLiteral("cisto_coloide"));
    if (c.chbTireoideCistosColoides->isChecked())
        g.conclusao(kNodulos, cfg(ConclusaoPreferidaVariosCistosColoides), QStringLiteral("cisto_coloide"));
    // Normal flow is described in the body but needs no conclusion; only increased or reduced flow
    // does.
    if (c.chbTireoideDopplerDescreverFluxoParenquima->isChecked() && !m_soNodulos) {
        if (c.rbTireoideDopplerHiperfluxo->isChecked())
            g.conclusao(kDoppler, QStringLiteral("Sinais de hipervascularização difusa do parênquima ao Doppler."));
        else if (c.rbTireoideDopplerHipofluxo->isChecked())
            g.conclusao(kDoppler, QStringLiteral("Sinais de hipovascularização difusa do parênquima ao Doppler."));
    }
}

void Laudo::conclusaoDosLinfonodos()
{
    if (c.chbTireoideLinfonodoIsoladoAtivar->isChecked()) {
        // An empty side leaves no blank before the full stop.
        const QString lado = g.texto(c.cbTirLinfonodoIsoladoLado);
        g.conclusao(kLinfonodos,
                    QStringLiteral("Linfonodomegalia cervical") + (lado.isEmpty() ? QString() : QLatin1Char(' ') + lado) + QStringLiteral(". "),
                    QStringLiteral("linfonodomegalia_cervical"));
    }
    if (c.chbTireoideMultiplosLinfonodosAtivar->isChecked())
        g.conclusao(kLinfonodos, QStringLiteral("Linfonodomegalias cervicais. "), QStringLiteral("linfonodomegalia_cervical"));
}

// Runs after the conclusions, and the overall TI-RADS is appended to the report text after the
// normal or remaining-findings sentence, not to a paragraph.
void Laudo::fraseFinal()
{
    g.escreverNormalOuDemais(cfg(ConclusaoPreferidaNormalTireoide), cfg(FraseDemaisAchadosNormaisTireoide), false);
    // The list keeps its choice while the panel is hidden, so visibility is tested too; otherwise
    // a neck or salivary gland report could carry a thyroid category.
    if (tireoideVisivel() && t(c.cbUSTireoideTIRADSGlobal) != kNaoCitar)
        g.RTF_String() += sep() + Preenche_Frase(g.frase(Chave::Frase_Tireoide_TIRADS_Global), t(c.cbUSTireoideTIRADSGlobal));
}

} // namespace

// ---- The form's report ----------------------------------------------------------------------------------

TFormTireoide::~TFormTireoide() = default;

// The subtypes are recognised by their place in Subtipos(): 0 neck, 1 salivary glands, 2 thyroid.
// Changing the order of that list changes the titles. A subtype outside it gives an empty title,
// apart from the Doppler ending.
QString TFormTireoide::tituloDoLaudo() const
{
    const QString subtipo = cbUSCervicalSubtipoDeExame->currentText();
    QString titulo;
    if (subtipo == Subtipos().at(2))
        titulo = QLatin1Char(' ') + (m_laudo->chbPuncaoAspirativa->isChecked() ? TituloUSTireoideComPAAF : TituloUSTireoide);
    else if (subtipo == Subtipos().at(0))
        titulo = QLatin1Char(' ') + TituloUSCervical;
    else if (subtipo == Subtipos().at(1))
        titulo = QLatin1Char(' ') + TituloUSGlandulasSalivares;
    // Only Doppler findings of a panel the subtype shows.
    bool doppler = false;
    // Ticks survive when the panel is hidden, so without this test a salivary gland report could
    // be titled with a Doppler that it does not describe.
    if (!gbTireoide->isHidden()) {
        doppler = m_laudo->chbTireoideDopplerDescreverFluxoParenquima->isChecked()
            || (m_laudo->chbTireoideMultiplosNodulosAtivar->isChecked() && m_laudo->chbTirMultiplosNodsSolidosVasc->isChecked());
        // A nodule's Doppler box counts only while the nodule itself is active, as in the body.
        for (const Nodulo &n : nodulos)
            doppler = doppler || (n.ativar->isChecked() && n.vasc->isChecked());
    }
    if (doppler)
        titulo += QStringLiteral(" com Doppler");
    return TGeradorDeLaudo::textoDeConfiguracao(titulo);
}

// Phrases the check under a debugger leaves out.
// clang-format off
const QStringList kFrasesForaDaVerificacao = {
    Chave::Frase_Titulo_da_Lista_de_TIRADS_Nodulo_a_Nodulo_e_Tomimori, Chave::Frase_Titulo_da_Lista_de_Tomimori,
    Chave::Frase_Tireoide_Tomimori_IV, Chave::Frase_Tireoide_Tomimori_III, Chave::Frase_Tireoide_Tomimori_II,
    Chave::Frase_Tireoide_Tomimori_I, Chave::Frase_Sugere_se_PAAF_de_um_Nodulo, Chave::Frase_Sugere_se_PAAF_de_todos_os_Nodulos,
    Chave::Frase_Sugere_se_PAAF_de_mais_de_um_Nodulo, Chave::Frase_Sugere_se_PAAF_de_Nodulo_Unico,
    Chave::Frase_Nodulo_com_Aspecto_Mais_Alto_do_que_Largo, Chave::Frase_Nodulo_Unico_com_Aspecto_Mais_Alto_do_que_Largo,
    Chave::Frase_Titulo_da_Lista_de_TIRADS_Nodulo_a_Nodulo, Chave::Frase_Tireoide_TIRADS_4b_nodulo_a_nodulo,
    Chave::Frase_Tireoide_TIRADS_4a_nodulo_a_nodulo, Chave::Frase_Tireoide_TIRADS_6_nodulo_a_nodulo,
    Chave::Frase_Tireoide_TIRADS_5_nodulo_a_nodulo, Chave::Frase_Tireoide_TIRADS_4_nodulo_a_nodulo,
    Chave::Frase_Tireoide_TIRADS_3_nodulo_a_nodulo, Chave::Frase_Tireoide_TIRADS_2_nodulo_a_nodulo,
    Chave::Frase_Tireoide_TIRADS_1_nodulo_a_nodulo, Chave::Frase_Puncao_Aspirativa_com_Agulha_Fina,
    Chave::Frase_Tireoide_Ausencia_de_Nodulos_nas_Paratireoides, Chave::Frase_Tireoide_TIRADS_Global};
// clang-format on

bool TFormTireoide::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // A new object for each report, so counts, sides and flags start empty. The callbacks below
    // hold a reference to it, which is valid because gerar() is called before this method returns.
    Laudo laudo(*this, *m_laudo, gerador);
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Tireoide");
    r.frasesForaDaVerificacao = kFrasesForaDaVerificacao;
    r.titulo = [this](TGeradorDeLaudo &) { return tituloDoLaudo(); };
    r.incluirTitulo = ligada(IncluirTituloUSTireoide);
    r.antesDoTitulo = QStringLiteral("\\par");
    r.depoisDoTitulo = QStringLiteral(" \\par\\pard");
    r.depoisDoAlinhamento = QStringLiteral(" ");
    r.introducao = [](TGeradorDeLaudo &g) { return g.frase(Chave::Frase_Introdutoria_Tireoide); };
    // The names of the available paragraphs and the order chosen in the settings are passed
    // separately; the methods of Laudo only file their sentences by name.
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USCervical;
    r.achados = [&laudo](TGeradorDeLaudo &) { laudo.achados(); };
    r.conclusoes = [&laudo](TGeradorDeLaudo &) { laudo.conclusoes(); };
    r.fraseNormal = [&laudo](TGeradorDeLaudo &) { laudo.fraseFinal(); };
    // Called at several moments of the generation; the guard lets the wording passes run at only
    // one of them, on the complete text.
    r.passesProprios = [](TGeradorDeLaudo &g, MomentoDosPasses m) {
        if (m != MomentoDosPasses::AposTabulacao)
            return;
        // The spelling is unified first, then the punctuation is tidied. Both passes take the
        // whole text and return a new one.
        g.RTF_String() = Refina_Laudo_US_Cervical(Ajusta_Terminologia_Tiroide_ou_Tireoide(g.RTF_String(), TerminologiaTireoide));
    };
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}

// ---- Wording passes ---------------------------------------------------------------------------------------

QString TFormTireoide::Ajusta_Terminologia_Tiroide_ou_Tireoide(const QString &rtf, const QString &terminologia)
{
    // For each spelling, the three other spellings of the noun in capitals, small letters and with
    // a capital initial, then the derived words, which keep the unaccented stem.
    struct Troca {
        // The spelling to look for and its replacement, as UTF-8 because of the accents.
        const char *de, *para;
    };
    // clang-format off
    static const QHash<QString, std::array<Troca, 15>> tabela = {
        {QStringLiteral("tireoide"),
         {{{.de = "TIREÓIDE", .para = "TIREOIDE"}, {.de = "tireóide", .para = "tireoide"}, {.de = "Tireóide", .para = "Tireoide"},
           {.de = "TIROIDE", .para = "TIREOIDE"}, {.de = "tiroide", .para = "tireoide"}, {.de = "Tiroide", .para = "Tireoide"},
           {.de = "TIRÓIDE", .para = "TIREOIDE"}, {.de = "tiróide", .para = "tireoide"}, {.de = "Tiróide", .para = "Tireoide"},
           {.de = "tiroidopatia", .para = "tireoidopatia"}, {.de = "tiroidiana", .para = "tireoidiana"},
           {.de = "tiroidianas", .para = "tireoidianas"}, {.de = "tiroidiano", .para = "tireoidiano"}, {.de = "tiroidianos", .para = "tireoidianos"},
           {.de = "tiroidite", .para = "tireoidite"}}}},
        {QStringLiteral("tiróide"),
         {{{.de = "TIREOIDE", .para = "TIRÓIDE"}, {.de = "tireoide", .para = "tiróide"}, {.de = "Tireoide", .para = "Tiróide"},
           {.de = "TIREÓIDE", .para = "TIRÓIDE"}, {.de = "tireóide", .para = "tiróide"}, {.de = "Tireóide", .para = "Tiróide"},
           {.de = "TIROIDE", .para = "TIRÓIDE"}, {.de = "tiroide", .para = "tiróide"}, {.de = "Tiroide", .para = "Tiróide"},
           {.de = "tireoidopatia", .para = "tiroidopatia"}, {.de = "tireoidiana", .para = "tiroidiana"},
           {.de = "tireoidianas", .para = "tiroidianas"}, {.de = "tireoidiano", .para = "tiroidiano"}, {.de = "tireoidianos", .para = "tiroidianos"},
           {.de = "tireoidite", .para = "tiroidite"}}}},
        {QStringLiteral("tiroide"),
         {{{.de = "TIREOIDE", .para = "TIROIDE"}, {.de = "tireoide", .para = "tiroide"}, {.de = "Tireoide", .para = "Tiroide"},
           {.de = "TIREÓIDE", .para = "TIROIDE"}, {.de = "tireóide", .para = "tiroide"}, {.de = "Tireóide", .para = "Tiroide"},
           {.de = "TIRÓIDE", .para = "TIROIDE"}, {.de = "tiróide", .para = "tiroide"}, {.de = "Tiróide", .para = "Tiroide"},
           {.de = "tireoidopatia", .para = "tiroidopatia"}, {.de = "tireoidiana", .para = "tiroidiana"},
           {.de = "tireoidianas", .para = "tiroidianas"}, {.de = "tireoidiano", .para = "tiroidiano"}, {.de = "tireoidianos", .para = "tiroidianos"},
           {.de = "tireoidite", .para = "tiroidite"}}}},
        {QStringLiteral("tireóide"),
         {{{.de = "TIREOIDE", .para = "TIREÓIDE"}, {.de = "tireoide", .para = "tireóide"}, {.de = "Tireoide", .para = "Tireóide"},
           {.de = "TIROIDE", .para = "TIREÓIDE"}, {.de = "tiroide", .para = "tireóide"}, {.de = "Tiroide", .para = "Tireóide"},
           {.de = "TIRÓIDE", .para = "TIREÓIDE"}, {.de = "tiróide", .para = "tireóide"}, {.de = "Tiróide", .para = "Tireóide"},
           {.de = "tiroidopatia", .para = "tireoidopatia"}, {.de = "tiroidiana", .para = "tireoidiana"},
           {.de = "tiroidianas", .para = "tireoidianas"}, {.de = "tiroidiano", .para = "tireoidiano"}, {.de = "tiroidianos", .para = "tireoidianos"},
           {.de = "tiroidite", .para = "tireoidite"}}}},
    };
    // clang-format on
    QString r = rtf;
    // A terminology that is not one of the four spellings changes none of them. The replacements
    // distinguish capitals, which is why the noun is listed in three forms.
    const auto it = tabela.constFind(terminologia);
    if (it != tabela.cend())
        for (const Troca &t : it.value())
            r.replace(QString::fromUtf8(t.de), QString::fromUtf8(t.para));
    // Words that begin with the noun took its accent above.
    for (const Troca &t : std::initializer_list<Troca>{{.de = "tireóidectomia", .para = "tireoidectomia"},
                                                       {.de = "tiróidectomia", .para = "tiroidectomia"},
                                                       {.de = "Tireóidectomia", .para = "Tireoidectomia"},
                                                       {.de = "Tiróidectomia", .para = "Tiroidectomia"}})
        r.replace(QString::fromUtf8(t.de), QString::fromUtf8(t.para));
    // With "tireóide" chosen, "tireoidectomia" first becomes "tireóidectomia", because it contains
    // the noun, and the step above restores it. Words such as "tireoidiano" do not contain the
    // whole noun and keep their unaccented stem from the start.
    return r;
}

// Removes the comma left over where nothing stands between the dash or the label and the size: "-
// , medindo" becomes "- medindo" and "N1: , medindo" becomes "N1: medindo". It matches the literal
// text, so it depends on the wording of tamanho().
QString TFormTireoide::Refina_Laudo_US_Cervical(const QString &rtf)
{
    QString r = rtf;
    r.replace(QStringLiteral("- , medindo"), QStringLiteral("- medindo"));
    r.replace(QStringLiteral(": , medindo"), QStringLiteral(": medindo"));
    return r;
}
