#pragma once

#include <QtGlobal>

namespace velmo::platform {

// The Qt key of an X keysym, for the keys that global input reports; Qt::Key_unknown otherwise.
int qtKeyFromKeysym(quint32 keysym);
// The keysym to grab for a Qt key; 0 when the key has none.
quint32 keysymFromQtKey(int qtKey);

} // namespace velmo::platform
