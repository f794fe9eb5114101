// Numbers as physicians type them, key by key, into the real forms of every exam, in millimetres
// and in centimetres: "," and "." alike mark the decimals, more decimals than the field holds are
// rounded to it when the field is left (Tab) or when "Gerar Laudo" is clicked with the field still
// being typed in, and a number past the limits stays as typed and stops the report. The report
// reads the number the field shows: a rounded value gives the very report that value typed whole
// gives. No field ever becomes another number without a word.

#include "ExamesDigitados.h"
#include "FormatoLocal.h"
#include "Moldura/MedidasDosAchados.h"

#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// One row of the table: what is typed, what the field shows after Tab (the rounded number, or the
// text as typed when it is past the limits) and the number it stands for (none: past the limits).
struct Digitacao {
    QString nome;
    QString digitado;
    QString mostrado;
    std::optional<double> valor;
};

QStringList itensDe(const QComboBox *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r.append(l->itemText(i));
    return r;
}

QString comCasas(double valor, int casas, bool milhares = false)
{
    const QString decimais = casas > 0 ? QStringLiteral(".") + QString(casas, QLatin1Char('0')) : QString();
    return FormatFloat((milhares ? QStringLiteral("#,##0") : QStringLiteral("0")) + decimais, valor);
}

// The rows for a field of `casas` decimals and these limits: a number that fits, with "," and with
// "."; one decimal too many, with "," and with "."; a text with a thousands point; a number above
// the maximum.
std::vector<Digitacao> linhasDaTabela(int casas, double minimo, double maximo)
{
    // A whole part that leaves room below the maximum ("7" where it fits, as in "7,5").
    const int inteira = maximo >= 8.0 ? 7 : std::max(int(std::ceil(minimo)), int(std::floor(maximo / 2.0)));
    const QString digitos(casas, QLatin1Char('3'));
    const QString inteiraTexto = QString::number(inteira);
    std::vector<Digitacao> r;
    const double cabe = inteira + (casas > 0 ? QStringLiteral("0.%1").arg(digitos).toDouble() : 0.0);
    r.push_back({QStringLiteral("cabe, vírgula"), casas > 0 ? inteiraTexto + QLatin1Char(',') + digitos : inteiraTexto, comCasas(cabe, casas), cabe});
    if (casas > 0)
        r.push_back({QStringLiteral("cabe, ponto"), inteiraTexto + QLatin1Char('.') + digitos, comCasas(cabe, casas), cabe});
    // One more decimal, a 5: rounded up on the last decimal the field holds.
    const double arredondado = cabe + std::pow(10.0, -casas);
    for (const QChar marca : {QLatin1Char(','), QLatin1Char('.')})
        r.push_back({QStringLiteral("uma casa a mais, '%1'").arg(marca), inteiraTexto + marca + digitos + QLatin1Char('5'),
                     comCasas(arredondado, casas), arredondado});
    // "1.000": a thousand where a thousand fits, else one with three decimals.
    if (maximo >= 1000.0)
        r.push_back({QStringLiteral("milhar"), QStringLiteral("1.000"), comCasas(1000.0, casas, true), 1000.0});
    // "0.500" where a thousand fits: a half (never five hundred), rounded to the field.
    if (maximo >= 1000.0) {
        const double meio = casas > 0 ? 0.5 : 1.0;
        if (meio >= minimo)
            r.push_back({QStringLiteral("meio com ponto"), QStringLiteral("0.500"), comCasas(meio, casas), meio});
        else
            r.push_back({QStringLiteral("meio com ponto"), QStringLiteral("0.500"), QStringLiteral("0.500"), std::nullopt});
    } else if (minimo <= 1.0)
        r.push_back({QStringLiteral("milhar"), QStringLiteral("1.000"), comCasas(1.0, casas), 1.0});
    // Above the maximum: the whole number after it, as typed.
    const QString acima = QString::number(qint64(std::floor(maximo)) + 1);
    r.push_back({QStringLiteral("acima do máximo"), acima, acima, std::nullopt});
    return r;
}

class NumerosComoDigitados : public ExamesDigitados
{
protected:
    // Whether the report reads the field: another number given to it from code changes the report.
    bool laudoLe(TFormularioDeExame &form, TCampoNumerico *f)
    {
        const QString base = gerar(form);
        const QString antes = f->Text();
        const double minimo = std::max(0.0, f->limiteMinimo());
        const double outro = minimo + (f->limiteMaximo() - minimo) / 3.0;
        f->setText(comCasas(outro, f->decimals()));
        const QString laudo = gerar(form);
        f->setText(antes);
        return !base.isEmpty() && !laudo.isEmpty() && laudo != base;
    }
};

