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
#include "Moldura/SaidaDoLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// A chart window lives while its button or the insertion runs; it is freed and its global emptied
// however that ends.
template <typename Janela> struct JanelaTemporaria {
    Janela *&global;
    explicit JanelaTemporaria(Janela *&g)
        : global(g)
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

// The chart of one measure, with the patient's point; a field that holds no measure (empty, past
// its limits) is named instead of drawing a point that is not the physician's: the chart's own, one
// it is computed from (fontes), or one the exam's age comes from.
template <typename Janela>
void abrirCurva(const TFormObstetrico &form, Janela *&global, TCampoNumerico *campo, double fator,
                std::initializer_list<TCampoNumerico *> fontes = {})
{
    if (Modo_de_Teste)
        return;
    campo->concluirEdicao();
    TCampoNumerico *falta = nullptr;
    for (TCampoNumerico *c : fontes)
        if (!falta && !c->medida())
            falta = c;
    if (!falta && !campo->medida())
        falta = campo;
    if (!falta)
        falta = form.medidaQueFaltaNaIdade();
    if (falta) {
        Dialogos::Informacao(QStringLiteral("A medida \"%1\" está vazia ou fora dos limites do campo (de %2). Corrija-a e abra a curva novamente.")
                                 .arg(falta->Text(), NumeroDigitado::limitesPorExtenso(falta->formato())));
        falta->setFocus();
        return;
    }
    JanelaTemporaria<Janela> janela(global);
    const float idade = form.idadeDoExameNoGrafico(*global);
    global->adicionarPontoDoPaciente(idade, *campo->medida() * fator);
    global->exec();
}

// Biometric measures go to the charts in millimetres, whatever the unit of the form.
double paraMilimetros(const TFormObstetrico &form)
{
    return form.Unidade_Aplicada_nos_Controles() == QLatin1String("cm") ? 10.0 : 1.0;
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

void TFormObstetrico::btCurvaDePesoFetalClick()
{
    // Grams, from the measures the weight is computed from.
    const auto medidas = medidasDoPeso();
    if (medidas)
        abrirCurva(*this, FormGraficoCurvaDePesoFetal, m_ui.peso.nudObstPeso, 1.0, {medida(medidas->first).campo, medida(medidas->second).campo});
    else
        abrirCurva(*this, FormGraficoCurvaDePesoFetal, m_ui.peso.nudObstPeso, 1.0);
}

void TFormObstetrico::btCurvaDeCCClick()
{
    abrirCurva(*this, FormGraficoCurvaDeCC, medida(MedidasFetais::CC).campo, paraMilimetros(*this));
}

void TFormObstetrico::btCurvaDeDBPClick()
{
    abrirCurva(*this, FormGraficoCurvaDeDBP, medida(MedidasFetais::DBP).campo, paraMilimetros(*this));
}

void TFormObstetrico::btCurvaDeCAClick()
{
    abrirCurva(*this, FormGraficoCurvaDeCA, medida(MedidasFetais::CA).campo, paraMilimetros(*this));
}

void TFormObstetrico::btCurvaDeFemurClick()
{
    abrirCurva(*this, FormGraficoCurvaDeFemur, medida(MedidasFetais::Femur).campo, paraMilimetros(*this));
}

void TFormObstetrico::Insere_Curva_de_Peso_no_Laudo(QTextEdit *editor)
{
    if (ligada(Configuracoes::ler(Configuracoes::Chave::CopiarEmHTML))) {
        Dialogos::Informacao(QStringLiteral("A opção \"Inserir curva de peso no final do laudo\" será ignorada porque é incompatível com a opção "
                                            "\"Copiar o texto em formato HTML\" selecionada na janela de Configurações Gerais."));
        return;
    }
    const std::optional<double> peso = m_ui.peso.nudObstPeso->medida();
    if (!peso) {
        Alimenta_Log(
            QStringLiteral("Erro: curva de peso não inserida: o peso fetal \"%1\" não é uma medida válida").arg(m_ui.peso.nudObstPeso->Text()));
        return;
    }
    JanelaTemporaria<TFormGraficoCurvaDePesoFetal> janela(FormGraficoCurvaDePesoFetal);
    const float idade = idadeDoExameNoGrafico(*FormGraficoCurvaDePesoFetal);
    FormGraficoCurvaDePesoFetal->adicionarPontoDoPaciente(idade, *peso);
    FormGraficoCurvaDePesoFetal->Povoa_grafico_com_dados();
    // As wide as the text of the editor's page at most; in the report's editor, part of the
    // hand-off's undo step.
    const auto inserir = [&] {
        Insere_Figura_em_Nova_Pagina(editor, FormGraficoCurvaDePesoFetal->imagem(), ModeloDePagina::twipsParaPixels(ModeloDePagina().larguraUtil()));
    };
    TSaidaDoLaudo &saida = TSaidaDoLaudo::atual();
    if (editor == saida.editorDoLaudo())
        saida.acrescentarAoLaudoEntregue(inserir);
    else
        inserir();
}
