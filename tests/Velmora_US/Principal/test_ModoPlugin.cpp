#include "EsperaDeTeste.h"
#include "AmbienteDoPrincipal.h"
#include "AmbienteDoProgramaReal.h"
#include "Comum/ExtensoesDoPrincipal.h"
#include "Editor/WPRichText.h"
#include "Excecoes.h"
#include "GravacaoSegura.h"
#include "GravacaoUnica.h"
#include "Janelas/form_AvisoLegal_PluginMode.h"
#include "LaudosEsperados.h"
#include "Localizar.h"
#include "OutraContaDoGrupo.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "PastaAberta.h"
#include "Principal/ModoPlugin.h"
#include "Ostrak_RotinasGerais.h"
#include "TextoArquivo.h"
#include "RtfReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

ParametrosDoEstudo estudo()
{
    ParametrosDoEstudo p;
    p.STUDY_DATE = QStringLiteral("05/03/2026");
    p.STUDY_TIME = QStringLiteral("14:07");
    p.PATIENT_ID = QStringLiteral("123");
    p.ACCESSION_NUMBER = QStringLiteral("A9");
    p.PROCEDURE_ID = QStringLiteral("US01");
    p.PATIENT_NAME = QStringLiteral("JOÃO DA SILVA");
    p.PATIENT_BIRTHDATE = QStringLiteral("01/02/1960");
    p.PATIENT_SEX = QStringLiteral("M");
    p.VISIT_NUMBER = QStringLiteral("V7");
    p.PROCEDURE_DESCR = QStringLiteral("US ABDOME TOTAL");
    return p;
}

// The element paths and texts of an XML document, in document order.
QStringList lerXml(const QByteArray &xml, QString *erro)
{
    QStringList r, caminho;
    QXmlStreamReader leitor(xml);
    QString texto;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement()) {
            caminho.append(leitor.name().toString());
            texto.clear();
        } else if (leitor.isCharacters() && !leitor.isWhitespace()) {
            texto += leitor.text();
        } else if (leitor.isEndElement()) {
            r.append(caminho.join(QLatin1Char('/')) + QLatin1Char('=') + texto);
            texto.clear();
            caminho.removeLast();
        }
    }
    if (leitor.hasError())
        *erro = leitor.errorString();
    return r;
}

// The return pair as a radiology system reads it, from its path without extension: every element
// of the XML (Qt's reader, and xmllint when installed) and the report's text from the RTF (the
// program's own reader).
QString lerRetorno(const QString &base, QStringList *xml)
{
    QFile arquivo(base + QStringLiteral(".XML"));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << base.toStdString();
    QString erro;
    *xml = lerXml(arquivo.readAll(), &erro);
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (!xmllint.isEmpty()) {
        QProcess verificacao;
        verificacao.start(xmllint, {QStringLiteral("--noout"), base + QStringLiteral(".XML")});
        EXPECT_TRUE(terminou(verificacao));
        EXPECT_EQ(verificacao.exitCode(), 0) << verificacao.readAllStandardError().toStdString();
    }
    QFile rtf(base + QStringLiteral(".RTF"));
    EXPECT_TRUE(rtf.open(QIODevice::ReadOnly)) << base.toStdString();
    QTextDocument documento;
    RtfReader leitor;
    EXPECT_TRUE(leitor.ler(rtf.readAll(), &documento)) << leitor.errorString().toStdString();
    return documento.toPlainText();
}

using OutraConta::prepararRetorno;

// Every entry of a folder, hidden ones and temporary files included.
QStringList entradas(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The box of a hand-back refused before anything was written, and what it says to do.
QString recusa(const QString &motivo, const QString &conselho)
{
    return QStringLiteral("Erro ao salvar arquivos de retorno: ") + motivo + QStringLiteral(".\r\n\r\n") + conselho;
}

const QString kPreparacao = QStringLiteral("Peça ao administrador do computador que prepare a pasta com o comando \"bash tools/velmora.sh "
                                           "pasta\" do README, executado como root; depois devolva o laudo de novo.");
// The same for root, the administrator.
const QString kPreparacaoDeRoot = QStringLiteral("Prepare a pasta com o comando \"bash tools/velmora.sh pasta\" do README, executado como root; "
                                                 "depois devolva o laudo de novo.");

} // namespace

class ModoPluginTeste : public AmbienteDoPrincipal
{
protected:
    // "Finalizar" answered "hand back" when the hand-back cannot be written: the failure's box,
    // then "do not end without it"; the program stays open with the report not handed back.
    void devolverSemConseguir(TFormPrincipal *p)
    {
        dialogos->responder(6); // hand back
        dialogos->responder(1); // the failure's box
        dialogos->responder(7); // do not end without it
        p->btnGerarLaudoNovoEditor->click();
        EXPECT_TRUE(p->isVisible());
        EXPECT_FALSE(p->Laudo_ja_Devolvido);
    }
    // The hand-back of the open report by the account `uid` (with `grupo` as its only group), in
    // a process of its own: "devolvido" when it went through, otherwise the text of its box.
    QString devolverComo(TFormPrincipal *p, uid_t uid, gid_t grupo = OutraConta::kGrupo)
    {
        return OutraConta::perguntarComo(
            uid,
            [&] {
                const qsizetype antes = dialogos->textos().size();
                if (p->ModoPlugin->Devolve_XML_e_RTF())
                    return QStringLiteral("devolvido");
                return dialogos->textos().mid(antes).join(QLatin1Char('|'));
            },
            grupo);
    }
    // The hand-back of the open report by the account `uid`, in a process of its own that is killed
    // just before its n-th file operation: 0 when it was killed, 3 when it ran to its end first.
    int devolucaoMortaComo(TFormPrincipal *p, uid_t uid, int n)
    {
        return OutraConta::executarComo(uid, [&] {
            int operacoes = 0;
            TextoArquivo::antesDeCadaOperacaoDeArquivo = [&operacoes, n] {
                if (++operacoes == n)
                    _exit(0);
            };
            p->ModoPlugin->Devolve_XML_e_RTF();
            return 3;
        });
    }
    // The hand-back of the open report while a member renames `pasta` to `movida` just before the
    // hand-back's n-th file operation: whether it went through; `renomeada` says whether the rename
    // came at all (the hand-back had fewer operations).
    bool devolverMovendoNaOperacao(TFormPrincipal *p, int n, const QString &pasta, const QString &movida, bool *renomeada)
    {
        const QByteArray de = QFile::encodeName(pasta), para = QFile::encodeName(movida);
        int operacoes = 0;
        *renomeada = false;
        TextoArquivo::antesDeCadaOperacaoDeArquivo = [&] {
            if (++operacoes == n)
                *renomeada = ::rename(de.constData(), para.constData()) == 0;
        };
        dialogos->limpar();
        const bool devolvido = p->ModoPlugin->Devolve_XML_e_RTF();
        TextoArquivo::antesDeCadaOperacaoDeArquivo = nullptr;
        return devolvido;
    }
    // Whether the account `uid` holds a journal of its own for the configuration folder (its
    // hand-backs' journal, which only it can reach), asked as that account.
    bool temDiarioProprio(uid_t uid)
    {
        return OutraConta::perguntarComo(uid,
                                         [] {
                                             const QString diario = TextoArquivo::GravacaoUnica::diarioDaConta(Descobre_Pasta_de_Configuracoes());
                                             return QString::number(!diario.isEmpty() && QFileInfo::exists(diario));
                                         })
            == QLatin1String("1");
    }
    // The next start of the account `uid` (root's in this process, the test's own account), then
    // whether it ended.
    bool partidaDe(uid_t uid)
    {
        if (uid != 0)
            return partidaComo(uid) == 0;
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
        return true;
    }
    // The next start of the account `uid`: what the program does before anything else.
    int partidaComo(uid_t uid)
    {
        return OutraConta::executarComo(uid, [] {
            ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(Descobre_Pasta_de_Configuracoes());
            return 0;
        });
    }
    // The shared folder as the set-up leaves it, and the plug-in's window showing the report of a
    // study (its tests make root's "Retorno": they skip when not run as root).
    TFormPrincipal *iniciarNaPastaDoGrupo()
    {
        OutraConta::prepararPasta(m_temp.path(), pasta());
        TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026")});
        p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi Fígado normal.\\par}"));
        p->show();
        return p;
    }
    // The shared folder as the set-up leaves it, with root's "Retorno", and the open report handed
    // back once by the account kPrimeira; null where that hand-back failed. (Another account needs
    // root to become one: its tests skip when not run as root.)
    TFormPrincipal *iniciarComOParDevolvido()
    {
        OutraConta::prepararPasta(m_temp.path(), pasta());
        TFormPrincipal *p = iniciarComOLaudo();
        prepararRetorno(caminho(QStringLiteral("Retorno")));
        const QString devolvido = devolverComo(p, OutraConta::kPrimeira);
        EXPECT_EQ(devolvido, QStringLiteral("devolvido"));
        return devolvido == QLatin1String("devolvido") ? p : nullptr;
    }
    // The files of a folder of the configuration folder ("Retorno"), hidden ones included: name -> bytes.
    QMap<QString, QByteArray> arquivosDe(const QString &relativa) const
    {
        QMap<QString, QByteArray> r;
        for (const QFileInfo &e : QDir(caminho(relativa)).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            r.insert(e.fileName(), lerArquivo(relativa + QLatin1Char('/') + e.fileName()));
        return r;
    }
    // The copies of `bytes` kept in the backups under a name ending in `nome` (a killed hand-back's
    // report the sweep kept).
    QStringList guardadosNoBackup(const QString &nome, const QByteArray &bytes) const
    {
        QStringList r;
        QDirIterator i(caminho(QStringLiteral("Backup")), {QStringLiteral("*.") + nome}, QDir::Files, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            QFile f(i.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll() == bytes)
                r.append(i.filePath());
        }
        return r;
    }
    TFormPrincipal *iniciarComOLaudo()
    {
        // clang-format off
        TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026"),
                                     QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")});
        // clang-format on
        p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi F\\'edgado normal.\\par}"));
        return p;
    }
};

// Whatever step of the start fails, neither the waiting window of plug-in mode nor the hourglass
// outlives it: a step of the window's first showing (a phrase bank that cannot be read at all: told
// once and left in place), or a step before it, whose failure ends the start.
TEST_F(ModoPluginTeste, PartidaQueFalhaNaoDeixaAJanelaDeEsperaNemAAmpulheta)
{
    ASSERT_TRUE(QDir().mkdir(caminho(QStringLiteral("frases.FRS"))));
    Reinicia_Estado_do_Banco_de_Frases();
    const auto esquecer = qScopeGuard([] { Reinicia_Estado_do_Banco_de_Frases(); });
    iniciar({QStringLiteral("-plugin")});
    ASSERT_NE(FormAvisoLegalPluginMode, nullptr);
    EXPECT_FALSE(FormAvisoLegalPluginMode->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialogos->textos().filter(QStringLiteral("Não foi possível ler o banco de frases")).size(), 1);
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("frases.FRS"))).isDir());
    m_principal.reset();

    const auto refresh = ExtensoesDoPrincipal::atualizarConfiguracoes;
    const auto restaurar = qScopeGuard([refresh] { ExtensoesDoPrincipal::atualizarConfiguracoes = refresh; });
    ExtensoesDoPrincipal::atualizarConfiguracoes = [] { throw EVelmora(QStringLiteral("a central de configurações não respondeu")); };
    EXPECT_THROW(iniciar({QStringLiteral("-plugin")}), EVelmora);
    ASSERT_NE(FormAvisoLegalPluginMode, nullptr);
    EXPECT_FALSE(FormAvisoLegalPluginMode->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ModoPluginTeste, NomeDeRetornoSoNomeiaArquivosDentroDoRetorno)
{
    EXPECT_EQ(TModoPlugin::nomeDeRetorno(estudo()), QStringLiteral("05-03-2026_14-07_123_A9_US01"));
    struct Caso {
        QString id, esperado;
    };
    const QList<Caso> casos = {
        {QStringLiteral("../../etc/passwd"), QStringLiteral("05-03-2026_14-07_.-.-etc-passwd_A9_US01")},
        {QStringLiteral("..\\..\\x"), QStringLiteral("05-03-2026_14-07_.-.-x_A9_US01")},
        {QStringLiteral("a\tb\nc\x01"), QStringLiteral("05-03-2026_14-07_a-b-c-_A9_US01")},
        {QStringLiteral("José Ávila"), QStringLiteral("05-03-2026_14-07_Jose-Avila_A9_US01")},
        {QString(), QStringLiteral("05-03-2026_14-07__A9_US01")},
        {QString(200, QLatin1Char('9')), QStringLiteral("05-03-2026_14-07_") + QString(200, QLatin1Char('9')) + QStringLiteral("_A9_US01")},
    };
    for (const Caso &c : casos) {
        ParametrosDoEstudo p = estudo();
        p.PATIENT_ID = c.id;
        EXPECT_EQ(TModoPlugin::nomeDeRetorno(p), c.esperado) << c.id.toStdString();
    }
    ParametrosDoEstudo p = estudo();
    p.STUDY_DATE = QStringLiteral(".oculto");
    EXPECT_TRUE(TModoPlugin::nomeDeRetorno(p).startsWith(QLatin1Char('-'))) << "never a hidden file";
}

TEST_F(ModoPluginTeste, NomeDeRetornoLongoCabeNoSistemaDeArquivosESemRepetir)
{
    // Five parameters of 200 characters: 1004 characters before the extension.
    const QList<QString ParametrosDoEstudo::*> campos = {&ParametrosDoEstudo::STUDY_DATE, &ParametrosDoEstudo::STUDY_TIME,
                                                         &ParametrosDoEstudo::PATIENT_ID, &ParametrosDoEstudo::ACCESSION_NUMBER,
                                                         &ParametrosDoEstudo::PROCEDURE_ID};
    ParametrosDoEstudo p = estudo();
    for (QString ParametrosDoEstudo::*campo : campos)
        p.*campo = QString(199, QLatin1Char('7')) + QChar(u'ã');
    const QString nome = TModoPlugin::nomeDeRetorno(p);
    EXPECT_EQ((nome + QStringLiteral(".RTF")).toUtf8().size(), 255) << nome.toStdString();
    EXPECT_TRUE(nome.startsWith(QString(199, QLatin1Char('7')) + QStringLiteral("a_777"))) << nome.toStdString();
    static const QRegularExpression resumo(QStringLiteral("_[0-9a-f]{16}$"));
    EXPECT_TRUE(resumo.match(nome).hasMatch()) << nome.toStdString();

    // Names that differ only past the cut, in any field, stay apart; the same study keeps its name.
    QSet<QString> nomes{nome};
    for (QString ParametrosDoEstudo::*campo : campos) {
        ParametrosDoEstudo outro = p;
        (outro.*campo)[150] = QLatin1Char('8');
        nomes.insert(TModoPlugin::nomeDeRetorno(outro));
    }
    EXPECT_EQ(nomes.size(), 6);
    EXPECT_EQ(TModoPlugin::nomeDeRetorno(p), nome);
    // Up to the limit the name is the one the RIS expects, whole.
    ParametrosDoEstudo curto = estudo();
    curto.PATIENT_ID = QString(251 - 25, QLatin1Char('5'));
    EXPECT_EQ(TModoPlugin::nomeDeRetorno(curto), QStringLiteral("05-03-2026_14-07_") + curto.PATIENT_ID + QStringLiteral("_A9_US01"));
}

