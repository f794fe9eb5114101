// Every exam's settings are the stored ones from start-up on, whether or not its form was built:
// the settings window opened from the menu before the tab was ever shown shows what the file holds
// (the same as after the tab was shown), saving it unchanged leaves the file as it was, and a value
// changed there reaches the next report. The file prepared here holds a value other than the
// default in every key of every exam section, so a window that showed defaults, blanks or the
// values of another moment would fail.

#include "AmbienteDoPrincipal.h"
#include "Comum/Comandos.h"
#include "Comum/ExtensoesDoPrincipal.h"
#include "Configuracoes/AssistenteAvancado.h"
#include "Configuracoes/AssistenteBasico.h"
#include "Configuracoes/AtualizacaoCentral.h"
#include "Comum/PageControl.h"
#include "Editor/WPRichText.h"
#include "Exames/TabelaDeExames.h"
#include "IniFile.h"
#include "JanelaModal.h"
#include "Localizar.h"
#include "Moldura/FormularioDeExame.h"
#include "Moldura/JanelaDeConfiguracoes.h"
#include "Moldura/SecaoDeConfiguracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Principal/AbaDeExame.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// An exam's applied flag, kept with its settings section.
bool &aplicadas(const char *classe)
{
    return *Exame_da_Classe(QLatin1String(classe))->secao().indicadorDeConfiguracoesAplicadas();
}

using Tipo = ItemDeConfiguracao::Tipo;
using Vinculo = VinculoNaJanela::Tipo;

QStringList dividir(const char *texto)
{
    return texto ? QString::fromUtf8(texto).split(QLatin1Char('|')) : QStringList();
}

// A number written as the settings write it ("70", "0,9", "1.150"), one more in its last place.
QString umAMais(const QString &numero)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d+)(?:([.,])(\\d+))?$"));
    const QRegularExpressionMatch m = forma.match(numero.trimmed());
    if (!m.hasMatch())
        return {};
    if (m.captured(3).isEmpty())
        return QString::number(m.captured(1).toLongLong() + 1);
    const QString digitos = m.captured(1) + m.captured(3);
    QString mais = QString::number(digitos.toLongLong() + 1).rightJustified(int(digitos.size()), QLatin1Char('0'));
    const int casas = int(m.captured(3).size());
    return mais.left(mais.size() - casas) + m.captured(2) + mais.right(casas);
}

// A value other than the key's default that its settings window shows and writes back exactly as
// it is (a text the physician could have typed, another choice, another order, one more).
QString valorNaoPadrao(const ItemDeConfiguracao &i)
{
    // Keys whose value the window derives from others, or ties to them: the plural opening of the
    // breast's phrases follows its singular radio button, and when none of the obstetric "always
    // cited" measures is ticked the biparietal diameter is stored ticked (so it keeps its default).
    static const QMap<QString, QString> amarradas = {
        {QStringLiteral("InicioPreferidoFraseMamasPlural"), QStringLiteral("Há")},
        {QStringLiteral("SempreCitarDBP"), QStringLiteral("true")},
    };
    if (amarradas.contains(i.chaveTexto()))
        return amarradas.value(i.chaveTexto());
    const QString padrao = i.padraoTexto();
    if (padrao.isEmpty() && i.vinculo.tipo != VinculoNaJanela::Tipo::Codigos && i.vinculo.tipo != VinculoNaJanela::Tipo::Caixa)
        return QStringLiteral("(próprio)"); // the settings file keeps no blank at a value's start
    const VinculoNaJanela &v = i.vinculo;
    if (i.ehChave() || v.tipo == Vinculo::CaixaDeTitulo || v.tipo == Vinculo::Caixa)
        return padrao == QLatin1String("true") ? QStringLiteral("false") : QStringLiteral("true");
    switch (v.tipo) {
    case Vinculo::Escolha:
    case Vinculo::ListaDeValores: {
        const QStringList valores = v.tipo == Vinculo::Escolha ? [&] {
            QStringList r;
            for (size_t k = 0; k < v.quantosControles(); ++k)
                r.append(QString::fromUtf8(v.valores[k]));
            return r;
        }()
                                                               : dividir(v.valoresDosItens);
        for (const QString &outro : valores)
            if (outro != padrao)
                return outro;
        break;
    }
    case Vinculo::Lista:
        for (const QString &outro : dividir(v.itens))
            if (outro != padrao)
                return outro;
        break;
    case Vinculo::Codigos: {
        // The first box turned over, the others as the default has them, in the boxes' order.
        QString r;
        for (size_t k = 0; k < v.quantosControles(); ++k) {
            const QString codigo = QString::fromUtf8(v.valores[k]);
            if (padrao.contains(codigo) != (k == 0))
                r += codigo + QLatin1Char('*');
        }
        return r;
    }
    case Vinculo::Decimal: {
        const double n = StrToFloat_Universal(padrao);
        return FormatFloat(QStringLiteral("#,##0.0"), n + 0.5 <= v.maximo ? n + 0.5 : n - 0.5);
    }
    case Vinculo::Ordem: {
        QStringList nomes = padrao.split(QLatin1Char('*'));
        std::reverse(nomes.begin(), nomes.end());
        return nomes.join(QLatin1Char('*'));
    }
    default:
        break;
    }
    if (const QString mais = umAMais(padrao); !mais.isEmpty())
        return mais;
    return padrao + QStringLiteral(" (próprio)");
}

