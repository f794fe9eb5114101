/*
 * Shows a page's paper, orientation, margins and header and footer distances in centimetres, and
 * turns the fields back into a page in twips. The constructor fills the fields and records in
 * m_mostrados what each one then shows; pagina() converts only the measures that differ from that
 * record, so rounding on screen does not creep into the page. The paper list and the two size
 * fields update each other through escolherPapel and seguirMedidas, with m_ajustando keeping one
 * from setting off the other. The static functions run the window modally and write to the
 * caller's page only on OK.
 */
#include "Form_ConfigurarPagina.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The index in this list is also the row in cbPapel, and the row after the last paper is
// "Personalizado". A paper added here appears in the window without further changes. Sizes are
// given upright, the shorter side as the width, as the fields show them.
const QList<TFormConfigurarPagina::Papel> &TFormConfigurarPagina::papeis()
{
    static const QList<Papel> p = {
        {.nome = "A4 (21 x 29,7 cm)", .larguraCm = 21.0, .alturaCm = 29.7},
        {.nome = "Carta (21,59 x 27,94 cm)", .larguraCm = 21.59, .alturaCm = 27.94},
        {.nome = "Ofício (21,6 x 33 cm)", .larguraCm = 21.6, .alturaCm = 33.0},
    };
    return p;
}

namespace {

// The box keeps its value within the range and rounds it to two decimals, so what is read back may
// differ from what was set.
QDoubleSpinBox *campoEmCm(const char *nome, double maximo, QWidget *pai, double minimo = 0)
{
    auto *c = new QDoubleSpinBox(pai);
    c->setObjectName(QLatin1String(nome));
    // Centimetres with a decimal comma, whatever the desktop's language.
    c->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    c->setDecimals(2);
    c->setRange(minimo, maximo);
    c->setSingleStep(0.1);
    c->setSuffix(QStringLiteral(" cm"));
    return c;
}

// Rounded to the two decimals the fields show: 11906 twips are 21,0009 cm and come out as 21,00.
double cm(int twips)
{
    return qRound(ModeloDePagina::twipsParaCentimetros(twips) * 100) / 100.0;
}

} // namespace

