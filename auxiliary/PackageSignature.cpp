#include "PackageSignature.h"

#include <nettle/eddsa.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef VELMO_UPGRADE_PUBLIC_KEY
#define VELMO_UPGRADE_PUBLIC_KEY ""
#endif

namespace PackageSignature {

namespace {

constexpr std::size_t kSignatureBytes = 64;
// A key or signature text longer than this is no key or signature of ours.
constexpr std::size_t kMaxText = 4096;

// An Ed25519 public key's DER (SubjectPublicKeyInfo) is this prefix and the key's 32 bytes.
constexpr unsigned char kEd25519KeyPrefix[] = {0x30, 0x2a, 0x30, 0x05, 0x06, 0x03, 0x2b, 0x65, 0x70, 0x03, 0x21, 0x00};
constexpr std::size_t kKeyDerBytes = sizeof(kEd25519KeyPrefix) + ED25519_KEY_SIZE;
static_assert(kSignatureBytes == ED25519_SIGNATURE_SIZE, "an Ed25519 signature");

using Key = std::optional<std::array<unsigned char, ED25519_KEY_SIZE>>;

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    return c == '+' ? 62 : 63;
}

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Strict standard base64 (whitespace between the characters allowed); false on anything else.
bool decodeBase64(const std::string& text, std::vector<unsigned char>* out)
{
    if (text.size() > kMaxText) {
        return false;
    }
    std::string compact;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        compact += c;
    }
    if (compact.empty() || compact.size() % 4 != 0) {
        return false;
    }
    std::size_t padding = 0;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        if (c == '=') {
            // Only the last one or two characters may pad.
            if (i + 2 < compact.size()) {
                return false;
            }
            ++padding;
        } else if (padding > 0 || !isBase64Char(c)) {
            return false;
        }
    }
    out->clear();
    out->reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        unsigned int group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            group = group << 6 | unsigned(compact[i + k] == '=' ? 0 : base64Value(compact[i + k]));
        }
        out->push_back(static_cast<unsigned char>(group >> 16));
        out->push_back(static_cast<unsigned char>(group >> 8));
        out->push_back(static_cast<unsigned char>(group));
    }
    out->resize(out->size() - padding);
    return true;
}

// The PEM's header and footer lines go; what is left is the base64 body.
std::string pemBody(const std::string& text)
{
    if (text.find("-----") == std::string::npos) {
        return text;
    }
    std::string body;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        if (line.rfind("-----", 0) != 0) {
            body += line;
        }
        start = end + 1;
    }
    return body;
}

Key parseKey(const std::string& keyText)
{
    std::vector<unsigned char> der;
    if (!decodeBase64(pemBody(keyText), &der)) {
        return std::nullopt;
    }
    // Any other length, trailing bytes included, is another key type or no key.
    if (der.size() != kKeyDerBytes ||
        std::memcmp(der.data(), kEd25519KeyPrefix, sizeof(kEd25519KeyPrefix)) != 0) {
        return std::nullopt;
    }
    std::array<unsigned char, ED25519_KEY_SIZE> key{};
    std::memcpy(key.data(), der.data() + sizeof(kEd25519KeyPrefix), key.size());
    return key;
}

} // namespace

std::string configuredKey()
{
    const char* fromEnvironment = std::getenv("VELMO_UPGRADE_PUBLIC_KEY");
    if (fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return VELMO_UPGRADE_PUBLIC_KEY;
}

bool isUsableKey(const std::string& keyText)
{
    return parseKey(keyText).has_value();
}

Result verifyBytes(const unsigned char* data, std::size_t size, const std::string& signatureText,
                   const std::string& keyText)
{
    if (keyText.empty()) {
        return Result::NoKey;
    }
    const Key key = parseKey(keyText);
    if (!key) {
        return Result::BadKey;
    }
    if (signatureText.empty()) {
        return Result::NoSignature;
    }
    std::vector<unsigned char> signature;
    if (!decodeBase64(signatureText, &signature) || signature.size() != kSignatureBytes) {
        return Result::BadSignature;
    }
    // Nettle's hogweed (with GMP) is opened with the first package checked: the program would
    // otherwise map it at every start for a check that runs only when updates are set up.
    using Verify = decltype(&ed25519_sha512_verify);
    static const Verify verify = [] {
        void* hogweed = dlopen("libhogweed.so.6", RTLD_NOW | RTLD_LOCAL);
        return hogweed ? reinterpret_cast<Verify>(dlsym(hogweed, "nettle_ed25519_sha512_verify")) : nullptr;
    }();
    if (!verify) {
        return Result::BadSignature;
    }
    static const unsigned char kNothing = 0;
    const int verified = verify(key->data(), size, size ? data : &kNothing, signature.data());
    return verified == 1 ? Result::Verified : Result::BadSignature;
}

Result verifyFile(const std::string& path, const std::string& signatureText, const std::string& keyText)
{
    if (keyText.empty()) {
        return Result::NoKey;
    }
    if (!isUsableKey(keyText)) {
        return Result::BadKey;
    }
    if (signatureText.empty()) {
        return Result::NoSignature;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Result::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return Result::Unreadable;
    }
    const std::size_t size = std::size_t(st.st_size);
    if (size == 0) {
        ::close(fd);
        return verifyBytes(nullptr, 0, signatureText, keyText);
    }
    // Ed25519 reads the message twice: mapped, a large package costs no heap.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED) {
        return Result::Unreadable;
    }
    const Result result = verifyBytes(static_cast<const unsigned char*>(mapped), size, signatureText, keyText);
    ::munmap(mapped, size);
    return result;
}

std::string sidecarPath(const std::string& packagePath)
{
    return packagePath + ".sig";
}

std::string readSidecar(const std::string& packagePath)
{
    std::ifstream in(sidecarPath(packagePath), std::ios::binary);
    if (!in) {
        return {};
    }
    std::string text(kMaxText + 1, '\0');
    in.read(&text[0], std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    return text.size() > kMaxText ? std::string() : text;
}

const char* describe(Result result)
{
    switch (result) {
    case Result::Verified:
        return "signature verified";
    case Result::NoKey:
        return "no signing key is configured";
    case Result::BadKey:
        return "the configured signing key is not an Ed25519 public key";
    case Result::NoSignature:
        return "the package carries no signature";
    case Result::BadSignature:
        return "the signature does not match the package";
    case Result::Unreadable:
        return "the package cannot be read";
    }
    return "unknown";
}

} // namespace PackageSignature
