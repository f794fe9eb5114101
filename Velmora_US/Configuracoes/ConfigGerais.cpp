#include "ConfigGerais.h"

#include "Comum/JanelaModal.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Ostrak_RotinasGerais.h"
#include "TemposDasDicas.h"
#include "TextoArquivo.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TFormConfigGerais *FormConfigGerais = nullptr;

void Exibe_Configuracoes_Gerais()
{
    Exibe_Janela_Modal(FormConfigGerais);
}

namespace {

using C = Configuracoes::Chave;

const QString kVerdadeiro = QStringLiteral("true");
const QString kFalso = QStringLiteral("false");
const QString kFontePadrao = QStringLiteral("Calibri");
const QString kEspacamentoPadrao = QStringLiteral("1,15 pt (padrão)");

// Line spacing: combo text and stored value, the same pairs both ways.
const std::pair<const char *, const char *> kEspacamentos[] = {
    {"0,50 pt", "120"}, {"0,85 pt", "180"}, {"1,00 pt", "240"},
    {"1,15 pt (padrão)", "276"}, {"1,50 pt", "360"}, {"2,00 pt", "480"},
};

const char *const kCodificacoes[] = {"Unicode", "Ansi", "Unicode literal", "Ansi literal"};

struct Caixa {
    const char *nome;
    const char *rotulo;
    const char *dica;
    C chave;
};

const Caixa kCaixasAvancadas[] = {
    {"cbInserir_Tags_no_Laudo", "Incluir tags de laudo estruturado no laudo", nullptr, C::Inserir_Tags_no_Laudo},
    {"chkUsarRTFLineAoInvesDePar", "Usar código RTF \"\\line\" ao invés de \"\\par\"",
     "Muda a formatação RTF (apenas para fins de compatibilidade com alguns softwares)", C::UsarRTFLineAoInvesDePar},
    {"chbInserirTagsHTML", "Copiar o texto em formato HTML ao invés de RTF",
     "Apenas para fins de compatibilidade com alguns softwares", C::CopiarEmHTML},
};
const Caixa kCaixasAvancadas2[] = {
    {"chbConfigGeraisAtivarRodaDoMouseNosControlesNumericos", "Ativar roda do mouse nos controles numéricos",
     "Permite alterar valores nos controls numéricos usando a roda do mouse", C::AtivarRodaDoMouseNosControlesNumericos},
    {"chbConfigGeraisPreVizualizarLaudo", "Exibir automaticamente o laudo gerado",
     "Muda para a aba do editor de texto automaticamente após gerar o laudo", C::PreVizualizarLaudo},
    {"chbLembrarTamanhoDaJanela", "Lembrar o tamanho da janela",
     "Restaura as últimas dimensões da janela do Velmora ao reabri-lo", C::LembrarTamanhoDaJanela},
    {"chbImprimir_com_modo_alternativo", "Imprimir com método alternativo",
     "Usa uma rotina de impressão alternativa para tentar solucionar evnetuais bugs de impressão",
     C::Imprimir_com_modo_alternativo},
};
const Caixa kCaixasDoTitulo[] = {
    {"chbTituloMaiusculas", "usar só letras maiúsculas", nullptr, C::TituloMaiusculas},
    {"chbTituloNegrito", "negrito", nullptr, C::TituloNegrito},
    {"chbTituloSublinhado", "sublinhado", nullptr, C::TituloSublinhado},
    {"chbTituloItalico", "itálico", nullptr, C::TituloItalico},
    {"chbTituloCentralizado", "centralizado", nullptr, C::TituloCentralizado},
};
const Caixa kCaixasDoCorpo[] = {
    {"chbLaudoEmItalico", "texto inteiro em itálico", nullptr, C::LaudoEmItalico},
    {"chbConfigGeraisIniciarParagrafosComTab", "Iniciar parágrafos com TAB", nullptr, C::IniciarParagrafosComTab},
};
const Caixa kCaixasDaConclusao[] = {
    {"cbConclusaoDoisPontos", "usar dois pontos (:)", nullptr, C::ConclusaoDoisPontos},
    {"cbConclusaoNegrito", "em negrito", nullptr, C::ConclusaoNegrito},
    {"cbConclusaoMaiusculas", "em letras maiúsculas", nullptr, C::ConclusaoMaiusculas},
    {"chbTextoDaConclusaoEmNegrito", "conclusão inteira em negrito", nullptr, C::TextoDaConclusaoEmNegrito},
    {"chbTextoDaConclusaoEmMaiusculas", "conclusão inteira em maiúsculas", nullptr, C::TextoDaConclusaoEmMaiusculas},
    {"chbConclusao_dentro_de_Tabela", "conclusão disposta lado-a-lado", nullptr, C::Conclusao_dentro_de_Tabela},
};

const QString kDicaDasTags = QStringLiteral(
    "Permite incluir palavras-chave invisíveis no laudo, contendo o diagnóstico do exame (Ex: #esteatose_hepatica, "
    "#colecistectomia, #mioma, etc).\n"
    "Posteriormente, estas tags podem ser pesquisadas no banco de dados do RIS, permitindo encontrar laudos pelo diagnóstico.\n"
    "ATENÇÃO: este recurso pode ser incompatível com alguns softwares de digitação, fazendo com que as tags tornem-se "
    "visíveis ao final do texto do laudo.\n"
    "Para uma lista completa das palavras-chave usadas pelo Velmora, leia a seção \"Tags para laudo estruturado\" da Ajuda "
    "do Velmora.");

// A stored colour as the sample shows it: the whole number limited to its red, green and blue
// bytes (red lowest); a text that is no whole number shows black.
QColor corDoTexto(const QString &texto)
{
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return Qt::black;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QString textoDaCor(const QColor &cor)
{
    return QString::number(cor.red() | (cor.green() << 8) | (cor.blue() << 16));
}

TFormConfigGerais::EscolhaDeCor &escolhaDeCor()
{
    static TFormConfigGerais::EscolhaDeCor e;
    return e;
}

QGroupBox *grupo(QWidget *pai, const char *nome, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    return g;
}

} // namespace

TFormConfigGerais::TFormConfigGerais(QWidget *parent)
    : TJanelaDeConfiguracoesDoPrograma(QStringLiteral("TFormConfigGerais"), QStringLiteral("Velmora - Configurações Gerais"),
                                       QStringLiteral("Configurações Gerais"), QSize(985, 616), parent)
{
    // Long hints here: they show soon and stay long enough to read, from now on in every window.
    TemposDasDicas::Define_Tempos_das_Dicas(250, 25000);
    construir();
}

void TFormConfigGerais::construir()
{
    ScrollBox1->setStyleSheet(QStringLiteral("#pnlConteudo { background-color: rgb(240, 240, 240); }"));
    QWidget *pai = conteudo();
    auto *grade = new QGridLayout(pai);

    auto radios = [this](QWidget *dono, QLayout *disposicao, C chave, std::initializer_list<TOpcoesDeConfiguracao::Opcao> itens,
                         int padrao, bool outroNoSegundo = false) {
        TOpcoesDeConfiguracao *g = opcoes(dono, disposicao, itens, padrao, outroNoSegundo);
        m_grupos.append({chave, g});
        return g;
    };
    auto caixas = [this](QWidget *dono, QLayout *disposicao, const auto &tabela) {
        for (const Caixa &c : tabela) {
            auto *caixa = new QCheckBox(QString::fromUtf8(c.rotulo), dono);
            caixa->setObjectName(QLatin1String(c.nome));
            if (c.dica)
                caixa->setToolTip(QString::fromUtf8(c.dica));
            disposicao->addWidget(caixa);
            acompanhar(caixa);
            m_caixas.insert(c.chave, caixa);
        }
    };
    auto fonte = [this](QWidget *dono, const char *nome, const char *dica) {
        auto *g = grupo(dono, "", QStringLiteral("Nome da fonte"));
        auto *l = new QVBoxLayout(g);
        auto *combo = new QFontComboBox(g);
        combo->setObjectName(QLatin1String(nome));
        combo->setToolTip(QString::fromUtf8(dica));
        combo->setEditable(true);
        l->addWidget(combo);
        acompanhar(combo);
        return std::pair{g, combo};
    };
    auto cor = [this](QWidget *dono, QLayout *disposicao, const char *nomeBotao, const char *rotulo, const char *nomeAmostra,
                      int indice) {
        auto *linha = new QHBoxLayout;
        auto *b = new QPushButton(QString::fromUtf8(rotulo), dono);
        b->setObjectName(QLatin1String(nomeBotao));
        b->setAutoDefault(false);
        auto *amostra = new QFrame(dono);
        amostra->setObjectName(QLatin1String(nomeAmostra));
        amostra->setFixedSize(40, 22);
        amostra->setFrameShape(QFrame::Box);
        amostra->setAutoFillBackground(true);
        linha->addWidget(b);
        linha->addWidget(amostra);
        linha->addStretch(1);
        static_cast<QBoxLayout *>(disposicao)->addLayout(linha);
        connect(b, &QPushButton::clicked, this, [this, indice] { Executa_Protegido([this, indice] { escolherCor(indice); }); });
        return amostra;
    };

    // ---- Title ----------------------------------------------------------------------------------
    auto *titulo = grupo(pai, "gbTituloDosLaudos", QStringLiteral("Título dos laudos"));
    auto *colTitulo = new QVBoxLayout(titulo);
    auto *tamTitulo = grupo(titulo, "gbTamanhoDaFonteTitulo", QStringLiteral("Tamanho da fonte"));
    auto *linhaTamTitulo = new QHBoxLayout(tamTitulo);
    TOpcoesDeConfiguracao *g = radios(tamTitulo, linhaTamTitulo, C::TamanhoDaFonteTitulo,
                      {{"rb9Titulo", "9", "9"}, {"rb10Titulo", "10", "10"}, {"rb11Titulo", "11", "11"},
                        {"rb12Titulo", "12", "12"}, {"rb14Titulo", "14", "14"}, {"rb16Titulo", "16", "16"}},
                      3);
    g->sinonimos.insert(QStringLiteral("13"), QStringLiteral("14"));
    colTitulo->addWidget(tamTitulo);
    auto [fonteTitulo, comboTitulo] = fonte(titulo, "JvFontComboBoxTitulo", "Nome da fonte que será usada no título dos laudos");
    JvFontComboBoxTitulo = comboTitulo;
    colTitulo->addWidget(fonteTitulo);
    auto *formTitulo = grupo(titulo, "gbFormatacaoTitulo", QStringLiteral("Formatação"));
    auto *colFormTitulo = new QVBoxLayout(formTitulo);
    caixas(formTitulo, colFormTitulo, kCaixasDoTitulo);
    colTitulo->addWidget(formTitulo);
    Shape1 = cor(titulo, colTitulo, "btnEscolherCorDoTitulo", "Escolher cor do título", "Shape1", 0);
    colTitulo->addStretch(1);
    grade->addWidget(titulo, 0, 0);

    // ---- Body -----------------------------------------------------------------------------------
    auto *corpo = grupo(pai, "gbCorpoDosLaudos", QStringLiteral("Corpo dos laudos"));
    auto *colCorpo = new QVBoxLayout(corpo);
    auto [fonteCorpo, comboCorpo] = fonte(corpo, "JvFontComboBoxLaudo", "Nome da fonte que será usada no corpo e conclusão dos laudos");
    JvFontComboBoxLaudo = comboCorpo;
    colCorpo->addWidget(fonteCorpo);
    auto *formCorpo = grupo(corpo, "gbFormatacaoCorpo", QStringLiteral("Formatação"));
    auto *colFormCorpo = new QVBoxLayout(formCorpo);
    caixas(formCorpo, colFormCorpo, kCaixasDoCorpo);
    auto *linhaEsp = new QHBoxLayout;
    auto *rotuloEsp = new QLabel(QStringLiteral("Espaçamento entre linhas:"), formCorpo);
    cbEspacamentoEntreLinhas = new QComboBox(formCorpo);
    cbEspacamentoEntreLinhas->setObjectName(QStringLiteral("cbEspacamentoEntreLinhas"));
    cbEspacamentoEntreLinhas->setEditable(true);
    cbEspacamentoEntreLinhas->setInsertPolicy(QComboBox::NoInsert);
    for (const auto &[texto, valor] : kEspacamentos)
        cbEspacamentoEntreLinhas->addItem(QString::fromUtf8(texto));
    cbEspacamentoEntreLinhas->setCurrentText(kEspacamentoPadrao);
    acompanhar(cbEspacamentoEntreLinhas);
    rotuloEsp->setBuddy(cbEspacamentoEntreLinhas);
    linhaEsp->addWidget(rotuloEsp);
    linhaEsp->addWidget(cbEspacamentoEntreLinhas, 1);
    colFormCorpo->addLayout(linhaEsp);
    colCorpo->addWidget(formCorpo);
    auto *tamCorpo = grupo(corpo, "gbTamanhoDaFonte", QStringLiteral("Tamanho da fonte"));
    auto *linhaTamCorpo = new QHBoxLayout(tamCorpo);
    g = radios(tamCorpo, linhaTamCorpo, C::TamanhoDaFonte,
               {{"rb9", "9", "9"}, {"rb10", "10", "10"}, {"rb11", "11", "11"}, {"rb12", "12", "12"}, {"rb14", "14", "14"}}, 3);
    g->sinonimos.insert(QStringLiteral("13"), QStringLiteral("14"));
    colCorpo->addWidget(tamCorpo);
    Shape2 = cor(corpo, colCorpo, "btnEscolherCorDoTexto", "Escolher cor do laudo", "Shape2", 1);
    auto *alinhamento = grupo(corpo, "gbAlinhamentoPadrao", QStringLiteral("Alinhamento padrão do texto"));
    auto *colAlin = new QVBoxLayout(alinhamento);
    radios(alinhamento, colAlin, C::TextoJustificado,
           {{"rbTextoJustificado", "texto justificado", "true"}, {"rbTextoAlinhadoAEsquerda", "texto alinhado à esquerda", "false"}},
           0, true);
    colCorpo->addWidget(alinhamento);
    colCorpo->addStretch(1);
    grade->addWidget(corpo, 0, 1);

    // ---- Conclusion -----------------------------------------------------------------------------
    auto *conclusao = grupo(pai, "gbConclusaoDosLaudos", QStringLiteral("Conclusão dos laudos"));
    auto *colConc = new QVBoxLayout(conclusao);
    auto *concluir = grupo(conclusao, "gbConcluirLaudosCom", QStringLiteral("Concluir laudos com"));
    auto *colConcluir = new QVBoxLayout(concluir);
    const auto radioDaConclusao = [&](const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, concluir);
        r->setObjectName(QLatin1String(nome));
        acompanhar(r);
        return r;
    };
    rbConclusao = radioDaConclusao("rbConclusao", QStringLiteral("Conclusão"));
    rbOpiniao = radioDaConclusao("rbOpiniao", QStringLiteral("Opinião"));
    rbImpressaoDiagnostica = radioDaConclusao("rbImpressaoDiagnostica", QStringLiteral("Impressão Diagnóstica"));
    rbOutraExpressao = radioDaConclusao("rbOutraExpressao", QString());
    rbConclusao->setChecked(true);
    colConcluir->addWidget(rbConclusao);
    colConcluir->addWidget(rbOpiniao);
    colConcluir->addWidget(rbImpressaoDiagnostica);
    auto *linhaOutra = new QHBoxLayout;
    linhaOutra->addWidget(rbOutraExpressao);
    auto *rotuloOutra = new QLabel(QStringLiteral("Outra expressão:"), concluir);
    edtOutraExpressao = new QLineEdit(concluir);
    edtOutraExpressao->setObjectName(QStringLiteral("edtOutraExpressao"));
    edtOutraExpressao->setEnabled(false);
    rotuloOutra->setBuddy(edtOutraExpressao);
    acompanhar(edtOutraExpressao);
    linhaOutra->addWidget(rotuloOutra);
    linhaOutra->addWidget(edtOutraExpressao, 1);
    colConcluir->addLayout(linhaOutra);
    connect(rbOutraExpressao, &QRadioButton::toggled, this, [this](bool marcado) {
        edtOutraExpressao->setEnabled(marcado);
        if (marcado && !carregando())
            edtOutraExpressao->setFocus();
    });
    colConc->addWidget(concluir);
    auto *formConc = grupo(conclusao, "gbFormatacaoConclusao", QStringLiteral("Formatação"));
    auto *colFormConc = new QVBoxLayout(formConc);
    caixas(formConc, colFormConc, kCaixasDaConclusao);
    colConc->addWidget(formConc);
    Shape3 = cor(conclusao, colConc, "btnEscolherCorDaConclusao", "Escolher cor da conclusão", "Shape3", 2);
    colConc->addStretch(1);
    grade->addWidget(conclusao, 0, 2);

