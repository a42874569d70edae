#pragma once

#include "screenshot/JuxAbstractShot.h"

// A shot of a given screen rectangle taken without the overlay, finished like any other.
class ScreenShotDirect : public JuxAbstractShot
{
public:
    explicit ScreenShotDirect(const QRect& screenRect);

    QPixmap getRawPixmap(bool recordHistory) override;
    QPainterPath shotPath() override;
    QRect shotRect() override { return mRect; }
    QString resolveVariable(QString name, bool* known) override;
    void runAction(int action) override;
    // Expands the save-path pattern and writes the image; the saved path or empty.
    QString saveTo(const QString& pattern);

private:
    QRect mRect;
    QPixmap mImage;
};
