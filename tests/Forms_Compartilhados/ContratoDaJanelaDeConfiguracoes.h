#pragma once
// The settings-window contract every exam keeps, driven through the exam frame alone: the form's
// "Configurações" opener, its applied-flag pointer and a stand-in for the main window that does
// what the real one does when a section was saved (clears that exam's flag). No main window is
// built; the main window's own wiring (menu command, which flag) is tested once for every row of
// the tab table in tests/Velmora_US/Principal.
//
// The checks, each on the window the form's opener shows:
// - a save that cannot write the file says so, keeps the window open with its edits and leaves the
//   setting in memory as it was;
// - the reset shows every default and writes nothing; leaving it asks, and only "Sim" writes;
// - a save clears the exam's applied flag (and no other exam's), and the next paint of the form
//   re-reads its section from the file.

#include "AmbienteDeFormularios.h"
#include "Exames/TabelaDeExames.h"
#include "IniFile.h"
#include "JanelaModal.h"
#include "Moldura/FormularioDeExame.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Moldura/JanelaPrincipalDosExames.h"
#include "Moldura/SecaoDeConfiguracoes.h"

#include <QFile>
#include <QLineEdit>

#include <memory>

// Stands in for the main window while it lives: a saved section clears the applied flag of the form
// of its class.
class PrincipalDeTeste : public TJanelaPrincipalDosExames
{
public:
    // clang-format off
    PrincipalDeTeste() : m_anterior(TJanelaPrincipalDosExames::instalar(this)) {}
    ~PrincipalDeTeste() override { TJanelaPrincipalDosExames::instalar(m_anterior); }
    PrincipalDeTeste(const PrincipalDeTeste &) = delete;
    // clang-format on
    PrincipalDeTeste &operator=(const PrincipalDeTeste &) = delete;
    QWidget *janelaVisivel() override { return nullptr; }
    void configuracoesDoExameGravadas(const QString &classe) override
    {
        gravadas.append(classe);
        if (form && classe == form->objectName() && form->indicadorDeConfiguracoesAplicadas())
            *form->indicadorDeConfiguracoesAplicadas() = false;
    }
    TFormularioDeExame *form = nullptr;
    QStringList gravadas;

private:
    TJanelaPrincipalDosExames *m_anterior;
};

class ContratoDaJanelaDeConfiguracoes : public AmbienteDeFormularios, public ::testing::WithParamInterface<int>
{
protected:
    const ExameDaAba &exame() const { return Tabela_de_Exames().at(GetParam()); }
    const TSecaoDeConfiguracoes &secao() const { return exame().secao(); }

    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        m_form.reset(exame().criar(nullptr));
        m_form->definirIndicadorDeConfiguracoesAplicadas(&aplicadas);
        m_form->FormPaint(); // the first paint applies the settings
        principal.form = m_form.get();
    }
    void TearDown() override
    {
        m_form.reset();
        AmbienteDeFormularios::TearDown();
    }

    // Opens the exam's window through the form's opener and runs `f` on it; a window `f` leaves
    // open is closed without saving.
    void naJanela(const std::function<void(TJanelaDeConfiguracoesDeExame *)> &f)
    {
        bool abriu = false;
        const auto espera = quandoAbrirJanela([&](QDialog *d) {
            abriu = true;
            auto *janela = qobject_cast<TJanelaDeConfiguracoesDeExame *>(d);
            if (!janela) {
                ADD_FAILURE() << "janela de outro tipo: " << d->objectName().toStdString();
                d->reject();
                return;
            }
            f(janela);
            if (janela->isVisible()) {
                janela->Configuracoes_foram_alteradas = false;
                janela->close();
            }
        });
        m_form->lblConfiguracoesClick();
        EXPECT_TRUE(abriu) << "the form's opener showed no window";
    }

    // A text key of the section that the window shows enabled in a line edit and stores as typed
    // (not a number, which a check of the window may refuse as text).
    const ItemDeConfiguracao *chaveDeTexto(QWidget *janela) const
    {
        for (const ItemDeConfiguracao &i : secao().itens()) {
            if (i.vinculo.tipo != VinculoNaJanela::Tipo::Texto || !i.global)
                continue;
            auto *campo = janela->findChild<QLineEdit *>(QString::fromUtf8(i.vinculo.controles[0]));
            bool numero = false;
            i.padraoTexto().toDouble(&numero);
            if (campo && campo->isEnabled() && !numero && !i.padraoTexto().isEmpty())
                return &i;
        }
        return nullptr;
    }
    QLineEdit *campoDe(QWidget *janela, const ItemDeConfiguracao &i) const
    {
        return janela->findChild<QLineEdit *>(QString::fromUtf8(i.vinculo.controles[0]));
    }
    QString noArquivo(const ItemDeConfiguracao &i) const
    {
        return TIniFile(caminho(QStringLiteral("Velmora_US.ini"))).ReadString(secao().secao(), i.chaveTexto(), QStringLiteral("(ausente)"));
    }

    bool aplicadas = false;
    PrincipalDeTeste principal;

private:
    std::unique_ptr<TFormularioDeExame> m_form;

protected:
    TFormularioDeExame *form() const { return m_form.get(); }
};

// The exams of the tab table by their form class, for the test names.
inline std::string nomeDoExame(const ::testing::TestParamInfo<int> &info)
{
    return std::string(Tabela_de_Exames().at(info.param).classe);
}
