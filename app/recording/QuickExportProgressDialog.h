#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a quick recording's stop and export, with a button that minimises the
// recording's window meanwhile.
class QuickExportProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QuickExportProgressDialog(QWidget* parent = nullptr);

    void setProgress(int percent, const QString& text);

private slots:
    void onMinimizeClicked();

private:
    QProgressBar* m_progress = nullptr;
    QLabel* m_label = nullptr;
    QPushButton* m_minimize = nullptr;
};
