#include "style/JuxStyleTheme.h"
#include "style/ProgramStyleSheet.h"
#include "utils/FileUtils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct QssCase
{
    const char* name;
    JuxStyleTheme::ThemeMode mode;
    double ratio;
    QString in;
    QString out;
};

void PrintTo(const QssCase& c, std::ostream* os)
{
    *os << c.name;
}

class QssCases : public ::testing::TestWithParam<QssCase>
{
};

const JuxStyleTheme::ThemeMode L = JuxStyleTheme::Light;
const JuxStyleTheme::ThemeMode D = JuxStyleTheme::Dark;

} // namespace

TEST_P(QssCases, GivesTheExpectedSheet)
{
    const QssCase& c = GetParam();
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    theme->setThemeMode(c.mode);
    EXPECT_EQ(theme->handleQss(c.in, c.ratio), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Preprocessor, QssCases,
    ::testing::Values(
        QssCase{"scale_125", D, 1.25, QStringLiteral("a: sca(16)px; b: sca(1)px; c: -sca(4)px; d: sca(0)px;"),
                QStringLiteral("a: 20px; b: 1px; c: -5px; d: 0px;")},
        QssCase{"scale_halves_up", D, 1.5, QStringLiteral("sca(1)px sca(3)px"), QStringLiteral("2px 5px")},
        QssCase{"scale_too_large_reads_0", D, 2, QStringLiteral("sca(99999999999)px"), QStringLiteral("0px")},
        QssCase{"points_ratio_1", D, 1, QStringLiteral("16pt 15pt 14pt"), QStringLiteral("15px 14px 13px")},
        QssCase{"points_ratio_15", D, 1.5, QStringLiteral("font: 14pt"), QStringLiteral("font: 20px")},
        // A short point size never rewrites the end of a longer one.
        QssCase{"points_at_their_positions", D, 1, QStringLiteral("a: 1pt; b: 21pt; c: 11pt;"),
                QStringLiteral("a: 1px; b: 20px; c: 10px;")},
        QssCase{"var_main_colour_dark", D, 1, QStringLiteral("color: var(ColorMain);"),
                QStringLiteral("color: #3388ff;")},
        QssCase{"var_main_colour_light", L, 1, QStringLiteral("color: var(ColorMain);"),
                QStringLiteral("color: #3388ff;")},
        QssCase{"var_token_light", L, 1, QStringLiteral("color: var(foreground/muted);"),
                QStringLiteral("color: #71717a;")},
        QssCase{"var_token_dark", D, 1, QStringLiteral("color: var(foreground/muted);"),
                QStringLiteral("color: #a1a1aa;")},
        QssCase{"var_unknown_stays", D, 1, QStringLiteral("color: var(NotAVariable);"),
                QStringLiteral("color: var(NotAVariable);")},
        QssCase{"var_two_on_a_line_stay", D, 1, QStringLiteral("border: var(ColorMain) var(ColorBg0);"),
                QStringLiteral("border: var(ColorMain) var(ColorBg0);")},
        QssCase{"var_text_not_rescanned", D, 1, QStringLiteral("font: var(PixelRatio)"),
                QStringLiteral("font: 1.000")},
        QssCase{"border_ratio_2_light", L, 2, QStringLiteral("border: sca(1)px solid var(ColorBg3Border);"),
                QStringLiteral("border: 2px solid #dddddd;")},
        QssCase{"mode_light", L, 1,
                QStringLiteral(
                    "a {\n  background: #555555;/*mode#dark*/\n  background: #b9b9b9;/*mode#light*/\n}"),
                QStringLiteral("a {\n\n  background: #b9b9b9;/*mode#light*/\n}")},
        QssCase{"mode_dark", D, 1,
                QStringLiteral(
                    "a {\n  background: #555555;/*mode#dark*/\n  background: #b9b9b9;/*mode#light*/\n}"),
                QStringLiteral("a {\n  background: #555555;/*mode#dark*/\n\n}")},
        QssCase{"mode_tag_at_line_start_stays", L, 1, QStringLiteral("mode#dark x"),
                QStringLiteral("mode#dark x")},
        QssCase{
            "system_lines", D, 1,
            QStringLiteral("m {\n  icon-size: sca(16)px;/*sys#mac*/\n  icon-size: sca(24)px;/*sys#win*/\n}"),
            QStringLiteral("m {\n\n  icon-size: 24px;/*sys#win*/\n}")},
        QssCase{"system_line_light", L, 1, QStringLiteral("  x: 1pt;/*sys#linux*/\n"), QStringLiteral("\n")},
        // Not indented and holding a rule that sorts later: still removed whole.
        QssCase{"system_line_unindented", D, 1, QStringLiteral("z: sca(2)px;/*sys#mac*/"), QString()}));

TEST(QssPixelRatio, StoredWithThreeDecimalsInTheCurrentTable)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    theme->handleQss(QString(), 1.5);
    EXPECT_EQ(theme->getVar(QStringLiteral("PixelRatio")), QStringLiteral("1.500"));
    EXPECT_EQ(JuxStyleTheme::ptToPx(14, 1.5), 20);
    EXPECT_EQ(JuxStyleTheme::ptToPx(-2.5 * 1.0666666666666667, 1.0), -2);
}

