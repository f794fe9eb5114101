// The shoulder report: for the right shoulder, the left one or both (the right first), a title, the
// findings of each tendon, the biceps sheath, the bursa, the acromioclavicular joint and the
// muscle bellies in their paragraphs and, unless concluding is switched off, the side's conclusion
// items; then one previous-exam paragraph for the whole report. Measures are always written in
// centimetres.

#include "Form_Ombros.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "ConfigOmbros_Secao.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

namespace Chave = Frases_Ombro;

// Keys of the report's paragraphs: achados() and conclusoes() file their text under the same key
// for the same structure. The biceps is split between two keys: its tendon findings go under
// kTendoes, while its sheath fluid and most of its conclusions go under kLiquido.
const QString kTendoes = QStringLiteral("tendões");
const QString kLiquido = QStringLiteral("líquido_peritendíneo");
const QString kBursa = QStringLiteral("bursa_subacromial_subdeltoidea");
const QString kAcromioclavicular = QStringLiteral("articulação_acromioclavicular");
const QString kVentres = QStringLiteral("ventres_musculares");
const QString kTagTendinopatia = QStringLiteral("tendinopatia");

// The muscles' names in the lists, in form order: supraspinatus, infraspinatus, subscapularis.
const char *const kNomes[] = {"supraespinhal", "infraespinhal", "subescapular"};
// The tendon as a partial tear names it, and as a complete tear opens its sentence.
const char *const kRoturaParcial[] = {"Tendão do músculo supraespinhal", "Tendão do músculo infraespinhal", "Tendão do músculo subescapular"};
// Each entry ends in a blank because the phrase is joined straight onto it, whereas the names in
// kRoturaParcial are passed into the phrase as an argument.
const char *const kRoturaCompleta[] = {"Tendão do músculo supraespinhal ", "Tendão do infraespinhal ", "Tendão do subescapular "};

using Tendao = TFormOmbros::Tendao;

// The literal must match the item in the form's calcification list letter for letter. The text
// that the form's reset writes there, "sem calcificações", differs from it and so reads as not
// calcified. The tendinopathy test comes with it because the list keeps its text while another
// state has it disabled.
bool calcificado(const Tendao &t)
{
    return t.tendinopatia->isChecked() && t.calcificacoes->currentText() == QStringLiteral("calcificação intrasubstancial");
}

// A "medindo" box counts while it is ticked and enabled: its tendon has tendinopathy with an
// intrasubstance calcification.
bool medidaConta(const Tendao &t)
{
    // The enabled state is worked out, not asked of the widget: the form enables "medindo" under
    // the same two conditions that calcificado() tests. A tick left behind in a disabled box is
    // therefore ignored.
    return calcificado(t) && t.citarMedida->isChecked();
}

// One item per tendon, " do X" ("do" or "no" before the muscle), for those that pass.
template <typename F> ListaManual listaDosTendoes(const std::array<Tendao, 3> &tendoes, const char *artigo, F inclui)
{
    // Each pair holds whether the tendon passes and its words. The index ties tendoes to kNomes,
    // so both must keep the form's order; index 1 with "do" gives "do infraespinhal".
    QList<std::pair<bool, QString>> itens;
    for (size_t i = 0; i < tendoes.size(); ++i)
        itens.append({inclui(tendoes[i]), QLatin1String(artigo) + QLatin1Char(' ') + QLatin1String(kNomes[i])});
    return montarLista(itens);
}

// The retraction of a complete tear: nothing, its measure, or the stump's.
QString retracao(TGeradorDeLaudo &g, QCheckBox *comRetracao, QCheckBox *de, TCampoNumerico *valor)
{
    // The outer box is tested first because "de" stays ticked while "com retração" is off. The
    // result starts with a blank and has no period, since the callers put it between the tear
    // phrase and the final period.
    if (!comRetracao->isChecked())
        return QString();
    if (de->isChecked())
        return QStringLiteral(" e ") + g.cm(valor) + QStringLiteral(" cm de retração");
    return QStringLiteral(" e retração do coto");
}

