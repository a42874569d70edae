#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/FloatPanel.h"

// A panel of the playback tool bar: the float panel with the tool bar's sheet and the panels' own
// (slider colours that stay visible in light and dark mode) on its central widget.
class JUXMOVIE_EXPORT PlaybackFloatPanel : public FloatPanel
{
    Q_OBJECT
public:
    explicit PlaybackFloatPanel(QWidget* parent);

public slots:
    // The base's, then the sheet again when the ratio or the theme changed.
    void updateQSS() override;

private:
    double mSheetRatio = 0;
};