    // ---- Wording and units ----------------------------------------------------------------------
    auto *terminologia = grupo(pai, "gbTerminologiaPreferida", QStringLiteral("Terminologia preferida "));
    auto *colTerm = new QVBoxLayout(terminologia);
    radios(terminologia, colTerm, C::TerminologiaPreferidaEcogenicidade,
           {{"rbConfigGeraisAnecogenico", "hiper/hipo/anecogênico", "anecogênico"},
             {"rbConfigGeraisAnecoico", "hiper/hipo/anecóico", "anecóico"},
             {"rbConfigGeraisAnecoide", "hiper/hipo/anecóide", "anecóide"},
             {"rbConfigGeraisAnecoicoSemAcento", "hiper/hipo/anecoico", "anecoico"},
             {"rbConfigGeraisAnecoideSemAcento", "hiper/hipo/anecoide", "anecoide"}},
           0);
    grade->addWidget(terminologia, 1, 0);

    auto *volumes = grupo(pai, "gbUnidadeParaVolumes", QStringLiteral("Unidade a usar para volumes "));
    auto *linhaVol = new QHBoxLayout(volumes);
    radios(volumes, linhaVol, C::UnidadeAUsarParaVolumes,
           {{"rbUsarCm3NosVolumes", "cm³", "cm3"}, {"rbUsarCcNosVolumes", "cc", "cc"}, {"rbUsarMlNosVolumes", "ml", "ml"}}, 0);
    linhaVol->addStretch(1);
    grade->addWidget(volumes, 1, 1, Qt::AlignTop);
    auto *formularios = grupo(pai, "gbUnidadeNosFormularios", QStringLiteral("Unidade a usar nos formulários "));
    auto *colForm = new QVBoxLayout(formularios);
    auto *linhaForm = new QHBoxLayout;
    radios(formularios, linhaForm, C::UnidadeAUsarNosFormularios,
           {{"rbUsarCmNoFormulario", "cm", "cm"}, {"rbUsarMmNoFormulario", "mm", "mm"}}, 1, true);
    linhaForm->addStretch(1);
    colForm->addLayout(linhaForm);
    auto *obs = new QLabel(QStringLiteral("Obs: o laudo será sempre exibido em cm, com exceção do US obstétrico"), formularios);
    obs->setObjectName(QStringLiteral("lblObsUnidade"));
    obs->setWordWrap(true);
    colForm->addWidget(obs);
    grade->addWidget(formularios, 1, 2, Qt::AlignTop);

