#include "widget2/CursorImageSource.h"

#include <QCursor>
#include <QDebug>

namespace JuxWidget2 {

namespace {

class UnavailableCursorSource : public CursorImageSource
{
public:
    Snapshot currentCursor() override
    {
        if (!mLogged) {
            mLogged = true;
            qInfo() << "[CursorImageSource::currentCursor] cursor image not available: no screen manager installed";
        }
        Snapshot snapshot;
        snapshot.position = QCursor::pos();
        return snapshot;
    }

private:
    bool mLogged = false;
};

CursorImageSource* gInstalled = nullptr;

} // namespace

CursorImageSource::~CursorImageSource() = default;

CursorImageSource& CursorImageSource::current()
{
    static UnavailableCursorSource fallback;
    return gInstalled ? *gInstalled : fallback;
}

void CursorImageSource::install(CursorImageSource* source)
{
    gInstalled = source;
}

} // namespace JuxWidget2
