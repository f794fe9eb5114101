/*
 * Edits report masks, each kept as an RTF file, with the controls turned off for anyone but an
 * administrator. Nome_da_Mascara_Selecionada brings in the chosen mask: FormShow reduces it to the
 * bare name, loads the file and clears Mascara_Alterada, which later edits set again. The save
 * button and FormCloseQuery share salvarERenomear, which writes the new file before removing the
 * former one. The title bar, Esc and a finished deletion all close through closeEvent, which asks
 * FormCloseQuery first.
 */
#include "Form_MascarasDeLaudo.h"

#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/JanelaModal.h"
#include "DireitosDoGrupo.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "EntradasPorCaminho.h"
#include "GravacaoSegura.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "PastaAberta.h"
#include "RtfReader.h"
#include "TextoArquivo.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

// Holds a menu caption before the window is shown and the bare name afterwards. It must be set
// again before each showing, because FormShow cuts the prefix every time. Empty means a new mask.
QString Nome_da_Mascara_Selecionada;
bool Mascara_Alterada = false;
TFormMascarasDeLaudo *FormMascarasDeLaudo = nullptr;

namespace {

const QString kNomeEmBranco = QStringLiteral("O nome da máscara de laudo não pode estar em branco");
const QString kPerguntaDeGravacao = QStringLiteral("Deseja salvar as alterações efetuadas?");
// "Máscara 1: " and the others: the caption's prefix before the mask's name.
constexpr int kPrefixoDaLegenda = 11;

bool administrador()
{
    return AcessoAsConfiguracoes::identidade().administrador;
}

} // namespace

TFormMascarasDeLaudo::TFormMascarasDeLaudo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormMascarasDeLaudo"));
    setWindowTitle(QStringLiteral("Velmora - Máscaras de Laudo do Usuário"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(867, 586);

    auto *coluna = new QVBoxLayout(this);
    Label1 = new QLabel(
        QStringLiteral("Use esta janela para criar e armazenar máscaras de laudo, que podem ser inseridas nos laudos através "
                       "do menu \"Máscaras de laudo\".\n(NOTA: somente administradores do sistema (root ou membros dos grupos sudo ou wheel) "
                       "podem alterar estas máscaras)"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    coluna->addWidget(Label1);

    auto *linha = new QHBoxLayout;
    lblNomeDaMascara = new QLabel(QStringLiteral("Máscara:"), this);
    lblNomeDaMascara->setObjectName(QStringLiteral("lblNomeDaMascara"));
    edtNomeDaMascara = new QLineEdit(this);
    edtNomeDaMascara->setObjectName(QStringLiteral("edtNomeDaMascara"));
    edtNomeDaMascara->setMaxLength(50);
    lblNomeDaMascara->setBuddy(edtNomeDaMascara);
    btnSalvarAlteracoes = new QPushButton(QStringLiteral("Salvar alterações"), this);
    btnSalvarAlteracoes->setObjectName(QStringLiteral("btnSalvarAlteracoes"));
    btnExcluirMascara = new QPushButton(QStringLiteral("Excluir máscara"), this);
    btnExcluirMascara->setObjectName(QStringLiteral("btnExcluirMascara"));
    // Keeps Enter in the name field from pressing one of these buttons.
    for (QPushButton *b : {btnSalvarAlteracoes, btnExcluirMascara})
        b->setAutoDefault(false);
    linha->addWidget(lblNomeDaMascara);
    linha->addWidget(edtNomeDaMascara, 1);
    linha->addSpacing(12);
    linha->addWidget(btnSalvarAlteracoes);
    linha->addWidget(btnExcluirMascara);
    coluna->addLayout(linha);

    // The report editor's own word processor, with its menus and tool bar.
    EditorDeLaudos = new TEditorDeLaudos(this);
    WPToolbar1 = EditorDeLaudos->BarraDoEditor;
    WPToolbar1->setObjectName(QStringLiteral("WPToolbar1"));
    WPRichText1 = EditorDeLaudos->WPRichText1;
    WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
    coluna->addWidget(EditorDeLaudos, 1);

    connect(btnSalvarAlteracoes, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnSalvarAlteracoesClick(); }); });
    connect(btnExcluirMascara, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnExcluirMascaraClick(); }); });
    // Connected before FormCreate, so applying the style may already mark the mask as changed;
    // FormShow clears the mark.
    connect(edtNomeDaMascara, &QLineEdit::textChanged, this, [this] { edtNomeDaMascaraChange(); });
    connect(WPRichText1->document(), &QTextDocument::contentsChanged, this, [this] { WPRichText1Change(); });
    FormCreate();
}

void TFormMascarasDeLaudo::FormCreate()
{
    // Windows scale to the screen's pixels per inch through Qt's own high-DPI scaling.
    Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText();
}

void TFormMascarasDeLaudo::Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText()
{
    TEditorDeLaudos::Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(WPRichText1);
}

