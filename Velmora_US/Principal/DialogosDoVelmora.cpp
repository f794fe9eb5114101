#include "DialogosDoVelmora.h"

#include "Comum/JanelaModal.h"
#include "Form_Lembrete_de_Seguranca.h"

#include <QLabel>

int TDialogosDoVelmora::mostrar(const Dialogos::Mensagem &m)
{
    if (m.tipo != Dialogos::Tipo::Lembrete)
        return DialogosWidgets::mostrar(m);
    TFormLembretedeSeguranca *janela = nullptr;
    QString resposta;
    Exibe_Janela_Modal<TFormLembretedeSeguranca>(janela, [&](TFormLembretedeSeguranca &j) {
        if (!m.titulo.isEmpty())
            j.setWindowTitle(m.titulo);
        j.LabelMensagem->setText(m.texto);
        QObject::connect(&j, &QDialog::finished, &j, [&resposta, &j] { resposta = j.resposta(); });
    });
    if (resposta == QLatin1String("yes"))
        return Dialogos::mrYes;
    if (resposta == QLatin1String("no"))
        return Dialogos::mrNo;
    return m.escape;
}

void TDialogosDoVelmora::instalar()
{
    static TDialogosDoVelmora instancia;
    Dialogos::instalar(&instancia);
}
