#pragma once

#include <QSize>
#include <QWidget>

class QLabel;

// The strip under the save window's preview: the zoom, and the output size while the encoded
// image is shown (else the original size).
class JuxSaveImageStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit JuxSaveImageStatusBar(QWidget* parent = nullptr);

    // Each rewrites the labels only when the value changes.
    void setZoomPercent(int percent);
    void setOriginalSize(const QSize& size);
    void setOutputSize(const QSize& size);
    // 0 the source image is shown, 1 the encoded image.
    void setPreviewMode(int mode);

    QString zoomText() const;
    QString resolutionText() const;

private:
    void refreshLabels();

    QWidget* mZoomBlock = nullptr;
    QLabel* mZoomLabel = nullptr;
    QWidget* mResolutionBlock = nullptr;
    QLabel* mResolutionLabel = nullptr;
    int mPreviewMode = 0;
    int mZoomPercent = 100;
    QSize mOriginalSize;
    QSize mOutputSize;
    double mScale = 1.0;
};
