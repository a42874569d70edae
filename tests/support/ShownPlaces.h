#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace velmo::test {

// Where each window stood when it was first shown, which is the place its map hands the window
// system: a window manager may leave a window that is moved right after its map where it was
// mapped, so a window should be shown where it is to stay.
class ShownPlaces : public QObject
{
public:
    ShownPlaces() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShownPlaces() override { QCoreApplication::instance()->removeEventFilter(this); }

    // The window's place at its first show since this began; null when it was not shown.
    QRect firstShownAt(const QWidget* widget) const
    {
        const QWindow* window = widget ? widget->windowHandle() : nullptr;
        return window ? m_places.value(window) : QRect();
    }

    // Each of the windows that was not shown, or stands elsewhere than where it was shown.
    QStringList movedSinceShown(const QList<const QWidget*>& widgets) const
    {
        QStringList moved;
        for (const QWidget* widget : widgets) {
            const QString name =
                widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("null");
            const QRect first = firstShownAt(widget);
            if (first.isNull()) {
                moved << name + QStringLiteral(" was not shown");
            } else if (first.topLeft() != widget->geometry().topLeft()) {
                moved << QStringLiteral("%1 shown at %2,%3, now at %4,%5")
                             .arg(name)
                             .arg(first.x())
                             .arg(first.y())
                             .arg(widget->geometry().x())
                             .arg(widget->geometry().y());
            }
        }
        return moved;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window hears of its show before the window system maps it.
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            const auto* window = static_cast<const QWindow*>(watched);
            if (!m_places.contains(window)) {
                m_places.insert(window, window->geometry());
            }
        }
        return false;
    }

private:
    QHash<const QWindow*, QRect> m_places;
};

} // namespace velmo::test