// The noun of every tendon conclusion, as the physician chose it.
QString substantivo()
{
    // Read at each call, so a noun changed in the settings window is used by the next report.
    return TGeradorDeLaudo::textoDeConfiguracao(ExpressaoPreferidaTendinopatia_Ombro);
}

} // namespace

// Fills a script for the generator, which runs the two callbacks for the sides chosen in the form.
// Title, introduction, paragraph order and normal conclusion travel as data, so this class writes
// only the findings and the abnormal conclusions. The result tells whether the generator ended
// with a finished report.
bool TFormOmbros::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    RoteiroPorLado r;
    r.secaoDeFrases = QStringLiteral("Frases_Ombro");
    r.titulo = TituloUSOmbros;
    r.incluirTitulo = ligada(IncluirTituloUSOmbros);
    r.chaveDaIntroducao = Chave::Frase_Introdutoria_Ombros;
    // The names come from the default order, split at '*', while the next line passes the order
    // set by the user.
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USOmbros;
    r.concluir = ligada(USOmbro_Concluir);
    r.conclusaoNormal = ConclusaoPreferidaExameNormal_Ombro;
    r.demaisAchadosNormais = FraseDemaisAchadosNormaisOmbros;
    r.achados = [this](TGeradorDeLaudo &g, Lado lado) { achados(g, lado); };
    r.conclusoes = [this](TGeradorDeLaudo &g, Lado lado) { conclusoes(g, lado); };
    return gerador.gerarPorLado(r, m_lados->direito(), m_lados->esquerdo(), estadoDaComparacao()).estaPronto();
}

