#include "ConfigObstetrico.h"

#include "Dialogos.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>

TFormConfigUSObstetrico *FormConfigUSObstetrico = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown; "+" names the
// labels this window makes itself (criarExtra).
const GrupoNaJanela kGrupos[] = {
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Titulos", "", C::Esquerda, A::Titulos,
     {"IncluirTituloUSObstetrico", "TituloUSObstetrico1Trimestre", "TituloUSObstetrico1TrimestreComTN", "TituloUSObstetrico2Trimestre",
      "TituloUSObstetrico2TrimestreComDoppler", "TituloUSMorfologico2Trimestre", "TituloUSMorfologico2TrimestreComDoppler"},
     "gbTitulosUSObstetrico"},
    {"Peso", "Fórmula para peso fetal", C::Esquerda, A::Linhas, {"rbPesoShepard rbPesoHadlock"}},
    {"Conclusoes", "Conclusão preferida para", C::Esquerda, A::Titulos,
     {"ConclusaoPreferidaObstetricoNormal", "ConclusaoPreferidaObstetricoNormalComIGCorrigidaPelaDUM",
      "ConclusaoPreferidaObstetricoNormalComIGCorrigidaPorExamePrevio", "ConclusaoPreferidaDesenvolvimentoNormal",
      "ConclusaoPreferidaMorfologiaNormal", "ConclusaoPreferidaTNNormal", "ConclusaoPreferidaDopplerObstetricoNormal",
      "Conclusao_Preferida_Gestacao_Gemelar_Dicorionica_Diamniotica", "Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Diamniotica",
      "Conclusao_Preferida_Gestacao_Gemelar_Monocorionica_Monoamniotica", "ConclusaoPreferidaPolidramnio", "ConclusaoPreferidaOligoamnio",
      "ConclusaoPreferidaMioma", "ConclusaoPreferidaAbortamentoIncompleto", "ConclusaoPreferidaDescolamentoOvular",
      "ConclusaoPreferidaBCFIndetectavel", "ConclusaoPreferidaEmbriaoNaoCaracterizado"}},
    {"Orgaos1Trim", "Órgãos a citar no US de 1º Trimestre", C::Esquerda, A::Linhas,
     {"chbObst1TrimCitarSG", "chbObst1TrimCitarVesiculaVitelina", "chbObst1TrimCitarMembros", "chbObst1TrimCitarInsercaoDoCordao",
      "chbObst1TrimCitarCerebro", "chbObst1TrimCitarEstomago", "chbObst1TrimCitarGlobosOculares"}},
    {"OrgaosMorfologico", "Órgãos a citar no US de 2º/3º Trimestre (morfológico)", C::Esquerda, A::Linhas,
     {"chbObstColunaNormalMorfol", "chbObstCranioNormalMorfol", "chbObstCerebroNormalMorfol", "chbObstFaceNormalMorfol",
      "chbObstToraxNormalMorfol", "chbObstPulmoesNormalMorfol", "chbObstCoracaoNormalMorfol",
      "chbObstVasosDaBaseNormalMorfol", "chbObstEstomagoNormalMorfol", "chbObstFigadoNormalMorfol",
      "chbObstVesiculaBiliarNormalMorfol", "chbObstAlcasNormalMorfol", "chbObstRinsNormalMorfol", "chbObstBexigaNormalMorfol",
      "chbObstParedeNormalMorfol", "chbObstGenitaliaNormalMorfol", "chbObstMembrosNormalMorfol",
      "chbObstFalangeNormalMorfol"}},
    {"Ordem", "Ordem dos parágrafos no laudo (clique e arraste):", C::Direita, A::Linhas,
     {"=Obstétrico de 1º trimestre", "Ordem_dos_Paragrafos_US_Obstetrico_Inicial", "=Obstétrico de 2º e 3º trimestre",
      "Ordem_dos_Paragrafos_US_Obstetrico_Tardio"}},
    {"Opcoes", nullptr, C::Direita, A::Linhas,
     {"ChamarEmbriaoDeFeto SemanaQueDefineFeto =ª semana", "CitarDUMNosLaudosObstetricos", "CitarDPPNosLaudosObstetricos",
      "CitarSempreEspessuraDaPlacenta", "CitarSempreCordaoUmbilicalNormal"}},
    {"Indices", "Índices biométricos", C::Direita, A::Linhas,
     {"CitarValoresNormaisIndicesObstetricos", "+lblIndiceCefalico IndiceCefalicoMin IndiceCefalicoMax",
      "+lblRelacaoCF_DBP RelacaoCF_DBPmin RelacaoCF_DBPmax", "+lblRelacaoCF_CA RelacaoCF_CAmin RelacaoCF_CAmax", "+lblNotaIndices"}},
    {"SempreCitados", "Itens sempre citados na biometria do US de 2º/3º Trimestre", C::Direita, A::Linhas,
     {"SempreCitarDBP SempreCitarCA SempreCitarDOF", "SempreCitarFemur SempreCitarCC SempreCitarUmero"}},
    {"OrgaosConvencional", "Órgãos a citar no US de 2º/3º Trimestre (convencional)", C::Direita, A::Linhas,
     {"chbObstColunaNormal", "chbObstCranioNormal", "chbObstCerebroNormal", "chbObstFaceNormal", "chbObstToraxNormal",
      "chbObstPulmaoNormal", "chbObstCoracaoNormal", "chbObstVasosDaBaseNormais", "chbObstEstomagoNormal",
      "chbObstFigadoNormal", "chbObstVesiculaBiliarNormal", "chbObstAlcasNormais", "chbObstRimNormal", "chbObstBexigaNormal",
      "chbObstParedeAbdominalNormal", "chbObstGenitaliaExternaNormal", "chbObstMembrosNormal", "chbObstFalangeNormal"}},
};

