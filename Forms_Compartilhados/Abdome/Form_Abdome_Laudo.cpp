// The report generator of the abdomen and pelvis exam: title by subtype, introduction, the organ
// blocks in report order, the vaginal-canal sentence, the normal sentence and the exam's pass.

#include "Form_Abdome.h"

#include "Chaves_de_Frases.h"
#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "ConfigAbdome_Secao.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>

namespace Chave = Frases_Abdome_Pelve;

// Splits the default paragraph order at each '*' and hands the resulting names to
// gerarTextoDoLaudo. The list is a function static, so the split happens once, at the first call,
// and the returned reference stays valid for the rest of the run. A later change to the default
// text would therefore not be picked up.
const QStringList &TFormAbdome::Paragrafos_do_Laudo()
{
    static const QStringList nomes = Ordem_Padrao_dos_Paragrafos_USAbdome().split(QLatin1Char('*'));
    return nomes;
}

// Builds one table row, with the artery in the first column and its cited indices together in the
// second. When neither index is cited it returns an empty string, so a caller can append the
// result without testing it, but must not count it as a row when choosing primeiraLinha.
QString TFormAbdome::linhaDeIndicesDaArteria(TGeradorDeLaudo &g, const QString &arteria, const TCampoNumerico *ir, const TCampoNumerico *ip,
                                             bool citarIR, bool citarIP, bool primeiraLinha)
{
    if (!citarIR && !citarIP)
        return {};
    // The early return has ruled out the case of no index, so the last branch can only mean IP
    // alone. With both cited, the two values share one cell and are parted by spaces, not by a
    // third column.
    const QString indices = citarIR && citarIP ? QStringLiteral("IR:") + g.texto(ir) + QStringLiteral("       IP:") + g.texto(ip)
        : citarIR                              ? QStringLiteral("IR:") + g.texto(ir)
                                               : QStringLiteral("IP:") + g.texto(ip);
    return Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(QStringLiteral("4300"), QStringLiteral("7654"), arteria, indices, primeiraLinha);
}

// Assembles the title in steps that depend on their order: the base title from the subtype, then
// the prostate case, then the Doppler additions. Each base title starts with a space, and the
// result stays empty when the subtype matches nothing and no Doppler applies.
QString TFormAbdome::tituloDoLaudo() const
{
    // The table is static but holds pointers to the title globals, so each call reads their
    // current text. Storing the strings by value would freeze the titles at the first call. The
    // three upper abdomen subtypes deliberately point to the same global.
    static const QList<std::pair<const char *, QString *>> titulos = {
        {"US de Abdome Superior", &TituloUSAbdomeSuperior},
        {"US de Abdome Superior (incluindo aorta)", &TituloUSAbdomeSuperior},
        {"US de Abdome Superior (incluindo aorta e rins)", &TituloUSAbdomeSuperior},
        {"US de Abdome Total", &TituloUSAbdomeTotal},
        {"US de Abdome Total e Pelve Feminina", &TituloUSAbdomeTotalPelve},
        {"US de Abdome Total e Pelve Feminina Transvaginal", &TituloUSAbdomeTotalPelveTransvaginal},
        {"US de Abdome Total e Pelve Masculina", &TituloUSAbdomeTotalProstata},
        {"US de Aparelho Urinário", &TituloUSApUrinario},
        {"US de Aparelho Urinário e Pelve Feminina", &TituloUSApUrinarioPelve},
        {"US de Aparelho Urinário e Pelve Feminina Transvaginal", &TituloUSApUrinarioPelveTransvaginal},
        {"US de Aparelho Urinário e Pelve Masculina", &TituloUSApUrinarioProstata},
        {"US de Pelve Feminina Suprapúbico", &TituloUSPelve},
        {"US de Pelve Feminina Suprapúbico e Transvaginal", &TituloUSPelveTransvaginal},
        {"US de Pelve Feminina Transvaginal", &TituloUSTransvaginal},
    };
    const QString subtipo = cbUsAbdomeSubtipo->currentText();
    QString titulo;
    // The match is on the exact text of the combo box, accents included, so renaming a subtype
    // there without changing this table leaves the title empty. The table's texts are all
    // different, so at most one row can match although the loop has no break.
    for (const auto &[texto, global] : titulos)
        if (subtipo == QString::fromUtf8(texto))
            titulo = QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(*global);
    // The prostate exam is kept out of the table because its title also depends on two check
    // boxes. The biopsy suffix is looked at only inside the transrectal branch, so a biopsy tick
    // without the transrectal one has no effect.
    if (subtipo == QStringLiteral("US da Próstata")) {
        if (chbProstataTransretal->isChecked()) {
            titulo = QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(TituloUSProstataTransretal);
            if (chbProstataBiopsia->isChecked())
                titulo += QStringLiteral(" com Biópsia");
        } else {
            titulo = QLatin1Char(' ') + TGeradorDeLaudo::textoDeConfiguracao(TituloUSProstata);
        }
    }
    // A Doppler choice counts only while its cyst is ticked, so a value left in the combo of an
    // unticked cyst does not reach the title.
    const auto dopplerDoCisto = [](QCheckBox *cisto, QComboBox *doppler) {
        return cisto->isChecked() && doppler->currentText() != QStringLiteral("não citar");
    };
    // The uterus group's enabled state gates the ovarian boxes as well. The conditions are joined
    // in one test so that the suffix is added once, however many Dopplers are chosen.
    if (grupo(QStringLiteral("gbUtero"))->isEnabled()
        && (chbAbdomeIncluirDopplerUterino->isChecked() || chbAbdomeIncluirDopplerOvariano->isChecked()
            || dopplerDoCisto(chbOvarioDireitoCisto1, cbDopplerCisto1Dir) || dopplerDoCisto(chbOvarioDireitoCisto2, cbDopplerCisto2Dir)
            || dopplerDoCisto(chbOvarioEsquerdoCisto1, cbDopplerCisto1Esq) || dopplerDoCisto(chbOvarioEsquerdoCisto2, cbDopplerCisto2Esq)))
        titulo += QStringLiteral(" com Doppler");
    // The group must be enabled too, because a tick can remain in a group that the subtype has
    // disabled. The \par puts the addition on its own line of the title in RTF.
    if (grupo(QStringLiteral("gbFigado"))->isEnabled() && chbIncluirDopplerSistemaPorta->isChecked())
        titulo += QStringLiteral(" \\par Doppler do Sistema Porta");
    if (grupo(QStringLiteral("gbRins"))->isEnabled() && chbAbdomeIncluirDopplerRins->isChecked()) {
        // With no title before it, the renal artery title stands alone, without a leading \par
        // that would open the heading with an empty line.
        if (titulo.isEmpty())
            titulo = TGeradorDeLaudo::textoDeConfiguracao(TituloUSDopplerDeArteriasRenais);
        else
            titulo += QStringLiteral("\\par ") + TGeradorDeLaudo::textoDeConfiguracao(TituloUSDopplerDeArteriasRenais);
    }
    return titulo;
}

