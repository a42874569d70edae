// A change of the interface language reaches every window, panel and popup the program makes
// ahead or keeps for a later use. Which they are comes from the sources (KeptWindows: every
// construction of a window kind kept beyond its call, every made-ahead function); each is opened
// through the program window catalogue or listed with the reason it need not be
// (KeptWindowChecks). The catalogue's entries are opened in one language, so that what the
// program keeps of them is made; everything is closed but what a user keeps open meanwhile (the
// pins, the settings window), the language is switched, and each entry is opened again: every
// text the program shows then must be of the new language's catalogue where it is of any
// (ShownLanguage). One program start walks English, German, Chinese, English, Chinese, German,
// English: every ordered pair of the three once. One ctest entry per window (a part of it for a
// large one; small windows that need the same of the program share one).
#include "CatalogVelmo.h"
#include "CatalogX11Support.h"
#include "KeptWindowChecks.h"
#include "support/KeptWindows.h"
#include "support/ShownLanguage.h"
#include "support/SourceTree.h"
#include "support/TranslatedTexts.h"
#include "support/WindowManagerSession.h"

#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace LanguageSwitchX11Test {

using namespace catalogx11;
using velmo::test::CatalogKind;
using velmo::test::CatalogSteps;
using velmo::test::ForeignText;
using velmo::test::ShownWidget;
namespace TranslatedTexts = velmo::test::TranslatedTexts;

struct Language
{
    const char* locale; // as the program's copy starts in it
    const char* code;   // as the setting stores it
};

const Language kEnglish{"en_US.UTF-8", "en-us"};
const Language kGerman{"de_DE.UTF-8", "de-de"};
const Language kChinese{"zh_CN.UTF-8", "zh-cn"};

// The languages one start walks: the program starts in the first, each next one is switched to.
const std::vector<Language>& walk()
{
    static const std::vector<Language> all{kEnglish, kGerman, kChinese, kEnglish, kChinese, kGerman, kEnglish};
    return all;
}

// Whether a look at the entry's parent reads the entry whole: a page's drop-down list, whose
// entries a look at the page reads at the box.
bool readAtItsBox(const CatalogEntry& entry)
{
    const CatalogEntry* parent = velmo::test::findCatalogEntry(entry.parent);
    return entry.kind == CatalogKind::Popup && parent && parent->kind == CatalogKind::State &&
           parent->dropDownLists > 0;
}

// Whether an entry reached below a kept window ("x.*") need be looked at only in the first
// language (made) and the last (shown after all the switches): a dialog of it, which its button
// makes for the one use (one the sources keep has a row of its own), and what the dialog holds;
// a list a look at its page reads whole.
bool atTheEndsOnly(const CatalogEntry& entry, const QString& keptWindow)
{
    if (readAtItsBox(entry)) {
        return true;
    }
    for (const CatalogEntry* e = &entry; e && e->name != keptWindow; e = velmo::test::findCatalogEntry(e->parent)) {
        if (e->kind == CatalogKind::Dialog) {
            return true;
        }
    }
    return false;
}

// About this many looks a ctest entry (a program start), so that a large window runs in parts
// side by side.
constexpr int kLooksAPart = 120;

QString unqualified(const QString& className)
{
    return className.section(QStringLiteral("::"), -1);
}

bool underAState(const CatalogEntry& entry)
{
    const QList<const CatalogEntry*> path = velmo::test::catalogPath(entry);
    return std::any_of(path.begin(), path.end(), [](const CatalogEntry* e) { return e->kind == CatalogKind::State; });
}

// The entries the kept constructions name (with what lies below one named "x.*"), each with the
// classes it must show, in the catalogue's order but what opens from a state of its window last:
// the walk leaves a state only for another.
struct Walked
{
    const CatalogEntry* entry;
    QStringList classes;
    bool everyRound;
};

bool looksIn(const Walked& walked, std::size_t round)
{
    return walked.everyRound || round == 0 || round + 1 == walk().size();
}

int looksOf(const Walked& walked)
{
    return walked.everyRound ? int(walk().size()) : 2;
}

