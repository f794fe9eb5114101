/*
 * Edits the general report settings: fonts, sizes, colours, headings, units, mode and advanced
 * switches. The nested Construcao builds the groups and registers most radio groups and check
 * boxes under their settings key, in m_grupos and m_caixas. mostrar() and valores() walk those two
 * containers, one to show values and the other to collect them, and treat fonts, spacing,
 * encoding, heading and colours one by one. preencher() and the reset share mostrar(), differing
 * only in where the values come from. gravarConfiguracoes() writes what valores() collects, and
 * aplicar() reads the file again and refreshes the main window.
 */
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

#include <span>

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
// Must stay letter for letter the text of the "276" pair in the table below, because the spacing
// combo is filled, shown and read back by its text.
const QString kEspacamentoPadrao = QStringLiteral("1,15 pt (padrão)");

// Line spacing: combo text and stored value, the same pairs both ways.
// clang-format off
const std::pair<const char *, const char *> kEspacamentos[] = {
    {"0,50 pt", "120"}, {"0,85 pt", "180"}, {"1,00 pt", "240"},
    {"1,15 pt (padrão)", "276"}, {"1,50 pt", "360"}, {"2,00 pt", "480"},
};
// clang-format on

const char *const kCodificacoes[] = {"Unicode", "Ansi", "Unicode literal", "Ansi literal"};

// One check box as a table row. A setting that is a plain on/off needs a row here and, to reach
// the settings file, its key in the list of gravarConfiguracoes(); showing and collecting then
// follow without more code.
struct Caixa {
    // The object name, read as Latin-1, while the label and the hint are read as UTF-8 and may
    // carry accents.
    const char *nome;
    const char *rotulo;
    // Null when the box has no hint.
    const char *dica;
    // The key whose value is "true" when the box is ticked and "false" when it is not.
    C chave;
};

// clang-format off
const Caixa kCaixasAvancadas[] = {
    {"cbInserir_Tags_no_Laudo", "Incluir tags de laudo estruturado no laudo", nullptr, C::Inserir_Tags_no_Laudo},
    {"chkUsarRTFLineAoInvesDePar", "Usar código RTF \"\\line\" ao invés de \"\\par\"",
     "Muda a formatação RTF (apenas para fins de compatibilidade com alguns softwares)", C::UsarRTFLineAoInvesDePar},
    {"chbInserirTagsHTML", "Copiar o texto em formato HTML ao invés de RTF",
     "Apenas para fins de compatibilidade com alguns softwares", C::CopiarEmHTML},
};
// Kept apart from the first table because the encoding combo stands between the two, right under
// the HTML box. The last two rows are switches of this machine: gravarConfiguracoes() leaves them
// out of its ordered list and saves them with the local values.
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
// clang-format on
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

