// The hip settings: the section "ConfiguracoesQuadril" (its keys, their defaults, the two order
// checks, the separator) and its window (caption, every key shown and stored in the write order,
// the title rule, "NÃO CONCLUIR O EXAME", the two order lists, reset), and the window's inventory.
// A failed write, the opener and the form's re-reading: ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Quadril/ConfigQuadril.h"
#include "Quadril/Form_Quadril.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// A stored order counts only if it holds exactly these four names, in any sequence. One missing or
// one extra brings back this default as a whole.
const char *const kOrdemAdulto = "derrame_articular*tendões*bolsas*fáscia_lata";
// The name derrame_articular stands in both lists, so finding a known name does not tell which
// list an order belongs to. Each stored order has to be compared with its own full set.
const char *const kOrdemInfantil = "derrame_articular*cabeças_femorais*acetábulos*promontórios*avaliação_dinâmica*ângulos";

} // namespace

class ConfigQuadrilTeste : public AmbienteDaSecao<Secao_ConfiguracoesQuadril>
{
};

TEST_F(ConfigQuadrilTeste, ChavesEPadroesNaOrdemDeGravacao)
{
    // The write order of the settings window, with each key's default.
    const std::pair<const char *, const char *> esperadas[] = {
        {"Conclusao_Preferida_Quadril_Normal_Infantil", "Quadril normal %1 (%2) segundo a classificação de Graf."},
        {"Conclusao_Preferida_Displasia__Acetabular", "Displasia acetabular %1 (quadril tipo %2 segundo classificação de Graf)."},
        {"Conclusao_Preferida_Quadril_Bursite", "Sinais de bursite %1."},
        {"Conclusao_Preferida_Quadril_Espessamento_da_fascia_lata", "Espessamento da fáscia lata."},
        {"TituloUSQuadril", "Ultrassonografia do Quadril"},
        {"IncluirTituloUSQuadril", "true"},
        {"ConclusaoPreferidaQuadrilNormal", "Exame sem anormalidades detectáveis pelo método."},
        {"ExpressaoPreferidaTendinopatiaQuadril", "Tendinopatia"},
        {"SaltarLinhasQuadril", "true"},
        {"FraseDemaisAchadosNormaisQuadril", "Restante do exame sem anormalidades detectáveis pelo método."},
        {"Ordem_dos_Paragrafos_USQuadril_Adulto", kOrdemAdulto},
        {"Ordem_dos_Paragrafos_USQuadril_Infantil", kOrdemInfantil},
        {"USQuadril_Concluir", "true"},
    };
    // Stops the test when the sizes differ, because the loop below uses one index for both tables
    // and would read past the end of the shorter one.
    ASSERT_EQ(secao().itens().size(), std::size(esperadas));
    for (size_t i = 0; i < std::size(esperadas); ++i) {
        EXPECT_EQ(QString::fromLatin1(secao().itens()[i].chave), QString::fromLatin1(esperadas[i].first)) << i;
        EXPECT_EQ(secao().itens()[i].padraoTexto(), QString::fromUtf8(esperadas[i].second)) << esperadas[i].first;
    }
    // No file: the defaults, the blank line between paragraphs, and no file made.
    TFormQuadril form;
    // The default "true" of SaltarLinhasQuadril gives two \par, which is one blank line between
    // paragraphs.
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(TituloUSQuadril, QStringLiteral("Ultrassonografia do Quadril"));
    EXPECT_EQ(Ordem_dos_Paragrafos_USQuadril_Infantil, QString::fromUtf8(kOrdemInfantil));
    // Checked after the form has read its settings, so it proves that reading alone does not
    // create the file.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigQuadrilTeste, LeituraComOrdensTestadasCadaUmaContraASua)
{
    // The six infant names with the last one moved to the front: the same set in a new sequence,
    // so it must be accepted as it is.
    const QString infantilTrocada = QStringLiteral("ângulos*derrame_articular*cabeças_femorais*acetábulos*promontórios*avaliação_dinâmica");
    // clang-format off
    gravarNoIni({{"SaltarLinhasQuadril", "True"}, {"Ordem_dos_Paragrafos_USQuadril_Adulto", "derrame_articular*tendões*bolsas"},
                 {"Ordem_dos_Paragrafos_USQuadril_Infantil", infantilTrocada}, {"TituloUSQuadril", "US do Quadril"},
                 {"USQuadril_Concluir", "TRUE"}});
    // clang-format on
    TFormQuadril form;
    // The file holds "True" with a capital and the separator comes out single, so only the
    // lower-case "true" gives the blank line.
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    // The stored order lacks fáscia_lata. The default replaces it whole; the missing name is not
    // added to the three that were there.
    EXPECT_EQ(Ordem_dos_Paragrafos_USQuadril_Adulto, QString::fromUtf8(kOrdemAdulto));
    // The rejected adult order next to it has no effect on this one.
    EXPECT_EQ(Ordem_dos_Paragrafos_USQuadril_Infantil, infantilTrocada);
    EXPECT_EQ(TituloUSQuadril, QStringLiteral("US do Quadril"));
    // Kept as stored; only the exact "true" concludes.
    EXPECT_EQ(USQuadril_Concluir, QStringLiteral("TRUE"));
    // An adult order with an extra name falls back too; a valid adult order leaves the infant alone.
    gravarNoIni({{"Ordem_dos_Paragrafos_USQuadril_Adulto", "bolsas*derrame_articular*tendões*fáscia_lata*ângulos"},
                 {"Ordem_dos_Paragrafos_USQuadril_Infantil", "derrame_articular"}});
    // The same form reads again after the file has changed. This adult order has all four of its
    // names plus ângulos, which belongs to the infant list.
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Ordem_dos_Paragrafos_USQuadril_Adulto, QString::fromUtf8(kOrdemAdulto));
    // Before this reading the global held the rotated order, so the fallback goes to the table's
    // default and not to the last valid value.
    EXPECT_EQ(Ordem_dos_Paragrafos_USQuadril_Infantil, QString::fromUtf8(kOrdemInfantil));
}

