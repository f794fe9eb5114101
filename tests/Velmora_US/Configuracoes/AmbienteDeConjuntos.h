#pragma once
// Fixture of the configuration-set and central-refresh tests: the settings fixture, a second
// temporary folder for the chosen and central folders, a configuration set written as the
// program writes it, and a picture of a folder (every file below it with its bytes) to compare
// folders byte for byte.

#include "AmbienteDeConfiguracoes.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "TextoArquivo.h"
#include "TravaDeGravacao.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

class AmbienteDeConjuntos : public AmbienteDeConfiguracoes
{
protected:
    void SetUp() override
    {
        AmbienteDeConfiguracoes::SetUp();
        ASSERT_TRUE(m_fora.isValid());
        ServicosDoPrincipal::JanelaPrincipal j;
        j.visivel = [] { return true; };
        j.limparIndicadoresDeConfiguracoesAplicadas = [this] { ++indicadoresLimpos; };
        j.aplicarAbasOcultas = [this] { ++abasAplicadas; };
        j.modoPlugin = [this] { return modoPlugin; };
        ServicosDoPrincipal::definirJanelaPrincipal(j);
        ServicosDoPrincipal::definirEncerramento([this] { ++encerramentos; });
        administrador(true);
    }
    void TearDown() override
    {
        ServicosDoPrincipal::definirEncerramento({});
        AcessoAsConfiguracoes::definirIdentidade({});
        Reinicia_Estado_do_Banco_de_Frases();
        AmbienteDeConfiguracoes::TearDown();
    }

    static void administrador(bool sim)
    {
        AcessoAsConfiguracoes::definirIdentidade([sim] { return AcessoAsConfiguracoes::Identidade{sim, QStringLiteral("ana")}; });
    }

    // A folder outside the configuration folder ("<tmp>/fora/<nome>"), created.
    QString fora(const QString &nome) const
    {
        const QString p = m_fora.path() + QLatin1Char('/') + nome;
        QDir().mkpath(p);
        return p;
    }
    static void gravar(const QString &caminho, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
        f.write(bytes);
    }
    static QByteArray ler(const QString &caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray rtf(const char *texto) { return QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Calibri;}}\\f0 ") + texto + "\\par}"; }

    // The configuration set of a machine in use, beside files that are not members.
    void escreverConjunto()
    {
        gravarArquivo(QStringLiteral("Velmora_US.ini"),
                      "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\nTamanhoDaFonte=11\r\n"
                      "[ConfiguracoesAvancadas]\r\nServidorAtualizacoes=\r\n[ConfiguracoesUSAbdome]\r\nFigado=150\r\n");
        gravarArquivo(QStringLiteral("Velmora_US_update.ini"), "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=true\r\n");
        gravarArquivo(QStringLiteral("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=*Mamas*Tireoide\r\n");
        gravarArquivo(QStringLiteral("VELMORA.PRE"), rtf("Clínica Exemplo"));
        gravarArquivo(QStringLiteral("MEDICOS.DAT"), "Dra. Ana Lima CRM 1234\r\nDr. Bruno Souza CRM 5678\r\n");
        gravarArquivo(QStringLiteral("ABDOM.PLD"), rtf("Abdome: conclusão padrão %data_automatica"));
        gravarArquivo(QStringLiteral("OBSTN.PLD"), rtf("Translucência nucal"));
        gravarArquivo(QStringLiteral("TORNO.PLD"), rtf("Tornozelo"));
        gravarArquivo(QStringLiteral("REFRAP.RTF"), rtf("Referências rápidas"));
        Atualizar_Banco_de_Frases_US(); // "frases.FRS" as the program writes it
        gravar(caminho(QStringLiteral("Mascaras/Abdome normal.RTF")), rtf("Abdome normal"));
        gravar(caminho(QStringLiteral("Mascaras/Rotina/Tireoide.RTF")), rtf("Tireoide"));
        // Not members of the set.
        gravarArquivo(QStringLiteral("DMMSS.PLD"), rtf("Doppler de membros superiores"));
        gravarArquivo(QStringLiteral("local.cfg"), "[ConfiguracoesLocais]\r\nLembrarTamanhoDaJanela=true\r\n");
        gravarArquivo(QStringLiteral("credenciais.cfg"), "[Credenciais]\r\nFraseSecreta=segredo da maquina\r\n");
    }

    // Every file below pasta (relative path -> bytes), leaving out the folders of copies, the
    // event log and the phrase upkeep's own ".bak".
    static QMap<QString, QByteArray> retrato(const QString &pasta)
    {
        QMap<QString, QByteArray> r;
        QDirIterator i(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        const QDir base(pasta);
        while (i.hasNext()) {
            const QString caminho = i.next();
            const QString relativo = base.relativeFilePath(caminho);
            // The program's own bookkeeping: copies, log, backups and the lock of its journaled writes.
            if (relativo.startsWith(QLatin1String("Copias_de_Seguranca/")) || relativo.startsWith(QLatin1String("VELMORA_LOG"))
                || relativo.endsWith(QLatin1String(".bak")) || relativo == TextoArquivo::TravaDeGravacao::nome())
                continue;
            r.insert(relativo, ler(caminho));
        }
        return r;
    }
    static QStringList nomes(const QMap<QString, QByteArray> &r) { return r.keys(); }

    // The folders of copies kept so far.
    QStringList pastasDeCopias() const
    {
        return QDir(pasta() + QStringLiteral("Copias_de_Seguranca")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir m_fora;
    int abasAplicadas = 0;
    int encerramentos = 0;
    bool modoPlugin = false;
};
