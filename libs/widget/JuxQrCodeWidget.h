#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QTimer;

// A QR code on a white rounded card, optionally with a logo in its middle; a spinning arc
// stands in for the code while its text is not known yet.
class JUXWIDGET_EXPORT JuxQrCodeWidget : public QWidget
{
    Q_OBJECT
public:
    enum Ecc
    {
        Low = 0,
        Medium = 1,
        Quartile = 2,
        High = 3
    };

    explicit JuxQrCodeWidget(QSize size, QWidget* parent = nullptr);

    void setQrCode(const QString& text, Ecc ecc);
    void setQrCodeImage(const QPixmap& image);
    void setLogo(const QPixmap& logo);
    void setLoading();
    void setShowBackground(bool show);

    bool isLoading() const { return mLoading; }
    QString text() const { return mText; }
    QPixmap codeImage() const { return mCodeImage; }
    QPixmap logo() const { return mLogo; }
    int spinnerAngle() const { return mSpinnerAngle; }
    bool isSpinnerRunning() const;

    QSize sizeHint() const override { return mSize; }

    // One pixel per module, black for dark modules; null when the text does not fit a QR code
    // at the level.
    static QPixmap generateQrCodePixmap(const QString& text, Ecc ecc);

private:
    void paintEvent(QPaintEvent* event) override;
    void onSpinnerStep();

    bool mLoading = false;
    bool mShowBackground = true;
    QString mText;
    QPixmap mCodeImage;
    QPixmap mLogo;
    QSize mSize;
    QTimer* mSpinnerTimer;
    QColor mSpinnerColor{51, 51, 51};
    int mSpinnerAngle = 0;
};
