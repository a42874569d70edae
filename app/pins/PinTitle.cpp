#include "pins/PinTitle.h"

#include "base/GlobalSettings.h"
#include "pins/PinWindowBase.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "style/ProgramStyleSheet.h"
#include "systemutils/WindowStateUtils.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>

#include <cmath>

PinTitle::PinTitle(PinWindowBase* pinWindow) : QLineEdit(pinWindow), mPinWindow(pinWindow)
{
    // A tool window of the pin, which the window manager knows (a tooltip window it does not): it
    // hands the keyboard back to the pin after Enter and stacks the title with the pin, under the
    // panels shown later.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignCenter);
    setPlaceholderText(tr("Enter title"));
    setReadOnly(true);
    applyStyle();
    mPreferredSize = sizeHint();
    updatePosition();
}

void PinTitle::applyStyle()
{
    const double ratio = mPinWindow ? mPinWindow->screenPixelRatio() : getPixelRatio(static_cast<const QWidget*>(this));
    if (mStyleRatio != 0 && std::abs(ratio - mStyleRatio) < 1e-9) {
        return;
    }
    AppleStyleParams params;
    params.qssFiles = QStringList{programStyleSheet(QStringLiteral("res/qss/PinTitle.qss"), QStringLiteral(":/qss/PinTitle"))};
    params.pixelRatio = ratio;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    const bool restyled = mStyleRatio != 0;
    mStyleRatio = ratio;
    if (restyled) {
        mPreferredSize = measuredSize();
    }
}

QSize PinTitle::measuredSize() const
{
    QSize size = sizeHint();
    const int x = xAdvance();
    if (mSizing == Sizing::Editing) {
        if (text().size() > 16) {
            size.rwidth() += x * std::max(0, int(text().size()) - 17);
        }
    } else if (mSizing == Sizing::Committed) {
        size.setWidth(size.width() + fontMetrics().horizontalAdvance(text()) - 17 * x);
    }
    return size;
}

int PinTitle::xAdvance() const
{
    return fontMetrics().horizontalAdvance(QLatin1Char('x'));
}

void PinTitle::enterChangeTitleState()
{
    setReadOnly(false);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    selectAll();
    mSizing = Sizing::Editing;
    mPreferredSize = measuredSize();
    updatePosition();
}

void PinTitle::setTitle(const QString& title)
{
    commit(title);
}

void PinTitle::commit(const QString& text)
{
    setReadOnly(true);
    deselect();
    // Committed looks committed even while the keyboard stays with the title.
    showEditingLook(false);
    emit sigTitleChangedByUser(text);
    setText(text);
    mSizing = Sizing::Committed;
    mPreferredSize = measuredSize();
    updatePosition();
}

void PinTitle::updatePosition()
{
    applyStyle();
    if (!mPinWindow) {
        return;
    }
    const QRect g = mPinWindow->geometry();
    const int m = mPinWindow->windowMargin();
    const int width = mPreferredSize.width();
    const int height = mPreferredSize.height();
    const int x = g.x() + g.width() / 2 - width / 2;
    const int y = GlobalSettings::instance().pin.titlePosition == 1 ? g.top() + m / 2 - height
                                                                     : g.bottom() - m / 2;
    setGeometry(x, y, width, height);
}

void PinTitle::givePinTheFocus()
{
    if (mPinWindow) {
        mPinWindow->activateWindow();
        mPinWindow->setFocus(Qt::OtherFocusReason);
    }
}

void PinTitle::showEditingLook(bool editing)
{
    setProperty("editing", editing ? "1" : "0");
    style()->unpolish(this);
    style()->polish(this);
}

void PinTitle::showEvent(QShowEvent* event)
{
    // Here, not when made: the native window is then made after the pin's, as its transient.
    SetWindowShowInTaskbar(this, false);
    QLineEdit::showEvent(event);
}

void PinTitle::focusInEvent(QFocusEvent* event)
{
    showEditingLook(!isReadOnly());
    QLineEdit::focusInEvent(event);
}

void PinTitle::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!isReadOnly()) {
        commit(text());
    }
}

void PinTitle::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        givePinTheFocus();
        // Where the window system gives no focus back (offscreen), the commit still happens.
        if (!isReadOnly()) {
            commit(text());
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PinTitle::mouseReleaseEvent(QMouseEvent* event)
{
    if (isReadOnly() && !hasSelectedText()) {
        givePinTheFocus();
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
