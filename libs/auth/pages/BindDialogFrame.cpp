#include "auth/pages/BindDialogFrame.h"

#include "auth/pages/AccountRequest.h"
#include "auth/pages/AuthStyleSheet.h"
#include "auth/pages/BindStatusWidget.h"
#include "network/JuxNetworkReply.h"
#include "notification/JuxMsgBox.h"
#include "style/PixelRatio.h"
#include "widget/DialogBodyScrollArea.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace JuxAuth {

namespace {

const QSize kNominalSize(480, 400);
const char* const kFitProperty = "bindDialogFit";

// The height the layout needs at a width: its minimum, or more where wrapped texts ask for it.
int neededHeight(QLayout* layout, int width)
{
    const int least = layout->totalMinimumSize().height();
    return layout->hasHeightForWidth() ? qMax(least, layout->totalHeightForWidth(width)) : least;
}

// The dialog's size: nominal where its pages fit it, else grown within the work area.
QSize fittedSize(QDialog* dialog, QLayout* layout, const QRect& area, const QSize& frame)
{
    const QSize least = layout->totalMinimumSize();
    if (least.width() <= kNominalSize.width() && neededHeight(layout, kNominalSize.width()) <= kNominalSize.height()) {
        return kNominalSize;
    }
    int width = qMax(qMax(kNominalSize.width(), int(getPixelRatio(dialog) * 400.0)), least.width());
    if (area.isValid()) {
        width = qMin(width, area.width() - frame.width());
    }
    const int asked = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    int height = qMax(qMax(kNominalSize.height(), neededHeight(layout, width)), asked);
    if (area.isValid()) {
        height = qMin(height, area.height() - frame.height());
    }
    return QSize(width, height);
}

void applyFit(QDialog* dialog)
{
    QLayout* layout = dialog->layout();
    if (!layout) {
        return;
    }
    dialog->ensurePolished();
    // The window manager's frame once it is known; until then a title bar and thin sides.
    const double ratio = getPixelRatio(dialog);
    const bool framed = dialog->isVisible() && dialog->frameGeometry().height() > dialog->height();
    const QSize frame = framed ? dialog->frameGeometry().size() - dialog->size() : QSize(int(8 * ratio), int(32 * ratio));
    const QRect area = DialogBodyScrollArea::availableGeometry(dialog);
    const QSize size = fittedSize(dialog, layout, area, frame);
    if (dialog->size() != size || dialog->minimumSize() != dialog->maximumSize()) {
        dialog->setFixedSize(size);
    }
    // Placed at another size, or by its parent's place, it may reach beyond the work area: moved
    // back, frame and all.
    if (framed && area.isValid()) {
        const QPoint shift = DialogBodyScrollArea::shiftIntoArea(dialog->frameGeometry(), area);
        if (!shift.isNull()) {
            dialog->move(dialog->pos() + shift);
        }
    }
}

// Fits the dialog again when it shows (its screen known), once the window manager has placed it,
// and when its pages ask anew.
class BindDialogFit : public QObject
{
public:
    explicit BindDialogFit(QDialog* dialog) : QObject(dialog), m_watched(dialog), m_dialog(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A move counts until the window manager has framed and placed the window; later moves
        // are the user's own.
        const bool asked = event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest ||
                           (event->type() == QEvent::Move && !m_framed);
        // Compared as a plain object: while the dialog is being destroyed it is no longer a QDialog.
        if (asked && !m_queued && watched == m_watched) {
            m_queued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_queued = false;
                    if (m_dialog) {
                        applyFit(m_dialog);
                        m_framed = m_framed || (m_dialog->isVisible() && m_dialog->frameGeometry() != m_dialog->geometry());
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QObject* m_watched;
    QPointer<QDialog> m_dialog;
    bool m_queued = false;
    bool m_framed = false;
};

} // namespace

void fitBindDialogSize(QDialog* dialog)
{
    applyFit(dialog);
    if (!dialog->property(kFitProperty).toBool()) {
        dialog->setProperty(kFitProperty, true);
        new BindDialogFit(dialog);
    }
}

QString bindDialogStyleSheetPath()
{
    return authStyleSheetPath(QStringLiteral("LoginWidget.qss"));
}

QStackedWidget* setUpBindDialogFrame(QDialog* dialog, bool tight)
{
    dialog->setObjectName(QString::fromLatin1(dialog->metaObject()->className()));
    auto* layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    if (tight) {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto* stack = new QStackedWidget(dialog);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(stack);
    dialog->setFixedWidth(int(getPixelRatio(dialog) * 400.0));
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    applyAuthStyleSheets(dialog, {QStringLiteral("LoginWidget.qss")}, true);
    return stack;
}

void showPlainMessageBox(QWidget* parent, const QString& title, const QString& message)
{
    JuxMsgBox box(parent);
    box.setTitle(title);
    // Texts from the service: markup in them stays visible text, never a link.
    box.messageLabel()->setTextFormat(Qt::PlainText);
    box.setMessage(message);
    box.setButton(JuxMsgBox::ButtonConfirm, QCoreApplication::translate("BindDialog", "OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
}

void showBindErrorBox(const QString& message)
{
    showPlainMessageBox(nullptr, QCoreApplication::translate("BindDialog", "Error"), message);
}

void sendFinalRequest(QDialog* dialog, BindStatusWidget* statusPage, const FinalRequest& request)
{
    JuxNetworkReply* reply = postAccountRequest(request.endpoint, request.body, dialog);
    QObject::connect(reply, &JuxNetworkReply::replyFinished, dialog, [statusPage, request](const QByteArray& body) {
        const QJsonObject object = replyObject(body);
        int state = 0;
        if (replyState(object, &state) && state == 2) {
            statusPage->setStatus(BindStatusWidget::Succeeded, request.success);
            if (request.onSucceeded) {
                request.onSucceeded();
            }
            return;
        }
        if (request.onRefused) {
            request.onRefused(object);
        }
        statusPage->setStatus(BindStatusWidget::Failed, request.failure);
    });
    QObject::connect(reply, &JuxNetworkReply::replyError, dialog, [statusPage](const QString& message) {
        statusPage->setStatus(BindStatusWidget::Failed, message);
    });
}

} // namespace JuxAuth
