#pragma once

#include <QString>

#include <list>
#include <memory>

namespace Ort {
struct Session;
}

// One cached session under the key it was built for.
struct CachedSession
{
    QString key;
    std::shared_ptr<Ort::Session> session;
};

// The ready sessions, most recently used first, at most `capacity` of them; capacity 0 keeps
// none. An empty key is never looked up nor cached. Not locked: the runner's mutex guards it.
class ModelSessionCache
{
public:
    // Null unless caching is on and the key is cached; a hit moves to the front.
    std::shared_ptr<Ort::Session> findCachedSession(const QString& key);
    // Puts the session in front (replacing an entry of the same key), then trims.
    void cacheSession(const QString& key, const std::shared_ptr<Ort::Session>& session);
    void trimSessionCache();
    // A negative count counts as 0.
    void setCapacity(int count);

    int capacity() const { return m_capacity; }
    int size() const { return int(m_sessions.size()); }

private:
    int m_capacity = 0;
    std::list<CachedSession> m_sessions;
};
