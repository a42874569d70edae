#include "XvfbSession.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// A display number with neither a socket nor a lock file, and not used before by this process
// (a server just ended may still be leaving its number).
int xvfbFreeDisplay()
{
    static int next = 140;
    for (int n = next; n < 400; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            next = n + 1;
            return n;
        }
    }
    return -1;
}

void xvfbEnd(QProcess* process)
{
    if (process && process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(2000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
}

// A screen of one colour: nothing has drawn yet.
bool xvfbIsUniform(const QImage& image)
{
    if (image.isNull()) {
        return true;
    }
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != first) {
                return false;
            }
        }
    }
    return true;
}

// Two looks at a settled screen: equal but for a few pixels (a blinking text cursor).
bool xvfbNearlyEqual(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format()) {
        return false;
    }
    const qint64 allowed = qint64(a.width()) * a.height() / 2000;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += la[x] != lb[x];
        }
        if (differing > allowed) {
            return false;
        }
    }
    return true;
}

} // namespace

XvfbSession::XvfbSession(int width, int height)
{
    const int number = xvfbFreeDisplay();
    if (number < 0) {
        qWarning("[XvfbSession::XvfbSession] No free display number");
        return;
    }
    mDisplay = QStringLiteral(":%1").arg(number);
    mServer.reset(new QProcess);
    mServer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mServer->start(QStringLiteral("Xvfb"), {mDisplay, QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("%1x%2x24").arg(width).arg(height),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!mServer->waitForStarted(5000)) {
        qWarning("[XvfbSession::XvfbSession] Xvfb did not start");
        mServer.reset();
        return;
    }
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(socket) && waited.elapsed() < 10000 && mServer->state() == QProcess::Running) {
        QThread::msleep(50);
    }
    if (!QFileInfo::exists(socket)) {
        qWarning("[XvfbSession::XvfbSession] Xvfb did not open its display");
        xvfbEnd(mServer.get());
        mServer.reset();
        return;
    }
    mWindowManager.reset(spawn(QStringLiteral("openbox"), {}, {}));
    QThread::msleep(500);
}

XvfbSession::~XvfbSession()
{
    stopPrograms();
    xvfbEnd(mWindowManager.get());
    xvfbEnd(mServer.get());
}

bool XvfbSession::isRunning() const
{
    return mServer && mServer->state() == QProcess::Running;
}

QProcess* XvfbSession::spawn(const QString& program, const QStringList& arguments, const QStringList& env)
{
    auto* process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), mDisplay);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString& pair : env) {
        const int eq = pair.indexOf(QLatin1Char('='));
        environment.insert(pair.left(eq), pair.mid(eq + 1));
    }
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    if (!process->waitForStarted(5000)) {
        qWarning() << "[XvfbSession::spawn] Cannot start" << program;
    }
    return process;
}

void XvfbSession::startProgram(const QString& program, const QStringList& arguments, const QStringList& env)
{
    if (isRunning()) {
        mPrograms.emplace_back(spawn(program, arguments, env));
    }
}

void XvfbSession::stopPrograms()
{
    for (auto& process : mPrograms) {
        xvfbEnd(process.get());
    }
    mPrograms.clear();
}

QImage XvfbSession::grabScreen(int settleMs) const
{
    if (!isRunning()) {
        return {};
    }
    QThread::msleep(static_cast<unsigned long>(settleMs));
    // Programs start slowly on a busy machine: wait until the screen shows something and two looks
    // in a row agree (but for a blinking cursor).
    QImage last = grabRoot();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        QThread::msleep(700);
        QImage now = grabRoot();
        if (!xvfbIsUniform(now) && xvfbNearlyEqual(now, last)) {
            return now;
        }
        last = std::move(now);
    }
    // A screen with animations (busy spinners) never holds still: its last look is taken.
    if (!xvfbIsUniform(last)) {
        return last;
    }
    qWarning("[XvfbSession::grabScreen] Nothing showed on the screen");
    return {};
}

QImage XvfbSession::grabRoot() const
{
    xcb_connection_t* connection = xcb_connect(mDisplay.toLatin1().constData(), nullptr);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection) {
            xcb_disconnect(connection);
        }
        return {};
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    QImage image;
    if (screen && screen->root_depth == 24) {
        const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                          screen->width_in_pixels, screen->height_in_pixels, ~0u);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
        if (reply) {
            const int w = screen->width_in_pixels;
            const int h = screen->height_in_pixels;
            const int length = xcb_get_image_data_length(reply);
            if (length >= w * h * 4) {
                // Depth 24 in 32-bit pixels is B, G, R, X in memory: QImage's RGB32.
                image = QImage(w, h, QImage::Format_RGB32);
                const uint8_t* data = xcb_get_image_data(reply);
                for (int y = 0; y < h; ++y) {
                    auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
                    std::memcpy(line, data + size_t(y) * size_t(w) * 4, size_t(w) * 4);
                    for (int x = 0; x < w; ++x) {
                        line[x] |= 0xFF000000u;
                    }
                }
            }
            std::free(reply);
        }
    }
    xcb_disconnect(connection);
    return image;
}
