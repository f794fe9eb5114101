/*
 * Builds the report editor's settings window and moves its values between the controls, the loaded
 * settings and the files on disk. construir creates the groups and wires the buttons, and
 * preencher then fills them from the global settings, the physicians' file and the letterhead
 * model. Edits stay in the controls, m_medicos, m_pagina and the embedded model editor until
 * gravarConfiguracoes commits letterhead, physicians and settings in one write. Two flags and two
 * guards for unreadable files link loading to saving: they decide whether a file that failed to
 * load may be replaced. aplicar rereads the settings and passes them on to the main window.
 */
#include "Config_Editor_Novo.h"

#include "Comum/Configuracoes.h"
#include "Comum/JanelaModal.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/EditorDeModelo.h"
#include "Editor/Form_ConfigurarPagina.h"
#include "Editor/Ortografia/DicionarioCustomizado.h"
#include "Editor/WPRichText.h"
#include "GravacaoUnica.h"
#include "ModeloDePagina.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "TextoArquivo.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

TFormConfigNovoEditor *FormConfigNovoEditor = nullptr;

void Exibe_Configuracoes_do_Editor()
{
    Exibe_Janela_Modal(FormConfigNovoEditor);
}

namespace {

using C = Configuracoes::Chave;

// Booleans are kept as text and compared exactly, so a stored "True" or an empty value counts as
// false wherever this window tests against kVerdadeiro.
const QString kVerdadeiro = QStringLiteral("true");
const QString kFalso = QStringLiteral("false");

// The eight page values, in the order the window keeps them.
// clang-format off
const C kChavesDaPagina[8] = {
    C::Margem_Esquerda_Padrao, C::Margem_Direita_Padrao, C::Margem_Inferior_Padrao, C::Margem_Superior_Padrao,
    C::Largura_de_Pagina_Padrao, C::Altura_de_Pagina_Padrao, C::Margem_de_Cabecalho_Padrao, C::Margem_de_Rodape_Padrao,
};
// clang-format on

// Centimetres as the page keys store them: two decimals and a decimal comma.
QString centimetros(int twips)
{
    // QString::number writes a decimal point whatever the system locale, hence the replacement.
    // With 1440 twips to the inch, 1134 twips become "2.00" and then "2,00".
    return QString::number(ModeloDePagina::twipsParaCentimetros(twips), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Turns a stored page value into twips and never lets a bad text stop the page dialog. The stored
// text is tried first, and if reading or converting it raises EVelmora, the default of the same
// key is tried. With "abc" stored, the result is therefore the default measure.
int twips(const QString &cm, C chave)
{
    for (const QString &texto : {cm, Configuracoes::padrao(chave)}) {
        try {
            return ModeloDePagina::centimetrosParaTwips(StrToFloat_Universal(texto));
        } catch (const EVelmora &) {
        }
    }
    // Reached when neither the stored text nor the default could be converted.
    return 0;
}

// Creates a titled box whose layout is a QVBoxLayout, with the explanation, if there is one, as
// its first row. Several callers cast g->layout() to QVBoxLayout with static_cast, which checks
// nothing at run time, so another layout type here would break them.
QGroupBox *grupo(QWidget *pai, const char *nome, const QString &titulo, const QString &explicacao = QString())
{
    auto *g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    auto *coluna = new QVBoxLayout(g);
    if (!explicacao.isEmpty()) {
        auto *texto = new QLabel(explicacao, g);
        texto->setWordWrap(true);
        coluna->addWidget(texto);
    }
    return g;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto, const QString &dica = QString())
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    // In a Qt dialog an auto-default button can be triggered by Enter typed in a line edit.
    // Turning it off keeps Enter in a text field from starting an action such as a reset.
    b->setAutoDefault(false);
    return b;
}

// Adds a label and, below it, its line edit to the given column and returns the edit. The buddy
// link ties the two together for keyboard focus and accessibility tools.
QLineEdit *edicaoComRotulo(QWidget *pai, QVBoxLayout *coluna, const char *nome, const QString &rotulo, const QString &dica)
{
    auto *r = new QLabel(rotulo, pai);
    r->setWordWrap(true);
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setToolTip(dica);
    r->setBuddy(e);
    coluna->addWidget(r);
    coluna->addWidget(e);
    return e;
}

// Holds the function that edits the page values, TFormConfigurarPagina::editar unless
// definirEdicaoDePagina replaced it. The static is created on first use and returned by reference,
// so a replacement is shared by all instances of the window.
TFormConfigNovoEditor::EdicaoDePagina &editorDePagina()
{
    static TFormConfigNovoEditor::EdicaoDePagina f = &TFormConfigurarPagina::editar;
    return f;
}

} // namespace

TFormConfigNovoEditor::TFormConfigNovoEditor(QWidget *parent)
    : TJanelaDeConfiguracoesDoPrograma(QStringLiteral("TFormConfigNovoEditor"), QStringLiteral("Velmora - Configurações do Editor de Laudos"),
                                       QStringLiteral("Configurações do Editor de Laudos"), QSize(1009, 656), parent)
{
    // The page measures have no control in this window, so m_pagina is where they live between
    // loading, the page dialog and saving. The defaults give it usable texts until preencher puts
    // the current settings in.
    for (int i = 0; i < 8; ++i)
        m_pagina[size_t(i)] = Configuracoes::padrao(kChavesDaPagina[i]);
    construir();
}

// Builds the groups first and connects afterwards, because the connections use button pointers
// that the three construir helpers assign. The letterhead group fills the left column over three
// rows. Filing, signature and a last row with page setup beside backup share the right column.
void TFormConfigNovoEditor::construir()
{
    QWidget *pai = conteudo();
    auto *grade = new QGridLayout(pai);
    grade->addWidget(construirModelo(pai), 0, 0, 3, 1);
    grade->addWidget(construirArquivamento(pai), 0, 1);
    grade->addWidget(construirAssinatura(pai), 1, 1);

    auto *pagina =
        grupo(pai, "gbConfiguracaoDePagina", QStringLiteral("Configuração de página"),
              QStringLiteral("Clique no botão abaixo para definir os valores padrão para as margens e tamanho de papel de todos os laudos."));
    btConfiguracaoDePaginaPadrao = botao(pagina, "btConfiguracaoDePaginaPadrao", QStringLiteral("Definir papel e margens"));
    pagina->layout()->addWidget(btConfiguracaoDePaginaPadrao);
    auto *backup = grupo(pai, "gbBackupAutomatico", QStringLiteral("Backup automático dos laudos"),
                         QStringLiteral("O Velmora armazena automaticamente cópias de todos os laudos salvos dos últimos 30 dias de uso. "
                                        "Clique no botão abaixo para acessar o conteúdo desta pasta."));
    btnAbrirPastaDeBackup = botao(backup, "btnAbrirPastaDeBackup", QStringLiteral("Abrir a pasta de backup"));
    backup->layout()->addWidget(btnAbrirPastaDeBackup);
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(pagina);
    baixo->addWidget(backup);
    grade->addLayout(baixo, 2, 1);
    // Spare width is shared 3 to 2 in favour of the letterhead editor, and spare height goes to
    // the bottom row.
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 2);
    grade->setRowStretch(2, 1);

