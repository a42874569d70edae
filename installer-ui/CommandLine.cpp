#include "CommandLine.h"

namespace juxui {

namespace {

bool isCommandBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

std::vector<WString> SplitCommandLine(const WString& line)
{
    std::vector<WString> args;
    const size_t n = line.size();
    size_t i = 0;
    WString program;
    if (n > 0 && line[0] == u'"') {
        for (i = 1; i < n && line[i] != u'"'; ++i) {
            program += line[i];
        }
        if (i < n) {
            ++i;
        }
    } else {
        for (; i < n && !isCommandBlank(line[i]); ++i) {
            program += line[i];
        }
    }
    args.push_back(std::move(program));
    while (i < n && isCommandBlank(line[i])) {
        ++i;
    }
    while (i < n) {
        WString arg;
        size_t backslashes = 0;
        // 1 while inside quotes; counts consecutive quotes to tell a doubled one.
        int quotes = 0;
        while (i < n && !(isCommandBlank(line[i]) && quotes == 0)) {
            const char16_t c = line[i];
            if (c == u'\\') {
                arg += c;
                ++backslashes;
                ++i;
                continue;
            }
            if (c != u'"') {
                arg += c;
                backslashes = 0;
                ++i;
                continue;
            }
            if (backslashes % 2 == 0) {
                arg.resize(arg.size() - backslashes / 2);
                ++quotes;
            } else {
                arg.resize(arg.size() - backslashes / 2 - 1);
                arg += u'"';
            }
            ++i;
            backslashes = 0;
            for (; i < n && line[i] == u'"'; ++i) {
                if (++quotes == 3) {
                    arg += u'"';
                    quotes = 0;
                }
            }
            if (quotes == 2) {
                quotes = 0;
            }
        }
        args.push_back(std::move(arg));
        while (i < n && isCommandBlank(line[i])) {
            ++i;
        }
    }
    return args;
}

WString QuoteArgument(const WString& text)
{
    WString out = u"\"";
    size_t i = 0;
    while (true) {
        size_t backslashes = 0;
        while (i < text.size() && text[i] == u'\\') {
            ++backslashes;
            ++i;
        }
        if (i == text.size()) {
            out.append(backslashes * 2, u'\\');
            break;
        }
        if (text[i] == u'"') {
            out.append(backslashes * 2 + 1, u'\\');
        } else {
            out.append(backslashes, u'\\');
        }
        out += text[i++];
    }
    out += u'"';
    return out;
}

} // namespace juxui
