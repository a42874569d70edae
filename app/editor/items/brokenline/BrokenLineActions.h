#pragma once

#include "editor/EditActions.h"

#include <QCursor>
#include <QPointer>
#include <QShortcut>

class ArrowHeadComboBox;
class BtnRadioGroup;
class QPenStyleCombobox;
class QWidget;
namespace EditCtrl {
class CheckBox;
class PenSizeCtrl;
} // namespace EditCtrl

// The broken-line tool's options: straight or curve, pen style with a filling entry, width,
// colour, and the arrow heads at both ends with a check box that switches a remembered pair of
// heads on and off. The state of the head boxes and the check box is kept here, so that the
// bar's controls only mirror it; Tab toggles the check box within the canvas window only.
class BrokenLineActions : public EditActions
{
    Q_OBJECT
public:
    // The pen-style box's entry for a filled area.
    static constexpr int kFillingEntry = 0xFF01;

    // What the bar's head boxes and check box show.
    struct HeadControls
    {
        int startType = 0;
        int endType = 0;
        bool startEnabled = false;
        bool endEnabled = false;
        bool checked = false;
        bool checkEnabled = true;
    };

    explicit BrokenLineActions(QObject* parent);
    ~BrokenLineActions() override;

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mCursor; }
    bool setColor(const QColor& color) override;
    void setActionsBar(ActionsBar* bar, int layer) override;

    const HeadControls& headControls() const { return mControls; }
    int pairStart() const { return mStartType; }
    int pairEnd() const { return mEndType; }
    // Tab in the given window toggles the arrow check box; a null window removes the key.
    void installTabShortcut(QWidget* window);
    QShortcut* tabShortcut() const { return mTabShortcut.data(); }

    BtnRadioGroup* straightCurveGroup() const;
    QPenStyleCombobox* penStyleBox() const;
    EditCtrl::PenSizeCtrl* penSizeCtrl() const;
    ArrowHeadComboBox* startArrowBox() const;
    ArrowHeadComboBox* endArrowBox() const;
    EditCtrl::CheckBox* arrowCheckBox() const;

    static EditActions* create(QObject* parent);

signals:
    // The head controls changed; the bar's widgets follow headControls().
    void sigHeadControlsChanged();

public slots:
    void onStraightCurveSelected(int mode);
    void onPenStyleChanged(int style);
    void onPenWidthChanged(double width);
    void onColorChanged(const QColor& color);
    void onStartArrowTypeChanged(int type);
    void onEndArrowTypeChanged(int type);
    void onArrowCheckClicked(bool checked);
    // Tab: the check box as a click would toggle it, unless it is disabled.
    void onToggleArrowCheck();

private:
    void onHeadTypeChanged(bool start, int type);
    void writeHeadDefault(bool start, int type);
    // The bar's head boxes and check box follow headControls(), without announcing anything.
    void showHeadControls();

    QPointer<BtnRadioGroup> mStraightCurve;
    QPointer<QPenStyleCombobox> mPenStyle;
    QPointer<EditCtrl::PenSizeCtrl> mPenSize;
    QPointer<ArrowHeadComboBox> mStartBox;
    QPointer<ArrowHeadComboBox> mEndBox;
    QPointer<EditCtrl::CheckBox> mArrowCheck;
    QCursor mCursor;
    HeadControls mControls;
    int mStartType = 0;
    int mEndType = 12;
    int mLastStartType = 0;
    int mLastEndType = 12;
    QPointer<QShortcut> mTabShortcut;
};
