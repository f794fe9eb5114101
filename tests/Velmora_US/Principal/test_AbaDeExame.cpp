// The exam tabs build their forms when first shown: the window opens with one form built, and
// what the physician sees and gets from a tab is the same as when every form was built at start.

#include "AmbienteDoPrincipal.h"
#include "Comum/Comandos.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/WPRichText.h"
#include "Exames/TabelaDeExames.h"
#include "JanelaModal.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/FormularioDeExame.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/AbaDeExame.h"
#include "Principal/ModoDeExercicio.h"
#include "Moldura/SecaoDeConfiguracoes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// An exam's applied flag, kept with its settings section.
bool &aplicadas(const char *classe)
{
    return *Exame_da_Classe(QLatin1String(classe))->secao().indicadorDeConfiguracoesAplicadas();
}

const QString kAbdome = QStringLiteral("TFormAbdome");
const QString kTireoide = QStringLiteral("TFormTireoide");

} // namespace

class AbaDeExameTeste : public AmbienteDoPrincipal
{
protected:
    // The classes of the exam forms built so far, in tab order.
    QStringList construidos() const
    {
        QStringList r;
        for (const ExameDaAba &e : Tabela_de_Exames())
            if (m_principal->formularioJaCriado(QLatin1String(e.classe)))
                r.append(QLatin1String(e.classe));
        return r;
    }
    void mostrarAba(const QString &classe)
    {
        m_principal->PageControl2->setCurrentWidget(m_principal->abaDoExame(classe));
        QApplication::processEvents();
    }
    void ocultar(const QByteArray &lista) { gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=" + lista + "\r\n"); }
};

TEST_F(AbaDeExameTeste, SoAAbaExibidaTemFormularioECadaAbaOConstroiUmaVez)
{
    TFormPrincipal *p = iniciar();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(construidos(), QStringList{kAbdome}) << "the window opens on the first tab only";
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        auto *aba = qobject_cast<TAbaDeExame *>(p->abaPorNome(QLatin1String(e.nomeDaAba)));
        ASSERT_NE(aba, nullptr) << e.nomeDaAba;
        EXPECT_EQ(p->abaDoExame(QLatin1String(e.classe)), aba);
    }

    mostrarAba(kTireoide);
    TFormularioDeExame *tireoide = p->formularioJaCriado(kTireoide);
    ASSERT_NE(tireoide, nullptr);
    EXPECT_EQ(tireoide->parentWidget(), p->abaDoExame(kTireoide));
    EXPECT_TRUE(tireoide->isVisible());
    EXPECT_EQ(tireoide->size(), p->abaDoExame(kTireoide)->size()) << "the form fills its tab";
    EXPECT_EQ(construidos(), (QStringList{kAbdome, kTireoide}));

    // Leaving and coming back, or reaching it, never builds a second one.
    mostrarAba(kAbdome);
    mostrarAba(kTireoide);
    EXPECT_EQ(p->formularioDeExame(kTireoide), tireoide);
    EXPECT_EQ(p->findChildren<TFormularioDeExame *>(kTireoide).size(), 1);
    EXPECT_EQ(p->findChildren<TFormularioDeExame *>().size(), 2);
}

// A form built late applies the settings current when it is first painted, and its applied flag
// is the main window's.
TEST_F(AbaDeExameTeste, FormularioConstruidoDepoisAplicaAsConfiguracoesNaPrimeiraPintura)
{
    TFormPrincipal *p = iniciar();
    const QString outra = UnidadeAUsarNosFormularios == QLatin1String("mm") ? QStringLiteral("cm") : QStringLiteral("mm");
    UnidadeAUsarNosFormularios = outra;
    p->limparIndicadoresDeConfiguracoesAplicadas();
    EXPECT_FALSE(aplicadas("TFormTireoide"));

    mostrarAba(kTireoide);
    TFormularioDeExame *tireoide = p->formularioJaCriado(kTireoide);
    ASSERT_NE(tireoide, nullptr);
    tireoide->repaint();
    EXPECT_EQ(tireoide->indicadorDeConfiguracoesAplicadas(), &aplicadas("TFormTireoide"));
    EXPECT_TRUE(aplicadas("TFormTireoide"));
    EXPECT_EQ(tireoide->Unidade_Aplicada_nos_Controles(), outra);

    // Reached before any showing: it waits for its paint as a hidden form did.
    TFormularioDeExame *mamas = p->formularioDeExame(QStringLiteral("TFormMamas"));
    ASSERT_NE(mamas, nullptr);
    EXPECT_EQ(mamas->indicadorDeConfiguracoesAplicadas(), &aplicadas("TFormMamas"));
    EXPECT_FALSE(aplicadas("TFormMamas"));
}

