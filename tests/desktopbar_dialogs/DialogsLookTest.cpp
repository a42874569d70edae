// Both dialogs in light and dark mode: every text stands out from what lies behind it, so a
// colour token the theme lacks or a sheet rule lost shows up here.
#include "desktopbar/DesktopBarResources.h"
#include "desktopbar/EditToolBallActionsDialog.h"
#include "desktopbar/JuxDesktopBarCloseConfirmDialog.h"
#include "desktopbar/ToolBallActionItemWidget.h"
#include "style/JuxStyleTheme.h"

#include "support/Readability.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace DialogsLookTest {

using velmo::test::areaColours;
using velmo::test::AreaColours;

const JuxStyleTheme::ThemeMode kModes[] = {JuxStyleTheme::Light, JuxStyleTheme::Dark};

class DialogsLook : public ::testing::Test
{
protected:
    void TearDown() override { JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Dark); }
    // The part's area in a picture of the whole window, as it is seen.
    static AreaColours seen(QWidget* window, QWidget* part, int contrast)
    {
        const QImage picture = window->grab().toImage();
        return areaColours(picture, QRect(part->mapTo(window, QPoint(0, 0)), part->size()), contrast);
    }
};

TEST_F(DialogsLook, TheCloseConfirmationReads)
{
    for (const auto mode : kModes) {
        JuxStyleTheme::instance()->setThemeMode(mode);
        JuxDesktopBarCloseConfirmDialog dialog(1.0, JuxDesktopBarCloseConfirmDialog::CloseConfirm, nullptr);
        dialog.showAt(QRect());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Coloured glyphs and texts stand out less in luminance than dark on light.
        const struct
        {
            const char* name;
            int contrast;
        } parts[] = {{"closeConfirmMessage", 100},
                     {"closeConfirmHint", 100},
                     {"closeConfirmBtnClose", 100},
                     {"closeConfirmBtnGoBack", 100},
                     {"closeConfirmIcon", 60}};
        for (const auto& p : parts) {
            auto* part = dialog.findChild<QWidget*>(p.name);
            ASSERT_NE(part, nullptr) << p.name;
            EXPECT_GT(seen(&dialog, part, p.contrast).contrasting, 15) << p.name << " in mode " << mode;
        }
        // The secondary button is the accent one.
        EXPECT_GT(
            seen(&dialog, dialog.findChild<QWidget*>("closeConfirmBtnGoBack"), 100).background.saturation(),
            120)
            << mode;
        dialog.reject();
    }
}

TEST_F(DialogsLook, TheCustomisationDialogReads)
{
    QList<DesktopBarAction> actions = {{"screenshot", "Screenshot", "", QString(QChar(0xE69C)), ""},
                                       {"ocr", "OCR", "", QString(QChar(0xE9CE)), ""}};
    QString show = "screenshot", more = "ocr", hide;
    for (const auto mode : kModes) {
        JuxStyleTheme::instance()->setThemeMode(mode);
        EditToolBallActionsDialog dialog(&actions, &show, &more, &hide);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QList<QWidget*> parts = {
            dialog.findChild<QWidget*>("DragTipsLabel"), dialog.findChild<QWidget*>("BtnRestore"),
            dialog.findChild<QWidget*>("BtnConfirm"), dialog.findChild<QWidget*>("BtnCancel")};
        for (ToolBallActionItemWidget* row : dialog.rows()) {
            parts << row->findChild<QWidget*>("NameLabel") << row->findChild<QWidget*>("ActionIcon")
                  << row->findChild<QWidget*>("HandleIcon") << row->findChild<QWidget*>("VisibilityCombo");
        }
        for (QWidget* part : parts) {
            ASSERT_NE(part, nullptr);
            // The handle is meant to be faint, the restore link and icons are coloured; the rest
            // reads dark on light or light on dark.
            const QString name = part->objectName();
            const int contrast = name == "HandleIcon"                             ? 30
                                 : (name == "BtnRestore" || name == "ActionIcon") ? 60
                                                                                  : 100;
            EXPECT_GT(seen(&dialog, part, contrast).contrasting, name == "HandleIcon" ? 0 : 15)
                << qPrintable(name) << " in mode " << mode;
        }
        dialog.reject();
    }
}

} // namespace DialogsLookTest

namespace DialogsLookTest {

// A sheet in whatever folder the program was started from is never taken for the bar's own.
TEST(StyleSheetSource, AFileInTheWorkingFolderIsIgnored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("res/qss")));
    QFile planted(dir.filePath(QStringLiteral("res/qss/desktopbar.qss")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("* { color: red; }");
    planted.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString path = desktopBarStyleSheetPath();
    QDir::setCurrent(before);
    EXPECT_EQ(path, QStringLiteral(":/JuxDesktopBar/qss/desktopbar.qss"));
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace DialogsLookTest