// Set on the box after its creation in opcoesAvancadas(), which is why the tags row of the table
// has a null hint.
const QString kDicaDasTags =
    QStringLiteral("Permite incluir palavras-chave invisíveis no laudo, contendo o diagnóstico do exame (Ex: #esteatose_hepatica, "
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
    // Parses a decimal number, spaces around it ignored. An empty text fails the parse as well and
    // gives black.
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return Qt::black;
    // Example: 255 gives pure red and 16711680 (0xFF0000) gives pure blue. Bits above the third
    // byte are dropped, so -1 shows as white instead of failing.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The inverse of corDoTexto(): red 255, green 128, blue 0 gives 255 + 32768 = "33023".
// Transparency is not stored.
QString textoDaCor(const QColor &cor)
{
    return QString::number(cor.red() | (cor.green() << 8) | (cor.blue() << 16));
}

// Holds the replacement for the colour dialog, shared by every window of this class. It is
// returned by reference so that definirEscolhaDeCor() can assign to it; while it tests false,
// escolherCor() uses QColorDialog.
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

// Builds the window's groups into the grid of its content. The controls are created in the order
// the Tab key walks them, so the order of the calls is the window's focus order.
struct TFormConfigGerais::Construcao {
    using Opcoes = std::initializer_list<TOpcoesDeConfiguracao::Opcao>;
    // A part of a column of its own, added to the column's group or to its formatting group.
    using Parte = void (Construcao::*)(QGroupBox *, QVBoxLayout *);

    // The font-size radios of a column: 12 selected at design, a stored 13 shown as 14.
    struct Tamanho {
        const char *grupo = nullptr; // the group's objectName; none: the column has no sizes
        C chave{};
        // Each option is its object name, label and stored value, as in "rbUsarCm3NosVolumes",
        // "cm³", "cm3". An initializer_list does not own its items, so these descriptions must be
        // used within the call they are written in, as construir() does, and not kept for later.
        Opcoes itens;
        bool acimaDaFonte = false; // above the font, else below the formatting boxes
    };
    // The font combo of a column and the window's member that keeps it.
    struct Fonte {
        const char *nome = nullptr; // none: the column has no font
        const char *dica = nullptr;
        QFontComboBox *TFormConfigGerais::*membro = nullptr;
    };
    // The colour button, its sample and the window's member that keeps the sample; `indice` is the
    // colour's place among the three.
    struct Cor {
        const char *botao;
        const char *rotulo;
        const char *amostra;
        int indice;
        QFrame *TFormConfigGerais::*membro;
    };
    // One of the three formatting columns (title, body, conclusion): a titled group holding, top
    // to bottom, its first part, the sizes when above the font, the font, the formatting boxes
    // (and what follows them in their group), the sizes when below, the colour and its last part.
    struct Coluna {
        // The object name of the whole column's group.
        const char *nome;
        const char *titulo;
        int coluna; // in the grid's first row
        // A null part is skipped, so a column names only the parts it has.
        Parte primeiraParte = nullptr;
        // When left out, its `grupo` stays null and the column gets no size radios; the conclusion
        // column relies on this.
        Tamanho tamanho;
        Fonte fonte;
        const char *formatacao; // the formatting group's objectName
        // A view of one of the static tables above, which outlive the window's construction; it
        // owns nothing.
        std::span<const Caixa> caixas;
        Parte depoisDasCaixas = nullptr; // inside the formatting group
        Cor cor;
        Parte ultimaParte = nullptr;
    };

    // The window being built. The builder itself is a local of construir() and is gone when that
    // returns, so signal handlers must capture the window and never the builder.
    TFormConfigGerais &j;
    QWidget *pai;
    QGridLayout *grade;

    void coluna(const Coluna &c);
    void concluirCom(QGroupBox *conclusao, QVBoxLayout *coluna);
    void espacamento(QGroupBox *formatacao, QVBoxLayout *coluna);
    void alinhamento(QGroupBox *corpo, QVBoxLayout *coluna);
    void terminologiaEUnidades();
    void modoDeOperacao();
    void opcoesAvancadas();
    void botoes();

    // `padrao` is the index of the option ticked at creation, counted from 0. It matters until
    // mostrar() sets the group from a real value.
    TOpcoesDeConfiguracao *radios(QWidget *dono, QLayout *disposicao, C chave, Opcoes itens, int padrao, bool outroNoSegundo = false);
    void caixas(QWidget *dono, QLayout *disposicao, std::span<const Caixa> tabela);
    void tamanho(QGroupBox *dono, QVBoxLayout *coluna, const Tamanho &t);
    QGroupBox *fonte(QGroupBox *dono, const Fonte &f);
    QFrame *cor(QGroupBox *dono, QVBoxLayout *coluna, const Cor &c);
};

void TFormConfigGerais::construir()
{
    // The selector confines the colour to the widget of that object name. A plain rule without it
    // would also be inherited by the controls inside.
    ScrollBox1->setStyleSheet(QStringLiteral("#pnlConteudo { background-color: rgb(240, 240, 240); }"));
    QWidget *pai = conteudo();
    Construcao c{.j = *this, .pai = pai, .grade = new QGridLayout(pai)};
    using Col = Construcao::Coluna;
    // clang-format off
    c.coluna(Col{
        .nome = "gbTituloDosLaudos", .titulo = "Título dos laudos", .coluna = 0,
        .tamanho = {.grupo = "gbTamanhoDaFonteTitulo", .chave = C::TamanhoDaFonteTitulo,
                    .itens = {{"rb9Titulo", "9", "9"}, {"rb10Titulo", "10", "10"}, {"rb11Titulo", "11", "11"},
                              {"rb12Titulo", "12", "12"}, {"rb14Titulo", "14", "14"}, {"rb16Titulo", "16", "16"}},
                    .acimaDaFonte = true},
        .fonte = {.nome = "JvFontComboBoxTitulo", .dica = "Nome da fonte que será usada no título dos laudos",
                  .membro = &TFormConfigGerais::JvFontComboBoxTitulo},
        .formatacao = "gbFormatacaoTitulo", .caixas = kCaixasDoTitulo,
        .cor = {.botao = "btnEscolherCorDoTitulo", .rotulo = "Escolher cor do título", .amostra = "Shape1", .indice = 0,
                .membro = &TFormConfigGerais::Shape1},
    });
    // `acimaDaFonte` is left false here, so the sizes come below the formatting group, unlike in
    // the title column. The line spacing goes inside that group, after its boxes, and the
    // alignment closes the column.
    c.coluna(Col{
        .nome = "gbCorpoDosLaudos", .titulo = "Corpo dos laudos", .coluna = 1,
        .tamanho = {.grupo = "gbTamanhoDaFonte", .chave = C::TamanhoDaFonte,
                    .itens = {{"rb9", "9", "9"}, {"rb10", "10", "10"}, {"rb11", "11", "11"}, {"rb12", "12", "12"}, {"rb14", "14", "14"}}},
        .fonte = {.nome = "JvFontComboBoxLaudo", .dica = "Nome da fonte que será usada no corpo e conclusão dos laudos",
                  .membro = &TFormConfigGerais::JvFontComboBoxLaudo},
        .formatacao = "gbFormatacaoCorpo", .caixas = kCaixasDoCorpo, .depoisDasCaixas = &Construcao::espacamento,
        .cor = {.botao = "btnEscolherCorDoTexto", .rotulo = "Escolher cor do laudo", .amostra = "Shape2", .indice = 1,
                .membro = &TFormConfigGerais::Shape2},
        .ultimaParte = &Construcao::alinhamento,
    });
    // No font and no sizes: the conclusion is written in the body's font, as the hint of the
    // body's combo says. The heading choice takes the top of the column instead.
    c.coluna(Col{
        .nome = "gbConclusaoDosLaudos", .titulo = "Conclusão dos laudos", .coluna = 2, .primeiraParte = &Construcao::concluirCom,
        .formatacao = "gbFormatacaoConclusao", .caixas = kCaixasDaConclusao,
        .cor = {.botao = "btnEscolherCorDaConclusao", .rotulo = "Escolher cor da conclusão", .amostra = "Shape3", .indice = 2,
                .membro = &TFormConfigGerais::Shape3},
    });
    // clang-format on
    c.terminologiaEUnidades();
    // Built before the advanced options although it sits below them, on grid row 3 against their
    // row 2. The row decides the place and the order of creation decides the Tab order, so
    // swapping the two calls would change the focus order without moving anything.
    c.modoDeOperacao();
    c.opcoesAvancadas();
    for (int coluna = 0; coluna < 3; ++coluna)
        c.grade->setColumnStretch(coluna, 1);
    c.botoes();
}

// Follows the description from top to bottom and skips what is null. The formatting group and the
// colour line are present in every column; the sizes appear once, on one side of the font or the
// other according to `acimaDaFonte`.
void TFormConfigGerais::Construcao::coluna(const Coluna &c)
{
    auto *g = grupo(pai, c.nome, QString::fromUtf8(c.titulo));
    auto *col = new QVBoxLayout(g);
    if (c.primeiraParte)
        (this->*c.primeiraParte)(g, col);
    if (c.tamanho.grupo && c.tamanho.acimaDaFonte)
        tamanho(g, col, c.tamanho);
    if (c.fonte.nome)
        col->addWidget(fonte(g, c.fonte));
    auto *formatacao = grupo(g, c.formatacao, QStringLiteral("Formatação"));
    auto *colFormatacao = new QVBoxLayout(formatacao);
    caixas(formatacao, colFormatacao, c.caixas);
    if (c.depoisDasCaixas)
        (this->*c.depoisDasCaixas)(formatacao, colFormatacao);
    col->addWidget(formatacao);
    if (c.tamanho.grupo && !c.tamanho.acimaDaFonte)
        tamanho(g, col, c.tamanho);
    // Stores the sample in the window's Shape1, Shape2 or Shape3. `indice` and `membro` of a
    // column must agree, because pintarAmostra() finds the frame again from the index alone: 0 is
    // Shape1, 1 is Shape2, 2 is Shape3.
    j.*c.cor.membro = cor(g, col, c.cor);
    if (c.ultimaParte)
        (this->*c.ultimaParte)(g, col);
    col->addStretch(1);
    grade->addWidget(g, 0, c.coluna);
}

TOpcoesDeConfiguracao *TFormConfigGerais::Construcao::radios(QWidget *dono, QLayout *disposicao, C chave, Opcoes itens, int padrao,
                                                             bool outroNoSegundo)
{
    TOpcoesDeConfiguracao *g = j.opcoes(dono, disposicao, itens, padrao, outroNoSegundo);
    // This registration is what makes mostrar() and valores() include the group. Radios created
    // without it have to be handled by hand in both, as the conclusion's heading is.
    j.m_grupos.append({chave, g});
    return g;
}

void TFormConfigGerais::Construcao::caixas(QWidget *dono, QLayout *disposicao, std::span<const Caixa> tabela)
{
    for (const Caixa &c : tabela) {
        auto *caixa = new QCheckBox(QString::fromUtf8(c.rotulo), dono);
        caixa->setObjectName(QLatin1String(c.nome));
        if (c.dica)
            caixa->setToolTip(QString::fromUtf8(c.dica));
        disposicao->addWidget(caixa);
        j.acompanhar(caixa);
        // Filed by key, so that mostrar() and valores() reach the box without knowing its name,
        // and opcoesAvancadas() can fetch single boxes again.
        j.m_caixas.insert(c.chave, caixa);
    }
}

void TFormConfigGerais::Construcao::tamanho(QGroupBox *dono, QVBoxLayout *coluna, const Tamanho &t)
{
    auto *g = grupo(dono, t.grupo, QStringLiteral("Tamanho da fonte"));
    auto *linha = new QHBoxLayout(g);
    // Index 3 is "12" in both lists, 9, 10, 11, 12, 14, 16 for the title and 9, 10, 11, 12, 14 for
    // the body. A size inserted before 12 would move the preselection to 11.
    radios(g, linha, t.chave, t.itens, 3)->sinonimos.insert(QStringLiteral("13"), QStringLiteral("14"));
    coluna->addWidget(g);
}

QGroupBox *TFormConfigGerais::Construcao::fonte(QGroupBox *dono, const Fonte &f)
{
    auto *g = grupo(dono, "", QStringLiteral("Nome da fonte"));
    auto *l = new QVBoxLayout(g);
    auto *combo = new QFontComboBox(g);
    combo->setObjectName(QLatin1String(f.nome));
    combo->setToolTip(QString::fromUtf8(f.dica));
    // mostrarFonte() puts the family in with setEditText(), which works only on an editable combo.
    // It also means the user can type any name; fonteDoCombo() replaces an unknown one by
    // "Calibri" when the values are collected.
    combo->setEditable(true);
    l->addWidget(combo);
    j.acompanhar(combo);
    j.*f.membro = combo;
    return g;
}

QFrame *TFormConfigGerais::Construcao::cor(QGroupBox *dono, QVBoxLayout *coluna, const Cor &c)
{
    auto *linha = new QHBoxLayout;
    auto *b = new QPushButton(QString::fromUtf8(c.rotulo), dono);
    b->setObjectName(QLatin1String(c.botao));
    b->setAutoDefault(false);
    auto *amostra = new QFrame(dono);
    amostra->setObjectName(QLatin1String(c.amostra));
    amostra->setFixedSize(40, 22);
    amostra->setFrameShape(QFrame::Box);
    // pintarAmostra() changes the palette's Window colour and nothing else. A frame does not paint
    // that colour by itself, so without this the sample would not show the choice.
    amostra->setAutoFillBackground(true);
    linha->addWidget(b);
    linha->addWidget(amostra);
    linha->addStretch(1);
    coluna->addLayout(linha);
    // The handler keeps the window's pointer and a copy of the index, because both the builder and
    // the description `c` are gone by the time the button is clicked.
    TFormConfigGerais *janela = &j;
    const int indice = c.indice;
    QObject::connect(b, &QPushButton::clicked, janela, [janela, indice] { Executa_Protegido([janela, indice] { janela->escolherCor(indice); }); });
    return amostra;
}

// The body's line spacing, below its formatting boxes.
void TFormConfigGerais::Construcao::espacamento(QGroupBox *formatacao, QVBoxLayout *coluna)
{
    auto *linha = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("Espaçamento entre linhas:"), formatacao);
    // A reference to the window's member, so the assignment below sets cbEspacamentoEntreLinhas
    // itself.
    QComboBox *&combo = j.cbEspacamentoEntreLinhas;
    combo = new QComboBox(formatacao);
    combo->setObjectName(QStringLiteral("cbEspacamentoEntreLinhas"));
    combo->setEditable(true);
    // Stops Enter from adding a typed text to the list, which stays at the six spacings that have
    // a stored value.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const auto &[texto, valor] : kEspacamentos)
        combo->addItem(QString::fromUtf8(texto));
    combo->setCurrentText(kEspacamentoPadrao);
    j.acompanhar(combo);
    rotulo->setBuddy(combo);
    linha->addWidget(rotulo);
    linha->addWidget(combo, 1);
    coluna->addLayout(linha);
}

