#include "recording/QuickExportProgressDialog.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

QuickExportProgressDialog::QuickExportProgressDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Exporting..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowModality(Qt::WindowModal);
    resize(523, 118);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    column->addWidget(m_progress);
    m_label = new QLabel(tr("Finalizing recording (0%)"), this);
    m_label->setAlignment(Qt::AlignCenter);
    column->addWidget(m_label);
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_minimize = new QPushButton(tr("Minimize"), this);
    row->addWidget(m_minimize);
    column->addLayout(row);
    connect(m_minimize, &QPushButton::clicked, this, &QuickExportProgressDialog::onMinimizeClicked);

    AppleStyleParams params;
    params.pixelRatio = getPixelRatio(this);
    params.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
}

void QuickExportProgressDialog::setProgress(int percent, const QString& text)
{
    const int shown = std::clamp(percent, 0, 100);
    m_progress->setValue(shown);
    m_label->setText(QStringLiteral("%1 (%2%)").arg(text).arg(shown));
    update();
    repaint();
}

void QuickExportProgressDialog::onMinimizeClicked()
{
    // The dialog's own window is a child of the recording's; the whole chain goes down.
    QWidget* top = QApplication::activeWindow();
    if (!top) {
        top = this;
    }
    while (top->parentWidget()) {
        top = top->parentWidget();
    }
    top->showMinimized();
}
