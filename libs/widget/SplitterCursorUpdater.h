#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QObject>

class QSplitterHandle;

namespace JuxWidget {

// Lives as a child of one splitter handle and sets its cursor again for the ratio of the screen
// the handle is on whenever the mouse enters it.
class JUXWIDGET_EXPORT SplitterCursorUpdater : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "juxSplitterCursorUpdater";

    SplitterCursorUpdater(QSplitterHandle* handle, double ratio);

    double ratio() const { return mRatio; }
    void setRatio(double ratio);
    // Sets the handle's split cursor at the current ratio.
    void applyCursor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSplitterHandle* mHandle;
    double mRatio;
};

} // namespace JuxWidget
