#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <csignal>
#include <spawn.h>
#include <vector>

namespace velmo::kits {

// A program and its arguments as posix_spawn takes them; they live as long as this object.
class SpawnArguments
{
public:
    SpawnArguments(const QString& program, const QStringList& arguments)
    {
        m_store.push_back(QFile::encodeName(program));
        for (const QString& argument : arguments) {
            m_store.push_back(argument.toLocal8Bit());
        }
        for (QByteArray& argument : m_store) {
            m_argv.push_back(argument.data());
        }
        m_argv.push_back(nullptr);
    }
    char* const* argv() const { return m_argv.data(); }

private:
    std::vector<QByteArray> m_store;
    std::vector<char*> m_argv;
};

// Spawn attributes for a child that starts with no signal blocked and with SIGPIPE (and
// `alsoDefault`, 0 for none) back at its default action; `flags` are added.
inline void initChildSignals(posix_spawnattr_t* attr, int alsoDefault, short flags)
{
    posix_spawnattr_init(attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(attr, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    if (alsoDefault != 0) {
        sigaddset(&defaults, alsoDefault);
    }
    posix_spawnattr_setsigdefault(attr, &defaults);
    posix_spawnattr_setflags(attr, short(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | flags));
}

} // namespace velmo::kits
