#include "configuration/ConfValue.h"

#include <QDebug>

namespace {

template <class T> struct TypeTag
{
    using Type = T;
};

// Calls f with a TypeTag of the tag's value type; false for a tag outside 1 to 10.
template <class F> bool visitType(ConfValue::ConfValueType type, F&& f)
{
    switch (type) {
    case ConfValue::TyQColor:
        f(TypeTag<QColor>());
        return true;
    case ConfValue::TyInt32:
        f(TypeTag<int>());
        return true;
    case ConfValue::TyQreal:
        f(TypeTag<double>());
        return true;
    case ConfValue::TyBool:
        f(TypeTag<bool>());
        return true;
    case ConfValue::TyQString:
        f(TypeTag<QString>());
        return true;
    case ConfValue::TyQFont:
        f(TypeTag<QFont>());
        return true;
    case ConfValue::TyQKeySequence:
        f(TypeTag<QKeySequence>());
        return true;
    case ConfValue::TyQJsonObject:
        f(TypeTag<QJsonObject>());
        return true;
    case ConfValue::TyQJsonArray:
        f(TypeTag<QJsonArray>());
        return true;
    case ConfValue::TyQStringList:
        f(TypeTag<QStringList>());
        return true;
    case ConfValue::TyNone:
        break;
    }
    return false;
}

void logUnknownType(const char* where, int tag)
{
    qCritical().noquote() << where << QStringLiteral("restoreDefault: unknow type: %1").arg(tag);
}

// Single modifier keys get names of their own: the portable text of a lone modifier does not
// read back as that key.
struct ModifierKeyName
{
    int key;
    const char* name;
};
const ModifierKeyName kModifierKeyNames[] = {
    {Qt::Key_Alt, "Alt"},
    {Qt::Key_Control, "Control"},
    {Qt::Key_Shift, "Shift"},
    {Qt::Key_Meta, "Meta"},
};

QJsonValue keySequenceToJson(const QKeySequence& seq)
{
    if (seq.count() == 1) {
        for (const auto& m : kModifierKeyNames) {
            if (seq[0] == m.key) {
                return QString::fromLatin1(m.name);
            }
        }
    }
    return seq.toString(QKeySequence::PortableText);
}

QKeySequence keySequenceFromJson(const QString& text)
{
    for (const auto& m : kModifierKeyNames) {
        if (text == QLatin1String(m.name)) {
            return QKeySequence(m.key);
        }
    }
    // Qt reads a name it does not know ("F0") as an unknown key that it then writes as nothing;
    // such keys are dropped, so what is read is what will be written.
    const QKeySequence read = QKeySequence::fromString(text, QKeySequence::PortableText);
    int keys[4] = {0, 0, 0, 0};
    int kept = 0;
    for (int i = 0; i < read.count(); ++i) {
        const int key = read[uint(i)] & ~int(Qt::KeyboardModifierMask);
        if (key != 0 && key != Qt::Key_unknown) {
            keys[kept++] = read[uint(i)];
        }
    }
    return kept == read.count() ? read : QKeySequence(keys[0], keys[1], keys[2], keys[3]);
}

QJsonValue colorToJson(const QColor& c)
{
    if (!c.isValid()) {
        return QStringLiteral("None");
    }
    return QString::number(c.rgba(), 16);
}

QColor colorFromJson(const QString& text)
{
    if (text == QLatin1String("None")) {
        return QColor();
    }
    bool ok = false;
    const uint argb = text.toUInt(&ok, 16);
    return QColor::fromRgba(ok ? argb : 0u);
}

// The JSON kind each type is written as; a bound cell accepts only that kind.
bool jsonKindFits(ConfValue::ConfValueType type, const QJsonValue& json)
{
    switch (type) {
    case ConfValue::TyQColor:
    case ConfValue::TyQString:
    case ConfValue::TyQFont:
    case ConfValue::TyQKeySequence:
        return json.isString();
    case ConfValue::TyInt32:
    case ConfValue::TyQreal:
        return json.isDouble();
    case ConfValue::TyBool:
        return json.isBool();
    case ConfValue::TyQJsonObject:
        return json.isObject();
    case ConfValue::TyQJsonArray:
    case ConfValue::TyQStringList:
        return json.isArray();
    case ConfValue::TyNone:
        break;
    }
    return false;
}

} // namespace

const char* ConfValue::typeName(int tag)
{
    static const char* const names[] = {"TyNone",        "TyQColor",     "TyInt32",      "TyQreal",
                                        "TyBool",        "TyQString",    "TyQFont",      "TyQKeySequence",
                                        "TyQJsonObject", "TyQJsonArray", "TyQStringList"};
    return tag >= 0 && tag <= TyQStringList ? names[tag] : "unknown";
}

