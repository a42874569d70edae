#pragma once

#include <QDialog>
#include <QPoint>

class QLineEdit;
class QPushButton;

// The frameless dialog that sets the marker tool's next number. Confirm takes a whole number
// above 0; with global numbering Cancel becomes Reset, which asks for the minimum.
class SerialIndexDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxIndex = 999999;

    explicit SerialIndexDialog(QWidget* parent);

    void setMinimum(int minimum);
    void setValue(int n);
    void setResetMode(bool on);
    int value() const;
    bool resetRequested() const { return mResetRequested; }

    QLineEdit* input() const { return mInput; }
    QPushButton* confirmButton() const { return mConfirm; }
    QPushButton* cancelButton() const { return mCancel; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void validate();
    void onConfirm();

    QLineEdit* mInput = nullptr;
    QPushButton* mConfirm = nullptr;
    QPushButton* mCancel = nullptr;
    int mMinimum = 1;
    bool mResetMode = false;
    bool mResetRequested = false;
    bool mDragging = false;
    QPoint mDragOffset;
};
