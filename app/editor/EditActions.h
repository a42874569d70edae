#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>

class ActionsBar;
class BtnRadioGroup;
class IconButtonWithFloatPanel;
class JuxColorPalette;
class JuxComboBox;
class JuxFontComboBox;
class QLabel;
class QCursor;
class QLineShapeComboBox;
class QPenStyleCombobox;
class QPushButton;
class QWidget;
namespace EditCtrl {
class MagnificationSizeCtrl;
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
    static EditCtrl::MagnificationSizeCtrl* addMagnificationSizeCtrl(ActionsBar* bar, int layer);
    static QLineShapeComboBox* addLineShapeCombo(ActionsBar* bar, int layer);
    // The installed families; with `withIconLabel` a font glyph before it, handed back through
    // `iconLabelOut` when that is not null.
    static JuxFontComboBox* addFontFamilyCombo(ActionsBar* bar, int layer, bool withIconLabel,
                                               QLabel** iconLabelOut = nullptr);
    // Sizes 5 to 72 from the list or by the wheel; the line edit only shows the choice.
    static JuxComboBox* addFontSizeCombo(ActionsBar* bar, int layer);
    // "Multiply" (0) and "Translucent" (1).
    static JuxComboBox* addBlendModeCombo(ActionsBar* bar, int layer);
    static QPushButton* addIconTextButton(ActionsBar* bar, int layer, QChar glyph, const QString& text,
                                          const QColor& color, const QString& toolTip);
    // "Rectangle" (2) and "Pencil" (`freePathMode`), the pencil first in the group.
    static BtnRadioGroup* addPathModeGroup(ActionsBar* bar, int layer, int freePathMode);
    // "BrokenLine" (0) and "Curve" (1).
    static BtnRadioGroup* addStraightCurveGroup(ActionsBar* bar, int layer);
    // A "Rectangle" button whose hover panel and wheel set a corner radius of 0 to 50; the
    // caller places it.
    static IconButtonWithFloatPanel* createRectRoundButton(QWidget* parent, std::function<void(double)> onRadiusChanged,
                                                           std::function<double()> currentRadius);

signals:
    void sigConfigUpdated();

private:
    QPointer<JuxColorPalette> mPalette;
};
