#include "PagePainter.h"

#include "DrawContext.h"
#include "ElementLayout.h"
#include "ElementPainter.h"
#include "IconGlyph.h"
#include "Palette.h"
#include "SceneElement.h"
#include "TextRenderer.h"
#include "../ProcessReportText.h"
#include "../SharedState.h"

#include <array>
#include <cmath>

namespace juxui {

using namespace palette;

PagePainter::PagePainter(DrawContext& context, const SharedState& state, bool still,
                         const std::vector<UiElement>* elements)
    : m_context(context)
    , m_state(state)
    , m_still(still)
    , m_elements(elements)
    , m_now(AnimatedValue::nowMs())
{
}

template <typename Which>
void PagePainter::paintElements(const std::vector<UiElement>& list, Which which)
{
    const float legalSize = m_state.page == 0 ? LegalLine::measure().size : 12.0f;
    ElementPainter painter(m_context, m_state, legalSize);
    for (const UiElement& element : list) {
        if (which(element)) {
            painter.paint(element, m_still ? ElementPainter::stillValues(element, false, false)
                                           : ElementPainter::liveValues(element, m_now));
        }
    }
}

const char16_t* PagePainter::titleKey(int32_t page)
{
    return page == 5 || page == 6 || page == 7 || page == 9 ? u"UninstallTitle" : u"SetupTitle";
}

float PagePainter::progressFraction() const
{
    if (!m_still) {
        return m_state.progress.at(m_now);
    }
    if (m_state.progressRange < 1) {
        return 0.0f;
    }
    const double ratio = static_cast<double>(m_state.progressPosition) / m_state.progressRange;
    return static_cast<float>(ratio < 0.0 ? 0.0 : ratio > 1.0 ? 1.0 : ratio);
}

void PagePainter::paintFrame()
{
    DrawContext& c = m_context;
    c.clear(kBackground);
    DrawScene(c, LogoMark(), 16, 11, 0.2083333f);
    c.keyText(titleKey(m_state.page), 44, 9, 430, 22, 12, kMuted, false, kLeading, kFit);
    switch (m_state.page) {
    case 0: welcome(); break;
    case 1: options(false); break;
    case 2: progress(false); break;
    case 3: complete(); break;
    case 4: existing(); break;
    case 5: uninstall(); break;
    case 6: progress(true); break;
    case 7: uninstalled(); break;
    case 8: error(false); break;
    case 9: error(true); break;
    case 10: options(true); break;
    default: break;
    }
    auto isMenuItem = [](const UiElement& e) { return e.style == StyleMenuItem; };
    if (m_elements && m_state.dialog == 0) {
        paintElements(*m_elements, [&](const UiElement& e) { return !isMenuItem(e); });
    }
    if (m_state.languageMenuOpen) {
        languageMenu();
        if (m_elements) {
            paintElements(*m_elements, [](const UiElement& e) { return e.action >= 400; });
        }
    }
    if (m_state.dialog != 0) {
        dialogOverlay();
    }
    if (m_state.titleMenuOpen) {
        titleMenu();
        if (m_elements) {
            paintElements(*m_elements, [](const UiElement& e) { return e.action == 16; });
        }
    }
    c.roundedRect(0.5f, 0.5f, 719, 479, 0, 4, 0xFFB8C2CF, 1);
}

void PagePainter::heading(const char16_t* titleKey, const char16_t* bodyKey, float y)
{
    m_context.keyText(titleKey, 40, y, 640, 42, 28, kInk, false, kLeading, kFit);
    m_context.keyText(bodyKey, 40, y + 50, 640, 20, 13, kMuted, false, kLeading, kFit);
}

void PagePainter::footerLine()
{
    m_context.line(32, 406, 688, 406, kHairline, 1);
}

void PagePainter::card(float left, float top, float right, float bottom, float radius, uint32_t outline)
{
    m_context.roundedRect(left, top, right - left, bottom - top, kCard, radius, outline, 1);
}

void PagePainter::welcome()
{
    DrawContext& c = m_context;
    const bool chinese = TextCatalogue::isChinese(m_state.currentLanguage);
    const bool eastAsian = TextCatalogue::isEastAsian(m_state.currentLanguage);
    DrawScene(c, LogoMark(), 57, 67, 0.33333334f);
    c.text(u"Velmo", 97, 68, 200, 30, 20, kInk, kSemibold);
    c.keyText(u"Features", 57, 99, 299, chinese ? 30 : 40, 12, kMuted, false, kLeading, kFit);
    c.keyText(u"WelcomeTitle", 57, 167, 300, 54, eastAsian ? 36 : 28, kInk, false, kLeading, kFit);
    c.keyText(u"WelcomeBody", 57, 221, 300, chinese ? 48 : 82, 14, kMuted, false, kLeading, kFit);
    DrawScene(c, WelcomeScene(), 0, 0, 1);
    c.line(32, 422, 688, 422, kHairline, 1);
    const LegalLine legal = LegalLine::measure();
    const auto& w = legal.widths;
    const float x0 = legal.x0;
    const float size = legal.size;
    c.keyText(u"LegalIntro", x0, 438, w[0], 30, size, kMuted, false, kLeading, kFit);
    c.keyText(u"And", x0 + w[0] + w[1], 438, w[2], 30, size, kMuted, false, kCentred, kFit);
}

void PagePainter::options(bool pathError)
{
    DrawContext& c = m_context;
    heading(u"OptionsTitle", u"OptionsBody", 65);
    c.keyText(u"InstallLocation", 40, 146, 400, 24, 13, kInk, kSemibold, kLeading, kFit);
    card(40, 177, 568, 221, 4, pathError ? kDanger : 0xFFD5DCE7);
    DrawIconGlyph(c, IconFolder, 52, 188, 20, kMuted);
    c.text(m_state.installPath, 84, 184, 470, 28, 14, kInk, false, kLeading, kFit);
    if (pathError) {
        c.text(m_state.errorText, 40, 229, 640, 18, 12, kDanger, false, kLeading, kFit);
        c.line(40, 267, 680, 267, kHairline, 1);
    }
    footerLine();
}

void PagePainter::progress(bool uninstall)
{
    DrawContext& c = m_context;
    const bool chinese = TextCatalogue::isChinese(m_state.currentLanguage);
    const bool cleanup = uninstall && (m_state.flags & 8u);
    c.keyText(uninstall ? u"UninstallingTitle" : u"InstallingTitle", 40, 87, 390, 42, 28, kInk, false, kLeading, kFit);
    c.keyText(uninstall ? u"UninstallingBody" : u"InstallingBody", 40, 141, 370, chinese ? 20 : 34, 13, kMuted, false,
              kLeading, kFit);
    struct Step
    {
        const IconGlyph* icon;
        const char16_t* key;
    };
    const std::array<Step, 3> steps = !uninstall ? std::array<Step, 3> {{{&IconCheck, u"PreflightDone"},
                                                                           {&IconDocument, u"WritingFiles"},
                                                                           {&IconMonitor, u"CreatingShortcuts"}}}
                                      : cleanup ? std::array<Step, 3> {{{&IconCheck, u"FilesRemoved"},
                                                                       {&IconDocument, u"DataRemoving"},
                                                                       {&IconShieldCheck, u"SavedFilesPreserved"}}}
                                                : std::array<Step, 3> {{{&IconCheck, u"AppClosed"},
                                                                       {&IconDocument, u"RemovingFiles"},
                                                                       {&IconShieldCheck, (m_state.flags & 2u)
                                                                                              ? u"DataRemoving"
                                                                                              : u"DataPreserved"}}};
    const float y0 = uninstall ? 185 : 192;
    for (int i = 0; i < 3; ++i) {
        const uint32_t colour = i == 1 ? kAccent : kMuted;
        DrawIconGlyph(c, *steps[i].icon, 40, y0 + 1 + 28 * i, 16, colour);
        c.keyText(steps[i].key, 64, y0 - 4 + 28 * i, 350, 26, 12, colour, false, kLeading, kFit);
    }
    DrawScene(c, uninstall ? UninstallingScene() : InstallingScene(), 0, 0, 1);
    c.keyText(uninstall ? u"Uninstalling" : u"Installing", 40, 305, 480, 30, 13, kInk, kSemibold, kLeading, kFit);
    const float f = progressFraction();
    c.text(WideText::number(static_cast<uint64_t>(std::lround(f * 100))) + u"%", 600, 303, 74, 36, 20, kAccent,
           kSemibold, kTrailing, kFit);
    c.roundedRect(40, 343, 640, 8, 0xFFDCE5F2, 4);
    if (f > 0) {
        c.roundedRect(40, 343, 640 * f, 8, kAccent, 4);
    }
    const WString status = !m_state.progressStatus.empty() ? m_state.progressStatus
                           : cleanup                        ? m_state.catalogue.lookup(u"DataCleanupDetail")
                           : uninstall                      ? m_state.catalogue.lookup(u"RemovingFiles")
                                                            : m_state.catalogue.lookup(u"WritingFiles");
    c.text(status, 40, 363, 640, 28, 12, kMuted, false, kLeading, kFit);
    footerLine();
    c.keyText(uninstall ? u"CannotCancel" : u"PleaseWait", 40, 422, 450, 44, 11, kMuted, false, kLeading, kFit);
}

void PagePainter::complete()
{
    DrawContext& c = m_context;
    DrawIconGlyph(c, IconCheck, 48, 102, 17, kAccent);
    c.keyText(u"Installed", 71, 102, 240, 18, 12, kAccent, kSemibold, kLeading, kFit);
    c.keyText(u"CompleteTitle", 48, 136, 310, 48, 32, kInk, false, kLeading, kFit);
    c.keyText(u"CompleteBody", 48, 200, 316, 20, 13, kMuted, false, kLeading, kFit);
    DrawScene(c, CompleteScene(), 0, 0, 1);
}

void PagePainter::existing()
{
    DrawContext& c = m_context;
    heading(u"ExistingTitle", u"ExistingBody", 65);
    card(40, 158, 680, 246, 6, kHairline);
    DrawScene(c, LogoMark(), 58, 176, 0.5f);
    c.keyText(u"ExistingAppName", 124, 173, 365, 26, 15, kInk, kSemibold, kLeading, kFit);
    c.text(m_state.installPath, 124, 202, 394, 32, 12, kMuted, false, kLeading, kFit);
    DrawIconGlyph(c, IconShieldCheck, 540, 194, 16, kAccent);
    c.keyText(u"KeepDataTag", 562, 188, 108, 28, 12, kAccentDark, false, kLeading, kFit);
    DrawIconGlyph(c, IconCheck, 40, 273, 16, kAccent);
    c.keyText(u"UpdateSameLocation", 64, 267, 616, 28, 13, kMuted, false, kLeading, kFit);
    DrawIconGlyph(c, IconCheck, 40, 303, 16, kAccent);
    c.keyText(u"UpdateKeepData", 64, 297, 616, 28, 13, kMuted, false, kLeading, kFit);
    footerLine();
}

void PagePainter::uninstall()
{
    DrawContext& c = m_context;
    const bool removeData = m_state.flags & 2u;
    heading(u"UninstallHeading", u"UninstallBody", 65);
    card(40, 151, 680, 228, 4, kHairline);
    DrawScene(c, LogoMark(), 56, 166, 0.46875f);
    c.text(u"Velmo", 118, 164, 520, 24, 16, kInk, kSemibold);
    c.text(m_state.installPath, 118, 191, 535, 24, 12, kMuted, false, kLeading, kFit);
    card(40, 246, 680, removeData ? 312 : 292, 4, kHairline);
    if (removeData) {
        c.keyText(u"RemoveDataWarning", 82, 279, 574, 18, 12, kDanger, false, kLeading, kFit);
    }
    footerLine();
}

void PagePainter::uninstalled()
{
    DrawContext& c = m_context;
    const bool removed = m_state.flags & 2u;
    DrawIconGlyph(c, IconCheck, 48, 96.5f, 17, kAccent);
    c.keyText(u"UninstalledStatus", 71, 96, 307, 18, 12, kAccentDark, kSemibold, kLeading, kFit);
    c.keyText(u"UninstalledTitle", 48, 128, 325, 48, 32, kInk, false, kLeading, kFit);
    c.keyText(u"UninstalledBody", 48, 190, 330, 40, 13, kMuted, false, kLeading, kFit);
    c.keyText(u"UninstalledFarewell", 48, 244, 330, 40, 13, kMuted, false, kLeading, kFit);
    DrawScene(c, removed ? CleanupScene() : UninstalledScene(), 0, 0, 1);
    c.roundedRect(48, 302, 624, 65, 0xFFEAF2FF, 4);
    DrawIconGlyph(c, IconShieldCheck, 64, 322, 24, kAccentDark);
    c.keyText(removed ? u"DataRemoved" : u"DataRetained", 101, removed ? 324 : 313, 555, 21, 14, kAccentDark, kSemibold,
              kLeading, kFit);
    if (!removed) {
        c.keyText(u"ReinstallHint", 101, 339, 555, 18, 12, kMuted, false, kLeading, kFit);
    }
    footerLine();
}

void PagePainter::error(bool uninstall)
{
    DrawContext& c = m_context;
    DrawIconGlyph(c, IconWarning, 40, 76, 27, kDanger);
    c.keyText(uninstall ? u"UninstallErrorTitle" : u"InstallErrorTitle", 79, 69, 600, 42, 28, kInk, false, kLeading,
              kFit);
    c.keyText(uninstall ? u"UninstallErrorBody" : u"InstallErrorBody", 40, 118, 640, 20, 13, kMuted, false, kLeading,
              kFit);
    card(40, 160, 680, 279, 4, 0xFFE8C6C0);
    c.keyText(uninstall ? u"UninstallErrorSummary" : u"InstallErrorSummary", 58, 176, 602, 23, 15, kDanger, false,
              kLeading, kFit);
    c.text(m_state.errorText, 58, 207, 602, 56, 12, kMuted, false, kLeading, kFit);
    if (uninstall) {
        DrawIconGlyph(c, IconRetry, 40, 307, 18, kMuted);
        c.keyText(u"UninstallRecovery", 66, 302, 604, 30, 13, kMuted, false, kLeading, kFit);
    } else {
        c.keyText(u"InstallRecovery", 40, 302, 630, 30, 13, kInk, false, kLeading, kFit);
    }
    footerLine();
}

void PagePainter::languageMenu()
{
    m_context.softShadow(448, 48, 168, 286, 16, 0.12f);
    card(448, 44, 616, 330, 6, kHairline);
}

void PagePainter::titleMenu()
{
    const float x = m_state.titleMenuLeft;
    const float y = m_state.titleMenuTop;
    const float w = m_state.titleMenuWidth;
    m_context.softShadow(x, y + 4, w, 48, 16, 0.12f);
    card(x, y, x + w, y + 48, 6, kHairline);
}

void PagePainter::dialogOverlay()
{
    struct DialogLook
    {
        const char16_t* title;
        const char16_t* body;
        const IconGlyph* icon;
        uint32_t iconColour;
        float top;
        float height;
    };
    static const std::array<DialogLook, 5> looks {{
        {u"CancelTitle", u"CancelBody", &IconWarning, kAccent, 115, 250},
        {u"RunningTitle", u"RunningBody", &IconWarning, kAccent, 82, 316},
        {u"ClearTitle", u"ClearBody", &IconTrash, kDanger, 95, 290},
        {u"ClosingTitle", u"ClosingBody", &IconRetry, kAccent, 82, 316},
        {u"CloseFailedTitle", u"CloseFailedBody", &IconWarning, kDanger, 50, 380},
    }};
    const int d = m_state.dialog;
    if (d < 1 || d > 5) {
        return;
    }
    const DialogLook& look = looks[static_cast<size_t>(d - 1)];
    DrawContext& c = m_context;
    const float t = look.top;
    if (m_elements) {
        paintElements(ElementLayout::pageElements(m_state), [](const UiElement&) { return true; });
    }
    c.fillRect(0, 0, 720, 480, 0x55172B45);
    c.softShadow(120, t + 5, 480, look.height, 24, 0.16f);
    c.roundedRect(120, t, 480, look.height, kBackground, 6);
    DrawIconGlyph(c, *look.icon, 148, t + 28, 24, look.iconColour);
    c.keyText(look.title, 182, t + 24, 390, 32, 21, kInk, kSemibold, kLeading, kFit);
    if (d == 1) {
        c.keyText(look.body, 148, t + 77, 424, 42, 14, kMuted, false, kLeading, kFit);
    } else if (d == 3) {
        c.keyText(look.body, 148, t + 73, 424, 42, 14, kInk, false, kLeading, kFit);
        c.keyText(u"SavedFilesHint", 148, 232, 424, 24, 12, kMuted, false, kLeading, kFit);
    } else {
        c.keyText(look.body, 148, t + 67, 424, 64, 13, kMuted, false, kLeading, kFit);
    }
    if (d == 2 || d == 4) {
        c.roundedRect(148, 225, 424, 52, kCard, 4);
        DrawScene(c, LogoMark(), 160, 235, 0.33333334f);
        c.text(u"Velmo", 202, 238, 218, 21, 14, kInk, kSemibold);
        c.keyText(d == 4 ? u"ClosingBusy" : u"RunningStatus", 430, 242, 125, 17, 11, kMuted, false, kTrailing, kFit);
    }
    if (d == 4) {
        const int phase = m_state.closingPhaseShown;
        c.keyText(phase == 1 ? u"ClosingGraceful" : phase == 2 ? u"ClosingForce" : u"ClosingVerify", 148, 283, 424, 24,
                  12, kMuted, false, kLeading, kFit);
        c.roundedRect(148, 310, 424, 3, 0xFFDDE5F0, 1.5f);
        float e = 248;
        if (!m_still) {
            e = static_cast<float>(148 + 165 * (1 - std::cos(M_PI * std::fmod(m_now, 1700.0) / 850.0)));
        }
        c.roundedRect(e, 310, 94, 3, kAccent, 1.5f);
    }
    if (d == 5) {
        processList();
    }
    if (m_elements) {
        paintElements(*m_elements, [](const UiElement& e) { return e.style != StyleMenuItem; });
    }
}

void PagePainter::processList()
{
    DrawContext& c = m_context;
    c.roundedRect(148, 197, 424, 136, kCard, 4);
    const auto& list = m_state.uiReport;
    if (list.empty()) {
        c.text(BuildProcessReportText(m_state.catalogue, list, m_state.uiLastError), 160, 213, 400, 100, 12, kMuted,
               false, kLeading, kFit);
        return;
    }
    const int count = static_cast<int>(list.size());
    const int pages = (count + 2) / 3;
    const int page = m_state.processListPage < 0 ? 0 : m_state.processListPage >= pages ? pages - 1
                                                                                         : m_state.processListPage;
    for (int r = 0; r < 3 && 3 * page + r < count; ++r) {
        const ProcessReportEntry& entry = list[static_cast<size_t>(3 * page + r)];
        const float y = 205 + 34.0f * r;
        c.text(entry.name, 160, y, 286, 18, 12, kInk, kSemibold, kLeading, kFit);
        c.text(u"PID " + WideText::number(entry.pid), 452, y, 108, 18, 11, kMuted, false, kTrailing);
        c.text(ProcessStatusText(m_state.catalogue, entry), 160, y + 18, 400, 14, 10, kMuted, false, kLeading, kFit);
    }
    if (count > 3) {
        c.text(WideText::number(static_cast<uint64_t>(page + 1)) + u" / " + WideText::number(static_cast<uint64_t>(pages)),
               276, 309, 168, 22, 11, kMuted, false, kCentred);
    }
}

} // namespace juxui