    auto *modo = grupo(pai, "gbModoPadraoDeOperacao", QStringLiteral("Modo padrão de operação do Velmora"));
    auto *colModo = new QVBoxLayout(modo);
    radios(modo, colModo, C::VelmoraEmModoParalelo,
           {{"rbVelmoraEmModoParalelo",
              "PARALELO: escolha esse modo se você vai usar o Velmora para gerar laudos e em seguida transferi-los para um "
              "outro software (RIS)",
              "true"},
             {"rbVelmoraEmModoIndependente",
              "INDEPENDENTE: escolha esse modo se você vai usar o Velmora sozinho, ou seja, o Velmora irá gerar os laudos e "
              "salvá-los em disco ",
              "false"}},
           0, true);
    grade->addWidget(modo, 3, 0, 1, 3);

    // ---- Advanced options -----------------------------------------------------------------------
    auto *avancadas = grupo(pai, "gbOpcoesAvancadas", QStringLiteral("Opções avançadas"));
    auto *linhaAv = new QHBoxLayout(avancadas);
    auto *colAv = new QVBoxLayout;
    caixas(avancadas, colAv, kCaixasAvancadas);
    m_caixas.value(C::Inserir_Tags_no_Laudo)->setToolTip(kDicaDasTags);
    chbInserirTagsHTML = m_caixas.value(C::CopiarEmHTML);
    cbCodificacaoHTML = new QComboBox(avancadas);
    cbCodificacaoHTML->setObjectName(QStringLiteral("cbCodificacaoHTML"));
    for (const char *c : kCodificacoes)
        cbCodificacaoHTML->addItem(QLatin1String(c));
    cbCodificacaoHTML->setEnabled(false);
    acompanhar(cbCodificacaoHTML);
    auto *linhaCod = new QHBoxLayout;
    linhaCod->addSpacing(20);
    linhaCod->addWidget(cbCodificacaoHTML);
    linhaCod->addStretch(1);
    colAv->addLayout(linhaCod);
    connect(chbInserirTagsHTML, &QCheckBox::toggled, cbCodificacaoHTML, &QComboBox::setEnabled);
    caixas(avancadas, colAv, kCaixasAvancadas2);
    colAv->addStretch(1);
    linhaAv->addLayout(colAv, 1);
    auto *reinicio = grupo(avancadas, "gbReinicializacao", QStringLiteral("Reinicialização dos valores dos formulários"));
    auto *colRein = new QVBoxLayout(reinicio);
    radios(reinicio, colRein, C::ConfigReiniciarFormulario,
           {{"rbConfigGeraisReiniciarManual",
              "manual (o usuário clica no botão \"Começar novo laudo\" quando quiser)", "manual"},
             {"rbConfigGeraisReiniciarSemiAutomatico",
              "semi-automática (o programa pergunta se o usuário quer reiniciar após gerar um laudo)", "semiauto"},
             {"rbConfigGeraisReiniciarAutomatico",
              "automática (o programa reinicia o formulário automaticamente após cada laudo gerado)", "auto"}},
           0);
    colRein->addStretch(1);
    linhaAv->addWidget(reinicio, 1);
    grade->addWidget(avancadas, 2, 0, 1, 3);
    for (int c = 0; c < 3; ++c)
        grade->setColumnStretch(c, 1);

