#pragma once

#include <QSize>
#include <QWidget>

class QLabel;

// The strip under the image edit window's view: zoom in percent and the image size in pixels.
class ImageEditStatusBar : public QWidget
{
    Q_OBJECT
public:
    ImageEditStatusBar(double pixelRatio, QWidget* parent);

    void setZoom(int percent);
    void setImageSize(const QSize& size);
    QString zoomText() const;
    QString sizeText() const;

private:
    void refreshTexts();

    QLabel* mZoomLabel = nullptr;
    QWidget* mResolutionBlock = nullptr;
    QLabel* mResolutionLabel = nullptr;
    int mZoomPercent = 100;
    QSize mImageSize;
    double mPixelRatio = 1.0;
};
