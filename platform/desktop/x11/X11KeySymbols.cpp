#include "platform/desktop/x11/X11KeySymbols.h"

#include <QHash>

namespace velmo::platform {

namespace {

struct KeyPair
{
    quint32 keysym;
    int qtKey;
};

// Keysyms that report a Qt key; the first entry of a Qt key is also the one that is grabbed.
const KeyPair kKeys[] = {
    {0xff08, Qt::Key_Backspace},
    {0xff09, Qt::Key_Tab},
    {0xfe20, Qt::Key_Tab},
    {0xff0d, Qt::Key_Return},
    {0xff8d, Qt::Key_Return},
    {0xffe1, Qt::Key_Shift},
    {0xffe2, Qt::Key_Shift},
    {0xffe3, Qt::Key_Control},
    {0xffe4, Qt::Key_Control},
    {0xffe9, Qt::Key_Alt},
    {0xffea, Qt::Key_Alt},
    {0xfe03, Qt::Key_Alt},
    {0xffe7, Qt::Key_Alt},
    {0xffe8, Qt::Key_Alt},
    {0xff13, Qt::Key_Pause},
    {0xffe5, Qt::Key_CapsLock},
    {0xff1b, Qt::Key_Escape},
    {0x0020, Qt::Key_Space},
    {0xff55, Qt::Key_PageUp},
    {0xff9a, Qt::Key_PageUp},
    {0xff56, Qt::Key_PageDown},
    {0xff9b, Qt::Key_PageDown},
    {0xff57, Qt::Key_End},
    {0xff9c, Qt::Key_End},
    {0xff50, Qt::Key_Home},
    {0xff95, Qt::Key_Home},
    {0xff51, Qt::Key_Left},
    {0xff96, Qt::Key_Left},
    {0xff52, Qt::Key_Up},
    {0xff97, Qt::Key_Up},
    {0xff53, Qt::Key_Right},
    {0xff98, Qt::Key_Right},
    {0xff54, Qt::Key_Down},
    {0xff99, Qt::Key_Down},
    {0xff63, Qt::Key_Insert},
    {0xff9e, Qt::Key_Insert},
    {0xffff, Qt::Key_Delete},
    {0xff9f, Qt::Key_Delete},
    {0xffeb, Qt::Key_Meta},
    {0xffec, Qt::Key_Meta},
    {0xff67, Qt::Key_Menu},
    {0xffaa, Qt::Key_Asterisk},
    {0xffab, Qt::Key_Plus},
    {0x002d, Qt::Key_Minus},
    {0xffad, Qt::Key_Minus},
    {0x002f, Qt::Key_Slash},
    {0xffaf, Qt::Key_Slash},
    {0xff7f, Qt::Key_NumLock},
    {0xff14, Qt::Key_ScrollLock},
    {0x1008ff12, Qt::Key_VolumeMute},
    {0x1008ff11, Qt::Key_VolumeDown},
    {0x1008ff13, Qt::Key_VolumeUp},
    {0x1008ff17, Qt::Key_MediaNext},
    {0x1008ff16, Qt::Key_MediaPrevious},
    {0x1008ff15, Qt::Key_MediaStop},
    {0x1008ff14, Qt::Key_MediaPlay},
    {0x1008ff19, Qt::Key_LaunchMail},
    {0x1008ff32, Qt::Key_LaunchMedia},
    {0x1008ff40, Qt::Key_Launch0},
    {0x1008ff41, Qt::Key_Launch1},
    {0x003b, Qt::Key_Semicolon},
    {0x003d, Qt::Key_Equal},
    {0x002c, Qt::Key_Comma},
    {0x002e, Qt::Key_Period},
    {0x0060, Qt::Key_QuoteLeft},
    {0x005b, Qt::Key_BracketLeft},
    {0x005c, Qt::Key_Backslash},
    {0x005d, Qt::Key_BracketRight},
    {0x0027, Qt::Key_Apostrophe},
    {0xff61, Qt::Key_Print},
    {0xff8d, Qt::Key_Enter},
};

const QHash<quint32, int>& forward()
{
    static const QHash<quint32, int> map = [] {
        QHash<quint32, int> m;
        for (const KeyPair& k : kKeys) {
            if (k.qtKey != Qt::Key_Enter && k.qtKey != Qt::Key_Print) {
                m.insert(k.keysym, k.qtKey);
            }
        }
        return m;
    }();
    return map;
}

} // namespace

int qtKeyFromKeysym(quint32 keysym)
{
    if (keysym >= 'a' && keysym <= 'z') {
        return Qt::Key_A + int(keysym - 'a');
    }
    if (keysym >= 'A' && keysym <= 'Z') {
        return Qt::Key_A + int(keysym - 'A');
    }
    if (keysym >= '0' && keysym <= '9') {
        return Qt::Key_0 + int(keysym - '0');
    }
    if (keysym >= 0xffb0 && keysym <= 0xffb9) { // the numeric pad's digits
        return Qt::Key_0 + int(keysym - 0xffb0);
    }
    if (keysym >= 0xffbe && keysym <= 0xffd5) {
        return Qt::Key_F1 + int(keysym - 0xffbe);
    }
    return forward().value(keysym, Qt::Key_unknown);
}

quint32 keysymFromQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return quint32('a' + (qtKey - Qt::Key_A));
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return quint32('0' + (qtKey - Qt::Key_0));
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return quint32(0xffbe + (qtKey - Qt::Key_F1));
    }
    for (const KeyPair& k : kKeys) {
        if (k.qtKey == qtKey) {
            return k.keysym;
        }
    }
    if (qtKey > 0x20 && qtKey < 0x7f) { // other printable Latin-1 keys are their own keysyms
        return quint32(qtKey);
    }
    return 0;
}

} // namespace velmo::platform
