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

void applyFit(QDialog* dialog)
{
    QLayout* layout = dialog->layout();
    if (!layout) {
        return;
    }
    dialog->ensurePolished();
    const QSize least = layout->totalMinimumSize();
    if (least.width() <= kNominalSize.width() && neededHeight(layout, kNominalSize.width()) <= kNominalSize.height()) {
        if (dialog->size() != kNominalSize || dialog->minimumSize() != dialog->maximumSize()) {
            dialog->setFixedSize(kNominalSize);
        }
        return;
    }
    // The window manager's frame once it is known; until then a title bar and thin sides.
    const double ratio = getPixelRatio(dialog);
    const bool framed = dialog->isVisible() && dialog->frameGeometry().height() > dialog->height();
    const int frameWidth = framed ? dialog->frameGeometry().width() - dialog->width() : int(8 * ratio);
    const int frameHeight = framed ? dialog->frameGeometry().height() - dialog->height() : int(32 * ratio);
    const QRect area = DialogBodyScrollArea::availableGeometry(dialog);
    int width = qMax(qMax(kNominalSize.width(), int(ratio * 400.0)), least.width());
    if (area.isValid()) {
        width = qMin(width, area.width() - frameWidth);
    }
    const int asked = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    int height = qMax(qMax(kNominalSize.height(), neededHeight(layout, width)), asked);
    if (area.isValid()) {
        height = qMin(height, area.height() - frameHeight);
    }
    if (dialog->size() != QSize(width, height) || dialog->minimumSize() != dialog->maximumSize()) {
        dialog->setFixedSize(width, height);
    }
    // Placed at its earlier size, it may now reach beyond the work area: moved back, frame and all.
    if (framed && area.isValid()) {
        const QRect frame = dialog->frameGeometry();
        const int x = qBound(area.left(), frame.left(), qMax(area.left(), area.right() + 1 - frame.width()));
        const int y = qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() + 1 - frame.height()));
        if (x != frame.left() || y != frame.top()) {
            dialog->move(dialog->pos() + QPoint(x - frame.left(), y - frame.top()));
        }
    }
}

// Fits the dialog again when it shows (its screen known) and when its pages ask anew.
class BindDialogFit : public QObject
{
public:
    explicit BindDialogFit(QDialog* dialog) : QObject(dialog), m_dialog(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_dialog && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) &&
            !m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_queued = false;
                    if (m_dialog) {
                        applyFit(m_dialog);
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QDialog> m_dialog;
    bool m_queued = false;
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