// The three ranges, in the order they are checked, with the message of a pair that fails.
struct Faixa {
    const char *minimo, *maximo, *mensagem;
};
const Faixa kFaixas[] = {
    {"nudIndiceCefalicoMin", "nudIndiceCefalicoMax", "Há erro nos valores normais do índice cefálico."},
    {"nudRelacaoCF_DBPmin", "nudRelacaoCF_DBPmax", "Há erro nos valores normais do índice CF/DBP."},
    {"nudRelacaoCF_CAmin", "nudRelacaoCF_CAmax", "Há erro nos valores normais do índice CF/CA."},
};


const char *const kSempreCitados[] = {"chbSempreCitarDBP", "chbSempreCitarDOF", "chbSempreCitarCC",
                                      "chbSempreCitarCA", "chbSempreCitarFemur", "chbSempreCitarUmero"};

TJanelaDeConfiguracoesDeExame::Descricao descricaoDaJanela()
{
    TJanelaDeConfiguracoesDeExame::Descricao d;
    d.classe = QStringLiteral("TFormConfigUSObstetrico");
    d.titulo = QStringLiteral("Velmora - Configurações do US Obstétrico");
    d.cabecalho = QStringLiteral("Configurações US Obstétrico");
    d.codigoDoExame = QStringLiteral("OBSTE");
    d.secao = &Secao_ConfiguracoesUSObstetrico();
    d.classeDoFormulario = QStringLiteral("TFormObstetrico");
    d.botaoGravar = QStringLiteral("btGravarConfiguracoesUSObstetrico");
    d.botaoResetar = QStringLiteral("btResetarConfiguracoesUSObstetrico");
    d.titulosQueACaixaHabilita = {&TituloUSObstetrico1Trimestre,          &TituloUSObstetrico1TrimestreComTN, &TituloUSObstetrico2Trimestre,
                                  &TituloUSObstetrico2TrimestreComDoppler, &TituloUSMorfologico2Trimestre,     &TituloUSMorfologico2TrimestreComDoppler};
    d.outrosTextosPosLaudo = {{QStringLiteral("OBSTN"), QStringLiteral("Translucência nucal: observação opcional pós-laudo "), QStringLiteral("TN"),
                               QStringLiteral("Digite aqui um texto (opcional) que será exibido ao final dos laudos de translucência nucal.")}};
    return d;
}

} // namespace

