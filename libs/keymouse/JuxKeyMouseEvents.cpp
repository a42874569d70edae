#include "keymouse/JuxKeyMouseEvents.h"

// Each record is written without automatic spaces; restoring the stream's state adds the one
// space that ends it.
QDebug operator<<(QDebug debug, const JuxKeyboardEvent& event)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "JuxKeyboardEvent(" << Qt::Key(event.key) << ", "
                    << (event.type == JuxKeyboardEvent::Down ? "down"
                        : event.type == JuxKeyboardEvent::Up ? "up"
                                                             : "")
                    << ")";
    return debug;
}

QDebug operator<<(QDebug debug, const JuxMouseEvent& event)
{
    QDebugStateSaver saver(debug);
    const char* button = event.button == JuxMouseEvent::Left     ? "left"
                         : event.button == JuxMouseEvent::Right  ? "right"
                         : event.button == JuxMouseEvent::Middle ? "middle"
                                                                 : "";
    const char* type = event.type == JuxMouseEvent::Down   ? "down"
                       : event.type == JuxMouseEvent::Up   ? "up"
                       : event.type == JuxMouseEvent::Move ? "move"
                                                           : "";
    debug.nospace() << "JuxMouseEvent(" << button << ", " << event.pos << ", " << type << ")";
    return debug;
}

QDebug operator<<(QDebug debug, const JuxWheelEvent& event)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "JuxWheelEvent(" << event.delta << ")";
    return debug;
}
