// The upper-abdomen part of the abdomen report: the body paragraphs of technical limitations,
// liver and portal system, gallbladder, bile ducts, pancreas, spleen and aorta, and the
// conclusion items of those organs.

#include "Form_Abdome_AbdomeSuperior.h"

#include "CampoNumerico.h"
#include "ConfigAbdome_Secao.h"
#include "Configuracoes.h"
#include "Dialogos.h"
#include "FormatoLocal.h"
#include "Form_Abdome.h"
#include "GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// These constants name the report paragraphs. The body methods and the conclusion methods of an
// organ pass the same constant to the generator, so that a later addition reaches the paragraph
// opened earlier. They are compared as text, accents included, so a changed spelling has to be
// changed wherever the name is used.
const QString kLimitacoes = QStringLiteral("limitações_técnicas");
const QString kFigado = QStringLiteral("fígado");
const QString kVesicula = QStringLiteral("vesícula_biliar");
const QString kViasBiliares = QStringLiteral("vias_biliares");
const QString kPancreas = QStringLiteral("pâncreas");
const QString kBaco = QStringLiteral("baço");
const QString kAorta = QStringLiteral("aorta_e_VCI");

// Qt sets WA_ForceDisabled on a widget that was itself disabled, not on one that is grey just
// because its parent is disabled. Unlike isEnabled(), this test therefore still accepts a box
// whose whole group is disabled, and rejects the box that was switched off by itself.
bool habilitado(const QWidget *w)
{
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

// The number a measurement field shows. A field left empty (or holding no number) ends the report
// with a message naming its section, and the field takes the focus so it can be mended.
double numero(TGeradorDeLaudo &g, TCampoNumerico *campo)
{
    const QString texto = campo->Text();
    try {
        // The catch branch has no return value to offer, so this function depends on
        // pararComMensagem not coming back to it.
        return StrToFloat_Universal(texto);
    } catch (const EConvertError &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + e.mensagem() + QStringLiteral(" (") + campo->objectName() + QLatin1Char(')'));
        QString secao;
        // Climbs from the field through its parents and takes the caption of the nearest
        // TCategoryPanel. A panel with an empty caption is passed over and the climb goes on; with
        // no captioned panel at all, the message shows an empty name between the quotes.
        for (QWidget *w = campo->parentWidget(); w && secao.isEmpty(); w = w->parentWidget())
            if (auto *painel = qobject_cast<TCategoryPanel *>(w))
                secao = painel->Caption();
        campo->setFocus();
        // The editable part is a QLineEdit inside the numeric field. Selecting its text lets the
        // next keystroke replace the bad value.
        if (auto *edicao = campo->findChild<QLineEdit *>())
            edicao->selectAll();
        g.pararComMensagem(QStringLiteral("Há uma medida vazia ou inválida na seção \"%1\". Corrija-a e gere o laudo novamente.").arg(secao));
    }
}

// A number with one decimal, a decimal comma and a point between thousands ("1,2", "1.234,5").
QString umaCasa(double valor)
{
    // In the pattern the comma asks for grouping by thousands and the point marks the decimal
    // place; neither is the sign that gets printed.
    return FormatFloat(QStringLiteral("#,##0.0"), valor);
}

// A length field in centimetres, whatever unit the form measures in.
QString cm(TGeradorDeLaudo &g, TCampoNumerico *campo)
{
    // With a divisor of 10, a field showing 125 gives "12,5". The unit is not part of the result,
    // so callers add " cm" themselves or have it in the phrase.
    return umaCasa(numero(g, campo) / Indice_de_Divisao_mm_ou_cm);
}

// Removes the first occurrence of trecho and returns the text unchanged when there is none. It
// cuts "hiperecogênico (hemangioma)" down to "hiperecogênico", which keeps the presumed diagnosis
// out of the findings.
QString semPrimeira(QString texto, const QString &trecho)
{
    const qsizetype i = texto.indexOf(trecho);
    if (i >= 0)
        texto.remove(i, trecho.size());
    return texto;
}

// Replaces the first occurrence of de and leaves the rest alone. The search is case sensitive,
// which is why laudoFigado calls it once for the lower-case wording and once for the capitalised
// one.
QString trocarPrimeira(QString texto, const QString &de, const QString &para)
{
    const qsizetype i = texto.indexOf(de);
    if (i >= 0)
        texto.replace(i, de.size(), para);
    return texto;
}

// Opens an organ's paragraph with the configured subtitle. An empty phrase means that no subtitle
// is wanted, and skipping it avoids adding an empty sentence to the report.
void subtitulo(TGeradorDeLaudo &g, const QString &paragrafo, const char *chave)
{
    const QString s = g.frase(QLatin1String(chave));
    if (!s.isEmpty())
        g.novaFrase(paragrafo, s);
}

// The reminder that asks whether an organ was removed; true when answered "SIM".
bool lembrete(const QString &mensagem)
{
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Lembrete;
    m.titulo = QStringLiteral("Velmora: ATENÇÃO");
    m.texto = mensagem;
    m.botoes = {{Dialogos::mrYes, QStringLiteral("SIM")}, {Dialogos::mrNo, QStringLiteral("NÃO")}};
    // "NÃO" is both the default and the escape answer, so dismissing the reminder leaves the form
    // as the user filled it in.
    m.padrao = Dialogos::mrNo;
    m.escape = Dialogos::mrNo;
    return Dialogos::mostrar(m) == Dialogos::mrYes;
}

// The final stop is taken off before one is added, so a preferred conclusion gives the same result
// whether the user typed it with a stop or without.
QString ponto(const QString &conclusaoPreferida)
{
    return Remove_Ponto_do_Final(conclusaoPreferida) + QLatin1Char('.');
}

// Same handling of the stop as in ponto, with a space after it.
QString pontoEspaco(const QString &conclusaoPreferida)
{
    return Remove_Ponto_do_Final(conclusaoPreferida) + QStringLiteral(". ");
}

} // namespace

