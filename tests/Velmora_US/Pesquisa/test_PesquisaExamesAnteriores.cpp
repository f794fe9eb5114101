// The previous-exam search: the masks a name and a date make, the walk of a report folder made by
// the test (order, letter case, links), the window's live search, date shortcuts, count, preview,
// import into the running main window's editor, and a new search cancelling the one running.

#include "AmbienteDoPrincipal.h"
#include "Comum/Comandos.h"
#include "Comum/Configuracoes.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "JanelaModal.h"
#include "Localizar.h"
#include "Pesquisa/Form_PesquisaExamesAnteriores.h"
#include "Pesquisa/PesquisaDeLaudos.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <unistd.h>

namespace {

// The text goes into the RTF unescaped, so a caller can pass RTF control codes in it: rtf("Laudo")
// gives {\rtf1\ansi\pard Laudo\par}, and a \'ed in the text is read as an accented letter by the
// editor. Braces or backslashes meant as plain text would have to be escaped by the caller.
QByteArray rtf(const char *texto)
{
    return QByteArray("{\\rtf1\\ansi\\pard ") + texto + "\\par}";
}

} // namespace

// Fixture for the search tests. SetUp makes an empty report folder, gravar fills it, and a test
// then either walks it directly with buscar or opens the window on it with abrir. Tests that need
// the main window call iniciar() before abrir(), because abrir overwrites global settings that the
// main window reads when it starts.
class PesquisaTeste : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        // The trailing slash is relied on: gravar appends relative names straight to this string,
        // and buscar cuts off exactly this many characters to get them back.
        laudos = m_temp.path() + QStringLiteral("/Laudos/");
        QDir().mkpath(laudos);
    }
    void TearDown() override
    {
        // The window goes before the base class takes down the rest of the environment. The report
        // folder is a global, so it is emptied here or the next test would start with a path into
        // this test's temporary folder.
        janela.reset();
        PastaDefaultParaGravacaoDeLaudos.clear();
        AmbienteDoPrincipal::TearDown();
    }
    // Writes one report, creating the folders on its way and replacing a file of the same name.
    // The ASSERT leaves just this helper when the file cannot be opened: the test is marked as
    // failed but carries on.
    void gravar(const QString &relativo, const QByteArray &conteudo = rtf("Laudo"))
    {
        const QString c = laudos + relativo;
        QDir().mkpath(QFileInfo(c).path());
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // Runs the walk on the calling thread and returns the paths in the order they were reported,
    // relative to the report folder: "2026/e_JOSE.RTF" rather than the absolute path. An empty
    // `pasta` means the test's report folder, so a walk with no folder at all has to call
    // FileSearch directly.
    QStringList buscar(const QString &m1, const QString &m2, const QString &pasta = QString())
    {
        QStringList r;
        FileSearch(pasta.isEmpty() ? laudos : pasta, m1, m2, true,
                   [&r, this](const LaudoEncontrado &l) { r.append(l.caminho().mid(laudos.size())); });
        return r;
    }
    // The window on the test's report folder (after the main window read the settings).
    TFormPesquisaExamesAnteriores *abrir()
    {
        // Both globals are set before the window is built. "sim_no_final" makes the masks put the
        // name after the date, which is why the files of the window tests are named with the date
        // first.
        PastaDefaultParaGravacaoDeLaudos = laudos;
        SolicitarIdentificador = QStringLiteral("sim_no_final");
        janela = std::make_unique<TFormPesquisaExamesAnteriores>();
        // The clock reads `agora` at each call instead of copying it, so a test can change the
        // date while the window is open.
        janela->relogio = [this] { return agora; };
        janela->show();
        // The fixture keeps ownership; the pointer is good until TearDown or another call to
        // abrir().
        return janela.get();
    }
    // Sends one key event per character, so the live search reacts as it does to a person typing,
    // then waits for the search so that the grid and the count can be checked at once. The text is
    // added to what the box already holds: "jos" and then "e" leave "JOSE".
    void digitar(QLineEdit *e, const QString &texto)
    {
        QTest::keyClicks(e, texto);
        janela->pesquisa().aguardar();
    }
    QStringList nomesNaGrade()
    {
        // The window's row count includes the header and the empty row at the end, hence the 2
        // taken off: a count of 5 means files at rows 0, 1 and 2.
        QStringList r;
        for (int i = 0; i < janela->quantidadeDeLinhas() - 2; ++i)
            r.append(QFileInfo(janela->caminhoDaLinha(i)).fileName());
        return r;
    }

    QString laudos;
    // Fixed "now" for the date shortcuts, so that the expected dates do not depend on the day the
    // tests run.
    QDateTime agora = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    std::unique_ptr<TFormPesquisaExamesAnteriores> janela;
};

