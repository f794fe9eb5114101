#pragma once
// The general settings window: how every report looks (fonts, sizes, colours and styles of title,
// body and conclusion, the conclusion heading, line spacing, alignment, echogenicity wording,
// units) and how the program behaves around it (form reset, clipboard, parallel or independent
// mode, window size memory, alternative printing). Writes "ConfiguracoesGerais" and "local.cfg".

#include "Comum/Configuracoes.h"
#include "JanelaDeConfiguracoesDoPrograma.h"

#include <QColor>
#include <QHash>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormConfigGerais : public TJanelaDeConfiguracoesDoPrograma
{
    Q_OBJECT

public:
    explicit TFormConfigGerais(QWidget *parent = nullptr);

    // ---- Handlers ------------------------------------------------------------------------------
    void btResetarConfiguracoesGeraisClick();

    // The picker of the three colour buttons (tests answer it): the chosen colour, or nothing when
    // cancelled. It opens with the colour it last returned in this window.
    using EscolhaDeCor = std::function<std::optional<QColor>(const QColor &inicial, QWidget *pai)>;
    static void definirEscolhaDeCor(EscolhaDeCor escolha); // empty: the real dialog

    // The colour the window would store for title, body and conclusion (decimal Windows colour
    // value: red in the lowest byte).
    QString corDoTitulo() const { return m_cores[0]; }
    QString corDoLaudo() const { return m_cores[1]; }

    QFontComboBox *JvFontComboBoxTitulo, *JvFontComboBoxLaudo;
    QComboBox *cbEspacamentoEntreLinhas, *cbCodificacaoHTML;
    QCheckBox *chbInserirTagsHTML;
    QRadioButton *rbConclusao, *rbOpiniao, *rbImpressaoDiagnostica, *rbOutraExpressao;
    QLineEdit *edtOutraExpressao;
    QFrame *Shape1, *Shape2, *Shape3;
    QPushButton *btResetarConfiguracoesGerais, *btGravarConfiguracoesGerais;

protected:
    void preencher() override;
    bool gravarConfiguracoes(QString *erro) override;
    void aplicar() override;

private:
    using Chave = Configuracoes::Chave;
    struct Construcao;

    void construir();
    // Puts the value of each key into its controls (the window's show and its reset).
    void mostrar(const std::function<QString(Chave)> &valor);
    // The value of each key as the controls stand.
    QHash<Chave, QString> valores() const;
    void escolherCor(int indice);
    void pintarAmostra(int indice);

    QList<std::pair<Chave, TOpcoesDeConfiguracao *>> m_grupos;
    QHash<Chave, QCheckBox *> m_caixas;
    QString m_cores[3];
    QColor m_ultimaCorEscolhida = Qt::black;
};

// The window of the menu command (created only while shown).
extern TFormConfigGerais *FormConfigGerais;
void Exibe_Configuracoes_Gerais();