// Writes one side's findings, paragraph by paragraph, from the state of its controls. The order of
// the blocks is the order of the sentences inside a paragraph: under kTendoes come tendinopathy,
// tears, normal tendons, small calcifications and then the biceps.
void TFormOmbros::achados(TGeradorDeLaudo &g, Lado lado)
{
    const Ombro &o = ombro(lado);
    const auto &t = o.tendoes;

    // Rotator-cuff tendinopathy, with its intrasubstance calcifications in the same paragraph.
    const ListaManual tendinopatia = listaDosTendoes(t, "do", [](const Tendao &d) { return d.tendinopatia->isChecked(); });
    if (tendinopatia.quantidade > 0) {
        // The count picks both the opening word and the phrase, so the two agree in number: one
        // tendon gives "Tendão " with the singular phrase, two or three give "Tendões " with the
        // plural one.
        const int n = tendinopatia.quantidade;
        g.novaFrase(kTendoes,
                    (n == 1 ? QStringLiteral("Tendão ") : QStringLiteral("Tendões ")) + tendinopatia.texto + QLatin1Char(' ')
                        + g.frase(n == 1 ? Chave::Frase_Tendinopatia_Sem_Rotura : Chave::Frase_Tendinopatia_Sem_Rotura_no_Plural));
        // calcificado() requires tendinopathy, so this list is a subset of the one above and k
        // never exceeds n. That is why k == n below can be worded as all the tendons cited.
        const ListaManual calcificados = listaDosTendoes(t, "no", calcificado);
        const int k = calcificados.quantidade;
        if (k > 0) {
            // The sizes of the tendons whose "medindo" counts, in form order.
            QString tamanhos;
            int medidas = 0;
            // Holds the last size read. It is used only in the branches where a single tendon is
            // calcified, and there the last size is also the only one.
            QString unico;
            for (size_t i = 0; i < t.size(); ++i) {
                if (!medidaConta(t[i]))
                    continue;
                unico = g.cm(t[i].medidaCalcificacao);
                // Every size is led by "& ", and medidas counts them, because
                // Gerencia_Separadores_de_Uma_Frase() takes that count together with the text to
                // settle the separators. Two measured tendons give two marked pieces and a count
                // of 2.
                tamanhos += QStringLiteral("& ") + unico + QStringLiteral(" cm no ") + QLatin1String(kNomes[i]);
                ++medidas;
            }
            const bool medida = medidas > 0;
            QString frase;
            // The wording depends on how many of the n tendinopathic tendons are calcified and on
            // whether a size is cited. With n = 1 and k = 1 the tendon is not named again; with n
            // = 2 and k = 2 the sentence says all of them; with n = 3 and k = 1 the calcified
            // tendon is named, followed by its size if "medindo" counts.
            if (k == n && n == 1) {
                frase = medida ? QStringLiteral(" Presença de calcificação intrasubstancial medindo ") + unico + QStringLiteral(" cm.")
                               : QStringLiteral(" Presença de calcificação intrasubstancial.");
            } else if (k == n) {
                frase = medida
                    ? Gerencia_Separadores_de_Uma_Frase(
                          QStringLiteral(" Todos os tendões citados apresentam calcificações intrasubstanciais, medindo ") + tamanhos, medidas)
                        + QLatin1Char('.')
                    : QStringLiteral(" Todos os tendões citados apresentam calcificações intrasubstanciais.");
            } else if (!medida) {
                // Only some of the tendons are calcified from here on, so they are named through
                // calcificados.texto, which was built with "no" and reads as a place.
                frase = QStringLiteral("Há calcificações intrasubstanciais ") + calcificados.texto + QStringLiteral(". ");
            } else if (k == 1) {
                frase = QStringLiteral("Há calcificações intrasubstanciais ") + calcificados.texto + QStringLiteral(", medindo ") + QLatin1Char(' ')
                    + unico + QStringLiteral(" cm") + QLatin1Char('.');
            } else {
                frase =
                    Gerencia_Separadores_de_Uma_Frase(
                        QStringLiteral("Há calcificações intrasubstanciais ") + calcificados.texto + QStringLiteral(", medindo ") + tamanhos, medidas)
                    + QLatin1Char('.');
            }
            g.continuarFrase(kTendoes, frase);
        }
    }

    // Tears, each tendon's partial then complete.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].parcial->isChecked()) {
            QString tipo = t[i].tipo->currentText();
            // "não citar tipo" is 14 characters long, so removing it leaves an empty type. Any
            // other choice, such as "superficial", passes unchanged.
            const qsizetype naoCitar = tipo.indexOf(QStringLiteral("não citar tipo"));
            if (naoCitar >= 0)
                tipo.remove(naoCitar, 14);
            // The arguments fill the phrase by position: tendon, type with its leading blank, then
            // the three measures. The biceps uses the same phrase further down, so a change in
            // their order must be made in both places.
            g.novaFrase(kTendoes,
                        Preenche_Frase(g.frase(Chave::Frase_Rotura_Parcial_Ombro), QString::fromUtf8(kRoturaParcial[i]),
                                       QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(tipo), g.cm(t[i].dimensao1), g.cm(t[i].dimensao2),
                                       g.cm(t[i].dimensao3)));
        }
        // The period is added last because the retraction, when there is one, still belongs to the
        // sentence. With both retraction boxes ticked the ending is " e ", the measure and " cm de
        // retração.".
        if (t[i].completa->isChecked())
            g.novaFrase(kTendoes,
                        QString::fromUtf8(kRoturaCompleta[i]) + Preenche_Frase(g.frase(Chave::Frase_Rotura_Completa), g.cm(t[i].intervalo))
                            + retracao(g, t[i].retracao, t[i].retracaoMedida, t[i].retracaoValor) + QLatin1Char('.'));
    }

    const ListaManual normais = listaDosTendoes(t, "do", [](const Tendao &d) { return d.normal->isChecked(); });
    if (normais.quantidade > 0)
        g.novaFrase(kTendoes,
                    (normais.quantidade == 1 ? QStringLiteral("Tendão ") : QStringLiteral("Tendões ")) + normais.texto + QLatin1Char(' ')
                        + g.frase(Chave::Frase_Tendao_Normal));

    // The box for small calcifications is not touched by the rules of the tendon's state, so a
    // tendon already listed as normal or torn can appear here too.
    const ListaManual pequenas = listaDosTendoes(t, "do", [](const Tendao &d) { return d.pequenasCalcificacoes->isChecked(); });
    if (pequenas.quantidade > 0)
        g.novaFrase(kTendoes,
                    (pequenas.quantidade == 1 ? QStringLiteral("Há pequenas calcificações junto à inserção ")
                                              : QStringLiteral("Há pequenas calcificações junto às inserções "))
                        + pequenas.texto + QStringLiteral(". "));

    // The long head of the biceps.
    const Biceps &b = o.biceps;
    // The biceps is one structure with one state, so a chain takes the first ticked radio and
    // writes a single sentence, unlike the cuff, whose tendons are gathered into lists.
    if (b.normal->isChecked()) {
        g.novaFrase(kTendoes, QStringLiteral("Tendão da cabeça longa do bíceps braquial ") + g.frase(Chave::Frase_Tendao_Normal));
    } else if (b.tendinopatia->isChecked()) {
        g.novaFrase(kTendoes, QStringLiteral("Tendão da cabeça longa do bíceps ") + g.frase(Chave::Frase_Tendinopatia_Sem_Rotura));
        // Tested only under tendinopathy: the form unticks this box when "aspecto normal" is
        // chosen, but for the tears and the dislocation it only disables it, so an old tick can
        // remain.
        if (b.espessamentoSinovial->isChecked()) {
            // The slot is the paragraph's text itself, held by reference. Its last sentence is the
            // one just written, so dropping the final period and adding the clause extends that
            // sentence; any text added to kTendoes in between would receive the clause instead.
            QString &slot = g.slot(kTendoes);
            slot = Remove_Ponto_do_Final(slot) + QStringLiteral(", com espessamento da bainha sinovial.");
        }
    } else if (b.parcial->isChecked()) {
        g.novaFrase(kTendoes,
                    Preenche_Frase(g.frase(Chave::Frase_Rotura_Parcial_Ombro), QStringLiteral("Tendão da cabeça longa do bíceps"), QString(),
                                   g.cm(b.dimensao1), g.cm(b.dimensao2), g.cm(b.dimensao3)));
    } else if (b.completa->isChecked()) {
        g.novaFrase(kTendoes,
                    QStringLiteral("Tendão da cabeça longa do bíceps ") + Preenche_Frase(g.frase(Chave::Frase_Rotura_Completa), g.cm(b.intervalo))
                        + retracao(g, b.retracao, b.retracaoMedida, b.retracaoValor) + QLatin1Char('.'));
    } else if (b.longitudinal->isChecked()) {
        g.novaFrase(kTendoes, g.frase(Chave::Frase_Ombro_Rotura_Longitudinal_do_Tendao_do_Biceps));
    } else if (b.luxacao->isChecked()) {
        g.novaFrase(kTendoes, Preenche_Frase(g.frase(Chave::Frase_Ombro_Luxacao_do_Tendao_do_Biceps), g.texto(b.luxacaoTipo)));
    }

    // The sheath runs on after the tendon paragraph, without a separator of its own.
    g.anexar(kLiquido,
             g.frase(b.liquido->isChecked() ? Chave::Frase_Presenca_de_Liquido_Na_Bainha_do_Biceps
                                            : Chave::Frase_Ausencia_de_Liquido_Na_Bainha_do_Biceps));

    if (o.bolsaComLiquido->isChecked()) {
        // "não citar volume" drops the amount from the sentence, and another choice such as
        // "moderada" is placed before "quantidade". The synovial thickening is read only in this
        // branch, because "sem líquido" disables its box without unticking it.
        const QString quantidade = o.bolsaQuantidade->currentText();
        g.novaFrase(kBursa,
                    (quantidade != QStringLiteral("não citar volume") ? QStringLiteral("Presença de líquido em ") + g.texto(o.bolsaQuantidade)
                             + QStringLiteral(" quantidade na bolsa subacromial-subdeltoidea")
                                                                      : QStringLiteral("Presença de líquido na bolsa subacromial-subdeltoidea"))
                        + (o.bolsaEspessamento->isChecked() ? QStringLiteral(", com espessamento sinovial associado") : QString())
                        + QLatin1Char('.'));
    } else if (o.bolsaSemLiquido->isChecked()) {
        g.novaFrase(kBursa, g.frase(Chave::Frase_Ombro_Ausencia_de_liquido_na_bolsa_subacromial_subdeltoidea));
    }

    if (o.acromioclavicularOsteofitose->isChecked()) {
        g.novaFrase(kAcromioclavicular, g.frase(Chave::Frase_Osteofitos_Acromioclaviculares));
        if (o.acromioclavicularEspessamento->isChecked()) {
            // Same technique as for the biceps sheath: the clause extends the osteophyte sentence
            // just written, so it must directly follow that call to novaFrase().
            QString &slot = g.slot(kAcromioclavicular);
            slot = Remove_Ponto_do_Final(slot) + QStringLiteral(", com sinais de espessamento capsulo-sinovial.");
        }
    } else if (o.acromioclavicularNormal->isChecked()) {
        g.novaFrase(kAcromioclavicular, g.frase(Chave::Frase_Ombro_Articulacao_acromioclavicular_normal));
    }

    // One sentence covers both bellies when both are normal. Otherwise only the fatty ones are
    // named, and a normal belly beside a fatty one is not mentioned.
    if (o.ventreSupraNormal->isChecked() && o.ventreInfraNormal->isChecked()) {
        g.novaFrase(kVentres, g.frase(Chave::Frase_Ventres_Musculares_de_Aspecto_Normal));
    } else {
        const bool supra = o.ventreSupraAdiposo->isChecked();
        const bool infra = o.ventreInfraAdiposo->isChecked();
        // Each text brings its own leading blank, article and period, because it closes the
        // phrase; with only the infraspinatus affected it is " do infraespinhal.".
        const QString musculos = supra && infra ? QStringLiteral(" do supraespinhal e do infraespinhal.")
            : infra                             ? QStringLiteral(" do infraespinhal.")
            : supra                             ? QStringLiteral(" do supraespinhal.")
                                                : QString();
        g.novaFrase(kVentres, Preenche_Frase(g.frase(Chave::Frase_Infiltracao_Adiposa_do_Ventre_Muscular), musculos));
    }
}

