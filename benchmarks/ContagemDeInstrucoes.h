#pragma once
// Instructions of a stretch of code, counted by valgrind's callgrind: a count, the same on a busy
// machine as on an idle one, for the goals that say "in instructions". The program runs as
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=<arquivo> <program> ...
// and each stretch measured is collected alone and written as a dump of its own ("<arquivo>.<n>"),
// whose summary line is its count. Outside callgrind nothing is counted.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <functional>

#include <valgrind/callgrind.h>

class ContagemDeInstrucoes
{
public:
    // `arquivo`: the --callgrind-out-file the program runs under.
    explicit ContagemDeInstrucoes(QString arquivo)
        : m_arquivo(std::move(arquivo))
    {
    }

    static bool sobCallgrind() { return RUNNING_ON_VALGRIND != 0; }
    // Whether the count mode can count; outside callgrind it says why on stderr.
    static bool podeContar()
    {
        if (sobCallgrind())
            return true;
        std::fprintf(stderr, "--contar-instrucoes só conta sob o callgrind do valgrind (veja o início deste arquivo)\n");
        return false;
    }

    // The file of a benchmark's count mode, "--contar-instrucoes=<arquivo>" as its only argument
    // (the --callgrind-out-file it runs under); empty when it runs as a benchmark.
    static QString arquivoPedido(int argc, char **argv)
    {
        const QByteArray opcao = "--contar-instrucoes=";
        if (argc != 2 || !QByteArray(argv[1]).startsWith(opcao))
            return {};
        return QFile::decodeName(QByteArray(argv[1]).mid(opcao.size()));
    }

    // The instructions `trecho` executed; -1 outside callgrind, or when its dump cannot be read.
    qint64 medir(const char *nome, const std::function<void()> &trecho)
    {
        CALLGRIND_TOGGLE_COLLECT;
        trecho();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(nome);
        if (!sobCallgrind())
            return -1;
        QFile dump(m_arquivo + QLatin1Char('.') + QString::number(++m_dumps));
        if (!dump.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &linha : dump.readAll().split('\n'))
            if (linha.startsWith("summary: "))
                return linha.mid(9).trimmed().toLongLong();
        return -1;
    }

private:
    QString m_arquivo;
    int m_dumps = 0;
};