// Ties each group box of the form to the method that writes its findings and, where there is one,
// the method that writes its conclusions. The form keeps the blocks and calls them when a report
// is generated. The lambdas hold this as a plain pointer, so this object has to live as long as
// the form may still run them.
void TAbdomeSuperior::registrarBlocos()
{
    const auto bloco = [this](const char *grupo, void (TAbdomeSuperior::*achados)(TGeradorDeLaudo &),
                              void (TAbdomeSuperior::*conclusoes)(TGeradorDeLaudo &)) {
        TFormAbdome::BlocoDoLaudo b;
        b.grupo = QLatin1String(grupo);
        b.achados = [this, achados](TGeradorDeLaudo &g) { (this->*achados)(g); };
        // Technical limitations pass nullptr here, and their block keeps an unset conclusoes.
        // Wrapping the null pointer in a lambda instead would make the block look as if it had
        // conclusions and would fail when called.
        if (conclusoes)
            b.conclusoes = [this, conclusoes](TGeradorDeLaudo &g) { (this->*conclusoes)(g); };
        m_form->registrarBlocoDoLaudo(b);
    };
    // The first argument is the name of the group box, which need not resemble the paragraph:
    // gbColedoco feeds the whole bile duct section. A new organ needs a line here, or its methods
    // are not reached through the blocks.
    bloco("gbLimitacoesTecnicas", &TAbdomeSuperior::laudoLimitacoesTecnicas, nullptr);
    bloco("gbFigado", &TAbdomeSuperior::laudoFigado, &TAbdomeSuperior::conclusaoFigado);
    bloco("gbVesicula", &TAbdomeSuperior::laudoVesicula, &TAbdomeSuperior::conclusaoVesicula);
    bloco("gbColedoco", &TAbdomeSuperior::laudoViasBiliares, &TAbdomeSuperior::conclusaoViasBiliares);
    bloco("gbPancreas", &TAbdomeSuperior::laudoPancreas, &TAbdomeSuperior::conclusaoPancreas);
    bloco("gbBaco", &TAbdomeSuperior::laudoBaco, &TAbdomeSuperior::conclusaoBaco);
    bloco("gbAorta", &TAbdomeSuperior::laudoAorta, &TAbdomeSuperior::conclusaoAorta);
}

// ---- Technical limitations ----------------------------------------------------------------------------

void TAbdomeSuperior::laudoLimitacoesTecnicas(TGeradorDeLaudo &g)
{
    // With none of the three options checked nothing is written, not even a subtitle, so the
    // paragraph is absent from a report without limitations.
    if (rbExameLimitadoPorMeteorismo->isChecked())
        g.novaFrase(kLimitacoes, g.frase(QStringLiteral("Frase_Fatores_Limitantes_Meteorismo_Intestinal")));
    if (rbExameLimitadoPorObesidade->isChecked())
        g.novaFrase(kLimitacoes, g.frase(QStringLiteral("Frase_Fatores_Limitantes_Obesidade")));
    if (rbExameLimitadoPorMeteorismoEObesidade->isChecked())
        g.novaFrase(kLimitacoes, g.frase(QStringLiteral("Frase_Fatores_Limitantes_Meteorismo_e_Obesidade")));
}

// ---- Liver and portal system --------------------------------------------------------------------------