QList<Walked> walkedEntries()
{
    QHash<QString, QStringList> classesOf;
    QSet<QString> named;
    QSet<QString> endsOnly;
    for (const KeptWindowCheck& check : keptWindowChecks()) {
        if (!check.entry) {
            continue;
        }
        QString name = QLatin1String(check.entry);
        const bool below = name.endsWith(QLatin1String(".*"));
        name.chop(below ? 2 : 0);
        classesOf[name] << QLatin1String(check.windowClass);
        named.insert(name);
        if (below) {
            for (const CatalogEntry* e : velmo::test::catalogEntriesBelow(name)) {
                // A question is made as it is asked, in the language of that moment, and kept by
                // nothing; left open, it would hold the window's next steps.
                if (e->question) {
                    continue;
                }
                if (atTheEndsOnly(*e, name)) {
                    endsOnly.insert(e->name);
                }
                named.insert(e->name);
            }
        }
    }
    QList<Walked> walked;
    for (const CatalogEntry& e : velmo::test::programWindowCatalog()) {
        if (named.contains(e.name)) {
            walked.append({&e, classesOf.value(e.name), !endsOnly.contains(e.name) || classesOf.contains(e.name)});
        }
    }
    std::stable_partition(walked.begin(), walked.end(), [](const Walked& w) { return !underAState(*w.entry); });
    return walked;
}

// What one program start walks: a part of a large window's entries, or the whole of one or more
// small windows that need the same of the program and keep nothing open across a switch.
struct Part
{
    QString host;        // the first window's, whose needs and kept windows are the part's
    QStringList hosts;   // each window it walks, in its order
    QList<Walked> entries;
};

bool keptOpenAcross(const QString& host);

int looksOf(const QList<Walked>& entries)
{
    int looks = 0;
    for (const Walked& w : entries) {
        looks += looksOf(w);
    }
    return looks;
}

// Small windows that need the same of the program share a start: a start and its switches cost
// more than a small window's looks. A window kept open across the switches or walked in parts
// has starts of its own.
QList<Part> sharingStarts(const QList<Part>& whole)
{
    const auto small = [&](const Part& part) {
        return !keptOpenAcross(part.host) && std::count_if(whole.begin(), whole.end(), [&](const Part& p) {
                                                 return p.host == part.host;
                                             }) == 1;
    };
    const auto needs = [](const Part& part) { return needsOf(*velmo::test::findCatalogEntry(part.host)); };
    QList<Part> shared;
    for (const Part& part : whole) {
        const auto into = std::find_if(shared.begin(), shared.end(), [&](const Part& p) {
            return small(part) && small(p) && needs(p) == needs(part) &&
                   looksOf(p.entries) + looksOf(part.entries) <= kLooksAPart;
        });
        if (into == shared.end()) {
            shared << part;
        } else {
            into->hosts << part.host;
            into->entries << part.entries;
        }
    }
    return shared;
}

QList<Part> partsOfTheCatalogue()
{
    QList<Part> all;
    QHash<QString, QList<Walked>> byHost;
    QStringList hosts;
    for (const Walked& w : walkedEntries()) {
        const QString host = velmo::test::catalogPath(*w.entry).first()->name;
        if (!byHost.contains(host)) {
            hosts << host;
        }
        byHost[host] << w;
    }
    for (const QString& host : hosts) {
        const QList<Walked>& entries = byHost.value(host);
        const int firstPart = all.size();
        const int looks = looksOf(entries);
        // Parts of about equal looks, in the catalogue's order: the n-th ends once the looks
        // taken reach n shares.
        const int count = (looks + kLooksAPart - 1) / kLooksAPart;
        Part part{host, {host}, {}};
        int taken = 0;
        for (const Walked& w : entries) {
            part.entries << w;
            taken += looksOf(w);
            if (taken * count >= looks * (all.size() + 1 - firstPart) && &w != &entries.last()) {
                all.append(part);
                part.entries.clear();
            }
        }
        all.append(part);
    }
    return sharingStarts(all);
}

// Made once: gtest names every part at each start of the test program.
const QList<Part>& parts()
{
    static const QList<Part> made = partsOfTheCatalogue();
    return made;
}

std::string partName(int index)
{
    const QList<Part>& all = parts();
    const Part& part = all.at(index);
    int number = 0;
    int count = 0;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).host == part.host) {
            number = i <= index ? number + 1 : number;
            ++count;
        }
    }
    QString name = part.hosts.join(QLatin1Char('_'));
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return (count > 1 ? name + QStringLiteral("_part%1").arg(number) : name).toStdString();
}

