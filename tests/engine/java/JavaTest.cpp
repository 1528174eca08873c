// The Java layer against a real VM: texts across the UTF-16 boundary, calls by name and by
// handle for every result type, the wider method search, static fields, and Java
// exceptions turned into a logged JavaError with nothing left pending.

#include <thread>

#include "engine/java/Java.h"
#include "engine/java/JavaString.h"
#include "engine/java/JavaTestVm.h"

namespace {

using engine::EJavaType;
using engine::Java;
using engine::JavaRef;
using engine::JavaValue;

using JavaLayer = test::JavaTest;

// Each text makes the round trip through Java and is also measured there, because two conversion
// mistakes could cancel out in the echo alone. The five Chinese characters take 15 bytes as UTF-8
// and must count as 5 units; the four-byte symbol must count as 2.
TEST_F(JavaLayer, TextsCrossAsUtf16Unchanged) {
    const JavaRef probe = Java::New("com.splitstone.test.Probe");
    struct Case {
        std::string text;
        // Expected UTF-8 after the round trip. It differs from `text` just where the input is not
        // valid UTF-8.
        std::string back;
        // Length in UTF-16 code units, which is neither the byte count nor the character count.
        int units;
    };
    const Case cases[] = {
        {"", "", 0},
        {"Win", "Win", 3},
        {"类型未找到", "类型未找到", 5},
        {"\xF0\x9F\x8E\xAF", "\xF0\x9F\x8E\xAF", 2},           // outside the basic plane: a surrogate pair
        {std::string("a\0b", 3), std::string("a\0b", 3), 3},    // NUL inside a text
        {"ok\xFF", "ok\xEF\xBF\xBD", 3},                          // a stray byte becomes U+FFFD
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", 2},              // an overlong '/' is not a slash
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::get<std::string>(Java::Call(probe, "echo", EJavaType::String, {c.text})), c.back);
        EXPECT_EQ(std::get<std::int32_t>(Java::Call(probe, "units", EJavaType::Int, {c.text})), c.units);
    }
    // Tested on ToUtf8 directly, since UTF-8 input has no valid way to spell a lone surrogate. The
    // x must survive, so the replacement uses up one unit and no more.
    EXPECT_EQ(engine::JavaString::ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx"); // an unpaired surrogate from Java
}

// Both routes must give the same answer: by name, where the arguments and the result type select
// the method, and by a handle looked up with the full signature.
TEST_F(JavaLayer, EveryResultTypeByNameAndByHandle) {
    const JavaRef probe = Java::New("com.splitstone.test.Probe");
    struct Case {
        const char* method;
        const char* signature;
        EJavaType type;
        // The alternative held counts as well as the number: a byte handed back as an int would
        // compare unequal. That is why the rows spell out std::int8_t, char16_t and the like.
        JavaValue expected;
    };
    const Case cases[] = {
        {"aBoolean", "()Z", EJavaType::Boolean, true},
        {"aByte", "()B", EJavaType::Byte, std::int8_t{-5}},
        {"aChar", "()C", EJavaType::Char, char16_t{0xE9}},
        {"aShort", "()S", EJavaType::Short, std::int16_t{-300}},
        {"anInt", "()I", EJavaType::Int, std::int32_t{123456}},
        {"aLong", "()J", EJavaType::Long, std::int64_t{9000000000}},
        {"aFloat", "()F", EJavaType::Float, 1.5f},
        {"aDouble", "()D", EJavaType::Double, 0.125},
        {"aString", "()Ljava/lang/String;", EJavaType::String, std::string("Zürich")},
        {"nothingBack", "()V", EJavaType::Void, std::monostate{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Java::Call(probe, c.method, c.type), c.expected) << c.method;
        jmethodID id = Java::FindMethod(probe, c.method, c.signature);
        // No argument array is needed because every method in the table takes no parameters.
        EXPECT_EQ(Java::CallByHandle(probe, id, nullptr, c.type), c.expected) << c.method;
    }
    // Kept out of the table because a returned object has no constant to compare with; its class
    // name stands in for the value.
    const JavaValue object = Java::Call(probe, "anObject", EJavaType::Object);
    EXPECT_EQ(Java::ClassName(std::get<JavaRef>(object)), "java.lang.Integer");

    jvalue raw[3];
    raw[0].i = 1;
    raw[1].j = 20;
    raw[2].d = 300.5;
    EXPECT_EQ(Java::CallByHandle(probe, Java::FindMethod(probe, "add", "(IJD)I"), raw, EJavaType::Int), JavaValue(std::int32_t{321}));
    // By name there is no signature to follow; the C++ types of the values have to lead to the
    // same (IJD)I.
    EXPECT_EQ(Java::Call(probe, "add", EJavaType::Int, {std::int32_t{1}, std::int64_t{20}, 300.5}), JavaValue(std::int32_t{321}));
}

TEST_F(JavaLayer, ConstructorsStaticFieldsAndTheWiderMethodSearch) {
    const JavaRef probe = Java::New("com.splitstone.test.Probe", {std::string("first")});
    EXPECT_EQ(std::get<std::string>(Java::Call(probe, "last", EJavaType::String)), "first");

    const JavaRef greeting = Java::GetStaticObjectField("com.splitstone.test.Probe", "GREETING", "Ljava/lang/String;");
    EXPECT_EQ(std::get<std::string>(Java::Call(greeting, "toString", EJavaType::String)), "hello from Java");
    // This field exists but holds null, which gives an empty reference and no error. A field that
    // does not exist throws, as the failure test below shows.
    EXPECT_FALSE(Java::GetStaticObjectField("com.splitstone.test.Probe", "nothing", "Ljava/lang/Object;"));

    // size(Map) takes a HashMap only through the search by assignable parameter types.
    const JavaRef map = Java::New("java.util.HashMap");
    // HashMap declares put(Object, Object), so an exact lookup with a String key would find
    // nothing; the wider search has to accept it here too.
    jmethodID put = Java::FindMethod(map, "put", "(Ljava/lang/String;Ljava/lang/Object;)Ljava/lang/Object;");
    jvalue args[2];
    // The argument array holds bare handles that own nothing, so key and value stay in named
    // references that outlive the call.
    const JavaRef key = Java::New("java.lang.String", {std::string("k")});
    const JavaRef value = Java::New("java.lang.Integer", {std::int32_t{4}});
    args[0].l = key.Get();
    args[1].l = value.Get();
    Java::CallByHandle(map, put, args, EJavaType::Object);
    EXPECT_EQ(Java::Call(probe, "size", EJavaType::Int, {map}), JavaValue(std::int32_t{1}));
}

// Every kind of failure must end the same way: a JavaError in C++, one log line that names the
// cause, and a clean JNI state. The wrong result type counts as a missing method because the
// lookup includes the result type.
TEST_F(JavaLayer, FailuresAreLoggedClearedAndThrown) {
    const JavaRef probe = Java::New("com.splitstone.test.Probe");
    struct Case {
        const char* what;
        std::function<void()> call;
        // A fragment that the log line must contain, not the whole line.
        const char* logged;
    };
    const Case cases[] = {
        {"exception", [&] { Java::Call(probe, "fail", EJavaType::Void); }, "java.lang.IllegalStateException: probe failed"},
        {"missing method", [&] { Java::Call(probe, "noSuchMethod", EJavaType::Void, {std::int32_t{1}}); },
         "no public method com.splitstone.test.Probe.noSuchMethod (I)V"},
        {"wrong result type", [&] { Java::Call(probe, "anInt", EJavaType::String); }, "no public method"},
        {"missing class", [&] { Java::New("com.splitstone.test.Nowhere"); }, "com.splitstone.test.Nowhere"},
        {"missing field", [&] { Java::GetStaticObjectField("com.splitstone.test.Probe", "absent", "I"); }, "NoSuchFieldError"},
        {"null target", [&] { Java::Call(JavaRef(), "anInt", EJavaType::Int); }, "on null"},
        {"bad signature", [&] { Java::FindMethod(probe, "nope", "(Lunterminated"); }, "malformed method signature"},
    };
    for (const Case& c : cases) {
        // Emptied per case so that the count below covers this call alone.
        lines.clear();
        EXPECT_THROW(c.call(), engine::JavaError) << c.what;
        EXPECT_EQ(LinesWith(c.logged).size(), 1u) << c.what;
        // JNI forbids most calls while an exception is pending, so one left behind would spoil
        // whatever runs next.
        EXPECT_TRUE(NothingPending()) << c.what;
    }
    // The VM is still usable after each of them.
    EXPECT_EQ(Java::Call(probe, "anInt", EJavaType::Int), JavaValue(std::int32_t{123456}));
}

TEST_F(JavaLayer, ManyCallsLeaveNoLocalReferencesBehind) {
    // Checked JNI warns once a frame holds more local references than it asked room for.
    // Every call here makes several; kept, they would pass the limit within a few rounds.
    const JavaRef probe = Java::New("com.splitstone.test.Probe");
    for (int i = 0; i < 300; ++i) {
        Java::Call(probe, "echo", EJavaType::String, {std::string("x")});
        Java::Call(probe, "anObject", EJavaType::Object);
        Java::Call(probe, "size", EJavaType::Int, {Java::New("java.util.HashMap")});
    }
    // Taking the output also empties it, so TearDown looks just at what the VM prints after this
    // point.
    const std::string vmOutput = test::JavaTestVm::TakeOutput();
    EXPECT_EQ(vmOutput.find("JNI local refs"), std::string::npos) << vmOutput;
}

// A JNIEnv and local references belong to one thread. The worker has to get its own environment,
// and `probe`, made on the test's thread, has to stay valid on both.
TEST_F(JavaLayer, AThreadOfOurOwnIsAttachedOnFirstUse) {
    const JavaRef probe = Java::New("com.splitstone.test.Probe");
    std::string seen;
    std::thread worker([&] { seen = std::get<std::string>(Java::Call(probe, "echo", EJavaType::String, {std::string("far")})); });
    // The join comes before `seen` is read, so the worker's write is complete and visible here.
    worker.join();
    EXPECT_EQ(seen, "far");
    EXPECT_EQ(std::get<std::string>(Java::Call(probe, "last", EJavaType::String)), "far");
}

} // namespace
