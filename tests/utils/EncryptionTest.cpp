#include "utils/JuxEncryption.h"

#include "support/ChildProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

using velmo::test::copyHelperProgram;
using velmo::test::envForCopiedProgram;
using velmo::test::runChild;

namespace {

const QByteArray kKey = QCryptographicHash::hash("test key", QCryptographicHash::Sha256);
const QByteArray kIv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

// Runs `openssl enc -aes-256-cbc` (decrypting unless encrypt) over input and returns its output.
QByteArray openssl(const QByteArray& input, const QByteArray& key, const QByteArray& iv, bool encrypt = false)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in"));
    const QString out = dir.filePath(QStringLiteral("out"));
    QFile file(in);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(input);
    file.close();
    QProcess process;
    process.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), encrypt ? QStringLiteral("-e") : QStringLiteral("-d"),
                   QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"), QString::fromLatin1(key.toHex()),
                   QStringLiteral("-iv"), QString::fromLatin1(iv.toHex()), QStringLiteral("-in"), in,
                   QStringLiteral("-out"), out});
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile result(out);
    EXPECT_TRUE(result.open(QIODevice::ReadOnly));
    return result.readAll();
}

template <class Exception, class F> std::string thrownMessage(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.what();
    }
    return "<nothing thrown>";
}

} // namespace

TEST(Aes, AgreesWithOpenSsl)
{
    const QByteArray data = "Sixteen bytes!!!and a little more";
    const QByteArray sealed = AesEncrypt(data, kKey, kIv);
    EXPECT_EQ(sealed.size(), 48); // 16 x (33 / 16 + 1)
    EXPECT_EQ(sealed, openssl(data, kKey, kIv, true));
    EXPECT_EQ(openssl(sealed, kKey, kIv), data);
    EXPECT_EQ(AesDecrypt(sealed, kKey, kIv), data);
}

TEST(Aes, WrongParametersThrowTheSameMessage)
{
    const char* expected = "wrong AES cipher parameters";
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { AesEncrypt("x", kKey.left(31), kIv); }), expected);
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { AesDecrypt("x", kKey, kIv.left(15)); }), expected);
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { JuxEncrypt(QByteArray("x"), kKey + "x"); }), expected);
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { JuxDecrypt(QByteArray(64, 'a'), kKey.left(31)); }),
              expected);
    // A sealed value too short to hold its IV, an empty one included.
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { JuxDecrypt(QByteArray(15, 'a'), kKey); }), expected);
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { JuxDecrypt(QString(), kKey); }), expected);
}

TEST(Aes, CipherFailuresGiveEmptyResults)
{
    const QByteArray sealed = AesEncrypt("secret text of two blocks", kKey, kIv);
    EXPECT_TRUE(AesDecrypt(sealed.left(20), kKey, kIv).isEmpty()); // not a multiple of 16
    const QByteArray otherKey = QCryptographicHash::hash("other", QCryptographicHash::Sha256);
    EXPECT_NE(AesDecrypt(sealed, otherKey, kIv), QByteArray("secret text of two blocks"));
}

TEST(SealedValue, FormatIsCiphertextThenIv)
{
    const QByteArray empty = JuxEncrypt(QByteArray(), kKey);
    EXPECT_EQ(empty.size(), 32); // one block of padding and the IV

    const QByteArray data = "credentials";
    const QByteArray a = JuxEncrypt(data, kKey);
    const QByteArray b = JuxEncrypt(data, kKey);
    EXPECT_NE(a, b); // a fresh IV every time
    EXPECT_EQ(openssl(a.left(a.size() - 16), kKey, a.right(16)), data);
    EXPECT_EQ(JuxDecrypt(a, kKey), data);
    EXPECT_EQ(JuxDecrypt(b, kKey), data);
    EXPECT_EQ(JuxEncryptToBin(QStringLiteral("credentials"), kKey).size(), 32);

    // Damaged length: not a whole number of blocks before the IV.
    EXPECT_TRUE(JuxDecrypt(a.mid(1), kKey).isEmpty());
}

TEST(SealedValue, TextFormsUseBase64AndUtf8)
{
    const QString text = QStringLiteral("pässwörd ✓");
    const QString sealed = JuxEncrypt(text, kKey);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$")).match(sealed).hasMatch());
    EXPECT_EQ(JuxDecrypt(sealed, kKey), text);
    const QByteArray bytes = QByteArray::fromBase64(sealed.toLatin1());
    EXPECT_EQ(openssl(bytes.left(bytes.size() - 16), kKey, bytes.right(16)), text.toUtf8());

    // Decrypted text ends at the first zero character.
    EXPECT_EQ(JuxDecrypt(JuxEncrypt(QString::fromUtf8("ab\0cd", 5), kKey), kKey), QStringLiteral("ab"));
}

TEST(RandomBytes, LengthRules)
{
    EXPECT_EQ(thrownMessage<std::invalid_argument>([] { GenerateRandomByteArray(6); }),
              "Length must be a multiple of 4");
    EXPECT_TRUE(GenerateRandomByteArray(0).isEmpty());
    EXPECT_TRUE(GenerateRandomByteArray(-4).isEmpty());
    const QByteArray a = GenerateRandomByteArray(16);
    EXPECT_EQ(a.size(), 16);
    EXPECT_NE(a, GenerateRandomByteArray(16));
}

