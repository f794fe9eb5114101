#pragma once
// The twenty exam tabs of the main window, one row per exam and the one place of the program's
// code that names it: creation order, captions, tab names, loading texts, splash progress, hide
// keys and hide commands, the place and captions of its two menu items, the command that opens its
// settings window, the factory of its form, its settings section (which holds its applied flag),
// its place in the basic settings wizard, its plug-in keyword and the closing texts the
// configuration set carries. Every list of the exams the program uses is drawn from the rows.

#include <QList>
#include <QString>
#include <QStringList>

class TFormularioDeExame;
class TSecaoDeConfiguracoes;
class QWidget;

// A closing text of an exam that travels with the configuration set ("<codigo>.PLD"), with its
// place in each of the set's two orders (1 first): the export and import copy the closing texts in
// one, the central refresh fetches them in another.
struct FechamentoNoConjunto {
    const char *codigo; // "ABDOM"
    int posicaoNoConjunto; // among the closing texts an export copies
    int posicaoNaAtualizacao; // among those the central refresh fetches

    QString arquivo() const; // "ABDOM.PLD"
};

// The place of an exam whose skip-lines key the basic settings wizard leaves alone.
constexpr int kForaDoAssistente = 0;

struct ExameDaAba {
    const char *classe; // "TFormAbdome"
    const char *titulo; // tab caption
    const char *nomeDaAba; // tab name given at creation ("tp_US_Abdome")
    const char *textoDeCarga; // splash text after the tab was added
    int progresso; // splash progress after the tab was added
    const char *chaveOculta; // hide key in the hidden-tab list ("abdome")
    const char *abaProcurada; // tab name looked up by the hide commands (letter case as they write it)
    const char *itemDeMenu; // hide command ("OcultaraabaUSdeAbdomePelve1")
    const char *tituloDoMenu; // hide command caption
    // The exam's place in "Exibir/Ocultar exames" and in "Configurações de exames" (both menus list
    // the exams in the same order, 1 first).
    int posicaoNosMenus;
    const char *itemDeConfiguracoes; // settings-menu item and its command ("ConfiguraesUSdeAbdomePelve1")
    const char *tituloDasConfiguracoes; // its caption
    void (*abrirConfiguracoes)(); // what the command runs: the exam's settings window, modal
    TFormularioDeExame *(*criar)(QWidget *dono);
    // The exam's section of the settings file: the main window reads it at start-up, where it adds
    // the tab, and again whenever the settings file was rewritten, so what the settings window,
    // the wizards and the reports find is what is stored, whether or not the form was built. Its
    // applied flag is the one the form paints with.
    const TSecaoDeConfiguracoes &(*secao)();
    // The part of the plug-in's procedure keyword ("-PROCEDURE_KEYWORD") that leaves this tab the
    // only one shown ("abdomen").
    const char *palavraDoPlugin;
    // The exam's place among the sections whose skip-lines key the basic settings wizard writes
    // with its one answer (1 first), or kForaDoAssistente.
    int posicaoNoAssistente;
    // The exam's closing texts that the configuration set carries (none: the text stays on the
    // machine, as the upper-limb Doppler's does).
    QList<FechamentoNoConjunto> fechamentosNoConjunto;
    // A second command that opens the same settings window (the hand's "ConfiguraesUSdaMo1"); none
    // for the others.
    const char *outroComandoDasConfiguracoes = nullptr;

    // The flag that makes the form re-read its settings on its next paint when false.
    bool *configuracoesAplicadas() const;
};

// The twenty rows in creation order (which is also the order the hidden-tab list is applied in).
const QList<ExameDaAba> &Tabela_de_Exames();
// The same rows in their menu order.
const QList<const ExameDaAba *> &Exames_na_Ordem_dos_Menus();
// The row of an exam form class; null for a class the table does not list.
const ExameDaAba *Exame_da_Classe(const QString &classe);
// The exams' commands that the access guard protects: each hide command and each settings command.
QStringList Comandos_Protegidos_dos_Exames();
// The rows of the exams whose skip-lines key the basic settings wizard writes, in its order.
const QList<const ExameDaAba *> &Exames_na_Ordem_do_Assistente();
// The rows by hide key in alphabetical order: the order the plug-in tries the keywords in (a later
// one wins) and writes the hidden tabs in.
const QList<const ExameDaAba *> &Exames_na_Ordem_das_Chaves_Ocultas();
// The closing texts the configuration set carries ("CRANIO.PLD", ...), in the order that `posicao`
// gives (&FechamentoNoConjunto::posicaoNoConjunto or &FechamentoNoConjunto::posicaoNaAtualizacao).
QStringList Fechamentos_do_Conjunto(int FechamentoNoConjunto::*posicao);
