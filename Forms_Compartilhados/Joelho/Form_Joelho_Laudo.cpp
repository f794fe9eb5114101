// The knee report: one block per examined side (right first), each with its title, its findings
// paragraph by paragraph and its conclusion items with their tags; then the collateral-ligament
// naming the settings prefer.

#include "Form_Joelho.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigJoelhos_Secao.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/LadosDoFormulario.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

namespace Chave = Frases_Joelho;

// The paragraph names.
const QString kDerrame = QStringLiteral("derrame_articular");
// One paragraph for ligaments and tendons together, so their sentences appear in the order in
// which achados() adds them. Each of these names must also occur in the default paragraph order.
const QString kLigamentosETendoes = QStringLiteral("ligamentos_e_tendões");
// Findings and conclusion items use the same paragraph name, which ties an item to the paragraph
// it comes from.
const QString kEntesofitos = QStringLiteral("entesófitos");
// Used only when neither cyst is marked; a cyst is written under one of the two names below
// instead.
const QString kFossaPoplitea = QStringLiteral("fossa_poplítea_livre");
const QString kBaker = QStringLiteral("cisto_de_Baker");
const QString kParameniscal = QStringLiteral("cisto_parameniscal");

// Must match the first item of kTiposDeEntesofito in Form_Joelho.cpp letter by letter, since it is
// compared with the text shown in the list.
const QString kNaoCitarTipo = QStringLiteral("não citar tipo");

// The tendinopathy expression as stored, escaped for the report.
QString expressao()
{
    // Reads the global on each call, so a changed setting takes effect in the next report.
    return TGeradorDeLaudo::textoDeConfiguracao(ExpressaoPreferidaTendinopatia_Joelho);
}

} // namespace

// Fills a script with the texts, switches and order from the settings and two callbacks for the
// content, then lets the generator run it for the sides marked on the form. The result tells
// whether the report came out ready.
bool TFormJoelho::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    RoteiroPorLado r;
    r.secaoDeFrases = QStringLiteral("Frases_Joelho");
    r.frasesForaDaVerificacao = {Chave::Frase_Introdutoria_Joelhos};
    r.titulo = TituloUSJoelhos;
    r.incluirTitulo = ligada(IncluirTituloUSJoelhos);
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Joelhos;
    // Paragraphs and order are two separate things: the first lists the names that exist, in
    // default order, and the second is the sequence stored in the settings.
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USJoelhos;
    r.concluir = ligada(USJoelho_Concluir);
    r.conclusaoNormal = ConclusaoPreferidaJoelhoNormal;
    r.demaisAchadosNormais = FraseDemaisAchadosNormaisJoelhos;
    // The callbacks receive the side as a parameter, so the same two methods serve both knees and
    // read the right controls through controles(lado).
    r.achados = [this](TGeradorDeLaudo &g, Lado lado) { achados(g, lado); };
    r.conclusoes = [this](TGeradorDeLaudo &g, Lado lado) { conclusoes(g, lado); };
    // After the volume units, before the tabs: the ligaments' names as the settings prefer.
    // clang-format off
    r.passes = {{.momento = MomentoDosPasses::AposVolume,
                 .passe = [](TGeradorDeLaudo &g) {
                     // Works on the finished text, which is why achados() and conclusoes() can
                     // write "tibial" and "fibular" throughout and need not know the setting.
                     g.RTF_String() = Ajusta_Terminologia_Joelho(g.RTF_String(), ExpressaoPreferida_Lig_Colateral_Joelho);
                 }}};
    // clang-format on
    return gerador.gerarPorLado(r, lados()->direito(), lados()->esquerdo(), estadoDaComparacao()).estaPronto();
}

