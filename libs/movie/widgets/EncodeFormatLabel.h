#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

#include <QPointer>

class FloatPlaneEncodeFormat;

// The playback tool bar's export format control: its glyph names the format the export writes.
class JUXMOVIE_EXPORT EncodeFormatLabel : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit EncodeFormatLabel(QWidget* parent = nullptr);
    ~EncodeFormatLabel() override;

    // The glyph of the configured format; none for APNG or an unknown value.
    void updateFormatIcon();
    FloatPlaneEncodeFormat* formatPanel() const;

signals:
    void sigConfigUpdated();

private:
    QPointer<FloatPlaneEncodeFormat> mPanel;
};
