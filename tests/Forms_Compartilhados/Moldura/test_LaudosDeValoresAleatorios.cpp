// Every exam's form filled at random, as the exercise mode fills it with its clicks but touching
// every control the physician can reach, from seeded generators so that a run can be repeated:
// boxes ticked or not, radio buttons and list items picked, numbers typed key by key (mostly
// within the field's limits, now and then zero, past the limits, erased or a refused paste), then
// "Gerar Laudo". A report may stop on a measure to mend; none that is handed off holds "N/A" or
// a blank before a full stop or a comma, in any subtype, in millimetres or in centimetres.

#include "ExamesDigitados.h"
#include "FormatoLocal.h"

#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

class LaudosDeValoresAleatorios : public ExamesDigitados
{
protected:
    // A number the field takes, as the physician types it: near what it holds (from half to one
    // and a half times; within its first tenth where it holds zero), within its limits, with its
    // decimals and a decimal comma (or a point, now and then). Numbers far from a form's defaults
    // would mostly stop the report on a plausibility check (a fetal age past 42 weeks).
    static QString numeroDentro(TCampoNumerico *f, QRandomGenerator &g)
    {
        const double minimo = f->limiteMinimo(), maximo = f->limiteMaximo();
        const double agora = f->medida().value_or(0.0);
        const double de = agora > 0.0 ? std::max(minimo, agora * 0.5) : minimo;
        const double ate = agora > 0.0 ? std::min(maximo, agora * 1.5) : minimo + (maximo - minimo) / 10.0;
        const double passo = std::pow(10.0, -f->decimals());
        const auto passos = qint64(std::floor((ate - de) / passo));
        const double valor = std::ceil(de / passo - 1e-9) * passo + passo * double(passos > 0 ? g.bounded(passos) : 0);
        QString t = QString::number(std::min(valor, maximo), 'f', f->decimals());
        return g.bounded(4) == 0 ? t : t.replace(QLatin1Char('.'), QLatin1Char(','));
    }

    // One control set at random, the way the physician would reach it; with erros, a number
    // field now and then gets a zero, nothing, a lone "," or a number past its limits. A paste
    // the field refuses may come after any of them.
    void sortear(QWidget *w, QRandomGenerator &g, bool erros)
    {
        if (auto *c = qobject_cast<QCheckBox *>(w)) {
            if (g.bounded(2))
                c->click();
        } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            if (g.bounded(3) == 0)
                r->click();
        } else if (auto *l = qobject_cast<QComboBox *>(w)) {
            if (l->count() > 0 && g.bounded(2))
                l->setCurrentIndex(int(g.bounded(l->count())));
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            if (g.bounded(3) == 0)
                b->click();
        } else if (auto *f = qobject_cast<TCampoNumerico *>(w)) {
            const int sorte = erros ? int(g.bounded(100)) : 0;
            if (sorte < 88)
                digitar(f, numeroDentro(f, g), true);
            else if (sorte < 91)
                digitar(f, QStringLiteral("0"), true);
            else if (sorte < 94)
                digitar(f, QString(), true);
            else if (sorte < 97)
                digitar(f, QStringLiteral(","), true);
            else
                digitar(f, QString::number(qint64(std::floor(f->limiteMaximo())) + 1), true);
            // A paste the field refuses leaves it as it was.
            if (g.bounded(6) == 0) {
                QApplication::clipboard()->setText(QStringLiteral("abc"));
                f->setFocus();
                f->selectAll();
                QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            }
        }
    }

    // Every control the physician reaches set at random, questions answered "Não": in passes, as a
    // box ticked brings its details in, each control once, as it stands when its turn comes (a box
    // ticked before may have disabled it).
    void preencher(TFormularioDeExame &form, quint32 semente, bool erros)
    {
        QRandomGenerator g(semente);
        dialogos->limpar();
        for (int i = 0; i < 2000; ++i)
            dialogos->responder(ID_NAO);
        abrirSecoes(form);
        QSet<QWidget *> vistos;
        for (int passe = 0; passe < 4; ++passe) {
            QList<QWidget *> controles;
            for (QWidget *w : alcancaveis(form))
                if (!vistos.contains(w))
                    controles.append(w);
            std::shuffle(controles.begin(), controles.end(), g);
            for (QWidget *w : controles) {
                vistos.insert(w);
                if (w->isVisibleTo(&form) && w->isEnabled())
                    sortear(w, g, erros);
            }
        }
        dialogos->limpar();
    }

    // The controls the physician reaches, now: shown, enabled, not the subtype list.
    static QList<QWidget *> alcancaveis(TFormularioDeExame &form)
    {
        QList<QWidget *> r;
        for (QWidget *w : form.findChildren<QWidget *>()) {
            if (!w->isVisibleTo(&form) || !w->isEnabled() || w->objectName().contains(QStringLiteral("Subtipo")))
                continue;
            // The push buttons that change what the form shows: a twin pregnancy's concepts.
            const bool concepto = qobject_cast<QPushButton *>(w) && w->objectName().startsWith(QStringLiteral("btnFeto"));
            if (concepto || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<TCampoNumerico *>(w)
                || (qobject_cast<QComboBox *>(w) && !qobject_cast<QComboBox *>(w)->isEditable()))
                r.append(w);
        }
        return r;
    }
};

