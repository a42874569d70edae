#pragma once

#include <cstddef>
#include <string>

// Upgrade packages carry their maker's Ed25519 signature over the package's bytes. The public key
// is built in (VELMO_UPGRADE_PUBLIC_KEY at configure time) or named by the environment variable
// of the same name; without one no package is ever accepted. Plain C++ and Nettle, shared by the
// program (before it hands a package over) and the auxiliary program (before it unpacks one).
namespace PackageSignature {

enum class Result
{
    Verified,
    NoKey,        // none configured: updates are not set up for this copy
    BadKey,       // configured but not an Ed25519 public key
    NoSignature,  // the package came without one
    BadSignature, // malformed, or made with another key, or over other bytes
    Unreadable,   // the package cannot be read
};

// A key is the base64 text of its DER SubjectPublicKeyInfo: the body of the PEM that
// `openssl pkey -pubout` prints (the PEM as a whole is taken too). A signature is the base64 text
// of the 64 bytes that `openssl pkeyutl -sign -rawin` writes.

// The key in force: the environment's when set, else the build's; empty when there is none.
std::string configuredKey();
bool isUsableKey(const std::string& keyText);

Result verifyBytes(const unsigned char* data, std::size_t size, const std::string& signatureText,
                   const std::string& keyText);
Result verifyFile(const std::string& path, const std::string& signatureText, const std::string& keyText);

// Where the signature travels beside a package handed to the auxiliary program.
std::string sidecarPath(const std::string& packagePath);
// The sidecar's text, empty when there is none (or it is implausibly large).
std::string readSidecar(const std::string& packagePath);

const char* describe(Result result);

} // namespace PackageSignature
