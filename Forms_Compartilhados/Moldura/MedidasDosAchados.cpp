#include "MedidasDosAchados.h"

#include <QRegularExpression>

#include <vector>

namespace MedidasDosAchados {

namespace {

using enum Faixa;

constexpr Linha kTabela[] = {
    // ---- Zero is the finding ----------------------------------------------------------------------
    // The bladder's diameters: zero by zero by zero is no residue (a pre-void volume of zero stops
    // the report in words of its own).
    {"nud(Residuo|VolPreMiccional)Medida[1-3]", ComZero},
    // An IUD at zero from the cavity's fundus has no free mucosa; at zero from the serosa it reaches it.
    {"nudUteroDiu[12]", ComZero},
    // A plaque at the anal verge.
    {"nudPlacaRetosigmoideDistanciaDaBordaAnal[23]?", ComZero},
    // A breast nodule behind the nipple or against the skin.
    {"nudDist(Mamilo|pele)Nod[1-6]", ComZero},
    // Complete ruptures: the gap between stumps that touch, and an Achilles rupture at its
    // calcaneal insertion.
    {"nudTendaoBicepsTendinopatiaComRoturaCompleta[DE]", ComZero},
    {"nudRotura(Flexor|Extensor)(I|II|III|IV|V)[DE]", ComZero},
    {"nud(Supra|Infra|Sub|Bic)5[DE]", ComZero},
    {"nudTornozeloCalcaneoLesaoCompleta[DE][12]", ComZero},

    // ---- Sizes of things that grow: 0 to 100 in the unit shown ------------------------------------
    {"nudMamasCisto[1-4]Medida2?|nudMamasAglomeradoCistos[12]|nudMamasCistosMedida", AteCemNaUnidade},
    {"nudMamasNod[1-6][abc]|nudMamasMultiplosNods[12]", AteCemNaUnidade},
    // A nodule's distance from the nipple passes 10 cm in a large breast.
    {"nudDistMamiloNod[1-6]", AteCemNaUnidade},
    {"nudTest[DE]Nodulo[1-3]|nudCistoEpididimo[DE][12]", AteCemNaUnidade},
    {"nudSacoHerniario[DE][12]|nudColoDaHernia[DE]", AteCemNaUnidade},
    {"nudLinfonodomegaliaInguinal(Unica[DE][1-3]|Varias[DE][12])", AteCemNaUnidade},
    {"nudCistosPeriventricularesTamanhoMaximo", AteCemNaUnidade},
    {"nudCistoSebaceo[1-3]|nudNodulo[1-3][abc]|nudColecao[1-3]", AteCemNaUnidade},
    {"nudHerniaUmbilical(Medida[12]|MedidaDoColo)", AteCemNaUnidade},
    {"nudCisto[12]medida[12][DE]|nudColecao[1-3][DE]", AteCemNaUnidade},
    {"nudPunhoCisto(Dorsal|Ventral)[1-3][DE]", AteCemNaUnidade},
    {"nudJoelho(Baker|Parameniscal)[1-3][DE]", AteCemNaUnidade},
    {"nudTornozeloCistoPresente[DE][12]|nudTornozeloFibromatose[1-3][DE]", AteCemNaUnidade},
    {"nudTornozeloNeuromaMortonPresente[DE][1-3]", AteCemNaUnidade},
    // The neck's nodules, colloid cysts and lymph nodes, those of the salivary glands; a goitre's
    // nodule or a conglomerate of nodes passes 10 cm.
    {"nudTirNod[1-6][abc]|nudTirMultiplosNods[bc]|nudTireoideCistosColoides|nudTireoideCistoColoideUnico", AteCemNaUnidade},
    {"nudTirLinfonodoIsolado[1-3]|nudTirMultiplosLinfonodos[12][ab]|nudParotidasLinfonodosIntraglandulares", AteCemNaUnidade},
    {"nud(Parotidas|Submandibulares|Sublinguais)Nodulo[1-3]", AteCemNaUnidade},
    // A haematoma behind the gestational sac.
    {"nudUSObst1TrimDescolamento[1-3]", AteCemNaUnidade},
};

struct Compilada {
    QRegularExpression nomes;
    Faixa faixa;
};

const std::vector<Compilada> &compiladas()
{
    static const std::vector<Compilada> c = [] {
        std::vector<Compilada> r;
        for (const Linha &l : kTabela)
            r.push_back({QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(l.nomes))), l.faixa});
        return r;
    }();
    return c;
}

} // namespace

std::span<const Linha> tabela()
{
    return kTabela;
}

bool tem(const QString &nome, Faixa faixa)
{
    for (const Compilada &c : compiladas())
        if (c.faixa == faixa && c.nomes.match(nome).hasMatch())
            return true;
    return false;
}

} // namespace MedidasDosAchados
