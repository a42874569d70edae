#pragma once

#include "platform/kits/QRCodeResult.h"

#include <QDialog>
#include <QImage>

class JuxQRCodeListWidget;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QWidget;

// The codes found in an image pin's picture: their list, the chosen code's text, and buttons to
// copy it and to open it when it is a link.
class QRCodeRecDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QRCodeRecDialog(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    // http, https or ftp with a host, or a text beginning with "www.".
    static bool isLink(const QString& text);
    // The address a link opens: "http://" put in front unless it names its scheme.
    static QString linkAddress(const QString& text);

    JuxQRCodeListWidget* list() const { return mList; }
    QString content() const;
    QPushButton* copyButton() const { return mCopy; }
    QPushButton* openLinkButton() const { return mOpenLink; }
    bool isListShown() const;
    int currentIndex() const { return mCurrentIndex; }

public slots:
    void onQRCodeItemSelected(int index);
    void onCopyClicked();
    void onOpenLinkClicked();
    void onScreenChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void applyRatio(double ratio);

    QWidget* mLeft = nullptr;
    QSplitter* mSplitter = nullptr;
    JuxQRCodeListWidget* mList = nullptr;
    QPlainTextEdit* mContent = nullptr;
    QHBoxLayout* mButtons = nullptr;
    QPushButton* mCopy = nullptr;
    QPushButton* mOpenLink = nullptr;
    QImage mImage;
    QRCodeResult mResult;
    int mCurrentIndex = -1;
    double mRatio = 1.0;
    int mSpacing = 10;
    bool mScreenConnected = false;
};
