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

namespace Chave = Frases_Tornozelo;

namespace {

const QString kTendoes = QStringLiteral("tendões");

// A tendon of the anterior and medial group or of the fibular group: the stem of its controls,
// its words in sentences and lists, and its physiological-fluid box.
struct Tendao {
    const char *radical;
    const char *palavras;
    const char *fisiologico;
};
const Tendao kAnteriorEMedial[] = {
    {"TibialAnterior", "tibial anterior", "chbTornozeloTibialAnteriorLiqFisiologico#"},
    {"ExtensorLongoHalux", "extensor longo do hálux", "chbTornozeloExtensorLongoHaluxLiqFisiologico#"},
    {"ExtensorLongoDedos", "extensor longo dos dedos", "chbTornozeloExtensorLongoDedosLiqFisiologico#"},
    {"TibialPosterior", "tibial posterior", "chbTornozeloTibialPosteriorLiqFisiologico#"},
    {"FlexorLongoHalux", "flexor longo do hálux", "chbTornozeloFlexorLongoHaluxLiqFisiologico#"},
    {"FlexorLongoDedos", "flexor longo dos dedos", "chbTornozeloFlexorLongoDedosLiqFisiologico#"},
};
// The fibular group names the longo before the curto.
const Tendao kFibulares[] = {
    {"FibularLongo", "fibular longo", "chbTornozeloFibularlongoLiqFisiologico#"},
    {"FibularCurto", "fibular curto", "chbTornozeloFibularCurtoLiqFisiologico#"},
};

// The tendinopathy expression in lower case, letters A to Z only ("Tendinite" gives "tendinite").
QString emMinusculas(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return r;
}

// The lists of one tendon group of a side, as its sentences and the side's conclusion read them.
struct GrupoDeTendoes {
    ListaManual tenossinovite, tendinopatia, normais, fisiologicos;
};

template <size_t N>
GrupoDeTendoes lerGrupo(const TFormTornozelo &f, const Tendao (&tendoes)[N], Lado lado)
{
    QList<std::pair<bool, QString>> tenossinovite, tendinopatia, normais, fisiologicos;
    for (const Tendao &t : tendoes) {
        const QString r = QStringLiteral("Tornozelo") + QLatin1String(t.radical);
        const auto radio = [&](const char *sufixo) {
            return f.controle<QRadioButton>(QStringLiteral("rb") + r + QLatin1String(sufixo) + letraDoLado(lado))->isChecked();
        };
        const bool tendinopatiaSelecionada = radio("Tendinopatia");
        const bool comLiquido = f.controle<QComboBox>(QStringLiteral("cb") + r + QStringLiteral("Liquido") + letraDoLado(lado))->currentText()
            == QStringLiteral("com líquido peritendíneo");
        const bool normal = radio("Normal");
        const QString palavras = QString::fromUtf8(t.palavras);
        tenossinovite.append({tendinopatiaSelecionada && comLiquido, palavras});
        tendinopatia.append({tendinopatiaSelecionada && !comLiquido, palavras});
        normais.append({normal, palavras});
        fisiologicos.append({normal && f.controle<QCheckBox>(TFormTornozelo::nomeDoLado(t.fisiologico, lado))->isChecked(), palavras});
    }
    return {montarLista(tenossinovite), montarLista(tendinopatia), montarLista(normais), montarLista(fisiologicos)};
}

} // namespace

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
    r.achados = [this](TGeradorDeLaudo &g, Lado lado) { achadosDoLado(g, lado); };
    r.conclusoes = [this](TGeradorDeLaudo &g, Lado lado) { conclusoesDoLado(g, lado); };
    return gerador.gerarPorLado(r, m_lados->direito(), m_lados->esquerdo(), estadoDaComparacao()).estaPronto();
}

