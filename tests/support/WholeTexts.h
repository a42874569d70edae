#pragma once

#include <QStringList>

class QWidget;

namespace velmo::test {

// The texts of a window that a user cannot read whole, each as "<class> <object name> '<text>':
// why": a label lower or narrower than its text needs (a wrapped one lower than its text at its
// width), a button or check box smaller than it asks to be, or any of them cut by a parent that
// does not scroll. Only what is shown counts; the content of scroll areas may lie beyond their
// edges.
QStringList cutTexts(const QWidget* window);

// The shown widgets of any kind that reach beyond their parent (outside scroll areas), each as
// "<class> <object name> beyond <parent class> <parent object name>": a pane cut at the window's
// edge, a row wider than its window allows.
QStringList widgetsBeyondTheirParent(const QWidget* window);

// Holds the window at its smallest size, as a window manager holds a window shrunk below it,
// until neither cutTexts nor widgetsBeyondTheirParent finds anything or the time is up: what
// they still find then, empty when the window shows whole.
QStringList cutAtSmallestSize(QWidget* window, int timeoutMs = 5000);

// The shown texts and fields (labels with a text, buttons, line edits) that lie over one another,
// each pair as "<class> <object name> over <class> <object name>": a layout given less than it
// needs.
QStringList overlappingWidgets(const QWidget* window);

} // namespace velmo::test
