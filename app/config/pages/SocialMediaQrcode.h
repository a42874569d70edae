#pragma once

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

    // 0 WeChat, 1 Xiaohongshu.
    void showQrCode(int account);

    QPushButton* xButton() const { return mBtnX; }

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
};