TEST_F(ModoPluginTeste, DevolucaoComParametrosLongosGravaOsDoisArquivos)
{
    const QString longo = QString(200, QLatin1Char('x'));
    // clang-format off
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-STUDY_DATE:") + longo, QStringLiteral("-STUDY_TIME:") + longo,
                                 QStringLiteral("-PATIENT_ID:") + longo, QStringLiteral("-ACCESSION_NUMBER:") + longo,
                                 QStringLiteral("-PROCEDURE_ID:") + longo});
    // clang-format on
    p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi F\\'edgado normal.\\par}"));
    ASSERT_TRUE(p->ModoPlugin->Devolve_XML_e_RTF()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    const QStringList arquivos = QDir(caminho(QStringLiteral("Retorno"))).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 2) << arquivos.join(QLatin1Char(' ')).toStdString();
    for (const QString &a : arquivos)
        EXPECT_LE(a.toUtf8().size(), 255) << a.toStdString();
    const QString base = caminho(QStringLiteral("Retorno/") + TModoPlugin::nomeDeRetorno(p->ModoPlugin->Parametros_do_Estudo));
    QStringList xml;
    EXPECT_EQ(lerRetorno(base, &xml).trimmed(), QStringLiteral("Fígado normal."));
    EXPECT_TRUE(xml.contains(QStringLiteral("report/report/document_name=") + QFileInfo(base).fileName() + QStringLiteral(".rtf")));
}

// The hand-back is one write of its pair: a kill at any file operation leaves, after the next
// start, either both files or neither, and no temporary file in "Retorno".
TEST_F(ModoPluginTeste, DevolucaoMortaEmCadaOperacaoTerminaComOParOuNadaNaPartidaSeguinte)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026"),
                                 QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")});
    p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi F\\'edgado normal.\\par}"));
    const QString retorno = caminho(QStringLiteral("Retorno"));
    const auto conteudo = [&] {
        QMap<QString, QByteArray> r;
        for (const QFileInfo &e : QDir(retorno).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            r.insert(e.fileName(), lerArquivo(QStringLiteral("Retorno/") + e.fileName()));
        return r;
    };
    ASSERT_TRUE(p->ModoPlugin->Devolve_XML_e_RTF());
    const auto inteiro = conteudo();
    ASSERT_EQ(inteiro.size(), 2);
    int comOPar = 0, n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        QDir(retorno).removeRecursively();
        // Each pass as the account's first hand-back: its record names no "Retorno" of an earlier
        // pass (one the system may give the new folder's inode or not), so every pass takes the same
        // steps.
        OutraConta::esquecerPastasUsadas(::geteuid());
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            int operacoes = 0;
            TextoArquivo::antesDeCadaOperacaoDeArquivo = [&operacoes, n] {
                if (++operacoes == n)
                    _exit(0); // killed just before its n-th file operation
            };
            p->ModoPlugin->Devolve_XML_e_RTF();
            _exit(3);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado));
        // The next start.
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
        const auto agora = conteudo();
        EXPECT_TRUE(agora.isEmpty() || agora == inteiro) << QStringList(agora.keys()).join(QLatin1Char(' ')).toStdString();
        comOPar += agora == inteiro;
        EXPECT_FALSE(QFileInfo::exists(TextoArquivo::GravacaoUnica::diarioDaConta(pasta())));
        EXPECT_FALSE(QFileInfo::exists(caminho(TextoArquivo::GravacaoUnica::nomeDoDiario())));
        if (WEXITSTATUS(estado) == 3)
            break;
        ASSERT_LT(n, 100);
    }
    // Kills before the journal and after it.
    EXPECT_GT(n, 5);
    EXPECT_GT(comOPar, 1);
    EXPECT_LT(comOPar, n);
}

TEST_F(ModoPluginTeste, XmlDeRetornoNaOrdemDoRis)
{
    ParametrosDoEstudo p = estudo();
    p.PROCEDURE_DESCR = QStringLiteral("US <ABDOME> & \x01"
                                       "PELVE");
    const QByteArray xml = TModoPlugin::xmlDeRetorno(p, QStringLiteral("05-03-2026_14-07_123_A9_US01"));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<report>")) << xml.left(60).toStdString();
    QString erro;
    EXPECT_EQ(lerXml(xml, &erro),
              (QStringList{
                  QStringLiteral("report/encoding=UTF-8"),
                  QStringLiteral("report/order/accession_number=A9"),
                  QStringLiteral("report/order/visit_number=V7"),
                  QStringLiteral("report/order/study_date=05/03/2026"),
                  QStringLiteral("report/order/study_time=14:07"),
                  QStringLiteral("report/order/procedure_id=US01"),
                  QStringLiteral("report/order/procedure_description=US <ABDOME> & PELVE"),
                  QStringLiteral("report/order="),
                  QStringLiteral("report/patient/patient_id=123"),
                  QStringLiteral("report/patient/patient_name=JOÃO DA SILVA"),
                  QStringLiteral("report/patient/patient_birthdate=01/02/1960"),
                  QStringLiteral("report/patient/patient_sex=M"),
                  QStringLiteral("report/patient="),
                  QStringLiteral("report/report/document_name=05-03-2026_14-07_123_A9_US01.rtf"),
                  QStringLiteral("report/report/document_type=rtf"),
                  QStringLiteral("report/report="),
                  QStringLiteral("report="),
              }));
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
}

TEST_F(ModoPluginTeste, FinalizarDevolveOLaudoEEncerra)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026"),
                                 QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01"),
                                 QStringLiteral("-patient_name:joão da silva"), QStringLiteral("-PROCEDURE_KEYWORD:US_ABDOMEN_TOTAL")});
    p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi Fígado normal.\\par}"));
    p->show();
    dialogos->responder(7);
    p->btnGerarLaudoNovoEditor->click();
    EXPECT_TRUE(p->isVisible()) << "\"Não\" keeps the report open";
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Retorno"))));
    dialogos->responder(6);
    p->btnGerarLaudoNovoEditor->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(p->Laudo_ja_Devolvido);
    EXPECT_EQ(dialogos->perguntas().last().texto, QStringLiteral("O Velmora será encerrado e o laudo será devolvido ao RIS. Confirma?"));
    const QString nome = QStringLiteral("Retorno/05-03-2026_14-07_123_A9_US01");
    // The RIS's side: a standard XML parser takes the file as it is.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        << "xmllint (libxml2-utils) is installed by the README's commands";
    QStringList xml;
    EXPECT_EQ(lerRetorno(caminho(nome), &xml).trimmed(), QStringLiteral("Fígado normal."));
    EXPECT_TRUE(xml.contains(QStringLiteral("report/patient/patient_name=JOÃO DA SILVA")));
    // The group of the program's users may read the returned reports, not change them.
    EXPECT_EQ(QFileInfo(caminho(QStringLiteral("Retorno"))).permissions()
                  & (QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
}

TEST_F(ModoPluginTeste, RetornoQueNaoEhPastaFalhaEPermiteTentarDeNovo)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:1")});
    gravarArquivo(QStringLiteral("Retorno"), "um arquivo no lugar da pasta");
    p->show();
    devolverSemConseguir(p);
    ASSERT_EQ(dialogos->textos().size(), 3);
    EXPECT_TRUE(dialogos->textos()[1].startsWith(QStringLiteral("Erro ao salvar arquivos de retorno: ")));
    // Closing: the question, the failed hand-back again, then the explicit second confirmation.
    dialogos->responder(6);
    dialogos->responder(1);
    dialogos->responder(6);
    EXPECT_TRUE(p->close());
    QFile::remove(caminho(QStringLiteral("Retorno")));
}

// Another account of the group holds the configuration folder's write lock (a descriptor that
// only reads is enough), for as long as it likes: a hand-back, whose journal is the account's own,
// neither waits for it nor is refused by it, and the report reaches "Retorno" at once.
TEST_F(ModoPluginTeste, TravaDaPastaPresaPorOutraContaNaoDetemADevolucao)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "root's \"Retorno\" needs root to be made";
    TFormPrincipal *p = iniciarNaPastaDoGrupo();
    OutraConta::TravaPresa trava(pasta());
    ASSERT_TRUE(trava.presa());
    dialogos->responder(6);
    p->btnGerarLaudoNovoEditor->click();
    EXPECT_TRUE(p->Laudo_ja_Devolvido) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(entradas(caminho(QStringLiteral("Retorno"))),
              (QStringList{QStringLiteral("05-03-2026__123__.RTF"), QStringLiteral("05-03-2026__123__.XML")}));
}

// In the shared folder the hand-back writes only into a "Retorno" that is root's, sticky and
// set-group-ID. A folder a member of the group made (before the set-up ran, or in place of root's,
// renamed away), a link or a file in its place is refused: the box names whose it is and the
// set-up command, nothing lands anywhere, and the report stays open; once the set-up has made the
// folder, the same button hands the report back, readable by the group and writable by no one else.
TEST_F(ModoPluginTeste, NaPastaDoGrupoSoORetornoDeRootRecebeOLaudo)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "the program must be root's to meet a folder of another account";
    TFormPrincipal *p = iniciarComOLaudo();
    p->show();
    const QString retorno = caminho(QStringLiteral("Retorno")), deRoot = caminho(QStringLiteral("Retorno.de-root"));
    const QByteArray nome = QFile::encodeName(retorno), nomeDeRoot = QFile::encodeName(deRoot);
    const auto tirarODeRoot = [&] { return ::rename(nome.constData(), nomeDeRoot.constData()) == 0; };
    const auto pastaPropria = [&](mode_t direitos) { return ::mkdir(nome.constData(), 0700) == 0 && ::chmod(nome.constData(), direitos) == 0; };
    const QString naoDeRoot = QStringLiteral("a pasta \"%1\" pertence à conta \"%2\", não a root; nenhum laudo é gravado nela, porque a conta "
                                             "dona poderia alterá-lo antes que o RIS o lesse");
    // clang-format off
    const struct {
        const char *nome;
        bool comADeRoot;   // root's folder made first (and renamed away by the member)
        uid_t membro;
        std::function<bool()> plantar;
        QString motivo;
    } casos[] = {
        {"pasta de um membro no lugar da de root", true, OutraConta::kPrimeira, [&] { return tirarODeRoot() && pastaPropria(03770); },
         naoDeRoot.arg(retorno, QStringLiteral("nobody"))},
        {"pasta feita por um membro antes da preparação", false, OutraConta::kSegunda, [&] { return pastaPropria(02770); },
         naoDeRoot.arg(retorno, QStringLiteral("4243"))},
        {"link para a pasta de root", true, OutraConta::kPrimeira,
         [&] { return tirarODeRoot() && ::symlink("Retorno.de-root", nome.constData()) == 0; },
         QStringLiteral("\"%1\" é um link simbólico da conta \"nobody\", não uma pasta; por segurança, nenhum laudo é gravado através dele")
             .arg(retorno)},
        {"arquivo no lugar da pasta", false, OutraConta::kPrimeira,
         [&] {
             const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
             return fd >= 0 && ::close(fd) == 0;
         },
         QStringLiteral("no lugar da pasta \"%1\" há um arquivo da conta \"nobody\"").arg(retorno)},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString &e : {retorno, deRoot}) {
            QFile::remove(e);
            QDir(e).removeRecursively();
        }
        if (c.comADeRoot)
            prepararRetorno(retorno);
        ASSERT_EQ(OutraConta::executarComo(c.membro, [&] { return c.plantar() ? 0 : 1; }), 0);
        dialogos->limpar();
        devolverSemConseguir(p);
        ASSERT_EQ(dialogos->textos().size(), 3) << dialogos->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialogos->textos()[1], recusa(c.motivo, kPreparacaoDeRoot));
        EXPECT_EQ(entradas(retorno), QStringList()) << "nothing in the member's folder";
        EXPECT_EQ(entradas(deRoot), QStringList()) << "nothing through the link either";
        EXPECT_EQ(p->WPRichText1->document()->toPlainText().trimmed(), QStringLiteral("Fígado normal."));
    }
    // The set-up makes the folder; the button again.
    for (const QString &e : {retorno, deRoot}) {
        QFile::remove(e);
        QDir(e).removeRecursively();
    }
    prepararRetorno(retorno);
    dialogos->responder(6);
    p->btnGerarLaudoNovoEditor->click();
    EXPECT_TRUE(p->Laudo_ja_Devolvido);
    for (const QString &arquivo : {QStringLiteral("05-03-2026_14-07_123_A9_US01.RTF"), QStringLiteral("05-03-2026_14-07_123_A9_US01.XML")}) {
        struct stat st = {};
        ASSERT_EQ(::lstat(QFile::encodeName(retorno + QLatin1Char('/') + arquivo).constData(), &st), 0) << arquivo.toStdString();
        EXPECT_EQ(st.st_mode & 07777, 0640u) << arquivo.toStdString() << " " << std::oct << (st.st_mode & 07777);
    }
}

