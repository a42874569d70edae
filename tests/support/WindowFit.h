#pragma once

#include "support/ProgramWidgets.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace velmo::test {

// One thing of a window a user cannot see whole, and where it lies (on the screen for a
// program's answer, in the window for a window of the test's own).
struct FitFault
{
    QString what;
    QRect rect;
};

// Whether a measured text shows whole: it fits its widget, or the widget shortens it on purpose
// and its tool tip holds the whole text. An empty string when it does, else why not.
QString textFault(const MeasuredText& text);

// A name a screen reader would read that is only an icon font's glyph (a private-use character):
// why, empty when the name says something.
QString glyphNameFault(const QString& name);

// What the shown window `window` (an index into ProgramWidgets::windows()) of the program's last
// answer does not show whole: texts cut (labels, buttons, tabs, check boxes, menu entries, field
// placeholders, the cells of lists, trees and tables, tool tips wider than the screen), children beyond their parents, scroll areas
// scrolling sideways, and the window itself outside its screen's work area.
QList<FitFault> windowFitFaults(const QList<ShownWidget>& all, const QList<ShownWindow>& windows, int window);

// The same for a window of the test's own process.
QList<FitFault> windowFitFaults(const QWidget* window);

// The faults one a line, for a failure message.
QString describeFaults(const QList<FitFault>& faults);

// `picture` with each fault's rectangle (less `origin`) framed in red, written to `path` (its
// folder made); false when it could not be written.
bool writeFramedPicture(QImage picture, const QPoint& origin, const QList<FitFault>& faults,
                        const QString& path);

} // namespace velmo::test
