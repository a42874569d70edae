#pragma once

#include "editor/EditActions.h"

#include <QCursor>

class EditItemHighLightTypeParams;
class HighLightMaskItem;

// The spotlight tool's options: shape, darkening opacity and outline. Each setter writes the
// tool default first, then the canvas's shared value when the canvas has a darkening.
class HighLightActions : public EditActions
{
    Q_OBJECT
public:
    explicit HighLightActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mCursor; }
    bool setColor(const QColor& color) override;
    void setActionsBar(ActionsBar* bar, int layer) override;

    // The canvas's current values become the tool defaults.
    void saveTypeParamsToConfig();

    static EditActions* create(QObject* parent);

public slots:
    void configSetOpacity(double value);
    void configSetStroke(bool on);
    void configSetStrokeColor(const QColor& color);
    void configSetStrokeWidth(double width);
    void onPathModeSelected(int mode);
    void onRoundRadiusChanged(double radius);
    // The plain wheel over the bar: 5 percent per step, within 1 ... 100.
    void onBarWheel(int angleDelta);

private:
    HighLightMaskItem* mask() const;
    // The canvas's shared values, or null (with a warning naming the caller) when it has none.
    EditItemHighLightTypeParams* canvasParams(const char* caller) const;

    QCursor mCursor;
};
