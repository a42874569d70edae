#pragma once

#include <QWidget>

class JuxSlider;
class QLabel;

// The quality slider of the save window (0 to 100) with its captions and, for WEBP, a hint when
// a lower quality gives a larger file than the lossless encoding.
class JuxImageQualityControl : public QWidget
{
    Q_OBJECT
public:
    explicit JuxImageQualityControl(QWidget* parent = nullptr);

    int quality() const;
    void setQuality(int quality);
    void setFormat(const QString& format);
    QString format() const { return mFormat; }
    void reportEncodedSize(qint64 bytes, int quality);

    JuxSlider* slider() const { return mSlider; }
    QLabel* highLabel() const { return mHighLabel; }
    QLabel* hintLabel() const { return mHintLabel; }

    // "512 B", "1.50 KB", "2.00 MB", "1.00 GB".
    static QString formatBytes(qint64 bytes);

signals:
    void qualityChanged(int quality);

public slots:
    void onSliderValueChanged(double value);

private:
    JuxSlider* mSlider = nullptr;
    QLabel* mLowLabel = nullptr;
    QLabel* mHighLabel = nullptr;
    QLabel* mHintLabel = nullptr;
    QString mFormat;
    qint64 mLosslessSize = -1;
    double mScale = 1.0;
};
