// The cost of the Android host path on a desktop JDK VM: one host method call, and one
// analytics post with the nine properties every event carries, converted to a HashMap.
// Run: ./build/bench/java_bench

#include <benchmark/benchmark.h>

#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/java/Java.h"
#include "engine/java/JavaVm.h"
#include "game/platform/AndroidHostActivity.h"
#include "game/platform/SdkForAndroid.h"

namespace {

// Host calls are timed through a real Java VM started inside this process. The first use of Host()
// starts the VM, installs the test activity and creates the host object; later calls reuse it.
// Each benchmark fetches the host before its timed loop, so start-up is not measured, and clears
// the activity's records when it finishes.
bool StartVm() {
    std::string classPath = std::string("-Djava.class.path=") + SPLITSTONE_JAVA_TEST_JAR;
    // The options hold bare pointers into classPath, which must stay alive and unchanged until the
    // VM has been created. -Xrs reduces the VM's use of operating system signals.
    std::vector<JavaVMOption> options = {{const_cast<char*>(classPath.c_str()), nullptr},
                                         {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(options.size());
    init.options = options.data();
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &init) != JNI_OK) return false;
    engine::JavaVm::Install(vm);
    jclass activity = env->FindClass("com/splitstone/test/TestActivity");
    if (!activity) return false;
    env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "install", "()V"));
    // A Java exception does not unwind C++ code; it stays pending in env, so a failed install has
    // to be asked for.
    return !env->ExceptionCheck();
}

game::AndroidHostActivity& Host() {
    // Function-local statics are initialised once and in order, so the VM is up before the host is
    // created.
    static const bool started = StartVm();
    static std::shared_ptr<game::AndroidHostActivity> host = started ? game::AndroidHostActivity::Create() : nullptr;
    if (!host) {
        std::fprintf(stderr, "java_bench: no Java VM\n");
        std::exit(1);
    }
    return *host;
}

void ClearActivityRecords() { engine::Java::Call(Host().Activity(), "reset", engine::EJavaType::Void); }

void BM_HostQuery(benchmark::State& state) {
    game::AndroidHostActivity& host = Host();
    for (auto _ : state) benchmark::DoNotOptimize(host.IsRewaredAdLoaded("REWARD_REVIVAL"));
    ClearActivityRecords();
}
BENCHMARK(BM_HostQuery);

void BM_AnalyticsPost(benchmark::State& state) {
    game::AndroidHostActivity& host = Host();
    const game::EventProperties properties = {
        {"CurrentLevelIndex", "7"}, {"TotalLevelNumber", "12"}, {"CoinNumber", "1250"},
        {"EmiteSpeed", "6"},        {"BulletDamage", "1.1"},    {"OnLineCoinDegreen", "1.25"},
        {"OffLineCoinDegreen", "1"}, {"winPercent", "20"},      {"game_win", "Win"}};
    int posted = 0;
    for (auto _ : state) {
        host.PostEvent("game_win", properties);
        // With the counter raised first, clearing happens at posts 1000, 2000 and so on. It falls
        // inside the timed loop, so its cost is spread over 1000 posts.
        if (++posted % 1000 == 0) ClearActivityRecords(); // the test activity keeps every event
    }
    ClearActivityRecords();
}
BENCHMARK(BM_AnalyticsPost);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(engine::ELogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
