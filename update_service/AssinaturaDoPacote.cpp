#include "AssinaturaDoPacote.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <climits>
#include <memory>

namespace AssinaturaDoPacote {

namespace {

template <typename T, void (*Liberar)(T *)> struct Liberador {
    void operator()(T *p) const { Liberar(p); }
};
using Bio = std::unique_ptr<BIO, Liberador<BIO, BIO_free_all>>;
using Cms = std::unique_ptr<CMS_ContentInfo, Liberador<CMS_ContentInfo, CMS_ContentInfo_free>>;
using Loja = std::unique_ptr<X509_STORE, Liberador<X509_STORE, X509_STORE_free>>;
using ContextoDaLoja = std::unique_ptr<X509_STORE_CTX, Liberador<X509_STORE_CTX, X509_STORE_CTX_free>>;

void liberarPilhaDeCertificados(STACK_OF(X509) * p)
{
    sk_X509_pop_free(p, X509_free);
}
void liberarPilhaDeSignatarios(STACK_OF(X509) * p)
{
    sk_X509_free(p); // CMS_get0_signers: the certificates belong to the CMS structure
}
using Certificados = std::unique_ptr<STACK_OF(X509), Liberador<STACK_OF(X509), liberarPilhaDeCertificados>>;
using Signatarios = std::unique_ptr<STACK_OF(X509), Liberador<STACK_OF(X509), liberarPilhaDeSignatarios>>;

QString erroDoOpenSsl()
{
    const unsigned long e = ERR_peek_last_error();
    ERR_clear_error();
    if (e == 0)
        return QStringLiteral("erro desconhecido");
    char texto[256];
    ERR_error_string_n(e, texto, sizeof(texto));
    return QString::fromLatin1(texto);
}

Resultado recusa(const QString &motivo)
{
    ERR_clear_error();
    Resultado r;
    r.motivo = motivo;
    return r;
}

// One field of the certificate's subject (the first of its kind), empty when there is none.
QString campoDoNome(X509 *certificado, int nid)
{
    const X509_NAME *nome = X509_get_subject_name(certificado);
    const int i = X509_NAME_get_index_by_NID(nome, nid, -1);
    if (i < 0)
        return {};
    const ASN1_STRING *valor = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, i));
    unsigned char *utf8 = nullptr;
    const int n = ASN1_STRING_to_UTF8(&utf8, valor);
    if (n < 0)
        return {};
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(utf8), n);
    OPENSSL_free(utf8);
    return texto;
}

// SHA-256 or stronger.
bool resumoForte(int nid)
{
    switch (nid) {
    case NID_sha256:
    case NID_sha384:
    case NID_sha512:
    case NID_sha3_256:
    case NID_sha3_384:
    case NID_sha3_512:
        return true;
    default:
        return false;
    }
}

QString nomeDoAlgoritmo(int nid)
{
    const char *nome = nid == NID_undef ? nullptr : OBJ_nid2sn(nid);
    return nome ? QString::fromLatin1(nome) : QStringLiteral("desconhecido");
}

// The chain is held to 112 bits of security: every key (the anchor's too) RSA or DSA of 2048 bits
// or an elliptic curve of 224 bits at least, and every certificate but the anchor's own
// self-signature signed with SHA-224 or stronger, so MD5 and SHA-1 fail as they do in the
// signer info.
constexpr int kNivelDeSeguranca = 2;

// Why the chain failed, in words: for a weak key or digest, which certificate and what is weak
// (OpenSSL words a weak digest on the signer's own certificate as the CA's); otherwise OpenSSL's text.
QString motivoDaCadeia(X509_STORE_CTX *contexto)
{
    const int erro = X509_STORE_CTX_get_error(contexto);
    X509 *certificado = X509_STORE_CTX_get_current_cert(contexto);
    const bool chaveFraca = erro == X509_V_ERR_EE_KEY_TOO_SMALL || erro == X509_V_ERR_CA_KEY_TOO_SMALL;
    if (!certificado || (!chaveFraca && erro != X509_V_ERR_CA_MD_TOO_WEAK))
        return QString::fromLatin1(X509_verify_cert_error_string(erro));
    // The signer's own certificate (depth 0) is the subject of the sentence; another one is named.
    QString daCadeia;
    if (X509_STORE_CTX_get_error_depth(contexto) > 0) {
        QString nome = campoDoNome(certificado, NID_commonName);
        if (nome.isEmpty()) {
            char texto[256];
            nome = QString::fromUtf8(X509_NAME_oneline(X509_get_subject_name(certificado), texto, sizeof(texto)));
        }
        daCadeia = QStringLiteral("certificado \"%1\" da cadeia").arg(nome);
    }
    if (chaveFraca) {
        const EVP_PKEY *chave = X509_get0_pubkey(certificado);
        const char *tipo = chave ? EVP_PKEY_get0_type_name(chave) : nullptr;
        const QString descricao = QStringLiteral("%1 de %2 bits; o mínimo é RSA de 2048 bits ou curva elíptica de 224 bits")
                                      .arg(tipo ? QString::fromLatin1(tipo) : QStringLiteral("tipo desconhecido"))
                                      .arg(chave ? EVP_PKEY_get_bits(chave) : 0);
        return daCadeia.isEmpty() ? QStringLiteral("sua chave é fraca (%1)").arg(descricao)
                                  : QStringLiteral("a chave do %1 é fraca (%2)").arg(daCadeia, descricao);
    }
    int resumo = NID_undef;
    X509_get_signature_info(certificado, &resumo, nullptr, nullptr, nullptr);
    const QString algoritmo = nomeDoAlgoritmo(resumo != NID_undef ? resumo : X509_get_signature_nid(certificado));
    return daCadeia.isEmpty() ? QStringLiteral("foi assinado com um resumo fraco (%1)").arg(algoritmo)
                              : QStringLiteral("o %1 foi assinado com um resumo fraco (%2)").arg(daCadeia, algoritmo);
}

} // namespace