TFormConfigurarPagina::TFormConfigurarPagina(const ModeloDePagina &pagina, QWidget *parent, int secoesProprias)
    : QDialog(parent)
    , m_original(pagina)
{
    setObjectName(QStringLiteral("FormConfigurarPagina"));
    setWindowTitle(QStringLiteral("Configurar página"));
    auto *coluna = new QVBoxLayout(this);

    auto *papel = new QGroupBox(QStringLiteral("Papel"), this);
    auto *formPapel = new QFormLayout(papel);
    cbPapel = new QComboBox(papel);
    cbPapel->setObjectName(QStringLiteral("cbPapel"));
    for (const Papel &p : papeis())
        cbPapel->addItem(QString::fromUtf8(p.nome));
    // Must stay the last item: seguirMedidas uses papeis().size() as its row, and escolherPapel
    // ignores that row.
    cbPapel->addItem(QStringLiteral("Personalizado"));
    formPapel->addRow(QStringLiteral("&Tamanho:"), cbPapel);
    // No paper narrower or shorter than 5 cm: a page of nothing would lay the report out on none.
    edtLargura = campoEmCm("edtLargura", 55.88, papel, 5);
    edtAltura = campoEmCm("edtAltura", 55.88, papel, 5);
    formPapel->addRow(QStringLiteral("&Largura:"), edtLargura);
    formPapel->addRow(QStringLiteral("&Altura:"), edtAltura);
    auto *orientacao = new QHBoxLayout;
    rbRetrato = new QRadioButton(QStringLiteral("&Retrato"), papel);
    rbRetrato->setObjectName(QStringLiteral("rbRetrato"));
    rbPaisagem = new QRadioButton(QStringLiteral("&Paisagem"), papel);
    rbPaisagem->setObjectName(QStringLiteral("rbPaisagem"));
    orientacao->addWidget(rbRetrato);
    orientacao->addWidget(rbPaisagem);
    formPapel->addRow(QStringLiteral("Orientação:"), orientacao);
    coluna->addWidget(papel);

    auto *margens = new QGroupBox(QStringLiteral("Margens"), this);
    auto *formMargens = new QFormLayout(margens);
    edtMargemSuperior = campoEmCm("edtMargemSuperior", 25, margens);
    edtMargemInferior = campoEmCm("edtMargemInferior", 25, margens);
    edtMargemEsquerda = campoEmCm("edtMargemEsquerda", 25, margens);
    edtMargemDireita = campoEmCm("edtMargemDireita", 25, margens);
    edtCabecalho = campoEmCm("edtCabecalho", 25, margens);
    edtRodape = campoEmCm("edtRodape", 25, margens);
    formMargens->addRow(QStringLiteral("&Superior:"), edtMargemSuperior);
    formMargens->addRow(QStringLiteral("&Inferior:"), edtMargemInferior);
    formMargens->addRow(QStringLiteral("&Esquerda:"), edtMargemEsquerda);
    formMargens->addRow(QStringLiteral("&Direita:"), edtMargemDireita);
    formMargens->addRow(QStringLiteral("&Cabeçalho:"), edtCabecalho);
    formMargens->addRow(QStringLiteral("Roda&pé:"), edtRodape);
    coluna->addWidget(margens);

    lblSecoesProprias = new QLabel(this);
    lblSecoesProprias->setObjectName(QStringLiteral("lblSecoesProprias"));
    lblSecoesProprias->setWordWrap(true);
    // With no such sections the plural text is set with a zero, but the label is hidden just
    // below.
    lblSecoesProprias->setText(secoesProprias == 1 ? QStringLiteral("Uma seção do documento tem página própria (papel, orientação e margens) e "
                                                                    "continua com ela; estas medidas valem para o resto do documento.")
                                                   : QStringLiteral("%1 seções do documento têm página própria (papel, orientação e margens) e "
                                                                    "continuam com ela; estas medidas valem para o resto do documento.")
                                                         .arg(secoesProprias));
    lblSecoesProprias->setVisible(secoesProprias > 0);
    coluna->addWidget(lblSecoesProprias);

    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    coluna->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The shorter side is shown as the width whichever way the page stores them. A lying A4 kept
    // as 16838 by 11906 twips shows 21,00 by 29,70, which the paper list can recognise; the
    // orientation is told by the radio buttons alone.
    const int largura = qMin(pagina.largura, pagina.altura);
    const int altura = qMax(pagina.largura, pagina.altura);
    edtLargura->setValue(cm(largura));
    edtAltura->setValue(cm(altura));
    (pagina.paisagem ? rbPaisagem : rbRetrato)->setChecked(true);
    edtMargemSuperior->setValue(cm(pagina.margemSuperior));
    edtMargemInferior->setValue(cm(pagina.margemInferior));
    edtMargemEsquerda->setValue(cm(pagina.margemEsquerda));
    edtMargemDireita->setValue(cm(pagina.margemDireita));
    edtCabecalho->setValue(cm(pagina.distanciaCabecalho));
    edtRodape->setValue(cm(pagina.distanciaRodape));
    // Read back from the fields, not from the page, because a field may have limited the value. A
    // margin of 26 cm shows as 25,00; that is what is recorded, and so an untouched field still
    // gives back the 26 cm.
    for (const QDoubleSpinBox *campo :
         {edtLargura, edtAltura, edtMargemSuperior, edtMargemInferior, edtMargemEsquerda, edtMargemDireita, edtCabecalho, edtRodape})
        m_mostrados.insert(campo, campo->value());
    // Chooses the paper for the sizes just set. The signals are connected only after this, so
    // filling the fields does not run the handlers on half-filled values.
    seguirMedidas();
    connect(cbPapel, &QComboBox::currentIndexChanged, this, &TFormConfigurarPagina::escolherPapel);
    connect(edtLargura, &QDoubleSpinBox::valueChanged, this, &TFormConfigurarPagina::seguirMedidas);
    connect(edtAltura, &QDoubleSpinBox::valueChanged, this, &TFormConfigurarPagina::seguirMedidas);
}

