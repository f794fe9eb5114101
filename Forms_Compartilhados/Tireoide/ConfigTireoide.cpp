/*
 * Builds the thyroid and neck settings window from the table kGrupos, adds the controls that the
 * table does not hold, and keeps paired controls consistent. The constructor collects the extras,
 * has the base class create the controls, and only then finds sliders and boxes by the address of
 * their setting in order to connect them. While stored values are being shown, m_mostrandoValores
 * mutes the slider handlers; aposMostrarValores clears it and applies the minimum-below-maximum
 * rule with both bars in place. Slider positions are whole tenths of a cm³, so 83 stands for 8,3
 * cm³.
 */
#include "ConfigTireoide.h"

#include "Dialogos.h"
#include "Moldura/ControlesDoExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <tuple>

// Starts null; ConfigTireoideClick of the exam form hands it to Abre_Janela_de_Configuracoes, so
// test it before use.
TFormConfigTireoide *FormConfigTireoide = nullptr;

namespace {

// A family of nodule description patterns: its group, the fixed first item and its edit, and the
// button that puts the default items back.
struct FamiliaNaJanela {
    FamiliaDePadroes familia;
    // Must equal the .grupo of a kGrupos row, because the constructor uses it to place the fixed
    // item and the restore button inside that group.
    const char *grupo;
    const char *edicaoDoPrimeiro;
    // The same text that Itens_da_Familia puts first in the form's lists, so the two places have
    // to change together. It holds accented letters and is therefore decoded as UTF-8, unlike the
    // plain names beside it.
    const char *primeiro;
    const char *botao;
};

// clang-format off
const FamiliaNaJanela kFamilias[] = {
    {.familia = FamiliaDePadroes::Calcificacao, .grupo = "PadroesDeCalcificacao", .edicaoDoPrimeiro = "tedPadraoCalcificacao0",
     .primeiro = "não citar", .botao = "btnRestaurarPadroesDeCalcificacao"},
    {.familia = FamiliaDePadroes::Composicao, .grupo = "PadroesDeComposicao", .edicaoDoPrimeiro = "tedPadraoComposicao0", .primeiro = "sólido",
     .botao = "btnRestaurarPadroesDeComposicao"},
    {.familia = FamiliaDePadroes::Ecogenicidade, .grupo = "PadroesDeEcogenicidade", .edicaoDoPrimeiro = "tedPadraoEcogenicidade0",
     .primeiro = "hipoecogênico", .botao = "btnRestaurarPadroesDeEcogenicidade"},
};
// clang-format on

QString rotuloDoLimite(int posicao)
{
    // Dividing by 10.0 keeps the tenth: position 83 becomes 8.3, where an integer division would
    // give 8.
    return TGeradorDeLaudo::umaCasa(posicao / 10.0);
}

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    {.grupo = "Titulos", .titulo = "Títulos", .coluna = C::Esquerda, .arranjo = A::Titulos, .linhas = {
        {&TituloUSTireoideComPAAF},
        {&IncluirTituloUSTireoide},
        {&TituloUSTireoide},
        {&TituloUSCervical},
        {&TituloUSGlandulasSalivares},
    }},
    {.grupo = "Istmo", .titulo = "Mensuração do istmo", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umControle(&USTireoideIstmoMedidas, 1)},
        {umControle(&USTireoideIstmoMedidas, 0)},
        {&FixarVolumeDoIstmoEm1ml},
    }},
    GrupoNaJanela::formatacao(&SaltarLinhasTireoide),
    {.grupo = "Terminologia", .titulo = "Terminologia preferida", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {umControle(&TerminologiaTireoide, 0), umControle(&TerminologiaTireoide, 1), umControle(&TerminologiaTireoide, 3), umControle(&TerminologiaTireoide, 2)},
    }},
    // The normal volume of each sex: two bars from 3,0 to 25,0 cm³, each with the value it stands at.
    {.grupo = "LimitesMasculinos", .titulo = "Volume normal para homens (cm³)", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&VolMinTireoideMasc},
        {&VolMaxTireoideMasc},
        {&CitarValoresNormaisTireoide},
    }},
    {.grupo = "LimitesFemininos", .titulo = "Volume normal para mulheres (cm³)", .coluna = C::Esquerda, .arranjo = A::Linhas, .linhas = {
        {&VolMinTireoideFem},
        {&VolMaxTireoideFem},
    }},
    GrupoNaJanela::conclusoes(C::Esquerda, {
        {&ConclusaoPreferidaNormalTireoide},
        {&ConclusaoTireoidopatiaDifusa},
        {&ConclusaoTireoidite},
        {&ConclusaoTireoidectomia},
        {&ConclusaoPreferidaHemitireoidectomia},
        {&ConclusaoPreferidaCistoColoide},
        {&ConclusaoPreferidaVariosCistosColoides},
        {&ConclusaoPreferidaNoduloUnico},
        {&ConclusaoPreferidaMaisDeUmNodulo},
        {&ConclusaoPreferidaTireoideMultinodular},
        {&FraseDemaisAchadosNormaisTireoide},
    }),
    {.grupo = "Medidas", .titulo = "Descrição das medidas", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {umPorLinha(&TireoideCitarIstmoAonde)},
        {&CitarVolumeDosLobosTireoidianos},
    }},
    GrupoNaJanela::ordemComArrasteNoTitulo(C::Direita, {&Ordem_dos_Paragrafos_USCervical}),
    {.grupo = "Glandulas", .titulo = "Glândulas salivares", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {&SempreCitarGlandulasSublinguais},
    }},
    {.grupo = "Nodulos", .titulo = "Nódulos tireoidianos", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {{&ReferirNodulosComN1}}},
    {.grupo = "PAAF", .titulo = "Punção aspirativa com agulha fina (PAAF)", .coluna = C::Direita, .arranjo = A::Linhas, .linhas = {
        {&Se_PAAF_Referir_so_os_nodulos},
    }},
    // The pattern families: the fixed first item, the items the settings give and a restore button.
    {.grupo = "PadroesDeCalcificacao", .titulo = "Padrões de calcificação dos nódulos tireoideanos", .coluna = C::Direita, .arranjo = A::Titulos,
     .linhas = {
        {&PadraoDeCalcificacao1},
        {&PadraoDeCalcificacao2},
        {&PadraoDeCalcificacao3},
        {&PadraoDeCalcificacao4},
        {&PadraoDeCalcificacao5},
    }},
    {.grupo = "PadroesDeComposicao", .titulo = "Padrões de composição dos nódulos tireoideanos", .coluna = C::Direita, .arranjo = A::Titulos,
     .linhas = {
        {&PadraoDeComposicao1},
        {&PadraoDeComposicao2},
        {&PadraoDeComposicao3},
        {&PadraoDeComposicao4},
        {&PadraoDeComposicao5},
        {&PadraoDeComposicao6},
        {&PadraoDeComposicao7},
    }},
    {.grupo = "PadroesDeEcogenicidade", .titulo = "Padrões de ecogenicidade dos nódulos tireoideanos", .coluna = C::Direita, .arranjo = A::Titulos,
     .linhas = {
        {&PadraoDeEcogenicidade1},
        {&PadraoDeEcogenicidade2},
        {&PadraoDeEcogenicidade3},
        {&PadraoDeEcogenicidade4},
        {&PadraoDeEcogenicidade5},
        {&PadraoDeEcogenicidade6},
        {&PadraoDeEcogenicidade7},
        {&PadraoDeEcogenicidade8},
    }},
};
// clang-format on

} // namespace