// Per exam, fields the report reads once the controls before them are set: one of each kind the
// exam has (a length, whole in millimetres and with one decimal in centimetres; a velocity or an
// angle; an index of two decimals; a volume or a weight that reaches a thousand).
struct CampoDoExame {
    const char *exame;
    std::vector<std::pair<const char *, const char *>> antes;
    const char *campo;
};

// clang-format off
const CampoDoExame kCamposDosExames[] = {
    {"TFormAbdome", {{"chbApendicite", "1"}}, "nudCalibreApendice"},
    {"TFormAbdome", {{"chbCitarDopplerNormalDaAorta", "1"}, {"chbCitarVPSDopplerAorta", "1"}}, "nudDopplerAortaVPS"},
    {"TFormAbdome",
     {{"cbUsAbdomeSubtipo", "Doppler de artérias renais (com aorta, sem bexiga)"}, {"chbCitarAaSegmentaresDir", "1"}, {"chbCitarSegmentarSupD", "1"}},
     "nudAcelSegmentarSupD"},
    {"TFormAbdome",
     {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Feminina"}, {"chbAbdomeIncluirDopplerOvariano", "1"}, {"chbCitarIRArtOvarianaD", "1"}},
     "nudArtOvarianaDirIR"},
    {"TFormAbdome", {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina"}}, "nudVolResiduo"},
    {"TFormTireoide", {}, "nudTirLoboDir3"},
    {"TFormTireoide", {{"chbTireoideDopplerDescreverFluxoParenquima", "1"}, {"rbTireoideDopplerHiperfluxo", "1"}, {"chbCitarVelSistArtTirInfE", "1"}},
     "nudVelSistArtTirInfE"},
    {"TFormTireoide", {{"chbTireoideLinfonodoIsoladoAtivar", "1"}, {"chbTirLinfonodoIsoladoVasc", "1"}, {"chbTirLinfonodoIsoladoIR", "1"}}, "edtTirLinfonodoIsoladoIR"},
    {"TFormMamas", {{"chbMamasCisto1", "1"}}, "nudMamasCisto1Medida"},
    {"TFormCarotidas", {}, "nudVelSistCarComumDir"},
    {"TFormDopplerVenosoMMII", {}, "nudCalibreSafMagnaD1b"},
    {"TFormDopplerVenosoMMII", {{"rbDopplerVenosoMMII", "1"}, {"cbPerf1EFace", "face medial"}}, "nudPerf1EDist"},
    {"TFormDopplerArterialMMII", {{"rbDopplerArterialMMII", "1"}, {"cbDopplerArtAneurismaE", "poplítea"}}, "nudAneurismaE1"},
    {"TFormDopplerMMSS", {{"rbDopplerMMSS", "1"}, {"chbCitarCalibreBasilicaTercoSupBracoE", "1"}}, "nudCalibreBasilicaTercoSupBracoE"},
    {"TFormDopplerMMSS", {{"chbFAVH", "1"}, {"chbFluxoFAV", "1"}}, "nudFluxoFAV"},
    {"TFormTesticulos", {}, "nudTestD1"},
    {"TFormTesticulos", {{"chbTestDNodulo", "1"}, {"chbTestDDopplerNodulo", "1"}, {"chbTestDDopplerNoduloRI", "1"}}, "nudTestDDopplerNoduloRI"},
    {"TFormObstetrico", {}, "nudObstDBP"},
    {"TFormObstetrico", {}, "nudObstBPM"},
    {"TFormObstetrico", {}, "nudObstPeso"},
    {"TFormObstetrico", {{"chbObstCitarILA", "1"}}, "nudObstILA"},
    {"TFormObstetrico", {{"chbCorrigirIGPorExameAnterior", "1"}, {"dtpDataExameAnteriorParaIGCorrigida", "30"}}, "nudIGCorrigidaDias"},
    {"TFormObstetrico", {{"chbIncluirDopplerObstetrico", "1"}}, "nudRIArtUterinaD"},
    {"TFormObstetrico",
     {{"cbUsObstetricoSubtipo", "US Obstétrico 1º trimestre"}, {"chbUSObst1TrimCitarTranslucencia", "1"}, {"chbUSObst1TrimCitarRiscoParaTrissomia", "1"}},
     "nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna"},
    {"TFormTransfontanela", {{"chbCistosPeriventriculares", "1"}, {"chbCistosPeriventricularesVDCorpo", "1"}}, "nudCistosPeriventricularesTamanhoMaximo"},
    {"TFormOmbros", {{"rbUSOmbroBilateral", "1"}, {"chbSupraEspinhalRoturaParcialE", "1"}}, "nudSupra1E"},
    {"TFormCotovelos", {{"rbUSCotoveloBilateral", "1"}, {"rbTendaoExtensoresTendinopatiaComRoturaParcialE", "1"}},
     "nudTendaoExtensoresTendinopatiaComRoturaParcial1E"},
    {"TFormPunhos", {{"rbUSPunhoBilateral", "1"}, {"chbNervoMedianoCitarEspessuraE", "1"}}, "nudNervoMedianoEspessuraE"},
    {"TFormPunhos", {{"rbUSPunhoBilateral", "1"}, {"chbPunhoCistoDorsalE", "1"}}, "nudPunhoCistoDorsal1E"},
    {"TFormMaos", {{"rbUSMaoBilateral", "1"}, {"chbRoturaFlexorIE", "1"}}, "nudRoturaFlexorIE"},
    {"TFormQuadril", {{"cbUsQuadrilSubtipo", "Quadril Infantil"}}, "nudAnguloBetaQuadrilD"},
    {"TFormJoelho", {{"rbUSJoelhoBilateral", "1"}, {"rbJoelhoQuadricepsLesaoParcialE", "1"}}, "nudJoelhoQuadricepsLesaoParcial1E"},
    {"TFormTornozelo", {{"rbUSTornozeloBilateral", "1"}, {"rbTornozeloTibialAnteriorLesaoParcialE", "1"}}, "nudTornozeloTibialAnteriorLesaoParcialE1"},
    {"TFormPenis", {{"rbPenisAlbugineaPlacaCalcificada", "1"}}, "nudPenisAlbugineaPlacaCalcificada1"},
    {"TFormPenis", {{"chbPenisIncluirDoppler", "1"}}, "nudPenisDopplerDose"},
    {"TFormPenis", {{"chbPenisIncluirDoppler", "1"}, {"chbExibirTabelaDeVelocidades", "1"}}, "cbbPenisDopplerAceleracaoD"},
    {"TFormPenis", {{"chbPenisIncluirDoppler", "1"}, {"chbExibirTabelaDeVelocidades", "1"}, {"chbCitarIR", "1"}}, "nudPenisDopplerRID"},
    {"TFormRegInguinais", {{"rbBilateral", "1"}, {"rbHerniaInguinalNaoEspecificadaE", "1"}}, "nudSacoHerniarioE1"},
    {"TFormPartesMoles", {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"chbCistoSebaceo", "1"}}, "nudCistoSebaceo1"},
};
// clang-format on

} // namespace

TEST_F(NumerosComoDigitados, CadaTipoDeCampoDeCadaExameEmMmEEmCm)
{
    std::set<std::string> exames;
    std::map<std::string, std::set<std::pair<int, bool>>> tiposPorExame;
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        for (const CampoDoExame &c : kCamposDosExames) {
            std::unique_ptr<TFormularioDeExame> form = abrir(exame(c.exame));
            for (const auto &[nome, valor] : c.antes)
                ajustar(*form, nome, valor);
            TCampoNumerico *f = campo(*form, c.campo);
            ASSERT_NE(f, nullptr);
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 (%4 casas, %5 a %6)")
                             .arg(QLatin1String(c.exame), QLatin1String(unidade), f->objectName())
                             .arg(f->decimals())
                             .arg(f->limiteMinimo())
                             .arg(f->limiteMaximo())
                             .toStdString());
            EXPECT_TRUE(f->isEnabled() && f->isVisibleTo(form.get()));
            EXPECT_TRUE(laudoLe(*form, f)) << "the report reads the field";
            exames.insert(c.exame);
            tiposPorExame[std::string(c.exame) + " " + unidade].insert({f->decimals(), f->limiteMaximo() >= 1000.0});

            const QString original = f->Text();
            for (const Digitacao &d : linhasDaTabela(f->decimals(), f->limiteMinimo(), f->limiteMaximo())) {
                SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(d.nome, d.digitado).toStdString());
                // The report of the number typed whole, for comparison.
                if (d.valor)
                    f->setText(d.mostrado);
                const QString esperado = d.valor ? gerar(*form) : QString();
                EXPECT_EQ(esperado.isEmpty(), !d.valor.has_value());
                f->setText(original);

                // Typed key by key and left with Tab: the rounded number, or the text as typed
                // past the limits, marked, and a report that stops on it.
                digitar(f, d.digitado, true);
                EXPECT_EQ(f->Text(), d.mostrado);
                QStringList caixas;
                const QString laudo = gerar(*form, &caixas);
                if (d.valor) {
                    EXPECT_NEAR(f->value(), *d.valor, 1e-9);
                    EXPECT_FALSE(f->toolTip().contains(QStringLiteral("fora dos limites")));
                    EXPECT_EQ(laudo, esperado);
                } else {
                    EXPECT_TRUE(f->toolTip().contains(QStringLiteral("fora dos limites"))) << f->toolTip().toStdString();
                    EXPECT_EQ(laudo, QString());
                    EXPECT_TRUE(caixas.join(QLatin1Char('|')).contains(QStringLiteral("Há uma medida vazia ou inválida")))
                        << caixas.join(QLatin1Char('|')).toStdString();
                    EXPECT_EQ(f->Text(), d.mostrado) << "the text typed is still there";
                }

                // Typed, and "Gerar Laudo" clicked with the focus still in the field.
                f->setText(original);
                digitar(f, d.digitado, false);
                EXPECT_EQ(gerar(*form), esperado);
                EXPECT_EQ(f->Text(), d.mostrado);
                f->setText(original);
            }
        }
    }
    EXPECT_EQ(exames.size(), Tabela_de_Exames().size()) << "every exam has a row";
    // Every kind of field an exam has, in each unit, is in the table.
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        for (const ExameDaAba &e : Tabela_de_Exames()) {
            std::unique_ptr<TFormularioDeExame> form = abrir(e);
            for (TCampoNumerico *f : form->findChildren<TCampoNumerico *>())
                EXPECT_TRUE(tiposPorExame[std::string(e.classe) + " " + unidade].contains({f->decimals(), f->limiteMaximo() >= 1000.0}))
                    << e.classe << " " << unidade << ": no row for a field like " << f->objectName().toStdString() << " (" << f->decimals()
                    << " casas, até " << f->limiteMaximo() << ")";
        }
    }
}