// The body's default alignment, at the bottom of its column.
void TFormConfigGerais::Construcao::alinhamento(QGroupBox *corpo, QVBoxLayout *coluna)
{
    auto *g = grupo(corpo, "gbAlinhamentoPadrao", QStringLiteral("Alinhamento padrão do texto"));
    auto *col = new QVBoxLayout(g);
    // One key serves both radios: justified is stored as "true" and left-aligned as "false".
    radios(g, col, C::TextoJustificado,
           {{"rbTextoJustificado", "texto justificado", "true"}, {"rbTextoAlinhadoAEsquerda", "texto alinhado à esquerda", "false"}}, 0, true);
    coluna->addWidget(g);
}

// The conclusion's heading: three fixed words or a typed one, at the top of its column.
void TFormConfigGerais::Construcao::concluirCom(QGroupBox *conclusao, QVBoxLayout *coluna)
{
    auto *concluir = grupo(conclusao, "gbConcluirLaudosCom", QStringLiteral("Concluir laudos com"));
    auto *colConcluir = new QVBoxLayout(concluir);
    // These four radios stay out of m_grupos because the last one stands for free text, not for a
    // fixed value. mostrar() and valores() therefore treat them by name.
    const auto radioDaConclusao = [&](const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, concluir);
        r->setObjectName(QLatin1String(nome));
        j.acompanhar(r);
        return r;
    };
    // The label is also the stored value: valores() saves the text of the ticked radio and
    // mostrar() compares the stored text with it. Rewording one of these three labels would make
    // settings already saved with the old word appear under "Outra expressão".
    j.rbConclusao = radioDaConclusao("rbConclusao", QStringLiteral("Conclusão"));
    j.rbOpiniao = radioDaConclusao("rbOpiniao", QStringLiteral("Opinião"));
    j.rbImpressaoDiagnostica = radioDaConclusao("rbImpressaoDiagnostica", QStringLiteral("Impressão Diagnóstica"));
    // Has no text of its own; the label beside it belongs to the edit field as its buddy.
    j.rbOutraExpressao = radioDaConclusao("rbOutraExpressao", QString());
    j.rbConclusao->setChecked(true);
    colConcluir->addWidget(j.rbConclusao);
    colConcluir->addWidget(j.rbOpiniao);
    colConcluir->addWidget(j.rbImpressaoDiagnostica);
    auto *linhaOutra = new QHBoxLayout;
    linhaOutra->addWidget(j.rbOutraExpressao);
    auto *rotuloOutra = new QLabel(QStringLiteral("Outra expressão:"), concluir);
    QLineEdit *&outra = j.edtOutraExpressao;
    outra = new QLineEdit(concluir);
    outra->setObjectName(QStringLiteral("edtOutraExpressao"));
    // Matches the first radio being ticked just above, before the handler below is connected. From
    // then on the handler keeps the field enabled only while the free-text radio is ticked.
    outra->setEnabled(false);
    rotuloOutra->setBuddy(outra);
    j.acompanhar(outra);
    linhaOutra->addWidget(rotuloOutra);
    linhaOutra->addWidget(outra, 1);
    colConcluir->addLayout(linhaOutra);
    TFormConfigGerais *janela = &j;
    QObject::connect(j.rbOutraExpressao, &QRadioButton::toggled, janela, [janela](bool marcado) {
        janela->edtOutraExpressao->setEnabled(marcado);
        // The cursor jumps to the field when the choice is made in the open window, but not while
        // stored values are being loaded, when it would steal the initial focus.
        if (marcado && !janela->carregando())
            janela->edtOutraExpressao->setFocus();
    });
    coluna->addWidget(concluir);
}

