// The path box's editing without a window: keys, selection, the length limit.
#include "window/PathEditor.h"

#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon-keysyms.h>

using namespace juxui;

namespace {

struct Key
{
    uint32_t sym;
    const char* text;
    bool shift;
};

} // namespace

TEST(PathEditor, KeysEditAroundTheCaretAndOverTheSelection)
{
    struct Case
    {
        const char16_t* start;
        std::vector<Key> keys;
        const char16_t* result;
        size_t caret;
    };
    const Case cases[] = {
        {u"/opt/Velmo", {{XKB_KEY_BackSpace, "", false}}, u"/opt/Velm", 9},
        {u"/opt/Velmo", {{XKB_KEY_Home, "", false}, {XKB_KEY_BackSpace, "", false}}, u"/opt/Velmo", 0},
        {u"/opt/Velmo", {{XKB_KEY_Home, "", false}, {XKB_KEY_Delete, "", false}}, u"opt/Velmo", 0},
        {u"/opt/Velmo", {{XKB_KEY_Left, "", true}, {XKB_KEY_Left, "", true}, {XKB_KEY_x, "x", false}}, u"/opt/Velx", 9},
        {u"/opt/Velmo", {{XKB_KEY_Home, "", false}, {XKB_KEY_End, "", true}, {XKB_KEY_Delete, "", false}}, u"", 0},
        {u"/opt", {{XKB_KEY_Left, "", false}, {XKB_KEY_a, "\xc3\xa4", false}}, u"/opät", 4},
        // Control characters are not typed; the end of the text bounds the caret.
        {u"/opt", {{XKB_KEY_Return, "\r", false}, {XKB_KEY_Right, "", false}}, u"/opt", 4},
    };
    for (const Case& c : cases) {
        WString path = c.start;
        PathEditor editor;
        editor.placeAtEnd(path);
        for (const Key& key : c.keys) {
            bool changed = false;
            bool paste = false;
            editor.key(path, key.sym, key.text, key.shift, false, changed, paste);
        }
        EXPECT_EQ(path, WString(c.result)) << WideText::toUtf8(c.start);
        EXPECT_EQ(editor.caret(), c.caret) << WideText::toUtf8(c.start);
    }
}

TEST(PathEditor, PasteIsAskedForAndTextStopsAtTheLimit)
{
    WString path(PathEditor::kLimit - 2, u'a');
    PathEditor editor;
    editor.placeAtEnd(path);
    bool changed = false;
    bool paste = false;
    EXPECT_TRUE(editor.key(path, XKB_KEY_v, "v", false, true, changed, paste));
    EXPECT_TRUE(paste);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(editor.insert(path, u"bcdef"));
    EXPECT_EQ(path.size(), PathEditor::kLimit);
    EXPECT_EQ(path.substr(path.size() - 3), u"abc");
    EXPECT_FALSE(editor.insert(path, u"g"));
}