// The rows physicians met, typed as they typed them, with the report line each gives now.
TEST_F(NumerosComoDigitados, AsLinhasDosMedicos)
{
    const auto contem = [](const QString &laudo, const QString &linha) {
        EXPECT_TRUE(laudo.contains(linha)) << linha.toStdString() << "\n" << laudo.toStdString();
    };
    const QString dbp = QStringLiteral("Diâmetro biparietal (DBP):\\cell %1\\cell");
    {
        SCOPED_TRACE("obstétrico em milímetros");
        std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormObstetrico"));
        TCampoNumerico *dbpCampo = campo(*form, "nudObstDBP");
        TCampoNumerico *femur = campo(*form, "nudObstFemur");
        for (const char *digitado : {"7,5", "7.5"}) {
            digitar(dbpCampo, QString::fromUtf8(digitado), true);
            EXPECT_EQ(dbpCampo->Text(), QStringLiteral("8")) << digitado;
            contem(gerar(*form), dbp.arg(QStringLiteral("8 mm")));
        }
        digitar(dbpCampo, QStringLiteral("7.5"), true);
        digitar(femur, QStringLiteral("5.5"), true);
        EXPECT_EQ(femur->Text(), QStringLiteral("6"));
        QStringList caixas;
        const QString laudo = gerar(*form, &caixas);
        contem(laudo, dbp.arg(QStringLiteral("8 mm")));
        contem(laudo, QStringLiteral("Comprimento femoral:\\cell 6 mm\\cell"));
        EXPECT_FALSE(caixas.join(QLatin1Char('|')).contains(QStringLiteral("valor zero")));
        // "Gerar Laudo" before leaving the field: the typed text is read, rounded, and shown so.
        digitar(dbpCampo, QStringLiteral("9.5"), false);
        contem(gerar(*form), dbp.arg(QStringLiteral("10 mm")));
        EXPECT_EQ(dbpCampo->Text(), QStringLiteral("10"));
    }
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    {
        SCOPED_TRACE("obstétrico em centímetros, DBP até 13 cm");
        std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormObstetrico"));
        TCampoNumerico *dbpCampo = campo(*form, "nudObstDBP");
        // "75" is typed key by key: the weight follows "7" and, once 75 is past the limits, shows
        // no number rather than the one of "7".
        digitar(dbpCampo, QStringLiteral("7"), true);
        EXPECT_NE(campo(*form, "nudObstPeso")->Text(), QStringLiteral("N/A"));
        digitar(dbpCampo, QStringLiteral("75"), true);
        EXPECT_EQ(dbpCampo->Text(), QStringLiteral("75"));
        EXPECT_TRUE(dbpCampo->toolTip().contains(QStringLiteral("de 0,0 a 13,0"))) << dbpCampo->toolTip().toStdString();
        EXPECT_EQ(campo(*form, "nudObstPeso")->Text(), QStringLiteral("N/A")) << "no weight from a diameter past the limits";
        QStringList caixas;
        EXPECT_EQ(gerar(*form, &caixas), QString());
        EXPECT_EQ(caixas,
                  QStringList{QStringLiteral("Há uma medida vazia ou inválida na seção \"Biometria fetal\". Corrija-a e gere o laudo novamente.")});
        EXPECT_EQ(dbpCampo->Text(), QStringLiteral("75"));
        digitar(dbpCampo, QStringLiteral("7.45"), true);
        EXPECT_EQ(dbpCampo->Text(), QStringLiteral("7,5"));
        contem(gerar(*form), dbp.arg(QStringLiteral("75 mm")));
    }
    {
        SCOPED_TRACE("tireoide em centímetros");
        std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormTireoide"));
        const std::pair<const char *, const char *> lobo[] = {{"nudTirLoboDir3", "2.35"}, {"nudTirLoboDir2", "0.75"}, {"nudTirLoboDir1", "1.00"}};
        for (const auto &[nome, digitado] : lobo)
            digitar(campo(*form, nome), QString::fromUtf8(digitado), true);
        EXPECT_EQ(campo(*form, "nudTirLoboDir3")->Text(), QStringLiteral("2,4"));
        EXPECT_EQ(campo(*form, "nudTirLoboDir2")->Text(), QStringLiteral("0,8"));
        EXPECT_EQ(campo(*form, "nudTirLoboDir1")->Text(), QStringLiteral("1,0"));
        contem(gerar(*form), QStringLiteral("O lobo direito mede 2,4 x 0,8 x 1,0 cm."));
    }
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("mm")}});
    {
        SCOPED_TRACE("nódulo hepático em milímetros");
        std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormAbdome"));
        ajustar(*form, "chbFigadoNoduloSolido", "1");
        ajustar(*form, "cbFigadoNoduloSolido1", "hipoecogênico");
        digitar(campo(*form, "nudFigadoNoduloSolido1"), QStringLiteral("7,5"), true);
        digitar(campo(*form, "nudFigadoNoduloSolido2"), QStringLiteral("12.5"), true);
        EXPECT_EQ(campo(*form, "nudFigadoNoduloSolido1")->Text(), QStringLiteral("8"));
        EXPECT_EQ(campo(*form, "nudFigadoNoduloSolido2")->Text(), QStringLiteral("13"));
        contem(gerar(*form), QStringLiteral("Nódulo hipoecogênico de contornos regulares, medindo 0,8 x 1,3 cm, situado no segmento I."));
    }
}