TEST(QssPixelRatio, ExplicitMapIsNotChanged)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    QMap<QString, QString> vars{{QStringLiteral("X"), QStringLiteral("1")}};
    EXPECT_EQ(theme->handleQss(QStringLiteral("a: var(X);\nb: var(ColorMain);"), 1.0, vars),
              QStringLiteral("a: 1;\nb: var(ColorMain);"));
    EXPECT_EQ(vars.size(), 1);
}

namespace {

class AppleStyle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_old = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    void TearDown() override { QDir::setCurrent(m_old); }

    QString write(const QString& name, const QString& text)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }

    QTemporaryDir m_dir;
    QString m_old;
};

} // namespace

TEST_F(AppleStyle, NoFilesOnAChildLeavesItsSheet)
{
    QWidget parent;
    auto* child = new QWidget(&parent);
    child->setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    AppleStyleParams params;
    params.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(child, params);
    EXPECT_EQ(child->styleSheet(), QStringLiteral("QWidget { color: red; }"));
}

TEST_F(AppleStyle, AChildStyledWithFilesStaysANativeLessChild)
{
    const QString a = write(QStringLiteral("a.qss"), QStringLiteral("QLabel { color: red; }"));
    QWidget window;
    auto* child = new QWidget(&window);
    auto* grandChild = new QWidget(child);
    window.show();
    AppleStyleParams params;
    params.qssFiles = QStringList{a};
    params.pixelRatio = 1;
    JuxStyleTheme::instance()->appleStyleTo(child, params);
    EXPECT_EQ(child->styleSheet(), QStringLiteral("\nQLabel { color: red; }"));
    // A native child window of its own would be painted apart from the window and outlive
    // style changes as a separate X window.
    EXPECT_FALSE(child->testAttribute(Qt::WA_NativeWindow));
    EXPECT_FALSE(grandChild->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(child->internalWinId(), WId(0));
}

TEST_F(AppleStyle, TopLevelGetsTheCommonSheetFirstThenItsFiles)
{
    const QString a = write(QStringLiteral("a.qss"), QStringLiteral("A { x: sca(2)px; }"));
    const QString b = write(QStringLiteral("b.qss"), QStringLiteral("B { c: var(ColorBg0); }"));
    QWidget window;
    AppleStyleParams params;
    params.withCommonWindowQss = true;
    params.pixelRatio = 2;
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    EXPECT_EQ(theme->getCommonWindowQssPath(), QStringLiteral(":/JuxStyle/CommonWindowQss"));

    params.qssFiles = QStringList{a, b, m_dir.filePath(QStringLiteral("missing.qss"))};
    theme->appleStyleTo(&window, params);
    const QString sheet = window.styleSheet();
    const int common = sheet.indexOf(QStringLiteral("QPushButton"));
    EXPECT_GT(common, 0);
    EXPECT_TRUE(sheet.endsWith(QStringLiteral("\nA { x: 4px; }\nB { c: #1b1b1b; }\n")));
    EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral("sca\\(\\d+\\)"))));
    EXPECT_FALSE(sheet.contains(QStringLiteral("var(Color")));

    // A sheet of the same name in the working folder is not the program's.
    write(QStringLiteral("res/qss/CommonWindow.qss"), QStringLiteral("Local {}"));
    EXPECT_EQ(theme->getCommonWindowQssPath(), QStringLiteral(":/JuxStyle/CommonWindowQss"));
    params.qssFiles.clear();
    theme->appleStyleTo(&window, params);
    EXPECT_FALSE(window.styleSheet().contains(QStringLiteral("Local")));
    EXPECT_TRUE(window.styleSheet().contains(QStringLiteral("QPushButton")));
}

// A sheet worked on beside the program wins over the built-in one; nothing else does.
TEST_F(AppleStyle, OnlyTheProgramsFolderOverridesABuiltInSheet)
{
    const QString resource = QStringLiteral(":/JuxStyle/CommonWindowQss");
    EXPECT_EQ(styleSheetIn(m_dir.path(), QStringLiteral("res/qss/CommonWindow.qss"), resource), resource);
    const QString beside = write(QStringLiteral("res/qss/CommonWindow.qss"), QStringLiteral("Local {}"));
    EXPECT_EQ(styleSheetIn(m_dir.path(), QStringLiteral("res/qss/CommonWindow.qss"), resource), beside);
    // The working folder is this test's folder, and the program's folder is another.
    EXPECT_EQ(programStyleSheet(QStringLiteral("res/qss/CommonWindow.qss"), resource), resource);
    QDir(m_dir.path()).mkpath(QStringLiteral("res/qss/FloatPanel.qss"));
    EXPECT_EQ(styleSheetIn(m_dir.path(), QStringLiteral("res/qss/FloatPanel.qss"), resource), resource)
        << "a folder is no sheet";
    // The program's folder is the executable's unless a test process gives itself one: every test
    // process runs from the one build folder, where one's copy would style the others' windows.
    const QString own = programCopiesFolder();
    EXPECT_NE(own, QCoreApplication::applicationDirPath());
    setProgramCopiesFolder(m_dir.path());
    EXPECT_EQ(programStyleSheet(QStringLiteral("res/qss/CommonWindow.qss"), resource), beside);
    setProgramCopiesFolder(QString());
    EXPECT_EQ(programCopiesFolder(), QCoreApplication::applicationDirPath());
    setProgramCopiesFolder(own);
}