void TAbdomeSuperior::laudoFigado(TGeradorDeLaudo &g)
{
    subtitulo(g, kFigado, "Frase_Subtitulo_Figado");

    // One parenchyma phrase is chosen, by the first checked box in the order normal, steatosis,
    // chronic liver disease. With no box checked the normal phrase is used, so this variable is
    // filled from the configuration in every case.
    QString parenquima;
    if (chbFigadoNormal->isChecked()) {
        parenquima = g.frase(QStringLiteral("Frase_Figado_Parenquima_Normal"));
    } else if (chbFigadoEsteatotico->isChecked()) {
        // The grades are matched by their exact text in the list. An empty or unknown grade falls
        // to the phrase for an unspecified degree, and conclusaoFigado falls back in the same way.
        const QString grau = cbFigadoEsteatose->currentText();
        if (grau == QLatin1String("discreta"))
            parenquima = g.frase(QStringLiteral("Frase_Figado_Parenquima_Esteatose_Discreta"));
        else if (grau == QLatin1String("moderada"))
            parenquima = g.frase(QStringLiteral("Frase_Figado_Parenquima_Esteatose_Moderada"));
        else if (grau == QLatin1String("acentuada"))
            parenquima = g.frase(QStringLiteral("Frase_Figado_Parenquima_Esteatose_Acentuada"));
        else
            parenquima = g.frase(QStringLiteral("Frase_Figado_Parenquima_Esteatose_em_Grau_Nao_Especificado"));
    } else if (chbFigadoHepatopatia->isChecked()) {
        parenquima = cbFigadoGrauDeHepatopatiaCronica->currentText() == QLatin1String("incipiente")
            ? g.frase(QStringLiteral("Frase_Figado_Parenquima_Hepatopatia_Cronica_Incipiente"))
            : g.frase(QStringLiteral("Frase_Figado_Parenquima_Hepatopatia_Cronica"));
    } else {
        parenquima = g.frase(QStringLiteral("Frase_Figado_Parenquima_Normal"));
    }
    const QString dimensoes = cbFigadoDimensoes->currentText();
    if (dimensoes != QLatin1String("normais")) {
        // The size is worked into the phrase by replacing its words: with "reduzidas" chosen,
        // "dimensões normais" becomes "dimensões reduzidas". The second call covers a phrase where
        // the word opens the sentence. A configured phrase that contains neither wording passes
        // through unchanged, and the size is then told by the conclusion alone.
        parenquima = trocarPrimeira(parenquima, QStringLiteral("dimensões normais"), QStringLiteral("dimensões ") + dimensoes);
        parenquima = trocarPrimeira(parenquima, QStringLiteral("Dimensões normais"), QStringLiteral("Dimensões ") + dimensoes);
    }
    g.novaFrase(kFigado, parenquima);

    // Lobe lengths: "& do lobo direito mede 16,0 cm& do lobo esquerdo 12,0 cm" and so on.
    QString lobos;
    // Counts the lobes cited. It puts the verb before the first measure alone, whichever lobe that
    // is, and tells Gerencia_Separadores_de_Uma_Frase how many "&" marks the text holds. With just
    // the left lobe at 12,0 the text is "& do lobo esquerdo mede 12,0 cm" and the count is 1.
    int quantos = 0;
    for (auto [caixa, campo, nome] : {std::tuple{chbCitarDimensoesLoboDireito, nudDimensoesLoboDireito, "& do lobo direito "},
                                      std::tuple{chbCitarDimensoesLoboEsquerdo, nudDimensoesLoboEsquerdo, "& do lobo esquerdo "},
                                      std::tuple{chbCitarDimensoesLoboCaudado, nudDimensoesLoboCaudado, "& do lobo caudado "}}) {
        // The field is read after this test, so an empty measure under an unchecked box does not
        // stop the report. The same order is kept for the other optional measures below.
        if (!caixa->isChecked())
            continue;
        lobos += QLatin1String(nome);
        if (quantos == 0)
            lobos += QStringLiteral("mede ");
        lobos += cm(g, campo) + QStringLiteral(" cm");
        ++quantos;
    }
    if (quantos > 0)
        g.anexar(kFigado, Preenche_Frase(g.frase(QStringLiteral("Frase_Figado_Medidas_dos_Lobos")), Gerencia_Separadores_de_Uma_Frase(lobos, quantos)));

    // The configured phrase is expected to end just before the number, since the size, the unit
    // and the segment are added straight after it.
    if (chbFigadoCistoSimples->isChecked())
        g.continuarFrase(kFigado, g.frase(QStringLiteral("Frase_Figado_Cisto_Unico")) + QLatin1Char(' ') + cm(g, nudFigadoCistoSimples)
                                      + QStringLiteral(" cm, localizado no ") + cbFigadoCistoSimples->currentText() + QStringLiteral(". "));
    if (chbFigadoMultiplosCistos->isChecked())
        g.continuarFrase(kFigado, g.frase(QStringLiteral("Frase_Figado_Multiplos_Cistos")) + QLatin1Char(' ') + cm(g, nudFigadoMultiplosCistos)
                                      + QStringLiteral(" cm, o maior localizado no ") + cbFigadoMultiplosCistos->currentText()
                                      + QStringLiteral(". "));
    if (chbFigadoNoduloSolido->isChecked())
        g.anexar(kFigado, QStringLiteral(" Nódulo ") + semPrimeira(cbFigadoNoduloSolido1->currentText(), QStringLiteral(" (hemangioma)"))
                              + QStringLiteral(" de contornos ") + cbFigadoNoduloSolido2->currentText() + QStringLiteral(", medindo ")
                              + cm(g, nudFigadoNoduloSolido1) + QStringLiteral(" x ") + cm(g, nudFigadoNoduloSolido2)
                              + QStringLiteral("  cm, situado no ") + cbFigadoNoduloSolido3->currentText() + QStringLiteral(". "));
    // Both phrases receive the same five values in the same order: echogenicity, first measure,
    // first segment, second measure, second segment. A reworded phrase has to keep its
    // placeholders in that order. For several nodules, too, just two are measured.
    if (chbFigadoNodulosSolidos->isChecked()) {
        const QString chave = cbFigadoNodulosSolidosNumeroTotal->currentText() == QLatin1String("dois no total")
            ? QStringLiteral("Frase_Figado_Dois_Nodulos_Solidos")
            : QStringLiteral("Frase_Figado_Varios_Nodulos_Solidos");
        g.anexar(kFigado, Preenche_Frase(g.frase(chave),
                                         semPrimeira(cbFigadoNodulosSolidosEcogenicidade->currentText(), QStringLiteral(" (hemangiomas)")),
                                         cm(g, nudFigadoNodulosSolidosMedida1), cbFigadoNodulosSolidosSegmento1->currentText(),
                                         cm(g, nudFigadoNodulosSolidosMedida2), cbFigadoNodulosSolidosSegmento2->currentText()));
    }
    if (chbFigadoCalcificacao->isChecked())
        g.continuarFrase(kFigado, Preenche_Frase(g.frase(QStringLiteral("Frase_Figado_Calcificacao")), cm(g, nudFigadoCalcificacao),
                                                 cbFigadoCalcificacaoLocal->currentText()));

    // Without the portal Doppler the liver paragraph ends here with the vessels described as
    // normal, with or without the portal calibre. The splenic vein calibre is then left to
    // laudoPancreas, whose condition is the opposite of this one, so that it is not written twice.
    if (!chbIncluirDopplerSistemaPorta->isChecked()) {
        if (chbCitarCalibreVeiaPorta->isChecked())
            g.continuarFrase(kFigado, Preenche_Frase(g.frase(QStringLiteral("Frase_Figado_Vasos_Normais_com_Calibre_Portal")), cm(g, nudCalibreVeiaPorta)));
        else
            g.continuarFrase(kFigado, g.frase(QStringLiteral("Frase_Figado_Vasos_Normais")));
        return;
    }
    // With Doppler the portal calibre is part of the phrase and is read whether or not
    // chbCitarCalibreVeiaPorta is checked, so an empty field stops the report. The velocity goes
    // in as the field shows it: it is in cm/s and must not pass through the length divisor used by
    // cm().
    g.continuarFrase(kFigado, Preenche_Frase(g.frase(QStringLiteral("Frase_Doppler_Veia_Porta")), cm(g, nudCalibreVeiaPorta),
                                             cbFluxoVeiaPorta->currentText(), nudVelVeiaPorta->Text()));
    if (chbCitarCalibreVeiaEsplenica->isChecked())
        g.anexar(kFigado, QStringLiteral(" Veia esplênica com calibre de ") + cm(g, nudCalibreVeiaEsplenica) + QStringLiteral(" cm."));
    if (chbCitarVelocidadeVeiaEsplenica->isChecked())
        g.anexar(kFigado, QStringLiteral(" Velocidade de fluxo da veia esplênica: ") + nudVelVeiaEsplenica->Text() + QStringLiteral(" cm/s."));
    if (chbRecanalizacaoVeiaUmbilical->isChecked())
        g.continuarFrase(kFigado, g.frase(QStringLiteral("Frase_Recanalizacao_da_Veia_ParaUmbilical")));
    // Both sites together have a phrase of their own, so the pair is tested first; otherwise the
    // two would be told in separate sentences.
    const bool curvatura = chbColateraisPequenaCurvatura->isChecked();
    const bool hilo = chbColateraisEsplenorrenais->isChecked();
    if (curvatura && hilo)
        g.continuarFrase(kFigado, g.frase(QStringLiteral("Frase_Colaterais_na_Peq_Curvatura_e_no_Hilo_Esplenico")));
    else if (curvatura)
        g.continuarFrase(kFigado, g.frase(QStringLiteral("Frase_Colaterais_na_Peq_Curvatura_Gastrica")));
    else if (hilo)
        g.continuarFrase(kFigado, g.frase(QStringLiteral("Frase_Colaterais_no_Hilo_Esplenico")));
}

