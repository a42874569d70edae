#include "widget/CloseKeyShortcut.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace {

// Notes a press of the key made while a popup was open. Qt closes the popup with that press and
// then, the popup gone, still activates the window's shortcut.
class PopupKeyWatch : public QObject
{
public:
    PopupKeyWatch(const QKeySequence& key, QObject* parent) : QObject(parent), mKey(key[0])
    {
        qApp->installEventFilter(this);
    }
    // Whether the last press of the key went to a popup; asking forgets it.
    bool takePopupPress() { return std::exchange(mPopupPress, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (int(key->key() | key->modifiers()) == mKey) {
                // A press the shortcut did not follow is forgotten with its release.
                mPopupPress =
                    type != QEvent::KeyRelease && (mPopupPress || QApplication::activePopupWidget());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int mKey;
    bool mPopupPress = false;
};

} // namespace

QShortcut* AddCloseKeyShortcut(QWidget* window, const QKeySequence& key, std::function<void()> close)
{
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    auto* watch = new PopupKeyWatch(key, shortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [watch, close = std::move(close)]() {
        if (watch->takePopupPress()) {
            return;
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // The popup closes itself, as a drop-down list or a menu does with Escape.
            QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &escape);
            if (QApplication::activePopupWidget() == popup) {
                popup->close();
            }
            return;
        }
        if (close) {
            close();
        }
    });
    return shortcut;
}
