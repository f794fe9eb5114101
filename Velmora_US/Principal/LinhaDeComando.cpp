#include "LinhaDeComando.h"

#include "Exames/TabelaDeExames.h"
#include "Ostrak_RotinasGerais_Texto.h"

namespace {

bool ehChave(const QString &argumento, const QString &palavra)
{
    if (argumento.size() != palavra.size() + 1)
        return false;
    const QChar c = argumento[0];
    return (c == QLatin1Char('-') || c == QLatin1Char('/')) && argumento.mid(1).compare(palavra, Qt::CaseInsensitive) == 0;
}

struct Parametro {
    const char *nome;
    QString ParametrosDoEstudo::*campo;
    bool maiusculas;
};

const Parametro kParametros[] = {
    {.nome = "-PATIENT_ID", .campo = &ParametrosDoEstudo::PATIENT_ID, .maiusculas = false},
    {.nome = "-PATIENT_NAME", .campo = &ParametrosDoEstudo::PATIENT_NAME, .maiusculas = true},
    {.nome = "-PATIENT_BIRTHDATE", .campo = &ParametrosDoEstudo::PATIENT_BIRTHDATE, .maiusculas = false},
    {.nome = "-PATIENT_SEX", .campo = &ParametrosDoEstudo::PATIENT_SEX, .maiusculas = false},
    {.nome = "-ACCESSION_NUMBER", .campo = &ParametrosDoEstudo::ACCESSION_NUMBER, .maiusculas = false},
    {.nome = "-VISIT_NUMBER", .campo = &ParametrosDoEstudo::VISIT_NUMBER, .maiusculas = false},
    {.nome = "-PROCEDURE_DESCR", .campo = &ParametrosDoEstudo::PROCEDURE_DESCR, .maiusculas = true},
    {.nome = "-PROCEDURE_ID", .campo = &ParametrosDoEstudo::PROCEDURE_ID, .maiusculas = false},
    {.nome = "-PROCEDURE_KEYWORD", .campo = &ParametrosDoEstudo::PROCEDURE_KEYWORD, .maiusculas = true},
    {.nome = "-STUDY_DATE", .campo = &ParametrosDoEstudo::STUDY_DATE, .maiusculas = false},
    {.nome = "-STUDY_TIME", .campo = &ParametrosDoEstudo::STUDY_TIME, .maiusculas = false},
};

} // namespace

LinhaDeComando LinhaDeComando::ler(const QStringList &argumentos)
{
    LinhaDeComando r;
    for (const QString &a : argumentos) {
        if (ehChave(a, QStringLiteral("nosplash")))
            r.Modo_Sem_Splash = true;
        if (ehChave(a, QStringLiteral("plugin"))) {
            r.Modo_Plugin = true;
            r.Modo_Sem_Splash = true;
        }
        if (ehChave(a, QStringLiteral("help")))
            r.Exibir_Ajuda_de_Linha_de_Comando = true;
    }
    for (const QString &a : argumentos) {
        const QString maiusculo = a.toUpper();
        if (maiusculo.startsWith(QLatin1String("-TESTMODE"))) {
            r.Modo_de_Teste = true;
            const int doisPontos = a.indexOf(QLatin1Char(':'));
            if (doisPontos >= 0) {
                bool ok = false;
                const int n = a.mid(doisPontos + 1).trimmed().toInt(&ok);
                if (ok)
                    r.Repeticoes_do_Modo_de_Teste = n;
                else
                    r.valoresInvalidos.append(a);
            }
        }
        if (maiusculo.startsWith(QLatin1String("-TESTMODE2"))) {
            r.Modo_de_Teste = true;
            r.Repeticoes_do_Modo_de_Teste = 0;
        }
        for (const Parametro &p : kParametros) {
            const QString nome = QLatin1String(p.nome);
            if (!maiusculo.startsWith(nome))
                continue;
            const QString resto = maiusculo.mid(nome.size());
            // "-PROCEDURE_ID" must not take "-PROCEDURE_IDX..." nor a longer parameter name.
            if (!resto.isEmpty() && resto[0] != QLatin1Char(':'))
                continue;
            const int doisPontos = a.indexOf(QLatin1Char(':'));
            if (doisPontos < 0) {
                r.parametrosSemValor.append(nome.mid(1));
                continue;
            }
            const QString valor = a.mid(doisPontos + 1);
            r.Parametros_do_Estudo.*p.campo = p.maiusculas ? UpperCase_com_Suporte_a_Acentos(valor) : valor;
        }
    }
    return r;
}

