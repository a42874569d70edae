#pragma once

class QWidget;

// A new pin window's backing store is fresh shared memory, and its first paint faulted it in
// page by page: about 1,000 faults, most of the 5 ms of that paint, for a 1310x750 window on a
// virtual machine. The store is made right after the show and its pages are made resident on the
// pool before the first expose paints into them.
namespace PinStoreWarmup {

void prepare(QWidget* window);

} // namespace PinStoreWarmup
