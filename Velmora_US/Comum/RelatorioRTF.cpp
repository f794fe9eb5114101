#include "RelatorioRTF.h"

#include "Configuracoes.h"
#include "ListaDeMedicos.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Texto.h"

namespace {

const QLatin1String kVerdadeiro("true");

bool ligado(const QString &chave)
{
    return chave == kVerdadeiro;
}

// Blanks and control characters off both ends (everything up to the blank counts).
QString aparar(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// The red, green and blue numbers of a colour setting (a Windows colour value: red in the lowest
// byte). A value that is not a whole number, or is negative, would stop the report half built: it
// is taken as 0 (black) and logged instead.
QString componentesDaCor(const QString &valor, const char *chave)
{
    bool ok = false;
    const qlonglong numero = valor.trimmed().toLongLong(&ok);
    qulonglong cor = 0;
    if (ok && numero >= 0)
        cor = qulonglong(numero);
    else
        Alimenta_Log(QStringLiteral("Erro: a cor \"") + valor + QStringLiteral("\" de ") + QLatin1String(chave)
                     + QStringLiteral(" não é um número inteiro positivo; usada a cor 0"));
    return QStringLiteral("\\red") + QString::number(cor & 0xFF) + QStringLiteral("\\green") + QString::number((cor >> 8) & 0xFF)
        + QStringLiteral("\\blue") + QString::number((cor >> 16) & 0xFF);
}

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Every full stop gets a blank after it, except a stop between two digits: "1.411,5" is one
// number and stays whole.
QString espacoAposPontos(const QString &texto)
{
    QString r;
    r.reserve(texto.size() + texto.size() / 16);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        r.append(c);
        if (c != QLatin1Char('.'))
            continue;
        const bool dentroDeNumero = i > 0 && i + 1 < texto.size() && ehDigito(texto.at(i - 1)) && ehDigito(texto.at(i + 1));
        if (!dentroDeNumero)
            r.append(QLatin1Char(' '));
    }
    return r;
}

bool ehLetraAscii(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Control words after which the text starts a new line (or a tab stop) rather than going on.
bool iniciaLinha(QStringView palavra)
{
    static const char *const palavras[] = {"par", "line", "tab", "cell", "row", "page", "sect"};
    for (const char *p : palavras)
        if (palavra.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Every pair of blanks in the text becomes one blank, in a single pass from left to right, so
// three blanks become two. The blank that ends a control word ("\b0 ") is part of the word, not
// text. Where the word stands between two pieces of text ("Dir:\b0  Aceleração"), the blank
// after that delimiter is the only space the reader sees between them: it is not paired with the
// delimiter, and the word is not glued to the text. At the start of a line ("\par  Texto", a
// title's "\cf1  Ultrassonografia") there is nothing to separate, and the pair is reduced as
// any other. A full stop is followed by one blank, however many the pieces of text put after it
// (a sentence that ends in ". " and a next one that begins with " ").
QString reduzirBrancosDuplos(const QString &texto)
{
    enum class Antes { InicioDeLinha, Branco, Texto };
    Antes antes = Antes::InicioDeLinha;
    QChar ultimoCaractere; // the last character of text, for the full stop
    QString r;
    r.reserve(texto.size());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\\') && i + 1 < n) {
            qsizetype j = i + 1;
            if (ehLetraAscii(texto.at(j))) {
                while (j < n && ehLetraAscii(texto.at(j)))
                    ++j;
                const QStringView palavra = QStringView(texto).mid(i + 1, j - i - 1);
                if (j + 1 < n && texto.at(j) == QLatin1Char('-') && ehDigito(texto.at(j + 1)))
                    ++j;
                while (j < n && ehDigito(texto.at(j)))
                    ++j;
                if (iniciaLinha(palavra))
                    antes = Antes::InicioDeLinha;
                else if (palavra == QLatin1String("u")) {
                    antes = Antes::Texto; // a character given by its code
                    ultimoCaractere = QChar();
                }
                if (antes == Antes::Texto && j < n && texto.at(j) == QLatin1Char(' '))
                    ++j; // the delimiter: the blanks after it are text of their own
            } else {
                // A control symbol: an escaped "\", "{" or "}", a "\'hh" character, a
                // non-breaking space; the character after the backslash is never a blank to pair.
                const QChar simbolo = texto.at(j++);
                if (simbolo == QLatin1Char('~'))
                    antes = Antes::Branco;
                else if (simbolo == QLatin1Char('\r') || simbolo == QLatin1Char('\n'))
                    antes = Antes::InicioDeLinha;
                else if (simbolo != QLatin1Char('*') && simbolo != QLatin1Char('-')) {
                    antes = Antes::Texto;
                    ultimoCaractere = simbolo;
                }
            }
            r.append(QStringView(texto).mid(i, j - i));
            i = j;
            continue;
        }
        r.append(c);
        if (c == QLatin1Char(' ')) {
            if (antes == Antes::Texto && ultimoCaractere == QLatin1Char('.')) {
                while (i < n && texto.at(i) == QLatin1Char(' '))
                    ++i;
            } else {
                i += (i + 1 < n && texto.at(i + 1) == QLatin1Char(' ')) ? 2 : 1;
            }
            antes = Antes::Branco;
            continue;
        }
        if (c != QLatin1Char('{') && c != QLatin1Char('}') && c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            antes = Antes::Texto;
            ultimoCaractere = c;
        }
        ++i;
    }
    return r;
}

// Sort key of the physicians list: letters without accents and without case first, so that
// "Álvaro" stands among the "A" names, as the settings window's sorted list shows them.
const QString kMensagemSemMedico =
    QStringLiteral("A opção \"Incluir Assinatura\" está ativada nas Configurações Gerais, mas nenhum médico foi selecionado.");

// Upper-cases the text of an RTF run and leaves its control words, control symbols and escaped
// characters as they are: "\par" stays "\par", which other readers would drop as "\PAR".
QString maiusculasForaDasPalavrasDeControle(QStringView rtf)
{
    QString r;
    r.reserve(rtf.size());
    QString texto;
    const auto descarregar = [&] {
        r += UpperCase_com_Suporte_a_Acentos(texto);
        texto.clear();
    };
    qsizetype i = 0;
    while (i < rtf.size()) {
        const QChar c = rtf[i];
        if (c != QLatin1Char('\\') || i + 1 >= rtf.size()) {
            texto += c;
            ++i;
            continue;
        }
        descarregar();
        qsizetype fim = i + 1;
        const QChar seguinte = rtf[fim];
        if (seguinte.isLetter() && seguinte.unicode() < 128) {
            while (fim < rtf.size() && rtf[fim].unicode() < 128 && rtf[fim].isLetter())
                ++fim;
            if (fim < rtf.size() && rtf[fim] == QLatin1Char('-'))
                ++fim;
            while (fim < rtf.size() && rtf[fim].isDigit())
                ++fim;
        } else if (seguinte == QLatin1Char('\'')) {
            fim = qMin(rtf.size(), i + 4);
        } else {
            fim = i + 2;
        }
        r += rtf.mid(i, fim - i);
        i = fim;
    }
    descarregar();
    return r;
}

} // namespace

QString Maiusculas_da_Conclusao_RTF(const QString &Texto)
{
    return Transforma_as_Conclusoes(Texto, maiusculasForaDasPalavrasDeControle);
}

QString Escapa_Texto_para_RTF(const QString &Texto)
{
    QString r;
    r.reserve(Texto.size());
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto.at(i);
        switch (c.unicode()) {
        case '\\':
            r += QStringLiteral("\\'5c");
            break;
        case '{':
            r += QStringLiteral("\\'7b");
            break;
        case '}':
            r += QStringLiteral("\\'7d");
            break;
        case '\t':
            r += QStringLiteral("\\tab ");
            break;
        case '\r':
            if (i + 1 < Texto.size() && Texto.at(i + 1) == QLatin1Char('\n'))
                ++i;
            r += QStringLiteral("\\line ");
            break;
        case '\n':
            r += QStringLiteral("\\line ");
            break;
        default:
            if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
                r += c;
        }
    }
    return r;
}

