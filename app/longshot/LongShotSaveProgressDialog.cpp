#include "longshot/LongShotSaveProgressDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

LongShotSaveProgressDialog::LongShotSaveProgressDialog(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("Saving long screenshot"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Saving the long screenshot..."), this));
    mBar = new QProgressBar(this);
    mBar->setRange(0, 100);
    layout->addWidget(mBar);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("longShotSaveCancelButton"));
    layout->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

int LongShotSaveProgressDialog::progress() const
{
    return mBar->value();
}

void LongShotSaveProgressDialog::setProgress(int percent)
{
    mBar->setValue(qBound(0, percent, 100));
}

void LongShotSaveProgressDialog::closeEvent(QCloseEvent* event)
{
    if (!mCancelled) {
        mCancelled = true;
        emit sigCancel();
    }
    event->accept();
}
