#pragma once

#include "screenmanager/JuxScreen.h"

#include <QList>
#include <QPointer>
#include <QScreen>

// A screen grabbed through Qt's screen grab.
class JUXSCREENMANAGER_EXPORT JuxScreenQt : public JuxScreen
{
public:
    explicit JuxScreenQt(QScreen* screen);

    QPixmap grabWindow(int x, int y, int width, int height) override;
    QImage grabWindowImage(int x, int y, int width, int height) override;

    // One screen per entry of Qt's screen list, in its order.
    static QList<JuxScreen*> enumScreens();

private:
    QPointer<QScreen> mScreen;
};
