#include "core/TestWidgetQuery.h"

#include "base/seams/ScreenshotSeam.h"
#include "core/TestPointerRecord.h"
#include "core/TestWindowRecord.h"
#include "configuration/ConfStorage.h"
#include "keymouse/JuxKeyMouseHook.h"

#include "platform/kits/LoopTurnMeter.h"
#include "widget/InnermostEscape.h"
#include "widget/WidgetTextFit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Bounds for trees of long lists and tables: a test looks for what it can see.
constexpr int kMaxDepth = 64;
constexpr int kMaxChildren = 400;
constexpr int kMaxNodes = 20000;

QJsonArray statesOf(const QAccessible::State& state)
{
    QJsonArray states;
    const struct
    {
        bool on;
        const char* name;
    } flags[] = {
        {bool(state.checkable), "checkable"}, {bool(state.checked), "checked"},
        {bool(state.disabled), "disabled"},   {bool(state.focused), "focused"},
        {bool(state.pressed), "pressed"},     {bool(state.selected), "selected"},
        {bool(state.expanded), "expanded"},   {bool(state.readOnly), "readOnly"},
        {bool(state.offscreen), "offscreen"}, {bool(state.active), "active"},
        {bool(state.hasPopup), "hasPopup"},
    };
    for (const auto& f : flags) {
        if (f.on) {
            states.append(QLatin1String(f.name));
        }
    }
    return states;
}

QJsonArray rectJson(const QRect& r)
{
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

// What the widget's texts need and have, and whether it stands beyond its parent or scrolls
// sideways (WidgetTextFit): what a test judges for whole texts.
void addFitFacts(const QWidget* widget, QJsonObject* item)
{
    QJsonArray fit;
    for (const WidgetTextFit::Piece& piece : WidgetTextFit::piecesOf(widget)) {
        QJsonObject p{{QStringLiteral("kind"), piece.kind},
                      {QStringLiteral("text"), piece.text},
                      {QStringLiteral("need"), QJsonArray{piece.needWidth, piece.needHeight}},
                      {QStringLiteral("have"), QJsonArray{piece.haveWidth, piece.haveHeight}}};
        if (piece.elided) {
            p.insert(QStringLiteral("elided"), true);
        }
        if (!piece.toolTip.isEmpty()) {
            p.insert(QStringLiteral("toolTip"), piece.toolTip);
        }
        fit.append(p);
    }
    if (!fit.isEmpty()) {
        item->insert(QStringLiteral("fit"), fit);
    }
    if (WidgetTextFit::beyondParent(widget)) {
        item->insert(QStringLiteral("beyondParent"), true);
    }
    if (WidgetTextFit::scrollsSideways(widget)) {
        item->insert(QStringLiteral("scrollsSideways"), true);
    }
}

// `clip` is the part of the screen the ancestors' widgets show: a scroll area's viewport cuts what
// lies beyond it, a popup not shown has no place at all.
void collect(QAccessibleInterface* node, int window, QRect clip, int depth, QJsonArray* out)
{
    if (!node || !node->isValid() || depth > kMaxDepth || out->size() >= kMaxNodes) {
        return;
    }
    const QAccessible::State state = node->state();
    if (state.invisible) {
        return;
    }
    const QRect rect = node->rect();
    if (const QWidget* widget = qobject_cast<const QWidget*>(node->object())) {
        clip &= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    QJsonArray states = statesOf(state);
    // Qt leaves hasPopup off a menu's entry that opens a submenu.
    if (const QAction* action = qobject_cast<const QAction*>(node->object());
        action && action->menu() && !state.hasPopup) {
        states.append(QStringLiteral("hasPopup"));
    }
    if (!clip.contains(rect.center())) {
        states.append(QStringLiteral("clipped"));
    }
    QJsonObject item{
        {QStringLiteral("window"), window},
        {QStringLiteral("role"),
         QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()))},
        {QStringLiteral("name"), node->text(QAccessible::Name)},
        {QStringLiteral("rect"), QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}},
        {QStringLiteral("states"), states},
    };
    const QString value = node->text(QAccessible::Value);
    if (!value.isEmpty()) {
        item.insert(QStringLiteral("value"), value);
    }
    const QString description = node->text(QAccessible::Description);
    if (!description.isEmpty()) {
        item.insert(QStringLiteral("description"), description);
    }
    if (QObject* object = node->object()) {
        const QMetaObject* meta = object->metaObject();
        item.insert(QStringLiteral("class"), QString::fromLatin1(meta->className()));
        // The states the widget's own class declares (a ball docked, a switch's knob).
        QJsonObject properties;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QVariant value = property.isReadable() ? property.read(object) : QVariant();
            if (value.type() == QVariant::Bool || value.type() == QVariant::Int ||
                value.type() == QVariant::Double) {
                properties.insert(QString::fromLatin1(property.name()), QJsonValue::fromVariant(value));
            }
        }
        if (!properties.isEmpty()) {
            item.insert(QStringLiteral("properties"), properties);
        }
        if (!object->objectName().isEmpty()) {
            item.insert(QStringLiteral("object"), object->objectName());
        }
        if (const auto* widget = qobject_cast<const QWidget*>(object)) {
            addFitFacts(widget, &item);
        }
        // What its list shows once opened: a test reads a closed list's texts at the box.
        if (const auto* combo = qobject_cast<const QComboBox*>(object)) {
            QJsonArray entries;
            for (int i = 0; i < std::min(combo->count(), kMaxChildren); ++i) {
                entries.append(combo->itemText(i));
            }
            if (!entries.isEmpty()) {
                item.insert(QStringLiteral("entries"), entries);
            }
        }
    }
    out->append(item);
    const int children = qMin(node->childCount(), kMaxChildren);
    for (int i = 0; i < children; ++i) {
        collect(node->child(i), window, clip, depth + 1, out);
    }
}