void TFormMascarasDeLaudo::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Only a show made by the program loads the mask; loading again on a restore from minimised
    // would discard unsaved text.
    if (!evento->spontaneous())
        Executa_Protegido([this] { FormShow(); });
}

void TFormMascarasDeLaudo::FormShow()
{
    const bool admin = administrador();
    EditorDeLaudos->definirSomenteLeitura(!admin);
    edtNomeDaMascara->setReadOnly(!admin);
    WPToolbar1->setEnabled(admin);
    EditorDeLaudos->MenuDoEditor->setEnabled(admin);
    btnSalvarAlteracoes->setEnabled(admin);
    btnExcluirMascara->setEnabled(admin);

    // "Máscara 1: Tireoide" loses 11 characters and gives "Tireoide". With "Máscara 10: " the
    // prefix is one longer, and trimmed() removes the space left over. A text of 11 characters or
    // fewer gives an empty name.
    Nome_da_Mascara_Selecionada = Nome_da_Mascara_Selecionada.mid(kPrefixoDaLegenda).trimmed();
    m_carregando = true;
    edtNomeDaMascara->setText(Nome_da_Mascara_Selecionada);
    const QString arquivo = Nome_da_Mascara_Selecionada.isEmpty() ? QString() : Arquivo_da_Mascara(Nome_da_Mascara_Selecionada);
    // A name whose file is gone is not an error: the editor opens blank under that name.
    if (!arquivo.isEmpty() && TextoArquivo::tipoDoDestinoDe(arquivo) == TextoArquivo::TipoDeEntrada::Arquivo) {
        QByteArray bytes;
        QString erro;
        // The decoding runs only if the read worked, and erro holds the reason of whichever step
        // failed, so one message serves both.
        if (!TextoArquivo::lerBytes(arquivo, &bytes, &erro) || !WPRichText1->carregarRtf(RtfReader::decodificar(bytes), &erro)) {
            Alimenta_Log(QStringLiteral("Erro: máscara de laudo ") + arquivo + QStringLiteral(": ") + erro);
            Dialogos::Aviso(QStringLiteral("Não foi possível ler a máscara de laudo \"%1\" por inteiro: %2").arg(arquivo, erro));
        }
        WPRichText1AfterLoadText();
    } else {
        // Only a blank mask gets the standard style; a loaded one keeps the formatting of its
        // file.
        WPRichText1->limpar();
        Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText();
    }
    m_carregando = false;
    // What the window shows now is what the file holds: nothing to save yet.
    Mascara_Alterada = false;
    Centraliza_na_Janela_Principal(this);
    WPRichText1->setFocus();
}

// textChanged also fires when the program sets the text, so code that fills the field must clear
// the flag afterwards, as FormShow and the deletion do.
void TFormMascarasDeLaudo::edtNomeDaMascaraChange()
{
    Mascara_Alterada = true;
}

void TFormMascarasDeLaudo::WPRichText1Change()
{
    Mascara_Alterada = true;
}

// FormShow calls this itself after a load; the mark it leaves is cleared before FormShow ends.
void TFormMascarasDeLaudo::WPRichText1AfterLoadText()
{
    Mascara_Alterada = true;
}

