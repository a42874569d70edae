#include "longshot/LongShotSaveProgressDialog.h"

#include "widget/JuxSlider.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

LongShotSaveProgressDialog::LongShotSaveProgressDialog(QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/qss/LongShotSaveProgressDialog")})
{
    setWindowTitle(tr("Saving"));
    const double r = currentPixelRatio();
    auto* main = new QWidget;
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(qRound(16 * r));
    auto* area = new QWidget(main);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(qRound(4 * r));
    mLabel = new QLabel(tr("Save progress:"), area);
    mLabel->setProperty("LabelType", QStringLiteral("DialogProgressText"));
    mLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mLabel->setWordWrap(true);
    areaLayout->addWidget(mLabel);
    mSlider = new JuxSlider(area);
    mSlider->setMinimum(0);
    mSlider->setMaximum(100);
    mSlider->setValue(0);
    mSlider->setTicksVisible(false);
    mSlider->setTickPosition(JuxSlider::NoTicks);
    // It only shows the progress.
    mSlider->setFocusPolicy(Qt::NoFocus);
    mSlider->setAttribute(Qt::WA_TransparentForMouseEvents);
    areaLayout->addWidget(mSlider);
    mainLayout->addWidget(area);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    mCancelButton = new QPushButton(tr("Cancel"), main);
    mCancelButton->setObjectName(QStringLiteral("longShotSaveCancelButton"));
    mCancelButton->setProperty("ButtonType", QStringLiteral("Danger"));
    mCancelButton->setFocusPolicy(Qt::NoFocus);
    mCancelButton->setAutoDefault(false);
    mCancelButton->setDefault(false);
    row->addWidget(mCancelButton);
    row->addStretch();
    mainLayout->addLayout(row);
    setMainWidget(main);
    connect(mCancelButton, &QPushButton::clicked, this, &LongShotSaveProgressDialog::requestCancel);

    const QSize size(qRound(360 * r), qRound(206 * r));
    setMinimumSize(size);
    resize(size);
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        const QPoint centre = screen->availableGeometry().center();
        move(centre - QPoint(width() / 2, height() / 2));
    }
    mCloseButton = findChild<JuxIconButton*>(QStringLiteral("closeButton"));
    if (mCloseButton) {
        mCloseButton->setFocusPolicy(Qt::NoFocus);
    }
    showTopmostButton(true);
    if (auto* topmost = findChild<JuxIconButton*>(QStringLiteral("topMostButton"))) {
        topmost->setFocusPolicy(Qt::NoFocus);
    }
    setTopmost(true, true);
    enableSizeAdjustment(false);
}

void LongShotSaveProgressDialog::setProgress(int percent, const QString& text)
{
    const int p = qBound(0, percent, 100);
    mSlider->setValue(p);
    mLabel->setText(tr("%1 (%2%)").arg(text).arg(p));
}

int LongShotSaveProgressDialog::progress() const
{
    return qRound(mSlider->value());
}

QString LongShotSaveProgressDialog::text() const
{
    return mLabel->text();
}

void LongShotSaveProgressDialog::requestCancel()
{
    if (!mCancelable || mCancelRequested) {
        return;
    }
    mCancelRequested = true;
    if (mCloseButton) {
        mCloseButton->setEnabled(false);
    }
    mCancelButton->setEnabled(false);
    mLabel->setText(tr("Canceling..."));
    emit sigCancelRequested();
}

void LongShotSaveProgressDialog::setFinished()
{
    mCancelable = false;
}

void LongShotSaveProgressDialog::closeEvent(QCloseEvent* event)
{
    if (mCancelable) {
        requestCancel();
        event->ignore();
        return;
    }
    JuxDialog::closeEvent(event);
}

void LongShotSaveProgressDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        return;
    default:
        JuxDialog::keyPressEvent(event);
    }
}
