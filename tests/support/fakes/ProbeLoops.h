#pragma once

namespace velmo::test {

// A window probe's loop can outlive the overlay that started it (it ends by itself once its call
// returns) and reads the desktop's services meanwhile: a fake standing in for one of them waits
// for every such loop before it goes. `fake` names it in the failure when one does not end.
void waitForProbeLoopsToEnd(const char* fake);

} // namespace velmo::test