TEST_F(PesquisaTeste, MascarasDoNomeEDaData)
{
    struct Caso {
        const char *nome, *data, *solicitar, *rtf, *docx;
    };
    // "sim_no_comeco" puts the name before the date; the other two settings put it after. An empty
    // part leaves no extra asterisk behind, except that with both empty the two outer ones meet as
    // "**". In the last two cases accents are dropped, spaces become underscores, and slashes and
    // backslashes vanish while dots stay, so "../JOSE\X" becomes "..JOSEX" and "2024/05" becomes
    // "202405".
    const Caso casos[] = {
        {"JOSE", "2024-05", "sim_no_comeco", "*JOSE*2024-05*.RTF", "*JOSE*2024-05*.DOCX"},
        {"JOSE", "2024-05", "sim_no_final", "*2024-05*JOSE*.RTF", "*2024-05*JOSE*.DOCX"},
        {"JOSE", "2024-05", "nao", "*2024-05*JOSE*.RTF", "*2024-05*JOSE*.DOCX"},
        {"JOSE", "", "nao", "*JOSE*.RTF", "*JOSE*.DOCX"},
        {"JOSE", "", "sim_no_final", "*JOSE*.RTF", "*JOSE*.DOCX"},
        {"", "2024-05", "sim_no_comeco", "*2024-05*.RTF", "*2024-05*.DOCX"},
        {"", "", "nao", "**.RTF", "**.DOCX"},
        {"JOSÉ DA SILVA", "", "sim_no_comeco", "*JOSE_DA_SILVA*.RTF", "*JOSE_DA_SILVA*.DOCX"},
        {"../JOSE\\X", "2024/05", "sim_no_comeco", "*..JOSEX*202405*.RTF", "*..JOSEX*202405*.DOCX"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nome) + "|" + c.data + "|" + c.solicitar);
        // The name is decoded as UTF-8 because one case has an accent; the expected masks are
        // plain ASCII. The RTF mask must come first in the list.
        EXPECT_EQ(Mascaras_de_Pesquisa_de_Laudos(QString::fromUtf8(c.nome), QString::fromUtf8(c.data), QLatin1String(c.solicitar)),
                  (QStringList{QLatin1String(c.rtf), QLatin1String(c.docx)}));
    }
}

