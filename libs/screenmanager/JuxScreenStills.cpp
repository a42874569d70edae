#include "screenmanager/JuxScreenStills.h"

#include "screenmanager/JuxScreen.h"

#include "platform/capture/ServerStill.h"

#include <system_error>

JuxScreenStills::JuxScreenStills(QList<JuxScreen*> screens) : mScreens(std::move(screens))
{
    start();
}

JuxScreenStills::JuxScreenStills(QList<JuxScreen*> screens, std::shared_ptr<velmo::platform::ServerStill> still)
    : mScreens(std::move(screens)), mStill(std::move(still))
{
    start();
}

void JuxScreenStills::start()
{
    mImages.resize(mScreens.size());
    try {
        mThread = std::thread([this] { read(); });
    } catch (const std::system_error&) {
        read();
    }
}

JuxScreenStills::~JuxScreenStills()
{
    if (mThread.joinable()) {
        mThread.join();
    }
}

void JuxScreenStills::read()
{
    for (int i = 0; i < mScreens.size(); ++i) {
        if (!mScreens.at(i)) {
            continue;
        }
        mImages[i] = mStill ? readFrom(*mStill, mScreens.at(i)->geometry()) : mScreens.at(i)->grabStill();
    }
}

QImage JuxScreenStills::readFrom(velmo::platform::ServerStill& still, const QRect& rect)
{
    qsizetype stride = 0;
    std::shared_ptr<uchar> pixels = still.read(rect, velmo::platform::CapturePixelFormat::B8G8R8A8, &stride);
    if (!pixels) {
        return QImage();
    }
    // The image holds the memory until its last copy goes; the still's pixels are opaque.
    auto* holder = new std::shared_ptr<uchar>(std::move(pixels));
    QImage image(
        holder->get(), rect.width(), rect.height(), stride, QImage::Format_RGB32,
        [](void* info) { delete static_cast<std::shared_ptr<uchar>*>(info); }, holder);
    if (image.isNull()) {
        delete holder;
    }
    return image;
}

QVector<QImage> JuxScreenStills::take()
{
    if (mThread.joinable()) {
        mThread.join();
    }
    return std::move(mImages);
}