    btResetarConfiguracoesGerais = adicionarBotao(QStringLiteral("btResetarConfiguracoesGerais"), QStringLiteral("Resetar configurações"),
                                                  QStringLiteral("Limpa as configurações e remarca as opções padrão"));
    separarBotoes();
    btGravarConfiguracoesGerais = adicionarBotao(QStringLiteral("btGravarConfiguracoesGerais"), QStringLiteral("Gravar e fechar"),
                                                 QStringLiteral("Salva as configurações atuais"));
    connect(btResetarConfiguracoesGerais, &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btResetarConfiguracoesGeraisClick(); }); });
    connect(btGravarConfiguracoesGerais, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { Gravar(); }); });
}

// ---- Show, reset, save --------------------------------------------------------------------------------

namespace {

// A font combo shows the stored font when it is a font the program knows, otherwise "Calibri".
void mostrarFonte(QFontComboBox *combo, const QString &familia)
{
    combo->setEditText(Configuracoes::fonteConhecida(familia) ? familia.trimmed() : kFontePadrao);
}

// The font a combo stands for: one the program knows, or "Calibri".
QString fonteDoCombo(const QFontComboBox *combo)
{
    const QString texto = combo->currentText().trimmed();
    return Configuracoes::fonteConhecida(texto) ? texto : kFontePadrao;
}

} // namespace