Resultado verificar(const QByteArray &conteudo, const QByteArray &assinaturaDer, const QString &arquivoDeAncoras)
{
    ERR_clear_error();
    if (assinaturaDer.isEmpty())
        return recusa(QStringLiteral("o pacote não está assinado"));

    Bio entrada(BIO_new_mem_buf(assinaturaDer.constData(), int(assinaturaDer.size())));
    Cms cms(entrada ? d2i_CMS_bio(entrada.get(), nullptr) : nullptr);
    if (!cms)
        return recusa(QStringLiteral("a assinatura não é uma estrutura CMS: ") + erroDoOpenSsl());
    if (OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed || CMS_is_detached(cms.get()) != 1)
        return recusa(QStringLiteral("a assinatura não é uma assinatura CMS destacada"));

    // The signature over the contents first, with the signer found among the embedded
    // certificates; the signer's chain is checked below against the anchors alone.
    if (conteudo.size() > qsizetype(INT_MAX))
        return recusa(QStringLiteral("o conteúdo do pacote é grande demais"));
    Bio dados(BIO_new_mem_buf(conteudo.constData(), int(conteudo.size())));
    if (!dados)
        return recusa(QStringLiteral("sem memória para verificar a assinatura"));
    if (CMS_verify(cms.get(), nullptr, nullptr, dados.get(), nullptr, CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) != 1)
        return recusa(QStringLiteral("a assinatura não confere com o conteúdo do pacote: ") + erroDoOpenSsl());
    // Every signer info with SHA-256 or stronger, for the contents and for the signature itself:
    // an MD5 or SHA-1 signature is as good as none.
    STACK_OF(CMS_SignerInfo) *infos = CMS_get0_SignerInfos(cms.get());
    if (!infos || sk_CMS_SignerInfo_num(infos) < 1)
        return recusa(QStringLiteral("a assinatura não tem signatário"));
    for (int i = 0; i < sk_CMS_SignerInfo_num(infos); ++i) {
        X509_ALGOR *resumo = nullptr, *algoritmo = nullptr;
        CMS_SignerInfo_get0_algs(sk_CMS_SignerInfo_value(infos, i), nullptr, nullptr, &resumo, &algoritmo);
        const ASN1_OBJECT *oid = nullptr;
        if (resumo)
            X509_ALGOR_get0(&oid, nullptr, nullptr, resumo);
        const int nidDoResumo = oid ? OBJ_obj2nid(oid) : NID_undef;
        if (!resumoForte(nidDoResumo))
            return recusa(QStringLiteral("a assinatura usa um resumo fraco (%1)").arg(nomeDoAlgoritmo(nidDoResumo)));
        oid = nullptr;
        if (algoritmo)
            X509_ALGOR_get0(&oid, nullptr, nullptr, algoritmo);
        int resumoDaAssinatura = NID_undef;
        if (oid && OBJ_find_sigid_algs(OBJ_obj2nid(oid), &resumoDaAssinatura, nullptr) == 1 && resumoDaAssinatura != NID_undef
            && !resumoForte(resumoDaAssinatura))
            return recusa(QStringLiteral("a assinatura usa um resumo fraco (%1)").arg(nomeDoAlgoritmo(resumoDaAssinatura)));
    }

    Signatarios signatarios(CMS_get0_signers(cms.get()));
    if (!signatarios || sk_X509_num(signatarios.get()) != 1)
        return recusa(QStringLiteral("a assinatura deve ter exatamente um signatário"));
    X509 *signatario = sk_X509_value(signatarios.get(), 0);

    Loja loja(X509_STORE_new());
    if (!loja || X509_STORE_load_file(loja.get(), QFile::encodeName(arquivoDeAncoras).constData()) != 1)
        return recusa(QStringLiteral("as âncoras de confiança (%1) não puderam ser lidas: %2").arg(arquivoDeAncoras, erroDoOpenSsl()));
    Certificados intermediarios(CMS_get1_certs(cms.get()));
    ContextoDaLoja contexto(X509_STORE_CTX_new());
    if (!contexto || X509_STORE_CTX_init(contexto.get(), loja.get(), signatario, intermediarios.get()) != 1)
        return recusa(QStringLiteral("a cadeia do signatário não pôde ser verificada: ") + erroDoOpenSsl());
    // At the time of the check, no revocation fetch, weak keys and digests refused; the usage is
    // checked on the signer below.
    X509_VERIFY_PARAM_set_auth_level(X509_STORE_CTX_get0_param(contexto.get()), kNivelDeSeguranca);
    if (X509_verify_cert(contexto.get()) != 1)
        return recusa(QStringLiteral("o certificado do signatário não é confiável: ") + motivoDaCadeia(contexto.get()));

    const uint32_t extensoes = X509_get_extension_flags(signatario);
    if (!(extensoes & EXFLAG_XKUSAGE) || !(X509_get_extended_key_usage(signatario) & XKU_CODE_SIGN))
        return recusa(QStringLiteral("o certificado do signatário não é de assinatura de código"));

    Resultado r;
    r.valida = true;
    r.organizacao = campoDoNome(signatario, NID_organizationName);
    ERR_clear_error();
    return r;
}

} // namespace AssinaturaDoPacote