    btnResetarConfiguracoes = adicionarBotao(QStringLiteral("btnResetarConfiguracoes"), QStringLiteral("Resetar configurações"),
                                             QStringLiteral("Limpa as configurações e remarca as opções padrão"));
    btnResetarDicionarioCustomizado =
        adicionarBotao(QStringLiteral("btnResetarDicionarioCustomizado"), QStringLiteral("Resetar dicionário customizado"),
                       QStringLiteral("Limpa o dicionário de palavras adicionadas pelo usuário"));
    separarBotoes();
    btnGravarConfiguracoes = adicionarBotao(QStringLiteral("btnGravarConfiguracoes"), QStringLiteral("Gravar configurações"),
                                            QStringLiteral("Salva as configurações atuais"));

    // Connects a button to a member function of this window and runs the call through
    // Executa_Protegido, so these handlers share one outer guard. It takes member functions
    // without arguments. The static backup handler, the base class's Gravar and the calls into the
    // embedded editor are therefore connected separately.
    const auto ligar = [this](QPushButton *b, void (TFormConfigNovoEditor::*metodo)()) {
        connect(b, &QPushButton::clicked, this, [this, metodo] { Executa_Protegido([this, metodo] { (this->*metodo)(); }); });
    };
    ligar(btnResetarConfiguracoes, &TFormConfigNovoEditor::btnResetarConfiguracoesClick);
    ligar(btnResetarDicionarioCustomizado, &TFormConfigNovoEditor::btnResetarDicionarioCustomizadoClick);
    connect(btnGravarConfiguracoes, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { Gravar(); }); });
    ligar(btConfiguracaoDePaginaPadrao, &TFormConfigNovoEditor::WPAPageSetupExecute);
    connect(btnAbrirPastaDeBackup, &QPushButton::clicked, this, [] { Executa_Protegido(&TFormConfigNovoEditor::btnAbrirPastaDeBackupClick); });
    ligar(btnEscolherPastaDeGravacaoDeLaudos, &TFormConfigNovoEditor::btnEscolherPastaDeGravacaoDeLaudosClick);
    ligar(btnCriarCabecalho, &TFormConfigNovoEditor::btnCriarCabecalhoClick);
    ligar(btnCriarRodape, &TFormConfigNovoEditor::btnCriarRodapeClick);
    connect(btnGerenciarCabecalhoERodape, &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { WPRichTextConfigEditor->editor->editarCabecalhoERodape(); }); });
    connect(btnExcluirCabecalhoERodape, &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { WPRichTextConfigEditor->excluirCabecalhoERodape(); }); });
    connect(btnCarregarModelo, &QPushButton::clicked, WPRichTextConfigEditor, &TEditorDeModelo::ActionAbrirExecute);
    connect(btnSalvarModelo, &QPushButton::clicked, WPRichTextConfigEditor, &TEditorDeModelo::WPASaveAs1Execute);
    ligar(btnAssinaturaInserir, &TFormConfigNovoEditor::btnAssinaturaInserirClick);
    ligar(btnAssinaturaGravar, &TFormConfigNovoEditor::btnAssinaturaGravarClick);
    ligar(btnAssinaturaExcluir, &TFormConfigNovoEditor::btnAssinaturaExcluirClick);
    // The row is worked out before the handler runs, since lbMedicosClick rebuilds the list
    // through mostrarMedicos, and clearing a QListWidget deletes its items. The item pointer must
    // not be used after that call.
    connect(lbMedicos, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { lbMedicosClick(lbMedicos->row(item)); });
    // No toggled signal has fired yet, so the enabled state of both groups is set by hand to match
    // the initial check marks.
    habilitarModelo();
    habilitarAssinatura();
}

