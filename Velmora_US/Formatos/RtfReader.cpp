// The reading loop (groups, the look-up of control words, symbols and text) and RtfReader's public
// operations.

#include "RtfLeitura.h"

#include "FormatosExtras.h"
#include "RtfComum.h"
#include "TextoArquivo.h"

#include <QAbstractTextDocumentLayout>
#include <QIODevice>
#include <QTextBlock>

#include <algorithm>
#include <utility>

using namespace RtfLeituraInterna;

// ---------------------------------------------------------------------------------------------

RtfReader::Leitura::Leitura(QStringView texto, const QTextCursor &cursor, bool formatarPrimeiro, ModeloDePagina &pagina, bool &temPagina,
                            OmissoesDaLeitura &omissoes)
    : m_tok(texto)
    , m_pagina(pagina)
    , m_temPagina(temPagina)
    , m_omissoes(omissoes)
    , m_imagens(omissoes)
{
    // RTF's own defaults: 12 points; the font is \deff's once the font table names it.
    m_basePlain.setFontPointSize(12);
    Estado base;
    base.car = m_basePlain;
    m_estados.push_back(base);

    auto s = std::make_unique<Saida>();
    s->documento = cursor.document();
    s->cursor = cursor;
    s->formatarBloco = formatarPrimeiro;
    m_saidas.push_back(std::move(s));
}

void RtfReader::Leitura::anotarErro(const QString &texto)
{
    if (m_erros.size() < 20 && !m_erros.contains(texto))
        m_erros << texto;
}

QString RtfReader::Leitura::erro() const
{
    if (m_erros.isEmpty())
        return {};
    QStringList primeiros = m_erros.mid(0, 5);
    if (m_erros.size() > 5)
        primeiros << QStringLiteral("e mais %1 problema(s)").arg(m_erros.size() - 5);
    return primeiros.join(u' ');
}

void RtfReader::Leitura::executar()
{
    for (;;) {
        const Token t = m_tok.proximo();
        if (m_tok.erros().size() != m_errosDoTokenizer) {
            for (qsizetype i = m_errosDoTokenizer; i < m_tok.erros().size(); ++i)
                anotarErro(m_tok.erros()[i]);
            m_errosDoTokenizer = m_tok.erros().size();
        }
        if (t.tipo == TipoToken::Fim)
            break;
        if (m_fimDoDocumento) {
            // Blanks and the zero bytes that some programs pad files with may follow the end.
            if (t.tipo == TipoToken::Texto && std::all_of(t.texto.begin(), t.texto.end(), [](QChar c) { return c.isSpace() || c.isNull(); }))
                continue;
            anotarErro(QStringLiteral("Há conteúdo depois do fim do RTF (posição %1); foi ignorado.").arg(t.posicao));
            break;
        }
        const bool descartar = m_descartarCerquilha;
        m_descartarCerquilha = false;
        // A two-byte character's second byte comes right after its first, or the first is lost.
        if (t.tipo != TipoToken::Hexa && t.tipo != TipoToken::Texto)
            m_primeiroByte = -1;

        if (t.tipo == TipoToken::AbreGrupo) {
            abrirGrupo();
            continue;
        }
        if (t.tipo == TipoToken::FechaGrupo) {
            fecharGrupo();
            continue;
        }
        Estado &e = estado();
        if (e.destino == Destino::Ignorar)
            continue;

        QStringView textoRestante = t.texto;
        if (m_pular > 0) {
            // The stand-in characters after "\uN" are skipped; any token counts as one.
            if (t.tipo == TipoToken::Texto) {
                const qsizetype n = qMin<qsizetype>(m_pular, textoRestante.size());
                m_pular -= int(n);
                textoRestante = textoRestante.mid(n);
                if (textoRestante.isEmpty())
                    continue;
            } else if (t.tipo != TipoToken::Binario) {
                --m_pular;
                continue;
            }
        }

        const bool inicio = e.inicioDeGrupo;
        if (!(t.tipo == TipoToken::Simbolo && t.simbolo == u'*'))
            e.inicioDeGrupo = false;
        if (t.tipo != TipoToken::Palavra)
            ++m_mudancas;

        switch (t.tipo) {
        case TipoToken::Palavra:
            palavra(t, inicio);
            break;
        case TipoToken::Simbolo:
            simbolo(t, inicio);
            break;
        case TipoToken::Hexa:
            for (const QChar c : deBytes(t.valor))
                caractere(c);
            break;
        case TipoToken::Texto:
            texto(textoRestante, descartar);
            break;
        case TipoToken::Binario:
            if (e.destino == Destino::Imagem) {
                // The file's bytes were read as Windows-1252 characters: back to the bytes.
                QByteArray bytes;
                bytes.reserve(t.texto.size());
                for (QChar c : t.texto) {
                    const int b = RtfComum::paraCp1252(c);
                    bytes += char(b >= 0 ? b : c.unicode() & 0xFF);
                }
                m_imagem.binario += bytes;
            }
            break;
        default:
            break;
        }
    }
    finalizar();
    colocarNotas();
    concluirSecoes();
    // A page wider than it is tall lies down, whether or not the file says so in words.
    if (m_pagina.largura > m_pagina.altura)
        m_pagina.paisagem = true;
    m_pagina.tomarBlocosDoArquivo(ParteDaPagina::Cabecalho, m_blocosLidos[0], m_primeiraPaginaDiferente, m_paresEImparesDiferentes);
    m_pagina.tomarBlocosDoArquivo(ParteDaPagina::Rodape, m_blocosLidos[1], m_primeiraPaginaDiferente, m_paresEImparesDiferentes);
}