void TFormTornozelo::achadosDoLado(TGeradorDeLaudo &g, Lado lado)
{
    const auto marcado = [&](const char *nome) { return doLado<QAbstractButton>(nome, lado)->isChecked(); };
    const auto lista = [&](const char *nome) { return g.texto(doLado<QComboBox>(nome, lado)); };
    const auto cm = [&](const char *nome) { return g.cm(doLado<TCampoNumerico>(nome, lado)); };
    const auto tres = [&](const QString &prefixo, const QString &sufixo) {
        const auto campo = [&](int n) { return controle<TCampoNumerico>(prefixo + QString::number(n) + sufixo); };
        return g.tresDimensoes(campo(1), campo(2), campo(3));
    };
    const QString normal = g.frase(Chave::Frase_Tendao_Normal_Tornozelo);
    const QString L = letraDoLado(lado);

    // Joint effusion, always written, and its full stop.
    if (marcado("rbTornozeloDerrameArticularPresente#")) {
        QString derrame = Preenche_Frase(g.frase(Chave::Frase_Derrame_Articular_no_Tornozelo), lista("cbTornozeloDerrameArticularPresenteVolume#"));
        if (marcado("rbTornozeloEspessamentoSinovial#"))
            derrame += QStringLiteral(", associado a espessamento sinovial");
        g.novaFrase(QStringLiteral("derrame_articular"), derrame);
    } else {
        g.novaFrase(QStringLiteral("derrame_articular"), QStringLiteral("Ausência de derrame articular"));
    }
    g.anexar(QStringLiteral("derrame_articular"), QStringLiteral("."));

    // A tendon with tendinopathy or a partial tear: its own sentence.
    const auto tendaoAlterado = [&](const Tendao &t) {
        const QString r = QStringLiteral("Tornozelo") + QLatin1String(t.radical);
        const QString cabeca = QStringLiteral("Tendão ") + QString::fromUtf8(t.palavras) + QLatin1Char(' ');
        if (controle<QRadioButton>(QStringLiteral("rb") + r + QStringLiteral("Tendinopatia") + L)->isChecked()) {
            const bool comLiquido = controle<QComboBox>(QStringLiteral("cb") + r + QStringLiteral("Liquido") + L)->currentText()
                == QStringLiteral("com líquido peritendíneo");
            g.novaFrase(kTendoes, cabeca + g.frase(comLiquido ? Chave::Frase_Tenossinovite_Tornozelo : Chave::Frase_Tendinopatia_Sem_Rotura_Tornozelo));
        } else if (controle<QRadioButton>(QStringLiteral("rb") + r + QStringLiteral("LesaoParcial") + L)->isChecked()) {
            g.novaFrase(kTendoes, cabeca + g.frase(Chave::Frase_Rotura_Parcial_Tornozelo)
                                      + tres(QStringLiteral("nud") + r + QStringLiteral("LesaoParcial") + L, QString()) );
        }
    };

    // The anterior and medial group: the altered tendons one by one, then one sentence for the
    // normal ones, continued by their physiological fluid.
    for (const Tendao &t : kAnteriorEMedial)
        tendaoAlterado(t);
    const GrupoDeTendoes anterior = lerGrupo(*this, kAnteriorEMedial, lado);
    if (anterior.normais.quantidade > 0) {
        g.novaFrase(kTendoes, anterior.normais.frase(QStringLiteral("Tendão "), QStringLiteral("Tendões "), normal, normal));
        const ListaManual &f = anterior.fisiologicos;
        if (f.quantidade == 1)
            g.continuarFrase(kTendoes, QStringLiteral("O tendão ") + f.texto.trimmed() + QStringLiteral(" possui líquido peritendíneo fisiológico."));
        else if (f.quantidade == 6)
            g.continuarFrase(kTendoes, QStringLiteral("Todos possuem líquido fisiológico na bainha peritendínea."));
        else if (f.quantidade > 1)
            g.continuarFrase(kTendoes, QStringLiteral("Os tendões ") + f.texto.trimmed() + QStringLiteral(" possuem líquido peritendíneo fisiológico."));
    }

    // The accessory navicular bone, whatever the tibial posterior shows.
    if (marcado("chbTornozeloTibialPosteriorOssoNavicularAcessorio#"))
        g.novaFrase(kTendoes, QStringLiteral("Presença de osso navicular acessório ") + lista("cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#")
                                  + QLatin1Char('.'));

    // The fibular group: longo, then curto, with the curto's longitudinal tear; then the normal ones.
    for (const Tendao &t : kFibulares)
        tendaoAlterado(t);
    if (marcado("rbTornozeloFibularCurtoLesaoLongitudinal#")) {
        QString s = QStringLiteral("Tendão fibular curto hipoecogênico, com alteração de sua morfologia");
        if (marcado("chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmC#"))
            s += QStringLiteral(" assumindo aspecto em \"C\"");
        if (marcado("chbTornozeloFibularCurtoLesaoLongitudinalComInsinuacaoDoFibularLongo#"))
            s += QStringLiteral(", notando-se insinuação do tendão fibular longo para o seu interior");
        if (marcado("chbTornozeloFibularLongoLesaoLongitudinalComLiquidoPeritendineo#"))
            s += QStringLiteral(". Presença de líquido peritendíneo");
        g.novaFrase(kTendoes, s + QLatin1Char('.'));
    }
    const bool longoNormal = marcado("rbTornozeloFibularLongoNormal#");
    const bool curtoNormal = marcado("rbTornozeloFibularCurtoNormal#");
    if (longoNormal || curtoNormal) {
        const QString nomes = longoNormal ? QStringLiteral("Tendão fibular longo") + (curtoNormal ? QStringLiteral(" e tendão fibular curto") : QString())
                                          : QStringLiteral("Tendão fibular curto");
        g.novaFrase(kTendoes, nomes + QLatin1Char(' ') + normal);
        const bool longoFisiologico = longoNormal && marcado("chbTornozeloFibularlongoLiqFisiologico#");
        const bool curtoFisiologico = curtoNormal && marcado("chbTornozeloFibularCurtoLiqFisiologico#");
        if (longoFisiologico && curtoFisiologico)
            g.continuarFrase(kTendoes, QStringLiteral("Possuem líquido peritendíneo fisiológico."));
        else if (longoFisiologico || curtoFisiologico)
            g.continuarFrase(kTendoes, QStringLiteral("O tendão ") + (curtoFisiologico ? QStringLiteral("fibular curto") : QStringLiteral("fibular longo"))
                                           + QStringLiteral(" possui líquido peritendíneo fisiológico."));
    }

    // The calcaneal tendon, then its enthesophyte whatever its radios say.
    const QString calcaneo = QStringLiteral("Tendão calcâneo ");
    if (marcado("rbTornozeloCalcaneoTendinopatia#"))
        g.novaFrase(kTendoes, calcaneo + g.frase(Chave::Frase_Tendinopatia_Sem_Rotura_Tornozelo));
    else if (marcado("rbTornozeloCalcaneoLesaoParcial#"))
        g.novaFrase(kTendoes, calcaneo + g.frase(Chave::Frase_Rotura_Parcial_Tornozelo)
                                  + tres(QStringLiteral("nudTornozeloCalcaneoLesaoParcial") + L, QString()));
    else if (marcado("rbTornozeloCalcaneoLesaoCompleta#"))
        g.novaFrase(kTendoes, calcaneo + Preenche_Frase(g.frase(Chave::Frase_Rotura_Total_Tornozelo), cm("nudTornozeloCalcaneoLesaoCompleta#1"),
                                                        cm("nudTornozeloCalcaneoLesaoCompleta#2")));
    else if (marcado("rbTornozeloCalcaneoNormal#"))
        g.novaFrase(kTendoes, calcaneo + normal);
    if (marcado("rbTornozeloCalcaneoEntesofito#"))
        g.novaFrase(kTendoes, QStringLiteral("Presença de entesófito na inserção do tendão calcâneo, medindo ") + cm("nudTornozeloCalcaneoEntesofito#")
                                  + QStringLiteral(" cm."));

    // Ligaments.
    const QString ligamentos = QStringLiteral("estruturas_ligamentares");
    if (marcado("rbTornozeloLigamentosNormais#")) {
        g.novaFrase(ligamentos, g.frase(Chave::Frase_Estruturas_Ligamentares_Normais_Tornozelo));
    } else if (marcado("rbTornozeloLesaoParcialFibrotalarAnt#")) {
        g.novaFrase(ligamentos, g.frase(Chave::Frase_Rotura_Parcial_do_Ligamento_Fibulotalar_Anterior));
    } else if (marcado("rbTornozeloLesaoCompletaFibrotalarAnt#")) {
        auto *liquido = doLado<QComboBox>("cbTornozeloLesaoCompletaFibrotalarAnt#", lado);
        g.novaFrase(ligamentos, QStringLiteral("Sinais de rotura completa do ligamento fibulotalar anterior")
                                    + (liquido->currentText() == QStringLiteral("com líquido periligamentar") ? QStringLiteral(", ") + g.texto(liquido)
                                                                                                             : QString())
                                    + QLatin1Char('.'));
    }

    // Cyst.
    if (marcado("rbTornozeloCistoAusente#"))
        g.novaFrase(QStringLiteral("cisto"), g.frase(Chave::Frase_Ausencia_de_Cistos_Tornozelo));
    else if (marcado("rbTornozeloCistoPresente#"))
        g.novaFrase(QStringLiteral("cisto"), Preenche_Frase(g.frase(Chave::Frase_Cisto_Tornozelo), lista("cbTornozeloCistoPresenteLocal#"),
                                                            cm("nudTornozeloCistoPresente#1"), cm("nudTornozeloCistoPresente#2")));

    // Kager's fat pad, only when normal.
    if (marcado("rbTornozeloGorduraKagerNormal#"))
        g.novaFrase(QStringLiteral("gordura_de_Kager"), g.frase(Chave::Frase_Gordura_de_Kager_Normal));

    // The retrocalcaneal bursa, always written.
    if (marcado("rbTornozeloAusenciaDeBursite#"))
        g.novaFrase(QStringLiteral("bolsas"), g.frase(Chave::Frase_Ausencia_de_Bursite_Tornozelo));
    else if (marcado("rbTornozeloBursiteRetrocalcaneana#"))
        g.novaFrase(QStringLiteral("bolsas"), g.frase(Chave::Frase_Bursite_Retrocalcaneana_Tornozelo));

    // The plantar fascia.
    const QString fascia = QStringLiteral("fáscia_plantar");
    if (marcado("rbTornozeloFasciaPlantarNormal#"))
        g.novaFrase(fascia, g.frase(Chave::Frase_Fascia_Plantar_Normal));
    else if (marcado("rbTornozeloFasciaFasceite#"))
        g.novaFrase(fascia, Preenche_Frase(g.frase(Chave::Frase_Fasciite_Plantar), cm("nudTornozeloFasciaFasceite#1")));
    else if (marcado("rbTornozeloFibromatose#"))
        g.novaFrase(fascia, QStringLiteral("Nódulo hipoecogênico no interior da fáscia plantar, visível na região do ")
                                + lista("cbTornozeloFibromatoseLocal#") + QStringLiteral(", medindo")
                                + g.tresDimensoes(doLado<TCampoNumerico>("nudTornozeloFibromatose1#", lado),
                                                  doLado<TCampoNumerico>("nudTornozeloFibromatose2#", lado),
                                                  doLado<TCampoNumerico>("nudTornozeloFibromatose3#", lado)));

    // Morton's neuroma.
    const QString morton = QStringLiteral("neuroma_de_Morton");
    if (marcado("rbTornozeloNeuromaMortonAusente#"))
        g.novaFrase(morton, g.frase(Chave::Frase_Ausencia_de_Neuroma_de_Morton));
    else if (marcado("rbTornozeloNeuromaMortonPresente#"))
        g.novaFrase(morton, Preenche_Frase(g.frase(Chave::Frase_Tornozelo_Neuroma_de_Morton), cm("nudTornozeloNeuromaMortonPresente#1"),
                                           cm("nudTornozeloNeuromaMortonPresente#2"), cm("nudTornozeloNeuromaMortonPresente#3"),
                                           lista("cbTornozeloNeuromaMortonPresenteLocal#")));
}

