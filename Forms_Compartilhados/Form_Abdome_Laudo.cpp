// The report generator of the abdomen and pelvis exam: title by subtype, introduction, the organ
// blocks in report order, the vaginal-canal sentence, the normal sentence and the exam's pass.

#include "Form_Abdome.h"

#include "ConfigAbdome_Secao.h"
#include "Configuracoes.h"
#include "GeradorDeLaudo.h"
#include "Ostrak_RotinasGerais_Texto.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>

const QStringList &TFormAbdome::Chaves_das_Frases()
{
    // Built on the first call and kept for the life of the program, so the reference returned
    // below stays valid for callers that hold on to it.
    static const QStringList chaves = {
        QStringLiteral("_Frase_Introdutoria_Abdome"), QStringLiteral("_Frase_Introdutoria_Pelve_Feminina_Suprapubica"), QStringLiteral("_Frase_Introdutoria_Pelve_Feminina_Suprapubica_e_Transvaginal"),
        QStringLiteral("_Frase_Introdutoria_Pelve_Feminina_Transvaginal"), QStringLiteral("Frase_Subtitulo_Figado"), QStringLiteral("Frase_Subtitulo_Vesicula_Biliar"),
        QStringLiteral("Frase_Subtitulo_Vias_Biliares"), QStringLiteral("Frase_Subtitulo_Pancreas"), QStringLiteral("Frase_Subtitulo_Baco"),
        QStringLiteral("Frase_Subtitulo_Retroperitoneo"), QStringLiteral("Frase_Subtitulo_Rins"), QStringLiteral("Frase_Subtitulo_Alcas_Intestinais"),
        QStringLiteral("Frase_Subtitulo_Bexiga"), QStringLiteral("Frase_Subtitulo_Prostata"), QStringLiteral("Frase_Subtitulo_DUM"),
        QStringLiteral("Frase_Subtitulo_Utero"), QStringLiteral("Frase_Subtitulo_Ovario"), QStringLiteral("Frase_Subtitulo_Liquido_Livre"),
        QStringLiteral("Frase_Subtitulo_Canal_Vaginal"), QStringLiteral("Frase_Fatores_Limitantes_Meteorismo_Intestinal"), QStringLiteral("Frase_Fatores_Limitantes_Obesidade"),
        QStringLiteral("Frase_Fatores_Limitantes_Meteorismo_e_Obesidade"), QStringLiteral("Frase_Figado_Parenquima_Normal"), QStringLiteral("Frase_Figado_Parenquima_Esteatose_em_Grau_Nao_Especificado"),
        QStringLiteral("Frase_Figado_Parenquima_Esteatose_Discreta"), QStringLiteral("Frase_Figado_Parenquima_Esteatose_Moderada"), QStringLiteral("Frase_Figado_Parenquima_Esteatose_Acentuada"),
        QStringLiteral("Frase_Figado_Parenquima_Hepatopatia_Cronica"), QStringLiteral("Frase_Figado_Parenquima_Hepatopatia_Cronica_Incipiente"), QStringLiteral("Frase_Figado_Medidas_dos_Lobos"),
        QStringLiteral("Frase_Figado_Cisto_Unico"), QStringLiteral("Frase_Figado_Multiplos_Cistos"), QStringLiteral("Frase_Figado_Dois_Nodulos_Solidos"),
        QStringLiteral("Frase_Figado_Varios_Nodulos_Solidos"), QStringLiteral("Frase_Figado_Calcificacao"), QStringLiteral("Frase_Figado_Vasos_Normais"),
        QStringLiteral("Frase_Figado_Vasos_Normais_com_Calibre_Portal"), QStringLiteral("Frase_Doppler_Veia_Porta"), QStringLiteral("Frase_Recanalizacao_da_Veia_ParaUmbilical"),
        QStringLiteral("Frase_Colaterais_na_Peq_Curvatura_e_no_Hilo_Esplenico"), QStringLiteral("Frase_Colaterais_na_Peq_Curvatura_Gastrica"), QStringLiteral("Frase_Colaterais_no_Hilo_Esplenico"),
        QStringLiteral("Frase_Vesicula_Normal"), QStringLiteral("Frase_Vesicula_Vazia"), QStringLiteral("Frase_Vesicula_Ausente"),
        QStringLiteral("Frase_Vesicula_Calculo_Unico"), QStringLiteral("Frase_Vesicula_Multiplos_Calculos"), QStringLiteral("Frase_Vesicula_Colecistite_com_Calculo_Unico"),
        QStringLiteral("Frase_Vesicula_Colecistite_com_Multiplos_Calculos"), QStringLiteral("Frase_Vesicula_Polipo_Unico"), QStringLiteral("Frase_Vesicula_Multiplos_Polipos"),
        QStringLiteral("Frase_Vesicula_Colesterolose"), QStringLiteral("Frase_Vias_Biliares_Normais"), QStringLiteral("Frase_Pancreas_Normal"),
        QStringLiteral("Frase_Pancreas_Parcialmente_Visibilizado"), QStringLiteral("Frase_Pancreas_Inacessivel"), QStringLiteral("Frase_Pancreas_Pancreatite_Aguda"),
        QStringLiteral("Frase_Pancreas_Medidas"), QStringLiteral("Frase_Baco_Normal"), QStringLiteral("Frase_Baco_Esplenectomia"),
        QStringLiteral("Frase_Baco_Calcificacao"), QStringLiteral("Frase_Baco_Acessorio"), QStringLiteral("Frase_Aorta_e_VCI_Normais"),
        QStringLiteral("Frase_Aorta_Ateromatosa"), QStringLiteral("Frase_Aorta_Ateromatosa_e_Ectasiada"), QStringLiteral("Frase_Aorta_Aneurisma"),
        QStringLiteral("Frase_Aorta_Inacessivel"), QStringLiteral("Frase_Aorta_Calibre_Maximo"), QStringLiteral("Frase_Aorta_Doppler_Normal"),
        QStringLiteral("Frase_Aorta_Doppler_Normal_com_Velocidade_Sistolica"), QStringLiteral("Frase_Ausencia_de_Linfonodomegalias_Retroperitoneais"), QStringLiteral("Frase_Rins_Dimensoes_e_Parenquima_Normais"),
        QStringLiteral("Frase_Rins_Nefropatia_Parenquimatosa_Unilateral"), QStringLiteral("Frase_Rins_Nefropatia_Parenquimatosa_Bilateral"), QStringLiteral("Frase_Rim_remanescente_Nefropatia_Parenquimatosa"),
        QStringLiteral("Frase_Rim_remanescente_Dimensoes_e_Parenquima_Normais"), QStringLiteral("Frase_Rim_Nao_Identificado"), QStringLiteral("Frase_Rins_Calculo_Calicinal_Unico"),
        QStringLiteral("Frase_Rins_Mais_de_Um_Calculo_Calicinal"), QStringLiteral("Frase_Rins_Multiplos_Calculos"), QStringLiteral("Frase_Rins_Sem_Calculos_Calicinais"),
        QStringLiteral("Frase_Rins_Microcalculos_ou_Calcificacoes_Vasculares"), QStringLiteral("Frase_Rins_Cisto_Unico"), QStringLiteral("Frase_Rins_Mais_de_um_Cisto"),
        QStringLiteral("Frase_Rins_Multiplos_Cistos"), QStringLiteral("Frase_Rins_Ausencia_de_Dilatacao_Pielocalicinal"), QStringLiteral("Frase_Rins_Titulo_Dimensoes"),
        QStringLiteral("Frase_Rins_Titulo_Dimensoes_Rim_DIR"), QStringLiteral("Frase_Rins_Titulo_Dimensoes_Rim_ESQ"), QStringLiteral("Frase_Rins_Titulo_Espessura_Cortical_Rim_DIR"),
        QStringLiteral("Frase_Rins_Titulo_Espessura_Cortical_Rim_ESQ"), QStringLiteral("Frase_Rins_Doppler_Arterias_Renais_Normal"), QStringLiteral("Frase_Rins_Doppler_Arteria_Renal_Normal"),
        QStringLiteral("Frase_Rins_Doppler_Arterias_Renais_Inacessiveis"), QStringLiteral("Frase_Rins_Doppler_Arteria_Renal_D_Inacessivel"), QStringLiteral("Frase_Rins_Doppler_Arteria_Renal_E_Inacessivel"),
        QStringLiteral("Frase_Rins_Doppler_Arterias_Segmentares_Bilateral"), QStringLiteral("Frase_Rins_Doppler_Arterias_Segmentares_Rim_DIR"), QStringLiteral("Frase_Rins_Doppler_Arterias_Segmentares_Rim_ESQ"),
        QStringLiteral("Frase_Rins_Relacao_VPS_aa_Renais_sobre_Aorta"), QStringLiteral("Subtitulo_Tabela_Doppler_Art_Segmentar_Superior_Dir"), QStringLiteral("Subtitulo_Tabela_Doppler_Art_Segmentar_Media_Dir"),
        QStringLiteral("Subtitulo_Tabela_Doppler_Art_Segmentar_Inferior_Dir"), QStringLiteral("Subtitulo_Tabela_Doppler_Art_Segmentar_Superior_Esq"), QStringLiteral("Subtitulo_Tabela_Doppler_Art_Segmentar_Media_Esq"),
        QStringLiteral("Subtitulo_Tabela_Doppler_Art_Segmentar_Inferior_Esq"), QStringLiteral("Frase_Apendicite"), QStringLiteral("Frase_Diverticulite"),
        QStringLiteral("Frase_Bexiga_Normal"), QStringLiteral("Frase_Bexiga_de_Esforco"), QStringLiteral("Frase_Bexiga_com_Replecao_Parcial"),
        QStringLiteral("Frase_Meatos_Ureterais_Livres"), QStringLiteral("Frase_Prostata_Default"), QStringLiteral("Frase_Prostata_Volume_Pre_Miccional"),
        QStringLiteral("Frase_Prostata_Prostatectomia_radical"), QStringLiteral("Frase_Prostata_com_Sinais_de_Resseccao_Transuretral"), QStringLiteral("Frase_Prostata_Protrusao_Intravesical"),
        QStringLiteral("Frase_Prostata_Protrusao_Intravesical_com_Grau"), QStringLiteral("Frase_Prostata_Transretal_Contornos_e_Glandula_Interna_Normais"), QStringLiteral("Frase_Prostata_Transretal_Zona_Periferica_sem_Nodulos"),
        QStringLiteral("Frase_Prostata_Transretal_Zona_Periferica_com_Nodulo"), QStringLiteral("Frase_Prostata_Transretal_com_Biopsia"), QStringLiteral("Frase_Vesiculas_Seminais_Padrao"),
        QStringLiteral("Frase_Data_da_Ultima_Menstruacao"), QStringLiteral("Frase_Utero_Medidas_e_Posicao"), QStringLiteral("Frase_Utero_Homogeneo"),
        QStringLiteral("Frase_Utero_Heterogeneo_Sem_Nodulos"), QStringLiteral("Frase_Utero_Mioma_Unico"), QStringLiteral("Frase_Utero_Mioma_Multiplo"),
        QStringLiteral("Frase_Utero_Miomatose"), QStringLiteral("Frase_Utero_Histerectomia_Parcial"), QStringLiteral("Frase_Utero_Histerectomia_Total"),
        QStringLiteral("Frase_Utero_Cistos_de_Retencao"), QStringLiteral("Frase_Utero_Polipo_Endometrial"), QStringLiteral("Frase_Utero_Polipo_Endocervical"),
        QStringLiteral("Frase_Utero_Cervicite"), QStringLiteral("Frase_Utero_Colecao_Liquida_Intrauterina"), QStringLiteral("Frase_Utero_DIU_Bem_Posicionado"),
        QStringLiteral("Frase_Endometrio_Normal"), QStringLiteral("Frase_Endometrio_Normal_Sem_Medida"), QStringLiteral("Frase_Endometrio_Normal_com_Descricao_da_Ecogenicidade"),
        QStringLiteral("Frase_Endometrio_Normal_com_Descricao_da_Ecogenicidade_sem_Medida"), QStringLiteral("Frase_Doppler_das_Arterias_Uterinas"), QStringLiteral("Frase_Ovario_Direito_Medidas_e_Contornos"),
        QStringLiteral("Frase_Ovario_Esquerdo_Medidas_e_Contornos"), QStringLiteral("Frase_Ovario_Ecotextura_Normal_do_Parenquima"), QStringLiteral("Frase_Ovario_Direito_Nao_Identificado"),
        QStringLiteral("Frase_Ovario_Esquerdo_Nao_Identificado"), QStringLiteral("Frase_Ovarios_Nao_Identificados"), QStringLiteral("Frase_Ovario_Direito_Policistico"),
        QStringLiteral("Frase_Ovario_Esquerdo_Policistico"), QStringLiteral("Frase_Ovarios_Policisticos"), QStringLiteral("Frase_Ovario_Direito_com_Padrao_Multifolicular"),
        QStringLiteral("Frase_Ovario_Esquerdo_com_Padrao_Multifolicular"), QStringLiteral("Frase_Ovarios_com_Padrao_Multifolicular"), QStringLiteral("Frase_Ovario_Cisto_Simples"),
        QStringLiteral("Frase_Ovario_Dois_Cistos_Simples"), QStringLiteral("Frase_Ovario_Cisto_Hemorragico"), QStringLiteral("Frase_Ovario_Dois_Cistos_Hemorragicos"),
        QStringLiteral("Frase_Ovario_Corpo_Luteo"), QStringLiteral("Frase_Ovario_Dois_Corpos_Luteos"), QStringLiteral("Frase_Ovario_Endometrioma"),
        QStringLiteral("Frase_Ovario_Dois_Endometriomas"), QStringLiteral("Frase_Ovario_Cisto_Complexo"), QStringLiteral("Frase_Ovario_Dois_Cistos_Complexos"),
        QStringLiteral("Frase_Ovario_Foliculo"), QStringLiteral("Frase_Ovario_Dois_Foliculos"), QStringLiteral("Frase_Ovarios_Medianizados_e_Fixos"),
        QStringLiteral("Frase_Hidrossalpinge_Unilateral"), QStringLiteral("Frase_Hidrossalpinge_Bilateral"), QStringLiteral("Frase_Regioes_Anexiais_Livres"),
        QStringLiteral("Frase_Regiao_Anexial_Direita_Livre"), QStringLiteral("Frase_Regiao_Anexial_Esquerda_Livre"), QStringLiteral("Frase_Doppler_Arterias_Ovarianas"),
        QStringLiteral("Frase_Doppler_Arterias_Uterinas_e_Ovarianas"), QStringLiteral("Frase_Doppler_Ooforectomia_Arteria_Ovariana_Contralateral"), QStringLiteral("Frase_Doppler_Ooforectomia_Art_Ovariana_Contralat_e_Art_Uterinas"),
        QStringLiteral("Frase_Estruturas_Pelvicas_Avaliadas_com_Preparo_Intestinal"), QStringLiteral("Frase_Estruturas_Pelvicas_Avaliadas_com_Preparo_Intestinal_Normais_EXCETO_ALCAS"), QStringLiteral("Frase_Estruturas_Pelvicas_Avaliadas_com_Preparo_Intestinal_Normais_EXCETO_ALCAS_E_REG_RETROCERVICAL"),
        QStringLiteral("Frase_Placa_Retrocervical"), QStringLiteral("Frase_Placa_Hipoecogenica_no_RetoSigmoide"), QStringLiteral("Frase_Placas_Hipoecogenicas_no_RetoSigmoide"),
        QStringLiteral("Frase_Ausencia_de_Liquido_Livre_no_Abdome"), QStringLiteral("Frase_Ausencia_de_Liquido_Livre_na_Pelve"), QStringLiteral("Frase_Canal_Vaginal_Normal"),
    };
    return chaves;
}