// Creates the letterhead group: the box that switches the model on, the embedded editor and the
// buttons that act on it. The buttons are only created here; construir connects them once this
// method has returned.
QWidget *TFormConfigNovoEditor::construirModelo(QWidget *pai)
{
    auto *g = grupo(pai, "gbModeloDeLaudo", QString());
    auto *coluna = static_cast<QVBoxLayout *>(g->layout());
    chbInserirCabecalhosNosLaudos = new QCheckBox(QStringLiteral("Usar um modelo de layout para os laudos"), g);
    chbInserirCabecalhosNosLaudos->setObjectName(QStringLiteral("chbInserirCabecalhosNosLaudos"));
    chbInserirCabecalhosNosLaudos->setToolTip(QStringLiteral("Marque esta caixa para criar os seus laudos com base em layouts "
                                                             "pré-definidos de cabeçalho, rodapé e texto de introdução."));
    QFont negrito = chbInserirCabecalhosNosLaudos->font();
    negrito.setBold(true);
    chbInserirCabecalhosNosLaudos->setFont(negrito);
    coluna->addWidget(chbInserirCabecalhosNosLaudos);
    acompanhar(chbInserirCabecalhosNosLaudos);
    // habilitarModelo touches the editor and buttons created further down, so nothing may toggle
    // this box until they exist. toggled also fires for setChecked in code when the state changes,
    // which keeps the group in step during a reset.
    connect(chbInserirCabecalhosNosLaudos, &QCheckBox::toggled, this, [this] { habilitarModelo(); });

    WPRichTextConfigEditor = new TEditorDeModelo(g);
    WPRichTextConfigEditor->setObjectName(QStringLiteral("WPRichTextConfigEditor"));
    WPRichTextConfigEditor->setToolTip(QStringLiteral("Use esta janela para criar os seus laudos com base em layouts pré-definidos "
                                                      "de cabeçalho, rodapé e texto de introdução."));
    WPRichTextConfigEditor->setMinimumHeight(400);
    coluna->addWidget(WPRichTextConfigEditor, 1);
    // Changes reported while the window is loading do not set m_modeloAlterado. The flag must mean
    // an edit made after loading, because gravarConfiguracoes takes it as permission to replace a
    // letterhead file that could not be read.
    connect(WPRichTextConfigEditor, &TEditorDeModelo::alterado, this, [this] {
        if (!carregando())
            m_modeloAlterado = true;
        marcarAlterado();
    });

    auto *botoes = new QGridLayout;
    btnCriarCabecalho = botao(g, "btnCriarCabecalho", QStringLiteral("Criar cabeçalho"), QStringLiteral("Criar um cabeçalho"));
    btnCriarRodape = botao(g, "btnCriarRodape", QStringLiteral("Criar rodapé"), QStringLiteral("Criar um rodapé"));
    btnGerenciarCabecalhoERodape = botao(g, "btnGerenciarCabecalhoERodape", QStringLiteral("Gerenciar cabeçalho e rodapé"),
                                         QStringLiteral("Alterar propriedades do cabeçalho e rodapé"));
    btnExcluirCabecalhoERodape =
        botao(g, "btnExcluirCabecalhoERodape", QStringLiteral("Excluir cabeçalho e rodapé"), QStringLiteral("Excluir o cabeçalho e o rodapé"));
    btnCarregarModelo = botao(g, "btnCarregarModelo", QStringLiteral("Abrir modelo..."), QStringLiteral("Abrir"));
    btnSalvarModelo = botao(g, "btnSalvarModelo", QStringLiteral("Salvar modelo como..."), QStringLiteral("Salvar como"));
    botoes->addWidget(btnCriarCabecalho, 0, 0);
    botoes->addWidget(btnCriarRodape, 0, 1);
    botoes->addWidget(btnGerenciarCabecalhoERodape, 0, 2);
    botoes->addWidget(btnExcluirCabecalhoERodape, 1, 0);
    botoes->addWidget(btnCarregarModelo, 1, 1);
    botoes->addWidget(btnSalvarModelo, 1, 2);
    coluna->addLayout(botoes);

    auto *dica =
        new QLabel(QStringLiteral("Use esta janela à esquerda para criar, carregar, salvar e modificar modelos de layout de laudos.\n\n"
                                  "Você pode usar modelos diferentes para cada clínica onde você trabalha, carregando-os quando necessário."),
                   g);
    dica->setObjectName(QStringLiteral("lblDicaSobreModelos"));
    dica->setWordWrap(true);
    auto *gbDica = new QGroupBox(QStringLiteral("Dica sobre modelos"), g);
    gbDica->setObjectName(QStringLiteral("gbDicaSobreModelos"));
    (new QVBoxLayout(gbDica))->addWidget(dica);
    coluna->addWidget(gbDica);
    return g;
}

