#include "WindowCheckRun.h"

#include "support/ChildProcess.h"
#include "support/FakeAppearancePortal.h"
#include "support/PrivateBus.h"
#include "support/ReturningUser.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"
#include "support/XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <iostream>

namespace windowcheck {

namespace {

// How far a window's mean grey must move when the scheme turns: a light window is near white,
// a dark one near black, whatever it shows.
constexpr double kThemeStep = 40;

QString xdotool(const QStringList& args)
{
    return velmo::test::runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(),
                                 15000)
        .out.trimmed();
}

QString fileName(QString name)
{
    return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
}

} // namespace

#define WINDOW_CHECK_POINT(lang, locale, w, h, dpi)                                                          \
    GridPoint                                                                                                \
    {                                                                                                        \
#lang "_" #w "x" #h, locale, QSize(w, h), dpi                                                        \
    }

std::vector<GridPoint> testedPoints()
{
    return {WINDOW_CHECK_POINT(de, "de_DE.UTF-8", 1024, 600, 96),
            WINDOW_CHECK_POINT(zh, "zh_CN.UTF-8", 3840, 2160, 192)};
}

// Xft.dpi 192 on the 4K screen: ratio 2, as a high-density screen has it.
std::vector<GridPoint> otherPoints()
{
    return {WINDOW_CHECK_POINT(en, "en_US.UTF-8", 1024, 600, 96),
            WINDOW_CHECK_POINT(zh, "zh_CN.UTF-8", 1024, 600, 96),
            WINDOW_CHECK_POINT(en, "en_US.UTF-8", 1280, 800, 96),
            WINDOW_CHECK_POINT(de, "de_DE.UTF-8", 1280, 800, 96),
            WINDOW_CHECK_POINT(zh, "zh_CN.UTF-8", 1280, 800, 96),
            WINDOW_CHECK_POINT(en, "en_US.UTF-8", 1920, 1080, 96),
            WINDOW_CHECK_POINT(de, "de_DE.UTF-8", 1920, 1080, 96),
            WINDOW_CHECK_POINT(zh, "zh_CN.UTF-8", 1920, 1080, 96),
            WINDOW_CHECK_POINT(en, "en_US.UTF-8", 3840, 2160, 192),
            WINDOW_CHECK_POINT(de, "de_DE.UTF-8", 3840, 2160, 192)};
}

CheckDesktop::CheckDesktop(const GridPoint& point) : mPoint(point)
{
    const QSize s = point.screen;
    mServer = std::make_unique<velmo::test::XvfbServer>(
        QStringList{QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(s.width()).arg(s.height())});
    if (!mServer->isRunning()) {
        mError = mServer->error();
        return;
    }
    qputenv("DISPLAY", mServer->display());
    QTemporaryFile resources;
    if (!resources.open()) {
        mError = QStringLiteral("no file for the X resources");
        return;
    }
    resources.write(QStringLiteral("Xft.dpi: %1\n").arg(point.dpi).toUtf8());
    resources.close();
    if (!mServer->runClient(QStringLiteral("xrdb"), {QStringLiteral("-merge"), resources.fileName()})) {
        mError = QStringLiteral("xrdb did not take the density");
        return;
    }
    mWindowManager = std::make_unique<velmo::test::WindowManagerSession>();
    if (!mWindowManager->isRunning() || !velmo::test::WindowManagerSession::takesNewWindows()) {
        mError = mWindowManager->error();
        return;
    }
    mBus = std::make_unique<velmo::test::PrivateBus>();
    if (!mBus->isRunning()) {
        mError = mBus->error();
        return;
    }
    mPortal = std::make_unique<velmo::test::FakeAppearancePortal>(mBus->address(), 2);
    if (!mPortal->isReady()) {
        mError = QStringLiteral("the stand-in portal did not start");
    }
}

CheckDesktop::~CheckDesktop() = default;

bool CheckDesktop::prepare(appx11::VelmoCopy& velmo, bool returningUser)
{
    if (!mError.isEmpty() || !velmo.ok()) {
        return false;
    }
    velmo.setEnv(QStringLiteral("DISPLAY"), QString::fromLatin1(mServer->display()));
    velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), mBus->address());
    velmo.setLanguage(QLatin1String(mPoint.locale));
    if (returningUser) {
        velmo::test::seedReturningUser(velmo.programDir());
    }
    // Follow the desktop's scheme, as a user who set it so.
    return velmo.storeSetting(QStringLiteral("Appearance.ThemeMode"), 2);
}

bool CheckDesktop::setScheme(uint scheme)
{
    return mPortal && mPortal->set(scheme);
}

QString picturesFolder()
{
    const QString build = qEnvironmentVariable("VELMO_TEST_BINARY_DIR");
    return (build.isEmpty() ? QDir::currentPath() : build) + QStringLiteral("/test-pictures/window-check");
}

