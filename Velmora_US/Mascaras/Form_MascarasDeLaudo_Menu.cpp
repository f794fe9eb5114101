// The masks folder, the ten mask items of the main window's menu, and a mask's insertion into the
// report editor.

#include "Form_MascarasDeLaudo.h"

#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/Configuracoes.h"
#include "Comum/JanelaModal.h"
#include "Comum/RelatorioRTF.h"
#include "Comum/ServicosDoPrincipal.h"
#include "DireitosDoGrupo.h"
#include "Editor/WPRichText.h"
#include "EntradasPorCaminho.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "RtfReader.h"
#include "TextoArquivo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTextDocument>

namespace {

QPointer<QMenu> &menuCriarEditar()
{
    static QPointer<QMenu> m;
    return m;
}

QPointer<QMenu> &menuUsar()
{
    static QPointer<QMenu> m;
    return m;
}

QAction *itemDoMenu(QMenu *menu, const QString &nome)
{
    if (!menu)
        return nullptr;
    for (QAction *a : menu->actions())
        if (a->objectName() == nome)
            return a;
    return nullptr;
}

// The mask file an item carries; empty for an empty slot.
QString arquivoDoItem(QAction *item)
{
    return item ? item->data().toString() : QString();
}

// The signature block of the report as a document of its own, in the report's fonts and colours;
// empty when the settings ask for none.
QString rtfDaAssinatura()
{
    TRelatorioRTF relatorio;
    try {
        relatorio.Insere_Parametros_Iniciais_do_Texto();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        relatorio.RTF_String = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046");
    }
    relatorio.Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    const qsizetype inicio = relatorio.RTF_String.size();
    relatorio.Gera_Assinatura();
    if (relatorio.RTF_String.size() == inicio)
        return QString();
    return relatorio.RTF_String + QLatin1Char('}');
}

} // namespace

QString Pasta_de_Mascaras()
{
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + QStringLiteral("Mascaras"));
}

QStringList Arquivos_de_Mascaras()
{
    QStringList arquivos, ilegiveis;
    // A folder that cannot be read (another account's, or damaged) is left out with a log line;
    // the masks of the others are still offered. The listing says which entries are files: however
    // many a member puts there, none is looked at again.
    for (const EntradaEncontrada &e : Busca_Entradas(Pasta_de_Mascaras() + QStringLiteral("/*.RTF"), &ilegiveis))
        if (e.tipo == TextoArquivo::TipoDeEntrada::Arquivo)
            arquivos.append(e.caminho);
    for (const QString &motivo : std::as_const(ilegiveis))
        Alimenta_Log(QStringLiteral("Erro: máscaras de laudo: ") + motivo + QStringLiteral("; as máscaras dessa pasta não são oferecidas."));
    return arquivos;
}