TFormConfigUSObstetrico::TFormConfigUSObstetrico(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(descricaoDaJanela(), parent)
{
    construirPelaTabela(kGrupos);
    // A drop beside the items changes nothing; each list shows all its names.
    for (const auto &[nome, altura] : {std::pair{"lbOrdemDosParagrafosUSObstInicial", 115}, std::pair{"lbOrdemDosParagrafosUSObstTardio", 170}}) {
        auto *lista = findChild<TListaDeParagrafos *>(QLatin1String(nome));
        lista->definirSoltarForaDosItens(false);
        lista->setMinimumHeight(altura);
    }
    chbChamarEmbriaoDeFeto = findChild<QCheckBox *>(QStringLiteral("chbChamarEmbriaoDeFeto"));
    cbChamarEmbriaoDeFeto = findChild<QComboBox *>(QStringLiteral("cbChamarEmbriaoDeFeto"));
    chbCitarValoresNormaisIndicesObstetricos = findChild<QCheckBox *>(QStringLiteral("chbCitarValoresNormaisIndicesObstetricos"));
    connect(chbChamarEmbriaoDeFeto, &QCheckBox::toggled, this, [this] { chbChamarEmbriaoDeFetoClick(); });
    connect(chbCitarValoresNormaisIndicesObstetricos, &QCheckBox::toggled, this,
            [this] { chbCitarValoresNormaisIndicesObstetricosClick(); });
}

QWidget *TFormConfigUSObstetrico::criarExtra(const QString &nome, QWidget *grupo)
{
    if (nome == QLatin1String("lblIndiceCefalico"))
        return rotulo(grupo, QStringLiteral("Índice cefálico:"), nome);
    if (nome == QLatin1String("lblRelacaoCF_DBP"))
        return rotulo(grupo, QStringLiteral("Relação CF/DBP:"), nome);
    if (nome == QLatin1String("lblRelacaoCF_CA"))
        return rotulo(grupo, QStringLiteral("Relação CF/CA:"), nome);
    if (nome == QLatin1String("lblNotaIndices")) {
        QLabel *nota = rotulo(grupo,
                              QStringLiteral("* os valores normais dos índices CC/CA e CF/CC variam significativamente com a idade gestacional e "
                                             "serão calculados pelo programa"),
                              nome);
        nota->setWordWrap(true);
        nota->setStyleSheet(QStringLiteral("color: gray"));
        return nota;
    }
    return TJanelaDeConfiguracoesDeExame::criarExtra(nome, grupo);
}

QList<QWidget *> TFormConfigUSObstetrico::controlesDosIndices() const
{
    QList<QWidget *> r;
    for (const Faixa &f : kFaixas)
        for (const char *nome : {f.minimo, f.maximo}) {
            auto *campo = findChild<QWidget *>(QLatin1String(nome));
            r.append(campo);
            // "normal de" and "a" beside each limit.
            for (QLabel *l : findChildren<QLabel *>())
                if (l->buddy() == campo)
                    r.append(l);
        }
    for (const char *nome : {"lblIndiceCefalico", "lblRelacaoCF_DBP", "lblRelacaoCF_CA", "lblNotaIndices"})
        r.append(findChild<QWidget *>(QLatin1String(nome)));
    return r;
}

void TFormConfigUSObstetrico::chbChamarEmbriaoDeFetoClick()
{
    cbChamarEmbriaoDeFeto->setEnabled(chbChamarEmbriaoDeFeto->isChecked());
}

void TFormConfigUSObstetrico::chbCitarValoresNormaisIndicesObstetricosClick()
{
    const bool citar = chbCitarValoresNormaisIndicesObstetricos->isChecked();
    for (QWidget *w : controlesDosIndices())
        w->setEnabled(citar);
}

void TFormConfigUSObstetrico::aposMostrarValores()
{
    chbChamarEmbriaoDeFetoClick();
    chbCitarValoresNormaisIndicesObstetricosClick();
}

bool TFormConfigUSObstetrico::validar()
{
    if (chbCitarValoresNormaisIndicesObstetricos->isChecked())
        for (const Faixa &f : kFaixas)
            if (findChild<QDoubleSpinBox *>(QLatin1String(f.minimo))->value() >= findChild<QDoubleSpinBox *>(QLatin1String(f.maximo))->value()) {
                Dialogos::Informacao(QString::fromUtf8(f.mensagem));
                return false;
            }
    // The report counts the weeks with this number: anything but a whole week from 8 to 13 is refused
    // here rather than replaced by 10 when the form reads it.
    const QString semana = cbChamarEmbriaoDeFeto->currentText().trimmed();
    bool ok = false;
    const int n = semana.toInt(&ok);
    if (!ok || n < 8 || n > 13 || !StringContemApenasNumeros(semana)) {
        Dialogos::Informacao(QStringLiteral("A semana a partir da qual o embrião é chamado de feto deve ser um número inteiro de 8 a 13."));
        return false;
    }
    return true;
}

QList<std::pair<QString *, QString>> TFormConfigUSObstetrico::valoresDerivados() const
{
    for (const char *nome : kSempreCitados)
        if (findChild<QCheckBox *>(QLatin1String(nome))->isChecked())
            return {};
    return {{&SempreCitarDBP, QStringLiteral("true")}};
}
