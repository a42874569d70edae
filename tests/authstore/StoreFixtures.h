#pragma once

#include "auth/storage/JuxSystemSecureKeyStore.h"
#include "auth/storage/LoginDataKeys.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>

namespace authstore_test {

// What a fake key store holds and how it answers; shared with the test after the store was
// handed over to its owner.
struct KeyRing
{
    QMap<QString, QByteArray> keys;
    JuxAuth::SecureKeyStoreStatus readFailure = JuxAuth::SecureKeyStoreStatus::Ok;
    JuxAuth::SecureKeyStoreStatus writeFailure = JuxAuth::SecureKeyStoreStatus::Ok;
    // Answers only calls that may ask to unlock (as a locked key ring does for a sign-in).
    bool lockedUnlessMayAsk = false;
    int reads = 0;
    int writes = 0;
};

class FakeKeyStore : public JuxAuth::JuxSystemSecureKeyStore
{
public:
    FakeKeyStore(std::shared_ptr<KeyRing> ring, UnlockPolicy policy = UnlockPolicy::Never);
    JuxAuth::SecureKeyStoreResult read(const QString& name) override;
    JuxAuth::SecureKeyStoreStatus write(const QString& name, const QByteArray& data) override;
    JuxAuth::SecureKeyStoreStatus remove(const QString& name) override;

private:
    bool refused() const;
    std::shared_ptr<KeyRing> m_ring;
    UnlockPolicy m_policy;
};

JuxAuth::KeyStorePtr fakeStore(const std::shared_ptr<KeyRing>& ring);
// Login data keys over a fake key ring and a fixed local key.
std::unique_ptr<JuxAuth::LoginDataKeys> fakeLoginDataKeys(const std::shared_ptr<KeyRing>& ring,
                                                          const QByteArray& localKey);
QByteArray testKey(char fill);

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray sha256Of(const QString& path);
// Permission bits (e.g. 0600) of a file or folder.
int modeOf(const QString& path);

// The two oldest formats, as the program once wrote them on this machine.
QByteArray legacyEncrypt(const QString& value, const QByteArray& machineKey);
QByteArray legacyEncryptBytes(const QByteArray& plain, const QByteArray& machineKey);
QByteArray legacyBinFile(const QMap<QString, QString>& session);
void writeLegacyIni(const QString& path, const QMap<QString, QString>& session);

// Lets writes of this process fail beyond `bytes` per file (as on a full disk) while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    long m_previousSoft;
    long m_previousHard;
};

} // namespace authstore_test
