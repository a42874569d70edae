#include "core/TestWindowRecord.h"

#include "core/ModalBlockRepair.h"

#include "widget/FloatPanel.h"
#include "widget/InnermostEscape.h"

#include <QAccessible>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>

#include <QCoreApplication>
#include <QMetaEnum>
#include <QWindow>
#include <private/qguiapplication_p.h>

#include <iterator>

namespace {

TestWindowRecord* gWindowRecord = nullptr;

// The window a popup or a tool window belongs to: the nearest top-level ancestor that is none
// of the program's popups.
const QWidget* recordOwnerOf(const QWidget* window)
{
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        const QWidget* top = w->window();
        if (!InnermostEscape::isPopup(top)) {
            return top;
        }
        w = top;
    }
    return nullptr;
}

// The window a window finally belongs to: the top of its parents, through the view of a scene
// that embeds it (the overlay's bars).
const QWidget* rootOf(const QWidget* window)
{
    const QWidget* w = window;
    for (int depth = 0; w && depth < 32; ++depth) {
        const QWidget* top = w->window();
        if (top->parentWidget()) {
            w = top->parentWidget();
            continue;
        }
        const QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
        const QGraphicsScene* scene = proxy ? proxy->scene() : nullptr;
        if (scene && !scene->views().isEmpty()) {
            w = scene->views().first();
            continue;
        }
        return top;
    }
    return w;
}

// The widget a popup opens from: a drop-down list's box, a float panel's attached widget, a
// menu's button or parent.
const QWidget* openerOf(const QWidget* popup)
{
    if (const auto* panel = qobject_cast<const FloatPanel*>(popup)) {
        return panel->attachedWidget();
    }
    return popup->parentWidget();
}

} // namespace

QJsonObject TestWindowRecord::describeWidget(const QWidget* widget)
{
    QJsonObject o{{QStringLiteral("class"), QString::fromLatin1(widget->metaObject()->className())}};
    if (!widget->objectName().isEmpty()) {
        o.insert(QStringLiteral("object"), widget->objectName());
    }
    if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))) {
        const QString name = node->text(QAccessible::Name);
        if (!name.isEmpty()) {
            o.insert(QStringLiteral("name"), name);
        }
    }
    const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    o.insert(QStringLiteral("rect"), QJsonArray{place.x(), place.y(), place.width(), place.height()});
    o.insert(QStringLiteral("visible"), widget->isVisible());
    o.insert(QStringLiteral("enabled"), widget->isEnabled());
    return o;
}

void TestWindowRecord::install()
{
    if (gWindowRecord || !QCoreApplication::instance()) {
        return;
    }
    gWindowRecord = new TestWindowRecord;
    gWindowRecord->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gWindowRecord);
}

const TestWindowRecord* TestWindowRecord::instance()
{
    return gWindowRecord;
}

QJsonArray TestWindowRecord::shows() const
{
    // Qt makes a native window again at its map when its stay-on-top flag changed since it was
    // made: a mapped window is named by the native window it has now.
    QJsonArray shows = mShows;
    for (int i = 0; i < shows.size(); ++i) {
        QJsonObject show = shows.at(i).toObject();
        const QWindow* window = mMappedWindows.value(show.value(QStringLiteral("seq")).toInt());
        if (window && window->handle()) {
            show.insert(QStringLiteral("id"), double(window->winId()));
            shows.replace(i, show);
        }
    }
    return shows;
}