namespace {

// A meta type of its own under the given name, even where Qt already knows the pointer type
// under another name.
template <class T> int registerPointerType(const char* name)
{
    const int existing = QMetaType::type(name);
    if (existing != QMetaType::UnknownType) {
        return existing;
    }
    return QMetaType::registerNormalizedType(QByteArray(name),
                                             QtMetaTypePrivate::QMetaTypeFunctionHelper<T*>::Destruct,
                                             QtMetaTypePrivate::QMetaTypeFunctionHelper<T*>::Construct,
                                             int(sizeof(T*)), QMetaType::MovableType, nullptr);
}

} // namespace

int ConfValue::pointerMetaTypeId(ConfValueType tag)
{
    // Registered once, under these exact names, the first time a tag needs it.
    static const int ids[] = {
        0,
        registerPointerType<QColor>("TyQColorPtr"),
        registerPointerType<int>("TyInt32Ptr"),
        registerPointerType<double>("TyQrealPtr"),
        registerPointerType<bool>("TyBoolPtr"),
        registerPointerType<QString>("TyQStringPtr"),
        registerPointerType<QFont>("TyQFontPtr"),
        registerPointerType<QKeySequence>("TyQKeySequencePtr"),
        registerPointerType<QJsonObject>("TyQJsonObjectPtr"),
        registerPointerType<QJsonArray>("TyQJsonArrayPtr"),
        registerPointerType<QStringList>("TyQStringListPtr"),
    };
    return isValidType(tag) ? ids[tag] : 0;
}

void ConfValue::logTypeMismatch(const char* where, const char* text)
{
    qWarning().noquote() << where << text;
}

void ConfValue::set(const ConfValue& other)
{
    if (type != other.type) {
        logTypeMismatch("[ConfValue::set]", "ConfValue::set() type mismatch");
        return;
    }
    const bool known = visitType(type, [&](auto tag) {
        using T = typename decltype(tag)::Type;
        set<T>(other.get<T>());
    });
    if (!known) {
        logUnknownType("[ConfValue::set]", type);
    }
}

ConfValue ConfValue::unboundCopy() const
{
    ConfValue copy;
    visitType(type, [&](auto tag) {
        using T = typename decltype(tag)::Type;
        copy = unbound<T>(get<T>());
    });
    return copy;
}

bool ConfValue::operator==(const ConfValue& other) const
{
    if (type != other.type) {
        return false;
    }
    bool equal = false;
    const bool known = visitType(type, [&](auto tag) {
        using T = typename decltype(tag)::Type;
        equal = get<T>() == other.get<T>();
    });
    if (!known) {
        logUnknownType("[ConfValue::operator==]", type);
    }
    return equal;
}

QJsonValue ConfValue::toJsonValue() const
{
    if (type == TyNone || (!pointerBound && !value.isValid())) {
        return QJsonValue(QJsonValue::Null);
    }
    switch (type) {
    case TyQColor:
        return colorToJson(get<QColor>());
    case TyInt32:
        return get<int>();
    case TyQreal:
        return get<double>();
    case TyBool:
        return get<bool>();
    case TyQString:
        return get<QString>();
    case TyQFont:
        return get<QFont>().toString();
    case TyQKeySequence:
        return keySequenceToJson(get<QKeySequence>());
    case TyQJsonObject:
        return get<QJsonObject>();
    case TyQJsonArray:
        return get<QJsonArray>();
    case TyQStringList:
        return QJsonArray::fromStringList(get<QStringList>());
    case TyNone:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

bool ConfValue::loadFromJsonValue(const QJsonValue& json)
{
    if (json.isNull() || json.isUndefined()) {
        if (pointerBound) {
            return false;
        }
        value = QVariant();
        type = TyNone;
        return true;
    }
    if (!isValidType(type) || (pointerBound && !jsonKindFits(type, json))) {
        return false;
    }
    switch (type) {
    case TyQColor:
        set(colorFromJson(json.toString()));
        break;
    case TyInt32:
        set(json.toInt());
        break;
    case TyQreal:
        set(json.toDouble());
        break;
    case TyBool:
        set(json.toBool());
        break;
    case TyQString:
        set(json.toString());
        break;
    case TyQFont: {
        QFont font;
        font.fromString(json.toString());
        set(font);
        break;
    }
    case TyQKeySequence:
        set(keySequenceFromJson(json.toString()));
        break;
    case TyQJsonObject:
        set(json.toObject());
        break;
    case TyQJsonArray:
        set(json.toArray());
        break;
    case TyQStringList:
        // Anything but an array leaves the list as it is.
        if (json.isArray()) {
            QStringList list;
            for (const QJsonValue& element : json.toArray()) {
                list.append(element.toString());
            }
            set(list);
        }
        break;
    case TyNone:
        break;
    }
    return true;
}
