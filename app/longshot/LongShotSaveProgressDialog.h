#pragma once

#include <QWidget>

class QProgressBar;

// Progress of a very long image being written to its file; Cancel or closing stops the write.
class LongShotSaveProgressDialog : public QWidget
{
    Q_OBJECT
public:
    explicit LongShotSaveProgressDialog(QWidget* parent = nullptr);
    int progress() const;

public slots:
    void setProgress(int percent);

signals:
    void sigCancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* mBar = nullptr;
    bool mCancelled = false;
};
