#pragma once

#include "editor/BrushCursor.h"
#include "editor/EditActions.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/QPenStyleCombobox.h"

#include <QPointer>

// The pencil tool's options: line style, width and colour, and the brush preview cursor.
class PencilActions : public EditActions
{
    Q_OBJECT
public:
    explicit PencilActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mBrush.cursor(); }
    void setActionsBar(ActionsBar* bar, int layer) override;

    QPenStyleCombobox* penStyleBox() const { return mPenStyle; }
    EditCtrl::PenSizeCtrl* penSizeCtrl() const { return mPenSize; }
    const BrushCursor& brushCursor() const { return mBrush; }

    static EditActions* create(QObject* parent);

public slots:
    void onPenStyleChanged(int style);
    void onPenWidthChanged(double width);
    void onColorChanged(const QColor& color);

private:
    void updateCursor();

    QPointer<QPenStyleCombobox> mPenStyle;
    QPointer<EditCtrl::PenSizeCtrl> mPenSize;
    BrushCursor mBrush;
};
