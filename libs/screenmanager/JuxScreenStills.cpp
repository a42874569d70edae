#include "screenmanager/JuxScreenStills.h"

#include "screenmanager/JuxScreen.h"

#include <system_error>

JuxScreenStills::JuxScreenStills(QList<JuxScreen*> screens) : mScreens(std::move(screens))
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
        if (mScreens.at(i)) {
            mImages[i] = mScreens.at(i)->grabStill();
        }
    }
}

QVector<QImage> JuxScreenStills::take()
{
    if (mThread.joinable()) {
        mThread.join();
    }
    return std::move(mImages);
}