// Creates the filing group: file name format, identifier, default folder, folder organisation and
// file type. The radio sets are kept as members so that preencher and the reset can select a
// choice by its stored text and gravarConfiguracoes can read it back.
QWidget *TFormConfigNovoEditor::construirArquivamento(QWidget *pai)
{
    auto *g = grupo(pai, "gbArquivamentoDosLaudos", QStringLiteral("Arquivamento dos laudos"));
    auto *coluna = static_cast<QVBoxLayout *>(g->layout());

    auto *nome = grupo(g, "gbFormatoDoNome", QStringLiteral("Formato padrão do nome do arquivo"),
                       QStringLiteral("Use esta seção para definir que formato o editor de texto deve utilizar para dar nome aos arquivos "
                                      "ao clicar no botão \"Gravar\"."));
    // The last text of each row, such as "data_titulo", is what the settings hold for that choice,
    // while the middle one is just the caption. Captions can be reworded freely, but changing a
    // stored text would leave existing settings without a matching button.
    m_formatoDoNome = opcoes(nome, nome->layout(),
                             {{"rbFormato_Data_Titulo", "Data e Hora > Título do Exame", "data_titulo"},
                              {"rbFormato_Titulo_Data", "Título do Exame > Data e Hora", "titulo_data"},
                              {"rbFormato_Data", "Data e Hora", "data"}},
                             0);
    coluna->addWidget(nome);

    auto *identificador = grupo(g, "gbSolicitarIdentificador", QStringLiteral("Solicitar um identificador ao salvar?"),
                                QStringLiteral("Se você quiser, o Velmora pode solicitar um identificador (ex: CPF, número de ficha, nome do "
                                               "paciente) todas as vezes em que for gravar um laudo no disco."));
    m_identificador = opcoes(identificador, identificador->layout(),
                             {{"rbIdentificadorNao", "Não", "nao"},
                              {"rbIdentificadorSimNoComeco", "Sim, e colocá-lo no começo do nome do arquivo", "sim_no_comeco"},
                              {"rbIdentificadorSimNoFinal", "Sim, e colocá-lo no final do nome do arquivo", "sim_no_final"}},
                             2);
    coluna->addWidget(identificador);

    auto *local = grupo(g, "gbLocalPadrao", QStringLiteral("Local padrão para salvar os laudos"));
    auto *colLocal = static_cast<QVBoxLayout *>(local->layout());
    edtPastaDefaultParaGravacaoDeLaudos =
        edicaoComRotulo(local, colLocal, "edtPastaDefaultParaGravacaoDeLaudos",
                        QStringLiteral("Informe a localização padrão onde o Velmora deverá gravar os laudos. "), QString());
    acompanhar(edtPastaDefaultParaGravacaoDeLaudos);
    btnEscolherPastaDeGravacaoDeLaudos = botao(local, "btnEscolherPastaDeGravacaoDeLaudos", QStringLiteral("Escolher uma pasta..."));
    colLocal->addWidget(btnEscolherPastaDeGravacaoDeLaudos, 0, Qt::AlignLeft);
    coluna->addWidget(local);

    auto *organizacao = grupo(g, "gbOrganizacaoDePastas", QStringLiteral("Organização automática de pastas"),
                              QStringLiteral("O Velmora pode organizar automaticamente os laudos que forem gravados colocando-os em pastas "
                                             "organizadas hierarquicamente por ano, mês e dia, conforme sua escolha abaixo:"));
    m_organizacao = opcoes(organizacao, organizacao->layout(),
                           {{"rbNaoOrganizarPastas", "Não organizar em pastas", "0"},
                            {"rbOrganizarPastasPorAnoEMes", "Organizar por ANO > MÊS", "1"},
                            {"rbOrganizarPastasPorAnoMesEDia", "Organizar por ANO > MÊS > DIA", "2"}},
                           1);
    coluna->addWidget(organizacao);

    auto *formato = grupo(g, "gbFormatoDeArquivo", QStringLiteral("Formato de arquivo"),
                          QStringLiteral("Escolha o formato de arquivo padrão para salvar os laudos em disco:"));
    // Here the stored text and the caption differ in order: the choice shown as "DOCX + PDF" is
    // stored as "pdf_e_docx". The stored form is the one to keep stable.
    m_formatoDoArquivo = opcoes(formato, formato->layout(),
                                {{"rbSalvarEmRTF", "RTF", "rtf"},
                                 {"rbSalvarEmPDF", "PDF", "pdf"},
                                 {"rbSalvarEmDOCX", "DOCX (Word)", "docx"},
                                 {"rbSalvarEmDOCXePDF", "DOCX + PDF", "pdf_e_docx"},
                                 {"rbSalvarEmRTFePDF", "RTF + PDF", "pdf_e_rtf"}},
                                0);
    const QString umSo = QStringLiteral("Grava um só arquivo, em formato compatível com Wordpad e Word");
    const QString dois = QStringLiteral("Grava dois arquivos, um em cada formato");
    const QString dicas[] = {umSo, dois, umSo, umSo, dois};
    for (int i = 0; i < 5; ++i)
        m_formatoDoArquivo->opcoes.at(i).first->setToolTip(dicas[i]);
    coluna->addWidget(formato);
    return g;
}