// Turns the same controls that laudoFigado reads into conclusion items. The tests are independent,
// so one liver may yield several items, for example hepatomegaly, steatosis and a cyst. The last
// argument is a key naming the finding; the singular and plural forms of a finding share it, as
// both cyst items use "cisto_hepatico".
void TAbdomeSuperior::conclusaoFigado(TGeradorDeLaudo &g)
{
    const QString dimensoes = cbFigadoDimensoes->currentText();
    // Whatever is neither "normais" nor "reduzidas" counts as enlarged, so each degree of
    // enlargement in the list leads to the same item. An entry with another meaning would need a
    // test of its own before this one.
    if (dimensoes != QLatin1String("normais") && dimensoes != QLatin1String("reduzidas"))
        g.conclusao(kFigado, QStringLiteral("Hepatomegalia."), QStringLiteral("hepatomegalia"));
    if (dimensoes == QLatin1String("reduzidas"))
        g.conclusao(kFigado, QStringLiteral("Fígado com dimensões reduzidas."), QStringLiteral("figado_reduzido"));
    if (chbFigadoEsteatotico->isChecked()) {
        const QString grau = cbFigadoEsteatose->currentText();
        const QString &preferida = grau == QLatin1String("discreta")   ? ConclusaoPreferidaEsteatoseDiscreta
                                   : grau == QLatin1String("moderada")  ? ConclusaoPreferidaEsteatoseModerada
                                   : grau == QLatin1String("acentuada") ? ConclusaoPreferidaEsteatoseAcentuada
                                                                        : ConclusaoPreferidaEsteatose;
        g.conclusao(kFigado, ponto(preferida), QStringLiteral("esteatose_hepatica"));
    }
    if (chbFigadoHepatopatia->isChecked())
        g.conclusao(kFigado,
                    pontoEspaco(cbFigadoGrauDeHepatopatiaCronica->currentText() == QLatin1String("incipiente")
                                    ? ConclusaoPreferidaHepatopatiaCronicaIncipiente
                                    : ConclusaoPreferidaHepatopatiaCronica),
                    QStringLiteral("hepatopatia_cronica"));
    if (chbFigadoCistoSimples->isChecked())
        g.conclusao(kFigado, QStringLiteral("Cisto hepático simples."), QStringLiteral("cisto_hepatico"));
    if (chbFigadoMultiplosCistos->isChecked())
        g.conclusao(kFigado, QStringLiteral("Cistos hepáticos simples."), QStringLiteral("cisto_hepatico"));
    // The comparison uses the full list entry, with the part in brackets that laudoFigado strips
    // from the findings. Editing the entry in the form without editing it here would turn the
    // hemangioma into a plain "Nódulo hepático.". The literal contains "ê", so it is a
    // QStringLiteral: QLatin1String would read its UTF-8 bytes as two characters and not match.
    if (chbFigadoNoduloSolido->isChecked())
        g.conclusao(kFigado,
                    cbFigadoNoduloSolido1->currentText() == QStringLiteral("hiperecogênico (hemangioma)") ? pontoEspaco(ConclusaoPreferidaHemangioma)
                                                                                                          : QStringLiteral("Nódulo hepático."),
                    QStringLiteral("nodulo_hepatico"));
    // The plural entry "hiperecogênicos (hemangiomas)" is matched in full, as for the single
    // nodule.
    if (chbFigadoNodulosSolidos->isChecked())
        g.conclusao(kFigado,
                    cbFigadoNodulosSolidosEcogenicidade->currentText() == QStringLiteral("hiperecogênicos (hemangiomas)")
                        ? pontoEspaco(ConclusaoPreferidaMaisDeUmHemangioma)
                        : QStringLiteral("Nódulos hepáticos."),
                    QStringLiteral("nodulo_hepatico"));
    if (chbFigadoCalcificacao->isChecked())
        g.conclusao(kFigado, pontoEspaco(ConclusaoPreferidaCalcificacaoHepatica), QStringLiteral("calcificacao_hepatica"));
}

// ---- Gallbladder ----------------------------------------------------------------------------------------

