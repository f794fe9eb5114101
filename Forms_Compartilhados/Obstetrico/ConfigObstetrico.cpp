/*
 * Builds the settings window of the obstetric ultrasound from a table whose groups list the
 * addresses of settings variables; the same address later finds the control that edits the
 * setting. The base class first receives a description of the window, then the constructor has it
 * create the controls, and only after that can they be looked up and connected. Two check boxes
 * govern the enabling of other controls, both when toggled and after values are shown. Validation
 * reads what the controls show, not the stored settings, and a last step supplies one measure when
 * none is ticked.
 */
#include "ConfigObstetrico.h"

#include "Dialogos.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>

// Starts null, and the constructor below does not assign it.
TFormConfigUSObstetrico *FormConfigUSObstetrico = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::formatacao(&SaltarLinhasObstetrico),
    GrupoNaJanela::titulos(C::Esquerda, {
        {&IncluirTituloUSObstetrico},
        {&TituloUSObstetrico1Trimestre},
        {&TituloUSObstetrico1TrimestreComTN},
        {&TituloUSObstetrico2Trimestre},
        {&TituloUSObstetrico2TrimestreComDoppler},
        {&TituloUSMorfologico2Trimestre},
        {&TituloUSMorfologico2TrimestreComDoppler},
    }, "gbTitulosUSObstetrico"),
    {.grupo = "Peso", .titulo = "Fórmula para peso fetal", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {{&FormulaPreferidaPesoFetal}}},
    GrupoNaJanela::conclusoes(C::Esquerda, {
        {&ConclusaoPreferidaObstetricoNormal},
        {&ConclusaoPreferidaObstetricoNormalComIGCorrigidaPelaDUM},
        {&ConclusaoPreferidaObstetricoNormalComIGCorrigidaPorExamePrevio},
        {&ConclusaoPreferidaDesenvolvimentoNormal},
        {&ConclusaoPreferidaMorfologiaNormal},
        {&ConclusaoPreferidaTNNormal},
        {&ConclusaoPreferidaDopplerObstetricoNormal},
        {&Conclusao_Preferida_Gestacao_Gemelar_Dicorionica_Diamniotica},
        {&Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Diamniotica},
        {&Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Monoamniotica},
        {&ConclusaoPreferidaPolidramnio},
        {&ConclusaoPreferidaOligoamnio},
        {&ConclusaoPreferidaMioma},
        {&ConclusaoPreferidaAbortamentoIncompleto},
        {&ConclusaoPreferidaDescolamentoOvular},
        {&ConclusaoPreferidaBCFIndetectavel},
        {&ConclusaoPreferidaEmbriaoNaoCaracterizado},
    }),
    {.grupo = "Orgaos1Trim", .titulo = "Órgãos a citar no US de 1º Trimestre", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&Orgaos_a_Citar_No_US_Obst_1_Trim)},
    }},
    {.grupo = "OrgaosMorfologico", .titulo = "Órgãos a citar no US de 2º/3º Trimestre (morfológico)", .coluna = C::Esquerda, .arranjo = A::Linhas,
     .linhas = {
        {umPorLinha(&Orgaos_a_Citar_No_US_Obst_3_Trim_Morfologico)},
    }},
    GrupoNaJanela::ordemComArrasteNoTitulo(C::Direita, {&Ordem_dos_Paragrafos_US_Obstetrico_Inicial, &Ordem_dos_Paragrafos_US_Obstetrico_Tardio}),
    {.grupo = "Opcoes", .titulo = nullptr, .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {&ChamarEmbriaoDeFeto, &SemanaQueDefineFeto},
        {&CitarDUMNosLaudosObstetricos},
        {&CitarDPPNosLaudosObstetricos},
        {&CitarSempreEspessuraDaPlacenta},
        {&CitarSempreCordaoUmbilicalNormal},
    }},
    {.grupo = "Indices", .titulo = "Índices biométricos", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {&CitarValoresNormaisIndicesObstetricos},
        {&IndiceCefalicoMin, &IndiceCefalicoMax},
        {&RelacaoCF_DBPmin, &RelacaoCF_DBPmax},
        {&RelacaoCF_CAmin, &RelacaoCF_CAmax},
    }},
    {.grupo = "SempreCitados", .titulo = "Itens sempre citados na biometria do US de 2º/3º Trimestre", .coluna = C::Direita, .arranjo = A::Linhas,
     .linhas = {
        {&SempreCitarDBP, &SempreCitarCA, &SempreCitarDOF},
        {&SempreCitarFemur, &SempreCitarCC, &SempreCitarUmero},
    }},
    {.grupo = "OrgaosConvencional", .titulo = "Órgãos a citar no US de 2º/3º Trimestre (convencional)", .coluna = C::Direita, .arranjo = A::Linhas,
     .linhas = {
        {umPorLinha(&Orgaos_a_Citar_No_US_Obst_3_Trim_Convencional)},
    }},
};
// clang-format on