void RtfReader::Leitura::abrirGrupo()
{
    ++m_mudancas;
    m_pular = 0;
    if (qsizetype(m_estados.size()) > RtfReader::kMaxProfundidade) {
        if (m_excedentes == 0)
            anotarErro(QStringLiteral("Grupos aninhados fundo demais; os mais internos foram lidos sem estado próprio."));
        ++m_excedentes;
        return;
    }
    Estado novo = estado();
    novo.inicioDeGrupo = true;
    novo.asterisco = false;
    m_estados.push_back(std::move(novo));
}

void RtfReader::Leitura::fecharGrupo()
{
    ++m_mudancas;
    m_pular = 0;
    if (m_excedentes > 0) {
        --m_excedentes;
        return;
    }
    if (m_estados.size() <= 1) {
        anotarErro(QStringLiteral("Chave '}' sem par."));
        return;
    }
    const qsizetype nivel = qsizetype(m_estados.size()) - 1;
    if (m_saidas.size() > 1 && nivel == m_saidas.back()->profundidade)
        concluirSaida();
    if (nivel == 1) {
        // The RTF group closes: its last paragraph ends with the formats in force here.
        if (estado().destino == Destino::Imagem)
            concluirImagem();
        if (!saida().pendente.isEmpty())
            emitirParagrafo(Terminador::Fim);
        descarregarVazios(saida());
        fecharTabela();
        m_fimDoDocumento = true;
    }
    const Estado saindo = std::move(m_estados.back());
    m_estados.pop_back();
    if (saindo.destino == Destino::Fontes && !m_nomeFonte.isEmpty())
        guardarFonte();
    if (saindo.destino == Destino::Instrucao && estado().destino != Destino::Instrucao) {
        estado().campo = m_instrucao;
        // A SYMBOL field is its character, whatever result (often none) the writer kept.
        if (estado().destino == Destino::Texto)
            if (const QString c = RtfComum::caractereDoCampoSymbol(m_instrucao); !c.isEmpty())
                acrescentar(c);
    }
    if (saindo.destino == Destino::NumeracaoAntiga && estado().destino != Destino::NumeracaoAntiga) {
        estado().par.numeracaoAntiga = m_numeracaoAntiga;
        estado().par.antesDoNumero = m_antesDoNumero;
        estado().par.depoisDoNumero = m_depoisDoNumero;
    }
    if (saindo.destino == Destino::TextoDeNumeracao && estado().destino != Destino::TextoDeNumeracao)
        m_textoDeNumeracao = -1;
    if (saindo.destino == Destino::Imagem && estado().destino != Destino::Imagem)
        concluirImagem();
    if (saindo.destino == Destino::Marcador && estado().destino != Destino::Marcador)
        concluirMarcador();
    if (saindo.destino == Destino::ValorDaForma && estado().destino != Destino::ValorDaForma)
        concluirPropriedadeDaForma();
    if (saindo.destino == Destino::Forma && estado().destino != Destino::Forma) {
        if (!m_formaComConteudo)
            m_omissoes.anotar(OmissoesDaLeitura::Desenhos);
        m_profundidadeDaForma = -1;
    }
}

