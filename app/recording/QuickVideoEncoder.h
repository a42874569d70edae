#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The H.264 writer a quick recording feeds; JuxAsyncEncoder in the program, a fake in tests.
class QuickVideoEncoder
{
public:
    struct Settings
    {
        QSize frameSize; // device pixels
        QString outputPath;
        int fps = 24;
        int quality = 100;
        bool hardwareAcceleration = false;
    };

    static constexpr quint64 Refused = ~quint64(0);

    virtual ~QuickVideoEncoder() = default;
    virtual bool isValid() const = 0;
    // No picture can be taken now.
    virtual bool isBusy() const = 0;
    // The index taken, or `Refused`.
    virtual quint64 addFrame(int index, const QImage& image) = 0;
    virtual bool isAllWorkersIdle() const = 0;
    virtual void requestClose() = 0;
    virtual bool isClosed() const = 0;
    virtual bool waitForClosed() = 0;
};
