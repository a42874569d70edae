#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/widgets/PlaybackFloatPanel.h"

#include <QPointer>

class ColorSelectButton;
class ProgressCtrlWidget;
class QCheckBox;
class QColor;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The progress overlay panel: "Show progress", the style (text or bar), the size (12-48) and
// the colour pair of the current style.
class JUXMOVIE_EXPORT FloatPlaneProgressCtrl : public PlaybackFloatPanel
{
    Q_OBJECT
public:
    explicit FloatPlaneProgressCtrl(ProgressCtrlWidget* label);

    ColorSelectButton* foregroundButton() const { return mForeground; }
    ColorSelectButton* backgroundButton() const { return mBackground; }

public slots:
    void updateQSS() override;

private:
    void onStyleChosen(int mode);
    void onColorPicked(bool foreground, const QColor& colour);
    // Shows the colours of the current style without the buttons reporting a pick.
    void refreshColorButtons();
    void notifyLabel();

    QVBoxLayout* mLayout = nullptr;
    QHBoxLayout* mColorRow = nullptr;
    QCheckBox* mShowProgress = nullptr;
    QLabel* mSectionLabel = nullptr;
    QLabel* mFontSizeLabel = nullptr;
    ColorSelectButton* mForeground = nullptr;
    ColorSelectButton* mBackground = nullptr;
    QPointer<ProgressCtrlWidget> mLabel;
};
