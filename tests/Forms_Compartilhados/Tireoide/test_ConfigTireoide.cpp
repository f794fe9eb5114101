// The thyroid settings: the section "ConfiguracoesTireoide" (its keys, defaults, the order check and
// the separator) and its window (every key round-trips, the four-way terminology choice, the volume
// limits on track bars, the pattern families, the click rules, the reset and the closing text).

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "Localizar.h"
#include "Tireoide/ConfigTireoide.h"
#include "Tireoide/Form_Tireoide.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>

class ConfigTireoideTeste : public AmbienteDaSecao<Secao_ConfiguracoesTireoide>
{
};

TEST_F(ConfigTireoideTeste, SecaoInteiraComPadroesOrdemESeparador)
{
    ASSERT_EQ(secao().itens().size(), 51u);
    EXPECT_EQ(QString::fromLatin1(secao().itens().front().chave), QStringLiteral("TituloUSTireoideComPAAF"));
    EXPECT_EQ(QString::fromLatin1(secao().itens().back().chave), QStringLiteral("PadraoDeEcogenicidade8"));
    // No file: every default, the default order and the blank line between paragraphs.
    TFormTireoide form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(ConclusaoPreferidaNormalTireoide, QStringLiteral("Exame sem anormalidades detectáveis pelo método."));
    EXPECT_EQ(PadraoDeCalcificacao4, QStringLiteral("com calcificação periférica em \"casca de ovo\""));
    EXPECT_EQ(VolMaxTireoideFem, QStringLiteral("140"));
    EXPECT_EQ(FixarVolumeDoIstmoEm1ml, QStringLiteral("true"));
    EXPECT_EQ(Ordem_dos_Paragrafos_USCervical,
              QStringLiteral("glandulas_salivares*tireoide_ecotextura*tireoide_nodulos_e_cistos*tireoide_Doppler*"
                             "tireoide_medidas*linfonodos*puncao_aspirativa"));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigTireoideTeste, LeituraDaSecao)
{
    const QString ordemTrocada = QStringLiteral("linfonodos*glandulas_salivares*tireoide_ecotextura*tireoide_nodulos_e_cistos*tireoide_Doppler*"
                                                "tireoide_medidas*puncao_aspirativa");
    // clang-format off
    gravarNoIni({{"SaltarLinhasTireoide", "True"}, {"Ordem_dos_Paragrafos_USCervical", ordemTrocada},
                 {"PadraoDeCalcificacao4", "com \"aspas\" duplas"}, {"VolMinTireoideFem", "6,0"}, {"VolMaxTireoideFem", "12,5"},
                 {"FixarVolumeDoIstmoEm1ml", "nao"}, {"TerminologiaTireoide", "Tireoide"}});
    // clang-format on
    TFormTireoide form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USCervical, ordemTrocada);
    EXPECT_EQ(PadraoDeCalcificacao4, QStringLiteral("com \"aspas\" duplas"));
    // A limit written as the number itself is read in tenths, never as a tenth of it.
    EXPECT_EQ(VolMinTireoideFem, QStringLiteral("60"));
    EXPECT_EQ(VolMaxTireoideFem, QStringLiteral("125"));
    EXPECT_TRUE(secao().ligada(FixarVolumeDoIstmoEm1ml));
    EXPECT_EQ(TerminologiaTireoide, QStringLiteral("Tireoide"));
    // An order without one of the names, or with an eighth, is the default.
    for (const QString &ruim : {QStringLiteral("glandulas_salivares*tireoide_ecotextura*tireoide_nodulos_e_cistos*tireoide_Doppler*"
                                               "tireoide_medidas*puncao_aspirativa"),
                                ordemTrocada + QStringLiteral("*oitavo")}) {
        gravarNoIni({{"Ordem_dos_Paragrafos_USCervical", ruim}});
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USCervical, Ordem_Padrao_dos_Paragrafos_USCervical());
    }
}