WindowCheckRun::WindowCheckRun(appx11::VelmoCopy& velmo, const GridPoint& point,
                               std::function<bool(uint)> setDesktopScheme)
    : mVelmo(velmo), mPoint(point), mSetScheme(std::move(setDesktopScheme))
{
    mClock.start();
}

void WindowCheckRun::script(const QString& code)
{
    mVelmo.second({QStringLiteral("-r"), code});
}

void WindowCheckRun::key(const QString& keys)
{
    xdotool({QStringLiteral("key"), keys});
}

void WindowCheckRun::pointerTo(const QPoint& at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

bool WindowCheckRun::settle()
{
    // Settled once two answers in a row place every window and widget alike (a counting clock's
    // text may change on; its place does not).
    QString before;
    return QTest::qWaitFor(
        [&] {
            const std::optional<QList<velmo::test::ShownWidget>> all = widgets().read();
            if (!all) {
                return false;
            }
            QString places;
            for (const velmo::test::ShownWindow& w : widgets().windows()) {
                places += QStringLiteral("%1,%2,%3,%4;")
                              .arg(w.rect.x())
                              .arg(w.rect.y())
                              .arg(w.rect.width())
                              .arg(w.rect.height());
            }
            for (const velmo::test::ShownWidget& w : *all) {
                places += QStringLiteral("%1,%2,%3,%4 ")
                              .arg(w.rect.x())
                              .arg(w.rect.y())
                              .arg(w.rect.width())
                              .arg(w.rect.height());
            }
            const bool same = places == before;
            before = places;
            mSettled = *all;
            return same;
        },
        velmo::test::ProgramWidgets::kDeadlineMs);
}

std::optional<velmo::test::ShownWindow>
WindowCheckRun::waitWindow(const std::function<bool(const velmo::test::ShownWindow&)>& match, int timeoutMs)
{
    std::optional<velmo::test::ShownWindow> found;
    QRect before;
    const bool still = QTest::qWaitFor(
        [&] {
            found.reset();
            if (!widgets().read()) {
                return false;
            }
            for (const velmo::test::ShownWindow& w : widgets().windows()) {
                if (w.exposed && match(w)) {
                    found = w;
                    break;
                }
            }
            const bool still = found && found->frame == before;
            before = found ? found->frame : QRect();
            return still;
        },
        timeoutMs);
    return still ? found : std::nullopt;
}

bool WindowCheckRun::waitGone(const std::function<bool(const velmo::test::ShownWindow&)>& match)
{
    return QTest::qWaitFor(
        [&] {
            if (!widgets().read()) {
                return false;
            }
            for (const velmo::test::ShownWindow& w : widgets().windows()) {
                if (w.exposed && match(w)) {
                    return false;
                }
            }
            return true;
        },
        velmo::test::ProgramWidgets::kDeadlineMs);
}

void WindowCheckRun::closeWindows(const QString& className)
{
    const auto isIt = [&](const velmo::test::ShownWindow& w) { return w.className == className; };
    for (int attempt = 0; attempt < 3; ++attempt) {
        widgets().read();
        bool any = false;
        for (const velmo::test::ShownWindow& w : widgets().windows()) {
            if (!w.exposed || !isIt(w)) {
                continue;
            }
            any = true;
            // The window itself, not those of its title: a window without one matched every
            // untitled window of the screen, and each activation waited out its bound.
            const QString id = QString::number(w.id);
            // Escape first, as a user closes a window; then as the window manager closes it.
            if (attempt == 0) {
                xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id, QStringLiteral("key"),
                         QStringLiteral("Escape")});
            } else {
                xdotool({QStringLiteral("windowclose"), id});
            }
        }
        if (!any || QTest::qWaitFor(
                        [&] {
                            widgets().read();
                            for (const velmo::test::ShownWindow& w : widgets().windows()) {
                                if (w.exposed && isIt(w)) {
                                    return false;
                                }
                            }
                            return true;
                        },
                        5000)) {
            return;
        }
    }
}

QList<QPair<QString, double>> WindowCheckRun::greys()
{
    QList<QPair<QString, double>> greys;
    const QString name = QStringLiteral("looks-%1").arg(++mAsked);
    const QString path =
        QDir(mVelmo.env().value(QStringLiteral("VELMO_TEST_QUERY_DIR"))).filePath(name + ".json");
    script(QStringLiteral("velmoTest.looks('%1')").arg(name));
    if (!QTest::qWaitFor([&] { return QFile::exists(path); }, velmo::test::ProgramWidgets::kDeadlineMs)) {
        return greys;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return greys;
    }
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).object().value("windows").toArray()) {
        const QJsonObject o = v.toObject();
        greys.append({o.value("class").toString() + QLatin1Char(' ') + o.value("title").toString(),
                      o.value("grey").toDouble()});
    }
    file.remove();
    return greys;
}

