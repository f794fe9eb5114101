// The obstetric form's growth charts: the five chart buttons and the weight chart put after the
// report.

#include "Form_Obstetrico.h"

#include "Comum/Configuracoes.h"
#include "Dialogos.h"
#include "FormGraficoDeCurvaDeCA.h"
#include "FormGraficoDeCurvaDeCC.h"
#include "FormGraficoDeCurvaDeDBP.h"
#include "FormGraficoDeCurvaDeFemur.h"
#include "FormGraficoDeCurvaDePesoFetal.h"
#include "ModeloDePagina.h"
#include "Moldura/CampoNumerico.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// A chart window lives while its button or the insertion runs; it is freed and its global emptied
// however that ends.
template <typename Janela>
struct JanelaTemporaria {
    Janela *&global;
    explicit JanelaTemporaria(Janela *&g) : global(g)
    {
        if (!global)
            global = new Janela(nullptr);
    }
    ~JanelaTemporaria()
    {
        delete global;
        global = nullptr;
    }
    JanelaTemporaria(const JanelaTemporaria &) = delete;
    JanelaTemporaria &operator=(const JanelaTemporaria &) = delete;
};

template <typename Janela>
void abrirCurva(const TFormObstetrico &form, Janela *&global, const std::function<double()> &valor)
{
    if (Modo_de_Teste)
        return;
    JanelaTemporaria<Janela> janela(global);
    const float idade = form.idadeDoExameNoGrafico(*global);
    global->adicionarPontoDoPaciente(idade, valor());
    global->exec();
}

} // namespace

float TFormObstetrico::idadeDoExameNoGrafico(TJanelaDeCurvaDeCrescimento &grafico) const
{
    float idade = -1;
    if (m_ui.dum.chbCorrigirIGPorExameAnterior->isChecked() && m_ui.dum.chbUsarIGCorrigidaComoIGDoExameAtual->isChecked()) {
        idade = CalculaIdadeGestacionalCorrigida();
        grafico.acrescentarAoTitulo(QStringLiteral(" BASEADA EM EXAME PRÉVIO"));
    } else if (auto *dum = m_ui.dum.chbUsarDUMcomoIGDoExameAtual; dum->isChecked() && dum->isEnabled()) {
        idade = CalculaIdadeGestacionalPelaDUM();
        grafico.acrescentarAoTitulo(QStringLiteral(" COM BASE NA D.U.M."));
    } else {
        idade = const_cast<TFormObstetrico *>(this)->CalculaIdadeGestacionalPelaBiometria();
    }
    if (m_ui.gemelar.chbGemelar->isChecked()) {
        if (m_ui.gemelar.btnFeto1->isChecked())
            grafico.acrescentarAoTitulo(QStringLiteral(": CONCEPTO 1"));
        if (m_ui.gemelar.btnFeto2->isChecked())
            grafico.acrescentarAoTitulo(QStringLiteral(": CONCEPTO 2"));
    }
    return idade;
}

namespace {

// A biometric measure in millimetres, the charts' unit, whatever the unit of the form.
double emMilimetros(const TFormObstetrico &form, MedidasFetais::Medida m)
{
    const double valor = StrToFloat_Universal(form.medida(m).campo->Text());
    return form.Unidade_Aplicada_nos_Controles() == QLatin1String("cm") ? valor * 10.0 : valor;
}

} // namespace

void TFormObstetrico::btCurvaDePesoFetalClick()
{
    abrirCurva(*this, FormGraficoCurvaDePesoFetal, [this] {
        // Grams; a thousands point before the decimal comma is dropped ("1.234,5").
        QString texto = m_ui.peso.nudObstPeso->Text();
        if (const qsizetype ponto = texto.indexOf(QLatin1Char('.')); ponto >= 0)
            texto.remove(ponto, 1);
        return StrToFloat_Universal(texto);
    });
}

void TFormObstetrico::btCurvaDeCCClick()
{
    abrirCurva(*this, FormGraficoCurvaDeCC, [this] { return emMilimetros(*this, MedidasFetais::CC); });
}

void TFormObstetrico::btCurvaDeDBPClick()
{
    abrirCurva(*this, FormGraficoCurvaDeDBP, [this] { return emMilimetros(*this, MedidasFetais::DBP); });
}

void TFormObstetrico::btCurvaDeCAClick()
{
    abrirCurva(*this, FormGraficoCurvaDeCA, [this] { return emMilimetros(*this, MedidasFetais::CA); });
}

void TFormObstetrico::btCurvaDeFemurClick()
{
    abrirCurva(*this, FormGraficoCurvaDeFemur, [this] { return emMilimetros(*this, MedidasFetais::Femur); });
}

void TFormObstetrico::Insere_Curva_de_Peso_no_Laudo(QTextEdit *editor)
{
    if (ligada(Configuracoes::ler(Configuracoes::Chave::CopiarEmHTML))) {
        Dialogos::Informacao(QStringLiteral("A opção \"Inserir curva de peso no final do laudo\" será ignorada porque é incompatível com a opção "
                                            "\"Copiar o texto em formato HTML\" selecionada na janela de Configurações Gerais."));
        return;
    }
    JanelaTemporaria<TFormGraficoCurvaDePesoFetal> janela(FormGraficoCurvaDePesoFetal);
    const float idade = idadeDoExameNoGrafico(*FormGraficoCurvaDePesoFetal);
    FormGraficoCurvaDePesoFetal->adicionarPontoDoPaciente(idade, StrToFloat_Universal(m_ui.peso.nudObstPeso->Text()));
    FormGraficoCurvaDePesoFetal->Povoa_grafico_com_dados();
    // As wide as the text of the editor's page at most.
    Insere_Figura_em_Nova_Pagina(editor, FormGraficoCurvaDePesoFetal->imagem(), ModeloDePagina::twipsParaPixels(ModeloDePagina().larguraUtil()));
}
