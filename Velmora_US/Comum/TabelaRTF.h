#pragma once
// Tables of the report RTF (velocities, biometry, angles): rows of cells with their right edges
// in twips, with or without single borders. Every row is a group of its own, "{\trowd ... \row}",
// with as many cells as edges, and the table ends with "\pard" so the text after it stands
// outside; whatever the cells hold, the braces of the result balance.
//
// Cell texts are escaped (Escapa_Texto_para_RTF): a velocity typed as "1{2}" prints as typed. A
// phrase of the phrase bank keeps its RTF words ("\b Relação ACI/ACC D.\b0"), but not its braces,
// so that an edited phrase cannot close the row it stands in.

#include <QList>
#include <QString>
#include <QStringList>

struct CelulaRTF {
    static CelulaRTF texto(const QString &texto);
    static CelulaRTF negrito(const QString &texto);
    static CelulaRTF frase(const QString &frase);
    QString rtf;
};

class TTabelaRTF
{
public:
    enum class Bordas { Sem, Com };

    // The right edge of each cell, in twips, strictly increasing; throws EVelmora otherwise.
    explicit TTabelaRTF(const QList<int> &limitesDasCelulas, Bordas bordas = Bordas::Sem);

    // The row's left edge (\trleft, -108 by default: the cell text lines up with the body text)
    // and the space between the cells and their text (\trgaph and the cell padding, 70 by default).
    TTabelaRTF &recuo(int twips);
    TTabelaRTF &espacamento(int twips);

    // A row: fewer cells than edges are filled with empty cells; more throws EVelmora.
    TTabelaRTF &linha(const QList<CelulaRTF> &celulas);
    // A row of plain texts.
    TTabelaRTF &linha(const QStringList &textos);

    int colunas() const { return int(m_limites.size()); }
    int linhas() const { return int(m_linhas.size()); }
    // The rows and the closing "\pard "; empty when there is no row.
    QString rtf() const;

private:
    QString definicaoDaLinha() const;

    QList<int> m_limites;
    Bordas m_bordas;
    int m_recuo = -108;
    int m_espacamento = 70;
    QList<QList<CelulaRTF>> m_linhas;
};