// The value the bound controls of a key stand for, read as the physician sees them.
QString valorMostrado(const QDialog *janela, const ItemDeConfiguracao &i)
{
    using M = VinculoNaJanela::Marcacao;
    const VinculoNaJanela &v = i.vinculo;
    const auto c = [janela, &v](size_t k) { return janela->findChild<QWidget *>(QString::fromUtf8(v.controles[k])); };
    switch (v.tipo) {
    case Vinculo::Nenhum:
        return {};
    case Vinculo::Texto:
    case Vinculo::Titulo:
        return qobject_cast<QLineEdit *>(c(0))->text();
    case Vinculo::CaixaDeTitulo:
        return TSecaoDeConfiguracoes::textoDaChave(qobject_cast<QAbstractButton *>(c(0))->isChecked());
    case Vinculo::Caixa: {
        const bool marcada = qobject_cast<QAbstractButton *>(c(0))->isChecked();
        const bool invertida = v.marcacao == M::SeFalso || v.marcacao == M::SalvoSeVerdadeiro;
        return TSecaoDeConfiguracoes::textoDaChave(marcada != invertida);
    }
    case Vinculo::Escolha:
        for (size_t k = 0; k < v.quantosControles(); ++k)
            if (qobject_cast<QAbstractButton *>(c(k))->isChecked())
                return QString::fromUtf8(v.valores[k]);
        return QStringLiteral("(nenhum)");
    case Vinculo::Codigos: {
        QString r;
        for (size_t k = 0; k < v.quantosControles(); ++k)
            if (qobject_cast<QAbstractButton *>(c(k))->isChecked())
                r += QString::fromUtf8(v.valores[k]) + QLatin1Char('*');
        return r;
    }
    case Vinculo::Decimal:
        return FormatFloat(QStringLiteral("#,##0.0"), qobject_cast<QDoubleSpinBox *>(c(0))->value());
    case Vinculo::Ordem: {
        QStringList r;
        auto *l = qobject_cast<QListWidget *>(c(0));
        for (int k = 0; k < l->count(); ++k)
            r.append(l->item(k)->text());
        return r.join(QLatin1Char('*'));
    }
    case Vinculo::Trilha:
        return QString::number(qobject_cast<QSlider *>(c(0))->value());
    case Vinculo::Lista:
        return qobject_cast<QComboBox *>(c(0))->currentText();
    case Vinculo::ListaDeValores:
        return dividir(v.valoresDosItens).value(qobject_cast<QComboBox *>(c(0))->currentIndex());
    }
    return {};
}

// Every named control of a settings window as it shows: its state, text, value or items.
QMap<QString, QString> fotografar(const QWidget *janela)
{
    QMap<QString, QString> f;
    for (const QWidget *w : janela->findChildren<QWidget *>()) {
        const QString nome = w->objectName();
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")))
            continue;
        QString e = QStringLiteral("habilitado=%1").arg(w->isEnabled());
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            e += QStringLiteral(" marcado=%1 texto=%2").arg(b->isChecked()).arg(b->text());
        else if (auto *l = qobject_cast<const QLineEdit *>(w))
            e += QStringLiteral(" texto=") + l->text();
        else if (auto *c = qobject_cast<const QComboBox *>(w))
            e += QStringLiteral(" indice=%1 texto=%2").arg(c->currentIndex()).arg(c->currentText());
        else if (auto *s = qobject_cast<const QSlider *>(w))
            e += QStringLiteral(" valor=%1").arg(s->value());
        else if (auto *d = qobject_cast<const QDoubleSpinBox *>(w))
            e += QStringLiteral(" valor=%1").arg(d->value());
        else if (auto *lw = qobject_cast<const QListWidget *>(w)) {
            QStringList itens;
            for (int k = 0; k < lw->count(); ++k)
                itens.append(lw->item(k)->text());
            e += QStringLiteral(" itens=") + itens.join(QLatin1Char('*'));
        } else if (auto *t = qobject_cast<const QTextEdit *>(w))
            e += QStringLiteral(" texto=") + t->toPlainText();
        else if (auto *r = qobject_cast<const QLabel *>(w))
            e += QStringLiteral(" texto=") + r->text();
        f.insert(nome, e);
    }
    return f;
}

QStringList diferencas(const QMap<QString, QString> &esperada, const QMap<QString, QString> &obtida)
{
    QStringList r;
    for (auto it = esperada.cbegin(); it != esperada.cend(); ++it)
        if (obtida.value(it.key()) != it.value())
            r.append(it.key() + QStringLiteral(": esperado [") + it.value() + QStringLiteral("] obtido [") + obtida.value(it.key())
                     + QLatin1Char(']'));
    return r;
}

// Blank paragraphs of the report editor: a blank line between paragraphs gives one each.
int paragrafosEmBranco(const QTextDocument *documento)
{
    int n = 0;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        n += b.text().trimmed().isEmpty();
    return n;
}

// The lines of two settings files that differ, for a readable failure.
QStringList linhasDiferentes(const QByteArray &esperado, const QByteArray &obtido)
{
    const QList<QByteArray> a = esperado.split('\n'), b = obtido.split('\n');
    QStringList r;
    for (qsizetype n = 0; n < std::max(a.size(), b.size()); ++n)
        if (a.value(n) != b.value(n))
            r.append(QStringLiteral("linha %1: [%2] -> [%3]").arg(n + 1).arg(QString::fromUtf8(a.value(n)), QString::fromUtf8(b.value(n))));
    return r;
}