TEST_F(AppleStyle, TemporaryModeLeavesTheThemeAlone)
{
    const QString a = write(QStringLiteral("a.qss"), QStringLiteral("c: var(ColorBg0);"));
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    theme->setThemeMode(JuxStyleTheme::Light);
    QSignalSpy spy(theme, &JuxStyleTheme::sigThemeChanged);
    QWidget window;
    AppleStyleParams params;
    params.qssFiles = QStringList{a};
    params.pixelRatio = 1;
    params.themeMode = 2;
    theme->appleStyleTo(&window, params);
    EXPECT_EQ(window.styleSheet(), QStringLiteral("\nc: #1b1b1b;"));
    EXPECT_EQ(theme->mode(), JuxStyleTheme::Light);
    EXPECT_EQ(spy.count(), 0);
    params.themeMode = 1;
    theme->setThemeMode(JuxStyleTheme::Dark);
    theme->appleStyleTo(&window, params);
    EXPECT_EQ(window.styleSheet(), QStringLiteral("\nc: #ffffff;"));
}

TEST(PreProcess, ComboPopupAndMenus)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    QComboBox combo;
    // The list's name, which its owner's sheet selects it by, stays with the new list.
    combo.view()->setObjectName(QStringLiteral("namedList"));
    theme->preProcess(&combo);
    ASSERT_NE(qobject_cast<QListView*>(combo.view()), nullptr);
    EXPECT_EQ(combo.view()->objectName(), QStringLiteral("namedList"));
    QWidget* popup = combo.view()->window();
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    EXPECT_TRUE(popup->testAttribute(Qt::WA_TranslucentBackground));

    QMenu menu;
    auto* sub = new QMenu(&menu);
    QMenu flagged;
    theme->preProcess(&menu, false);
    theme->preProcess(sub, false);
    theme->preProcess(&flagged, true);
    EXPECT_TRUE(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(menu.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(menu.property("class").isValid());
    EXPECT_EQ(sub->property("class").toString(), QStringLiteral("SecondaryMenu"));
    EXPECT_EQ(flagged.property("class").toString(), QStringLiteral("SecondaryMenu"));
}

// Whatever was styled in the current mode takes a new theme from the sheets it was styled with,
// whoever styled it: an open popup, a submenu made with its menu that shows only later, a window
// no owner restyles (the colour picker). One styled in a fixed mode keeps it, and one given
// another sheet since is left to whoever gave it.
TEST_F(AppleStyle, WhatWasStyledInTheCurrentModeTakesTheNewTheme)
{
    const QString sheet =
        write(QStringLiteral("menu.qss"), QStringLiteral("QWidget { background: var(ColorBg0); }"));
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const JuxStyleTheme::ThemeMode before = theme->mode();
    theme->setThemeMode(JuxStyleTheme::Light);
    AppleStyleParams params;
    params.qssFiles = QStringList{sheet};
    params.pixelRatio = 1;
    params.withCommonWindowQss = false;
    QMenu open;
    open.addAction(QStringLiteral("Entry"));
    QMenu* later = open.addMenu(QStringLiteral("Later"));
    QWidget window;
    QWidget fixed;
    QWidget resheeted;
    struct Case
    {
        const char* name;
        QWidget* widget;
        int mode;
        bool follows;
    };
    const Case cases[] = {
        {"an open menu", &open, 0, true},
        {"its submenu, not shown yet", later, 0, true},
        {"a window", &window, 0, true},
        {"a window in a fixed mode", &fixed, 1, false},
        {"a window given another sheet since", &resheeted, 0, false},
    };
    for (const Case& c : cases) {
        params.themeMode = c.mode;
        theme->appleStyleTo(c.widget, params);
    }
    resheeted.setStyleSheet(QStringLiteral("QWidget { background: red; }"));
    window.show();
    open.show();
    ASSERT_TRUE(open.isVisible());
    QMap<QWidget*, QString> light;
    for (const Case& c : cases) {
        light[c.widget] = c.widget->styleSheet();
    }

    theme->setThemeMode(JuxStyleTheme::Dark);
    for (const Case& c : cases) {
        if (c.follows) {
            EXPECT_TRUE(c.widget->styleSheet().contains(theme->getVar(QStringLiteral("ColorBg0"))))
                << c.name << ": " << qPrintable(c.widget->styleSheet());
        } else {
            EXPECT_EQ(c.widget->styleSheet(), light[c.widget]) << c.name;
        }
    }
    theme->setThemeMode(before);
}
