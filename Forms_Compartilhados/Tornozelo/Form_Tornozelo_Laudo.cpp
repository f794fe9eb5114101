// The report of the ankle and foot exam: one block per examined side, right first, each with its
// title, its eight paragraphs of findings and its conclusion, then the previous-exam paragraph,
// signature and tags once. The tendon sentences name the tendons by hand-built lists in the fixed
// order of their group; the side's conclusion repeats those lists.

#include "Form_Tornozelo.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigTornozelos_Secao.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/LadosDoFormulario.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <array>

namespace Chave = Frases_Tornozelo;

namespace {

// Paragraph key shared by the findings and the conclusions of all nine tendons and the accessory
// navicular bone. Both methods must pass the same key, or a tendon's finding and its conclusion
// would belong to different paragraphs.
const QString kTendoes = QStringLiteral("tendões");

// A tendon of the anterior and medial group or of the fibular group: its place among the side's
// eight tendons (TFormTornozelo::ControlesDoLado::tendoes) and its words in sentences and lists.
struct Tendao {
    // Position in panel order, 0 to 5 for the anterior and medial tendons, 6 for the fibular curto
    // and 7 for the fibular longo. It selects the controls, while the place of the row in its
    // table decides the order of the words in the lists.
    size_t indice;
    // UTF-8 bytes, since names such as "hálux" carry accents; readers convert with fromUtf8. Lower
    // case, because the words land in the middle of a sentence, after "Tendão " or "do ".
    const char *palavras;
};
// clang-format off
const Tendao kAnteriorEMedial[] = {
    {.indice = 0, .palavras = "tibial anterior"}, {.indice = 1, .palavras = "extensor longo do hálux"},
    {.indice = 2, .palavras = "extensor longo dos dedos"},
    {.indice = 3, .palavras = "tibial posterior"}, {.indice = 4, .palavras = "flexor longo do hálux"},
    {.indice = 5, .palavras = "flexor longo dos dedos"},
};
// clang-format on
// The fibular group names the longo before the curto.
const Tendao kFibulares[] = {{.indice = 7, .palavras = "fibular longo"}, {.indice = 6, .palavras = "fibular curto"}};

// The tendinopathy expression in lower case, letters A to Z only ("Tendinite" gives "tendinite").
QString emMinusculas(const QString &texto)
{
    QString r = texto;
    // Shifts by the constant distance between the two ASCII cases, 32: 'T' (84) becomes 't' (116).
    // An accented capital falls outside the range and stays as it is.
    for (QChar &c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return r;
}

// The lists of one tendon group of a side, as its sentences and the side's conclusion read them.
struct GrupoDeTendoes {
    // A tendon is in at most one of the first three lists, as long as its radios exclude each
    // other, and fisiologicos holds a subset of normais. A tendon with a partial tear is in none
    // of the four: tendaoAlterado and lesaoParcial report it one by one.
    ListaManual tenossinovite, tendinopatia, normais, fisiologicos;
};

// Builds the four lists from the current state of the controls, in the order of the table and not
// of the panels. The array is taken by reference so that N comes from the table itself, six rows
// or two. Nothing is stored: findings and conclusions each read the group again and agree because
// they apply the same conditions.
template <size_t N> GrupoDeTendoes lerGrupo(const TFormTornozelo::ControlesDoLado &c, const Tendao (&tendoes)[N])
{
    // Every tendon adds a row to each of the four lists; the flag in the pair says whether it
    // belongs there.
    QList<std::pair<bool, QString>> tenossinovite, tendinopatia, normais, fisiologicos;
    for (const Tendao &t : tendoes) {
        const TFormTornozelo::ControlesDoLado::Tendao &m = c.tendoes[t.indice];
        const bool tendinopatiaSelecionada = m.tendinopatia->isChecked();
        // The choice is recognised by its visible text. If the item were reworded in the panel and
        // not here, a tendon with fluid would silently be reported as tendinopathy without fluid;
        // achadosDoLado compares with the same text and has to change together with this line.
        const bool comLiquido = m.liquido->currentText() == QStringLiteral("com líquido peritendíneo");
        const bool normal = m.normal->isChecked();
        const QString palavras = QString::fromUtf8(t.palavras);
        // Tendinopathy is split by fluid so that no tendon is concluded twice: a tibial posterior
        // with tendinopathy and peritendinous fluid enters tenossinovite only, and the same tendon
        // without the fluid enters tendinopatia only.
        tenossinovite.append({tendinopatiaSelecionada && comLiquido, palavras});
        tendinopatia.append({tendinopatiaSelecionada && !comLiquido, palavras});
        normais.append({normal, palavras});
        // The box counts only together with the normal radio, so a tick left over from before the
        // tendon was marked as altered adds no physiological fluid.
        fisiologicos.append({normal && m.fisiologico->isChecked(), palavras});
    }
    // The values are matched to the fields of GrupoDeTendoes by position, and all four have the
    // same type: a swap here or in the struct would compile and exchange the lists.
    return {montarLista(tenossinovite), montarLista(tendinopatia), montarLista(normais), montarLista(fisiologicos)};
}

} // namespace

// Matches by text, not by list index, and returns the configured title rather than the item shown.
// The order of Subtipos() is part of the contract: ankle at 0, ankle and foot at 1, foot at 2.
// Reordering that list without these tests would give the wrong title.
QString TFormTornozelo::tituloDoLaudo() const
{
    const QString item = cbUsTornozeloSubtipo->currentText();
    if (item == Subtipos().at(0))
        return TituloUSTornozelos;
    if (item == Subtipos().at(1))
        return TituloUSTornozelo_e_Pe;
    if (item == Subtipos().at(2))
        return TituloUSPe;
    return QString();
}

// Describes the report in a RoteiroPorLado and leaves its assembly to the generator, which gets
// both side selectors and the comparison state. Titles, order of paragraphs and preferred
// conclusions are read from the settings on each call, so a changed setting counts from the next
// report on.
bool TFormTornozelo::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    RoteiroPorLado r;
    r.secaoDeFrases = QStringLiteral("Frases_Tornozelo");
    r.frasesForaDaVerificacao = {Chave::Frase_Introdutoria_Tornozelos};
    r.titulo = tituloDoLaudo();
    r.incluirTitulo = ligada(IncluirTituloUSTornozelos);
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Tornozelos;
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USTornozelos;
    r.concluir = ligada(USTornozelo_Concluir);
    r.conclusaoNormal = ConclusaoPreferidaTornozeloNormal;
    r.demaisAchadosNormais = FraseDemaisAchadosNormaisTornozelos;
    // The side arrives as an argument, so one pair of callbacks serves both sides. They capture
    // only this and are handed over within the call below, while the form is certainly alive.
    r.achados = [this](TGeradorDeLaudo &g, Lado lado) { achadosDoLado(g, lado); };
    r.conclusoes = [this](TGeradorDeLaudo &g, Lado lado) { conclusoesDoLado(g, lado); };
    return gerador.gerarPorLado(r, m_lados->direito(), m_lados->esquerdo(), estadoDaComparacao()).estaPronto();
}

