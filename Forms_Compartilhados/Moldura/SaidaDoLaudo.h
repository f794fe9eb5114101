#pragma once
// Where a generated report goes: the report RTF text and paragraph slots a generator writes into,
// and the main window's hand-off steps that follow a finished report (editor and clipboard,
// progress bar, preview). The main window installs itself here; until it does, and in tests that
// need no main window, a built-in output keeps the last report handed off.

#include <QString>
#include <QStringList>

#include <functional>

class QTextEdit;
class TRelatorioRTF;

class TSaidaDoLaudo
{
public:
    virtual ~TSaidaDoLaudo() = default;
    virtual TRelatorioRTF &relatorio() = 0;
    virtual void Copia_rtf_string_para_o_Clipboard(const QString &codigoDoExame) = 0;
    virtual void Roda_Barra_de_Progressao() = 0;
    virtual void Exibe_ou_Nao_Previsualizacao_do_Laudo() = 0;
    // The obstetric exam's nuchal-translucency flag, read by the next hand-off under "OBSTE": true
    // puts the closing text "OBSTN.PLD" after the report. Every finished obstetric report sets it.
    virtual void Exame_eh_de_TN_com_Observacao_no_final(bool comObservacao) = 0;
    // The editor the reports are handed to, for what goes in after the hand-off (the obstetric
    // weight chart); none without a main window.
    virtual QTextEdit *editorDoLaudo() { return nullptr; }
    // Makes `acrescimo`, an edit of the editor's report right after its hand-off (the obstetric
    // weight chart), part of the hand-off's undo step, so that one Ctrl+Z takes the report and
    // what came with it; where the document was changed since (or the hand-off changed nothing),
    // an undo step of its own. Without a main window, it just runs.
    virtual void acrescentarAoLaudoEntregue(const std::function<void()> &acrescimo) { acrescimo(); }

    // The output in use; installs one (not owned) and returns the previous; null: the built-in one.
    static TSaidaDoLaudo &atual();
    static TSaidaDoLaudo *instalar(TSaidaDoLaudo *saida);
};

// The built-in output: its own report text; a hand-off records the text and the exam code.
class TSaidaRegistrada : public TSaidaDoLaudo
{
public:
    TSaidaRegistrada();
    ~TSaidaRegistrada() override;
    TRelatorioRTF &relatorio() override;
    void Copia_rtf_string_para_o_Clipboard(const QString &codigoDoExame) override;
    // clang-format off
    void Roda_Barra_de_Progressao() override {}
    void Exibe_ou_Nao_Previsualizacao_do_Laudo() override { ++previsualizacoes; }
    void Exame_eh_de_TN_com_Observacao_no_final(bool comObservacao) override { observacaoDeTranslucencia = comObservacao; }

    QStringList laudosEntregues;   // RTF text of every hand-off, in order
    // clang-format on
    QStringList codigosEntregues;
    int previsualizacoes = 0;
    bool observacaoDeTranslucencia = false; // the flag as the last obstetric report left it

private:
    TRelatorioRTF *m_relatorio;
};
