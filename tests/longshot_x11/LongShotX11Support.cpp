#include "LongShotX11Support.h"

#include "VelmoX11Session.h"
#include "XTestInput.h"

#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTest>

#include <X11/keysym.h>

namespace longshotx11 {

namespace {

QStringList pngsUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << it.next();
    }
    return found;
}

} // namespace

bool writeSetting(const QString& configDir, const QString& key, int value)
{
    shotx11::writeSettings(configDir, QJsonObject{{key, value}});
    return QFileInfo(configDir + QStringLiteral("/VelmoConfig.json")).size() > 0;
}

void chord(XTestInput& input, std::initializer_list<quint32> keysyms)
{
    for (quint32 sym : keysyms) {
        input.key(sym, true);
    }
    for (auto it = std::rbegin(keysyms); it != std::rend(keysyms); ++it) {
        input.key(*it, false);
    }
    input.sync();
}

QString quickSaveByShortcut(XTestInput& input, const QString& home)
{
    QStringList saved;
    for (int attempt = 0; attempt < 5 && saved.isEmpty(); ++attempt) {
        chord(input, {XK_Control_L, XK_Shift_L, XK_s});
        if (QTest::qWaitFor([&] { return !(saved = pngsUnder(home)).isEmpty(); }, 4000)) {
            break;
        }
    }
    return saved.isEmpty() ? QString() : saved.first();
}

bool waitForFirstFrame(const std::function<QString()>& log, int from, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] { return log().mid(from).contains(QLatin1String("[LongShotWidget::captureTick] First frame")); },
        timeoutMs);
}

bool waitForStitchedSize(velmo::test::ProgramWidgets& shown, const QSize& size, int timeoutMs)
{
    const QString text = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    return shown
        .waitFor([&](const velmo::test::ShownWidget& w) { return w.objectName == QLatin1String("LongShotSizeLabel") && w.name == text; },
                 timeoutMs)
        .has_value();
}

QImage besidePage(XTestInput& input, const QRect& page)
{
    QImage screen = shotx11::rootImage(input.conn(), input.root());
    QPainter(&screen).fillRect(page, Qt::black);
    return screen;
}

bool notchAtProgramPace(XTestInput& input, const QRect& page, int button, const std::function<bool()>& moved,
                        int timeoutMs)
{
    const QImage before = besidePage(input, page);
    input.button(button, true);
    input.button(button, false);
    input.sync();
    return QTest::qWaitFor([&] { return moved(); }, timeoutMs) &&
           QTest::qWaitFor([&] { return besidePage(input, page) != before; }, timeoutMs);
}

bool openLongShot(shotx11::VelmoUnderTest& velmo, const QRect& area, int timeoutMs)
{
    const int logBefore = velmo.log().size();
    velmo.script(QStringLiteral("velmo.openLongScreenShot(%1, %2, %3, %4)")
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height()));
    return waitForFirstFrame([&velmo] { return velmo.log(); }, logBefore, timeoutMs);
}

ScrollingWindow::ScrollingWindow(const QString& program, const QStringList& args)
{
    mProcess.start(velmo::test::TestEnvironment::binDir() + QLatin1Char('/') + program, args);
    mProcess.waitForStarted(5000);
    if (!QTest::qWaitFor([this] { return mProcess.canReadLine(); }, 15000)) {
        return;
    }
    for (const QString& part : QString::fromLatin1(mProcess.readLine().trimmed()).split(QLatin1Char(' '))) {
        mAbout << part.toLongLong();
    }
}

ScrollingWindow::~ScrollingWindow()
{
    mProcess.kill();
    mProcess.waitForFinished(3000);
}

bool ScrollingWindow::atEnd()
{
    mOutput += mProcess.readAllStandardOutput();
    return mOutput.contains("end");
}

int ScrollingWindow::position()
{
    atEnd();
    const int at = mOutput.lastIndexOf("at ");
    return at < 0 ? 0 : mOutput.mid(at + 3, mOutput.indexOf('\n', at) - at - 3).trimmed().toInt();
}

int ScrollingWindow::moves()
{
    atEnd();
    return mOutput.count("at ");
}

} // namespace longshotx11
