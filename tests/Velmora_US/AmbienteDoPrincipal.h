#pragma once
// A fixture that starts the real main window in a fresh configuration folder, the legal notice
// accepted, and puts back every seam a test may replace.

#include "EsperaDeTeste.h"
#include "AmbienteDeTeste.h"
#include "Comum/AberturaExterna.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/Configuracoes.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Janelas/form_AvisoLegal.h"
#include "Principal/EventosDoAplicativo.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTimer>
#include <memory>

class AmbienteDoPrincipal : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        qputenv("XDG_RUNTIME_DIR", (m_temp.path() + QStringLiteral("/run")).toUtf8());
        // An exercise run clicks points drawn from the clock unless given a seed; with one, a test
        // of it does the same at every run (some points open a list whose popup takes the click on
        // "Gerar Laudo").
        qputenv("VELMORA_SEMENTE_DO_TESTE", "1");
        Configuracoes::reiniciar();
        AberturaExterna::definir([this](const QUrl &u) {
            abertos.append(u.toString());
            return aberturaFunciona;
        });
        ServicosDoPrincipal::definirEncerramento([this] { ++encerramentos; });
    }
    void TearDown() override
    {
        m_principal.reset();
        AberturaExterna::definir({});
        ServicosDoPrincipal::definirEncerramento({});
        AcessoAsConfiguracoes::definirIdentidade({});
        TApplicationEvents::definirTeclado({});
        qunsetenv("VELMORA_SEMENTE_DO_TESTE");
        AmbienteDeTeste::TearDown();
    }

    TFormPrincipal *iniciar(const QStringList &argumentos = {})
    {
        m_principal = std::make_unique<TFormPrincipal>(QStringList{QStringLiteral("Velmora_US")} + argumentos);
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, &relogio, [] {
            if (auto *aviso = qobject_cast<TFormAvisoLegal *>(QApplication::activeModalWidget()))
                aviso->btnConcordo->click();
        });
        relogio.start(5);
        m_principal->FormCreate();
        return m_principal.get();
    }

    void quem(bool administrador, const QString &usuario = QStringLiteral("ana"))
    {
        AcessoAsConfiguracoes::definirIdentidade([=] { return AcessoAsConfiguracoes::Identidade{administrador, usuario}; });
    }

    QString log() const { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); }

    // "Gerar Laudo" of an exam's form as a physician asks for its report with the form as it is:
    // the soft-tissue form, which reports nothing without it, with the region examined chosen, and
    // "Não" to the form's questions (a measure left empty, "Quer rever isso agora?").
    template <class Formulario> void pedirLaudo(Formulario *form)
    {
        if (auto *area = form->template findChild<QComboBox *>(QStringLiteral("cbCitarAreaExaminadaLocal")))
            area->setCurrentIndex(area->findText(QStringLiteral("do braço direito")));
        dialogos->limpar();
        for (int r = 0; r < 20; ++r)
            dialogos->responder(Dialogos::mrNo);
        form->btnGerarLaudo->click();
        dialogos->limpar();
    }

    std::unique_ptr<TFormPrincipal> m_principal;
    QStringList abertos;
    bool aberturaFunciona = true;
    int encerramentos = 0;

    // Lets an exercise run (queued, its steps posted one after the other, a modal window closed a
    // second after it opens) go on until it asks the program to end. A loaded machine takes longer:
    // the wait is for the end, with a bound that only a hung run reaches.
    void aguardarOEncerramento()
    {
        const QDeadlineTimer limite = limiteDeEspera();
        while (encerramentos == 0 && !limite.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};