void TAbdomeSuperior::laudoVesicula(TGeradorDeLaudo &g)
{
    // The dialog is the last operand, so it opens only when the reminder is switched on, the
    // program is not in test mode and the gallbladder is marked normal. A "SIM" is stored in the
    // form itself, and conclusaoVesicula reads it from there, so the findings have to be written
    // before the conclusions. It also relies on checking chbVesiculaAusente to clear
    // chbVesiculaNormal; with both checked, both sentences would be written.
    if (AtivarLembreteColecistectomia == QLatin1String("true") && !Modo_de_Teste && chbVesiculaNormal->isChecked()
        && lembrete(QStringLiteral("COLECISTECTOMIA?")))
        chbVesiculaAusente->setChecked(true);

    subtitulo(g, kVesicula, "Frase_Subtitulo_Vesicula_Biliar");
    if (chbVesiculaNormal->isChecked())
        g.novaFrase(kVesicula, g.frase(QStringLiteral("Frase_Vesicula_Normal")));
    if (chbVesiculaAusente->isChecked()) {
        g.novaFrase(kVesicula, g.frase(QStringLiteral("Frase_Vesicula_Ausente")));
        // Stones, polyps and cholesterolosis are not described for an absent gallbladder, even if
        // their boxes are still checked. The empty gallbladder below leaves the method in the same
        // way.
        return;
    }
    if (chbVesiculaVazia->isChecked()) {
        g.novaFrase(kVesicula, g.frase(QStringLiteral("Frase_Vesicula_Vazia")));
        return;
    }
    const bool unico = chbVesiculaCalculoUnico->isChecked();
    const bool multiplos = chbVesiculaMultiplosCalculos->isChecked();
    if (unico) {
        // The cholecystitis phrase has a placeholder for the size, while the plain stone phrase
        // gets the size added at its end. The two configured texts are therefore not
        // interchangeable.
        if (chbVesiculaCalculoUnicoColecistite->isChecked())
            g.novaFrase(kVesicula, Preenche_Frase(g.frase(QStringLiteral("Frase_Vesicula_Colecistite_com_Calculo_Unico")), cm(g, nudVesiculaCalculoUnico)));
        else
            g.novaFrase(kVesicula, g.frase(QStringLiteral("Frase_Vesicula_Calculo_Unico")) + QLatin1Char(' ') + cm(g, nudVesiculaCalculoUnico)
                                       + QStringLiteral(" cm."));
    }
    if (multiplos) {
        // The two fields are the ends of a range. With a divisor of 10, fields showing 5 and 12
        // make the plain wording end in "0,5 a 1,2 cm.". Their order is taken as typed, without a
        // check that the first is the smaller.
        if (chbVesiculaMultiplosCalculosColecistite->isChecked())
            g.novaFrase(kVesicula, Preenche_Frase(g.frase(QStringLiteral("Frase_Vesicula_Colecistite_com_Multiplos_Calculos")),
                                                  cm(g, nudVesiculaMultiplosCalculos1), cm(g, nudVesiculaMultiplosCalculos2)));
        else
            g.novaFrase(kVesicula, g.frase(QStringLiteral("Frase_Vesicula_Multiplos_Calculos")) + QLatin1Char(' ')
                                       + cm(g, nudVesiculaMultiplosCalculos1) + QStringLiteral(" a ") + cm(g, nudVesiculaMultiplosCalculos2)
                                       + QStringLiteral(" cm."));
    }
    // A gallbladder without calculi is described by the normal wording before polyps or cholesterolosis.
    if (!unico && !multiplos && !chbVesiculaNormal->isChecked())
        g.novaFrase(kVesicula, g.frase(QStringLiteral("Frase_Vesicula_Normal")));
    // Polyps and cholesterolosis continue the paragraph instead of opening a sentence, because by
    // now it already holds the stones or the normal wording.
    if (chbVesiculaPolipoUnico->isChecked())
        g.continuarFrase(kVesicula, g.frase(QStringLiteral("Frase_Vesicula_Polipo_Unico")) + QLatin1Char(' ') + cm(g, nudVesiculaPolipoUnico)
                                        + QStringLiteral(" cm."));
    if (chbVesiculaMultiplosPolipos->isChecked())
        g.continuarFrase(kVesicula, g.frase(QStringLiteral("Frase_Vesicula_Multiplos_Polipos")) + QLatin1Char(' ')
                                        + cm(g, nudVesiculaMultiplosPolipos1) + QStringLiteral(" a ") + cm(g, nudVesiculaMultiplosPolipos2)
                                        + QStringLiteral(" cm."));
    if (chbVesiculaColesterolose->isChecked())
        g.continuarFrase(kVesicula, g.frase(QStringLiteral("Frase_Vesicula_Colesterolose")));
}

// Reads the boxes after laudoVesicula has run, including a removal confirmed in its reminder.
void TAbdomeSuperior::conclusaoVesicula(TGeradorDeLaudo &g)
{
    if (chbVesiculaAusente->isChecked())
        g.conclusao(kVesicula, ponto(ConclusaoPreferidaColecistectomia), QStringLiteral("colecistectomia"));
    if (chbVesiculaVazia->isChecked())
        g.conclusao(kVesicula, ponto(ConclusaoPreferidaVesicula_Vazia), QStringLiteral("vesicula_vazia"));
    const bool unico = chbVesiculaCalculoUnico->isChecked();
    const bool multiplos = chbVesiculaMultiplosCalculos->isChecked();
    if (unico || multiplos) {
        // Each cholecystitis box counts only together with its own stone option, so a check left
        // under the option that is no longer selected has no effect. With cholecystitis the item
        // for it takes the place of the lithiasis item; the two are not listed together.
        const bool colecistite = (unico && chbVesiculaCalculoUnicoColecistite->isChecked())
            || (multiplos && chbVesiculaMultiplosCalculosColecistite->isChecked());
        if (colecistite)
            g.conclusao(kVesicula, ponto(ConclusaoPreferidaColecistiteAguda), QStringLiteral("colecistite"));
        else
            g.conclusao(kVesicula, ponto(ConclusaoPreferidaLitiaseVesicular), QStringLiteral("colecistopatia_calculosa"));
    }
    if (chbVesiculaPolipoUnico->isChecked())
        g.conclusao(kVesicula, QStringLiteral("Imagem compatível com pólipo na vesícula biliar."), QStringLiteral("polipo_vesicular"));
    if (chbVesiculaMultiplosPolipos->isChecked())
        g.conclusao(kVesicula, QStringLiteral("Imagens compatíveis com pólipos na vesícula biliar."), QStringLiteral("polipo_vesicular"));
    if (chbVesiculaColesterolose->isChecked())
        g.conclusao(kVesicula, pontoEspaco(ConclusaoPreferidaColesterolose), QStringLiteral("colesterolose_vesicular"));
}

