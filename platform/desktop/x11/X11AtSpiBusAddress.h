#pragma once

#include <QString>

namespace velmo::platform {

// The accessibility bus address that the AT-SPI bus launcher publishes on the root window
// (AT_SPI_BUS); empty without one.
QString atSpiBusAddressFromRoot();

} // namespace velmo::platform