TEST_F(ConfigQuadrilTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigQuadril janela;
    inventario::comparar(secao(), janela, QStringLiteral("ConfigQuadril.txt"));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações US do Quadril"));
    EXPECT_TRUE(janela.findChildren<QLabel *>().end()
                != std::find_if(janela.findChildren<QLabel *>().begin(), janela.findChildren<QLabel *>().end(),
                                [](QLabel *l) { return l->text() == QStringLiteral("Configurações US do Quadril"); }));
}

// A full round trip: change the globals, copy them, show the window, put the globals back to
// defaults, save from the controls, read the file and compare. Each step depends on the one
// before, so the sequence matters.
TEST_F(ConfigQuadrilTeste, JanelaGuardaCadaChaveNaOrdemDaTabela)
{
    // The %1 and the quotation marks are there to show that both come back from the settings file
    // unchanged.
    Conclusao_Preferida_Quadril_Bursite = QStringLiteral("Bursite %1 \"aspas\".");
    ExpressaoPreferidaTendinopatiaQuadril = QStringLiteral("Tendinite");
    SaltarLinhasQuadril = QStringLiteral("false");
    USQuadril_Concluir = QStringLiteral("false");
    Ordem_dos_Paragrafos_USQuadril_Adulto = QStringLiteral("fáscia_lata*bolsas*tendões*derrame_articular");
    QHash<QString, QString> esperado;
    // The values are copied here because the globals themselves are overwritten with defaults
    // before the save. Comparing through the pointers later would compare each global with itself.
    for (const ItemDeConfiguracao &i : secao().itens())
        esperado.insert(i.chaveTexto(), *i.global);

    TFormConfigQuadril janela;
    // Fills the controls from the globals, so it has to come after the assignments above. Filling
    // them by code must not count as a change by the user, as the next check shows.
    janela.FormShow();
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbTendinite")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbConfigNaoSaltarLinhas")->isChecked());
    // "NÃO CONCLUIR O EXAME" shows the stored "false" ticked, and the conclusion boxes disabled.
    EXPECT_TRUE(em<QCheckBox>(&janela, "chb_Nao_Concluir")->isChecked());
    EXPECT_TRUE(conclusoesHabilitadas(janela, false));
    EXPECT_EQ(em<TListaDeParagrafos>(&janela, "lbOrdemDosParagrafosAdulto")->itens().first(), QStringLiteral("fáscia_lata"));
    // A name is never dragged from one list into the other.
    auto *adulto = em<TListaDeParagrafos>(&janela, "lbOrdemDosParagrafosAdulto");
    // An order that mixed names of both lists would fail its check at the next reading and be
    // replaced by the default, so each list accepts only itself as the source.
    auto *infantil = em<TListaDeParagrafos>(&janela, "lbOrdemDosParagrafosInfantil");
    EXPECT_FALSE(infantil->lbOrdemDosParagrafosDragOver(adulto));
    EXPECT_TRUE(infantil->lbOrdemDosParagrafosDragOver(infantil));

    // From here the changed values exist only in the window's controls. If the save missed one,
    // its default would reach the file and the comparison below would fail.
    secao().carregarPadroes();
    // The answer is prepared first because the question is asked inside
    // btGravarConfiguracoesClick().
    dialogos->responder(Dialogos::mrYes);
    janela.RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo do quadril"));
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
    // Reloads the globals from the file, so the loop tests what was written and not what the save
    // left in memory.
    secao().ler();
    for (const ItemDeConfiguracao &i : secao().itens())
        EXPECT_EQ(*i.global, esperado.value(i.chaveTexto())) << i.chave;
    // Written in the window's order: the conclude switch last, after the two orders.
    const QString texto = ini();
    // Starting at -1 also catches a missing key, since indexOf() then returns -1, which is not
    // greater. The line break and "=" in the search tie it to the whole key: TituloUSQuadril would
    // otherwise be found inside IncluirTituloUSQuadril.
    qsizetype anterior = -1;
    for (const ItemDeConfiguracao &i : secao().itens()) {
        const qsizetype aqui = texto.indexOf(QLatin1Char('\n') + i.chaveTexto() + QLatin1Char('='));
        EXPECT_GT(aqui, anterior) << i.chave;
        anterior = aqui;
    }
    EXPECT_TRUE(texto.contains(QStringLiteral("USQuadril_Concluir=false\r\n")));
    // The text typed as plain text is stored as RTF, in a file of its own apart from the settings.
    EXPECT_TRUE(lerArquivo(QStringLiteral("QUADR.PLD")).startsWith("{\\rtf1"));
}