const ExameDaAba &exameDaClasse(const QString &classe)
{
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (classe == QLatin1String(e.classe))
            return e;
    throw EVelmora(QStringLiteral("exame desconhecido: ") + classe);
}

QString comandoDoExame(const QString &classe)
{
    if (const ExameDaAba *e = Exame_da_Classe(classe))
        return QLatin1String(e->itemDeConfiguracoes);
    return {};
}

} // namespace

// What a test does with the settings window that opens: its snapshot, each key's value as shown,
// then "Gravar e fechar" (answered "Sim") after `antesDeGravar`.
struct JanelaVista {
    QString classe;
    QMap<QString, QString> fotografia;
    QMap<QString, QString> valores; // key -> value shown
};

class ConfiguracoesDosExamesTeste : public AmbienteDoPrincipal
{
public:
    // For the paths of the table below.
    DialogosRoteirizados &respostas() { return *dialogos; }
    void responder(int resposta, int vezes)
    {
        for (int n = 0; n < vezes; ++n)
            dialogos->responder(resposta);
    }
    QByteArray arquivo(const QString &nome) const { return lerArquivo(nome); }
    QString naPasta(const QString &nome) const { return caminho(nome); }
    // A folder outside the configuration folder, created.
    QString pastaFora(const QString &nome) const
    {
        const QString p = m_temp.path() + QStringLiteral("/fora/") + nome;
        QDir().mkpath(p);
        return p;
    }
    const QByteArray &preparado() const { return m_preparado; }
    void comoAdministrador() { quem(true); }
    // The program ended; the physician starts it again.
    void reiniciarOPrograma()
    {
        m_principal.reset();
        iniciar();
    }

    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        // The settings file of the installed program, "Velmora_US.ini", not the test program's.
        Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
        // Every key of every exam section holds a value of its own (CR LF lines, as the program
        // writes them), and the general settings keep their defaults.
        TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
        {
            TIniFile::Lote lote(ini);
            for (const ExameDaAba &e : Tabela_de_Exames())
                for (const ItemDeConfiguracao &i : e.secao().itens())
                    ini.WriteString(e.secao().secao(), i.chaveTexto(), valorNaoPadrao(i));
        }
        ASSERT_TRUE(ini.UpdateFile()) << ini.LastError().toStdString();
        m_preparado = lerArquivo(QStringLiteral("Velmora_US.ini"));
    }
    void TearDown() override
    {
        AmbienteDoPrincipal::TearDown();
        Configuracoes::definirNomeBaseDoPrograma(QString());
    }

    // Opens the exam's settings window through its item of the "Configurações de exames" menu,
    // takes what it shows, and closes it with "Gravar e fechar" → "Sim" (after `mudar`, when given).
    JanelaVista abrirPeloMenu(const QString &classe, const std::function<void(TJanelaDeConfiguracoesDeExame *)> &mudar = {})
    {
        JanelaVista vista;
        const TSecaoDeConfiguracoes &secao = exameDaClasse(classe).secao();
        QAction *item = m_principal->findChild<QAction *>(comandoDoExame(classe));
        EXPECT_NE(item, nullptr) << classe.toStdString();
        if (!item)
            return vista;
        const auto espera = quandoAbrirJanela([&](QDialog *d) { fechar(d, secao, vista, mudar); });
        item->trigger();
        return vista;
    }

public:
    // The same from the "Configurações" link of the exam's form.
    JanelaVista abrirPeloLink(TFormularioDeExame *form)
    {
        JanelaVista vista;
        const TSecaoDeConfiguracoes &secao = exameDaClasse(form->objectName()).secao();
        const auto espera = quandoAbrirJanela([&](QDialog *d) { fechar(d, secao, vista, {}); });
        form->lblConfiguracoes->click();
        return vista;
    }

protected:
    void fechar(QDialog *d, const TSecaoDeConfiguracoes &secao, JanelaVista &vista, const std::function<void(TJanelaDeConfiguracoesDeExame *)> &mudar)
    {
        vista.classe = d->objectName();
        vista.fotografia = fotografar(d);
        for (const ItemDeConfiguracao &i : secao.itens())
            if (i.vinculo.tipo != Vinculo::Nenhum)
                vista.valores.insert(i.chaveTexto(), valorMostrado(d, i));
        auto *janela = qobject_cast<TJanelaDeConfiguracoesDeExame *>(d);
        if (!janela) {
            ADD_FAILURE() << "janela de outro tipo: " << d->objectName().toStdString();
            d->reject();
            return;
        }
        if (mudar)
            mudar(janela);
        dialogos->responder(Dialogos::mrYes);
        janela->btGravarConfiguracoes->click();
        if (janela->isVisible()) {
            ADD_FAILURE() << "a janela não fechou: " << dialogos->textos().join(QLatin1Char('|')).toStdString();
            janela->Configuracoes_foram_alteradas = false;
            janela->close();
        }
    }
    // Every bound key shows the value the prepared file holds.
    static void mostraOPreparado(const TSecaoDeConfiguracoes &secao, const JanelaVista &vista)
    {
        for (const ItemDeConfiguracao &i : secao.itens())
            if (i.vinculo.tipo != Vinculo::Nenhum) {
                EXPECT_EQ(vista.valores.value(i.chaveTexto()), valorNaoPadrao(i)) << secao.secao().toStdString() << " " << i.chave;
            }
    }
    void mostrarAba(const QString &classe)
    {
        m_principal->PageControl2->setCurrentWidget(m_principal->abaDoExame(classe));
        QApplication::processEvents();
    }

    QByteArray m_preparado;
};

