// Posting game values to a real Java activity: the Java class each value becomes, maps and
// lists nested in each other, objects converted once and passed again, posts without a
// value, and posts that fail without the caller noticing.

#include "engine/java/Java.h"
#include "engine/java/JavaTestVm.h"
#include "game/platform/SdkForAndroid.h"

namespace {

using engine::EJavaType;
using engine::Java;
using engine::JavaRef;
using game::SdkForAndroid;
using game::SdkList;
using game::SdkObjectMap;
using game::SdkStringMap;
using game::SdkValue;
using test::JavaTestVm;

using SdkPost = test::JavaTest;

// Reading also empties the record: the tests below expect each call to give just the posts made
// since the previous one, and "" when none arrived.
std::string Posted() { return JavaTestVm::ActivityText("takePosts"); }

TEST_F(SdkPost, EachValueBecomesItsJavaClass) {
    struct Case {
        SdkValue value;
        const char* expected;
    };
    // The C++ type of a row, not its number, picks the Java class, so each value names its type:
    // 1.5f is a Float and 0.1 a Double. Unsigned values keep their bits and read as signed: 65535
    // - 65536 = -1, and 4000000000 - 4294967296 = -294967296.
    const Case cases[] = {
        {std::uint8_t{200}, "Byte:-56"}, // Java's byte is signed: the same bits
        {std::int8_t{-3}, "Byte:-3"},
        {std::string("Win"), "String:Win"},
        {std::int16_t{-300}, "Short:-300"},
        {std::uint16_t{65535}, "Short:-1"},
        {std::int32_t{7}, "Integer:7"},
        {std::uint32_t{4000000000u}, "Integer:-294967296"},
        {std::int64_t{-9000000000}, "Long:-9000000000"},
        {std::uint64_t{42}, "Long:42"},
        {1.5f, "Float:1.5"},
        {0.1, "Double:0.1"},
        {true, "Boolean:true"},
        {char16_t{0x4E2D}, "Character:中"},
    };
    for (const Case& c : cases) {
        SdkForAndroid::Instance().SdkCommonPost("record", c.value);
        EXPECT_EQ(Posted(), c.expected);
    }
}

TEST_F(SdkPost, NestedCollectionsKeepTheirShapeAndOrder) {
    SdkStringMap inner{{"hp", std::int32_t{12}}, {"face", std::string("photo")}};
    SdkList list{std::string("c"), inner, std::string("a"), std::string("b")};
    // The keys go in as stones, empty, none, gone and are expected in sorted order, while the list
    // must keep c, map, a, b. An SdkValue without content becomes null and its key stays in the
    // map.
    SdkStringMap outer{{"stones", list}, {"empty", SdkStringMap{}}, {"none", SdkList{}}, {"gone", SdkValue{}}};
    SdkForAndroid::Instance().SdkCommonPost("record", outer);
    EXPECT_EQ(Posted(), "HashMap{String:empty=HashMap{}, String:gone=null, String:none=ArrayList[], "
                        "String:stones=ArrayList[String:c, HashMap{String:face=String:photo, String:hp=Integer:12}, "
                        "String:a, String:b]}");

    // Keys are converted like values, so the 32-bit 1 and the 64-bit 2 keep different classes
    // within one map.
    SdkObjectMap byNumber{{std::int32_t{1}, std::string("one")}, {std::int64_t{2}, SdkList{1.5f}}};
    SdkForAndroid::Instance().SdkCommonPost("record", byNumber);
    EXPECT_EQ(Posted(), "HashMap{Integer:1=String:one, Long:2=ArrayList[Float:1.5]}");
}

TEST_F(SdkPost, AConvertedValueIsPassedOnUnchanged) {
    SdkForAndroid& sdk = SdkForAndroid::Instance();
    const JavaRef once = sdk.convertObj(std::int32_t{5});
    EXPECT_EQ(sdk.convertObj(once), once);
    // The reference holds an Integer, yet asking for a String hands it back as it is: for a value
    // already converted, the class name is not applied.
    EXPECT_EQ(sdk.convertJavaObject("java.lang.String", once), once);
    sdk.SdkCommonPost("record", once);
    EXPECT_EQ(Posted(), "Integer:5");
    // An equal second Integer would print the same text, so the activity is asked about the
    // reference itself.
    EXPECT_EQ(Java::Call(JavaTestVm::Activity(), "lastPostedIs", EJavaType::Boolean, {once}), engine::JavaValue(true));

    sdk.SdkCommonPost("record", SdkList{once, once});
    EXPECT_EQ(Posted(), "ArrayList[Integer:5, Integer:5]");
}

TEST_F(SdkPost, EmptyValuesAndFailedPostsChangeNothing) {
    SdkForAndroid& sdk = SdkForAndroid::Instance();
    sdk.SdkCommonPost("recordNothing");
    EXPECT_EQ(Posted(), "nothing");
    sdk.SdkCommonPost("record", SdkStringMap{});
    EXPECT_EQ(Posted(), "HashMap{}");

    // A method the activity lacks, and the right name with no value for a method that wants
    // one: neither throws, neither reaches the activity.
    EXPECT_NO_THROW(sdk.SdkCommonPost("no_such_event", SdkStringMap{{"a", std::string("b")}}));
    // The method exists, but the lookup also depends on the arguments. Both posts therefore end in
    // the same "no public method" line, which is why two are counted below.
    EXPECT_NO_THROW(sdk.SdkCommonPost("record"));
    EXPECT_EQ(Posted(), "");
    EXPECT_EQ(LinesWith("no public method").size(), 2u);
    EXPECT_TRUE(NothingPending());
}

// The first argument of a post is the Java method name, so "game_win" needs a method of that name
// on the activity. Its record is read through "takeEvents", apart from the "record" posts.
TEST_F(SdkPost, AnEventPostReachesTheMethodNamedAfterIt) {
    SdkStringMap properties{{"CoinNumber", std::string("12")}, {"game_win", std::string("Win")}};
    SdkForAndroid::Instance().SdkCommonPost("game_win", properties);
    EXPECT_EQ(JavaTestVm::ActivityText("takeEvents"), "game_win HashMap{String:CoinNumber=String:12, String:game_win=String:Win}");
}

TEST_F(SdkPost, JsonMessagesGoToTheReceiverOnlyAfterInit) {
    SdkForAndroid& sdk = SdkForAndroid::Instance();
    std::vector<std::string> got;
    // This message is dropped, not kept for later: the handler added after Init receives just the
    // second one.
    sdk.SdkCommonGet(R"({"jsonType":6})"); // no receiver yet
    sdk.Init();
    sdk.Handle()->m_handleDict[game::SdkRecvHandle::recvType::androidVersion] = [&](const std::string& t) { got.push_back(t); };
    // Empty text reaches no handler and leaves no line that mentions "jsonType".
    sdk.SdkCommonGet("");
    sdk.SdkCommonGet(R"({"jsonType":6,"v":"14"})");
    EXPECT_EQ(got, (std::vector<std::string>{R"({"jsonType":6,"v":"14"})"}));
    EXPECT_TRUE(LinesWith("jsonType").empty());
}

} // namespace
