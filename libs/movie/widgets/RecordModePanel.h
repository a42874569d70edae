#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/FloatPanel.h"

class QAbstractButton;
class QButtonGroup;
class QGridLayout;

// The recording-mode choice under its tool-bar button: normal (0) or quick (1) recording. It
// reports the choice; the recording window stores it.
class JUXMOVIE_EXPORT RecordModePanel : public FloatPanel
{
    Q_OBJECT
public:
    explicit RecordModePanel(QAbstractButton* button);

    // Checks the mode's button without reporting it; an unknown mode changes nothing.
    void setSelectedMode(int mode);
    int selectedMode() const;

signals:
    void sigRecordModeSelected(int mode);

public slots:
    void updateQSS() override;

private:
    void onModeToggled(int id, bool checked);

    QGridLayout* mLayout = nullptr;
    QButtonGroup* mGroup = nullptr;
};
