#include "ElementLayout.h"

#include "TextRenderer.h"
#include "../SharedState.h"

namespace juxui {

LegalLine LegalLine::measure()
{
    TextRenderer& texts = TextRenderer::instance();
    LegalLine line;
    auto measureAll = [&] {
        float sum = 0;
        const char16_t* keys[] = {u"LegalIntro", u"Terms", u"And", u"Privacy"};
        for (size_t i = 0; i < 4; ++i) {
            line.widths[i] = texts.measureKey(keys[i], line.size);
            sum += line.widths[i];
        }
        return sum;
    };
    float sum = measureAll();
    if (sum > 656) {
        line.size = 12 * 640 / sum;
        sum = measureAll();
    }
    line.x0 = (720 - sum) / 2;
    return line;
}

void ElementLayout::add(std::vector<UiElement>& list, const SharedState& state, const WString& label, float x, float y,
                        float w, float h, int32_t action, int32_t style)
{
    UiElement element;
    element.label = label;
    element.left = x;
    element.top = y;
    element.right = x + w;
    element.bottom = y + h;
    element.action = action;
    element.style = style;
    const bool checked = action == 100 ? (state.flags & 1u) : (state.flags & 2u);
    element.check.start = element.check.target = checked ? 1.0f : 0.0f;
    list.push_back(std::move(element));
}

void ElementLayout::addDialog(std::vector<UiElement>& list, const SharedState& s)
{
    switch (s.dialog) {
    case 1:
        add(list, s, u"ContinueInstall", 428, 289, 144, 44, 201, StylePrimary);
        add(list, s, u"ExitInstall", 284, 289, 132, 44, 202, StyleSecondary);
        break;
    case 2:
        add(list, s, u"CancelUpdate", 252, 328, 132, 44, 201, StyleSecondary);
        add(list, s, u"CloseAndContinue", 396, 328, 176, 44, 202, StylePrimary);
        break;
    case 3:
        add(list, s, u"Back", 264, 314, 116, 44, 201, StyleSecondary);
        add(list, s, u"ClearAndUninstall", 392, 314, 180, 44, 202, StyleDanger);
        break;
    case 4:
        add(list, s, u"ClosingBusy", 396, 328, 176, 44, 0, StyleBusy);
        break;
    case 5: {
        add(list, s, u"CancelUpdate", 252, 358, 132, 44, 201, StyleSecondary);
        add(list, s, u"RunningRetry", 396, 358, 176, 44, 202, StylePrimary);
        const long long count = static_cast<long long>(s.uiReport.size());
        if (s.processListPage > 0) {
            add(list, s, u"ProcessPrev", 160, 309, 92, 22, 203, StyleLink);
        }
        if ((static_cast<long long>(s.processListPage) + 1) * 3 < count) {
            add(list, s, u"ProcessNext", 468, 309, 92, 22, 204, StyleLink);
        }
        break;
    }
    default:
        break;
    }
}

void ElementLayout::addPage(std::vector<UiElement>& list, const SharedState& s, bool pathEdited)
{
    add(list, s, WString(), 624, 1, 44, 42, 301, StyleMinimize);
    add(list, s, WString(), 668, 1, 51, 42, 302, StyleClose);
    if (s.page == 0 || s.page == 4) {
        for (const LanguageMenuEntry& entry : LanguageMenu) {
            if (s.currentLanguage == entry.identifier) {
                add(list, s, entry.displayName, 488, 1, 128, 42, 14, StyleLink);
            }
        }
    }
    TextRenderer& texts = TextRenderer::instance();
    switch (s.page) {
    case 0: {
        add(list, s, u"InstallNow", 48, 326, 260, 44, 1, StylePrimary);
        add(list, s, u"Customize", 48, 376, 260, 30, 2, StyleLink);
        const LegalLine legal = LegalLine::measure();
        const auto& w = legal.widths;
        add(list, s, u"Terms", legal.x0 + w[0], 438, w[1], 30, 11, StyleLink);
        add(list, s, u"Privacy", legal.x0 + w[0] + w[1] + w[2], 438, w[3], 30, 12, StyleLink);
        break;
    }
    case 1:
    case 10:
        add(list, s, u"Browse", 580, 177, 100, 44, 8, StyleSecondary);
        if (!(s.flags & 4u)) {
            add(list, s, u"Desktop", 40, s.page == 10 ? 286 : 242, 600, 28, 100, StyleCheckBox);
        }
        add(list, s, u"Back", 348, 422, 112, 44, 4, StyleSecondary);
        add(list, s, u"StartInstall", 476, 422, 204, 44, 3, s.page == 10 && !pathEdited ? StyleBusy : StylePrimary);
        break;
    case 2:
        add(list, s, u"CancelInstall", 532, 422, 148, 44, 5, StyleSecondary);
        break;
    case 3:
        add(list, s, u"Launch", 48, 326, 260, 44, 6, StylePrimary);
        add(list, s, u"Later", 48, 377, 260, 30, 7, StyleLink);
        break;
    case 4:
        add(list, s, u"Cancel", 348, 422, 112, 44, 5, StyleSecondary);
        add(list, s, u"Update", 476, 422, 204, 44, 1, StylePrimary);
        add(list, s, u"UninstallLink", 40, 345, texts.measureKey(u"UninstallLink", 12) + 22, 28, 13, StyleLink);
        break;
    case 5:
        add(list, s, (s.flags & 2u) ? u"RemoveDataSelected" : u"RemoveData", 56, 259, 598, 20, 101, StyleCheckBox);
        add(list, s, u"Cancel", 352, 422, 132, 44, 5, StyleSecondary);
        add(list, s, u"Uninstall", 500, 422, 180, 44, 3, StyleDanger);
        break;
    case 6:
        add(list, s, u"UninstallingBusy", 520, 422, 160, 44, 0, StyleBusy);
        break;
    case 7:
        add(list, s, u"Website", 48, 372, texts.measureKey(u"Website", 12) + 18, 30, 15, StyleLink);
        add(list, s, u"Finish", 500, 422, 180, 44, 7, StylePrimary);
        break;
    case 8:
        add(list, s, u"Retry", 520, 422, 160, 44, 9, StylePrimary);
        add(list, s, u"ErrorDetails", 40, 348, texts.measureKey(u"ErrorDetails", 12) + 18, 30, 10, StyleLink);
        break;
    case 9:
        add(list, s, u"Close", 372, 422, 132, 44, 5, StyleSecondary);
        add(list, s, u"RetryUninstall", 520, 422, 160, 44, 9, StylePrimary);
        add(list, s, u"ErrorDetails", 40, 348, texts.measureKey(u"ErrorDetails", 12) + 18, 30, 10, StyleLink);
        break;
    default:
        break;
    }
}

std::vector<UiElement> ElementLayout::pageElements(const SharedState& state)
{
    std::vector<UiElement> list;
    addPage(list, state, false);
    return list;
}

std::vector<UiElement> ElementLayout::layOut(const SharedState& s, bool pathEdited)
{
    std::vector<UiElement> list;
    if (s.dialog != 0) {
        addDialog(list, s);
    } else {
        addPage(list, s, pathEdited);
        if (s.languageMenuOpen) {
            for (size_t i = 0; i < LanguageMenu.size(); ++i) {
                add(list, s, LanguageMenu[i].displayName, 456, 52 + 30.0f * i, 152, 30, 400 + static_cast<int32_t>(i),
                    StyleMenuItem);
            }
        }
    }
    if (s.titleMenuOpen) {
        add(list, s, u"SaveLog", s.titleMenuLeft + 8, s.titleMenuTop + 8, s.titleMenuWidth - 16, 32, 16,
            StyleMenuItem);
    }
    return list;
}

} // namespace juxui
