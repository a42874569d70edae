#pragma once

#include "style/JuxStyleTheme.h"
#include "support/ScreenShows.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace authpages_test {

// The window as the screen shows it, kept as "<dir>/<name>-<mode>.png"; `savedAs` gets the path.
inline QImage shootWindow(QWidget* window, const QString& dir, const QString& name, QString* savedAs = nullptr)
{
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    // All but a caret's blink of it: a code or a message is a small part of the window.
    EXPECT_TRUE(velmo::test::waitScreenShows(window, 10000, 0.999));
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
    const QString mode = JuxStyleTheme::instance()->mode() == JuxStyleTheme::Light ? "light" : "dark";
    const QString path = QDir(dir).filePath(name + QLatin1Char('-') + mode + QStringLiteral(".png"));
    EXPECT_TRUE(image.save(path));
    if (savedAs) {
        *savedAs = path;
    }
    return image;
}

} // namespace authpages_test