void RtfReader::Leitura::finalizar()
{
    if (!m_fimDoDocumento) {
        const qsizetype faltam = qsizetype(m_estados.size()) - 1 + m_excedentes;
        if (faltam > 0)
            anotarErro(QStringLiteral("RTF incompleto: faltam %1 chave(s) '}' no fim do texto.").arg(faltam));
        else
            anotarErro(QStringLiteral("RTF vazio."));
        if (estado().destino == Destino::Imagem)
            concluirImagem();
        while (m_saidas.size() > 1)
            concluirSaida();
        if (!saida().pendente.isEmpty())
            emitirParagrafo(Terminador::Fim);
        descarregarVazios(saida());
        fecharTabela();
    }
}

void RtfReader::Leitura::palavra(const Token &t, bool inicio)
{
    const qsizetype n = qMin<qsizetype>(t.palavra.size(), RtfTokenizer::kMaxLetras);
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = t.palavra[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = c - u'A' + u'a';
        m_nomeMinusculo[i] = c;
    }
    m_nomeAtual = QStringView(m_nomeMinusculo, n);

    Estado &e = estado();
    const Entrada *it = entrada(m_nomeAtual);
    // Every word but a paragraph mark may change what the next paragraph is made of.
    if (!it || it->fn != &Leitura::hPar)
        ++m_mudancas;
    if ((e.destino == Destino::Equacao || e.destino == Destino::MarcacaoHtml) && inicio && it && it->destino
        && (e.destino != Destino::Equacao || it->fn != &Leitura::hImagemDaEquacao)) {
        // A group of an equation's own, or inside HTML's markup: left out with it.
        e.asterisco = false;
        e.destino = Destino::Ignorar;
        return;
    }
    if (e.asterisco) {
        // "{\*\word": a destination that may be skipped. Only the destinations we know are read.
        e.asterisco = false;
        if (!it || !it->destino)
            e.destino = Destino::Ignorar;
        else
            (this->*(it->fn))(t, it->arg);
        return;
    }

    if (!it)
        return; // a word we do not act on
    if (it->destino && !inicio)
        return; // a destination word only opens a group
    (this->*(it->fn))(t, it->arg);
}

namespace {

// Control words are looked up at every word of a file: by a hash of their letters into a table
// twice as large as a power of two above the words, probing the next slot on a collision.
constexpr size_t kPosicoesDoIndice = 1024;

size_t espalhar(QStringView nome)
{
    size_t h = 2166136261u;
    for (QChar c : nome)
        h = (h ^ c.unicode()) * 16777619u;
    return h & (kPosicoesDoIndice - 1);
}

} // namespace

const RtfReader::Leitura::Entrada *RtfReader::Leitura::entrada(QStringView nome)
{
    const std::vector<Entrada> &tab = tabela();
    static const std::vector<int> indice = [&tab] {
        std::vector<int> r(kPosicoesDoIndice, -1);
        Q_ASSERT(tab.size() * 2 < kPosicoesDoIndice);
        for (size_t i = 0; i < tab.size(); ++i) {
            size_t h = espalhar(tab[i].nome);
            while (r[h] >= 0)
                h = (h + 1) & (kPosicoesDoIndice - 1);
            r[h] = int(i);
        }
        return r;
    }();
    for (size_t h = espalhar(nome); indice[h] >= 0; h = (h + 1) & (kPosicoesDoIndice - 1)) {
        const Entrada &e = tab[size_t(indice[h])];
        if (e.nome.size() == nome.size() && std::equal(nome.begin(), nome.end(), e.nome.begin()))
            return &e;
    }
    return nullptr;
}

void RtfReader::Leitura::simbolo(const Token &t, bool inicio)
{
    const char16_t c = t.simbolo.unicode();
    switch (c) {
    case u'\\':
    case u'{':
    case u'}':
        caractere(QChar(c));
        break;
    case u'~':
        caractere(QChar(QChar::Nbsp));
        break;
    case u'-':
        caractere(QChar(0x00AD));
        break;
    case u'_':
        caractere(QChar(0x2011));
        break;
    case u'*':
        if (inicio)
            estado().asterisco = true;
        break;
    default:
        break;
    }
}

