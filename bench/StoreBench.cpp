// The preference store's writes as the player makes them: the recovery record every two seconds
// of game time, one field that changes (the seconds played) and three that do not (the pose).
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"

#include "support/TempDataDir.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using platform::PlayerPrefs;

void BM_PlayerPrefsRecoveryRecordWrite(benchmark::State& state) {
    TempDataDir data;
    int seconds = 0;
    for (auto _ : state) {
        PlayerPrefs::SetString("pose_data_1", "17");
        PlayerPrefs::SetString("pose_data_2", "Forward fold");
        PlayerPrefs::SetString("pose_data_3", "3");
        PlayerPrefs::SetInt("played_routine_minutes", ++seconds);
    }
}
BENCHMARK(BM_PlayerPrefsRecoveryRecordWrite)->Unit(benchmark::kMicrosecond);

// A write of a value that changes every time, against one of the value already stored.
void BM_PlayerPrefsWrite(benchmark::State& state) {
    const bool changes = state.range(0) != 0;
    TempDataDir data;
    int value = 0;
    for (auto _ : state) PlayerPrefs::SetInt("played_routine_minutes", changes ? ++value : value);
}
BENCHMARK(BM_PlayerPrefsWrite)->Arg(1)->Arg(0)->ArgName("changed")->Unit(benchmark::kMicrosecond);

// A screen asking every frame for a secret that is not there.
void BM_SecureStoreHasMissingKey(benchmark::State& state) {
    TempDataDir data;
    for (auto _ : state) benchmark::DoNotOptimize(platform::SecureStore::Has("firebase_deep_token"));
}
BENCHMARK(BM_SecureStoreHasMissingKey);

} // namespace
