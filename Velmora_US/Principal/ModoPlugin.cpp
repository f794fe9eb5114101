#include "ModoPlugin.h"

#include "Comum/Configuracoes.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "DireitosDoGrupo.h"
#include "Editor/WPRichText.h"
#include "GravacaoUnica.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "PastaAberta.h"
#include "PastaDaConta.h"
#include "PastasUsadas.h"
#include "TextoArquivo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QXmlStreamWriter>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One field of the return name: accents dropped, and every character but letters, digits, ".",
// "_" and "-" made "-", so that the name can only name a file inside "Retorno".
QString campoDoNome(const QString &valor)
{
    QString r = RemoveCaracteresAcentuados(valor);
    for (QChar &c : r) {
        const char16_t u = c.unicode();
        const bool permitido =
            (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'.' || u == u'_' || u == u'-';
        if (!permitido)
            c = QLatin1Char('-');
    }
    while (r.contains(QLatin1String("..")))
        r.replace(QLatin1String(".."), QLatin1String("."));
    return r;
}

// The characters XML 1.0 allows: tab, line feed, carriage return and the rest from the blank on,
// without surrogate halves, U+FFFE and U+FFFF.
QString paraXml(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && QChar::isLowSurrogate(texto[i + 1].unicode())) {
            r += texto[i];
            r += texto[++i];
            continue;
        }
        if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
            continue;
        if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD)
            continue;
        r += QChar(c);
    }
    return r;
}

// What mends the shared folder's "Retorno": the README's set-up, which only root may run.
QString conselhoDaPreparacao()
{
    return TextoArquivo::aoAdministrador(QStringLiteral(
        "prepare a pasta com o comando \"bash tools/velmora.sh pasta\" do README, executado como root; depois devolva o laudo de novo."));
}

QString foraDoGrupo(const QString &conta, const QString &grupo)
{
    return QStringLiteral("A conta \"%1\" não faz parte do grupo \"%2\" dos usuários do Velmora. Peça ao administrador do computador "
                          "que a inclua no grupo, como root: usermod -aG %2 %1 (vale a partir do próximo login da conta).")
        .arg(conta, grupo);
}

// Whether the account may write in the folder whose state is st (its rights, as the system
// weighs them: owner, then group, then others).
bool podeGravarNaPasta(const struct stat &st)
{
    if (::geteuid() == 0)
        return true;
    const mode_t precisa = st.st_uid == ::geteuid() ? S_IWUSR | S_IXUSR : Membro_do_Grupo(st.st_gid) ? S_IWGRP | S_IXGRP : S_IWOTH | S_IXOTH;
    return (st.st_mode & precisa) == precisa;
}

// Where the "Retorno" this account handed back into last is now, when the folder at the name
// (`retorno`, or none) is another: someone moved it away, with the pairs the RIS had not read. A
// sentence without its final period (as far as this account can see), which the set-up's command
// follows; empty when it is the same folder, or none was used before.
QString retornoAnterior(const TextoArquivo::Identidade &usado, const TextoArquivo::PastaAberta &retorno)
{
    if (!usado.valida() || (retorno.aberta() && TextoArquivo::Identidade::de(retorno) == usado))
        return {};
    const QString onde = TextoArquivo::ondeEstaAPasta(usado);
    if (!onde.isEmpty())
        return QStringLiteral(
                   "A pasta \"Retorno\" em que o Velmora devolvia os laudos desta conta, com os que o RIS ainda não tinha lido, foi movida "
                   "para \"%1\"; o comando a seguir a traz de volta")
            .arg(onde);
    return QStringLiteral("A pasta \"Retorno\" em que o Velmora devolvia os laudos desta conta, com os que o RIS ainda não tinha lido, foi movida "
                          "para um lugar que esta conta não vê; o comando a seguir a traz de volta se ela estiver em \"%1\"")
        .arg(TextoArquivo::PastaAberta::daConfiguracao().caminho());
}

} // namespace

