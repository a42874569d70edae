// The order a set of windows is raised in keeps their order among themselves as the desktop
// stacks them, also when the desktop is read while the window manager is still carrying out the
// last raise (it shows them turned: the lowest ones on top).
#include "platform/desktop/RaiseOrder.h"

#include <gtest/gtest.h>

#include <ostream>

using velmo::platform::RaiseOrder;

namespace {

using Ids = QList<quint64>;

// Other programs' windows, never raised.
constexpr quint64 kOther = 900;
constexpr quint64 kOtherToo = 901;

struct Case
{
    const char* name;
    Ids firstStackTopFirst; // what the first raise reads
    Ids windows;            // those raised, the newest last
    Ids thenStackTopFirst;  // what the next raise reads
    quint64 active;         // the active window then
    Ids expected;           // the next raise's order, lowest first
    Ids thenWindows = {};   // those raised then, when not the same
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class RaiseOrderCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(RaiseOrderCases, KeepsTheOrderAmongThemselves)
{
    const Case& c = GetParam();
    RaiseOrder order;
    (void)order.next(c.firstStackTopFirst, c.windows, kOther);
    const Ids next =
        order.next(c.thenStackTopFirst, c.thenWindows.isEmpty() ? c.windows : c.thenWindows, c.active);
    EXPECT_EQ(next, c.expected);
}

// The first raise read 1, 2, 3 from the bottom (others between them) and raised them in that order.
const Case kCases[] = {
    {"DoneBeforeTheNextRead",
     {3, kOther, 2, 1, kOtherToo},
     {1, 2, 3},
     {3, 2, 1, kOther, kOtherToo},
     kOther,
     {1, 2, 3}},
    {"OneRaiseStillUnderWay",
     {3, kOther, 2, 1, kOtherToo},
     {1, 2, 3},
     {1, 3, 2, kOther, kOtherToo},
     kOther,
     {1, 2, 3}},
    {"TwoRaisesStillUnderWay",
     {3, kOther, 2, 1, kOtherToo},
     {1, 2, 3},
     {2, 1, 3, kOther, kOtherToo},
     kOther,
     {1, 2, 3}},
    // The user raised the lowest one: it is active and on top, and stays there.
    {"TheActiveOneRaisedByTheUser",
     {3, kOther, 2, 1, kOtherToo},
     {1, 2, 3},
     {1, 3, 2, kOther, kOtherToo},
     1,
     {2, 3, 1}},
    // Made active while the raise is under way, the window manager raised it: the others keep
    // their order, it stays on top.
    {"TheActiveOneRaisedWhileTurned", {4, 3, 2, 1}, {1, 2, 3, 4}, {4, 2, 1, 3}, 4, {1, 2, 3, 4}},
    {"TheLowestMadeActiveWhileTurned", {4, 3, 2, 1}, {1, 2, 3, 4}, {1, 2, 4, 3}, 1, {2, 3, 4, 1}},
    // A pin just made is active before the desktop shows it raised (listed at the bottom): raised
    // where it was read, it went under the older pins.
    {"ANewOneActiveBeforeTheDesktopRaisedIt", {2, 1}, {1, 2}, {2, 1, 3}, 3, {1, 2, 3}, {1, 2, 3}},
    {"ANewOneActiveAndNotListedYet", {2, 1}, {1, 2}, {2, 1}, 3, {1, 2, 3}, {1, 2, 3}},
    // Not another turn of the order asked for: the desktop's order is the truth.
    {"RestackedOtherwise",
     {3, kOther, 2, 1, kOtherToo},
     {1, 2, 3},
     {2, 3, 1, kOther, kOtherToo},
     kOther,
     {1, 3, 2}},
    // A window the desktop did not list went last, and stays last until it is listed.
    {"ANewOneNotListedYet", {3, 2, 1}, {1, 2, 3, 4}, {1, 3, 2, kOther}, kOther, {1, 2, 3, 4}},
    // Not listed at the last raise and raised last then, listed now among the turned ones.
    {"ANewOneListedAmongTurnedOnes", {3, 2, 1}, {1, 2, 3, 4}, {1, 4, 3, 2}, kOther, {1, 2, 3, 4}},
    // One of them gone meanwhile: the rest keep their order.
    {"OneGoneMeanwhile", {3, 2, 1}, {1, 2, 3}, {1, 3, kOther}, kOther, {1, 3}, {1, 3}},
};

INSTANTIATE_TEST_SUITE_P(Reads, RaiseOrderCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// Without an earlier raise there is nothing to take over: the desktop's order, the unlisted last.
TEST(RaiseOrder, AFirstRaiseFollowsTheDesktop)
{
    RaiseOrder order;
    EXPECT_EQ(order.next({2, kOther, 1}, {1, 2, 5}, kOther), (Ids{1, 2, 5}));
}

} // namespace