// The steps below depend on their order: the extras must be listed before construirPelaTabela
// creates them, the lookups by setting need the finished controls, and the bars get their drawn
// positions before their handlers are connected, so that placing them does not count as a change
// made by the user.
TFormConfigTireoide::TFormConfigTireoide(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigTireoide"),
                                              .titulo = QStringLiteral("Velmora - Configurações US da Tireóide/Cervical"),
                                              .cabecalho = QStringLiteral("Configurações US da Tireóide / Cervical"),
                                              .codigoDoExame = QStringLiteral("TIREO"),
                                              .secao = &Secao_ConfiguracoesTireoide(),
                                              .classeDoFormulario = QStringLiteral("TFormTireoide"),
                                              .botaoGravar = QStringLiteral("btGravarConfiguracoesGerais"),
                                              .botaoResetar = QStringLiteral("btResetarConfiguracoesGerais")},
                                    parent)
{
    // The window's own controls: the value beside each bar, the second "não citar" box (one
    // setting with the first), and each pattern family's fixed first item and restore button.
    const auto valor = [](QLabel *&rotulo, const char *nome) {
        // Holds a reference to the member of masculino or feminino, so the label pointer is filled
        // in when the base class calls this factory. The leading :: is needed because the captured
        // rotulo hides the function of that name.
        return [&rotulo, nome](QWidget *grupo) { return rotulo = ::rotulo(grupo, QString(), QLatin1String(nome)); };
    };
    std::vector<ExtraNaJanela> extras = {
        ExtraNaJanela::depoisDe(&VolMinTireoideMasc, valor(masculino.rotuloMinimo, "lblVolMinTireoideMasc")),
        ExtraNaJanela::depoisDe(&VolMaxTireoideMasc, valor(masculino.rotuloMaximo, "lblVolMaxTireoideMasc")),
        ExtraNaJanela::depoisDe(&VolMinTireoideFem, valor(feminino.rotuloMinimo, "lblVolMinTireoideFem")),
        ExtraNaJanela::depoisDe(&VolMaxTireoideFem, valor(feminino.rotuloMaximo, "lblVolMaxTireoideFem")),
        ExtraNaJanela::noFimDe("LimitesFemininos",
                               [this](QWidget *grupo) {
                                   // Kept in a member because this box is not tied to a setting in
                                   // the table and so has no address by which to look it up.
                                   return m_naoCitarValoresNormais2 = caixa(grupo, QStringLiteral("chbNaoCitarValoresNormaisTireoide2"),
                                                                            QStringLiteral("não citar os limites normais"));
                               }),
    };
    for (const FamiliaNaJanela &f : kFamilias) {
        // Copies f into the factory, which is called later, from construirPelaTabela.
        extras.push_back(ExtraNaJanela::noInicioDe(f.grupo, [f](QWidget *grupo) {
            QLineEdit *fixo = edicao(grupo, QLatin1String(f.edicaoDoPrimeiro));
            fixo->setText(QString::fromUtf8(f.primeiro));
            // Shown for reference only: the first item of a family is fixed in the code, so the
            // edit is disabled and has no setting behind it.
            fixo->setEnabled(false);
            return fixo;
        }));
        extras.push_back(ExtraNaJanela::noFimDe(f.grupo, [this, f](QWidget *grupo) {
            auto *restaurar = new QPushButton(QStringLiteral("Restaurar valores originais"), grupo);
            restaurar->setObjectName(QLatin1String(f.botao));
            // In a QDialog a push button is auto-default, so Enter typed in an edit could press
            // it; here that would replace the family's patterns.
            restaurar->setAutoDefault(false);
            connect(restaurar, &QPushButton::clicked, this, [this, familia = f.familia] { restaurarPadroes(familia); });
            return restaurar;
        }));
    }
    // From here on the labels, the second box and every control of the table exist; the lines
    // below rely on that.
    construirPelaTabela(kGrupos, extras);

    // The bars stand where the window was drawn until the settings are shown.
    const auto limites = [this](Limites &l, const QString *minimo, const QString *maximo, int minimoDoDesenho, int maximoDoDesenho) {
        l.minimo = controle<QSlider>(minimo);
        l.maximo = controle<QSlider>(maximo);
        for (auto [t, posicao, r] : {std::tuple{l.minimo, minimoDoDesenho, l.rotuloMinimo}, std::tuple{l.maximo, maximoDoDesenho, l.rotuloMaximo}}) {
            // The range has to be set before the position, because QSlider clamps to its current
            // range: with the default maximum of 99, the position 171 would be cut to 99.
            t->setRange(30, 250);
            t->setValue(posicao);
            r->setText(rotuloDoLimite(posicao));
        }
    };
    // Drawn positions in tenths: 8,3 to 17,1 cm³ for men and, in the next line, 4,8 to 12,6 cm³
    // for women.
    limites(masculino, &VolMinTireoideMasc, &VolMaxTireoideMasc, 83, 171);
    limites(feminino, &VolMinTireoideFem, &VolMaxTireoideFem, 48, 126);
    for (Limites *l : {&masculino, &feminino}) {
        connect(l->minimo, &QSlider::valueChanged, this, [this, l] {
            if (!m_mostrandoValores)
                trbVolMinChange(*l);
        });
        connect(l->maximo, &QSlider::valueChanged, this, [this, l] {
            if (!m_mostrandoValores)
                trbVolMaxChange(*l);
        });
    }
    // The two "não citar" boxes are one setting.
    auto *naoCitar1 = controle<QCheckBox>(&CitarValoresNormaisTireoide);
    // The boxes mirror each other without looping, because setChecked emits toggled only when the
    // state really changes: the echo finds the box already set and stops.
    connect(naoCitar1, &QCheckBox::toggled, m_naoCitarValoresNormais2, &QCheckBox::setChecked);
    connect(m_naoCitarValoresNormais2, &QCheckBox::toggled, naoCitar1, &QCheckBox::setChecked);
    connect(m_naoCitarValoresNormais2, &QCheckBox::toggled, this, [this] { Configuracoes_foram_alteradas = true; });

    // "Fixar o volume" belongs to the single isthmus measure.
    for (QRadioButton *r : radios(&USTireoideIstmoMedidas))
        connect(r, &QRadioButton::toggled, this, [this] { habilitarVolumeFixoDoIstmo(); });

    controle<TListaDeParagrafos>(&Ordem_dos_Paragrafos_USCervical)->setMinimumHeight(150);
    // Uses clicked and not toggled: setChecked does not emit clicked, so neither showing a stored
    // tick nor the untick inside the handler brings up the message.
    connect(controle<QCheckBox>(&ReferirNodulosComN1), &QCheckBox::clicked, this,
            [this] { Executa_Protegido([this] { chbReferirNodulosComN1Click(); }); });
}

