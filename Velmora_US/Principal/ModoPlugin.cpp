#include "ModoPlugin.h"

#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "TextoArquivo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QXmlStreamWriter>

#include <unistd.h>

namespace {

// One field of the return name: accents dropped, and every character but letters, digits, ".",
// "_" and "-" made "-", so that the name can only name a file inside "Retorno".
QString campoDoNome(const QString &valor)
{
    QString r = RemoveCaracteresAcentuados(valor);
    for (QChar &c : r) {
        const char16_t u = c.unicode();
        const bool permitido = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'.' || u == u'_'
            || u == u'-';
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

} // namespace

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
        const QString resumo =
            QString::fromLatin1(QCryptographicHash::hash(inteiro, QCryptographicHash::Sha256).toHex().left(kDigitosDoResumo));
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
    return Descobre_Pasta_de_Configuracoes() + QStringLiteral("Retorno/");
}

void TModoPlugin::ajustarPastaDeRetorno()
{
    const QString pasta = pastaDeRetorno();
    if (QFileInfo(pasta).isDir() && !QFileInfo(pasta.chopped(1)).isSymLink())
        TextoArquivo::ajustarPasta(pasta, TextoArquivo::AcessoDoGrupo::CadaUmOSeu);
}

QString TModoPlugin::oQueFazer(const QString &pasta, const QString &nome)
{
    const QString caminho = pasta.endsWith(QLatin1Char('/')) ? pasta.chopped(1) : pasta;
    const QFileInfo info(caminho);
    if (!info.isDir() || info.isSymLink())
        return {};
    // Another account's pair of the same study: the sticky folder keeps it that account's.
    for (const QString &extensao : {QStringLiteral(".RTF"), QStringLiteral(".XML")}) {
        const QFileInfo arquivo(caminho + QLatin1Char('/') + nome + extensao);
        if ((arquivo.exists() || arquivo.isSymLink()) && arquivo.ownerId() != ::geteuid() && ::geteuid() != 0) {
            const QString outra = TextoArquivo::nomeDaConta(arquivo.ownerId());
            return QStringLiteral("O laudo deste exame já foi devolvido pela conta \"%1\", e só ela pode substituí-lo. Peça a essa conta, "
                                  "ou ao administrador do computador, que remova os arquivos \"%2.RTF\" e \"%2.XML\" da pasta \"%3\"; "
                                  "depois devolva o laudo de novo.")
                .arg(outra, nome, caminho);
        }
    }
    if (::access(QFile::encodeName(caminho).constData(), W_OK | X_OK) == 0)
        return {};
    const QString conta = GetUserFromWindows();
    const QString grupo = TextoArquivo::nomeDoGrupo(info.groupId());
    const QString dono = TextoArquivo::nomeDaConta(info.ownerId());
    if (!Membro_do_Grupo(info.groupId()))
        return QStringLiteral("A conta \"%1\" não faz parte do grupo \"%2\" dos usuários do Velmora. Peça ao administrador do computador "
                              "que a inclua no grupo, como root: usermod -aG %2 %1 (vale a partir do próximo login da conta).")
            .arg(conta, grupo);
    return QStringLiteral("A pasta \"%1\" não está aberta a todas as contas do grupo \"%2\". Peça à conta \"%3\", dona da pasta, que "
                          "abra o Velmora uma vez (ele mesmo corrige a pasta), ou ao administrador do computador que execute, como "
                          "root: chgrp %2 \"%1\" && chmod 3770 \"%1\".")
        .arg(caminho, grupo, dono);
}

bool TModoPlugin::Devolve_XML_e_RTF()
{
    const QString nome = nomeDeRetorno(Parametros_do_Estudo);
    const QByteArray xml = xmlDeRetorno(Parametros_do_Estudo, nome);
    const QString pasta = pastaDeRetorno();
    QString erro;
    bool ok = true;
    // Patient data: every account of the group hands back into the folder, each pair is changed
    // only by the account that wrote it, and the RIS reads them as a member of the group.
    if (QFileInfo(pasta).isDir())
        ajustarPastaDeRetorno();
    else if (!TextoArquivo::criarPastas(pasta, nullptr, TextoArquivo::AcessoDoGrupo::CadaUmOSeu)) {
        erro = QStringLiteral("não foi possível criar a pasta ") + pasta;
        ok = false;
    }
    const QString rtf = pasta + nome + QStringLiteral(".RTF");
    const QString descricao = pasta + nome + QStringLiteral(".XML");
    if (ok && (QFileInfo(rtf).absolutePath() != QFileInfo(pasta + QLatin1Char('x')).absolutePath())) {
        erro = QStringLiteral("nome de arquivo de retorno inválido: ") + nome;
        ok = false;
    }
    Alimenta_Log(QStringLiteral("Devolvendo o laudo ao RIS: ") + descricao);
    // The pair as one write, also across a kill (the journal of GravacaoUnica, completed at the
    // next start): the RTF is in its place before the XML, and a cut write leaves neither.
    TextoArquivo::GravacaoUnica gravacao(Descobre_Pasta_de_Configuracoes());
    ok = ok && gravacao.acrescentar(rtf, m_editor->rtfCompleto(), &erro) && gravacao.acrescentar(descricao, xml, &erro)
        && gravacao.executar(&erro);
    if (!ok) {
        Alimenta_Log(QStringLiteral("Erro ao salvar arquivos de retorno: ") + erro);
        // A hand-back refused by the folder's rights is mended by someone else: the box says who,
        // and how.
        const QString conselho = oQueFazer(pasta, nome);
        Dialogos::Informacao(QStringLiteral("Erro ao salvar arquivos de retorno: ") + erro
                             + (conselho.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + conselho));
    }
    return ok;
}

bool TModoPlugin::confirmarEncerramentoSemDevolucao()
{
    m_encerrarSemDevolver =
        Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("O laudo NÃO foi devolvido ao RIS e continua aberto no editor.\r\n"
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
        for (const QString &passo : {QStringLiteral("  COPIANDO"), QStringLiteral("  COPIANDO."), QStringLiteral("  COPIANDO.."),
                                     QStringLiteral("  COPIANDO...")})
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