// Creates the signature group: whether to include a signature, the phrase before the name, the
// list of physicians and the field for editing one name. The list starts empty and is filled by
// mostrarMedicos from m_medicos.
QWidget *TFormConfigNovoEditor::construirAssinatura(QWidget *pai)
{
    auto *g = grupo(pai, "gbAssinaturaNoRodape", QStringLiteral("Assinatura no rodapé"));
    auto *coluna = static_cast<QVBoxLayout *>(g->layout());
    TOpcoesDeConfiguracao *incluir = opcoes(
        g, coluna, {{"rbAssinaturaNaoIncluir", "não incluir assinatura (padrão)", "false"}, {"rbAssinaturaIncluir", "incluir assinatura", "true"}}, 0,
        true);
    // The two buttons are picked by position, so the "false" row must stay first and the "true"
    // row second in the list above. Swapping the rows would reverse what preencher shows and what
    // gravarConfiguracoes stores.
    rbAssinaturaNaoIncluir = incluir->opcoes.at(0).first;
    rbAssinaturaIncluir = incluir->opcoes.at(1).first;
    rbAssinaturaIncluir->setToolTip(QStringLiteral("Ative essa opção para que o nome de um médico apareça no final de todos os laudos."));
    // Listening to one button is enough: the two exclude each other, so this one toggles both when
    // the signature is switched on and when it is switched off.
    connect(rbAssinaturaIncluir, &QRadioButton::toggled, this, [this] { habilitarAssinatura(); });
    edtFraseAssinatura = edicaoComRotulo(g, coluna, "edtFraseAssinatura", QStringLiteral("Frase padrão (pode ser deixada em branco)"),
                                         QStringLiteral("Defina aqui as palavras que irão preceder o nome do médico"));
    edtFraseAssinatura->setText(QStringLiteral("Médico responsável:"));
    acompanhar(edtFraseAssinatura);
    lbMedicos = new QListWidget(g);
    lbMedicos->setObjectName(QStringLiteral("lbMedicos"));
    lbMedicos->setToolTip(QStringLiteral("Lista de médicos cadastrados. \nO nome do médico selecionado (em azul) aparecerá no final de "
                                         "todos os laudos automaticamente."));
    lbMedicos->setMinimumHeight(90);
    coluna->addWidget(lbMedicos);
    // A working field: its text enters m_medicos through the insert and save buttons below the
    // list, and gravarConfiguracoes does not read it. That is why, unlike the phrase, it is not
    // passed to acompanhar.
    edtMedicoSelecionado = edicaoComRotulo(g, coluna, "edtMedicoSelecionado", QStringLiteral("Médico (Ex: Dr. Fulano de Tal, CRM 5.555)"),
                                           QStringLiteral("Nome do médico selecionado"));
    auto *linha = new QHBoxLayout;
    btnAssinaturaInserir = botao(g, "btnAssinaturaInserir", QStringLiteral("Inserir novo"));
    btnAssinaturaExcluir = botao(g, "btnAssinaturaExcluir", QStringLiteral("Excluir selecionado"));
    btnAssinaturaGravar = botao(g, "btnAssinaturaGravar", QStringLiteral("Gravar"));
    linha->addWidget(btnAssinaturaInserir);
    linha->addWidget(btnAssinaturaExcluir);
    linha->addWidget(btnAssinaturaGravar);
    coluna->addLayout(linha);

    auto *dica = new QGroupBox(QStringLiteral("Dica sobre assinaturas"), g);
    dica->setObjectName(QStringLiteral("gbDicaSobreAssinaturas"));
    auto *texto = new QLabel(QStringLiteral("Use esta seção para armazenar uma lista dos médicos que irão assinar os laudos.\n\n"
                                            "Quando esse recurso está ativado, o nome do médico selecionado é inserido automaticamente no "
                                            "final de todos os laudos."),
                             dica);
    texto->setWordWrap(true);
    (new QVBoxLayout(dica))->addWidget(texto);
    coluna->addWidget(dica);
    return g;
}

// Brings the letterhead group in line with its check box: enabled state, toolbars and background
// colours. The model stays loaded while the group is disabled, and gravarConfiguracoes can still
// write it.
void TFormConfigNovoEditor::habilitarModelo()
{
    const bool usar = chbInserirCabecalhosNosLaudos->isChecked();
    // The list type is spelled out because the widgets have different pointer types, from which a
    // plain braced list could not be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{btnCarregarModelo, btnSalvarModelo, btnCriarCabecalho, btnCriarRodape,
                                                       btnExcluirCabecalhoERodape, btnGerenciarCabecalhoERodape, WPRichTextConfigEditor})
        w->setEnabled(usar);
    WPRichTextConfigEditor->ActionToolBarWPT->setVisible(usar);
    WPRichTextConfigEditor->pnlFontes->setVisible(usar);
    // Teal to sky blue while the model is in use, grey to silver while it is not.
    if (usar)
        WPRichTextConfigEditor->WPRichText->definirFundo(QColor(0, 128, 128), QColor(166, 202, 240));
    else
        WPRichTextConfigEditor->WPRichText->definirFundo(QColor(128, 128, 128), QColor(192, 192, 192));
    // Focus moves to the editor when the model is switched on in the open window, but not during
    // loading, where it would pull the focus away from wherever the window starts.
    if (usar && !carregando())
        WPRichTextConfigEditor->WPRichText->setFocus();
}

// Enables the signature controls while "incluir assinatura" is chosen. Disabling them leaves the
// phrase, list and selection as they are, so they are still saved and return when the option is
// switched on again.
void TFormConfigNovoEditor::habilitarAssinatura()
{
    const bool incluir = rbAssinaturaIncluir->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{edtFraseAssinatura, edtMedicoSelecionado, btnAssinaturaGravar, btnAssinaturaInserir,
                                                       btnAssinaturaExcluir, lbMedicos})
        w->setEnabled(incluir);
}

// ---- Physicians ------------------------------------------------------------------------------------

void TFormConfigNovoEditor::mostrarMedicos()
{
    // Clearing, filling and selecting would otherwise emit list signals for changes that no user
    // made. The block ends with the method.
    const QSignalBlocker bloqueio(lbMedicos);
    lbMedicos->clear();
    lbMedicos->addItems(m_medicos.medicos());
    // A selection of -1 leaves the list with no current row.
    lbMedicos->setCurrentRow(m_medicos.selecionado());
    // With no physician selected the name field is left alone, so text already typed there
    // survives a rebuild of the list.
    if (m_medicos.selecionado() >= 0)
        edtMedicoSelecionado->setText(m_medicos.textoSelecionado());
}

// Makes the clicked physician the selected one and copies the name into the edit field.
// m_medicosAlterados stays as it was: the selection is saved as an index among the settings, and
// the physicians' file holds just the list.
void TFormConfigNovoEditor::lbMedicosClick(int linha)
{
    m_medicos.selecionar(linha);
    mostrarMedicos();
    marcarAlterado();
}

