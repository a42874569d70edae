#pragma once

#include "widget/JuxDialog.h"

class JuxSlider;
class QLabel;
class QPushButton;

// Progress of a very long image being written to its file. Until the owner declares the save
// finished, Cancel and every attempt to close the dialog become one cancellation request.
class LongShotSaveProgressDialog : public JuxDialog
{
    Q_OBJECT
public:
    explicit LongShotSaveProgressDialog(QWidget* parent = nullptr);

    void setProgress(int percent, const QString& text);
    void requestCancel();
    // From now on a close closes the dialog.
    void setFinished();
    int progress() const;
    QString text() const;
    bool isCancelRequested() const { return mCancelRequested; }
    QPushButton* cancelButton() const { return mCancelButton; }

signals:
    void sigCancelRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool mCancelable = true;
    bool mCancelRequested = false;
    QWidget* mCloseButton = nullptr;
    QLabel* mLabel = nullptr;
    JuxSlider* mSlider = nullptr;
    QPushButton* mCancelButton = nullptr;
};
