// Small parts of the desktop bar: the bar button, the painted shape that becomes a window's
// input and drawn shape, and where the style sheet comes from.
#include "DesktopBarTestSupport.h"

#include "desktopbar/BarWindowShape.h"
#include "desktopbar/DesktopBarStyle.h"
#include "desktopbar/ToolBallMenuItem.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace desktopbartest;

namespace {

TEST(BarButton, ClampsItsOpacity)
{
    ToolBallMenuItem item(action(QStringLiteral("a")), nullptr);
    const QList<QPair<double, double>> cases{{1.5, 1.0}, {-0.2, 0.0}, {0.3, 0.3}};
    for (const auto& c : cases) {
        item.setItemOpacity(c.first);
        EXPECT_DOUBLE_EQ(item.itemOpacity(), c.second) << c.first;
    }
}

TEST(BarButton, TheToolTipFallsBackToTheName)
{
    DesktopBarAction withTip = action(QStringLiteral("a"));
    DesktopBarAction withoutTip = action(QStringLiteral("b"));
    withoutTip.toolTip.clear();
    EXPECT_EQ(ToolBallMenuItem(withTip, nullptr).toolTip(), QStringLiteral("tip of a"));
    EXPECT_EQ(ToolBallMenuItem(withoutTip, nullptr).toolTip(), QStringLiteral("b"));
}

bool paintsAnything(QWidget& widget)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(BarButton, AButtonWithoutIconPaintsNothingInEitherForm)
{
    DesktopBarAction record = action(QStringLiteral("a"));
    for (bool list : {false, true}) {
        ToolBallMenuItem withIcon(record, nullptr);
        DesktopBarAction empty = record;
        empty.icon.clear();
        ToolBallMenuItem withoutIcon(empty, nullptr);
        for (ToolBallMenuItem* item : {&withIcon, &withoutIcon}) {
            item->setAttribute(Qt::WA_TranslucentBackground);
            item->setListMode(list);
            item->resize(list ? QSize(120, 36) : QSize(31, 31));
        }
        EXPECT_TRUE(paintsAnything(withIcon)) << list;
        EXPECT_FALSE(paintsAnything(withoutIcon)) << list;
    }
}

TEST(BarButton, SizesFollowTheForm)
{
    ToolBallMenuItem item(action(QStringLiteral("a")), nullptr);
    item.setIconSize(21);
    item.setPadding(5);
    EXPECT_EQ(item.sizeHint(), QSize(31, 31));
    item.setListMode(true);
    item.setScale(1.5);
    EXPECT_EQ(item.sizeHint(), QSize(180, 54));
}

TEST(PaintedShape, KeepsThePixelsAtOrAboveTheAlpha)
{
    QImage frame(10, 4, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    frame.setPixel(1, 1, qRgba(0, 0, 0, 1));     // the invisible hit area
    frame.setPixel(5, 2, qRgba(0, 0, 0, 60));    // a shadow
    frame.setPixel(8, 3, qRgba(255, 0, 0, 255)); // the body
    const QRegion input = BarWindowShape::paintedRegion(frame, 1);
    EXPECT_TRUE(input.contains(QPoint(1, 1)));
    EXPECT_TRUE(input.contains(QPoint(5, 2)));
    EXPECT_TRUE(input.contains(QPoint(8, 3)));
    EXPECT_FALSE(input.contains(QPoint(0, 0)));
    EXPECT_EQ(input.rectCount(), 3);
    const QRegion drawn = BarWindowShape::paintedRegion(frame, BarWindowShape::kOpaqueAlpha);
    EXPECT_EQ(drawn, QRegion(8, 3, 1, 1));
    EXPECT_TRUE(BarWindowShape::paintedRegion(QImage(), 1).isEmpty());
}

TEST(BarStyleSheet, TheEmbeddedSheetAndPicturesArePresent)
{
    EXPECT_EQ(desktopbar::styleSheetPath(), QStringLiteral(":/JuxDesktopBar/qss/desktopbar.qss"));
    QFile sheet(desktopbar::styleSheetPath());
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.readAll().contains("#ToolBallMenu"));
    const QList<QPair<QString, QSize>> pictures{
        {QStringLiteral(":/JuxDesktopBar/desktopbar_picture/representationx1.webp"), QSize(328, 122)},
        {QStringLiteral(":/JuxDesktopBar/desktopbar_picture/representationx1.5.webp"), QSize(492, 183)},
        {QStringLiteral(":/JuxDesktopBar/desktopbar_picture/representationx2.webp"), QSize(656, 244)}};
    for (const auto& picture : pictures) {
        EXPECT_EQ(QImage(picture.first).size(), picture.second) << picture.first.toStdString();
    }
}

TEST(BarStyleSheet, ACopyInTheWorkingFolderIsIgnoredAndOneBesideTheProgramIsRead)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("res/qss")));
    QFile planted(work.filePath(QStringLiteral("res/qss/desktopbar.qss")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("* { background: red; }");
    planted.close();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    const QString fromWorkingFolder = desktopbar::styleSheetPath();
    QDir::setCurrent(previous);
    EXPECT_EQ(fromWorkingFolder, QStringLiteral(":/JuxDesktopBar/qss/desktopbar.qss"));

    // A developer's copy beside the program (made here, removed again) takes the resource's place;
    // the program's folder is this process's own (programCopiesFolder).
    const QDir programDir(programCopiesFolder());
    const QString besidePath = programDir.filePath(QStringLiteral("res/qss/desktopbar.qss"));
    ASSERT_FALSE(QFile::exists(besidePath)) << "a copy beside the test program already exists";
    const bool madeRes = !programDir.exists(QStringLiteral("res"));
    const bool madeQss = !programDir.exists(QStringLiteral("res/qss"));
    ASSERT_TRUE(programDir.mkpath(QStringLiteral("res/qss")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/JuxDesktopBar/qss/desktopbar.qss"), besidePath));
    const QString chosen = desktopbar::styleSheetPath();
    QFile::remove(besidePath);
    if (madeQss) {
        programDir.rmdir(QStringLiteral("res/qss"));
    }
    if (madeRes) {
        programDir.rmdir(QStringLiteral("res"));
    }
    EXPECT_EQ(chosen, besidePath);
}

TEST(BarStyleSheet, StoredWholeNumbersAreReadWithinTheIntRange)
{
    ScopedLocalStore store;
    const QList<QPair<QVariant, bool>> cases{{QStringLiteral("42"), true},
                                             {QStringLiteral("-2147483648"), true},
                                             {QStringLiteral("2147483648"), false},
                                             {QStringLiteral("4.5"), false},
                                             {QStringLiteral(""), false}};
    for (const auto& c : cases) {
        LocalStorage.set(QStringLiteral("n"), c.first);
        int value = 0;
        EXPECT_EQ(desktopbar::readStoredInt(QStringLiteral("n"), &value), c.second) << c.first.toString().toStdString();
        if (c.second) {
            EXPECT_EQ(value, c.first.toString().toInt());
        }
    }
    int untouched = 7;
    EXPECT_FALSE(desktopbar::readStoredInt(QStringLiteral("absent"), &untouched));
    EXPECT_EQ(untouched, 7);
}

} // namespace
