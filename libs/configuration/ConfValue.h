#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QColor>
#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QVariant>

template <class T> struct ConfTypeTraits;

// One typed setting value. An unbound cell holds the value itself; a bound cell holds the
// address of a variable owned by the caller, so reads of that variable always see the setting
// and writes through the cell land in it. Copies of a bound cell refer to the same variable.
class JUXCONFIGURATION_EXPORT ConfValue
{
public:
    enum ConfValueType : qint32
    {
        TyNone = 0,
        TyQColor = 1,
        TyInt32 = 2,
        TyQreal = 3,
        TyBool = 4,
        TyQString = 5,
        TyQFont = 6,
        TyQKeySequence = 7,
        TyQJsonObject = 8,
        TyQJsonArray = 9,
        TyQStringList = 10,
    };

    QVariant value;
    bool pointerBound = false;
    ConfValueType type = TyNone;

    template <class T> static ConfValue bound(T* variable);
    template <class T> static ConfValue unbound(const T& v);

    // A read or write with the wrong type logs a warning; the read then gives T().
    template <class T> T get() const;
    template <class T> void set(const T& v);
    // Copies the other cell's typed value in, so a bound variable receives it.
    void set(const ConfValue& other);
    // An unbound cell with the current typed value (a default taken from a bound variable).
    ConfValue unboundCopy() const;

    bool operator==(const ConfValue& other) const;
    bool operator!=(const ConfValue& other) const { return !(*this == other); }

    // The value's form in the configuration file.
    QJsonValue toJsonValue() const;
    // Reads the file form. A bound cell refuses JSON null and values of the wrong JSON type
    // (false, cell unchanged): such a value must neither unbind the variable nor zero it.
    bool loadFromJsonValue(const QJsonValue& json);

    static bool isValidType(int tag) { return tag >= TyQColor && tag <= TyQStringList; }
    static const char* typeName(int tag);
    // The meta type "pointer to the value type" of a tag ("TyQColorPtr" ...), registered on first
    // use; 0 for a tag outside 1 to 10.
    static int pointerMetaTypeId(ConfValueType tag);

    static void logTypeMismatch(const char* where, const char* text);

private:
    template <class T> T* boundPointer() const;
};

#define JUX_CONF_TYPE_TRAITS(Type, Tag)                                                                      \
    template <> struct ConfTypeTraits<Type>                                                                  \
    {                                                                                                        \
        static constexpr ConfValue::ConfValueType tag = ConfValue::Tag;                                      \
    };

JUX_CONF_TYPE_TRAITS(QColor, TyQColor)
JUX_CONF_TYPE_TRAITS(int, TyInt32)
JUX_CONF_TYPE_TRAITS(double, TyQreal)
JUX_CONF_TYPE_TRAITS(bool, TyBool)
JUX_CONF_TYPE_TRAITS(QString, TyQString)
JUX_CONF_TYPE_TRAITS(QFont, TyQFont)
JUX_CONF_TYPE_TRAITS(QKeySequence, TyQKeySequence)
JUX_CONF_TYPE_TRAITS(QJsonObject, TyQJsonObject)
JUX_CONF_TYPE_TRAITS(QJsonArray, TyQJsonArray)
JUX_CONF_TYPE_TRAITS(QStringList, TyQStringList)
#undef JUX_CONF_TYPE_TRAITS

template <class T> ConfValue ConfValue::bound(T* variable)
{
    ConfValue cell;
    cell.type = ConfTypeTraits<T>::tag;
    cell.pointerBound = true;
    cell.value = QVariant(pointerMetaTypeId(cell.type), &variable);
    return cell;
}

template <class T> ConfValue ConfValue::unbound(const T& v)
{
    ConfValue cell;
    cell.type = ConfTypeTraits<T>::tag;
    cell.value = QVariant::fromValue(v);
    return cell;
}

template <class T> T* ConfValue::boundPointer() const
{
    if (value.userType() != pointerMetaTypeId(ConfTypeTraits<T>::tag)) {
        return nullptr;
    }
    return *static_cast<T* const*>(value.constData());
}

template <class T> T ConfValue::get() const
{
    if (type != ConfTypeTraits<T>::tag) {
        logTypeMismatch("[ConfValue::get]", "ConfValue::get() type mismatch");
        return T();
    }
    if (pointerBound) {
        const T* p = boundPointer<T>();
        return p ? *p : T();
    }
    return value.value<T>();
}

template <class T> void ConfValue::set(const T& v)
{
    if (type != ConfTypeTraits<T>::tag) {
        logTypeMismatch("[ConfValue::set]", "ConfValue::get() type mismatch");
        return;
    }
    if (pointerBound) {
        if (T* p = boundPointer<T>()) {
            *p = v;
        }
        return;
    }
    value = QVariant::fromValue(v);
}
