#include "MedidasDosAchados.h"

#include <QRegularExpression>

#include <vector>

namespace MedidasDosAchados {

namespace {

using enum Faixa;

// clang-format off
constexpr Linha kTabela[] = {
    // ---- Zero is the finding ----------------------------------------------------------------------
    // The bladder's diameters: zero by zero by zero is no residue (a pre-void volume of zero stops
    // the report in words of its own).
    {"TFormAbdome", "nud(Residuo|VolPreMiccional)Medida[1-3]", ComZero},
    // An IUD at zero from the cavity's fundus has no free mucosa; at zero from the serosa it reaches it.
    {"TFormAbdome", "nudUteroDiu[12]", ComZero},
    // A plaque at the anal verge.
    {"TFormAbdome", "nudPlacaRetosigmoideDistanciaDaBordaAnal[23]?", ComZero},
    // A breast nodule behind the nipple or against the skin.
    {"TFormMamas", "nudDist(Mamilo|pele)Nod[1-6]", ComZero},
    // Complete ruptures: the gap between stumps that touch, and an Achilles rupture at its
    // calcaneal insertion.
    {"TFormCotovelos", "nudTendaoBicepsTendinopatiaComRoturaCompleta[DE]", ComZero},
    {"TFormMaos", "nudRotura(Flexor|Extensor)(I|II|III|IV|V)[DE]", ComZero},
    {"TFormOmbros", "nud(Supra|Infra|Sub|Bic)5[DE]", ComZero},
    {"TFormTornozelo", "nudTornozeloCalcaneoLesaoCompleta[DE][12]", ComZero},

    // ---- Sizes of things that grow: 0 to 100 in the unit shown ------------------------------------
    {"TFormMamas", "nudMamasCisto[1-4]Medida2?|nudMamasAglomeradoCistos[12]|nudMamasCistosMedida", AteCemNaUnidade},
    {"TFormMamas", "nudMamasNod[1-6][abc]|nudMamasMultiplosNods[12]", AteCemNaUnidade},
    // A nodule's distance from the nipple passes 10 cm in a large breast.
    {"TFormMamas", "nudDistMamiloNod[1-6]", AteCemNaUnidade},
    {"TFormTesticulos", "nudTest[DE]Nodulo[1-3]|nudCistoEpididimo[DE][12]", AteCemNaUnidade},
    {"TFormRegInguinais", "nudSacoHerniario[DE][12]|nudColoDaHernia[DE]", AteCemNaUnidade},
    {"TFormRegInguinais", "nudLinfonodomegaliaInguinal(Unica[DE][1-3]|Varias[DE][12])", AteCemNaUnidade},
    {"TFormTransfontanela", "nudCistosPeriventricularesTamanhoMaximo", AteCemNaUnidade},
    {"TFormPartesMoles", "nudCistoSebaceo[1-3]|nudNodulo[1-3][abc]|nudColecao[1-3]", AteCemNaUnidade},
    {"TFormPartesMoles", "nudHerniaUmbilical(Medida[12]|MedidaDoColo)", AteCemNaUnidade},
    {"TFormMaos", "nudCisto[12]medida[12][DE]|nudColecao[1-3][DE]", AteCemNaUnidade},
    {"TFormPunhos", "nudPunhoCisto(Dorsal|Ventral)[1-3][DE]", AteCemNaUnidade},
    {"TFormJoelho", "nudJoelho(Baker|Parameniscal)[1-3][DE]", AteCemNaUnidade},
    {"TFormTornozelo", "nudTornozeloCistoPresente[DE][12]|nudTornozeloFibromatose[1-3][DE]", AteCemNaUnidade},
    {"TFormTornozelo", "nudTornozeloNeuromaMortonPresente[DE][1-3]", AteCemNaUnidade},
    // The neck's nodules, colloid cysts and lymph nodes, those of the salivary glands; a goitre's
    // nodule or a conglomerate of nodes passes 10 cm.
    {"TFormTireoide", "nudTirNod[1-6][abc]|nudTirMultiplosNods[bc]|nudTireoideCistosColoides|nudTireoideCistoColoideUnico", AteCemNaUnidade},
    {"TFormTireoide", "nudTirLinfonodoIsolado[1-3]|nudTirMultiplosLinfonodos[12][ab]|nudParotidasLinfonodosIntraglandulares", AteCemNaUnidade},
    {"TFormTireoide", "nud(Parotidas|Submandibulares|Sublinguais)Nodulo[1-3]", AteCemNaUnidade},
    // A haematoma behind the gestational sac.
    {"TFormObstetrico", "nudUSObst1TrimDescolamento[1-3]", AteCemNaUnidade},
};
// clang-format on

struct Compilada {
    QString exame;
    QRegularExpression nomes;
    Faixa faixa;
};

const std::vector<Compilada> &compiladas()
{
    static const std::vector<Compilada> c = [] {
        std::vector<Compilada> r;
        for (const Linha &l : kTabela)
            r.push_back(
                {QString::fromLatin1(l.exame), QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(l.nomes))), l.faixa});
        return r;
    }();
    return c;
}

} // namespace

std::span<const Linha> tabela()
{
    return kTabela;
}

bool tem(const QString &exame, const QString &nome, Faixa faixa)
{
    for (const Compilada &c : compiladas())
        if (c.faixa == faixa && c.exame == exame && c.nomes.match(nome).hasMatch())
            return true;
    return false;
}

} // namespace MedidasDosAchados
