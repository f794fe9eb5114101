#pragma once
// The obstetric settings window's save as the tests of a save killed at each file call take it:
// its three files (both closing texts and the settings file) put back to an old state, the same
// three saved new through the window with "Sim", and what the three files hold read as one.
// A fixture derives from ComGravacaoObstetrica<its own base fixture>.

#include "AmbienteDeTeste.h"
#include "Comum/Configuracoes.h"
#include "Obstetrico/ConfigObstetrico.h"
#include "Obstetrico/ConfigObstetrico_Secao.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QByteArray>
#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QTextEdit>

#include <string>

template <typename Ambiente>
class ComGravacaoObstetrica : public Ambiente
{
protected:
    // The files one save writes: the two closing texts and the settings file.
    static QStringList arquivosDaGravacaoObstetrica()
    {
        return {QStringLiteral("OBSTN.PLD"), QStringLiteral("OBSTE.PLD"), QStringLiteral("Velmora_US.ini")};
    }
    // What the three files hold, in that order.
    QList<QByteArray> gravacaoObstetricaNoDisco() const
    {
        QList<QByteArray> r;
        for (const QString &nome : arquivosDaGravacaoObstetrica())
            r.append(this->lerArquivo(nome));
        return r;
    }
    // The three files as before the save, and the section read from them.
    void voltarGravacaoObstetricaAoVelho() const
    {
        this->gravarArquivo(QStringLiteral("OBSTN.PLD"), "{\\rtf1\\ansi TN velha.\\par}");
        this->gravarArquivo(QStringLiteral("OBSTE.PLD"), "{\\rtf1\\ansi Assinatura velha.\\par}");
        this->gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesUSObstetrico]\r\nSemanaQueDefineFeto=9\r\n");
        Le_Secao_ConfiguracoesUSObstetrico();
    }
    // Changes both closing texts and a key in the window and saves with "Sim"; true when the
    // window closed.
    bool gravarObstetricaNova()
    {
        TFormConfigUSObstetrico j;
        j.show();
        j.findChild<QTextEdit *>(QStringLiteral("RichEditTN"))->setPlainText(QStringLiteral("TN nova."));
        j.findChild<QTextEdit *>(QStringLiteral("RichEdit1"))->setPlainText(QStringLiteral("Assinatura nova."));
        j.findChild<QComboBox *>(QStringLiteral("cbChamarEmbriaoDeFeto"))->setCurrentText(QStringLiteral("11"));
        this->dialogos->responder(ID_SIM);
        return j.btGravarConfiguracoesClick();
    }
    // The same save in a forked child: no thread of the system's proxy lookup survives the fork.
    bool gravarObstetricaNovaNoFilho()
    {
        Configuracoes::definirBuscaDeProxy([](QString *, QString *) { return false; });
        return gravarObstetricaNova();
    }
    // A mix of old and new files as a failure shows it.
    static std::string descreverGravacaoObstetrica(const QList<QByteArray> &agora)
    {
        return "TN: " + agora[0].toStdString() + " fim: " + agora[1].toStdString();
    }
};
