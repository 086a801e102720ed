/*
 * Reads the same JSON texts in two ways, straight from the text with JsonRecordReader::Read and by
 * JsonNode::Parse followed by FromJson, and requires equal results. The records nest Leaf in
 * Branch in Everything, with different defaults at each level, so that a value read, kept or
 * restored can be told apart. One table of texts is run against five target types; further tests
 * cut a text at every length, check concrete values, compare log lines and lower the depth limit.
 * The log sink and the depth limit are shared by the whole process, so tests that touch them must
 * leave them fit for the next.
 */
#include "platform/base/JsonRecordReader.h"

#include "platform/base/JsonNode.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using platform::FromJson;
using platform::JsonNode;
using platform::JsonRecordReader;
using platform::JsonText;
using platform::LogCapture;
using platform::ToJson;

namespace Direct {

struct Leaf {
    int id = 0;
    std::string name;
    std::vector<float> values;
    // Compares member by member, so a difference in one field is enough to fail a comparison of
    // whole records.
    bool operator==(const Leaf&) const = default;
};
// The fields are listed by hand, so a member added to the struct has to be added here too.
JSON_RECORD(Leaf, id, name, values)

// Defaults a field of the owner sets apart from Leaf's own: a repeated key must restore these.
struct Branch {
    std::string kind = "branch";
    // A read of {"leaf":{"id":8}} has to end as 8, "seven", {7}: the inner record is filled in
    // place and not built anew from Leaf's 0 and "".
    Leaf leaf{7, "seven", {7.f}};
    std::vector<Leaf> leaves;
    bool operator==(const Branch&) const = default;
};
JSON_RECORD(Branch, kind, leaf, leaves)

// Every field type the record reader takes, each with a default a failed read must keep.
struct Everything {
    // Not 0, so that a reader that zeroes a field on a wrong type gives another result than one
    // that leaves it alone.
    int id = 3;
    long total = 5;
    short small = -2;
    unsigned count = 9;
    unsigned long long huge = 11;
    std::uint8_t byte = 4;
    float holdtime = 1.5f;
    double ratio = 0.25;
    bool hasvalue = true;
    std::string name = "Lunge";
    // Absent and present but empty are different states here, though both are written as "".
    JsonText error;
    std::optional<int> stage;
    std::optional<Leaf> extra;
    std::vector<float> values{1.f};
    std::vector<std::string> tags;
    // std::vector<bool> packs its elements into bits and hands out proxies, so a reader cannot
    // fill an element through a bool& as it can with the other lists.
    std::vector<bool> flags;
    std::vector<Leaf> items;
    std::vector<std::vector<int>> grid;
    // The entry shows whether a read replaces the map or adds to it: after {"texts":{"a":"1"}}
    // "keep" must be gone, after "texts":"x" it must still be there.
    std::map<std::string, std::string> texts{{"keep", "me"}};
    Leaf leaf;
    Branch branch;
    bool operator==(const Everything&) const = default;
};
JSON_RECORD(Everything, id, total, small, count, huge, byte, holdtime, ratio, hasvalue, name, error, stage, extra,
            values, tags, flags, items, grid, texts, leaf, branch)

} // namespace Direct

