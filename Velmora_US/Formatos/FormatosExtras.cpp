#include "FormatosExtras.h"

#include <QStringList>

namespace FormatosExtras {

namespace {

// "estilo largura cor" per side, sides separated by ";", then the spacing: "1 15 #ff0000;0 0 ;...;40".
QString comoTexto(const Bordas &b)
{
    QStringList partes;
    for (const Borda &l : b.lados)
        partes << QStringLiteral("%1 %2 %3").arg(int(l.estilo)).arg(l.largura).arg(l.cor.isValid() ? l.cor.name() : QString());
    partes << QString::number(b.espaco);
    return partes.join(u';');
}

} // namespace

bool Bordas::vazia() const
{
    for (const Borda &l : lados)
        if (l.ativa())
            return false;
    return true;
}

Bordas bordas(const QTextFormat &formato)
{
    Bordas b;
    const QStringList partes = formato.stringProperty(kPropriedadeBordas).split(u';');
    if (partes.size() != 5)
        return b;
    for (int i = 0; i < 4; ++i) {
        const QStringList campos = partes[i].split(u' ');
        if (campos.size() != 3)
            return Bordas();
        const int estilo = campos[0].toInt();
        if (estilo < int(EstiloDeBorda::Nenhum) || estilo > int(EstiloDeBorda::Grossa))
            return Bordas();
        b.lados[i].estilo = EstiloDeBorda(estilo);
        b.lados[i].largura = qBound(0, campos[1].toInt(), 300);
        if (!campos[2].isEmpty())
            b.lados[i].cor = QColor(campos[2]);
    }
    b.espaco = qBound(0, partes[4].toInt(), 31680);
    return b;
}

void definirBordas(QTextFormat &formato, const Bordas &b)
{
    if (b.vazia())
        formato.clearProperty(kPropriedadeBordas);
    else
        formato.setProperty(kPropriedadeBordas, comoTexto(b));
}

QString guias(const QTextFormat &formato)
{
    return formato.stringProperty(kPropriedadeGuias);
}

void definirGuias(QTextFormat &formato, const QString &g)
{
    bool alguma = false;
    for (const QChar c : g)
        alguma = alguma || c != kSemGuia;
    if (alguma)
        formato.setProperty(kPropriedadeGuias, g);
    else
        formato.clearProperty(kPropriedadeGuias);
}

bool sublinhadoDuplo(const QTextFormat &formato)
{
    return formato.boolProperty(kPropriedadeSublinhadoDuplo);
}

} // namespace FormatosExtras