// What a user leaves open while switching the language in the settings: a pin (its bar and
// panels with it), the settings window itself. Any other window is closed first.
bool keptOpenAcross(const QString& host)
{
    return host.startsWith(QLatin1String("pin.")) || host == QLatin1String("settings");
}

std::function<bool(const ShownWindow&)> keptOpenFor(const QString& host)
{
    const bool keep = keptOpenAcross(host);
    return [keep](const ShownWindow& w) {
        return keep && (isPin(w) || w.rootClass.startsWith(QLatin1String("PinWindow")) ||
                        TranslatedTexts::says(w.title, QStringLiteral("Velmo Configuration")));
    };
}

// A tool left chosen on a pin kept open is put down, as the first Escape does, and the pin's
// tool bar goes with the key that showed it. A page of the settings window is chosen again.
void leaveState(CatalogSteps& steps)
{
    const QList<const CatalogEntry*> open = steps.openEntries();
    const auto state = std::find_if(open.begin(), open.end(),
                                    [](const CatalogEntry* e) { return e->kind == CatalogKind::State; });
    if (state == open.end()) {
        return;
    }
    const std::optional<ShownWindow> window = steps.windowOf(**state);
    if (window && window->className.startsWith(QLatin1String("PinWindow"))) {
        steps.key(QStringLiteral("Escape"));
        const auto barShown = [&] {
            const QList<ShownWindow> windows = steps.widgets().windows();
            return std::any_of(windows.begin(), windows.end(), [](const ShownWindow& w) {
                return (w.exposed || w.popup) && w.className == QLatin1String("ActionsBar") &&
                       w.rootClass.startsWith(QLatin1String("PinWindow"));
            });
        };
        if (steps.widgets().read() && barShown()) {
            steps.key(QStringLiteral("space"));
            (void)QTest::qWaitFor([&] { return steps.widgets().read() && !barShown(); },
                                  velmo::test::ProgramWidgets::kDeadlineMs);
        }
    }
    steps.markClosed(**state);
}

// Closes a popup or a dialog the walk opened, as Escape does, leaving what it opened from.
void closeEntry(CatalogSteps& steps, const CatalogEntry& entry)
{
    if (entry.kind == CatalogKind::State || entry.parent.isEmpty()) {
        return;
    }
    if (steps.windowOf(entry)) {
        steps.key(QStringLiteral("Escape"));
        // A panel opened on the pointer over a bar that takes no focus (the desktop bar's More
        // panel) hears no key while no window of the program has the focus: it goes as the
        // pointer leaves it.
        if (!QTest::qWaitFor([&] { return !steps.windowOf(entry); }, 1000)) {
            const QRect s = CatalogSteps::screen();
            steps.hover(QPoint(s.right() - 4, s.bottom() - 4));
            (void)QTest::qWaitFor([&] { return !steps.windowOf(entry); }, 5000);
        }
    }
    steps.markClosed(entry);
}

// Whether a window or a widget of the class shows now.
bool shows(const QList<ShownWidget>& widgets, const QList<ShownWindow>& windows, const QString& className)
{
    return std::any_of(windows.begin(), windows.end(),
                       [&](const ShownWindow& w) {
                           return (w.exposed || w.popup) && unqualified(w.className) == className;
                       }) ||
           std::any_of(widgets.begin(), widgets.end(),
                       [&](const ShownWidget& w) { return unqualified(w.className) == className; });
}

// The pages of a window kept open across the switches that shows one page at a time and builds
// each anew when chosen (the settings window): the page left shown at a switch is the one whose
// rows must follow it, so each switch leaves another.
QList<const CatalogEntry*> pagesLeftAtASwitch(const QString& host)
{
    QList<const CatalogEntry*> pages;
    if (host.startsWith(QLatin1String("pin."))) {
        return pages; // a pin's tool is put down before a switch (leaveState)
    }
    for (const CatalogEntry* e : velmo::test::catalogEntries(CatalogKind::State)) {
        if (e->parent == host && keptOpenAcross(host)) {
            pages << e;
        }
    }
    return pages;
}

// Which part of its window's the part is (from 0).
int partOfHost(int index)
{
    const QList<Part> all = parts();
    int before = 0;
    for (int i = 0; i < index; ++i) {
        before += all.at(i).host == all.at(index).host ? 1 : 0;
    }
    return before;
}