namespace {

// The widest numbers of three digits (or of the digits its row gives) a field holds within its
// limits, above and below zero: "500" or "999" in a whole field, "99,9" with one decimal, "4,00"
// and "-4,00" with two.
std::pair<QString, QString> maioresMedidas(const TCampoNumerico *f)
{
    const int casas = f->decimals();
    const double teto = std::pow(10.0, std::max(1, f->algarismos() - casas)) - std::pow(10.0, -casas);
    return {comCasas(std::min(f->limiteMaximo(), teto), casas), comCasas(std::max(f->limiteMinimo(), -teto), casas)};
}

} // namespace

// A measure of three digits shows whole in every field of every exam (subtypes and sides shown),
// in both units, and so does a number past the limits typed with as many digits ("900" in the
// bladder's diameter is not read as "000"); the fields so widened push no control past the right
// edge of its box.
TEST_F(NumerosComoDigitados, TresAlgarismosSeLeemInteiros)
{
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        for (const ExameDaAba &e : Tabela_de_Exames()) {
            std::unique_ptr<TFormularioDeExame> form = abrir(e);
            QStringList subtipos = {QString()};
            QComboBox *listaDeSubtipos = nullptr;
            for (QComboBox *l : form->findChildren<QComboBox *>())
                if (l->objectName().contains(QLatin1String("Subtipo")) && !l->isEditable()) {
                    listaDeSubtipos = l;
                    subtipos = itensDe(l);
                }
            std::set<QString> vistos;
            for (const QString &subtipo : subtipos) {
                if (listaDeSubtipos)
                    ajustar(*form, listaDeSubtipos->objectName().toUtf8().constData(), subtipo.toUtf8().constData());
                for (QRadioButton *r : form->findChildren<QRadioButton *>())
                    if (r->objectName().startsWith(QLatin1String("rb")) && r->objectName().endsWith(QLatin1String("Bilateral")))
                        r->setChecked(true);
                abrirSecoes(*form);
                QCoreApplication::processEvents();
                for (QWidget *w : form->findChildren<QWidget *>()) {
                    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(form.get()))
                        continue;
                    EXPECT_LE(w->geometry().right(), w->parentWidget()->rect().right() + 1)
                        << e.classe << " " << unidade << " " << w->objectName().toStdString() << " em "
                        << w->parentWidget()->objectName().toStdString();
                }
                for (TCampoNumerico *f : form->findChildren<TCampoNumerico *>()) {
                    if (!f->isVisibleTo(form.get()) || vistos.contains(f->objectName()))
                        continue;
                    vistos.insert(f->objectName());
                    const QString antes = f->Text();
                    const auto [acima, abaixo] = maioresMedidas(f);
                    for (const QString &t : {acima, abaixo}) {
                        f->setText(t);
                        EXPECT_TRUE(mostraTodoOTexto(f)) << e.classe << " " << unidade << " " << f->objectName().toStdString() << " \""
                                                         << f->Text().toStdString() << "\" em " << f->width() << " pixels";
                    }
                    f->setText(antes);
                }
            }
        }
    }
    std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormAbdome"));
    ajustar(*form, "cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina");
    ajustar(*form, "chbNaoIncluirVolumePreMiccional", "0");
    TCampoNumerico *diametro = campo(*form, "nudVolPreMiccionalMedida1");
    digitar(diametro, QStringLiteral("900"), false);
    EXPECT_TRUE(diametro->foraDosLimites());
    EXPECT_TRUE(mostraTodoOTexto(diametro)) << diametro->width();
    QTest::keyClick(diametro, Qt::Key_Tab);
    EXPECT_TRUE(mostraTodoOTexto(diametro)) << diametro->width();
}