// Another account hands back: into root's sticky set-group-ID "Retorno" its pair goes, its own and
// readable by the group; root's folder without either bit, a folder of its own, a missing folder
// (which only root may make) are refused with the set-up command. A pair name another member
// planted as a link is that member's, and the box says so; an account outside the group is told
// to be put in it.
TEST_F(ModoPluginTeste, DevolucaoDeOutraContaSoNumRetornoDeRootEDizOQueFazer)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno"));
    const QByteArray nome = QFile::encodeName(retorno);
    const QString par = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    const QString alheio = m_temp.path() + QStringLiteral("/de-root.txt");
    const auto direitos = [&](mode_t modo) {
        return [&, modo] {
            prepararRetorno(retorno);
            ASSERT_EQ(::chmod(nome.constData(), modo), 0);
        };
    };
    const QString desprotegida = QStringLiteral("a pasta \"%1\" não está protegida como deve (drwxrws--T): sem isso, uma conta do grupo "
                                                "poderia alterar ou apagar o laudo de outra; nenhum laudo é gravado nela")
                                     .arg(retorno);
    // clang-format off
    const struct {
        const char *nome;
        std::function<void()> preparar;
        uid_t conta;
        gid_t grupo;
        QString esperado;
    } casos[] = {
        {"pasta de root", direitos(03770), OutraConta::kPrimeira, OutraConta::kGrupo, QStringLiteral("devolvido")},
        {"pasta de root sem o bit sticky", direitos(02770), OutraConta::kPrimeira, OutraConta::kGrupo, recusa(desprotegida, kPreparacao)},
        {"pasta de root sem set-group-ID", direitos(01770), OutraConta::kPrimeira, OutraConta::kGrupo, recusa(desprotegida, kPreparacao)},
        {"pasta da própria conta",
         [&] { ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return ::mkdir(nome.constData(), 0700) || ::chmod(nome.constData(), 03770); }), 0); },
         OutraConta::kPrimeira, OutraConta::kGrupo,
         recusa(QStringLiteral("a pasta \"%1\" pertence à conta \"nobody\", não a root; nenhum laudo é gravado nela, porque a conta dona "
                               "poderia alterá-lo antes que o RIS o lesse")
                    .arg(retorno),
                kPreparacao)},
        {"pasta que não existe", [] {}, OutraConta::kPrimeira, OutraConta::kGrupo,
         recusa(QStringLiteral("a pasta \"%1\" não existe, e só o administrador do computador pode criá-la").arg(retorno), kPreparacao)},
        {"nome do par plantado como link por outro membro",
         [&] {
             prepararRetorno(retorno);
             QFile f(alheio);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             const QByteArray link = QFile::encodeName(retorno + QLatin1Char('/') + par + QStringLiteral(".RTF"));
             ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return ::symlink(QFile::encodeName(alheio).constData(), link.constData()); }), 0);
         },
         OutraConta::kSegunda, OutraConta::kGrupo,
         QStringLiteral("Erro ao salvar arquivos de retorno: não foi possível gravar: %1/%2.RTF é um link simbólico; por segurança, nada é "
                        "gravado através dele.\r\n\r\nO laudo deste exame já foi devolvido pela conta \"nobody\", e só ela pode substituí-lo. "
                        "Peça a essa conta, ou ao administrador do computador, que remova os arquivos \"%2.RTF\" e \"%2.XML\" da pasta "
                        "\"%1\"; depois devolva o laudo de novo.")
             .arg(retorno, par)},
        {"conta fora do grupo", direitos(03770), OutraConta::kDeFora, OutraConta::kDeFora,
         recusa(QStringLiteral("a conta \"4244\" não pode entrar na pasta de configurações \"%1\"").arg(pasta()),
                QStringLiteral("A conta \"4244\" não faz parte do grupo \"4242\" dos usuários do Velmora. Peça ao administrador do computador "
                               "que a inclua no grupo, como root: usermod -aG 4242 4244 (vale a partir do próximo login da conta)."))},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(retorno);
        QDir(retorno).removeRecursively();
        // Each case as the account's first hand-back: no "Retorno" used before, moved away since.
        OutraConta::esquecerPastasUsadas(c.conta);
        c.preparar();
        EXPECT_EQ(devolverComo(p, c.conta, c.grupo), c.esperado);
        const QStringList feitos = entradas(retorno);
        if (c.esperado == QLatin1String("devolvido")) {
            EXPECT_EQ(feitos, (QStringList{par + QStringLiteral(".RTF"), par + QStringLiteral(".XML")}));
            for (const QString &arquivo : feitos) {
                struct stat st = {};
                ASSERT_EQ(::lstat(QFile::encodeName(retorno + QLatin1Char('/') + arquivo).constData(), &st), 0);
                EXPECT_EQ(st.st_uid, c.conta);
                EXPECT_EQ(st.st_mode & 07777, 0640u) << arquivo.toStdString() << " " << std::oct << (st.st_mode & 07777);
            }
        } else {
            EXPECT_EQ(feitos.filter(QStringLiteral(".XML")), QStringList()) << feitos.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(feitos.filter(QStringLiteral(".TMP")), QStringList()) << feitos.join(QLatin1Char(' ')).toStdString();
        }
    }
}

// A member of the group swaps "Retorno" with a folder of its own (renameat2 with RENAME_EXCHANGE),
// over and over, while the hand-back runs round after round: each hand-back writes its pair into
// root's folder or is refused, and nothing, not even a temporary file, lands in the member's.
TEST_F(ModoPluginTeste, MembroQueTrocaORetornoDuranteADevolucaoNaoRecebeNenhumLaudo)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "root's folder and a member's need root to be made";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno")), troca = caminho(QStringLiteral("Retorno.do-membro"));
    prepararRetorno(retorno);
    const QByteArray nome = QFile::encodeName(retorno), nomeDaTroca = QFile::encodeName(troca);
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                       [&] { return ::mkdir(nomeDaTroca.constData(), 0700) || ::chmod(nomeDaTroca.constData(), 03770); }),
              0);
    OutraConta::TrocaDeNomes membro(nome, nomeDaTroca);
    QList<int> devolvidos;
    const QString deOutro = QStringLiteral("pertence à conta \"nobody\", não a root");
    // Swapped away after the folder was opened: what was written there goes, and the box says so.
    const QString trocada = QStringLiteral("foi renomeada ou trocada por outra enquanto o laudo era gravado");
    constexpr int kRodadas = 150;
    for (int i = 0; i < kRodadas; ++i) {
        p->ModoPlugin->Parametros_do_Estudo.PATIENT_ID = QString::number(i);
        dialogos->limpar();
        if (p->ModoPlugin->Devolve_XML_e_RTF())
            devolvidos.append(i);
        else
            EXPECT_TRUE(dialogos->textos().size() == 1
                        && (dialogos->textos().first().contains(deOutro) || dialogos->textos().first().contains(trocada)))
                << i << ": " << dialogos->textos().join(QLatin1Char('|')).toStdString();
    }
    ASSERT_TRUE(membro.parar()) << "the member swapped the folders";
    struct stat st = {};
    ASSERT_EQ(::stat(nome.constData(), &st), 0);
    const QString deRoot = st.st_uid == 0 ? retorno : troca, doMembro = st.st_uid == 0 ? troca : retorno;
    EXPECT_EQ(entradas(doMembro), QStringList());
    QStringList esperados;
    for (const int i : std::as_const(devolvidos))
        esperados << QStringLiteral("05-03-2026_14-07_%1_A9_US01.RTF").arg(i) << QStringLiteral("05-03-2026_14-07_%1_A9_US01.XML").arg(i);
    esperados.sort();
    EXPECT_EQ(entradas(deRoot), esperados);
}

// The program run as root (the README's run command, as root) brings an older "Retorno" to its
// rights at each start and hand-back, while a member of the group swaps that name with a link to a
// folder of root's outside (renameat2 with RENAME_EXCHANGE), as fast as it can: nothing outside
// changes, neither the folder nor a file of root's in it; once the member stops, root's "Retorno"
// and its pair have their rights.
TEST_F(ModoPluginTeste, RootQueAjustaORetornoNaoMudaNadaForaDaPastaQuandoUmMembroOTrocaPorLink)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root's program adjusts \"Retorno\"";
    const QString retorno = caminho(QStringLiteral("Retorno")), ligacao = caminho(QStringLiteral("Retorno.do-membro"));
    const QString fora = m_temp.path() + QStringLiteral("/fora");
    const QString par = QStringLiteral("/05-03-2026_14-07_123_A9_US01.RTF");
    ASSERT_TRUE(QDir().mkpath(fora));
    for (const QString &arquivo : {retorno, fora}) {
        if (arquivo == retorno)
            prepararRetorno(retorno);
        QFile f(arquivo + par);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Outside: root's folder, set-group-ID as "Retorno"'s parent is, and root's file in it.
    const QByteArray nomeDeFora = QFile::encodeName(fora), arquivoDeFora = QFile::encodeName(fora + par);
    ASSERT_EQ(::chmod(nomeDeFora.constData(), 02705), 0);
    ASSERT_EQ(::chmod(arquivoDeFora.constData(), 0604), 0);
    // Root's "Retorno" as an older set-up left it, held to be put back so each round.
    const int real = ::open(QFile::encodeName(retorno).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(real, 0);
    const int parDoReal = ::openat(real, par.mid(1).toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(parDoReal, 0);
    const QByteArray nome = QFile::encodeName(retorno), nomeDaLigacao = QFile::encodeName(ligacao);
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return ::symlink(nomeDeFora.constData(), nomeDaLigacao.constData()); }), 0);

    OutraConta::TrocaDeNomes membro(nome, nomeDaLigacao, OutraConta::TrocaDeNomes::AoParar::OriginalNoSeuNome);
    constexpr int kRodadas = 2000;
    for (int i = 0; i < kRodadas; ++i) {
        ASSERT_EQ(::fchmod(real, 02750), 0);
        ASSERT_EQ(::fchmod(parDoReal, 0660), 0);
        TModoPlugin::ajustarPastaDeRetorno();
    }
    ASSERT_TRUE(membro.parar()) << "the member swapped the names";

    struct stat st = {};
    ASSERT_EQ(::stat(nomeDeFora.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 02705u) << std::oct << (st.st_mode & 07777);
    ASSERT_EQ(::stat(arquivoDeFora.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u) << std::oct << (st.st_mode & 07777);
    ASSERT_EQ(::fchmod(real, 02750), 0);
    ASSERT_EQ(::fchmod(parDoReal, 0660), 0);
    TModoPlugin::ajustarPastaDeRetorno();
    ASSERT_EQ(::fstat(real, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 03770u) << std::oct << (st.st_mode & 07777);
    ASSERT_EQ(::fstat(parDoReal, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << std::oct << (st.st_mode & 07777);
    ::close(parDoReal);
    ::close(real);
}

// Root's hand-back makes a missing "Retorno" itself, while a member of the group swaps that name,
// as soon as it stands, with its link to a folder of root's outside: the new folder's rights go to
// it alone, never to the folder outside.
TEST_F(ModoPluginTeste, RootQueCriaORetornoNaoMudaNadaForaDaPastaQuandoUmMembroOTrocaPorLink)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes \"Retorno\" in the shared folder";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno")), ligacao = caminho(QStringLiteral("Retorno.do-membro"));
    const QString fora = m_temp.path() + QStringLiteral("/fora");
    ASSERT_TRUE(QDir().mkpath(fora));
    const QByteArray nome = QFile::encodeName(retorno), nomeDaLigacao = QFile::encodeName(ligacao), nomeDeFora = QFile::encodeName(fora);
    ASSERT_EQ(::chmod(nomeDeFora.constData(), 0705), 0);
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return ::symlink(nomeDeFora.constData(), nomeDaLigacao.constData()); }), 0);

    OutraConta::TrocaDeNomes membro(nome, nomeDaLigacao);
    constexpr int kRodadas = 300;
    for (int i = 0; i < kRodadas; ++i) {
        dialogos->limpar();
        p->ModoPlugin->Devolve_XML_e_RTF();
        // Root's new folder goes, whichever of the two names it stands under, once the link is
        // gone (alone, the folder cannot be swapped); then the link again under the member's name.
        for (bool removido = false; !removido;) {
            for (const QByteArray &e : {nome, nomeDaLigacao}) {
                struct stat st = {};
                if (!removido && ::lstat(e.constData(), &st) == 0 && S_ISLNK(st.st_mode))
                    removido = ::unlink(e.constData()) == 0;
            }
        }
        for (const QString &e : {retorno, ligacao})
            QDir(e).removeRecursively();
        ASSERT_EQ(::symlink(nomeDeFora.constData(), nomeDaLigacao.constData()), 0) << i;
    }
    ASSERT_TRUE(membro.parar()) << "the member swapped the names";
    struct stat st = {};
    ASSERT_EQ(::stat(nomeDeFora.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0705u) << std::oct << (st.st_mode & 07777);
    EXPECT_EQ(entradas(fora), QStringList());
}

// ---- The radiology system's side: the real program started with the study, run by a script ------

namespace {

// The eleven study parameters as a radiology system passes them.
QStringList parametrosDoRis()
{
    return {QStringLiteral("-plugin"),
            QStringLiteral("-PATIENT_ID:123"),
            QStringLiteral("-PATIENT_NAME:joão da silva"),
            QStringLiteral("-PATIENT_BIRTHDATE:01/02/1960"),
            QStringLiteral("-PATIENT_SEX:M"),
            QStringLiteral("-ACCESSION_NUMBER:A9"),
            QStringLiteral("-VISIT_NUMBER:V7"),
            QStringLiteral("-PROCEDURE_DESCR:us abdome total"),
            QStringLiteral("-PROCEDURE_ID:US01"),
            QStringLiteral("-PROCEDURE_KEYWORD:US_ABDOMEN_TOTAL"),
            QStringLiteral("-STUDY_DATE:05/03/2026"),
            QStringLiteral("-STUDY_TIME:14:07")};
}

// Every element of the return XML for parametrosDoRis(), the patient id and document name given.
QStringList xmlEsperado(const QString &idDoPaciente, const QString &nome)
{
    return {QStringLiteral("report/encoding=UTF-8"),
            QStringLiteral("report/order/accession_number=A9"),
            QStringLiteral("report/order/visit_number=V7"),
            QStringLiteral("report/order/study_date=05/03/2026"),
            QStringLiteral("report/order/study_time=14:07"),
            QStringLiteral("report/order/procedure_id=US01"),
            QStringLiteral("report/order/procedure_description=US ABDOME TOTAL"),
            QStringLiteral("report/order="),
            QStringLiteral("report/patient/patient_id=") + idDoPaciente,
            QStringLiteral("report/patient/patient_name=JOÃO DA SILVA"),
            QStringLiteral("report/patient/patient_birthdate=01/02/1960"),
            QStringLiteral("report/patient/patient_sex=M"),
            QStringLiteral("report/patient="),
            QStringLiteral("report/report/document_name=") + nome + QStringLiteral(".rtf"),
            QStringLiteral("report/report/document_type=rtf"),
            QStringLiteral("report/report="),
            QStringLiteral("report=")};
}

} // namespace

class RisComOProgramaTeste : public AmbienteDoProgramaReal
{
protected:
    // The report text of "Retorno/<nome>", its XML checked against `xmlPrevisto`.
    QString lerRetorno(const QString &nome, const QStringList &xmlPrevisto)
    {
        QStringList xml;
        const QString texto = ::lerRetorno(caminho(QStringLiteral("Retorno/") + nome), &xml);
        EXPECT_EQ(xml, xmlPrevisto);
        return texto;
    }
};

TEST_F(RisComOProgramaTeste, LaudoDoAbdomeDevolvidoAoRis)
{
    const Execucao e = executar(parametrosDoRis(),
                                QStringLiteral("# the physician writes the abdomen report and finishes it\n"
                                               "registrar PageControl2\n"
                                               "responder Não\n"
                                               "clicar tp_US_Abdome/btnGerarLaudo\n"
                                               "registrar btnGerarLaudoNovoEditor\n"
                                               "responder Sim\n"
                                               "clicar btnGerarLaudoNovoEditor\n"));
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    const QString nome = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    EXPECT_EQ(lerRetorno(nome, xmlEsperado(QStringLiteral("123"), nome)), kLaudoDoAbdomePadrao);
    const QStringList registro = registroDoRoteiro();
    EXPECT_TRUE(registro.contains(QStringLiteral("PageControl2 = atual: tp_US_Abdome; visíveis: tp_US_Abdome, tpEditorDeLaudosWPTools")));
    EXPECT_TRUE(registro.contains(QStringLiteral("caixa [Velmora: ATENÇÃO] COLECISTECTOMIA? - resposta: Não")));
    EXPECT_TRUE(registro.contains(QStringLiteral("btnGerarLaudoNovoEditor =   Clique aqui para finalizar o laudo e retornar ao RIS")));
    EXPECT_TRUE(
        registro.contains(QStringLiteral("caixa [Confirmação] O Velmora será encerrado e o laudo será devolvido ao RIS. Confirma? - resposta: Sim")));
    EXPECT_TRUE(log().contains(QStringLiteral("VELMORA SENDO ENCERRADO VOLUNTARIAMENTE")));
    EXPECT_FALSE(registro.filter(QStringLiteral("erro:")).size()) << registro.join(QLatin1Char('\n')).toStdString();
}

// Another member of the group keeps to itself the phrase bank its own program last wrote (chmod
// 600; not root, the test's account can only take every right from its own file). The plug-in start
// tells of it in a box in front of the waiting window; the waiting window then closes and the pointer
// comes back; "Gerar Laudo" asks its first question with nothing over it; the report, made with the
// built-in phrases, is handed back; and the bank is left as the member left it.
TEST_F(RisComOProgramaTeste, BancoDeFrasesDeOutraContaNaoDeixaAJanelaDeEsperaSobreOLaudo)
{
    using OutraConta::kPrimeira;
    using OutraConta::kSegunda;
    OutraConta::prepararPasta(m_temp.path(), pasta());
    prepararRetorno(caminho(QStringLiteral("Retorno")));
    const QString frases = caminho(QStringLiteral("frases.FRS"));
    const QByteArray nome = QFile::encodeName(frases);
    ASSERT_EQ(OutraConta::executarComo(kPrimeira,
                                       [] {
                                           try {
                                               Atualizar_Banco_de_Frases_US();
                                               return 0;
                                           } catch (const std::exception &) {
                                               return 1;
                                           }
                                       }),
              0);
    const QByteArray banco = lerArquivo(QStringLiteral("frases.FRS"));
    ASSERT_TRUE(banco.contains("Frases_Abdome_Pelve"));
    const mode_t modo = ::geteuid() == 0 ? 0600 : 0;
    ASSERT_EQ(OutraConta::executarComo(kPrimeira, [&] { return ::chmod(nome.constData(), modo) == 0 ? 0 : 1; }), 0);
    struct stat antes = {};
    ASSERT_EQ(::stat(nome.constData(), &antes), 0);

    const Execucao e = executarComoConta(kSegunda, parametrosDoRis(),
                                         QStringLiteral("registrar TFormAvisoLegalPluginMode\n"
                                                        "responder Não\n"
                                                        "clicar tp_US_Abdome/btnGerarLaudo\n"
                                                        "responder Sim\n"
                                                        "clicar btnGerarLaudoNovoEditor\n"));
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    const QStringList registro = registroDoRoteiro();
    const QString todo = registro.join(QLatin1Char('\n'));
    EXPECT_TRUE(registro.filter(QStringLiteral("erro:")).isEmpty()) << todo.toStdString();

    // The box about the bank, once, in front of the waiting window that is still on screen.
    const QString inicio = QStringLiteral("caixa [Velmora US] Não foi possível ler o banco de frases \"%1\":\r\n").arg(frases);
    const QString fim = QStringLiteral(".\r\n\r\nOs laudos serão gerados com os textos padrão do Velmora; as frases que você editou não serão "
                                       "usadas enquanto esse arquivo não puder ser lido. - resposta: OK");
    const QStringList aviso = registro.filter(QStringLiteral("banco de frases"));
    ASSERT_EQ(aviso.size(), 1) << todo.toStdString();
    EXPECT_TRUE(aviso.first().startsWith(inicio) && aviso.first().endsWith(fim)) << aviso.first().toStdString();
    EXPECT_EQ(registro.value(registro.indexOf(aviso.first()) + 1),
              QStringLiteral("janela da caixa: QMessageBox; no topo: sim; janelas no topo na tela: TFormAvisoLegalPluginMode; cursor: ampulheta"));

    // Start-up over: the waiting window closed, and the question opens with nothing over it and
    // the normal pointer.
    EXPECT_TRUE(registro.contains(QStringLiteral("TFormAvisoLegalPluginMode = oculto"))) << todo.toStdString();
    const qsizetype pergunta = registro.indexOf(QStringLiteral("caixa [Velmora: ATENÇÃO] COLECISTECTOMIA? - resposta: Não"));
    ASSERT_GE(pergunta, 0) << todo.toStdString();
    EXPECT_EQ(registro.value(pergunta + 1),
              QStringLiteral("janela da caixa: TFormLembretedeSeguranca; no topo: não; janelas no topo na tela: nenhuma; cursor: normal"));

    // Handed back, with the built-in phrases.
    const QString retorno = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    EXPECT_EQ(lerRetorno(retorno, xmlEsperado(QStringLiteral("123"), retorno)), kLaudoDoAbdomePadrao);
    EXPECT_TRUE(log().contains(QStringLiteral("VELMORA SENDO ENCERRADO VOLUNTARIAMENTE")));

    // The bank as the member left it: its bytes, its owner, its rights.
    struct stat depois = {};
    ASSERT_EQ(::stat(nome.constData(), &depois), 0);
    EXPECT_EQ(depois.st_uid, antes.st_uid);
    EXPECT_EQ(depois.st_gid, antes.st_gid);
    EXPECT_EQ(depois.st_mode, antes.st_mode);
    EXPECT_EQ(depois.st_ino, antes.st_ino) << "never replaced";
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(nome.constData(), 0600), 0);
    }
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), banco);
}