// Runs on each toggle of the isthmus radio buttons and once more after the stored values are
// shown, since a value equal to the current one emits no toggled. Disabling the box leaves its
// tick as it was.
void TFormConfigTireoide::habilitarVolumeFixoDoIstmo()
{
    controle<QCheckBox>(&FixarVolumeDoIstmoEm1ml)->setEnabled(radio(&USTireoideIstmoMedidas, "1")->isChecked());
}

// Here the globals of the family serve only as keys, to find both the edit and its default in the
// section's table; their own text is not written.
void TFormConfigTireoide::restaurarPadroes(FamiliaDePadroes familia)
{
    for (const QString *padrao : Padroes_da_Familia(familia))
        controle<QLineEdit>(padrao)->setText(Secao_ConfiguracoesTireoide().padraoDe(padrao));
}

// Pushes the maximum up one step at a time: setValue emits valueChanged, which enters this method
// again until the maximum is above the minimum. With the minimum at 120 and the maximum dragged to
// 117, it climbs through 118, 119 and 120 to 121, and only that last call writes the label, 12,1.
void TFormConfigTireoide::trbVolMaxChange(Limites &l)
{
    Configuracoes_foram_alteradas = true;
    if (l.maximo->value() > l.minimo->value())
        l.rotuloMaximo->setText(rotuloDoLimite(l.maximo->value()));
    else
        l.maximo->setValue(l.maximo->value() + 1); // its own change tests again
}

