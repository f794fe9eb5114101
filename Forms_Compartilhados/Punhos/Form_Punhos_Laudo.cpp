// The wrist report: for the right wrist, the left one or both (the right first), a title, the
// flexor tendons, the extensor compartments, the cysts, the median nerve and the flexor retinaculum
// in their paragraphs and, unless concluding is switched off, the side's conclusion items; then one
// previous-exam paragraph for the whole report and the wrist's wording pass. Cyst sizes are always
// written in centimetres.

#include "Form_Punhos.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigPunhos_Secao.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <algorithm>

namespace {

namespace Chave = Frases_Punho;

const QString kFlexores = QStringLiteral("tendões_flexores");
const QString kExtensores = QStringLiteral("tendões_extensores");
const QString kCistos = QStringLiteral("cistos");
const QString kNervo = QStringLiteral("nervo_mediano");
const QString kRetinaculo = QStringLiteral("retináculo_dos_flexores");
const QString kTagTendinopatia = QStringLiteral("tendinopatia");
const QString kTagCisto = QStringLiteral("cisto_punho");

// The flexor tendons as the list names them, in form order.
const char *const kNomesDosFlexores[] = {"flexor longo do polegar", "flexor radial do carpo", "flexores superficiais dos dedos",
                                         "flexores profundos dos dedos", "flexor palmar longo"};

// An extensor compartment in the list: alone or first, after another with one more compartment
// still to come, and after another as the last one. The compartments that hold two tendons keep
// the comma before them and change only the join between their own two tendons.
struct Compartimento {
    const char *primeiro;
    const char *continuado;
    const char *ultimo;
};
// clang-format off
const Compartimento kCompartimentos[] = {
    {.primeiro = " abdutor longo do polegar, extensor curto do polegar", .continuado = "", .ultimo = ""},
    {.primeiro = " extensor longo radial do carpo, extensor curto radial do carpo",
     .continuado = ", extensor longo radial do carpo, extensor curto radial do carpo",
     .ultimo = ", extensor longo radial do carpo e extensor curto radial do carpo"},
    {.primeiro = " extensor longo do polegar", .continuado = ", extensor longo do polegar", .ultimo = " e extensor longo do polegar"},
    {.primeiro = " extensor comum dos dedos, extensor do indicador", .continuado = ", extensor comum dos dedos, extensor do indicador",
     .ultimo = ", extensor comum dos dedos e extensor do indicador"},
    {.primeiro = " extensor do V dedo", .continuado = ", extensor do V dedo", .ultimo = " e extensor do V dedo"},
    {.primeiro = " extensor ulnar do carpo", .continuado = "", .ultimo = " e extensor ulnar do carpo"},
};
// clang-format on

// The extensor tendons' names as the conclusion numbers their compartments, in this order.
const std::pair<const char *, const char *> kNumerosDosCompartimentos[] = {
    {"abdutor longo do polegar, extensor curto do polegar", "I"},
    {"abdutor longo do polegar e extensor curto do polegar", "I"},
    {"extensor longo radial do carpo, extensor curto radial do carpo", "II"},
    {"extensor longo radial do carpo e extensor curto radial do carpo", "II"},
    {"extensor longo do polegar", "III"},
    {"extensor comum dos dedos, extensor do indicador", "IV"},
    {"extensor comum dos dedos e extensor do indicador", "IV"},
    {"extensor do V dedo", "V"},
    {"extensor ulnar do carpo", "VI"},
    {" ,", ","},
    {", e ", " e "},
};

// Whether the compartment at `i` is followed by another in the list. The second compartment counts
// as followed only when the sixth and one of the third to fifth are ticked too.
bool continuado(const std::array<QCheckBox *, 6> &c, size_t i)
{
    const auto marcado = [&](size_t k) { return c[k]->isChecked(); };
    switch (i) {
    case 1:
        return marcado(5) && (marcado(2) || marcado(3) || marcado(4));
    case 2:
        return marcado(3) || marcado(4) || marcado(5);
    case 3:
        return marcado(4) || marcado(5);
    case 4:
        return marcado(5);
    default:
        return false;
    }
}

// The tendon sentence without its opening words and tendon phrases: the bare list.
QString semAberturaNemFrases(QString frase, const QString &singular, const QString &plural)
{
    frase.remove(QStringLiteral("Tendão "));
    frase.remove(QStringLiteral("Tendões "));
    for (const QString &f : {plural, singular})
        if (!f.isEmpty())
            frase.remove(f);
    return frase.trimmed();
}

} // namespace

