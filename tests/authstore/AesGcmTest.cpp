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

// Stored sessions stay readable whichever library seals them: the published AES-256 vector
// (McGrew and Viega's test case 16: a 96-bit nonce, associated data, a 128-bit tag) opens.
TEST(AesGcm, OpensThePublishedTestVector)
{
    JuxAesGcm::EncryptedData data;
    data.nonce = QByteArray::fromHex("cafebabefacedbaddecaf888");
    data.ciphertext = QByteArray::fromHex(
        "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662");
    data.tag = QByteArray::fromHex("76fc6ece0f4e1768cddf8853bb2d551b");
    const QByteArray key = QByteArray::fromHex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
    const QByteArray aad = QByteArray::fromHex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    QByteArray plain;
    ASSERT_TRUE(JuxAesGcm::JuxAesGcmDecrypt(data, key, aad, plain));
    EXPECT_EQ(plain.toHex(), QByteArray("d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39"));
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
