// The lengths whose range is not every length's (Moldura/MedidasDosAchados.h), typed as
// physicians type them into the real forms, in millimetres and in centimetres. The size of
// something that grows holds 0 to 100 in the unit shown: a 12,0 cm collection, nodule, cyst or
// hernia sac is reported in centimetres, and 100 mm bounds it in millimetres; an organ's size keeps
// one range of lengths ("90" typed in centimetres for a thyroid lobe stays marked). Zero is
// reported where it is the finding (a rupture at its insertion, stumps that touch) and refused
// anywhere else.

#include "ExamesDigitados.h"
#include "Moldura/MedidasDosAchados.h"

#include <QRegularExpression>

#include <map>
#include <set>

namespace {

using MedidasDosAchados::Faixa;

class MedidasDosAchadosTeste : public ExamesDigitados
{
};

using Ajustes = std::vector<std::pair<const char *, const char *>>;

} // namespace

// Every row of the table names length fields of one exam's form only, and every length field of every
// form is built as the table says: zero a measure only where it is the finding (and in the
// obstetric form, which names zero measures in words of its own), the limits in the unit shown only
// for the sizes of things that grow (the same numbers in both units), the lengths' range (a tenth
// in centimetres of what it is in millimetres) for every other.
TEST_F(MedidasDosAchadosTeste, OsCamposSaoComoATabelaDiz)
{
    std::vector<QRegularExpression> linhas;
    for (const MedidasDosAchados::Linha &l : MedidasDosAchados::tabela())
        linhas.emplace_back(QRegularExpression::anchoredPattern(QString::fromLatin1(l.nomes)));
    std::map<std::string, double> maximoEmMm;
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const double mmPorUnidade = QLatin1String(unidade) == QLatin1String("cm") ? 10.0 : 1.0;
        std::vector<int> nomeados(linhas.size(), 0);
        std::vector<std::set<std::string>> formularios(linhas.size());
        for (const ExameDaAba &e : Tabela_de_Exames()) {
            const QString exame = QLatin1String(e.classe);
            std::unique_ptr<TFormularioDeExame> form = abrir(e);
            for (TCampoNumerico *f : form->findChildren<TCampoNumerico *>()) {
                const std::string nome = std::string(e.classe) + " " + f->objectName().toStdString() + " (" + unidade + ")";
                for (size_t i = 0; i < linhas.size(); ++i)
                    if (linhas[i].match(f->objectName()).hasMatch()) {
                        ++nomeados[i];
                        formularios[i].insert(e.classe);
                        EXPECT_TRUE(f->ehComprimento()) << nome;
                    }
                if (!f->ehComprimento())
                    continue;
                const bool comZero = MedidasDosAchados::tem(f->objectName(), Faixa::ComZero);
                const bool naUnidade = MedidasDosAchados::tem(f->objectName(), Faixa::AteCemNaUnidade);
                EXPECT_EQ(f->zeroEhAchado(), comZero) << nome;
                EXPECT_EQ(f->limitesNaUnidade(), naUnidade) << nome;
                EXPECT_EQ(f->ler(QStringLiteral("0")).medida().has_value(), comZero || exame == QLatin1String("TFormObstetrico")) << nome;
                if (naUnidade) {
                    EXPECT_EQ(f->limiteMaximo(), 100.0) << nome;
                    EXPECT_TRUE(f->ler(QStringLiteral("100")).medida().has_value()) << nome;
                    EXPECT_FALSE(f->ler(QStringLiteral("101")).medida().has_value()) << nome;
                } else if (mmPorUnidade == 1.0) {
                    maximoEmMm[nome.substr(0, nome.size() - 5)] = f->limiteMaximo();
                } else {
                    EXPECT_NEAR(f->limiteMaximo() * 10.0, maximoEmMm[nome.substr(0, nome.size() - 5)], 1e-9) << nome;
                }
            }
        }
        for (size_t i = 0; i < linhas.size(); ++i) {
            EXPECT_GT(nomeados[i], 0) << MedidasDosAchados::tabela()[i].nomes;
            EXPECT_EQ(formularios[i].size(), 1u) << MedidasDosAchados::tabela()[i].nomes;
        }
    }
}