TEST_F(AbaDeExameTeste, AbaOcultaSoConstroiAoSerExibidaDepoisDeMostrada)
{
    ocultar("*abdome*tireoide");
    TFormPrincipal *p = iniciar();
    EXPECT_FALSE(p->abaVisivel(QStringLiteral("tp_US_Abdome")));
    EXPECT_EQ(p->PageControl2->currentWidget(), p->abaDoExame(QStringLiteral("TFormMamas"))) << "the first visible tab is active";
    EXPECT_EQ(construidos(), QStringList{QStringLiteral("TFormMamas")});

    // "Exibir todas as abas" shows the tab, not the form.
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exibirtodasasabas1")));
    EXPECT_TRUE(p->abaVisivel(QStringLiteral("tp_US_Tireoide")));
    EXPECT_EQ(construidos(), QStringList{QStringLiteral("TFormMamas")});
    mostrarAba(kTireoide);
    EXPECT_EQ(construidos(), (QStringList{kTireoide, QStringLiteral("TFormMamas")}));
}

TEST_F(AbaDeExameTeste, ModoPluginConstroiSoOExamePedidoComOLinkDesabilitado)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PROCEDURE_KEYWORD:thyroid")});
    EXPECT_EQ(p->PageControl2->currentWidget(), p->abaDoExame(kTireoide));
    EXPECT_EQ(construidos(), QStringList{kTireoide});
    EXPECT_FALSE(p->formularioJaCriado(kTireoide)->lblConfiguracoes->isEnabled());
    // A form reached later has its link disabled as well.
    EXPECT_FALSE(p->formularioDeExame(kAbdome)->lblConfiguracoes->isEnabled());
}

// The exam's settings open from the menu without its form, and from the link of a form whose tab
// was never shown, showing what is stored (not only the right window: an empty one passed once).
TEST_F(AbaDeExameTeste, ConfiguracoesDeUmaAbaNuncaExibida)
{
    gravarArquivo(Configuracoes::nomeDoArquivo(Configuracoes::Arquivo::Configuracoes),
                  "[ConfiguracoesTireoide]\r\nTituloUSTireoide=US da tireoide (clínica)\r\n");
    TFormPrincipal *p = iniciar();
    QStringList abertas;
    const auto fecharAJanela = [&abertas] {
        return quandoAbrirJanela([&abertas](QDialog *w) {
            const auto *titulo = w->findChild<QLineEdit *>(QStringLiteral("edtTituloUSTireoide"));
            abertas << w->objectName() + QLatin1Char(':') + (titulo ? titulo->text() : QStringLiteral("?"));
            w->close();
        });
    };
    const QString janela = QStringLiteral("TFormConfigTireoide:US da tireoide (clínica)");
    auto espera = fecharAJanela();
    EXPECT_TRUE(TComandos::executar(QStringLiteral("ConfigTireoide")));
    EXPECT_EQ(abertas, QStringList{janela});
    EXPECT_EQ(p->formularioJaCriado(kTireoide), nullptr) << "the menu item needs no form";

    espera = fecharAJanela();
    p->formularioDeExame(kTireoide)->lblConfiguracoes->click();
    QApplication::processEvents();
    EXPECT_EQ(abertas, (QStringList{janela, janela}));
}