// Phrases the check under a debugger leaves out.
// clang-format off
const QStringList kFrasesForaDaVerificacao = {
    Chave::Frase_Introdutoria_Pelve_Feminina_Suprapubica,
    Chave::Frase_Introdutoria_Pelve_Feminina_Suprapubica_e_Transvaginal,
    Chave::Frase_Introdutoria_Pelve_Feminina_Transvaginal, Chave::Frase_Subtitulo_Figado, Chave::Frase_Subtitulo_Vesicula_Biliar,
    Chave::Frase_Subtitulo_Vias_Biliares, Chave::Frase_Subtitulo_Pancreas, Chave::Frase_Subtitulo_Baco,
    Chave::Frase_Subtitulo_Retroperitoneo, Chave::Frase_Subtitulo_Rins, Chave::Frase_Subtitulo_Alcas_Intestinais,
    Chave::Frase_Subtitulo_Bexiga, Chave::Frase_Subtitulo_Prostata, Chave::Frase_Subtitulo_DUM, Chave::Frase_Subtitulo_Utero,
    Chave::Frase_Subtitulo_Ovario, Chave::Frase_Subtitulo_Liquido_Livre, Chave::Frase_Subtitulo_Canal_Vaginal,
    Chave::Frase_Fatores_Limitantes_Meteorismo_Intestinal, Chave::Frase_Fatores_Limitantes_Obesidade,
    Chave::Frase_Fatores_Limitantes_Meteorismo_e_Obesidade, Chave::Frase_Figado_Parenquima_Hepatopatia_Cronica_Incipiente,
    Chave::Frase_Figado_Medidas_dos_Lobos, Chave::Frase_Figado_Vasos_Normais_com_Calibre_Portal,
    Chave::Frase_Pancreas_Pancreatite_Aguda, Chave::Frase_Pancreas_Medidas, Chave::Frase_Baco_Calcificacao, Chave::Frase_Baco_Acessorio,
    Chave::Frase_Aorta_Aneurisma, Chave::Frase_Rins_Nefropatia_Parenquimatosa_Unilateral,
    Chave::Frase_Rins_Nefropatia_Parenquimatosa_Bilateral, Chave::Frase_Rim_remanescente_Nefropatia_Parenquimatosa,
    Chave::Frase_Prostata_Volume_Pre_Miccional, Chave::Frase_Prostata_Prostatectomia_radical,
    Chave::Frase_Prostata_Protrusao_Intravesical, Chave::Frase_Prostata_Protrusao_Intravesical_com_Grau,
    Chave::Frase_Utero_Miomatose, Chave::Frase_Utero_Cervicite, Chave::Frase_Endometrio_Normal_Sem_Medida,
    Chave::Frase_Endometrio_Normal_com_Descricao_da_Ecogenicidade,
    Chave::Frase_Endometrio_Normal_com_Descricao_da_Ecogenicidade_sem_Medida, Chave::Frase_Ovario_Foliculo,
    Chave::Frase_Ovario_Dois_Foliculos, Chave::Frase_Ovarios_Medianizados_e_Fixos, Chave::Frase_Hidrossalpinge_Unilateral,
    Chave::Frase_Hidrossalpinge_Bilateral,
    Chave::Frase_Estruturas_Pelvicas_Avaliadas_com_Preparo_Intestinal_Normais_EXCETO_ALCAS,
    Chave::Frase_Estruturas_Pelvicas_Avaliadas_com_Preparo_Intestinal_Normais_EXCETO_ALCAS_E_REG_RETROCERVICAL,
    Chave::Frase_Placa_Retrocervical, Chave::Frase_Placa_Hipoecogenica_no_RetoSigmoide,
    Chave::Frase_Placas_Hipoecogenicas_no_RetoSigmoide};