TextoArquivo::PastaAberta TModoPlugin::abrirPastaDeRetorno(const TextoArquivo::PastaAberta &configuracoes, QString *erro, QString *conselho,
                                                           const QString &nome)
{
    using TextoArquivo::PastaAberta;
    const QString caminho = configuracoes.caminhoDe(nome);
    struct stat st = {};
    const bool compartilhada = configuracoes.estado(&st) && (st.st_mode & S_ISGID);
    const bool raiz = ::geteuid() == 0;
    const QString conta = TextoArquivo::nomeDaConta(::geteuid());
    QString descartado;
    if (!conselho)
        conselho = &descartado;
    if (compartilhada && !raiz && !Membro_do_Grupo(st.st_gid)) {
        *erro =
            QStringLiteral("a conta \"%1\" não pode entrar na pasta de configurações \"%2\"").arg(conta, configuracoes.caminho() + QLatin1Char('/'));
        *conselho = foraDoGrupo(conta, TextoArquivo::nomeDoGrupo(st.st_gid));
        return {};
    }
    PastaAberta retorno = configuracoes.descer(nome);
    if (!retorno.aberta() && errno == ENOENT && nome == TextoArquivo::nomeDaPasta(TextoArquivo::Pasta::Retorno)) {
        if (compartilhada && !raiz) {
            *erro = QStringLiteral("a pasta \"%1\" não existe, e só o administrador do computador pode criá-la").arg(caminho);
            *conselho = conselhoDaPreparacao();
            return {};
        }
        retorno = configuracoes.criarSubpasta(nome, TextoArquivo::AcessoDoGrupo::CadaUmOSeu, erro);
        if (!retorno.aberta())
            return {};
    }
    if (!retorno.aberta()) {
        const int e = errno;
        const TextoArquivo::TipoDeEntrada tipo = configuracoes.tipo(nome, &st);
        const QString dono = tipo != TextoArquivo::TipoDeEntrada::Nenhuma ? TextoArquivo::nomeDaConta(st.st_uid) : QString();
        if (tipo == TextoArquivo::TipoDeEntrada::Link)
            *erro = QStringLiteral("\"%1\" é um link simbólico da conta \"%2\", não uma pasta; por segurança, nenhum laudo é gravado através dele")
                        .arg(caminho, dono);
        else if (tipo != TextoArquivo::TipoDeEntrada::Nenhuma && tipo != TextoArquivo::TipoDeEntrada::Pasta)
            *erro = QStringLiteral("no lugar da pasta \"%1\" há %2 da conta \"%3\"")
                        .arg(caminho,
                             tipo == TextoArquivo::TipoDeEntrada::Arquivo ? QStringLiteral("um arquivo")
                                                                          : QStringLiteral("um arquivo especial do sistema"),
                             dono);
        else if (e == EACCES)
            *erro = QStringLiteral("a conta \"%1\" não tem permissão para abrir a pasta \"%2\"").arg(conta, caminho);
        else
            *erro = QStringLiteral("não foi possível abrir a pasta \"%1\": %2").arg(caminho, QString::fromLocal8Bit(std::strerror(e)));
        *conselho = compartilhada ? conselhoDaPreparacao()
                                  : QStringLiteral("Remova ou renomeie \"%1\"; na próxima devolução, o Velmora cria a pasta de novo.").arg(caminho);
        return {};
    }
    if (!retorno.estado(&st)) {
        *erro = QStringLiteral("não foi possível abrir a pasta \"%1\": %2").arg(caminho, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    if (st.st_uid != (compartilhada ? 0 : ::geteuid())) {
        const QString dono = TextoArquivo::nomeDaConta(st.st_uid);
        if (compartilhada) {
            *erro = QStringLiteral("a pasta \"%1\" pertence à conta \"%2\", não a root; nenhum laudo é gravado nela, porque a conta dona "
                                   "poderia alterá-lo antes que o RIS o lesse")
                        .arg(caminho, dono);
            *conselho = conselhoDaPreparacao();
        } else {
            *erro = QStringLiteral("a pasta \"%1\" pertence à conta \"%2\", não a esta conta (\"%3\"); nenhum laudo é gravado nela")
                        .arg(caminho, dono, conta);
            *conselho = QStringLiteral("Remova ou renomeie essa pasta; na próxima devolução, o Velmora cria outra, desta conta.");
        }
        return {};
    }
    if (compartilhada && (st.st_mode & (S_ISVTX | S_ISGID)) != (S_ISVTX | S_ISGID)) {
        *erro = QStringLiteral("a pasta \"%1\" não está protegida como deve (drwxrws--T): sem isso, uma conta do grupo poderia alterar ou "
                               "apagar o laudo de outra; nenhum laudo é gravado nela")
                    .arg(caminho);
        *conselho = conselhoDaPreparacao();
        return {};
    }
    // The set-up's "Backup", which a member put in the place of "Retorno": a pair written there would
    // lie among the backups once the set-up puts the two back, where the RIS never looks.
    if (compartilhada && TextoArquivo::marcaDe(retorno) == TextoArquivo::Pasta::Backup) {
        *erro = QStringLiteral("a pasta \"%1\" é a pasta \"Backup\" do Velmora, que um membro do grupo pôs no lugar de \"Retorno\"; nenhum "
                               "laudo é gravado nela, porque o RIS não o acharia depois que as duas voltassem aos seus lugares")
                    .arg(caminho);
        *conselho = conselhoDaPreparacao();
        return {};
    }
    return retorno;
}

void TModoPlugin::registrarPastaDeRetorno()
{
    // A hand-back cut off by a kill is completed by the next start only in the folder the hand-back
    // itself would take (one renamed since, under its name now, with the same check).
    const auto abrir = [](const TextoArquivo::PastaAberta &configuracoes, const QString &nome, QString *erro) {
        QString motivo;
        TextoArquivo::PastaAberta r = abrirPastaDeRetorno(configuracoes, &motivo, nullptr, nome);
        if (erro)
            *erro = motivo;
        return r;
    };
    TextoArquivo::GravacaoUnica::definirPastaVerificada(TextoArquivo::nomeDaPasta(TextoArquivo::Pasta::Retorno), abrir,
                                                        ConjuntoDeConfiguracoes::devolucaoInteira);
}

TModoPlugin::TModoPlugin(TWPRichText *editor, QPushButton *botao, QLabel *aviso, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_botao(botao)
    , m_aviso(aviso)
{
    setObjectName(QStringLiteral("TModoPlugin"));
}

QString TModoPlugin::nomeDeRetorno(const ParametrosDoEstudo &p)
{
    QString nome = campoDoNome(p.STUDY_DATE) + QLatin1Char('_') + campoDoNome(p.STUDY_TIME) + QLatin1Char('_') + campoDoNome(p.PATIENT_ID)
        + QLatin1Char('_') + campoDoNome(p.ACCESSION_NUMBER) + QLatin1Char('_') + campoDoNome(p.PROCEDURE_ID);
    // A name starting with a dot would be a hidden file.
    if (nome.startsWith(QLatin1Char('.')))
        nome[0] = QLatin1Char('-');
    // Too long for the file system with its extension: the start of the name, then "_" and a
    // digest of the whole, so that two studies never share a name.
    const QByteArray inteiro = nome.toUtf8();
    if (inteiro.size() > kMaximoDoNomeDeRetorno) {
        const QString resumo = QString::fromLatin1(QCryptographicHash::hash(inteiro, QCryptographicHash::Sha256).toHex().left(kDigitosDoResumo));
        nome = TextoArquivo::prefixoEmBytes(nome, kMaximoDoNomeDeRetorno - 1 - kDigitosDoResumo) + QLatin1Char('_') + resumo;
    }
    return nome;
}

QByteArray TModoPlugin::xmlDeRetorno(const ParametrosDoEstudo &p, const QString &nome)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    const auto elemento = [&w](const char *nomeDoElemento, const QString &valor) {
        w.writeTextElement(QLatin1String(nomeDoElemento), paraXml(valor));
    };
    w.writeStartElement(QStringLiteral("report"));
    elemento("encoding", QStringLiteral("UTF-8"));
    w.writeStartElement(QStringLiteral("order"));
    elemento("accession_number", p.ACCESSION_NUMBER);
    elemento("visit_number", p.VISIT_NUMBER);
    elemento("study_date", p.STUDY_DATE);
    elemento("study_time", p.STUDY_TIME);
    elemento("procedure_id", p.PROCEDURE_ID);
    elemento("procedure_description", p.PROCEDURE_DESCR);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("patient"));
    elemento("patient_id", p.PATIENT_ID);
    elemento("patient_name", p.PATIENT_NAME);
    elemento("patient_birthdate", p.PATIENT_BIRTHDATE);
    elemento("patient_sex", p.PATIENT_SEX);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("report"));
    elemento("document_name", nome + QStringLiteral(".rtf"));
    elemento("document_type", QStringLiteral("rtf"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // The declaration with the encoding spelt as the RIS reads it.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + xml.trimmed() + '\n';
}

QString TModoPlugin::pastaDeRetorno()
{
    return Descobre_Pasta_de_Configuracoes() + TextoArquivo::nomeDaPasta(TextoArquivo::Pasta::Retorno) + QLatin1Char('/');
}

void TModoPlugin::ajustarPastaDeRetorno()
{
    // In the shared folder only root's "Retorno" takes a pair; in one account's own folder
    // ajustarPasta leaves the rights to that account.
    if (::geteuid() != 0)
        return;
    TextoArquivo::ajustarPasta(pastaDeRetorno(), TextoArquivo::AcessoDoGrupo::CadaUmOSeu);
}

QString TModoPlugin::oQueFazer(const TextoArquivo::PastaAberta &retorno, const QString &nome)
{
    struct stat st = {};
    if (!retorno.estado(&st))
        return {};
    // Another account's pair of the same study: the sticky folder keeps it that account's, against
    // root's program too. A name planted as a link is its planter's, whatever it leads to.
    for (const QString &extensao : {QStringLiteral(".RTF"), QStringLiteral(".XML")}) {
        struct stat arquivo = {};
        if (retorno.tipo(nome + extensao, &arquivo) != TextoArquivo::TipoDeEntrada::Nenhuma && arquivo.st_uid != ::geteuid()) {
            const QString outra = TextoArquivo::nomeDaConta(arquivo.st_uid);
            // Root, the administrator, may remove them itself.
            const QString quem = ::geteuid() == 0 ? QStringLiteral("Peça a essa conta que remova os arquivos \"%1.RTF\" e \"%1.XML\" da pasta "
                                                                   "\"%2\", ou remova-os como root")
                                                  : QStringLiteral("Peça a essa conta, ou ao administrador do computador, que remova os arquivos "
                                                                   "\"%1.RTF\" e \"%1.XML\" da pasta \"%2\"");
            return QStringLiteral("O laudo deste exame já foi devolvido pela conta \"%1\", e só ela pode substituí-lo. %2; depois devolva o "
                                  "laudo de novo.")
                .arg(outra, quem.arg(nome, retorno.caminho()));
        }
    }
    if (podeGravarNaPasta(st))
        return {};
    const QString conta = TextoArquivo::nomeDaConta(::geteuid());
    if (!Membro_do_Grupo(st.st_gid) && st.st_uid != ::geteuid())
        return foraDoGrupo(conta, TextoArquivo::nomeDoGrupo(st.st_gid));
    if (TextoArquivo::pastaCompartilhada(QFileInfo(retorno.caminho()).path()))
        return QStringLiteral("A conta \"%1\" não tem permissão para gravar na pasta \"%2\". ").arg(conta, retorno.caminho())
            + conselhoDaPreparacao();
    return QStringLiteral("A pasta \"%1\" desta conta não permite gravação: devolva a ela esse direito (chmod u+rwx \"%1\") e devolva o "
                          "laudo de novo.")
        .arg(retorno.caminho());
}

bool TModoPlugin::Devolve_XML_e_RTF()
{
    using TextoArquivo::PastaAberta;
    const TextoArquivo::OperacaoNaPasta operacao;
    const QString nome = nomeDeRetorno(Parametros_do_Estudo);
    const QByteArray xml = xmlDeRetorno(Parametros_do_Estudo, nome);
    const QString configuracoes = Descobre_Pasta_de_Configuracoes();
    const QString pasta = pastaDeRetorno();
    const QString rtf = pasta + nome + QStringLiteral(".RTF");
    const QString descricao = pasta + nome + QStringLiteral(".XML");
    Alimenta_Log(QStringLiteral("Devolvendo o laudo ao RIS: ") + descricao);
    QString erro, conselho;
    const PastaAberta configuracoesAbertas = PastaAberta::daConfiguracao(&erro);
    PastaAberta retorno;
    if (!PastaAberta::nomeSimples(nome + QStringLiteral(".RTF"))) {
        erro = QStringLiteral("nome de arquivo de retorno inválido: ") + nome;
    } else if (configuracoesAbertas.aberta()) {
        ajustarPastaDeRetorno();
        retorno = abrirPastaDeRetorno(configuracoesAbertas, &erro, &conselho);
    }
    bool ok = retorno.aberta();
    // The "Retorno" this account handed back into before, when the one at the name is another.
    QString problema;
    TextoArquivo::PastasUsadas registro = TextoArquivo::PastasUsadas::ler(&problema, false);
    if (registro.disponivel() && !problema.isEmpty())
        Alimenta_Log(QStringLiteral("Registro das pastas de retorno: ") + problema);
    const QString anterior = retornoAnterior(registro.pasta(TextoArquivo::Pasta::Retorno), retorno);
    // In a folder where each pair is its writer's, the write's journal is kept in the account's own
    // folder, out of every other account's reach: without one, a hand-back cut off by a kill could
    // not be completed, and none is made.
    struct stat estadoDoRetorno = {};
    if (ok && retorno.estado(&estadoDoRetorno) && (estadoDoRetorno.st_mode & S_ISVTX)) {
        QString motivo, remedio;
        if (!TextoArquivo::pastaDaConta(&motivo, true, &remedio).aberta()) {
            ok = false;
            erro = QStringLiteral("a conta \"%1\" não tem uma pasta só sua onde o Velmora anote cada devolução em andamento (%2); sem ela, "
                                  "uma devolução interrompida (por uma queda de energia, por exemplo) não poderia ser concluída. O laudo não "
                                  "foi devolvido e continua aberto no editor")
                       .arg(TextoArquivo::nomeDaConta(::geteuid()), motivo);
            conselho = remedio.isEmpty() ? QString() : remedio + QStringLiteral("; depois devolva o laudo de novo.");
        }
    }
    if (ok) {
        // The folder handed back into is the one used from now on (recorded before the pair is
        // written: a folder renamed away while it is written is then the one a later hand-back
        // finds elsewhere, and tells where).
        registro = TextoArquivo::PastasUsadas::ler(nullptr, false);
        registro.usarPasta(TextoArquivo::Pasta::Retorno, TextoArquivo::Identidade::de(retorno));
        if (!registro.gravar(&problema))
            Alimenta_Log(QStringLiteral("Registro das pastas de retorno: ") + problema);
        // Patient data: the pair is written, and put in its place, in the folder just checked,
        // readable by the group (the RIS reads it as a member) and changed by no one but its
        // writer. One write, also across a kill (the journal of GravacaoUnica, completed at the
        // next start): the RTF is in its place before the XML, and a cut write leaves neither.
        TextoArquivo::GravacaoUnica gravacao(configuracoes);
        // The folder written in is still the configuration folder's "Retorno", before each file is
        // put in its place and after the last: any member of the group may rename it away while
        // the hand-back waits for the folder's lock, and then the RIS would never see the pair. A
        // refused hand-back gives back what the pair replaced (an earlier hand-back of the study).
        bool retornoTrocado = false;
        gravacao.definirVerificacao([&](QString *motivo) {
            struct stat agora = {}, escrito = {};
            if (configuracoesAbertas.tipo(TextoArquivo::nomeDaPasta(TextoArquivo::Pasta::Retorno), &agora) == TextoArquivo::TipoDeEntrada::Pasta
                && retorno.estado(&escrito) && agora.st_dev == escrito.st_dev && agora.st_ino == escrito.st_ino)
                return true;
            retornoTrocado = true;
            *motivo = QStringLiteral("a pasta \"%1\" foi renomeada ou trocada por outra enquanto o laudo era gravado, e o RIS não o "
                                     "receberia; o laudo não foi devolvido e continua aberto no editor")
                          .arg(pasta.chopped(1));
            return false;
        });
        ok = gravacao.acrescentarNaPasta(retorno, rtf, m_editor->rtfCompleto(), &erro, TextoArquivo::Limite::kRtf)
            && gravacao.acrescentarNaPasta(retorno, descricao, xml, &erro, TextoArquivo::Limite::kTexto) && gravacao.executar(&erro);
        if (!ok && retornoTrocado)
            conselho = QStringLiteral("Devolva o laudo de novo. Se isto se repetir, %1.")
                           .arg(TextoArquivo::aoAdministrador(QStringLiteral("verifique quem altera a pasta \"%1\" e a prepare com o comando "
                                                                             "\"bash tools/velmora.sh pasta\" do README, executado como root")
                                                                  .arg(pasta.chopped(1))));
        // A hand-back refused by the folder's rights or another account's pair is mended by
        // someone else: the box says who, and how.
        if (!ok && conselho.isEmpty())
            conselho = oQueFazer(retorno, nome);
    }
    if (!ok) {
        // Where the folder used before went, before who mends it.
        if (!anterior.isEmpty())
            conselho = anterior + QStringLiteral(". ") + (conselho.isEmpty() ? conselhoDaPreparacao() : conselho);
        Alimenta_Log(QStringLiteral("Erro ao salvar arquivos de retorno: ") + erro);
        // Followed by what mends it, the error is a sentence of its own, with its period.
        QString primeiro = QStringLiteral("Erro ao salvar arquivos de retorno: ") + erro;
        if (!conselho.isEmpty() && !primeiro.endsWith(QLatin1Char('.')))
            primeiro += QLatin1Char('.');
        Dialogos::Informacao(conselho.isEmpty() ? primeiro : primeiro + QStringLiteral("\r\n\r\n") + conselho);
        return false;
    }
    // Handed back into a "Retorno" that is not the one used before: said once, this one is the one
    // used now.
    if (!anterior.isEmpty()) {
        Alimenta_Log(QStringLiteral("Laudo devolvido numa pasta \"Retorno\" nova: ") + anterior);
        Dialogos::Informacao(QStringLiteral("O laudo foi devolvido ao RIS, mas a pasta \"%1\" não é mais aquela em que o Velmora devolvia os "
                                            "laudos.\r\n\r\n%2. %3")
                                 .arg(pasta.chopped(1), anterior,
                                      TextoArquivo::aoAdministrador(QStringLiteral(
                                          "prepare a pasta com o comando \"bash tools/velmora.sh pasta\" do README, executado como root."))));
    }
    return true;
}

bool TModoPlugin::confirmarEncerramentoSemDevolucao()
{
    m_encerrarSemDevolver = Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("O laudo NÃO foi devolvido ao RIS e continua aberto no editor.\r\n"
                                                                         "Deseja encerrar o Velmora mesmo assim, sem devolver o laudo?"),
                                                          QStringLiteral("Confirmação"), BotaoPadrao::Nao)
        == ID_SIM;
    return m_encerrarSemDevolver;
}

void TModoPlugin::mostrarCopia(const QString &legenda, int ms)
{
    m_botao->setText(legenda);
    m_botao->repaint();
    QApplication::processEvents();
    const int espera = Intervalos::ms(ms);
    if (espera > 0)
        QThread::msleep(static_cast<unsigned long>(espera));
}

void TModoPlugin::btnGerarLaudoNovoEditorClick()
{
    if (VelmoraEmModoParalelo != QLatin1String("false") && !Modo_Plugin) {
        const bool copiado = copiarDocumento && copiarDocumento();
        m_editor->recolherSelecao();
        if (!copiado) {
            // The document stays marked as changed and the button stays: the physician can try again.
            Dialogos::Informacao(QStringLiteral("Não foi possível copiar o laudo para a memória. Tente de novo."));
            return;
        }
        for (const QString &passo :
             {QStringLiteral("  COPIANDO"), QStringLiteral("  COPIANDO."), QStringLiteral("  COPIANDO.."), QStringLiteral("  COPIANDO...")})
            mostrarCopia(passo, 100);
        mostrarCopia(QStringLiteral("  COPIANDO...OK"), 400);
        m_botao->setText(QStringLiteral("  Clique aqui para copiar para a memória as alterações que você fez no laudo"));
        m_botao->hide();
        m_editor->document()->setModified(false);
        QPalette paleta = m_aviso->palette();
        paleta.setColor(QPalette::WindowText, QColor(0, 0, 255));
        m_aviso->setPalette(paleta);
        m_aviso->setText(QStringLiteral("O laudo acima já foi copiado para a memória.\n\r"
                                        "Para colá-lo dentro de outro programa use a combinação de teclas CTRL e V."));
        return;
    }
    m_editor->document()->setModified(false);
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("O Velmora será encerrado e o laudo será devolvido ao RIS. Confirma?"),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Sim)
        != ID_SIM)
        return;
    if (Devolve_XML_e_RTF())
        Laudo_ja_Devolvido = true;
    else if (!confirmarEncerramentoSemDevolucao())
        return;
    if (encerrar)
        encerrar();
}

bool TModoPlugin::FormCloseQuery()
{
    if (!Modo_Plugin || Laudo_ja_Devolvido || m_encerrarSemDevolver)
        return true;
    const int r = Exibir_Mensagem_Popup_mbYesNo(
        QStringLiteral("Você ainda não finalizou o laudo. Se você fechar o Velmora agora, poderá ser gerado um laudo em branco ou incompleto.\r\n"
                       "Tem certeza que deseja fechar o Velmora?"),
        QStringLiteral("Confirmação"), BotaoPadrao::Sim);
    if (r == ID_NAO)
        return false;
    if (r != ID_SIM)
        return true;
    if (Devolve_XML_e_RTF()) {
        Laudo_ja_Devolvido = true;
        return true;
    }
    return confirmarEncerramentoSemDevolucao();
}