TEST_F(RisComOProgramaTeste, ParametroSemValorDeixaCampoVazioNoNome)
{
    QStringList argumentos = parametrosDoRis();
    argumentos.replaceInStrings(QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-PATIENT_ID"));
    const Execucao e = executar(argumentos,
                                QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\n"
                                               "responder Sim\n"
                                               "clicar btnGerarLaudoNovoEditor\n"));
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    EXPECT_EQ(registroDoRoteiro().filter(QStringLiteral("Parâmetro previsto")),
              QStringList{QStringLiteral("caixa [Velmora US] Parâmetro previsto ausente ou incorreto : PATIENT_ID - resposta: OK")});
    const QString nome = QStringLiteral("05-03-2026_14-07__A9_US01");
    EXPECT_EQ(lerRetorno(nome, xmlEsperado(QString(), nome)).trimmed(), QString()) << "nothing was written in the report";
}

TEST_F(RisComOProgramaTeste, PalavraChaveEscolheAUltimaAbaQueCombina)
{
    QStringList argumentos = parametrosDoRis();
    argumentos.replaceInStrings(QStringLiteral("-PROCEDURE_KEYWORD:US_ABDOMEN_TOTAL"), QStringLiteral("-procedure_keyword:Knee_Ankle"));
    const Execucao e = executar(argumentos,
                                QStringLiteral("registrar PageControl2\n"
                                               "valor PageControl2 tpEditorDeLaudosWPTools\n"
                                               "responder Sim\n"
                                               "clicar btnGerarLaudoNovoEditor\n"));
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    EXPECT_TRUE(
        registroDoRoteiro().contains(QStringLiteral("PageControl2 = atual: tp_US_Tornozelos; visíveis: tp_US_Tornozelos, tpEditorDeLaudosWPTools")))
        << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();
    const QString nome = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    lerRetorno(nome, xmlEsperado(QStringLiteral("123"), nome));
    // The hidden-tab list of plug-in mode is never stored.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("abas.ini"))));
}

TEST_F(RisComOProgramaTeste, RetornoSomenteLeituraMantemOLaudoAbertoAteASegundaConfirmacao)
{
    const QString retorno = caminho(QStringLiteral("Retorno"));
    ASSERT_TRUE(QDir().mkpath(retorno));
    ASSERT_TRUE(QFile::setPermissions(retorno, QFile::ReadOwner | QFile::ExeOwner));
    const Execucao e = executar(parametrosDoRis(),
                                QStringLiteral("responder Não\n"
                                               "clicar tp_US_Abdome/btnGerarLaudo\n"
                                               "# the hand-back fails: the physician keeps the report open\n"
                                               "responder Sim\nresponder OK\nresponder Não\n"
                                               "clicar btnGerarLaudoNovoEditor\n"
                                               "registrar WPRichText1\n"
                                               "registrar TFormPrincipal\n"
                                               "# again, and this time ends without handing back\n"
                                               "responder Sim\nresponder OK\nresponder Sim\n"
                                               "clicar btnGerarLaudoNovoEditor\n"),
                                /*comoOutroUsuario=*/true);
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    const QStringList registro = registroDoRoteiro();
    const qsizetype registrado = registro.indexOf(QStringLiteral("WPRichText1 = ") + kLaudoDoAbdomePadrao);
    ASSERT_GE(registrado, 0) << "the report stayed in the editor after the failed hand-back:\n" << registro.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(registro.value(registrado + 2), QStringLiteral("TFormPrincipal = visível"));
    QStringList caixas = registro.filter(QStringLiteral("caixa ["));
    // "nobody" has no home it can write ("/nonexistent"): its start first says that it runs without
    // the single-instance lock, and why.
    ASSERT_EQ(caixas.size(), 8) << caixas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        caixas.takeFirst().startsWith(QStringLiteral("caixa [Velmora US] O Velmora foi aberto sem a trava que impede esta conta de abri-lo")));
    for (int i : {2, 5})
        EXPECT_TRUE(caixas[i].startsWith(QStringLiteral("caixa [Velmora US] Erro ao salvar arquivos de retorno: "))) << caixas[i].toStdString();
    const QString confirmacao = QStringLiteral("caixa [Confirmação] O laudo NÃO foi devolvido ao RIS e continua aberto no editor.\r\n"
                                               "Deseja encerrar o Velmora mesmo assim, sem devolver o laudo? - resposta: ");
    EXPECT_EQ(caixas[3], confirmacao + QStringLiteral("Não"));
    EXPECT_EQ(caixas[6], confirmacao + QStringLiteral("Sim"));
    EXPECT_EQ(QDir(retorno).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no return file, not even a temporary one";
}

TEST_F(RisComOProgramaTeste, RoteiroQueNaoCombinaFalhaSemEsperarPorNinguem)
{
    struct Caso {
        QString roteiro, erro;
    };
    // clang-format off
    const QList<Caso> casos = {
        {QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\nclicar btnGerarLaudoNovoEditor\n"),
         QStringLiteral("erro: pergunta sem resposta roteirizada: [Confirmação] O Velmora será encerrado e o laudo será devolvido ao RIS. Confirma?")},
        {QStringLiteral("clicar btnGerarLaudoNovoEditor\n"), QStringLiteral("erro: controle não visível: btnGerarLaudoNovoEditor")},
        // Only the requested exam's form is built: its report asks what the script does not answer.
        {QStringLiteral("clicar btnGerarLaudo\n"), QStringLiteral("erro: pergunta sem resposta roteirizada: [Velmora: ATENÇÃO] COLECISTECTOMIA?")},
        {QStringLiteral("clicar tp_US_Abdome/btnInexistente\n"), QStringLiteral("erro: controle inexistente: tp_US_Abdome/btnInexistente")},
        {QStringLiteral("responder Sim\nvalor PageControl2 tpEditorDeLaudosWPTools\n"), QStringLiteral("erro: respostas que nenhuma caixa usou: 1")},
        {QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\n"), QStringLiteral("erro: o roteiro terminou com o programa aberto: TFormPrincipal")},
        {QStringLiteral("clicar tp_US_Abdome/btnMostraSegmentacaoHepatica\n"),
         QStringLiteral("erro: janela modal sem resposta roteirizada: FormSegmentacaoHepatica [Velmora - Segmentação Hepática]")},
        // Plug-in mode disables the settings, the exam's link to them included, and their menu.
        {QStringLiteral("clicar tp_US_Abdome/lblConfiguracoes\n"), QStringLiteral("erro: controle desabilitado: tp_US_Abdome/lblConfiguracoes")},
        {QStringLiteral("acionar Confgerais1\n"), QStringLiteral("erro: ação desabilitada: Confgerais1")},
        // The editor's commands are in its menu, on screen only with the editor's page.
        {QStringLiteral("acionar WPASaveAs1\n"), QStringLiteral("erro: ação fora de alcance (em nenhum menu ou barra na tela): WPASaveAs1")},
        {QStringLiteral("acionar tp_US_Abdome/Confgerais1\n"), QStringLiteral("erro: ação inexistente: tp_US_Abdome/Confgerais1")},
    };
    // clang-format on
    for (const Caso &c : casos) {
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        const Execucao e = executar(parametrosDoRis(), c.roteiro);
        EXPECT_EQ(e.codigo, 3) << c.roteiro.toStdString();
        EXPECT_TRUE(registroDoRoteiro().contains(c.erro)) << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Retorno")))) << c.roteiro.toStdString();
    }
    // A name that several controls share (each scroll area's viewport) is never guessed between.
    {
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        const Execucao e = executar(parametrosDoRis(), QStringLiteral("clicar qt_scrollarea_viewport\n"));
        EXPECT_EQ(e.codigo, 3);
        static const QRegularExpression ambiguo(QStringLiteral("^erro: controle ambíguo \\(\\d+ com esse nome\\): qt_scrollarea_viewport$"));
        EXPECT_EQ(registroDoRoteiro().filter(ambiguo).size(), 1) << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();
    }
    // A script that is no script never starts the program.
    for (const QString &linha :
         {QStringLiteral("apertar btnGerarLaudoNovoEditor"), QStringLiteral("acionar"), QStringLiteral("acionar Sair1 Confgerais1"),
          QStringLiteral("marcar"), QStringLiteral("marcar true sim"), QStringLiteral("responder Talvez"), QStringLiteral("fechar")}) {
        const Execucao e = executar(parametrosDoRis(), QStringLiteral("# a comment\n") + linha + QLatin1Char('\n'));
        EXPECT_EQ(e.codigo, 3);
        EXPECT_TRUE(e.erros.contains(QStringLiteral("linha 2: passo inválido: ") + linha)) << e.erros.toStdString();
    }
}

// Outside plug-in mode the legal notice, a modal window of start-up, takes the steps until it
// closes; the settings menu is open, and a command that opens a window hands it the next steps.
TEST_F(RisComOProgramaTeste, RoteiroForaDoModoPluginQueNaoCombinaFalhaSemEsperarPorNinguem)
{
    struct Caso {
        QString roteiro, erro;
    };
    const QList<Caso> casos = {
        // Behind the notice the main window is not on screen yet, let alone its menus.
        {QStringLiteral("acionar Sair1\n"), QStringLiteral("erro: ação fora de alcance (em nenhum menu ou barra na tela): Sair1")},
        // The export's question has four check boxes.
        {QStringLiteral("clicar btnConcordo\nmarcar true false\nresponder OK\nacionar Exportarconfiguraes1\n"),
         QStringLiteral("erro: 2 marcações roteirizadas para a caixa de 4: [Exportar configurações] Na janela que se abrirá a seguir, "
                        "selecione um local para armazenar as suas configurações atuais")},
        // Only a window is closed as its title bar's button closes it.
        {QStringLiteral("clicar btnConcordo\nfechar PageControl2\n"), QStringLiteral("erro: controle que não é uma janela: PageControl2")},
        // The settings window is modal: the main window's menus are out of reach while it is open.
        {QStringLiteral("clicar btnConcordo\nacionar Confgerais1\nregistrar btGravarConfiguracoesGerais\nacionar Exportarconfiguraes1\n"),
         QStringLiteral("erro: ação fora de alcance (em nenhum menu ou barra na tela): Exportarconfiguraes1")},
    };
    // A settings file: without one the basic settings wizard opens at start.
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesEditorDeLaudos]\r\nSolicitarIdentificador=nao\r\n");
    for (const Caso &c : casos) {
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        const Execucao e = executar({}, c.roteiro);
        EXPECT_EQ(e.codigo, 3) << c.roteiro.toStdString();
        EXPECT_TRUE(registroDoRoteiro().contains(c.erro)) << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();
    }
    // The settings window took the step after the command that opened it.
    EXPECT_TRUE(registroDoRoteiro().contains(QStringLiteral("btGravarConfiguracoesGerais = Gravar e fechar")))
        << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();

    // A window closed as its title bar's button closes it: the main window's menus are in reach
    // again, and the run ends as the physician ends it.
    QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
    const Execucao e = executar({}, QStringLiteral("clicar btnConcordo\nacionar Confgerais1\nfechar TFormConfigGerais\nacionar Sair1\n"));
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString() << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(registroDoRoteiro().contains(QStringLiteral("passo 3: fechar TFormConfigGerais")));
}

