// The worker's answer lines as the kit reads them: whose answer it is, failures and sizes that
// must be refused before anything is allocated for them.
#include "platform/kits/TypesetAnswer.h"

#include <gtest/gtest.h>

using velmo::kits::TypesetAnswer;
using velmo::kits::TypesetResult;

TEST(TypesetAnswer, ReadsWhoseAnswerAndWhatItSays)
{
    using Kind = TypesetAnswer::Kind;
    using Status = TypesetResult::Status;
    struct Row
    {
        const char* line;
        Kind kind;
        Status status;
        int width;
        int height;
    };
    const Row rows[] = {
        {R"({"ready":true})", Kind::Ready, Status::EngineDown, 0, 0},
        {R"({"id":6,"ok":true,"width":10,"height":10})", Kind::Other, Status::EngineDown, 0, 0},
        {R"(not json)", Kind::Other, Status::EngineDown, 0, 0},
        {R"([7])", Kind::Other, Status::EngineDown, 0, 0},
        {"", Kind::Other, Status::EngineDown, 0, 0},
        {R"({"id":7,"ok":false,"error":"Undefined control sequence \\foo"})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"width":53,"height":20,"svg":"<svg/>","main":"<svg/>","pieces":[]})", Kind::Answer,
         Status::Done, 53, 20},
        {R"({"id":7,"ok":true,"width":16384,"height":1})", Kind::Answer, Status::Done, 16384, 1},
        // Sizes no picture may have.
        {R"({"id":7,"ok":true,"width":16385,"height":20})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"width":20,"height":1e300})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"width":0,"height":20})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"width":-5,"height":20})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"width":"53","height":20})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"svg":"<svg/>"})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"mathml":"<math><mi>x</mi></math>"})", Kind::Answer, Status::Done, 0, 0},
        {R"({"id":7,"ok":true,"mathml":true,"width":0})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"mathml":""})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"omml":"<m:oMath/>"})", Kind::Answer, Status::Done, 0, 0},
        {R"({"id":7,"ok":true,"omml":""})", Kind::Answer, Status::FormulaError, 0, 0},
        {R"({"id":7,"ok":true,"omml":[1],"width":5,"height":5})", Kind::Answer, Status::FormulaError, 0, 0},
    };
    for (const Row& r : rows) {
        TypesetResult result;
        EXPECT_EQ(TypesetAnswer::read(r.line, 7, 16384, &result), r.kind) << r.line;
        EXPECT_EQ(result.status, r.status) << r.line;
        EXPECT_EQ(result.picture.width, r.width) << r.line;
        EXPECT_EQ(result.picture.height, r.height) << r.line;
    }
}

TEST(TypesetAnswer, KeepsPiecesAndDropsClipsThatAreNotNumbers)
{
    TypesetResult result;
    const QByteArray line = R"({"id":1,"ok":true,"width":30,"height":20,"main":"<svg/>","pieces":[)"
                            R"({"clip":[1,2,3,4],"svg":"<svg id='a'/>"},{"clip":[1,"x",3,4],"svg":"b"},{"clip":[1,2],"svg":"c"}]})";
    ASSERT_EQ(TypesetAnswer::read(line, 1, 16384, &result), TypesetAnswer::Kind::Answer);
    ASSERT_EQ(result.picture.pieces.size(), 3);
    EXPECT_EQ(result.picture.pieces[0].clip, QRectF(1, 2, 3, 4));
    EXPECT_EQ(result.picture.pieces[0].svg, "<svg id='a'/>");
    EXPECT_FALSE(result.picture.pieces[1].clip.isValid());
    EXPECT_FALSE(result.picture.pieces[2].clip.isValid());
    EXPECT_EQ(result.mathml, QByteArray());
    TypesetResult error;
    TypesetAnswer::read(R"({"id":1,"ok":false,"error":"Missing close brace"})", 1, 16384, &error);
    EXPECT_EQ(error.error, QStringLiteral("Missing close brace"));
}
