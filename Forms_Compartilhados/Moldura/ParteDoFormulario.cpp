/*
 * Gives a part of an exam form its access to the form's sections: it registers itself on
 * construction, then builds tables of controls and report blocks in groups found by name. A group
 * name the form does not know raises EVelmora.
 */
#include "ParteDoFormulario.h"

TParteDoFormulario::TParteDoFormulario(TFormularioDeExame &form, const QString &nome)
    : QObject(&form)
    , m_form(form)
{
    setObjectName(nome);
    // The derived class is not constructed yet, so a hook called during registration would run the
    // empty version of this class.
    form.registrarParte(this);
}

TCategoryPanel *TParteDoFormulario::painel(const QString &grupo) const
{
    TCategoryPanelGroup *g = m_form.grupo(grupo);
    if (!g)
        throw EVelmora(QStringLiteral("Seção ausente no formulário %1: %2").arg(m_form.objectName(), grupo));
    return g->primeiroPainel();
}

QWidget *TParteDoFormulario::corpo(const QString &grupo) const
{
    return painel(grupo)->corpo();
}

void TParteDoFormulario::construir(QWidget *corpo, const TabelaDeControles &tabela)
{
    TConstrutorDeSecao(m_form, corpo).construir(tabela);
}

void TParteDoFormulario::construirSecao(const QString &grupo, const TabelaDeControles &tabela)
{
    m_form.construirNoPainel(painel(grupo), tabela);
}

void TParteDoFormulario::blocoDoLaudo(const QString &grupo, std::function<void(TGeradorDeLaudo &)> achados,
                                      std::function<void(TGeradorDeLaudo &)> conclusoes)
{
    // Checked at registration, so a wrong name fails here and not when a report is generated.
    if (!m_form.grupo(grupo))
        throw EVelmora(QStringLiteral("Seção ausente no formulário %1: %2").arg(m_form.objectName(), grupo));
    m_form.registrarBlocoDoLaudo({grupo, std::move(achados), std::move(conclusoes)});
}
