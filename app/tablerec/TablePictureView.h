#pragma once

#include "widget/JuxImageView.h"

// The table window's view of the recognised picture: while the picture is fitted to the view it
// stays fitted, and so centred, whatever size the window or the splitter give the view; once
// the user has zoomed it, it keeps that zoom and the point in the middle of the view. A view
// squeezed to a strip above the table keeps a narrower margin around the picture.
class TablePictureView : public JuxImageView
{
    Q_OBJECT
public:
    explicit TablePictureView(QWidget* parent = nullptr);

    // Shows the whole picture as large as the view allows, centred.
    void fitPicture();
    // Whether the picture is shown at the scale that fits it into the view.
    bool isFitted() const { return mFitted; }

protected:
    void onViewTransformChanged() override;
    void onViewportGeometryChanged() override;
    void showEvent(QShowEvent* event) override;

private:
    double fitMargin() const;
    double fittingScale() const;

    // Until the picture is first fitted, it is to be.
    bool mFitted = true;
    bool mRefitting = false;
};
