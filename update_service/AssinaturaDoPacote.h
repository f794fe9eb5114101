#pragma once
// The maker's signature of an installer: a detached CMS SignedData (DER) with the signer's
// certificate embedded, over the package's signed statement of its members. It is valid when OpenSSL verifies
// the signature over those contents and the signer's chain up to a certificate of the trust-anchor
// file, at the time of the check and without fetching revocation lists, with no key in the chain
// weaker than 112 bits (RSA under 2048 bits) and no certificate signed with MD5 or SHA-1 (the
// anchor's own self-signature aside), when every signer info uses SHA-256 or a stronger digest
// (for the contents and in its signature algorithm), and when the signer's certificate is meant
// for code signing. The publisher is the signer's organisation
// (O), so it is bound to the signature and never taken from text the installer declares.

#include <QByteArray>
#include <QString>

namespace AssinaturaDoPacote {

struct Resultado {
    bool valida = false;
    QString organizacao; // the signer's O, as written in its certificate (valid signatures only)
    QString motivo; // why it is not valid, for the log
};

Resultado verificar(const QByteArray &conteudo, const QByteArray &assinaturaDer, const QString &arquivoDeAncoras);

} // namespace AssinaturaDoPacote