class LanguageSwitch : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        mPart = parts().at(GetParam());
        const CatalogEntry* host = velmo::test::findCatalogEntry(mPart.host);
        ASSERT_NE(host, nullptr);
        VELMO_SKIP_CATALOG_WITHOUT_IMPORTS(needsOf(*host));
        mVelmo = std::make_unique<appx11::CatalogVelmo>(needsOf(*host));
        mVelmo->copy().setLanguage(QLatin1String(walk().front().locale));
        QString error;
        ASSERT_TRUE(mVelmo->start(&error)) << qPrintable(error);
    }
    void TearDown() override
    {
        tellWhatItSawOnFailure(mVelmo.get());
        mVelmo.reset();
        TranslatedTexts::setShownLanguage(QString());
    }

    Part mPart;
    std::unique_ptr<appx11::CatalogVelmo> mVelmo;
};

TEST_P(LanguageSwitch, EveryTextShownAfterASwitchIsOfTheNewLanguage)
{
    CatalogSteps steps(*mVelmo);
    const auto keptOpen = keptOpenFor(mPart.host);
    steps.keepOpen(keptOpen);
    QStringList locales;
    for (const Language& l : walk()) {
        if (!locales.contains(QLatin1String(l.locale))) {
            locales << QLatin1String(l.locale);
        }
    }
    const velmo::test::ShownLanguage judge(locales);
    QStringList faults;
    QSet<QString> seen;
    const auto judgeShown = [&](const QString& what, const QList<ShownWidget>& all, const QString& locale) {
        for (const ForeignText& f : judge.foreignTexts(all, steps.widgets().windows(), locale)) {
            const QString key = locale + f.windowClass + QLatin1Char('\n') + f.text;
            if (!seen.contains(key)) {
                seen.insert(key);
                faults << QStringLiteral("%1 in %2: [%3] %4 '%5' is %6")
                              .arg(what, locale, f.windowClass, f.where, f.text, f.languages.join(QLatin1Char('/')));
            }
        }
    };
    const QList<const CatalogEntry*> pages = pagesLeftAtASwitch(mPart.host);
    const int firstPage = partOfHost(GetParam()) * int(walk().size() - 1);
    int looked = 0;
    for (std::size_t round = 0; round < walk().size(); ++round) {
        const Language& language = walk().at(round);
        const QString locale = QLatin1String(language.locale);
        if (round > 0) {
            // A window kept open is switched with one of its pages shown, another at each switch.
            if (!pages.isEmpty()) {
                const CatalogEntry* page = pages.at((firstPage + int(round) - 1) % pages.size());
                ASSERT_TRUE(steps.open(*page)) << qPrintable(steps.error());
            }
            steps.closeAllBut(keptOpen);
            leaveState(steps);
            // What the program makes ahead for the next use is made in the old language.
            ASSERT_TRUE(QTest::qWaitFor([&] { return steps.widgets().read() && !steps.widgets().preparingAhead(); },
                                        velmo::test::ProgramWidgets::kDeadlineMs));
            mVelmo->script(QStringLiteral("velmoTest.setLanguage('%1')").arg(QLatin1String(language.code)));
        }
        TranslatedTexts::setShownLanguage(locale);
        if (round > 0) {
            // What stayed open across the switch, as it stands.
            const std::optional<QList<ShownWidget>> kept = steps.widgets().read();
            ASSERT_TRUE(kept.has_value()) << qPrintable(steps.widgets().lastText());
            judgeShown(QStringLiteral("what stayed open"), *kept, locale);
        }
        QString host = mPart.host;
        for (const Walked& walked : mPart.entries) {
            const CatalogEntry& entry = *walked.entry;
            if (!looksIn(walked, round)) {
                continue;
            }
            // The next window of a shared start is walked alone, as the first was.
            const QString entryHost = velmo::test::catalogPath(entry).first()->name;
            if (entryHost != host) {
                host = entryHost;
                steps.closeAllBut(keptOpen);
                leaveState(steps);
            }
            SCOPED_TRACE(qPrintable(entry.name + QLatin1Char(' ') + locale));
            ASSERT_TRUE(steps.open(entry)) << qPrintable(steps.error()) << whatItSaw(*mVelmo);
            // Judged as it shows: an answer in which the entry's window stands.
            std::optional<QList<ShownWidget>> all;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    all = steps.widgets().read();
                    const QList<ShownWindow> windows = steps.widgets().windows();
                    return all && (!entry.is || std::any_of(windows.begin(), windows.end(), [&](const ShownWindow& w) {
                                       return (w.exposed || w.popup) && entry.is(w);
                                   }));
                },
                velmo::test::ProgramWidgets::kDeadlineMs))
                << "did not show: " << qPrintable(names(shownWindows(steps.widgets())));
            ++looked;
            for (const QString& made : walked.classes) {
                if (!made.isEmpty() && !shows(*all, steps.widgets().windows(), made)) {
                    faults << QStringLiteral("%1 in %2: shows no %3, which the sources keep for it")
                                  .arg(entry.name, locale, made);
                }
            }
            judgeShown(entry.name, *all, locale);
            closeEntry(steps, entry);
        }
    }
    steps.closeAll();
    std::cout << "[ languages ] " << partName(GetParam()) << ": " << mPart.entries.size()
              << " windows and popups, " << looked << " looks in " << walk().size() << " languages" << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << qPrintable(faults.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Windows, LanguageSwitch, ::testing::Range(0, int(parts().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return partName(info.param); });

// The list the language check walks is the sources' own: every kept construction of a window
// kind and every made-ahead function is opened by an entry or listed with its reason, and every
// row of the list still stands for something of the sources.
TEST(KeptWindows, EachIsOpenedAfterASwitchOrListedWithItsReason)
{
    const QString tree = velmo::test::sourceTree();
    const QList<velmo::test::KeptWindow> kept = velmo::test::keptWindows(tree);
    const QStringList ahead = velmo::test::madeAheadFunctions(tree);
    ASSERT_FALSE(kept.isEmpty());
    ASSERT_FALSE(ahead.isEmpty());
    const QList<KeptWindowCheck>& checks = keptWindowChecks();
    const auto rowFor = [&](const QString& file, const QString& made) {
        return std::find_if(checks.begin(), checks.end(), [&](const KeptWindowCheck& c) {
            return QLatin1String(c.file) == file && (made.isNull() || QLatin1String(c.windowClass) == made);
        });
    };
    QStringList faults;
    for (const velmo::test::KeptWindow& k : kept) {
        if (rowFor(k.file, k.windowClass) == checks.end()) {
            faults << QStringLiteral("%1:%2 keeps a %3 (%4) that the language check neither opens nor lists")
                          .arg(k.file)
                          .arg(k.line)
                          .arg(k.windowClass, k.holder);
        }
    }
    for (const QString& function : ahead) {
        if (rowFor(function, QString()) == checks.end()) {
            faults << function + QStringLiteral(" makes something ahead that the language check neither opens nor lists");
        }
    }
    int opened = 0;
    for (const KeptWindowCheck& c : checks) {
        const QString file = QLatin1String(c.file);
        const bool found = ahead.contains(file) || std::any_of(kept.begin(), kept.end(), [&](const velmo::test::KeptWindow& k) {
                               return k.file == file && k.windowClass == QLatin1String(c.windowClass);
                           });
        if (!found) {
            faults << QStringLiteral("%1 %2 is listed but the sources keep no such window there").arg(file, QLatin1String(c.windowClass));
        }
        if (bool(c.entry) == bool(c.reason)) {
            faults << QStringLiteral("%1 %2: give an entry or a reason, not both or neither").arg(file, QLatin1String(c.windowClass));
        }
        if (c.entry) {
            QString name = QLatin1String(c.entry);
            name.chop(name.endsWith(QLatin1String(".*")) ? 2 : 0);
            if (!velmo::test::findCatalogEntry(name)) {
                faults << QStringLiteral("%1 %2: no catalogue entry %3").arg(file, QLatin1String(c.windowClass), name);
            }
            ++opened;
        }
    }
    std::cout << "[ kept     ] " << kept.size() << " kept constructions and " << ahead.size()
              << " made-ahead functions in the sources: " << opened << " opened by the language check ("
              << walkedEntries().size() << " catalogue entries in " << parts().size() << " parts), "
              << checks.size() - opened << " listed with their reasons" << std::endl;
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
}

} // namespace LanguageSwitchX11Test