// The echogenicity wording and the two units, the grid's second row.
void TFormConfigGerais::Construcao::terminologiaEUnidades()
{
    auto *terminologia = grupo(pai, "gbTerminologiaPreferida", QStringLiteral("Terminologia preferida "));
    auto *colTerm = new QVBoxLayout(terminologia);
    // The spellings with and without accent are separate stored values, so "anecóico" and
    // "anecoico" tick different radios.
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
    // Aligned to the top so that this short group keeps its own height beside the taller
    // terminology group in the same row.
    grade->addWidget(volumes, 1, 1, Qt::AlignTop);
    auto *formularios = grupo(pai, "gbUnidadeNosFormularios", QStringLiteral("Unidade a usar nos formulários "));
    auto *colForm = new QVBoxLayout(formularios);
    auto *linhaForm = new QHBoxLayout;
    // Index 1 preselects mm, unlike the volumes above, where index 0 preselects cm³.
    radios(formularios, linhaForm, C::UnidadeAUsarNosFormularios, {{"rbUsarCmNoFormulario", "cm", "cm"}, {"rbUsarMmNoFormulario", "mm", "mm"}}, 1,
           true);
    linhaForm->addStretch(1);
    colForm->addLayout(linhaForm);
    auto *obs = new QLabel(QStringLiteral("Obs: o laudo será sempre exibido em cm, com exceção do US obstétrico"), formularios);
    obs->setObjectName(QStringLiteral("lblObsUnidade"));
    obs->setWordWrap(true);
    colForm->addWidget(obs);
    grade->addWidget(formularios, 1, 2, Qt::AlignTop);
}

