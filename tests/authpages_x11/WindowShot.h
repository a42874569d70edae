#pragma once

#include "style/JuxStyleTheme.h"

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
    QTest::qWait(300);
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