TEST_F(ConfigTireoideTeste, JanelaGuardaCadaChaveComoFoiMostrada)
{
    // Every key away from its default, then opened and saved: the file holds exactly the same values.
    secao().carregarPadroes();
    int n = 0;
    for (const ItemDeConfiguracao &i : secao().itens()) {
        QString &v = *i.global;
        switch (i.tipo) {
        case ItemDeConfiguracao::Tipo::Texto:
            if (i.vinculo.tipo != VinculoNaJanela::Tipo::Escolha)
                v = QStringLiteral("texto %1 \"com aspas\"").arg(++n);
            break;
        case ItemDeConfiguracao::Tipo::Ligada:
            if (QLatin1String(i.chave) != QLatin1String("IncluirTituloUSTireoide"))
                v = v == QLatin1String("true") ? QStringLiteral("false") : QStringLiteral("true");
            break;
        case ItemDeConfiguracao::Tipo::LigadaSalvoSeFalso:
            v = QStringLiteral("false");
            break;
        case ItemDeConfiguracao::Tipo::Decimos:
            v = QString::number(70 + 10 * ++n);
            break;
        case ItemDeConfiguracao::Tipo::Ordem:
            v = QStringLiteral("puncao_aspirativa*glandulas_salivares*tireoide_ecotextura*tireoide_nodulos_e_cistos*tireoide_Doppler*"
                               "tireoide_medidas*linfonodos");
            break;
        case ItemDeConfiguracao::Tipo::Inteiro:
            break;
        }
    }
    USTireoideIstmoMedidas = QStringLiteral("1");
    TerminologiaTireoide = QStringLiteral("tiróide");
    TireoideCitarIstmoAonde = QStringLiteral("antes");
    QHash<QString, QString> esperado;
    for (const ItemDeConfiguracao &i : secao().itens())
        esperado.insert(i.chaveTexto(), *i.global);

    TFormConfigTireoide janela;
    janela.FormShow();
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    // Shown as stored: the limits on their bars and in their labels.
    EXPECT_EQ(janela.masculino.minimo->value(), VolMinTireoideMasc.toInt());
    EXPECT_EQ(janela.feminino.rotuloMaximo->text(), QString::number(VolMaxTireoideFem.toInt() / 10) + QStringLiteral(",0"));
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbTerminologiaTiroide")->isChecked());
    secao().carregarPadroes();
    dialogos->responder(Dialogos::mrYes);
    janela.RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo"));
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    secao().ler();
    for (const ItemDeConfiguracao &i : secao().itens())
        EXPECT_EQ(*i.global, esperado.value(i.chaveTexto())) << i.chave;
    // Written in the table's order, the embedded quotes intact.
    const QString texto = ini();
    EXPECT_LT(texto.indexOf(QStringLiteral("TituloUSTireoideComPAAF=")), texto.indexOf(QStringLiteral("ConclusaoPreferidaHemitireoidectomia=")));
    EXPECT_LT(texto.indexOf(QStringLiteral("CitarVolumeDosLobosTireoidianos=")), texto.indexOf(QStringLiteral("PadraoDeCalcificacao1=")));
    EXPECT_LT(texto.indexOf(QStringLiteral("PadraoDeComposicao7=")), texto.indexOf(QStringLiteral("PadraoDeEcogenicidade1=")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\"com aspas\"")));
    EXPECT_TRUE(lerArquivo(QStringLiteral("TIREO.PLD")).startsWith("{\\rtf1"));
}

