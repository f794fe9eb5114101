// The exam tabs of the main window: the hidden-tab list, its twenty hide commands, "Exibir todas as
// abas", the file "abas.ini" and the highlight of the active tab.

#include "SDIMAIN.h"

#include "Comum/Configuracoes.h"
#include "Exames/TabelaDeExames.h"
#include "Ostrak_RotinasGerais.h"

#include <QAction>
#include <QMenu>
#include "Comum/PageControl.h"

// Walks the pages in tab order, so with duplicate names the first match wins.
QWidget *TFormPrincipal::abaPorNome(const QString &nome) const
{
    for (int i = 0; i < PageControl2->count(); ++i)
        if (PageControl2->widget(i)->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return PageControl2->widget(i);
    return nullptr;
}

// An unknown name gives false, the same answer as a hidden tab.
bool TFormPrincipal::abaVisivel(const QString &nome) const
{
    QWidget *aba = abaPorNome(nome);
    return aba && PageControl2->isTabVisible(PageControl2->indexOf(aba));
}

// Brings menu marks and tabs into line with Lista_de_Abas_Ocultas, so callers change the list
// first and then call this. A checked item means a hidden tab.
void TFormPrincipal::Oculta_ou_Exibe_Abas()
{
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        // A substring test: a key that is part of another key would match it too.
        const bool oculta = Lista_de_Abas_Ocultas.contains(QLatin1String(e.chaveOculta));
        if (QAction *item = MenuExibirOcultarExames->findChild<QAction *>(QLatin1String(e.itemDeMenu)))
            item->setChecked(oculta);
        // An exam without a tab still gets its menu mark; only the visibility step is skipped.
        QWidget *aba = abaPorNome(QLatin1String(e.abaProcurada));
        if (!aba)
            continue;
        PageControl2->setTabVisible(PageControl2->indexOf(aba), !oculta);
    }
    // In plug-in mode the list is applied to the window, but "abas.ini" is left as it was.
    if (!Modo_Plugin)
        Grava_Abas_Ocultas();
}

void TFormPrincipal::Grava_Abas_Ocultas()
{
    // A failed write is only logged, so the tabs keep their new state for this run.
    try {
        TIniFile ini(Descobre_Pasta_de_Configuracoes() + QStringLiteral("abas.ini"));
        if (!ini.WriteString(QStringLiteral("Configuracoes_Abas"), QStringLiteral("Abas_Ocultas"), Lista_de_Abas_Ocultas))
            Alimenta_Log(QStringLiteral("Erro: ") + ini.LastError());
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
}

void TFormPrincipal::Exibirtodasasabas1Click()
{
    Lista_de_Abas_Ocultas.clear();
    Oculta_ou_Exibe_Abas();
}

void TFormPrincipal::alternarAbaOculta(const QString &itemDeMenu)
{
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        if (itemDeMenu != QLatin1String(e.itemDeMenu))
            continue;
        QAction *item = MenuExibirOcultarExames->findChild<QAction *>(itemDeMenu);
        if (!item)
            return;
        // The new check state decides the edit of the list; Oculta_ou_Exibe_Abas then sets the
        // mark again from that list.
        item->setChecked(!item->isChecked());
        const QString chave = QLatin1String(e.chaveOculta);
        if (item->isChecked()) {
            if (!Lista_de_Abas_Ocultas.contains(chave))
                Lista_de_Abas_Ocultas += QLatin1Char('*') + chave;
        } else {
            // Takes out the key but not its '*': "*A*B" without A becomes "**B", in which B is
            // still found.
            Lista_de_Abas_Ocultas.remove(chave);
        }
        Oculta_ou_Exibe_Abas();
        return;
    }
}

bool TFormPrincipal::abaDestacada(int indice) const
{
    return PageControl2->isTabHighlighted(indice);
}

void TFormPrincipal::DestacaAbaAtiva()
{
    // Clearing every tab first leaves at most one highlighted.
    for (int i = 0; i < PageControl2->count(); ++i)
        PageControl2->setTabHighlighted(i, false);
    // The index is -1 when no tab is current.
    if (PageControl2->currentIndex() >= 0)
        PageControl2->setTabHighlighted(PageControl2->currentIndex(), true);
}

void TFormPrincipal::PageControl2Change()
{
    DestacaAbaAtiva();
}

// Only makes the editor tab visible; nothing is hidden here.
void TFormPrincipal::Oculta_um_dos_Editores_de_Laudo()
{
    PageControl2->setTabVisible(PageControl2->indexOf(tpEditorDeLaudosWPTools), true);
}