void WindowCheckRun::judge(const QString& name, const QString& theme)
{
    if (!settle()) {
        mFaults << QStringLiteral("%1 %2 %3: the program did not settle").arg(mPoint.name, name, theme);
        return;
    }
    const QList<velmo::test::ShownWidget> all = mSettled;
    const QList<velmo::test::ShownWindow> windows = widgets().windows();
    for (int i = 0; i < windows.size(); ++i) {
        const velmo::test::ShownWindow& w = windows.at(i);
        if (!w.exposed) {
            continue;
        }
        mClasses.insert(w.className);
        QList<velmo::test::FitFault> faults = velmo::test::windowFitFaults(all, windows, i);
        if (mUnscrolled.contains(w.className)) {
            for (const velmo::test::ShownWidget& c : all) {
                if (c.windowIndex == i && c.has("clipped") && !c.name.isEmpty() &&
                    (c.role == QLatin1String("StaticText") || c.role == QLatin1String("Button") ||
                     c.role == QLatin1String("PushButton"))) {
                    faults.append({QStringLiteral("%1 '%2' cut by a viewport").arg(c.role, c.name), c.rect});
                }
            }
        }
        // VELMO_CHECK_WINDOWS_PICTURES=all: a picture of every window looked at, to look at.
        const bool everyPicture =
            qEnvironmentVariable("VELMO_CHECK_WINDOWS_PICTURES") == QLatin1String("all");
        if (faults.isEmpty() && !everyPicture) {
            continue;
        }
        if (!faults.isEmpty()) {
            const QString where =
                QStringLiteral("%1 %2 %3 [%4 '%5']").arg(mPoint.name, name, theme, w.className, w.title);
            mFaults << where + QStringLiteral(":\n  ") +
                           velmo::test::describeFaults(faults).replace("\n", "\n  ");
            std::cout << "[ fault    ] " << qPrintable(mFaults.last()) << std::endl;
        }
        const QRect frame = (w.frame.width() > 1 ? w.frame : w.rect)
                                .adjusted(-8, -8, 8, 8)
                                .intersected(QRect(QPoint(0, 0), mPoint.screen));
        velmo::test::writeFramedPicture(
            velmo::test::rootArea(frame), frame.topLeft(), faults,
            QStringLiteral("%1/%2-%3-%4-%5.png")
                .arg(picturesFolder(), mPoint.name, fileName(name), theme, fileName(w.className)));
    }
}

void WindowCheckRun::look(const QString& name, const QString& kind, const QStringList& unthemed)
{
    mLooks[kind] += 1;
    std::cout << "[ look     ] " << qPrintable(mPoint.name) << " " << qPrintable(name) << " (at "
              << mClock.elapsed() / 1000 << " s)" << std::endl;
    QElapsedTimer phase;
    phase.start();
    judge(name, mDark ? QStringLiteral("dark") : QStringLiteral("light"));
    const qint64 judged = phase.restart();
    const QList<QPair<QString, double>> before = greys();
    const qint64 greyed = phase.restart();
    mDark = !mDark;
    if (!mSetScheme(mDark ? 1 : 2)) {
        mFaults << QStringLiteral("%1 %2: the desktop's scheme could not be changed").arg(mPoint.name, name);
        return;
    }
    // Every themed window that was open turns with the scheme. The loupe and the key panel over
    // a screenshot keep their own dark colours in either theme, as the picture below them does.
    // The tray icon's window shows the notification area's background, not the program's.
    QStringList fixed = unthemed;
    fixed << QStringLiteral("PointInfoWidget") << QStringLiteral("ShortcutTipsWidget")
          << QStringLiteral("QSystemTrayIconSys");
    QStringList stayed;
    const bool followed = QTest::qWaitFor(
        [&] {
            stayed.clear();
            const QList<QPair<QString, double>> after = greys();
            for (const auto& [window, grey] : before) {
                if (grey < 0 || std::any_of(fixed.begin(), fixed.end(), [&](const QString& c) {
                        return window.startsWith(c + QLatin1Char(' '));
                    })) {
                    continue;
                }
                const auto now = std::find_if(after.begin(), after.end(),
                                              [&](const auto& a) { return a.first == window; });
                if (now == after.end()) {
                    continue;
                }
                const double moved = mDark ? grey - now->second : now->second - grey;
                if (moved < kThemeStep) {
                    stayed << QStringLiteral("%1 (grey %2 -> %3)")
                                  .arg(window)
                                  .arg(grey, 0, 'f', 0)
                                  .arg(now->second, 0, 'f', 0);
                }
            }
            return stayed.isEmpty();
        },
        10000);
    if (!followed) {
        mFaults << QStringLiteral("%1 %2: kept its theme when the desktop turned %3: %4")
                       .arg(mPoint.name, name, mDark ? QStringLiteral("dark") : QStringLiteral("light"),
                            stayed.join(QStringLiteral("; ")));
    }
    const qint64 turned = phase.restart();
    judge(name, mDark ? QStringLiteral("dark") : QStringLiteral("light"));
    std::cout << "[ look     ] " << qPrintable(name) << ": judged in " << judged << " ms, greys read in "
              << greyed << " ms, turned in " << turned << " ms, judged again in " << phase.elapsed() << " ms"
              << std::endl;
}

} // namespace windowcheck
