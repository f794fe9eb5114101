#pragma once
// The obstetric settings window's save (both closing texts and the settings file: three files in
// one journaled write) killed before each of its file calls in turn, for the tests of what the
// next start makes of it. A fixture derives from ComGravacaoObstetrica<its own base fixture>.

#include "AmbienteDeTeste.h"
#include "Comum/Configuracoes.h"
#include "GravacaoUnica.h"
#include "MorteEmCadaOperacao.h"
#include "Obstetrico/ConfigObstetrico.h"
#include "Obstetrico/ConfigObstetrico_Secao.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "TextoArquivo.h"

#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QList>
#include <QStringList>
#include <QTextEdit>

#include <functional>
#include <string>

template <typename Ambiente> class ComGravacaoObstetrica : public Ambiente
{
protected:
    // After each kill `partida` does what the next start does; then the three files are all as
    // before the save or all as the whole save leaves them, and no temporary file or journal is
    // left. The kills must fall before the journal and after it.
    void conferirGravacaoObstetricaMortaEmCadaOperacao(const std::function<void()> &partida)
    {
        const QStringList nomes = arquivos();
        voltarAoVelho();
        const QList<QByteArray> velho = noDisco();
        ASSERT_TRUE(gravarNova());
        const QList<QByteArray> novo = noDisco();
        for (qsizetype i = 0; i < nomes.size(); ++i)
            ASSERT_NE(novo[i], velho[i]) << nomes[i].toStdString();
        const auto partidaSemSobras = [&] {
            partida();
            EXPECT_TRUE(QDir(this->pasta())
                            .entryList({QStringLiteral("*.TMP"), TextoArquivo::GravacaoUnica::nomeDoDiario() + QLatin1Char('*')},
                                       QDir::AllEntries | QDir::Hidden | QDir::System)
                            .isEmpty());
        };
        const auto gravarNoFilho = [&] {
            // No thread of the system's proxy lookup survives the fork.
            Configuracoes::definirBuscaDeProxy([](QString *, QString *) { return false; });
            return gravarNova();
        };
        const auto descrever = [](const QList<QByteArray> &agora) { return "TN: " + agora[0].toStdString() + " fim: " + agora[1].toStdString(); };
        const int n = Conferir_Inteiro_em_Cada_Morte<QList<QByteArray>>([&] { voltarAoVelho(); }, gravarNoFilho, partidaSemSobras,
                                                                        [&] { return noDisco(); }, velho, novo, descrever, 200);
        EXPECT_GT(n, 8);
    }

private:
    static QStringList arquivos() { return {QStringLiteral("OBSTN.PLD"), QStringLiteral("OBSTE.PLD"), QStringLiteral("Velmora_US.ini")}; }
    QList<QByteArray> noDisco() const
    {
        QList<QByteArray> r;
        for (const QString &nome : arquivos())
            r.append(this->lerArquivo(nome));
        return r;
    }
    // The three files as before the save, and the section read from them.
    void voltarAoVelho() const
    {
        this->gravarArquivo(QStringLiteral("OBSTN.PLD"), "{\\rtf1\\ansi TN velha.\\par}");
        this->gravarArquivo(QStringLiteral("OBSTE.PLD"), "{\\rtf1\\ansi Assinatura velha.\\par}");
        this->gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesUSObstetrico]\r\nSemanaQueDefineFeto=9\r\n");
        Le_Secao_ConfiguracoesUSObstetrico();
    }
    // Changes both closing texts and a key in the window and saves with "Sim"; true when the
    // window closed.
    bool gravarNova()
    {
        TFormConfigUSObstetrico j;
        j.show();
        j.findChild<QTextEdit *>(QStringLiteral("RichEditTN"))->setPlainText(QStringLiteral("TN nova."));
        j.findChild<QTextEdit *>(QStringLiteral("RichEdit1"))->setPlainText(QStringLiteral("Assinatura nova."));
        j.findChild<QComboBox *>(QStringLiteral("cbChamarEmbriaoDeFeto"))->setCurrentText(QStringLiteral("11"));
        this->dialogos->responder(ID_SIM);
        return j.btGravarConfiguracoesClick();
    }
};
