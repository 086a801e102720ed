// Reading a routine answer of 200 poses: our reader and record serialiser against a bare nlohmann parse.
#include "backend/RoutineAnswerReader.h"
#include "backend/RoutineData.h"
#include "motion/IPoseCollectionReceiver.h"
#include "motion/PoseCollector.h"
#include "motion/model/HeaderCollection.h"
#include "platform/base/Log.h"
#include "platform/base/JsonNode.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/JsonRecordReader.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

const std::string& RoutineText() {
    static const std::string text = [] {
        static const char* joints[] = {"Shoulder_Left", "Shoulder_Right", "Hip_Left", "Hip_Right",
                                       "Knee_Left",     "Knee_Right",     "Elbow",    "Tension"};
        nlohmann::ordered_json poses = nlohmann::ordered_json::array();
        for (int i = 0; i < 200; ++i) {
            nlohmann::ordered_json dof = nlohmann::ordered_json::array();
            for (int j = 0; j < 8; ++j)
                dof.push_back({{"joint", joints[j]}, {"movement", {0.25 * i - j, -12.5 + j, 33.125 * j}}});
            poses.push_back({{"dof", dof},
                             {"pose_id", 1000 + i},
                             {"pose_name", "Standing quad stretch " + std::to_string(i)},
                             {"root_name", "Standing"},
                             {"root_id", i % 17},
                             {"audio_text", "<b>Hold</b> the ankle and pull the heel gently towards the glute.&nbsp;"},
                             {"audiotrack", "instr_" + std::to_string(i)},
                             {"audiolength", 4.75},
                             {"joint", "Knee_Left"},
                             {"joint_id", 12},
                             {"holdtime", 20},
                             {"root_map_id", 300 + i},
                             {"transitionTimeSec", 1.5},
                             {"add_time_sec", 0.5},
                             {"playmode", 1},
                             {"delay_root", 1.0},
                             {"delay_pose", 0.25},
                             {"stage", 2},
                             {"camera", {35.0, 12.5, 1.1, -3.0, 0.4}},
                             {"test_status", 0},
                             {"tension", 0},
                             {"length", 31.5}});
        }
        nlohmann::ordered_json answer = {
            {"message", "Routine generated"},
            {"routine", {{"user_id", 42}, {"routine_id", 9001}, {"poses", poses}, {"friends", nlohmann::json::array()}}}};
        return answer.dump();
    }();
    return text;
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = RoutineText();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParse);

void BM_JsonNodeParse(benchmark::State& state) {
    const std::string& text = RoutineText();
    for (auto _ : state) benchmark::DoNotOptimize(platform::JsonNode::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonNodeParse);

// Parse and read every pose key by key, as a connector would.
void BM_JsonNodeReadEveryPose(benchmark::State& state) {
    const std::string& text = RoutineText();
    for (auto _ : state) {
        platform::JsonNode answer = platform::JsonNode::Parse(text);
        double sum = 0;
        for (const platform::JsonNode& pose : answer["routine"]["poses"].Elements()) {
            sum += pose["pose_id"].AsInt() + pose["root_id"].AsInt() + pose["holdtime"].AsFloat();
            sum += pose["pose_name"].AsString().size() + pose["audio_text"].AsString().size();
            for (const platform::JsonNode& dof : pose["dof"].Elements())
                sum += dof["movement"][0].AsFloat() + dof["movement"][2].AsFloat() + dof["joint"].AsString().size();
            sum += pose["camera"][3].AsFloat();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonNodeReadEveryPose);

void BM_RecordFill(benchmark::State& state) {
    const std::string& text = RoutineText();
    for (auto _ : state) {
        HeaderCollection envelope;
        platform::FromJson(platform::JsonNode::Parse(text), envelope);
        benchmark::DoNotOptimize(envelope.routine->poses.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RecordFill);

// The same records read straight from the text, without a tree.
void BM_RecordFillFromText(benchmark::State& state) {
    const std::string& text = RoutineText();
    for (auto _ : state) {
        HeaderCollection envelope;
        platform::JsonRecordReader::Read(text, envelope);
        benchmark::DoNotOptimize(envelope.routine->poses.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RecordFillFromText);

void BM_RecordWrite(benchmark::State& state) {
    HeaderCollection envelope;
    platform::FromJson(platform::JsonNode::Parse(RoutineText()), envelope);
    for (auto _ : state) benchmark::DoNotOptimize(platform::ToJson(envelope));
}
BENCHMARK(BM_RecordWrite);

// The routine intake's read of a text without a parsed tree: records filled and short joint settings padded.
void BM_HeaderCollectionRead(benchmark::State& state) {
    const std::string& text = RoutineText();
    for (auto _ : state) {
        HeaderCollection::ClearSharedReads(); // a text not read before
        benchmark::DoNotOptimize(HeaderCollection::ReadShared(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_HeaderCollectionRead);

// Playback's side of the intake, taking the routine and nothing else.
class TakesTheRoutine : public IPoseCollectionReceiver {
public:
    int BackgroundIndex() const override { return 0; }
    void NoProgressionRoutine() override {}
    void PlayProgressionRoutine(PoseCollection routine, int, bool) override { benchmark::DoNotOptimize(routine.poses.data()); }
};

// Everything the app does with a routine answer in the frame it arrives, from the connector to
// playback: the answer parsed, its records read for the playability check, the routine record
// filled, the clip set read and the intake handed to playback. Against BM_NlohmannParse: one parse.
void BM_RoutineAnswerToPlayback(benchmark::State& state) {
    const std::string& text = RoutineText();
    platform::LogCapture quiet;
    for (auto _ : state) {
        HeaderCollection::ClearSharedReads(); // a new answer each time
        const platform::JsonNode answer = platform::JsonNode::Parse(text);
        benchmark::DoNotOptimize(HeaderCollection::ReadShared(text, &answer)->IsPlayable());
        RoutineData routine;
        RoutineAnswerReader::FillRoutine(answer, text, routine);
        benchmark::DoNotOptimize(HeaderCollection::ReadShared(text)->routine->poses.size());
        TakesTheRoutine playback;
        PoseCollector().PoseCollectionForm(text, playback, false);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RoutineAnswerToPlayback);

// One object of 200,000 keys, as a hostile back end may send it: reading must stay linear in the text
// (well under 50 ms here), never a search per key.
void BM_JsonNodeParseWideObject(benchmark::State& state) {
    static const std::string text = [] {
        std::string wide = "{";
        for (int i = 0; i < 200000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
        return wide + "}";
    }();
    for (auto _ : state) benchmark::DoNotOptimize(platform::JsonNode::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonNodeParseWideObject)->Unit(benchmark::kMillisecond);

} // namespace
