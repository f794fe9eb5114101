/*
 * Loads, orders and saves the list of physicians, and edits a copy of it in memory. The static
 * methods turn the file into a sorted list and a list back into bytes, while an object keeps its
 * entries sorted by the same comparison together with one selected position. That position is
 * either -1 or a valid index, which the editing methods rely on. Edits stay in memory until a
 * caller passes the list to the writing method.
 */
#include "ListaDeMedicos.h"

#include "EntradasPorCaminho.h"
#include "GravacaoSegura.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "TextoArquivo.h"

#include <algorithm>

QString TListaDeMedicos::caminho()
{
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + QStringLiteral("MEDICOS.DAT"));
}

bool TListaDeMedicos::antes(const QString &a, const QString &b)
{
    // The first comparison ignores accents and case, so "Álvaro" sorts among the names in A rather
    // than after Z. Only names equal by that measure, such as "Jose" and "José", reach the second
    // one.
    const int semAcento = QString::compare(RemoveCaracteresAcentuados(a), RemoveCaracteresAcentuados(b), Qt::CaseInsensitive);
    if (semAcento != 0)
        return semAcento < 0;
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

bool TListaDeMedicos::ler(QStringList *medicos, QString *erro)
{
    // Cleared first, so a missing, empty or unreadable file never leaves the caller with earlier
    // entries.
    medicos->clear();
    const QString arquivo = caminho();
    if (!TextoArquivo::existe(arquivo))
        return true;
    QString texto;
    if (!TextoArquivo::ler(arquivo, &texto, erro))
        return false;
    // CR LF must be replaced before lone CR; the other way round each CR LF would become two
    // breaks and add an empty entry.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.isEmpty())
        return true;
    // Lines are read to the end of the file: a break after the last line starts no further one.
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    *medicos = texto.split(QLatin1Char('\n'));
    // "B\r\n\r\nA\r\n" has become "B", "" and "A" here and ends as "", "A", "B". The stored
    // selection counts positions in this order, so it must match the constructor's sort.
    std::stable_sort(medicos->begin(), medicos->end(), antes);
    return true;
}

QByteArray TListaDeMedicos::bytes(const QStringList &medicos)
{
    QString texto;
    for (const QString &m : medicos)
        texto += m + QStringLiteral("\r\n");
    // The encoding is chosen for the whole file: one character outside the code page turns every
    // line into UTF-8.
    return TextoArquivo::cabeEmWindows1252(texto) ? TextoArquivo::paraWindows1252(texto) : texto.toUtf8();
}

bool TListaDeMedicos::gravar(const QStringList &medicos, QString *erro)
{
    const QString arquivo = caminho();
    Alimenta_Log(QStringLiteral("Gravando a lista de médicos ") + arquivo);
    return TextoArquivo::gravarBytes(arquivo, bytes(medicos), erro);
}

TListaDeMedicos::TListaDeMedicos(const QStringList &medicos)
    : m_medicos(medicos)
{
    std::stable_sort(m_medicos.begin(), m_medicos.end(), antes);
}

QString TListaDeMedicos::textoSelecionado() const
{
    return m_selecionado >= 0 ? m_medicos.at(m_selecionado) : QString();
}

void TListaDeMedicos::selecionar(int indice)
{
    m_selecionado = indice >= 0 && indice < m_medicos.size() ? indice : -1;
}

void TListaDeMedicos::selecionarGuardado(const QString &indice)
{
    // Text that is not a number counts as -1, so it selects nothing unless the list has a single
    // entry.
    bool ok = false;
    const int i = indice.trimmed().toInt(&ok);
    selecionar(ok ? i : -1);
    if (m_selecionado < 0 && m_medicos.size() == 1)
        m_selecionado = 0;
}

int TListaDeMedicos::lugarDe(const QString &medico) const
{
    // The binary search needs the list sorted by the same comparison. For "Bruno" in Ana, Bruno,
    // Carla it returns 2, just after the equal entry.
    return int(std::upper_bound(m_medicos.cbegin(), m_medicos.cend(), medico, antes) - m_medicos.cbegin());
}

void TListaDeMedicos::inserir(const QString &medico)
{
    const int lugar = lugarDe(medico);
    m_medicos.insert(lugar, medico);
    m_selecionado = lugar;
}

void TListaDeMedicos::substituirSelecionado(const QString &medico)
{
    if (m_selecionado < 0)
        return;
    // Removed before the new place is looked up, so that place counts only the remaining entries:
    // in Ana, Bruno, Carla, replacing Ana with Dora leaves Bruno, Carla and inserts at 2.
    m_medicos.removeAt(m_selecionado);
    inserir(medico);
}

void TListaDeMedicos::excluirSelecionado()
{
    if (m_selecionado < 0)
        return;
    m_medicos.removeAt(m_selecionado);
    m_selecionado = m_medicos.isEmpty() ? -1 : 0;
}
