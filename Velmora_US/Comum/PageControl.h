#pragma once
// A page control whose tabs wrap onto several rows, so that all twenty exam tabs and the editor
// tab stay in sight at any window width (QTabWidget keeps one row and hides the rest behind
// scroll buttons). It offers the part of QTabWidget's interface the main window uses.

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class QToolButton;

class TPageControl : public QWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent = nullptr);

    int addTab(QWidget *pagina, const QString &titulo);
    int count() const { return int(m_paginas.size()); }
    QWidget *widget(int indice) const;
    int indexOf(const QWidget *pagina) const;
    QString tabText(int indice) const;
    void setTabText(int indice, const QString &titulo);
    // A disabled tab cannot be chosen (its page stays as it is).
    void setTabEnabled(int indice, bool habilitada);
    bool isTabEnabled(int indice) const;

    void setTabVisible(int indice, bool visivel);
    bool isTabVisible(int indice) const;

    int currentIndex() const { return m_atual; }
    QWidget *currentWidget() const { return widget(m_atual); }
    void setCurrentIndex(int indice);
    void setCurrentWidget(QWidget *pagina) { setCurrentIndex(indexOf(pagina)); }

    // Moves a tab (and its page) to another position.
    void moveTab(int de, int para);

    // The highlight of a tab (the active tab is highlighted by the main window).
    void setTabHighlighted(int indice, bool destacada);
    bool isTabHighlighted(int indice) const;

signals:
    void currentChanged(int indice);

private:
    struct Pagina {
        QWidget *pagina;
        QToolButton *botao;
        bool visivel = true;
        bool destacada = false;
    };
    void reordenarBotoes();
    void atualizarEstilo(int indice);

    QWidget *m_barra;
    QStackedWidget *m_pilha;
    QList<Pagina> m_paginas;
    int m_atual = -1;
};
