// The window check over the shared catalogue of the program's windows (ProgramWindowCatalog):
// each root window of the catalogue with every window, dialog and popup below it, opened the way
// a user opens it, judged as WindowCheckX11Test judges its own list (texts whole, inside the
// parent and the work area, no sideways scrolling, both themes and the theme's change while open).
// One ctest entry per root window at a point of the grid: the smallest screen in German in `make
// test`, the whole grid in `make check-windows`.
#include "CatalogVelmo.h"
#include "WindowCheckRun.h"

#include "support/ProgramWindowCatalog.h"

#include <gtest/gtest.h>

#include <iostream>
#include <tuple>

namespace {

using velmo::test::CatalogEntry;
using velmo::test::CatalogKind;
using windowcheck::GridPoint;

unsigned needsBelow(const CatalogEntry& root)
{
    unsigned needs = root.needs;
    for (const CatalogEntry* below : velmo::test::catalogEntriesBelow(root.name)) {
        needs |= below->needs;
    }
    return needs;
}

// A root with many windows below it is looked at in parts of at most this many entries, each by
// a program of its own: the settings' 126 took 22 of the 25 minutes a ctest entry may take
// under the sanitizers, one after another.
constexpr int kEntriesPerPart = 32;

// The root first, then what is below it, without the states (they are opened on the way).
QList<const CatalogEntry*> lookedAt(const CatalogEntry& root)
{
    QList<const CatalogEntry*> entries;
    entries << &root;
    for (const CatalogEntry* below : velmo::test::catalogEntriesBelow(root.name)) {
        if (below->kind != CatalogKind::State) {
            entries << below;
        }
    }
    return entries;
}

int partsOf(const CatalogEntry& root)
{
    return (lookedAt(root).size() + kEntriesPerPart - 1) / kEntriesPerPart;
}

struct RootPart
{
    std::string root;
    int part = 0;
    int parts = 1;
};

std::vector<RootPart> rootParts()
{
    std::vector<RootPart> list;
    for (const CatalogEntry& entry : velmo::test::programWindowCatalog()) {
        if (entry.parent.isEmpty()) {
            const int parts = partsOf(entry);
            for (int part = 0; part < parts; ++part) {
                list.push_back({entry.name.toStdString(), part, parts});
            }
        }
    }
    return list;
}

using CatalogueCase = std::tuple<GridPoint, RootPart>;

class CatalogueWindowCheck : public ::testing::TestWithParam<CatalogueCase>
{
};

std::string catalogueCaseName(const ::testing::TestParamInfo<CatalogueCase>& info)
{
    const RootPart& part = std::get<1>(info.param);
    std::string root = part.root;
    for (char& c : root) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    if (part.parts > 1) {
        root += "_part" + std::to_string(part.part + 1) + "of" + std::to_string(part.parts);
    }
    return std::string(std::get<0>(info.param).name) + "_" + root;
}

QString kindOf(const CatalogEntry& entry)
{
    return entry.kind == CatalogKind::Popup ? QStringLiteral("menu") : QStringLiteral("window");
}

TEST_P(CatalogueWindowCheck, EveryCatalogueWindowShowsWholeInsideTheScreenAndFollowsTheTheme)
{
    const GridPoint& point = std::get<0>(GetParam());
    const RootPart& part = std::get<1>(GetParam());
    const CatalogEntry* root = velmo::test::findCatalogEntry(QString::fromStdString(part.root));
    ASSERT_NE(root, nullptr);
    VELMO_SKIP_CATALOG_WITHOUT_IMPORTS(needsBelow(*root));
    windowcheck::CheckDesktop desktop(point);
    ASSERT_TRUE(desktop.error().isEmpty()) << qPrintable(desktop.error());
    appx11::CatalogVelmo program(needsBelow(*root));
    ASSERT_TRUE(desktop.prepare(program.copy(), !(needsBelow(*root) & velmo::test::NeedFirstRun)));
    QString error;
    ASSERT_TRUE(program.start(&error)) << qPrintable(error);

    windowcheck::WindowCheckRun run(program.copy(), point,
                                    [&desktop](uint scheme) { return desktop.setScheme(scheme); });
    velmo::test::CatalogSteps steps(program);
    const QList<const CatalogEntry*> entries =
        lookedAt(*root).mid(part.part * kEntriesPerPart, kEntriesPerPart);
    ASSERT_FALSE(entries.isEmpty());
    for (const CatalogEntry* entry : entries) {
        if (!steps.open(*entry)) {
            run.notOpened(entry->name + QStringLiteral(": ") + steps.error());
            steps.closeAll();
            continue;
        }
        // A shot's overlay, the playback of a recording and the pins that show a picture or a
        // white card (colour, files, formula) keep their own colours.
        run.look(entry->name, kindOf(*entry),
                 {QStringLiteral("ScreenShotWindow"), QStringLiteral("ScreenRecordWindow"),
                  QStringLiteral("ScreenPlaybackWindow"), QStringLiteral("LongShotWidget"),
                  QStringLiteral("LongShotMaskOverlay"), QStringLiteral("LongImagePreview"),
                  QStringLiteral("PinWindowPixmap"), QStringLiteral("PinWindowDynamicPicture"),
                  QStringLiteral("PinWindowColor"), QStringLiteral("PinWindowFile"),
                  QStringLiteral("PinWindowLatex"), QStringLiteral("PinWindowWinRoi")});
    }
    steps.closeAll();
    program.quit();
    std::cout << point.name << " " << qPrintable(root->name) << " (part " << part.part + 1 << " of "
              << part.parts << "): " << run.looks(QStringLiteral("window"))
              << " windows and dialogs, " << run.looks(QStringLiteral("menu")) << " popups looked at"
              << std::endl;
    EXPECT_TRUE(run.faults().isEmpty()) << run.faults().size() << " faults (pictures in "
                                        << qPrintable(windowcheck::picturesFolder()) << "):\n"
                                        << qPrintable(run.faults().join(QLatin1Char('\n')));
}

// Every root window of the catalogue on the smallest screen, in German, in `make test`; the other
// points of the grid in `make check-windows`.
std::vector<GridPoint> smallestGerman()
{
    return {windowcheck::testedPoints().front()};
}

std::vector<GridPoint> otherGridPoints()
{
    const std::vector<GridPoint> tested = windowcheck::testedPoints();
    std::vector<GridPoint> points(tested.begin() + 1, tested.end());
    for (const GridPoint& point : windowcheck::otherPoints()) {
        points.push_back(point);
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueWindowCheck,
                         ::testing::Combine(::testing::ValuesIn(smallestGerman()), ::testing::ValuesIn(rootParts())),
                         catalogueCaseName);
INSTANTIATE_TEST_SUITE_P(DISABLED_WholeCatalogueGrid, CatalogueWindowCheck,
                         ::testing::Combine(::testing::ValuesIn(otherGridPoints()),
                                            ::testing::ValuesIn(rootParts())),
                         catalogueCaseName);

} // namespace