// The callers have already checked that the cleaned name is not blank. False means only that the
// mask was not written; trouble with the folder or the former file is logged and does not change
// the result.
bool TFormMascarasDeLaudo::salvarERenomear()
{
    const QString nome = Nome_de_Arquivo_da_Mascara(edtNomeDaMascara->text());
    const QString pasta = Pasta_de_Mascaras();
    if (!TextoArquivo::criarPastas(pasta))
        Alimenta_Log(QStringLiteral("Erro: não foi possível criar a pasta de máscaras ") + pasta);

    const QString anterior = Nome_da_Mascara_Selecionada.isEmpty() ? QString() : Arquivo_da_Mascara(Nome_da_Mascara_Selecionada);
    // True when the former file exists and the names differ at most in letter case. Renaming
    // "tireoide" to "Tireoide" then writes Tireoide.RTF in the new spelling, and the differing
    // path makes the former file go below.
    const bool mesmaMascara = !anterior.isEmpty() && TextoArquivo::tipoDe(anterior) == TextoArquivo::TipoDeEntrada::Arquivo
        && Nome_da_Mascara(anterior).compare(nome, Qt::CaseInsensitive) == 0;
    // A name differing only in letter case is the same file to the physician (as it was on
    // Windows): another mask of that name is overwritten in place, and this mask takes the new
    // spelling.
    const QString destino = mesmaMascara ? pasta + QLatin1Char('/') + nome + QStringLiteral(".RTF") : Arquivo_da_Mascara(nome);

    QString erro;
    // Written before anything is removed: on failure the former file, the selected name and the
    // changed mark all stay, so the user can try again.
    if (!TextoArquivo::gravarBytes(destino, WPRichText1->rtfCompleto(), &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Dialogos::Erro(QStringLiteral("Não foi possível salvar a máscara de laudo \"%1\": %2").arg(nome, erro));
        return false;
    }
    Alimenta_Log(QStringLiteral("Máscara de laudo gravada: ") + destino);
    // A changed name renames the mask: the file of the former name goes.
    if (!anterior.isEmpty() && anterior != destino && TextoArquivo::tipoDe(anterior) != TextoArquivo::TipoDeEntrada::Nenhuma) {
        // If the former file cannot be removed the save still counts, and both masks remain on
        // disk.
        if (TextoArquivo::remover(anterior))
            Alimenta_Log(QStringLiteral("Máscara de laudo renomeada: ") + anterior + QStringLiteral(" -> ") + destino);
        else
            Alimenta_Log(QStringLiteral("Erro: não foi possível excluir o arquivo anterior da máscara ") + anterior);
    }
    // Delete and a second rename act on the file just written.
    Nome_da_Mascara_Selecionada = Nome_da_Mascara(destino);
    Mascara_Alterada = false;
    Carrega_Mascaras_de_Laudo_do_Usuario();
    return true;
}

void TFormMascarasDeLaudo::btnSalvarAlteracoesClick()
{
    // The right is checked here too, not just through the disabled button.
    if (!Mascara_Alterada || !administrador())
        return;
    // A name made only of characters a file name cannot hold is as blank as an empty one.
    if (Nome_de_Arquivo_da_Mascara(edtNomeDaMascara->text()).isEmpty()) {
        Dialogos::Aviso(kNomeEmBranco);
        return;
    }
    // Asked after the name check, so the user does not confirm a save that cannot be made.
    if (Exibir_Mensagem_Popup_mbYesNo(kPerguntaDeGravacao, QStringLiteral("Confirmação"), BotaoPadrao::Sim) != ID_SIM)
        return;
    salvarERenomear();
}

void TFormMascarasDeLaudo::btnExcluirMascaraClick()
{
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Deseja realmente EXCLUIR esta máscara de laudo? AVISO: esse processo é irreversível."),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Sim)
        != ID_SIM)
        return;
    // Deletes the mask under the name it was opened or last saved with, not the one typed in the
    // field. With no name or no file there is nothing to delete, but the window is still cleared
    // and closed.
    const QString arquivo = Nome_da_Mascara_Selecionada.isEmpty() ? QString() : Arquivo_da_Mascara(Nome_da_Mascara_Selecionada);
    if (!arquivo.isEmpty() && TextoArquivo::tipoDe(arquivo) != TextoArquivo::TipoDeEntrada::Nenhuma) {
        if (!TextoArquivo::remover(arquivo)) {
            Alimenta_Log(QStringLiteral("Erro: não foi possível excluir a máscara de laudo ") + arquivo);
            Dialogos::Erro(QStringLiteral("Não foi possível excluir a máscara de laudo \"%1\".").arg(Nome_da_Mascara_Selecionada));
            // Leaves before the clearing below, so the text stays on screen when the file could
            // not be deleted.
            return;
        }
        Alimenta_Log(QStringLiteral("Máscara de laudo excluída: ") + arquivo);
    }
    m_carregando = true;
    edtNomeDaMascara->clear();
    WPRichText1->limpar();
    m_carregando = false;
    // Clearing the fields sets the flag through the change handlers; left set, close() would ask
    // whether to save the emptied mask.
    Mascara_Alterada = false;
    close();
}

// True lets the window close. Without the right to save, or after a "no", the changes are dropped.
bool TFormMascarasDeLaudo::FormCloseQuery()
{
    if (!Mascara_Alterada || !administrador())
        return true;
    if (Exibir_Mensagem_Popup_mbYesNo(kPerguntaDeGravacao, QStringLiteral("Confirmação"), BotaoPadrao::Sim) != ID_SIM)
        return true;
    // Checked after the question, unlike in the save button: a "no" must be able to close the
    // window even with a blank name.
    if (Nome_de_Arquivo_da_Mascara(edtNomeDaMascara->text()).isEmpty()) {
        Dialogos::Aviso(kNomeEmBranco);
        return false;
    }
    // A mask that could not be written keeps the window open with its text.
    return salvarERenomear();
}

void TFormMascarasDeLaudo::closeEvent(QCloseEvent *evento)
{
    // Starts as true, so the window still closes if FormCloseQuery ends without giving an answer.
    bool fechar = true;
    Executa_Protegido([&] { fechar = FormCloseQuery(); });
    if (!fechar) {
        evento->ignore();
        return;
    }
    // Ends the dialog through the base class directly: QDialog's own closeEvent would call
    // reject(), which here calls close() again.
    QDialog::done(QDialog::Rejected);
    evento->accept();
}

void TFormMascarasDeLaudo::reject()
{
    // Esc closes as the title bar's button does, asking about unsaved changes.
    close();
}