// Parallel or independent mode, across the grid's last row.
void TFormConfigGerais::Construcao::modoDeOperacao()
{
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
    // Row 3, spanning the three columns; row 2 belongs to the advanced options.
    grade->addWidget(modo, 3, 0, 1, 3);
}

// The advanced switches beside the form reset, across the grid's third row.
void TFormConfigGerais::Construcao::opcoesAvancadas()
{
    auto *avancadas = grupo(pai, "gbOpcoesAvancadas", QStringLiteral("Opções avançadas"));
    auto *linhaAv = new QHBoxLayout(avancadas);
    auto *colAv = new QVBoxLayout;
    caixas(avancadas, colAv, kCaixasAvancadas);
    // Works only after caixas() has filled m_caixas with the first table. Before that, value()
    // would return a null pointer and the call would fail.
    j.m_caixas.value(C::Inserir_Tags_no_Laudo)->setToolTip(kDicaDasTags);
    j.chbInserirTagsHTML = j.m_caixas.value(C::CopiarEmHTML);
    QComboBox *&codificacao = j.cbCodificacaoHTML;
    codificacao = new QComboBox(avancadas);
    codificacao->setObjectName(QStringLiteral("cbCodificacaoHTML"));
    for (const char *c : kCodificacoes)
        codificacao->addItem(QLatin1String(c));
    // Starts disabled because the HTML box starts unticked; the connection below then follows that
    // box.
    codificacao->setEnabled(false);
    j.acompanhar(codificacao);
    auto *linhaCod = new QHBoxLayout;
    linhaCod->addSpacing(20);
    linhaCod->addWidget(codificacao);
    linhaCod->addStretch(1);
    colAv->addLayout(linhaCod);
    QObject::connect(j.chbInserirTagsHTML, &QCheckBox::toggled, codificacao, &QComboBox::setEnabled);
    // Added after the combo, so that these boxes come after it both on the screen and in the Tab
    // order.
    caixas(avancadas, colAv, kCaixasAvancadas2);
    colAv->addStretch(1);
    linhaAv->addLayout(colAv, 1);
    auto *reinicio = grupo(avancadas, "gbReinicializacao", QStringLiteral("Reinicialização dos valores dos formulários"));
    auto *colRein = new QVBoxLayout(reinicio);
    radios(reinicio, colRein, C::ConfigReiniciarFormulario,
           {{"rbConfigGeraisReiniciarManual", "manual (o usuário clica no botão \"Começar novo laudo\" quando quiser)", "manual"},
            {"rbConfigGeraisReiniciarSemiAutomatico", "semi-automática (o programa pergunta se o usuário quer reiniciar após gerar um laudo)",
             "semiauto"},
            {"rbConfigGeraisReiniciarAutomatico", "automática (o programa reinicia o formulário automaticamente após cada laudo gerado)", "auto"}},
           0);
    colRein->addStretch(1);
    linhaAv->addWidget(reinicio, 1);
    grade->addWidget(avancadas, 2, 0, 1, 3);
}

