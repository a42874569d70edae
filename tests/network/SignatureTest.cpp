#include "NetworkTestSupport.h"
#include "network/JuxRequestHeaders.h"
#include "network/JuxXxh64.h"

#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QByteArray patterned(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + 7) & 0xff);
    }
    return bytes;
}

quint64 oneShot(const JuxXxh64::Lanes& lanes, const QByteArray& bytes)
{
    JuxXxh64 hash(lanes);
    hash.update(bytes.constData(), static_cast<size_t>(bytes.size()));
    return hash.digest();
}

} // namespace

// Every branch of the digest: short input, exact stripes, 8/4/1-byte tails, large input.
TEST(Xxh64, SeedLanesGiveThePublishedDigest)
{
    for (int size : {0, 1, 3, 4, 7, 8, 12, 31, 32, 33, 63, 64, 100, 1000, 100003}) {
        const QByteArray bytes = patterned(size);
        EXPECT_EQ(oneShot(JuxXxh64::seedLanes(0), bytes), xxhsumOf(bytes)) << "size " << size;
    }
}

TEST(Xxh64, StreamingInPiecesEqualsOneShot)
{
    const QByteArray bytes = patterned(1000);
    for (int piece : {1, 5, 31, 32, 33, 250}) {
        JuxXxh64 hash(JuxRequestHeaders::defaultSignatureKey());
        for (int at = 0; at < bytes.size(); at += piece) {
            const QByteArray part = bytes.mid(at, piece);
            hash.update(part.constData(), static_cast<size_t>(part.size()));
        }
        EXPECT_EQ(hash.digest(), oneShot(JuxRequestHeaders::defaultSignatureKey(), bytes))
            << "piece " << piece;
    }
}

TEST(Xxh64, NothingToFeedIsRefused)
{
    JuxXxh64 hash(JuxXxh64::seedLanes(0));
    const quint64 empty = hash.digest();
    EXPECT_FALSE(hash.update(nullptr, 5));
    EXPECT_FALSE(hash.update("abc", 0));
    EXPECT_EQ(hash.digest(), empty);
    // The digest leaves the state as it was.
    EXPECT_TRUE(hash.update("abc", 3));
    EXPECT_EQ(hash.digest(), hash.digest());
}

TEST(Xxh64, TheKeyChangesTheDigest)
{
    const QByteArray bytes = patterned(40);
    EXPECT_NE(oneShot(JuxRequestHeaders::defaultSignatureKey(), bytes),
              oneShot(JuxXxh64::seedLanes(0), bytes));
    // Short input: the third key word stands where the seed stands.
    EXPECT_EQ(oneShot({1, 2, 0, 4}, QByteArray("ab")), oneShot(JuxXxh64::seedLanes(0), QByteArray("ab")));
}

struct SignedTextCase
{
    const char* url;
    QByteArray signedText;
};

// What is signed: the decoded path, then "?" and the query as the URL holds it.
TEST(RequestSignature, SignsPathQueryAndBody)
{
    const JuxXxh64::Lanes plain = JuxXxh64::seedLanes(0);
    const SignedTextCase cases[] = {
        {"https://api.example.com/v1/ocr", "/v1/ocr"},
        {"https://api.example.com/v1/ocr?lang=en&mode=fast", "/v1/ocr?lang=en&mode=fast"},
        {"https://api.example.com/v1/my%20file", "/v1/my file"},
        {"https://api.example.com/a%2Fb?q=%26x", "/a/b?q=%26x"},
        {"https://api.example.com", ""},
    };
    for (const auto& c : cases) {
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(JuxRequestHeaders::signature(url, QByteArray(), plain),
                  QByteArray::number(xxhsumOf(c.signedText), 16))
            << c.url;
    }
    const QByteArray body = "{\"image\":\"abc\"}";
    EXPECT_EQ(JuxRequestHeaders::signature(QUrl(QStringLiteral("https://h/v1/t?a=1")), body, plain),
              QByteArray::number(xxhsumOf("/v1/t?a=1" + body), 16));
    EXPECT_NE(JuxRequestHeaders::signature(QUrl(QStringLiteral("https://h/p?a=1&b=2")), {}, plain),
              JuxRequestHeaders::signature(QUrl(QStringLiteral("https://h/p?b=2&a=1")), {}, plain));
}

TEST(RequestSignature, NoLeadingZeros)
{
    // About one path in sixteen has a digest below 2^60.
    const JuxXxh64::Lanes key = JuxRequestHeaders::defaultSignatureKey();
    for (int i = 0; i < 1000; ++i) {
        const QUrl url(QStringLiteral("https://h/p%1").arg(i));
        JuxXxh64 hash(key);
        const QByteArray text = url.path().toUtf8();
        hash.update(text.constData(), static_cast<size_t>(text.size()));
        if (hash.digest() < (quint64(1) << 60)) {
            const QByteArray sig = JuxRequestHeaders::signature(url, {}, key);
            EXPECT_LT(sig.size(), 16);
            EXPECT_FALSE(sig.startsWith('0'));
            EXPECT_EQ(sig.toULongLong(nullptr, 16), hash.digest());
            return;
        }
    }
    FAIL() << "no short digest found";
}

TEST(RequestSignature, ReplacesACallersHeader)
{
    QNetworkRequest request(QUrl(QStringLiteral("https://h/p")));
    request.setRawHeader("X-Hash", "forged");
    JuxRequestHeaders::signRequest(request, {}, JuxXxh64::seedLanes(0));
    EXPECT_EQ(request.rawHeader("x-hash"), QByteArray::number(xxhsumOf("/p"), 16));
    EXPECT_EQ(request.rawHeaderList().size(), 1);
}

TEST(SignatureKeySetting, DefaultTextRoundTripAndRefusals)
{
    JuxNetwork* client = JuxNetwork::instance();
    const QString original = client->signatureKey();
    EXPECT_EQ(original, JuxRequestHeaders::signatureKeyToText(JuxRequestHeaders::defaultSignatureKey()));
    EXPECT_EQ(original.size(), 64);

    ASSERT_TRUE(client->setSignatureKey(plainXxh64KeyText()));
    EXPECT_EQ(client->signatureLanes(), JuxXxh64::seedLanes(0));
    for (const QString& bad :
         QStringList{QString(), QStringLiteral("xyz"), plainXxh64KeyText().left(63),
                     plainXxh64KeyText() + QLatin1Char('0'), QString(64, QLatin1Char('g'))}) {
        EXPECT_FALSE(client->setSignatureKey(bad)) << bad.toStdString();
    }
    EXPECT_EQ(client->signatureLanes(), JuxXxh64::seedLanes(0));
    ASSERT_TRUE(client->setSignatureKey(original.toUpper()));
    EXPECT_EQ(client->signatureKey(), original);
}
