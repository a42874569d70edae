#pragma once

#include "editor/EditActions.h"

#include <QCursor>
#include <QPointer>

class QLineShapeComboBox;
class QPenStyleCombobox;
namespace EditCtrl {
class PenSizeCtrl;
} // namespace EditCtrl

// The arrow tool's options: style, pen style, width and colour. Each handler writes its
// "MarkBar.Arrow." default only when it changes, then announces the change.
class ArrowActions : public EditActions
{
    Q_OBJECT
public:
    explicit ArrowActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mCursor; }
    bool setColor(const QColor& color) override;
    void setActionsBar(ActionsBar* bar, int layer) override;

    // What the style box shows: always one of the styles it carries.
    int shownLineShape() const;

    QLineShapeComboBox* lineShapeBox() const;
    QPenStyleCombobox* penStyleBox() const;
    EditCtrl::PenSizeCtrl* penSizeCtrl() const;

    static EditActions* create(QObject* parent);

public slots:
    void onLineShapeChanged(int shape);
    void onPenStyleChanged(int style);
    void onPenWidthChanged(double width);
    void onColorChanged(const QColor& color);

private:
    QPointer<QLineShapeComboBox> mLineShape;
    QPointer<QPenStyleCombobox> mPenStyle;
    QPointer<EditCtrl::PenSizeCtrl> mPenSize;
    QCursor mCursor;
};
