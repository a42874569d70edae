#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class JuxIconButton;
class QLabel;
class QPushButton;

// The desktop bar's question whether the floating ball closes for good: the ball's confirmation
// before it closes itself, and the one-time prompt after an update that brought the ball. The
// dialog only reports the choice (Accepted: close for good) and records it as a usage event;
// one such dialog is open at a time.
class JuxDesktopBarCloseConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    enum Mode
    {
        UpgradePrompt = 0,
        CloseConfirm = 1,
    };

    JuxDesktopBarCloseConfirmDialog(double pixelRatio, int mode, QWidget* parent = nullptr);
    ~JuxDesktopBarCloseConfirmDialog() override;

    // Modal; true when "Close Permanently" was chosen. A null anchor centres the dialog on the
    // screen under the cursor, otherwise it stands above (or below) the anchor.
    bool execAt(QRect anchor);
    // The same without waiting.
    void showAt(QRect anchor);

    // The dialog open now, if any.
    static JuxDesktopBarCloseConfirmDialog* current();
    // "UpgradePrompt", "CloseConfirm", or "Unknown" for any other value.
    static QString modeText(int mode);
    static QString picturePath(double pixelRatio);
    // Where a dialog of `size` goes for `anchor` within the available area `available`
    // (`cursor` stands in for a null anchor).
    static QPoint placement(QRect anchor, QPoint cursor, QRect available, QSize size, double pixelRatio);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildWidgets();
    void becomeCurrent();
    void place(QRect anchor);
    void choose(const QString& action, const QString& source, bool accepted);
    void recordEvent(int result);
    int scaled(double value) const { return int(mPixelRatio * value); }

    double mPixelRatio = 1.0;
    int mMode = CloseConfirm;
    bool mDragging = false;
    QPoint mDragOffset;
    QWidget* mCentral = nullptr;
    QLabel* mMessage = nullptr;
    QLabel* mPicture = nullptr;
    QLabel* mHint = nullptr;
    JuxIconButton* mCloseButton = nullptr;
    QPushButton* mPrimaryButton = nullptr;
    QPushButton* mSecondaryButton = nullptr;
    QString mAction;
    QString mSource;
    bool mEventRecorded = false;
    bool mSuperseded = false;
};