void TFormConfigGerais::Construcao::botoes()
{
    j.btResetarConfiguracoesGerais = j.adicionarBotao(QStringLiteral("btResetarConfiguracoesGerais"), QStringLiteral("Resetar configurações"),
                                                      QStringLiteral("Limpa as configurações e remarca as opções padrão"));
    j.separarBotoes();
    j.btGravarConfiguracoesGerais = j.adicionarBotao(QStringLiteral("btGravarConfiguracoesGerais"), QStringLiteral("Gravar e fechar"),
                                                     QStringLiteral("Salva as configurações atuais"));
    TFormConfigGerais *janela = &j;
    QObject::connect(j.btResetarConfiguracoesGerais, &QPushButton::clicked, janela,
                     [janela] { Executa_Protegido([janela] { janela->btResetarConfiguracoesGeraisClick(); }); });
    QObject::connect(j.btGravarConfiguracoesGerais, &QPushButton::clicked, janela, [janela] { Executa_Protegido([janela] { janela->Gravar(); }); });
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

// Shows a full set of values, asking `valor` for the text of each key. The source is a parameter
// so that the stored settings and the defaults go through the same rules for unknown fonts,
// spacings and headings.
void TFormConfigGerais::mostrar(const std::function<QString(Chave)> &valor)
{
    mostrarFonte(JvFontComboBoxLaudo, valor(C::NomeDaFonte));
    mostrarFonte(JvFontComboBoxTitulo, valor(C::NomeDaFonteTitulo));
    for (const auto &[chave, g] : std::as_const(m_grupos))
        g->mostrar(valor(chave));
    for (auto it = m_caixas.cbegin(); it != m_caixas.cend(); ++it)
        it.value()->setChecked(valor(it.key()) == kVerdadeiro);
    // Set explicitly because toggled is not emitted when the box already had the right state, so
    // the connection alone cannot be relied on here.
    cbCodificacaoHTML->setEnabled(chbInserirTagsHTML->isChecked());

    // An exact match, letter case included. A stored text that is none of the four encodings gives
    // -1 and leaves the present choice as it is.
    const int codificacao = cbCodificacaoHTML->findText(valor(C::CodificacaoHTML), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (codificacao >= 0)
        cbCodificacaoHTML->setCurrentIndex(codificacao);

    // The default goes in first and a match replaces it. A stored "360" shows "1,50 pt"; a stored
    // "300" matches no pair, stays at "1,15 pt (padrão)" and is saved as "276" next time.
    cbEspacamentoEntreLinhas->setCurrentText(kEspacamentoPadrao);
    for (const auto &[texto, guardado] : kEspacamentos)
        if (valor(C::EspacamentoEntreLinhas) == QLatin1String(guardado))
            cbEspacamentoEntreLinhas->setCurrentText(QString::fromUtf8(texto));

    // Whatever is not one of the three fixed words counts as a typed expression, an empty text
    // included. When a fixed word matches, the edit field keeps its old content, merely disabled.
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

    // The stored text is kept as it is and converted only for painting. A colour the user does not
    // change is therefore saved back unaltered, even when it is no number and its sample shows
    // black.
    m_cores[0] = valor(C::CorDoTituloEmRGB);
    m_cores[1] = valor(C::CorDoLaudoEmRGB);
    m_cores[2] = valor(C::CorDaConclusaoEmRGB);
    for (int i = 0; i < 3; ++i)
        pintarAmostra(i);
}

// Reads the globals through the pointer kept in each settings item, so the window shows the values
// in memory.
void TFormConfigGerais::preencher()
{
    mostrar([](Chave c) { return *Configuracoes::item(c).global; });
}

// Changes the controls only; the defaults reach the file if the user then saves.
void TFormConfigGerais::btResetarConfiguracoesGeraisClick()
{
    mostrar([](Chave c) { return Configuracoes::padrao(c); });
    edtOutraExpressao->clear();
    // Chosen directly because mostrar() leaves the combo alone when the value it gets is not in
    // the list.
    cbCodificacaoHTML->setCurrentIndex(0);
    marcarAlterado();
    ScrollBox1->setFocus();
    // Brings the user back to the first groups, as the reset may have been pressed with the page
    // scrolled down.
    ScrollBox1->verticalScrollBar()->setValue(0);
}

// Collects the window's state as the texts to be stored, without touching globals or files.
// Besides the keys of the general section it carries the two switches of this machine, which
// gravarConfiguracoes() picks out separately.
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
    // insert() on a QHash replaces the value under the same key, so a match overwrites the "276"
    // put in just before.
    for (const auto &[texto, guardado] : kEspacamentos)
        if (cbEspacamentoEntreLinhas->currentText() == QString::fromUtf8(texto))
            v.insert(C::EspacamentoEntreLinhas, QLatin1String(guardado));
    // The typed expression is stored as it stands, even when empty. If the user types exactly
    // "Opinião" here, mostrar() will tick the fixed radio of that name next time.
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
    // clang-format off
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
    // clang-format on
    QList<std::pair<Chave, QString>> gerais;
    // value() gives an empty text for a key that valores() did not supply. A new key in the list
    // above therefore needs a control that valores() collects, or the setting would be written
    // empty.
    for (C c : kOrdem)
        gerais.append({c, v.value(c)});
    Alimenta_Log(QStringLiteral("Gravando as configurações gerais"));
    // The settings file and the local switches are one write: when "local.cfg" cannot be written,
    // neither is, and memory keeps what it had. The two local switches reach memory only together
    // with their file.
    const QString lembrarAntes = LembrarTamanhoDaJanela, imprimirAntes = Imprimir_com_modo_alternativo;
    // Set before the write because valoresLocais() receives no arguments and so depends on finding
    // the new ticks in the program's state.
    LembrarTamanhoDaJanela = v.value(C::LembrarTamanhoDaJanela);
    Imprimir_com_modo_alternativo = v.value(C::Imprimir_com_modo_alternativo);
    if (!Configuracoes::gravar(gerais + ServicosDoPrincipal::valoresLocais(), erro)) {
        // Puts both switches back, so that after a failed write memory agrees with what was stored
        // before.
        LembrarTamanhoDaJanela = lembrarAntes;
        Imprimir_com_modo_alternativo = imprimirAntes;
        return false;
    }
    return true;
}

// The file is read first, so that the steps after it work with the settings just saved.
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
    // Replaces the chooser for all windows of the class from now on; passing an empty one brings
    // QColorDialog back.
    escolhaDeCor() = std::move(escolha);
}

