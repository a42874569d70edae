// The theme is one object per process. Each test here starts from the theme as the process
// first saw it, so that the suites pass whatever order or process they run in.
#include "style/FontUtils.h"
#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ThemeResetListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (mRecorded) {
            return;
        }
        JuxStyleTheme* theme = JuxStyleTheme::instance();
        const JuxStyleTheme::ThemeMode mode = theme->mode();
        theme->setThemeMode(JuxStyleTheme::Light);
        mLightMain = theme->getColor(QStringLiteral("ColorMain"));
        theme->setThemeMode(JuxStyleTheme::Dark);
        mDarkMain = theme->getColor(QStringLiteral("ColorMain"));
        theme->setThemeMode(mode);
        mMode = mode;
        mIconScale = theme->iconSizeScale();
        mRecorded = true;
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!mRecorded) {
            return;
        }
        JuxStyleTheme* theme = JuxStyleTheme::instance();
        int changes = 0;
        const QMetaObject::Connection counter =
            QObject::connect(theme, &JuxStyleTheme::sigThemeChanged, [&changes] { ++changes; });
        theme->setLightMainColor(mLightMain);
        theme->setDarkMainColor(mDarkMain);
        theme->setMainFont(GetDefaultFontFamily());
        theme->setIconSizeScale(mIconScale);
        theme->setThemeMode(mMode);
        QObject::disconnect(counter);
        if (changes > 0) {
            // A change reloads the main style sheet 100 ms later; let that happen here, not in
            // the next test.
            QTest::qWait(200);
        }
        // A style sheet on the application wraps the theme's proxy style.
        qApp->setStyleSheet(QString());
    }

    bool mRecorded = false;
    JuxStyleTheme::ThemeMode mMode = JuxStyleTheme::Dark;
    QColor mLightMain;
    QColor mDarkMain;
    double mIconScale = 1.0;
};

const bool gThemeResetInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ThemeResetListener);
    return true;
}();

} // namespace