// The findings of a size past 10 cm, typed in centimetres key by key, reach the report; the same
// number typed for an organ is still marked and stops it, and in millimetres 100 bounds them all.
TEST_F(MedidasDosAchadosTeste, AchadosDeMaisDeDezCentimetrosSaoLaudados)
{
    struct Caso {
        const char *exame;
        Ajustes antes;
        std::vector<std::pair<const char *, const char *>> medidas; // typed in centimetres
        const char *trecho; // what the report says of them
    };
    // clang-format off
    const Caso casos[] = {
        {"TFormPartesMoles", {{"cbCitarAreaExaminadaLocal", "do tórax"}, {"chbColecao", "1"}},
         {{"nudColecao1", "12,0"}, {"nudColecao2", "8,0"}, {"nudColecao3", "5,0"}}, "medindo 12,0 x 8,0 x 5,0 cm (volume estimado em 251,3 cm³)"},
        {"TFormMamas", {{"chbMamasDescreverNodulo1", "1"}},
         {{"nudMamasNod1a", "12,0"}, {"nudMamasNod1b", "9,5"}, {"nudMamasNod1c", "7.0"}}, "medindo 12,0 x 9,5 x 7,0 cm"},
        {"TFormJoelho", {{"rbUSJoelhoDireito", "1"}, {"chbJoelhoBakerD", "1"}},
         {{"nudJoelhoBaker1D", "12,0"}, {"nudJoelhoBaker2D", "4,0"}, {"nudJoelhoBaker3D", "3,0"}}, "12,0 x 4,0 x 3,0 cm"},
        {"TFormRegInguinais", {{"rbHerniaInguinalIndiretaD", "1"}},
         {{"nudSacoHerniarioD1", "11,0"}, {"nudSacoHerniarioD2", "6,0"}}, "11,0 x 6,0 cm"},
        {"TFormTireoide", {{"chbTireoideNodulo1Ativar", "1"}},
         {{"nudTirNod1a", "12,0"}, {"nudTirNod1b", "9,0"}, {"nudTirNod1c", "8,0"}}, "12,0 x 9,0 x 8,0 cm"},
    };
    // clang-format on
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.exame);
        std::unique_ptr<TFormularioDeExame> form = abrir(exame(c.exame));
        for (const auto &[nome, valor] : c.antes)
            ajustar(*form, nome, valor);
        for (const auto &[nome, valor] : c.medidas) {
            TCampoNumerico *f = campo(*form, nome);
            digitar(f, QString::fromUtf8(valor), true);
            EXPECT_FALSE(f->foraDosLimites()) << nome;
        }
        QStringList caixas;
        const QString laudo = gerar(*form, &caixas);
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(c.trecho))) << laudo.toStdString() << caixas.join(QLatin1Char('|')).toStdString();
    }

    // The same sizes in millimetres: 120 is past 100 mm, marked, and the report stops on it.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("mm")}});
    std::unique_ptr<TFormularioDeExame> form = abrir(exame("TFormPartesMoles"));
    ajustar(*form, "cbCitarAreaExaminadaLocal", "do tórax");
    ajustar(*form, "chbColecao", "1");
    TCampoNumerico *colecao = campo(*form, "nudColecao1");
    digitar(colecao, QStringLiteral("120"), true);
    EXPECT_TRUE(colecao->foraDosLimites());
    QStringList caixas;
    EXPECT_EQ(gerar(*form, &caixas), QString());
    EXPECT_EQ(caixas.value(caixas.size() - 1),
              QStringLiteral("Há uma medida vazia ou inválida na seção \"Coleção\". Corrija-a e gere o laudo novamente."));
    EXPECT_TRUE(colecao->hasFocus());
    digitar(colecao, QStringLiteral("100"), true);
    EXPECT_TRUE(gerar(*form).contains(QStringLiteral("medindo 10,0 x ")));
}

// Zero where it is the finding, typed as "0" (millimetres) or "0,0" (centimetres): a complete
// rupture at its insertion, stumps that touch. The report goes on and says it.
TEST_F(MedidasDosAchadosTeste, ZeroOndeEleEhOAchadoEhLaudado)
{
    struct Caso {
        const char *exame;
        Ajustes antes;
        std::vector<const char *> zeros;
        const char *trecho;
    };
    // clang-format off
    const Caso casos[] = {
        {"TFormTornozelo", {{"rbUSTornozeloDireito", "1"}, {"rbTornozeloCalcaneoLesaoCompletaD", "1"}},
         {"nudTornozeloCalcaneoLesaoCompletaD1", "nudTornozeloCalcaneoLesaoCompletaD2"},
         "rotura completa a 0,0 cm da inserção, com intervalo de 0,0 cm entre os cotos tendíneos."},
        {"TFormMaos", {{"rbUSMaoDireita", "1"}, {"chbRoturaFlexorIID", "1"}}, {"nudRoturaFlexorIID"}, "0,0 cm"},
        {"TFormOmbros", {{"rbUSOmbroDireito", "1"}, {"chbSupraEspinhalRoturaCompletaD", "1"}}, {"nudSupra5D"}, "0,0 cm"},
        {"TFormCotovelos", {{"rbUSCotoveloDireito", "1"}, {"rbTendaoBicepsTendinopatiaComRoturaCompletaD", "1"}},
         {"nudTendaoBicepsTendinopatiaComRoturaCompletaD"}, "0,0 cm"},
    };
    // clang-format on
    for (const char *unidade : {"mm", "cm"}) {
        definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QLatin1String(unidade)}});
        const QString zero = QLatin1String(unidade) == QLatin1String("cm") ? QStringLiteral("0,0") : QStringLiteral("0");
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.exame) + " " + unidade);
            std::unique_ptr<TFormularioDeExame> form = abrir(exame(c.exame));
            for (const auto &[nome, valor] : c.antes)
                ajustar(*form, nome, valor);
            for (const char *nome : c.zeros) {
                TCampoNumerico *f = campo(*form, nome);
                digitar(f, zero, true);
                EXPECT_FALSE(f->foraDosLimites()) << nome;
            }
            QStringList caixas;
            const QString laudo = gerar(*form, &caixas);
            EXPECT_TRUE(laudo.contains(QString::fromUtf8(c.trecho))) << laudo.toStdString() << caixas.join(QLatin1Char('|')).toStdString();
        }
    }
}