// Two physicians' accounts of the group hand back in turn with the real program. "Retorno" was
// made by the second account's older program: in the shared folder only root's folder takes a
// report, so both accounts are refused, each box naming the folder's owner and the set-up command,
// and the report is not handed back. Once the set-up has made the folder root's (drwxrws--T), both
// pairs reach it, each readable by the group, and neither account can remove or change the
// other's.
TEST_F(RisComOProgramaTeste, DuasContasDoGrupoDevolvemUmaDepoisDaOutra)
{
    using OutraConta::kPrimeira;
    using OutraConta::kSegunda;
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account, and root's folder, need root";
    const QString retorno = caminho(QStringLiteral("Retorno"));
    const QByteArray nomeDoRetorno = QFile::encodeName(retorno);
    // The folder and a file as the older program of the second account left them.
    const int feita = OutraConta::executarComo(kSegunda, [&] {
        if (::mkdir(nomeDoRetorno.constData(), 0700) != 0 || ::chmod(nomeDoRetorno.constData(), 02750) != 0)
            return 1;
        const int fd = ::open((nomeDoRetorno + "/antigo.RTF").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        return fd >= 0 && ::fchmod(fd, 0660) == 0 && ::close(fd) == 0 ? 0 : 2;
    });
    ASSERT_EQ(feita, 0);
    const auto argumentos = [](const QString &paciente) {
        QStringList a = parametrosDoRis();
        a.replaceInStrings(QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-PATIENT_ID:") + paciente);
        return a;
    };
    const auto nome = [](const QString &paciente) { return QStringLiteral("05-03-2026_14-07_%1_A9_US01").arg(paciente); };
    // Each account hands its patient's report back, with no failure.
    const auto devolverComo = [&](uid_t conta, const QString &paciente) {
        SCOPED_TRACE(conta);
        const Execucao e =
            executarComoConta(conta, argumentos(paciente),
                              QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\nresponder Sim\nclicar btnGerarLaudoNovoEditor\n"));
        ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
        EXPECT_TRUE(registroDoRoteiro().filter(QStringLiteral("Erro ao salvar")).isEmpty())
            << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();
        lerRetorno(nome(paciente), xmlEsperado(paciente, nome(paciente)));
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
    };
    // What `conta` can do to the pair of `paciente`: 0 nothing, 1 remove it, 2 rename it, 3 write it.
    const auto mexerComo = [&](uid_t conta, const QString &paciente) {
        const QByteArray base = QFile::encodeName(retorno + QLatin1Char('/') + nome(paciente));
        return OutraConta::executarComo(conta, [&] {
            if (::unlink((base + ".RTF").constData()) == 0)
                return 1;
            if (::rename((base + ".XML").constData(), (base + ".outro").constData()) == 0)
                return 2;
            if (::open((base + ".RTF").constData(), O_WRONLY) >= 0)
                return 3;
            return 0;
        });
    };

    // Each account meets the folder the second one made: the box tells whose it is and what to
    // run, and the account ends without handing back.
    for (const uid_t conta : {kPrimeira, kSegunda}) {
        SCOPED_TRACE(conta);
        const Execucao e = executarComoConta(conta, argumentos(QStringLiteral("111")),
                                             QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\n"
                                                            "responder Sim\nresponder OK\nresponder Sim\n"
                                                            "clicar btnGerarLaudoNovoEditor\n"));
        ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
        const QStringList caixas = registroDoRoteiro().filter(QStringLiteral("Erro ao salvar arquivos de retorno"));
        ASSERT_EQ(caixas.size(), 1) << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(caixas.first(),
                  QStringLiteral("caixa [Velmora US] Erro ao salvar arquivos de retorno: a pasta \"%1\" pertence à conta \"%2\", não a root; "
                                 "nenhum laudo é gravado nela, porque a conta dona poderia alterá-lo antes que o RIS o lesse.\r\n\r\n"
                                 "Peça ao administrador do computador que prepare a pasta com o comando \"bash tools/velmora.sh pasta\" do "
                                 "README, executado como root; depois devolva o laudo de novo. - resposta: OK")
                      .arg(retorno)
                      .arg(kSegunda));
        EXPECT_EQ(entradas(retorno), QStringList{QStringLiteral("antigo.RTF")});
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
    }

    // The set-up makes the folder root's, with the rights every account's hand-back needs.
    ASSERT_EQ(::chown(nomeDoRetorno.constData(), 0, OutraConta::kGrupo), 0);
    ASSERT_EQ(::chmod(nomeDoRetorno.constData(), 03770), 0);
    devolverComo(kPrimeira, QStringLiteral("333"));
    devolverComo(kSegunda, QStringLiteral("444"));
    for (const auto &[arquivo, dono] : QList<std::pair<QString, uid_t>>{{nome(QStringLiteral("333")) + QStringLiteral(".RTF"), kPrimeira},
                                                                        {nome(QStringLiteral("333")) + QStringLiteral(".XML"), kPrimeira},
                                                                        {nome(QStringLiteral("444")) + QStringLiteral(".RTF"), kSegunda},
                                                                        {nome(QStringLiteral("444")) + QStringLiteral(".XML"), kSegunda}}) {
        SCOPED_TRACE(arquivo.toStdString());
        struct stat st = {};
        ASSERT_EQ(::stat(QFile::encodeName(retorno + QLatin1Char('/') + arquivo).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0070, 0040u) << "the group reads each file and changes none";
        EXPECT_EQ(st.st_uid, dono);
        EXPECT_EQ(st.st_gid, OutraConta::kGrupo);
    }
    EXPECT_EQ(mexerComo(kPrimeira, QStringLiteral("444")), 0) << "1: removed, 2: renamed, 3: opened for writing";
    EXPECT_EQ(mexerComo(kSegunda, QStringLiteral("333")), 0) << "1: removed, 2: renamed, 3: opened for writing";
}

// What stands at the pair's name is read only to be given back on a failure, and never past a
// report's size: another member's file there (grown sparse to a gigabyte) is refused before any
// read, with whose it is and what to do, and this account's own pair grown past the size of a
// report is refused unread too. Nothing lands in "Retorno" and the report stays open.
TEST_F(ModoPluginTeste, DevolucaoNuncaLeOQueNaoVaiGuardar)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno"));
    const QString par = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    const QByteArray rtf = QFile::encodeName(retorno + QLatin1Char('/') + par + QStringLiteral(".RTF"));
    const auto esparso = [&](qint64 tamanho) {
        const int fd = ::open(rtf.constData(), O_WRONLY | O_CREAT | O_EXCL, 0640);
        return fd >= 0 && ::ftruncate(fd, tamanho) == 0 && ::close(fd) == 0 ? 0 : 1;
    };
    prepararRetorno(retorno);
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kSegunda, [&] { return esparso(qint64(1) << 30); }), 0);
    EXPECT_EQ(devolverComo(p, OutraConta::kPrimeira),
              QStringLiteral("Erro ao salvar arquivos de retorno: %1/%2.RTF já existe e é da conta \"4243\".\r\n\r\nO laudo deste exame já foi "
                             "devolvido pela conta \"4243\", e só ela pode substituí-lo. Peça a essa conta, ou ao administrador do computador, "
                             "que remova os arquivos \"%2.RTF\" e \"%2.XML\" da pasta \"%1\"; depois devolva o laudo de novo.")
                  .arg(retorno, par));
    EXPECT_EQ(entradas(retorno), QStringList{par + QStringLiteral(".RTF")});

    // The account's own earlier pair, grown past a report's size.
    QFile::remove(QFile::decodeName(rtf));
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira, [&] { return esparso(TextoArquivo::Limite::kRtf + 1); }), 0);
    EXPECT_EQ(devolverComo(p, OutraConta::kPrimeira),
              QStringLiteral("Erro ao salvar arquivos de retorno: %1/%2.RTF tem %3 bytes, mais que os %4 que um arquivo deste tipo pode ter")
                  .arg(retorno, par)
                  .arg(TextoArquivo::Limite::kRtf + 1)
                  .arg(TextoArquivo::Limite::kRtf));
    EXPECT_EQ(entradas(retorno), QStringList{par + QStringLiteral(".RTF")});
    EXPECT_EQ(p->WPRichText1->document()->toPlainText().trimmed(), QStringLiteral("Fígado normal."));
}

// A hand-back killed at each of its file operations in turn, as one account of the group; another
// account's program starts first (and saves its settings), then the owner's: the hand-back's
// journal, in the owner's own folder, is beyond the other account, which touches nothing of the
// owner's in "Retorno", and the owner's start ends with the whole pair or with neither.
TEST_F(ModoPluginTeste, DevolucaoMortaEhConcluidaPelaDonaQualquerQueSejaAPrimeiraAIniciar)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno"));
    const auto conteudo = [&] {
        QMap<QString, QByteArray> r;
        for (const QFileInfo &e : QDir(retorno).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            r.insert(e.fileName(), lerArquivo(QStringLiteral("Retorno/") + e.fileName()));
        return r;
    };
    prepararRetorno(retorno);
    OutraConta::prepararBackup(caminho(QStringLiteral("Backup")));
    ASSERT_EQ(devolverComo(p, OutraConta::kPrimeira), QStringLiteral("devolvido"));
    const auto inteiro = conteudo();
    ASSERT_EQ(inteiro.size(), 2);
    const auto gravarConfiguracoes = [&](uid_t conta) {
        return OutraConta::executarComo(conta, [&] {
            TextoArquivo::GravacaoUnica gravacao(pasta());
            return gravacao.acrescentar(caminho(QStringLiteral("abas.ini")), "[Abas]\r\n", nullptr) && gravacao.executar(nullptr) ? 0 : 1;
        });
    };
    int comOPar = 0, deixadas = 0, n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        QDir(retorno).removeRecursively();
        prepararRetorno(retorno);
        // Each pass as the account's first hand-back: its record names no "Retorno" of an earlier
        // pass (one the system may give the new folder's inode or not), so every pass takes the same
        // steps.
        OutraConta::esquecerPastasUsadas(OutraConta::kPrimeira);
        const int estado = devolucaoMortaComo(p, OutraConta::kPrimeira, n);
        ASSERT_TRUE(estado == 0 || estado == 3) << estado;
        const auto aoMorrer = conteudo();
        // Another physician's program starts, and saves its settings, before the owner's.
        ASSERT_EQ(partidaComo(OutraConta::kSegunda), 0);
        ASSERT_EQ(gravarConfiguracoes(OutraConta::kSegunda), 0);
        EXPECT_EQ(conteudo(), aoMorrer) << "nothing of the owner's is removed or moved by another account";
        deixadas += temDiarioProprio(OutraConta::kPrimeira);
        // The owner's next start.
        ASSERT_EQ(partidaComo(OutraConta::kPrimeira), 0);
        const auto agora = conteudo();
        EXPECT_TRUE(agora.isEmpty() || agora == inteiro) << QStringList(agora.keys()).join(QLatin1Char(' ')).toStdString();
        comOPar += agora == inteiro;
        EXPECT_FALSE(temDiarioProprio(OutraConta::kPrimeira));
        EXPECT_FALSE(QFileInfo::exists(caminho(TextoArquivo::GravacaoUnica::nomeDoDiario())));
        EXPECT_EQ(lerArquivo(QStringLiteral("abas.ini")), QByteArray("[Abas]\r\n"));
        if (estado == 3)
            break;
        ASSERT_LT(n, 100);
    }
    EXPECT_GT(deixadas, 0) << "some kills came after the journal";
    EXPECT_GT(comOPar, 1);
    EXPECT_LT(comOPar, n);
}