// A window on the screen: its own exposed, or, embedded in a scene (the overlay's bars), its
// proxy shown in an exposed view.
bool shownOnScreen(const QWidget* top)
{
    const QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
    if (!proxy) {
        const QWindow* handle = top->windowHandle();
        return handle && handle->isExposed();
    }
    if (!proxy->isVisible() || !proxy->scene()) {
        return false;
    }
    const QList<QGraphicsView*> views = proxy->scene()->views();
    return std::any_of(views.begin(), views.end(), [](const QGraphicsView* view) {
        const QWindow* handle = view->window()->windowHandle();
        return view->isVisible() && handle && handle->isExposed();
    });
}

// Every popup the program holds, shown or not, with what opens it: a test compares them with
// the popups it knows of.
QJsonArray popupsHeld()
{
    QJsonArray popups;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (!InnermostEscape::isPopup(top)) {
            continue;
        }
        QJsonObject o = TestWindowRecord::describe(top);
        o.insert(QStringLiteral("visible"), top->isVisible());
        popups.append(o);
    }
    return popups;
}

} // namespace

QString TestWidgetQuery::answerFolder()
{
    const QString folder = qEnvironmentVariable("VELMO_TEST_QUERY_DIR");
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

TestWidgetQuery::TestWidgetQuery(const QString& folder, QObject* parent) : QObject(parent), mFolder(folder) {}

namespace {

bool plainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(name).hasMatch();
}

QJsonArray turnsJson(const std::vector<LoopTurnMeter::Turn>& turns)
{
    QJsonArray list;
    for (const LoopTurnMeter::Turn& turn : turns) {
        list.append(QJsonObject{{QStringLiteral("atMs"), turn.atMs},
                                {QStringLiteral("wallMs"), turn.wallMs},
                                {QStringLiteral("cpuMs"), turn.cpuMs},
                                {QStringLiteral("waits"), double(turn.waits)},
                                {QStringLiteral("faults"), double(turn.faults)}});
    }
    return list;
}

} // namespace

bool TestWidgetQuery::loopTurns(const QString& name)
{
    if (!plainName(name) || !LoopTurnMeter::isInstalled()) {
        qWarning("[TestWidgetQuery::loopTurns] Refused an answer name or no meter");
        return false;
    }
    const LoopTurnMeter::Summary turns = LoopTurnMeter::summary();
    return writeJson(name, QJsonObject{{QStringLiteral("turns"), double(turns.turns)},
                                       {QStringLiteral("turnsOver5MsCpu"), double(turns.turnsOver5MsCpu)},
                                       {QStringLiteral("cpuMs"), turns.cpuMs},
                                       {QStringLiteral("longestByCpu"), turnsJson(turns.longestByCpu)},
                                       {QStringLiteral("longestByWall"), turnsJson(turns.longestByWall)}});
}

bool TestWidgetQuery::setLanguage(const QString& code)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z-]{2,16}$"));
    if (!plain.match(code).hasMatch()) {
        qWarning("[TestWidgetQuery::setLanguage] Refused a language code");
        return false;
    }
    ConfStorage::instance()->set<QString>(QStringLiteral("System.Language"), code);
    return true;
}

bool TestWidgetQuery::widgets(const QString& name)
{
    if (!plainName(name)) {
        qWarning("[TestWidgetQuery::widgets] Refused an answer name");
        return false;
    }
    // Answered from the event loop, once everything the window system sent before the question
    // (the test's clicks and keys) has been handled. A key handled in that flush may open a dialog,
    // whose own loop would hold the flush, and the answer, until the dialog closed: the answer is
    // then written from inside that loop, with the dialog shown.
    QMetaObject::invokeMethod(
        this,
        [this, name] {
            const auto written = std::make_shared<bool>(false);
            const auto answer = [this, name, written] {
                if (!*written) {
                    *written = true;
                    writeAnswer(name);
                }
            };
            QTimer::singleShot(0, this, answer);
            QGuiApplication::sync();
            answer();
        },
        Qt::QueuedConnection);
    return true;
}