// Turns the state of one side's controls into sentences, each addressed to a paragraph by its key.
// Configured phrases come from g.frase and have their blanks filled by Preenche_Frase; the others
// are composed here. Within a chain of else-ifs the first marked radio wins, and a chain with
// nothing marked writes nothing. Blocks sharing a key, above all the tendons, depend on the order
// of the calls for the order of their sentences.
void TFormTornozelo::achadosDoLado(TGeradorDeLaudo &g, Lado lado)
{
    const ControlesDoLado &c = controles(lado);
    // Takes the common base class, so the same test serves radio buttons and check boxes.
    const auto marcado = [](const QAbstractButton *b) { return b->isChecked(); };
    const auto lista = [&](QComboBox *l) { return g.texto(l); };
    const auto cm = [&](TCampoNumerico *campo) { return g.cm(campo); };
    const auto tres = [&](const std::array<TCampoNumerico *, 3> &campos) { return g.tresDimensoes(campos[0], campos[1], campos[2]); };
    // One configured phrase describes a normal tendon in all three places: the anterior and medial
    // group, the fibular group and the calcaneal tendon. Only the subject in front of it changes.
    const QString normal = g.frase(Chave::Frase_Tendao_Normal_Tornozelo);

    // Joint effusion, always written, and its full stop.
    if (marcado(c.derramePresente)) {
        // The volume fills the blank of the configured phrase. The synovial thickening is then
        // added to the finished text, so that phrase should carry no full stop of its own.
        QString derrame = Preenche_Frase(g.frase(Chave::Frase_Derrame_Articular_no_Tornozelo), lista(c.derrameVolume));
        if (marcado(c.espessamentoSinovial))
            derrame += QStringLiteral(", associado a espessamento sinovial");
        g.novaFrase(QStringLiteral("derrame_articular"), derrame);
    } else {
        g.novaFrase(QStringLiteral("derrame_articular"), QStringLiteral("Ausência de derrame articular"));
    }
    // Added after both branches, because the effusion sentence may have been lengthened by the
    // synovial thickening and the sentence of absence is written without a stop.
    g.anexar(QStringLiteral("derrame_articular"), QStringLiteral("."));

    // A tendon with tendinopathy or a partial tear: its own sentence.
    const auto tendaoAlterado = [&](const Tendao &t) {
        // A normal tendon, or one with nothing marked, passes through without a sentence. That
        // lets the loops below call this for every row of a table.
        const ControlesDoLado::Tendao &m = c.tendoes[t.indice];
        const QString cabeca = QStringLiteral("Tendão ") + QString::fromUtf8(t.palavras) + QLatin1Char(' ');
        if (m.tendinopatia->isChecked()) {
            const bool comLiquido = m.liquido->currentText() == QStringLiteral("com líquido peritendíneo");
            g.novaFrase(kTendoes,
                        cabeca + g.frase(comLiquido ? Chave::Frase_Tenossinovite_Tornozelo : Chave::Frase_Tendinopatia_Sem_Rotura_Tornozelo));
        } else if (m.lesaoParcial->isChecked()) {
            // The three measures are joined without a separator, so any space between phrase and
            // measures has to come from the phrase or from tresDimensoes.
            g.novaFrase(kTendoes, cabeca + g.frase(Chave::Frase_Rotura_Parcial_Tornozelo) + tres(m.lesao));
        }
    };

    // The anterior and medial group: the altered tendons one by one, then one sentence for the
    // normal ones, continued by their physiological fluid.
    for (const Tendao &t : kAnteriorEMedial)
        tendaoAlterado(t);
    // Read after the loop, which has already dealt with the altered tendons. With tendinopathy in
    // the tibial anterior and the other five normal, the loop writes one sentence and normais
    // holds five names for a single "Tendões " sentence.
    const GrupoDeTendoes anterior = lerGrupo(c, kAnteriorEMedial);
    // The same phrase is passed for singular and plural, so only the opening word changes, "Tendão
    // " or "Tendões ". Without this test a side with no normal tendon would get a sentence without
    // names.
    if (anterior.normais.quantidade > 0) {
        // clang-format off
        g.novaFrase(kTendoes, anterior.normais.frase({.singular = QStringLiteral("Tendão "), .plural = QStringLiteral("Tendões "),
                                                      .fraseSingular = normal, .frasePlural = normal}));
        // clang-format on
        const ListaManual &f = anterior.fisiologicos;
        if (f.quantidade == 1)
            g.continuarFrase(kTendoes, QStringLiteral("O tendão ") + f.texto.trimmed() + QStringLiteral(" possui líquido peritendíneo fisiológico."));
        else if (f.quantidade == 6)
            g.continuarFrase(kTendoes, QStringLiteral("Todos possuem líquido fisiológico na bainha peritendínea."));
        else if (f.quantidade > 1)
            g.continuarFrase(kTendoes,
                             QStringLiteral("Os tendões ") + f.texto.trimmed() + QStringLiteral(" possuem líquido peritendíneo fisiológico."));
    }

    // The accessory navicular bone, whatever the tibial posterior shows.
    if (marcado(c.navicularAcessorio))
        g.novaFrase(kTendoes, QStringLiteral("Presença de osso navicular acessório ") + lista(c.navicularTipo) + QLatin1Char('.'));

    // The fibular group: longo, then curto, with the curto's longitudinal tear; then the normal ones.
    for (const Tendao &t : kFibulares)
        tendaoAlterado(t);
    // This tear has its own radio outside the Tendao struct, so tendaoAlterado doesn't see it.
    // Each detail brings its own leading punctuation and the stop is added once at the end. With
    // the "C" aspect and fluid the text ends: morfologia assumindo aspecto em "C". Presença de
    // líquido peritendíneo.
    if (marcado(c.curtoLesaoLongitudinal)) {
        QString s = QStringLiteral("Tendão fibular curto hipoecogênico, com alteração de sua morfologia");
        if (marcado(c.aspectoEmC))
            s += QStringLiteral(" assumindo aspecto em \"C\"");
        if (marcado(c.insinuacaoDoLongo))
            s += QStringLiteral(", notando-se insinuação do tendão fibular longo para o seu interior");
        // Has to stay the last detail: it opens a new sentence, and the clause about the fibular
        // longo, which starts with a comma, would otherwise hang on the fluid.
        if (marcado(c.liquidoNaLesaoLongitudinal))
            s += QStringLiteral(". Presença de líquido peritendíneo");
        g.novaFrase(kTendoes, s + QLatin1Char('.'));
    }
    // Positions 7 and 6 of tendoes are the fibular longo and the fibular curto, as in kFibulares.
    const bool longoNormal = marcado(c.tendoes[7].normal);
    const bool curtoNormal = marcado(c.tendoes[6].normal);
    if (longoNormal || curtoNormal) {
        // Composed by hand because each name keeps its own "tendão": both normal give "Tendão
        // fibular longo e tendão fibular curto", one normal gives that name alone. The enclosing
        // test guarantees that the curto is normal when the longo isn't.
        const QString nomes = longoNormal
            ? QStringLiteral("Tendão fibular longo") + (curtoNormal ? QStringLiteral(" e tendão fibular curto") : QString())
            : QStringLiteral("Tendão fibular curto");
        g.novaFrase(kTendoes, nomes + QLatin1Char(' ') + normal);
        // As in lerGrupo, the fluid box counts only for a normal tendon.
        const bool longoFisiologico = longoNormal && marcado(c.tendoes[7].fisiologico);
        const bool curtoFisiologico = curtoNormal && marcado(c.tendoes[6].fisiologico);
        // "Possuem" has no subject and leans on the sentence just written. That holds because both
        // flags require a normal tendon, so both names are in that sentence. When only one has
        // fluid, the tendon is named again.
        if (longoFisiologico && curtoFisiologico)
            g.continuarFrase(kTendoes, QStringLiteral("Possuem líquido peritendíneo fisiológico."));
        else if (longoFisiologico || curtoFisiologico)
            g.continuarFrase(kTendoes,
                             QStringLiteral("O tendão ") + (curtoFisiologico ? QStringLiteral("fibular curto") : QStringLiteral("fibular longo"))
                                 + QStringLiteral(" possui líquido peritendíneo fisiológico."));
    }

    // The calcaneal tendon, then its enthesophyte whatever its radios say.
    const QString calcaneo = QStringLiteral("Tendão calcâneo ");
    // The calcaneal tendon isn't one of the eight in tendoes and has no fluid list, so its
    // tendinopathy takes the phrase without tear and never the tenosynovitis one. The complete
    // tear passes the distance first and the interval second, and the configured phrase must have
    // its blanks in that order.
    if (marcado(c.calcaneoTendinopatia))
        g.novaFrase(kTendoes, calcaneo + g.frase(Chave::Frase_Tendinopatia_Sem_Rotura_Tornozelo));
    else if (marcado(c.calcaneoLesaoParcial))
        g.novaFrase(kTendoes, calcaneo + g.frase(Chave::Frase_Rotura_Parcial_Tornozelo) + tres(c.calcaneoLesao));
    else if (marcado(c.calcaneoLesaoCompleta))
        g.novaFrase(kTendoes,
                    calcaneo + Preenche_Frase(g.frase(Chave::Frase_Rotura_Total_Tornozelo), cm(c.calcaneoDistancia), cm(c.calcaneoIntervalo)));
    else if (marcado(c.calcaneoNormal))
        g.novaFrase(kTendoes, calcaneo + normal);
    // A separate test and not a further else, since an enthesophyte can accompany a normal tendon
    // as well as a torn one.
    if (marcado(c.calcaneoEntesofito))
        g.novaFrase(kTendoes,
                    QStringLiteral("Presença de entesófito na inserção do tendão calcâneo, medindo ") + cm(c.calcaneoEntesofitoMedida)
                        + QStringLiteral(" cm."));

    // Ligaments.
    const QString ligamentos = QStringLiteral("estruturas_ligamentares");
    // At most one ligament sentence is written. The normal state and the partial tear use
    // configured phrases, while the complete tear is composed here because its fluid clause is
    // optional.
    if (marcado(c.ligamentosNormais)) {
        g.novaFrase(ligamentos, g.frase(Chave::Frase_Estruturas_Ligamentares_Normais_Tornozelo));
    } else if (marcado(c.lesaoParcialFibulotalar)) {
        g.novaFrase(ligamentos, g.frase(Chave::Frase_Rotura_Parcial_do_Ligamento_Fibulotalar_Anterior));
    } else if (marcado(c.lesaoCompletaFibulotalar)) {
        // Only the item that affirms the fluid adds ", " and its text; with another choice the
        // sentence goes straight to its stop. The item is compared through currentText but
        // inserted through the generator, like the other lists.
        QComboBox *liquido = c.liquidoPeriligamentar;
        g.novaFrase(
            ligamentos,
            QStringLiteral("Sinais de rotura completa do ligamento fibulotalar anterior")
                + (liquido->currentText() == QStringLiteral("com líquido periligamentar") ? QStringLiteral(", ") + g.texto(liquido) : QString())
                + QLatin1Char('.'));
    }

    // Cyst.
    if (marcado(c.cistoAusente))
        g.novaFrase(QStringLiteral("cisto"), g.frase(Chave::Frase_Ausencia_de_Cistos_Tornozelo));
    else if (marcado(c.cistoPresente))
        g.novaFrase(QStringLiteral("cisto"), Preenche_Frase(g.frase(Chave::Frase_Cisto_Tornozelo), lista(c.cistoLocal), cm(c.cisto1), cm(c.cisto2)));

    // Kager's fat pad, only when normal.
    if (marcado(c.kagerNormal))
        g.novaFrase(QStringLiteral("gordura_de_Kager"), g.frase(Chave::Frase_Gordura_de_Kager_Normal));

    // The retrocalcaneal bursa, always written.
    if (marcado(c.semBursite))
        g.novaFrase(QStringLiteral("bolsas"), g.frase(Chave::Frase_Ausencia_de_Bursite_Tornozelo));
    else if (marcado(c.bursite))
        g.novaFrase(QStringLiteral("bolsas"), g.frase(Chave::Frase_Bursite_Retrocalcaneana_Tornozelo));

    // The plantar fascia.
    const QString fascia = QStringLiteral("fáscia_plantar");
    // The fasciitis has a single measure that fills its phrase. The fibromatosis is composed here
    // from site and three measures; after "medindo" there is no space, as tresDimensoes supplies
    // what follows.
    if (marcado(c.fasciaNormal))
        g.novaFrase(fascia, g.frase(Chave::Frase_Fascia_Plantar_Normal));
    else if (marcado(c.fasceite))
        g.novaFrase(fascia, Preenche_Frase(g.frase(Chave::Frase_Fasciite_Plantar), cm(c.fasceiteMedida)));
    else if (marcado(c.fibromatose))
        g.novaFrase(fascia,
                    QStringLiteral("Nódulo hipoecogênico no interior da fáscia plantar, visível na região do ") + lista(c.fibromatoseLocal)
                        + QStringLiteral(", medindo") + tres(c.fibromatoseMedidas));

    // Morton's neuroma.
    const QString morton = QStringLiteral("neuroma_de_Morton");
    // The three measures are passed before the site, the reverse of the cyst sentence, where the
    // site comes first. The order has to follow the blanks of each configured phrase.
    if (marcado(c.mortonAusente))
        g.novaFrase(morton, g.frase(Chave::Frase_Ausencia_de_Neuroma_de_Morton));
    else if (marcado(c.mortonPresente))
        g.novaFrase(morton,
                    Preenche_Frase(g.frase(Chave::Frase_Tornozelo_Neuroma_de_Morton), cm(c.mortonMedidas[0]), cm(c.mortonMedidas[1]),
                                   cm(c.mortonMedidas[2]), lista(c.mortonLocal)));
}

