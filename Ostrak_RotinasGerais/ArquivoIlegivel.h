#pragma once
// A file of the configuration folder that could not be read: kept aside before anything is written
// in its place, and why it could not be read, in plain words.

#include <QString>

namespace TextoArquivo {

// A file of the configuration folder that exists but could not be read when a window opened (a
// file of another account, a disk error, damaged content). The window shows that part empty; the
// file stays as it is unless the user writes something in its place, and then it is first moved
// aside, so that what it held is never lost.
class ArquivoIlegivel
{
public:
    // Notes a failed reading of caminho (motivo, the technical reason). A folder, FIFO or device in
    // the file's place is kept the same way: it is moved aside too, so that the file can be
    // written. A symbolic link is kept only when it leads to a file.
    void anotar(const QString &caminho, const QString &motivo);
    bool protegido() const { return !m_caminho.isEmpty(); }
    const QString &caminho() const { return m_caminho; }
    // The warning the window shows when it opens; oQue names the content ("lista de médicos").
    // The file is named once, and what is wrong is said in plain words (motivoSimples).
    QString aviso(const QString &oQue) const;
    // Before the new content is written: chooses the name the file will be kept under
    // (nomeAoLado). The journaled write that puts the new content in place moves it there first
    // (GravacaoUnica::acrescentar with afastado()), so that a kill in between never leaves the
    // place empty. Nothing to do when the file is not protected.
    bool afastar(QString *erro);
    // Where the write moves the file (empty when it is not protected).
    const QString &afastado() const { return m_afastado; }
    // The write that followed failed: puts the file moved aside back in its place, when it was
    // moved.
    void devolver();
    // The new content was written: the file is no longer protected.
    void concluir();

private:
    QString m_caminho, m_motivo, m_afastado;
};

// Why a file of the configuration folder could not be read, in plain words and without its name,
// and who can mend it: protected from this account (its owner or the computer's administrator can
// let the group read it), not a file (a folder or a special file of the system), larger than
// `limite` bytes (said in MB), or not text. `limite` < 0: no size limit applies, and a file that
// exists and can be opened is said to be damaged. `erroDaLeitura`, the errno of the failed read:
// one that is no fault of the file (no more files may be open) is said as such, never as damage.
QString motivoSimples(const QString &caminho, qint64 limite = -1, int erroDaLeitura = 0);

} // namespace TextoArquivo