// ---- Bile ducts -------------------------------------------------------------------------------------------

void TAbdomeSuperior::laudoViasBiliares(TGeradorDeLaudo &g)
{
    subtitulo(g, kViasBiliares, "Frase_Subtitulo_Vias_Biliares");
    // Anything but a normal common duct is described as ectatic in this method. The normal phrase
    // covers the whole biliary tree, so it is used just when the intrahepatic ducts are not
    // dilated either. With dilated intrahepatic ducts and a normal common duct, the duct gets a
    // short sentence, with its calibre if that is to be cited.
    const bool normal = rbColedocoNormal->isChecked();
    const bool citarCalibre = chbColedocoCitarCalibre->isChecked();
    if (normal && !chbDilatacaoViasBiliaresIntraHepaticas->isChecked()) {
        g.novaFrase(kViasBiliares, g.frase(QStringLiteral("Frase_Vias_Biliares_Normais")));
        if (citarCalibre)
            g.anexar(kViasBiliares, QStringLiteral(" Colédoco com calibre de ") + cm(g, nudColedocoCalibre) + QStringLiteral(" cm."));
    } else {
        if (chbDilatacaoViasBiliaresIntraHepaticas->isChecked()) {
            g.novaFrase(kViasBiliares, QStringLiteral("Observa-se dilatação de vias biliares intra-hepáticas."));
            if (normal)
                g.anexar(kViasBiliares, citarCalibre ? QStringLiteral(" Colédoco com calibre de ") + cm(g, nudColedocoCalibre) + QStringLiteral(" cm.")
                                                     : QStringLiteral(" Colédoco com calibre normal."));
        }
        // An ectatic duct is reported with its calibre whatever chbColedocoCitarCalibre says, so
        // an empty calibre field stops the report here. A stone is mentioned in this branch alone,
        // and its absence is stated as well.
        if (!normal) {
            g.novaFrase(kViasBiliares, QStringLiteral("Colédoco ectasiado, com calibre de ") + cm(g, nudColedocoCalibre) + QStringLiteral(" cm."));
            g.anexar(kViasBiliares, chbColedocoCalculo->isChecked()
                                        ? QStringLiteral(" Em seu lúmen observa-se imagem calculosa medindo ") + cm(g, nudColedocoCalculo)
                                              + QStringLiteral(" cm.")
                                        : QStringLiteral(" Não é possível caracterizar fatores obstrutivos ou conteúdo anômalo em seu lúmen."));
        }
    }

    // The calibre is checked against the chosen option only when the user asked to cite it;
    // otherwise the field may be empty and must not be read.
    if (!citarCalibre)
        return;
    // Converted to centimetres so that it can be compared with the limit of 0,7 cm. With a divisor
    // of 10, a field showing 8 gives 0.8 and questions a duct marked normal, while 6 gives 0.6 and
    // questions one marked ectatic. Exactly 0,7 is accepted with either option.
    const double calibre = numero(g, nudColedocoCalibre) / Indice_de_Divisao_mm_ou_cm;
    if (normal && calibre > 0.7)
        g.perguntarRevisao(QStringLiteral("Você assinalou \"Colédoco normal\" porém informou um calibre de colédoco superior a 0,7 cm.\r\n"
                                          "Quer rever isso agora antes de gerar o laudo?"));
    if (rbColedocoEctasiado->isChecked() && calibre < 0.7)
        g.perguntarRevisao(QStringLiteral("Você assinalou \"Colédoco ectasiado\" porém informou um calibre de colédoco inferior a 0,7 cm.\r\n"
                                          "Quer rever isso agora antes de gerar o laudo?"));
}

// A stone is concluded only for an ectatic duct, as in the findings, and then replaces the item
// for ectasia. Intrahepatic dilatation is independent and may stand beside either.
void TAbdomeSuperior::conclusaoViasBiliares(TGeradorDeLaudo &g)
{
    if (chbDilatacaoViasBiliaresIntraHepaticas->isChecked())
        g.conclusao(kViasBiliares, QStringLiteral("Dilatação de vias biliares intra-hepáticas."),
                    QStringLiteral("dilatacao_de_vias_biliares_intrahepaticas"));
    if (rbColedocoEctasiado->isChecked()) {
        if (chbColedocoCalculo->isChecked())
            g.conclusao(kViasBiliares, QStringLiteral("Coledocolitíase."), QStringLiteral("coledocolitiase"));
        else
            g.conclusao(kViasBiliares, QStringLiteral("Ectasia do colédoco."), QStringLiteral("dilatacao_de_vias_biliares_extrahepaticas"));
    }
}

// ---- Pancreas ---------------------------------------------------------------------------------------------

