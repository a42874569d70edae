#include "longshotmatch/DisplacementJudge.h"

#include "longshotmatch/DetectDisplacement.h"
#include "longshotmatch/FrameSignature.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr float kAcceptScore = 0.3f;
// A cell fingerprint seen more often than this in a band is a pattern (a blank indent, a rule,
// a repeated word), not a place: its pairs would vote for every period of the text.
constexpr int kMaxRepeats = 3;
constexpr int kMaxCandidates = 4;
// Offsets this close to the best one are the same fit, one row off.
constexpr int kNeighbourhood = 2;
// Changes within this share of the rows are local (a caret, a spinner, a clock).
constexpr double kLocalRows = 0.1;
// Scores of the exact path above this are rechecked by the coarse search.
constexpr float kExactEnough = 0.05f;
// Votes that settle an offset: this many cells, this many times those of any other offset.
constexpr int kDecisiveVotes = 16;
constexpr int kVoteLead = 4;
// A row fits an offset when at most this share of its pixels differs there (a sparse text line
// shifted differs in few).
constexpr double kRowFit = 0.01;
constexpr int kMinTornRows = 8;
constexpr int kMinCheckedTornRows = 3;
constexpr int kTearCandidates = 8;
// A row with edges at this share of its columns has texture.
constexpr double kRowTexture = 0.01;
// Columns beside the page that do not follow its movement are at most this part of the frame
// (one in eight); each misfits in more rows than this and this many times as many as the page's
// typical column.
constexpr int kMostBesideShare = 8;
constexpr int kBesideRows = 4;
constexpr int kBesideLead = 4;
// A bar beside the view lies within this part of the frame's width (one in thirty-two) from a side.
constexpr int kSideMarginShare = 32;

bool admitted(int k, int half, int mode)
{
    if (k == 0 || std::abs(k) > half) {
        return false;
    }
    return mode == 2 || (mode == 1 && k > 0) || (mode == 0 && k < 0);
}

// Votes for offsets from cells that reappear: each pair of equal, rare fingerprints in one band
// votes for the distance between their rows, when the cell changed at either place.
std::vector<int> voteOffsets(const FrameSignature& ref, const FrameSignature& cur, int half, int mode)
{
    std::vector<int> votes(size_t(2 * half + 1), 0);
    for (int b = 0; b < ref.bands(); ++b) {
        const auto& a = ref.sortedBand(b);
        const auto& c = cur.sortedBand(b);
        size_t i = 0;
        size_t j = 0;
        while (i < a.size() && j < c.size()) {
            if (a[i].hash < c[j].hash) {
                ++i;
                continue;
            }
            if (c[j].hash < a[i].hash) {
                ++j;
                continue;
            }
            const uint64_t h = a[i].hash;
            size_t iEnd = i;
            size_t jEnd = j;
            while (iEnd < a.size() && a[iEnd].hash == h) {
                ++iEnd;
            }
            while (jEnd < c.size() && c[jEnd].hash == h) {
                ++jEnd;
            }
            if (iEnd - i <= size_t(kMaxRepeats) && jEnd - j <= size_t(kMaxRepeats)) {
                for (size_t x = i; x < iEnd; ++x) {
                    for (size_t y = j; y < jEnd; ++y) {
                        const int r0 = a[x].row;
                        const int r1 = c[y].row;
                        const int k = r1 - r0;
                        if (!admitted(k, half, mode)) {
                            continue;
                        }
                        const bool changed = ref.cell(r0, b) != cur.cell(r0, b) || ref.cell(r1, b) != cur.cell(r1, b);
                        if (changed) {
                            ++votes[size_t(k + half)];
                        }
                    }
                }
            }
            i = iEnd;
            j = jEnd;
        }
    }
    return votes;
}

std::vector<int> votePeaks(std::vector<int> votes, int half, int count = kMaxCandidates)
{
    std::vector<int> peaks;
    while (int(peaks.size()) < count) {
        const auto top = std::max_element(votes.begin(), votes.end());
        if (top == votes.end() || *top <= 0) {
            break;
        }
        const int i = int(top - votes.begin());
        peaks.push_back(i - half);
        for (int n = std::max(0, i - kNeighbourhood); n <= std::min(int(votes.size()) - 1, i + kNeighbourhood); ++n) {
            votes[size_t(n)] = 0;
        }
    }
    return peaks;
}