// The report button right after the first showing: the report reaches the editor.
TEST_F(AbaDeExameTeste, LaudoLogoAposAPrimeiraExibicao)
{
    TFormPrincipal *p = iniciar();
    p->PageControl2->setCurrentWidget(p->abaDoExame(kTireoide));
    TFormularioDeExame *tireoide = p->formularioJaCriado(kTireoide);
    ASSERT_NE(tireoide, nullptr) << "built by the showing itself";
    tireoide->btnGerarLaudo->click();
    EXPECT_EQ(p->Ultimo_Tipo_de_Exame, QStringLiteral("TIREO"));
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(p->WPRichText1->toPlainText().contains(QStringLiteral("CONCLUSÃO:"))) << p->WPRichText1->toPlainText().toStdString();
}

// Exercise mode visits every visible tab: each builds its form and gives its report.
TEST_F(AbaDeExameTeste, ModoDeExercicioConstroiCadaAbaVisitada)
{
    QByteArray outras;
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (qstrcmp(e.classe, "TFormAbdome") != 0 && qstrcmp(e.classe, "TFormTireoide") != 0)
            outras += '*' + QByteArray(e.chaveOculta);
    ocultar(outras);
    TFormPrincipal *p = iniciar({QStringLiteral("-TESTMODE:1")});
    aguardarOEncerramento();
    ASSERT_EQ(encerramentos, 1);
    EXPECT_EQ(construidos(), (QStringList{kAbdome, kTireoide}));
    EXPECT_EQ(p->Ultimo_Tipo_de_Exame, QStringLiteral("TIREO")) << "the last visited tab handed its report off";
}

// The physician types the measures, asks for the report (the editor comes to the front), goes back
// to the form, corrects a measure and asks again: a computed weight of over a thousand grams keeps
// its value through the editor's coming to the front, so the second report comes, with the new
// weight.
TEST_F(AbaDeExameTeste, SegundoLaudoObstetricoComPesoAcimaDeMil)
{
    TFormPrincipal *p = iniciar();
    const QString obstetrico = QStringLiteral("TFormObstetrico");
    mostrarAba(obstetrico);
    TFormularioDeExame *form = p->formularioJaCriado(obstetrico);
    ASSERT_NE(form, nullptr);
    const auto digitar = [&](const char *nome, const char *texto) {
        auto *campo = form->findChild<TCampoNumerico *>(QLatin1String(nome));
        ASSERT_NE(campo, nullptr) << nome;
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, QLatin1String(texto));
    };
    const auto peso = [&] { return form->findChild<TCampoNumerico *>(QStringLiteral("nudObstPeso"))->Text(); };
    for (const auto &[nome, texto] : {std::pair{"nudObstDBP", "75"},
                                      {"nudObstDOF", "95"},
                                      {"nudObstCC", "270"},
                                      {"nudObstCA", "250"},
                                      {"nudObstUmero", "50"},
                                      {"nudObstFemur", "55"},
                                      {"nudObstBPM", "140"},
                                      {"nudObstPlacentaEspessura", "35"}})
        digitar(nome, texto);

    for (const auto &[circunferencia, esperado] : {std::pair{"", "1.411,5"}, {"255", "1.454,6"}, {"255", "1.454,6"}}) {
        SCOPED_TRACE(esperado);
        if (*circunferencia)
            digitar("nudObstCA", circunferencia);
        dialogos->limpar();
        p->WPRichText1->clear();
        QTest::mouseClick(form->btnGerarLaudo, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(p->PageControl2->currentWidget(), p->tpEditorDeLaudosWPTools) << "the report preview is on by default";
        const QString texto = p->WPRichText1->toPlainText();
        EXPECT_TRUE(texto.contains(QStringLiteral("Peso fetal estimado em %1 g segundo Shepard").arg(QLatin1String(esperado))))
            << texto.toStdString();
        mostrarAba(obstetrico);
        EXPECT_EQ(peso(), QLatin1String(esperado)) << "the weight field, back on the form";
    }
}