TEST_F(ConfigQuadrilTeste, TituloSoComIncluirTituloEResetSemGravar)
{
    TFormConfigQuadril janela;
    janela.FormShow();
    auto *incluir = em<QCheckBox>(&janela, "cbIncluirTitulo");
    auto *titulo = em<QLineEdit>(&janela, "edtTitulo");
    EXPECT_EQ(incluir->text(), QStringLiteral("Incluir título"));
    incluir->setChecked(false);
    EXPECT_FALSE(titulo->isEnabled());
    // setText() works on a disabled box too, so the new title really is in the control when the
    // save runs and has to be left out there.
    titulo->setText(QStringLiteral("Título não guardado"));
    em<QCheckBox>(&janela, "chb_Nao_Concluir")->setChecked(true);
    EXPECT_TRUE(conclusoesHabilitadas(janela, false));
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(TituloUSQuadril, QStringLiteral("Ultrassonografia do Quadril"));
    EXPECT_EQ(IncluirTituloUSQuadril, QStringLiteral("false"));
    EXPECT_EQ(USQuadril_Concluir, QStringLiteral("false"));

    // The reset puts the defaults into the controls and stores nothing until a save.
    TFormConfigQuadril outra;
    // This window opens on what was just saved, with the title unticked and "NÃO CONCLUIR O EXAME"
    // ticked, so the checks after the reset see a real change.
    outra.FormShow();
    em<QPushButton>(&outra, "btResetarConfiguracoes")->click();
    EXPECT_TRUE(outra.Configuracoes_foram_alteradas);
    EXPECT_TRUE(em<QCheckBox>(&outra, "cbIncluirTitulo")->isChecked());
    EXPECT_FALSE(em<QCheckBox>(&outra, "chb_Nao_Concluir")->isChecked());
    EXPECT_TRUE(conclusoesHabilitadas(outra, true));
    EXPECT_EQ(em<TListaDeParagrafos>(&outra, "lbOrdemDosParagrafosInfantil")->itens().join(QLatin1Char('*')), QString::fromUtf8(kOrdemInfantil));
    // The controls already show the default, yet the global keeps the saved "false": the reset
    // touches only the window.
    EXPECT_EQ(USQuadril_Concluir, QStringLiteral("false"));
    // The reset marked the window as changed, so closing asks whether to save. Answering no lets
    // it close and drops the defaults, and the last check finds the global as it was.
    dialogos->responder(Dialogos::mrNo);
    EXPECT_TRUE(outra.FormCloseQuery());
    EXPECT_EQ(USQuadril_Concluir, QStringLiteral("false"));
}