void RtfReader::Leitura::texto(QStringView s, bool descartarCerquilha)
{
    if (descartarCerquilha && s.startsWith(u'#'))
        s = s.mid(1);
    if (s.isEmpty())
        return;
    switch (estado().destino) {
    case Destino::Texto:
        if (estado().paginaDeCodigo != 1252)
            textoDoCorpo(deTextoDaFonte(s));
        else
            textoDoCorpo(s);
        break;
    case Destino::MarcacaoHtml:
        lerHtml(s, true);
        break;
    case Destino::Instrucao:
        if (m_instrucao.size() < 4096)
            m_instrucao += s;
        break;
    case Destino::TextoDeNumeracao:
        if (QString *alvo = textoDeNumeracao(); alvo && alvo->size() < 64)
            *alvo += s.left(64 - alvo->size());
        break;
    case Destino::Marcador:
        if (m_nomeDoMarcador.size() < 256)
            m_nomeDoMarcador += s.left(256 - m_nomeDoMarcador.size());
        break;
    case Destino::PropriedadeDaForma:
        if (m_forma.propriedade.size() < 64)
            m_forma.propriedade += s.left(64 - m_forma.propriedade.size()).trimmed();
        break;
    case Destino::ValorDaForma:
        if (m_forma.valor.size() < 64)
            m_forma.valor += s.left(64 - m_forma.valor.size());
        break;
    case Destino::ClasseDoObjeto:
        if (m_classeDoObjeto.size() < 64)
            m_classeDoObjeto += s.left(64 - m_classeDoObjeto.size());
        break;
    case Destino::Forma:
    case Destino::Listas:
    case Destino::Sobreposicoes:
    case Destino::NumeracaoAntiga:
    case Destino::Equacao:
        break;
    case Destino::Fontes: {
        // A name in its character set's code page (the second byte of a two-byte character may be
        // a letter of the text).
        const QString decodificado = estado().paginaDeCodigo != 1252 ? deTextoDaFonte(s) : QString();
        for (QChar c : estado().paginaDeCodigo != 1252 ? QStringView(decodificado) : s) {
            if (c == u';')
                guardarFonte();
            else if (m_nomeFonte.size() < 256)
                m_nomeFonte += c;
        }
        break;
    }
    case Destino::Cores:
        for (QChar c : s)
            if (c == u';')
                guardarCor();
        break;
    case Destino::Imagem:
        for (QChar c : s) {
            const char16_t u = c.unicode();
            if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))
                m_imagem.hexa += char(u);
            else if (u != ' ' && u != '\t')
                anotarErro(QStringLiteral("Caractere inválido nos dados de uma imagem."));
        }
        break;
    case Destino::Ignorar:
        break;
    }
}

void RtfReader::Leitura::caractere(QChar c)
{
    if (estado().destino == Destino::Texto) {
        // Already decoded: a "\'hh" byte of its font's code page, or a "\u" character.
        if (estado().paginaDeCodigo == kSimbolo && c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF)
            c = deByte(c.unicode() - 0xF000);
        textoDoCorpo(QStringView(&c, 1));
        return;
    }
    texto(QStringView(&c, 1), false);
}

void RtfReader::Leitura::acrescentar(QStringView s)
{
    QString limpo;
    bool precisaLimpar = false;
    for (QChar c : s)
        if (!caractereAceito(c.unicode())) {
            precisaLimpar = true;
            break;
        }
    if (precisaLimpar) {
        for (QChar c : s)
            if (caractereAceito(c.unicode()))
                limpo += c;
        if (limpo.isEmpty())
            return;
        s = limpo;
    }

    Saida &o = saida();
    const Estado &e = estado();
    if (e.excluido) {
        m_omissoes.anotar(OmissoesDaLeitura::Revisoes);
        return;
    }
    if (e.oculto) {
        if (!o.pendente.isEmpty() && o.pendente.back().tipo == Trecho::Oculto)
            o.pendente.back().texto += s;
        else
            o.pendente.append({Trecho::Oculto, s.toString(), e.car});
        return;
    }
    if (!m_pontosPendentes.isEmpty()) {
        // The first character carries the bookmarks of the point before it.
        const qsizetype n = s.size() > 1 && s.front().isHighSurrogate() ? 2 : 1;
        QTextCharFormat car = e.car;
        car.setAnchorNames(m_marcadores + m_pontosPendentes);
        car.setProperty(RtfComum::kPropriedadeMarcadoresPontuais, std::exchange(m_pontosPendentes, {}));
        o.pendente.append({Trecho::Texto, s.left(n).toString(), car});
        m_marcadoresSemTexto.clear();
        s = s.mid(n);
        if (s.isEmpty())
            return;
    }
    if (!m_marcadores.isEmpty()) {
        // Text inside bookmarks carries their names.
        m_marcadoresSemTexto.clear();
        QTextCharFormat car = e.car;
        car.setAnchorNames(m_marcadores);
        if (!o.pendente.isEmpty() && o.pendente.back().tipo == Trecho::Texto && o.pendente.back().formato == car)
            o.pendente.back().texto += s;
        else
            o.pendente.append({Trecho::Texto, s.toString(), car});
        return;
    }
    if (!o.pendente.isEmpty() && o.pendente.back().tipo == Trecho::Texto && o.pendente.back().formato == e.car)
        o.pendente.back().texto += s;
    else
        o.pendente.append({Trecho::Texto, s.toString(), e.car});
}