QString Nome_da_Mascara(const QString &arquivo)
{
    const QString pasta = Pasta_de_Mascaras() + QLatin1Char('/');
    QString nome = arquivo.startsWith(pasta) ? arquivo.mid(pasta.size()) : QFileInfo(arquivo).fileName();
    if (nome.endsWith(QStringLiteral(".RTF"), Qt::CaseInsensitive))
        nome.chop(4);
    return nome.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString Arquivo_da_Mascara(const QString &nome)
{
    QString relativo = nome;
    relativo.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return TextoArquivo::resolverSemCaixa(Pasta_de_Mascaras() + QLatin1Char('/') + relativo + QStringLiteral(".RTF"));
}

QString Nome_de_Arquivo_da_Mascara(const QString &digitado)
{
    return Compatibilizar_com_Nome_de_Arquivo(digitado, false);
}

void Define_Menus_de_Mascaras(QMenu *CriarEditarMascarasUs, QMenu *UsarMscaras1)
{
    menuCriarEditar() = CriarEditarMascarasUs;
    menuUsar() = UsarMscaras1;
}

void Carrega_Mascaras_de_Laudo_do_Usuario()
{
    const QString pasta = Pasta_de_Mascaras();
    if (TextoArquivo::tipoDoDestinoDe(pasta) != TextoArquivo::TipoDeEntrada::Pasta) {
        // The first run creates the folder; the menus keep their captions this time.
        if (!TextoArquivo::criarPastas(pasta))
            Alimenta_Log(QStringLiteral("Erro: não foi possível criar a pasta de máscaras ") + pasta);
        return;
    }
    QStringList arquivos;
    try {
        arquivos = Arquivos_de_Mascaras();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
    if (menuCriarEditar())
        menuCriarEditar()->menuAction()->setEnabled(AcessoAsConfiguracoes::identidade().administrador);
    for (int n = 1; n <= Quantidade_de_Mascaras; ++n) {
        const QString arquivo = n <= arquivos.size() ? arquivos[n - 1] : QString();
        // "&" in a name is shown as itself, not as a shortcut key.
        const QString legenda = QStringLiteral("Máscara %1: ").arg(n)
            + (arquivo.isEmpty() ? QStringLiteral("vazia") : Nome_da_Mascara(arquivo).replace(QLatin1Char('&'), QStringLiteral("&&")));
        for (QAction *item : {itemDoMenu(menuCriarEditar(), QStringLiteral("EditarMascara%1us").arg(n)),
                              itemDoMenu(menuUsar(), QStringLiteral("UsarMascara%1us").arg(n))}) {
            if (!item)
                continue;
            item->setText(legenda);
            item->setData(arquivo);
        }
    }
}

void Edita_Mascara_de_Laudo(QAction *item)
{
    if (!item)
        return;
    // The editor learns its mask as "Máscara N: " + name. The name comes from the item's file,
    // not from its caption: a mask may be named "vazia" or hold "&".
    const QString arquivo = arquivoDoItem(item);
    Nome_da_Mascara_Selecionada = item->text().left(11) + (arquivo.isEmpty() ? QString() : Nome_da_Mascara(arquivo));
    Exibe_Janela_Modal_com_Ampulheta(FormMascarasDeLaudo);
}

namespace {

// The mask's RTF, when the whole file can be read as RTF.
bool lerMascaraInteira(const QString &arquivo, QByteArray *rtf, QString *erro)
{
    if (!TextoArquivo::lerBytes(arquivo, rtf, erro))
        return false;
    QTextDocument prova;
    RtfReader leitor;
    if (leitor.ler(*rtf, &prova))
        return true;
    *erro = leitor.errorString();
    return false;
}

} // namespace

void Insere_Mascara_de_Laudo(QAction *item)
{
    const QString arquivo = arquivoDoItem(item);
    if (arquivo.isEmpty() || TextoArquivo::tipoDoDestinoDe(arquivo) != TextoArquivo::TipoDeEntrada::Arquivo)
        return; // an empty or stale slot inserts nothing
    TWPRichText *editor = ServicosDoPrincipal::editorDeLaudos();
    if (!editor)
        return;
    // The mask is read whole before the report is touched: a damaged one inserts nothing, neither
    // letterhead nor signature, and nothing goes to the clipboard.
    QByteArray mascara;
    QString erro;
    if (!lerMascaraInteira(arquivo, &mascara, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: máscara de laudo ") + arquivo + QStringLiteral(": ") + erro);
        Dialogos::Aviso(QStringLiteral("A máscara de laudo \"%1\" está danificada e não pôde ser lida (%2).\r\n\r\nNada foi inserido no laudo.")
                            .arg(Nome_da_Mascara(arquivo), erro));
        return;
    }
    const QLatin1String verdadeiro("true");

    {
        // Read, closed and reformatted, the document is laid out once, at the end; the mask with
        // the letterhead and the signature it brings is one undo step.
        const TWPRichText::LayoutAdiado semLayout(editor);
        const TWPRichText::PassoUnico passo(editor);
        QString assinatura;
        bool comAssinatura = false;
        if (editor->tamanhoDoDocumento() == 0) {
            if (InserirCabecalhosNosLaudos == verdadeiro) {
                if (!editor->inserirArquivo(TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + QStringLiteral("VELMORA.PRE")), &erro))
                    Alimenta_Log(QStringLiteral("Erro: VELMORA.PRE: ") + erro);
                editor->recolherSelecao();
                editor->irParaOFim();
                editor->novoParagrafo();
                editor->novoParagrafo();
            }
            if (AssinaturaIncluir == verdadeiro) {
                assinatura = rtfDaAssinatura();
                comAssinatura = true;
            }
        }

        if (!editor->inserirRtf(RtfReader::decodificar(mascara), &erro))
            Alimenta_Log(QStringLiteral("Erro: máscara de laudo ") + arquivo + QStringLiteral(": ") + erro);

        if (comAssinatura && !assinatura.isEmpty()) {
            editor->irParaOFim();
            editor->novoParagrafo();
            if (!editor->inserirRtf(assinatura, &erro))
                Alimenta_Log(QStringLiteral("Erro: assinatura: ") + erro);
        }

        editor->reformatar();
        ServicosDoPrincipal::Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();
    }
    ServicosDoPrincipal::ativarAba(nullptr);

    if (VelmoraEmModoParalelo != QLatin1String("false") && !ServicosDoPrincipal::modoPlugin()) {
        try {
            ServicosDoPrincipal::copiarDocumentoParaAreaDeTransferencia();
        } catch (const std::exception &e) {
            Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
            Dialogos::Aviso(QStringLiteral("Não foi possível copiar o laudo para a memória.\r\n"
                                           "Selecione o texto e use a combinação de teclas CTRL e C para copiá-lo."));
        }
    }
    editor->recolherSelecao();
    editor->irParaOInicio();
}