// The local key lives in a secret file of the program's configuration folder: each test runs
// copies of the probe in private program folders.
class LocalKey : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_probe =
            copyHelperProgram(QStringLiteral("local_key_probe"), m_tmp.filePath(QStringLiteral("prog")));
        ASSERT_FALSE(m_probe.isEmpty());
        m_secret = m_tmp.filePath(QStringLiteral("prog/Config/LocalSecret.key"));
    }

    QString run(const QString& probe, const QStringList& args, int expectedExit = 0)
    {
        const auto r = runChild(probe, args, envForCopiedProgram());
        EXPECT_EQ(r.exitCode, expectedExit) << r.out.toStdString() << r.err.toStdString();
        return r.out.trimmed();
    }

    QString seal(const QString& text) { return run(m_probe, {QStringLiteral("seal"), text}); }
    QString open(const QString& sealed) { return run(m_probe, {QStringLiteral("open"), sealed}); }

    QByteArray secret() const
    {
        QFile f(m_secret);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    mode_t mode() const
    {
        struct stat info = {};
        ::stat(QFile::encodeName(m_secret).constData(), &info);
        return info.st_mode & 0777;
    }

    QTemporaryDir m_tmp;
    QString m_probe;
    QString m_secret;
};

TEST_F(LocalKey, FirstUseCreatesAUserOnlySecretAndOpenSslOpensTheValue)
{
    const QString text = QStringLiteral("app-secret ü");
    const QString sealed = seal(text);
    ASSERT_FALSE(sealed.isEmpty());
    ASSERT_EQ(secret().size(), 32);
    EXPECT_EQ(mode(), mode_t(0600));

    // The key is the SHA-256 of the secret; the sealed form is unchanged: ciphertext, IV, Base64.
    const QByteArray key = QCryptographicHash::hash(secret(), QCryptographicHash::Sha256);
    const QByteArray bytes = QByteArray::fromBase64(sealed.toLatin1());
    EXPECT_EQ(openssl(bytes.left(bytes.size() - 16), key, bytes.right(16)), text.toUtf8());

    // Another run finds the same secret.
    EXPECT_EQ(open(sealed), text);
    EXPECT_EQ(seal(QString()), QString());
}

// A settings value sealed before this build, with the secret file it was sealed under: the
// stored form is read as it was written, byte for byte.
TEST_F(LocalKey, AValueSealedByEarlierBuildsStillOpens)
{
    QDir().mkpath(QFileInfo(m_secret).path());
    QFile file(m_secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9aaabacadaeafb0b1b2b3b4b5b6b7b8b9babbbcbdbebf"));
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(open(QStringLiteral("wjJjhpReARRGRGULxy3qsPJ/7WLyrCQDGN3A6R/G+l3w4dLDtKWWh3hpWks8LR4P")),
              QStringLiteral("proxy pässwort ✓ 42"));
}

TEST_F(LocalKey, AnotherUsersFolderCannotOpenIt)
{
    const QString sealed = seal(QStringLiteral("token"));
    const QString other =
        copyHelperProgram(QStringLiteral("local_key_probe"), m_tmp.filePath(QStringLiteral("other")));
    EXPECT_NE(run(other, {QStringLiteral("open"), sealed}), QStringLiteral("token"));
}

TEST_F(LocalKey, ConcurrentFirstUsesAgreeOnOneSecret)
{
    QList<QProcess*> processes;
    for (int i = 0; i < 4; ++i) {
        auto* p = new QProcess;
        p->setProcessEnvironment(envForCopiedProgram());
        p->start(m_probe, {QStringLiteral("seal"), QStringLiteral("value %1").arg(i)});
        processes.append(p);
    }
    QStringList sealed;
    for (QProcess* p : processes) {
        ASSERT_TRUE(p->waitForFinished(10000));
        sealed.append(QString::fromUtf8(p->readAllStandardOutput()).trimmed());
        delete p;
    }
    for (int i = 0; i < sealed.size(); ++i) {
        EXPECT_EQ(open(sealed[i]), QStringLiteral("value %1").arg(i));
    }
    EXPECT_TRUE(
        QDir(m_tmp.filePath(QStringLiteral("prog/Config"))).entryList(QDir::Files | QDir::Hidden).size() ==
        1);
}

TEST_F(LocalKey, LooseFileIsRestrictedDamagedFileIsKept)
{
    const QString sealed = seal(QStringLiteral("x"));
    ASSERT_TRUE(QFile::setPermissions(m_secret, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    EXPECT_EQ(open(sealed), QStringLiteral("x"));
    EXPECT_EQ(mode(), mode_t(0600));

    QFile damaged(m_secret);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("short");
    damaged.close();
    EXPECT_EQ(run(m_probe, {QStringLiteral("seal"), QStringLiteral("y")}, 3),
              QStringLiteral("error: wrong AES cipher parameters"));
    EXPECT_EQ(secret(), QByteArray("short"));
}
