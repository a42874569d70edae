#include "screenmanager/JuxScreen.h"

JuxScreen::JuxScreen() = default;
JuxScreen::JuxScreen(const JuxScreen& other) = default;
JuxScreen& JuxScreen::operator=(const JuxScreen& other) = default;
JuxScreen::~JuxScreen() = default;

QImage JuxScreen::grabStill()
{
    return QImage();
}

QString JuxScreen::rectText(const QRect& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString JuxScreen::toString() const
{
    return QStringLiteral("%1(%2): %3\n    Geo: %4\n    AvailGeo: %5")
        .arg(mName, mAdapter, mPrimary ? QStringLiteral("Primary") : QString(), rectText(mGeometry),
             rectText(mAvailableGeometry));
}

QDebug operator<<(QDebug debug, const JuxScreen& screen)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << screen.name() << "(" << screen.adapter()
                              << "): " << (screen.isPrimary() ? "Primary" : "") << "\n    Geometry: ";
    debug.quote() << screen.geometry();
    debug.noquote() << "\n    AvailableGeometry: ";
    debug.quote() << screen.availableGeometry();
    return debug;
}