class ConfiguracoesDeCadaExame : public ConfiguracoesDosExamesTeste, public ::testing::WithParamInterface<int>
{
};

// The window of an exam whose form was never built, opened from the menu, against the same window
// after the tab was shown; saving either unchanged leaves the file byte for byte; the skip-lines
// choice changed there reaches the next report.
TEST_P(ConfiguracoesDeCadaExame, JanelaAntesDaAbaMostraOArquivoEGravarNaoMudaNada)
{
    const ExameDaAba &exame = Tabela_de_Exames().at(GetParam());
    const QString classe = QLatin1String(exame.classe);
    const TSecaoDeConfiguracoes &secao = exame.secao();
    // The exam's tab starts hidden, so that no showing builds its form (the first tab's is built
    // at start).
    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=*" + QByteArray(exame.chaveOculta) + "\r\n");
    m_preparado = lerArquivo(QStringLiteral("Velmora_US.ini"));
    TFormPrincipal *p = iniciar();
    ASSERT_EQ(p->formularioJaCriado(classe), nullptr) << "the form must not be built yet";

    const JanelaVista antes = abrirPeloMenu(classe);
    ASSERT_FALSE(antes.fotografia.isEmpty());
    mostraOPreparado(secao, antes);
    EXPECT_EQ(linhasDiferentes(m_preparado, lerArquivo(QStringLiteral("Velmora_US.ini"))), QStringList())
        << "saving an unchanged window rewrote the file";
    EXPECT_EQ(p->formularioJaCriado(classe), nullptr) << "the menu item needs no form";

    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exibirtodasasabas1")));
    mostrarAba(classe);
    TFormularioDeExame *form = p->formularioJaCriado(classe);
    ASSERT_NE(form, nullptr);
    // The form paints with its own row's flag, and saving clears that flag and no other.
    EXPECT_EQ(form->indicadorDeConfiguracoesAplicadas(), secao.indicadorDeConfiguracoesAplicadas());
    for (const ExameDaAba &e : Tabela_de_Exames())
        *e.secao().indicadorDeConfiguracoesAplicadas() = true;
    const JanelaVista depois = abrirPeloMenu(classe);
    for (const ExameDaAba &e : Tabela_de_Exames())
        EXPECT_EQ(*e.secao().indicadorDeConfiguracoesAplicadas(), &e != &exame) << e.classe;
    EXPECT_EQ(depois.classe, antes.classe);
    EXPECT_EQ(diferencas(depois.fotografia, antes.fotografia), QStringList());
    EXPECT_EQ(linhasDiferentes(m_preparado, lerArquivo(QStringLiteral("Velmora_US.ini"))), QStringList());

    // The skip-lines choice back to the default, saved: the file says so and the next report has
    // (or loses) the blank line between its paragraphs. A report's questions ("Quer rever isso
    // agora?", "ESPLENECTOMIA?") are answered "Não".
    const auto gerarLaudo = [&] {
        mostrarAba(classe); // the physician is back on the exam's tab (a report shows the editor)
        pedirLaudo(form);
        return p->WPRichText1->toPlainText();
    };
    const QString relatorioAntes = gerarLaudo();
    ASSERT_FALSE(relatorioAntes.trimmed().isEmpty()) << "no report";
    const int brancasAntes = paragrafosEmBranco(p->WPRichText1->document());
    const ItemDeConfiguracao *saltar = secao.item(secao.chaveSaltarLinhas());
    ASSERT_NE(saltar, nullptr);
    const QString padrao = saltar->padraoTexto();
    abrirPeloMenu(classe, [&](TJanelaDeConfiguracoesDeExame *j) {
        const VinculoNaJanela &v = saltar->vinculo;
        for (size_t k = 0; k < v.quantosControles(); ++k)
            if (QString::fromUtf8(v.valores[k]) == padrao)
                j->findChild<QRadioButton *>(QString::fromUtf8(v.controles[k]))->setChecked(true);
    });
    EXPECT_EQ(TIniFile(caminho(QStringLiteral("Velmora_US.ini"))).ReadString(secao.secao(), secao.chaveSaltarLinhas(), QString()), padrao);
    const QString relatorioDepois = gerarLaudo();
    const int brancasDepois = paragrafosEmBranco(p->WPRichText1->document());
    if (padrao == QLatin1String("true")) {
        EXPECT_GT(brancasDepois, brancasAntes) << relatorioDepois.toStdString();
    } else {
        EXPECT_LT(brancasDepois, brancasAntes) << relatorioDepois.toStdString();
    }
}

// One instance per row of the tab table, so an exam added to it is checked here too.
INSTANTIATE_TEST_SUITE_P(ExamesDaTabela, ConfiguracoesDeCadaExame, ::testing::Range(0, int(Tabela_de_Exames().size())),
                         [](const auto &info) { return std::string(Tabela_de_Exames().at(info.param).classe); });

// ---- The other paths that read or write an exam's settings ------------------------------------------