void TFormConfigurarPagina::escolherPapel(int indice)
{
    // "Personalizado" has no sizes of its own, so choosing it leaves the fields as they are.
    if (m_ajustando || indice < 0 || indice >= papeis().size())
        return;
    // Without the flag, setting the width would run seguirMedidas while the height is still the
    // old one. Going from A4 to Carta, 21,59 by 29,70 matches no paper, and the list would jump to
    // "Personalizado" midway.
    m_ajustando = true;
    edtLargura->setValue(papeis()[indice].larguraCm);
    edtAltura->setValue(papeis()[indice].alturaCm);
    m_ajustando = false;
}

void TFormConfigurarPagina::seguirMedidas()
{
    // The list names the paper the sizes are, or says they are one's own.
    if (m_ajustando)
        return;
    m_ajustando = true;
    // Starts at the row of "Personalizado", which stays when no paper matches.
    int indice = int(papeis().size());
    // Both sides must be within 0,02 cm. Carta and Ofício differ by only 0,01 cm in width, so
    // 21,59 fits both, and the height (27,94 or 33) decides. Papers closer than that on both sides
    // would be confused, and the later one would win.
    for (int i = 0; i < papeis().size(); ++i)
        if (qAbs(edtLargura->value() - papeis()[i].larguraCm) < 0.02 && qAbs(edtAltura->value() - papeis()[i].alturaCm) < 0.02)
            indice = i;
    // This emits currentIndexChanged, and escolherPapel returns at once because of the flag.
    // Otherwise a typed width of 21,01, near enough to be A4, would be overwritten with 21,00.
    cbPapel->setCurrentIndex(indice);
    m_ajustando = false;
}

ModeloDePagina TFormConfigurarPagina::pagina() const
{
    // Starting from the page given keeps what the window does not edit, such as the header and
    // footer blocks.
    ModeloDePagina p = m_original;
    // The fields show centimetres to two places, which seldom give the page's twips back (1000
    // twips show as 1,76 cm, which are 998): a measure left as shown keeps the page's own.
    const auto medida = [this](const QDoubleSpinBox *campo, int original) {
        // Exact comparison of doubles works here because both values come from the same field,
        // rounded the same way. A measure changed and then typed back to what was shown also
        // counts as unchanged.
        return campo->value() == m_mostrados.value(campo) ? original : ModeloDePagina::centimetrosParaTwips(campo->value());
    };
    // The fields show the paper's shorter side as its width; a page lying down may keep its sides
    // either way round, and keeps them so while its paper is left as it was.
    const bool mesmoPapel = edtLargura->value() == m_mostrados.value(edtLargura) && edtAltura->value() == m_mostrados.value(edtAltura)
        && rbPaisagem->isChecked() == m_original.paisagem;
    // Once size or orientation changes, the sides are stored in the order shown, shorter first
    // unless typed otherwise. If a lying page of 16838 by 11906 twips is only switched to
    // portrait, the untouched fields give the smaller and the larger original side, 11906 by
    // 16838, without rounding. If only its margins change, this is skipped and it stays 16838 by
    // 11906.
    if (!mesmoPapel) {
        p.largura = medida(edtLargura, qMin(m_original.largura, m_original.altura));
        p.altura = medida(edtAltura, qMax(m_original.largura, m_original.altura));
        p.paisagem = rbPaisagem->isChecked();
    }
    p.margemSuperior = medida(edtMargemSuperior, m_original.margemSuperior);
    p.margemInferior = medida(edtMargemInferior, m_original.margemInferior);
    p.margemEsquerda = medida(edtMargemEsquerda, m_original.margemEsquerda);
    p.margemDireita = medida(edtMargemDireita, m_original.margemDireita);
    p.distanciaCabecalho = medida(edtCabecalho, m_original.distanciaCabecalho);
    p.distanciaRodape = medida(edtRodape, m_original.distanciaRodape);
    return p;
}

// For a page outside a document, such as one kept in the settings: zero sections hides the note
// about them.
bool TFormConfigurarPagina::editar(ModeloDePagina &pagina, QWidget *parent)
{
    return editarDoDocumento(pagina, parent, 0);
}

bool TFormConfigurarPagina::editarDoDocumento(ModeloDePagina &pagina, QWidget *parent, int secoesProprias)
{
    TFormConfigurarPagina janela(pagina, parent, secoesProprias);
    if (janela.exec() != QDialog::Accepted)
        return false;
    // Reached only on OK. The window works on its own copy, so after a cancel the caller's page is
    // as it was.
    pagina = janela.pagina();
    return true;
}
