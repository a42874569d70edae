#include "TextCatalogue.h"

#include "BuiltInTextTable.h"
#include "IniFile.h"

namespace juxui {

const std::array<LanguageMenuEntry, kLanguageMenuSize> LanguageMenu = {{
    {u"chinesesimplified", u"简体中文"},
    {u"chinesetraditional", u"繁體中文"},
    {u"english", u"English"},
    {u"japanese", u"日本語"},
    {u"korean", u"한국어"},
    {u"french", u"Français"},
    {u"german", u"Deutsch"},
    {u"spanish", u"Español"},
    {u"portuguese", u"Português"},
}};

const std::array<CaptionKeyRow, 9> CaptionKeyMap = {{
    {u"项目资料", u"Project"},
    {u"工作文档", u"Document"},
    {u"需要的内容", u"Content"},
    {u"窗口、控件、段落", u"Elements"},
    {u"自动识别区域", u"Detect"},
    {u"智能框选", u"SmartSelect"},
    {u"紧贴边缘，分毫不差", u"CaptureNote"},
    {u"准备就绪", u"Ready"},
    {u"记录屏幕上的一切", u"Inspiration"},
}};

LanguageId TextCatalogue::effectiveLanguage(const char16_t* requested)
{
    return requested && *requested ? WString(requested) : WString(u"english");
}

void TextCatalogue::load(const LanguageId& language, const IniFile* overrides)
{
    m_texts.clear();
    for (const WString& pass : {WString(u"english"), language}) {
        for (size_t i = 0; i < BuiltInTextTable::kRowCount; ++i) {
            const BuiltInTextRow row = BuiltInTextTable::row(i);
            if (pass == row.language) {
                m_texts[row.key] = row.text;
            }
        }
    }
    if (!overrides) {
        return;
    }
    for (auto& [key, text] : m_texts) {
        if (auto value = overrides->value(language, key)) {
            text = std::move(*value);
        }
    }
}

void TextCatalogue::set(const WString& key, const WString& text)
{
    m_texts[key] = text;
}

WString TextCatalogue::lookup(const WString& key) const
{
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? key : found->second;
}

bool TextCatalogue::isChinese(const LanguageId& language)
{
    return language == u"chinesesimplified" || language == u"chinesetraditional";
}

bool TextCatalogue::isEastAsian(const LanguageId& language)
{
    return isChinese(language) || language == u"japanese" || language == u"korean";
}

WString TextCatalogue::captionKey(const WString& caption)
{
    if (caption == u"谢谢") {
        return u"RetainedNote";
    }
    if (caption == u"已完成清理") {
        return u"CleanupNote";
    }
    for (const CaptionKeyRow& row : CaptionKeyMap) {
        if (caption == row.caption) {
            return row.key;
        }
    }
    return caption;
}

} // namespace juxui
