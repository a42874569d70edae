#pragma once

#include "editor/EditActions.h"

#include <QCursor>
#include <QPointer>

class BtnRadioGroup;
class QPenStyleCombobox;
namespace EditCtrl {
class CheckBox;
class PenSizeCtrl;
class RoundedSizeCtrl;
} // namespace EditCtrl

// The geometry tool's options: shape, filling, pen style and width, corner radius and colour.
// Each handler writes its "MarkBar.Geometry." default only when it changes, then announces the
// change.
class GeometryActions : public EditActions
{
    Q_OBJECT
public:
    static constexpr ushort kRectangleGlyph = 0xE613;
    static constexpr ushort kEllipseGlyph = 0xE602;

    explicit GeometryActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mCursor; }
    bool setColor(const QColor& color) override;
    void setActionsBar(ActionsBar* bar, int layer) override;

    // Pen style and width apply to outlines only; the corner radius to rectangles only.
    bool isPenEnabled() const;
    bool isRoundRadiusEnabled() const;

    BtnRadioGroup* shapeGroup() const;
    EditCtrl::CheckBox* fillingBox() const;
    QPenStyleCombobox* penStyleBox() const;
    EditCtrl::PenSizeCtrl* penSizeCtrl() const;
    EditCtrl::RoundedSizeCtrl* roundedSizeCtrl() const;

    static EditActions* create(QObject* parent);

public slots:
    void onShapeSelected(int pathMode);
    void onFillingClicked(bool filling);
    void onPenStyleChanged(int style);
    void onPenWidthChanged(double width);
    void onRoundRadiusChanged(double radius);
    void onColorChanged(const QColor& color);

private:
    // Writes the default when it differs, then announces the change either way.
    template <class T> void change(const char* param, const T& current, T value);
    void updateEnabledStates();

    QPointer<EditCtrl::CheckBox> mFilling;
    QPointer<BtnRadioGroup> mShapeGroup;
    QPointer<QPenStyleCombobox> mPenStyle;
    QCursor mCursor;
    QPointer<EditCtrl::PenSizeCtrl> mPenSize;
    QPointer<EditCtrl::RoundedSizeCtrl> mRounded;
};