// Share of the overlap's pixels that differ at offset k: unlike the score it also counts pixels
// that stayed put, so a shift that only fits a caret's few pixels shows the text it tears apart.
double overlapMismatch(const cv::Mat& ref, const cv::Mat& cur, int k)
{
    const int first = std::max(0, -k);
    const int last = std::min(ref.rows, ref.rows - k);
    if (first >= last) {
        return 1.0;
    }
    cv::Mat diff;
    cv::absdiff(ref.rowRange(first, last), cur.rowRange(first + k, last + k), diff);
    return double(cv::countNonZero(diff > 10)) / double(diff.total());
}

// Share of the overlap's pixels that are exactly equal at offset k.
double exactAgreement(const cv::Mat& ref, const cv::Mat& cur, int k)
{
    const int first = std::max(0, -k);
    const int last = std::min(ref.rows, ref.rows - k);
    if (first >= last) {
        return 0.0;
    }
    cv::Mat equal;
    cv::compare(ref.rowRange(first, last), cur.rowRange(first + k, last + k), equal, cv::CMP_EQ);
    return double(cv::countNonZero(equal)) / double(equal.total());
}

// Share of the pixels of row y of `cur` that differ from row y - k of `ref`; -1 where that row
// lies outside the reference.
double rowMismatch(const cv::Mat& ref, const cv::Mat& cur, int y, int k)
{
    const int r = y - k;
    if (r < 0 || r >= ref.rows) {
        return -1;
    }
    const uchar* a = ref.ptr<uchar>(r);
    const uchar* b = cur.ptr<uchar>(y);
    int differing = 0;
    for (int c = 0; c < cur.cols; ++c) {
        differing += std::abs(int(a[c]) - int(b[c])) > 10 ? 1 : 0;
    }
    return double(differing) / double(cur.cols);
}

// rowMismatch for every row at once; -1 for rows outside the reference.
std::vector<double> rowMismatches(const cv::Mat& ref, const cv::Mat& cur, int k)
{
    std::vector<double> shares(size_t(cur.rows), -1.0);
    const int first = std::max(0, k);
    const int last = std::min(cur.rows, ref.rows + k);
    if (first >= last || cur.cols == 0) {
        return shares;
    }
    cv::Mat diff;
    cv::absdiff(cur.rowRange(first, last), ref.rowRange(first - k, last - k), diff);
    cv::Mat counts;
    cv::reduce(diff > 10, counts, 1, cv::REDUCE_SUM, CV_32S);
    for (int i = 0; i < counts.rows; ++i) {
        shares[size_t(first + i)] = double(counts.at<int>(i) / 255) / double(cur.cols);
    }
    return shares;
}

// Whether row y has something to tell places apart by: a plain row fits anywhere on its bar.
bool textured(const cv::Mat& m, int y)
{
    const uchar* p = m.ptr<uchar>(y);
    int edges = 0;
    for (int c = 1; c < m.cols; ++c) {
        edges += std::abs(int(p[c]) - int(p[c - 1])) > 10 ? 1 : 0;
    }
    return edges >= std::max(2, int(kRowTexture * m.cols));
}