TEST_F(PesquisaTeste, CaminhadaPorPastaRtfAntesDeDocxEProfundidadePrimeiro)
{
    gravar(QStringLiteral("z_JOSE.DOCX"));
    gravar(QStringLiteral("a_JOSE.RTF"));
    gravar(QStringLiteral("b_jose.rtf"));
    gravar(QStringLiteral("MARIA.RTF"));
    gravar(QStringLiteral("2026/Mes_03/05/c_JOSE.RTF"));
    gravar(QStringLiteral("2026/Mes_03/05/d_JOSE.docx"));
    gravar(QStringLiteral("2026/e_JOSE.RTF"));
    QDir().mkpath(laudos + QStringLiteral("pasta_JOSE.RTF")); // a folder is no report
    // A link loop, a linked folder and a link to a report outside the folder are never followed;
    // a link to a report inside it is listed.
    ASSERT_EQ(symlink(laudos.toLocal8Bit().constData(), (laudos + QStringLiteral("2026/volta")).toLocal8Bit().constData()), 0);
    const QString fora = m_temp.path() + QStringLiteral("/Fora/");
    QDir().mkpath(fora);
    // An empty file is enough, since the walk matches names. Its name fits the mask, so it would
    // show up in the result if either of the next two links were followed.
    QFile(fora + QStringLiteral("x_JOSE.RTF")).open(QIODevice::WriteOnly);
    ASSERT_EQ(symlink((fora + QStringLiteral("x_JOSE.RTF")).toLocal8Bit().constData(),
                      (laudos + QStringLiteral("fora_JOSE.RTF")).toLocal8Bit().constData()),
              0);
    ASSERT_EQ(symlink(fora.toLocal8Bit().constData(), (laudos + QStringLiteral("outra")).toLocal8Bit().constData()), 0);
    ASSERT_EQ(symlink((laudos + QStringLiteral("a_JOSE.RTF")).toLocal8Bit().constData(),
                      (laudos + QStringLiteral("link_JOSE.RTF")).toLocal8Bit().constData()),
              0);

    // Seven are expected: a, b, the inner link and z at the top, then e, c and d under 2026. MARIA
    // does not fit the mask, and the folder named like a report, the outside report and the linked
    // folders add nothing.
    const QStringList r = buscar(QStringLiteral("*JOSE*.RTF"), QStringLiteral("*JOSE*.DOCX"));
    // Each folder's RTF files, then its DOCX files, then its subfolders.
    ASSERT_EQ(r.size(), 7) << r.join(QLatin1Char(' ')).toStdString();
    // Compared as a set, because the order of the RTF files within one folder is not part of what
    // is checked. b_jose.rtf is here because the masks ignore letter case.
    EXPECT_EQ(QSet<QString>(r.begin(), r.begin() + 3),
              (QSet<QString>{QStringLiteral("a_JOSE.RTF"), QStringLiteral("b_jose.rtf"), QStringLiteral("link_JOSE.RTF")}));
    EXPECT_EQ(r[3], QStringLiteral("z_JOSE.DOCX"));
    // The report lying directly in 2026 comes before those deeper down, and in the deepest folder
    // the RTF comes before the DOCX.
    EXPECT_EQ(
        r.mid(4),
        (QStringList{QStringLiteral("2026/e_JOSE.RTF"), QStringLiteral("2026/Mes_03/05/c_JOSE.RTF"), QStringLiteral("2026/Mes_03/05/d_JOSE.docx")}));

    // A missing folder, or none, finds nothing.
    EXPECT_TRUE(buscar(QStringLiteral("*.RTF"), QStringLiteral("*.DOCX"), laudos + QStringLiteral("nao_existe")).isEmpty());
    QStringList nada;
    // Called directly because buscar would replace the empty folder with the test's own.
    FileSearch(QString(), QStringLiteral("*.RTF"), QStringLiteral("*.DOCX"), true, [&nada](const LaudoEncontrado &l) { nada.append(l.nome); });
    EXPECT_TRUE(nada.isEmpty());
}