bool TFormPunhos::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    RoteiroPorLado r;
    r.secaoDeFrases = QStringLiteral("Frases_Punho");
    // The check under a debugger leaves out the nerve and retinaculum sentences.
    r.frasesForaDaVerificacao = {Chave::Frase_Punho_Retinaculo_dos_Flexores_Descontinuo, Chave::Frase_Punho_Retinaculo_dos_Flexores_Abaulado,
                                 Chave::Frase_Punho_Retinaculo_dos_Flexores_Normal, Chave::Frase_Punho_Nervo_Mediano_Espessado,
                                 Chave::Frase_Punho_Nervo_Mediano_Normal};
    r.titulo = TituloUSPunhos;
    r.incluirTitulo = ligada(IncluirTituloUSPunhos);
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Punhos;
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USPunhos;
    r.concluir = ligada(USPunho_Concluir);
    r.conclusaoNormal = ConclusaoPreferidaPunhoNormal;
    r.demaisAchadosNormais = FraseDemaisAchadosNormaisPunhos;
    r.achados = [this](TGeradorDeLaudo &g, Lado lado) { achados(g, lado); };
    r.conclusoes = [this](TGeradorDeLaudo &g, Lado lado) { conclusoes(g, lado); };
    // Refinar_Laudo_US_Punho: a plural tendon group takes "dos".
    r.passes = {{.momento = MomentoDosPasses::AposTabulacao, .passe = [](TGeradorDeLaudo &g) {
                     QString &t = g.RTF_String();
                     t.replace(QStringLiteral("Tenossinovite do flexores"), QStringLiteral("Tenossinovite dos flexores"));
                     t.replace(QStringLiteral("Tenossinovite do extensores"), QStringLiteral("Tenossinovite dos extensores"));
                 }}};
    return gerador.gerarPorLado(r, m_lados->direito(), m_lados->esquerdo(), estadoDaComparacao()).estaPronto();
}

void TFormPunhos::achados(TGeradorDeLaudo &g, Lado lado)
{
    const Punho &p = punho(lado);
    const QString singular = g.frase(Chave::Frase_Tendinopatia_Punho);
    const QString plural = g.frase(Chave::Frase_Tendinopatia_Punho_no_Plural);
    const QString normal = g.frase(Chave::Frase_Tendao_Normal_Punho);

    // Flexor tendons: the ones with tenosynovitis, then the others.
    QList<std::pair<bool, QString>> itens;
    for (size_t i = 0; i < p.flexores.size(); ++i)
        itens.append({p.flexores[i]->isChecked(), QLatin1String(kNomesDosFlexores[i])});
    const ListaManual flexores = montarLista(itens);
    m_flexores = flexores.quantidade;
    m_fraseFlexores.clear();
    if (m_flexores > 0) {
        // A finger-flexor group names several tendons.
        const bool umTendao = m_flexores == 1 && !p.flexores[2]->isChecked() && !p.flexores[3]->isChecked();
        m_fraseFlexores = umTendao ? QStringLiteral("Tendão ") + flexores.texto + QLatin1Char(' ') + singular
                                   : QStringLiteral("Tendões ") + flexores.texto + QLatin1Char(' ') + plural;
        g.novaFrase(kFlexores, m_fraseFlexores);
    }
    if (m_flexores == 0)
        g.novaFrase(kFlexores,
                    QStringLiteral("Tendões flexor longo do polegar, flexor radial do carpo, flexores superficiais e profundos dos "
                                   "dedos, e flexor palmar longo ")
                        + normal);
    else if (m_flexores < int(p.flexores.size()))
        g.novaFrase(kFlexores, QStringLiteral("Demais tendões flexores ") + normal);

    // Extensor compartments.
    QString lista;
    m_extensores = 0;
    for (size_t i = 0; i < p.extensores.size(); ++i) {
        if (!p.extensores[i]->isChecked())
            continue;
        const Compartimento &c = kCompartimentos[i];
        lista += QString::fromUtf8(m_extensores == 0 ? c.primeiro : continuado(p.extensores, i) ? c.continuado : c.ultimo);
        ++m_extensores;
    }
    m_fraseExtensores.clear();
    if (m_extensores == 1) {
        const auto unico = std::find_if(p.extensores.cbegin(), p.extensores.cend(), [](const QCheckBox *c) { return c->isChecked(); });
        const size_t i = size_t(unico - p.extensores.cbegin());
        // I, II and IV hold two tendons each.
        if (i == 0 || i == 1 || i == 3)
            m_fraseExtensores = QStringLiteral("Tendões ") + lista.replace(QStringLiteral(", "), QStringLiteral(" e ")) + QLatin1Char(' ') + plural;
        else
            m_fraseExtensores = QStringLiteral("Tendão ") + lista + QLatin1Char(' ') + singular;
    } else if (m_extensores > 1) {
        m_fraseExtensores = QStringLiteral("Tendões ") + lista + QLatin1Char(' ') + plural;
    }
    if (m_extensores > 0)
        g.novaFrase(kExtensores, m_fraseExtensores);
    if (m_extensores == 0)
        g.novaFrase(kExtensores, QStringLiteral("Tendões extensores ") + normal);
    else if (m_extensores < int(p.extensores.size()))
        g.novaFrase(kExtensores, QStringLiteral("Demais tendões extensores ") + normal);
    if (m_flexores == 0 && m_extensores == 0)
        g.novaFrase(kExtensores, g.frase(Chave::Frase_Ausencia_de_Liquido_Peritendineo_no_Punho));

    // Cysts: the sizes in centimetres, the location as the physician chose or typed it.
    const auto comunicacao = [](const Cisto &c) {
        return c.comunicacao->isChecked() ? QStringLiteral(" Apresenta comunicação com a articulação radiocárpica.") : QString();
    };
    if (p.dorsal.presente->isChecked())
        g.novaFrase(kCistos,
                    Preenche_Frase(g.frase(Chave::Frase_Cisto_Face_Dorsal_do_Punho), g.texto(p.localDorsal), g.cm(p.dorsal.medidas[0]),
                                   g.cm(p.dorsal.medidas[1]), g.cm(p.dorsal.medidas[2]))
                        + comunicacao(p.dorsal));
    if (p.volar.presente->isChecked())
        g.novaFrase(kCistos,
                    Preenche_Frase(g.frase(Chave::Frase_Cisto_Face_Volar_do_Punho), g.cm(p.volar.medidas[0]), g.cm(p.volar.medidas[1]),
                                   g.cm(p.volar.medidas[2]))
                        + comunicacao(p.volar));
    if (!p.dorsal.presente->isChecked() && !p.volar.presente->isChecked())
        g.novaFrase(kCistos, g.frase(Chave::Frase_Ausencia_de_Cistos_no_Punho));

    // Median nerve: only the thickened choice makes it abnormal, whatever area is cited.
    QString nervo = Remove_Ponto_do_Final(
        g.frase(p.nervoEspessado->isChecked() ? Chave::Frase_Punho_Nervo_Mediano_Espessado : Chave::Frase_Punho_Nervo_Mediano_Normal));
    if (p.citarArea->isChecked()) {
        nervo += QStringLiteral(", com área seccional de ") + g.texto(p.area) + QStringLiteral(" mm²");
        if (ligada(CitarValoresNormaisNervoMediano))
            nervo += QStringLiteral(" (normal até ") + TGeradorDeLaudo::textoDeConfiguracao(AreaMaxNervoMediano) + QStringLiteral(" mm²)");
    }
    g.novaFrase(kNervo, nervo + QLatin1Char('.'));

    if (p.retinaculoNormal->isChecked())
        g.novaFrase(kRetinaculo, g.frase(Chave::Frase_Punho_Retinaculo_dos_Flexores_Normal));
    else if (p.retinaculoAbaulado->isChecked())
        g.novaFrase(kRetinaculo, g.frase(Chave::Frase_Punho_Retinaculo_dos_Flexores_Abaulado));
    else if (p.retinaculoDescontinuo->isChecked())
        g.novaFrase(kRetinaculo, g.frase(Chave::Frase_Punho_Retinaculo_dos_Flexores_Descontinuo));
}

