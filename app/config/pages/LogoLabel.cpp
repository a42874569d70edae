#include "config/pages/LogoLabel.h"

#include "config/pages/DebugDialog.h"

#include <QMouseEvent>

namespace LogoLabelImpl {
const LogoLabel::DebugOpener* gOpener = nullptr;
} // namespace LogoLabelImpl

LogoLabel::LogoLabel(QWidget* parent)
    : QLabel(parent)
{
}

void LogoLabel::setDebugOpenerForTest(const DebugOpener* opener)
{
    LogoLabelImpl::gOpener = opener;
}

void LogoLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ShiftModifier) {
        if (++mPresses == 5) {
            mPresses = 0;
            if (LogoLabelImpl::gOpener) {
                (*LogoLabelImpl::gOpener)();
            } else {
                DebugDialog dialog(nullptr);
                dialog.exec();
            }
        }
    }
    QLabel::mousePressEvent(event);
}