// A measure pasted into a real form, each way a paste comes (Ctrl+V, Shift+Insert, and the
// context menu's "Colar", which is QLineEdit::paste()): a number followed by the field's unit gives
// what the number typed gives; anything else that makes no number leaves the field as it was,
// framed in red with the refused text in its tooltip, and the report is that of what it held.
TEST_F(NumerosComoDigitados, ColadoComAUnidadeOuRecusadoAVista)
{
    struct Colagem {
        const char *unidade; // the forms'
        const char *campo;
        const char *colado;
        const char *comoDigitado; // null: refused
        const char *recusadoEm; // refused: the unit its tooltip names
    };
    // clang-format off
    const Colagem casos[] = {
        {"mm", "nudCalibreApendice", "7,5 mm", "7,5", nullptr},
        {"mm", "nudCalibreApendice", "7,5 cm", nullptr, "mm"},
        {"mm", "nudCalibreApendice", "abc", nullptr, "mm"},
        {"cm", "nudCalibreApendice", "0,75 cm", "0,75", nullptr},
        {"cm", "nudCalibreApendice", "7,5 mm", nullptr, "cm"},
        {"mm", "nudVolResiduo", "1.000 mL", "1.000", nullptr},
        {"mm", "nudVolResiduo", "382 cm³", "382", nullptr},
        {"mm", "nudDopplerAortaVPS", "85 cm/s", "85", nullptr},
        {"mm", "nudDopplerAortaVPS", "85 m/s", nullptr, "cm/s"},
        {"mm", "nudObstPeso", "1.411,5 g", "1.411,5", nullptr},
    };
    // clang-format on
    // The refusal is seen: the field's frame is red.
    const auto emolduradoDeVermelho = [](TCampoNumerico *f) {
        const QImage imagem = f->grab().toImage();
        return imagem.pixelColor(1, imagem.height() / 2) == QColor(0xE0, 0, 0);
    };
    for (const Colagem &c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + " " + c.campo + " \"" + c.colado + "\"");
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(c.unidade)}});
        const auto *doExame = std::find_if(std::begin(kCamposDosExames), std::end(kCamposDosExames),
                                           [&](const CampoDoExame &e) { return QLatin1String(e.campo) == QLatin1String(c.campo); });
        ASSERT_NE(doExame, std::end(kCamposDosExames));
        std::unique_ptr<TFormularioDeExame> form = abrir(exame(doExame->exame));
        for (const auto &[nome, valor] : doExame->antes)
            ajustar(*form, nome, valor);
        TCampoNumerico *f = campo(*form, c.campo);
        ASSERT_NE(f, nullptr);
        const QString original = f->Text();
        const QString laudoOriginal = gerar(*form);
        ASSERT_FALSE(laudoOriginal.isEmpty());
        QString esperadoNoCampo = original, esperado = laudoOriginal;
        if (c.comoDigitado) {
            digitar(f, QString::fromUtf8(c.comoDigitado), true);
            esperadoNoCampo = f->Text();
            esperado = gerar(*form);
            f->setText(original);
        }
        const QString colado = QString::fromUtf8(c.colado);
        for (const FormaDeColar forma : kFormasDeColar) {
            SCOPED_TRACE(nomeDaForma(forma));
            f->setText(original);
            QApplication::clipboard()->setText(colado);
            colar(f, forma);
            QTest::keyClick(f, Qt::Key_Tab);
            EXPECT_EQ(f->Text(), esperadoNoCampo);
            if (c.comoDigitado) {
                EXPECT_FALSE(emolduradoDeVermelho(f));
            } else {
                EXPECT_TRUE(emolduradoDeVermelho(f));
                EXPECT_TRUE(f->toolTip().contains(QLatin1Char('"') + colado + QLatin1Char('"'))) << f->toolTip().toStdString();
                EXPECT_TRUE(f->toolTip().contains(QStringLiteral("em ") + QString::fromUtf8(c.recusadoEm))) << f->toolTip().toStdString();
            }
            EXPECT_EQ(gerar(*form), esperado);
        }
        // The next edit ends the refusal's mark.
        if (!c.comoDigitado) {
            digitar(f, QStringLiteral("1"), true);
            EXPECT_FALSE(emolduradoDeVermelho(f));
            EXPECT_FALSE(f->toolTip().contains(colado)) << f->toolTip().toStdString();
        }
    }
}