namespace {

const QString kTireoide = QStringLiteral("TFormTireoide");

// The thyroid keys as the prepared file holds them, with some replaced.
QMap<QString, QString> tireoidePreparada(const QMap<QString, QString> &trocas = {})
{
    QMap<QString, QString> r;
    for (const ItemDeConfiguracao &i : exameDaClasse(kTireoide).secao().itens())
        if (i.vinculo.tipo != Vinculo::Nenhum)
            r.insert(i.chaveTexto(), valorNaoPadrao(i));
    for (auto it = trocas.cbegin(); it != trocas.cend(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QMap<QString, QString> tireoidePadrao()
{
    QMap<QString, QString> r;
    for (const ItemDeConfiguracao &i : exameDaClasse(kTireoide).secao().itens())
        if (i.vinculo.tipo != Vinculo::Nenhum)
            r.insert(i.chaveTexto(), i.vinculo.reset ? QString::fromUtf8(i.vinculo.reset) : i.padraoTexto());
    return r;
}

} // namespace

struct CaminhoDasConfiguracoes {
    const char *nome;
    // Before the main window starts (a central folder); may be empty.
    std::function<void(ConfiguracoesDosExamesTeste &)> antes;
    // The physician's path on the started window; returns what the thyroid's settings window must
    // show afterwards, key by key.
    std::function<QMap<QString, QString>(ConfiguracoesDosExamesTeste &, TFormPrincipal *)> executar;
};

class CaminhosDasConfiguracoes : public ConfiguracoesDosExamesTeste, public ::testing::WithParamInterface<CaminhoDasConfiguracoes>
{
public:
    // The folder of a set, written as an export writes it, holding `ini` as its settings file.
    QString conjunto(const QByteArray &ini)
    {
        const QString pasta = m_temp.path() + QStringLiteral("/fora/Config do Velmora_US");
        QDir().mkpath(pasta);
        QFile f(pasta + QStringLiteral("/Velmora_US.ini"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ini);
        return pasta;
    }
    // The prepared file with the thyroid's two values replaced, in place.
    QByteArray preparadoCom(const QString &chave, const QString &valor)
    {
        const QString temporario = m_temp.path() + QStringLiteral("/outro.ini");
        QFile::remove(temporario);
        QFile::copy(caminho(QStringLiteral("Velmora_US.ini")), temporario);
        TIniFile ini(temporario);
        EXPECT_TRUE(ini.WriteString(QStringLiteral("ConfiguracoesTireoide"), chave, valor));
        QFile f(temporario);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// After each path, the thyroid's settings window, opened from the menu with its form never built,
// shows what the file now holds, and saving it unchanged leaves the file as it is.
TEST_P(CaminhosDasConfiguracoes, JanelaDeUmExameNaoConstruidoMostraOQueEstaGravado)
{
    const CaminhoDasConfiguracoes &c = GetParam();
    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=*tireoide\r\n");
    if (c.antes)
        c.antes(*this);
    TFormPrincipal *p = iniciar();
    ASSERT_EQ(p->formularioJaCriado(kTireoide), nullptr);
    const QMap<QString, QString> esperado = c.executar(*this, p);
    if (HasFatalFailure())
        return;
    // (the reset row starts the program again)
    ASSERT_EQ(m_principal->formularioJaCriado(kTireoide), nullptr) << "the path built the form";
    const QByteArray gravado = lerArquivo(QStringLiteral("Velmora_US.ini"));
    dialogos->limpar();
    const JanelaVista vista = abrirPeloMenu(kTireoide);
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
        EXPECT_EQ(vista.valores.value(it.key()), it.value()) << it.key().toStdString();
    // Saved unchanged: the file holds what the window showed, and a file that was there is as it was
    // (after a reset there is none: the save writes the defaults).
    const TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
        EXPECT_EQ(ini.ReadString(QStringLiteral("ConfiguracoesTireoide"), it.key(), QStringLiteral("(ausente)")), it.value())
            << it.key().toStdString();
    if (!gravado.isEmpty()) {
        EXPECT_EQ(linhasDiferentes(gravado, lerArquivo(QStringLiteral("Velmora_US.ini"))), QStringList())
            << "saving an unchanged window rewrote the file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Caminhos, CaminhosDasConfiguracoes,
    ::testing::Values(
        // The "Configurações" link of a form that was reached (a command, a report) but never shown.
        CaminhoDasConfiguracoes{"LinkDoFormulario",
                                {},
                                [](ConfiguracoesDosExamesTeste &t, TFormPrincipal *p) {
                                    TFormularioDeExame *mamas = p->formularioDeExame(QStringLiteral("TFormMamas"));
                                    const JanelaVista vista = t.abrirPeloLink(mamas);
                                    for (const ItemDeConfiguracao &i : exameDaClasse(QStringLiteral("TFormMamas")).secao().itens())
                                        if (i.vinculo.tipo != Vinculo::Nenhum) {
                                            EXPECT_EQ(vista.valores.value(i.chaveTexto()), valorNaoPadrao(i)) << i.chave;
                                        }
                                    return tireoidePreparada();
                                }},
        // The basic wizard starts from what is stored and writes its answers into the sections.
        CaminhoDasConfiguracoes{"AssistenteBasico",
                                {},
                                [](ConfiguracoesDosExamesTeste &, TFormPrincipal *) {
                                    TAssistenteBasico a(TAssistenteBasico::Abertura::Menu);
                                    EXPECT_EQ(a.respostas().VolMaxTireoideFem, QStringLiteral("141"));
                                    a.respostas().VolMaxTireoideFem = QStringLiteral("150");
                                    a.respostas().SaltarLinhas = QStringLiteral("true");
                                    QString erro;
                                    EXPECT_TRUE(a.gravar(QByteArray(), &erro)) << erro.toStdString();
                                    TAssistenteBasico::aplicarNaJanelaPrincipal();
                                    return tireoidePreparada({{QStringLiteral("VolMaxTireoideFem"), QStringLiteral("150")},
                                                              {QStringLiteral("SaltarLinhasTireoide"), QStringLiteral("true")}});
                                }},
        // The advanced wizard writes none of an exam's keys.
        CaminhoDasConfiguracoes{"AssistenteAvancado",
                                {},
                                [](ConfiguracoesDosExamesTeste &t, TFormPrincipal *) {
                                    TAssistenteAvancado a;
                                    a.respostas().atualizar = false;
                                    t.responder(Dialogos::mrYes, 4);
                                    for (int n = 0; n < 20 && a.avancar() == TAssistenteAvancado::Efeito::Mudou; ++n) { }
                                    EXPECT_EQ(AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("false"));
                                    return tireoidePreparada();
                                }},
        // An export carries the file as stored.
        CaminhoDasConfiguracoes{"Exportacao",
                                {},
                                [](ConfiguracoesDosExamesTeste &t, TFormPrincipal *) {
                                    const QString destino = t.pastaFora(QStringLiteral("pendrive"));
                                    t.respostas().responder(Dialogos::mrOk);
                                    t.respostas().responderMarcacoes({false, false, false, true});
                                    t.respostas().responderArquivo(destino);
                                    EXPECT_TRUE(TComandos::executar(QStringLiteral("Exportarconfiguraes1")));
                                    QFile exportado(destino + QStringLiteral("/Config do Velmora_US/Velmora_US.ini"));
                                    EXPECT_TRUE(exportado.open(QIODevice::ReadOnly));
                                    EXPECT_EQ(exportado.readAll(), t.preparado());
                                    return tireoidePreparada();
                                }},
        // An imported set is what the windows show next, form or not.
        CaminhoDasConfiguracoes{"Importacao",
                                {},
                                [](ConfiguracoesDosExamesTeste &t, TFormPrincipal *) {
                                    auto &c = static_cast<CaminhosDasConfiguracoes &>(t);
                                    const QByteArray importado = c.preparadoCom(QStringLiteral("VolMaxTireoideFem"), QStringLiteral("155"));
                                    const QString origem = c.conjunto(importado);
                                    t.respostas().responder(Dialogos::mrYes);
                                    t.respostas().responderMarcacoes({false, false, false});
                                    t.respostas().responderArquivo(origem);
                                    EXPECT_TRUE(TComandos::executar(QStringLiteral("Importarconfiguraes1")));
                                    EXPECT_EQ(t.arquivo(QStringLiteral("Velmora_US.ini")), importado);
                                    return tireoidePreparada({{QStringLiteral("VolMaxTireoideFem"), QStringLiteral("155")}});
                                }},
        // The central refresh at start brings the central folder's set before any form is built.
        CaminhoDasConfiguracoes{"AtualizacaoCentral",
                                [](ConfiguracoesDosExamesTeste &t) {
                                    auto &c = static_cast<CaminhosDasConfiguracoes &>(t);
                                    const QString central = t.pastaFora(QStringLiteral("central"));
                                    QFile f(central + QStringLiteral("/Velmora_US.ini"));
                                    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
                                    f.write(c.preparadoCom(QStringLiteral("VolMaxTireoideFem"), QStringLiteral("160")));
                                    f.close();
                                    TIniFile ini(t.naPasta(QStringLiteral("Velmora_US.ini")));
                                    EXPECT_TRUE(
                                        ini.WriteString(QStringLiteral("ConfiguracoesAvancadas"), QStringLiteral("ServidorConfiguracoes"), central));
                                    TIniFile local(t.naPasta(QStringLiteral("local.cfg")));
                                    EXPECT_TRUE(local.WriteString(QStringLiteral("ConfiguracoesLocais"),
                                                                  QStringLiteral("AtualizacaoAutomaticas_de_Configuracoes"), QStringLiteral("true")));
                                    Registra_Atualizacao_de_Configuracoes();
                                },
                                [](ConfiguracoesDosExamesTeste &, TFormPrincipal *) {
                                    ExtensoesDoPrincipal::atualizarConfiguracoes = {};
                                    return tireoidePreparada({{QStringLiteral("VolMaxTireoideFem"), QStringLiteral("160")}});
                                }},
        // "Resetar configurações" keeps the stored file as it was, and the next start shows the defaults.
        CaminhoDasConfiguracoes{"ResetarConfiguracoes",
                                {},
                                [](ConfiguracoesDosExamesTeste &t, TFormPrincipal *) {
                                    t.comoAdministrador();
                                    t.respostas().responder(Dialogos::mrYes);
                                    t.respostas().responderMarcacoes({false});
                                    EXPECT_TRUE(TComandos::executar(QStringLiteral("Resetarconfiguraes1")));
                                    const QStringList copias =
                                        QDir(t.naPasta(QStringLiteral("Copias_de_Seguranca"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
                                    EXPECT_EQ(copias.size(), 1);
                                    QFile guardado(t.naPasta(QStringLiteral("Copias_de_Seguranca/")) + copias.value(0)
                                                   + QStringLiteral("/Velmora_US.ini"));
                                    EXPECT_TRUE(guardado.open(QIODevice::ReadOnly));
                                    EXPECT_EQ(guardado.readAll(), t.preparado());
                                    // The program ends; the physician starts it again.
                                    t.reiniciarOPrograma();
                                    return tireoidePadrao();
                                }}),
    [](const auto &info) { return std::string(info.param.nome); });

// ---- Reports of a form built late -------------------------------------------------------------------

struct LaudoDeFormularioTardio {
    const char *nome;
    QStringList argumentos;
    QByteArray abasOcultas;
    // Builds the thyroid form the way the path does and returns the text it put in the editor.
    std::function<QString(ConfiguracoesDosExamesTeste &, TFormPrincipal *)> gerar;
    // The path clicks the form's controls at random before its report (exercise mode): the report
    // is not the reference, but its texts come from the stored settings and its fields had values.
    bool mexeNoFormulario = false;
};

class LaudosDeFormularioTardio : public ConfiguracoesDosExamesTeste, public ::testing::WithParamInterface<LaudoDeFormularioTardio>
{
public:
    void aguardarFim() { aguardarOEncerramento(); }
};

namespace {

// Every tab hidden but the thyroid's.
QByteArray todasMenosATireoide()
{
    QByteArray r;
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (QLatin1String(e.classe) != kTireoide)
            r += '*' + QByteArray(e.chaveOculta);
    return r;
}

} // namespace

// The report of a thyroid form built late is the report of a form built and painted at start-up:
// the stored settings (the prepared phrase for the other findings, the centimetre unit of the
// general settings), its fields at their defaults in that unit.
TEST_P(LaudosDeFormularioTardio, LaudoIgualAoDeUmFormularioConstruidoNaPartida)
{
    const LaudoDeFormularioTardio &c = GetParam();
    TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("UnidadeAUsarNosFormularios"), QStringLiteral("cm")));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("ConfigReiniciarFormulario"), QStringLiteral("manual")));

    // The reference: the thyroid's tab shown first (the abdomen's hidden), so its form is built,
    // shown and painted as the window opens.
    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=*abdome\r\n");
    TFormPrincipal *p = iniciar();
    TFormularioDeExame *construido = p->formularioJaCriado(kTireoide);
    ASSERT_NE(construido, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(aplicadas("TFormTireoide"));
    construido->btnGerarLaudo->click();
    const QString referencia = p->WPRichText1->toPlainText();
    const ItemDeConfiguracao *demais = exameDaClasse(kTireoide).secao().item(QStringLiteral("FraseDemaisAchadosNormaisTireoide"));
    ASSERT_TRUE(referencia.contains(valorNaoPadrao(*demais))) << referencia.toStdString();
    ASSERT_TRUE(referencia.contains(QStringLiteral("O lobo direito mede 4,0 x 1,2 x 1,2 cm."))) << referencia.toStdString();
    m_principal.reset();

    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=" + c.abasOcultas + "\r\n");
    p = iniciar(c.argumentos);
    const QString laudo = c.gerar(*this, p);
    if (!c.mexeNoFormulario) {
        EXPECT_EQ(laudo, referencia);
    } else {
        // Every text the prepared settings give ends so; no field was left without its value.
        EXPECT_TRUE(laudo.contains(QStringLiteral("(próprio)"))) << laudo.toStdString();
        EXPECT_FALSE(laudo.contains(QStringLiteral("0,0 x 0,0"))) << laudo.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Caminhos, LaudosDeFormularioTardio,
                         ::testing::Values(
                             // The report button at once, before the form was ever painted.
                             LaudoDeFormularioTardio{"LogoAposAPrimeiraExibicao",
                                                     {},
                                                     "*tireoide",
                                                     [](ConfiguracoesDosExamesTeste &, TFormPrincipal *p) {
                                                         EXPECT_TRUE(TComandos::executar(QStringLiteral("Exibirtodasasabas1")));
                                                         p->PageControl2->setCurrentWidget(p->abaDoExame(kTireoide));
                                                         p->formularioJaCriado(kTireoide)->btnGerarLaudo->click();
                                                         return p->WPRichText1->toPlainText();
                                                     }},
                             // Plug-in mode builds the exam the radiology system asked for.
                             LaudoDeFormularioTardio{"ModoPlugin",
                                                     {QStringLiteral("-plugin"), QStringLiteral("-PROCEDURE_KEYWORD:thyroid")},
                                                     "",
                                                     [](ConfiguracoesDosExamesTeste &, TFormPrincipal *p) {
                                                         p->formularioJaCriado(kTireoide)->btnGerarLaudo->click();
                                                         return p->WPRichText1->toPlainText();
                                                     }},
                             // Exercise mode visits the tab, builds its form and generates its report.
                             LaudoDeFormularioTardio{"ModoDeExercicio",
                                                     {QStringLiteral("-TESTMODE:1")},
                                                     todasMenosATireoide(),
                                                     [](ConfiguracoesDosExamesTeste &t, TFormPrincipal *p) {
                                                         static_cast<LaudosDeFormularioTardio &>(t).aguardarFim();
                                                         return p->WPRichText1->toPlainText();
                                                     },
                                                     true}),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- The settings as the exam descriptions give them ------------------------------------------------

// A fresh configuration folder, no form built: the thyroid, breast and obstetric windows from the
// menu show the defaults the exam descriptions give, not blanks (the thyroid's volume limits were
// shown at 3,0 / 3,1, the titles empty and "Incluir título" unticked), and "Gravar e fechar" then
// writes those defaults.
TEST_F(ConfiguracoesDosExamesTeste, JanelasDeUmaPastaNovaMostramOsPadroesDosExames)
{
    QFile::remove(caminho(QStringLiteral("Velmora_US.ini")));
    gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=*abdome\r\n");
    TFormPrincipal *p = iniciar();
    // With the abdomen hidden the thyroid's tab is the first one shown: its form alone is built.
    EXPECT_EQ(p->formularioJaCriado(QStringLiteral("TFormMamas")), nullptr);
    EXPECT_EQ(p->formularioJaCriado(QStringLiteral("TFormObstetrico")), nullptr);

    const auto abrir = [&](const QString &classe, const std::function<void(QDialog *)> &ver) {
        QAction *item = p->findChild<QAction *>(comandoDoExame(classe));
        ASSERT_NE(item, nullptr);
        const auto espera = quandoAbrirJanela([&](QDialog *d) {
            ver(d);
            dialogos->responder(Dialogos::mrYes);
            qobject_cast<TJanelaDeConfiguracoesDeExame *>(d)->btGravarConfiguracoes->click();
        });
        item->trigger();
    };
    const auto texto = [](QDialog *d, const char *nome) { return findByName<QLineEdit>(d, QString::fromLatin1(nome))->text(); };
    const auto marcada = [](QDialog *d, const char *nome) { return findByName<QAbstractButton>(d, QString::fromLatin1(nome))->isChecked(); };

    abrir(QStringLiteral("TFormMamas"), [&](QDialog *d) {
        EXPECT_EQ(texto(d, "edtTituloUSMamas"), QStringLiteral("Ultrassonografia de Mamas"));
        EXPECT_TRUE(marcada(d, "cbIncluirTituloUSMamas"));
        EXPECT_EQ(texto(d, "edtConclusaoPreferidaCistosSimples"), QStringLiteral("Cistos simples."));
        EXPECT_EQ(texto(d, "edtConclusaoPreferidaNoduloSolido"), QStringLiteral("Nódulo"));
        EXPECT_TRUE(marcada(d, "rbConfigMamasReferirQuadranteEHoras"));
        EXPECT_TRUE(marcada(d, "rbConfigGeraisNaoSaltarLinhas"));
        EXPECT_TRUE(marcada(d, "chbConfigMamasCitarAxilas"));
        EXPECT_FALSE(marcada(d, "chbConfigMamasCitarPlanosMusculares"));
        auto *ordem = findByName<QListWidget>(d, QStringLiteral("lbOrdemDosParagrafos"));
        ASSERT_NE(ordem, nullptr);
        ASSERT_EQ(ordem->count(), 10);
        EXPECT_EQ(ordem->item(0)->text(), QStringLiteral("motivo_do_exame"));
    });
    abrir(QStringLiteral("TFormObstetrico"), [&](QDialog *d) {
        EXPECT_EQ(texto(d, "edtTituloUSObstetrico2Trimestre"), QStringLiteral("Ultrassonografia Obstétrica"));
        EXPECT_TRUE(marcada(d, "cbIncluirTituloUSObstetrico"));
        EXPECT_TRUE(marcada(d, "chbChamarEmbriaoDeFeto"));
        EXPECT_EQ(findByName<QComboBox>(d, QStringLiteral("cbChamarEmbriaoDeFeto"))->currentText(), QStringLiteral("10"));
        EXPECT_EQ(findByName<QDoubleSpinBox>(d, QStringLiteral("nudIndiceCefalicoMin"))->value(), 70.0);
    });
    // The thyroid's own form is built; its window shows the same from the menu.
    abrir(kTireoide, [&](QDialog *d) {
        EXPECT_EQ(texto(d, "edtTituloUSTireoide"), QStringLiteral("Ultrassonografia da Tireoide"));
        EXPECT_TRUE(marcada(d, "cbIncluirTituloUSTireoide"));
        EXPECT_EQ(findByName<QSlider>(d, QStringLiteral("trbVolMinTireoideMasc"))->value(), 60);
        EXPECT_EQ(findByName<QSlider>(d, QStringLiteral("trbVolMaxTireoideFem"))->value(), 140);
        EXPECT_EQ(findByName<QLabel>(d, QStringLiteral("lblVolMaxTireoideFem"))->text(), QStringLiteral("14,0"));
    });
    const TIniFile ini(caminho(QStringLiteral("Velmora_US.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("ConfiguracoesMamas"), QStringLiteral("TituloUSMamas"), QString()),
              QStringLiteral("Ultrassonografia de Mamas"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("ConfiguracoesUSObstetrico"), QStringLiteral("SemanaQueDefineFeto"), QString()), QStringLiteral("10"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("ConfiguracoesTireoide"), QStringLiteral("VolMaxTireoideFem"), QString()), QStringLiteral("140"));
}

// The hand's window has a second command of its own ("Configurações US da Mão"): it opens the same
// window, and saving there clears the hand's flag too.
TEST_F(ConfiguracoesDosExamesTeste, SegundoComandoDaMaoAbreAJanelaELimpaOIndicador)
{
    ASSERT_NE(iniciar(), nullptr);
    aplicadas("TFormMaos") = true;
    QString classe;
    const auto espera = quandoAbrirJanela([&](QDialog *d) {
        classe = d->objectName();
        dialogos->responder(Dialogos::mrYes);
        qobject_cast<TJanelaDeConfiguracoesDeExame *>(d)->btGravarConfiguracoes->click();
    });
    EXPECT_TRUE(TComandos::executar(QStringLiteral("ConfiguraesUSdaMo1")));
    EXPECT_EQ(classe, QStringLiteral("TFormConfigMaos"));
    EXPECT_FALSE(aplicadas("TFormMaos"));
}
