// Every figure a form works out from measures (volumes, weights, ratios, indices, grades), in
// every exam that has one but the obstetric, in millimetres and in centimetres: typed key by key,
// the figure follows its sources; while one of them holds no measure (typed past its limits, not a
// number, erased) the figure shows no number, "Gerar Laudo" stops naming the section with that
// source in focus, and nothing worked out from a number the physician no longer sees reaches the
// report. A figure the report leaves out ("Não citar", a removed organ, an unticked box) stops
// nothing.

#include "ExamesDigitados.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>

#include <set>

namespace {

using Ajustes = std::vector<std::pair<const char *, const char *>>;

struct FiguraDoExame {
    const char *figura;
    const char *exame;
    Ajustes antes; // set first: subtype, the boxes that bring the figure in
    Ajustes fontes; // the measures it comes from, typed (lengths in millimetres)
    const char *mostra; // the control that shows it (a field or a box's caption); none: worked out for the report only
    const char *valor; // what that control shows from the measures typed
    const char *trecho; // what the report reads from them
    const char *estragada; // the source typed again
    std::vector<const char *> estragos; // the texts typed into it; "" erases it
    const char *semNumero; // what the figure shows then
    const char *secao; // the section the stop names
    Ajustes deixarDeFora; // leaves the figure out of the report: it goes on without a word about the source
    bool comprimentos = true; // false: the sources are velocities, the same text in both units
};

// clang-format off
const FiguraDoExame kFiguras[] = {
    {"volume pré-miccional", "TFormAbdome",
     {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina"}, {"chbNaoIncluirVolumePreMiccional", "0"}},
     {{"nudVolPreMiccionalMedida1", "90"}, {"nudVolPreMiccionalMedida2", "90"}, {"nudVolPreMiccionalMedida3", "90"}},
     "nudVolPreMiccional", "382", "Volume vesical pré-miccional estimado em 382 cm³.", "nudVolPreMiccionalMedida1", {"900", ",", ""}, "",
     "Próstata", {{"chbNaoIncluirVolumePreMiccional", "1"}}},
    {"volume pré-miccional, um diâmetro de quatro algarismos", "TFormAbdome",
     {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina"}, {"chbNaoIncluirVolumePreMiccional", "0"}},
     {{"nudVolPreMiccionalMedida1", "70"}, {"nudVolPreMiccionalMedida2", "80"}, {"nudVolPreMiccionalMedida3", "80"}},
     "nudVolPreMiccional", "235", "Volume vesical pré-miccional estimado em 235 cm³.", "nudVolPreMiccionalMedida1", {"1000"}, "", "Próstata",
     {{"chbNaoIncluirVolumePreMiccional", "1"}}},
    {"resíduo pós-miccional", "TFormAbdome", {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina"}},
     {{"nudResiduoMedida1", "90"}, {"nudResiduoMedida2", "90"}, {"nudResiduoMedida3", "90"}},
     "nudVolResiduo", "382", "Resíduo vesical pós-miccional muito acentuado (382 cm³).", "nudResiduoMedida2", {"5000", ",", ""}, "",
     "Próstata", {{"chbNaoIncluirResiduo", "1"}}},
    {"grau da protrusão prostática", "TFormAbdome",
     {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbCitarProtrusaoProstaticaIntravesical", "1"}, {"chbCitarGrauPPI", "1"}},
     {{"nudProtrusaoProstaticaIV", "11"}}, "chbCitarGrauPPI", "grau III", "Protrusão prostática intravesical: 1,1 cm (grau III).",
     "nudProtrusaoProstaticaIV", {"900", ",", ""}, "grau N/A", "Próstata", {{"chbCitarProtrusaoProstaticaIntravesical", "0"}}},
    {"volume da próstata", "TFormAbdome", {{"cbUsAbdomeSubtipo", "US da Próstata"}},
     {{"nudProstata1", "40"}, {"nudProstata2", "40"}, {"nudProstata3", "40"}}, nullptr, nullptr,
     "Medidas: 4,0 x 4,0 x 4,0 cm. Volume estimado em 33,5 cm³", "nudProstata3", {"900", ",", ""}, nullptr, "Próstata",
     {{"chbNaoIncluirProstata", "1"}}},
    {"volume renal", "TFormAbdome",
     {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbAbdomeIncluirMedidasRins", "1"}, {"chbCitarTransRimDireito", "1"}, {"chbCitarAPRimDireito", "1"}},
     {{"nudComprimentoRimDireito", "100"}, {"nudTransRimDireito", "50"}, {"nudAPRimDireito", "40"}}, nullptr, nullptr,
     "10,0 x 5,0 x 4,0 cm. Volume: 104,7 cm³.", "nudAPRimDireito", {"900", ",", ""}, nullptr, "Rins e ureteres",
     {{"chbCitarAPRimDireito", "0"}}},
    {"relação VPS artérias renais / aorta", "TFormAbdome",
     {{"cbUsAbdomeSubtipo", "Doppler de artérias renais (com aorta, sem bexiga)"}, {"chbCitarDopplerNormalDaAorta", "1"},
      {"chbCitarVPSDopplerAorta", "1"}, {"chbCitarRelacaoVPSAARenaisVPSAorta", "1"}},
     {{"nudDopplerAortaVPS", "100"}, {"nudVPSARenalDir", "150"}, {"nudVPSARenalEsq", "120"}}, nullptr, nullptr,
     "mensurada em 1,5 à direita e 1,2 à esquerda", "nudVPSARenalDir", {"900", ",", ""}, nullptr, "Rins e ureteres",
     {{"chbAusenciaDoRimD", "1"}}, false},
    {"volume uterino", "TFormAbdome", {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Feminina"}},
     {{"nudUtero1", "80"}, {"nudUtero2", "40"}, {"nudUtero3", "50"}}, nullptr, nullptr, "8,0 x 4,0 x 5,0 cm, com volume de 83,8 cm³",
     "nudUtero2", {"900", ",", ""}, nullptr, "Útero", {{"chbUteroHisterectomiaTotal", "1"}}},
    {"volume do coto uterino", "TFormAbdome",
     {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Feminina"}, {"chbUteroHisterectomiaParcial", "1"}},
     {{"nudCotoUterino1", "40"}, {"nudCotoUterino2", "30"}, {"nudCotoUterino3", "30"}}, nullptr, nullptr,
     "4,0 x 3,0 x 3,0 cm, com volume de 18,8 cm³", "nudCotoUterino1", {"900", ",", ""}, nullptr, "Útero",
     {{"chbUteroHisterectomiaTotal", "1"}}},
    {"volume ovariano", "TFormAbdome", {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Feminina"}},
     {{"nudOvarioDireito1", "30"}, {"nudOvarioDireito2", "20"}, {"nudOvarioDireito3", "25"}}, nullptr, nullptr,
     "medindo 3,0 x 2,0 x 2,5 cm, com volume de 7,9 cm³", "nudOvarioDireito3", {"900", ",", ""}, nullptr, "Ovários e regiões anexiais",
     {{"chbOvarioDireitoAusente", "1"}}},
    {"índice esplênico", "TFormAbdome",
     {{"cbUsAbdomeSubtipo", "US de Abdome Superior"}, {"chbBacoIncluirMedidas", "1"}, {"chbCitarIndiceEsplenico", "1"}},
     {{"nudBacoIncluirMedidas1", "100"}, {"nudBacoIncluirMedidas2", "40"}}, nullptr, nullptr, "(índice esplênico uniplanar = 40,0)",
     "nudBacoIncluirMedidas2", {"900", ",", ""}, nullptr, "Baço", {{"chbBacoIncluirMedidas", "0"}}},
    {"volume tireoidiano (lobo)", "TFormTireoide", {},
     {{"nudTirLoboDir1", "15"}, {"nudTirLoboDir2", "20"}, {"nudTirLoboDir3", "50"}}, nullptr, nullptr,
     "Volume tireoidiano estimado em 11,3 cm³", "nudTirLoboDir1", {"900", ",", ""}, nullptr, "Tireoide", {{"chbTireoideAusente", "1"}}},
    {"volume tireoidiano (istmo)", "TFormTireoide", {},
     {{"nudTirIstmo1", "4"}, {"nudTirIstmo2", "20"}, {"nudTirIstmo3", "20"}}, nullptr, nullptr,
     "Volume tireoidiano estimado em 6,9 cm³", "nudTirIstmo2", {"900", ",", ""}, nullptr, "Tireoide", {{"chbTireoideIstmoFiliforme", "1"}}},
    {"volume testicular", "TFormTesticulos", {}, {{"nudTestD1", "40"}, {"nudTestD2", "25"}, {"nudTestD3", "20"}}, nullptr, nullptr,
     "medindo: 4,0 x 2,5 x 2,0 cm. Volume = 10,5 cm³.", "nudTestD3", {"900", ",", ""}, nullptr, "Testículo", {}},
    {"volume de coleção (partes moles)", "TFormPartesMoles", {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"chbColecao", "1"}},
     {{"nudColecao1", "30"}, {"nudColecao2", "20"}, {"nudColecao3", "10"}}, nullptr, nullptr,
     "medindo 3,0 x 2,0 x 1,0 cm (volume estimado em 3,1 cm³)", "nudColecao1", {"900", ",", ""}, nullptr, "Coleção",
     {{"chbColecao", "0"}}},
    {"volume de coleção (mão)", "TFormMaos", {{"rbUSMaoBilateral", "1"}, {"chbColecaoE", "1"}},
     {{"nudColecao1E", "30"}, {"nudColecao2E", "20"}, {"nudColecao3E", "10"}}, nullptr, nullptr,
     "medindo 3,0 x 2,0 x 1,0 cm (volume = 3,1 cm³)", "nudColecao2E", {"900", ",", ""}, nullptr, "Coleção", {{"chbColecaoE", "0"}}},
    {"relação ACI/ACC", "TFormCarotidas", {}, {{"nudVelSistCarComumDir", "100"}, {"nudVelSistCarInternaDir", "150"}}, nullptr, nullptr,
     "1,5", "nudVelSistCarComumDir", {"900", ",", ""}, nullptr, "A. Carótida comum direita", {}, false},
};
// clang-format on

// The stop on a source of a figure worked out only from numbers typed that still holds its
// default value, and that source's tooltip meanwhile.
QString avisoDoValorPadrao(const char *figura, int ordem, const QString &valor)
{
    return QStringLiteral("Em \"%1 (%2ª medida)\" ainda está o valor padrão, %3 (em vermelho), que não foi digitado; \"%1\" só é "
                          "calculado a partir de medidas digitadas. Digite essa medida (ou digite diretamente o valor de \"%1\") e gere "
                          "o laudo novamente.")
        .arg(QString::fromUtf8(figura))
        .arg(ordem)
        .arg(valor);
}

// A length typed in millimetres, as it is typed in centimetres ("90" is "9,0").
QString naUnidade(const char *mm, bool comprimento, bool centimetros)
{
    if (!comprimento || !centimetros)
        return QString::fromUtf8(mm);
    return QString::number(QString::fromUtf8(mm).toDouble() / 10.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

class FigurasCalculadas : public ExamesDigitados
{
protected:
    // What the figure's control shows: a field's text, a box's caption.
    static QString mostrado(TFormularioDeExame &form, const char *nome)
    {
        QWidget *w = findByName<QWidget>(&form, QString::fromUtf8(nome));
        if (auto *f = qobject_cast<TCampoNumerico *>(w))
            return f->Text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        ADD_FAILURE() << "sem texto: " << nome;
        return QString();
    }
};

} // namespace

TEST_F(FigurasCalculadas, SoDeMedidasQueOMedicoVe)
{
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const bool cm = QLatin1String(unidade) == QLatin1String("cm");
        for (const FiguraDoExame &f : kFiguras) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2 (%3)").arg(QString::fromUtf8(f.figura), QLatin1String(f.exame), QLatin1String(unidade)).toStdString());
            std::unique_ptr<TFormularioDeExame> form = abrir(exame(f.exame));
            for (const auto &[nome, valor] : f.antes)
                ajustar(*form, nome, valor);
            const auto digitarFontes = [&] {
                for (const auto &[nome, valor] : f.fontes)
                    digitar(campo(*form, nome), naUnidade(valor, f.comprimentos, cm), true);
            };
            digitarFontes();
            const QString trecho = QString::fromUtf8(f.trecho);
            const auto lerOValor = [&](const QString &laudo) {
                if (f.mostra) {
                    EXPECT_EQ(mostrado(*form, f.mostra), QString::fromUtf8(f.valor));
                }
                EXPECT_TRUE(laudo.contains(trecho)) << laudo.toStdString();
            };
            lerOValor(gerar(*form));

            TCampoNumerico *fonte = campo(*form, f.estragada);
            const QString bom = naUnidade(
                std::find_if(f.fontes.cbegin(), f.fontes.cend(), [&](const auto &p) { return QLatin1String(p.first) == QLatin1String(f.estragada); })
                    ->second,
                f.comprimentos, cm);
            const QString parada = QStringLiteral("Há uma medida vazia ou inválida na seção \"%1\". Corrija-a e gere o laudo novamente.")
                                       .arg(QString::fromUtf8(f.secao));
            for (const char *estrago : f.estragos) {
                SCOPED_TRACE(QStringLiteral("\"%1\"").arg(QString::fromUtf8(estrago)).toStdString());
                digitar(fonte, QString::fromUtf8(estrago), true);
                ASSERT_FALSE(fonte->medida());
                if (f.mostra) {
                    EXPECT_EQ(mostrado(*form, f.mostra), QString::fromUtf8(f.semNumero));
                }
                QStringList caixas;
                EXPECT_EQ(gerar(*form, &caixas), QString());
                // Questions answered "Não" may come first; the stop ends the generation.
                EXPECT_EQ(caixas.value(caixas.size() - 1), parada) << caixas.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(fonte->hasFocus()) << "the source to mend takes the focus";
                // Typed again, the measure gives the figure back.
                digitar(fonte, bom, true);
                lerOValor(gerar(*form));
            }

            if (f.deixarDeFora.empty())
                continue;
            SCOPED_TRACE("deixada de fora");
            digitar(fonte, QString::fromUtf8(f.estragos.front()), true);
            for (const auto &[nome, valor] : f.deixarDeFora)
                ajustar(*form, nome, valor);
            QStringList caixas;
            const QString laudo = gerar(*form, &caixas);
            EXPECT_FALSE(laudo.isEmpty()) << caixas.join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(laudo.contains(trecho));
            EXPECT_FALSE(caixas.join(QLatin1Char('|')).contains(QStringLiteral("medida vazia ou inválida")))
                << caixas.join(QLatin1Char('|')).toStdString();
        }
    }
}

// A bladder volume is worked out from its three diameters until the physician types another
// number into it. The physician who types the diameters and goes on with Tab passes through the
// volume: a Tab, a click to read it, Shift, the arrows that move the cursor or a selection change
// neither the diameters nor the volume; only a new number typed into the volume (or stepped to
// with the Up and Down arrows) sets it apart from its diameters, which are emptied (no number
// nobody measured takes their place) while the volume keeps its number; the volume is worked out
// again only when all three diameters are typed again.
TEST_F(FigurasCalculadas, SoUmNumeroDigitadoNoVolumeOSeparaDosDiametros)
{
    struct Volume {
        const char *campo;
        const char *naoCitar; // its "Não citar" box, unticked
        const char *diametros; // "nud<diametros>Medida1" to 3
        const char *deNoventa; // the report with 90 x 90 x 90
        const char *digitado; // a volume typed into the field
        const char *doDigitado; // the report with it
    };
    const Volume volumes[] = {
        {"nudVolPreMiccional", "chbNaoIncluirVolumePreMiccional", "VolPreMiccional", "Volume vesical pré-miccional estimado em 382 cm³.", "150",
         "Volume vesical pré-miccional estimado em 150 cm³."},
        {"nudVolResiduo", "chbNaoIncluirResiduo", "Residuo", "Resíduo vesical pós-miccional muito acentuado (382 cm³).", "120",
         "Resíduo vesical pós-miccional moderado (120 cm³)."},
    };
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const bool cm = QLatin1String(unidade) == QLatin1String("cm");
        for (const Volume &v : volumes) {
            SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(QLatin1String(v.campo), QLatin1String(unidade)).toStdString());
            std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormAbdome"));
            ajustar(*form, "cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina");
            ajustar(*form, v.naoCitar, "0");
            TCampoNumerico *volume = campo(*form, v.campo);
            auto *edicao = volume->findChild<QLineEdit *>();
            TCampoNumerico *diametros[3];
            for (int i = 0; i < 3; ++i)
                diametros[i] = campo(*form, QStringLiteral("nud%1Medida%2").arg(QLatin1String(v.diametros)).arg(i + 1).toUtf8().constData());
            const auto textos = [&] { return QStringList{diametros[0]->Text(), diametros[1]->Text(), diametros[2]->Text(), volume->Text()}; };
            const QString noventa = naUnidade("90", true, cm);
            // 90, Tab, 90, Tab, 90, Tab: the volume shows 382 and has the focus.
            for (TCampoNumerico *d : diametros)
                digitar(d, noventa, true);
            EXPECT_TRUE(volume->hasFocus());
            const QStringList deNoventa = {noventa, noventa, noventa, QStringLiteral("382")};
            EXPECT_EQ(textos(), deNoventa);

            // Passing through and reading the volume.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_FALSE(volume->hasFocus());
            EXPECT_EQ(textos(), deNoventa) << "Tab";
            QTest::mouseClick(edicao, Qt::LeftButton, Qt::NoModifier, QPoint(4, edicao->height() / 2));
            EXPECT_TRUE(volume->hasFocus());
            EXPECT_EQ(textos(), deNoventa) << "a click";
            QTest::mouseDClick(edicao, Qt::LeftButton, Qt::NoModifier, QPoint(4, edicao->height() / 2));
            EXPECT_EQ(textos(), deNoventa) << "a double click";
            for (const auto &[tecla, modificador] : {std::pair{Qt::Key_Shift, Qt::NoModifier},
                                                     {Qt::Key_Left, Qt::NoModifier},
                                                     {Qt::Key_Right, Qt::NoModifier},
                                                     {Qt::Key_Home, Qt::NoModifier},
                                                     {Qt::Key_End, Qt::ShiftModifier},
                                                     {Qt::Key_A, Qt::ControlModifier},
                                                     {Qt::Key_C, Qt::ControlModifier},
                                                     {Qt::Key_Control, Qt::NoModifier}}) {
                QTest::keyClick(edicao, tecla, modificador);
                EXPECT_EQ(textos(), deNoventa) << "key " << tecla;
            }
            QTest::keyClick(edicao, Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(textos(), deNoventa) << "Shift+Tab";
            EXPECT_TRUE(gerar(*form).contains(QString::fromUtf8(v.deNoventa)));

            // A number typed into the volume: the volume is that number, the diameters empty.
            digitar(volume, QString::fromUtf8(v.digitado), true);
            EXPECT_EQ(textos(), (QStringList{QString(), QString(), QString(), QString::fromUtf8(v.digitado)}));
            EXPECT_TRUE(gerar(*form).contains(QString::fromUtf8(v.doDigitado)));
            // One diameter corrected: no volume is worked out from the two the physician did not
            // type, and "Gerar Laudo" stops on the next one to type.
            digitar(diametros[0], noventa, true);
            EXPECT_EQ(textos(), (QStringList{noventa, QString(), QString(), QString()}));
            QStringList caixas;
            EXPECT_EQ(gerar(*form, &caixas), QString());
            EXPECT_EQ(caixas.value(caixas.size() - 1),
                      QStringLiteral("Há uma medida vazia ou inválida na seção \"Próstata\". Corrija-a e gere o laudo novamente."));
            EXPECT_TRUE(diametros[1]->hasFocus());
            // All three typed again work the volume out again.
            digitar(diametros[1], noventa, true);
            EXPECT_EQ(volume->Text(), QString());
            digitar(diametros[2], noventa, true);
            EXPECT_EQ(textos(), deNoventa);
            // The Up arrow steps the volume to another number: the physician's number, as a typed one.
            volume->setFocus();
            QTest::keyClick(volume, Qt::Key_Up);
            EXPECT_EQ(textos(), (QStringList{QString(), QString(), QString(), QStringLiteral("384")}));
        }
    }
}

// A bladder volume is worked out only from diameters the physician typed: after the reset (or a
// change of unit) the diameters hold their reset values, in red, and one diameter typed leaves the
// volume empty, with "Gerar Laudo" stopping on the next diameter still to type, until all three
// are typed.
TEST_F(FigurasCalculadas, NenhumVolumeDeUmValorDoReinicio)
{
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const bool cm = QLatin1String(unidade) == QLatin1String("cm");
        SCOPED_TRACE(unidade);
        std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormAbdome"));
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez == 0 ? "aberto" : "reiniciado");
            ajustar(*form, "cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina");
            ajustar(*form, "chbNaoIncluirVolumePreMiccional", "0");
            TCampoNumerico *volume = campo(*form, "nudVolPreMiccional");
            TCampoNumerico *d[3] = {campo(*form, "nudVolPreMiccionalMedida1"), campo(*form, "nudVolPreMiccionalMedida2"),
                                    campo(*form, "nudVolPreMiccionalMedida3")};
            const QString padrao = cm ? QStringLiteral("8,0") : QStringLiteral("80");
            EXPECT_EQ(d[1]->Text(), padrao);
            EXPECT_TRUE(d[1]->intocado());
            digitar(d[0], naUnidade("90", true, cm), true);
            EXPECT_EQ(volume->Text(), QString()) << "90 x 80 x 80 would be 302";
            QStringList caixas;
            EXPECT_EQ(gerar(*form, &caixas), QString());
            EXPECT_EQ(caixas.value(caixas.size() - 1),
                      avisoDoValorPadrao("volume pré-miccional", 2, padrao + QLatin1Char(' ') + QLatin1String(unidade)));
            EXPECT_TRUE(d[1]->hasFocus());
            // The reset value typed over with the same number is the physician's.
            digitar(d[1], padrao, true);
            digitar(d[2], padrao, true);
            EXPECT_EQ(volume->Text(), QStringLiteral("302"));
            EXPECT_TRUE(gerar(*form).contains(QStringLiteral("Volume vesical pré-miccional estimado em 302 cm³.")));
            reiniciar(*form);
        }
    }
}

// The bladder's diameters take zero, and zero by zero by zero is no residue. A zero among diameters
// above zero (a digit lost: "0" for "40") is no residue at all: that zero is marked as past the
// field's limits, the volume shows no number, and "Gerar Laudo" stops on it instead of reporting
// the residue absent; it is mended by typing the diameter, or by zeroing the others.
TEST_F(FigurasCalculadas, UmZeroEntreDiametrosNaoEhResiduoAusente)
{
    struct Caso {
        std::vector<const char *> mm; // the three diameters typed, in millimetres
        std::vector<int> zerosRecusados; // the diameters marked
        const char *volume; // what the volume shows
    };
    // clang-format off
    const Caso casos[] = {
        {{"0", "40", "40"}, {0}, ""},
        {{"40", "0", "40"}, {1}, ""},
        {{"40", "40", "0"}, {2}, ""},
        {{"0", "0", "40"}, {0, 1}, ""},
        {{"40", "0", "0"}, {1, 2}, ""},
        {{"0", "0", "0"}, {}, "0"},
        {{"40", "40", "40"}, {}, "34"},
    };
    // clang-format on
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const bool cm = QLatin1String(unidade) == QLatin1String("cm");
        std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormAbdome"));
        ajustar(*form, "cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina");
        TCampoNumerico *volume = campo(*form, "nudVolResiduo");
        TCampoNumerico *d[3] = {campo(*form, "nudResiduoMedida1"), campo(*form, "nudResiduoMedida2"), campo(*form, "nudResiduoMedida3")};
        for (const Caso &c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 x %2 x %3 (%4)")
                             .arg(QLatin1String(c.mm[0]), QLatin1String(c.mm[1]), QLatin1String(c.mm[2]), QLatin1String(unidade))
                             .toStdString());
            for (int i = 0; i < 3; ++i)
                digitar(d[i], naUnidade(c.mm[size_t(i)], true, cm), true);
            for (int i = 0; i < 3; ++i) {
                const bool recusado = std::find(c.zerosRecusados.begin(), c.zerosRecusados.end(), i) != c.zerosRecusados.end();
                EXPECT_EQ(d[i]->foraDosLimites(), recusado) << i;
                EXPECT_EQ(d[i]->medida().has_value(), !recusado) << i;
            }
            EXPECT_EQ(volume->Text(), QString::fromUtf8(c.volume));
            QStringList caixas;
            const QString laudo = gerar(*form, &caixas);
            if (c.zerosRecusados.empty()) {
                EXPECT_FALSE(laudo.isEmpty()) << caixas.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(laudo.contains(QStringLiteral("Resíduo vesical pós-miccional ausente.")), QLatin1String(c.volume) == QLatin1String("0"))
                    << laudo.toStdString();
                continue;
            }
            EXPECT_EQ(laudo, QString());
            EXPECT_EQ(caixas.value(caixas.size() - 1),
                      QStringLiteral("Há uma medida vazia ou inválida na seção \"Próstata\". Corrija-a e gere o laudo novamente."));
            EXPECT_TRUE(d[c.zerosRecusados.front()]->hasFocus());
            EXPECT_TRUE(d[c.zerosRecusados.front()]->toolTip().contains(QStringLiteral("Zero só vale")));
        }
    }
}

// A paste the field refuses ("abc" over a measure, by Ctrl+V, Shift+Insert or the menu's "Colar")
// leaves the field as it was: the field keeps its number and its measure while the refusal's mark
// stands, every figure worked out from it keeps its number, and "Gerar Laudo" gives the very report
// of before.
TEST_F(FigurasCalculadas, ColagemRecusadaNaoMudaAMedidaNemAsFiguras)
{
    struct Caso {
        const char *figura;
        const char *exame;
        Ajustes antes;
        Ajustes fontes; // typed first (lengths in millimetres)
        const char *colarEm;
        std::vector<const char *> figuras; // the controls that show the figures of that field
    };
    // clang-format off
    const Caso casos[] = {
        {"grau da protrusão prostática", "TFormAbdome",
         {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbCitarProtrusaoProstaticaIntravesical", "1"}, {"chbCitarGrauPPI", "1"}},
         {{"nudProtrusaoProstaticaIV", "11"}}, "nudProtrusaoProstaticaIV", {"chbCitarGrauPPI"}},
        {"volume pré-miccional", "TFormAbdome",
         {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina"}, {"chbNaoIncluirVolumePreMiccional", "0"}},
         {{"nudVolPreMiccionalMedida1", "90"}, {"nudVolPreMiccionalMedida2", "90"}, {"nudVolPreMiccionalMedida3", "90"}},
         "nudVolPreMiccionalMedida2", {"nudVolPreMiccional"}},
        {"índice cefálico", "TFormObstetrico", {}, {{"nudObstDBP", "75"}, {"nudObstDOF", "95"}}, "nudObstDOF", {"lblIGDOF", "lblIC"}},
        {"relações do CC", "TFormObstetrico", {{"chbObstCitarRelacaoCFCC", "1"}}, {{"nudObstCC", "270"}, {"nudObstCA", "250"}}, "nudObstCC",
         {"lblIGCC", "lblRelacaoCCCA", "lblRelacaoCFCC"}},
        {"relações do fêmur", "TFormObstetrico", {{"chbObstCitarRelacaoCFDBP", "1"}, {"chbObstCitarRelacaoCFCC", "1"}},
         {{"nudObstFemur", "55"}}, "nudObstFemur", {"lblIGFL", "lblRelacaoCFCA", "lblRelacaoCFDBP", "lblRelacaoCFCC"}},
    };
    // clang-format on
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const bool cm = QLatin1String(unidade) == QLatin1String("cm");
        for (const Caso &c : casos) {
            for (const FormaDeColar forma : kFormasDeColar) {
                SCOPED_TRACE(QStringLiteral("%1 (%2), %3")
                                 .arg(QString::fromUtf8(c.figura), QLatin1String(unidade), QLatin1String(nomeDaForma(forma)))
                                 .toStdString());
                std::unique_ptr<TFormularioDeExame> form = abrir(exame(c.exame));
                for (const auto &[nome, valor] : c.antes)
                    ajustar(*form, nome, valor);
                for (const auto &[nome, valor] : c.fontes)
                    digitar(campo(*form, nome), naUnidade(valor, true, cm), true);
                const auto figuras = [&] {
                    QStringList r;
                    for (const char *nome : c.figuras)
                        r.append(mostrado(*form, nome));
                    return r;
                };
                TCampoNumerico *f = campo(*form, c.colarEm);
                const QString texto = f->Text();
                const std::optional<double> medida = f->medida();
                ASSERT_TRUE(medida);
                const QStringList antes = figuras();
                ASSERT_FALSE(antes.join(QLatin1Char('|')).contains(QStringLiteral("N/A")));
                const QString laudo = gerar(*form);
                ASSERT_FALSE(laudo.isEmpty());
                EXPECT_EQ(brancosAntesDaPontuacao(laudo), QStringList());

                QApplication::clipboard()->setText(QStringLiteral("abc"));
                colar(f, forma);
                EXPECT_TRUE(f->toolTip().contains(QStringLiteral("\"abc\""))) << "the refusal is shown";
                EXPECT_EQ(f->Text(), texto);
                EXPECT_EQ(f->medida(), medida) << "the measure while the mark stands";
                EXPECT_EQ(figuras(), antes);
                EXPECT_EQ(gerar(*form), laudo) << "\"Gerar Laudo\" with the field still in focus";
                QTest::keyClick(f, Qt::Key_Tab);
                EXPECT_EQ(f->medida(), medida);
                EXPECT_EQ(figuras(), antes);
                EXPECT_EQ(gerar(*form), laudo);
            }
        }
    }
}

// Every figure worked out only from numbers typed, each of its sources left in turn at its default
// value (red, valid, not empty) while the others are typed key by key, in millimetres and in
// centimetres, in a form just opened and after "Começar novo laudo": that source's tooltip names
// it, says that its value is the default one nobody typed and what to type; "Gerar Laudo" stops
// with those very words, the source in focus; typed, even to the same number, the source loses
// them and the report goes on; typing the figure itself instead goes on too. No other field of any
// exam holds such words.
TEST_F(FigurasCalculadas, FonteNoValorPadraoDizQueFaltaDigitala)
{
    struct FiguraDeDigitadas {
        const char *figura; // the field that shows it
        const char *nome; // the figure as the messages name it
        Ajustes antes; // the subtype and the boxes that bring it into the report
        std::vector<const char *> fontes;
        const char *padraoMm; // the sources' default value, in millimetres
        const char *outras; // what the other sources are typed, in millimetres
        const char *comTodas; // the figure once the source left is typed too
        const char *trecho; // the report then ("%1": the figure)
        const char *digitada; // the figure typed instead
        const char *trechoDaDigitada;
    };
    const Ajustes masculina = {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina"}};
    // clang-format off
    const FiguraDeDigitadas figuras[] = {
        {"nudVolPreMiccional", "volume pré-miccional", {masculina[0], {"chbNaoIncluirVolumePreMiccional", "0"}},
         {"nudVolPreMiccionalMedida1", "nudVolPreMiccionalMedida2", "nudVolPreMiccionalMedida3"}, "80", "90", "339",
         "Volume vesical pré-miccional estimado em 339 cm³.", "150", "Volume vesical pré-miccional estimado em 150 cm³."},
        {"nudVolResiduo", "resíduo pós-miccional", masculina, {"nudResiduoMedida1", "nudResiduoMedida2", "nudResiduoMedida3"}, "0", "0", "0",
         "Resíduo vesical pós-miccional ausente.", "120", "Resíduo vesical pós-miccional moderado (120 cm³)."},
    };
    // clang-format on
    std::set<QString> fontes;
    for (const FiguraDeDigitadas &f : figuras)
        for (const char *nome : f.fontes)
            fontes.insert(QString::fromUtf8(nome));
    const QString padraoNaoDigitado = QStringLiteral("ainda está o valor padrão");

    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const bool cm = QLatin1String(unidade) == QLatin1String("cm");
        // Every field of every exam that holds the words when the form opens is a source of the table.
        std::set<QString> comAviso;
        for (const ExameDaAba &e : Tabela_de_Exames()) {
            std::unique_ptr<TFormularioDeExame> form = abrir(e);
            for (TCampoNumerico *c : form->findChildren<TCampoNumerico *>())
                if (c->toolTip().contains(padraoNaoDigitado))
                    comAviso.insert(QLatin1String(e.classe) + QLatin1Char('/') + c->objectName());
        }
        std::set<QString> esperados;
        for (const QString &nome : fontes)
            esperados.insert(QStringLiteral("TFormAbdome/") + nome);
        EXPECT_EQ(comAviso, esperados) << unidade;

        for (const FiguraDeDigitadas &f : figuras) {
            const QString padrao = naUnidade(f.padraoMm, true, cm);
            for (int deixada = 0; deixada < int(f.fontes.size()); ++deixada) {
                std::unique_ptr<TFormularioDeExame> form;
                for (const bool reiniciado : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("%1, %2 no valor padrão (%3%4)")
                                     .arg(QString::fromUtf8(f.nome), QLatin1String(f.fontes[size_t(deixada)]), QLatin1String(unidade),
                                          reiniciado ? QStringLiteral(", reiniciado") : QString())
                                     .toStdString());
                    if (reiniciado)
                        reiniciar(*form);
                    else
                        form = abrir(exame("TFormAbdome"));
                    TCampoNumerico *volume = campo(*form, f.figura);
                    for (const auto &[nome, valor] : f.antes)
                        ajustar(*form, nome, valor);
                    TCampoNumerico *fonte = campo(*form, f.fontes[size_t(deixada)]);
                    for (const char *nome : f.fontes)
                        if (campo(*form, nome) != fonte)
                            digitar(campo(*form, nome), naUnidade(f.outras, true, cm), true);
                    ASSERT_TRUE(fonte->intocado());
                    ASSERT_EQ(fonte->Text(), padrao);
                    EXPECT_EQ(volume->Text(), QString()) << "no figure from a default value";
                    const QString aviso = avisoDoValorPadrao(f.nome, deixada + 1, padrao + QLatin1Char(' ') + QLatin1String(unidade));
                    EXPECT_EQ(fonte->toolTip(), aviso);
                    for (const char *nome : f.fontes)
                        if (campo(*form, nome) != fonte)
                            EXPECT_FALSE(campo(*form, nome)->toolTip().contains(padraoNaoDigitado)) << nome << " was typed";

                    QStringList caixas;
                    EXPECT_EQ(gerar(*form, &caixas), QString());
                    EXPECT_EQ(caixas.value(caixas.size() - 1), aviso) << caixas.join(QLatin1Char('|')).toStdString();
                    EXPECT_TRUE(fonte->hasFocus()) << "the source to type takes the focus";

                    // Typed, to the very number it showed: the physician's, and the report goes on.
                    digitar(fonte, padrao, true);
                    EXPECT_FALSE(fonte->intocado());
                    EXPECT_FALSE(fonte->toolTip().contains(padraoNaoDigitado)) << fonte->toolTip().toStdString();
                    EXPECT_EQ(volume->Text(), QString::fromUtf8(f.comTodas));
                    const QString laudo = gerar(*form, &caixas);
                    EXPECT_TRUE(laudo.contains(QString::fromUtf8(f.trecho))) << laudo.toStdString() << caixas.join(QLatin1Char('|')).toStdString();

                    // The figure typed instead of the source.
                    reiniciar(*form);
                    for (const auto &[nome, valor] : f.antes)
                        ajustar(*form, nome, valor);
                    for (const char *nome : f.fontes)
                        if (campo(*form, nome) != fonte)
                            digitar(campo(*form, nome), naUnidade(f.outras, true, cm), true);
                    ASSERT_TRUE(fonte->toolTip().contains(padraoNaoDigitado));
                    digitar(volume, QString::fromUtf8(f.digitada), true);
                    EXPECT_FALSE(fonte->toolTip().contains(padraoNaoDigitado)) << fonte->toolTip().toStdString();
                    const QString doDigitado = gerar(*form, &caixas);
                    EXPECT_TRUE(doDigitado.contains(QString::fromUtf8(f.trechoDaDigitada)))
                        << doDigitado.toStdString() << caixas.join(QLatin1Char('|')).toStdString();
                }
            }
        }
    }
}
