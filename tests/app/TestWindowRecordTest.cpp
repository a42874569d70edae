// The test channel's record of shows says where each window was mapped: the place the program
// asked for, before a window manager moves it, also when the window moved itself in its show.
#include "core/TestWindowRecord.h"

#include <QDialog>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QJsonObject lastShowOf(const QString& className)
{
    const QJsonArray shows = TestWindowRecord::instance()->shows();
    for (int i = shows.size() - 1; i >= 0; --i) {
        if (shows.at(i).toObject().value(QStringLiteral("class")).toString() == className) {
            return shows.at(i).toObject();
        }
    }
    return {};
}

QRect mappedAt(const QJsonObject& show)
{
    const QJsonArray r = show.value(QStringLiteral("mappedAt")).toArray();
    return r.size() == 4 ? QRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt())
                         : QRect();
}

class PlacedInItsShow : public QDialog
{
protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        move(70, 80);
    }
};

TEST(TestWindowRecord, EachShowSaysWhereItsWindowWasMapped)
{
    TestWindowRecord::install();
    const auto lastMap = [](const QWidget& w) {
        return mappedAt(lastShowOf(QString::fromLatin1(w.metaObject()->className())));
    };
    QDialog dialog;
    dialog.resize(200, 100);
    dialog.move(30, 40);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(lastMap(dialog), dialog.geometry());

    // Moved by its own show: mapped where it moved to.
    PlacedInItsShow placed;
    placed.resize(120, 90);
    placed.move(300, 300);
    placed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placed));
    EXPECT_EQ(lastMap(placed), placed.geometry());
    EXPECT_LT(placed.geometry().x(), 100);

    // Shown again: mapped again, under the native window it has now.
    placed.hide();
    dialog.move(400, 10);
    dialog.hide();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(lastMap(dialog), dialog.geometry());
    EXPECT_EQ(lastShowOf(QStringLiteral("QDialog")).value(QStringLiteral("id")).toDouble(),
              double(dialog.winId()));
}

} // namespace
