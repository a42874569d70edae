#pragma once

#include "screenshot/JuxAbstractShot.h"

#include <memory>

class ZoneProbe;

// A shot of a given screen rectangle taken without the overlay, finished like any other.
class ScreenShotDirect : public JuxAbstractShot
{
public:
    explicit ScreenShotDirect(const QRect& screenRect);
    ~ScreenShotDirect() override;

    QPixmap getRawPixmap(bool recordHistory) override;
    QPainterPath shotPath() override;
    QRect shotRect() override { return mRect; }
    QString resolveVariable(QString name, bool* known) override;
    // The window's title and process, for a long shot or a recording started from it.
    QMap<QString, QString> shotProperties() override;
    void runAction(int action) override;
    // Expands the save-path pattern and writes the image; the saved path or empty.
    QString saveTo(const QString& pattern);

private:
    void recognizeAndCopy(const QPixmap& image);
    // The long shot or the recorder on the area; false when it was refused.
    bool handOffArea(int action);

    QRect mRect;
    QPixmap mImage;
    // Windows as they were at the capture, for the title and process of the save path.
    std::unique_ptr<ZoneProbe> mProbe;
};
