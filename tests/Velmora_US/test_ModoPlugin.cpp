/*
 * Exercises the hand-back of a report to the RIS at two levels. The first two tests call
 * TModoPlugin directly with a fixed study and compare the file name and the XML it builds, reading
 * the XML back as a flat list of paths. The last two start the main form with -plugin arguments,
 * queue the answers to its boxes, click the finish button and look at what lies in the Retorno
 * folder. Answers must be queued before the click or close that raises the boxes, in the order the
 * boxes appear.
 */
#include "AmbienteDoPrincipal.h"
#include "Localizar.h"
#include "ModoPlugin.h"
#include "RtfReader.h"
#include "WPRichText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace {

// The baseline study: tests copy it and change one field, so a difference in the result comes from
// that field alone. Its date and time carry "/" and ":", which the file name must turn into "-".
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
            // Dropping the text at each start tag means an element that holds children reports
            // only what follows its last child.
            texto.clear();
        } else if (leitor.isCharacters() && !leitor.isWhitespace()) {
            // Appended, since the reader may deliver one element's text in several pieces, for
            // instance around an entity. Whitespace-only pieces, such as indentation, are skipped.
            texto += leitor.text();
        } else if (leitor.isEndElement()) {
            // An entry is written at the end tag, so children come before their parent: order's
            // fields first, then "report/order=" with no text.
            r.append(caminho.join(QLatin1Char('/')) + QLatin1Char('=') + texto);
            texto.clear();
            caminho.removeLast();
        }
    }
    // The entries read before the error are still returned, so callers must check erro as well as
    // the list.
    if (leitor.hasError())
        *erro = leitor.errorString();
    return r;
}

} // namespace

class ModoPluginTeste : public AmbienteDoPrincipal
{
};

TEST_F(ModoPluginTeste, NomeDeRetornoSoNomeiaArquivosDentroDoRetorno)
{
    EXPECT_EQ(TModoPlugin::nomeDeRetorno(estudo()), QStringLiteral("05-03-2026_14-07_123_A9_US01"));
    struct Caso {
        QString id, esperado;
    };
    // Separators, blanks and control characters each become "-", a run of dots shrinks to one and
    // accents are dropped: "../../etc/passwd" gives ".-.-etc-passwd". An empty id keeps its place
    // as two adjacent underscores, and 500 digits are cut to 64.
    const QList<Caso> casos = {
        {QStringLiteral("../../etc/passwd"), QStringLiteral("05-03-2026_14-07_.-.-etc-passwd_A9_US01")},
        {QStringLiteral("..\\..\\x"), QStringLiteral("05-03-2026_14-07_.-.-x_A9_US01")},
        {QStringLiteral("a\tb\nc\x01"), QStringLiteral("05-03-2026_14-07_a-b-c-_A9_US01")},
        {QStringLiteral("José Ávila"), QStringLiteral("05-03-2026_14-07_Jose-Avila_A9_US01")},
        {QString(), QStringLiteral("05-03-2026_14-07__A9_US01")},
        {QString(500, QLatin1Char('9')), QStringLiteral("05-03-2026_14-07_") + QString(64, QLatin1Char('9')) + QStringLiteral("_A9_US01")},
    };
    for (const Caso &c : casos) {
        ParametrosDoEstudo p = estudo();
        p.PATIENT_ID = c.id;
        EXPECT_EQ(TModoPlugin::nomeDeRetorno(p), c.esperado) << c.id.toStdString();
    }
    ParametrosDoEstudo p = estudo();
    // The date opens the name, so its leading dot would open the file name too; inside the name,
    // as in the cases above, a dot may stay.
    p.STUDY_DATE = QStringLiteral(".oculto");
    EXPECT_TRUE(TModoPlugin::nomeDeRetorno(p).startsWith(QLatin1Char('-'))) << "never a hidden file";
}