// clang-format on

bool TFormAbdome::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    const QString subtipo = cbUsAbdomeSubtipo->currentText();
    // The script only collects settings and callbacks; gerar runs them at the end of this method.
    // The callbacks that need the subtype hold a copy of its text, so they all decide on the same
    // value.
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Abdome_Pelve");
    r.frasesForaDaVerificacao = kFrasesForaDaVerificacao;
    r.titulo = [this](TGeradorDeLaudo &) { return tituloDoLaudo(); };
    r.incluirTitulo = ligada(IncluirTitulosUSAbdome);
    // Only the three purely female pelvic subtypes have their own introduction. All others, the
    // prostate and the combined abdomen and pelvis exams included, fall through to the abdomen
    // phrase.
    r.introducao = [subtipo](TGeradorDeLaudo &g) {
        if (subtipo == QStringLiteral("US de Pelve Feminina Suprapúbico"))
            return g.frase(Chave::Frase_Introdutoria_Pelve_Feminina_Suprapubica);
        if (subtipo == QStringLiteral("US de Pelve Feminina Suprapúbico e Transvaginal"))
            return g.frase(Chave::Frase_Introdutoria_Pelve_Feminina_Suprapubica_e_Transvaginal);
        // QLatin1String is enough here because this text is pure ASCII. The accented subtypes need
        // QStringLiteral, since their UTF-8 bytes read as Latin-1 would not match the combo text.
        if (subtipo == QLatin1String("US de Pelve Feminina Transvaginal"))
            return g.frase(Chave::Frase_Introdutoria_Pelve_Feminina_Transvaginal);
        return g.frase(Chave::Frase_Introdutoria_Abdome);
    };
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USAbdome;
    r.achados = [this](TGeradorDeLaudo &g) { escreverAchados(g); };
    // Writes the vaginal-canal sentence straight into the RTF text instead of adding it to a named
    // paragraph. It needs both a transvaginal subtype and the setting; a new transvaginal subtype
    // has to be added to this list to get the sentence.
    r.aposCorpo = [subtipo](TGeradorDeLaudo &g) {
        // clang-format off
        static const QStringList transvaginais = {QStringLiteral("US de Pelve Feminina Transvaginal"),
                                                   QStringLiteral("US de Abdome Total e Pelve Feminina Transvaginal"),
                                                   QStringLiteral("US de Aparelho Urinário e Pelve Feminina Transvaginal"),
                                                   QStringLiteral("US de Pelve Feminina Suprapúbico e Transvaginal")};
        // clang-format on
        if (!transvaginais.contains(subtipo) || !ligada(CitarCanalVaginal))
            return;
        const QString subtitulo = g.frase(Chave::Frase_Subtitulo_Canal_Vaginal);
        // The subtitle phrase may be empty. Skipping it together with its separator avoids a
        // doubled separator before the sentence.
        if (!subtitulo.isEmpty())
            g.RTF_String() += g.separador() + subtitulo;
        g.RTF_String() += g.separador() + g.frase(Chave::Frase_Canal_Vaginal_Normal);
    };
    r.conclusoes = [this](TGeradorDeLaudo &g) { escreverConclusoes(g); };
    r.fraseNormal = [this, subtipo](TGeradorDeLaudo &g) {
        // A normal prostate exam closes its conclusion with the prostate volume sentence.
        if (subtipo == QStringLiteral("US da Próstata") && !chbNaoIncluirProstata->isChecked() && ligada(ProstataNormalConcluirComVolume))
            return;
        g.escreverNormalOuDemais(TGeradorDeLaudo::textoDeConfiguracao(ConclusaoPreferidaNormalAbdome),
                                 TGeradorDeLaudo::textoDeConfiguracao(FraseDemaisAchadosNormaisAbdome), true);
    };
    // The callback receives the moment of each pass and acts at the start only; without the test
    // the refinements would run again at every other moment.
    r.passesProprios = [this](TGeradorDeLaudo &g, MomentoDosPasses m) {
        if (m == MomentoDosPasses::Inicio)
            Refina_Laudo_Abdome_Pelve(g);
    };
    return gerador.gerar(r, estadoDaComparacao()).estaPronto();
}

