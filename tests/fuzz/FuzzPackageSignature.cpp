// Fuzz target: the signing key and signature texts of upgrade packages, as the program and the
// auxiliary program read them (base64, PEM around a key). Whatever the texts, nothing crashes,
// and only the genuine signature of the bytes verifies under the key it was made with.
#include "auxiliary/PackageSignature.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

EVP_PKEY* g_key = nullptr;
std::string g_publicKey;

std::string base64(const unsigned char* data, size_t size)
{
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]), data, int(size));
    out.resize(size_t(n));
    return out;
}

// The bytes a base64 text stands for, whitespace left out (the reader allows it).
std::vector<unsigned char> decoded(const std::string& text)
{
    std::string compact;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            compact += c;
        }
    }
    std::vector<unsigned char> out(compact.size() / 4 * 3 + 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(compact.data()), int(compact.size()));
    out.resize(n < 0 ? 0 : size_t(n));
    const size_t padding = compact.size() - compact.find_last_not_of('=') - 1;
    out.resize(out.size() >= padding ? out.size() - padding : 0);
    return out;
}

std::string genuineSignature(const uint8_t* data, size_t size)
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char signature[64];
    size_t length = sizeof signature;
    static const unsigned char kNothing = 0;
    if (!context || EVP_DigestSignInit(context, nullptr, nullptr, nullptr, g_key) != 1 ||
        EVP_DigestSign(context, signature, &length, size ? data : &kNothing, size) != 1) {
        std::abort();
    }
    EVP_MD_CTX_free(context);
    return base64(signature, length);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    unsigned char* der = nullptr;
    const int length = g_key ? i2d_PUBKEY(g_key, &der) : -1;
    if (length <= 0) {
        std::abort();
    }
    g_publicKey = base64(der, size_t(length));
    OPENSSL_free(der);
    return 0;
}

// The input: a key text and a signature text, each ended by a zero byte, then the package bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!g_key) {
        LLVMFuzzerInitialize(nullptr, nullptr);
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t keyEnd = input.find('\0');
    const std::string keyText = input.substr(0, keyEnd);
    const size_t signatureStart = keyEnd == std::string::npos ? input.size() : keyEnd + 1;
    const size_t signatureEnd = input.find('\0', signatureStart);
    const std::string signatureText =
        input.substr(signatureStart, signatureEnd == std::string::npos ? std::string::npos : signatureEnd - signatureStart);
    const size_t bytesStart = signatureEnd == std::string::npos ? input.size() : signatureEnd + 1;
    const auto* bytes = data + bytesStart;
    const size_t byteCount = size - bytesStart;

    PackageSignature::isUsableKey(keyText);
    PackageSignature::verifyBytes(bytes, byteCount, signatureText, keyText);
    const PackageSignature::Result withOurKey =
        PackageSignature::verifyBytes(bytes, byteCount, signatureText, g_publicKey);
    const std::string genuine = genuineSignature(bytes, byteCount);
    if (PackageSignature::verifyBytes(bytes, byteCount, genuine, g_publicKey) != PackageSignature::Result::Verified) {
        std::abort();
    }
    // A text that verifies must carry the genuine signature's 64 bytes: no other text passes.
    if (withOurKey == PackageSignature::Result::Verified && decoded(signatureText) != decoded(genuine)) {
        std::abort();
    }
    return 0;
}
