#pragma once

#include <QIconEngine>
#include <QPixmap>

// Paints the tray icon in a colour that suits the panel's theme, or in the user's colour or
// image, and marks it while the global hotkeys are off.
class TrayIconEngine : public QIconEngine
{
public:
    TrayIconEngine();
    ~TrayIconEngine() override;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

    static void initResources();

private:
    void renderIcon(const QSize& size);

    QPixmap mCache;
};
