#include "PinTestSupport.h"

#include "keymouse/KeyMouseHelpers.h"

#include "base/StreamMetaTypes.h"
#include "base/ThreadWorker.h"
#include "configuration/ConfStorage.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/TrigerGraphicEditManage.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowBase.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSqlQuery>
#include <QTest>
#include <QThreadPool>

bool PinToastRecorder::showToast(int, const QString& text, int)
{
    toasts << text;
    return true;
}

bool PinToastRecorder::showNotification(const AppNotice& notice)
{
    notices << notice;
    return true;
}

void PinFixture::SetUp()
{
    ASSERT_TRUE(mDir.isValid());
    // Wheel steps in tests come faster than a hand turns a wheel: each one counts as 100 ms
    // after the last.
    setKeyMouseWheelClockForTest([]() {
        static qint64 now = 0;
        return now += 100;
    });
    // As the program does at start: pin properties of our own types can be written.
    RegisterStreamMetaTypes();
    LocalStorage.init(localStoragePath());
    // What a pin's copy hands other programs as a file goes to the temp folder, and stays there.
    const QString copies = mDir.filePath(QStringLiteral("copies"));
    ASSERT_TRUE(QDir().mkpath(copies));
    PinWindowPixmap::setExportFolder(copies);
    QDir data(dataDir());
    for (const QString& name : data.entryList(QDir::Files | QDir::Hidden)) {
        data.remove(name);
    }
    PinDatabaseManage::resetUserWarning();
    PinDatabaseManage::openAt(dbPath());
    PinGroupManage* groups = PinWindowRoute::groupManage();
    if (!groups->findGroup(groups->defaultGroupId())) {
        ConfStorage::instance()->loadPresetDynamicConf();
    }
    groups->restoreCurrentGroup();
    PinWindowBase::setConfirmFunction([](QWidget*, const QString&, int) { return true; });
}

void PinFixture::TearDown()
{
    settle();
    if (PinWindowRoute::exists()) {
        PinWindowRoute::instance()->shutdown();
    }
    PinDatabaseManage::destroyInstance();
    setKeyMouseWheelClockForTest(nullptr);
    PinWindowBase::setConfirmFunction(nullptr);
    PinWindowPixmap::setSourceWriter(nullptr);
    PinWindowPixmap::setQuestionFunction(nullptr);
    PinWindowPixmap::setExportFolder(QString());
    LocalStorage.remove(QStringLiteral("HideAllPinWindow"));
    LocalStorage.remove(QStringLiteral("LoadOnScreenPinError"));
    settle();
}

QString PinFixture::dataDir() const
{
    return QDir::cleanPath(getAppDataPath(AppDirData));
}

PinWindowRoute* PinFixture::route()
{
    if (!PinWindowRoute::exists()) {
        PinDatabaseManage::openAt(dbPath());
    }
    return PinWindowRoute::instance();
}

PinWindowRoute* PinFixture::restart()
{
    settle();
    if (PinWindowRoute::exists()) {
        PinWindowRoute::instance()->shutdown();
    }
    settle();
    PinDatabaseManage::openAt(dbPath());
    PinWindowRoute* fresh = PinWindowRoute::instance();
    fresh->restoreOnStartup();
    // The pins come back one per turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([fresh]() { return !fresh->isRestoring(); }, 30000));
    return fresh;
}

int PinFixture::insertRow(const QString& type, const QString& group, bool onScreen, const QString& closeTime,
                          const QString& basename, const QString& createTime)
{
    QSqlQuery query = PinDatabaseManage::instance()->newQuery();
    query.prepare(
        QStringLiteral("INSERT INTO PinItem (type, createTime, closeTime, device, posX, posY, pinOnScreen, "
                       "saveBasename, \"group\") VALUES (:type, :created, :closed, 'host', 0, 0, :on, :base, "
                       ":group)"));
    query.bindValue(QStringLiteral(":type"), type);
    query.bindValue(QStringLiteral(":created"), createTime);
    query.bindValue(QStringLiteral(":closed"), closeTime.isEmpty() ? QVariant() : QVariant(closeTime));
    query.bindValue(QStringLiteral(":on"), onScreen);
    query.bindValue(QStringLiteral(":base"), basename);
    query.bindValue(QStringLiteral(":group"), group.isNull() ? QVariant() : QVariant(group));
    EXPECT_TRUE(query.exec());
    return query.lastInsertId().toInt();
}

int PinFixture::countRows(const QString& where) const
{
    QSqlQuery query = PinDatabaseManage::instance()->newQuery();
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM PinItem") +
                        (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    if (!query.exec(sql) || !query.next()) {
        return -1;
    }
    return query.value(0).toInt();
}

void PinFixture::removeGroupsButTheDefault()
{
    PinGroupManage* groups = PinWindowRoute::groupManage();
    if (PinWindowRoute::exists() && groups->currentGroupId() != groups->defaultGroupId()) {
        PinWindowRoute::instance()->switchGroup(groups->defaultGroupId());
    }
    for (const QString& id : groups->groupIds()) {
        if (id != groups->defaultGroupId()) {
            groups->store()->removeDynamicConf(QStringLiteral("PinGroup.") + id);
        }
    }
}

QStringList PinFixture::dataFiles() const
{
    return QDir(dataDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void PinFixture::settle()
{
    for (int i = 0; i < 5; ++i) {
        QThreadPool::globalInstance()->waitForDone(5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QImage makeTestImage(int width, int height, QRgb seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y,
                           qRgba((x * 7 + qRed(seed)) & 255, (y * 3 + qGreen(seed)) & 255, qBlue(seed), 255));
        }
    }
    return image;
}

double lightShare(const QImage& image, int grey)
{
    if (image.isNull()) {
        return 0;
    }
    int light = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            light += qGray(image.pixel(x, y)) > grey ? 1 : 0;
        }
    }
    return double(light) / (image.width() * image.height());
}

QStringList pinMenuEntries(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

void sendMouseDrag(QWidget* w, Qt::MouseButton button, const QPoint& globalFrom, const QPoint& globalTo,
                   Qt::KeyboardModifiers modifiers)
{
    const QPoint from = w->mapFromGlobal(globalFrom);
    QMouseEvent press(QEvent::MouseButtonPress, from, from, globalFrom, button, button, modifiers);
    QCoreApplication::sendEvent(w, &press);
    for (int step = 1; step <= 4; ++step) {
        const QPoint global = globalFrom + (globalTo - globalFrom) * step / 4;
        const QPoint local = w->mapFromGlobal(global);
        QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, button, modifiers);
        QCoreApplication::sendEvent(w, &move);
    }
    const QPoint local = w->mapFromGlobal(globalTo);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, globalTo, button, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(w, &release);
}

bool PinFixture::waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QTest::qWait(5);
    }
    return done();
}

EditItem* addPinMark(PinWindowPixmap* pin, const QString& kind, const QRectF& rect, bool done)
{
    pin->setMarkEnable(true);
    TrigerGraphicEditManage* manage = pin->getEditManage();
    if (!manage) {
        return nullptr;
    }
    EditItem* mark = EditItemMeta::get(kind)->createInRect(rect, manage);
    manage->setupNewItem(mark);
    if (done) {
        manage->exitEditMode();
    }
    return mark;
}
