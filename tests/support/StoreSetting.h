#pragma once

// A setting of the process-wide store as a test sets it. Every suite of a test process shares the
// store, and its first binding of a key wins: a suite that writes its own bound variable may write
// to nothing the code reads, and what it leaves there stays for the suites after it. So values go
// through the store, and the key is bound here only when nothing bound it yet.
#include "configuration/ConfStorage.h"

#include <map>
#include <memory>

namespace velmo::test {

template <class T> void setStoreSetting(const QString& key, const T& value)
{
    ConfStorage* store = ConfStorage::instance();
    if (!store->contains(key)) {
        static std::map<QString, std::unique_ptr<T>> variables;
        std::unique_ptr<T>& variable = variables[key];
        variable = std::make_unique<T>(value);
        store->registerConf(key, variable.get());
    }
    store->set(key, value);
}

template <class T> T storeSetting(const QString& key)
{
    return ConfStorage::instance()->get<T>(key);
}

} // namespace velmo::test
