#pragma once
// A part of an exam form that owns some of its sections (the abdomen's upper abdomen, its urinary
// tract, its female pelvis): it builds their controls from tables inside the form's section groups,
// adds their interlock rules and report blocks, and follows the form's life cycle through the
// hooks below. It reaches the form only through the frame's public registration interface.

#include "FormularioDeExame.h"
#include "TabelaDeControles.h"

#include <QObject>

class TParteDoFormulario : public QObject
{
    Q_OBJECT

public:
    TParteDoFormulario(TFormularioDeExame &form, const QString &nome);

    // Hooks, run by the form at its own moments (FormularioDeExame.h).
    // Settings that change the form's appearance, applied on paint after the reader.
    // clang-format off
    virtual void aplicarConfiguracoesDeAparencia() {}
    // Kinds and steps that differ from the unit's, after the generic unit step.
    virtual void ajustarExcecoesDeUnidade(const QString &unidade) { Q_UNUSED(unidade); }
    // Extras of the reset, after the controls are back to their initial states and the rules ran.
    virtual void reiniciar() {}

protected:
    TFormularioDeExame &form() const { return m_form; }
    // The body of a section group's (first) panel.
    QWidget *corpo(const QString &grupo) const;
    // clang-format on
    TCategoryPanel *painel(const QString &grupo) const;
    // Builds a table inside a section's body (or any container of it).
    void construir(QWidget *corpo, const TabelaDeControles &tabela);
    // Builds a table in a section and gives its panel the height of the content.
    void construirSecao(const QString &grupo, const TabelaDeControles &tabela);
    void regras(const QList<RegraDeInterlock> &r) { m_form.interlocks().adicionar(r); }
    void handler(const QString &nome, const QString &gatilho, std::function<void()> codigo)
    {
        m_form.interlocks().registrar(nome, gatilho, std::move(codigo));
    }
    void blocoDoLaudo(const QString &grupo, std::function<void(TGeradorDeLaudo &)> achados, std::function<void(TGeradorDeLaudo &)> conclusoes = {});

private:
    TFormularioDeExame &m_form;
};
