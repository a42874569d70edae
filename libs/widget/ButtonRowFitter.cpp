#include "widget/ButtonRowFitter.h"

#include "widget/JuxFlatButton.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

ButtonRowFitter::ButtonRowFitter(QWidget* row, const QList<JuxFlatButton*>& buttons) : QObject(row), mRow(row)
{
    for (JuxFlatButton* button : buttons) {
        mButtons << button;
        // A new title or font changes what the row needs.
        button->installEventFilter(this);
    }
    row->installEventFilter(this);
}

int ButtonRowFitter::layoutWidth(const QLayout* layout) const
{
    if (!layout) {
        return 0;
    }
    int width = 0;
    int items = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->isEmpty()) {
            continue;
        }
        ++items;
        if (QWidget* widget = item->widget()) {
            auto* button = qobject_cast<JuxFlatButton*>(widget);
            if (button && mButtons.contains(button)) {
                width += button->fullSizeHint().width();
            } else if (widget->layout()) {
                const QMargins m = widget->layout()->contentsMargins();
                width += qMax(layoutWidth(widget->layout()) + m.left() + m.right(), widget->minimumWidth());
            } else {
                width += qMax(widget->sizeHint().width(), widget->minimumWidth());
            }
        } else if (item->layout()) {
            width += layoutWidth(item->layout());
        } else {
            width += item->minimumSize().width();
        }
    }
    const auto* box = qobject_cast<const QBoxLayout*>(layout);
    const int spacing = box ? box->spacing() : layout->spacing();
    return width + qMax(0, items - 1) * qMax(0, spacing);
}

int ButtonRowFitter::fullWidth() const
{
    if (!mRow || !mRow->layout()) {
        return 0;
    }
    const QMargins m = mRow->layout()->contentsMargins();
    return layoutWidth(mRow->layout()) + m.left() + m.right();
}

void ButtonRowFitter::refit()
{
    if (!mRow) {
        return;
    }
    // Narrower than the titles need: glyphs alone only where the window cannot grow by the
    // difference within its screen's work area (a window not yet laid out can).
    const int missing = fullWidth() - mRow->width();
    const QWidget* window = mRow->window();
    const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const bool roomToGrow = screen && window->width() + missing <= screen->availableGeometry().width();
    const bool shown = missing <= 0 || roomToGrow;
    for (const QPointer<JuxFlatButton>& button : qAsConst(mButtons)) {
        if (button) {
            button->setTitleShown(shown);
        }
    }
}

bool ButtonRowFitter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == mRow) {
            refit();
        }
        break;
    case QEvent::FontChange:
    case QEvent::LanguageChange:
    case QEvent::LayoutRequest:
        refit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