// The three ranges, in the order they are checked, with the message of a pair that fails.
struct Faixa {
    // The pointers serve as keys for finding the spin boxes. The strings behind them are not read
    // here, so the checks see what the user has typed and not yet saved.
    const QString *minimo, *maximo;
    // Kept as UTF-8 bytes because of the accents, hence the fromUtf8 where the message is shown.
    const char *mensagem;
};
const Faixa kFaixas[] = {
    {.minimo = &IndiceCefalicoMin, .maximo = &IndiceCefalicoMax, .mensagem = "Há erro nos valores normais do índice cefálico."},
    {.minimo = &RelacaoCF_DBPmin, .maximo = &RelacaoCF_DBPmax, .mensagem = "Há erro nos valores normais do índice CF/DBP."},
    {.minimo = &RelacaoCF_CAmin, .maximo = &RelacaoCF_CAmax, .mensagem = "Há erro nos valores normais do índice CF/CA."},
};

// clang-format off
const QString *const kSempreCitados[] = {&SempreCitarDBP, &SempreCitarDOF,   &SempreCitarCC,
                                         &SempreCitarCA,  &SempreCitarFemur, &SempreCitarUmero};
// clang-format on

TJanelaDeConfiguracoesDeExame::Descricao descricaoDaJanela()
{
    // Built in a free function because the base class needs it before any member of the derived
    // window exists.
    TJanelaDeConfiguracoesDeExame::Descricao d;
    d.classe = QStringLiteral("TFormConfigUSObstetrico");
    d.titulo = QStringLiteral("Velmora - Configurações do US Obstétrico");
    d.cabecalho = QStringLiteral("Configurações US Obstétrico");
    d.codigoDoExame = QStringLiteral("OBSTE");
    d.secao = &Secao_ConfiguracoesUSObstetrico();
    d.classeDoFormulario = QStringLiteral("TFormObstetrico");
    d.botaoGravar = QStringLiteral("btGravarConfiguracoesUSObstetrico");
    d.botaoResetar = QStringLiteral("btResetarConfiguracoesUSObstetrico");
    // clang-format off
    d.titulosQueACaixaHabilita = {&TituloUSObstetrico1Trimestre,          &TituloUSObstetrico1TrimestreComTN, &TituloUSObstetrico2Trimestre,
                                  &TituloUSObstetrico2TrimestreComDoppler, &TituloUSMorfologico2Trimestre,     &TituloUSMorfologico2TrimestreComDoppler};
    // clang-format on
    d.outrosTextosPosLaudo = {{QStringLiteral("OBSTN"), QStringLiteral("Translucência nucal: observação opcional pós-laudo "), QStringLiteral("TN"),
                               QStringLiteral("Digite aqui um texto (opcional) que será exibido ao final dos laudos de translucência nucal.")}};
    return d;
}

} // namespace

