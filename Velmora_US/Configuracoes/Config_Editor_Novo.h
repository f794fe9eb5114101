#pragma once
// The report-editor settings window: the letterhead model put above every report ("VELMORA.PRE"),
// the physicians who sign the reports ("MEDICOS.DAT"), how saved reports are named, organised and
// stored, the default page, the automatic backup folder and the custom words of the spell checker.
// Writes "ConfiguracoesEditorDeLaudos" and the signature keys of "ConfiguracoesGerais".

#include "ArquivoIlegivel.h"
#include "Comum/ListaDeMedicos.h"
#include "JanelaDeConfiguracoesDoPrograma.h"
#include "TextoArquivo.h"

#include <array>
#include <functional>

class ModeloDePagina;

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TEditorDeModelo;

class TFormConfigNovoEditor : public TJanelaDeConfiguracoesDoPrograma
{
    Q_OBJECT

public:
    explicit TFormConfigNovoEditor(QWidget *parent = nullptr);

    // ---- Handlers ------------------------------------------------------------------------------
    void btnResetarConfiguracoesClick();
    void WPAPageSetupExecute();
    void btnEscolherPastaDeGravacaoDeLaudosClick();
    void btnCriarCabecalhoClick();
    void btnCriarRodapeClick();
    void btnResetarDicionarioCustomizadoClick();
    void lbMedicosClick(int linha);
    void btnAssinaturaInserirClick();
    void btnAssinaturaGravarClick();
    void btnAssinaturaExcluirClick();
    // Opens the automatic backup folder in the file manager (the menu's backup commands too).
    static void btnAbrirPastaDeBackupClick();
    // The page setup window that edits the default page (the report editor's; tests replace it,
    // empty restores it); true on OK.
    using EdicaoDePagina = std::function<bool(ModeloDePagina &pagina, QWidget *pai)>;
    static void definirEdicaoDePagina(EdicaoDePagina edicao);

    // The eight default page values the window would store (centimetres, "3,00"), in the order
    // left, right, bottom, top margin, page width, page height, header and footer distance.
    const std::array<QString, 8> &paginaPadrao() const { return m_pagina; }
    const TListaDeMedicos &medicos() const { return m_medicos; }

    QCheckBox *chbInserirCabecalhosNosLaudos;
    TEditorDeModelo *WPRichTextConfigEditor;
    QPushButton *btnCriarCabecalho, *btnCriarRodape, *btnGerenciarCabecalhoERodape, *btnExcluirCabecalhoERodape, *btnCarregarModelo, *btnSalvarModelo;
    QLineEdit *edtPastaDefaultParaGravacaoDeLaudos, *edtFraseAssinatura, *edtMedicoSelecionado;
    QPushButton *btnEscolherPastaDeGravacaoDeLaudos, *btnAbrirPastaDeBackup, *btConfiguracaoDePaginaPadrao;
    QRadioButton *rbAssinaturaNaoIncluir, *rbAssinaturaIncluir;
    QListWidget *lbMedicos;
    QPushButton *btnAssinaturaInserir, *btnAssinaturaExcluir, *btnAssinaturaGravar;
    QPushButton *btnResetarConfiguracoes, *btnGravarConfiguracoes, *btnResetarDicionarioCustomizado;

protected:
    void preencher() override;
    bool gravarConfiguracoes(QString *erro) override;
    void aplicar() override;

private:
    void construir();
    QWidget *construirModelo(QWidget *pai);
    QWidget *construirArquivamento(QWidget *pai);
    QWidget *construirAssinatura(QWidget *pai);
    void habilitarModelo();
    void habilitarAssinatura();
    void mostrarMedicos();
    void Recria_Cabecalho_Exemplo_do_Editor_de_Laudos();

    TOpcoesDeConfiguracao *m_formatoDoNome, *m_identificador, *m_organizacao, *m_formatoDoArquivo;
    TListaDeMedicos m_medicos;
    std::array<QString, 8> m_pagina;
    // "VELMORA.PRE" and "MEDICOS.DAT" when they exist but could not be read, and whether the
    // physician changed that part since the window opened: an unchanged one is not written.
    TextoArquivo::ArquivoIlegivel m_modeloIlegivel, m_medicosIlegiveis;
    bool m_modeloAlterado = false, m_medicosAlterados = false;
};

extern TFormConfigNovoEditor *FormConfigNovoEditor;
void Exibe_Configuracoes_do_Editor();
