#pragma once

#include "base/seams/NotificationSeam.h"
#include "pins/PinDataItem.h"
#include "support/StoreFolder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

#include <functional>

class EditItem;
class PinWindowPixmap;
class PinWindowRoute;
class QMenu;
class QWidget;

// Toasts and notices the pins show, recorded.
class PinToastRecorder : public NotificationSeam
{
public:
    PinToastRecorder() { NotificationSeam::install(this); }
    ~PinToastRecorder() override { NotificationSeam::install(nullptr); }
    bool showToast(int kind, const QString& text, int displayMs) override;
    bool showNotification(const AppNotice& notice) override;
    QStringList toasts;
    QList<AppNotice> notices;
};

// A fresh pin database, local key store and Data folder for each test; the default group is
// current. The pin manager is made on demand and deleted with the fixture.
class PinFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString dataDir() const;
    QString dbPath() const { return mDir.filePath(QStringLiteral("PinWindowd.sqlite")); }
    QString localStoragePath() const { return mDir.filePath(QStringLiteral("LocalStorage.data")); }
    PinWindowRoute* route();
    // Deletes the manager as the program does at quit, then makes a new one on the same
    // database, as the next start does, and runs the start-up reload.
    PinWindowRoute* restart();
    // A row written directly, for query tests.
    int insertRow(const QString& type, const QString& group, bool onScreen, const QString& closeTime,
                  const QString& basename,
                  const QString& createTime = QStringLiteral("2026-01-01T10:00:00.000"));
    int countRows(const QString& where) const;
    QStringList dataFiles() const;
    // The default group current again and every other group's settings gone.
    static void removeGroupsButTheDefault();
    // Lets queued pool work and posted callbacks run.
    static void settle();
    // Runs the event loop until done() holds or ms pass; done()'s last answer.
    static bool waitFor(const std::function<bool()>& done, int ms = 10000);

    velmo::test::StoreFolder mDir;
    PinToastRecorder mToasts;
};

QImage makeTestImage(int width, int height, QRgb seed);
// A mark of `kind` drawn on the pin in `rect` (the pin's content coordinates), marking switched on;
// it stays being edited unless `done`.
EditItem* addPinMark(PinWindowPixmap* pin, const QString& kind, const QRectF& rect, bool done = true);
// The share of the image's pixels lighter than `grey` (0 to 255); 0 for a null image.
double lightShare(const QImage& image, int grey);
// The texts of a menu's entries, separators left out.
QStringList pinMenuEntries(QMenu* menu);
// A press, four moves with the button held (as the window system sends them) and a release.
void sendMouseDrag(QWidget* w, Qt::MouseButton button, const QPoint& globalFrom, const QPoint& globalTo,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier);
