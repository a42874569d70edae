#include "smarttools/objdet/PhoneNumbers.h"

#include <QRegularExpression>

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <future>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using i18n::phonenumbers::PhoneNumberMatch;
using i18n::phonenumbers::PhoneNumberMatcher;
using i18n::phonenumbers::PhoneNumberUtil;

constexpr int kMinDigits = 7;
// Every region's matcher gives up on a text after this many candidates.
constexpr int kMaxTries = 64;

int digitCount(const QString& text)
{
    int digits = 0;
    for (const QChar c : text) {
        digits += c.isDigit() ? 1 : 0;
    }
    return digits;
}

bool looksLikeDate(const QString& text)
{
    // 2026-12-16, 16.12.2026, 12/16/26, and 20261216 as a build or a file names a day.
    static const QRegularExpression date(
        QStringLiteral("^\\s*(\\d{4}[-./]\\d{1,2}[-./]\\d{1,2}|\\d{1,2}[-./]\\d{1,2}[-./]\\d{2,4}|"
                       "(19|20)\\d\\d(0[1-9]|1[0-2])(0[1-9]|[12]\\d|3[01]))\\s*$"));
    return date.match(text).hasMatch();
}

const std::vector<std::string>& regions()
{
    static const std::vector<std::string> all = [] {
        std::set<std::string> codes;
        PhoneNumberUtil::GetInstance()->GetSupportedRegions(&codes);
        // Each region's matcher also finds numbers in international form.
        return std::vector<std::string>(codes.begin(), codes.end());
    }();
    return all;
}

} // namespace

QVector<QPair<int, int>> findPhoneNumbers(const QString& text)
{
    if (digitCount(text) < kMinDigits) {
        return {};
    }
    const std::string utf8 = text.toStdString();
    // The matcher counts in bytes of UTF-8: the character each byte belongs to.
    std::vector<int> characterAt(utf8.size() + 1, int(text.size()));
    {
        size_t byte = 0;
        for (int i = 0; i < text.size() && byte < utf8.size(); ++i) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
            const int bytes = QString(text.mid(i, pair ? 2 : 1)).toUtf8().size();
            for (int b = 0; b < bytes && byte < utf8.size(); ++b) {
                characterAt[byte++] = i;
            }
            i += pair ? 1 : 0;
        }
    }
    // Each region's matcher apart: a few threads share the regions, since a line of digits asks
    // every one of them.
    const std::vector<std::string>& all = regions();
    const size_t workers = std::max<size_t>(1, std::min<size_t>(4, std::thread::hardware_concurrency()));
    std::vector<std::future<std::vector<std::pair<int, int>>>> parts;
    for (size_t w = 0; w < workers; ++w) {
        parts.push_back(std::async(std::launch::async, [&, w] {
            std::vector<std::pair<int, int>> matches;
            const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
            for (size_t r = w; r < all.size(); r += workers) {
                PhoneNumberMatcher matcher(util, utf8, all[r], PhoneNumberMatcher::VALID, kMaxTries);
                PhoneNumberMatch match;
                while (matcher.HasNext() && matcher.Next(&match)) {
                    if (match.start() >= 0 && match.end() > match.start() &&
                        size_t(match.end()) <= utf8.size()) {
                        matches.emplace_back(match.start(), match.end());
                    }
                }
            }
            return matches;
        }));
    }
    // Longest first at each start: one number a place, the widest any region reads there.
    std::map<int, int> found;
    for (auto& part : parts) {
        for (const auto& [start, end] : part.get()) {
            const int first = characterAt[size_t(start)];
            const int last = characterAt[size_t(end - 1)];
            const QString number = text.mid(first, last - first + 1);
            if (digitCount(number) < kMinDigits || looksLikeDate(number)) {
                continue;
            }
            auto it = found.find(first);
            if (it == found.end() || it->second < last) {
                found[first] = last;
            }
        }
    }
    QVector<QPair<int, int>> ranges;
    for (const auto& [first, last] : found) {
        if (!ranges.isEmpty() && first <= ranges.last().second) {
            ranges.last().second = std::max(ranges.last().second, last);
        } else {
            ranges.append({first, last});
        }
    }
    return ranges;
}