// The mirror of trbVolMaxChange, stepping down: with the maximum at 126, a minimum dragged to 128
// falls back to 125 and its label reads 12,5. The bar being moved gives way; the other one stays.
void TFormConfigTireoide::trbVolMinChange(Limites &l)
{
    Configuracoes_foram_alteradas = true;
    if (l.minimo->value() < l.maximo->value())
        l.rotuloMinimo->setText(rotuloDoLimite(l.minimo->value()));
    else
        l.minimo->setValue(l.minimo->value() - 1);
}

void TFormConfigTireoide::aposMostrarValores()
{
    // Both bars of a sex stand at their stored limits before the rule that keeps them apart runs,
    // so opening the window never moves a limit that was stored apart.
    m_mostrandoValores = false;
    // Needs the flag cleared just above, because the step-by-step correction works through the
    // connected handlers. A stored pair of minimum 150 and maximum 120 leaves the minimum alone
    // and lifts the maximum to 151.
    for (Limites *l : {&masculino, &feminino}) {
        if (l->maximo->value() <= l->minimo->value())
            trbVolMaxChange(*l);
        // Written for both bars in any case: the handlers were muted while the values were shown,
        // so the labels still carry the earlier positions.
        l->rotuloMinimo->setText(rotuloDoLimite(l->minimo->value()));
        l->rotuloMaximo->setText(rotuloDoLimite(l->maximo->value()));
    }
    // A stored limit the bar cannot reach (a hand-edited or older file) stands at the bar's end:
    // said now, not found only when a save writes that end in its place.
    // clang-format off
    const std::pair<const QString *, QSlider *> barras[] = {{&VolMinTireoideMasc, masculino.minimo}, {&VolMaxTireoideMasc, masculino.maximo},
                                                            {&VolMinTireoideFem, feminino.minimo}, {&VolMaxTireoideFem, feminino.maximo}};
    // clang-format on
    for (const auto &[guardado, barra] : barras) {
        bool ok = false;
        // The setting holds whole tenths as text. An empty or non-numeric text leaves ok false and
        // is passed over, since there would be no volume to quote; both ends of the bar, 30 and
        // 250, count as reachable.
        const int decimos = guardado->trimmed().toInt(&ok);
        if (!ok || (decimos >= barra->minimum() && decimos <= barra->maximum()))
            continue;
        // A stored maximum of 280 is quoted as 28,0 against a bar of 3,0 to 25,0. The last value
        // is read from the bar itself, after the correction above, so it is what the window shows.
        marcarValorRecusado(
            barra,
            QStringLiteral("O volume guardado, %1 cm³, está fora dos limites desta barra (de %2 a %3 cm³): ela mostra "
                           "%4 cm³, o valor que será gravado.")
                .arg(rotuloDoLimite(decimos), rotuloDoLimite(barra->minimum()), rotuloDoLimite(barra->maximum()), rotuloDoLimite(barra->value())));
    }
    habilitarVolumeFixoDoIstmo();
}

void TFormConfigTireoide::chbReferirNodulosComN1Click()
{
    auto *caixaN1 = controle<QCheckBox>(&ReferirNodulosComN1);
    if (!caixaN1->isChecked())
        return;
    const int resposta = Dialogos::MessageDlg(
        QStringLiteral(
            "ATENÇÃO: \r\nAo usar esta opção procure assinalar os nódulos respeitando a ordem \"Lobo Direito => Lobo Esquerdo => Istmo\",\n\r"
            "e sempre siga a sequência \"Nódulo 1\", \"Nódulo 2\", \"Nódulo 3\", etc (ou seja, não deixe nódulos não assinalados no meio)."),
        Dialogos::Tipo::Informacao, {Dialogos::mrOk, Dialogos::mrCancel}, Dialogos::mrOk);
    // Cancel takes back the tick that opened the message, leaving the option off.
    if (resposta == Dialogos::mrCancel)
        caixaN1->setChecked(false);
}