QString LinhaDeComando::informacaoDoEstudo() const
{
    const ParametrosDoEstudo &p = Parametros_do_Estudo;
    const QString crlf = QStringLiteral("\r\n");
    QString t =
        QStringLiteral("date: ") + p.STUDY_DATE + QStringLiteral(" time: ") + p.STUDY_TIME + crlf + QStringLiteral(" patient_id: ") + p.PATIENT_ID;
    if (!p.PATIENT_NAME.isEmpty())
        t += QStringLiteral(" patient_name: ") + p.PATIENT_NAME;
    t += crlf + QStringLiteral(" patient_birthdate: ") + p.PATIENT_BIRTHDATE + QStringLiteral(" patient_sex: ") + p.PATIENT_SEX
        + QStringLiteral(" procedure_id: ") + p.PROCEDURE_ID + crlf + QStringLiteral(" procedure_description: ") + p.PROCEDURE_DESCR + crlf
        + QStringLiteral(" visit_number: ") + p.VISIT_NUMBER + QStringLiteral(" accession_number: ") + p.ACCESSION_NUMBER + crlf;
    return t;
}

QString LinhaDeComando::informacaoDaBarraPlugin() const
{
    const ParametrosDoEstudo &p = Parametros_do_Estudo;
    QString t = QStringLiteral("date:") + p.STUDY_DATE + QStringLiteral(" time:") + p.STUDY_TIME + QStringLiteral(" pid:") + p.PATIENT_ID;
    if (!p.PATIENT_NAME.isEmpty())
        t += QStringLiteral(" patient_name: ") + p.PATIENT_NAME;
    t += QStringLiteral(" accession n.:") + p.ACCESSION_NUMBER + QStringLiteral("  procedure:") + p.PROCEDURE_DESCR;
    return t;
}

QString LinhaDeComando::abasOcultasDoPlugin() const
{
    QString lista;
    const QString palavra = Parametros_do_Estudo.PROCEDURE_KEYWORD.toLower();
    if (palavra.isEmpty())
        return lista;
    // Each exam's word in turn; the last one the keyword holds decides which tab stays.
    for (const ExameDaAba *mantido : Exames_na_Ordem_das_Chaves_Ocultas()) {
        if (!palavra.contains(QLatin1String(mantido->palavraDoPlugin)))
            continue;
        lista.clear();
        for (const ExameDaAba *e : Exames_na_Ordem_das_Chaves_Ocultas())
            if (e != mantido)
                lista += QLatin1Char('*') + QLatin1String(e->chaveOculta);
    }
    return lista;
}

QString Texto_de_Ajuda_da_Linha_de_Comando()
{
    return QStringLiteral("Parâmetros válidos de linha de comando:\r\n\r\n-help - exibe esta janela\r\n-nosplash - oculta a janela splash screen\r\n"
                          "-plugin - abre o Velmora em modo Plugin\r\n\r\nNota: parâmetros com valores dvem usar a sintaxe \"-parâmetro:valor\". "
                          "Se o valor possui espaços, ele deve ser circundado por aspas.\r\nEx: -nome:\"Fulano de Tal\"");
}

QStringList Argumentos_do_Processo(int argc, char **argv)
{
    QStringList r;
    for (int i = 0; i < argc; ++i)
        r.append(QString::fromLocal8Bit(argv[i]));
    return r;
}