// Gets the paragraph names by cutting the default order string at each asterisk, so "A*B*C" would
// give three names. Two asterisks in a row would give an empty name, because split keeps empty
// parts by default.
const QStringList &TFormAbdome::Paragrafos_do_Laudo()
{
    // The split happens once, on the first call; whatever the default order function returned then
    // is what every later report gets.
    static const QStringList nomes = Ordem_Padrao_dos_Paragrafos_USAbdome().split(QLatin1Char('*'));
    return nomes;
}

// Composes the title in steps: a base title chosen by subtype, then the Doppler additions for the
// pelvis, the portal system and the renal arteries. The order of the steps matters, since the last
// one tests whether the earlier ones left the title empty. A subtype that matches nothing, with no
// Doppler chosen, gives an empty string.
QString TFormAbdome::tituloDoLaudo() const
{
    // The table is static but holds pointers to the title globals, not their text, so a title
    // changed in the settings shows up in the next report. Storing the strings by value would
    // freeze them at the first call.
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
    // The visible text of the combo box is the lookup key, so rewording an item there without
    // rewording it in this table leaves the exam without its base title. The introduction, the
    // vaginal-canal list and the normal sentence compare the same text.
    const QString subtipo = cbUsAbdomeSubtipo->currentText();
    QString titulo;
    // The comparison is for the whole text, so "US de Abdome Superior" does not catch "US de
    // Abdome Superior (incluindo aorta)". The names in the table are all different, so at most one
    // row matches and the loop needs no early exit.
    for (const auto &[texto, global] : titulos)
        if (subtipo == QString::fromUtf8(texto))
            titulo = QLatin1Char(' ') + *global;
    // The prostate exam stays out of the table because its title depends on a check box as well as
    // on the subtype.
    if (subtipo == QStringLiteral("US da Próstata")) {
        if (chbProstataTransretal->isChecked()) {
            titulo = QLatin1Char(' ') + TituloUSProstataTransretal;
            // Biopsy is looked at only inside the transrectal branch; a biopsy box left ticked
            // while the transrectal one is clear does not change the title.
            if (chbProstataBiopsia->isChecked())
                titulo += QStringLiteral(" com Biópsia");
        } else {
            titulo = QLatin1Char(' ') + TituloUSProstata;
        }
    }
    // A cyst counts for the Doppler title only when its own box is ticked and its Doppler list
    // shows something other than "não citar". A choice left in the list of an unticked cyst is
    // therefore ignored.
    const auto dopplerDoCisto = [](QCheckBox *cisto, QComboBox *doppler) {
        return cisto->isChecked() && doppler->currentText() != QStringLiteral("não citar");
    };
    // The enabled state of gbUtero gates the ovarian boxes too: with that group disabled, ticks
    // left in the boxes add nothing. The conditions are joined into one test so the suffix is
    // added once, even when, say, uterine Doppler and two cysts all ask for it.
    if (grupo(QStringLiteral("gbUtero"))->isEnabled()
        && (chbAbdomeIncluirDopplerUterino->isChecked() || chbAbdomeIncluirDopplerOvariano->isChecked()
            || dopplerDoCisto(chbOvarioDireitoCisto1, cbDopplerCisto1Dir) || dopplerDoCisto(chbOvarioDireitoCisto2, cbDopplerCisto2Dir)
            || dopplerDoCisto(chbOvarioEsquerdoCisto1, cbDopplerCisto1Esq) || dopplerDoCisto(chbOvarioEsquerdoCisto2, cbDopplerCisto2Esq)))
        titulo += QStringLiteral(" com Doppler");
    // The \par is an RTF paragraph break, so the portal Doppler gets a line of its own under the
    // base title. With the pelvic suffix also present, the title reads base, " com Doppler",
    // break, "Doppler do Sistema Porta".
    if (grupo(QStringLiteral("gbFigado"))->isEnabled() && chbIncluirDopplerSistemaPorta->isChecked())
        titulo += QStringLiteral(" \\par Doppler do Sistema Porta");
    // This step has to stay last. If nothing was written before it, the renal Doppler becomes the
    // whole title, with no break and no leading space; otherwise it goes on a new line. A total
    // abdomen exam with portal and renal Doppler thus ends up with a title of three lines.
    if (grupo(QStringLiteral("gbRins"))->isEnabled() && chbAbdomeIncluirDopplerRins->isChecked()) {
        if (titulo.isEmpty())
            titulo = TituloUSDopplerDeArteriasRenais;
        else
            titulo += QStringLiteral("\\par ") + TituloUSDopplerDeArteriasRenais;
    }
    return titulo;
}