// Adds the findings of one knee, sentence by sentence, each under its paragraph name. Normal
// structures are gathered into joint sentences, while lesions get a sentence each. Names of the
// collateral ligaments are written as "tibial" and "fibular" here and changed later by the pass in
// gerarTextoDoLaudo().
void TFormJoelho::achados(TGeradorDeLaudo &g, Lado lado) const
{
    const ControlesDoLado &c = controles(lado);

    // Joint effusion.
    if (c.derramePresente->isChecked()) {
        // The item goes into the phrase as the volume, except "não graduar", which is an
        // instruction and not a finding: it is cut out, so the phrase is filled with an empty
        // text. "moderado" passes through unchanged.
        QString volume = g.texto(c.derrameVolume);
        const qsizetype naoGraduar = volume.indexOf(QStringLiteral("não graduar"));
        if (naoGraduar >= 0)
            volume.remove(naoGraduar, QStringLiteral("não graduar").size());
        // The full stop is added last, after the optional synovial clause; with the box ticked the
        // sentence ends in ", associado a espessamento sinovial."
        QString frase = Preenche_Frase(g.frase(Chave::Frase_Derrame_Articular_Joelho), volume);
        if (c.espessamentoSinovial->isChecked())
            frase += QStringLiteral(", associado a espessamento sinovial");
        g.novaFrase(kDerrame, frase + QLatin1Char('.'));
    } else {
        // The absence is stated explicitly, so an examined knee has an effusion sentence in either
        // case.
        g.novaFrase(kDerrame, QStringLiteral("Ausência de derrame articular."));
    }

    // Ligaments and tendons: the lesions first, then the normal ligaments and the normal tendons.
    const QString afilamento = g.frase(Chave::Frase_Ligamento_Colateral_com_Lesao_com_Afilamento);
    // Each phrase is fetched once and filled with "tibial" or "fibular". For the later renaming to
    // work, the filled text must contain "ligamento colateral" directly before that word.
    const QString espessamento = g.frase(Chave::Frase_Ligamento_Colateral_com_Lesao_com_Espessamento);
    // The ligaments are tested one after the other, not as alternatives, because both can be
    // injured. Within one ligament at most one of the two tests succeeds, since its buttons
    // exclude each other.
    if (c.tibialAfilamento->isChecked())
        g.novaFrase(kLigamentosETendoes, Preenche_Frase(afilamento, QStringLiteral("tibial")));
    if (c.tibialEspessamento->isChecked())
        g.novaFrase(kLigamentosETendoes, Preenche_Frase(espessamento, QStringLiteral("tibial")));
    if (c.fibularAfilamento->isChecked())
        g.novaFrase(kLigamentosETendoes, Preenche_Frase(afilamento, QStringLiteral("fibular")));
    if (c.fibularEspessamento->isChecked())
        g.novaFrase(kLigamentosETendoes, Preenche_Frase(espessamento, QStringLiteral("fibular")));
    // When "não citar" is selected, none of the three tests holds and the report says nothing
    // about these tendons.
    if (c.pataNormal->isChecked())
        g.novaFrase(kLigamentosETendoes, g.frase(Chave::Frase_Tendoes_Pata_de_Ganso_Normais));
    else if (c.pataTendinopatia->isChecked())
        g.novaFrase(kLigamentosETendoes, g.frase(Chave::Frase_Tendoes_Pata_de_Ganso_com_Tendinopatia));
    else if (c.pataBursite->isChecked())
        g.novaFrase(kLigamentosETendoes, g.frase(Chave::Frase_Tendoes_Pata_de_Ganso_com_Bursite));
    // Handles only tendinopathy and partial lesion; a normal tendon is left for the joint sentence
    // further down. The name carries its own trailing space and the stored phrase continues it.
    // For a lesion the three measures close the sentence, and no full stop is added here.
    const auto tendao = [&](const ControlesDoLado::Tendao &t, const QString &nome) {
        if (t.tendinopatia->isChecked())
            g.novaFrase(kLigamentosETendoes, nome + g.frase(Chave::Frase_Tendinopatia_Sem_Rotura_Joelho));
        else if (t.lesaoParcial->isChecked())
            g.novaFrase(kLigamentosETendoes, nome + g.frase(Chave::Frase_Rotura_Parcial_Joelho) + g.tresDimensoes(t.lesao1, t.lesao2, t.lesao3));
    };
    tendao(c.quadriceps, QStringLiteral("Tendão do quadríceps femoral "));
    tendao(c.biceps, QStringLiteral("Tendão do bíceps femoral "));
    tendao(c.patelar, QStringLiteral("Tendão patelar "));
    // Tested outside the helper because only the patellar tendon has this option. When it is
    // selected, the tendon is neither normal nor injured for the code above and below, so this is
    // its single sentence.
    if (c.patelarPosCirurgico->isChecked())
        g.novaFrase(kLigamentosETendoes, g.frase(Chave::Frase_Tendao_Patelar_com_Aspecto_Pos_Cirurgico));
    // One phrase serves ligaments and tendons, in the singular and in the plural, so its wording
    // must suit one structure as well as several.
    const QString normal = g.frase(Chave::Frase_Tendao_Normal_Joelho);
    // With both normal: "Ligamento colateral tibial e ligamento colateral fibular" plus the
    // phrase. With only the fibular normal, the text starts with a capital "Ligamento colateral
    // fibular". The renaming pass has to cover both initials because of this.
    if (c.tibialNormal->isChecked() || c.fibularNormal->isChecked()) {
        QString ligamentos;
        if (c.tibialNormal->isChecked())
            ligamentos = QStringLiteral("Ligamento colateral tibial");
        if (c.fibularNormal->isChecked())
            ligamentos = c.tibialNormal->isChecked() ? ligamentos + QStringLiteral(" e ligamento colateral fibular")
                                                     : QStringLiteral("Ligamento colateral fibular");
        g.novaFrase(kLigamentosETendoes, ligamentos + QLatin1Char(' ') + normal);
    }
    // The entries leave out the word "tendão", which the sentence supplies once: "Tendão " for one
    // normal tendon, "Tendões " for several. With none normal, the count is 0 and no sentence is
    // written.
    const ListaManual tendoes = montarLista({{c.quadriceps.normal->isChecked(), QStringLiteral("do quadríceps femoral")},
                                             {c.biceps.normal->isChecked(), QStringLiteral("do bíceps femoral")},
                                             {c.patelar.normal->isChecked(), QStringLiteral("patelar")}});
    if (tendoes.quantidade > 0)
        g.novaFrase(
            kLigamentosETendoes,
            tendoes.frase(
                {.singular = QStringLiteral("Tendão "), .plural = QStringLiteral("Tendões "), .fraseSingular = normal, .frasePlural = normal}));

    // Enthesophytes.
    const bool quadriceps = c.quadricepsEntesofito->isChecked();
    // The two flags choose between one joint sentence and a single one, so that two enthesophytes
    // do not give two nearly equal sentences.
    const bool patelar = c.patelarEntesofito->isChecked();
    // A fragment made to fit between "n" and "o tendão patelar". With "proximal" it gives "na
    // inserção proximal do tendão patelar"; when empty, the pieces close up to "no tendão
    // patelar". The spaces and the final "d" are therefore part of the grammar.
    const QString tipo = c.patelarEntesofitoTipo->currentText() != kNaoCitarTipo
        ? QStringLiteral("a inserção ") + g.texto(c.patelarEntesofitoTipo) + QStringLiteral(" d")
        : QString();
    // Each measure follows directly after its own tendon, so the reader can tell which
    // enthesophyte it belongs to, and either can be left out.
    if (quadriceps && patelar) {
        QString frase = QStringLiteral("Presença de entesófitos no tendão do quadríceps femoral");
        if (c.quadricepsEntesofitoMedida->isChecked())
            frase += g.medindo(c.quadricepsEntesofitoValor, true);
        frase += QStringLiteral(" e n") + tipo + QStringLiteral("o tendão patelar");
        if (c.patelarEntesofitoMedida->isChecked())
            frase += g.medindo(c.patelarEntesofitoValor, true);
        g.novaFrase(kEntesofitos, frase + QLatin1Char('.'));
    } else if (quadriceps) {
        // The singular "entesófito" distinguishes this sentence from the joint one above, which
        // uses the plural.
        QString frase = QStringLiteral("Presença de entesófito no tendão do quadríceps femoral");
        if (c.quadricepsEntesofitoMedida->isChecked())
            frase += g.medindo(c.quadricepsEntesofitoValor, false);
        g.novaFrase(kEntesofitos, frase + QLatin1Char('.'));
    } else if (patelar) {
        // The type of insertion exists for the patellar tendon alone, so the quadriceps sentence
        // has no such fragment.
        QString frase = QStringLiteral("Presença de entesófito n") + tipo + QStringLiteral("o tendão patelar");
        if (c.patelarEntesofitoMedida->isChecked())
            frase += g.medindo(c.patelarEntesofitoValor, false);
        g.novaFrase(kEntesofitos, frase + QLatin1Char('.'));
    }

    // The popliteal fossa and the cysts.
    if (!c.baker->isChecked() && !c.parameniscal->isChecked())
        g.novaFrase(kFossaPoplitea, QStringLiteral("Fossa poplítea livre."));
    // Reads, for instance, "Presença de cisto de Baker com conteúdo líquido com debris, contornos
    // lobulados e paredes finas, medindo" and the three measures. The order differs from that of
    // the lists on the form. Both cysts can be present, so the second is tested independently.
    if (c.baker->isChecked())
        g.novaFrase(kBaker,
                    QStringLiteral("Presença de cisto de Baker com ") + g.texto(c.bakerConteudo) + QStringLiteral(", ") + g.texto(c.bakerContornos)
                        + QStringLiteral(" e ") + g.texto(c.bakerParedes) + QStringLiteral(", medindo")
                        + g.tresDimensoes(c.baker1, c.baker2, c.baker3));
    // Gives, for instance, "com paredes finas, situado junto ao corno anterior do menisco lateral,
    // medindo"; "ao" and "do" rely on horn and meniscus being masculine singular.
    if (c.parameniscal->isChecked())
        g.novaFrase(kParameniscal,
                    QStringLiteral("Presença de cisto parameniscal com ") + g.texto(c.parameniscalParedes) + QStringLiteral(", situado junto ao ")
                        + g.texto(c.parameniscalCorno) + QStringLiteral(" do ") + g.texto(c.parameniscalLado) + QStringLiteral(", medindo")
                        + g.tresDimensoes(c.parameniscal1, c.parameniscal2, c.parameniscal3));
}

