#pragma once

class EditItem;
class QGraphicsSceneWheelEvent;

// Ctrl with the wheel over a stroke or marker: the opacity of its "Pen" steps by 5 percentage
// points within 10..100, becomes the tool's default and one undo change. The event is accepted
// when the opacity changed, else ignored.
namespace PenOpacityWheel {

bool apply(EditItem* item, QGraphicsSceneWheelEvent* event);

} // namespace PenOpacityWheel