namespace {

using Direct::Branch;
using Direct::Everything;
using Direct::Leaf;

// Nested(2, "1") gives [[1]]. levels must not be negative, since the cast would turn it into an
// enormous length.
std::string Nested(int levels, const std::string& inside) {
    return std::string(static_cast<std::size_t>(levels), '[') + inside + std::string(static_cast<std::size_t>(levels), ']');
}

// A record's every field, JsonText presence included (its JSON form writes an absent text as "").
template <class T>
std::string Shown(const T& value) {
    return ToJson(value);
}
// A plain function wins over the template on an equal match, so Everything comes here. The other
// types compared hold no JsonText and lose nothing in the template.
std::string Shown(const Everything& value) {
    return ToJson(value) + (value.error.IsPresent() ? " error present" : " error absent");
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The text is a std::string because some cases are put together at run time.
struct TextCase {
    const char* name;
    std::string text;
};
// GoogleTest finds this through the argument's namespace and prints the short name for a
// parameter, not its whole content.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// Must stand above kTexts, which copies and cuts it: globals of one source file are initialised
// from top to bottom. It names each field of Everything once, and some inner records leave fields
// out, such as {"id":2}, to show which defaults fill the gaps.
const std::string Plain = R"({"id":42,"total":-7,"small":12,"count":3,"huge":123456789012,"byte":200,)"
                          R"("holdtime":20.5,"ratio":0.125,"hasvalue":false,"name":"Standing quad","error":"",)"
                          R"("stage":2,"extra":{"id":1,"name":"x","values":[1,2]},"values":[0.25,-12.5,33.125],)"
                          R"("tags":["a","b"],"flags":[true,false],"items":[{"id":1,"name":"Hip","values":[1,2,3]},)"
                          R"({"id":2}],"grid":[[1,2],[],[3]],"texts":{"a":"1","b":"2"},)"
                          R"("leaf":{"id":5,"name":"leaf","values":[5]},)"
                          R"("branch":{"kind":"tree","leaf":{"id":8},"leaves":[{"name":"l1"}]}})";

// The expected result is nowhere written down; it is whatever the tree reader makes of the text.
// In the nesting cases the outer object counts as a level: DefaultMaxDepth - 1 arrays inside it
// reach the limit exactly, and DefaultMaxDepth arrays go one beyond. Inside the map there are two
// objects around the arrays, so that case is two beyond. Unknown keys get the same cases as
// fields, because a skipped value must count towards the depth as well.
const TextCase kTexts[] = {
    {"PlainAnswer", Plain},
    {"FieldsInAnyOrder", R"({"branch":{"leaves":[],"leaf":{"values":[9]}},"texts":{},"id":1,"items":[{"values":[],"id":4}]})"},
    {"RepeatedKeysOfTheSameType",
     R"({"id":1,"id":2,"name":"a","name":"b","values":[1,2],"values":[3],"leaf":{"id":1,"name":"one"},)"
     R"("leaf":{"id":2},"texts":{"a":"1","a":"2","b":"3"},"stage":1,"stage":4,"extra":{"id":1},"extra":{"name":"n"}})"},
    {"RepeatedKeysOfAWrongTypeLeaveTheDefault",
     R"({"id":1,"id":"2","total":4,"total":null,"hasvalue":false,"hasvalue":1,"name":"a","name":3,)"
     R"("error":"e","error":false,"stage":1,"stage":"x","extra":{"id":1},"extra":[],"values":[5],"values":{},)"
     R"("items":[{"id":1}],"items":7,"leaf":{"id":1},"leaf":"x","texts":{"a":"1"},"texts":[]})"},
    {"RepeatedKeysInNestedRecordsRestoreTheOwnersDefaults",
     R"({"branch":{"leaf":{"id":1,"id":null,"name":"n","name":[]},"kind":"k","kind":2},)"
     R"("branch":{"leaf":{"values":[1]}},"items":[{"id":1,"id":"x"},{"values":[1],"values":null}]})"},
    {"RepeatedMapKeysKeepTheLastStringAndDropOtherValues",
     R"({"texts":{"a":"1","a":2,"b":3,"b":"4","c":"5","c":{"x":"y"},"d":"6","d":null,"e":[],"e":"7"}})"},
    {"WrongTypesPerFieldKind",
     R"({"id":"12","total":true,"small":[1],"count":{},"huge":"9","byte":null,"holdtime":"2.5","ratio":false,)"
     R"("hasvalue":0,"name":42,"error":5,"stage":"3","extra":[1],"values":"1,2","tags":{"a":"b"},"flags":true,)"
     R"("items":{"id":1},"grid":[1,[2]],"texts":"x","leaf":[1],"branch":3})"},
    {"NullEverywhere",
     R"({"id":null,"total":null,"small":null,"count":null,"huge":null,"byte":null,"holdtime":null,"ratio":null,)"
     R"("hasvalue":null,"name":null,"error":null,"stage":null,"extra":null,"values":null,"tags":[null],)"
     R"("flags":[null],"items":[null],"grid":[null],"texts":{"a":null},"leaf":null,"branch":{"leaf":null}})"},
    {"UnknownKeysAndWholeSubtreesAreSkipped",
     R"({"unknown":{"id":9,"items":[{"id":8}],"deep":[[{"name":"x"}],{"a":{"b":[1,{"c":2}]}}]},"id":3,)"
     R"("leaf":{"other":[{"id":1},[2]],"id":6,"more":{"values":[1]}},"after":[],"texts":{"k":"v","x":{"y":"z"}}})"},
    {"ArraysWithMismatchedElements",
     R"({"values":[1,"x",null,true,[1],{"a":1},2.5],"tags":["a",1,null,["b"],"c"],"flags":[true,1,"true",null,false],)"
     R"("items":[{"id":1},7,[],null,{"id":"x","name":"n"},"s"],"grid":[[1,"2",3.7],2,[3,[4]],{},null,[true]]})"},
    {"BigAndNegativeNumbers",
     R"({"id":1e12,"total":-3000000000,"small":70000,"count":-1,"huge":-5,"byte":300,"holdtime":1e39,)"
     R"("ratio":-1e308,"stage":-2147483649,"values":[3.5e38,-3.5e38,1e-50],"grid":[[9223372036854775807,)"
     R"(-9223372036854775808,-1e30,1e30]],"leaf":{"id":-2147483648}})"},
    {"FractionsInIntegerFields",
     R"({"id":2.9,"total":-2.9,"small":-0.5,"count":7.99,"huge":0.5,"byte":255.9,"stage":1e-5,)"
     R"("grid":[[1.5,-1.5,2e2]],"items":[{"id":-0.0}]})"},
    {"UnsignedBeyondLongLong",
     R"({"id":18446744073709551615,"total":9223372036854775808,"count":18446744073709551615,)"
     R"("huge":18446744073709551615,"holdtime":18446744073709551615,"ratio":9223372036854775808,)"
     R"("grid":[[18446744073709551615]],"values":[18446744073709551615]})"},
    {"EscapesAndUnicodeInKeysAndTexts",
     R"({"i\u0064":5,"na\u006De":"S\u00e4ge \"q\" \\ \/ \n\t \ud83d\ude00","\u0074ags":["\u00fc","\u20ac"],)"
     R"("texts":{"k\u00e9y":"v\u00e0l","":"empty key"},"error":"\u0000nul","nam":"not a field","idd":7})"},
    {"RootIsNotAnObject", R"([{"id":1},2])"},
    {"RootIsANumber", "5"},
    {"RootIsAText", R"("text")"},
    {"RootIsNull", "null"},
    {"EmptyObject", "{}"},
    {"EmptyText", ""},
    {"BlankText", " \n\t\r "},
    {"BlankWithAFormFeed", " \f\v "},
    {"NotJson", "<html>502 Bad Gateway</html>"},
    {"TrailingText", R"({"id":1} {"id":2})"},
    {"SingleQuotes", "{'id':1}"},
    {"LeadingZero", R"({"id":01})"},
    {"NumberOverflow", R"({"id":1,"ratio":1e400})"},
    {"LoneSurrogate", R"({"id":1,"name":"\ud800"})"},
    {"UnclosedObjectAfterFields", R"({"id":1,"name":"n","items":[{"id":2})"},
    {"TruncatedPlainAnswer", Plain.substr(0, Plain.size() / 2)},
    {"NestingAtTheLimitInAnUnknownKey", R"({"id":1,"u":)" + Nested(JsonNode::DefaultMaxDepth - 1, "1") + "}"},
    {"NestingBeyondTheLimitInAnUnknownKey", R"({"id":1,"u":)" + Nested(JsonNode::DefaultMaxDepth, "1") + "}"},
    {"NestingAtTheLimitInAField", R"({"id":1,"grid":)" + Nested(JsonNode::DefaultMaxDepth - 1, "") + "}"},
    {"NestingBeyondTheLimitInAField", R"({"id":1,"grid":)" + Nested(JsonNode::DefaultMaxDepth, "") + "}"},
    {"NestingBeyondTheLimitInAMap", R"({"id":1,"texts":{"a":)" + Nested(JsonNode::DefaultMaxDepth, "") + "}}"},
};

// What the tree reader gives a fresh value is what the direct reader gives it.
template <class T>
void ExpectSameBothWays(const std::string& text) {
    // Takes the warnings that unreadable texts cause, for the length of this call.
    LogCapture quiet;
    // Both values start default-constructed, so a field that neither reader touches compares
    // equal.
    T fromTree;
    FromJson(JsonNode::Parse(text), fromTree);
    T direct;
    JsonRecordReader::Read(text, direct);
    // Compared as text first, so that a failure prints both records in readable form and a
    // differing JsonText presence shows.
    EXPECT_EQ(Shown(direct), Shown(fromTree));
    // Compares the values themselves, which also catches a difference that both JSON forms would
    // write alike.
    EXPECT_TRUE(direct == fromTree);
}

class JsonRecordReaderText : public testing::TestWithParam<TextCase> {};

// Most texts are shaped for Everything, so the other targets mainly try out mismatches. Read as a
// Branch, the plain answer offers only "leaf", since its "kind" and "leaves" lie a level deeper.
TEST_P(JsonRecordReaderText, ReadsAsTheTreeReaderDoes) {
    const std::string& text = GetParam().text;
    {
        SCOPED_TRACE("Everything");
        ExpectSameBothWays<Everything>(text);
    }
    {
        SCOPED_TRACE("Branch");
        ExpectSameBothWays<Branch>(text);
    }
    {
        SCOPED_TRACE("vector of Leaf");
        // Only the case whose root is the array [{"id":1},2] offers elements here; the other roots
        // are the wrong type or unreadable.
        ExpectSameBothWays<std::vector<Leaf>>(text);
    }
    {
        SCOPED_TRACE("optional Leaf");
        ExpectSameBothWays<std::optional<Leaf>>(text);
    }
    {
        SCOPED_TRACE("map");
        // Here the root itself is the map: of the plain answer's values only "name" and "error"
        // are strings.
        ExpectSameBothWays<std::map<std::string, std::string>>(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonRecordReaderText, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Cut anywhere, an answer reads the same both ways: never half a record.
TEST(JsonRecordReader, EveryTruncationReadsAsTheTreeReaderDoes) {
    // The <= takes in both ends: 0 is the empty text and Plain.size() the complete one. Each cut
    // between lacks at least the closing brace, so it is not valid JSON however many fields came
    // before.
    for (std::size_t size = 0; size <= Plain.size(); ++size) {
        SCOPED_TRACE(size);
        ExpectSameBothWays<Everything>(Plain.substr(0, size));
    }
}

// Names the values outright, because the comparisons above would also pass if both readers went
// wrong in the same way.
TEST(JsonRecordReader, ReadsThePlainAnswerIntoEveryField) {
    Everything read;
    JsonRecordReader::Read(Plain, read);
    EXPECT_EQ(read.id, 42);
    EXPECT_EQ(read.byte, 200);
    EXPECT_TRUE(read.error.IsPresent());
    EXPECT_EQ(read.extra, (Leaf{1, "x", {1, 2}}));
    // The second item gives only an id, so its name and values come from Leaf's own defaults.
    EXPECT_EQ(read.items, (std::vector<Leaf>{{1, "Hip", {1, 2, 3}}, {2, "", {}}}));
    EXPECT_EQ(read.grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
    EXPECT_EQ(read.texts, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    // Here the text gives only the id 8, and the rest comes from the defaults Branch sets for its
    // leaf, not from Leaf's.
    EXPECT_EQ(read.branch.leaf, (Leaf{8, "seven", {7.f}}));
    EXPECT_EQ(read.branch.leaves, (std::vector<Leaf>{{0, "l1", {}}}));
}

// An unreadable text leaves the record at its defaults and logs what the tree's parse logs: its size
// only, never its content; an empty one logs nothing.
TEST(JsonRecordReader, UnreadableTextLogsTheParsersWarningWithoutItsContent) {
    // Well-formed JSON that fails only by depth: the object and DefaultMaxDepth arrays make one
    // level too many.
    const std::string tooDeep = R"({"token":"secret-token","u":)" + Nested(JsonNode::DefaultMaxDepth, "") + "}";
    const struct {
        std::string text;
        int warnings;
    } cases[] = {
        {R"({"token":"secret-token","id":)", 1},
        {R"(<html>secret-token</html>)", 1},
        {tooDeep, 1},
        {"", 0},
        {" \n ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        LogCapture parsed;
        (void)JsonNode::Parse(c.text);
        // auto makes a copy, so the lines survive the Clear that follows.
        const auto treeLines = parsed.Lines();
        // Without this the tree's warning would be counted with the direct reader's, 2 in place of
        // 1.
        parsed.Clear();

        Everything read;
        JsonRecordReader::Read(c.text, read);
        EXPECT_TRUE(read == Everything());
        EXPECT_EQ(parsed.Count(platform::LogLevel::Warning), c.warnings);
        // Has to stop the test on a mismatch, since the loop below indexes one list by the other's
        // size.
        ASSERT_EQ(parsed.Lines().size(), treeLines.size());
        for (std::size_t i = 0; i < treeLines.size(); ++i) {
            EXPECT_EQ(parsed.Lines()[i].text, treeLines[i].text);
            EXPECT_EQ(parsed.Lines()[i].text.find("secret"), std::string::npos);
            // The first text is 29 characters long, so its warning must contain "29 characters".
            EXPECT_NE(parsed.Lines()[i].text.find(std::to_string(c.text.size()) + " characters"), std::string::npos);
        }
    }
}

// The depth limit is the parser's, also when a test or the app lowers it.
TEST(JsonRecordReader, FollowsALoweredDepthLimit) {
    // The object counts as the first level, so 3 admits {"grid":[[1]]} and refuses
    // {"grid":[[[1]]]}.
    JsonNode::SetMaxDepth(3);
    // Two pairs, one in a field and one under an unknown key, each with a text at the limit and
    // one a level beyond.
    for (const char* text : {R"({"grid":[[1]]})", R"({"grid":[[[1]]]})", R"({"u":{"v":[1]}})", R"({"u":{"v":[[1]]}})"}) {
        SCOPED_TRACE(text);
        ExpectSameBothWays<Everything>(text);
    }
    Everything read;
    LogCapture quiet;
    JsonRecordReader::Read(R"({"id":1,"grid":[[[1]]]})", read);
    // "id":1 stands before the part that is too deep, yet the default 3 must remain: a refused
    // text changes nothing.
    EXPECT_EQ(read.id, 3);
    // The limit outlives the test. EXPECT checks do not return, so this line is reached even after
    // a failure; an ASSERT above it could leave 3 in force for later tests.
    JsonNode::SetMaxDepth(0);
}

} // namespace