// Goes through the same controls as achadosDoLado, but with independent tests, and adds an item
// for altered findings only; normal ones leave no trace here. Each item names its paragraph, its
// text and, where there is one, a tag. Kager's fat pad is absent because its only reported state
// is the normal one.
void TFormTornozelo::conclusoesDoLado(TGeradorDeLaudo &g, Lado lado)
{
    const ControlesDoLado &c = controles(lado);
    const auto marcado = [](const QAbstractButton *b) { return b->isChecked(); };
    // Put in lower case because the setting follows "Sinais de ": with "Tendinite" the opening
    // below reads "Sinais de tendinite do ".
    const QString expressao = TGeradorDeLaudo::textoDeConfiguracao(emMinusculas(ExpressaoPreferidaTendinopatia_Tornozelo));
    const QString sinaisDe = QStringLiteral("Sinais de ") + expressao + QStringLiteral(" do ");
    const QString tendinopatia = QStringLiteral("tendinopatia");
    // With the expression "tendinite" and the words "tibial anterior" the item reads "Sinais de
    // tendinite do tibial anterior com lesão parcial." An unmarked radio adds nothing, so the
    // calls below need no test of their own.
    const auto lesaoParcial = [&](const QAbstractButton *radio, const char *palavras) {
        if (marcado(radio))
            g.conclusao(kTendoes, sinaisDe + QString::fromUtf8(palavras) + QStringLiteral(" com lesão parcial."), tendinopatia);
    };
    // The tenosynovitis and tendinopathy lists of a group, one sentence each.
    const auto listasDoGrupo = [&](const GrupoDeTendoes &grupo) {
        // Tenosynovitis has fixed wording, while the tendinopathy below uses the preferred
        // expression. The list is trimmed because the sentence brings its own space before it and
        // its own stop after it.
        if (grupo.tenossinovite.quantidade > 0)
            g.conclusao(kTendoes, QStringLiteral("Sinais de tenossinovite do ") + grupo.tenossinovite.texto.trimmed() + QStringLiteral(". "),
                        tendinopatia);
        if (grupo.tendinopatia.quantidade > 0)
            g.conclusao(kTendoes, sinaisDe + grupo.tendinopatia.texto.trimmed() + QStringLiteral(". "), tendinopatia);
    };

    // The synovial thickening is concluded only as part of an effusion, as in the findings. The
    // volume isn't repeated.
    if (marcado(c.derramePresente))
        g.conclusao(QStringLiteral("derrame_articular"),
                    QStringLiteral("Derrame articular") + (marcado(c.espessamentoSinovial) ? QStringLiteral(" associado a sinovite") : QString())
                        + QStringLiteral(". "),
                    QStringLiteral("derrame_articular_tornozelo"));
    // The group's lists come first, then its partial tears one by one. A torn tendon isn't in the
    // lists, so it isn't named twice.
    listasDoGrupo(lerGrupo(c, kAnteriorEMedial));
    // Index and words are given separately here and must agree with the tables at the top, or a
    // tear would be concluded for another tendon.
    lesaoParcial(c.tendoes[0].lesaoParcial, "tibial anterior");
    lesaoParcial(c.tendoes[1].lesaoParcial, "extensor longo do hálux");
    lesaoParcial(c.tendoes[2].lesaoParcial, "extensor longo dos dedos");
    lesaoParcial(c.tendoes[3].lesaoParcial, "tibial posterior");
    // Placed right after the tibial posterior, and without a tag.
    if (marcado(c.navicularAcessorio))
        g.conclusao(kTendoes, QStringLiteral("Osso navicular acessório ") + g.texto(c.navicularTipo) + QLatin1Char('.'));
    lesaoParcial(c.tendoes[4].lesaoParcial, "flexor longo do hálux");
    lesaoParcial(c.tendoes[5].lesaoParcial, "flexor longo dos dedos");
    listasDoGrupo(lerGrupo(c, kFibulares));
    // The lists name the longo first, but the tears start with the curto, which keeps its
    // longitudinal tear next to its partial one.
    lesaoParcial(c.tendoes[6].lesaoParcial, "fibular curto");
    if (marcado(c.curtoLesaoLongitudinal))
        g.conclusao(kTendoes, QStringLiteral("Sinais de lesão longitudinal do tendão fibular curto."), tendinopatia);
    lesaoParcial(c.tendoes[7].lesaoParcial, "fibular longo");
    // Concluded directly, since the calcaneal tendon belongs to no group table; its partial tear
    // can still use lesaoParcial, which needs only a radio and the words.
    if (marcado(c.calcaneoTendinopatia))
        g.conclusao(kTendoes, sinaisDe + QStringLiteral("calcâneo."), tendinopatia);
    lesaoParcial(c.calcaneoLesaoParcial, "calcâneo");
    if (marcado(c.calcaneoLesaoCompleta))
        g.conclusao(kTendoes, QStringLiteral("Sinais de rotura completa do tendão calcâneo."), tendinopatia);
    // Independent of the tendon's radios, as in the findings, and under its own tag instead of the
    // one for tendinopathy.
    if (marcado(c.calcaneoEntesofito))
        g.conclusao(kTendoes, QStringLiteral("Entesófito na inserção do tendão calcâneo."), QStringLiteral("entesopatia"));
    const QString ligamentos = QStringLiteral("estruturas_ligamentares");
    // Partial and complete tear differ in text but share one tag.
    if (marcado(c.lesaoParcialFibulotalar))
        g.conclusao(ligamentos, QStringLiteral("Sinais de rotura parcial do ligamento fibulotalar anterior."), QStringLiteral("rotura_ligamentar"));
    if (marcado(c.lesaoCompletaFibulotalar))
        g.conclusao(ligamentos, QStringLiteral("Sinais de rotura completa do ligamento fibulotalar anterior."), QStringLiteral("rotura_ligamentar"));
    // For findings whose conclusion is worded entirely by the user's settings. The tag is read as
    // Latin-1, so it should stay plain ASCII.
    const auto preferida = [&](const QAbstractButton *radio, const QString &paragrafo, const QString &conclusao, const char *tag) {
        if (marcado(radio))
            g.conclusao(paragrafo, TGeradorDeLaudo::textoDeConfiguracao(conclusao), QLatin1String(tag));
    };
    preferida(c.cistoPresente, QStringLiteral("cisto"), Conclusao_Preferida_Cisto_Tornozelo, "cisto_tornozelo");
    preferida(c.bursite, QStringLiteral("bolsas"), Conclusao_Preferida_Bursite_Retrocalcaneana, "bursite_retrocalcaneana");
    preferida(c.fasceite, QStringLiteral("fáscia_plantar"), Conclusao_Preferida_Fasceite_Plantar, "fasceite_plantar");
    // Unlike the fasciitis above, this has fixed wording and no tag.
    if (marcado(c.fibromatose))
        g.conclusao(QStringLiteral("fáscia_plantar"), QStringLiteral("Nódulo na fáscia plantar."));
    preferida(c.mortonPresente, QStringLiteral("neuroma_de_Morton"), Conclusao_Preferida_Neuroma_de_Morton, "neuroma_de_morton");
}