// A hand-back killed at every file step in turn; whenever its journal was already written, the
// journal is lost before the owner starts again (the account's home was emptied, say). The owner's
// start never removes the report it wrote: what is not in "Retorno" whole is in the backups of its
// day, named for the study, byte for byte, and the log says where.
TEST_F(ModoPluginTeste, DevolucaoMortaCujoDiarioSePerdeuFicaNoBackupDaDona)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno")), backup = caminho(QStringLiteral("Backup"));
    const QString estudo = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    const auto conteudo = [&](const QString &pasta) {
        QMap<QString, QByteArray> r;
        QDirIterator i(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            QFile f(i.next());
            r.insert(QDir(pasta).relativeFilePath(i.filePath()), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        return r;
    };
    prepararRetorno(retorno);
    ASSERT_EQ(devolverComo(p, OutraConta::kPrimeira), QStringLiteral("devolvido"));
    const QMap<QString, QByteArray> inteiro = conteudo(retorno);
    ASSERT_EQ(inteiro.size(), 2);
    const QByteArray relatorio = inteiro.value(estudo + QStringLiteral(".RTF"));
    int guardadas = 0, n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        for (const QString &e : {retorno, backup})
            QDir(e).removeRecursively();
        prepararRetorno(retorno);
        OutraConta::prepararBackup(backup);
        // Each pass as the account's first hand-back: its record names no "Retorno" of an earlier
        // pass (one the system may give the new folder's inode or not), so every pass takes the same
        // steps.
        OutraConta::esquecerPastasUsadas(OutraConta::kPrimeira);
        const int estado = devolucaoMortaComo(p, OutraConta::kPrimeira, n);
        ASSERT_TRUE(estado == 0 || estado == 3) << estado;
        const bool comDiario = temDiarioProprio(OutraConta::kPrimeira);
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                           [&] {
                                               const QString diario = TextoArquivo::GravacaoUnica::diarioDaConta(pasta());
                                               return !comDiario || QFile::remove(diario) ? 0 : 1;
                                           }),
                  0);
        // The owner's next start.
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        ASSERT_EQ(partidaComo(OutraConta::kPrimeira), 0);
        const QMap<QString, QByteArray> noRetorno = conteudo(retorno), noBackup = conteudo(backup);
        const QString rtf = estudo + QStringLiteral(".RTF");
        if (comDiario) {
            // The journal named two whole files: the report is somewhere, whole, where its owner finds
            // it (in "Retorno" when its rename came before the kill).
            QStringList guardados;
            for (auto i = noBackup.cbegin(); i != noBackup.cend(); ++i)
                if (i.key().endsWith(QLatin1Char('.') + rtf) && i.value() == relatorio)
                    guardados.append(i.key());
            EXPECT_TRUE(noRetorno.value(rtf) == relatorio || guardados.size() == 1)
                << QStringList(noRetorno.keys()).join(QLatin1Char(' ')).toStdString() << " | "
                << QStringList(noBackup.keys()).join(QLatin1Char(' ')).toStdString();
            if (!guardados.isEmpty()) {
                ++guardadas;
                EXPECT_TRUE(log().contains(QStringLiteral("guardado em ") + backup + QLatin1Char('/') + guardados.first())) << log().toStdString();
                EXPECT_TRUE(
                    QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}/\\d{2}\\.\\d{2}\\.\\d{2}\\.")).match(guardados.first()).hasMatch())
                    << guardados.first().toStdString();
            }
        }
        // What stays in "Retorno" is the pair, its report alone (a kill between the renames), or
        // nothing.
        EXPECT_TRUE(noRetorno.isEmpty() || noRetorno == inteiro || (noRetorno.size() == 1 && noRetorno.value(rtf) == relatorio))
            << QStringList(noRetorno.keys()).join(QLatin1Char(' ')).toStdString();
        if (estado == 3)
            break;
        ASSERT_LT(n, 100);
    }
    EXPECT_GT(guardadas, 0) << "some kills fell between the journal and the renames";
}

// A hand-back killed at every file step in turn; a member of the group then writes a journal of its
// own naming the temporary files the hand-back left in "Retorno" (the report's, the description's,
// or both, with their digests: the group reads them) into every place a journal was ever read, the
// configuration folder's and "Retorno"'s: as a file of its own, or through a hard link to a file of
// the folder that the owner or root owns and the group may write (the owner's lock file, root's
// settings), which then looks like theirs. The owner's two next starts take none of it for a
// hand-back of the owner's: no temporary file stays in "Retorno", which holds the whole pair or
// nothing, and a report written whole before the kill is there or, whole, once in the backups of
// its day.
TEST_F(ModoPluginTeste, DiarioDeUmMembroNaoEscondeADevolucaoMortaDaDona)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    TFormPrincipal *p = iniciarComOParDevolvido();
    ASSERT_NE(p, nullptr);
    const QString retorno = caminho(QStringLiteral("Retorno")), backup = caminho(QStringLiteral("Backup"));
    const QString rtf = QStringLiteral("05-03-2026_14-07_123_A9_US01.RTF");
    const QMap<QString, QByteArray> inteiro = arquivosDe(QStringLiteral("Retorno"));
    const QByteArray relatorio = inteiro.value(rtf);
    ASSERT_FALSE(relatorio.isEmpty());
    // The owner's lock file, as a save of its settings leaves it.
    ASSERT_EQ(OutraConta::executarComo(
                  OutraConta::kPrimeira,
                  [&] {
                      TextoArquivo::GravacaoUnica gravacao(pasta());
                      return gravacao.acrescentar(caminho(QStringLiteral("abas.ini")), "[Abas]\r\n", nullptr) && gravacao.executar(nullptr) ? 0 : 1;
                  }),
              0);
    // What the member may carry its journal in: a file of its own, or a hard link to each file of
    // the folder that the owner or root owns and the member may link to.
    const QString diario = TextoArquivo::GravacaoUnica::nomeDoDiario();
    const QStringList lugares = {caminho(diario), retorno + QLatin1Char('/') + diario};
    QStringList portadores = {QString()};
    for (const QFileInfo &f : QDir(pasta()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray de = QFile::encodeName(f.filePath()), sonda = QFile::encodeName(caminho(QStringLiteral("sonda")));
        if ((f.ownerId() == OutraConta::kPrimeira || f.ownerId() == 0)
            && OutraConta::executarComo(OutraConta::kSegunda,
                                        [&] { return ::link(de.constData(), sonda.constData()) == 0 && ::unlink(sonda.constData()) == 0 ? 0 : 1; })
                == 0)
            portadores.append(f.fileName());
    }
    ASSERT_TRUE(portadores.contains(TextoArquivo::TravaDeGravacao::nome())) << portadores.join(QLatin1Char(' ')).toStdString();
    const struct {
        const char *nome;
        QStringList alvos; // the files whose temporary files the member's journal names
    } casos[] = {
        {"o do laudo", {QStringLiteral(".RTF")}},
        {"o da descrição", {QStringLiteral(".XML")}},
        {"os dois", {QStringLiteral(".RTF"), QStringLiteral(".XML")}},
    };
    int escondidas = 0, laudosSoNoTemporario = 0;
    for (const QString &portador : std::as_const(portadores)) {
        SCOPED_TRACE(portador.toStdString());
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome);
            for (int n = 1;; ++n) {
                SCOPED_TRACE(n);
                ASSERT_LT(n, 100);
                for (const QString &e : {retorno, backup})
                    QDir(e).removeRecursively();
                QFile::remove(caminho(diario));
                prepararRetorno(retorno);
                OutraConta::prepararBackup(backup);
                // Each pass as the account's first hand-back (see above).
                OutraConta::esquecerPastasUsadas(OutraConta::kPrimeira);
                const int estado = devolucaoMortaComo(p, OutraConta::kPrimeira, n);
                ASSERT_TRUE(estado == 0 || estado == 3) << estado;
                if (estado == 3)
                    break;
                // The member's journal: each named temporary file, its target and its digest.
                QByteArray texto = "VELMORA-GRAVACAO 1\n";
                // Whether the kill came after the report was written whole: then it is to be found.
                bool escrito = lerArquivo(QStringLiteral("Retorno/") + rtf) == relatorio;
                static const QRegularExpression temporario(QStringLiteral("^(.*(\\.RTF|\\.XML))\\.\\d+-[0-9a-f]+\\.TMP$"));
                for (const QString &t : QDir(retorno).entryList({QStringLiteral("*.TMP")}, QDir::Files | QDir::Hidden)) {
                    escrito = escrito || lerArquivo(QStringLiteral("Retorno/") + t) == relatorio;
                    const QRegularExpressionMatch m = temporario.match(t);
                    if (!m.hasMatch() || !c.alvos.contains(m.captured(2)))
                        continue;
                    texto += QUrl::toPercentEncoding(QStringLiteral("Retorno/") + t) + '\t'
                        + QUrl::toPercentEncoding(QStringLiteral("Retorno/") + m.captured(1)) + '\t'
                        + QCryptographicHash::hash(lerArquivo(QStringLiteral("Retorno/") + t), QCryptographicHash::Sha256).toHex() + '\n';
                }
                if (!texto.contains('\t'))
                    continue; // nothing of the kind left to name
                ++escondidas;
                laudosSoNoTemporario += escrito && lerArquivo(QStringLiteral("Retorno/") + rtf) != relatorio;
                texto += "fim\n";
                const QByteArray alvoDoLink = QFile::encodeName(portador.isEmpty() ? QString() : caminho(portador));
                ASSERT_EQ(OutraConta::executarComo(OutraConta::kSegunda,
                                                   [&] {
                                                       for (const QString &lugar : lugares) {
                                                           const QByteArray nome = QFile::encodeName(lugar);
                                                           // What stands there (a journal of the owner's) goes first.
                                                           if (!alvoDoLink.isEmpty()
                                                               && ((::unlink(nome.constData()) != 0 && errno != ENOENT)
                                                                   || ::link(alvoDoLink.constData(), nome.constData()) != 0))
                                                               return 1;
                                                           const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0660);
                                                           if (fd < 0 || ::write(fd, texto.constData(), size_t(texto.size())) != texto.size()
                                                               || ::close(fd) != 0)
                                                               return 2;
                                                       }
                                                       return 0;
                                                   }),
                          0);
                // The owner's two next starts.
                for (int partida = 0; partida < 2; ++partida)
                    ASSERT_EQ(partidaComo(OutraConta::kPrimeira), 0);
                EXPECT_EQ(QDir(retorno).entryList({QStringLiteral("*.TMP")}, QDir::Files | QDir::Hidden), QStringList());
                QMap<QString, QByteArray> noRetorno = arquivosDe(QStringLiteral("Retorno"));
                noRetorno.remove(diario); // the member's own
                EXPECT_TRUE(noRetorno.isEmpty() || noRetorno == inteiro) << QStringList(noRetorno.keys()).join(QLatin1Char(' ')).toStdString();
                const QStringList guardados = guardadosNoBackup(rtf, relatorio);
                EXPECT_TRUE(!escrito || noRetorno.value(rtf) == relatorio || guardados.size() == 1) << guardados.join(QLatin1Char(' ')).toStdString();
                if (!portador.isEmpty())
                    QFile::remove(lugares.last());
            }
        }
    }
    EXPECT_GT(escondidas, 2) << "some kills left temporary files of each kind";
    EXPECT_GT(laudosSoNoTemporario, 0) << "some kills left the whole report in its temporary file only";
}

// A member renames "Retorno" away at any moment of a hand-back (while it waits for the folder's
// lock, between its two renames): the pair never stays in the renamed folder, no "Retorno" made by
// anyone receives anything, the box says the report was not handed back and why, and the report
// stays open.
TEST_F(ModoPluginTeste, RetornoRenomeadoDuranteADevolucaoNaoEhTidoComoDevolvido)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "root's folder needs root to be made";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno")), movido = caminho(QStringLiteral("Retorno.movido"));
    int recusadas = 0, n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        for (const QString &e : {retorno, movido})
            QDir(e).removeRecursively();
        prepararRetorno(retorno);
        // Each pass as the account's first hand-back: its record names no "Retorno" of an earlier
        // pass (one the system may give the new folder's inode or not), so every pass takes the same
        // steps.
        OutraConta::esquecerPastasUsadas(::geteuid());
        bool movida = false;
        const bool devolvido = devolverMovendoNaOperacao(p, n, retorno, movido, &movida);
        if (!movida) {
            ASSERT_TRUE(devolvido);
            break;
        }
        ++recusadas;
        EXPECT_FALSE(devolvido);
        EXPECT_EQ(entradas(movido), QStringList()) << "the pair is gone from the renamed folder";
        ASSERT_EQ(dialogos->textos().size(), 1);
        EXPECT_TRUE(dialogos->textos().first().startsWith(
            QStringLiteral("Erro ao salvar arquivos de retorno: a pasta \"%1\" foi renomeada ou trocada por outra enquanto o laudo era "
                           "gravado, e o RIS não o receberia; o laudo não foi devolvido e continua aberto no editor")
                .arg(retorno)))
            << dialogos->textos().first().toStdString();
        EXPECT_EQ(p->WPRichText1->document()->toPlainText().trimmed(), QStringLiteral("Fígado normal."));
        ASSERT_LT(n, 100);
    }
    EXPECT_GT(recusadas, 3);
}

// The study was handed back once; the physician mends the report and hands it back again while a
// member renames "Retorno" away, at every step of that second write in turn. Refused, the second
// hand-back leaves in the renamed folder the first pair as it was, byte for byte, never its own nor
// nothing.
TEST_F(ModoPluginTeste, RedevolucaoRecusadaDeixaOParAnterior)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "root's folder needs root to be made";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno")), movido = caminho(QStringLiteral("Retorno.movido"));
    const QStringList par = {QStringLiteral("05-03-2026_14-07_123_A9_US01.RTF"), QStringLiteral("05-03-2026_14-07_123_A9_US01.XML")};
    const auto conteudo = [](const QString &pasta, const QString &arquivo) {
        QFile f(pasta + QLatin1Char('/') + arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    };
    int recusadas = 0, n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        for (const QString &e : {retorno, movido})
            QDir(e).removeRecursively();
        prepararRetorno(retorno);
        p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi F\\'edgado normal.\\par}"));
        ASSERT_TRUE(p->ModoPlugin->Devolve_XML_e_RTF());
        QList<QByteArray> primeiro;
        for (const QString &arquivo : par)
            primeiro.append(conteudo(retorno, arquivo));
        p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi F\\'edgado esteat\\'f3tico.\\par}"));
        bool movida = false;
        const bool devolvido = devolverMovendoNaOperacao(p, n, retorno, movido, &movida);
        if (!movida) {
            ASSERT_TRUE(devolvido);
            EXPECT_TRUE(conteudo(retorno, par[0]).contains("esteat")) << "the second hand-back replaced the first";
            break;
        }
        ++recusadas;
        EXPECT_FALSE(devolvido);
        EXPECT_EQ(entradas(movido), par) << "only the first pair, in the renamed folder";
        for (qsizetype i = 0; i < par.size(); ++i)
            EXPECT_EQ(conteudo(movido, par[i]), primeiro[i]) << par[i].toStdString();
        ASSERT_LT(n, 100);
    }
    EXPECT_GT(recusadas, 3);
}