void TFormPunhos::conclusoes(TGeradorDeLaudo &g, Lado lado)
{
    const Punho &p = punho(lado);
    const QString singular = g.frase(Chave::Frase_Tendinopatia_Punho);
    const QString plural = g.frase(Chave::Frase_Tendinopatia_Punho_no_Plural);

    // The tendon items reuse the side's finished findings sentences.
    if (m_flexores > 0)
        g.conclusao(kFlexores, QStringLiteral("Tenossinovite do ") + semAberturaNemFrases(m_fraseFlexores, singular, plural) + QStringLiteral(". "),
                    kTagTendinopatia);
    if (m_extensores > 0) {
        QString numeros = semAberturaNemFrases(m_fraseExtensores, singular, plural);
        for (const auto &[nomes, numero] : kNumerosDosCompartimentos)
            numeros.replace(QString::fromUtf8(nomes), QString::fromUtf8(numero));
        QString item = QStringLiteral("Tenossinovite do ") + numeros.trimmed()
            + (m_extensores == 1 ? QStringLiteral(" compartimento extensor. ") : QStringLiteral(" compartimentos extensores. "));
        item.replace(QStringLiteral(", II compartimentos"), QStringLiteral(" e II compartimentos"));
        item.replace(QStringLiteral(", IV compartimentos"), QStringLiteral(" e IV compartimentos"));
        g.conclusao(kExtensores, item, kTagTendinopatia);
    }
    if (p.dorsal.presente->isChecked())
        g.conclusao(kCistos, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaCistoDorsalPunho), kTagCisto);
    if (p.volar.presente->isChecked())
        g.conclusao(kCistos, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaCistoVentralPunho), kTagCisto);
    if (p.nervoEspessado->isChecked())
        g.conclusao(kNervo, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaTunelDoCarpo), QStringLiteral("sindrome_do_tunel_do_carpo"));
    if (p.retinaculoAbaulado->isChecked())
        g.conclusao(kRetinaculo, QStringLiteral("Abaulamento do retináculo dos flexores."));
    else if (p.retinaculoDescontinuo->isChecked())
        g.conclusao(kRetinaculo, QStringLiteral("Descontinuidade do retináculo dos flexores."));
}
