#pragma once

#include <QPixmap>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;

// The maker's social accounts: WeChat and Xiaohongshu QR codes in mainland China, a link to the
// account on X elsewhere.
class SocialMediaQrcode : public QWidget
{
    Q_OBJECT
public:
    explicit SocialMediaQrcode(QWidget* parent);

    // 0 WeChat, 1 Xiaohongshu; the code is made here, from the account's address.
    void showQrCode(int account);
    // The address the code of an account leads to.
    static QString followAddress(int account);
    // The text's QR code, `side` pixels square, sharp at any size.
    static QPixmap codePixmap(const QString& text, int side);

    QPushButton* xButton() const { return mBtnX; }
    QLabel* codeLabel() const { return mLblQrcode; }
    QLabel* captionLabel() const { return mLblCaption; }

private slots:
    void onWechatClicked();
    void onXhsClicked();
    void onXClicked();

private:
    QPushButton* mBtnWechat;
    QPushButton* mBtnXhs;
    QPushButton* mBtnX;
    QButtonGroup* mGroup;
    QLabel* mLblQrcode;
    QLabel* mLblCaption;
    bool mMainland = false;
    int mCodeSide = 100;
};