TEST_F(ModoPluginTeste, XmlDeRetornoNaOrdemDoRis)
{
    ParametrosDoEstudo p = estudo();
    // "<" and "&" must come back intact through escaping, while \x01, which XML 1.0 cannot carry
    // even escaped, must be left out.
    p.PROCEDURE_DESCR = QStringLiteral("US <ABDOME> & \x01" "PELVE");
    const QByteArray xml = TModoPlugin::xmlDeRetorno(p, QStringLiteral("05-03-2026_14-07_123_A9_US01"));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<report>")) << xml.left(60).toStdString();
    QString erro;
    // The whole list is compared, so a missing, extra or reordered element fails.
    EXPECT_EQ(lerXml(xml, &erro),
              (QStringList{
                  QStringLiteral("report/encoding=UTF-8"), QStringLiteral("report/order/accession_number=A9"),
                  QStringLiteral("report/order/visit_number=V7"), QStringLiteral("report/order/study_date=05/03/2026"),
                  QStringLiteral("report/order/study_time=14:07"), QStringLiteral("report/order/procedure_id=US01"),
                  QStringLiteral("report/order/procedure_description=US <ABDOME> & PELVE"), QStringLiteral("report/order="),
                  QStringLiteral("report/patient/patient_id=123"), QStringLiteral("report/patient/patient_name=JOÃO DA SILVA"),
                  QStringLiteral("report/patient/patient_birthdate=01/02/1960"), QStringLiteral("report/patient/patient_sex=M"),
                  QStringLiteral("report/patient="), QStringLiteral("report/report/document_name=05-03-2026_14-07_123_A9_US01.rtf"),
                  QStringLiteral("report/report/document_type=rtf"), QStringLiteral("report/report="), QStringLiteral("report="),
              }));
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
}

TEST_F(ModoPluginTeste, FinalizarDevolveOLaudoEEncerra)
{
    // The patient name arrives with a lower-case key and value; the XML check below expects it in
    // upper case.
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026"),
                                 QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01"),
                                 QStringLiteral("-patient_name:joão da silva"), QStringLiteral("-PROCEDURE_KEYWORD:US_ABDOMEN_TOTAL")});
    p->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi Fígado normal.\\par}"));
    p->show();
    dialogos->responder(7);
    p->btnGerarLaudoNovoEditor->click();
    EXPECT_TRUE(p->isVisible()) << "\"Não\" keeps the report open";
    // Refusing must leave nothing on disk, not even the folder.
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Retorno"))));
    dialogos->responder(6);
    p->btnGerarLaudoNovoEditor->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(p->Laudo_ja_Devolvido);
    EXPECT_EQ(dialogos->perguntas().last().texto, QStringLiteral("O Velmora será encerrado e o laudo será devolvido ao RIS. Confirma?"));
    const QString nome = QStringLiteral("Retorno/05-03-2026_14-07_123_A9_US01");
    QString erro;
    // A missing file reads as empty bytes, which the XML reader reports as an error, so it fails
    // here too.
    const QStringList xml = lerXml(lerArquivo(nome + QStringLiteral(".XML")), &erro);
    EXPECT_TRUE(xml.contains(QStringLiteral("report/patient/patient_name=JOÃO DA SILVA")));
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    // The RIS's side: a standard XML parser takes the file as it is.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils) is installed by the README's commands";
    QProcess verificacao;
    verificacao.start(xmllint, {QStringLiteral("--noout"), caminho(nome + QStringLiteral(".XML"))});
    // Also false when xmllint could not start, so the exit code is read only after a real run.
    ASSERT_TRUE(verificacao.waitForFinished(30000));
    EXPECT_EQ(verificacao.exitCode(), 0) << verificacao.readAllStandardError().toStdString();
    QTextDocument documento;
    RtfReader leitor;
    // The RTF is read back and compared as text, since its markup need not match what was loaded;
    // trimming drops the break left by \par.
    ASSERT_TRUE(leitor.ler(lerArquivo(nome + QStringLiteral(".RTF")), &documento));
    EXPECT_EQ(documento.toPlainText().trimmed(), QStringLiteral("Fígado normal."));
    // The mask keeps only the bits for other accounts, and none may be set on the folder holding
    // patient data.
    EXPECT_EQ(QFileInfo(caminho(QStringLiteral("Retorno"))).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
}

TEST_F(ModoPluginTeste, RetornoQueNaoEhPastaFalhaEPermiteTentarDeNovo)
{
    TFormPrincipal *p = iniciar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:1")});
    // A plain file takes the folder's name, so the folder cannot be created and the hand-back
    // fails.
    gravarArquivo(QStringLiteral("Retorno"), "um arquivo no lugar da pasta");
    p->show();
    dialogos->responder(6);   // hand back
    dialogos->responder(1);   // the failure's box
    dialogos->responder(7);   // do not end without it
    p->btnGerarLaudoNovoEditor->click();
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(p->Laudo_ja_Devolvido);
    // Fatal on a mismatch, because the next line indexes the second box.
    ASSERT_EQ(dialogos->textos().size(), 3);
    EXPECT_TRUE(dialogos->textos()[1].startsWith(QStringLiteral("Erro ao salvar arquivos de retorno: ")));
    // Closing: the question, the failed hand-back again, then the explicit second confirmation.
    dialogos->responder(6);
    dialogos->responder(1);
    dialogos->responder(6);
    // The form closes although nothing was handed back, because the user confirmed it a second
    // time.
    EXPECT_TRUE(p->close());
    QFile::remove(caminho(QStringLiteral("Retorno")));
}
