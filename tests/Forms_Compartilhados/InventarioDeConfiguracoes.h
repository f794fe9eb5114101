#pragma once
// The whole settings table of an exam as its built settings window shows it: one line per key with
// its default (and the window's own reset value when it differs), its kind, and each control that
// edits it, found in the window by its objectName, with the caption the physician reads there
// (a box's or radio button's text, the label of an edit or a track bar), the group it stands in and
// the rule by which it shows and stores the value. The lines are compared with a checked-in file
// under tests/data/inventarios, so any change to the table or the window shows in review.

#include "InventarioEmArquivo.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Moldura/SecaoDeConfiguracoes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace inventario {

inline QString tipoDoItem(ItemDeConfiguracao::Tipo t)
{
    using T = ItemDeConfiguracao::Tipo;
    switch (t) {
    case T::Texto:
        return QStringLiteral("texto");
    case T::Inteiro:
        return QStringLiteral("inteiro");
    case T::Decimos:
        return QStringLiteral("décimos");
    case T::Ordem:
        return QStringLiteral("ordem");
    case T::Ligada:
        return QStringLiteral("ligada se \"true\"");
    case T::LigadaSalvoSeFalso:
        return QStringLiteral("ligada salvo \"false\"");
    }
    return QStringLiteral("?");
}

inline QString regra(const VinculoNaJanela &v)
{
    using T = VinculoNaJanela::Tipo;
    using M = VinculoNaJanela::Marcacao;
    switch (v.tipo) {
    case T::Titulo:
        return QStringLiteral("título, gravado só com o título incluído");
    case T::CaixaDeTitulo:
        return QStringLiteral("inclui os títulos");
    case T::Caixa:
        switch (v.marcacao) {
        case M::SeVerdadeiro:
            return QStringLiteral("marcada se \"true\"");
        case M::SalvoSeFalso:
            return QStringLiteral("marcada salvo \"false\"");
        case M::SeFalso:
            return QStringLiteral("marcada se \"false\" (invertida)");
        case M::SalvoSeVerdadeiro:
            return QStringLiteral("marcada salvo \"true\" (invertida)");
        }
        break;
    case T::Escolha:
        return QStringLiteral("escolha, valor desconhecido marca o último");
    case T::Ordem:
        return QStringLiteral("lista arrastável, nomes unidos por \"*\"");
    case T::Trilha:
        return QStringLiteral("trilha");
    case T::Texto:
        return QStringLiteral("texto");
    case T::Lista:
        return QStringLiteral("lista editável, o texto é o valor: ") + QString::fromUtf8(v.itens);
    case T::ListaDeValores: {
        const QStringList itens = QString::fromUtf8(v.itens).split(QLatin1Char('|'));
        const QStringList valores = QString::fromUtf8(v.valoresDosItens).split(QLatin1Char('|'));
        QStringList pares;
        for (qsizetype i = 0; i < itens.size(); ++i)
            pares.append(QStringLiteral("\"%1\" -> \"%2\"").arg(itens.at(i), valores.value(i)));
        return QStringLiteral("lista de valores, nada escolhido grava o padrão: ") + pares.join(QStringLiteral(", "));
    }
    case T::Codigos:
        return QStringLiteral("caixas de códigos, cada marcada grava seu código e \"*\"; marcada se o código está na lista");
    case T::Decimal:
        return QStringLiteral("número de %1 a %2, uma casa, vírgula decimal")
            .arg(QString::number(v.minimo, 'f', 1), QString::number(v.maximo, 'f', 1));
    case T::Nenhum:
        break;
    }
    return QStringLiteral("fora da janela");
}

// What the window shows of one control: kind, caption, group.
inline QString controle(const QWidget *janela, const QString &nome)
{
    const auto *w = janela->findChild<QWidget *>(nome);
    if (!w)
        return nome + QStringLiteral(" AUSENTE");
    QString tipo = QString::fromLatin1(w->metaObject()->className());
    QString rotulo;
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        rotulo = b->text();
    else
        for (const QLabel *l : janela->findChildren<QLabel *>())
            if (l->buddy() == w)
                rotulo = l->text();
    QString grupo = QStringLiteral("(solto)");
    for (const QWidget *p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (auto *g = qobject_cast<const QGroupBox *>(p)) {
            grupo = g->title().isEmpty() ? g->objectName() + QStringLiteral(" (sem título)") : QLatin1Char('"') + g->title() + QLatin1Char('"');
            break;
        }
    return QStringLiteral("%1 %2 \"%3\" em %4%5").arg(tipo, nome, rotulo, grupo, w->isEnabled() ? QString() : QStringLiteral(" (desabilitado)"));
}

inline QStringList daJanela(const TSecaoDeConfiguracoes &secao, const TJanelaDeConfiguracoesDeExame &janela)
{
    QStringList linhas{QStringLiteral("[%1] %2 chaves, na ordem em que são gravadas").arg(secao.secao()).arg(secao.itens().size())};
    for (const ItemDeConfiguracao &i : secao.itens()) {
        const VinculoNaJanela &v = i.vinculo;
        QString linha = QStringLiteral("%1 = \"%2\" (%3)").arg(i.chaveTexto(), i.padraoTexto(), tipoDoItem(i.tipo));
        if (v.reset)
            linha += QStringLiteral(", resetar para \"%1\"").arg(QString::fromUtf8(v.reset));
        linhas.append(linha);
        linhas.append(QStringLiteral("    ") + regra(v));
        if (v.somenteCom) {
            const ItemDeConfiguracao *caixa = secao.item(v.somenteCom);
            linhas.append(QStringLiteral("    gravada só com %1 marcada")
                              .arg(caixa ? QString::fromUtf8(caixa->vinculo.controles[0]) : QStringLiteral("(caixa de outra seção)")));
        }
        for (size_t k = 0; k < v.quantosControles(); ++k) {
            QString c = QStringLiteral("    ") + controle(&janela, QString::fromUtf8(v.controles[k]));
            if (v.valores[k])
                c += QStringLiteral(" -> \"%1\"").arg(QString::fromUtf8(v.valores[k]));
            linhas.append(c);
        }
    }
    return linhas;
}

// Compares the window with the checked-in inventory `arquivo` (under tests/data/inventarios).
inline void comparar(const TSecaoDeConfiguracoes &secao, const TJanelaDeConfiguracoesDeExame &janela, const QString &arquivo)
{
    compararComArquivo(daJanela(secao, janela), arquivo, QStringLiteral("na janela"));
}

} // namespace inventario