RtfReader::RtfReader() = default;
RtfReader::~RtfReader() = default;

QString RtfReader::decodificar(const QByteArray &bytes)
{
    return TextoArquivo::decodificar(bytes);
}

bool RtfReader::canRead(const QByteArray &inicio)
{
    QByteArray b = inicio;
    if (b.startsWith("\xEF\xBB\xBF"))
        b = b.mid(3);
    return b.trimmed().left(5).toLower() == "{\\rtf";
}

bool RtfReader::canRead(QIODevice *dispositivo)
{
    return dispositivo && canRead(dispositivo->peek(64));
}

namespace {

// Where "{\rtf" starts after blanks and a byte-order mark; -1 when the text is no RTF.
qsizetype inicioDoRtf(QStringView texto)
{
    qsizetype inicio = 0;
    while (inicio < texto.size() && (texto[inicio].isSpace() || texto[inicio] == QChar(0xFEFF)))
        ++inicio;
    return texto.mid(inicio).startsWith(u"{\\rtf", Qt::CaseInsensitive) ? inicio : -1;
}

const QString kNaoEhRtf = QStringLiteral("O texto não é RTF: não começa com {\\rtf.");

} // namespace

bool RtfReader::ler(const QString &rtf, QTextDocument *documento)
{
    // A text that is no RTF at all leaves the document as it was.
    if (inicioDoRtf(rtf) < 0) {
        m_erro = kNaoEhRtf;
        m_pagina = ModeloDePagina();
        m_temPagina = false;
        return false;
    }
    documento->clear();
    // A document read anew has nothing to undo: no undo steps are kept while it is read.
    const bool desfazer = documento->isUndoRedoEnabled();
    documento->setUndoRedoEnabled(false);
    QTextCursor cursor(documento);
    const bool ok = executar(rtf, cursor, true);
    // A page smaller than any paper is the editor's, and a section's such page the document's.
    if (m_pagina.menorQueQualquerPapel()) {
        m_pagina.tomarMedidasPadrao();
        m_omissoes.anotar(OmissoesDaLeitura::PaginaPequena);
    }
    for (SecoesDoDocumento::SecaoLida &s : m_secoes)
        if (s.pagina.menorQueQualquerPapel()) {
            s.pagina = m_pagina;
            s.pagina.limparBlocos();
            m_omissoes.anotar(OmissoesDaLeitura::PaginaPequena);
        }
    // Sections of pages of their own, a document's only (an insertion takes the text alone), and
    // tables within the text of their pages (a text that names no page goes on the editor's).
    if (!m_secoes.isEmpty())
        SecoesDoDocumento::colocar(documento, m_secoes, m_pagina);
    if (m_temPagina)
        SecoesDoDocumento::ajustarTabelasLargas(documento, m_pagina);
    // The file's text that names no font of its own is in the default font; a document read whole
    // takes its family as its own, so that saving it again writes the same font table (the writer
    // names the document's font first) whatever font the document had before.
    if (!m_fontePadrao.isEmpty() && documento->defaultFont().family() != m_fontePadrao) {
        QFont fonte = documento->defaultFont();
        fonte.setFamily(m_fontePadrao);
        documento->setDefaultFont(fonte);
    }
    documento->setUndoRedoEnabled(desfazer);
    QTextOption opcao = documento->defaultTextOption();
    opcao.setTabStopDistance(ModeloDePagina::twipsParaPixels(m_tabulacao));
    documento->setDefaultTextOption(opcao);
    return ok;
}

