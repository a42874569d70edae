#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>

#include <memory>
#include <optional>

class PinWindowRoiMapPrivate;
class QWidget;

// A region of another program's top-level window shown live in a pin: the window system keeps
// a picture of the region current (see WindowMirrorSystem) while the source window is parked
// out of sight and out of the task bar; both are put back when the mirror stops. Also grabs the
// region as a still and reports, once, when the source window has gone.
class PinWindowRoiMap : public QObject
{
    Q_OBJECT
public:
    // `region` in screen coordinates; `adjusted` (may be null) receives the region actually
    // mirrored, in screen coordinates. The source is the window showing at `picked` when that
    // lies in the region (where the user picked the window), else the one over its centre.
    PinWindowRoiMap(const QRect& region, QRect* adjusted, QWidget* destWidget, QObject* parent = nullptr,
                    const std::optional<QPoint>& picked = std::nullopt);
    ~PinWindowRoiMap() override;

    bool isValid() const;
    bool isRunning() const;
    quint64 sourceWindowHandle() const;
    // Relative to the top-left corner of the source window's outer frame.
    QRect sourceRect() const;

    void setDestWidget(QWidget* widget);
    bool start();
    void stop();
    // Drops the live picture but leaves the source parked; start() takes it up again.
    void pauseThumbnail();
    // The region as the source draws it: at its own size with rawSize, else at the destination
    // widget's size. Null on failure.
    QPixmap captureRoiImage(bool rawSize);
    // The newest live picture; null while none has come.
    QImage currentFrame() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigSourceWindowClosed();
    // A new live picture is there (currentFrame).
    void sigFrameChanged();

private:
    friend class PinWindowRoiMapPrivate;
    std::unique_ptr<PinWindowRoiMapPrivate> d;
};
