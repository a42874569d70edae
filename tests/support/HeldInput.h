#pragma once

namespace velmo::test {

// Qt keeps the modifiers of the last key event and the buttons of the last mouse event for the
// whole application, synthetic ones too: a test that ends on an Alt release carrying Alt leaves
// Alt held, and a later test's drag is taken for one that grows from its centre. The test main
// lets them go after each test.
void releaseHeldInput();

} // namespace velmo::test