// The study was handed back once; its report and its description both change (the patient's name
// mended), and the second hand-back is refused: a member renames "Retorno" away just before each of
// its file steps in turn, and the hand-back is killed just before each later step in turn, those
// that put the first pair back included; and again with the account's own folder taking no new file
// from the rename on, so that no journal of the putting back can be written. Another account starts
// first (and leaves the folder as it found it), then the account that handed back: the renamed
// folder then holds one pair whole, the first or the second, never a report with the other's
// description (nothing is put back without its journal), and no journal is left.
TEST_F(ModoPluginTeste, RedevolucaoRecusadaMortaDeixaUmParInteiro)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno")), movido = caminho(QStringLiteral("Retorno.movido"));
    const QStringList par = {QStringLiteral("05-03-2026_14-07_123_A9_US01.RTF"), QStringLiteral("05-03-2026_14-07_123_A9_US01.XML")};
    const auto retrato = [&](const QString &pasta) {
        QList<QByteArray> r;
        for (const QString &arquivo : par) {
            QFile f(pasta + QLatin1Char('/') + arquivo);
            r.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)"));
        }
        return r;
    };
    const auto laudo = [&](bool segundo) {
        p->WPRichText1->carregarRtf(segundo ? QStringLiteral("{\\rtf1\\ansi F\\'edgado esteat\\'f3tico.\\par}")
                                            : QStringLiteral("{\\rtf1\\ansi F\\'edgado normal.\\par}"));
        p->ModoPlugin->Parametros_do_Estudo.PATIENT_NAME = segundo ? QStringLiteral("JOÃO DA SILVA") : QStringLiteral("JOAO DA SILVA");
    };
    // Both pairs as the account hands them back.
    QList<QByteArray> pares[2];
    for (const bool segundo : {false, true}) {
        for (const QString &e : {retorno, movido})
            QDir(e).removeRecursively();
        prepararRetorno(retorno);
        laudo(segundo);
        ASSERT_EQ(devolverComo(p, OutraConta::kPrimeira), QStringLiteral("devolvido"));
        pares[segundo] = retrato(retorno);
    }
    ASSERT_NE(pares[0][0], pares[1][0]);
    ASSERT_NE(pares[0][1], pares[1][1]);
    const QByteArray de = QFile::encodeName(retorno), para = QFile::encodeName(movido);
    const QByteArray propria = QFile::encodeName(OutraConta::pastaPessoalDe(OutraConta::kPrimeira) + QStringLiteral("/.local/state/velmora"));
    int mortasComMistura = 0, inteirosPrimeiros = 0, inteirosSegundos = 0, semDiario = 0;
    for (const bool pastaPropriaFechada : {false, true})
        for (int renomear = 1;; ++renomear) {
            SCOPED_TRACE(pastaPropriaFechada ? "a pasta própria não aceita arquivos novos" : "");
            SCOPED_TRACE(renomear);
            bool renomeada = false;
            for (int matar = renomear + 1;; ++matar) {
                SCOPED_TRACE(matar);
                // The first pair, the account's own.
                for (const QString &e : {retorno, movido})
                    QDir(e).removeRecursively();
                prepararRetorno(retorno);
                for (qsizetype i = 0; i < par.size(); ++i) {
                    const QByteArray nome = QFile::encodeName(retorno + QLatin1Char('/') + par[i]);
                    QFile f(QFile::decodeName(nome));
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(pares[0][i]) == pares[0][i].size());
                    f.close();
                    ASSERT_EQ(::chown(nome.constData(), OutraConta::kPrimeira, OutraConta::kGrupo), 0);
                    ASSERT_EQ(::chmod(nome.constData(), 0640), 0);
                }
                laudo(true);
                QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
                // Each pass as the account's first hand-back: its record names no "Retorno" of an earlier
                // pass (one the system may give the new folder's inode or not), so every pass takes the same
                // steps.
                OutraConta::esquecerPastasUsadas(OutraConta::kPrimeira);
                // 0: killed; 3: refused (the folder was renamed); 4: handed back (it was not).
                const int estado = OutraConta::executarComo(OutraConta::kPrimeira, [&] {
                    int operacoes = 0;
                    TextoArquivo::antesDeCadaOperacaoDeArquivo = [&] {
                        ++operacoes;
                        if (operacoes == matar)
                            _exit(0);
                        if (operacoes == renomear
                            && (::rename(de.constData(), para.constData()) != 0 || (pastaPropriaFechada && ::chmod(propria.constData(), 0500) != 0)))
                            _exit(5);
                    };
                    return p->ModoPlugin->Devolve_XML_e_RTF() ? 4 : 3;
                });
                ASSERT_TRUE(estado == 0 || estado == 3 || estado == 4) << estado;
                ASSERT_EQ(::chmod(propria.constData(), 0700), 0);
                semDiario += log().contains(QStringLiteral("não pôde ser desfeita nem terminada"));
                renomeada = QFileInfo::exists(movido);
                if (!renomeada) {
                    // The hand-back had fewer steps than `renomear`: it went through.
                    ASSERT_EQ(estado, 4);
                    break;
                }
                ASSERT_NE(estado, 4) << "a hand-back into a renamed folder is never taken as done";
                const QList<QByteArray> aoMorrer = retrato(movido);
                mortasComMistura += estado == 0 && aoMorrer != pares[0] && aoMorrer != pares[1];
                ASSERT_EQ(partidaComo(OutraConta::kSegunda), 0);
                EXPECT_EQ(retrato(movido), aoMorrer) << "another account's start leaves the pair to its owner";
                ASSERT_EQ(partidaComo(OutraConta::kPrimeira), 0);
                const QList<QByteArray> agora = retrato(movido);
                QStringList quais;
                for (qsizetype i = 0; i < par.size(); ++i)
                    quais.append(par[i] + (agora[i] == pares[0][i] ? " do primeiro" : agora[i] == pares[1][i] ? " do segundo" : " outro"));
                EXPECT_TRUE(agora == pares[0] || agora == pares[1]) << quais.join(QStringLiteral(", ")).toStdString();
                inteirosPrimeiros += agora == pares[0];
                inteirosSegundos += agora == pares[1];
                EXPECT_FALSE(QFileInfo::exists(caminho(TextoArquivo::GravacaoUnica::nomeDoDiario())));
                EXPECT_FALSE(temDiarioProprio(OutraConta::kPrimeira));
                if (estado != 0)
                    break;
                ASSERT_LT(matar, 100);
            }
            if (!renomeada)
                break;
            ASSERT_LT(renomear, 100);
        }
    // Some kills left a mix until the next start (between the renames of either pair), and both
    // ends were seen; some refusals could not journal the putting back.
    EXPECT_GT(mortasComMistura, 0);
    EXPECT_GT(inteirosPrimeiros, 0);
    EXPECT_GT(inteirosSegundos, 0);
    EXPECT_GT(semDiario, 0);
}

// A journal a member planted whose hand-back line names, by its identity, a folder of that member
// made to look like "Retorno" (sticky, set-group-ID, and a name that is not "Retorno"): root's next
// start renames nothing in it nor in "Retorno", and refuses the line. A folder a hand-back wrote in
// is followed under another name only when it passes the check "Retorno" passes.
TEST_F(ModoPluginTeste, DiarioPlantadoComAIdentidadeDePastaDeUmMembroNaoGravaNela)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's folder needs root to be made";
    iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno")), alheia = caminho(QStringLiteral("Retorno.alheia"));
    prepararRetorno(retorno);
    prepararRetorno(alheia);
    const QByteArray nomeDaAlheia = QFile::encodeName(alheia);
    ASSERT_EQ(::chown(nomeDaAlheia.constData(), OutraConta::kSegunda, OutraConta::kGrupo), 0);
    ASSERT_EQ(::chmod(nomeDaAlheia.constData(), 03770), 0);
    const QString temporario = QStringLiteral("A.RTF.1-0000000000ab.TMP");
    const QByteArray plantado = "{\\rtf1 plantado\\par}";
    gravarArquivo(QStringLiteral("Retorno.alheia/") + temporario, plantado);
    struct stat st = {};
    ASSERT_EQ(::stat(nomeDaAlheia.constData(), &st), 0);
    const QByteArray identidade = QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
    const QString diario = TextoArquivo::GravacaoUnica::nomeDoDiario();
    gravarArquivo(diario,
                  "VELMORA-GRAVACAO 1\nRetorno/" + temporario.toUtf8() + "\tRetorno/A.RTF\t"
                      + QCryptographicHash::hash(plantado, QCryptographicHash::Sha256).toHex() + "\t\t" + identidade + "\nfim\n");
    ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(pasta());
    EXPECT_EQ(entradas(alheia), QStringList{temporario});
    EXPECT_EQ(entradas(retorno), QStringList());
    EXPECT_FALSE(QFileInfo::exists(caminho(diario)));
    EXPECT_TRUE(log().contains(QStringLiteral("linha 2 do diário recusada"))) << log().toStdString();
}

// After the physician A handed a study back, a member B puts a file of its own in "Retorno", named
// as a temporary file of A's report, and a journal naming it for A's report with its digest: the
// configuration folder's save journal (three fields, or five with "Retorno"'s real identity), or
// its substitution journal (B's file in place of A's report, or A's report moved away). No start,
// root's, A's or B's, puts B's file in place of A's report or moves A's pair: it stays A's, byte for
// byte, and the log names the line refused.
TEST_F(ModoPluginTeste, NenhumaPartidaPoeOArquivoDeUmMembroNoLugarDoLaudoDeOutro)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    ASSERT_NE(iniciarComOParDevolvido(), nullptr);
    const QString retorno = caminho(QStringLiteral("Retorno")), par = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    // Each file of the pair: whose it is, which file it is and what it holds.
    const auto retrato = [&] {
        QStringList r;
        for (const QString &extensao : {QStringLiteral(".RTF"), QStringLiteral(".XML")}) {
            struct stat st = {};
            const QString arquivo = QStringLiteral("Retorno/") + par + extensao;
            r.append(::lstat(QFile::encodeName(caminho(arquivo)).constData(), &st) != 0
                         ? QStringLiteral("(ausente)")
                         : QStringLiteral("%1 %2 %3")
                               .arg(st.st_uid)
                               .arg(st.st_ino)
                               .arg(QString::fromLatin1(QCryptographicHash::hash(lerArquivo(arquivo), QCryptographicHash::Sha256).toHex())));
        }
        return r;
    };
    const QStringList deA = retrato();
    ASSERT_TRUE(deA[0].startsWith(QString::number(OutraConta::kPrimeira) + QLatin1Char(' ')));
    const QByteArray forjado = "{\\rtf1\\ansi Laudo forjado.\\par}";
    const QString temporario = par + QStringLiteral(".RTF.4242-00000000abcd.TMP");
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(retorno).constData(), &st), 0);
    const QByteArray identidade = QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
    const QByteArray resumo = QCryptographicHash::hash(forjado, QCryptographicHash::Sha256).toHex();
    const QByteArray novo = QUrl::toPercentEncoding(QStringLiteral("Retorno/") + temporario),
                     alvo = QUrl::toPercentEncoding(QStringLiteral("Retorno/") + par + QStringLiteral(".RTF"));
    const struct {
        const char *nome;
        QString arquivo;
        QByteArray texto;
    } diarios[] = {
        {"gravação, três campos", TextoArquivo::GravacaoUnica::nomeDoDiario(),
         "VELMORA-GRAVACAO 1\n" + novo + '\t' + alvo + '\t' + resumo + "\nfim\n"},
        {"gravação, cinco campos", TextoArquivo::GravacaoUnica::nomeDoDiario(),
         "VELMORA-GRAVACAO 1\n" + novo + '\t' + alvo + '\t' + resumo + "\t\t" + identidade + "\nfim\n"},
        {"substituição pelo arquivo do membro", ConjuntoDeConfiguracoes::TSubstituicao::nomeDoDiario(),
         "VELMORA-SUBSTITUICAO 1\ncopias\t\nsubstituir\t" + QUrl::toPercentEncoding(retorno + QLatin1Char('/') + temporario) + '\t' + alvo + '\t'
             + resumo + "\nfim\n"},
        {"remoção do laudo", ConjuntoDeConfiguracoes::TSubstituicao::nomeDoDiario(),
         "VELMORA-SUBSTITUICAO 1\ncopias\t\nremover\t\t" + alvo + "\t\nfim\n"},
    };
    for (const auto &d : diarios) {
        SCOPED_TRACE(d.nome);
        for (const uid_t conta : {uid_t(0), OutraConta::kPrimeira, OutraConta::kSegunda}) {
            SCOPED_TRACE(conta);
            const QByteArray arquivoDoMembro = QFile::encodeName(retorno + QLatin1Char('/') + temporario),
                             diario = QFile::encodeName(caminho(d.arquivo));
            ASSERT_EQ(OutraConta::executarComo(
                          OutraConta::kSegunda,
                          [&] {
                              for (const auto &[nome, texto] : {std::pair{arquivoDoMembro, forjado}, std::pair{diario, d.texto}}) {
                                  const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0640);
                                  if (fd < 0 || ::write(fd, texto.constData(), size_t(texto.size())) != texto.size() || ::close(fd) != 0)
                                      return 1;
                              }
                              return 0;
                          }),
                      0);
            QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
            ASSERT_TRUE(partidaDe(conta));
            EXPECT_EQ(retrato(), deA);
            EXPECT_TRUE(log().contains(QStringLiteral(" do diário recusada: "))) << log().toStdString();
            EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(diario)));
            QFile::remove(QFile::decodeName(arquivoDoMembro));
        }
    }
}

// A member's save journal in every place one was ever read (the configuration folder's, "Retorno"'s,
// "Mascaras"'), of 1 to 30,000 lines each naming a file of "Retorno" in a folder of an identity of
// its own making, beside 20,000 names the member put in the configuration folder. The physician's
// start and its next save each look at an entry of the folder once at most, however many lines; a
// hand-back reads none of the group's journals; a journal of more lines than a save writes is
// refused whole, named in the log and removed.
TEST_F(ModoPluginTeste, DiarioDeUmMembroCustaNoMaximoUmaOlhadaPorEntrada)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    TFormPrincipal *p = iniciarComOLaudo();
    const QString retorno = caminho(QStringLiteral("Retorno"));
    prepararRetorno(retorno);
    QDir().mkpath(caminho(QStringLiteral("Mascaras")));
    ASSERT_EQ(::chmod(QFile::encodeName(caminho(QStringLiteral("Mascaras"))).constData(), 02770), 0);
    constexpr int kNomes = 20000;
    const QByteArray configuracoes = QFile::encodeName(pasta());
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kSegunda,
                                       [&] {
                                           for (int i = 0; i < kNomes; ++i) {
                                               const QByteArray nome = configuracoes + "membro-" + QByteArray::number(i);
                                               if (::close(::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL, 0660)) != 0)
                                                   return 1;
                                           }
                                           return 0;
                                       }),
              0);
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(retorno).constData(), &st), 0);
    const QString diario = TextoArquivo::GravacaoUnica::nomeDoDiario();
    const QStringList lugares = {caminho(diario), retorno + QLatin1Char('/') + diario, caminho(QStringLiteral("Mascaras/")) + diario};
    // The member's journal of `linhas` lines in every place, each of a folder identity never seen.
    const auto plantar = [&](int linhas) {
        QByteArray texto = "VELMORA-GRAVACAO 1\n";
        for (int i = 0; i < linhas; ++i)
            texto += "Retorno/X" + QByteArray::number(i) + ".RTF.1-0000000000ab.TMP\tRetorno/X" + QByteArray::number(i) + ".RTF\t"
                + QByteArray(64, '0') + "\t\t" + QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino) + 1 + i) + '\n';
        texto += "fim\n";
        return OutraConta::executarComo(OutraConta::kSegunda, [&] {
            for (const QString &lugar : lugares) {
                const int fd = ::open(QFile::encodeName(lugar).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0660);
                if (fd < 0 || ::write(fd, texto.constData(), size_t(texto.size())) != texto.size() || ::close(fd) != 0)
                    return 1;
            }
            return 0;
        });
    };
    // The looks at entries an act of the physician makes, counted in its own process.
    const auto olhadas = [&](const std::function<bool()> &ato) {
        const QString r = OutraConta::perguntarComo(OutraConta::kPrimeira, [&] {
            const qint64 antes = TextoArquivo::PastaAberta::olhadas();
            return ato() ? QString::number(TextoArquivo::PastaAberta::olhadas() - antes) : QStringLiteral("falhou");
        });
        bool ok = false;
        const qint64 n = r.toLongLong(&ok);
        EXPECT_TRUE(ok) << r.toStdString();
        return n;
    };
    const std::function<bool()> partida = [] {
        ConjuntoDeConfiguracoes::concluirOperacoesInterrompidas(Descobre_Pasta_de_Configuracoes());
        return true;
    };
    const std::function<bool()> gravacao = [this] {
        TextoArquivo::GravacaoUnica g(pasta());
        return g.acrescentar(caminho(QStringLiteral("abas.ini")), "[Abas]\r\n", nullptr) && g.executar(nullptr);
    };
    const std::function<bool()> devolucao = [p] { return p->ModoPlugin->Devolve_XML_e_RTF(); };
    const std::pair<const char *, std::function<bool()>> atos[] = {{"partida", partida}, {"gravação", gravacao}, {"devolução", devolucao}};
    // Each act's looks with no journal of the member's.
    qint64 bases[3];
    for (int i = 0; i < 3; ++i)
        bases[i] = olhadas(atos[i].second);
    for (const int linhas : {1, 16, 17, 3000, 30000}) {
        SCOPED_TRACE(linhas);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(atos[i].first);
            ASSERT_EQ(plantar(linhas), 0);
            QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
            const qint64 n = olhadas(atos[i].second);
            // The hand-back reads no journal of the group; the others list the folder once for the
            // identities of a journal they may act on (and look at the few places its lines name),
            // and refuse a longer one unread.
            const bool lido = i < 2 && linhas <= TextoArquivo::GravacaoUnica::kMaximoDeArquivos;
            EXPECT_LE(n, bases[i] + (lido ? kNomes + 4 * linhas + 24 : 0) + 8) << "with no journal: " << bases[i];
            if (i < 2) {
                EXPECT_FALSE(QFileInfo::exists(lugares.first()));
                EXPECT_EQ(log().contains(QStringLiteral("Erro: gravação interrompida: o diário %1 foi recusado: ").arg(lugares.first())),
                          linhas > TextoArquivo::GravacaoUnica::kMaximoDeArquivos)
                    << log().toStdString();
            }
        }
    }
}