// A length's limits are one range of lengths, shown in the form's unit: every length field of
// every exam holds in centimetres the tenth of what it holds in millimetres (0 to 100 mm is 0,0 to
// 10,0 cm), but for the sizes of things that grow, 0 to 100 in the unit shown (the table of the
// findings' measures, MedidasDosAchados.h). The thyroid lobe typed "90" in centimetres (9,0 meant) is past its limit as "900" is in
// millimetres: framed in red, and "Gerar Laudo" stops naming the section with the field in focus.
TEST_F(NumerosComoDigitados, UmComprimentoTemOsMesmosLimitesNasDuasUnidades)
{
    std::map<std::string, double> maximoEmMm;
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const double mmPorUnidade = QLatin1String(unidade) == QLatin1String("cm") ? 10.0 : 1.0;
        for (const ExameDaAba &e : Tabela_de_Exames()) {
            std::unique_ptr<TFormularioDeExame> form = abrir(e);
            for (TCampoNumerico *f : form->findChildren<TCampoNumerico *>()) {
                if (f->unidade() != QLatin1String(unidade))
                    continue;
                const std::string nome = std::string(e.classe) + " " + f->objectName().toStdString();
                if (MedidasDosAchados::tem(f->objectName(), MedidasDosAchados::Faixa::AteCemNaUnidade))
                    continue;
                // A length's unit is the form's: a field named "mm" in both (a label of its own) is
                // no length.
                const double emMm = f->limiteMaximo() * mmPorUnidade;
                if (mmPorUnidade == 1.0)
                    maximoEmMm[nome] = emMm;
                else if (maximoEmMm.contains(nome)) {
                    EXPECT_NEAR(emMm, maximoEmMm[nome], 1e-9) << nome << ": até " << f->limiteMaximo() << " cm";
                }
            }
        }
    }
    EXPECT_GT(maximoEmMm.size(), 400u);

    const auto lobo = [this](const char *unidade, const char *digitado) {
        SCOPED_TRACE(std::string(unidade) + " \"" + digitado + "\"");
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormTireoide"));
        TCampoNumerico *f = campo(*form, "nudTirLoboDir3");
        digitar(f, QLatin1String(digitado), true);
        EXPECT_TRUE(f->foraDosLimites());
        EXPECT_TRUE(f->toolTip().contains(QStringLiteral("fora dos limites"))) << f->toolTip().toStdString();
        QStringList caixas;
        EXPECT_EQ(gerar(*form, &caixas), QString());
        EXPECT_EQ(caixas, QStringList{QStringLiteral("Há uma medida vazia ou inválida na seção \"Tireoide\". Corrija-a e gere o laudo novamente.")});
        EXPECT_TRUE(f->hasFocus());
        EXPECT_EQ(f->Text(), QLatin1String(digitado));
    };
    lobo("cm", "90");
    lobo("mm", "900");
}

