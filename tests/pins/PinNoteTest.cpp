// The pin's short note (zoom, opacity, tips) shows whole: in the pin's corner where it fits, in a
// window of its own at that corner where the pin is smaller than the note (a thumbnail), which
// follows the pin and goes with the note.
#include "PinTestSupport.h"

#include "pins/PinGraphicView.h"
#include "pins/PinNoteWindow.h"
#include "pins/PinWindowRoute.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/ScreenDpi.h"

#include <QGraphicsView>
#include <QMimeData>

#include <climits>
#include <functional>
#include <ostream>

namespace {

class PinNoteFixture : public PinFixture
{
protected:
    PinWindowPixmap* pin(const QSize& size)
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(size.width(), size.height(), qRgb(30, 90, mSeed++)));
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        if (made) {
            made->show();
        }
        return made;
    }
    int mSeed = 10;
};

struct NoteCase
{
    const char* name;
    QSize picture;
    bool thumbnail;
    std::function<void(PinWindowPixmap*)> show;
    bool inOwnWindow;
};

void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class PinNoteShowsWhole : public PinNoteFixture, public ::testing::WithParamInterface<NoteCase>
{
};

TEST_P(PinNoteShowsWhole, InThePinOrBesideIt)
{
    const NoteCase& c = GetParam();
    const velmo::test::ScopedScreenDpi dpi(96);
    PinWindowPixmap* p = pin(c.picture);
    ASSERT_NE(p, nullptr);
    if (c.thumbnail) {
        p->setDisplayMode(1, QPoint(INT_MIN, 0));
        ASSERT_TRUE(p->isDisplayRoiMode());
    }
    c.show(p);
    ScaleOpacityIndicateItem* note = p->indicator();
    ASSERT_NE(note, nullptr);
    ASSERT_FALSE(note->shownText().isEmpty());
    const QSize noteSize = note->boundingRect().toAlignedRect().size();
    const QSize room = p->view()->viewport()->size();
    PinNoteWindow* window = note->noteWindow();
    if (!c.inOwnWindow) {
        EXPECT_TRUE(note->isVisible());
        EXPECT_LE(noteSize.width(), room.width());
        EXPECT_LE(noteSize.height(), room.height());
        EXPECT_TRUE(window == nullptr || !window->isVisible());
        return;
    }
    EXPECT_TRUE(noteSize.width() > room.width() || noteSize.height() > room.height()) << "the case fits the pin";
    EXPECT_FALSE(note->isVisible()) << "cut off by the pin";
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->text(), note->shownText());
    EXPECT_EQ(window->size(), noteSize);
    EXPECT_EQ(window->pos(), p->view()->viewport()->mapToGlobal(QPoint(0, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Notes, PinNoteShowsWhole,
    ::testing::Values(
        NoteCase{"ScaleOnALargePin", QSize(300, 200), false,
                 [](PinWindowPixmap* p) { p->setWindowOpacity(0.5, true); }, false},
        NoteCase{"ScaleOnAThumbnail", QSize(300, 200), true,
                 [](PinWindowPixmap* p) { p->setWindowOpacity(0.5, true); }, true},
        NoteCase{"ShownBeforeThePinBecameAThumbnail", QSize(300, 200), false,
                 [](PinWindowPixmap* p) {
                     p->setWindowOpacity(0.5, true);
                     p->setDisplayMode(1, QPoint(INT_MIN, 0));
                 },
                 true},
        NoteCase{"TipOnANarrowPin", QSize(90, 120), false,
                 [](PinWindowPixmap* p) { p->setMousePenetration(true); }, true},
        NoteCase{"TwoLinesOnAFlatPin", QSize(300, 24), false, [](PinWindowPixmap* p) { p->toggleResetView(QPoint()); },
                 true}),
    [](const ::testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

using PinNote = PinNoteFixture;

TEST_F(PinNote, WindowFollowsThePinAndGoesWithTheNote)
{
    const velmo::test::ScopedScreenDpi dpi(96);
    PinWindowPixmap* p = pin(QSize(300, 200));
    ASSERT_NE(p, nullptr);
    p->setDisplayMode(1, QPoint(INT_MIN, 0));
    p->setWindowOpacity(0.5, true);
    PinNoteWindow* window = p->indicator() ? p->indicator()->noteWindow() : nullptr;
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    const QPoint before = window->pos();
    p->move(p->pos() + QPoint(40, 30));
    EXPECT_EQ(window->pos(), before + QPoint(40, 30));

    p->hide();
    EXPECT_FALSE(window->isVisible()) << "hidden with the pin";
    p->show();
    p->setWindowOpacity(0.6, true);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(waitFor([&] { return !window->isVisible(); }, 5000)) << "gone with the note";
    EXPECT_TRUE(p->indicator()->shownText().isEmpty());

    // Back at full size the note is the pin's again, also one shown while it was small.
    p->setWindowOpacity(0.7, true);
    ASSERT_TRUE(window->isVisible());
    p->setDisplayMode(0, QPoint(INT_MIN, 0));
    EXPECT_TRUE(p->indicator()->isVisible());
    EXPECT_FALSE(window->isVisible());
}

} // namespace