TEST_F(ConfigTireoideTeste, EscolhaDeQuatroTerminologias)
{
    const struct {
        const char *valor, *radio, *gravado;
    } casos[] = {
        {"tiróide", "rbTerminologiaTiroide", "tiróide"},
        {"tireóide", "rbTerminologiaTireoide", "tireóide"},
        {"tiroide", "rbTerminologiaTiroideSemAcento", "tiroide"},
        {"tireoide", "rbTerminologiaTireoideSemAcento", "tireoide"},
        // Another word opens on "TIREOIDE", which a save stores.
        {"Tireoide", "rbTerminologiaTireoideSemAcento", "tireoide"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        TerminologiaTireoide = QString::fromUtf8(c.valor);
        TFormConfigTireoide janela;
        janela.FormShow();
        EXPECT_TRUE(em<QRadioButton>(&janela, c.radio)->isChecked());
        SaltarLinhasTireoide = QStringLiteral("x");
        janela.Configuracoes_foram_alteradas = true;
        dialogos->responder(Dialogos::mrYes);
        ASSERT_TRUE(janela.btGravarConfiguracoesClick());
        EXPECT_EQ(TerminologiaTireoide, QString::fromUtf8(c.gravado));
        EXPECT_EQ(SaltarLinhasTireoide, QStringLiteral("true"));
    }
}

TEST_F(ConfigTireoideTeste, TrilhasDosLimitesDeVolume)
{
    // Stored apart: the window opens on them and changes nothing by itself (a mended fault).
    VolMinTireoideFem = QStringLiteral("130");
    VolMaxTireoideFem = QStringLiteral("200");
    {
        TFormConfigTireoide janela;
        EXPECT_EQ(janela.feminino.minimo->value(), 48);
        EXPECT_EQ(janela.feminino.maximo->value(), 126);
        janela.FormShow();
        EXPECT_EQ(janela.feminino.rotuloMinimo->text(), QStringLiteral("13,0"));
        EXPECT_EQ(janela.feminino.rotuloMaximo->text(), QStringLiteral("20,0"));
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
        // Dragging the maximum below the minimum leaves it one step above.
        janela.feminino.maximo->setValue(100);
        EXPECT_EQ(janela.feminino.maximo->value(), 131);
        EXPECT_EQ(janela.feminino.rotuloMaximo->text(), QStringLiteral("13,1"));
        janela.feminino.minimo->setValue(200);
        EXPECT_EQ(janela.feminino.minimo->value(), 130);
        janela.masculino.minimo->setValue(126);
        EXPECT_EQ(janela.masculino.rotuloMinimo->text(), QStringLiteral("12,6"));
        EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
        dialogos->responder(Dialogos::mrYes);
        ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    }
    EXPECT_TRUE(ini().contains(QStringLiteral("VolMinTireoideFem=130\r\n")));
    EXPECT_TRUE(ini().contains(QStringLiteral("VolMaxTireoideFem=131\r\n")));
    EXPECT_TRUE(ini().contains(QStringLiteral("VolMinTireoideMasc=126\r\n")));
    // A limit stored as "6,0" opens as 6,0 and is saved as 60.
    gravarNoIni({{"VolMinTireoideMasc", "6,0"}});
    secao().ler();
    TFormConfigTireoide janela;
    janela.FormShow();
    EXPECT_EQ(janela.masculino.minimo->value(), 60);
    EXPECT_EQ(janela.masculino.rotuloMinimo->text(), QStringLiteral("6,0"));
    // Stored the wrong way round: the maximum settles one step above the minimum.
    VolMinTireoideMasc = QStringLiteral("150");
    VolMaxTireoideMasc = QStringLiteral("140");
    janela.FormShow();
    EXPECT_EQ(janela.masculino.maximo->value(), 151);
    EXPECT_EQ(janela.masculino.rotuloMaximo->text(), QStringLiteral("15,1"));
}

// A stored limit a bar cannot reach (3,0 to 25,0 cm³), from a hand-edited or older file, is marked
// when the window opens: the bar framed in red, its tooltip saying what was stored and what the bar
// shows (and a save writes), until the bar is moved. The bars that show what was stored are not.
TEST_F(ConfigTireoideTeste, LimiteGuardadoForaDaBarraMarcadoAoAbrir)
{
    VolMinTireoideMasc = QStringLiteral("20");
    VolMaxTireoideMasc = QStringLiteral("171");
    VolMinTireoideFem = QStringLiteral("48");
    VolMaxTireoideFem = QStringLiteral("300");
    const auto emolduradaDeVermelho = [](QWidget *w) {
        const QImage imagem = w->grab().toImage();
        return imagem.pixelColor(1, imagem.height() / 2) == QColor(0xE0, 0, 0);
    };
    TFormConfigTireoide janela;
    janela.show();
    QCoreApplication::processEvents(); // the scroll box lays its content out
    EXPECT_EQ(janela.masculino.minimo->value(), 30);
    EXPECT_EQ(janela.feminino.maximo->value(), 250);
    struct Barra {
        QSlider *barra;
        const char *dica; // null: not marked
    };
    // clang-format off
    const Barra barras[] = {
        {janela.masculino.minimo, "O volume guardado, 2,0 cm³, está fora dos limites desta barra (de 3,0 a 25,0 cm³): ela mostra 3,0 cm³, o "
                                  "valor que será gravado."},
        {janela.masculino.maximo, nullptr},
        {janela.feminino.minimo, nullptr},
        {janela.feminino.maximo, "O volume guardado, 30,0 cm³, está fora dos limites desta barra (de 3,0 a 25,0 cm³): ela mostra 25,0 cm³, o "
                                 "valor que será gravado."},
    };
    // clang-format on
    for (const Barra &b : barras) {
        SCOPED_TRACE(b.barra->objectName().toStdString());
        EXPECT_EQ(emolduradaDeVermelho(b.barra), b.dica != nullptr);
        if (b.dica) {
            EXPECT_EQ(b.barra->toolTip(), QString::fromUtf8(b.dica));
        }
    }
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    // Moved, the bar shows what it holds: the mark goes.
    janela.feminino.maximo->setValue(200);
    EXPECT_FALSE(emolduradaDeVermelho(janela.feminino.maximo));
    EXPECT_NE(janela.feminino.maximo->toolTip(), QString::fromUtf8(barras[3].dica));
    EXPECT_TRUE(emolduradaDeVermelho(janela.masculino.minimo));
    janela.Configuracoes_foram_alteradas = false;
    janela.hide();
}

TEST_F(ConfigTireoideTeste, RegrasDeCliqueDaJanela)
{
    TFormConfigTireoide janela;
    janela.FormShow();
    // The two "não citar os limites normais" boxes are one.
    auto *naoCitar1 = em<QCheckBox>(&janela, "chbNaoCitarValoresNormaisTireoide1");
    auto *naoCitar2 = em<QCheckBox>(&janela, "chbNaoCitarValoresNormaisTireoide2");
    naoCitar2->setChecked(true);
    EXPECT_TRUE(naoCitar1->isChecked());
    naoCitar1->setChecked(false);
    EXPECT_FALSE(naoCitar2->isChecked());
    // The fixed isthmus volume only with one isthmus measure.
    EXPECT_FALSE(em<QCheckBox>(&janela, "chbFixarVolumeDoIstmoEm1ml")->isEnabled());
    em<QRadioButton>(&janela, "rbTireoideIstmoUmaMedida")->setChecked(true);
    EXPECT_TRUE(em<QCheckBox>(&janela, "chbFixarVolumeDoIstmoEm1ml")->isEnabled());
    // Titles: unticked, the three titles are greyed (the one with puncture is not).
    em<QCheckBox>(&janela, "cbIncluirTituloUSTireoide")->setChecked(false);
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTituloUSCervical")->isEnabled());
    EXPECT_TRUE(em<QLineEdit>(&janela, "edtTituloUSTireoideComPAAF")->isEnabled());
    // N1 labels: a click asks; Cancel unticks the box again.
    janela.show();
    auto *n1 = em<QCheckBox>(&janela, "chbReferirNodulosComN1");
    dialogos->responder(Dialogos::mrCancel);
    n1->click();
    EXPECT_FALSE(n1->isChecked());
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_TRUE(dialogos->perguntas()[0].texto.startsWith(QStringLiteral("ATENÇÃO: \r\nAo usar esta opção procure assinalar os nódulos")));
    EXPECT_TRUE(dialogos->perguntas()[0].texto.contains(QStringLiteral("Istmo\",\n\re sempre siga")));
    dialogos->responder(Dialogos::mrOk);
    n1->click();
    EXPECT_TRUE(n1->isChecked());
    n1->click(); // unticking asks nothing
    EXPECT_EQ(dialogos->perguntas().size(), 2);
    janela.hide();
}

TEST_F(ConfigTireoideTeste, PadroesRestauradosEReinicio)
{
    PadraoDeComposicao2.clear();
    TituloUSCervical = QStringLiteral("Cervical guardado");
    TFormConfigTireoide janela;
    janela.FormShow();
    EXPECT_EQ(em<QLineEdit>(&janela, "tedPadraoComposicao0")->text(), QStringLiteral("sólido"));
    EXPECT_FALSE(em<QLineEdit>(&janela, "tedPadraoComposicao0")->isEnabled());
    EXPECT_EQ(em<QLineEdit>(&janela, "tedPadraoComposicao2")->text(), QString());
    em<QLineEdit>(&janela, "tedPadraoCalcificacao5")->setText(QStringLiteral("x"));
    em<QPushButton>(&janela, "btnRestaurarPadroesDeComposicao")->click();
    EXPECT_EQ(em<QLineEdit>(&janela, "tedPadraoComposicao2")->text(), QStringLiteral("misto (sólido/cístico)"));
    EXPECT_EQ(em<QLineEdit>(&janela, "tedPadraoCalcificacao5")->text(), QStringLiteral("x"));
    em<QPushButton>(&janela, "btnRestaurarPadroesDeCalcificacao")->click();
    EXPECT_EQ(em<QLineEdit>(&janela, "tedPadraoCalcificacao4")->text(), QStringLiteral("com calcificação periférica em \"casca de ovo\""));
    // A title changed and then unticked is not stored.
    em<QLineEdit>(&janela, "edtTituloUSCervical")->setText(QStringLiteral("mudado"));
    em<QCheckBox>(&janela, "cbIncluirTituloUSTireoide")->setChecked(false);
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(TituloUSCervical, QStringLiteral("Cervical guardado"));
    EXPECT_EQ(IncluirTituloUSTireoide, QStringLiteral("false"));

    // The reset puts every default into the controls and stores nothing until a save.
    VolMinTireoideMasc = QStringLiteral("100");
    TFormConfigTireoide outra;
    outra.FormShow();
    em<QPushButton>(&outra, "btResetarConfiguracoesGerais")->click();
    EXPECT_TRUE(outra.Configuracoes_foram_alteradas);
    EXPECT_EQ(outra.masculino.minimo->value(), 60);
    EXPECT_EQ(outra.masculino.rotuloMaximo->text(), QStringLiteral("14,0"));
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbTerminologiaTireoideSemAcento")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbTireoideIstmoTresMedidas")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbTireoideCitarIstmoDepois")->isChecked());
    EXPECT_TRUE(em<QCheckBox>(&outra, "chbFixarVolumeDoIstmoEm1ml")->isChecked());
    EXPECT_FALSE(em<QCheckBox>(&outra, "chbNaoCitarValoresNormaisTireoide1")->isChecked());
    EXPECT_EQ(em<QLineEdit>(&outra, "tedPadraoComposicao2")->text(), QStringLiteral("misto (sólido/cístico)"));
    EXPECT_EQ(VolMinTireoideMasc, QStringLiteral("100"));
    dialogos->responder(Dialogos::mrNo);
    EXPECT_TRUE(outra.FormCloseQuery());
    EXPECT_EQ(Ordem_dos_Paragrafos_USCervical, Ordem_Padrao_dos_Paragrafos_USCervical());
    EXPECT_EQ(VolMinTireoideMasc, QStringLiteral("100"));
}

// An emptied pattern is stored empty and read back empty (the applied flag, the opener and closing
// without a change: ContratoDaJanelaDeConfiguracoes.h).
TEST_F(ConfigTireoideTeste, PadraoEsvaziadoGravadoVazio)
{
    TFormConfigTireoide janela;
    janela.FormShow();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações US da Tireóide/Cervical"));
    em<QLineEdit>(&janela, "tedPadraoEcogenicidade1")->setText(QString());
    gravarComSim(janela);
    EXPECT_TRUE(ini().contains(QStringLiteral("PadraoDeEcogenicidade1=\r\n")) || ini().contains(QStringLiteral("PadraoDeEcogenicidade1=§")));
    EXPECT_EQ(PadraoDeEcogenicidade1, QString());
}
