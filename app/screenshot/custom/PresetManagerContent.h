#pragma once

#include <QWidget>

class PresetListPanel;
class ScreenshotPresetForm;

namespace JuxWidget2 {
class Divider;
}

// Lays out the preset list beside the form, with the divider straddling the seam between them.
class PresetManagerContent : public QWidget
{
    Q_OBJECT
public:
    PresetManagerContent(PresetListPanel* panel, JuxWidget2::Divider* divider, ScreenshotPresetForm* form,
                         QWidget* parent = nullptr);
    ~PresetManagerContent() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeDivider();

    PresetListPanel* mPanel;
    JuxWidget2::Divider* mDivider;
};