void TAbdomeSuperior::laudoPancreas(TGeradorDeLaudo &g)
{
    subtitulo(g, kPancreas, "Frase_Subtitulo_Pancreas");
    if (rbPancreasNormal->isChecked())
        g.novaFrase(kPancreas, g.frase(QStringLiteral("Frase_Pancreas_Normal")));
    if (rbPancreasParcialmenteAcessivel->isChecked())
        g.novaFrase(kPancreas, g.frase(QStringLiteral("Frase_Pancreas_Parcialmente_Visibilizado")));
    if (rbPancreasInacessivel->isChecked())
        g.novaFrase(kPancreas, g.frase(QStringLiteral("Frase_Pancreas_Inacessivel")));
    // Without the portal Doppler the splenic vein is described with the pancreas, beside which it runs.
    if (chbCitarCalibreVeiaEsplenica->isChecked() && !chbIncluirDopplerSistemaPorta->isChecked() && !rbPancreasInacessivel->isChecked())
        g.anexar(kPancreas, QStringLiteral(" Veia esplênica com calibre de ") + cm(g, nudCalibreVeiaEsplenica) + QStringLiteral(" cm."));
    if (rbPancreatiteAguda->isChecked())
        g.novaFrase(kPancreas, g.frase(QStringLiteral("Frase_Pancreas_Pancreatite_Aguda")));

    // An organ that could not be seen has no measures, so boxes still checked below are passed
    // over.
    if (rbPancreasInacessivel->isChecked())
        return;
    // Built like the lobe lengths of the liver, one "&" for each part. A head of 2,5 and a body of
    // 1,5 give "& 2,5 cm na cabeça& 1,5 cm no corpo" with a count of 2.
    QString medidas;
    int quantas = 0;
    for (auto [caixa, campo, parte] : {std::tuple{chbMedidaPancreasCabeca, nudMedidaPancreasCabeca, " cm na cabeça"},
                                       std::tuple{chbMedidaPancreasCorpo, nudMedidaPancreasCorpo, " cm no corpo"},
                                       std::tuple{chbMedidaPancreasCauda, nudMedidaPancreasCauda, " cm na cauda"}}) {
        // A box that was disabled may keep its check mark, so both states are tested.
        if (!habilitado(caixa) || !caixa->isChecked())
            continue;
        // The names of the parts are plain char strings and "cabeça" is not ASCII, hence fromUtf8;
        // the lobe names of the liver contain no accents and can go through QLatin1String.
        medidas += QStringLiteral("& ") + cm(g, campo) + QString::fromUtf8(parte);
        ++quantas;
    }
    if (quantas > 0)
        g.anexar(kPancreas, Preenche_Frase(g.frase(QStringLiteral("Frase_Pancreas_Medidas")), Gerencia_Separadores_de_Uma_Frase(medidas, quantas)));
}

// Acute pancreatitis is the one pancreatic option with a conclusion. A pancreas seen in part or
// not at all is told in the findings and adds no item.
void TAbdomeSuperior::conclusaoPancreas(TGeradorDeLaudo &g)
{
    if (rbPancreatiteAguda->isChecked())
        g.conclusao(kPancreas, QStringLiteral("Sinais compatíveis com pancreatite aguda."), QStringLiteral("pancreatite"));
}

// ---- Spleen -----------------------------------------------------------------------------------------------

void TAbdomeSuperior::laudoBaco(TGeradorDeLaudo &g)
{
    // Works like the gallbladder reminder: the question comes last in the condition, and a "SIM"
    // is kept in rbBacoAusente, where the rest of this method and conclusaoBaco find it. The
    // normal sentence and its measures are left out only if that also clears rbBacoNormal.
    if (AtivarLembreteEsplenectomia == QLatin1String("true") && !Modo_de_Teste && rbBacoNormal->isChecked()
        && lembrete(QStringLiteral("ESPLENECTOMIA?")))
        rbBacoAusente->setChecked(true);

    subtitulo(g, kBaco, "Frase_Subtitulo_Baco");
    // The measures, the uniplanar splenic index (length x thickness, in cm²) and the closing stop.
    const auto medidas = [&](bool indiceNormal, const QString &pergunta) {
        if (!chbBacoIncluirMedidas->isChecked())
            return;
        // Left without a stop on purpose: the index may follow in brackets, and the stop is added
        // after it.
        g.anexar(kBaco, QStringLiteral(" Mede ") + cm(g, nudBacoIncluirMedidas1) + QStringLiteral(" x ") + cm(g, nudBacoIncluirMedidas2)
                            + QStringLiteral(" cm em seu maior e menor eixo"));
        // Uses the raw field values and a divisor of its own, because a product of two lengths
        // scales with the square of the unit. With a divisor of 100, fields showing 120 and 45
        // give 5400 / 100 = 54 cm². Dividing by the length divisor would be off by a factor of ten
        // in that case.
        const double indice =
            numero(g, nudBacoIncluirMedidas1) * numero(g, nudBacoIncluirMedidas2) / Indice_de_Divisao_mm_ou_cm_para_indice_esplenico;
        // Asks when the index contradicts the chosen size. Marked normal with 75: true == true, so
        // it asks. Marked enlarged with 54: false == false, so it asks too. Marked normal with 54
        // the sides differ and nothing is asked. An index of exactly 60 belongs to the normal
        // side, as the two messages say.
        if ((indice > 60.0) == indiceNormal)
            g.perguntarRevisao(pergunta);
        if (chbCitarIndiceEsplenico->isChecked())
            g.anexar(kBaco, QStringLiteral(" (índice esplênico uniplanar = ") + umaCasa(indice) + QLatin1Char(')'));
        g.anexar(kBaco, QStringLiteral("."));
    };
    if (rbBacoNormal->isChecked()) {
        g.novaFrase(kBaco, g.frase(QStringLiteral("Frase_Baco_Normal")));
        // true stands for a spleen marked normal, so the question must be worded for an index
        // above 60; the call for the enlarged spleen passes false and the opposite text.
        medidas(true, QStringLiteral("Você assinalou \"Baço com tamanho normal\", porém as dimensões informadas levam a um índice esplênico "
                                     "uniplanar > 60.\r\nQuer rever isso agora antes de gerar o laudo?"));
    }
    if (rbBacoAumentado->isChecked()) {
        g.novaFrase(kBaco, QStringLiteral("Baço com dimensões aumentadas, contornos regulares e ") + cbBacoAumentadoEcotextura->currentText()
                               + QLatin1Char('.'));
        medidas(false, QStringLiteral("Você assinalou \"Baço aumentado\", porém as dimensões informadas levam a um índice esplênico "
                                      "uniplanar <= 60.\r\nQuer rever isso agora antes de gerar o laudo?"));
    }
    if (rbBacoAusente->isChecked())
        g.novaFrase(kBaco, g.frase(QStringLiteral("Frase_Baco_Esplenectomia")));
    // The check mark counts only while the box itself is not disabled, and conclusaoBaco repeats
    // the test so that findings and conclusions agree.
    if (habilitado(chbCalcificacaoEsplenica) && chbCalcificacaoEsplenica->isChecked())
        g.anexar(kBaco, Preenche_Frase(g.frase(QStringLiteral("Frase_Baco_Calcificacao")), cm(g, nudCalcificacaoEsplenica)));
    // Not tied to the option chosen for the spleen, so an accessory spleen can also be described
    // after a splenectomy. It has no conclusion item.
    if (chbBacoAcessorio->isChecked())
        g.anexar(kBaco, Preenche_Frase(g.frase(QStringLiteral("Frase_Baco_Acessorio")), cm(g, nudBacoAcessorio1), cm(g, nudBacoAcessorio2)));
}