// A's hand-back is killed after its journal, before its renames; B then hands back studies of its
// own, once or twice, and A starts while another program holds the folder's write lock, then again
// with the lock free. A's pair is whole in "Retorno" from the first of those starts on, and B's
// pairs stay B's, whole.
TEST_F(ModoPluginTeste, DevolucaoMortaDeUmaContaSobreviveAsDevolucoesDeOutra)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    TFormPrincipal *p = iniciarComOParDevolvido();
    ASSERT_NE(p, nullptr);
    const QString retorno = caminho(QStringLiteral("Retorno"));
    const QString deA = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    const auto conteudo = [this] { return arquivosDe(QStringLiteral("Retorno")); };
    const auto doEstudo = [](const QMap<QString, QByteArray> &tudo, const QString &estudo) {
        QMap<QString, QByteArray> r;
        for (auto i = tudo.cbegin(); i != tudo.cend(); ++i)
            if (i.key().startsWith(estudo + QLatin1Char('.')))
                r.insert(i.key(), i.value());
        return r;
    };
    const QMap<QString, QByteArray> inteiro = conteudo();
    ASSERT_EQ(inteiro.size(), 2);
    int casos = 0;
    bool terminou = false;
    for (int n = 1; !terminou; ++n) {
        SCOPED_TRACE(n);
        ASSERT_LT(n, 100);
        for (const int vezes : {1, 2}) {
            SCOPED_TRACE(vezes);
            QDir(retorno).removeRecursively();
            prepararRetorno(retorno);
            // Each pass as the account's first hand-back: its record names no "Retorno" of an earlier
            // pass (one the system may give the new folder's inode or not), so every pass takes the same
            // steps.
            OutraConta::esquecerPastasUsadas(OutraConta::kPrimeira);
            const int estado = devolucaoMortaComo(p, OutraConta::kPrimeira, n);
            ASSERT_TRUE(estado == 0 || estado == 3) << estado;
            terminou = estado == 3;
            const QMap<QString, QByteArray> aoMorrer = conteudo();
            const bool entreDiarioERenomeacoes = !terminou && temDiarioProprio(OutraConta::kPrimeira) && aoMorrer.size() == 2
                && !aoMorrer.contains(deA + QStringLiteral(".RTF")) && !aoMorrer.contains(deA + QStringLiteral(".XML"));
            if (!entreDiarioERenomeacoes) {
                ASSERT_EQ(partidaComo(OutraConta::kPrimeira), 0);
                break;
            }
            ++casos;
            QStringList deB;
            for (int i = 1; i <= vezes; ++i) {
                p->ModoPlugin->Parametros_do_Estudo.PATIENT_ID = QStringLiteral("B%1").arg(i);
                ASSERT_EQ(devolverComo(p, OutraConta::kSegunda), QStringLiteral("devolvido"));
                deB.append(QStringLiteral("05-03-2026_14-07_B%1_A9_US01").arg(i));
            }
            p->ModoPlugin->Parametros_do_Estudo.PATIENT_ID = QStringLiteral("123");
            const QMap<QString, QByteArray> antes = conteudo();
            {
                OutraConta::TravaPresa trava(pasta());
                ASSERT_TRUE(trava.presa());
                ASSERT_EQ(partidaComo(OutraConta::kPrimeira), 0);
                EXPECT_EQ(doEstudo(conteudo(), deA), inteiro);
            }
            ASSERT_EQ(partidaComo(OutraConta::kPrimeira), 0);
            const QMap<QString, QByteArray> agora = conteudo();
            EXPECT_EQ(doEstudo(agora, deA), inteiro);
            for (const QString &estudo : std::as_const(deB)) {
                EXPECT_EQ(doEstudo(agora, estudo).size(), 2) << estudo.toStdString();
                EXPECT_EQ(doEstudo(agora, estudo), doEstudo(antes, estudo)) << estudo.toStdString();
            }
            EXPECT_EQ(agora.size(), 2 + 2 * vezes) << QStringList(agora.keys()).join(QLatin1Char(' ')).toStdString();
        }
    }
    EXPECT_GT(casos, 1) << "some kills came between the journal and the renames";
}

// An account with no folder of its own for the journal of its hand-backs (its XDG_STATE_HOME below a
// file, a folder of another account in that folder's place, or that folder inside the configuration
// folder, which the group may change) hands nothing into the shared "Retorno": the box says which
// folder is wrong and what mends it, nothing reaches "Retorno", and the report stays open.
// With a folder of its own, the same button hands the report back.
TEST_F(ModoPluginTeste, ContaSemPastaPropriaNaoDevolveEDizPorque)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "root's \"Retorno\" needs root to be made";
    TFormPrincipal *p = iniciarNaPastaDoGrupo();
    const QString retorno = caminho(QStringLiteral("Retorno"));
    prepararRetorno(retorno);
    const QString arquivo = m_temp.path() + QStringLiteral("/arquivo"), alheia = m_temp.path() + QStringLiteral("/estado-alheio");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QDir().mkpath(alheia + QStringLiteral("/velmora")));
    ASSERT_EQ(::chown(QFile::encodeName(alheia + QStringLiteral("/velmora")).constData(), OutraConta::kSegunda, OutraConta::kGrupo), 0);
    const QByteArray estado = qgetenv("XDG_STATE_HOME");
    const QString configuracoes = pasta().chopped(1);
    const struct {
        const char *nome;
        QString valor, motivo, conselho;
    } casos[] = {
        {"a pasta abaixo de um arquivo", arquivo + QStringLiteral("/home"), QStringLiteral("\"%1\" não é uma pasta").arg(arquivo),
         QStringLiteral("Inicie o Velmora sem a variável XDG_STATE_HOME de outra conta (\"sudo\" sem \"-E\" não a traz), ou com ela apontando "
                        "para uma pasta de root fora da pasta de configurações")},
        {"a pasta de outra conta", alheia, QStringLiteral("a pasta \"%1/velmora\" é da conta \"4243\", não desta conta (\"root\")").arg(alheia),
         QStringLiteral("Inicie o Velmora sem a variável XDG_STATE_HOME de outra conta (\"sudo\" sem \"-E\" não a traz), ou com ela apontando "
                        "para uma pasta de root fora da pasta de configurações")},
        {"dentro da pasta de configurações", caminho(QStringLiteral("estado")),
         QStringLiteral("a pasta \"%1/estado/velmora\" fica dentro da pasta de configurações (\"%1\"), que todo o grupo pode alterar")
             .arg(configuracoes),
         QStringLiteral("Inicie o Velmora sem a variável XDG_STATE_HOME de outra conta (\"sudo\" sem \"-E\" não a traz), ou com ela apontando "
                        "para uma pasta de root fora da pasta de configurações")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        qputenv("XDG_STATE_HOME", QFile::encodeName(c.valor));
        dialogos->limpar();
        devolverSemConseguir(p);
        qputenv("XDG_STATE_HOME", estado);
        ASSERT_EQ(dialogos->textos().size(), 3);
        EXPECT_EQ(dialogos->textos()[1],
                  QStringLiteral("Erro ao salvar arquivos de retorno: a conta \"root\" não tem uma pasta só sua onde o Velmora anote cada devolução "
                                 "em andamento (%1); sem ela, uma devolução interrompida (por uma queda de energia, por exemplo) não poderia "
                                 "ser concluída. O laudo não foi devolvido e continua aberto no editor.\r\n\r\n%2; depois devolva o laudo de novo.")
                      .arg(c.motivo, c.conselho));
        EXPECT_EQ(entradas(retorno), QStringList());
        EXPECT_EQ(p->WPRichText1->document()->toPlainText().trimmed(), QStringLiteral("Fígado normal."));
    }
    dialogos->responder(6);
    p->btnGerarLaudoNovoEditor->click();
    EXPECT_TRUE(p->Laudo_ja_Devolvido);
    EXPECT_EQ(entradas(retorno).size(), 2);
}

// A journal an older version left in the configuration folder for a hand-back of A's killed
// between its renames (A's two temporary files in "Retorno", whole). A's start completes it: the
// pair is in "Retorno". Not so when the journal names one file of the pair only, or a file its
// writer had not finished (anyone of the group can write that journal, digests included), nor at
// B's or root's start: the line is refused in the log, and A's temporary files go through A's own
// sweep, the whole report into the backups of its day.
TEST_F(ModoPluginTeste, DiarioDeUmaVersaoAnteriorSoConcluiUmParInteiroDaPropriaConta)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs root to become one";
    ASSERT_NE(iniciarComOParDevolvido(), nullptr);
    const QString retorno = caminho(QStringLiteral("Retorno")), backup = caminho(QStringLiteral("Backup"));
    const QString par = QStringLiteral("05-03-2026_14-07_123_A9_US01");
    const QByteArray rtf = lerArquivo(QStringLiteral("Retorno/") + par + QStringLiteral(".RTF")),
                     xml = lerArquivo(QStringLiteral("Retorno/") + par + QStringLiteral(".XML"));
    // A process that has ended: the number in the temporary files' names.
    const pid_t morto = ::fork();
    if (morto == 0)
        _exit(0);
    ASSERT_GT(morto, 0);
    ::waitpid(morto, nullptr, 0);
    const QString temporarioDoRtf = QStringLiteral("%1.RTF.%2-0000000000a1.TMP").arg(par).arg(morto),
                  temporarioDoXml = QStringLiteral("%1.XML.%2-0000000000a2.TMP").arg(par).arg(morto);
    const auto linha = [](const QString &temporario, const QString &alvo, const QByteArray &bytes) {
        return QUrl::toPercentEncoding(QStringLiteral("Retorno/") + temporario) + '\t' + QUrl::toPercentEncoding(QStringLiteral("Retorno/") + alvo)
            + '\t' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n';
    };
    const QByteArray metade = xml.left(xml.size() / 2);
    const struct {
        const char *nome;
        uid_t quemInicia;
        QByteArray xmlNoTemporario, diario;
        bool concluido;
    } casos[] = {
        {"o par inteiro, na partida da dona", OutraConta::kPrimeira, xml,
         linha(temporarioDoRtf, par + QStringLiteral(".RTF"), rtf) + linha(temporarioDoXml, par + QStringLiteral(".XML"), xml), true},
        {"o par inteiro, na partida de outra conta", OutraConta::kSegunda, xml,
         linha(temporarioDoRtf, par + QStringLiteral(".RTF"), rtf) + linha(temporarioDoXml, par + QStringLiteral(".XML"), xml), false},
        {"o par inteiro, na partida de root", 0, xml,
         linha(temporarioDoRtf, par + QStringLiteral(".RTF"), rtf) + linha(temporarioDoXml, par + QStringLiteral(".XML"), xml), false},
        {"só o laudo", OutraConta::kPrimeira, xml, linha(temporarioDoRtf, par + QStringLiteral(".RTF"), rtf), false},
        {"uma descrição não terminada", OutraConta::kPrimeira, metade,
         linha(temporarioDoRtf, par + QStringLiteral(".RTF"), rtf) + linha(temporarioDoXml, par + QStringLiteral(".XML"), metade), false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString &e : {retorno, backup})
            QDir(e).removeRecursively();
        prepararRetorno(retorno);
        OutraConta::prepararBackup(backup);
        const QByteArray diario = "VELMORA-GRAVACAO 1\n" + c.diario + "fim\n";
        ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                           [&] {
                                               const std::pair<QString, QByteArray> arquivos[] = {
                                                   {retorno + QLatin1Char('/') + temporarioDoRtf, rtf},
                                                   {retorno + QLatin1Char('/') + temporarioDoXml, c.xmlNoTemporario},
                                                   {caminho(TextoArquivo::GravacaoUnica::nomeDoDiario()), diario}};
                                               for (const auto &[nome, bytes] : arquivos) {
                                                   QFile f(nome);
                                                   if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                                                       return 1;
                                               }
                                               return 0;
                                           }),
                  0);
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        ASSERT_TRUE(partidaDe(c.quemInicia));
        if (!c.concluido) {
            EXPECT_TRUE(log().contains(QStringLiteral(" do diário recusada: "))) << log().toStdString();
        }
        // The owner's start, after the other account's.
        if (c.quemInicia != OutraConta::kPrimeira) {
            ASSERT_EQ(partidaComo(OutraConta::kPrimeira), 0);
        }
        EXPECT_FALSE(QFileInfo::exists(caminho(TextoArquivo::GravacaoUnica::nomeDoDiario())));
        const QStringList oPar = {par + QStringLiteral(".RTF"), par + QStringLiteral(".XML")};
        EXPECT_EQ(entradas(retorno), c.concluido ? oPar : QStringList());
        if (c.concluido) {
            EXPECT_EQ(lerArquivo(QStringLiteral("Retorno/") + par + QStringLiteral(".RTF")), rtf);
            EXPECT_EQ(lerArquivo(QStringLiteral("Retorno/") + par + QStringLiteral(".XML")), xml);
            continue;
        }
        EXPECT_EQ(guardadosNoBackup(par + QStringLiteral(".RTF"), rtf).size(), 1);
    }
}
