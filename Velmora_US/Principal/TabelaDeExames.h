#pragma once
// The twenty exam tabs of the main window: creation order, captions, tab names, loading texts,
// splash progress, hide keys and hide commands, and the factory of each exam form.

#include <QString>
#include <functional>

class TFormPrincipal;
class TFormularioDeExame;
class TSecaoDeConfiguracoes;
class QWidget;

struct ExameDaAba {
    const char *classe;          // "TFormAbdome"
    const char *titulo;          // tab caption
    const char *nomeDaAba;       // tab name given at creation ("tp_US_Abdome")
    const char *textoDeCarga;    // splash text after the tab was added
    int progresso;               // splash progress after the tab was added
    const char *chaveOculta;     // hide key in the hidden-tab list ("abdome")
    const char *abaProcurada;    // tab name looked up by the hide commands (letter case as they write it)
    const char *itemDeMenu;      // hide command ("OcultaraabaUSdeAbdomePelve1")
    const char *tituloDoMenu;    // hide command caption
    bool TFormPrincipal::*configuracoesAplicadas;  // the exam's applied flag
    TFormularioDeExame *(*criar)(QWidget *dono);
    // The exam's section of the settings file: the main window reads it at start-up, where it adds
    // the tab, and again whenever the settings file was rewritten, so what the settings window,
    // the wizards and the reports find is what is stored, whether or not the form was built.
    const TSecaoDeConfiguracoes &(*secao)() = nullptr;
};

// The twenty rows in creation order (which is also the order the hidden-tab list is applied in).
const QList<ExameDaAba> &Tabela_de_Exames();
// The hide commands in their menu order (class names).
const QStringList &Ordem_do_Menu_de_Abas();
