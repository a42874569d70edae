#include "modelrunner/ModelSessionCache.h"

#include <algorithm>

std::shared_ptr<Ort::Session> ModelSessionCache::findCachedSession(const QString& key)
{
    if (m_capacity <= 0 || key.isEmpty()) {
        return nullptr;
    }
    const auto it = std::find_if(m_sessions.begin(), m_sessions.end(),
                                 [&key](const CachedSession& entry) { return entry.key == key; });
    if (it == m_sessions.end()) {
        return nullptr;
    }
    m_sessions.splice(m_sessions.begin(), m_sessions, it);
    return m_sessions.front().session;
}

void ModelSessionCache::cacheSession(const QString& key, const std::shared_ptr<Ort::Session>& session)
{
    if (m_capacity <= 0 || key.isEmpty() || !session) {
        return;
    }
    m_sessions.remove_if([&key](const CachedSession& entry) { return entry.key == key; });
    m_sessions.push_front(CachedSession{key, session});
    trimSessionCache();
}

void ModelSessionCache::trimSessionCache()
{
    if (m_capacity <= 0) {
        m_sessions.clear();
        return;
    }
    while (int(m_sessions.size()) > m_capacity) {
        m_sessions.pop_back();
    }
}

void ModelSessionCache::setCapacity(int count)
{
    m_capacity = qMax(0, count);
    trimSessionCache();
}
