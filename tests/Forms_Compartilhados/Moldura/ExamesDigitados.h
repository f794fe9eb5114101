#pragma once
// Fixture of the tests that type into the real forms of every exam as a physician does: an exam's
// form built as its tab builds it, shown with every section open and its window active, numbers
// typed key by key or pasted in each of the three ways, controls set by name, and the report of
// "Gerar Laudo" with the boxes it showed.

#include "AmbienteDeFormularios.h"
#include "BrancosAntesDaPontuacao.h"
#include "EsperaDeTeste.h"
#include "Exames/TabelaDeExames.h"
#include "Localizar.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/FormularioDeExame.h"
#include "Moldura/PainelDeCategoria.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <stdexcept>

// Whether a field shows its whole text: its edit's cursor moves as far from the text's start to
// its end as the text is wide, with no part of it scrolled out of the field.
inline bool mostraTodoOTexto(TCampoNumerico *f)
{
    auto *edicao = f->findChild<QLineEdit *>();
    const auto cursorEm = [edicao](qsizetype posicao) {
        edicao->setCursorPosition(int(posicao));
        edicao->grab(); // the edit scrolls to its cursor when it paints
        return edicao->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    const int fim = cursorEm(edicao->text().size());
    const int inicio = cursorEm(0);
    return fim - inicio >= edicao->fontMetrics().horizontalAdvance(edicao->text());
}

// The three ways a physician pastes into a field: Ctrl+V, Shift+Insert and "Colar" of the edit's
// context menu.
enum class FormaDeColar { CtrlV, ShiftInsert, MenuColar };
inline constexpr FormaDeColar kFormasDeColar[] = {FormaDeColar::CtrlV, FormaDeColar::ShiftInsert, FormaDeColar::MenuColar};

inline const char *nomeDaForma(FormaDeColar forma)
{
    switch (forma) {
    case FormaDeColar::CtrlV:
        return "Ctrl+V";
    case FormaDeColar::ShiftInsert:
        return "Shift+Insert";
    case FormaDeColar::MenuColar:
        return "menu Colar";
    }
    return "?";
}

// The field's whole text replaced by what the clipboard holds, pasted in the given way.
inline void colar(TCampoNumerico *f, FormaDeColar forma)
{
    f->setFocus();
    f->selectAll();
    switch (forma) {
    case FormaDeColar::CtrlV:
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        break;
    case FormaDeColar::ShiftInsert:
        QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case FormaDeColar::MenuColar:
        f->findChild<QLineEdit *>()->paste();
        break;
    }
}

class ExamesDigitados : public AmbienteDeFormularios
{
protected:
    void SetUp() override
    {
        AmbienteDeFormularios::SetUp();
        criarBancoDeFrases();
        Modo_de_Teste = true;
        definirLaudoSemDecoracao(false);
    }
    void TearDown() override
    {
        Modo_de_Teste = false;
        AmbienteDeFormularios::TearDown();
    }

    // The exam's form as the physician has it: built, painted, every section open, the window active.
    std::unique_ptr<TFormularioDeExame> abrir(const ExameDaAba &e)
    {
        std::unique_ptr<TFormularioDeExame> form(e.criar(nullptr));
        form->definirIndicadorDeConfiguracoesAplicadas(&m_aplicado);
        m_aplicado = false;
        form->resize(1200, 900);
        form->show();
        form->FormPaint();
        abrirSecoes(*form);
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get(), kLimiteDeEsperaMs));
        return form;
    }

    // Every section open, as after "Começar novo laudo" the physician opens the one to fill in.
    static void abrirSecoes(TFormularioDeExame &form)
    {
        for (TCategoryPanel *p : form.findChildren<TCategoryPanel *>())
            if (p->Collapsed())
                p->Expand();
    }
    void reiniciar(TFormularioDeExame &form)
    {
        form.btnReiniciar->click();
        abrirSecoes(form);
    }

    // The text handed off by a click on "Gerar Laudo" (questions answered "Não"), or empty.
    QString gerar(TFormularioDeExame &form, QStringList *caixas = nullptr)
    {
        dialogos->limpar();
        for (int i = 0; i < 30; ++i)
            dialogos->responder(ID_NAO);
        const qsizetype antes = saida.laudosEntregues.size();
        form.btnGerarLaudo->click();
        if (caixas)
            *caixas = dialogos->textos();
        dialogos->limpar();
        return saida.laudosEntregues.size() > antes ? saida.laudosEntregues.last() : QString();
    }

    // The field's text selected and replaced key by key; an empty text erases it (Backspace).
    static void digitar(TCampoNumerico *f, const QString &texto, bool comTab)
    {
        f->setFocus();
        f->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(f, Qt::Key_Backspace);
        else
            QTest::keyClicks(f, texto);
        if (comTab)
            QTest::keyClick(f, Qt::Key_Tab);
    }

    // Sets a control as the physician would: a box is ticked by "1" and unticked by "0", a radio
    // button selected by "1"; any other value chooses that item of a list, or is the number of days
    // before today of a date; questions on the way are answered "Não".
    void ajustar(TFormularioDeExame &form, const char *nome, const char *valor)
    {
        dialogos->limpar();
        for (int i = 0; i < 30; ++i)
            dialogos->responder(ID_NAO);
        if (auto *b = form.findChild<QAbstractButton *>(QString::fromUtf8(nome))) {
            b->setChecked(QLatin1String(valor) != QLatin1String("0"));
        } else if (auto *l = form.findChild<QComboBox *>(QString::fromUtf8(nome))) {
            if (l->isEditable())
                l->setEditText(QString::fromUtf8(valor));
            else
                l->setCurrentIndex(l->findText(QString::fromUtf8(valor)));
            EXPECT_EQ(l->currentText(), QString::fromUtf8(valor)) << nome;
        } else if (auto *d = form.findChild<QDateEdit *>(QString::fromUtf8(nome))) {
            d->setDate(QDate::currentDate().addDays(-QString::fromUtf8(valor).toInt()));
        } else {
            ADD_FAILURE() << "controle sem ajuste: " << nome;
        }
        dialogos->limpar();
    }

    TCampoNumerico *campo(TFormularioDeExame &form, const char *nome)
    {
        auto *f = findByName<TCampoNumerico>(&form, QString::fromUtf8(nome));
        EXPECT_NE(f, nullptr) << nome;
        return f;
    }

    static const ExameDaAba &exame(const char *classe)
    {
        for (const ExameDaAba &e : Tabela_de_Exames())
            if (QLatin1String(e.classe) == QLatin1String(classe))
                return e;
        throw std::runtime_error(classe);
    }

    bool m_aplicado = false;
};
