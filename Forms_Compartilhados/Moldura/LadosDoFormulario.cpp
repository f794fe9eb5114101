/*
 * Builds the side band and the two side columns, then shows or hides each column according to the
 * checked radio button. A button turning on goes through ladoEscolhido(), which updates visibility
 * and may run the form's reset; that reset comes back through reiniciar(). The left findings group
 * is the last pointer the constructor sets, so while it is null the handlers treat the form as
 * still being built.
 */
#include "LadosDoFormulario.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QRadioButton>

TLadosDoFormulario::TLadosDoFormulario(TFormularioDeExame &form, const DescricaoDosLados &d)
    : TParteDoFormulario(form, QStringLiteral("Lados"))
    , m_trocaDeLadoReinicia(d.trocaDeLadoReinicia)
{
    if (!form.faixaDoTopo())
        throw EVelmora(QStringLiteral("O formulário %1 não tem duas colunas para os lados").arg(form.objectName()));

    auto *grupoDoLado = new TCategoryPanelGroup(d.grupoDoLado, form.faixaDoTopo());
    TCategoryPanel *painelDoLado = grupoDoLado->adicionarPainel(d.painelDoLado, QStringLiteral("Lado examinado"), 60);
    QHBoxLayout *faixa = nullptr;
    if (d.antesDoLado || d.depoisDoLado) {
        faixa = new QHBoxLayout;
        faixa->setContentsMargins(0, 0, 0, 0);
        faixa->setSpacing(0);
        if (d.antesDoLado)
            faixa->addWidget(d.antesDoLado(form.faixaDoTopo()), 0, Qt::AlignTop);
        faixa->addWidget(grupoDoLado, 1, Qt::AlignTop);
        // QLayout has no addLayout(), so the band's layout must be a QBoxLayout; the cast does not
        // check this.
        static_cast<QBoxLayout *>(form.faixaDoTopo()->layout())->addLayout(faixa);
    } else {
        form.faixaDoTopo()->layout()->addWidget(grupoDoLado);
    }
    form.registrarPainelFixo(painelDoLado);
    auto *linha = new QHBoxLayout(painelDoLado->corpo());
    linha->setContentsMargins(10, 2, 10, 2);
    const auto radio = [&](const QString &nome, const QString &legenda) {
        auto *r = new QRadioButton(legenda, painelDoLado->corpo());
        r->setObjectName(nome);
        linha->addWidget(r);
        form.registrarControle(r);
        // A change of side toggles two buttons, one off and one on; only the one turning on is
        // handled, so each change acts once.
        connect(r, &QRadioButton::toggled, this, [this, r](bool marcado) {
            if (marcado)
                ladoEscolhido(r);
        });
        return r;
    };
    rbDireito = radio(d.radioDireito, QStringLiteral("DIREITO"));
    rbEsquerdo = radio(d.radioEsquerdo, QStringLiteral("ESQUERDO"));
    rbBilateral = radio(d.radioBilateral, QStringLiteral("BILATERAL"));
    linha->addStretch(1);
    // This already fires ladoEscolhido(), which does nothing yet because the columns do not exist.
    rbBilateral->setChecked(true);

    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const bool daDireita = lado == Lado::Direito;
        QWidget *coluna = form.coluna(lado);
        auto *titulo = new TCategoryPanelGroup(daDireita ? d.grupoDoTituloDireito : d.grupoDoTituloEsquerdo, coluna);
        TCategoryPanel *cabecalho = titulo->adicionarPainel(titulo->objectName() + QStringLiteral("_Painel"),
                                                            daDireita ? d.tituloDireito : d.tituloEsquerdo, TCategoryPanel::kAlturaRecolhida);
        cabecalho->setCollapsed(true);
        cabecalho->setEnabled(false);
        titulo->ajustarAltura();
        coluna->layout()->addWidget(titulo);
        auto *grupo = new TCategoryPanelGroup(daDireita ? d.grupoDireito : d.grupoEsquerdo, coluna);
        coluna->layout()->addWidget(grupo);
        form.registrarSecao(grupo);
        if (d.construirLado)
            d.construirLado(*grupo, lado);
        grupo->ajustarAltura();
        (daDireita ? m_tituloDireito : m_tituloEsquerdo) = titulo;
        (daDireita ? m_grupoDireito : m_grupoEsquerdo) = grupo;
    }
    // faixa is never null here, since depoisDoLado is one of the conditions that create it.
    // Stretch 1 matches the side group's, so the two share the width.
    if (d.depoisDoLado)
        faixa->addWidget(d.depoisDoLado(form.faixaDoTopo()), 1, Qt::AlignTop);
    mostrarLados();
}

bool TLadosDoFormulario::direito() const
{
    return rbDireito->isChecked() || rbBilateral->isChecked();
}

bool TLadosDoFormulario::esquerdo() const
{
    return rbEsquerdo->isChecked() || rbBilateral->isChecked();
}

void TLadosDoFormulario::mostrarLados()
{
    if (!m_grupoEsquerdo)
        return; // still being built
    const bool d = direito();
    const bool e = esquerdo();
    m_tituloDireito->setVisible(d);
    m_grupoDireito->setVisible(d);
    m_tituloEsquerdo->setVisible(e);
    m_grupoEsquerdo->setVisible(e);
}

void TLadosDoFormulario::ladoEscolhido(QRadioButton *radio)
{
    mostrarLados();
    // The buttons the reset itself selects, and a form still being built, reset nothing.
    if (!m_trocaDeLadoReinicia || m_ladoMantido || form().reiniciando() || !m_grupoEsquerdo)
        return;
    // Tells reiniciar() which button to keep and blocks a nested reset. With ESQUERDO chosen, the
    // reset checks rbEsquerdo again instead of rbBilateral.
    m_ladoMantido = radio;
    try {
        form().btnReiniciarClick();
    } catch (...) {
        // Left set, it would make later resets keep this side and stop side changes from
        // resetting.
        m_ladoMantido = nullptr;
        throw;
    }
    m_ladoMantido = nullptr;
}

void TLadosDoFormulario::reiniciar()
{
    // The reset restores the buttons silently: "BILATERAL" shows both columns again, unless a side
    // change runs it, which keeps the side chosen.
    (m_ladoMantido ? m_ladoMantido : rbBilateral)->setChecked(true);
    // Called directly because a button that is already checked, or whose signals are silenced,
    // does not reach ladoEscolhido().
    mostrarLados();
}
