#include "platform/kits/JuxOcrTextLine.h"

namespace JuxOcr {

bool TextLine::isConsistent() const
{
    const int n = charCenters.size();
    return charLefts.size() == n && charRights.size() == n && text.size() == n;
}

bool TextLine::operator==(const TextLine& other) const
{
    return text == other.text && box == other.box && charLefts == other.charLefts &&
           charCenters == other.charCenters && charRights == other.charRights && vertical == other.vertical;
}

} // namespace JuxOcr
