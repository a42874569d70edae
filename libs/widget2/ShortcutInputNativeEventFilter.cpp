#include "widget2/ShortcutInputNativeEventFilter.h"

#include <QCoreApplication>

namespace JuxWidget2 {

ShortcutInputNativeEventFilter::ShortcutInputNativeEventFilter(std::function<void()> commitPrintScreen)
    : mCommit(std::move(commitPrintScreen))
{
}

ShortcutInputNativeEventFilter::~ShortcutInputNativeEventFilter()
{
    setActive(false);
}

void ShortcutInputNativeEventFilter::setActive(bool active)
{
    if (active == mActive || !QCoreApplication::instance()) {
        return;
    }
    mActive = active;
}

void ShortcutInputNativeEventFilter::printScreenOverride()
{
    mKeyDownSeen = true;
    mOverridePending = true;
    commit();
}

void ShortcutInputNativeEventFilter::printScreenPress()
{
    if (mOverridePending) {
        mOverridePending = false;
        return;
    }
    mKeyDownSeen = true;
    commit();
}

void ShortcutInputNativeEventFilter::printScreenRelease()
{
    const bool pressSeen = mKeyDownSeen;
    mKeyDownSeen = false;
    mOverridePending = false;
    if (!pressSeen) {
        commit();
    }
}

void ShortcutInputNativeEventFilter::commit()
{
    if (mCommit) {
        mCommit();
    }
}

bool ShortcutInputNativeEventFilter::nativeEventFilter(const QByteArray&, void*, long*)
{
    return false;
}

} // namespace JuxWidget2