// Runs the refinements in the order they are stored. The form's parts supply them, as
// TAbdomeOvarios does in its constructor through registrarRefinamento.
void TFormAbdome::Refina_Laudo_Abdome_Pelve(TGeradorDeLaudo &gerador)
{
    for (const auto &refinamento : std::as_const(m_refinamentos))
        refinamento(gerador);
}

// ---- Free fluid -------------------------------------------------------------------------------------------

void TFormAbdome::laudoLiquidoLivre(TGeradorDeLaudo &g)
{
    // The section is only shown or hidden by the subtype, never disabled.
    if (grupo(QStringLiteral("gbLiquidoLivre"))->isHidden())
        return;
    const QString paragrafo = QStringLiteral("líquido_livre");
    g.subtitulo(paragrafo, Chave::Frase_Subtitulo_Liquido_Livre);
    // Chooses between the two absence phrases. The pelvic one needs the uterus group enabled with
    // both liver and kidneys disabled; an exam with uterus and liver enabled speaks of the
    // abdomen, and so does one without the uterus group.
    const bool pelve = grupo(QStringLiteral("gbUtero"))->isEnabled() && !grupo(QStringLiteral("gbFigado"))->isEnabled()
        && !grupo(QStringLiteral("gbRins"))->isEnabled();
    // The choice "não citar" matches neither branch, so no sentence is added. Any other place
    // gives a sentence such as "Nota-se moderada quantidade de líquido livre na pelve."
    const QString local = cbLiquidoLivre->currentText();
    if (local == QStringLiteral("ausente"))
        g.novaFrase(paragrafo, g.frase(pelve ? Chave::Frase_Ausencia_de_Liquido_Livre_na_Pelve : Chave::Frase_Ausencia_de_Liquido_Livre_no_Abdome));
    else if (local != QStringLiteral("não citar"))
        g.novaFrase(paragrafo,
                    QStringLiteral("Nota-se ") + g.texto(cbLiquidoLivreQuantidade) + QStringLiteral(" de líquido livre ") + g.texto(cbLiquidoLivre)
                        + QLatin1Char('.'));
}

// Turns the same two combo boxes into a conclusion, using the same paragraph name as
// laudoLiquidoLivre. Nothing is concluded when the fluid is absent or not to be cited.
void TFormAbdome::conclusaoLiquidoLivre(TGeradorDeLaudo &g)
{
    const QString local = cbLiquidoLivre->currentText(), quantidade = cbLiquidoLivreQuantidade->currentText();
    if (local == QStringLiteral("ausente") || local == QStringLiteral("não citar"))
        return;
    // A small quantity in the pelvis or the retro-uterine pouch is no finding; the pouch is
    // compared as the lists spell it.
    const bool pequenaNaPelve = quantidade != QStringLiteral("moderada quantidade") && quantidade != QStringLiteral("grande quantidade")
        && (local == QStringLiteral("na pelve") || local == QStringLiteral("no fundo de saco retrouterino"));
    // Smallness is decided by exclusion: whatever is not "moderada quantidade" or "grande
    // quantidade" counts as small. So "moderada quantidade" with "na pelve" is concluded, a lesser
    // amount there is not, and a lesser amount in any other place still is.
    if (!pequenaNaPelve)
        g.conclusao(QStringLiteral("líquido_livre"),
                    QStringLiteral("Presença de líquido em ") + g.texto(cbLiquidoLivreQuantidade) + QLatin1Char(' ') + g.texto(cbLiquidoLivre)
                        + QLatin1Char('.'),
                    QStringLiteral("liquido_livre"));
}