// Turns the same controls into conclusion items for one side. It reads the widgets again and takes
// nothing from achados(), so a condition changed in one method has to be matched in the other.
// Normal structures add no item here; the wording for a normal exam is handed to the generator as
// a setting.
void TFormOmbros::conclusoes(TGeradorDeLaudo &g, Lado lado)
{
    const Ombro &o = ombro(lado);
    const auto &t = o.tendoes;
    const Biceps &b = o.biceps;
    const QString nome = substantivo();

    // Rotator-cuff tendinopathy: the calcified tendons first, then the others; one tag for both.
    const ListaManual calcarea = listaDosTendoes(t, "do", calcificado);
    // The complement of the list above: a tendon with tendinopathy lands in exactly one of the
    // two.
    const ListaManual simples = listaDosTendoes(t, "do", [](const Tendao &d) { return d.tendinopatia->isChecked() && !calcificado(d); });
    // The tag goes to whichever item comes first. With a calcified supraspinatus and a plain
    // infraspinatus, the first item carries it and the second gets an empty one; with only the
    // infraspinatus, its item carries the tag.
    QString tag = kTagTendinopatia;
    if (calcarea.quantidade > 0) {
        g.conclusao(kTendoes, nome + QStringLiteral(" calcárea ") + calcarea.texto + QLatin1Char('.'), tag);
        tag.clear();
    }
    if (simples.quantidade > 0)
        g.conclusao(kTendoes, nome + QLatin1Char(' ') + simples.texto + QLatin1Char('.'), tag);

    // Tears of the rotator cuff and the biceps, one list per kind.
    const auto roturas = [&](auto marcado, const QString &fim) {
        // The callback picks which of the two radios counts, so partial and complete tears share
        // this code and differ only in the ending. The articles are written into the items because
        // the biceps takes "da" where the muscles take "do", which listaDosTendoes() could not
        // mix.
        QList<std::pair<bool, QString>> itens;
        for (size_t i = 0; i < t.size(); ++i)
            itens.append({marcado(t[i].parcial, t[i].completa), QStringLiteral("do ") + QLatin1String(kNomes[i])});
        itens.append({marcado(b.parcial, b.completa), QStringLiteral("da cabeça longa do bíceps")});
        const ListaManual lista = montarLista(itens);
        if (lista.quantidade > 0)
            g.conclusao(kTendoes, nome + QLatin1Char(' ') + lista.texto + fim, kTagTendinopatia);
    };
    // Partial tears come before complete ones, and a kind with no tear adds nothing.
    roturas([](QRadioButton *parcial, QRadioButton *) { return parcial->isChecked(); }, QStringLiteral(", com sinais de rotura parcial."));
    roturas([](QRadioButton *, QRadioButton *completa) { return completa->isChecked(); }, QStringLiteral(", com sinais de rotura completa."));

    const ListaManual pequenas = listaDosTendoes(t, "do", [](const Tendao &d) { return d.pequenasCalcificacoes->isChecked(); });
    if (pequenas.quantidade > 0)
        g.conclusao(kTendoes,
                    (pequenas.quantidade == 1 ? QStringLiteral("Pequenas calcificações na inserção ")
                                              : QStringLiteral("Pequenas calcificações nas inserções "))
                        + pequenas.texto + QStringLiteral(". "));

    const bool supraAdiposo = o.ventreSupraAdiposo->isChecked();
    const bool infraAdiposo = o.ventreInfraAdiposo->isChecked();
    if (supraAdiposo || infraAdiposo) {
        // The text lands inside the sentence chosen in the settings, so unlike the findings it
        // carries no leading article and no period. The last arm can only mean the supraspinatus,
        // since at least one belly is fatty here.
        const QString musculos = supraAdiposo && infraAdiposo ? QStringLiteral("supraespinhal e do infraespinhal")
            : infraAdiposo                                    ? QStringLiteral("infraespinhal")
                                                              : QStringLiteral("supraespinhal");
        g.conclusao(kVentres, Preenche_Frase(TGeradorDeLaudo::textoDeConfiguracao(Conclusao_Preferida_Ombro_Atrofia_Muscular), musculos),
                    QStringLiteral("atrofia_muscular"));
    }

    if (b.tendinopatia->isChecked()) {
        // Fluid or synovial thickening along with the tendinopathy turns the item into the
        // preferred tenosynovitis text; without either it is the plain noun with the tendon's
        // name.
        if (b.liquido->isChecked() || b.espessamentoSinovial->isChecked())
            g.conclusao(kLiquido, TGeradorDeLaudo::textoDeConfiguracao(Conclusao_Preferida_Ombro_Tenossinovite_da_cabeca_longa_do_biceps),
                        kTagTendinopatia);
        else
            g.conclusao(kLiquido, nome + QStringLiteral(" da cabeça longa do bíceps braquial."), kTagTendinopatia);
    }
    if (b.longitudinal->isChecked())
        g.conclusao(kLiquido, nome + QStringLiteral(" da cabeça longa do bíceps braquial, com sinais de rotura longitudinal."));
    if (b.luxacao->isChecked())
        g.conclusao(kLiquido, QStringLiteral("Luxação ") + g.texto(b.luxacaoTipo) + QStringLiteral(" do tendão da cabeça longa do bíceps."));
    // Fluid around a normal tendon has its own conclusion. Beside a tear or a dislocation the
    // fluid adds no item and appears only in the findings.
    if (b.liquido->isChecked() && b.normal->isChecked())
        g.conclusao(kLiquido, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaLiqNaBainhaDoBiceps));

    if (o.bolsaComLiquido->isChecked()) {
        const QString quantidade = o.bolsaQuantidade->currentText();
        // Synovial thickening alone is enough for bursitis, whatever the amount: "pequena" with
        // thickening gives the bursitis text, "pequena" without it gives the sentence on a small
        // amount of fluid. The two literals must match the items of the form's list.
        if (o.bolsaEspessamento->isChecked() || quantidade == QLatin1String("moderada") || quantidade == QLatin1String("acentuada"))
            g.conclusao(kBursa, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaBursite_Ombro));
        else
            g.conclusao(kBursa, QStringLiteral("Pequena quantidade de líquido na bolsa subacromial-subdeltoídea."));
    }

    // The osteophytes alone decide this item; the capsulosynovial thickening is told in the
    // findings and does not change the conclusion.
    if (o.acromioclavicularOsteofitose->isChecked())
        g.conclusao(kAcromioclavicular, TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaOsteoartroseAcromioClavicular),
                    QStringLiteral("osteoartrose_acromioclavicular"));
}
