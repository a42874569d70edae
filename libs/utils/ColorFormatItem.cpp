#include "utils/ColorFormatItem.h"

QDataStream& operator<<(QDataStream& stream, const ColorFormatItem& item)
{
    return stream << item.enabled << item.name << item.format;
}

QDataStream& operator>>(QDataStream& stream, ColorFormatItem& item)
{
    return stream >> item.enabled >> item.name >> item.format;
}

namespace {
// Registered when the library loads, so the type travels in variants and streams from the start.
const int kColorFormatItemTypeId = [] {
    qRegisterMetaTypeStreamOperators<ColorFormatItem>("ColorFormatItem");
    return qRegisterMetaType<ColorFormatItem>("ColorFormatItem");
}();
} // namespace