// Rows that do not fit at k but exactly at another place the content could be: where they stood
// in the reference (only rows that moved in the step before, as a fixed bar did not), or, for rows
// that changed, another candidate's offset. A band of them is part of a grab taken while the view
// redrew; rows that fit at k or have no texture may lie within it, any other row ends it (a
// repeating table's rows that fit elsewhere lie between ones that do not).
void markTornRows(const cv::Mat& ref, const cv::Mat& cur, int k, const std::vector<int>& others,
                  const std::vector<uchar>* movedBefore, const cv::Rect& changedBox,
                  DisplacementVerdict& verdict)
{
    const std::vector<double> fitAtK = rowMismatches(ref, cur, k);
    const std::vector<double> fitStill = rowMismatches(ref, cur, 0);
    int best = 0;
    int bestFirst = 0;
    int bestEnd = 0;
    bool bestTorn = false;
    int count = 0;
    int checked = 0;
    int first = 0;
    for (int y = 0; y <= cur.rows; ++y) {
        bool ends = y == cur.rows;
        bool torn = false;
        bool atKChecked = false;
        if (!ends) {
            // Rows that stayed at the edges may be fixed bars, whose rows in the reference tell
            // nothing of the content that scrolled.
            const bool acrossBar =
                !changedBox.empty() && (y - k < changedBox.y || y - k >= changedBox.y + changedBox.height);
            // Rows past the reference at k are the step's new rows: they can still be old ones left.
            const double atK = acrossBar ? -1 : fitAtK[size_t(y)];
            if (atK >= 0 && atK <= kRowFit) {
                continue;
            }
            atKChecked = atK >= 0;
            const double still = fitStill[size_t(y)];
            // A plain row fits anywhere along its bar: it tells only where the step could check it.
            if (!textured(cur, y) && !(atKChecked && still == 0)) {
                continue;
            }
            // Without a step before, rows between changed ones that the step could check scroll: a
            // fixed bar lies at an edge, and a new row may repeat an old one.
            const bool moved =
                movedBefore ? y < int(movedBefore->size()) && (*movedBefore)[size_t(y)] != 0
                            : atKChecked && y > changedBox.y && y < changedBox.y + changedBox.height - 1;
            // Rows left from the last frame are its very pixels; a table's next rows differ somewhere.
            torn = moved && still == 0;
            for (size_t i = 0; !torn && atKChecked && still > kRowFit && i < others.size(); ++i) {
                const double m =
                    std::abs(others[i] - k) > kNeighbourhood ? rowMismatch(ref, cur, y, others[i]) : -1;
                torn = m >= 0 && m <= kRowFit;
            }
            ends = !torn;
        }
        if (torn) {
            first = count == 0 ? y : first;
            ++count;
            checked += atKChecked ? 1 : 0;
            continue;
        }
        // A few rows the step could check are enough: where it scrolled, those rows fit at k. New
        // rows that equal old ones need a band, as a repeating page's do in places.
        const bool isTorn = checked >= kMinCheckedTornRows || count >= std::max(kMinTornRows, cur.rows / 40);
        if (ends && isTorn && count > best) {
            best = count;
            bestFirst = first;
            bestEnd = y;
            bestTorn = true;
        }
        count = 0;
        checked = 0;
    }
    if (bestTorn) {
        verdict.kind = DisplacementVerdict::Torn;
        verdict.tornFirst = bestFirst;
        verdict.tornEnd = bestEnd;
    }
}

// The columns at a side of the view that misfit at k far more than the page does: a scroll bar's
// slider changes without following the movement, and its rows would misfit at k however well the
// page fits. The page's own columns misfit alike, in its torn rows only.
std::vector<int> columnsNotFollowing(const cv::Mat& ref, const cv::Mat& cur, int k, const cv::Rect& changedBox)
{
    std::vector<int> columns;
    // Inside the rows that changed: shifted, a fixed bar above or below would misfit everywhere.
    const int top = changedBox.empty() ? 0 : changedBox.y;
    const int bottom = changedBox.empty() ? cur.rows : changedBox.y + changedBox.height;
    const int first = std::max(top, top + k);
    const int last = std::min(bottom, bottom + k);
    if (first >= last) {
        return columns;
    }
    const auto differing = [&](int shift) {
        cv::Mat diff;
        cv::absdiff(cur.rowRange(first, last), ref.rowRange(first - shift, last - shift), diff);
        cv::Mat counts;
        cv::reduce(diff > 10, counts, 0, cv::REDUCE_SUM, CV_32S);
        counts /= 255;
        return counts;
    };
    const cv::Mat atK = differing(k);
    const cv::Mat still = differing(0);
    std::vector<int> misfits;
    for (int c = 0; c < cur.cols; ++c) {
        if (atK.at<int>(0, c) > 0 || still.at<int>(0, c) > 0) {
            misfits.push_back(atK.at<int>(0, c));
        }
    }
    if (misfits.empty()) {
        return columns;
    }
    std::nth_element(misfits.begin(), misfits.begin() + long(misfits.size() / 2), misfits.end());
    const int typical = misfits[misfits.size() / 2];
    const int limit = std::max(kBesideRows, kBesideLead * typical);
    // A bar stands at a side of the view: the misfitting run that starts at or reaches a side,
    // past a border of a few columns at most. What misfits inside the page is the page's.
    const int margin = std::max(2, cur.cols / kSideMarginShare);
    const auto misfitting = [&](int c) { return atK.at<int>(0, c) > limit; };
    for (int from = 0; from < cur.cols;) {
        if (!misfitting(from)) {
            ++from;
            continue;
        }
        int to = from;
        while (to + 1 < cur.cols && misfitting(to + 1)) {
            ++to;
        }
        if (from <= margin || to >= cur.cols - 1 - margin) {
            for (int c = from; c <= to; ++c) {
                columns.push_back(c);
            }
        }
        from = to + 1;
    }
    return columns;
}