// A zero typed into a length: where it cannot measure what the form describes as present (a
// lobe's, a testicle's diameter, a protrusion) it is past the field's limits, framed in red, and
// "Gerar Laudo" stops naming the section with the field in focus, as for an empty field; where a
// zero is itself the finding (no residue, an IUD with no free mucosa) the report goes on with it.
// Every length field of every exam but the obstetric one (whose report names zero measures in
// words of its own) is one or the other, by the table of the findings' measures, read as the
// frame reads it (MedidasDosAchados.h).
TEST_F(NumerosComoDigitados, ZeroSoOndeNadaOuEncostadoEhAMedida)
{
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        int comprimentos = 0;
        for (const ExameDaAba &e : Tabela_de_Exames()) {
            if (QLatin1String(e.classe) == QLatin1String("TFormObstetrico"))
                continue;
            std::unique_ptr<TFormularioDeExame> form = abrir(e);
            for (TCampoNumerico *f : form->findChildren<TCampoNumerico *>()) {
                if (!f->ehComprimento())
                    continue;
                EXPECT_EQ(f->unidade(), QLatin1String(unidade));
                ++comprimentos;
                EXPECT_EQ(f->ler(QStringLiteral("0")).medida().has_value(),
                          MedidasDosAchados::tem(f->objectName(), MedidasDosAchados::Faixa::ComZero))
                    << unidade << " " << e.classe << " " << f->objectName().toStdString() << " (de " << f->limiteMinimo() << ")";
            }
        }
        EXPECT_GT(comprimentos, 400) << unidade;
    }

    struct Caso {
        const char *exame;
        std::vector<std::pair<const char *, const char *>> antes;
        const char *campo;
        const char *secao; // the section the stop names; none: the report goes on
        const char *trecho; // what the report then says
        std::vector<const char *> zerosAntes = {}; // the lengths typed zero before it
    };
    // clang-format off
    const Caso casos[] = {
        {"TFormTireoide", {}, "nudTirIstmo2", "Tireoide", nullptr},
        {"TFormTesticulos", {}, "nudTestD3", "Testículo", nullptr},
        {"TFormAbdome", {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbCitarProtrusaoProstaticaIntravesical", "1"}, {"chbCitarGrauPPI", "1"}},
         "nudProtrusaoProstaticaIV", "Próstata", nullptr},
        {"TFormAbdome", {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Feminina"}, {"chbUteroDIU", "1"}}, "nudUteroDiu1", nullptr,
         "sem mucosa livre."},
        {"TFormAbdome", {{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina"}}, "nudResiduoMedida2", nullptr,
         "Resíduo vesical pós-miccional ausente.", {"nudResiduoMedida1", "nudResiduoMedida3"}},
    };
    // clang-format on
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const QString zero = QLatin1String(unidade) == QLatin1String("cm") ? QStringLiteral("0,0") : QStringLiteral("0");
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.exame) + " " + c.campo + " " + unidade);
            std::unique_ptr<TFormularioDeExame> form = abrir(exame(c.exame));
            for (const auto &[nome, valor] : c.antes)
                ajustar(*form, nome, valor);
            for (const char *nome : c.zerosAntes)
                digitar(campo(*form, nome), zero, true);
            TCampoNumerico *f = campo(*form, c.campo);
            digitar(f, zero, true);
            EXPECT_EQ(f->Text(), zero);
            QStringList caixas;
            const QString laudo = gerar(*form, &caixas);
            if (c.secao) {
                EXPECT_TRUE(f->foraDosLimites());
                EXPECT_EQ(laudo, QString());
                EXPECT_EQ(caixas.value(caixas.size() - 1),
                          QStringLiteral("Há uma medida vazia ou inválida na seção \"%1\". Corrija-a e gere o laudo novamente.")
                              .arg(QString::fromUtf8(c.secao)))
                    << caixas.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(f->hasFocus());
            } else {
                EXPECT_FALSE(f->foraDosLimites());
                EXPECT_TRUE(laudo.contains(QString::fromUtf8(c.trecho))) << laudo.toStdString() << caixas.join(QLatin1Char('|')).toStdString();
            }
        }
    }
}