void TFormConfigGerais::mostrar(const std::function<QString(Chave)> &valor)
{
    mostrarFonte(JvFontComboBoxLaudo, valor(C::NomeDaFonte));
    mostrarFonte(JvFontComboBoxTitulo, valor(C::NomeDaFonteTitulo));
    for (const auto &[chave, g] : std::as_const(m_grupos))
        g->mostrar(valor(chave));
    for (auto it = m_caixas.cbegin(); it != m_caixas.cend(); ++it)
        it.value()->setChecked(valor(it.key()) == kVerdadeiro);
    cbCodificacaoHTML->setEnabled(chbInserirTagsHTML->isChecked());

    const int codificacao = cbCodificacaoHTML->findText(valor(C::CodificacaoHTML), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (codificacao >= 0)
        cbCodificacaoHTML->setCurrentIndex(codificacao);

    cbEspacamentoEntreLinhas->setCurrentText(kEspacamentoPadrao);
    for (const auto &[texto, guardado] : kEspacamentos)
        if (valor(C::EspacamentoEntreLinhas) == QLatin1String(guardado))
            cbEspacamentoEntreLinhas->setCurrentText(QString::fromUtf8(texto));

    const QString conclusao = valor(C::ConclusaoPreferida);
    if (conclusao == rbConclusao->text())
        rbConclusao->setChecked(true);
    else if (conclusao == rbImpressaoDiagnostica->text())
        rbImpressaoDiagnostica->setChecked(true);
    else if (conclusao == rbOpiniao->text())
        rbOpiniao->setChecked(true);
    else {
        rbOutraExpressao->setChecked(true);
        edtOutraExpressao->setText(conclusao);
    }

    m_cores[0] = valor(C::CorDoTituloEmRGB);
    m_cores[1] = valor(C::CorDoLaudoEmRGB);
    m_cores[2] = valor(C::CorDaConclusaoEmRGB);
    for (int i = 0; i < 3; ++i)
        pintarAmostra(i);
}

void TFormConfigGerais::preencher()
{
    mostrar([](Chave c) { return *Configuracoes::item(c).global; });
}

void TFormConfigGerais::btResetarConfiguracoesGeraisClick()
{
    mostrar([](Chave c) { return Configuracoes::padrao(c); });
    edtOutraExpressao->clear();
    cbCodificacaoHTML->setCurrentIndex(0);
    marcarAlterado();
    ScrollBox1->setFocus();
    ScrollBox1->verticalScrollBar()->setValue(0);
}

QHash<Configuracoes::Chave, QString> TFormConfigGerais::valores() const
{
    QHash<Chave, QString> v;
    v.insert(C::NomeDaFonte, fonteDoCombo(JvFontComboBoxLaudo));
    v.insert(C::NomeDaFonteTitulo, fonteDoCombo(JvFontComboBoxTitulo));
    for (const auto &[chave, g] : m_grupos)
        v.insert(chave, g->valor());
    for (auto it = m_caixas.cbegin(); it != m_caixas.cend(); ++it)
        v.insert(it.key(), it.value()->isChecked() ? kVerdadeiro : kFalso);
    v.insert(C::CodificacaoHTML, cbCodificacaoHTML->currentText());
    // A typed spacing that is none of the six texts stores the default.
    v.insert(C::EspacamentoEntreLinhas, QStringLiteral("276"));
    for (const auto &[texto, guardado] : kEspacamentos)
        if (cbEspacamentoEntreLinhas->currentText() == QString::fromUtf8(texto))
            v.insert(C::EspacamentoEntreLinhas, QLatin1String(guardado));
    if (rbOutraExpressao->isChecked())
        v.insert(C::ConclusaoPreferida, edtOutraExpressao->text());
    else if (rbOpiniao->isChecked())
        v.insert(C::ConclusaoPreferida, rbOpiniao->text());
    else if (rbImpressaoDiagnostica->isChecked())
        v.insert(C::ConclusaoPreferida, rbImpressaoDiagnostica->text());
    else
        v.insert(C::ConclusaoPreferida, rbConclusao->text());
    v.insert(C::CorDoTituloEmRGB, m_cores[0]);
    v.insert(C::CorDoLaudoEmRGB, m_cores[1]);
    v.insert(C::CorDaConclusaoEmRGB, m_cores[2]);
    return v;
}

bool TFormConfigGerais::gravarConfiguracoes(QString *erro)
{
    const QHash<Chave, QString> v = valores();
    // The 34 keys of the general section, in the order the file has always been written.
    static const C kOrdem[] = {
        C::NomeDaFonte, C::EspacamentoEntreLinhas, C::TamanhoDaFonte, C::NomeDaFonteTitulo, C::TamanhoDaFonteTitulo,
        C::ConclusaoPreferida, C::ConclusaoMaiusculas, C::ConclusaoNegrito, C::TextoDaConclusaoEmNegrito,
        C::TextoDaConclusaoEmMaiusculas, C::ConclusaoDoisPontos, C::Conclusao_dentro_de_Tabela, C::TituloNegrito,
        C::TituloItalico, C::LaudoEmItalico, C::TituloCentralizado, C::TituloSublinhado, C::ConfigReiniciarFormulario,
        C::TituloMaiusculas, C::CorDoTituloEmRGB, C::CorDoLaudoEmRGB, C::CorDaConclusaoEmRGB,
        C::TerminologiaPreferidaEcogenicidade, C::IniciarParagrafosComTab, C::PreVizualizarLaudo,
        C::UnidadeAUsarNosFormularios, C::UnidadeAUsarParaVolumes, C::AtivarRodaDoMouseNosControlesNumericos,
        C::UsarRTFLineAoInvesDePar, C::Inserir_Tags_no_Laudo, C::CopiarEmHTML, C::CodificacaoHTML,
        C::VelmoraEmModoParalelo, C::TextoJustificado,
    };
    QList<std::pair<Chave, QString>> gerais;
    for (C c : kOrdem)
        gerais.append({c, v.value(c)});
    Alimenta_Log(QStringLiteral("Gravando as configurações gerais"));
    // The settings file and the local switches are one write: when "local.cfg" cannot be written,
    // neither is, and memory keeps what it had. The two local switches reach memory only together
    // with their file.
    const QString lembrarAntes = LembrarTamanhoDaJanela, imprimirAntes = Imprimir_com_modo_alternativo;
    LembrarTamanhoDaJanela = v.value(C::LembrarTamanhoDaJanela);
    Imprimir_com_modo_alternativo = v.value(C::Imprimir_com_modo_alternativo);
    if (!Configuracoes::gravar(gerais + ServicosDoPrincipal::valoresLocais(), erro)) {
        LembrarTamanhoDaJanela = lembrarAntes;
        Imprimir_com_modo_alternativo = imprimirAntes;
        return false;
    }
    return true;
}

void TFormConfigGerais::aplicar()
{
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    ServicosDoPrincipal::limparIndicadoresDeConfiguracoesAplicadas();
    ServicosDoPrincipal::PiscaAJanelaParaAplicarNovasConfiguracoes();
    ServicosDoPrincipal::Oculta_um_dos_Editores_de_Laudo();
}

// ---- Colours ---------------------------------------------------------------------------------------

void TFormConfigGerais::definirEscolhaDeCor(EscolhaDeCor escolha)
{
    escolhaDeCor() = std::move(escolha);
}

void TFormConfigGerais::escolherCor(int indice)
{
    std::optional<QColor> escolhida;
    if (escolhaDeCor()) {
        escolhida = escolhaDeCor()(m_ultimaCorEscolhida, this);
    } else {
        const QColor c = QColorDialog::getColor(m_ultimaCorEscolhida, this);
        if (c.isValid())
            escolhida = c;
    }
    if (!escolhida || !escolhida->isValid())
        return;
    m_ultimaCorEscolhida = *escolhida;
    m_cores[indice] = textoDaCor(*escolhida);
    pintarAmostra(indice);
    marcarAlterado();
}

void TFormConfigGerais::pintarAmostra(int indice)
{
    QFrame *amostra = indice == 0 ? Shape1 : indice == 1 ? Shape2 : Shape3;
    QPalette p = amostra->palette();
    p.setColor(QPalette::Window, corDoTexto(m_cores[indice]));
    amostra->setPalette(p);
}