void TFormConfigGerais::escolherCor(int indice)
{
    // No value means that the user gave up, in which case nothing changes.
    std::optional<QColor> escolhida;
    if (escolhaDeCor()) {
        escolhida = escolhaDeCor()(m_ultimaCorEscolhida, this);
    } else {
        const QColor c = QColorDialog::getColor(m_ultimaCorEscolhida, this);
        // QColorDialog reports a cancelled choice as an invalid colour, which is left here as no
        // value.
        if (c.isValid())
            escolhida = c;
    }
    // Tests validity again because a replaced chooser may return a colour that is present but
    // invalid.
    if (!escolhida || !escolhida->isValid())
        return;
    // One memory for the three buttons: the next choice opens on the last colour picked, whichever
    // button it was for, and not on the colour of its own sample.
    m_ultimaCorEscolhida = *escolhida;
    // Must come before pintarAmostra(), which takes the colour from m_cores. Storing the text also
    // makes the sample show exactly what would be read back from the file.
    m_cores[indice] = textoDaCor(*escolhida);
    pintarAmostra(indice);
    marcarAlterado();
}

// Expects an index from 0 to 2. The frames must exist, so it can run only after construir() has
// created the three columns.
void TFormConfigGerais::pintarAmostra(int indice)
{
    QFrame *amostra = indice == 0 ? Shape1 : indice == 1 ? Shape2 : Shape3;
    QPalette p = amostra->palette();
    p.setColor(QPalette::Window, corDoTexto(m_cores[indice]));
    amostra->setPalette(p);
}
