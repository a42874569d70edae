#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>

class ActionsBar;
class IconButtonWithFloatPanel;
class JuxColorPalette;
class QCursor;
class QPenStyleCombobox;
class QWidget;
namespace EditCtrl {
class PenSizeCtrl;
class RoundedSizeCtrl;
} // namespace EditCtrl

// The option set of the current tool: it shows the tool's stored defaults in its controls and
// writes every change back to them, only when the value differs, and then always announces
// sigConfigUpdated, which makes the edit manager restyle the focused annotation. Its parent is
// the edit manager.
class EditActions : public QObject
{
    Q_OBJECT
public:
    explicit EditActions(QObject* parent);
    ~EditActions() override;

    // Reads the defaults into the controls without announcing anything.
    virtual void refreshWidgets() = 0;
    // The tool's cursor; null for the arrow.
    virtual const QCursor* cursor() const { return nullptr; }
    // A colour for the tool (the screen colour under the cursor): the palette takes it as if
    // chosen; false without a palette.
    virtual bool setColor(const QColor& color);
    // Puts the controls on a layer of the bar.
    virtual void setActionsBar(ActionsBar* bar, int layer) = 0;

    JuxColorPalette* colorPalette() const;

    // The shared controls: each is made on the layer, added to it and returned; the caller
    // connects it. The common palette or the marker's; its own tool keeps it as its palette.
    static JuxColorPalette* addColorPalette(EditActions* optionSet, ActionsBar* bar, int layer, bool markerPalette);
    // The plain wheel over the bar steps the pen size.
    static EditCtrl::PenSizeCtrl* addPenSizeCtrl(ActionsBar* bar, int layer);
    static QPenStyleCombobox* addPenStyleCombo(ActionsBar* bar, int layer, bool withFilling);
    static EditCtrl::RoundedSizeCtrl* addRoundedSizeCtrl(ActionsBar* bar, int layer);
    // A "Rectangle" button whose hover panel and wheel set a corner radius of 0 to 50.
    static IconButtonWithFloatPanel* createRectRoundButton(QWidget* parent, std::function<double()> currentRadius,
                                                           std::function<void(double)> onRadiusChanged);

signals:
    void sigConfigUpdated();

private:
    QPointer<JuxColorPalette> mPalette;
};