// Mirrors achados() for the conclusion: the same controls are read, but only abnormal findings add
// an item. A new finding usually has to be handled in both methods, under the same paragraph name,
// to appear in both parts.
void TFormJoelho::conclusoes(TGeradorDeLaudo &g, Lado lado) const
{
    const ControlesDoLado &c = controles(lado);
    // The tag shared by the ligament and tendon items below; bursitis has its own tag and the
    // post-surgical patellar tendon has none.
    const QString tendinopatia = QStringLiteral("tendinopatia");

    // The findings say "espessamento sinovial" where the conclusion says "sinovite"; both come
    // from the same box. The volume is not repeated here.
    if (c.derramePresente->isChecked())
        g.conclusao(kDerrame,
                    QStringLiteral("Derrame articular") + (c.espessamentoSinovial->isChecked() ? QStringLiteral(" associado a sinovite") : QString())
                        + QStringLiteral(". "),
                    QStringLiteral("derrame_articular_joelho"));
    // Thinning is concluded as a lesion and thickening as signs of partial lesion or stretching.
    // The name "ligamento colateral" is written out so that the renaming pass finds it here too.
    if (c.tibialAfilamento->isChecked())
        g.conclusao(kLigamentosETendoes, QStringLiteral("Lesão do ligamento colateral tibial."), tendinopatia);
    if (c.tibialEspessamento->isChecked())
        g.conclusao(kLigamentosETendoes, QStringLiteral("Sinais de lesão parcial/estiramento do ligamento colateral tibial."), tendinopatia);
    if (c.fibularAfilamento->isChecked())
        g.conclusao(kLigamentosETendoes, QStringLiteral("Lesão do ligamento colateral fibular."), tendinopatia);
    if (c.fibularEspessamento->isChecked())
        g.conclusao(kLigamentosETendoes, QStringLiteral("Sinais de lesão parcial/estiramento do ligamento colateral fibular."), tendinopatia);
    // The whole sentence comes from the settings, so nothing is added to it, not even a full stop.
    if (c.pataTendinopatia->isChecked())
        g.conclusao(kLigamentosETendoes, TGeradorDeLaudo::textoDeConfiguracao(Conclusao_Preferida_Tendinopatia_da_Pata_de_Ganso), tendinopatia);
    if (c.pataBursite->isChecked())
        g.conclusao(kLigamentosETendoes, TGeradorDeLaudo::textoDeConfiguracao(Conclusao_Preferida_Bursite_da_Pata_de_Ganso),
                    QStringLiteral("bursite"));
    // Here the preferred expression comes first and the name follows with a leading space, the
    // reverse of achados(). If the expression were "Tendinopatia", the biceps would give
    // "Tendinopatia do bíceps femoral." and, with a lesion, "Tendinopatia do bíceps femoral com
    // lesão parcial."
    const auto tendao = [&](const ControlesDoLado::Tendao &t, const QString &nome) {
        if (t.tendinopatia->isChecked())
            g.conclusao(kLigamentosETendoes, expressao() + nome + QLatin1Char('.'), tendinopatia);
        else if (t.lesaoParcial->isChecked())
            g.conclusao(kLigamentosETendoes, expressao() + nome + QStringLiteral(" com lesão parcial."), tendinopatia);
    };
    tendao(c.quadriceps, QStringLiteral(" do quadríceps femoral"));
    tendao(c.biceps, QStringLiteral(" do bíceps femoral"));
    // The noun "tendão" is left out, as for the other two, so the item reads "do patelar".
    tendao(c.patelar, QStringLiteral(" do patelar"));
    if (c.patelarPosCirurgico->isChecked())
        g.conclusao(kLigamentosETendoes, QStringLiteral("Tendão patelar com aspecto pós cirúrgico."));

    // The same three cases as in the findings. The test below lets only a marked enthesophyte
    // through, so the last branch of the choice can mean only the patellar tendon alone.
    const bool quadriceps = c.quadricepsEntesofito->isChecked();
    const bool patelar = c.patelarEntesofito->isChecked();
    if (quadriceps || patelar)
        g.conclusao(kEntesofitos,
                    quadriceps && patelar ? QStringLiteral("Entesopatia do tendão do quadríceps femoral e do tendão patelar.")
                        : quadriceps      ? QStringLiteral("Entesopatia do tendão do quadríceps femoral.")
                                          : QStringLiteral("Entesopatia do tendão patelar."),
                    QStringLiteral("entesopatia"));
    // The preferred text is used whole; contents, contours, walls and measures stay in the
    // findings.
    if (c.baker->isChecked())
        g.conclusao(kBaker, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaCistoDeBaker), QStringLiteral("cisto_de_baker"));
    // The stored text loses its final full stop first, because the meniscus is added after it:
    // "Cisto parameniscal." would become "Cisto parameniscal adjacente ao menisco medial. " and
    // not have a stop in the middle.
    if (c.parameniscal->isChecked())
        g.conclusao(kParameniscal,
                    TGeradorDeLaudo::textoDeConfiguracao(Remove_Ponto_do_Final(ConclusaoPreferidaCistoParameniscal))
                        + QStringLiteral(" adjacente ao ") + g.texto(c.parameniscalLado) + QStringLiteral(". "),
                    QStringLiteral("cisto_parameniscal"));
}

// Works on plain text matches over the whole report, so it also reaches texts that came from
// settings or stored phrases. A ligament name interrupted by formatting codes, or written in the
// plural, is not matched.
QString TFormJoelho::Ajusta_Terminologia_Joelho(const QString &rtf, const QString &expressao)
{
    if (expressao == QLatin1String(kLigColateralTibialFibular))
        return rtf;
    QString r = rtf;
    // The replacement is case-sensitive, hence one line for each initial. The order of the four is
    // free, since no result contains a text that another line looks for. "Ligamento colateral
    // tibial e ligamento colateral fibular" becomes "Ligamento colateral medial e ligamento
    // colateral lateral".
    r.replace(QStringLiteral("ligamento colateral tibial"), QStringLiteral("ligamento colateral medial"));
    r.replace(QStringLiteral("ligamento colateral fibular"), QStringLiteral("ligamento colateral lateral"));
    r.replace(QStringLiteral("Ligamento colateral tibial"), QStringLiteral("Ligamento colateral medial"));
    r.replace(QStringLiteral("Ligamento colateral fibular"), QStringLiteral("Ligamento colateral lateral"));
    return r;
}
