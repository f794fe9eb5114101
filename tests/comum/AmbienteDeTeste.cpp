#include "AmbienteDeTeste.h"

#include "Ostrak_RotinasGerais.h"
#include "PastaDaConta.h"
#include "PastasUsadas.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

int DialogosRoteirizados::semResposta(const Dialogos::Mensagem &m)
{
    ADD_FAILURE() << "Pergunta sem resposta roteirizada: [" << m.titulo.toStdString() << "] " << m.texto.toStdString();
    return m.escape;
}

std::optional<QString> DialogosRoteirizados::arquivoSemResposta(const Dialogos::PedidoDeArquivo &p)
{
    ADD_FAILURE() << "Seletor de arquivo sem resposta roteirizada: " << p.titulo.toStdString();
    return std::nullopt;
}

void AmbienteDeTeste::SetUp()
{
    ASSERT_TRUE(m_temp.isValid());
    qputenv("VELMORA_COMMON_APPDATA", m_temp.path().toUtf8());
    qputenv("VELMORA_PROGRAM_FILES", (m_temp.path() + QStringLiteral("/programas")).toUtf8());
    qputenv("HOME", (m_temp.path() + QStringLiteral("/home")).toUtf8());
    // The account's own state (the journal of its hand-backs) in the test's home too: named by
    // XDG_STATE_HOME, since without it the program takes the home the system names (root's own).
    qputenv("XDG_STATE_HOME", (m_temp.path() + QStringLiteral("/home/.local/state")).toUtf8());
    // The home the system names for each account (where the account's fixed folder lies: its lock,
    // the record of its backups) in the test's folder too, as the runs of another account have it
    // (OutraConta::pastaPessoalDe), not the machine's own homes, which every run would share.
    TextoArquivo::definirCasaDoSistema([] {
        const QString comum = QFile::decodeName(qgetenv("VELMORA_COMMON_APPDATA"));
        return comum.isEmpty() ? QString() : comum + QStringLiteral("/conta-%1/home").arg(::geteuid());
    });
    QDir().mkpath(m_temp.path() + QStringLiteral("/conta-%1/home").arg(::geteuid()));
    QDir().mkpath(m_temp.path() + QStringLiteral("/Ostrak"));
    QDir().mkpath(m_temp.path() + QStringLiteral("/home/Desktop"));
    Reinicia_Estado_da_Biblioteca();
    Identificador_do_Aplicativo = QStringLiteral("velmora_us");
    Intervalos::definirImediato(true);
    Definir_Encerramento_do_Processo([](int codigo) { throw EProcessoEncerrado(codigo); });
    m_pasta = m_temp.path() + QStringLiteral("/Ostrak/");
    dialogos = new DialogosRoteirizados;
}

void AmbienteDeTeste::TearDown()
{
    if (dialogos) {
        EXPECT_EQ(dialogos->pendentes(), 0) << "respostas roteirizadas que nenhuma caixa usou";
    }
    delete dialogos;
    dialogos = nullptr;
    // What a run of the program itself as this account recorded of this test's configuration folder
    // in the account's own home goes with the folder: a later test's folder that the system gives
    // the same inode must not find it.
    TextoArquivo::definirCasaDoSistema({});
    if (const TextoArquivo::PastasUsadas registro = TextoArquivo::PastasUsadas::ler(nullptr, false); registro.disponivel())
        QFile::remove(registro.caminho());
    Definir_Encerramento_do_Processo({});
    Reinicia_Estado_da_Biblioteca();
}

void AmbienteDeTeste::gravarArquivo(const QString &nome, const QByteArray &conteudo) const
{
    QFile f(caminho(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nome.toStdString();
    f.write(conteudo);
}

QByteArray AmbienteDeTeste::lerArquivo(const QString &nome) const
{
    QFile f(caminho(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString AmbienteDeTeste::dado(const QString &relativo)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/") + relativo;
}
