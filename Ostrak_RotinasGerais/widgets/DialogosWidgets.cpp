#include "DialogosWidgets.h"

#include "DialogoComMarcacoes.h"
#include "JanelasNoTopo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::ButtonRole papel(int resultado)
{
    switch (resultado) {
    case Dialogos::mrYes:
        return QMessageBox::YesRole;
    case Dialogos::mrNo:
        return QMessageBox::NoRole;
    case Dialogos::mrCancel:
    case Dialogos::mrClose:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

QMessageBox::Icon icone(Dialogos::Tipo t)
{
    switch (t) {
    case Dialogos::Tipo::Informacao:
        return QMessageBox::Information;
    case Dialogos::Tipo::Aviso:
        return QMessageBox::Warning;
    case Dialogos::Tipo::Erro:
        return QMessageBox::Critical;
    case Dialogos::Tipo::Confirmacao:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int DialogosWidgets::mostrar(const Dialogos::Mensagem &m)
{
    QWidget *pai = QApplication::activeWindow();
    QMessageBox caixa(icone(m.tipo), m.titulo, m.texto, QMessageBox::NoButton, pai);
    // A box of no window of ours (a second start, a failure before the main window) would open
    // behind whatever window is in front: it stays on top, and asks for the focus.
    if (!pai)
        caixa.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Messages carry file names, error texts and command-line values: shown as written, never
    // read as HTML.
    caixa.setTextFormat(Qt::PlainText);
    QList<QPair<QAbstractButton *, int>> botoes;
    for (const Dialogos::Botao &b : m.botoes) {
        QPushButton *botao = caixa.addButton(b.rotulo, papel(b.resultado));
        botoes.append({botao, b.resultado});
        if (b.resultado == m.padrao)
            caixa.setDefaultButton(botao);
        if (b.resultado == m.escape)
            caixa.setEscapeButton(botao);
    }
    caixa.exec();
    for (const auto &[botao, resultado] : botoes)
        if (caixa.clickedButton() == botao)
            return resultado;
    return m.escape;
}

namespace {

// The picker's start: the proposed name inside the start folder (a name of its own folder stays
// whole; with no start folder the picker's own folder is used, never the file system's root).
QString caminhoInicial(const Dialogos::PedidoDeArquivo &p)
{
    if (p.pastaInicial.isEmpty() || p.nomeSugerido.isEmpty())
        return p.pastaInicial.isEmpty() ? p.nomeSugerido : p.pastaInicial;
    return QDir(p.pastaInicial).filePath(p.nomeSugerido);
}

} // namespace

std::optional<QString> DialogosWidgets::escolherArquivo(const Dialogos::PedidoDeArquivo &p)
{
    const bool pasta = p.modo == Dialogos::PedidoDeArquivo::Modo::Pasta;
    QFileDialog dialogo(QApplication::activeWindow(), p.titulo, pasta ? p.pastaInicial : caminhoInicial(p), pasta ? QString() : p.filtro);
    switch (p.modo) {
    case Dialogos::PedidoDeArquivo::Modo::Abrir:
        dialogo.setFileMode(QFileDialog::ExistingFile);
        break;
    case Dialogos::PedidoDeArquivo::Modo::Salvar:
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        dialogo.setDefaultSuffix(p.extensaoPadrao);
        dialogo.setOption(QFileDialog::DontConfirmOverwrite, !p.confirmarSubstituicao);
        if (!p.nomeSugerido.isEmpty())
            dialogo.selectFile(p.nomeSugerido);
        break;
    case Dialogos::PedidoDeArquivo::Modo::Pasta:
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    // A picker of the desktop is a window of another program, which nothing here can put in front
    // of a window of ours that stays on top; Qt's own picker opens in front of it (JanelasNoTopo).
    if (!JanelasNoTopo::visiveis().isEmpty())
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty() || dialogo.selectedFiles().constFirst().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

int DialogosWidgets::mostrarComMarcacoes(Dialogos::Mensagem &m)
{
    TDialogoComMarcacoes caixa(m, QApplication::activeWindow());
    const int resultado = caixa.executar();
    const QList<bool> estados = caixa.estados();
    for (int i = 0; i < m.marcacoes.size(); ++i)
        m.marcacoes[i].marcada = estados[i];
    return resultado;
}

void DialogosWidgets::instalar()
{
    static DialogosWidgets instancia;
    Dialogos::instalar(&instancia);
}