TEST_F(PesquisaTeste, JanelaPesquisaAPartirDoQuartoCaractereEPelosAtalhosDeData)
{
    gravar(QStringLiteral("ABDOM_2026-03-05-10-00-00_JOSE_DA_SILVA.RTF"), rtf("Laudo de hoje"));
    gravar(QStringLiteral("ABDOM_2026-03-04-10-00-00_JOSE_DA_SILVA.RTF"), rtf("Laudo de ontem"));
    // The search goes by name, so these few bytes will do; the preview of this file is not
    // checked.
    gravar(QStringLiteral("2026/Mes_02/TIREO_2026-02-10-09-00-00_ANA.DOCX"), "PK\x03\x04");
    gravar(QStringLiteral("2025/Mes_12/MAMAS_2025-12-01-09-00-00_JOSEFA.RTF"));
    iniciar();
    TFormPesquisaExamesAnteriores *j = abrir();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Velmora - Pesquisa de Exames Anteriores"));
    EXPECT_EQ(j->lblPesqExamesAnteriores->text(),
              QStringLiteral("Pesquisa de exames previamente gravados na pasta \"") + laudos + QStringLiteral("\":"));
    EXPECT_EQ(j->lblNumberFound->text(), QStringLiteral("Arquivos encontrados:"));
    // With both boxes empty there is nothing to search for, to clear or to import.
    EXPECT_FALSE(j->btnPesquisaExamesAnteriores->isEnabled());
    EXPECT_FALSE(j->btnLimpar->isEnabled());
    EXPECT_FALSE(j->btnAbrirNoEditorDeLaudos->isEnabled());
    const QAbstractItemModel *grade = j->StringGrid1->model();
    EXPECT_EQ(grade->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome do arquivo:"));
    EXPECT_EQ(grade->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Modificado em:"));
    EXPECT_EQ(grade->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Pasta:"));
    EXPECT_EQ(j->StringGrid1->columnWidth(0), 450);
    // 100 pixels, or more where the screen's font needs it for the whole heading.
    EXPECT_EQ(j->StringGrid1->columnWidth(1), qMax(100, j->StringGrid1->horizontalHeader()->sectionSizeHint(1)));

    // Three characters do not search; the fourth does, in capitals, and each further one again.
    digitar(j->edtMascaraDePesquisaDeLaudosAnteriores, QStringLiteral("jos"));
    EXPECT_TRUE(j->btnPesquisaExamesAnteriores->isEnabled());
    EXPECT_TRUE(j->btnLimpar->isEnabled());
    EXPECT_EQ(j->lblNumberFound->text(), QStringLiteral("Arquivos encontrados:"));
    digitar(j->edtMascaraDePesquisaDeLaudosAnteriores, QStringLiteral("e"));
    EXPECT_EQ(j->edtMascaraDePesquisaDeLaudosAnteriores->text(), QStringLiteral("JOSE"));
    // JOSE also matches JOSEFA, so the December 2025 report is counted with the two of
    // JOSE_DA_SILVA.
    EXPECT_EQ(j->lblNumberFound->text(), QStringLiteral("3 arquivos encontrados."));
    EXPECT_EQ(j->quantidadeDeLinhas(), 5) << "header, three files and the empty row";
    digitar(j->edtMascaraDePesquisaDeLaudosAnteriores, QStringLiteral("fa"));
    EXPECT_EQ(nomesNaGrade(), QStringList{QStringLiteral("MAMAS_2025-12-01-09-00-00_JOSEFA.RTF")});
    EXPECT_EQ(grade->index(0, 2).data().toString(), laudos + QStringLiteral("2025/Mes_12/"));

    // The first file found is shown at once, and can be imported.
    EXPECT_TRUE(j->btnAbrirNoEditorDeLaudos->isEnabled());
    EXPECT_EQ(j->WPRichText1->textoVisivel(), QStringLiteral("Laudo"));

    // Date shortcuts, from a fixed clock (5 March 2026), with the identifier after the date.
    j->btnLimpar->click();
    // Clearing leaves a count of zero, not the bare heading the window opened with.
    EXPECT_EQ(j->lblNumberFound->text(), QStringLiteral("0 arquivos encontrados."));
    EXPECT_FALSE(j->btnPesquisaExamesAnteriores->isEnabled());
    // The shortcut's handler is called directly. It fills the date box and starts a search, which
    // has to be waited for before the grid is read.
    j->lblExamesDeHojeClick();
    j->pesquisa().aguardar();
    EXPECT_EQ(j->edtMascaraDePesquisaDeLaudosAnterioresData->text(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(nomesNaGrade(), QStringList{QStringLiteral("ABDOM_2026-03-05-10-00-00_JOSE_DA_SILVA.RTF")});
    EXPECT_EQ(j->WPRichText1->textoVisivel(), QStringLiteral("Laudo de hoje"));
    j->lblExamesDeOntemClick();
    j->pesquisa().aguardar();
    EXPECT_EQ(nomesNaGrade(), QStringList{QStringLiteral("ABDOM_2026-03-04-10-00-00_JOSE_DA_SILVA.RTF")});
    j->lblExamesDesteMesClick();
    j->pesquisa().aguardar();
    // The month takes in both March reports, today's and yesterday's.
    EXPECT_EQ(j->lblNumberFound->text(), QStringLiteral("2 arquivos encontrados."));
    j->lblExamesDoMesPassadoClick();
    j->pesquisa().aguardar();
    EXPECT_EQ(nomesNaGrade(), QStringList{QStringLiteral("TIREO_2026-02-10-09-00-00_ANA.DOCX")});
    j->lblExamesDoAnoPassadoClick();
    j->pesquisa().aguardar();
    EXPECT_EQ(j->edtMascaraDePesquisaDeLaudosAnterioresData->text(), QStringLiteral("2025"));
    EXPECT_EQ(nomesNaGrade(), QStringList{QStringLiteral("MAMAS_2025-12-01-09-00-00_JOSEFA.RTF")});
    // Name and date together, the name after the date.
    digitar(j->edtMascaraDePesquisaDeLaudosAnteriores, QStringLiteral("ana"));
    EXPECT_EQ(j->lblNumberFound->text(), QStringLiteral("0 arquivos encontrados."));
    // The name typed before stays in its box, so the new year is combined with ANA and leaves the
    // February report alone, not the two of March.
    j->lblExamesDesteAnoClick();
    j->pesquisa().aguardar();
    EXPECT_EQ(nomesNaGrade(), QStringList{QStringLiteral("TIREO_2026-02-10-09-00-00_ANA.DOCX")});

    // Shortcuts across a month's and a year's start.
    agora = QDateTime(QDate(2026, 1, 1), QTime(0, 30));
    j->lblExamesDeOntemClick();
    EXPECT_EQ(j->edtMascaraDePesquisaDeLaudosAnterioresData->text(), QStringLiteral("2025-12-31"));
    j->lblExamesDoMesPassadoClick();
    EXPECT_EQ(j->edtMascaraDePesquisaDeLaudosAnterioresData->text(), QStringLiteral("2025-12"));
    // The date box was checked without waiting, so the searches these shortcuts started are waited
    // for before the test ends.
    j->pesquisa().aguardar();
}

TEST_F(PesquisaTeste, ImportarNoEditorDeLaudos)
{
    // The \'ed is the RTF code for "í", so the preview and the import must both show "Fígado
    // normal."
    gravar(QStringLiteral("2026/ABDOM_2026-03-05_PEDRO.RTF"), rtf("F\\'edgado normal."));
    // It begins like a DOCX but has no readable document after that, and it lies in the top folder
    // so that it becomes the first row.
    gravar(QStringLiteral("ABDOM_2026-03-05_PEDRO.DOCX"), QByteArray("PK\x03\x04", 4) + "conteudo");
    QFile docx(dado(QStringLiteral("docx/libreoffice_documento.docx")));
    ASSERT_TRUE(docx.open(QIODevice::ReadOnly));
    gravar(QStringLiteral("2025/TIREO_2025-01-10_PEDRO.DOCX"), docx.readAll());
    TFormPrincipal *p = iniciar();
    p->WPRichText1->insertPlainText(QStringLiteral("Texto do editor."));
    // This flag and the file name below are set to values that the import has to reset, so the
    // later checks cannot pass by default.
    p->Salvar_Age_Como_Salvar_Como = true;
    p->Arquivo_Aberto_no_Editor = QStringLiteral("/tmp/outro.rtf");
    TFormPesquisaExamesAnteriores *j = abrir();
    digitar(j->edtMascaraDePesquisaDeLaudosAnteriores, QStringLiteral("pedro"));
    ASSERT_EQ(j->quantidadeDeLinhas(), 5);
    EXPECT_EQ(j->caminhoDaLinha(0), laudos + QStringLiteral("ABDOM_2026-03-05_PEDRO.DOCX"));
    // Looks the row up by the end of its path, so the test does not depend on which of the 2025
    // and 2026 folders is walked first. It returns -1 when no row matches.
    const auto linhaDe = [j](const QString &relativo) {
        for (int i = 0; i < j->quantidadeDeLinhas() - 2; ++i)
            if (j->caminhoDaLinha(i).endsWith(relativo))
                return i;
        return -1;
    };

    // A damaged DOCX is not shown and cannot be imported.
    EXPECT_FALSE(j->btnAbrirNoEditorDeLaudos->isEnabled());
    EXPECT_TRUE(j->WPRichText1->toPlainText().startsWith(QStringLiteral("Não foi possível exibir o arquivo")))
        << j->WPRichText1->toPlainText().toStdString();
    // A DOCX written by LibreOffice is shown.
    j->StringGrid1->setCurrentIndex(j->StringGrid1->model()->index(linhaDe(QStringLiteral("2025/TIREO_2025-01-10_PEDRO.DOCX")), 0));
    EXPECT_TRUE(j->btnAbrirNoEditorDeLaudos->isEnabled());
    EXPECT_TRUE(j->WPRichText1->textoVisivel().startsWith(QStringLiteral("Primeiro item"))) << j->WPRichText1->textoVisivel().toStdString();
    // The empty row after the files selects nothing.
    j->StringGrid1->setCurrentIndex(j->StringGrid1->model()->index(3, 0));
    EXPECT_FALSE(j->btnAbrirNoEditorDeLaudos->isEnabled());
    j->StringGrid1->setCurrentIndex(j->StringGrid1->model()->index(linhaDe(QStringLiteral("2026/ABDOM_2026-03-05_PEDRO.RTF")), 0));
    EXPECT_TRUE(j->btnAbrirNoEditorDeLaudos->isEnabled());
    EXPECT_EQ(j->WPRichText1->textoVisivel(), QStringLiteral("Fígado normal."));
    EXPECT_TRUE(j->WPRichText1->isReadOnly());

    // "Não" leaves the editor and the window as they are.
    dialogos->responder(Dialogos::mrNo);
    j->btnAbrirNoEditorDeLaudos->click();
    EXPECT_EQ(dialogos->perguntas().last().texto, QStringLiteral("Deseja importar o exame selecionado no editor de laudos?"));
    EXPECT_EQ(dialogos->perguntas().last().padrao, Dialogos::mrYes);
    EXPECT_EQ(p->WPRichText1->textoVisivel(), QStringLiteral("Texto do editor."));
    EXPECT_TRUE(j->isVisible());

    // "Sim" replaces the editor's document and closes the window.
    dialogos->responder(Dialogos::mrYes);
    j->btnAbrirNoEditorDeLaudos->click();
    EXPECT_EQ(p->WPRichText1->textoVisivel(), QStringLiteral("Fígado normal."));
    // The imported report is no longer tied to the file that was open before: both the flag and
    // the file name are cleared.
    EXPECT_FALSE(p->Salvar_Age_Como_Salvar_Como);
    EXPECT_TRUE(p->Arquivo_Aberto_no_Editor.isEmpty());
    EXPECT_FALSE(j->isVisible());

    // The warning of the folder link.
    j->lblPesqExamesAnterioresClick();
    EXPECT_EQ(dialogos->textos().last(),
              QStringLiteral("AVISO IMPORTANTE: o Velmora NÃO FAZ ARQUIVO DE EXAMES ANTERIORES.\r\n\r\nEsta janela permite pesquisar somente os "
                             "exames que foram salvos na pasta de armazenamento definida atualmente pelo usuário. Exames que foram salvos "
                             "previamente em outras pastas, ou foram excluídos pelo usuário ou por outros softwares NÃO APARECERÃO nos "
                             "resultados da busca.\r\n\r\nÉ possível definir a pasta onde os laudos são salvos acessando as configurações do "
                             "Editor de Laudos."));
}

TEST_F(PesquisaTeste, NovaPesquisaCancelaAAnterior)
{
    // 40 folders of 50 reports make 2000 matches for ANA. The single BETO report is in one of the
    // same folders, so the second search has to walk the same tree.
    for (int pasta = 0; pasta < 40; ++pasta)
        for (int n = 0; n < 50; ++n)
            gravar(QStringLiteral("p%1/LAUDO_%2_ANA.RTF").arg(pasta).arg(n), "{\\rtf1 x}");
    gravar(QStringLiteral("p39/UNICO_BETO.RTF"), "{\\rtf1 x}");
    TPesquisaDeLaudos pesquisa;
    QStringList recebidos;
    int terminadas = 0;
    // Results arrive in lists that may hold several reports; the names are joined here to compare
    // the total, however it was split up.
    QObject::connect(&pesquisa, &TPesquisaDeLaudos::encontrados, [&recebidos](const QList<LaudoEncontrado> &l) {
        for (const LaudoEncontrado &x : l)
            recebidos.append(x.nome);
    });
    QObject::connect(&pesquisa, &TPesquisaDeLaudos::terminada, [&terminadas] { ++terminadas; });
    pesquisa.iniciar(laudos, QStringLiteral("*ANA*.RTF"), QStringLiteral("*ANA*.DOCX"));
    // Started without waiting for the first search. Nothing from the first may be delivered after
    // this, and it must not announce an end either: one name and one `terminada` for the two
    // starts.
    pesquisa.iniciar(laudos, QStringLiteral("*BETO*.RTF"), QStringLiteral("*BETO*.DOCX"));
    ASSERT_TRUE(pesquisa.aguardar());
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("UNICO_BETO.RTF")});
    EXPECT_EQ(terminadas, 1);

    // The whole walk of the first search is delivered when nothing cancels it.
    recebidos.clear();
    pesquisa.iniciar(laudos, QStringLiteral("*ANA*.RTF"), QStringLiteral("*ANA*.DOCX"));
    ASSERT_TRUE(pesquisa.aguardar());
    EXPECT_EQ(recebidos.size(), 2000);
    // A search still running when the window goes is cancelled and waited for.
    auto outra = std::make_unique<TPesquisaDeLaudos>();
    outra->iniciar(laudos, QStringLiteral("*.RTF"), QStringLiteral("*.DOCX"));
    outra.reset();
}

TEST_F(PesquisaTeste, AcaoDoEditorAbreAJanela)
{
    TFormPrincipal *p = iniciar();
    // The editor's "Fe&rramentas" menu, after "&Inserir", holds the search.
    QStringList menus;
    for (QAction *a : p->EditorDeLaudos1->MenuDoEditor->actions())
        menus.append(a->text());
    const qsizetype ferramentas = menus.indexOf(QStringLiteral("Fe&rramentas"));
    // A missing menu gives -1 and a first place gives 0; either would make the index of the entry
    // before it invalid, so the test stops here.
    ASSERT_GE(ferramentas, 1);
    EXPECT_EQ(menus[ferramentas - 1], QStringLiteral("&Inserir"));
    QAction *acao = p->EditorDeLaudos1->acao(QStringLiteral("PesquisarExamesAnteriores"));
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->text(), QStringLiteral("&Pesquisar exames anteriores"));
    EXPECT_EQ(acao->toolTip(), QStringLiteral("Pesquisa laudos gravados anteriormente"));
    EXPECT_TRUE(acao->isEnabled());

    bool aberta = false;
    // Set up before the action is triggered, so that it is ready when the window opens. It notes
    // whether the window is of the expected type and closes it. Inside the lambda `janela` is the
    // dialog passed in, not the fixture's member.
    const auto espera = quandoAbrirJanela([&aberta](QDialog *janela) {
        aberta = qobject_cast<TFormPesquisaExamesAnteriores *>(janela) != nullptr;
        janela->close();
    });
    acao->trigger();
    EXPECT_TRUE(aberta);
    // The global pointer to the window must be null again once the window has been closed.
    EXPECT_EQ(FormPesquisaExamesAnteriores, nullptr);
}