// The size, calcification and removal are tested separately. The calcification item is the one
// passed without a key.
void TAbdomeSuperior::conclusaoBaco(TGeradorDeLaudo &g)
{
    if (rbBacoAumentado->isChecked())
        g.conclusao(kBaco, QStringLiteral("Esplenomegalia."), QStringLiteral("esplenomegalia"));
    if (habilitado(chbCalcificacaoEsplenica) && chbCalcificacaoEsplenica->isChecked())
        g.conclusao(kBaco, QStringLiteral("Calcificação esplênica."));
    if (rbBacoAusente->isChecked())
        g.conclusao(kBaco, QStringLiteral("Esplenectomia."), QStringLiteral("esplenectomia"));
}

// ---- Aorta and retroperitoneum ------------------------------------------------------------------------------

void TAbdomeSuperior::laudoAorta(TGeradorDeLaudo &g)
{
    subtitulo(g, kAorta, "Frase_Subtitulo_Retroperitoneo");
    // The aorta phrases get a space at the end because further sentences may follow in the same
    // paragraph.
    if (chbAortaNormal->isChecked())
        g.novaFrase(kAorta, g.frase(QStringLiteral("Frase_Aorta_e_VCI_Normais")) + QLatin1Char(' '));
    if (chbAortaAteromatosa->isChecked())
        g.novaFrase(kAorta, g.frase(QStringLiteral("Frase_Aorta_Ateromatosa")) + QLatin1Char(' '));
    if (chbAortaAteromatosaeEctasiada->isChecked()) {
        // The phrase for an ectatic aorta contains the calibre, so the report is stopped before
        // the field is read if the user has not chosen to cite it.
        if (!chbCitarCalibreAortico->isChecked())
            g.pararComMensagem(QStringLiteral("Você assinalou a opção \"Aorta ateromatosa e ectasiada\", mas não informou o calibre! "
                                              "Por favor, faça-o agora."));
        g.novaFrase(kAorta, Preenche_Frase(g.frase(QStringLiteral("Frase_Aorta_Ateromatosa_e_Ectasiada")), cm(g, nudCalibreAortico)) + QLatin1Char(' '));
    }
    // The aneurysm has its own calibre and length fields, apart from nudCalibreAortico. The last
    // placeholder is filled with an empty string when there is no mural thrombus, which leaves the
    // sentence complete without that clause.
    if (rbAneurismaAortico->isChecked())
        g.novaFrase(kAorta, Preenche_Frase(g.frase(QStringLiteral("Frase_Aorta_Aneurisma")), cbAneurismaAorticoTipo->currentText(),
                                           cbAneurismaAorticoLocal->currentText(), cm(g, nudAneurismaAorticoCalibre),
                                           cm(g, nudAneurismaAorticoExtensao),
                                           chbAneurismaAorticoTromboParietal->isChecked() ? QStringLiteral(", com trombo parietal") : QString()));
    if (chbAortaInacessivel->isChecked())
        g.novaFrase(kAorta, g.frase(QStringLiteral("Frase_Aorta_Inacessivel")) + QLatin1Char(' '));
    // Skipped for the ectatic aorta, whose phrase already gives this calibre, and for the
    // aneurysm, which gives its own; otherwise the paragraph would state a calibre twice.
    if (chbCitarCalibreAortico->isChecked() && !chbAortaAteromatosaeEctasiada->isChecked() && !rbAneurismaAortico->isChecked())
        g.anexar(kAorta, Preenche_Frase(g.frase(QStringLiteral("Frase_Aorta_Calibre_Maximo")), cm(g, nudCalibreAortico)));
    // chbCitarVPSDopplerAorta matters only under this box. The systolic velocity is inserted as
    // the field shows it, without the length divisor.
    if (chbCitarDopplerNormalDaAorta->isChecked()) {
        if (chbCitarVPSDopplerAorta->isChecked())
            g.continuarFrase(kAorta, Preenche_Frase(g.frase(QStringLiteral("Frase_Aorta_Doppler_Normal_com_Velocidade_Sistolica")),
                                                    nudDopplerAortaVPS->Text()));
        else
            g.continuarFrase(kAorta, g.frase(QStringLiteral("Frase_Aorta_Doppler_Normal")));
    }
    // The sentence on the absence of enlarged lymph nodes is left out for the renal artery Doppler
    // and when the aorta is inaccessible. The subtype is recognised by its full text in the form's
    // list, so renaming that entry means changing this literal too.
    if (m_form->cbUsAbdomeSubtipo->currentText() != QStringLiteral("Doppler de artérias renais (com aorta, sem bexiga)")
        && !chbAortaInacessivel->isChecked())
        g.novaFrase(kAorta, g.frase(QStringLiteral("Frase_Ausencia_de_Linfonodomegalias_Retroperitoneais")) + QLatin1Char(' '));
}

// Plain atheromatosis and atheromatosis with ectasia are different sentences under the same key,
// while the aneurysm has its own. A normal or inaccessible aorta adds no item.
void TAbdomeSuperior::conclusaoAorta(TGeradorDeLaudo &g)
{
    if (chbAortaAteromatosa->isChecked())
        g.conclusao(kAorta, QStringLiteral("Ateromatose aórtica."), QStringLiteral("ateromatose_aortica"));
    if (chbAortaAteromatosaeEctasiada->isChecked())
        g.conclusao(kAorta, QStringLiteral("Aorta ateromatosa, com calibre aumentado."), QStringLiteral("ateromatose_aortica"));
    if (rbAneurismaAortico->isChecked())
        g.conclusao(kAorta, QStringLiteral("Aneurisma aórtico."), QStringLiteral("aneurisma_aortico"));
}
