#include "editor/items/serial/SerialIndexDialog.h"

#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "style/ShadowUtils.h"
#include "utils/ColorHelpers.h"
#include "systemutils/WindowStateUtils.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

SerialIndexDialog::SerialIndexDialog(QWidget* parent) : QDialog(parent)
{
    double r = getPixelRatio(QCursor::pos());
    if (r <= 0) {
        r = 1;
    }
    auto px = [r](double n) { return int(std::lround(n * r)); };
    setObjectName(QStringLiteral("serialSizeDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlag(Qt::FramelessWindowHint);
    SetWindowTopmost(this, true, JuxWindowTypeEditDialog);
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QWidget(this);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(px(24), px(24), px(24), px(24));
    frameLayout->setSpacing(0);
    setFixedSize(2 * px(24) + px(360), px(168) + 2 * px(24));

    auto* container = new QWidget(frame);
    container->setObjectName(QStringLiteral("serialSizeDialogContainer"));
    container->setAttribute(Qt::WA_StyledBackground);
    frameLayout->addWidget(container);
    auto* column = new QVBoxLayout(container);
    column->setContentsMargins(px(16), px(16), px(16), px(16));
    column->setSpacing(px(16));

    auto* header = new QWidget(container);
    header->setObjectName(QStringLiteral("serialSizeHeaderBlock"));
    header->setAttribute(Qt::WA_StyledBackground);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(px(8));
    auto* icon = new QLabel(header);
    icon->setObjectName(QStringLiteral("serialSizeHeaderIconLabel"));
    headerRow->addWidget(icon);
    auto* title = new QLabel(tr("Serial Number"), header);
    title->setObjectName(QStringLiteral("serialSizeTitleLabel"));
    headerRow->addWidget(title);
    headerRow->addStretch();
    auto* close = new JuxIconButton(header);
    close->setObjectName(QStringLiteral("serialSizeCloseButton"));
    close->setIconChar(QChar(0xE62E));
    close->setToolTip(tr("Close"));
    headerRow->addWidget(close);
    column->addWidget(header);

    mInput = new QLineEdit(container);
    mInput->setObjectName(QStringLiteral("serialSizeInput"));
    mInput->setValidator(new QIntValidator(mMinimum, kMaxIndex, mInput));
    mInput->setPlaceholderText(tr("Input number"));
    mInput->setAlignment(Qt::AlignCenter);
    column->addWidget(mInput, 0, Qt::AlignCenter);

    auto* actions = new QWidget(container);
    actions->setObjectName(QStringLiteral("serialSizeActionBlock"));
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(px(16));
    mCancel = new QPushButton(tr("Cancel"), actions);
    mCancel->setObjectName(QStringLiteral("serialSizeCancelButton"));
    mCancel->setCheckable(true);
    mCancel->setAutoExclusive(true);
    mConfirm = new QPushButton(tr("Confirm"), actions);
    mConfirm->setObjectName(QStringLiteral("serialSizeConfirmButton"));
    mConfirm->setCheckable(true);
    mConfirm->setAutoExclusive(true);
    mConfirm->setChecked(true);
    mConfirm->setDefault(true);
    actionRow->addWidget(mCancel);
    actionRow->addWidget(mConfirm);
    column->addWidget(actions);

    AddShadowToWindow(container);
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/qss/SerialIndexDialog")};
    params.pixelRatio = r;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    adjustDialogToCursorCenter(this);

    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(mCancel, &QPushButton::clicked, this, [this]() {
        if (mResetMode) {
            mResetRequested = true;
            accept();
        } else {
            reject();
        }
    });
    connect(mConfirm, &QPushButton::clicked, this, &SerialIndexDialog::onConfirm);
    connect(mInput, &QLineEdit::returnPressed, this, &SerialIndexDialog::onConfirm);
    connect(mInput, &QLineEdit::textChanged, this, &SerialIndexDialog::validate);
    validate();
}

void SerialIndexDialog::onConfirm()
{
    validate();
    if (mConfirm->isEnabled()) {
        accept();
    }
}

void SerialIndexDialog::validate()
{
    bool ok = false;
    const int n = mInput->text().trimmed().toInt(&ok, 10);
    mConfirm->setEnabled(ok && n > 0);
}

void SerialIndexDialog::setResetMode(bool on)
{
    mResetMode = on;
    mCancel->setText(on ? tr("Reset") : tr("Cancel"));
}

void SerialIndexDialog::setMinimum(int minimum)
{
    mMinimum = std::max(minimum, 0);
    mInput->setValidator(new QIntValidator(mMinimum, kMaxIndex, mInput));
    bool ok = false;
    const int n = mInput->text().trimmed().toInt(&ok, 10);
    mInput->setText(QString::number(ok && n >= mMinimum ? n : mMinimum));
    mInput->setFocus(Qt::OtherFocusReason);
    mInput->selectAll();
    validate();
}

void SerialIndexDialog::setValue(int n)
{
    mInput->setText(QString::number(std::max(mMinimum, n)));
    mInput->setFocus(Qt::OtherFocusReason);
    mInput->selectAll();
    validate();
}

int SerialIndexDialog::value() const
{
    bool ok = false;
    const int n = mInput->text().trimmed().toInt(&ok, 10);
    return (ok && n >= mMinimum) ? n : mMinimum;
}

void SerialIndexDialog::mousePressEvent(QMouseEvent* event)
{
    QWidget* child = childAt(event->pos());
    if (event->button() == Qt::LeftButton && !qobject_cast<QAbstractButton*>(child) && !qobject_cast<QLineEdit*>(child)) {
        mDragging = true;
        mDragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void SerialIndexDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (mDragging) {
        move(event->globalPos() - mDragOffset);
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void SerialIndexDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mDragging = false;
    }
    QDialog::mouseReleaseEvent(event);
}