// Describes the report as a script of data and callbacks and lets the generator run it, so the
// order of the assignments below is not the order of the text. Nothing is caught here: an
// EInterrupcaoDoLaudo thrown by a callback passes through to the caller, and the return value is
// then never produced.
bool TFormAbdome::gerarTextoDoLaudo(TGeradorDeLaudo &gerador)
{
    // Read once and copied into the callbacks that need it, so they all decide on the same
    // subtype. The title callback is different: tituloDoLaudo reads the combo box again when it
    // runs.
    const QString subtipo = cbUsAbdomeSubtipo->currentText();
    RoteiroDoLaudo r;
    r.secaoDeFrases = QStringLiteral("Frases_Abdome_Pelve");
    r.chavesDeFrases = Chaves_das_Frases();
    r.titulo = [this](TGeradorDeLaudo &) { return tituloDoLaudo(); };
    // The setting is kept as text, and only the exact lower-case "true" turns titles on; "True" or
    // "1" counts as off. The other settings compared in this method follow the same rule.
    r.incluirTitulo = IncluirTitulosUSAbdome == QLatin1String("true");
    // Only the three purely pelvic female subtypes have an introduction of their own. The
    // comparison is exact, so a combined exam such as "US de Abdome Total e Pelve Feminina" does
    // not match them.
    r.introducao = [subtipo](TGeradorDeLaudo &g) {
        if (subtipo == QStringLiteral("US de Pelve Feminina Suprapúbico"))
            return g.frase(QStringLiteral("_Frase_Introdutoria_Pelve_Feminina_Suprapubica"));
        if (subtipo == QStringLiteral("US de Pelve Feminina Suprapúbico e Transvaginal"))
            return g.frase(QStringLiteral("_Frase_Introdutoria_Pelve_Feminina_Suprapubica_e_Transvaginal"));
        if (subtipo == QLatin1String("US de Pelve Feminina Transvaginal"))
            return g.frase(QStringLiteral("_Frase_Introdutoria_Pelve_Feminina_Transvaginal"));
        // Everything else ends here, including the urinary tract, the combined exams and the
        // prostate exam.
        return g.frase(QStringLiteral("_Frase_Introdutoria_Abdome"));
    };
    // The generator receives two things: the default paragraph names, already split, and the order
    // from the settings, passed as it stands.
    r.paragrafos = Paragrafos_do_Laudo();
    r.ordemDosParagrafos = Ordem_dos_Paragrafos_USAbdome;
    // Runs the findings of the organ blocks in the order in which m_blocos holds them. A block
    // takes part only if it has a findings callback and its group box is enabled, so data left in
    // a section that the subtype disables does not reach the text.
    r.achados = [this](TGeradorDeLaudo &g) {
        for (const BlocoDoLaudo &b : std::as_const(m_blocos))
            if (b.achados && grupo(b.grupo)->isEnabled())
                b.achados(g);
    };
    // Adds the vaginal-canal sentence after the body. It has no organ block in this method's
    // lists, so it is written straight to the RTF text here.
    r.aposCorpo = [subtipo](TGeradorDeLaudo &g) {
        // These are the four subtypes whose name includes the transvaginal route; a new subtype of
        // that kind has to be added here, as well as to the title table, to get the sentence.
        static const QStringList transvaginais = {QStringLiteral("US de Pelve Feminina Transvaginal"),
                                                   QStringLiteral("US de Abdome Total e Pelve Feminina Transvaginal"),
                                                   QStringLiteral("US de Aparelho Urinário e Pelve Feminina Transvaginal"),
                                                   QStringLiteral("US de Pelve Feminina Suprapúbico e Transvaginal")};
        // Both conditions are needed: a transvaginal subtype and the setting that asks for the
        // sentence. If either is missing, not even a separator is written.
        if (!transvaginais.contains(subtipo) || CitarCanalVaginal != QLatin1String("true"))
            return;
        const QString subtitulo = g.frase(QStringLiteral("Frase_Subtitulo_Canal_Vaginal"));
        // An empty subtitle is skipped along with its separator. With a subtitle the text grows by
        // separator, subtitle, separator, sentence; without one, only by separator and sentence,
        // so no blank paragraph appears between body and sentence.
        if (!subtitulo.isEmpty())
            g.RTF_String() += g.separador() + subtitulo;
        g.RTF_String() += g.separador() + g.frase(QStringLiteral("Frase_Canal_Vaginal_Normal"));
    };
    // Writes the conclusions from the same blocks as the findings, but through a sorted list of
    // pointers, so m_blocos keeps its own order for the findings.
    r.conclusoes = [this](TGeradorDeLaudo &g) {
        // The conclusion takes the organs in an order of its own (the aorta after the kidneys and
        // bowel loops), which decides the order of the tags; sections it does not name come last.
        static const QStringList ordem = {
            QStringLiteral("gbFigado"), QStringLiteral("gbVesicula"), QStringLiteral("gbColedoco"), QStringLiteral("gbPancreas"),
            QStringLiteral("gbBaco"), QStringLiteral("gbRins"), QStringLiteral("gbAlcasIntestinais"), QStringLiteral("gbAorta"),
            QStringLiteral("gbBexiga"), QStringLiteral("gbProstata"), QStringLiteral("gbUtero"), QStringLiteral("gbOvarios"),
            QStringLiteral("gbLiquidoLivre")};
        // A group that is not in the list gets position 13, one past the last entry, instead of
        // the -1 of indexOf, which would have put it first. As an example, gbRins gets 5 and
        // gbAorta 7, so the kidneys are concluded before the aorta.
        const auto posicao = [](const BlocoDoLaudo *b) {
            const qsizetype i = ordem.indexOf(b->grupo);
            return i < 0 ? ordem.size() : i;
        };
        QList<const BlocoDoLaudo *> blocos;
        // The loop variable must remain a reference, because its address is stored; with a copy,
        // the pointers would dangle after each turn. For the same reason m_blocos must not be
        // changed while the conclusions run.
        for (const BlocoDoLaudo &b : std::as_const(m_blocos))
            blocos.append(&b);
        // The sort is stable so that blocks with equal positions, such as two unlisted groups that
        // both get 13, keep the order they have in m_blocos.
        std::stable_sort(blocos.begin(), blocos.end(), [&](const BlocoDoLaudo *a, const BlocoDoLaudo *b) { return posicao(a) < posicao(b); });
        // The same filter as in the findings applies: a disabled group gives no conclusion, so the
        // two parts of the report cover the same sections.
        for (const BlocoDoLaudo *b : std::as_const(blocos))
            if (b->conclusoes && grupo(b->grupo)->isEnabled())
                b->conclusoes(g);
    };
    // Skipping the common sentence takes three conditions together: the prostate subtype, the
    // prostate not excluded by its check box, and the setting switched on. If one fails, the exam
    // gets the usual normal sentence below.
    r.fraseNormal = [this, subtipo](TGeradorDeLaudo &g) {
        // A normal prostate exam closes its conclusion with the prostate volume sentence.
        if (subtipo == QStringLiteral("US da Próstata") && !chbNaoIncluirProstata->isChecked()
            && ProstataNormalConcluirComVolume == QLatin1String("true"))
            return;
        g.escreverNormalOuDemais(ConclusaoPreferidaNormalAbdome, FraseDemaisAchadosNormaisAbdome, true);
    };
    // The generator passes the moment at which it calls this. The refinements run only at Inicio;
    // at other moments the callback does nothing, so they are not applied again.
    r.passesProprios = [this](TGeradorDeLaudo &g, MomentoDosPasses m) {
        if (m == MomentoDosPasses::Inicio)
            Refina_Laudo_Abdome_Pelve(g);
    };
    // The comparison panel is read at this point and handed over as a value, separate from the
    // script. The callbacks hold a plain pointer to this form, so the form has to outlive any use
    // of them.
    gerador.gerar(r, estadoDaComparacao());
    // Reached only when the generation ran to its end, which is what true tells the caller.
    return true;
}

// Applies the registered refinements one after another, in the order of the list, all with the
// same generator. Changing the order of registration can therefore change the result when one
// refinement touches text that another has worked on. An empty list leaves the report as it was.
void TFormAbdome::Refina_Laudo_Abdome_Pelve(TGeradorDeLaudo &gerador)
{
    for (const auto &refinamento : std::as_const(m_refinamentos))
        refinamento(gerador);
}
