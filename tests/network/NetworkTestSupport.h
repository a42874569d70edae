#pragma once

#include "network/JuxNetwork.h"
#include "network/JuxNetworkInterfaceFetchJWT.h"
#include "network/JuxXxh64.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>

// The digest `xxhsum -H1` gives for these bytes (plain XXH64, seed 0); 0 when the tool failed.
inline quint64 xxhsumOf(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return 0;
    }
    file.close();
    QProcess tool;
    tool.start(QStringLiteral("xxhsum"), {QStringLiteral("-H1"), path});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) {
        return 0;
    }
    return tool.readAllStandardOutput().split(' ').value(0).toULongLong(nullptr, 16);
}

// The key words that make the request signature plain XXH64 with seed 0, as settings text.
inline QString plainXxh64KeyText()
{
    QString text;
    for (quint64 word : JuxXxh64::seedLanes(0)) {
        text += QStringLiteral("%1").arg(word, 16, 16, QLatin1Char('0'));
    }
    return text;
}

// A token provider driven by the test.
class ScriptedJwtProvider : public JuxNetworkInterfaceFetchJWT
{
    Q_OBJECT
public:
    enum class Mode
    {
        AnswerAtOnce,
        AnswerLater,
        AnswerTwice,
        Fail,
        Silent
    };

    ScriptedJwtProvider(Mode mode, QString token, QObject* parent)
        : JuxNetworkInterfaceFetchJWT(parent), m_mode(mode), m_token(std::move(token))
    {
    }

    void fetchJwt() override
    {
        switch (m_mode) {
        case Mode::AnswerAtOnce:
            emit sigJwtFetched(m_token);
            break;
        case Mode::AnswerLater:
            QTimer::singleShot(10, this, [this] { emit sigJwtFetched(m_token); });
            break;
        case Mode::AnswerTwice:
            emit sigJwtFetched(m_token);
            emit sigJwtFetched(m_token + QStringLiteral("-again"));
            break;
        case Mode::Fail:
            emit sigJwtFetchFailed(QStringLiteral("signed out"));
            break;
        case Mode::Silent:
            break;
        }
    }

private:
    Mode m_mode;
    QString m_token;
};

// Installs a provider factory for one test and counts the providers it made.
struct JwtFactoryScope
{
    int made = 0;

    JwtFactoryScope(ScriptedJwtProvider::Mode mode, const QString& token)
    {
        JuxNetwork::instance()->registerFetchJWTInterface([this, mode, token](QObject* parent) {
            ++made;
            return new ScriptedJwtProvider(mode, token, parent);
        });
    }
    ~JwtFactoryScope() { JuxNetwork::instance()->registerFetchJWTInterface({}); }
};

// Endpoint names are registered for the life of the process: every test makes its own.
inline QString uniqueName(const char* base)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("%1-%2").arg(QLatin1String(base)).arg(++counter);
}