QJsonObject TestWindowRecord::describe(const QWidget* window)
{
    const QMetaEnum types = QMetaEnum::fromType<Qt::WindowType>();
    const QWindow* handle = window->windowHandle();
    const QWindow* transient = handle ? handle->transientParent() : nullptr;
    QJsonObject o{
        {QStringLiteral("class"), QString::fromLatin1(window->metaObject()->className())},
        {QStringLiteral("title"), window->windowTitle()},
        {QStringLiteral("type"), QString::fromLatin1(types.valueToKey(int(window->windowType())))},
        {QStringLiteral("popup"), InnermostEscape::isPopup(window)},
        {QStringLiteral("modal"), window->isModal()},
        // A modal window above it takes its input and its close.
        {QStringLiteral("blocked"),
         handle && QGuiApplicationPrivate::instance() &&
             QGuiApplicationPrivate::instance()->isWindowBlocked(const_cast<QWindow*>(handle))},
        {QStringLiteral("onTop"), window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)},
        // The platform window's: a widget whose flags changed while shown got a new one.
        {QStringLiteral("id"),
         double(handle && handle->handle() ? handle->winId() : window->internalWinId())},
        {QStringLiteral("transientFor"), double(transient ? transient->winId() : 0)},
        {QStringLiteral("cursor"), int(window->cursor().shape())},
    };
    if (!window->objectName().isEmpty()) {
        o.insert(QStringLiteral("object"), window->objectName());
    }
    if (const QStringList stale = ModalBlockRepair::staleBlocked(const_cast<QWindow*>(handle));
        !stale.isEmpty()) {
        o.insert(QStringLiteral("staleBlocked"), QJsonArray::fromStringList(stale));
    }
    if (window->graphicsProxyWidget()) {
        o.insert(QStringLiteral("embedded"), true);
    }
    // A submenu is known by the entry of its parent menu that opens it.
    if (const auto* menu = qobject_cast<const QMenu*>(window); menu && !menu->title().isEmpty()) {
        o.insert(QStringLiteral("menuTitle"), menu->title());
    }
    if (const QWidget* owner = recordOwnerOf(window)) {
        o.insert(QStringLiteral("ownerClass"), QString::fromLatin1(owner->metaObject()->className()));
        o.insert(QStringLiteral("ownerTitle"), owner->windowTitle());
    }
    if (const QWidget* root = rootOf(window); root && root != window) {
        o.insert(QStringLiteral("rootClass"), QString::fromLatin1(root->metaObject()->className()));
        o.insert(QStringLiteral("rootTitle"), root->windowTitle());
    }
    if (InnermostEscape::isPopup(window)) {
        if (const QWidget* opener = openerOf(window)) {
            o.insert(QStringLiteral("opener"), describeWidget(opener));
        }
    }
    return o;
}

bool TestWindowRecord::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWindowType()) {
        noteMapPlace(static_cast<const QWindow*>(watched));
        return false;
    }
    if (event->type() != QEvent::Show || !watched->isWidgetType()) {
        return false;
    }
    const auto* widget = static_cast<const QWidget*>(watched);
    if (!widget->isWindow()) {
        return false;
    }
    QJsonObject show = describe(widget);
    show.insert(QStringLiteral("seq"), ++mCount);
    // Its native window is mapped within this show, after any show it makes itself: a show
    // older than those ones was not mapped and its window may be gone.
    for (auto it = mUnmapped.begin(); it != mUnmapped.end();) {
        it = it.value() < mCount - kMaxNestedShows ? mUnmapped.erase(it) : std::next(it);
    }
    if (const QWindow* handle = widget->windowHandle()) {
        mUnmapped.insert(handle, mCount);
    }
    mShows.append(show);
    while (mShows.size() > kMaxShows) {
        mMappedWindows.remove(mShows.first().toObject().value(QStringLiteral("seq")).toInt());
        mShows.removeFirst();
    }
    return false;
}

void TestWindowRecord::noteMapPlace(const QWindow* window)
{
    // A native window hears of its show after its widget's show has run, just before the window
    // system maps it: the place it is mapped at is the one the program asked for.
    const auto pending = mUnmapped.find(window);
    if (pending == mUnmapped.end()) {
        return;
    }
    const int seq = pending.value();
    mUnmapped.erase(pending);
    for (int i = mShows.size() - 1; i >= 0; --i) {
        QJsonObject show = mShows.at(i).toObject();
        if (show.value(QStringLiteral("seq")).toInt() != seq) {
            continue;
        }
        const QRect r = window->geometry();
        show.insert(QStringLiteral("mappedAt"), QJsonArray{r.x(), r.y(), r.width(), r.height()});
        mShows.replace(i, show);
        mMappedWindows.insert(seq, const_cast<QWindow*>(window));
        return;
    }
}
