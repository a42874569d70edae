#include "widget/ComboPopupBackdrop.h"

#include "systemutils/WindowStateUtils.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>

namespace ComboPopupBackdrop {

namespace {

constexpr char kFilled[] = "velmoListBackdrop";

// Paints the list's own background under everything the window shows.
class Backdrop : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* container = static_cast<QWidget*>(watched);
            auto* box = qobject_cast<QComboBox*>(container->parentWidget());
            if (box && box->view()) {
                QPainter painter(container);
                painter.fillRect(container->rect(), box->view()->palette().color(QPalette::Base));
            }
        }
        return false;
    }
};

class Watcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            watched->inherits("QComboBoxPrivateContainer")) {
            fillBehind(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

} // namespace

void install()
{
    static QObject* watcher = nullptr;
    if (watcher || !qApp) {
        return;
    }
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
}

void fillBehind(QWidget* container)
{
    if (!container || !container->testAttribute(Qt::WA_TranslucentBackground) ||
        container->property(kFilled).toBool() || IsCompositingManagerRunning()) {
        return;
    }
    container->setProperty(kFilled, true);
    container->installEventFilter(new Backdrop(container));
    container->update();
}

} // namespace ComboPopupBackdrop