QString &TRelatorioRTF::array_rtf_string(int posicao)
{
    if (posicao < 0 || posicao >= kSlots)
        throw EVelmora(QStringLiteral("Posição de parágrafo fora dos limites (0 a 30): ") + QString::number(posicao));
    return m_slots[size_t(posicao)];
}

const QString &TRelatorioRTF::array_rtf_string(int posicao) const
{
    return const_cast<TRelatorioRTF *>(this)->array_rtf_string(posicao);
}

void TRelatorioRTF::Insere_Parametros_Iniciais_do_Texto()
{
    // The colours are worked out first: a bad value must not leave the text begun.
    const QString titulo = componentesDaCor(CorDoTituloEmRGB, "CorDoTituloEmRGB");
    const QString laudo = componentesDaCor(CorDoLaudoEmRGB, "CorDoLaudoEmRGB");
    const QString conclusao = componentesDaCor(CorDaConclusaoEmRGB, "CorDaConclusaoEmRGB");
    RTF_String = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl") + QStringLiteral("{\\f0\\fnil\\fprq1\\fcharset0 ")
        + NomeDaFonte + QStringLiteral(";}") + QStringLiteral("{\\f1\\fnil\\fprq2\\fcharset0 ") + NomeDaFonteTitulo + QStringLiteral(";}")
        + QStringLiteral("{\\colortbl ;") + titulo + QLatin1Char(';') + laudo + QLatin1Char(';') + conclusao + QStringLiteral(";}")
        + QStringLiteral("}\\viewkind4\\uc1");
}

void TRelatorioRTF::Insere_Parametros_Iniciais_do_Texto_do_Titulo()
{
    // clang-format off
    static const QStringList tamanhos = {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                                         QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                                         QStringLiteral("16")};
    // clang-format on
    if (!tamanhos.contains(TamanhoDaFonteTitulo))
        return;
    RTF_String += QStringLiteral("\\pard\\f1\\fs") + QString::number(TamanhoDaFonteTitulo.toInt() * 2) + QLatin1Char(' ');
}

void TRelatorioRTF::Insere_Parametros_Iniciais_do_Texto_do_Laudo()
{
    // clang-format off
    static const QStringList tamanhos = {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                                         QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")};
    // clang-format on
    if (!tamanhos.contains(TamanhoDaFonte))
        return;
    RTF_String += QStringLiteral("\\pard\\sl") + EspacamentoEntreLinhas + QStringLiteral("\\f0\\fs") + QString::number(TamanhoDaFonte.toInt() * 2)
        + QLatin1Char(' ');
}

void TRelatorioRTF::Limpa_a_Array_RTF_String()
{
    for (QString &slot : m_slots)
        slot.clear();
}

void TRelatorioRTF::Gera_RTF_String_a_partir_do_Array_RTF_STring()
{
    for (const QString &slot : m_slots)
        RTF_String += slot;
}

void TRelatorioRTF::Gera_RTF_String_auxiliar_para_laudo_gemelar_a_partir_do_Array_RTF_STring()
{
    for (const QString &slot : m_slots)
        RTF_String_Gemelar += slot;
}

QString TRelatorioRTF::conclusaoCustomizada() const
{
    QString texto = ConclusaoPreferida;
    if (ligado(ConclusaoMaiusculas))
        texto = UpperCase_com_Suporte_a_Acentos(texto);
    // The heading word may be any text the physician typed.
    texto = Escapa_Texto_para_RTF(texto);
    if (ligado(ConclusaoDoisPontos))
        texto += QLatin1Char(':');
    texto = QStringLiteral("\\cf3 ") + texto + QStringLiteral("\\cf0\\cf2");
    if (ligado(ConclusaoNegrito))
        texto = QStringLiteral("\\b ") + texto + QStringLiteral("\\b0 ");
    else
        texto = QLatin1Char(' ') + texto;
    if (ligado(Conclusao_dentro_de_Tabela))
        return texto;
    texto = QStringLiteral("\\par\\par ") + texto;
    if (ligado(IniciarParagrafosComTab))
        texto = aparar(texto) + QStringLiteral("\\tab ");
    return texto;
}

void TRelatorioRTF::Gera_Custom_Conclusao()
{
    RTF_String += conclusaoCustomizada();
}

void TRelatorioRTF::Gera_Custom_Conclusao_Gemelar()
{
    RTF_String_Conclusao_Gemelar += conclusaoCustomizada();
}

bool TRelatorioRTF::Lista_de_Medicos(QStringList *medicos, QString *erro)
{
    return TListaDeMedicos::ler(medicos, erro);
}

void TRelatorioRTF::Gera_Assinatura()
{
    if (!ligado(AssinaturaIncluir))
        return;
    QStringList medicos;
    QString erro;
    if (!Lista_de_Medicos(&medicos, &erro))
        throw EVelmora(erro);

    QString medico;
    if (medicos.size() == 1)
        medico = medicos.first();
    if (MedicoSelecionadoIndex != QLatin1String("-1") && !medicos.isEmpty()) {
        // A position the list no longer has (the list was shortened after the choice) means that
        // nobody is selected, never a failed report.
        bool ok = false;
        const int posicao = MedicoSelecionadoIndex.trimmed().toInt(&ok);
        if (ok && posicao >= 0 && posicao < medicos.size()) {
            medico = medicos.at(posicao);
        } else {
            medico.clear();
            Alimenta_Log(QStringLiteral("Erro: o médico selecionado (") + MedicoSelecionadoIndex + QStringLiteral(") não existe na lista de ")
                         + QString::number(medicos.size()) + QStringLiteral(" médicos"));
        }
    }

    if (medico.isEmpty()) {
        RTF_String += QStringLiteral("\\par\\par\\qr\\par\\pard");
        Dialogos::Informacao(kMensagemSemMedico);
        return;
    }
    RTF_String += QStringLiteral("\\par\\par\\qr\\par ") + Escapa_Texto_para_RTF(FraseAssinatura) + QStringLiteral("  \\b ")
        + Escapa_Texto_para_RTF(medico) + QStringLiteral(" \\b0") + QStringLiteral(" \\par\\pard");
}

void TRelatorioRTF::Insere_Tags_no_Texto(const QString &Tags)
{
    RTF_String += QStringLiteral("\\v ") + Tags + QStringLiteral("\\v0 ");
}

void TRelatorioRTF::Ajusta_Terminologia_Ecogenicidade()
{
    // The forms the generators write, and their spelling in each of the four other styles.
    struct Linha {
        const char *escrito;
        const char *estilos[4];
    };
    static const Linha tabela[] = {
        {.escrito = "anecogênico", .estilos = {"anecóico", "anecoico", "anecóide", "anecoide"}},
        {.escrito = "anecogênica", .estilos = {"anecóica", "anecoica", "anecóide", "anecoide"}},
        {.escrito = "hiperecogênico", .estilos = {"hiperecóico", "hiperecoico", "hiperecóide", "hiperecoide"}},
        {.escrito = "hiperecogênica", .estilos = {"hiperecóica", "hiperecoica", "hiperecóide", "hiperecoide"}},
        {.escrito = "isoecogênico", .estilos = {"isoecóico", "isoecoico", "isoecóide", "isoecoide"}},
        {.escrito = "isoecogênica", .estilos = {"isoecóica", "isoecoica", "isoecóide", "isoecoide"}},
        {.escrito = "hipoecogênico", .estilos = {"hipoecóico", "hipoecoico", "hipoecóide", "hipoecoide"}},
        {.escrito = "hipoecogênica", .estilos = {"hipoecóica", "hipoecoica", "hipoecóide", "hipoecoide"}},
    };
    // clang-format off
    static const QStringList estilos = {QStringLiteral("anecóico"), QStringLiteral("anecoico"),
                                        QStringLiteral("anecóide"), QStringLiteral("anecoide")};
    // clang-format on
    const qsizetype coluna = estilos.indexOf(TerminologiaPreferidaEcogenicidade);
    if (coluna < 0)
        return;
    for (const Linha &l : tabela)
        RTF_String.replace(QString::fromUtf8(l.escrito), QString::fromUtf8(l.estilos[coluna]));
}

void TRelatorioRTF::Ajusta_Unidade_a_Usar_Para_Volumes()
{
    RTF_String.replace(QStringLiteral(" ml/min"), QStringLiteral(" ^^/min"));
    const QString &u = UnidadeAUsarParaVolumes;
    if (u == QLatin1String("cm3")) {
        RTF_String.replace(QStringLiteral(" cc"), QStringLiteral(" cm³"));
        RTF_String.replace(QStringLiteral(" ml"), QStringLiteral(" cm³"));
    } else if (u == QLatin1String("cc")) {
        RTF_String.replace(QStringLiteral(" cm³"), QStringLiteral(" cc"));
        RTF_String.replace(QStringLiteral(" cm3"), QStringLiteral(" cc"));
        RTF_String.replace(QStringLiteral(" ml"), QStringLiteral(" cc"));
    } else if (u == QLatin1String("ml")) {
        RTF_String.replace(QStringLiteral(" cm³"), QStringLiteral(" ml"));
        RTF_String.replace(QStringLiteral(" cm3"), QStringLiteral(" ml"));
        RTF_String.replace(QStringLiteral(" cc"), QStringLiteral(" ml"));
    }
    RTF_String.replace(QStringLiteral(" ^^/min"), QStringLiteral(" ml/min"));
}

void TRelatorioRTF::Ajusta_Tabulacao()
{
    if (!ligado(IniciarParagrafosComTab))
        return;
    // Control words are written in lower case, as RTF readers other than ours require.
    RTF_String.replace(QStringLiteral("\\par "), QStringLiteral("\\par\\tab "));
    RTF_String.replace(QStringLiteral("\\qc\\par\\tab "), QStringLiteral("\\qc\\par "));
}

void TRelatorioRTF::Efetua_Outros_Ajustes_no_Texto()
{
    using Troca = std::pair<const char *, const char *>;
    const auto trocar = [this](std::initializer_list<Troca> trocas) {
        for (const auto &[de, para] : trocas)
            RTF_String.replace(QString::fromUtf8(de), QString::fromUtf8(para));
    };
    RTF_String = espacoAposPontos(RTF_String);
    trocar({
        {"I. G.", "I.G."},
        {"D. U. M.", "D.U.M."},
        // The intrauterine device's initials stay joined like the menstrual date's.
        {"D. I. U.", "D.I.U."},
        {". :", ".:"},
    });
    RTF_String = reduzirBrancosDuplos(RTF_String);
    trocar({
        {"( ", "("},
        {" )", ")"},
        {". \\par", ".\\par"},
        {"um imagem", "uma imagem"},
        {"um formação", "uma formação"},
        {"dois imagens", "duas imagens"},
        {"dois formações", "duas formações"},
        {"um lesão", "uma lesão"},
        {"dois lesões", "duas lesões"},
        {"uma nódulo", "um nódulo"},
        {"duas nódulos", "dois nódulos"},
        {"uma cisto", "um cisto"},
        {"duas cistos", "dois cistos"},
    });
}

void TRelatorioRTF::Ajusta_Maiusculas_da_Conclusao()
{
    RTF_String = Maiusculas_da_Conclusao_RTF(RTF_String);
}

void TRelatorioRTF::Ordena_Tabelas_RTF()
{
    auto trocarPrimeira = [this](const QString &de, const QString &para) {
        const qsizetype i = RTF_String.indexOf(de, 0, Qt::CaseInsensitive);
        if (i >= 0)
            RTF_String.replace(i, de.size(), para);
    };
    for (int n = 1; n <= 6; ++n) {
        trocarPrimeira(QStringLiteral("tblstart#"), QStringLiteral("tblstart") + QString::number(n));
        trocarPrimeira(QStringLiteral("tblend#"), QStringLiteral("tblend") + QString::number(n));
    }
}

void TRelatorioRTF::Troca_comandos_RTF_Par_por_Line()
{
    RTF_String.replace(QStringLiteral("\\pard"), QStringLiteral("\\temporario"));
    RTF_String.replace(QStringLiteral("\\par"), QStringLiteral("\\line"));
    RTF_String.replace(QStringLiteral("\\temporario"), QStringLiteral("\\pard"));
    RTF_String.replace(QStringLiteral("\\line{\\trowd"), QStringLiteral("\\par{\\trowd"));
    RTF_String.replace(QStringLiteral("\\qj"), QStringLiteral("\\ql"));
}