bool RtfReader::ler(const QByteArray &bytes, QTextDocument *documento)
{
    return ler(decodificar(bytes), documento);
}

bool RtfReader::ler(QIODevice *dispositivo, QTextDocument *documento)
{
    if (!dispositivo || (!dispositivo->isOpen() && !dispositivo->open(QIODevice::ReadOnly))) {
        m_erro = QStringLiteral("Não foi possível abrir o arquivo RTF: %1").arg(dispositivo ? dispositivo->errorString() : QString());
        return false;
    }
    return ler(dispositivo->readAll(), documento);
}

bool RtfReader::inserir(const QString &rtf, QTextCursor &cursor)
{
    const bool paragrafoVazio = cursor.block().length() <= 1 && !cursor.hasSelection();
    return executar(rtf, cursor, paragrafoVazio);
}

bool RtfReader::inserir(const QByteArray &bytes, QTextCursor &cursor)
{
    return inserir(decodificar(bytes), cursor);
}

bool RtfReader::inserir(QIODevice *dispositivo, QTextCursor &cursor)
{
    if (!dispositivo || (!dispositivo->isOpen() && !dispositivo->open(QIODevice::ReadOnly))) {
        m_erro = QStringLiteral("Não foi possível abrir o arquivo RTF: %1").arg(dispositivo ? dispositivo->errorString() : QString());
        return false;
    }
    return inserir(dispositivo->readAll(), cursor);
}

bool RtfReader::executar(const QString &rtf, QTextCursor &cursor, bool formatarPrimeiro)
{
    m_erro.clear();
    m_omissoes = OmissoesDaLeitura();
    m_pagina = ModeloDePagina();
    m_temPagina = false;
    m_tabulacao = 720;
    m_secoes.clear();
    m_fontePadrao.clear();
    QTextDocument *documento = cursor.document();
    if (!documento) {
        m_erro = QStringLiteral("Não há documento para receber o RTF.");
        return false;
    }

    const QStringView texto(rtf);
    const qsizetype inicio = inicioDoRtf(texto);
    if (inicio < 0) {
        m_erro = kNaoEhRtf;
        return false;
    }

    if (cursor.hasSelection())
        cursor.removeSelectedText();
    // The line the text goes into: what follows the caret in it keeps its paragraph format.
    const QTextBlockFormat formatoDaLinha = cursor.blockFormat();
    const QTextCharFormat caracteresDaLinha = cursor.block().charFormat();
    // No layout while reading: a layout follows every insertion, which is quadratic on long
    // texts and tables. A document that has no layout yet gets none here (the view that shows it
    // lays it out once); one that has a layout has it suspended and laid out again at the end.
    const bool temLayout = documento->findChild<QAbstractTextDocumentLayout *>() != nullptr;
    const QSizeF tamanhoDaPagina = documento->pageSize();
    if (temLayout)
        documento->setPageSize(QSizeF(0, 0));
    cursor.beginEditBlock();
    Leitura leitura(texto.mid(inicio), cursor, formatarPrimeiro, m_pagina, m_temPagina, m_omissoes);
    leitura.executar();
    QTextCursor fim = leitura.cursorFinal();
    // A last paragraph break is dropped at the end of a line (a document needs none after its last
    // paragraph); where text of the line follows the caret, it is kept, and that text starts the
    // next paragraph, as when the break is typed.
    if (leitura.terminaComQuebraDeParagrafo() && !fim.atBlockEnd())
        fim.insertBlock(formatoDaLinha, caracteresDaLinha);
    m_tabulacao = leitura.tabulacaoPadrao() > 0 ? leitura.tabulacaoPadrao() : 720;
    m_secoes = leitura.secoes();
    m_fontePadrao = leitura.fontePadrao().trimmed();
    if (leitura.imagensAlinhadas())
        FormatosExtras::alinharImagensAncoradas(documento);
    cursor.endEditBlock();
    if (temLayout)
        documento->setPageSize(tamanhoDaPagina);
    cursor.setPosition(fim.position());
    m_erro = leitura.erro();
    return m_erro.isEmpty();
}
