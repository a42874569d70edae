#include "editor/arrange/EditItemIconLabel.h"

#include "editor/EditItemMeta.h"
#include "platform/kits/VelmoIcon.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QElapsedTimer>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace EditItemIconLabelDetail {

QElapsedTimer& lastDragEnd()
{
    static QElapsedTimer timer;
    return timer;
}

} // namespace EditItemIconLabelDetail

EditItemIconLabel::EditItemIconLabel(QWidget* parent)
    : JuxIconLabel(parent)
{
    setCursor(Qt::OpenHandCursor);
}

bool EditItemIconLabel::inBounceGuard()
{
    const QElapsedTimer& timer = EditItemIconLabelDetail::lastDragEnd();
    return timer.isValid() && timer.elapsed() < 100;
}

QMimeData* EditItemIconLabel::createMimeData(const QString& name)
{
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kMimeType), name.toUtf8());
    mime->setText(name);
    return mime;
}

QString EditItemIconLabel::droppedName(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(QLatin1String(kMimeType))) {
        return {};
    }
    const QByteArray bytes = mime->data(QLatin1String(kMimeType));
    if (bytes.isEmpty() || bytes.size() > kMaxNameBytes) {
        qWarning() << "[EditItemIconLabel::droppedName] refused a drop of" << bytes.size() << "bytes";
        return {};
    }
    const QString name = QString::fromUtf8(bytes);
    if (!EditItemMeta::get(name)) {
        qWarning() << "[EditItemIconLabel::droppedName] refused a drop of an unknown tool";
        return {};
    }
    return name;
}

void EditItemIconLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (inBounceGuard()) {
            event->ignore();
            return;
        }
        mPressPos = event->pos();
        mDragging = false;
        mPressed = true;
        setCursor(Qt::ClosedHandCursor);
    }
    JuxIconLabel::mousePressEvent(event);
}

void EditItemIconLabel::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && mPressed && !mDragging &&
        (event->pos() - mPressPos).manhattanLength() >= QApplication::startDragDistance()) {
        mDragging = true;
        startDrag();
        return;
    }
    JuxIconLabel::mouseMoveEvent(event);
}

void EditItemIconLabel::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(Qt::OpenHandCursor);
    mDragging = false;
    mPressed = false;
    JuxIconLabel::mouseReleaseEvent(event);
}

void EditItemIconLabel::startDrag()
{
    QPointer<EditItemIconLabel> self(this);
    emit sigDragStarted(this);
    if (!self) {
        qWarning() << "[EditItemIconLabel::startDrag] Drag source was destroyed when drag started";
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(createMimeData(mEditItemName));
    const QPixmap picture = VelmoIcon::Pixmap(iconChar(), palette().color(QPalette::WindowText), iconSize());
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::MoveAction);
    if (!self) {
        qWarning() << "[EditItemIconLabel::startDrag] Drag source was destroyed during drag";
        return;
    }
    EditItemIconLabelDetail::lastDragEnd().restart();
    mPressed = false;
    mDragging = false;
    setCursor(Qt::OpenHandCursor);
    emit sigDragFinished(this);
}
