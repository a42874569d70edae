// AES-256-GCM sealing: what opens and what must not.
#include "auth/storage/JuxAesGcm.h"

#include <gtest/gtest.h>

#include <functional>

using namespace JuxAuth;

namespace {

const QByteArray kKey(32, '\x5a');
const QByteArray kAad("header");

JuxAesGcm::EncryptedData sealed(const QByteArray& plaintext)
{
    JuxAesGcm::EncryptedData data;
    EXPECT_TRUE(JuxAesGcm::JuxAesGcmEncrypt(plaintext, kKey, kAad, data));
    return data;
}

} // namespace

TEST(AesGcm, RoundTripsAndDrawsAFreshNonceEachTime)
{
    const auto first = sealed("session");
    const auto second = sealed("session");
    EXPECT_EQ(first.nonce.size(), 12);
    EXPECT_EQ(first.tag.size(), 16);
    EXPECT_EQ(first.ciphertext.size(), 7);
    EXPECT_NE(first.nonce, second.nonce);
    EXPECT_NE(first.ciphertext, QByteArray("session"));
    QByteArray plain;
    ASSERT_TRUE(JuxAesGcm::JuxAesGcmDecrypt(first, kKey, kAad, plain));
    EXPECT_EQ(plain, QByteArray("session"));
}

TEST(AesGcm, EmptyPlaintextWithAssociatedDataStillAuthenticates)
{
    const auto data = sealed(QByteArray());
    EXPECT_TRUE(data.ciphertext.isEmpty());
    QByteArray plain("x");
    EXPECT_TRUE(JuxAesGcm::JuxAesGcmDecrypt(data, kKey, kAad, plain));
    EXPECT_TRUE(plain.isEmpty());
    EXPECT_FALSE(JuxAesGcm::JuxAesGcmDecrypt(data, kKey, QByteArray("other"), plain));
}

TEST(AesGcm, AnyChangeFailsAndLeavesNoPlaintext)
{
    struct Case
    {
        const char* name;
        std::function<void(JuxAesGcm::EncryptedData&, QByteArray& key, QByteArray& aad)> change;
    };
    const Case cases[] = {
        {"ciphertext bit", [](auto& d, auto&, auto&) { d.ciphertext[0] = char(d.ciphertext[0] ^ 1); }},
        {"tag byte", [](auto& d, auto&, auto&) { d.tag[15] = char(d.tag[15] ^ 0x80); }},
        {"nonce byte", [](auto& d, auto&, auto&) { d.nonce[0] = char(d.nonce[0] ^ 1); }},
        {"associated data byte", [](auto&, auto&, auto& aad) { aad[0] = 'H'; }},
        {"other key", [](auto&, auto& key, auto&) { key[31] = 'x'; }},
        {"short tag", [](auto& d, auto&, auto&) { d.tag.chop(1); }},
        {"short nonce", [](auto& d, auto&, auto&) { d.nonce.chop(1); }},
        {"short key", [](auto&, auto& key, auto&) { key.chop(1); }},
    };
    for (const Case& c : cases) {
        auto data = sealed("refresh-token-value");
        QByteArray key = kKey;
        QByteArray aad = kAad;
        c.change(data, key, aad);
        QByteArray plain("stale");
        EXPECT_FALSE(JuxAesGcm::JuxAesGcmDecrypt(data, key, aad, plain)) << c.name;
        EXPECT_TRUE(plain.isEmpty()) << c.name;
    }
}

TEST(AesGcm, RefusesBadParameters)
{
    JuxAesGcm::EncryptedData data;
    EXPECT_FALSE(JuxAesGcm::JuxAesGcmEncrypt("x", QByteArray(16, 'k'), kAad, data));
    QByteArray random;
    EXPECT_FALSE(JuxAesGcm::JuxGenerateSecureRandom(0, random));
    EXPECT_FALSE(JuxAesGcm::JuxGenerateSecureRandom(-3, random));
    ASSERT_TRUE(JuxAesGcm::JuxGenerateSecureRandom(32, random));
    EXPECT_EQ(random.size(), 32);
}