void TFormTornozelo::conclusoesDoLado(TGeradorDeLaudo &g, Lado lado)
{
    const auto marcado = [&](const char *nome) { return doLado<QAbstractButton>(nome, lado)->isChecked(); };
    const QString expressao = TGeradorDeLaudo::textoDeConfiguracao(emMinusculas(ExpressaoPreferidaTendinopatia_Tornozelo));
    const QString sinaisDe = QStringLiteral("Sinais de ") + expressao + QStringLiteral(" do ");
    const QString tendinopatia = QStringLiteral("tendinopatia");
    const auto lesaoParcial = [&](const char *radio, const char *palavras) {
        if (marcado(radio))
            g.conclusao(kTendoes, sinaisDe + QString::fromUtf8(palavras) + QStringLiteral(" com lesão parcial."), tendinopatia);
    };
    // The tenosynovitis and tendinopathy lists of a group, one sentence each.
    const auto listasDoGrupo = [&](const GrupoDeTendoes &grupo) {
        if (grupo.tenossinovite.quantidade > 0)
            g.conclusao(kTendoes, QStringLiteral("Sinais de tenossinovite do ") + grupo.tenossinovite.texto.trimmed() + QStringLiteral(". "),
                        tendinopatia);
        if (grupo.tendinopatia.quantidade > 0)
            g.conclusao(kTendoes, sinaisDe + grupo.tendinopatia.texto.trimmed() + QStringLiteral(". "), tendinopatia);
    };

    if (marcado("rbTornozeloDerrameArticularPresente#"))
        g.conclusao(QStringLiteral("derrame_articular"),
                    QStringLiteral("Derrame articular") + (marcado("rbTornozeloEspessamentoSinovial#") ? QStringLiteral(" associado a sinovite") : QString())
                        + QStringLiteral(". "),
                    QStringLiteral("derrame_articular_tornozelo"));
    listasDoGrupo(lerGrupo(*this, kAnteriorEMedial, lado));
    lesaoParcial("rbTornozeloTibialAnteriorLesaoParcial#", "tibial anterior");
    lesaoParcial("rbTornozeloExtensorLongoHaluxLesaoParcial#", "extensor longo do hálux");
    lesaoParcial("rbTornozeloExtensorLongoDedosLesaoParcial#", "extensor longo dos dedos");
    lesaoParcial("rbTornozeloTibialPosteriorLesaoParcial#", "tibial posterior");
    if (marcado("chbTornozeloTibialPosteriorOssoNavicularAcessorio#"))
        g.conclusao(kTendoes, QStringLiteral("Osso navicular acessório ")
                                  + g.texto(doLado<QComboBox>("cbTornozeloTibialPosteriorOssoNavicularAcessorioTipo#", lado)) + QLatin1Char('.'));
    lesaoParcial("rbTornozeloFlexorLongoHaluxLesaoParcial#", "flexor longo do hálux");
    lesaoParcial("rbTornozeloFlexorLongoDedosLesaoParcial#", "flexor longo dos dedos");
    listasDoGrupo(lerGrupo(*this, kFibulares, lado));
    lesaoParcial("rbTornozeloFibularCurtoLesaoParcial#", "fibular curto");
    if (marcado("rbTornozeloFibularCurtoLesaoLongitudinal#"))
        g.conclusao(kTendoes, QStringLiteral("Sinais de lesão longitudinal do tendão fibular curto."), tendinopatia);
    lesaoParcial("rbTornozeloFibularLongoLesaoParcial#", "fibular longo");
    if (marcado("rbTornozeloCalcaneoTendinopatia#"))
        g.conclusao(kTendoes, sinaisDe + QStringLiteral("calcâneo."), tendinopatia);
    lesaoParcial("rbTornozeloCalcaneoLesaoParcial#", "calcâneo");
    if (marcado("rbTornozeloCalcaneoLesaoCompleta#"))
        g.conclusao(kTendoes, QStringLiteral("Sinais de rotura completa do tendão calcâneo."), tendinopatia);
    if (marcado("rbTornozeloCalcaneoEntesofito#"))
        g.conclusao(kTendoes, QStringLiteral("Entesófito na inserção do tendão calcâneo."), QStringLiteral("entesopatia"));
    const QString ligamentos = QStringLiteral("estruturas_ligamentares");
    if (marcado("rbTornozeloLesaoParcialFibrotalarAnt#"))
        g.conclusao(ligamentos, QStringLiteral("Sinais de rotura parcial do ligamento fibulotalar anterior."), QStringLiteral("rotura_ligamentar"));
    if (marcado("rbTornozeloLesaoCompletaFibrotalarAnt#"))
        g.conclusao(ligamentos, QStringLiteral("Sinais de rotura completa do ligamento fibulotalar anterior."), QStringLiteral("rotura_ligamentar"));
    const auto preferida = [&](const char *radio, const QString &paragrafo, const QString &conclusao, const char *tag) {
        if (marcado(radio))
            g.conclusao(paragrafo, TGeradorDeLaudo::textoDeConfiguracao(conclusao), QLatin1String(tag));
    };
    preferida("rbTornozeloCistoPresente#", QStringLiteral("cisto"), Conclusao_Preferida_Cisto_Tornozelo, "cisto_tornozelo");
    preferida("rbTornozeloBursiteRetrocalcaneana#", QStringLiteral("bolsas"), Conclusao_Preferida_Bursite_Retrocalcaneana, "bursite_retrocalcaneana");
    preferida("rbTornozeloFasciaFasceite#", QStringLiteral("fáscia_plantar"), Conclusao_Preferida_Fasceite_Plantar, "fasceite_plantar");
    if (marcado("rbTornozeloFibromatose#"))
        g.conclusao(QStringLiteral("fáscia_plantar"), QStringLiteral("Nódulo na fáscia plantar."));
    preferida("rbTornozeloNeuromaMortonPresente#", QStringLiteral("neuroma_de_Morton"), Conclusao_Preferida_Neuroma_de_Morton, "neuroma_de_morton");
}
