#pragma once

// Checks the monkeys make on an annotation canvas.
#include <QString>
#include <QStringList>

#include <functional>

class TrigerEditItemUnredo;
class TrigerGraphicEditManage;

namespace velmo::monkey {

// The finished annotations a canvas shows, as "kind:id", sorted. A line still being drawn or a
// text box nobody typed into is no annotation yet.
QStringList shownAnnotations(TrigerGraphicEditManage* manage);

// Undoes everything, then redoes back to the step the stack stood at: the state (as `state`
// describes it) must be the same again. Failures are reported; the answer tells whether it held.
bool undoAllAndRedoBack(TrigerEditItemUnredo* unredo, const std::function<QString()>& state);

} // namespace velmo::monkey