// The order matters: construirPelaTabela creates the controls, so the lookups by setting address
// and the connections have to follow it.
TFormConfigUSObstetrico::TFormConfigUSObstetrico(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(descricaoDaJanela(), parent)
{
    // The name of each ratio before its limits, and a note under them.
    const auto rotuloDoIndice = [this](const char *nome, const char *texto) {
        // The inner function outlives this call, so it copies the two pointers instead of
        // referring to the parameters. They must point to lasting text, which the string literals
        // passed below are.
        return [this, nome, texto](QWidget *grupo) {
            QLabel *r = rotulo(grupo, QString::fromUtf8(texto), QLatin1String(nome));
            // Remembered when the label is created, so that controlesDosIndices can enable and
            // disable the names together with their limits.
            m_rotulosDosIndices.append(r);
            return r;
        };
    };
    // clang-format off
    construirPelaTabela(kGrupos, {
        ExtraNaJanela::antesDe(&IndiceCefalicoMin, rotuloDoIndice("lblIndiceCefalico", "Índice cefálico:")),
        ExtraNaJanela::antesDe(&RelacaoCF_DBPmin, rotuloDoIndice("lblRelacaoCF_DBP", "Relação CF/DBP:")),
        ExtraNaJanela::antesDe(&RelacaoCF_CAmin, rotuloDoIndice("lblRelacaoCF_CA", "Relação CF/CA:")),
        ExtraNaJanela::noFimDe("Indices",
                               [this](QWidget *grupo) {
                                   QLabel *nota = rotulo(grupo,
                                                         QStringLiteral("* os valores normais dos índices CC/CA e CF/CC variam significativamente "
                                                                        "com a idade gestacional e serão calculados pelo programa"),
                                                         QStringLiteral("lblNotaIndices"));
                                   // Without wrapping, this long sentence on a single line would
                                   // set the minimum width of the group.
                                   nota->setWordWrap(true);
                                   nota->setStyleSheet(QStringLiteral("color: gray"));
                                   // The note joins the same list as the ratio names and so
                                   // follows the same check box.
                                   m_rotulosDosIndices.append(nota);
                                   return nota;
                               }),
    });
    // clang-format on
    // A drop beside the items changes nothing; each list shows all its names.
    for (const auto &[ordem, altura] :
         {std::pair{&Ordem_dos_Paragrafos_US_Obstetrico_Inicial, 115}, std::pair{&Ordem_dos_Paragrafos_US_Obstetrico_Tardio, 170}}) {
        auto *lista = controle<TListaDeParagrafos>(ordem);
        lista->definirSoltarForaDosItens(false);
        // Heights in pixels, 115 for the early list and 170 for the late one. Being a minimum,
        // they keep the layout from squeezing a list; one that gains paragraphs may need a larger
        // number.
        lista->setMinimumHeight(altura);
    }
    // These three are kept as members because the handlers and validar use them repeatedly; the
    // other controls are looked up by address when needed.
    chbChamarEmbriaoDeFeto = controle<QCheckBox>(&ChamarEmbriaoDeFeto);
    cbChamarEmbriaoDeFeto = controle<QComboBox>(&SemanaQueDefineFeto);
    chbCitarValoresNormaisIndicesObstetricos = controle<QCheckBox>(&CitarValoresNormaisIndicesObstetricos);
    // toggled also fires when code changes the tick, not just on a click, but stays silent when
    // the state is set to what it already was.
    connect(chbChamarEmbriaoDeFeto, &QCheckBox::toggled, this, [this] { chbChamarEmbriaoDeFetoClick(); });
    connect(chbCitarValoresNormaisIndicesObstetricos, &QCheckBox::toggled, this, [this] { chbCitarValoresNormaisIndicesObstetricosClick(); });
}

// Gathers what the "normal values" check box governs: the six limit fields of the three ranges,
// the labels tied to them, the ratio names and the note. The list is made anew on each call, so a
// range added to kFaixas is included without further work.
QList<QWidget *> TFormConfigUSObstetrico::controlesDosIndices() const
{
    QList<QWidget *> r;
    for (const Faixa &f : kFaixas)
        for (const QString *limite : {f.minimo, f.maximo}) {
            // Asked for as a plain QWidget, since only its enabling and its identity as a buddy
            // matter here.
            auto *campo = controle<QWidget>(limite);
            r.append(campo);
            // "normal de" and "a" beside each limit.
            for (QLabel *l : findChildren<QLabel *>())
                if (l->buddy() == campo)
                    r.append(l);
        }
    // The names and the note are added from the list filled during construction, so they are
    // included whether or not they have a buddy.
    return r + m_rotulosDosIndices;
}

// Only the enabling changes; the chosen week stays in the list. validar checks that week even
// while the box is unticked, so the text must remain a valid one.
void TFormConfigUSObstetrico::chbChamarEmbriaoDeFetoClick()
{
    cbChamarEmbriaoDeFeto->setEnabled(chbChamarEmbriaoDeFeto->isChecked());
}

// Goes with validar, which leaves the ranges unchecked while this box is unticked: the user is not
// held up by limits in fields that cannot be edited.
void TFormConfigUSObstetrico::chbCitarValoresNormaisIndicesObstetricosClick()
{
    const bool citar = chbCitarValoresNormaisIndicesObstetricos->isChecked();
    for (QWidget *w : controlesDosIndices())
        w->setEnabled(citar);
}

// Calls both handlers directly because showing a value equal to the current tick emits no toggled
// signal. If a box is unticked and the loaded setting is also false, its dependent controls would
// otherwise stay enabled.
void TFormConfigUSObstetrico::aposMostrarValores()
{
    chbChamarEmbriaoDeFetoClick();
    chbCitarValoresNormaisIndicesObstetricosClick();
}

// Stops at the first failure, so the user sees one message at a time: the ranges in table order,
// then the week. The result is true only when nothing was refused.
bool TFormConfigUSObstetrico::validar()
{
    // The minimum must be strictly below the maximum: 70 and 85 pass, while 80 and 80 are refused
    // just like 85 and 70.
    if (chbCitarValoresNormaisIndicesObstetricos->isChecked())
        for (const Faixa &f : kFaixas)
            if (controle<QDoubleSpinBox>(f.minimo)->value() >= controle<QDoubleSpinBox>(f.maximo)->value()) {
                Dialogos::Informacao(QString::fromUtf8(f.mensagem));
                return false;
            }
    // The report counts the weeks with this number: anything but a whole week from 8 to 13 is refused
    // here rather than replaced by 10 when the form reads it.
    const QString semana = cbChamarEmbriaoDeFeto->currentText().trimmed();
    // toInt sets this to false for an empty text or for "9,5", and n is then 0.
    bool ok = false;
    const int n = semana.toInt(&ok);
    // The bounds are inclusive: "8" and "13" pass them, "7" and "14" do not. toInt accepts a sign,
    // so "+9" gets through the first three tests and is left to the digit test.
    if (!ok || n < 8 || n > 13 || !StringContemApenasNumeros(semana)) {
        Dialogos::Informacao(QStringLiteral("A semana a partir da qual o embrião é chamado de feto deve ser um número inteiro de 8 a 13."));
        return false;
    }
    return true;
}

// Gives back settings whose value follows from the other controls, as pairs of variable and text.
// The list is empty when nothing has to be replaced.
QList<std::pair<QString *, QString>> TFormConfigUSObstetrico::valoresDerivados() const
{
    // One ticked measure is enough: with only SempreCitarUmero ticked, the loop reaches the sixth
    // entry and returns an empty list, leaving the choices as they are.
    for (const QString *medida : kSempreCitados)
        if (controle<QCheckBox>(medida)->isChecked())
            return {};
    // Reached only when all six boxes are unticked. The pair turns SempreCitarDBP on, so that the
    // biometry keeps at least one measure that is always cited.
    return {{&SempreCitarDBP, QStringLiteral("true")}};
}
