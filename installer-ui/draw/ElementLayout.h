#pragma once

#include "UiElement.h"

#include <array>
#include <vector>

namespace juxui {

struct SharedState;

// The Welcome page's legal line: one font size and four widths, measured together so the line
// is centred as a whole and shrinks as a whole when it is wider than the page.
struct LegalLine
{
    float size = 12;
    float x0 = 0;
    std::array<float, 4> widths {}; // LegalIntro, Terms, And, Privacy

    static LegalLine measure();
};

// Which elements the current page, dialog and menus offer, in Tab order.
class ElementLayout
{
public:
    // On page 10 the start button stays busy until the path has been edited.
    static std::vector<UiElement> layOut(const SharedState& state, bool pathEdited = false);
    // The page's elements as they are without a dialog or menu (painted under a dialog's card).
    static std::vector<UiElement> pageElements(const SharedState& state);

private:
    static void add(std::vector<UiElement>& list, const SharedState& state, const WString& label, float x, float y,
                    float w, float h, int32_t action, int32_t style);
    static void addPage(std::vector<UiElement>& list, const SharedState& state, bool pathEdited);
    static void addDialog(std::vector<UiElement>& list, const SharedState& state);
};

} // namespace juxui
