#pragma once

#include <QWidget>

class JuxToggleButton;

// The "Source" / "Encoded" toggle over the save window's preview.
class JuxImagePreviewMode : public QWidget
{
    Q_OBJECT
public:
    enum PreviewMode
    {
        Source = 0,
        Encoded = 1,
    };
    Q_ENUM(PreviewMode)

    explicit JuxImagePreviewMode(QWidget* parent = nullptr);
    int currentMode() const;
    JuxToggleButton* toggle() const { return mToggle; }

signals:
    void previewModeChanged(JuxImagePreviewMode::PreviewMode mode);

public slots:
    void onModeChanged(int index);

private:
    JuxToggleButton* mToggle = nullptr;
    int mMode = 0;
};