// Adds the typed name to the list in memory; the file is written by gravarConfiguracoes. Setting
// m_medicosAlterados also lets that save replace a physicians' file that could not be read.
void TFormConfigNovoEditor::btnAssinaturaInserirClick()
{
    m_medicos.inserir(edtMedicoSelecionado->text());
    mostrarMedicos();
    m_medicosAlterados = true;
    marcarAlterado();
}

// Despite its caption "Gravar", this button replaces the selected name in memory only. The change
// reaches the disk with the window's own save, as it does for inserting and deleting.
void TFormConfigNovoEditor::btnAssinaturaGravarClick()
{
    m_medicos.substituirSelecionado(edtMedicoSelecionado->text());
    mostrarMedicos();
    m_medicosAlterados = true;
    marcarAlterado();
}

// Removes the selected physician from the list in memory and redraws it. If no selection remains
// afterwards, mostrarMedicos leaves the removed name in the edit field.
void TFormConfigNovoEditor::btnAssinaturaExcluirClick()
{
    m_medicos.excluirSelecionado();
    mostrarMedicos();
    m_medicosAlterados = true;
    marcarAlterado();
}

// ---- Show, reset, save -----------------------------------------------------------------------------

void TFormConfigNovoEditor::preencher()
{
    m_modeloIlegivel.concluir();
    m_medicosIlegiveis.concluir();
    m_modeloAlterado = m_medicosAlterados = false;
    QStringList medicos;
    QString erro;
    if (!TListaDeMedicos::ler(&medicos, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        m_medicosIlegiveis.anotar(TListaDeMedicos::caminho(), erro);
        // The warning depends on the guard's answer after the failure has been noted, and
        // gravarConfiguracoes asks the same question. The user is thus warned in the case where
        // saving will leave the file alone.
        if (m_medicosIlegiveis.protegido())
            Dialogos::Aviso(m_medicosIlegiveis.aviso(QStringLiteral("lista de médicos")));
    }
    m_medicos = TListaDeMedicos(medicos);
    // The stored index refers to a row of the list, so the list has to be in place before the
    // selection is restored.
    m_medicos.selecionarGuardado(MedicoSelecionadoIndex);
    mostrarMedicos();

    edtPastaDefaultParaGravacaoDeLaudos->setText(PastaDefaultParaGravacaoDeLaudos);
    m_formatoDoNome->mostrar(FormatoNomeDoArquivoDeLaudo);
    m_identificador->mostrar(SolicitarIdentificador);
    rbAssinaturaIncluir->setChecked(AssinaturaIncluir == kVerdadeiro);
    // Both buttons are set because Qt ignores an attempt to uncheck the checked button of an
    // exclusive set. If the signature was on and the setting says otherwise, it is this second
    // line that switches it off.
    rbAssinaturaNaoIncluir->setChecked(AssinaturaIncluir != kVerdadeiro);
    chbInserirCabecalhosNosLaudos->setChecked(InserirCabecalhosNosLaudos == kVerdadeiro);
    m_formatoDoArquivo->mostrar(FormatoDeArquivoDosLaudos);
    m_organizacao->mostrar(OrganizacaoDePastas);
    edtFraseAssinatura->setText(FraseAssinatura);
    // The texts come from the global variables behind the keys, not from a fresh read of the file.
    // They are copied unchanged, so a value the user never edits in the page dialog is saved back
    // exactly as it was.
    for (int i = 0; i < 8; ++i)
        m_pagina[size_t(i)] = *Configuracoes::item(kChavesDaPagina[i]).global;

    WPRichTextConfigEditor->definirPastaInicial(PastaDefaultParaGravacaoDeLaudos);
    if (!WPRichTextConfigEditor->carregarModeloOuExemplo(&erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        m_modeloIlegivel.anotar(TEditorDeModelo::caminhoDoModelo(), erro);
        if (m_modeloIlegivel.protegido())
            Dialogos::Aviso(m_modeloIlegivel.aviso(QStringLiteral("cabeçalho dos laudos")));
    }
    WPRichTextConfigEditor->WPRichText->irParaOInicio();
    // Called explicitly because toggled is silent when the loaded value equals the state the box
    // already had. The same holds for the signature group below.
    habilitarModelo();
    habilitarAssinatura();
}

// Loads the example letterhead into the editor without writing the model file, which changes at
// the next save. A failure is shown to the user and the calling reset carries on with the
// remaining defaults.
void TFormConfigNovoEditor::Recria_Cabecalho_Exemplo_do_Editor_de_Laudos()
{
    QString erro;
    if (!WPRichTextConfigEditor->carregar(TEditorDeModelo::caminhoDoExemplo(), &erro))
        Dialogos::Aviso(QStringLiteral("Erro ao resetar o cabeçalho padrão: \r\n") + erro);
}

// Puts the defaults into the controls and marks the window as changed; the settings on disk stay
// as they are until the user saves. The list of physicians, its selection and the custom
// dictionary are not part of this reset.
void TFormConfigNovoEditor::btnResetarConfiguracoesClick()
{
    m_formatoDoNome->mostrar(Configuracoes::padrao(C::FormatoNomeDoArquivoDeLaudo));
    m_identificador->mostrar(Configuracoes::padrao(C::SolicitarIdentificador));
    m_organizacao->mostrar(Configuracoes::padrao(C::OrganizacaoDePastas));
    m_formatoDoArquivo->mostrar(Configuracoes::padrao(C::FormatoDeArquivoDosLaudos));
    edtPastaDefaultParaGravacaoDeLaudos->setText(Configuracoes::padrao(C::PastaDefaultParaGravacaoDeLaudos));
    // Independent mode uses the letterhead by default, parallel mode does not.
    chbInserirCabecalhosNosLaudos->setChecked(VelmoraEmModoParalelo != kVerdadeiro);
    // Runs after the check box is set and regardless of its state, so parallel mode also gets the
    // example model, though not in use.
    Recria_Cabecalho_Exemplo_do_Editor_de_Laudos();
    // Checking this button unchecks its partner, whose toggled signal then disables the signature
    // controls.
    rbAssinaturaNaoIncluir->setChecked(true);
    edtFraseAssinatura->setText(Configuracoes::padrao(C::FraseAssinatura));
    for (int i = 0; i < 8; ++i)
        m_pagina[size_t(i)] = Configuracoes::padrao(kChavesDaPagina[i]);
    marcarAlterado();
}

// Replaces the page editing function for the whole program; an empty function restores the real
// dialog. A replacement stays in force after the window closes, so whoever sets one has to reset
// it.
void TFormConfigNovoEditor::definirEdicaoDePagina(EdicaoDePagina edicao)
{
    editorDePagina() = edicao ? std::move(edicao) : EdicaoDePagina(&TFormConfigurarPagina::editar);
}

// Converts the page texts to twips, lets the page dialog edit them and stores them back as
// centimetres. medidas points into p in the same order as kChavesDaPagina, so one index serves
// text, key and measure in both loops. Changing the order of one array without the other would
// swap measures silently.
void TFormConfigNovoEditor::WPAPageSetupExecute()
{
    ModeloDePagina p;
    // clang-format off
    int *medidas[8] = {&p.margemEsquerda, &p.margemDireita, &p.margemInferior, &p.margemSuperior,
                       &p.largura,        &p.altura,        &p.distanciaCabecalho, &p.distanciaRodape};
    // clang-format on
    for (int i = 0; i < 8; ++i)
        *medidas[i] = twips(m_pagina[size_t(i)], kChavesDaPagina[i]);
    // On cancel m_pagina has not been touched, so the old texts remain, including one that had to
    // be replaced by its default for display.
    if (!editorDePagina()(p, this))
        return;
    // All eight texts are rewritten, also those the user left alone, so "2,5" becomes "2,50".
    // Whole twips are fine enough for this: one is about 0.0018 cm, less than half of the last
    // decimal kept, so repeated passes through the dialog do not make a value drift.
    for (int i = 0; i < 8; ++i)
        m_pagina[size_t(i)] = centimetros(*medidas[i]);
    marcarAlterado();
}

void TFormConfigNovoEditor::btnEscolherPastaDeGravacaoDeLaudosClick()
{
    edtPastaDefaultParaGravacaoDeLaudos->setText(BrowseDialog(QStringLiteral("Selecione a pasta onde os laudos devem ser gravados")));
}

void TFormConfigNovoEditor::btnCriarCabecalhoClick()
{
    // The question is about the dividing line alone. A header is inserted for either answer, and
    // Yes is the preselected one.
    WPRichTextConfigEditor->Insere_Cabecalho(
        Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Com linha divisória?"), QStringLiteral("Confirmação"), BotaoPadrao::Sim) == ID_SIM);
}

void TFormConfigNovoEditor::btnCriarRodapeClick()
{
    // As with the header, the footer is inserted whatever the answer, which decides just the page
    // numbering.
    WPRichTextConfigEditor->Insere_Rodape(
        Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Com numeração automática de página?"), QStringLiteral("Confirmação"), BotaoPadrao::Sim)
        == ID_SIM);
}

// Acts on the dictionary at once, independently of the window's save button, so closing without
// saving does not bring the words back. For that reason No is the preselected answer, and the
// window is not marked as changed.
void TFormConfigNovoEditor::btnResetarDicionarioCustomizadoClick()
{
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Tem certeza que deseja esvaziar todo o conteúdo do dicionário de palavras customizadas?"),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Nao)
        != ID_SIM)
        return;
    QString erro;
    if (DicionarioCustomizado::Reseta_Dicionario_Customizado(&erro)) {
        Dialogos::Informacao(QStringLiteral("O dicionário customizado foi resetado para suas configurações iniciais."));
    } else {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Dialogos::Erro(QStringLiteral("Não foi possível esvaziar o dicionário customizado:\r\n") + erro);
    }
}

// Uses nothing of this window and is static, which lets construir pass its address directly to
// Executa_Protegido.
void TFormConfigNovoEditor::btnAbrirPastaDeBackupClick()
{
    TDocumentosDoEditor::Exibircontedodapastadebackup3Click();
}

// Settles the folder, collects the values, then queues the letterhead, the physicians and the
// settings for one common write. It returns false when a step of that write fails, after both
// guards have put back what they moved aside. A folder that is not created is no such failure.
bool TFormConfigNovoEditor::gravarConfiguracoes(QString *erro)
{
    // The default folder: an empty text clears it, a missing folder may be created (one level).
    QString pasta = edtPastaDefaultParaGravacaoDeLaudos->text();
    // A path that exists but is an ordinary file also counts as missing here, because isDir is
    // true for folders alone.
    if (!pasta.isEmpty() && !QFileInfo(pasta).isDir()) {
        const bool criar = Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("A pasta \"") + pasta + QStringLiteral("\" não existe.\r\nDeseja criá-la?"),
                                                         QStringLiteral("Confirmação"), BotaoPadrao::Nao)
            == ID_SIM;
        // One level, made from the folder above it held open, readable by the group only.
        const bool criada = criar
            && TextoArquivo::PastaAberta::abrir(QFileInfo(pasta).absolutePath())
                   .criarSubpasta(QFileInfo(pasta).fileName(), TextoArquivo::AcessoDoGrupo::Laudos)
                   .aberta();
        // If the user declines or the folder cannot be made, the previously configured folder is
        // stored and the save continues with the other values.
        if (!criada)
            pasta = PastaDefaultParaGravacaoDeLaudos;
    }

    // ExibirPreviaDeImpressao has no control in this window and is written back with its current
    // value. The other entries come from the controls, apart from the folder settled above.
    QList<std::pair<C, QString>> valores = {
        {C::InserirCabecalhosNosLaudos, chbInserirCabecalhosNosLaudos->isChecked() ? kVerdadeiro : kFalso},
        {C::FormatoNomeDoArquivoDeLaudo, m_formatoDoNome->valor()},
        {C::SolicitarIdentificador, m_identificador->valor()},
        {C::ExibirPreviaDeImpressao, ExibirPreviaDeImpressao},
        {C::OrganizacaoDePastas, m_organizacao->valor()},
        {C::PastaDefaultParaGravacaoDeLaudos, pasta},
    };
    for (int i = 0; i < 8; ++i)
        valores.append({kChavesDaPagina[i], m_pagina[size_t(i)]});
    valores.append({C::FormatoDeArquivoDosLaudos, m_formatoDoArquivo->valor()});
    valores.append({C::AssinaturaIncluir, rbAssinaturaIncluir->isChecked() ? kVerdadeiro : kFalso});
    // A file that could not be read is written only when the physician changed that part.
    const bool gravarModelo = !m_modeloIlegivel.protegido() || m_modeloAlterado;
    // A list that was read normally is always written. One marked unreadable is written if names
    // were inserted, replaced or deleted, and otherwise left as it is.
    const bool gravarMedicos = !m_medicosIlegiveis.protegido() || m_medicosAlterados;
    // The index is meaningful only together with the list it points into. When the unreadable file
    // is kept, the old index is kept too, instead of one taken from the list shown in its place.
    valores.append({C::MedicoSelecionadoIndex, gravarMedicos ? QString::number(m_medicos.selecionado()) : MedicoSelecionadoIndex});
    valores.append({C::FraseAssinatura, edtFraseAssinatura->text()});

    // The letterhead (also while it is not in use), the physicians and the settings: one journaled
    // write, all or none, also across a kill. An unreadable file that is replaced is moved aside
    // first, and put back when the write fails.
    const auto desfazer = [this] {
        // Both guards are called whichever step failed: a problem with the physicians must also
        // undo the move of the letterhead made before it. The result is false, so that a failing
        // step can simply return this call.
        m_modeloIlegivel.devolver();
        m_medicosIlegiveis.devolver();
        return false;
    };
    // Collects the files to be written; the acrescentar calls below queue contents, and executar
    // near the end performs the write.
    TextoArquivo::GravacaoUnica gravacao(Descobre_Pasta_de_Configuracoes());
    if (!gravarModelo) {
        Alimenta_Log(QStringLiteral("O modelo de laudo ilegível não foi alterado e continua como está: ") + m_modeloIlegivel.caminho());
    } else {
        Alimenta_Log(QStringLiteral("Gravando o modelo de laudo ") + TEditorDeModelo::caminhoDoModelo());
        // The order matters: afastar moves an unreadable file away first, and afastado() then
        // tells the queued write where it went. If the move fails, the || skips acrescentar and
        // nothing is queued for this file.
        if (!m_modeloIlegivel.afastar(erro)
            || !gravacao.acrescentar(TEditorDeModelo::caminhoDoModelo(), WPRichTextConfigEditor->rtf(), erro, m_modeloIlegivel.afastado(),
                                     TextoArquivo::Limite::kRtf))
            return desfazer();
    }
    if (!gravarMedicos) {
        Alimenta_Log(QStringLiteral("A lista de médicos ilegível não foi alterada e continua como está: ") + m_medicosIlegiveis.caminho());
    } else {
        Alimenta_Log(QStringLiteral("Gravando a lista de médicos ") + TListaDeMedicos::caminho());
        // Same sequence as for the letterhead, with the size limit for plain text instead of the
        // one for RTF.
        if (!m_medicosIlegiveis.afastar(erro)
            || !gravacao.acrescentar(TListaDeMedicos::caminho(), TListaDeMedicos::bytes(m_medicos.medicos()), erro, m_medicosIlegiveis.afastado(),
                                     TextoArquivo::Limite::kTexto))
            return desfazer();
    }
    Alimenta_Log(QStringLiteral("Gravando as configurações do editor de laudos"));
    Configuracoes::GravacaoDeChaves registro;
    // The settings join the same write as the two files. If they cannot be prepared, executar is
    // not called, so the queued letterhead and physicians are not written either.
    if (!Configuracoes::prepararGravacao(gravacao, valores, erro, &registro) || !gravacao.executar(erro))
        return desfazer();
    // From here on the write has succeeded. registro was filled by prepararGravacao, and its
    // follow-up must not run for settings that never reached the disk.
    registro.aposGravar();
    // A guard is closed only for a file that was really written. An unreadable file left in place
    // keeps its mark, so a second save in the same window still spares it.
    if (gravarModelo)
        m_modeloIlegivel.concluir();
    if (gravarMedicos)
        m_medicosIlegiveis.concluir();
    return true;
}

// Rereads the settings from the INI file before the main window is asked to refresh itself and
// apply the page defaults. Keep the read first, so that those steps work with the saved values and
// not with the earlier ones.
void TFormConfigNovoEditor::aplicar()
{
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    ServicosDoPrincipal::PiscaAJanelaParaAplicarNovasConfiguracoes();
    ServicosDoPrincipal::Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();
    ServicosDoPrincipal::ativarAba(nullptr);
}
