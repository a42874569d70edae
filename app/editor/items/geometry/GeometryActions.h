#pragma once

#include "editor/EditActions.h"

#include <QCursor>

// The geometry tool's options: shape, filling, pen style and width, corner radius and colour.
// Each handler writes its "MarkBar.Geometry." default only when it changes, then announces the
// change.
class GeometryActions : public EditActions
{
    Q_OBJECT
public:
    explicit GeometryActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mCursor; }
    bool setColor(const QColor& color) override;
    void setActionsBar(ActionsBar* bar, int layer) override;

    // Pen style and width apply to outlines only; the corner radius to rectangles only.
    bool isPenEnabled() const;
    bool isRoundRadiusEnabled() const;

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

    QCursor mCursor;
};
