#include "UiActions.h"

#include "InterfaceWindow.h"
#include "../ChildProgram.h"
#include "../LogExport.h"
#include "../RegionLinks.h"
#include "../SharedState.h"

#include <algorithm>

namespace juxui {

void InterfaceWindow::perform(int32_t action)
{
    UiActions::perform(*this, action);
}

bool UiActions::local(InterfaceWindow& window, int32_t id)
{
    SharedState& s = state();
    switch (id) {
    case 301:
        window.minimize();
        return true;
    case 100:
        s.flags ^= 1u;
        window.animateChecks(100, (s.flags & 1u) ? 1.0f : 0.0f);
        return true;
    case 101:
        s.flags ^= 2u;
        window.rebuild();
        window.focusAction(101);
        return true;
    case 10: {
        const std::string caption = WideText::toUtf8(s.catalogue.lookup(u"ErrorDetails"));
        // Plain text, never markup: the error text comes from the setup program.
        ChildProgram::run("zenity", {"--info", "--no-markup", "--title=" + caption, "--text=" + WideText::toUtf8(s.errorText)},
                          true, false);
        return true;
    }
    case 15: {
        const WString link = LinkFor(DetectRegion(), 0);
        if (!link.empty()) {
            // The address as one argument: no shell sees it.
            ChildProgram::run("xdg-open", {WideText::toUtf8(link)}, true, false);
        }
        return true;
    }
    case 201:
    case 202:
        s.dialogResult = id == 201 ? -1 : 1;
        return true;
    default:
        return false;
    }
}

bool UiActions::endsModalLoop(InterfaceWindow& window, int32_t id)
{
    SharedState& s = state();
    if (s.page == 9 && id == 9) {
        s.runResult = 9;
        s.modal = false;
        return true;
    }
    if (s.page == 5 && id == 3) {
        if (!(s.flags & 2u)) {
            s.runResult = 1;
            s.modal = false;
            return true;
        }
        if (window.confirm(3)) {
            s.runResult = 3;
            s.modal = false;
        } else {
            s.flags &= ~2u;
            window.rebuild();
        }
        return true;
    }
    if (id == 5 || id == 7) {
        window.beginClose();
        s.runResult = id == 7 ? 1 : 0;
        s.modal = false;
        return true;
    }
    return false;
}

void UiActions::perform(InterfaceWindow& window, int32_t id)
{
    SharedState& s = state();
    if (s.titleMenuOpen) {
        window.closeTitleMenu();
        if (id == 16) {
            ExportLog();
        }
        return;
    }
    if (id == 16) {
        ExportLog();
        return;
    }
    NativeLog(u"UI action=" + WideText::signedNumber(id) + u" page=" + WideText::signedNumber(s.page) + u" dialog="
              + WideText::signedNumber(s.dialog));
    notifyHost();
    if (s.dialog == 5 && (id == 203 || id == 204)) {
        const int32_t count = static_cast<int32_t>(s.uiReport.size());
        s.processListPage = std::clamp(s.processListPage + (id == 203 ? -1 : 1), 0, std::max(0, (count - 1) / 3));
        window.rebuild();
        return;
    }
    if (window.closing()) {
        return;
    }
    if (id == 14) {
        s.languageMenuOpen = !s.languageMenuOpen;
        window.rebuild();
        window.focusAction(s.languageMenuOpen ? 400 : 14);
        return;
    }
    if (s.languageMenuOpen) {
        s.languageMenuOpen = false;
        window.rebuild();
        if (id < 400 && id != 301 && id != 302) {
            return;
        }
    }
    if (id == 302) {
        id = s.page == 3 || s.page == 7 ? 7 : 5;
    } else if (local(window, id)) {
        return;
    }
    if (s.dialog != 0) {
        return;
    }
    if (s.modal && endsModalLoop(window, id)) {
        return;
    }
    if (id != 0 && s.page != 6) {
        s.actionQueue.push_back(id);
    }
}

} // namespace juxui