// The subtype lists of a form, the item each round starts from: none (one round) or every item.
QStringList subtiposDe(TFormularioDeExame &form, QComboBox **lista)
{
    *lista = nullptr;
    for (QComboBox *l : form.findChildren<QComboBox *>())
        if (l->objectName().contains(QStringLiteral("Subtipo"))) {
            *lista = l;
            QStringList itens;
            for (int i = 0; i < l->count(); ++i)
                itens.append(l->itemText(i));
            return itens;
        }
    return {QString()};
}

} // namespace

TEST_F(LaudosDeValoresAleatorios, NenhumLaudoEntregueTemNANemBrancoAntesDoPonto)
{
    int entregues = 0, rodadas = 0;
    quint32 semente = 1090;
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        for (const ExameDaAba &e : Tabela_de_Exames()) {
            std::unique_ptr<TFormularioDeExame> form = abrir(e);
            QComboBox *listaDeSubtipos = nullptr;
            const QStringList subtipos = subtiposDe(*form, &listaDeSubtipos);
            // At least 24 rounds an exam, half with faults typed in.
            const auto repeticoes = (12 + subtipos.size() - 1) / subtipos.size();
            for (const QString &subtipo : subtipos) {
                for (qsizetype repeticao = 0; repeticao < repeticoes; ++repeticao) {
                    for (const bool erros : {false, true}) {
                        ++semente;
                        SCOPED_TRACE(QStringLiteral("%1 %2 \"%3\", semente %4")
                                         .arg(QLatin1String(e.classe), QLatin1String(unidade), subtipo)
                                         .arg(semente)
                                         .toStdString());
                        reiniciar(*form);
                        if (listaDeSubtipos)
                            listaDeSubtipos->setCurrentText(subtipo);
                        preencher(*form, semente, erros);
                        ++rodadas;
                        const QString laudo = gerar(*form);
                        if (laudo.isEmpty())
                            continue;
                        ++entregues;
                        EXPECT_FALSE(laudo.contains(QStringLiteral("N/A"))) << laudo.toStdString();
                        const QStringList brancos = brancosAntesDaPontuacao(laudo);
                        EXPECT_TRUE(brancos.isEmpty()) << brancos.join(QStringLiteral(" | ")).toStdString();
                    }
                }
            }
        }
    }
    // Most rounds give a report: the test reads reports, not only stops.
    EXPECT_GT(entregues, rodadas / 2) << entregues << " de " << rodadas;
}
