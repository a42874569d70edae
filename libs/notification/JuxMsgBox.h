#pragma once

#include "notification/JuxNotificationGlobal.h"

#include <QDialog>
#include <QMessageBox>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The themed message box: icon, title, message, at most two buttons, a close glyph and an
// optional "Don't ask again" box. It stores nothing; callers keep the check-box answer themselves.
class JUXNOTIFICATION_EXPORT JuxMsgBox : public QDialog
{
    Q_OBJECT
public:
    enum ButtonType
    {
        ButtonCancel = 0,
        ButtonConfirm = 1,
    };
    enum ButtonTypeColor
    {
        ButtonColorNone = 0,
        ButtonColorMain = 1,
        ButtonColorDanger = 2,
    };
    enum MsgType
    {
        MsgTypeInformation = 0,
        MsgTypeWarning = 1,
    };

    explicit JuxMsgBox(QWidget* parent = nullptr);
    ~JuxMsgBox() override;

    void setTitle(const QString& title);
    void setMessage(const QString& message);
    void setRichMessage(const QString& message);
    void setIcon(const QPixmap& icon);
    void setMsgType(MsgType type);
    void setButton(ButtonType type, const QString& text, ButtonTypeColor color);
    void setDefaultButton(ButtonType type);
    void setButtonAutoClose(ButtonType type, bool autoClose);
    void setButtonEnabled(ButtonType type, bool enabled);
    void setIsTopmost(bool topmost) { mTopmost = topmost; }
    void setNotAskAgainVisible(bool visible);
    void setNotAskAgainText(QString text);
    void setNotAskAgainChecked(bool checked);
    void addContentWidget(QWidget* widget);
    bool isNotAskAgain() const { return mNotAskAgain; }
    bool isClosedByCancel() const { return mClosedByCancel; }
    double pixelRatio() const { return mRatio; }
    // Rounded on a see-through window (a compositor runs), else square and opaque.
    bool isTranslucent() const { return mTranslucent; }

    QPushButton* button(ButtonType type) const;
    QPushButton* closeGlyph() const { return mCloseIcon; }
    QCheckBox* notAskAgainBox() const { return mCheck; }
    QLabel* messageLabel() const { return mText; }
    QLabel* iconLabel() const { return mIcon; }

    int exec() override;
    void updateQSS();

    static QMessageBox::StandardButton
    information(QWidget* parent, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    warning(QWidget* parent, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    critical(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    question(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int warning(QWidget* parent, const QString& title, const QString& text,
                       QMessageBox::StandardButton button1, QMessageBox::StandardButton button0);

signals:
    void sigButtonClicked(JuxMsgBox::ButtonType btnType);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool toggleActionButtonFocus(Qt::FocusReason reason);
    // Styles and sizes the box at ratio r, at least minimumWidth wide; gives its size.
    QSize layOutAt(double r, int minimumWidth);
    QList<QPushButton*> actionButtons() const;

    QPoint mPressPoint;
    QPoint mPressWindowPos;
    bool mTopmost = true;
    bool mTranslucent = false;
    bool mClosedByCancel = false;
    double mRatio = 1.0;
    bool mNotAskAgain = false;
    bool mAutoClose1 = true;
    bool mAutoClose0 = true;
    ButtonType mDefaultButton = ButtonConfirm;

    QVBoxLayout* mOuterLayout = nullptr;
    QWidget* mCentral = nullptr;
    QVBoxLayout* mBodyLayout = nullptr;
    QLabel* mIcon = nullptr;
    QLabel* mTitle = nullptr;
    QPushButton* mCloseIcon = nullptr;
    QLabel* mText = nullptr;
    QCheckBox* mCheck = nullptr;
    QPushButton* mConfirm = nullptr;
    QPushButton* mCancel = nullptr;
};