// The frame without the listed columns (ascending).
cv::Mat withoutColumns(const cv::Mat& m, const std::vector<int>& columns)
{
    cv::Mat out(m.rows, m.cols - int(columns.size()), m.type());
    for (int y = 0; y < m.rows; ++y) {
        const uchar* from = m.ptr<uchar>(y);
        uchar* to = out.ptr<uchar>(y);
        size_t skip = 0;
        for (int c = 0; c < m.cols; ++c) {
            if (skip < columns.size() && columns[skip] == c) {
                ++skip;
                continue;
            }
            *to++ = from[c];
        }
    }
    return out;
}

// A tear is told on the page's columns: a narrow part beside it that does not follow the
// movement (a scroll bar) is left out. Where much of the frame does not follow, a tear across it
// is as likely, and every column counts.
void markTornRowsOfPage(const cv::Mat& ref, const cv::Mat& cur, int k, const std::vector<int>& others,
                        const std::vector<uchar>* movedBefore, const cv::Rect& changedBox,
                        DisplacementVerdict& verdict)
{
    const std::vector<int> beside = columnsNotFollowing(ref, cur, k, changedBox);
    if (beside.empty() || int(beside.size()) * kMostBesideShare > cur.cols) {
        markTornRows(ref, cur, k, others, movedBefore, changedBox, verdict);
        return;
    }
    markTornRows(withoutColumns(ref, beside), withoutColumns(cur, beside), k, others, movedBefore, changedBox,
                 verdict);
}

struct Scored
{
    int k;
    float score;
    int votes;
};

std::vector<int> offsetsOf(const std::vector<Scored>& scored)
{
    std::vector<int> offsets;
    for (const Scored& s : scored) {
        offsets.push_back(s.k);
    }
    return offsets;
}

} // namespace