bool TestWidgetQuery::looks(const QString& name)
{
    if (!plainName(name)) {
        qWarning("[TestWidgetQuery::looks] Refused an answer name");
        return false;
    }
    QMetaObject::invokeMethod(
        this,
        [this, name] {
            QJsonArray windows;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible() || top->width() <= 0 || top->height() <= 0) {
                    continue;
                }
                // The window as it paints itself now, small: its mean grey says light or dark.
                // A picture shown inside it has the picture's colours, not the theme's.
                QImage full = top->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                {
                    QPainter clear(&full);
                    clear.setCompositionMode(QPainter::CompositionMode_Source);
                    const qreal ratio = full.devicePixelRatio();
                    clear.scale(1.0 / ratio, 1.0 / ratio);
                    for (QWidget* part : top->findChildren<QWidget*>()) {
                        if (part->isVisible() &&
                            part->property(WidgetTextFit::kShowsPictureNotTheme).toBool()) {
                            const QRect r(part->mapTo(top, QPoint(0, 0)), part->size());
                            clear.fillRect(
                                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio),
                                Qt::transparent);
                        }
                    }
                }
                const QImage shown = full.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                double sum = 0;
                int counted = 0;
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        const QColor c = shown.pixelColor(x, y);
                        if (c.alpha() > 128) {
                            sum += qGray(c.rgb());
                            ++counted;
                        }
                    }
                }
                windows.append(QJsonObject{
                    {QStringLiteral("title"), top->windowTitle()},
                    {QStringLiteral("class"), QString::fromLatin1(top->metaObject()->className())},
                    {QStringLiteral("rect"), rectJson(top->geometry())},
                    {QStringLiteral("grey"), counted ? sum / counted : -1.0},
                });
            }
            writeJson(name, QJsonObject{{QStringLiteral("windows"), windows}});
        },
        Qt::QueuedConnection);
    return true;
}

void TestWidgetQuery::writeAnswer(const QString& name)
{
    QJsonArray windows;
    QJsonArray nodes;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) {
            continue;
        }
        const QRect frame = top->frameGeometry();
        // On the screen also for a window embedded in a scene, whose geometry is the scene's.
        const QRect place(top->mapToGlobal(QPoint(0, 0)), top->size());
        QJsonObject window = TestWindowRecord::describe(top);
        window.insert(QStringLiteral("rect"),
                      QJsonArray{place.x(), place.y(), place.width(), place.height()});
        window.insert(QStringLiteral("frame"),
                      QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()});
        window.insert(QStringLiteral("exposed"), shownOnScreen(top));
        window.insert(QStringLiteral("active"), top->isActiveWindow());
        if (const QScreen* screen = top->screen()) {
            window.insert(QStringLiteral("workArea"), rectJson(screen->availableGeometry()));
            window.insert(QStringLiteral("ratio"), screen->devicePixelRatio());
        }
        if (const auto* files = qobject_cast<const QFileDialog*>(top)) {
            window.insert(QStringLiteral("directory"), files->directory().absolutePath());
        }
        windows.append(window);
        collect(QAccessible::queryAccessibleInterface(top), windows.size() - 1, place, 0, &nodes);
    }
    QJsonObject pointer;
    if (const TestPointerRecord* record = TestPointerRecord::instance()) {
        pointer = QJsonObject{{QStringLiteral("event"), int(record->last())},
                              {QStringLiteral("at"), QJsonArray{record->at().x(), record->at().y()}}};
    }
    const TestWindowRecord* record = TestWindowRecord::instance();
    writeJson(name, QJsonObject{{QStringLiteral("windows"), windows},
                                {QStringLiteral("nodes"), nodes},
                                {QStringLiteral("globalInput"), JuxKeyMouseHook::installedHookTypes()},
                                {QStringLiteral("pointer"), pointer},
                                {QStringLiteral("popups"), popupsHeld()},
                                {QStringLiteral("preparingAhead"),
                                 ScreenshotSeam::installed() && ScreenshotSeam::current().preparingAhead()},
                                {QStringLiteral("shows"), record ? record->shows() : QJsonArray()},
                                {QStringLiteral("innermostEscape"),
                                 InnermostEscape::innermost()
                                     ? TestWindowRecord::describe(InnermostEscape::innermost())
                                     : QJsonObject()}});
}

bool TestWidgetQuery::writeJson(const QString& name, const QJsonObject& answer)
{
    // Shown whole by its rename, but never synced to the disk: a test asks hundreds of times, and
    // a sync each took longer than the answer on a loaded machine.
    const QString path = QDir(mFolder).filePath(name + QStringLiteral(".json"));
    QFile part(path + QStringLiteral(".part"));
    const QByteArray bytes = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    const bool written = part.open(QIODevice::WriteOnly | QIODevice::Truncate) && part.write(bytes) == bytes.size();
    part.close();
    if (!written ||
        std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        part.remove();
        qWarning("[TestWidgetQuery::writeJson] Cannot write the answer");
        return false;
    }
    return true;
}