namespace DisplacementJudge {

std::vector<uchar> movedRows(const cv::Mat& before, const cv::Mat& after)
{
    std::vector<uchar> moved;
    if (before.empty() || before.size() != after.size() || before.type() != CV_8UC1 ||
        after.type() != CV_8UC1) {
        return moved;
    }
    for (double share : rowMismatches(before, after, 0)) {
        moved.push_back(share > 0 ? 1 : 0);
    }
    return moved;
}

DisplacementVerdict judge(const cv::Mat& reference, const FrameSignature& referenceCells,
                          const cv::Mat& current, const FrameSignature& currentCells, int mode,
                          const std::vector<uchar>* movedBefore)
{
    DisplacementVerdict verdict;
    if (reference.empty() || reference.type() != CV_8UC1 || current.type() != CV_8UC1
        || reference.size() != current.size()) {
        return verdict;
    }
    cv::Mat changed;
    cv::absdiff(reference, current, changed);
    cv::threshold(changed, changed, 10, 255, cv::THRESH_BINARY);
    const int changedPixels = cv::countNonZero(changed);
    if (changedPixels == 0 && cv::norm(reference, current, cv::NORM_INF) == 0) {
        verdict.kind = DisplacementVerdict::Still;
        verdict.score = 0;
        verdict.confidence = 1;
        return verdict;
    }
    cv::Mat rowProfile;
    cv::reduce(changed, rowProfile, 1, cv::REDUCE_MAX);
    const bool local = cv::countNonZero(rowProfile) <= kLocalRows * reference.rows;
    const int half = reference.rows / 2;
    // Rows that stayed the same in both frames (a fixed header or footer) are left out where the
    // offset fits inside the rest: at the true offset they would meet the content that scrolled.
    const cv::Rect box = DetectDisplacement::findChangedRegion(reference, current);
    if (!box.empty()) {
        verdict.stillHead = box.y;
        verdict.stillTail = reference.rows - (box.y + box.height);
    }
    const auto region = [&](int k) {
        return std::abs(k) < box.height ? cv::Rect(0, box.y, reference.cols, box.height)
                                        : cv::Rect(0, 0, reference.cols, reference.rows);
    };

    std::vector<Scored> scored;
    const auto score = [&](int k, int votes) {
        for (const Scored& s : scored) {
            if (s.k == k) {
                return;
            }
        }
        const cv::Rect r = region(k);
        scored.push_back({k, DetectDisplacement::matchImageFast(reference(r), current(r), k, changed(r)), votes});
    };
    const bool withCells = !referenceCells.isEmpty() && referenceCells.rows() == currentCells.rows() &&
                           referenceCells.bands() == currentCells.bands();
    // One vote over every distance serves both: the step's candidates are the admitted part, and
    // parts of a torn grab may fit further than a step may go (a view that redrew late).
    const int all = reference.rows - 1;
    const std::vector<int> allVotes =
        withCells ? voteOffsets(referenceCells, currentCells, all, 2) : std::vector<int>();
    const auto tearOffsets = [&] {
        std::vector<int> offsets = offsetsOf(scored);
        if (withCells) {
            for (int k : votePeaks(allVotes, all, kTearCandidates)) {
                offsets.push_back(k);
            }
        }
        return offsets;
    };
    if (withCells) {
        std::vector<int> votes(size_t(2 * half + 1), 0);
        for (int k = -half; k <= half; ++k) {
            votes[size_t(k + half)] = admitted(k, half, mode) ? allVotes[size_t(k + all)] : 0;
        }
        for (int k : votePeaks(votes, half)) {
            score(k, votes[size_t(k + half)]);
        }
    }
    if (!scored.empty()) {
        // Exact cells found again at one distance and hardly at any other settle the offset even
        // where the tolerant score is blind (a smooth sky moved by fifty rows changes no pixel by
        // more than the tolerance), when the shifted frame agrees exactly with more of the
        // picture than the unshifted one.
        const Scored& top = scored.front();
        int otherVotes = 0;
        for (size_t i = 1; i < scored.size(); ++i) {
            otherVotes = std::max(otherVotes, scored[i].votes);
        }
        const cv::Rect r = region(top.k);
        if (top.votes >= kDecisiveVotes && top.votes >= kVoteLead * otherVotes) {
            const double agreement = exactAgreement(reference(r), current(r), top.k);
            if (agreement > exactAgreement(reference(r), current(r), 0)) {
                verdict.kind = DisplacementVerdict::Moved;
                verdict.offset = top.k;
                verdict.score = top.score;
                for (size_t i = 1; i < scored.size(); ++i) {
                    verdict.runnerUp = std::min(verdict.runnerUp, scored[i].score);
                }
                verdict.confidence = float(agreement) * (1.0f - float(otherVotes) / float(top.votes));
                markTornRowsOfPage(reference, current, top.k, tearOffsets(), movedBefore, box, verdict);
                return verdict;
            }
        }
    }
    const auto bestOf = [&scored] {
        return std::min_element(scored.begin(), scored.end(),
                                [](const Scored& x, const Scored& y) { return x.score < y.score; });
    };
    if (scored.empty() || bestOf()->score > kExactEnough) {
        // Content not redrawn exactly (video, re-rendered gradients): the coarse search over the
        // changed region adds its finalists.
        for (const auto& finalist : DetectDisplacement::searchCoarseToFine(reference, current, mode)) {
            if (admitted(finalist.first, half, mode)) {
                score(finalist.first, 0);
            }
        }
    }
    if (scored.empty()) {
        verdict.kind = local ? DisplacementVerdict::Still : DisplacementVerdict::NoMatch;
        verdict.confidence = local ? 1.0f : 0.0f;
        return verdict;
    }
    const Scored best = *bestOf();
    verdict.offset = best.k;
    verdict.score = best.score;
    for (const Scored& s : scored) {
        if (std::abs(s.k - best.k) > kNeighbourhood) {
            verdict.runnerUp = std::min(verdict.runnerUp, s.score);
        }
    }
    const bool chanceFit = local
        && overlapMismatch(reference, current, best.k) > double(changedPixels) / double(reference.total());
    if (best.score >= kAcceptScore || chanceFit) {
        // Nothing fits, or only a small change fits somewhere while the shift tears the rest of
        // the picture apart (a caret beside a digit's stroke): a local change stays put.
        verdict.kind = local ? DisplacementVerdict::Still : DisplacementVerdict::NoMatch;
        verdict.offset = 0;
        verdict.confidence = local ? 1.0f : 0.0f;
        return verdict;
    }
    const float fit = std::max(0.0f, 1.0f - best.score / kAcceptScore);
    const float separation =
        verdict.runnerUp == FLT_MAX ? 1.0f : std::max(0.0f, (verdict.runnerUp - best.score) / verdict.runnerUp);
    verdict.confidence = fit * separation;
    verdict.kind = verdict.runnerUp >= 3 * best.score + 0.05f ? DisplacementVerdict::Moved
                                                              : DisplacementVerdict::Ambiguous;
    if (verdict.kind == DisplacementVerdict::Moved) {
        markTornRowsOfPage(reference, current, best.k, tearOffsets(), movedBefore, box, verdict);
    }
    return verdict;
}

DisplacementVerdict judge(const cv::Mat& reference, const cv::Mat& current, int mode)
{
    return judge(reference, FrameSignature(reference), current, FrameSignature(current), mode, nullptr);
}

} // namespace DisplacementJudge
